// The result graphs along the deck, read back from the results image's display list: the frame
// of all-zero data, the axis of the interaction graph, the extents and steps, the limits of the
// band graphs, the span ticks and the legends of every graph.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bridges/composite/dibujo_escala.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/ventanas/graficos_tablero_zevu.hpp"
#include "bridges/composite/ventanas/resultados_zevu.hpp"
#include "common/numeros.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

using namespace bridges::composite;

struct gtab_Texto {
  std::string texto;
  ui::TColor color;
  bool operator==(const gtab_Texto&) const = default;
};

class GraficosTablero : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    anterior_ = QVpZEVU2Res;
    QVpZEVU2Res = &ventana;
    reinicia_modelo_tablero();
    NumeroVanos = 2;
    DivisionesVano = 3;  // N = 6 points
    // Bars of 1 m: a station's abscissa is its number.
    LongitudVano[1] = LongitudVano[2] = 3.0;
    RangoEscalaX = RangoEscalaY = -1.0;
  }
  void TearDown() override {
    reinicia_modelo_tablero();
    QVpZEVU2Res = anterior_;
    PruebaUi::TearDown();
  }

  const std::vector<ui::Trazo>& gtab_trazos() { return ventana.Image1->Canvas()->trazos(); }
  std::vector<gtab_Texto> gtab_textos() {
    std::vector<gtab_Texto> v;
    for (const ui::Trazo& t : gtab_trazos())
      if (t.orden == ui::Orden::TextOut) v.push_back({t.texto, t.fuente.Color});
    return v;
  }
  std::vector<const ui::Trazo*> gtab_lineas() {
    std::vector<const ui::Trazo*> v;
    for (const ui::Trazo& t : gtab_trazos())
      if (t.orden == ui::Orden::LineTo) v.push_back(&t);
    return v;
  }
  // The pixel of a model point in the window the graph left.
  ui::Punto gtab_pixel(const EscalaGraficoTablero& e, double x, double y) {
    return {static_cast<int>(redondea_par(609.0 * (x + DesplazamientoX) / e.rango_x)),
            static_cast<int>(redondea_par((1.0 - (y + DesplazamientoY) / e.rango_y) * 593.0))};
  }
  // How many lines join the two model points.
  int gtab_cuenta(const EscalaGraficoTablero& e, double x1, double y1, double x2, double y2) {
    const ui::Punto a = gtab_pixel(e, x1, y1), b = gtab_pixel(e, x2, y2);
    int n = 0;
    for (const ui::Trazo* t : gtab_lineas()) n += t->puntos[0] == a && t->puntos[1] == b ? 1 : 0;
    return n;
  }
  // The texts written after the title of the values (the frame's last text, written upwards).
  std::vector<gtab_Texto> gtab_tras_ejes() {
    std::vector<gtab_Texto> v;
    bool tras = false;
    for (const ui::Trazo& t : gtab_trazos()) {
      if (t.orden != ui::Orden::TextOut) continue;
      if (tras) v.push_back({t.texto, t.fuente.Color});
      tras |= t.fuente.Orientation == 900;
    }
    return v;
  }
  // The window reaches 1.2·TOPE up and, down, at least 1.2·BASE and as far as the scale in metres
  // under −1.1·BASE needs: its numbers end inside the image.
  void gtab_ventana_vertical(const EscalaGraficoTablero& e, double tope, double base) {
    EXPECT_NEAR(e.rango_y - DesplazamientoY, 1.2 * tope, 1e-9);
    EXPECT_GE(DesplazamientoY, 1.2 * base - 1e-9);
    const ui::Canvas& c = *ventana.Image1->Canvas();
    int numeros = 0;
    for (const ui::Trazo& t : gtab_trazos())
      if (t.orden == ui::Orden::TextOut && t.puntos[0].Y > gtab_pixel(e, 0, -1.1 * base).Y) {
        ++numeros;
        EXPECT_LE(t.puntos[0].Y + c.TextHeight(t.texto), ventana.Image1->Height) << t.texto;
      }
    EXPECT_GE(numeros, 2);
  }
  bool gtab_tiene(const std::string& texto) {
    const std::vector<gtab_Texto> v = gtab_textos();
    return std::any_of(v.begin(), v.end(), [&](const gtab_Texto& t) { return t.texto == texto; });
  }
  std::vector<std::string> gtab_etiquetas_eje() {
    // The value labels: the numbers written before the first legend text.
    std::vector<std::string> v;
    for (const gtab_Texto& t : gtab_textos()) {
      if (t.texto.size() < 5 || t.texto.find_first_not_of(" -.0123456789") != std::string::npos)
        break;
      v.push_back(t.texto);
    }
    return v;
  }

  TQVpZEVU2Res ventana;
  TExtremosPuntos extremos_inicio, extremos_fin;
  TablaPuntos tabla1, tabla2, tabla3;
  TValoresGrafico cero;
  TTablaGraficoPuntos dos_filas;

 private:
  TQVpZEVU2Res* anterior_ = nullptr;
};

