// Result lines of a bar section: the single-line layouts of .INCESF and .REL, the blocks of .ACT,
// .PSV, .AES and .SIG below an existing head, the stress-history files, the rheology listing .REO
// and the creep state file AG.<s>. Whole files are compared byte for byte against the fixtures of
// tests/data/lineas_seccion (Windows-1252, CR LF).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/lineas_seccion_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

std::string fixture_lineas(const std::string& nombre) {
  std::ifstream f(std::filesystem::path(DATOS_PRUEBA) / "lineas_seccion" / nombre,
                  std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class LineasSeccionVasmo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    TituloObra = sistema("obra");
    for (int k = 1; k <= kNumSalidasResultados; ++k) SalidaResultados[k] = true;
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }
};

TEST(LineasSeccionFormatos, LineasDeUnaSolaLinea) {
  struct Caso {
    std::string obtenida, esperada;
  };
  const Caso casos[] = {
      // .INCESF: bar 2 for section 4; a value wider than its field is written whole.
      {linea_incesf(4, 1.2346, -0.5, 12345.678, 0, -0.0004, 3),
       "    2    4     1.235   -0.500 12345.678    0.000    0.000    3.000"},
      {linea_incesf(1800, 0, 0, 0, 0, 0, 0),
       "  600 1800     0.000    0.000    0.000    0.000    0.000    0.000"},
      {linea_eps_fl_incesf(-1.26e-5, 350000.5), "eps_fl=-1.3E-0005 Ecinst[parte]=350000.500 "},
      {linea_eps_fl_incesf(0.0, 0.0), "eps_fl= 0.0E+0000 Ecinst[parte]=     0.000 "},
      // .REL, model 2 and model 3 (also its form before the tensioning, with zeros).
      {linea_rel_modelo2(100, 57.125, 7, 3, 12000.5, 11950.25, -50.25),
       "    100.00     57.13    7    3     12000.50    11950.25        -50.25"},
      {linea_rel_modelo3(100, 0.5, 17, 12, -35.5, 2.25),
       "    100.00      0.50        17          12           -35.50               2.25"},
      {linea_rel_modelo3(10, 30.01, 1, 1, 0, 0),
       "     10.00     30.01         1           1             0.00               0.00"},
  };
  for (const Caso& c : casos) EXPECT_EQ(c.obtenida, c.esperada);
  EXPECT_EQ(base_archivo_seccion("C:\\obras\\p", 1), "C:\\obras\\p11");
  EXPECT_EQ(base_archivo_seccion("p", 6), "p23");
  EXPECT_EQ(nombre_archivo_historia("p23", 2, 14), "p232.H14");
}

// Two sections of bar 1 and one of bar 2 at one output time: the time opens the .PSV and .AES
// blocks on section 1's first layer only; a part with a single fibre gives one .SIG line; a passage
// tensioned at the output time is not listed in .ACT.
TEST_F(LineasSeccionVasmo, LineasDeResultadosDeLasSecciones) {
  for (const char* ext : {".ACT", ".PSV", ".AES", ".SIG", ".INCESF"})
    escribe_bytes(std::string("obra") + ext, "CABECERA\r\n");
  NumFamilias = 2;
  TensionPreviaRelajacion = 13000.125;
  SeccionTipoActual.num_capas = 2;
  SeccionTipoActual.num_perfiles = 1;
  fibras_seccion fibras;
  fibras.num_partes = 2;
  fibras.num_fibras[1] = 3;
  fibras.num_fibras[2] = 1;
  fibras.ordenada[1][1] = 0;
  fibras.ordenada[1][2] = 10;
  fibras.ordenada[1][3] = 20;
  fibras.ordenada[2][1] = 25.5;

  for (int s : {1, 2}) {
    seccion_barra sec;
    sec.numero = s;
    sec.acero_pasivo[1] = -100.5 * s;
    sec.acero_pasivo[2] = 2200.25;
    sec.acero_estructural[1] = -850.0;
    sec.acero_estructural[2] = 1234.567;
    sec.familias = 2;
    sec.familia[1].familia = 1;
    sec.familia[1].t_tesado = 28;
    sec.familia[1].estado[2] = 12500.75 - s;
    sec.familia[2].familia = 2;
    sec.familia[2].t_tesado = 60;  // tensioned at the output time: not yet listed
    HistoriaPartesSeccion[s][1][1] = -45.125 * s;
    HistoriaPartesSeccion[s][1][2] = 999;  // inner fibre: not listed
    HistoriaPartesSeccion[s][1][3] = 12.5;
    HistoriaPartesSeccion[s][2][1] = -3;
    escribe_lineas_act(sec, 60);
    escribe_lineas_psv(sec, 60);
    escribe_lineas_aes(sec, 60);
    escribe_lineas_sig(s, fibras, 60);
  }
  escribe_linea_incesf(2, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6);

  for (const char* ext : {".ACT", ".PSV", ".AES", ".SIG"})
    EXPECT_EQ(lee_bytes(std::string("obra") + ext), fixture_lineas(std::string("obra") + ext)) << ext;
  EXPECT_EQ(lee_bytes("obra.INCESF"),
            "CABECERA\r\n    1    2     0.100    0.200    0.300    0.400    0.500    0.600\r\n");
  EXPECT_TRUE(avisos_registrados().avisos.empty());
}

