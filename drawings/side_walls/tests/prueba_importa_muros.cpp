// The import of a wall from the retaining-walls program's listings, checked against listings
// written by hand in the layout that program writes (its head ending in ".", data lines with a
// margin of five blanks, names "obra1M.GEO" ...), and the wall geometry table checked byte for
// byte against rows written by hand.
//
// The wall of the fixture: six stations of the lower axis, 0, 5, 5 (repeated: the second line, h
// 6.5, wins), 9.999, 13.999 and 17.999, in plan (100, 200), (103, 204), (103, 204), (106, 208),
// (106, 212), (102, 212); foot level 100 everywhere, top level 100 + h, h 6, 6, 6.5, 7, 7.5, 5.5.
// Two stretches of 10 and 8 m: the first run ends at 9.999 (within a listing unit of its length),
// the second at 17.999. Directions: 3-4-5 segments at 53.130 degrees, then +y (90) and -x (180).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "drawings/side_walls/importa_muros.hpp"
#include "drawings/side_walls/tests/ayuda_muros.hpp"
#include "ui/servicios.hpp"

namespace {

// The head of a walls listing as that program writes it, ending in the line ".".
std::vector<std::string> cabecera_listado_importa(const std::string& titulo) {
  return {"",
          "     MUROS  -  Encaje, cálculo y dibujo de muros",
          "     " + titulo,
          "",
          "     Eje superior: EJE1",
          "     Eje inferior: EJE2",
          "     -------------------------------------------------------------------------",
          "."};
}

std::string F_importa(double v, int ancho) { return formatea_fijo(v, 3, ancho); }

struct EstacionImporta {
  double pk, x, y, h;
};

const std::vector<EstacionImporta> kEstacionesImporta = {
    {0.0, 100, 200, 6.0},   {5.0, 103, 204, 6.0},   {5.0, 103, 204, 6.5},
    {9.999, 106, 208, 7.0}, {13.999, 106, 212, 7.5}, {17.999, 102, 212, 5.5}};

class PruebaImportaMuros : public PruebaMuros {
 protected:
  void SetUp() override {
    PruebaMuros::SetUp();
    base = BaseObra + "1m";
    escribe_listados(kEstacionesImporta, 100.0);
    auto geo = cabecera_listado_importa("GEOMETRIA DE MUROS TIPO.");
    geo.push_back("     1- 1     6.00    1.00     3.00      1.20    0.40    5.00    1.05    1");
    geo.push_back("");  // an empty line takes no entry
    geo.push_back("     1- 2     8.00    1.20     3.50      1.40    0.50    6.00    1.10    2");
    escribe_lineas_muros("obra1M.GEO", geo);
    auto dme = cabecera_listado_importa("ALTURA MEDIA DE LOS TRAMOS DEFINIDOS (MEDICIONES).");
    dme.push_back("     1- 1     10.000     6.300");
    dme.push_back("     1- 2      8.000     6.900");
    escribe_lineas_muros("obra1M.DME", dme);
  }

  // M.LM1 (or M.EM1) and M.LM2 from the stations, foot level `pie`.
  void escribe_listados(const std::vector<EstacionImporta>& estaciones, double pie,
                        const std::string& niveles = "obra1M.LM1") {
    auto lm1 = cabecera_listado_importa("LISTADO DE COTAS DE CORONACION Y PIE DE MURO. ALTURA");
    auto lm2 = cabecera_listado_importa("DEFINICION EN PLANTA Y EN ALZADO");
    for (const auto& s : estaciones) {
      lm1.push_back("     " + F_importa(s.pk + 0.5, 10) + F_importa(120.0, 10) + F_importa(s.pk, 10) +
                    F_importa(95.0, 10) + F_importa(pie + s.h, 10) + F_importa(pie, 10) +
                    F_importa(s.h, 10));
      lm2.push_back("     " + F_importa(s.x, 15) + F_importa(s.y, 15) + F_importa(3.0, 10) +
                    F_importa(4.0, 10) + F_importa(s.h, 10));
    }
    escribe_lineas_muros(niveles, lm1);
    escribe_lineas_muros("obra1M.LM2", lm2);
  }

  void importa(const std::vector<int>& respuestas) {
    for (int r : respuestas) ui::servicios_registrados().respuestas.push_back(r);
    std::string cabecera = "**GEOMETRIA_MUROS";
    importa_geometria_muros(base, 1, muro, cabecera);
    EXPECT_EQ(cabecera, ".");
  }

