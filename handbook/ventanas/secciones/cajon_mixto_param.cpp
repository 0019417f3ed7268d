// The parametric section frame: its design, its six layouts, the active section shown part by part,
// the elastic stress analysis, and the frame side of the builders (reading the controls, storing
// and drawing what handbook/constructores_parametricos builds). The main window's three frames are
// created here too (TGOLTF1::CreaCajonesParametricos).

#include "handbook/ventanas/secciones/cajon_mixto_param.hpp"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "ventanas_comunes/dibujo_imagen.hpp"
#include "handbook/constructores_parametricos.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/ayudas_rejillas.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "handbook/ventanas/secciones/secciones_golt.hpp"
#include "section/diagramas_seccion.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/esfuerzos.hpp"
#include "section/seccion.hpp"
#include "section/ventanas/listas_seccion.hpp"
#include "section/ventanas/paginas_parte.hpp"
#include "tools/ventanas/ventana_zapatas.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"

namespace app {

namespace {

// Sizes of the data panel: narrow (start, box) and wide (generic section, rectangle).
constexpr int kAnchoDatosEstrecho = 289, kAltoDatosEstrecho = 210;
// The wide panel has room for the second column of controls: StringGrid1 starts at 290 and is 370
// wide, so it ends at 660 of 667, and Image2 ends at 128 + 130 = 258 of 264. In the narrow panel
// the lists end at 284 of 289.
constexpr int kAnchoDatosAncho = 667, kAltoDatosAncho = 264;
// Lists start at 4 in the data panel, so this height ends them at 124, just above the second row
// of controls at 128. The layouts set it again each time they show the lists for a section.
constexpr int kAltoListas = 120;
// The section picture when the active section is shown, and the stress pictures.
constexpr int kAnchoImagen1 = 865, kAltoImagen1 = 233;
constexpr int kLadoImagenTensiones = 193;
// Margin factor of every section drawing of the frame.
constexpr double kMargenDibujo = 0.2;
// Plotting value of the stress diagram.
constexpr double kValorDibujoTensiones = 25.0;

// The most b x h pairs one batch of the generator writes.
constexpr long long kMaxSeccionesGenerador = 10000;
// Written in place of numbers when the elastic solution does not converge. SolucionFilaLote
// returns the cells as text, so a batch row receives these words as its result.
const char* const kSinConvergencia = "No Conv.";

// The generator table: keys and initial values of rows 1 to 8.
const char* const kClavesGenerador[8][2] = {
    {"bmin [m]", "0.25"}, {"bmax [m]", "0.40"}, {"Incr. b [m]", "0.05"},
    {"hmin [m]", "0.25"}, {"hmax [m]", "0.40"}, {"Incr. h [m]", "0.05"},
    {"c [m]", "0.03"},    {"fi [mm]", "12,16"}};

std::string fijo(double x, int decimales) { return formatea_fijo(x, decimales); }

// Sets one visibility for a whole group, which lets a layout be written as two lists, shown and
// hidden. The pointers are used without a check, so the controls must have been created already. A
// control in neither list keeps the state that the previous layout left.
void muestra(std::initializer_list<ui::Control*> controles, bool visible) {
  for (ui::Control* c : controles) c->Visible = visible;
}

// The data panel wide (generic section, rectangle) or narrow (start, box).
void dimensiona_datos(ui::Panel& datos, bool ancho) {
  datos.Width = ancho ? kAnchoDatosAncho : kAnchoDatosEstrecho;
  datos.Height = ancho ? kAltoDatosAncho : kAltoDatosEstrecho;
}

// Draws a section into a picture: white, angle `angulo` (rad), the frame's margin.
void dibuja_seccion(TSeccion& s, ui::Image& imagen, double angulo) {
  limpia_lienzo_imagen(imagen);
  dibuja_seccion_ejes_propios(s, imagen, 0, false, false, kMargenDibujo, angulo);
  imagen.Repaint();
}

// Reads a plotting section written beside `s` and draws it with its labels.
void dibuja_diagrama(const TSeccion& s, const std::string& nombre, ui::Image& imagen,
                     const TReales& ey, const TReales& ez, const TAlfaNum& textos, int etiquetas) {
  // The diagram is read into a section of its own, so the active section's data are not replaced
  // by the drawing. Only the two folders are taken from `s`: the file must have been written in
  // the folder `s` points to at the moment of the call.
  TSeccion d;
  d.carpeta_seccion = s.carpeta_seccion;
  d.materiales.carpeta = s.materiales.carpeta;
  d.nombre_archivo = nombre;
  d.LeeArchivoSec(false, "", false, true);
  std::vector<double> y, z;
  std::vector<std::string> t;
  // The three lists must come out with exactly `etiquetas` entries, the count passed to the
  // drawing. Where the writer gave fewer, the rest is filled with position 0 and empty text: 4
  // labels asked for and 3 texts given leave a fourth entry that has no text.
  for (int i = 0; i < etiquetas; ++i) {
    y.push_back(i < ey.longitud() ? ey[i] : 0.0);
    z.push_back(i < ez.longitud() ? ez[i] : 0.0);
    t.push_back(i < textos.longitud() ? textos[i] : std::string());
  }
  limpia_lienzo_imagen(imagen);
  DibujaSeccionGirada(imagen, d.datos, y, z, t, etiquetas, {1, 2, 2, 3}, 0.0, false, false);
  imagen.Repaint();
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Design

TCajonMixtoParam::TCajonMixtoParam() {
  Name = "CajonMixtoParam";
  // The panels are placed by fixed offsets on this 1000 x 680 design: bar from 0 to 40, picture to
  // 285, names to 335, and the bottom panel from 640 to 680. From 335 down, CMPanel3, PanelResSec1
  // and PanelGen1 start at the same corner, so the Disposicion methods must hide one before
  // showing another.
  SetBounds(0, 0, 1000, 680);

  ToolBar1 = crea_barra_titulada(*this, "ToolBar1", this, 0, 1000, 40);
  ToolBar1->ButtonWidth = 70;
  ToolBar1->ButtonHeight = 36;
  crea_botones_barra(
      *this, *ToolBar1,
      {{&GeneraSecsRect, "GeneraSecsRect", "Generar", 70,
        "Generar las secciones rectangulares de la tabla"},
       {&ToolButton1, "ToolButton1", "Gestor", 70, "Gestor de secciones"}},
      ARRIBA_BOTON_BARRA, 36);
  // The two button pointers are filled through the addresses given to crea_botones_barra, so their
  // handlers can be bound only after that call.
  GeneraSecsRect->OnClick = [this] { GeneraSecsRectClick(); };
  ToolButton1->OnClick = [this] { ToolButton1Click(); };

  // The frame's panels have no caption.
  auto panel = [this](const char* nombre, ui::Control* padre, int izquierda, int arriba, int ancho,
                      int alto) {
    return crea_con_titulo<ui::Panel>(*this, nombre, padre, izquierda, arriba, ancho, alto, "");
  };
  // A button with its caption and its action.
  auto boton = [this](const char* nombre, ui::Control* padre, int izquierda, int arriba,
                      int ancho, int alto, const char* titulo, ui::Evento accion) {
    auto* b = crea_con_titulo<ui::BitBtn>(*this, nombre, padre, izquierda, arriba, ancho, alto,
                                          titulo);
    b->OnClick = std::move(accion);
    return b;
  };

  // Top panel: the section picture, and over it the three pictures of the stress analysis.
  CMPanel1 = panel("CMPanel1", this, 0, 40, 1000, 245);
  Image1 = crea<ui::Image>("Image1", CMPanel1, 5, 5, kAnchoImagen1, kAltoImagen1);
  // Three pictures of 193 with gaps of 5 take 3 * 193 + 20 = 599 in width: they start at 5, 203
  // and 401, and the last ends at 594. The panel covers part of Image1, which stays where it is
  // underneath.
  PanelResSec0 =
      panel("PanelResSec0", CMPanel1, 5, 5, 3 * kLadoImagenTensiones + 20, kLadoImagenTensiones + 10);
  PanelResSec0->Color = ui::clWhite;
  ImageSec = crea<ui::Image>("ImageSec", PanelResSec0, 5, 5, kLadoImagenTensiones,
                             kLadoImagenTensiones);
  ImagePlDef = crea<ui::Image>("ImagePlDef", PanelResSec0, 10 + kLadoImagenTensiones, 5,
                               kLadoImagenTensiones, kLadoImagenTensiones);
  ImageSigma = crea<ui::Image>("ImageSigma", PanelResSec0, 15 + 2 * kLadoImagenTensiones, 5,
                               kLadoImagenTensiones, kLadoImagenTensiones);

  // Names panel: each name's label above its box.
  CMPanel2 = panel("CMPanel2", this, 0, 285, 1000, 50);
  Label1 = crea_con_titulo<ui::Label>(*this, "Label1", CMPanel2, 8, 4, 120, 16, "Sección");
  ComboBox1 = crea<ui::ComboBox>("ComboBox1", CMPanel2, 8, 22, 180, 21);
  ComboBox1->Text = "CajonMixto1";
  Label2 = crea_con_titulo<ui::Label>(*this, "Label2", CMPanel2, 200, 4, 120, 16, "Hormigón");
  ComboBox2 = crea<ui::ComboBox>("ComboBox2", CMPanel2, 200, 22, 140, 21);
  ComboBox2->Text = "HA-30";
  Label3 =
      crea_con_titulo<ui::Label>(*this, "Label3", CMPanel2, 352, 4, 140, 16, "Acero Estructural");
  ComboBox3 = crea<ui::ComboBox>("ComboBox3", CMPanel2, 352, 22, 140, 21);
  ComboBox3->Text = "S-355";
  LabeledEdit1 = crea_edit_etiquetado(*this, "LabeledEdit1", 510, 22, 200,
                                      "Prefijo Secciones Generadas", {}, CMPanel2);

  // Data panel.
  CMPanel3 = panel("CMPanel3", this, 0, 335, kAnchoDatosEstrecho, kAltoDatosEstrecho);
  ValueListEditor1 = crea<ui::ValueListEditor>("ValueListEditor1", CMPanel3, 4, 4, 280,
                                               kAltoListas);
  ValueListEditor1->TitleCaptions = {"Sec. Horm.", "Valor"};
  // GrabaSeccionMixta reads these values by row number, not by key. The lone "=" makes row 5 an
  // empty spacer, so b1 to b4 are rows 1 to 4 and h1 to h3 are rows 6 to 8; moving a row here
  // means changing filas_hormigon there.
  ValueListEditor1->Strings = {"b1 [m]=12.00", "b2 [m]=2.825", "b3 [m]=0.70", "b4 [m]=2.240",
                               "=",            "h1 [m]=0.20",  "h2 [m]=0.30", "h3 [m]=0.25"};
  ValueListEditor2 = crea<ui::ValueListEditor>("ValueListEditor2", CMPanel3, 4, 128, 280, 78);
  ValueListEditor2->TitleCaptions = {"Sec. Acero", "Valores"};
  // These six rows are also read by position, in the order of the `acero` array of
  // GrabaSeccionMixta. They are in millimetres, while the concrete list above is in metres.
  ValueListEditor2->Strings = {"hcaj [mm]=1000", "b#1 [mm]=700", "b#3 [mm]=5000",
                               "e#1 [mm]=20",    "e#2 [mm]=15",  "e#3 [mm]=30"};
  StringGrid1 = crea<ui::StringGrid>("StringGrid1", CMPanel3, 290, 4, 370, kAltoListas);
  Image2 = crea<ui::Image>("Image2", CMPanel3, 290, 128, 200, 130);
  BitBtn2 = boton("BitBtn2", CMPanel3, 2, 210, 142, 25, "Añadir Capa de Armadura",
                  [this] { BitBtn2Click(); });
  BitBtn3 = boton("BitBtn3", CMPanel3, 146, 210, 143, 25, "Eliminar Capa de armadura",
                  [this] { BitBtn3Click(); });
  // Previous and next part: pictures only (the arrows stand for them).
  BitBtn5 = boton("BitBtn5", CMPanel3, 500, 128, 30, 25, "<", [this] { BitBtn5Click(); });
  BitBtn6 = boton("BitBtn6", CMPanel3, 534, 128, 30, 25, ">", [this] { BitBtn6Click(); });

  // Buttons panel.
  CMPanel4 = panel("CMPanel4", this, 0, 600, 700, 40);
  BitBtn1 = boton("BitBtn1", CMPanel4, 4, 6, 130, 28, "Grabar Sección", [this] { BitBtn1Click(); });
  BitBtn4 = boton("BitBtn4", CMPanel4, 140, 6, 130, 28, "Cargar Sección", nullptr);

  // Properties panel.
  PanelPropiedades = panel("PanelPropiedades", this, 680, 335, 310, 300);
  PanelPropiedadesLabel1 = crea<ui::Label>("PanelPropiedadesLabel1", PanelPropiedades, 6, 4, 290,
                                           16);
  ValueListEditor5 = crea<ui::ValueListEditor>("ValueListEditor5", PanelPropiedades, 4, 22, 300,
                                               270);
  ValueListEditor5->TitleCaptions = {"Parámetro", "Valor"};
  // Thirteen rows in the same order as the array `valores` of MuestraSeccionActiva, which writes
  // them by position. A row added, removed or moved here needs the same change there, or values
  // appear beside the wrong name.
  ValueListEditor5->Strings = {"A [cm2] =",       "zmin [cm] =",     "zmax [cm] =",
                               "ymin [cm] =",     "ymax [cm] =",     "Iy [cm4] =",
                               "Iz [cm4] =",      "Wy,sup [cm3] =",  "Wy,inf [cm3] =",
                               "Wz,izq [cm3] =",  "Wz,der [cm3] =",  "iy [cm] =",
                               "iz [cm] ="};

  // Forces and strain-plane panel, and the calculation panel.
  PanelResSec1 = panel("PanelResSec1", this, 0, 335, 640, 130);
  ValueListEditor3 = crea<ui::ValueListEditor>("ValueListEditor3", PanelResSec1, 4, 4, 300, 80);
  ValueListEditor3->TitleCaptions = {"Esfuerzo", "Valor [kN,m]"};
  // The analysis takes rows 1, 2 and 3 as N, My and Mz whatever their keys say. Compression is
  // entered as a negative force, as in the initial -100.
  ValueListEditor3->Strings = {"Nd [kN] (Comp.<0) = -100", "Mdy [kNm] =60", "Mdz [kNm] =0"};
  ValueListEditor4 = crea<ui::ValueListEditor>("ValueListEditor4", PanelResSec1, 320, 4, 310,
                                               120);
  ValueListEditor4->TitleCaptions = {"Def. Plano de Deformación", "Valor [m,km,º]"};
  // SpeedButton1Click fills these rows by position, and SolucionFilaLote returns the first three,
  // so their order is part of what the batch window receives.
  ValueListEditor4->Strings = {"x [m] =0.00", "1/r [1/km] =0.00", "beta[º] =0.00",
                               "eps,sup [1/1000]=0.00", "eps,inf [1/1000]=0.00"};
  PanelResSec2 = panel("PanelResSec2", this, 0, 470, 640, 40);
  SpeedButton1 = crea_con_titulo<ui::SpeedButton>(*this, "SpeedButton1", PanelResSec2, 4, 6, 100,
                                                  28, "Calcular");
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
  BitBtn7 = boton("BitBtn7", PanelResSec2, 110, 6, 100, 28, "Zapatas", [this] { BitBtn7Click(); });

  // Generator panels.
  PanelGen1 = panel("PanelGen1", this, 0, 335, 420, 260);
  StringGrid2 = crea<ui::StringGrid>("StringGrid2", PanelGen1, 4, 4, 410, 250);
  PanelGen2 = panel("PanelGen2", this, 425, 335, 120, 40);
  Button1 = crea<ui::Button>("Button1", PanelGen2, 4, 6, 100, 28);
  Button1->Visible = false;

  CMPanel5 = panel("CMPanel5", this, 0, 640, 1000, 40);
}

// ------------------------------------------------------------------------------------------------
// Layouts

void TCajonMixtoParam::DisposicionInicial() {
  // Start state of a frame: nearly everything is hidden, and a later layout brings back what it
  // needs. It has to name every control that another layout may have shown, since `muestra` does
  // not touch the ones left out.
  muestra({PanelPropiedades, PanelGen1, PanelGen2, PanelResSec0, PanelResSec2, PanelResSec1,
           CMPanel2, CMPanel3, CMPanel4, StringGrid1, StringGrid2, ValueListEditor1,
           ValueListEditor2, Image2, BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6,
           LabeledEdit1},
          false);
  dimensiona_datos(*CMPanel3, false);
  // The labels and name boxes are made visible inside CMPanel2, which was hidden just above. They
  // therefore appear as soon as a later step shows that panel, without being named again.
  muestra({Image1, Label1, ComboBox1, Label2, Label3, ComboBox2, ComboBox3}, true);
  Label1->Caption = "Sección";
  ComboBox1->Text = "";
  Label2->Caption = "Hormigón";
}

// Layout for looking at a section part by part. It shows the name boxes but not CMPanel2, the
// panel that holds them, so the caller has to show it as MuestraSeccionActiva does. BitBtn1,
// BitBtn4 and LabeledEdit1 keep the state they had.
void TCajonMixtoParam::DisposicionSecGen() {
  muestra({PanelPropiedades, CMPanel3, CMPanel4, StringGrid1, ValueListEditor1, Image1, Image2,
           BitBtn5, BitBtn6, Label1, ComboBox1, Label2, Label3, ComboBox2, ComboBox3},
          true);
  muestra({PanelGen1, PanelGen2, PanelResSec0, PanelResSec2, PanelResSec1, StringGrid2,
           ValueListEditor2, BitBtn2, BitBtn3},
          false);
  dimensiona_datos(*CMPanel3, true);
  StringGrid1->Enabled = true;
  StringGrid1->Height = kAltoListas;
  ValueListEditor1->Enabled = true;
  ValueListEditor1->Height = kAltoListas;
  // The two boxes change meaning in this layout: ComboBox2 holds a part number and ComboBox3 that
  // part's material. The input layouts set the captions back, because the builders read the same
  // boxes as concrete and steel names.
  Label2->Caption = "Parte Nº";
  Label3->Caption = "Material";
}

// Common base of the two input layouts. With `rectangulo` true the data panel is wide and shows
// the grid of reinforcement layers; with false it is narrow and shows the list of steel sizes. The
// caption of Label3 differs between the two, so each caller sets it afterwards.
void TCajonMixtoParam::DisposicionEntrada(bool rectangulo) {
  muestra({PanelPropiedades, PanelGen1, PanelGen2, PanelResSec0, PanelResSec2, PanelResSec1,
           Image2, BitBtn5, BitBtn6, LabeledEdit1},
          false);
  muestra({CMPanel2, CMPanel3, CMPanel4, ValueListEditor1, BitBtn1, BitBtn2, BitBtn3}, true);
  StringGrid1->Visible = rectangulo;
  ValueListEditor2->Visible = !rectangulo;
  dimensiona_datos(*CMPanel3, rectangulo);
  StringGrid1->Height = kAltoListas;
  ValueListEditor1->Height = kAltoListas;
  Label1->Caption = "Sección";
  Label2->Caption = "Hormigón";
}

// The base layout goes first and this one then adjusts it. The material lists are filled from the
// active section, so with no active section both boxes keep the items they had.
void TCajonMixtoParam::DisposicionSecRectP() {
  DisposicionEntrada(true);
  ComboBox1->Text = "";
  Label3->Caption = "Acero Pasivo";
  if (SeccionPrincipal != nullptr) {
    LlenaComboMateriales(*SeccionPrincipal, *ComboBox2, "H", true);
    LlenaComboMateriales(*SeccionPrincipal, *ComboBox3, "B", true);
  }
}

// Box version of the input layout. The proposed name is put back because DisposicionInicial
// empties it when the frame is created. The material boxes keep their contents; only their labels
// change.
void TCajonMixtoParam::DisposicionSecCajM() {
  DisposicionEntrada(false);
  ValueListEditor2->Enabled = true;
  ComboBox1->Text = "CajonMixto1";
  Label3->Caption = "Acero Estructural";
}

// InicializaGeneraSecsRect does the showing and hiding, and the captions and the prefix box are
// set after it. The name "R" does more than fill the box: GeneraSecsRectClick applies the prefix
// only when the name is not empty.
void TCajonMixtoParam::DisposicionGeneraSecRect() {
  InicializaGeneraSecsRect();
  Label1->Caption = "Seccion";
  ComboBox1->Text = "R";
  Label2->Caption = "Hormigón";
  Label3->Caption = "Acero Pasivo";
  LabeledEdit1->Visible = true;
}

// CMPanel2 stays visible for the section name, while its concrete and steel boxes are hidden one
// by one. Image1 is not hidden: PanelResSec0 is shown over it.
void TCajonMixtoParam::DisposicionResSec() {
  muestra({PanelPropiedades, PanelGen1, PanelGen2, CMPanel3, CMPanel4, Label2, Label3, ComboBox2,
           ComboBox3, LabeledEdit1},
          false);
  muestra({PanelResSec0, PanelResSec2, PanelResSec1, CMPanel2}, true);
}

// ------------------------------------------------------------------------------------------------
// The active section, part by part

void TCajonMixtoParam::DibujaEnImagen1() { dibuja_seccion(*SeccionPrincipal, *Image1, 0.0); }

// Parts are numbered from 1. The active section is used without a check, so callers test
// SeccionPrincipal first, as MuestraSeccionActiva and the two arrow handlers do.
void TCajonMixtoParam::MuestraParte(int n) {
  MuestraDatosParte(*SeccionPrincipal, n, *ComboBox2, *Image2, *ValueListEditor1, *StringGrid1,
                    *ComboBox3);
}

// Does nothing unless a section is loaded. Otherwise it draws the whole section, sets the layout,
// shows part 1 and then fills the properties list. DisposicionSecGen comes before MuestraParte
// because it resets the lists and captions that the part is shown in.
void TCajonMixtoParam::MuestraSeccionActiva() {
  if (!SeccionCargada || SeccionPrincipal == nullptr) return;
  TSeccion& s = *SeccionPrincipal;
  PanelPropiedadesLabel1->Caption = TextoPanelPropiedades;
  Image1->Width = kAnchoImagen1;
  Image1->Height = kAltoImagen1;
  DibujaEnImagen1();
  DisposicionSecGen();
  CMPanel2->Visible = true;

  MuestraParte(1);
  // The arrows step from parte_activa, so it has to agree with the part on screen. Part 1 has no
  // previous one, and the next arrow is enabled only if there is a second part.
  s.parte_activa = 1;
  BitBtn5->Enabled = false;
  BitBtn6->Enabled = s.datos.num_partes > 1;

  const double A = s.CalculaArea();
  const double Iy = s.CalculaInerciaY();
  const double Iz = s.CalculaInerciaZ();
  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  s.CalculaLimites(ymin, ymax, zmin, zmax);
  // The section works in metres and the list in centimetres: areas take 1e4, inertias 1e8, moduli
  // 1e6, lengths 100. For a 0.40 x 0.40 square with limits at -0.20 and 0.20, A = 0.16 gives
  // 1600.00 cm2, Iy = 0.0021333 gives 213333.33 cm4, Wy 10666.67 cm3 and iy 11.55 cm. Limits can
  // be negative, hence the absolute values. The upper modulus uses zmin, so z grows downwards.
  const double valores[13] = {A * 1e4,
                              zmin * 100,
                              zmax * 100,
                              ymin * 100,
                              ymax * 100,
                              Iy * 1e8,
                              Iz * 1e8,
                              std::abs(Iy / zmin) * 1e6,
                              std::abs(Iy / zmax) * 1e6,
                              std::abs(Iz / ymin) * 1e6,
                              std::abs(Iz / ymax) * 1e6,
                              std::sqrt(std::abs(Iy / A)) * 100,
                              std::sqrt(std::abs(Iz / A)) * 100};
  for (int i = 0; i < 13; ++i) ValueListEditor5->SetCell(1, i + 1, fijo(valores[i], 2));
}

// Runs after an arrow has changed parte_activa and takes the new number from there. Parts are
// indexed from 1, so the number shown is also the index into `partes`. The captions are set again
// in case another layout has changed them.
void TCajonMixtoParam::RotulosParte() {
  const int n = SeccionPrincipal->parte_activa;
  Label2->Caption = "Parte Nº";
  ComboBox2->Text = std::to_string(n);
  ComboBox2->Repaint();
  Label3->Caption = "Material";
  ComboBox3->Text = SeccionPrincipal->datos.partes[n].archivo_material;
  MuestraParte(n);
}

// Going forward always leaves a previous part, so the back arrow is enabled before the step. With
// 3 parts, going from 2 to 3 shows part 3 and disables this arrow; a further call returns at the
// range test without changing anything.
void TCajonMixtoParam::BitBtn6Click() {
  if (SeccionPrincipal == nullptr) return;
  TSeccion& s = *SeccionPrincipal;
  if (s.parte_activa + 1 > s.datos.num_partes) return;
  BitBtn5->Enabled = true;
  ++s.parte_activa;
  RotulosParte();
  if (s.parte_activa == s.datos.num_partes) BitBtn6->Enabled = false;
}

// Mirror of BitBtn6Click with 1 as its limit. Called on part 1 it only disables its own arrow, so
// parte_activa cannot fall to 0, which is not a part number.
void TCajonMixtoParam::BitBtn5Click() {
  if (SeccionPrincipal == nullptr) return;
  TSeccion& s = *SeccionPrincipal;
  if (s.parte_activa <= 1) {
    BitBtn5->Enabled = false;
    return;
  }
  BitBtn6->Enabled = true;
  --s.parte_activa;
  RotulosParte();
  if (s.parte_activa == 1) BitBtn5->Enabled = false;
}

// Each grid row below the titles is one reinforcement layer for GrabaSeccionRectangularP, so
// adding or removing a row here changes how many layers the next save reads.
void TCajonMixtoParam::BitBtn2Click() { TTabla::InsertaFila(*StringGrid1, true); }
void TCajonMixtoParam::BitBtn3Click() { TTabla::EliminaFila(*StringGrid1, true); }

// ------------------------------------------------------------------------------------------------
// Stress analysis

void lee_esfuerzos_lista(const std::array<bool, 6>& activos, ui::ValueListEditor& lista,
                         TEsfuerzo& esfuerzo) {
  // The values are gathered in a local object and copied at the end. If a row is refused on the
  // way, the caller's `esfuerzo` keeps all its old values instead of a mix of old and new.
  TEsfuerzo leido;
  for (int k = 1; k <= 6; ++k) leido.componentes[k] = 0.0;
  int fila = 0;
  for (int k = 0; k < 6; ++k) {
    // An inactive component takes no row, so the list holds only the active ones, one after
    // another. With {true, false, false, false, true, true}, rows 1, 2 and 3 go to components 1, 5
    // and 6, and the other three are 0. `activos` counts from 0, rows and components from 1.
    if (!activos[static_cast<std::size_t>(k)]) continue;
    ++fila;
    leido.componentes[k + 1] = ui::lee_fila_lista(lista, fila, ui::Admite::cualquiera());
  }
  for (int k = 1; k <= 6; ++k) esfuerzo.componentes[k] = leido.componentes[k];
}

// Full elastic analysis of the active section: read its file, take the forces from the list,
// solve, draw the turned section, then write and draw the strain and stress diagrams and fill the
// results list. SolucionFilaLote calls it too, so both its inputs and its outputs go through the
// controls.
void TCajonMixtoParam::SpeedButton1Click() {
  if (SeccionPrincipal == nullptr) return;
  TSeccion& s = *SeccionPrincipal;
  // The section is read again from its file, so the analysis works on what is stored under
  // nombre_archivo in the section's folder. SolucionFilaLote relies on this name to choose the
  // section.
  s.LeeArchivoSec(true, "", false, true);

  TEsfuerzo esfuerzo;
  lee_esfuerzos_lista({true, false, false, false, true, true}, *ValueListEditor3, esfuerzo);
  const double N = esfuerzo.componentes[1];
  const double My = esfuerzo.componentes[5];
  const double Mz = esfuerzo.componentes[6];

  double kappa = 0, zn = 0, beta = 0;
  bool convergido = false;
  s.CalculaSolucionElastica(kappa, zn, N, My, Mz, beta, convergido);
  // The solution gives beta in degrees, and the results list shows it so; the drawing and the
  // turned limits need radians. A beta of 90 becomes 1.5708.
  const double angulo = beta / 180 * std::numbers::pi;
  dibuja_seccion(s, *ImageSec, angulo);

  int num_niveles = 0;
  // The number of levels is known only after this call, and it fixes the size of `niveles`, which
  // CalculaLimitesGirada receives next. All three steps must use the same angle, since the levels
  // belong to the turned section.
  s.GiraYCuentaFibras(num_niveles, angulo);
  TReales niveles;
  niveles.fija_longitud(num_niveles + 1);
  double h = 0, e_sup = 0, e_inf = 0, nivel_max = 0, nivel_min = 0, zmin = 0, zmax = 0;
  s.CalculaLimitesGirada(h, e_sup, kappa, zn, e_inf, num_niveles, niveles, nivel_max, nivel_min,
                         zmin, zmax, angulo);

  // The plotting sections are made of the dummy material; a project without it gets it from the
  // program's template.
  if (!existe_fichero(s.materiales.carpeta + "DUMMY.MAT"))
    copia_archivo(CarpetaPrograma + "\\Materiales\\HA-25.MAT", s.materiales.carpeta + "DUMMY.MAT");

  // The plotting sections are working files: written and read back in the project's auxiliary
  // folder, never among the user's sections; the section keeps its own folder.
  const std::string carpeta = s.carpeta_seccion;
  s.carpeta_seccion = carpeta_trabajo_proyecto();
  // The section's own folder is put back on both ways out: after the drawings, or in the catch
  // before the exception goes on. Without that, a failure here would leave the active section
  // pointing to the working folder, and later reads of it would look there.
  try {
    TReales ey, ez;
    TAlfaNum textos;
    EscribeSeccionZebPDef(s, "PlDefor", h, zn, e_sup, e_inf, nivel_max, nivel_min, zmin, zmax, ey,
                          ez, textos);
    // Each diagram is drawn before the next one is written, because ey, ez and textos are reused
    // and hold the labels of the latest one. The strain diagram has 4 labels, the stress diagram
    // 1.
    dibuja_diagrama(s, "PlDefor", *ImagePlDef, ey, ez, textos, 4);
    EscribeSeccionZebPten(s, "PTENSION", h, zn - zmin, e_sup, kValorDibujoTensiones, ey, ez,
                          textos);
    dibuja_diagrama(s, "PTension", *ImageSigma, ey, ez, textos, 1);
  } catch (...) {
    s.carpeta_seccion = carpeta;
    throw;
  }
  s.carpeta_seccion = carpeta;

  if (convergido) {
    // Depth is measured from the upper edge: zn = -0.05 with zmin = -0.20 gives x = 0.150 m.
    // Curvature goes from 1/m to 1/km and strains to thousandths, both by 1000, so a curvature of
    // 0.0025 shows as 2.500.
    ValueListEditor4->SetCell(1, 1, fijo(zn - zmin, 3));
    ValueListEditor4->SetCell(1, 2, fijo(kappa * 1000, 3));
    ValueListEditor4->SetCell(1, 3, fijo(beta, 3));
    ValueListEditor4->SetCell(1, 4, fijo(e_sup * 1000, 3));
    ValueListEditor4->SetCell(1, 5, fijo(e_inf * 1000, 3));
  } else {
    // These are the three rows that SolucionFilaLote returns, so a batch row that did not converge
    // carries the text and not the numbers of the row before it.
    for (int fila = 1; fila <= 3; ++fila) ValueListEditor4->SetCell(1, fila, kSinConvergencia);
  }
}

void TCajonMixtoParam::BitBtn7Click() {
  // The footings window in its batch mode: each row of its list is solved here, on the active
  // section object, and the results are taken back from this frame's lists.
  auto ventana = std::make_unique<tools::TQVCimF>();
  ventana->inicia();
  ventana->ModoLote = true;
  ventana->ModoZapatas = false;
  // The folder fields of a section end in a backslash, as file names are joined straight to them,
  // so it is added here to the folders the window gives. SolucionFilaLote then reads each section
  // of the batch from these folders.
  ventana->Lote.carpetas = [](const std::string& secciones, const std::string& materiales) {
    if (SeccionPrincipal == nullptr) return;
    SeccionPrincipal->carpeta_seccion = secciones + "\\";
    SeccionPrincipal->materiales.carpeta = materiales + "\\";
  };
  // SolucionFilaLote uses the active section without a check, so the callback is set only if there
  // is one. The lambda keeps `this`, which holds because the window is modal and is gone before
  // this method returns.
  if (SeccionPrincipal != nullptr)
    ventana->Lote.fila = [this](const std::string& nombre, const std::string& N,
                                const std::string& My, const std::string& Mz) {
      return SolucionFilaLote(nombre, N, My, Mz);
    };
  ventana->PreparaBatchFileFlexEsv();
  ventana->ShowModal();
  ventana->termina();
}

// Solves one batch row by driving this frame as a user would: it writes the forces into
// ValueListEditor3, runs SpeedButton1Click and reads the first three result cells. The texts pass
// unchanged, so the numeric check is the one made when the list is read. The active section is
// replaced by the one named here.
std::array<std::string, 3> TCajonMixtoParam::SolucionFilaLote(const std::string& nombre,
                                                              const std::string& N,
                                                              const std::string& My,
                                                              const std::string& Mz) {
  TSeccion& s = *SeccionPrincipal;
  // The name is set before the read because LeeArchivoSec finds the file by it, here and again
  // inside SpeedButton1Click.
  s.nombre_archivo = nombre;
  s.LeeArchivoSec(true, "", false, true);
  DisposicionResSec();
  dibuja_seccion(s, *ImageSec, 0.0);
  ValueListEditor3->SetCell(1, 1, N);
  ValueListEditor3->SetCell(1, 2, My);
  ValueListEditor3->SetCell(1, 3, Mz);
  SpeedButton1Click();
  // Copied before the repaint and returned as text: depth, curvature and beta, or the
  // no-convergence words in all three.
  const std::array<std::string, 3> r{ValueListEditor4->Cells(1, 1), ValueListEditor4->Cells(1, 2),
                                     ValueListEditor4->Cells(1, 3)};
  Repaint();
  return r;
}

void TCajonMixtoParam::ToolButton1Click() {
  if (GOLTF1 == nullptr) return;
  // Ticks every column of the manager's list before its page is shown. The cast gives null if the
  // control is absent or of another type, and then this step is skipped and the page still opens.
  if (auto* columnas = dynamic_cast<ui::CheckListBox*>(GOLTF1->FindControl("CheckListBox1")))
    for (int i = 0; i < columnas->Items.Count(); ++i) columnas->SetChecked(i, true);
  ui::TabSheet* gestor = GOLTF1->PageControl1->Pages(TGOLTF1::IndicePagina::TabSheet5);
  gestor->Visible = true;
  gestor->TabVisible = true;
  GOLTF1->PageControl1->SetActivePage(gestor);
}

// ------------------------------------------------------------------------------------------------
// Builders, frame side

void TCajonMixtoParam::AlmacenaYMuestra() {
  // CarpetaProyecto must already hold the current project's folder; the methods that lead here
  // copy it from CarpetaProyectoActual first. The section is stored from SeccionPrincipal, so the
  // new section has to be in place before this call.
  AlmacenaSeccionParametrica(*SeccionPrincipal, CarpetaProyecto);
  DibujaEnImagen1();
}

void TCajonMixtoParam::BitBtn1Click() {
  // Only the first letter of the type decides: 'R' saves the rectangle and 'X' the composite box.
  // An empty type, or one with another first letter, saves nothing.
  if (TipoSeccionEditada.empty()) return;
  if (TipoSeccionEditada[0] == 'R')
    GrabaSeccionRectangularP();
  else if (TipoSeccionEditada[0] == 'X')
    GrabaSeccionMixta();
}

// Reads and checks every field before building anything, then builds on a copy of the active
// section. A refused field, or a No to replacing a file, therefore leaves the active section as it
// was.
void TCajonMixtoParam::GrabaSeccionRectangularP() {
  CarpetaProyecto = CarpetaProyectoActual;
  // b, h above 0 and the cover r 0 or more and below h; each layer's diameter above 0 (mm), its
  // bar count whole from 1 and its z either sign: typed numbers, refused by row or cell.
  double medidas[3] = {0, 0, 0};  // b, h, r
  for (int i = 0; i < 3; ++i)
    medidas[i] = ui::lee_fila_lista(*ValueListEditor1, i + 1,
                                    i < 2 ? ui::Admite::positivo() : ui::Admite::no_negativo());
  // The cover is compared with the depth only once both are read. With h = 0.40, a cover of 0.40
  // is refused and 0.03 passes; the message names both rows and quotes the limit.
  if (medidas[2] >= medidas[1]) {
    const std::string nombre = ui::nombre_fila_lista(*ValueListEditor1, 3);
    ui::rechaza_campo(*ValueListEditor1, nombre,
                      ui::mensaje_rechazo(nombre, recorta(ValueListEditor1->Cells(1, 3)),
                                          "admite un número menor que \"" +
                                              ui::nombre_fila_lista(*ValueListEditor1, 2) +
                                              "\" (" + formatea_general(medidas[1]) + ")"));
  }
  std::vector<CapaArmadura> capas;
  // Row 0 holds the titles, so layers start at row 1, and a grid with titles alone gives a section
  // without layers.
  for (int fila = 1; fila <= StringGrid1->RowCount() - 1; ++fila) {
    CapaArmadura c;
    // The three arrays go together by column: target field, accepted range and fallback name.
    // Column 0 is not read, so column 1 goes with index 0. A column the grid does not have leaves
    // its field at the default of CapaArmadura.
    double* campos[3] = {&c.diametro_mm, &c.num_barras, &c.z};
    const ui::Admite admite[3] = {ui::Admite::positivo(), ui::Admite::entero_desde(1),
                                  ui::Admite::cualquiera()};
    // A column without a title is named by what it holds.
    const char* const columnas[3] = {"Diámetro [mm]", "Nº Barras", "z [m]"};
    for (int col = 1; col <= 3 && col < StringGrid1->ColCount(); ++col) {
      const std::string titulo = recorta(StringGrid1->Cells(col, 0));
      *campos[col - 1] = ui::lee_celda(
          *StringGrid1, col, fila,
          ui::nombre_celda(titulo.empty() ? columnas[col - 1] : titulo, fila), admite[col - 1]);
    }
    capas.push_back(c);
  }
  if (SeccionPrincipal == nullptr) return;
  TSeccion construida = *SeccionPrincipal;
  ConstruyeSeccionRectangularP(construida, ComboBox1->Text, medidas[0], medidas[1], medidas[2],
                               capas, ComboBox2->Text, ComboBox3->Text);
  GrabaSeccionConstruida(construida);
}

// Same order as the rectangle: all the fields, then a copy of the active section, then the build
// and the confirmed save.
void TCajonMixtoParam::GrabaSeccionMixta() {
  CarpetaProyecto = CarpetaProyectoActual;
  DimensionesCajon d;
  // The slab's widths 0 or more and depths above 0 (m), the steel box's sizes above 0 (mm):
  // typed numbers, refused by row.
  double* hormigon[7] = {&d.b1, &d.b2, &d.b3, &d.b4, &d.h1, &d.h2, &d.h3};
  // Row numbers that go with the pointers above, index by index. The first four are widths and may
  // be 0; the three depths must be above 0, which is why the test below changes at i = 4.
  const int filas_hormigon[7] = {1, 2, 3, 4, 6, 7, 8};  // row 5 is a spacer
  for (int i = 0; i < 7; ++i)
    *hormigon[i] = ui::lee_fila_lista(*ValueListEditor1, filas_hormigon[i],
                                      i < 4 ? ui::Admite::no_negativo() : ui::Admite::positivo());
  // Order of the rows of ValueListEditor2. Values are typed in millimetres and stored in metres:
  // the initial web thickness of 15 becomes 0.015.
  double* acero[6] = {&d.hcaj, &d.b_ala_sup, &d.b_ala_inf, &d.e_ala_sup, &d.e_alma, &d.e_ala_inf};
  for (int i = 0; i < 6; ++i)
    *acero[i] = ui::lee_fila_lista(*ValueListEditor2, i + 1, ui::Admite::positivo()) / 1000;
  if (SeccionPrincipal == nullptr) return;
  TSeccion construida = *SeccionPrincipal;
  ConstruyeSeccionMixta(construida, ComboBox1->Text, d, ComboBox2->Text, ComboBox3->Text);
  GrabaSeccionConstruida(construida);
}

// The caller's section is moved from when the save goes ahead, so it must not be used after this
// call. The active section is replaced before storing because AlmacenaYMuestra works on it.
void TCajonMixtoParam::GrabaSeccionConstruida(TSeccion& construida) {
  // The file of another section of that name is replaced only after Yes: without it nothing is
  // written and the active section stays as it was.
  if (!confirma_sustitucion_seccion(CarpetaProyecto + "Secciones\\",
                                    construida.datos.nombre + ".SEC"))
    return;
  *SeccionPrincipal = std::move(construida);
  AlmacenaYMuestra();
}

// One section of the generator's batch. It asks for no confirmation and builds directly in the
// active section, not in a copy, so after a batch the active section is the last one built. The
// materials are read from the boxes on each call.
void TCajonMixtoParam::GrabaSeccionbxh_n1X_n2Y_n3n4_fi(int n1, int n2, double b, double h,
                                                       double c, double fi,
                                                       const std::string& prefijo) {
  CarpetaProyecto = CarpetaProyectoActual;
  if (SeccionPrincipal == nullptr) return;
  ConstruyeSeccionbxh(*SeccionPrincipal, n1, n2, b, h, c, fi, prefijo, ComboBox2->Text,
                      ComboBox3->Text);
  AlmacenaYMuestra();
}

// Prepares the frame for the generator and writes the table's initial values, so each call
// discards what was typed in it before. The material lists need the active section; without one
// they are not refilled.
void TCajonMixtoParam::InicializaGeneraSecsRect() {
  muestra({PanelPropiedades, PanelResSec1, Image2}, false);
  ComboBox2->Enabled = true;
  ComboBox3->Enabled = true;
  if (SeccionPrincipal != nullptr) {
    LlenaComboMateriales(*SeccionPrincipal, *ComboBox2, "H", true);
    LlenaComboMateriales(*SeccionPrincipal, *ComboBox3, "B", true);
  }
  ui::Canvas* lienzo = Image1->Canvas();
  lienzo->FloodFill(0, 0, ui::clBlack, ui::EstiloRelleno::fsBorder);
  Image1->Repaint();

  StringGrid1->Visible = false;
  StringGrid2->Visible = true;
  // One title row and the 8 parameters. GeneraSecsRectClick reads them by row: 1 to 7 are single
  // numbers, 8 is the list of diameters.
  StringGrid2->SetColCount(2);
  StringGrid2->SetRowCount(9);
  StringGrid2->SetCell(0, 0, "Parámetro");
  StringGrid2->SetCell(1, 0, "Valor");
  for (int fila = 1; fila <= 8; ++fila) {
    StringGrid2->SetCell(0, fila, kClavesGenerador[fila - 1][0]);
    StringGrid2->SetCell(1, fila, kClavesGenerador[fila - 1][1]);
  }
  muestra({Image1, CMPanel2, PanelGen1, PanelGen2}, true);
}

// Generates one section for each combination of width, depth, bar counts and diameter. All the
// checks come first, so a refused cell stops the request before the first file is written.
void TCajonMixtoParam::GeneraSecsRectClick() {
  // Parameters 1 to 7 and the diameters, typed numbers read before any file is written (a
  // negative size, a null step or an endless count would follow from anything else): the sizes
  // and steps above 0, each maximum not below its minimum, the cover 0 or more, the diameters
  // (mm, separated by ",") above 0; refused by cell.
  double p[7] = {0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 7; ++i) {
    const ui::Admite admite = i == 6 ? ui::Admite::no_negativo() : ui::Admite::positivo();
    p[i] = ui::lee_celda(*StringGrid2, 1, i + 1, ui::nombre_campo(StringGrid2->Cells(0, i + 1)),
                         admite);
  }
  // Indexes 1 and 4 are bmax and hmax, each compared with the minimum just before it. Equal values
  // pass: a minimum and maximum of 0.25 ask for that single size.
  for (int i : {1, 4})
    if (p[i] < p[i - 1]) {
      const std::string nombre = ui::nombre_campo(StringGrid2->Cells(0, i + 1));
      ui::rechaza_celda(*StringGrid2, 1, i + 1, nombre,
                        ui::mensaje_rechazo(nombre, recorta(StringGrid2->Cells(1, i + 1)),
                                            "admite un número no menor que \"" +
                                                ui::nombre_campo(StringGrid2->Cells(0, i)) +
                                                "\" (" + formatea_general(p[i - 1]) + ")"));
    }
  const double bmin = p[0], bmax = p[1], db = p[2], hmin = p[3], hmax = p[4], dh = p[5], c = p[6];

  int n = 0;
  TCampos campos;
  separa_campos(StringGrid2->Cells(1, 8), ',', n, campos);
  const std::string nombre_diametros = ui::nombre_campo(StringGrid2->Cells(0, 8));
  // An empty list gets its own message before the fields are looked at, since it names no field
  // that could be quoted as wrong.
  if (recorta(StringGrid2->Cells(1, 8)).empty())
    ui::rechaza_celda(*StringGrid2, 1, 8, nombre_diametros,
                      ui::mensaje_rechazo(nombre_diametros, "",
                                          "admite uno o más números mayores que 0 separados por "
                                          "\",\""));
  std::vector<double> diametros;
  // Fields count from 1: "12,16" gives 12 and then 16. One invalid field refuses the whole cell,
  // so no batch runs with part of the diameters.
  for (int i = 1; i <= n; ++i) {
    double fi = 0.0;
    const ui::LecturaCampo l = ui::interpreta_campo(campos[i], ui::Admite::positivo(), fi);
    if (l != ui::LecturaCampo::Valida)
      ui::rechaza_celda(*StringGrid2, 1, 8, nombre_diametros,
                        ui::mensaje_campo(nombre_diametros, recorta(campos[i]), l,
                                          ui::Admite::positivo()));
    diametros.push_back(fi);
  }
  // The product is made in long long so that two large counts cannot overflow an int and slip
  // under the limit. With 200 widths and 60 depths, 12000 pairs are refused; exactly 10000 are
  // accepted. The limit counts b x h pairs, not sections, which are more once bars and diameters
  // are combined.
  if (numero_valores_generador(bmin, bmax, db) * static_cast<long long>(
                                                      numero_valores_generador(hmin, hmax, dh)) >
      kMaxSeccionesGenerador) {
    const std::string nombre = ui::nombre_campo(StringGrid2->Cells(0, 3));
    ui::rechaza_celda(*StringGrid2, 1, 3, nombre,
                      ui::mensaje_rechazo(nombre, recorta(StringGrid2->Cells(1, 3)),
                                          "admite un paso que con \"" +
                                              ui::nombre_campo(StringGrid2->Cells(0, 6)) +
                                              "\" dé como mucho " +
                                              std::to_string(kMaxSeccionesGenerador) +
                                              " pares b x h"));
  }

  const int nb = numero_valores_generador(bmin, bmax, db);
  const int nh = numero_valores_generador(hmin, hmax, dh);
  if (nb <= 0) return;
  for (int kb = 1; kb <= nb; ++kb) {
    // Each size is worked out from its index and not by adding the step over and over, so rounding
    // does not build up: the third width from 0.25 by 0.05 is 0.25 + 2 * 0.05 = 0.35.
    const double b = bmin + (kb - 1) * db;
    for (int kh = 1; kh <= nh; ++kh) {
      const double h = hmin + (kh - 1) * dh;
      // The listed characters are taken out of the typed prefix before it is used. An empty name
      // box means no prefix. After each section the box holds the generated name, so this test
      // reads that name from the second pair on.
      const std::string prefijo =
          ComboBox1->Text.empty() ? std::string() : quita_caracteres(LabeledEdit1->Text, "*^[],;");
      // The range of n1 comes from the width and that of n2 from the depth. If they were 2 to 3
      // and 2 to 4 with two diameters, this pair would give 2 * 3 * 2 = 12 sections.
      for (int n1 = barras_minimas(b); n1 <= barras_maximas(b); ++n1)
        for (int n2 = barras_minimas(h); n2 <= barras_maximas(h); ++n2)
          for (double fi : diametros) {
            GrabaSeccionbxh_n1X_n2Y_n3n4_fi(n1, n2, b, h, c, fi, prefijo);
            ComboBox1->Text = SeccionPrincipal->datos.nombre;
            ComboBox1->Repaint();
            // The builder has drawn the section into Image1 already.
          }
    }
  }
}

// ------------------------------------------------------------------------------------------------
// The main window's frames

void TGOLTF1::CreaCajonesParametricos() {
  // `marco` is a reference to the window's own pointer, so the assignment at the end of the loop
  // reaches the member even though each Hueco is a temporary copy.
  struct Hueco {
    TCajonMixtoParam*& marco;
    ui::TabSheet* hoja;
    const char* nombre;
  };
  for (Hueco h : {Hueco{CajonSeccion1, TabSheet1, "CajonMixtoParam1"},
                  Hueco{CajonGenSecRect, TabSheet2, "CajonMixtoParam2"},
                  Hueco{CajonELS, TabSheet10, "CajonMixtoParam3"}}) {
    // Frames that exist are kept, which lets Visualizar3Click call this again to replace only the
    // ones that have been released. The member is set last, after the new frame has its initial
    // layout.
    if (h.marco != nullptr) continue;
    auto* marco = crea<TCajonMixtoParam>(h.nombre, h.hoja, 0, 0, h.hoja->Width, h.hoja->Height);
    marco->Align = ui::Alineacion::alClient;
    marco->DisposicionInicial();
    h.marco = marco;
  }
}

// "Visualizar": the active section, read again, in the frame of "Sección-1". A rolled profile
// the checks have switched to its shear-area variant is read from the auxiliary folder, where
// the profile page writes the variant and the checks work on it: the section folder may hold no
// file of that name, or an older one.
void TGOLTF1::Visualizar3Click() {
  if (!SeccionCargada || SeccionPrincipal == nullptr) return;
  TSeccion& s = *SeccionPrincipal;
  // Both conditions are needed: a section that is not a profile but has "-V" in its name is still
  // read from the section folder.
  s.LeeArchivoSec(true, "", es_perfil(s) && contiene(s.nombre_archivo, "-V"), true);
  // The frame of "Sección-1" may have been released: it is made again before use.
  if (CajonSeccion1 == nullptr) CreaCajonesParametricos();
  CajonSeccion1->MuestraSeccionActiva();
}

}  // namespace app
