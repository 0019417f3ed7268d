/*
 * Writes the rows of the station tables, reads single values back from them and derives from those
 * values the strains that a difference between steel and concrete strain causes in a girder. The
 * readers find a value by its field number, so the row builders must keep the number and order of
 * fields, with dashes where a value does not exist. Reads go through linea_tabla, which first
 * flushes rows still held in memory and then uses the lines kept by the active
 * AmbitoTablasSeccionesBJ, or the file itself when there is no such scope.
 */
#include "bridges/twin_girder/tablas_secciones_bj.hpp"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

namespace {

const char* const kLogZir = "ZIR.LOG";

}  // namespace

// A table is read from disk once and then served from here until the scope ends. Rows appended
// after that first read are not seen, so a table should be complete before it is read inside a
// scope.
struct AmbitoTablasSeccionesBJ::Tablas {
  // Per table file: the lines after its header.
  std::unordered_map<std::string, std::vector<std::string>> lineas;
};

namespace {

// One pointer shared by the whole process, not one per thread; null means that no scope is open.
AmbitoTablasSeccionesBJ::Tablas*& tablas_activas() {
  static AmbitoTablasSeccionesBJ::Tablas* activas = nullptr;
  return activas;
}

// The line of station s after the header `cab` of `archivo` ("" past the end).
std::string linea_tabla(const std::string& archivo, const std::string& cab, int s) {
  // Rows a step keeps in memory are read as written.
  if (archivo_pendiente_k4_bj(archivo)) vacia_archivos_k4_bj();
  AmbitoTablasSeccionesBJ::Tablas* t = tablas_activas();
  if (t != nullptr) {
    const auto it = t->lineas.find(archivo);
    if (it != t->lineas.end()) {
      // Index s + 4 matches the s + 4 lines skipped in the direct read below: station 1 is element
      // 5, the sixth line after the header. A negative index becomes 0.
      const std::size_t k = s + 4 >= 0 ? static_cast<std::size_t>(s + 4) : 0;
      return k < it->second.size() ? it->second[k] : std::string();
    }
  }
  TArchivoTexto f;
  abre_lectura(f, archivo);
  cabecera_log(cab, f, kLogZir);
  // A file that did not open is not kept, so a later call tries it again.
  if (t != nullptr && f.abierto()) {
    std::vector<std::string> resto;
    while (!f.fin_archivo()) resto.push_back(f.lee_linea());
    f.cierra();
    auto& lineas = t->lineas[archivo] = std::move(resto);
    const std::size_t k = s + 4 >= 0 ? static_cast<std::size_t>(s + 4) : 0;
    return k < lineas.size() ? lineas[k] : std::string();
  }
  // Without a scope each value costs a new pass through the file.
  f.salta_lineas(s + 4);
  std::string linea = f.lee_linea();
  f.cierra();
  return linea;
}

// Field i of the row of station s after the header `cab` of `archivo`; `mensaje` on a bad value.
double lee_campo_tabla(const std::string& archivo, const std::string& cab, int s, int i,
                       const std::string& mensaje) {
  // A station past the end gives an empty line, which is split like any other row.
  const std::string linea = linea_tabla(archivo, cab, s);
  TCampos campos;
  int n = 0;
  separa_campos(linea, ' ', n, campos);
  double valor = 0.0;
  lee_real(campos[i], valor, mensaje);
  return valor;
}

std::string sufijo_mensaje(int s, int i) {
  return " en sección " + entero_a_texto(s) + " el valor " + entero_a_texto(i);
}


// Section values of girder g at row r: composite A, y, I and the top slab's As, ys.
struct ValoresFila {
  double A = 0.0, y = 0.0, I = 0.0, As = 0.0, ys = 0.0;
};

// Five separate reads of row r. The composite values are three fields in a row starting at the
// girder's column; the top slab's area and depth are fields 6 and 7 of the girder's own table, as
// fila_seccion_parcial_bj writes them.
ValoresFila lee_valores_fila(const std::string& base, int r, int num_vigas, int g) {
  ValoresFila v;
  const int c = campo_mixta_bj(g, num_vigas);
  v.A = lee_valor_tabla_bj(base, "S0F", r, c);
  v.y = lee_valor_tabla_bj(base, "S0F", r, c + 1);
  v.I = lee_valor_tabla_bj(base, "S0F", r, c + 2);
  const std::string t = tabla_parcial_bj(g, num_vigas);
  v.As = lee_valor_tabla_bj(base, t, r, 6);
  v.ys = lee_valor_tabla_bj(base, t, r, 7);
  return v;
}

// Top-slab terms of one row: axial strain and curvature (both 0 in a support zone).
void terminos_losa_superior(const ValoresFila& v, double de, double k, bool zona,
                            DeformacionesTemperaturaBJ& r) {
  // Overwrites the starting strain too, so terms of other parts have to be added after this call.
  if (zona) {
    r.e0 = 0.0;
    r.kappa = 0.0;
    return;
  }
  // e0 is lowered from the value the caller set, while kappa is assigned. With de = 0.0001, k = 1
  // and a slab holding half of the area, e0 drops by 0.00005; kappa has the opposite sign to de
  // when k is positive and the slab lies above the centroid.
  r.e0 -= de * k * v.As / v.A;
  r.kappa = -de * k * v.As * (v.y - v.ys) / v.I;
}

}  // namespace

