#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace fs = std::filesystem;

namespace {

using PruebaEscriturasSegundoPlano = PruebaConCarpeta;

std::string bytes_de(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// What TArchivoTexto writes for the same text.
std::string bytes_como_archivo_texto(const fs::path& ruta, const std::string& texto) {
  TArchivoTexto f;
  f.asigna(ruta_sistema(ruta));
  EXPECT_TRUE(f.crea());
  if (!texto.empty()) f.escribe(texto);
  f.cierra();
  return bytes_de(ruta);
}

// A name no folder accepts (longer than any file system's level).
std::string nombre_imposible() { return std::string(300, 'x') + ".txt"; }

}  // namespace

// Files handed over are made at once for the layer (counted, their names known, an open waits
// for them) and end on the disk with TArchivoTexto's bytes; a file handed over twice ends as
// handed over last; many files in one folder all arrive.
TEST_F(PruebaEscriturasSegundoPlano, CadaArchivoLlegaEnteroComoLoEscribeElTexto) {
  const std::string texto = "Hormigón ñ\r\nsegunda\r\n";
  const std::string esperado = bytes_como_archivo_texto(host("referencia.txt"), texto);
  const AmbitoRutasEnMemoria rutas;
  reinicia_estadisticas_archivos();
  {
    const AmbitoEscriturasEnSegundoPlano escrituras;
    ASSERT_TRUE(encarga_texto_host(host("a.txt"), "a.txt", std::string(texto)));
    EXPECT_TRUE(existe_fichero("a.txt"));
    EXPECT_EQ(estadisticas_archivos().aperturas, 1);
    // Read back at once: the open waits for the file.
    TArchivoTexto f;
    f.asigna("a.txt");
    ASSERT_TRUE(f.abre_lectura());
    EXPECT_EQ(f.lee_linea(), "Hormigón ñ");
    f.cierra();
    ASSERT_TRUE(encarga_texto_host(host("vacio.txt"), "vacio.txt", ""));
    ASSERT_TRUE(encarga_texto_host(host("dos.txt"), "dos.txt", "primero\r\n"));
    ASSERT_TRUE(encarga_texto_host(host("dos.txt"), "dos.txt", "último\r\n"));
    ASSERT_TRUE(crea_carpeta("sub"));
    for (int i = 0; i < 500; ++i) {
      const std::string n = "sub/f" + std::to_string(i) + ".txt";
      ASSERT_TRUE(encarga_texto_host(host(n), n, std::to_string(i) + "\r\n"));
    }
    // A listing waits for every file handed over.
    EXPECT_EQ(lista_carpeta("sub", "*.txt", faAnyFile).size(), 500u);
    EXPECT_TRUE(escrituras_host_fallidas().empty());
  }
  EXPECT_EQ(bytes_de(host("a.txt")), esperado);
  EXPECT_TRUE(fs::exists(host("vacio.txt")));
  EXPECT_EQ(fs::file_size(host("vacio.txt")), 0u);
  EXPECT_EQ(bytes_de(host("dos.txt")), "\xFAltimo\r\n");
  EXPECT_EQ(bytes_de(host("sub/f499.txt")), "499\r\n");
  // Outside a scope nothing is taken: the text stays with the caller.
  std::string resto = "x";
  EXPECT_FALSE(encarga_texto_host(host("fuera.txt"), "fuera.txt", std::move(resto)));
  EXPECT_EQ(resto, "x");
  EXPECT_EQ(resultado_es(), 0);
}

// The first file that cannot be written stops the threads: it and the files handed over after it
// come back in their order, none of them is made, and once taken back the threads write again.
// Files the step never takes back are tried once more when the scope ends, a failure left
// pending as a write error.
TEST_F(PruebaEscriturasSegundoPlano, UnFalloDevuelveEseArchivoYLosSiguientes) {
  const AmbitoRutasEnMemoria rutas;
  {
    const AmbitoEscriturasEnSegundoPlano escrituras;
    ASSERT_TRUE(encarga_texto_host(host("antes.txt"), "antes", "a\r\n"));
    espera_escrituras_host();
    ASSERT_TRUE(encarga_texto_host(host(nombre_imposible()), "imposible", "b\r\n"));
    espera_escrituras_host();
    // Stopped: what is handed over now is not written either.
    for (const char* n : {"despues1.txt", "despues2.txt"})
      ASSERT_TRUE(encarga_texto_host(host(n), n, "c\r\n"));
    espera_escrituras_host();
    const std::vector<EscrituraPendiente> vueltas = escrituras_host_fallidas();
    ASSERT_EQ(vueltas.size(), 3u);
    EXPECT_EQ(vueltas[0].nombre, "imposible");
    EXPECT_EQ(vueltas[0].texto, "b\r\n");
    EXPECT_EQ(vueltas[1].nombre, "despues1.txt");
    EXPECT_EQ(vueltas[2].nombre, "despues2.txt");
    EXPECT_FALSE(fs::exists(host("despues1.txt")));
    EXPECT_FALSE(existe_fichero("despues1.txt"));
    EXPECT_TRUE(escrituras_host_fallidas().empty());
    // Taken back: the threads go on.
    ASSERT_TRUE(encarga_texto_host(host("luego.txt"), "luego.txt", "d\r\n"));
    espera_escrituras_host();
    EXPECT_EQ(bytes_de(host("luego.txt")), "d\r\n");
    // Not taken back before the end.
    ASSERT_TRUE(encarga_texto_host(host(nombre_imposible()), "imposible", "e\r\n"));
    ASSERT_TRUE(encarga_texto_host(host("ultimo.txt"), "ultimo.txt", "f\r\n"));
  }
  EXPECT_EQ(bytes_de(host("antes.txt")), "a\r\n");
  EXPECT_EQ(bytes_de(host("ultimo.txt")), "f\r\n");
  EXPECT_EQ(resultado_es(), 101);
}

// Blocks added to existing files arrive in order after what the files held, each file opened
// once for all its blocks however they interleave; a file removed and made again between blocks
// takes the later ones; a missing file is never made, its block comes back marked as a block.
TEST_F(PruebaEscriturasSegundoPlano, BloquesAnadidosEnOrdenYUnaAperturaPorArchivo) {
  const auto crea = [&](const std::string& n, const std::string& texto) {
    std::ofstream(host(n), std::ios::binary) << texto;
  };
  crea("uno.txt", "cabeza\r\n");
  crea("dos.txt", "");
  const AmbitoRutasEnMemoria rutas;
  {
    const AmbitoEscriturasEnSegundoPlano escrituras;
    reinicia_estadisticas_archivos();
    for (int i = 0; i < 20; ++i) {
      ASSERT_TRUE(encarga_anadido_host(host("uno.txt"), "uno.txt", "línea " + std::to_string(i) + "\r\n"));
      ASSERT_TRUE(encarga_anadido_host(host("dos.txt"), "dos.txt", std::to_string(i)));
    }
    EXPECT_EQ(estadisticas_archivos().aperturas, 2);
    espera_escrituras_host();
    ASSERT_TRUE(borra_fichero("dos.txt"));
    TArchivoTexto f;
    f.asigna("dos.txt");
    ASSERT_TRUE(f.crea());
    f.escribe("nuevo:");
    f.cierra();
    ASSERT_TRUE(encarga_anadido_host(host("dos.txt"), "dos.txt", "fin"));
    espera_escrituras_host();
    ASSERT_TRUE(encarga_anadido_host(host("falta.txt"), "falta.txt", "x"));
    espera_escrituras_host();
    const std::vector<EscrituraPendiente> vueltas = escrituras_host_fallidas();
    ASSERT_EQ(vueltas.size(), 1u);
    EXPECT_EQ(vueltas[0].nombre, "falta.txt");
    EXPECT_TRUE(vueltas[0].anade);
  }
  std::string uno = "cabeza\r\n";
  for (int i = 0; i < 20; ++i) uno += "l\xEDnea " + std::to_string(i) + "\r\n";
  EXPECT_EQ(bytes_de(host("uno.txt")), uno);
  EXPECT_EQ(bytes_de(host("dos.txt")), "nuevo:fin");
  EXPECT_FALSE(fs::exists(host("falta.txt")));
  EXPECT_EQ(resultado_es(), 0);
}
