// The step-by-step run as a whole, on a small job (tests/data/calculo): a continuous beam of two
// 10 m spans on three supports, and a column under the far end that is never built before the
// final time of 60 days; 2 t/m on the first span at day 28 and on the second at day 42. Also the
// end of a run: the closing line of its status bar, and a stopped run that leaves none of its
// files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/salida_estado.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "common/tests/ayuda_sin_escritura.hpp"
#include "vasmo/engine/calculo_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/pretensado_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"
#include "vasmo/engine/tests/ayuda_calculo_vasmo.hpp"
#include "vasmo/engine/tests/ayuda_reacciones_vasmo.hpp"

namespace {

// A log that keeps its lines and what was done to it.
class RegistroPrueba : public SalidaProgreso {
 public:
  std::vector<std::string> lineas;
  std::vector<std::string> tiempos;  // every text put on line 2
  int limpiezas = 0;
  void limpia_progreso() override {
    lineas.clear();
    ++limpiezas;
  }
  void anade_linea_progreso(const std::string& texto) override { lineas.push_back(texto); }
  void cambia_linea_progreso(int i, const std::string& texto) override {
    while (static_cast<int>(lineas.size()) <= i) lineas.emplace_back();
    lineas[static_cast<std::size_t>(i)] = texto;
    if (i == 2) tiempos.push_back(texto);
  }
};

// The job's creep series has two terms (rates 1 and 0.1 per day): it strays from the creep law
// by more than a tenth, which the log says after its closing text. The log without that line
// (which must be there).
std::vector<std::string> sin_aviso_serie(std::vector<std::string> lineas) {
  const std::string aviso = "Aviso: la serie de fluencia se aparta de su ley más de un 10 %";
  if (lineas.empty() || lineas.back().rfind(aviso, 0) != 0) {
    ADD_FAILURE() << "sin el aviso de la serie de fluencia al final del registro";
    return lineas;
  }
  lineas.pop_back();
  return lineas;
}

class CalculoVasmoPrueba : public PruebaCalculoVasmo {
 protected:
  // The job in the temporary folder, as "Abrir" leaves it.
  void prepara(const Cambios& cambios_vmr = {}) {
    copia_fixture("calculo/obra.VMR", cambios_vmr);
    for (const char* f : {"obra.MTA", "obra1.hip", "obra2.hip"})
      copia_fixture(std::string("calculo/") + f);
    ArchivoVmr = sistema("obra.VMR");
    CarpetaVmr = sistema() + "\\";
    NombreVmr = "obra";
    TituloObra = sistema("obra");
    FactorModulo = 1.0;  // as the non-linear matrix analysis leaves it
  }
  void sin_avisos() {
    for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
  }
  // Steps per decade so many that a step no longer changes the time, under a model other than 4
  // (whose count of times refuses them first).
  void prepara_paso_que_no_avanza() {
    prepara({{"0.5 3.0      ct1 ct2", "0.5 1E300    ct1 ct2"}});
    std::string vmr = lee_bytes("obra.VMR");
    const std::string modelo4 =
        "4            tipo de modelo (serie de Dirichlet)\r\n2            numero de terminos\r\n"
        "1\r\n0.1\r\n";
    ASSERT_NE(vmr.find(modelo4), std::string::npos);
    escribe_bytes("obra.VMR", vmr.replace(vmr.find(modelo4), modelo4.size(), "1\r\n"));
  }
};

TEST(TextoTiempoProgreso, CincoCifrasSignificativasYDosDecimales) {
  const std::pair<double, const char*> casos[] = {{0.5, "Tiempo: 0.50"},
                                                  {41.99, "Tiempo: 41.99"},
                                                  {28.123456, "Tiempo: 28.12"},
                                                  {1234.567, "Tiempo: 1234.60"},
                                                  {10000.0, "Tiempo: 10000.00"}};
  for (const auto& [t, texto] : casos) EXPECT_EQ(texto_tiempo_progreso(t), texto) << t;
}

// The menu run to its final time: the progress, the result files with their heads and one block
// per output time, the auxiliary files gone, the temperatures (listed while the run goes, gone
// after it) and the copy of the displacements, and the reactions of every step in equilibrium with
// the step's loads.
TEST_F(CalculoVasmoPrueba, CalculoDelMenuHastaElTiempoFinal) {
  prepara();
  // The temperature listing is the run's scratch: it is read as the run ends, before it goes.
  struct RegistroConTemperaturas : RegistroPrueba {
    std::function<std::string()> lee;
    std::string temperaturas;
    void anade_linea_progreso(const std::string& texto) override {
      RegistroPrueba::anade_linea_progreso(texto);
      if (texto == "Cálculo terminado") temperaturas = lee();
    }
  } registro;
  registro.lee = [this] { return lee_bytes("Temperaturas.TMP"); };
  registro.lineas = {"de antes"};
  calcula_vasmo_menu(nullptr, &registro, nullptr);
  sin_avisos();
  EXPECT_EQ(FactorModulo, 10.0);

  EXPECT_EQ(sin_aviso_serie(registro.lineas),
            (std::vector<std::string>{"", "", "Tiempo: 60.00", "Cálculo terminado"}));
  ASSERT_GE(registro.tiempos.size(), 4u);
  EXPECT_EQ(registro.tiempos.front(), "Tiempo: 28.50");
  EXPECT_EQ(registro.tiempos.back(), "Tiempo: 60.00");

  // Every step solved wrote its reactions: the creep steps in the order of the progress, the
  // load steps at 28 and 42 exactly, the creep step before 42 ending 0.01 days earlier.
  const std::vector<BloqueReacciones> rea = lee_bloques_rea(lee_bytes("obra.REA"));
  std::vector<std::string> tiempos_rea;
  for (const auto& b : rea) tiempos_rea.push_back(b.tiempo);
  std::vector<std::string> esperados{"28.00"};
  for (const std::string& t : registro.tiempos) {
    esperados.push_back(t.substr(8));
    if (t == "Tiempo: 41.99") esperados.push_back("42.00");
  }
  EXPECT_EQ(tiempos_rea, esperados);

  // Equilibrium: 20 t at x = 5 (day 28) and at x = 15 (day 42); creep steps carry no load.
  const std::map<int, double> x_nudo{{1, 0.0}, {2, 10.0}, {3, 20.0}, {4, 20.0}};
  const std::map<int, double> y_nudo{{1, 0.0}, {2, 0.0}, {3, 0.0}, {4, -5.0}};
  for (const BloqueReacciones& b : rea) {
    SCOPED_TRACE("Tiempo " + b.tiempo);
    ASSERT_EQ(b.nudos.size(), 4u);
    double fx = 0, fy = 0, m = 0;
    if (b.tiempo == "28.00") fy = -20, m = 5 * -20.0;
    if (b.tiempo == "42.00") fy = -20, m = 15 * -20.0;
    for (const auto& [n, r] : b.nudos) {
      fx += r[0];
      fy += r[1];
      m += x_nudo.at(n) * r[1] - y_nudo.at(n) * r[0] - r[2];
    }
    EXPECT_NEAR(fx, 0.0, 3e-3);
    EXPECT_NEAR(fy, 0.0, 3e-3);
    EXPECT_NEAR(m, 0.0, 5e-2);
  }

  // Heads, then one block per output time (the load times and the final time).
  for (const char* ext : {".INCESF", ".CAR", ".DES", ".DEF", ".ESF", ".REA", ".SIG"})
    EXPECT_NE(lee_bytes(std::string("obra") + ext).find("--------"), std::string::npos) << ext;
  for (const char* ext : {".ACT", ".PSV", ".AES", ".REL", ".DEP"})
    EXPECT_FALSE(std::filesystem::exists(host(std::string("obra") + ext))) << ext;
  const std::string car = lee_bytes("obra.CAR");
  std::vector<std::string> tiempos_car;
  std::istringstream in(car.substr(car.rfind("-----\r\n") + 7));
  std::string linea;
  while (std::getline(in, linea))
    if (linea.size() > 8 && (tiempos_car.empty() || tiempos_car.back() != linea.substr(0, 8)))
      tiempos_car.push_back(linea.substr(0, 8));
  EXPECT_EQ(tiempos_car, (std::vector<std::string>{"   28.00", "   42.00", "   60.00"}));

  // The auxiliary files are gone; the restart file of the sections is kept when written.
  for (int s = 1; s <= 9; ++s)
    EXPECT_FALSE(std::filesystem::exists(host("obraAG." + std::to_string(s)))) << s;
  EXPECT_FALSE(std::filesystem::exists(host("obra.MRG")));
  // Without cracking the times 42 and 187 are plain steps.
  EXPECT_FALSE(std::filesystem::exists(host("obra996.hip")));

  // The rheology listing covers the sections of the first creep step: one block each, at most
  // the model's nine sections, not one per section and step.
  const std::string reo = lee_bytes("obra.REO");
  int bloques = 0;
  for (auto p = reo.find("1. Fluencia"); p != std::string::npos;
       p = reo.find("1. Fluencia", p + 1))
    ++bloques;
  EXPECT_GT(bloques, 0);
  EXPECT_LE(bloques, 9);

  // The menu run's own files.
  EXPECT_EQ(lee_bytes("obra.des.corr"), lee_bytes("obra.DES"));
  // Without the user's request, no debug listing beside the job.
  EXPECT_FALSE(std::filesystem::exists(host("debug.")));
  const std::string& temperaturas = registro.temperaturas;
  EXPECT_NE(temperaturas.find("\r\n60 1 1 "), std::string::npos) << temperaturas.substr(0, 300);
  EXPECT_FALSE(std::filesystem::exists(host("Temperaturas.TMP")));
}

// Option 0: the same run without temperatures and without the copy; its memo is cleared at
// every creep step and the time goes to the rich-text log.
TEST_F(CalculoVasmoPrueba, OpcionCeroSinTemperaturasNiCopia) {
  prepara();
  ModoTrost = true;  // left on by an age-adjusted run before
  RegistroPrueba memo;
  RegistroPrueba registro;
  calcula_vasmo_opcion(&memo, &registro);
  sin_avisos();
  EXPECT_EQ(FactorModulo, 10.0);
  EXPECT_FALSE(ModoTrost);
  EXPECT_EQ(memo.limpiezas, static_cast<int>(registro.tiempos.size()));
  EXPECT_EQ(sin_aviso_serie(registro.lineas),
            (std::vector<std::string>{"", "", "Tiempo: 60.00", "Cálculo terminado"}));
  EXPECT_FALSE(std::filesystem::exists(host("Temperaturas.TMP")));
  EXPECT_FALSE(std::filesystem::exists(host("obra.des.corr")));
  EXPECT_NE(lee_bytes("obra.REA").find("Tiempo: 60.00"), std::string::npos);
}

// With cracking on, the creep step that starts at 42 days removes the loads accumulated so far
// and applies them again: the two load files are written, one the other's opposite.
TEST_F(CalculoVasmoPrueba, FisuracionA42DiasDescargaYRecarga) {
  prepara({{"0            fisuracion", "1            fisuracion"}});
  RegistroPrueba registro;
  calcula_vasmo_opcion(nullptr, &registro);
  EXPECT_EQ(sin_aviso_serie(registro.lineas).back(), "Cálculo terminado");
  const std::string descarga = lee_bytes("obra996.hip");
  const std::string recarga = lee_bytes("obra997.hip");
  ASSERT_FALSE(descarga.empty());
  ASSERT_FALSE(recarga.empty());
  EXPECT_NE(descarga, recarga);
  EXPECT_NE(descarga.find("-2"), std::string::npos) << descarga;
  // The cycle solved twice more within the step that starts at 42 days.
  int bloques = 0;
  const std::string rea = lee_bytes("obra.REA");
  for (auto k = rea.find("Tiempo:"); k != std::string::npos; k = rea.find("Tiempo:", k + 1))
    ++bloques;
  EXPECT_EQ(bloques, static_cast<int>(registro.tiempos.size()) + 2 + 2);
}

// A data file without its structure file: the run stops after the reader's message, without
// the closing text.
TEST_F(CalculoVasmoPrueba, SinArchivoDeEstructuraNoHayCalculo) {
  prepara();
  std::filesystem::remove(host("obra.MTA"));
  RegistroPrueba registro;
  const std::string mensaje = detencion([&] { calcula_vasmo_opcion(nullptr, &registro); });
  EXPECT_NE(mensaje.find("obra.MTA"), std::string::npos) << mensaje;
  EXPECT_TRUE(registro.lineas.empty());
}

// The first bar cast after the second (day 35), the loads swapped: at day 28 the second span
// stands alone and carries its load, at day 42 the first, cast meanwhile, carries its own. Every
// bar is its own reference, so bar 1 not yet cast does not stop the second.
TEST_F(CalculoVasmoPrueba, PrimeraBarraHormigonadaDespuesDeLaSegunda) {
  prepara();
  copia_fixture("calculo/obra.MTA", {{"0 1000000", "35 1000000"}});
  copia_fixture("calculo/obra1.hip", {{"1            barra", "2            barra"}});
  copia_fixture("calculo/obra2.hip", {{"2            barra", "1            barra"}});
  RegistroPrueba registro;
  calcula_vasmo_opcion(nullptr, &registro);
  sin_avisos();
  ASSERT_GE(registro.lineas.size(), 2u);
  EXPECT_EQ(sin_aviso_serie(registro.lineas).back(), "Cálculo terminado");

  // Each load step in equilibrium with its own load: 20 t at x = 15, then at x = 5.
  const std::map<int, double> x_nudo{{1, 0.0}, {2, 10.0}, {3, 20.0}, {4, 20.0}};
  const std::map<int, double> y_nudo{{1, 0.0}, {2, 0.0}, {3, 0.0}, {4, -5.0}};
  int pasos_de_carga = 0;
  for (const BloqueReacciones& b : lee_bloques_rea(lee_bytes("obra.REA"))) {
    if (b.tiempo != "28.00" && b.tiempo != "42.00") continue;
    SCOPED_TRACE("Tiempo " + b.tiempo);
    ++pasos_de_carga;
    const double x_carga = b.tiempo == "28.00" ? 15.0 : 5.0;
    double fx = 0, fy = -20, m = x_carga * -20.0;
    for (const auto& [n, r] : b.nudos) {
      fx += r[0];
      fy += r[1];
      m += x_nudo.at(n) * r[1] - y_nudo.at(n) * r[0] - r[2];
      // Node 1 belongs to no bar before day 35.
      if (n == 1 && b.tiempo == "28.00") {
        EXPECT_NEAR(r[1], 0.0, 1e-9);
      }
    }
    EXPECT_NEAR(fx, 0.0, 3e-3);
    EXPECT_NEAR(fy, 0.0, 3e-3);
    EXPECT_NEAR(m, 0.0, 5e-2);
  }
  EXPECT_EQ(pasos_de_carga, 2);
}

// Steps per decade so many that a step no longer changes the time (a model other than 4, whose
// count of times refuses them first): the run stops instead of repeating the same time for ever.
TEST_F(CalculoVasmoPrueba, PasoQueNoAvanzaDetieneElCalculo) {
  prepara_paso_que_no_avanza();
  RegistroPrueba registro;
  const std::string mensaje = detencion([&] { calcula_vasmo_opcion(nullptr, &registro); });
  EXPECT_EQ(mensaje,
            "El tiempo de cálculo no avanza a partir de 28.5 días. Revise los datos de "
            "**TIEMPO.");
  EXPECT_EQ(registro.tiempos, std::vector<std::string>{"Tiempo: 28.50"});
}

// The last line of the status bar says that the run finished and what it wrote (the job's own
// result files first, the folder as the user reads it), in the bar of the menu run and, when the
// run writes in another one, in the main window's too; files that were there before and that the
// run did not touch are not named. The job with a series of four terms, which follows its law;
// with its own two, the warning takes the place of the names.
TEST_F(CalculoVasmoPrueba, ElCalculoTerminadoDiceQueHaEscrito) {
  prepara({{"2            numero de terminos\r\n1\r\n0.1",
            "4            numero de terminos\r\n1\r\n0.1\r\n0.01\r\n0.001"}});
  escribe_bytes("notas.txt", "de antes\r\n");
  BarraPrueba resultados, principal;
  {
    const SalidaEstadoInstalada instalada(&principal);
    calcula_vasmo_menu(nullptr, nullptr, &resultados);
  }
  sin_avisos();
  const std::string carpeta = host("").string();  // ends in "/"
  for (const BarraPrueba* barra : {&resultados, &principal}) {
    const std::string cierre = barra->ultimo();
    EXPECT_EQ(cierre.rfind("Cálculo terminado: ", 0), 0u) << cierre;
    EXPECT_NE(cierre.find(" archivos escritos en " + carpeta.substr(0, carpeta.size() - 1) +
                          " (obra."),
              std::string::npos)
        << cierre;
    EXPECT_EQ(cierre.find('\\'), std::string::npos) << cierre;
    EXPECT_EQ(cierre.find("notas.txt"), std::string::npos) << cierre;
  }
  // Option 0 ends in the main window's bar.
  BarraPrueba opcion;
  {
    const SalidaEstadoInstalada instalada(&opcion);
    calcula_vasmo_opcion(nullptr, nullptr);
  }
  EXPECT_EQ(opcion.ultimo().rfind("Cálculo terminado: ", 0), 0u) << opcion.ultimo();

  prepara();
  BarraPrueba con_aviso;
  calcula_vasmo_menu(nullptr, nullptr, &con_aviso);
  const std::string cierre = con_aviso.ultimo();
  const std::string inicio = "Cálculo terminado: 13 archivos escritos en " +
                             carpeta.substr(0, carpeta.size() - 1) +
                             ". Aviso: la serie de fluencia se aparta de su ley";
  EXPECT_EQ(cierre.rfind(inicio, 0), 0u) << cierre;
}

// The program's example job (data/ejemplos/vasmo) run from the menu: its folder keeps the job's
// data and gains the run's results, and none of the run's scratch files.
TEST_F(CalculoVasmoPrueba, ElEjemploDejaSusDatosYSusResultados) {
  namespace fs = std::filesystem;
  for (const auto& e : fs::directory_iterator(fs::path(RAIZ_FUENTES) / "data/ejemplos/vasmo"))
    fs::copy_file(e.path(), host(e.path().filename().string()));
  ArchivoVmr = sistema("viga.VMR");
  CarpetaVmr = sistema() + "\\";
  NombreVmr = "viga";
  TituloObra = sistema("viga");
  FactorModulo = 1.0;
  calcula_vasmo_menu(nullptr, nullptr, nullptr);
  sin_avisos();
  std::vector<std::string> archivos;
  for (const auto& e : fs::directory_iterator(host(""))) archivos.push_back(e.path().filename());
  std::sort(archivos.begin(), archivos.end());
  // The data, then the result listings, the copy of the displacements and the sections' restart
  // records.
  EXPECT_EQ(archivos,
            (std::vector<std::string>{"viga.CAR", "viga.DEF", "viga.DES", "viga.DESPARC",
                                      "viga.ESF", "viga.INCESF", "viga.MTA", "viga.REA", "viga.REO",
                                      "viga.SIG", "viga.VMR", "viga.des.corr", "viga1.hip",
                                      "viga2.hip", "vigaR.DB0", "vigaR.DB1", "vigaR.DB2"}));
}

// Run as a user the folder refuses: a suite of its own, which CTest lists as skipped where
// the machine cannot switch user.
class CalculoVasmoPruebaSinEscritura : public CalculoVasmoPrueba {};

// A job folder the user cannot write into: the run stops at its first result file, its stopped
// line names that file and the cause in words, it says nothing of files written, and the folder is
// as it was.
TEST_F(CalculoVasmoPruebaSinEscritura, SinPermisoDeEscrituraSeDetieneEnElPrimerArchivo) {
  prepara();
  const auto archivos = [this] {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(host("")))
      r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  };
  const std::vector<std::string> antes = archivos();
  quita_escritura(carpeta_);
  const auto visto = como_usuario_sin_escritura([] {
    BarraPrueba barra;
    std::string r;
    try {
      calcula_vasmo_menu(nullptr, nullptr, &barra);
      r = "sin detención";
    } catch (const ErrorPeticion&) {
      r = "detenido";
    }
    for (const std::string& t : avisos_registrados().textos()) r += "\naviso: " + t;
    for (const std::string& t : barra.textos) r += "\nestado: " + t;
    return r;
  });
  devuelve_escritura(carpeta_);
  if (!visto) GTEST_SKIP() << "no se puede correr como un usuario sin privilegios";
  EXPECT_EQ(visto->rfind("detenido\n", 0), 0u) << *visto;
  // The last status line: the stop, the first file, the cause, none of the run's files left.
  const std::string linea = visto->substr(visto->rfind("\nestado: ") + 9);
  EXPECT_EQ(linea.rfind("Cálculo detenido (", 0), 0u) << linea;
  EXPECT_NE(linea.find(ruta_pantalla(sistema("obra.INCESF"))), std::string::npos) << linea;
  EXPECT_NE(linea.find("acceso denegado"), std::string::npos) << linea;
  EXPECT_NE(linea.find("): no queda ningún archivo de esta ejecución."), std::string::npos)
      << linea;
  EXPECT_EQ(visto->find("escrito"), std::string::npos) << *visto;
  EXPECT_EQ(archivos(), antes);
}

