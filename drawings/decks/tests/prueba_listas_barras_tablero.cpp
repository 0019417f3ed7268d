// The bar-list fields and reinforcement utilities of the deck drawings: bar lines split by hand
// into mark, description, diameter and length; the stretch of an abscissa and its red report; the
// line numbers outside the list refused; the header test on a file's last line; the centimetre
// comparison at and past 0.01; the shape classes of small hand outlines; the anchorage from a
// small data file and anchorage table; the anchorage stroke as written to a CDL script.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// A bar list with `lineas` from line 1 on.
Reg_ListaBarras lista_lbt(const std::vector<std::string>& lineas) {
  Reg_ListaBarras l;
  for (int i = 0; i < static_cast<int>(lineas.size()); ++i) l[i + 1] = lineas[i];
  return l;
}

using ListasBarrasTablero = PruebaTablero;

TEST_F(ListasBarrasTablero, LineaDeBarraEnMarcaDescripcionDiametroYLongitud) {
  struct Caso {
    std::string linea, marca, descripcion;
    int diametro;
    double longitud;
  };
  const std::vector<Caso> casos = {
      {"3,2í8,1.20", "3", "2í8", 8, 1.20},
      {"12,5í16,3.45", "12", "5í16", 16, 3.45},
      {"12 A,4í20,2.00", "12", "4í20", 20, 2.00},        // mark cut at its blank
      {"7,12C,0.80", "7", "12C", 12, 0.80},              // no sign: its first two characters
      {"5,2í8+3í10,1.5", "5", "2í8+3í10", 8, 1.5},       // the first sign
      {"6,1í6x,0.5m", "6", "1í6x", 6, 0.5},              // one digit, then a non-digit
      {"0, í0,0.00", "0", " í0", 0, 0.0},                // a group without bars
      {"A,2í8,1.00", "A", "2í8", 0, 1.00},               // a letter first: no bar
      {" 4,2í8,1.00", "", "2í8", 0, 1.00},               // a blank first: no bar
      {"4,1234567890í12345678,2.5", "4", "1234567890í123456", 12, 2.5},  // cut to 17 / 15
      {"4,123456789012345í16,1", "4", "123456789012345í1", 12, 1.0},    // sign past 15
      {"123456789012,x,1", "1234567890", "x", 0, 1.0},                  // mark cut to 10
      {"12345678901234567890123456,x,1", "", "x", 0, 1.0},             // comma past 25
      {"25", "", "", 0, 0.0},                                         // the count line
      {"9,3í12", "9", "", 0, 0.0},                                     // no second comma
      {"8,2í8,2.", "8", "2í8", 8, 2.0},                                 // reals as far as they go
      {"8,2í8, .5e1x", "8", "2í8", 8, 5.0},
      {"8,2í8,-1.5e", "8", "2í8", 8, -1.5},
  };
  for (const auto& c : casos) {
    const Reg_ListaBarras l = lista_lbt({"1", c.linea});
    std::string marca = "?", descripcion = "?";
    obten_marca_barra_lista(l, 2, marca);
    obten_descripcion_barra_lista(l, 2, descripcion);
    EXPECT_EQ(marca, c.marca) << c.linea;
    EXPECT_EQ(descripcion, c.descripcion) << c.linea;
    EXPECT_EQ(obten_diametro_barra_lista(l, 2), c.diametro) << c.linea;
    EXPECT_DOUBLE_EQ(obten_longitud_barra_lista(l, 2), c.longitud) << c.linea;
  }
}

TEST_F(ListasBarrasTablero, UnaLineaFueraDeLaListaTerminaLaEjecucion) {
  const Reg_ListaBarras l = lista_lbt({"1", "3,2í8,1.20"});
  std::string texto;
  for (int i : {0, -1, 101}) {
    EXPECT_THROW(obten_diametro_barra_lista(l, i), ErrorRango) << i;
    EXPECT_THROW(obten_longitud_barra_lista(l, i), ErrorRango) << i;
    EXPECT_THROW(obten_descripcion_barra_lista(l, i, texto), ErrorRango) << i;
    EXPECT_THROW(obten_marca_barra_lista(l, i, texto), ErrorRango) << i;
  }
  // A count past the list's 99 bar lines reaches line 101 before reaching x.
  Reg_ListaBarras larga = lista_lbt({"150"});
  for (int i = 2; i <= 100; ++i) larga[i] = "1,2í8,1.00";
  EXPECT_THROW(busca_tramo_armadura_abscisa(larga, 500.0), ErrorRango);
  EXPECT_EQ(busca_tramo_armadura_abscisa(larga, 50.0), 51);
  EXPECT_THROW(descarta_lineas_lista_barras(larga, -1, 0), ErrorRango);
  EXPECT_EQ(larga[2], "1,2í8,1.00");
}

