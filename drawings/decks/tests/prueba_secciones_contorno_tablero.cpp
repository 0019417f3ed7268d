// The cross-section pieces checked on the CDL lines they write, against a section worked out by
// hand. The section (x0 = 1, y0 = 2, divisor 1): top width 10, width at the cantilever roots 4.8,
// edge depth 0.2, root depth 0.3, haunch end depth 0.5, haunch slope 2, width at the top of the
// webs 4, web height 1.5, web slope 0.5. Its outline, relative to (x0, y0):
//   1 (0, 0)  2 (0, -0.2)  3 (2.6, -0.3)  4 (3, -0.5)  5 (3.75, -2)  6 (6.25, -2)  7 (7, -0.5)
//   8 (7.4, -0.3)  9 (10, -0.2)  10 (10, 0)  11 (5, h)
// h the crown (setting-out value 4 less the mean of values 5 and 6).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/reinforcement/contorno_seccion_tablero.hpp"
#include "drawings/decks/secciones_contorno_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"

namespace {

// One TEXT line read back.
struct TextoSeccionContorno {
  double x, y;
  std::string texto;
};

// The outline of the header comment, relative to (x0, y0), points 1..11.
constexpr double kXContornoMano[] = {0, 0, 0, 2.6, 3, 3.75, 6.25, 7, 7.4, 10, 10, 5};
constexpr double kYContornoMano[] = {0, 0, -0.2, -0.3, -0.5, -2, -2, -0.5, -0.3, -0.2, 0, 0};

class PruebaSeccionesContornoTablero : public PruebaTablero {
 protected:
  void SetUp() override {
    PruebaTablero::SetUp();
    avisos_registrados().limpia();
    const double g[] = {0, 10, 4.8, 0.2, 0.3, 0.5, 2, 4, 1.5, 0.5};
    secciones->numero_secciones = 3;
    for (int i = 1; i <= 3; ++i) {
      for (int k = 1; k <= 9; ++k) secciones->secciones[i].geometria[k] = g[k];
      fija_bombeo(i, 0.0);
    }
    abre_cdl();
  }

  void abre_cdl() {
    f.asigna(sistema("s.cdl"));
    ASSERT_TRUE(f.crea());
  }
  std::vector<std::string> lineas_cdl() {
    f.cierra();
    return lineas_host(host("s.cdl"));
  }
  void fija_bombeo(int i, double h) {
    secciones->secciones[i].replanteo[4] = 100.0 + h;
    secciones->secciones[i].replanteo[5] = 100.0;
    secciones->secciones[i].replanteo[6] = 100.0;
  }
  static std::vector<TextoSeccionContorno> textos_cdl(const std::vector<std::string>& ls) {
    std::vector<TextoSeccionContorno> r;
    for (const std::string& l : ls) {
      if (l.rfind("TEXT ", 0) != 0) continue;
      TextoSeccionContorno t{};
      std::sscanf(l.c_str(), "TEXT %lf,%lf,", &t.x, &t.y);
      const auto a = l.find_first_of("\"`");
      const auto b = l.find(l[a], a + 1);
      t.texto = l.substr(a + 1, b - a - 1);
      r.push_back(t);
    }
    return r;
  }
  static std::vector<std::string> solo_textos(const std::vector<std::string>& ls) {
    std::vector<std::string> r;
    for (const auto& t : textos_cdl(ls)) r.push_back(t.texto);
    return r;
  }
  static int cuenta_inicio_contorno(const std::vector<std::string>& ls, const std::string& ini) {
    int n = 0;
    for (const std::string& l : ls) n += l.rfind(ini, 0) == 0 ? 1 : 0;
    return n;
  }
  // The outline of section 1 at (1, 2), divisor 1.
  void contorno() {
    calcula_contorno_seccion_tablero(1.0, 2.0, 1.0, 1, *secciones, *puntos, extremos);
  }