  std::string base;
  MURO muro;
};

const std::vector<std::string> kCabeceraTablaImporta = {
    "Tolvex -DATOS", "", "GEOMETRIA DE MUROS", "",
    "muro,tipo,            X,              Y,     Z SUP,     Z INF,         h,         d,"
    "        Lt,        Lp,        Bs,         P,         Hz",
    "."};

// The rows of the fixture's wall, written by hand.
const std::vector<std::string> kFilasImporta = {
    "  1,  1,        100.000,        200.000,   106.000,   100.000,     6.000,     0.000,"
    "     3.000,     1.000,     0.400,     5.000,     1.200,    53.130",
    "  1,  1,        103.000,        204.000,   106.500,   100.000,     6.500,     5.000,"
    "     3.000,     1.000,     0.400,     5.000,     1.200,    53.130",
    "  1,  1,        103.000,        204.000,   106.500,   100.000,     6.500,     5.000,"
    "     3.000,     1.000,     0.400,     5.000,     1.200,    53.130",
    "  1,  1,        106.000,        208.000,   107.000,   100.000,     7.000,     5.000,"
    "     3.000,     1.000,     0.400,     5.000,     1.200,    90.000",
    "  1,  2,        106.000,        208.000,   107.000,   100.000,     7.000,     0.000,"
    "     3.500,     1.200,     0.500,     6.000,     1.400,    90.000",
    "  1,  2,        106.000,        212.000,   107.500,   100.000,     7.500,     4.000,"
    "     3.500,     1.200,     0.500,     6.000,     1.400,   180.000",
    "  1,  2,        106.000,        212.000,   107.500,   100.000,     7.500,     4.000,"
    "     3.500,     1.200,     0.500,     6.000,     1.400,   180.000",
    "  1,  2,        102.000,        212.000,   105.500,   100.000,     5.500,     4.000,"
    "     3.500,     1.200,     0.500,     6.000,     1.400,   180.000"};

std::string bytes_tabla_importa(const std::vector<std::string>& filas) {
  std::string s;
  for (const auto& l : kCabeceraTablaImporta) s += l + "\r\n";
  for (const auto& l : filas) s += l + "\r\n";
  return s;
}

}  // namespace

TEST_F(PruebaImportaMuros, EntriesTakeTheirStretchesAndTheirOwnRunsOfStations) {
  importa({ui::mrNo});
  EXPECT_FALSE(muro.escalonado);
  EXPECT_EQ(muro.n_tipos, 2);
  const geometria_muros& a = muro.muros[1];
  const geometria_muros& b = muro.muros[2];
  EXPECT_EQ(a.muro, "1");
  EXPECT_EQ(a.tipo, 1);
  EXPECT_EQ(b.tipo, 2);
  EXPECT_DOUBLE_EQ(a.Lp, 1.0);
  EXPECT_DOUBLE_EQ(a.Lt, 3.0);
  EXPECT_DOUBLE_EQ(a.Hz, 1.2);
  EXPECT_DOUBLE_EQ(a.Bs, 0.4);
  EXPECT_DOUBLE_EQ(a.P, 5.0);
  EXPECT_DOUBLE_EQ(a.Bz_H, 1.05);
  EXPECT_DOUBLE_EQ(a.Longitud, 10.0);
  EXPECT_DOUBLE_EQ(a.Hmedia, 6.3);
  EXPECT_DOUBLE_EQ(b.Longitud, 8.0);
  // Each run bounded by its own length; the repeated station keeps the later line (h 6.5).
  ASSERT_EQ(a.n_puntos, 3);
  ASSERT_EQ(b.n_puntos, 3);
  EXPECT_DOUBLE_EQ(a.h[2], 6.5);
  EXPECT_DOUBLE_EQ(a.Z_SUP[2], 106.5);
  EXPECT_DOUBLE_EQ(a.X[3], b.X[1]);
  EXPECT_DOUBLE_EQ(b.X[3], 102.0);
  EXPECT_DOUBLE_EQ(a.d[3], 5.0);
  // The least height comes from the points (not 0); the largest is the .geo value or above.
  EXPECT_DOUBLE_EQ(a.Hmin, 6.0);
  EXPECT_DOUBLE_EQ(a.Hmax, 7.0);
  EXPECT_DOUBLE_EQ(b.Hmin, 5.5);
  EXPECT_DOUBLE_EQ(b.Hmax, 8.0);
  EXPECT_EQ(muro.muros[3].n_puntos, 0);
  EXPECT_FALSE(memo_tiene_muros("FIN DE LECTURA"));
}

