// The construction process of a composite deck and the two time-dependent models it writes,
// checked on the one-span deck of ayuda_modelos.hpp: the messages of a bad process, the structure
// and load files against their layouts, the bars each phase loads, the slab phases of one date
// made one hypothesis, the dead-load types of a non-uniform deck, the hypothesis times, and both
// models read back by the analysis engine with the steel phase solved against the hand statics
// of a simply supported beam (q = 2 t/m, L = 20 m: reactions qL/2 = 20 t, mid-span moment
// qL²/8 = 100 m·t).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>

#include "bridges/composite/modelos_vasmo_tablero.hpp"
#include "bridges/composite/tests/ayuda_modelos.hpp"
#include "bridges/composite/tests/modelos_lectura_vasmo.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"

namespace {

// One steel phase erecting the whole span, one deck-slab phase cast at day 30.
const std::vector<std::string> kProcesoUnVano = {"1", "1", "1 10", "0", "1", "30", "1", "1 10"};

// The count line, the bars and each bar's load types of the **CARGASBAR block of a load file
// (its bytes).
struct modelos_cargas_barras {
  int cuenta = -1;
  std::vector<int> barras;
  std::vector<std::vector<int>> tipos;
};
modelos_cargas_barras modelos_barras_cargadas(const std::string& bytes) {
  modelos_cargas_barras r;
  std::istringstream in(cp1252_a_utf8(bytes));
  std::string linea;
  while (std::getline(in, linea) && linea != "**CARGASBAR\r") {
  }
  if (!std::getline(in, linea)) return r;
  r.cuenta = std::stoi(linea);
  // A bar: its number, its count c of load types and c type lines.
  std::string cuenta, tipo;
  while (std::getline(in, linea) && linea.find("\t\tBarra cargada") != std::string::npos &&
         std::getline(in, cuenta)) {
    r.barras.push_back(std::stoi(linea));
    r.tipos.emplace_back();
    for (int i = 0; i < std::stoi(cuenta) && std::getline(in, tipo); ++i)
      r.tipos.back().push_back(std::stoi(tipo));
  }
  return r;
}

TEST_F(modelos_Prueba, UnBloqueImparDetieneConSuMensaje) {
  modelos_proceso({"1", "2", "1 4 5 5", "0", "0"});
  EXPECT_THROW(lee_proceso_constructivo_zevu(nullptr), Detencion);
  EXPECT_EQ(avisos_registrados().textos().back(), "Error de entrada: nº impar de barras en bloque");
}

TEST_F(modelos_Prueba, UnaBarraRepetidaYOtraOlvidadaDanAmbosMensajes) {
  // "5 4" holds no bar; bar 9 twice, bar 10 never.
  modelos_proceso({"1", "3", "1 8 5 4 9 9", "0", "0"});
  EXPECT_THROW(lee_proceso_constructivo_zevu(nullptr), Detencion);  // 9 9 is odd
  // A bar listed twice and another left out with the right total: only the missing bar is told;
  // bars short of the deck: both messages.
  const std::string cuenta =
      "El número de barras metálicas no coincide con el número de barras del puente. Revisar Datos";
  const auto falta = [](int k) {
    return "**PROCESO CONSTRUCTIVO: La barra " + std::to_string(k) +
           " no se activa en la fase metálica. Revisar datos";
  };
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> casos = {
      {{"2", "2", "1 8 5 4", "1", "7 8", "0", "0"}, {falta(9)}},
      {{"1", "1", "1 6", "0", "0"}, {cuenta, falta(7)}},
  };
  for (const auto& [proceso, mensajes] : casos) {
    avisos_registrados().limpia();
    modelos_proceso(proceso);
    lee_proceso_constructivo_zevu(nullptr);
    EXPECT_EQ(avisos_registrados().textos(), mensajes);
  }
  modelos_proceso(casos[0].first);
  lee_proceso_constructivo_zevu(nullptr);
  EXPECT_DOUBLE_EQ(TiempoFaseMetalica[8], 0.48);  // listed again in phase 2
  EXPECT_DOUBLE_EQ(TiempoFaseMetalica[9], kSinFaseProceso);
  EXPECT_DOUBLE_EQ(FechaLosaTablero[1], kSinFaseProceso);
}

TEST_F(modelos_Prueba, EstructuraYCargasSegunSuFormato) {
  modelos_proceso(kProcesoUnVano);
  lee_proceso_constructivo_zevu(nullptr);
  EXPECT_TRUE(avisos_registrados().textos().empty());
  std::vector<std::string> mta = {"**OBRAV3.0", "NOMBRE DE LA OBRA:", "SITUACION:", "PROPIEDAD:",
                                  "FECHA:", "6\t\tn_nudos", "5\t\tn_barras", "2\t\tn_apoyos",
                                  "4\t\tn_cargas_tipo", "1\t\tn_sec_int", "3\t\tn_hipotesis", "",
                                  "**COOR"};
  for (int k = 0; k <= 5; ++k) {
    mta.push_back(formatea_fijo(4.0 * k, 3));
    mta.push_back("99.200");
  }
  mta.push_back("");
  mta.push_back("**BARRAS");
  for (int b = 1; b <= 5; ++b) {
    mta.push_back(std::to_string(b));
    mta.push_back(std::to_string(b + 1));
    mta.push_back("0.23 10000000000.00");
  }
  for (const std::string& l :
       {std::string(""), std::string("**CARGASTIPO"), std::string("4\t\tNúmero de cargas tipo"),
        std::string("2.000\t\tCarga tipo 1:Peso propio del cajón metálico"), std::string("90"),
        std::string("0"), std::string("0"), std::string("4"),
        std::string("0.000\t\tCarga tipo 2:Peso propio de la losa inferior"), std::string("90"),
        std::string("0"), std::string("0"), std::string("4"),
        std::string("5.000\t\tCarga tipo 3:Peso propio de la losa superior"), std::string("90"),
        std::string("0"), std::string("0"), std::string("4"),
        std::string("2.400\t\tCarga tipo 4:Carga muerta en los vanos"), std::string("90"),
        std::string("0"), std::string("0"), std::string(""), std::string("**COACCIONES"),
        std::string("1\t\tNudo de apoyo"), std::string("1.0E+30\t\tCx"),
        std::string("1.0E+30\t\tCy"), std::string("0.0E+30\t\tRot"),
        std::string("6\t\tNudo de apoyo"), std::string("0.0E+30\t\tCx"),
        std::string("1.0E+30\t\tCy"), std::string("0.0E+30\t\tRot")})
    mta.push_back(l);
  // Both models share the layout; one span has no interior support, so the same ordinates.
  EXPECT_EQ(lee_bytes("obraNF.$VM/obraN.MTA"), utf8_a_cp1252(modelos_crlf(mta)));
  EXPECT_EQ(lee_bytes("obraF.$VM/obraF.MTA"), utf8_a_cp1252(modelos_crlf(mta)));

  std::vector<std::string> hip = {"Fase 1  del tablero", "**NUDOSCAR", "0", "**CARGASBAR",
                                  "5\t\tN£mero de barras cargadas"};
  for (int b = 1; b <= 5; ++b)
    for (const std::string& l : {std::to_string(b) + "\t\tBarra cargada", std::string("1"),
                                 std::string("3\t\tCarga tipo:Peso propio del tablero")})
      hip.push_back(l);
  for (const char* l : {"**MOV_VERT_APOYOS", "0", "**CAMBIA_APOYO", "0"}) hip.push_back(l);
  EXPECT_EQ(lee_bytes("obraNF.$VM/obraN2.HIP"), utf8_a_cp1252(modelos_crlf(hip)));
}

TEST_F(modelos_Prueba, LasCuentasDeBarrasSonLasDeLasBarrasEscritas) {
  // Phase 1 erects deck bars 1..4 in two blocks (Vasmo bars 1 and 2), phase 2 the rest.
  modelos_proceso({"2", "2", "1 2 3 4", "1", "5 10", "0", "0"});
  lee_proceso_constructivo_zevu(nullptr);
  const std::string h1 = lee_bytes("obraNF.$VM/obraN1.HIP");
  // The steel phases' title and load line carry a no-break space inside "met lica".
  EXPECT_EQ(h1.rfind("Fase 1  de la estructura met\xA0lica\r\n", 0), 0u);
  EXPECT_NE(h1.find("Carga tipo:Peso propio del caj\xA2n met\xA0lico\r\n"), std::string::npos);
  EXPECT_NE(h1.find(utf8_a_cp1252("2\t\tNúmero de barras cargadas\r\n1\t\tBarra cargada")), std::string::npos);
  const std::string h2 = lee_bytes("obraNF.$VM/obraN2.HIP");
  EXPECT_NE(h2.find(utf8_a_cp1252("\r\n3\t\tNúmero de barras cargadas\r\n3\t\tBarra cargada")),
            std::string::npos);
}

TEST_F(modelos_Prueba, CadaBarraSeCargaUnaVezEnSuFaseYCadaFaseDeLosaConLasSuyas) {
  struct caso {
    const char* que;
    std::vector<std::string> proceso;
    std::vector<std::vector<int>> barras_por_hipotesis;  // hypotheses 1, 2, …
  };
  const std::vector<caso> casos = {
      // The second steel block starts on deck bar 4 (listed again): Vasmo bar 2 (deck bars 3, 4)
      // is activated in phase 1 and bar 5 (deck bars 9, 10; 10 in no block) in phase 2; each
      // takes its self-weight with its activation.
      {"bloque metálico que empieza en barra par",
       {"2", "1", "1 4", "1", "4 9", "0", "0"},
       {{1, 2}, {3, 4, 5}}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.que);
    modelos_proceso(c.proceso);
    lee_proceso_constructivo_zevu(nullptr);
    for (std::size_t h = 1; h <= c.barras_por_hipotesis.size(); ++h) {
      SCOPED_TRACE(h);
      const modelos_cargas_barras r =
          modelos_barras_cargadas(lee_bytes("obraNF.$VM/obraN" + std::to_string(h) + ".HIP"));
      EXPECT_EQ(r.barras, c.barras_por_hipotesis[h - 1]);
      EXPECT_EQ(r.cuenta, static_cast<int>(r.barras.size()));
    }
  }
}

// Slab phases cast on one date make one hypothesis, which loads the bars of all of them, so that no
// two hypotheses share a time; the hypothesis count, the times of the data file and the dead load
// that follows are those of the dates. (One hypothesis a phase gave two at one time.)
TEST_F(modelos_Prueba, LasFasesDeLosaDeUnaFechaSonUnaHipotesis) {
  struct caso {
    const char* que;
    std::vector<std::string> proceso;
    std::vector<std::vector<std::vector<int>>> tipos;  // per slab hypothesis, per bar 1 .. 5
    std::vector<std::string> lineas;                   // the slab hypotheses of the data file
  };
  const std::vector<caso> casos = {
      {"dos fases de losa inferior el día 7 y dos de tablero el 30",
       {"1", "1", "1 10", "2", "7", "1", "1 4", "7", "1", "5 10", "2", "30", "1", "1 4", "30",
        "1", "5 10"},
       {{{2}, {2}, {2}, {2}, {2}}, {{3}, {3}, {3}, {3}, {3}}},
       {"7.50\tFases 1 y 2 de la losa inferior", "30.50\tFases 1 y 2 del tablero"}},
      // The deck slab over bars 1 .. 4 the day the bottom slab is cast, the rest later; a date
      // written 7 and another 7.001 are one day to the hundredth.
      {"losa inferior y tablero el mismo día",
       {"1", "1", "1 10", "1", "7", "1", "1 10", "2", "7.001", "1", "1 4", "30", "1", "5 10"},
       {{{2, 3}, {2, 3}, {2}, {2}, {2}}, {{}, {}, {3}, {3}, {3}}},
       {"7.50\tFase 1 de la losa inferior y fase 1 del tablero", "30.50\tFase 2 del tablero"}},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.que);
    modelos_proceso(c.proceso);
    lee_proceso_constructivo_zevu(nullptr);
    EXPECT_TRUE(avisos_registrados().textos().empty());
    // Steel phase 1, the slab hypotheses, the dead load.
    const int hipotesis = 1 + static_cast<int>(c.tipos.size()) + 1;
    for (const char* mta : {"obraNF.$VM/obraN.MTA", "obraF.$VM/obraF.MTA"})
      EXPECT_NE(lee_bytes(mta).find("\r\n" + std::to_string(hipotesis) + "\t\tn_hipotesis\r\n"),
                std::string::npos)
          << mta;
    for (std::size_t h = 0; h < c.tipos.size(); ++h) {
      SCOPED_TRACE(h + 2);
      const modelos_cargas_barras r =
          modelos_barras_cargadas(lee_bytes("obraNF.$VM/obraN" + std::to_string(h + 2) + ".HIP"));
      std::vector<int> barras;
      std::vector<std::vector<int>> tipos;
      for (int b = 1; b <= 5; ++b)
        if (!c.tipos[h][b - 1].empty()) {
          barras.push_back(b);
          tipos.push_back(c.tipos[h][b - 1]);
        }
      EXPECT_EQ(r.barras, barras);
      EXPECT_EQ(r.tipos, tipos);
      EXPECT_EQ(r.cuenta, static_cast<int>(r.barras.size()));
    }
    EXPECT_EQ(modelos_barras_cargadas(
                  lee_bytes("obraNF.$VM/obraN" + std::to_string(hipotesis) + ".HIP"))
                  .barras,
              (std::vector<int>{1, 2, 3, 4, 5}));
    // The data file's hypotheses: 0.25, the slab dates + 0.5, the dead load ten days after the
    // last deck-slab phase.
    const std::string vmr = cp1252_a_utf8(lee_bytes("obraNF.$VM/obraN.VMR"));
    const std::size_t desde = vmr.find("**HIPOTESIS_DE_CARGA\r\n");
    const std::size_t hasta = vmr.find("**HISTORIA_AMBIENTAL", desde);
    std::string esperado = "**HIPOTESIS_DE_CARGA\r\n0.25\tFase 1 de la estructura metalica\r\n";
    for (const std::string& l : c.lineas) esperado += l + "\r\n";
    esperado += "40.50\tAplicación de cargas muertas\r\n";
    EXPECT_EQ(vmr.substr(desde, hasta - desde), esperado);
  }
}

