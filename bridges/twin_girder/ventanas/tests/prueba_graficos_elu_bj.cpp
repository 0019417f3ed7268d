// The ultimate-limit-state charts of the twin-girder results window, drawn on its image after the
// program's own start-up with the job of the window tests (one span in 4 elements) and checked
// through the image's display list: the lines of every series in world coordinates (±1 px) with
// their colour, style and order, the reversed sign of the bending charts, the connectors, the
// legend and title texts, the range handed back; and the M–V diagram's boundary against the
// interaction criterion of the plate-buckling rules worked by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bridges/twin_girder/ventanas/graficos_bj.hpp"
#include "bridges/twin_girder/ventanas/graficos_elu_bj.hpp"
#include "bridges/twin_girder/ventanas/resultados_bj.hpp"
#include "bridges/twin_girder/ventanas/tests/ayuda_ventanas_bj.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "ui/servicios.hpp"

namespace {

using bridges::twin_girder::FichaResultados;
using ui::EstiloPluma;

// One line drawn: its pen and its two pixel ends.
struct ge_Linea {
  ui::TColor color;
  EstiloPluma estilo;
  int ancho;
  ui::Punto a, b;
};

// The pixel of a world point in the chart window left by the last chart.
ui::Punto ge_pixel(const ui::Image& imagen, double x, double y) {
  return {static_cast<int>(std::lround(imagen.Width * (x + OrigenX) / AnchoVentana)),
          static_cast<int>(std::lround((1.0 - (y + OrigenY) / AltoVentana) * imagen.Height))};
}

bool ge_cerca(ui::Punto p, ui::Punto q) {
  return std::abs(p.X - q.X) <= 1 && std::abs(p.Y - q.Y) <= 1;
}

// The lines of the image in the order drawn, leaving out those in the axis colours.
std::vector<ge_Linea> ge_lineas_series(ui::Image& imagen) {
  std::vector<ge_Linea> r;
  for (const ui::Trazo& t : imagen.Canvas()->trazos())
    if (t.orden == ui::Orden::LineTo && t.pluma.Color != ui::clBlue &&
        t.pluma.Color != ui::clSkyBlue)
      r.push_back({t.pluma.Color, t.pluma.Style, t.pluma.Width, t.puntos[0], t.puntos[1]});
  return r;
}

// The texts of the image in the order written, with their font colour.
std::vector<std::pair<std::string, ui::TColor>> ge_textos(ui::Image& imagen) {
  std::vector<std::pair<std::string, ui::TColor>> r;
  for (const ui::Trazo& t : imagen.Canvas()->trazos())
    if (t.orden == ui::Orden::TextOut) r.emplace_back(t.texto, t.fuente.Color);
  return r;
}

// A series as the charts describe it: start and end value of element i (as drawn), its pen, and
// whether the steps at the stations are drawn.
struct ge_Serie {
  ui::TColor color;
  EstiloPluma estilo;
  bool conectores;
  std::function<double(int)> inicio, fin;
  double dx = 0.0;
};

// The stations of the job of the window tests are 10 m apart (its setting-out): element i runs
// from 10·(i − 1) to 10·i m, and a shift of dx elements is 10·dx m.
constexpr double ge_kElemento = 10.0;

// The lines a series of n elements should leave, in order.
void ge_anade_serie(const ui::Image& imagen, int n, const ge_Serie& s,
                    std::vector<ge_Linea>& esperadas) {
  for (int i = 1; i <= n; ++i) {
    const double x0 = ge_kElemento * (i - 1 + s.dx);
    if (s.conectores && i >= 2)
      esperadas.push_back({s.color, s.estilo, 1, ge_pixel(imagen, x0, s.fin(i - 1)),
                           ge_pixel(imagen, x0, s.inicio(i))});
    esperadas.push_back({s.color, s.estilo, 1, ge_pixel(imagen, x0, s.inicio(i)),
                         ge_pixel(imagen, ge_kElemento * (i + s.dx), s.fin(i))});
  }
}

void ge_compara_lineas(const std::vector<ge_Linea>& dibujadas,
                       const std::vector<ge_Linea>& esperadas) {
  ASSERT_EQ(dibujadas.size(), esperadas.size());
  for (size_t k = 0; k < esperadas.size(); ++k) {
    SCOPED_TRACE("line " + std::to_string(k));
    EXPECT_EQ(dibujadas[k].color, esperadas[k].color);
    EXPECT_EQ(dibujadas[k].estilo, esperadas[k].estilo);
    EXPECT_EQ(dibujadas[k].ancho, esperadas[k].ancho);
    EXPECT_TRUE(ge_cerca(dibujadas[k].a, esperadas[k].a))
        << dibujadas[k].a.X << "," << dibujadas[k].a.Y << " vs " << esperadas[k].a.X << ","
        << esperadas[k].a.Y;
    EXPECT_TRUE(ge_cerca(dibujadas[k].b, esperadas[k].b))
        << dibujadas[k].b.X << "," << dibujadas[k].b.Y << " vs " << esperadas[k].b.X << ","
        << esperadas[k].b.Y;
  }
}

// A bar series of 4 elements from its start and end values.
TValoresBarraSeccion ge_barras(std::vector<double> inicio, std::vector<double> fin) {
  TValoresBarraSeccion t{};
  for (int i = 1; i <= 4; ++i) {
    t[i][1] = inicio[i - 1];
    t[i][2] = fin[i - 1];
  }
  return t;
}

class ge_Graficos : public PruebaAppArrancada {
 protected:
  // "golt bijacena" with the job of the window tests opened; the results image, or null.
  ui::Image* ge_arranca() {
    bridges::twin_girder::TFichaGeneralDIdOD* v = arranca_bijacena_bj();
    if (v == nullptr || FichaResultados == nullptr) return nullptr;
    ui::servicios_registrados().archivos.push_back(
        escribe_obra_ventanas_bj(carpeta_ / "obra", "obra.RUd").string());
    v->Abrir1->Click();
    ui::Image* imagen = FichaResultados->Image1;
    if (imagen->Width <= 0 || imagen->Height <= 0) {
      imagen->Width = 800;
      imagen->Height = 500;
    }
    return imagen;
  }
};

// The four charts along the girder on a 4-element girder: every series line in order with its
// pen, the reversed sign of the bending charts (their range taken over the reversed values), the
// connectors, −VRd within the shear chart's range, the envelope chart's range from the
// maximum envelope alone and its line at 1.00 before the legend; legend and title texts in their
// colours; the top and tick handed back.
TEST_F(ge_Graficos, SeriesLeyendasYRangoDeLosGraficosDeViga) {
  ui::Image* imagen = ge_arranca();
  ASSERT_NE(imagen, nullptr);

  // Design moments: [1] the maximum, [2] the minimum.
  const TValoresBarraSeccion md_ini = ge_barras({250, 150, -50, 100}, {-100, -80, -200, -300});
  const TValoresBarraSeccion md_fin = ge_barras({200, 120, 60, 90}, {-90, -70, -150, -250});
  const TValoresBarraSeccion mrd_pos = ge_barras({400, 400, 350, 350}, {400, 380, 350, 330});
  const TValoresBarraSeccion mrd_neg = ge_barras({-300, -280, -280, -260}, {-290, -280, -270, -260});
  // All positive: drawn below the axis, so the top is one tick.
  const TValoresBarraSeccion positivos = ge_barras({10, 20, 30, 40}, {15, 25, 35, 45});
  const TValoresBarraSeccion md_metal = ge_barras({120, 80, 40, 0}, {90, 60, 20, -10});
  const TValoresBarraSeccion mrd_met_pos = ge_barras({500, 500, 500, 500}, {500, 500, 500, 480});
  const TValoresBarraSeccion mrd_met_neg = ge_barras({-450, -450, -450, -450}, {-450, -440, -450, -450});
  const TValoresBarraSeccion vd_ini = ge_barras({900, 600, 300, 100}, {-100, -300, -600, -900});
  const TValoresBarraSeccion vd_fin = ge_barras({700, 400, 200, 50}, {-200, -400, -700, -950});
  const TValoresBarraSeccion vrd = ge_barras({1500, 1500, 1400, 1400}, {1500, 1450, 1400, 1350});
  TablaFija<double, 1, kMaxBarrasValorSeccion> min_ini{}, min_fin{}, max_ini{}, max_fin{};
  const double kMaxIni[] = {0.8, 1.3, 0.6, 0.2}, kMaxFin[] = {0.9, 1.1, 0.5, 0.3};
  const double kMinIni[] = {0.8, 5.0, 0.1, 0.2}, kMinFin[] = {0.4, 0.2, 0.1, 0.3};
  for (int i = 1; i <= 4; ++i) {
    max_ini[i] = kMaxIni[i - 1];
    max_fin[i] = kMaxFin[i - 1];
    min_ini[i] = kMinIni[i - 1];
    min_fin[i] = kMinFin[i - 1];
  }

  const auto v = [](const TValoresBarraSeccion& t, int k, double signo) {
    return [&t, k, signo](int i) { return signo * t[i][k]; };
  };
  const auto f = [](const TablaFija<double, 1, kMaxBarrasValorSeccion>& t) {
    return [&t](int i) { return t[i]; };
  };
  using C = std::vector<std::pair<std::string, ui::TColor>>;
  struct Caso {
    const char* nombre;
    std::function<void(double&, double&)> dibuja;
    double tope, paso;
    bool linea_unidad;  // the line at factor 1.00 before the series
    std::vector<ge_Serie> series;
    C leyenda;
    std::string titulo;
  };
  const std::string titulo_env = kTituloEnvolventeMomentosBJ;
  const Caso casos[] = {
      // Reversed: vmax = 300 (−MrdNeg), vmin = −400 (−MrdPos); extent 700 → tick 100; itop 4, ibot 5.
      {"seccion mixta",
       [&](double& t, double& p) {
         dibuja_flexion_seccion_mixta_bj(md_ini, md_fin, mrd_pos, mrd_neg, t, p, *imagen);
       },
       400, 100, false,
       {{ui::clGreen, EstiloPluma::psSolid, false, v(md_ini, 1, -1), v(md_fin, 1, -1)},
        {ui::clRed, EstiloPluma::psDot, false, v(md_ini, 2, -1), v(md_fin, 2, -1)},
        {ui::clLime, EstiloPluma::psDashDot, true, v(mrd_pos, 1, -1), v(mrd_pos, 2, -1)},
        {ui::clMaroon, EstiloPluma::psDash, true, v(mrd_neg, 1, -1), v(mrd_neg, 2, -1)}},
       C{{"Msd max.", ui::clGreen}, {"Msd min.", ui::clRed}, {"Mrd pos.", ui::clLime},
         {"Mrd neg.", ui::clMaroon}, {"Unidades: m.kN ", ui::clBlue}},
       "ELU: Momentos flectores solicitantes y resistentes.Secciones mixtas. VIGA PÉSIMA"},
      // All plotted values negative: vmax = 0, extent 45 → tick 8, top one tick; the title's
      // place (top + half a tick) lies above the window, so it is not written.
      {"seccion mixta positiva",
       [&](double& t, double& p) {
         dibuja_flexion_seccion_mixta_bj(positivos, positivos, positivos, positivos, t, p,
                                         *imagen);
       },
       8, 8, false,
       {{ui::clGreen, EstiloPluma::psSolid, false, v(positivos, 1, -1), v(positivos, 1, -1)},
        {ui::clRed, EstiloPluma::psDot, false, v(positivos, 2, -1), v(positivos, 2, -1)},
        {ui::clLime, EstiloPluma::psDashDot, true, v(positivos, 1, -1), v(positivos, 2, -1)},
        {ui::clMaroon, EstiloPluma::psDash, true, v(positivos, 1, -1), v(positivos, 2, -1)}},
       C{{"Msd max.", ui::clGreen}, {"Msd min.", ui::clRed}, {"Mrd pos.", ui::clLime},
         {"Mrd neg.", ui::clMaroon}, {"Unidades: m.kN ", ui::clBlue}},
       ""},
      // Reversed: vmax = 450, vmin = −500; extent 950 → tick 150; itop 4.
      {"seccion metalica",
       [&](double& t, double& p) {
         dibuja_flexion_seccion_metalica_bj(md_metal, mrd_met_pos, mrd_met_neg, t, p, *imagen);
       },
       600, 150, false,
       {{ui::clGreen, EstiloPluma::psSolid, true, v(md_metal, 1, -1), v(md_metal, 2, -1)},
        {ui::clRed, EstiloPluma::psDash, true, v(mrd_met_pos, 1, -1), v(mrd_met_pos, 2, -1)},
        {ui::clRed, EstiloPluma::psDash, true, v(mrd_met_neg, 1, -1), v(mrd_met_neg, 2, -1)}},
       C{{"Msd metal", ui::clGreen}, {"Mrd metal", ui::clRed}, {"Unidades: m.kN", ui::clBlue}},
       "ELU: Momentos flectores solicitantes y resistentes.Secciones metálicas. VIGA PÉSIMA"},
      // As drawn, −VRd within: vmax = 1500, vmin = −1500; extent 3000 → tick 500; itop 4.
      {"cortante",
       [&](double& t, double& p) { dibuja_cortante_elu_bj(vd_ini, vd_fin, vrd, t, p, *imagen); },
       2000, 500, false,
       {{ui::clGreen, EstiloPluma::psSolid, true, v(vd_ini, 1, 1), v(vd_fin, 1, 1)},
        {ui::clRed, EstiloPluma::psSolid, true, v(vd_ini, 2, 1), v(vd_fin, 2, 1)},
        {ui::clMaroon, EstiloPluma::psDashDot, true, v(vrd, 1, 1), v(vrd, 2, 1)},
        {ui::clMaroon, EstiloPluma::psDashDot, true, v(vrd, 1, -1), v(vrd, 2, -1)}},
       C{{"Vsd max.", ui::clGreen}, {"Vsd min.", ui::clRed}, {"Vrd", ui::clMaroon},
         {"Unidades: kN ", ui::clBlue}},
       "ELU: Cortantes solicitantes y resistentes. VIGA PÉSIMA"},
      // Maximum envelope only: 1.3 → tick 0.25, itop 6 (the minimum's 5.0 is left out).
      {"coeficientes",
       [&](double& t, double& p) {
         dibuja_coeficientes_envolvente_bj(min_ini, min_fin, max_ini, max_fin, t, p, *imagen,
                                           titulo_env);
       },
       1.5, 0.25, true,
       {{ui::clGreen, EstiloPluma::psSolid, true, f(max_ini), f(max_fin)},
        {ui::clRed, EstiloPluma::psDash, true, f(min_ini), f(min_fin), 0.1}},
       C{{"Coef.env. max.", ui::clGreen}, {"Coef.env. min.", ui::clRed},
         {"Coef.= 1.00", ui::clFuchsia}},
       titulo_env},
  };

  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    double tope = 0.0, paso = 0.0;
    c.dibuja(tope, paso);
    EXPECT_NEAR(tope, c.tope, 1e-9);
    EXPECT_NEAR(paso, c.paso, 1e-9);

    std::vector<ge_Linea> esperadas;
    if (c.linea_unidad)
      esperadas.push_back({ui::clFuchsia, EstiloPluma::psSolid, 3, ge_pixel(*imagen, 0, 1.0),
                           ge_pixel(*imagen, 4 * ge_kElemento, 1.0)});
    for (const ge_Serie& s : c.series) ge_anade_serie(*imagen, 4, s, esperadas);
    ge_compara_lineas(ge_lineas_series(*imagen), esperadas);

    // The legend after the axis labels, the title last.
    C textos = ge_textos(*imagen);
    if (!c.titulo.empty()) {
      ASSERT_FALSE(textos.empty());
      EXPECT_EQ(textos.back(), std::make_pair(c.titulo, ui::clBlue));
      textos.pop_back();
    }
    ASSERT_GE(textos.size(), c.leyenda.size());
    EXPECT_EQ(C(textos.end() - static_cast<long>(c.leyenda.size()), textos.end()), c.leyenda);
  }

