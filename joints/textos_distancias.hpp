#pragma once
// The texts of the distance checks of a bolted joint: the verdicts, the "not applicable" and
// "greater than" marks, and the number forms of their tables (general, or fixed with 2 decimals,
// both with the system's decimal separator).

#include <string>

namespace joints {

inline constexpr const char* kTextoValido = "VÁLIDO";
inline constexpr const char* kTextoValidoEntreParentesis = "(VÁLIDO)";
inline constexpr const char* kTextoNoValido = "NO VÁLIDO";
inline constexpr const char* kTextoNoAplica = "  --";   // a value of 0: not given
inline constexpr const char* kTextoMayor = "  >";       // the sign column ("  >")

// A distance against its full-bearing limit and its minimum: 0 gives "  --"; not below the
// full-bearing limit "VÁLIDO"; below it but not below the minimum "(VÁLIDO)"; else "NO VÁLIDO".
std::string veredicto_distancia(double valor, double pleno, double minimo);
// A value against a single lower limit: 0 gives "  --"; not below the limit "VÁLIDO"; else
// "NO VÁLIDO".
std::string veredicto_limite(double valor, double limite);

// The shortest general text of a number with the system's separator.
std::string texto_numero(double x);
// Fixed-point text with 2 decimals, halves away from zero, with the system's separator.
std::string texto_fijo2(double x);
// "  --" for 0, else texto_numero (general) or texto_fijo2 (fijo).
std::string texto_o_no_aplica(double x, bool fijo);

}  // namespace joints