TEST_F(modelos_Prueba, CargaMuertaNoUniformeUnTipoPorVano) {
  NumeroVanos = 2;
  LongitudVano[2] = 20.0;
  for (int k = 11; k <= 20; ++k) AnchoTableroPuntos[k] = 1000.0;
  CargasTablero.carga_muerta_repartida[2] = 0.2;
  CargasTablero.carga_muerta_lineal_1[2] = 1.0;
  for (int j = 1; j <= 10; ++j) TipoSeccionInicioBarra[2][j] = TipoSeccionFinBarra[2][j] = 1;
  modelos_escribe_secciones(2);
  bool uniforme = true;
  double valor = 1.0;
  comprueba_carga_muerta_uniforme(uniforme, valor);
  EXPECT_FALSE(uniforme);
  EXPECT_EQ(valor, 0.0);
  EXPECT_DOUBLE_EQ(carga_muerta_vano(1), 2.4);
  EXPECT_DOUBLE_EQ(carga_muerta_vano(2), 3.0);
  NumeroFasesMetalicas = 1;
  escribe_hipotesis_cargas_muertas_vasmo(false);
  const std::string hip = lee_bytes("obraNF.$VM/obraN2.HIP");
  EXPECT_NE(hip.find("5\t\tBarra cargada\r\n1\r\n4\t\tCarga"), std::string::npos);
  EXPECT_NE(hip.find("6\t\tBarra cargada\r\n1\r\n5\t\tCarga"), std::string::npos);
}

