#include "drawings/decks/reinforcement/barras_longitudinales_despiece_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"

#include <cmath>
#include <cstddef>
#include <string_view>

#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// A bar longer than this (m) exceeds the stock length.
constexpr double kLongitudComercialBld = 12.0;
// Two covers (m), taken off the cantilever tip thickness, the bottom width and the web sides.
constexpr double kDosRecubrimientosBld = 0.1;
// The hook of the central zone's bars (m).
constexpr double kPatillaCentralBld = 0.15;
// The bar stops this short of the deck end (m), inside the bearing seat.
constexpr double kRetranqueoExtremoBld = 0.05;
// Slack of the hook check against the binary form of decimal lengths.
constexpr double kHolguraPatillaBld = 1e-9;

// The integer at the start of `s`: blanks skipped, then the digits up to the first non-digit (0
// without any). Descriptions are read this way, as far as they go.
int entero_inicial_bld(std::string_view s) {
  std::size_t k = 0;
  while (k < s.size() && s[k] == ' ') ++k;
  bool negativo = false;
  if (k < s.size() && (s[k] == '-' || s[k] == '+')) negativo = s[k++] == '-';
  long long v = 0;
  for (; k < s.size() && s[k] >= '0' && s[k] <= '9'; ++k) {
    if (v < 1000000000LL) v = v * 10 + (s[k] - '0');
  }
  return static_cast<int>(negativo ? -v : v);
}

// Converts the texts of one group of a two-group description, telling a failure in a box.
void convierte_grupo_bld(const std::string& texto_diametro, const std::string& texto_separacion,
                         double& separacion, int& diametro, const std::string& grupo) {
  bool ok = true;
  lee_entero_flag(texto_diametro, diametro, ok);
  if (!ok) muestra_mensaje("Error Convirtiendo diámetro " + grupo);
  lee_real_flag(texto_separacion, separacion, ok);
  if (!ok) muestra_mensaje("Error Convirtiendo separación " + grupo);
}

double redondeada_bld(double x) {
  redondea_a_centesimas(x);
  return x;
}

// How one family counts its bars across the zone: N = multiplo * (nint(ancho * factor / s) + 1),
// the first group with its own width and factor when they differ from the second's.
struct AnchosFamiliaBld {
  double ancho1, factor1;
  double ancho2, factor2;
  int multiplo = 1;
};

struct TiposFamiliaBld {
  int primero, medio, ultimo;
};

int cuenta_barras_bld(double ancho, double factor, double separacion, int multiplo) {
  return multiplo * (static_cast<int>(redondea_cuenta_barras(ancho * factor / separacion)) + 1);
}

void escribe_real_bld(std::string& linea, double x) { linea += " " + formatea_fijo(x, 2); }
void escribe_entero_bld(std::string& linea, long long n) { linea += " " + std::to_string(n); }

void memo_longitud_comercial_bld(double marca) {
  escribe_mensaje_menu("la barra " + formatea_general(marca) + " sobrepasa la longitud de 12mts.");
}

