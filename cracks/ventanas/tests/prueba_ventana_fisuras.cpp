// The test selection window: the preselection by criteria (its limits typed right and wrong), the
// moves between the lists and "Selecciona Todo", over a copy of the small test database in a
// temporary folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "cracks/lectura_ensayos.hpp"
#include "cracks/ventanas/ventana_fisuras.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace cracks {
namespace {

std::string reemplaza(std::string texto, const std::string& de, const std::string& a) {
  const auto p = texto.find(de);
  if (p != std::string::npos) texto.replace(p, de.size(), a);
  return texto;
}

class PruebaVentanaFisuras : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    ui::instala_servicios(&serv_);
    reinicia_lectura_ensayos();
    CarpetaPrograma = sistema();
    // The four tests of the fixture database, and two copies of test 2 (T section, plain bars,
    // flexure): 5 without the spacing of its first step, 6 without any measured spacing.
    const std::filesystem::path origen =
        std::filesystem::path(RAIZ_FUENTES) / "cracks/tests/data/ensayos";
    std::string t2;
    for (int n = 1; n <= 4; ++n) {
      const std::string nombre = "Ensayo-No." + std::to_string(n) + ".DBF";
      std::filesystem::create_directories(host("base"));
      std::filesystem::copy_file(origen / nombre, host("base/" + nombre));
      if (n == 2) t2 = lee_bytes("base/" + nombre);
    }
    const std::string t5 = reemplaza(t2, "160 0.07 180", "160 0.07 -1000");
    escribe_bytes("base/Ensayo-No.5.DBF", t5);
    escribe_bytes("base/Ensayo-No.6.DBF", reemplaza(t5, "250 0.12 170", "250 0.12 -1000"));
    escribe_bytes("DBF.CFG", sistema("base") + "\\\r\n6\r\n");
    v_ = std::make_unique<TDBFDataSelect>();
  }
  void TearDown() override {
    v_.reset();
    ui::instala_servicios(nullptr);
    reinicia_lectura_ensayos();
    PruebaConCarpeta::TearDown();
  }

  // Test numbers of the items of a list.
  static std::vector<int> numeros(const ui::ListBox& lista) {
    std::vector<int> n;
    for (const std::string& item : lista.Items) n.push_back(numero_ensayo_item(item));
    return n;
  }
  void marca(std::initializer_list<int> criterios) {
    for (int i : criterios) v_->CheckListBox1->SetChecked(i, true);
  }
  // Highlights the items of these tests in a list.
  static void resalta(ui::ListBox& lista, std::initializer_list<int> ensayos) {
    lista.Selected.assign(lista.Items.Count(), false);
    for (int i = 0; i < lista.Items.Count(); ++i) {
      for (int n : ensayos) {
        if (numero_ensayo_item(lista.Items[i]) == n) lista.Selected[i] = true;
      }
    }
  }

  ui::ServiciosRegistrados serv_;
  std::unique_ptr<TDBFDataSelect> v_;
};

// The kinds of section, test and bar that let every test of the database through.
const std::vector<int> kTodosLosTipos = {0, 1, 2, 3, 5, 6, 7};

