/*
 * Reads the deck blocks of ArchivoDatos and the project's setting-out files (BaseObra plus an
 * extension) into records, and shows part of them in the data window when there is one. The tab_
 * helpers share one pattern: open, move past a header line, read numbers in file order, report a
 * failure under that header, close. The spans and divisions read by lee_datos_generales_estribos
 * decide how many rows the point readers take, so they must come first. Likewise
 * asigna_secciones_dibujar_est needs the lengths from lee_luces_estribos, and
 * lee_replanteo_re3_est needs the bearing counts.
 */
#include "drawings/abutments/tablero_estribos.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/avisos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "drawings/shell/menu_planos.hpp"

// Built by a lambda run once at start-up. Readers pick headers by position ([0] for the general
// data, [10] for the prestressing sections), so a header inserted in the middle shifts every later
// index, and the list length must match the bounds 0 to 28.
const TablaFija<std::string, 0, 28> claves_tablero_est = [] {
  TablaFija<std::string, 0, 28> t;
  const char* claves[] = {"**DATOS_GENERALES", "**ALIGERAMIENTOS", "**PRETENSADO",
                          "**GEOMETRIA_APOYOS", "**CARACTERISTICAS_MATERIALES",
                          "**ANCLAJE_PRETENSADO", "**DEFINICION_PILAS", "**PILAS_SECCIONES_TIPO",
                          "**ANCHO_RIOSTRA", "**ENTREGA", "**SECCIONES_PRETENSADO",
                          "**ORDEN_TESADO", "**DIAMETRO_VAINA",
                          "**NUMERO_SECCIONES_ARMADURA_PASIVA", "**TIPO_SECCIONES_ARMADURA_PASIVA",
                          "**SITUACION_SECC_TIPO_ARMADURA_PASIVA", "**SECC_APOYOS_ARMADURA_PASIVA",
                          "**ANCLAJE_ARMADURA_T1", "**SECC_DIBUJAR_ARMADURA_PASIVA",
                          "**SECCIONES_DEFINICION_GEOMETRICA",
                          "**SECCION_TIPO_DEFINICION_GEOMETRICA",
                          "**SECCION_A_A_DEFINICION_GEOMETRICA", "*ASIGNACION_CABLES_A_TIPOS",
                          "**TIPO_VARIACION_CANTO", "**ANCHO_PILA_CANTO_CURVO",
                          "**NUMERO_QUIEBROS", "**DEFINICION_ZAPATAS", "**ZAPATAS_SECCIONES_TIPO",
                          "**COTAS_CIMENTACION"};
  for (int i = 0; i <= 28; ++i) t[i] = claves[i];
  return t;
}();

namespace {

// A number (a real, or an integer for T = int) that does not read is reported under the block's
// header before the request ends; the files are closed on the way out.
template <class T>
T tab_lee(TArchivoTexto& f, const std::string& cabecera) {
  try {
    if constexpr (std::is_same_v<T, int>)
      return f.lee_entero();
    else
      return f.lee_real();
  } catch (const ErrorES& e) {
    // The code is stored first because informa_error_io_planos takes just the header and reports
    // the pending failure; the bare throw then hands the same ErrorES on to the caller.
    fija_error_es(e.codigo());
    informa_error_io_planos(cabecera);
    throw;
  }
}

// Opens the project file BaseObra + `extension` and moves past its line `cabecera`.
void tab_abre_obra(TArchivoTexto& f, const std::string& extension, const std::string& cabecera) {
  abre_lectura(f, BaseObra + extension);
  busca_cabecera_planos(cabecera, f);
}

// Reports a pending read failure under `cabecera`, then closes the file.
void tab_cierra(TArchivoTexto& f, const std::string& cabecera) {
  informa_error_io_planos(cabecera);
  f.cierra();
}

// Reals read one after another into the places given, in their order.
void tab_lee_reales(TArchivoTexto& f, const std::string& cabecera,
                    std::initializer_list<double*> destinos) {
  for (double* d : destinos) *d = tab_lee<double>(f, cabecera);
}

// The number on the line after `cabecera` in `archivo`; 0 when the file does not open.
template <class T>
T tab_lee_cabecera(const std::string& archivo, const std::string& cabecera) {
  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) return T{};
  busca_cabecera_planos(cabecera, f);
  const T valor = tab_lee<T>(f, cabecera);
  tab_cierra(f, cabecera);
  return valor;
}

// Field i of a split line ("x" beyond the last).
std::string tab_campo(const TCampos& campos, int n, int i) {
  // Field numbers start at 1. Field 5 of a line split into 3 gives "x", so a short line does not
  // read entries left from an earlier split.
  return (i >= 1 && i <= n) ? campos[i] : std::string("x");
}

