// Result lines of a bar section: the single-line layouts of .INCESF and .REL, the blocks of .ACT,
// .PSV, .AES and .SIG below an existing head, the stress-history files, the rheology listing .REO
// and the creep state kept in memory. Whole files are compared byte for byte against the fixtures
// of tests/data/lineas_seccion (Windows-1252, CR LF).

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/anadidos_vasmo.hpp"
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

// The .INCESF lines of a section update go in with one opening: the same bytes as one append per
// line. Without the file, every line tries on its own and shows its message, and nothing is
// created.
TEST_F(LineasSeccionVasmo, LineasIncesfDeUnaVez) {
  const std::string lineas[] = {linea_eps_fl_incesf(-1.26e-5, 350000.5),
                                linea_eps_fl_incesf(2e-6, 350000.5),
                                linea_incesf(2, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6)};
  std::string juntas;
  for (const std::string& l : lineas) juntas += l + "\r\n";
  escribe_bytes("obra.INCESF", "CABECERA\r\n");
  anade_lineas_incesf(juntas);
  EXPECT_EQ(lee_bytes("obra.INCESF"), "CABECERA\r\n" + juntas);
  EXPECT_TRUE(avisos_registrados().avisos.empty());

  std::filesystem::remove(host("obra.INCESF"));
  anade_lineas_incesf(juntas);
  EXPECT_EQ(avisos_registrados().avisos.size(), 3u);
  for (const Aviso& a : avisos_registrados().avisos)
    EXPECT_EQ(a.texto.rfind("Error numero 2 (no existe el fichero) al añadir al fichero ", 0), 0u)
        << a.texto;
  EXPECT_FALSE(std::filesystem::exists(host("obra.INCESF")));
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
  const std::string esperado = "Archivo: " + ruta_pantalla(TituloObra) + fixture_lineas("obra.REO").substr(13);
  EXPECT_EQ(lee_bytes("obra.REO"), esperado);
  EXPECT_TRUE(avisos_registrados().avisos.empty()) << ultimo_aviso();
}

// The value that the old text form of the creep state (formatea_exponente(x, 17, 4), one per
// line) read back as.
bool leido_del_texto(double x, double& leido) {
  return convierte_real(formatea_exponente(x, 17, 4), leido);
}

bool mismos_bits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The state keeps each value as its text form read back, bit for bit: over random bit patterns
// (every exponent, subnormals and both signs), the exact decimal ties at the 17th digit (which the
// form rounds away from zero), the neighbours of every power of ten and of two, and the ends of
// the range. Zeros read back as +0; NaN and the infinities do not read back at all.
TEST(LineasSeccionFormatos, ElEstadoDeFluenciaGuardaLoQueSuTextoLeia) {
  std::vector<double> valores = {0.0,
                                 -0.0,
                                 1.0,
                                 -1.0 / 3.0,
                                 0.1,
                                 std::numeric_limits<double>::denorm_min(),
                                 -std::numeric_limits<double>::denorm_min(),
                                 std::numeric_limits<double>::min(),
                                 std::nextafter(std::numeric_limits<double>::min(), 0.0),
                                 std::numeric_limits<double>::max(),
                                 -std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::epsilon()};
  for (int e = -1074; e <= 1023; ++e) {
    const double x = std::ldexp(1.0, e);
    for (double v : {x, std::nextafter(x, 0.0), std::nextafter(x, HUGE_VAL)}) {
      valores.push_back(v);
      valores.push_back(-v);
    }
  }
  for (int e = -323; e <= 308; ++e) {
    double x = 0.0;
    ASSERT_TRUE(convierte_real("1E" + std::to_string(e), x));
    double v = x;
    for (int k = 0; k < 3; ++k) v = std::nextafter(v, 0.0);
    for (int k = 0; k < 7; ++k, v = std::nextafter(v, HUGE_VAL)) {
      valores.push_back(v);
      valores.push_back(-v);
    }
  }
  std::mt19937_64 azar(20240611);
  for (int i = 0; i < 200000; ++i) {
    const double x = std::bit_cast<double>(azar());
    if (std::isfinite(x)) valores.push_back(x);
  }
  // Ties: x = m / 2^(17 - e) with m odd in the decade [10^e, 10^(e+1)) has exactly 18 significant
  // digits, the last a 5.
  int empates = 0;
  for (int e = -20; e <= 15; ++e) {
    for (int i = 0; i < 2000; ++i) {
      const double base = std::pow(10.0, e);
      const double m =
          std::floor(std::ldexp(base * (1.0 + 9.0 * (azar() >> 11) * 0x1p-53), 17 - e) / 2.0) *
              2.0 +
          1.0;
      if (m >= 0x1p53) continue;
      const double x = std::ldexp(m, e - 17);
      char texto[64];
      const auto r =
          std::to_chars(texto, texto + sizeof texto, x, std::chars_format::scientific, 17);
      const std::string_view t(texto, static_cast<std::size_t>(r.ptr - texto));
      if (t[t.find('e') - 1] != '5') continue;  // beyond the decade: no tie at 17 digits
      ++empates;
      valores.push_back(x);
      valores.push_back(-x);
    }
  }
  EXPECT_GT(empates, 40000);

  for (double x : valores) {
    double esperado = 0.0;
    ASSERT_TRUE(leido_del_texto(x, esperado)) << formatea_exponente(x, 17, 4);
    double leido = -1.0;
    ASSERT_TRUE(real_leido_estado_fluencia(x, leido)) << formatea_exponente(x, 17, 4);
    ASSERT_TRUE(mismos_bits(leido, esperado))
        << formatea_exponente(x, 17, 4) << ": " << leido << " " << esperado;
  }
  for (double x : {std::numeric_limits<double>::quiet_NaN(), HUGE_VAL, -HUGE_VAL}) {
    double esperado = 5.0, leido = 5.0;
    EXPECT_FALSE(leido_del_texto(x, esperado));
    EXPECT_FALSE(real_leido_estado_fluencia(x, leido));
  }
}

