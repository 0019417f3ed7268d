// The label and scale options of the bar drawer (shape mark, "+Ø", arrowed label, shape code,
// x stretch, text factor) on a hand-written schedule of one L bar: what each changes in the DXF
// entities, and the options back at their defaults after every call, found or not.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/detailing/dibujo_barras_despiece.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"

namespace {

// Position 5 of wall 1: one Ø12 bar at 0.20 of sense "-" (it turns right), up 1 m from its origin
// and then 2 m along +x; its stored insertion point is (1, 1). The bend radius drawn is
// 0.024 + 0.012/2 = 0.030.
std::vector<std::string> odb_bloque() {
  DatosBarraDespiece d;
  d.phi1 = 12;
  d.s1 = 0.2;
  d.n1 = 11;
  d.inf = "INF";
  d.h = "EST";
  d.lado_inicial = "-";
  const std::string replanteo = "    1,  -1.000 0.000,  1.000 1.000,  9.000 9.000";
  std::vector<std::string> l = cabecera_posicion_des_prueba(5, d, replanteo);
  for (const auto& [lon, dir] : std::vector<std::pair<double, double>>{{0, 0}, {1, 90}, {2, 0}})
    l.push_back("5 A 1 0 12 0 " + formatea_fijo(lon, 3, 10) + " " + formatea_fijo(dir, 3, 10));
  l.push_back("MED,5,    A," + formatea_fijo(3.0, 3, 10));
  l.push_back("0");
  l.push_back("fin");
  return l;
}

class OpcionesDibujoBarraPrueba : public PruebaDespiece {
 protected:
  void SetUp() override {
    PruebaDespiece::SetUp();
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    AtributosDXF = Reg_AtribDXF{};
    EscalaDibujo = 1.0;
    // The fields without a design value.
    const std::vector<std::pair<std::string, std::string>> campos = {
        {"Edit414", "0.30"}, {"Edit415", "0.05"}, {"Edit416", "0.05"}, {"Edit417", "0.05"},
        {"Edit418", "0.10"}, {"Edit419", "0.10"}, {"Edit420", "5"},    {"Edit421", "5"},
        {"Edit422", "7"},    {"Edit456", "0.1"},  {"Edit457", "7"},    {"Edit458", "5"},
        {"Edit459", "0.2"},  {"Edit460", "6"},    {"Edit461", "0.1"},  {"Edit485", "0.04"},
        {"Edit486", "0.12"}, {"Edit487", "1"},    {"Edit488", "c"},    {"Edit490", "U"},
        {"Edit491", "a"},    {"Edit492", " L="}};
    for (const auto& [c, v] : campos) AjustesDXF.FijaTexto(c, v);
    escribe_lineas_despiece("obraMed1.des", odb_bloque());
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    PruebaDespiece::TearDown();
  }
  // Draws position `posicion` of wall 1 from its stored point into a fresh entity file; returns
  // the file's bytes.
  std::string odb_bytes(OpcionesDibujoBarra& o, const std::string& posicion = "5") {
    reinicia_contador_entidades_dxf();
    TArchivoTexto f;
    f.asigna(sistema("barra.ent"));
    EXPECT_TRUE(f.crea());
    atrib.Capa = "ARMADURA";
    dibuja_barra_desde_despiece(f, atrib, posicion, 0, 0, 1, o, encontrada);
    f.cierra();
    return lee_bytes("barra.ent");
  }
  std::vector<EntidadDxfLeida> odb_dibuja(OpcionesDibujoBarra& o) {
    return lee_entidades_dxf(lineas_dxf_leidas(odb_bytes(o)));
  }