  TArchivoTexto f;
  Reg_AtribDXF atrib;
  std::unique_ptr<Reg_SeccionesTablero> secciones = std::make_unique<Reg_SeccionesTablero>();
  std::unique_ptr<Reg_Simbolos> puntos = std::make_unique<Reg_Simbolos>();
  Reg_ExtremosDibujo extremos;
};

TEST_F(PruebaSeccionesContornoTablero, ContornoAManoConYSinBombeoYConDivisor) {
  struct Caso {
    double bombeo, divisor;
    int cuenta;
  };
  for (const Caso c : {Caso{0.0, 1.0, 24}, Caso{0.1, 1.0, 26}, Caso{0.0, 0.8, 24},
                       Caso{-0.05, 0.8, 26}}) {
    SCOPED_TRACE(c.bombeo);
    SCOPED_TRACE(c.divisor);
    fija_bombeo(1, c.bombeo);
    puntos->radio = 7.0;
    calcula_contorno_seccion_tablero(1.0, 2.0, c.divisor, 1, *secciones, *puntos, extremos);
    ASSERT_EQ(puntos->numero_puntos, c.cuenta);
    const double h = secciones->secciones[1].replanteo[4] - 100.0;
    for (int k = 1; k <= 11; ++k) {
      SCOPED_TRACE(k);
      // Horizontal distances are divided, depths are not.
      EXPECT_NEAR(puntos->x[k], 1.0 + kXContornoMano[k] / c.divisor, 1e-12);
      EXPECT_NEAR(puntos->y[k], 2.0 + kYContornoMano[k] + (k == 11 ? h : 0.0), 1e-12);
    }
    EXPECT_EQ(puntos->x[12], 1.0);
    EXPECT_EQ(puntos->y[12], 2.0);
    if (c.cuenta == 26) {
      EXPECT_EQ(puntos->x[13], puntos->x[10]);
      EXPECT_EQ(puntos->y[13], puntos->y[10]);
    }
    EXPECT_EQ(puntos->radio, 0.0);
    const double x9 = 1.0 + 10.0 / c.divisor;
    const double esperados[] = {0, 1, 0, x9, 2 + h, 1, 0, x9, 2, 1, 2};
    for (int k = 1; k <= 10; ++k) EXPECT_NEAR(extremos[k], esperados[k], 1e-12) << k;
  }
}

TEST_F(PruebaSeccionesContornoTablero, ContornoDibujadoConLaRectaBajoElBombeoDiscontinua) {
  fija_bombeo(1, 0.1);
  dibuja_contorno_seccion(f, atrib, 1, *secciones, 1.0, 1.0, 2.0, *puntos, extremos);
  EXPECT_EQ(extremos[2], extremos[6]);
  const auto ls = lineas_cdl();
  ASSERT_EQ(ls.size(), 12u);
  EXPECT_EQ(ls[0], "LINE 1.0000,2.0000,0.0000,1.0000,1.8000,0.0000,3,0,1,0,0,3,0");
  EXPECT_EQ(ls[10], "LINE 6.0000,2.1000,0.0000,1.0000,2.0000,0.0000,3,0,1,0,0,3,0");
  EXPECT_EQ(ls[11], "LINE 1.0000,2.0000,0.0000,11.0000,2.0000,0.0000,3,0,2,0,0,3,0");

  // Without a crown: eleven segments, no dashed line, and no local axes.
  fija_bombeo(2, 0.0);
  abre_cdl();
  dibuja_contorno_seccion(f, atrib, 2, *secciones, 1.0, 1.0, 2.0, *puntos, extremos);
  dibuja_ejes_yz_seccion(f, atrib, 2, *secciones, 1.0, extremos);
  EXPECT_EQ(lineas_cdl().size(), 11u);
}

TEST_F(PruebaSeccionesContornoTablero, EjesDeReplanteoYLocalesALaMitadDelAnchoDividido) {
  fija_bombeo(1, 0.1);
  calcula_contorno_seccion_tablero(1.0, 2.0, 0.8, 1, *secciones, *puntos, extremos);
  dibuja_eje_replanteo_seccion(f, atrib, 1, *secciones, 0.8, extremos);
  dibuja_ejes_yz_seccion(f, atrib, 1, *secciones, 0.8, extremos);
  const auto ls = lineas_cdl();
  // a = 10 / 2 / 0.8 + 1 = 7.25; top 2, bottom 0.
  ASSERT_EQ(ls.size(), 8u);
  EXPECT_EQ(ls[0], "LINE 7.2500,2.1500,0.0000,7.2500,-0.1500,0.0000,1,0,3,0,0,1,0");
  EXPECT_EQ(ls[1].rfind("LEADER 8.3000,2.3000,7.2500,2.0000,", 0), 0u) << ls[1];
  EXPECT_EQ(ls[3], "LINE 8.3000,2.3000,0.0000,9.9500,2.3000,0.0000,1,0,1,0,0,1,0");
  const auto t = textos_cdl(ls);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].texto, "EJE DE REPLANTEO");
  EXPECT_DOUBLE_EQ(t[0].y, 2.37);
  EXPECT_EQ(t[1].texto, "Y");
  EXPECT_DOUBLE_EQ(t[1].x, 7.75);
  EXPECT_EQ(t[2].texto, "Z");
  EXPECT_DOUBLE_EQ(t[2].y, 1.5);
}

