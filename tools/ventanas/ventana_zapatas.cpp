/*
 * Drives a window with two layouts: the design of footings and the batch check of section files. A
 * data file is chosen first; a block of it is then copied into a working grid, where row 0 holds
 * the titles, row 1 the field number each column is read from, and the data start at row 2. The
 * plan drawing takes its footings from the summary grid ResArm1, by way of a section file written
 * in the project folder. Flags, CarpetaProyecto and the result root name are shared by the
 * commands, and the layout follows ModoZapatas or ModoLote at each activation.
 */
#include "tools/ventanas/ventana_zapatas.hpp"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "section/cimentacion.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/seccion.hpp"
#include "tools/zapatas_els.hpp"
#include "tools/zapatas_elu.hpp"
#include "ui/servicios.hpp"

namespace tools {

// The loading commands below raise the first three flags once there is data to work with; they are
// globals, so they outlive any single command and need reinicia_estado_zapatas to start afresh.
bool DatosELSCargados = false;
bool DatosELUCargados = false;
bool DatosLoteCargados = false;
bool CalculoELSHecho = false;
std::string RaizResultados;
TQVCimF* QVCimF = nullptr;

// Returns the flags and the root name to their values at program start. The grids and
// CarpetaProyecto are not touched.
void reinicia_estado_zapatas() {
  DatosELSCargados = DatosELUCargados = DatosLoteCargados = CalculoELSHecho = false;
  RaizResultados.clear();
}

namespace {

// Highest field number a mapping cell may name, and also the most fields that one paste writes.
constexpr int kMaxCampos = 80;

// The column's sides as the ULS moments use them: ap shortens the cantilever along B (MdL), bp the
// one along A (MdT).
const std::string kTituloLadoPilarB = "ap (según B) [m]";
const std::string kTituloLadoPilarA = "bp (según A) [m]";
// A title's position is its grid column, and disposicion_zapatas numbers the mapping row with
// literal counts (17 here, 19 for the ULS titles), so adding or moving a title means revising
// those loops and the code that fills cells by column.
const std::vector<std::string> kTitulosELS{
    "No. Cim", "No. Comb", "Sismo [S/N]", "Nk [kN]", "Vyk [kN]", "Vzk [kN]", "Myk [kNm]",
    "Mzk [kNm]", "A/B", "A [m]", "B [m]", "H [m]", "Smax [kN/m2]", "Smin [kN/m2]",
    "Smed [kN/m2]", "Gamma,d", "Gamma,v"};
const std::vector<std::string> kTitulosELU{
    "No. Cim", "No. Comb", "Sismo [S/N]", kTituloLadoPilarB, kTituloLadoPilarA, "Nd [kN]",
    "Vyd [kN]", "Vzd [kN]", "Myd [kNm]", "Mzd [kNm]", "MdL [kNm/m]", "MdT [kNm/m]",
    "As,Long [cm2/m]", "As,Tr. [cm2/m]", "SdMax [kN/m2]", "SdMin [kN/m2]", "f.n. [m]", "ymax [m]",
    "beta [º]"};
const std::vector<std::string> kTitulosMapaELS{
    "No. Cim", "No. Comb", "Sismo [S/N]", "Nk [kN]", "Vyk [kN]", "Vzk [kN]", "Myk [kNm]",
    "Mzk [kNm]", "A/B"};
// File field of each SLS column. Fields 4 and 5 are skipped because the ULS mapping takes the
// column's sides from them; with this, one line of data serves both forms, Nk being field 6 in
// either, and A/B comes from field 11.
const std::vector<int> kCamposMapaELS{1, 2, 3, 6, 7, 8, 9, 10, 11};
const std::vector<std::string> kTitulosMapaELU{
    "No. Cim", "No. Comb", "Sismo [S/N]", kTituloLadoPilarB, kTituloLadoPilarA, "Nk [kN]",
    "Vyk [kN]", "Vzk [kN]", "Myk [kNm]", "Mzk [kNm]"};
const std::vector<std::string> kTitulosResumenELS{"No. Cim", "A [m]", "B [m]", "H [m]",
                                                  "Vol [m3]"};
const std::vector<std::string> kTitulosResumenELU{"No. Cim", "A [m]", "B [m]", "H [m]",
                                                  "AsL [cm2/m]", "AsT [cm2/m]"};

// The first four columns are filled from the list; the last three receive what the batch
// calculation returns for the row.
const std::vector<std::string> kTitulosLote{"Sección", "N [kN]", "My [kNm]", "Mz [kNm]",
                                            "x [m]", "1/r [1/km]", "beta [º]"};
constexpr int kColumnasListaLote = 4;  // the list's fields: section, N, My, Mz

// Form in which row 1 shows a field number; campo_de turns it back into the number.
std::string numero_campo(int k) { return "(" + entero_a_texto(k) + ")"; }

// Width of the columns of the column's sides (pixels), so that their titles show whole.
constexpr int kAnchoLadoPilar = 100;

// The titles of row 0; the columns of the column's sides wide enough for their titles, the others
// at the grid's default width (a column set of the same grid may have had them there).
void pon_titulos(ui::StringGrid& g, const std::vector<std::string>& titulos) {
  g.SetColCount(static_cast<int>(titulos.size()));
  for (int c = 0; c < static_cast<int>(titulos.size()); ++c) {
    g.SetCell(c, 0, titulos[c]);
    const bool lado = titulos[c] == kTituloLadoPilarB || titulos[c] == kTituloLadoPilarA;
    g.SetColWidth(c, lado ? kAnchoLadoPilar : g.DefaultColWidth());
  }
}

void pon_resumen(ui::StringGrid& g, const std::vector<std::string>& titulos) {
  // A fixed title row needs another row below it, so a grid of one row grows to two before
  // FixedRows is set. A grid with more rows keeps them.
  if (g.RowCount() == 1) g.SetRowCount(2);
  g.FixedRows = 1;
  pon_titulos(g, titulos);
}

// The field number of a mapping cell: the text between "(" and ")", or the whole text; 0 for
// none (not a number, or outside 1..80).
int campo_de(const std::string& celda) {
  // Positions count from 1, with 0 for not found. In "(6)" the parentheses are at 1 and 3, so one
  // character is copied from position 2 and the result is 6; a plain "6" gives 6 as well, and
  // "(81)" gives 0 for being above kMaxCampos.
  std::string t = celda;
  const int a = posicion("(", t);
  const int b = posicion(")", t);
  if (a > 0 && b > a) t = copia(t, a + 1, b - a - 1);
  int k = 0;
  if (!convierte_entero(recorta(t), k) || k < 1 || k > kMaxCampos) return 0;
  return k;
}

// The cell, or "" outside the grid.
std::string celda(const ui::StringGrid& g, int c, int f) {
  if (c < 0 || f < 0 || c >= g.ColCount() || f >= g.RowCount()) return "";
  return g.Cells(c, f);
}

// Folder of a path, ending in a backslash unless it is empty, so that callers can append a file or
// subfolder name directly.
std::string carpeta_de(const std::string& ruta) {
  std::string archivo, carpeta;
  separa_ruta_archivo(ruta, archivo, carpeta);
  if (!carpeta.empty() && carpeta.back() != '\\') carpeta += '\\';
  return carpeta;
}

}  // namespace

// Copies the lines after the header into the first n columns and returns how many rows were
// loaded; 0 stands for a file that did not open, a header not found or no usable line. The mapping
// is taken from row 1 of the target grid itself, so it must be in place before the call.
int carga_bloque_rejilla(const std::string& archivo, const std::string& cabecera,
                         const std::string& separador, int n, ui::StringGrid& rejilla) {
  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) return 0;
  bool encontrado = false;
  cabecera_contiene(cabecera, f, encontrado);
  if (!encontrado) {
    muestra_mensaje("No se encontró la cabecera: " + cabecera);
    f.cierra();
    return 0;
  }
  // Only the first character of the separator counts; an empty separator means a blank.
  const std::string sep = separador.empty() ? std::string(" ") : caracter(separador, 1);
  std::vector<int> campos(n);
  // m is the number of mapped columns and serves as the least number of fields a data line must
  // have. With nine columns mapped, a line of eight fields ends the block, so text after the table
  // is not loaded.
  int m = 0;
  for (int c = 0; c < n; ++c) {
    campos[c] = campo_de(celda(rejilla, c, 1));
    if (campos[c] > 0) ++m;
  }
  if (rejilla.ColCount() < n) rejilla.SetColCount(n);
  // Starts at the mapping row and moves on before each write, so the first line lands in row 2.
  // After three lines fila is 4, the grid has 5 rows and 3 is returned.
  int fila = 1;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    int nc = 0;
    TCampos t;
    separa_campos(linea, sep, nc, t);
    if (nc < m) break;
    ++fila;
    // Resizing at each line also cuts off, from the first line on, the rows that a longer earlier
    // load had left. When no line qualifies the grid keeps its size and contents.
    rejilla.SetRowCount(fila + 1);
    for (int c = 0; c < n; ++c) {
      // A column without a field number is marked "N.D."; one whose field lies beyond the end of
      // this line is not written. The fields in t count from 1, like the numbers in the mapping
      // row.
      if (campos[c] == 0)
        rejilla.SetCell(c, fila, "N.D.");
      else if (campos[c] <= nc)
        rejilla.SetCell(c, fila, t[campos[c]]);
    }
  }
  rejilla.Repaint();
  f.cierra();
  return fila - 1;
}

