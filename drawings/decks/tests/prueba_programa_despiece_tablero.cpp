// The deck bar schedule program's run, driven as the menu drives it once the start-up code has
// installed it, on the joined project with its passive reinforcement: the schedule script of the
// slab and composite options, the bar list and grouped list files, the quantity file of the
// measurement pass, the closing box, and the translation of the script to a DXF file that a DXF
// reader audits clean.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "drawings/decks/despiece_programa_tablero.hpp"
#include "drawings/decks/tests/obra_armado_tablero.hpp"
#include "drawings/shell/anclajes_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "drawings/shell/traductor_cdl.hpp"

namespace {

constexpr const char* kDialogoFinVovi7Prueba =
    "Se ha concluido la creación del despiece CDL, VOvi7";
constexpr const char* kCabeceraLosaVovi7Prueba =
    "N_posi,cant,diam,Long,Long_tot,Tipo_dib,anclaje,n_valores,cant2,diam2,long2,long2_tot,"
    "anclaje2,v[1],v[2],v[3],v[4],v[5]";
constexpr const char* kCabeceraMixtaVovi7Prueba =
    "N_posi,cant,diam,Long,Long_tot,Tipo_dib,anclaje,n_valores,v[1],v[2],v[3],v[4],v[5]";

class ProgramaDespieceTablero : public PruebaObraArmadoTablero {
 protected:
  void SetUp() override {
    PruebaObraArmadoTablero::SetUp();
    // The anchorage table of the project's concrete (350) for the bars it uses.
    cpa_anterior_ = ArchivoCpa;
    ArchivoCpa = sistema("obra.cpa");
    escribe_lineas_tablero("obra.cpa", {"**ANCLAJES_TOLVEX", "350", "10 0.30 0.40", "12 0.40 0.55",
                                        "16 0.55 0.75", "20 0.70 0.95", "25 0.90 1.20"});
    instala_programa_despiece_tablero();
  }
  void TearDown() override {
    ConductoresPlanos.crea_despiece_tablero = nullptr;
    ArchivoCpa = cpa_anterior_;
    PruebaObraArmadoTablero::TearDown();
  }

  std::string cpa_anterior_;

  // The menu's "Despiece del Tablero" entry: the memo cleared, then the driver.
  void ejecuta_vovi7(int codigo) {
    borra_guiones_tablero({"DES"});
    borra_memo_menu();
    memo_tablero.clear();
    ConductoresPlanos.crea_despiece_tablero(codigo);
  }

  // A text file of the folder, line by line (CR LF or LF ends).
  std::vector<std::string> lineas_vovi7(const std::string& nombre) const {
    std::vector<std::string> r;
    const std::string texto = lee_bytes(nombre);
    std::size_t p = 0;
    while (p < texto.size()) {
      std::size_t q = texto.find('\n', p);
      if (q == std::string::npos) q = texto.size();
      std::string l = texto.substr(p, q - p);
      if (!l.empty() && l.back() == '\r') l.pop_back();
      r.push_back(l);
      p = q + 1;
    }
    return r;
  }

  // The TEXT lines of the schedule script that carry `texto`.
  long textos_vovi7(const std::string& texto) const {
    const auto l = lineas_guion_tablero("DES");
    return std::count_if(l.begin(), l.end(), [&](const std::string& x) {
      return x.rfind("TEXT ", 0) == 0 && x.find(texto) != std::string::npos;
    });
  }

