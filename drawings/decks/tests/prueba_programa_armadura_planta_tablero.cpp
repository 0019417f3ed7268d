// The deck reinforcement plan program's run, driven as the menu drives it once the start-up code
// has installed it, on the joined project with its passive reinforcement: the scripts of each
// option on a skewed slab deck, a square one and a box-girder one, what each part draws of the
// intermediate and diaphragm entries, the closing box, and the translation of the scripts to DXF
// files that a DXF reader audits clean.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/armadura_planta_programa_tablero.hpp"
#include "drawings/decks/tests/obra_armado_tablero.hpp"
#include "drawings/shell/anclajes_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "drawings/shell/traductor_cdl.hpp"

namespace {

constexpr const char* kDialogoFinZize4Prueba =
    "Se ha conluido la creación de Archivos CDL , DUde4";
const std::vector<std::string> kPartesZize4Prueba = {"LSU", "LIN", "RES", "REI"};

class ProgramaArmaduraPlantaTablero : public PruebaObraArmadoTablero {
 protected:
  void SetUp() override {
    PruebaObraArmadoTablero::SetUp();
    // The anchorage table of the project's concrete (350) for the bars it uses.
    cpa_anterior_ = ArchivoCpa;
    ArchivoCpa = sistema("obra.cpa");
    escribe_lineas_tablero("obra.cpa", {"**ANCLAJES_TOLVEX", "350", "10 0.30 0.40", "12 0.40 0.55",
                                        "16 0.55 0.75", "20 0.70 0.95", "25 0.90 1.20"});
    instala_programa_armadura_planta_tablero();
  }
  void TearDown() override {
    ConductoresPlanos.crea_cdl_armadura_planta_tablero = nullptr;
    ArchivoCpa = cpa_anterior_;
    PruebaObraArmadoTablero::TearDown();
  }

  std::string cpa_anterior_;

  // The project in the variant asked for, with its reinforcement blocks; its data file's lines
  // are returned.
  std::vector<std::string> obra_zize4(bool esviada, bool cajon = false) {
    OpcionesObraTablero o;
    o.esviada = esviada;
    o.cajon = cajon;
    prepara_obra_armado_tablero(o);
    return datos_obra_armado_tablero(o);
  }

  // The menu's "Armadura del Tablero en planta" entry: the memo cleared, then the driver.
  void ejecuta_zize4(int codigo) {
    borra_guiones_tablero(kPartesZize4Prueba);
    borra_memo_menu();
    memo_tablero.clear();
    ConductoresPlanos.crea_cdl_armadura_planta_tablero(codigo);
  }