// Pads on the left; a number wider than w is written whole and pushes the rest of the row along.
std::string entero_tabla_bj(int v, int w) {
  std::string t = entero_a_texto(v);
  if (static_cast<int>(t.size()) < w) t.insert(0, static_cast<std::size_t>(w) - t.size(), ' ');
  return t;
}

std::string real_tabla_bj(double v, int w, int d) { return formatea_fijo(v, d, w); }

namespace {
// " " A(9, 4) " " y(8, 3) " " I(10, 5)
std::string valores_seccion(const ValoresSeccionBJ& v) {
  return " " + real_tabla_bj(v.A, 9, 4) + " " + real_tabla_bj(v.y, 8, 3) + " " +
         real_tabla_bj(v.I, 10, 5);
}

// Gives fields 1 and 2 of a row, so section values start at field 3.
std::string inicio_fila(int s, double pk) {
  return "       " + entero_tabla_bj(s, 3) + "   " + real_tabla_bj(pk, 10, 3);
}
}  // namespace

// Three fields per part: steel 3 to 5, top slab 6 to 8, bottom slab 9 to 11. The temperature
// functions read fields 6, 7, 9 and 10 by number, so the order must not change.
std::string fila_seccion_parcial_bj(int s, double pk, const ValoresSeccionBJ& acero,
                                    const ValoresSeccionBJ& losa_superior,
                                    const ValoresSeccionBJ& losa_inferior) {
  return inicio_fila(s, pk) + valores_seccion(acero) + valores_seccion(losa_superior) +
         valores_seccion(losa_inferior) + " ";
}

std::string fila_seccion_mixta_bj(int s, double pk, int num_vigas, const ValoresSeccionBJ& izquierda,
                                  const ValoresSeccionBJ& derecha,
                                  const ValoresSeccionBJ& central) {
  // Left and right come first so that their columns, 3 and 6, do not depend on the number of
  // girders. campo_mixta_bj mirrors this order.
  std::string l = inicio_fila(s, pk) + valores_seccion(izquierda) + valores_seccion(derecha);
  if (num_vigas >= 3) l += valores_seccion(central);
  return l + " ";
}

// Missing values are replaced by dashes, one group per value, so a row has 16 fields in each case
// and the total depth stays in the last one.
std::string fila_cdg_bj(int s, double pk, int num_vigas, bool con_losa_inferior, bool dos_perfiles,
                        const FilaCdgBJ& v) {
  const auto R = [](double x) { return real_tabla_bj(x, 8, 3); };
  std::string l = inicio_fila(s, pk) + "   " + R(v.elu[1]) + "      " + R(v.elu[2]);
  if (num_vigas >= 3) {
    // The one odd literal of the table: 4 blanks before the central girder's time-zero centroid
    // when the station has no bottom slab and the diaphragm has two profiles.
    const std::string antes_central = (!con_losa_inferior && dos_perfiles) ? "    " : "     ";
    l += "     " + R(v.elu[3]) + "     " + R(v.servicio[1]) + "      " + R(v.servicio[2]) +
         antes_central + R(v.servicio[3]) + "     " + R(v.constructivo[1]) + "      " +
         R(v.constructivo[2]) + "     " + R(v.constructivo[3]) + "      ";
  } else {
    // Dashes stand for the central girder in each of the three groups.
    l += "      -----        " + R(v.servicio[1]) + "      " + R(v.servicio[2]) +
         "      -----      " + R(v.constructivo[1]) + "      " + R(v.constructivo[2]) +
         "       -----       ";
  }
  l += R(v.losa_superior);
  l += con_losa_inferior ? "     " + R(v.losa_inferior) + "       " : "        -----       ";
  // Without diaphragms in the span no profile centroid exists: the filler keeps the fields.
  l += v.con_diafragmas ? R(v.diafragma_1) : "   -----";
  l += dos_perfiles && v.con_diafragmas ? "    " + R(v.diafragma_2) + "  " : "     -----    ";
  return l + R(v.canto);
}

