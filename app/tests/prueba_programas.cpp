// The command line's program names: which window each one opens after the start-up, and the
// refusals (unknown name, a program whose window is not built, more than one name), each with the
// list of names.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/beam/ventanas/ventana_puente_vigas.hpp"
#include "bridges/beam/ventanas/ventana_replanteo.hpp"
#include "common/envolventes_nl.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "report/ventanas/editor_texto.hpp"
#include "section/ventanas/analisis_seccion_f.hpp"
#include "ui/aplicacion.hpp"
#include "ui/servicios.hpp"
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
      {"imagen-grande", "ImageGrande1", "Imagen Grande"},
  };
  struct Caso {
    std::vector<std::string> argumentos;
    std::string motivo;
  };
  const Caso casos[] = {
      {{"analisis"}, "programa desconocido \"analisis\""},
      {{"ANALISIS-SECCIONAL"}, "programa desconocido"},
      {{"imagen-grande"}, "\"imagen-grande\" no está construido"},
      {{"analisis-seccional", "otro"}, "sobran argumentos"},
  };
  for (const Caso& c : casos) {
    const app::PeticionPrograma r = app::interpreta_argumentos(c.argumentos, tabla);
    EXPECT_EQ(r.programa, nullptr) << c.motivo;
    EXPECT_NE(r.error.find(c.motivo), std::string::npos) << r.error;
    // The list names the built programs only.
    EXPECT_NE(r.error.find("  analisis-seccional    Análisis Seccional\n"), std::string::npos)
        << r.error;
    EXPECT_EQ(r.error.find("Imagen Grande"), std::string::npos) << r.error;
  }
}

// The setting-out calculator and the beam-bridge program take the project data file after their
// name: the file and its folder become the project's, in the system's form.
TEST_F(Programas, ElReplanteoYElPuenteDeVigasTomanElArchivoDeDatosYSuCarpeta) {
  app::arranca_programa();
  const std::string archivo = (raiz / "obra" / "datos.CPA").string();
  prueba_app::escribe(archivo, "**DATOS\r\n");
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
  const std::string archivo = (raiz / "obra" / "muros.CPA").string();
  prueba_app::escribe(archivo, "**DATOS\r\n");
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
  const std::filesystem::path carpeta = raiz / "obra";
  std::filesystem::create_directories(carpeta);
  const std::string archivo = (carpeta / "puente.fase.vmr").string();
  prueba_app::escribe(archivo, "");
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
  // The window shows them in the host's form.
  EXPECT_EQ(vasmo_ventanas::VasmoForm1->Edit1->Text, ruta_pantalla(TituloObra));
  EXPECT_EQ(vasmo_ventanas::VasmoForm1->Label1->Caption, ruta_pantalla(ArchivoVmr));
  for (std::string* g :
       {&ArchivoVmr, &CarpetaVmr, &NombreVmr, &TituloObra, &BaseModeloNL, &CarpetaModeloNL})
    g->clear();
}

// Every program that takes a file after its name checks it at once: a missing file, or a folder
// given for one, gets the program's own message naming it as written (after a space), and no
// program global takes its name. The editor, the time-dependent analysis and the twin-girder
// program open their windows empty and show the message; the others are refused with it.
TEST_F(Programas, UnArchivoQueNoSePuedeLeerSeNombraAlDarloYNingunaVentanaLoToma) {
  app::arranca_programa();
  const std::filesystem::path carpeta = raiz / "obra de Peñíscola";
  std::filesystem::create_directories(carpeta / "carpeta.vmr");
  const std::string falta = "No existe el archivo ";
  const std::string apertura = "Error 2 (no existe el fichero) en la apertura del fichero ";
  const std::string denegado = "Error 5 (acceso denegado) en la apertura del fichero ";
  const std::string ilegible = "No se puede leer el archivo ";
  const std::string editor_denegado = "Error de E/S 5 (acceso denegado) en el fichero ";
  struct Caso {
    const char* programa;
    const char* texto;    // the message's text before a missing file's name
    const char* carpeta;  // and before a folder's: a folder opens as a file denied
    bool abre_vacia;
  };
  const Caso casos[] = {
      {"editor", "Error de E/S 2 (no existe el fichero) en el fichero ", editor_denegado.c_str(),
       true},
      {"replanteo", apertura.c_str(), denegado.c_str(), false},
      {"puente-vigas", apertura.c_str(), denegado.c_str(), false},
      {"muros", apertura.c_str(), denegado.c_str(), false},
      {"zevu", apertura.c_str(), denegado.c_str(), false},
      {"bijacena", apertura.c_str(), denegado.c_str(), true},
      {"matricial-no-lineal", falta.c_str(), ilegible.c_str(), false},
      {"envolventes-no-lineal", falta.c_str(), ilegible.c_str(), false},
      {"desplazamientos-nudo", falta.c_str(), ilegible.c_str(), false},
      {"convergencia", falta.c_str(), ilegible.c_str(), false},
      {"deformaciones", falta.c_str(), ilegible.c_str(), false},
      {"vasmo", falta.c_str(), denegado.c_str(), true},
      {"tensiones-parte", falta.c_str(), denegado.c_str(), false},
      {"desplazamientos-vasmo", falta.c_str(), denegado.c_str(), false},
      {"tensiones-cable", falta.c_str(), denegado.c_str(), false},
      {"tensiones-hormigon", falta.c_str(), denegado.c_str(), false},
      {"contraflechas", falta.c_str(), denegado.c_str(), false},
  };
  // Whatever the program, a refused file leaves every global a window reads its name from empty.
  auto globales_vacias = [] {
    return ArchivoDatos.empty() && CarpetaProyecto.empty() && ArchivoModeloNL.empty() &&
           BaseModeloNL.empty() && ArchivoVmr.empty() && TituloObra.empty() &&
           report::ArchivoLineaOrdenes.empty();
  };
  for (const Caso& c : casos) {
    for (const std::string& archivo :
         {(carpeta / "no hay.dat").string(), (carpeta / "carpeta.vmr").string()}) {
      SCOPED_TRACE(std::string(c.programa) + " " + archivo);
      ui::servicios_registrados().limpia();
      const app::PeticionPrograma r = app::interpreta_argumentos({c.programa, archivo});
      const std::string esperado =
          (archivo.ends_with("carpeta.vmr") ? c.carpeta : c.texto) + archivo;
      if (c.abre_vacia) {
        EXPECT_TRUE(r.error.empty()) << r.error;
        ASSERT_NE(r.programa, nullptr);
        EXPECT_EQ(r.aviso, esperado);
        ASSERT_NE(app::ventana_programa(r.programa), nullptr);
        EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{esperado});
        // Shown once.
        app::ventana_programa(r.programa);
        EXPECT_EQ(ui::servicios_registrados().avisos().size(), 1u);
      } else {
        EXPECT_EQ(r.programa, nullptr);
        EXPECT_EQ(r.error, "golt: " + esperado + "\n");
      }
      EXPECT_TRUE(globales_vacias());
    }
  }
  // The time-dependent window shows no name as loaded.
  ASSERT_NE(vasmo_ventanas::VasmoForm1, nullptr);
  EXPECT_EQ(vasmo_ventanas::VasmoForm1->Label1->Caption, "");
  EXPECT_EQ(vasmo_ventanas::VasmoForm1->Edit1->Text, "");
}

}  // namespace
