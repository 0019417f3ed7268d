// The files of the model step and the load-case step byte for byte: a deck of 3 spans of 6
// divisions (19 stations) with 4 girders, built as the benchmark's largest deck
// (obra_larga_bj.hpp), run through the section step and then the two steps; every file the two
// steps write or change (the structure file, the bar listing, the stage table, each load case and
// combination file) is held against tests/data/modelo_hipotesis/huellas.txt: one row a file, its
// path below the job's folder, its size and the SHA-256 of its bytes (the date and time of the
// listing headers blanked). The table stands for some 580 KB of files. With
// GOLT_HUELLAS_MODELO=<file> the test writes the table the run gave there.
//
// Also how a step holds the lines it appends (AmbitoEscrituraK4BJ): the bytes of the plain
// append across the blocks handed to the file, a file that cannot be opened reported as the plain
// append reports it, and a step that stops leaving on the disk what it had written.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bridges/twin_girder/bench/obra_larga_bj.hpp"
#include "bridges/twin_girder/estructura_kalmor4_bj.hpp"
#include "bridges/twin_girder/hipotesis_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "bridges/twin_girder/modelo_3d_bj.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "common/tests/huellas_archivos.hpp"

namespace {

namespace fs = std::filesystem;

const char* const kHuellasAmbj = "modelo_hipotesis/huellas.txt";

// SHA-256 of `bytes`, in lower-case hexadecimal.
std::string ambj_sha256(const std::string& bytes) {
  static constexpr std::array<std::uint32_t, 64> k = {
      0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4,
      0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe,
      0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f,
      0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7,
      0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc,
      0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b,
      0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116,
      0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
      0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7,
      0xc67178f2};
  std::array<std::uint32_t, 8> h = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                    0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::string m = bytes;
  const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
  m += static_cast<char>(0x80);
  while (m.size() % 64 != 56) m += '\0';
  for (int i = 7; i >= 0; --i) m += static_cast<char>((bits >> (8 * i)) & 0xff);
  const auto rot = [](std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };
  for (std::size_t b = 0; b < m.size(); b += 64) {
    std::array<std::uint32_t, 64> w{};
    for (int i = 0; i < 16; ++i)
      for (int j = 0; j < 4; ++j)
        w[i] = (w[i] << 8) | static_cast<unsigned char>(m[b + 4 * static_cast<std::size_t>(i) + j]);
    for (int i = 16; i < 64; ++i) {
      const std::uint32_t s0 = rot(w[i - 15], 7) ^ rot(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const std::uint32_t s1 = rot(w[i - 2], 17) ^ rot(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::array<std::uint32_t, 8> v = h;
    for (int i = 0; i < 64; ++i) {
      const std::uint32_t s1 = rot(v[4], 6) ^ rot(v[4], 11) ^ rot(v[4], 25);
      const std::uint32_t ch = (v[4] & v[5]) ^ (~v[4] & v[6]);
      const std::uint32_t t1 = v[7] + s1 + ch + k[i] + w[i];
      const std::uint32_t s0 = rot(v[0], 2) ^ rot(v[0], 13) ^ rot(v[0], 22);
      const std::uint32_t mayoria = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
      v = {t1 + s0 + mayoria, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
    }
    for (int i = 0; i < 8; ++i) h[i] += v[i];
  }
  std::string r;
  static const char* const hex = "0123456789abcdef";
  for (const std::uint32_t x : h)
    for (int i = 28; i >= 0; i -= 4) r += hex[(x >> i) & 0xf];
  return r;
}


std::map<std::string, std::string> ambj_archivos(const fs::path& carpeta) {
  std::map<std::string, std::string> r;
  for (const auto& e : fs::recursive_directory_iterator(carpeta)) {
    if (!e.is_regular_file()) continue;
    std::ifstream f(e.path(), std::ios::binary);
    r[e.path().lexically_relative(carpeta).generic_string()] =
        bytes_sin_fecha_hora(std::string(std::istreambuf_iterator<char>(f), {}));
  }
  return r;
}

class ArchivosModeloBJ : public PruebaConCarpeta {
 protected:
  // Writes the deck into "obra", runs the section step, then the two steps; the rows
  // "<path> <size> <sha256>" of the files the two steps wrote or changed.
  std::vector<std::string> ejecuta(const obra_larga_bj::DimensionesObraBJ& d) {
    const fs::path obra = host("obra");
    obra_larga_bj::prepara_obra_larga_bj(obra, d);
    std::string barra;
    preproceso_secciones_bj(barra);
    const auto antes = ambj_archivos(obra);
    reinicia_estadisticas_archivos();
    preproceso_modelo_3d_bj();
    aperturas_modelo_ = estadisticas_archivos().aperturas;
    preproceso_hipotesis_bj(barra);
    std::vector<std::string> filas;
    for (const auto& [nombre, bytes] : ambj_archivos(obra)) {
      const auto it = antes.find(nombre);
      if (it != antes.end() && it->second == bytes) continue;
      filas.push_back(nombre + " " + std::to_string(bytes.size()) + " " + ambj_sha256(bytes));
    }
    return filas;
  }
  long long aperturas_modelo_ = 0;
};

TEST(Sha256Ambj, ValoresConocidos) {
  EXPECT_EQ(ambj_sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(ambj_sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // Two blocks of padding.
  EXPECT_EQ(ambj_sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST_F(ArchivosModeloBJ, CadaArchivoIgualAlDeReferencia) {
  const std::vector<std::string> filas = ejecuta({3, 6, 4});
  if (const char* v = std::getenv("GOLT_HUELLAS_MODELO"); v != nullptr && *v != 0) {
    std::ofstream f(v, std::ios::binary);
    for (const std::string& l : filas) f << l << "\n";
  }
  std::ifstream f(fs::path(DATOS_PRUEBA) / kHuellasAmbj);
  ASSERT_TRUE(f) << kHuellasAmbj;
  std::map<std::string, std::string> esperadas, obtenidas;
  for (std::string l; std::getline(f, l);)
    if (!l.empty()) esperadas[l.substr(0, l.find(' '))] = l;
  for (const std::string& l : filas) obtenidas[l.substr(0, l.find(' '))] = l;
  // Row by row, so that a difference names its file.
  for (const auto& [nombre, fila] : esperadas) EXPECT_EQ(obtenidas[nombre], fila) << nombre;
  for (const auto& [nombre, fila] : obtenidas) EXPECT_TRUE(esperadas.count(nombre)) << fila;
  EXPECT_EQ(filas.size(), 50u);
}

// The model step's opens do not grow with the deck: each file it writes is opened a few times
// at most, whatever the stations and girders (a deck twice as long with twice the girders opens
// the same files the same number of times).
TEST_F(ArchivosModeloBJ, AperturasDelModeloNoCrecenConElTablero) {
  ejecuta({3, 6, 4});
  const long long modelo = aperturas_modelo_;
  ejecuta({6, 6, 8});
  EXPECT_EQ(aperturas_modelo_, modelo);
}

class EscrituraPasoK4BJ : public PruebaConCarpeta {};

// The held lines are the bytes of the line-by-line append: the text converted as the text file
// converts it (a "º" becomes one byte), across the blocks handed to the file, after what the
// file held; a flush halfway (as a reader inside the step asks) changes nothing.
TEST_F(EscrituraPasoK4BJ, MismosBytesQueAnadirLineaALinea) {
  std::vector<std::string> lineas;
  for (int i = 0; i < 2000; ++i)
    lineas.push_back("S K G Z L -2.5E+0000 K linea " + std::to_string(i) + (i % 7 ? "" : " 20 ºC"));
  escribe_bytes("a.SIN", "cabecera\r\n");
  escribe_bytes("b.SIN", "cabecera\r\n");
  escribe_bytes("c.SIN", "otra\r\n");
  for (const std::string& l : lineas) anade_lineas_k4_bj(sistema("a.SIN"), {l});
  {
    const AmbitoEscrituraK4BJ escritura;
    const std::string b = sistema("b.SIN");
    const DestinoK4BJ destino(b);
    for (std::size_t i = 0; i < lineas.size(); ++i) {
      if (i == 1000) vacia_archivos_k4_bj();
      destino.anade(lineas[i]);
      // Another file between the lines of the first.
      if (i % 100 == 0) anade_linea_k4_bj(sistema("c.SIN"), lineas[i]);
    }
  }  // the rest is written here
  EXPECT_GT(lee_bytes("b.SIN").size(), 70000u);  // more than a block
  EXPECT_TRUE(lee_bytes("a.SIN") == lee_bytes("b.SIN"));
  std::string c = "otra\r\n";
  for (std::size_t i = 0; i < lineas.size(); i += 100) c += lineas[i] + "\r\n";
  // "º" is one byte on the disk.
  std::string c_disco;
  for (std::size_t i = 0; i < c.size(); ++i) {
    if (c.compare(i, 2, "º") == 0) {
      c_disco += '\xBA';
      ++i;
    } else {
      c_disco += c[i];
    }
  }
  EXPECT_EQ(lee_bytes("c.SIN"), c_disco);
}

// A missing file: the message of the append and its I/O error, at the first line.
TEST_F(EscrituraPasoK4BJ, ArchivoAusenteComoAlAnadir) {
  std::vector<std::string> esperados, obtenidos;
  for (int caso = 0; caso < 2; ++caso) {
    avisos_registrados().limpia();
    int codigo = 0;
    try {
      if (caso == 0) {
        anade_lineas_k4_bj(sistema("no_esta.SIN"), {"L B B B B B B  K 1"});
      } else {
        const AmbitoEscrituraK4BJ escritura;
        anade_linea_k4_bj(sistema("no_esta.SIN"), "L B B B B B B  K 1");
      }
    } catch (const ErrorES& error) {
      codigo = error.codigo();
    }
    auto& textos = caso == 0 ? esperados : obtenidos;
    textos = avisos_registrados().textos();
    textos.push_back("ErrorES " + std::to_string(codigo));
  }
  EXPECT_EQ(obtenidos, esperados);
  EXPECT_EQ(esperados.size(), 2u);
  EXPECT_FALSE(fs::exists(host("no_esta.SIN")));
}

// A step that stops halfway: what it had appended (a block handed over and the rest still held)
// is on the disk when its scope has ended, as without the scope, for the run's clean-up to find.
TEST_F(EscrituraPasoK4BJ, UnPasoDetenidoDejaEnElDiscoLoEscrito) {
  escribe_bytes("d.SIN", "cabecera\r\n");
  const std::string linea(99, 'x');
  std::string esperado = "cabecera\r\n";
  try {
    const AmbitoEscrituraK4BJ escritura;
    for (int i = 0; i < 1000; ++i) {
      anade_linea_k4_bj(sistema("d.SIN"), linea);
      esperado += linea + "\r\n";
    }
    throw std::runtime_error("detenido");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(lee_bytes("d.SIN"), esperado);
}

}  // namespace
