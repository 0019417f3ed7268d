#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace fs = std::filesystem;

using PruebaRuta = PruebaConCarpeta;

// What the screen shows: the host's separators, no drive letter, the name otherwise as written
// (relative stays relative, case and accents kept, nothing looked up on the disk).
TEST(PruebaRutaPantalla, FormaDelHost) {
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"\\home\\ana\\Puente 1\\obra.MTA", "/home/ana/Puente 1/obra.MTA"},
      {"D:\\Obras\\Señal\\a.vmr", "/Obras/Señal/a.vmr"},
      {"d:obra.vmr", "/obra.vmr"},
      {"obra.VMR", "obra.VMR"},
      {"SECCIONES\\a.sec", "SECCIONES/a.sec"},
      {"\\home\\\\ana\\", "/home/ana/"},
      {"/home/ana/ya del host", "/home/ana/ya del host"},
      {"", ""},
  };
  for (const auto& [sistema, pantalla] : casos) EXPECT_EQ(ruta_pantalla(sistema), pantalla) << sistema;
}

// Levels that do not exist: only the written form matters.
TEST_F(PruebaRuta, FormaEscritaSinNivelesExistentes) {
  struct Caso {
    std::string sistema;
    std::string host;
  };
  const std::vector<Caso> casos = {
      {"\\NOEXISTE_rq\\A\\B.TXT", "/NOEXISTE_rq/A/B.TXT"},
      {"D:\\NOEXISTE_rq\\a.txt", "/NOEXISTE_rq/a.txt"},
      {"d:NOEXISTE_rq\\a", "/NOEXISTE_rq/a"},
      {"\\NOEXISTE_rq\\\\A\\\\\\b", "/NOEXISTE_rq/A/b"},
      {"\\\\NOEXISTE_rq\\comparte", "/NOEXISTE_rq/comparte"},
      {"\\NOEXISTE_rq\\.\\a\\..\\b", "/NOEXISTE_rq/b"},
      {"\\NOEXISTE_rq\\sub\\", "/NOEXISTE_rq/sub"},
      {"/NOEXISTE_rq/mixto\\x", "/NOEXISTE_rq/mixto/x"},
      {"\\..\\NOEXISTE_rq", "/NOEXISTE_rq"},
      {"\\", "/"},
      {"C:\\", "/"},
  };
  for (const auto& c : casos) EXPECT_EQ(ruta_host(c.sistema), fs::path(c.host)) << c.sistema;
}

TEST_F(PruebaRuta, NombresRelativosContraLaCarpetaActual) {
  fs::create_directories(host("sub"));
  EXPECT_EQ(carpeta_actual(), sistema());
  EXPECT_EQ(ruta_host("datos.txt"), host("datos.txt"));
  EXPECT_EQ(ruta_host("sub\\x.txt"), host("sub/x.txt"));
  EXPECT_EQ(ruta_host(".\\sub\\..\\y.txt"), host("y.txt"));

  fija_carpeta_actual("sub");  // relative to the current folder
  EXPECT_EQ(carpeta_actual(), sistema("sub"));
  EXPECT_EQ(ruta_host("x.txt"), host("sub/x.txt"));
  EXPECT_EQ(ruta_host("..\\y.txt"), host("y.txt"));

  fija_carpeta_actual(sistema() + "\\sub\\\\..\\");  // absolute, normalised, no trailing "\"
  EXPECT_EQ(carpeta_actual(), sistema());
  fija_carpeta_actual("D:\\OBRAS\\");
  EXPECT_EQ(carpeta_actual(), "D:\\OBRAS");
  EXPECT_EQ(ruta_host("a.cpa"), fs::path("/OBRAS/a.cpa"));
}

TEST_F(PruebaRuta, CarpetaInicialEsLaDeTrabajoDelProceso) {
  reinicia_carpeta_actual();
  std::string esperada = ruta_sistema(fs::current_path());
  while (esperada.size() > 1 && esperada.back() == '\\') esperada.pop_back();
  EXPECT_EQ(carpeta_actual(), esperada);
  EXPECT_EQ(ruta_sistema("/tmp/a b/c.TXT"), "\\tmp\\a b\\c.TXT");
}

TEST_F(PruebaRuta, NivelesExistentesSinDistinguirMayusculas) {
  escribe_bytes("Secciones/a.sec", "x");
  fs::create_directories(host("Secciones/Sub"));
  EXPECT_EQ(ruta_host(sistema("SECCIONES\\A.SEC")), host("Secciones/a.sec"));
  EXPECT_EQ(ruta_host("secciones\\sub\\NUEVO.Sec"), host("Secciones/Sub/NUEVO.Sec"));
  // A missing level keeps its case, and so does everything below it.
  EXPECT_EQ(ruta_host("secciones\\Falta\\SUB\\A.SEC"), host("Secciones/Falta/SUB/A.SEC"));
  EXPECT_TRUE(existe_fichero("SECCIONES\\A.sec"));
  EXPECT_TRUE(existe_carpeta("seCCiones\\SUB"));
  EXPECT_FALSE(existe_fichero("SECCIONES"));
  EXPECT_FALSE(existe_carpeta("SECCIONES\\A.SEC"));

  // Several names differing only in case: the exact one, else the first in sorted order.
  for (const char* n : {"datos", "Datos", "DATOS"}) fs::create_directories(host(n));
  EXPECT_EQ(ruta_host("Datos"), host("Datos"));
  EXPECT_EQ(ruta_host("datos"), host("datos"));
  EXPECT_EQ(ruta_host("dAtOs"), host("DATOS"));
}

