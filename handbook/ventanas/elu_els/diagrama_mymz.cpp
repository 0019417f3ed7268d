// The (My-Mz)|N interaction curve of the active section, with buckling, on the tab "(My-Mz)|N" of
// the ULS page.
//
// For a fixed axial force N (the frame's edit, kN, compression negative) the neutral axis turns
// through two half turns (curva_mymz.hpp). For each direction the section is turned, classified
// for N, its plate laws cut at the class limits, and the failure plane for N found for bending
// about the turned horizontal axis; the moment about that axis and the transverse moment are
// turned back into My and Mz (kNm). N must lie strictly inside the axial resistances, which the
// two axial checks (run with their pages kept in the background) give: 0.998 of NRd (+) and of
// NRd (-) with buckling.
//
// The turned sections are kept in memory: the section's file is never written turned, so a run
// that stops halfway leaves the section as it was.

#include <chrono>
#include <cmath>
#include <string>

#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "handbook/curva_mymz.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/elu_els/resultados_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "section/ayudas_motor.hpp"
#include "section/chapas.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/estados_ultimos.hpp"
#include "section/plano_deformacion.hpp"
#include "section/seccion.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"

namespace app {

namespace {

// Index of "(My-Mz)|N" in PageControlELU1.
constexpr int kPestanaMyMz = 13;
// Interface texts: the chart's axes and title, and the refusal of an axial force out of range.
constexpr int kTextoEjeMy = 91;
constexpr int kTextoEjeMz = 92;
constexpr int kTextoTituloMyMz = 111;
constexpr int kTextoAxilFuera = 112;
// The share of each axial resistance the curve may reach.
constexpr double kFraccionAxil = 0.998;
// A neutral axis this far off is no failure plane in bending: the direction carries no moment.
constexpr double kEjeLejano = 10000.0;

}  // namespace

void TGOLTF1::DisenaDiagramaMyMz() {
  ToolBarELU13 = crea_barra_titulada(*this, "ToolBarELU13", TabSheetELU13,
                                     TabSheetELU13->Height - ALTO_BARRA, TabSheetELU13->Width);
  ToolBarELU13->Align = ui::Alineacion::alBottom;

  // "(My+Mz)Rd|N" after the last button of the page's tool bar.
  int derecha = 0;
  for (const ui::Control* c : ELUToolBar->Controls())
    derecha = std::max(derecha, c->Left + c->Width);
  ToolButtonMyMz1 = crea_con_titulo<ui::ToolButton>(*this, "ToolButtonMyMz1", ELUToolBar, derecha,
                                                    ARRIBA_BOTON_BARRA, 90, ALTO_BOTON_BARRA,
                                                    "(My+Mz)Rd|N");
  crea_botones_barra(*this, *ToolBarELU13, {{&ToolButton101, "ToolButton101", "(My+Mz)Rd|N", 90}});
  CheckBoxIntMyMz1 = crea_con_titulo<ui::CheckBox>(*this, "CheckBoxIntMyMz1", ToolBarELU13, 100,
                                                   ARRIBA_BOTON_BARRA + 2, 260, 17,
                                                   "Considerar abolladura de chapas delgadas");
  CheckBoxIntMyMz1->Checked = true;  // local buckling counted until the user says otherwise
  CheckBoxIntMyMz1->OnClick = [this] { CheckBoxIntMyMz1Click(*CheckBoxIntMyMz1); };
  crea_aviso_abolladura(*this, *CheckBoxIntMyMz1);
  ToolButtonMyMz1->OnClick = [this] { ToolButtonMyMz1Click(); };
  ToolButton101->OnClick = [this] { ToolButtonMyMz1Click(); };
  FlexinCompuestaEsviada1->OnClick = [this] { ToolButtonMyMz1Click(); };
}

void TGOLTF1::ToolButtonMyMz1Click() {
  if (SeccionPrincipal == nullptr || SeccionParametrica == nullptr) return;
  TSeccion& s = *SeccionPrincipal;
  TSeccion& aux = *SeccionParametrica;

  // 0. The typed data, before the section's files are written: the buckling data and, once the
  // frame is there, its axial force.
  ExigeDatosGeneralesELU();
  if (FrameMyMz != nullptr) FrameMyMz->LeeAxil();
  // The box's marks for this run only: the section's own go back afterwards, with its class.
  const AbolladuraDeEjecucion ejecucion(*this);

  // 1. The auxiliary copy, rolled profiles and the buckling box of the tab.
  aux.nombre_archivo = s.nombre_archivo;
  aux.datos.nombre = s.datos.nombre;
  aux.carpeta_seccion = s.carpeta_seccion;
  aux.materiales.carpeta = s.materiales.carpeta;
  aux.LeeArchivoSec(true, "", es_perfil(s), true);
  DividePerfilesMetalicos();
  AplicaAbolladuraSeccion(*CheckBoxIntMyMz1, true);

  // 2. The frame, shown on its tab.
  if (FrameMyMz == nullptr)
    FrameMyMz = crea<TFrameELU_2>("FrameMyMz", TabSheetELU13, 0, 0, TabSheetELU13->Width,
                                  TabSheetELU13->Height);
  TFrameELU_2& marco = *FrameMyMz;
  TFrameELU_2::ModoInteraccion = true;
  marco.SetParent(TabSheetELU13);
  marco.Align = ui::Alineacion::alClient;
  marco.ActualizaTitulos();
  marco.FormateaRejillas();
  TabSheetELU13->TabVisible = true;
  PageControl1->SetActivePageIndex(IndicePagina::ELU_1);
  PageControlELU1->SetActivePageIndex(kPestanaMyMz);

  // 3. The axial limits, from the two axial checks in the background.
  double n_t = 0.0, n_c = 0.0, l0 = 0.0, alpha = 0.0, ksi = 0.0;
  bool limites = true;
  {
    const PaginaELUOculta oculta;
    ToolButton82Click();
    limites = FrameNRdTraccion != nullptr &&
              lee_primer_real(*FrameNRdTraccion->ClientDataSetELU4, "NRd (-) [kN]", n_t);
    const bool abolladura_compresion = CheckBoxNNeg1->Checked;
    CheckBoxNNeg1->Checked = CheckBoxIntNMy1->Checked;
    try {
      ToolButton73Click();
    } catch (...) {
      CheckBoxNNeg1->Checked = abolladura_compresion;
      throw;
    }
    CheckBoxNNeg1->Checked = abolladura_compresion;
    if (FrameNRdCompresion != nullptr) {
      ui::DataSet& d = *FrameNRdCompresion->ClientDataSetELU4;
      limites = lee_primer_real(d, "NRd (-) [kN]", n_c) && limites;
      lee_primer_real(d, "l0 [m]", l0);
      lee_primer_real(d, "alpha", alpha);
      lee_primer_real(d, "ksi", ksi);
    } else {
      limites = false;
    }
  }
  n_t *= kFraccionAxil;
  n_c *= kFraccionAxil;

  // 4. Buckling data.
  double a = 0.0, Ly = 0.0, Lz = 0.0, alpha_y = 0.0, alpha_z = 0.0;
  LeeDatosGeneralesELU(a, Ly, Lz, alpha_y, alpha_z);
  marco.MuestraDatosPandeo(a, l0, alpha, ksi);
  AplicaAbolladuraSeccion(*CheckBoxIntMyMz1, true);
  muestra_aviso_abolladura(*this, *CheckBoxIntMyMz1, s);

  // 5. The axial force, titles, the table emptied.
  const double N = marco.LeeAxil();
  marco.PreparaGrafico(texto_idioma_o_vacio(kTextoEjeMy), texto_idioma_o_vacio(kTextoEjeMz),
                       texto_idioma_o_vacio(kTextoTituloMyMz),  s.datos.nombre,
                       "N [kN] = " + marco.LabeledEdit1->Text);
  marco.PreparaModoMyMz();

  // 6. N strictly inside the axial resistances (limits that could not be read refuse too).
  if (!limites || !axil_dentro_interaccion(N, n_c, n_t)) {
    muestra_error_ok(texto_idioma_o_vacio(kTextoAxilFuera));
  } else {
    // 7. The directions: the project's number of interaction points per half turn.
    for (const double theta : angulos_interaccion_mymz(PuntosDiagramaNM)) {
      // Class for N in the turned section; the classification repoints the plate laws, so the
      // section is turned afresh from its file before the class limits are applied.
      s.GiraSeccion(theta);
      TEnteros clases;
      s.CalculaClase(clases, N, 0.0);
      s.GiraSeccion(theta);
      int parte_pesima = 0;
      const int clase = s.AplicaLimitesClase(clases, parte_pesima);
      double ymin = 0.0, ymax = 0.0, z1 = 0.0, z2 = 0.0;
      s.CalculaLimites(ymin, ymax, z1, z2);

      bool encontrado = false;
      double x = 0.0;
      const double kappa =
          calcula_curvatura_ultima_seccion(s.datos, s.materiales.leyes, 1, 0.0, N, encontrado, x);
      double M = 0.0;
      s.CalculaMomentoPlano(M, kappa, x, 0.0);
      const double R =
          calcula_momento_transversal_plano_deformacion(s.datos, s.materiales.leyes, kappa, x, 0.0);
      const double eps1 = calcula_deformacion_fibra(x, kappa, z1);
      const double eps2 = calcula_deformacion_fibra(x, kappa, z2);

      // The effective section of this direction, shown.
      aux = s;
      for (int i = 1; i <= aux.datos.num_partes; ++i) {
        parte& p = aux.datos.partes[i];
        if (p.inactiva || !p.es_chapa) continue;
        double c1 = 0.0, b1 = 0.0, c2 = 0.0;
        calcula_parte_eficaz(aux.materiales.leyes, p, kappa, x, 0.0, c1, b1, c2);
      }
      if (ImageSeccionActiva1 != nullptr) {
        dibuja_seccion_ejes_propios(aux, *ImageSeccionActiva1, 0, true, false, 0.2);
        ImageSeccionActiva1->Repaint();
      }

      // The moment about the centroid of the section as it stands unturned.
      relee_seccion_clase(s);
      const double z_g = calcula_centroide_seccion_qvdc(s.datos, s.materiales.leyes);
      M = std::fabs(x) >= kEjeLejano ? 0.0 : M + N * (x - z_g);

      double My = 0.0, Mz = 0.0;
      resuelve_momentos_mymz(theta, M, R, My, Mz);
      if (encontrado) {
        marco.AnadePuntoDiagrama(clase, N, My, Mz, kappa * 1000.0, x - z2, eps2 * 1000.0,
                                 eps1 * 1000.0, theta);
        marco.AnadePuntoSerie(0, My, Mz);
      }
      TabSheetELU13->Refresh();
    }
  }

  // 9. The section unturned, drawn.
  relee_seccion_clase(s);
  if (ImageSeccionActiva1 != nullptr)
    dibuja_seccion_ejes_propios(s, *ImageSeccionActiva1, 0, true, false, 0.2);
}

}  // namespace app
