// Supports, piers, pier section types and materials read from a two-span deck.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/lectura_apoyos_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"
#include "drawings/decks/tests/obra_apoyos_tablero.hpp"
#include "drawings/shell/ayudas_planos.hpp"

namespace {

// Fixture whose tests write a deck's data file, run the readers on it and compare the registers,
// whose tables are indexed from 1, with the values typed in the file. The readers are given no
// path, so the files must be in place under their fixed names before a call. Reports do not come
// back through the call: they collect in memo_tablero, in the warnings list or as a pending error
// code, so tests that compare the whole memo after setting up registers clear it just before the
// read.
class LecturaApoyosTablero : public PruebaTablero {
 protected:
  // The data file from the fixture blocks (each replaceable) and the pier section file.
  void escribe_obra_apoyos(std::vector<std::string> apoyos = obra_apoyos_definitivos_tablero(),
                           std::vector<std::string> pilas = obra_definicion_pilas_tablero(),
                           std::vector<std::string> tipos = obra_pilas_secciones_tipo_tablero()) {
    // A title line stands before the first block; the readers look blocks up by their ** header,
    // not by position.
    std::vector<std::string> lineas = {"OBRA DE DOS VANOS"};
    // The pointers refer to this method's own copies of the three blocks. An empty vector adds not
    // even a header, which is how a test leaves a whole block out.
    for (const auto* b : {&apoyos, &pilas, &tipos})
      lineas.insert(lineas.end(), b->begin(), b->end());
    // One named vector supplies both iterators, since insert needs begin and end of the same
    // container.
    const auto materiales = obra_materiales_tablero();
    lineas.insert(lineas.end(), materiales.begin(), materiales.end());
    lineas.push_back("**FIN");
    escribe_lineas_tablero("obra.dat", lineas);
    // Each call writes the section file again, so a test that wants it missing must call
    // borra_seccion_pila after this method, not before.
    escribe_lineas_tablero("secciones/PILA1.sec", obra_seccion_pila_sec_tablero());
  }
  void borra_seccion_pila() { std::filesystem::remove(host("secciones/PILA1.sec")); }
};

TEST_F(LecturaApoyosTablero, LineasDeApoyoConSusValoresYSuClase) {
  escribe_obra_apoyos();
  Reg_ApoyosTablero apoyos;
  // Two spans have three supports: the register is set up for 3 while the reader is given 2. The
  // three-span test passes 4 and 3 in the same way.
  inicializa_apoyos_tablero(apoyos, 3, 50, 2);
  memo_tablero.clear();
  lee_apoyos_tablero(2, apoyos);

  ASSERT_EQ(apoyos.numero_apoyos, 3);
  const auto& a1 = apoyos.apoyos[1];  // 2 1 1500 2000 0 3: value 3 read as 0 takes value 2
  EXPECT_EQ(a1.numero_aparatos, 2);
  EXPECT_EQ(a1.tipo_apoyo, 1);
  // The sizes on a support line are divided by 1000: 1500 gives 1.5, 2000 gives 2.0 and the net
  // height 3 gives 0.003.
  EXPECT_DOUBLE_EQ(a1.valor1, 1.5);
  EXPECT_DOUBLE_EQ(a1.valor2, 2.0);
  EXPECT_DOUBLE_EQ(a1.valor3, 2.0);
  // The 0 typed in the file is kept beside the replaced value, so a repeated value 2 can still be
  // told from one that was really given.
  EXPECT_DOUBLE_EQ(a1.valor3_leido, 0.0);
  EXPECT_EQ(a1.numero_tipo, 0);
  EXPECT_DOUBLE_EQ(a1.altura_neta, 0.003);
  EXPECT_DOUBLE_EQ(a1.posiciones_aparatos[1], -2.5);
  EXPECT_DOUBLE_EQ(a1.posiciones_aparatos[2], 2.5);

  const auto& a2 = apoyos.apoyos[2];  // kind 2: the kind number first, then three reals
  EXPECT_EQ(a2.tipo_apoyo, 2);
  EXPECT_EQ(a2.numero_tipo, 4);
  // A kind 2 line leaves valor1 at 0: its three reals 1000, 1200 and 1400 go to valor4, valor5 and
  // valor6 as 1.0, 1.2 and 1.4.
  EXPECT_DOUBLE_EQ(a2.valor1, 0.0);
  EXPECT_DOUBLE_EQ(a2.valor4, 1.0);
  EXPECT_DOUBLE_EQ(a2.valor5, 1.2);
  EXPECT_DOUBLE_EQ(a2.valor6, 1.4);
  EXPECT_EQ(a2.numero_aparatos, 1);
  EXPECT_DOUBLE_EQ(a2.posiciones_aparatos[1], 0.35);
  EXPECT_DOUBLE_EQ(a2.posiciones_aparatos[2], 0.35);  // one bearing: repeated

  EXPECT_EQ(apoyos.apoyos[3].tipo_apoyo, 6);  // kind 6 with value 1 = 0: no bearings
  EXPECT_EQ(apoyos.apoyos[3].numero_aparatos, 0);

  // The pier (support 2) is held in block 1: its last shaft's type 2 is the 1.5 x 3.0 rectangle.
  ASSERT_TRUE(apoyos.bloques_pilas[1]);
  EXPECT_EQ(apoyos.bloques_pilas[1]->tipo_seccion, 2);
  EXPECT_DOUBLE_EQ(apoyos.bloques_pilas[1]->ancho, 3.0);
  // A read with nothing to report leaves its progress line followed by the clear, and no more. An
  // extra entry here means that the reader complained about the fixture.
  EXPECT_EQ(memo_tablero, (std::vector<std::string>{"Leyendo Apoyos", "<borra>"}));
  EXPECT_EQ(error_es_pendiente(), 0);
}

// A pad's net height is a length in millimetres like the pad's other sizes: "45.5" reads as a
// real, with no format report, on a line of either kind of pad; a kind 2 line keeps its catalogue
// number and has no net height.
TEST_F(LecturaApoyosTablero, LaAlturaNetaDeUnNeoprenoEsUnReal) {
  // Each support takes two lines: number of bearings, kind and values on the first, bearing
  // positions on the second. The three supports here are of kinds 1, 0 and 2.
  escribe_obra_apoyos({"**APOYOS_DEFINITIVOS", "2 1 63 400 500 45.5", "-2.5 2.5",
                       "1 0 84 600 600 60.25", "0.35", "1 2 4 1000 1200 1400", "0.35"});
  Reg_ApoyosTablero apoyos;
  inicializa_apoyos_tablero(apoyos, 3, 50, 2);
  memo_tablero.clear();
  lee_apoyos_tablero(2, apoyos);
  // 45.5 / 1000 = 0.0455. Read as an integer, the decimals would be lost or the field reported as
  // malformed, and the memo check below would fail too.
  EXPECT_DOUBLE_EQ(apoyos.apoyos[1].altura_neta, 0.0455);
  EXPECT_DOUBLE_EQ(apoyos.apoyos[1].valor1, 0.063);
  EXPECT_DOUBLE_EQ(apoyos.apoyos[2].altura_neta, 0.06025);
  EXPECT_EQ(apoyos.apoyos[3].numero_tipo, 4);
  EXPECT_DOUBLE_EQ(apoyos.apoyos[3].altura_neta, 0.0);
  EXPECT_EQ(memo_tablero, (std::vector<std::string>{"Leyendo Apoyos", "<borra>"}));
  EXPECT_EQ(error_es_pendiente(), 0);
}

TEST_F(LecturaApoyosTablero, PilaSinFustesNoTomaElTipoDeLaAnterior) {
  // Three spans: the first pier has a shaft of type 2, the second none.
  escribe_obra_apoyos({"**APOYOS_DEFINITIVOS", "1 1 1 1 1 1", "0", "1 1 1 1 1 1", "0",
                       "1 1 1 1 1 1", "0", "1 1 1 1 1 1", "0"},
                      {"**DEFINICION_PILAS", "0", "1", "0.0 2", "0", "0"});
  Reg_ApoyosTablero apoyos;
  inicializa_apoyos_tablero(apoyos, 4, 50, 2);
  // The pier block gives one shaft count per support: 0 for support 1, 1 for support 2 with a
  // shaft at 0.0 of type 2, and 0 for supports 3 and 4.
  lee_apoyos_tablero(3, apoyos);
  EXPECT_EQ(apoyos.bloques_pilas[1]->tipo_seccion, 2);
  EXPECT_DOUBLE_EQ(apoyos.bloques_pilas[1]->ancho, 3.0);
  // Block 2 belongs to support 3, which has no shafts. Its type and width must be 0 and not the 2
  // and 3.0 found just before for block 1.
  EXPECT_EQ(apoyos.bloques_pilas[2]->tipo_seccion, 0);
  EXPECT_DOUBLE_EQ(apoyos.bloques_pilas[2]->ancho, 0.0);
}

TEST_F(LecturaApoyosTablero, AnchoDeCadaTipoDeSeccionDePila) {
  escribe_obra_apoyos();
  struct Caso {
    int tipo;
    double ancho;
  };
  // 0 no type; 1 a circle's diameter; 2 a rectangle's second side; 3 the z spread of the
  // section file; 4 a circle with a void, after the polygonal type; 5 past the block.
  for (const Caso c : {Caso{0, 0.0}, Caso{1, 1.2}, Caso{2, 3.0}, Caso{3, 5.0}, Caso{4, 2.0},
                       Caso{5, 0.0}}) {
    // The width starts at 99.0, so a type whose width is never written would show up. Type 5, past
    // the four types of the block, must therefore be set to 0 actively.
    BloquePilaApoyoTablero pila{c.tipo, 99.0};
    // Type 0 starts from 0 already, so this case does not tell whether the reader writes the width
    // or leaves it alone.
    if (c.tipo == 0) pila.ancho = 0.0;
    lee_ancho_pilas_seccion_tipo(pila);
    EXPECT_DOUBLE_EQ(pila.ancho, c.ancho) << "tipo " << c.tipo;
  }
}

TEST_F(LecturaApoyosTablero, SeccionDePilaQueFaltaDejaAnchoCeroYLosTiposSiguientesLeen) {
  escribe_obra_apoyos();
  borra_seccion_pila();
  BloquePilaApoyoTablero poligonal{3, 0.0};
  lee_ancho_pilas_seccion_tipo(poligonal);
  EXPECT_DOUBLE_EQ(poligonal.ancho, 0.0);  // never the width of the type before it
  // The memo is not cleared after the set-up here, so the exact comparison also shows that writing
  // the fixture files adds nothing to it.
  EXPECT_EQ(memo_tablero, (std::vector<std::string>{"<borra>", "No existe el archivo PILA1.sec"}));

  // Type 4 comes after the polygonal type in the block. Getting its 2.0 shows that the missing
  // file neither loses the place in the data file nor leaves an error that blocks the next read.
  BloquePilaApoyoTablero siguiente{4, 0.0};
  lee_ancho_pilas_seccion_tipo(siguiente);
  EXPECT_DOUBLE_EQ(siguiente.ancho, 2.0);
}

TEST_F(LecturaApoyosTablero, SeccionQueNoAbreTerminaSoloLaEjecucion) {
  escribe_obra_apoyos();
  borra_seccion_pila();
  double ancho = 7.0;
  // Called directly, this reader ends the run when the file does not open, whereas
  // lee_ancho_pilas_seccion_tipo reports the same missing file and goes on with width 0. detencion
  // runs the call and returns the text of the stop.
  const std::string aviso = detencion([&] { lee_ancho_seccion_pila_sec(ancho, "PILA1"); });
  EXPECT_EQ(aviso, "Error I/O numero 2 (no existe el fichero) al abrir el fichero " +
                       ruta_pantalla(sistema("secciones\\PILA1.sec")));
}

TEST_F(LecturaApoyosTablero, FustesYTiposDePila) {
  escribe_obra_apoyos();
  Reg_PilasTablero pilas;
  inicializa_pilas_tablero(pilas, 3);
  Reg_TiposPila tipos;
  inicializa_tipos_pila(tipos, 4);
  memo_tablero.clear();
  int numero_tipos = 0;
  // One call fills both registers: the shafts of each support, then the pier types with their
  // count in numero_tipos.
  lee_pilas_tablero(2, pilas, numero_tipos, tipos);

  EXPECT_EQ(pilas[1]->numero_fustes, 0);
  EXPECT_DOUBLE_EQ(pilas[1]->distancia_extremos, 0.0);
  ASSERT_EQ(pilas[2]->numero_fustes, 2);
  EXPECT_DOUBLE_EQ(pilas[2]->posiciones_fuste[1], -3.0);
  EXPECT_EQ(pilas[2]->tipos_fuste[2], 2);
  // With the first shaft at -3.0, a distance of 6.0 between the end shafts puts the second at 3.0.
  EXPECT_DOUBLE_EQ(pilas[2]->distancia_extremos, 6.0);

  ASSERT_EQ(numero_tipos, 4);
  const auto& circulo = tipos[1];
  EXPECT_DOUBLE_EQ(circulo.dimension1, 1.2);
  EXPECT_EQ(circulo.codigos_contorno[36], 2);
  EXPECT_EQ(circulo.codigo_variacion, 1);
  EXPECT_DOUBLE_EQ(circulo.valor_variacion, 0.0);

  const auto& rect = tipos[2];
  ASSERT_EQ(rect.puntos_contorno, 4);
  // The 1.5 x 3.0 rectangle is centred on the origin, so its corners lie at half of each side:
  // 0.75 in y and 1.5 in z. The order matters, as points and codes are compared one by one.
  const std::vector<std::pair<double, double>> esquinas = {
      {-0.75, -1.5}, {0.75, -1.5}, {0.75, 1.5}, {-0.75, 1.5}};
  // The outline tables start at 1 and the expected vector at 0, hence j - 1.
  for (int j = 1; j <= 4; ++j) {
    EXPECT_DOUBLE_EQ(rect.contorno_y[j], esquinas[j - 1].first) << j;
    EXPECT_DOUBLE_EQ(rect.contorno_z[j], esquinas[j - 1].second) << j;
    // The point codes alternate along the outline: 1, 2, 1, 2.
    EXPECT_EQ(rect.codigos_contorno[j], j % 2 == 1 ? 1 : 2) << j;
  }
  EXPECT_EQ(rect.puntos_hueco, 0);
  EXPECT_DOUBLE_EQ(rect.valor_variacion, 0.05);

  const auto& poligono = tipos[3];  // from secciones\PILA1.sec
  EXPECT_EQ(poligono.nombre_seccion, "PILA1");
  ASSERT_EQ(poligono.puntos_contorno, 4);
  EXPECT_DOUBLE_EQ(poligono.contorno_y[2], 1.0);
  EXPECT_DOUBLE_EQ(poligono.contorno_z[3], 2.5);
  EXPECT_EQ(poligono.puntos_hueco, 0);
  EXPECT_EQ(poligono.codigos_contorno[2], 2);
  EXPECT_EQ(poligono.codigos_contorno[3], 1);
  EXPECT_DOUBLE_EQ(poligono.valor_seccion1, 10.0);
  EXPECT_DOUBLE_EQ(poligono.valor_seccion2, 1.667);
  EXPECT_DOUBLE_EQ(poligono.valor_seccion5, 2.0);
  // This value is the line after the section name in the data file, not part of PILA1.sec, so it
  // is still read when the section file is missing.
  EXPECT_DOUBLE_EQ(poligono.valor_tras_nombre, 0.25);

  const auto& hueco = tipos[4];
  EXPECT_DOUBLE_EQ(hueco.dimension1_hueco, 1.0);
  EXPECT_EQ(hueco.codigos_hueco[24], 2);
  EXPECT_EQ(hueco.codigo_variacion, 1);
  EXPECT_EQ(memo_tablero, (std::vector<std::string>{"Leyendo Pilas", "<borra>"}));
  EXPECT_TRUE(avisos().avisos.empty());

  int cuenta = 0;
  // The separate count reader goes through the data file on its own and must agree with the full
  // read.
  lee_num_tipos_pila(cuenta);
  EXPECT_EQ(cuenta, 4);
}

TEST_F(LecturaApoyosTablero, TipoDesconocidoHuecoMayorYSeccionQueFalta) {
  // Type 1: code 3, then its variation code; type 2: a void wider than the circle.
  escribe_obra_apoyos(obra_apoyos_definitivos_tablero(), obra_definicion_pilas_tablero(),
                      {"**PILAS_SECCIONES_TIPO", "3", "3", "2", "0.4", "0", "1.0", "1.5", "36",
                       "36", "0", "2", "PILA1", "0.25", "0"});
  borra_seccion_pila();
  Reg_PilasTablero pilas;
  inicializa_pilas_tablero(pilas, 3);
  Reg_TiposPila tipos;
  inicializa_tipos_pila(tipos, 3);
  memo_tablero.clear();
  int numero_tipos = 0;
  lee_pilas_tablero(2, pilas, numero_tipos, tipos);

  // The whole memo is compared, so order and spelling count, odd characters included. "3:1" is
  // code 3 found at type 1. No clear follows the reports.
  EXPECT_EQ(memo_tablero,
            (std::vector<std::string>{"Leyendo Pilas", "El tipo de pila 3:1 no esta\u00a0 definido",
                                      "Los tipos definidos son: 0: fustes circulares",
                                      "                         1: fustes rectangulares",
                                      "                         2: fustes poligonales", "",
                                      "Revise el archivo de datos", "",
                                      "El aligeramiento de la pila es mayor que la propia secci¢n",
                                      "Revise el archivo de datos"}));  // left for the user
  // The unknown type still has its variation code 2 and the value 0.4 consumed. Without that, type
  // 2 would start on the wrong line and its sizes would be shifted.
  EXPECT_EQ(tipos[1].codigo_variacion, 2);
  EXPECT_DOUBLE_EQ(tipos[1].valor_variacion, 0.4);
  // The oversized void is reported but kept as read: 1.5 inside a circle of 1.0.
  EXPECT_DOUBLE_EQ(tipos[2].dimension1_hueco, 1.5);
  EXPECT_EQ(tipos[3].puntos_contorno, 0);
  EXPECT_DOUBLE_EQ(tipos[3].valor_tras_nombre, 0.25);
  // Here the missing section file goes to the warnings list; lee_ancho_pilas_seccion_tipo writes
  // its own message to the memo instead.
  ASSERT_EQ(avisos().avisos.size(), 1u);
  EXPECT_EQ(avisos().avisos[0].texto, "No se encuentra el archivo PILA1.sec");
}

TEST_F(LecturaApoyosTablero, MaterialesPesosDeTendonYVaina) {
  std::vector<std::string> lineas = obra_materiales_tablero();
  const auto pretensado = obra_pretensado_materiales_tablero();
  lineas.insert(lineas.end(), pretensado.begin(), pretensado.end());
  lineas.push_back("**FIN");
  escribe_lineas_tablero("obra.dat", lineas);
  std::unique_ptr<Reg_MaterialesTablero> m;
  // The initialiser creates the record behind the pointer, so it must run before the reader
  // dereferences it.
  inicializa_materiales_tablero(m);
  memo_tablero.clear();
  lee_materiales_tablero(*m);

  EXPECT_DOUBLE_EQ(m->resistencia_hormigon, 350.0);
  // Entry 5 is derived as (value - 100) / 10, so 15.0 stands for 250 in the file.
  const std::vector<double> esperado = {2.1, 2.3, 2.2, 2.4, 15.0, 7.5, 1.1, 1.2};
  for (int i = 1; i <= 8; ++i) EXPECT_DOUBLE_EQ(m->valores_material[i], esperado[i - 1]) << i;
  EXPECT_EQ(m->entero_material, 1);
  EXPECT_DOUBLE_EQ(m->real_material, 3.0);
  EXPECT_DOUBLE_EQ(m->areas_tendon[1], 150.0);
  EXPECT_EQ(m->numero_tendones[2], 19);
  // The weight comes from the tendon area: 140 x 7.873 x 0.001 = 1.10222.
  EXPECT_DOUBLE_EQ(m->pesos_tendon[2], 140.0 * 7.873 * 0.001);
  EXPECT_DOUBLE_EQ(m->cierre_valor1, 1.5);
  EXPECT_DOUBLE_EQ(m->cierre_valor3, 3.5);
  EXPECT_DOUBLE_EQ(m->diametro_vaina, 0.08);
  EXPECT_EQ(memo_tablero, (std::vector<std::string>{"Leyendo Materiales", "<borra>"}));
}

TEST_F(LecturaApoyosTablero, MaterialesQueFaltanDejanElRegistroLimpioYSuAviso) {
  // No materials block: nothing is derived from the zeros of the file's end (the steel grade
  // stays 0, not (0 - 100) / 10), and the report stays in the memo for the user to read.
  escribe_lineas_tablero("obra.dat", {"OBRA SIN MATERIALES", "**DIAMETRO_VAINA", "0.08", "**FIN"});
  std::unique_ptr<Reg_MaterialesTablero> m;
  inicializa_materiales_tablero(m);
  memo_tablero.clear();
  lee_materiales_tablero(*m);
  EXPECT_DOUBLE_EQ(m->valores_material[5], 0.0);
  EXPECT_DOUBLE_EQ(m->resistencia_hormigon, 0.0);
  // The block after the missing one is still found and read.
  EXPECT_DOUBLE_EQ(m->diametro_vaina, 0.08);
  EXPECT_TRUE(memo_tiene_tablero(std::string("Falta **CARACTERISTICAS_MATERIALES") +
                                 std::string(20, ' ')));
  // back() on an empty vector is undefined, so the test stops here if no report was written.
  ASSERT_FALSE(memo_tablero.empty());
  EXPECT_EQ(memo_tablero.back(), "Error");
}

TEST_F(LecturaApoyosTablero, BloqueQueFaltaYNumeroMalFormado) {
  // No supports block: the header's report, zeros, the pier part still read.
  escribe_obra_apoyos({}, obra_definicion_pilas_tablero());
  Reg_ApoyosTablero apoyos;
  inicializa_apoyos_tablero(apoyos, 3, 50, 2);
  memo_tablero.clear();
  lee_apoyos_tablero(2, apoyos);
  EXPECT_TRUE(memo_tiene_tablero(std::string("Falta **APOYOS_DEFINITIVOS") + std::string(20, ' ')));
  EXPECT_TRUE(memo_tiene_tablero("Error"));
  EXPECT_EQ(apoyos.apoyos[1].numero_aparatos, 0);
  EXPECT_DOUBLE_EQ(apoyos.bloques_pilas[1]->ancho, 3.0);

  // A value that is no number reads 0 and is reported under its block; the rest is read.
  escribe_obra_apoyos({"**APOYOS_DEFINITIVOS", "2 1 15x0 2000 0 3", "-2.5 2.5",
                       "1 2 4 1000 1200 1400", "0.35", "3 6", "-1 0 1"});
  inicializa_apoyos_tablero(apoyos, 3, 50, 2);
  memo_tablero.clear();
  lee_apoyos_tablero(2, apoyos);
  EXPECT_TRUE(memo_tiene_tablero(texto_error_io(106) + " en **APOYOS_DEFINITIVOS del "));
  // "15x0" costs just its own field: 2000 on the same line still gives 2.0, and 1400 on the next
  // support line gives 1.4.
  EXPECT_DOUBLE_EQ(apoyos.apoyos[1].valor1, 0.0);
  EXPECT_DOUBLE_EQ(apoyos.apoyos[1].valor2, 2.0);
  EXPECT_DOUBLE_EQ(apoyos.apoyos[2].valor6, 1.4);
  EXPECT_EQ(error_es_pendiente(), 0);
}

TEST_F(LecturaApoyosTablero, CuentasMasAllaDeSuTablaSeRehusan) {
  struct Caso {
    std::vector<std::string> apoyos, pilas;
    std::string linea;
  };
  // The first two counts are one past their limits, 51 of 50 and 101 of 100. The third is
  // negative, so a check against the upper limit alone would let it through.
  const std::vector<Caso> casos = {
      {{"**APOYOS_DEFINITIVOS", "51 1 1 1 1 1", ""}, obra_definicion_pilas_tablero(),
       "Error en **APOYOS_DEFINITIVOS: 51 supera el máximo de 50"},
      {obra_apoyos_definitivos_tablero(), {"**DEFINICION_PILAS", "0", "101"},
       "Error en **DEFINICION_PILAS: 101 supera el máximo de 100"},
      // INT_MIN bearings once reached the section drawings, which drew them as none.
      {{"**APOYOS_DEFINITIVOS", "-2147483648 1 1 1 1 1", ""}, obra_definicion_pilas_tablero(),
       "Error en **APOYOS_DEFINITIVOS de " + ruta_pantalla(ArchivoDatos) +
           ": aparatos de apoyo del apoyo 1 -2147483648 fuera de 0..50"},
  };
  for (const auto& c : casos) {
    escribe_obra_apoyos(c.apoyos, c.pilas);
    Reg_ApoyosTablero apoyos;
    inicializa_apoyos_tablero(apoyos, 3, 50, 2);
    memo_tablero.clear();
    const std::string aviso = detencion([&] { lee_apoyos_tablero(2, apoyos); });
    // The stop itself carries no text because the reason has already gone to the memo, which the
    // next line checks.
    EXPECT_EQ(aviso, "(sin mensaje)") << c.linea;
    EXPECT_TRUE(memo_tiene_tablero(c.linea)) << c.linea;
  }
}

}  // namespace