TEST_F(modelos_Prueba, TiemposDeHipotesisConYSinFasesDeTablero) {
  struct caso {
    std::vector<std::string> proceso;
    std::vector<std::string> tiempos;
  };
  const std::vector<caso> casos = {
      {{"2", "1", "1 6", "1", "7 10", "1", "7", "1", "1 10", "1", "30", "1", "1 10"},
       {"0.25\t", "0.50\t", "7.75\t", "30.75\t", "40.75\tAplicación de cargas muertas"}},
      // No deck-slab phase: the dead load follows the bottom slab.
      {{"1", "1", "1 10", "1", "7", "1", "1 10", "0"},
       {"0.25\t", "7.50\t", "17.50\tAplicación de cargas muertas"}},
  };
  for (const caso& c : casos) {
    modelos_proceso(c.proceso);
    lee_proceso_constructivo_zevu(nullptr);
    const std::string vmr = lee_bytes("obraNF.$VM/obraN.VMR");
    std::size_t desde = vmr.find("**HIPOTESIS_DE_CARGA\r\n");
    for (const std::string& t : c.tiempos) {
      const std::size_t en = vmr.find(utf8_a_cp1252("\r\n" + t), desde);
      EXPECT_NE(en, std::string::npos) << t;
      desde = en + 1;
    }
  }
}

