// The chart frame of the twin-girder results window and its serviceability charts, drawn on the
// results image of the started program and checked through the image's display list: the tick
// rule, the world-to-pixel mapping at the window's corners, a reversed series with its
// connectors, the support ticks, the texts beyond the window, and the limit lines of the SLS
// charts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bridges/composite/ventanas/tests/ayuda_lectura_graficos.hpp"
#include "bridges/twin_girder/ventanas/graficos_bj.hpp"
#include "bridges/twin_girder/ventanas/graficos_elu_bj.hpp"
#include "bridges/twin_girder/ventanas/graficos_els_bj.hpp"
#include "bridges/twin_girder/ventanas/resultados_bj.hpp"
#include "bridges/twin_girder/ventanas/tests/ayuda_ventanas_bj.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "ui/servicios.hpp"

namespace {

using bridges::twin_girder::FichaResultados;

// A segment of the display list (pixels) with its pen.
struct grf_Segmento {
  ui::Punto a, b;
  ui::Pluma pluma;
};

class grf_Graficos : public PruebaAppArrancada {
 protected:
  void SetUp() override {
    PruebaAppArrancada::SetUp();
    ASSERT_NE(arranca_bijacena_bj(), nullptr);
    ASSERT_NE(FichaResultados, nullptr);
    imagen_ = FichaResultados->Image1;
  }

  // A job data file of `vanos` spans of `divisiones` divisions and `vigas` girders, made current,
  // with its setting-out: spans of `luces` m (of `divisiones` m when not given, so that a
  // station's abscissa is its number), stations along the Y axis.
  void grf_obra(int vanos, int divisiones, int vigas = 2, std::vector<double> luces = {}) {
    const std::filesystem::path archivo = carpeta_ / "graficos.RUd";
    std::ofstream f(archivo, std::ios::binary);
    f << "Obra de los graficos\r\n**DATOS_GENERALES\r\n"
      << vanos << " " << divisiones << "\r\n[TABLERO VIGAS BJ m]\r\n"
      << vigas << "\r\n3.0 3.0\r\n";
    f.close();
    ArchivoDatos = ruta_sistema(archivo);
    BaseObra = ruta_sistema(carpeta_ / "graficos");
    if (luces.empty()) luces.assign(static_cast<std::size_t>(std::max(vanos, 0)), divisiones);
    std::ofstream r(carpeta_ / "graficos.RE1", std::ios::binary);
    r << "Replanteo\r\n**REPLANTEO_EN_PLANTA\r\n";
    double x = 0.0;
    int punto = 1;
    const auto estacion = [&](double y) {
      r << punto++ << " " << 1000.0 + y << " 500.000 " << 2000.0 + y
        << " 0.0000 300.0000 12.000 0.000\r\n";
    };
    estacion(0.0);
    for (double l : luces) {
      for (int j = 1; j <= divisiones; ++j) estacion(x + j * l / divisiones);
      x += l;
    }
  }

  std::vector<grf_Segmento> grf_segmentos() const {
    std::vector<grf_Segmento> s;
    for (const ui::Trazo& t : imagen_->Canvas()->trazos())
      if (t.orden == ui::Orden::LineTo) s.push_back({t.puntos[0], t.puntos[1], t.pluma});
    return s;
  }
  std::vector<const ui::Trazo*> grf_textos() const {
    std::vector<const ui::Trazo*> s;
    for (const ui::Trazo& t : imagen_->Canvas()->trazos())
      if (t.orden == ui::Orden::TextOut) s.push_back(&t);
    return s;
  }
  // The pixel of a world point by the mapping of the current window, worked here.
  ui::Punto grf_pixel(double x, double y) const {
    const double w = imagen_->Width, h = imagen_->Height;
    return {static_cast<int>(std::lround(w * (x + OrigenX) / AnchoVentana)),
            static_cast<int>(std::lround((1.0 - (y + OrigenY) / AltoVentana) * h))};
  }
  static bool grf_cerca(ui::Punto p, ui::Punto q) {
    return std::abs(p.X - q.X) <= 1 && std::abs(p.Y - q.Y) <= 1;
  }
  // The segments from world (x1, y1) to (x2, y2), ±1 pixel.
  int grf_cuenta(double x1, double y1, double x2, double y2) const {
    int k = 0;
    for (const grf_Segmento& s : grf_segmentos())
      if (grf_cerca(s.a, grf_pixel(x1, y1)) && grf_cerca(s.b, grf_pixel(x2, y2))) ++k;
    return k;
  }

