// The footing's bottom-face reinforcement ring in plan: the ring outline, the piece sketches of
// the bar families of the chosen arrangement, their .DES records and bar marks, the title block.

#include "drawings/piers/planta_armadura_pilas.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/armadura_zapata_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/despiece_pilas.hpp"
#include "drawings/piers/lectura_armadura_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/marcas_pilas.hpp"
#include "drawings/piers/ocultos_pilas.hpp"
#include "drawings/piers/registros_pilas.hpp"
#include "drawings/piers/simbolos_pilas.hpp"
#include "drawings/shell/anclajes_planos.hpp"

namespace {

constexpr double kAlturaTextoPlanta = 0.18;
// Half a stock bar: the legs of the corner bars of arrangement 4.
constexpr double kMediaBarraPlanta = kLongitudComercialBarraPilas / 2.0;
// Sketch column below the footing when the pier stands on its footing.
constexpr double kBajadaCroquisPlanta = 2.5;
// Below this layer the call is the pier's plan view; 7 and 8 are the plan of piles.
constexpr int kCapaPlantaPilotes = 7;
constexpr int kCapaPlanta = 2;
// Two inner sides closer than this are taken as equal (a square footing).
constexpr double kTolLadosPlanta = 1e-9;

// How a piece is drawn: a bar down with its labels left / right, a bar to the right / left, or a
// horizontal / vertical lap dimension.
enum class TrazoPlanta { AbajoIzquierda, AbajoDerecha, Derecha, Izquierda, CotaH, CotaV };

// One step of a family. For a bar: the label flag, the plan point (px, py) (for horizontal bars
// py is the plan edge of side `lado`), the start (x, y), the length and the .DES letter. For a lap
// dimension: the fixed coordinate in `x` (CotaV) or `y` (CotaH) and the range a .. b.
struct PiezaPlanta {
  TrazoPlanta trazo;
  bool rotula = false;
  double px = 0.0, py = 0.0;
  char lado = 'S';
  double x = 0.0, y = 0.0, largo = 0.0;
  char letra = 'A';
  double a = 0.0, b = 0.0;
};

struct FamiliaPlanta {
  std::string bloque;  // "**A", "**B", "**B1"
  std::vector<PiezaPlanta> piezas;
};

// The bars of a family in one layer of the ring: one labelled piece each.
int barras_capa_planta(const FamiliaPlanta& familia) {
  int n = 0;
  for (const PiezaPlanta& p : familia.piezas)
    if (p.rotula && p.trazo != TrazoPlanta::CotaH && p.trazo != TrazoPlanta::CotaV) ++n;
  return n;
}

// What the arrangements are laid out from.
struct AnilloPlanta {
  double xmin, ymin, xmax, ymax;
  double c;   // cover
  double L;   // lap
  double f0;  // top of the sketch column
};

PiezaPlanta abajo_izq(bool rotula, double px, double py, double x, double y, double largo) {
  return {TrazoPlanta::AbajoIzquierda, rotula, px, py, 'S', x, y, largo, 'I'};
}
PiezaPlanta abajo_der(bool rotula, double px, double py, double x, double y, double largo) {
  return {TrazoPlanta::AbajoDerecha, rotula, px, py, 'S', x, y, largo, 'D'};
}
// A horizontal bar on side S (plan edge ymax) or I (ymin).
PiezaPlanta derecha(bool rotula, const AnilloPlanta& z, char lado, double x, double y,
                    double largo, char letra) {
  return {TrazoPlanta::Derecha, rotula, 0.0, lado == 'S' ? z.ymax : z.ymin, lado, x, y, largo,
          letra};
}
PiezaPlanta izquierda(bool rotula, const AnilloPlanta& z, char lado, double px, double x,
                      double y, double largo, char letra) {
  return {TrazoPlanta::Izquierda, rotula, px, lado == 'S' ? z.ymax : z.ymin, lado, x, y, largo,
          letra};
}
PiezaPlanta cota_h(double y, double x1, double x2) {
  PiezaPlanta p{TrazoPlanta::CotaH};
  p.y = y;
  p.a = x1;
  p.b = x2;
  return p;
}
PiezaPlanta cota_v(double x, double y1, double y2) {
  PiezaPlanta p{TrazoPlanta::CotaV};
  p.x = x;
  p.a = y1;
  p.b = y2;
  return p;
}

// The families of arrangement k for the ring z; f returns the sketch column's running y.
std::vector<FamiliaPlanta> familias_planta(int k, const AnilloPlanta& z, double& f) {
  const double xl = z.xmin + z.c;
  const double xr = z.xmax - z.c;
  const double bx = std::fabs(z.xmax - z.xmin) - 2.0 * z.c;
  const double by = std::fabs(z.ymax - z.ymin) - 2.0 * z.c;
  const double gx = (kLongitudComercialBarraPilas - bx) / 2.0;
  const double gy = (kLongitudComercialBarraPilas - by) / 2.0;
  const double L = z.L;
  const bool y_mayor = by > bx + kTolLadosPlanta;
  const bool y_menor = by < bx - kTolLadosPlanta;
  const double ymax = z.ymax;
  const double ymin = z.ymin;
  std::vector<FamiliaPlanta> fam;
  switch (k) {
    case 1:
      if (y_mayor) {
        f = z.f0 - 0.5;
        const double lb = bx - gy + L;
        const double x0 = xr - lb;
        fam.push_back({"**A",
                       {abajo_izq(true, xl, ymax, xl, f, by),
                        derecha(false, z, 'S', xl, f, gy, 'I'),
                        derecha(false, z, 'I', xl, f - by, gy, 'I')}});
        fam.push_back({"**B",
                       {abajo_der(true, z.xmax, ymax, xr, f - 0.5, by),
                        izquierda(false, z, 'S', xr, xr, f - 0.5, lb, 'A'),
                        cota_h(f - 1.1, x0, x0 + L),
                        izquierda(false, z, 'I', xr, xr, f - by - 0.5, lb, 'A'),
                        cota_h(f - by - 1.1, x0, x0 + L)}});
      } else {
        f = z.f0 - by;
        const double lb = by - gx + L;
        fam.push_back({"**A",
                       {abajo_izq(false, xl, ymax - by + gx, xl, f, gx),
                        derecha(true, z, 'I', xl, f - gx, bx, 'A'),
                        abajo_der(false, xr, ymax - by + gx, xr, f, gx)}});
        fam.push_back({"**B",
                       {derecha(true, z, 'S', xl, f + by, bx, 'A'),
                        abajo_der(false, xr, ymax, xr, f + by, lb),
                        cota_v(xr - 0.6, f + gx - L, f + gx),
                        abajo_izq(false, xl, ymax, xl, f + by, lb),
                        cota_v(xl + 0.6, f + gx - L, f + gx)}});
      }
      break;
    case 2:
      if (!y_menor) {
        f = z.f0 - 0.5;
        const double xb = xr + bx / 2.0;
        fam.push_back({"**A",
                       {abajo_izq(true, xl, ymax, xl, f, by),
                        derecha(false, z, 'S', xl, f, bx, 'A'),
                        derecha(false, z, 'I', xl, f - by, bx, 'A')}});
        fam.push_back({"**B",
                       {abajo_der(true, xr, ymax, xb, f - 0.5, by),
                        izquierda(false, z, 'S', xr, xb, f - 0.5, L, 'D'),
                        izquierda(false, z, 'I', xr, xb, f - by - 0.5, L, 'D')}});
      } else {
        f = z.f0 - 0.9;
        fam.push_back({"**A",
                       {abajo_izq(false, xl, ymax, xl, f, by),
                        derecha(true, z, 'I', xl, f - by, bx, 'A'),
                        abajo_der(false, xr, ymax, xr, f, by)}});
        fam.push_back({"**B",
                       {derecha(true, z, 'S', xl, f + 1.3, bx, 'A'),
                        abajo_izq(false, xl, ymax, xl, f + 1.3, L),
                        abajo_der(false, xr, ymax, xr, f + 1.3, L)}});
      }
      break;
    case 3:
      f = z.f0 - 0.5;
      if (!y_mayor) {
        const double p = xr - gy + L;
        const double l1 = bx - (kLongitudComercialBarraPilas - by) + 2.0 * L;
        fam.push_back({"**A",
                       {abajo_izq(true, xl, ymax, xl, f, by),
                        derecha(false, z, 'S', xl, f, gy, 'A'),
                        derecha(false, z, 'I', xl, f - by, gy, 'A')}});
        fam.push_back({"**B",
                       {abajo_der(true, xr, ymax, xr, f, by),
                        izquierda(false, z, 'S', xr, xr, f, gy, 'A'),
                        izquierda(false, z, 'I', xr, xr, f - by, gy, 'A')}});
        fam.push_back({"**B1",
                       {izquierda(true, z, 'S', p - l1 / 2.0, p, f - 0.5, l1, 'A'),
                        cota_h(f - 1.1, p - L, p),
                        cota_h(f - 1.1, p - l1, p - l1 + L),
                        izquierda(true, z, 'I', p - l1 / 2.0, p, f - by + 0.5, l1, 'A'),
                        cota_h(f - by + 1.1, p - L, p),
                        cota_h(f - by + 1.1, p - l1, p - l1 + L)}});
      } else {
        const double l2 = by - (kLongitudComercialBarraPilas - bx) + 2.0 * L;
        fam.push_back({"**A",
                       {abajo_izq(false, xl, ymax, xl, f, gx),
                        derecha(true, z, 'S', xl, f, bx, 'A'),
                        abajo_der(false, xr, ymax, xr, f, gx)}});
        fam.push_back({"**B",
                       {abajo_izq(true, xl, ymax - l2 / 2.0, xl + 0.5, f - gx + L, l2),
                        abajo_der(true, xr, ymax - l2 / 2.0, xr - 0.5, f - gx + L, l2)}});
        fam.push_back({"**B1",
                       {abajo_izq(false, xl, ymax - by + gx, xl, f - by + gx, gx),
                        derecha(true, z, 'I', xl, f - by, bx, 'A'),
                        abajo_der(false, xr, ymax - by + gx, xr, f - by + gx, gx)}});
      }
      break;
    case 4: {
      f = z.f0 - 0.5;
      const double m = kMediaBarraPlanta;
      const double l3 = by - kLongitudComercialBarraPilas + 2.0 * L;
      const double l4 = bx - kLongitudComercialBarraPilas + 2.0 * L;
      fam.push_back({"**A",
                     {abajo_izq(false, xl, ymax, xl, f, m),
                      derecha(true, z, 'S', xl, f, m, 'A'),
                      abajo_der(false, xr, ymax, xr, f, m),
                      izquierda(true, z, 'S', xr, xr, f, m, 'A'),
                      abajo_izq(false, xl, ymin + m, xl, f - by + m, m),
                      derecha(true, z, 'I', xl, f - by, m, 'A'),
                      abajo_der(false, xr, ymin + m, xr, f - by + m, m),
                      izquierda(true, z, 'I', xr, xr, f - by, m, 'A')}});
      fam.push_back({"**B",
                     {abajo_izq(true, xl, ymax - m + L, xl + 0.5, f - m + L, l3),
                      cota_v(xl + 1.1, f - m, f - m + L),
                      cota_v(xl + 1.1, f - m + L - l3, f - m + 2.0 * L - l3),
                      abajo_der(true, xr, ymax - m + L, xr - 0.5, f - m + L, l3),
                      cota_v(xr - 1.1, f - m, f - m + L),
                      cota_v(xr - 1.1, f - m + L - l3, f - m + 2.0 * L - l3)}});
      const double x0 = xl + m - L;
      fam.push_back({"**B1",
                     {derecha(true, z, 'S', x0, f - 0.5, l4, 'A'),
                      cota_h(f - 1.15, x0, xl + m),
                      cota_h(f - 1.15, xl + m - 2.0 * L + l4, x0 + l4),
                      derecha(true, z, 'I', x0, f - by + 0.5, l4, 'A'),
                      cota_h(f - by + 1.15, x0, xl + m),
                      cota_h(f - by + 1.15, xl + m - 2.0 * L + l4, x0 + l4)}});
      break;
    }
    default:
      f = z.f0;
      break;
  }
  return fam;
}

// A splice bar longer than a stock bar (the middle bars of a long side) becomes n equal pieces, the
// fewest that fit the stock, each lapping the next over L and labelled as the bar was, laid along
// the bar's line from its start; the laps between them are dimensioned 0.6 off the line, inside
// the sketch, as the laps at its ends. A family's pieces all being of one length, the schedule
// still lists one bar of the family's length and counts every piece (barras_capa_planta).
void corta_empalmes_planta(std::vector<FamiliaPlanta>& familias, double L) {
  constexpr double kStock = kLongitudComercialBarraPilas;
  if (!(kStock - L > kTolLadosPlanta)) return;
  for (FamiliaPlanta& familia : familias) {
    std::vector<PiezaPlanta> nuevas;
    std::vector<PiezaPlanta> cotas;
    for (const PiezaPlanta& p : familia.piezas) {
      const bool barra = p.trazo != TrazoPlanta::CotaH && p.trazo != TrazoPlanta::CotaV;
      if (!barra || p.largo <= kStock + kTolLadosPlanta) {
        nuevas.push_back(p);
        continue;
      }
      const int n = static_cast<int>(std::ceil((p.largo - L) / (kStock - L) - kTolLadosPlanta));
      const double lp = (p.largo + (n - 1) * L) / n;
      for (int k = 0; k < n; ++k) {
        const double avance = k * (lp - L);
        PiezaPlanta q = p;
        q.largo = lp;
        switch (p.trazo) {
          case TrazoPlanta::AbajoIzquierda:
          case TrazoPlanta::AbajoDerecha: {
            q.y = p.y - avance;
            q.py = p.py + p.largo / 2.0 - (avance + lp / 2.0);
            const double xc = p.x + (p.trazo == TrazoPlanta::AbajoIzquierda ? 0.6 : -0.6);
            if (k > 0) cotas.push_back(cota_v(xc, q.y - L, q.y));
            break;
          }
          case TrazoPlanta::Derecha: {
            q.x = p.x + avance;
            const double yc = p.y + (p.lado == 'S' ? -0.6 : 0.6);
            if (k > 0) cotas.push_back(cota_h(yc, q.x, q.x + L));
            break;
          }
          case TrazoPlanta::Izquierda: {
            q.x = p.x - avance;
            q.px = q.x - lp / 2.0;
            const double yc = p.y + (p.lado == 'S' ? -0.6 : 0.6);
            if (k > 0) cotas.push_back(cota_h(yc, q.x - L, q.x));
            break;
          }
          default:
            break;
        }
        nuevas.push_back(q);
      }
    }
    nuevas.insert(nuevas.end(), cotas.begin(), cotas.end());
    familia.piezas = std::move(nuevas);
  }
}

// Draws one piece or lap dimension of family n; a bar's .DES record when `registra`, with the
// description `d_des` (the drawing's labels show `d`).
void dibuja_pieza_planta(TArchivoTexto& f, Reg_AtribDXF& atrib, TArchivoTexto& des,
                         const PiezaPlanta& p, int n, const std::string& d,
                         const std::string& d_des, double c, bool registra) {
  double x2 = p.x;
  double y2 = p.y;
  switch (p.trazo) {
    case TrazoPlanta::AbajoIzquierda:
      acota_barra_vertical_pilas(f, atrib, n, p.x, p.y, p.largo, d, p.py, p.px, p.rotula);
      y2 = p.y - p.largo;
      break;
    case TrazoPlanta::AbajoDerecha:
      acota_barra_vertical_derecha_pilas(f, atrib, n, p.x, p.y, p.largo, d, p.py, p.px,
                                         p.rotula);
      y2 = p.y - p.largo;
      break;
    case TrazoPlanta::Derecha:
      acota_barra_horizontal_pilas(f, atrib, n, p.x, p.y, p.largo, d, p.py, c,
                                   std::string(1, p.lado), "PLANTA", p.rotula);
      x2 = p.x + p.largo;
      break;
    case TrazoPlanta::Izquierda:
      acota_barra_horizontal_izquierda_pilas(f, atrib, n, p.x, p.y, p.largo, d, p.py, c,
                                             std::string(1, p.lado), p.px, p.rotula);
      x2 = p.x - p.largo;
      break;
    case TrazoPlanta::CotaH:
      acota_horizontal_pilas(f, atrib, std::numbers::pi / 2.0, 1, p.a, p.b, p.y);
      return;
    case TrazoPlanta::CotaV:
      acota_vertical_pilas(f, atrib, 0.0, 1, p.a, p.b, p.x);
      return;
  }
  if (registra) escribe_posicion_des_pilas(des, d_des, n, p.largo, p.x, p.y, x2, y2, p.letra);
}

// The ring's bar description: text 5 of the foundation reinforcement type of support s. A
// support without a type draws with an empty description; a missing GSC.TMP has shown its
// warning and its read ends the run with the I/O error.
std::string descripcion_anillo_planta(int s) {
  const int tipo = lee_armadura_cimentacion_pilas(s);
  if (tipo <= 0) return "";
  return texto_armadura_cimentacion(5, registro_gsc(tipo));
}

}  // namespace

