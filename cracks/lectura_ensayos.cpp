// The crack-width database on disk: configuration, test files and list items.

#include "cracks/lectura_ensayos.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "ui/servicios.hpp"

namespace cracks {

std::string CarpetaBaseDatos;

namespace {

// The database configuration chosen in the dialog when the program folder has none; read again
// by every later reading of the session, so that the dialog asks once.
std::string ConfiguracionElegida;

}  // namespace

void reinicia_lectura_ensayos() {
  CarpetaBaseDatos.clear();
  ConfiguracionElegida.clear();
}

namespace {

// Block headers of a test file (a line that contains the text starts the block).
const std::string kAutor = "[AUTOR Y REFERENCIAS]";
const std::string kDenominacion = "[DENOMINACIÓN DEL ENSAYO]";
const std::string kSeccion = "[DEFINICION SECCION mm]";
const std::string kTipoEnsayo = "[TIPO DE ENSAYO - F=flexión/T=Tracción";
const std::string kArmaduras = "[DISPOSICION DE ARMADURAS mm]";
const std::string kMateriales = "[MATERIALES MPa]";
const std::string kAdherencia = "[ADHERENCIA - C=corrugada/L=lisa]";
const std::string kMedida = "[MEDIDA SUPERFICIAL (S/N)]";
const std::string kDatos = "[DATOS DEL ENSAYO - Tensión/wm/sm/wmax MPa, mm]";

bool es_circular(char tipo) { return tipo == 'C' || tipo == 'c'; }

// The first character of a line, a blank for an empty one.
char primer_caracter(const std::string& linea) { return linea.empty() ? ' ' : linea[0]; }

// First field of a line split at `separador` ("x" when the line has none).
std::string primer_campo(const std::string& linea, char separador) {
  int n = 0;
  TCampos campos;
  separa_campos(linea, separador, n, campos);
  return campos[1];
}

// A test file read block by block: each block opens the file again and searches its header from
// the start, so the blocks may stand in any order.
class LectorEnsayo {
 public:
  explicit LectorEnsayo(std::string archivo) : archivo_(std::move(archivo)) {}

  // Positions the file after the header; false when the file has no such block.
  bool busca(const std::string& cab) {
    f_.cierra();
    abre_lectura(f_, archivo_);  // reports a failure with the file's name
    if (!f_.abierto()) detiene_programa();
    bool encontrado = false;
    cabecera_contiene(cab, f_, encontrado);
    return encontrado;
  }
  // As busca, for a block the test cannot go without: its absence ends the request.
  void exige(const std::string& cab) {
    if (busca(cab)) return;
    muestra_error_ok("No se encontró el bloque " + cab + " en el fichero " + archivo_);
    detiene_programa();
  }

  TArchivoTexto& f() { return f_; }
  const std::string& archivo() const { return archivo_; }

 private:
  std::string archivo_;
  TArchivoTexto f_;
};

// One of the three counts of the bar arrangement: the models multiply by them and loop over the
// bars of a row, so a count outside 0 .. kMaximoBarrasEnsayo ends the request.
int lee_numero_barras(TArchivoTexto& f, const char* que, const std::string& archivo) {
  const int n = f.lee_entero();
  if (n < 0 || n > kMaximoBarrasEnsayo) {
    muestra_error_ok("Número de " + std::string(que) + " fuera de rango (" + std::to_string(n) +
                     "; 0 a " + std::to_string(kMaximoBarrasEnsayo) + ") en el bloque " +
                     kArmaduras + " del fichero " + archivo);
    detiene_programa();
  }
  return n;
}

// The step lines of the data block, until an empty line or the end of the file.
void lee_escalones(TEnsayoCrack& e, TArchivoTexto& f) {
  const std::string nombre = std::to_string(e.NumeroEnsayo) + ".DBF. Linea: ";
  static const char* const kPrefijos[4] = {
      "Error leyendo la tensión en Ensayo-No.",
      "Error leyendo la abertura de fisura en Ensayo-No.",
      "Error leyendo la separación entre fisuras Ensayo-No.",
      "Error leyendo la abertura de fisura máxima Ensayo-No.",
  };
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    int n = 0;
    TCampos campos;
    separa_campos(linea, ' ', n, campos);
    if (n == 0) break;
    if (n == 1) continue;
    double v[4] = {};
    for (int i = 0; i < 4; ++i) lee_real(campos[i + 1], v[i], kPrefijos[i] + nombre + linea);
    e.Sigma.push_back(v[0]);
    e.Wm.push_back(v[1]);
    e.Sm.push_back(v[2]);
    e.Wmax.push_back(v[3]);
  }
}

}  // namespace

