// The (My-Vz)|N moment-shear interaction curve of the active section, on the tab "My-Vz (N=k)" of
// the ULS page, for the axial force typed into the frame's edit (kN, compression negative).
//
// For each sense of bending the section is classified at N, the shear frame's arithmetic gives
// Vbw,Rd, Vbf,Rd, Mf,Rd and MRd, and the curve of curva_myvz.hpp runs from MRd of negative bending
// to MRd of positive bending. Each point is tabulated with the strain plane that carries N and its
// moment: M under "My,Rd [kNm]", V under "VRd [kN]", the plane's moment about its neutral axis
// under "Mz,Rd [kNm]".

#include <cmath>
#include <numbers>
#include <string>

#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "ventanas_comunes/ayudas_controles.hpp"
#include "handbook/curva_myvz.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/elu_els/resultados_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "handbook/ventanas/secciones/tabla_chapas.hpp"
#include "handbook/ventanas/textos_idioma.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/limites_clase.hpp"
#include "section/plano_deformacion.hpp"
#include "section/seccion.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"

namespace app {

namespace {

// Interface texts of the chart: the axes and the title.
constexpr int kTextoEjeMomentoY = 91;
constexpr int kTextoEjeV = 100;
constexpr int kTextoTituloMyVz = 101;
// The strain plane of a point without moment.
constexpr double kCurvaturaSinMomento = 1e-9;

}  // namespace

void TGOLTF1::DisenaDiagramaMyVz() {
  ToolBarELU11 = crea_barra_titulada(*this, "ToolBarELU11", TabSheetELU11,
                                     TabSheetELU11->Height - ALTO_BARRA, TabSheetELU11->Width);
  ToolBarELU11->Align = ui::Alineacion::alBottom;
  crea_botones_barra(*this, *ToolBarELU11,
                     {{&ToolButtonNMyVz1, "ToolButtonNMyVz1", "(My+Vz),Rd|N", 90}});
  CheckBoxNMyVz1 = crea_con_titulo<ui::CheckBox>(*this, "CheckBoxNMyVz1", ToolBarELU11, 100,
                                                 ARRIBA_BOTON_BARRA + 2, 260, 17,
                                                 "Considerar abolladura de chapas delgadas");
  CheckBoxNMyVz1->Checked = true;  // local buckling counted until the user says otherwise
  crea_aviso_abolladura(*this, *CheckBoxNMyVz1);
  ToolButtonNMyVz1->OnClick = [this] { Int_MyVzNClick(); };
  InteraccinMyVzN1->OnClick = [this] { InteraccinMyVzN1Click(); };
  Compresin1->OnClick = [this] { Compresin1Click(); };
  Cortante1->OnClick = [this] { Cortante1Click(); };
}

void TGOLTF1::InteraccinMyVzN1Click() { Int_MyVzNClick(); }
void TGOLTF1::Compresin1Click() { ToolButton82Click(); }
void TGOLTF1::Cortante1Click() { ToolButton77Click(); }

void TGOLTF1::Int_MyVzNClick() {
  if (SeccionPrincipal == nullptr) return;
  TSeccion& s = *SeccionPrincipal;

  // 0. The typed data, before the section's files are written: the buckling data and, once the
  // frame is there, its axial force.
  ExigeDatosGeneralesELU();
  if (FrameMyVz != nullptr) FrameMyVz->LeeAxil();
  // The box's marks for this run only: the section's own go back afterwards, with its class.
  const AbolladuraDeEjecucion ejecucion(*this);

  // 1 to 3. A rolled profile works through its shear-area variant "-V" (kept under that name),
  // then the general data recomputed; the strain limits; the buckling box of the tab.
  DividePerfilesMetalicos();
  lee_limites_deformacion(CarpetaPrograma, CodigoEAE != 0);
  AplicaAbolladuraSeccion(*CheckBoxNMyVz1, true);
  muestra_aviso_abolladura(*this, *CheckBoxNMyVz1, s);

  // 4. The frame, shown on its tab.
  if (FrameMyVz == nullptr) {
    FrameMyVz = crea<TFrameELU_2>("FrameMyVz", TabSheetELU11, 0, 0, TabSheetELU11->Width,
                                  TabSheetELU11->Height);
    lee_tabla_a_dbgrid(ArchivoTextos, "[TFrameELU3.DBGrid1]", *FrameMyVz->DBGrid1);
    lee_tabla_a_dbgrid(ArchivoTextos, "[TFrameELU3.DBGrid2]", *FrameMyVz->DBGrid2);
  }
  TFrameELU_2& marco = *FrameMyVz;
  TFrameELU_2::ModoInteraccion = true;
  marco.SetParent(TabSheetELU11);
  marco.Align = ui::Alineacion::alClient;
  marco.ActualizaTitulos();
  marco.FormateaRejillas();
  TabSheetELU11->TabVisible = true;
  ELU_1->TabVisible = true;
  PageControl1->SetActivePageIndex(IndicePagina::ELU_1);
  PageControlELU1->SetActivePageIndex(TabSheetELU11->PageIndex());

  // 5. The axial force as typed (compression negative).
  const double N = marco.LeeAxil();

  // 6 and 7. Panel length; under compression the buckling data of the NRd (-) check.
  double a = 0.0, Ly = 0.0, Lz = 0.0, alpha_y = 0.0, alpha_z = 0.0;
  LeeDatosGeneralesELU(a, Ly, Lz, alpha_y, alpha_z);
  double l0 = 1.0, alpha = 0.0, ksi = 1.0;
  if (N < 0.0) {
    {
      const PaginaELUOculta oculta;
      ToolButton73Click();
    }
    if (FrameNRdCompresion != nullptr) {
      ui::DataSet& r = *FrameNRdCompresion->ClientDataSetELU4;
      lee_primer_real(r, "l0 [m]", l0);
      lee_primer_real(r, "alpha", alpha);
      lee_primer_real(r, "ksi", ksi);
    }
    LeeDatosGeneralesELU(a, Ly, Lz, alpha_y, alpha_z);
    // The compression check leaves its own page selected.
    PageControl1->SetActivePageIndex(IndicePagina::ELU_1);
    PageControlELU1->SetActivePageIndex(TabSheetELU11->PageIndex());
  }

  // 8. Buckling data, chart titles, tables emptied.
  marco.MuestraDatosPandeo(a, l0, alpha, ksi);
  // Without compression there is no buckling: alpha and ksi are hidden.
  if (N < 0.0) {
    muestra_columnas_rejilla(*marco.DBGrid3, {2, 3});
  } else {
    oculta_columnas_rejilla(*marco.DBGrid3, {2, 3});
  }
  marco.PreparaGrafico(texto_idioma_o_vacio(kTextoEjeMomentoY), texto_idioma_o_vacio(kTextoEjeV),
                       texto_idioma_o_vacio(kTextoTituloMyVz), s.datos.nombre,
                       "N [kN] = " + marco.LabeledEdit1->Text);
  marco.PreparaModoMyVz();
  // The web table the shear resistances are summed over is filled after the frame has emptied it
  // (an empty table would give no web resistance at all).
  if (DataModule1 != nullptr)
    llena_tabla_chapas(*DataModule1->ClientDataSetAlmas1, ReconstruirTablaChapas,
                       kAnguloAlmaTablaChapas, a);

  // The two senses of bending: 0 negative (class at the angle pi), 1 positive (angle 0).
  for (int lado = 0; lado < 2; ++lado) {
    const bool positivo = lado == 1;
    relee_seccion_clase(s);
    TEnteros clases;
    s.CalculaClase(clases, N, positivo ? 0.0 : std::numbers::pi);
    relee_seccion_clase(s);
    int parte_pesima = 0;
    const int clase = s.AplicaLimitesClase(clases, parte_pesima);
    double ymin = 0.0, ymax = 0.0, zmin = 0.0, zmax = 0.0;
    s.CalculaLimites(ymin, ymax, zmin, zmax);

    ResistenciasMyVz r;
    marco.CalculaResistenciasCortante(positivo, r.vbw_rd, N, a, r.vbf_rd, r.mrd, r.mf_rd);
    marco.AnadeFilaCortante(positivo, cortante_resistente_myvz(r), r.vbw_rd, r.mrd, r.mf_rd);

    for (const PuntoMyVz& p : curva_myvz_lado(positivo, r)) {
      double kappa = kCurvaturaSinMomento, x = 0.0;
      if (p.M != 0.0) {
        bool encontrado = false;
        s.CalculaCurvatura(kappa, x, N, p.M, 0.0, encontrado);
      }
      double axil = 0.0, momento = 0.0;
      calcula_esfuerzos_plano_deformacion(s.datos, s.materiales.leyes, kappa, x, 0.0, axil,
                                          momento);
      marco.AnadePuntoDiagrama(clase, p.M, p.V, momento, kappa * 1000.0, x,
                               calcula_deformacion_fibra(x, kappa, zmin) * 1000.0,
                               calcula_deformacion_fibra(x, kappa, zmax) * 1000.0, 0.0);
      marco.AnadePuntoSerie(0, p.M, p.V);
      TabSheetELU11->Repaint();
    }
  }
  relee_seccion_clase(s);
}

}  // namespace app
