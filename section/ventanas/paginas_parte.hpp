#pragma once
// The section-part pages of the section-analysis window: one page per part (up to 25), each with
// a picture of the part alone, its kind, its values, its point, bar or trapezoid table and its
// material.

#include <array>

#include "section/seccion.hpp"
#include "ui/controles.hpp"
#include "ui/lienzo.hpp"

constexpr int kPaginasParte = 25;

// The controls of one part page.
struct PaginaParte {
  ui::TabSheet* hoja = nullptr;
  ui::ComboBox* combo_tipo = nullptr;
  ui::Image* imagen = nullptr;
  ui::ValueListEditor* lista_valores = nullptr;
  ui::StringGrid* rejilla = nullptr;
  ui::ComboBox* combo_material = nullptr;
};

// What the window lends for showing the parts: its part page control, its section value list and
// pages 1..25 (index 0 of `paginas` is page 1). Every pointer must be set.
struct VentanaPartes {
  ui::PageControl* control_paginas = nullptr;
  ui::ValueListEditor* lista_seccion = nullptr;
  std::array<PaginaParte, kPaginasParte> paginas{};
};

// Selects page 1, shows pages 1..min(num_partes, 25) captioned "Parte Nº<i>" and hides the
// others, writes num_partes into row 1 of the section value list and fills every page.
void MuestraPartes(TSeccion& seccion, VentanaPartes& ventana);

// Fills one part page with part n (a page past num_partes only has its value list emptied). The
// section is drawn through DibujaSeccion, which leaves it as it was.
void MuestraDatosParte(TSeccion& seccion, int n, ui::ComboBox& combo_tipo,
                       ui::Image& imagen, ui::ValueListEditor& lista_valores,
                       ui::StringGrid& rejilla, ui::ComboBox& combo_material);
