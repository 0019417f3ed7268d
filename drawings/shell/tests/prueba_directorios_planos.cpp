// The drawing suite's project folders: the folder line of "ZIR.OPC" taken as it stands when
// absolute and from ZIR.OPC's folder when relative (a stored fixture with the line changed), the
// silent absence of the file and the memo lines of a missing block; which subfolder names are works
// (a table), the work list of a project folder with works and non-works of every case, and a work's
// point file and project data file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

using dpl_Lineas = std::vector<std::string>;

class DirectoriosPlanos : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
  }
  void TearDown() override {
    reinicia_menu_planos();
    PruebaConCarpeta::TearDown();
  }
};

TEST_F(DirectoriosPlanos, ElZirOpcDaLaCarpetaDelProyectoTalComoEstaEnCualquierCaso) {
  // The line is kept whole, blanks and trailing separator included; the file is found in
  // capitals and in lower case.
  const std::string linea = "  D:\\Obras Nuevas\\ ";
  for (const char* nombre : {"ZIR.OPC", "zir.opc"}) {
    std::filesystem::remove(host("ZIR.OPC"));
    copia_fixture("planos/ZIR.OPC", {{"C:\\OBRAS\\", linea}});
    if (std::string(nombre) != "ZIR.OPC") std::filesystem::rename(host("ZIR.OPC"), host(nombre));
    CarpetaProyecto = "antes";
    std::string carpeta = "x";
    EXPECT_EQ(lee_directorio_zir_opc(sistema(), carpeta), LecturaZirOpc::Leida) << nombre;
    EXPECT_EQ(carpeta, linea);
    EXPECT_EQ(CarpetaProyecto, linea);
    EXPECT_EQ(CarpetaTrabajoPlanos, linea);
    std::filesystem::remove(host(nombre));
  }
  EXPECT_TRUE(LineasMenu.empty());
}

// A relative line names a folder from ZIR.OPC's own ("." the folder itself), so that a project
// copied elsewhere finds its works; reading a project drops the job chosen before.
TEST_F(DirectoriosPlanos, UnaCarpetaRelativaDelZirOpcSeTomaDesdeSuCarpeta) {
  namespace fs = std::filesystem;
  fs::create_directories(host("proyecto/obras/PUENTE.ZIR"));
  fs::create_directories(host("otras"));
  const struct {
    std::string linea;
    std::string carpeta;
  } casos[] = {
      {".", sistema("proyecto") + "\\"},
      {"obras", sistema("proyecto\\obras") + "\\"},
      {".\\OBRAS\\", sistema("proyecto\\obras") + "\\"},
      {"..\\otras", sistema("otras") + "\\"},
  };
  for (const auto& c : casos) {
    fs::remove(host("proyecto/ZIR.OPC"));
    copia_fixture("planos/ZIR.OPC", {{"C:\\OBRAS\\", c.linea}});
    fs::rename(host("ZIR.OPC"), host("proyecto/ZIR.OPC"));
    ArchivoDatos = "a.dat";
    NombreObra = "A";
    BaseObra = "A";
    ArchivoCpa = "a.cpa";
    std::string carpeta;
    ASSERT_EQ(lee_directorio_zir_opc(sistema("proyecto"), carpeta), LecturaZirOpc::Leida)
        << c.linea;
    EXPECT_EQ(carpeta, c.carpeta) << c.linea;
    EXPECT_EQ(CarpetaObrasPlanos, c.carpeta) << c.linea;
    EXPECT_EQ(CarpetaProyecto, c.carpeta) << c.linea;
    EXPECT_EQ(CarpetaTrabajoPlanos, c.carpeta) << c.linea;
    EXPECT_EQ(ArchivoDatos + NombreObra + BaseObra + ArchivoCpa, "") << c.linea;
    EXPECT_FALSE(hay_obra_planos());
  }
  EXPECT_EQ(lista_obras_planos(CarpetaObrasPlanos), dpl_Lineas{});
  copia_fixture("planos/ZIR.OPC", {{"C:\\OBRAS\\", "."}});
  fs::rename(host("ZIR.OPC"), host("proyecto/ZIR.OPC"));
  std::string carpeta;
  lee_directorio_zir_opc(sistema("proyecto"), carpeta);
  fs::create_directories(host("proyecto/PASO.ZIR"));
  EXPECT_EQ(lista_obras_planos(carpeta), dpl_Lineas{"PASO.ZIR"});
}

