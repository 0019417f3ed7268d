// The schedule sketch of a bar given by its points: reading the first and the last bar of a piece
// from a hand-written cutting schedule, the labels, the turn, the fit into the cell, and the
// reports of bad input.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/detailing/despiece_barras.hpp"
#include "drawings/detailing/despiece_en_memoria.hpp"
#include "drawings/detailing/forma_libre_barra.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// A segment record of the schedule's "MED" section.
std::string flb_segmento(int posicion, const std::string& letra, int piezas, int barra,
                         int diametro, int ultima, double longitud, double angulo) {
  const auto e = [](int v) { return alinea_derecha(entero_a_texto(v), 5); };
  return e(posicion) + " " + alinea_derecha(letra, 5) + " " + e(piezas) + " " + e(barra) + " " +
         e(diametro) + " " + e(ultima) + " " + formatea_fijo(longitud, 3, 10) + " " +
         formatea_fijo(angulo, 3, 10);
}

// A piece record.
std::string flb_pieza(int posicion, const std::string& letra, double longitud) {
  return "MED," + entero_a_texto(posicion) + "," + alinea_derecha(letra, 5) + "," +
         formatea_fijo(longitud, 3, 10);
}

// A position block: its head lines, "MED", the given records, "0".
std::vector<std::string> flb_posicion(int posicion, const std::vector<std::string>& registros) {
  std::vector<std::string> l = {
      "BARRA",     "#" + entero_a_texto(posicion),      "DATOS", "PHI1 ...",
      "   12 ...", "DISTANCIAS Y PENDIENTES DEFINIDAS", "MED"};
  l.insert(l.end(), registros.begin(), registros.end());
  l.push_back("0");
  return l;
}

// The schedule of the tests:
//   #7: three bars (N = 2), pieces A (3.25 at 0°, 1.00 at 90°; 2.80 in the last bar) and B
//       (1.00 at 0°, 3.00 at 90° in every bar);
//   #8: two bars (N = 1), piece A of 2.50 at 0° and 0.20 at 90°, the last bar without the second;
//   #9: one bar, 6.00 at 0°; #10: one bar, 0.40 at 0°;
//   #11: its piece A is missing (the next A line belongs to #12); #12: one bar, 1.00 at 0°;
//   #13: a length that is not a number; #14: a hook of 0 and 3.00 straight up.
std::vector<std::string> flb_despiece() {
  std::vector<std::string> l;
  const auto anade = [&](const std::vector<std::string>& p) {
    l.insert(l.end(), p.begin(), p.end());
  };
  std::vector<std::string> r7;
  for (int b = 0; b <= 2; ++b) {
    const double a = b == 2 ? 2.8 : 3.25;
    r7.push_back(flb_segmento(7, "A", 2, b, 12, 2, a, 0));
    r7.push_back(flb_segmento(7, "A", 2, b, 12, 2, 1.0, 90));
    r7.push_back(flb_pieza(7, "A", a + 1.0));
    r7.push_back(flb_segmento(7, "B", 2, b, 12, 2, 1.0, 0));
    r7.push_back(flb_segmento(7, "B", 2, b, 12, 2, 3.0, 90));
    r7.push_back(flb_pieza(7, "B", 4.0));
  }
  r7.push_back("AEH500        ,   7A,    2,   12 ,     4.100,");
  anade(flb_posicion(7, r7));
  anade(flb_posicion(8, {flb_segmento(8, "A", 1, 0, 16, 1, 2.5, 0),
                         flb_segmento(8, "A", 1, 0, 16, 1, 0.2, 90), flb_pieza(8, "A", 2.7),
                         flb_segmento(8, "A", 1, 1, 16, 1, 2.5, 0), flb_pieza(8, "A", 2.5)}));
  anade(flb_posicion(9, {flb_segmento(9, "A", 1, 0, 16, 0, 6.0, 0), flb_pieza(9, "A", 6.0)}));
  anade(flb_posicion(10, {flb_segmento(10, "A", 1, 0, 8, 0, 0.4, 0), flb_pieza(10, "A", 0.4)}));
  anade(flb_posicion(11, {flb_segmento(11, "B", 1, 0, 8, 0, 0.4, 0), flb_pieza(11, "B", 0.4)}));
  anade(flb_posicion(12, {flb_segmento(12, "A", 1, 0, 8, 0, 1.0, 0), flb_pieza(12, "A", 1.0)}));
  anade(flb_posicion(14, {flb_segmento(14, "A", 1, 0, 8, 0, 0.0, 0),
                          flb_segmento(14, "A", 1, 0, 8, 0, 3.0, 90), flb_pieza(14, "A", 3.0)}));
  std::string malo = flb_segmento(13, "A", 1, 0, 8, 0, 1.0, 0);
  malo.replace(malo.find("1.000"), 5, "1,0xx");
  anade(flb_posicion(13, {malo, flb_pieza(13, "A", 1.0)}));
  l.push_back("fin");
  return l;
}

