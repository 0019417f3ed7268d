// The structure-drawing frame of the beam-bridge window: its start state, the views, the filters
// of element types, spans, groups and Max/Min rows, the pointer read-out and the node clicks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bridges/beam/ventanas/marco_estructura.hpp"
#include "bridges/beam/ventanas/modulo_puente_vigas.hpp"
#include "bridges/beam/ventanas/tests/ayuda_marcos.hpp"
#include "bridges/beam/ventanas/ventana_puente_vigas.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "ui/aplicacion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace bridges::beam {
namespace {

using prueba_marcos::BarraPrueba;

// Nodes: 1 (0,0,0), 2 (5,0,0), 3 (10,0,0), 4 (5,4,2), 5 (10,4,2).
const std::vector<BarraPrueba> kBarras = {
    {0, 0, 0, 5, 0, 0, "Viga1", "Viga", 1, "1"},     // bar 1: node 1 -> 2
    {5, 0, 0, 10, 0, 0, "Viga1", "Viga", 2, "1"},    // bar 2: node 2 -> 3
    {5, 0, 0, 5, 4, 2, "RIG", "Rig", 1, "3"},        // bar 3: node 2 -> 4
    {5, 4, 2, 10, 4, 2, "Rect40", "Losa", 1, "2"},   // bar 4: node 4 -> 5
    {10, 0, 0, 10, 4, 2, "Rect40", "Losa", 2, "3"},  // bar 5: node 3 -> 5
};

class MarcoEstructura : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    ventana_ = std::make_unique<TDUdUveasF>();
    modulo_ = std::make_unique<TDUdUveDataModule1>();
    DUdUveasF = ventana_.get();
    DUdUveDataModule1 = modulo_.get();
    ventana_->Estructura = std::make_unique<TEstructura>();
    prueba_marcos::crea_modelo(*ventana_->Estructura, kBarras);
    prueba_marcos::define_resultados(tabla, false);
    prueba_marcos::llena_resultados(tabla, kBarras, false);
    modulo_->DataSetDibujado = &tabla;
  }
  void TearDown() override {
    DUdUveasF = nullptr;
    DUdUveDataModule1 = nullptr;
    PruebaConCarpeta::TearDown();
  }

  // Pixel of a model point in the frame's view.
  void pixel(double h, double v, int& px, int& py) const {
    DUdUveasF->Estructura->ConvierteCoordAPixel(*marco.Image1, marco.Vista(), h, -v, -1, px, py);
  }
  void mueve(double h, double v) {
    int px = 0, py = 0;
    pixel(h, v, px, py);
    marco.Image1MouseMove(0, px, py);
  }
  // The values of a field over the rows the filter lets through.
  static std::vector<std::string> columna(ui::DataSet& t, const char* campo) {
    std::vector<std::string> r;
    for (t.First(); !t.Eof(); t.Next()) r.push_back(t.FieldByName(campo).AsString());
    return r;
  }
  // A coordinate shown with 3 decimals, within a pixel of the value.
  static testing::AssertionResult coordenada(const std::string& texto, double valor) {
    const auto punto = texto.find('.');
    if (punto == std::string::npos || texto.size() - punto != 4)
      return testing::AssertionFailure() << texto << " sin 3 decimales";
    if (std::abs(std::stod(texto) - valor) > 0.02)
      return testing::AssertionFailure() << texto << " lejos de " << valor;
    return testing::AssertionSuccess();
  }
  static int lineas(const ui::Image& im) {
    const auto& trazos = const_cast<ui::Image&>(im).Canvas()->dibujo().trazos;
    return static_cast<int>(std::count_if(trazos.begin(), trazos.end(), [](const ui::Trazo& t) {
      return t.orden == ui::Orden::LineTo;
    }));
  }

  std::unique_ptr<TDUdUveasF> ventana_;
  std::unique_ptr<TDUdUveDataModule1> modulo_;
  ui::DataSet tabla;
  TFrameEstr1 marco;
};

