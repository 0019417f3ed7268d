/*
 * Turns the envelope texts of the frame program into tables of fixed layout, where an element is
 * found by counting lines. For each deck element the translation looks up the bar of every girder
 * in the text, merges their extremes component by component and writes a seven-line record. A
 * scope object keeps loaded texts and the girder count in memory and registers itself through one
 * shared pointer; while it lives, the envelope reader uses it, and without it each call loads the
 * text again. The end of the file splits lines of the interaction listing into records.
 */
#include "bridges/twin_girder/kalmor2_bj.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/etiquetas_barras_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"

namespace {

// Upper limit applied to the girder count read from the job data.
constexpr int kMaxVigasKm4 = 20;

// Per component: prefix of the envelope text, label of the title line.
struct ComponenteKm2 {
  const char* prefijo;
  const char* etiqueta;
};
// The position gives the component number, 1 to 6, which also ends the table's file name. Readers
// ask for 3 (Vz) and 5 (My) by number, so the order is fixed.
constexpr ComponenteKm2 kComponentes[] = {{"Nx_", "N "}, {"Vy_", "Vy"}, {"Vz_", "Vz"},
                                          {"Tx_", "Mx"}, {"My_", "My"}, {"Mz_", "Mz"}};

const ComponenteKm2& componente_km2(int c) {
  // Checked before the subtraction below, which would otherwise index outside the table.
  if (c < 1 || c > 6) lanza_fuera_de_rango(c, 1, 6);
  return kComponentes[c - 1];
}

// One envelope text in memory: its lines and, for every run of digits framed by blanks, the
// first line that holds it (what a search for " b " from the start finds).
struct TextoKm4 {
  std::vector<std::string> lineas;
  // Key: the digits as text, without blanks. Value: index into lineas.
  std::unordered_map<std::string, std::size_t> primera;
};

// Tests the half-open range [desde, hasta); an empty range is not a number.
bool solo_cifras(const std::string& s, std::size_t desde, std::size_t hasta) {
  for (std::size_t k = desde; k < hasta; ++k)
    if (s[k] < '0' || s[k] > '9') return false;
  return hasta > desde;
}

void indexa_linea(TextoKm4& t, std::size_t i) {
  const std::string& s = t.lineas[i];
  std::size_t p = 0;
  while (p < s.size()) {
    if (s[p] != ' ') {
      const std::size_t q = std::min(s.find(' ', p), s.size());
      // A run that touches the start or the end of the line is not framed by blanks and is left
      // out. emplace keeps an existing key, so the earliest line wins. In " 12 0.000 3/4 " only
      // "12" is indexed.
      if (p > 0 && q < s.size() && solo_cifras(s, p, q)) t.primera.emplace(s.substr(p, q - p), i);
      p = q;
    } else {
      ++p;
    }
  }
}

// Reads the whole text. A text that could not be opened is reported by abre_lectura and the read
// then throws the I/O error of the text file.
TextoKm4 carga_texto(const std::string& archivo) {
  TArchivoTexto f;
  abre_lectura(f, archivo);
  TextoKm4 t;
  while (!f.fin_archivo()) t.lineas.push_back(f.lee_linea());
  f.cierra();
  // Must run in ascending order: the first line indexed for a number is the one kept.
  for (std::size_t i = 0; i < t.lineas.size(); ++i) indexa_linea(t, i);
  return t;
}

}  // namespace

struct AmbitoEnvolventesKm4BJ::Textos {
  // Key: the path exactly as passed to lee_envolvente_km4_vigas.
  std::unordered_map<std::string, TextoKm4> textos;
  int vigas = -1;  // not read yet
};

