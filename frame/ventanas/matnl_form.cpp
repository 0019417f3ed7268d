#include "frame/ventanas/matnl_form.hpp"

#include <string>

#include "common/avisos.hpp"
#include "common/envolventes_nl.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "ventanas_comunes/llenado_graficos.hpp"
#include "frame/nolineal/calculo_nl.hpp"
#include "frame/nolineal/resultados_nl.hpp"

namespace frame_ventanas {

TMatNLForm1* MatNLForm1 = nullptr;

namespace {

constexpr int kSeriesGrafico = 22;
const char* const kTitulosConvergencia[3] = {"Conv. Curvaturas", "Conv. Deformación Axil",
                                             "Conv. Geometría"};
// The opening of the line of a run that stopped; the reason follows it whole.
const std::string kTextoAbandonado = "Abandonado, sin resultados: ";

// The run's progress on the window: the status panels, repainted at once, and the chart.
class ProgresoVentana : public ProgresoNoLineal {
 public:
  explicit ProgresoVentana(TMatNLForm1& f) : f_(f) {}
  void panel(int i, const std::string& texto) override {
    auto& paneles = f_.StatusBar1->Panels;
    if (i < 0 || i >= static_cast<int>(paneles.size())) return;
    paneles[static_cast<std::size_t>(i)].Text = texto;
    f_.StatusBar1->Repaint();
  }
  void iteracion_terminada(int fase, bool esf_tot) override {
    f_.dibuja_convergencia_iteraciones(fase, esf_tot);
  }
  void inicio_fase(int, bool) override {
    // A new phase has no iteration yet: its series hold nothing to show.
    limpia_grafico_series(*f_.Chart1);
    for (int i = 0; i < f_.Chart1->SeriesCount(); ++i) f_.Chart1->Series(i)->Active = false;
  }
  SalidaEstado* estado() override { return f_.StatusBar1; }

 private:
  TMatNLForm1& f_;
};

}  // namespace

TMatNLForm1::TMatNLForm1() {
  Name = "MatNLForm1";
  Caption = "Matricial No Lineal";
  SetBounds(0, 0, 700, 480);
  Visible = false;

  ToolBar1 = crea<ui::ToolBar>("ToolBar1", nullptr, 0, 0, 700, 29);
  ToolBar1->ShowCaptions = true;
  ToolButton1 = crea<ui::ToolButton>("ToolButton1", ToolBar1, 0, 2, 60, 22);
  ToolButton1->Caption = "Calcular";
  ToolButton1->Hint = "Cálculo";
  ToolButton1->OnClick = [this] { MatNLCalculoDef1Click(true); };

  // Widths for the longest texts of a run: "HipNL 12 - Iteración 150", "Barra 150 Sección 3" and
  // the three convergence factors in the last panel, which takes the rest of the bar (420).
  StatusBar1 = crea<ui::StatusBar>("StatusBar1", nullptr, 0, 461, 700, 19);
  StatusBar1->Panels = {{"", 160}, {"", 120}, {"", 420}};

  Chart1 = crea<ui::Chart>("Chart1", nullptr, 0, 29, 700, 432);
  Chart1->Align = ui::Alineacion::alClient;
  Chart1->BackColor = ui::clWhite;
  Chart1->View3D = false;
  // The run uses the first three series, named after the factors they carry; the others stay
  // empty and out of the legend. None is shown before a run has put points in it.
  for (int i = 0; i < kSeriesGrafico; ++i) {
    ui::Serie* s = Chart1->AddSeries(ui::TipoSerie::Linea, "Series" + std::to_string(i + 1));
    if (i < 3) s->Title = kTitulosConvergencia[i];
    s->ShowInLegend = i < 3;
    s->Active = false;
  }
}

void TMatNLForm1::muestra_final(const std::string& texto) {
  StatusBar1->SimpleText = texto;
  StatusBar1->SimplePanel = true;
  StatusBar1->Hint = texto;
  StatusBar1->Repaint();
}

void TMatNLForm1::muestra_progreso() {
  StatusBar1->SimplePanel = false;
  StatusBar1->SimpleText.clear();
  StatusBar1->Hint.clear();
  StatusBar1->Repaint();
}

bool TMatNLForm1::MatNLCalculoDef1Click(bool mensaje_final) {
  ProgresoVentana progreso(*this);
  muestra_progreso();
  ResultadoNoLineal r;
  Resultado = ResultadoNoLineal{};
  try {
    UltimoAviso aviso;
    try {
      r = calcula_no_lineal(&progreso);
    } catch (const Detencion& e) {
      // The stop showed its reason already; the last panel repeats it, and nothing else is said.
      muestra_final(kTextoAbandonado +
                    (aviso.ultimo.empty() ? std::string(e.what()) : aviso.ultimo));
      return false;
    }
  } catch (const ErrorPeticion& e) {
    // Other failures are told by the dispatcher; the run left no file all the same.
    muestra_final(kTextoAbandonado + e.what());
    throw;
  }
  Resultado = r;
  std::string final = r.convergido ? std::string("Terminado con convergencia")
                                   : "Terminado sin convergencia en la fase " +
                                         std::to_string(r.fase_sin_convergencia);
  if (r.secciones_sin_equilibrio > 0)
    final += " (" + std::to_string(r.secciones_sin_equilibrio) + " secciones sin equilibrio)";
  muestra_final(final + ". Resultados en " + ruta_pantalla(BaseModeloNL) + ".*");
  if (!mensaje_final) return true;
  if (r.convergido)
    muestra_mensaje("CONVERGENCIA ALZANZADA");
  else
    muestra_mensaje("No se ha alcanzado la convergencia. Fact Conv: " +
                    formatea_general(r.suma_curvaturas));
  return true;
}

void TMatNLForm1::dibuja_convergencia_iteraciones(int fase, bool esf_tot) {
  ui::Chart& g = *Chart1;
  limpia_grafico_series(g);
  g.LeftAxis.Visible = true;
  g.LeftAxis.Title.Caption = "Factor de Convergencia";
  g.BottomAxis.Visible = true;
  g.BottomAxis.Title.Caption = "Iteración nº";
  for (int i = 0; i < 3; ++i) g.Series(i)->Title = kTitulosConvergencia[i];
  TNumerosCampo x{0}, y{0};
  TColoresSerie colores{ui::clBlack};
  const ui::TColor color[] = {ui::clRed, ui::clBlue, ui::clGreen};
  for (int j = 1; j <= 3; ++j) {
    x[j] = 1;
    y[j] = j + 1;
    colores[j] = color[j - 1];
  }
  llena_series_archivo(nombre_convergencia_fase(CarpetaModeloNL, fase, esf_tot), g, ".",
                       "Convergencia vs. Iteraciones", false, 0, 3, x, y, colores,
                       CarpetaModeloNL + "ZIR.LOG", true);
  for (int i = 0; i < 3; ++i) g.Series(i)->Title = kTitulosConvergencia[i];
  g.Repaint();
}

}  // namespace frame_ventanas