// Draws a footing by writing it as a section file named after its number and reading that file
// back into a TSeccion, which is what DibujaSeccion accepts. Each drawing therefore leaves a file
// in the project, and CarpetaProyecto must be set and end in a backslash.
void dibuja_zapata_planta(const std::string& numero, ui::Image& imagen, double A, double B,
                          double H) {
  TCimentacion zapata;
  zapata.A = A;
  zapata.B = B;
  zapata.H = H;
  TSeccion s;
  s.carpeta_seccion = CarpetaProyecto + "Secciones\\";
  s.materiales.carpeta = CarpetaProyecto + "Materiales\\";
  // The work folders are made ready before the section is written and read back.
  crea_carpetas_trabajo(CarpetaProyecto);
  const std::string nombre = "ZapataNo" + numero;
  zapata.EscribeSeccionZeb(CarpetaProyecto, nombre, 25.0, 0.0, 0.0);
  s.nombre_archivo = nombre + ".SEC";
  s.LeeArchivoSec(true, "", false, true);
  DibujaSeccion(s, imagen, 0, 0.0, false, false, true, ui::clWhite, true, 0.2);
}

// Each cell is followed by a blank and each row by a carriage return: a 2 by 2 selection holding
// 1, 2, 3 and 4 gives "1 2 \r3 4 \r". Both corners are included, and cells outside the grid count
// as empty.
std::string texto_seleccion_rejilla(const ui::StringGrid& rejilla, int c1, int f1, int c2,
                                    int f2) {
  std::string r;
  for (int f = f1; f <= f2; ++f) {
    for (int c = c1; c <= c2; ++c) r += celda(rejilla, c, f) + " ";
    r += "\r";
  }
  return r;
}

