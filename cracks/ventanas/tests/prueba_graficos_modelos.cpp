// The model, cover and distribution charts of the selection window, driven headlessly over a copy
// of the small test database: the foot line of a model chart against the error averages computed
// here from the rows of its table, the points of a cover chart and its weighted line, and the two
// series of a distribution chart against the sample read here from its table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "cracks/lectura_ensayos.hpp"
#include "cracks/tablas_crack.hpp"
#include "cracks/tests/ayuda_fisuras.hpp"
#include "cracks/ventanas/ventana_fisuras.hpp"
#include "ui/servicios.hpp"

namespace cracks {
namespace {

using prueba::trozos;

using FilaModelo = std::vector<double>;

class PruebaGraficosModelos : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    ui::instala_servicios(&serv_);
    reinicia_lectura_ensayos();
    // The program folder holds "DBF.CFG", which names a copy of the fixture database.
    CarpetaPrograma = sistema();
    std::filesystem::create_directories(host("base"));
    for (int i = 1; i <= 4; ++i) {
      const std::string nombre = "Ensayo-No." + std::to_string(i) + ".DBF";
      std::filesystem::copy_file(
          std::filesystem::path(RAIZ_FUENTES) / "cracks/tests/data/ensayos" / nombre,
          host("base") / nombre);
    }
    escribe_bytes("DBF.CFG", sistema("base") + "\\\r\n4\r\n");
    v_ = std::make_unique<TDBFDataSelect>();
    // Every test of the database into the right-hand list.
    llena_lista_ensayos(v_->ListBox2->Items, v_->ComboBox1->Items);
    ASSERT_EQ(v_->ListBox2->Items.Count(), 4);
  }
  void TearDown() override {
    v_.reset();
    ui::instala_servicios(nullptr);
    reinicia_lectura_ensayos();
    PruebaConCarpeta::TearDown();
  }

  std::vector<std::string> lineas(const std::string& tabla) const {
    return lineas_host(host("base/Analisis/" + tabla));
  }
  // Data rows after the marker line up to "EOD".
  std::vector<FilaModelo> filas(const std::string& tabla, const std::string& marca) const {
    std::vector<FilaModelo> r;
    bool dentro = false;
    for (const std::string& l : lineas(tabla)) {
      if (dentro && l.starts_with("EOD")) break;
      if (dentro) {
        FilaModelo f;
        for (const std::string& s : trozos(l)) f.push_back(std::stod(s));
        r.push_back(f);
      }
      if (l == marca) dentro = true;
    }
    return r;
  }
  // The values of a summary row of the table, as written ("MC78", "MeanVal" ...).
  std::vector<std::string> resumen(const std::string& tabla, const std::string& etiqueta) const {
    for (const std::string& l : lineas(tabla))
      if (l.starts_with(etiqueta + " ")) return trozos(l.substr(etiqueta.size()));
    return {};
  }
  std::string pie() const {
    return v_->ChartDBF1->Foot.Text.Count() ? v_->ChartDBF1->Foot.Text[0] : "(sin pie)";
  }
  std::vector<std::string> mensajes() const {
    std::vector<std::string> m = serv_.avisos();
    for (const std::string& t : avisos().textos()) m.push_back(t);
    return m;
  }
  const ui::Serie& serie(int numero) const { return *v_->ChartDBF1->Series(numero - 1); }

  ui::ServiciosRegistrados serv_;
  std::unique_ptr<TDBFDataSelect> v_;
};

// Mean error and root-mean-square deviation of a model over the selected tests: per test the mean
// of (measured - model) and of its square over the test's rows, then averaged over all selected
// tests (a test without rows adds 0).
struct Errores {
  double medio = 0, cuadratico = 0;
};
Errores errores(const std::vector<FilaModelo>& filas, int x, int y, int ensayos) {
  std::map<int, std::vector<double>> por_ensayo;
  for (const FilaModelo& f : filas) por_ensayo[static_cast<int>(f[0])].push_back(f[x - 1] - f[y - 1]);
  double medio = 0, cuadrado = 0;
  for (const auto& [numero, e] : por_ensayo) {
    double s = 0, s2 = 0;
    for (double d : e) s += d, s2 += d * d;
    medio += s / e.size();
    cuadrado += s2 / e.size();
  }
  return {medio / ensayos, std::sqrt(cuadrado / ensayos)};
}