  Reg_AtribDXF atrib;
  bool encontrada = false;
};

bool odb_cerca(double a, double b) { return std::fabs(a - b) < 1e-9; }

bool odb_hay_linea(const std::vector<EntidadDxfLeida>& e, double x1, double y1, double x2,
                   double y2) {
  for (const auto& x : e)
    if (x.tipo == "LINE" && odb_cerca(x.x1, x1) && odb_cerca(x.y1, y1) && odb_cerca(x.x2, x2) &&
        odb_cerca(x.y2, y2))
      return true;
  return false;
}

std::vector<EntidadDxfLeida> odb_de_tipo(const std::vector<EntidadDxfLeida>& e,
                                         const std::string& tipo) {
  std::vector<EntidadDxfLeida> r;
  for (const auto& x : e)
    if (x.tipo == tipo) r.push_back(x);
  return r;
}

bool odb_hay_texto(const std::vector<EntidadDxfLeida>& e, const std::string& t) {
  for (const auto& x : e)
    if (x.tipo == "TEXT" && x.texto == t) return true;
  return false;
}

void odb_fija_todas(OpcionesDibujoBarra& o) {
  o.marca_forma = true;
  o.con_flechas = true;
  o.signo_mas = true;
  o.forma = "2U";
  o.escala_x = 3.0;
  o.FactorTexto = 0.5;
}

void odb_espera_por_defecto(const OpcionesDibujoBarra& o) {
  const OpcionesDibujoBarra d;
  EXPECT_EQ(o.marca_forma, d.marca_forma);
  EXPECT_EQ(o.con_flechas, d.con_flechas);
  EXPECT_EQ(o.signo_mas, d.signo_mas);
  EXPECT_EQ(o.forma, d.forma);
  EXPECT_EQ(o.escala_x, d.escala_x);
  EXPECT_EQ(o.FactorTexto, d.FactorTexto);
  EXPECT_FALSE(d.marca_forma || d.con_flechas || d.signo_mas);
  EXPECT_TRUE(d.forma.empty());
  EXPECT_EQ(d.escala_x, 1.0);
  EXPECT_EQ(d.FactorTexto, 1.0);
}

// The x stretch moves only the x coordinates from the origin (1, 1) and widens the bend; the
// vertical leg keeps its 1 m. escala_barra, by contrast, lengthens both legs.
TEST_F(OpcionesDibujoBarraPrueba, EscalaXEstiraSoloLasAbscisasYElRadio) {
  struct Caso {
    double escala_x, escala_barra;
    double y_codo;   // height of the horizontal leg
    double x_fin;    // end of the horizontal leg
    double radio;    // bend radius drawn
  };
  for (const Caso& c : {Caso{1.0, 1.0, 2.0, 3.0, 0.03}, Caso{2.0, 1.0, 2.0, 5.0, 0.06},
                        Caso{0.5, 1.0, 2.0, 2.0, 0.015}, Caso{2.0, 2.0, 3.0, 9.0, 0.12}}) {
    SCOPED_TRACE(std::to_string(c.escala_x) + " " + std::to_string(c.escala_barra));
    OpcionesDibujoBarra o;
    o.escala_x = c.escala_x;
    o.escala_barra = c.escala_barra;
    o.dibuja_rotulo = false;
    const auto e = odb_dibuja(o);
    EXPECT_TRUE(encontrada);
    EXPECT_TRUE(odb_hay_linea(e, 1.0, 1.0, 1.0, c.y_codo - c.radio));
    EXPECT_TRUE(odb_hay_linea(e, 1.0 + c.radio, c.y_codo, c.x_fin, c.y_codo));
    const auto arcos = odb_de_tipo(e, "ARC");
    ASSERT_EQ(arcos.size(), 1u);
    EXPECT_NEAR(arcos[0].x1, 1.0 + c.radio, 1e-9);
    EXPECT_NEAR(arcos[0].y1, c.y_codo - c.radio, 1e-9);
    EXPECT_NEAR(arcos[0].altura, c.radio, 1e-9);
    // The zero first leg (a point at the origin), two legs and the bend; no label.
    EXPECT_EQ(e.size(), 4u);
  }
}

// Which label is drawn, with which texts, layer and height, for the label options.
TEST_F(OpcionesDibujoBarraPrueba, RotuloSegunLasOpciones) {
  struct Caso {
    std::string nombre;
    bool marca_forma, signo_mas, con_flechas, dibuja_rotulo;
    std::string forma, texto_cara;
    double factor;
    std::string descripcion, marca;  // the texts expected
    bool en_flechas;                 // some entity on layer "flechas"
    int lineas;  // lines: the bar's three (a zero first leg) + arrowhead (3) and leader (2)
  };
  const std::vector<Caso> casos = {
      {"por defecto", false, false, false, true, "", "", 1.0, "Ø12a", "5 ", false, 8},
      {"forma dada", false, false, false, true, "EXT", "INT", 1.0, "Ø12a", "5 EXT", false, 8},
      {"cara sin forma", false, false, false, true, "", "INT", 1.0, "Ø12a", "5 INT", false, 8},
      {"cerco", false, false, false, true, "2U", "", 1.0, "2UØ12a", "5 ", false, 8},
      {"flechas", false, false, true, true, "", "", 1.0, "Ø12a", "5", true, 8},
      {"marca de forma", true, false, false, true, "", "", 1.0, "Ø12a", "5", false, 3},
      {"marca sin rotulo", true, false, false, false, "1c", "", 1.0, "1cØ12a", "5", false, 3},
      {"signo mas", true, true, false, true, "", "", 1.0, "+Ø12a", "5", false, 3},
      {"cerco signo mas", true, true, false, true, "2U", "", 0.5, "2U+Ø12a", "5", false, 3},
      {"sin rotulo", false, true, true, false, "EXT", "", 1.0, "", "", false, 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OpcionesDibujoBarra o;
    o.marca_forma = c.marca_forma;
    o.signo_mas = c.signo_mas;
    o.con_flechas = c.con_flechas;
    o.dibuja_rotulo = c.dibuja_rotulo;
    o.forma = c.forma;
    o.texto_cara = c.texto_cara;
    o.FactorTexto = c.factor;
    const auto e = odb_dibuja(o);
    EXPECT_EQ(static_cast<int>(odb_de_tipo(e, "LINE").size()), c.lineas);
    bool en_flechas = false;
    for (const auto& x : e) en_flechas = en_flechas || x.capa == "flechas";
    EXPECT_EQ(en_flechas, c.en_flechas);
    const auto textos = odb_de_tipo(e, "TEXT");
    if (c.descripcion.empty()) {
      EXPECT_TRUE(textos.empty());
      continue;
    }
    // The description: the stirrup prefix, Ø12 and the spacing word "a" (the spacing follows in
    // cm when the settings show it).
    std::string d = c.descripcion;
    if (AjustesDXF.Marcada(2)) d += "20";
    d.replace(d.find("Ø"), std::string("Ø").size(), "\xD8");  // as the file holds it
    EXPECT_TRUE(odb_hay_texto(e, d)) << d;
    EXPECT_TRUE(odb_hay_texto(e, c.marca)) << c.marca;
    ASSERT_EQ(odb_de_tipo(e, "CIRCLE").size(), 1u);
    // Every label text at the settings' height times the factor; the shape mark lies along the
    // horizontal leg (angle 0), the point label reads horizontally too.
    const double h = convierte_real_sistema(AjustesDXF.Texto("Edit465")) * c.factor;
    for (const auto& t : textos) {
      EXPECT_NEAR(t.altura, h, 1e-9) << t.texto;
      EXPECT_NEAR(t.angulo, 0.0, 1e-9) << t.texto;
    }
  }
}

// After every call the new options are back at their defaults: a found position, a missing one
// and a missing schedule; the drawing after a reset is byte for byte the one of fresh options.
TEST_F(OpcionesDibujoBarraPrueba, OpcionesVuelvenAlValorPorDefecto) {
  OpcionesDibujoBarra limpio;
  const std::string base = odb_bytes(limpio);
  ASSERT_FALSE(base.empty());

  OpcionesDibujoBarra o;
  odb_fija_todas(o);
  EXPECT_NE(odb_bytes(o), base);
  EXPECT_TRUE(encontrada);
  odb_espera_por_defecto(o);
  EXPECT_EQ(odb_bytes(o), base);

  for (const std::string& posicion : {std::string("9"), std::string("5")}) {
    SCOPED_TRACE(posicion);
    if (posicion == "5") {
      ASSERT_TRUE(std::filesystem::remove(host("obraMed1.des")));
    }
    reinicia_menu_planos();
    odb_fija_todas(o);
    EXPECT_TRUE(odb_bytes(o, posicion).empty());
    EXPECT_FALSE(encontrada);
    odb_espera_por_defecto(o);
    if (posicion == "9") {
      ASSERT_FALSE(LineasMenu.empty());
      EXPECT_EQ(LineasMenu.back(), "No existe la cabecera #9");
    }
  }
}

}  // namespace
