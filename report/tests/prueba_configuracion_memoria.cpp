// Report configuration files: the reader's rules and failures as a table of small files.

#include <gtest/gtest.h>

#include <string>

#include "report/configuracion_memoria.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

using report::TMemoria;

// Writes small configuration files, reads them with LeeArchivo and compares the sections and files
// obtained as one text built by lista. ArchivoDatos and BaseObra are set before the table's
// readings because file names given by extension depend on them. Failures come in two kinds: lines
// in a wrong order throw ErrorRango and keep the sections read so far, while an absent header or
// file leaves a message and throws Detencion.
class ConfiguracionMemoria : public PruebaUi {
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

TEST_F(ConfiguracionMemoria, LeeArchivoCasos) {
  enum Final { Bien, Rango };
  struct Caso {
    const char* nombre;
    const char* proyecto;  // ArchivoDatos
    const char* texto;     // lines after the header, CR LF between them
    const char* lista;
    Final final;
  };
  // The number of dots gives the level, and titles starting with A or a come out as annexes. After
  // a line without dots the next one is a file: a- gives its path, e- an extension for the
  // project's base name, and b-otro adds nothing. A dot further on also makes a section, so
  // C:\M\f.txt loses its first character and becomes a title.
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
    // For an empty path find_last_of gives npos, and substr then returns the whole text, which is
    // empty.
    BaseObra = std::string(c.proyecto).substr(0, std::string(c.proyecto).find_last_of('.'));
    escribe_bytes("m.MEMCFG",
                  std::string("Memoria de prueba\r\n[APARTADOS MEMORIA] v1\r\n") + c.texto);
    TMemoria m;
    // This old section must be gone afterwards even when the reading fails: the case with a file
    // before its section expects an empty list.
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

TEST_F(ConfiguracionMemoria, SinCabeceraTerminaLaPeticionTrasSuMensaje) {
  escribe_bytes("s.MEMCFG", ".Intro\r\n");
  TMemoria m;
  EXPECT_THROW(m.LeeArchivo(sistema("s.MEMCFG")), Detencion);
  // The count must stop the test when wrong, since back() on an empty list is undefined.
  ASSERT_EQ(registro.avisos().size(), 1u);
  EXPECT_EQ(registro.avisos().back(),
            "No se encontró [APARTADOS MEMORIA] en " + ruta_pantalla(sistema("s.MEMCFG")));
  EXPECT_THROW(m.LeeArchivo(sistema("no_existe.MEMCFG")), Detencion);
  ASSERT_EQ(registro.avisos().size(), 2u);
  EXPECT_NE(registro.avisos().back().find("no_existe.MEMCFG"), std::string::npos);
}

}  // namespace