// Writes the words of the text along a single row, starting at col. Line ends separate words just
// as blanks do, so "1 2\r3" pasted at column 4 fills columns 4, 5 and 6 of the same row. Words
// that fall past the last column are dropped, and a row outside the grid makes the paste do
// nothing.
void pega_en_rejilla(ui::StringGrid& rejilla, int col, int fila, const std::string& texto) {
  if (fila < 0 || fila >= rejilla.RowCount()) return;
  // Split at blanks by hand: a pasted row may be longer than the field splitter accepts.
  std::vector<std::string> campos;
  std::string actual;
  for (char ch : texto) {
    if (ch == ' ' || ch == '\r' || ch == '\n' || ch == '\t') {
      // Runs of separators yield no empty words, so an empty cell in the copied text does not hold
      // its place and the following values move left.
      if (!actual.empty()) campos.push_back(actual);
      actual.clear();
    } else {
      actual += ch;
    }
  }
  if (!actual.empty()) campos.push_back(actual);
  for (int k = 0; k < static_cast<int>(campos.size()) && k < kMaxCampos; ++k)
    if (col + k < rejilla.ColCount()) rejilla.SetCell(col + k, fila, campos[k]);
}

// Builds all the controls and finishes with the footing layout. The order counts: the popup menu
// and the page control are created before the grids and pages that refer to them, and
// disposicion_zapatas needs every grid, page and button it arranges to exist.
TQVCimF::TQVCimF() {
  Name = "QVCimF";
  Caption = "DUVor - Cálculo de Cimentaciones";
  WindowState = ui::EstadoVentana::wsMaximized;
  SetBounds(0, 0, 1024, 740);

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  CargarDatos1 = MainMenu1->Items.Add("CargarDatos1", "Abrir Arch. Datos");
  ArchivoASCII1 = CargarDatos1->Add("ArchivoASCII1", "Archivo ASCII");
  HojaExcel1 = CargarDatos1->Add("HojaExcel1", "Hoja Excel");
  HojaExcel1->Enabled = false;
  DUVorRES1 = CargarDatos1->Add("DUVorRES1", "Leer Datos *.RES.ELS");
  ArchivoASCII1->OnClick = [this] { ArchivoASCII1Click(); };
  DUVorRES1->OnClick = [this] { DUVorRES1Click(); };

  // One menu serves both working grids; its handlers find out which grid is meant from the active
  // page, through rejilla_activa.
  PopupCim = crea_componente<ui::PopupMenu>("PopupCim");
  CopiarCeldasalPortapapeles1 =
      PopupCim->Items.Add("CopiarCeldasalPortapapeles1", "Copiar Celdas al Portapapeles");
  CopiardesdeelPortaPapeles1 =
      PopupCim->Items.Add("CopiardesdeelPortaPapeles1", "Pegar desde el Portapapeles");
  CopiarCeldasalPortapapeles1->OnClick = [this] { CopiarCeldasalPortapapeles1Click(); };
  CopiardesdeelPortaPapeles1->OnClick = [this] { CopiardesdeelPortaPapeles1Click(); };

  Label3 = crea<ui::Label>("Label3", nullptr, 8, 8, 260, 16);
  Label3->Caption = "NOMBRE  RAIZ DEL ARCHIVO DE RESULTADOS:";
  Edit1 = crea<ui::Edit>("Edit1", nullptr, 272, 4, 160, 22);
  Edit1->Text = "DUVor";
  CheckBox1 = crea<ui::CheckBox>("CheckBox1", nullptr, 460, 6, 240, 18);
  CheckBox1->Caption = "Entrada de Datos por Pantalla";
  CheckBox1->OnClick = [this] { CheckBox1Click(); };

  PageControl1 = crea<ui::PageControl>("PageControl1", nullptr, 0, 32, 1016, 660);
  auto pagina = [this](const char* nombre, const char* titulo) {
    ui::TabSheet* p = crea<ui::TabSheet>(nombre, PageControl1, 0, 0, 1008, 632);
    p->Caption = titulo;
    p->SetPageControl(PageControl1);
    return p;
  };
  InspArchDat = pagina("InspArchDat", "Inspeccion Archivo Datos");
  Tensiones1 = pagina("Tensiones1", "Cálculo Tensional ELS");
  CimELU1 = pagina("CimELU1", "Cálculo ELU");
  TabSheet1 = pagina("TabSheet1", "Dibujo1");
  TabSheet2 = pagina("TabSheet2", "Resultados Numéricos ASCII");
  TabSheet1->Enabled = false;
  TabSheet1->OnEnter = [this] { TabSheet1Enter(); };
  // Choosing the page by its tab draws the footing of the slider with the results there are,
  // whether or not the page takes the focus (a tab click changes the page without entering it).
  PageControl1->OnChange = [this] {
    if (PageControl1->ActivePage() == TabSheet1) TabSheet1Enter();
  };

  // Page 1.
  Label1 = crea<ui::Label>("Label1", InspArchDat, 8, 8, 600, 16);
  Label1->Caption = "Archivo de Datos: ";
  RichEdit1 = crea<ui::RichEdit>("RichEdit1", InspArchDat, 8, 28, 600, 300);
  RichEdit1->ReadOnly = true;
  ValueListEditor1 = crea<ui::ValueListEditor>("ValueListEditor1", InspArchDat, 620, 28, 370, 80);
  ValueListEditor1->TitleCaptions = ui::Cadenas{"Dato", "Valor"};
  // The loading commands read these by position: row 1 is the header to look for and row 2 the
  // separator.
  ValueListEditor1->Strings.Add("Identificador de Cabecera=.");
  ValueListEditor1->Strings.Add("Separador de datos = ");
  ComboBox1 = crea<ui::ComboBox>("ComboBox1", InspArchDat, 620, 120, 370, 22);
  // The wording is part of the logic: the target form is chosen by looking for "ELS" in the
  // selected text, so neither the SLS item may lose it nor the ULS item gain it.
  ComboBox1->Items.Add("Cargar Datos A Formulario ELS");
  ComboBox1->Items.Add("Cargar Datos A Formulario ELU");
  ComboBox1->ItemIndex = 0;
  ComboBox1->Text = "Cargar Datos A Formulario ELS";
  ComboBox1->OnChange = [this] { ComboBox1Change(); };
  StringGrid3 = crea<ui::StringGrid>("StringGrid3", InspArchDat, 8, 340, 980, 60);
  StringGrid3->SetRowCount(2);
  StringGrid3->Editing = true;
  BitBtn1 = crea<ui::BitBtn>("BitBtn1", InspArchDat, 8, 410, 140, 28);
  BitBtn1->Caption = "Carga Datos";
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  Label4 = crea<ui::Label>("Label4", InspArchDat, 8, 450, 200, 16);
  Edit2 = crea<ui::Edit>("Edit2", InspArchDat, 8, 470, 400, 22);
  SpeedButton1 = crea<ui::SpeedButton>("SpeedButton1", InspArchDat, 420, 468, 120, 26);
  SpeedButton1->Caption = "Cargar Lista";
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
  Label4->Caption = "Directorio de Secciones: ";

  // Page 2.
  TensionesELS = crea<ui::StringGrid>("TensionesELS", Tensiones1, 8, 8, 990, 300);
  TensionesELS->SetRowCount(3);
  TensionesELS->Editing = true;
  TensionesELS->PopupMenuControl = PopupCim;
  ValueListEditor2 = crea<ui::ValueListEditor>("ValueListEditor2", Tensiones1, 8, 320, 420, 200);
  ValueListEditor2->TitleCaptions = ui::Cadenas{"Variable", "Valor"};
  ValueListEditor2->ColWidths = {300, 116};  // the keys carry their recommended values
  // The values are replaced by position when a results file is read (parameters 0 to 7 go to rows
  // 1 to 8), so the order has to match that of lee_resultados_els.
  for (const char* e : {"Tensión Adm. [kN/m2]=250", "Seg. al Desliz. ELS  (Rec. 1.50)= 1.50",
                        "Seg. al Vuelco ELS  (Rec. 1.80)= 1.80",
                        "Tension Punta ELS  (Rec. 1.25)= 1.25",
                        "Seg. al Desliz. Acc.  (Rec. 1.30)= 1.30",
                        "Seg. al Vuelco Acc. (Rec. 1.50)= 1.50",
                        "Fact. Incr. Tension Adm. Acc.  (Rec. 1.50)= 1.50",
                        "Coef Roz zap/terreno (Rec. tan(0.9fi))=0.51"})
    ValueListEditor2->Strings.Add(e);
  BitBtn2 = crea<ui::BitBtn>("BitBtn2", Tensiones1, 440, 320, 160, 28);
  BitBtn2->Caption = "Dimensiona Zapatas";
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  ResumenDimZapatas = crea<ui::StringGrid>("ResumenDimZapatas", Tensiones1, 620, 320, 370, 200);
  ResumenDimZapatas->SetRowCount(2);
  ResumenDimZapatas->SetColCount(5);
  MasFilasELS = crea<ui::BitBtn>("MasFilasELS", Tensiones1, 440, 360, 230, 28);
  MasFilasELS->Caption = "Añadir Fila (Entrada por Pantalla)";
  // The row buttons become usable when the box for entering data on screen is clicked.
  MasFilasELS->Enabled = false;
  MasFilasELS->OnClick = [this] { MasFilasELSClick(); };
  MenosFilasELS = crea<ui::BitBtn>("MenosFilasELS", Tensiones1, 440, 396, 230, 28);
  MenosFilasELS->Caption = "Eliminar Fila (Entrada por Pantalla)";
  MenosFilasELS->Enabled = false;
  MenosFilasELS->OnClick = [this] { MenosFilasELSClick(); };
  CheckBox2 = crea<ui::CheckBox>("CheckBox2", Tensiones1, 440, 432, 170, 18);
  CheckBox2->Caption = "Imponer Dim Zapatas";
  CheckBox2->OnClick = [this] { CheckBox2Click(); };
  SpeedButton2 = crea<ui::SpeedButton>("SpeedButton2", Tensiones1, 440, 460, 120, 26);
  SpeedButton2->Caption = "Calcular Lote";
  SpeedButton2->OnClick = [this] { SpeedButton2Click(); };

  // Page 3.
  DimEluZap2 = crea<ui::StringGrid>("DimEluZap2", CimELU1, 8, 8, 990, 300);
  DimEluZap2->SetRowCount(3);
  DimEluZap2->Editing = true;
  DimEluZap2->PopupMenuControl = PopupCim;
  DatosELU = crea<ui::ValueListEditor>("DatosELU", CimELU1, 8, 320, 420, 180);
  DatosELU->TitleCaptions = ui::Cadenas{"Variable", "Valor"};
  // Like the SLS parameters, these are overwritten by position, in the order in which lee_res_elu
  // delivers them.
  for (const char* e : {"Gamma,f, pp =1.35", "fck [MPa] = 25", "fyk [MPa] = 500",
                        "gammac = 1.50", "gammas = 1.15", "gammac Sismo = 1.30",
                        "gammas Sismo = 1.00"})
    DatosELU->Strings.Add(e);
  DimELUZap = crea<ui::BitBtn>("DimELUZap", CimELU1, 440, 320, 160, 28);
  DimELUZap->Caption = "Dimensiona Zapatas";
  DimELUZap->OnClick = [this] { DimELUZapClick(); };
  ResArm1 = crea<ui::StringGrid>("ResArm1", CimELU1, 620, 320, 370, 200);
  ResArm1->SetRowCount(2);
  ResArm1->SetColCount(6);

  // Page 4.
  Planta1 = crea<ui::Image>("Planta1", TabSheet1, 8, 40, 600, 560);
  Label2 = crea<ui::Label>("Label2", TabSheet1, 8, 8, 600, 16);
  TrackBar1 = crea<ui::TrackBar>("TrackBar1", TabSheet1, 620, 8, 300, 30);
  TrackBar1->OnChange = [this] { TrackBar1Change(); };

  // Page 5.
  PageControl2 = crea<ui::PageControl>("PageControl2", TabSheet2, 0, 0, 1000, 620);
  PaginaELS = crea<ui::TabSheet>("PaginaELS", PageControl2, 0, 0, 990, 600);
  PaginaELS->Caption = "ELS";
  PaginaELS->SetPageControl(PageControl2);
  PaginaELU = crea<ui::TabSheet>("PaginaELU", PageControl2, 0, 0, 990, 600);
  PaginaELU->Caption = "ELU";
  PaginaELU->SetPageControl(PageControl2);
  RichEditELS = crea<ui::RichEdit>("RichEditELS", PaginaELS, 0, 0, 990, 600);
  RichEditELU = crea<ui::RichEdit>("RichEditELU", PaginaELU, 0, 0, 990, 600);

  OnActivate = [this] { FormActivate(); };
  disposicion_zapatas();
}

