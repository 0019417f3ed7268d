// Report configuration files: the reader's rules and failures as a table of small files, the
// installation's default file, and the manager window's listing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "report/gestor_memorias.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

using report::TMemoria;

class GestorMemorias : public PruebaUi {
 protected:
  // The configuration as text: one line per section ("<level><A when annex> title"), its files
  // after it ("  file").
  static std::string lista(const TMemoria& m) {
    std::string s;
    for (const report::TApartado& a : m.Apartados) {
      s += std::to_string(a.Nivel) + (a.Anejo == 1 ? "A" : "") + " " + a.Titulo + "\n";
      EXPECT_EQ(a.NumArchivos, static_cast<int>(a.Archivos.size()));
      for (const report::TArchivo& f : a.Archivos) s += "  " + f.Nombre + "\n";
    }
    EXPECT_EQ(m.NumApartados, static_cast<int>(m.Apartados.size()));
    return s;
  }
};

TEST_F(GestorMemorias, LeeArchivoCasos) {
  enum Final { Bien, Rango };
  struct Caso {
    const char* nombre;
    const char* proyecto;  // ArchivoDatos
    const char* texto;     // lines after the header, CR LF between them
    const char* lista;
    Final final;
  };
  const Caso casos[] = {
      {"secciones y archivos", "C:\\P\\Puente.RUd",
       ".Intro\r\n..A Anejo\r\n...a3\r\n\r\na-C:\\M\\f.txt\r\nsin punto\r\ne-RE1\r\n"
       "x\r\nb-otro\r\n",
       "1 Intro\n2A A Anejo\n3A a3\n  C:\\M\\f.txt\n  C:\\P\\Puente.RE1\n", Bien},
      {"un archivo con punto leido arriba es un apartado", "C:\\P\\Puente.rud",
       ".Intro\r\nC:\\M\\f.txt\r\n", "1 Intro\n1 :\\M\\f.txt\n", Bien},
      {"proyecto que no es de puentes", "C:\\P\\Obra.gol", ".Intro\r\n\r\ne-RE1\r\n",
       "1 Intro\n  .RE1\n", Bien},
      {"lineas vacias al final", "", ".Intro\r\n..Sub\r\n\r\n\r\n", "1 Intro\n2 Sub\n", Bien},
      {"apartado sin titulo", "", ".Intro\r\n...\r\n.Otro\r\n", "1 Intro\n", Rango},
      {"archivo antes de apartado", "", "\r\na-f.txt\r\n.Intro\r\n", "", Rango},
      {"linea vacia donde va un archivo", "", ".Intro\r\n\r\n\r\n.Otro\r\n", "1 Intro\n", Rango},
      {"fin donde va un archivo", "", ".Intro\r\nsin punto\r\n", "1 Intro\n", Rango},
  };
  for (const Caso& c : casos) {
    ArchivoDatos = c.proyecto;
    BaseObra = std::string(c.proyecto).substr(0, std::string(c.proyecto).find_last_of('.'));
    escribe_bytes("m.MEMCFG",
                  std::string("Memoria de prueba\r\n[APARTADOS MEMORIA] v1\r\n") + c.texto);
    TMemoria m;
    m.Apartados.push_back({"viejo", 1, 0, 0, {}});
    m.NumApartados = 1;
    if (c.final == Bien)
      m.LeeArchivo(sistema("m.MEMCFG"));
    else
      EXPECT_THROW(m.LeeArchivo(sistema("m.MEMCFG")), ErrorRango) << c.nombre;
    EXPECT_EQ(lista(m), c.lista) << c.nombre;
  }
  // The switch and base name of a bridge project.
  TMemoria m;
  ArchivoDatos = "C:\\P\\Puente.RUD";
  BaseObra = "C:\\P\\Puente";
  escribe_bytes("b.MEMCFG", "[APARTADOS MEMORIA]\r\n");
  m.LeeArchivo(sistema("b.MEMCFG"));
  EXPECT_EQ(m.CalculoRUd, 1);
  EXPECT_EQ(m.NombreBase, "C:\\P\\Puente");
  EXPECT_EQ(m.NumApartados, 0);
}

TEST_F(GestorMemorias, SinCabeceraTerminaLaPeticionTrasSuMensaje) {
  escribe_bytes("s.MEMCFG", ".Intro\r\n");
  TMemoria m;
  EXPECT_THROW(m.LeeArchivo(sistema("s.MEMCFG")), Detencion);
  ASSERT_EQ(registro.avisos().size(), 1u);
  EXPECT_EQ(registro.avisos().back(), "No se encontró [APARTADOS MEMORIA]");
  EXPECT_THROW(m.LeeArchivo(sistema("no_existe.MEMCFG")), Detencion);
  ASSERT_EQ(registro.avisos().size(), 2u);
  EXPECT_NE(registro.avisos().back().find("no_existe.MEMCFG"), std::string::npos);
}

TEST_F(GestorMemorias, LaVentanaListaLaConfiguracionDelProyectoOLaDeLaInstalacion) {
  report::TGestorDeMemorias g;
  EXPECT_EQ(g.Caption, "Gestor de Memorias");
  EXPECT_EQ(g.Indice1->Caption, "Indice");
  EXPECT_EQ(g.LeerArchivo1->Caption, "Leer Archivo");
  EXPECT_EQ(g.CheckBox1->Caption, "Cálculo con RUd");

  // The installation's file, as shipped in the program folder.
  const std::filesystem::path datos =
      std::filesystem::path(DATOS_PRUEBA).parent_path().parent_path().parent_path() / "data";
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