  // The run of an option's common checks: the script's frame, the closing memo line and box,
  // the heading of the bar list, and the quantity file holding one line per bar group of the
  // grouped list (the measurement pass's lines only).
  void comprueba_guion_vovi7(const char* cabecera) {
    const auto guion = lineas_guion_tablero("DES");
    ASSERT_GE(guion.size(), 5u);
    EXPECT_EQ(guion[0], "VIEW 1,1,0,0,0,1,0,0,0,1");
    EXPECT_EQ(guion[1], "REM DESPIECE");
    EXPECT_EQ(std::vector<std::string>(guion.end() - 3, guion.end()),
              (std::vector<std::string>{"REM FINAL.DESPIECE", "AUTO", "REDRAW"}));
    EXPECT_EQ(textos_vovi7("Elementos          Pos   Cant"), 1);
    EXPECT_EQ(textos_vovi7(" Pos   Cant  Ø    Long. "), 1);
    EXPECT_EQ(memo_tablero.back(), "fin ");
    EXPECT_EQ(avisos().avisos.back().texto, kDialogoFinVovi7Prueba);

    const auto despiece = lineas_vovi7("despiece.txt");
    ASSERT_GE(despiece.size(), 2u);
    EXPECT_EQ(despiece[0], cabecera);
    EXPECT_EQ(despiece[1], "");

    // Each grouped entry: line A (13 fields, the ninth the second quantity) and line B.
    const auto agrupado = lineas_vovi7("despiagr.txt");
    std::size_t grupos = 0;
    for (std::size_t i = 0; i + 1 < agrupado.size(); i += 2) {
      std::vector<double> campos;
      std::size_t p = 0;
      const std::string& a = agrupado[i];
      while (p < a.size()) {
        const std::size_t q = std::min(a.find(' ', p), a.size());
        if (q > p) campos.push_back(std::stod(a.substr(p, q - p)));
        p = q + 1;
      }
      ASSERT_EQ(campos.size(), 13u) << a;
      grupos += campos[8] > 0 ? 2 : 1;
    }
    EXPECT_GT(grupos, 0u);
    const auto med = lineas_vovi7("obra.Med");
    EXPECT_EQ(med.size(), grupos);
    // The steel, the position and the quantity in 5, the diameter with 2 decimals in 5, the
    // length with 3 decimals (10 wide: a longer value widens it).
    const std::regex linea_med(R"(AEH500        ,[ 0-9]{4}[0-9],[ 0-9]{4}[0-9],)"
                               R"([ 0-9]{2}\.[0-9]{2} , *-?[0-9]+\.[0-9]{3},)");
    for (const auto& l : med) EXPECT_TRUE(std::regex_match(l, linea_med)) << l;
    // The first row alone carries the label.
    EXPECT_EQ(textos_vovi7("Losa Superior"), 1);

    // The measurement heading stands 5.0 below the schedule's bottom rule (the lowest full-width
    // rule, 0 to 10.25, before it).
    const auto numeros = [](const std::string& l, std::size_t desde) {
      std::vector<double> r;
      std::size_t p = desde;
      for (int k = 0; k < 6 && p < l.size(); ++k) {
        const std::size_t q = std::min(l.find(',', p), l.size());
        try {
          r.push_back(std::stod(l.substr(p, q - p)));
        } catch (...) {
          break;
        }
        p = q + 1;
      }
      return r;
    };
    double fondo = 1e9;
    double cabecera_mediciones = 1e9;
    for (const auto& l : guion) {
      if (l.rfind("TEXT ", 0) == 0 && l.find(" Pos   Cant  Ø    Long. ") != std::string::npos) {
        cabecera_mediciones = numeros(l, 5).at(1);
        break;
      }
      if (l.rfind("LINE ", 0) != 0) continue;
      const auto n = numeros(l, 5);
      if (n.size() == 6 && n[0] == 0.0 && std::fabs(n[3] - 10.25) < 1e-6 && n[1] == n[4])
        fondo = std::min(fondo, n[1]);
    }
    ASSERT_LT(fondo, 0.0);
    EXPECT_NEAR(cabecera_mediciones, fondo - 5.0, 0.011);
  }
};

// A square and a skewed slab deck (the skewed one counts the diaphragm stirrups of each stretch).
TEST_F(ProgramaDespieceTablero, LosasEscribeListasGuionYMediciones) {
  for (const bool esviada : {false, true}) {
    SCOPED_TRACE(esviada);
    OpcionesObraTablero o;
    o.esviada = esviada;
    prepara_obra_armado_tablero(o);
    ejecuta_vovi7(kCodigoDespieceLosas);
    comprueba_guion_vovi7(kCabeceraLosaVovi7Prueba);
  }
}

TEST_F(ProgramaDespieceTablero, MixtasEscribeListasGuionYMediciones) {
  // A composite deck: section code 3, so the generators take the bridge typology's branch.
  OpcionesObraTablero o;
  o.cajon = true;
  prepara_obra_armado_tablero(o);
  // The composite section's outline, section 1 after the slab is cast.
  escribe_lineas_tablero("obra.re7",
                         {"PUNTOS DE LAS SECCIONES MIXTAS", "", "", "", "", "", "", "",
                          "**SECCION:   1", "*DESPUES", "**TABLERO", "1 -6.00 0.00",
                          "2 -6.00 -0.20", "3 -3.50 -0.25", "4 -3.00 -0.35", "5 -2.50 -0.35",
                          "6 2.50 -0.35", "7 3.00 -0.35", "8 3.50 -0.25", "9 6.00 -0.20",
                          "10 6.00 0.00"});
  ejecuta_vovi7(kCodigoDespieceMixtas);
  comprueba_guion_vovi7(kCabeceraMixtaVovi7Prueba);
}

TEST_F(ProgramaDespieceTablero, ElGuionSeTraduceAUnDxfLimpio) {
  prepara_obra_armado_tablero({});
  ejecuta_vovi7(kCodigoDespieceLosas);
  audita_guiones_tablero({"DES"});
}

// "Otros": the elements of "**DESPIECE" each get their script; a diameter that does not read
// stops the run after its trail in "error.txt": no measurement pass, no closing line or box.
TEST_F(ProgramaDespieceTablero, OtrosTerminaConSuCajaOSeDetieneEnUnaLineaMala) {
  struct Caso {
    const char* diametro;
    bool concluye;
  };
  for (const Caso& c : {Caso{"16", true}, Caso{"1x", false}}) {
    SCOPED_TRACE(c.diametro);
    prepara_obra_armado_tablero({});
    std::vector<std::string> datos = datos_obra_armado_tablero({});
    const std::vector<std::string> bloque = {
        "**DESPIECE", "1", "PILA", "1", "Fuste", "2", "1 4 12 T0", "12", "N",
        "2 3 16 T1 2.50 0.50", c.diametro, "Ver detalle"};
    datos.insert(std::find(datos.begin(), datos.end(), std::string("**FIN")), bloque.begin(),
                 bloque.end());
    escribe_lineas_tablero("obra.dat", datos);
    std::error_code ec;
    std::filesystem::remove(host("obraPILA.Med"), ec);
    const std::size_t avisos_antes = avisos().avisos.size();
    ejecuta_vovi7(kCodigoDespieceOtros);

    EXPECT_TRUE(std::filesystem::is_regular_file(host("obraPILA.CDL")));
    EXPECT_EQ(std::filesystem::is_regular_file(host("obraPILA.Med")), c.concluye);
    EXPECT_EQ(std::filesystem::is_regular_file(host("error.txt")), !c.concluye);
    EXPECT_EQ(memo_tablero.back() == "fin ", c.concluye);
    const bool caja = avisos().avisos.size() > avisos_antes &&
                      avisos().avisos.back().texto == kDialogoFinVovi7Prueba;
    EXPECT_EQ(caja, c.concluye);
  }
}

}  // namespace
