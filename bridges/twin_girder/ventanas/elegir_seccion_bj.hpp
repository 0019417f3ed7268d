#pragma once
// The section chooser of the twin-girder results window, "Elige Sección de Estudio", and the M–V
// interaction diagram of the section chosen, drawn on the results window's image from the
// interaction listing BaseObra + ".ITR".
//
// Sections are numbered inside each span from 1 (its start support) to divisions + 1 (its end
// support); section divisions + 1 of span k and section 1 of span k + 1 are the same
// cross-section. The section is picked from the list of critical sections ("Sección crítica":
// abutments, span centres, piers) or typed as a span and a section ("Sección cualquiera"). Both
// numbers are checked against the job's general data; every check that fails shows its message
// (all of them, before the decision) and the chooser stays open. Numbers below 1 are refused as
// not valid: they would read the lines of another section. Typed numbers are read as every typed
// number is (ui/campos_numericos): the whole text, a span from 1 to the spans of the job and a
// section from 1 to divisions + 1, each refused by its caption ("Vano", "Sección") and marked.
//
// The listing holds, after its head (28 lines, 32 when TituloProyecto is set), per bar the two
// sides of its start and its end section, six lines each (situations 1 and 2, an empty line,
// situations 3 and 4, an empty line). The deck's first section is the start of bar 1 (one side);
// section s = (span − 1) · divisions + section (s ≥ 2) has the end of bar s − 1 as its first side
// and, unless it is the deck's last, the start of bar s as its second side.

#include <string>
#include <vector>

#include "bridges/twin_girder/kalmor2_bj.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"

namespace bridges::twin_girder {

inline constexpr const char* kTituloElegirSeccionBJ = "Elige Sección de Estudio";
inline constexpr const char* kVanoNoValidoBJ = "El número de vano especificado no es válido";
inline constexpr const char* kSeccionNoValidaBJ = "La sección especificada no es válida";
inline constexpr const char* kVanoMayorQueVanosBJ =
    "El número de vano especificado es mayor que el número de vanos reales";
// Followed by the span text.
inline constexpr const char* kSeccionFueraDeVanoBJ =
    "La sección especificada no se encuentra en el vano ";

// The critical sections of a deck of `vanos` spans, in list order: "Estribo 1", per span i
// "Centro de vano i" and, but for the last, "Pila i", then "Estribo 2".
std::vector<std::string> secciones_criticas_bj(int vanos);

// The span and section texts of a critical entry: "Estribo 1" span 1 section 1; "Estribo 2" (any
// entry that starts "Estribo" and whose ninth character is not "1") span n section d + 1;
// "Pila i" span i + 1 section 1; "Centro de vano i" span i section d div 2 + 1. Any other text
// gives two empty texts (refused by the checks).
void seccion_critica_bj(const std::string& entrada, int vanos, int divisiones,
                        std::string& texto_vano, std::string& texto_seccion);

// The checks of a choice, each failing one shown with its message, in this order: span not an
// integer (or below 1), section not an integer (or below 1), span > `vanos`, section >
// `divisiones` + 1. True when all hold; then `vano` and `seccion` hold the numbers.
bool comprueba_seccion_elegida_bj(const std::string& texto_vano, const std::string& texto_seccion,
                                  int vanos, int divisiones, int& vano, int& seccion);

// The eight interaction records of section `seccion` of span `vano` read from BaseObra + ".ITR"
// (lee_linea_itr): 1 to 4 the first side, 5 to 8 the second side or, for the deck's first and
// last sections, copies of record 1. When the design moments of two consecutive records differ in
// sign, record 2 takes the four resistances of the first record (2 to 8) whose moment's sign
// differs from record 1's. When records 1 and 2 still do not carry one hogging and one sagging
// resistance (every situation bends the section the same way), record 2 takes the other sign's
// Mrd and Mfrd of the section's first side from the bending listing BaseObra + ".FLX", so that
// the diagram's (−) lines are the hogging resistances the listing gives the section; without
// that listing the records stay as read. (The first design then listed the sagging resistances
// as (−) too.) A missing listing or a bad number halts (the traced open's message,
// "Error al leer de archivo " + BaseObra + ".ITR"); so does a section outside the deck
// (kVanoNoValidoBJ or kSeccionNoValidaBJ), before anything is read.
void lee_interaccion_seccion_bj(int vano, int seccion, RegistroInteraccionBJ& registro);

class TElegirSec : public ui::Form {
 public:
  TElegirSec();

  ui::RadioGroup* RadioGroup1;  // "Tipo de sección": "Sección crítica", "Sección cualquiera"
  ui::ComboBox* ComboBox1;      // the critical sections
  ui::Label* Label1;            // "Vano"
  ui::Edit* Edit1;              // span number
  ui::Label* Label2;            // "Sección"
  ui::Edit* Edit2;              // section number
  ui::Button* Continuar;        // "Continuar"

  void FormShow();
  void RadioGroup1Click();
  // Enter moves the focus on (Edit1 → Edit2 → Continuar); the edits keep only digits and
  // backspace, the combo drops every key (its entry is chosen with the mouse or the arrows).
  void Edit1KeyPress(int& tecla);
  void Edit2KeyPress(int& tecla);
  void ComboBox1KeyPress(int& tecla);
  // Checks the choice (typed numbers first, by their captions); a valid one closes the chooser
  // and draws its diagram.
  void ContinuarClick();
};

// The chooser's one instance (created with the program's windows; nullptr until then).
extern TElegirSec* ElegirSec;

// Refills the list from the job's general data, empties both edits and shows the chooser
// modally.
void muestra_elegir_seccion_bj();

// Empties the results window's labels, status text and memo, reads the section's records and
// draws its interaction diagram on the results window's image (dibuja_diagrama_interaccion_mv_bj)
// with the span and section texts.
void muestra_interaccion_seccion_bj(int vano, int seccion, const std::string& texto_vano,
                                    const std::string& texto_seccion);

}  // namespace bridges::twin_girder