void tab_muestra_texto(const std::string& control, const std::string& valor) {
  if (VentanaEstribos != nullptr) VentanaEstribos->pon_texto(control, valor);
}

// A deck size or count of the point file out of its bounds ends the request, naming the value,
// the block and the file.
[[noreturn]] void tab_fuera_de_rango(const std::string& que, long long valor,
                                     const std::string& cabecera, const std::string& limites) {
  detiene_con_mensaje(que + " " + std::to_string(valor) + " fuera de rango en " + cabecera +
                      " de " + ruta_pantalla(ArchivoDatos) + " (" + limites + ")");
}

// n spans of d divisions: 0 to 43 spans (the span table) and at most kMaxPuntosReplanteoEst
// setting-out points n·d + 1 (the span-length table). A deck of no span or no division is one
// point, which the readers take.
void tab_comprueba_tamanos(int vanos, int divisiones) {
  const std::string& cabecera = claves_tablero_est[0];
  if (vanos < 0 || vanos > kMaxLucesTablero)
    tab_fuera_de_rango("Número de vanos", vanos, cabecera,
                       "de 0 a " + std::to_string(kMaxLucesTablero));
  // Dividing the room for points by the spans avoids forming a product that could overflow. With
  // room for 205 points, 4 spans would allow (205 − 1) / 4 = 51 divisions; max keeps 0 spans out
  // of the divisor.
  const int maximo = (kMaxPuntosReplanteoEst - 1) / std::max(vanos, 1);
  if (divisiones < 0 || divisiones > maximo)
    tab_fuera_de_rango("Divisiones por vano", divisiones, cabecera,
                       "de 0 a " + std::to_string(maximo) + " con " + std::to_string(vanos) +
                           " vanos: como máximo " + std::to_string(kMaxPuntosReplanteoEst) +
                           " puntos de replanteo");
}

// The setting-out points of the deck, n·d + 1; sizes out of bounds end the request.
int tab_puntos(int vanos, int divisiones) {
  tab_comprueba_tamanos(vanos, divisiones);
  // Neighbouring spans share a point, hence the single + 1: 3 spans of 10 divisions have 31
  // points, and span s starts at point (s − 1) · 10 + 1.
  return vanos * divisiones + 1;
}

}  // namespace

// ---- Point-file deck blocks ----

double lee_real_cabecera_est(const std::string& archivo, const std::string& cabecera) {
  return tab_lee_cabecera<double>(archivo, cabecera);
}

void lee_datos_generales_estribos(int& vanos, int& divisiones) {
  const std::string& cabecera = claves_tablero_est[0];
  escribe_mensaje_menu("Leyendo Datos Generales");
  TArchivoTexto f;
  abre_lectura_planos(f, "", ArchivoDatos);
  busca_cabecera_planos(cabecera, f);
  vanos = tab_lee<int>(f, cabecera);
  divisiones = tab_lee<int>(f, cabecera);
  tab_cierra(f, cabecera);
  tab_comprueba_tamanos(vanos, divisiones);
}

int lee_secciones_pretensado_est() {
  return tab_lee_cabecera<int>(ArchivoDatos, claves_tablero_est[10]);
}

