// The main window's "Uniones" menu: the bolted-joint frame of the page "Uniones Atorn" and the
// welded-joint frame of the page "Uniones Sold.".

#include "common/lstcondp.hpp"
#include "ventanas_comunes/ayudas_controles.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "estado_prontuario/tablas_normas.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/arranque_golt.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/informe/piezas_informe.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "joints/ventanas/marco_soldadas.hpp"
#include "joints/ventanas/marco_uniones.hpp"

namespace app {

void TGOLTF1::Uniones1Click() {
  if (joints::FrGoltUniones == nullptr) {
    auto* marco = crea<joints::TFrGoltUniones>("FrGoltUniones", UnionesA, 0, 0, UnionesA->Width,
                                               UnionesA->Height);
    marco->Align = ui::Alineacion::alClient;
    joints::FrGoltUniones = marco;
    marco->CarpetaProyectoActual = CarpetaProyectoActual;
    // The element the mouse activates is the target of the report, clipboard and preview menus.
    marco->AlActivarRejilla = [](ui::DBGrid* g) {
      if (DMGolt1 != nullptr) DMGolt1->RejillaActiva = g;
    };
    marco->AlActivarImagen = [](ui::Image* i) {
      if (DMGolt1 != nullptr) DMGolt1->ImagenActiva = i;
    };
    marco->AlActivarGrafico = [](ui::Chart* c) {
      if (DMGolt1 != nullptr) DMGolt1->GraficoActivo = c;
    };
    marco->AnadeAlInforme = [](const report::TvTitulos& ruta, const std::string& archivo,
                               const std::string& titulo) {
      registra_en_informe(ruta, archivo, titulo);
    };
    marco->InicializaFrame();
    // "Atornilladas" > "Frontales" and "Laterales" load a joint of the family, as the frame's two
    // template buttons do.
    enlaces_uniones().nueva_union_frontal = [] {
      if (joints::FrGoltUniones != nullptr) joints::FrGoltUniones->ToolButton1Click();
    };
    enlaces_uniones().nueva_union_lateral = [] {
      if (joints::FrGoltUniones != nullptr) joints::FrGoltUniones->ToolButton3Click();
    };
  } else {
    // The project open now, which may be another than the frame was set up with.
    joints::FrGoltUniones->UsaProyecto(CarpetaProyectoActual);
  }
  MarcaPestanasPagina(CodigoMarcas::PageControl4);
}

// ------------------------------------------------------------------------------------------------
// Welded joints

namespace {

// The standard lateral weld the frame opens with.
constexpr const char* SOLDADURA_LATERAL_INICIAL = "[SOLDADURA LATERAL TIPO 4]";

// The captions of the seam and picture tabs of the lateral page (one per situation).
void titula_situaciones(joints::TFrameUnionesSoldFr& m) {
  ui::TabSheet* const hojas[2][3] = {{m.SLTabSheet1_, m.SLTabSheet2_, m.SLTabSheet3_},
                                     {m.SLTabSheet1, m.SLTabSheet2, m.SLTabSheet3}};
  for (const auto& pagina : hojas)
    for (int i = 0; i < 3; ++i) pagina[i]->Caption = texto_idioma(115 + i);
}

// Where the frame goes: on "Uniones Sold.", filling it.
void coloca_marco(joints::TFrameUnionesSoldFr& m, ui::TabSheet& hoja) {
  m.SetParent(&hoja);
  m.Align = ui::Alineacion::alClient;
  m.Refresh();
}

// The grades of the standard `norma` into the steel table, then into the grade combo (the steel
// look-up held off meanwhile), and the look-up run once for the grade shown.
template <class Cambio>
void lee_grados(joints::TFrameUnionesSoldFr& m, ui::ComboBoxEx& norma, ui::DataSet& tabla,
                ui::ComboBoxEx& grado, Cambio cambio) {
  lee_tipos_acero(CarpetaPrograma, norma.Text, tabla);
  m.Actualizando = true;
  llena_combo_con_campo("Denom", tabla, grado);
  m.Actualizando = false;
  cambio();
}

void marca_pestana_activa(joints::TFrameUnionesSoldFr& m) {
  if (ui::TabSheet* activa = m.PageControl1->ActivePage())
    activa->ImageIndex = TGOLTF1::IMAGEN_PESTANA_MARCADA;
}

// The welded-joint frame, created once on "Uniones Sold." with its four weld tabs hidden; each
// command then shows its own two tabs.
joints::TFrameUnionesSoldFr& crea_marco_soldadas(TGOLTF1& v, bool frontal) {
  auto* m = v.crea<joints::TFrameUnionesSoldFr>("FrameUnionesSoldFr", v.UnionesS, 0, 0,
                                                v.UnionesS->Width, v.UnionesS->Height);
  joints::FrameUnionesSoldadas = m;
  if (DataModule1 != nullptr) {
    m->TablaAcerosFrontal = DataModule1->EcConstAEClientDataSet1;
    m->TablaAcerosLateral = DataModule1->EcConstAEClientDataSetLT1;
  }
  for (ui::TabSheet* h : {m->FRGeometria1, m->FRCalculo1, m->LTGeometria1, m->LTCalculo1})
    h->TabVisible = false;
  if (frontal) m->CargaSoldaduraFrontal();
  m->CargaSoldaduraLateral(SOLDADURA_LATERAL_INICIAL);
  m->InicializaFrame();
  m->AplicaTitulosRejillas();
  titula_situaciones(*m);
  if (frontal) {
    m->FRGeometria1->Caption = texto_idioma(118);
    m->FRCalculo1->Caption = texto_idioma(119);
  }
  m->LTGeometria1->Caption = texto_idioma(120);
  m->LTCalculo1->Caption = texto_idioma(121);
  // The report, clipboard and preview menus of the messages data module on the grids and pictures
  // (the two lateral seam grids keep none).
  v.OfreceMenusInforme({m->DBGrid1, m->Image1, m->DBGrid2, m->DBGrid5, m->DBGrid3, m->DBGrid6,
                        m->ImageELUN1, m->ImageELUN2, m->ImageELUN3, m->DBGrid4, m->LTDBGrid3,
                        m->LTImage1, m->LTImage2, m->LTImage3, m->LTDBGrid2_, m->LTDBGrid5,
                        m->DBGridLT6, m->DBGridLT3, m->ImageELUNLT1, m->ImageELUNLT2,
                        m->ImageELUNLT3, m->DBGridLT5});
  return *m;
}

}  // namespace

void TGOLTF1::ToolButtonUnSold1Click() {
  joints::TFrameUnionesSoldFr& m = joints::FrameUnionesSoldadas != nullptr
                                       ? *joints::FrameUnionesSoldadas
                                       : crea_marco_soldadas(*this, true);
  if (!m.FRGeometria1->TabVisible) m.CargaSoldaduraFrontal();
  m.FRGeometria1->TabVisible = true;
  m.FRCalculo1->TabVisible = true;
  m.PageControl1->SetActivePageIndex(0);
  coloca_marco(m, *UnionesS);
  if (DataModule1 != nullptr)
    lee_grados(m, *m.ComboBoxEx1, *DataModule1->EcConstAEClientDataSet1,
               *m.InputAcerosAEComboBoxEx1, [&m] { m.InputAcerosAEComboBoxEx1Change(); });
  marca_pestana_activa(m);
  lee_normas_acero(CarpetaPrograma, *m.ComboBoxEx1);
}

void TGOLTF1::ToolButtonUnSold2Click() {
  joints::TFrameUnionesSoldFr& m = joints::FrameUnionesSoldadas != nullptr
                                       ? *joints::FrameUnionesSoldadas
                                       : crea_marco_soldadas(*this, false);
  if (!m.LTGeometria1->TabVisible) m.CargaSoldaduraLateral(SOLDADURA_LATERAL_INICIAL);
  m.LTGeometria1->TabVisible = true;
  m.LTCalculo1->TabVisible = true;
  m.PageControl1->SetActivePageIndex(m.PageControl1->PageCount() - 2);
  lee_normas_acero(CarpetaPrograma, *m.ComboBoxEx2);
  coloca_marco(m, *UnionesS);
  if (DataModule1 != nullptr)
    lee_grados(m, *m.ComboBoxEx2, *DataModule1->EcConstAEClientDataSetLT1, *m.LTComboBoxEx3,
               [&m] { m.LTComboBoxEx3Change(); });
  marca_pestana_activa(m);
}

}  // namespace app
