// Fuzz target of the non-linear model file readers (frame/nolineal/lectura_xmat.hpp): the input is
// the job's model file "modelo.xmat" in the entry folder, with the job globals pointed at it and
// the sections and laws of the fuzz project. The readers run as the phased analysis calls them:
// title and structure, phases and tolerances, then for each of the first phases its structure,
// linear elements, bar loads and node loads, and the imposed displacements put into the supports.
// Every load a bar's entry names must be an entry of the load-type table.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "common/envolventes_nl.hpp"
#include "common/lstcondp.hpp"
#include "common/texto.hpp"
#include "frame/nolineal/lectura_xmat.hpp"
#include "fuzz/ayuda_fuzz.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

// Phases read of one input: enough to skip earlier tables, few enough for the fuzzer's pace.
constexpr int kMaxFasesLeidas = 4;

void comprueba_cargas_de_barras() {
  for (int i = 1; i <= NumBarrasCargadas; ++i) {
    const carga_barra& cb = std::as_const(CargasBarra)[i];
    for (int j = 1; j <= cb.num_cargas; ++j) {
      const int k = cb.cargas[j];
      if (k < 1 || k > NumCargasTipo)
        fuzz::falla("la barra cargada " + entero_a_texto(i) + " nombra la carga " +
                    entero_a_texto(k) + " de " + entero_a_texto(NumCargasTipo));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  reinicia_modelo_vasmo();
  ArchivoModeloNL = fuzz::escribe_entrada("modelo.xmat", datos, n);
  CarpetaModeloNL = fuzz::sistema_entrada() + "\\";
  BaseModeloNL = fuzz::sistema_entrada("modelo");
  TituloObra = BaseModeloNL;
  const std::string secciones = fuzz::sistema_proyecto("SECCIONES");
  const std::string materiales = fuzz::sistema_proyecto("MATERIALES");

  bool leida = false;
  fuzz::como_peticion([&] {
    lee_titulo_xmat(BaseModeloNL);
    lee_estructura_xmat(BaseModeloNL, secciones, materiales, true, 1);
    leida = true;
  });
  if (!leida) return 0;

  int num_fases = 1;
  bool esf_tot = false;
  tolerancias_xmat tol;
  fuzz::como_peticion([&] {
    lee_fases_carga_xmat(ArchivoModeloNL, num_fases, esf_tot);
    lee_tolerancias_xmat(ArchivoModeloNL, tol);
  });

  for (int fase = 1; fase <= std::min(num_fases, kMaxFasesLeidas); ++fase) {
    fuzz::como_peticion([&] {
      lee_estructura_xmat(BaseModeloNL, secciones, materiales, fase == 1 || !tol.no_lineal, fase);
      lee_elementos_lineales_xmat(ArchivoModeloNL);
      NumCargasNudo = 0;
      NumBarrasCargadas = 0;
      lee_cargas_barras_xmat(ArchivoModeloNL, fase);
      lee_cargas_nudos_xmat(ArchivoModeloNL, fase);
      aplica_desplazamientos_impuestos();
    });
    comprueba_cargas_de_barras();
  }
  return 0;
}