  // The texts of a script's TEXT lines.
  std::set<std::string> textos_zize4(const std::string& parte) const {
    std::set<std::string> r;
    for (const auto& l : lineas_guion_tablero(parte)) {
      if (l.rfind("TEXT ", 0) != 0) continue;
      const std::size_t a = l.find_first_of("\"`");
      if (a == std::string::npos) continue;
      const std::size_t b = l.find(l[a], a + 1);
      r.insert(l.substr(a + 1, b - a - 1));
    }
    return r;
  }
};

TEST_F(ProgramaArmaduraPlantaTablero, CadaOpcionEscribeSusPartesSegunElTablero) {
  struct Caso {
    bool esviada;
    bool cajon;
    int codigo;
    std::vector<std::string> partes;
  };
  const Caso casos[] = {
      {true, false, kCodigoArmaduraPlantaTodo, {"LSU", "LIN", "RES", "REI"}},
      {true, false, kCodigoArmaduraPlantaSuperior, {"LSU"}},
      {true, false, kCodigoArmaduraPlantaInferior, {"LIN"}},
      {true, false, kCodigoArmaduraPlantaRiostraSuperior, {"RES"}},
      {true, false, kCodigoArmaduraPlantaRiostraInferior, {"REI"}},
      {true, false, 0, {}},
      // A square deck has no skewed-diaphragm parts, nor has a box-girder deck.
      {false, false, kCodigoArmaduraPlantaTodo, {"LSU", "LIN"}},
      {false, false, kCodigoArmaduraPlantaRiostraSuperior, {}},
      {true, true, kCodigoArmaduraPlantaTodo, {"LSU", "LIN"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "esviada " << c.esviada << " cajon " << c.cajon
                                    << " opcion " << c.codigo);
    obra_zize4(c.esviada, c.cajon);
    const std::size_t avisos_antes = avisos().textos().size();
    ejecuta_zize4(c.codigo);
    EXPECT_EQ(partes_escritas_tablero(kPartesZize4Prueba), c.partes);
    for (const auto& p : c.partes) {
      SCOPED_TRACE(p);
      const auto l = lineas_guion_tablero(p);
      ASSERT_GE(l.size(), 5u);
      EXPECT_EQ(l.front(), "VIEW 1,1,0,0,0,1,0,0,0,1");
      EXPECT_EQ(std::vector<std::string>(l.end() - 3, l.end()),
                (std::vector<std::string>{"REM FINAL.PLANTA", "AUTO", "REDRAW"}));
      // Each part is drawn over the deck plan.
      EXPECT_NE(std::find(l.begin(), l.end(), "REM PLANTA"), l.end());
    }
    const auto t = avisos().textos();
    EXPECT_EQ(std::vector<std::string>(t.begin() + static_cast<long>(avisos_antes), t.end()),
              std::vector<std::string>{kDialogoFinZize4Prueba});
    ASSERT_FALSE(memo_tablero.empty());
    EXPECT_EQ(memo_tablero.back(), " ");
    for (const auto& m : memo_tablero) {
      EXPECT_NE(m.rfind("Falta ", 0), 0u) << m;
      EXPECT_NE(m, "Error");
    }
  }
}

TEST_F(ProgramaArmaduraPlantaTablero, LasPartesSeEscribenEnOrdenConSuLineaDeMemo) {
  obra_zize4(true);
  ejecuta_zize4(kCodigoArmaduraPlantaTodo);
  const auto hora = [this](const std::string& p) {
    return std::filesystem::last_write_time(host("obra" + p + ".CDL"));
  };
  EXPECT_LE(hora("LSU"), hora("LIN"));
  EXPECT_LE(hora("LIN"), hora("RES"));
  EXPECT_LE(hora("RES"), hora("REI"));
  // Each part's line right after the memo is cleared, in the order of the parts.
  std::vector<std::string> lineas;
  for (std::size_t k = 1; k < memo_tablero.size(); ++k)
    if (memo_tablero[k - 1] == "<borra>" && memo_tablero[k].rfind("Dibujando armaduras", 0) == 0)
      lineas.push_back(memo_tablero[k]);
  EXPECT_EQ(lineas, (std::vector<std::string>{"Dibujando armaduras Planta superior",
                                              "Dibujando armaduras Planta Inferior",
                                              "Dibujando armaduras riostras esviadas",
                                              "Dibujando armaduras riostras esviadas"}));
}

// The typology letters show which entries a part draws: A and B are the intermediate entries,
// R the diaphragm ones. On a skewed deck the face parts leave the diaphragms to their own parts,
// which draw nothing else, also when each part is asked for alone.
TEST_F(ProgramaArmaduraPlantaTablero, CadaParteDibujaSusEntradas) {
  struct Caso {
    bool esviada;
    int codigo;
    std::string parte;
    bool intermedias;
    bool riostras;
  };
  const Caso casos[] = {
      {true, kCodigoArmaduraPlantaTodo, "LSU", true, false},
      {true, kCodigoArmaduraPlantaTodo, "LIN", true, false},
      {true, kCodigoArmaduraPlantaTodo, "RES", false, true},
      {true, kCodigoArmaduraPlantaTodo, "REI", false, true},
      {true, kCodigoArmaduraPlantaRiostraInferior, "REI", false, true},
      {true, kCodigoArmaduraPlantaInferior, "LIN", true, false},
      {false, kCodigoArmaduraPlantaTodo, "LSU", true, true},
      {false, kCodigoArmaduraPlantaTodo, "LIN", true, true},
  };
  bool esviada_anterior = !casos[0].esviada;
  int codigo_anterior = -1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "esviada " << c.esviada << " opcion " << c.codigo << " "
                                    << c.parte);
    if (c.esviada != esviada_anterior || c.codigo != codigo_anterior) {
      obra_zize4(c.esviada);
      ejecuta_zize4(c.codigo);
      esviada_anterior = c.esviada;
      codigo_anterior = c.codigo;
    }
    const auto t = textos_zize4(c.parte);
    EXPECT_EQ(t.count("A") == 1 && t.count("B") == 1, c.intermedias);
    EXPECT_EQ(t.count("R") == 1, c.riostras);
  }
}

// Entry and typology counts past their tables are refused with the red memo line naming the
// limit before anything is drawn: no script is left.
TEST_F(ProgramaArmaduraPlantaTablero, CuentasMayoresQueSusTablasSeRehusanSinGuiones) {
  struct Caso {
    std::string cabecera;
    std::string cuenta;
    std::string memo;
  };
  const Caso casos[] = {
      {"**SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL", "81",
       "Error en **SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL: 81 supera el máximo de 80"},
      {"**SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA", "26",
       "Error en **SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA: 26 supera el máximo de 25"},
      {"**TIPOLOGIA_SECCIONES_ARMADURA_PASIVA_TRANSVERSAL", "21",
       "Error en **TIPOLOGIA_SECCIONES_ARMADURA_PASIVA_TRANSVERSAL: 21 supera el máximo de 20"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cabecera);
    std::vector<std::string> datos = obra_zize4(true);
    const auto it = std::find(datos.begin(), datos.end(), c.cabecera);
    ASSERT_NE(it, datos.end());
    *(it + 1) = c.cuenta;
    escribe_lineas_tablero("obra.dat", datos);
    const std::size_t avisos_antes = avisos().textos().size();
    EXPECT_THROW(ejecuta_zize4(kCodigoArmaduraPlantaTodo), Detencion);
    EXPECT_TRUE(partes_escritas_tablero(kPartesZize4Prueba).empty());
    EXPECT_TRUE(memo_tiene_tablero(c.memo));
    EXPECT_EQ(avisos().textos().size(), avisos_antes);
  }
}

TEST_F(ProgramaArmaduraPlantaTablero, LosGuionesSeTraducenAUnDxfLimpio) {
  obra_zize4(true);
  ejecuta_zize4(kCodigoArmaduraPlantaTodo);
  ASSERT_EQ(partes_escritas_tablero(kPartesZize4Prueba), kPartesZize4Prueba);
  // The plans draw bar runs as polylines: the translation must keep every one of them.
  int polilineas = 0;
  for (const auto& p : kPartesZize4Prueba)
    polilineas += entidades_guion_cdl(host("obra" + p + ".CDL"))["LWPOLYLINE"];
  EXPECT_GT(polilineas, 0);
  audita_guiones_tablero(kPartesZize4Prueba);
}

}  // namespace