  // The envelope chart's labels: two decimals, at least 3 wide, blue, from −0.25 to 1.50.
  const C textos = ge_textos(*imagen);
  const C etiquetas(textos.begin(), textos.begin() + 8);
  C esperadas;
  for (const char* e : {"-0.25", "0.00", "0.25", "0.50", "0.75", "1.00", "1.25", "1.50"})
    esperadas.emplace_back(e, ui::clBlue);
  EXPECT_EQ(etiquetas, esperadas);
}

// Records of a section for the diagram: [1] Vd, [2] Md, [3] Vcr, [4] Vrd, [5] Mrd, [6] Mfrd.
RegistroInteraccionBJ ge_registros(double vcr_negativo) {
  RegistroInteraccionBJ r{};
  // Records 1 and 2 carry the hogging and the sagging resistances.
  const double filas[8][6] = {
      {-1200, -3000, vcr_negativo, 2400, -6000, -4000}, {1500, 2000, 2000, 2400, 8000, 5000},
      {-1200, -5000, 2000, 2400, -6000, -4000},         {800, 6000, 2000, 2400, 8000, 5000},
      {-900, -2500, 2000, 2400, -6000, -4000},          {1100, 1500, 2000, 2400, 8000, 5000},
      {-600, -4500, 2000, 2400, -6000, -4000},          {700, 5500, 2000, 2400, 8000, 5000}};
  for (int k = 1; k <= 8; ++k)
    for (int c = 1; c <= 6; ++c) r[k][c] = filas[k - 1][c - 1];
  return r;
}

