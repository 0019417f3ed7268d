#include "drawings/decks/reinforcement/barras_transversales_despiece_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"

#include <cmath>
#include <string>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/decks/reinforcement/barras_longitudinales_despiece_tablero.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Bars longer than this (m) exceed the stock length.
constexpr double kLongitudComercialBtd = 12.0;

// Nearest integer, halves to the even one; 0 for a value that is not finite (a zero spacing).
int nint_btd(double x) {
  if (!std::isfinite(x)) return 0;
  return static_cast<int>(std::nearbyint(x));
}

// Spaces of s in a length lz, halves to the even count (redondea_cuenta_barras); 0 for a quotient
// that is not finite.
int espacios_btd(double lz, double s) {
  const double q = lz / s;
  return std::isfinite(q) ? static_cast<int>(redondea_cuenta_barras(q)) : 0;
}

// Bars at spacing s along a stretch of length lz: both ends included.
int cuenta_separacion_btd(double lz, double s) { return s > 0.0 ? espacios_btd(lz, s) + 1 : 0; }

double centesima_btd(double x) {
  redondea_a_centesimas(x);
  return x;
}

// One bar group of the stretch's typology, read from bar-list line grupo + 1.
struct GrupoBtd {
  std::string entrada;
  bool vacio = true;
  double marca = 0.0;
  int d1 = 0;
  int d2 = 0;
  double s1 = 0.0;
  double s2 = 0.0;
  bool sin_separacion = false;  // "kídd": k bars, no spacing
  int k = 0;
  double lz = 0.0;
};

// Reads the group; `admite_sin_separacion` for the generators that accept "kídd". An empty line
// counts as an empty group, like one starting with "0".
GrupoBtd lee_grupo_btd(const Reg_ListaBarras& lista, int grupo, bool admite_sin_separacion) {
  GrupoBtd g;
  g.entrada = lista[grupo + 1];
  const std::string primero = caracter(g.entrada, 1);
  g.vacio = primero.empty() || primero == "0";
  if (g.vacio) return g;

  std::string texto_d, texto_s;
  separa_diametro_separacion_1(g.entrada, texto_d, texto_s, g.s1, g.d1);
  g.s1 = real_inicial_lista(texto_s);
  g.d1 = entero_inicial_lista(texto_d);
  separa_diametro_separacion_2(g.entrada, texto_d, texto_s, g.s2, g.d2);
  g.s2 = real_inicial_lista(texto_s);
  g.d2 = entero_inicial_lista(texto_d);

  const int coma = posicion(",", g.entrada);
  g.marca = real_inicial_lista(copia(g.entrada, 1, coma - 1));
  std::string resto = copia_desde(g.entrada, coma + 1);
  const int a = posicion("a", resto);
  const int signo_d = posicion("í", resto);
  if (a > 0) {
    // The diameter is the two digits after the diameter sign; the two characters before the "a"
    // only when there is no sign (a list line may hold "í16,a0.20": a separator before the "a").
    g.d1 = signo_d > 0 && signo_d < a ? entero_inicial_lista(copia(resto, signo_d + 1, 2))
                                      : entero_inicial_lista(copia(resto, a - 2, 2));
    resto = copia_desde(resto, a + 1);
  } else if (admite_sin_separacion) {
    const int signo = posicion("í", resto);
    g.d1 = entero_inicial_lista(copia(resto, signo + 1, 2));
    g.s1 = 0.0;
    g.k = entero_inicial_lista(copia(resto, 1, std::min(signo - 1, 15)));
    g.sin_separacion = true;
  }
  const int coma_lz = posicion(",", resto);
  g.lz = real_inicial_lista(copia(copia_desde(resto, coma_lz + 1), 1, 10));
  return g;
}

double anclaje_btd(int diametro, const std::string& cara) {
  return diametro > 0 ? obten_anclaje_tablero(diametro, cara) : 0.0;
}

void aviso_longitud_btd(const GrupoBtd& g, double l) {
  if (l > kLongitudComercialBtd) {
    escribe_mensaje_menu("la barra " + formatea_general(g.marca) +
                         " sobrepasa la longitud de 12mts.");
  }
}

// The bar's two lines in despiece.txt.
struct BarraBtd {
  int n1 = 0;
  double l1 = 0.0;
  int tipo = 0;
  double a1 = 0.0;
  int valores = 0;
  int n2 = 0;
  int d2 = 0;
  double l2 = 0.0;
  double a2 = 0.0;
};

