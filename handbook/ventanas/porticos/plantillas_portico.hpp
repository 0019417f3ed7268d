#pragma once
// Portal-frame and continuous-beam templates of the "Análisis" page: the template catalogue, the
// template blocks of the program's template file, the two conversions between spans/heights and
// bar rows, the bar-group and supports tables and the loading of a template into the frame model.
// Engine only: the page passes its value lists, tables and flag; drawing and combos stay with it.
//
// Axes and units: X horizontal to the right, Z upwards, metres; a template is a chain of straight
// bar rows starting at the origin, row i going from the end of row i - 1 by (DX[i], DZ[i]).
// Stiffnesses EI in kN·m², moduli in kN/m².
//
// Template codes: 0 to 7 portals (6 does not exist), 9 to 14 beams of code - 8 spans. Row lists,
// spans L and heights H are indexed from 0 in code; the page shows them from 1 ("L1", "H1" ...).
//
// Template file: CarpetaPrograma + "\GOLT\DimPorticosTipo.Txt", a keyword-block file shared with
// the weld types. A template block is its header line (`PlantillaPortico::cabecera`), one line per
// bar row and a line containing "EOCab". A row line: DX DZ EI SECCION, blank-separated; EI is not
// read (it comes from the section), SECCION names a file of the project's "Secciones" folder. A
// line whose first field is not a number adds no row.
//
// The flag `nueva` of the supports routines is the page's "template just loaded" state: set, the
// supports table is rebuilt with its condition words and the node springs are written into the
// model; clear, existing rows only get their number and coordinates, in order.

#include <string>

#include "common/tabla.hpp"

class TEstructura;
class TNudo;
namespace ui {
class Cadenas;
class Control;
class DataSet;
}  // namespace ui

