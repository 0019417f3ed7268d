// The results window's frame, the axis step of the graphs, and a composite section drawn on the
// results image with its properties and the diagrams of its state, read back from the image's
// display list (the layout worked by hand from the image's 609 × 593 pixels); then a stress-state
// run of the section engine drawing into the window.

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
#include "bridges/composite/ventanas/ventanas_motor_zevu.hpp"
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
  // The layout units are the image's size, not its place (24, 40): the diagrams fill the image.
  EXPECT_EQ(obten_unidad_horizontal(0.0), 609.0);
  EXPECT_EQ(obten_unidad_vertical(0.0), 593.0);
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

// The section on the results image: a black image first, then the outlines in their colours,
// upright (the slab on top, the flange at the bottom), in the left panel (columns 0.02·609 = 12.18
// to 0.31·609 = 188.79) on the band of depths of the diagrams (rows 0.1·593 = 59.3 to
// 0.5·593 = 296.5), narrowed to the panel (400 cm across 176.61 pixels, 200 cm down 237.2); the
// layer as one line at its depth; the properties below the panel.
TEST_F(DibujoSeccion, LaSeccionDerechaYEnSuPanelSobreFondoNegro) {
  ui::Image& im = *ventana.Image1;
  im.Canvas()->Font.Color = ui::clBlack;
  dibuja_seccion_mixta_imagen(dsec_cajon(), im);
  const std::vector<ui::Trazo>& trazos = im.Canvas()->trazos();
  ASSERT_FALSE(trazos.empty());
  EXPECT_EQ(trazos[0].orden, ui::Orden::CopyRect);
  EXPECT_EQ(trazos[0].modo_copia, ui::cmBlackness);
  EXPECT_EQ(im.Canvas()->Font.Color, ui::clWhite);
  const std::vector<dsec_Linea> lineas = dsec_lineas(im);
  // Slab 7 edges (white), two webs and the flange 4 each (sky blue), the layer 1 (red); the
  // inactive plate and the profile none.
  ASSERT_EQ(lineas.size(), 20u);
  EXPECT_EQ(dsec_cuenta(lineas, ui::clWhite), 7);
  EXPECT_EQ(dsec_cuenta(lineas, ui::clSkyBlue), 12);
  EXPECT_EQ(dsec_cuenta(lineas, ui::clRed), 1);
  int x0 = 10000, x1 = -1, y0 = 10000, y1 = -1;
  for (const dsec_Linea& l : lineas)
    for (const ui::Punto& p : {l.a, l.b}) {
      x0 = std::min(x0, p.X);
      x1 = std::max(x1, p.X);
      y0 = std::min(y0, p.Y);
      y1 = std::max(y1, p.Y);
    }
  EXPECT_EQ((std::vector<int>{x0, x1, y0}), (std::vector<int>{12, 189, 59}));
  EXPECT_NEAR(y1, 296.5, 0.5);
  // The slab's top edge (depth 0) is the highest line; the flange (lines 15 to 18) holds the
  // lowest one, its foot (depth 200).
  EXPECT_EQ(lineas[0].a, (ui::Punto{12, 59}));
  EXPECT_EQ(lineas[0].b, (ui::Punto{189, 59}));
  EXPECT_EQ(lineas[17].a.Y, y1);
  EXPECT_LT(lineas[15].a.Y, y1);
  // The layer at depth 5 across the slab, inset 2 % of its width (8 cm) at each end.
  const dsec_Linea& capa = lineas.back();
  EXPECT_EQ(capa.color, ui::clRed);
  EXPECT_EQ(capa.a.Y, capa.b.Y);
  EXPECT_NEAR(capa.a.Y, 59.3 + 5.0 * 237.2 / 200.0, 0.6);
  EXPECT_NEAR(capa.a.X, 12.18 + 8.0 * 176.61 / 400.0, 0.6);
  // At the panel's left column: the title on the row of the diagrams' titles (0.6·593), the
  // values from 0.64·593, 0.04·593 apart; the torsion constant's text cut at 20.
  EXPECT_EQ(dsec_textos(im), (std::vector<dsec_Texto>{
                                 {12, 356, "Carac. mecánicas"},
                                 {12, 380, "xgr: 0.610 m"},
                                 {12, 403, " Ar: 0.250 m2"},
                                 {12, 427, " Iy: 35.000 E-02 m4"},
                                 {12, 451, " Iz: 120.000 E-02 m4"},
                                 {12, 474, " It: 2500.000 E-02 m"},
                             }));
  EXPECT_EQ(im.Canvas()->Pen.Color, ui::clWhite);
}

