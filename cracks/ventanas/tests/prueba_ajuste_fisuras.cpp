// The fit page of the selection window: least-squares coefficients of the first proposal against
// synthetic tests whose spacings follow that formula exactly (c, fi/rho_eff and a constant fitted,
// the bar-spacing term held at its grid value), the slope and intercept corrections, the case of
// fewer than two tests, the batch file with its group labels, the grid text copy, the chart copy
// and the test page. The tests are written into the temporary folder.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "cracks/lectura_ensayos.hpp"
#include "cracks/modelos_crack.hpp"
#include "cracks/ventanas/ventana_fisuras.hpp"
#include "ui/grafico.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace cracks {
namespace {

// Coefficients of the synthetic spacing s = kc c + ks s_b + krho fi/rho_eff + k0.
constexpr double kKc = 1.5, kKs = 0.2, kKrho = 0.12, kK0 = 20.0;
constexpr double kSigmaSr = 80.0;

// A flexure test on a rectangle, ribbed bars in one layer, measured at the surface.
struct Probeta {
  double b, h, d;
  int barras;
  double fi, c_lat, c_inf;
};

const Probeta kProbetas[] = {
    {200, 400, 360, 3, 16, 30, 32},
    {250, 500, 450, 4, 20, 40, 45},
    {300, 300, 260, 3, 12, 25, 28},
    {200, 600, 550, 2, 25, 50, 35},
};

std::string numero(double x) {
  std::ostringstream s;
  s.precision(12);
  s << x;
  return s.str();
}

// The test file; both load steps (200 and 300 MPa) carry the measured spacing `sm` and the mean
// width that, with the short-term tension-stiffening factor 1 - 0.6 * 80 / sigma, implies the
// same spacing; `sm_final` replaces the spacing of the last step.
std::string texto_ensayo(const Probeta& p, double sm, double sm_final) {
  auto paso = [&](double sigma, double s_medida) {
    const double wm = sm * sigma * (1.0 - 0.6 * kSigmaSr / sigma) / 200000.0;
    return numero(sigma) + " " + numero(wm) + " " + numero(s_medida) + " 0.5\r\n";
  };
  std::ostringstream s;
  s << "[AUTOR Y REFERENCIAS]\r\nAutor X\r\nRef Y\r\nFuente, 1\r\n3\r\n"
    << "[DENOMINACI\u00D3N DEL ENSAYO]\r\nE-1\r\n"
    << "[DEFINICION SECCION mm]\r\nR\r\nb h d\r\n"
    << p.b << " " << p.h << " " << p.d << "\r\n"
    << "[TIPO DE ENSAYO - F=flexi\u00F3n/T=Tracci\u00F3n]\r\nF\r\nEnsayo\r\n"
    << "[DISPOSICION DE ARMADURAS mm]\r\n"
    << p.barras << " 1 " << p.barras << "\r\n"
    << p.fi << "\r\n"
    << p.c_lat << " " << p.c_inf << "\r\n"
    << "[MATERIALES MPa]\r\n30\r\n2.1\r\n2.9\r\n"
    << "[ADHERENCIA - C=corrugada/L=lisa]\r\nC\r\nCorrugC barras\r\n"
    << "[MEDIDA SUPERFICIAL (S/N)]\r\nS\r\n"
    << "[DATOS DEL ENSAYO - Tensi\u00F3n/wm/sm/wmax MPa, mm]\r\n"
    << kSigmaSr << "\r\n"
    << paso(200.0, sm) << paso(300.0, sm_final);
  return s.str();
}

std::string item(int n) {
  std::string s = std::to_string(n);
  return std::string(4 - s.size(), '0') + s + " - Autor X - Ref Y E-1";
}

std::vector<std::string> campos(const std::string& linea) {
  std::istringstream in(linea);
  std::vector<std::string> t;
  for (std::string s; in >> s;) t.push_back(s);
  return t;
}

class PruebaAjusteFisuras : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    ui::instala_servicios(&serv_);
    reinicia_lectura_ensayos();
    CarpetaBaseDatos = sistema() + "\\";
    v_ = std::make_unique<TDBFDataSelect>();
    // Fit c, fi/rho and the constant with the first model; the bar spacing stays at 0.2.
    for (int j = 0; j < 5; ++j) v_->CheckListBox2->SetChecked(j, j == 0 || j == 2 || j == 3);
    v_->RadioGroup1->ItemIndex = 0;
    v_->ValueListEditor2->SetCell(1, 2, "0.200");
    v_->ValueListEditor2->SetCell(1, 5, "0.000");
  }
  void TearDown() override {
    v_.reset();
    ui::instala_servicios(nullptr);
    PruebaConCarpeta::TearDown();
  }

  // Writes test n after probeta p with the spacing the synthetic formula gives it.
  void escribe_ensayo(int n, const Probeta& p, bool ultima_sin_medir = false) {
    std::ofstream(host("Ensayo-No." + std::to_string(n) + ".DBF"), std::ios::binary)
        << texto_ensayo(p, 100.0, 100.0);
    TEnsayoCrack t;
    t.NumeroEnsayo = n;
    lee_ensayo_fisuracion(t, CarpetaBaseDatos);
    const double sb = (p.b - 2 * p.c_lat - p.fi) / (p.barras - 1);
    const double sm = kKc * std::max(p.c_lat, p.c_inf) + kKs * sb +
                      kKrho * p.fi / CuantiaEficazEC2(t).cuantia + kK0;
    std::ofstream(host("Ensayo-No." + std::to_string(n) + ".DBF"), std::ios::binary)
        << texto_ensayo(p, sm, ultima_sin_medir ? -1000.0 : sm);
  }

  double valor(const ui::ValueListEditor& g, int fila) { return std::stod(g.Cells(1, fila)); }

  ui::ServiciosRegistrados serv_;
  std::unique_ptr<TDBFDataSelect> v_;
};