// Sets up the window for footings and is the counterpart of PreparaBatchFileFlexEsv: whatever one
// shows the other hides, so a control added to one layout belongs in both. It rewrites titles and
// field numbers but leaves the data rows alone, and it goes back to the first page.
void TQVCimF::disposicion_zapatas() {
  SpeedButton1->Visible = SpeedButton2->Visible = Label4->Visible = Edit2->Visible = false;
  BitBtn1->Visible = BitBtn2->Visible = true;
  TabSheet1->TabVisible = CimELU1->TabVisible = true;
  ComboBox1->Visible = ValueListEditor2->Visible = true;
  Tensiones1->Caption = "Cálculo Tensional ELS";
  PageControl1->SetActivePage(InspArchDat);

  pon_titulos(*DimEluZap2, kTitulosELU);
  // Columns 0 to 17 get the numbers 1 to 18; the last one, beta, has its mapping cell left empty.
  for (int c = 0; c < 19; ++c) DimEluZap2->SetCell(c, 1, c < 18 ? numero_campo(c + 1) : "");
  pon_titulos(*TensionesELS, kTitulosELS);
  for (int c = 0; c < 17; ++c) TensionesELS->SetCell(c, 1, numero_campo(c + 1));
  pon_titulos(*StringGrid3, kTitulosMapaELS);
  for (int c = 0; c < 9; ++c) StringGrid3->SetCell(c, 1, numero_campo(kCamposMapaELS[c]));
  pon_resumen(*ResumenDimZapatas, kTitulosResumenELS);
  pon_resumen(*ResArm1, kTitulosResumenELU);
}

