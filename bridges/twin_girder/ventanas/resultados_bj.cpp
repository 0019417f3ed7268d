/*
 * Shows a results listing of the open job beside a chart of the same results. A view command first
 * calls abre_vista, which sets the captions and loads the file named by BaseObra and an ending, or
 * throws. The views with a chart then blank the image, read the general data, fill their series
 * through a reader and draw on Image1. Which commands are offered depends on the files that exist,
 * and the first view shown is chosen among the enabled ones. The constructor builds the controls,
 * and AjustarControles gives them their places.
 */
#include "bridges/twin_girder/ventanas/resultados_bj.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "bridges/composite/listados_seccion_mixta.hpp"
#include "bridges/twin_girder/contraflechas_els_bj.hpp"
#include "bridges/twin_girder/cortante_elu_bj.hpp"
#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/fisuracion_els_bj.hpp"
#include "bridges/twin_girder/flexion_elu_bj.hpp"
#include "bridges/twin_girder/interaccion_elu_bj.hpp"
#include "bridges/twin_girder/plastificacion_els_bj.hpp"
#include "bridges/twin_girder/ventanas/elegir_seccion_bj.hpp"
#include "bridges/twin_girder/ventanas/fichas_bj.hpp"
#include "bridges/twin_girder/ventanas/graficos_bj.hpp"
#include "bridges/twin_girder/ventanas/graficos_els_bj.hpp"
#include "bridges/twin_girder/ventanas/graficos_elu_bj.hpp"
#include "common/archivos.hpp"
#include "common/cpa_generales.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "ui/servicios.hpp"