  ui::Image* imagen_ = nullptr;
};

TEST(grf_Paso, ReglaDeLasMarcas) {
  struct Caso {
    double extension, paso;
  };
  const Caso casos[] = {{0.0, 0.2},   {3.7, 0.8},   {-3.7, 0.8},  {250.0, 40.0},
                        {0.5, 0.08},  {0.06, 0.01}, {1.4, 0.25},  {8.0, 1.5},
                        {5.5, 0.8},   {2.2, 0.4},   {6.2, 1.0},   {17.03, 2.5},
                        {1150.0, 200.0}, {0.031, 0.005}};
  for (const Caso& c : casos)
    EXPECT_NEAR(calcula_paso_escala_bj(c.extension), c.paso, 1e-12) << c.extension;
}

// The frame's window for vmax 4.5 and vmin −1.0 on three spans of 4 divisions: tick 0.8, top 4.8,
// bottom 1.6, the window from (−6, −1.92) to (15, 5.76); its corners fall on the image's corners
// and the origin at 6/21 of the width and 3/4 of the height.
TEST_F(grf_Graficos, VentanaYEsquinas) {
  grf_obra(3, 4);
  MarcoGraficoBJ marco = inicia_grafico_viga_bj(*imagen_);
  ASSERT_EQ(marco.n, 12);
  RangoValoresBJ rango;
  rango.amplia(4.5);
  rango.amplia(-1.0);
  fija_escala_grafico_viga_bj(marco, rango);
  EXPECT_NEAR(marco.paso, 0.8, 1e-12);
  EXPECT_EQ(marco.itop, 6);
  EXPECT_EQ(marco.ibot, 2);
  EXPECT_NEAR(AnchoVentana, 21.0, 1e-9);
  // Up to 1.2·top; down at least to −1.2·bottom, further as the scale in metres needs.
  EXPECT_NEAR(AltoVentana - OrigenY, 5.76, 1e-9);
  EXPECT_GE(OrigenY, 1.92);
  EXPECT_LT(OrigenY, 1.92 + 0.1 * AltoVentana);

  const int w = imagen_->Width, h = imagen_->Height;
  dibuja_linea_escala_bj(*imagen_, -6.0, -OrigenY, 15.0, 5.76, AnchoVentana, AltoVentana);
  dibuja_linea_escala_bj(*imagen_, 0.0, 0.0, 15.0, -OrigenY, AnchoVentana, AltoVentana);
  const std::vector<grf_Segmento> s = grf_segmentos();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_TRUE(grf_cerca(s[0].a, {0, h}));
  EXPECT_TRUE(grf_cerca(s[0].b, {w, 0}));
  EXPECT_EQ(s[1].a.X, static_cast<int>(std::lround(w * 6.0 / 21.0)));
  EXPECT_TRUE(grf_cerca(s[1].b, {w, h}));

  // Texts: at the top label (below the window's top) written; at x = 1.25 n or at the top edge not.
  escribe_texto_escala_bj("dentro", kAlineacionInicioBJ, *imagen_, 11.9, 4.8, AnchoVentana,
                          AltoVentana);
  escribe_texto_escala_bj("derecha", kAlineacionInicioBJ, *imagen_, 1.25 * marco.n, 0.0,
                          AnchoVentana, AltoVentana);
  escribe_texto_escala_bj("arriba", kAlineacionInicioBJ, *imagen_, 0.0, 1.2 * marco.tope,
                          AnchoVentana, AltoVentana);
  const std::vector<const ui::Trazo*> t = grf_textos();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0]->texto, "dentro");
}