// A switched-off file is neither opened nor created; .ACT also stays silent without families, and
// the .REL lines without their switch (the file has no head then).
TEST_F(LineasSeccionVasmo, SalidasApagadasNoEscriben) {
  seccion_barra sec;
  sec.numero = 1;
  sec.familias = 1;
  sec.familia[1].t_tesado = 1;
  SeccionTipoActual.num_capas = 1;
  SeccionTipoActual.num_perfiles = 1;
  fibras_seccion fibras;
  fibras.num_partes = 1;
  fibras.num_fibras[1] = 1;
  for (int k : {3, 4, 5, 7}) SalidaResultados[k] = false;
  NumFamilias = 0;  // .ACT on but no family in the model
  escribe_lineas_act(sec, 10);
  escribe_lineas_psv(sec, 10);
  escribe_lineas_aes(sec, 10);
  escribe_lineas_sig(1, fibras, 10);
  escribe_linea_rel_modelo2(10, 1, 1, 1, 0, 0, 0);
  escribe_linea_rel_modelo3(10, 1, 1, 1, 0, 0);
  for (const char* ext : {".ACT", ".PSV", ".AES", ".SIG", ".REL"})
    EXPECT_FALSE(std::filesystem::exists(host(std::string("obra") + ext))) << ext;
  EXPECT_TRUE(avisos_registrados().avisos.empty());

  // Switched on but never started: the opener's message, no crash.
  SalidaResultados[7] = true;
  escribe_linea_rel_modelo3(10, 1, 1, 1, 0, 0);
  EXPECT_NE(ultimo_aviso().find("obra.REL"), std::string::npos) << ultimo_aviso();
}

// Head of a stress-history file and its lines: E (ε + κ (y - y_ref)/100) - creep + shrinkage; a
// fibre whose history was never started is skipped without a message.
TEST_F(LineasSeccionVasmo, HistoriasTensionales) {
  OrdenadaReferencia = 50;
  const std::string base = base_archivo_seccion(TituloObra, 2);  // obra12
  fibras_seccion fibras;
  fibras.num_partes = 1;
  fibras.num_fibras[1] = 2;
  fibras.ordenada[1][1] = 0;
  fibras.ordenada[1][2] = 100;
  fibras.tension_fluencia[1][1] = 2.5;
  fibras.tension_retraccion[1] = -1.0;
  seccion_barra sec;
  sec.E[1] = 300000;
  inicia_archivo_historia(base, 1, 1);
  escribe_historia_tensional(base, sec, fibras, -1e-4, 2e-4, 42.5);
  escribe_historia_tensional(base, sec, fibras, 0, 0, 100);
  // 300000 (-1e-4 + 2e-4 (0 - 50)/100) - 2.5 - 1 = -63.5
  EXPECT_EQ(lee_bytes("obra121.H1"), fixture_lineas("obra121.H1"));
  EXPECT_FALSE(std::filesystem::exists(host("obra121.H2")));
  EXPECT_TRUE(avisos_registrados().avisos.empty());
}

