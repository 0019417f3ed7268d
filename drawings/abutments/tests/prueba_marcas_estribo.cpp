// The placement helpers and the marks of the abutment sheets: text insertion points against values
// worked out by hand (boxes across x = 0 and y = 0 included), the level marks read back from the
// entity file against their hand geometry, and the EJES routines against the shell's axis-end
// marks they draw through.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/abutments/marcas_estribo.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/simbolos_dxf.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"

namespace {

// Checks where abutment marks and their labels land, by drawing them into a scratch entity file
// and comparing the entities read back, in the order they were written, with expected ones. The
// fixture gives each drawing test known global settings, and its drawing helper creates, fills,
// closes and re-reads the file. Expected line work is held as plain segments matched by index, so
// a routine that draws the right lines in another order fails. The placement test needs neither
// file nor settings, since it only compares returned coordinates.
struct LineaMarcaEst {
  double x1, y1, x2, y2;
};

class MarcasEstribo : public PruebaConCarpeta {
 protected:
  // The settings, the entity counter and the menu state are globals, so they are reset before the
  // layer names are set; resetting afterwards would discard those names.
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    reinicia_menu_planos();
    // NOTAS and EJES written under names of their own.
    const std::pair<const char*, const char*> capas[] = {
        {"ComboBox3", "Layer 2"}, {"Label447", "ejes"}, {"ComboBox5", "Layer 4"},
        {"Label449", "notas"}};
    // Written names that differ from the keys show whether a routine looked the layer up: a record
    // holding "NOTAS" has to come back from the file as "notas".
    for (const auto& [campo, valor] : capas) AjustesDXF.FijaTexto(campo, valor);
  }
  // The level mark test sets the global drawing scale to 2 and SetUp does not touch it, so it is
  // put back here, which also happens when a failed ASSERT leaves the test body early.
  void TearDown() override {
    EscalaDibujo = 1.0;
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    reinicia_menu_planos();
    PruebaConCarpeta::TearDown();
  }

  // Runs the callback on an open file and returns what was written. The file is closed before it
  // is read so that no output is still pending. The name is the same on every call, so the
  // entities are returned by value and two drawings can be compared afterwards.
  std::vector<EntidadDxfLeida> dibujado_me(const std::function<void(TArchivoTexto&)>& d) {
    TArchivoTexto f;
    f.asigna("marcas.ent");
    EXPECT_TRUE(f.crea());
    d(f);
    f.cierra();
    return lee_entidades_dxf(lee_bytes("marcas.ent"));
  }

  // Axis-end marks: a 0.1, b 0.2, c 0.05, d 0.062 (three fill lines), colour 6, e 0.5, f 0.3,
  // label height 0.2.
  static void ajusta_marcas_me() {
    const std::pair<const char*, const char*> v[] = {
        {"Edit429", "0.1"}, {"Edit430", "0.2"}, {"Edit431", "0.05"}, {"Edit432", "0.062"},
        {"Edit433", "6"},   {"Edit434", "0.5"}, {"Edit435", "0.3"},  {"Edit413", "0.2"}};
    for (const auto& [campo, valor] : v) AjustesDXF.FijaTexto(campo, valor);
  }
};

