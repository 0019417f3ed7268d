// The directories window over the menu window, both created as the suite's start creates them:
// choosing the folder of a "ZIR.OPC" (the stored fixture with its folder line pointing at a
// project of mixed-case works) sets the project folders, Edit3 and the menu's work list and status
// panels without a message; choosing it again lists the works again; a folder without "ZIR.OPC"
// leaves the project as it was; only a user's change of the second page's fields or of Edit3
// answers "Opción desactivada"; the menu's project items show, toggle and hide the window; the
// settings window's save names its template in Edit4.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/ventanas/directorios_ventana.hpp"
#include "drawings/shell/ventanas/menu_planos_ventana.hpp"
#include "drawings/shell/ventanas/propiedades_dxf_ventana.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "ui/aplicacion.hpp"
#include "ui/servicios.hpp"

namespace {

using dve_Lineas = std::vector<std::string>;

// Into `raiz` (host): a project "obras" of works and non-works, the folder "opc" of its
// "ZIR.OPC" (the stored fixture, its folder line pointing at "obras"), a folder "otro" with
// another ".opc" and an empty folder "vacia".
void dve_escribe_proyecto(const std::filesystem::path& raiz) {
  namespace fs = std::filesystem;
  for (const char* d : {"obras/PUENTE1.ZIR", "obras/muro.zir", "obras/Estribo.Zir", "obras/x.ZiR",
                        "obras/a.b.ZIR", "obras/OBRA.ZIR.OLD", "obras/otra", "otro", "vacia"})
    fs::create_directories(raiz / d);
  std::ifstream f(fs::path(RAIZ_FUENTES) / "drawings/shell/tests/data/planos/ZIR.OPC",
                  std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(f), {});
  const auto p = bytes.find("C:\\OBRAS\\");
  EXPECT_NE(p, std::string::npos);
  if (p != std::string::npos) bytes.replace(p, 9, ruta_sistema(raiz / "obras") + "\\");
  fs::create_directories(raiz / "opc");
  std::ofstream(raiz / "opc" / "ZIR.OPC", std::ios::binary) << bytes;
  std::ofstream(raiz / "otro" / "otro.opc", std::ios::binary)
      << "**DIRECTORIO_ZIR\r\n\\otra\\\r\n";
}

class DirectoriosVentana : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    ui::instala_servicios(&srv);
    ui::Application().destruye_todo();
    dve_escribe_proyecto(carpeta_);
    ui::Application().CreateForm(FormMenu);
    ui::Application().CreateForm(QVpdForm2);
    srv.limpia();
  }
  void TearDown() override {
    ui::Application().destruye_todo();
    ui::instala_servicios(nullptr);
    reinicia_menu_planos();
    PruebaConCarpeta::TearDown();
  }
  ui::ServiciosRegistrados srv;
};