TEST_F(PruebaImportaMuros, TableIsWrittenByteForByteAndTheTemporaryRemoved) {
  importa({ui::mrNo});
  EXPECT_EQ(lee_bytes("obra1m.dto"), bytes_tabla_importa(kFilasImporta));
  EXPECT_FALSE(std::filesystem::exists(host("obra1m.dto2")));
  for (const char* ext : {"rto", "Rto", "RTO"}) {
    EXPECT_TRUE(memo_tiene_muros("No existe el archivo :" + base + "." + ext)) << ext;
  }
}

TEST_F(PruebaImportaMuros, SteppedWallReadsTheStepLevelsAndLongNamesAreCut) {
  escribe_listados(kEstacionesImporta, 90.0, "obra1M.EM1");
  auto geo = cabecera_listado_importa("GEOMETRIA DE MUROS TIPO.");
  geo.push_back("     ALETANORTEIZQ1- 1     6.00    1.00     3.00      1.20    0.40    5.00    1.05");
  geo.push_back("     ALETANORTEIZQ1- 2     8.00    1.20     3.50      1.40    0.50    6.00    1.10");
  escribe_lineas_muros("obra1M.GEO", geo);
  importa({ui::mrYes});
  EXPECT_TRUE(muro.escalonado);
  EXPECT_EQ(muro.muros[1].muro, "ALETANORTEIZ");
  EXPECT_DOUBLE_EQ(muro.muros[1].Z_INF[1], 90.0);
  EXPECT_DOUBLE_EQ(muro.muros[2].Z_SUP[3], 95.5);
}

// The prepared table: taken on Yes up to its first row with X = 0, ignored on No; an empty first
// row leaves only the head and n_tipos as the .geo set it.
TEST_F(PruebaImportaMuros, PreparedTableReplacesTheRowsWhenTaken) {
  const std::string propia = kFilasImporta[0];
  std::string tercera = kFilasImporta[3];
  tercera.replace(3, 5, ",  7,");
  std::string cero = kFilasImporta[4];
  cero.replace(8, 15, "          0.000");
  struct Caso {
    int respuesta;
    std::vector<std::string> rto;
    std::vector<std::string> esperadas;
    int n_tipos;
  };
  const std::vector<Caso> casos = {
      {ui::mrYes, {propia, tercera, cero, kFilasImporta[5]}, {propia, tercera}, 7},
      {ui::mrNo, {propia, tercera, cero}, kFilasImporta, 2},
      {ui::mrYes, {"", propia}, {}, 2},
  };
  for (const Caso& c : casos) {
    auto rto = kCabeceraTablaImporta;
    rto.insert(rto.end(), c.rto.begin(), c.rto.end());
    escribe_lineas_muros("obra1m.RTO", rto);
    memo_muros.clear();
    importa({ui::mrNo, c.respuesta});
    EXPECT_EQ(lee_bytes("obra1m.dto"), bytes_tabla_importa(c.esperadas)) << c.respuesta;
    EXPECT_EQ(muro.n_tipos, c.n_tipos);
    EXPECT_FALSE(std::filesystem::exists(host("obra1m.dto2")));
    EXPECT_FALSE(memo_tiene_muros("No existe el archivo :" + base + ".rto"));
  }
  EXPECT_EQ(ui::servicios_registrados().ultimo().texto,
            "Quieres hacer el muro según el criterio propuesto, ARCHIVO *.RTO? En el muro1");
}

// Listings that end before a run has its length: the run ends at its last station, with no
// point at the origin, and the next stretch gets a row of zeros, which ends the table.
TEST_F(PruebaImportaMuros, ListingsEndingInsideARunKeepOnlyRealPoints) {
  escribe_listados({kEstacionesImporta[0], kEstacionesImporta[1]}, 100.0);
  importa({ui::mrNo});
  const geometria_muros& a = muro.muros[1];
  EXPECT_TRUE(memo_tiene_muros("FIN DE LECTURA"));
  ASSERT_EQ(a.n_puntos, 2);
  EXPECT_DOUBLE_EQ(a.X[2], 103.0);
  EXPECT_DOUBLE_EQ(a.Hmin, 6.0);
  EXPECT_EQ(muro.muros[2].n_puntos, 0);
  // The last row: its own segment's direction, as no entry follows with one.
  const std::string ultima =
      "  1,  1,        103.000,        204.000,   106.000,   100.000,     6.000,     5.000,"
      "     3.000,     1.000,     0.400,     5.000,     1.200,    53.130";
  EXPECT_EQ(lee_bytes("obra1m.dto"), bytes_tabla_importa({kFilasImporta[0], ultima}));
}