TEST(PosicionCotaEstribo, PuntosDeInsercionContraValoresAMano) {
  struct Caso {
    std::string nombre, texto;
    double h, x1, y1, x2, y2;
    double xx, yx;  // calcula_posicion_cota_x
    double xy, yy;  // calcula_posicion_cota_y
  };
  // Both forms add an offset to the first point. For "12.50", the x form centres the 0.72 width in
  // the gap of 2, giving x = 1.64, and the 0.2 height in the gap of 0.5, giving y = 2.15; the y
  // form swaps the roles, giving 1.9 and 2.14. In the right-to-left case the offset is still added
  // to the first point, so x is 3 + 1.775 = 4.775.
  const std::vector<Caso> casos = {
      // "12.50" counts 4 characters: w = 0.72.
      {"punto decimal", "12.50", 0.2, 1, 2, 3, 2.5, 1 + (2 - 0.72) / 2, 2 + 0.3 / 2,
       1 + 1.8 / 2, 2 + 0.25 - 0.36},
      // One point discounted however many: w = 4·0.5·0.9 = 1.8, wider than the gap of 1.
      {"texto mas ancho", "1.2.3", 0.5, 0, 0, 1, 1, (1.8 - 1) / 2, 0.25, 0.25, 0.5 - 0.9},
      // Across x = 0 and y = 0 the sides are the lengths 4 and 1, not 2 and 0.
      {"a traves del cero", "A1", 0.25, -1, -0.5, 3, 0.5, -1 + (4 - 0.45) / 2, -0.5 + 0.75 / 2,
       -1 + 3.75 / 2, -0.5 + 0.5 - 0.225},
      // Points given right to left: the same sides.
      {"de derecha a izquierda", "A1", 0.25, 3, 0.5, -1, -0.5, 3 + (4 - 0.45) / 2,
       0.5 + 0.75 / 2, 3 + 3.75 / 2, 0.5 + 0.5 - 0.225},
      {"texto vacio", "", 0.3, 2, 0, 4, 1, 3, 0.35, 2 + 1.7 / 2, 0.5},
  };
  for (const Caso& c : casos) {
    double x = 0, y = 0;
    calcula_posicion_cota_x(c.texto, c.h, c.x1, c.y1, c.x2, c.y2, x, y);
    EXPECT_NEAR(x, c.xx, 1e-12) << c.nombre;
    EXPECT_NEAR(y, c.yx, 1e-12) << c.nombre;
    calcula_posicion_cota_y(c.texto, c.h, c.x1, c.y1, c.x2, c.y2, x, y);
    EXPECT_NEAR(x, c.xy, 1e-12) << c.nombre;
    EXPECT_NEAR(y, c.yy, 1e-12) << c.nombre;
  }
}