// The M–V diagram: its axes handed back, the boundary of records 1 and 2 through the points of
// the criterion M = Mrd − (Mrd − Mfrd)(2V/Vcr − 1)² (V from Vcr down to Vcr/2), the straight line
// to (0, Vrd) and the vertical at Mrd; a fuchsia cross per design point; the resistance texts,
// whole within the image left of the grid. A Vcr listed negative draws the same boundary as its
// magnitude; a Vcr of 0 draws no parabola.
TEST_F(ge_Graficos, DiagramaInteraccionMVContraElCriterioCalculadoAMano) {
  ui::Image* imagen = ge_arranca();
  ASSERT_NE(imagen, nullptr);

  for (double vcr1 : {2000.0, -2000.0}) {
    SCOPED_TRACE(vcr1);
    double mr = 0, vt = 0, tm = 0, tv = 0;
    dibuja_diagrama_interaccion_mv_bj(ge_registros(vcr1), "2", "3", mr, vt, tm, tv, *imagen);
    // M from −6000 to 8000: extent 14000 → 2500; iMr = 4, iMl = 4. V up to 2400 → 400, iVt = 9.
    EXPECT_DOUBLE_EQ(mr, 10000.0);
    EXPECT_DOUBLE_EQ(vt, 3600.0);
    EXPECT_DOUBLE_EQ(tm, 2500.0);
    EXPECT_DOUBLE_EQ(tv, 400.0);
    // The window's right end 1.2 Mr; at the left as far as the texts need (below).
    EXPECT_NEAR(AnchoVentana - OrigenX, 12000.0, 1e-9);
    EXPECT_LE(-OrigenX, -12000.0);
    EXPECT_NEAR(AltoVentana, 1.2 * 400 + 1.2 * 3600, 1e-9);

    const std::vector<ge_Linea> lineas = ge_lineas_series(*imagen);
    std::vector<ge_Linea> contorno, cruces;
    for (const ge_Linea& l : lineas) {
      if (l.color == ui::clMaroon) contorno.push_back(l);
      if (l.color == ui::clFuchsia) cruces.push_back(l);
    }
    // Per record: the line, the vertical, ten parabola segments.
    ASSERT_EQ(contorno.size(), 24u);
    ASSERT_EQ(cruces.size(), 16u);
    struct Limite {
      double mrd, mfrd;
    };
    const Limite limites[] = {{-6000, -4000}, {8000, 5000}};
    for (int r = 0; r < 2; ++r) {
      const ge_Linea* l = &contorno[12 * r];
      const double mrd = limites[r].mrd, mfrd = limites[r].mfrd;
      EXPECT_TRUE(ge_cerca(l[0].a, ge_pixel(*imagen, 0, 2400)));
      EXPECT_TRUE(ge_cerca(l[0].b, ge_pixel(*imagen, mfrd, 2000)));
      EXPECT_TRUE(ge_cerca(l[1].a, ge_pixel(*imagen, mrd, 1000)));
      EXPECT_TRUE(ge_cerca(l[1].b, ge_pixel(*imagen, mrd, 0)));
      // Criterion by hand: V = 2000 → Mfrd; 1800 → Mrd − 0.64 ΔM; 1500 → Mrd − 0.25 ΔM; 1000 → Mrd.
      const double dm = mrd - mfrd;
      EXPECT_TRUE(ge_cerca(l[2].a, ge_pixel(*imagen, mfrd, 2000)));
      EXPECT_TRUE(ge_cerca(l[4].a, ge_pixel(*imagen, mrd - 0.64 * dm, 1800)));
      EXPECT_TRUE(ge_cerca(l[7].a, ge_pixel(*imagen, mrd - 0.25 * dm, 1500)));
      EXPECT_TRUE(ge_cerca(l[11].b, ge_pixel(*imagen, mrd, 1000)));
      for (int j = 2; j < 12; ++j) EXPECT_EQ(l[j].estilo, EstiloPluma::psSolid);
    }
    // The cross of record 3 (Md −5000, |Vd| 1200): ±tM/20 across, ±tV/20 up, 3 wide.
    EXPECT_EQ(cruces[4].ancho, 3);
    EXPECT_TRUE(ge_cerca(cruces[4].a, ge_pixel(*imagen, -5125, 1200)));
    EXPECT_TRUE(ge_cerca(cruces[4].b, ge_pixel(*imagen, -4875, 1200)));
    EXPECT_TRUE(ge_cerca(cruces[5].a, ge_pixel(*imagen, -5000, 1180)));
    EXPECT_TRUE(ge_cerca(cruces[5].b, ge_pixel(*imagen, -5000, 1220)));

    const auto textos = ge_textos(*imagen);
    const std::vector<std::pair<std::string, ui::TColor>> finales(textos.end() - 7, textos.end());
    const std::vector<std::pair<std::string, ui::TColor>> esperados = {
        {"Diagrama de interacción M-V. Vano 2. Sección 3", ui::clBlue},
        {"Mfrd (-) = -4000.00 mkN", ui::clBlue},
        {"Mrd (-)  = -6000.00 mkN", ui::clBlue},
        {"Mfrd (+) =  5000.00 mkN", ui::clBlue},
        {"Mrd (+)  =  8000.00 mkN", ui::clBlue},
        {"Vcr      =  2000.00 kN", ui::clBlue},
        {"Vrd      =  2400.00 kN", ui::clBlue}};
    EXPECT_EQ(finales, esperados);
    // The texts at the left start inside the image and end before the first grid line (-3 tM),
    // so that each is read whole.
    const int rejilla = ge_pixel(*imagen, -7500, 0).X;
    int a_la_izquierda = 0;
    for (const ui::Trazo& t : imagen->Canvas()->trazos()) {
      if (t.orden != ui::Orden::TextOut || t.puntos.empty() || t.puntos[0].X >= rejilla) continue;
      if (t.texto.find_first_not_of(" -0123456789") == std::string::npos) continue;  // M labels
      ++a_la_izquierda;
      EXPECT_GE(t.puntos[0].X, 0) << t.texto;
      EXPECT_LE(t.puntos[0].X + imagen->Canvas()->TextWidth(t.texto), rejilla) << t.texto;
    }
    EXPECT_EQ(a_la_izquierda, 4 + 7);
    // M numbered at the ticks from −3 tM to 4 tM, every one where the numbers have the room and
    // else every second from 0 (here the texts at the left narrow the diagram), then titled; V
    // from 400 to (iVt − 2) tV only, then titled.
    std::vector<std::string> etiquetas;
    for (const auto& t : textos) etiquetas.push_back(t.first);
    const auto m_ = std::find(etiquetas.begin(), etiquetas.end(), "M [m.kN]");
    ASSERT_NE(m_, etiquetas.end());
    const std::vector<std::string> numeros_m(etiquetas.begin(), m_);
    const double tick_px = imagen->Width * 2500.0 / AnchoVentana;
    const int ancho = imagen->Canvas()->TextWidth("-7500");
    const std::vector<std::string> todos = {"-7500", "-5000", "-2500", "    0",
                                            " 2500", " 5000", " 7500", "10000"};
    const std::vector<std::string> alternos = {"-5000", "    0", " 5000", "10000"};
    EXPECT_EQ(numeros_m, ancho + 6 <= tick_px ? todos : alternos);
    // The numbers written never touch.
    for (std::size_t k = 1; k < numeros_m.size(); ++k)
      EXPECT_GE(ge_pixel(*imagen, std::stod(numeros_m[k]), 0).X -
                    ge_pixel(*imagen, std::stod(numeros_m[k - 1]), 0).X,
                ancho);
    const std::vector<std::string> ejes_v(m_ + 1, m_ + 9);
    EXPECT_EQ(ejes_v, (std::vector<std::string>{"  400", "  800", " 1200", " 1600", " 2000",
                                                " 2400", " 2800", "V [kN]"}));
  }

  // A section listed without Vcr has no parabola (it would divide by 0): its straight line and
  // vertical only, every point inside the image's reach.
  double mr = 0, vt = 0, tm = 0, tv = 0;
  dibuja_diagrama_interaccion_mv_bj(ge_registros(0.0), "1", "1", mr, vt, tm, tv, *imagen);
  int contorno = 0;
  for (const ge_Linea& l : ge_lineas_series(*imagen)) {
    if (l.color == ui::clMaroon) ++contorno;
    for (ui::Punto p : {l.a, l.b})
      EXPECT_TRUE(std::abs(p.X) < 10 * imagen->Width && std::abs(p.Y) < 10 * imagen->Height);
  }
  EXPECT_EQ(contorno, 2 + 12);
}

}  // namespace