TEST_F(PruebaGraficosModelos, ElPieDeUnModeloLlevaLosErroresDeSuPropioModelo) {
  struct Caso {
    void (TDBFDataSelect::*manejador)();
    const char* tabla;
    int x, y;
    const char* etiqueta;  // the model's row of the table's summary
    const char* titulo;
    bool recalcula = true;  // whether the plotted column is the one the errors are of
  };
  const Caso casos[] = {
      {&TDBFDataSelect::MC781Click, "ModelosSm.DB", 4, 8, "MC78",
       "Crack Spacing: MC 1978 vs Experimental Results"},
      {&TDBFDataSelect::MeanSpacing1Click, "ModelosSm.DB", 4, 10, "MeanVal",
       "Crack Spacing: Mean Experimental Value vs Experimental Results"},
      {&TDBFDataSelect::EHE981Click, "ModelosWm.DB", 2, 7, "MC78",
       "Crack width: MC 1978 vs Experimental Results"},
      // Column 6 holds sigma/Es x 199.27, not the mean-spacing model's width whose errors the
      // foot shows: only the entry is checked.
      {&TDBFDataSelect::MeanValueSpacing1Click, "ModelosWm.DB", 2, 6, "MeanVal",
       "Crack width: Mean Value for crack spacing vs Experimental Results", false},
      {&TDBFDataSelect::N2daPropuesta2Click, "ModelosWm.DB", 2, 13, "Windisch Adjust.",
       "Crack width: Adjusted Windisch Model vs Experimental Results"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.etiqueta + std::string(" ") + c.tabla);
    (v_.get()->*c.manejador)();
    const auto f = filas(c.tabla, "...");
    ASSERT_FALSE(f.empty());
    ASSERT_TRUE(pie().starts_with("Mean Error = ")) << pie();
    ASSERT_NE(pie().find("  Root Mean Square Deviation = "), std::string::npos) << pie();
    if (c.recalcula) {
      // The table's figures are rounded to 2 decimals, and so is the foot.
      const Errores e = errores(f, c.x, c.y, 4);
      EXPECT_NEAR(std::stod(pie().substr(13)), e.medio, 0.02);
      EXPECT_NEAR(std::stod(pie().substr(pie().rfind(' '))), e.cuadratico, 0.02);
    }
    // Exactly the entry of the chart's model.
    const auto r = resumen(c.tabla, c.etiqueta);
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(pie(), "Mean Error = " + r[0] + "  Root Mean Square Deviation = " + r[1]);
    // Measured values along x, the model's along y, one point a row.
    const ui::Serie& puntos = serie(10);
    ASSERT_EQ(puntos.Count(), static_cast<int>(f.size()));
    std::vector<std::pair<double, double>> esperados, dibujados;
    for (const FilaModelo& fila : f) esperados.emplace_back(fila[c.x - 1], fila[c.y - 1]);
    for (const auto& p : puntos.puntos()) dibujados.emplace_back(p.X, p.Y);
    std::sort(esperados.begin(), esperados.end());
    std::sort(dibujados.begin(), dibujados.end());
    EXPECT_EQ(dibujados, esperados);
    EXPECT_EQ(v_->ChartDBF1->BottomAxis.Title.Caption, "Measured [mm]");
    EXPECT_TRUE(v_->ChartDBF1->Title.Text.Text().find(c.titulo) != std::string::npos);
  }
}

TEST_F(PruebaGraficosModelos, SeparacionMedidaLlevaLaEjeXALaColumna12) {
  v_->CheckBox1->Checked = true;
  v_->EN19921Click();
  const auto f = filas("ModelosSm.DB", "...");
  ASSERT_FALSE(f.empty());
  std::vector<double> x, dibujados;
  for (const FilaModelo& fila : f) x.push_back(fila[11]);
  for (const auto& p : serie(10).puntos()) dibujados.push_back(p.X);
  std::sort(x.begin(), x.end());
  std::sort(dibujados.begin(), dibujados.end());
  EXPECT_EQ(dibujados, x);
  EXPECT_EQ(v_->ChartDBF1->BottomAxis.Title.Caption, "Measured [mm]");
  const Errores e = errores(f, 12, 5, 4);
  const auto r = resumen("ModelosSm.DB", "EN1992");
  ASSERT_GE(r.size(), 2u);
  EXPECT_EQ(pie(), "Mean Error = " + r[0] + "  Root Mean Square Deviation = " + r[1]);
  EXPECT_NEAR(std::stod(r[0]), e.medio, 0.02);
}