void Armadura_Planta(TArchivoTexto& f, int s, const Reg_PilaDibujo& tabla, TArchivoTexto& des,
                     Reg_AtribDXF& atrib) {
  const bool planta = atrib.Entero3 < kCapaPlantaPilotes;
  TArchivoTexto registro;
  if (planta)
    crea_archivo_nro_despiece(registro);
  else
    anade_archivo_nro_despiece(registro);
  registro.escribe_linea("**ZAPATA.ARMADURA.PLANTA");

  atrib.Entero9 = -3;
  atrib.Entero4 = 1;
  fija_color_pilas(atrib, 1);
  atrib.FactorAncho = 1.0;
  atrib.AlturaTexto = kAlturaTextoPlanta;
  atrib.AnguloTexto = 0.0;
  if (planta) atrib.Entero3 = kCapaPlanta;

  ExtremosElementoPila ext;
  if (tabla.zapata != 0) extension_objeto(solido_pila(tabla.zapata), ext);
  AnilloPlanta z{ext.x_min, ext.y_min, ext.x_max, ext.y_max, 0.0, 0.0, 0.0};
  z.f0 = z.ymin - kBajadaCroquisPlanta;
  if (lee_pilotes_x_pilas(s) > 0) z.f0 = z.ymin - std::fabs(calcula_longitud_pilote_pilas(s));

  const std::string d = descripcion_anillo_planta(s);
  z.c = lee_recubrimiento_armadura_pilas();
  z.L = solape_anillo_zapata_pilas(diametro_texto_barra(d));
  const int k = tipo_barra_perimetral_zapata_pilas(s, z.L, z.c);

  dibuja_rectangulo_recubrimiento(f, atrib, z.xmin, z.ymin, z.xmax, z.ymax, z.c);
  const double by = std::fabs(z.ymax - z.ymin) - 2.0 * z.c;
  des.escribe_linea("**ZAPATA_PLANTA");

  double y_croquis = z.f0;
  auto familias = familias_planta(k, z, y_croquis);
  corta_empalmes_planta(familias, z.L);
  int n = 0;
  for (const auto& familia : familias) {
    ++n;
    registro.escribe_linea(familia.bloque);
    registro.escribe_linea(std::to_string(n));
    // The schedule's count of a family of several bars a layer (see the header).
    const int barras = barras_capa_planta(familia);
    const std::string d_des = barras > 1 && !d.empty() ? std::to_string(barras) + d : d;
    for (const auto& p : familia.piezas)
      dibuja_pieza_planta(f, atrib, des, p, n, d, d_des, z.c, planta);
  }

  const double t = y_croquis - by - 2.0;
  escribe_titulo_planta_zapata(f, atrib, z.xmin, z.ymin, z.xmax, z.ymax, t);

  cierra_archivo_nro_despiece(registro);
  if (planta) escribe_ultimo_despiece_pilas(n);
}

