// Analysis blocks of the generated data file: the exact default blocks (and the
// analysis's own readers taking them), the user's blocks of
// tests/data/pretensado/analisis.VMR copied by their rules, and the halts on a
// malformed number.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/dovelas/datos_vmr_dovelas.hpp"
#include "vasmo/engine/lectura_vmr.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

// Second line of a generated concrete type. It serves the first and second types; fck is its fifth
// number, so 400 here.
const std::string kL2a =
    "400 150 1100 730 400 2 1.2       line2 1type: cement "
    "content,water content,weight of coarse "
    "aggregate,fine aggregate,fck,alfa1,alfa2";
// Same layout for the third generated type, differing from the one above in cement content (350
// against 400) and fck (300 against 400). A test can therefore tell from the numbers alone which
// type a reader has reached.
const std::string kL2b =
    "350 150 1100 730 300 2 1.2       line2 1type: cement "
    "content,water content,weight of coarse "
    "aggregate,fine aggregate,fck,alfa1,alfa2";
const std::string kLACI =
    "2.35 780      line 3  for ACI Model Only: Creep "
    "coefficient at infinity and shrinkage strain "
    "at infinity";
const std::string kLB3 = "0 0 0 0 0     line 3  for B3 Model Only: Adjusted coefficients";
// Both amplification factors are 1, so creep and shrinkage act in full. The generated first and
// third types end with this line.
const std::string kL4on =
    "1 1 1 1         line4 amplif.factor for creep,amplif.factor for "
    "shrinkage,p1,p2(for B3model)";
// Both factors are 0, which cancels creep and shrinkage for the second type, the internal hole.
// The last two numbers stay at 1 as in kL4on.
const std::string kL4off =
    "0 0 1 1         line4 amplif.factor for creep,amplif.factor for "
    "shrinkage,p1,p2(for B3model)";

// Every block written with its defaults, 7 section types.
const std::string kDefecto =
    "**SECCIONES\r\n"
    "\r\n**DATOS_GENERALES\r\n"
    "4               line1   type of model ... Dirichlet series\r\n"
    "4               line2   number of terms, this value is enough\r\n"
    "1               line3   lamda_i = 10e-0\r\n"
    "0.1             line4   lamda_i = 10e-1\r\n"
    "0.01            line5   lamda_i = 10e-2\r\n"
    "0.001           line6   lamda_i = 10e-3\r\n"
    "0               line7   reference level\r\n"
    "30000           line8   time of calculation\r\n"
    "7                   line9   number of section type\r\n"
    "\r\n**TIEMPO\r\n"
    "2               line1   type of model\r\n"
    "0.1 10.0        line2   ct1, ct2\r\n"
    "1               line3   restart discretization\r\n"
    "\r\n**MODULO_DEFORMACION\r\n"
    "3               line1   MC90 model\r\n"
    "\r\n**FLUENCIA\r\n"
    "3               line1   MC90 model\r\n"
    "\r\n**RETRACCION\r\n"
    "3               line1   MC90 model\r\n"
    "\r\n**RELAJACION\r\n"
    "2               line1   CEB model\r\n"
    "19000 0.78       line2   fpu,relax.influence\r\n"
    "\r\n**HISTORIA_AMBIENTAL\r\n"
    "2               line1   number of intervals\r\n"
    "0 20 70         line2   time,temperature,RH\r\n"
    "10E6 20 70      line3   time,temperature,RH\r\n"
    "\r\n**COMPOSICION_HORMIGON\r\n"
    "3               line1   number of types  Type 1 for deck, Type 2 for "
    "internal hole - no "
    "creep, Type 3 for piers\r\n" +
    kL2a + "\r\n" + kL4on + "\r\n" + kL2a + "\r\n" + kL4off + "\r\n" + kL2b + "\r\n" + kL4on +
    "\r\n"
    "\r\n**RESULTADOS_SI_T_CARGA\r\n"
    "0               line1   0...produce all results,1...only results for "
    "loading time\r\n"
    "\r\n**RESULTADOS\r\n"
    "1               line1   Homogenized cross-section properties, output: "
    "*name*.CAR\r\n"
    "1               line2   Deformations and curvatures, output: "
    "*name*.DEF\r\n"
    "1               line3   Stress in passive reinforcement, output: "
    "*name*.PSV\r\n"
    "1               line4   Stress in structural steel, output: *name*.AES\r\n"
    "1               line5   Stress in concrete, output: *name*.SIG\r\n"
    "1               line6   Stress in prestressing, output: *name*.ACT\r\n"
    "1               line7   Relaxation of prestressing: *name*.REL\r\n"
    "1               line8   Prestressing layout and force along cable, "
    "output: *name*.DEP\r\n"
    "1               line9   Displacements, output: *name*.DES\r\n"
    "1               line10  Forces in bars, output: *name*.ESF\r\n"
    "1               line11  Reactions, output: *name*.REA\r\n"
    "\r\n**DATOS_NO_LINEALIDAD\r\n"
    "0               line1   0...Do not consider non linear creep\r\n"
    "\r\n**FISURACION\r\n"
    "0               line1   0...Do not consider cracking\r\n"
    "\r\n**RESISTENCIA_A_TRACCION\r\n"
    "0               line1   0...Do not consider tensile strength when "
    "cracked\r\n";