TEST_F(PruebaGraficosModelos, UnGraficoDeRecubrimientoPesaCadaEscalonYBorraElPie) {
  v_->ChartDBF1->Foot.Text[0] = "Mean Error = 9.99  Root Mean Square Deviation = 9.99";
  v_->EN19923Click();
  EXPECT_EQ(pie(), "");
  const auto f = filas("ModelosWm_c_Dif.DB", "...");
  ASSERT_GE(f.size(), 2u);
  // Points: cover along x, predicted - measured along y.
  std::vector<std::pair<double, double>> esperados, dibujados;
  for (const FilaModelo& fila : f) esperados.emplace_back(fila[12], fila[2]);
  for (const auto& p : serie(10).puntos()) dibujados.emplace_back(p.X, p.Y);
  std::sort(esperados.begin(), esperados.end());
  std::sort(dibujados.begin(), dibujados.end());
  EXPECT_EQ(dibujados, esperados);
  EXPECT_EQ(v_->ChartDBF1->BottomAxis.Title.Caption, "cover [mm]");
  EXPECT_EQ(v_->ChartDBF1->LeftAxis.Title.Caption, "w_EN1992-wm [mm]");
  EXPECT_EQ(serie(10).Title, "w_EN1992-wm [mm]");
  EXPECT_TRUE(v_->ChartDBF1->Title.Text.Text().find(
                  "EN 1992: Predicted-Measured wm as a function of cover | Correlation "
                  "Factor = ") != std::string::npos)
      << v_->ChartDBF1->Title.Text.Text();
  // The line is the least-squares line weighted by column 10.
  double sw = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (const FilaModelo& fila : f) {
    const double w = fila[9], x = fila[12], y = fila[2];
    sw += w, sx += w * x, sy += w * y, sxx += w * x * x, sxy += w * x * y;
  }
  const double xm = sx / sw, ym = sy / sw;
  const double m = (sxy - sw * xm * ym) / (sxx - sw * xm * xm);
  const ui::Serie& recta = serie(22);
  ASSERT_GE(recta.Count(), 2);
  for (const auto& p : recta.puntos()) EXPECT_NEAR(p.Y, ym + m * (p.X - xm), 1e-6);
}

TEST_F(PruebaGraficosModelos, UnaDistribucionDibujaLaMuestraYSuNormal) {
  struct Caso {
    void (TDBFDataSelect::*manejador)();
    const char* tabla;
    const char* marca;
    int columna;
    const char* rotulo;
  };
  const Caso casos[] = {
      {&TDBFDataSelect::wm1Click, "Analisis1.DB", "..", 12, "wm [mm]"},
      {&TDBFDataSelect::EswmSigmaSTS1Click, "ModelosSm.DB", "...", 4, "Es/sigma_s*wm/TS"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabla);
    v_->PageControl1->SetActivePage(v_->TabSheet1);
    (v_.get()->*c.manejador)();
    std::vector<double> x;
    for (const FilaModelo& fila : filas(c.tabla, c.marca)) x.push_back(fila[c.columna - 1]);
    ASSERT_GE(x.size(), 2u);
    std::sort(x.begin(), x.end());
    const double n = x.size();
    double media = 0, s2 = 0;
    for (double v : x) media += v / n;
    for (double v : x) s2 += (v - media) * (v - media);
    const double desviacion = std::sqrt(s2 / (n - 1));

    // The sample with its cumulative frequencies (share of values not above each).
    const ui::Serie& muestra = serie(1);
    ASSERT_EQ(muestra.Count(), static_cast<int>(x.size()));
    for (int i = 0; i < muestra.Count(); ++i) {
      EXPECT_NEAR(muestra.XValue(i), x[i], 1e-9);
      const double f = std::upper_bound(x.begin(), x.end(), x[i]) - x.begin();
      EXPECT_NEAR(muestra.YValue(i), f / n, 1e-5);
    }
    // The normal distribution of the same mean and deviation.
    const ui::Serie& normal = serie(22);
    ASSERT_EQ(normal.Count(), 200);
    for (const auto& p : normal.puntos())
      EXPECT_NEAR(p.Y, 0.5 * std::erfc(-(p.X - media) / (desviacion * std::sqrt(2.0))), 1e-4);
    EXPECT_EQ(v_->ChartDBF1->BottomAxis.Title.Caption, c.rotulo);
    EXPECT_EQ(v_->PageControl1->ActivePage(), v_->TabSheet2);
    std::ostringstream esperado;
    esperado.setf(std::ios::fixed);
    esperado.precision(2);
    esperado << "Mean Value = " << media << "  Standard Dev. = " << desviacion;
    EXPECT_EQ(pie(), esperado.str());
    // The listing shows the sample file.
    EXPECT_EQ(v_->RichEdit1->Lines.lineas(), lineas("VariableEsto.STS"));
  }
}

TEST_F(PruebaGraficosModelos, SinEnsayosNoHayGraficoDeModeloYLaDistribucionQuedaVacia) {
  v_->ListBox2->Items.Clear();
  v_->MC781Click();
  const auto m = mensajes();
  ASSERT_FALSE(m.empty());
  EXPECT_EQ(m.back(), "Ningún ensayo cumple con las condiciones solicitadas");
  EXPECT_EQ(pie(), "Mean Error = 0.00  Root Mean Square Deviation = 0.00");
  EXPECT_EQ(serie(10).Count(), 0);

  v_->wm1Click();
  EXPECT_EQ(serie(1).Count(), 0);
  EXPECT_EQ(serie(22).Count(), 0);
  EXPECT_EQ(pie(), "Mean Value = 0.00  Standard Dev. = 0.00");
}

}  // namespace
}  // namespace cracks
