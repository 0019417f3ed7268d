// The model-evaluation tables: header lines and rulers byte for byte (Windows-1252, CR LF), the
// rows re-read field by field against the crack models, the stress window and the width filters,
// and the appended summaries against a weighted least-squares line and error means computed here
// from the rows read back. The tests are small files written into the temporary folder.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "cracks/lectura_ensayos.hpp"
#include "cracks/modelos_crack.hpp"
#include "cracks/tablas_crack.hpp"
#include "cracks/tests/ayuda_fisuras.hpp"
#include "ui/servicios.hpp"

namespace cracks {
namespace {

using prueba::minimos_cuadrados;
using prueba::Recta;
using prueba::trozos;

using Fila = std::vector<double>;

// Splits a table line with trozos and converts each piece, so field (k) of a ruler is f[k - 1] in
// the checks below. std::stod throws on a piece that does not begin with a number, so only data
// lines and summary lines stripped of their label may be passed.
Fila numeros(const std::string& linea) {
  Fila f;
  for (const std::string& s : trozos(linea)) f.push_back(std::stod(s));
  return f;
}

// A test file: rectangle b x h with effective depth d, `barras` bars of 16 mm in one row of
// `por_fila`, covers 30 (side) and 32 (bottom) unless given, fcm 30, fct 2.9, ribbed (the models
// read the seventh character of the bond line), surface widths.
std::string archivo(char tipo, double b, double h, double d, int barras, int por_fila,
                    const std::string& sigma_sr, const std::string& escalones,
                    const std::string& recubrimientos = "30 32") {
  // The section headings and the lines under them are in a fixed order. `escalones` is appended as
  // it comes, so each step in it must bring its own CR LF and hold four values: stress, wm, sm and
  // wmax. In "CorrugC" the seventh character is the C that marks ribbed bars.
  std::ostringstream s;
  s << "[AUTOR Y REFERENCIAS]\r\nAutor X\r\nRef Y\r\nFuente, 1\r\n3\r\n"
    << "[DENOMINACI\u00D3N DEL ENSAYO]\r\nE-1\r\n"
    << "[DEFINICION SECCION mm]\r\nR\r\nb h d\r\n"
    << b << " " << h << " " << d << "\r\n"
    << "[TIPO DE ENSAYO - F=flexi\u00F3n/T=Tracci\u00F3n]\r\n"
    << tipo << "\r\nEnsayo\r\n"
    << "[DISPOSICION DE ARMADURAS mm]\r\n"
    << barras << " 1 " << por_fila << "\r\n16\r\n"
    << recubrimientos << "\r\n"
    << "[MATERIALES MPa]\r\n30\r\n2.1\r\n2.9\r\n"
    << "[ADHERENCIA - C=corrugada/L=lisa]\r\nC\r\nCorrugC barras\r\n"
    << "[MEDIDA SUPERFICIAL (S/N)]\r\nS\r\n"
    << "[DATOS DEL ENSAYO - Tensi\u00F3n/wm/sm/wmax MPa, mm]\r\n"
    << sigma_sr << "\r\n"
    << escalones;
  return s.str();
}

// Fixture with three tests that play different parts. Test 1 gives its cracking stress, test 1000
// leaves it to be computed, and test 2 has no step inside the stress window. Test 2 therefore adds
// no rows to the width tables but still counts as a selected test in the averages.
class PruebaTablasCrack : public PruebaConCarpeta {
 protected:
  // The base SetUp runs first because the files below are written into the folder that it
  // prepares.
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    // The registry receives a pointer to a member of this fixture, so TearDown has to withdraw it
    // before the object is destroyed.
    ui::instala_servicios(&serv_);
    reinicia_lectura_ensayos();
    CarpetaBaseDatos = sistema() + "\\";
    // Flexure, sigma_sr 80: 90 MPa is below the window, 550 above it; at 150 MPa wm = 0.03.
    escribe_bytes("Ensayo-No.1.DBF",
                  archivo('F', 200, 400, 360, 3, 3, "80",
                          "90 0.03 200 0.05\r\n150 0.03 180 0.05\r\n250 0.10 160 0.15\r\n"
                          "350 0.16 150 0.22\r\n450 0.22 140 0.30\r\n550 0.30 130 0.40\r\n"));
    // Tension, no sigma_sr in the file (computed, about 100 MPa), c = 40.
    escribe_bytes(
        "Ensayo-No.1000.DBF",
        archivo('T', 150, 150, 75, 4, 2, "-1000",
                "120 0.06 -1000 0.09\r\n240 0.12 170 0.18\r\n360 0.20 160 0.28\r\n", "25 40"));
    // Every step below the window.
    escribe_bytes("Ensayo-No.2.DBF", archivo('F', 200, 400, 360, 3, 3, "40",
                                             "50 0.02 100 0.03\r\n80 0.04 100 0.05\r\n"));
    // The order matters: rows come out in the order of this list, so test 1000 follows test 1 and
    // test 2 is last. The number is padded here but not in the file name: "0001" leads to
    // Ensayo-No.1.DBF.
    e_.ensayos = {"0001 - Autor X - Ref Y E-1", "1000 - Autor X - Ref Y E-1",
                  "0002 - Autor X - Ref Y E-1"};
  }
  // Undoes SetUp in reverse: the pointer to serv_ is withdrawn while serv_ still exists, and the
  // base class goes last.
  void TearDown() override {
    ui::instala_servicios(nullptr);
    reinicia_lectura_ensayos();
    PruebaConCarpeta::TearDown();
  }

