#pragma once
// "Análisis Seccional": a window for one cross-section file. It shows the section, its parts and
// its mechanical properties, draws a material law, computes the ultimate forces and safety
// factors for a pair of design forces, finds the strain plane under them, computes the
// moment-curvature diagram, sizes the reinforcement along a cantilever and writes the section as
// DXF. Every command reads a fresh section from the file the labels name; the window keeps no
// section between commands.
//
// What the window shows always belongs to the section its labels name: cancelling a dialog keeps
// the section shown; choosing another section (in the open command or in a command's dialog)
// first clears the pictures, part pages, properties and every command's results, then shows the
// new section once it has been read; a section that fails to read leaves the window cleared.
// Result files are written whole or not at all. The strain plane's plotting sections "PlDefor",
// "PTENSION" and "PTENSION2" are working files of the project whose "Secciones" holds the section
// (the section folder's parent): written and read back in its auxiliary folder
// (section/carpeta_auxiliar.hpp), never among the user's sections.
//
// The forces and the factor are read as every window reads a typed number (ui/campos_numericos):
// the whole text of a row, within its range ("Nd [kN] (Comp.<0)" and "Md [kNm]" any finite value,
// compression negative; "Factor Armaduras" from 0 to kMaxFactorArmaduras). A command reads the
// rows it uses before it loads a section or computes; a row refused, or forces the section cannot
// take (no moment-curvature diagram beyond its axial capacity, no strain plane for the pair),
// leave that command's page cleared and its files as they were, with a message naming the row
// or the forces. "Calcula Su" takes Nu on the side of Nd: the tension capacity for a tension.
// A row of "Calcula Su" whose search finds no force ("Sin solución") or does not settle ("No
// converge") shows those words and no number; a force of 0 has no factor ("sin factor"), and
// "GammaMin" is the least factor of the rows that have one ("Sin factor" when none has). The
// lines under its grid say why, row by row: the radial rows of a section whose imposed strains it
// cannot carry even without forces (N = 0, M = 0 outside its diagram) have no solution, and say
// so. Before any section is open it says that none has been chosen.

#include <array>
#include <functional>
#include <string>

#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/grafico.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"
#include "section/ventanas/paginas_parte.hpp"

class TSeccion;

namespace section_ventanas {

class TAnalisisSecF : public ui::Form {
 public:
  TAnalisisSecF();

  // --- Menus
  ui::MainMenu* MainMenu1;
  ui::MenuItem* AbreSeccion1;
  ui::MenuItem* Materiales1;
  ui::MenuItem* VerEcConstitutiva1;
  ui::MenuItem* Calculo1;
  ui::MenuItem* CalculaSu1;
  ui::MenuItem* PlanodeDeformacin1;
  ui::MenuItem* OptimizacionArmadura1;
  ui::MenuItem* MomentoLinealMnsula1;
  ui::MenuItem* CurvaturaLinealparaMomentoLineal1;
  ui::MenuItem* DiagramaM1r1;
  ui::MenuItem* Dibujo1;
  ui::MenuItem* SeccionenDXF1;

  ui::PopupMenu* PopupMenuChart1;
  ui::MenuItem* MenuItem2;        // "Copiar al Porta Papeles"
  ui::MenuItem* GrabarMetaFile1;  // "Grabar MetaFile"
  ui::MenuItem* MenuItem3;        // "Ajustes Impresora"
  ui::MenuItem* MenuItem4;        // "Imprimir"

  // --- Frame
  ui::Label* Label1;  // "Dir.Secciones|<folder>"
  ui::Label* Label2;  // "Dir.Materiales|<folder>"
  ui::Label* Label3;  // "Seccion Actual|<name>"
  ui::Label* Label4;  // "Archivo: " / the last cantilever result file
  ui::ValueListEditor* ValueListEditor1;  // Nd (compression < 0), Md, "Factor Armaduras"
  ui::Image* Image1;
  ui::StatusBar* StatusBar1;
  ui::PageControl* PageControl1;

  // "Datos"
  ui::TabSheet* TabSheetDatos;
  ui::ValueListEditor* ValueListEditor4;  // "Nº de Partes"
  ui::PageControl* PageControlPartes;
  std::array<ui::TabSheet*, kPaginasParte> PaginasParte{};
  std::array<ui::ComboBox*, kPaginasParte> CombosTipo{};
  std::array<ui::ComboBox*, kPaginasParte> CombosMaterial{};
  std::array<ui::Image*, kPaginasParte> ImagenesParte{};
  std::array<ui::ValueListEditor*, kPaginasParte> ValoresParte{};
  std::array<ui::StringGrid*, kPaginasParte> RejillasParte{};
  ui::ComboBox* ComboT1;
  ui::ComboBox* ComboU1;
  ui::ValueListEditor* ParteValueListEditor1;
  ui::StringGrid* ParteStringGrid1;
  ui::BitBtn* BitBtn1;  // "Modificar Sección"

