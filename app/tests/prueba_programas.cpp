// The command line's program names: which window each one opens after the start-up, and the
// refusals (unknown name, a program whose window is not built, more than one name), each with the
// list of names.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/golt_f1.hpp"
#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "app/tests/ayuda_app.hpp"
#include "bridges/beam/ventana_puente_vigas.hpp"
#include "bridges/beam/ventana_replanteo.hpp"
#include "common/envolventes_nl.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "section/ventanas/analisis_seccion_f.hpp"
#include "ui/aplicacion.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/ventanas/vasmo_form1.hpp"

namespace {

// A fresh current folder; the windows the program creates are destroyed after each test.
using Programas = PruebaAppArrancada;

TEST_F(Programas, CadaNombreDeLaTablaAbreSuVentanaYSinNombreElProntuario) {
  app::arranca_programa();
  const app::PeticionPrograma sin_nombre = app::interpreta_argumentos({});
  EXPECT_TRUE(sin_nombre.error.empty());
  EXPECT_EQ(sin_nombre.programa, nullptr);
  EXPECT_NE(dynamic_cast<app::TGOLTF1*>(app::ventana_programa(nullptr)), nullptr);

  const app::PeticionPrograma seccion = app::interpreta_argumentos({"analisis-seccional"});
  ASSERT_TRUE(seccion.error.empty()) << seccion.error;
  ASSERT_NE(seccion.programa, nullptr);
  EXPECT_EQ(app::ventana_programa(seccion.programa), section_ventanas::AnalisisSecF);
  EXPECT_NE(section_ventanas::AnalisisSecF, nullptr);

  // Every row of the table names a variable of the creation list; its window is its caption,
  // but for the editor, whose caption names the file it holds (none yet).
  for (const app::ProgramaSuite& p : app::programas()) {
    ASSERT_TRUE(app::programa_construido(p)) << p.nombre;
    ui::Form* v = app::ventana_programa(&p);
    ASSERT_NE(v, nullptr) << p.nombre;
    if (std::string(p.nombre) == "editor")
      EXPECT_EQ(v->Caption, "Untitled - " + ui::Application().Title);
    else
      EXPECT_EQ(v->Caption, p.descripcion) << p.nombre;
  }
}

TEST_F(Programas, UnNombreQueNoAbreNadaSeRechazaConLaListaDeNombres) {
  // A table with a row whose window's class is not built yet.
  const app::ProgramaSuite tabla[] = {
      {"analisis-seccional", "AnalisisSecF", "Análisis Seccional"},
      {"pabellon", "PtePabellonF", "Pabellón"},
  };
  struct Caso {
    std::vector<std::string> argumentos;
    std::string motivo;
  };
  const Caso casos[] = {
      {{"analisis"}, "programa desconocido \"analisis\""},
      {{"ANALISIS-SECCIONAL"}, "programa desconocido"},
      {{"pabellon"}, "\"pabellon\" no está construido"},
      {{"analisis-seccional", "otro"}, "sobran argumentos"},
  };
  for (const Caso& c : casos) {
    const app::PeticionPrograma r = app::interpreta_argumentos(c.argumentos, tabla);
    EXPECT_EQ(r.programa, nullptr) << c.motivo;
    EXPECT_NE(r.error.find(c.motivo), std::string::npos) << r.error;
    // The list names the built programs only.
    EXPECT_NE(r.error.find("  analisis-seccional    Análisis Seccional\n"), std::string::npos)
        << r.error;
    EXPECT_EQ(r.error.find("Pabellón"), std::string::npos) << r.error;
  }
}

// The setting-out calculator and the beam-bridge program take the project data file after their
// name: the file and its folder become the project's, in the system's form.
TEST_F(Programas, ElReplanteoYElPuenteDeVigasTomanElArchivoDeDatosYSuCarpeta) {
  app::arranca_programa();
  const std::string archivo = (std::filesystem::current_path() / "obra" / "datos.CPA").string();
  const std::vector<std::pair<std::string, ui::Form*>> casos = {
      {"replanteo", bridges::beam::QVp0RepUTLF}, {"puente-vigas", bridges::beam::DUdUveasF}};
  for (const auto& [nombre, ventana] : casos) {
    SCOPED_TRACE(nombre);
    const app::PeticionPrograma r = app::interpreta_argumentos({nombre, archivo});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(app::ventana_programa(r.programa), ventana);
    EXPECT_EQ(ArchivoDatos, ruta_sistema(archivo));
    EXPECT_EQ(CarpetaProyecto + "datos.CPA", ArchivoDatos);
    ArchivoDatos.clear();
    CarpetaProyecto.clear();
  }
}

// The walls program takes the project data file too, and names its result files after it.
TEST_F(Programas, LosMurosTomanElArchivoDeDatosYNombranSusResultadosPorEl) {
  app::arranca_programa();
  const std::string archivo = (std::filesystem::current_path() / "obra" / "muros.CPA").string();
  const app::PeticionPrograma r = app::interpreta_argumentos({"muros", archivo});
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(ArchivoDatos, ruta_sistema(archivo));
  EXPECT_EQ(BaseObra, CarpetaProyecto + "muros");
  EXPECT_EQ(NombreObra, "muros");
  EXPECT_EQ(carpeta_actual() + "\\", CarpetaProyecto);
  EXPECT_EQ(CarpetaListado, CarpetaProyecto);
  EXPECT_EQ(ArchivoCpa, ArchivoDatos);
  ArchivoDatos.clear();
  CarpetaProyecto.clear();
  BaseObra.clear();
  NombreObra.clear();
  CarpetaListado.clear();
  ArchivoCpa.clear();
}

// The time-dependent analysis takes its data file as its "Abrir" would: the job set before the
// start-up shows in the window it creates.
TEST_F(Programas, VasmoTomaElArchivoDeDatosComoSuAbrir) {
  const std::filesystem::path carpeta = std::filesystem::current_path() / "obra";
  std::filesystem::create_directories(carpeta);
  const std::string archivo = (carpeta / "puente.fase.vmr").string();
  const app::PeticionPrograma r = app::interpreta_argumentos({"vasmo", archivo});
  ASSERT_TRUE(r.error.empty()) << r.error;
  app::arranca_programa();
  EXPECT_EQ(ArchivoVmr, ruta_sistema(archivo));
  EXPECT_EQ(CarpetaVmr + "puente.fase.vmr", ArchivoVmr);
  EXPECT_EQ(NombreVmr, "puente");
  EXPECT_EQ(TituloObra, CarpetaVmr + "puente.fase");
  EXPECT_EQ(BaseModeloNL, TituloObra);
  ASSERT_NE(vasmo_ventanas::VasmoForm1, nullptr);
  EXPECT_EQ(app::ventana_programa(r.programa), vasmo_ventanas::VasmoForm1);
  EXPECT_EQ(vasmo_ventanas::VasmoForm1->Edit1->Text, TituloObra);
  EXPECT_EQ(vasmo_ventanas::VasmoForm1->Label1->Caption, ArchivoVmr);
  for (std::string* g :
       {&ArchivoVmr, &CarpetaVmr, &NombreVmr, &TituloObra, &BaseModeloNL, &CarpetaModeloNL})
    g->clear();
}

}  // namespace