// Refuses a bar whose shape cannot be computed: the memo names the mark and the reason.
void rechaza_barra_btd(const GrupoBtd& g, const std::string& motivo) {
  escribe_mensaje_menu("la barra " + formatea_general(g.marca) + " no se despieza: " + motivo);
}

// Lengths and shape values beyond this (m) come from a degenerate outline, not from a deck.
constexpr double kLargoMaximoBtd = 1000.0;

bool valor_valido_btd(double x) { return std::isfinite(x) && std::fabs(x) <= kLargoMaximoBtd; }

void escribe_barra_btd(TArchivoTexto& f, const GrupoBtd& g, const BarraBtd& b,
                       const ValoresForma& v) {
  // Never a non-finite or absurd figure in despiece.txt: the bar is left out, the rest goes on.
  bool valida = valor_valido_btd(b.l1) && valor_valido_btd(b.l2) && valor_valido_btd(b.a1) &&
                valor_valido_btd(b.a2);
  for (int i = 1; i <= b.valores; ++i) valida = valida && valor_valido_btd(v[i]);
  if (!valida) {
    rechaza_barra_btd(g, "longitud no válida");
    return;
  }
  auto r2 = [](double x) { return formatea_fijo(x, 2); };
  // A bar is cut to the centimetre: the total is the quantity times the length written, so that a
  // schedule row reads quantity x length = total and the quantity file agrees with it.
  // (To the nearest centimetre, the length the line has always shown.)
  const double l1 = std::round(b.l1 * 100.0) / 100.0;
  const double l2 = std::round(b.l2 * 100.0) / 100.0;
  f.escribe_linea(std::to_string(nint_btd(g.marca)) + " " + std::to_string(b.n1) + " " +
                  std::to_string(g.d1) + " " + r2(l1) + " " + r2(b.n1 * l1) + " " +
                  std::to_string(b.tipo) + " " + r2(b.a1) + " " + std::to_string(b.valores) + " " +
                  std::to_string(b.n2) + " " + std::to_string(b.d2) + " " + r2(l2) + " " +
                  r2(b.n2 * l2) + " " + r2(b.a2));
  std::string valores;
  for (int i = 1; i <= b.valores; ++i) valores += (i > 1 ? " " : "") + r2(v[i]);
  f.escribe_linea(valores);
}

// Counts of the groups that take "kídd" (k bars per stretch, r stretches) or a spacing.
void cuentas_simples_btd(const GrupoBtd& g, int repeticiones, BarraBtd& b) {
  if (g.sin_separacion) {
    b.n1 = g.k * repeticiones;
    b.n2 = 0;
  } else {
    b.n1 = cuenta_separacion_btd(g.lz, g.s1);
    b.n2 = cuenta_separacion_btd(g.lz, g.s2);
  }
}

// Top bars of the cantilevers: type 4 over both, type 5 over one.
void genera_voladizo_superior_btd(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                  const TContornoSeccion& y, int grupo, const std::string& cara,
                                  TArchivoTexto& f, ValoresForma& v, int tipologia_puente,
                                  int repeticiones, bool ambos) {
  if (tipologia_puente != 0) {
    v[1] = ambos ? std::fabs(x[8] - x[10]) : std::fabs(x[5] - x[3]);
  } else {
    v[1] = std::fabs(x[7] - x[1]) - 0.05;
  }
  v[2] = std::fabs(y[1] - y[10]) - 0.1;
  v[1] = centesima_btd(v[1]);
  v[2] = centesima_btd(v[2]);

  const GrupoBtd g = lee_grupo_btd(lista, grupo, true);
  if (g.vacio) return;
  BarraBtd b;
  b.tipo = ambos ? 4 : 5;
  b.valores = 2;
  b.d2 = g.d2;
  b.a1 = anclaje_btd(g.d1, cara);
  b.a2 = anclaje_btd(g.d2, cara);
  cuentas_simples_btd(g, repeticiones, b);
  if (ambos && tipologia_puente == 0) {
    // Both cantilevers: twice the bars of one.
    b.n1 *= 2;
    b.n2 *= 2;
  } else if (ambos) {
    b.n2 = 0;
  }
  b.l1 = v[1] + v[2] + b.a1;
  b.l2 = g.d2 > 0 ? v[1] + v[2] + b.a2 : 0.0;
  aviso_longitud_btd(g, b.l1);
  aviso_longitud_btd(g, b.l2);
  escribe_barra_btd(f, g, b, v);
}

