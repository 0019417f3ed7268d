// The results window's frame, the axis step of the graphs, and a composite section drawn on the
// results image with its properties and the diagrams of its state, read back from the image's
// display list; then a stress-state run of the section engine drawing into the window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bridges/composite/dibujo_escala.hpp"
#include "bridges/composite/estado_seccion_mixta.hpp"
#include "bridges/composite/tests/ayuda_estado.hpp"
#include "bridges/composite/ventanas/dibujo_seccion_zevu.hpp"
#include "bridges/composite/ventanas/resultados_zevu.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

using namespace bridges::composite;

struct dsec_Linea {
  ui::Punto a, b;
  ui::TColor color;
};

struct dsec_Texto {
  int x, y;
  std::string texto;
  bool operator==(const dsec_Texto&) const = default;
};

class DibujoSeccion : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    anterior_ = QVpZEVU2Res;
    QVpZEVU2Res = &ventana;
    ley_ = LeyHormigon;
    LeyHormigon = U'P';
  }
  void TearDown() override {
    LeyHormigon = ley_;
    QVpZEVU2Res = anterior_;
    PruebaUi::TearDown();
  }

  static std::vector<dsec_Linea> dsec_lineas(const ui::Image& imagen) {
    std::vector<dsec_Linea> v;
    for (const ui::Trazo& t : const_cast<ui::Image&>(imagen).Canvas()->trazos())
      if (t.orden == ui::Orden::LineTo) v.push_back({t.puntos[0], t.puntos[1], t.pluma.Color});
    return v;
  }
  static std::vector<dsec_Texto> dsec_textos(const ui::Image& imagen) {
    std::vector<dsec_Texto> v;
    for (const ui::Trazo& t : const_cast<ui::Image&>(imagen).Canvas()->trazos())
      if (t.orden == ui::Orden::TextOut) v.push_back({t.puntos[0].X, t.puntos[0].Y, t.texto});
    return v;
  }
  static int dsec_cuenta(const std::vector<dsec_Linea>& lineas, ui::TColor color) {
    return static_cast<int>(std::count_if(
        lineas.begin(), lineas.end(), [color](const dsec_Linea& l) { return l.color == color; }));
  }

  TQVpZEVU2Res ventana;

 private:
  TQVpZEVU2Res* anterior_ = nullptr;
  char32_t ley_ = U'P';
};

// A box girder centred on x = 0 (cm, depths downwards): a slab 400 wide and 20 deep, two webs
// 160 deep, a bottom flange 300 wide with its lower face at depth 200, a reinforcement layer,
// and two parts that are never drawn: an inactive plate and a rolled profile.
seccion_mixta dsec_cajon() {
  parte_mixta losa = estado_losa(400.0, 20.0, 0.0);
  losa.b2 = losa.b3 = losa.b4 = 0.0;
  losa.desplazamiento = -200.0;
  parte_mixta alma1 = estado_chapa(2.0, 160.0, 20.0, kClaseAlma);
  alma1.desplazamiento = -101.0;
  parte_mixta alma2 = alma1;
  alma2.desplazamiento = 99.0;
  parte_mixta fondo = estado_chapa(300.0, 20.0, 180.0, 2);
  fondo.desplazamiento = -150.0;
  parte_mixta armadura = estado_chapa(2.0, 10.0, 5.0);
  armadura.tipo = "RP";
  parte_mixta inactiva = estado_chapa(50.0, 10.0, 60.0);
  parte_mixta perfil = estado_chapa(20.0, 1.0, 90.0);
  perfil.tipo = "PR";
  seccion_mixta s = estado_seccion({losa, alma1, alma2, fondo, armadura, inactiva, perfil});
  s.activa[6] = 0;
  s.cdg = 61.0;
  s.area = 2500.0;
  s.inercia_y = 3.5e7;
  s.inercia_z = 1.2e8;
  s.inercia_torsion = 2.5e9;
  return s;
}