namespace {

// Returns a reference to the single static pointer, so scopes can both read and replace it. Null
// means that no scope is open.
AmbitoEnvolventesKm4BJ::Textos*& textos_activos() {
  static AmbitoEnvolventesKm4BJ::Textos* activos = nullptr;
  return activos;
}

// Field k of a split line; "" outside 1 .. n (a missing field reads as a bad number).
std::string campo(const TCampos& c, int n, int k) {
  return k >= 1 && k <= n ? c[k] : std::string();
}

struct FilaLeida {
  TCampos campos;
  int n = 0;
};

FilaLeida separa(const std::string& linea) {
  FilaLeida f;
  separa_campos(linea, ' ', f.n, f.campos);
  return f;
}

// A line past the end reads as empty and yields no fields, so a truncated text ends in a
// number-reading error or stops the section search, without an access outside the vector.
std::string linea_texto(const std::vector<std::string>& lineas, std::size_t i) {
  return i < lineas.size() ? lineas[i] : std::string();
}

// Same order as the six forces of a row; used for the error messages.
const char* const kMagnitudes[] = {"axil Nx",    "cortante Vy", "cortante Vz",
                                   "torsor Tx",  "momento My",  "momento Mz"};

// Reads the last six fields of a row as the six forces.
void lee_fuerzas(const FilaLeida& f, FilaEnvolventeKm4BJ& v, const std::string& sufijo) {
  // Counted from the right because the rows differ in what precedes the forces. With 9 fields the
  // forces are fields 4 to 9. A row with fewer than six gives an index below 1, which campo turns
  // into an empty text.
  for (int k = 0; k < 6; ++k)
    lee_real(campo(f.campos, f.n, f.n - 5 + k), v[k],
             std::string("Error al leer valor de ") + kMagnitudes[k] + sufijo);
}

// The distance stands immediately before the six forces, so a row that has one holds at least 7
// fields.
double lee_distancia(const FilaLeida& f, const std::string& sufijo) {
  double x = 0.0;
  lee_real(campo(f.campos, f.n, f.n - 6), x, "Error al leer valor de Distancia" + sufijo);
  return x;
}

// Takes the number after the first slash: "3/4" gives 4. A text without a slash gives 0 and is no
// error.
int lee_decisiva(const std::string& texto, const std::string& sufijo) {
  const std::size_t p = texto.find('/');
  if (p == std::string::npos) return 0;
  int d = 0;
  lee_entero(texto.substr(p + 1), d, "Error al leer valor de Envolvente decisiva" + sufijo);
  return d;
}

}  // namespace

// Reads the MIN row at line i and the MAX row below it; the distance is taken from the MIN row.
// `campo_dec` is the field of the MIN row with the decisive envelope: 2 where the bar number comes
// first, 1 elsewhere. In the MAX row it is field 1.
SeccionEnvolventeKm4BJ lee_seccion_envolvente_km4_bj(const std::vector<std::string>& lineas,
                                                     std::size_t i, int campo_dec,
                                                     const std::string& sufijo) {
  SeccionEnvolventeKm4BJ r;
  const FilaLeida min = separa(linea_texto(lineas, i));
  r.distancia = lee_distancia(min, sufijo);
  lee_fuerzas(min, r.min, sufijo);
  r.dec_min = lee_decisiva(campo(min.campos, min.n, campo_dec), sufijo);
  const FilaLeida max = separa(linea_texto(lineas, i + 1));
  lee_fuerzas(max, r.max, sufijo);
  r.dec_max = lee_decisiva(campo(max.campos, max.n, 1), sufijo);
  return r;
}

double lee_distancia_envolvente_km4_bj(const std::string& linea, const std::string& sufijo) {
  return lee_distancia(separa(linea), sufijo);
}

int campos_linea_km4_bj(const std::vector<std::string>& lineas, std::size_t i) {
  return separa(linea_texto(lineas, i)).n;
}

int num_vigas_envolvente_bj() {
  DatosTablero tablero;
  lee_tablero_vigas(ArchivoDatos, tablero);
  // A count of 0 is a valid result, and callers then read no bar.
  return std::clamp<int>(tablero.NumeroVigas, 0, kMaxVigasKm4);
}

