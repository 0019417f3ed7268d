// The labels of a bar position read back from the entity file they write: the description and
// mark texts, the four point labels, the segment label with a seeded generator, the shape label
// along a leg, the length text and the arrow mark, point by point against coordinates worked out
// by hand from the settings set in the fixture (sizes of the armour-dimension page at their design
// values: a 0.5, b 0.125, c 0.5, d 0.05, e 0.11, h 0.09).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/detailing/etiquetas_barras.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"
#include "drawings/detailing/tests/ayuda_ajustes_etiquetas.hpp"

namespace {

// "Ø" as the entity file holds it (Windows-1252).
const std::string kEtqPhi = "\xD8";

struct EtqEsperada {
  std::string tipo;  // LINE, TEXT or CIRCLE
  int color;
  double x1, y1, x2, y2;  // TEXT: start; CIRCLE: centre and radius in x2
  std::string texto;
};
EtqEsperada etq_linea(int color, double x1, double y1, double x2, double y2) {
  return {"LINE", color, x1, y1, x2, y2, ""};
}
EtqEsperada etq_texto(int color, const std::string& t, double x, double y) {
  return {"TEXT", color, x, y, 0, 0, t};
}
EtqEsperada etq_circulo(int color, double x, double y, double r) {
  return {"CIRCLE", color, x, y, r, 0, ""};
}

void etq_compara(const std::vector<EntidadDxfLeida>& e, const std::vector<EtqEsperada>& q) {
  ASSERT_EQ(e.size(), q.size());
  for (std::size_t i = 0; i < e.size(); ++i) {
    SCOPED_TRACE("entidad " + std::to_string(i));
    EXPECT_EQ(e[i].tipo, q[i].tipo);
    EXPECT_EQ(e[i].color, q[i].color);
    EXPECT_NEAR(e[i].x1, q[i].x1, 1e-4);
    EXPECT_NEAR(e[i].y1, q[i].y1, 1e-4);
    if (q[i].tipo == "LINE") {
      EXPECT_NEAR(e[i].x2, q[i].x2, 1e-4);
      EXPECT_NEAR(e[i].y2, q[i].y2, 1e-4);
    } else if (q[i].tipo == "CIRCLE") {
      EXPECT_NEAR(e[i].altura, q[i].x2, 1e-4);
    } else {
      EXPECT_EQ(e[i].texto, q[i].texto);
    }
  }
}

class EtiquetasBarras : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    EscalaDibujo = 1.0;
    fija_ajustes_etiquetas_prueba();
    AjustesDXF.FijaMarcada(2, true);
  }
  void TearDown() override {
    fija_generador_marca_tramo({});
    reinicia_contador_entidades_dxf();
    reinicia_ajustes_dxf();
    PruebaConCarpeta::TearDown();
  }

  // Opens a fresh entity file; etq_lee closes it and reads its entities back.
  TArchivoTexto& etq_abre() {
    f_.asigna(sistema("etiqueta.ent"));
    EXPECT_TRUE(f_.crea());
    return f_;
  }
  std::vector<EntidadDxfLeida> etq_lee() {
    f_.cierra();
    return lee_entidades_dxf(lineas_host(host("etiqueta.ent")));
  }

  TArchivoTexto f_;
};