TEST_F(DibujoSeccion, UnaChapaInclinadaEsUnParalelogramoYSinPartesSoloHayTextos) {
  // A plate 100 wide and 50 deep at 45°: its lower side moves left by h·tan(45°) = 50. Its
  // outline spans x −50 .. 100 across the panel and depths 0 .. 50 down the band.
  parte_mixta chapa = estado_chapa(100.0, 50.0, 0.0);
  chapa.angulo = std::atan(1.0);
  dibuja_seccion_mixta_imagen(estado_seccion({chapa}), *ventana.Image1);
  auto columna = [](double x) { return 12.18 + (x + 50.0) * 176.61 / 150.0; };
  const std::vector<dsec_Linea> lineas = dsec_lineas(*ventana.Image1);
  ASSERT_EQ(lineas.size(), 4u);
  EXPECT_NEAR(lineas[0].a.X, columna(0.0), 0.5);
  EXPECT_EQ(lineas[0].a.Y, 59);
  EXPECT_NEAR(lineas[1].b.X, columna(50.0), 0.5);
  EXPECT_NEAR(lineas[2].b.X, columna(-50.0), 0.5);
  EXPECT_NEAR(lineas[2].b.Y, 296.5, 0.5);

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
  // Nothing cleared: neither that image nor the results image.
  EXPECT_EQ(otra.Canvas()->trazos().front().orden, ui::Orden::MoveTo);
  EXPECT_TRUE(ventana.Image1->Canvas()->trazos().empty());
  EXPECT_EQ(ventana.Image1->Canvas()->Pen.Color, ui::clWhite);
  // Without a results window the drawing still goes to the image given.
  QVpZEVU2Res = nullptr;
  otra.Canvas()->borra();
  dibuja_seccion_mixta_imagen(dsec_cajon(), otra);
  EXPECT_EQ(dsec_lineas(otra).size(), 20u);
}

// A state on the window's own image: the section's rows are the diagrams' rows (depth 0 on row
// 59, depth 100 on 296.5), the strain axis stands mid-image and the stress axis at 5/6 of it; a
// second state replaces the first.
TEST_F(DibujoSeccion, UnEstadoLlenaLaImagenAlineadoConLaSeccionYReemplazaAlAnterior) {
  parte_mixta chapa = estado_chapa(10.0, 100.0, 0.0);
  chapa.curvatura_inicial = 1e-4;
  chapa.deformacion_inicial = -0.005;
  const seccion_mixta s = estado_seccion({chapa});
  dibuja_estado_seccion_resultados(s, 1, 10.0, 1e-5);
  dibuja_estado_seccion_resultados(s, 2, 20.0, 2e-5);
  const std::vector<dsec_Texto> textos = dsec_textos(*ventana.Image1);
  EXPECT_EQ(std::count_if(textos.begin(), textos.end(),
                          [](const dsec_Texto& t) { return t.texto == "PUNTO:"; }),
            1);
  const std::vector<dsec_Linea> lineas = dsec_lineas(*ventana.Image1);
  ASSERT_EQ(lineas.size(), 4u + 2u + 1u + 41u);
  const dsec_Linea& eje_deformaciones = lineas[4];
  const dsec_Linea& deformacion = lineas[5];
  const dsec_Linea& eje_tensiones = lineas[6];
  EXPECT_EQ(eje_deformaciones.a, (ui::Punto{304, 59}));
  EXPECT_EQ(eje_deformaciones.b.X, 304);
  EXPECT_NEAR(eje_deformaciones.b.Y, 296.5, 0.5);
  // The plate's top edge and foot on the rows of the diagram's ends.
  EXPECT_EQ(lineas[0].a.Y, eje_deformaciones.a.Y);
  EXPECT_EQ(lineas[2].a.Y, eje_deformaciones.b.Y);
  // −0.005 at the top and +0.005 at the foot: 609·(±0.005/0.06 + 0.5) = 253.75 and 355.25.
  EXPECT_EQ(deformacion.a, (ui::Punto{254, 59}));
  EXPECT_EQ(deformacion.b.X, 355);
  EXPECT_EQ(eje_tensiones.a, (ui::Punto{508, 59}));
}

TEST_F(DibujoSeccion, DiagramasDeUnaChapaSeColocanEnLasUnidadesDeLaImagen) {
  // Units taken from the image's size: made 600 × 400, Ux = 600 and Uy = 400.
  ventana.Image1->Width = 600;
  ventana.Image1->Height = 400;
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

// White for the graphs, black for the drawings in white; each with a font that shows on it.
TEST_F(DibujoSeccion, BorrarDejaLaImagenEnBlancoUOscura) {
  dibuja_seccion_mixta_imagen(dsec_cajon(), *ventana.Image1);
  borra_imagen_resultados();
  const std::vector<ui::Trazo>& t = ventana.Image1->Canvas()->trazos();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].orden, ui::Orden::CopyRect);
  EXPECT_EQ(t[0].modo_copia, ui::cmWhiteness);
  EXPECT_EQ(ventana.Image1->Canvas()->CopyMode, ui::cmSrcCopy);
  EXPECT_EQ(ventana.Image1->Canvas()->Pixels(300, 300), ui::clWhite);
  EXPECT_EQ(ventana.Image1->Canvas()->Font.Color, ui::clBlack);
  EXPECT_EQ(ventana.Image1->Canvas()->Brush.Color, ui::clWhite);
  oscurece_imagen_resultados();
  EXPECT_EQ(ventana.Image1->Canvas()->Pixels(300, 300), ui::clBlack);
  // White letters on a black brush: a text is not a white box.
  EXPECT_EQ(ventana.Image1->Canvas()->Font.Color, ui::clWhite);
  EXPECT_EQ(ventana.Image1->Canvas()->Brush.Color, ui::clBlack);
  EXPECT_EQ(ventana.Image1->Canvas()->CopyMode, ui::cmSrcCopy);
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
