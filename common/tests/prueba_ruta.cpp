#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos_calculo.hpp"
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

// ---------------------------------------------------------------------------------------------
// Folder names kept in memory while a scope is open

using PruebaRutasEnMemoria = PruebaConCarpeta;

// A scope gives every name the same host path, and the same file / folder answers, as the disk
// does without it; once its folders are kept, asking again lists nothing.
TEST_F(PruebaRutasEnMemoria, MismaResolucionQueSinAmbito) {
  escribe_bytes("Secciones/a.sec", "x");
  fs::create_directories(host("Secciones/Sub"));
  for (const char* n : {"datos", "Datos", "DATOS"}) fs::create_directories(host(n));
  escribe_bytes("b.TXT", "");
  escribe_bytes("B.txt", "");
  escribe_bytes("Señal.Txt", "");
  fs::create_symlink(host("Secciones"), host("Enlace"));
  struct Caso {
    std::string sistema;
    std::string host;  // inside the temporary folder
    bool fichero;
    bool carpeta;
  };
  const std::vector<Caso> casos = {
      {"Secciones\\a.sec", "Secciones/a.sec", true, false},           // exact
      {"SECCIONES\\A.SEC", "Secciones/a.sec", true, false},           // case variants
      {"secciones\\sub", "Secciones/Sub", false, true},
      {"secciones\\sub\\NUEVO.Sec", "Secciones/Sub/NUEVO.Sec", false, false},
      {"Datos", "Datos", false, true},                                // exact among three
      {"datos", "datos", false, true},
      {"dAtOs", "DATOS", false, true},                                // first in byte order
      {"b.txt", "B.txt", true, false},
      {"b.TXT", "b.TXT", true, false},
      {"SEÑAL.TXT", "Señal.Txt", true, false},                        // accented letters
      {"enlace\\A.sec", "Enlace/a.sec", true, false},                 // through a link
      {"Falta\\SUB\\A.SEC", "Falta/SUB/A.SEC", false, false},         // missing levels
      {"secciones\\a.SEC\\debajo", "Secciones/a.sec/debajo", false, false},  // below a file
      {"secciones\\FALTA\\..\\SUB", "Secciones/Sub", false, true},    // up from a missing level
      {"datos\\..\\SECCIONES\\.\\a.sec", "Secciones/a.sec", true, false},
  };
  auto comprueba = [&](const char* cuando) {
    for (const auto& c : casos) {
      EXPECT_EQ(ruta_host(c.sistema), host(c.host)) << cuando << ": " << c.sistema;
      EXPECT_EQ(ruta_host(sistema(c.sistema)), host(c.host)) << cuando << ": " << c.sistema;
      EXPECT_EQ(existe_fichero(c.sistema), c.fichero) << cuando << ": " << c.sistema;
      EXPECT_EQ(existe_carpeta(c.sistema), c.carpeta) << cuando << ": " << c.sistema;
    }
  };
  comprueba("sin ámbito");
  EXPECT_FALSE(rutas_en_memoria());
  {
    AmbitoRutasEnMemoria ambito;
    EXPECT_TRUE(rutas_en_memoria());
    comprueba("primera vez en el ámbito");
    const long long listados = estadisticas_archivos().listados;
    comprueba("segunda vez en el ámbito");
    EXPECT_EQ(estadisticas_archivos().listados, listados);
  }
  EXPECT_FALSE(rutas_en_memoria());
  comprueba("después del ámbito");
}

// Names asked in another case, many times over, while the suite makes and removes names of the
// folder: the kept names answer as the disk does, before and after they are indexed by case.
TEST_F(PruebaRutasEnMemoria, MuchosNombresEnOtroCasoComoEnElDisco) {
  const auto recorre = [&](const std::string& d, bool en_ambito) {
    for (const char* n : {"Uno.txt", "UNO.TXT", "dos.txt", "Tres.dat"}) escribe_bytes(d + "/" + n, "");
    std::optional<AmbitoRutasEnMemoria> ambito;
    if (en_ambito) ambito.emplace();
    const auto crea = [&](const std::string& nombre) {
      TArchivoTexto f;
      f.asigna(d + "\\" + nombre);
      ASSERT_TRUE(f.crea()) << nombre;
      f.cierra();
    };
    std::vector<std::string> r;
    for (int vuelta = 0; vuelta < 12; ++vuelta) {
      for (const char* q : {"uno.txt", "UNO.txt", "DOS.TXT", "tres.DAT", "cuatro.txt", "Uno.txt"})
        r.push_back(ruta_host(d + "\\" + q).lexically_relative(host(d)).string() +
                    (existe_fichero(d + "\\" + q) ? " existe" : " falta"));
      if (vuelta == 2) crea("uno.TXT");
      if (vuelta == 5) {
        EXPECT_TRUE(borra_fichero(d + "\\Uno.txt"));
      }
      if (vuelta == 8) crea("DOS.txt");
      if (vuelta == 9) {
        EXPECT_TRUE(borra_fichero(d + "\\dos.txt"));
      }
      if (vuelta == 10) crea("CUATRO.txt");
    }
    return r;
  };
  const std::vector<std::string> en_disco = recorre("a", false);
  EXPECT_EQ(recorre("b", true), en_disco);
  EXPECT_EQ(en_disco[0], "UNO.TXT existe");  // "uno.txt": the first in byte order
  EXPECT_EQ(en_disco[4], "cuatro.txt falta");
}

