#include "drawings/piers/lectura_armadura_pilas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/registros_pilas.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

const char* const kArmaduraCimentacionPilas = "**ARMADURA_CIMENTACION";
const char* const kRecubrimientoArmaduraPilas = "**RECUBRIMIENTO_ARMADURA";
const char* const kPatillaEsperasPilas = "**PATILLA_ESPERAS";
const char* const kCaracteristicasMaterialesPilas = "**CARACTERISTICAS_MATERIALES";
const char* const kZapatasSeccionesTipoPilas = "**ZAPATAS_SECCIONES_TIPO";
const char* const kArmaduraTransvTipoPilas = "**ARMADURA_TRANSV_TIPO";
const char* const kArmaduraTransvDibujosPilas = "**ARMADURA_TRANSV_PILAS_DIBUJOS";
const char* const kContornoExteriorPilas = "ARMADURA CONTORNO EXTERIOR";
const char* const kXYContornoExteriorPilas = "**XY_ARMADURAS_CONTORNO_EXTERIOR";
// The diameter sign as the data files' text reads (Windows-1252 0xED, held as UTF-8).
const std::string kSignoDiametroPilas = "í";

// Opens `archivo` (ArchivoDatos or ArchivoCpa; a missing file halts) at the line after `cabecera`.
void abre_bloque_armadura_pilas(TArchivoTexto& f, const std::string& archivo,
                                const char* cabecera) {
  abre_lectura_zir(f, archivo);
  busca_cabecera_pilas(cabecera, f);
}

// The first real of line n of a block (each line's first value read, the rest dropped).
double real_linea_armadura_pilas(const std::string& archivo, const char* cabecera, int n) {
  TArchivoTexto f;
  abre_bloque_armadura_pilas(f, archivo, cabecera);
  double v = 0.0;
  for (int i = 1; i <= n; ++i) {
    v = lee_real_pilas(f, cabecera);
    if (!f.fin_archivo()) f.salta_linea();
  }
  return v;
}

// The integers 3 and 4 of line 2 under **CARACTERISTICAS_MATERIALES.
int hormigon_materiales_pilas(int orden) {
  TArchivoTexto f;
  abre_bloque_armadura_pilas(f, ArchivoDatos, kCaracteristicasMaterialesPilas);
  salta_lineas_pilas(f, 1);
  lee_real_pilas(f, kCaracteristicasMaterialesPilas);
  lee_real_pilas(f, kCaracteristicasMaterialesPilas);
  const int tercero = lee_entero_pilas(f, kCaracteristicasMaterialesPilas);
  const int cuarto = lee_entero_pilas(f, kCaracteristicasMaterialesPilas);
  return orden == 3 ? tercero : cuarto;
}

// The blank-separated words of a text.
std::vector<std::string> palabras_pilas(const std::string& texto) {
  std::vector<std::string> p;
  std::size_t i = 0;
  while (i < texto.size()) {
    while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t')) ++i;
    const std::size_t inicio = i;
    while (i < texto.size() && texto[i] != ' ' && texto[i] != '\t') ++i;
    if (i > inicio) p.push_back(texto.substr(inicio, i - inicio));
  }
  return p;
}

// A whole word as an integer or a real; false when it is not one (an empty word is not).
bool convierte_entero_pilas(const std::string& palabra, int& valor) {
  if (palabra.empty()) return false;
  char* fin = nullptr;
  const long v = std::strtol(palabra.c_str(), &fin, 10);
  if (*fin != '\0') return false;
  valor = static_cast<int>(v);
  return true;
}
bool convierte_real_pilas(const std::string& palabra, double& valor) {
  if (palabra.empty()) return false;
  char* fin = nullptr;
  const double v = std::strtod(palabra.c_str(), &fin);
  if (*fin != '\0') return false;
  valor = v;
  return true;
}

// A value of a hoop-type header that does not read: the memo's format message, value 0.
int entero_cabecera_cerco_pilas(const std::string& palabra) {
  int v = 0;
  if (!convierte_entero_pilas(palabra, v)) {
    escribe_error_formato_menu(106, kArmaduraTransvTipoPilas);
    return 0;
  }
  return v;
}