TEST_F(PruebaSeccionesContornoTablero, FilaDeCantosConIntervaloNuloSinTexto) {
  // Root depth equal to the edge depth: interval 2 is 0 long.
  secciones->secciones[1].geometria[4] = 0.2;
  contorno();
  acota_cantos_seccion(f, atrib, *puntos, extremos);
  const auto ls = lineas_cdl();
  const auto t = textos_cdl(ls);
  // Depths 0.2, 0 (no text), 0.3 and 1.5, then the total 2 further left.
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].texto, "0.20");
  EXPECT_EQ(t[1].texto, "0.30");
  EXPECT_EQ(t[2].texto, "1.50");
  EXPECT_EQ(t[3].texto, "2.00");
  // First row at x 0.6: text at 0.6 - 0.4 - 0.2; interval 1 centred below point 2.
  EXPECT_NEAR(t[0].x, 0.0, 1e-12);
  EXPECT_NEAR(t[0].y, 1.8 + 0.05, 1e-12);
  EXPECT_NEAR(t[1].y, 1.5 + 0.1, 1e-12);
  EXPECT_NEAR(t[2].y, 0.0 + 0.7, 1e-12);
  // Second row at 0.0 - 0.2, its text 0.6 further left; e1 there.
  EXPECT_NEAR(t[3].x, -0.8, 1e-12);
  EXPECT_NEAR(extremos[1], -0.8, 1e-12);
  // The zero interval keeps its end mark: five marks on the first row (two LINEs each), two on
  // the second, plus the two row lines.
  EXPECT_EQ(cuenta_inicio_contorno(ls, "LINE 0.7500,1.8000,"), 2);  // points 2 and 3 coincide
  EXPECT_EQ(cuenta_inicio_contorno(ls, "LINE "), 2 + 2 * 5 + 2 * 2);
}