// ModoZapatas wins if both modes are set; with neither, the window stays as it was last laid out.
void TQVCimF::FormActivate() {
  // The batch mode lays itself out on its own.
  if (ModoZapatas)
    disposicion_zapatas();
  else if (ModoLote)
    PreparaBatchFileFlexEsv();
}

// Chooses the data file that the loading buttons use later. A cancelled dialog changes nothing.
// ArchivoDatos receives the name only after the file has been opened for a trial; a refused name
// clears it, so that an earlier file is not taken for the one just asked for, while
// CarpetaProyecto keeps its value.
void TQVCimF::ArchivoASCII1Click() {
  ui::OpcionesArchivo o;
  o.nombre = "*.DAT;*.TXT";
  o.filtro = "Datos (*.DAT;*.TXT)|*.DAT;*.TXT";
  const std::optional<std::string> ruta = ui::servicios().dialogo_abrir(o);
  if (!ruta) return;
  PageControl1->SetActivePage(InspArchDat);
  RichEdit1->borra();
  RichEdit1->ReadOnly = true;
  RichEdit1->Font.Name = "Courier New";
  RichEdit1->Font.Size = 8;
  // A name typed in the dialog may name nothing readable: said at once, and no file is loaded.
  if (!existe_fichero(*ruta)) {
    ArchivoDatos.clear();
    Label1->Caption = "Archivo de Datos: ";
    muestra_mensaje("No existe el archivo " + ruta_pantalla(*ruta));
    return;
  }
  TArchivoTexto prueba;
  prueba.asigna(*ruta);
  if (!prueba.abre_lectura()) {
    resultado_es();
    ArchivoDatos.clear();
    Label1->Caption = "Archivo de Datos: ";
    muestra_mensaje("No se puede leer el archivo " + ruta_pantalla(*ruta));
    return;
  }
  // The trial handle is closed before the viewer opens the same file.
  prueba.cierra();
  RichEdit1->Lines.LoadFromFile(*ruta);
  ArchivoDatos = *ruta;
  Label1->Caption = ruta_pantalla(*ruta);
  CarpetaProyecto = carpeta_de(*ruta);
  // In the batch layout the file's folder is proposed as the sections' directory, but a folder
  // already entered is respected.
  if (Edit2->Visible && Edit2->Text.empty()) Edit2->Text = ruta_pantalla(CarpetaProyecto);
}

