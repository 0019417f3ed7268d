// The "Pte Voladizos" command as a whole: the small bridge of tests/data/puente turned into a
// model that the engine reads and calculates, and the refusals before anything is written.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/dovelas/pte_voladizos.hpp"
#include "vasmo/dovelas/tests/ayuda_dovelas.hpp"
#include "vasmo/engine/calculo_vasmo.hpp"
#include "vasmo/engine/lectura_vmr.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/tests/ayuda_calculo_vasmo.hpp"
#include "vasmo/engine/tests/ayuda_reacciones_vasmo.hpp"

namespace {

class PteVoladizos : public PruebaCalculoVasmo {
 protected:
  void SetUp() override {
    PruebaCalculoVasmo::SetUp();
    copia_fixture("puente/puente.VMR");
    // As "Abrir" leaves the globals.
    ArchivoVmr = sistema("puente.VMR");
    CarpetaVmr = sistema() + "\\";
    NombreVmr = "puente";
    TituloObra = sistema("puente");
  }
};

// Area (m2) of the fixture's deck section at abscissa x: 4 m wide, P5 + P6 + P8 = 1.5 m plus
// P7, which grows from 0.5 at the cantilever tip (x = 8) by 0.05 per m towards the pier (x = 16)
// and mirrors beyond it.
double area_tablero(double x) {
  double p7 = 0.5;
  if (x > 8.0 && x <= 16.0) p7 = 0.5 + 0.05 * (x - 8.0);
  if (x > 16.0 && x < 24.0) p7 = 0.5 + 0.05 * (24.0 - x);
  return 4.0 * (1.5 + p7);
}

// The generated model read back by the engine and calculated: the reactions of the first load
// step (day 10, the two pier segments cast on the pier) carry their self-weight.
TEST_F(PteVoladizos, ModeloGeneradoSeLeeYSeCalcula) {
  ejecuta_pte_voladizos();
  for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
  const std::string generado = lee_bytes("D-puente.VMR");
  ASSERT_FALSE(generado.empty());
  ASSERT_FALSE(lee_bytes("D-puente.MTA").empty());
  // The user's own file is left as it was.
  EXPECT_EQ(lee_bytes("puente.VMR"), lee_fixture("puente/puente.VMR"));

  // Analysis blocks the user did not give are written with their default lines.
  for (const char* bloque :
       {"\r\n**TIEMPO\r\n2               line1   type of model\r\n"
        "0.1 10.0        line2   ct1, ct2\r\n1               line3   restart discretization\r\n",
        "\r\n**FISURACION\r\n0               line1   0...Do not consider cracking\r\n",
        "\r\n**RELAJACION\r\n2               line1   CEB model\r\n"
        "19000 0.78       line2   fpu,relax.influence\r\n"})
    EXPECT_NE(generado.find(bloque), std::string::npos) << bloque;
  // The user's general data with the number of section types of the model: 3 x 8 + 3 x 2.
  EXPECT_NE(generado.find("\r\n30                   line9   number of section type\r\n"),
            std::string::npos);

  // Read back as the analysis window would after opening the generated file.
  const auto abre_generado = [this] {
    ArchivoVmr = sistema("D-puente.VMR");
    CarpetaVmr = sistema() + "\\";
    NombreVmr = "D-puente";
    TituloObra = sistema("D-puente");
  };
  abre_generado();
  ASSERT_TRUE(lee_datos_vmr(TituloObra));
  for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
  EXPECT_EQ(NumNudos, 11);
  EXPECT_EQ(NumBarras, 10);
  EXPECT_EQ(NumSeccionesTipo, 30);
  EXPECT_EQ(NumFamilias, 2);
  reinicia_modelo_vasmo();
  abre_generado();

  calcula_vasmo_opcion(nullptr, nullptr);
  for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
  const auto rea = lee_bloques_rea(lee_bytes("D-puente.REA"));
  ASSERT_FALSE(rea.empty());
  EXPECT_EQ(rea.front().tiempo, "10.00");
  // Bars 4 and 5, 12..16 and 16..20: Simpson volumes of their areas.
  double peso = 0.0;
  for (double x0 : {12.0, 16.0})
    peso += 2.5 * 4.0 * (area_tablero(x0) + 4.0 * area_tablero(x0 + 2.0) + area_tablero(x0 + 4.0)) /
            6.0;
  EXPECT_NEAR(peso, 184.0, 1e-9);
  double fx = 0.0;
  double fy = 0.0;
  for (const auto& [nudo, r] : rea.front().nudos) {
    fx += r[0];
    fy += r[1];
  }
  EXPECT_NEAR(fx, 0.0, 1e-2);
  EXPECT_NEAR(fy, peso, 1e-2);
}

// A layout beyond the 250 bars of the segment table is refused before anything is written.
TEST_F(PteVoladizos, TableroDeMasDe250BarrasSeRechaza) {
  std::string datos = lee_bytes("puente.VMR");
  const std::string linea = "8-8 1(2x4)";
  datos.replace(datos.find(linea), linea.size(), "8-8 1(124x0.5)");  // 2 x 124 + 4 = 252 bars
  escribe_bytes("puente.VMR", datos);
  ejecuta_pte_voladizos();
  ASSERT_EQ(avisos().textos().size(), 1u);
  EXPECT_NE(avisos().textos()[0].find("252"), std::string::npos) << avisos().textos()[0];
  EXPECT_FALSE(std::filesystem::exists(host("D-puente.VMR")));
  EXPECT_FALSE(std::filesystem::exists(host("D-puente.MTA")));
}

// A job typed as the generated file itself: its data file is never overwritten.
TEST_F(PteVoladizos, NoSobrescribeElArchivoDeDatos) {
  std::filesystem::copy_file(host("puente.VMR"), host("D-puente.VMR"));
  TituloObra = sistema("d-PUENTE");
  ejecuta_pte_voladizos();
  ASSERT_EQ(avisos().textos().size(), 1u);
  EXPECT_NE(avisos().textos()[0].find("D-puente.VMR"), std::string::npos);
  EXPECT_EQ(lee_bytes("D-puente.VMR"), lee_bytes("puente.VMR"));
  EXPECT_FALSE(std::filesystem::exists(host("D-puente.MTA")));
}

}  // namespace