// Bottom bars of one cantilever; `izquierdo` picks the left one, else its mirror on the right.
void genera_voladizo_inferior_btd(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                  const TContornoSeccion& y, int grupo, const std::string& cara,
                                  TArchivoTexto& f, ValoresForma& v, int tipologia_puente,
                                  bool izquierdo) {
  const bool tipologia = tipologia_puente != 0;
  // Outline points of the side: tip, root, web top, bottom corner.
  const int punta = izquierdo ? 10 : 3;
  const int raiz = izquierdo ? 9 : 4;
  const int alma = izquierdo ? 8 : 5;
  const int esquina = izquierdo ? 7 : 6;
  v[1] = std::hypot(x[punta] - x[raiz], y[punta] - y[raiz]) - 0.05;
  v[2] = std::fabs(y[1] - y[10]) - 0.1;
  v[3] = tipologia ? std::fabs(y[raiz] - y[alma]) : std::fabs(y[punta] - y[raiz]);
  if (tipologia) {
    v[4] = std::hypot(x[esquina] - x[alma], y[esquina] - y[alma]);
    v[5] = std::fabs(y[punta] - y[raiz]);
    v[6] = std::fabs(y[esquina] - y[alma]);
  }
  const int ultimo = tipologia ? 6 : 3;
  for (int i = 1; i <= ultimo; ++i) v[i] = centesima_btd(v[i]);

  const GrupoBtd g = lee_grupo_btd(lista, grupo, false);
  if (g.vacio) return;
  BarraBtd b;
  if (tipologia) {
    b.tipo = izquierdo ? 6 : 8;
  } else {
    b.tipo = v[3] != 0.0 ? (izquierdo ? 20 : 21) : (izquierdo ? 1 : 2);
  }
  b.valores = tipologia ? (izquierdo ? 5 : 6) : 3;
  b.d2 = g.d2;
  b.a1 = anclaje_btd(g.d1, cara);
  b.a2 = anclaje_btd(g.d2, cara);
  // Both sides of the deck, but one row only on the left with the typology switch set.
  const int lados = (tipologia && izquierdo) ? 1 : 2;
  b.n1 = lados * cuenta_separacion_btd(g.lz, g.s1);
  b.n2 = lados * cuenta_separacion_btd(g.lz, g.s2);
  // The second group has the first group's shape, with its own anchorage.
  const double tramo = tipologia ? v[1] + v[2] + v[3] + v[4] : v[1] + v[2];
  b.l1 = tramo + b.a1;
  b.l2 = g.d2 > 0 ? tramo + b.a2 : 0.0;
  aviso_longitud_btd(g, b.l1);
  aviso_longitud_btd(g, b.l2);
  escribe_barra_btd(f, g, b, v);
}

}  // namespace

void genera_transversal_voladizos_sup(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                      const TContornoSeccion& y, int grupo,
                                      const std::string& cara, TArchivoTexto& f, ValoresForma& v,
                                      int tipologia_puente, int repeticiones) {
  genera_voladizo_superior_btd(lista, x, y, grupo, cara, f, v, tipologia_puente, repeticiones,
                               true);
}

void genera_transversal_voladizo_sup(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                     const TContornoSeccion& y, int grupo,
                                     const std::string& cara, TArchivoTexto& f, ValoresForma& v,
                                     int tipologia_puente, int repeticiones) {
  genera_voladizo_superior_btd(lista, x, y, grupo, cara, f, v, tipologia_puente, repeticiones,
                               false);
}

void genera_transversal_voladizo_izq_inf(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                         const TContornoSeccion& y, int grupo,
                                         const std::string& cara, TArchivoTexto& f,
                                         ValoresForma& v, int tipologia_puente) {
  genera_voladizo_inferior_btd(lista, x, y, grupo, cara, f, v, tipologia_puente, true);
}

void genera_transversal_voladizo_der_inf(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                         const TContornoSeccion& y, int grupo,
                                         const std::string& cara, TArchivoTexto& f,
                                         ValoresForma& v, int tipologia_puente) {
  genera_voladizo_inferior_btd(lista, x, y, grupo, cara, f, v, tipologia_puente, false);
}

