// Cutting one bar into stock lengths.
//
// The cut is a trial: pieces are filled segment by segment up to the piece cap C (a second-piece
// cap R, when not 0, holds for the second piece only). A segment that does not fit is split, its
// rest (the carry) opening the next piece together with the lap. When a piece would end leaving
// no room for hook 2, or a remnant shorter than the lap had to be dropped (a shortfall), every
// piece is discarded and the cut starts again with a lower cap: 12 - 0.05 t for the first 199
// attempts t, larger steps afterwards. Once the cap has fallen to the lap length no cut can do
// better: the bar is reported and left without pieces.

#include "drawings/detailing/corte_barras.hpp"

#include <algorithm>
#include <cmath>

#include "common/numeros.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Lengths closer than this are taken as equal (m): sums of a few centimetre values only differ
// from the cap by the last bits of a double.
constexpr double kToleranciaLongitud = 1e-9;
// Attempts after which a bar is given up even if the piece cap has not reached the lap: the
// first 199 lower it by 0.05 m down to 2.05 m, and from then on each one lowers it by at least
// 0.05 t m, so that a cap still above the lap here has stopped falling.
constexpr int kMaximoIntentos = 250;

bool iguales(double a, double b) { return std::fabs(a - b) < kToleranciaLongitud; }

double a_centesimas(double x) {
  redondea_a_centesimas(x);
  return x;
}

long long centesimas(double x) { return redondea_par(100.0 * x); }

// The slot of the piece's segment i (1..100) and of its direction.
constexpr int slot_longitud(int i) { return i; }
constexpr int slot_direccion(int i) { return kMaximoTramosPieza + i; }

}  // namespace