TEST_F(PruebaAjusteFisuras, RecuperaLosCoeficientesDeSeparacionesQueSiguenLaFormula) {
  for (int i = 0; i < 4; ++i) escribe_ensayo(i + 1, kProbetas[i]);
  // A fifth test whose last spacing was not measured gives no equation when fitting against the
  // measured spacing.
  escribe_ensayo(5, kProbetas[0], true);
  for (bool medida : {true, false}) {
    SCOPED_TRACE(medida ? "separacion medida" : "separacion desde wm");
    v_->CheckBox1->Checked = medida;
    v_->ListBox2->Items.Clear();
    for (int n = 1; n <= (medida ? 5 : 4); ++n) v_->ListBox2->Items.Add(item(n));
    v_->ValueListEditor2->SetCell(1, 4, "7.0");
    v_->ToolButton1Click();

    const ui::ValueListEditor& bruto = *v_->ValueListEditor4;
    EXPECT_EQ(bruto.Cells(1, 1), "1.500");
    EXPECT_EQ(bruto.Cells(1, 2), "0.200");  // not fitted: kept
    EXPECT_EQ(bruto.Cells(1, 3), "0.120");
    EXPECT_EQ(bruto.Cells(1, 4), "20.000");
    if (medida) continue;  // the unmeasured test's row of ModelosSm.DB spoils the line
    EXPECT_EQ(bruto.Cells(1, 6), "1.000");  // m
    EXPECT_EQ(bruto.Cells(1, 8), "1.000");  // R^2
    // Slope 1 and intercept about 0: both corrections leave the coefficients, the constant too.
    for (const ui::ValueListEditor* g : {v_->ValueListEditor3, v_->ValueListEditor2}) {
      EXPECT_NEAR(valor(*g, 1), kKc, 0.002);
      EXPECT_NEAR(valor(*g, 3), kKrho, 0.002);
      EXPECT_NEAR(valor(*g, 4), kK0, 0.02);
    }
    EXPECT_NEAR(valor(*v_->ValueListEditor2, 9), 0.0, 0.01);  // mean error
    // The widths of the fitted proposal against the measured ones: numbers in every row.
    for (int fila = 1; fila <= 6; ++fila) EXPECT_NO_THROW(valor(*v_->ValueListEditor5, fila));
  }
}

