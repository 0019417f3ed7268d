// Hypothesis names, the choice of the deck model, the result files ".ESF" (little-endian
// doubles, 96 bytes a bar) and ".RESF" (byte for byte), their read-back and its failures, the
// continuity of the deck and the sub-case count read from the project.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bridges/beam/resultados_puente_vigas.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"

using namespace bridges::beam;

namespace {

// Checks the code that names, writes and reads back the results of each load hypothesis. Name
// parsing and the model choice are tried as plain functions, while the file cases share a fixture
// that points the global CarpetaProyecto at a test folder. There a writer produces a pair of
// files, the raw bytes are compared, and the reader must return the same numbers. The continuity
// and sub-case readers take no path: they find their input through the globals ArchivoDatos and
// CarpetaProyecto, so these must be set before each call.
TEST(NombresHipotesis, NumeroSubcasoYLetra) {
  struct Caso {
    std::string nombre;
    int numero, subcaso;
    bool leido;
    char tipo;
    int modelo;  // numero_hipotesis_modelo
  };
  // A sub-case counts as read only when everything after the first dot is a number: "2.x" and
  // "3.1.2" fall back to sub-case 1 with the flag false. A name without a leading number gives -1.
  const std::vector<Caso> casos = {
      {"5.3", 5, 3, true, 'E', 5},  {"12.3", 12, 3, true, 'P', 12}, {"4", 4, 1, false, 'X', 4},
      {"A.2", -1, 2, true, ' ', 1}, {"2.x", 2, 1, false, 'P', 2},   {"", -1, 1, false, ' ', 1},
      {"6.1", 6, 1, true, ' ', 6},  {"3.1.2", 3, 1, false, 'P', 3}, {"31", 31, 1, false, 'P', 31},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const NombreHipotesis h = analiza_nombre_hipotesis(c.nombre);
    EXPECT_EQ(h.numero, c.numero);
    EXPECT_EQ(h.subcaso, c.subcaso);
    EXPECT_EQ(h.subcaso_leido, c.leido);
    EXPECT_EQ(h.tipo, c.tipo);
    // The model number equals the parsed one except when that is -1: "A.2" and "" use model 1.
    EXPECT_EQ(numero_hipotesis_modelo(c.nombre), c.modelo);
  }

  TResultadosHip r;
  // A leftover entry, so that the call has to replace the list and not add to it.
  r.Casos.push_back(9);
  rellena_resultado_hip(r, "12.3", 4, 3);
  EXPECT_EQ(r.Nombre, "12.3");
  EXPECT_EQ(r.NumHipotesis, 12);
  EXPECT_EQ(r.Orden, 4);
  EXPECT_EQ(r.Caso, 3);
  EXPECT_EQ(std::vector<int>(r.Casos.begin(), r.Casos.end()), std::vector<int>{3});
  EXPECT_EQ(r.Tipo, 'P');
  ASSERT_EQ(r.Esfuerzos.size(), 3u);
  EXPECT_EQ(r.Esfuerzos[2].filas, 12);
  // With no sub-case in the name, Caso takes the default 1 but Casos stays empty; "12.3" above put
  // its 3 in both.
  rellena_resultado_hip(r, "7", 1, 0);
  EXPECT_TRUE(r.Casos.empty());
  EXPECT_EQ(r.Caso, 1);
  EXPECT_EQ(r.Tipo, ' ');
}

TEST(ModeloHipotesis, SoloTableroVDeUnTableroContinuoCambia) {
  EXPECT_TRUE(cambia_a_modelo_continuo("TableroV.eDAT", 3, true));
  // The file name matches in any letter case, and -1, the number of an unreadable name, switches
  // model just as 3 does. Hypotheses 1 and 2 keep theirs.
  EXPECT_TRUE(cambia_a_modelo_continuo("TABLEROV.EDAT", -1, true));
  EXPECT_FALSE(cambia_a_modelo_continuo("TableroV.eDAT", 1, true));
  EXPECT_FALSE(cambia_a_modelo_continuo("TableroV.eDAT", 2, true));
  EXPECT_FALSE(cambia_a_modelo_continuo("TableroV.eDAT", 3, false));
  EXPECT_FALSE(cambia_a_modelo_continuo("TableroVL.eDAT", 3, true));
  EXPECT_FALSE(cambia_a_modelo_continuo("Otro.eDAT", 3, true));
}

class ArchivosResultados : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    // The closing backslash is needed because folder names such as "Resultados\" are appended
    // directly to this path.
    CarpetaProyecto = sistema() + "\\";
    // Created here because the writer does not make the folder itself; without it, its constructor
    // throws.
    std::filesystem::create_directories(host("Resultados"));
  }
  static TMatriz columna(double base) {
    TMatriz m;
    dimensiona_matriz(m, 12, 1, 0.0);
    for (int k = 0; k < 12; ++k) m.datos[k][0] = base + k;
    return m;
  }
};

