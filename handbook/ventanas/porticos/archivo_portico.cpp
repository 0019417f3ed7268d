// The main window's blocks of the structure file, their readers, opening and saving a frame file.
// The layout is written out in archivo_portico.hpp.

#include "handbook/ventanas/porticos/archivo_portico.hpp"

#include "handbook/ventanas/porticos/plantillas_portico.hpp"

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "frame/estructura.hpp"
#include "frame/hipotesis.hpp"
#include "handbook/proyectos.hpp"

namespace app {

namespace {

// A number of a null field is 0.
double real_de_campo(const ui::Campo& campo) { return campo.IsNull() ? 0.0 : campo.AsFloat(); }
int entero_de(const ui::Campo& campo) { return campo.IsNull() ? 0 : campo.AsInteger(); }

// Pads on the left to 5 characters: 42 gives three blanks and "42". A longer number is kept whole,
// not cut, so 123456 takes 6 characters and pushes the rest of the line along.
std::string entero_ancho5(int n) {
  std::string s = std::to_string(n);
  if (s.size() < 5) s.insert(0, 5 - s.size(), ' ');
  return s;
}

std::string real4(double x) { return formatea_fijo(x, 4); }

// The match respects letter case, so NombreArchivoEstructura has to try each spelling it accepts.
bool contiene_texto(const std::string& texto, const char* parte) {
  return texto.find(parte) != std::string::npos;
}

}  // namespace

// The cells are taken as text, with no conversion, so a number keeps the decimals it has in the
// table. The walk moves the table's current record and leaves it past the last one.
std::vector<FilaGeometriaPortico> FilasGeometriaDeTabla(ui::DataSet& tabla) {
  std::vector<FilaGeometriaPortico> filas;
  for (tabla.First(); !tabla.Eof(); tabla.Next())
    filas.push_back({tabla.FieldByName("Inc. X [m]").AsString(),
                     tabla.FieldByName("Inc. Z [m]").AsString(),
                     tabla.FieldByName("EI [kNm2]").AsString(),
                     tabla.FieldByName("Seccion").AsString()});
  return filas;
}

std::vector<FilaCargaPortico> FilasCargasDeTabla(ui::DataSet& cargas) {
  // With a filter on, the walk would skip the hidden loads and a save would drop them from the
  // file. The filter stays off afterwards.
  cargas.SetFiltered(false);
  std::vector<FilaCargaPortico> filas;
  for (cargas.First(); !cargas.Eof(); cargas.Next()) {
    FilaCargaPortico c;
    c.numero = entero_de(cargas.FieldByName("Carga n."));
    c.fila_barras = entero_de(cargas.FieldByName("Fila de Barras"));
    c.x = real_de_campo(cargas.FieldByName("x [m]"));
    c.tipo = cargas.FieldByName("Tipo Carga").AsString();
    c.valor1 = real_de_campo(cargas.FieldByName("P/M  o q1/m1 [kN,m]"));
    c.valor2 = real_de_campo(cargas.FieldByName("q2/m2 [kN,m]"));
    c.angulo = real_de_campo(cargas.FieldByName("Angulo"));
    c.longitud = real_de_campo(cargas.FieldByName("L [m]"));
    c.global = cargas.FieldByName("Global").AsString();
    filas.push_back(std::move(c));
  }
  return filas;
}

// A load 1 on row 2, type "q", x 0, values 10 and 10, angle 0, length 5, "G" gives "    1     2
// 0.0000 q 10.0000 10.0000 0.0000 5.0000 G".
std::string LineaCargaPortico(const FilaCargaPortico& c) {
  // An empty type counts as a blank, which matches no case below, so its three optional fields are
  // written as dashes.
  const char t = c.tipo.empty() ? ' ' : c.tipo[0];
  const bool reparto = t == 'm' || t == 'q';
  const bool con_angulo = t == 'P' || t == 'q';
  std::string l = entero_ancho5(c.numero) + " " + entero_ancho5(c.fila_barras) + " ";
  l += real4(c.x) + " " + c.tipo + " " + real4(c.valor1) + " ";
  // The dash holds the place of an unused value, so the fields after it keep their position in the
  // line.
  l += reparto ? real4(c.valor2) + " " : std::string(" - ");
  l += con_angulo ? real4(c.angulo) + " " : std::string(" - ");
  l += reparto ? real4(c.longitud) + " " : std::string(" - ");
  return l + c.global;
}

std::vector<std::string> LineasDatosAdicionales(int tipo_portico,
                                                const std::vector<FilaGeometriaPortico>& geometria,
                                                const std::vector<FilaCargaPortico>& cargas) {
  // The type block has no closing line: LeeTipoPortico takes the one line after the header, so the
  // code must follow it directly.
  std::vector<std::string> l = {"", "", CabeceraTipoPortico, std::to_string(tipo_portico), "",
                                CabeceraDatosAuxiliaresPorticos};
  for (const FilaGeometriaPortico& g : geometria)
    l.push_back(g.inc_x + "  " + g.inc_z + "  " + g.ei + "  " + g.seccion);
  l.push_back(FinBloquePortico);
  l.push_back("");
  l.push_back(CabeceraCargasTabla);
  for (const FilaCargaPortico& c : cargas) l.push_back(LineaCargaPortico(c));
  l.push_back(FinBloquePortico);
  l.push_back("");
  return l;
}

// Blocks already in the file are not removed, so the bar lines have to be rewritten before this is
// called; calling it twice in a row would leave two sets.
void GrabaDatosAdicionales(const std::string& ruta, int tipo_portico,
                           const std::vector<FilaGeometriaPortico>& geometria,
                           const std::vector<FilaCargaPortico>& cargas) {
  // The lines are built first: a failure there leaves the file as it was.
  const std::vector<std::string> lineas = LineasDatosAdicionales(tipo_portico, geometria, cargas);
  TArchivoTexto f;
  abre_anadir(f, ruta);
  if (!f.abierto()) return;
  for (const std::string& linea : lineas) f.escribe_linea(linea);
  f.cierra();
}

int LeeTipoPortico(const std::string& ruta) {
  TArchivoTexto f;
  abre_lectura(f, ruta);
  if (!f.abierto()) return -1;
  bool encontrado = false;
  cabecera_contiene(CabeceraTipoPortico, f, encontrado);
  int tipo = -1;
  // A header on the last line of the file has no code after it, and the result stays -1.
  if (encontrado && !f.fin_archivo()) {
    int n = 0;
    TCampos c;
    separa_campos(f.lee_linea(), ' ', n, c);
    bool ok = false;
    int valor = 0;
    // The fields count from 1. An empty line gives n = 0, so ok stays false and the type stays -1.
    if (n >= 1) lee_entero_flag(c[1], valor, ok);
    if (ok) tipo = valor;
  }
  f.cierra();
  return tipo;
}

std::string NombreArchivoEstructura(const std::string& nombre) {
  // The last piece of the name split at "."; the whole name when it has no point.
  const std::size_t punto = nombre.rfind('.');
  // "nave" becomes "nave.eDAT" and "nave.txt" becomes "nave.txt.eDAT", while "nave.eDAT" is kept.
  // The piece need only contain the letters, so "nave.eDAT2" is kept too.
  const std::string ultima = punto == std::string::npos ? nombre : nombre.substr(punto + 1);
  if (contiene_texto(ultima, "edat") || contiene_texto(ultima, "eDAT") ||
      contiene_texto(ultima, "EDAT"))
    return nombre;
  return nombre + ExtensionEstructura;
}

std::string CarpetaProyectoDeEstructura(const std::string& carpeta,
                                        const std::string& carpeta_proyecto_actual) {
  constexpr std::size_t kLongitudDatos = 6;  // "DATOS\"
  // The size is tested first, since the subtraction would wrap round on a shorter text. The
  // character before must be a separator: "C:\OBRA\DATOS\" (14 characters) gives its first 8,
  // "C:\OBRA\", but "C:\MISDATOS\" does not match.
  if (carpeta.size() >= kLongitudDatos &&
      mayusculas_ascii(carpeta.substr(carpeta.size() - kLongitudDatos)) == "DATOS\\" &&
      (carpeta.size() == kLongitudDatos || carpeta[carpeta.size() - kLongitudDatos - 1] == '\\'))
    return carpeta.substr(0, carpeta.size() - kLongitudDatos);
  return carpeta_proyecto_actual;
}

PorticoLeido AbreArchivoPortico(const std::string& ruta, const std::string& carpeta_proyecto_actual,
                                TEstructura& estructura, ui::DataSet& cargas) {
  std::string nombre, carpeta;
  separa_ruta_archivo(ruta, nombre, carpeta);
  // The load table is read first into a copy, and the model takes the file's name with its bars:
  // a file refused by either leaves the former model under its own name, and its loads, so that
  // no later update writes them over the file refused.
  ui::DataSet leidas;
  // The copy starts from the caller's data, so it has the same fields for the reader to fill.
  leidas.SetData(cargas.Data());
  estructura.LeeCargasTabla(ruta, leidas);
  estructura.LeeEstructura(carpeta + nombre,
                           CarpetaProyectoDeEstructura(carpeta, carpeta_proyecto_actual));
  cargas.SetFiltered(false);
  // The caller's load table changes here, once both readings have returned.
  cargas.SetData(leidas.Data());
  PorticoLeido leido;
  leido.tipo_portico = LeeTipoPortico(ruta);
  // A negative type skips the bar groups and returns segmentos empty.
  if (leido.tipo_portico >= 0) {
    Arreglo<double> dx, dz;
    Arreglo<std::string> secciones;
    LeePorticoTipo(ruta, CabeceraDatosAuxiliaresPorticos, dx, dz, secciones);
    // The three arrays run in parallel, one entry a bar group, and the length of dx sets the
    // count.
    for (std::size_t i = 0; i < dx.size(); ++i)
      leido.segmentos.push_back({dx[i], dz[i], secciones[i]});
  }
  return leido;
}

void GrabaArchivoPorticoComo(const std::string& ruta, TEstructura& estructura, int tipo_portico,
                             const std::vector<FilaGeometriaPortico>& geometria,
                             const std::vector<FilaCargaPortico>& cargas) {
  std::string nombre, carpeta;
  separa_ruta_archivo(ruta, nombre, carpeta);
  // The name and folder are set before EscribeEstructura, which takes its target from the model,
  // not from an argument.
  estructura.NombreArchivo = NombreArchivoEstructura(nombre);
  estructura.Carpeta = carpeta;
  estructura.EscribeEstructura();
  // The path is taken from the model, not from `ruta`: for a chosen name "nave" the bars went to
  // "nave.eDAT", and the blocks must follow them there.
  GrabaDatosAdicionales(estructura.Carpeta + estructura.NombreArchivo, tipo_portico, geometria,
                        cargas);
}

void TrabajaEnCopiaPortico(const std::string& ruta, const std::string& carpeta_proyecto,
                           TEstructura& estructura) {
  std::string nombre, carpeta;
  separa_ruta_archivo(ruta, nombre, carpeta);
  const std::string copias = carpeta_auxiliar_proyecto(carpeta_proyecto);
  if (!existe_carpeta(copias)) crea_ruta_carpetas(copias);
  // The copy's path depends on the file name alone, so files of the same name from different
  // folders share one working copy.
  const std::string copia = copias + nombre;
  // The same file under another spelling (letter case, separators) is not copied onto itself.
  if (ruta_host(ruta) != ruta_host(copia)) copia_archivo(ruta, copia);
  // From here the model's path is the copy's; the bars in memory are not read again.
  estructura.Carpeta = copias;
  estructura.NombreArchivo = nombre;
}

}  // namespace app