// One entity of the output: its type and its first value of each group code.
struct FlbEntidad {
  std::string tipo;
  std::vector<std::pair<int, std::string>> grupos;
  std::string valor(int codigo) const {
    for (const auto& g : grupos) {
      if (g.first == codigo) return g.second;
    }
    return "";
  }
  double real(int codigo) const {
    double v = NAN;
    convierte_real(recorta(valor(codigo)), v);
    return v;
  }
};

std::vector<FlbEntidad> flb_entidades(const std::vector<std::string>& lineas) {
  std::vector<FlbEntidad> e;
  for (std::size_t i = 0; i + 1 < lineas.size(); i += 2) {
    int codigo = 0;
    if (!convierte_entero(recorta(lineas[i]), codigo)) break;
    if (codigo == 0) {
      e.push_back({lineas[i + 1], {}});
    } else if (!e.empty()) {
      e.back().grupos.emplace_back(codigo, lineas[i + 1]);
    }
  }
  return e;
}

class FormaLibreBarra : public PruebaDespiece {
 protected:
  void SetUp() override {
    PruebaDespiece::SetUp();
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    escribe_lineas_despiece("obra.des", flb_despiece());
    atrib.AlturaTexto = 0.1;
    atrib.Capa = "CUADROS";
    atrib.Entero2 = 1;
    atrib.AnguloTexto = 30.0;
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    PruebaDespiece::TearDown();
  }

  // Draws the sketch of `posicion` at (10, 20) into a fresh file and returns its entities.
  std::vector<FlbEntidad> dibuja(const std::string& posicion, const std::string& base = "") {
    TArchivoTexto f;
    f.asigna(sistema("forma.dxf"));
    EXPECT_TRUE(f.crea());
    dibuja_forma_100_dxf(f, base.empty() ? sistema("obra") : base, atrib, 10.0, 20.0, posicion, 1);
    f.cierra();
    return flb_entidades(lineas_host(host("forma.dxf")));
  }

  Reg_AtribDXF atrib;
};

// A line and the label of its segment, as expected.
struct FlbTramo {
  double x1, y1, x2, y2;
  std::string etiqueta;
  double xt, yt;
};

void flb_comprueba(const std::vector<FlbEntidad>& e, const std::vector<FlbTramo>& esperado,
                   const std::string& capa) {
  ASSERT_EQ(e.size(), 2 * esperado.size());
  for (std::size_t j = 0; j < esperado.size(); ++j) {
    SCOPED_TRACE("segmento " + std::to_string(j + 1));
    const FlbEntidad& l = e[2 * j];
    const FlbEntidad& t = e[2 * j + 1];
    const FlbTramo& s = esperado[j];
    ASSERT_EQ(l.tipo, "LINE");
    EXPECT_NEAR(l.real(10), s.x1, 1e-4);
    EXPECT_NEAR(l.real(20), s.y1, 1e-4);
    EXPECT_NEAR(l.real(11), s.x2, 1e-4);
    EXPECT_NEAR(l.real(21), s.y2, 1e-4);
    EXPECT_EQ(l.valor(62), "5");
    EXPECT_EQ(l.valor(8), capa);
    ASSERT_EQ(t.tipo, "TEXT");
    EXPECT_EQ(t.valor(1), s.etiqueta);
    EXPECT_NEAR(t.real(10), s.xt, 1e-4);
    EXPECT_NEAR(t.real(20), s.yt, 1e-4);
    EXPECT_NEAR(t.real(40), 0.05, 1e-9);
    EXPECT_NEAR(t.real(50), 0.0, 1e-9);
    EXPECT_EQ(t.valor(62), "4");
    EXPECT_EQ(t.valor(8), capa);
  }
}