TEST_F(ListasBarrasTablero, TramoDeUnaAbscisa) {
  const Reg_ListaBarras l = lista_lbt({"3", "1,2í8,0.70", "2,2í8,0.10", "3,2í8,4.20", "9,x,50"});
  const struct {
    double x;
    int linea;
  } casos[] = {{-1.0, 2}, {0.0, 2}, {0.7, 2}, {0.71, 3}, {0.8, 3}, {0.81, 4}, {5.0, 4}};
  for (const auto& c : casos) EXPECT_EQ(busca_tramo_armadura_abscisa(l, c.x), c.linea) << c.x;
  EXPECT_TRUE(memo_tablero.empty());
}

TEST_F(ListasBarrasTablero, UnaAbscisaMasAllaDelTotalSeInformaEnRojo) {
  const Reg_ListaBarras l = lista_lbt({"2", "1,2í8,3.00", "2,2í8,4.50", "3,2í8,9.99"});
  EXPECT_EQ(busca_tramo_armadura_abscisa(l, 9.2), 0);
  EXPECT_EQ(memo_tablero,
            (std::vector<std::string>{
                "<borra>", "<color 255>",
                "X de la secc. a dibujar es mayor a la Long. total de las armaduras", "<borra>",
                "Long.total armaduras 7.5000 x seccion 9.2000"}));
  EXPECT_EQ(LineasMenu, std::vector<std::string>{"Long.total armaduras 7.5000 x seccion 9.2000"});

  // No bar lines: reported for any x.
  for (const std::string cuenta : {"0", "", "x"}) {
    reinicia_menu_planos();
    EXPECT_EQ(busca_tramo_armadura_abscisa(lista_lbt({cuenta, "1,2í8,3.00"}), 0.0), 0);
    EXPECT_EQ(LineasMenu, std::vector<std::string>{"Long.total armaduras 0.0000 x seccion 0.0000"});
  }
}

TEST_F(ListasBarrasTablero, DescartaLasPrimerasLineasDeBarras) {
  Reg_ListaBarras l = lista_lbt({"4", "1,a,1", "2,b,2", "3,c,3", "4,d,4", "viejo"});
  descarta_lineas_lista_barras(l, 2, 2);
  EXPECT_EQ(l, lista_lbt({"2", "3,c,3", "4,d,4", "3,c,3", "4,d,4", "viejo"}));
  // Nothing to move when k reaches the count: only line 1 changes.
  descarta_lineas_lista_barras(l, 2, 0);
  EXPECT_EQ(l, lista_lbt({"0", "3,c,3", "4,d,4", "3,c,3", "4,d,4", "viejo"}));
}

TEST_F(ListasBarrasTablero, IgualAlCentimetro) {
  const struct {
    double a, b;
    bool igual;
  } casos[] = {
      {1.00, 1.01, true},    {1.01, 1.00, true},   {1.00, 1.0101, false}, {-1.00, -1.01, true},
      {0.0, 0.0, true},      {2.0, 2.02, false},   {0.0, -0.01, true},    {100.0, 100.011, false},
  };
  for (const auto& c : casos) EXPECT_EQ(es_igual_cm(c.a, c.b), c.igual) << c.a << " " << c.b;
}

TEST_F(ListasBarrasTablero, CabeceraEnElFichero) {
  const struct {
    std::vector<std::string> lineas;
    bool encontrada;
  } casos[] = {
      {{"x", "**BLOQUE", "1 2"}, true},
      {{"**BLOQUE", "1 2"}, true},
      {{"x", "**BLOQUE"}, false},  // the last line: no data after it
      {{"**BLOQUE"}, false},
      {{}, false},
      {{"**bloque", "1"}, false},
      {{"**BLOQUE ", "1"}, false},
  };
  for (const auto& c : casos) {
    escribe_lineas_tablero("datos.txt", c.lineas);
    bool encontrada = !c.encontrada;
    existe_cabecera_en_fichero("**BLOQUE", encontrada, sistema("datos.txt"));
    EXPECT_EQ(encontrada, c.encontrada) << (c.lineas.empty() ? "" : c.lineas.front());
  }
  EXPECT_TRUE(memo_tablero.empty());
  bool encontrada = true;
  EXPECT_THROW(existe_cabecera_en_fichero("**BLOQUE", encontrada, sistema("falta.txt")), ErrorES);
}