void corta_barra_en_piezas(const std::string& nombre, int& numero_piezas, datos_Despiece& despiece,
                           const datos_Definicion& definicion, double longitud, double gancho1,
                           double angulo1, double gancho2, double angulo2, double solape,
                           int indice_barra, int numero_barras) {
  const double L = longitud;
  const double H1 = gancho1;
  const double H2 = gancho2;
  const double S = solape;
  const int tramos = static_cast<int>(std::lround(definicion.numero_tramos_inicial));
  const double fraccion =
      numero_barras != 0 ? static_cast<double>(indice_barra) / numero_barras : 0.0;

  auto limpia = [&despiece]() { despiece.piezas.llena(PiezaDespiece(0.0)); };
  limpia();
  numero_piezas = 0;

  // 1. Caps.
  double C = kLongitudComercialBarra;
  double R = 0.0;
  int t = 1;

  // 2. Pre-adjustment of the caps.
  if (kLongitudComercialBarra - H1 - H2 < L && L < kLongitudComercialBarra + H1 + H2 && H1 > S) {
    const double q = std::trunc(L / kLongitudComercialBarra);
    C = (((q - 1.0) * S + L) - kLongitudComercialBarra * q) / 2.0;
    R = L - 2.0 * C;
    if (C < S) C = C + S;
    C = C + H1;
  }
  if (2.0 * S > R && R > 0.0) {
    C = kLongitudComercialBarra;
    R = 0.0;
  }
  if (11.9 < L + H1 && L + H1 < 12.1) {
    C = H1 + S + 0.1;
    R = kLongitudComercialBarra;
  }

  // Length of segment j of this bar (0 past the shape's segments).
  auto longitud_tramo = [&](int j, bool& con_longitud) {
    const bool dentro = j >= 1 && j <= kMaximoTramosPieza;
    const double a = dentro ? definicion.longitudes_iniciales[j] : 0.0;
    const double f = dentro ? definicion.longitudes_finales[j] : 0.0;
    con_longitud = a + f != 0.0;
    return std::min(a, f) + std::fabs(a - f) * fraccion;
  };
  auto direccion_tramo = [&](int j) {
    return j >= 1 && j <= kMaximoTramosPieza ? definicion.direcciones_iniciales[j] : 0.0;
  };

  for (;;) {
    // 3. One attempt.
    int p = 0;
    double P = 0.0;
    double T = 0.0;
    double c = 0.0;
    double e = 0.0;
    int j = 1;
    double faltante = 0.0;  // the shortfall of the failed piece (0 when none was noted)
    double s = 0.0;

    for (;;) {
      // 4. New piece.
      if (p == kMaximoPiezasBarra) {
        break;
      }
      ++p;
      PiezaDespiece& pieza = despiece.piezas[p];
      escribe_mensaje_menu("Definiendo longitudes de la posición :" + nombre);
      int i = 0;
      int ultimo = 0;  // the last slot stored
      double g = 0.0;
      double room = 0.0;
      bool hay_faltante = false;
      faltante = 0.0;
      if (p == 1) {
        i = 1;
        ultimo = 1;
        pieza[slot_longitud(1)] = H1;  // the caller's hook, in whole centimetres
        pieza[slot_direccion(1)] = a_centesimas(angulo1);
        P = H1;
      }

      // 5. Fill the piece.
      for (;;) {
        if (i == kMaximoTramosPieza) {
          // No slot left for a further segment: this cut cannot hold the bar.
          hay_faltante = true;
          s = 0.0;
          break;
        }
        ++i;
        bool con_longitud = false;
        double direccion = 0.0;
        if (c != 0.0) {
          j = std::max(1, j - 1);
          s = c;
          c = 0.0;
          longitud_tramo(j, con_longitud);
        } else {
          s = a_centesimas(longitud_tramo(j, con_longitud) + e);
        }
        direccion = direccion_tramo(j);
        if (s < 0.0) s = std::fabs(s);

        if (s != 0.0) {
          if (R == 0.0 && p > 1) C = kLongitudComercialBarra;
          room = (p == 2 && i == 1 && R != 0.0) ? R : C - P;
        }
        if (con_longitud) {
          g = g + s;
          if (g > room && s > room) {
            c = s - room;
            s = room;
          }
        }
        if (p > 1) {
          C = R != 0.0 ? R : kLongitudComercialBarra;
          R = 0.0;
        }
        bool completa = false;
        if (s > 0.0 && s <= room && room > S) {
          P = P + s;
          e = 0.0;
          ++j;
        }
        if (s > C) {
          if (p == 1) {
            c = s - (C - P);
            P = C;
            e = (C - S - H1) - s;
          } else {
            c = s - (C - P);
            P = C;
            e = 0.0;
            s = kLongitudComercialBarra - S;
            completa = true;
            ++j;
          }
        }
        if ((C - P < S && s > 0.0 && s < S) || p == kMaximoPiezasBarra) {
          if (!iguales(g + H1 + H2, C)) {
            s = 0.0;
            hay_faltante = true;
            faltante = C - P;
            completa = true;
          }
        }
        if (P > C) {
          // The overflow moves to the carry and leaves the slot; a carry already split off the
          // segment above is not in s any more and is not taken from it twice.
          const double exceso = P - C;
          c = c + exceso;
          s = s - exceso;
          P = C;
        }
        if (s != 0.0) {
          double guardado = 0.0;
          if (e != 0.0) {
            double previos = 0.0;
            for (int k = 2; k <= i - 1; ++k) previos += pieza[slot_longitud(k)];
            guardado = s + e + p * S - previos;
            pieza[slot_direccion(i)] = 0.0;
          } else {
            guardado = i == 1 ? s + S : s;
            pieza[slot_direccion(i)] = direccion;
          }
          pieza[slot_longitud(i)] = guardado;
          ultimo = i;
          if (guardado > kLongitudComercialBarra) {
            s = 0.0;
            hay_faltante = true;
            faltante = guardado - kLongitudComercialBarra;
            completa = true;
          }
        }
        if (completa || iguales(P, C)) break;
        if (s == 0.0) {
          if (j > tramos) break;
          // A segment of no length on this bar inside the shape: pass over it, its slot left
          // for the next segment (in a later piece the first slot carries the lap).
          if (c == 0.0) {
            ++j;
            --i;
          }
        }
      }

      // 6. Piece end.
      bool con_gancho2 = false;
      if (!(s > S || s > H2)) {
        // A later piece left with nothing but hook 2 would lose its lap, and a piece with no
        // slot left would lose hook 2: the cut must move.
        if (P + H2 > C + kToleranciaLongitud || hay_faltante || (p > 1 && ultimo == 0) ||
            ultimo == kMaximoTramosPieza) {
          break;
        }
        ++ultimo;
        pieza[slot_longitud(ultimo)] = H2;
        pieza[slot_direccion(ultimo)] = a_centesimas(angulo2);
        P = P + H2;
        con_gancho2 = true;
      }

      // 7. Totals; the next piece starts with the lap.
      T = T + P;
      P = S;

      // 8. Is the bar complete? L is rounded once while the segments are rounded one by one, so
      // their sum may fall a centimetre short of it (two legs of 0.3603 give 0.36 + 0.36 against
      // a rounded 0.73): a piece that closed with hook 2 after the last segment, nothing carried,
      // ends the bar, as a further piece could only hold the lap and fail.
      const long long hecho = e != 0.0 ? centesimas(T - p * S) : centesimas(T - (p - 1) * S);
      const bool sin_tramos_pendientes = con_gancho2 && c == 0.0 && j > tramos;
      if (hecho >= centesimas(L + H1 + H2) || sin_tramos_pendientes) {
        numero_piezas = p;
        return;
      }
      escribe_mensaje_menu("Añadiendo barra");
    }

    // The attempt failed: discard its pieces and lower the caps.
    limpia();
    if (t < 200) {
      C = kLongitudComercialBarra - 0.05 * t;
    } else if (P + H2 - C > faltante) {
      C = C - (P + H2 - C) * t;
    } else {
      C = C - (0.05 + faltante) * t;
    }
    if (C <= S || t >= kMaximoIntentos) {
      escribe_mensaje_menu("Error en barra " + nombre +
                           "No se puede ajustar la barra, las longitudes están mal");
      numero_piezas = 0;
      return;
    }
    ++t;
    escribe_mensaje_menu("Añadiendo barra");
  }
}
