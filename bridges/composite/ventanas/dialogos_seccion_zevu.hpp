#pragma once
// The small windows of the single-section analysis of the composite-bridge program. Each is shown
// without waiting by its menu command, titled by it in Spanish and centred over the window that
// shows it; its button reads the fields, runs the section engine on SeccionMixtaActual
// (bridges/composite/leyes_seccion_mixta.hpp) and closes the window.
//
// Fields are read as every window reads a typed number (ui/campos_numericos): the whole text,
// within the field's range (the section number a whole number from 1, the panel length > 0, the
// axial force of either sign, compression negative as its caption says, the bending sense 1
// sagging or 2 hogging, the reference part one of the section's). A field refused is named by its
// caption and marked; the window runs nothing and stays open.
//
//   TQVpZEVU8Form8    section number and panel length (m): the job's material characteristics,
//                     section type n of ArchivoDatos (slab factor 2) and its properties; then
//                     "Sección leida con éxito.". NumeroSeccionActual, LongitudPanel (cm) and
//                     SeccionMixtaActual change together, only once the section has been read:
//                     a read that stops leaves the section of the analysis as it was.
//   TQVpZEVU9Form9    axial force (t) and sense: the ultimate moment of the section, written into
//                     the composite results window's box (TQVpZEVU2Res::RichEdit1).
//   TQVpZEVU10Form10  the concrete law: "Lineal" 'L', "Parabólico" 'P', "Hiperbólico" 'H' into
//                     LeyHormigon; with no item chosen it stays as it is.
//   TQVpZEVU11Form11  axial force (t), sense and reference part: the moment-curvature diagram
//                     (".MC", ".MCV").
//   TQVpZEVUForm6     no button: the progress of the ultimate-curvature search (muestra_progreso,
//                     called through the engine's window hooks, ventanas_motor_mixta.hpp), shown
//                     while the command or post-process item that runs the search goes on and
//                     hidden when it ends.

#include <string>

#include "ui/controles.hpp"
#include "ui/form.hpp"

namespace bridges::composite {

inline constexpr const char* kMensajeSeccionLeidaZevu = "Sección leida con éxito.";

// "Introducir Sección".
class TQVpZEVU8Form8 : public ui::Form {
 public:
  TQVpZEVU8Form8();

  ui::Label* Label1;    // "Número de la sección: "
  ui::Edit* Edit1;      // "1"
  ui::Label* Label2;    // "Longitud entre panales [m] : "
  ui::Edit* Edit2;      // "10"
  ui::Button* Button1;  // "Continuar"

  void Button1Click();
};

// The ultimate moment of the section.
class TQVpZEVU9Form9 : public ui::Form {
 public:
  TQVpZEVU9Form9();

  ui::Label* Label1;    // "Axil de cálculo [t] (Comp.<0) :"
  ui::Edit* Edit1;      // "0"
  ui::Label* Label2;    // "¿Flexión Positiva (1) o negativa (2)?"
  ui::Edit* Edit2;      // "1"
  ui::Button* Button1;  // "Calcular"

  void Button1Click();
};

// The concrete law of the section engine.
class TQVpZEVU10Form10 : public ui::Form {
 public:
  TQVpZEVU10Form10();

  ui::RadioGroup* RadioGroup1;  // "Tipo de Diagrama del Hormigón"
  ui::Button* Button1;          // "Continuar"

  void Button1Click();
};

// The moment-curvature diagram.
class TQVpZEVU11Form11 : public ui::Form {
 public:
  TQVpZEVU11Form11();

  ui::Label* Label1;    // "Axil de Cálculo [t] (Comp.<0) :"
  ui::Edit* Edit1;      // "0"
  ui::Label* Label2;    // "¿Flexión positiva (1) o negativa (2)?"
  ui::Edit* Edit2;      // "1"
  ui::Label* Label3;    // "Sección parcial de referencia: "
  ui::Edit* Edit3;      // "1"
  ui::Button* Button1;  // "Calcular"

  void Button1Click();
};

// The progress of the ultimate-curvature search.
class TQVpZEVUForm6 : public ui::Form {
 public:
  TQVpZEVUForm6();

  ui::Label* Label1;  // the bending sense ("" until a search starts)
  ui::Label* Label2;  // the current curvature ("" until a search starts)
  ui::Label* Label3;  // not used: hidden

  // Shows the window without waiting, with the two texts, painted at once, until the request
  // that runs the search ends (ui::Aplicacion::oculta_al_terminar).
  void muestra_progreso(const std::string& etiqueta1, const std::string& etiqueta2);
};

// The windows' instances (created with the program's windows; nullptr until then).
extern TQVpZEVU8Form8* QVpZEVU8Form8;
extern TQVpZEVU9Form9* QVpZEVU9Form9;
extern TQVpZEVU10Form10* QVpZEVU10Form10;
extern TQVpZEVU11Form11* QVpZEVU11Form11;
extern TQVpZEVUForm6* QVpZEVUForm6;

}  // namespace bridges::composite
