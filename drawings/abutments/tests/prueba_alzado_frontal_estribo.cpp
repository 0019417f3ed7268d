// The front elevation sheet on the shared two-abutment project (ayuda_hojas_estribo.hpp): the
// bearing lines of both abutments (slope sign rule, seat heights, cross-fall angle, the EC2
// variant) and the deck cross-section worked out by hand for a square and a skewed front; bad data
// that skips the sheet; a body type the sheet does not draw; the bearing positions rewritten along
// the front; and whole geometry drawings of the five body types opened and audited by a DXF reader,
// one of them rendered.
//
// Hand data: abutment 1 has two bearings at d = -2 and 2 with seat levels ZAP 98.00 and 98.02 (S1 =
// 4, |dZ| / S = 0.005, last higher: m1 = -0.005); abutment 2 three at -3, 0, 3 with 99.00 .. 99.04
// (S2 = 6, 0.00667 rounds to 0.007, last higher: m2 = +0.007). Hm is -2.49 and -2.23. The test deck
// section: width 12, 4.6 between the cantilever roots, cantilever edge 0.2 and root 0.4, depth 1.6
// to the chamfers, webs running 0.25 per metre, 4 between the web feet, chamfers 0.2 high running 1
// per metre.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

constexpr int kSeccionAfe = 7;

class AlzadoFrontalEstribo : public PruebaHojasEstribo {
 protected:
  void SetUp() override {
    PruebaHojasEstribo::SetUp();
    guardadas_ = std::make_unique<TSeccionesTableroEst>(secciones_tablero_est);
    const double g[] = {12.0, 4.6, 0.2, 0.4, 1.6, 0.25, 4.0, 0.2, 1.0};
    for (int i = 1; i <= 9; ++i) secciones_tablero_est.seccion[kSeccionAfe].geometria[i] = g[i - 1];
  }
  void TearDown() override {
    secciones_tablero_est = *guardadas_;
    PruebaHojasEstribo::TearDown();
  }
  // The sheet record of abutment k on the test deck section, with skew cosine c.
  datos_hoja_estribo& hoja_afe(int k, double c = 1.0) {
    datos_hoja_estribo& h = hoja_estribo(k);
    h.seccion = kSeccionAfe;
    if (c != 1.0) pon_esviaje_hoja(k, std::acos(c));
    return h;
  }
  std::unique_ptr<TSeccionesTableroEst> guardadas_;
};

int cuenta_afe(const std::vector<EntidadDxfLeida>& es, const std::string& capa) {
  int n = 0;
  for (const auto& e : es) n += e.tipo == "LINE" && e.capa == capa;
  return n;
}

}  // namespace

TEST_F(AlzadoFrontalEstribo, BearingLinesGiveSlopesAndSeatHeights) {
  struct Caso {
    const char* nombre;
    double c;         // skew cosine of the drawn abutment 1
    bool ec2_en_2;    // abutment 2 of type EC2 with Bm 0.8
    bool nivelado_1;  // abutment 1's bearings at one level
    double m1, m2;
    double he1_1, he2_1, he1_2, he2_2;
  };
  const Caso casos[] = {
      {"cuadrado", 1.0, false, false, -0.005, 0.007, -2.46, -2.52, -2.272, -2.188},
      {"esviado", 0.8, false, false, -0.005, 0.007, -2.4525, -2.5275, -2.2825, -2.1775},
      // The heights of an EC2 abutment are taken across its wall, also when it is not drawn.
      {"EC2 en 2", 1.0, true, false, -0.005, 0.007, -2.46, -2.52, -2.2328, -2.2272},
      // A level line: slope +0, every height Hm, angle 0.
      {"nivelado", 1.0, false, true, 0.0, 0.007, -2.49, -2.49, -2.272, -2.188},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    datos_hoja_estribo& h = hoja_afe(1, c.c);
    if (c.ec2_en_2) {
      h.geometria[2].tipo = "EC2";
      h.geometria[2].Bm = "0.8";
    }
    if (c.nivelado_1) h.re3.estribo[1][2].ZAP = 98.0;
    dibuja_alzado_frontal_estribo(h, *A03);
    EXPECT_EQ(h.geometria[1].separacion_neoprenos, "4");
    EXPECT_EQ(h.geometria[2].separacion_neoprenos, "6");
    EXPECT_DOUBLE_EQ(h.apoyos[1].angulo_peralte, std::atan(c.m1));
    EXPECT_DOUBLE_EQ(h.apoyos[2].angulo_peralte, std::atan(c.m2));
    EXPECT_FALSE(std::signbit(h.apoyos[1].angulo_peralte) && c.m1 == 0.0);
    EXPECT_NEAR(h.geometria[1].he1, c.he1_1, 1e-12);
    EXPECT_NEAR(h.geometria[1].he2, c.he2_1, 1e-12);
    EXPECT_NEAR(h.geometria[1].he3, (c.he1_1 + c.he2_1) / 2, 1e-12);
    EXPECT_NEAR(h.geometria[2].he1, c.he1_2, 1e-12);
    EXPECT_NEAR(h.geometria[2].he2, c.he2_2, 1e-12);
    EXPECT_NEAR(h.geometria[2].he3, (c.he1_2 + c.he2_2) / 2, 1e-12);
  }
  // The memo in the order of work: the four readings of each abutment, the spacings, the slopes.
  const std::vector<std::string> orden = {
      "Procesando;distancia al primer neopreno en estribo 1",
      "-2",
      "Procesando; cota de replanteo ZAP, en estribo 1",
      "98",
      "Procesando;distancia al último neopreno en estribo 2",
      "3",
      "Procesando; cota de replanteo ZAP del último apoyo en Estribo 2",
      "99.04",
      "Procesando; Separación de neoprenos en estribo 1",
      "4",
      "4",
      "Procesando; Separación de neoprenos en estribo 2",
      "6",
      "6",
      "0.007",
      "Procesando; Alturas con respecto a la cimentación, en Estribo 2",
      "Procesando; ángulo de peralte",
      "Procesando:Ptos_x[1] Ptos_y[1] "};
  std::size_t i = 0;
  for (const std::string& l : memo_estribos)
    if (i < orden.size() && l == orden[i]) ++i;
  EXPECT_EQ(i, orden.size()) << "missing in order: " << (i < orden.size() ? orden[i] : "");
}

