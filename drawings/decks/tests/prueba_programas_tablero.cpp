// The count readers of the deck drawing programs agree: every part that sizes the deck's tables
// (the geometry, prestress, reinforcement and reinforcement-plan programs) reads the same general,
// span-table and void counts of the joined project, and the two reinforcement programs the same
// entry counts. A void block whose group count is negative was read as no group by some parts and
// as that negative count by the parts that read the group count a second time: now one reader
// serves, and every part reads no group.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "drawings/decks/armadura_planta_programa_tablero.hpp"
#include "drawings/decks/armadura_programa_tablero.hpp"
#include "drawings/decks/geometria_programa_tablero.hpp"
#include "drawings/decks/pretensado_programa_tablero.hpp"
#include "drawings/decks/tests/obra_armado_tablero.hpp"

namespace {

// The shared counts a reader left.
struct CuentasPt {
  int vanos, divisiones, tamano_luces, vanos_luces, secciones, puntos;
  int grupos_huecos, huecos_grupo, tramos_aligerados;
  double entrega;
};

CuentasPt cuentas_pt(const LimitesProgramaTablero& l) {
  return {l.vanos,  l.divisiones,    l.tamano_luces, l.vanos_luces,       l.secciones,
          l.puntos, l.grupos_huecos, l.huecos_grupo, l.tramos_aligerados, l.entrega};
}

// Each program's readers of a part that sizes the deck's tables, from the program's start values.
struct LectorPt {
  const char* nombre;
  std::function<CuentasPt()> lee;
};

template <class L>
LectorPt lector_pt(const char* nombre, void (*inicia)(L&), void (*lee)(L&)) {
  return {nombre, [inicia, lee] {
            L l;
            inicia(l);
            lee(l);
            return cuentas_pt(l);
          }};
}

std::vector<LectorPt> lectores_pt() {
  return {
      lector_pt("geometría -C3", inicializa_limites_zize3, lee_cantidades_secciones_zize3),
      lector_pt("geometría -F3", inicializa_limites_zize3, lee_cantidades_planta_zize3),
      lector_pt("geometría -G3", inicializa_limites_zize3, lee_cantidades_detalle_zize3),
      lector_pt("pretensado -A1", inicializa_limites_zize1, lee_cantidades_alzado_zize1),
      lector_pt("pretensado -C1", inicializa_limites_zize1, lee_cantidades_secciones_zize1),
      lector_pt("pretensado -F1", inicializa_limites_zize1, lee_cantidades_planta_zize1),
      lector_pt("armadura", inicializa_limites_zize2, lee_cantidades_zize2),
      lector_pt("armadura -B2", inicializa_limites_zize2, lee_cantidades_secciones_zize2),
      lector_pt("armadura en planta", inicializa_limites_zize4, lee_cantidades_zize4),
  };
}

class ProgramasTablero : public PruebaObraArmadoTablero {
 protected:
  // The joined project with its reinforcement, the void block's first count replaced by `grupos`
  // when one is given.
  void prepara_pt(bool aligeramientos, const std::string& grupos = "") {
    OpcionesObraTablero o;
    o.aligeramientos = aligeramientos;
    prepara_obra_armado_tablero(o);
    if (grupos.empty()) return;
    std::vector<std::string> datos = datos_obra_armado_tablero(o);
    const auto p = std::find(datos.begin(), datos.end(), std::string("**ALIGERAMIENTOS"));
    ASSERT_NE(p, datos.end());
    *(p + 1) = grupos;
    escribe_lineas_tablero("obra.dat", datos);
  }

  static void espera_pt(const CuentasPt& c, const CuentasPt& e) {
    EXPECT_EQ(c.vanos, e.vanos);
    EXPECT_EQ(c.divisiones, e.divisiones);
    EXPECT_EQ(c.tamano_luces, e.tamano_luces);
    EXPECT_EQ(c.vanos_luces, e.vanos_luces);
    EXPECT_EQ(c.secciones, e.secciones);
    EXPECT_EQ(c.puntos, e.puntos);
    EXPECT_EQ(c.grupos_huecos, e.grupos_huecos);
    EXPECT_EQ(c.huecos_grupo, e.huecos_grupo);
    EXPECT_EQ(c.tramos_aligerados, e.tramos_aligerados);
    EXPECT_DOUBLE_EQ(c.entrega, e.entrega);
  }
};

// The project's counts by hand: 2 spans of 4 divisions, so 2 x 4 + 1 = 9 sections and
// 2 x 9 - 1 = 17 cable points, a span table of 2 + 1 rows; seat 0.60; one group of two voids
// and two voided stretches, or none of either.
CuentasPt esperadas_pt(int grupos, int huecos, int tramos) {
  const int vanos = kVanosObraTablero, divisiones = kDivisionesObraTablero;
  const int secciones = vanos * divisiones + 1;
  return {vanos,  divisiones, vanos + 1, vanos, secciones, 2 * secciones - 1,
          grupos, huecos,     tramos,    0.60};
}

}  // namespace

TEST_F(ProgramasTablero, EveryPartReadsTheSameDeckCounts) {
  ASSERT_EQ(esperadas_pt(1, 2, 2).secciones, kSeccionesObraTablero);
  ASSERT_EQ(esperadas_pt(1, 2, 2).puntos, kPuntosObraTablero);
  const struct {
    bool aligeramientos;
    CuentasPt esperadas;
  } casos[] = {{true, esperadas_pt(1, 2, 2)}, {false, esperadas_pt(0, 0, 0)}};
  for (const auto& c : casos) {
    prepara_pt(c.aligeramientos);
    for (const LectorPt& l : lectores_pt()) {
      SCOPED_TRACE(std::string(l.nombre) + (c.aligeramientos ? " aligerado" : " macizo"));
      espera_pt(l.lee(), c.esperadas);
    }
  }
}

TEST_F(ProgramasTablero, ANegativeVoidGroupCountIsNoGroupForEveryPart) {
  prepara_pt(false, "-3");
  for (const LectorPt& l : lectores_pt()) {
    SCOPED_TRACE(l.nombre);
    espera_pt(l.lee(), esperadas_pt(0, 0, 0));
  }
}

TEST_F(ProgramasTablero, BothReinforcementProgramsReadTheSameEntryCounts) {
  prepara_pt(true);
  // Three intermediate families (A, B, A) and three diaphragm families (R at each support).
  LimitesZize2 a;
  inicializa_limites_zize2(a);
  lee_cantidades_zize2(a);
  LimitesZize4 p;
  inicializa_limites_zize4(p);
  lee_cantidades_zize4(p);
  for (const LimitesArmaduraProgramaTablero* l :
       {static_cast<LimitesArmaduraProgramaTablero*>(&a),
        static_cast<LimitesArmaduraProgramaTablero*>(&p)}) {
    EXPECT_EQ(l->familias_intermedias, 3);
    EXPECT_EQ(l->familias_riostra, 3);
    EXPECT_EQ(l->esviaje, false);
  }
}