// Refills the mapping grid for the chosen form. Field numbers that the user had edited in row 1
// are replaced by the standard ones.
void TQVCimF::ComboBox1Change() {
  if (contiene(ComboBox1->Text, "ELS")) {
    pon_titulos(*StringGrid3, kTitulosMapaELS);
    for (int c = 0; c < 9; ++c) StringGrid3->SetCell(c, 1, numero_campo(kCamposMapaELS[c]));
  } else {
    pon_titulos(*StringGrid3, kTitulosMapaELU);
    for (int c = 0; c < 10; ++c) StringGrid3->SetCell(c, 1, numero_campo(c + 1));
  }
}

void TQVCimF::BitBtn1Click() {
  CheckBox1->Checked = false;
  const std::string ruta = ArchivoDatos;
  if (!existe_archivo(ruta)) {
    muestra_mensaje("Es necesario carga primero el fichero de datos desde el Menu");
    return;
  }
  const std::string cabecera = ValueListEditor1->Cells(1, 1);
  const std::string separador = ValueListEditor1->Cells(1, 2);
  // Announced and flagged only when rows were loaded: a missing header says so by itself.
  if (contiene(ComboBox1->Text, "ELS")) {
    // The mapping is copied first because carga_bloque_rejilla reads it from the target grid. The
    // loop goes past the nine mapped columns; celda returns "" there, and the load looks at the
    // first nine only.
    for (int c = 0; c <= 10; ++c) TensionesELS->SetCell(c, 1, celda(*StringGrid3, c, 1));
    if (carga_bloque_rejilla(ruta, cabecera, separador, 9, *TensionesELS) > 0) {
      muestra_mensaje("Cargados datos en hoja ELS.");
      DatosELSCargados = true;
    }
  } else if (carga_bloque_rejilla(ruta, cabecera, separador, 10, *DimEluZap2) > 0) {
    muestra_mensaje("Cargados datos en hoja ELU.");
    DatosELUCargados = true;
  }
}

// Switches to data typed on screen, which counts as loaded SLS data. On ticking, the ULS grid
// takes the row count of the SLS grid, so that the row buttons then lengthen and shorten the two
// in step.
void TQVCimF::CheckBox1Click() {
  MasFilasELS->Enabled = MenosFilasELS->Enabled = true;
  DatosELSCargados = true;
  if (CheckBox1->Checked) DimEluZap2->SetRowCount(TensionesELS->RowCount());
}

void TQVCimF::MasFilasELSClick() {
  TensionesELS->SetRowCount(TensionesELS->RowCount() + 1);
  DimEluZap2->SetRowCount(DimEluZap2->RowCount() + 1);
}

void TQVCimF::MenosFilasELSClick() {
  // Two rows are the minimum, the titles and the field numbers, so only data rows can be removed.
  for (ui::StringGrid* g : {TensionesELS, DimEluZap2})
    if (g->RowCount() > 2) g->SetRowCount(g->RowCount() - 1);
}

// With imposed dimensions the summary grid can be typed into and the SLS dimensioning button is
// disabled; unticking reverses both.
void TQVCimF::CheckBox2Click() {
  ResumenDimZapatas->Editing = CheckBox2->Checked;
  BitBtn2->Enabled = !CheckBox2->Checked;
}

// The grid the clipboard commands act on, or nullptr on pages without a working grid, in which
// case those commands do nothing.
ui::StringGrid* TQVCimF::rejilla_activa() const {
  if (PageControl1->ActivePage() == Tensiones1) return TensionesELS;
  if (PageControl1->ActivePage() == CimELU1) return DimEluZap2;
  return nullptr;
}

// The layer's grids select one cell: the selection copied or pasted is that cell.
void TQVCimF::CopiarCeldasalPortapapeles1Click() {
  ui::StringGrid* g = rejilla_activa();
  if (g == nullptr) return;
  ui::servicios().copia_texto(texto_seleccion_rejilla(*g, g->Col, g->Row, g->Col, g->Row));
}

void TQVCimF::CopiardesdeelPortaPapeles1Click() {
  ui::StringGrid* g = rejilla_activa();
  if (g == nullptr) return;
  pega_en_rejilla(*g, g->Col, g->Row, ui::servicios().texto_portapapeles());
}

