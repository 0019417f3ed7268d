// The underpass run on the shared fixture (ayuda_paso_inferior.hpp): the choice between job.rc1
// and job.rc1-manual in its five situations and a refused reading step. The whole run started
// from the drawing-suite menu is run with the windows (ventanas/tests).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/huellas_archivos.hpp"
#include "common/texto.hpp"
#include "drawings/culverts/datos_paso_inferior.hpp"
#include "drawings/culverts/paso_inferior.hpp"
#include "drawings/culverts/tests/ayuda_paso_inferior.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "ui/servicios.hpp"

using namespace paso_inferior;

namespace {

const std::string kAvisoAmbosPi =
    "Se han encontrado los archivos obra.rc1 y obra.rc1-manual. Se procederá a generar "
    "nuevamente el archivo obra.rc1 a partir del archivo (obra.).";
const std::string kPreguntaPi = "Existe archivo rc1 manual, desea utilizarlo?";
const std::string kFinManualPi =
    "Lectura de datos de replanteo finalizada. Se ha leído el archivo obra.rc1-manual y han "
    "sido generados los archivos: Listado de Puntos Singulares en Alzado (obra.A01), Listado de "
    "Puntos cada 5 metros (obra.A02) y Listado de Puntos Singulares en Planta (obra.P01).";

// A hand-edited point file of two points per table; the centre's first point at x 11.5.
std::vector<std::string> manual_pi() {
  return {"**NUM_PTOS_ALIN", "2",
          "*EJE_CENTRAL",
          "1 11.5 -6.0 54.0 90.5 0.0 47.0 101.8 100.0",
          "2 11.5 6.0 66.0 90.6 0.0 53.0 102.0 100.0",
          "*BORDE_IZQUIERDO",
          "1 8.5 -6.0 54.0 90.5 0.0 47.0 101.8 100.0",
          "2 8.5 6.0 66.0 90.6 0.0 53.0 102.0 100.0",
          "*BORDE_DERECHO",
          "1 14.5 -6.0 54.0 90.5 0.0 47.0 101.8 100.0",
          "2 14.5 6.0 66.0 90.6 0.0 53.0 102.0 100.0"};
}

class PasoInferior : public PruebaPasoInferior {};

}  // namespace

// The listings that take the suite's shared header (the points at a constant interval, the box
// setting-out and the wing walls) name the project in it: the data file's first line, with the
// date and time lines the header adds after a title. A title left by another job is not used.
TEST_F(PasoInferior, SharedListingHeadersNameTheProjectTitle) {
  DatosCajon.titulo = "Otra obra";
  lee_datos_paso_inferior("obra", CarpetaProyecto);
  genera_replanteo_paso_inferior();
  const std::string cabecera = "     " + LineaOrganizacion + "\r\n     " +
                               linea_modulo_listado(12) +
                               "\r\n                 |ED 2.81 - 12.11.2009 - \r\n\r\n"
                               "     Paso inferior de prueba\r\n\r\n"
                               "     Fecha: -\r\n     Hora:  -\r\n";
  for (const char* archivo : {"obra.A02", "obra.RES", "obra.ALE"}) {
    SCOPED_TRACE(archivo);
    const std::string bytes = cp1252_a_utf8(bytes_sin_fecha_hora(lee_bytes(archivo)));
    EXPECT_EQ(bytes.substr(0, cabecera.size()), cabecera);
  }
}