// Each test starts from an output file that holds just the **SECCIONES header, with the analysis's
// global variables reset. Those globals are filled by the lee_* readers, so without the reset one
// test's values could satisfy the expectations of another.
class DatosVmrDovelas : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    // The writer keeps what the file already holds and adds its blocks after it, which is why
    // kDefecto begins with this same header.
    escribe_bytes("D-obra.VMR", "**SECCIONES\r\n");
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }

  // Writes the blocks from the user's file analisis.VMR (the fixture with its
  // lines changed).
  void escribe(const Cambios& cambios = {}) {
    // Each change pairs a text of the fixture with its replacement. The fixture is copied anew on
    // every call, so changes don't build up from one call to the next.
    copia_fixture("pretensado/analisis.VMR", cambios);
    // The final 7 is the number of section types, and it comes out on line9 of **DATOS_GENERALES.
    escribe_datos_vmr_dovelas(sistema("analisis.VMR"), salida(), 0, 7);
  }
  std::string salida() const { return sistema("D-obra.VMR"); }

  // The lines of one block of the generated file, without its header.
  std::vector<std::string> bloque(const std::string& cabecera) const {
    // Finds the first block with this exact header and returns its lines in order. The result is
    // empty when the header is absent or when nothing follows it before an empty line or another
    // header.
    const auto lineas = lineas_host(host("D-obra.VMR"));
    std::vector<std::string> b;
    bool dentro = false;
    for (const std::string& l : lineas) {
      if (dentro && (l.empty() || l.rfind("**", 0) == 0)) break;
      if (dentro) b.push_back(l);
      // Tested last so that the header itself isn't collected: the flag takes effect from the next
      // line on.
      if (l == cabecera) dentro = true;
    }
    return b;
  }
};

TEST_F(DatosVmrDovelas, SinBloquesDelUsuarioSeEscribenLosDeDefecto) {
  // The user's file has a definition block and none of the analysis blocks, so every block must
  // come from the defaults.
  escribe_bytes("obra.VMR", "[DEFINICION DOVELAS M]\r\n8 3 2 3 4 4 4\r\n");
  escribe_datos_vmr_dovelas(sistema("obra.VMR"), salida(), 0, 7);
  // Compares raw bytes, so column spacing and the \r\n line ends count as well as the values.
  EXPECT_EQ(lee_bytes("D-obra.VMR"), kDefecto);
  EXPECT_TRUE(avisos().textos().empty());

  // The analysis reads every block without a missing-header message.
  const std::string obra = sistema("D-obra");
  // The creep model is read before the compositions, whose lines per type depend on it: two for
  // model 3, three for models 0 and 1.
  lee_datos_generales_vmr(obra);
  lee_modelo_tiempo_vmr(obra);
  lee_modelo_traccion_vmr(obra);
  lee_modelo_modulo_vmr(obra);
  lee_modelo_fluencia_vmr(obra);
  lee_modelo_retraccion_vmr(obra);
  lee_modelo_relajacion_vmr(obra);
  lee_composiciones_hormigon_vmr(obra);
  lee_historia_ambiental_vmr(obra);
  lee_resultados_t_carga_vmr(obra);
  lee_salida_resultados_vmr(obra);
  lee_no_linealidad_vmr(obra);
  lee_fisuracion_vmr(obra);
  EXPECT_TRUE(avisos().textos().empty()) << ultimo_aviso();
  EXPECT_EQ(NumTerminos, 4);
  EXPECT_DOUBLE_EQ(TiempoFinal, 30000.0);
  EXPECT_EQ(NumSeccionesTipo, 7);
  EXPECT_EQ(ModeloFluencia, 3);
  EXPECT_EQ(NumComposiciones, 3);
  // Comes from kL2b, the third type. Reading 300 shows that the two earlier types were passed over
  // with the right number of lines.
  EXPECT_DOUBLE_EQ(ComposicionesHormigon[3].fck, 300.0);
  EXPECT_EQ(NumMedidasAmbientales, 2);
  for (int k = 1; k <= kNumSalidasResultados; ++k) EXPECT_TRUE(SalidaResultados[k]) << k;
}