// Outline values in the order X[1..10]: left top corner, right top corner, right edge underside,
// right cantilever root, right web top, right bottom corner, left bottom corner, left web top,
// left cantilever root, left edge underside.
struct ContornoLbt {
  std::vector<double> x, y;
};

int clase_lbt(const ContornoLbt& c) {
  TContornoSeccion x, y;
  for (int k = 1; k <= 10; ++k) {
    x[k] = c.x[k - 1];
    y[k] = c.y[k - 1];
  }
  return clasifica_forma_seccion(x, y);
}

TEST_F(ListasBarrasTablero, ClasesDeSeccionDeContornosAMano) {
  // A box: cantilevers to +-6, roots at +-4, haunches to the web tops at +-3, webs down to +-2.5.
  const ContornoLbt cajon = {{-6, 6, 6, 4, 3, 2.5, -2.5, -3, -4, -6},
                             {0, 0, -0.2, -0.4, -0.6, -2, -2, -0.6, -0.4, -0.2}};
  auto con = [&cajon](std::vector<double> x6y6x4x5) {
    ContornoLbt c = cajon;
    c.x[5] = x6y6x4x5[0];
    c.y[5] = x6y6x4x5[1];
    c.x[3] = x6y6x4x5[2];
    c.x[4] = x6y6x4x5[3];
    return c;
  };
  const struct {
    const char* que;
    ContornoLbt contorno;
    int clase;
  } casos[] = {
      {"inclined web with haunch", cajon, 5},
      {"vertical web with haunch", con({3, -2, 4, 3}), 6},
      {"vertical within a centimetre", con({3.009, -2, 4, 3}), 6},
      {"inclined by two centimetres", con({3.02, -2, 4, 3}), 5},
      {"inclined web without haunch", con({3.5, -2, 4, 4}), 7},
      {"vertical web without haunch", con({4, -2, 4, 4}), 8},
      {"no web height, nothing else", con({2.5, -0.6, 4, 3}), 0},
      {"slab, cantilevers, flat underside",
       {{-6, 6, 6, 4, 4, 4, -4, -3.5, -4, -6}, {0, 0, -0.2, -1, -1, -1, -1, -1, -1, -0.2}}, 1},
      {"no right cantilever",
       {{-5, 5, 5, 5, 5, 5, -5, -5, -5, -5}, {0, 0, -1, -1, -1, -1, -1, -0.5, -0.5, -0.5}}, 2},
      {"haunch with width, no web",
       {{-6, 6, 6, 4, 3, 3, -3, -3, -4, -6}, {0, 0, -0.2, -0.5, -1, -1, -1, -1, -0.5, -0.2}}, 3},
      {"neither haunch width nor web",
       {{-6, 6, 6, 4, 4, 4, -4, -4, -4, -6}, {0, 0, -0.2, -0.5, -1, -1, -1, -1, -0.5, -0.2}}, 4},
      {"rectangle: 2 and 4 hold, 4 wins",
       {{-5, 5, 5, 5, 5, 5, -5, -5, -5, -5}, {0, 0, -1, -1, -1, -1, -1, -1, -1, -1}}, 4},
  };
  for (const auto& c : casos) EXPECT_EQ(clase_lbt(c.contorno), c.clase) << c.que;
}

// An anchorage table with concretes 200 and 300 in obra.cpa, and the data file's materials block
// with a given second line (its second value the deck concrete).
class AnclajeTableroLbt : public PruebaTablero {
 protected:
  void SetUp() override {
    PruebaTablero::SetUp();
    ArchivoCpa = sistema("obra.cpa");
    escribe_lineas_tablero("obra.cpa", {"**ANCLAJES_TOLVEX", "200", "12 0.50 0.70", "300",
                                        "12 0.40 0.55", "16 0.58 0.83"});
  }
  void datos(const std::string& linea_hormigones) {
    escribe_lineas_tablero("obra.dat", {"**DATOS_GENERALES", "3 10", "**CARACTERISTICAS_MATERIALES",
                                        "1.0 HP-40", linea_hormigones, "5100 1.15"});
  }
};

