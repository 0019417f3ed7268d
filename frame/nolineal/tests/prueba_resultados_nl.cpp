// Result files of the non-linear analysis: heads, rows and widths, the phase
// readers and sums.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "frame/nolineal/lectura_xmat.hpp"
#include "frame/nolineal/resultados_nl.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

using Lineas = std::vector<std::string>;

// Fixture for tests that write result files into a temporary folder and compare them line by line
// with literal text. The writers and readers work partly on global model tables such as NumBarras,
// CargasBarra and TituloObra, so the model is reset both before and after a test. A test fills the
// globals it needs, calls the writers with base_, then reads the files back through lineas().
class PruebaResultadosNL : public PruebaConCarpeta {
 protected:
  // The base class goes first because sistema() is called here to build base_. The title is set
  // after the reset and must come out in the head of the result files as "Obra: Portico de
  // prueba".
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    TituloTrabajo = "Portico de prueba";
    base_ = sistema("Obra");
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }
  // Lines of a file of the temporary folder from line `desde` (0-based) on.
  Lineas lineas(const std::string& nombre, size_t desde = 0) const {
    // A start beyond the last line gives an empty list instead of an iterator past the end, so a
    // file that came out too short fails the comparison rather than causing undefined behaviour.
    Lineas l = lineas_host(host(nombre));
    return desde < l.size() ? Lineas(l.begin() + static_cast<long>(desde), l.end()) : Lineas{};
  }
  // Path stem without extension; the writers append their own endings, such as ".PlDef" or
  // ".Fase1.PlDef", and the head names it with ".VMR".
  std::string base_;
};

// The banner of the time-dependent program takes 7 lines; the file line comes
// next.
constexpr size_t kLineaArchivo = 7;

// Values carry more decimals than the table prints, so the row shows both scaling and rounding:
// eps_nl -0.00012345 is printed x1000 as -0.123 and curv_nl 0.0021234567 as 2.12346. The x of
// 0.3125 is an exact tie and must give 0.313, so ties do not go to the even digit. The field
// resuelta is left at its default, which has to count as solved.
fila_plano_nl fila_ejemplo() {
  fila_plano_nl f;
  f.iteracion = 2;
  f.barra = 1;
  f.seccion = 3;
  f.N = -123.456;
  f.M = 45.6789;
  f.eps_nl = -0.00012345;
  f.curv_nl = 0.0021234567;
  f.eps_l = -0.0001;
  f.curv_l = 0.002;
  f.inc_eps = -0.00002345;
  f.inc_curv = 0.00012346;
  f.ycdg = 0.25;
  f.x = 0.3125;
  f.ymin = -0.1;
  f.ymax = 0.6;
  return f;
}

// Printed form of fila_ejemplo() without its tail, which depends on the row: blanks when it is
// solved, "NC" when resuelta is false.
const std::string kFilaEjemplo =
    "  2    1   3 -123.456   45.679   -0.123  2.12346   -0.100  2.00000   "
    "-0.023  0.12346    "
    "0.250    0.313   -0.100    0.600 ";

