// The deck seated on the abutment. The cross-section (points 1-12, drawn at the sheet origin) is
// rebuilt over the seat line: its levels are taken relative to the underside (y5), its widths are
// laid along the cross-fall direction (cos φ, sin φ), and its top is the top of the front. The
// centre points of each level move sideways by the cross-fall over their height, so that the deck
// stays centred on the bearing line of a sloping seat.

#include "drawings/abutments/asiento_tablero_estribo.hpp"

#include <cmath>
#include <string>

#include "common/numeros.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

struct VarianteAsiento {
  const char* tipo;
  int derecho_asiento;   // right point of the seat line under the underside corner
  bool holguras;         // clearance corners and seat ends worked out
  int raiz_izq, raiz_der;
  int extremo_izq, extremo_der;  // seat ends (EC1 uses 1024, 1025 themselves)
  double holgura_sin_cajeado;    // added to the half underside width with the check box off
  bool desplazamiento_absoluto;  // centre shift of the underside by |t| instead of t
};

constexpr VarianteAsiento kVariantesAsiento[] = {
    {"EC1", 1025, true, 1027, 1026, 1024, 1025, 0.0, true},
    {"EC2", 1026, false, 0, 0, 0, 0, 0.0, true},
    {"EAB", 1025, true, 1038, 1039, 1036, 1037, 0.0, false},
    {"SAB", 1025, true, 1038, 1039, 1036, 1037, kHolguraTableroEstribo, false},
    {"EFL", 1025, true, 1038, 1039, 1036, 1037, kHolguraTableroEstribo, false},
};

// Slope rounded to the nearest thousandth, halves to even; a vertical run (no horizontal length,
// or one too short to give a slope) counts as 0, as the web's does.
double pendiente_asiento(double dy, double dx) {
  if (dx == 0.0) return 0.0;
  const double milesimas = std::fabs(dy / dx) * 1000;
  if (!(milesimas < 1e15)) return 0.0;
  return static_cast<double>(redondea_par(milesimas)) / 1000;
}

// Horizontal and vertical offsets that put a corner g clear of two edges of slopes a (the edge
// above the corner) and b (the edge below it).
void holgura_esquina(double a, double b, double& dx, double& dy) {
  const double g = kHolguraTableroEstribo;
  dx = b == 0.0 ? g : std::fabs((g - g * std::sqrt(b * b + 1)) / b);
  dy = a == 0.0 ? g : std::fabs((g - g * std::sqrt((1 / a) * (1 / a) + 1)) / (1 / a));
}

}  // namespace

