// Reader of the analysis data file: a small two-span model (tests/data/vmr: three nodes, two bars
// of 10 m, one section type, one post-tensioned family along both bars) read into the model
// tables; the same file with its blocks in reverse order and text between them; the messages of a
// missing structure file, a missing block, a malformed number and the counts past their limits.
// Units: cm, kg/cm2, t, m, days.

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/caracteristicas_vasmo.hpp"
#include "vasmo/engine/lectura_vmr.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/pretensado_vasmo.hpp"

namespace {

class LecturaVmr : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    reinicia_avisos_pretensado();
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    reinicia_avisos_pretensado();
    PruebaConCarpeta::TearDown();
  }

  // Copies the model (the data file with its lines changed) and reads it.
  bool lee_modelo(const Cambios& cambios = {}) {
    copia_fixture("vmr/obra.MTA");
    copia_fixture("vmr/obra.VMR", cambios);
    ArchivoVmr = sistema("obra.VMR");
    return lee_datos_vmr(sistema("obra"));
  }

  // The model state the reader fills, as text (to compare two readings).
  static std::string resumen() {
    std::ostringstream s;
    s << ModeloCalculo << ' ' << NumTerminos << ' ' << ParametrosModeloCalculo[2] << ' '
      << TiempoFinal << ' ' << NumSeccionesTipo << ' ' << ModeloTiempo << ' '
      << PrimerIncrementoTiempo << ' ' << PasosPorDecada << ' ' << VuelveAEmpezar << ' '
      << CodigoTraccion << ' ' << ModeloModulo << ' ' << ModeloFluencia << ' ' << ModeloRetraccion
      << ' ' << ModeloRelajacion << ' ' << ParametrosRelajacion[1] << ' '
      << ComposicionesHormigon[1].fck << ' ' << FlexibilidadInstantanea << ' ' << Hipotesis[2][1]
      << ' ' << NumMedidasAmbientales << ' ' << HistoriaAmbiental[3].temperatura << ' '
      << ResultadosSiTCarga << ' ' << FluenciaNoLineal << ' ' << ParametrosFluenciaNoLineal[6]
      << ' ' << CalculoFisuracion;
    for (int k = 1; k <= kNumSalidasResultados; ++k) s << SalidaResultados[k];
    for (const seccion_tipo& t : SeccionesTipo)
      s << " T" << t.numero << ' ' << t.propiedades[1][kPropInercia] << ' ' << t.num_capas;
    s << " F" << NumFamilias << ' ' << Familias[1].P1 << ' ' << Familias[1].Ap;
    for (const seccion_barra& sb : SeccionesBarra) {
      s << " S" << sb.numero << ' ' << sb.tipo << ' ' << sb.familias;
      for (int k = 1; k <= sb.familias; ++k)
        s << ' ' << sb.familia[k].tension_inicial << ' ' << sb.familia[k].ordenada;
    }
    return s.str();
  }
};

