// The deck setting-out table, checked on the script it writes from small section files written
// here: a twelve-section solid slab (no cantilever steps, no webs: most optional columns absent)
// for the rules every fifth row, the frame, the note and the headings, placed by hand; a
// two-section box deck, square and skewed, for the depth and width cells; the joined test project,
// square and skewed, for a whole job's rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "drawings/decks/cuadro_replanteo_tablero.hpp"
#include "drawings/decks/tests/obra_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"

namespace {

// One TEXT of the script: its insertion point and its text.
struct TextoReplanteoPrueba {
  double x, y;
  std::string texto;
};

class CuadroReplanteoTablero : public PruebaObraTablero {
 protected:
  // The section files of a deck of `vanos` x `divisiones` sections along a straight axis, 10 m
  // apart from (1000, 2000), every section with the nine values `geometria`, the axis azimuth
  // 100 + k and the section-line azimuth 100 + k + `giro` (100: square), elevations 5.5, 6.5,
  // 7.5.
  void escribe_secciones(int vanos, int divisiones, const std::string& geometria, int giro) {
    std::vector<std::string> intermedias = {"**GEOMETRIA_SEC_INT"};
    std::vector<std::string> riostras = {"**GEOMETRIA_RIOSTRAS"};
    std::vector<std::string> planta = {"**REPLANTEO_EN_PLANTA"};
    std::vector<std::string> tablero = {"LISTADO DE REPLANTEO",
                                        "     REPLANTEO DEL TABLERO RESPECTO DEL EJE DEL PUENTE",
                                        "",
                                        "",
                                        "",
                                        "",
                                        ""};
    const int n = vanos * divisiones + 1;
    for (int k = 1; k <= n; ++k) {
      ((k - 1) % divisiones == 0 ? riostras : intermedias).push_back(geometria);
      const std::string s = std::to_string(k);
      const std::string x = std::to_string(1000 + 10 * (k - 1));
      planta.push_back(s + " " + std::to_string(10 * (k - 1)) + " " + x + " 2000 " +
                       std::to_string(100 + k) + " " + std::to_string(100 + k + giro));
      tablero.push_back(s + " " + std::to_string(10 * (k - 1)) + " " + x + " 2000 9.9 5.5 6.5 7.5");
    }
    escribe_lineas_tablero("obra.Int", intermedias);
    escribe_lineas_tablero("obra.Rio", riostras);
    escribe_lineas_tablero("obra.Re1", planta);
    escribe_lineas_tablero("obra.Re0", tablero);
  }

  // Draws the table into "<BaseObra>-B3.CDL" and returns the script's lines.
  std::vector<std::string> dibuja(int vanos, int divisiones) {
    TArchivoTexto f;
    abre_archivo_cdl(f, "-B3");
    Reg_SeccionesTablero secciones;
    Reg_AtribDXF atrib;
    memo_tablero.clear();
    dibuja_cuadro_replanteo(f, secciones, atrib, vanos, divisiones);
    EXPECT_EQ(secciones.numero_secciones, 0);
    cierra_archivo_cdl(f);
    return lineas_host(host("obra-B3.CDL"));
  }