TEST_F(MarcasEstribo, MarcasDeNivelContraGeometriaAMano) {
  struct Caso {
    std::string nombre;
    std::function<void(TArchivoTexto&, Reg_AtribDXF&)> dibuja;
    // In the order the routine writes them.
    std::vector<LineaMarcaEst> lineas;
    std::string texto;  // empty: no TEXT
    double tx, ty;
  };
  // A triangle with its tip on the marked point (2, 1) and its base 0.05 above, then a stem 0.5
  // high.
  const std::vector<LineaMarcaEst> arriba = {
      {2, 1, 2.05, 1.05}, {2.05, 1.05, 1.95, 1.05}, {1.95, 1.05, 2, 1}, {2, 1, 2, 1.5}};
  // Works on a copy, so the shared triangle and stem stay unchanged while the leg ends at 1.8 for
  // marks turned left or 2.2 for those turned right.
  auto con_pata = [&](double x_fin) {
    std::vector<LineaMarcaEst> l = arriba;
    l.push_back({2, 1.5, x_fin, 1.5});
    return l;
  };
  // A label on the right starts 0.05 past the leg's end (2.2 to 2.25); on the left it starts 0.45
  // before it (1.8 to 1.35). The lower mark is mirrored downwards with a longer stem, 0.6, and its
  // label sits 0.15 below the leg.
  const std::vector<Caso> casos = {
      {"A1", [](TArchivoTexto& f, Reg_AtribDXF& a) { dibuja_marca_A1(f, a, 2, 1); },
       con_pata(1.8), "A1", 1.35, 1.5},
      {"A3", [](TArchivoTexto& f, Reg_AtribDXF& a) { dibuja_marca_A3(f, a, 2, 1); },
       con_pata(2.2), "A3", 2.25, 1.5},
      {"A0", [](TArchivoTexto& f, Reg_AtribDXF& a) { dibuja_marca_A0(f, a, 2, 1); },
       con_pata(1.8), "A0", 1.35, 1.5},
      {"sup",
       [](TArchivoTexto& f, Reg_AtribDXF& a) {
         dibuja_marca_nivel_texto_sup(f, "Z1.SUP", a, 2, 1);
       },
       con_pata(2.2), "Z1.SUP", 2.25, 1.5},
      {"inf",
       [](TArchivoTexto& f, Reg_AtribDXF& a) {
         dibuja_marca_nivel_texto_inf(f, "Z2.INF", a, 2, 1);
       },
       {{2, 1, 1.95, 0.95}, {1.95, 0.95, 2.05, 0.95}, {2.05, 0.95, 2, 1}, {2, 1, 2, 0.4},
        {2, 0.4, 2.2, 0.4}},
       "Z2.INF", 2.25, 0.25},
      // A leader of zero length is still written.
      {"invertida",
       [](TArchivoTexto& f, Reg_AtribDXF& a) { dibuja_marca_nivel_invertida(f, a, 2, 1, 3, 1); },
       {{2, 1, 2.05, 1.05}, {2.05, 1.05, 1.95, 1.05}, {1.95, 1.05, 2, 1}, {2, 1, 2, 1},
        {2, 1, 3, 1}},
       "", 0, 0},
  };
  // The labels are written at the record's height, not scaled.
  EscalaDibujo = 2.0;
  for (const Caso& c : casos) {
    // A fresh record for each case, because a labelled mark changes the angle. Starting from 30
    // makes the change to 0 visible.
    Reg_AtribDXF a;
    a.AlturaTexto = 0.25;
    a.AnguloTexto = 30;
    a.Capa = "NOTAS";
    const auto v = dibujado_me([&](TArchivoTexto& f) { c.dibuja(f, a); });
    // Stops the test on a wrong count, since the indexing and v.back() below rely on it: five
    // lines plus one text make 6, or 5 for the mark without a label.
    ASSERT_EQ(v.size(), c.lineas.size() + (c.texto.empty() ? 0 : 1)) << c.nombre;
    for (std::size_t i = 0; i < c.lineas.size(); ++i) {
      EXPECT_EQ(v[i].tipo, "LINE") << c.nombre;
      EXPECT_EQ(v[i].capa, "notas") << c.nombre;
      EXPECT_NEAR(v[i].x1, c.lineas[i].x1, 1e-9) << c.nombre << " " << i;
      EXPECT_NEAR(v[i].y1, c.lineas[i].y1, 1e-9) << c.nombre << " " << i;
      EXPECT_NEAR(v[i].x2, c.lineas[i].x2, 1e-9) << c.nombre << " " << i;
      EXPECT_NEAR(v[i].y2, c.lineas[i].y2, 1e-9) << c.nombre << " " << i;
    }
    if (c.texto.empty()) {
      EXPECT_EQ(a.AnguloTexto, 30.0) << c.nombre;  // the record is left alone
      continue;
    }
    const EntidadDxfLeida& t = v.back();
    EXPECT_EQ(t.tipo, "TEXT") << c.nombre;
    EXPECT_EQ(t.texto, c.texto) << c.nombre;
    EXPECT_EQ(t.capa, "notas") << c.nombre;
    EXPECT_NEAR(t.x1, c.tx, 1e-9) << c.nombre;
    EXPECT_NEAR(t.y1, c.ty, 1e-9) << c.nombre;
    EXPECT_NEAR(t.altura, 0.25, 1e-12) << c.nombre;
    EXPECT_EQ(t.angulo, 0.0) << c.nombre;
    EXPECT_EQ(a.AnguloTexto, 0.0) << c.nombre;
    EXPECT_EQ(a.AlturaTexto, 0.25) << c.nombre;
  }
}

