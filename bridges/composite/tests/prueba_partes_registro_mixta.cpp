// The parts of a section block read by the geometry reader and by the check engine's reader: one
// loop serves both, so the same block gives both the same section; and the top slab's whole width
// they note is twice the record's b1, the record being half of a symmetric section.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/resultados_vasmo.hpp"
#include "bridges/composite/lectura_seccion_calculo.hpp"
#include "bridges/composite/partes_registro_mixta.hpp"
#include "bridges/composite/propiedades_tablero.hpp"
#include "bridges/composite/tests/ayuda_leyes.hpp"
#include "common/lstcondp.hpp"

namespace {

class PartesRegistroMixta : public leyes_Prueba {
 protected:
  // A data file holding the materials block the engine's reader needs and section 7.
  std::string registro_escribe(const std::vector<std::string>& partes) {
    std::vector<std::string> l = {"TITULO",
                                  "**CARACTERISTICAS_MATERIALES",
                                  "1.35 1.5",
                                  "100 350 300 250 1.5",
                                  "5100 1.15 2000000",
                                  "19000 1.15 1900000",
                                  "3550 1.1 2100000",
                                  "2750 2750",
                                  "400",
                                  "*SEC_MIX_7"};
    l.push_back(std::to_string(partes.size()));
    l.insert(l.end(), partes.begin(), partes.end());
    ArchivoDatos = seccion_escribe("obra.dat", l);
    return ArchivoDatos;
  }
};

// The same block through both readers: the same parts, marks and slab notes.
TEST_F(PartesRegistroMixta, LosDosLectoresDanLaMismaSeccion) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> partes;
    double ancho;  // the top slab's whole width: 2 b1, 0 without a top slab
    int losa_inferior;
  } casos[] = {
      {"losa con cartela y alma",
       {"1 300 40 100 30 25 30 35 0 0", "2 1.2 180 0 35 150 1"},
       600.0,
       0},
      {"losa superior, alma y losa inferior",
       {"1 250 0 100 0 25 25 25 0 0", "2 1.2 180 0 25 150 1", "1 100 0 0 0 20 20 20 200 0"},
       500.0,
       1},
      {"sin losa superior", {"2 1.2 180 0 0 150 1", "1 100 0 0 0 20 20 20 200 0"}, 0.0, 1},
      {"la última losa con cartela manda",
       {"1 300 0 100 0 25 25 25 0 0", "1 120 0 50 0 10 10 10 0 0"},
       240.0,
       0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string archivo = registro_escribe(c.partes);
    seccion_mixta geometria;
    lee_seccion_mixta_tipo(archivo, geometria, 7);
    seccion_mixta calculo;
    lee_seccion_mixta_tipo_calculo(archivo, calculo, 7, kFactorAnchoLosaRegistroMixta);
    ASSERT_EQ(geometria.n_partes, static_cast<int>(c.partes.size()));
    EXPECT_EQ(calculo.n_partes, geometria.n_partes);
    EXPECT_EQ(calculo.ancho_losa_superior, geometria.ancho_losa_superior);
    EXPECT_EQ(geometria.ancho_losa_superior, c.ancho);
    EXPECT_EQ(calculo.tiene_losa_inferior, geometria.tiene_losa_inferior);
    EXPECT_EQ(geometria.tiene_losa_inferior, c.losa_inferior);
    for (int i = 1; i <= geometria.n_partes; ++i) {
      EXPECT_EQ(calculo.activa[i], 1);
      EXPECT_EQ(geometria.activa[i], 1);
      EXPECT_EQ(calculo.partes[i].tipo, geometria.partes[i].tipo);
      EXPECT_EQ(calculo.partes[i].b1, geometria.partes[i].b1);
      EXPECT_EQ(calculo.partes[i].cota, geometria.partes[i].cota);
      EXPECT_EQ(calculo.partes[i].altura, geometria.partes[i].altura);
    }
  }
}

// Which width is right: the record holds half the section, so the slab the section engine
// integrates from it is half the section's. A slab 600 cm wide and 25 cm thick, given as its half
// (b1 = 300): the section's concrete is 600 x 25 = 15000 cm2, homogenised to steel by
// n = Ec / Es; the engine's area of the record is half of it, and the whole width that gives the
// section's area back is 2 b1 = 600, the width both readers note (b1 alone would be 300).
TEST_F(PartesRegistroMixta, ElAnchoDeLaLosaEsElDeLaSeccionEntera) {
  const std::string archivo =
      registro_escribe({"1 300 0 100 0 25 25 25 0 0", "2 1.2 180 0 25 150 1"});
  seccion_mixta s;
  lee_seccion_mixta_tipo(archivo, s, 7);
  double n = 0.0;
  calcula_losa_superior(s, n);
  // Ec of fck 350 with the fixture's model: 19000 sqrt(350) kg/cm2, rounded as the deck does.
  const double n_mano = 355457.0 / 2100000.0;
  const double area_seccion_mano = 600.0 * 25.0 * n_mano;
  EXPECT_NEAR(n, n_mano, 1e-12);
  EXPECT_NEAR(2.0 * s.area, area_seccion_mano, 1e-6);
  EXPECT_NEAR(s.ancho_losa_superior * s.partes[1].e1 * n_mano, area_seccion_mano, 1e-6);

  seccion_mixta c;
  lee_seccion_mixta_tipo_calculo(archivo, c, 7, kFactorAnchoLosaRegistroMixta);
  EXPECT_NEAR(c.ancho_losa_superior * c.partes[1].e1 * n_mano, area_seccion_mano, 1e-6);
}

}  // namespace