void genera_transversal_central_sup(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                    const TContornoSeccion& y, int grupo, const std::string& cara,
                                    TArchivoTexto& f, ValoresForma& v, int tipologia_puente,
                                    int repeticiones, bool voladizos_sup) {
  BarraBtd b;
  if (!voladizos_sup) {
    // No cantilever top bars: the bar runs over the whole top with a hook down at each tip.
    v[1] = std::fabs(x[2] - x[1]) - 0.1;
    v[2] = std::fabs(y[1] - y[10]) - 0.1;
    b.tipo = 25;
  } else if (tipologia_puente != 0) {
    v[1] = std::fabs(x[5] - x[8]);
    v[2] = 0.0;
    b.tipo = 0;
  } else {
    v[1] = std::fabs(x[4] - x[9]);
    v[2] = 0.0;
    b.tipo = 3;
  }
  const double ancho = v[1];
  v[1] = centesima_btd(v[1]);
  v[2] = centesima_btd(v[2]);

  const GrupoBtd g = lee_grupo_btd(lista, grupo, true);
  if (g.vacio) return;
  b.valores = 2;
  b.d2 = g.d2;
  b.a1 = voladizos_sup ? anclaje_btd(g.d1, cara) : 0.0;
  b.a2 = voladizos_sup ? anclaje_btd(g.d2, cara) : 0.0;
  const bool partida = ancho > kLongitudComercialBtd;
  if (partida) v[1] = v[1] / 2.0;
  cuentas_simples_btd(g, repeticiones, b);
  // Each end: the anchorage, or the hook when there is none.
  const double extremo1 = b.a1 == 0.0 ? v[2] : b.a1;
  const double extremo2 = b.a2 == 0.0 ? v[2] : b.a2;
  if (partida) {
    // Two halves, each with one end and the lap at the middle.
    b.n1 *= 2;
    b.l1 = extremo1 + v[1] + obten_anclaje_tablero(g.d1, cara);
  } else {
    b.l1 = 2.0 * extremo1 + v[1];
  }
  if (g.d2 > 0) {
    if (partida) {
      b.n2 *= 2;
      b.l2 = extremo2 + v[1] + obten_anclaje_tablero(g.d2, cara);
    } else {
      b.l2 = 2.0 * extremo2 + v[1];
    }
  }
  // A width of exactly 12 m is taken as the stock length itself.
  if (ancho != kLongitudComercialBtd) {
    aviso_longitud_btd(g, b.l1);
    aviso_longitud_btd(g, b.l2);
  }
  escribe_barra_btd(f, g, b, v);
}

