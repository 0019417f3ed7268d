// Result tables for the pier program: pier, abutment and displacement tables of a three-span
// deck, and the halts of the shaft reader.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/twin_girder/adaptacion_pilas_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_pilas_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_secciones_bj.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"

namespace {

// Runs the step that turns the frame program's result texts into tables for the pier program and
// compares those tables line by line. Each run needs the job file and the result texts on disk
// first; the step then leaves its tables under `k4/ZIR.$SG`, and the tests read them back from
// there. The deck with piers gets its job from `SetUp` and its texts from `escribe_textos`, while
// the one-span deck writes both in its own test. The last test skips the step and calls the shaft
// reader directly on a single text. This class keeps the status messages in order, so that a test
// can check them by position after the run.
class pil_Estado : public SalidaEstado {
 public:
  void muestra_estado(const std::string& texto) override { textos.push_back(texto); }
  std::vector<std::string> textos;
};

// Three spans of 10 divisions, three girders; pier 1 (support 2) has two shafts, pier 2 one.
// Shafts are 8 m long and computed at three points; bearing bars 0.5 m, at two points.
class AdaptacionPilasBJ : public PruebaSeccionesBJ {
 protected:
  // The base `SetUp` fills `lineas_obra_` with the one-span job, so it has to run before the
  // edits; `escribe_obra` comes last because it writes the lines as they stand at that moment.
  void SetUp() override {
    PruebaSeccionesBJ::SetUp();
    cambia({{"**DATOS_GENERALES", 1, "3 10"}, {"[TABLERO VIGAS BJ m]", 1, "3"}});
    auto& l = lineas_obra_;
    const auto desde = std::find(l.begin(), l.end(), "**PILAS_SECCIONES_TIPO");
    const auto hasta = std::find(l.begin(), l.end(), "**CARACTERISTICAS_MATERIALES");
    // The one-span job has a single pier type and no pier, so the whole block from the types up to
    // the materials is swapped, not patched line by line. `hasta` itself stays, as the end of an
    // erased range is excluded.
    l.erase(desde, hasta);
    // Two types: the first ends in two shafts 4.0 m apart, the second in one. After
    // `**DEFINICION_PILAS` comes one entry per support, four for three spans: 0 at both ends, and
    // for each pier a count of 2 followed by that many lines, whose second number is the type (1
    // for pier 1, 2 for pier 2).
    const std::vector<std::string> pilas = {
        "**PILAS_SECCIONES_TIPO", "2", "0", "2.0", "0", "12 0.032", "2", "4.0",
        "0", "1.5", "0", "10 0.025", "1", "**DEFINICION_PILAS", "0", "2",
        "100 1", "92 1", "2", "100 2", "90 2", "0"};
    // The materials header is searched again because the erase moved the lines and invalidated
    // `hasta`.
    l.insert(std::find(l.begin(), l.end(), "**CARACTERISTICAS_MATERIALES"), pilas.begin(),
             pilas.end());
    escribe_obra();
  }
  // Host path, for writing and removing files; `texto` gives the same folder as the program's
  // globals spell it, which is the form its messages are built from.
  std::filesystem::path out() const { return host("k4/obra.K4P/OUT"); }
  std::string texto(const std::string& nombre) const {
    return sistema("k4") + "/obra.K4P/OUT/" + nombre;
  }
  // Read through `lineas_texto` because titles such as REOLÓGICAS carry accents and are compared
  // with UTF-8 literals. `c` must be a single digit, since the two zeros of the extension are
  // fixed.
  std::vector<std::string> tabla(const std::string& t, int c) const {
    return lineas_texto("k4/ZIR.$SG/obrapl.$KM/!" + t + ".00" + std::to_string(c));
  }
  // Shaft bars are 10000 + 100 x pier + shaft, so 10102 is the second shaft of pier 1. Bearing
  // bars are 600000 + 1000 x girder + station, at the first station and at 31 = 3 x 10 + 1, the
  // last one. The second argument shifts the forces a little (N at the start is -101 kN for 1 and
  // -102 for 2), so that a sum over the girders differs from a multiple of one girder.
  static std::vector<BloqueKm4BJ> bloques(int secciones_fuste) {
    std::vector<BloqueKm4BJ> b = {bloque_pila_km4_bj(10101, 1, secciones_fuste, 8.0),
                                  bloque_pila_km4_bj(10102, 2, secciones_fuste, 8.0),
                                  bloque_pila_km4_bj(10201, 3, secciones_fuste, 8.0)};
    for (int g = 1; g <= 3; ++g)
      for (int e : {1, 31}) b.push_back(bloque_pila_km4_bj(600000 + 1000 * g + e, g, 2, 0.5));
    return b;
  }
  // The twelve envelope texts share the same blocks, so an expected row does not depend on which
  // component or envelope a table was made from. Tests that need a text missing remove it after
  // this call.
  void escribe_textos() const {
    const std::string env = texto_bloques_km4_bj(bloques(3));
    for (const char* envolvente : {"ELU", "ELSPPIF"})
      for (int c = 1; c <= 6; ++c)
        escribe_texto_km4_bj(out() / (prefijo_km4_bj(c) + envolvente + ".txt"), env);
    const std::string d = texto_desplazamientos_km4_bj(3, 30, 10.0);
    for (const char* n : {"Temperat", "Reolog", "Frenado"})
      escribe_texto_km4_bj(out() / (std::string("DESPLAZAMIENTOS_") + n + ".txt"), d);
  }
};

TEST_F(AdaptacionPilasBJ, escribe_las_tablas_de_pilas_estribos_y_desplazamientos) {
  escribe_textos();
  pil_Estado paso, accion;
  adapta_resultados_pilas_bj(&paso, &accion);

  EXPECT_EQ(paso.textos,
            (std::vector<std::string>{"Ejecutando Adaptación para el cálculo de pilas",
                                      "Posproceso acabado"}));
  // One message per text translated, in the order GELUP (5), DDESP (3), GESES (5), GEUES (5),
  // GECIM (4), GESPL (4), GE2PL (2), and a closing blank one: 29. Index 5 below is therefore the
  // first displacement text.
  ASSERT_EQ(accion.textos.size(), 5u + 3u + 5u + 5u + 4u + 4u + 2u + 1u);
  EXPECT_EQ(accion.textos.front(),
            "Traduciendo a Kalmor 2 el archivo " + ruta_pantalla(texto("Nx_ELU.txt")));
  EXPECT_EQ(accion.textos[5],
            "Traduciendo a Kalmor 2 el archivo " +
                ruta_pantalla(texto("DESPLAZAMIENTOS_Temperat.txt")));
  EXPECT_EQ(accion.textos.back(), " ");

  struct Juego {
    const char* tabla;
    std::vector<int> componentes;
    std::size_t lineas;  // 12 head lines and 10 a record
    const char* titulo_ultimo;
  };
  // A record is three sections of three lines and a closing ".", 10 lines. The pier tables hold
  // three cross-head and three shaft records, 12 + 60 = 72 lines; the abutment tables hold one
  // record per abutment, 12 + 20 = 32.
  const Juego juegos[] = {
      {"GELUP", {2, 3, 4, 5, 6}, 12 + 60, "ENVOLVENTE para < Mz > (y valores concomitantes)"},
      {"GESES", {2, 3, 4, 5, 6}, 12 + 20, "ENVOLVENTE para < Mz > (y valores concomitantes)"},
      {"GEUES", {2, 3, 4, 5, 6}, 12 + 20, "ENVOLVENTE para < Mz > (y valores concomitantes)"},
      {"GECIM", {2, 3, 4, 5}, 12 + 60, "ENVOLVENTE para < Mz > (y valores concomitantes)"},
      {"GESPL", {2, 3, 4, 5}, 12 + 60, "ENVOLVENTE para < Mz > (y valores concomitantes)"},
      {"GE2PL", {2, 3}, 12 + 60, "ENVOLVENTE para < Mx > (y valores concomitantes)"},
  };
  for (const Juego& j : juegos)
    for (int c : j.componentes) {
      SCOPED_TRACE(std::string(j.tabla) + " " + std::to_string(c));
      const std::vector<std::string> t = tabla(j.tabla, c);
      // Fatal on purpose: the fixed indices below would run past the end of a shorter table.
      ASSERT_EQ(t.size(), j.lineas);
      EXPECT_EQ(t[8],
                "Barra  Distancia        N        Vy        Vz        Mx        My        Mz");
      if (c == j.componentes.back()) {
        EXPECT_EQ(t[5], j.titulo_ultimo);
      }
    }
  // The extension number does not stand for the same component everywhere: 3 is Vy in GELUP, Vz in
  // GECIM and Mx in GE2PL. The two blanks after Vz in the GE2PL title are part of the expected
  // text.
  EXPECT_EQ(tabla("GE2PL", 2)[5], "ENVOLVENTE para < Vz  > (y valores concomitantes)");
  EXPECT_EQ(tabla("GECIM", 3)[5], "ENVOLVENTE para < Vz > (y valores concomitantes)");
  EXPECT_EQ(tabla("GELUP", 3)[5], "ENVOLVENTE para < Vy > (y valores concomitantes)");

  // Piers: a cross-head record per shaft (both shafts of pier 1 labelled 1002), the start rows
  // three times with the decisive combinations of end, mid and start; then the shaft records.
  const std::vector<std::string> p = tabla("GELUP", 5);
  // Tonnes, a tenth of the kN in the text: -101 kN becomes -10.100.
  const std::string min1 = "  -10.100   -11.100   -12.100   -13.100   -14.100   -15.100 ";
  const std::string max1 = "   10.100    11.100    12.100    13.100    14.100    15.100 ";
  const std::vector<std::string> cabezal = {
      " 1002   0.000 " + min1, std::string(14, ' ') + max1,
      ".             Min:  3                        Max:  6",
      " 1002   0.450 " + min1, std::string(14, ' ') + max1,
      ".             Min:  2                        Max:  5",
      " 1002   0.900 " + min1, std::string(14, ' ') + max1,
      ".             Min:  1                        Max:  4", "."};
  EXPECT_EQ(std::vector<std::string>(p.begin() + 12, p.begin() + 22), cabezal);
  EXPECT_EQ(p[22].substr(0, 14), " 1002   0.000 ");
  EXPECT_EQ(p[32].substr(0, 14), " 1003   0.000 ");
  const std::vector<std::string> fuste = {
      "10021   0.000 " + min1, std::string(14, ' ') + max1,
      ".             Min:  1                        Max:  4",
      "10021   4.000   -20.100   -21.100   -22.100   -23.100   -24.100   -25.100 ",
      "                 20.100    21.100    22.100    23.100    24.100    25.100 ",
      ".             Min:  2                        Max:  5",
      "10021   8.000   -30.100   -31.100   -32.100   -33.100   -34.100   -35.100 ",
      "                 30.100    31.100    32.100    33.100    34.100    35.100 ",
      ".             Min:  3                        Max:  6", "."};
  EXPECT_EQ(std::vector<std::string>(p.begin() + 42, p.begin() + 52), fuste);
  EXPECT_EQ(p[52].substr(0, 14), "10022   0.000 ");
  EXPECT_EQ(p[62].substr(0, 14), "10031   0.000 ");

  // Abutments: sums over the three girders, Vy with Vz and My with Mz exchanged; the mid section
  // the mean of start and end with the start's decisive combinations.
  const std::vector<std::string> a = tabla("GEUES", 3);
  // First row: N is 10.1 + 10.2 + 10.3 = 30.6. Vy sums to 33.6 and Vz to 36.6, and the exchange
  // puts 36.6 first. The mid section at 0.25 m has N (30.6 + 60.6) / 2 = 45.6, and keeps 1 and 4
  // from the start although the end has 2 and 5.
  const std::vector<std::string> estribo = {
      " 2001   0.000   -30.600   -36.600   -33.600   -39.600   -45.600   -42.600 ",
      "                 30.600    36.600    33.600    39.600    45.600    42.600 ",
      ".             Min:  1                        Max:  4",
      " 2001   0.250   -45.600   -51.600   -48.600   -54.600   -60.600   -57.600 ",
      "                 45.600    51.600    48.600    54.600    60.600    57.600 ",
      ".             Min:  1                        Max:  4",
      " 2001   0.500   -60.600   -66.600   -63.600   -69.600   -75.600   -72.600 ",
      "                 60.600    66.600    63.600    69.600    75.600    72.600 ",
      ".             Min:  2                        Max:  5", "."};
  EXPECT_EQ(std::vector<std::string>(a.begin() + 12, a.begin() + 22), estribo);
  EXPECT_EQ(a[22].substr(0, 14), " 2002   0.000 ");

  // Displacements: nodes 1, 11, 21, 31; per value the largest magnitude with the sign of the
  // last girder whose value is not 0, in m and rad.
  for (int c : {2, 4, 6}) {
    // Extensions 2, 4 and 6 belong to temperature, rheology and braking. The three texts are
    // equal, so only the title tells the tables apart.
    SCOPED_TRACE("DDESP " + std::to_string(c));
    const std::vector<std::string> d = tabla("DDESP", c);
    ASSERT_EQ(d.size(), 9u + 4u);
    EXPECT_EQ(d[5], std::string("DESPLAZAMIENTOS:  ") +
                        (c == 2 ? "TEMPERATURA" : c == 4 ? "REOLÓGICAS" : "FRENADO"));
    EXPECT_EQ(d[6], "NUDOS           DX        DY          DZ          RX         RY         RZ");
    EXPECT_EQ(d[7], "                [m]       [m]         [m]        [rad]      [rad]      [rad]");
    EXPECT_EQ(d[8], std::string(74, '-'));
    for (int k = 0; k < 4; ++k) {
      const int n = 10 * k + 1;
      char esperado[128];
      std::snprintf(esperado, sizeof esperado, "%5d%13.6f%11.6f%11.6f%11.6f%11.6f%11.6f", n,
                    -2.0 * (10 * n + 1) / 1000, 2.0 * (10 * n + 2) / 1000,
                    2.0 * (10 * n + 3) / 1000, 2.0 * (10 * n + 4) / 1000,
                    2.0 * (10 * n + 5) / 1000, 2.0 * (10 * n + 6) / 1000);
      EXPECT_EQ(d[9 + k], esperado);
    }
  }
  // One row spelled out, so that the layout does not rest on the format string alone: node 31 has
  // DX = -2 x 311 / 1000 = -0.622.
  EXPECT_EQ(tabla("DDESP", 2)[12],
            "   31    -0.622000   0.624000   0.626000   0.628000   0.630000   0.632000");
}

// A missing displacement text is reported as a notice and does not halt the step, unlike a missing
// envelope text in the shaft reader. The table keeps its 9 head lines, and the braking table after
// it still gets its 4 nodes.
TEST_F(AdaptacionPilasBJ, un_desplazamiento_sin_calcular_deja_su_tabla_con_la_cabeza_y_sigue) {
  escribe_textos();
  std::filesystem::remove(out() / "DESPLAZAMIENTOS_Reolog.txt");
  adapta_resultados_pilas_bj();
  const auto textos = avisos().textos();
  EXPECT_NE(std::find(textos.begin(), textos.end(),
                      "No se han calculado los desplazamientos en la hipótesis de REOLÓGICAS"),
            textos.end());
  EXPECT_EQ(tabla("DDESP", 4).size(), 9u);
  EXPECT_EQ(tabla("DDESP", 6).size(), 13u);
  EXPECT_EQ(tabla("GE2PL", 3).size(), 72u);  // the tables after it are written
}

TEST_F(AdaptacionPilasBJ, un_tipo_de_pila_fuera_de_la_tabla_termina_el_paso) {
  escribe_textos();
  cambia({{"**DEFINICION_PILAS", 6, "100 101"}});
  escribe_obra();
  EXPECT_THROW(adapta_resultados_pilas_bj(), ErrorRango);
}

// The job of PruebaSeccionesBJ: one span of 4 divisions, two girders, no pier.
class AdaptacionUnVanoBJ : public PruebaSeccionesBJ {};

// The texts hold bearing bars only, at stations 1 and 5 (4 divisions + 1). With no pier in the job
// no shaft bar is looked up, so their absence causes no halt.
TEST_F(AdaptacionUnVanoBJ, sin_pilas_las_tablas_de_pilas_llevan_solo_la_cabeza) {
  escribe_obra();
  const std::filesystem::path out = host("k4/obra.K4P/OUT");
  std::vector<BloqueKm4BJ> b;
  for (int g = 1; g <= 2; ++g)
    for (int e : {1, 5}) b.push_back(bloque_pila_km4_bj(600000 + 1000 * g + e, g, 2, 0.5));
  for (const char* envolvente : {"ELU", "ELSPPIF"})
    for (int c = 1; c <= 6; ++c)
      escribe_texto_km4_bj(out / (prefijo_km4_bj(c) + envolvente + ".txt"),
                           texto_bloques_km4_bj(b));
  for (const char* n : {"Temperat", "Reolog", "Frenado"})
    escribe_texto_km4_bj(out / (std::string("DESPLAZAMIENTOS_") + n + ".txt"),
                         texto_desplazamientos_km4_bj(2, 4, 10.0));
  adapta_resultados_pilas_bj();
  const auto tabla = [this](const std::string& t, int c) {
    return lineas_texto("k4/ZIR.$SG/obrapl.$KM/!" + t + ".00" + std::to_string(c));
  };
  EXPECT_EQ(tabla("GELUP", 2).size(), 12u);
  EXPECT_EQ(tabla("GE2PL", 3).size(), 12u);
  const std::vector<std::string> e = tabla("GESES", 2);
  ASSERT_EQ(e.size(), 32u);
  // Two girders here: 10.1 + 10.2 = 20.3.
  EXPECT_EQ(e[12].substr(0, 24), " 2001   0.000   -20.300 ");
  EXPECT_EQ(e[22].substr(0, 14), " 2002   0.000 ");
  const std::vector<std::string> d = tabla("DDESP", 6);
  ASSERT_EQ(d.size(), 11u);
  EXPECT_EQ(d[9].substr(0, 5), "    1");
  EXPECT_EQ(d[10].substr(0, 5), "    5");
}

TEST_F(AdaptacionPilasBJ, un_fuste_mal_calculado_o_ausente_detiene_con_su_mensaje) {
  const std::string my = texto("My_ELU.txt");
  struct Caso {
    const char* que;
    std::vector<BloqueKm4BJ> bloques;
    std::string mensaje;
  };
  const std::string tres =
      "No se ha calculado en tres puntos por barra. Imposible continuar. Barra 10101";
  // On an 8 m shaft two points lie at 0 and 8, and four at 0, 2.667, 5.333 and 8, so neither set
  // has one at 4 m. The reader needs a point at mid height, not merely three or more.
  const Caso casos[] = {
      {"dos puntos", {bloque_pila_km4_bj(10101, 1, 2, 8.0)}, tres},
      {"cuatro puntos, ninguno a media altura", {bloque_pila_km4_bj(10101, 1, 4, 8.0)}, tres},
      {"barra ausente", {bloque_pila_km4_bj(10102, 1, 3, 8.0)},
       "No se encuentra la barra 10101 en " + ruta_pantalla(my)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    escribe_texto_km4_bj(out() / "My_ELU.txt", texto_bloques_km4_bj(c.bloques));
    EnvolventeBarraKm4BJ r;
    EXPECT_EQ(detencion([&] { lee_envolvente_km4_fuste(my, 10101, r); }), c.mensaje);
  }
  // Five points: the mid one is found between the others.
  escribe_texto_km4_bj(out() / "My_ELU.txt",
                       texto_bloques_km4_bj({bloque_pila_km4_bj(10101, 1, 5, 8.0)}));
  // Points at 0, 2, 4, 6 and 8 m: the reader keeps the first, third and fifth as entries 0, 1 and
  // 2. My is -141 kN·m at the start and drops by 100 a point, hence -341 at the third; the values
  // are still in kN·m, not yet divided by 10. The MAX decisive number starts at 4 and rises by one
  // a point, hence 8 at the fifth.
  EnvolventeBarraKm4BJ r;
  lee_envolvente_km4_fuste(my, 10101, r);
  EXPECT_EQ(r.distancia[1], 4.0);
  EXPECT_EQ(r.min[1][4], -341.0);
  EXPECT_EQ(r.distancia[2], 8.0);
  EXPECT_EQ(r.dec_max[2], 8);

  std::filesystem::remove(out() / "My_ELU.txt");
  EXPECT_EQ(detencion([&] { lee_envolvente_km4_fuste(my, 10101, r); }),
            "No se encuentra archivo " + ruta_pantalla(my));
}

}  // namespace
