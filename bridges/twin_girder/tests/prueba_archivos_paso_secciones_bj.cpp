// The files of the section step byte for byte: a deck of 2 spans of 6 divisions (13 stations, an
// interior support) with 4 girders, built as the benchmark's largest deck (obra_larga_bj.hpp),
// run through the step and every file it writes (the eleven tables, the setting-out listing, the
// codes file, every section file of the frame program's job) compared with the reference of
// tests/data/paso_secciones/archivos.txt, the date and time of the listing headers apart. Also
// what the step asks of the disk: each file it writes is opened once, each file it reads once,
// however many stations and girders the deck has; and the two scopes that make it so (files
// written whole once, files read once).

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "bridges/twin_girder/bench/obra_larga_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "common/tests/huellas_archivos.hpp"

namespace {

namespace fs = std::filesystem;

// The reference: for each file, sorted by its path below the job's folder, a line
// "### <path> <size>" and then its bytes.
const char* const kReferenciaApsb = "paso_secciones/archivos.txt";


// Every file below `carpeta` but those in `excluidos`, by path ("/" between levels).
std::map<std::string, std::string> apsb_archivos(
    const fs::path& carpeta, const std::map<std::string, std::string>& excluidos) {
  std::map<std::string, std::string> r;
  for (const auto& e : fs::recursive_directory_iterator(carpeta)) {
    if (!e.is_regular_file()) continue;
    const std::string nombre = e.path().lexically_relative(carpeta).generic_string();
    if (excluidos.count(nombre)) continue;
    std::ifstream f(e.path(), std::ios::binary);
    r[nombre] = bytes_sin_fecha_hora(std::string(std::istreambuf_iterator<char>(f), {}));
  }
  return r;
}

std::string apsb_junta(const std::map<std::string, std::string>& archivos) {
  std::string t;
  for (const auto& [nombre, bytes] : archivos)
    t += "### " + nombre + " " + std::to_string(bytes.size()) + "\n" + bytes;
  return t;
}

class ArchivosPasoSeccionesBJ : public PruebaConCarpeta {
 protected:
  // Writes the deck into "obra" and runs the step; the files it wrote.
  std::map<std::string, std::string> ejecuta(const obra_larga_bj::DimensionesObraBJ& d) {
    const fs::path obra = host("obra");
    obra_larga_bj::prepara_obra_larga_bj(obra, d);
    const auto entradas = apsb_archivos(obra, {});
    reinicia_estadisticas_archivos();
    std::string barra;
    preproceso_secciones_bj(barra);
    aperturas_ = estadisticas_archivos().aperturas;
    return apsb_archivos(obra, entradas);
  }
  long long aperturas_ = 0;
};

TEST_F(ArchivosPasoSeccionesBJ, CadaArchivoIgualAlDeReferencia) {
  const auto archivos = ejecuta({2, 6, 4});
  std::ifstream f(fs::path(DATOS_PRUEBA) / kReferenciaApsb, std::ios::binary);
  ASSERT_TRUE(f) << kReferenciaApsb;
  const std::string referencia(std::istreambuf_iterator<char>(f), {});
  // File by file first, so that a difference names its file.
  std::map<std::string, std::string> esperados;
  for (std::size_t p = 0; p < referencia.size();) {
    const std::size_t fin = referencia.find('\n', p);
    ASSERT_NE(fin, std::string::npos);
    const std::string cab = referencia.substr(p, fin - p);
    ASSERT_EQ(cab.rfind("### ", 0), 0u) << cab;
    const std::size_t blanco = cab.rfind(' ');
    const std::size_t tamano = std::stoul(cab.substr(blanco + 1));
    esperados[cab.substr(4, blanco - 4)] = referencia.substr(fin + 1, tamano);
    p = fin + 1 + tamano;
  }
  std::vector<std::string> nombres, nombres_esperados;
  for (const auto& a : archivos) nombres.push_back(a.first);
  for (const auto& a : esperados) nombres_esperados.push_back(a.first);
  ASSERT_EQ(nombres, nombres_esperados);
  for (const auto& [nombre, bytes] : archivos) EXPECT_TRUE(bytes == esperados[nombre]) << nombre;
  EXPECT_TRUE(apsb_junta(archivos) == referencia);
}

// Opens of one run: the files written once each (the tables twice: created with their heads,
// their rows appended at the end), the job's files and the material files once, on a deck of
// 3 x 6 divisions with 4 girders and on one twice as long with twice the girders. Before, every
// appended line and every table row opened its file twice (8,236 opens for the 505 files of the
// first deck).
TEST_F(ArchivosPasoSeccionesBJ, CadaArchivoEscritoSeAbreUnaVez) {
  for (const obra_larga_bj::DimensionesObraBJ d :
       {obra_larga_bj::DimensionesObraBJ{3, 6, 4}, obra_larga_bj::DimensionesObraBJ{6, 6, 8}}) {
    SCOPED_TRACE(d.vanos * 100 + d.vigas);
    const auto archivos = ejecuta(d);
    // The 11 tables' second open, 2 job files, the material files read (13 of the 22 there).
    EXPECT_LE(aperturas_, static_cast<long long>(archivos.size()) + 11 + 2 + 20)
        << archivos.size() << " archivos escritos";
  }
}

// Files made and appended to in the scope are on the disk whole when it ends, with one open each;
// a table read in the scope is read with its kept rows; a file whose folder is missing fails at
// once, with the plain writer's message and I/O error.
TEST_F(ArchivosPasoSeccionesBJ, EscrituraEnMemoriaEscribeCadaArchivoEntero) {
  const std::string a = sistema("a.q"), tabla = sistema("obra.SPI");
  crea_tabla_secciones_bj(sistema("obra"), "SPI", 3);
  const std::string cabeza = lee_bytes("obra.SPI");
  const std::string fila = fila_seccion_parcial_bj(1, 1000.0, {1, 2, 3}, {4, 5, 6}, {0, 0, 0});
  reinicia_estadisticas_archivos();
  {
    const AmbitoEscrituraK4BJ escritura;
    crea_archivo_k4_bj(a, {"uno"});
    anade_lineas_k4_bj(a, {"dos", "tres"});
    anade_fila_tabla_bj(sistema("obra"), "SPI", fila);
    EXPECT_FALSE(fs::exists(host("a.q")));
    EXPECT_EQ(lee_bytes("obra.SPI"), cabeza);
    EXPECT_EQ(estadisticas_archivos().aperturas, 0);
    // A reader asks for the row: the table is written first.
    EXPECT_DOUBLE_EQ(lee_valor_tabla_bj(sistema("obra"), "SPI", 1, 3), 1.0);
    anade_lineas_k4_bj(a, {"cuatro"});
    EXPECT_THROW(crea_archivo_k4_bj(sistema("falta/b.q"), {"x"}), ErrorES);
    EXPECT_EQ(ultimo_aviso(), "Error numero 3 (no existe la carpeta) en la creación del fichero " +
                                  ruta_pantalla(sistema("falta/b.q")));
  }
  EXPECT_EQ(lee_bytes("a.q"), "uno\r\ndos\r\ntres\r\ncuatro\r\n");
  EXPECT_EQ(lee_bytes("obra.SPI"), cabeza + fila + "\r\n");
  EXPECT_FALSE(fs::exists(host("falta")));
}

// A made file goes to the disk from a writing thread when its station is done; one the thread
// cannot write comes back and is made the plain way at the next flush, which ends the step with
// the plain creation's message and I/O error (the step flushes before it says it is done).
TEST_F(ArchivosPasoSeccionesBJ, ArchivoQueElHiloNoPuedeEscribirAcabaElPaso) {
  const std::string imposible = sistema(std::string(300, 'x') + ".q");
  {
    const AmbitoEscrituraK4BJ escritura;
    crea_archivo_k4_bj(sistema("a.q"), {"uno"});
    crea_archivo_k4_bj(imposible, {"dos"});
    vacia_archivos_k4_bj(/*solo_creados=*/true);
    EXPECT_THROW(vacia_archivos_k4_bj(), ErrorES);
    EXPECT_EQ(ultimo_aviso(), "Error numero 3 (no existe la carpeta) en la creación del fichero " +
                                  ruta_pantalla(imposible));
  }
  EXPECT_EQ(lee_bytes("a.q"), "uno\r\n");
}

// A file read in the scope is opened once; one the suite writes or removes meanwhile is read
// from the disk again.
TEST_F(ArchivosPasoSeccionesBJ, LecturaEnMemoriaLeeCadaArchivoUnaVez) {
  escribe_bytes("d.txt", "uno\r\n");
  const std::string d = sistema("d.txt");
  const auto lee = [&] {
    TArchivoTexto f;
    abre_lectura(f, d);
    return f.abierto() ? f.lee_linea() : std::string("(cerrado)");
  };
  const AmbitoLecturasEnMemoria lecturas;
  reinicia_estadisticas_archivos();
  EXPECT_EQ(lee(), "uno");
  EXPECT_EQ(lee(), "uno");
  EXPECT_TRUE(existe_archivo(d));
  EXPECT_EQ(estadisticas_archivos().aperturas, 1);
  escribe_archivo_completo(d, {"dos"});
  EXPECT_EQ(lee(), "dos");
  ASSERT_TRUE(borra_fichero(d));
  EXPECT_FALSE(existe_archivo(d));
  EXPECT_EQ(lee(), "(cerrado)");
}

}  // namespace
