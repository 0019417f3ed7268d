// The serviceability stress files' shared pieces: the names of the 36 stress tables and of the
// 72 summed files, the comparison stress and the steel and concrete limits worked by hand (at and
// around equality), the rows of the summed files byte for byte with their marks (a crushed zone
// and a cracked zone both flagged, whatever their order) and read back by the result readers,
// the part writer of the stress tables read back by the table row readers (a bottom flange of
// every kind of the bottom width giving the row's σinf), and the thermal combinations of a
// hand-made list file.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/filas_resultados.hpp"
#include "bridges/composite/comprobaciones/tablas_kalmor.hpp"
#include "bridges/composite/comprobaciones/tablas_tensiones.hpp"
#include "bridges/composite/tests/ayuda_kalmor.hpp"
#include "bridges/composite/tests/ayuda_obra.hpp"
#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"

namespace {

constexpr double tbl_kFy = 3550.0;   // kg/cm2
constexpr double tbl_kFck = 350.0;   // kg/cm2
constexpr double tbl_kFct = 32.09962441695238;  // 3·35^(2/3), by hand

std::string tbl_bytes(const std::vector<std::string>& lineas) {
  std::string t;
  for (const auto& l : lineas) t += l + "\r\n";
  return t;
}

TFilaTensionesAcero tbl_acero(double sup, double inf, double tau) {
  TFilaTensionesAcero f;
  f[1] = sup;
  f[2] = inf;
  f[3] = tau;
  return f;
}

TFilaTensionesHormigon tbl_hormigon(std::initializer_list<double> v) {
  TFilaTensionesHormigon f;
  int i = 0;
  for (double x : v) {
    f[i / 2 + 1][i % 2 + 1] = x;
    ++i;
  }
  return f;
}

class ElsTablas : public obra_EnCarpeta {
 protected:
  void SetUp() override {
    obra_EnCarpeta::SetUp();
    FyAcero = tbl_kFy;
    FckHormigon = tbl_kFck;
    CarpetaKalmor = sistema("km") + "\\";
    reinicia_combinaciones_termicas();
  }
  void TearDown() override {
    reinicia_combinaciones_termicas();
    obra_EnCarpeta::TearDown();
  }
  // Writes through `escribe` into a new file and gives its bytes.
  std::string tbl_escrito(const std::function<void(TArchivoTexto&)>& escribe) {
    TArchivoTexto f;
    f.asigna(sistema("salida.txt"));
    EXPECT_TRUE(f.crea());
    escribe(f);
    f.cierra();
    return lee_bytes("salida.txt");
  }
};

// ---- Names --------------------------------------------------------------------------------------

TEST_F(ElsTablas, NombresDeLasTablasYDeLasSumas) {
  std::string tabla, suma;
  obten_nombres_tensiones_hormigon(2, 2, false, 1, tabla, suma);
  EXPECT_EQ(tabla, CarpetaProyecto + "THMGPPVZ.RNF");
  EXPECT_EQ(suma, CarpetaProyecto + "HMPPVZNI.RES");
  obten_nombres_tensiones_acero(1, 1, true, 0, tabla, suma);
  EXPECT_EQ(tabla, CarpetaProyecto + "TAESFRMY.RF");
  EXPECT_EQ(suma, CarpetaProyecto + "AEFRMYF0.RES");
  obten_nombres_tensiones_armadura(3, 1, true, 0, tabla, suma);
  EXPECT_EQ(tabla, CarpetaProyecto + "TPSVCPMY.RF");
  EXPECT_EQ(suma, CarpetaProyecto + "PVCPMYF0.RES");

  // Every case of the three materials: 36 tables and 72 summed files, all different.
  using Obten = void (*)(int, int, bool, int, std::string&, std::string&);
  const std::regex forma_tabla(R"(T(AES|HMG|PSV)(FR|PP|CP)(MY|VZ)\.R(F|NF))");
  const std::regex forma_suma(R"((AE|HM|PV)(FR|PP|CP)(MY|VZ)[FN][0I]\.RES)");
  std::set<std::string> tablas, sumas;
  for (Obten obten : {&obten_nombres_tensiones_acero, &obten_nombres_tensiones_hormigon,
                      &obten_nombres_tensiones_armadura})
    for (int c = 1; c <= 3; ++c)
      for (int e = 1; e <= 2; ++e)
        for (const bool fisurado : {true, false})
          for (int t = 0; t <= 1; ++t) {
            obten(c, e, fisurado, t, tabla, suma);
            ASSERT_EQ(tabla.rfind(CarpetaProyecto, 0), 0u);
            ASSERT_EQ(suma.rfind(CarpetaProyecto, 0), 0u);
            EXPECT_TRUE(std::regex_match(tabla.substr(CarpetaProyecto.size()), forma_tabla))
                << tabla;
            EXPECT_TRUE(std::regex_match(suma.substr(CarpetaProyecto.size()), forma_suma)) << suma;
            tablas.insert(tabla);
            sumas.insert(suma);
          }
  EXPECT_EQ(tablas.size(), 36u);
  EXPECT_EQ(sumas.size(), 72u);

  // Out of range: a combination or envelope sets neither path, a time only the table.
  struct Caso {
    int c, e, t;
    bool tabla, suma;
  };
  const Caso casos[] = {{0, 1, 0, false, false}, {4, 1, 0, false, false}, {1, 0, 0, false, false},
                        {1, 3, 1, false, false}, {1, 1, 2, true, false}, {3, 2, -1, true, false}};
  for (const Caso& c : casos) {
    tabla = suma = "x";
    obten_nombres_tensiones_acero(c.c, c.e, true, c.t, tabla, suma);
    EXPECT_EQ(tabla != "x", c.tabla) << c.c << c.e << c.t;
    EXPECT_EQ(suma != "x", c.suma) << c.c << c.e << c.t;
  }
}

// ---- Comparison stress and limits ---------------------------------------------------------------

TEST_F(ElsTablas, TensionDeComparacionAMano) {
  struct Caso {
    double sigma, tau, esperada;
  };
  const Caso casos[] = {
      {100.0, 0.0, 100.0},        {-300.0, 100.0, -346.410162}, {3.0, 4.0, 7.549834},
      {0.001, 5000.0, 0.0},       {-0.001, 5000.0, 0.0},        {0.0011, 0.0, 0.0011},
      {0.0, 100.0, 0.0},          {1500.0, -1300.0, 2705.549852}};
  for (const Caso& c : casos)
    EXPECT_NEAR(calcula_tension_comparacion(c.sigma, c.tau), c.esperada, 1e-6)
        << c.sigma << " " << c.tau;
}

TEST_F(ElsTablas, LimitesDelAceroPorCombinacionEnCadaFibra) {
  // Limits 0.75·3550 = 2662.5, 0.90·3550 = 3195, 3550; a fibre fails at |σco| >= limit.
  struct Caso {
    int combinacion;
    double sigma, tau;
    bool pasa;
  };
  const Caso casos[] = {
      {1, 2662.5, 0.0, false},  {1, 2662.49, 0.0, true},  {1, -2662.5, 0.0, false},
      {2, 3195.0, 0.0, false},  {2, 3194.99, 0.0, true},  {3, 3550.0, 0.0, false},
      {3, -3549.99, 0.0, true}, {3, 0.001, 5000.0, true},  // σ nil: no comparison stress
      {1, 1500.0, 1200.0, true},   // σco 2563.20
      {1, 1500.0, 1300.0, false},  // σco 2705.55
  };
  for (const Caso& c : casos)
    for (int fibra = 1; fibra <= 4; ++fibra) {
      SCOPED_TRACE(testing::Message() << c.combinacion << " " << c.sigma << " " << c.tau
                                      << " fibra " << fibra);
      // Fibres 1, 2: top and bottom of the MAX state; 3, 4: of the MIN state. The other fibres
      // of the state carry nothing, the other state nothing either.
      TFilaTensionesAcero maximos(0.0), minimos(0.0);
      TFilaTensionesAcero& estado = fibra <= 2 ? maximos : minimos;
      estado[fibra <= 2 ? fibra : fibra - 2] = c.sigma;
      estado[3] = c.tau;
      TComprobacionAcero correcto;
      comprueba_tensiones_acero(c.combinacion, correcto, maximos, minimos);
      for (int i = 1; i <= 4; ++i) EXPECT_EQ(correcto[i], i == fibra ? c.pasa : true) << i;
    }
}

TEST_F(ElsTablas, ResistenciaATraccionComoLaMediaDelEurocodigo) {
  // 3·(fck/10)^(2/3) kg/cm2 with fck in kg/cm2 is 0.30·fck^(2/3) MPa with fck in MPa: fck/10 is
  // the strength in MPa and 1 MPa = 10 kg/cm2, so the two are the same number up to the unit.
  EXPECT_NEAR(resistencia_traccion_hormigon(tbl_kFck), 32.0996, 1e-4);
  struct Fila {
    double fck_mpa, fctm_tabla;  // EN 1992-1-1 Table 3.1 (MPa, rounded to 0.1)
  };
  const Fila tabla[] = {{20, 2.2}, {25, 2.6}, {30, 2.9}, {35, 3.2},
                        {40, 3.5}, {45, 3.8}, {50, 4.1}};
  for (const Fila& f : tabla) {
    const double fct_mpa = resistencia_traccion_hormigon(10.0 * f.fck_mpa) / 10.0;
    EXPECT_NEAR(fct_mpa, 0.30 * std::pow(f.fck_mpa, 2.0 / 3.0), 1e-12) << f.fck_mpa;
    EXPECT_NEAR(fct_mpa, f.fctm_tabla, 0.05) << f.fck_mpa;
  }
}

TEST_F(ElsTablas, LimitesDelHormigonPorZonaYEstado) {
  // fck 350: compression limits −175, −218.75, −350; fct 32.0996 for every combination; a zone
  // fails below the one or above the other, and passes at equality.
  struct Caso {
    int combinacion;
    double sup, inf;
    bool compresion, traccion;
  };
  const Caso casos[] = {
      {1, -175.0, 0.0, true, true},      {1, -175.01, 0.0, false, true},
      {2, 0.0, -218.75, true, true},     {2, 0.0, -218.76, false, true},
      {3, -350.0, -10.0, true, true},    {3, -10.0, -350.01, false, true},
      {1, tbl_kFct, 0.0, true, true},    {3, 0.0, tbl_kFct + 0.01, true, false},
      {2, 40.0, -220.0, false, false},   // the smaller for compression, the larger for tension
  };
  for (const Caso& c : casos)
    for (int z = 1; z <= 3; ++z)
      for (const bool maximo : {false, true}) {
        SCOPED_TRACE(testing::Message() << c.combinacion << " " << c.sup << " " << c.inf
                                        << " zona " << z << (maximo ? " MAX" : " MIN"));
        TFilaTensionesHormigon minimos, maximos;
        TFilaTensionesHormigon& fila = maximo ? maximos : minimos;
        fila[z][1] = c.sup;
        fila[z][2] = c.inf;
        TComprobacionHormigon compresion, traccion;
        compresion.llena(false);
        traccion.llena(false);
        comprueba_tensiones_hormigon(c.combinacion, minimos, maximos, compresion, traccion);
        const int propia = maximo ? 2 * z : 2 * z - 1;
        for (int i = 1; i <= 6; ++i) {
          EXPECT_EQ(compresion[i], i == propia ? c.compresion : true) << i;
          EXPECT_EQ(traccion[i], i == propia ? c.traccion : true) << i;
        }
      }
}

// ---- Rows of the summed files -------------------------------------------------------------------

TEST_F(ElsTablas, FilasDeAceroConSuMarcaYLeidasPorElGrafico) {
  const TFilaTensionesAcero minimos = tbl_acero(-1200.5, 850.25, 45.1);
  const TFilaTensionesAcero maximos = tbl_acero(1500.75, -20.5, -60.2);
  TComprobacionAcero correcto;
  correcto.llena(true);
  correcto[4] = false;  // the bottom fibre of the MIN state
  const std::string escrito = tbl_escrito([&](TArchivoTexto& f) {
    escribe_envolvente_acero(f, 12, true, correcto, minimos, maximos);
    escribe_envolvente_acero(f, 12, false, correcto, maximos, minimos);
  });
  EXPECT_EQ(escrito,
            tbl_bytes({"   12  ini  MIN  -1200.50    850.25     45.10  -1203.04    853.83  +",
                       "            MAX   1500.75    -20.50    -60.20   1504.37   -106.27  ",
                       "",
                       "   12  fin  MIN   1500.75    -20.50    -60.20   1504.37   -106.27  +",
                       "            MAX  -1200.50    850.25     45.10  -1203.04    853.83  ",
                       ""}));

  // The chart reader of the summed steel files takes both comparison stresses of every row.
  escribe_bytes("AEFRMYF0.RES", tbl_bytes({"", "cabeza", "cabeza", "-----"}) + escrito);
  TArchivoTexto f;
  f.asigna(sistema("AEFRMYF0.RES"));
  ASSERT_TRUE(f.abre_lectura());
  TTablaGraficoPuntos min_sup, min_inf, max_sup, max_inf;
  lee_tensiones_comparacion_acero(f, min_sup, min_inf, max_sup, max_inf);
  EXPECT_DOUBLE_EQ(min_sup[12], -1203.04);
  EXPECT_DOUBLE_EQ(max_inf[12], -106.27);
  EXPECT_DOUBLE_EQ(min_inf[12 + kDesplazamientoFinGrafico], -106.27);
  EXPECT_DOUBLE_EQ(max_sup[12 + kDesplazamientoFinGrafico], -1203.04);
}

TEST_F(ElsTablas, MarcasDelHormigonConservanAplastamientoYFisuracion) {
  // One MIN row per case: a zone crushed (−400 < −175) or cracked (40 > 32.1) or both.
  struct Caso {
    const char* nombre;
    std::initializer_list<double> valores;  // σsup, σinf of the three zones
    const char* marca;
  };
  const Caso casos[] = {
      {"nada", {-100, 10, -50, 5, 0, 0}, ""},
      {"fisurada la losa inferior", {-100, 10, 40, 5, 0, 0}, " *"},
      {"dos zonas fisuradas", {40, 10, 33, 5, 0, 0}, " * *"},
      {"aplastada la superior", {-400, 10, 0, 0, 0, 0}, "  !"},
      {"aplastada y luego fisurada", {-400, 10, 40, 5, 0, 0}, "  ! *"},
      {"fisurada y luego aplastada", {40, 10, -400, 5, 0, 0}, "  ! *"},
      {"aplastada y fisurada en la misma zona", {-400, 40, 0, 0, 0, 0}, "  ! *"},
      {"dos zonas aplastadas y una fisurada", {-400, 0, 50, 0, -500, 0}, "  ! *"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const TFilaTensionesHormigon minimos = tbl_hormigon(c.valores);
    const TFilaTensionesHormigon maximos;
    TComprobacionHormigon compresion, traccion;
    comprueba_tensiones_hormigon(1, minimos, maximos, compresion, traccion);
    std::string valores;
    for (double v : c.valores) valores += formatea_fijo(v, 2, 10);
    const std::string escrito = tbl_escrito([&](TArchivoTexto& f) {
      escribe_envolvente_hormigon(f, 3, false, minimos, maximos, compresion, traccion);
    });
    EXPECT_EQ(escrito,
              tbl_bytes({"    3  fin  MIN" + valores + c.marca,
                         "            MAX      0.00      0.00      0.00      0.00      0.00"
                         "      0.00",
                         ""}));
  }
}

TEST_F(ElsTablas, FilasDeHormigonLeidasPorLosLectoresDeResultados) {
  // A crushed and cracked MIN row and a plain MAX row: the readers take the values before the
  // mark.
  const TFilaTensionesHormigon minimos = tbl_hormigon({-400.5, 40.25, -12.0, 3.5, 0.0, 0.0});
  const TFilaTensionesHormigon maximos = tbl_hormigon({-20.0, -10.0, 5.0, 6.0, 7.0, 8.0});
  TComprobacionHormigon compresion, traccion;
  comprueba_tensiones_hormigon(1, minimos, maximos, compresion, traccion);
  const std::string escrito = tbl_escrito([&](TArchivoTexto& f) {
    escribe_envolvente_hormigon(f, 1, true, minimos, maximos, compresion, traccion);
    escribe_envolvente_hormigon(f, 1, false, maximos, minimos, compresion, traccion);
  });
  escribe_bytes("HMFRMYF0.RES", tbl_bytes({"c", "c", "c", "-----"}) + escrito);
  TArchivoTexto f;
  f.asigna(sistema("HMFRMYF0.RES"));
  ASSERT_TRUE(f.abre_lectura());
  TTablaGraficoPuntos min_sup, min_inf, max_sup, max_inf;
  lee_tensiones_hormigon_res(f, min_sup, min_inf, max_sup, max_inf);
  EXPECT_DOUBLE_EQ(min_sup[1], -400.5);
  EXPECT_DOUBLE_EQ(min_inf[1], -12.0);
  EXPECT_DOUBLE_EQ(max_inf[1], 6.0);
  EXPECT_DOUBLE_EQ(max_sup[1 + kDesplazamientoFinGrafico], -400.5);

  NumeroVanos = 1;
  DivisionesVano = 1;
  ASSERT_TRUE(f.abre_lectura());
  lee_tensiones_losa_superior_inf(f, min_sup, max_sup);
  EXPECT_DOUBLE_EQ(min_sup[1], 40.25);
  EXPECT_DOUBLE_EQ(max_sup[1 + kDesplazamientoFinGrafico], 40.25);
  EXPECT_TRUE(avisos().textos().empty());
}

TEST_F(ElsTablas, FilasDeArmaduraSinMarca) {
  TFilaTensionesArmadura minimos, maximos;
  for (int l = 1; l <= 6; ++l) {
    minimos[l] = -10.5 * l;
    maximos[l] = 1000.0 + l;
  }
  EXPECT_EQ(
      tbl_escrito(
          [&](TArchivoTexto& f) { escribe_envolvente_armadura(f, 128, true, minimos, maximos); }),
      tbl_bytes({"  128  ini  MIN    -10.50    -21.00    -31.50    -42.00    -52.50    -63.00",
                 "            MAX   1001.00   1002.00   1003.00   1004.00   1005.00   1006.00"}));
}

// ---- The part writer of the stress tables -------------------------------------------------------

TEST_F(ElsTablas, LasPartesDeUnaSeccionFormanFilasQueLeenLosLectoresDeTablas) {
  auto parte = [](const char* tipo, int clase, double b3, double sup, double inf) {
    parte_mixta p;
    p.tipo = tipo;
    p.clase = clase;
    p.b3 = b3;
    p.tension_superior = sup;
    p.tension_inferior = inf;
    return p;
  };
  // In section order: top slab, bottom slab, top flange twice (only the first is written), a
  // web, a bottom flange plate, a kind-6 plate (stiffeners, not written), two reinforcement
  // layers, a rolled profile.
  const std::vector<parte_mixta> partes = {
      parte("HO", 0, 40.0, -50.5, -30.25), parte("HO", 0, 0.0, -10.0, -5.0),
      parte("AE", 0, 0.0, 120.75, 100.0),  parte("AE", 0, 0.0, 999.0, 999.0),
      parte("AE", 1, 0.0, 999.0, 999.0),   parte("AE", 2, 0.0, 999.0, -900.5),
      parte("AE", 6, 0.0, 999.0, 999.0),   parte("RP", 0, 0.0, 200.0, 220.0),
      parte("RP", 0, 0.0, -40.0, -60.0),   parte("PR", 16, 0.0, 999.0, 999.0)};
  // The rows of point 7's start section, the MAX state the MIN one doubled; the rest of each
  // row as the stress tables' layout puts it around the parts.
  TArchivoTexto hormigon, acero, armadura;
  hormigon.asigna(sistema("h"));
  acero.asigna(sistema("a"));
  armadura.asigna(sistema("p"));
  for (TArchivoTexto* f : {&hormigon, &acero, &armadura}) {
    ASSERT_TRUE(f->crea());
    f->escribe_linea();
  }
  hormigon.escribe("    7      ini ");
  acero.escribe("    7      ini ");
  armadura.escribe_linea("    7      ini ");
  for (const std::string etiqueta : {" MIN ", "                MAX "}) {
    const double k = etiqueta == " MIN " ? 1.0 : 2.0;
    bool acero_escrito = false;
    for (parte_mixta p : partes) {
      p.tension_superior *= k;
      p.tension_inferior *= k;
      escribe_tension_parte_mixta(hormigon, acero, armadura, acero_escrito, etiqueta, p);
    }
    EXPECT_TRUE(acero_escrito);
    hormigon.escribe_linea();
    acero.escribe_linea(formatea_fijo(35.5 * k, 2, 10));  // τ
    armadura.escribe_linea("                 .");
  }
  for (TArchivoTexto* f : {&hormigon, &acero, &armadura}) f->cierra();

  EXPECT_EQ(lee_bytes("h"),
            tbl_bytes({"", "    7      ini  MIN     -50.50    -30.25    -10.00     -5.00",
                       "                MAX    -101.00    -60.50    -20.00    -10.00"}));
  EXPECT_EQ(lee_bytes("a"), tbl_bytes({"", "    7      ini  MIN     120.75   -900.50     35.50",
                                       "                MAX     241.50  -1801.00     71.00"}));
  EXPECT_EQ(lee_bytes("p"), tbl_bytes({"", "    7      ini ", "                MIN     210.00",
                                       "                MIN     -50.00", "                 .",
                                       "                MAX     420.00",
                                       "                MAX    -100.00", "                 ."}));

  TArchivoTexto f;
  f.asigna(sistema("a"));
  TFilaTensionesAcero min_a, max_a;
  ASSERT_TRUE(lee_filas_tensiones_acero(f, "a", 7, true, min_a, max_a));
  EXPECT_EQ(min_a, tbl_acero(120.75, -900.5, 35.5));
  EXPECT_EQ(max_a, tbl_acero(241.5, -1801.0, 71.0));

  f.asigna(sistema("h"));
  TFilaTensionesHormigon min_h, max_h;
  bool losa_inferior = false, cartela = true;
  ASSERT_TRUE(lee_filas_tensiones_hormigon(f, "h", 7, true, min_h, max_h, losa_inferior, cartela));
  EXPECT_EQ(min_h, tbl_hormigon({-50.5, -30.25, -10.0, -5.0, 0.0, 0.0}));
  EXPECT_EQ(max_h, tbl_hormigon({-101.0, -60.5, -20.0, -10.0, 0.0, 0.0}));
  EXPECT_TRUE(losa_inferior);
  EXPECT_FALSE(cartela);

  f.asigna(sistema("p"));
  lista_tensiones_armadura min_p, max_p;
  ASSERT_TRUE(lee_filas_tensiones_armadura(f, 7, true, min_p, max_p));
  EXPECT_EQ(min_p.numero, 2);
  EXPECT_EQ(max_p.numero, 2);
  EXPECT_DOUBLE_EQ(min_p.valores[2], -50.0);
  EXPECT_DOUBLE_EQ(max_p.valores[1], 420.0);
  EXPECT_TRUE(avisos().textos().empty());
}

// A bottom flange of each kind of the bottom width (2 stiffened, 3, 4) writes its bottom-fibre
// stress into the steel row, and the row reads back with it as σinf and τ after it. (A kind-4
// flange wrote nothing, and σinf read 0.)
TEST_F(ElsTablas, CadaClaseDeChapaDeFondoDaElSigmaInferiorDeLaFila) {
  for (const int clase : {2, 3, 4}) {
    SCOPED_TRACE(clase);
    parte_mixta ala, alma, fondo;
    ala.tipo = alma.tipo = fondo.tipo = "AE";
    ala.clase = 0;
    ala.tension_superior = -812.25;
    alma.clase = 1;
    alma.tension_inferior = 999.0;
    fondo.clase = clase;
    fondo.tension_superior = 600.0;
    fondo.tension_inferior = 1234.5;
    TArchivoTexto hormigon, acero, armadura;
    hormigon.asigna(sistema("h"));
    acero.asigna(sistema("a"));
    armadura.asigna(sistema("p"));
    for (TArchivoTexto* f : {&hormigon, &acero, &armadura}) ASSERT_TRUE(f->crea());
    acero.escribe_linea();
    acero.escribe("    3      fin ");
    for (const std::string etiqueta : {" MIN ", "                MAX "}) {
      bool acero_escrito = false;
      for (const parte_mixta& p : {ala, alma, fondo})
        escribe_tension_parte_mixta(hormigon, acero, armadura, acero_escrito, etiqueta, p);
      acero.escribe_linea(formatea_fijo(48.0, 2, 10));  // τ
    }
    for (TArchivoTexto* f : {&hormigon, &acero, &armadura}) f->cierra();
    TArchivoTexto f;
    f.asigna(sistema("a"));
    TFilaTensionesAcero min_a, max_a;
    ASSERT_TRUE(lee_filas_tensiones_acero(f, "a", 3, false, min_a, max_a));
    EXPECT_EQ(min_a, tbl_acero(-812.25, 1234.5, 48.0));
    EXPECT_EQ(max_a, tbl_acero(-812.25, 1234.5, 48.0));
  }
}

// ---- Thermal combinations of a list file --------------------------------------------------------

TEST_F(ElsTablas, CombinacionesTermicasDeLaListaYLasQueNoSeTocan) {
  // The head's own "Th" is passed over; "C2"/"C3" and "C20"/"C21" are the two thermal pairs; a
  // third pair is never met, so its identifiers and factors stay as they were.
  kalmor_escribe("SVF.$KM\\!LSVFR.001",
                 kalmor_lista_termica({{{{"C1", 1.35, false}, {"C2", 1.5, true}, {"C3", 0.9, true},
                                         {"C4", 1.0, false}},
                                        {{"C10", 1.0, false}},
                                        {{"C20", 0.6, true}, {"C21", -0.6, true},
                                         {"C22", 1.0, false}}}}));
  CombinacionesTermicasA[3] = "x";
  FactoresTermicosB[3] = -9.0;
  lee_combinaciones_termicas_kalmor("SVF.$KM\\!LSVFR.001", CombinacionesTermicasA,
                                    CombinacionesTermicasB, FactoresTermicosA, FactoresTermicosB);
  EXPECT_TRUE(avisos().textos().empty());
  EXPECT_EQ(CombinacionesTermicasA[1], " C2 ");
  EXPECT_DOUBLE_EQ(FactoresTermicosA[1], 1.5);
  EXPECT_EQ(CombinacionesTermicasB[1], " C3 ");
  EXPECT_DOUBLE_EQ(FactoresTermicosB[1], 0.9);
  EXPECT_EQ(CombinacionesTermicasA[2], " C20 ");
  EXPECT_DOUBLE_EQ(FactoresTermicosA[2], 0.6);
  EXPECT_EQ(CombinacionesTermicasB[2], " C21 ");
  EXPECT_DOUBLE_EQ(FactoresTermicosB[2], -0.6);
  EXPECT_EQ(CombinacionesTermicasA[3], "x");
  EXPECT_DOUBLE_EQ(FactoresTermicosB[3], -9.0);

  // A fourth pair has no place: the request ends.
  kalmor_escribe("SVF.$KM\\!LSVPP.001",
                 kalmor_lista_termica({{{{"A1", 1, true}, {"A2", 1, true}, {"A3", 1, true},
                                         {"A4", 1, true}},
                                        {{"B1", 1, true}, {"B2", 1, true}},
                                        {{"C1", 1, true}, {"C2", 1, true}}}}));
  EXPECT_THROW(lee_combinaciones_termicas_kalmor("SVF.$KM\\!LSVPP.001", CombinacionesTermicasA,
                                                 CombinacionesTermicasB, FactoresTermicosA,
                                                 FactoresTermicosB),
               ErrorRango);
}

TEST_F(ElsTablas, ListaTermicaQueAcabaEnUnaLineaThOQueFalta) {
  // A "Th" line last in the file: the line after it reads empty and its factor is no number.
  kalmor_escribe("SVNF.$KM\\!LSVCP.001",
                 tbl_bytes({"Hipótesis", "", "C1             1.000   G + Q +Th"}));
  EXPECT_EQ(detencion([] {
              lee_combinaciones_termicas_kalmor("SVNF.$KM\\!LSVCP.001", CombinacionesTermicasA,
                                                CombinacionesTermicasB, FactoresTermicosA,
                                                FactoresTermicosB);
            }),
            "Error al obtener coeficiente de temperatura");

  // A list file that is not there: the opener's message, then the I/O error of the first read.
  avisos_registrados().limpia();
  EXPECT_THROW(lee_combinaciones_termicas_kalmor("SVNF.$KM\\!LSVFR.001", CombinacionesTermicasA,
                                                 CombinacionesTermicasB, FactoresTermicosA,
                                                 FactoresTermicosB),
               ErrorES);
  EXPECT_NE(ultimo_aviso().find("!LSVFR.001"), std::string::npos) << ultimo_aviso();
}

TEST_F(ElsTablas, CoeficienteDeTemperaturaDeUnaLinea) {
  struct Caso {
    const char* linea;
    const char* identificador;
    double factor;
  };
  const Caso casos[] = {
      {"C12       1.350          G+Th", " C12 ", 1.35},       // "Th" at 28: characters 8 .. 17
      {"C7        -0.80               Th", " C7 ", -0.8},       // "Th" at 31: 11 .. 20
      {"2.5       Th", " 2.5 ", 2.5},                          // "Th" within the first 20
      {"0.75      G + Q", " 0.75 ", 0.75},                     // no "Th": from the start
      {"1.25                Th", " 1.25 ", 1.25},              // "Th" at 21: from the start
  };
  for (const Caso& c : casos) {
    std::string id;
    double factor = 0.0;
    lee_coeficiente_temperatura(c.linea, id, factor);
    EXPECT_EQ(id, c.identificador) << c.linea;
    EXPECT_DOUBLE_EQ(factor, c.factor) << c.linea;
  }
  std::string id;
  double factor = 0.0;
  EXPECT_EQ(detencion([&] { lee_coeficiente_temperatura("C1   G + Q", id, factor); }),
            "Error al obtener coeficiente de temperatura");
}

}  // namespace
