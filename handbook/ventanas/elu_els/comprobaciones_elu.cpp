// The ULS page: its tool bar, the result tabs with their tool bars and buckling boxes, and the
// handlers of the resistance checks of the active section.
//
// Every check follows the same preparation: the rolled profile switched to its shear-area
// variant, the tab's buckling box applied for the run, the result frame created (first use) or
// re-parented, the effective-width table's buckling choices applied to the parts and the
// section's working copy written, the notice of what the run leaves out of local buckling shown
// beside the box, the frame laid out, the section classified. Then the check asks the section
// engine for its resistance, its strain plane and the effective section ("SecEficaz", written in
// the project's auxiliary section folder), fills the three tables of its frame and draws its three
// pictures; when it ends the section's own buckling marks go back, with its class.
//
// Signs: the engine's compression is negative, in strains and forces; z grows downwards; a
// strain plane is (neutral-axis ordinate m, curvature 1/m), strain = (z - neutral axis) *
// curvature. The limit strains of DeterminaDeformacionesMaxTraccComp keep those signs: eps_t > 0,
// eps_c < 0.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "ventanas_comunes/ayudas_controles.hpp"
#include "ventanas_comunes/dibujo_imagen.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "estado_prontuario/tablas_normas.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/elu_els/frame_cortante.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/elu_els/resultados_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "handbook/ventanas/secciones/secciones_golt.hpp"
#include "handbook/ventanas/textos_idioma.hpp"
#include "section/chapas.hpp"
#include "section/clasificacion.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/estados_ultimos.hpp"
#include "section/limites_clase.hpp"
#include "section/plano_deformacion.hpp"
#include "section/seccion.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/lienzo.hpp"