  std::vector<std::string> lineas(const std::string& tabla) const {
    return lineas_host(host("Analisis/" + tabla));
  }
  // Raw content, for checks in which CR LF and single Windows-1252 bytes matter; lineas() serves
  // the checks that work line by line.
  std::string bytes(const std::string& tabla) const { return lee_bytes("Analisis/" + tabla); }
  // Data lines after the marker line up to "EOD" (or the end).
  std::vector<Fila> filas(const std::string& tabla, const std::string& marca) const {
    // The marker differs between tables ("...", ".." or "."), so the caller passes the one that
    // closes that table's header. If it is not found, i ends beyond the size and the result is
    // empty, which the callers' row counts then expose.
    const auto l = lineas(tabla);
    std::vector<Fila> r;
    size_t i = 0;
    while (i < l.size() && l[i] != marca) ++i;
    // The first increment steps over the marker itself. Stopping at "EOD" keeps the summary text
    // after it away from numeros, which would throw on it.
    for (++i; i < l.size() && l[i] != "EOD"; ++i) r.push_back(numeros(l[i]));
    return r;
  }
  // The summary line that begins with `etiqueta`, as numbers.
  Fila resumen(const std::string& tabla, const std::string& etiqueta) const {
    // The first matching line wins and its label is cut off, since a label is not a number. With
    // no match the result is empty, so callers check the size or compare the whole row before they
    // index it.
    for (const auto& l : lineas(tabla)) {
      const auto p = l.find("EOD");
      if (l.rfind(etiqueta, 0) == 0 && p == std::string::npos)
        return numeros(l.substr(etiqueta.size()));
    }
    return {};
  }
  // Reads the test again, apart from the table writers, to give the expected values their input.
  // -1000 marks a cracking stress absent from the file; it is replaced by the computed one with
  // factor 1.0. Test 1 keeps its 80 MPa, while test 1000 gets 2.9 (22500 + 5.437 x 804.2) / 804.2,
  // about 97 MPa.
  TEnsayoCrack lee(int n) const {
    TEnsayoCrack t;
    t.NumeroEnsayo = n;
    lee_ensayo_fisuracion(t, CarpetaBaseDatos);
    if (t.SigmaSr == -1000.0) t.SigmaSr = TensionFisuracion(t, 1.0);
    return t;
  }