namespace {
// The count after `cabecera`, rounded; 0 without the block. A count below 0 or beyond `maximo`
// (the entries its table holds) ends the request.
int tab_cuenta_cabecera(const std::string& cabecera, int maximo) {
  bool existe = false;
  comprueba_cabecera_datos(cabecera, existe);
  if (!existe) return 0;
  // Read as a real and tested with a negated range, so a value that is not a number also fails.
  // With maximo = 25, 25.4 passes and becomes 25, and 25.5 ends the request.
  const double x = lee_real_cabecera_est(ArchivoDatos, cabecera);
  // Checked before it is rounded: half a unit either side rounds into the bounds.
  if (!(x > -0.5 && x < maximo + 0.5))
    detiene_con_mensaje("Cantidad " + formatea_general(x) + " fuera de rango en " + cabecera +
                        " de " + ruta_pantalla(ArchivoDatos) + " (de 0 a " +
                        std::to_string(maximo) + ")");
  return static_cast<int>(redondea_par(x));
}

// Opens the data file at its block `cabecera`, announced by `memo`; false, with nothing written,
// when the block is missing or the file does not open.
bool tab_abre_bloque(TArchivoTexto& f, const std::string& cabecera, const std::string& memo) {
  bool existe = false;
  comprueba_cabecera_datos(cabecera, existe);
  if (!existe) return false;
  abre_lectura(f, ArchivoDatos);
  if (!f.abierto()) return false;
  escribe_mensaje_menu(memo);
  busca_cabecera_planos(cabecera, f);
  return true;
}

// Situation entries: count, then per entry a code character and two abscissas.
void tab_lee_situacion(const std::string& cabecera, const std::string& memo,
                       TablaFija<Reg_ArmaduraPasivaTransversal::Tramo, 1, 80>* intermedias,
                       TablaFija<Reg_ArmaduraPasivaTransversal::Tramo, 1, 25>* diafragmas) {
  TArchivoTexto f;
  if (!tab_abre_bloque(f, cabecera, memo)) return;
  int numero = tab_lee<int>(f, cabecera);
  // Leaves the count's line: lee_caracter below takes the very next character, so each entry has
  // to start at the beginning of its line.
  f.salta_linea();
  // The callers give exactly one of the two table pointers; it decides both the destination and
  // its limit. Entries past the limit stay unread, and a count of 0 or less reads none.
  const int maximo = intermedias != nullptr ? 80 : 25;
  if (numero > maximo) numero = maximo;
  for (int i = 1; i <= numero; ++i) {
    Reg_ArmaduraPasivaTransversal::Tramo& t =
        intermedias != nullptr ? (*intermedias)[i] : (*diafragmas)[i];
    t.tipologia = f.lee_caracter();
    t.abscisa_inicial = tab_lee<double>(f, cabecera);
    t.abscisa_final = tab_lee<double>(f, cabecera);
    f.salta_linea();
  }
  tab_cierra(f, cabecera);
}
}  // namespace

// Uses the same block as lee_situacion_secc_int_est but is stricter: a count of 81 ends the
// request here and is cut to 80 there.
int lee_situacion_arm_transv_est() {
  return tab_cuenta_cabecera("**SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL", 80);
}

int lee_situacion_arm_riostra_est() {
  return tab_cuenta_cabecera("**SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA", 25);
}

int lee_secciones_mixtas_dibujar_est() {
  return tab_cuenta_cabecera("**CANTIDAD_SECCIONES_MIXTAS_A_DIBUJAR", kMaxSeccionesDibujar);
}

void lee_situacion_secc_int_est(Reg_ArmaduraPasivaTransversal& armadura) {
  tab_lee_situacion("**SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL",
                    "Lectura situacion secc. int.", &armadura.secciones_intermedias, nullptr);
}

void lee_situacion_secc_riostra_est(Reg_ArmaduraPasivaTransversal& armadura) {
  tab_lee_situacion("**SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA",
                    "Lectura situacion secc. rio.", nullptr, &armadura.diafragmas);
}

void lee_tipologia_secc_transversal_est(Reg_ArmaduraPasivaTransversal& armadura, int grupos,
                                        int& numero_tipologias) {
  // Each type is one line with its code, then one line per group with a number and a bar text.
  // Lines are read whole and split by hand, because the text may follow the number without a blank
  // and its own blanks have to be kept. If the block is missing, numero_tipologias keeps the
  // caller's value.
  const std::string cabecera = "**TIPOLOGIA_SECCIONES_ARMADURA_PASIVA_TRANSVERSAL";
  TArchivoTexto f;
  if (!tab_abre_bloque(f, cabecera, "Lectura Tipologia secc. Transversal")) return;
  numero_tipologias = tab_lee<int>(f, cabecera);
  f.salta_linea();
  armadura.numero_tipologias = numero_tipologias;
  // Just the stored part is limited, to 20 types of 8 groups; numero_tipologias keeps the count as
  // read.
  const int tipologias = std::min(numero_tipologias, 20);
  const int g_max = std::min(grupos, 8);
  for (int t = 1; t <= tipologias; ++t) {
    std::string linea = f.lee_linea();
    armadura.tipologias[t].codigo = linea.empty() ? std::string(" ") : linea.substr(0, 1);
    for (int g = 1; g <= g_max; ++g) {
      linea = f.lee_linea();
      // The integer, then the 20 characters right after it.
      std::size_t p = linea.find_first_not_of(' ');
      if (p == std::string::npos) p = linea.size();
      // p marks the first character that is not blank and q runs past an optional sign and the
      // digits. For "  12 a b", p = 2 and q = 4: the number is 12 and the text is " a b".
      std::size_t q = p;
      if (q < linea.size() && (linea[q] == '-' || linea[q] == '+')) ++q;
      while (q < linea.size() && linea[q] >= '0' && linea[q] <= '9') ++q;
      int numero = 0;
      if (!convierte_entero(linea.substr(p, q - p), numero)) {
        fija_error_es(106);
        informa_error_io_planos(cabecera);
        throw ErrorES(106, f.nombre());
      }
      armadura.tipologias[t].enteros[g] = numero;
      armadura.tipologias[t].barras[g] = linea.substr(q, 20);
    }
  }
  tab_cierra(f, cabecera);
}

