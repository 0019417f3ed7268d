#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/extractores_vasmo.hpp"

namespace {

class ExtractoresVasmo : public PruebaConCarpeta {
 protected:
  // The lines of a plot file as the suite reads them (Windows-1252 decoded).
  static std::vector<std::string> lineas(const std::string& nombre) {
    TArchivoTexto f;
    f.asigna(nombre);
    std::vector<std::string> l;
    if (!f.abre_lectura()) return l;
    while (!f.fin_archivo()) l.push_back(f.lee_linea());
    f.cierra();
    return l;
  }
  static std::string lineas_repetidas(const std::string& linea, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += linea;
    return s;
  }
};

TEST_F(ExtractoresVasmo, UnaColumna) {
  // Two head lines; each record skips 3 characters, keeps the second real and advances 2 lines
  // (its own end and one more). The last record has no lines after it: the reader stops there.
  escribe_bytes("x.ESF",
                "cab 1 2\r\ncab 3 4\r\n"
                "R1 1.5 2.25 9\r\nsalto x\r\n"
                "R2 3 -4.1254 9\r\nsalto x\r\n"
                "R3 5 6");
  extrae_columna_bloque("x.ESF", "u.cv", "**Titulo", 2, 2, 3, 2);
  EXPECT_EQ(lee_bytes("u.cv"),
            "**Titulo\r\n"
            "            2.250\r\n"
            "           -4.125\r\n"
            "            6.000\r\n");
  // One line after each record reads every line; the first column after no skipped characters.
  escribe_bytes("y.ESF", "7 8\r\n9 10\r\n");
  extrae_columna_bloque("y.ESF", "v.cv", "**T", 1, 1, 0, 0);
  EXPECT_EQ(lineas("v.cv"),
            (std::vector<std::string>{"**T", "            7.000", "            9.000"}));
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(ExtractoresVasmo, DosColumnas) {
  escribe_bytes("x.DEF",
                "cabeza\r\n"
                " 0.5 1 2 0.0015\r\nsalto\r\n"
                " 10.25 3 4 -0.002\r\nsalto\r\n");
  struct Caso {
    int columna_x;
    std::vector<std::string> esperadas;
  };
  const Caso casos[] = {
      {1, {"**D", "             0.50         1.500000", "            10.25        -2.000000"}},
      {2, {"**D", "             1.00         1.500000", "             3.00        -2.000000"}},
  };
  for (const Caso& c : casos) {
    extrae_dos_columnas_bloque("x.DEF", "d.aju", "**D", 1, 4, c.columna_x, 0, 1);
    EXPECT_EQ(lineas("d.aju"), c.esperadas) << c.columna_x;
  }
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(ExtractoresVasmo, FuenteCortaFaltanteOMal) {
  // Shorter than its head lines: the title only, no message.
  escribe_bytes("corto.SIG", "a\r\nb\r\n");
  extrae_columna_bloque("corto.SIG", "c.inf", "**Corto", 4, 1, 53, 70131);
  EXPECT_EQ(lee_bytes("c.inf"), "**Corto\r\n");
  EXPECT_TRUE(avisos().avisos.empty());

  // A missing source reads as empty: an existing plot file is replaced by the title, then the
  // message.
  escribe_bytes("previo.aju", "viejo\r\n");
  extrae_dos_columnas_bloque("falta.DEF", "previo.aju", "**Nuevo", 60, 4, 1, 0, 15);
  EXPECT_EQ(lee_bytes("previo.aju"), "**Nuevo\r\n");
  EXPECT_EQ(ultimo_aviso(), "Error de lectura en previo.aju");

  // A malformed number ends the extraction with the message; what was read stays, nothing is
  // left open or pending.
  avisos_registrados().limpia();
  escribe_bytes("mal.SIG", "1\r\n2x\r\n3\r\n");
  EXPECT_NO_THROW(extrae_columna_bloque("mal.SIG", "m.hl", "**M", 1, 1, 0, 0));
  EXPECT_EQ(lee_bytes("m.hl"), "**M\r\n            1.000\r\n");
  EXPECT_EQ(avisos().textos(), std::vector<std::string>{"Error de lectura en m.hl"});
  EXPECT_EQ(error_es_pendiente(), 0);
}

TEST_F(ExtractoresVasmo, SerieDePresentacion) {
  // The job's result file is written with an upper-case extension and found by the lower-case one.
  TituloObra = "obra";
  escribe_bytes("obra.DEF", lineas_repetidas("cabeza\r\n", 15) + "  1.5  0 0 0.0002\r\n" +
                                lineas_repetidas("x\r\n", 6) + "  28  0 0 -0.0001\r\n");
  extrae_tiempo_presentacion();
  EXPECT_EQ(lineas("tiempo_pre.pre"),
            (std::vector<std::string>{"**Tiempo presentación", "             1.50         0.200000",
                                      "            28.00        -0.100000"}));
  EXPECT_EQ(lee_bytes("tiempo_pre.pre").substr(0, 22), "**Tiempo presentaci\xf3n\r");
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(ExtractoresVasmo, OpcionEjecutaSuGrupoEnOrden) {
  // Without result files every series of the option leaves its titled plot file and its message,
  // in the option's order; options outside 4..13 do nothing.
  TituloObra = "sin_resultados";
  ejecuta_extractores_opcion(3);
  ejecuta_extractores_opcion(14);
  EXPECT_TRUE(avisos().avisos.empty());
  ejecuta_extractores_opcion(13);
  const std::vector<std::string> plots = {"tiempo_pre.pre", "def_pre.pre", "tension_hormigon.pre",
                                          "Tensiones_acero.pre"};
  std::vector<std::string> mensajes;
  for (const auto& p : plots) mensajes.push_back("Error de lectura en " + p);
  EXPECT_EQ(avisos().textos(), mensajes);
  EXPECT_EQ(lineas("Tensiones_acero.pre"), std::vector<std::string>{"**Tensiones en el acero"});

  avisos_registrados().limpia();
  ejecuta_extractores_opcion(8);
  ASSERT_EQ(avisos().textos().size(), 4u);
  EXPECT_EQ(avisos().textos()[2], "Error de lectura en acc_alt_ten_l_sup_inf.inf");
  EXPECT_EQ(lineas("acc_alt_ten_l_sup_inf.inf"),
            std::vector<std::string>{"**Tensiones superiores de la losa a tiempo infinito"});
}

}  // namespace