TEST_F(GraficosTablero, DatosNulosDanUnPasoDeDosDecimasYTresEtiquetas) {
  ventana.Image1->Canvas()->TextOut(1, 1, "antes");
  const EscalaGraficoTablero e = dibuja_grafico_flexion_mixta_elu(extremos_inicio, extremos_fin,
                                                                  tabla1, tabla2, *ventana.Image1);
  EXPECT_DOUBLE_EQ(e.paso, 0.2);
  EXPECT_DOUBLE_EQ(e.tope, 0.2);
  EXPECT_DOUBLE_EQ(e.rango_x, 1.75 * 6);
  gtab_ventana_vertical(e, 0.2, 0.2);
  EXPECT_EQ(RangoEscalaX, e.rango_x);
  EXPECT_EQ(RangoEscalaY, e.rango_y);
  // The image was cleared first.
  EXPECT_EQ(gtab_trazos().front().orden, ui::Orden::CopyRect);
  EXPECT_FALSE(gtab_tiene("antes"));
  EXPECT_EQ(gtab_etiquetas_eje(), (std::vector<std::string>{"    0", "    0", "    0"}));
  // N + 1 ticks of ±TOPE/100 on the abscissa; one span tick of ±TOPE/25 at x = 3; the value axis.
  for (int x = 0; x <= 6; ++x) EXPECT_EQ(gtab_cuenta(e, x, -0.002, x, 0.002), 1) << x;
  EXPECT_EQ(gtab_cuenta(e, 3, -0.008, 3, 0.008), 1);
  EXPECT_EQ(gtab_cuenta(e, 0, -0.22, 0, 0.22), 1);
  // The title lies above the window's top (TOPE + PASO/2 > 1.2·TOPE) and is not written.
  EXPECT_FALSE(gtab_tiene(kTituloFlexionMixtaElu));
  const ui::Pluma& pluma = ventana.Image1->Canvas()->Pen;
  EXPECT_EQ(pluma, (ui::Pluma{ui::clBlue, 1, ui::EstiloPluma::psSolid, ui::ModoPluma::pmCopy}));
}

TEST_F(GraficosTablero, UnSoloVanoNoTieneMarcasDeVano) {
  NumeroVanos = 1;
  DivisionesVano = 6;
  LongitudVano[1] = 6.0;
  const EscalaGraficoTablero e =
      dibuja_grafico_flexion_metalica_elu(tabla1, tabla2, tabla3, *ventana.Image1);
  EXPECT_EQ(gtab_cuenta(e, 3, -0.008, 3, 0.008), 0);
  EXPECT_EQ(gtab_cuenta(e, 6, -0.002, 6, 0.002), 1);
}

TEST_F(GraficosTablero, LaInteraccionVaDeMenosSeisASeisSeaCualSeaElDato) {
  TZonasGrafico zona;
  TValoresGrafico coef;
  for (int i = 1; i <= 6; ++i) {
    zona[i] = 2;
    coef[i] = 8.0;  // beyond the axis end: drawn above it
  }
  const EscalaGraficoTablero e = dibuja_grafico_interaccion_elu(
      zona, zona, zona, zona, coef, coef, coef, coef, kTituloInteraccionCortantes, *ventana.Image1);
  EXPECT_DOUBLE_EQ(e.paso, 2.0);
  EXPECT_DOUBLE_EQ(e.tope, 6.0);
  gtab_ventana_vertical(e, 6.0, 6.0);
  EXPECT_EQ(gtab_etiquetas_eje(), (std::vector<std::string>{"   -6", "   -4", "   -2", "    0",
                                                            "    2", "    4", "    6"}));
  // The line y = 1, magenta and 3 wide.
  ASSERT_EQ(gtab_cuenta(e, 0, 1, 6, 1), 1);
  for (const ui::Trazo* t : gtab_lineas())
    if (t->puntos[0] == gtab_pixel(e, 0, 1) && t->puntos[1] == gtab_pixel(e, 6, 1)) {
      EXPECT_EQ(t->pluma.Color, ui::clFuchsia);
      EXPECT_EQ(t->pluma.Width, 3);
    }
  // Zone bars of the maximum at the point ends, of the minimum shifted by 0.1; factors above 6.
  EXPECT_EQ(gtab_cuenta(e, 0, 0, 0, 2), 1);
  EXPECT_EQ(gtab_cuenta(e, 0.1, 0, 0.1, 2), 1);
  EXPECT_EQ(gtab_cuenta(e, 0, 8, 1, 8), 1);
  EXPECT_EQ(gtab_cuenta(e, 0.1, 8, 1.1, 8), 1);
  EXPECT_EQ(gtab_textos().back(), (gtab_Texto{kTituloInteraccionCortantes, ui::clBlue}));
}