// A folder of many names, some differing only in case, while the suite makes more than as many
// again, removes many and makes some again in another case: the kept names, however often they
// have grown and whether indexed by case or not, answer as the disk does.
TEST_F(PruebaRutasEnMemoria, MuchosNombresHechosYBorradosComoEnElDisco) {
  const auto nombre = [](const char* raiz, int i) {
    return raiz + std::to_string(i) + (i % 3 == 0 ? ".txt" : ".DAT");
  };
  const auto recorre = [&](const std::string& d, bool en_ambito) {
    for (int i = 0; i < 600; ++i) escribe_bytes(d + "/" + nombre("f", i), "");
    for (int i = 0; i < 600; i += 37) escribe_bytes(d + "/" + nombre("F", i), "");
    escribe_bytes(d + "/Otra/X5.DAT", "");
    std::optional<AmbitoRutasEnMemoria> ambito;
    if (en_ambito) ambito.emplace();
    const auto crea = [&](const std::string& n) {
      TArchivoTexto f;
      f.asigna(d + "\\" + n);
      ASSERT_TRUE(f.crea()) << n;
      f.cierra();
    };
    std::vector<std::string> r;
    const auto pregunta = [&] {
      for (int i = 0; i < 1200; i += 13)
        for (const char* raiz : {"f", "F", "g", "G"}) {
          const std::string q = d + "\\" + nombre(raiz, i);
          r.push_back(ruta_host(q).lexically_relative(host(d)).string() +
                      (existe_fichero(q) ? " existe" : " falta"));
        }
    };
    pregunta();
    for (int i = 0; i < 900; ++i) crea(nombre("g", i));
    pregunta();
    for (int i = 0; i < 1200; i += 2) {
      EXPECT_EQ(borra_fichero(d + "\\" + nombre(i < 600 ? "f" : "g", i)), i < 900) << i;
      if (i % 4 == 0 && i < 600) {
        EXPECT_TRUE(borra_fichero(d + "\\" + nombre("g", i))) << i;
      }
    }
    pregunta();
    for (int i = 0; i < 600; i += 10) crea(nombre("G", i));
    pregunta();
    // A small folder whose names nearly all go and come again: its kept names grow while they
    // hold more dead entries than live ones.
    const std::string o = d + "\\Otra";
    for (int i = 0; i < 200; ++i) crea("Otra\\" + nombre("x", i));
    for (int i = 0; i < 195; ++i) EXPECT_TRUE(borra_fichero(o + "\\" + nombre("x", i))) << i;
    for (int i = 0; i < 150; ++i) crea("Otra\\" + nombre("y", i));
    for (int i = 0; i < 200; i += 3)
      for (const char* raiz : {"x", "X", "y", "Y"})
        r.push_back(ruta_host(o + "\\" + nombre(raiz, i)).lexically_relative(host(d)).string() +
                    (existe_fichero(o + "\\" + nombre(raiz, i)) ? " existe" : " falta"));
    return r;
  };
  const std::vector<std::string> en_disco = recorre("a", false);
  EXPECT_EQ(recorre("b", true), en_disco);
}