TEST_F(PruebaSeccionesContornoTablero, CeldasVarDeLaSeccionAAYEtiquetasDeLaTipo) {
  struct Caso {
    int valor;  // the geometry value that varies (0: the type section)
    std::vector<std::string> cantos, anchos;
  };
  const std::vector<Caso> casos = {
      {3, {"VAR", "VAR", "0.20", "1.50"}, {"2.60", "0.40", "0.75", "2.50", "0.75", "0.40", "2.60"}},
      {4, {"0.20", "VAR", "VAR", "1.50"}, {"2.60", "VAR", "0.75", "2.50", "0.75", "VAR", "2.60"}},
      {0, {"C1", "C2", "C3", "C4"}, {"D1", "D2", "D3", "D4", "D3", "D2", "D1"}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    for (int k = 1; k <= 9; ++k) secciones->partes_a_a[k] = false;
    for (int i = 2; i <= 3; ++i) {
      for (int k = 1; k <= 9; ++k) {
        secciones->secciones[i].geometria[k] = secciones->secciones[1].geometria[k];
      }
    }
    // Section 2 varies in the value; section 3, a support section, varies in every value and
    // does not count.
    if (c.valor != 0) secciones->secciones[2].geometria[c.valor] += 0.1;
    secciones->secciones[3].riostra = true;
    for (int k = 1; k <= 9; ++k) secciones->secciones[3].geometria[k] += 1.0;
    calcula_variaciones_seccion(*secciones);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(secciones->partes_a_a[k], k == c.valor) << k;

    abre_cdl();
    contorno();
    if (c.valor != 0) {
      acota_cantos_seccion_aa(f, atrib, *puntos, *secciones, extremos);
    } else {
      acota_cantos_seccion_tipo(f, atrib, *puntos, extremos);
    }
    EXPECT_EQ(solo_textos(lineas_cdl()), c.cantos);
    abre_cdl();
    if (c.valor != 0) {
      acota_anchos_seccion_aa(f, atrib, *puntos, *secciones, extremos);
    } else {
      acota_anchos_seccion_tipo(f, atrib, *puntos, extremos);
    }
    EXPECT_EQ(solo_textos(lineas_cdl()), c.anchos);
    EXPECT_NEAR(extremos[2], 2.0 - 2.4, 1e-12);
  }
}

TEST_F(PruebaSeccionesContornoTablero, FilaDeAnchosYAnchoTotal) {
  contorno();
  acota_anchos_seccion(f, atrib, *puntos, extremos);
  const auto t = textos_cdl(lineas_cdl());
  ASSERT_EQ(t.size(), 7u);
  // Interval 2-3 from x 1 to 3.6: "2.60" (0.4 long) centred, 0.07 over the row at 2 - 2.4.
  EXPECT_NEAR(t[0].x, 1.0 + (2.6 - 0.4) / 2.0, 1e-12);
  EXPECT_NEAR(t[0].y, -0.33, 1e-12);
  EXPECT_NEAR(extremos[2], -0.4, 1e-12);

  struct Caso {
    std::string titulo;
    int filas;
    std::string texto;
  };
  for (const Caso& c :
       {Caso{"PL3", 0, "12.50"}, Caso{"PL1", 2, "12.50"}, Caso{"TIPO", 0, "ANCHOS"}}) {
    SCOPED_TRACE(c.titulo);
    abre_cdl();
    acota_ancho_total_seccion(f, atrib, 1, *secciones, 0.8, c.titulo, c.filas, extremos);
    const auto ls = lineas_cdl();
    const auto tt = textos_cdl(ls);
    ASSERT_EQ(tt.size(), 1u);
    EXPECT_EQ(tt[0].texto, c.texto);
    EXPECT_NEAR(extremos[4], 2.0 + 0.8 + 0.8 * c.filas, 1e-12);
    EXPECT_NEAR(tt[0].x, 1.0 + (12.5 - 0.1 * c.texto.size()) / 2.0, 1e-12);
  }
}

TEST_F(PruebaSeccionesContornoTablero, AnguloDeCaraInclinada) {
  contorno();
  // Web slope 0.5 at point 6 (7.25, 0) towards point 7 (8, 1.5): 90 - atan 0.5 = 63.43 degrees.
  dibuja_angulo_punto6(f, atrib, 1, *secciones, *puntos);
  secciones->secciones[1].geometria[6] = 0.0;  // no haunch slope: nothing at point 7
  dibuja_angulo_punto7(f, atrib, 1, *secciones, *puntos);
  const auto ls = lineas_cdl();
  ASSERT_EQ(ls.size(), 3u);
  EXPECT_EQ(ls[0].rfind("LINE 7.2500,0.0000,0.0000,7.9800,0.0000,0.0000,", 0), 0u) << ls[0];
  EXPECT_EQ(ls[1].rfind("TEXT 8.0200,0.0200,\"63.43\xF8\",", 0), 0u) << ls[1];
  EXPECT_EQ(ls[2].rfind("ARC 7.2500,0.0000,0.0000,0.7300,0.0000,63.4349,", 0), 0u) << ls[2];
}

TEST_F(PruebaSeccionesContornoTablero, ApoyosConSuSeparacionYNotaDeMortero) {
  auto apoyos = std::make_unique<Reg_ApoyosTablero>();
  Reg_ApoyoTablero& a = apoyos->apoyos[1];
  a.numero_aparatos = 2;
  a.posiciones_aparatos[1] = 1.0;
  a.posiciones_aparatos[2] = 2.5;
  a.valor3 = 0.4;  // width 0.4 + 0.1
  contorno();
  const double e6 = extremos[6];
  dibuja_apoyos_seccion(f, atrib, 1, *apoyos, 1.0, false, extremos);
  EXPECT_NEAR(extremos[2], e6 - 0.9, 1e-12);
  const auto t = textos_cdl(lineas_cdl());
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].texto, "0.03(MIN)");
  EXPECT_NEAR(t[0].x, 2.5 + 0.25 + 0.35, 1e-12);
  EXPECT_NEAR(t[0].y, e6 - 0.3, 1e-12);
  EXPECT_EQ(t[1].texto, "1.50");
  EXPECT_NEAR(t[1].x, 1.0 + (1.5 - 0.4) / 2.0, 1e-12);
  EXPECT_NEAR(t[1].y, e6 - 0.83, 1e-12);

  // A single bearing: no spacing row, e2 on the underside; positions divided by the divisor.
  a.numero_aparatos = 1;
  a.tipo_apoyo = 2;
  a.valor6 = 0.3;  // a kind above 1 takes value 6
  abre_cdl();
  extremos[2] = -50.0;
  dibuja_apoyos_seccion(f, atrib, 1, *apoyos, 0.5, false, extremos);
  EXPECT_EQ(extremos[2], e6);
  const auto t1 = textos_cdl(lineas_cdl());
  ASSERT_EQ(t1.size(), 1u);
  EXPECT_NEAR(t1[0].x, 2.0 + 0.2 + 0.35, 1e-12);
}

