// Fuzz target of the envelope definitions of the non-linear frame model and of its hypothesis
// force files: the input is both the job's model file "M.XMAT" (its "[ENVOLVENTES]" block) and
// the result file of hypothesis 1, "M.Hip1.ESF". A block read must hold as many envelopes as its
// count, each with its member list within the model's bar table and one term per class count; a
// read that ends early leaves no negative count. Then one force of the first members is read with
// every selector and column.

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/envolventes_nl.hpp"
#include "common/registros_puente.hpp"
#include "common/texto.hpp"
#include "fuzz/ayuda_fuzz.hpp"

namespace {

void comprueba(const TEnvolvente& e) {
  if (e.num_barras != e.barras.longitud() || e.num_barras > kMaxBarrasEnvolventeNL)
    fuzz::falla("barras de la envolvente: " + entero_a_texto(e.num_barras));
  if (e.num_p != e.terminos_p.longitud() || e.num_c != e.terminos_c.longitud() ||
      e.num_i != e.terminos_i.longitud())
    fuzz::falla("términos de la envolvente distintos de sus cuentas");
  for (const auto* terminos : {&e.terminos_p, &e.terminos_c, &e.terminos_i})
    for (const THips& t : *terminos)
      if (t.num_hipotesis != t.hipotesis.longitud() ||
          t.factores_1.longitud() != t.hipotesis.longitud() ||
          t.factores_2.longitud() != t.hipotesis.longitud())
        fuzz::falla("hipótesis de un término distintas de sus factores");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  fuzz::escribe_entrada("M.XMAT", datos, n);
  fuzz::escribe_entrada("M.Hip1.ESF", datos, n);
  BaseModeloNL = fuzz::sistema_entrada("M");

  int num = 0;
  TEnvolventes envolventes;
  bool leidas = false;
  fuzz::como_peticion([&] {
    lee_envolventes_xmat(num, envolventes);
    leidas = true;
  });
  // A read that ends early may leave the count above the envelopes read, never below zero.
  if (num < 0 || (leidas && num != envolventes.longitud()))
    fuzz::falla("número de envolventes: " + entero_a_texto(num));
  if (leidas)
    for (const TEnvolvente& e : envolventes) comprueba(e);

  for (int barra = 1; barra <= 2; ++barra)
    for (int selector = 1; selector <= 3; ++selector)
      for (int columna = 1; columna <= 6; ++columna)
        fuzz::como_peticion([&] {
          double valor = 0;
          bool fallo = false;
          lee_esfuerzos_hipotesis(1, barra, selector, columna, valor, fallo);
        });
  return 0;
}
