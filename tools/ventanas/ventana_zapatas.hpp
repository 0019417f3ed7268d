#pragma once
// The spread-footing window: a table of footings and load combinations loaded from a text file
// (or typed), sized at SLS, reinforced at ULS, read back from its result files, and a plan drawing
// of each footing. The arithmetic and the result files are the engines' (tools/zapatas_els.hpp,
// tools/zapatas_elu.hpp); the window fills their records from its grids and writes the results
// back.
//
// Grids: row 0 holds the titles; in the ELS and ULS grids row 1 holds the field numbers "(k)" that
// map data-file fields to columns, and data start at row 2; the two summary grids have no
// field-number row (data from row 1). Units kN, kNm, m, kN/m2; compression negative.
//
// The window has two modes, ModoZapatas (footing design) and ModoLote (the batch check of section
// files); whoever opens it sets one of them before showing it. In the batch mode the window holds
// a list of section names with their forces; the stress solution of each row is the work of the
// opener's section frame, reached through the window's `Lote` link (this library cannot see it).
//
// Typed numbers (parameters and grid cells) are read whole and within their range before a run
// computes anything (ui/campos_numericos.hpp); a refusal names the parameter, or
// the cell by its column's title and data row ("Nk [kN], fila 2"). In the ELS and ULS grids the
// situation "Sismo [S/N]" is text; an empty "A/B", or "N.D." (no field mapped), is 1.
//
// Files: ventana_zapatas.cpp holds the window, the loading, the drawing, the read-back and the
// batch mode; calculo_zapatas.cpp the SLS and ULS runs and the reading of the numbers they use.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tools/zapatas_els.hpp"
#include "tools/zapatas_elu.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"

namespace tools {

// State of the footing tool for as long as the program runs.
extern bool DatosELSCargados;   // the ELS grid holds data
extern bool DatosELUCargados;   // the ULS grid holds data
extern bool DatosLoteCargados;  // the batch section list was loaded
extern bool CalculoELSHecho;    // an SLS run has finished since start
extern std::string RaizResultados;  // root name of the result files
// Back to the start values (tests).
void reinicia_estado_zapatas();

// Loads a table block of `archivo` into `rejilla`: the first line containing `cabecera` starts it;
// the following lines, split at the first character of `separador` (a blank when empty), fill
// rows 2, 3, ... of the first `n` columns by the field numbers of row 1 ("(k)" or "k"; any other
// text, or a number outside 1..80, means no field and gives "N.D."). A line with fewer fields than
// there are numbered columns ends the block; a column whose field the line lacks keeps its cell.
// A missing header shows "No se encontró la cabecera: " + cabecera and leaves the grid as it was.
// Returns the number of rows loaded.
int carga_bloque_rejilla(const std::string& archivo, const std::string& cabecera,
                         const std::string& separador, int n, ui::StringGrid& rejilla);

// Writes footing "ZapataNo" + numero of plan A x B and depth H as a section file of the project's
// "Secciones" folder, reads it back and draws it into `imagen`.
void dibuja_zapata_planta(const std::string& numero, ui::Image& imagen, double A, double B,
                          double H);

// Texts of a grid selection (columns c1..c2, rows f1..f2): every cell followed by one blank, every
// row ended by a carriage return alone.
std::string texto_seleccion_rejilla(const ui::StringGrid& rejilla, int c1, int f1, int c2, int f2);
// Pastes `texto`, split at blanks, into row `fila` from column `col` on (columns past the grid are
// dropped).
void pega_en_rejilla(ui::StringGrid& rejilla, int col, int fila, const std::string& texto);

// What the batch check asks of the section frame that drives it; set by the opener before the
// window is used. Without it the rows are only checked for their section files.
struct EnlaceLote {
  // Points the frame's section object at the sections and materials folders (system paths, as
  // the window builds them: without a trailing "\").
  std::function<void(const std::string& secciones, const std::string& materiales)> carpetas;
  // Reads section `nombre` of the sections folder, solves it under the texts N, My and Mz (passed
  // unchanged) and returns the frame's x, 1/r and beta texts ("No Conv." in all three when the
  // solution did not converge).
  std::function<std::array<std::string, 3>(const std::string& nombre, const std::string& N,
                                           const std::string& My, const std::string& Mz)>
      fila;
};

class TQVCimF : public ui::Form {
 public:
  TQVCimF();