TEST_F(LecturaVmr, LeeElModeloCompletoEnLasTablas) {
  ASSERT_TRUE(lee_modelo());
  EXPECT_EQ(NumNudos, 3);
  EXPECT_EQ(NumBarras, 2);
  EXPECT_DOUBLE_EQ(LongitudBarra[2], 10.0);

  // Values followed by comments, the Dirichlet terms of model 4 and the two reals of one line.
  EXPECT_EQ(ModeloCalculo, 4);
  EXPECT_EQ(NumTerminos, 2);
  EXPECT_DOUBLE_EQ(ParametrosModeloCalculo[2], 0.1);
  EXPECT_DOUBLE_EQ(TiempoFinal, 10000.0);
  EXPECT_DOUBLE_EQ(PasosPorDecada, 10.0);
  EXPECT_EQ(CodigoTraccion, 3);
  EXPECT_DOUBLE_EQ(ParametrosRelajacion[2], 0.78);
  // Creep model 3: two lines per composition; coarse and fine aggregate in their fields.
  const composicion_hormigon& c = ComposicionesHormigon[1];
  EXPECT_DOUBLE_EQ(c.arido_b, 1100.0);
  EXPECT_DOUBLE_EQ(c.arido_a, 730.0);
  EXPECT_EQ(c.tipo_cemento, 2);
  EXPECT_DOUBLE_EQ(c.factor_retraccion, 1.1);
  EXPECT_DOUBLE_EQ(FactorFluencia, 1.0);
  EXPECT_DOUBLE_EQ(Hipotesis[1][1], 28.0);
  EXPECT_DOUBLE_EQ(Hipotesis[2][1], 60.0);

  // Closing record: temperatures 20, 21 give 20 and humidities 70, 81 give 76 (halves to even).
  EXPECT_EQ(NumMedidasAmbientales, 2);
  EXPECT_DOUBLE_EQ(HistoriaAmbiental[3].tiempo, 1e30);
  EXPECT_DOUBLE_EQ(HistoriaAmbiental[3].temperatura, 20.0);
  EXPECT_DOUBLE_EQ(HistoriaAmbiental[3].humedad, 76.0);

  EXPECT_TRUE(ResultadosSiTCarga);
  const std::vector<bool> salidas{1, 0, 0, 0, 1, 0, 0, 1, 1, 1, 0};
  for (int k = 1; k <= kNumSalidasResultados; ++k) EXPECT_EQ(SalidaResultados[k], salidas[k - 1]);
  EXPECT_TRUE(FluenciaNoLineal);
  EXPECT_DOUBLE_EQ(ParametrosFluenciaNoLineal[4], 0.4);
  EXPECT_TRUE(CalculoFisuracion);

  // Section type: one part of two levels under ys = 1.5 (2/1/1 trapezoid, 1x1 square), y_ref 0.
  // Level depths d = 1.5 and 2.5; centroid of the trapezoid 4/9 below its top.
  ASSERT_EQ(SeccionesTipo.size(), 1u);
  const seccion_tipo& t = SeccionesTipo.front();
  EXPECT_EQ(t.numero, 1);
  EXPECT_EQ(t.num_partes, 1);
  EXPECT_EQ(t.num_perfiles, 0);
  EXPECT_EQ(t.num_capas, 1);
  EXPECT_DOUBLE_EQ(t.capas[1].area, 8.25);
  const double momento = 1.5 * (1.5 + 4.0 / 9.0) + 1.0 * 3.0;
  EXPECT_NEAR(t.propiedades[1][kPropArea], 2.5, 1e-12);
  EXPECT_NEAR(t.propiedades[1][kPropMomentoEstatico], momento, 1e-12);
  EXPECT_NEAR(t.propiedades[1][kPropCentroide], momento / 2.5, 1e-12);
  // Own second moments 13/108 and 1/12 plus the parallel-axis terms.
  const double inercia = 13.0 / 108.0 + 1.5 * std::pow(1.5 + 4.0 / 9.0, 2) + 1.0 / 12.0 + 9.0;
  EXPECT_NEAR(t.propiedades[1][kPropInercia], inercia, 1e-12);

  // Family: forces and area doubled by [COEFS PRETENSADO]; bar numbers and nodes as integers.
  EXPECT_EQ(NumFamilias, 1);
  EXPECT_DOUBLE_EQ(Familias[1].P1, 200.0);
  EXPECT_DOUBLE_EQ(Familias[1].Ap, 20.0);
  EXPECT_EQ(Familias[1].barras[2], 2);
  EXPECT_EQ(Familias[1].anclaje2, 3);

  // Passages: flat tendon at 0.5 m jacked at x = 0 with wobble 0.01/m and no anchorage set, so
  // the stress is 200 e^(-0.01 x) / 20 × 1000 at x = 0, 5, 10 (bar 1) and 10, 15, 20 (bar 2).
  ASSERT_EQ(SeccionesBarra.size(), 6u);
  const double x[] = {0, 5, 10, 10, 15, 20};
  int s = 0;
  for (const seccion_barra& sb : SeccionesBarra) {
    SCOPED_TRACE(s + 1);
    EXPECT_EQ(sb.numero, s + 1);
    EXPECT_EQ(sb.tipo, 1);
    ASSERT_EQ(sb.familias, 1);
    EXPECT_DOUBLE_EQ(sb.modulo_pretensado, 1950000.0);
    const familia_en_seccion& paso = sb.familia[1];
    EXPECT_EQ(paso.familia, 1);
    EXPECT_DOUBLE_EQ(paso.t_tesado, 28.0);
    EXPECT_EQ(paso.tipo, 1);
    EXPECT_DOUBLE_EQ(paso.Ap, 20.0);
    EXPECT_NEAR(paso.ordenada, 0.5, 1e-12);
    EXPECT_NEAR(paso.tension_inicial, 10000.0 * std::exp(-0.01 * x[s]), 1e-6);
    ++s;
  }
  // Nothing to report on a sound file.
  EXPECT_TRUE(avisos().textos().empty()) << ultimo_aviso();
}

