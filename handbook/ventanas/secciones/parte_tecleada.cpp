/*
 * Checks the numbers typed for one part of the generic section before any of them reaches the
 * section. The grid's pending edit is closed, then the edits and cells that the form uses are read
 * one after another, and the group last. Only the bar diameter, the bar count and the group are
 * returned. The cells are checked here and read again from the data set by
 * carga_parte_desde_rejilla.
 */
#include "handbook/ventanas/secciones/parte_tecleada.hpp"

#include <initializer_list>
#include <utility>

#include "handbook/ventanas/golt_f1.hpp"
#include "ui/campos_tabla.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"

namespace app {

namespace {

// These are RadioGroup1 item indexes. Item 3, an existing section, has no constant here because it
// falls to the default case.
constexpr int kFormaTrapecios = 0, kFormaPuntos = 1, kFormaBarras = 2, kFormaChapa = 4;

}  // namespace

ValoresParteTecleada exige_parte_tecleada(TGOLTF1& v, int forma) {
  ValoresParteTecleada valores;
  ui::DataSet& d = *v.ClientDataSet5;
  ui::DBGrid& g = *v.DBGrid6;
  d.CheckBrowseMode();
  const auto edit = [](ui::LabeledEdit& e, const ui::Admite& admite) {
    return ui::lee_campo(e, ui::nombre_campo(e.EditLabel.Caption), admite);
  };
  const auto entero = [](ui::LabeledEdit& e, const ui::Admite& admite) {
    return ui::lee_campo_entero(e, ui::nombre_campo(e.EditLabel.Caption), admite);
  };
  // The cells of fields `campos` (by index) of the first `filas` records.
  const auto celdas = [&](std::initializer_list<std::pair<int, ui::Admite>> campos, int filas) {
    // The walk moves the data set's own cursor, since the cell reader is given a field name but no
    // row.
    int fila = 0;
    for (d.First(); !d.Eof() && fila < filas; d.Next(), ++fila)
      for (const auto& [campo, admite] : campos)
        ui::lee_celda_tabla(g, d.Fields[campo].FieldName(), admite);
  };
  const int todas = d.RecordCount();
  switch (forma) {
    case kFormaTrapecios:
      edit(*v.GenLabeledEdit1, ui::Admite::cualquiera());
      celdas({{1, ui::Admite::no_negativo()}, {2, ui::Admite::no_negativo()},
              {3, ui::Admite::positivo()}},
             todas);
      break;
    case kFormaPuntos:
      celdas({{1, ui::Admite::cualquiera()}, {2, ui::Admite::cualquiera()}}, todas);
      break;
    case kFormaBarras:
      valores.diametro = edit(*v.GenLabeledEdit2, ui::Admite::positivo());
      valores.barras = entero(*v.GenLabeledEdit3, ui::Admite::entero_desde(1));
      // Two rows are enough: the loader interpolates the bars between them.
      celdas({{1, ui::Admite::cualquiera()}, {2, ui::Admite::cualquiera()}}, 2);
      break;
    case kFormaChapa: {
      d.First();
      if (d.Eof()) break;
      const std::pair<const char*, ui::Admite> chapa[] = {
          {"bt [mm]", ui::Admite::positivo()},     {"e1 [mm]", ui::Admite::positivo()},
          {"c1 [mm]", ui::Admite::no_negativo()},  {"b1 [mm]", ui::Admite::no_negativo()},
          {"c2 [mm]", ui::Admite::no_negativo()},  {"eInt1 [mm]", ui::Admite::no_negativo()},
          {"y0 [m]", ui::Admite::cualquiera()},    {"z0 [m]", ui::Admite::cualquiera()},
          {"alpha [º]", ui::Admite::entre(-360.0, 360.0)}};
      for (const auto& [campo, admite] : chapa) ui::lee_celda_tabla(g, campo, admite);
      break;
    }
    default:
      break;
  }
  // The walks above leave the cursor past the rows they read, so it is put back on the first
  // record.
  d.First();
  valores.grupo = entero(*v.LabeledEditGrp1, ui::Admite::entero_desde(1));
  return valores;
}

}  // namespace app