  bool ModoZapatas = true;
  bool ModoLote = false;
  EnlaceLote Lote;

  ui::MainMenu* MainMenu1;
  ui::MenuItem* CargarDatos1;  // "Abrir Arch. Datos"
  ui::MenuItem* ArchivoASCII1;
  ui::MenuItem* HojaExcel1;
  ui::MenuItem* DUVorRES1;
  ui::PopupMenu* PopupCim;
  ui::MenuItem* CopiarCeldasalPortapapeles1;
  ui::MenuItem* CopiardesdeelPortaPapeles1;

  ui::Label* Label3;
  ui::Edit* Edit1;
  ui::CheckBox* CheckBox1;
  ui::PageControl* PageControl1;
  ui::TabSheet *InspArchDat, *Tensiones1, *CimELU1, *TabSheet1, *TabSheet2;
  // Page 1.
  ui::Label* Label1;  // the loaded data file, as the user reads it
  // The loaded data file (system form); empty until a file that can be read is chosen.
  std::string ArchivoDatos;
  ui::RichEdit* RichEdit1;
  ui::ValueListEditor* ValueListEditor1;
  ui::ComboBox* ComboBox1;
  ui::StringGrid* StringGrid3;
  ui::BitBtn* BitBtn1;
  ui::Label* Label4;
  ui::Edit* Edit2;
  ui::SpeedButton* SpeedButton1;
  // Page 2.
  ui::StringGrid* TensionesELS;
  ui::ValueListEditor* ValueListEditor2;
  ui::BitBtn* BitBtn2;
  ui::StringGrid* ResumenDimZapatas;
  ui::BitBtn* MasFilasELS;
  ui::BitBtn* MenosFilasELS;
  ui::CheckBox* CheckBox2;
  ui::SpeedButton* SpeedButton2;
  // Page 3.
  ui::StringGrid* DimEluZap2;
  ui::ValueListEditor* DatosELU;
  ui::BitBtn* DimELUZap;
  ui::StringGrid* ResArm1;
  // Page 4.
  ui::Image* Planta1;
  ui::Label* Label2;
  ui::TrackBar* TrackBar1;
  // Page 5.
  ui::PageControl* PageControl2;
  ui::TabSheet *PaginaELS, *PaginaELU;
  ui::RichEdit* RichEditELS;
  ui::RichEdit* RichEditELU;

  void FormActivate();
  void ArchivoASCII1Click();
  void ComboBox1Change();
  void BitBtn1Click();
  void CheckBox1Click();
  void MasFilasELSClick();
  void MenosFilasELSClick();
  void CheckBox2Click();
  void CopiarCeldasalPortapapeles1Click();
  void CopiardesdeelPortaPapeles1Click();
  void TabSheet1Enter();
  void TrackBar1Change();
  void BitBtn2Click();
  // "Leer Datos *.RES.ELS": the file chosen is read first; without its load block (the ULS
  // listing, another file) nothing but a parameter block it holds changes, the messages of the
  // blocks missing said.
  void DUVorRES1Click();
  void DimELUZapClick();
  // Batch mode: the layout, the loading of the section list and the run over its rows.
  void PreparaBatchFileFlexEsv();
  void SpeedButton1Click();
  void SpeedButton2Click();

 private:
  // The numbers of the runs, each read whole and within its range (calculo_zapatas.cpp).
  ParametrosELS lee_parametros_ventana_els();
  std::vector<CombinacionELS> lee_combinaciones_els();
  ParametrosELU lee_parametros_ventana_elu();
  std::vector<ZapataDimensionada> lee_resumen_els();
  std::vector<CombinacionELU> lee_combinaciones_elu(int filas);
  // The forces of every section row of the batch list (passed on as typed once they read).
  void lee_esfuerzos_lote();

  void disposicion_zapatas();
  // The ULS results emptied (the result columns of the ULS grid, its summary, its listing on the
  // page "Resultados Numéricos ASCII") and the drawing page emptied and closed until a ULS run
  // writes its file again: they belong to the footings they were computed for, which a new sizing
  // or a reading back replaces (calculo_zapatas.cpp).
  void limpia_resultados_elu();
  ui::StringGrid* rejilla_activa() const;
  void dibuja_fila_resumen();
};

extern TQVCimF* QVCimF;

}  // namespace tools