// The blocks reversed, with text of no block between them, read the same; so does a bar listed
// twice by its family (two passages in each of its sections).
// A model read after another whose working section type has the number of one of its own: the
// working copy is this model's last type, so the bars of type 1 take this model's type 1, not
// the earlier model's (which had no part at all here).
TEST_F(LecturaVmr, LaSeccionDeTrabajoEsDelModeloLeidoNoDelAnterior) {
  seccion_tipo anterior;
  anterior.numero = 1;
  SeccionTipoActual = anterior;
  ASSERT_TRUE(lee_modelo());
  ASSERT_FALSE(SeccionesTipo.empty());
  const seccion_tipo& propia = SeccionesTipo.front();
  ASSERT_GT(propia.num_partes, 0);
  seccion_barra registro;
  registro.tipo = 1;
  posiciona_registro_historia(1, registro);
  EXPECT_EQ(SeccionTipoActual.numero, 1);
  EXPECT_EQ(SeccionTipoActual.num_partes, propia.num_partes);
  EXPECT_EQ(SeccionTipoActual.propiedades[1][kPropArea], propia.propiedades[1][kPropArea]);
}

TEST_F(LecturaVmr, BloquesEnOtroOrden) {
  ASSERT_TRUE(lee_modelo());
  const std::string esperado = resumen();

  // Blocks start at "**" or "[" lines; the section sub-blocks stay with theirs.
  const std::string bytes = lee_bytes("obra.VMR");
  std::vector<std::string> bloques;
  std::istringstream entrada(bytes);
  std::string linea;
  while (std::getline(entrada, linea)) {
    if (linea.rfind("**", 0) == 0 || linea.rfind("[", 0) == 0 || bloques.empty())
      bloques.emplace_back();
    bloques.back() += linea + "\n";
  }
  std::string invertido;
  for (auto b = bloques.rbegin(); b != bloques.rend(); ++b)
    invertido += *b + "texto que no es de ningun bloque\r\n";
  reinicia_modelo_vasmo();
  escribe_bytes("obra.VMR", invertido);
  ArchivoVmr = sistema("obra.VMR");
  ASSERT_TRUE(lee_datos_vmr(sistema("obra")));
  EXPECT_EQ(resumen(), esperado);

  ASSERT_TRUE(lee_modelo({{"2            barras", "3"}, {"1 2", "1 2 2"}}));
  const auto& s5 = *std::next(SeccionesBarra.begin(), 4);
  ASSERT_EQ(s5.familias, 2);
  EXPECT_EQ(s5.familia[2].familia, 1);
  EXPECT_DOUBLE_EQ(s5.familia[2].tension_inicial, s5.familia[1].tension_inicial);
  EXPECT_EQ(SeccionesBarra.front().familias, 1);
}

// Messages that do not stop the reading, and what is read after them.
TEST_F(LecturaVmr, AvisosQueNoDetienen) {
  // Missing structure file: empty counts, the data file still read.
  copia_fixture("vmr/obra.VMR");
  ArchivoVmr = sistema("obra.VMR");
  EXPECT_FALSE(lee_datos_vmr(sistema("obra")));
  EXPECT_EQ(avisos().textos().front(), "No existe el archivo " + host("obra.MTA").string());
  EXPECT_EQ(NumBarras, 0);
  EXPECT_TRUE(SeccionesBarra.empty());
  EXPECT_DOUBLE_EQ(TiempoFinal, 10000.0);

  // A missing block reads as zero; a missing tensile-strength block gives 10 without a message;
  // one measurement at time 0 is repeated by the closing record and is short of t_calculo.
  reinicia_modelo_vasmo();
  avisos_registrados().limpia();
  ASSERT_TRUE(lee_modelo({{"**RETRACCION", "**RETRACCION_NO"},
                          {"**RESISTENCIA_A_TRACCION", "sin bloque"},
                          {"2            medidas", "1"},
                          {"2            modelo de tiempo", "2    texto\r\n\r\n"}}));
  EXPECT_EQ(
      avisos().textos(),
      (std::vector<std::string>{
          "Cabecera **RETRACCION no encontrada.",
          "Debe haber medidas de temperatura y humedad al menos hasta el tiempo de calculo"}));
  EXPECT_EQ(ModeloRetraccion, 0);
  EXPECT_EQ(CodigoTraccion, 10);
  EXPECT_EQ(NumMedidasAmbientales, 1);
  EXPECT_DOUBLE_EQ(HistoriaAmbiental[2].temperatura, 20.0);
  EXPECT_DOUBLE_EQ(HistoriaAmbiental[2].humedad, 70.0);
  // The blank lines after the time model are skipped by the number reading.
  EXPECT_DOUBLE_EQ(PrimerIncrementoTiempo, 0.1);
}