// A count the drawing cannot take (INT_MIN once overflowed the spacing row and was drawn as none)
// ends the run naming the support, the block, the file and the bounds.
TEST_F(PruebaSeccionesContornoTablero, CuentaDeApoyosFueraDeSuTablaDetiene) {
  ArchivoDatos = sistema("obra.dat");
  auto apoyos = std::make_unique<Reg_ApoyosTablero>();
  contorno();
  for (const int n : {-2147483647 - 1, -1, 51}) {
    SCOPED_TRACE(n);
    apoyos->apoyos[2].numero_aparatos = n;
    EXPECT_THROW(dibuja_apoyos_seccion(f, atrib, 2, *apoyos, 1.0, false, extremos), Detencion);
    EXPECT_TRUE(memo_tiene_tablero("Error en **APOYOS_DEFINITIVOS de " +
                                   ruta_pantalla(ArchivoDatos) + ": aparatos de apoyo del apoyo 2 " +
                                   std::to_string(n) + " fuera de 0..50"));
  }
}

// The voids of the ".hue" file at section 2, whose abscissa 25.3 lies in the voided stretch 20-30.
class PruebaHuecosSeccionTablero : public PruebaSeccionesContornoTablero {
 protected:
  void SetUp() override {
    PruebaSeccionesContornoTablero::SetUp();
    huecos->numero_grupos = 1;
    tramos->numero_tramos = 1;
    tramos->tramos[1].abscisa_inicial = 20.0;
    tramos->tramos[1].abscisa_final = 30.0;
    inicializa_cable_px(cable_px, 5);
    (*cable_px)[3] = 25.3;
    calcula_contorno_seccion_tablero(1.0, 2.0, 1.0, 2, *secciones, *puntos, extremos);
  }
  void huecos_seccion() {
    dibuja_huecos_seccion(f, atrib, 2, *secciones, 1.0, *tramos, *huecos, cable_px, extremos);
  }

  std::unique_ptr<Reg_HuecosTablero> huecos = std::make_unique<Reg_HuecosTablero>();
  std::unique_ptr<Reg_AligeramientosTablero> tramos =
      std::make_unique<Reg_AligeramientosTablero>();
  Reg_CablePx cable_px;
};

