// The report manager window: its listing of the project's configuration or the installation's
// default file, and what a reading that fails leaves.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "report/ventanas/gestor_memorias.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

class GestorMemorias : public PruebaUi {};

TEST_F(GestorMemorias, LaVentanaListaLaConfiguracionDelProyectoOLaDeLaInstalacion) {
  report::TGestorDeMemorias g;
  EXPECT_EQ(g.Caption, "Gestor de Memorias");
  EXPECT_EQ(g.Indice1->Caption, "Indice");
  EXPECT_EQ(g.LeerArchivo1->Caption, "Leer Archivo");
  EXPECT_EQ(g.CheckBox1->Caption, "Cálculo con RUd");
  // Only "Leer Archivo" acts: the listing cannot be edited as if it could be saved, and the
  // controls without an action are not offered.
  EXPECT_TRUE(g.LeerArchivo1->Enabled);
  EXPECT_TRUE(g.Memo1->ReadOnly);
  for (const ui::MenuItem* m : {g.GrabarArchivoModificado1, g.ApSiguiente1, g.ApAnterior1})
    EXPECT_FALSE(m->Enabled) << m->Caption;
  for (const ui::Control* c : std::initializer_list<const ui::Control*>{
           g.Edit1, g.Edit2, g.Edit3, g.CheckBox1, g.ListBox1, g.ListBox2, g.SpeedButton1,
           g.SpeedButton2})
    EXPECT_FALSE(c->Enabled) << c->Name;

  // The installation's file, as shipped in the program folder.
  const std::filesystem::path datos = std::filesystem::path(RAIZ_FUENTES) / "data";
  std::filesystem::create_directories(host("Programa/RUdMem"));
  std::filesystem::copy_file(datos / "RUdMem" / "ConfigMemoriaPorDefecto.CFG",
                             host("Programa/RUdMem/ConfigMemoriaPorDefecto.CFG"));
  CarpetaPrograma = sistema("Programa");
  ArchivoDatos = sistema("Puente.RUd");
  BaseObra = sistema("Puente");
  g.LeerArchivo1->Click();
  ASSERT_GT(g.Memo1->Lines.Count(), 10);
  EXPECT_EQ(g.Memo1->Lines[0], ". Introducción");
  EXPECT_EQ(g.Memo1->Lines[1], ".. Objeto");
  bool con_archivo = false;
  for (int i = 0; i < g.Memo1->Lines.Count(); ++i)
    con_archivo = con_archivo || g.Memo1->Lines[i] == "     " + host("Puente.RE1").string();
  EXPECT_TRUE(con_archivo);
  EXPECT_TRUE(registro.avisos().empty());

  // The project's own file wins; a reading that fails leaves the listing as it was.
  escribe_bytes("Puente.MEMCFG", "[APARTADOS MEMORIA]\r\n...Solo\r\n\r\na-f.txt\r\n");
  g.LeerArchivo1->Click();
  EXPECT_EQ(g.Memo1->Text(), "... Solo\r\n     f.txt\r\n");
  escribe_bytes("Puente.MEMCFG", "[APARTADOS MEMORIA]\r\n..\r\n");
  g.LeerArchivo1->Click();  // the range error ends the request with its message
  EXPECT_EQ(g.Memo1->Text(), "... Solo\r\n     f.txt\r\n");
  EXPECT_FALSE(registro.avisos().empty());

  // Neither file: the message names the installation's file as the user reads it.
  std::filesystem::remove(host("Puente.MEMCFG"));
  std::filesystem::remove(host("Programa/RUdMem/ConfigMemoriaPorDefecto.CFG"));
  registro.limpia();
  g.LeerArchivo1->Click();
  EXPECT_EQ(registro.avisos(),
            std::vector<std::string>{"No se encuentra el archivo " +
                                     host("Programa/RUdMem/ConfigMemoriaPorDefecto.CFG").string()});
  EXPECT_EQ(g.Memo1->Text(), "... Solo\r\n     f.txt\r\n");
}

}  // namespace