// What the suite makes, removes or copies inside a scope is seen at once; a file made behind its
// back in a folder already kept is not seen until the last scope closes (or it is told).
TEST_F(PruebaRutasEnMemoria, CambiosDeLaSuiteSeVenYLosAjenosNo) {
  fs::create_directories(host("Resultados"));
  escribe_bytes("Resultados/previo.LST", "viejo\r\n");
  escribe_bytes("dos/B.txt", "");
  escribe_bytes("dos/b.TXT", "");
  const auto lee = [](const std::string& nombre) {
    TArchivoTexto f;
    f.asigna(nombre);
    const bool abierto = f.abre_lectura();
    const int codigo = resultado_es();
    return abierto ? f.lee_linea() : "error " + std::to_string(codigo);
  };
  const auto escribe = [](const std::string& nombre, const std::string& linea) {
    TArchivoTexto f;
    f.asigna(nombre);
    ASSERT_TRUE(f.crea()) << nombre;
    f.escribe_linea(linea);
    f.cierra();
  };

  AmbitoRutasEnMemoria ambito;
  ASSERT_TRUE(existe_fichero("RESULTADOS\\PREVIO.lst"));  // the folder is kept from here on
  const ArchivosCalculo del_calculo({host("Resultados")}, [](const fs::path&) { return true; });

  escribe("RESULTADOS\\Nuevo.LST", "nuevo");
  EXPECT_EQ(ruta_host("resultados\\NUEVO.lst"), host("Resultados/Nuevo.LST"));
  EXPECT_EQ(lee("resultados\\nuevo.lst"), "nuevo");
  EXPECT_TRUE(crea_carpeta("Resultados\\Sub"));
  EXPECT_FALSE(crea_carpeta("RESULTADOS\\SUB"));
  EXPECT_TRUE(existe_carpeta("resultados\\sub"));
  escribe("resultados\\SUB\\Hondo.txt", "hondo");
  EXPECT_EQ(lee("RESULTADOS\\sub\\HONDO.TXT"), "hondo");
  EXPECT_TRUE(fs::exists(host("Resultados/Sub/Hondo.txt")));

  // Removed by the suite: missing at once, and a name of another case takes its place.
  EXPECT_TRUE(borra_fichero("resultados\\previo.lst"));
  EXPECT_FALSE(existe_fichero("Resultados\\previo.LST"));
  EXPECT_EQ(lee("Resultados\\previo.LST"), "error 2");
  EXPECT_EQ(lee("Resultados\\Falta\\previo.LST"), "error 3");
  EXPECT_EQ(ruta_host("DOS\\b.txt"), host("dos/B.txt"));
  EXPECT_TRUE(borra_fichero("dos\\B.txt"));
  EXPECT_EQ(ruta_host("DOS\\b.txt"), host("dos/b.TXT"));

  // The run's files and folders removed by ArchivosCalculo are gone for the scope too: Nuevo.LST
  // and the folder Sub the run made (previo.LST was removed before).
  EXPECT_EQ(del_calculo.descarta(),
            (std::vector<fs::path>{host("Resultados/Nuevo.LST"), host("Resultados/Sub")}));
  EXPECT_FALSE(existe_fichero("Resultados\\Nuevo.LST"));
  EXPECT_FALSE(existe_carpeta("resultados\\sub"));
  EXPECT_FALSE(existe_fichero("RESULTADOS\\sub\\HONDO.TXT"));

  // Behind the suite's back: not seen while the folder is kept, the written case stays.
  escribe_bytes("Resultados/Ajeno.txt", "ajeno");
  EXPECT_FALSE(existe_fichero("Resultados\\Ajeno.txt"));
  EXPECT_EQ(ruta_host("RESULTADOS\\AJENO.TXT"), host("Resultados/AJENO.TXT"));
  {
    AmbitoRutasEnMemoria anidado;  // a nested scope shares the kept names
    EXPECT_FALSE(existe_fichero("Resultados\\Ajeno.txt"));
  }
  EXPECT_FALSE(existe_fichero("Resultados\\Ajeno.txt"));
  anota_creacion_host(host("Resultados/Ajeno.txt"));
  EXPECT_EQ(ruta_host("RESULTADOS\\AJENO.TXT"), host("Resultados/Ajeno.txt"));
  EXPECT_EQ(lee("resultados\\ajeno.TXT"), "ajeno");
}

// Every open and every folder listing is counted; inside a scope a folder is listed once, and
// the cache lives until the last of nested scopes closes.
TEST_F(PruebaRutasEnMemoria, AperturasYListadosContados) {
  escribe_bytes("Datos/a.txt", "a");
  escribe_bytes("Datos/b.txt", "b");
  const auto abre = [](const std::string& nombre) {
    TArchivoTexto f;
    f.asigna(nombre);
    EXPECT_TRUE(f.abre_lectura()) << nombre;
  };
  const auto cuenta = [&](const std::string& nombre) {
    const EstadisticasArchivos antes = estadisticas_archivos();
    abre(nombre);
    const EstadisticasArchivos despues = estadisticas_archivos();
    return std::pair(despues.aperturas - antes.aperturas, despues.listados - antes.listados);
  };
  using Cuenta = std::pair<long long, long long>;

  // Without a scope every open of a case variant lists its folders again.
  const Cuenta fuera = cuenta("DATOS\\A.TXT");
  EXPECT_EQ(fuera.first, 1);
  EXPECT_GE(fuera.second, 2);  // the temporary folder and Datos at least
  EXPECT_EQ(cuenta("DATOS\\B.TXT"), fuera);

  auto ambito = std::make_unique<AmbitoRutasEnMemoria>();
  EXPECT_GE(cuenta("DATOS\\A.TXT").second, 2);
  EXPECT_EQ(cuenta("DATOS\\B.TXT"), Cuenta(1, 0));  // the same folders: no listing
  {
    AmbitoRutasEnMemoria anidado;
    EXPECT_EQ(cuenta("datos\\a.TXT"), Cuenta(1, 0));
  }
  EXPECT_EQ(cuenta("datos\\b.TXT"), Cuenta(1, 0));  // still kept: the outer scope is open
  ambito.reset();
  EXPECT_EQ(cuenta("DATOS\\B.TXT"), fuera);  // dropped with the last scope
  {
    AmbitoRutasEnMemoria otro;  // a later scope starts from nothing
    EXPECT_GE(cuenta("DATOS\\B.TXT").second, 2);
    EXPECT_EQ(cuenta("DATOS\\A.TXT"), Cuenta(1, 0));
  }

  reinicia_estadisticas_archivos();
  EXPECT_EQ(estadisticas_archivos().aperturas, 0);
  EXPECT_EQ(estadisticas_archivos().listados, 0);
}
