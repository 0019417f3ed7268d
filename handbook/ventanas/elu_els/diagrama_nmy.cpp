// The N-My interaction diagram of the active section, on the tab "N-My" of the ULS page.
//
// Two branches of failure points run between the end of the section's diagram in compression (the
// engine's, where all its searches end: the uniform capacity of its default plane when the failure
// planes reach beyond it) and the tension resistance NRd (+): the first for positive moments about y (from compression to
// tension), the second for negative moments (from tension back to compression). Each point is
// the section's own failure curve at its axial force, at the class the section has under that
// force: the moment is the engine's ultimate moment there (the moment about the centroid of the
// failure plane that carries N, CalculaMomentoUltimo), the ends included; an end force that lies
// at or beyond the end of the diagram (the uniform plane's force rounded past it, or beyond the
// diagram's cut at the uniform compression capacity) takes the moment of that end in its sense.
// The chart closes the two branches at the compression end with the line between their end
// points (at the tension end they follow each other). The rows show beside it the failure plane
// of the point (the uniform plane at the ends). A point whose search finds no failure plane is left
// out, and a message says how many were. Units: kN, kNm, m, 1/m; compression negative. Compression
// points are drawn and tabulated at chi * N, chi being the flexural buckling factor of the general
// data.
//
// The two axial checks run first (with their pages kept in the background) and hand over NRd (+),
// the buckling length and imperfection factor, and the uniform strains of their strain tables.

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/elu_els/resultados_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "section/ayudas_motor.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/estados_ultimos.hpp"
#include "section/limites_clase.hpp"
#include "section/plano_deformacion.hpp"
#include "section/seccion.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"