TEST_F(ArchivosResultados, EsfYResfByteAByteYLectura) {
  EXPECT_EQ(carpeta_resultados(), sistema() + "\\Resultados\\");
  EscritorResultadosHip escritor(carpeta_resultados(), "1.1");
  TMatriz a = columna(1.5);
  // More decimals than the text file shows: ".RESF" rounds it to -1234.568, while ".ESF" must keep
  // the whole double.
  a.datos[3][0] = -1234.5678;
  escritor.escribe_barra(0, a, "Viga1.sec");
  // Bar 11 comes straight after bar 0, yet takes the second 96-byte block: records follow the
  // order of writing, and the bar number appears only in the text. The value -0.0004 must print as
  // 0.000, without a minus sign.
  escritor.escribe_barra(11, columna(-0.0004), "RIG.sec");
  // Closed before reading, so that the bytes compared below are all on disk.
  escritor.cierra();

  const std::string esf = lee_bytes("Resultados/1.1.ESF");
  ASSERT_EQ(esf.size(), 2u * 96u);
  // 1.5 = 0x3FF8000000000000, lowest byte first.
  EXPECT_EQ(esf.substr(0, 8), std::string("\0\0\0\0\0\0\xF8\x3F", 8));

  const std::string resf =
      "Barra          N[kN]    Vy[kN]    Vz[kN]    Mx[kNm]    My[kNm]     Mz[kNm]     Sec.\r\n"
      "    0I            1.500     2.500     3.500 -1234.568     5.500     6.500   Viga1.sec\r\n"
      "    0F            7.500     8.500     9.500    10.500    11.500    12.500   Viga1.sec\r\n"
      "   11I            0.000     1.000     2.000     3.000     4.000     5.000   RIG.sec\r\n"
      "   11F            6.000     7.000     8.000     9.000    10.000    11.000   RIG.sec\r\n";
  EXPECT_EQ(lee_bytes("Resultados/1.1.RESF"), resf);

  TResultadosHip r;
  lee_esf(carpeta_resultados() + "1.1.ESF", 2, r);
  ASSERT_EQ(r.Esfuerzos.size(), 2u);
  EXPECT_EQ(r.NumBarras, 2);
  // Exact equality is right here, since the doubles travel as bytes and never pass through text.
  EXPECT_EQ(r.Esfuerzos[0].datos[3][0], -1234.5678);
  EXPECT_EQ(r.Esfuerzos[1].datos[0][0], -0.0004);
  EXPECT_EQ(r.Esfuerzos[1].datos[11][0], 10.9996);
}