void TQVCimF::TabSheet1Enter() { dibuja_fila_resumen(); }
void TQVCimF::TrackBar1Change() { dibuja_fila_resumen(); }

// Draws the footing of the summary row picked with the slider. Position 0 stands for row 1, the
// first below the titles, so a summary of 4 rows gives positions 0 to 2 and rows 1 to 3.
void TQVCimF::dibuja_fila_resumen() {
  TrackBar1->Min = 0;
  TrackBar1->Max = std::max(0, ResArm1->RowCount() - 2);
  // The summary may have become shorter since the last drawing, so the position is brought back
  // into range before a row is derived from it.
  TrackBar1->Position = std::clamp(TrackBar1->Position, TrackBar1->Min, TrackBar1->Max);
  const int r = TrackBar1->Position + 1;
  // With nothing but the title row, Max is held at 0 and r is 1, equal to the row count; this test
  // prevents reading a row that does not exist.
  if (r >= ResArm1->RowCount()) {
    // No reinforced footing to draw: none of an earlier run either.
    Planta1->Picture.Clear();
    Label2->Caption = "";
    return;
  }
  Label2->Caption = "Zapata No. " + ResArm1->Cells(0, r) + " AxBxH [m] = " + ResArm1->Cells(1, r) +
                    "x" + ResArm1->Cells(2, r) + "x" + ResArm1->Cells(3, r);
  // A typo in the summary is reported and that footing is not drawn; the program goes on.
  double d[3] = {0, 0, 0};
  const char* nombres[3] = {"A", "B", "H"};
  // Columns 1 to 3 of the summary hold A, B and H in that order; the first that does not read ends
  // the command, so no section file is written from partial dimensions.
  for (int k = 0; k < 3; ++k) {
    bool ok = false;
    lee_real_aviso(ResArm1->Cells(k + 1, r), d[k],
                   std::string("Error al leer la dimensión ") + nombres[k] + " en la Zapata " +
                       entero_a_texto(r),
                   ok);
    if (!ok) return;
  }
  dibuja_zapata_planta(ResArm1->Cells(0, r), *Planta1, d[0], d[1], d[2]);
}

// Restores a job from its SLS results file and, if there is one, the matching ULS file. Parameters
// and loads are accepted separately: a file with a parameter block but no loads updates the
// parameters and stops before any grid is cleared.
void TQVCimF::DUVorRES1Click() {
  ui::OpcionesArchivo o;
  o.nombre = "*.RES.ELS";
  o.filtro = "Resultados ELS (*.RES.ELS)|*.RES.ELS";
  const std::optional<std::string> elegido = ui::servicios().dialogo_abrir(o);
  if (!elegido) return;
  const std::string ruta = *elegido;
  // The file is read before anything changes. A file without the SLS loads (the ULS listing, any
  // other file) has said "No se cargan estos valores": the grids, their results and the job stay
  // as they were, and so do the parameters when their block is missing.
  const LecturaResultadosELS l = lee_resultados_els(ruta);
  // Row 0 of the list holds its titles, hence the shift of one between parameter and row.
  if (l.parametros_leidos)
    for (int i = 0; i < 8; ++i) ValueListEditor2->SetCell(1, i + 1, l.parametros[i]);
  if (!l.cargas_leidas) return;

  // From here on the earlier job is discarded. The loops blank every cell, titles and field
  // numbers included, so disposicion_zapatas has to come after them to write those two rows again.
  RichEditELS->borra();
  limpia_resultados_elu();
  for (ui::StringGrid* g : {TensionesELS, DimEluZap2})
    for (int f = 0; f < g->RowCount(); ++f)
      for (int c = 0; c < g->ColCount(); ++c) g->SetCell(c, f, " ");
  disposicion_zapatas();
  DatosELSCargados = true;
  // Keeps just the titles and the field numbers; each load read then adds one row at the end.
  TensionesELS->SetRowCount(2);
  for (const FilaLeidaELS& r : l.filas) {
    const int f = TensionesELS->RowCount();
    TensionesELS->SetRowCount(f + 1);
    // The texts follow the first nine titles of kTitulosELS; the remaining columns hold results,
    // which are not restored here.
    const std::string t[9] = {r.zapata, entero_a_texto(r.combinacion), r.situacion, r.N, r.Vy,
                              r.Vz,     r.My,                          r.Mz,        r.relacion};
    for (int k = 0; k < 9; ++k) TensionesELS->SetCell(k, f, t[k]);
  }

  // The name of the ULS file is derived from that of the SLS file. If it does not exist the SLS
  // data stay loaded and the ULS parameters keep their values.
  const std::string ruta_elu = ruta_res_elu(ruta);
  const DatosLeidosELU d = lee_res_elu(ruta_elu);
  if (d.existe) {
    DatosELUCargados = true;
    // Both bounds are needed: the file may bring fewer parameters than the list has rows, or more.
    for (int i = 0; i < static_cast<int>(d.parametros.size()) && i + 1 < DatosELU->RowCount(); ++i)
      DatosELU->SetCell(1, i + 1, d.parametros[i]);
    if (d.cargas_leidas) {
      DimEluZap2->SetRowCount(2);
      for (const std::vector<std::string>& fila : d.filas) {
        const int f = DimEluZap2->RowCount();
        DimEluZap2->SetRowCount(f + 1);
        // Stops at the grid's last column, so a longer row from the file is cut.
        for (int k = 0; k < static_cast<int>(fila.size()) && k < DimEluZap2->ColCount(); ++k)
          DimEluZap2->SetCell(k, f, fila[k]);
      }
    }
  }

  std::string archivo, carpeta;
  separa_ruta_archivo(ruta, archivo, carpeta);
  // The root is the name up to its first dot: in "Pila.RES.ELS" the dot is at 5 and the first 4
  // characters give "Pila". A root containing a dot is cut there too.
  const int punto = posicion(".", archivo);
  RaizResultados = punto > 0 ? copia(archivo, 1, punto - 1) : archivo;
  Edit1->Text = RaizResultados;
  CarpetaProyecto = carpeta_de(ruta);
}