  ui::ServiciosRegistrados serv_;
  EntradasTablas e_;
};

// Two of the tables checked here have no call of their own: SeparacionMedida.DB comes from
// escribe_modelos_sm and Sep-c-fi_rhoeff.DB from escribe_tabla_analisis_fisuras. em and emc are
// passed to two writers, but their values are not used.
TEST_F(PruebaTablasCrack, HeaderLinesAndRulersAreWrittenAsTheChartsExpect) {
  int n = 0;
  ErroresModelos em{}, emc{};
  escribe_modelos_wm_c(e_, n, false);
  escribe_modelos_wm_c_dif(e_, n, false);
  escribe_modelos_wm(e_, n, em, emc, false);
  escribe_modelos_sm(e_, n, em, emc, false, false);
  escribe_tabla_analisis_fisuras(e_, n);
  escribe_tabla_analisis2(e_);
  const std::string regla_wm_c =
      "  (1)     (2)    (3)          (4)          (5)           (6)         (7)           (8)   "
      "          (9)        (10)(11)      (12)      (13)     (14) \r\n";
  // Each entry pairs a table with its complete opening bytes, up to and including the marker line.
  // A change of marker here must also be made in the calls to filas().
  const std::pair<std::string, std::string> casos[] = {
      {"ModelosWm_c.DB",
       "No. Ensayo|wm|wm/wm EN1992|wm/wm MC90|wm/wm BS8110|sm*Sigmas/Es|wm/wm EHE-98|wm/wm Frosch|"
       "wm/wm 1a_Propuesta|Pesos|TS|Windisch 09.2008|c|Adj. Windisch\r\n" +
           regla_wm_c + "...\r\n"},
      {"ModelosWm_c_Dif.DB",
       "No. Ensayo|wm|wm EN1992-wm|wm MC90-wm|wm BS8110-wm|sm*Sigmas/Es|wm EHE-98-wm|wm Frosch-wm|"
       "wm 1a_Propuesta-wm|Pesos|TS|Windisch 09.2008|c|Adj. Windisch\r\n" +
           regla_wm_c + "...\r\n"},
      {"ModelosWm.DB",
       "No. Ensayo|wm|wm EN1992|wm MC90|wm BS8110|sm*Sigmas/Es|wm EHE-98|wm Frosch|"
       "wm 1a_Propuesta|Pesos|TS|Windisch 09.2008|Windisch Adj.\r\n"
       "  (1)      (2)    (3)     (4)       (5)        (6)        (7)         (8)         (9)      "
       " "
       "(10) (11)     (12)            (13) \r\n...\r\n"},
      {"SeparacionMedida.DB", "No. Ensayo|SepMedMin [mm]\r\n.\r\n"},
      {"Sep-c-fi_rhoeff.DB",
       "No. Ensayo|SepMedMin [mm]|SepAproxMin [mm]|c max [mm]|fi/rho [mm]\r\n.\r\n"},
      {"Analisis2.DB", "[No. Ensayo - sigmas - wm  - c - fi/rhoeff MPa,mm - Pesos]\r\n..\r\n"},
  };
  // Only as many bytes as the expected header are compared, so the rows that follow do not matter;
  // a file shorter than the header fails the comparison instead of throwing.
  for (const auto& [tabla, cabecera] : casos)
    EXPECT_EQ(bytes(tabla).substr(0, cabecera.size()), cabecera) << tabla;

  // This header is checked in pieces: its beginning at offset 0, a stretch from the middle, the
  // end of the ruler with its marker, and the start of the sample data after "EOD".
  const std::string a1 = bytes("Analisis1.DB");
  EXPECT_EQ(a1.rfind("No. Ensayo|Esxwm/sigma/TS-Min|c|acr|", 0), 0u);
  EXPECT_NE(a1.find("|rhoeffMC78x1000|SepBarras [mm]|Esxwm/sigma/TS]|sm-min|Pesos|"),
            std::string::npos);
  EXPECT_NE(a1.find("(39)\r\n..\r\n"), std::string::npos);
  // The ordinal sign is one Windows-1252 byte.
  EXPECT_NE(a1.find("\r\nEOD\r\n\r\n[DATOS DE LA MUESTRA]\r\nN\xBA de Ensayos = 3\r\n"),
            std::string::npos);
  EXPECT_NE(bytes("ModelosSm.DB")
                .find("No. Ensayo|Esxwm/sigma|TS: (1-0.6*(sigmasr/sigmas)|Esxwm/sigma/TS Min|"),
            std::string::npos);
  EXPECT_NE(bytes("ModelosWm.DB")
                .find("\r\nEOD\r\n\r\n[Modelo|ErrorMedio|ErrorMedioCuadratico "
                      "mm]|R*R|m|y0 [mm]\r\nEN1992          "),
            std::string::npos);
}

TEST_F(PruebaTablasCrack, WidthRatioRowsFollowTheModelsAndTheFilters) {
  int n = 0;
  escribe_modelos_wm_c(e_, n, false);
  const auto r = filas("ModelosWm_c.DB", "...");
  // Test 1: 250, 350, 450 (150 has wm 0.03; 90 and 550 lie outside the window). Test 1000 (number
  // read up to " - "): the steps above its cracking stress. Test 2: none.
  const TEnsayoCrack t1 = lee(1), t1000 = lee(1000);
  // Two different counts: nt1000 takes each step above the cracking stress and gives the weight of
  // a row, while esperadas1000 also asks for wm > 0.05 and gives the number of rows. With a
  // cracking stress near 97 MPa the steps at 120, 240 and 360 pass both, so n is 3 + 3 = 6.
  int esperadas1000 = 0, nt1000 = 0;
  for (size_t i = 0; i < t1000.Sigma.size(); ++i)
    if (t1000.Sigma[i] > t1000.SigmaSr) ++nt1000, esperadas1000 += t1000.Wm[i] > 0.05;
  ASSERT_GT(esperadas1000, 0);
  ASSERT_EQ(n, 3 + esperadas1000);
  ASSERT_EQ(static_cast<int>(r.size()), n);
  for (const Fila& f : r) EXPECT_EQ(f.size(), 14u);
  // Field 13 (c) has a blank of its own, so a wide field 12 cannot run into it: 5 + 2 + 8, then
  // twelve fields of 1 + 8.
  for (const auto& l : lineas("ModelosWm_c.DB"))
    if (l.rfind("    1  ", 0) == 0) {
      EXPECT_EQ(l.size(), 123u);
      // Field 13 starts at 15 + 10 x 9 = 105: the first two fields with their gap take 15
      // characters, and ten fields of nine characters come before it.
      EXPECT_EQ(l.substr(105, 9), "    32.00");
    }

  const double sigmas[] = {250, 350, 450}, wms[] = {0.10, 0.16, 0.22};
  double smax = 0;
  for (int i = 0; i < 3; ++i) {
    const Fila& f = r[i];
    // The models receive the highest stress reached up to this step, not the highest of the whole
    // test. At the first row that is 250, so zeta is 1 - 0.6 x 80 / 250 = 0.808.
    smax = std::max(smax, sigmas[i]);
    EXPECT_EQ(f[0], 1);
    EXPECT_DOUBLE_EQ(f[1], wms[i]);
    const double en = AberturaFisura(t1, "EN1992", sigmas[i], 80, smax);
    // The tables carry two decimals, so a value read back may differ by 0.005 from the exact one;
    // 0.006 leaves a little room above that rounding.
    EXPECT_NEAR(f[2], en / wms[i], 0.006);
    // Field 6 is the strain times a fixed spacing: 250 / 200000 x 199.27 = 0.249. It grows in
    // proportion to the stress, which the stress window test uses to recover the stress of a row.
    EXPECT_NEAR(f[5], sigmas[i] / 200000 * 199.27, 0.006);
    EXPECT_DOUBLE_EQ(f[9], 0.25);  // 1/4: the step with wm = 0.03 counts in the weight
    EXPECT_NEAR(f[10], 1 - 0.6 * 80 / sigmas[i], 0.006);
    EXPECT_DOUBLE_EQ(f[12], 32);  // c = max(cInf, cLat)
  }
  // Test 1 fills rows 0 to 2, so row 3 is the first of test 1000. Its weight is 1/3, hence the
  // finer tolerance for a third decimal.
  EXPECT_EQ(r[3][0], 1000);
  EXPECT_NEAR(r[3][9], 1.0 / nt1000, 0.0006);

  escribe_modelos_wm_c_dif(e_, n, false);
  const auto d = filas("ModelosWm_c_Dif.DB", "...");
  ASSERT_EQ(d.size(), r.size());
  // The sign here is model minus measurement, the opposite of the error that the ModelosWm.DB
  // summary averages.
  EXPECT_NEAR(d[0][2], AberturaFisura(t1, "EN1992", 250, 80, 250) - 0.10, 0.006);
}

TEST_F(PruebaTablasCrack, TheStressWindowDecidesWhichStepsEnterEveryTable) {
  struct Caso {
    std::string minimo, maximo;
    double sigma;
    bool dentro;
  };
  // Both limits belong to the window: 100 and 500 enter, 500.5 does not. The limits are text as
  // typed; blanks around a number are accepted, but a limit that is empty or not a number shuts
  // out every stress instead of leaving that side open.
  const Caso casos[] = {{"100", "500", 90, false},  {"100", "500", 100, true},
                        {"100", "500", 500, true},  {"100", "500", 500.5, false},
                        {"x", "500", 200, false},   {"100", "", 200, false},
                        {" 100 ", "500", 200, true}};
  for (const Caso& c : casos) {
    EntradasTablas e;
    e.tension_minima = c.minimo;
    e.tension_maxima = c.maximo;
    EXPECT_EQ(tension_en_rango(e, c.sigma), c.dentro) << c.minimo << " " << c.sigma;
  }

  int n = 0;
  ErroresModelos em{}, emc{};
  escribe_modelos_wm(e_, n, em, emc, false);
  escribe_tabla_analisis2(e_);
  for (const Fila& f : filas("ModelosWm.DB", "...")) {
    EXPECT_EQ(f.size(), 13u);
    // ModelosWm.DB has no stress column, so the window is checked through field 6: 100 to 500 MPa
    // becomes 0.0996 to 0.498, widened by the 0.005 of rounding. e_ still has its default limits
    // at this point.
    EXPECT_GE(f[5], 100 / 200000.0 * 199.27 - 0.005);
    EXPECT_LE(f[5], 500 / 200000.0 * 199.27 + 0.005);
  }
  const auto a2 = filas("Analisis2.DB", "..");
  Fila sigmas1;
  for (const Fila& f : a2) {
    EXPECT_EQ(f.size(), 6u);
    // In this table the third field, f[2], holds the stress.
    if (f[0] == 1) sigmas1.push_back(f[2]);
  }
  EXPECT_EQ(sigmas1, (Fila{250, 350, 450}));  // wm > 0.04 drops 150

  // An unreadable maximum empties the table, and n must come back as 0 rather than keep the count
  // of the previous call.
  e_.tension_maxima = "no";
  escribe_modelos_wm(e_, n, em, emc, false);
  EXPECT_EQ(n, 0);
}

TEST_F(PruebaTablasCrack, WidthSummaryMatchesALineAndErrorsComputedFromTheRows) {
  int n = 0;
  ErroresModelos em{}, emc{};
  escribe_modelos_wm(e_, n, em, emc, false);
  const auto r = filas("ModelosWm.DB", "...");
  ASSERT_EQ(static_cast<int>(r.size()), n);
  ASSERT_GE(n, 5);  // test 1 at 150..450 and test 1000

  // Error of EN1992 (field 3): per test mean and mean square of wm - w, then over the 3 tests.
  std::map<int, std::pair<double, double>> suma;
  std::map<int, int> cuenta;
  for (const Fila& f : r) {
    const double err = f[1] - f[2];
    // The error is measured width minus model width. Sums are kept per test because each test is
    // averaged over its own steps first; otherwise a test with many steps would outweigh the rest.
    suma[int(f[0])].first += err, suma[int(f[0])].second += err * err, ++cuenta[int(f[0])];
  }
  double medio = 0, cuadrado = 0;
  for (auto& [t, s] : suma) medio += s.first / cuenta[t], cuadrado += s.second / cuenta[t];
  // The divisor is the number of selected tests, 3, although test 2 has no rows: it adds zero to
  // the sums but still lowers the mean. The second figure is the root of the averaged mean
  // squares, not a deviation about the mean error.
  EXPECT_NEAR(em[0], medio / 3, 0.006);
  EXPECT_NEAR(emc[0], std::sqrt(cuadrado / 3), 0.006);

  struct Caso {
    std::string etiqueta;
    // `campo` counts from 1 like the ruler, hence the campo - 1 below; `modelo` counts from 0 and
    // is the position of the model in em and emc.
    int campo, modelo;
  };
  const Caso casos[] = {
      {"EN1992 ", 3, 0}, {"Windisch 09.2008", 12, 7}, {"Windisch Adjust.", 13, 8}};
  for (const Caso& c : casos) {
    Fila x, y, w;
    // The measured width is on the x axis and the model on the y axis, weighted with field 10, so
    // a model that matched the measurements would give slope 1 and intercept 0. Exchanging the
    // axes would change both m and y0.
    for (const Fila& f : r) x.push_back(f[1]), y.push_back(f[c.campo - 1]), w.push_back(f[9]);
    const Recta esperada = minimos_cuadrados(x, y, w);
    const Fila s = resumen("ModelosWm.DB", c.etiqueta);
    // The five numbers follow the summary heading: mean error, root mean square error, R squared,
    // slope and intercept.
    ASSERT_EQ(s.size(), 5u) << c.etiqueta;
    EXPECT_NEAR(s[0], em[c.modelo], 0.006);
    EXPECT_NEAR(s[1], emc[c.modelo], 0.006);
    EXPECT_NEAR(s[2], esperada.r2, 0.006) << c.etiqueta;
    EXPECT_NEAR(s[3], esperada.m, 0.006) << c.etiqueta;
    EXPECT_NEAR(s[4], esperada.y0, 0.006) << c.etiqueta;
  }

  // ModelosWm_c.DB: the ratios against c (field 13), weights field 10.
  escribe_modelos_wm_c(e_, n, false);
  const auto rc = filas("ModelosWm_c.DB", "...");
  Fila x, y, w;
  // Only two values of c occur, 32 in test 1 and 40 in test 1000, so the fitted line passes
  // through the weighted mean ratio of each test.
  for (const Fila& f : rc) x.push_back(f[12]), y.push_back(f[2]), w.push_back(f[9]);
  const Recta esperada = minimos_cuadrados(x, y, w);
  const Fila s = resumen("ModelosWm_c.DB", "EN1992 ");
  // This summary has no error columns, so R squared is the first number here and not the third.
  ASSERT_EQ(s.size(), 3u);
  EXPECT_NEAR(s[0], esperada.r2, 0.006);
  EXPECT_NEAR(s[1], esperada.m, 0.006);
  EXPECT_NEAR(s[2], esperada.y0, 0.006);
}

TEST_F(PruebaTablasCrack, SpacingTableTakesTheExperimentalSpacingOfTheHighestStress) {
  int n = 0;
  ErroresModelos em{}, emc{};
  e_.separacion_medida = true;
  escribe_modelos_sm(e_, n, em, emc, false, false);
  // The column number counts from 1 and is state outside e_, changed as the entries are taken in.
  // 12 selects the measured spacing, f[11] below; with separacion_medida off it is 4, the spacing
  // derived from the width, f[3].
  EXPECT_EQ(ColumnaSeparacionEnsayo, 12);
  const auto r = filas("ModelosSm.DB", "...");
  ASSERT_EQ(static_cast<int>(r.size()), n);
  const TEnsayoCrack t1 = lee(1);
  int filas1 = 0;
  for (const Fila& f : r) {
    ASSERT_EQ(f.size(), 14u);
    if (f[0] != 1) continue;
    // Worked out: 200000 x 0.22 / 450 = 97.78, divided by zeta 0.8933 gives 109.45. Each row of
    // test 1 repeats it, whatever the stress of that row.
    ++filas1;
    // Highest stress in the window: 450 MPa, zeta = 1 - 0.6 * 80 / 450.
    EXPECT_NEAR(f[3], 200000 * 0.22 / 450 / (1 - 0.6 * 80 / 450), 0.006);
    EXPECT_DOUBLE_EQ(f[11], 140);
    EXPECT_NEAR(f[4], SeparacionFisuras(t1, "EN1992"), 0.006);
    EXPECT_NEAR(f[9], 110.4, 0.006);
  }
  // The steps at 150, 250, 350 and 450 MPa: the 0.03 mm width at 150 does not exclude a row from
  // this table.
  EXPECT_EQ(filas1, 4);
  // Error of EN1992 with the measured spacing: the same for every row of test 1.
  const auto sep = lineas("SeparacionMedida.DB");
  // Two header lines and one line for each selected test, in selection order. The 140 mm of test 1
  // is its smallest spacing inside the window; the 130 mm at 550 MPa lies outside.
  ASSERT_EQ(sep.size(), 5u);
  EXPECT_EQ(sep[2], "    1   140.00");
  // The starting value of the search for a minimum, 1e20, is written unchanged and runs past its
  // column.
  EXPECT_EQ(sep[4], "    2 100000000000000000000.00");  // no step qualifies

  // Regression of the spacing summary: unweighted, against field 12.
  Fila x, y, w;
  for (const Fila& f : r) x.push_back(f[11]), y.push_back(f[4]), w.push_back(1.0);
  const Recta esperada = minimos_cuadrados(x, y, w);
  const Fila s = resumen("ModelosSm.DB", "EN1992 ");
  ASSERT_EQ(s.size(), 5u);
  EXPECT_NEAR(s[2], esperada.r2, 0.006);
  EXPECT_NEAR(s[4], esperada.y0, 0.006);

  // Reference step only: one row per test, at its last step with stress and width (550 MPa
  // for test 1, outside the window: no row; 360 for test 1000).
  escribe_modelos_sm(e_, n, em, emc, false, true);
  // Test 2 gives no row either: its last step, 80 MPa, is below the window. The single row shows
  // 200000 x 0.20 / 360 = 111.11, without the stiffening factor.
  const auto ref = filas("ModelosSm.DB", "...");
  ASSERT_EQ(ref.size(), 1u);
  EXPECT_EQ(ref[0][0], 1000);
  EXPECT_NEAR(ref[0][1], 200000 * 0.20 / 360, 0.006);
}

TEST_F(PruebaTablasCrack, AnalysisTableRowsAndSampleStatistics) {
  int n = 0;
  escribe_tabla_analisis_fisuras(e_, n);
  const auto r = filas("Analisis1.DB", "..");
  ASSERT_EQ(static_cast<int>(r.size()), n);
  const TEnsayoCrack t1 = lee(1);
  const double rho = CuantiaEficazEC2(t1).cuantia;
  for (const Fila& f : r) ASSERT_EQ(f.size(), 41u);
  ASSERT_GE(n, 3);
  // The row at 250 MPa comes first because the step at 150, with its width of 0.03, does not enter
  // this table.
  const Fila& f = r[0];  // test 1 at 250 MPa
  EXPECT_EQ(f[0], 1);
  EXPECT_NEAR(f[1], 200000 * 0.22 / 450 / (1 - 0.6 * 80 / 450), 0.006);
  EXPECT_DOUBLE_EQ(f[2], 32);
  EXPECT_NEAR(f[4], 16 / rho, 0.006);
  EXPECT_DOUBLE_EQ(f[10], 130);  // spacing of the last step, whatever its stress
  EXPECT_DOUBLE_EQ(f[28], 250);
  // The weight is 1/6 here and 1/4 in ModelosWm_c.DB for the same test: this table also counts the
  // steps at 90 and 550 MPa, outside the window.
  EXPECT_NEAR(f[33], 1.0 / 6, 0.0006);  // every step of the test
  EXPECT_DOUBLE_EQ(f[40], 250);

  const auto l = lineas("Analisis1.DB");
  // Returns the rest of the first line that starts with the label. A missing line gives "?", which
  // matches neither of the expectations below, so it shows up as a failure.
  auto valor = [&](const std::string& etiqueta) {
    for (const auto& x : l)
      if (x.rfind(etiqueta, 0) == 0) return x.substr(etiqueta.size());
    return std::string("?");
  };
  const auto sep = lineas("Sep-c-fi_rhoeff.DB");
  EXPECT_NE(sep.back().find("100000000000000000000.00"), std::string::npos);
  EXPECT_EQ(valor("TS medio = ").size(), 4u);  // two decimals
  // The highest stress that entered the table, written without decimals; the 550 MPa step is
  // outside the window and does not count.
  EXPECT_EQ(valor("SigmaMax [MPa] = "), "450");
}

TEST_F(PruebaTablasCrack, EmptySelectionAndSingleRowWriteZerosNeverNaN) {
  e_.ensayos.clear();
  int n = -1;
  ErroresModelos em, emc;
  // The count and both arrays start with values that cannot be results, so the zeros checked below
  // must have been written by the call.
  em.fill(7), emc.fill(7);
  escribe_modelos_wm(e_, n, em, emc, false);
  EXPECT_EQ(n, 0);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(em[i], 0);
    EXPECT_EQ(emc[i], 0);
  }
  // The summary lines are written even without rows, with zeros where the means and the line would
  // divide by zero.
  EXPECT_EQ(resumen("ModelosWm.DB", "Frosch "), (Fila{0, 0, 0, 0, 0}));
  escribe_modelos_sm(e_, n, em, emc, false, false);
  escribe_tabla_analisis_fisuras(e_, n);
  const std::string a1 = bytes("Analisis1.DB");
  // 9999 and -9999 are the starting values of the search for the extremes, left as they are when
  // no test is read; their difference is nevertheless written as 0, not -19998.
  EXPECT_NE(a1.find("N\xBA de Ensayos = 0\r\nN\xBA de datos = 0\r\n"
                    "N\xBA de Datos por Ensayo = 0.00\r\ncmin [mm] = 9999\r\n"
                    "cmax [mm] = -9999\r\ncmax-cmin [mm] = 0\r\ncMedia [mm] = 0\r\n"),
            std::string::npos);

