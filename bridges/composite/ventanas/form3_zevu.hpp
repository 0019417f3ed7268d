#pragma once
// The section-kind dialog of the single-section analysis: five kinds of section in a radio group
// and the button "Seleción Hecha", which applies the part selection of the kind chosen to the
// section of the analysis (SeccionMixtaActual, bridges/composite/leyes_seccion_mixta.hpp) and
// leaves the dialog open; with no kind chosen the button does nothing. Shown without waiting by
// the main window's "Seleccionar sección" and by the engine's stress-state run.
//
//   item  kind                          parts made active
//   0     "Sección Metálica"            the steel parts only (activa_partes_metalicas)
//   1     "Sección Fisurada"            all but the top slab (activa_partes_sin_losa_superior)
//   2     "Sección Bruta"               every part (activa_todas_partes)
//   3     "Sección con Fondo Mixto"     the steel parts and the bottom slab
//                                       (activa_partes_seccion_fisurada)
//   4     "Otro Caso"                   part by part, each one asked (pregunta_partes_seccion)

#include "ui/controles.hpp"
#include "ui/form.hpp"

namespace bridges::composite {

inline constexpr const char* kTiposSeccionZevu[] = {"Sección Metálica", "Sección Fisurada",
                                                    "Sección Bruta", "Sección con Fondo Mixto",
                                                    "Otro Caso"};

class TQVpZEVUForm3 : public ui::Form {
 public:
  TQVpZEVUForm3();

  ui::RadioGroup* RadioGroup1;  // the five kinds, none chosen at start
  ui::Button* Button1;          // "Seleción Hecha"

  void Button1Click();
};

// The window's one instance (created with the program's windows; nullptr until then).
extern TQVpZEVUForm3* QVpZEVUForm3;

}  // namespace bridges::composite
