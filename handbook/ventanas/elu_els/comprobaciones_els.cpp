// The SLS page: the stress analysis of the active section under N and M, and the
// moment-curvature diagram; and the entries of the two section tool windows.
//
// Units: N in kN, M in kN m (compression negative, M positive with the top fibre compressed),
// ordinates in m with z downwards, curvature in 1/m (shown x 1000). The stress analysis reads its
// forces from the result row of its frame: "My [kNm]" holds N and "Mz [kNm]" holds M (the grid
// titles them "N [kN]" and "M [kNm]").
//
// The controls of the pages that the window's header does not keep are created here by name and
// found again by name (the window owns them): the input panel, grid and pictures of "ELS", and the
// edit, grid and button of "Diag. M-1/r".

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/elu_els/resultados_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "handbook/ventanas/secciones/herramientas_seccion.hpp"
#include "ui/campos_tabla.hpp"
#include "section/chapas.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/limites_clase.hpp"
#include "section/seccion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/grafico.hpp"
#include "ui/lienzo.hpp"
#include "ui/servicios.hpp"

namespace app {

namespace {

// Interface texts.
constexpr int kTextoTituloDiagrama = 64;
constexpr int kTextoEjeCurvatura = 65;
constexpr int kTextoEjeMomento = 66;
constexpr int kTextoSinPlano = 89;

// The stress analysis' defaults for a null N and M in the result row (written into it).
constexpr double kAxilDefecto = 0.0;
constexpr double kMomentoDefecto = 100000.0;
// The curvature and neutral axis of a classification that gives none.
constexpr double kSinPlano = -99.0;

// Pages of the inner page control of "ELS" and of PageControl1.
constexpr int kPaginaTensionesELS = 2;
constexpr int kItemFlexionYPositiva = 1;

// Moment-curvature: series of Chart1 (one a force, at most the fields of separa_campos) and the
// width of the point grid's columns.
constexpr int kSeriesMomentoCurvatura = 80;
constexpr int kAnchoColumnaMC = 80;
const char* const kCamposMomentoCurvatura[] = {"Punto",           "M [kNm]",
                                               "1/r [km-1]",      "x [cm]",
                                               "eps,sup [mm/m]",  "eps,inf [mm/m]",
                                               "Clase"};

// Fields of the stress grid of "ELS".
const char* const kCamposTensionesELS[] = {"Parte",           "eps,sup [x1000]", "eps,inf [x1000]",
                                           "Sigma,sup [MPa]", "Sigma,inf [MPa]", "Material",
                                           "Clase"};

constexpr int kLadoImagenELS = 283;

template <class T>
T* control(const TGOLTF1& v, std::string_view nombre) {
  return dynamic_cast<T*>(v.FindControl(nombre));
}

template <class T>
T* componente(const TGOLTF1& v, std::string_view nombre) {
  return dynamic_cast<T*>(v.FindComponent(nombre));
}

// A force typed into the first record of the table `rejilla` shows: none when the table has no
// record or the cell is empty (its default then applies), else the whole text a number of either
// sign (ui/campos_numericos.hpp), refused naming the cell.
std::optional<double> fuerza_tecleada(ui::DBGrid& rejilla, const char* campo) {
  ui::DataSet& t = *rejilla.conjunto();
  t.CheckBrowseMode();
  t.First();
  if (t.Eof() || t.FieldByName(campo).IsNull()) return std::nullopt;
  return ui::lee_celda_tabla(rejilla, campo, ui::Admite::cualquiera());
}

// A null cell of the first record takes `valor`, posted.
void completa_celda(ui::DataSet& t, const char* campo, double valor) {
  if (!t.FieldByName(campo).IsNull()) return;
  t.Edit();
  t.FieldByName(campo).SetAsString(formatea_fijo(valor, 2));
  t.Post();
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Design

void TGOLTF1::DisenaComprobacionesELS() {
  // "ELS" (page 15), its tool bar above the inner pages.
  ToolBar10 = crea_barra_titulada(*this, "ToolBar10", TabSheetELS1, 0, TabSheetELS1->Width);
  crea_botones_barra(*this, *ToolBar10, {{&ToolButtonELS1, "ToolButtonELS1", "Sigma", 50}});
  ToolButtonELS1->OnClick = [this] { ToolButtonELS1Click(); };

  // Inner page 0 "ELS": input panel with N and My and its tool bar, the stress grid, the three
  // pictures with their read-outs.
  ui::TabSheet* hoja = TabSheetELS2;
  const int ancho = hoja->Width;
  auto* entrada = crea<ui::Panel>("PanelELS1", hoja, 0, 0, ancho, 120);
  ui::ToolBar* barra = crea_barra_titulada(*this, "ToolBarELS1", entrada, 0, ancho);
  ui::ToolButton* calcula = nullptr;
  ui::ToolButton* inerte = nullptr;
  crea_botones_barra(*this, *barra,
                     {{&calcula, "ToolButtonELS2", "Sigma", 50}, {&inerte, "ToolButtonELS3", "", 40}});
  calcula->OnClick = [this] { ToolButtonELS2Click(); };
  inerte->OnClick = [this] { ToolButtonELS3Click(); };
  crea_edit_etiquetado(*this, "LabeledEditELS1", 8, 50, 100, "N [kN]", "0.00", entrada);
  crea_edit_etiquetado(*this, "LabeledEditELS2", 120, 50, 100, "My [kNm]", "50.00", entrada);
  const char* const etiquetas[] = {"1/r [km-1] =", "x [m] =", "eps, sup [x1000] =",
                                   "eps, inf [x1000] ="};
  for (int i = 0; i < 4; ++i)
    crea_con_titulo<ui::Label>(*this, "LabelELS" + std::to_string(i + 1), entrada, 240 + 160 * i,
                               54, 150, 13, etiquetas[i]);

  auto* tabla = crea_componente<ui::DataSet>("ClientDataSetELS1");
  for (const char* campo : kCamposTensionesELS) {
    if (std::string_view(campo) == "Parte" || std::string_view(campo) == "Clase")
      tabla->FieldDefs.Add(campo, ui::TipoCampo::ftInteger, admite_columna_entera(campo));
    else
      tabla->FieldDefs.Add(campo, ui::TipoCampo::ftString, 20);
  }
  tabla->CreateDataSet();
  auto* rejilla = crea<ui::DBGrid>("DBGridELS1", hoja, 0, 120, ancho, 150);
  rejilla->EnlazaConjunto(tabla);

  const int arriba = 275;
  const std::array<std::pair<const char*, ui::Alineacion>, 3> paneles = {
      std::pair{"PanelELS4", ui::Alineacion::alLeft}, std::pair{"PanelELS5", ui::Alineacion::alClient},
      std::pair{"PanelELS6", ui::Alineacion::alRight}};
  const char* const lecturas[][2] = {
      {"LabeledEditELS3", "z [cm]"}, {"LabeledEditELS4", "eps [mm/m]"},
      {"LabeledEditELS5", "Sigma [MPa]"}};
  for (int i = 0; i < 3; ++i) {
    auto* panel = crea<ui::Panel>(paneles[i].first, hoja, i * (kLadoImagenELS + 5), arriba,
                                  kLadoImagenELS, kLadoImagenELS + 30);
    panel->Align = paneles[i].second;
    crea_edit_etiquetado(*this, lecturas[i][0], 5, 5, 100, lecturas[i][1], "0.00", panel);
    crea<ui::Image>("ImageELS" + std::to_string(i + 1), panel, 0, 30, kLadoImagenELS,
                    kLadoImagenELS);
  }
  if (auto* imagen = control<ui::Image>(*this, "ImageELS1"))
    imagen->OnMouseMove = [this](ui::EstadoTeclas, int x, int y) { ImageELS1MouseMove(x, y); };

  // Inner page 2 "Tensiones": the result frame (created on first use) above a bottom panel with
  // the run and report buttons and the buckling box.
  auto* pie = crea<ui::Panel>("PanelELS7", Tensiones1, 0, Tensiones1->Height - 60,
                              Tensiones1->Width, 60);
  pie->Align = ui::Alineacion::alBottom;
  ui::ToolBar* barra_pie = crea_barra_titulada(*this, "ToolBarELS2", pie, 0, Tensiones1->Width);
  crea_botones_barra(*this, *barra_pie,
                     {{&ToolButton99, "ToolButton99", "Sigma", 50},
                      {&ToolButton100, "ToolButton100", "", 40}});
  ToolButton99->OnClick = [this] { ToolButtonELS2Click(); };
  CheckBoxELS1 = crea_con_titulo<ui::CheckBox>(*this, "CheckBoxELS1", pie, 8, 34, 300, 17,
                                               "Considerar abolladura de chapas delgadas");
  CheckBoxELS1->Checked = true;
  crea_aviso_abolladura(*this, *CheckBoxELS1);
  // The box marks the rows of the frame's effective-width table (the next run applies it anyway).
  CheckBoxELS1->OnClick = [this] {
    if (FrameTensionesELS != nullptr)
      CheckBoxELS1Click(*CheckBoxELS1, *FrameTensionesELS->ClientDataSetELU3);
  };

  // "Diag. M-1/r" (page 3): the axial forces, the buckling box and the run button in a row above
  // the chart, the point grid beside it.
  ui::TabSheet* mc = TabSheet4;
  crea_edit_etiquetado(*this, "LabeledEdit1", 8, 16, 200, "N [kN]", "0", mc);
  CheckBoxMomCurv1 = crea_con_titulo<ui::CheckBox>(*this, "CheckBoxMomCurv1", mc, 220, 18, 280, 17,
                                                   "Considerar abolladura de chapas delgadas");
  CheckBoxMomCurv1->Checked = true;  // local buckling counted until the user says otherwise
  CheckBoxMomCurv1->OnClick = [this] { CheckBoxMomCurv1Click(*CheckBoxMomCurv1); };
  crea_aviso_abolladura(*this, *CheckBoxMomCurv1, true);
  ui::ToolBar* barra_mc = crea_barra_titulada(*this, "ToolBarMC1", mc, 8, 60);
  // Beside the box, not across the top of the page over the edit and the box.
  barra_mc->Align = ui::Alineacion::alNone;
  barra_mc->Left = 510;
  ui::ToolButton* dibuja = nullptr;
  crea_botones_barra(*this, *barra_mc, {{&dibuja, "ToolButton6", "", 40}});
  dibuja->OnClick = [this] { DiagramaM1r1Click(); };
  auto* puntos = crea_componente<ui::DataSet>("ClientDataSet2");
  for (const char* campo : kCamposMomentoCurvatura) {
    if (std::string_view(campo) == "Punto" || std::string_view(campo) == "Clase")
      puntos->FieldDefs.Add(campo, ui::TipoCampo::ftInteger, admite_columna_entera(campo));
    else
      puntos->FieldDefs.Add(campo, ui::TipoCampo::ftString, 20);
  }
  puntos->CreateDataSet();
  auto* rejilla_mc = crea<ui::DBGrid>("DBGrid2", mc, Chart1->Left + Chart1->Width + 5, Chart1->Top,
                                      std::max(mc->Width - Chart1->Width - 5, 200), Chart1->Height);
  rejilla_mc->EnlazaConjunto(puntos);
  rejilla_mc->Visible = false;
  for (int i = Chart1->SeriesCount(); i < kSeriesMomentoCurvatura; ++i)
    Chart1->AddSeries(ui::TipoSerie::Linea, "Series" + std::to_string(i + 1));

  // Menus.
  ELS1->OnClick = [this] { ELS1Click(); };
  AnlisisTensional1->OnClick = [this] { AnlisisTensional1Click(); };
  DiagramaM1r1->OnClick = [this] { DiagramaM1r1Click(); };
  Curvu1->OnClick = [this] { Curvu1Click(); };
}

// ------------------------------------------------------------------------------------------------
// The stress analysis

void TGOLTF1::ELS1Click() { MuestraPagina(*TabSheetELS1); }

void TGOLTF1::ToolButtonELS2Click() {
  if (SeccionPrincipal == nullptr) return;
  TSeccion& s = *SeccionPrincipal;

  // 0. The forces typed in the result row, before the section or its file is touched.
  std::optional<double> N_tecleado, M_tecleado;
  if (FrameTensionesELS != nullptr) {
    N_tecleado = fuerza_tecleada(*FrameTensionesELS->DBGridELU4, "My [kNm]");
    M_tecleado = fuerza_tecleada(*FrameTensionesELS->DBGridELU4, "Mz [kNm]");
  }

  // 1. The box decides the thin plates for this run: unticked compact, ticked slender (the
  // section's own marks go back afterwards).
  const AbolladuraDeEjecucion ejecucion(*this);
  AplicaAbolladuraSeccion(*CheckBoxELS1, false);

  // 2. The frame, its titles, the buckling choices of its table, the auxiliary section file; its
  // layout and its page in front (steps 3 and 4).
  TFrameELU1& marco = AbrePaginaTensiones(s);
  aplica_posible_abolladura_tabla(s, *marco.ClientDataSetELU3);
  escribe_seccion_clase(s);
  muestra_aviso_abolladura(*this, *CheckBoxELS1, s);

  // 5. N and M from the result row; empty cells take their defaults.
  ui::DataSet& r = *marco.ClientDataSetELU4;
  r.First();
  if (r.Eof()) {
    r.Append();
    r.Post();
    r.First();
  }
  completa_celda(r, "My [kNm]", kAxilDefecto);
  completa_celda(r, "Mz [kNm]", kMomentoDefecto);
  const double N = N_tecleado.value_or(kAxilDefecto);
  const double M = M_tecleado.value_or(kMomentoDefecto);

  // 6. Class: rigid-plastic laws first, elastic-plastic ones for a class-3 section.
  TEnteros clases;
  const int clase = s.ClasificaPlastico(1, clases, 0.0, N, M, false, kSinPlano, kSinPlano);
  if (clase == 3) s.ClasificaElastico(1, clases, 0.0, N, M, false, kSinPlano, kSinPlano);

  // 7. The strain limits of the class on the section as its file gives it.
  lee_limites_deformacion(CarpetaPrograma, CodigoEAE != 0);
  relee_seccion_clase(s);
  int parte_pesima = 0;
  s.AplicaLimitesClase(clases, parte_pesima);

  // 8. The plane that carries N and M.
  double kappa = 0.0, x = 0.0;
  bool ok = false;
  s.CalculaCurvatura(kappa, x, N, M, 0.0, ok);
  marco.Curvatura = kappa;
  marco.EjeNeutro = x;
  if (!ok) {
    ui::servicios().dialogo_mensaje(texto_idioma(kTextoSinPlano), ui::TipoMensaje::mtError,
                                    ui::mbOK);
    return;
  }

  // 9. Result row.
  double ymin = 0.0, ymax = 0.0, zmin = 0.0, zmax = 0.0;
  s.CalculaLimites(ymin, ymax, zmin, zmax);
  escribe_resultado_resistencia(r, false, M, kappa, x - zmin, N, M, 0.0, 0.0, 0.0);

  // 10. Effective widths of the active parts.
  for (int n = 1; n <= s.datos.num_partes; ++n) {
    parte& p = s.datos.partes[n];
    if (p.inactiva) continue;
    double pymin = 0.0, pymax = 0.0, pzmin = 0.0, pzmax = 0.0;
    s.CalculaLimitesParte(n, pymin, pymax, pzmin, pzmax);
    double e1 = 0.0, e2 = 0.0, e3 = 0.0;
    if (p.es_chapa) calcula_parte_eficaz(s.materiales.leyes, p, kappa, x, 0.0, e1, e2, e3);
    escribe_anchos_eficaces_parte(s, n, *marco.ClientDataSetELU3, pzmin, pzmax, e1, e2, e3);
  }

  // 11. The effective section on file and in the first picture; then the section back.
  escribe_seccion_eficaz(s);
  dibuja_seccion_ejes_propios(s, *marco.ImageELUN1, 0, true, false, 0.2);
  relee_seccion_clase(s);

  // 12. Strains and stresses of the parts with their classes; axes and strain plane.
  escribe_tensiones_partes_clases(clases, *marco.ClientDataSetELU2, s, x, kappa);
  dibuja_seccion_ejes_propios(s, *marco.ImageELUN2, 0, true, false, 0.2);
  DibujaPlanoDeformacion(s, *marco.ImageELUN3, x, kappa, 0.0);
}

void TGOLTF1::ToolButtonELS1Click() { ToolButtonELS2Click(); }
TFrameELU1& TGOLTF1::AbrePaginaTensiones(TSeccion& s) {
  if (FrameTensionesELS == nullptr) {
    FrameTensionesELS = crea<TFrameELU1>("FrameTensionesELS", Tensiones1, 0, 0, Tensiones1->Width,
                                         Tensiones1->Height - 60);
    FrameTensionesELS->Align = ui::Alineacion::alClient;
  } else if (FrameTensionesELS->Parent() != Tensiones1) {
    FrameTensionesELS->SetParent(Tensiones1);
  }
  TFrameELU1& marco = *FrameTensionesELS;
  marco.ActualizaTitulosDBGrids();

  // 3. Layout; the curvature and depth columns in bold.
  DisponeMarcoELU(marco, {"My,Rd(+) [kNm]", "N [kN]", "M [kNm]"}, {}, {}, {});
  for (int c : {1, 2})
    if (c < marco.DBGridELU4->Columns.Count()) {
      marco.DBGridELU4->Columns[c].Title.Font.Bold = true;
      marco.DBGridELU4->Columns[c].Font.Bold = true;
    }

  // 4. The frame's page in front, the section drawn, "Flexión y-y (+)".
  Tensiones1->TabVisible = true;
  PageControl1->SetActivePageIndex(IndicePagina::TabSheetELS1);
  PageControlELS1->SetActivePageIndex(kPaginaTensionesELS);
  dibuja_seccion_ejes_propios(s, *marco.ImageELUN1, 0, true, false, 0.2);
  if (RadioGroupELU1 != nullptr) RadioGroupELU1->ItemIndex = kItemFlexionYPositiva;
  return marco;
}

void TGOLTF1::AnlisisTensional1Click() {
  if (SeccionPrincipal == nullptr) return;
  // With a moment typed in the result row the entry runs the analysis, as "Sigma" does. Before
  // one is typed it opens the page for N and M to be typed: the defaults of an empty row are for
  // "Sigma" pressed on it, not a run that the entry starts on its own.
  if (FrameTensionesELS != nullptr) {
    ui::DataSet& fila = *FrameTensionesELS->ClientDataSetELU4;
    fila.CheckBrowseMode();
    fila.First();
    if (!fila.Eof() && !fila.FieldByName("Mz [kNm]").IsNull()) {
      ToolButtonELS2Click();
      return;
    }
  }
  // The row the forces are typed into.
  ui::DataSet& fila = *AbrePaginaTensiones(*SeccionPrincipal).ClientDataSetELU4;
  fila.CheckBrowseMode();
  fila.First();
  if (fila.Eof()) {
    fila.Append();
    fila.Post();
    fila.First();
  }
}
void TGOLTF1::ToolButtonELS3Click() {}

void TGOLTF1::ImageELS1MouseMove(int x, int y) {
  if (SeccionPrincipal == nullptr) return;
  auto* imagen = control<ui::Image>(*this, "ImageELS1");
  auto* cota = control<ui::LabeledEdit>(*this, "LabeledEditELS3");
  auto* deformacion = control<ui::LabeledEdit>(*this, "LabeledEditELS4");
  auto* tension = control<ui::LabeledEdit>(*this, "LabeledEditELS5");
  if (imagen == nullptr || cota == nullptr || deformacion == nullptr || tension == nullptr) return;
  // The page keeps no strain plane: curvature and neutral axis 0.
  muestra_tensiones_seccion_en_punto(*imagen, x, y, *cota, *deformacion, *tension,
                                     *SeccionPrincipal, 0.0, 0.0);
}

// ------------------------------------------------------------------------------------------------
// The moment-curvature diagram

void TGOLTF1::DiagramaM1r1Click() {
  auto* edit = control<ui::LabeledEdit>(*this, "LabeledEdit1");
  auto* rejilla = control<ui::DBGrid>(*this, "DBGrid2");
  auto* puntos = componente<ui::DataSet>(*this, "ClientDataSet2");
  if (edit == nullptr || rejilla == nullptr || puntos == nullptr) return;
  if (SeccionPrincipal == nullptr) return;
  TSeccion& s = *SeccionPrincipal;

  // The forces, every one read before anything is drawn: each piece between ";" the whole text a
  // number (ui/campos_numericos.hpp), within what the section carries.
  const std::string nombre = ui::nombre_campo(edit->EditLabel.Caption);
  int n = 0;
  TCampos campos;
  separa_campos(edit->Text, ';', n, campos);
  if (recorta(edit->Text).empty())
    ui::rechaza_campo(
        *edit, nombre,
        ui::mensaje_rechazo(nombre, "", "admite uno o más axiles separados por \";\""));
  std::vector<double> axiles;
  for (int i = 1; i <= n; ++i)
    axiles.push_back(ui::lee_texto_campo(campos[i], nombre, ui::Admite::cualquiera(), edit));

  const AbolladuraDeEjecucion ejecucion(*this);
  AplicaAbolladuraSeccion(*CheckBoxMomCurv1, true);
  muestra_aviso_abolladura(*this, *CheckBoxMomCurv1, s);
  lee_limites_deformacion(CarpetaPrograma, CodigoEAE != 0);
  for (int i = 1; i <= n; ++i)
    if (!s.AxilDentroDeLimites(axiles[static_cast<std::size_t>(i - 1)]))
      ui::rechaza_campo(*edit, nombre,
                        ui::mensaje_rechazo(nombre, recorta(campos[i]),
                                            "admite un axil entre los de agotamiento de la "
                                            "sección en compresión y en tracción"));

  TabSheet4->TabVisible = true;
  PageControl1->SetActivePageIndex(IndicePagina::TabSheet4);
  Chart1->Visible = true;
  rejilla->Visible = true;
  for (int i = 0; i < rejilla->Columns.Count(); ++i) {
    rejilla->Columns[i].Title.Alignment = ui::AlineacionTexto::taCenter;
    rejilla->Columns[i].Width = kAnchoColumnaMC;
  }

  // The diagram routine shows only the series it draws; every force drawn stays shown.
  std::vector<int> dibujadas;
  for (int i = 1; i <= static_cast<int>(axiles.size()); ++i) {
    const double N = axiles[static_cast<std::size_t>(i - 1)];
    const int serie = std::min(i, kSeriesMomentoCurvatura) - 1;
    double m_max = 0, k_max = 0, x_max = 0, m_min = 0, k_min = 0, x_min = 0;
    s.DiagramaMomentoCurvaturaTexto(PuntosDiagramaMCurvatura, m_max, N, k_max, x_max, m_min, k_min,
                                    x_min, Chart1, 'F', true, texto_idioma(kTextoTituloDiagrama),
                                    texto_idioma(kTextoEjeCurvatura),
                                    texto_idioma(kTextoEjeMomento), serie);
    s.LlenaDatasetMomentoCurvatura(*puntos);
    dibujadas.push_back(serie);
  }
  for (int serie : dibujadas) Chart1->Series(serie)->Active = true;
  // The page in front again (a message shown above may have moved the focus).
  PageControl1->SetActivePageIndex(IndicePagina::TabSheet4);
}

void TGOLTF1::ToolButton6Click() { DiagramaM1r1Click(); }

// ------------------------------------------------------------------------------------------------
// The section tool windows

void TGOLTF1::ToolButton65Click() { muestra_trasladar_rotar(); }
void TGOLTF1::Curvu1Click() { muestra_depuracion(); }

}  // namespace app
