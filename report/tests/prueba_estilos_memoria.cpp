// The report styles file: the reader's rules as a table of small files (blocks, keys, pieces,
// carried-over values, defaults), the styles file of the installation, and the fixed set.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/numeros.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "common/texto.hpp"
#include "report/estilos_memoria.hpp"

namespace {

// Reads styles files written on the spot, the installed one and a missing one through LeeEstilos,
// and checks the styles, the success flag and the page margins it fills in. A Lectura holds those
// three results of one reading and finds styles by name. The fixture writes the bytes and reads
// them back, converting the text first when it comes from a literal in this source. The table
// turns the values of interest into one string per case; the last test compares the fixed set of
// styles with the names and bases a reading gives.
struct Lectura {
  TVectStyles estilos;
  // Neither 0 nor 1, the two results expected below, so a reader that left the flag untouched
  // would be noticed.
  std::uint8_t leido = 9;
  TMargenesMemoria margenes;
  // The reference points into estilos and holds only while that vector is unchanged. A missing
  // name throws, so the test fails with that name in its message.
  const TStylesReg& operator[](const std::string& nombre) const {
    const auto e = std::find_if(estilos.begin(), estilos.end(),
                                [&](const TStylesReg& x) { return x.nombre == nombre; });
    if (e == estilos.end()) throw std::runtime_error("sin estilo " + nombre);
    return *e;
  }
};

std::string txt(double x) { return formatea_general(x); }
// The std::uint8_t flag leido also comes here, by promotion to int, and is written as a number.
std::string txt(int x) { return entero_a_texto(x); }

class EstilosMemoria : public PruebaConCarpeta {
 protected:
  // Writes the lines (given with "\n") as a Windows-1252 file with CR LF, and reads it.
  Lectura lee(const std::string& texto) {
    // After the conversion the ñ of Tamaño is a single byte, as in a Windows-1252 file; line ends
    // become CR LF in the same step.
    return lee_bytes_ini(utf8_a_cp1252(sustituye_todo(texto, "\n", "\r\n")));
  }
  // Takes bytes already in the file's encoding, such as the installed file, which lee would
  // convert a second time. The same e.ini is overwritten by each reading.
  Lectura lee_bytes_ini(const std::string& bytes) {
    escribe_bytes("e.ini", bytes);
    Lectura r;
    LeeEstilos(sistema("e.ini"), r.estilos, r.leido, r.margenes);
    return r;
  }
};

TEST_F(EstilosMemoria, ReglasDelLector) {
  struct Caso {
    const char* que;
    std::string archivo;
    std::function<std::string(const Lectura&)> valor;
    std::string esperado;
  };
  const std::vector<Caso> casos = {
      {"a style without Tamaño (or without a section) keeps the size before it",
       "[ST_TITULO_1]\nTamaño=18\n\n[ST_TITULO_2]\nFuente=Arial\n",
       [](const Lectura& r) {
         // ST_TITULO_2 has a section without the key and ST_TITULO_3 has no section; both keep the
         // 18 of ST_TITULO_1.
         return txt(r["ST_TITULO_2"].tamano) + " " + txt(r["ST_TITULO_3"].tamano);
       },
       "18 18"},
      {"an empty Tamaño is 12", "[ST_PIE]\nTamaño=\n",
       [](const Lectura& r) { return txt(r["ST_PIE"].tamano); }, "12"},
      {"Estilos: both words, then an empty value clears them",
       "[ST_TITULO_MEMORIA]\nEstilos=NEGRITA,CURSIVA\n\n[ST_SUBTITULO_MEMORIA]\nEstilos=\n",
       [](const Lectura& r) {
         return txt(r["ST_TITULO_MEMORIA"].negrita) + txt(r["ST_TITULO_MEMORIA"].cursiva) + " " +
                txt(r["ST_SUBTITULO_MEMORIA"].negrita) + txt(r["ST_SUBTITULO_MEMORIA"].cursiva);
       },
       "11 00"},
      {"Estilos: words upper-cased but not trimmed", "[ST_CUERPO]\nEstilos=negrita, CURSIVA\n",
       [](const Lectura& r) { return txt(r["ST_CUERPO"].negrita) + txt(r["ST_CUERPO"].cursiva); },
       "10"},
      {"Fuente: brackets dropped, first piece; empty value; first style starts empty",
       "[ST_SUBTITULO_MEMORIA]\nFuente=[Times New Roman],Arial\n\n[ST_TIPO_PROYECTO]\nFuente=\n",
       [](const Lectura& r) {
         // The first style has no section here and nothing before it to keep, so its font is
         // empty. A key with an empty value is another matter: it gives DTLCaspariST.
         return "'" + r["ST_TITULO_MEMORIA"].fuente + "' " + r["ST_SUBTITULO_MEMORIA"].fuente +
                " / " + r["ST_TIPO_PROYECTO"].fuente;
       },
       "'' Times New Roman / DTLCaspariST"},
      {"Alineacion words, an unknown word, an empty value, a missing key",
       "[ST_TITULO_MEMORIA]\nAlineacion=DERECHA\n\n[ST_SUBTITULO_MEMORIA]\nAlineacion=centrada\n\n"
       "[ST_TIPO_PROYECTO]\nAlineacion=Justificada\n\n[ST_ANEJOYMEMORIA]\n\n[ST_INFO_PORTADA]\n"
       "Alineacion=ARRIBA\n\n[ST_ENCABEZADO]\nAlineacion=JUSTIFICADA\n\n[ST_PIE]\nAlineacion=\n",
       [](const Lectura& r) {
         // The digits follow the list of names: DERECHA 1, centrada 2, Justificada 3, the missing
         // key keeps that 3, ARRIBA 0, JUSTIFICADA 3, and the empty value 0.
         std::string s;
         for (const char* n : {"ST_TITULO_MEMORIA", "ST_SUBTITULO_MEMORIA", "ST_TIPO_PROYECTO",
                               "ST_ANEJOYMEMORIA", "ST_INFO_PORTADA", "ST_ENCABEZADO", "ST_PIE"})
           s += txt(r[n].alineacion);
         return s;
       },
       "1233030"},
      {"indents: a real, brackets, not a number gives 0",
       "[ST_CUERPO]\nSangriaIzq=1.5\nSangriaDer=[-2]\n\n"
       "[ST_LISTADO]\nSangriaIzq=abc\nSangriaDer=\n",
       [](const Lectura& r) {
         // The empty SangriaDer of ST_LISTADO gives 0 and does not keep the -2 of ST_CUERPO, the
         // style before it.
         return txt(r["ST_CUERPO"].sangria_izq) + " " + txt(r["ST_CUERPO"].sangria_der) + " " +
                txt(r["ST_LISTADO"].sangria_izq) + " " + txt(r["ST_LISTADO"].sangria_der);
       },
       "1.5 -2 0 0"},
      {"MargenIzq=2,5 is cut at the comma", "[PORTADA DOCUMENTO]\nMargenIzq=2,5\n",
       [](const Lectura& r) { return txt(r.margenes.portada_izq); }, "2"},
      {"margins: defaults, and a value that is not a number takes its default",
       "[PORTADA DOCUMENTO]\nMargenSup=abc\nMargenDer=1.25\n\n[CUERPO DOCUMENTO]\nMargenIzq=x\n",
       [](const Lectura& r) {
         // Only portada_der has a usable value, 1.25. The invalid abc and x give 3 and 6, the
         // defaults of their own margins, not 0 as with indents.
         const TMargenesMemoria& m = r.margenes;
         return txt(m.portada_izq) + " " + txt(m.portada_der) + " " + txt(m.portada_sup) + " " +
                txt(m.portada_inf) + " / " + txt(m.cuerpo_izq) + " " + txt(m.cuerpo_der) + " " +
                txt(m.cuerpo_sup) + " " + txt(m.cuerpo_inf);
       },
       "4.75 1.25 3 3 / 6 2 3 3"},
      {"an empty line ends the block before MargenInf",
       "[CUERPO DOCUMENTO]\nMargenSup=2\n\nMargenInf=1\n",
       [](const Lectura& r) {
         // MargenInf stands after the empty line, outside the block, so it stays at its default of
         // 3.
         return txt(r.margenes.cuerpo_sup) + " " + txt(r.margenes.cuerpo_inf);
       },
       "2 3"},
      {"a later block of the same section has the key",
       "[CUERPO DOCUMENTO]\nMargenSup=2\n\nMargenInf=1\n\n"
       "[Cuerpo Documento] otra vez\nMargenInf=1.5\n",
       [](const Lectura& r) { return txt(r.margenes.cuerpo_inf); }, "1.5"},
      {"the section's name anywhere in a line, in any case",
       "; bloque [cuerpo documento] del cuerpo\nMargenSup=4\n",
       [](const Lectura& r) { return txt(r.margenes.cuerpo_sup); }, "4"},
      {"keys compared exactly: case and blanks count",
       "[CUERPO DOCUMENTO]\nmargenSup=4\nMargenInf =4\nMargenIzq= 4\n",
       [](const Lectura& r) {
         // The lower-case key and the one with a blank before the equals sign are not found, which
         // leaves 3 and 3. A blank after the sign belongs to the value and does no harm: 4.
         return txt(r.margenes.cuerpo_sup) + " " + txt(r.margenes.cuerpo_inf) + " " +
                txt(r.margenes.cuerpo_izq);
       },
       "3 3 4"},
      {"a block not closed by an empty line runs into the next one",
       "[ST_TITULO_MEMORIA]\nFuente=A\n[ST_SUBTITULO_MEMORIA]\nTamaño=30\n",
       [](const Lectura& r) { return txt(r["ST_TITULO_MEMORIA"].tamano); }, "30"},
      {"ST_FIGURAS gives the eight figure styles",
       "[ST_FIGURAS]\nFuente=Arial\nTamaño=9\nEstilos=CURSIVA\n",
       [](const Lectura& r) {
         // Base and italic are written without a gap, so -71 is base -7 with italic 1. The prefix
         // ST_FIG takes in both the ST_FIGURAS and the ST_FIG_ANE names.
         std::string s;
         for (const TStylesReg& e : r.estilos)
           if (empieza_por(e.nombre, "ST_FIG"))
             s += e.nombre + ":" + txt(e.estilo_base) + txt(e.cursiva) + " ";
         return s;
       },
       "ST_FIGURAS_1:-71 ST_FIGURAS_2:-81 ST_FIGURAS_3:-91 ST_FIGURAS_4:-101 ST_FIG_ANE_1:-71 "
       "ST_FIG_ANE_2:-81 ST_FIG_ANE_3:-91 ST_FIG_ANE_4:-101 "},
      {"a size that is not a whole number stops with what was read",
       "[ST_CUERPO]\nTamaño=12.5\n",
       [](const Lectura& r) {
         // Nothing is thrown: the flag is 0 and the ten styles that come before ST_CUERPO in the
         // reading order remain.
         return txt(r.leido) + " " + txt(static_cast<int>(r.estilos.size()));
       },
       "0 10"},
      {"an empty file: every name in order, bases from the names", "",
       [](const Lectura& r) {
         // Without any section the first style has size 0; the 12 seen above is for a key with an
         // empty value. Names and bases are joined too: ST_TITULO_1-2 is ST_TITULO_1 with base -2.
         std::string s = txt(r.leido) + " '" + r.estilos.at(0).fuente + "' " +
                         txt(r.estilos.at(0).tamano) + ":";
         for (const TStylesReg& e : r.estilos) s += " " + e.nombre + txt(e.estilo_base);
         return s;
       },
       "1 '' 0: ST_TITULO_MEMORIA-1 ST_SUBTITULO_MEMORIA-1 ST_TIPO_PROYECTO-1 ST_ANEJOYMEMORIA-1 "
       "ST_INFO_PORTADA-1 ST_ENCABEZADO-1 ST_PIE-1 ST_TITULO_1-2 ST_TITULO_2-3 ST_TITULO_3-4 "
       "ST_CUERPO-1 ST_LISTADO-1 ST_ANEJO_1-2 ST_ANEJO_2-3 ST_ANEJO_3-4 ST_FIGURAS_1-7 "
       "ST_FIGURAS_2-8 ST_FIGURAS_3-9 ST_FIGURAS_4-10 ST_FIG_ANE_1-7 ST_FIG_ANE_2-8 "
       "ST_FIG_ANE_3-9 ST_FIG_ANE_4-10 ST_FECHA_Y_LOGO-1 ST_TDC_1-20 ST_TDC_2-21 ST_TDC_3-22 "
       "Normal-1"},
  };
  // Each case gets a new Lectura, so values carried over from style to style cannot pass from one
  // case to the next.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const Lectura r = lee(c.archivo);
    EXPECT_EQ(c.valor(r), c.esperado);
  }
}

