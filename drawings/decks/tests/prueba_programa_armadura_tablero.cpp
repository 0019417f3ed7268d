// The deck reinforcement program's run, driven as the menu drives it once the start-up code has
// installed it, on the joined project with its passive reinforcement: the scripts of each option
// in their order, the chosen sections each in its own place between its REM lines, the run without
// sections to draw, the closing box, and the translation of the scripts to DXF files that a DXF
// reader audits clean.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/armadura_programa_tablero.hpp"
#include "drawings/decks/tests/obra_armado_tablero.hpp"
#include "drawings/shell/anclajes_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "drawings/shell/traductor_cdl.hpp"

namespace {

constexpr const char* kDialogoFinZize2Prueba =
    "Se ha finalizado la creación de Archivos CDL, ZEze2";
const std::vector<std::string> kPartesZize2Prueba = {"-A2", "-B2", "-D2"};

class ProgramaArmaduraTablero : public PruebaObraArmadoTablero {
 protected:
  void SetUp() override {
    PruebaObraArmadoTablero::SetUp();
    prepara_obra_armado_tablero();
    // The anchorage table of the project's concrete (350) for the bars it uses.
    cpa_anterior_ = ArchivoCpa;
    ArchivoCpa = sistema("obra.cpa");
    escribe_lineas_tablero("obra.cpa", {"**ANCLAJES_TOLVEX", "350", "10 0.30 0.40", "12 0.40 0.55",
                                        "16 0.55 0.75", "20 0.70 0.95", "25 0.90 1.20"});
    instala_programa_armadura_tablero();
  }
  void TearDown() override {
    ConductoresPlanos.crea_cdl_armadura_tablero = nullptr;
    ArchivoCpa = cpa_anterior_;
    PruebaObraArmadoTablero::TearDown();
  }

  std::string cpa_anterior_;

  // The menu's "Armadura del Tablero" entry: the memo cleared, then the driver with the code.
  void ejecuta_zize2(int codigo) {
    borra_memo_menu();
    memo_tablero.clear();
    ConductoresPlanos.crea_cdl_armadura_tablero(codigo);
  }

  // The data file with the sections to draw at these abscissas (no block when empty).
  void secciones_a_dibujar_zize2(const std::vector<std::string>& abscisas) {
    std::vector<std::string> datos = datos_obra_armado_tablero();
    const auto it = std::find(datos.begin(), datos.end(), "**CANTIDAD_SECCIONES_MIXTAS_A_DIBUJAR");
    EXPECT_NE(it, datos.end());
    const auto p = datos.erase(it, it + 6);
    if (!abscisas.empty()) {
      std::vector<std::string> bloque = {"**CANTIDAD_SECCIONES_MIXTAS_A_DIBUJAR",
                                         std::to_string(abscisas.size())};
      bloque.insert(bloque.end(), abscisas.begin(), abscisas.end());
      datos.insert(p, bloque.begin(), bloque.end());
    }
    escribe_lineas_tablero("obra.dat", datos);
  }

