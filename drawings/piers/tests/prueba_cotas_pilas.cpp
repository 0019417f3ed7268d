// The pier dimensioning kit: the generic horizontal dimension line by line against a hand sketch,
// the section-cut arrows turned and placed, the presets and the colour the end marks leave, the
// plane transforms and the pile extents.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/cotas_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"

namespace {

class CotasPilas : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    BaseObra = sistema("OBRA");
    ArchivoDatos = "C:\\PUENTES\\VIADUCTO.DAT";
    inicializa_atributos_pilas(atrib);
  }
  void TearDown() override {
    vacia_solidos_pila();
    PruebaConCarpeta::TearDown();
  }

  // The lines `dibuja` writes into a fresh script, frame lines left out.
  template <class Dibujo>
  std::vector<std::string> lineas(Dibujo dibuja) {
    return lineas_guion_pilas(BaseObra + "P1", host("OBRAP1.cdl"), dibuja);
  }

  ProgramaPilasActivo programa{ProgramaPilas::Geometria};
  Reg_AtribDXF atrib;
};

// Coordinates of a LINE line: x1, y1, z1, x2, y2, z2 and the colour.
struct LineaCotasPilas {
  double x1, y1, x2, y2;
  int color;
};
LineaCotasPilas lee_linea_cotas_pilas(const std::string& l) {
  LineaCotasPilas r{};
  double z1 = 0, z2 = 0;
  EXPECT_EQ(std::sscanf(l.c_str(), "LINE %lf,%lf,%lf,%lf,%lf,%lf,%d", &r.x1, &r.y1, &z1, &r.x2,
                        &r.y2, &z2, &r.color),
            7)
      << l;
  return r;
}

TEST_F(CotasPilas, CotaHorizontalSegunElCroquis) {
  prepara_atributos_cota_pila(atrib);
  // h = 0.18, "D1" is 0.36 long: text at (2 - 0.18, 0 + 0.06); line 0.2 beyond 1 and 3; the
  // right end's mark first, then the left one's, each a vertical stroke and a 45-degree slash.
  const auto l =
      lineas([&](TArchivoTexto& f) { acota_horizontal_pila(f, atrib, "D1", 3, 1, 0, 1); });
  const std::vector<std::string> croquis = {
      "TEXT 1.8200,0.0600,\"D1\",0.0000,0.1800,1.0000,0,1,1,-3,0,0,1",
      "LINE 0.8000,0.0000,0.0000,3.2000,0.0000,0.0000,1,1,1,0,0,1,0",
      "LINE 3.0000,0.3000,0.0000,3.0000,-0.3000,0.0000,1,1,1,0,0,1,0",
      "LINE 3.0424,0.0424,0.0000,2.9576,-0.0424,0.0000,5,1,1,0,0,5,0",
      "LINE 1.0000,0.3000,0.0000,1.0000,-0.3000,0.0000,1,1,1,0,0,1,0",
      "LINE 1.0424,0.0424,0.0000,0.9576,-0.0424,0.0000,5,1,1,0,0,5,0",
  };
  EXPECT_EQ(l, croquis);
  // The record is left as the marks leave it.
  EXPECT_EQ(atrib.Entero2, 5);
  EXPECT_EQ(atrib.Entero7, 5);
  EXPECT_DOUBLE_EQ(atrib.AlturaTexto, 0.18);
}

TEST_F(CotasPilas, LosPreajustesYElColorQueDejaLaMarca) {
  atrib.Entero3 = 7;
  atrib.AnguloTexto = 90;
  atrib.AlturaTexto = 1;
  atrib.FactorAncho = 0.5;
  atrib.Entero4 = 2;
  prepara_atributos_letra_pila(atrib);
  EXPECT_DOUBLE_EQ(atrib.AlturaTexto, 0.35);
  prepara_atributos_cota_pila(atrib);
  EXPECT_EQ(atrib.Entero9, -3);
  EXPECT_EQ(atrib.Entero4, 1);
  EXPECT_EQ(atrib.Entero2, 1);
  EXPECT_EQ(atrib.Entero7, 1);
  EXPECT_EQ(atrib.Entero3, 7);  // the layer is the view's
  EXPECT_DOUBLE_EQ(atrib.AnguloTexto, 0);
  EXPECT_DOUBLE_EQ(atrib.AlturaTexto, 0.18);
  EXPECT_DOUBLE_EQ(atrib.FactorAncho, 1.0);
  // A text right after a mark, with no preset between, comes out in colour 5.
  const auto l = lineas([&](TArchivoTexto& f) {
    dibuja_marca_cota_geopil(f, atrib, 0, 0, 0, 1);
    escribe_texto_cdl_pilas(f, "X", atrib, 0, 0);
  });
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[2], "TEXT 0.0000,0.0000,\"X\",0.0000,0.1800,1.0000,0,5,7,-3,0,0,5");
}