// A work's point file is "<JOB>.dat" in its folder, in any case of the extension; the project
// data file it names without a folder lies beside it, and the folder above the work is the works
// folder.
TEST_F(DirectoriosPlanos, LaObraDeUnaCarpetaDeObrasAbreSuPuntoYSuCpa) {
  escribe_bytes("obras/PUENTE.ZIR/PUENTE.DAT", "TITULO\r\n**OPC\r\nPUENTE.cpa\r\n\r\n");
  escribe_bytes("obras/muro.zir/muro.dat", "TITULO\r\n");
  escribe_bytes("obras/VACIA.ZIR/otra.dat", "TITULO\r\n");
  const std::string obras = sistema("obras") + "\\";
  EXPECT_EQ(archivo_puntos_obra(obras, "PUENTE.ZIR"), obras + "PUENTE.ZIR\\PUENTE.DAT");
  EXPECT_EQ(archivo_puntos_obra(sistema("obras"), "muro.zir"), obras + "muro.zir\\muro.dat");
  EXPECT_EQ(archivo_puntos_obra(obras, "VACIA.ZIR"), "");
  EXPECT_EQ(archivo_puntos_obra(obras, "NO.ZIR"), "");
  EXPECT_EQ(archivo_puntos_obra("", "PUENTE.ZIR"), "");

  abre_obra_planos(host("obras/PUENTE.ZIR/PUENTE.DAT").string());
  EXPECT_EQ(NombreObra, "PUENTE");
  EXPECT_EQ(CarpetaProyecto, obras + "PUENTE.ZIR\\");
  EXPECT_EQ(ArchivoCpa, obras + "PUENTE.ZIR\\PUENTE.cpa");
  EXPECT_EQ(CarpetaObrasPlanos, obras);
  EXPECT_TRUE(hay_obra_planos());
  // A job outside a works folder leaves the works folder as it was.
  escribe_bytes("suelta/obra.dat", "TITULO\r\n");
  abre_obra_planos(host("suelta/obra.dat").string());
  EXPECT_EQ(CarpetaObrasPlanos, obras);
  CpaImbricado = false;
}

TEST_F(DirectoriosPlanos, SinZirOpcNadaSeLeeNiSeDiceYSinBloqueLaCarpetaQuedaVacia) {
  escribe_bytes("otro.opc", "**DIRECTORIO_ZIR\r\nC:\\OTRA\\\r\n");
  CarpetaProyecto = "C:\\ANTES\\";
  CarpetaTrabajoPlanos = "C:\\ANTES\\";
  std::string carpeta = "x";
  EXPECT_EQ(lee_directorio_zir_opc(sistema(), carpeta), LecturaZirOpc::SinArchivo);
  EXPECT_EQ(carpeta, "");
  EXPECT_EQ(CarpetaProyecto, "C:\\ANTES\\");
  EXPECT_EQ(CarpetaTrabajoPlanos, "C:\\ANTES\\");
  EXPECT_TRUE(LineasMenu.empty());

  copia_fixture("planos/ZIR.OPC", {{"**DIRECTORIO_ZIR", "**DIRECTORIO_ZIR "}});
  EXPECT_EQ(lee_directorio_zir_opc(sistema(), carpeta), LecturaZirOpc::Leida);
  EXPECT_EQ(carpeta, "");
  EXPECT_EQ(CarpetaProyecto, "");
  EXPECT_EQ(CarpetaTrabajoPlanos, "");
  EXPECT_EQ(LineasMenu, (dpl_Lineas{"Error", "Falta **DIRECTORIO_ZIR"}));
}