double asienta_tablero_alzado_frontal(TArchivoTexto& entidades, Reg_AtribDXF& atributos,
                                      Ptos& puntos, int i, const TGeometriaEstribos& geometria,
                                      const TApoyosEstribos& apoyos, double m,
                                      bool cajeado_automatico) {
  const datos_geometria& g = geometria[i];
  const VarianteAsiento* v = nullptr;
  for (const VarianteAsiento& candidata : kVariantesAsiento) {
    if (g.tipo == candidata.tipo) v = &candidata;
  }
  const double c = g.cos_esvi;
  if (v == nullptr || c == 0.0 || !std::isfinite(c)) {
    escribe_mensaje_menu("Error");
    escribe_mensaje_menu("Estribo " + std::to_string(i) +
                         (v == nullptr ? ": tipo de estribo \"" + g.tipo + "\" sin alzado frontal"
                                       : std::string(": coseno del esviaje nulo")) +
                         "; no se asienta el tablero");
    return 0.0;
  }

  TablaFija<double, 1, 2000>& X = puntos.Ptos_x;
  TablaFija<double, 1, 2000>& Y = puntos.Ptos_y;
  auto pon = [&](int k, double x, double y) {
    X[k] = x;
    Y[k] = y;
  };
  const double phi = apoyos[i].angulo_peralte;
  const double cf = std::cos(phi);
  const double sf = std::sin(phi);
  const bool con_peralte = (i == 1 || i == 2) && m != 0.0;
  // The middle x moved sideways by the cross-fall over the height t.
  auto desplaza = [&](double x_medio, double t) { return con_peralte ? x_medio + t * m / c : x_medio; };

  // Seat line centre and bearing gap.
  pon(1250, (X[1022] + X[1023]) / 2, (Y[1022] + Y[1023]) / 2);
  X[1250] = desplaza(X[1250], std::fabs(Y[1021] - Y[1250]));
  const double dz_apoyos = (g.Ht1 + g.Ht2) / 2 + Y[1016] - std::fabs(Y[1] - Y[5]) - Y[1250];
  pon(1251, X[1022], Y[1022] + dz_apoyos);
  pon(1252, X[1023], Y[1023] + dz_apoyos);

  // Underside.
  const double t_inferior = Y[1021] - Y[1250] - dz_apoyos;
  X[1253] = desplaza((X[1251] + X[1252]) / 2,
                     v->desplazamiento_absoluto ? std::fabs(t_inferior) : t_inferior);
  Y[1253] = Y[1250] + dz_apoyos;
  const double ancho_inferior = X[6] - X[5];
  pon(1254, X[1253] - cf * ancho_inferior / 2, Y[1253] - sf * ancho_inferior / 2);
  pon(1255, X[1253] + cf * ancho_inferior / 2, Y[1253] + sf * ancho_inferior / 2);
  pon(1024, X[1254], Y[1254] - dz_apoyos);
  pon(v->derecho_asiento, X[1255], Y[1255] - dz_apoyos);

  // Cantilever roots.
  pon(1257, X[1251], Y[1251] + Y[3] - Y[5]);
  pon(1256, X[1252], Y[1252] + Y[3] - Y[5]);
  X[1258] = desplaza((X[1256] + X[1257]) / 2, std::fabs(Y[1021] - (Y[1257] + Y[1256]) / 2));
  Y[1258] = Y[1253] + Y[3] - Y[5];
  const double ancho_raices = X[8] - X[3];
  pon(1259, X[1258] - cf * ancho_raices / 2, Y[1258] - sf * ancho_raices / 2);
  pon(1260, X[1258] + cf * ancho_raices / 2, Y[1258] + sf * ancho_raices / 2);

  // Web feet.
  pon(1271, X[1251], Y[1251] + Y[4] - Y[5]);
  pon(1272, X[1252], Y[1252] + Y[4] - Y[5]);
  X[1270] = desplaza((X[1271] + X[1272]) / 2, std::fabs(Y[1021] - (Y[1271] + Y[1272]) / 2));
  Y[1270] = Y[1253] + Y[4] - Y[5];
  const double ancho_almas = X[7] - X[4];
  pon(1273, X[1270] - cf * ancho_almas / 2, Y[1270] - sf * ancho_almas / 2);
  pon(1274, X[1270] + cf * ancho_almas / 2, Y[1270] + sf * ancho_almas / 2);

  // Outline of the seated deck.
  pon(1201, X[1014], Y[1014]);
  pon(1202, X[1014], Y[1014] - (Y[1] - Y[2]));
  pon(1203, X[1259], Y[1259]);
  pon(1204, X[1273], Y[1273]);
  pon(1205, X[1254], Y[1254]);
  pon(1206, X[1255], Y[1255]);
  pon(1207, X[1274], Y[1274]);
  pon(1208, X[1260], Y[1260]);
  pon(1210, X[1020], Y[1020]);
  pon(1209, X[1210], Y[1210] - (Y[10] - Y[9]));
  pon(1211, X[1021], Y[1021]);
  pon(1212, X[1201], Y[1201]);
  atributos.Entero2 = 10;
  for (int k = 1201; k <= 1212; ++k) {
    const int l = k == 1212 ? 1201 : k + 1;
    escribe_linea_dxf(entidades, atributos, X[k], Y[k], 0.0, X[l], Y[l], 0.0);
  }
  atributos.Entero2 = 0;
  if (!v->holguras) return dz_apoyos;

  // Clearance corners of the back-wall recess, from the slopes of the outline's left side.
  const double s1 = pendiente_asiento(Y[1203] - Y[1202], X[1203] - X[1202]);
  const double s2 = pendiente_asiento(Y[1204] - Y[1203], X[1204] - X[1203]);
  const double s3 = pendiente_asiento(Y[1204] - Y[1205], X[1204] - X[1205]);
  double dx1 = 0.0, dy1 = 0.0, dx2 = 0.0, dy2 = 0.0;
  holgura_esquina(s1, s2, dx1, dy1);
  escribe_real_menu(dx1);
  escribe_real_menu(dy1);
  holgura_esquina(s2, s3, dx2, dy2);
  escribe_real_menu(dx2);
  escribe_real_menu(dy2);
  pon(v->raiz_izq, X[1203] - dx1 / c, Y[1203] - dy1);
  pon(v->raiz_der, X[1208] + dx1 / c, Y[1208] - dy1);
  pon(1275, X[1273] - dx2 / c, Y[1273] - dy2);
  pon(1276, X[1274] + dx2 / c, Y[1274] - dy2);
  pon(1264, X[1254] - dx2 / c, Y[1254] - dy2);
  pon(1265, X[1255] + dx2 / c, Y[1255] - dy2);

  // Ends of the seat line under the deck.
  const int L = v->extremo_izq;
  const int R = v->extremo_der;
  if (L != 1024) {
    pon(L, X[1024], Y[1024]);
    pon(R, X[1025], Y[1025]);
  }
  auto extremos_centrados = [&](double w) {
    pon(L, X[1250] - cf * w, Y[1250] - sf * w);
    pon(R, X[1250] + cf * w, Y[1250] + sf * w);
  };
  if (X[3] != X[5]) {
    X[L] = X[1264];
    X[R] = X[1265];
  } else {
    extremos_centrados(ancho_inferior / 2 + kHolguraTableroEstribo);
  }
  if (!cajeado_automatico) extremos_centrados(ancho_inferior / 2 + v->holgura_sin_cajeado);
  return dz_apoyos;
}