TEST_F(MarcoEstructura, EstadoInicialYEscala) {
  EXPECT_EQ(marco.RadioGroup1->Caption, "Vista");
  EXPECT_EQ(marco.RadioGroup1->Items, (ui::Cadenas{"X", "Y", "Z"}));
  EXPECT_EQ(marco.Vista(), 'Z');
  EXPECT_EQ(marco.CheckListBox1->Items,
            (ui::Cadenas{"Apoyos", "Vigas", "Barras Rígidas", "SeccionesT"}));
  EXPECT_EQ(marco.LabeledEditX1->EditLabel.Caption, "X [m]");
  EXPECT_EQ(marco.LabeledEditY1->EditLabel.Caption, "Z [m]");
  EXPECT_EQ(marco.LabeledEdit1->EditLabel.Caption, "Vanos Visibles");
  EXPECT_EQ(marco.LabeledEdit2->EditLabel.Caption, "Vigas Visibles");
  EXPECT_EQ(marco.ValueListEditorRea1->TitleCaptions, (ui::Cadenas{"Reacción", "Valor"}));
  EXPECT_EQ(marco.ValueListEditorRea1->Strings.Count(), 6);
  EXPECT_EQ(marco.ValueListEditorRea1->Strings[5], "Suma Mz [kNm]=");
  EXPECT_EQ(marco.LabeledEditFiltro1->EditLabel.Caption, "Grupos de Barras Visibles");
  EXPECT_EQ(marco.LabeledEditEsf1->EditLabel.Caption, "Esfuerzo [kN,m]");
  EXPECT_EQ(marco.RadioGroup2->Items, (ui::Cadenas{"Max", "Min"}));
  EXPECT_EQ(marco.RadioGroup2->ItemIndex, 0);
  ASSERT_NE(marco.PopupMenu1->Find("GeneraWMF1"), nullptr);
  EXPECT_EQ(marco.PopupMenu1->Find("GeneraWMF1")->Caption, "Genera WMF");
  // The scale edit is enabled exactly while the scale is not automatic.
  EXPECT_TRUE(marco.CheckBoxEscala1->Checked);
  EXPECT_FALSE(marco.LabeledEditEscala1->Enabled);
  marco.CheckBoxEscala1->marca(false);
  EXPECT_TRUE(marco.LabeledEditEscala1->Enabled);
  marco.CheckBoxEscala1->marca(true);
  EXPECT_FALSE(marco.LabeledEditEscala1->Enabled);
}

