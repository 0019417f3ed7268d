#pragma once
// Step 5 of the twin-girder pre-processor, "Envolventes": how the frame program combines the load
// cases of step 3 into the eight envelopes the post-processor reads. In K = K4P + "/INP/" (K4P as
// in materiales_kalmor4_bj.hpp): one action file per group of load cases (K + name + ".EWK"), one
// envelope file per envelope (K + envelope + ".GBS"); and the listing BaseObra + ".NVL" of the
// envelopes with their alternatives and factors.
//
// The envelopes are defined in the project data file ArchivoCpa: "[COMBINACION <name>]" gives per
// hypothesis the switch and the value letter of every action position (lee_Combi_CPA), and the
// action's factor block the factor of a letter (lee_coeficiente_cpa_bj, group = the envelope's
// first three letters).
//
// ".EWK": "P S" (permanent: self-weight and dead load) or "P W", then "L <case> <factor>" lines
// with the separators "O" (alternatives), "P W" and "A".
// ".GBS": "M 1", "T T"; per action that enters the envelope (a switch "1" in some hypothesis), in
// position order, "E <action>" and its fixed partial-factor line (factor_parcial_envolvente_bj);
// then one line per alternative, "F " and a value and a blank per entered action ("0.0" when the
// action does not take part: switch "0").

#include <string>

class SalidaEstado;

// One action of the combination lines (positions 1 .. 13; 7 and 11 never enter an envelope).
struct AccionEnvolventeBJ {
  int posicion;
  const char* bloque;   // factor block of ArchivoCpa
  const char* archivo;  // action file name ("" none)
  const char* rotulo;   // 20-character label of ".NVL" ("" none)
};
constexpr int kNumAccionesEnvolventeBJ = 13;
// Position p is entry p - 1.
extern const AccionEnvolventeBJ kAccionesEnvolventeBJ[kNumAccionesEnvolventeBJ];

// The eight envelopes in the order written: name and title of ".NVL" (ended by " [" + name + "]").
struct EnvolventeBJ {
  const char* nombre;
  const char* titulo;
};
constexpr int kNumEnvolventesBJ = 8;
extern const EnvolventeBJ kEnvolventesBJ[kNumEnvolventesBJ];

// The partial-factor line of the action file `accion` in envelope `envolvente` ("G 1.35 1.00",
// "Q 1.50 0.60" ...): the first column for "ELU" alone, the second for every other name.
std::string factor_parcial_envolvente_bj(const std::string& accion, const std::string& envolvente);

// Creates K + nombre + ".EWK" with "P S" (permanent) or "P W"; its path.
std::string crea_archivo_accion_bj(const std::string& nombre, bool permanente);
// Creates K + nombre + ".GBS" with "M 1" and "T T"; its path.
std::string crea_archivo_envolvente_bj(const std::string& nombre);

// The step. `barra_paso` shows the step ("Ejecutando preproceso Envolventes", "Preproceso
// acabado") and `barra_accion` the current action (null: the principal status sink). Without a
// support settlement (0) no action file "DescensoApoyos" is written.
void preproceso_envolventes_bj(SalidaEstado* barra_paso = nullptr,
                               SalidaEstado* barra_accion = nullptr);