TEST_F(AlzadoFrontalEstribo, DeckSectionPointsAlongTheSkewedFront) {
  struct Caso {
    double c;
    double x[13];  // x of points 1..12 (index 0 unused)
  };
  const double y[13] = {0,      -100,   -100.2, -100.4, -101.6, -101.8, -101.8,
                        -101.6, -100.4, -100.2, -100,   -100,   -100};
  const Caso casos[] = {
      {1.0, {0, 0, 0, 3.7, 4.0, 4.2, 7.8, 8.0, 8.3, 12, 12, 6, 0}},
      {0.8, {0, 0, 0, 4.625, 5.0, 5.25, 9.75, 10.0, 10.375, 15, 15, 7.5, 0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.c);
    lee_datos_hojas();
    datos_hoja_estribo& h = hoja_afe(2, c.c);
    y0 = -100.0;
    dibuja_alzado_frontal_estribo(h, *A03);
    for (int p = 1; p <= 12; ++p) {
      EXPECT_NEAR(h.puntos.Ptos_x[p], c.x[p], 1e-9) << "point " << p;
      EXPECT_NEAR(h.puntos.Ptos_y[p], y[p], 1e-9) << "point " << p;
    }
    const std::vector<EntidadDxfLeida> es = entidades_hoja();
    ASSERT_GE(es.size(), 12u);
    EXPECT_EQ(cuenta_afe(es, "seccion"), 12);
    // The outline 1-2, 2-3 ... 12-1 in colour 9.
    EXPECT_EQ(es[0].color, 9);
    EXPECT_NEAR(es[2].x1, c.x[3], 1e-4);
    EXPECT_NEAR(es[2].y2, y[4], 1e-4);
    EXPECT_NEAR(es[11].x2, c.x[1], 1e-4);
  }
}

// Data that the sheet cannot draw from: one memo line naming the abutment, nothing drawn, the
// records as they were; the run goes on.
TEST_F(AlzadoFrontalEstribo, BadDataSkipsTheSheetWithAMemoLine) {
  struct Caso {
    const char* nombre;
    void (*cambia)(datos_hoja_estribo&, double&);
    const char* memo;
  };
  const Caso casos[] = {
      {"sin apoyos en 1", [](datos_hoja_estribo& h, double&) { h.apoyos[1].numero_apoyos = "0"; },
       "Alzado frontal del estribo 1 no dibujado: número de apoyos no válido (0)"},
      {"51 apoyos", [](datos_hoja_estribo& h, double&) { h.apoyos[1].numero_apoyos = "51"; },
       "Alzado frontal del estribo 1 no dibujado: número de apoyos no válido "
       "(51)"},
      {"d no numérico", [](datos_hoja_estribo& h, double&) { h.apoyos[1].d[2] = "x"; },
       "Alzado frontal del estribo 1 no dibujado: d2 no es un número (x)"},
      {"sección", [](datos_hoja_estribo& h, double&) { h.seccion = 0; },
       "Alzado frontal del estribo 1 no dibujado: sección de tablero no válida "
       "(0)"},
      {"coseno nulo", [](datos_hoja_estribo&, double& c) { c = 0.0; },
       "Alzado frontal del estribo 1 no dibujado: coseno del esviaje nulo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    lee_datos_hojas();
    memo_estribos.clear();
    datos_hoja_estribo& h = hoja_afe(1);
    c.cambia(h, cos_esvi);
    extremos_dibujo_est.x_max = 55.0;
    EXPECT_NO_THROW(dibuja_alzado_frontal_estribo(h, *A03));
    EXPECT_TRUE(memo_tiene_estribos(c.memo));
    EXPECT_TRUE(entidades_hoja().empty());
    EXPECT_EQ(h.geometria[1].separacion_neoprenos, datos->geometria[1].separacion_neoprenos);
    EXPECT_EQ(h.geometria[1].he1, datos->geometria[1].he1);
    EXPECT_EQ(h.puntos.Ptos_x[10], 0.0);
    EXPECT_EQ(extremos_dibujo_est.x_max, 55.0);
  }
}

// A project of one abutment: the other abutment's bearing line is left out with a memo line, its
// records as they were, and the sheet is drawn.
TEST_F(AlzadoFrontalEstribo, OtherAbutmentWithoutBearingsIsLeftOut) {
  datos_hoja_estribo& h = hoja_afe(1);
  h.apoyos[2].numero_apoyos = "0";
  h.geometria[2].he1 = 7.0;
  dibuja_alzado_frontal_estribo(h, *A03);
  EXPECT_TRUE(memo_tiene_estribos(
      "Línea de apoyos del estribo 2 no calculada: número de apoyos no válido (0)"));
  EXPECT_EQ(h.geometria[2].he1, 7.0);
  EXPECT_EQ(h.apoyos[2].angulo_peralte, 0.0);
  EXPECT_DOUBLE_EQ(h.apoyos[1].angulo_peralte, std::atan(-0.005));
  EXPECT_GT(entidades_hoja().size(), 12u);
}

// A body type outside the five (case matters): the cross-section alone, a memo line, no extents,
// the bearing positions untouched.
TEST_F(AlzadoFrontalEstribo, UnknownBodyTypeLeavesTheCrossSectionAlone) {
  datos_hoja_estribo& h = hoja_afe(1);
  h.geometria[1].tipo = "ec1";
  extremos_dibujo_est.x_max = 55.0;
  dibuja_alzado_frontal_estribo(h, *A03);
  EXPECT_TRUE(
      memo_tiene_estribos("Alzado frontal del estribo 1: tipo de estribo no "
                          "dibujable (ec1), solo la sección"));
  const auto es = entidades_hoja();
  EXPECT_EQ(es.size(), 12u);
  EXPECT_EQ(cuenta_afe(es, "seccion"), 12);
  EXPECT_EQ(extremos_dibujo_est.x_max, 55.0);
  EXPECT_EQ(h.apoyos[1].d[1], "-2");
  EXPECT_EQ(h.geometria[1].separacion_neoprenos, "4");
}

// In the geometry drawing the bearing positions of the drawn abutment become positions along the
// front face: divided by the skew cosine and shifted by t, the offset of the deck underside's
// centre (1253) from the middle of the front (1021): |t| rounded to thousandths (EC1, SAB, EFL) or
// hundredths (EC2); EAB takes t with its sign, to hundredths, and always adds it. Others add t when
// the cross-fall angle is positive, subtract it when negative, and leave a level line alone. The
// reinforcement drawing leaves them as read.
TEST_F(AlzadoFrontalEstribo, BearingPositionsRewrittenAlongTheFront) {
  struct Caso {
    const char* nombre;
    int k;
    const char* tipo;
    bool nivelado;
    bool armadura;
    double c;
    double paso;  // rounding step of t
    bool absoluto;
    int signo;  // +1 add, -1 subtract, 0 unchanged
  };
  const Caso casos[] = {
      {"EC1 angulo negativo", 1, "EC1", false, false, 1.0, 1000.0, true, -1},
      {"EC1 esviado", 1, "EC1", false, false, 0.8, 1000.0, true, -1},
      {"EC2 centesimas", 1, "EC2", false, false, 1.0, 100.0, true, -1},
      {"EC1 nivelado", 1, "EC1", true, false, 1.0, 1000.0, true, 0},
      {"EAB angulo positivo", 2, "EAB", false, false, 1.0, 100.0, false, +1},
      {"EFL angulo positivo", 2, "EFL", false, false, 1.0, 1000.0, true, +1},
      {"armadura", 1, "EC1", false, true, 1.0, 1000.0, true, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    lee_datos_hojas();
    datos_hoja_estribo& h = hoja_afe(c.k, c.c);
    h.geometria[c.k].tipo = c.tipo;
    if (std::string(c.tipo) == "EC2") h.geometria[c.k].Bm = "0.8";
    if (std::string(c.tipo) == "EFL") h.geometria[c.k].Hc = "1.0";
    if (c.nivelado) h.re3.estribo[c.k][2].ZAP = h.re3.estribo[c.k][1].ZAP;
    h.con_armadura = c.armadura;
    const int n = c.k == 1 ? 2 : 3;
    std::vector<std::string> antes;
    for (int j = 1; j <= n; ++j) antes.push_back(h.apoyos[c.k].d[j]);
    dibuja_alzado_frontal_estribo(h, *A03);
    double t = (h.puntos.Ptos_x[1253] - h.puntos.Ptos_x[1021]) / c.c;
    if (c.absoluto) t = std::fabs(t);
    t = static_cast<double>(redondea_par(t * c.paso)) / c.paso;
    for (int j = 1; j <= n; ++j) {
      const double v = std::stod(antes[j - 1]) / c.c;
      const std::string esperado = c.signo == 0 ? antes[j - 1] : formatea_general(v + c.signo * t);
      EXPECT_EQ(h.apoyos[c.k].d[j], esperado) << "bearing " << j << " t " << t;
    }
  }
}

namespace {

// The DXF layer a logical layer name is written on with the current settings.
std::string capa_dxf_afe(const std::string& logica, const std::filesystem::path& carpeta) {
  TArchivoTexto f;
  crea_archivo(f, ruta_sistema(carpeta / "capa.tmf"));
  Reg_AtribDXF a;
  a.Capa = logica;
  escribe_linea_dxf(f, a, 0, 0, 0, 1, 1, 0);
  f.cierra();
  return a.Capa;
}

}  // namespace

// Whole geometry drawings with the five body types (EC1, EC2 and EFL on a footing at abutment 1;
// EAB and SAB on piles at abutment 2): a clean audit, the layers of the sheet, and on the plain
// layer "seccion" the deck cross-section of each abutment (12 lines) plus, for EC1, EC2 and EFL,
// the seated deck (12 more), which EAB and SAB draw on the outline layer.
TEST_F(AlzadoFrontalEstribo, GeometryDrawingsOfTheFiveBodyTypesAreClean) {
  struct Caso {
    const char* tipo_1;
    const char* tipo_2;
  };
  for (const Caso c : {Caso{"EC1", "EAB"}, Caso{"EC2", "SAB"}, Caso{"EFL", "EAB"}}) {
    SCOPED_TRACE(std::string(c.tipo_1) + "+" + c.tipo_2);
    memo_estribos.clear();
    const auto dxf = corre_geometria_hojas(cuerpo_hojas(c.tipo_1, 1, "DIR", 1),
                                           cuerpo_hojas(c.tipo_2, 2, "PIL", 2), true);
    ASSERT_TRUE(std::filesystem::exists(dxf));
    for (const std::string& l : memo_estribos)
      EXPECT_EQ(l.find("Alzado frontal del estribo"), std::string::npos) << l;

    // The sheets of abutment 1 lie above y = -50, those of abutment 2 below.
    const auto es = lee_entidades_dxf(lineas_dxf_leidas(lee_bytes("obra-Est.dxf")));
    int seccion[3] = {0, 0, 0};
    for (const auto& e : es)
      if (e.tipo == "LINE" && e.capa == "seccion") ++seccion[e.y1 > -50.0 ? 1 : 2];
    const auto con_asiento = [](const char* tipo) {
      return std::string(tipo) != "EAB" && std::string(tipo) != "SAB";
    };
    EXPECT_EQ(seccion[1], con_asiento(c.tipo_1) ? 24 : 12);
    EXPECT_EQ(seccion[2], con_asiento(c.tipo_2) ? 24 : 12);

    const AuditoriaDxf a = audita_dxf(dxf);
    if (!a.disponible) continue;
    EXPECT_TRUE(a.limpio()) << a.informe;
    for (const char* logica : {"CONTORNO", "COTAS", "NOTAS", "NEOPRENOS", "EJES"})
      EXPECT_TRUE(a.capas_usadas.count(capa_dxf_afe(logica, host(""))) > 0) << logica;
    EXPECT_TRUE(a.capas_usadas.count("seccion") > 0);
    EXPECT_GT(a.cuenta("LINE"), 100);
    EXPECT_GT(a.cuenta("TEXT"), 10);
  }
}

// One front elevation drawn by the DXF reader's renderer is not blank.
TEST_F(AlzadoFrontalEstribo, FrontElevationRendersNotBlank) {
  const auto dxf = corre_geometria_hojas(cuerpo_hojas("EC1", 1, "DIR", 1),
                                         cuerpo_hojas("EAB", 2, "PIL", 2), true);
  std::string informe;
  const int distintos = pinta_dxf(dxf, host("alzado.png"), &informe);
  if (distintos == -1) GTEST_SKIP() << "python3-ezdxf or its drawing add-on is not installed";
  ASSERT_GE(distintos, 0) << informe;
  EXPECT_GT(distintos, 2000) << informe;
}
