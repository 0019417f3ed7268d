// Load-case files of the deck and piers: files written by hand compared byte for byte, the cases
// a sliding bearing or a pier decides, and the inputs whose absence stops a case without leaving a
// file behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bridges/composite/arrastre_tablero.hpp"
#include "bridges/composite/casos_carga_km.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/tests/ayuda_obra.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

// Two spans of 20 m, two bars each; a pier of two circular 1.5 m shafts at support 2.
class casos_Obra : public obra_EnCarpeta {
 protected:
  // Bars count through the deck, 1 and 2 in span 1, 3 and 4 in span 2, each 10 m long. Supports
  // run from 1 to 3 and only support 2 has a pier, with both its sections of type 1. The positions
  // and distributed forces expected below rest on these lengths.
  void SetUp() override {
    obra_EnCarpeta::SetUp();
    NumeroVanos = 2;
    DivisionesVano = 2;
    LongitudVano[1] = LongitudVano[2] = 20.0;
    Pilas[2].altura = 10.0;
    Pilas[2].num_secciones = 2;
    Pilas[2].tipo_seccion[1] = Pilas[2].tipo_seccion[2] = 1;
    SeccionesTipoPila[1].tipo = 0;
    SeccionesTipoPila[1].ancho = 1.5;
    SeccionesTipoPila[1].num_fustes = 2;
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) {
        SeccionInicioBarra[i][j][6] = 2.0;
        SeccionFinBarra[i][j][6] = 2.5;
      }
  }
  // The two bar tables are cleared here besides the deck model, so that the values of SetUp do not
  // reach later tests.
  void TearDown() override {
    reinicia_modelo_tablero();
    SeccionInicioBarra = {};
    SeccionFinBarra = {};
    PruebaConCarpeta::TearDown();
  }
  // Reads the bytes unchanged, since line ends and Latin-1 characters count in the comparison; a
  // file that cannot be opened gives an empty string.
  std::string fixture(const std::string& nombre) const {
    std::ifstream f(std::filesystem::path(DATOS_PRUEBA) / "km" / nombre, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  bool existe(const std::string& nombre) const { return std::filesystem::exists(host(nombre)); }
};

TEST_F(casos_Obra, DummySiempreEnElCasoDos) {
  // No case number is passed: the file is kmb2.inp.
  escribe_hipotesis_dummy(sistema());
  EXPECT_EQ(lee_bytes("kmb2.inp"), fixture("casos_dummy.inp"));
}

TEST_F(casos_Obra, DescensoEnEstribosSinPilaYEnLosFustesDeLaPila) {
  DescensoApoyos = 0.012;
  // Starting at case 20 there is one file per support: 20 and 22 for the ends without a pier, 21
  // for the pier.
  escribe_hipotesis_descenso_apoyos(sistema(), 20);
  EXPECT_EQ(lee_bytes("kmb20.inp"), fixture("casos_descenso_estribo.inp"));
  EXPECT_EQ(lee_bytes("kmb21.inp"), fixture("casos_descenso_pila.inp"));
  std::string fin = fixture("casos_descenso_estribo.inp");
  // The last support's file is the first one's with two numbers changed, one in the title and one
  // in the node. The ordinal sign is a single Latin-1 byte, so the pattern is four bytes long.
  fin.replace(fin.find("n\xba 1"), 4, "n\xba 3");
  fin.replace(fin.find("2001"), 4, "2002");
  EXPECT_EQ(lee_bytes("kmb22.inp"), fin);
}

TEST_F(casos_Obra, VientoTransversalConElDiametroDeLaPilaCircular) {
  // A circular shaft offers its diameter across the deck too: 1.5·200/1000 = 0.300.
  escribe_hipotesis_viento_transversal(sistema(), 11);
  EXPECT_EQ(lee_bytes("kmb11.inp"), fixture("casos_viento_transversal.inp"));
}

TEST_F(casos_Obra, VientoTransversalDeVariasPilasEnUnaLineaConLaPrimera) {
  // Pier 3 gets a width of its own, which by the product of the test above would give 3.0·200/1000
  // = 0.600. The single line with 0.300 for both 1002 and 1003 thus pins the value to the first
  // pier.
  Pilas[3] = Pilas[2];
  SeccionesTipoPila[2] = SeccionesTipoPila[1];
  SeccionesTipoPila[2].ancho = 3.0;
  Pilas[3].tipo_seccion[1] = Pilas[3].tipo_seccion[2] = 2;
  escribe_hipotesis_viento_transversal(sistema(), 11);
  EXPECT_NE(lee_bytes("kmb11.inp").find("S K L Y L 0.300 0.300 S 1002 1003\r\nE\r\n"),
            std::string::npos);
}

class casos_Teflones : public casos_Obra {
 protected:
  // Each block holds one force per support, three for two spans; the first block feeds case 9 and
  // the second case 10.
  void SetUp() override {
    casos_Obra::SetUp();
    escribe_bytes("obra.CPA",
                  "Puente\r\n**FUERZAS_TEFLONES_TABLERO_CP\r\n12.5\r\n0.000005\r\n-3.25\r\n"
                  "**FUERZAS_TEFLONES_TABLERO_TOT\r\n20\r\n0\r\n4\r\n");
  }
};

TEST_F(casos_Teflones, FuerzasEnElPrimerYElUltimoApoyoYNadaPorDebajoDelUmbral) {
  // One sliding bearing, here code 2 at support 1, is enough for both files to be written.
  ApoyosTablero.tipo[1] = 2;
  escribe_hipotesis_teflones(2, sistema(), 9);
  EXPECT_EQ(lee_bytes("kmb9.inp"), fixture("casos_teflones_cp.inp"));
  // The last support's force goes on bar 4 at 9.99 m, just inside its 10 m length; the middle
  // support's 0 leaves no line.
  EXPECT_EQ(lee_bytes("kmb10.inp"),
            "\r\nL 'Fuerzas teflones carga total '\r\n\r\nS K L X K 20.00 0.00 S 1\r\n"
            "S K L X K 4.00 9.99  S 4\r\n\r\nE\r\n");
}

TEST_F(casos_Teflones, SinApoyoDeslizanteNoHayArchivo) {
  for (int tipo : {0, 1, 3, 5, 6}) {
    // The code goes on all three supports, so that no sliding bearing is left. Files are not
    // removed between rounds, so one written in a round would fail the following ones too.
    ApoyosTablero.tipo[1] = ApoyosTablero.tipo[2] = ApoyosTablero.tipo[3] = tipo;
    escribe_hipotesis_teflones(2, sistema(), 9);
    EXPECT_FALSE(existe("kmb9.inp")) << tipo;
    EXPECT_FALSE(existe("kmb10.inp")) << tipo;
  }
  // The sliding bearing of the last support (code 4) counts too.
  ApoyosTablero.tipo[3] = 4;
  escribe_hipotesis_teflones(2, sistema(), 9);
  EXPECT_TRUE(existe("kmb9.inp"));
}

TEST_F(casos_Obra, AreasDeLosasCortasDetienenSinLeerMasAlla) {
  escribe_bytes("obraX.AREA.LOSAS",
                "Seccion    AreaLosaSuperior   AreaLosaInferior \r\n[AREA LOSAS M2]\r\n"
                "    1      1.700      0.560\r\n    2      1.425      0.000\r\n");
  std::vector<double> sup, inf;
  // The file has two points and three are asked for, so the message names point 3. The same file
  // then serves a request for two, with the vectors indexed from 1.
  EXPECT_EQ(detencion([&] { lee_areas_losas_km(3, sup, inf); }),
            "El archivo " + ruta_pantalla(sistema("obraX.AREA.LOSAS")) +
                " no tiene el área de las losas del punto 3");
  lee_areas_losas_km(2, sup, inf);
  EXPECT_DOUBLE_EQ(sup[2], 1.425);
  EXPECT_DOUBLE_EQ(inf[1], 0.560);
}

TEST_F(casos_Obra, FaltaDeSuArchivoDetieneElCasoSinDejarlo) {
  struct Caso {
    const char* que;
    std::function<void()> escribe;
  };
  // This test writes neither of the files these two calls need, so they stop on absence; the
  // braking case further down has its file and stops on the contents of a row.
  const Caso casos[] = {
      {"longitudinal wind without depths", [&] { escribe_hipotesis_viento_longitudinal(sistema(), 30); }},
      {"temperature without effective sections",
       [&] { escribe_hipotesis_temperatura(sistema(), 30, false); }},
  };
  for (const auto& c : casos) {
    EXPECT_THROW(c.escribe(), ErrorPeticion) << c.que;
    EXPECT_FALSE(existe("kmb30.inp")) << c.que;
  }
  // An eccentricity that does not read stops the braking case.
  escribe_bytes("obra.res", "**CARACT_GEOM\r\n1 2 3 4 0.5\r\n1 2 3 4 x\r\n");
  EXPECT_EQ(detencion([&] { escribe_hipotesis_frenado(sistema(), 30, 12.0); }),
            "Error al leer la excentricidad de la barra 2 en **CARACT_GEOM de " +
                ruta_pantalla(sistema("obra.res")));
  EXPECT_FALSE(existe("kmb30.inp"));
}

// The eccentricities come from a file the user gives (no step writes it): without the file, or
// without its block, the braking case holds the distributed load alone and says what it lacks.
TEST_F(casos_Obra, FrenadoSinExcentricidadesVaSinMomentosYLoDice) {
  const std::string sin_momentos =
      "\r\nL 'frenado F_fr = 12.00 t'\r\n\r\n/ frenado \r\n\r\nS K L X L 0.300 S  1 - 4\r\n"
      "\r\nE\r\n";
  // The round without the file has to come first, since the second one writes obra.res and leaves
  // it there.
  for (const bool con_archivo : {false, true}) {
    SCOPED_TRACE(con_archivo ? "archivo sin el bloque" : "sin archivo");
    if (con_archivo) escribe_bytes("obra.res", "otra cosa\r\n");
    // The messages are compared as a whole list, so those of the round before must go.
    avisos_registrados().limpia();
    escribe_hipotesis_frenado(sistema(), 30, 12.0);
    EXPECT_EQ(lee_bytes("kmb30.inp"), sin_momentos);
    EXPECT_EQ(avisos_registrados().textos(),
              std::vector<std::string>{kFrenadoSinExcentricidad +
                                       ruta_pantalla(sistema("obra.res")) +
                                       " (ningún paso del programa escribe este archivo)."});
  }
  avisos_registrados().limpia();
}

TEST_F(casos_Obra, FrenadoRepartidoYMomentosDeExcentricidad) {
  // q = 12/40 = 0.3 t/m; moments |e|·q.
  escribe_bytes("obra.res", "**CARACT_GEOM\r\n1 2 3 4 0.5\r\n1 2 3 4 -1.0\r\n1 2 3 4 0\r\n"
                            "1 2 3 4 2\r\n");
  escribe_hipotesis_frenado(sistema(), 30, 12.0);
  // Bar 3, with eccentricity 0, still gets its line with 0.000, and bar 2 loses its sign: 1.0·0.3
  // = 0.300.
  EXPECT_EQ(lee_bytes("kmb30.inp"),
            "\r\nL 'frenado F_fr = 12.00 t'\r\n\r\n/ frenado \r\n\r\nS K L X L 0.300 S  1 - 4\r\n"
            "S M L Y L 0.150 S  1\r\nS M L Y L 0.300 S  2\r\nS M L Y L 0.000 S  3\r\n"
            "S M L Y L 0.600 S  4\r\n\r\nE\r\n");
}

TEST_F(casos_Obra, VientoLongitudinalConElCantoDeCadaExtremo) {
  CargasTablero.viento_longitudinal_pila = 100.0;
  CargasTablero.viento_tablero = 200.0;
  CargasTablero.altura_peto_1 = 1.0;
  CargasTablero.altura_peto_2 = 0.5;
  // Two rows per bar, the depth at its start and then at its end. The 1.5 added to each depth
  // below is altura_peto_1 + altura_peto_2, so bar 1 goes from (2.00 + 1.5)·0.05 = 0.175 to (2.50
  // + 1.5)·0.05 = 0.200.
  escribe_bytes("obra.Canto", "[CANTOS m]\r\n    1     1       2.00\r\n    1     1       2.50\r\n"
                              "    1     2       2.50\r\n    1     2       3.00\r\n"
                              "    2     3       3.00\r\n    2     3       2.50\r\n"
                              "    2     4       2.50\r\n    2     4       2.00\r\n");
  escribe_hipotesis_viento_longitudinal(sistema(), 31);
  // Piers: 1.5·100/1000; deck (h + 1.5)·0.25·200/1000.
  EXPECT_EQ(lee_bytes("kmb31.inp"),
            "\r\nL 'viento long = 100.00kp/m2'\r\n\r\n/  viento longitudinal\r\n\r\n"
            "S K L Z L 0.150 0.150 S 10021 10022 \r\n\r\n\r\n"
            "/viento longitudinal sobre tablero. Seg\xfan IAP\r\n"
            "S K L X L 0.175 0.200 S 1\r\nS K L X L 0.200 0.225 S 2\r\n"
            "S K L X L 0.225 0.200 S 3\r\nS K L X L 0.200 0.175 S 4\r\n\r\n\r\nE\r\n");
}

}  // namespace
