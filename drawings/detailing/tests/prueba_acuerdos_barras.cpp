// Bend fillets, bend extensions and lap-end ticks. Fillets against the closed form of a circle of
// radius R tangent to both legs: with φ the angle between the legs at the vertex P1, the tangent
// points stand R/tan(φ/2) from P1 along each leg and the centre R/sin(φ/2) from P1 along the
// bisector, so at R from both legs; the arc (counter-clockwise from start to end) sweeps the turn
// 180 − φ. Sense "+" turns left (counter-clockwise), "-" turns right. Tolerance: the writers'
// millimetre roundings and the slopes truncated to thousandths.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawings/detailing/acuerdos_barras.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"

namespace {

constexpr double kAcdPi = 3.14159265358979323846;
constexpr double kAcdTolerancia = 0.002;

struct AcdPunto {
  double x, y;
};

double acd_direccion(AcdPunto a, AcdPunto b) {
  double g = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / kAcdPi;
  return g < 0.0 ? g + 360.0 : g;
}

}  // namespace

TEST(AcuerdosBarras, ElAcuerdoEsTangenteAAmbosTramosEnCadaSentido) {
  struct Caso {
    const char* nombre;
    AcdPunto c, p1, p2;
    const char* sentido;
  };
  const Caso casos[] = {
      {"recto a izquierdas", {0, 0}, {2, 0}, {2, 2}, "+"},
      {"agudo a izquierdas", {0, 0}, {2, 0}, {1, 1}, "+"},
      {"obtuso a izquierdas", {0, 0}, {2, 0}, {3, 1}, "+"},
      {"recto subiendo a izquierdas", {0, 0}, {0, 2}, {-2, 2}, "+"},
      {"recto a derechas", {0, 0}, {2, 0}, {2, -2}, "-"},
      {"agudo a derechas", {0, 0}, {2, 0}, {1, -1}, "-"},
      {"obtuso a derechas", {0, 0}, {2, 0}, {3, -1}, "-"},
      {"recto subiendo a derechas", {0, 0}, {0, 2}, {2, 2}, "-"},
      {"inclinado a inclinado a izquierdas", {0, 0}, {1, 1}, {1, 3}, "+"},
      {"obtuso bajando a derechas", {0, 2}, {0, 0}, {-1, -1}, "-"},
      {"agudo bajando a izquierdas", {0, 2}, {0, 0}, {1, 1}, "+"},
  };
  const double r = 0.1;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    double t1x, t1y, t2x, t2y, ox, oy, inicio, fin;
    calcula_acuerdo_doblado(k.c.x, k.c.y, k.p1.x, k.p1.y, k.p1.x, k.p1.y, k.p2.x, k.p2.y, t1x, t1y,
                            t2x, t2y, ox, oy, r, k.sentido, inicio, fin, false);
    // Closed form.
    const double lb = std::hypot(k.c.x - k.p1.x, k.c.y - k.p1.y);
    const double la = std::hypot(k.p2.x - k.p1.x, k.p2.y - k.p1.y);
    const AcdPunto ub{(k.c.x - k.p1.x) / lb, (k.c.y - k.p1.y) / lb};
    const AcdPunto ua{(k.p2.x - k.p1.x) / la, (k.p2.y - k.p1.y) / la};
    const double phi = std::acos(ub.x * ua.x + ub.y * ua.y);
    const double t = r / std::tan(phi / 2.0);
    const double bl = std::hypot(ub.x + ua.x, ub.y + ua.y);
    const double d = r / std::sin(phi / 2.0);
    EXPECT_NEAR(t1x, k.p1.x + t * ub.x, kAcdTolerancia);
    EXPECT_NEAR(t1y, k.p1.y + t * ub.y, kAcdTolerancia);
    EXPECT_NEAR(t2x, k.p1.x + t * ua.x, kAcdTolerancia);
    EXPECT_NEAR(t2y, k.p1.y + t * ua.y, kAcdTolerancia);
    EXPECT_NEAR(ox, k.p1.x + d * (ub.x + ua.x) / bl, kAcdTolerancia);
    EXPECT_NEAR(oy, k.p1.y + d * (ub.y + ua.y) / bl, kAcdTolerancia);
    // The arc runs from T1 to T2 turning left ("+"), from T2 to T1 otherwise, over the turn.
    const AcdPunto o{ox, oy};
    const AcdPunto a{t1x, t1y}, b{t2x, t2y};
    const bool izq = std::string(k.sentido) == "+";
    EXPECT_NEAR(inicio, acd_direccion(o, izq ? a : b), 0.1);
    EXPECT_NEAR(fin, acd_direccion(o, izq ? b : a), 0.1);
    const double barrido = std::fmod(fin - inicio + 360.0, 360.0);
    EXPECT_NEAR(barrido, 180.0 - phi * 180.0 / kAcdPi, 0.1);
  }
}

TEST(AcuerdosBarras, UnUltimoTramoSinSegundoLadoDesplazaElCentroAtravesDeLaBarra) {
  double t1x, t1y, t2x, t2y, ox, oy, inicio, fin;
  calcula_acuerdo_doblado(0, 0, 2, 0, 2, 0, 2, 0, t1x, t1y, t2x, t2y, ox, oy, 0.1, "+", inicio,
                          fin, false);
  EXPECT_DOUBLE_EQ(ox, 2.0);
  EXPECT_DOUBLE_EQ(oy, 0.1);
  EXPECT_DOUBLE_EQ(t1x, 2.0);
  EXPECT_DOUBLE_EQ(t1y, 0.0);
}

