/*
 * Turns distances and numbers into display texts; an exact 0 counts as not given, so it is tested
 * before the limits and never reads as a failed check.
 */
#include "joints/textos_distancias.hpp"

#include "common/numeros.hpp"

namespace joints {

std::string veredicto_distancia(double valor, double pleno, double minimo) {
  if (valor == 0) return kTextoNoAplica;
  if (valor >= pleno) return kTextoValido;
  // With pleno 66 and minimo 27, a valor of 40 ends here.
  if (valor >= minimo) return kTextoValidoEntreParentesis;
  return kTextoNoValido;
}

std::string veredicto_limite(double valor, double limite) {
  if (valor == 0) return kTextoNoAplica;
  return valor >= limite ? kTextoValido : kTextoNoValido;
}

std::string texto_numero(double x) { return formatea_general_sistema(x); }

std::string texto_fijo2(double x) {
  std::string t = formatea_fijo(x, 2);
  const char s = separador_decimal_sistema();
  // Swapped after formatting: 12.5 becomes "12,50" under a comma separator.
  for (char& c : t)
    if (c == '.') c = s;
  return t;
}

std::string texto_o_no_aplica(double x, bool fijo) {
  if (x == 0) return kTextoNoAplica;
  return fijo ? texto_fijo2(x) : texto_numero(x);
}

}  // namespace joints
