#pragma once
// Routines of the section pages that the section editor's module provides: the part form, the
// properties table, the parametric builder and the editor's buttons. The pages that build sections
// call them through these links; until the editor's module binds a link, calling it tells the user
// that the function is not available yet and ends the request.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/dataset.hpp"

class TSeccion;

namespace app {

struct EnlacesPaginasSeccion {
  // Shows part `parte` of `seccion` in the editor's (ver_seccion false) or the viewer's (true)
  // part form, its tables and drawings; `ejes` draws the section axes.
  std::function<void(TSeccion& seccion, int parte, bool ejes, bool ver_seccion)>
      CargaDatosFormularioParte;
  // Refills a properties table with one row a part and the total row.
  std::function<void(TSeccion& seccion, ui::DataSet& tabla, bool auxiliar, bool perfil)>
      LlenaTablaPropiedades;
  // Writes the parts of the parametric section: kind (0 I, 1 rectangular hollow, 2 two webs,
  // 3 circular hollow), plate widths, thicknesses (m), material file name, plate offsets (m).
  std::function<void(int tipo, const std::vector<double>& b, const std::vector<double>& e,
                     const std::string& material, const std::vector<double>& dx)>
      GeneraSeccionParametrica;
  // Buttons of the section editor: store the part, the part type's help, the part's properties,
  // edit the section.
  std::function<void()> CheckInput1Click;
  std::function<void()> ToolButtonAyuda1Click;
  std::function<void()> ToolButton18Click;
  std::function<void()> DesprotegerClick;
};

EnlacesPaginasSeccion& enlaces_paginas_seccion();

// Ends the request with the message that `funcion` is not available yet (an unbound link).
[[noreturn]] void funcion_no_disponible(const std::string& funcion);

// Calls the link with the arguments; an unbound link ends the request with the message that
// `funcion` is not available yet.
template <class... Parametros, class... Argumentos>
void llama_enlace(const std::function<void(Parametros...)>& enlace, const std::string& funcion,
                  Argumentos&&... argumentos) {
  if (!enlace) funcion_no_disponible(funcion);
  enlace(std::forward<Argumentos>(argumentos)...);
}

// The part form and the properties table through their links (llama_enlace).
void carga_formulario_parte(TSeccion& seccion, int parte, bool ejes, bool ver_seccion);
void llena_tabla_propiedades(TSeccion& seccion, ui::DataSet& tabla, bool auxiliar, bool perfil);

}  // namespace app
