// The underpass run on the shared fixture (ayuda_paso_inferior.hpp): the choice between job.rc1
// and job.rc1-manual in its five situations, a refused reading step, and the whole run started
// from the drawing-suite menu as golt starts it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_sin_escritura.hpp"
#include "common/tests/huellas_archivos.hpp"
#include "common/texto.hpp"
#include "drawings/culverts/datos_paso_inferior.hpp"
#include "drawings/culverts/paso_inferior.hpp"
#include "drawings/culverts/tests/ayuda_paso_inferior.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/ventanas/menu_planos_ventana.hpp"
#include "ui/aplicacion.hpp"
#include "ui/servicios.hpp"

using namespace paso_inferior;

namespace {

const std::string kAvisoAmbosPi =
    "Se han encontrado los archivos obra.rc1 y obra.rc1-manual. Se procederá a generar "
    "nuevamente el archivo obra.rc1 a partir del archivo (obra.).";
const std::string kPreguntaPi = "Existe archivo rc1 manual, desea utilizarlo?";
const std::string kFinCalculadoPi =
    "Lectura de datos de replanteo finalizada. Han sido generados los archivos: obra.rc1, "
    "Listado de Puntos Singulares en Alzado (obra.A01), Listado de Puntos cada 5 metros "
    "(obra.A02) y Listado de Puntos Singulares en Planta (obra.P01).";
const std::string kFinManualPi =
    "Lectura de datos de replanteo finalizada. Se ha leído el archivo obra.rc1-manual y han "
    "sido generados los archivos: Listado de Puntos Singulares en Alzado (obra.A01), Listado de "
    "Puntos cada 5 metros (obra.A02) y Listado de Puntos Singulares en Planta (obra.P01).";
const std::string kFinCajonPi = "Lectura de geometría del cajón finalizada.";
const std::string kCierrePi = "Se ha finalizado la creación de archivos de REPLANTEO";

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

// The suite started as golt starts it: the menu's "Geometría y Armado de Pasos Inferiores".
class MenuPasoInferior : public PruebaPasoInferior {
 protected:
  void SetUp() override {
    PruebaPasoInferior::SetUp();
    const std::string base = BaseObra, proyecto = CarpetaProyecto, obra = NombreObra;
    ui::Application().destruye_todo();
    app::arranca_programa();
    ui::instala_servicios(nullptr);
    BaseObra = base;
    CarpetaProyecto = proyecto;
    NombreObra = obra;
    CarpetaTrabajoPlanos = proyecto;
  }
  void TearDown() override {
    ui::Application().destruye_todo();
    PruebaPasoInferior::TearDown();
  }
};

TEST_F(MenuPasoInferior, BothItemsRunTheWholeProgram) {
  ASSERT_NE(FormMenu, nullptr);
  ui::RadioGroup& grupo = *FormMenu->RadioGroup[10];
  ASSERT_EQ(grupo.Items[0], "Crear Geometría");
  ASSERT_EQ(grupo.Items[1], "Crear Armadura");
  for (int item = 0; item < 2; ++item) {
    SCOPED_TRACE(item);
    for (const auto& e : std::filesystem::directory_iterator(host("")))
      if (e.path().filename() != "obra") std::filesystem::remove(e.path());
    ui::servicios_registrados().limpia();
    memo_pi.clear();
    grupo.elige(item);

    // The window shows the memo through its own hook: read its lines.
    const std::vector<std::string>& memo = LineasMenu;
    ASSERT_FALSE(memo.empty());
    EXPECT_EQ(memo.front(), "Comenzando Lectura de datos...");
    EXPECT_EQ(std::count(memo.begin(), memo.end(), "Generando Replanteo"), 1);
    EXPECT_EQ(std::count(memo.begin(), memo.end(), "Generando Resultados Archivo *.res"), 1);
    // The program's last line, then the menu's line of a run that ended.
    ASSERT_GE(memo.size(), 2u);
    EXPECT_EQ(memo[memo.size() - 2], "fin.....  ");
    EXPECT_EQ(memo.back().rfind(grupo.Items[item] + " terminado: archivos en ", 0), 0u);
    EXPECT_EQ(dialogos_pi(),
              (std::vector<std::string>{kFinCalculadoPi, kFinCajonPi, kCierrePi}));
    for (const char* archivo :
         {"obra.rc1", "obra.A01", "obra.P01", "obra.A02", "obra.RES", "obra.ALE"})
      EXPECT_TRUE(std::filesystem::exists(host(archivo))) << archivo;
  }
}

TEST_F(MenuPasoInferior, TheExampleJobRunsFromTheMenuToItsEnd) {
  // The example project's underpass job, copied and opened as the menu opens a job.
  const std::filesystem::path ejemplo =
      std::filesystem::path(RAIZ_FUENTES) / "data" / "ejemplos" / "planos" / "PASOINF.ZIR";
  std::filesystem::copy(ejemplo, host("PASOINF.ZIR"));
  abre_obra_planos(host("PASOINF.ZIR/PASOINF.dat").string());
  ASSERT_EQ(NombreObra, "PASOINF");
  ui::servicios_registrados().limpia();
  FormMenu->RadioGroup[10]->elige(0);

  const std::vector<std::string>& memo = LineasMenu;
  for (const std::string& l : memo) {
    EXPECT_NE(l.rfind("Error", 0), 0u) << l;
    EXPECT_NE(l.rfind("Falta", 0), 0u) << l;
    EXPECT_NE(l.rfind("No se encuentra", 0), 0u) << l;
  }
  const std::string fin_calculado =
      "Lectura de datos de replanteo finalizada. Han sido generados los archivos: PASOINF.rc1, "
      "Listado de Puntos Singulares en Alzado (PASOINF.A01), Listado de Puntos cada 5 metros "
      "(PASOINF.A02) y Listado de Puntos Singulares en Planta (PASOINF.P01).";
  EXPECT_EQ(dialogos_pi(), (std::vector<std::string>{fin_calculado, kFinCajonPi, kCierrePi}));
  for (const char* archivo : {"PASOINF.rc1", "PASOINF.A01", "PASOINF.P01", "PASOINF.A02",
                              "PASOINF.RES", "PASOINF.ALE"})
    EXPECT_TRUE(std::filesystem::exists(host("PASOINF.ZIR") / archivo)) << archivo;

  // Five upper lines (axis, lane edges, platform edges) and the two borders cross the box.
  ASSERT_EQ(NumPuntos, 7);
  // The box axis meets the upper road's axis where the two straights cross. Upper straight from
  // (446850.000, 4472310.000) to (447292.029, 4472394.322), Pk 3000 at its start; lower straight
  // from (447092.859, 4472214.841) to (447177.078, 4472460.823), Pk 0 at its start. Solving
  // A + s·(B - A) = C + t·(D - C) by hand gives (447144.686, 4472366.215), at upper Pk
  // 3000 + 300.000 and lower Pk 160.000; the middle crossing of the sorted table (the axis
  // lies midway between the borders).
  const punto_cruce& eje = PuntosCentral[5];
  EXPECT_NEAR(eje.x, 447144.686, 0.001);
  EXPECT_NEAR(eje.y, 4472366.215, 0.001);
  EXPECT_NEAR(eje.pk_sup, 3300.000, 0.001);
  EXPECT_NEAR(eje.pk_inf, 160.000, 0.001);
}

TEST_F(MenuPasoInferior, AStoppedRunLeavesNoneOfItsFiles) {
  // The example without its box block: the points and the three alignment listings are written
  // before the box data are read; the run stops there and none of them stays.
  const std::filesystem::path ejemplo =
      std::filesystem::path(RAIZ_FUENTES) / "data" / "ejemplos" / "planos" / "PASOINF.ZIR";
  std::filesystem::copy(ejemplo, host("PASOINF.ZIR"));
  std::string datos = lee_bytes("PASOINF.ZIR/PASOINF");
  datos.replace(datos.find("**GEOMETRIA_CAJON"), 17, "**GEOMETRIA_OTRA");
  escribe_bytes("PASOINF.ZIR/PASOINF", datos);
  abre_obra_planos(host("PASOINF.ZIR/PASOINF.dat").string());
  FormMenu->RadioGroup[10]->elige(0);

  const std::string archivo = ruta_pantalla(CarpetaProyecto + "\\PASOINF");
  EXPECT_EQ(LineasMenu.back(),
            "Crear Geometría detenido (falta **GEOMETRIA_CAJON en el archivo de datos del paso "
            "inferior " + archivo + "): no queda ningún archivo de esta ejecución.");
  EXPECT_EQ(std::count(LineasMenu.begin(), LineasMenu.end(), "Generando Replanteo"), 0);
  std::vector<std::string> quedan;
  for (const auto& e : std::filesystem::directory_iterator(host("PASOINF.ZIR")))
    quedan.push_back(e.path().filename().string());
  std::sort(quedan.begin(), quedan.end());
  // The user's files and the tracking log.
  EXPECT_EQ(quedan, (std::vector<std::string>{"PASOINF", "PASOINF.cpa", "PASOINF.dat",
                                              "SeguimientoPASOINF.err"}));
}

// A job folder the user cannot write into: each run of the example project's underpass and type
// walls stops at the first file it cannot make, says so once, naming the file and the cause, ends
// with the stopped line and never with the programs' closing messages, and the folder stays as it
// was.
TEST_F(MenuPasoInferior, SinPermisoDeEscrituraCadaEjecucionSeDetieneYLoDiceUnaVez) {
  namespace fs = std::filesystem;
  const fs::path ejemplos = fs::path(RAIZ_FUENTES) / "data" / "ejemplos" / "planos";
  // Each run with the job's tracking log, the first file a run writes, read-only too, and with
  // the log writable (the run then meets its own files).
  const struct {
    const char* obra;
    int pestana;
    int entrada;
    bool con_seguimiento;
  } casos[] = {{"PASOINF", 10, 0, false},
               {"PASOINF", 10, 0, true},
               {"MUROTIPO", 11, 0, true},
               {"MUROTIPO", 11, 1, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.obra) + " " + std::to_string(c.entrada) +
                 (c.con_seguimiento ? " con seguimiento" : ""));
    const fs::path obra = host(std::string(c.obra) + ".ZIR");
    devuelve_escritura(carpeta_);
    fs::remove_all(obra);
    fs::copy(ejemplos / (std::string(c.obra) + ".ZIR"), obra);
    abre_obra_planos((obra / (std::string(c.obra) + ".dat")).string());
    const auto contenido = [&] {
      std::vector<std::string> r;
      for (const auto& e : fs::recursive_directory_iterator(obra))
        r.push_back(e.path().lexically_relative(obra).string());
      std::sort(r.begin(), r.end());
      return r;
    };
    const fs::path seguimiento = obra / ("Seguimiento" + std::string(c.obra) + ".err");
    if (c.con_seguimiento) std::ofstream(seguimiento, std::ios::app).flush();
    const std::vector<std::string> antes = contenido();
    quita_escritura(carpeta_);
    if (c.con_seguimiento) fs::permissions(seguimiento, fs::perms::all);
    ui::servicios_registrados().limpia();
    LineasMenu.clear();
    const std::string entrada = FormMenu->RadioGroup[c.pestana]->Items[c.entrada];
    const auto visto = como_usuario_sin_escritura([&] {
      std::string r;
      try {
        FormMenu->RadioGroup[c.pestana]->elige(c.entrada);
      } catch (const std::exception& e) {
        r += std::string("fin: ") + e.what() + "\n";
      }
      for (const ui::Pedido& p : ui::servicios_registrados().pedidos)
        r += "aviso: " + p.texto + "\n";
      r += "memo: " + (LineasMenu.empty() ? std::string() : LineasMenu.back());
      return r;
    });
    devuelve_escritura(carpeta_);
    if (!visto) GTEST_SKIP() << "no se puede correr como un usuario sin privilegios";
    const std::string memo = visto->substr(visto->rfind("memo: ") + 6);
    EXPECT_EQ(memo.rfind(recorta(entrada) + " detenido (", 0), 0u) << *visto;
    EXPECT_NE(memo.find("acceso denegado"), std::string::npos) << *visto;
    EXPECT_NE(memo.find(ruta_pantalla(ruta_sistema(obra))), std::string::npos) << *visto;
    EXPECT_EQ(memo.find("Seguimiento") != std::string::npos, !c.con_seguimiento) << *visto;
    std::size_t avisos = 0;
    for (std::size_t p = 0; (p = visto->find("aviso: ", p)) != std::string::npos; ++p) ++avisos;
    EXPECT_LE(avisos, 1u) << *visto;
    for (const char* fin : {"finalizad", "concluido", "generados", "terminado"})
      EXPECT_EQ(visto->find(fin), std::string::npos) << fin << "\n" << *visto;
    EXPECT_EQ(contenido(), antes);
  }
}