void genera_transversal_inferior(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                                 const TContornoSeccion& y, int grupo, const std::string& cara,
                                 TArchivoTexto& f, ValoresForma& v, int tipologia_puente,
                                 int repeticiones, int clase) {
  const GrupoBtd g = lee_grupo_btd(lista, grupo, true);
  if (g.vacio) return;
  BarraBtd b;
  b.d2 = g.d2;
  b.a1 = anclaje_btd(g.d1, cara);
  b.a2 = anclaje_btd(g.d2, cara);
  cuentas_simples_btd(g, repeticiones, b);

  if (tipologia_puente != 0) {
    // A straight bar across the bottom with an anchorage at each end.
    v[1] = centesima_btd(std::fabs(x[7] - x[6]));
    b.tipo = 3;
    b.valores = 1;
    b.l1 = 2.0 * b.a1 + v[1];
    b.l2 = g.d2 > 0 ? 2.0 * b.a2 + v[1] : 0.0;
    aviso_longitud_btd(g, b.l1);
    aviso_longitud_btd(g, b.l2);
    escribe_barra_btd(f, g, b, v);
    return;
  }

  if (clase < 3 || clase > 6) {
    escribe_mensaje_menu("Clase de sección " + std::to_string(clase) + " sin forma para la barra " +
                         formatea_general(g.marca));
    return;
  }
  const double voladizo = std::fabs(x[3] - x[4]);
  const bool alcanza = voladizo >= b.a1;  // the right cantilever holds the anchorage
  const double fondo = std::fabs(x[6] - x[7]) - 0.1;
  v[2] = centesima_btd(fondo);
  if (clase == 3 && alcanza && std::fabs(y[4] - y[6]) < 1e-9) {
    rechaza_barra_btd(g, "altura nula entre los puntos 4 y 6 de la sección");
    return;
  }
  switch (clase) {
    case 3:
      b.tipo = alcanza ? 18 : 24;
      v[4] = alcanza ? std::fabs(x[4] - x[6]) * (std::fabs(y[2] - y[6]) - 0.1) /
                           std::fabs(y[4] - y[6])
                     : std::fabs(x[5] - x[6]);
      v[5] = std::fabs(y[2] - y[5]) - 0.1;
      break;
    case 4:
      b.tipo = alcanza ? 22 : 23;
      v[4] = std::fabs(y[6] - y[2]) - 0.1;
      v[5] = 0.0;
      break;
    case 5:
      b.tipo = 31;
      v[4] = std::fabs(x[5] - x[6]) - 0.1;
      v[5] = std::fabs(y[5] - y[6]) - 0.1;
      break;
    default:
      b.tipo = 30;
      v[4] = std::fabs(y[5] - y[6]) - 0.1;
      v[5] = 0.0;
      break;
  }
  v[4] = centesima_btd(v[4]);
  v[5] = centesima_btd(v[5]);
  v[1] = b.a1;
  v[3] = b.a1;
  const double lap_inf = clase >= 5 ? obten_anclaje_tablero(g.d1, "INF") : 0.0;
  if (clase == 5) {
    const double theta = std::atan2(v[5], v[4]);
    v[4] += std::sin(theta) * lap_inf;
    v[5] += std::cos(theta) * lap_inf;
  } else if (clase == 6) {
    v[4] += lap_inf;
  }
  b.valores = 5;
  const double pata = std::hypot(v[4], v[5]);  // the sloped leg
  const double fondo_red = v[2];

  // The whole bar with the anchorage `anc` at both top ends.
  auto largo_entero = [&](double anc) {
    if (clase == 5) return 2.0 * pata + fondo_red;
    if (clase == 6) return 2.0 * v[4] + fondo_red;
    return 2.0 * pata + fondo_red + 2.0 * anc;
  };
  // Half a bar: one web leg, half the bottom and the lap `lap` at the middle.
  auto medio_fondo = [&](double lap) {
    return clase >= 5 ? centesima_btd(fondo_red / 2.0 + lap) : centesima_btd(fondo / 2.0 + lap);
  };
  auto largo_mitad = [&](double anc, double lap) {
    if (clase == 5) return pata + medio_fondo(lap);
    if (clase == 6) return v[4] + medio_fondo(lap);
    return anc + medio_fondo(lap) + pata;
  };

  b.l1 = largo_entero(b.a1);
  if (g.d2 > 0) b.l2 = largo_entero(b.a2);
  const bool partida2 = g.d2 > 0 && b.l2 > kLongitudComercialBtd;
  if (partida2) {
    b.n2 *= 2;
    b.l2 = largo_mitad(b.a2, obten_anclaje_tablero(g.d2, "INF"));
  }
  if (b.l1 > kLongitudComercialBtd) {
    const double lap = obten_anclaje_tablero(g.d1, "INF");
    const double mitad = medio_fondo(lap);
    b.n1 *= 2;
    b.l1 = largo_mitad(b.a1, lap);
    if (clase == 3) {
      b.tipo = alcanza ? 28 : 27;
      v[2] = mitad;
      v[3] = 0.0;
      v[4] = centesima_btd(alcanza ? std::fabs(x[4] - x[6]) : std::fabs(x[5] - x[6]));
      v[5] = centesima_btd(std::fabs(y[2] - y[5]) - 0.1);
    } else if (clase == 4 && !alcanza) {
      b.tipo = 19;
      v[2] = centesima_btd(std::fabs(y[2] - y[5]) - 0.1);
      v[3] = mitad;
      v[4] = 0.0;
      v[5] = 0.0;
    } else if (clase == 4) {
      b.tipo = 29;
      v[2] = mitad;
      v[4] = centesima_btd(std::fabs(y[6] - y[2]) - 0.1);
      v[5] = 0.0;
    } else {
      b.tipo = clase == 5 ? 33 : 32;
      v[2] = mitad;
    }
  }
  aviso_longitud_btd(g, b.l1);
  aviso_longitud_btd(g, b.l2);
  escribe_barra_btd(f, g, b, v);
}