// The project tables of the chain fixture: Ø20 has the bend radius 0.140 / 2 = 0.07, so the
// lengthening is 1.25 × (0.07 + 0.01) = 0.1.
class AlargaTramoDoblado : public PruebaDespiece {};

TEST_F(AlargaTramoDoblado, SoloLosGirosAgudosAlarganElTramoQueToca) {
  struct Caso {
    const char* nombre;
    const char* sentido;
    double a1, a2;
    int i, j;
    double dl1, dl2;
  };
  const Caso casos[] = {
      {"+ primer tramo, giro 45", "+", 90, 45, 1, 1, 0, 0.1},
      {"+ primer tramo, giro 90 justo", "+", 90, 0, 1, 1, 0, 0},
      {"+ primera pata de otra pieza", "+", 90, 45, 2, 1, 0, 0},
      {"+ tramo intermedio, 0 + 180 - 135 = 45", "+", 0, 135, 1, 2, 0.1, 0},
      {"+ tramo intermedio, giro 90 justo", "+", 0, 90, 1, 2, 0, 0},
      {"- giro 45", "-", 0, 45, 3, 4, 0, 0.1},
      {"- giro 90 justo", "-", 0, 90, 1, 1, 0, 0},
      {"- sin reducir a una vuelta", "-", 350, 395, 1, 1, 0, 0.1},
      {"sentido desconocido", "x", 0, 45, 1, 1, 0, 0},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    double l1 = 2.0, l2 = 3.0;
    alarga_tramo_doblado(l1, k.a1, l2, k.a2, k.sentido, k.i, k.j, 20);
    EXPECT_NEAR(l1, 2.0 + k.dl1, 1e-12);
    EXPECT_NEAR(l2, 3.0 + k.dl2, 1e-12);
  }
}

TEST_F(AlargaTramoDoblado, LasMarcasDeSolapeCruzanLaBarraHaciaElDoblado) {
  reinicia_ajustes_dxf();
  reinicia_contador_entidades_dxf();
  AjustesDXF.FijaTexto("Edit461", "0.1");
  struct Caso {
    const char* nombre;
    bool inicio;
    double p, q;
    const char* sentido;
    double ex, ey;
  };
  const Caso casos[] = {
      {"fin de barra horizontal, +", false, 0, 0, "+", 0, 0.1},
      {"fin de barra horizontal, -", false, 0, 0, "-", 0, 0.1},
      {"inicio de barra horizontal, +", true, 0, 0, "+", 0, 0.1},
      {"fin de barra vertical, +", false, 90, 90, "+", -0.1, 0},
      // The bisector's quadrant (225) alone would lay these along the bar: (-0.07, -0.07).
      {"fin de barra a 45, +", false, 45, 45, "+", -0.07, 0.07},
      {"direccion por encima de 360", false, 360 + 45, 45, "+", -0.07, 0.07},
      {"fin de barra a 45, -", false, 45, 45, "-", 0.07, -0.07},
      {"sentido desconocido: diagonal", false, 0, 0, "", 0.1, 0.1},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    TArchivoTexto f;
    f.asigna(sistema("corte.ent"));
    ASSERT_TRUE(f.crea());
    AtributosDXF.Entero2 = 4;
    AtributosDXF.Capa = "ARMADURA";
    double p = k.p;
    if (k.inicio)
      dibuja_corte_inicio_tramo(p, k.q, 1.0, 2.0, f, k.sentido);
    else
      dibuja_corte_fin_tramo(p, k.q, 1.0, 2.0, f, k.sentido);
    f.cierra();
    EXPECT_DOUBLE_EQ(p, k.p);  // the caller's direction comes back unchanged
    const auto e = lee_entidades_dxf(lineas_host(host("corte.ent")));
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].tipo, "LINE");
    EXPECT_EQ(e[0].color, 4);
    EXPECT_EQ(e[0].capa, "ARMADURA");
    EXPECT_NEAR(e[0].x1, 1.0, 1e-9);
    EXPECT_NEAR(e[0].y1, 2.0, 1e-9);
    EXPECT_NEAR(e[0].x2, 1.0 + k.ex, 1e-9);
    EXPECT_NEAR(e[0].y2, 2.0 + k.ey, 1e-9);
  }
  AtributosDXF = Reg_AtribDXF{};
  reinicia_ajustes_dxf();
  reinicia_contador_entidades_dxf();
}

// With the built-in settings alone (no settings file loaded) a lap-end tick is drawn, 0.20 long.
TEST_F(AlargaTramoDoblado, LaMarcaDeSolapeSeDibujaConLosAjustesPropios) {
  reinicia_ajustes_dxf();
  reinicia_contador_entidades_dxf();
  TArchivoTexto f;
  f.asigna(sistema("corte_propio.ent"));
  ASSERT_TRUE(f.crea());
  double p = 0.0;
  ASSERT_NO_THROW(dibuja_corte_fin_tramo(p, 0.0, 1.0, 2.0, f, "+"));
  f.cierra();
  const auto e = lee_entidades_dxf(lineas_host(host("corte_propio.ent")));
  ASSERT_EQ(e.size(), 1u);
  EXPECT_NEAR(e[0].x2, 1.0, 1e-9);
  EXPECT_NEAR(e[0].y2, 2.2, 1e-9);
  reinicia_contador_entidades_dxf();
}