TEST_F(MarcasEstribo, RotuloLargoSeCortaA255Caracteres) {
  // Accented letters count as one character (one byte each in the entity file).
  std::string largo, esperado;
  // The 300 characters take 450 bytes in UTF-8, so a cut at 255 bytes would keep only 170 of them;
  // the expected text keeps 255 characters, one byte each.
  for (int i = 0; i < 300; ++i) {
    largo += i % 2 == 0 ? "\u00C1" : "b";
    if (i < 255) esperado += i % 2 == 0 ? "\xC1" : "b";
  }
  Reg_AtribDXF a;
  const auto v = dibujado_me([&](TArchivoTexto& f) {
    dibuja_marca_nivel_texto_inf(f, largo, a, 0, 0);
    dibuja_marca_nivel_texto_sup(f, "corto", a, 0, 0);
  });
  // Each mark gives five lines and then its text, so the labels are at 5 and 11. The second one
  // shows that a short label after a cut one is written whole.
  ASSERT_EQ(v.size(), 12u);
  EXPECT_EQ(v[5].texto, esperado);
  EXPECT_EQ(v[11].texto, "corto");
}

TEST_F(MarcasEstribo, ExtremosDeEjesSonLasMarcasDelShellEnLaCapaEjes) {
  ajusta_marcas_me();
  using Nuestra = void (*)(TArchivoTexto&, Reg_AtribDXF&, const std::string&, double, double,
                           double, double);
  using DelShell = void (*)(TArchivoTexto&, Reg_AtribDXF&, const std::string&, double, double,
                            double, double, double);
  // The shell routines take one more number at the end, passed as 0.0 below, so the two sides need
  // separate pointer types.
  const std::vector<std::pair<Nuestra, DelShell>> pares = {
      {dibuja_extremos_ejes_izq, dibuja_marcas_extremos_izq},
      {dibuja_extremos_ejes_texto, dibuja_marcas_extremos_der},
      {dibuja_extremos_ejes_sup, dibuja_marcas_extremos_sup}};
  for (std::size_t k = 0; k < pares.size(); ++k) {
    // Layer, angle and height start at values the routine must replace, so the checks at the end
    // of the loop cannot pass by leaving the record alone.
    Reg_AtribDXF a;
    a.Capa = "NOTAS";
    a.AnguloTexto = 45;
    a.AlturaTexto = 0.7;
    const auto v = dibujado_me([&](TArchivoTexto& f) { pares[k].first(f, a, "2", 1, 4, 1, -3); });
    Reg_AtribDXF b;
    b.Capa = "EJES";
    const auto w =
        dibujado_me([&](TArchivoTexto& f) { pares[k].second(f, b, "2", 1, 4, 1, -3, 0.0); });
    ASSERT_EQ(v.size(), w.size()) << k;
    // Two empty drawings would also match each other, so a minimum size is required before
    // comparing.
    ASSERT_GT(v.size(), 2u) << k;
    for (std::size_t i = 0; i < v.size(); ++i) {
      EXPECT_EQ(v[i].tipo, w[i].tipo) << k << " " << i;
      EXPECT_EQ(v[i].capa, "ejes") << k << " " << i;
      EXPECT_EQ(v[i].color, w[i].color) << k << " " << i;
      EXPECT_DOUBLE_EQ(v[i].x1, w[i].x1) << k << " " << i;
      EXPECT_DOUBLE_EQ(v[i].y1, w[i].y1) << k << " " << i;
      EXPECT_DOUBLE_EQ(v[i].x2, w[i].x2) << k << " " << i;
      EXPECT_DOUBLE_EQ(v[i].y2, w[i].y2) << k << " " << i;
      EXPECT_EQ(v[i].texto, w[i].texto) << k << " " << i;
      EXPECT_EQ(v[i].angulo, 0.0) << k << " " << i;
    }
    EXPECT_EQ(v.back().texto, "2") << k;
    // The record keeps the written layer name, not the key "EJES", and the height of 0.2 comes
    // from the settings instead of the initial 0.7.
    EXPECT_EQ(a.Capa, "ejes") << k;
    EXPECT_EQ(a.AnguloTexto, 0.0) << k;
    EXPECT_EQ(a.AlturaTexto, 0.2) << k;
    EXPECT_EQ(a.Entero2, 0) << k;
  }
}

}  // namespace