TEST_F(PruebaImportaMuros, MissingListingIsReportedAndEndsTheRequest) {
  std::filesystem::remove(host("obra1M.LM2"));
  ui::servicios_registrados().respuestas.push_back(ui::mrNo);
  std::string cabecera;
  EXPECT_THROW(importa_geometria_muros(base, 1, muro, cabecera), ErrorES);
  EXPECT_TRUE(memo_tiene_muros("Fichero " + base + ".lm2 No existe"));
  EXPECT_FALSE(std::filesystem::exists(host("obra1m.dto2")));
}

// Directions in degrees counter-clockwise from +x, in all four quadrants and along the axes.
TEST(DireccionSegmentoMuro, KeepsTheQuadrant) {
  struct Caso {
    double x2, y2, grados;
  };
  const std::vector<Caso> casos = {{3, 4, 53.1301023542}, {-3, 4, 126.8698976458},
                                   {-3, -4, -126.8698976458}, {3, -4, -53.1301023542},
                                   {0, 5, 90},  {-5, 0, 180}, {0, -5, -90}, {0, 0, 0}};
  for (const Caso& c : casos) {
    EXPECT_NEAR(direccion_segmento_muro(10, 20, 10 + c.x2, 20 + c.y2), c.grados, 1e-9)
        << c.x2 << "," << c.y2;
  }
  // Where x2 > x1 it is the arc tangent of the slope.
  EXPECT_NEAR(direccion_segmento_muro(1, 1, 4, -2), std::atan(-1.0) * 45.0 / std::atan(1.0), 1e-12);
}

// The row reader of the drawing routines: columns by number, an empty line as the end, a short
// row as a conversion error.
TEST_F(PruebaMuros, TableRowsAreReadBackByColumn) {
  FilaTablaMuro fila;
  fila.muro = "2";
  fila.tipo = 3;
  fila.X = 260123.456;
  fila.Y = 4800456.789;
  fila.Z_SUP = 107.5;
  fila.Z_INF = 100.25;
  fila.h = 7.25;
  fila.d = 4.0;
  fila.Lt = 3.5;
  fila.Lp = 1.2;
  fila.Bs = 0.5;
  fila.P = 6.0;
  fila.Hz = 1.4;
  fila.direccion = -126.87;
  escribe_lineas_muros("t.dto", {formatea_fila_tabla_muro(fila), "  a,  b,1,2,3,4,5,xx,6,7,8,9,10,11",
                                 "", "  1,  1,  5.0,  6.0"});
  TArchivoTexto f;
  f.asigna(sistema("t.dto"));
  ASSERT_TRUE(f.abre_lectura());
  FilaTablaMuro leida;
  ASSERT_TRUE(lee_fila_tabla_muro(f, leida));
  EXPECT_EQ(leida.muro, "2");
  EXPECT_EQ(leida.tipo, 3);
  EXPECT_DOUBLE_EQ(leida.X, 260123.456);
  EXPECT_DOUBLE_EQ(leida.Y, 4800456.789);
  EXPECT_DOUBLE_EQ(leida.Z_INF, 100.25);
  EXPECT_DOUBLE_EQ(leida.h, 7.25);
  EXPECT_DOUBLE_EQ(leida.Hz, 1.4);
  EXPECT_DOUBLE_EQ(leida.direccion, -126.87);
  // Text in a numeric column ends the request, the type and the length included.
  EXPECT_THROW(lee_fila_tabla_muro(f, leida), ErrorConversion);
  EXPECT_FALSE(lee_fila_tabla_muro(f, leida));
  EXPECT_THROW(lee_fila_tabla_muro(f, leida), ErrorConversion);
  EXPECT_FALSE(lee_fila_tabla_muro(f, leida));  // end of the file
  EXPECT_EQ(archivo_tabla_muro(12), BaseObra + "12m.dto");
}
