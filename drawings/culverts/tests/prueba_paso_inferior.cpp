// The underpass run on the shared fixture (ayuda_paso_inferior.hpp): the choice between job.rc1
// and job.rc1-manual in its five situations, a refused reading step, and the whole run started
// from the drawing-suite menu as golt starts it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "common/lstcondp.hpp"
#include "drawings/culverts/datos_paso_inferior.hpp"
#include "drawings/culverts/paso_inferior.hpp"
#include "drawings/culverts/tests/ayuda_paso_inferior.hpp"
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

TEST_F(PasoInferior, RefusedReadingStopsAndTheSettingOutDoesNothing) {
  // An upper axis with more lateral lines than the tables hold: the reading step stops there,
  // writes no file, and the setting-out of the same run is not built on the tables left.
  std::vector<std::string> datos = lineas_datos_pi();
  for (auto& l : datos)
    if (l.rfind("2                      lineas", 0) == 0) l = "21";
  escribe_lineas_pi("obra", datos);
  NumPuntos = 3;
  lee_datos_paso_inferior("obra", CarpetaProyecto);
  genera_replanteo_paso_inferior();
  EXPECT_TRUE(memo_tiene_pi("**DEF_EJES_PLANTA_SUP: número de líneas del eje 1 = 21, máximo 20"));
  EXPECT_FALSE(memo_tiene_pi("Generando Replanteo"));
  EXPECT_TRUE(dialogos_pi().empty());
  EXPECT_FALSE(std::filesystem::exists(host("obra.rc1")));
  EXPECT_EQ(NumPuntos, 3);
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
    EXPECT_EQ(memo.back(), "fin.....  ");
    EXPECT_EQ(dialogos_pi(),
              (std::vector<std::string>{kFinCalculadoPi, kFinCajonPi, kCierrePi}));
    for (const char* archivo :
         {"obra.rc1", "obra.A01", "obra.P01", "obra.A02", "obra.RES", "obra.ALE"})
      EXPECT_TRUE(std::filesystem::exists(host(archivo))) << archivo;
  }
}