TEST_F(ArchivosResultados, FallosNombranElArchivo) {
  // Shorter than its bars: an error naming the file, the record untouched.
  escribe_bytes("Resultados/2.ESF", std::string(96 * 2 + 40, '\0'));
  TResultadosHip r;
  // Sized for one bar, so a partial read would show: the file holds 232 bytes, two whole bars and
  // 40 bytes more, and the three bars requested need 288.
  rellena_resultado_hip(r, "2", 1, 1);
  try {
    lee_esf(carpeta_resultados() + "2.ESF", 3, r);
    ADD_FAILURE() << "short file read";
  } catch (const ErrorES& e) {
    EXPECT_NE(std::string(e.what()).find("2.ESF"), std::string::npos);
  }
  EXPECT_EQ(r.Esfuerzos.size(), 1u);

  try {
    lee_esf(carpeta_resultados() + "falta.ESF", 1, r);
    ADD_FAILURE() << "missing file read";
  } catch (const ErrorES& e) {
    EXPECT_EQ(e.codigo(), 2);
    EXPECT_NE(std::string(e.what()).find("falta.ESF"), std::string::npos);
  }

  // No "Resultados" folder: the ".ESF" cannot be created.
  std::filesystem::remove_all(host("Resultados"));
  try {
    // The file is opened in the constructor, so the failure comes before any bar is written.
    EscritorResultadosHip escritor(carpeta_resultados(), "1.1");
    ADD_FAILURE() << "file created";
  } catch (const ErrorES& e) {
    EXPECT_NE(std::string(e.what()).find(ruta_pantalla("Resultados\\1.1.ESF")), std::string::npos);
  }
}

TEST_F(ArchivosResultados, ContinuidadDelTablero) {
  ArchivoDatos = sistema("obra.DAT");
  struct Caso {
    std::string texto;
    bool continuo;
  };
  const std::string generales = "**DATOS_GENERALES\r\n3 vanos\r\n";
  // The continuity line comes after spans + 1 lines of the block: with 3 spans, A to D are
  // skipped. Only its first non-blank letter counts, a C in either case; a blank or absent line
  // means not continuous.
  const std::string tablero = "**DEFINICION_TABLERO_VIGAS\r\nA\r\nB\r\nC\r\nD\r\n";
  const std::vector<Caso> casos = {
      {generales + tablero + "Continuo 1\r\n", true},
      {generales + tablero + "  continuo\r\n", true},
      {generales + tablero + "Isostatico\r\n", false},
      {generales + tablero + "\r\n", false},
      {generales + tablero, false},
      {generales + "otro\r\n", false},  // no deck block
      // No general data: 0 spans, one line skipped.
      {"**DEFINICION_TABLERO_VIGAS\r\nx\r\nContinuo\r\n", true},
      {"**DATOS_GENERALES\r\nmuchos\r\n**DEFINICION_TABLERO_VIGAS\r\nx\r\nC\r\n", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    escribe_bytes("obra.DAT", c.texto);
    EXPECT_EQ(lee_continuidad_tablero(), c.continuo);
  }
  ArchivoDatos = sistema("falta.DAT");
  // A missing data file stops the command, unlike a missing deck block, which just reads as not
  // continuous.
  EXPECT_NE(detencion([] { lee_continuidad_tablero(); }), "");
}

TEST_F(ArchivosResultados, NumeroDeSubcasos) {
  // The flag says whether the file is required: without the file, false gives 0 and true stops
  // with a message naming it. Once the file exists, both give its count.
  EXPECT_EQ(lee_num_subcasos(false), 0);
  EXPECT_NE(detencion([] { lee_num_subcasos(true); }).find("NHipSC.AUX"), std::string::npos);
  escribe_bytes("DATOS/NHipSC.AUX", "4\r\n");
  EXPECT_EQ(lee_num_subcasos(false), 4);
  EXPECT_EQ(lee_num_subcasos(true), 4);
}

// Every envelope runs once a sub-case: a million of them took seconds on two bars, 2,147,483,647
// never ended. A count past 1000 (or below 0) ends the command naming it and the file.
TEST_F(ArchivosResultados, NumeroDeSubcasosFueraDeRangoDetiene) {
  // The nearest values outside the limits on either side, 0 and 1000 being allowed.
  for (const char* n : {"1001", "-1"}) {
    escribe_bytes("DATOS/NHipSC.AUX", std::string(n) + "\r\n");
    // Even with false, which accepts a missing file, a count out of range must stop the command.
    EXPECT_EQ(detencion([] { lee_num_subcasos(false); }),
              std::string("Número de subcasos ") + n +
                  " fuera de rango (0 a 1000) en la primera línea de " +
                  ruta_pantalla(CarpetaProyecto + "DATOS\\NHipSC.AUX"));
  }
}

}  // namespace
