#pragma once
// The grids of the welded-joint frame (marco_soldadas.cpp): how its tables, grids, buttons,
// pictures and edits are made and formatted, and which cells of a seam record the user types and
// what each admits (mm and degrees).

#include <string>
#include <vector>

#include "ui/campos_numericos.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/form.hpp"
#include "ui/lienzo.hpp"
#include "ventanas_comunes/ayudas_controles.hpp"

namespace joints::rejillas_soldadas {

// A table of text columns of 20 characters; `enteros` names the integer columns.
ui::DataSet* crea_tabla_soldadas(ui::Contenedor& dueno, const char* nombre,
                                 const std::vector<const char*>& campos,
                                 const std::vector<const char*>& enteros = {});
ui::DataSource* crea_fuente(ui::Contenedor& dueno, const char* nombre, ui::DataSet* conjunto);
ui::DBGrid* crea_rejilla(ui::Contenedor& dueno, const char* nombre, ui::Control* padre, int l,
                         int t, int w, int h, ui::DataSource* fuente, int ayuda, int etiqueta);
ui::ToolButton* crea_boton(ui::Contenedor& dueno, const char* nombre, ui::ToolBar* barra,
                           int posicion, int clave_ayuda = 0);
ui::Image* crea_imagen(ui::Contenedor& dueno, const char* nombre, ui::Control* padre, int l,
                       int t, int w, int h, int ayuda);
ui::LabeledEdit* crea_edit(ui::Contenedor& dueno, const char* nombre, ui::Control* padre, int l,
                           int t, const char* rotulo);

// Grid formats: one width and one cell alignment for every column, titles centred.
void formatea_rejilla(ui::DBGrid& g, int ancho, ui::AlineacionTexto alineacion);
ConjuntoColumnas todas(const ui::DBGrid& g);
ConjuntoColumnas rango(int desde, int hasta);
// Result grids: both show the same table, one the stresses and one the critical point.
void formatea_resultados(ui::DBGrid& g, const ConjuntoColumnas& ocultas, bool ok_en_negrita);
void formatea_lateral(ui::DBGrid& g, const ConjuntoColumnas& grises,
                      const ConjuntoColumnas& ocultas, const ConjuntoColumnas& azules);
// Three picture panels of side h, side by side from the left, in a base panel of height h.
void reparte_paneles(ui::Panel& base, ui::Panel& p1, ui::Panel& p2, ui::Panel& p3);

// A typed cell of a seam: its field and what it admits.
struct CeldaCordon {
  const char* campo;
  ui::Admite admite;
};

// The situation code of the current seam: 0 top flange, 1 web, 2 bottom flange.
int situacion_cordon(ui::DataSet& t);

// The typed cells of the current record of a seam table: a frontal seam, a flange seam or a web
// seam of the lateral weld (the grey cells are the weld's own results, not read here).
// `texto_si` is the yes answer of the symmetry cell.
std::vector<CeldaCordon> celdas_frontal(ui::DataSet& t, const std::string& texto_si);
std::vector<CeldaCordon> celdas_lateral(ui::DataSet& t, const std::string& texto_si);

// The first typed cell of the table (every record, whatever its filter shows) that is not a
// number within its range: its record and cell; false when every cell reads well. The table is
// left with its filter, on the record that was current.
template <class Celdas>
bool busca_celda_rechazada(ui::DataSet& t, Celdas celdas, ui::Marca& registro,
                           CeldaCordon& rechazada) {
  t.CheckBrowseMode();
  const bool filtrada = t.Filtered();
  const ui::Marca actual = t.GetBookmark();
  t.SetFiltered(false);
  bool hallada = false;
  for (t.First(); !t.Eof() && !hallada; t.Next())
    for (const CeldaCordon& c : celdas(t)) {
      double v = 0;
      if (ui::interpreta_campo(t.FieldByName(c.campo).AsString(), c.admite, v) ==
          ui::LecturaCampo::Valida)
        continue;
      registro = t.GetBookmark();
      rechazada = c;
      hallada = true;
      break;
    }
  t.SetFiltered(filtrada);
  if (t.BookmarkValid(actual)) t.GotoBookmark(actual);
  return hallada;
}

}  // namespace joints::rejillas_soldadas