TEST_F(LineasSeccionVasmo, EstadoDeFluenciaIdaYVueltaEnMemoria) {
  EstadoFluenciaSeccion estado;
  const double valores[] = {0.1,     -1.0 / 3.0,    1e-300,
                            -2.5e-7, 6.02214076e23, std::numeric_limits<double>::denorm_min(),
                            0.0,     -0.0};
  int n = 0;
  for (int p = 1; p <= kMaxPartesHormigon; ++p)
    for (int j = 1; j <= kValoresHistoriaParte; ++j)
      for (int k = 1; k <= kTerminosEstadoFluencia; ++k)
        estado[p][j][k] = valores[n++ % 8] * (1 + p + 0.01 * j + 1e-4 * k);
  guarda_estado_fluencia(7, estado);
  EXPECT_FALSE(std::filesystem::exists(host("obraAG.7")));  // nothing on disk
  // What is kept does not follow later changes of the table it came from.
  const EstadoFluenciaSeccion original = estado;
  estado[1][1][1] = 99.0;

  EstadoFluenciaSeccion leido;
  ASSERT_TRUE(lee_estado_fluencia(7, leido));
  for (int p = 1; p <= kMaxPartesHormigon; ++p)
    for (int j = 1; j <= kValoresHistoriaParte; ++j)
      for (int k = 1; k <= kTerminosEstadoFluencia; ++k) {
        double esperado = 0.0;
        ASSERT_TRUE(leido_del_texto(original[p][j][k], esperado));
        ASSERT_TRUE(mismos_bits(leido[p][j][k], esperado)) << p << " " << j << " " << k;
      }
  // The eighth value (part 1, fibre 2, term 4) is -0, read as +0.
  ASSERT_TRUE(std::signbit(original[1][2][4]));
  EXPECT_FALSE(std::signbit(leido[1][2][4]));

  // A new state replaces the old; each section and each job has its own.
  estado[2][3][4] = 1.5;
  guarda_estado_fluencia(7, estado);
  ASSERT_TRUE(lee_estado_fluencia(7, leido));
  EXPECT_EQ(leido[2][3][4], 1.5);
  EXPECT_EQ(leido[1][1][1], 99.0);
  EstadoFluenciaSeccion otro;
  otro[1][1][1] = 5.0;
  EXPECT_FALSE(lee_estado_fluencia(8, otro));
  EXPECT_EQ(otro[1][1][1], 5.0);
  const std::string titulo = TituloObra;
  TituloObra = sistema("otra");
  EXPECT_FALSE(lee_estado_fluencia(7, otro));
  TituloObra = titulo;
  EXPECT_EQ(estados_fluencia_guardados(), 1);

  olvida_estados_fluencia();
  EXPECT_EQ(estados_fluencia_guardados(), 0);
  EXPECT_FALSE(lee_estado_fluencia(7, otro));
  EXPECT_TRUE(avisos_registrados().avisos.empty());
}

