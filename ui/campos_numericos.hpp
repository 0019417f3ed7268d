#pragma once
// Numbers a user types into a window: the one way every window reads them (edits, grid cells,
// value lists, the text of a combo box).
//
// A typed field is a number only when its whole text is one: blanks around it are allowed, then an
// optional sign, digits with an optional decimal point and an optional exponent ("2.5", "-3",
// "1e-3", ".5"). The decimal separator is the point, as in every file of the suite; a comma is
// taken for it only where the system's separator is the comma (separador_decimal_sistema, the
// same rule in every window). Anything else is refused: "8 0", "7 .5", "abc", "2,5" where the
// separator is the point, "inf", "nan", an empty field.
//
// The value must also be finite and lie in the field's range (`Admite`). Every range is bounded:
// a field with no upper bound of its own stops at kLimiteCampo, so 1e300 never reaches a
// computation, and a whole number stays within the 32-bit integers. Ranges say what the quantity
// allows in its own units: sizes, spans, thicknesses, covers and strengths > 0 (or >= 0 where
// nothing is a valid value), factors > 0, counts whole, positions within what the window shows; a
// signed quantity (an axial force, a load's direction) takes Admite::cualquiera().
//
// A number below the smallest a double holds at full precision ("1e-400", about 2.2e-308) reads
// as 0: where 0 is admitted that is the value any computation would see; where it is not (a
// thickness > 0) the text is refused saying so, since the value typed cannot be held. Taking
// the smallest double instead would hand a computation a size that overflows the first division.
//
// A refusal names the field by its caption and says what it admits: the bounds of the field's own,
// and a hidden bound (kLimiteCampo, the 32-bit range) whenever the value broke it:
//   El campo "Canto útil [m]" no admite "-1.10": admite un número mayor que 0.
//   El campo "Canto útil [m]" está vacío: admite un número mayor que 0.
//   El campo "fck [MPa]" no admite "2,5": admite un número mayor que 0 (el separador decimal es
//   el punto).
//   El campo "K [kN/m]" no admite "1e300": admite un número entre 0 y 1E30.
//   El campo "Barras" no admite "-3000000000": admite un número entero mayor o igual que
//   -2147483648.
//   El campo "t [mm]" no admite "1e-400": admite un número mayor que 0 (un número menor que
//   2.2E-308 en valor absoluto se lee como 0).
// A control byte in the text (a NUL pasted into an edit) is shown as "\x00" (texto_visible).
// The readers of controls mark the field (colour kColorCampoRechazado and the focus; a grid marks
// the cell, a value list the value of the refused row) and throw CampoRechazado, which ends the
// request after its message (ui::despacha shows it as a plain message). A handler that reads every
// field before it computes or writes anything therefore starts nothing, and changes no file, when
// one field is wrong. A field read well loses its mark, and so does a field the user types into
// (Edit::escribe, ComboBox::escribe and elige, StringGrid::edita, ValueListEditor::edita, a data
// grid's cell): a corrected field is no longer shown as wrong on any screen.

#include <limits>
#include <string>
#include <string_view>

#include "common/errores.hpp"
#include "ui/color.hpp"

namespace ui {

class Control;
class Edit;
class StringGrid;
class ValueListEditor;

// Upper bound of a field that gives none (and lower bound of a signed one): far beyond any
// quantity of a bridge or a building in any unit the suite uses (springs to 1e15 kN/m or kNm/rad,
// moduli of 2.1e8 kN/m², a box girder's inertia of 5e13 mm⁴), and the frame's stiffness of a
// fixed support, so a rigid spring may be typed as the frame writes it; far enough below the
// largest double that a product of ten such values stays finite.
inline constexpr double kLimiteCampo = 1e30;

// Background of a refused field (pale red; the platform's BGR order).
inline constexpr TColor kColorCampoRechazado = 0xC8C8FF;

// What a field admits: a closed or open interval, and whether only whole numbers.
struct Admite {
  double minimo = -kLimiteCampo;
  double maximo = kLimiteCampo;
  bool excluye_minimo = false;
  bool excluye_maximo = false;
  bool entero = false;

  // Any finite number of magnitude up to `limite` (a signed quantity).
  static Admite cualquiera(double limite = kLimiteCampo);
  // > 0 (sizes, spans, thicknesses, strengths, factors).
  static Admite positivo(double maximo = kLimiteCampo);
  // >= 0 (a quantity that may be absent).
  static Admite no_negativo(double maximo = kLimiteCampo);
  // > minimo.
  static Admite mayor_que(double minimo, double maximo = kLimiteCampo);
  // < maximo (an axial force in compression, the suite's negative sign: menor_que(0)).
  static Admite menor_que(double maximo, double minimo = -kLimiteCampo);
  // >= minimo.
  static Admite desde(double minimo, double maximo = kLimiteCampo);
  // minimo <= x <= maximo.
  static Admite entre(double minimo, double maximo);
  // Whole numbers from minimo to maximo.
  static Admite entero_entre(int minimo, int maximo);
  // Whole numbers >= minimo (up to the 32-bit integers' range).
  static Admite entero_desde(int minimo);