// The steps every longitudinal family shares: one pair of lines of the bar file per run.
void genera_familia_bld(const Reg_ListaBarras& lista, TArchivoTexto& f, const std::string& cara,
                        double entrega, ValoresForma& v, double patilla,
                        const AnchosFamiliaBld& anchos, const TiposFamiliaBld& tipos) {
  const int n = entero_inicial_bld(lista[1]);
  v[2] = redondeada_bld(patilla);
  for (int i = 2; i <= n + 1; ++i) {
    const std::string& e = lista[i];
    std::string texto_d, texto_s;
    double s_leida = 0.0;
    int d_leido = 0;
    separa_diametro_separacion_1(e, texto_d, texto_s, s_leida, d_leido);
    const double s1 = real_inicial_lista(texto_s);
    int d1 = entero_inicial_bld(texto_d);
    separa_diametro_separacion_2(e, texto_d, texto_s, s_leida, d_leido);
    const int d2 = entero_inicial_bld(texto_d);
    const double s2 = real_inicial_lista(texto_s);

    int tipo = tipos.medio;
    if (i == 2) tipo = tipos.primero;
    if (i == n + 1) tipo = tipos.ultimo;
    const bool extremo = i == 2 || i == n + 1;

    const int coma = posicion(",", e);
    const std::string texto_marca = coma > 0 ? copia(e, 1, coma - 1) : e;
    const double marca = real_inicial_lista(texto_marca);
    std::string r = coma > 0 ? copia_desde(e, coma + 1) : "";
    const int a = posicion("a", r);
    d1 = entero_inicial_bld(copia(r, a - 2, a > 2 ? 2 : a - 1));
    r = copia_desde(r, a + 1);
    const double a1 = obten_anclaje_tablero(d1, cara);
    const int coma2 = posicion(",", r);
    r = coma2 > 0 ? copia_desde(r, coma2 + 1) : "";
    const double a2 = d2 > 0 ? obten_anclaje_tablero(d2, cara) : 0.0;
    v[1] = redondeada_bld(real_inicial_lista(r));

    // A spacing that reads as nothing cannot give a count: the run is told and left out rather
    // than dividing by zero.
    if (s1 <= 0.0 || s2 < 0.0) {
      escribe_mensaje_menu("la barra " + formatea_general(marca) + " sin separación válida en \"" +
                           e + "\"");
      continue;
    }
    const int n1 = cuenta_barras_bld(anchos.ancho1, anchos.factor1, s1, anchos.multiplo);
    const int n2 = s2 > 0.0 ? cuenta_barras_bld(anchos.ancho2, anchos.factor2, s2, anchos.multiplo)
                            : 0;

    double l1 = 0.0, l2 = 0.0;
    if (extremo) {
      v[1] = redondeada_bld(v[1] + (entrega - kRetranqueoExtremoBld));
      comprueba_patilla_minima(d1, v[2], texto_marca);
      l1 = v[2] + v[1] + a1;
      if (d2 > 0) l2 = v[2] + v[1] + a2;
    } else {
      l1 = 2.0 * a1 + v[1];
      if (d2 > 0) l2 = 2.0 * a2 + v[1];
    }
    if (l1 > kLongitudComercialBld) memo_longitud_comercial_bld(marca);
    if (l2 > kLongitudComercialBld) memo_longitud_comercial_bld(marca);

    // The second group keeps the length computed with its own anchorage.
    std::string linea = std::to_string(redondea_par(marca));
    escribe_entero_bld(linea, n1);
    escribe_entero_bld(linea, d1);
    escribe_real_bld(linea, l1);
    escribe_real_bld(linea, n1 * l1);
    escribe_entero_bld(linea, tipo);
    escribe_real_bld(linea, a1);
    escribe_entero_bld(linea, 2);
    escribe_entero_bld(linea, n2);
    escribe_entero_bld(linea, d2);
    escribe_real_bld(linea, l2);
    escribe_real_bld(linea, n2 * l2);
    escribe_real_bld(linea, a2);
    f.escribe_linea(linea);
    f.escribe_linea(formatea_fijo(v[1], 2) + " " + formatea_fijo(v[2], 2));
  }
}

// The tip thickness of the cantilevers less two covers: the hook of the cantilever and web bars.
double patilla_voladizo_bld(const TContornoSeccion& y) {
  return std::fabs(y[1] - y[10]) - kDosRecubrimientosBld;
}

AnchosFamiliaBld mismo_ancho_bld(double ancho, double c) { return {ancho, c, ancho, c, 1}; }

// The minimum hook of a diameter (m).
double patilla_minima_bld(int diametro) {
  return diametro >= 20 ? 8.5 * diametro / 1000.0 : 7.0 * diametro / 1000.0;
}

}  // namespace

void separa_diametro_separacion_1(const std::string& entrada, std::string& texto_diametro,
                                  std::string& texto_separacion, double& separacion,
                                  int& diametro) {
  const int mas = posicion("+", entrada);
  if (mas > 0) {
    texto_diametro = copia(entrada, mas - 7, 2);
    texto_separacion = copia(entrada, mas - 4, 4);
    convierte_grupo_bld(texto_diametro, texto_separacion, separacion, diametro, "1");
    return;
  }
  const int coma = posicion(",", entrada);
  texto_diametro = copia(entrada, coma + 2, 2);
  if (texto_diametro == "Cí") texto_diametro = copia(entrada, posicion("C", entrada) + 2, 2);
  const int a = posicion("a", entrada);
  texto_separacion = a > 0 ? copia(entrada, a + 1, 4) : "";
}

