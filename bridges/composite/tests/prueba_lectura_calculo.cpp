// The check engine's section reader: the materials of the fifth and seventh lines of the
// materials block, each material code, the plate kinds, the five plate-field messages verbatim
// and the parts it refuses; against the data lines written here.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bridges/composite/lectura_seccion_calculo.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/tests/ayuda_leyes.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"

namespace {

// Checks what the section reader makes of small files written on the spot. leyes_datos writes a
// materials block and points ArchivoDatos at it; leyes_lee then writes the part lines to a second
// file and returns the section read from them. The parts take their strengths and moduli from the
// materials, so leyes_datos comes first in each test that reads a section. Parts are numbered from
// 1, in the order of their lines. Refused input is checked through detencion, which hands back the
// text of the stop for comparison.
class leyes_Lectura : public leyes_Prueba {
 protected:
  // The data file with its materials block; `septima` is the seventh line of the block.
  void leyes_datos(const std::string& septima) {
    // The block is found both behind a title line, as here, and at the very top of the file, as in
    // the zero fck case further down.
    ArchivoDatos = seccion_escribe("obra.dat", {"TITULO", "**CARACTERISTICAS_MATERIALES",
                                                "1.35 1.5", "100 350 300 250 1.5",
                                                "5100 1.15 2000000", "19000 1.15 1900000",
                                                "3550 1.1 2100000", "2750 2750", septima});
  }
  // Reads a section from its part lines (the part-count line first).
  seccion_mixta leyes_lee(const std::vector<std::string>& lineas) {
    const std::string ruta = seccion_escribe("seccion.txt", lineas);
    TArchivoTexto f;
    f.asigna(ruta);
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns a section.
    EXPECT_TRUE(f.abre_lectura());
    seccion_mixta s;
    lee_seccion_mixta_calculo(s, f, 2.0);
    return s;
  }
};

TEST_F(leyes_Lectura, la_quinta_linea_da_el_acero_y_la_septima_el_segundo_hormigon) {
  // A readable first field of the seventh line gives the second concrete (400); a word, an empty
  // line or blanks fall back on the 350 of the first.
  struct Caso {
    const char* septima;
    double fck2;
  } casos[] = {{"400 0", 400.0}, {"x", 350.0}, {"", 350.0}, {"   ", 350.0}};
  for (const auto& c : casos) {
    leyes_datos(c.septima);
    // Reset to a value no case expects. Without it the last two cases, which want 350, would pass
    // on the 350 left by the one before them.
    FckHormigon2 = -1.0;
    double fy = 0, gamma = 0, e = 0;
    lee_caracteristicas_materiales_posproceso(fy, gamma, e);
    EXPECT_EQ(fy, 3550.0);
    EXPECT_EQ(gamma, 1.1);
    EXPECT_EQ(e, 2100000.0);
    EXPECT_EQ(FckHormigon, 350.0);
    EXPECT_EQ(FpkPretensado, 19000.0);
    EXPECT_EQ(FckHormigon2, c.fck2) << '"' << c.septima << '"';
  }
}

TEST_F(leyes_Lectura, cada_codigo_de_material_toma_sus_valores_de_las_globales_del_tablero) {
  leyes_datos("400");
  // Five parts, one for each code: 2 plate, 1 slab of the first concrete, 4 slab of the second, 0
  // prestressing (RP) and 3 bars.
  const seccion_mixta s = leyes_lee({"5", "2 1.2 180 0 25 150 1", "1 300 0 100 0 25 25 25 0 0",
                                     "4 100 0 0 0 20 20 20 200 0", "0 1.5 10 5", "3 2.0 8 210"});
  ASSERT_EQ(s.n_partes, 5);
  EXPECT_EQ(leyes_marcas(s), "11111");
  const parte_mixta& alma = s.partes[1];
  EXPECT_EQ(alma.tipo, "AE");
  EXPECT_EQ(alma.resistencia, 3550.0);
  // The limits are multiples of the yield strain 3550/2100000 = 0.00169048: -1.2 times it is
  // -0.00202857 in compression and 5.8 times it is 0.00980476 in tension.
  EXPECT_NEAR(alma.deformacion_limite_compresion, -1.2 * 3550 / 2100000.0, 1e-15);
  EXPECT_NEAR(alma.deformacion_limite_traccion, 5.8 * 3550 / 2100000.0, 1e-15);
  // ModeloEc 1: 19000·√350 = 355457.2 → 355457; the second concrete 19000·√400 = 380000.
  const parte_mixta& losa = s.partes[2];
  EXPECT_EQ(losa.tipo, "HO");
  EXPECT_EQ(losa.modulo, 355457.0);
  EXPECT_EQ(losa.constante_hormigon_1, 2.6);
  EXPECT_EQ(losa.deformacion_limite_compresion, -0.0035);
  EXPECT_EQ(s.partes[3].resistencia, 400.0);
  EXPECT_EQ(s.partes[3].modulo, 380000.0);
  // Twice the 300 of the first slab, since its line gives half the width; the second slab, at
  // ordinate 200, is what sets the bottom slab mark.
  EXPECT_EQ(s.ancho_losa_superior, 600.0);
  EXPECT_EQ(s.tiene_losa_inferior, 1);
  const parte_mixta& tesas = s.partes[4];
  EXPECT_EQ(tesas.tipo, "RP");
  EXPECT_EQ(tesas.resistencia, 19000.0);
  EXPECT_EQ(tesas.modulo, 1900000.0);
  EXPECT_EQ(tesas.deformacion_limite_compresion, -0.004);
  // The strength comes from the third materials line, but the modulus expected is 2100000 and not
  // the 2000000 written on that line.
  EXPECT_EQ(s.partes[5].resistencia, 5100.0);
  EXPECT_EQ(s.partes[5].modulo, 2100000.0);
  EXPECT_EQ(s.partes[5].cota, 210.0);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(s.partes[i].estado, "el");
    EXPECT_EQ(s.partes[i].limite_eficaz_superior, s.partes[i].cota);
  }
}