TEST_F(GraficosTablero, ElEjeLlegaUnPasoMasAllaDeCadaExtremo) {
  // Shear: maxima, minima, resistance and the negated resistance, which widens it too.
  const struct {
    double maximo, minimo, vrd, paso, tope, base;
  } casos[] = {
      {4.0, -6.0, 3.0, 2.0, 6.0, 8.0},  // 4 is a multiple of the step: one step more
      {4.0, -2.0, 3.0, 1.0, 5.0, 4.0},  // −Vrd = −3 gives the base of 4
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.minimo);
    for (int i = 1; i <= 6; ++i) {
      extremos_inicio[i] = {c.maximo, c.minimo};
      extremos_fin[i] = {c.maximo, c.minimo};
      tabla1[i] = {c.vrd, c.vrd};
    }
    const EscalaGraficoTablero e =
        dibuja_grafico_cortante_elu(extremos_inicio, extremos_fin, tabla1, *ventana.Image1);
    EXPECT_DOUBLE_EQ(e.paso, c.paso);
    EXPECT_DOUBLE_EQ(e.tope, c.tope);
    gtab_ventana_vertical(e, c.tope, c.base);
    EXPECT_EQ(gtab_cuenta(e, 0, -c.vrd, 1, -c.vrd), 1);  // the negated copy
    EXPECT_TRUE(gtab_tiene(kTituloCortanteElu));
  }
}

TEST_F(GraficosTablero, LasBandasSubenElEjeHastaElLimiteYNoBorran) {
  TValoresGrafico v;
  for (int i = 1; i <= 6; ++i) v[i] = 10.0;
  ventana.Image1->Canvas()->TextOut(1, 1, "antes");
  const EscalaGraficoTablero e =
      dibuja_grafico_bandas_tablero(v, v, cero, cero, v, v, cero, cero, 25.65, 0.0, "sig_t0",
                                    "sig_tinf.", "(Kg/cm2)", true, *ventana.Image1);
  // 0 .. 25.65: step 4, top 28.
  EXPECT_DOUBLE_EQ(e.paso, 4.0);
  EXPECT_DOUBLE_EQ(e.tope, 28.0);
  EXPECT_EQ(RangoEscalaY, e.rango_y);
  EXPECT_TRUE(gtab_tiene("antes"));
  EXPECT_EQ(gtab_cuenta(e, 0, 25.65, 6, 25.65), 1);
  EXPECT_EQ(gtab_cuenta(e, 6, 25.65, 6.5, 25.65), 1);
  EXPECT_TRUE(gtab_tiene("   25.65"));
  // No lower limit: neither its line nor its label.
  EXPECT_EQ(gtab_cuenta(e, 0, 0, 6, 0), 1);  // the abscissa axis only
  EXPECT_FALSE(gtab_tiene("    0.00"));
  // A band: both curves, their crossing diagonals and the joints to the next point.
  EXPECT_EQ(gtab_cuenta(e, 0, 10, 1, 0), 2);  // a.s–b.e of both series
  EXPECT_EQ(gtab_cuenta(e, 1, 10, 1, 10), 2);
}

TEST_F(GraficosTablero, UnLimiteIgualAUnoDaDecimalesEnLasEtiquetas) {
  const struct {
    double ls, li;
    bool con_limites;
    std::string etiqueta_cero;
    bool etiquetas_limite;
  } casos[] = {
      {1.0, 0.0, true, " 0.00", true},
      {1.0, 0.0, false, "0.0000", false},
      {1.0, -1.0, true, " 0.00", false},  // both ±1: the limits get no labels
      {2.0, -2.0, true, "    0", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ls + 10.0 * c.li + (c.con_limites ? 100.0 : 0.0));
    ventana.Image1->Canvas()->borra();
    dibuja_grafico_bandas_tablero(cero, cero, cero, cero, cero, cero, cero, cero, c.ls, c.li, "a",
                                  "b", "u", c.con_limites, *ventana.Image1);
    EXPECT_TRUE(gtab_tiene(c.etiqueta_cero));
    EXPECT_EQ(gtab_tiene(formatea_fijo(c.ls, 2, 8)), c.etiquetas_limite);
  }
}