void separa_diametro_separacion_2(const std::string& entrada, std::string& texto_diametro,
                                  std::string& texto_separacion, double& separacion,
                                  int& diametro) {
  const int mas = posicion("+", entrada);
  if (mas == 0) {
    texto_diametro = "0";
    texto_separacion = "0";
    diametro = 0;
    separacion = 0.0;
    return;
  }
  texto_diametro = copia(entrada, mas + 2, 2);
  const std::string resto = copia(entrada, mas + 1, 40);
  const int a = posicion("a", resto);
  texto_separacion = a > 0 ? copia(resto, a + 1, 4) : "";
  convierte_grupo_bld(texto_diametro, texto_separacion, separacion, diametro, "2");
}

void comprueba_patilla_minima(int diametro, double patilla, const std::string& nombre) {
  const double minima = patilla_minima_bld(diametro);
  if (patilla < minima - kHolguraPatillaBld) {
    escribe_mensaje_menu("la barra " + nombre + "Necesita una patilla mínima de :" +
                         formatea_general(minima));
  }
}

void genera_longitudinal_voladizo_izq_sup(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                          const TContornoSeccion& y, double c, TArchivoTexto& f,
                                          const std::string& cara, double entrega, ValoresForma& v,
                                          int tipologia_puente) {
  const double factor = tipologia_puente != 0 ? 1.0 : c;
  genera_familia_bld(lista, f, cara, entrega, v, patilla_voladizo_bld(y),
                     mismo_ancho_bld(std::fabs(x[9] - x[1]), factor), {4, 3, 5});
}

void genera_longitudinal_voladizo_der_sup(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                          const TContornoSeccion& y, double c, TArchivoTexto& f,
                                          const std::string& cara, double entrega,
                                          ValoresForma& v) {
  genera_familia_bld(lista, f, cara, entrega, v, patilla_voladizo_bld(y),
                     mismo_ancho_bld(std::fabs(x[2] - x[4]), c), {4, 3, 5});
}

void genera_longitudinal_voladizo_izq_inf(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                          const TContornoSeccion& y, double c, TArchivoTexto& f,
                                          const std::string& cara, double entrega,
                                          ValoresForma& v) {
  genera_familia_bld(lista, f, cara, entrega, v, patilla_voladizo_bld(y),
                     mismo_ancho_bld(std::fabs(x[9] - x[10]), c), {1, 3, 2});
}

void genera_longitudinal_voladizo_der_inf(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                          const TContornoSeccion& y, double c, TArchivoTexto& f,
                                          const std::string& cara, double entrega,
                                          ValoresForma& v) {
  genera_familia_bld(lista, f, cara, entrega, v, patilla_voladizo_bld(y),
                     mismo_ancho_bld(std::fabs(x[3] - x[4]), c), {1, 3, 2});
}

void genera_longitudinal_central_sup(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                     const TContornoSeccion&, double c, TArchivoTexto& f,
                                     const std::string& cara, double entrega, ValoresForma& v) {
  genera_familia_bld(lista, f, cara, entrega, v, kPatillaCentralBld,
                     mismo_ancho_bld(std::fabs(x[4] - x[9]), c), {4, 3, 5});
}

void genera_longitudinal_central_inf(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                     const TContornoSeccion&, double c, TArchivoTexto& f,
                                     const std::string& cara, double entrega, ValoresForma& v,
                                     int tipologia_puente) {
  AnchosFamiliaBld anchos = mismo_ancho_bld(std::fabs(x[6] - x[7]) - kDosRecubrimientosBld, c);
  if (tipologia_puente != 0) {
    // The first group lies between the web feet, without the skew factor.
    anchos.ancho1 = std::fabs(x[8] - x[5]) - kDosRecubrimientosBld;
    anchos.factor1 = 1.0;
  }
  genera_familia_bld(lista, f, cara, entrega, v, kPatillaCentralBld, anchos, {1, 3, 2});
}

void genera_longitudinal_torsion_lateral(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                         const TContornoSeccion& y, double c, TArchivoTexto& f,
                                         const std::string& cara, double entrega, ValoresForma& v) {
  double s1 = std::hypot(x[5] - x[6], y[5] - y[6]);
  if (s1 != 0.0) s1 -= kDosRecubrimientosBld;
  double s2 = std::hypot(x[4] - x[5], y[4] - y[5]);
  if (s2 != 0.0) s2 -= kDosRecubrimientosBld;
  AnchosFamiliaBld anchos = mismo_ancho_bld(std::fabs(s1 + s2), c);
  anchos.multiplo = 2;  // both lateral faces
  genera_familia_bld(lista, f, cara, entrega, v, patilla_voladizo_bld(y), anchos, {1, 3, 2});
}