TEST_F(PruebaVentanaFisuras, PreseleccionPorCriterios) {
  struct Caso {
    const char* nombre;
    std::vector<int> criterios;
    std::vector<std::pair<int, std::string>> limites;  // row of the limits grid, value
    std::vector<int> quedan;
  };
  std::vector<int> tipos_mas_12 = kTodosLosTipos, tipos_mas_13 = kTodosLosTipos,
                   tipos_mas_17 = kTodosLosTipos;
  tipos_mas_12.push_back(12);
  tipos_mas_13.push_back(13);
  tipos_mas_17.push_back(17);
  // Covers c = max(cInf, cLat): 32, 35, 40, 30, 35, 35. Ratios As/(b d): 0.838 %, 0.931 %,
  // 1.005 %, 0.446 %, 0.931 %, 0.931 %. Spacing discrepancy of test 2: 0.104 at 160 MPa, 0.131
  // at 250 MPa; of test 3 (one step): 0.648; of test 4 (an I section, which no section box
  // excludes): between 0.12 and 0.5. Test 5 is measured against its second step only.
  const std::vector<Caso> casos = {
      {"sin casilla de seccion solo queda la seccion en I", {0, 1, 6, 7}, {}, {4}},
      {"todos los tipos", kTodosLosTipos, {}, {1, 2, 3, 4, 5, 6}},
      {"solo barras lisas", {1, 2, 3, 5, 6, 7}, {}, {2, 5, 6}},
      {"solo traccion", {0, 1, 2, 3, 5, 7}, {}, {3}},
      {"recubrimiento minimo 30 excluye c <= 30", tipos_mas_12, {}, {1, 2, 3, 5, 6}},
      {"recubrimiento maximo 40 excluye c >= 40", tipos_mas_13, {}, {1, 2, 4, 5, 6}},
      {"recubrimiento maximo 35", tipos_mas_13, {{6, "35"}}, {1, 4}},
      {"cuantia minima 0.9 %", tipos_mas_17, {{9, "0.9"}}, {2, 3, 5, 6}},
      {"separacion: pasos sin medir no cuentan", {0, 1, 3, 5, 6, 7, 18}, {}, {2, 4, 5, 6}},
      {"separacion con limite 0.12", {0, 1, 3, 5, 6, 7, 18}, {{10, "0.12"}}, {6}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    v_ = std::make_unique<TDBFDataSelect>();
    for (int i : c.criterios) v_->CheckListBox1->SetChecked(i, true);
    for (const auto& [fila, valor] : c.limites) v_->ValueListEditor1->SetCell(1, fila, valor);
    v_->Button1->Click();
    EXPECT_EQ(numeros(*v_->ListBox1), c.quedan);
    EXPECT_EQ(v_->ComboBox1->Items.Count(), 6);
  }
}

// A limit typed wrong in the row of a checked criterion (or in a steel stress row, which every
// table reads) is refused by its row's key before the lists change; so is a lower limit above its
// upper one, naming both rows.
TEST_F(PruebaVentanaFisuras, UnLimiteFueraDeLoQueAdmiteNoCambiaLasListas) {
  using namespace prueba_campos;
  std::vector<int> criterios = kTodosLosTipos;
  for (int c : {12, 13, 15, 16, 17, 18}) criterios.push_back(c);
  for (int i : criterios) v_->CheckListBox1->SetChecked(i, true);
  v_->Button1->Click();
  const std::vector<int> antes = numeros(*v_->ListBox1);
  ui::ValueListEditor& g = *v_->ValueListEditor1;
  const std::vector<std::pair<int, std::string>> filas = {
      {1, "Tensión en Acero [MPa] mayor o igual a"},
      {2, "Tensión en Acero [MPa] menor o igual a"},
      {5, "Recubrimiento mayor de [mm] mayor o igual a"},
      {6, "Recubrimiento menor de [mm]"},
      {7, "fi/rho,eff mayor de [mm]"},
      {8, "fi/rho,eff menor de [mm]"},
      {9, "Cuantía de armadura mayor de [%]"},
      {10, "abs(sm-w*Es/sigmas)/(w*Es/sigmas) menor de"},
  };
  const auto intenta = [&](const std::string& mensaje) {
    serv_.limpia();
    v_->Button1->Click();
    EXPECT_EQ(serv_.avisos(), std::vector<std::string>{mensaje});
    EXPECT_TRUE(ui::campo_marcado(g));
    EXPECT_EQ(numeros(*v_->ListBox1), antes);
  };
  for (const auto& [fila, clave] : filas) {
    const std::string bueno = g.Cells(1, fila);
    for (const auto& [texto, mensaje] : deslices(no_negativo(clave))) {
      SCOPED_TRACE(clave + " = " + texto);
      g.SetCell(1, fila, texto);
      intenta(mensaje);
    }
    g.SetCell(1, fila, bueno);
  }
  const auto orden = [](const std::string& inferior, const std::string& a,
                        const std::string& superior, const std::string& b) {
    return "El campo \"" + inferior + "\" (" + a + ") es mayor que el campo \"" + superior +
           "\" (" + b + "): ningún valor cabe entre los dos.";
  };
  g.SetCell(1, 1, "600");
  intenta(orden(filas[0].second, "600", filas[1].second, "500"));
  g.SetCell(1, 1, "100");
  g.SetCell(1, 5, "45");
  intenta(orden(filas[2].second, "45", filas[3].second, "40"));
  g.SetCell(1, 5, "30");
  g.SetCell(1, 7, "600");
  intenta(orden(filas[4].second, "600", filas[5].second, "525"));
  g.SetCell(1, 7, "350");

  // Typed right again, the preselection runs as before (its messages are the tests' own).
  serv_.limpia();
  v_->Button1->Click();
  for (const std::string& a : serv_.avisos()) EXPECT_NE(a.rfind("El campo", 0), 0u) << a;
  EXPECT_FALSE(ui::campo_marcado(g));
  EXPECT_EQ(numeros(*v_->ListBox1), antes);
}

TEST_F(PruebaVentanaFisuras, ArmaduraMinimaEscribeUnaLineaPorEnsayo) {
  marca({0, 1, 2, 3, 5, 6, 7, 14});
  v_->Button1->Click();
  const auto lineas = lineas_host(host("base/Analisis/ArmaduraMin.EHE"));
  ASSERT_EQ(lineas.size(), 8u);
  EXPECT_EQ(lineas[1], "..");
  // Examined from the last item to the first; a test below the minimum leaves the list.
  std::vector<int> quedan;
  for (int i = 7; i >= 2; --i) {
    if (lineas[i].find(" ok ") != std::string::npos) quedan.push_back(std::stoi(lineas[i]));
  }
  EXPECT_EQ(std::stoi(lineas[2]), 6);
  EXPECT_EQ(numeros(*v_->ListBox1), quedan);
}

TEST_F(PruebaVentanaFisuras, MoverEnsayosOrdenaPorNumero) {
  marca({0, 1, 2, 3, 5, 6, 7});
  v_->Button1->Click();
  resalta(*v_->ListBox1, {4});
  v_->SpeedButton1->Click();
  resalta(*v_->ListBox1, {6, 2});
  v_->SpeedButton1->Click();
  EXPECT_EQ(numeros(*v_->ListBox1), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(numeros(*v_->ListBox2), (std::vector<int>{2, 4, 6}));
  EXPECT_EQ(v_->ListBox2->Selected, std::vector<bool>(3, false));

  resalta(*v_->ListBox2, {4});
  v_->SpeedButton2->Click();
  EXPECT_EQ(numeros(*v_->ListBox1), (std::vector<int>{1, 3, 4, 5}));
  EXPECT_EQ(numeros(*v_->ListBox2), (std::vector<int>{2, 6}));

  // The tables read the right-hand list and the stress window of the limits grid.
  v_->ValueListEditor1->SetCell(1, 2, "450");
  const EntradasTablas e = v_->entradas_tablas();
  EXPECT_EQ(e.ensayos,
            (std::vector<std::string>(v_->ListBox2->Items.begin(), v_->ListBox2->Items.end())));
  EXPECT_EQ(e.tension_minima, "100");
  EXPECT_EQ(e.tension_maxima, "450");
}

TEST_F(PruebaVentanaFisuras, SeleccionaTodoGrabaLosElementosSinMoverlos) {
  marca({1, 2, 3, 5, 6, 7});
  v_->Button1->Click();
  v_->Button2->Click();
  EXPECT_EQ(v_->ListBox1->Selected, std::vector<bool>(3, true));
  EXPECT_EQ(numeros(*v_->ListBox1), (std::vector<int>{2, 5, 6}));
  EXPECT_TRUE(v_->ListBox2->Items.Count() == 0);
  EXPECT_EQ(lee_bytes("base/Analisis/Seleccionados.TST"),
            "0002 - G\xF3mez, C. - Vigas en T T-2\r\n0005 - G\xF3mez, C. - Vigas en T T-2\r\n"
            "0006 - G\xF3mez, C. - Vigas en T T-2\r\n");
}

TEST_F(PruebaVentanaFisuras, PreseleccionarDosVecesNoRepiteEnsayos) {
  marca({0, 1, 2, 3, 5, 6, 7});
  v_->Button1->Click();
  resalta(*v_->ListBox1, {1});
  v_->SpeedButton1->Click();
  v_->Button1->Click();
  EXPECT_EQ(v_->ComboBox1->Items.Count(), 6);
  EXPECT_EQ(numeros(*v_->ListBox1), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(v_->ListBox2->Items.Count(), 0);
}

}  // namespace
}  // namespace cracks