// ---- Deck tables ----

void lee_luces_estribos(int vanos, int divisiones, TLucesTableroEst& luces) {
  escribe_mensaje_menu("Leyendo Luces");
  const int puntos = tab_puntos(vanos, divisiones);
  TablaFija<double, 1, 205> x, y;
  TArchivoTexto f;
  tab_abre_obra(f, ".RE1", kCabeceraRe1);
  for (int i = 1; i <= puntos; ++i) {
    // The first two numbers of the row, point number and PK in lee_replanteo_re1_est, are read
    // just to reach x and y.
    tab_lee<double>(f, kCabeceraRe1);
    tab_lee<double>(f, kCabeceraRe1);
    x[i] = tab_lee<double>(f, kCabeceraRe1);
    y[i] = tab_lee<double>(f, kCabeceraRe1);
    f.salta_linea();
  }
  tab_cierra(f, kCabeceraRe1);
  // Runs downwards so that point 1 is shifted last: going up, x[1] would become 0 first and the
  // other points would keep their offset.
  for (int i = puntos; i >= 1; --i) {
    x[i] -= x[1];
    y[i] -= y[1];
  }
  luces.numero_luces = vanos;
  luces.longitud_total = 0.0;
  for (int s = 1; s <= vanos; ++s) {
    double luz = 0.0;
    for (int b = 1; b <= divisiones; ++b) {
      // Division b of span s joins points i and i + 1. With 10 divisions, span 2 starts at i = 11
      // and ends at point 21. The span is a sum of straight chords, so on a curved deck it depends
      // on the number of divisions.
      const int i = (s - 1) * divisiones + b;
      luz += std::hypot(x[i + 1] - x[i], y[i + 1] - y[i]);
    }
    luces.luz[s] = luz;
    luces.longitud_total += luz;
  }
  redondea_a_centesimas(luces.longitud_total);
  escribe_mensaje_menu("Leyendo Luces");
}

void asigna_secciones_dibujar_est(TSeccionesDibujarEst& dibujar, int vanos, int divisiones,
                                  const TLucesTableroEst& luces) {
  dibujar.numero = 2;
  // Entry 0 is filler because e counts from 1; the two stations are the deck start and its total
  // length, turned into point indexes with the spans in luces.
  const double pk[3] = {0.0, 0.0, luces.longitud_total};
  for (int e = 1; e <= 2; ++e) {
    dibujar.seccion[e].punto = calcula_indice_punto_estribo(pk[e], divisiones, vanos, luces.luz);
    dibujar.seccion[e].marca_1 = false;
    dibujar.seccion[e].marca_2 = false;
  }
}

void lee_secciones_estribos(int vanos, int divisiones, TSeccionesTableroEst& secciones) {
  escribe_mensaje_menu("Leyendo Secciones");
  // The files advance side by side, one row per point: .RE1 and .RE0 at every point, and either
  // .RIO or .INT for the section.
  TArchivoTexto f_int, f_rio, f_re1, f_re0;
  tab_abre_obra(f_int, ".INT", kCabeceraInt);
  tab_abre_obra(f_rio, ".RIO", kCabeceraRio);
  tab_abre_obra(f_re1, ".RE1", kCabeceraRe1);
  abre_lectura(f_re0, BaseObra + ".RE0");
  bool hallada = false;
  cabecera_contiene("REPLANTEO DEL TABLERO RESPECTO DEL EJE DEL PUENTE", f_re0, hallada);
  f_re0.salta_lineas(5);
  const int puntos = tab_puntos(vanos, divisiones);
  secciones.numero_secciones = puntos;
  for (int i = 1; i <= puntos; ++i) {
    SeccionTableroEst& s = secciones.seccion[i];
    // Points at span ends are supports: with 10 divisions, points 1, 11, 21 and so on come from
    // .RIO and the others from .INT. The test for 0 comes first to keep the remainder from
    // dividing by zero.
    const bool apoyo = divisiones == 0 || (i - 1) % divisiones == 0;
    TArchivoTexto& g = apoyo ? f_rio : f_int;
    const std::string cabecera = apoyo ? kCabeceraRio : kCabeceraInt;
    for (int k = 1; k <= 9; ++k) s.geometria[k] = tab_lee<double>(g, cabecera);
    g.salta_linea();
    s.riostra = apoyo;
    informa_error_io_planos(cabecera);
    double v[9] = {};
    for (int k = 1; k <= 6; ++k) v[k] = tab_lee<double>(f_re1, kCabeceraRe1);
    f_re1.salta_linea();
    s.azimut = v[5];
    s.orientacion = v[6];
    informa_error_io_planos(kCabeceraRe1);
    for (int k = 1; k <= 8; ++k) v[k] = tab_lee<double>(f_re0, kCabeceraRe0);
    f_re0.salta_linea();
    s.PK = v[2];
    s.x = v[3];
    s.y = v[4];
    s.cota_1 = v[6];
    s.cota_2 = v[7];
    s.cota_3 = v[8];
    informa_error_io_planos(kCabeceraRe0);
  }
  f_int.cierra();
  f_rio.cierra();
  f_re1.cierra();
  f_re0.cierra();
}

