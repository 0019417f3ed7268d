// Fuzz target of the pier readers of the bridge project data file (".CPA"): the input is the data
// file "P.CPA" of a project in the entry folder, with the octagonal shaft of the tests' fixtures
// as the project's section "PilaOctogonal"; the program folder is the repository's data/ (its
// template laws are copied into the project). The pier types are read twice, as plain shafts and
// with the cap-beam catalogue and pier caps, then the pier definitions for two spans and for the
// largest bridge. A read that completes must leave its counts within their tables (one that ends
// early halts on the count it read, which the caller never uses). The type section a cap-beam
// position or a pier level names is taken as read: its users check it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "common/lstcondp.hpp"
#include "common/registros_puente.hpp"
#include "common/texto.hpp"
#include "fuzz/ayuda_fuzz.hpp"
#include "section/pilas_secciones_tipo.hpp"
#include "ui/servicios.hpp"

namespace {

const std::string& seccion_octogonal() {
  static const std::string bytes = [] {
    std::ifstream f(fuzz::raiz_fuentes() / "common" / "tests" / "data" / "cpa" /
                        "pilas_octogonal.sec",
                    std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }();
  return bytes;
}

void dentro(bool cumple, const std::string& que, int valor) {
  if (!cumple) fuzz::falla(que + " fuera de su tabla: " + entero_a_texto(valor));
}

void comprueba_tipos(int n, const TSeccionesPila& secciones) {
  dentro(n >= 0 && n <= kMaxSeccionesPila, "tipos de pila", n);
  for (int k = 1; k <= n; ++k) {
    const seccion_pila& s = secciones[k];
    dentro(s.num_puntos_exterior >= 0 && s.num_puntos_exterior <= kMaxPuntosSeccionPila,
           "puntos del contorno exterior", s.num_puntos_exterior);
    dentro(s.num_puntos_interior >= 0 && s.num_puntos_interior <= kMaxPuntosSeccionPila,
           "puntos del contorno interior", s.num_puntos_interior);
  }
}

void comprueba_cargaderos(int n, const TCargaderos& cargaderos) {
  dentro(n >= 0 && n <= kMaxCargaderos, "cargaderos", n);
  for (int k = 1; k <= n; ++k) {
    const TCargaderoViga& c = cargaderos[k];
    dentro(c.num_secciones >= 0 && c.num_secciones <= kMaxSeccionesCargadero,
           "secciones del cargadero", c.num_secciones);
    dentro(c.num_posiciones >= 0 && c.num_posiciones <= kMaxPosicionesCargadero,
           "posiciones del cargadero", c.num_posiciones);
  }
}

void comprueba_definiciones(int vanos, const TDefinicionesPilas& pilas) {
  for (int i = 1; i <= vanos + 1; ++i)
    dentro(pilas[i].num_secciones >= 0 && pilas[i].num_secciones <= kMaxSeccionesDefinicionPila,
           "secciones de una pila", pilas[i].num_secciones);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  ui::servicios_registrados().pedidos.clear();
  const std::string ruta = fuzz::escribe_entrada("P.CPA", datos, n);
  std::filesystem::create_directories(fuzz::carpeta_entrada() / "Secciones");
  const std::string& octogonal = seccion_octogonal();
  fuzz::escribe_entrada("Secciones/PilaOctogonal.sec",
                        reinterpret_cast<const std::uint8_t*>(octogonal.data()), octogonal.size());
  ArchivoDatos = ruta;
  CarpetaProyecto = fuzz::sistema_entrada() + "\\";
  BaseObra = fuzz::sistema_entrada("obra");
  NombreObra = "obra";
  CarpetaPrograma = fuzz::sistema_programa();

  // The tables are large (a hundred types of a hundred points each): one of each, on the heap.
  auto tipos = std::make_unique<TSeccionesPila>();
  auto cargaderos = std::make_unique<TCargaderos>();
  auto pilas = std::make_unique<TDefinicionesPilas>();
  for (const int con_cargaderos : {0, 1}) {
    LeeCargaderos = con_cargaderos;
    ModoPilas = con_cargaderos;
    int num_tipos = 0;
    bool leidos = false;
    fuzz::como_peticion([&] {
      lee_pilas_secciones_tipo(ruta, num_tipos, *tipos);
      leidos = true;
    });
    if (leidos) comprueba_tipos(num_tipos, *tipos);
  }
  int num_cargaderos = 0;
  bool leidos = false;
  fuzz::como_peticion([&] {
    lee_cargaderos_tipo(num_cargaderos, *cargaderos);
    leidos = true;
  });
  if (leidos) comprueba_cargaderos(num_cargaderos, *cargaderos);
  for (const int vanos : {2, kMaxApoyosPilas - 1}) {
    bool leidas = false;
    fuzz::como_peticion([&] {
      lee_definicion_pilas(ruta, *pilas, vanos);
      leidas = true;
    });
    if (leidas) comprueba_definiciones(vanos, *pilas);
  }
  return 0;
}