// Same idea as the centroid row, with 9 fields: three girders, two slabs and two diaphragm
// profiles after the station and its abscissa.
std::string fila_area_bj(int s, double pk, int num_vigas, bool con_losa_inferior, bool dos_perfiles,
                         const FilaAreaBJ& v) {
  const auto R = [](double x) { return real_tabla_bj(x, 8, 4); };
  std::string l = inicio_fila(s, pk) + "        " + R(v.vigas[1]) + "               " + R(v.vigas[2]);
  l += num_vigas >= 3 ? "              " + R(v.vigas[3]) + "           "
                      : "              -----             ";
  l += R(v.losa_superior);
  l += con_losa_inferior ? "     " + R(v.losa_inferior) + "       " : "        -----       ";
  l += R(v.diafragma_1);
  l += dos_perfiles ? "    " + R(v.diafragma_2) + "  " : "     -----    ";
  return l;
}

void anade_fila_tabla_bj(const std::string& base, const std::string& extension,
                         const std::string& linea) {
  const std::string nombre = base + "." + extension;
  // When the row is taken into memory the file is left alone here; linea_tabla flushes such rows
  // before it reads the table.
  if (anade_lineas_en_memoria_k4_bj(nombre, {linea})) return;
  TArchivoTexto f;
  abre_lectura(f, nombre);
  f.cierra();
  abre_anadir(f, nombre);
  f.escribe_linea(linea);
  f.cierra();
}

int campo_mixta_bj(int g, int num_vigas) {
  // Tested before the last girder, so a lone girder counts as the left one. Inner girders share
  // one column, and tabla_parcial_bj chooses in the same way.
  if (g == 1) return 3;
  if (g == num_vigas) return 6;
  return 9;
}

std::string tabla_parcial_bj(int g, int num_vigas) {
  if (g == 1) return "SPI";
  if (g == num_vigas) return "SPD";
  return "SPC";
}

// Scopes can be nested: the new one hides the one before it and starts empty. They must end in the
// reverse order of their creation.
AmbitoTablasSeccionesBJ::AmbitoTablasSeccionesBJ()
    : tablas_(new Tablas), anterior_(tablas_activas()) {
  tablas_activas() = tablas_;
}

AmbitoTablasSeccionesBJ::~AmbitoTablasSeccionesBJ() {
  // Restored before the delete so that the shared pointer does not refer to freed lines.
  tablas_activas() = anterior_;
  delete tablas_;
}

double lee_valor_cdg_bj(const std::string& base, int s, int i) {
  return lee_campo_tabla(
      base + ".CDG", "[CENTROS DE GRAVEDAD]", s, i,
      "Error al leer de archivo " + ruta_pantalla(base + ".CDG") + sufijo_mensaje(s, i));
}

double lee_valor_area_bj(const std::string& base, int s, int i) {
  return lee_campo_tabla(
      base + ".ARE", "[ÁREA DE LA SECCIÓN]", s, i,
      "Error al leer de archivo " + ruta_pantalla(base + ".ARE") + sufijo_mensaje(s, i));
}

double lee_valor_tabla_bj(const std::string& base, const std::string& extension, int s, int i) {
  return lee_campo_tabla(
      base + "." + extension, "[SECCIONES]", s, i,
      "Error al leer de archivo " + ruta_pantalla(base + "." + extension) + sufijo_mensaje(s, i));
}