TEST_F(PruebaResultadosNL, PlanosDeTodasLasIteracionesConSusDosCabecerasYFilas) {
  inicia_archivo_pldef(base_);
  inicia_pldef_fase(base_, 1, false);
  fila_plano_nl resuelta = fila_ejemplo();
  // One call puts the row in two places, the file of all iterations and the phase file; both are
  // compared below.
  escribe_fila_pldef(base_, 1, false, resuelta);
  // This second heading goes only to the file of all iterations. The phase file stays free of
  // headings, and its column titles differ in spacing from those written by inicia_archivo_pldef.
  escribe_encabezado_pldef(base_);
  fila_plano_nl no_resuelta = fila_ejemplo();
  no_resuelta.resuelta = false;
  escribe_fila_pldef(base_, 1, false, no_resuelta);
  // The three factors are rounded to three decimals, 1.23456 to 1.235. The last argument adds the
  // line announcing convergence and a closing blank; with false, as further down, the block ends
  // after the factors and one blank.
  escribe_convergencia_pldef(base_, 1, false, 1.23456, 1.0, 2.5, true);

  const std::string guiones(105, '-');
  // Accented letters are given as single-byte escapes because the files are not UTF-8. The literal
  // "\xA1" is cut before "CONVERGENCIA" since a hex escape takes in every hex digit that follows,
  // and C is one.
  const Lineas esperadas = {
      "Archivo: " + ruta_pantalla(base_ + ".VMR"),
      "",
      "ESFUERZOS Y PLANOS DE DEFORMACI\xD3N",
      "",
      guiones,
      "ite Barra Sec     N       M      eps,cdg  curv     eps,cdg    curv    "
      "inc_eps   curvNL/   "
      "ycdg      x ",
      "                                   NL     NL          L         L       "
      "        curvL     "
      "          ",
      "                 [kN]   [kNm]    [x1000] [km-1]    [x1000]   [km-1]    "
      "[X1000]             "
      "[m]     [m]  ",
      guiones,
      kFilaEjemplo + "           ",
      guiones,
      "ite Barra Sec      N        M       eps,cdg   curv    eps,cdg   curv   "
      "inc_eps   curvNL/   "
      "ycdg      x ",
      "                                       NL      NL        L        L     "
      "          curvL   "
      "              ",
      "                  [kN]     [kNm]    [x1000]  [km-1]   [x1000]  [km-1]   "
      "[X1000]             "
      "[m]     [m]  ",
      guiones,
      kFilaEjemplo + " NC        ",
      "",
      "FASE: - 1 - ",
      "Factor de Convergencia Curvaturas= 1.235",
      "Factor de Convergencia Deformaci\xF3n Axil = 1.000",
      "Factor de Convergencia en Desplazamientos = 2.500",
      "",
      "\xA1"
      "CONVERGENCIA ALCANZADA!",
      "",
  };
  // The comparison runs to the end of the file, so extra trailing lines would fail as well.
  EXPECT_EQ(lineas("Obra.PlDef", kLineaArchivo), esperadas);
  EXPECT_EQ(lineas("Obra.PlDef")[5], "Obra: Portico de prueba");
  // The phase file holds "." and the same rows; split at blanks a row has 15
  // fields (+ "NC").
  EXPECT_EQ(lineas("Obra.Fase1.PlDef"),
            (Lineas{".", kFilaEjemplo + "           ", kFilaEjemplo + " NC        "}));
  // The split lines carry no line ending, so the raw bytes are searched to pin CR LF.
  EXPECT_NE(lee_bytes("Obra.PlDef").find(kFilaEjemplo + "           \r\n"), std::string::npos);

  // A later iteration recreates the phase file; EsfTot names it and marks the
  // factors "HipNL".
  inicia_pldef_fase(base_, 1, false);
  // Restarting the phase file drops its rows and leaves the "." line, while the file of all
  // iterations keeps growing; the next check therefore starts just after the lines already
  // compared.
  EXPECT_EQ(lineas("Obra.Fase1.PlDef"), Lineas{"."});
  escribe_convergencia_pldef(base_, 4, true, 1, 1, 1, false);
  const Lineas fin = lineas("Obra.PlDef", kLineaArchivo + esperadas.size());
  EXPECT_EQ(fin, (Lineas{"", "HipNL: - 4 - ", "Factor de Convergencia Curvaturas= 1.000",
                         "Factor de Convergencia Deformaci\xF3n Axil = 1.000",
                         "Factor de Convergencia en Desplazamientos = 1.000", ""}));
}