// Reduces the skew to three significant digits, then writes three decimals: 12.3456 gives "12.300"
// and 123.456 gives "123.000". If the short text does not convert back, the full value is used.
std::string texto_esviaje_est(double azimut, double orientacion) {
  const double esviaje = calcula_angulo_complementario(azimut, orientacion);
  double tres_cifras = 0.0;
  if (!convierte_real(formatea_general(esviaje, 3), tres_cifras)) tres_cifras = esviaje;
  return formatea_fijo(tres_cifras, 3);
}

// Looks at the first row of the table alone. A difference of 100 between azimuth and orientation,
// within 0.000001, or of 300 and more gives false; 150 and 50 give false, 150 and 60 give true.
bool comprueba_esviaje_re1_est(const std::string& base) {
  TArchivoTexto f;
  abre_lectura_planos(f, base, ".Re1");
  busca_cabecera_planos(kCabeceraRe1, f);
  double v[7] = {};
  for (int k = 1; k <= 6; ++k) v[k] = tab_lee<double>(f, kCabeceraRe1);
  f.salta_linea();
  tab_cierra(f, kCabeceraRe1);
  const double x = std::fabs(v[5] - v[6]);
  return !(std::fabs(x - 100.0) <= 0.000001 || x >= 300.0);
}

// ---- Setting-out files ----

void lee_replanteo_re0_est(const std::string& carpeta, int vanos, int divisiones,
                           replanteo_0& re0) {
  (void)carpeta;  // BaseObra already carries the project folder
  const int puntos = tab_puntos(vanos, divisiones);
  TArchivoTexto f;
  tab_abre_obra(f, ".RE0", kCabeceraRe0);
  f.salta_lineas(5);
  // Points 1, 2, N-1 and N; for a deck of fewer than four points they overlap.
  std::vector<punto_replanteo_0> p(static_cast<std::size_t>(puntos) + 1);
  // Just the end points and their neighbours are parsed; of 31 points, rows 1, 2, 30 and 31 are
  // read and the rest passed over.
  for (int j = 1; j <= puntos; ++j) {
    if (j > 2 && j < puntos - 1) {
      f.salta_linea();
      continue;
    }
    punto_replanteo_0& q = p[static_cast<std::size_t>(j)];
    q.numero = tab_lee<int>(f, kCabeceraRe0);
    tab_lee_reales(f, kCabeceraRe0,
                   {&q.PK, &q.x, &q.y, &q.valor_5, &q.cota_1, &q.cota_2, &q.cota_3});
    f.salta_linea();
  }
  tab_cierra(f, kCabeceraRe0);
  // min and max keep the neighbours inside the vector for a deck of one point; each then equals
  // its end point, and the zero PK difference gives slope 0.
  const auto& segundo = p[static_cast<std::size_t>(std::min(2, puntos))];
  const auto& penultimo = p[static_cast<std::size_t>(std::max(1, puntos - 1))];
  re0.inicio() = p[1];
  re0.final_() = p[static_cast<std::size_t>(puntos)];
  auto pendiente = [](double dz, double dpk) { return dpk != 0.0 ? dz / dpk : 0.0; };
  re0.inicio().pendiente = pendiente(segundo.cota_1 - p[1].cota_1, segundo.PK - p[1].PK);
  // Both differences go from the end back to its neighbour, so their signs cancel and the slope
  // keeps the sense of increasing PK: levels 9.9 at 98 and 10.0 at 100 give −0.1 / −2 = 0.05.
  re0.final_().pendiente = pendiente(penultimo.cota_1 - re0.final_().cota_1,
                                     penultimo.PK - re0.final_().PK);
}

