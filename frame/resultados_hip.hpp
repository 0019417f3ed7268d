#pragma once
// Results of the load hypotheses of a frame and their combination into envelopes of bar-end
// forces; the envelope records of a results dataset; the classification of a bar by the name of
// its section; the partial and combination factors of one load family read from a keyword block.
//
// Conventions:
// - Forces in kN, moments in kN·m, coordinates in m; forces on each bar's local axes.
// - A bar's twelve end forces: its start end N, Vy, Vz, Mx, My, Mz in 0 to 5, then its end end in
//   the same order in 6 to 11. A force component k is numbered from 1 (1 N, 2 Vy, 3 Vz, 4 Mx,
//   5 My, 6 Mz): column k - 1 at the start end, k + 5 at the end end.
// - Bars are indexed from 0: Esfuerzos[i] and row i of an envelope belong to bar number i + 1.
// - Envelope matrices: one row a bar, twelve columns. Row i holds, at each end, the six forces of
//   the combination that gives the extreme of component k there (the other five are the forces
//   concomitant with it). The running extremes start at -1e10 (maximum) and +1e10 (minimum); a
//   bar end that no group reached keeps them.
// - Envelope definition table (the caller's dataset; field names matched without regard to
//   case): "Alt." group number (integer), "IdNum" hypothesis number (integer), "Hipotesis"
//   (text), "PsixGf" favourable factor and "PsixGd" unfavourable factor (texts holding reals),
//   "Tipo Carga" (its first letter is the load character: P permanent, R reversible, C with
//   sub-cases, E exclusive; either case; any other letter contributes nothing).
// - Rows inside a group add up; groups are alternative combinations, and the envelopes hold the
//   extreme over the groups.
//
// Reads versus changes: CalculaEnvolvente reads the results, filters the definition table (the
// filter is switched off at the end, also when a failure ends the request) and writes only its two
// output matrices; EscribeEnvolvente reads the structure and the envelopes and refills the results
// dataset.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "common/matriz.hpp"
#include "common/tabla.hpp"

class TEstructura;
namespace ui {
class DataSet;
}

// Starting value of the running maximum (negated) and minimum of an envelope.
inline constexpr double ExtremoInicialEnvolvente = 1e10;

// Hypothesis numbers admitted to an envelope: 0 to 255 (a number outside that range never is).
using THipotesisAdmitidas = std::bitset<256>;

// The results of one load hypothesis (or of one of its sub-cases).
class TResultadosHip {
 public:
  std::string Nombre;             // as chosen by the caller
  std::int32_t NumHipotesis = 0;  // matched against "IdNum" of the envelope definition
  std::int32_t Orden = 0;         // position in the caller's list, from 1
  std::int32_t Caso = 0;          // sub-case number, from 1
  TEnteros Casos;                 // sub-case numbers seen
  std::int32_t NumBarras = 0;     // bars of the model when the result was taken
  char Tipo = ' ';                // load character given by the caller
  Arreglo<TMatriz> Esfuerzos;     // one 12 x 1 matrix a bar: its twelve end forces

  // With NumBarras set: NumBarras matrices of 12 x 1 filled with 0 in Esfuerzos (none when
  // NumBarras is not positive).
  void Create();
};

// The results of all the hypotheses.
class TResultadosHips {
 public:
  Arreglo<TResultadosHip> Resultados;

  // Envelopes of component `componente` (1 to 6) at both ends of every bar, over the
  // `num_grupos` groups of the definition table ("Alt." = 1 to num_grupos), counting only the
  // rows whose "IdNum" is admitted. Sub-cases 1 to `num_casos` for rows of character C (sub-case
  // 1 alone when num_casos < 1). The envelopes have as many rows as the first result has bars;
  // with no results they come back with no rows. A component outside 1 to 6, or a result whose
  // number of end-force matrices differs from the first result's NumBarras, ends the request
  // (ErrorRango) before anything is written.
  void CalculaEnvolvente(int componente, ui::DataSet& definicion, int num_grupos, TMatriz& maxima,
                         TMatriz& minima, int num_casos,
                         const THipotesisAdmitidas& admitidas) const;

  // Switches the dataset's filter off, deletes its records and appends four records a bar, in bar
  // order: start end maximum ("I", "Max"), start end minimum ("I", "Min"), end end maximum ("F",
  // "Max"), end end minimum ("F", "Min"). Fields written: "Barra" (number from 1), "Seccion",
  // "Valor", "N_kN", "Vy_kN", "Vz_kN", "Mx_kNm", "My_kNm", "Mz_kNm" (fixed point, 3 decimals),
  // "Nombre_Sec" (the bar's first section), "X_m", "Y_m", "Z_m" (the end's node, 3 decimals),
  // "TipoBarra", "Vano", "NumViga" (clasifica_barra_por_seccion, each bar classified afresh),
  // "Grupo". Envelopes without rows give an empty dataset. A dataset lacking one of the fields, or
  // envelopes whose size does not match the structure's bars, end the request before the dataset
  // is touched.
  void EscribeEnvolvente(const TEstructura& estructura, const TMatriz& maxima,
                         const TMatriz& minima, ui::DataSet& resultados) const;
};

// The fields that EscribeEnvolvente writes, in the order above.
inline constexpr std::array<const char*, 17> CamposResultadosEnvolvente = {
    "Barra",      "Seccion", "Valor", "N_kN", "Vy_kN",     "Vz_kN", "Mx_kNm",  "My_kNm", "Mz_kNm",
    "Nombre_Sec", "X_m",     "Y_m",   "Z_m",  "TipoBarra", "Vano",  "NumViga", "Grupo"};

// Classifies a bar from its first section's name and its own name (texts searched for anywhere,
// letter case as written): a section named with "Rect" is a slab ("Losa", beam "-"); with "Viga" a
// beam ("Viga") whose number is the one or two digits after "Viga" in the name cut at its first
// "."; with "RIG" a rigid link ("Rig", beam "-"); otherwise `tipo_barra` and `num_viga` keep their
// values. `vano` is the last "-" part of the bar's name (its "|" group parts left aside) read as an
// integer (1 when it is not one).
void clasifica_barra_por_seccion(const std::string& seccion, const std::string& barra,
                                 std::string& tipo_barra, std::string& vano, std::string& num_viga);

// Partial and combination factors of one load family, in this order: GammaFavELU, GammaDesfELU,
// Psi0, Psi1, Psi2, FactAdd, GammaFavELS, GammaDesfELS, GammaFavACC, GammaDesfACC.
using TCoeficientesCarga = std::array<double, 10>;
// Defaults of the factors missing from a block or not written as numbers.
inline constexpr TCoeficientesCarga CoeficientesCargaDefecto = {1.0, 1.35, 0.6, 0.5, 0.2,
                                                                0.2, 1.0,  1.0, 1.0, 1.0};

// Reads the load family of the block that begins with `cabecera` in the data file: the line after
// the header is the family's name; inside the block (up to the next line beginning with "**" or the
// end of the file) the line after the first "*ELU" line holds six factors, the line after "*ELS"
// two and the line after "*ACC" two. A factor that is missing or not a number takes its default.
// The header search is traced in "RUd.LOG" (current folder, with GOLT_DEPURACION=1); a missing
// header, or a file that cannot be opened, halts after its message.
void lee_coeficientes_log(const std::string& archivo, const std::string& cabecera,
                          std::string& nombre, TCoeficientesCarga& coeficientes);