  bool contiene(double x) const;
  // What the field admits, as the refusal says it: "un número mayor que 0", "un número entre 0 y
  // 90", "un número entero de 1 a 50", "un número". `valor` (a number that was refused) adds a
  // hidden bound it broke (kLimiteCampo, the 32-bit range of a whole number).
  std::string descripcion(double valor = 0.0) const;
  bool operator==(const Admite&) const = default;
};

// How a typed text reads.
enum class LecturaCampo { Valida, Vacia, NoNumero, FueraDeRango };

// Reads `texto` by the rule above. `valor` is set only when the text is a number (Valida or
// FueraDeRango).
LecturaCampo interpreta_campo(std::string_view texto, const Admite& admite, double& valor);

// The refusal of a reading that was not Valida (see the examples above). `campo` is the field's
// caption.
std::string mensaje_campo(std::string_view campo, std::string_view texto, LecturaCampo lectura,
                          const Admite& admite);

// A typed field that was refused: its message is the refusal; shown by ui::despacha.
class CampoRechazado : public ErrorPeticion {
 public:
  CampoRechazado(const std::string& campo, const std::string& mensaje)
      : ErrorPeticion(mensaje), campo_(campo) {}
  const std::string& campo() const { return campo_; }

 private:
  std::string campo_;
};

// The readers. Each returns the value or marks the field and throws CampoRechazado.
double lee_campo(Edit& edit, std::string_view campo, const Admite& admite);
int lee_campo_entero(Edit& edit, std::string_view campo, const Admite& admite);
// Cell (col, fila) of a grid: the cell is marked and selected.
double lee_celda(StringGrid& rejilla, int col, int fila, std::string_view campo,
                 const Admite& admite);
int lee_celda_entera(StringGrid& rejilla, int col, int fila, std::string_view campo,
                     const Admite& admite);
// A text with no control of its own (a value-list row, a combo box's text, a dialog's answer);
// `marca` (optional) is the control marked on refusal.
double lee_texto_campo(std::string_view texto, std::string_view campo, const Admite& admite,
                       Control* marca = nullptr);
int lee_texto_campo_entero(std::string_view texto, std::string_view campo, const Admite& admite,
                           Control* marca = nullptr);

// Row `fila` (from 1) of a value list, named by its key as the user reads it ("Canto del Pilar h
// [m] :=" is "Canto del Pilar h [m]"). A refused row has its value marked and becomes the list's
// selected row; the list's other rows keep their look.
std::string nombre_fila_lista(const ValueListEditor& lista, int fila);
double lee_fila_lista(ValueListEditor& lista, int fila, const Admite& admite);
int lee_fila_lista_entera(ValueListEditor& lista, int fila, const Admite& admite);
// Marks the value of row `fila` and selects the row, gives the list the focus, then throws
// CampoRechazado with `mensaje`. (rechaza_campo on a value list does the same for the row whose
// name is `campo`, and marks the whole list only when no row bears it.)
[[noreturn]] void rechaza_fila_lista(ValueListEditor& lista, int fila, std::string_view campo,
                                     const std::string& mensaje);

// A grid cell as a refusal names it: the title of its column and its data row counted from 1
// ("Nk [kN], fila 2").
std::string nombre_celda(std::string_view titulo, int fila);

// Fields that are not one number (a group "2-3", a bar text "5Ø12", two fields that together break
// a rule): the refusal in the same words, `admite` saying in words what the field takes:
//   El campo "<campo>" no admite "<texto>": <admite>.   (or "está vacío: <admite>.")
std::string mensaje_rechazo(std::string_view campo, std::string_view texto, std::string_view admite);
// Marks the control (and gives it the focus) or the cell (and selects it), then throws
// CampoRechazado with `mensaje`. On a value list whose row is named `campo`, only that row's value
// is marked (rechaza_fila_lista).
[[noreturn]] void rechaza_campo(Control& control, std::string_view campo, const std::string& mensaje);
[[noreturn]] void rechaza_celda(StringGrid& rejilla, int col, int fila, std::string_view campo,
                                const std::string& mensaje);

// The mark of a refused field, set and cleared by the readers; for a control they cannot see. A data
// grid's marked cell (ui/dbgrid.hpp, ui/campos_tabla.hpp) and a value list's marked rows count as
// their mark, and go with it.
void marca_campo(Control& control);
void desmarca_campo(Control& control);
bool campo_marcado(const Control& control);

// A caption as a refusal names its field: blanks and a trailing ":" or "=" trimmed
// ("Canto útil [m]:" -> "Canto útil [m]").
std::string nombre_campo(std::string_view caption);

}  // namespace ui