// The listing header with an empty title supplies 4 lines and this function 8 more. The sum must
// stay 12, because readers skip the head by count.
void escribe_cabecera_tabla_km2_bj(TArchivoTexto& f, const std::string& etiqueta) {
  escribe_cabecera_listado(f, "", 11, 5, "2.81", "12.11.2009");
  f.escribe_linea();
  f.escribe_linea("ENVOLVENTE para < " + etiqueta + " > (y valores concomitantes)");
  f.escribe_linea("(1. línea: MIN., 2. línea: MAX., 3. línea: Envolvente decisiva)");
  f.escribe_linea();
  f.escribe_linea("Barra  Distancia        N        Vy        Vz        Mx        My        Mz");
  f.escribe_linea("          [m]       [t]       [t]       [t]      [tm]      [tm]      [tm] ");
  f.escribe_linea(std::string(73, '-'));
  f.escribe_linea();
}

void escribe_seccion_tabla_km2_bj(TArchivoTexto& f, const std::string& inicio,
                                  const FilaEnvolventeKm4BJ& min, const FilaEnvolventeKm4BJ& max,
                                  int dec_min, int dec_max) {
  const auto fuerzas = [](const FilaEnvolventeKm4BJ& v) {
    std::string l;
    // From kN to t: 1234.5 is written as "  123.450". The blank after each value keeps neighbours
    // apart even when a number fills its 9 columns.
    for (double x : v) l += formatea_fijo(x / 10.0, 3, 9) + " ";
    return l;
  };
  f.escribe_linea(inicio + fuerzas(min));
  // As wide as the `inicio` text of the line above, so the forces of both lines share their
  // columns.
  f.escribe_linea(std::string(14, ' ') + fuerzas(max));
  f.escribe_linea(".             Min: " + alinea_derecha(entero_a_texto(dec_min), 2) +
                  "                        Max: " + alinea_derecha(entero_a_texto(dec_max), 2));
}

namespace {

// The start and end sections of bar `barra` in the text.
void lee_bloque(const TextoKm4& t, const std::string& archivo, int barra,
                EnvolventeElementoKm4BJ& r) {
  // The search goes by the digits alone, so the first line that holds this number framed by blanks
  // is taken as the start of the bar's block.
  const std::string b = entero_a_texto(barra);
  const auto it = t.primera.find(b);
  if (it == t.primera.end())
    detiene_con_mensaje("No se encuentra la barra " + b + " en " + ruta_pantalla(archivo));
  const std::string sufijo = " en archivo " + ruta_pantalla(archivo) + " en barra " + b;
  const std::size_t i = it->second;

  const SeccionEnvolventeKm4BJ inicio = lee_seccion_envolvente_km4_bj(t.lineas, i, 2, sufijo);
  // The second section always, then every further group whose first line is a MIN row.
  std::size_t fin = i + 3;
  for (std::size_t j = i + 6; campos_linea_km4_bj(t.lineas, j) >= 7; j += 3) fin = j;
  // Rows after the first carry no bar number, so the decisive envelope moves to field 1.
  const SeccionEnvolventeKm4BJ fin_barra = lee_seccion_envolvente_km4_bj(t.lineas, fin, 1, sufijo);
  r.distancia_inicio = inicio.distancia;
  r.min_inicio = inicio.min;
  r.max_inicio = inicio.max;
  r.dec_min_inicio = inicio.dec_min;
  r.dec_max_inicio = inicio.dec_max;
  r.distancia_fin = fin_barra.distancia;
  r.min_fin = fin_barra.min;
  r.max_fin = fin_barra.max;
  r.dec_min_fin = fin_barra.dec_min;
  r.dec_max_fin = fin_barra.dec_max;
}

void escribe_seccion(TArchivoTexto& f, int elemento, double x, const FilaEnvolventeKm4BJ& min,
                     const FilaEnvolventeKm4BJ& max, int dec_min, int dec_max) {
  // The prefix is 2 + 3 + 1 + 7 + 1 = 14 characters, the indent that escribe_seccion_tabla_km2_bj
  // gives the maxima line. It holds two fields, on which the field numbers of the table readers
  // rely.
  escribe_seccion_tabla_km2_bj(
      f, "  " + alinea_derecha(entero_a_texto(elemento), 3) + " " + formatea_fijo(x, 3, 7) + " ",
      min, max, dec_min, dec_max);
}

}  // namespace