TEST_F(CotasPilas, FlechasDeCorteGiradasUnCuartoDeVuelta) {
  // Before placing: the upper symbol turned by pi/2 has its shaft (stroke 2) at x = -0.69 from
  // y = 0 to 0.7288; the lower one, mirrored, at x = +0.69 with the same span, its strokes in
  // reverse order (the stem last).
  Reg_SimboloPila sup, inf;
  carga_flecha_corte_sup(sup);
  carga_flecha_corte_inf(inf);
  EXPECT_EQ(sup.cuenta, 68);
  EXPECT_EQ(inf.cuenta, 68);
  for (Reg_SimboloPila* s : {&sup, &inf})
    gira_puntos_pila(s->x, s->y, 34, std::numbers::pi / 2, s->x_extra, s->y_extra, s->con_extra);
  EXPECT_NEAR(sup.x[3], -0.69, 1e-12);
  EXPECT_NEAR(sup.y[3], 0.0, 1e-12);
  EXPECT_NEAR(sup.x[4], -0.69, 1e-12);
  EXPECT_NEAR(sup.y[4], 0.7288, 1e-12);
  EXPECT_NEAR(inf.x[31], 0.69, 1e-12);  // stroke 2 is the 16th of the lower symbol
  EXPECT_NEAR(inf.y[32], 0.7288, 1e-12);
  EXPECT_NEAR(inf.x[34], 0.8426, 1e-12);  // the stem's end, to the right
  EXPECT_NEAR(inf.y[34], 0.0, 1e-12);
  // The lower copy of hatch stroke 6 (12th) ends at -0.3559 before turning.
  Reg_SimboloPila inf0;
  carga_flecha_corte_inf(inf0);
  EXPECT_DOUBLE_EQ(inf0.x[24], 0.3644);
  EXPECT_DOUBLE_EQ(inf0.y[24], -0.3559);

  // Drawn at (10, 20): 17 lines in colour 5, the stem from the point 0.8426 to the left, the
  // arrow pointing up 0.69 left of it; the record left in colour 5.
  atrib.Entero4 = 2;
  const auto l = lineas([&](TArchivoTexto& f) {
    dibuja_flecha_corte_sup(f, 10, 20, std::numbers::pi / 2, atrib);
  });
  ASSERT_EQ(l.size(), 17u);
  for (const std::string& s : l) {
    const LineaCotasPilas t = lee_linea_cotas_pilas(s);
    EXPECT_EQ(t.color, 5) << s;
    EXPECT_NE(s.find(",5,1,1,0,0,5,0"), std::string::npos) << s;  // line type 1
  }
  const LineaCotasPilas tallo = lee_linea_cotas_pilas(l[0]);
  EXPECT_NEAR(tallo.x1, 10, 1e-4);
  EXPECT_NEAR(tallo.y1, 20, 1e-4);
  EXPECT_NEAR(tallo.x2, 10 - 0.8426, 1e-4);
  EXPECT_NEAR(tallo.y2, 20, 1e-4);
  const LineaCotasPilas astil = lee_linea_cotas_pilas(l[1]);
  EXPECT_NEAR(astil.x1, 9.31, 1e-4);
  EXPECT_NEAR(astil.x2, 9.31, 1e-4);
  EXPECT_NEAR(astil.y2 - astil.y1, 0.7288, 1e-4);
  EXPECT_EQ(atrib.Entero2, 5);
  EXPECT_EQ(atrib.Entero7, 5);
}