TEST_F(DirectoriosVentana, LaCreacionMuestraLaSegundaPaginaYRepartePanelesDelMenu) {
  TQVpdForm2& v = *QVpdForm2;
  EXPECT_EQ(v.Caption, "Directorios");
  EXPECT_FALSE(v.Visible);
  EXPECT_EQ(v.PageControl1->ActivePage(), v.TabSheet2);
  EXPECT_EQ(v.TabSheet1->Caption, "Elige el Directorio del Archivo \"ZIR.OPC\"");
  EXPECT_EQ(v.TabSheet3->Caption, "Elige el Archivo de Configuración del \"DXF\"");
  EXPECT_EQ(v.Label3->Caption, "El directorio leido del archivo  ZIR.OPC es:");
  EXPECT_EQ(v.FilterComboBox1->Text, "Archivo configuración (zir.opc)");
  EXPECT_EQ(v.FileListBox1->Mask, "*.opc");
  EXPECT_EQ(v.Edit4->Text, "FORMATO.HAD");
  EXPECT_EQ(v.BitBtn1->Caption, "Modificar");
  EXPECT_TRUE(v.DriveComboBox2->Visible);
  EXPECT_TRUE(v.DirectoryListBox3->Visible);
  const int tercio = static_cast<int>(std::lround(FormMenu->Width / 3.0));
  ASSERT_GE(FormMenu->StatusBar1->Panels.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(FormMenu->StatusBar1->Panels[i].Width, tercio);
  EXPECT_TRUE(srv.avisos().empty());
}

TEST_F(DirectoriosVentana, ElZirOpcFijaElProyectoYLlenaLaListaDeObrasDelMenu) {
  TQVpdForm2& v = *QVpdForm2;
  const std::string proyecto = sistema("obras") + "\\";
  const dve_Lineas obras = {"Estribo.Zir", "muro.zir", "OBRA.ZIR.OLD", "PUENTE1.ZIR"};
  // Twice: the second choice of the same folder lists the works again.
  for (int vez = 0; vez < 2; ++vez) {
    v.DirectoryListBox1->elige(sistema("opc"));
    EXPECT_EQ(v.Edit2->Text, ruta_pantalla(sistema("opc")));
    EXPECT_EQ(v.FileListBox1->Items.lineas(), (dve_Lineas{"ZIR.OPC"}));
    EXPECT_EQ(v.Edit3->Text, ruta_pantalla(proyecto));
    EXPECT_EQ(CarpetaProyecto, proyecto);
    EXPECT_EQ(CarpetaTrabajoPlanos, proyecto);
    EXPECT_EQ(FormMenu->ComboBox1->Items.lineas(), obras) << vez;
    EXPECT_EQ(FormMenu->ComboBox1->Text, "Nombre de la Obra");
    EXPECT_EQ(FormMenu->StatusBar1->Panels[1].Text, ruta_pantalla(proyecto));
    EXPECT_EQ(FormMenu->StatusBar1->Panels[2].Text, "Elige una Obra");
  }
  // Writing Edit3 from the code is no user's edit.
  EXPECT_TRUE(srv.avisos().empty());
  EXPECT_TRUE(LineasMenu.empty());

  // Another ".opc" only: the project stays, the work list is emptied.
  v.DirectoryListBox1->elige(sistema("otro"));
  EXPECT_EQ(v.FileListBox1->Items.lineas(), (dve_Lineas{"otro.opc"}));
  EXPECT_EQ(v.Edit3->Text, ruta_pantalla(proyecto));
  EXPECT_EQ(CarpetaProyecto, proyecto);
  EXPECT_TRUE(FormMenu->ComboBox1->Items.lineas().empty());
  EXPECT_EQ(FormMenu->ComboBox1->Text, "Nombre de la Obra");
  // No ".opc" at all: Edit3 shows the folder chosen.
  v.DirectoryListBox1->elige(sistema("vacia"));
  EXPECT_EQ(v.Edit3->Text, ruta_pantalla(sistema("vacia")));
  EXPECT_EQ(CarpetaProyecto, proyecto);
  EXPECT_TRUE(srv.avisos().empty());

  // The folder list enters a folder on a double click and leaves it by "..".
  v.DirectoryListBox1->SetDirectory(sistema());
  const int i = v.DirectoryListBox1->Items.IndexOf("opc");
  ASSERT_GE(i, 0);
  v.DirectoryListBox1->ItemIndex = i;
  v.DirectoryListBox1->OnDblClick();
  EXPECT_EQ(v.DirectoryListBox1->Directory, sistema("opc"));
  EXPECT_EQ(FormMenu->ComboBox1->Items.lineas(), obras);
  EXPECT_EQ(v.DirectoryListBox1->Items[0], "..");
  v.DirectoryListBox1->entra(0);
  EXPECT_EQ(v.DirectoryListBox1->Directory, sistema());
}

TEST_F(DirectoriosVentana, SoloUnCambioDelUsuarioEnLaSegundaPaginaOEnEdit3AvisaDesactivada) {
  TQVpdForm2& v = *QVpdForm2;
  const std::string desactivada = "Opción desactivada - Temporalmente no disponible";
  v.DirectoryListBox3->elige(sistema("obras"));
  v.DriveComboBox2->elige(0);
  v.Edit3->escribe("tecleado");
  EXPECT_EQ(srv.avisos(), (dve_Lineas{desactivada, desactivada, desactivada}));
  // Edit2 takes no handler; the code's writes and the template name raise nothing.
  srv.limpia();
  v.Edit2->escribe("x");
  v.DirectoryListBox1->elige(sistema("opc"));
  EXPECT_TRUE(srv.avisos().empty());
}

TEST_F(DirectoriosVentana, LosProyectosDelMenuMuestranYEsconderLaVentanaYGuardarNombraElFormato) {
  TQVpdForm2& v = *QVpdForm2;
  ASSERT_TRUE(MuestraDirectoriosPlanos);
  MuestraDirectoriosPlanos(true, sistema("opc"));
  EXPECT_TRUE(v.Visible);
  EXPECT_EQ(v.DriveComboBox1->DirList, v.DirectoryListBox1);
  EXPECT_EQ(v.Edit2->Text, ruta_pantalla(sistema("opc")));
  MuestraDirectoriosPlanos(true, sistema("opc"));
  EXPECT_FALSE(v.Visible);
  MuestraDirectoriosPlanos(true, sistema("opc"));
  MuestraDirectoriosPlanos(false, sistema());
  EXPECT_FALSE(v.Visible);
  EXPECT_EQ(v.Edit2->Text, ruta_pantalla(sistema()));

  ASSERT_TRUE(AlGuardarFormatoDXF);
  AlGuardarFormatoDXF("puente.had");
  EXPECT_EQ(v.Edit4->Text, "puente.had");

  // "Modificar" shows the settings window.
  ui::Application().CreateForm(form_dxf_properties);
  v.BitBtn1->Click();
  EXPECT_TRUE(form_dxf_properties->Visible);
}

// The suite's own start-up ("golt planos"): the window created hidden with the menu, shown by the
// menu's "Buscar Proyecto", its folder choice filling the menu's list, the menu's job pick opening
// the work's point file.
class dve_Arranque : public PruebaAppArrancada {
 protected:
  void SetUp() override {
    PruebaAppArrancada::SetUp();
    reinicia_menu_planos();
    dve_escribe_proyecto(raiz);
  }
  void TearDown() override {
    PruebaAppArrancada::TearDown();
    reinicia_menu_planos();
  }
};

TEST_F(dve_Arranque, ElMenuMuestraLaVentanaYSuCarpetaLlenaLaListaQueElMenuUsa) {
  CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
  app::arranca_programa();
  const app::PeticionPrograma p = app::interpreta_argumentos({"planos"});
  ASSERT_TRUE(p.error.empty()) << p.error;
  ASSERT_NE(app::ventana_programa(p.programa), nullptr);
  ASSERT_NE(QVpdForm2, nullptr);
  ASSERT_NE(FormMenu, nullptr);
  EXPECT_FALSE(QVpdForm2->Visible);

  FormMenu->BuscarProyecto1Click();
  EXPECT_TRUE(QVpdForm2->Visible);
  QVpdForm2->DirectoryListBox1->elige(sistema(raiz / "opc"));
  EXPECT_EQ(FormMenu->ComboBox1->Items.lineas(),
            (dve_Lineas{"Estribo.Zir", "muro.zir", "OBRA.ZIR.OLD", "PUENTE1.ZIR"}));
  EXPECT_EQ(FormMenu->StatusBar1->Panels[2].Text, "Elige una Obra");
  // The work chosen opens by its point file.
  std::ofstream(raiz / "obras/PUENTE1.ZIR/PUENTE1.dat", std::ios::binary) << "PUENTE1\r\n";
  FormMenu->ComboBox1->elige(3);
  EXPECT_EQ(CarpetaTrabajoPlanos, sistema(raiz / "obras/PUENTE1.ZIR") + "\\");
  EXPECT_EQ(NombreObra, "PUENTE1");
  FormMenu->AbrirProyecto1Click();
  EXPECT_FALSE(QVpdForm2->Visible);
  EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
}

}  // namespace