  // One row: test 1 with the window 440..460 leaves the 450 MPa step only.
  e_.ensayos = {"0001 - Autor X"};
  e_.tension_minima = "440";
  e_.tension_maxima = "460";
  escribe_modelos_wm_c(e_, n, false);
  EXPECT_EQ(n, 1);
  // A single point has no spread in x, so no slope can be computed, and the three figures are
  // written as zero.
  EXPECT_EQ(resumen("ModelosWm_c.DB", "MC90 "), (Fila{0, 0, 0}));
  escribe_modelos_wm(e_, n, em, emc, false);
  EXPECT_EQ(resumen("ModelosWm.DB", "MC90 ").size(), 5u);
  // std::stod accepts "nan" and "inf", so counting fields would not reveal them; hence the search
  // in the raw text. ModelosSm.DB and Analisis1.DB still come from the empty selection above, the
  // other two from the single row.
  for (const char* t : {"ModelosWm.DB", "ModelosWm_c.DB", "ModelosSm.DB", "Analisis1.DB"}) {
    const std::string b = bytes(t);
    EXPECT_EQ(b.find("nan"), std::string::npos) << t;
    EXPECT_EQ(b.find("NAN"), std::string::npos) << t;
    EXPECT_EQ(b.find("inf"), std::string::npos) << t;
  }
}

