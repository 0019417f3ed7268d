#pragma once
// The supports and the load table of the frame pages, as routines over the frame model and the
// pages' datasets (no window code: the handlers of the pages call these and redraw).
//
// The frame lies in the X-Z plane (X horizontal, Z up, metres); Y is out of the plane. Units: kN,
// m, kN·m; angles of the load table in degrees (below).
//
// Supports table (one record a support): "Apoyo" (integer, from 1), "X [m]", "Z [m]", "KX [kN/m]",
// "KZ [kN/m]", "KR [kNm/rad]" (texts). A stiffness cell holds a support-condition text: the fixed
// word TextoApoyoDefecto (1e30), the free word TextoApoyoLibre (0), a number, or "K <number>".
//
// Loads table, fields in this order: "Carga n." (integer, running number from 1), "Fila de Barras"
// (integer, bar row from 1), "x [m]" (real), "Tipo Carga" (text 1), "P/M  o q1/m1 [kN,m]",
// "q2/m2 [kN,m]", "Angulo", "L [m]" (reals), "Global" (text 20; 'G' or 'g' first: global angle).
// Types: 'P' point force, 'M' point moment, 'q' distributed force, 'm' distributed moment.
// A row acts as the loads picture draws it (TEstructura::DibujaCargas), on a bar row drawn either
// way: a positive force along its angle, a global angle counter-clockwise from +X, a local one
// clockwise from the row's direction (from its start point to its end point); a positive moment,
// point or distributed, counter-clockwise. Its number fields carry the ranges below that hold
// whatever the frame (a typed cell outside them is refused by the grid): "Carga n." and "Fila de
// Barras" whole from 1, "x [m]" and "L [m]" from 0 to kMaxLongitudCargaPortico, the values
// AdmiteCargaPortico, "Angulo" AdmiteAnguloCarga.
//
// Messages: interface text 17 + " " + row number (a row the load update refuses), interface text
// 75 (an empty "x [m]"), "Error en la Definición de Apoyos" (a stiffness text that is no number).
// The pages read the typed cells of both tables before they use them (porticos_golt.cpp), so
// these are what a table reaches them with only when no page has checked it.

#include <cstdint>
#include <string>
#include <vector>

#include "frame/estructura.hpp"
#include "ui/campos_numericos.hpp"

namespace ui {
class DataSet;
}

