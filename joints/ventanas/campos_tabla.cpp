/*
 * Reads typed numbers out of grid cells. lee_celda_entera adds the whole-number rule and calls
 * lee_celda, which builds the cell's name for lee_celda_nombrada, where the text is interpreted.
 * Text that is not valid leaves through rechaza_celda by exception. Callers must first move the
 * table to the wanted record.
 */
#include "joints/ventanas/campos_tabla.hpp"

#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"

namespace campos_tabla {

namespace {

int columna_de(const ui::DBGrid& rejilla, std::string_view campo) {
  for (int i = 0; i < rejilla.Columns.Count(); ++i)
    if (rejilla.Columns[i].FieldName == campo) return i;
  // No column shows the field; titulo_columna then falls back to the field name.
  return -1;
}

ui::DataSet& tabla_de(const ui::DBGrid& rejilla) {
  ui::DataSet* t = rejilla.conjunto();
  if (t == nullptr) throw ErrorPeticion("La rejilla " + rejilla.Name + " no tiene tabla");
  return *t;
}

}  // namespace

std::string titulo_columna(const ui::DBGrid& rejilla, std::string_view campo) {
  const int c = columna_de(rejilla, campo);
  return c >= 0 ? rejilla.Columns[c].titulo() : std::string(campo);
}

std::string nombre_celda(const ui::DBGrid& rejilla, std::string_view campo) {
  return ui::nombre_celda(titulo_columna(rejilla, campo), tabla_de(rejilla).RecNo());
}

double lee_celda_nombrada(ui::DBGrid& rejilla, std::string_view campo, std::string_view nombre,
                          const ui::Admite& admite) {
  const std::string texto = tabla_de(rejilla).FieldByName(campo).AsString();
  double v = 0;
  const ui::LecturaCampo l = ui::interpreta_campo(texto, admite, v);
  if (l != ui::LecturaCampo::Valida)
    rechaza_celda(rejilla, nombre, ui::mensaje_campo(nombre, texto, l, admite));
  // Reached only with a valid v, since rechaza_celda does not return.
  ui::desmarca_campo(rejilla);
  return v;
}

double lee_celda(ui::DBGrid& rejilla, std::string_view campo, const ui::Admite& admite) {
  return lee_celda_nombrada(rejilla, campo, nombre_celda(rejilla, campo), admite);
}

int lee_celda_entera(ui::DBGrid& rejilla, std::string_view campo, const ui::Admite& admite) {
  // A copy, because the caller's rule is const; entero must be set before the read, as the cast
  // below would silently truncate a fraction.
  ui::Admite a = admite;
  a.entero = true;
  return static_cast<int>(lee_celda(rejilla, campo, a));
}

void rechaza_celda(ui::DBGrid& rejilla, std::string_view nombre, const std::string& mensaje) {
  ui::rechaza_campo(rejilla, nombre, mensaje);
}

}  // namespace campos_tabla
