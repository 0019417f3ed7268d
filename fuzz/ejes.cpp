// Fuzz target of the road axes readers: the input is the project data file. The walls program's
// run reads both groups of plan axes and vertical alignments (walls/ejes_muros.hpp, with the element
// chainages and vertex grades); the geometry reader with its side letter on a later line, the
// alignment reader with its preparation and the general-plan data are read too. Every count left
// must lie within its table; then the first axes are evaluated, a point projected on them, two of
// them intersected and a setting-out point computed, as the walls placement does.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "common/lstcondp.hpp"
#include "common/texto.hpp"
#include "fuzz/ayuda_fuzz.hpp"
#include "geometry/ejes_alzado.hpp"
#include "geometry/ejes_planta.hpp"
#include "geometry/lectura_ejes_planta.hpp"
#include "walls/datos_muros.hpp"
#include "walls/ejes_muros.hpp"

namespace {

// Axes evaluated of each group.
constexpr int kMaxEjesEvaluados = 2;

void comprueba_cuenta(int n, int maximo, const std::string& que) {
  if (n < 0 || n > maximo)
    fuzz::falla(que + " " + entero_a_texto(n) + " fuera de (0 a " + entero_a_texto(maximo) + ")");
}

void comprueba_planta(int num, const TEjesPlanta& ejes) {
  comprueba_cuenta(num, kMaxEjesPlanta, "ejes en planta");
  for (int k = 1; k <= num; ++k) {
    comprueba_cuenta(ejes[k].num_tramos, kMaxTramosEje, "elementos");
    comprueba_cuenta(ejes[k].num_ejes_asociados, kMaxEjesAsociados, "peraltes asociados");
  }
}

void comprueba_alzado(int num, const TEjesAlzado& ejes) {
  comprueba_cuenta(num, kMaxEjesAlzado, "ejes en alzado");
  for (int k = 1; k <= num; ++k) {
    comprueba_cuenta(ejes[k].num_vertices, kMaxVerticesAlzado, "vértices");
    comprueba_cuenta(ejes[k].num_peraltes_izq, kMaxPeraltesAlzado, "peraltes izquierdos");
    comprueba_cuenta(ejes[k].num_peraltes_der, kMaxPeraltesAlzado, "peraltes derechos");
  }
}

// The evaluations of the walls placement on the first axes of a group.
void evalua_grupo(const walls::GrupoEjes& g) {
  using namespace walls;
  const int num = std::min(g.num_ejes_planta, kMaxEjesEvaluados);
  for (int k = 1; k <= num; ++k) {
    const eje_planta& eje = g.ejes_planta[k];
    if (eje.num_tramos < 1) continue;
    const double inicio = eje.tramos[1].pk_inicio;
    const double fin = eje.tramos[eje.num_tramos].pk_fin;
    double x = 0.0, y = 0.0, az = 0.0;
    for (int i = 0; i <= 4; ++i) {
      punto_desplazado_eje_planta(eje, 2.5, inicio + (fin - inicio) * i / 4.0, x, y, az);
    }
    double pk = 0.0, xe = 0.0, ye = 0.0, d = 0.0;
    bool encontrado = false;
    evalua_eje_planta(eje, (inicio + fin) / 2.0, x, y, az);
    if (az != kSinResultadoEje)
      proyecta_punto_eje_planta(eje, x + 3.0, y - 1.0, pk, xe, ye, az, d, encontrado);
  }
  if (num >= 2 && g.ejes_planta[1].num_tramos > 0 && g.ejes_planta[2].num_tramos > 0) {
    double pk_a = 0.0, pk_b = 0.0, xa = 0.0, ya = 0.0, xb = 0.0, yb = 0.0;
    bool encontrado = false;
    interseccion_ejes_muros(g.ejes_planta[1], g.ejes_planta[2], 1.0, -1.0, pk_a, pk_b, xa, ya, xb,
                            yb, encontrado);
  }
  for (int k = 1; k <= std::min(g.num_ejes_alzado, kMaxEjesEvaluados); ++k) {
    const eje_alzado& a = g.ejes_alzado[k];
    if (a.num_vertices < 1) continue;
    double cota = 0.0, pendiente = 0.0;
    const double inicio = a.vertices[1].pk, fin = a.vertices[a.num_vertices].pk;
    for (int i = -1; i <= 5; ++i)
      calcula_cota_pendiente_alzado(a, inicio + (fin - inicio) * i / 4.0, cota, pendiente);
    bool encontrado = false;
    interpola_peralte(a.peraltes_izq, a.num_peraltes_izq, (inicio + fin) / 2.0, encontrado);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  using namespace walls;
  fuzz::prepara_entrada();
  reinicia_datos_muros();
  ArchivoDatos = fuzz::escribe_entrada("obra.CPA", datos, n);

  bool leidos = false;
  fuzz::como_peticion([&] {
    lee_ejes_obra_muros();
    leidos = true;
  });
  for (const GrupoEjes* g : {&EjesSuperiores, &EjesInferiores}) {
    comprueba_planta(g->num_ejes_planta, g->ejes_planta);
    comprueba_alzado(g->num_ejes_alzado, g->ejes_alzado);
  }
  if (leidos) {
    evalua_grupo(EjesSuperiores);
    evalua_grupo(EjesInferiores);
  }

  // The geometry readers on their own tables.
  static auto plantas = std::make_unique<TEjesPlanta>();
  static auto alzados = std::make_unique<TEjesAlzado>();
  int num_plantas = 0;
  fuzz::como_peticion([&] { lee_ejes_planta(num_plantas, *plantas, "**DEF_EJES_PLANTA_SUP"); });
  comprueba_planta(num_plantas, *plantas);
  int num_alzados = 0;
  fuzz::como_peticion([&] {
    lee_trazado_alzado("**TRAZADO_ALZADO_INF", num_alzados, *alzados);
    for (int k = 1; k <= num_alzados; ++k) prepara_eje_alzado((*alzados)[k]);
  });
  comprueba_alzado(num_alzados, *alzados);

  fuzz::como_peticion([] {
    double x, y, az, cota, cota_d, pendiente, izq, der;
    calcula_punto_replanteo(FamiliaEjes::Inferior, 1, 10.0, 1.5, x, y, az, cota, cota_d, pendiente,
                            izq, der);
  });
  fuzz::como_peticion([] {
    datos_plano_general plano;
    lee_datos_plano_general(plano);
  });
  return 0;
}