TEST_F(CotasPilas, GiroTrasladoYCambioDeMarco) {
  Reg_SimboloPila s;
  s.x[1] = 1;
  s.y[1] = 0;
  s.x[2] = 0;
  s.y[2] = -2;
  s.x_extra = 1;
  s.y_extra = 1;
  // The extra point takes part only with a non-zero flag.
  gira_puntos_pila(s.x, s.y, 2, std::numbers::pi, s.x_extra, s.y_extra, 0.0);
  EXPECT_NEAR(s.x[1], -1, 1e-12);
  EXPECT_NEAR(s.y[2], 2, 1e-12);
  EXPECT_EQ(s.x_extra, 1);
  traslada_puntos_pila(s.x, s.y, 1, 5, 6, s.x_extra, s.y_extra, 1.0);
  EXPECT_NEAR(s.x[1], 4, 1e-12);
  EXPECT_NEAR(s.y[1], 6, 1e-12);
  EXPECT_NEAR(s.y[2], 2, 1e-12);  // beyond n: untouched
  EXPECT_EQ(s.x_extra, 6);
  EXPECT_EQ(s.y_extra, 7);
  EXPECT_THROW(gira_puntos_pila(s.x, s.y, 81, 0, s.x_extra, s.y_extra, 0), ErrorRango);

  // Angle 0 only subtracts the origin; -a about (x0, y0) then 0 about (-x0, -y0) turns by a
  // about (x0, y0).
  Reg_SimboloPila t;
  t.x[1] = 3;
  t.y[1] = 2;
  t.x[2] = 2;
  t.y[2] = 5;
  transforma_puntos_pila(1, 1, t.x, t.y, 0, 1, 2);
  EXPECT_NEAR(t.x[1], 2, 1e-12);
  EXPECT_NEAR(t.y[1], 0, 1e-12);
  EXPECT_NEAR(t.x[2], 1, 1e-12);
  EXPECT_NEAR(t.y[2], 3, 1e-12);
  Reg_SimboloPila g;
  g.x[1] = 3;
  g.y[1] = 2;
  transforma_puntos_pila(1, 0, g.x, g.y, -std::numbers::pi / 2, 1, 2);
  transforma_puntos_pila(1, 0, g.x, g.y, 0, -1, -2);
  EXPECT_NEAR(g.x[1], 1, 1e-12);
  EXPECT_NEAR(g.y[1], 4, 1e-12);
  EXPECT_THROW(transforma_puntos_pila(31, 1, g.x, g.y, 0, 0, 0), ErrorRango);
}

TEST_F(CotasPilas, AcimutesCarasYExtremosDePilote) {
  struct Caso {
    double acimut, radianes;
  };
  for (const Caso& c : std::vector<Caso>{{100, 0},
                                         {0, std::numbers::pi / 2},
                                         {200, -std::numbers::pi / 2},
                                         {50, std::numbers::pi / 4}})
    EXPECT_NEAR(convierte_acimut_a_radianes_pila(c.acimut), c.radianes, 1e-12) << c.acimut;

  PuntosContornoPilas p;
  p[1].y = 1;
  p[2].y = 2;
  p[3].y = 3;
  desplaza_poligono_y(2, p, 0.5);
  EXPECT_DOUBLE_EQ(p[1].y, 1.5);
  EXPECT_DOUBLE_EQ(p[2].y, 2.5);
  EXPECT_DOUBLE_EQ(p[3].y, 3);
  EXPECT_THROW(desplaza_poligono_y(101, p, 1), ErrorRango);

  // The pile's first face only; an empty slot keeps what was there.
  TablaFija<std::int32_t, 1, kMaxPilotesPila> pilotes(0);
  const std::int32_t h = nuevo_solido_pila();
  Reg_SolidoPila& pilote = solido_pila(h);
  pilote.num_caras = 2;
  pilote.caras[1].num_puntos = 3;
  pilote.caras[1].puntos[1] = {1, -1.0, 4.0, 0};
  pilote.caras[1].puntos[2] = {1, 2.0, -3.0, 0};
  pilote.caras[1].puntos[3] = {1, 0.5, 0.5, 0};
  pilote.caras[2].num_puntos = 1;
  pilote.caras[2].puntos[1] = {1, 50.0, 50.0, 0};
  pilotes[2] = h;
  Reg_ExtremosCotaPila e;
  e.pilote = {7, 8, 9, 10};
  calcula_extremos_pilote(pilotes, e, 1);
  EXPECT_DOUBLE_EQ(e.pilote.x_min, 7);
  EXPECT_DOUBLE_EQ(e.pilote.y_max, 10);
  calcula_extremos_pilote(pilotes, e, 2);
  EXPECT_DOUBLE_EQ(e.pilote.x_min, -1);
  EXPECT_DOUBLE_EQ(e.pilote.y_min, -3);
  EXPECT_DOUBLE_EQ(e.pilote.x_max, 2);
  EXPECT_DOUBLE_EQ(e.pilote.y_max, 4);
}

}  // namespace

namespace {

class CotasPilasObra : public PruebaObraPilas {};

TEST_F(CotasPilasObra, SeccionDelTableroSobreCadaApoyo) {
  // The job: 4 divisions a span, so support 1 is over section 1 and support 2 over section 5.
  EXPECT_EQ(indice_seccion_pila(1), 1);
  EXPECT_EQ(indice_seccion_pila(2), 5);
  EXPECT_EQ(indice_seccion_pila(3), 9);
}

}  // namespace