TEST_F(DibujoSeccion, LaVentanaTieneSuImagenSuBarraYSusCajas) {
  EXPECT_EQ(ventana.Caption, "ZUza-Módulo Mixto -Resultados Gráficos");
  EXPECT_EQ(ventana.WindowState, ui::EstadoVentana::wsMaximized);
  EXPECT_EQ(ventana.Font.Name, "MS Sans Serif");
  const ui::Image& im = *ventana.Image1;
  EXPECT_EQ((std::vector<int>{im.Left, im.Top, im.Width, im.Height}),
            (std::vector<int>{24, 40, 609, 593}));
  EXPECT_TRUE(im.Transparent);
  ASSERT_EQ(ventana.StatusBar1->Panels.size(), 1u);
  EXPECT_EQ(ventana.StatusBar1->Panels[0].Text, "Comentarios: ");
  EXPECT_EQ(ventana.StatusBar1->Panels[0].Width, 250);
  for (const ui::Memo* m : std::vector<const ui::Memo*>{ventana.RichEdit1, ventana.Memo1}) {
    EXPECT_EQ(m->Font.Name, "Courier New") << m->Name;
    EXPECT_EQ(m->ScrollBars, ui::Memo::Barras::ssBoth) << m->Name;
  }
  EXPECT_EQ(ventana.Menu, ventana.MainMenu1);
  // The layout units come from where the image stands.
  EXPECT_EQ(obten_unidad_horizontal(0.0), 24.0);
  EXPECT_EQ(obten_unidad_vertical(0.0), 40.0);
}

TEST_F(DibujoSeccion, PasoDeEjeSegunLaPotenciaDeDiezYElPrimerDigito) {
  // Worked by hand: p the power of ten, k = Trunc(10·|x|/p), the factor of k's band.
  const struct {
    double x, paso;
  } casos[] = {
      {0.0, 0.2},       // no range
      {2.5, 0.4},       // p 1, k 25
      {-2.5, 0.4},      // the sign does not count
      {7.6, 1.5},       // p 1, k 76
      {99.0, 15.0},     // p 10, k 99
      {1234.0, 200.0},  // p 1000, k 12
      {0.5, 0.08},      // below 1: p 0.1, k 50
      {10.0, 2.0},      // the interaction graph's range: p 10, k 10
      {0.03, 0.005},    // p 0.01, k 29 or 30: either way 0.5
  };
  for (const auto& c : casos)
    EXPECT_NEAR(obten_paso_eje(c.x), c.paso, 1e-12 * std::max(1.0, c.paso)) << c.x;
  // Exact powers of ten never give a zero step.
  for (double x : {0.001, 0.01, 0.1, 1.0, 100.0, 1e6}) EXPECT_GT(obten_paso_eje(x), 0.0) << x;
}

TEST_F(DibujoSeccion, LaSeccionLlenaSuPorcionDeLaImagenConSusColoresYSusTextos) {
  ui::Image& im = *ventana.Image1;
  dibuja_seccion_mixta_imagen(dsec_cajon(), im);
  const std::vector<dsec_Linea> lineas = dsec_lineas(im);
  // Slab 7 edges (white), two webs and the flange 4 each (sky blue), the layer 4 (red); the
  // inactive plate and the profile none.
  EXPECT_EQ(lineas.size(), 23u);
  EXPECT_EQ(dsec_cuenta(lineas, ui::clWhite), 7);
  EXPECT_EQ(dsec_cuenta(lineas, ui::clSkyBlue), 12);
  EXPECT_EQ(dsec_cuenta(lineas, ui::clRed), 4);
  // Window: x from −200 to 440 and y from −100 to 220, so x = ±200 fall on columns 0 and
  // 381 (62.5 % of 609) and depths 0 and 200 on rows 408 (68.75 % of 593) and 37 (6.25 %): the
  // deeper part is drawn higher.
  int x0 = 10000, x1 = -1, y0 = 10000, y1 = -1;
  for (const dsec_Linea& l : lineas)
    for (const ui::Punto& p : {l.a, l.b}) {
      x0 = std::min(x0, p.X);
      x1 = std::max(x1, p.X);
      y0 = std::min(y0, p.Y);
      y1 = std::max(y1, p.Y);
    }
  EXPECT_EQ((std::vector<int>{x0, x1, y0, y1}), (std::vector<int>{0, 381, 37, 408}));
  EXPECT_EQ(DesplazamientoX, 200.0);
  EXPECT_EQ(DesplazamientoY, 100.0);
  // The slab's top edge at depth 0 spans the whole width; the flange's lower edge lies highest.
  EXPECT_EQ(lineas[0].a, (ui::Punto{0, 408}));
  EXPECT_EQ(lineas[0].b, (ui::Punto{381, 408}));
  // At column Ux/8 = 3; rows 0.1·Uy and 2·Uy .. 6·Uy; the torsion constant's text cut at 20.
  EXPECT_EQ(dsec_textos(im), (std::vector<dsec_Texto>{
                                 {3, 4, "Carac. mecánicas"},
                                 {3, 80, "xgr: 0.610 m"},
                                 {3, 120, " Ar: 0.250 m2"},
                                 {3, 160, " Iy: 35.000 E-02 m4"},
                                 {3, 200, " Iz: 120.000 E-02 m4"},
                                 {3, 240, " It: 2500.000 E-02 m"},
                             }));
  EXPECT_EQ(im.Canvas()->Pen.Color, ui::clWhite);
}