// Letter A of #7: the first bar 3.25 + 1.00, the last 2.80 + 1.00. The first segment runs from
// its far end (13.25, 20) to (10, 20), the second up to (10, 21); fitted 1.6 × 0.5.
TEST_F(FormaLibreBarra, PiezaVariableVarPuntoAPunto) {
  const auto e = dibuja("7");
  flb_comprueba(e,
                {{11.6, 20.0, 10.0, 20.0, "VAR 3.25-2.8", 10.8 - 12 * 0.025, 20.025},
                 {10.0, 20.0, 10.0, 20.5, "1.00", 10.08, 20.25}},
                atrib.Capa);
  // The record: layer and bar colour kept, its text height back, angle 0.
  EXPECT_EQ(atrib.Entero2, 5);
  EXPECT_DOUBLE_EQ(atrib.AlturaTexto, 0.1);
  EXPECT_DOUBLE_EQ(atrib.AnguloTexto, 0.0);
  EXPECT_NE(atrib.Capa, "CUADROS");
  EXPECT_TRUE(LineasMenu.empty());

  // Under a comma locale the labels keep the point.
  fija_separador_decimal_sistema(',');
  const auto coma = dibuja("7");
  fija_separador_decimal_sistema('.');
  ASSERT_EQ(coma.size(), 4u);
  EXPECT_EQ(coma[1].valor(1), "VAR 3.25-2.8");
  EXPECT_EQ(coma[3].valor(1), "1.00");
}

// The other shapes of the schedule, each by its points and labels.
TEST_F(FormaLibreBarra, GiroAjusteYLetras) {
  struct Caso {
    std::string posicion;
    std::vector<FlbTramo> tramos;
  };
  const std::vector<Caso> casos = {
      // Letter B: 1.00 at 0° then 3.00 at 90°, turned by −90°; the first segment, not letter A,
      // is taken backwards: from (10, 21) down to (10, 20) before the fit, then 3.00 along x.
      {"7B",
       {{10.0, 20.5, 10.0, 20.0, "1.00", 10.08, 20.25},
        {10.0, 20.0, 11.6, 20.0, "3.00", 10.8 - 4 * 0.025, 20.025}}},
      // The last bar lacks the second segment: it counts as 0 there. A height of 0.2 is kept.
      {"8",
       {{11.6, 20.0, 10.0, 20.0, "2.50", 10.8 - 4 * 0.025, 20.025},
        {10.0, 20.0, 10.0, 20.2, "VAR 0.2-0", 10.08, 20.1}}},
      // A straight 6.00 is drawn 1.6 wide; a straight 0.40 keeps its true size.
      {"9", {{11.6, 20.0, 10.0, 20.0, "6.00", 10.8 - 4 * 0.025, 20.025}}},
      {"10", {{10.4, 20.0, 10.0, 20.0, "0.40", 10.2 - 4 * 0.025, 20.025}}},
      // A plain vertical piece is laid horizontal as well (turned by −90°).
      {"14",
       {{10.0, 20.0, 10.0, 20.0, "0.00", 10.08, 20.025},
        {10.0, 20.0, 11.6, 20.0, "3.00", 10.8 - 4 * 0.025, 20.025}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.posicion);
    const auto e = dibuja(c.posicion);
    flb_comprueba(e, c.tramos, atrib.Capa);
  }
  EXPECT_TRUE(LineasMenu.empty());
}

// Bad input draws nothing, reports what the user can fix and leaves the record's height alone.
TEST_F(FormaLibreBarra, EntradaErroneaNoDibuja) {
  struct Caso {
    std::string posicion;
    std::string base;
    std::vector<std::string> memo;
  };
  const std::string falta = sistema("falta");
  const std::vector<Caso> casos = {
      {"7", falta, {"Error", "Fichero " + falta + ".des No existe"}},
      {"99", "", {"No existe la cabecera #99"}},
      {"13", "", {"Formato numerico no valido", "En " + sistema("obra") + ".des"}},
      // The piece of #11 is missing and the next line of its letter belongs to #12.
      {"11", "", {}},
      // A letter no line has.
      {"12Z", "", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.posicion);
    borra_memo_menu();
    atrib.Capa = "CUADROS";
    atrib.Entero2 = 1;
    const auto e = dibuja(c.posicion, c.base);
    EXPECT_TRUE(e.empty());
    EXPECT_EQ(LineasMenu, c.memo);
    EXPECT_EQ(atrib.Capa, kCapaFormaLibre);
    EXPECT_EQ(atrib.Entero2, 5);
    EXPECT_DOUBLE_EQ(atrib.AlturaTexto, 0.1);
  }

  // A schedule without "MED" after the header.
  escribe_lineas_despiece("sinmed.des", {"BARRA", "#5", "DATOS", "0", "fin"});
  borra_memo_menu();
  EXPECT_TRUE(dibuja("5", sistema("sinmed")).empty());
  EXPECT_TRUE(LineasMenu.empty());
}

}  // namespace