TEST_F(PruebaResultadosNL, NombresConFaseOHipotesisNoLineal) {
  struct Caso {
    int fase;
    bool esf_tot;
    std::string pldef, convergencia, sufijo;
  };
  // The folder is passed with its closing backslash, as the name is joined on without adding one.
  // Phase 12 shows that the number is written unpadded.
  const std::vector<Caso> casos = {
      {1, false, "B.Fase1.PlDef", "C\\Convergencia.Fase1.DAT", ".Fase1"},
      {12, true, "B.HipNL12.PlDef", "C\\Convergencia.HipNL12.DAT", ".HipNL12"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(nombre_pldef_fase("B", c.fase, c.esf_tot), c.pldef);
    EXPECT_EQ(nombre_convergencia_fase("C\\", c.fase, c.esf_tot), c.convergencia);
    EXPECT_EQ(sufijo_fase_nl(c.fase, c.esf_tot), c.sufijo);
  }
  EXPECT_EQ(texto_fase_nl(false), "Fase");
  EXPECT_EQ(texto_fase_nl(true), "HipNL");
}

// Rows are written for two iterations of phase 2, then read back one by one and summed up as
// extremes over the sections.
TEST_F(PruebaResultadosNL, DeformacionesMaximasYMinimasDeLaIteracionConvergida) {
  NumBarras = 1;
  inicia_pldef_fase(base_, 2, false);
  // Strain at ordinate y is eps + curv * (y - ycdg). With eps 0.0001, curv 0.001 and ycdg 0.5,
  // ymax = 1 gives 0.0006 and ymin = 0 gives -0.0004, listed x1000 as 0.600 and -0.400. The row of
  // iteration 1, with eps 0.005, would win the maximum at 5.000 if iterations were not filtered.
  auto fila = [](int k, int s, double eps, double curv) {
    fila_plano_nl f;
    f.iteracion = k;
    f.barra = 1;
    f.seccion = s;
    f.eps_nl = eps;
    f.curv_nl = curv;
    f.ycdg = 0.5;
    f.ymin = 0;
    f.ymax = 1;
    return f;
  };
  // An earlier iteration's row of section 1 is not the converged one.
  escribe_fila_pldef(base_, 2, false, fila(1, 1, 0.005, 0));
  escribe_fila_pldef(base_, 2, false, fila(2, 1, 0.0001, 0.001));
  // Section 2 repeats section 1's extremes: an equal later value does not
  // replace the first.
  escribe_fila_pldef(base_, 2, false, fila(2, 2, 0.0001, 0.001));
  escribe_fila_pldef(base_, 2, false, fila(2, 3, 0, 0));

  TPlanoDef plano;
  double N = 1, M = 1;
  bool encontrado = false;
  // The keys are iteration, bar and section, in that order. The file holds the curvature in 1/km,
  // so the reader must divide by 1000 to give back 0.001.
  lee_plano_deformacion(sistema("Obra.Fase2.PlDef"), 2, 1, 1, plano, N, M, encontrado);
  ASSERT_TRUE(encontrado);
  EXPECT_DOUBLE_EQ(plano.curvatura, 0.001);
  EXPECT_DOUBLE_EQ(deformacion_en_fibra(plano, 1.0), 0.0006);

  escribe_deformaciones_max_min(base_, 2, false, 2);
  const Lineas resumen = {"",
                          "DEFORMACI\xD3N M\xC1XIMA: ",
                          "Barra:          1",
                          "Seccion:        1",
                          "DefMax:     0.600 [/1000]",
                          "",
                          "DEFORMACI\xD3N M\xCDNIMA: ",
                          "Barra:          1",
                          "Seccion:        1",
                          "DefMin:    -0.400 [/1000]"};
  // The column DefInf takes the strain at ymax and DefSup the one at ymin, as the signs of
  // sections 1 and 2 show.
  Lineas esperadas = {"DEFORMACIONES M\xC1XIMAS Y M\xCDNIMAS DE LAS SECCIONES",
                      "Iteraci\xF3n: 2",
                      "[Barra|Seccion|DefInfx1000|DefSupx1000]",
                      ".",
                      "       1       1     0.600    -0.400",
                      "       1       2     0.600    -0.400",
                      "       1       3     0.000     0.000"};
  esperadas.insert(esperadas.end(), resumen.begin(), resumen.end());
  EXPECT_EQ(lineas("Obra.Fase2.DefMaxMin"), esperadas);
  // The same summary is appended to the phase file; the offset of 5 skips its "." line and the
  // four rows written above.
  EXPECT_EQ(lineas("Obra.Fase2.PlDef", 5), resumen);
}

// A bad number must not stop the reading of its row: the moment is reported, and the strain after
// it is still read and scaled, 0.100 to 0.0001.
TEST_F(PruebaResultadosNL, LecturaDelPlanoConValorMalFormado) {
  escribe_bytes("F.PlDef", ".\r\n  1    2   1    1.000    x.000    0.100  0.50000\r\n");
  TPlanoDef plano;
  double N = 0, M = 0;
  bool encontrado = false;
  // Section 2 is absent, which is told through encontrado alone; the messages counted at the end
  // all belong to the second call.
  lee_plano_deformacion(sistema("F.PlDef"), 1, 2, 2, plano, N, M, encontrado);
  EXPECT_FALSE(encontrado);
  lee_plano_deformacion(sistema("F.PlDef"), 1, 2, 1, plano, N, M, encontrado);
  EXPECT_TRUE(encontrado);
  EXPECT_EQ(avisos().textos().front(),
            "Error leyendo el momento. Linea:   1    2   1    1.000    "
            "x.000    0.100  0.50000");
  EXPECT_DOUBLE_EQ(N, 1.0);
  EXPECT_DOUBLE_EQ(plano.deformacion_cdg, 0.0001);
  // The row ends before the centroid and the ordinates: each reported, each
  // taken as 0.
  EXPECT_EQ(avisos().textos().size(), 4u);
}

// Forces, strains and curvatures are added over phases 1 and 2, and x is worked out from the sums
// as ycdg - eps / curv: section 1 gives 0.350 - 0.150 / 0.750 = 0.150, section 3 gives 0.400 -
// 0.200 / 0.300 = -0.267. Section 2 has no curvature and prints "inf".
TEST_F(PruebaResultadosNL, PlanoTotalSumaLasFasesConCurvaturaNulaComoInf) {
  NumBarras = 1;
  copia_fixture("resultados/Obra.Fase1.PlDef");
  copia_fixture("resultados/Obra.Fase2.PlDef");
  // The 3 is the total number of phases and shows up in the title, "2 DE 3"; no file of phase 3 is
  // needed.
  escribe_plano_total_fase(base_, 2, 3, false);
  const std::string guiones(80, '-');
  EXPECT_EQ(lineas("Obra.Fase2.PlDefTot", kLineaArchivo),
            (Lineas{
                "Archivo: " + ruta_pantalla(base_ + ".VMR"),
                "",
                "ESFUERZOS Y PLANO DE DEFORMACI\xD3N TOTAL TRAS FASE DE CARGA 2 DE 3",
                "",
                guiones,
                "Barra   Sec      N       M       eps,cdg    curv    ycdg    x     "
                "ymin    ymax",
                "                                    NL       NL   ",
                "                [kN]    [kNm]    [x1000]   [km-1]   [m]   [m]     "
                "[m]      [m] ",
                guiones,
                "    1    1      15.00       1.00      0.150   0.750000      0.350   "
                "   0.150   "
                "-0.250    0.750",
                "    1    2       3.00       4.00      0.300   0.000000      0.350   "
                "     inf   "
                "-0.250    0.750",
                "    1    3       5.00       1.00      0.200   0.300000      0.400   "
                "  -0.267    "
                "0.000    0.000",
            }));
  // Phase 1's malformed moment and phase 2's short row count as 0 after their
  // messages.
  const auto textos = avisos().textos();
  // Both ordinates of section 3 are printed as 0, yet just the lower one is reported, unlike
  // lee_plano_deformacion, which reports each missing value.
  ASSERT_EQ(textos.size(), 2u);
  // rfind with position 0 tests for a prefix, so the rest of the quoted line is left unchecked.
  EXPECT_EQ(textos[0].rfind("Error Leyendo el Momento en Linea:   1    1   3    4.000      abc", 0),
            0u);
  EXPECT_EQ(textos[1], "No se encuentra la ordenada mínima");
}

TEST_F(PruebaResultadosNL, TablasDeConvergenciaYPredeformaciones) {
  inicia_convergencia(sistema() + "\\");
  inicia_convergencia_fase(sistema() + "\\", 3, true);
  // The row goes to the phase table only, with four decimals; Convergencia.DAT keeps its heading
  // and ".".
  anade_convergencia_fase(sistema() + "\\", 3, true, 12, 1.23456, 1.0, 10.5);
  const std::string cabecera =
      "[Conv. Curvaturas|Conv. Def Axil|Conv. Geometr\xED"
      "a]";
  EXPECT_EQ(lineas("Convergencia.DAT"), (Lineas{cabecera, "."}));
  EXPECT_EQ(lineas("Convergencia.HipNL3.DAT"),
            (Lineas{cabecera, ".", "      12   1.2346   1.0000  10.5000"}));

  inicia_pldef_previo(base_);
  // The curvature is listed in 1/km, 0.0031 as 3.100, whereas x stays in metres, 0.1234 as 0.123.
  anade_pldef_previo(base_, 7, 2, -1.5, 2.25, 0.0031, 0.1234);
  EXPECT_EQ(lineas("Obra.PlDefPrevio"),
            (Lineas{"Predeformaciones existente ants de la Fase 1",
                    "[Barra|Seccion|N [kN]|M [kN]|1/r [km-1]|x [m]]", ".",
                    "    7  2    -1.500     2.250     3.100     0.123"}));

  escribe_tiempo_convergencia(sistema() + "\\", 7);
  EXPECT_EQ(lineas("TiempoConv.AUX"), Lineas{"7.00"});
}

TEST_F(PruebaResultadosNL, ResultadosLinealesConCabecerasYCopiasDeFase) {
  for (int i = 9; i <= 11; ++i) SalidaResultados[i] = true;
  // A title unlike base_ shows two things: the heads name the file from the argument, and the
  // global still has its old value after the call.
  TituloObra = "otro";
  inicia_resultados_lineales_nl(base_);
  EXPECT_EQ(TituloObra, "otro");
  const std::string guiones(80, '-');
  EXPECT_EQ(lineas("Obra.REA", kLineaArchivo),
            (Lineas{"Archivo: " + ruta_pantalla(base_ + ".VMR"), "", "REACCIONES", "", guiones,
                    "nudo             N               V                M",
                    "                [Mp]            [Mp]            [Mpm] ", guiones}));
  EXPECT_EQ(lineas("Obra.DESPARC").size(), lineas("Obra.DES").size());
  // The suffix goes between the stem and the extension, so Obra.REA is copied byte for byte to
  // Obra.HipNL2.REA.
  copia_resultados_nl(base_, sufijo_fase_nl(2, true));
  for (const char* ext : {".DES", ".REA", ".ESF"})
    EXPECT_EQ(lee_bytes(std::string("Obra.HipNL2") + ext), lee_bytes(std::string("Obra") + ext));
  inicia_acumulados_nl(base_);
  EXPECT_EQ(lineas("ObraAcum.DES"), Lineas{"[Nudo|u [m]|v[m]|Giro[rad]]"});
}

// Covers the listing's scaling, order and omissions. For type 1 the first three values are
// multiplied by 1e6, 0.0002 to 200.000, but the fourth stays 0.500; type 2 turns 0.001 into
// 1000.000, and type 5 is listed as stored.
TEST_F(PruebaResultadosNL, CargasDeLaFaseEnElListado) {
  NumNudos = 3;
  NumBarras = 2;
  NumCargasTipo = 3;
  CargasTipo[1].tipo = 1;  // imposed strain: listed in millionths
  CargasTipo[1].valores[1] = 0.0002;
  CargasTipo[1].valores[2] = 0.0002;
  CargasTipo[1].valores[3] = 0.0001;
  CargasTipo[1].valores[4] = 0.5;
  CargasTipo[2].tipo = 5;
  CargasTipo[2].valores[1] = -10;
  CargasTipo[3].tipo = 2;
  CargasTipo[3].valores[1] = 0.001;
  // Bar 2's entry comes first in the table; the listing goes by bar.
  NumBarrasCargadas = 2;
  // The numbers in cargas are positions in CargasTipo, while the listing prints the tipo found
  // there: bar 2 refers to entry 3 and is shown with type 2.
  CargasBarra[1].barra = 2;
  CargasBarra[1].num_cargas = 1;
  CargasBarra[1].cargas[1] = 3;
  CargasBarra[2].barra = 1;
  CargasBarra[2].num_cargas = 2;
  CargasBarra[2].cargas[1] = 1;
  CargasBarra[2].cargas[2] = 2;
  NumCargasNudo = 2;
  CargasNudo[1] = carga_nudo{2, 0, 0, 1e-7, 0};  // negligible: not listed
  CargasNudo[2] = carga_nudo{3, 1.5, -2, 0, 0};
  HayDesplazamientosImpuestos = true;
  // Of the three nodes only this one has a displacement, and only it is listed.
  DesplazamientoImpuestoY[2] = -0.01;

  TArchivoTexto f;
  f.asigna(sistema("Obra.XDAT"));
  ASSERT_TRUE(f.crea());
  escribe_cargas_xdat(f, 2, true);
  // Closed before lineas() opens the same file to read it back.
  f.cierra();
  const std::string regla(79, '-');
  EXPECT_EQ(lineas("Obra.XDAT"),
            (Lineas{"",
                    "CARGAS - HipNL: 2",
                    "",
                    "CARGAS EN BARRAS",
                    regla,
                    "Barra      Tipo de carga      amplitud     \xE1ngulo    inicio     "
                    "fin",
                    regla,
                    "    1         1        200.000        200.000        100.000        "
                    "  0.500",
                    "    1         5        -10.000          0.000          0.000        "
                    "  0.000",
                    "    2         2       1000.000          0.000          0.000        "
                    "  0.000",
                    "",
                    "CARGAS EN NUDOS",
                    regla,
                    "Nudo             H              V              M                   ",
                    regla,
                    "    3          1.500         -2.000          0.000",
                    "",
                    "DESPLAZAMIENTOS IMPUESTOS",
                    regla,
                    "Nudo             DX             DY           DTheta                "
                    " ",
                    regla,
                    "    2          0.000         -0.010          0.000"}));
  // Cleared by hand so that these two globals do not carry over into later tests, whatever the
  // model reset covers.
  HayDesplazamientosImpuestos = false;
  DesplazamientoImpuestoY[2] = 0;
}

}  // namespace

namespace {

// The trace file is started once and each call then appends a block made of a blank line, a
// heading with phase and iteration, and the node table.
TEST_F(PruebaResultadosNL, TrazaDeCoordenadasConFaseEIteracion) {
  NumNudos = 1;
  Nudos[1].x = 2.5;
  inicia_traza_coordenadas(base_);
  escribe_traza_coordenadas(base_, 2, 15);
  escribe_traza_coordenadas(base_, 2, 16);
  const Lineas l = lineas("Obra.Coord");
  // An assertion that stops the test, because the lines are indexed directly below.
  ASSERT_GT(l.size(), 4u);
  EXPECT_EQ(l[0], "");
  EXPECT_EQ(l[1], "Fase:  2 - Iteraci\xF3n:  15");
  // The node table follows, then the next iteration's block.
  EXPECT_NE(std::find(l.begin(), l.end(), "Fase:  2 - Iteraci\xF3n:  16"), l.end());
  // Coordinates are printed with five decimals; the search covers the whole file, so either block
  // can satisfy it.
  EXPECT_NE(lee_bytes("Obra.Coord").find("2.50000"), std::string::npos);
}

}  // namespace