std::string archivo_ensayo(const std::string& carpeta, int numero) {
  return carpeta + "Ensayo-No." + std::to_string(numero) + ".DBF";
}

void lee_configuracion_bdf(int& NumeroEnsayos) {
  const std::string nombre = CarpetaPrograma + "\\DBF.CFG";
  resultado_es();
  TArchivoTexto f;
  f.asigna(nombre);
  if (f.abre_lectura()) {
    CarpetaBaseDatos = f.lee_linea();
    NumeroEnsayos = f.lee_entero();
    return;
  }
  resultado_es();

  std::string elegido = ConfiguracionElegida;
  if (elegido.empty() || !existe_fichero(elegido)) {
    ui::OpcionesArchivo opciones;
    opciones.filtro = "*.CFG|*.CFG";
    const std::optional<std::string> respuesta = ui::servicios().dialogo_abrir(opciones);
    if (!respuesta) return;
    elegido = *respuesta;
  }
  // The database is the folder of the configuration chosen (a copy of a database carries its
  // own, whatever folder its first line names); its second line gives the number of tests, none
  // when it gives no number. Nothing is written in the program folder: the choice holds for the
  // session.
  std::string archivo, carpeta;
  separa_ruta_archivo(elegido, archivo, carpeta);
  int numero = 0;
  TArchivoTexto g;
  g.asigna(elegido);
  if (g.abre_lectura()) {
    g.lee_linea();
    if (!convierte_entero(recorta(g.lee_linea()), numero) || numero < 0) numero = 0;
    g.cierra();
  }
  resultado_es();
  ConfiguracionElegida = elegido;
  CarpetaBaseDatos = carpeta;
  NumeroEnsayos = numero;
}