namespace {

// The shared fixture's positions through the real chain, whose pieces start with the hook
// segment (0 when there is none): the L bar #2 (0.95 up, then 3.95 along x, every bar alike)
// and the second piece of #1's first family (3.00 + the lap of 1.30), whose letter B takes its
// first segment backwards from (10, 20).
TEST_F(FormaLibreBarra, DespieceDeLaCadena) {
  escribe_definicion_despiece();
  genera_replanteo_estribo(1, armaduras);
  genera_despiece_des(1);
  borra_memo_menu();
  const std::string base = sistema("obraMed1");
  {
    SCOPED_TRACE("2");
    flb_comprueba(dibuja("2", base),
                  {{10.0, 20.0, 10.0, 20.0, "0.00", 10.08, 20.025},
                   {10.0, 20.0, 10.0, 20.5, "0.95", 10.08, 20.25},
                   {10.0, 20.5, 11.6, 20.5, "3.95", 10.8 - 4 * 0.025, 20.525}},
                  atrib.Capa);
  }
  {
    SCOPED_TRACE("1B");
    flb_comprueba(dibuja("1B", base), {{10.0, 20.0, 11.6, 20.0, "4.30", 10.7, 20.025}}, atrib.Capa);
  }
  // The stirrup: the hook and its four sides, a line and a label each.
  EXPECT_EQ(dibuja("3", base).size(), 10u);
  EXPECT_TRUE(LineasMenu.empty());
}

}  // namespace

namespace {

// Inside a run's scope of kept schedules the sketches read their schedule from the disk once,
// however many positions they draw, and draw and report exactly what they draw and report when
// each reading opens the file: the drawings of a run are made once per bar of the schedule.
TEST_F(FormaLibreBarra, EnUnAmbitoLeeElDespieceUnaVezYDibujaLoMismo) {
  const std::vector<std::string> posiciones = {"7",  "7B", "8",   "9",  "10",
                                               "14", "11", "12Z", "99", "13"};
  const auto dibuja_todas = [&] {
    std::vector<std::vector<std::string>> salida;
    for (const std::string& p : posiciones) {
      borra_memo_menu();
      reinicia_contador_entidades_dxf();
      atrib.Capa = "CUADROS";
      atrib.Entero2 = 1;
      dibuja(p);
      std::vector<std::string> s = lineas_host(host("forma.dxf"));
      s.insert(s.end(), LineasMenu.begin(), LineasMenu.end());
      salida.push_back(s);
    }
    return salida;
  };
  const auto sin_ambito = dibuja_todas();
  ASSERT_FALSE(sin_ambito[0].empty());
  const long long antes = lecturas_despiece_disco();
  std::vector<std::vector<std::string>> con_ambito;
  {
    const AmbitoDespiecesEnMemoria despieces;
    con_ambito = dibuja_todas();
  }
  EXPECT_EQ(lecturas_despiece_disco() - antes, 1);
  ASSERT_EQ(con_ambito.size(), sin_ambito.size());
  for (std::size_t i = 0; i < posiciones.size(); ++i)
    EXPECT_EQ(con_ambito[i], sin_ambito[i]) << posiciones[i];
}

}  // namespace