  // "Prop. Mecánicas"
  ui::TabSheet* TabSheetPropiedades;
  ui::Image* Image2;
  ui::ValueListEditor* ValueListEditor2;
  ui::ValueListEditor* ValueListEditor3;

  // "Ec. Const."
  ui::TabSheet* TabSheetEcConst;
  ui::Chart* ChartEcConst1;
  ui::StringGrid* StringGridComp;
  ui::StringGrid* StringGridTracc;

  // "Plano Def."
  ui::TabSheet* TabSheetPlanoDef;
  ui::Image* DibSec;
  ui::Image* DibPlDef;
  ui::Image* DibSigma;
  ui::Image* DibSigma2;
  ui::StringGrid* StringGrid2;

  // "Esf. Últimos"
  ui::TabSheet* TabSheetEsfUltimos;
  ui::StringGrid* StringGrid3;
  ui::Memo* MemoEsfUltimos;  // why a row has no value or no factor

  // "Diag. M-1/r"
  ui::TabSheet* TabSheetDiagrama;
  ui::Chart* Chart2;
  ui::RichEdit* RichEdit2;

  // "Optim. Armadura Ménsula"
  ui::TabSheet* TabSheetMensula;
  ui::Chart* Chart1;
  ui::RichEdit* RichEdit1;

  // --- Handlers
  void FormActivate();
  void ValueListEditor3Enter();
  void AbreSeccion1Click();
  void VerEcConstitutiva1Click();
  void CalculaSu1Click();
  void PlanodeDeformacin1Click();
  void MomentoLinealMnsula1Click();
  void CurvaturaLinealparaMomentoLineal1Click();
  void DiagramaM1r1Click();
  void SeccionenDXF1Click();
  void MenuItem2Click();
  void GrabarMetaFile1Click();
  void MenuItem3Click();
  void MenuItem4Click();
  void BitBtn1Click();
  void ComboT1Change();

 private:
  // The chart the popup menu was opened on (Chart1 when it was opened on none).
  ui::Chart* grafico_popup() const;
  // Loads the section the labels name, or the one chosen in the open dialog when that file does
  // not exist (a section chosen there is shown as the open command shows it). False when nothing
  // was loaded (dialog cancelled).
  bool carga_seccion_actual(TSeccion& s);
  // Runs `lectura`, which reads a section; when it fails the window is cleared
  // (limpia_seccion_mostrada) before the failure ends the request.
  void lee_seccion(const std::function<void()>& lectura);
  // Reads Nd (row 1) and, `con_momento`, Md (row 2); a row refused ends the request naming it
  // (ui::CampoRechazado).
  void lee_esfuerzos(double& Nd, double& Md, bool con_momento);
  // "Factor Armaduras" of row 3, from 0 to kMaxFactorArmaduras; refused as the forces are.
  double lee_factor_armaduras();
  void dibuja_seccion_en(ui::Image& imagen, TSeccion& s);
  // The section in Image1, Image2 and the part pages, its limits and its properties.
  void muestra_seccion(TSeccion& s);
  // Empties what the window shows of a section and the results of every command on it.
  void limpia_seccion_mostrada();
  void limpia_resultados();
  // The results of one command: its page's grid row, pictures, chart and text.
  void limpia_esfuerzos_ultimos();
  void limpia_plano();
  void limpia_diagrama();
  void limpia_mensula();
  void dimensiona_armadura_mensula(bool curvatura_constante);
};

// The largest "Factor Armaduras": bar diameters ten times those of the file are no longer the
// section's reinforcement.
inline constexpr double kMaxFactorArmaduras = 10.0;

// Loads the section file `ruta` into `s` for a command: folders and name into the labels and the
// section, then the file (centred on its centroid, thickness-dependent laws adjusted) and the
// materials' log "LOG.LOG". A section whose area is 0 or less ends the request with a message
// naming its file (comprueba_area_seccion), as every command of the window that reads one.
void carga_seccion_analisis(const std::string& ruta, ui::Label& etiqueta_carpeta,
                            ui::Label& etiqueta_materiales, TSeccion& s,
                            ui::Label& etiqueta_nombre);

// Part 1's page when its kind combo shows trapezoids: one trapezoid row with zero widths.
void prepara_parte_trapecios(ui::ComboBox& combo, ui::ValueListEditor& valores,
                             ui::StringGrid& rejilla);

// The window's global instance variable, filled at program start.
extern TAnalisisSecF* AnalisisSecF;

}  // namespace section_ventanas