// Support ticks (±top/25 at every interior support) on one and on three spans; the station ticks
// and the grid with its labels on both.
TEST_F(grf_Graficos, MarcasDeApoyoSoloEntreVanos) {
  for (int vanos : {1, 3}) {
    SCOPED_TRACE(vanos);
    grf_obra(vanos, 4);
    MarcoGraficoBJ marco = inicia_grafico_viga_bj(*imagen_);
    RangoValoresBJ rango;
    rango.amplia(4.5);
    rango.amplia(-1.0);
    fija_escala_grafico_viga_bj(marco, rango);
    dibuja_ejes_grafico_viga_bj(marco);
    const double t25 = marco.tope / 25.0, t100 = marco.tope / 100.0;
    int apoyos = 0;
    for (int s = 0; s <= marco.n; ++s) {
      EXPECT_EQ(grf_cuenta(s, -t100, s, t100), 1) << s;
      apoyos += grf_cuenta(s, -t25, s, t25);
    }
    EXPECT_EQ(apoyos, vanos - 1);
    for (int k = 1; k < vanos; ++k) EXPECT_EQ(grf_cuenta(4.0 * k, -t25, 4.0 * k, t25), 1);
    // Eight grid lines across (j = −2 .. 6 but 0), sky blue, and one up from every interior
    // support; nine labels.
    int rejilla = 0, verticales = 0;
    for (const grf_Segmento& s : grf_segmentos()) {
      if (s.pluma.Color != ui::clSkyBlue) continue;
      rejilla += s.a.Y == s.b.Y;
      verticales += s.a.X == s.b.X;
    }
    EXPECT_EQ(rejilla, 8);
    EXPECT_EQ(verticales, vanos - 1);
    std::vector<std::string> etiquetas;
    for (const ui::Trazo* t : grf_textos())
      if (t->texto.size() == 5 && t->texto.find_first_not_of(" -0123456789") == std::string::npos)
        etiquetas.push_back(t->texto);
    ASSERT_EQ(etiquetas.size(), 9u);
    EXPECT_EQ(etiquetas.front(), "   -2");
    EXPECT_EQ(etiquetas.back(), "    5");
  }
}

// Charts of a deck of unequal spans (the example's 36 + 48 + 36 m, 6 elements a span) read back as
// a user reads them: the supports at 0, 36, 84 and 120 m, every station at its abscissa (station 7,
// the first of span 2, at 36 + 8 = 44 m); the composite bending chart's sagging resistance read
// positive, as the listing prints it, below the zero line; the shear chart's −VRd within it.
TEST_F(grf_Graficos, UnTableroDesigualSeLeeASuEscalaYConElSignoDelListado) {
  grf_obra(3, 6, 2, {36.0, 48.0, 36.0});
  TValoresBarraSeccion md, mrd_pos, mrd_neg, vd, vrd;
  for (int i = 1; i <= 18; ++i) {
    md[i][1] = 15000.0;  // maximum
    md[i][2] = -9000.0;  // minimum
    mrd_pos[i][1] = mrd_pos[i][2] = 40000.0 + 1000.0 * i;
    mrd_neg[i][1] = mrd_neg[i][2] = -30000.0;
    vd[i][1] = 2000.0 - 200.0 * i;
    vd[i][2] = -1000.0;
    vrd[i][1] = vrd[i][2] = 4500.0;
  }
  const std::vector<double> apoyos = {0.0, 36.0, 84.0, 120.0};
  double tope = 0.0, paso = 0.0;

  dibuja_flexion_seccion_mixta_bj(md, md, mrd_pos, mrd_neg, tope, paso, *imagen_);
  LecturaGraficoTablero g(*imagen_);
  ASSERT_TRUE(g.valida());
  const std::vector<double> leidos = g.apoyos();
  ASSERT_EQ(leidos.size(), apoyos.size());
  for (std::size_t k = 0; k < apoyos.size(); ++k)
    EXPECT_NEAR(leidos[k], apoyos[k], 1.5 * g.metros_pixel()) << k;
  // Element 7 runs from 36 to 44 m: Mrd pos of 47,000 at both ends, 48,000 from 44 m on.
  const std::vector<double> a44 = g.valores_en(ui::clLime, ui::EstiloPluma::psDashDot, 44.0);
  EXPECT_TRUE(g.muestra(a44, 47000.0));
  EXPECT_TRUE(g.muestra(a44, 48000.0));
  EXPECT_TRUE(g.muestra(g.valores_en(ui::clMaroon, ui::EstiloPluma::psDash, 44.0), -30000.0));
  EXPECT_LT(g.valor_de(0), g.valor_de(imagen_->Height));  // positive downwards

  dibuja_cortante_elu_bj(vd, vd, vrd, tope, paso, *imagen_);
  LecturaGraficoTablero c(*imagen_);
  ASSERT_TRUE(c.valida());
  // Element 7 starts at 36 m with 2000 − 7·200.
  EXPECT_TRUE(c.muestra(c.valores_en(ui::clGreen, ui::EstiloPluma::psSolid, 36.0), 600.0));
  for (const grf_Segmento& s : grf_segmentos())
    for (const ui::Punto& p : {s.a, s.b}) EXPECT_TRUE(p.Y >= 0 && p.Y <= imagen_->Height);
}