AmbitoEnvolventesKm4BJ::AmbitoEnvolventesKm4BJ()
    : textos_(new Textos), anterior_(textos_activos()) {
  // The previous scope was saved in the initialiser list, before this assignment. An inner scope
  // therefore hides the outer one and starts with no texts loaded.
  textos_activos() = textos_;
}

AmbitoEnvolventesKm4BJ::~AmbitoEnvolventesKm4BJ() {
  // Restored before the delete, so the shared pointer does not refer to freed memory. Scopes must
  // end in the reverse order of their creation.
  textos_activos() = anterior_;
  delete textos_;
}

std::string ruta_tabla_km2_bj(const std::string& conjunto, const std::string& tabla,
                              int componente) {
  // Called only for its range check: the name below has room for one digit after "00", as in
  // ".003".
  componente_km2(componente);
  return CarpetaKalmor + "/ZIR.$SG/" + NombreObra + conjunto + ".$KM/!" + tabla + ".00" +
         entero_a_texto(componente);
}

std::string ruta_envolvente_km4_bj(int componente, const std::string& envolvente) {
  return CarpetaKalmor + "/" + NombreObra + ".K4P/OUT/" + componente_km2(componente).prefijo +
         envolvente + ".txt";
}

void lee_envolvente_km4_vigas(const std::string& archivo, int elementos, int elemento,
                              EnvolventeElementoKm4BJ& resultado) {
  AmbitoEnvolventesKm4BJ::Textos* ambito = textos_activos();
  TextoKm4 propio;
  const TextoKm4* texto = nullptr;
  int vigas = 0;
  if (ambito != nullptr) {
    // The job data is read at the first request of the scope; later changes to it are not seen
    // until a new scope opens.
    if (ambito->vigas < 0) ambito->vigas = num_vigas_envolvente_bj();
    vigas = ambito->vigas;
    auto it = ambito->textos.find(archivo);
    // Each path is loaded once per scope, so a text rewritten meanwhile keeps its old content
    // here.
    if (it == ambito->textos.end())
      it = ambito->textos.emplace(archivo, carga_texto(archivo)).first;
    texto = &it->second;
  } else {
    vigas = num_vigas_envolvente_bj();
    // With no girders the text is not opened, and the loop below leaves `resultado` as the caller
    // passed it.
    if (vigas >= 1) propio = carga_texto(archivo);
    texto = &propio;
  }

  for (int g = 1; g <= vigas; ++g) {
    EnvolventeElementoKm4BJ leido;
    lee_bloque(*texto, archivo, EtiquetasBJ(elementos).viga(g, elemento), leido);
    // The first girder is copied whole, so the comparisons start from real values; starting from
    // zeros would spoil a minimum that is positive or a maximum that is negative.
    if (g == 1) {
      resultado = leido;
      continue;
    }
    // Each component is compared on its own: minima of -300 and -350 in two girders give -350,
    // whatever the other five do.
    for (int k = 0; k < 6; ++k) {
      resultado.min_inicio[k] = std::min(resultado.min_inicio[k], leido.min_inicio[k]);
      resultado.max_inicio[k] = std::max(resultado.max_inicio[k], leido.max_inicio[k]);
      resultado.min_fin[k] = std::min(resultado.min_fin[k], leido.min_fin[k]);
      resultado.max_fin[k] = std::max(resultado.max_fin[k], leido.max_fin[k]);
    }
    resultado.distancia_inicio = leido.distancia_inicio;
    resultado.distancia_fin = leido.distancia_fin;
    resultado.dec_min_inicio = leido.dec_min_inicio;
    resultado.dec_max_inicio = leido.dec_max_inicio;
    resultado.dec_min_fin = leido.dec_min_fin;
    resultado.dec_max_fin = leido.dec_max_fin;
  }
}