TEST_F(DirectoriosPlanos, UnaObraTieneZirEnSuSegundaPiezaEnTresFormasDeEscribirlo) {
  // A name of more points than the field table holds is judged as any other.
  std::string muchos_puntos = "PUENTE.ZIR";
  for (int i = 0; i < 90; ++i) muchos_puntos += ".v";
  const struct {
    std::string nombre;
    bool obra;
  } casos[] = {
      {"PUENTE1.ZIR", true}, {"muro.zir", true},    {"Estribo.Zir", true},
      {"OBRA.ZIR.OLD", true}, {"OBRA. ZIR", true},  {muchos_puntos, true},
      {"A.B.ZIR", false},    {"x.ZiR", false},      {"x.zIR", false},
      {"ZIR", false},        {"OBRA.ZIRA", false},  {"OBRA", false},
      {".ZIR", true},        {"OBRA.ZIR ", true},
  };
  for (const auto& c : casos) EXPECT_EQ(es_carpeta_obra(c.nombre), c.obra) << c.nombre;
}

TEST_F(DirectoriosPlanos, LaListaDeObrasSonLasSubcarpetasObraPorNombreSinCaso) {
  namespace fs = std::filesystem;
  for (const char* d : {"obras/b.ZIR", "obras/A.zir", "obras/c.Zir", "obras/d.ZiR", "obras/e.b.ZIR",
                        "obras/f.ZIR.OLD", "obras/g", "obras/b.ZIR/h.ZIR"})
    fs::create_directories(host(d));
  escribe_bytes("obras/i.ZIR", "no es una carpeta\r\n");
  copia_fixture("planos/ZIR.OPC", {{"C:\\OBRAS\\", sistema("obras") + "\\"}});
  std::string carpeta;
  ASSERT_EQ(lee_directorio_zir_opc(sistema(), carpeta), LecturaZirOpc::Leida);
  EXPECT_EQ(lista_obras_planos(carpeta), (dpl_Lineas{"A.zir", "b.ZIR", "c.Zir", "f.ZIR.OLD"}));
  EXPECT_TRUE(lista_obras_planos("").empty());
  EXPECT_TRUE(lista_obras_planos(sistema("no_existe")).empty());
}

}  // namespace

// A job opened from its point file: the project globals by its name, the project data file from
// its "**OPC" block, or the folder's merged file without one.
TEST_F(DirectoriosPlanos, LaObraSeAbrePorSuArchivoDePuntos) {
  escribe_bytes("Puente2.DAT", "TITULO\r\n**OPC\r\n\\obras\\Puente2.cpa\r\n\r\n");
  abre_obra_planos(host("Puente2.DAT").string());
  EXPECT_EQ(ArchivoDatos, sistema("Puente2.DAT"));
  EXPECT_EQ(CarpetaProyecto, sistema() + "\\");
  EXPECT_EQ(NombreObra, "Puente2");
  EXPECT_EQ(BaseObra, sistema("Puente2"));
  EXPECT_EQ(ArchivoCpa, "\\obras\\Puente2.cpa");
  EXPECT_EQ(CarpetaTrabajoPlanos, CarpetaProyecto);
  EXPECT_EQ(CarpetaObraElegida, CarpetaProyecto);

  escribe_bytes("sin.dat", "TITULO\r\n");
  abre_obra_planos(host("sin.dat").string());
  EXPECT_EQ(NombreObra, "sin");
  EXPECT_EQ(ArchivoCpa, CarpetaProyecto + "RUd_IAP_IAPF.CPA");
  CpaImbricado = false;
  ArchivoDatos.clear();
  ArchivoCpa.clear();
  BaseObra.clear();
  NombreObra.clear();
}