TEST_F(PruebaHuecosSeccionTablero, ArchivoDeHuecosQueFaltaAvisaYNoDibujaNada) {
  // Outside the voided stretch the file is not even looked for.
  (*cable_px)[3] = 31.0;
  huecos_seccion();
  EXPECT_TRUE(avisos().avisos.empty());
  (*cable_px)[3] = 25.3;
  huecos_seccion();
  ASSERT_EQ(avisos().avisos.size(), 1u);
  const std::string falta = "Archivo NO encontrado :" + ruta_pantalla(BaseObra + ".hue");
  EXPECT_EQ(avisos().avisos[0], (Aviso{TipoAviso::ErrorOk, falta}));
  EXPECT_TRUE(lineas_cdl().empty());
}

TEST_F(PruebaHuecosSeccionTablero, SoloElBloqueDeLaAbscisaRedondeadaYSusFormas) {
  escribe_lineas_tablero("obra.hue",
                         {"cabecera libre", "**GEOMETRIA_HUECOS_INT",
                          // 24.5 rounds to 24: skipped, both its lines.
                          "2 24.5", "0 0 -0.5 0.6 0 0", "1 1 -0.5 0.6 0 0.4",
                          // 24.6 rounds to 25: drawn.
                          "3 24.6", "4 -1 -0.6 0.8 0.4 0.5", "7 0 0 1 1 1", "2 2 -0.6 1.0 0 0.4",
                          // 25.5 rounds to 26: skipped.
                          "1 25.5", "0 0 -1 0.5 0 0"});
  huecos_seccion();
  EXPECT_TRUE(avisos().avisos.empty());
  const auto ls = lineas_cdl();
  // Centre of the trapezoid: m = 1 + 5 - 1 = 5, top o = -0.6 + 2 = 1.4; 0.8 wide at the top, 0.4
  // at the bottom, 0.5 high. Then type 7 (nothing) and the left chamfer at m = 8.
  const std::vector<std::string> esperadas = {
      "LINE 4.6000,1.4000,0.0000,5.4000,1.4000,0.0000,3,0,1,0,0,3,0",
      "LINE 5.4000,1.4000,0.0000,5.2000,0.9000,0.0000,3,0,1,0,0,3,0",
      "LINE 5.2000,0.9000,0.0000,4.8000,0.9000,0.0000,3,0,1,0,0,3,0",
      "LINE 4.8000,0.9000,0.0000,4.6000,1.4000,0.0000,3,0,1,0,0,3,0",
      "LINE 7.5000,1.4000,0.0000,8.5000,1.4000,0.0000,3,0,1,0,0,3,0",
      "LINE 8.5000,1.4000,0.0000,8.5000,1.0000,0.0000,3,0,1,0,0,3,0",
      "LINE 8.5000,1.0000,0.0000,8.0000,1.0000,0.0000,3,0,1,0,0,3,0",
      "LINE 8.0000,1.0000,0.0000,7.5000,1.4000,0.0000,3,0,1,0,0,3,0"};
  EXPECT_EQ(ls, esperadas);

  // A support section has no voids drawn.
  secciones->secciones[2].riostra = true;
  abre_cdl();
  huecos_seccion();
  EXPECT_TRUE(lineas_cdl().empty());
}

TEST_F(PruebaHuecosSeccionTablero, NumeroMalFormadoLeeCeroYSeInforma) {
  // The horizontal position "x1" reads 0: the circle is drawn on the axis, m = 1 + 5; the report
  // names the block.
  escribe_lineas_tablero("obra.hue", {"**GEOMETRIA_HUECOS_INT", "1 24.6", "0 x1 -1 0.5 0 0"});
  huecos_seccion();
  const auto ls = lineas_cdl();
  ASSERT_EQ(ls.size(), 1u);
  EXPECT_EQ(ls[0].rfind("CIRCLE 6.0000,1.0000,0.0000,0.2500,", 0), 0u) << ls[0];
  EXPECT_TRUE(memo_tiene_tablero("Formato no valido en **GEOMETRIA_HUECOS_INT del "));
  EXPECT_EQ(error_es_pendiente(), 0);
}

