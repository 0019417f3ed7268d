#pragma once
// The dimensions and the titles of the catalogue-bearing detail of the bearings sheet
// (detalle_teflon_estribo.hpp), from the points that detail left in `puntos`: section A-A
// (352-398), section B-B (452-492) and the plan (513-533). Drawing units are metres; the detail is
// drawn at five times its size, so the catalogue values (millimetres) stand for lengths v·5/1000.
//
// What they read of the sheet record: the entity file, `atributos`, `puntos`, `k` and the bearing
// record `apoyos[k]` (tipo_definitivo and the catalogue texts ws, dt, t6, tl, tr, tb, tp, ta, th,
// di, d0, da, ls, bp, L1, L2, written after their labels as they are stored). Text heights are
// the run's altura_texto_cotas, _corte, _notas and _titulo.

#include <string>
#include <vector>

#include "drawings/abutments/pasos_estribo.hpp"

// One dimension of the detail: its primitive ('T' acota_horizontal_sup_texto, 'L'
// acota_vertical_izq_texto, 'B' acota_horizontal_inf_texto), text, length, anchor and row.
struct cota_detalle_teflon {
  char clase;
  std::string texto;
  double L, x, y;
  int fila;
};

// The dimensions of the detail, in the order they are written: 33, less the three of the block of
// width dt ("Dt:=" twice, "t6:=") for a fixed bearing (type "3"). The two "Th:=" measure the
// bearing's height, from its bottom to its top in each section (|Y396 − Y369|, |Y496 − Y469|).
// Di, D0, Da and Bp that are not numbers throw DatoHojaNoValido.
std::vector<cota_detalle_teflon> cotas_detalle_neopreno_teflon(const datos_hoja_estribo& hoja);

// Sets layer "COTAS" and the text height altura_texto_cotas and writes the dimensions above
// (nothing when the list cannot be made: DatoHojaNoValido is thrown before the first entity). The
// dimension settings are the primitives' (a setting that is not a number throws ErrorConversion).
void acota_detalle_neopreno_teflon(datos_hoja_estribo& hoja);

// On the caller's layer (NOTAS): "SECCION A-A", the level mark of the bearing with
// "NEOPRENO TEFLON", "SECCION B-B", "PLANTA", the axes "A" and "B" of the plan (layer EJES, then
// back to NOTAS), the title by type ("DETALLE NEOPRENO-TEFLON FIJO" for "3", "... GUIADO" for "4",
// "... LIBRE" for any other, drawn as the free bearing), "ESCALA 1:50" and the units note.
void dibuja_notas_detalle_neopreno_teflon(datos_hoja_estribo& hoja);