// A bending-like series drawn reversed with connectors: its range from the reversed values (vmax
// stays 0, one tick above the axis) and every segment and step at −v.
TEST_F(grf_Graficos, SerieInvertidaConEscalones) {
  grf_obra(1, 4);
  MarcoGraficoBJ marco = inicia_grafico_viga_bj(*imagen_);
  TValoresBarraSeccion serie;
  for (int i = 1; i <= 4; ++i) {
    serie[i][1] = 100.0 * i;
    serie[i][2] = 100.0 * i + 50.0;
  }
  RangoValoresBJ rango;
  rango.amplia(serie, marco.n, true);
  EXPECT_EQ(rango.vmax, 0.0);
  EXPECT_EQ(rango.vmin, -450.0);
  fija_escala_grafico_viga_bj(marco, rango);
  EXPECT_EQ(marco.itop, 1);
  imagen_->Canvas()->borra();
  dibuja_serie_viga_bj(marco, serie, ui::clGreen, ui::EstiloPluma::psDash, true, true);
  const std::vector<grf_Segmento> s = grf_segmentos();
  ASSERT_EQ(s.size(), 7u);
  for (const grf_Segmento& x : s) {
    EXPECT_EQ(x.pluma.Color, ui::clGreen);
    EXPECT_EQ(x.pluma.Style, ui::EstiloPluma::psDash);
    EXPECT_EQ(x.pluma.Width, 1);
  }
  // Element 1, then the step at station 1 from −150 to −200 and element 2 ...
  EXPECT_TRUE(grf_cerca(s[0].a, grf_pixel(0, -100)) && grf_cerca(s[0].b, grf_pixel(1, -150)));
  EXPECT_TRUE(grf_cerca(s[1].a, grf_pixel(1, -150)) && grf_cerca(s[1].b, grf_pixel(1, -200)));
  EXPECT_TRUE(grf_cerca(s[2].a, grf_pixel(1, -200)) && grf_cerca(s[2].b, grf_pixel(2, -250)));
  EXPECT_TRUE(grf_cerca(s[6].a, grf_pixel(3, -400)) && grf_cerca(s[6].b, grf_pixel(4, -450)));
}

// The limit lines (fuchsia, 3 wide) of the SLS charts with their values: the concrete's upper line
// at its tensile strength 0.21·(r/10)^(2/3) (r = 300: 2.03 MPa) and a range not stretched beyond
// it (top 2.5 with tick 2.5); steel at ±L; cracking of reinforcement without a line; crack widths
// at L with two-decimal labels.
TEST_F(grf_Graficos, LineasLimiteDeLosGraficosEls) {
  grf_obra(1, 4);
  TValoresBarraSeccion a, b;
  for (int i = 1; i <= 4; ++i) {
    a[i][1] = 0.5;
    a[i][2] = -0.5;
    b[i][1] = -1.0;
    b[i][2] = 0.1;
  }
  const double fctk = 0.21 * std::pow(30.0, 2.0 / 3.0);
  EXPECT_NEAR(traccion_limite_hormigon_bj(300.0), fctk, 1e-12);
  struct Caso {
    const char* nombre;
    int grafico;  // 0 plastification, 1 cracking
    const char* material;
    double limite, resistencia;
    std::vector<double> lineas;
    std::vector<std::string> valores;
    double tope, paso;
  };
  const Caso casos[] = {
      {"hormigon", 0, "HMG", 15.0, 300.0, {fctk, -15.0}, {"   2.03", " -15.00"}, 2.5, 2.5},
      {"acero", 0, "AE", 206.25, 0.0, {206.25, -206.25}, {" 206.25", "-206.25"}, 240.0, 80.0},
      {"armadura", 1, "AE", 0.0, 0.0, {}, {}, 0.75, 0.25},
      {"fisura", 1, "WK", 0.3, 0.0, {0.3}, {"   0.30"}, 0.75, 0.25},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    double tope = 0.0, paso = 0.0;
    if (c.grafico == 0)
      dibuja_plastificaciones_locales_bj(c.material, true, "FR", "CERO", c.limite, a, b, a, b, a,
                                         b, a, b, tope, paso, *imagen_, c.resistencia);
    else
      dibuja_fisuracion_bj(c.material, true, a, c.limite, b, tope, paso, *imagen_);
    EXPECT_NEAR(tope, c.tope, 1e-9);
    EXPECT_NEAR(paso, c.paso, 1e-9);
    std::vector<grf_Segmento> limites;
    for (const grf_Segmento& s : grf_segmentos())
      if (s.pluma.Color == ui::clFuchsia) limites.push_back(s);
    ASSERT_EQ(limites.size(), c.lineas.size());
    for (size_t k = 0; k < limites.size(); ++k) {
      EXPECT_EQ(limites[k].pluma.Width, 3);
      EXPECT_TRUE(grf_cerca(limites[k].a, grf_pixel(0, c.lineas[k])));
      EXPECT_TRUE(grf_cerca(limites[k].b, grf_pixel(4, c.lineas[k])));
    }
    std::vector<std::string> textos;
    for (const ui::Trazo* t : grf_textos()) textos.push_back(t->texto);
    for (const std::string& v : c.valores)
      EXPECT_NE(std::find(textos.begin(), textos.end(), v), textos.end()) << v;
    EXPECT_NE(std::find(textos.begin(), textos.end(), "MODELO:Fisurado"), textos.end());
  }
}