namespace app {

// --- Supports ---

// Distance [m] within which a support record's "X [m]", "Z [m]" name a node.
inline constexpr double ToleranciaApoyo = 0.001;

// What the number of a stiffness cell admits [kN/m, kNm/rad]: 0 (free) up to RigidezFija, from
// which a support is fixed; a pile group's or a stiff foundation's spring (1e9 to 1e12 and more)
// is one of them.
ui::Admite AdmiteNumeroRigidezApoyo();

// Stiffness of one support-condition text, in this order: a non-empty piece of TextoApoyoDefecto
// gives 1e30; a non-empty piece of TextoApoyoLibre gives 0; "K <n>" (or "k <n>": two words) gives
// n; else the whole text as a number. The number must lie in AdmiteNumeroRigidezApoyo: "2500 K"
// or "-5" is none of these. A text that is none of these gives 0 after the message "Error en la
// Definición de Apoyos"; the pages refuse such a cell by name before they get here
// (RigidezApoyoValida, AdmiteRigidezApoyo).
double LeeRigidezApoyo(const std::string& texto);
// Whether LeeRigidezApoyo reads `texto` without its message.
bool RigidezApoyoValida(const std::string& texto);
// What a stiffness cell admits, as its refusal says it ("admite ..."): the two words, "K" and a
// number, or a number, the number as AdmiteNumeroRigidezApoyo describes it (with its bounds).
// `texto` (the text refused) lets the description name the bound a number broke.
std::string AdmiteRigidezApoyo(const std::string& texto = {});

// Node `nudo` (index from 0) gets ux, uz, ry from the three texts and uy, rx, rz fixed (1e30: the
// frame is held out of its plane); every bar end whose Numero is the node's takes its six springs.
void AsignaApoyoNudo(TEstructura& e, const std::string& kx, const std::string& kz,
                     const std::string& kr, std::int32_t nudo);

// Index (from 0) in the node table of the node numbered `numero`; -1 when none.
int indice_nudo(const TEstructura& e, std::int32_t numero);

// Each bar end takes the six springs of the node of the node table with its own Numero (an end
// whose number names no node keeps its springs).
void CopiaApoyosABarras(TEstructura& e);

// The supports table onto the model: each record whose "X [m]", "Z [m]" lie within
// ToleranciaApoyo of a node gives that node its conditions (AsignaApoyoNudo); a record that names
// no node, or a text that is not a number there, is passed over without a message. Then every
// bar end takes the springs of its own node. An empty table changes nothing.
void ActualizaApoyos(TEstructura& e, ui::DataSet& apoyos);

// --- Load update ---

// Bounds of the typed cells of the loads table, in their own units. Forces and moments, point or
// distributed [kN, kN/m, kNm, kNm/m], of either sign (0 included) up to kMaxCargaPortico in
// magnitude; "Angulo" [degrees] from -360 to 360; "L [m]" from 0 to kMaxLongitudCargaPortico (a
// stretch running past its bar row's end is cut there); "x [m]" from 0 to the row's length; "Fila
// de Barras" a whole number from 1 to the model's number of bar rows (AdmiteFilaBarras).
inline constexpr double kMaxCargaPortico = 1e9;
inline constexpr double kMaxLongitudCargaPortico = 1e6;
ui::Admite AdmiteCargaPortico();
ui::Admite AdmiteAnguloCarga();
ui::Admite AdmiteLongitudCarga();
// Whole numbers from 1 to the bar rows of `e` (its Grupos; at least 1, so that the range says
// what a row is even in a model with none).
ui::Admite AdmiteFilaBarras(const TEstructura& e);
// Why no load row can be taken by a model without bar rows (the end of its refusal).
inline constexpr const char* MotivoSinFilasBarras =
    "el pórtico no tiene filas de barras: genere o abra un pórtico antes de cargarlo";

// The type of the current record of the loads table as the load update reads it: the first
// character of "Tipo Carga" ('X' for an empty cell), "Q" taken as "q" and "p" as "P". True for a
// type P, M, q or m.
bool TipoCargaAceptado(ui::DataSet& cargas, char& tipo);

// The rows of the loads table as table loads of the model (`tabla`, one a row, in table order):
// AnguloDibujo the direction a positive force is drawn along (radians from +X), AnguloLocal and
// Qx, Qz that force in the axes of the row's bars (a positive component pushing towards the
// negative local axis), My the moments as typed and drawn (positive counter-clockwise); with the
// defaults written back into the table: an empty "Angulo" 90, an empty "L [m]" 0 (q, m),
// "L [m]" "0.00" (P, M), an empty first value 0 and an empty second value the first, a
// distributed load running past its row's end cut there. False when a row was refused, each
// faulty row with its message: a type other than P, M, q, m (Q counts as q, p as P: message 17
// and the row number); a "Fila de Barras" that is not a bar row of the model (empty, below 1 or
// past the last row: the typed-number refusal naming the cell, "Fila de Barras, fila <n>"; in a
// model without rows, MotivoSinFilasBarras); an empty "x [m]" (error 75, and the rows after it
// are not looked at).
bool PreparaCargasTabla(const TEstructura& e, ui::DataSet& cargas, TCargasP& tabla);

// Removes every bar load and gives each bar of each bar row its share of the table loads of that
// row (bar rows in order, bars of the row in order, loads in table order), each in the bar's axes
// (CargaEnEjesBarra).
void AsignaCargasTabla(TEstructura& e, const TCargasP& tabla);

// A table load of PreparaCargasTabla as `barra`, a bar of its row, takes it: the moments turned
// into the bar's sense about its local y (a point moment with the sign of the table when that
// axis is +Y, a distributed one with the other, both the other way again when it is -Y), so that
// both turn as drawn; the forces as they are.
TCargaP CargaEnEjesBarra(const TCargaP& fila, const TBarra& barra);

// Both: the bars change only when every row was accepted. `tabla` keeps the table loads (the
// picture of the loads draws them).
bool ActualizaCargasTabla(TEstructura& e, ui::DataSet& cargas, TCargasP& tabla);

// --- Rows of the loads table ---

// Appends a load on bar row 1 for the beams (codes 9 to 14 of `tipo_portico`), else 2, "Global"
// "L", and renumbers "Carga n." 1, 2, 3 ... in table order. The new record is left current.
void AnadeFilaCarga(ui::DataSet& cargas, int tipo_portico);

// Deletes the current record (nothing when the table is empty) and renumbers.
void BorraFilaCarga(ui::DataSet& cargas);

// "Carga n." := 1, 2, 3 ... from the first record; the current record stays current.
void RenumeraCargas(ui::DataSet& cargas);

// Length [m] of bar row `fila` (from 1): from its start point to its end point; 0 when the model
// has no such row.
double LongitudFilaBarras(const TEstructura& e, std::int32_t fila);

// The four typed rows: a new row (AnadeFilaCarga), then on it, with L the length of its bar row
// and every number written with the detected decimal separator:
//   'q': x 0.00, value 10.00, angle 90, L (3 decimals)
//   'm': x 0.00, value 10.00, L (3 decimals)
//   'P': x L/2 (3 decimals), value 100.00, angle 90
//   'M': x L/2 (3 decimals), value 100.00
// Any other letter adds nothing.
void AnadeFilaCargaTipo(ui::DataSet& cargas, const TEstructura& e, int tipo_portico, char tipo);

// The type column of the current record on leaving a cell of the grid: an empty type, or one whose
// first character is not M, P, m or q, becomes "q"; then the columns that type does not use are
// emptied (ColumnasSinUso). Returns the type.
char NormalizaTipoCarga(ui::DataSet& cargas);

// Columns (from 0, in field order) that a load type does not use, and the ones the grid shows
// highlighted for it: M: 5 to 8 unused, 1 to 4 used; P: 5 and 7 unused, 1 to 4, 6, 8 used;
// m: 6 and 8 unused, 1 to 5, 7 used; q: none unused, 1 to 8 used.
std::vector<int> ColumnasSinUso(char tipo);
std::vector<int> ColumnasResaltadas(char tipo);

}  // namespace app
