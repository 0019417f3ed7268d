// The envelope step: action files, envelope files with the fixed partial factors and the
// alternatives' factors of the project data file, and the envelope listing.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/twin_girder/envolventes_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_cargas_bj.hpp"
#include "common/salida_estado.hpp"

namespace {

// "[COMBINACION <name>]" with one hypothesis per pair of switch and letter lines.
std::vector<std::string> env_combinacion(const std::string& nombre,
                                         const std::vector<std::string>& lineas) {
  std::vector<std::string> l = {"[COMBINACION " + nombre + "]",
                                std::to_string(lineas.size() / 2)};
  l.insert(l.end(), lineas.begin(), lineas.end());
  return l;
}

const char* const kEnvCeros = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
const char* const kEnvLetrasP = "P P P P P P P P P P P P P P P";

// The project data file: ELU with two hypotheses (self-weight K, dead load K or P, live load P,
// vehicles F, rheology R, settlement R; prestress in none), ELSCP with prestress and seism,
// ELUDISTORSION with self-weight alone, the others without actions; and the factor blocks (K1,
// K2, then the F, P and R multipliers of K2).
std::vector<std::string> env_cpa() {
  std::vector<std::string> l;
  const auto anade = [&](const std::vector<std::string>& b) {
    l.insert(l.end(), b.begin(), b.end());
  };
  anade(env_combinacion("ELU", {"1 0 1 1 0 0 0 1 0 0 0 0 0 0 0", "K P K P P P P R P P P P P P P",
                                "1 0 1 0 1 0 0 0 0 0 0 1 0 0 0", "K P P P F P P P P P P R P P P"}));
  anade(env_combinacion("ELSCP",
                        {"0 1 0 0 0 0 0 0 0 0 0 0 1 0 0", "P K P P P P P P P P P P P P P"}));
  for (const char* n : {"ELSFRIF", "ELSFR0F", "ELSPPIF", "ELSPP0F", "ELSSCFR"})
    anade(env_combinacion(n, {kEnvCeros, kEnvLetrasP}));
  anade(env_combinacion("ELUDISTORSION",
                        {"1 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "K P P P P P P P P P P P P P P"}));
  const auto bloque = [&](const std::string& cab, const std::string& elu, const std::string& els) {
    anade({cab, "*ELS", els, "*ELU", elu});
  };
  bloque("**PESO_PROPIO_MX", "1.00 1.35 0.60 0.20 0.80", "1.00 1.00 1 1 1");
  bloque("**PRETENSADO_MX", "0.90 1.10 1 1 1", "0.95 1.05 1 1 1");
  bloque("**CARGA_MUERTA_MX", "1.00 1.50 0.5 0.5 0.5", "1 1 1 1 1");
  bloque("**SOBRECARGA_REPARTIDA_MX", "0.00 1.50 0.6 0.2 0.4", "1 1 1 1 1");
  bloque("**CARRO_MX", "0.00 1.50 0.6 0.2 0.4", "1 1 1 1 1");
  bloque("**REOLOGICAS_MX", "1.00 1.35 1 1 1", "1 1 1 1 1");
  bloque("**DESCENSO_DE_APOYOS_MX", "0 1.50 1 1 0.8", "1 1 1 1 1");
  bloque("**SISMO_MX", "1 1 1 1 1", "0 1.00 1 1 1");
  return l;
}

// Keeps every text shown.
class EnvSalidaRegistrada : public SalidaEstado {
 public:
  void muestra_estado(const std::string& texto) override { textos.push_back(texto); }
  std::vector<std::string> textos;
};

std::string env_bytes(const std::vector<std::string>& l) {
  std::string t;
  for (const std::string& x : l) t += x + "\r\n";
  return t;
}

}  // namespace

class EnvolventesBJ : public PruebaCargasBJ {
 protected:
  void SetUp() override {
    PruebaCargasBJ::SetUp();
    ArchivoCpa = sistema("obra.CPA");
    escribe_bytes("obra.CPA", env_bytes(env_cpa()));
    std::filesystem::create_directories(host("k4/obra.K4P/INP"));
  }
  // Self-weight load files of phases 1 .. n.
  void fases_peso_propio(int n) {
    for (int i = 1; i <= n; ++i)
      escribe_bytes("k4/obra.K4P/INP/KMB_PPropio" + std::to_string(i) + "_Recovery.LIN", "L\r\n");
  }
  void ejecuta() {
    escribe_obra();
    avisos_registrados().limpia();
    paso.textos.clear();
    accion.textos.clear();
    preproceso_envolventes_bj(&paso, &accion);
  }
  EnvSalidaRegistrada paso, accion;
};

// ELU enters the actions switched on in some hypothesis with the left-hand factors; "K" reads K2
// in the first alternatives and K1 for self-weight and dead load in the second; an action off in
// an alternative writes 0.0. ELUDISTORSION takes the right-hand factors but the ELU group.
TEST_F(EnvolventesBJ, ArchivosDeEnvolventeConSusFactores) {
  fases_peso_propio(2);
  ejecuta();
  EXPECT_TRUE(avisos().textos().empty()) << ultimo_aviso();
  EXPECT_EQ(paso.textos, (std::vector<std::string>{"Ejecutando preproceso Envolventes",
                                                   "Preproceso acabado"}));
  EXPECT_EQ(accion.textos,
            (std::vector<std::string>{"Leyendo datos del puente", "Creando archivos de acciones",
                                      "Creando archivos de envolventes", " "}));
  EXPECT_EQ(lineas_inp("ELU.GBS"),
            (std::vector<std::string>{
                "M 1", "T T", "E PesoPropio", "G 1.35 1.00", "E CargaMuerta", "G 2.03 1.00",
                "E SobrecargasUnif", "Q 1.50 0.60", "E Carros", "Q 1.50 0.60", "E Reologicas",
                "Q 1.35 1.00", "E DescensoApoyos", "Q 1.50 0.60",
                "F 1.35 1.50 0.30 0.0 1.35 0.0 ", "F 1.35 0.75 0.0 0.90 0.0 1.20 ",
                "F 1.00 1.00 0.30 0.0 1.35 0.0 ", "F 1.00 0.75 0.0 0.90 0.0 1.20 "}));
  EXPECT_EQ(lineas_inp("ELSCP.GBS"),
            (std::vector<std::string>{"M 1", "T T", "E Pretensado", "G 1.10 1.00", "E Sismo",
                                      "Q 1.00 1.00", "F 1.05 1.00 ", "F 0.95 1.00 "}));
  EXPECT_EQ(lineas_inp("ELUDISTORSION.GBS"),
            (std::vector<std::string>{"M 1", "T T", "E PesoPropio", "G 1.00 1.00", "F 1.35 ",
                                      "F 1.00 "}));
  for (const char* n : {"ELSFRIF", "ELSFR0F", "ELSPPIF", "ELSPP0F", "ELSSCFR"})
    EXPECT_EQ(lineas_inp(std::string(n) + ".GBS"),
              (std::vector<std::string>{"M 1", "T T", "F ", "F "}))
        << n;

  // The listing: head, then per envelope its title, rules and alternatives.
  const std::vector<std::string> nvl = lineas_texto("obra.NVL");
  ASSERT_GE(nvl.size(), 12u + 26);
  EXPECT_EQ(nvl[9], "     Definición de envolventes empleadas en el cálculo con KALMOR4");
  EXPECT_EQ(nvl[10], "");
  EXPECT_EQ(nvl[11], "");
  const std::string regla = "   " + std::string(76, '-');
  const std::string b18(18, ' '), b7(7, ' ');
  const std::vector<std::string> elu = {
      "   Envolvente de Estado Límite Último [ELU]",
      regla,
      "   Alternativa    Hipótesis                   G           ",
      regla,
      "",
      "       1",
      b18 + "Peso Propio         " + b7 + "1.35",
      b18 + "Carga Muerta        " + b7 + "1.50",
      b18 + "Sobrecarga Uniforme " + b7 + "0.30",
      b18 + "Reológicas          " + b7 + "1.35",
      "",
      "       2",
      b18 + "Peso Propio         " + b7 + "1.35",
      b18 + "Carga Muerta        " + b7 + "0.75",
      b18 + "Carros              " + b7 + "0.90",
      b18 + "Descenso de Apoyos  " + b7 + "1.20",
      "",
      "       3",
      b18 + "Peso Propio         " + b7 + "1.00",
      b18 + "Carga Muerta        " + b7 + "1.00",
      b18 + "Sobrecarga Uniforme " + b7 + "0.30",
      b18 + "Reológicas          " + b7 + "1.35",
      "",
      "       4",
      b18 + "Peso Propio         " + b7 + "1.00",
      b18 + "Carga Muerta        " + b7 + "0.75",
  };
  EXPECT_EQ(std::vector<std::string>(nvl.begin() + 12, nvl.begin() + 12 + 26), elu);
  EXPECT_EQ(nvl.back(), "");
}

// The action files for one and two spans, with and without self-weight phases; a settlement of 0
// writes no settlement action though the envelopes still name it.
TEST_F(EnvolventesBJ, ArchivosDeAcciones) {
  fases_peso_propio(2);
  ejecuta();
  const std::vector<std::string> carros = {
      "P W",           "L Carro11 1.0", "O", "L Carro12 1.0", "O", "L Carro13 1.0", "O",
      "L Carro14 1.0", "O",             "L Carro15 1.0", "O", "L Carro16 1.0"};
  EXPECT_EQ(lineas_inp("PesoPropio.EWK"),
            (std::vector<std::string>{"P S", "L PPropio1 1.0", "L PPropio2 1.0"}));
  EXPECT_EQ(lineas_inp("CargaMuerta.EWK"), (std::vector<std::string>{"P S", "L CMuert1 1.0"}));
  EXPECT_EQ(lineas_inp("Reologicas.EWK"), (std::vector<std::string>{"P W", "L Reolog 1.0"}));
  EXPECT_EQ(lineas_inp("SobrecargasUnif.EWK"),
            (std::vector<std::string>{"P W", "L SCUnif11 1.0", "P W", "L SCUnif12 1.0"}));
  EXPECT_EQ(lineas_inp("Carros.EWK"), carros);
  EXPECT_EQ(lineas_inp("Frenado.EWK"),
            (std::vector<std::string>{"P W", "L Frenado 1.0", "O", "L Frenado -1.0"}));
  EXPECT_EQ(lineas_inp("Temperatura.EWK"),
            (std::vector<std::string>{"P W", "L Temperat 1.0", "O", "L Temperat -1.0"}));
  EXPECT_EQ(lineas_inp("Viento.EWK"),
            (std::vector<std::string>{"P W", "L VienLong 1.0", "O", "L VienLong -1.0", "P W",
                                      "L VienVert 1.0", "O", "L VienVert -1.0", "A", "P W",
                                      "L VienTran 1.0", "O", "L VienTran -1.0", "P W",
                                      "L VienVert 1.0", "O", "L VienVert -1.0"}));
  EXPECT_EQ(lineas_inp("DescensoApoyos.EWK"),
            (std::vector<std::string>{"P W", "L DescE-1 1.0", "O", "L DescE-2 -1.0"}));

  // Two spans, no self-weight phase, no settlement.
  std::filesystem::remove_all(host("k4/obra.K4P/INP"));
  std::filesystem::create_directories(host("k4/obra.K4P/INP"));
  cambia({{"**DATOS_GENERALES", 1, "2 4"},
          {"[DIAFRAGMA INTERMEDIO BJ mm]", 5, "3 3"},
          {"**DESCENSO_DE_APOYOS", 1, "0"}});
  ejecuta();
  EXPECT_EQ(lineas_inp("PesoPropio.EWK"), (std::vector<std::string>{"P S"}));
  EXPECT_EQ(lineas_inp("CargaMuerta.EWK"),
            (std::vector<std::string>{"P S", "L CMuert1 1.0", "L CMuert2 1.0"}));
  EXPECT_EQ(lineas_inp("SobrecargasUnif.EWK"),
            (std::vector<std::string>{"P W", "L SCUnif11 1.0", "P W", "L SCUnif12 1.0", "P W",
                                      "L SCUnif21 1.0", "P W", "L SCUnif22 1.0"}));
  EXPECT_EQ(lineas_inp("Carros.EWK").size(), 1u + 12 + 11);
  EXPECT_EQ(lineas_inp("Carros.EWK").back(), "L Carro26 1.0");
  EXPECT_FALSE(std::filesystem::exists(host("k4/obra.K4P/INP/DescensoApoyos.EWK")));
  EXPECT_EQ(lineas_inp("ELU.GBS")[12], "E DescensoApoyos");

  // The settlement action with interior supports.
  cambia({{"**DESCENSO_DE_APOYOS", 1, "0.02"}});
  ejecuta();
  EXPECT_EQ(lineas_inp("DescensoApoyos.EWK"),
            (std::vector<std::string>{"P W", "L DescE-1 1.0", "O", "L DescE-2 -1.0", "O",
                                      "L DescP-1 1.0"}));
}

// Run before the earlier steps made the frame program's folder, the step reports every file it
// cannot create and still writes the listing to its end.
TEST_F(EnvolventesBJ, SinCarpetaDelProgramaDeCalculoElPasoSigue) {
  std::filesystem::remove_all(host("k4/obra.K4P"));
  EXPECT_NO_THROW(ejecuta());
  EXPECT_EQ(paso.textos.back(), "Preproceso acabado");
  EXPECT_FALSE(avisos().textos().empty());
  const std::vector<std::string> nvl = lineas_texto("obra.NVL");
  ASSERT_GE(nvl.size(), 13u);
  EXPECT_EQ(nvl[12], "   Envolvente de Estado Límite Último [ELU]");
  EXPECT_EQ(nvl.back(), "");
}