// A hoop type's groups and a group's segments: no hoop has a hundred groups, and a group's
// segments join contour bars, a few dozen. Counts of 2,147,483,647 skipped that many lines, once
// for every group of every type before the one read.
constexpr int kMaxGruposCercoPilas = 100;
constexpr int kMaxSegmentosGrupoCercoPilas = 1000;

// The group count of a hoop-type header: the first word of its text before the first "í"; a
// count outside 0..kMaxGruposCercoPilas ends the request naming the file, the block and it.
int grupos_cabecera_cerco_pilas(const std::string& cabecera) {
  const auto palabras = palabras_pilas(cabecera.substr(0, cabecera.find(kSignoDiametroPilas)));
  return cuenta_bloque_datos_pilas(
      kArmaduraTransvTipoPilas, "grupos del cerco",
      entero_cabecera_cerco_pilas(palabras.empty() ? std::string() : palabras.front()),
      kMaxGruposCercoPilas);
}

// Up to 10 characters after the first "í" of a hoop-type header ("" without one).
std::string tras_signo_diametro_pilas(const std::string& cabecera) {
  const std::size_t p = cabecera.find(kSignoDiametroPilas);
  if (p == std::string::npos) return {};
  std::string resto = cabecera.substr(p + kSignoDiametroPilas.size());
  // Count characters, not bytes (the text is UTF-8).
  std::size_t i = 0;
  for (int n = 0; n < 10 && i < resto.size(); ++n) {
    ++i;
    while (i < resto.size() && (static_cast<unsigned char>(resto[i]) & 0xC0) == 0x80) ++i;
  }
  return resto.substr(0, i);
}

// Reads a group's segment count k (the rest of its line dropped).
int lee_lineas_grupo_cerco_pilas(TArchivoTexto& f) {
  const int k = cuenta_bloque_datos_pilas(kArmaduraTransvTipoPilas, "segmentos de un grupo",
                                          lee_entero_pilas(f, kArmaduraTransvTipoPilas),
                                          kMaxSegmentosGrupoCercoPilas);
  if (!f.fin_archivo()) f.salta_linea();
  return k;
}

// Opens the data file just after the header line of hoop type t and returns that header.
std::string abre_tipo_cerco_pilas(TArchivoTexto& f, int tipo) {
  abre_bloque_armadura_pilas(f, ArchivoDatos, kArmaduraTransvTipoPilas);
  for (int t = 1; t < tipo; ++t) {
    const int grupos = grupos_cabecera_cerco_pilas(f.lee_linea());
    for (int g = 1; g <= grupos; ++g) salta_lineas_pilas(f, lee_lineas_grupo_cerco_pilas(f));
  }
  return f.lee_linea();
}

// The GSF.TMP section name of section type t.
std::string nombre_seccion_armadura_pilas(int seccion) {
  return registro_gsf(seccion).nombre_seccion;
}

// Opens a section file; when it does not open (the warning box has been shown) the run ends with
// the I/O error, as the next read from it would.
void abre_seccion_armadura_pilas(TArchivoTexto& f, const std::string& nombre) {
  if (!abre_archivo_sec(f, nombre))
    throw ErrorES(103, CarpetaProyecto + "\\secciones\\" + nombre + ".sec");
}

}  // namespace

int lee_armadura_cimentacion_pilas(int n) {
  TArchivoTexto f;
  abre_bloque_armadura_pilas(f, ArchivoDatos, kArmaduraCimentacionPilas);
  int v = 0;
  for (int i = 1; i <= n; ++i) {
    v = lee_entero_pilas(f, kArmaduraCimentacionPilas);
    if (!f.fin_archivo()) f.salta_linea();
  }
  return v;
}

double lee_recubrimiento_armadura_pilas() {
  return real_linea_armadura_pilas(ArchivoCpa, kRecubrimientoArmaduraPilas, 1);
}

double lee_patilla_esperas_pilas() {
  return real_linea_armadura_pilas(ArchivoCpa, kPatillaEsperasPilas, 1);
}

int lee_hormigon_pilas() { return hormigon_materiales_pilas(3); }

int lee_hormigon_cimentacion_pilas() { return hormigon_materiales_pilas(4); }

