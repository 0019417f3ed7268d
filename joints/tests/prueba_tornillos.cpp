// The bolt: EN 1993-1-8 Table 3.4 resistances and Table 3.3 distance limits worked by hand for
// M20 8.8 and M16 10.9, the three-significant-digit rounding, the bolt-table reader on small
// fixtures and on the suite's national-parameter files and the dimensions from a designation.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "estado_prontuario/tablas_normas.hpp"
#include "joints/tests/ayuda_uniones.hpp"
#include "joints/tornillos.hpp"

namespace {

using joints::TTornilloTR;

// Fields not passed keep their defaults. In particular p stays 0, which the refused-designation
// cases later check along with d and As.
TTornilloTR tornillo(double d, double A, double As, double d0) {
  TTornilloTR t;
  t.d = d;
  t.A = A;
  t.As = As;
  t.d0 = d0;
  return t;
}

// The steel list is emptied and refilled with exactly two steels, so a test knows which keys can
// be found. "S 460t40" counts as unknown only because it is not added here.
class PruebaTornillos : public PruebaUniones {
 protected:
  void SetUp() override {
    PruebaUniones::SetUp();
    dm->ListaAceros.Clear();
    dm->ListaAceros.Add(joints::TAcero{"S 275t40", 275, 430});
    dm->ListaAceros.Add(joints::TAcero{"S 355t40", 355, 490});
  }
  // Writes the text as it stands (no final line break unless given) into the temporary folder.
  std::string escribe(const std::string& nombre, const std::string& texto) {
    // Binary mode keeps each "\r\n" exactly as the test wrote it. The stream is a temporary, so
    // the file is flushed and closed at the end of this statement, before the caller gets the path
    // to read.
    std::ofstream(host(nombre), std::ios::binary) << texto;
    return sistema(nombre);
  }
};

// 12.25 and 1.125 are exact in binary, so they are true ties: rounding half to even would give
// 12.2 and 1.12. 9995 carries into the next power of ten, and a negative value rounds by its
// magnitude.
TEST(RedondeaCifrasSignificativas, GuardaTresCifrasSignificativasConMitadesLejosDeCero) {
  const struct {
    double x, esperado;
  } casos[] = {
      {0, 0},          {123.456, 123},  {45.678, 45.7},   {0.012345, 0.0123}, {120.576, 121},
      {62.2727, 62.3}, {12.25, 12.3},   {1.125, 1.13},    {100, 100},         {1000, 1000},
      {9995, 10000},   {1017.88, 1020}, {84.2999, 84.3},  {-45.678, -45.7},
  };
  for (const auto& c : casos)
    EXPECT_DOUBLE_EQ(joints::redondea_cifras_significativas(c.x), c.esperado) << c.x;
}

TEST_F(PruebaTornillos, LasResistenciasDeUnM20De88CoincidenConLaTablaAMano) {
  joints::FubTornillo = 800;
  joints::FybTornillo = 640;
  const TTornilloTR t = tornillo(20, 314, 245, 22);
  EXPECT_DOUBLE_EQ(t.CalculaResCortante(), 121);         // 0.6·800·314/1.25 = 120.576 kN
  EXPECT_DOUBLE_EQ(t.CalculaResTraccion(), 141);         // 0.9·800·245/1.25 = 141.12 kN
  EXPECT_DOUBLE_EQ(t.CalculaPretensado(), 137);          // 0.7·800·245 = 137.2 kN
  // The slip resistance starts from the preload already rounded to 137. From the unrounded 137.2
  // it would be 62.36 and round to 62.4, so this value also fixes the order of the roundings.
  EXPECT_DOUBLE_EQ(t.CalculaResDeslizamiento(0.5), 62.3);  // 137·0.5/1.1 = 62.27 kN
  // Upper bound of the bearing resistance, not rounded: 2.5·430·20·10/1.25.
  EXPECT_DOUBLE_EQ(t.CalculaResAplastamiento("S 275t40", 10), 172);
  EXPECT_DOUBLE_EQ(t.CalculaResAplastamiento("", 10), 0);
  EXPECT_DOUBLE_EQ(t.CalculaAplastamientoBulon("", 10), 0);
  // Packing: 9·20/(160 + 3·6) > 1 is capped at 1; with 10 mm it is 180/190.
  dm->ChapaUnion.g = 6;
  EXPECT_DOUBLE_EQ(t.CalculaBetaP(), 1.0);
  EXPECT_DOUBLE_EQ(t.CalculaResCortanteRelleno(), 121);
  dm->ChapaUnion.g = 10;
  EXPECT_NEAR(t.CalculaBetaP(), 180.0 / 190.0, 1e-12);
  // The factor multiplies the shear resistance after its rounding to 121. Applied to 120.576 it
  // would give 114.2 and round to 114 instead of 115.
  EXPECT_DOUBLE_EQ(t.CalculaResCortanteRelleno(), 115);  // 0.9474·121 = 114.6
  // Without packing the formula gives 180/160 = 1.125, so the cap at 1 matters here as well.
  dm->ChapaUnion.g = 0;
  EXPECT_DOUBLE_EQ(t.CalculaBetaP(), 1.0);
}

TEST_F(PruebaTornillos, LasResistenciasDeUnM16De109CoincidenConLaTablaAMano) {
  joints::FubTornillo = 1000;
  joints::FybTornillo = 900;
  const TTornilloTR t = tornillo(16, 201, 157, 18);
  // 0.6·1000·201/1.25: shear works on the gross area A = 201, while tension and preload below work
  // on the stress area As = 157.
  EXPECT_DOUBLE_EQ(t.CalculaResCortante(), 96.5);        // 96.48 kN
  EXPECT_DOUBLE_EQ(t.CalculaResTraccion(), 113);         // 113.04 kN
  EXPECT_DOUBLE_EQ(t.CalculaPretensado(), 110);          // 109.9 kN
  EXPECT_DOUBLE_EQ(t.CalculaResDeslizamiento(0.3), 30);  // 110·0.3/1.1
  // 2.5·490·16·12/1.25/1000, with fu taken from the steel list. Bearing values are not rounded to
  // three digits, hence the comparison with a small tolerance.
  EXPECT_NEAR(t.CalculaResAplastamiento("S 355t40", 12), 188.16, 1e-9);
  EXPECT_NEAR(t.CalculaAplastamientoBulon("S 355t40", 12), 102.24, 1e-9);  // 1.5·355·16·12
  // 1.5·W·fyb with W = pi·d³/32 and 16³ = 4096. The 0.9 is 900 N/mm² written in kN/mm², so the
  // moment is in kN·mm.
  EXPECT_NEAR(t.CalculaMomentoBulon(), 1.5 * (3.14159265358979 * 4096 / 32) * 0.9, 1e-9);
  // The diameter of the circle whose area is As: sqrt(4·157/pi) = 14.1386.
  EXPECT_NEAR(t.CalculaDiametroResistente(), 14.1386, 1e-4);
  dm->ChapaUnion.g = 10;
  // 9·16/(8·16 + 3·10) = 144/158, below the cap.
  EXPECT_NEAR(t.CalculaBetaP(), 144.0 / 158.0, 1e-12);
}

TEST_F(PruebaTornillos, ElAplastamientoSobreUnAceroDesconocidoTerminaLaPeticion) {
  const TTornilloTR t = tornillo(20, 314, 245, 22);
  // The first key differs from a listed steel only in the case of its "S", so the lookup must be
  // case-sensitive. The second is simply not in the list.
  for (const std::string clave : {"s 275t40", "S 460t40"}) {
    try {
      t.CalculaResAplastamiento(clave, 10);
      ADD_FAILURE() << clave;
    } catch (const ErrorPeticion& e) {
      // Only the start of the message is compared, up to "en "; what follows it is left free.
      EXPECT_EQ(std::string(e.what()).rfind("No se encontró el acero \"" + clave + "\" en ", 0), 0u)
          << e.what();
    }
    EXPECT_THROW(t.CalculaAplastamientoBulon(clave, 10), ErrorPeticion);
  }
  // With no data module there is no steel list to search, so even a key that was listed ends the
  // request.
  joints::MiDM1 = nullptr;
  EXPECT_THROW(t.CalculaResAplastamiento("S 275t40", 10), ErrorPeticion);
  EXPECT_DOUBLE_EQ(t.CalculaBetaP(), 1.0);  // no data module: no packing
}

TEST(LimitesDistanciaTornillo, LosLimitesDeDistanciaSubenAMilimetrosEnteros) {
  // d0 = 22: 26.4 -> 27; d0 = 18: 67.5 + 0.49 -> 68; d0 = 20: 30 + 0.49 stays 30.
  const struct {
    double d0, e1min, e1pleno, e2min, e2pleno, p1min, p1pleno, p2min, p2pleno;
  } casos[] = {
      {22, 27, 66, 27, 33, 49, 83, 53, 66},
      {18, 22, 54, 22, 27, 40, 68, 44, 54},
      {20, 24, 60, 24, 30, 44, 75, 48, 60},
  };
  for (const auto& c : casos) {
    TTornilloTR t;
    // d0 is the only input set, as each limit is a multiple of it: 1.2 for both minimum edge
    // distances, 2.2 and 2.4 for the minimum p1 and p2, then 3, 1.5, 3.75 and 3 for the "Pleno"
    // values of e1, e2, p1 and p2. For d0 = 22, 2.2·22 = 48.4 becomes 49 and 3.75·22 = 82.5
    // becomes 83.
    t.d0 = c.d0;
    EXPECT_EQ(t.CalculaE1Min(), c.e1min) << c.d0;
    EXPECT_EQ(t.CalculaE1Pleno(), c.e1pleno) << c.d0;
    EXPECT_EQ(t.CalculaE2Min(), c.e2min) << c.d0;
    EXPECT_EQ(t.CalculaE2Pleno(), c.e2pleno) << c.d0;
    EXPECT_EQ(t.CalculaP1Min(), c.p1min) << c.d0;
    EXPECT_EQ(t.CalculaP1Pleno(), c.p1pleno) << c.d0;
    EXPECT_EQ(t.CalculaP2Min(), c.p2min) << c.d0;
    EXPECT_EQ(t.CalculaP2Pleno(), c.p2pleno) << c.d0;
  }
}

// A and As are rounded to three digits: for M20, pi·20²/4 = 314.16 gives 314, and the stress area
// with pitch 2.5 is 244.8, giving 245. The hole is d + 3, so M20 gets 23 here although the bolt
// table gives it 22.
TEST(AsignaDiametroTornillo, LasDimensionesSalenDelPasoGruesoDelDiametro) {
  const struct {
    const char* designacion;
    double A, p, As, d0;
  } casos[] = {
      {"M20", 314, 2.5, 245, 23},
      {"M24", 452, 3.0, 353, 27},
      {"M27", 573, 3.0, 459, 30},
      {"M12", 113, 1.75, 84.3, 15},
  };
  for (const auto& c : casos) {
    TTornilloTR t;
    ASSERT_TRUE(t.AsignaDiametro(c.designacion)) << c.designacion;
    EXPECT_DOUBLE_EQ(t.A, c.A) << c.designacion;
    EXPECT_DOUBLE_EQ(t.p, c.p) << c.designacion;
    EXPECT_DOUBLE_EQ(t.As, c.As) << c.designacion;
    EXPECT_DOUBLE_EQ(t.d0, c.d0) << c.designacion;
    EXPECT_DOUBLE_EQ(t.mmin, c.d0 + 15) << c.designacion;
    EXPECT_DOUBLE_EQ(t.pmin, c.d0 + 35) << c.designacion;
  }
  // Not whole, no coarse pitch in the series, not a number: refused, the bolt untouched.
  for (const char* malo : {"M20.5", "M13", "M", "Mxx", "", "M0", "M-20", "M100"}) {
    // Starting from a filled M16 makes a partial write visible: a refusal must leave d, As and the
    // default p as they were.
    TTornilloTR t = tornillo(16, 201, 157, 18);
    EXPECT_FALSE(t.AsignaDiametro(malo)) << malo;
    EXPECT_EQ(t.d, 16) << malo;
    EXPECT_EQ(t.As, 157) << malo;
    EXPECT_EQ(t.p, 0) << malo;
  }
}

TEST_F(PruebaTornillos, LaTablaDaLaFilaCuyoPrimerCampoEsLaDesignacion) {
  const std::string archivo = escribe(
      "tabla.txt",
      "[DIN 7999TR M|d|A|As|cmin|k|p|d0|p1|p2|ext|e|s|pmin|mmin [mm]]\r\n"
      "M20 20 314 245 19 12.5 2.5 22 18 37 26 33.53 30 60 32\r\n"
      "M24 24 452 - 22 15 3 26 21.5 44 32 39.98 36\r\n"
      "EOCab\r\n"
      "M36 36 1020 817 33 22.5 4 39 31 66 44 60.79 55 104 52\r\n");
  TTornilloTR t;
  t.LeeTablaDIN7999(archivo, "M20");
  // All the numeric columns are compared in the order of the block's header, so two swapped fields
  // would show.
  const std::vector<double> m20 = {t.d, t.A,  t.As, t.cmin, t.k, t.p, t.d0, t.p1,
                                   t.p2, t.ext, t.e, t.s,   t.pmin, t.mmin};
  EXPECT_EQ(m20, (std::vector<double>{20, 314, 245, 19, 12.5, 2.5, 22, 18, 37, 26, 33.53, 30, 60,
                                      32}));
  // "-" and the missing last fields are not numbers.
  TTornilloTR m24;
  // The "-" still takes up its column: As becomes -99 while s, further along the row, is read as
  // 36. The row ends after s, so pmin and mmin get -99 too.
  m24.LeeTablaDIN7999(archivo, "M24");
  EXPECT_EQ(m24.d, 24);
  EXPECT_EQ(m24.As, -99);
  EXPECT_EQ(m24.s, 36);
  EXPECT_EQ(m24.pmin, -99);
  EXPECT_EQ(m24.mmin, -99);
  // "M2" is not "M20"; a row after "EOCab" is outside the block; both leave the bolt as it was.
  for (const char* ausente : {"M2", "M36", "M30"}) {
    TTornilloTR a = tornillo(16, 201, 157, 18);
    a.LeeTablaDIN7999(archivo, ausente);
    EXPECT_EQ(a.d, 16) << ausente;
    EXPECT_EQ(a.d0, 18) << ausente;
  }
}

// The M2 row stands before M20, so a reader that accepted a row whose name merely begins the
// wanted designation would return the wrong bolt. The M20 row ends at the end of the file, with
// neither a line break nor "EOCab", and must still be read whole.
TEST_F(PruebaTornillos, LaTablaLeeUnaFilaEnLaUltimaLineaSinFinDeBloque) {
  const std::string archivo = escribe(
      "final.txt",
      "comentario\r\n"
      "[DIN 7999TR M|d|A|As|cmin|k|p|d0|p1|p2|ext|e|s|pmin|mmin [mm]]\r\n"
      "M2 2 3.14 2.07 3 1.4 0.4 2.4 1.6 5 4 4.32 4 10 8\r\n"
      "M20 20 314 245 19 12.5 2.5 22 18 37 26 33.53 30 60 32");
  TTornilloTR t;
  t.LeeTablaDIN7999(archivo, "M20");
  EXPECT_EQ(t.d, 20);
  EXPECT_EQ(t.mmin, 32);
  TTornilloTR m2;
  m2.LeeTablaDIN7999(archivo, "M2");
  EXPECT_EQ(m2.d, 2);
  EXPECT_EQ(m2.As, 2.07);
}

TEST_F(PruebaTornillos, SinArchivoOBloqueElTornilloQuedaComoEstaba) {
  // The M20 row sits under another header, so a reader that searched for the row without first
  // finding its block would wrongly load d = 20.
  const std::string sin_bloque = escribe("otro.txt", "[Otra cosa]\r\nM20 20 314\r\nEOCab\r\n");
  for (const std::string& archivo : {sin_bloque, sistema("no_existe.txt")}) {
    TTornilloTR t = tornillo(16, 201, 157, 18);
    t.LeeTablaDIN7999(archivo, "M20");
    EXPECT_EQ(t.d, 16) << archivo;
    EXPECT_EQ(t.A, 201) << archivo;
  }
}

TEST_F(PruebaTornillos, CadaArchivoDeParametrosTieneLaTablaDeTornillosYSusCalidades) {
  for (const char* nombre : {"NDPs.txt", "NDPs-EN_Std.Txt", "NDPs-DE.Txt", "NDPs-UK.Txt"}) {
    const std::string archivo = CarpetaPrograma + "\\Normas\\" + nombre;
    // Each grade holds two numbers in one string, the yield strength first and the ultimate
    // strength second.
    EXPECT_EQ(lee_ini(archivo, "1993-1-8:2005 Table 3.1", "8.8"), "640 800") << nombre;
    EXPECT_EQ(lee_ini(archivo, "1993-1-8:2005 Table 3.1", "10.9"), "900 1000") << nombre;
    EXPECT_EQ(lee_ini(archivo, "1993-1-8:2005 Table 3.1", "4.6"), "240 400") << nombre;
    TTornilloTR t;
    t.LeeTablaDIN7999(archivo, "M20");
    EXPECT_EQ(t.d, 20) << nombre;
    EXPECT_EQ(t.As, 245) << nombre;
    EXPECT_EQ(t.d0, 22) << nombre;
    EXPECT_EQ(t.e, 33.53) << nombre;
    TTornilloTR m36;
    m36.LeeTablaDIN7999(archivo, "M36");
    EXPECT_EQ(m36.A, 1020) << nombre;
    EXPECT_EQ(m36.d0, 39) << nombre;
    // The table's stress areas are those the coarse pitch gives.
    for (const char* m : {"M12", "M16", "M20", "M22", "M24", "M27", "M30", "M36"}) {
      // The two sources must agree exactly on As, A and p, which works because the derived areas
      // are rounded to three digits like the table's. d0 is left out of the comparison, since the
      // derived hole can differ from the tabulated one.
      TTornilloTR leido, derivado;
      leido.LeeTablaDIN7999(archivo, m);
      ASSERT_TRUE(derivado.AsignaDiametro(m)) << m;
      EXPECT_EQ(leido.As, derivado.As) << nombre << " " << m;
      EXPECT_EQ(leido.A, derivado.A) << nombre << " " << m;
      EXPECT_EQ(leido.p, derivado.p) << nombre << " " << m;
    }
  }
  // The national factors still read beside the new blocks.
  double alfa_v = 0, k2 = 0;
  app::lee_coeficientes_tornillos(CarpetaPrograma, alfa_v, k2);
  EXPECT_EQ(alfa_v, 0.6);
  EXPECT_EQ(k2, 0.9);
}

}  // namespace