// Entries never written read as their table's fill value; a fill of -0 (in a part, or in the
// whole table) reads back as +0 in every entry it stands for, as the text of every entry did.
TEST_F(LineasSeccionVasmo, EstadoDeFluenciaConValoresDeRelleno) {
  TablaFija<double, 1, kTerminosEstadoFluencia> menos_cero;
  menos_cero.llena(-0.0);
  TablaFija<TablaFija<double, 1, kTerminosEstadoFluencia>, 1, kValoresHistoriaParte> parte;
  parte.llena(menos_cero);
  parte[3][2] = 4.0;
  for (const bool toda_la_tabla : {false, true}) {
    EstadoFluenciaSeccion estado;
    if (toda_la_tabla) estado.llena(parte);
    estado[2] = parte;
    estado[2][5][1] = -7.0;
    guarda_estado_fluencia(1, estado);
    EstadoFluenciaSeccion leido;
    ASSERT_TRUE(lee_estado_fluencia(1, leido));
    for (int p = 1; p <= kMaxPartesHormigon; ++p)
      for (int j = 1; j <= kValoresHistoriaParte; ++j)
        for (int k = 1; k <= kTerminosEstadoFluencia; ++k) {
          double esperado = 0.0;
          ASSERT_TRUE(leido_del_texto(estado[p][j][k], esperado));
          ASSERT_TRUE(mismos_bits(leido[p][j][k], esperado))
              << toda_la_tabla << " " << p << " " << j << " " << k;
        }
    EXPECT_EQ(leido[2][3][2], 4.0);
    EXPECT_EQ(leido[2][5][1], -7.0);
  }
  olvida_estados_fluencia();
}

TEST_F(LineasSeccionVasmo, EstadoDeFluenciaSinEstadoONoFinito) {
  EstadoFluenciaSeccion estado;
  estado[1][1][1] = 5.0;
  EXPECT_FALSE(lee_estado_fluencia(3, estado));  // no state: it stays, no message
  EXPECT_EQ(estado[1][1][1], 5.0);
  EXPECT_TRUE(avisos_registrados().avisos.empty());

  // A value that is not finite had no number as its text: reading the state fails as reading
  // that text did, and leaves the table as it was.
  for (double x : {std::numeric_limits<double>::quiet_NaN(), -HUGE_VAL}) {
    EstadoFluenciaSeccion malo;
    malo[1][1][1] = 2.0;
    malo[10][31][4] = x;
    guarda_estado_fluencia(3, malo);
    try {
      lee_estado_fluencia(3, estado);
      ADD_FAILURE() << "sin error";
    } catch (const ErrorES& e) {
      EXPECT_EQ(e.codigo(), 106);
      EXPECT_EQ(e.archivo(), TituloObra + "AG.3");
    }
    EXPECT_EQ(estado[1][1][1], 5.0);
  }
  olvida_estados_fluencia();
}

}  // namespace

// ---- Appends through one opening per pass over the sections ----------------------------------
// The section writers inside a pass open each file once, leave the same bytes as one opening per
// append, report a missing file at each append as before, and leave every file whole when the
// pass ends, however it ends.

namespace {

// The job of the line tests, with a section of one part of two fibres.
class AnadidosVasmo : public LineasSeccionVasmo {
 protected:
  void SetUp() override {
    LineasSeccionVasmo::SetUp();
    fibras_.num_partes = 1;
    fibras_.num_fibras[1] = 2;
    fibras_.ordenada[1][1] = 0;
    fibras_.ordenada[1][2] = 50;
  }

  void cabeceras() {
    escribe_bytes("obra.SIG", "CABECERA SIG\r\n");
    escribe_bytes("obra.INCESF", "CABECERA INCESF\r\n");
  }

  // What a pass over `n` sections appends: a .SIG block and an .INCESF line per section.
  void escribe_secciones(int n) {
    for (int s = 1; s <= n; ++s) {
      HistoriaPartesSeccion[s][1][1] = -10.5 * s;
      HistoriaPartesSeccion[s][1][2] = 3.25 * s;
      escribe_lineas_sig(s, fibras_, 60);
      escribe_linea_incesf(s, 0.1 * s, 0.2, 0.3, 0.4, 0.5, 0.6);
    }
  }