  static std::vector<TextoReplanteoPrueba> textos(const std::vector<std::string>& ls) {
    std::vector<TextoReplanteoPrueba> r;
    for (const std::string& l : ls) {
      TextoReplanteoPrueba t{};
      if (std::sscanf(l.c_str(), "TEXT %lf,%lf,", &t.x, &t.y) != 2) continue;
      const auto a = l.find('"');
      const auto b = l.find('"', a + 1);
      t.texto = l.substr(a + 1, b - a - 1);
      r.push_back(t);
    }
    return r;
  }
  // The texts at level y, in script order.
  static std::vector<std::string> fila(const std::vector<TextoReplanteoPrueba>& ts, double y) {
    std::vector<std::string> r;
    for (const auto& t : ts)
      if (std::abs(t.y - y) < 1e-6) r.push_back(t.texto);
    return r;
  }
};

// A solid slab: top width 12 everywhere (s1 = s2 = s7), depth 0.8 (s3 = s4 = s5), no webs.
const std::string kLosaMacizaReplanteo = "12.0 12.0 0.8 0.8 0.8 0.0 12.0 0.0 0.0";

TEST_F(CuadroReplanteoTablero, DoceSeccionesReglasMarcoYNota) {
  escribe_secciones(1, 11, kLosaMacizaReplanteo, 100);
  const auto ls = dibuja(1, 11);
  ASSERT_GE(ls.size(), 5u);
  EXPECT_EQ(ls[1], "REM CUADRO.REPLANTEO");
  EXPECT_EQ(ls[ls.size() - 3], "REM FINAL.CUADRO.REPLANTEO");
  EXPECT_TRUE(memo_tiene_tablero("Cuadro Replanteo"));

  // The widest rows (sections 10-12): " 12 " 0.8, X and Y 2.0 each, Az and Or " 112.000 " 1.8
  // each, three elevations 1.4 each, CANTOS and C1 " 0.800 " 1.4 each, ANCHOS and D4 " 12.000 "
  // 1.6 each: W = 18.6.
  auto esta = [&](const std::string& l) { return std::find(ls.begin(), ls.end(), l) != ls.end(); };
  // Rules under rows 5 and 10, 0.2 under their text, and no other rule across the rows.
  EXPECT_TRUE(esta("LINE -0.5000,-2.2000,0.0000,18.6000,-2.2000,0.0000,1,0,1,0,0,1,0"));
  EXPECT_TRUE(esta("LINE -0.5000,-4.7000,0.0000,18.6000,-4.7000,0.0000,1,0,1,0,0,1,0"));
  int reglas = 0;
  for (const auto& l : ls) reglas += l.rfind("LINE -0.5000,", 0) == 0 ? 1 : 0;
  EXPECT_EQ(reglas, 2 + 4);  // the two rules; the frame's three borders and its left side
  // The frame: top 1.5 above the first row, heading rule at 0.5, bottom 6.0 below the first row.
  for (const char* l : {"LINE -0.5000,1.5000,0.0000,18.6000,1.5000,0.0000,5,0,1,0,0,5,0",
                        "LINE -0.5000,0.5000,0.0000,18.6000,0.5000,0.0000,5,0,1,0,0,5,0",
                        "LINE -0.5000,-6.0000,0.0000,18.6000,-6.0000,0.0000,5,0,1,0,0,5,0",
                        "LINE -0.5000,1.5000,0.0000,-0.5000,-6.0000,0.0000,5,0,1,0,0,5,0",
                        "LINE 18.6000,1.5000,0.0000,18.6000,-6.0000,0.0000,5,0,1,0,0,5,0"})
    EXPECT_TRUE(esta(l)) << l;
  EXPECT_TRUE(
      esta("TEXT -0.5000,-6.5000,\"NOTA: LA ORIENTACION ES EL AZIMUT DE LAS SECCIONES EN "
           "LAS QUE SE DEFINE EL REPLANTEO\",0.0000,0.2000,1.0000,0,1,0,0,0,0,1"));
  // The title centred over -0.5 .. 18.6.
  const auto ts = textos(ls);
  ASSERT_EQ(fila(ts, 1.65).size(), 1u);
  EXPECT_EQ(fila(ts, 1.65)[0], "CUADRO DE REPLANTEO");
  for (const auto& t : ts) {
    if (t.texto == "CUADRO DE REPLANTEO") {
      EXPECT_NEAR(t.x, 7.15, 1e-9);
    }
  }
}

TEST_F(CuadroReplanteoTablero, ColumnasSinSumaPositivaNoSeDibujan) {
  // No cantilever step, haunch, webs or voids: C2, C3, C4, D1, D2 and D3 have nothing to show.
  escribe_secciones(1, 11, kLosaMacizaReplanteo, 100);
  const auto ts = textos(dibuja(1, 11));
  EXPECT_EQ(fila(ts, 1.0), (std::vector<std::string>{"SECCION ", "X", "Y", "Az", "Or", "Z0", "Z1",
                                                     "Z2", "CANTOS", "C1", "ANCHOS", "D4"}));
  EXPECT_EQ(fila(ts, 0.73),
            (std::vector<std::string>{"(m)", "(m)", "(grad)", "(grad)", "(m)", "(m)", "(m)"}));
  for (int i = 1; i <= 12; ++i) {
    const auto celdas = fila(ts, -0.5 * (i - 1));
    ASSERT_EQ(celdas.size(), 12u) << i;
    EXPECT_EQ(celdas[0], " " + std::to_string(i) + " ");
    EXPECT_EQ(celdas[1], " " + std::to_string(1000 + 10 * (i - 1)) + ".000 ");
    EXPECT_EQ((std::vector<std::string>(celdas.begin() + 5, celdas.end())),
              (std::vector<std::string>{" 5.500 ", " 6.500 ", " 7.500 ", " 0.800 ", " 0.800 ",
                                        " 12.000 ", " 12.000 "}))
        << i;
  }
}

TEST_F(CuadroReplanteoTablero, AnchosEsviadosDivididosPorElCoseno) {
  // A box deck: s1 12, s2 10, s3 0.2, s4 0.3, s5 0.5, s7 6, s8 1.2, s9 0.5. Depths and D3 are not
  // skewed; the widths along a section line 50 grads off square are divided by cos 45°.
  struct Caso {
    int giro;
    std::vector<std::string> celdas;  // columns 10 to 19 (9 stays empty)
  };
  const Caso casos[] = {
      {100,
       {" 1.700 ", " 0.200 ", " 0.100 ", " 0.200 ", " 1.200 ", " 12.000 ", " 1.000 ", " 2.000 ",
        " 0.600 ", " 4.800 "}},
      {50,
       {" 1.700 ", " 0.200 ", " 0.100 ", " 0.200 ", " 1.200 ", " 16.971 ", " 1.414 ", " 2.828 ",
        " 0.600 ", " 7.285 "}},
  };
  for (const Caso& c : casos) {
    escribe_secciones(1, 1, "12.0 10.0 0.2 0.3 0.5 0.1 6.0 1.2 0.5", c.giro);
    const auto ts = textos(dibuja(1, 1));
    for (double y : {0.0, -0.5}) {
      const auto celdas = fila(ts, y);
      ASSERT_EQ(celdas.size(), 18u) << c.giro;
      EXPECT_EQ(std::vector<std::string>(celdas.begin() + 8, celdas.end()), c.celdas) << c.giro;
    }
    EXPECT_EQ(fila(ts, 1.0), (std::vector<std::string>{"SECCION ", "X", "Y", "Az", "Or", "Z0", "Z1",
                                                       "Z2", "CANTOS", "C1", "C2", "C3", "C4",
                                                       "ANCHOS", "D1", "D2", "D3", "D4"}));
  }
}

TEST_F(CuadroReplanteoTablero, CabeceraCentradaConReglasDeColumna) {
  // One square section of the slab: " 1 " 0.6, X 2.0, Y 2.0, Az " 101.000 " 1.8, Or 1.8, Z0-Z2
  // 1.4 each, CANTOS 1.4, C1 1.4, ANCHOS 1.6, D4 1.6.
  escribe_secciones(1, 1, kLosaMacizaReplanteo, 100);
  const auto ls = dibuja(1, 1);
  const auto ts = textos(ls);
  struct Cabecera {
    std::string texto;
    double x, y;
  };
  const Cabecera cabeceras[] = {
      {"SECCION ", -0.75, 1.0}, {"X", 1.5, 1.0},       {"(m)", 1.3, 0.73}, {"Az", 5.3, 1.0},
      {"(grad)", 4.9, 0.73},    {"CANTOS", 12.5, 1.0}, {"D4", 17.4, 1.0},
  };
  for (const Cabecera& c : cabeceras) {
    bool hallada = false;
    for (const auto& t : ts) {
      if (t.texto != c.texto || std::abs(t.y - c.y) > 1e-6) continue;
      EXPECT_NEAR(t.x, c.x, 1e-9) << c.texto;
      hallada = true;
      break;
    }
    EXPECT_TRUE(hallada) << c.texto;
  }
  // Column rules from 1.5 down to the bottom: heavy after the section column, light after the
  // others, none after the last.
  auto esta = [&](const std::string& l) { return std::find(ls.begin(), ls.end(), l) != ls.end(); };
  EXPECT_TRUE(esta("LINE 0.6000,1.5000,0.0000,0.6000,-1.0000,0.0000,5,0,1,0,0,5,0"));
  EXPECT_TRUE(esta("LINE 2.6000,1.5000,0.0000,2.6000,-1.0000,0.0000,3,0,1,0,0,3,0"));
  EXPECT_FALSE(esta("LINE 18.4000,1.5000,0.0000,18.4000,-1.0000,0.0000,3,0,1,0,0,3,0"));
}

TEST_F(CuadroReplanteoTablero, ObraCompletaCuadradaYEsviada) {
  // Nine sections of 12.00 / 8.00 / 0.25 / 0.45 / 0.55 / 1.00 / 7.80 / 0.65 / 0.50; skewed by 20
  // grads the widths are divided by cos 18 degrees = 0.951057.
  struct Caso {
    bool esviada;
    std::vector<std::string> celdas;  // columns 10 to 19
  };
  const Caso casos[] = {
      {false,
       {" 1.200 ", " 0.250 ", " 0.200 ", " 0.100 ", " 0.650 ", " 12.000 ", " 2.000 ", " 0.100 ",
        " 0.325 ", " 7.150 "}},
      {true,
       {" 1.200 ", " 0.250 ", " 0.200 ", " 0.100 ", " 0.650 ", " 12.618 ", " 2.103 ", " 0.105 ",
        " 0.325 ", " 7.551 "}},
  };
  for (const Caso& c : casos) {
    OpcionesObraTablero o;
    o.esviada = c.esviada;
    prepara_obra_tablero(o);
    const auto ls = dibuja(kVanosObraTablero, kDivisionesObraTablero);
    const auto ts = textos(ls);
    for (int i = 1; i <= kSeccionesObraTablero; ++i) {
      const auto celdas = fila(ts, -0.5 * (i - 1));
      ASSERT_EQ(celdas.size(), 18u) << i;
      EXPECT_EQ(celdas[5], " 100.000 ");
      EXPECT_EQ(celdas[6], " 99.880 ");
      EXPECT_EQ(std::vector<std::string>(celdas.begin() + 8, celdas.end()), c.celdas)
          << c.esviada << " " << i;
    }
    // Nine rows: one rule under row 5, the frame's bottom 4.5 below the first row.
    int reglas = 0;
    for (const auto& l : ls) reglas += l.rfind("LINE -0.5000,-2.2000,", 0) == 0 ? 1 : 0;
    EXPECT_EQ(reglas, 1);
    EXPECT_EQ(fila(ts, -5.0).size(), 1u);  // the note, 0.5 under the frame
  }
  EXPECT_FALSE(memo_tiene_tablero("Error"));
}

TEST_F(CuadroReplanteoTablero, MasSeccionesQueLaTablaSeRehusanSinEscribir) {
  for (const auto& [vanos, divisiones, numero] :
       {std::tuple{43, 31, std::string("1334")},
        std::tuple{43, 100000000, std::string("2147483647")}}) {
    TArchivoTexto f;
    abre_archivo_cdl(f, "-B3");
    Reg_SeccionesTablero secciones;
    Reg_AtribDXF atrib;
    memo_tablero.clear();
    EXPECT_NE(detencion([&] { dibuja_cuadro_replanteo(f, secciones, atrib, vanos, divisiones); }),
              "");
    f.cierra();
    EXPECT_TRUE(
        memo_tiene_tablero("Error en **DATOS_GENERALES: " + numero + " supera el máximo de 1291"))
        << numero;
    EXPECT_EQ(lineas_host(host("obra-B3.CDL")),
              (std::vector<std::string>{"VIEW 1,1,0,0,0,1,0,0,0,1"}));
  }
}

}  // namespace
