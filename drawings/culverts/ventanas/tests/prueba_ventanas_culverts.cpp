// The type-wall and underpass programs run from the drawing suite's menu window, after the suite's
// own start-up: the "Muros Tipo" group runs the type walls and shows the DXF list; both items of
// the underpass group run the whole program, the example job to its end, a stopped run leaves none
// of its files, and a job folder that cannot be written stops each run once.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_sin_escritura.hpp"
#include "common/texto.hpp"
#include "drawings/culverts/datos_paso_inferior.hpp"
#include "drawings/culverts/tests/ayuda_murotipo.hpp"
#include "drawings/culverts/tests/ayuda_paso_inferior.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/ventanas/menu_planos_ventana.hpp"
#include "drawings/side_walls/ventanas/archivos_dxf_muros_ventana.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "ui/aplicacion.hpp"
#include "ui/servicios.hpp"

using namespace paso_inferior;

namespace {

// The suite started as golt starts it: the menu's "Muros Tipo" group.
class MenuMurotipo : public PruebaMurotipo {
 protected:
  void SetUp() override {
    PruebaMurotipo::SetUp();
    reinicia_contador_entidades_dxf();
    const std::string datos = ArchivoDatos, base = BaseObra, proyecto = CarpetaProyecto;
    ui::Application().destruye_todo();
    app::arranca_programa();
    ArchivoDatos = datos;
    BaseObra = base;
    CarpetaProyecto = proyecto;
    CarpetaTrabajoPlanos = proyecto;
    AjustesDXF.Carga(ruta_sistema(std::string(RAIZ_FUENTES) + "/data/formato.had"));
  }
  void TearDown() override {
    ui::Application().destruye_todo();
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    PruebaMurotipo::TearDown();
  }
  int cuenta_dialogo(const std::string& texto) const {
    int n = 0;
    for (const ui::Pedido& p : ui::servicios_registrados().pedidos) n += p.texto == texto;
    return n;
  }
};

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

}  // namespace

TEST_F(MenuMurotipo, CreaGeometriaRunsTheProgramAndVerDxfOnlyShowsTheList) {
  ASSERT_TRUE(ConductoresPlanos.crea_muros_tipo);
  ASSERT_NE(FormMenu, nullptr);
  ui::RadioGroup& grupo = *FormMenu->RadioGroup[11];
  ASSERT_EQ(grupo.Items[0], "Crea Geometría");
  grupo.elige(0);
  EXPECT_EQ(grupo.ItemIndex, -1);
  EXPECT_EQ(archivos(".dxf"),
            (std::set<std::string>{"obraM1T1.dxf", "obraM1T2.dxf", "obraM2T1.dxf"}));
  EXPECT_EQ(cuenta_dialogo("Se ha concluido satisfactoriamente"), 1);

  // "Ver dxf": the list window, no run.
  for (const auto& d : archivos(".dxf")) std::filesystem::remove(host(d));
  ui::servicios_registrados().limpia();
  ASSERT_EQ(grupo.Items[2], "Ver dxf");
  grupo.elige(2);
  EXPECT_EQ(grupo.ItemIndex, -1);
  ASSERT_NE(QVpdForm7, nullptr);
  EXPECT_TRUE(QVpdForm7->Visible);
  EXPECT_TRUE(archivos(".dxf").empty());
  EXPECT_EQ(cuenta_dialogo("Se ha concluido satisfactoriamente"), 0);
}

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

namespace {
// Run as a user the folder refuses: a suite of its own, which CTest lists as skipped where
// the machine cannot switch user.
class MenuPasoInferiorSinEscritura : public MenuPasoInferior {};
}  // namespace

// A job folder the user cannot write into: each run of the example project's underpass and type
// walls stops at the first file it cannot make, says so once, naming the file and the cause, ends
// with the stopped line and never with the programs' closing messages, and the folder stays as it
// was.
TEST_F(MenuPasoInferiorSinEscritura, SinPermisoDeEscrituraCadaEjecucionSeDetieneYLoDiceUnaVez) {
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