TEST_F(EstilosMemoria, ArchivoQueNoExiste) {
  Lectura r;
  try {
    LeeEstilos(sistema("no_hay.ini"), r.estilos, r.leido, r.margenes);
    FAIL() << "sin excepción";
  } catch (const ErrorES& e) {
    EXPECT_EQ(e.codigo(), 2);
  }
  EXPECT_TRUE(r.estilos.empty());
  // The flag started at 9, so the reader had set it to 0 before the exception left it.
  EXPECT_EQ(r.leido, 0);
}

TEST_F(EstilosMemoria, ArchivoDeLaInstalacion) {
  const std::filesystem::path datos =
      std::filesystem::path(DATOS_PRUEBA).parent_path().parent_path().parent_path() / "data";
  const auto bytes = [](const std::filesystem::path& p) {
    // Binary mode keeps the CR LF pairs as they are on disk. A file that cannot be opened gives an
    // empty string.
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  const std::string instalado = bytes(datos / "DLLs" / kArchivoEstilosMemoria);
  // Without this check two absent copies would compare as equal in the next one.
  ASSERT_FALSE(instalado.empty());
  EXPECT_EQ(bytes(datos / kArchivoEstilosMemoria), instalado);  // both copies alike

  const Lectura r = lee_bytes_ini(instalado);
  EXPECT_EQ(r.leido, 1);
  ASSERT_EQ(r.estilos.size(), static_cast<size_t>(kNumeroEstilosMemoria));
  EXPECT_EQ(r.margenes, (TMargenesMemoria{3.0, 4.0, 3.0, 2.0, 2.5, 3.0, 2.5, 2.0}));
  for (const TStylesReg& e : r.estilos) {
    SCOPED_TRACE(e.nombre);
    EXPECT_FALSE(e.fuente.empty());
    EXPECT_GE(e.tamano, 7);
  }
  // The values go by position: the sixth is the alignment and the last the base, so ST_FIG_ANE_2
  // below is centred (2) with base -8.
  EXPECT_EQ(r["ST_LISTADO"], (TStylesReg{"ST_LISTADO", "Courier New", 7, 0, 0, 0, -1.0, 0.0, -1}));
  EXPECT_EQ(r["ST_TITULO_1"], (TStylesReg{"ST_TITULO_1", "Arial", 14, 1, 0, 0, 0.0, 0.0, -2}));
  EXPECT_EQ(r["ST_FIG_ANE_2"], (TStylesReg{"ST_FIG_ANE_2", "Arial", 9, 0, 1, 2, 0.0, 0.0, -8}));
  EXPECT_EQ(r["ST_CUERPO"].alineacion, 3);
}

TEST_F(EstilosMemoria, ConjuntoFijo) {
  // Three blank styles to begin with; adding to them instead of replacing them would make the
  // count below too large.
  TVectStyles fijos(3);  // replaced whole
  asigna_estilos_fijos(fijos);
  ASSERT_EQ(fijos.size(), static_cast<size_t>(kNumeroEstilosMemoria));
  // The same names as a reading gives, each once.
  const Lectura leida = lee("");
  std::set<std::string> nombres_fijos, nombres_leidos;
  for (const TStylesReg& e : fijos) nombres_fijos.insert(e.nombre);
  for (const TStylesReg& e : leida.estilos) nombres_leidos.insert(e.nombre);
  // A set drops repeated names, so equal sizes show that there are none in the fixed list.
  EXPECT_EQ(nombres_fijos.size(), fijos.size());
  EXPECT_EQ(nombres_fijos, nombres_leidos);
  for (const TStylesReg& e : fijos) {
    SCOPED_TRACE(e.nombre);
    EXPECT_EQ(e.alineacion, 0);
    EXPECT_EQ(e.sangria_der, 0.0);
    // Bases as a reading gives them ("Normal" has none that is applied).
    if (e.nombre != "Normal") {
      // Looked up by name because the two orders differ: ST_TITULO_1 is first in the fixed set and
      // eighth in a reading.
      EXPECT_EQ(e.estilo_base, leida[e.nombre].estilo_base);
    }
  }
  // The indexes here and below also pin the order of the fixed set, which the comparison of sets
  // ignores.
  EXPECT_EQ(fijos[0], (TStylesReg{"ST_TITULO_1", "DTLCaspariST", 14, 1, 0, 0, 0.0, 0.0, -2}));
  EXPECT_EQ(fijos[7], (TStylesReg{"ST_LISTADO", "Courier New", 6, 0, 0, 0, -3.0, 0.0, -1}));
  EXPECT_EQ(fijos[17], (TStylesReg{"ST_FIGURAS_4", "DTLCaspariST", 10, 0, 1, 0, 0.0, 0.0, -10}));
  EXPECT_EQ(fijos[27].nombre, "Normal");
  EXPECT_EQ(fijos[27].tamano, 11);
  EXPECT_EQ(fijos[27].negrita, 1);
}

}  // namespace