TEST_F(GraficosTablero, CadaGraficoEscribeSuLeyendaEnSusColores) {
  using L = std::vector<gtab_Texto>;
  const ui::TColor verde = ui::clGreen, rojo = ui::clRed, lima = ui::clLime, azul = ui::clBlue;
  const struct {
    std::string nombre;
    std::function<void()> dibuja;
    L leyenda;
  } casos[] = {
      {"mixta",
       [&] {
         dibuja_grafico_flexion_mixta_elu(extremos_inicio, extremos_fin, tabla1, tabla2,
                                          *ventana.Image1);
       },
       L{{"Msd max.", verde},
         {"Msd min.", rojo},
         {"Mrd pos.", lima},
         {"Mrd neg.", rojo},
         {"Unidades: m.t ", azul}}},
      {"metalica",
       [&] { dibuja_grafico_flexion_metalica_elu(tabla1, tabla2, tabla3, *ventana.Image1); },
       L{{"Msd metal", verde}, {"Mrd metal", rojo}, {"Unidades: m.t", azul}}},
      {"cortante",
       [&] { dibuja_grafico_cortante_elu(extremos_inicio, extremos_fin, tabla1, *ventana.Image1); },
       L{{"Vsd max.", verde}, {"Vsd min.", rojo}, {"Vrd", rojo}, {"Unidades: t ", azul}}},
      {"interaccion",
       [&] {
         TZonasGrafico z;
         dibuja_grafico_interaccion_elu(z, z, z, z, cero, cero, cero, cero, "T", *ventana.Image1);
       },
       L{{"Zona env. max.", verde},
         {"Zona env. min.", rojo},
         {"Coef.env. max.", lima},
         {"Coef.env. min.", rojo},
         {"Coef.= 1.00", ui::clFuchsia},
         {"Dentro de diagrama", azul},
         {"Fuera de diagrama", azul}}},
      {"bandas",
       [&] {
         dibuja_grafico_bandas_tablero(cero, cero, cero, cero, cero, cero, cero, cero, 2.0, 0.0,
                                       "T1", "T2", "TU", false, *ventana.Image1);
       },
       L{{"T1", verde}, {"T2", rojo}, {"TU", azul}}},
      {"cuatro",
       [&] {
         dibuja_grafico_cuatro_bandas(dos_filas, dos_filas, dos_filas, dos_filas, dos_filas,
                                      dos_filas, dos_filas, dos_filas, 2.0, -2.0, "P1", "P2", "TU",
                                      false, *ventana.Image1);
       },
       L{{"P1 My", verde}, {"P1 Vz", lima}, {"P2 My", rojo}, {"P2 Vz", rojo}, {"TU", azul}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ventana.Image1->Canvas()->borra();
    c.dibuja();
    // The legend follows the axes, whose last text is the title of the values.
    const std::vector<gtab_Texto> textos = gtab_tras_ejes();
    ASSERT_GE(textos.size(), c.leyenda.size());
    EXPECT_EQ(L(textos.begin(), textos.begin() + c.leyenda.size()), c.leyenda);
  }
}

TEST_F(GraficosTablero, CuatroBandasDevuelveSuEscalaSinGuardarla) {
  for (int i = 1; i <= 6; ++i) {
    dos_filas[i] = 30.0;                              // start sides
    dos_filas[i + kDesplazamientoFinGrafico] = -5.0;  // end sides
  }
  ventana.Image1->Canvas()->TextOut(1, 1, "antes");
  const EscalaGraficoTablero e = dibuja_grafico_cuatro_bandas(
      dos_filas, dos_filas, dos_filas, dos_filas, dos_filas, dos_filas, dos_filas, dos_filas, 40.0,
      -40.0, "s_sup", "s_inf", "(Kg/cm2)", true, *ventana.Image1);
  EXPECT_FALSE(gtab_tiene("antes"));
  // −40 .. 40 with the limits: step 15, 3 steps up and down.
  EXPECT_DOUBLE_EQ(e.paso, 15.0);
  EXPECT_DOUBLE_EQ(e.tope, 45.0);
  gtab_ventana_vertical(e, 45.0, 45.0);
  EXPECT_EQ(RangoEscalaX, -1.0);
  EXPECT_EQ(RangoEscalaY, -1.0);
  EXPECT_TRUE(gtab_tiene("   40.00"));
  EXPECT_TRUE(gtab_tiene("  -40.00"));
  // Each band's segment from a start side to the end side of the same point.
  EXPECT_EQ(gtab_cuenta(e, 0, 30, 1, -5), 4 * 4);
}

}  // namespace