void lee_replanteo_re1_est(const std::string& carpeta, int vanos, int divisiones,
                           replanteo_1& re1) {
  (void)carpeta;
  const int puntos = tab_puntos(vanos, divisiones);
  TArchivoTexto f;
  tab_abre_obra(f, ".RE1", kCabeceraRe1);
  for (int j = 1; j <= puntos; ++j) {
    if (j != 1 && j != puntos) {
      f.salta_linea();
      continue;
    }
    punto_replanteo_1& q = j == 1 ? re1.inicio() : re1.final_();
    q.numero = tab_lee<int>(f, kCabeceraRe1);
    tab_lee_reales(f, kCabeceraRe1, {&q.PK, &q.x, &q.y, &q.azimut, &q.orientacion, &q.valor_7});
    f.salta_linea();
    // "Esviaje", "Azimut" and "Orientación" of abutment 1 in Edit12 to Edit14, of abutment 2 in
    // Edit15 to Edit17.
    const int primera = j == 1 ? 12 : 15;
    tab_muestra_texto("Edit" + std::to_string(primera + 1), formatea_general(q.azimut));
    tab_muestra_texto("Edit" + std::to_string(primera + 2), formatea_general(q.orientacion));
    const std::string esviaje = texto_esviaje_est(q.azimut, q.orientacion);
    tab_muestra_texto("Edit" + std::to_string(primera), esviaje);
    // The record takes the skew from the displayed text, so it holds the rounded value and matches
    // the window.
    convierte_real(esviaje, q.esviaje);
    // With one point the loop runs once and fills the start alone, so the end gets a copy.
    if (puntos == 1) re1.final_() = q;
  }
  tab_cierra(f, kCabeceraRe1);
}

void lee_replanteo_re3_est(const std::string& carpeta, int vanos, int estribos,
                           const TablaFija<std::int32_t, 1, kMaxEstribos>& apoyos,
                           replanteo_3& re3) {
  (void)carpeta;
  // Rows 1 to 10 go back to defaults first, so a support missing from the file does not leave
  // levels of an earlier reading there.
  for (int a = 1; a <= 2; ++a)
    for (int r = 1; r <= 10; ++r) re3.estribo[a][r] = fila_replanteo_3{};
  TArchivoTexto f;
  tab_abre_obra(f, ".RE3", kCabeceraRe3);
  f.salta_lineas(5);
  const int n_estribos = std::min(estribos, kMaxEstribos);
  for (int a = 1; a <= n_estribos; ++a) {
    const int m = std::min<int>(apoyos[a], kMaxApoyosEstribo);
    fila_replanteo_3& r1 = re3.estribo[a][1];
    if (a == 1) {
      tab_lee_reales(f, kCabeceraRe3,
                     {&r1.PK, &r1.apoyo, &r1.numero_neopreno, &r1.ZNeopS, &r1.ZNMB, &r1.ZAP});
      f.salta_linea();
    } else {
      // The row of the last support; the piers' rows before it are passed over.
      while (!f.fin_archivo()) {
        const std::string linea = f.lee_linea();
        int n = 0;
        TCampos c;
        separa_campos_linea_planos(linea, ' ', n, c);
        // Supports are numbered from 1, so the last one is vanos + 1: 4 for a deck of 3 spans. Its
        // line is already consumed when found, so the six values are taken from the split text and
        // the stream stands at the next bearing's row.
        if (convierte_real_sistema(tab_campo(c, n, 2)) != vanos + 1) continue;
        double* const campos[] = {&r1.PK,     &r1.apoyo, &r1.numero_neopreno,
                                  &r1.ZNeopS, &r1.ZNMB,  &r1.ZAP};
        for (int i = 1; i <= 6; ++i) *campos[i - 1] = convierte_real_sistema(tab_campo(c, n, i));
        break;
      }
    }
    for (int r = 2; r <= m; ++r) {
      fila_replanteo_3& q = re3.estribo[a][r];
      // Further bearings have just four numbers on their line; PK and support come from the first
      // row.
      q.PK = r1.PK;
      q.apoyo = r1.apoyo;
      tab_lee_reales(f, kCabeceraRe3, {&q.numero_neopreno, &q.ZNeopS, &q.ZNMB, &q.ZAP});
      f.salta_linea();
    }
  }
  tab_cierra(f, kCabeceraRe3);
  muestra_datos_re3(re3, apoyos);
}

void interpreta_linea_re5_est(int k, int fila, const std::string& linea, A_pto& punto) {
  if (k == 1) punto.estribo = "1";
  if (k == 2) punto.estribo = "2";
  int n = 0;
  TCampos c;
  separa_campos_linea_planos(linea, ' ', n, c);
  // Row 1 has one more field in front: its values run from field 2 (b) to 9 (y), in the other rows
  // from 1 to 8.
  const int desde = fila == 1 ? 2 : 1;
  punto.b = tab_campo(c, n, desde);
  std::string* valores[] = {&punto.d, &punto.Pk, &punto.z_eje, &punto.per,
                            &punto.z_aleta, &punto.x, &punto.y};
  for (int i = 0; i < 7; ++i) {
    *valores[i] = tab_campo(c, n, desde + 1 + i);
    convierte_formato_dato(*valores[i], "dato en archivo re5");
  }
}