TEST_F(modelos_Prueba, AmbosModelosSeLeenYSuFaseMetalicaEsLaDeUnaVigaApoyada) {
  modelos_proceso(kProcesoUnVano);
  lee_proceso_constructivo_zevu(nullptr);
  for (const bool fisurado : {false, true}) {
    SCOPED_TRACE(fisurado);
    const modelos_resultado_paso r = modelos_resuelve_fase_metalica(base_modelo_vasmo(fisurado));
    ASSERT_TRUE(r.leido);
    for (const std::string& t : r.avisos) ADD_FAILURE() << t;
    EXPECT_EQ(r.nudos, 6);
    EXPECT_EQ(r.barras, 5);
    EXPECT_EQ(r.hipotesis, 3);
    EXPECT_EQ(r.secciones_tipo, 15);
    EXPECT_DOUBLE_EQ(r.tiempo_hipotesis_1, 0.25);
    ASSERT_EQ(r.momentos.size(), 16u);
    const double q = 2.0, L = 20.0;
    // Shear at the two support ends, the moment in the middle of bar 3 (section 8).
    EXPECT_NEAR(std::fabs(r.cortantes[1]), q * L / 2, 1e-6);
    EXPECT_NEAR(std::fabs(r.cortantes[15]), q * L / 2, 1e-6);
    // The supports are springs of 1e30 and the load acts at 90° through a sine: 1e-7 relative.
    EXPECT_NEAR(std::fabs(r.momentos[8]), q * L * L / 8, 1e-5);
  }
}

}  // namespace