namespace app {

namespace {

constexpr double kPi = std::numbers::pi;
// Interface text shown once the buckling choices are saved.
constexpr int kTextoCompacidadGuardada = 85;
// The curvature of the "uniform" strain planes of the axial checks, NRd (+) and NRd (-) (1/m):
// small enough for the strain to be the same over any section, not 0 so that the plane keeps a
// neutral axis.
constexpr double kCurvaturaPlanoAxil = 1e-9;
// Fit of the section in its pictures.
constexpr double kMargenDibujo = 0.2;
constexpr const char* kTextoAbolladura = "Considerar abolladura de chapas delgadas";
constexpr const char* kTituloCortante = "[TFrameELU3.DBGrid1]";
constexpr const char* kTituloDatosGenerales = "[DBGridELU01]";


// Largest tensile strain of the law of part n (no limit for a law without a tension branch).
double deformacion_maxima_ley(const TSeccion& s, int n) {
  const ecuacion_constitutiva& ley = s.materiales.leyes[s.datos.partes[n].ley];
  return ley.num_puntos_traccion > 0 ? ley.deformaciones_traccion[ley.num_puntos_traccion - 1]
                                     : 1e30;
}

double canto_seccion(const TSeccion& s, double& zmin) {
  double ymin = 0, ymax = 0, zmax = 0;
  s.CalculaLimites(ymin, ymax, zmin, zmax);
  return zmax - zmin;
}

// The plane of (almost) uniform strain `eps` over the section.
double eje_plano_uniforme(const TSeccion& s, double eps) {
  double zmin = 0;
  const double canto = canto_seccion(s, zmin);
  return -(eps / kCurvaturaPlanoAxil + canto);
}

// The uniform tension plane, up to `limite`, that carries the largest force: the candidates are
// the limit and every tensile strain point, below it, of the laws of the active parts.
double eje_plano_traccion(const TSeccion& s, double limite) {
  std::vector<double> deformaciones = {limite};
  for (int n = 1; n <= s.datos.num_partes; ++n) {
    const parte& p = s.datos.partes[n];
    if (p.inactiva) continue;
    const ecuacion_constitutiva& ley = s.materiales.leyes[p.ley];
    for (int k = 0; k < ley.num_puntos_traccion; ++k) {
      const double d = ley.deformaciones_traccion[k];
      if (d > 0.0 && d < limite) deformaciones.push_back(d);
    }
  }
  std::sort(deformaciones.begin(), deformaciones.end());
  double mejor_eje = eje_plano_uniforme(s, limite);
  double mejor = -1e300;
  for (const double d : deformaciones) {
    const double eje = eje_plano_uniforme(s, d);
    const double n =
        calcula_axil_plano_deformacion(s.datos, s.materiales.leyes, kCurvaturaPlanoAxil, eje, 0.0);
    // Ties within the rounding of a sum of part forces go to the larger strain.
    if (n >= mejor - 1e-9 * std::max(1.0, std::fabs(mejor))) {
      mejor = std::max(mejor, n);
      mejor_eje = eje;
    }
  }
  return mejor_eje;
}

// Moment of a plane's stresses about the axis other than the one of bending.
double momento_otro_eje(const TSeccion& s, double curvatura, double eje) {
  return calcula_momento_transversal_plano_deformacion(s.datos, s.materiales.leyes, curvatura,
                                                       eje, 0.0);
}

void dibuja_seccion_girada(TSeccion& s, ui::Image& imagen, double angulo = 0.0) {
  dibuja_seccion_ejes_propios(s, imagen, 0, true, false, kMargenDibujo, angulo);
}

// Effective widths of the plate parts for the plane, one row a part; with `posicion` the table's
// buckling choice is applied to each part first and every part that is not inactive gets its
// row, else only the plate parts do. Leaves the effective outlines in the section.
void escribe_anchos_eficaces(TSeccion& s, ui::DataSet& anchos, double curvatura, double eje,
                             bool posicion) {
  for (int n = 1; n <= s.datos.num_partes; ++n) {
    parte& p = s.datos.partes[n];
    if (p.inactiva) continue;
    if (posicion) aplica_posible_abolladura_parte(s, n, anchos);
    if (!posicion && !p.es_chapa) continue;
    double e1 = 0, e2 = 0, e3 = 0;
    if (p.es_chapa) calcula_parte_eficaz(s.materiales.leyes, p, curvatura, eje, 0.0, e1, e2, e3);
    double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    s.CalculaLimitesParte(n, ymin, ymax, zmin, zmax);
    escribe_anchos_eficaces_parte(s, n, anchos, zmin, zmax, e1, e2, e3);
  }
}

// What the bending checks do not share.
struct Flexion {
  TFrameELU1* TGOLTF1::*marco;
  ui::TabSheet* TGOLTF1::*hoja;
  ui::CheckBox* TGOLTF1::*casilla;
  const char* nombre;
  int indice;  // in PageControlELU1
  int item;    // of RadioGroupELU1
  int signo;
  double giro;  // rad: 0 about y, -pi/2 about z
  std::array<std::string, 3> titulos;
};

const Flexion kFlexiones[] = {
    {&TGOLTF1::FrameMyPos, &TGOLTF1::TabSheetELU4, &TGOLTF1::CheckBoxMyuPos1, "FrameMyPos", 3, 1,
     1, 0.0, {"My,Rd(+) [kNm]", "N [kN]", "Mz [kNm]"}},
    {&TGOLTF1::FrameMyNeg, &TGOLTF1::TabSheetELU5, &TGOLTF1::CheckBoxMyuNeg1, "FrameMyNeg", 4, 2,
     -1, 0.0, {"My,Rd(-) [kNm]", "N [kN]", "Mz [kNm]"}},
    {&TGOLTF1::FrameMzPos, &TGOLTF1::TabSheetELU6, &TGOLTF1::CheckBoxMzuPos1, "FrameMzPos", 5, 3,
     1, -kPi / 2, {"Mz,Rd(+) [kNm]", "N [kN]", "My [kNm]"}},
    {&TGOLTF1::FrameMzNeg, &TGOLTF1::TabSheetELU7, &TGOLTF1::CheckBoxMzuNeg1, "FrameMzNeg", 6, 4,
     -1, -kPi / 2, {"Mz,Rd(-) [kNm]", "N [kN]", "My [kNm]"}},
};

// Columns of the one-row result: the buckling columns l0, alpha, ksi.
const std::set<int> kColumnasPandeo = {5, 6, 7};
const std::set<int> kColumnasResultado = {0, 1, 2, 3, 4};

// A rolled profile switched to its shear-area variant recomputes the general data, once their
// frame is there.
void enlaza_calculo_general() {
  calculo_general_elu() = [] {
    if (FrameDatosGenerales != nullptr) FrameDatosGenerales->ToolButton2Click();
  };
}

// Options of the shared preparation of a check.
struct Preparacion {
  ui::CheckBox* casilla = nullptr;  // the tab's buckling box (none for NRd (+))
  bool aplica_tabla = true;         // the effective-width table's choices go to the parts
  bool al_frente = true;            // the tab is brought to the front
  int indice = 0;
  int item = 0;
  std::array<std::string, 3> titulos;
  std::set<int> ocultas, visibles;
};

// The frame of a check on its tab: created on first use, re-parented and filling the tab.
template <class Marco>
Marco& marco_en_hoja(TGOLTF1& v, Marco*& marco, ui::TabSheet& hoja, const std::string& nombre) {
  if (marco == nullptr) marco = v.crea<Marco>(nombre, &hoja, 0, 0, hoja.Width, hoja.Height);
  marco->SetParent(&hoja);
  marco->Align = ui::Alineacion::alClient;
  return *marco;
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// The page's controls

void TGOLTF1::DisenaComprobacionesELU() {
  // Each result tab keeps a tool bar at its bottom for its check and its report buttons.
  const std::pair<ui::ToolBar**, ui::TabSheet*> barras[] = {
      {&ToolBarELU2, TabSheetELU2}, {&ToolBarELU3, TabSheetELU3}, {&ToolBarELU4, TabSheetELU4},
      {&ToolBarELU5, TabSheetELU5}, {&ToolBarELU6, TabSheetELU6}, {&ToolBarELU7, TabSheetELU7},
      {&ToolBarELU8, TabSheetELU8}, {&ToolBarELU10, TabSheetELU10}};
  for (const auto& [barra, hoja] : barras) {
    *barra = crea_barra_titulada(*this, "ToolBar" + hoja->Name.substr(std::string("TabSheet").size()),
                                 hoja, hoja->Height - ALTO_BARRA, hoja->Width);
    (*barra)->Align = ui::Alineacion::alBottom;
  }

  // The page's tool bar, above the inner pages.
  ELUToolBar = crea_barra_titulada(*this, "ELUToolBar", ELU_1, 0, ELU_1->Width);
  ELUToolBar->Align = ui::Alineacion::alTop;
  crea_botones_barra(*this, *ELUToolBar,
                     {{&Nu1, "Nu1", "NRd (+)", 60},
                      {&ToolButton73, "ToolButton73", "NRd (-)", 60},
                      {&ToolButtonELU4MuPos, "ToolButtonELU4MuPos", "My,Rd (+)", 70},
                      {&ToolButtonELU5MuNeg, "ToolButtonELU5MuNeg", "My,Rd(-)", 70},
                      {&ToolButtonELU6MzPos, "ToolButtonELU6MzPos", "Mz,Rd (+)", 70},
                      {&ToolButtonELU7MzNeg, "ToolButtonELU7MzNeg", "Mz,Rd (-)", 70},
                      {&ToolButton79, "ToolButton79", "(N+My),Rd", 75},
                      {&ToolButton77, "ToolButton77", "Vz,Rd", 60}});
  if (PageControlELU1->Align != ui::Alineacion::alClient && PageControlELU1->Top < ALTO_BARRA)
    PageControlELU1->SetBounds(PageControlELU1->Left, ALTO_BARRA, PageControlELU1->Width,
                               std::max(PageControlELU1->Height - ALTO_BARRA, 0));
  Nu1->OnClick = [this] { ToolButton82Click(); };
  ToolButton73->OnClick = [this] { ToolButton73Click(); };
  ToolButtonELU4MuPos->OnClick = [this] { ToolButtonELU4MuPosClick(); };
  ToolButtonELU5MuNeg->OnClick = [this] { ToolButtonELU5MuNegClick(); };
  ToolButtonELU6MzPos->OnClick = [this] { ToolButtonELU6MzPosClick(); };
  ToolButtonELU7MzNeg->OnClick = [this] { ToolButtonELU7MzNegClick(); };
  ToolButton79->OnClick = [this] { ToolButton79Click(); };
  ToolButton77->OnClick = [this] { ToolButton77Click(); };

  // The run button of each result tab, then its buckling box.
  const struct {
    ui::ToolBar* barra;
    ui::ToolButton** boton;
    const char* nombre;
    const char* titulo;
    void (TGOLTF1::*accion)();
  } ejecuciones[] = {
      {ToolBarELU2, &ToolButton82, "ToolButton82", "NRd (+)", &TGOLTF1::ToolButton82Click},
      {ToolBarELU3, &ToolButtonNuComp1, "ToolButtonNuComp1", "NRd (-)",
       &TGOLTF1::ToolButton73Click},
      {ToolBarELU4, &ToolButton74, "ToolButton74", "My,Rd (+)",
       &TGOLTF1::ToolButtonELU4MuPosClick},
      {ToolBarELU5, &ToolButton90, "ToolButton90", "My,Rd(-)", &TGOLTF1::ToolButtonELU5MuNegClick},
      {ToolBarELU6, &ToolButton92, "ToolButton92", "Mz,Rd (+)",
       &TGOLTF1::ToolButtonELU6MzPosClick},
      {ToolBarELU7, &ToolButton95, "ToolButton95", "Mz,Rd (-)",
       &TGOLTF1::ToolButtonELU7MzNegClick}};
  for (const auto& e : ejecuciones) {
    crea_botones_barra(*this, *e.barra, {{e.boton, e.nombre, e.titulo, 75}});
    const auto accion = e.accion;
    (*e.boton)->OnClick = [this, accion] { (this->*accion)(); };
  }

  constexpr int kIzquierdaCasilla = 160, kAnchoCasilla = 260, kAltoCasilla = 17;
  const struct {
    ui::ToolBar* barra;
    ui::CheckBox** casilla;
    const char* nombre;
    TFrameELU1* TGOLTF1::*marco;
    void (TGOLTF1::*clic)(const ui::CheckBox&, ui::DataSet&);
  } casillas[] = {
      {ToolBarELU3, &CheckBoxNNeg1, "CheckBoxNNeg1", &TGOLTF1::FrameNRdCompresion,
       &TGOLTF1::CheckBoxNNeg1Click},
      {ToolBarELU4, &CheckBoxMyuPos1, "CheckBoxMyuPos1", &TGOLTF1::FrameMyPos,
       &TGOLTF1::CheckBoxMyuPos1Click},
      {ToolBarELU5, &CheckBoxMyuNeg1, "CheckBoxMyuNeg1", &TGOLTF1::FrameMyNeg,
       &TGOLTF1::CheckBoxMyuNeg1Click},
      {ToolBarELU6, &CheckBoxMzuPos1, "CheckBoxMzuPos1", &TGOLTF1::FrameMzPos,
       &TGOLTF1::CheckBoxMzuPos1Click},
      {ToolBarELU7, &CheckBoxMzuNeg1, "CheckBoxMzuNeg1", &TGOLTF1::FrameMzNeg,
       &TGOLTF1::CheckBoxMzuNeg1Click}};
  for (const auto& c : casillas) {
    ui::CheckBox* casilla =
        crea_con_titulo<ui::CheckBox>(*this, c.nombre, c.barra, kIzquierdaCasilla, 6,
                                      kAnchoCasilla, kAltoCasilla, kTextoAbolladura);
    // Local buckling is considered unless the user leaves it out, as on the SLS page.
    casilla->Checked = true;
    crea_aviso_abolladura(*this, *casilla);
    *c.casilla = casilla;
    const auto marco = c.marco;
    const auto clic = c.clic;
    // The box acts on the parts table of the tab's frame once the check has run.
    casilla->OnClick = [this, casilla, marco, clic] {
      if (TFrameELU1* f = this->*marco; f != nullptr)
        (this->*clic)(*casilla, *f->ClientDataSetELU3);
    };
  }

  // The class page: a tool bar at its bottom and the pointer's coordinates under the picture.
  ui::ToolBar* barra_clase =
      crea_barra_titulada(*this, "ToolBarELU1", ELUTabSheet1,
                          ELUTabSheet1->Height - ALTO_BARRA, ELUTabSheet1->Width);
  barra_clase->Align = ui::Alineacion::alBottom;
  crea_botones_barra(*this, *barra_clase,
                     {{&ToolButton81, "ToolButton81", "", 30}, {&ToolButton83, "ToolButton83", "", 30}});
  ToolButton81->OnClick = [this] { ToolButton81Click(); };
  ToolButton83->OnClick = [this] { ToolButton83Click(); };
  if (DBGridELU1 != nullptr && DBGridELU1->Top + DBGridELU1->Height > barra_clase->Top)
    DBGridELU1->Height = std::max(barra_clase->Top - DBGridELU1->Top, 40);
  constexpr int kIzquierdaEdits = 8, kArribaEdits = 180, kAnchoEdit = 90, kPasoEdits = 45;
  LabeledEditELU1 = crea_edit_etiquetado(*this, "LabeledEditELU1", kIzquierdaEdits, kArribaEdits,
                                         kAnchoEdit, "Y [mm]", "", ELUTabSheet1);
  LabeledEditELU2 = crea_edit_etiquetado(*this, "LabeledEditELU2", kIzquierdaEdits,
                                         kArribaEdits + kPasoEdits, kAnchoEdit, "Z [mm]", "",
                                         ELUTabSheet1);
  if (ImageELU1 != nullptr)
    ImageELU1->OnMouseMove = [this](ui::EstadoTeclas, int x, int y) { ImageELU1MouseMove(x, y); };
  ELUTabSheet1->OnResize = [this] { ELUTabSheet1Resize(); };

  enlaza_calculo_general();

  // The "ELU" menu.
  ELU1->OnClick = [this] { ELU1Click(); };
  DatosGen1->OnClick = [this] {
    ELU1Click();
    TabSheetELU0->TabVisible = true;
    PageControlELU1->SetActivePageIndex(TabSheetELU0->PageIndex());
    FrameDatosGenerales->FormateaRejillas();
    FrameDatosGenerales->ToolButton2Click();
    MarcaPestanasPagina(CodigoMarcas::PageControlELU1);
    if (ui::TabSheet* activa = PageControlELU1->ActivePage())
      activa->ImageIndex = IMAGEN_PESTANA_MARCADA;
  };
  // "Tracción" opens the compression check, as it always has.
  Traccion1->OnClick = [this] { ToolButton73Click(); };
  Compresin1->OnClick = [this] { ToolButton73Click(); };
  FlexinSimple1->OnClick = [this] { ToolButtonELU4MuPosClick(); };
  FlexinSimple2->OnClick = [this] { ToolButtonELU5MuNegClick(); };
  FlexinSimpleMz1->OnClick = [this] { ToolButtonELU6MzPosClick(); };
  FlexinSimpleMz2->OnClick = [this] { ToolButtonELU7MzNegClick(); };
  Cortante1->OnClick = [this] { ToolButton77Click(); };
  // The skew-bending interaction page is not there yet: its entry says so.
  FlexinCompuestaEsviada1->OnClick = [] {
    muestra_mensaje("La página de flexión compuesta esviada (My-Mz)|N no está disponible todavía.");
  };
}

// ------------------------------------------------------------------------------------------------
// Opening the page

void TGOLTF1::ELU1Click() {
  MarcaPestanasPagina(CodigoMarcas::PageControlELU1);
  if (SeccionPrincipal != nullptr && !SeccionPrincipal->nombre_archivo.empty())
    relee_seccion_clase(*SeccionPrincipal);
  ELU_1->TabVisible = true;
  PageControl1->SetActivePageIndex(IndicePagina::ELU_1);

  // The general data, once; the frame is this window's, so a frame left by another window is
  // not taken for it.
  if (FrameDatosGenerales == nullptr || FindControl("FrameELU_01") != FrameDatosGenerales) {
    FrameDatosGenerales = nullptr;
    TFrameELU_0* f = &marco_en_hoja(*this, FrameDatosGenerales, *TabSheetELU0, "FrameELU_01");
    lee_tabla_a_dbgrid(ArchivoTextos, kTituloDatosGenerales, *f->DBGridELU01);
    f->FormateaRejillas();
    f->ToolButton2Click();
    ui::DataSet& datos = *f->ClientDataSetELU0;
    const std::pair<int, const char*> filas[] = {
        {104, "10.00"}, {105, "1.00"}, {107, "b"}, {109, "1.00"}, {110, "c"}};
    for (const auto& [texto, valor] : filas) {
      datos.Append();
      datos.FieldByName("Descrip").SetAsString(texto_idioma(texto));
      datos.FieldByName("Valor").SetAsString(adapta_separador_decimal(valor));
      datos.Post();
    }
    datos.First();
    if (f->DBGridELU01->Columns.Count() > 1) {
      ui::Cadenas& curvas = f->DBGridELU01->Columns[1].PickList;
      curvas.Clear();
      for (const char* c : {"a0", "a", "b", "c", "d"}) curvas.Add(c);
    }
  }
  enlaza_calculo_general();
  lee_coeficientes_parciales(CarpetaPrograma);
  MarcaPestanasPagina(CodigoMarcas::PageControl1);
  if (ui::TabSheet* activa = PageControl1->ActivePage()) activa->ImageIndex = IMAGEN_PESTANA_MARCADA;
}

// ------------------------------------------------------------------------------------------------
// Preparation shared by the checks

namespace {

// Steps common to the resistance checks; false without an active section.
bool prepara_comprobacion(TGOLTF1& v, TFrameELU1*& marco, ui::TabSheet& hoja,
                          const std::string& nombre, const Preparacion& o) {
  if (SeccionPrincipal == nullptr) return false;
  TSeccion& s = *SeccionPrincipal;
  v.DividePerfilesMetalicos();
  if (o.casilla != nullptr) v.AplicaAbolladuraSeccion(*o.casilla, false);

  TFrameELU1& m = marco_en_hoja(v, marco, hoja, nombre);
  m.ActualizaTitulosDBGrids();
  if (o.aplica_tabla) aplica_posible_abolladura_tabla(s, *m.ClientDataSetELU3);
  escribe_seccion_clase(s);
  if (!o.aplica_tabla) relee_seccion_clase(s);
  // What this run leaves out of local buckling, beside its box.
  if (o.casilla != nullptr) muestra_aviso_abolladura(v, *o.casilla, s);

  v.DisponeMarcoELU(m, o.titulos, kColumnasResultado, o.ocultas, o.visibles);

  hoja.TabVisible = true;
  v.ELU_1->TabVisible = true;
  if (o.al_frente) {
    v.PageControl1->SetActivePageIndex(TGOLTF1::IndicePagina::ELU_1);
    v.PageControlELU1->SetActivePageIndex(o.indice);
  }
  dibuja_seccion_girada(s, *m.ImageELUN1);
  v.RadioGroupELU1->ItemIndex = o.item;

  clasifica_sin_mostrar(v);
  lee_limites_deformacion(CarpetaPrograma, CodigoEAE != 0);
  return true;
}

// The strain table and the two plane pictures of a frame.
void muestra_plano(TGOLTF1& v, TFrameELU1& m, TSeccion& s, double eje, double curvatura,
                   double angulo) {
  escribe_tensiones_partes(*v.ClientDataSetELU1, *m.ClientDataSetELU2, s, eje, curvatura, false);
  dibuja_seccion_girada(s, *m.ImageELUN2);
  DibujaPlanoDeformacion(s, *m.ImageELUN3, eje, curvatura, angulo);
  m.Curvatura = curvatura;
  m.EjeNeutro = eje;
}

}  // namespace

void TGOLTF1::DeterminaDeformacionesMaxTraccComp(double& eps_t, double& eps_c) {
  eps_t = eps_c = 0.0;
  if (SeccionPrincipal == nullptr) return;
  TSeccion& s = *SeccionPrincipal;
  clasifica_sin_mostrar(*this);
  lee_limites_deformacion(CarpetaPrograma, CodigoEAE != 0);

  int pesima = 0;
  const int clase = s.AplicaLimitesClaseDataset(*ClientDataSetELU1, pesima);
  if (clase >= 1 && clase <= 4 && pesima >= 1 && pesima <= s.datos.num_partes) {
    double limite_compresion = 0.0;
    const ecuacion_constitutiva& ley = s.materiales.leyes[s.datos.partes[pesima].ley];
    calcula_deformaciones_limite_clase(clase, deformacion_elastica_ley(ley),
                                       deformacion_maxima_ley(s, pesima), limite_compresion,
                                       eps_t);
    eps_c = -limite_compresion;
  } else {
    eps_t = s.DeformacionLimiteTraccion();
    eps_c = CodigoEspanol != 0 ? -0.01 : s.DeformacionLimiteCompresion();
  }
}

// ------------------------------------------------------------------------------------------------
// Axial resistances

void TGOLTF1::ToolButton73Click() {
  Preparacion o;
  o.casilla = CheckBoxNNeg1;
  o.al_frente = MostrarPaginaELU;
  o.indice = 2;
  o.item = 0;
  o.titulos = {"NRd(-) [kN]", "My [kNm]", "Mz[kNm]"};
  o.visibles = kColumnasPandeo;
  if (SeccionPrincipal == nullptr) return;
  // The buckling data as typed, before the section's file is written.
  double a = 0, Ly = 0, Lz = 0, alpha_y = 0, alpha_z = 0;
  LeeDatosGeneralesELU(a, Ly, Lz, alpha_y, alpha_z);
  // The box's marks for this run only: the section's own go back afterwards, with its class.
  const AbolladuraDeEjecucion ejecucion(*this);
  if (!prepara_comprobacion(*this, FrameNRdCompresion, *TabSheetELU3, "FrameNRdCompresion", o))
    return;
  TSeccion& s = *SeccionPrincipal;
  TFrameELU1& m = *FrameNRdCompresion;

  double eps_t = 0, eps_c = 0;
  DeterminaDeformacionesMaxTraccComp(eps_t, eps_c);
  const double n_pl = s.CalculaAxilUniforme(false, eps_c);

  const double eje = eje_plano_uniforme(s, eps_c);
  const double mz = momento_otro_eje(s, kCurvaturaPlanoAxil, eje);

  double l0 = 0, alpha = 0;
  const double chi = s.CalculaChiPandeo(n_pl, Ly, Lz, alpha_y, alpha_z, l0, alpha);
  const double my = s.CalculaMomentoAdicionalEficaz(eps_c, chi);
  escribe_resultado_resistencia(*m.ClientDataSetELU4, true, chi * n_pl, kSinValor, kSinValor, my,
                                mz, l0, alpha, chi);

  escribe_anchos_eficaces(s, *m.ClientDataSetELU3, kCurvaturaPlanoAxil, eje, true);
  recorta_tabla_partes(s.datos.num_partes, *m.ClientDataSetELU3);
  escribe_seccion_eficaz(s);
  dibuja_seccion_girada(s, *m.ImageELUN1);

  relee_seccion_clase(s);
  muestra_plano(*this, m, s, eje, kCurvaturaPlanoAxil, 0.0);
}

void TGOLTF1::ToolButton82Click() {
  Preparacion o;
  o.aplica_tabla = false;
  o.al_frente = MostrarPaginaELU;
  o.indice = 1;
  o.item = 0;
  o.titulos = {"NRd(+) [kN]", "My [kNm]", "Mz[kNm]"};
  o.ocultas = kColumnasPandeo;
  if (!prepara_comprobacion(*this, FrameNRdTraccion, *TabSheetELU2, "FrameNRdTraccion", o)) return;
  TSeccion& s = *SeccionPrincipal;
  TFrameELU1& m = *FrameNRdTraccion;
  if (m.DBGridELU3->Columns.Count() > 8) {
    m.DBGridELU3->Columns[4].Title.Caption = "b [mm]";
    oculta_columnas_rejilla(*m.DBGridELU3, {3, 5, 6, 7, 8});
  }

  // The uniform tension planes up to the plastic limit strain: NRd (+) is the largest force one of
  // them carries, and the plane shown beside it is the one that carries it. The force of a uniform
  // plane runs straight between the strains where a law of the section bends, so the largest is at
  // one of those or at the limit; among equal forces the largest strain (the section yielded,
  // not a strain past the end of a law, where the law carries nothing).
  const double eje = eje_plano_traccion(s, DeformacionLimitePlastica);
  const double nrd =
      calcula_axil_plano_deformacion(s.datos, s.materiales.leyes, kCurvaturaPlanoAxil, eje, 0.0);
  const double my = s.CalculaMomentoUltimo(1, redondea_decimales(2, nrd), 0.0);
  const double mz = momento_otro_eje(s, kCurvaturaPlanoAxil, eje);
  escribe_resultado_resistencia(*m.ClientDataSetELU4, false, nrd, kSinValor, kSinValor, my, mz,
                                0.0, 0.0, 0.0);

  escribe_anchos_eficaces(s, *m.ClientDataSetELU3, kCurvaturaPlanoAxil, eje, true);
  recorta_tabla_partes(s.datos.num_partes, *m.ClientDataSetELU3);
  escribe_seccion_eficaz(s);
  dibuja_seccion_girada(s, *m.ImageELUN1);
  relee_seccion_clase(s);
  muestra_plano(*this, m, s, eje, kCurvaturaPlanoAxil, 0.0);
}

// ------------------------------------------------------------------------------------------------
// Bending resistances

namespace {

void comprueba_flexion(TGOLTF1& v, const Flexion& f) {
  Preparacion o;
  o.casilla = v.*f.casilla;
  o.indice = f.indice;
  o.item = f.item;
  o.titulos = f.titulos;
  o.ocultas = kColumnasPandeo;
  TFrameELU1*& marco = v.*f.marco;
  const AbolladuraDeEjecucion ejecucion(v);
  if (!prepara_comprobacion(v, marco, *(v.*f.hoja), f.nombre, o)) return;
  TSeccion& s = *SeccionPrincipal;
  TFrameELU1& m = *marco;

  // About z the section is turned so that the y-axis routines give the z-axis resistance.
  const bool eje_z = f.giro != 0.0;
  int pesima = 0;
  if (eje_z) s.GiraSeccion(f.giro);
  s.AplicaLimitesClaseDataset(*v.ClientDataSetELU1, pesima);

  const double m_rd = s.CalculaMomentoUltimo(f.signo, 0.0, 0.0);
  bool rotura = false;
  double eje = 0.0;
  const double curvatura =
      calcula_curvatura_ultima_seccion(s.datos, s.materiales.leyes, f.signo, 0.0, 0.0, rotura, eje);
  const double otro = momento_otro_eje(s, curvatura, eje);
  double zmin = 0.0;
  canto_seccion(s, zmin);
  escribe_resultado_resistencia(*m.ClientDataSetELU4, false, m_rd, curvatura, eje - zmin,
                                kSinValor, otro, 0.0, 0.0, 0.0);

  recorta_tabla_filas(s.datos.num_partes, *m.ClientDataSetELU3);
  escribe_anchos_eficaces(s, *m.ClientDataSetELU3, curvatura, eje, false);
  escribe_seccion_eficaz(s);
  dibuja_seccion_girada(s, *m.ImageELUN1);

  // The gross section again, in the frame of the check.
  if (eje_z) {
    s.GiraSeccion(f.giro);
  } else {
    relee_seccion_clase(s);
  }
  s.AplicaLimitesClaseDataset(*v.ClientDataSetELU1, pesima);
  if (rotura) {
    escribe_tensiones_partes(*v.ClientDataSetELU1, *m.ClientDataSetELU2, s, eje, curvatura, false);
    dibuja_seccion_girada(s, *m.ImageELUN2);
    m.Curvatura = curvatura;
    m.EjeNeutro = eje;
    relee_seccion_clase(s);
    DibujaPlanoDeformacion(s, *m.ImageELUN3, eje, curvatura, f.giro);
  }
}

}  // namespace

void TGOLTF1::ToolButtonELU4MuPosClick() { comprueba_flexion(*this, kFlexiones[0]); }
void TGOLTF1::ToolButtonELU5MuNegClick() { comprueba_flexion(*this, kFlexiones[1]); }
void TGOLTF1::ToolButtonELU6MzPosClick() { comprueba_flexion(*this, kFlexiones[2]); }
void TGOLTF1::ToolButtonELU7MzNegClick() { comprueba_flexion(*this, kFlexiones[3]); }

// ------------------------------------------------------------------------------------------------
// Shear

void TGOLTF1::ToolButton77Click() {
  if (SeccionPrincipal == nullptr) return;
  relee_seccion_clase(*SeccionPrincipal);
  DividePerfilesMetalicos();

  // The panel length follows the general data (its first row, as typed).
  const auto longitud_panel = [] {
    if (FrameDatosGenerales == nullptr) return adapta_separador_decimal("10.00");
    ui::DataSet& d = *FrameDatosGenerales->ClientDataSetELU0;
    d.First();
    return d.Eof() ? adapta_separador_decimal("10.00") : d.FieldByName("Valor").AsString();
  };
  const bool nuevo = FrameCortante == nullptr;
  TFrame3& m = marco_en_hoja(*this, FrameCortante, *TabSheetELU8, "FrameCortante");
  ui::DataSet& cargas = *m.ClientDataSet2;
  if (nuevo) {
    lee_tabla_a_dbgrid(ArchivoTextos, kTituloCortante, *m.DBGrid1);
    // The frame starts with its one load row: the forces start at 0.
    cargas.First();
    if (cargas.Eof()) {
      cargas.Append();
    } else {
      cargas.Edit();
    }
    cargas.FieldByName("MEd [kNm]").SetAsString(adapta_separador_decimal("0.00"));
    cargas.FieldByName("NEd [kN]").SetAsString(adapta_separador_decimal("0.00"));
    cargas.FieldByName("a [m]").SetAsString(longitud_panel());
    m.FormateaRejillas();
    cargas.Post();
  }
  TabSheetELU8->TabVisible = true;
  ELU_1->TabVisible = true;
  PageControl1->SetActivePageIndex(IndicePagina::ELU_1);
  PageControlELU1->SetActivePageIndex(TabSheetELU8->PageIndex());
  cargas.First();
  if (cargas.Eof()) {
    cargas.Append();
  } else {
    cargas.Edit();
  }
  cargas.FieldByName("a [m]").SetAsString(longitud_panel());
  cargas.Post();
  m.ToolButton1Click();
}

// ------------------------------------------------------------------------------------------------
// The buckling choices of the class table

void TGOLTF1::ToolButton81Click() {
  if (SeccionPrincipal == nullptr) return;
  TSeccion& s = *SeccionPrincipal;
  ui::DataSet& t = *ClientDataSetELU1;
  for (t.First(); !t.Eof(); t.Next()) {
    int n = 0;
    bool ok = false;
    lee_entero_flag(recorta(t.FieldByName("Parte").AsString()), n, ok);
    if (!ok || n < 1 || n > s.datos.num_partes) continue;
    const std::string posicion = t.FieldByName("Pos. Aboll.?").AsString();
    const bool compacta = !posicion.empty() && (posicion[0] == 'N' || posicion[0] == 'n');
    // A part that is not a plate is compact whatever the row says.
    s.datos.partes[n].chapa_compacta = compacta || !s.datos.partes[n].es_chapa;
  }
  t.First();
  escribe_seccion_clase(s);
  muestra_mensaje(texto_idioma(kTextoCompacidadGuardada));
  // One block, the file rewritten each time.
  escribe_compacidad_proyecto(s);
}

void TGOLTF1::ToolButton83Click() {}

// ------------------------------------------------------------------------------------------------
// Layout of a result frame and the page's own handlers

void TGOLTF1::DisponeMarcoELU(TFrameELU1& marco, const std::array<std::string, 3>& titulos,
                              const std::set<int>& coloreadas, const std::set<int>& ocultas,
                              const std::set<int>& visibles) {
  constexpr int kAltoRejilla = 100, kAltoResultado = 55;
  const int ancho = std::max(marco.Width, 3);
  const int tercio = ancho / 3;
  marco.DBGridELU4->SetBounds(0, marco.DBGridELU4->Top, ancho, kAltoResultado);
  marco.DBGridELU2->SetBounds(0, marco.DBGridELU4->Top + kAltoResultado, ancho, kAltoRejilla);
  marco.DBGridELU3->SetBounds(0, marco.DBGridELU2->Top + kAltoRejilla, ancho, kAltoRejilla);
  const int arriba = marco.DBGridELU3->Top + kAltoRejilla;
  // Each picture panel: its read-out at the top with its caption above it, the picture below
  // filling the rest of the panel.
  constexpr int kArribaLectura = 20, kArribaImagen = 45;
  const int alto_panel =
      marco.Height - arriba > kArribaImagen + 40 ? std::min(tercio, marco.Height - arriba) : tercio;
  ui::Panel* paneles[] = {marco.PanelELUN1, marco.PanelELUN2, marco.PanelELUN3};
  ui::Image* imagenes[] = {marco.ImageELUN1, marco.ImageELUN2, marco.ImageELUN3};
  ui::LabeledEdit* lecturas[] = {marco.LabeledEditELU3, marco.LabeledEditELU4,
                                 marco.LabeledEditELU5};
  for (int i = 0; i < 3; ++i) {
    paneles[i]->SetBounds(i * tercio, arriba, tercio, alto_panel);
    lecturas[i]->SetBounds(5, kArribaLectura, lecturas[i]->Width, lecturas[i]->Height);
    imagenes[i]->SetBounds(1, kArribaImagen, std::max(tercio - 2, 1),
                           std::max(alto_panel - kArribaImagen - 1, 1));
  }
  // Columns wide enough for their titles.
  constexpr int kAnchoColumnaResultado = 85;
  for (ui::DBGrid* g : {marco.DBGridELU2, marco.DBGridELU3, marco.DBGridELU4})
    for (int i = 0; i < g->Columns.Count(); ++i) g->Columns[i].Width = kAnchoColumnaResultado;

  ui::DBGrid& r = *marco.DBGridELU4;
  for (int i = 0; i < r.Columns.Count(); ++i) {
    ui::Columna& c = r.Columns[i];
    c.Title.Alignment = ui::AlineacionTexto::taCenter;
    if (coloreadas.count(i) != 0) c.Color = ui::clMenuBar;
    if (ocultas.count(i) != 0) c.Visible = false;
    if (visibles.count(i) != 0) c.Visible = true;
  }
  if (r.Columns.Count() > 4) {
    r.Columns[0].Font.Bold = true;
    r.Columns[0].Title.Caption = titulos[0];
    r.Columns[3].Title.Caption = titulos[1];
    r.Columns[4].Title.Caption = titulos[2];
  }
  if (marco.DBGridELU3->Columns.Count() > 3) {
    ui::Cadenas& posiciones = marco.DBGridELU3->Columns[3].PickList;
    posiciones.Clear();
    posiciones.Add(texto_idioma(kTextoAbolladuraSi));
    posiciones.Add(texto_idioma(kTextoAbolladuraNo));
  }
}

void TGOLTF1::ELU_1Show() {
  // The class page is laid out again, as a resize would (the platform has no show event for a
  // page: the caller that brings the page forward runs this).
  ELUTabSheet1Resize();
}

void TGOLTF1::ELUTabSheet1Resize() {
  if (VentanaInicializada == 0 || SeccionPrincipal == nullptr || ImageELU1 == nullptr) return;
  if (SeccionPrincipal->datos.num_partes < 1) return;
  dibuja_seccion_girada(*SeccionPrincipal, *ImageELU1);
}

void TGOLTF1::ImageELU1MouseMove(int x, int y) {
  if (SeccionPrincipal == nullptr || ImageELU1 == nullptr) return;
  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  SeccionPrincipal->CalculaLimites(ymin, ymax, zmin, zmax);
  double escala = 0, ox = 0, oy = 0;
  ajusta_escala_imagen(*ImageELU1, escala, ox, ymin, ymax, zmin, zmax, oy, kMargenDibujo);
  double py = 0, pz = 0;
  convierte_a_mundo(py, pz, x, y, escala, ox, oy);
  muestra_par_en_edits(LabeledEditELU1->Text, LabeledEditELU2->Text, py * 1000.0, pz * 1000.0);
}

}  // namespace app
