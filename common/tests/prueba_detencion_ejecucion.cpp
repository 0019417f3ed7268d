// Stopping a long run at the user's request (EjecucionDetenible, common/avisos.hpp): the stop asked
// for while the run goes on is thrown at the run's next report of progress, as a DetencionPedida
// whose text is the reason the closing line gives; never from the run's failure path (a catch
// handler, a destructor while the stack unwinds); again at the next report when something
// swallowed it; ignored outside a run and forgotten when the outermost run ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/tests/ayuda_detencion.hpp"

namespace {

// Whether a report of progress now stops the run, and with which text.
std::string dt_informe() {
  try {
    procesa_mensajes_pendientes();
  } catch (const DetencionPedida& e) {
    return e.what();
  }
  return "sigue";
}

TEST(DetencionEjecucion, LaDetencionPedidaSaltaEnElSiguienteInformeDeLaEjecucion) {
  avisos_registrados().limpia();
  EjecucionDetenible ejecucion;
  EXPECT_TRUE(ejecucion_detenible_en_curso());
  EXPECT_EQ(dt_informe(), "sigue");
  // Asking does not stop anything by itself: the handler that asks returns first.
  pide_detencion();
  EXPECT_TRUE(detencion_pedida());
  // The report lets the window system work first, then stops.
  const int antes = avisos_registrados().mensajes_procesados;
  EXPECT_EQ(dt_informe(), kMotivoDetencionPedida);
  EXPECT_EQ(avisos_registrados().mensajes_procesados, antes + 1);
  // A halt, ended by the dispatcher without a message of its own.
  try {
    procesa_mensajes_pendientes();
    ADD_FAILURE() << "no se detuvo";
  } catch (const Detencion& e) {
    EXPECT_STREQ(e.what(), "a petición del usuario");
  }
}

TEST(DetencionEjecucion, FueraDeUnaEjecucionNoSeDetieneNada) {
  EXPECT_FALSE(ejecucion_detenible_en_curso());
  pide_detencion();
  EXPECT_FALSE(detencion_pedida());
  EXPECT_EQ(dt_informe(), "sigue");
  // Nor does a run that starts afterwards stop for it.
  EjecucionDetenible ejecucion;
  EXPECT_EQ(dt_informe(), "sigue");
}

TEST(DetencionEjecucion, LaDetencionSeOlvidaAlAcabarLaEjecucionMasExterna) {
  {
    EjecucionDetenible exterior;
    {
      EjecucionDetenible interior;
      pide_detencion();
    }
    // The inner run ended (say, by the stop): the outer one stops too.
    EXPECT_TRUE(detencion_pedida());
    EXPECT_EQ(dt_informe(), kMotivoDetencionPedida);
  }
  EXPECT_FALSE(ejecucion_detenible_en_curso());
  EXPECT_FALSE(detencion_pedida());
  EjecucionDetenible siguiente;
  EXPECT_EQ(dt_informe(), "sigue");
}

// The run's failure path writes its stopped line through the same reports of progress: there
// the stop is not thrown again, and a run that swallowed it gets it at its next report.
TEST(DetencionEjecucion, ElCaminoDeFalloEscribeSinVolverASaltarYUnaDetencionTragadaVuelve) {
  EjecucionDetenible ejecucion;
  pide_detencion();
  std::vector<std::string> informes;
  try {
    procesa_mensajes_pendientes();
  } catch (const DetencionPedida&) {
    informes.push_back(dt_informe());  // the closing line, inside the handler
  }
  struct AlDeshacer {
    std::vector<std::string>& informes;
    ~AlDeshacer() { informes.push_back(dt_informe()); }
  };
  try {
    AlDeshacer al_deshacer{informes};
    throw ErrorCalculo("otra causa");
  } catch (const ErrorCalculo&) {
  }
  informes.push_back(dt_informe());  // after the handler: the run goes on, and stops again
  EXPECT_EQ(informes, (std::vector<std::string>{"sigue", "sigue", kMotivoDetencionPedida}));
}

// The test helper acts at the report asked for, once, and counts every report.
TEST(DetencionEjecucion, LaAccionDuranteLaEjecucionPideLaDetencionEnSuInforme) {
  EjecucionDetenible ejecucion;
  AccionDuranteEjecucion usuario(3, [] { pide_detencion(); });
  std::vector<std::string> informes;
  for (int i = 0; i < 4; ++i) informes.push_back(dt_informe());
  EXPECT_EQ(informes, (std::vector<std::string>{"sigue", "sigue", kMotivoDetencionPedida,
                                                kMotivoDetencionPedida}));
  EXPECT_EQ(usuario.informes, 4);
}

}  // namespace
