// The reinforcement program's readers on the fixture's data, CPA and section files.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/lectura_armadura_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"

namespace {

// Checks the reinforcement program's readers against the job that the base fixture prepares. A
// test calls a reader with a support, section or tie type and compares the value returned. Tests
// on footings, pile lengths and section bars first build the intermediate files, and the stretch
// search first needs its stretches created. The memo collects the readers' complaints, so an empty
// memo is part of a good result.
class LecturaArmaduraPilas : public PruebaObraPilas {
 protected:
  void SetUp() override {
    PruebaObraPilas::SetUp();
    usa_programa_pilas(ProgramaPilas::Armadura);
  }
  // No scratch file may be left in the project folder.
  void sin_temporales_lap() const {
    // The two names differ by more than case, so each needs its own check.
    EXPECT_FALSE(std::filesystem::exists(host("Chapuzas.txt")));
    EXPECT_FALSE(std::filesystem::exists(host("chapuza.txt")));
  }
};

TEST_F(LecturaArmaduraPilas, ValoresDelArchivoDeDatosYDelCpa) {
  EXPECT_DOUBLE_EQ(lee_recubrimiento_armadura_pilas(), 0.05);
  EXPECT_DOUBLE_EQ(lee_patilla_esperas_pilas(), 0.30);
  EXPECT_EQ(lee_hormigon_pilas(), 250);
  EXPECT_EQ(lee_hormigon_cimentacion_pilas(), 300);
  EXPECT_EQ(lee_armadura_cimentacion_pilas(1), 1);
  EXPECT_EQ(lee_armadura_cimentacion_pilas(2), 2);
  // No reader reported a malformed number or a missing block on the way to these values.
  EXPECT_TRUE(memo_pilas.empty());
}

// A decimal comma makes the number malformed: the reader notes it in the memo and returns 0
// instead of throwing, and the other value still reads 0.05.
TEST_F(LecturaArmaduraPilas, NumeroMalEscritoSeAvisaYValeCero) {
  auto cpa = lineas_cpa_pilas();
  cpa[4] = "0,30";  // the line under **PATILLA_ESPERAS
  escribe_lineas_pilas("obra.cpa", cpa);
  EXPECT_DOUBLE_EQ(lee_patilla_esperas_pilas(), 0.0);
  EXPECT_TRUE(memo_tiene_pilas("Formato numerico no valido"));
  EXPECT_DOUBLE_EQ(lee_recubrimiento_armadura_pilas(), 0.05);
}

TEST_F(LecturaArmaduraPilas, ZapataTipoLongitudDePiloteYRadio) {
  crea_intermedios_pilas();
  // Starting at -1 exposes a reader that leaves its outputs untouched.
  double a = -1.0, b = -1.0;
  lee_zapata_tipo_pilas(1, a, b);  // first step of support 1: type 1
  EXPECT_DOUBLE_EQ(a, 6.00);
  EXPECT_DOUBLE_EQ(b, 4.00);
  lee_zapata_tipo_pilas(2, a, b);  // support 2: type 3
  EXPECT_DOUBLE_EQ(a, 8.00);
  EXPECT_DOUBLE_EQ(b, 5.50);
  // Support 2: cimbra 0.75, foundation level -3.50, steps -1.80, terrain 2 (2.00 + 3.50 + 4.00
  // times the pile diameter 1.00): (0.75 + 3.50) + 1.80 - 9.50.
  EXPECT_NEAR(calcula_longitud_pilote_pilas(2), -3.45, 1e-9);
  EXPECT_DOUBLE_EQ(radio_fuste_circular_pilas(1), 0.60);
}

TEST_F(LecturaArmaduraPilas, BarrasDelContornoExterior) {
  crea_intermedios_pilas();
  EXPECT_EQ(cuenta_barras_contorno_pilas("PILA_A"), 12);
  EXPECT_EQ(cuenta_barras_contorno_pilas("PILA_B"), 10);
  EXPECT_EQ(lee_numero_caras_pilas(3), 4);
  EXPECT_EQ(lee_numero_caras_pilas(4), 6);
  // Arguments are section, then face. Bars are numbered on from face to face: if face 3's second
  // bar is bar 8, faces 1 and 2 hold 6, and with 2 on face 2 there are 4 on face 1.
  EXPECT_EQ(lee_barras_cara_pilas(3, 2), 2);
  EXPECT_EQ(lee_barras_cara_pilas(4, 4), 3);
  // PILA_A face 3, bar 2 is bar 8; PILA_B face 6, bar 1 is bar 10.
  EXPECT_DOUBLE_EQ(lee_x_barra_contorno_pilas(3, 3, 2), 0.475);
  EXPECT_DOUBLE_EQ(lee_y_barra_contorno_pilas(3, 3, 2), 0.45);
  EXPECT_DOUBLE_EQ(lee_x_barra_contorno_pilas(4, 6, 1), -1.75);
  EXPECT_DOUBLE_EQ(lee_y_barra_contorno_pilas(4, 6, 1), 0.0);
  sin_temporales_lap();
}

// The caller gets both signals: a warning naming the file, with ".sec" added to the section name,
// and then the exception.
TEST_F(LecturaArmaduraPilas, SeccionQueFaltaAvisaYTerminaConErrorES) {
  EXPECT_THROW(cuenta_barras_contorno_pilas("NO_HAY"), ErrorES);
  EXPECT_EQ(ultimo_aviso(), "Archivo NO encontrado :NO_HAY.sec");
}

TEST_F(LecturaArmaduraPilas, TiposDeCerco) {
  EXPECT_EQ(lee_grupos_transv_pilas(1), 2);
  EXPECT_EQ(lee_diametro_transv_pilas(1), 12);
  EXPECT_DOUBLE_EQ(lee_separacion_transv_pilas(1), 0.15);
  EXPECT_EQ(lee_grupos_transv_pilas(2), 1);
  EXPECT_EQ(lee_diametro_transv_pilas(2), 10);
  EXPECT_DOUBLE_EQ(lee_separacion_transv_pilas(2), 0.20);
  // Arguments are group, then type: type 1 has groups of 4 and 2 lines, type 2 a single group of
  // 6.
  EXPECT_EQ(lee_lineas_grupo_transv_pilas(1, 1), 4);
  EXPECT_EQ(lee_lineas_grupo_transv_pilas(2, 1), 2);
  EXPECT_EQ(lee_lineas_grupo_transv_pilas(1, 2), 6);
  // Type 3 comes after two types of two and one groups.
  EXPECT_EQ(lee_diametro_transv_pilas(3), 8);
  EXPECT_DOUBLE_EQ(lee_separacion_transv_pilas(3), 0.30);
  struct Caso {
    int grupo, tipo, linea, i1, i2;
  };
  // The cases include first and last lines of groups. Type 3 is reached only by passing the 4 + 2
  // + 6 = 12 lines of the earlier types.
  for (const Caso& c : {Caso{1, 1, 1, 1, 1}, Caso{1, 1, 4, 4, 1}, Caso{2, 1, 2, 3, 3},
                        Caso{1, 2, 6, 6, 1}, Caso{1, 2, 3, 3, 1},
                        Caso{1, 3, 2, 3, 1}}) {
    int i1 = -1, i2 = -1;
    lee_tramo_cerco_pilas(c.grupo, c.tipo, c.linea, i1, i2);
    EXPECT_EQ(i1, c.i1) << c.grupo << " " << c.tipo << " " << c.linea;
    EXPECT_EQ(i2, c.i2) << c.grupo << " " << c.tipo << " " << c.linea;
  }
  EXPECT_TRUE(memo_pilas.empty());
  sin_temporales_lap();
}

// A 0 in a tie line is reported but still returned as written, along with its partner 5. A blank
// between the mark and the diameter makes the diameter read 0.
TEST_F(LecturaArmaduraPilas, CercoConBarraCeroYDiametroTrasBlanco) {
  cambia_datos_pilas({{"1 3", "0 5"}, {"2 cercos í12 0.15", "2 cercos í 12 0.15"}});
  int i1 = -1, i2 = -1;
  lee_tramo_cerco_pilas(2, 1, 1, i1, i2);
  EXPECT_EQ(i1, 0);
  EXPECT_EQ(i2, 5);
  EXPECT_EQ(memo_pilas, std::vector<std::string>{"Entrada Erronea en **ARMADURA_TRANSV_TIPO"});
  EXPECT_EQ(lee_diametro_transv_pilas(1), 0);
  // The type after it is still found.
  EXPECT_EQ(lee_diametro_transv_pilas(2), 10);
  sin_temporales_lap();
}

// The first stretch ends at 3.00 with a small tolerance: 3.005 still belongs to it, 3.02 does not.
// Height 0 gives the last stretch, which is 2 in drawing 1 and 1 in drawing 2.
TEST_F(LecturaArmaduraPilas, TramoDeCercosSegunAltura) {
  ProgramaPilasActivo armadura(ProgramaPilas::Armadura);
  int dibujos = 0;
  crea_tramos_armadura_transversal_pilas(dibujos);
  // Drawing 1: 2 stretches, the first 3.00 long; drawing 2: its one stretch whatever the height
  // (drawing 1's stretches are not drawing 2's).
  for (const auto& [h, tramo] : std::vector<std::pair<double, int>>{
           {0.0, 2}, {1.0, 1}, {3.0, 1}, {3.005, 1}, {3.02, 2}, {7.0, 2}})
    EXPECT_EQ(busca_tramo_altura_pilas(1, h), tramo) << h;
  EXPECT_EQ(busca_tramo_altura_pilas(2, 1.0), 1);
  EXPECT_EQ(busca_tramo_altura_pilas(2, 0.0), 1);
}

}  // namespace