// ------------------------------------------------------------------------------------------------
// Batch check of section files

void TQVCimF::PreparaBatchFileFlexEsv() {
  WindowState = ui::EstadoVentana::wsMaximized;
  pon_titulos(*StringGrid3, {kTitulosLote.begin(), kTitulosLote.begin() + kColumnasListaLote});
  for (int c = 0; c < kColumnasListaLote; ++c) StringGrid3->SetCell(c, 1, numero_campo(c + 1));
  pon_titulos(*TensionesELS, kTitulosLote);
  // The result columns are numbered as well, but the list is loaded with four columns, so the
  // numbers 5 to 7 are not used to read anything.
  for (int c = 0; c < static_cast<int>(kTitulosLote.size()); ++c)
    TensionesELS->SetCell(c, 1, numero_campo(c + 1));
  SpeedButton1->Visible = SpeedButton2->Visible = Label4->Visible = Edit2->Visible = true;
  BitBtn1->Visible = BitBtn2->Visible = false;
  TabSheet1->TabVisible = CimELU1->TabVisible = false;
  ComboBox1->Visible = ValueListEditor2->Visible = false;
  Tensiones1->Caption = "Comprob. Tensiones";
}

// Loads the list into the first four columns of TensionesELS, leaving the result columns to
// SpeedButton2Click, and opens the page where the batch is run.
void TQVCimF::SpeedButton1Click() {
  const std::string ruta = ArchivoDatos;
  if (!existe_archivo(ruta)) {
    muestra_mensaje("Es necesario carga primero el fichero de datos desde el Menu");
    return;
  }
  // Announced and flagged only when rows were loaded: a missing header says so by itself.
  if (carga_bloque_rejilla(ruta, ValueListEditor1->Cells(1, 1), ValueListEditor1->Cells(1, 2),
                           kColumnasListaLote, *TensionesELS) == 0)
    return;
  muestra_mensaje("Cargados datos en Hoja " + Tensiones1->Caption);
  DatosLoteCargados = true;
  PageControl1->SetActivePage(Tensiones1);
}

// Runs the grid's sections one after another through the Lote callbacks, which do the calculation
// elsewhere: carpetas receives the two folders once, then fila is called for each section found
// and its three texts go into the grid. A section whose file is absent is reported and skipped,
// and the batch goes on.
void TQVCimF::SpeedButton2Click() {
  // The forces go to the frame as typed: each must read before the first row runs.
  lee_esfuerzos_lote();
  // Minimised while the rows run, so that the frame doing the work can be seen.
  WindowState = ui::EstadoVentana::wsMinimized;
  // The field shows the folder as the user reads it; the work goes on in the system's form.
  const std::string carpeta = ruta_sistema(std::filesystem::path(Edit2->Text));
  // The subfolder is appended directly, so carpeta must end in a separator, as the folder proposed
  // by ArchivoASCII1Click does.
  const std::string secciones = carpeta + "secciones";
  if (Lote.carpetas) Lote.carpetas(secciones, carpeta + "materiales");
  int calculadas = 0, no_encontradas = 0;
  // Data start at row 2, below the titles and the field numbers.
  for (int f = 2; f < TensionesELS->RowCount(); ++f) {
    const std::string nombre = TensionesELS->Cells(0, f);
    if (recorta(nombre).empty()) continue;  // a blank row of the grid, not a section
    const std::string ruta = secciones + "\\" + nombre + ".sec";
    if (!existe_archivo(ruta)) {
      muestra_mensaje("No se encuentra la sección: " + ruta_pantalla(ruta));
      ++no_encontradas;
      continue;
    }
    // Without a calculation callback the rows are still checked for their files, but none is
    // counted as calculated.
    if (!Lote.fila) continue;
    ++calculadas;
    const std::array<std::string, 3> r = Lote.fila(nombre, TensionesELS->Cells(1, f),
                                                   TensionesELS->Cells(2, f),
                                                   TensionesELS->Cells(3, f));
    // Columns 4 to 6 are x, 1/r and beta, so the callback has to return its texts in that order.
    for (int k = 0; k < 3; ++k) TensionesELS->SetCell(4 + k, f, r[static_cast<std::size_t>(k)]);
  }
  TensionesELS->Repaint();
  WindowState = ui::EstadoVentana::wsMaximized;
  // The missing files are mentioned only if there were some: 3 calculated and 2 missing give "3
  // secciones calculadas, 2 no encontradas".
  muestra_mensaje("Comprobación de tensiones terminada: " + entero_a_texto(calculadas) +
                  (calculadas == 1 ? " sección calculada" : " secciones calculadas") +
                  (no_encontradas > 0 ? ", " + entero_a_texto(no_encontradas) + " no encontradas"
                                      : std::string()));
}

}  // namespace tools