TEST_F(PruebaTablasCrack, ProposalCoefficientsFallBackToTheirDefaults) {
  EntradasTablas e;
  // The texts are in the order kc, ks, krho, k0, kfi. Each is judged separately: the first three
  // are not numbers and give 2.0, 0.0 and 0.1, while "1.5" and " 0.25 " are taken, blanks
  // included.
  e.ajuste_propuesto = {"x", "", "abc", "1.5", " 0.25 "};
  e.gradiente = true;
  const CoeficientesAjuste k = lee_coeficientes_ajuste(e);
  EXPECT_EQ(k.modelo.kc, 2.0);
  EXPECT_EQ(k.modelo.ks, 0.0);
  EXPECT_EQ(k.modelo.krho, 0.1);
  EXPECT_EQ(k.modelo.k0, 1.5);
  EXPECT_EQ(k.modelo.kfi, 0.25);
  EXPECT_TRUE(k.modelo.Gradiente);
  // Not set in this case, so this checks the default of the entries.
  EXPECT_TRUE(k.modelo.DiferenteFT);
  EXPECT_FALSE(k.SeparacionMedida);
  EXPECT_EQ(ColumnaSeparacionEnsayo, 4);
}

TEST_F(PruebaTablasCrack, MinimumReinforcementLinesMarkTestsBelowTheMinimum) {
  TArchivoTexto f;
  crea_tabla_armadura_minima(f);
  TEnsayoCrack t = lee(1);
  const bool suficiente = escribe_armadura_minima(f, t);
  // The record is changed in memory only and no file exists for test 7: the line is worked out
  // from the record that is passed in.
  t.NumeroEnsayo = 7;
  t.nBarras = 1;
  t.fi = 6;
  const bool escasa = escribe_armadura_minima(f, t);
  // The table is closed before it is read back, so that both lines are in the file.
  f.cierra();
  EXPECT_TRUE(suficiente);
  EXPECT_FALSE(escasa);
  const auto l = lineas("ArmaduraMin.EHE");
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0], "No. Ensayo|Ah[cm2]|ycdg[cm]|Ih[cm4]*1e8|Amin[cm2]|Adisp[cm2]|ok|Autor");
  EXPECT_EQ(l[1], "..");
  // Splitting at blanks cuts "Autor X" in two, so piece 7 holds only its first word. Areas are in
  // cm2: 3 x 201.06 mm2 gives 6.03, and one bar of 6 mm, 28.27 mm2, gives 0.28.
  const auto a = trozos(l[2]), b = trozos(l[3]);
  ASSERT_GE(a.size(), 8u);
  EXPECT_EQ(a[0], "1");
  EXPECT_EQ(a[5], "6.03");  // 3 bars of 16 mm
  EXPECT_EQ(a[6], "ok");
  EXPECT_EQ(a[7], "Autor");
  EXPECT_EQ(b[5], "0.28");
  EXPECT_EQ(b[6], "!");
}

}  // namespace
}  // namespace cracks