// Malformed numbers and counts past the limits stop the reading with their messages.
TEST_F(LecturaVmr, ErroresQueDetienen) {
  copia_fixture("vmr/obra.MTA");
  // The platform's I/O error 106 for a malformed number of a block.
  copia_fixture("vmr/obra.VMR", {{"10000        tiempo de calculo", "10,000"}});
  ArchivoVmr = sistema("obra.VMR");
  try {
    lee_datos_vmr(sistema("obra"));
    ADD_FAILURE() << "sin error";
  } catch (const ErrorES& e) {
    EXPECT_EQ(e.codigo(), 106);
  }

  struct Caso {
    Cambios cambios;
    std::string mensaje;
  };
  const std::string coefs = "Error en la cabecera [COEFS PRETENSADO] leyendo ";
  const std::vector<Caso> casos{
      {{{"2            medidas", "1001"}},
       "El número máximo de medidas de humedad y temperatura es 1000.Revise los datos o aumente "
       "esta limitación."},
      {{{"1            familias", "151"}},
       "El número de familias de pretensado es mayor que Se interrumpe la ejecución"},
      {{{"1            lineas", "x"}}, coefs + "el número de Coeficientes diferentes: x"},
      {{{"1 1 2.0", "a 1 2.0"}}, coefs + "el número de la Familia Inicial: a 1 2.0"},
      {{{"1 1 2.0", "1 1.5 2.0"}}, coefs + "el número de la Familia Final: 1 1.5 2.0"},
      {{{"1 1 2.0", "1 1 dos"}}, coefs + "el coeficiente: 1 1 dos"},
      // A bar of a family outside the model stops before anything is written past a table.
      {{{"1 2", "1 601"}}, "Familia nº 1: barra 601 fuera de los límites del modelo (1..600)."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    reinicia_modelo_vasmo();
    EXPECT_EQ(detencion([&] { lee_modelo(c.cambios); }), c.mensaje);
  }

  // A count line past its table is a range error, never a write outside it.
  EXPECT_THROW(lee_modelo({{"1            partes", "11"}}), ErrorRango);
}

TEST_F(LecturaVmr, CompruebaDimensionesModelo) {
  const auto limites = [] {
    NumNudos = 550;
    NumBarras = 600;
    NumApoyos = 185;
    NumFamilias = 150;
  };
  limites();
  EXPECT_EQ(detencion(comprueba_dimensiones_modelo), "");

  struct Caso {
    int* cuenta;
    std::string mensaje;
  };
  const std::vector<Caso> casos{
      {&NumNudos,
       "El número de nudos(551)es mayor que el máximo admitido (550).Se interrumpela "
       "ejecución"},
      {&NumBarras,
       "El número de barras (601) es mayor que  el máximo admitido (600.Se interrumpe "
       "la ejecución"},
      {&NumApoyos,
       "El número de apoyos (186) es mayor que el máximo admitido (185. Se "
       "interrumpela ejecución"},
      {&NumFamilias,
       "El número de familias de pretensado (151) es mayor que el máximo admitido "
       "(150). Se interrumpe la ejecución"},
  };
  for (const Caso& c : casos) {
    limites();
    ++*c.cuenta;
    EXPECT_EQ(detencion(comprueba_dimensiones_modelo), c.mensaje);
  }
  // A negative count does not pass either.
  limites();
  NumBarras = -1;
  EXPECT_EQ(detencion(comprueba_dimensiones_modelo),
            "El número de barras (-1) está fuera de los límites del modelo (0..600). Se "
            "interrumpe la ejecución");
}

}  // namespace