namespace bridges::twin_girder {

// The free functions below test this pointer, so they can be called while there is no window.
TFichaResultados* FichaResultados = nullptr;

namespace {

// Titles of the views.
constexpr const char* kTituloFlexion = "Estado Límite Último:  Flexión";
constexpr const char* kTituloCortante = "Estado Límite Último:  Cortante";
constexpr const char* kTituloInteraccion = "Estado Límite Último:  Interacción Momento-Cortante";
constexpr const char* kTituloDiafragmas = "Estado Límite Último:  Diafragmas";
constexpr const char* kTituloFisuracion = "ELS:Fisuración. Comb. CP. T=Infinito";
constexpr const char* kTituloPlasFR0 = "ELS:Plastificaciones Locales. Comb. FR T=Cero";
constexpr const char* kTituloPlasFRI = "ELS:Plastificaciones Locales. Comb. FR. T=Infinito";
constexpr const char* kTituloPlasPP0 = "ELS:Plastificaciones Locales. Comb. PP. T=Cero";
constexpr const char* kTituloPlasPPI = "ELS:Plastificaciones Locales. Comb. PP. T=Infinito";

// The four combinations of the plastification views, in the order of their menus: the view's
// title, the ending of its listing, the combination and the time.
struct CombinacionPlastificacionBJ {
  const char* titulo;
  const char* final;
  const char* combinacion;
  const char* tiempo;
};
// The row number is the link with the menus: menu_plastificacion gives item k the row k, so both
// item lists in the constructor must follow this order. Its click handlers also refer to these
// rows for as long as the menu lives, which needs a table of static duration.
constexpr CombinacionPlastificacionBJ kCombinacionesPlastificacionBJ[4] = {
    {kTituloPlasFR0, "F.FR0", "FR", "CERO"},
    {kTituloPlasFRI, "F.FRI", "FR", "INFINITO"},
    {kTituloPlasPP0, "F.PP0", "PP", "CERO"},
    {kTituloPlasPPI, "F.PPI", "PP", "INFINITO"}};

// The series of the views, held on the heap while a command runs (a bending view alone fills
// nine tables of 1290 bars).
struct SeriesVistaBJ {
  // The meaning of a slot belongs to the view that fills it: bending uses all nine, the
  // plastifications eight, shear four and cracking two.
  TValoresBarraSeccion s[9];
};

}  // namespace

// Pairs the name of a menu item with the ending of the file it shows. The ending is joined to
// BaseObra as it stands, so "F.FR0" puts an F before the dot: a base "obra" gives "obraF.FR0",
// while ".FLX" gives "obra.FLX". The names must equal those given to Add in the constructor,
// because habilita_elementos_bj looks the items up by them. Several items may share one file.
const std::vector<std::pair<std::string, std::string>> kElementosResultadosBJ = {
    {"SeccinMetlica1", ".FLX"},
    {"SeccinMixta1", ".FLX"},
    {"Cortante1", ".COR"},
    {"EnvolventeMomentos1", ".ITR"},
    {"EnvolventeCortantes1", ".ITR"},
    {"Diafragmas1", ".DFG"},
    {"Contraflechas1", ".CON"},
    {"CombFrecuenteTiempocero1", "F.FR0"},
    {"CombFrecuenteTiempocero2", "F.FR0"},
    {"CombFrecuenteTiempoinfinito1", "F.FRI"},
    {"CombFrecuenteTiempoinfinito2", "F.FRI"},
    {"CombPocoprobableTiempocero1", "F.PP0"},
    {"CombPocoProbableTiempocero2", "F.PP0"},
    {"CombPocoprobableTiempoinfinito1", "F.PPI"},
    {"CombPocoProbableTiempoinfinito2", "F.PPI"},
    {"CombCuasipermanenteTiempoinfinito1", ".FIS"},
    {"ensionesArmaduraPasiva1", ".FIS"},
    {"AberturadeFisura1", ".FIS"},
    {"Diagramadeinteraccin1", ".ITR"},
    // The load test's listings, as the other items (a view of a missing file has nothing to show).
    {"Datosgenerales1", "G.DAT"},
    {"Esfuerzos1", ".PDC"},
    {"Desplazamientos1", ".DCR"},
};

// Looks at the disk on each call and keeps nothing, so it must be called again after a run has
// written or removed listings.
std::vector<std::pair<std::string, bool>> estados_resultados_bj() {
  std::vector<std::pair<std::string, bool>> r;
  for (const auto& [elemento, final] : kElementosResultadosBJ)
    r.emplace_back(elemento, existe_archivo(BaseObra + final));
  return r;
}

ui::Image* imagen_resultados_bj() {
  return FichaResultados == nullptr ? nullptr : FichaResultados->Image1;
}

// Clears the texts only; the chart is left alone and has to be blanked through
// borra_imagen_resultados_bj.
void limpia_vista_resultados_bj() {
  if (FichaResultados == nullptr) return;
  TFichaResultados& r = *FichaResultados;
  r.Label1->Caption.clear();
  r.Label2->Caption.clear();
  r.StatusBar1->SimpleText.clear();
  r.StatusBar1->Repaint();
  r.Memo1->Clear();
}

// Two formats are possible: a name recognised as BMP is written as BMP, and whatever else
// formato_por_extension answers becomes JPEG.
ui::FormatoImagen formato_imagen_bj(const std::string& archivo) {
  return ui::formato_por_extension(archivo) == ui::FormatoImagen::BMP ? ui::FormatoImagen::BMP
                                                                      : ui::FormatoImagen::JPEG;
}

double limite_plastificacion_bj(const std::string& material, const std::string& combinacion,
                                double fy, double fck) {
  const bool frecuente = combinacion == "FR";
  if (material == "HMG") return (frecuente ? 0.05 : 0.0625) * fck;
  return (frecuente ? 0.075 : 0.09) * fy;
}

double limite_fisuracion_bj(const std::string& material, double fck) {
  // For fck = 350 this is 0.3 x 35^(2/3), about 3.21. The exponent is written with decimals
  // because 2 / 3 in integers would be 0 and the result a constant 0.3.
  if (material == "HMG") return 0.3 * std::pow(fck / 10.0, 2.0 / 3.0);
  if (material == "WK") return 0.3;
  // Any other material, such as the "AE" of the passive reinforcement view, has a limit of zero.
  return 0.0;
}

// The sizes given to the labels, image, memo and status bar are provisional: the closing call to
// AjustarControles replaces them. That call must stay after the controls exist, since it reads and
// sets each of them.
TFichaResultados::TFichaResultados() {
  Name = "FichaResultados";
  Caption = kTituloResultadosBJ;
  SetBounds(0, 0, 1024, 740);
  WindowState = ui::EstadoVentana::wsMaximized;
  Visible = false;

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  ui::MenuItem& barra = MainMenu1->Items;
  ELU1 = barra.Add("ELU1", "ELU");
  Flexin1 = ELU1->Add("Flexin1", "Flexión");
  SeccinMetlica1 = Flexin1->Add("SeccinMetlica1", "Sección Metálica");
  SeccinMixta1 = Flexin1->Add("SeccinMixta1", "Sección Mixta");
  Cortante1 = ELU1->Add("Cortante1", "Cortante");
  InteraccinMV1 = ELU1->Add("InteraccinMV1", "Interacción M-V");
  EnvolventeMomentos1 = InteraccinMV1->Add("EnvolventeMomentos1", "Envolvente Momentos");
  EnvolventeCortantes1 = InteraccinMV1->Add("EnvolventeCortantes1", "Envolvente Cortantes");
  Diafragmas1 = ELU1->Add("Diafragmas1", "Diafragmas");

  ELS1 = barra.Add("ELS1", "ELS");
  Contraflechas1 = ELS1->Add("Contraflechas1", "Contraflechas");
  Plastificacioneslocales1 = ELS1->Add("Plastificacioneslocales1", "Plastificaciones locales");
  // The plastifications of the steel and of the concrete (the captions differ in case).
  ModeloFisurado1 = menu_plastificacion(
      *Plastificacioneslocales1, "ModeloFisurado1", "AE",
      {{{&CombFrecuenteTiempocero1, "CombFrecuenteTiempocero1", "Comb. Frecuente. Tiempo cero"},
        {&CombFrecuenteTiempoinfinito1, "CombFrecuenteTiempoinfinito1",
         "Comb. Frecuente. Tiempo infinito"},
        {&CombPocoprobableTiempocero1, "CombPocoprobableTiempocero1",
         "Comb. Poco probable. Tiempo cero"},
        {&CombPocoprobableTiempoinfinito1, "CombPocoprobableTiempoinfinito1",
         "Comb Poco probable. Tiempo infinito"}}});
  Tensioneseneelhormign1 = ELS1->Add("Tensioneseneelhormign1", "Tensiones en el hormigón");
  // The same four combinations in the same order as in the first menu, now for "HMG". Swapping two
  // entries would make an item open the listing of another combination.
  ModeloFisurado2 = menu_plastificacion(
      *Tensioneseneelhormign1, "ModeloFisurado2", "HMG",
      {{{&CombFrecuenteTiempocero2, "CombFrecuenteTiempocero2", "Comb. Frecuente. Tiempo cero"},
        {&CombFrecuenteTiempoinfinito2, "CombFrecuenteTiempoinfinito2",
         "Comb. Frecuente. Tiempo infinito"},
        {&CombPocoProbableTiempocero2, "CombPocoProbableTiempocero2",
         "Comb. Poco Probable. Tiempo cero"},
        {&CombPocoProbableTiempoinfinito2, "CombPocoProbableTiempoinfinito2",
         "Comb. Poco Probable. Tiempo infinito"}}});
  Fisuracin1 = ELS1->Add("Fisuracin1", "Fisuración");
  ModeloFisurado3 = Fisuracin1->Add("ModeloFisurado3", "Modelo Fisurado");
  CombCuasipermanenteTiempoinfinito1 =
      ModeloFisurado3->Add("CombCuasipermanenteTiempoinfinito1", "Tensiones Hormigón");
  ensionesArmaduraPasiva1 =
      ModeloFisurado3->Add("ensionesArmaduraPasiva1", "Tensiones Armadura Pasiva");
  AberturadeFisura1 = ModeloFisurado3->Add("AberturadeFisura1", "Abertura de Fisura");

  Secciones1 = barra.Add("Secciones1", "Secciones");
  Diagramadeinteraccin1 = Secciones1->Add("Diagramadeinteraccin1", "Diagrama de interacción");

  Pruebadecarga1 = barra.Add("Pruebadecarga1", "Prueba de carga");
  Datosgenerales1 = Pruebadecarga1->Add("Datosgenerales1", "Datos generales");
  Esfuerzos1 = Pruebadecarga1->Add("Esfuerzos1", "Esfuerzos");
  Desplazamientos1 = Pruebadecarga1->Add("Desplazamientos1", "Desplazamientos");

  PopupMenu1 = crea_componente<ui::PopupMenu>("PopupMenu1");
  Copiar1 = PopupMenu1->Items.Add("Copiar1", "Copiar");
  Fuente1 = PopupMenu1->Items.Add("Fuente1", "Fuente");
  SeleccionarTodo1 = PopupMenu1->Items.Add("SeleccionarTodo1", "Seleccionar Todo");
  Copiar1->Enabled = false;
  PopupMenu2 = crea_componente<ui::PopupMenu>("PopupMenu2");
  guardarimagencomo1 = PopupMenu2->Items.Add("guardarimagencomo1", "Guardar imagen como");

  SavePictureDialog1 = crea_componente<ui::SaveDialog>("SavePictureDialog1");
  SavePictureDialog1->Filter = kFiltroImagenResultadosBJ;
  SavePictureDialog1->DefaultExt = "jpg";
  OpenDialog1 = crea_componente<ui::OpenDialog>("OpenDialog1");

  Label1 = crea<ui::Label>("Label1", nullptr, 8, 0, 400, 19);
  Label1->Caption = "Resultados numéricos";
  Label1->Font.Name = "DTLCaspariST";
  Label1->Font.Size = 12;
  Label2 = crea<ui::Label>("Label2", nullptr, 520, 0, 400, 19);
  Label2->Caption = "Resultados Gráficos";
  Label2->Font.Name = "DTLCaspariST";
  Label2->Font.Size = 12;
  Image1 = crea<ui::Image>("Image1", nullptr, 0, 24, 500, 600);
  Image1->PopupMenuControl = PopupMenu2;
  Memo1 = crea<ui::Memo>("Memo1", nullptr, 510, 24, 500, 600);
  Memo1->ReadOnly = false;
  // The lines are not wrapped and the font below has a fixed pitch, so the columns of the listings
  // stay aligned; long lines are reached with the scroll bars.
  Memo1->WordWrap = false;
  Memo1->ScrollBars = ui::Memo::Barras::ssBoth;
  Memo1->Font.Name = "Courier New";
  Memo1->Font.Size = 8;
  Memo1->PopupMenuControl = PopupMenu1;
  StatusBar1 = crea<ui::StatusBar>("StatusBar1", nullptr, 0, 0, 1024, 18);
  StatusBar1->SimplePanel = true;

  // The plastification items are absent from this list because menu_plastificacion has already set
  // their handlers.
  SeccinMetlica1->OnClick = [this] { SeccinMetlica1Click(); };
  SeccinMixta1->OnClick = [this] { SeccinMixta1Click(); };
  Cortante1->OnClick = [this] { Cortante1Click(); };
  EnvolventeMomentos1->OnClick = [this] { EnvolventeMomentos1Click(); };
  EnvolventeCortantes1->OnClick = [this] { EnvolventeCortantes1Click(); };
  Diafragmas1->OnClick = [this] { Diafragmas1Click(); };
  Contraflechas1->OnClick = [this] { Contraflechas1Click(); };
  CombCuasipermanenteTiempoinfinito1->OnClick = [this] {
    CombCuasipermanenteTiempoinfinito1Click();
  };
  ensionesArmaduraPasiva1->OnClick = [this] { ensionesArmaduraPasiva1Click(); };
  AberturadeFisura1->OnClick = [this] { AberturadeFisura1Click(); };
  Diagramadeinteraccin1->OnClick = [this] { Diagramadeinteraccin1Click(); };
  Datosgenerales1->OnClick = [this] { Datosgenerales1Click(); };
  Esfuerzos1->OnClick = [this] { Esfuerzos1Click(); };
  Desplazamientos1->OnClick = [this] { Desplazamientos1Click(); };
  Copiar1->OnClick = [this] { Copiar1Click(); };
  Fuente1->OnClick = [this] { Fuente1Click(); };
  SeleccionarTodo1->OnClick = [this] { SeleccionarTodo1Click(); };
  guardarimagencomo1->OnClick = [this] { guardarimagencomo1Click(); };
  Memo1->OnClick = [this] { Memo1Click(); };
  OnShow = [this] { AjustarControles(); };
  OnResize = [this] { AjustarControles(); };
  AjustarControles();
}

// Acts only on the items named in kElementosResultadosBJ; the submenus that hold them keep their
// state. A name the menu does not have is passed over.
void TFichaResultados::habilita_elementos_bj() {
  for (const auto& [nombre, habilitado] : estados_resultados_bj())
    if (ui::MenuItem* m = MainMenu1->Find(nombre)) m->Enabled = habilitado;
}

// Runs the click of the first enabled item in this order of preference, so habilita_elementos_bj
// should have brought the menu up to date before. If only the .COR listing exists, the two bending
// items are skipped and the shear view opens. An error thrown by the chosen view goes on to the
// caller; the next item is not tried.
void TFichaResultados::muestra_primera_vista_bj() {
  for (ui::MenuItem* m :
       {SeccinMixta1, SeccinMetlica1, Cortante1, EnvolventeMomentos1, Contraflechas1,
        CombFrecuenteTiempocero1, AberturadeFisura1, Diafragmas1, Datosgenerales1}) {
    if (!m->Enabled || !m->OnClick) continue;
    m->OnClick();
    return;
  }
  // No listing is available: the memo gets a fixed text and the image is blanked, so nothing of an
  // earlier job stays on view.
  Label1->Caption = kTituloResultadosBJ;
  Label2->Caption = "";
  StatusBar1->SimpleText = ruta_pantalla(BaseObra);
  Memo1->Lines.SetText(kSinResultadosBJ);
  borra_imagen_resultados_bj();
}

// The common start of the views that show a listing. The captions and the path change before the
// file is tested, so after a failure they name the view that was asked for. The exception also
// ends the calling command, which therefore reaches neither its blanking of the image nor its
// drawing.
void TFichaResultados::abre_vista(const std::string& titulo, const std::string& subtitulo,
                                  const std::string& final) {
  Label1->Caption = titulo;
  Label2->Caption = subtitulo;
  const std::string archivo = BaseObra + final;
  StatusBar1->SimpleText = ruta_pantalla(archivo);
  StatusBar1->Repaint();
  // A file that cannot be read ends the command with the platform's open error (file not
  // found); the memo keeps what it showed.
  ui::Cadenas lineas;
  // The lines go first into a local list, and the memo is touched only once the reading has
  // succeeded. A missing file and one that fails to load raise the same error, with the path in
  // it.
  if (!existe_archivo(archivo) || !lineas.LoadFromFile(archivo)) throw ErrorES(2, archivo);
  Memo1->Lines.SetText(lineas.Text());
  // The mark of "everything selected" belonged to the previous text, so it is dropped together
  // with the offer to copy.
  seleccion_memo_ = false;
  Copiar1->Enabled = false;
  Memo1->Repaint();
}

// Both bending views load the same .FLX listing; only the subtitle and the chart differ.
void TFichaResultados::vista_flexion(bool mixta) {
  abre_vista(kTituloFlexion,
             mixta ? "Estado Límite Último:  Flexión de la Sección Mixta"
                   : "Estado Límite Último:  Flexión de la Sección Metálica",
             ".FLX");
  // Blanked after the listing has loaded and before the data are read: a missing listing leaves
  // the old chart with the old text, and a reader that throws leaves an empty image rather than
  // the chart of another view.
  borra_imagen_resultados_bj();
  std::string titulo;
  int vanos = 0, divisiones = 0;
  lee_datos_generales(titulo, vanos, divisiones);
  auto s = std::make_unique<SeriesVistaBJ>();
  // Names for the nine slots, in the order in which the reader below takes them. The reader is
  // given all nine for either view; the composite chart then uses four of them and the steel chart
  // three.
  TValoresBarraSeccion &MdMetal = s->s[0], &MrdMetNeg = s->s[1], &MdInicio = s->s[2],
                       &MdFin = s->s[3], &MrdNeg = s->s[4], &MfrdNeg = s->s[5],
                       &MrdMetPos = s->s[6], &MrdPos = s->s[7], &MfrdPos = s->s[8];
  lee_flexion_elu_bj(vanos, divisiones, MdMetal, MrdMetNeg, MdInicio, MdFin, MrdNeg, MfrdNeg,
                     MrdMetPos, MrdPos, MfrdPos, false);
  // Handed to the drawing function and not used afterwards; they start from zero at each click, so
  // no scale is carried from one view to the next.
  double tope = 0.0, paso = 0.0;
  if (mixta)
    dibuja_flexion_seccion_mixta_bj(MdInicio, MdFin, MrdPos, MrdNeg, tope, paso, *Image1);
  else
    dibuja_flexion_seccion_metalica_bj(MdMetal, MrdMetPos, MrdMetNeg, tope, paso, *Image1);
}

void TFichaResultados::SeccinMetlica1Click() { vista_flexion(false); }

void TFichaResultados::SeccinMixta1Click() { vista_flexion(true); }

void TFichaResultados::Cortante1Click() {
  abre_vista(kTituloCortante, kTituloCortante, ".COR");
  borra_imagen_resultados_bj();
  std::string titulo;
  int vanos = 0, divisiones = 0;
  lee_datos_generales(titulo, vanos, divisiones);
  auto s = std::make_unique<SeriesVistaBJ>();
  // The reader takes four series and the chart only the first three, so the fourth slot is there
  // for the reader's sake.
  lee_cortante_elu_bj(vanos, divisiones, s->s[0], s->s[1], s->s[2], s->s[3], false);
  double tope = 0.0, paso = 0.0;
  dibuja_cortante_elu_bj(s->s[0], s->s[1], s->s[2], tope, paso, *Image1);
}

// Both envelopes come from the same .ITR file and the same table of factors; the flag selects the
// subtitle, the rows drawn and the title of the chart.
void TFichaResultados::vista_interaccion(bool momentos) {
  abre_vista(kTituloInteraccion,
             momentos ? "Estado Límite Último:  Interacción Momento-Cortante. Envolvente de "
                        "momentos"
                      : "Estado Límite Último:  Interacción Momneto-Cortante. Envolvente de "
                        "cortantes",
             ".ITR");
  borra_imagen_resultados_bj();
  std::string titulo;
  int vanos = 0, divisiones = 0;
  lee_datos_generales(titulo, vanos, divisiones);
  // The reader delivers zones and factors together, and only the factors are drawn. Both tables
  // are held on the heap, as the series of the other views are.
  auto zonas = std::make_unique<TZonasInteraccionBJ>();
  auto factores = std::make_unique<TFactoresInteraccionBJ>();
  lee_interaccion_elu_bj(vanos, divisiones, *zonas, *factores);
  // Situations of a bar: 1 Vd min, 2 Vd max, 3 Md min, 4 Md max at its start; 5 to 8 at its end.
  const int minimo = momentos ? 3 : 1;
  const int maximo = momentos ? 4 : 2;
  const TFactoresInteraccionBJ& f = *factores;
  double tope = 0.0, paso = 0.0;
  // Adding 4 passes from the start of a bar to its end. The moments view therefore draws rows 3,
  // 7, 4 and 8, and the shear view rows 1, 5, 2 and 6: minimum at start and end, then maximum at
  // start and end.
  dibuja_coeficientes_envolvente_bj(f[minimo], f[minimo + 4], f[maximo], f[maximo + 4], tope,
                                    paso, *Image1,
                                    momentos ? kTituloEnvolventeMomentosBJ
                                             : kTituloEnvolventeCortantesBJ);
}

void TFichaResultados::EnvolventeMomentos1Click() { vista_interaccion(true); }

void TFichaResultados::EnvolventeCortantes1Click() { vista_interaccion(false); }

// This view has a listing but no chart, so it ends with the image blank instead of leaving the
// chart of the view before it.
void TFichaResultados::Diafragmas1Click() {
  abre_vista(kTituloDiafragmas, kTituloDiafragmas, ".DFG");
  borra_imagen_resultados_bj();
}

void TFichaResultados::Contraflechas1Click() {
  abre_vista("Estado Límite de Servicio:  Deformaciones. Contraflechas", "", ".CON");
  borra_imagen_resultados_bj();
  std::string titulo;
  int vanos = 0, divisiones = 0;
  lee_datos_generales(titulo, vanos, divisiones);
  DatosTablero tablero;
  // The reader of the cambers needs the number of girders besides the spans and divisions, and
  // that comes from the deck data of the job's file.
  lee_tablero_vigas(ArchivoDatos, tablero);
  auto contraflechas = std::make_unique<TablaContraflechasBJ>();
  lee_contraflechas_bj(vanos, divisiones, tablero.NumeroVigas, *contraflechas);
  double tope = 0.0, paso = 0.0;
  dibuja_contraflechas_bj(*contraflechas, tope, paso, *Image1);
}

// Serves the eight plastification items, four combinations for each of two materials. The
// material, combination and time go unchanged to both the reader and the drawing, so that the
// curves, the limit and the labels speak of the same case.
void TFichaResultados::vista_plastificacion(const std::string& titulo, const std::string& final,
                                            const std::string& material,
                                            const std::string& combinacion,
                                            const std::string& tiempo) {
  abre_vista(titulo, "", final);
  MaterialesBJ materiales;
  lee_materiales_BJ(ArchivoDatos, materiales);
  const double fy = materiales.fy_estructural;
  const double fck = materiales.hormigon_tablero;
  // The limit depends on the strengths in the job's data file, read on each click, so a changed
  // material shows in the next view.
  const double limite = limite_plastificacion_bj(material, combinacion, fy, fck);
  // Only concrete passes its strength to the chart; for "AE" the value is zero. With "HMG", "FR"
  // and fck = 350 the chart gets a limit of 17.5 and a strength of 350.
  const double resistencia = material == "HMG" ? fck : 0.0;
  borra_imagen_resultados_bj();
  std::string titulo_obra;
  int vanos = 0, divisiones = 0;
  lee_datos_generales(titulo_obra, vanos, divisiones);
  auto s = std::make_unique<SeriesVistaBJ>();
  lee_plastificaciones_bj(vanos, divisiones, material, true, combinacion, tiempo, s->s[0],
                          s->s[1], s->s[2], s->s[3], s->s[4], s->s[5], s->s[6], s->s[7]);
  double tope = 0.0, paso = 0.0;
  dibuja_plastificaciones_locales_bj(material, true, combinacion, tiempo, limite, s->s[0], s->s[1],
                                     s->s[2], s->s[3], s->s[4], s->s[5], s->s[6], s->s[7], tope,
                                     paso, *Image1, resistencia);
}

// Adds the submenu "Modelo fisurado" under padre with its four items. Each entry of items carries
// the address of a member of the window, through which the new item is stored, so the members are
// valid once this returns.
ui::MenuItem* TFichaResultados::menu_plastificacion(
    ui::MenuItem& padre, const char* nombre, const char* material,
    const std::array<ItemPlastificacion, 4>& items) {
  ui::MenuItem* modelo = padre.Add(nombre, "Modelo fisurado");
  for (std::size_t k = 0; k < items.size(); ++k) {
    ui::MenuItem* m = modelo->Add(items[k].nombre, items[k].titulo);
    *items[k].item = m;
    // A reference to the row in the static table. The handler captures it by reference and so
    // still reaches the row after this loop has ended; a local copy captured in that way would be
    // gone by the time of the click.
    const CombinacionPlastificacionBJ& c = kCombinacionesPlastificacionBJ[k];
    // The handler keeps material as a bare pointer, so the argument must outlive the window; the
    // constructor passes string literals, which do.
    m->OnClick = [this, &c, material] {
      vista_plastificacion(c.titulo, c.final, material, c.combinacion, c.tiempo);
    };
  }
  return modelo;
}

// Serves the three cracking items, which share the .FIS listing. The material chooses the series
// that are read, the limit and the chart.
void TFichaResultados::vista_fisuracion(const std::string& material) {
  abre_vista(kTituloFisuracion, "", ".FIS");
  // Final for "WK" (0.3) and "AE" (0), which do not use fck. For "HMG" the zero strength gives a
  // limit of 0, and the block below replaces it, so the materials are read only when they matter.
  double limite = limite_fisuracion_bj(material, 0.0);
  if (material == "HMG") {
    MaterialesBJ materiales;
    lee_materiales_BJ(ArchivoDatos, materiales);
    limite = limite_fisuracion_bj(material, materiales.hormigon_tablero);
  }
  borra_imagen_resultados_bj();
  std::string titulo;
  int vanos = 0, divisiones = 0;
  lee_datos_generales(titulo, vanos, divisiones);
  auto s = std::make_unique<SeriesVistaBJ>();
  // The same material must go to the reader and to the drawing, as it tells both which quantity
  // the two series hold.
  lee_fisuracion_bj(vanos, divisiones, material, s->s[0], s->s[1]);
  double tope = 0.0, paso = 0.0;
  dibuja_fisuracion_bj(material, true, s->s[0], limite, s->s[1], tope, paso, *Image1);
}

void TFichaResultados::CombCuasipermanenteTiempoinfinito1Click() { vista_fisuracion("HMG"); }
void TFichaResultados::ensionesArmaduraPasiva1Click() { vista_fisuracion("AE"); }
void TFichaResultados::AberturadeFisura1Click() { vista_fisuracion("WK"); }

// The only item of these menus that loads no listing here: it opens the choice of a section and
// leaves the memo and the captions as they are.
void TFichaResultados::Diagramadeinteraccin1Click() { muestra_elegir_seccion_bj(); }

// The load-test views show their listing and leave the drawing as it was.
void TFichaResultados::Datosgenerales1Click() {
  abre_vista("Prueba de carga:  Datos generales", "", "G.DAT");
}
void TFichaResultados::Esfuerzos1Click() {
  abre_vista("Prueba de carga:  Esfuerzos alcanzados", "", ".PDC");
}
void TFichaResultados::Desplazamientos1Click() {
  abre_vista("Prueba de carga:  Desplazamientos en cdv", "", ".DCR");
}

// Copies the whole text of the memo or nothing; the selection is a flag, not a range of
// characters.
void TFichaResultados::Copiar1Click() {
  if (seleccion_memo_) ui::servicios().copia_texto(Memo1->Text());
}

void TFichaResultados::Fuente1Click() {
  // When the dialog returns no font, the memo keeps the one it has.
  if (const auto f = ui::servicios().dialogo_fuente(Memo1->Font)) Memo1->Font = *f;
}

// Sets the flag that Copiar1Click tests and enables its item. The two must change together, here
// as in Memo1Click and abre_vista, or the menu would offer a copy that does nothing.
void TFichaResultados::SeleccionarTodo1Click() {
  seleccion_memo_ = true;
  Copiar1->Enabled = true;
}

void TFichaResultados::Memo1Click() {
  // A click places the caret: the selection is dropped.
  seleccion_memo_ = false;
  Copiar1->Enabled = seleccion_memo_;
}

void TFichaResultados::guardarimagencomo1Click() {
  SavePictureDialog1->Filter = kFiltroImagenResultadosBJ;
  // A dialog closed without accepting ends the command before any file is written.
  if (!SavePictureDialog1->Execute()) return;
  const std::string archivo = SavePictureDialog1->FileName;
  // The picture is written in the format its name asks for, not a bitmap under a ".jpg" name.
  Image1->Picture.SaveToFile(archivo, formato_imagen_bj(archivo));
}

// Splits the client area into two equal columns, the chart on the left and the listing on the
// right, with the status bar along the bottom. For W = 1000 and H = 700 the image is 495 wide,
// starts at height 24 and is 682 - 24 - 10 = 648 high; the memo starts at x 505 and ends at 1000.
void TFichaResultados::AjustarControles() {
  // The client area: the window less its frame and menu bar.
  const int H = std::max(0, Height - kMarcoAltoBJ);
  const int W = std::max(0, Width - kMarcoAnchoBJ);
  // The bar is placed first because the height of the image is measured up to its top.
  StatusBar1->SetBounds(0, H - 18, W, 18);
  Label1->Height = 19;
  Label1->Top = 0;
  Label1->Left = 8;
  Image1->Width = W / 2 - 5;
  Image1->Top = Label1->Top + Label1->Height + 5;
  Image1->Left = 0;
  // A window too low for the image gives a height of zero instead of a negative one; the memo
  // copies this height below.
  Image1->Height = std::max(0, StatusBar1->Top - Image1->Top - 10);
  Label1->Width = Image1->Width - 8;
  // The memo and then the second label take their places from the image and the memo, so these
  // assignments must stay in this order; otherwise they would use the sizes from before the
  // change.
  Memo1->Left = Image1->Left + Image1->Width + 10;
  Memo1->Top = Image1->Top;
  Memo1->Width = Image1->Width;
  Memo1->Height = Image1->Height;
  Label2->Top = Label1->Top;
  Label2->Left = Memo1->Left + 8;
  Label2->Height = Label1->Height;
  Label2->Width = Memo1->Width - 8;
  // The charts scale to the image's size: its bitmap follows it, so that the next chart is not cut
  // at the size the bitmap had when first drawn on.
  if (!Image1->Picture.Empty()) Image1->Picture.Bitmap()->SetSize(Image1->Width, Image1->Height);
}

}  // namespace bridges::twin_girder
