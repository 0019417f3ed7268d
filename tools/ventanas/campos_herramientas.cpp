/*
 * Reads rows of a value list and cuts a request short when a value is refused. The row readers
 * pass the text of column 1 to the shared ui parser, with the key in column 0 as the name for a
 * refusal. The two refusal helpers mark the field and take the focus there before throwing, since
 * nothing after the throw runs.
 */
#include "tools/ventanas/campos_herramientas.hpp"

#include "common/texto.hpp"

namespace tools {

std::string nombre_fila_lista(const ui::ValueListEditor& lista, int fila) {
  return ui::nombre_campo(lista.Cells(0, fila));
}

double lee_fila_lista(ui::ValueListEditor& lista, int fila, const ui::Admite& admite) {
  return ui::lee_texto_campo(lista.Cells(1, fila), nombre_fila_lista(lista, fila), admite, &lista);
}

int lee_fila_lista_entera(ui::ValueListEditor& lista, int fila, const ui::Admite& admite) {
  return ui::lee_texto_campo_entero(lista.Cells(1, fila), nombre_fila_lista(lista, fila), admite,
                                    &lista);
}

// Starts from the unrestricted range and sets an exclusive upper bound of 0, so -0.5 passes while
// 0 is refused.
ui::Admite admite_compresion() {
  ui::Admite a = ui::Admite::cualquiera();
  a.maximo = 0.0;
  a.excluye_maximo = true;
  return a;
}

std::string nombre_celda(const std::string& titulo, int fila) {
  return recorta(titulo) + ", fila " + entero_a_texto(fila);
}

void rechaza_campo(ui::Control& control, const std::string& campo, const std::string& mensaje) {
  ui::marca_campo(control);
  control.SetFocus();
  throw ui::CampoRechazado(campo, mensaje);
}

void rechaza_celda(ui::StringGrid& rejilla, int col, int fila, const std::string& campo,
                   const std::string& mensaje) {
  rejilla.SetCellColor(col, fila, ui::kColorCampoRechazado);
  rejilla.Col = col;
  rejilla.Row = fila;
  rejilla.SetFocus();
  throw ui::CampoRechazado(campo, mensaje);
}

}  // namespace tools