TEST_F(PruebaAjusteFisuras, ConMenosDeDosEnsayosLosCoeficientesSonCeroYLaPendienteNulaSeMarca) {
  escribe_ensayo(1, kProbetas[0]);
  v_->ListBox2->Items.Add(item(1));
  v_->CheckListBox2->SetChecked(3, false);  // constant not fitted
  v_->ToolButton1Click();

  const ui::ValueListEditor& bruto = *v_->ValueListEditor4;
  for (int fila : {1, 3, 4}) EXPECT_EQ(bruto.Cells(1, fila), "0.000") << fila;
  // One row defines no line: m = 0, and the slope correction cannot be given.
  EXPECT_EQ(bruto.Cells(1, 6), "0.000");
  for (const ui::ValueListEditor* g : {v_->ValueListEditor3, v_->ValueListEditor2}) {
    EXPECT_EQ(g->Cells(1, 1), "-1000.000");
    EXPECT_EQ(g->Cells(1, 3), "-1000.000");
  }
  EXPECT_EQ(v_->ValueListEditor3->Cells(1, 4), "0.000");
  // The unchecked constant takes -y0 of the corrected model.
  EXPECT_NE(v_->ValueListEditor2->Cells(1, 4), "0.000");
  for (const ui::ValueListEditor* g :
       {v_->ValueListEditor2, v_->ValueListEditor3, v_->ValueListEditor4, v_->ValueListEditor5})
    for (int fila = 1; fila < g->RowCount(); ++fila) {
      double x = 0.0;
      EXPECT_NO_THROW(x = std::stod(g->Cells(1, fila))) << g->Name << " " << fila;
      EXPECT_TRUE(std::isfinite(x)) << g->Name << " " << fila;
    }
}

TEST_F(PruebaAjusteFisuras, ElAjustePorLotesEscribeUnaLineaPorGrupoConLosEnsayosQueHay) {
  for (int n : {1, 2, 3, 5}) {
    escribe_ensayo(n, kProbetas[n == 5 ? 3 : n - 1]);
    v_->ListBox1->Items.Add(item(n));
  }
  v_->CheckBox1->Checked = true;
  v_->LabeledEdit1->Text = "1-30;5-9;";
  v_->ToolButton3Click();

  const std::vector<std::string> l = lineas_host(host("Analisis/AjustePorLotes.ANA"));
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(l[0],
            "[Ensayos|CoefC|CoefS|Coeffi/rho|CoefSmin|Coeffi|m(sm)|y0(sm)|R^2(sm)|"
            "ErrorMedio(sm)|DesvTip(sm)|ErrorCuadMedio(sm)|m(wm)|y0(wm)|R^2(wm)|ErrorMedio(wm)|"
            "DesvTip(wm)|ErrorCuadMedio(wm)]");
  EXPECT_EQ(l[2], "-");
  EXPECT_EQ(l[3].substr(0, 28), std::string(10, ' ') + "        2        3");
  EXPECT_EQ(l[3].size(), 10u + 17 * 9);
  EXPECT_EQ(l[4], ".");
  EXPECT_EQ(l[5].substr(0, 10), "      1-30");
  EXPECT_EQ(l[6].substr(0, 10), "       5-9");

  // First group: tests 1 to 3, an exact fit; the last group (test 5 alone) has no slope.
  const std::vector<std::string> g1 = campos(l[5]), g2 = campos(l[6]);
  ASSERT_EQ(g1.size(), 18u);
  ASSERT_EQ(g2.size(), 18u);
  EXPECT_NEAR(std::stod(g1[1]), kKc, 0.002);
  EXPECT_EQ(g1[2], "0.200");
  EXPECT_NEAR(std::stod(g1[3]), kKrho, 0.002);
  EXPECT_EQ(g2[1], "-1000.000");
  // The line of the last group is what its fit left in the grids.
  for (int fila = 1; fila <= 11; ++fila)
    EXPECT_EQ(std::stod(g2[fila]), valor(*v_->ValueListEditor2, fila)) << fila;
  for (int fila = 1; fila <= 6; ++fila)
    EXPECT_EQ(std::stod(g2[11 + fila]), valor(*v_->ValueListEditor5, fila)) << fila;

  ASSERT_EQ(v_->ListBox2->Items.Count(), 1);
  EXPECT_EQ(v_->ListBox2->Items[0], item(5));
  EXPECT_EQ(v_->ListBox1->Items.Count(), 4);
  EXPECT_EQ(v_->RichEdit1->Lines.Count(), 7);
  EXPECT_EQ(v_->RichEdit1->Lines[6], l[6]);
  // The run ends saying what it wrote and where, in the host's form.
  ASSERT_FALSE(serv_.avisos().empty());
  EXPECT_EQ(serv_.avisos().back(), "Ajuste por lotes terminado: 2 de 2 grupos escritos en " +
                                       host("Analisis").string() + "/AjustePorLotes.ANA.");
}