TEST_F(DatosVmrDovelas, BloquesDelUsuarioSegunSusReglas) {
  escribe();
  // The number of terms sets how many lamda lines are copied: 6 terms give the six values from 1
  // down to 0.00001, where the default of 4 gives four. The last line carries the generated text
  // and the 7 passed by escribe.
  EXPECT_EQ(bloque("**DATOS_GENERALES"),
            (std::vector<std::string>{"4               modelo", "6               t\xe9rminos", "1",
                                      "0.1", "0.01", "0.001", "0.0001", "0.00001",
                                      "0               nivel", "9000            tiempo",
                                      "7                   line9   number of section type"}));
  // An empty line ends the copy.
  EXPECT_EQ(bloque("**TIEMPO"),
            (std::vector<std::string>{"1               modelo", "0.5 5.0         ct1 ct2"}));
  EXPECT_EQ(bloque("**FLUENCIA"), (std::vector<std::string>{"1               ACI"}));
  // Creep law 1: the user's deck type (three lines), then the two generated
  // types with LACI.
  EXPECT_EQ(bloque("**COMPOSICION_HORMIGON"),
            (std::vector<std::string>{"3               line1   number of types",
                                      "300 140 1000 700 350 1 1.1   tablero", "2.5 800 10 2    ACI",
                                      "1 1 1 1         factores", kL2a, kLACI, kL4off, kL2b, kLACI,
                                      kL4on}));
  // Blocks the user's file lacks keep their defaults.
  EXPECT_EQ(bloque("**RELAJACION"),
            (std::vector<std::string>{"2               line1   CEB model",
                                      "19000 0.78       line2   fpu,relax.influence"}));
}

// The lines per type follow the creep model. With model 3 the block has 1 + 3 x 2 = 7 lines; with
// 0 or 1 it has 1 + 3 x 3 = 10.
TEST_F(DatosVmrDovelas, LineasDeComposicionSegunElModeloDeFluencia) {
  struct Caso {
    std::string fluencia;
    bool composicion_usuario;
    std::vector<std::string> esperado;
  };
  // The wording of the count line shows which path was taken: this long text heads a fully
  // generated block, the shorter one below a block whose deck type came from the user.
  const std::string tipos_defecto =
      "3               line1   number of types  Type 1 for deck, Type 2 for "
      "internal hole - no "
      "creep, Type 3 for piers";
  const std::string tipos_usuario = "3               line1   number of types";
  const std::string tablero = "300 140 1000 700 350 1 1.1   tablero";
  // The user's deck lines are taken by count, not by content. With model 3 just two are copied, so
  // the line labelled ACI stays in and the factores line drops out.
  const Caso casos[] = {
      {"3", true, {tipos_usuario, tablero, "2.5 800 10 2    ACI", kL2a, kL4off, kL2b, kL4on}},
      {"0",
       true,
       {tipos_usuario, tablero, "2.5 800 10 2    ACI", "1 1 1 1         factores", kL2a, kLB3,
        kL4off, kL2b, kLB3, kL4on}},
      {"0", false, {tipos_defecto, kL2a, kLB3, kL4on, kL2a, kLB3, kL4off, kL2b, kLB3, kL4on}},
      {"1", false, {tipos_defecto, kL2a, kLACI, kL4on, kL2a, kLACI, kL4off, kL2b, kLACI, kL4on}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fluencia + (c.composicion_usuario ? " usuario" : " defecto"));
    // Emptied for each case because bloque returns the first match: blocks left by the previous
    // case would be compared instead of the new ones.
    escribe_bytes("D-obra.VMR", "");
    Cambios cambios{{"1               ACI", c.fluencia}};
    // Renaming the header hides the user's block from the writer, which then generates all three
    // types.
    if (!c.composicion_usuario) cambios.push_back({"**COMPOSICION_HORMIGON", "**OTRO"});
    escribe(cambios);
    EXPECT_EQ(bloque("**COMPOSICION_HORMIGON"), c.esperado);
  }
}

// A malformed number halts the writing instead of falling back to the default, and the message
// names both the value and its block.
TEST_F(DatosVmrDovelas, NumeroMalEscritoDetiene) {
  EXPECT_EQ(detencion([&] {
              escribe({{"1               ACI", "ACI"}});
            }),
            "Error al leer el modelo de fluencia (Entero) en **FLUENCIA");
  // This value also decides how many lamda lines follow, so the copy can't go on without it.
  EXPECT_EQ(detencion([&] {
              escribe({{"6               t\xe9rminos", "seis"}});
            }),
            "Error leyendo número de términos (Entero) en **DATOS_GENERALES");
}

}  // namespace