void lee_zapata_tipo_pilas(int pila, double& a, double& b) {
  a = 0.0;
  b = 0.0;
  const int tipo = tipo_escalon_zapata(pila, 1);
  if (tipo <= 0) return;
  TArchivoTexto f;
  abre_bloque_armadura_pilas(f, ArchivoDatos, kZapatasSeccionesTipoPilas);
  salta_lineas_pilas(f, 1);
  for (int t = 1; t <= tipo; ++t) {
    salta_lineas_pilas(f, 1);
    a = lee_real_pilas(f, kZapatasSeccionesTipoPilas);
    b = lee_real_pilas(f, kZapatasSeccionesTipoPilas);
    if (!f.fin_archivo()) f.salta_linea();
  }
}

double calcula_longitud_pilote_pilas(int pila) {
  const double cimbra = lee_cimbra(pila);
  const double cota = cota_cimentacion_pila(pila);
  const double escalones = suma_cotas_sz(pila);
  const RegistroPILOTCIM pilotes = registro_pilotcim(pila);
  const double terreno = calcula_profundidad_terreno(pilotes.tipo_terreno, pilotes.diametro);
  return (cimbra - cota) + std::fabs(escalones) - terreno;
}

double radio_fuste_circular_pilas(int seccion) {
  return registro_gsf(seccion).diametro_exterior / 2.0;
}

int cuenta_barras_contorno_pilas(const std::string& nombre) {
  const int caras = lee_numero_vertices_sec(nombre);
  TArchivoTexto f;
  abre_seccion_armadura_pilas(f, nombre);
  busca_cabecera_pilas(kContornoExteriorPilas, f);
  salta_lineas_pilas(f, 4);
  // Characters 10 to 49 of each face line, their first integer summed.
  int total = 0;
  for (int c = 1; c <= caras; ++c) {
    const std::string linea = f.fin_archivo() ? std::string() : f.lee_linea();
    const std::string campo = linea.size() > 9 ? linea.substr(9, 40) : std::string();
    const auto palabras = palabras_pilas(campo);
    int v = 0;
    if (!palabras.empty() && !convierte_entero_pilas(palabras.front(), v)) {
      escribe_error_formato_menu(106, nombre + ".sec");
      v = 0;
    }
    total += v;
  }
  cierra_archivo_sec(f);
  return total;
}

int lee_numero_caras_pilas(int seccion) {
  return lee_numero_vertices_sec(nombre_seccion_armadura_pilas(seccion));
}

int lee_barras_cara_pilas(int seccion, int cara) {
  const std::string nombre = nombre_seccion_armadura_pilas(seccion);
  TArchivoTexto f;
  abre_seccion_armadura_pilas(f, nombre);
  busca_cabecera_pilas(kContornoExteriorPilas, f);
  salta_lineas_pilas(f, 4 + cara - 1);
  salta_caracteres_pilas(f, 10);
  const int n = lee_entero_pilas(f, nombre + ".sec");
  cierra_archivo_sec(f);
  return n;
}

namespace {

// X (orden 1) or Y (orden 2) of bar j of face f of section type `seccion`.
double coordenada_barra_contorno_pilas(int seccion, int cara, int barra, int orden) {
  int anteriores = 0;
  for (int c = 1; c < cara; ++c) anteriores += lee_barras_cara_pilas(seccion, c);
  const std::string nombre = nombre_seccion_armadura_pilas(seccion);
  TArchivoTexto f;
  abre_seccion_armadura_pilas(f, nombre);
  busca_cabecera_pilas(kXYContornoExteriorPilas, f);
  salta_lineas_pilas(f, anteriores + barra - 1);
  salta_caracteres_pilas(f, 8);
  lee_entero_pilas(f, nombre + ".sec");
  const double x = lee_real_pilas(f, nombre + ".sec");
  const double y = orden == 2 ? lee_real_pilas(f, nombre + ".sec") : 0.0;
  cierra_archivo_sec(f);
  return orden == 1 ? x : y;
}

}  // namespace

double lee_x_barra_contorno_pilas(int seccion, int cara, int barra) {
  return coordenada_barra_contorno_pilas(seccion, cara, barra, 1);
}

double lee_y_barra_contorno_pilas(int seccion, int cara, int barra) {
  return coordenada_barra_contorno_pilas(seccion, cara, barra, 2);
}