TEST_F(leyes_Lectura, cada_clase_de_chapa_toma_sus_campos) {
  leyes_datos("");
  // ancho, rigidizadores and panel are compared with the part's ancho, valor_adicional and
  // separacion_rigidizadores. In kind 1 the panel defaults to 1/(n + 1), so 4 stiffeners give 0.2,
  // and a readable ninth field such as 0.25 replaces it. The kind 2 row expects 1.0/cos 60° = 2.0
  // as width, the kind 6 row twice its 1.0. Kinds 7 and 9 ignore the trailing 9; kind 11 reads a
  // letter there, and kind 12 a count and then a letter.
  struct Caso {
    const char* linea;
    int clase;
    double ancho, rigidizadores, panel;
    const char* rigidez;
    char32_t caso;
  } casos[] = {
      {"2 1.2 180 0 0 0 1", 1, 1.2, 0.0, 1.0, "ME", U'b'},
      {"2 1.2 180 0 0 0 1 4", 1, 1.2, 4.0, 0.2, "ME", U'b'},
      {"2 1.2 180 0 0 0 1 4 0.25", 1, 1.2, 4.0, 0.25, "ME", U'b'},
      {"2 1.2 180 0 0 0 1 4 z", 1, 1.2, 4.0, 0.2, "ME", U'b'},
      {"2 1.0 20 60 0 10 2 3", 2, 2.0, 3.0, 0.0, "ME", U'b'},
      {"2 40 2 0 25 0 0", 0, 40.0, 0.0, 0.0, "CO", U' '},
      {"2 40 2 0 25 0 4", 4, 40.0, 1.0, 0.0, "CO", U'b'},
      {"2 40 2 0 25 0 5", 5, 40.0, 1.0, 0.0, "ME", U'b'},
      {"2 1.0 30 0 0 0 6 4", 6, 2.0, 4.0, 0.0, "CO", U' '},
      {"2 1.0 30 0 0 0 7 9", 7, 1.0, 0.0, 0.0, "ME", U'b'},
      {"2 1.0 30 0 0 0 9 9", 9, 1.0, 0.0, 0.0, "", U' '},
      {"2 1.0 30 0 0 0 11 c", 11, 1.0, 0.0, 0.0, "ME", U'c'},
      {"2 1.0 30 0 0 0 11", 11, 1.0, 0.0, 0.0, "ME", U' '},
      {"2 1.0 30 0 0 0 12 2 a", 12, 1.0, 2.0, 0.0, "ME", U'a'},
  };
  for (const auto& c : casos) {
    // The next part line is read whole whatever the plate line holds.
    const seccion_mixta s = leyes_lee({"2", c.linea, "3 2.0 8 210"});
    const parte_mixta& p = s.partes[1];
    EXPECT_EQ(p.clase, c.clase) << c.linea;
    EXPECT_NEAR(p.ancho, c.ancho, 1e-12) << c.linea;
    EXPECT_EQ(p.valor_adicional, c.rigidizadores) << c.linea;
    EXPECT_NEAR(p.separacion_rigidizadores, c.panel, 1e-15) << c.linea;
    EXPECT_EQ(p.rigidez, c.rigidez) << c.linea;
    EXPECT_EQ(p.caso_abolladura, c.caso) << c.linea;
    EXPECT_EQ(s.partes[2].cota, 210.0) << c.linea;
  }
}