namespace app {

// One entry of the template catalogue.
struct PlantillaPortico {
  int codigo;
  const char* archivo;   // structure file written into the project's "DATOS" folder
  const char* cabecera;  // block header in the template file
  int vanos;             // spans n(L)
  int alturas;           // heights n(H)
};

// The catalogue entry of a code; nullptr for a code that does not exist (6, 8, outside 0..14).
const PlantillaPortico* busca_plantilla_portico(int codigo);
// Codes 9 to 14.
bool es_viga_plantilla(int codigo);
// Bar rows a template of the code is made of (portals fixed by their shape, a beam one per span).
int filas_plantilla_portico(int codigo);
// CarpetaPrograma + "\GOLT\DimPorticosTipo.Txt".
std::string archivo_plantillas_portico();

// Reads the block `cabecera` of `archivo` into the three row lists (emptied first). A missing file
// shows the opener's error; a missing block is not reported. Either way the lists stay empty.
void LeePorticoTipo(const std::string& archivo, const std::string& cabecera, Arreglo<double>& dx,
                    Arreglo<double>& dz, Arreglo<std::string>& secciones);

// Spans and heights of the rows of a template (codes 3 and 4 take H2 as an absolute value, code 7
// with its sign). The rows must be as many as filas_plantilla_portico says.
void DeterminaLiHi(int codigo, const Arreglo<double>& dx, const Arreglo<double>& dz,
                   Arreglo<double>& l, Arreglo<double>& h, int& num_l, int& num_h);

// The largest span or height [m] a template takes: the generator divides each row into bars of
// LongitudBarrasAnalisis, so a slip of a few digits would otherwise build millions of bars.
inline constexpr double kMaxDimensionPortico = 1000.0;

// The spans and heights of the two value lists ("L1=5.000" ..., "H1=..."), n(L) and n(H) of the
// catalogue, read and refused as DeterminaDXDZ below reads and refuses them; `l` and `h` are
// untouched on a refusal. False for a code that is no template.
bool LeeVanosAlturas(int codigo, const ui::Cadenas& lista_l, const ui::Cadenas& lista_h,
                     Arreglo<double>& l, Arreglo<double>& h, ui::Control* marca_l = nullptr,
                     ui::Control* marca_h = nullptr);
// The key of row `fila` (from 0) of a value list as a refusal names it ("L2"); past the list's end
// `letra` and the row's number from 1.
std::string ClaveFilaLista(const ui::Cadenas& lista, int fila, char letra);

// Bar rows from the spans and heights of the two value lists ("L1=5.000" ..., "H1=..."), n(L) and
// n(H) of the catalogue, each value read from the list's row by position as a typed number
// (ui/campos_numericos.hpp): the whole text, every span and H1 > 0, H2 > 0 for code 3 (the second
// column), >= 0 for code 4 (the rise of the beam, shown as its magnitude) and of either sign for
// code 7 (above 0 a ridge, below a valley), all within kMaxDimensionPortico. A value that is not
// is refused naming its key ("L2", "H1"; a row the list lacks is refused as empty), the list
// `marca_l` or `marca_h` marked when given: ui::CampoRechazado, `dx` and `dz` untouched. False
// for a code that is no template.
bool DeterminaDXDZ(int codigo, const ui::Cadenas& lista_l, const ui::Cadenas& lista_h,
                   Arreglo<double>& dx, Arreglo<double>& dz, ui::Control* marca_l = nullptr,
                   ui::Control* marca_h = nullptr);

// Rewrites the two value lists: "L1" ... with the spans, "H1" ... with the heights, 3 decimals.
void ActualizaTablasGeometria(ui::Cadenas& lista_l, ui::Cadenas& lista_h, const Arreglo<double>& l,
                              const Arreglo<double>& h);

// Opens the bar-group table with its columns: "GrupoBarras" (integer, a row counted from 1),
// "Inc. X [m]", "Inc. Z [m]", "Seccion" (50 characters), "EI [kNm2]" (texts).
void DefineTablaGeometria(ui::DataSet& tabla);
// Opens the supports table with its columns: "Apoyo" (integer, a support counted from 1), "X [m]",
// "Z [m]", "KX [kN/m]", "KZ [kN/m]", "KR [kNm/rad]" (texts).
void DefineTablaApoyos(ui::DataSet& tabla);

// Rewrites the bar-group table, one record per row (3 decimals). Without `por_grupos` row i takes
// ei[i]; with it, the EI of the model's first bar of row i (ei indexed by bar), the bar whose first
// end lies at the row's start point.
void LlenaTablaGeometria(ui::DataSet& tabla, const Arreglo<double>& dx, const Arreglo<double>& dz,
                         bool por_grupos, const Arreglo<double>& ei,
                         const Arreglo<std::string>& secciones, const TEstructura& estructura);

// Support words: "E"/"e" the fixed word (TextoApoyoDefecto), any other letter the free one
// (TextoApoyoLibre). A stiffness of 1e30 or more is the fixed word, below 1e-8 in absolute value
// the free one, otherwise the number in the general format.
std::string TextoCondicionApoyo(char letra);
std::string TextoRigidezApoyo(double k);

// One supports-table row at `nudo`: appended while `nueva` (with the three condition words),
// otherwise the current record gets number and coordinates and the cursor moves to the next (past
// the last record nothing is written).
void EscribeFilaApoyo(ui::DataSet& tabla, int numero, const TNudo& nudo, char kx, char kz, char kr,
                      bool nueva);

// Supports of a template: portals fixed at both ends; beams pinned at the start, rollers at the
// end of every span (matched within ToleranciaApoyoPlantilla). While `nueva` the table is emptied
// first and the springs of the supported nodes are written into every bar end at that node.
void GeneraApoyosPlantilla(int codigo, const Arreglo<double>& l, TEstructura& estructura,
                           ui::DataSet& apoyos, bool nueva);
// Distance [m] within which a span end is taken to be a node of the generated beam (the nodes
// are sums of the span lengths, so only rounding separates them).
inline constexpr double ToleranciaApoyoPlantilla = 1e-5;

// What the page hands over for a template load.
struct PaginaPlantilla {
  ui::Cadenas& lista_l;
  ui::Cadenas& lista_h;
  ui::DataSet& geometria;
  ui::DataSet& apoyos;
  bool& nueva;  // the page's "template just loaded" flag
  // Folder of the model file (ending in "\"); empty: CarpetaModeloPlantilla().
  std::string carpeta = {};
};

// The folder of a template's model file: CarpetaProyectoActual + "DATOS\", where the model file of
// the type (PlantillaPortico::archivo) is kept.
std::string CarpetaModeloPlantilla();

// Loads the template `codigo` into `estructura`: reads and checks its block first (a missing file,
// block, row or section name stops here with a message, the model and the tables untouched), then
// sets the flag, fills the value lists, builds the model in `pagina.carpeta` (by default
// CarpetaModeloPlantilla()) under the type's file name with bars of LongitudBarrasAnalisis (0
// taken as 1 m), gives each bar one section and EI = Iy · E of its law, fills the bar-group and
// supports tables, writes the structure file and reads it back.
// False when it stopped. `secciones` gets the row section names.
bool CargaEstructura(int codigo, TEstructura& estructura, PaginaPlantilla pagina,
                     Arreglo<std::string>* secciones = nullptr);

}  // namespace app