// Works on rows a and a + 1, the two ends of a stretch. The slab thickness and girder depth are e
// and c at the first row, d and b at the second.
void calcula_tensiones_temperatura_bj(const std::string& base, int a, int num_vigas, int g,
                                      double e, double c, double d, double b, bool zona_a,
                                      bool zona_b, double es, double ec, double k,
                                      DeformacionesTemperaturaBJ& ini,
                                      DeformacionesTemperaturaBJ& fin) {
  const double de = es - ec;
  const auto fila = [&](int r, double espesor, double canto, bool zona,
                        DeformacionesTemperaturaBJ& x) {
    x = DeformacionesTemperaturaBJ{};
    // In a support zone all strains stay 0 and the tables are not read.
    if (zona) return;
    const ValoresFila v = lee_valores_fila(base, r, num_vigas, g);
    x.e0 = es;
    terminos_losa_superior(v, de, k, false, x);
    // Each fibre is e0 - (depth - y) x kappa, and concrete fibres add de. With y = 0.6, a 0.25 m
    // slab and a 2 m girder the factors of kappa are +0.6, +0.35, +0.35 and -1.4, from top to
    // bottom.
    x.sup_losa = x.e0 + v.y * x.kappa + de;
    x.inf_losa = x.e0 - (espesor - v.y) * x.kappa + de;
    x.sup_acero = x.e0 - (espesor - v.y) * x.kappa;
    x.inf_acero = x.e0 - (canto - v.y) * x.kappa;
  };
  fila(a, e, c, zona_a, ini);
  fila(a + 1, d, b, zona_b, fin);
}

// Variant with a bottom slab, with another parameter order: gv is the girder, while g, e and c are
// the top-slab thickness, girder depth and bottom-slab thickness at row a, and f, d and b the same
// at row a + 1.
void calcula_tensiones_temperatura_li_bj(const std::string& base, int a, int num_vigas, int gv,
                                         double g, double e, double c, double f, double d,
                                         double b, bool zona_a, bool zona_b, double es, double ec,
                                         double k, double k2, DeformacionesTemperaturaBJ& ini,
                                         DeformacionesTemperaturaBJ& fin) {
  const double de = es - ec;
  const auto fila = [&](int r, double losa, double canto, double losa_inf, bool zona,
                        DeformacionesTemperaturaBJ& x) {
    x = DeformacionesTemperaturaBJ{};
    // Read in a support zone too, because the bottom slab still acts there.
    const ValoresFila v = lee_valores_fila(base, r, num_vigas, gv);
    const std::string t = tabla_parcial_bj(gv, num_vigas);
    const double Ai = lee_valor_tabla_bj(base, t, r, 9);
    const double yi = lee_valor_tabla_bj(base, t, r, 10);
    x.e0 = zona ? 0.0 : es;
    terminos_losa_superior(v, de, k, zona, x);
    // Must follow terminos_losa_superior, which assigns kappa and, in a support zone, sets both
    // terms to 0. A bottom slab below the centroid makes v.y - yi negative, so its curvature
    // opposes that of the top slab when k and k2 have the same sign.
    x.e0 -= de * k2 * Ai / v.A;
    x.kappa -= de * k2 * Ai * (v.y - yi) / v.I;
    // In a support zone the two top-slab fibres keep their initial value, while the steel and
    // bottom-slab fibres are computed in both cases.
    if (!zona) {
      x.sup_losa = x.e0 + v.y * x.kappa + de;
      x.inf_losa = x.e0 - (losa - v.y) * x.kappa + de;
    }
    x.sup_acero = x.e0 - (losa - v.y) * x.kappa;
    x.inf_acero = x.e0 - (canto - v.y) * x.kappa;
    // The bottom slab's upper face is its thickness above the girder's bottom. Its lower face lies
    // at the same depth as the lowest steel fibre and differs from it only by de.
    x.sup_losa_inf = x.e0 - (canto - losa_inf - v.y) * x.kappa + de;
    x.inf_losa_inf = x.e0 - (canto - v.y) * x.kappa + de;
  };
  fila(a, g, e, c, zona_a, ini);
  fila(a + 1, f, d, b, zona_b, fin);
}