TEST_F(AnclajeTableroLbt, LongitudPorHormigonDiametroYPosicion) {
  datos("150 300.7 250 250 1.5");  // the deck concrete truncated to 300
  EXPECT_DOUBLE_EQ(obten_anclaje_tablero(12, "SUP"), 0.55);
  EXPECT_DOUBLE_EQ(obten_anclaje_tablero(12, "INF"), 0.40);
  EXPECT_DOUBLE_EQ(obten_anclaje_tablero(16, "SUP"), 0.83);
  EXPECT_TRUE(memo_tablero.empty());

  // Below 250: reported in red, and the table still answers.
  datos("150 200 250 250 1.5");
  EXPECT_DOUBLE_EQ(obten_anclaje_tablero(12, "SUP"), 0.70);
  EXPECT_EQ(memo_tablero, (std::vector<std::string>{"<borra>", "<color 255>",
                                                    "Material tablero no contemplado <250"}));
}

TEST_F(AnclajeTableroLbt, BloqueAusenteDatoNoNumericoYDatosQueNoAbren) {
  escribe_lineas_tablero("obra.dat", {"**DATOS_GENERALES", "3 10"});
  EXPECT_DOUBLE_EQ(obten_anclaje_tablero(12, "SUP"), 0.0);
  EXPECT_TRUE(memo_tiene_tablero("Material tablero no contemplado <250"));
  EXPECT_TRUE(memo_tiene_tablero("No se encontró el anclaje requerido por el hormigón :0"));

  datos("150 H-30 250 250 1.5");
  try {
    obten_anclaje_tablero(12, "SUP");
    ADD_FAILURE() << "a strength that is not a number";
  } catch (const ErrorES& e) {
    EXPECT_EQ(e.codigo(), 106);
  }
  ArchivoDatos = sistema("falta.dat");
  EXPECT_THROW(obten_anclaje_tablero(12, "SUP"), ErrorES);
}

TEST_F(ListasBarrasTablero, TrazoDeAnclajeSegunLaZona) {
  // L = 5 at an angle whose cosine is 0.8 and sine 0.6: a step of (4, 3) from (1, 2).
  const double a = std::atan2(0.6, 0.8);
  const struct {
    std::string zona;
    double x1, y1;
    std::string linea;
  } casos[] = {
      {"VoIzSuTr", 5, 5, "LINE 1.0000,2.0000,0.0000,5.0000,5.0000,0.0000,6,3,1,5,0,6,8"},
      {"VoDrInTr", -3, -1, "LINE 1.0000,2.0000,0.0000,-3.0000,-1.0000,0.0000,6,3,1,5,0,6,8"},
      {"AnclaIzq", -3, -1, "LINE 1.0000,2.0000,0.0000,-3.0000,-1.0000,0.0000,6,3,1,5,0,6,8"},
      {"VoDrSuTr", -3, -1, "LINE 1.0000,2.0000,0.0000,-3.0000,-1.0000,0.0000,6,3,1,5,0,6,8"},
      {"LatIzqIn", 5, -1, "LINE 1.0000,2.0000,0.0000,5.0000,-1.0000,0.0000,6,3,1,5,0,6,8"},
  };
  for (const auto& c : casos) {
    Reg_AtribDXF atrib;
    atrib.Entero3 = 3;
    atrib.Entero5 = 5;
    atrib.Entero8 = 8;
    atrib.Entero9 = 9;
    TArchivoTexto f;
    f.asigna(sistema("anclaje.cdl"));
    ASSERT_TRUE(f.crea());
    double x1 = 0, y1 = 0;
    dibuja_linea_anclaje_zona(f, 5.0, 1.0, 2.0, a, atrib, c.zona, x1, y1);
    f.cierra();
    EXPECT_NEAR(x1, c.x1, 1e-12) << c.zona;
    EXPECT_NEAR(y1, c.y1, 1e-12) << c.zona;
    EXPECT_EQ(lee_bytes("anclaje.cdl"), c.linea + "\r\n") << c.zona;
    EXPECT_EQ((std::vector<int>{atrib.Entero2, atrib.Entero4, atrib.Entero7, atrib.Entero9}),
              (std::vector<int>{6, 1, 6, 9}));
  }
}

}  // namespace