// A group whose test cannot be read stops the batch: its file is not left half written, and the
// message says where it stopped and why.
TEST_F(PruebaAjusteFisuras, ElAjustePorLotesDetenidoNoDejaSuArchivo) {
  for (int n : {1, 2, 3}) {
    escribe_ensayo(n, kProbetas[n - 1]);
    v_->ListBox1->Items.Add(item(n));
  }
  v_->ListBox1->Items.Add(item(4));  // listed, but its file is missing
  v_->CheckBox1->Checked = true;
  v_->LabeledEdit1->Text = "1-3;1-4";
  EXPECT_THROW(v_->ToolButton3Click(), Detencion);
  EXPECT_FALSE(std::filesystem::exists(host("Analisis/AjustePorLotes.ANA")));
  ASSERT_FALSE(serv_.avisos().empty());
  const std::string aviso = serv_.avisos().back();
  EXPECT_EQ(aviso.rfind("Ajuste por lotes detenido en el grupo 1-4 (", 0), 0u) << aviso;
  EXPECT_NE(aviso.find(": no se ha escrito " + host("Analisis").string() + "/AjustePorLotes.ANA."),
            std::string::npos)
      << aviso;
}

// The groups (or a held coefficient) typed wrong: each refused naming the field and the group
// before the batch writes anything, so the file of the last batch stays as it was and the lists do
// not change.
TEST_F(PruebaAjusteFisuras, UnGrupoMalEscritoNoEmpiezaElAjustePorLotes) {
  for (int n : {1, 2, 3}) {
    escribe_ensayo(n, kProbetas[n - 1]);
    v_->ListBox1->Items.Add(item(n));
  }
  v_->CheckBox1->Checked = true;
  v_->LabeledEdit1->Text = "1-3";
  v_->ToolButton3->Click();
  const std::string lotes = lee_bytes("Analisis/AjustePorLotes.ANA");
  ASSERT_FALSE(lotes.empty());
  const std::vector<std::string> lista2(v_->ListBox2->Items.begin(), v_->ListBox2->Items.end());

  const std::string admite =
      ": admite grupos de ensayos \"primero-último\" separados por \";\" (hasta 80), cada número "
      "entero de 0 a 9999 y el primero no mayor que el último.";
  const std::string campo = "El campo \"BAT Calc - Definición de Ensayos\" ";
  std::string muchos;
  for (int i = 1; i <= 81; ++i) muchos += std::to_string(i) + "-" + std::to_string(i) + ";";
  struct Caso {
    std::string texto, mensaje;
  };
  const std::vector<Caso> casos = {
      {"1-30;x-3", campo + "no admite el grupo \"x-3\"" + admite},
      {"7", campo + "no admite el grupo \"7\"" + admite},
      {"1-30;8 0-9", campo + "no admite el grupo \"8 0-9\"" + admite},
      {"2,5-3", campo + "no admite el grupo \"2,5-3\"" + admite},
      {"9-3", campo + "no admite el grupo \"9-3\"" + admite},
      {"-3-5", campo + "no admite el grupo \"-3-5\"" + admite},
      {"1-2-3", campo + "no admite el grupo \"1-2-3\"" + admite},
      {"1-1e300", campo + "no admite el grupo \"1-1e300\"" + admite},
      {"1-10000", campo + "no admite el grupo \"1-10000\"" + admite},
      {"", campo + "no tiene ningún grupo" + admite},
      {" ; ", campo + "no tiene ningún grupo" + admite},
      {muchos, campo + "tiene 81 grupos" + admite},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    v_->LabeledEdit1->Text = c.texto;
    serv_.limpia();
    v_->ToolButton3->Click();
    EXPECT_EQ(serv_.avisos(), std::vector<std::string>{c.mensaje});
    EXPECT_TRUE(ui::campo_marcado(*v_->LabeledEdit1));
    EXPECT_EQ(lee_bytes("Analisis/AjustePorLotes.ANA"), lotes);
    EXPECT_EQ(std::vector<std::string>(v_->ListBox2->Items.begin(), v_->ListBox2->Items.end()),
              lista2);
  }
  // A coefficient held in the fits typed wrong stops the batch before its file too.
  v_->LabeledEdit1->Text = "1-3";
  v_->ValueListEditor2->SetCell(1, 2, "abc");
  serv_.limpia();
  v_->ToolButton3->Click();
  EXPECT_EQ(serv_.avisos(),
            std::vector<std::string>{prueba_campos::rechazo("Coef s", "abc", "un número")});
  EXPECT_EQ(lee_bytes("Analisis/AjustePorLotes.ANA"), lotes);
}