  fibras_seccion fibras_;
};

// Each file is opened once for the whole pass, and ends with the bytes that one opening per
// append leaves.
TEST_F(AnadidosVasmo, UnaAperturaPorArchivoEnLaPasada) {
  cabeceras();
  escribe_secciones(6);
  const std::string sig = lee_bytes("obra.SIG");
  const std::string incesf = lee_bytes("obra.INCESF");
  ASSERT_NE(sig, "CABECERA SIG\r\n");

  cabeceras();
  reinicia_estadisticas_archivos();
  {
    PasadaAnadidosVasmo pasada;
    escribe_secciones(6);
    EXPECT_EQ(anadidos_abiertos_vasmo(), 2);
    EXPECT_EQ(estadisticas_archivos().aperturas, 2);
    pasada.termina();
  }
  EXPECT_EQ(anadidos_abiertos_vasmo(), 0);
  EXPECT_FALSE(pasada_anadidos_activa());
  EXPECT_EQ(lee_bytes("obra.SIG"), sig);
  EXPECT_EQ(lee_bytes("obra.INCESF"), incesf);
  EXPECT_TRUE(avisos_registrados().avisos.empty());
}

// A pass inside another keeps nothing of its own: the files stay open until the outer one ends.
TEST_F(AnadidosVasmo, UnaPasadaDentroDeOtraNoCierraLaDeFuera) {
  cabeceras();
  escribe_secciones(2);
  const std::string sig = lee_bytes("obra.SIG");

  cabeceras();
  reinicia_estadisticas_archivos();
  {
    PasadaAnadidosVasmo fuera;
    escribe_secciones(1);
    {
      PasadaAnadidosVasmo dentro;
      dentro.termina();
    }
    EXPECT_EQ(anadidos_abiertos_vasmo(), 2);
    EXPECT_TRUE(pasada_anadidos_activa());
    HistoriaPartesSeccion[2][1][1] = -21;
    HistoriaPartesSeccion[2][1][2] = 6.5;
    escribe_lineas_sig(2, fibras_, 60);
    escribe_linea_incesf(2, 0.2, 0.2, 0.3, 0.4, 0.5, 0.6);
    fuera.termina();
  }
  EXPECT_EQ(estadisticas_archivos().aperturas, 2);
  EXPECT_EQ(lee_bytes("obra.SIG"), sig);
}

// A file closed in the middle of a pass (so that it can be read) is whole at that point, and the
// next append opens it again and goes on after it.
TEST_F(AnadidosVasmo, ElArchivoEstaCompletoCuandoSeLee) {
  cabeceras();
  escribe_secciones(4);
  const std::string sig_final = lee_bytes("obra.SIG");
  cabeceras();
  escribe_secciones(2);
  const std::string sig_mitad = lee_bytes("obra.SIG");

  cabeceras();
  {
    PasadaAnadidosVasmo pasada;
    escribe_secciones(2);
    cierra_anadido_vasmo(TituloObra + ".SIG");
    EXPECT_EQ(anadidos_abiertos_vasmo(), 1);
    EXPECT_EQ(lee_bytes("obra.SIG"), sig_mitad);
    for (int s = 3; s <= 4; ++s) {
      HistoriaPartesSeccion[s][1][1] = -10.5 * s;
      HistoriaPartesSeccion[s][1][2] = 3.25 * s;
      escribe_lineas_sig(s, fibras_, 60);
    }
    pasada.termina();
  }
  EXPECT_EQ(lee_bytes("obra.SIG"), sig_final);
}

// A missing file is reported at every append that tries it, as without a pass, is not created and
// is not held; the other files of the pass go on.
TEST_F(AnadidosVasmo, UnArchivoQueFaltaSeAvisaEnCadaAnadido) {
  escribe_bytes("obra.INCESF", "CABECERA INCESF\r\n");
  {
    PasadaAnadidosVasmo pasada;
    escribe_secciones(3);
    EXPECT_EQ(anadidos_abiertos_vasmo(), 1);
    pasada.termina();
  }
  const auto textos = avisos_registrados().textos();
  ASSERT_EQ(textos.size(), 3u);
  for (const std::string& t : textos)
    EXPECT_EQ(t, "Error numero 2 (no existe el fichero) al añadir al fichero " +
                     ruta_pantalla(TituloObra + ".SIG"))
        << t;
  EXPECT_FALSE(std::filesystem::exists(host("obra.SIG")));
  std::string incesf = "CABECERA INCESF\r\n";
  for (int s = 1; s <= 3; ++s) incesf += linea_incesf(s, 0.1 * s, 0.2, 0.3, 0.4, 0.5, 0.6) + "\r\n";
  EXPECT_EQ(lee_bytes("obra.INCESF"), incesf);
}

// A pass ended by an exception still leaves what it appended in the files.
TEST_F(AnadidosVasmo, UnaPasadaInterrumpidaDejaLosArchivosEnteros) {
  cabeceras();
  escribe_secciones(3);
  const std::string sig = lee_bytes("obra.SIG");
  const std::string incesf = lee_bytes("obra.INCESF");

  cabeceras();
  EXPECT_THROW(
      {
        PasadaAnadidosVasmo pasada;
        escribe_secciones(3);
        throw std::runtime_error("detenido");
      },
      std::runtime_error);
  EXPECT_FALSE(pasada_anadidos_activa());
  EXPECT_EQ(anadidos_abiertos_vasmo(), 0);
  EXPECT_EQ(lee_bytes("obra.SIG"), sig);
  EXPECT_EQ(lee_bytes("obra.INCESF"), incesf);
}

}  // namespace