// Translates one component of one envelope. An existing table at the same path is written anew,
// one record after another in element order, because the records are later found by position.
void traduce_envolvente_km2(int componente, const std::string& conjunto, const std::string& tabla,
                            const std::string& envolvente, int vanos, int divisiones,
                            SalidaEstado* barra_accion) {
  if (barra_accion == nullptr) barra_accion = salida_estado_principal();
  // Throws for a component outside 1 to 6 before a folder or file is created.
  const ComponenteKm2& c = componente_km2(componente);
  // 1. The result root and the set folder (an existing folder is no error).
  crea_carpeta(CarpetaKalmor + "/ZIR.$SG");
  // Needs the root folder of the line above to exist.
  crea_carpeta(CarpetaKalmor + "/ZIR.$SG/" + NombreObra + conjunto + ".$KM");
  // 2. Names.
  const std::string ruta = ruta_tabla_km2_bj(conjunto, tabla, componente);
  const std::string texto = ruta_envolvente_km4_bj(componente, envolvente);
  if (barra_accion != nullptr)
    barra_accion->muestra_estado("Traduciendo a Kalmor 2 el archivo " + ruta_pantalla(texto));
  // 3. The head: always 12 lines, so that the readers find element e at line 7e + 6.
  TArchivoTexto f;
  crea_archivo(f, ruta);
  escribe_cabecera_tabla_km2_bj(f, c.etiqueta);
  // 4. One record per deck element.
  AmbitoEnvolventesKm4BJ ambito;
  const int elementos = vanos * divisiones;
  for (int e = 1; e <= elementos; ++e) {
    EnvolventeElementoKm4BJ r;
    // Finds the scope opened above the loop, so the envelope text is loaded and indexed once and
    // not for every element.
    lee_envolvente_km4_vigas(texto, elementos, e, r);
    escribe_seccion(f, e, r.distancia_inicio, r.min_inicio, r.max_inicio, r.dec_min_inicio,
                    r.dec_max_inicio);
    escribe_seccion(f, e, r.distancia_fin, r.min_fin, r.max_fin, r.dec_min_fin, r.dec_max_fin);
    f.escribe_linea(".");
  }
  // 5.
  f.cierra();
}

int obten_signo_bj(double x) { return static_cast<int>(obten_signo(x)); }

void lee_linea_itr(const std::string& linea, int ranura, int division,
                   RegistroInteraccionBJ& registro) {
  int primero = 1;
  // Slot 0 marks the line that opens with the span number: its values go to slot 1 and begin at
  // field 4, after span, abscissa and side. Without the span number, slot 1 begins at field 3.
  // Lines that hold only values begin at field 1.
  if (ranura == 0) {
    ranura = 1;
    primero = 4;
  } else if (ranura == 1) {
    primero = 3;
  } else if (ranura == 5) {
    primero = division == 1 || division == 11 ? 4 : 3;
  }
  const FilaLeida f = separa(linea);
  const std::string mensaje = "Error al leer de archivo " + ruta_pantalla(BaseObra + ".ITR");
  // Destination of each value in listing order (Vd, Md, VRd, VcRd, Mrd, Mfrd). The third and
  // fourth change places, so the record holds VcRd in 3 and VRd in 4.
  static constexpr int kValor[6] = {1, 2, 4, 3, 5, 6};
  TablaFija<double, 1, 6>& destino = registro[ranura];
  for (int k = 0; k < 6; ++k) {
    double v = 0.0;
    lee_real(campo(f.campos, f.n, primero + k), v, mensaje);
    destino[kValor[k]] = v;
  }
}
