// Fuzz target of the abutment side walls' readers (drawings/side_walls/lectura_muros.hpp): the
// input is the point file and, the same bytes, the walls program's reinforcement proposal file
// (".pra"). The wall count, then the geometry and the reinforcement sub-blocks of the first walls
// and of the last the records hold, each as a request of its own, with the foundation type each
// wall's geometry gives and with piles; then the proposal file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "common/lstcondp.hpp"
#include "common/texto.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/side_walls/datos_muros.hpp"
#include "drawings/side_walls/lectura_muros.hpp"
#include "fuzz/ayuda_fuzz.hpp"

namespace {

// Walls read of one input besides the last the records hold.
constexpr int kMurosLeidosFuzz = 3;

void lee_muro_estribo(int n, MURO& muro, MURO_armadura& armadura) {
  fuzz::como_peticion([&] { lee_geometria_muro(n, muro, "**GEOMETRIA_MUROS"); });
  for (const std::string& cimentacion : {muro.muros[n].cimentacion, std::string("PIL")}) {
    std::string cabecera = "**ASIGNACION_ARMADURA_TIPO_A_MURO";
    fuzz::como_peticion([&] { lee_asignacion_armadura_muro(n, cimentacion, armadura, cabecera); });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  reinicia_menu_planos();
  ArchivoDatos = fuzz::escribe_entrada("obra.dat", datos, n);
  fuzz::escribe_entrada("obra.pra", datos, n);
  BaseObra = fuzz::sistema_entrada("obra");
  CarpetaProyecto = fuzz::sistema_entrada() + "\\";

  int cantidad = 0;
  fuzz::como_peticion([&] { lee_cantidad_muros(cantidad, "**ESTRIBOS"); });
  auto muro = std::make_unique<MURO>();
  auto armadura = std::make_unique<MURO_armadura>();
  const int muros = std::clamp(cantidad, 1, kMurosLeidosFuzz);
  for (int m = 1; m <= muros; ++m) lee_muro_estribo(m, *muro, *armadura);
  lee_muro_estribo(kMaxMurosEstribo, *muro, *armadura);
  std::string cabecera;
  fuzz::como_peticion(
      [&] { lee_armadura_pra(BaseObra, 1, cantidad, cabecera, *armadura); });
  return 0;
}