TEST_F(PruebaHuecosSeccionTablero, AligeramientosCircularesConEtiquetaYSeparacion) {
  GrupoHuecosTablero& g = huecos->grupos[1];
  g.numero_huecos = 2;
  g.huecos[1].valores[1] = -1.0;  // x = 1 + 5 - 1 = 5
  g.huecos[1].valores[2] = -1.0;  // y = 1
  g.huecos[1].valores[3] = 0.6;
  g.huecos[2] = g.huecos[1];
  g.huecos[2].valores[1] = 1.5;   // x = 7.5
  dibuja_aligeramientos_seccion(f, atrib, 2, *secciones, 1.0, *tramos, *huecos, cable_px,
                                extremos);
  EXPECT_NEAR(extremos[2], extremos[6] - 0.45, 1e-12);
  const auto ls = lineas_cdl();
  const auto t = textos_cdl(ls);
  ASSERT_EQ(t.size(), 3u);
  // The diameter label of the first void, its depth below the top, the spacing of the two.
  EXPECT_EQ(t[0].texto, "\xD8=0.60");
  EXPECT_EQ(t[1].texto, "1.00");
  EXPECT_NEAR(t[1].x, 11.0 + 0.5 + 0.05, 1e-12);
  EXPECT_NEAR(t[1].y, 2.0 - 0.5 - 0.05, 1e-12);
  EXPECT_EQ(t[2].texto, "2.50");
  EXPECT_NEAR(t[2].x, 5.0 + (2.5 - 0.1) / 2.0, 1e-12);
  EXPECT_NEAR(t[2].y, extremos[6] - 0.45 + 0.07, 1e-12);
  // The label leader along cos 45, sin 45 (radians) from the void's edge.
  const double c = std::cos(45.0), s = std::sin(45.0);
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ASSERT_EQ(std::sscanf(ls[2].c_str(), "LEADER %lf,%lf,%lf,%lf", &x1, &y1, &x2, &y2), 4) << ls[2];
  EXPECT_NEAR(x2, 5.0 + 0.3 * c, 1e-4);
  EXPECT_NEAR(y2, 1.0 + 0.3 * s, 1e-4);
  EXPECT_NEAR(x1, x2 + 0.5 * c, 1e-4);
}

TEST_F(PruebaSeccionesContornoTablero, TitulosPorClase) {
  contorno();
  extremos[2] = -3.0;
  struct Caso {
    std::string clase;
    int v;
    std::string titulo;
  };
  const Caso casos[] = {{"PL1", 1, "ALZADO POR - A"}, {"PL1", 3, "SECCION-5"},
                        {"PL3", 3, "SECCION-3"},      {"ZIZE2", 2, "SECCION-3"},
                        {"A-A", 1, "SECCION A-A"},    {"TIPO", 1, "SECCION TIPO"}};
  for (const Caso& c : casos) escribe_titulo_seccion(f, atrib, c.clase, c.v, *puntos, extremos);
  escribe_titulo_seccion_armadura(f, atrib, "3", *puntos, extremos);
  const auto t = textos_cdl(lineas_cdl());
  ASSERT_EQ(t.size(), 21u);
  for (std::size_t k = 0; k < std::size(casos); ++k) EXPECT_EQ(t[3 * k].texto, casos[k].titulo);
  EXPECT_EQ(t[18].texto, "SECCION 3-3");
  EXPECT_EQ(t[1].texto, "ESCALA 1:50");
  EXPECT_EQ(t[2].texto, "(NOTA: TODAS LAS COTAS ESTAN EN METROS)");
  // "SECCION-3" 9 x 0.18 long centred on the bottom from 4.75 to 7.25.
  EXPECT_NEAR(t[6].x, (2.5 - 9 * 0.18) / 2.0 + 4.75, 1e-12);
  EXPECT_NEAR(t[6].y, -3.5, 1e-12);
  EXPECT_NEAR(t[7].x, t[6].x, 1e-12);
  EXPECT_NEAR(t[7].y, -3.75, 1e-12);
  EXPECT_NEAR(t[8].y, -3.95, 1e-12);
}

}  // namespace
