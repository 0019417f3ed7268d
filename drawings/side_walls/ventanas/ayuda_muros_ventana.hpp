#pragma once
// The side-wall program's help window "Forma de llenado de Cabeceras del Archivo Punto"
// (FormMuro): how the point-file blocks of the walls are written (a direct foundation shown, the
// pile examples kept hidden), a picture of the wall with the names of its dimensions, and a note
// on the walls program's listings and what the side-wall program draws. "Continuar" closes it.

#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/lienzo.hpp"

class TFormMuro : public ui::Form {
 public:
  TFormMuro();

  ui::Label* Label1;  // "Cimentación Directa"
  ui::Label* Label2;  // "Actualmente solo dibuja Muros sin pilotes"
  ui::Image* Image1;  // the wall and its dimensions
  // Direct foundation: **ESTRIBOS, **GEOMETRIA_MUROS, **ASIGNACION_ARMADURA_TIPO_A_MURO.
  ui::Memo *Memo1, *Memo2, *Memo3;
  // Piles (hidden): the same three blocks.
  ui::Memo *Memo4, *Memo5, *Memo6;
  // The note on the walls program and the drawings.
  ui::Memo* Memo7;
  ui::Button* Button1;  // "Continuar"

  void Button1Click();
};

extern TFormMuro* FormMuro;