void lee_ensayo_fisuracion(TEnsayoCrack& e, const std::string& carpeta) {
  LectorEnsayo lector(archivo_ensayo(carpeta, e.NumeroEnsayo));
  TArchivoTexto& f = lector.f();

  // Without this block the test has no authors: nothing of the test read before may stay.
  if (lector.busca(kAutor)) {
    e.Autores = f.lee_linea();
    e.Referencia = f.lee_linea();
    e.Fuente = primer_campo(f.lee_linea(), ',');
    e.NumeroFuente = lee_entero_linea(f);
  } else {
    e.Autores.clear();
    e.Referencia.clear();
    e.Fuente.clear();
    e.NumeroFuente = 0;
  }

  lector.exige(kDenominacion);
  e.Denominacion = primer_campo(f.lee_linea(), ' ');

  lector.exige(kSeccion);
  e.TipoSeccion = primer_caracter(f.lee_linea());
  f.salta_linea();
  switch (e.TipoSeccion) {
    case 'C':
    case 'c':
      e.b = f.lee_real();
      e.h = e.b;
      e.d = e.b / 2.0;
      break;
    case 'R':
    case 'r':
      e.b = f.lee_real();
      e.h = f.lee_real();
      e.d = f.lee_real();
      break;
    case 'T':
    case 't':
      e.b = f.lee_real();
      e.h = f.lee_real();
      e.bw = f.lee_real();
      e.hf = f.lee_real();
      e.d = f.lee_real();
      break;
    case 'I':
    case 'i':
      e.b = f.lee_real();
      e.h = f.lee_real();
      e.bw = f.lee_real();
      e.hf = f.lee_real();
      e.bfInf = f.lee_real();
      e.hfInf = f.lee_real();
      e.d = f.lee_real();
      break;
    default:
      // No dimensions to read: the models would work on those of another test.
      muestra_error_ok("Tipo de sección desconocido (" + std::string(1, e.TipoSeccion) +
                       ") en el bloque " + kSeccion + " del fichero " + lector.archivo());
      detiene_programa();
  }
  const bool circular = es_circular(e.TipoSeccion);

  lector.exige(kTipoEnsayo);
  e.TipoEnsayo = primer_caracter(f.lee_linea());
  e.DescripcionEnsayo = primer_campo(f.lee_linea(), ' ');
  if (circular && (e.TipoEnsayo == 'F' || e.TipoEnsayo == 'f'))
    muestra_mensaje(
        "Advertecia: El programa no admite Secciones Circulares a Flexión\r"
        "Los resultados podrían ser erróneos");

  lector.exige(kArmaduras);
  e.nBarras = lee_numero_barras(f, "barras", lector.archivo());
  e.nCapas = lee_numero_barras(f, "capas", lector.archivo());
  e.nBarrasCapa = lee_numero_barras(f, "barras por capa", lector.archivo());
  f.salta_linea();
  if (circular && e.nBarras > 1) {
    muestra_mensaje(
        "Para Secciones Circulares sólo está implementado el armado con barra única\r"
        "Se adopta nBarras=1");
    e.nBarras = e.nCapas = e.nBarrasCapa = 1;
  }
  e.fi = lee_real_linea(f);
  if (circular) {
    e.cLat = std::fabs(lee_real_linea(f));
    e.cInf = e.cLat;
  } else {
    e.cLat = std::fabs(f.lee_real());
    e.cInf = std::fabs(f.lee_real());
    f.salta_linea();
  }

  lector.exige(kMateriales);
  e.fcm = std::fabs(lee_real_linea(f));
  e.ValorMaterial2 = std::fabs(lee_real_linea(f));
  e.fct = std::fabs(lee_real_linea(f));

  lector.exige(kAdherencia);
  e.Adherencia = primer_caracter(f.lee_linea());
  e.LineaAdherencia = f.lee_linea();

  e.MedidaSuperficial = true;
  if (lector.busca(kMedida)) {
    int n = 0;
    TCampos campos;
    separa_campos(f.lee_linea(), ' ', n, campos);
    if (n > 0) e.MedidaSuperficial = empieza_por_letra(campos[1], 'S', 's');
  }

  lector.exige(kDatos);
  e.SigmaSr = lee_real_linea(f);
  e.Sigma.clear();
  e.Wm.clear();
  e.Sm.clear();
  e.Wmax.clear();
  lee_escalones(e, f);
}

std::string item_ensayo(const TEnsayoCrack& e) {
  std::string numero = std::to_string(e.NumeroEnsayo);
  if (numero.size() < 4) numero.insert(0, 4 - numero.size(), '0');
  return numero + " - " + e.Autores + " - " + e.Referencia + " " + e.Denominacion;
}

int numero_ensayo_item(std::string_view item) {
  const std::string_view numero = item.substr(0, item.find(" - "));
  int valor = 0;
  lee_entero(numero, valor, "Elemento de la lista sin número de ensayo: " + std::string(item));
  return valor;
}

void llena_lista_ensayos(ui::Cadenas& lista, ui::Cadenas& combo) {
  int NumeroEnsayos = 0;
  lee_configuracion_bdf(NumeroEnsayos);
  if (NumeroEnsayos < 0 || NumeroEnsayos > kMaximoEnsayos) {
    muestra_mensaje("El número de ensayos de DBF.CFG (" + std::to_string(NumeroEnsayos) +
                    ") está fuera del rango de las listas (0 a " + std::to_string(kMaximoEnsayos) +
                    ")");
    return;
  }
  TEnsayoCrack ensayo;
  for (int i = 1; i <= NumeroEnsayos; ++i) {
    ensayo.NumeroEnsayo = i;
    lee_ensayo_fisuracion(ensayo, CarpetaBaseDatos);
    const std::string item = item_ensayo(ensayo);
    lista.Add(item);
    combo.Add(item);
  }
}

}  // namespace cracks