// A run that stops half-way (a step that does not advance, after the heads and the first steps
// were written) removes every file it had written, and only those: the job's data, a file of
// another job and a file of an earlier run that this one never reached stay as they were. The
// status bar says why it stopped.
TEST_F(CalculoVasmoPrueba, UnCalculoDetenidoNoDejaSusArchivos) {
  prepara_paso_que_no_avanza();
  escribe_bytes("otra.DES", "otro trabajo\r\n");
  escribe_bytes("obra.des.corr", "de un cálculo anterior\r\n");
  std::vector<std::string> antes;
  for (const auto& e : std::filesystem::directory_iterator(host("")))
    antes.push_back(e.path().filename().string() + "=" + lee_bytes(e.path().filename().string()));
  std::sort(antes.begin(), antes.end());

  // Each status text of the run notes how many files the folder holds by then.
  struct BarraConArchivos : BarraPrueba {
    std::filesystem::path carpeta;
    std::size_t mas_archivos = 0;
    void muestra_estado(const std::string& texto) override {
      std::size_t n = 0;
      for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(carpeta)) ++n;
      mas_archivos = std::max(mas_archivos, n);
      BarraPrueba::muestra_estado(texto);
    }
  } barra;
  barra.carpeta = host("");
  const std::string mensaje =
      detencion([&] { calcula_vasmo_menu(nullptr, nullptr, &barra); });

  std::vector<std::string> despues;
  for (const auto& e : std::filesystem::directory_iterator(host("")))
    despues.push_back(e.path().filename().string() + "=" + lee_bytes(e.path().filename().string()));
  std::sort(despues.begin(), despues.end());
  EXPECT_EQ(despues, antes);
  // It had written its heads and solved steps before it stopped: it says why, and that none of
  // them stays, in the suite's line of a stopped run.
  EXPECT_GT(barra.mas_archivos, antes.size());
  EXPECT_EQ(barra.ultimo(), "Cálculo detenido (" + mensaje +
                                "): no queda ningún archivo de esta ejecución.");
}

}  // namespace