void genera_transversal_almas(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                              const TContornoSeccion& y, int grupo, const std::string& cara,
                              TArchivoTexto& f, ValoresForma& v, int repeticiones,
                              [[maybe_unused]] int clase) {
  v[2] = 0.0;
  v[4] = centesima_btd(std::fabs(x[4] - x[5]) - 0.1);
  v[5] = centesima_btd(std::fabs(y[4] - y[5]) - 0.1);
  const GrupoBtd g = lee_grupo_btd(lista, grupo, true);
  if (g.vacio) return;
  BarraBtd b;
  b.tipo = 34;
  b.valores = 5;
  b.d2 = g.d2;
  b.a1 = anclaje_btd(g.d1, cara);
  b.a2 = anclaje_btd(g.d2, "INF");
  // The web side carried up to the top slab, plus the anchorage along its slope.
  const double anclaje = obten_anclaje_tablero(g.d1, "INF");
  const double theta = std::atan2(v[5], v[4]);
  const double h = std::fabs(y[2] - y[4]) - 0.05;
  // A web side without height (or sloping the wrong way) has no bar to place along it.
  if (!(v[5] > 0.0) || std::fabs(std::tan(theta)) < 1e-9) {
    rechaza_barra_btd(g, "alma sin altura en la sección");
    return;
  }
  const double e = h / std::tan(theta);
  const double gg = std::hypot(e, h);
  v[4] = v[4] + std::sin(theta) * gg + std::cos(theta) * anclaje;
  v[5] = v[5] + std::cos(theta) * gg + std::sin(theta) * anclaje;
  cuentas_simples_btd(g, repeticiones, b);
  b.l1 = 2.0 * (v[1] + std::hypot(v[4], v[5]));
  b.l2 = g.d2 > 0 ? b.l1 : 0.0;
  aviso_longitud_btd(g, b.l1);
  aviso_longitud_btd(g, b.l2);
  escribe_barra_btd(f, g, b, v);
}

namespace {

// The stirrup shape: depth less two covers, the width left in v[2], the closing overlap.
void valores_cerco_btd(const TContornoSeccion& y, ValoresForma& v) {
  v[1] = centesima_btd(std::fabs(y[1] - y[6]) - 0.1);
  v[2] = centesima_btd(v[2]);
  v[3] = centesima_btd(0.1);
}

// Stirrups per position: the digit after the first "," ("kCíddassss").
int cercos_por_posicion_btd(const GrupoBtd& g) {
  return entero_inicial_lista(caracter(g.entrada, posicion(",", g.entrada) + 1));
}

}  // namespace

void genera_cercos_tramo(const Reg_ListaBarras& lista, [[maybe_unused]] const TContornoSeccion& x,
                         const TContornoSeccion& y, int grupo, [[maybe_unused]] const std::string& cara,
                         TArchivoTexto& f, ValoresForma& v, double cercos_riostras) {
  valores_cerco_btd(y, v);
  const GrupoBtd g = lee_grupo_btd(lista, grupo, false);
  if (g.vacio) return;
  const int k = cercos_por_posicion_btd(g);
  BarraBtd b;
  b.tipo = 26;
  b.valores = 3;
  b.d2 = g.d2;
  b.n1 = (g.s1 > 0.0 ? espacios_btd(k * g.lz, g.s1) : 0) + k - nint_btd(cercos_riostras);
  b.l1 = 2.0 * (v[1] + v[2] + v[3]);
  aviso_longitud_btd(g, b.l1);
  escribe_barra_btd(f, g, b, v);
}

void genera_cercos_riostra(const Reg_ListaBarras& lista, const TContornoSeccion& x,
                           const TContornoSeccion& y, int grupo,
                           [[maybe_unused]] const std::string& cara, TArchivoTexto& f,
                           ValoresForma& v, int repeticiones) {
  valores_cerco_btd(y, v);
  const GrupoBtd g = lee_grupo_btd(lista, grupo, false);
  if (g.vacio) return;
  const int k = cercos_por_posicion_btd(g);
  const double ancho = std::fabs(x[7] - x[6]) - 0.1;
  BarraBtd b;
  b.tipo = 26;
  b.valores = 3;
  b.d2 = 0;
  b.n1 = cuenta_separacion_btd(ancho, g.s1) * k * repeticiones;
  b.l1 = 2.0 * (v[1] + v[2] + v[3]);
  aviso_longitud_btd(g, b.l1);
  escribe_barra_btd(f, g, b, v);
}