TEST_F(EtiquetasBarras, TextosDeDescripcionYMarca) {
  struct Caso {
    bool cm;
    std::string phi1, s1, n1, phi2, s2, codigo;
    std::string descripcion, codigo_queda;
  };
  const std::vector<Caso> casos = {
      {true, "16", "0.20", "4", "", "-1.00", "", kEtqPhi + "16a20", ""},
      {false, "16", "0.20", "4", "", "-1.00", "", kEtqPhi + "16a", ""},
      {true, "16", "0.00", "4", "", "-1.00", "", "4" + kEtqPhi + "16", ""},
      {true, "20", "0.00", "6", "12", "0.20", "INT", "6" + kEtqPhi + "20", "INT"},
      {true, "16", "0.20", "4", "12", "0.00", "", kEtqPhi + "16a20+" + kEtqPhi + "12a0", ""},
      {true, "16", "0.20", "4", "12", "0.125", "", kEtqPhi + "16a20+" + kEtqPhi + "12a12.5", ""},
      {false, "16", "0.20", "4", "12", "0.125", "", kEtqPhi + "16a+" + kEtqPhi + "12a", ""},
      {true, "12", "0.15", "4", "", "-1.00", "2C", "2c" + kEtqPhi + "12a15", ""},
      {true, "12", "0.15", "4", "", "-1.00", "C", "1c" + kEtqPhi + "12a15", ""},
      {true, "10", "0.00", "3", "", "-1.00", "1u", "31U" + kEtqPhi + "10", ""},
      {true, "10", "0.20", "3", "", "-1.00", "2U", "2U" + kEtqPhi + "10a20", ""},
      {true, "10", "0.20", "3", "", "-1.00", "EXT", kEtqPhi + "10a20", "EXT"},
  };
  for (const Caso& c : casos) {
    AjustesDXF.FijaMarcada(2, c.cm);
    std::string codigo = c.codigo;
    // Compared as UTF-8 in memory: the Windows-1252 byte only appears in the file.
    std::string esperada = c.descripcion;
    for (std::size_t p; (p = esperada.find(kEtqPhi)) != std::string::npos;)
      esperada.replace(p, 1, "Ø");
    EXPECT_EQ(texto_descripcion_barra(c.phi1, c.s1, c.n1, c.phi2, c.s2, codigo), esperada)
        << c.codigo << " " << c.s1 << " " << c.s2;
    EXPECT_EQ(codigo, c.codigo_queda);
  }

  EXPECT_EQ(texto_marca_posicion(7, "A", 1, "", true), "7 ");
  EXPECT_EQ(texto_marca_posicion(12, "B", 3, "EXT", true), "12B EXT");
  EXPECT_EQ(texto_marca_posicion(5, "A", 1, "", false), "5");
  EXPECT_EQ(texto_marca_posicion(3, "A", 2, "INT", false), "3A INT");
  EXPECT_NEAR(ancho_estimado_texto("7 ", 0.1), 0.27, 1e-12);
  EXPECT_NEAR(ancho_estimado_texto("3.50", 0.1), 0.4, 1e-12);
  EXPECT_NEAR(ancho_estimado_texto("Ø16", 0.1), 0.36, 1e-12);  // characters, not bytes
}

using EtqMarcaPunto = void (*)(TArchivoTexto&, const std::string&, const std::string&, double,
                               double, double, const std::string&, const std::string&,
                               const std::string&, const std::string&, Reg_AtribDXF&, int,
                               const std::string&, int, const std::string&);