TEST_F(DibujoSeccion, UnaChapaInclinadaEsUnParalelogramoYSinPartesSoloHayTextos) {
  // A plate 100 wide and 50 deep at 45°: its lower side moves left by h·tan(45°) = 50.
  parte_mixta chapa = estado_chapa(100.0, 50.0, 0.0);
  chapa.angulo = std::atan(1.0);
  dibuja_seccion_mixta_imagen(estado_seccion({chapa}), *ventana.Image1);
  // Window x −50 .. 110 (range 160), y −25 .. 55 (range 80).
  auto columna = [](double x) {
    return static_cast<int>(redondea_par(609.0 * (x + 50.0) / 160.0));
  };
  auto fila = [](double y) {
    return static_cast<int>(redondea_par((1.0 - (y + 25.0) / 80.0) * 593.0));
  };
  const std::vector<dsec_Linea> lineas = dsec_lineas(*ventana.Image1);
  ASSERT_EQ(lineas.size(), 4u);
  EXPECT_EQ(lineas[1].b, (ui::Punto{columna(50.0), fila(50.0)}));
  EXPECT_EQ(lineas[2].b, (ui::Punto{columna(-50.0), fila(50.0)}));

  // Parts all inactive or all profiles: only the six texts.
  ventana.Image1->Canvas()->borra();
  parte_mixta perfil = chapa;
  perfil.tipo = "PR";
  seccion_mixta s = estado_seccion({chapa, perfil});
  s.activa[1] = 0;
  dibuja_seccion_mixta_imagen(s, *ventana.Image1);
  EXPECT_TRUE(dsec_lineas(*ventana.Image1).empty());
  EXPECT_EQ(dsec_textos(*ventana.Image1).size(), 6u);

  // No parts at all: the strain diagram has no last part whose lower edge it could write.
  ventana.Image1->Canvas()->borra();
  EXPECT_NO_THROW(dibuja_diagrama_deformaciones(seccion_mixta{}, *ventana.Image1));
  EXPECT_EQ(dsec_textos(*ventana.Image1).size(), 2u);
}

TEST_F(DibujoSeccion, EnOtraImagenElContornoUsaSuPropiaPluma) {
  ui::Image otra;
  otra.SetBounds(0, 0, 200, 100);
  otra.Canvas()->Pen.Color = ui::clBlack;
  ventana.Image1->Canvas()->Pen.Color = ui::clGreen;
  dibuja_seccion_mixta_imagen(dsec_cajon(), otra);
  const std::vector<dsec_Linea> lineas = dsec_lineas(otra);
  EXPECT_EQ(dsec_cuenta(lineas, ui::clBlack), static_cast<int>(lineas.size()));
  EXPECT_EQ(dsec_textos(otra).size(), 6u);
  EXPECT_TRUE(dsec_lineas(*ventana.Image1).empty());
  EXPECT_EQ(ventana.Image1->Canvas()->Pen.Color, ui::clWhite);
  // Without a results window the drawing still goes to the image given.
  QVpZEVU2Res = nullptr;
  otra.Canvas()->borra();
  dibuja_seccion_mixta_imagen(dsec_cajon(), otra);
  EXPECT_EQ(dsec_lineas(otra).size(), 23u);
}

