// "Secs. Param." of the main window: the four welded plate sections, rebuilding and saving them,
// the stiffness window's button, and the menu entries that prepare the parametric frames on
// "Sección-1" and "Gen. Sec. Rect".
//
// The parts themselves are written by the parametric generator of the section editor's module,
// reached through its link (enlaces_secciones.hpp); the section file, its reading and its
// picture are the section model's.

#include "handbook/ventanas/secciones/pagina_secs_param.hpp"

#include <optional>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/generador_parametrico.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/ayudas_rejillas.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/cajon_mixto_param.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "handbook/ventanas/secciones/eif.hpp"
#include "handbook/ventanas/secciones/enlaces_secciones.hpp"
#include "handbook/ventanas/secciones/secciones_golt.hpp"
#include "ui/campos_tabla.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/seccion.hpp"
#include "section/ventanas/listas_seccion.hpp"
#include "ui/campos_numericos.hpp"

namespace app {

int TipoSecParam = -1;

void reinicia_pagina_secs_param() { TipoSecParam = -1; }

namespace {

constexpr TipoSeccionParametrica TIPOS[] = {
    {3, "I-", "IPM"}, {2, "T-", "TPM"}, {3, "2W-", "2APM"}, {1, "TC-", "APM"}};

// Values of a plate that cannot be read, mm.
constexpr double DX_DEFECTO = 0.0;

// Interface texts of the page.
constexpr int TEXTO_CALIDAD_ACERO = 22;
constexpr int TEXTO_NOMBRE_SECCION = 23;

// Page layout, pixels, from the page's top down: the tool bar along the top, the labels of the
// steel and of the name below it, the steel combo and the name edit, the picture, the plate grid.
constexpr int ANCHO_PAGINA = 762;
constexpr int ANCHO_COLUMNA = 80;
constexpr int ARRIBA_ROTULOS = ALTO_BOTON_BARRA + 4;
constexpr int ARRIBA_DATOS = ARRIBA_ROTULOS + 19;
constexpr int ARRIBA_IMAGEN = ARRIBA_DATOS + 27;
constexpr int ALTO_IMAGEN = 420;
constexpr int ARRIBA_REJILLA = ARRIBA_IMAGEN + ALTO_IMAGEN + 8;
constexpr int ALTO_REJILLA = 110;

// Frame contents of the menu entries.
constexpr const char* TIPO_RECTANGULAR = "R_RectangularP";
constexpr const char* TIPO_CAJON_MIXTO = "X_CajonMixto";

std::string texto_o(int n, const std::string& defecto) {
  return n >= 0 && n < TextosIdioma.Count() ? texto_idioma(n) : defecto;
}

// A plate value in mm: the typed text as a number, or the default when it is not one.
double valor_chapa(const std::string& texto, double defecto) {
  double v = 0.0;
  bool ok = false;
  lee_real_flag(texto, v, ok);
  return ok ? v : defecto;
}

// Deletes, from the last row to the first, the rows for which `quita`(row from 1) holds.
template <class F>
void quita_filas(ui::DataSet& t, F quita) {
  t.CheckBrowseMode();
  for (int i = t.RecordCount(); i >= 1; --i) {
    t.SetRecNo(i);
    if (quita(i, t.FieldByName(CAMPO_CHAPA).AsInteger())) t.Delete();
  }
}

void completa_chapas(ui::DataSet& t, int hasta) {
  t.CheckBrowseMode();
  while (t.RecordCount() < hasta) anade_fila_chapa(t, t.RecordCount() + 1, "200", "12", "0", "0");
}

// The section drawn into the page's picture: all parts, coordinate axes, margin 0.2.
void dibuja_en_pagina(TSeccion& s, ui::Image& imagen) {
  dibuja_seccion_ejes_propios(s, imagen, 0, true, true, 0.2);
}

// Writes the section under its record's name (trapezoids turned into polygons, not auxiliary)
// and reads it back (centred, thin-plate laws adapted, not auxiliary).
void escribe_y_relee(TSeccion& s) {
  s.EscribeSeccionGolt(true, false);
  s.LeeArchivoSec(true, "", false, true);
}

void nombra(TSeccion& s, const std::string& nombre) {
  s.datos.nombre = nombre;
  s.nombre_archivo = nombre;
}

// The provisional section, in the project's auxiliary folder.
void nombra_provisional(TSeccion& s) { nombra_archivo_trabajo(s, NOMBRE_SECCION_PROVISIONAL); }

// The plates of the grid (m, index 0 for plate 1) and the part of the proposed name they give,
// "b<b>e<e>-" a plate with the texts as typed.
struct ChapasPagina {
  std::vector<double> b, e, dx;
  std::string nombre;
};

// The value `v` (mm) just read from field `campo` of the grid's current row, within `admite`,
// which the plates read before it bound (`motivo` says what that bound is): refused naming the
// cell otherwise.
double acota_chapa(ui::DBGrid& g, const char* campo, double v, const ui::Admite& admite,
                   const std::string& motivo) {
  if (admite.contiene(v)) return v;
  const std::string nombre = ui::nombre_celda_tabla(g, campo);
  const std::string texto = g.DataSource()->DataSet()->FieldByName(campo).AsString();
  ui::rechaza_celda_tabla(
      g, campo, nombre,
      ui::mensaje_rechazo(nombre, texto, "admite " + admite.descripcion(v) + ", " + motivo));
}

// The plate grid read for kind `tipo` (0 to 3, or the stiffness window's rectangle): every
// plate's width and thickness typed whole and above 0, the webs' inset of the two-web section
// where the grid shows it (the other rows' dx as typed, 0 when not a number), each refused by its
// cell (ui/campos_tabla.hpp). A plate is bounded by what the section can hold with the plates
// before it: the I section's web no thicker than either flange is wide; the tube's webs, and the
// two-web section's, no thicker than half the width of plate 1; the two-web section's webs set in
// from the edges of plate 1 by 0 up to what leaves them on it, and its plate 3 reaching both webs;
// the circular tube's wall no thicker than its radius. A grid with another number of rows than
// the kind's plates is refused, with a message and nothing (no cell read).
std::optional<ChapasPagina> lee_chapas_pagina(ui::DBGrid& g, int tipo) {
  ui::DataSet& t = *g.DataSource()->DataSet();
  t.CheckBrowseMode();
  const int n = tipo == kTipoRectanguloRigidez ? 1 : TIPOS[tipo].chapas;
  // The generator knows only the plates of its kind: rows beyond them (typed by hand) would be
  // lost without a word, so the grid is refused as it stands.
  if (t.RecordCount() > n) {
    muestra_error_ok("La sección admite " + std::to_string(n) +
                     " chapas como máximo: elimine las filas sobrantes de la tabla.");
    return std::nullopt;
  }
  if (t.RecordCount() < n) {
    muestra_error_ok("La sección necesita " + std::to_string(n) + " chapas: la tabla tiene " +
                     std::to_string(t.RecordCount()) + ".");
    return std::nullopt;
  }

  ChapasPagina c;
  std::vector<double> b, e, dx;  // mm
  int k = 0;
  for (t.First(); !t.Eof(); t.Next(), ++k) {
    const std::string tb = t.FieldByName(CAMPO_B_CHAPA).AsString();
    const std::string te = t.FieldByName(CAMPO_E_CHAPA).AsString();
    double vb = ui::lee_celda_tabla(g, CAMPO_B_CHAPA, ui::Admite::positivo());
    double ve = ui::lee_celda_tabla(g, CAMPO_E_CHAPA, ui::Admite::positivo());
    double vdx = tipo == SECCION_DOS_ALMAS
                     ? ui::lee_celda_tabla(g, CAMPO_DX_CHAPA, ui::Admite::cualquiera())
                     : valor_chapa(t.FieldByName(CAMPO_DX_CHAPA).AsString(), DX_DEFECTO);
    if (tipo == SECCION_I && k == 1)
      ve = acota_chapa(g, CAMPO_E_CHAPA, ve, ui::Admite::positivo(b[0]),
                       "el ancho de la chapa 1, sobre la que apoya el alma");
    if (tipo == SECCION_I && k == 2)
      vb = acota_chapa(g, CAMPO_B_CHAPA, vb, ui::Admite::desde(e[1]),
                       "el espesor del alma que apoya sobre la chapa");
    if ((tipo == SECCION_TUBULAR || tipo == SECCION_DOS_ALMAS) && k == 1)
      ve = acota_chapa(g, CAMPO_E_CHAPA, ve, ui::Admite::positivo(b[0] / 2),
                       "la mitad del ancho de la chapa 1, entre cuyos bordes caben las dos almas");
    if (tipo == SECCION_DOS_ALMAS && k == 1)
      vdx = acota_chapa(g, CAMPO_DX_CHAPA, vdx, ui::Admite::entre(0.0, (b[0] - 2 * ve) / 2),
                        "lo que deja las dos almas sobre la chapa 1");
    if (tipo == SECCION_DOS_ALMAS && k == 2)
      vb = acota_chapa(g, CAMPO_B_CHAPA, vb, ui::Admite::desde(b[0] - 2 * dx[1]),
                       "la distancia entre las caras exteriores de las almas");
    if (tipo == SECCION_TUBO_CIRCULAR && k == 0)
      ve = acota_chapa(g, CAMPO_E_CHAPA, ve, ui::Admite::positivo(vb / 2), "el radio exterior");
    b.push_back(vb);
    e.push_back(ve);
    dx.push_back(vdx);
    c.nombre += "b" + tb + "e" + te + "-";
  }
  t.First();
  for (std::size_t i = 0; i < b.size(); ++i) {
    c.b.push_back(b[i] / 1000.0);
    c.e.push_back(e[i] / 1000.0);
    c.dx.push_back(dx[i] / 1000.0);
  }
  return c;
}

// SeccionParametrica built by the generator as kind `tipo` (0 to 3) of the plates, in `material`:
// false when there is no section object to build.
bool genera_en_pagina(int tipo, const ChapasPagina& c, const std::string& material) {
  llama_enlace(enlaces_paginas_seccion().GeneraSeccionParametrica, "GeneraSeccionParametrica", tipo,
               c.b, c.e, material, c.dx);
  if (SeccionParametrica == nullptr) return false;
  // The generator has built its plates afresh, as they stand in their file.
  SeccionParametrica->PuntosComoConstruidos();
  SeccionParametrica->datos.tipo = TIPOS[tipo].tipo;
  return true;
}

}  // namespace

const TipoSeccionParametrica& tipo_seccion_parametrica(int k) { return TIPOS[k]; }

void ajusta_filas_chapas(ui::DataSet& chapas, int tipo) {
  switch (tipo) {
    case 0:
    case 2:
      completa_chapas(chapas, 3);
      break;
    case 1:
      quita_filas(chapas, [](int, int chapa) { return chapa >= 3; });
      completa_chapas(chapas, 2);
      break;
    case 3:
      quita_filas(chapas, [](int fila, int chapa) { return chapa > 1 || fila > 1; });
      // A tube without a plate would be handed a diameter and a thickness of 0.
      completa_chapas(chapas, 1);
      break;
    default:
      break;
  }
  chapas.First();
}

void dispone_pagina_sec_param(ui::Image& imagen, ui::DBGrid& rejilla, ui::ToolBar& barra,
                              ui::ComboBoxEx& acero, ui::Label& rotulo, ui::LabeledEdit& nombre,
                              const ConjuntoColumnas& solo_lectura) {
  barra.Align = ui::Alineacion::alTop;
  barra.SetBounds(0, 0, ANCHO_PAGINA, ALTO_BOTON_BARRA);
  imagen.SetBounds(0, ARRIBA_IMAGEN, ANCHO_PAGINA, ALTO_IMAGEN);
  rejilla.SetBounds(0, ARRIBA_REJILLA, ANCHO_PAGINA, ALTO_REJILLA);

  ConjuntoColumnas editables;
  for (int i = 0; i < rejilla.Columns.Count(); ++i) {
    ui::Columna& c = rejilla.Columns[i];
    c.Title.Alignment = ui::AlineacionTexto::taCenter;
    c.Width = ANCHO_COLUMNA;
    c.Alignment = ui::AlineacionTexto::taRightJustify;
    const bool fija = en_conjunto_columnas(i, solo_lectura);
    c.ReadOnly = fija;
    c.Color = fija ? ui::clMenuBar : ui::clWindow;
    if (!fija) editables.insert(i);
  }
  colorea_columnas_rejilla(editables, solo_lectura, rejilla);

  rotulo.SetBounds(0, ARRIBA_ROTULOS, rotulo.Width, rotulo.Height);
  rotulo.Caption = texto_o(TEXTO_CALIDAD_ACERO, rotulo.Caption);
  acero.SetBounds(0, ARRIBA_DATOS, 145, acero.Height);
  nombre.SetBounds(150, ARRIBA_DATOS, 200, nombre.Height);
  nombre.EditLabel.Caption = texto_o(TEXTO_NOMBRE_SECCION, nombre.EditLabel.Caption);
}

// ------------------------------------------------------------------------------------------------
// Design

void TGOLTF1::DisenaPaginaSecsParam() {
  ui::TabSheet* hoja = SecsParamTabSheet1;
  SecsParamStaticText1 = crea_con_titulo<ui::Label>(*this, "SecsParamStaticText1", hoja, 0,
                                                    ARRIBA_ROTULOS, 145, 17, "Calidad del Acero");
  SecsParamComboBoxEx1 =
      crea<ui::ComboBoxEx>("SecsParamComboBoxEx1", hoja, 0, ARRIBA_DATOS, 145, 22);
  SecsParamLabeledEdit1 = crea_edit_etiquetado(*this, "SecsParamLabeledEdit1", 150, ARRIBA_DATOS,
                                               200, "Nombre Sección", {}, hoja);
  SecsParamImage1 =
      crea<ui::Image>("SecsParamImage1", hoja, 0, ARRIBA_IMAGEN, ANCHO_PAGINA, ALTO_IMAGEN);

  SecsParamClientDataSet1 = crea_componente<ui::DataSet>("SecsParamClientDataSet1");
  define_tabla_chapas(*SecsParamClientDataSet1);
  SecsParamDBGrid1 =
      crea<ui::DBGrid>("SecsParamDBGrid1", hoja, 0, ARRIBA_REJILLA, ANCHO_PAGINA, ALTO_REJILLA);
  SecsParamDBGrid1->EnlazaConjunto(SecsParamClientDataSet1);

  // A bar as high as its buttons, along the top of the page.
  SecsParamToolBar1 =
      crea_barra_titulada(*this, "SecsParamToolBar1", hoja, 0, ANCHO_PAGINA, ALTO_BOTON_BARRA);
  crea_botones_barra(*this, *SecsParamToolBar1,
                     {{&SecParamIToolButton1, "SecParamIToolButton1", "Sec. I", 60},
                      {&SecParamTubular1, "SecParamTubular1", "Tubular", 60},
                      {&SecParam2Almas1, "SecParam2Almas1", "2 Almas", 60},
                      {&SecParamTubCirc, "SecParamTubCirc", "Tubo Circ.", 70},
                      {&ToolButton66, "ToolButton66", "EI", 40},
                      {&ToolButton59, "ToolButton59", "Regenerar", 70},
                      {&ToolButton57, "ToolButton57", "Grabar", 60}},
                     0);
  dispone_pagina_sec_param(*SecsParamImage1, *SecsParamDBGrid1, *SecsParamToolBar1,
                           *SecsParamComboBoxEx1, *SecsParamStaticText1, *SecsParamLabeledEdit1,
                           {0, 3});
  SecsParamDBGrid1->Columns[COLUMNA_DX_CHAPAS].Visible = false;

  SecParamIToolButton1->OnClick = [this] { SecParamIToolButton1Click(); };
  SecParamTubular1->OnClick = [this] { SecParamTubular1Click(); };
  SecParam2Almas1->OnClick = [this] { SecParam2Almas1Click(); };
  SecParamTubCirc->OnClick = [this] { SecParamTubCircClick(); };
  ToolButton66->OnClick = [this] { ToolButton66Click(); };
  ToolButton59->OnClick = [this] { ToolButton59Click(); };
  ToolButton57->OnClick = [this] { ToolButton57Click(); };
  SeccinenIArmada1->OnClick = [this] { SeccinenIArmada1Click(); };
  SeccionTubularArmada1->OnClick = [this] { SeccionTubularArmada1Click(); };
  Seccincon2Almas1->OnClick = [this] { Seccincon2Almas1Click(); };
  SeccinTubularCircular1->OnClick = [this] { SeccinTubularCircular1Click(); };
  Seccindefinidaporsurigidez1->OnClick = [this] { Seccindefinidaporsurigidez1Click(); };
  Rectangular1->OnClick = [this] { Rectangular1Click(); };
  CajnMixto1->OnClick = [this] { CajnMixto1Click(); };
  SeccionesRectangulares1->OnClick = [this] { SeccionesRectangulares1Click(); };
  Parametrizada1->OnClick = [this] { Parametrizada1Click(); };
  // "Circular" has no action.
  EnlazaGeneradorParametrico();
}

// ------------------------------------------------------------------------------------------------
// The four kinds

void TGOLTF1::SecParamIToolButton1Click() { ConstruyeSeccionParametrica(0); }
void TGOLTF1::SecParamTubular1Click() { ConstruyeSeccionParametrica(1); }
void TGOLTF1::SecParam2Almas1Click() { ConstruyeSeccionParametrica(2); }
void TGOLTF1::SecParamTubCircClick() { ConstruyeSeccionParametrica(3); }

void TGOLTF1::SeccinenIArmada1Click() { SecParamIToolButton1Click(); }
void TGOLTF1::SeccionTubularArmada1Click() { SecParamTubular1Click(); }
void TGOLTF1::Seccincon2Almas1Click() { SecParam2Almas1Click(); }
void TGOLTF1::SeccinTubularCircular1Click() { SecParamTubCircClick(); }
void TGOLTF1::Seccindefinidaporsurigidez1Click() { ToolButton66Click(); }

void TGOLTF1::ConstruyeSeccionParametrica(int tipo) {
  if (tipo < 0 || tipo > 3) return;
  const TipoSeccionParametrica& k = TIPOS[tipo];
  dispone_pagina_sec_param(*SecsParamImage1, *SecsParamDBGrid1, *SecsParamToolBar1,
                           *SecsParamComboBoxEx1, *SecsParamStaticText1, *SecsParamLabeledEdit1,
                           {0, 3});
  SecsParamDBGrid1->Columns[COLUMNA_DX_CHAPAS].Visible = tipo == 2;

  ajusta_filas_chapas(*SecsParamClientDataSet1, tipo);
  const std::optional<ChapasPagina> chapas = lee_chapas_pagina(*SecsParamDBGrid1, tipo);
  if (!chapas) return;

  TipoSecParam = tipo;
  const std::string material = SecsParamComboBoxEx1->Text;
  if (!genera_en_pagina(tipo, *chapas, material)) return;
  SecsParamLabeledEdit1->Text = k.prefijo + chapas->nombre + material;

  nombra_provisional(*SeccionParametrica);
  escribe_y_relee(*SeccionParametrica);
  dibuja_en_pagina(*SeccionParametrica, *SecsParamImage1);
}

void TGOLTF1::ToolButton59Click() {
  if (TipoSecParam < 0 || TipoSecParam > 3) return;  // nothing built yet
  ConstruyeSeccionParametrica(TipoSecParam);
  if (SeccionParametrica == nullptr) return;
  nombra_provisional(*SeccionParametrica);
  SeccionParametrica->LeeArchivoSec(true, "", false, true);
  dibuja_en_pagina(*SeccionParametrica, *SecsParamImage1);
}

void TGOLTF1::ToolButton57Click() {
  if (SeccionParametrica == nullptr) return;
  if (TipoSecParam < 0 || TipoSecParam > kTipoRectanguloRigidez) {
    muestra_error_ok("No hay ninguna sección paramétrica que grabar: genérela antes con uno de "
                     "los botones de la página.");
    return;
  }
  // What is saved is the section the plate grid shows: every cell read as the build reads it (a
  // refused cell refuses the save, naming it), the section built again from them.
  const std::optional<ChapasPagina> chapas = lee_chapas_pagina(*SecsParamDBGrid1, TipoSecParam);
  if (!chapas) return;
  TSeccion& s = *SeccionParametrica;
  if (TipoSecParam == kTipoRectanguloRigidez) {
    rehace_rectangulo_rigidez(s, chapas->b[0], chapas->e[0]);
  } else if (!genera_en_pagina(TipoSecParam, *chapas, SecsParamComboBoxEx1->Text)) {
    return;
  }
  const std::string nombre = SecsParamLabeledEdit1->Text;
  // Saved among the project's sections; the file of another section of that name is replaced
  // only after Yes.
  const std::string secciones = CarpetaProyectoActual + "Secciones\\";
  if (!confirma_sustitucion_seccion(secciones, nombre + ".SEC")) return;
  s.carpeta_seccion = secciones;
  nombra(s, nombre);
  s.EscribeSeccionGolt(true, false);
  avisa_seccion_grabada(nombre);
  s.LeeArchivoSec(true, "", false, true);
  dibuja_en_pagina(s, *SecsParamImage1);
  ActualizaListaDeSecciones();
  ActualizaSeccionesDisponibles(nombre);
}

void TGOLTF1::ToolButton66Click() {
  if (EIF != nullptr) EIF->ShowModal();
}

// ------------------------------------------------------------------------------------------------
// Opening the page and the generator's link

void TGOLTF1::EnlazaGeneradorParametrico() {
  enlaces_paginas_seccion().GeneraSeccionParametrica =
      [](int tipo, const std::vector<double>& b, const std::vector<double>& e,
         const std::string& material, const std::vector<double>& dx) {
        if (SeccionParametrica != nullptr)
          GeneraSeccionParametrica(*SeccionParametrica, tipo, b, e, material, dx);
      };
}

void TGOLTF1::Parametrizada1Click() {
  dispone_pagina_sec_param(*SecsParamImage1, *SecsParamDBGrid1, *SecsParamToolBar1,
                           *SecsParamComboBoxEx1, *SecsParamStaticText1, *SecsParamLabeledEdit1,
                           {0, 3});
  if (SeccionParametrica != nullptr)
    llena_combo_materiales(SeccionParametrica->materiales.carpeta, *SecsParamComboBoxEx1, "S", "",
                           {}, true);

  ui::DataSet& t = *SecsParamClientDataSet1;
  t.CheckBrowseMode();
  if (t.RecordCount() == 0) {
    anade_fila_chapa(t, 1, "500", "12", "0", "0");
    anade_fila_chapa(t, 2, "250", "8", "90", "5");
    anade_fila_chapa(t, 3, "300", "18", "0", "0");
    t.First();
  }

  MuestraPagina(*SecsParamTabSheet1);
}

// ------------------------------------------------------------------------------------------------
// The parametric frames

void TGOLTF1::Rectangular1Click() {
  CreaCajonesParametricos();
  if (CajonSeccion1 == nullptr) return;
  TCajonMixtoParam& f = *CajonSeccion1;
  MuestraPagina(*TabSheet1);
  f.DisposicionSecRectP();
  f.TipoSeccionEditada = TIPO_RECTANGULAR;

  f.ValueListEditor2->Visible = false;
  f.Label3->Caption = "Acero Pasivo";

  ui::StringGrid& capas = *f.StringGrid1;
  TTabla::InicializaRejilla(capas, 4, 3, {"Capa Nº", "Diam [mm]", "Nº Barras", "z [m]"}, 70, 18);
  const char* const filas[2][3] = {{"12", "2", "0.46"}, {"25", "3", "0.04"}};
  for (int fila = 1; fila <= 2; ++fila)
    for (int col = 1; col <= 3; ++col) capas.SetCell(col, fila, filas[fila - 1][col - 1]);
  capas.Height = 120;
  capas.Visible = true;
  f.BitBtn2->Visible = true;
  f.BitBtn3->Visible = true;

  f.ComboBox1->Text = "Rectangular1";
  f.ComboBox2->Text = "HA-30";
  f.ComboBox3->Text = "B-500-S";

  ui::ValueListEditor& hormigon = *f.ValueListEditor1;
  hormigon.Height = 120;
  while (hormigon.Strings.Count() > 3) hormigon.Strings.Delete(hormigon.Strings.Count() - 1);
  const char* const filas_hormigon[3] = {"b [m]=0.25", "h [m]=0.50", "r [m]=0.04"};
  for (int i = 0; i < 3; ++i) {
    if (i < hormigon.Strings.Count())
      hormigon.Strings[i] = filas_hormigon[i];
    else
      hormigon.Strings.Add(filas_hormigon[i]);
  }
}

void TGOLTF1::CajnMixto1Click() {
  CreaCajonesParametricos();
  if (CajonSeccion1 == nullptr) return;
  TCajonMixtoParam& f = *CajonSeccion1;
  f.TipoSeccionEditada = TIPO_CAJON_MIXTO;
  f.DisposicionSecCajM();
  f.BitBtn1->Visible = true;
  f.BitBtn2->Visible = false;
  f.BitBtn3->Visible = false;
}

void TGOLTF1::SeccionesRectangulares1Click() {
  CreaCajonesParametricos();
  if (CajonGenSecRect == nullptr) return;
  TCajonMixtoParam& f = *CajonGenSecRect;
  MuestraPagina(*TabSheet2);
  f.DisposicionGeneraSecRect();
  const std::string materiales = CarpetaProyectoActual + "MATERIALES\\";
  llena_combo_archivos_mat(materiales, *f.ComboBox2, "HA", {}, true);
  llena_combo_archivos_mat(materiales, *f.ComboBox3, "B", {}, true);
}

void TGOLTF1::LiberaFormularioSecParam() {
  for (TCajonMixtoParam** f : {&CajonSeccion1, &CajonGenSecRect, &CajonELS}) {
    if (*f == nullptr) continue;
    destruye(*f);
    *f = nullptr;
  }
}

}  // namespace app