TEST_F(EtiquetasBarras, LasCuatroMarcasDePuntoACoordenadasDeMano) {
  struct Caso {
    const char* nombre;
    EtqMarcaPunto rutina;
    std::string phi1, s1, n1;
    int posicion, piezas;
    std::string letra, codigo;
    // arrowhead corners, leader end, description, mark, circle
    double r1x, r1y, r2x, r2y, lx, ly, dx, dy;
    std::string descripcion;
    double px, py;
    std::string marca;
    double cx, cy, radio;
    bool flechas;
  };
  // Arrowhead: tip at (1, 2), base 0.12 along the leader (steps rounded to 0.001), half width
  // 0.02 across. Texts at the shoulder's height less h/2; widths (n + 1)·0.09·0.9.
  const std::vector<Caso> casos = {
      {"arriba_derecha", dibuja_marca_posicion_arriba_derecha, "16", "0.20", "4", 7, 1, "A", "",
       1.071, 2.099, 1.099, 2.071, 1.5, 2.5, 1.675, 2.455, kEtqPhi + "16a20", 2.292, 2.455, "7 ",
       2.347, 2.5, 0.11, false},
      // position 9 takes the wide offset of the circle
      {"abajo_derecha", dibuja_marca_posicion_abajo_derecha, "16", "0.20", "4", 9, 1, "A", "INT",
       1.099, 1.929, 1.071, 1.901, 1.5, 1.5, 1.675, 1.455, kEtqPhi + "16a20", 2.292, 1.455,
       "9 INT", 2.382, 1.5, 0.11, false},
      // open stirrup: the prefix takes the code, the mark keeps no blank
      {"arriba_izquierda", dibuja_marca_posicion_arriba_izquierda, "16", "0.20", "4", 5, 1, "A",
       "1u", 0.901, 2.071, 0.929, 2.099, 0.5, 2.5, -0.404, 2.455, "1U" + kEtqPhi + "16a20",
       -0.566, 2.455, "5", -0.511, 2.5, 0.11, true},
      // two pieces above position 9: circle radius e + h/2
      {"abajo_izquierda", dibuja_marca_posicion_abajo_izquierda, "20", "0.00", "6", 12, 2, "B",
       "EXT", 0.929, 1.901, 0.901, 1.929, 0.5, 1.5, -0.08, 1.455, "6" + kEtqPhi + "20", -0.728,
       1.455, "12B EXT", -0.638, 1.5, 0.155, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    reinicia_contador_entidades_dxf();
    Reg_AtribDXF atrib;
    atrib.Capa = "ARMADURA";
    c.rutina(etq_abre(), c.phi1, c.s1, 1.0, 2.0, 30.0, c.n1, "12", "-1.00", "0", atrib,
             c.posicion, c.letra, c.piezas, c.codigo);
    const std::vector<EntidadDxfLeida> e = etq_lee();
    etq_compara(e, {etq_linea(1, 1, 2, c.r1x, c.r1y), etq_linea(1, 1, 2, c.r2x, c.r2y),
                    etq_linea(1, c.r1x, c.r1y, c.r2x, c.r2y),
                    etq_texto(3, c.descripcion, c.dx, c.dy), etq_linea(6, 1, 2, c.lx, c.ly),
                    etq_linea(6, c.lx, c.ly, c.lx + (c.flechas ? -0.125 : 0.125), c.ly),
                    etq_texto(3, c.marca, c.px, c.py), etq_circulo(2, c.cx, c.cy, c.radio)});
    for (const EntidadDxfLeida& x : e) {
      EXPECT_EQ(x.capa, c.flechas ? "flechas" : "ARMADURA");
      if (x.tipo == "TEXT") {
        EXPECT_NEAR(x.altura, 0.09, 1e-9);
        EXPECT_NEAR(x.angulo, 0.0, 1e-12);
      }
    }
    // What the record is left with.
    EXPECT_EQ(atrib.Entero2, 2);
    EXPECT_NEAR(atrib.AlturaTexto, 0.09, 1e-12);
    EXPECT_EQ(atrib.Capa, c.flechas ? "flechas" : "ARMADURA");
  }

  // S1 exactly "0": nothing at all, the layer untouched.
  Reg_AtribDXF atrib;
  atrib.Capa = "ARMADURA";
  dibuja_marca_posicion_arriba_izquierda(etq_abre(), "16", "0", 1, 2, 0, "4", "12", "-1.00", "0",
                                         atrib, 7, "A", 1, "");
  EXPECT_TRUE(etq_lee().empty());
  EXPECT_EQ(atrib.Capa, "ARMADURA");

  // The drawing scale multiplies the sizes: the leader end moves to (x0 + 2a, y0 + 2c).
  EscalaDibujo = 2.0;
  dibuja_marca_posicion_arriba_derecha(etq_abre(), "16", "0.20", 1, 2, 0, "4", "12", "-1.00",
                                       "0", atrib, 7, "A", 1, "");
  const std::vector<EntidadDxfLeida> e = etq_lee();
  ASSERT_EQ(e.size(), 8u);
  EXPECT_NEAR(e[4].x2, 2.0, 1e-4);
  EXPECT_NEAR(e[4].y2, 3.0, 1e-4);
  EXPECT_NEAR(e[3].altura, 0.18, 1e-9);
}

TEST_F(EtiquetasBarras, MarcaDeTramoConGeneradorSembrado) {
  // Draws 0 and 50 are refused; 4 places the anchor at a quarter of the bar.
  std::vector<int> sorteos = {0, 50, 4, 1};
  std::size_t llamadas = 0;
  fija_generador_marca_tramo([&]() { return sorteos[llamadas++ % sorteos.size()]; });
  const std::string d = kEtqPhi + "16a20";  // 6 characters, h 0.1

  Reg_AtribDXF atrib;
  atrib.Capa = "ARMADURA";
  // Horizontal, running right, from (0, 1) to (4, 1): Xm = 1, Ya = 0.75, Xa = 0.85, Xb = 0.7.
  dibuja_marca_posicion_tramo(etq_abre(), "16", "0.20", 0, 4, 1, 1, 0, "4", "12", "-1.00", "0",
                              atrib, 7, "A", 1, "");
  etq_compara(etq_lee(), {etq_texto(7, d, 0.05, 0.75), etq_linea(6, 1, 0.75, 0.85, 0.75),
                          etq_linea(6, 1, 0.75, 1, 1), etq_linea(5, 1, 1, 1.05, 0.95),
                          etq_texto(7, "7 ", 0.6, 0.75), etq_circulo(6, 0.64, 0.8, 0.11)});
  EXPECT_EQ(llamadas, 3u);
  EXPECT_EQ(atrib.Entero2, 6);
  EXPECT_NEAR(atrib.AlturaTexto, 0.1, 1e-12);

  // Horizontal running left from (4, 1) to (0, 1), r = 1: the anchor on the far end (4, 1).
  dibuja_marca_posicion_tramo(etq_abre(), "16", "0.20", 4, 0, 1, 1, 0, "4", "12", "-1.00", "0",
                              atrib, 9, "A", 1, "INT");
  etq_compara(etq_lee(), {etq_texto(7, d, 4.35, 1.25), etq_linea(6, 4, 1.25, 4.15, 1.25),
                          etq_linea(6, 4, 1.25, 4, 1), etq_linea(5, 4, 1, 3.95, 1.05),
                          etq_texto(7, "9 INT", 4.35 + 0.6 + 0.3, 1.25),
                          etq_circulo(6, 5.25 + 0.08, 1.3, 0.11)});

  // Vertical, going down from (2, 3) to (2, 1), r = 4 again (0 and 50 refused): Ym = 1.5.
  dibuja_marca_posicion_tramo(etq_abre(), "16", "0.20", 2, 2, 3, 1, 0, "4", "12", "-1.00", "0",
                              atrib, 7, "A", 1, "");
  etq_compara(etq_lee(), {etq_texto(7, d, 2.35, 1.5), etq_linea(6, 2, 1.5, 2.25, 1.5),
                          etq_texto(7, "7 ", 3.05, 1.5), etq_circulo(6, 3.09, 1.55, 0.11)});

  // Inclined, going up: the midpoint, no draw.
  const std::size_t antes = llamadas;
  dibuja_marca_posicion_tramo(etq_abre(), "16", "0.20", 0, 2, 0, 1, 0, "4", "12", "-1.00", "0",
                              atrib, 7, "A", 1, "");
  etq_compara(etq_lee(), {etq_texto(7, d, 0.05, 0.5), etq_linea(6, 1, 0.5, 0.75, 0.5),
                          etq_texto(7, "7 ", -0.05, 0.5), etq_circulo(6, -0.01, 0.55, 0.11)});
  EXPECT_EQ(llamadas, antes);

  // A one-point segment, and S1 exactly "0": nothing.
  dibuja_marca_posicion_tramo(etq_abre(), "16", "0.20", 1, 1, 1, 1, 0, "4", "12", "-1.00", "0",
                              atrib, 7, "A", 1, "");
  EXPECT_TRUE(etq_lee().empty());
  dibuja_marca_posicion_tramo(etq_abre(), "16", "0", 0, 2, 0, 1, 0, "4", "12", "-1.00", "0",
                              atrib, 7, "A", 1, "");
  EXPECT_TRUE(etq_lee().empty());
}

TEST_F(EtiquetasBarras, MarcaDeFormaLongitudDeTramoYFlecha) {
  Reg_AtribDXF atrib;
  atrib.Capa = "ARMADURA";
  std::string total = "3.50";
  bool con_longitud = true;
  // Leg (0, 0)–(2, 0): D = "Ø16a20 L=3.50" (holds a "."), P = "7"; T has 15 characters, half
  // width 16·0.09/2 = 0.72 from A = (1, 0.14); P at (0.28, 0.14), D 2·0.09 + d further on.
  dibuja_marca_forma_barra(etq_abre(), "16", "0.20", 0, 2, 0, 0, 0, "4", "12", "-1.00", "0",
                           atrib, 7, "A", 1, "", total, con_longitud);
  etq_compara(etq_lee(), {etq_texto(3, "7", 0.28, 0.14),
                          etq_texto(3, kEtqPhi + "16a20 L=3.50", 0.51, 0.14),
                          etq_circulo(2, 0.32, 0.185, 0.11)});
  EXPECT_NEAR(atrib.AnguloTexto, 0.0, 1e-12);
  EXPECT_EQ(atrib.Entero2, 2);

  // The text angle: rounded on a leg running right, unrounded on one running left.
  dibuja_marca_forma_barra(etq_abre(), "16", "0.20", 0, 2, 0, 1, 0, "4", "12", "-1.00", "0",
                           atrib, 7, "A", 1, "", total, con_longitud);
  std::vector<EntidadDxfLeida> e = etq_lee();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_NEAR(e[0].angulo, 27.0, 1e-9);
  dibuja_marca_forma_barra(etq_abre(), "16", "0.20", 2, 0, 1, 0, 0, "4", "12", "-1.00", "0",
                           atrib, 7, "A", 1, "", total, con_longitud);
  e = etq_lee();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_NEAR(e[1].angulo, 26.565051, 1e-5);

  // Length text under the leg (0, 0)–(2, 0): h 0.075, A = (1, −0.125), half width
  // 3·0.075·0.9/2 = 0.10125 → 0.101 after the polar step's rounding.
  double x1 = 0, y1 = 0, x2 = 2, y2 = 0;
  std::string texto = "3.50";
  escribe_longitud_tramo(x1, y1, x2, y2, texto, etq_abre(), atrib);
  e = etq_lee();
  etq_compara(e, {etq_texto(3, "3.50", 0.899, -0.125)});
  EXPECT_NEAR(e[0].altura, 0.075, 1e-9);
  EXPECT_EQ(atrib.Entero2, 4);
  EXPECT_NEAR(atrib.AnguloTexto, 0.0, 1e-12);

  // Arrow mark at (1, 1) arriving along 0°, distribution along 90°, length 0.2.
  AtributosDXF = Reg_AtribDXF{};
  AtributosDXF.Capa = "ARMADURA";
  double u1 = 0, u2 = 0, x = 1, y = 1, a = 0, b = 90;
  dibuja_flecha_distribucion(etq_abre(), u1, u2, x, y, a, b);
  etq_compara(etq_lee(), {etq_linea(13, 1, 1, 0.819, 0.915), etq_linea(3, 1, 1, 1, 0.8),
                          etq_linea(13, 1, 1, 0.819, 1.085), etq_linea(3, 1, 1, 1, 1.2)});
  EXPECT_EQ(AtributosDXF.Entero2, 3);
  AtributosDXF = Reg_AtribDXF{};
}

TEST_F(EtiquetasBarras, ColorDeFlechaRealDelArchivoDeAjustes) {
  // The project's settings file holds "0.05" for the arrowhead colour: the label is drawn, the
  // arrowhead by layer (no colour group), instead of a conversion error for every label.
  reinicia_ajustes_dxf();
  AjustesDXF.Carga(ruta_sistema(std::string(RAIZ_FUENTES) + "/data/formato.had"));
  ASSERT_EQ(AjustesDXF.Texto("Edit487"), "0.05");
  Reg_AtribDXF atrib;
  atrib.Capa = "ARMADURA";
  const auto etiquetas = {dibuja_marca_posicion_arriba_derecha, dibuja_marca_posicion_abajo_derecha,
                          dibuja_marca_posicion_arriba_izquierda,
                          dibuja_marca_posicion_abajo_izquierda};
  for (const EtqMarcaPunto rutina : etiquetas) {
    ASSERT_NO_THROW(rutina(etq_abre(), "16", "0.20", 1, 2, 0, "4", "12", "-1.00", "0", atrib, 7,
                           "A", 1, ""));
    const std::vector<EntidadDxfLeida> e = etq_lee();
    ASSERT_EQ(e.size(), 8u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(e[i].color, 0);
    EXPECT_EQ(e[3].color, 3);
  }
  // Whole colours read as before; a text that is not a number still stops the label.
  AjustesDXF.FijaTexto("Edit487", "1");
  dibuja_marca_posicion_arriba_derecha(etq_abre(), "16", "0.20", 1, 2, 0, "4", "12", "-1.00",
                                       "0", atrib, 7, "A", 1, "");
  EXPECT_EQ(etq_lee()[0].color, 1);
  AjustesDXF.FijaTexto("Edit487", "rojo");
  EXPECT_ANY_THROW(dibuja_marca_posicion_arriba_derecha(etq_abre(), "16", "0.20", 1, 2, 0, "4",
                                                        "12", "-1.00", "0", atrib, 7, "A", 1, ""));
  f_.cierra();
}

}  // namespace