TEST_F(PasoInferior, PointFileChoiceInItsFiveSituations) {
  const std::string viejo = "**NUM_PTOS_ALIN\r\n99\r\n";
  const struct {
    const char* caso;
    const char* rc1;     // spelling of an existing job.rc1, or nullptr
    const char* manual;  // spelling of an existing job.rc1-manual, or nullptr
    int respuesta;
    std::vector<std::string> dialogos;
    bool desde_manual;
  } casos[] = {
      {"ninguno", nullptr, nullptr, ui::mrNone, {kFinCalculadoPi, kFinCajonPi}, false},
      {"solo rc1", "obra.RC1", nullptr, ui::mrNone, {kFinCalculadoPi, kFinCajonPi}, false},
      {"ambos", "obra.rc1", "obra.Rc1-Manual", ui::mrNone,
       {kAvisoAmbosPi, kFinCalculadoPi, kFinCajonPi}, false},
      {"manual, Sí", nullptr, "obra.rc1-manual", ui::mrYes,
       {kPreguntaPi, kFinManualPi, kFinCajonPi}, true},
      {"manual, No", nullptr, "obra.RC1-MANUAL", ui::mrNo,
       {kPreguntaPi, kFinCalculadoPi, kFinCajonPi}, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    for (const auto& e : std::filesystem::directory_iterator(host("")))
      if (e.path().filename() != "obra") std::filesystem::remove(e.path());
    if (c.rc1) escribe_bytes(c.rc1, viejo);
    if (c.manual) escribe_lineas_pi(c.manual, manual_pi());
    ui::servicios_registrados().limpia();
    if (c.respuesta != ui::mrNone) ui::servicios_registrados().respuestas.push_back(c.respuesta);
    memo_pi.clear();
    reinicia_tablas_pi();

    lee_datos_paso_inferior("obra", CarpetaProyecto);

    EXPECT_EQ(dialogos_pi(), c.dialogos);
    if (c.respuesta != ui::mrNone) {
      const ui::Pedido& p = ui::servicios_registrados().pedidos.front();
      EXPECT_EQ(p.titulo, "Abriendo archivo rc1");
      EXPECT_EQ(p.botones, ui::mbYesNo);
    }
    EXPECT_EQ(memo_pi.front(), "Comenzando Lectura de datos...");
    EXPECT_EQ(memo_tiene_pi("Leyendo el archivo obra.rc1-manual"), c.desde_manual);
    EXPECT_TRUE(memo_tiene_pi("Generando el archivo obra.A02"));
    // The box data are read in every case.
    EXPECT_EQ(DatosCajon.talud_terraplen, 1.5);
    if (c.desde_manual) {
      // The points come from the manual file; job.rc1 is neither written nor read.
      EXPECT_FALSE(std::filesystem::exists(host("obra.rc1")));
      EXPECT_EQ(NumPuntos, 2);
      EXPECT_EQ(PuntosCentral[2].x, 11.5);
      EXPECT_EQ(PuntosIzquierdo[3].x, 8.5);
      EXPECT_EQ(PuntosDerecho[3].cota_sup, 102.0);
    } else {
      // job.rc1 is computed again (one upper axis with 2 lines: 4 points) and its count read.
      const std::string rc1 = lee_bytes(c.rc1 ? c.rc1 : "obra.rc1");
      EXPECT_EQ(rc1.rfind("**NUM_PTOS_ALIN\r\n4\r\n*EJE_CENTRAL\r\n", 0), 0u);
      EXPECT_EQ(NumPuntos, 4);
    }
    if (c.manual) {
      EXPECT_EQ(lee_bytes(c.manual).substr(0, 15), "**NUM_PTOS_ALIN");
    }
  }
}

TEST_F(PasoInferior, RefusedReadingStopsTheRunAndTheSettingOutIsNotBuiltOnOldTables) {
  // An upper axis with more lateral lines than the tables hold: the reading step stops there,
  // writes no file, and the setting-out of the same run is refused rather than built on the
  // tables left by an earlier run.
  std::vector<std::string> datos = lineas_datos_pi();
  for (auto& l : datos)
    if (l.rfind("2                      lineas", 0) == 0) l = "21";
  escribe_lineas_pi("obra", datos);
  NumPuntos = 3;
  EXPECT_THROW(lee_datos_paso_inferior("obra", CarpetaProyecto), Detencion);
  EXPECT_THROW(genera_replanteo_paso_inferior(), Detencion);
  EXPECT_TRUE(memo_tiene_pi("**DEF_EJES_PLANTA_SUP: número de líneas del eje 1 = 21, máximo 20"));
  EXPECT_FALSE(memo_tiene_pi("Generando Replanteo"));
  EXPECT_TRUE(dialogos_pi().empty());
  EXPECT_FALSE(std::filesystem::exists(host("obra.rc1")));
  EXPECT_EQ(NumPuntos, 3);
}

TEST_F(PasoInferior, AMissingBlockStopsTheRunNamingBlockAndFile) {
  // Each block left out in turn: the run stops at it (the old reading went on with zeros and
  // closed with "Se ha finalizado la creación de archivos de REPLANTEO" on a box set out on
  // nothing). The box data are read after the points' closing box, as the program's order is.
  const struct {
    const char* bloque;
    std::vector<std::string> dialogos;
  } casos[] = {
      {"**DEF_BORDE_IZQUIERDO", {}},
      {"**TRAZADO_ALZADO_INF", {}},
      {"**GEOMETRIA_CAJON", {kFinCalculadoPi}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.bloque);
    std::vector<std::string> datos = lineas_datos_pi();
    for (auto& l : datos)
      if (l == c.bloque) l = "**OTRO_BLOQUE";
    escribe_lineas_pi("obra", datos);
    ui::servicios_registrados().limpia();
    memo_pi.clear();
    std::string motivo;
    try {
      lee_datos_paso_inferior("obra", CarpetaProyecto);
    } catch (const Detencion& e) {
      motivo = e.what();
    }
    EXPECT_EQ(motivo, "falta " + std::string(c.bloque) +
                          " en el archivo de datos del paso inferior " +
                          ruta_pantalla(CarpetaProyecto + "\\obra"));
    EXPECT_TRUE(memo_tiene_pi("Falta " + std::string(c.bloque)));
    EXPECT_THROW(genera_replanteo_paso_inferior(), Detencion);
    EXPECT_EQ(dialogos_pi(), c.dialogos);
    EXPECT_FALSE(std::filesystem::exists(host("obra.RES")));
  }
}

TEST_F(PasoInferior, CrossingDataRefusedOrNoCrossingAtAllStopsTheRun) {
  // The lower axis without its left face line, then the lower road moved 1 km east of the upper
  // one: the old run returned quietly, or wrote a point file of no points and its listings.
  const std::string archivo = ruta_pantalla(CarpetaProyecto + "\\obra");
  std::vector<std::string> dos_lineas = lineas_planta_inf_pi();
  dos_lineas[15] = "2";
  dos_lineas.pop_back();
  std::vector<std::string> lejos = lineas_planta_inf_pi();
  lejos[5] = "1050.000 -60.000";
  lejos[6] = "1050.000 40.000";
  lejos[8] = "1049.933 50.000";
  lejos[9] = "1028.256 146.940";
  lejos[11] = "1024.057 156.016";
  lejos[12] = "981.463 246.491";
  const struct {
    std::vector<std::string> inferior;
    std::string motivo;
  } casos[] = {
      {dos_lineas,
       "**DEF_EJES_PLANTA_INF: número de líneas del eje 1 = 2, mínimo 3 en el archivo de datos "
       "del paso inferior " + archivo},
      {lejos,
       "ninguna línea de la carretera superior cruza el cajón en el archivo de datos del paso "
       "inferior " + archivo},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.motivo);
    std::vector<std::string> datos = {"Paso inferior de prueba"};
    for (const auto& v : {lineas_planta_sup_pi(), c.inferior, lineas_bordes_pi(),
                          lineas_alzado_pi(), lineas_cajon_pi()})
      datos.insert(datos.end(), v.begin(), v.end());
    escribe_lineas_pi("obra", datos);
    std::string motivo;
    try {
      lee_datos_paso_inferior("obra", CarpetaProyecto);
    } catch (const Detencion& e) {
      motivo = e.what();
    }
    EXPECT_EQ(motivo, c.motivo);
    EXPECT_FALSE(std::filesystem::exists(host("obra.rc1")));
    EXPECT_FALSE(std::filesystem::exists(host("obra.A01")));
    EXPECT_TRUE(dialogos_pi().empty());
  }
}

TEST_F(PasoInferior, NoJobChosenIsToldOnceAndNamesNoFolderAsAFile) {
  // With no job the data file's name was the bare folder separator.
  NombreObra.clear();
  CarpetaProyecto.clear();
  try {
    lee_datos_paso_inferior(NombreObra, CarpetaProyecto);
    ADD_FAILURE() << "no se detuvo";
  } catch (const Detencion& e) {
    EXPECT_EQ(std::string(e.what()), "No se ha elegido ninguna obra para el paso inferior");
  }
  EXPECT_EQ(dialogos_pi(),
            std::vector<std::string>{"No se ha elegido ninguna obra para el paso inferior"});
}