        // The REM lines of the sections script.
  std::vector<std::string> rems_zize2() const {
    std::vector<std::string> r;
    for (const auto& l : lineas_guion_tablero("-B2"))
      if (l.rfind("REM ", 0) == 0) r.push_back(l);
    return r;
  }
  // One drawn section of the sections script: its typology code (from its REM line), the level
  // of its outline's first point, the lowest and highest levels of its lines, and its title.
  struct SeccionGuionZize2 {
    std::string codigo;
    double nivel = 0.0;
    double y_min = 1e9;
    double y_max = -1e9;
    std::string titulo;
    double nivel_titulo = 0.0;
  };
  std::vector<SeccionGuionZize2> secciones_guion_zize2() const {
    std::vector<SeccionGuionZize2> r;
    bool dentro = false;
    bool primera = false;
    for (const auto& l : lineas_guion_tablero("-B2")) {
      if (l.rfind("REM SECCIONES-", 0) == 0) {
        r.push_back({});
        r.back().codigo = l.substr(14);
        dentro = primera = true;
      } else if (l.rfind("REM FINAL.SECCIONES-", 0) == 0) {
        EXPECT_TRUE(dentro) << l;
        if (dentro) {
          EXPECT_EQ(l.substr(20), r.back().codigo);
        }
        dentro = false;
      } else if (dentro && l.rfind("LINE ", 0) == 0) {
        double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0;
        EXPECT_EQ(std::sscanf(l.c_str(), "LINE %lf,%lf,%lf,%lf,%lf", &x1, &y1, &z1, &x2, &y2), 5);
        SeccionGuionZize2& s = r.back();
        if (primera) s.nivel = y1;
        primera = false;
        s.y_min = std::min({s.y_min, y1, y2});
        s.y_max = std::max({s.y_max, y1, y2});
      } else if (dentro && l.rfind("TEXT ", 0) == 0 && l.find(",\"SECCION ") != std::string::npos) {
        double x = 0;
        std::sscanf(l.c_str(), "TEXT %lf,%lf", &x, &r.back().nivel_titulo);
        const std::size_t a = l.find('"') + 1;
        r.back().titulo = l.substr(a, l.find('"', a) - a);
      }
    }
    EXPECT_FALSE(dentro) << "a section without its closing REM line";
    return r;
  }
};

TEST_F(ProgramaArmaduraTablero, CadaOpcionEscribeSusPartesEnOrdenYTerminaConElAviso) {
  struct Caso {
    int codigo;
    std::vector<std::string> partes;
  };
  const Caso casos[] = {{kCodigoArmaduraTableroTodo, {"-A2", "-B2", "-D2"}},
                        {kCodigoArmaduraTableroAlzado, {"-A2"}},
                        {kCodigoArmaduraTableroSecciones, {"-B2"}},
                        {kCodigoArmaduraTableroMateriales, {"-D2"}},
                        {24, {}},
                        {0, {}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    borra_guiones_tablero(kPartesZize2Prueba);
    const std::size_t avisos_antes = avisos().textos().size();
    ejecuta_zize2(c.codigo);
    EXPECT_EQ(partes_escritas_tablero(kPartesZize2Prueba), c.partes);
    for (const auto& p : c.partes) {
      SCOPED_TRACE(p);
      const auto l = lineas_guion_tablero(p);
      ASSERT_GE(l.size(), 4u);
      EXPECT_EQ(l.front(), "VIEW 1,1,0,0,0,1,0,0,0,1");
      EXPECT_EQ(l[l.size() - 2], "AUTO");
      EXPECT_EQ(l.back(), "REDRAW");
    }
    const auto t = avisos().textos();
    EXPECT_EQ(std::vector<std::string>(t.begin() + static_cast<long>(avisos_antes), t.end()),
              std::vector<std::string>{kDialogoFinZize2Prueba});
    ASSERT_FALSE(memo_tablero.empty());
    EXPECT_EQ(memo_tablero.back(), " ");
    // The joined job reads cleanly.
    for (const auto& m : memo_tablero) {
      EXPECT_NE(m.rfind("Falta ", 0), 0u) << m;
      EXPECT_NE(m, "Error");
    }
  }
  // Every part is written after the one before it.
  borra_guiones_tablero(kPartesZize2Prueba);
  ejecuta_zize2(kCodigoArmaduraTableroTodo);
  const auto hora = [this](const char* p) {
    return std::filesystem::last_write_time(host(std::string("obra") + p + ".CDL"));
  };
  EXPECT_LE(hora("-A2"), hora("-B2"));
  EXPECT_LE(hora("-B2"), hora("-D2"));
  // The elevation holds the deck outline and the reinforcement drawn over it.
  const auto a2 = lineas_guion_tablero("-A2");
  EXPECT_NE(std::find(a2.begin(), a2.end(), "REM ALZADO"), a2.end());
  EXPECT_NE(std::find(a2.begin(), a2.end(), "REM FINAL.ALZADO"), a2.end());
}

TEST_F(ProgramaArmaduraTablero, DosSeccionesElegidasCadaUnaEnSuSitioEntreSusRem) {
  // 14.00 and 21.00: sections 3 (typology A) and 4 (B), both in voided stretches.
  secciones_a_dibujar_zize2({"14.00", "21.00"});
  ejecuta_zize2(kCodigoArmaduraTableroSecciones);
  EXPECT_EQ(rems_zize2(), (std::vector<std::string>{"REM SECCIONES-A", "REM FINAL.SECCIONES-A",
                                                    "REM SECCIONES-B", "REM FINAL.SECCIONES-B"}));
  const auto s = secciones_guion_zize2();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_NEAR(s[0].nivel, 0.0, 1e-9);
  EXPECT_NEAR(s[1].nivel, -20.8, 1e-9);
  EXPECT_EQ(s[0].titulo, "SECCION A-A");
  EXPECT_EQ(s[1].titulo, "SECCION B-B");
  // The title 3.8 + 9.8 + 0.5 below the top of its section.
  EXPECT_NEAR(s[0].nivel_titulo, -14.1, 1e-9);
  EXPECT_NEAR(s[1].nivel_titulo, -34.9, 1e-9);
  // The bars of the second section are drawn on its own outline: nothing of it reaches the first.
  EXPECT_LT(s[1].y_max, s[0].y_min);
  EXPECT_GT(s[1].y_min, s[1].nivel - 20.8);
}

TEST_F(ProgramaArmaduraTablero, RiostraEntreDosSeccionesConservaSuSitioYLaSiguienteVaDebajo) {
  // 30.00 is the pier diaphragm (typology R) between sections 3 (A) and 4 (B).
  secciones_a_dibujar_zize2({"14.00", "30.00", "21.00"});
  ejecuta_zize2(kCodigoArmaduraTableroSecciones);
  const auto s = secciones_guion_zize2();
  ASSERT_EQ(s.size(), 3u);
  const char* codigos[] = {"A", "R", "B"};
  for (std::size_t k = 0; k < s.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(s[k].codigo, codigos[k]);
    EXPECT_EQ(s[k].titulo, "SECCION " + s[k].codigo + "-" + s[k].codigo);
    EXPECT_NEAR(s[k].nivel, -20.8 * static_cast<double>(k), 1e-9);
    EXPECT_NEAR(s[k].nivel_titulo, s[k].nivel - 14.1, 1e-9);
    // Each section's drawing lies in its own band, apart from the one above it.
    if (k > 0) {
      EXPECT_LT(s[k].y_max, s[k - 1].y_min);
    }
  }
}

TEST_F(ProgramaArmaduraTablero, SinSeccionesAElegirSeAvisaYNoHayGuionDeSecciones) {
  secciones_a_dibujar_zize2({});
  ejecuta_zize2(kCodigoArmaduraTableroTodo);
  EXPECT_EQ(partes_escritas_tablero(kPartesZize2Prueba), (std::vector<std::string>{"-A2", "-D2"}));
  const auto it = std::find(memo_tablero.begin(), memo_tablero.end(), "No hay secciones a dibujar");
  ASSERT_NE(it, memo_tablero.end());
  EXPECT_EQ(*(it - 1), "<borra>");
  EXPECT_EQ(avisos().textos().back(), kDialogoFinZize2Prueba);

  borra_guiones_tablero(kPartesZize2Prueba);
  ejecuta_zize2(kCodigoArmaduraTableroSecciones);
  EXPECT_TRUE(partes_escritas_tablero(kPartesZize2Prueba).empty());
  EXPECT_TRUE(memo_tiene_tablero("No hay secciones a dibujar"));
  EXPECT_EQ(avisos().textos().back(), kDialogoFinZize2Prueba);
}

TEST_F(ProgramaArmaduraTablero, ListasMayoresQueSusTablasSeRehusanSinGuionAMedias) {
  // More abscissas than the 20 the list holds: the sections script is refused while it is being
  // written, so it is not left behind; the elevation before it stays whole.
  std::vector<std::string> abscisas;
  for (int k = 0; k < 21; ++k) abscisas.push_back(std::to_string(k) + ".00");
  secciones_a_dibujar_zize2(abscisas);
  EXPECT_THROW(ejecuta_zize2(kCodigoArmaduraTableroTodo), Detencion);
  EXPECT_EQ(partes_escritas_tablero(kPartesZize2Prueba), std::vector<std::string>{"-A2"});
  EXPECT_EQ(lineas_guion_tablero("-A2").back(), "REDRAW");
  EXPECT_TRUE(memo_tiene_tablero("Error en **CANTIDAD_SECCIONES_MIXTAS_A_DIBUJAR: 21 supera el "
                                 "máximo de 20"));

  // A diaphragm entry count past its 25 entries: refused before anything is drawn.
  borra_guiones_tablero(kPartesZize2Prueba);
  std::vector<std::string> datos = datos_obra_armado_tablero();
  const auto it =
      std::find(datos.begin(), datos.end(), "**SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA");
  ASSERT_NE(it, datos.end());
  *(it + 1) = "26";
  escribe_lineas_tablero("obra.dat", datos);
  EXPECT_THROW(ejecuta_zize2(kCodigoArmaduraTableroTodo), Detencion);
  EXPECT_TRUE(partes_escritas_tablero(kPartesZize2Prueba).empty());
  EXPECT_TRUE(memo_tiene_tablero(
      "Error en **SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA: 26 supera el máximo de 25"));
}

TEST_F(ProgramaArmaduraTablero, LosGuionesSeTraducenAUnDxfLimpio) {
  ejecuta_zize2(kCodigoArmaduraTableroTodo);
  audita_guiones_tablero(kPartesZize2Prueba);
}

}  // namespace