// A coefficient held in the fit (an unchecked term) typed wrong is refused by its row's key before
// any cell of the grids changes.
TEST_F(PruebaAjusteFisuras, UnCoeficienteMalEscritoNoCambiaLasRejillas) {
  for (int n : {1, 2, 3}) escribe_ensayo(n, kProbetas[n - 1]);
  for (int n : {1, 2, 3}) v_->ListBox2->Items.Add(item(n));
  const auto celdas = [this] {
    std::vector<std::string> c;
    for (const ui::ValueListEditor* g :
         {v_->ValueListEditor2, v_->ValueListEditor3, v_->ValueListEditor4, v_->ValueListEditor5})
      for (int fila = 1; fila < g->RowCount(); ++fila) c.push_back(g->Cells(1, fila));
    return c;
  };
  for (const auto& [texto, mensaje] :
       prueba_campos::deslices(prueba_campos::cualquiera("Coef s"))) {
    SCOPED_TRACE(texto);
    v_->ValueListEditor2->SetCell(1, 2, texto);
    const std::vector<std::string> antes = celdas();
    serv_.limpia();
    v_->ToolButton1->Click();
    EXPECT_EQ(serv_.avisos(), std::vector<std::string>{mensaje});
    EXPECT_TRUE(ui::campo_marcado(*v_->ValueListEditor2));
    EXPECT_EQ(celdas(), antes);
  }
  // Held at 0.2 again, the fit runs and keeps it.
  v_->ValueListEditor2->SetCell(1, 2, "0.2");
  serv_.limpia();
  v_->ToolButton1->Click();
  EXPECT_TRUE(serv_.avisos().empty());
  EXPECT_EQ(v_->ValueListEditor4->Cells(1, 2), "0.2");
}

TEST_F(PruebaAjusteFisuras, CopiaLosErroresDeAnchoComoTextoYElGraficoComoFiguraVectorial) {
  const char* valores[] = {"1.000", "0.010", "0.900", "0.020", "0.030", "0.040"};
  for (int fila = 1; fila <= 6; ++fila) v_->ValueListEditor5->SetCell(1, fila, valores[fila - 1]);
  v_->CopiaralPortapapeles1Click();
  EXPECT_EQ(serv_.portapapeles_texto,
            "m  1.000 \ry0 [mm]  0.010 \rR^2  0.900 \rError Medio [mm] 0.020 \r"
            "Desv. Tip Error [mm]  0.030 \rError Medio Cuad. [mm]  0.040 \r");

  auto& solicitudes = ui::exportador_graficos_sin_pantalla().solicitudes;
  solicitudes.clear();
  v_->CopiaPortaPapelesDBF1Click();
  ASSERT_EQ(solicitudes.size(), 1u);
  EXPECT_EQ(solicitudes[0].clase, ui::ExportadorGraficos::Solicitud::Clase::Portapapeles);
  EXPECT_EQ(solicitudes[0].grafico, "ChartDBF1");
  EXPECT_EQ(solicitudes[0].formato, ui::FormatoImagen::EMF);  // vector picture with a bitmap
}

TEST_F(PruebaAjusteFisuras, LaPaginaDeUnEnsayoCargaElArchivoDelNumeroElegido) {
  escribe_ensayo(2, kProbetas[1]);
  v_->ComboBox1->Text = "0002 - Autor X - Ref Y E-1";
  v_->ComboBox1Change();
  ASSERT_GT(v_->RichEdit2->Lines.Count(), 1);
  EXPECT_EQ(v_->RichEdit2->Lines[0], "[AUTOR Y REFERENCIAS]");

  v_->RichEdit2->Lines.Clear();
  v_->ComboBox1->Text = "Sin n\u00FAmero - 0002";
  v_->ComboBox1Change();
  EXPECT_EQ(v_->RichEdit2->Lines.Count(), 0);

  v_->ComboBox1->Text = "0042 - Autor";
  EXPECT_THROW(v_->ComboBox1Change(), ErrorES);
}

}  // namespace
}  // namespace cracks