TEST_F(MarcoEstructura, SumasDeReaccionesConDosDecimales) {
  marco.EscribeSumaReaTabla({1.005, -2.5, 1234.567, 0, 1e-9, -0.004});
  EXPECT_EQ(marco.ValueListEditorRea1->Strings,
            (ui::Cadenas{"Suma Fx [kN]=1.00", "Suma Fy [kN]=-2.50", "Suma Fz [kN]=1234.57",
                         "Suma Mx [kNm]=0.00", "Suma My [kNm]=0.00", "Suma Mz [kNm]=0.00"}));
  // Written again over the values, the names stay.
  marco.EscribeSumaReaTabla({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(marco.ValueListEditorRea1->Strings[2], "Suma Fz [kN]=3.00");
}

TEST_F(MarcoEstructura, CadaVistaDibujaYRotulaSusCoordenadas) {
  struct Caso {
    int item;
    char vista;
    const char* etiqueta1;
    const char* etiqueta2;
  };
  for (const Caso& c : {Caso{0, 'X', "Y [m]", "Z [m]"}, Caso{1, 'Y', "X [m]", "Z [m]"},
                        Caso{2, 'Z', "X [m]", "Y [m]"}}) {
    SCOPED_TRACE(c.vista);
    marco.RadioGroup1->ItemIndex = -1;
    marco.RadioGroup1->elige(c.item);
    EXPECT_EQ(marco.Vista(), c.vista);
    EXPECT_EQ(marco.LabeledEditX1->EditLabel.Caption, c.etiqueta1);
    EXPECT_EQ(marco.LabeledEditY1->EditLabel.Caption, c.etiqueta2);
    EXPECT_EQ(lineas(*marco.Image1), 5);  // every bar, no supports
  }
}

TEST_F(MarcoEstructura, FiltrosDeTipoYVanoEnLosOchoCasos) {
  struct Caso {
    bool v, r, t;
    std::set<std::string> tipos;
    std::vector<std::string> ocultas;
    int barras_dibujadas;
  };
  const Caso casos[] = {
      {true, true, true, {"Viga", "Rig", "Losa"}, {}, 5},
      {true, true, false, {"Viga", "Rig"}, {"Rect"}, 3},
      {true, false, true, {"Viga", "Losa"}, {"RIG"}, 4},
      {true, false, false, {"Viga"}, {"RIG", "Rect"}, 2},
      {false, true, true, {"Rig", "Losa"}, {"Viga"}, 3},
      {false, true, false, {"Rig"}, {"Viga", "Rect"}, 1},
      {false, false, true, {"Losa"}, {"Viga", "RIG"}, 2},
      {false, false, false, {}, {"Viga", "RIG", "Rect"}, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.v << c.r << c.t);
    marco.CheckListBox1->SetChecked(1, c.v);
    marco.CheckListBox1->SetChecked(2, c.r);
    marco.CheckListBox1->SetChecked(3, c.t);
    marco.LabeledEdit1->Text = "";  // span 1
    marco.FiltraPorTipoSeccion(tabla);
    const auto tipos = columna(tabla, "TipoBarra");
    EXPECT_EQ(std::set<std::string>(tipos.begin(), tipos.end()), c.tipos);
    for (const std::string& vano : columna(tabla, "Vano")) EXPECT_EQ(vano, "1");
    EXPECT_EQ(
        std::vector<std::string>(marco.SeccionesOcultas.begin(), marco.SeccionesOcultas.end()),
        c.ocultas);
    EXPECT_EQ(lineas(*marco.Image1), c.barras_dibujadas);
  }
  // Spans "1-2" with beams only: the beam rows of both spans.
  marco.CheckListBox1->SetChecked(1, true);
  marco.CheckListBox1->SetChecked(2, false);
  marco.CheckListBox1->SetChecked(3, false);
  marco.LabeledEdit1->Text = "1-2";
  marco.FiltraPorTipoSeccion(tabla);
  EXPECT_EQ(columna(tabla, "Barra"), (std::vector<std::string>{"1", "1", "2", "2"}));
  // The check list filters the hypothesis table of the window when the frame shows no envelope.
  ASSERT_NE(modulo_->ClientDataSetHip1, nullptr);
  prueba_marcos::define_resultados(*modulo_->ClientDataSetHip1, false);
  prueba_marcos::llena_resultados(*modulo_->ClientDataSetHip1, kBarras, false);
  marco.CheckListBox1->marca(2, true);
  EXPECT_EQ(columna(*modulo_->ClientDataSetHip1, "TipoBarra").size(), 6u);  // bars 1, 2 and 3
}

// "Vanos Visibles" takes span numbers from 1 and ranges "a-b", separated by commas; any other text
// is refused naming the field, which is marked, and the table keeps its filter.
TEST_F(MarcoEstructura, VanosVisiblesSoloNumerosEIntervalosDeVano) {
  ui::instala_servicios(nullptr);
  ui::ServiciosRegistrados& registro = ui::servicios_registrados();
  marco.LabeledEdit1->Text = "2";
  marco.FiltraPorTipoSeccion(tabla);
  const std::string filtro = tabla.Filter();
  const std::string admite =
      "números de vano desde 1 separados por comas, o intervalos como 3-5";
  for (const char* texto : {"abc", "1 2", "1.5", "0", "-3", "3-1", "1-", "1e300", "2;3"}) {
    SCOPED_TRACE(texto);
    marco.LabeledEdit1->Text = texto;
    registro.limpia();
    ui::despacha([&] { marco.FiltraPorTipoSeccion(tabla); });
    EXPECT_EQ(registro.avisos(),
              std::vector<std::string>{prueba_campos::rechazo("Vanos Visibles", texto, admite)});
    EXPECT_TRUE(ui::campo_marcado(*marco.LabeledEdit1));
    EXPECT_EQ(tabla.Filter(), filtro);
  }
  // Blanks around each item and an empty item change nothing of what the list says.
  marco.LabeledEdit1->Text = " 1 , 2 ,";
  registro.limpia();
  marco.FiltraPorTipoSeccion(tabla);
  EXPECT_TRUE(registro.avisos().empty());
  EXPECT_FALSE(ui::campo_marcado(*marco.LabeledEdit1));
  EXPECT_NE(tabla.Filter().find("Vano in (1,2)"), std::string::npos) << tabla.Filter();
}

TEST_F(MarcoEstructura, GruposConValorEntreParentesisYSinAcumularse) {
  ui::DataSet env;
  prueba_marcos::define_resultados(env, true);
  prueba_marcos::llena_resultados(env, kBarras, true);
  marco.LabeledEditFiltro1->Text = "1|3";
  marco.FiltraValor = true;
  marco.RadioGroup2->ItemIndex = 1;  // Min
  marco.Filtra(env);
  EXPECT_EQ(env.Filter(), "((Grupo=1) or (Grupo=3)) and (Valor='Min')");
  // Bars 1, 2 (group 1), 3 and 5 (group 3): their Min rows only, the Max rows of group 1 gone.
  EXPECT_EQ(columna(env, "Barra"),
            (std::vector<std::string>{"1", "1", "2", "2", "3", "3", "5", "5"}));
  for (const std::string& v : columna(env, "Valor")) EXPECT_EQ(v, "Min");
  // Without groups the filter in force is kept with the value condition, set once however often
  // the pointer moves.
  marco.LabeledEditFiltro1->Text = "";
  env.SetFilter("Vano=1");
  marco.Filtra(env);
  const std::string una_vez = env.Filter();
  const auto filas = columna(env, "Barra");
  for (int i = 0; i < 4; ++i) marco.Filtra(env);
  EXPECT_EQ(env.Filter(), una_vez);
  EXPECT_EQ(columna(env, "Barra"), filas);
  EXPECT_EQ(filas, (std::vector<std::string>{"1", "1", "3", "3", "4", "4"}));
  EXPECT_TRUE(env.Filtered());
}

TEST_F(MarcoEstructura, LecturaDelEsfuerzoAlMoverElPuntero) {
  marco.RadioGroup1Click();
  marco.DiagramaDibujado = true;
  marco.Esfuerzo = 6;
  // At node 1, bar 1's start: its first row.
  mueve(0.2, 0.1);
  EXPECT_TRUE(coordenada(marco.LabeledEditX1->Text, 0.2));
  EXPECT_TRUE(coordenada(marco.LabeledEditY1->Text, 0.1));
  EXPECT_EQ(marco.LabeledEditEsf1->Text, "11.000");
  EXPECT_EQ(marco.LabeledEditEsf1->EditLabel.Caption, "Mz [kNm]");
  // Near node 2 on bar 1's side: bar 1's end, the row after its first.
  mueve(4.5, 0.0);
  EXPECT_EQ(marco.LabeledEditEsf1->Text, "12.000");
  // Near node 2 on bar 2's side: bar 2's start.
  marco.Esfuerzo = 1;
  mueve(5.5, 0.0);
  EXPECT_EQ(marco.LabeledEditEsf1->Text, "21.000");
  EXPECT_EQ(marco.LabeledEditEsf1->EditLabel.Caption, "N [kN]");
  // Farther than 1.0 from every node: the coordinates follow, the value stays.
  mueve(2.5, 2.0);
  EXPECT_TRUE(coordenada(marco.LabeledEditX1->Text, 2.5));
  EXPECT_EQ(marco.LabeledEditEsf1->Text, "21.000");
  // A bar that the table does not hold leaves the value too.
  tabla.SetFilter("Barra<>5");
  tabla.SetFiltered(true);
  marco.LabeledEditFiltro1->Text = "";
  mueve(10.0, 3.9);  // node 5: bars 4 (end) and 5 (end); bar 5 is nearer
  EXPECT_EQ(marco.LabeledEditEsf1->Text, "21.000");
}

TEST_F(MarcoEstructura, SinModeloElPunteroNoHaceNada) {
  marco.RadioGroup1Click();
  marco.DiagramaDibujado = true;
  marco.Esfuerzo = 6;
  int px = 0, py = 0;
  pixel(0.2, 0.1, px, py);
  DUdUveasF->Estructura.reset();
  marco.LabeledEditX1->Text = "x";
  marco.Image1MouseMove(0, px, py);
  marco.Image1MouseDown(ui::BotonRaton::mbLeft, 0, px, py);
  marco.Image1MouseDown(ui::BotonRaton::mbRight, 0, px, py);
  marco.RadioGroup1Click();
  EXPECT_EQ(marco.LabeledEditX1->Text, "x");
  EXPECT_TRUE(marco.LabeledEditEsf1->Text.empty());
  EXPECT_FALSE(tabla.Filtered());
}

TEST_F(MarcoEstructura, ElClicDerechoFiltraLasFilasDelNudoEnCadaVista) {
  // Node 4 (5, 4, 2): in view X it is (4, 2), in Y (5, 2), in Z (5, 4).
  // In view X node 5 (10, 4, 2) lies on node 4 too.
  struct Caso {
    int item;
    double h, v;
    std::vector<std::string> mz;
  };
  const Caso casos[] = {{0, 4, 2, {"32.000", "41.000", "42.000", "52.000"}},
                        {1, 5, 2, {"32.000", "41.000"}},
                        {2, 5, 4, {"32.000", "41.000"}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item);
    marco.RadioGroup1->elige(c.item);
    int px = 0, py = 0;
    pixel(c.h + 0.1, c.v - 0.1, px, py);
    tabla.SetFiltered(false);
    marco.Image1MouseDown(ui::BotonRaton::mbRight, 0, px, py);
    EXPECT_TRUE(tabla.Filtered());
    EXPECT_EQ(columna(tabla, "Mz_kNm"), c.mz);
  }
}

TEST_F(MarcoEstructura, ElClicIzquierdoRotulaElPuntoDelSaltoDelLadoDelPuntero) {
  marco.RadioGroup1Click();
  marco.DiagramaDibujado = true;
  marco.LabeledEditEsf1->Text = "7.000";
  // Two sections share the base (5, 0): the diagram jumps there.
  marco.PuntosBaseX = {0, 5, 5.000005, 10};
  marco.PuntosBaseY = {0, 0, 0, 0};
  marco.PuntosMaxX = {0, 5, 5, 10};
  marco.PuntosMaxY = {1, 1, 3, 3};
  marco.PuntosMinX = {0, 5, 5, 10};
  marco.PuntosMinY = {-1, -1, -2, -2};
  auto rotulo = [&](double h, double v, ui::Punto& donde) {
    const auto antes = marco.Image1->Canvas()->dibujo().trazos.size();
    int px = 0, py = 0;
    pixel(h, v, px, py);
    marco.Image1MouseDown(ui::BotonRaton::mbLeft, 0, px, py);
    const auto& trazos = marco.Image1->Canvas()->dibujo().trazos;
    if (trazos.size() == antes || trazos.back().orden != ui::Orden::TextOut) return false;
    EXPECT_EQ(trazos.back().texto, "7.000");
    donde = trazos.back().puntos[0];
    return true;
  };
  int px = 0, py = 0;
  ui::Punto p;
  ASSERT_TRUE(rotulo(5.05, 0.0, p));  // on the right of the jump: the section after it
  pixel(5, 3, px, py);
  EXPECT_EQ(p, (ui::Punto{px, py}));
  ASSERT_TRUE(rotulo(4.95, 0.0, p));  // on the left: the section before it
  pixel(5, 1, px, py);
  EXPECT_EQ(p, (ui::Punto{px, py}));
  marco.RadioGroup2->ItemIndex = 1;
  ASSERT_TRUE(rotulo(9.5, 0.2, p));
  pixel(10, -2, px, py);
  EXPECT_EQ(p, (ui::Punto{px, py}));
  EXPECT_FALSE(rotulo(2.5, 0.0, p));  // 2.5 from every base point
}

}  // namespace
}  // namespace bridges::beam
