// The "Perfiles" page of the main window: the catalogue of one series of hot-rolled steel
// profiles, with the picture of its dimensions, and the selected profile turned into the active
// section `SeccionPrincipal` with its shear-area variant. The tables and their reading are
// handbook/ventanas/secciones/tabla_perfiles.hpp; the profile outline, the variant and its band are the section model's.

#include <string>

#include "common/lstcondp.hpp"
#include "common/texto.hpp"
#include "ventanas_comunes/ayudas_controles.hpp"
#include "ventanas_comunes/dibujo_imagen.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "handbook/ventanas/secciones/secciones_golt.hpp"
#include "handbook/ventanas/secciones/tabla_perfiles.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/lectura_seccion.hpp"
#include "section/seccion.hpp"
#include "section/ventanas/listas_seccion.hpp"

namespace app {

namespace {

// Interface text of the material label.
constexpr int kTextoMaterial = 14;

// Laws never offered for a profile.
const TextosExcluidos kMaterialesExcluidos{"Dummy",    "dummy",    "DUMMY",
                                           "ficticio", "Ficticio", "FICTICIO"};

// Page layout: the pictures' panel below the tool bar, then the two grids.
constexpr int kAltoPanel = 250;
constexpr int kAltoDibujos = 220;
constexpr int kAltoRejillaDimensiones = 230;

// One column per field of the profile table, 64 wide.
void columnas_perfiles(ui::DBGrid& rejilla, ui::DataSet& perfiles) {
  rejilla.EnlazaConjunto(&perfiles);
  for (int i = 0; i < perfiles.FieldCount(); ++i) {
    ui::Columna& c = rejilla.Columns.Add();
    c.FieldName = perfiles.Fields[i].FieldName();
    c.Width = i == 0 ? 110 : 64;
  }
  rejilla.ReadOnly = true;
}

// Titles centred, cells of columns 1 to 37 centred, the title of column 11 (the metric bolt
// diameter, a phi) in the Symbol font.
void formato_columnas(ui::DBGrid& rejilla) {
  for (int i = 0; i < rejilla.Columns.Count(); ++i) {
    ui::Columna& c = rejilla.Columns[i];
    c.Title.Alignment = ui::AlineacionTexto::taCenter;
    if (i >= 1 && i <= 37) c.Alignment = ui::AlineacionTexto::taCenter;
  }
  if (rejilla.Columns.Count() > 11) rejilla.Columns[11].Title.Font.Name = "Symbol";
}

// Folders of the series' tables and pictures in the program folder.
constexpr const char* kCarpetaTablas = "\\DatosPerfiles\\";
constexpr const char* kCarpetaDibujos = "\\BitMaps\\";

// Where the pictures of a series go: most series; IPE and HE (a narrower dimensions picture, the
// drawing nearer it and of unchanged width); the unequal angles (a wider dimensions picture).
constexpr TGOLTF1::ColocacionDibujosPerfil kDibujos{475, 16, 209, 400};
constexpr TGOLTF1::ColocacionDibujosPerfil kDibujosIH{375, 16, -1, 249};
constexpr TGOLTF1::ColocacionDibujosPerfil kDibujosLi{625, 16, 209, 550};

}  // namespace

// Series of the page. HD and UC keep the placement and dimensions picture of the H series.
using Serie = TGOLTF1::SeriePerfilesPagina;
const Serie TGOLTF1::SerieHP{"HP.TXT", "[HP]", 17, "HP.JPG", kDibujos, false};
const Serie TGOLTF1::SerieIPE{"IPE.TXT", "[IPE]", 15, "IPE-DefGeom.JPG", kDibujosIH, true};
const Serie TGOLTF1::SerieIPN{"IPN.TXT", "[IPN]", 10, "IPN.JPG", kDibujos, false};
const Serie TGOLTF1::SerieUPE{"UPE.TXT", "[UPE]", 17, "UPE.JPG", kDibujos, false};
const Serie TGOLTF1::SerieUPN{"UPN.TXT", "[UPN]", 17, "UPN.JPG", kDibujos, false};
const Serie TGOLTF1::SerieHE{"HEB.TXT", "[HE-HL]", 15, "IPE-DefGeom.JPG", kDibujosIH, false};
const Serie TGOLTF1::SerieL{"L.TXT", "[L]", 22, "L.JPG", kDibujos, true};
const Serie TGOLTF1::SerieLi{"Li.TXT", "[Li]", 20, "Li.JPG", kDibujosLi, true};
const Serie TGOLTF1::SerieHD{"HD.TXT", "[HD]", 17, "HD-DefGeom.JPG", kDibujos, false};
const Serie TGOLTF1::SerieUC{"UC.TXT", "[UC]", 20, "HD-DefGeom.JPG", kDibujos, false};

void TGOLTF1::DisenaPaginaPerfiles() {
  const int ancho = TabSheet3->Width;
  const int alto = TabSheet3->Height;

  ToolBarPerfiles1 = crea_barra_titulada(*this, "ToolBarPerfiles1", TabSheet3, 0, ancho);
  crea_botones_barra(
      *this, *ToolBarPerfiles1,
      {{&ToolButton5, "ToolButton5", "IPE", 40},
       {&ToolButton56, "ToolButton56", "IPN", 40},
       {&ToolButton8, "ToolButton8", "HE/HL", 50},
       {&ToolButton19, "ToolButton19", "HD", 40},
       {&ToolButton21, "ToolButton21", "HP", 40},
       {&ToolButton54, "ToolButton54", "UPE", 40},
       {&ToolButton55, "ToolButton55", "UPN", 40},
       {&ToolButton60, "ToolButton60", "L", 30},
       {&ToolButton61, "ToolButton61", "Li", 30},
       {&ToolButton12, "ToolButton12", "UC", 40},
       {&ToolButton7, "ToolButton7", "Sección", 70, "Crear la sección del perfil seleccionado"}});

  // Pictures: dimensions on the left, the profile drawing beside them; the material on the right.
  PanelPerfiles1 = crea<ui::Panel>("PanelPerfiles1", TabSheet3, 0, ALTO_BARRA, ancho, kAltoPanel);
  DefPerfilesVariables =
      crea<ui::Image>("DefPerfilesVariables", PanelPerfiles1, 8, 16, 249, kAltoDibujos);
  DefPerfilesVariables->Stretch = true;
  DefPerfilesVariables->Proportional = true;
  ImagePerfiles = crea<ui::Image>("ImagePerfiles", PanelPerfiles1, 375, 16, 209, kAltoDibujos);
  StaticTextPerfiles1 = crea_con_titulo<ui::Label>(*this, "StaticTextPerfiles1", PanelPerfiles1,
                                                   ancho - 190, 16, 170, 13, "Material");
  ComboBoxEx3 = crea<ui::ComboBoxEx>("ComboBoxEx3", PanelPerfiles1, ancho - 190, 32, 170, 22);

  // The profile table and its two grids.
  ClientDataSet1 = crea_componente<ui::DataSet>("ClientDataSet1");
  define_campos_perfiles(*ClientDataSet1);
  const int arriba = ALTO_BARRA + kAltoPanel;
  DBGrid1 = crea<ui::DBGrid>("DBGrid1", TabSheet3, 0, arriba, ancho, kAltoRejillaDimensiones);
  DBGrid3 = crea<ui::DBGrid>("DBGrid3", TabSheet3, 0, arriba + kAltoRejillaDimensiones, ancho,
                             alto - arriba - kAltoRejillaDimensiones);
  columnas_perfiles(*DBGrid1, *ClientDataSet1);
  columnas_perfiles(*DBGrid3, *ClientDataSet1);

  OfreceMenusInforme({DBGrid1, DBGrid3, ImagePerfiles, DefPerfilesVariables});

  PerfilLaminado1->OnClick = [this] { PerfilLaminado1Click(); };
  ToolButton21->OnClick = [this] { ToolButton21Click(); };
  ToolButton5->OnClick = [this] { ToolButton5Click(); };
  ToolButton56->OnClick = [this] { ToolButton56Click(); };
  ToolButton54->OnClick = [this] { ToolButton54Click(); };
  ToolButton55->OnClick = [this] { ToolButton55Click(); };
  ToolButton8->OnClick = [this] { ToolButton8Click(); };
  ToolButton60->OnClick = [this] { ToolButton60Click(); };
  ToolButton61->OnClick = [this] { ToolButton61Click(); };
  ToolButton7->OnClick = [this] { ToolButton7Click(); };
  ToolButton12->OnClick = [this] { ToolButton12Click(); };
  ToolButton19->OnClick = [this] { ToolButton19Click(); };
  // The menu entries load their series as the buttons do.
  HP1->OnClick = [this] { ToolButton21Click(); };
  IPE2->OnClick = [this] { ToolButton5Click(); };
  IPN1->OnClick = [this] { ToolButton56Click(); };
  HE1->OnClick = [this] { ToolButton8Click(); };
  L1->OnClick = [this] { ToolButton60Click(); };
  Li1->OnClick = [this] { ToolButton61Click(); };
  UPE1->OnClick = [this] { UPE1Click(); };
  UPN1->OnClick = [this] { UPN1Click(); };
  HD1->OnClick = [this] { ToolButton19Click(); };
  uc1->OnClick = [this] { uc1Click(); };
}

void TGOLTF1::PerfilLaminado1Click() {
  llena_combo_materiales(CarpetaProyectoActual + "MATERIALES\\", *ComboBoxEx3, "S", "",
                         kMaterialesExcluidos, true);
  StaticTextPerfiles1->Caption = texto_idioma(kTextoMaterial);

  for (ui::DBGrid* rejilla : {DBGrid1, DBGrid3}) {
    for (int i = 0; i < rejilla->Columns.Count(); ++i) rejilla->Columns[i].Visible = true;
    formato_columnas(*rejilla);
  }
  oculta_columnas_rejilla(*DBGrid1, columnas_en_rangos({{7, 8}, {16, 37}}));
  oculta_columnas_rejilla(*DBGrid3, columnas_en_rangos({{1, 7}, {9, 15}, {28, 37}}));

  MuestraPagina(*TabSheet3);
}

void TGOLTF1::CargaSeriePerfiles(const SeriePerfilesPagina& serie) {
  if (serie.etiqueta_material) StaticTextPerfiles1->Caption = texto_idioma(kTextoMaterial);
  pinta_blanco_imagen(*ImagePerfiles);
  const ColocacionDibujosPerfil& c = serie.colocacion;
  ImagePerfiles->Left = c.izquierda;
  ImagePerfiles->Top = c.arriba;
  if (c.ancho_imagen >= 0) ImagePerfiles->Width = c.ancho_imagen;
  DefPerfilesVariables->Width = c.ancho_dimensiones;
  carga_serie_perfiles(CarpetaPrograma + kCarpetaTablas + serie.tabla, serie.cabecera,
                       *ClientDataSet1, CarpetaPrograma + kCarpetaDibujos + serie.dibujo,
                       *DefPerfilesVariables, serie.ancho_designacion, *DBGrid1, *DBGrid3,
                       ArchivoTextos);
}

void TGOLTF1::ToolButton21Click() { CargaSeriePerfiles(SerieHP); }
void TGOLTF1::ToolButton5Click() { CargaSeriePerfiles(SerieIPE); }
void TGOLTF1::ToolButton56Click() { CargaSeriePerfiles(SerieIPN); }
void TGOLTF1::ToolButton54Click() { CargaSeriePerfiles(SerieUPE); }
void TGOLTF1::ToolButton55Click() { CargaSeriePerfiles(SerieUPN); }
void TGOLTF1::ToolButton8Click() { CargaSeriePerfiles(SerieHE); }
void TGOLTF1::ToolButton60Click() { CargaSeriePerfiles(SerieL); }
void TGOLTF1::ToolButton61Click() { CargaSeriePerfiles(SerieLi); }

void TGOLTF1::ToolButton7Click() {
  ui::DataSet& perfiles = *ClientDataSet1;
  if (perfiles.IsEmpty()) return;

  // The row's dimensions in mm, and in m for the variant and its band.
  const DimensionesPerfil p = dimensiones_perfil(perfiles);
  const bool angular = p.tipo == PERFIL_ANGULAR;
  const double h = p.h / 1000, b = p.b / 1000, tw = p.tw / 1000, tf = p.tf / 1000,
               r = p.r / 1000, d = p.d / 1000;

  if (SeccionPrincipal == nullptr) {
    SeccionPrincipal = new TSeccion();
    SeccionPrincipal->materiales.archivo_idioma = CarpetaPrograma + "\\IDIOMAS\\TEXTOS.TXT";
  }
  TSeccion& s = *SeccionPrincipal;
  s.carpeta_seccion = CarpetaProyectoActual + "Secciones\\";
  s.materiales.carpeta = CarpetaProyectoActual + "Materiales\\";
  s.CreaPerfilMetalico(p.designacion, ComboBoxEx3->Text, p.h, p.b, p.tw, p.tf, p.r, p.d, p.r2,
                       p.tipo);
  s.EscribeSeccionGolt(true, false);
  s.nombre_archivo = s.datos.nombre;
  // Read back in the builder's own frame (origin at the middle of the web, or the back of the web,
  // or the heel): the shear-area variant below cuts its web band about that origin. The reader's
  // shift to the last point of the bottom edge would put a flange tip there.
  {
    const bool conserva = ConservaAbscisas;
    ConservaAbscisas = true;
    try {
      s.LeeArchivoSec(false, "", false, true);
    } catch (...) {
      ConservaAbscisas = conserva;
      throw;
    }
    ConservaAbscisas = conserva;
  }

  // The shear-area variant "<name>-V" in "Auxiliar\", then clipped to the band of its web.
  const FranjasPerfil f = franjas_perfil(p.tipo, h, tw, tf, r, d);
  s.CreaSeccionCortante(1, "-V", f.alma_inferior, f.alma_superior, tf, b, tw, h, r, d, angular);
  {
    TSeccion variante;
    variante.carpeta_seccion = s.carpeta_seccion;
    variante.materiales.carpeta = s.materiales.carpeta;
    variante.materiales.archivo_idioma = s.materiales.archivo_idioma;
    variante.nombre_archivo = copia(s.nombre_archivo, 1, longitud(s.nombre_archivo) - 4) + "-V";
    variante.LeeArchivoSec(false, "", true, true);
    variante.RecortaSeccionFranja(1, "", f.banda_superior, f.banda_inferior, r, tf, tw, d,
                                  p.tipo);
    variante.datos.nombre = variante.nombre_archivo;
  }

  s.LeeArchivoSec(true, "", false, true);
  dibuja_seccion_ejes_propios(s, *ImagePerfiles, 0, true, true, 0.2);
  ActualizaSeccionesDisponibles(s.datos.nombre);
  // The profile is the active section now, as one opened from "Sección": its checks are offered,
  // the pages that name and show the active section show it, and the project's compactness file
  // holds its plates.
  SeccionCargada = true;
  ActivaMenus2();
  ActivaMenus3();
  MuestraSeccionActiva();
  if (!CarpetaProyectoActual.empty()) escribe_compacidad_proyecto(s);
}

}  // namespace app