TEST_F(DibujoSeccion, DiagramasDeUnaChapaSeColocanEnLasUnidadesDeLaImagen) {
  // Units taken from the image's place: moved to (600, 400), Ux = 600 and Uy = 400.
  ventana.Image1->Left = 600;
  ventana.Image1->Top = 400;
  // A plate 10 wide, depths 0 to 100, strain −0.005 at the top and +0.005 at the bottom; no
  // stress between depths 30 and 60 (a buckled web's ineffective zone).
  parte_mixta chapa = estado_chapa(10.0, 100.0, 0.0);
  chapa.curvatura_inicial = 1e-4;
  chapa.deformacion_inicial = -0.005;
  chapa.limite_eficaz_superior = 30.0;
  chapa.limite_eficaz_inferior = 60.0;
  const seccion_mixta s = estado_seccion({chapa});
  ui::Image& im = *ventana.Image1;
  dibuja_diagrama_deformaciones(s, im);
  std::vector<dsec_Linea> lineas = dsec_lineas(im);
  ASSERT_EQ(lineas.size(), 2u);
  // Zero axis at Ux/2 from 0.1·Uy to 0.5·Uy; the strains ±0.005 at Ux·(±0.005/0.06 + 0.5).
  EXPECT_EQ(lineas[0].a, (ui::Punto{300, 40}));
  EXPECT_EQ(lineas[0].b, (ui::Punto{300, 200}));
  EXPECT_EQ(lineas[1].a, (ui::Punto{250, 40}));
  EXPECT_EQ(lineas[1].b, (ui::Punto{350, 200}));
  EXPECT_EQ(lineas[1].color, ui::clSkyBlue);
  EXPECT_EQ(dsec_textos(im), (std::vector<dsec_Texto>{{240, 24, "-5.000"},
                                                      {240, 256, "1"},
                                                      {260, 256, "5.000"},
                                                      {240, 200, "5.000"},
                                                      {240, 240, "Deformaciones (%.):"}}));

  im.Canvas()->borra();
  dibuja_diagrama_tensiones(s, im);
  lineas = dsec_lineas(im);
  ASSERT_EQ(lineas.size(), 42u);  // the axis and 41 hatch lines
  EXPECT_EQ(lineas[0].a, (ui::Punto{500, 40}));
  // Yielded at both faces: fyd = 3550/1.1 = 3227.27 kg/cm2, Ux·fyd/21600 = 89.6 → 90 pixels.
  EXPECT_EQ(lineas[1].a, (ui::Punto{500, 40}));
  EXPECT_EQ(lineas[1].b, (ui::Punto{410, 40}));
  EXPECT_EQ(lineas[41].b, (ui::Punto{590, 200}));
  // Depths 32.5 .. 57.5 (lines 14 to 24) carry nothing; 30 and 60 are outside the open zone.
  int nulas = 0;
  for (std::size_t j = 1; j < lineas.size(); ++j) nulas += lineas[j].a == lineas[j].b ? 1 : 0;
  EXPECT_EQ(nulas, 11);
  EXPECT_NE(lineas[13].a, lineas[13].b);
  EXPECT_NE(lineas[25].a, lineas[25].b);
  EXPECT_EQ(dsec_textos(im),
            (std::vector<dsec_Texto>{
                {460, 256, "1"}, {480, 256, "3227.27"}, {460, 240, "Tensiones kg/cm2:"}}));
  EXPECT_EQ(s.partes[1].estado, "el");  // the section keeps its state codes

  im.Canvas()->borra();
  escribe_punto_momento_curvatura(3, 12.5, 2.5e-5);
  EXPECT_EQ(dsec_textos(im), (std::vector<dsec_Texto>{{100, 20, "PUNTO:"},
                                                      {150, 20, "3"},
                                                      {65, 360, "M(m.Mp)="},
                                                      {140, 360, " 12.50"},
                                                      {65, 380, "1/r(10-3m-1)="},
                                                      {165, 380, "  2.50"}}));
}