namespace {
// The ten characters that begin two before the first "." of the line less its first three.
std::string tab_longitud_re5(const std::string& linea) {
  // For example, "L13 12.3456789" loses its first three characters, the point is then at index 3,
  // and the ten characters from index 1 are "12.3456789". Without a point the result is empty.
  const std::string resto = linea.size() > 3 ? linea.substr(3) : std::string();
  const std::size_t p = resto.find('.');
  if (p == std::string::npos) return std::string();
  const std::size_t desde = p >= 2 ? p - 2 : 0;
  return resto.substr(desde, 10);
}
}  // namespace

void lee_replanteo_re5_est(const std::string& carpeta,
                           TablaFija<replanteo_5, 1, kMaxEstribos>& re5) {
  (void)carpeta;
  TArchivoTexto f;
  tab_abre_obra(f, ".RE5", kCabeceraRe5);
  f.salta_lineas(8);
  // The abutment text is handed from row to row, so entries after the second inherit the text of
  // the one before.
  std::string estribo_anterior = re5[1].puntos[1].estribo;
  // An abutment takes eight lines: four points, one skipped, two lengths and one skipped. End of
  // file is tested between abutments alone.
  for (int k = 1; k <= kMaxEstribos && !f.fin_archivo(); ++k) {
    T_A_pto& pt = re5[k].puntos;
    for (int fila = 1; fila <= 4; ++fila) {
      pt[fila].estribo = estribo_anterior;
      interpreta_linea_re5_est(k, fila, f.lee_linea(), pt[fila]);
      estribo_anterior = pt[fila].estribo;
    }
    f.salta_linea();
    const std::string l13 = tab_longitud_re5(f.lee_linea());
    // The first length belongs to rows 1 and 3, the second to rows 2 and 4.
    pt[1].longitud = l13;
    pt[3].longitud = l13;
    const std::string l24 = tab_longitud_re5(f.lee_linea());
    pt[2].longitud = l24;
    pt[4].longitud = l24;
    f.salta_linea();
  }
  tab_cierra(f, kCabeceraRe5);
  muestra_datos_re5(re5);
}

void muestra_datos_re5(const TablaFija<replanteo_5, 1, kMaxEstribos>& re5) {
  if (VentanaEstribos == nullptr) return;
  for (int k = 1; k <= 2; ++k) {
    for (int fila = 1; fila <= 4; ++fila) {
      const A_pto& p = re5[k].puntos[fila];
      const std::string* v[] = {&p.estribo, &p.b,      &p.d, &p.Pk, &p.z_eje,
                                &p.per,     &p.z_aleta, &p.x, &p.y,  &p.longitud};
      const int fila_rejilla = (k - 1) * 5 + fila;  // abutment 2 after an empty row
      for (int col = 1; col <= 10; ++col)
        VentanaEstribos->pon_celda("StringGrid10", col, fila_rejilla, *v[col - 1]);
    }
  }
}

void muestra_datos_re3(const replanteo_3& re3, const TablaFija<std::int32_t, 1, kMaxEstribos>& apoyos) {
  if (VentanaEstribos == nullptr) return;
  const int n1 = std::clamp<int>(apoyos[1], 0, kMaxApoyosEstribo);
  const int n2 = std::clamp<int>(apoyos[2], 0, kMaxApoyosEstribo);
  if (n1 == 0) return;
  int fila_rejilla = 0;
  for (int a = 1; a <= 2; ++a) {
    const std::string titulo = a == 1 ? "ESTRIBO 1" : "ESTRIBO 2";
    for (int r = 1; r <= (a == 1 ? n1 : n2); ++r) {
      const fila_replanteo_3& q = re3.estribo[a][r];
      // The row number runs on across the abutments: with 4 bearings at abutment 1, abutment 2
      // starts at row 5.
      ++fila_rejilla;
      VentanaEstribos->pon_celda("StringGrid11", 0, fila_rejilla, titulo);
      const double v[] = {q.PK, q.apoyo, q.numero_neopreno, q.ZNeopS, q.ZNMB, q.ZAP};
      for (int col = 1; col <= 6; ++col)
        VentanaEstribos->pon_celda("StringGrid11", col, fila_rejilla,
                                   formatea_general_sistema(v[col - 1]));
    }
  }
}

