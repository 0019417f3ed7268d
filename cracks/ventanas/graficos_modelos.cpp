// Model, cover, parameter and distribution charts of the test selection window. Every menu member
// is one entry of a table (family, table, columns, captions and titles) and one routine draws any
// of them:
//  - model charts: the crack spacing or width of one model against the measured value, with the
//    mean error and the root-mean-square deviation of that model in the chart's foot;
//  - cover charts: the ratio or the difference of predicted and measured width against the cover;
//  - parameter charts: two more columns of "Analisis1.DB";
//  - distribution charts: the empirical and the fitted normal distribution of one column.
// Each request first rewrites the analysis table it draws from the tests of the right-hand list.

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/numeros.hpp"
#include "cracks/lectura_ensayos.hpp"
#include "cracks/tablas_crack.hpp"
#include "cracks/variable_estocastica.hpp"
#include "cracks/ventanas/grafico_variable_estocastica.hpp"
#include "cracks/ventanas/ventana_fisuras.hpp"
#include "ventanas_comunes/mensajes_progreso.hpp"

namespace cracks {

namespace {

enum class Familia {
  Separacion,               // "ModelosSm.DB", one row a test, unweighted
  Abertura,                 // "ModelosWm.DB", one row a load step, weighted
  CocienteRecubrimiento,    // "ModelosWm_c.DB" against the cover
  DiferenciaRecubrimiento,  // "ModelosWm_c_Dif.DB" against the cover
  Parametros,               // "Analisis1.DB", unweighted
  Distribucion,             // one column of a table, empirical and normal distribution
};

struct MiembroModelo {
  std::string_view manejador;
  Familia familia;
  // Model charts: the entry of the error arrays; distribution charts: 1 for "Analisis1.DB", 2 for
  // "ModelosSM.DB".
  int indice;
  int columna_x;  // parameter charts only (the other families have a fixed x column)
  std::string_view titulo_x;
  int columna_y;  // the plotted column; the sample column of a distribution chart
  std::string_view titulo_y;
  std::string_view titulo_serie;  // empty: the y caption
  std::string_view titulo;
};

constexpr std::string_view kMedido = "Measured [mm]";
constexpr std::string_view kEswModelos = "Es/Sigmas*w/TS [mm]";
constexpr std::string_view kEswSerieModelos = "Es/Sigmas*w/TS";
constexpr std::string_view kAcEff = "fi^2/rho,eff [mm2]";

constexpr int kColumnaWm = 2;      // measured wm of "ModelosWm.DB"
constexpr int kColumnaPesos = 10;  // weights of the width and cover tables
constexpr int kColumnaRecubrimiento = 13;

constexpr std::array kMiembrosModelos = std::to_array<MiembroModelo>({
    // Crack spacing of each model against the experimental spacing.
    {"EN19921Click", Familia::Separacion, 0, 0, kMedido, 5, "EN1992 [mm]", kEswSerieModelos,
     "Crack Spacing: EN1992 vs Experimental Results"},
    {"MC901Click", Familia::Separacion, 1, 0, kMedido, 6, "MC90 [mm]", kEswSerieModelos,
     "Crack Spacing: MC90 vs Experimental Results"},
    {"BS81101Click", Familia::Separacion, 2, 0, kMedido, 7, "BS8110 [mm]", kEswSerieModelos,
     "Crack Spacing: BS8110 vs Experimental Results"},
    {"MC781Click", Familia::Separacion, 3, 0, kMedido, 8, "MC 1978 [mm]", kEswSerieModelos,
     "Crack Spacing: MC 1978 vs Experimental Results"},
    {"FroschACI1Click", Familia::Separacion, 4, 0, kMedido, 9, "Frosch (ACI-99) [mm]",
     kEswSerieModelos, "Crack Spacing: Frosch (ACI-99) vs Experimental Results"},
    {"MeanSpacing1Click", Familia::Separacion, 5, 0, kMedido, 10, "Mean Crack Spacing [mm]",
     kEswSerieModelos, "Crack Spacing: Mean Experimental Value vs Experimental Results"},
    {"N1aPropuesta1Click", Familia::Separacion, 6, 0, kMedido, 11, "Proposed Model [mm]",
     kEswSerieModelos, "Crack Spacing: Proposed Model vs Experimental Results"},
    {"Windisch0920081Click", Familia::Separacion, 7, 0, kMedido, 13,
     "Proposal by Windisch 09.2008 [mm]", kEswSerieModelos,
     "Crack Spacing: Windisch (09.2008) vs Experimental Results"},
    {"N2daPropuesta1Click", Familia::Separacion, 8, 0, kMedido, 14, "Adjusted Windsch Model [mm]",
     kEswSerieModelos, "Crack Spacing: Adjusted Windisch Model vs Experimental Results"},
    // Mean crack width of each model against the measured width.
    {"EN19922Click", Familia::Abertura, 0, 0, kMedido, 3, "EN 1992 [mm]", "wm",
     "Crack width: EN 1992 vs Experimental Results"},
    {"MC902Click", Familia::Abertura, 1, 0, kMedido, 4, "MC90 [mm]", "wm",
     "Crack width: MC90 vs Experimental Results"},
    {"BS81001Click", Familia::Abertura, 2, 0, kMedido, 5, "BS 8110 [mm]", "wm",
     "Crack width: BS 8110 vs Experimental Results"},
    {"EHE981Click", Familia::Abertura, 3, 0, kMedido, 7, "MC 1978 [mm]", "wm",
     "Crack width: MC 1978 vs Experimental Results"},
    {"Frosch1Click", Familia::Abertura, 4, 0, kMedido, 8, "Frosch (ACI) [mm]", "wm",
     "Crack width: Frosch (ACI) vs Experimental Results"},
    {"MeanValueSpacing1Click", Familia::Abertura, 5, 0, kMedido, 6,
     "Mean Value for crack spacing [mm]", "wm",
     "Crack width: Mean Value for crack spacing vs Experimental Results"},
    {"N1aPropuesta2Click", Familia::Abertura, 6, 0, kMedido, 9, "Proposal [mm]", "wm",
     "Crack width: Proposal vs Experimental Results"},
    {"Windisch0920082Click", Familia::Abertura, 7, 0, kMedido, 12,
     "Proposal by Windisch 09.2008 [mm]", "wm",
     "Crack width: Windisch 09.2008 vs Experimental Results"},
    {"N2daPropuesta2Click", Familia::Abertura, 8, 0, kMedido, 13, "Adjusted Windisch Proposal [mm]",
     "wm", "Crack width: Adjusted Windisch Model vs Experimental Results"},
    // Predicted / measured and predicted - measured width against the cover.
    {"EC22Click", Familia::CocienteRecubrimiento, 0, 0, "cover [mm]", 3, "w_EN1992/wm", "",
     "EN 1992: Predicted/Measured wm as a function of cover"},
    {"MC904Click", Familia::CocienteRecubrimiento, 0, 0, "cover [mm]", 4, "w_MC90/wm", "",
     "MC90: Predicted/Measured crack width as a function of cover"},
    {"Windisch1Click", Familia::CocienteRecubrimiento, 0, 0, "cover [mm]", 12, "w_Windisch/wm", "",
     "Windisch: Predicted/Measured wm as a function of cover"},
    {"AdjWindisch1Click", Familia::CocienteRecubrimiento, 0, 0, "cover [mm]", 14,
     "w_Windisch_Adj/wm", "", "Windisch Adjusted: Predicted/Measured wm as a function of cover"},
    {"EN19923Click", Familia::DiferenciaRecubrimiento, 0, 0, "cover [mm]", 3, "w_EN1992-wm [mm]",
     "", "EN 1992: Predicted-Measured wm as a function of cover"},
    {"MC903Click", Familia::DiferenciaRecubrimiento, 0, 0, "cover [mm]", 4, "w_MC90-wm [mm]", "",
     "MC90: Predicted-Measured crack width as a function of cover"},
    {"Windisch2Click", Familia::DiferenciaRecubrimiento, 0, 0, "cover [mm]", 12,
     "w_Windisch-wm [mm]", "", "Windisch: Predicted-Measured wm as a function of cover"},
    // Four more columns of the per-step table.
    {"EsWSigmaSvsAceff2Click", Familia::Parametros, 0, 25, kAcEff, 27, "Es/Sigmas*w [mm]",
     "Es/Sigmas*w", "Es/Sigmas*w vs fi^2/rho,eff"},
    {"EsWSigmaSTSvsAceff1Click", Familia::Parametros, 0, 25, kAcEff, 2, kEswModelos,
     kEswSerieModelos, "Es/Sigmas*w/TS vs fi^2/rho,eff"},
    {"dsbAsk1Click", Familia::Parametros, 0, 28, "ds/rho,eff/c", 2, kEswModelos, kEswSerieModelos,
     "Es/Sigmas*w/TS vs ds/rho,eff/c"},
    {"eS1Click", Familia::Parametros, 0, 29, "sigmas [MPa]", 2, kEswModelos, kEswSerieModelos,
     "Es/Sigmas*w/TS vs sigmas"},
    // Distributions.
    {"wm1Click", Familia::Distribucion, 1, 0, "", 12, "wm [mm]", "",
     "Probability Distribution Function of Crack Width wm"},
    {"EswmSigmaSTS1Click", Familia::Distribucion, 2, 0, "", 4, "Es/sigma_s*wm/TS", "",
     "Probability Distribution Function Crack Spacing Es/sigma_s*wm/TS"},
    {"c1Click", Familia::Distribucion, 1, 0, "", 3, "Maximum Cover", "",
     "Probability Distribution Function - Maximum Cover c"},
    {"firhoeff1Click", Familia::Distribucion, 1, 0, "", 5, "ds/rho,eff", "",
     "Probability Distribution Function of ds/rho,eff"},
});

const MiembroModelo& miembro(std::string_view manejador) {
  for (const MiembroModelo& m : kMiembrosModelos)
    if (m.manejador == manejador) return m;
  // Every handler below names an entry of the table.
  throw std::logic_error("miembro sin entrada: " + std::string(manejador));
}

std::string ruta_analisis_modelos(std::string_view tabla) {
  return CarpetaBaseDatos + "Analisis\\" + std::string(tabla);
}

// The first line of the chart's foot.
void pon_pie(ui::Chart& grafico, const std::string& texto) {
  if (grafico.Foot.Text.Count() == 0)
    grafico.Foot.Text.Add(texto);
  else
    grafico.Foot.Text[0] = texto;
}

// Writes the member's table afresh from the right-hand list and draws the member's chart.
void dibuja_modelo(TDBFDataSelect& v, const MiembroModelo& m) {
  const EntradasTablas e = v.entradas_tablas();
  ui::Chart& grafico = *v.ChartDBF1;
  const std::string serie(m.titulo_serie.empty() ? m.titulo_y : m.titulo_serie);
  const std::string titulo_x(m.titulo_x), titulo_y(m.titulo_y), titulo(m.titulo);
  int n = 0;
  ErroresModelos error_medio{}, error_cuadratico{};

  switch (m.familia) {
    case Familia::Separacion:
    case Familia::Abertura: {
      const bool separacion = m.familia == Familia::Separacion;
      if (separacion)
        escribe_modelos_sm(e, n, error_medio, error_cuadratico, true, true);
      else
        escribe_modelos_wm(e, n, error_medio, error_cuadratico, true);
      pon_pie(grafico,
              "Mean Error = " + formatea_fijo(error_medio[m.indice], 2) +
                  "  Root Mean Square Deviation = " + formatea_fijo(error_cuadratico[m.indice], 2));
      if (separacion)
        // The writer has just set the measured-spacing column from "Separación Medida".
        v.dibuja_correlacion_tabla(&grafico, ruta_analisis_modelos("ModelosSm.DB"), "...",
                                   ColumnaSeparacionEnsayo, m.columna_y, n, titulo_x, titulo_y,
                                   serie, titulo);
      else
        v.dibuja_correlacion_tabla_pesos(&grafico, ruta_analisis_modelos("ModelosWm.DB"), "...",
                                         kColumnaWm, m.columna_y, kColumnaPesos, n, titulo_x,
                                         titulo_y, serie, titulo);
      return;
    }
    case Familia::CocienteRecubrimiento:
    case Familia::DiferenciaRecubrimiento: {
      const bool cociente = m.familia == Familia::CocienteRecubrimiento;
      if (cociente)
        escribe_modelos_wm_c(e, n, true);
      else
        escribe_modelos_wm_c_dif(e, n, true);
      pon_pie(grafico, "");
      v.dibuja_correlacion_tabla_pesos(
          &grafico, ruta_analisis_modelos(cociente ? "ModelosWm_c.DB" : "ModelosWm_c_Dif.DB"),
          "...", kColumnaRecubrimiento, m.columna_y, kColumnaPesos, n, titulo_x, titulo_y, serie,
          titulo);
      return;
    }
    case Familia::Parametros:
      escribe_tabla_analisis_fisuras(e, n);
      pon_pie(grafico, "");
      v.dibuja_correlacion_tabla(&grafico, ruta_analisis_modelos("Analisis1.DB"), "..", m.columna_x,
                                 m.columna_y, n, titulo_x, titulo_y, serie, titulo);
      return;
    case Familia::Distribucion: {
      TVarEstocastica variable;
      const bool analisis = m.indice == 1;
      if (analisis)
        escribe_tabla_analisis_fisuras(e, n);
      else
        escribe_modelos_sm(e, n, error_medio, error_cuadratico, true, true);
      v.PageControl1->SetActivePage(v.TabSheet2);
      int t = 0, ej = 0, l = 0, p = 0;
      v.ajusta_fuentes_grafico(&grafico, 16, 12, 11, 10, t, ej, l, p);
      dibuja_ajuste_normal(variable, grafico,
                           ruta_analisis_modelos(analisis ? "Analisis1.DB" : "ModelosSM.DB"), "..",
                           titulo, titulo_y, m.columna_y, true);
      carga_archivo_richedit(ruta_analisis_modelos("VariableEsto.STS"), *v.RichEdit1);
      return;
    }
  }
}

}  // namespace

void TDBFDataSelect::EN19921Click() { dibuja_modelo(*this, miembro("EN19921Click")); }
void TDBFDataSelect::MC901Click() { dibuja_modelo(*this, miembro("MC901Click")); }
void TDBFDataSelect::BS81101Click() { dibuja_modelo(*this, miembro("BS81101Click")); }
void TDBFDataSelect::MC781Click() { dibuja_modelo(*this, miembro("MC781Click")); }
void TDBFDataSelect::FroschACI1Click() { dibuja_modelo(*this, miembro("FroschACI1Click")); }
void TDBFDataSelect::MeanSpacing1Click() { dibuja_modelo(*this, miembro("MeanSpacing1Click")); }
void TDBFDataSelect::N1aPropuesta1Click() { dibuja_modelo(*this, miembro("N1aPropuesta1Click")); }
void TDBFDataSelect::Windisch0920081Click() {
  dibuja_modelo(*this, miembro("Windisch0920081Click"));
}
void TDBFDataSelect::N2daPropuesta1Click() { dibuja_modelo(*this, miembro("N2daPropuesta1Click")); }
void TDBFDataSelect::EN19922Click() { dibuja_modelo(*this, miembro("EN19922Click")); }
void TDBFDataSelect::MC902Click() { dibuja_modelo(*this, miembro("MC902Click")); }
void TDBFDataSelect::BS81001Click() { dibuja_modelo(*this, miembro("BS81001Click")); }
void TDBFDataSelect::EHE981Click() { dibuja_modelo(*this, miembro("EHE981Click")); }
void TDBFDataSelect::Frosch1Click() { dibuja_modelo(*this, miembro("Frosch1Click")); }
void TDBFDataSelect::MeanValueSpacing1Click() {
  dibuja_modelo(*this, miembro("MeanValueSpacing1Click"));
}
void TDBFDataSelect::N1aPropuesta2Click() { dibuja_modelo(*this, miembro("N1aPropuesta2Click")); }
void TDBFDataSelect::Windisch0920082Click() {
  dibuja_modelo(*this, miembro("Windisch0920082Click"));
}
void TDBFDataSelect::N2daPropuesta2Click() { dibuja_modelo(*this, miembro("N2daPropuesta2Click")); }
void TDBFDataSelect::EC22Click() { dibuja_modelo(*this, miembro("EC22Click")); }
void TDBFDataSelect::MC904Click() { dibuja_modelo(*this, miembro("MC904Click")); }
void TDBFDataSelect::Windisch1Click() { dibuja_modelo(*this, miembro("Windisch1Click")); }
void TDBFDataSelect::AdjWindisch1Click() { dibuja_modelo(*this, miembro("AdjWindisch1Click")); }
void TDBFDataSelect::EN19923Click() { dibuja_modelo(*this, miembro("EN19923Click")); }
void TDBFDataSelect::MC903Click() { dibuja_modelo(*this, miembro("MC903Click")); }
void TDBFDataSelect::Windisch2Click() { dibuja_modelo(*this, miembro("Windisch2Click")); }
void TDBFDataSelect::EsWSigmaSvsAceff2Click() {
  dibuja_modelo(*this, miembro("EsWSigmaSvsAceff2Click"));
}
void TDBFDataSelect::EsWSigmaSTSvsAceff1Click() {
  dibuja_modelo(*this, miembro("EsWSigmaSTSvsAceff1Click"));
}
void TDBFDataSelect::dsbAsk1Click() { dibuja_modelo(*this, miembro("dsbAsk1Click")); }
void TDBFDataSelect::eS1Click() { dibuja_modelo(*this, miembro("eS1Click")); }
void TDBFDataSelect::wm1Click() { dibuja_modelo(*this, miembro("wm1Click")); }
void TDBFDataSelect::EswmSigmaSTS1Click() { dibuja_modelo(*this, miembro("EswmSigmaSTS1Click")); }
void TDBFDataSelect::c1Click() { dibuja_modelo(*this, miembro("c1Click")); }
void TDBFDataSelect::firhoeff1Click() { dibuja_modelo(*this, miembro("firhoeff1Click")); }

}  // namespace cracks