void posicion_barra_contorno_pilas(int t1, int t2, int cara, int barra, double factor, double& x,
                                   double& y) {
  auto en_planta = [&](int t, double& bx, double& by) {
    bx = lee_x_barra_contorno_pilas(t, cara, barra);
    by = lee_y_barra_contorno_pilas(t, cara, barra);
    if (tipo_fuste_seccion(t) == 2) {
      double xr = 0.0, yr = 0.0;
      caracteristicas_seccion_poligonal(t, yr, xr);  // the first value comes back second
      bx -= xr;
      by -= yr;
    }
  };
  en_planta(t1, x, y);
  // A piece of another kind (circular, rectangular) has no section file to take its bar from:
  // the bar stays t1's.
  if (factor == 0.0 || t2 == t1 || tipo_fuste_seccion(t2) != 2) return;
  double x2 = 0.0, y2 = 0.0;
  en_planta(t2, x2, y2);
  x += factor * (x2 - x);
  y += factor * (y2 - y);
}

// The hoop-type values are parsed from the header text in memory: the values are those the
// scratch files Chapuzas.txt / chapuza.txt would give back, and no file is left behind.
int lee_grupos_transv_pilas(int tipo) {
  TArchivoTexto f;
  return grupos_cabecera_cerco_pilas(abre_tipo_cerco_pilas(f, tipo));
}

int lee_diametro_transv_pilas(int tipo) {
  TArchivoTexto f;
  const std::string resto = tras_signo_diametro_pilas(abre_tipo_cerco_pilas(f, tipo));
  // Cut before the first blank: a blank right after the sign gives 0.
  int d = 0;
  if (!convierte_entero_pilas(resto.substr(0, resto.find(' ')), d)) d = 0;
  return d;
}

double lee_separacion_transv_pilas(int tipo) {
  TArchivoTexto f;
  const auto palabras = palabras_pilas(tras_signo_diametro_pilas(abre_tipo_cerco_pilas(f, tipo)));
  double s = 0.0;
  int d = 0;
  if (palabras.size() < 2 || !convierte_entero_pilas(palabras[0], d) ||
      !convierte_real_pilas(palabras[1], s)) {
    escribe_error_formato_menu(106, kArmaduraTransvTipoPilas);
    return 0.0;
  }
  return s;
}

int lee_lineas_grupo_transv_pilas(int grupo, int tipo) {
  TArchivoTexto f;
  abre_tipo_cerco_pilas(f, tipo);
  int k = 0;
  for (int g = 1; g <= grupo; ++g) {
    k = lee_lineas_grupo_cerco_pilas(f);
    if (g < grupo) salta_lineas_pilas(f, k);
  }
  return k;
}

void lee_tramo_cerco_pilas(int grupo, int tipo, int linea, int& i1, int& i2) {
  i1 = 0;
  i2 = 0;
  TArchivoTexto f;
  abre_tipo_cerco_pilas(f, tipo);
  for (int g = 1; g <= grupo; ++g) {
    const int k = lee_lineas_grupo_cerco_pilas(f);
    const int lineas = g < grupo ? k : linea;
    for (int j = 1; j <= lineas; ++j) {
      i1 = lee_entero_pilas(f, kArmaduraTransvTipoPilas);
      i2 = lee_entero_pilas(f, kArmaduraTransvTipoPilas);
      if (!f.fin_archivo()) f.salta_linea();
    }
  }
  if (i1 == 0 || i2 == 0) {
    borra_memo_menu();
    escribe_mensaje_menu(std::string("Entrada Erronea en ") + kArmaduraTransvTipoPilas);
  }
}

int busca_tramo_altura_pilas(int dibujo, double h) {
  const int tramos = lee_tramos_armadura_transversal_pilas(dibujo);
  if (h == 0.0) return tramos;
  const RegistroTRAMOPIL r = registro_tramopil(std::max(dibujo, 1));
  int hallado = 0;
  double suma = 0.0;
  double anterior = 0.0;  // lower bound: the previous stretch's own length
  for (int i = 1; i <= std::min(tramos - 1, kMaxTramosPil); ++i) {
    const double longitud = r.longitud[i];
    suma += longitud;
    if (h > anterior && (h < suma || std::fabs(h - suma) <= 0.01)) hallado = i;
    anterior = longitud;
  }
  return hallado == 0 ? tramos : hallado;
}