// Cuts the numbers by their decimals and not by blanks, so numbers that touch are still separated:
// "12.345678.900" gives "12.345" and then "678.900" when three decimals are cut. Once no point is
// left, the piece takes the remainder and later ones are empty.
replanteo_6 interpreta_linea_re6_est(const std::string& linea) {
  replanteo_6 r;
  const std::size_t e = linea.find('E');
  std::string resto;
  if (e != std::string::npos) {
    r.estribo = linea.substr(e, 3);
    resto = linea.substr(std::min(linea.size(), e + 3));
  } else {
    resto = linea;
  }
  // The piece up to `tras` characters after the next ".", the rest right after it.
  auto corta = [&resto](std::size_t tras) {
    const std::size_t p = resto.find('.');
    const std::size_t fin = p == std::string::npos ? resto.size()
                                                   : std::min(resto.size(), p + 1 + tras);
    std::string pieza = resto.substr(0, fin);
    resto.erase(0, fin);
    return pieza;
  };
  r.PK = corta(3);
  r.sobreespesor = corta(3);
  r.x = corta(3);
  r.y = corta(3);
  r.Az = corta(5);
  for (std::string* v : {&r.PK, &r.sobreespesor, &r.x, &r.y, &r.Az})
    convierte_formato_dato(*v, "dato en archivo re6");
  return r;
}

void lee_replanteo_re6_est(const std::string& carpeta, int vanos,
                           TablaFija<replanteo_6, 1, kMaxEstribos>& re6) {
  (void)carpeta;
  TArchivoTexto f;
  tab_abre_obra(f, ".RE6", kCabeceraRe6);
  f.salta_lineas(4);
  for (int j = 1; !f.fin_archivo(); ++j) {
    const std::string linea = f.lee_linea();
    if (j == 1) re6[1] = interpreta_linea_re6_est(linea);
    else if (j == vanos + 1) re6[2] = interpreta_linea_re6_est(linea);
  }
  tab_cierra(f, kCabeceraRe6);
  if (VentanaEstribos != nullptr) {
    for (int fila = 1; fila <= 2; ++fila) {
      const replanteo_6& r = re6[fila];
      const std::string* v[] = {&r.estribo, &r.PK, &r.sobreespesor, &r.x, &r.y, &r.Az};
      for (int col = 1; col <= 6; ++col)
        VentanaEstribos->pon_celda("StringGrid9", col, fila, *v[col - 1]);
    }
  }
}

namespace {
// An axis end takes three lines. The caller passes the first, which it may have read already to
// test for a blank; the other two are read here, so on return the stream stands after the third.
void tab_lee_extremo_A03(TArchivoTexto& f, const std::string& primera, extremo_A03& e) {
  int n = 0;
  TCampos c;
  separa_campos_linea_planos(primera, ' ', n, c);
  e.numero = convierte_entero_sistema(tab_campo(c, n, 1));
  for (int i = 1; i <= 4; ++i) e.linea_1[i] = convierte_real_sistema(tab_campo(c, n, i + 1));
  separa_campos_linea_planos(f.lee_linea(), ' ', n, c);
  for (int i = 1; i <= 3; ++i) e.linea_2[i] = convierte_real_sistema(tab_campo(c, n, i));
  separa_campos_linea_planos(f.lee_linea(), ' ', n, c);
  for (int i = 1; i <= 3; ++i) e.linea_3[i] = convierte_real_sistema(tab_campo(c, n, i));
  e.linea_3_1 = convierte_real_sistema(tab_campo(c, n, 1));
}

bool tab_en_blanco(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }
}  // namespace

void lee_replanteo_A03_est(const std::string& carpeta, int vanos, int divisiones,
                           replanteo_A03& a03) {
  (void)carpeta;
  const int puntos = tab_puntos(vanos, divisiones);
  TArchivoTexto f;
  tab_abre_obra(f, ".A03", kCabeceraA03);
  f.salta_lineas(18);
  // Each axis in the file overwrites the one before, so a03 ends up with the last axis.
  while (!f.fin_archivo()) {
    const std::string primera = f.lee_linea();
    // Blank lines at the end of the file hold no further axis.
    if (tab_en_blanco(primera) && f.fin_archivo()) break;
    tab_lee_extremo_A03(f, primera, a03.inicio);
    // Three lines per intermediate point: 31 points skip 3 · 29 = 87 lines.
    f.salta_lineas(3 * (puntos - 2));
    tab_lee_extremo_A03(f, f.lee_linea(), a03.final);
  }
  tab_cierra(f, kCabeceraA03);
}