TEST_F(leyes_Lectura, un_campo_malo_de_chapa_detiene_con_su_mensaje_y_la_linea) {
  leyes_datos("");
  // Each row spoils one field and leaves the others readable, so the message can only be that
  // field's. The line is quoted from just after the part code, blank included, hence the two
  // blanks behind "Linea:".
  struct Caso {
    const char* linea;
    const char* mensaje;
  } casos[] = {
      {"2 a 180 0 0 0 1", "Error leyendo el espesor de la chapa. Linea:  a 180 0 0 0 1"},
      {"2 1.2 b 0 0 0 1", "Error leyendo el canto de la chapa. Linea:  1.2 b 0 0 0 1"},
      {"2 1.2 180 c 0 0 1",
       "Error leyendo el ángulo de la chapa respecto de la vertical. Linea:  1.2 180 c 0 0 1"},
      {"2 1.2 180 0 d 0 1", "Error leyendo la ordenada de la chapa. Linea:  1.2 180 0 d 0 1"},
      {"2 1.2 180 0 0 e 1", "Error leyendo la abscisa de la chapa. Linea:  1.2 180 0 0 e 1"},
      {"2 1.2 180 0 0 0 f", "Error leyendo el tipo de la chapa. Linea:  1.2 180 0 0 0 f"},
  };
  for (const auto& c : casos) EXPECT_EQ(detencion([&] { leyes_lee({"1", c.linea}); }), c.mensaje);
}

TEST_F(leyes_Lectura, una_parte_que_dividiria_por_cero_se_rechaza_por_su_numero) {
  leyes_datos("");
  EXPECT_EQ(detencion([&] { leyes_lee({"2", "3 2.0 8 210", "2 1.2 180 90 0 0 1"}); }),
            "Sección parcial número 2: chapa a 90 grados de la vertical");
  // With a zero thickness as well as the right angle, the angle is the one reported: it is checked
  // first, and -90 counts like 90.
  EXPECT_EQ(detencion([&] { leyes_lee({"1", "2 0 180 -90 0 0 1"}); }),
            "Sección parcial número 1: chapa a 90 grados de la vertical");
  EXPECT_EQ(detencion([&] { leyes_lee({"1", "2 0 180 0 0 0 1"}); }),
            "Sección parcial número 1: espesor de chapa nulo");
  // fck 0 gives a concrete of modulus 0.
  ArchivoDatos = seccion_escribe("obra.dat", {"**CARACTERISTICAS_MATERIALES", "1 1",
                                              "100 0 300 250 1.5", "5100 1.15 2000000",
                                              "19000 1.15 1900000", "3550 1.1 2100000", "0", ""});
  EXPECT_EQ(detencion([&] { leyes_lee({"1", "1 300 0 100 0 25 25 25 0 0"}); }),
            "Sección parcial número 1: módulo de elasticidad nulo");
}

// The check engine reads the same measures: a slab 1e7 cm deep ends the request before the
// engine slices it, naming the part and the file.
TEST_F(leyes_Lectura, una_medida_fuera_de_rango_detiene_nombrando_la_parte_y_el_fichero) {
  leyes_datos("");
  const std::string archivo = sistema("seccion.txt");
  // The fifth measure of the slab line, 1e7, is reported as its canto, with the part's own number,
  // 2, although part 1 is good.
  EXPECT_EQ(detencion([&] { leyes_lee({"2", "3 2.0 8 210", "1 600 190 210 80 1e7 25 22 0 0"}); }),
            "Medida fuera de rango en la parte 2 de la sección: canto = 10000000 (hasta ±5000) "
            "del fichero " + ruta_pantalla(archivo));
  EXPECT_EQ(detencion([&] { leyes_lee({"1", "2 1e24 180 0 0 0 1"}); }),
            "Medida fuera de rango en la parte 1 de la sección: espesor = 1E24 (hasta ±5000) "
            "del fichero " + ruta_pantalla(archivo));
}

TEST_F(leyes_Lectura, mas_de_veinte_partes_es_un_error_de_rango) {
  leyes_datos("");
  // The file holds the count alone; 21 is one more than a section admits.
  EXPECT_THROW(leyes_lee({"21"}), ErrorRango);
}

TEST_F(leyes_Lectura, primer_campo_salta_los_blancos_iniciales) {
  std::string campo = "previo";
  primer_campo("  12.5  x", campo);
  EXPECT_EQ(campo, "12.5");
  primer_campo("abc", campo);
  EXPECT_EQ(campo, "abc");
  // A text of blanks must clear the result, not leave the "abc" of the previous call in it.
  primer_campo("   ", campo);
  EXPECT_EQ(campo, "");
}

}  // namespace