TEST_F(PruebaRuta, CreaFicheroBajoCarpetaDeOtraGrafia) {
  fs::create_directories(host("Resultados"));
  TArchivoTexto f;
  f.asigna("RESULTADOS\\Nuevo.LST");
  ASSERT_TRUE(f.crea());
  f.escribe_linea("hola");
  f.cierra();
  EXPECT_EQ(lee_bytes("Resultados/Nuevo.LST"), "hola\r\n");
  EXPECT_FALSE(fs::exists(host("RESULTADOS")));
}

TEST_F(PruebaRuta, CreaYBorra) {
  EXPECT_TRUE(crea_carpeta("Nueva"));
  EXPECT_FALSE(crea_carpeta("NUEVA"));  // exists already (found without regard to case)
  EXPECT_FALSE(crea_carpeta("Falta\\Dentro"));
  EXPECT_TRUE(fs::is_directory(host("Nueva")));
  escribe_bytes("Nueva/f.txt", "x");
  EXPECT_FALSE(borra_fichero("nueva"));  // a folder is not a file
  EXPECT_TRUE(borra_fichero("NUEVA\\F.TXT"));
  EXPECT_FALSE(fs::exists(host("Nueva/f.txt")));
  EXPECT_FALSE(borra_fichero("NUEVA\\F.TXT"));
}

TEST(PruebaMascara, ComodinesSinDistinguirMayusculas) {
  struct Caso {
    const char* nombre;
    const char* mascara;
    bool coincide;
  };
  const std::vector<Caso> casos = {
      {"HA-25.MAT", "*.MAT", true},   {"ha-25.mat", "*.MAT", true},
      {"HA-25.MATX", "*.MAT", false}, {"LEEME", "*.*", true},
      {"a.b.c", "*.c", true},         {"ZIR.E01", "ZIR.E??", true},
      {"ZIR.E1", "ZIR.E??", false},   {"sección.txt", "SECCIÓN.*", true},
      {"abc", "a*b*c", true},         {"abd", "a*b*c", false},
      {"", "*", true},                {"x", "", false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(coincide_mascara(c.nombre, c.mascara), c.coincide) << c.nombre << " " << c.mascara;
}

TEST_F(PruebaRuta, ListadoOrdenadoYFiltrado) {
  escribe_bytes("b.MAT", "12345");
  escribe_bytes("A.mat", "");
  escribe_bytes("c.txt", "");
  escribe_bytes(".oculto.mat", "");
  fs::create_directories(host("Dir.mat"));
  escribe_bytes("solo.mat", "");
  fs::permissions(host("solo.mat"), fs::perms::owner_read | fs::perms::group_read);

  auto nombres = [](const std::vector<EntradaCarpeta>& v) {
    std::vector<std::string> r;
    for (const auto& e : v) r.push_back(e.nombre);
    return r;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(nombres(lista_carpeta(sistema(), "*.MAT", 0)), (V{"A.mat", "b.MAT", "solo.mat"}));
  EXPECT_EQ(nombres(lista_carpeta(sistema(), "*.mat", faReadOnly | faArchive)),
            (V{"A.mat", "b.MAT", "solo.mat"}));
  EXPECT_EQ(nombres(lista_carpeta(sistema(), "*.mat", faDirectory)),
            (V{"A.mat", "b.MAT", "Dir.mat", "solo.mat"}));
  EXPECT_EQ(nombres(lista_carpeta(sistema(), "*.mat", faHidden)),
            (V{".oculto.mat", "A.mat", "b.MAT", "solo.mat"}));
  EXPECT_EQ(nombres(lista_carpeta(sistema(), "*.*", faAnyFile)),
            (V{".", "..", ".oculto.mat", "A.mat", "b.MAT", "c.txt", "Dir.mat", "solo.mat"}));
  EXPECT_TRUE(lista_carpeta(sistema("falta"), "*.*", faAnyFile).empty());

  auto todas = lista_carpeta(sistema(), "*.*", faAnyFile);
  auto busca = [&](const std::string& n) {
    for (const auto& e : todas)
      if (e.nombre == n) return e;
    return EntradaCarpeta{};
  };
  EXPECT_EQ(busca("b.MAT").tamano, 5u);
  EXPECT_EQ(busca("b.MAT").atributos, faArchive);
  EXPECT_EQ(busca("Dir.mat").atributos, faDirectory);
  EXPECT_EQ(busca(".oculto.mat").atributos, faArchive | faHidden);
  EXPECT_EQ(busca("solo.mat").atributos, faArchive | faReadOnly);
  EXPECT_EQ(busca("..").atributos, faDirectory);
}