TEST_F(DibujoSeccion, SinVentanaDeResultadosLasPrimitivasNoDibujan) {
  QVpZEVU2Res = nullptr;
  borra_imagen_resultados();
  fija_color_lapiz(ui::clRed);
  dibuja_linea_resultados(0, 0, 10, 10);
  escribe_texto_cursor("x");
  dibuja_estado_seccion_resultados(estado_seccion({estado_chapa(2.0, 10.0, 0.0)}), 0, 0.0, 0.0);
  EXPECT_EQ(obten_unidad_horizontal(0.0), 0.0);
  EXPECT_TRUE(ventana.Image1->Canvas()->trazos().empty());
}

TEST_F(DibujoSeccion, BorrarDejaLaImagenEnBlanco) {
  dibuja_seccion_mixta_imagen(dsec_cajon(), *ventana.Image1);
  borra_imagen_resultados();
  const std::vector<ui::Trazo>& t = ventana.Image1->Canvas()->trazos();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].orden, ui::Orden::CopyRect);
  EXPECT_EQ(t[0].modo_copia, ui::cmWhiteness);
  EXPECT_EQ(ventana.Image1->Canvas()->CopyMode, ui::cmSrcCopy);
  EXPECT_EQ(ventana.Image1->Canvas()->Pixels(300, 300), ui::clWhite);
}

// A stress-state run of the section engine with the program's windows installed: the window is
// shown, its box gets the run's lines and its image every state.
class DibujoSeccionMotor : public DibujoSeccion {
 protected:
  void SetUp() override {
    DibujoSeccion::SetUp();
    reinicia_modelo_tablero();
    reinicia_lstcondp();
    FyAcero = kEstadoFy;
    GammaAcero = kEstadoGamma;
    ModuloAcero = kEstadoE;
    CarpetaProyecto = sistema() + "\\";
    NombreObra = "OBRA";
    BaseObra = CarpetaProyecto + NombreObra;
  }
  void TearDown() override {
    reinicia_lstcondp();
    reinicia_modelo_tablero();
    DibujoSeccion::TearDown();
  }
};

TEST_F(DibujoSeccionMotor, ElEstadoTensionalSeDibujaEnLaVentana) {
  escribe_bytes("datos.dat", "TITULO\r\n[ESTADO TENSIONAL MXT]\r\n1\r\nM 0 50\r\n");
  ArchivoDatos = sistema("datos.dat");
  VentanasMotorZevu ventanas(ventana);
  VentanasMotorMixtaInstaladas instaladas(&ventanas);
  seccion_mixta s = estado_seccion({estado_chapa(2.0, 100.0, 0.0)});
  estado_Caja caja;
  calcula_estado_tensional_archivo(s, caja);
  EXPECT_TRUE(ventana.Visible);
  ASSERT_GT(ventana.RichEdit1->Lines.Count(), 1);
  EXPECT_EQ(ventana.RichEdit1->Lines[1], "Leyendo Datos de cabecera [ESTADO TENSIONAL MXT]");
  const std::vector<dsec_Texto> textos = dsec_textos(*ventana.Image1);
  auto tiene = [&](const std::string& t) {
    return std::any_of(textos.begin(), textos.end(),
                       [&](const dsec_Texto& x) { return x.texto == t; });
  };
  for (const char* t : {"Carac. mecánicas",
                        "Deformaciones (%.):", "Tensiones kg/cm2:", "PUNTO:", "M(m.Mp)=", " 50.00"})
    EXPECT_TRUE(tiene(t)) << t;
  // The outline of the plate, the two axes, one strain segment and 41 hatch lines.
  EXPECT_EQ(dsec_lineas(*ventana.Image1).size(), 4u + 2u + 1u + 41u);
  EXPECT_EQ(registro.avisos(),
            std::vector<std::string>{"Cierre esta ventana para ver él próximo estado"});
}

}  // namespace