double solape_anillo_zapata_pilas(int diametro) {
  return 2.0 * busca_anclaje_diametro(lee_hormigon_cimentacion_pilas(), diametro, 'I');
}

void dibuja_rectangulo_recubrimiento(TArchivoTexto& f, Reg_AtribDXF& atrib, double xmin,
                                     double ymin, double xmax, double ymax, double c) {
  fija_color_pilas(atrib, 6);
  atrib.Entero4 = 1;
  const double xl = xmin + c;
  const double xr = xmax - c;
  const double yb = ymin + c;
  const double yt = ymax - c;
  escribe_linea_cdl_pilas(f, atrib, xl, yb, 0.0, xr, yb, 0.0);
  escribe_linea_cdl_pilas(f, atrib, xr, yb, 0.0, xr, yt, 0.0);
  escribe_linea_cdl_pilas(f, atrib, xl, yt, 0.0, xr, yt, 0.0);
  escribe_linea_cdl_pilas(f, atrib, xl, yb, 0.0, xl, yt, 0.0);
}

void escribe_titulo_planta_zapata(TArchivoTexto& f, Reg_AtribDXF& atrib, double xmin, double,
                                  double, double, const double& t) {
  const char* titulo = atrib.Entero3 == 7   ? "TRANSVERSAL CARA INF."
                       : atrib.Entero3 == 8 ? "LONGITUDINAL CARA INF."
                                            : "PLANTA";
  escribe_titulo_vista_pilas(f, atrib, titulo, xmin, t - 5.0 * kAlturaTextoPlanta);
}