namespace app {

namespace {

// Index of "N-My" in PageControlELU1.
constexpr int kPestanaNMy = 9;
// The nearly uniform planes of the diagram's end points, pure compression and pure tension:
// curvature (1/m) and neutral-axis ordinate (m). Their rows show them, and the moment about the
// other axis is taken on them.
constexpr double kCurvaturaExtremoNMy = 1e-10;
constexpr double kEjeUniforme = 10000.0;
// Interface texts of the chart: the axes and the title.
constexpr int kTextoEjeN = 90;
constexpr int kTextoEjeM = 91;
constexpr int kTextoTitulo = 93;

// The moment of the failure curve at N in the sense s (ok false when N has no failure plane). At
// an end of the diagram (`extremo`: 1 tension, -1 compression, 0 none) an N at or beyond the end
// takes the moment of that end in the sense s (both senses' one where they meet; at the cut of
// the compression side, the moment of the half of that sense there).
double momento_curva(const TSeccion& s, int signo, double N, int extremo, bool& ok) {
  ResultadoBusqueda r = ResultadoBusqueda::sin_convergencia;
  const double M = s.CalculaMomentoUltimo(signo, N, 0.0, r);
  ok = r == ResultadoBusqueda::encontrado;
  if (ok || extremo == 0 || r != ResultadoBusqueda::sin_solucion) return M;
  double Ne = 0.0, M_mas = 0.0, M_menos = 0.0;
  ok = calcula_extremo_diagrama_seccion(s.datos, s.materiales.leyes, extremo > 0, 0.0, Ne, M_mas,
                                        M_menos) &&
       (extremo > 0 ? N >= Ne : N <= Ne);
  return signo > 0 ? M_mas : M_menos;
}

}  // namespace

void TGOLTF1::DisenaDiagramaNMy() {
  crea_botones_barra(*this, *ToolBarELU10, {{&ToolButton97, "ToolButton97", "(N+My),Rd", 80}});
  CheckBoxIntNMy1 = crea_con_titulo<ui::CheckBox>(*this, "CheckBoxIntNMy1", ToolBarELU10, 90,
                                                   ARRIBA_BOTON_BARRA + 2, 260, 17,
                                                   "Considerar abolladura de chapas delgadas");
  CheckBoxIntNMy1->Checked = true;  // local buckling counted until the user says otherwise
  CheckBoxIntNMy1->OnClick = [this] { CheckBoxIntNMy1Click(); };
  crea_aviso_abolladura(*this, *CheckBoxIntNMy1);
  ToolButton97->OnClick = [this] { ToolButton79Click(); };
  Flexincompuesta1->OnClick = [this] { Flexincompuesta1Click(); };
}

void TGOLTF1::Flexincompuesta1Click() { ToolButton79Click(); }

void TGOLTF1::ToolButton79Click() {
  if (SeccionPrincipal == nullptr) return;
  const int P = PuntosDiagramaNM;
  // Each branch spreads its points over P - 1 steps.
  if (P < 2) {
    muestra_mensaje("El diagrama N-My necesita al menos 2 puntos por rama");
    return;
  }
  TSeccion& s = *SeccionPrincipal;

  // 0. The buckling data as typed, before the section's files are written.
  ExigeDatosGeneralesELU();
  // The box's marks for this run only: the section's own go back afterwards, with its class.
  const AbolladuraDeEjecucion ejecucion(*this);

  // 1. Rolled profiles and the buckling box of the tab.
  DividePerfilesMetalicos();
  AplicaAbolladuraSeccion(*CheckBoxIntNMy1, true);

  // 2. The frame, shown on its tab.
  if (FrameInteraccion == nullptr)
    FrameInteraccion = crea<TFrameELU_2>("FrameInteraccion", TabSheetELU10, 0, 0,
                                         TabSheetELU10->Width, TabSheetELU10->Height);
  TFrameELU_2& marco = *FrameInteraccion;
  marco.SetParent(TabSheetELU10);
  marco.Align = ui::Alineacion::alClient;
  TFrameELU_2::ModoInteraccion = false;
  marco.ActualizaTitulos();
  marco.FormateaRejillas();
  TabSheetELU10->TabVisible = true;
  PageControl1->SetActivePageIndex(IndicePagina::ELU_1);
  PageControlELU1->SetActivePageIndex(kPestanaNMy);

  // 3. The axial checks, in the background.
  const PaginaELUOculta oculta;
  ToolButton82Click();
  double nrd_traccion = 0.0, eps_traccion = 0.0;
  if (FrameNRdTraccion == nullptr ||
      !lee_primer_real(*FrameNRdTraccion->ClientDataSetELU4, "NRd (-) [kN]", nrd_traccion)) {
    muestra_mensaje("No se ha obtenido NRd (+): no se dibuja el diagrama N-My");
    return;
  }
  lee_primer_real(*FrameNRdTraccion->ClientDataSetELU2, "eps,sup [x1000]", eps_traccion);

  const bool abolladura_compresion = CheckBoxNNeg1->Checked;
  CheckBoxNNeg1->Checked = CheckBoxIntNMy1->Checked;
  ToolButton73Click();
  CheckBoxNNeg1->Checked = abolladura_compresion;
  double l0 = 0.0, alpha = 0.0, eps_compresion = 0.0;
  if (FrameNRdCompresion != nullptr) {
    lee_primer_real(*FrameNRdCompresion->ClientDataSetELU4, "l0 [m]", l0);
    lee_primer_real(*FrameNRdCompresion->ClientDataSetELU4, "alpha", alpha);
    lee_primer_real(*FrameNRdCompresion->ClientDataSetELU2, "eps,sup [x1000]", eps_compresion);
  }
  AplicaAbolladuraSeccion(*CheckBoxIntNMy1, true);
  muestra_aviso_abolladura(*this, *CheckBoxIntNMy1, s);

  // 4. Compression resistance and buckling reduction.
  double a = 0.0, Ly = 0.0, Lz = 0.0, alpha_y = 0.0, alpha_z = 0.0;
  LeeDatosGeneralesELU(a, Ly, Lz, alpha_y, alpha_z);
  double eps_t = 0.0, eps_c = 0.0;
  DeterminaDeformacionesMaxTraccComp(eps_t, eps_c);
  // The compression resistance on the uniform plane at the compression limit of the class, as the
  // compression check finds it.
  const double n_pl = s.CalculaAxilUniforme(false, eps_c);
  double l_pandeo = 0.0, alpha_pandeo = 0.0;
  const double chi = s.CalculaChiPandeo(n_pl, Ly, Lz, alpha_y, alpha_z, l_pandeo, alpha_pandeo);
  marco.MuestraDatosPandeo(a, l0, alpha, chi);

  // 5. Chart and table emptied.
  marco.PreparaGrafico(texto_idioma_o_vacio(kTextoEjeN), texto_idioma_o_vacio(kTextoEjeM),
                       texto_idioma_o_vacio(kTextoTitulo), s.datos.nombre, "");
  marco.PreparaModoNMy();
  DeterminaDeformacionesMaxTraccComp(eps_t, eps_c);

  // 6 and 7. The two branches, each point on the failure curve of its sense, from the end of the
  // diagram in compression that every search of the engine takes (the uniform capacity at which
  // it is cut, or its most extreme failure plane short of it): one diagram for the chart and the
  // searches. Without an end there, the compression resistance of the class.
  double n_extremo = n_pl;
  {
    double Ne = 0.0, M_mas = 0.0, M_menos = 0.0;
    if (calcula_extremo_diagrama_seccion(s.datos, s.materiales.leyes, false, 0.0, Ne, M_mas,
                                         M_menos) &&
        Ne < 0.0)
      n_extremo = Ne;
  }
  int omitidos = 0;
  bool con_primero = false;
  double primero_N = 0.0, primero_M = 0.0;
  const double paso = (nrd_traccion - n_extremo) / static_cast<double>(P - 1);
  for (int rama = 0; rama < 2; ++rama) {
    const int signo = rama == 0 ? 1 : -1;
    const double angulo_clase = rama == 0 ? 0.0 : std::numbers::pi;
    for (int i = 0; i < P; ++i) {
      const int k = rama == 0 ? i : P - 1 - i;  // steps from compression
      const double N = n_extremo + k * paso;
      const bool compresion_pura = k == 0;
      const bool traccion_pura = k == P - 1;

      TEnteros clases;
      s.CalculaClase(clases, N, angulo_clase);
      relee_seccion_clase(s);
      int parte_pesima = 0;
      const int clase = s.AplicaLimitesClase(clases, parte_pesima);
      double ymin = 0.0, ymax = 0.0, zmin = 0.0, zmax = 0.0;
      s.CalculaLimites(ymin, ymax, zmin, zmax);

      bool ok = false;
      const double M =
          momento_curva(s, signo, N, compresion_pura ? -1 : traccion_pura ? 1 : 0, ok);
      if (!ok) {
        ++omitidos;
        continue;
      }
      double kappa = signo * kCurvaturaExtremoNMy, x = signo * kEjeUniforme;
      double eps_sup = 0.0, eps_inf = 0.0;
      if (compresion_pura) {
        eps_sup = eps_inf = eps_compresion / 1000.0;
      } else if (traccion_pura) {
        eps_sup = eps_inf = eps_traccion / 1000.0;
      } else {
        bool plano = false;
        kappa = calcula_curvatura_ultima_seccion(s.datos, s.materiales.leyes, signo, 0.0, N, plano,
                                                 x);
        eps_sup = calcula_deformacion_fibra(x, kappa, zmin);
        eps_inf = calcula_deformacion_fibra(x, kappa, zmax);
      }
      const double Mz =
          calcula_momento_transversal_plano_deformacion(s.datos, s.materiales.leyes, kappa, x, 0.0);
      const double n_punto = N < 0.0 ? chi * N : N;
      // A uniform plane has no neutral axis (its x is a placeholder far off the section): its
      // cell shows "-", as the table's other cells without a value do.
      const double x_tabla = compresion_pura || traccion_pura
                                 ? std::numeric_limits<double>::quiet_NaN()
                                 : x - zmin;
      marco.AnadePuntoDiagrama(clase, n_punto, M, Mz, kappa * 1000.0, x_tabla, eps_sup * 1000.0,
                               eps_inf * 1000.0, 0.0);
      marco.AnadePuntoSerie(0, n_punto, M);
      if (rama == 0 && i == 0) {
        primero_N = n_punto;
        primero_M = M;
        con_primero = true;
      }
      TabSheetELU10->Repaint();
    }
  }
  // The second branch ends where the first starts: the line between them closes the diagram at its
  // compression end (the tension end is closed by the branches' own order).
  if (con_primero) marco.AnadePuntoSerie(0, primero_N, primero_M);
  if (omitidos > 0)
    muestra_mensaje("El diagrama N-My omite " + std::to_string(omitidos) +
                    (omitidos == 1 ? " punto" : " puntos") +
                    ": no se ha hallado el plano de agotamiento de la sección para su axil");
  // 8. MostrarPaginaELU back on (PaginaELUOculta).
}

}  // namespace app