// The camber chart of a two-girder job: the left girder green solid, the right red dotted, no
// central-girder legend line, the units line at f = 0.8.
TEST_F(grf_Graficos, ContraflechasDeDosVigas) {
  grf_obra(1, 4, 2);
  TablaContraflechasBJ c;
  for (int i = 1; i <= 4; ++i) {
    c[1][i][1] = c[1][i][2] = 10.0 * i;
    c[2][i][1] = c[2][i][2] = 12.0 * i;
  }
  double tope = 0.0, paso = 0.0;
  dibuja_contraflechas_bj(c, tope, paso, *imagen_);
  EXPECT_NEAR(paso, 8.0, 1e-9);  // extent 48
  std::vector<std::string> textos;
  for (const ui::Trazo* t : grf_textos()) textos.push_back(t->texto);
  EXPECT_EQ(std::count(textos.begin(), textos.end(), "Contraflecha Vigas Centrales"), 0);
  EXPECT_EQ(std::count(textos.begin(), textos.end(), "Unidades: mm "), 1);
  EXPECT_EQ(textos.back(), "ELS: Deformaciones. Contraflechas");
  int verdes = 0, rojas = 0;
  for (const grf_Segmento& s : grf_segmentos()) {
    verdes += s.pluma.Color == ui::clGreen && s.pluma.Style == ui::EstiloPluma::psSolid;
    rojas += s.pluma.Color == ui::clRed && s.pluma.Style == ui::EstiloPluma::psDot;
  }
  EXPECT_EQ(verdes, 7);  // four elements and three steps
  EXPECT_EQ(rojas, 7);
}

// A deck without elements or beyond the 1290 slots of a series reaches no chart: the message of
// the general data and a halt, nothing drawn.
TEST_F(grf_Graficos, TableroFueraDeRangoNoSeDibuja) {
  struct Caso {
    int vanos, divisiones;
    const char* aviso;
  };
  const Caso casos[] = {
      {0, 4, "El número de divisiones del tablero (0 vanos x 4) supera el máximo permitido (1290)"},
      {3, 0, "El número de divisiones del tablero (3 vanos x 0) supera el máximo permitido (1290)"},
      {2, 700,
       "El número de divisiones del tablero (2 vanos x 700) supera el máximo permitido (1290)"},
  };
  TValoresBarraSeccion a;
  for (const Caso& c : casos) {
    grf_obra(c.vanos, c.divisiones);
    imagen_->Canvas()->borra();
    double tope = 0.0, paso = 0.0;
    EXPECT_THROW(dibuja_fisuracion_bj("WK", true, a, 0.3, a, tope, paso, *imagen_), Detencion);
    const std::vector<std::string> avisos = ui::servicios_registrados().avisos();
    ASSERT_FALSE(avisos.empty());
    EXPECT_EQ(avisos.back(), c.aviso);
    EXPECT_TRUE(imagen_->Canvas()->trazos().empty());
  }
}

// Without the setting-out the chart cannot place its stations: it stops after the one message
// that says which step writes it, and draws nothing.
TEST_F(grf_Graficos, SinReplanteoUnSoloAvisoYNadaDibujado) {
  grf_obra(2, 4);
  std::filesystem::remove(carpeta_ / "graficos.RE1");
  imagen_->Canvas()->borra();
  const std::size_t antes = ui::servicios_registrados().avisos().size();
  TValoresBarraSeccion a;
  double tope = 0.0, paso = 0.0;
  EXPECT_THROW(dibuja_fisuracion_bj("WK", true, a, 0.3, a, tope, paso, *imagen_), Detencion);
  const std::vector<std::string> avisos = ui::servicios_registrados().avisos();
  ASSERT_EQ(avisos.size(), antes + 1);
  EXPECT_EQ(avisos.back(), "No existe archivo .RE1. Ejecutar zizizodu RAp0");
  EXPECT_TRUE(imagen_->Canvas()->trazos().empty());
}

}  // namespace
