/*
 * Turns the text of one field on the table's current record into a number, or refuses it with an
 * exception. The plain and whole-number readers both end in lee_celda_tabla_nombrada, which
 * interprets the text and then either takes the mark off or passes the failure to
 * rechaza_celda_tabla. A grid without a table is itself an error, raised before anything is read.
 */
#include "ui/campos_tabla.hpp"

#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"

namespace ui {

namespace {

int columna_tabla(const DBGrid& rejilla, std::string_view campo) {
  // The first column showing the field wins; -1 means that none does, and the callers must allow
  // for it.
  for (int i = 0; i < rejilla.Columns.Count(); ++i)
    if (rejilla.Columns[i].FieldName == campo) return i;
  return -1;
}

DataSet& tabla_rejilla(const DBGrid& rejilla) {
  DataSet* t = rejilla.conjunto();
  if (t == nullptr) throw ErrorPeticion("La rejilla " + rejilla.Name + " no tiene tabla");
  return *t;
}

}  // namespace

std::string titulo_columna_tabla(const DBGrid& rejilla, std::string_view campo) {
  const int c = columna_tabla(rejilla, campo);
  return c >= 0 ? rejilla.Columns[c].titulo() : std::string(campo);
}

std::string nombre_celda_tabla(const DBGrid& rejilla, std::string_view campo) {
  return nombre_celda(titulo_columna_tabla(rejilla, campo), tabla_rejilla(rejilla).RecNo());
}

double lee_celda_tabla_nombrada(DBGrid& rejilla, std::string_view campo, std::string_view nombre,
                                const Admite& admite) {
  const std::string texto = tabla_rejilla(rejilla).FieldByName(campo).AsString();
  double v = 0;
  const LecturaCampo l = interpreta_campo(texto, admite, v);
  if (l != LecturaCampo::Valida)
    rechaza_celda_tabla(rejilla, campo, nombre, mensaje_campo(nombre, texto, l, admite));
  // Reached only with a valid reading, since rechaza_celda_tabla does not return.
  rejilla.desmarca_celda();
  return v;
}

double lee_celda_tabla(DBGrid& rejilla, std::string_view campo, const Admite& admite) {
  return lee_celda_tabla_nombrada(rejilla, campo, nombre_celda_tabla(rejilla, campo), admite);
}

int lee_celda_tabla_entera(DBGrid& rejilla, std::string_view campo, const Admite& admite) {
  Admite a = admite;
  a.entero = true;
  return static_cast<int>(lee_celda_tabla(rejilla, campo, a));
}

void rechaza_celda_tabla(DBGrid& rejilla, std::string_view campo, std::string_view nombre,
                         const std::string& mensaje) {
  // The mark comes before the throw, as nothing after the throw would run.
  rejilla.marca_celda(columna_tabla(rejilla, campo));
  throw CampoRechazado(std::string(nombre), mensaje);
}

}  // namespace ui