// The rheology listing: the head once, then a block per section; a part cast after a hypothesis
// gives a row of zeros with a negative loading age.
TEST_F(LineasSeccionVasmo, ListadoReologico) {
  TiempoFinal = 10000;
  ModeloFluencia = 3;
  ModeloRetraccion = 3;
  ModeloModulo = 3;
  FactorFluencia = 1;
  FlexibilidadInstantanea = 1;
  NumHipotesis = 2;
  Hipotesis[1][1] = 28;
  Hipotesis[2][1] = 90;
  ComposicionesHormigon[1].fck = 300;
  ComposicionesHormigon[1].factor_flexibilidad = 1;
  ComposicionesHormigon[1].factor_retraccion = 1;
  SeccionTipoActual.num_partes = 2;
  for (int p = 1; p <= 2; ++p) {
    auto& parte = SeccionTipoActual.partes[p];
    parte.composicion = 1;
    parte.E28 = 300000;
    parte.edad_secado = 7;
    parte.perimetro = 500;
    SeccionTipoActual.propiedades[p][kPropArea] = 5000;
  }
  SeccionTipoActual.partes[1].retraso_hormigonado = 0;
  SeccionTipoActual.partes[2].retraso_hormigonado = 60;  // cast at 70, after hypothesis 1
  PrimerListadoReologico = true;
  const HumedadMediaParte humedad = [](int, double) { return 70.0; };
  escribe_reologia_reo(1, 10000, 10, humedad);
  EXPECT_FALSE(PrimerListadoReologico);
  escribe_reologia_reo(2, 10000, 10, humedad);
  // The head names the job with its folder, which is the test's own.
  const std::string esperado = "Archivo: " + TituloObra + fixture_lineas("obra.REO").substr(13);
  EXPECT_EQ(lee_bytes("obra.REO"), esperado);
  EXPECT_TRUE(avisos_registrados().avisos.empty()) << ultimo_aviso();
}

TEST_F(LineasSeccionVasmo, EstadoDeFluenciaIdaYVuelta) {
  EstadoFluenciaSeccion estado;
  const double valores[] = {0.1,     -1.0 / 3.0,    1e-300,
                            -2.5e-7, 6.02214076e23, std::numeric_limits<double>::denorm_min(),
                            0.0};
  int n = 0;
  for (int p = 1; p <= kMaxPartesHormigon; ++p)
    for (int j = 1; j <= kValoresHistoriaParte; ++j)
      for (int k = 1; k <= kTerminosEstadoFluencia; ++k)
        estado[p][j][k] = valores[n++ % 7] * (1 + p + 0.01 * j + 1e-4 * k);
  guarda_estado_fluencia(7, estado);
  ASSERT_TRUE(std::filesystem::exists(host("obraAG.7")));

  const std::string texto = lee_bytes("obraAG.7");
  int lineas = 0;
  for (std::size_t i = texto.find("\r\n"); i != std::string::npos; i = texto.find("\r\n", i + 2))
    ++lineas;
  EXPECT_EQ(lineas, kRealesEstadoFluencia);

  EstadoFluenciaSeccion leido;
  ASSERT_TRUE(lee_estado_fluencia(7, leido));
  for (int p = 1; p <= kMaxPartesHormigon; ++p)
    for (int j = 1; j <= kValoresHistoriaParte; ++j)
      for (int k = 1; k <= kTerminosEstadoFluencia; ++k)
        ASSERT_EQ(leido[p][j][k], estado[p][j][k]) << p << " " << j << " " << k;
  EXPECT_TRUE(avisos_registrados().avisos.empty());
}

TEST_F(LineasSeccionVasmo, EstadoDeFluenciaSinArchivoOTruncado) {
  EstadoFluenciaSeccion estado;
  estado[1][1][1] = 5.0;
  EXPECT_FALSE(lee_estado_fluencia(3, estado));  // no file: the state stays, no message
  EXPECT_EQ(estado[1][1][1], 5.0);
  EXPECT_TRUE(avisos_registrados().avisos.empty());

  escribe_bytes("obraAG.3", "1.0\r\n2.0\r\n");
  EXPECT_THROW(lee_estado_fluencia(3, estado), ErrorES);
  escribe_bytes("obraAG.3", "1.0\r\nx\r\n");
  EXPECT_THROW(lee_estado_fluencia(3, estado), ErrorES);
  EXPECT_EQ(estado[1][1][1], 5.0);  // a failed read leaves the state as it was
}

}  // namespace
