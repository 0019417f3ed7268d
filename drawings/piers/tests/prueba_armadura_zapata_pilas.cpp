// Footing bars of the reinforcement elevations: the bar along the view in its three stock-length
// cases (one bar; two pieces with a dimensioned lap; two pieces where the second is the lap), the
// marks the front view files in the register and the side view quotes, the .DES records, the
// side-face columns' keys and dots, and the perimeter-bar type.
//
// Footings here stand on y = 0 (bottom) with depth h = 1 (hook 0.75), cover 0.05, x from 0; the
// bending detail is drawn 3 below the layer's level (dy = 3).

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "drawings/piers/armadura_zapata_pilas.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/piers/marcas_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"

namespace {

struct RegistroDesZapataPrueba {
  int marca = 0;
  std::string texto;
  double longitud = 0.0;
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  char codigo = ' ';
};

std::vector<std::string> lineas_texto_zapata_prueba(const std::string& bytes) {
  std::vector<std::string> lineas;
  std::istringstream texto(cp1252_a_utf8(bytes));
  for (std::string l; std::getline(texto, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lineas.push_back(l);
  }
  return lineas;
}

class PruebaArmaduraZapataPilas : public PruebaObraPilas {
 protected:
  void SetUp() override {
    PruebaObraPilas::SetUp();
    usa_programa_pilas(ProgramaPilas::Armadura);
    ArchivoAuxiliarDespiece = "Nrodespi7.txt";
    TArchivoTexto r;
    crea_archivo_nro_despiece(r);
    cierra_archivo_nro_despiece(r);
    escribe_ultimo_despiece_pilas(10);
  }

  // Draws with `dibuja` into a script and a bar data file of its own; returns the script lines.
  template <class Dibujo>
  std::vector<std::string> dibuja_zapata(Dibujo dibuja) {
    TArchivoTexto des;
    des.asigna(sistema("prueba.DES"));
    EXPECT_TRUE(des.crea());
    auto lineas = lineas_guion_pilas(sistema("zap"), host("zap.cdl"), [&](TArchivoTexto& f) {
      Reg_AtribDXF a;
      inicializa_atributos_pilas(a);
      dibuja(f, a, des);
    });
    des.cierra();
    return lineas;
  }

  // The .DES entries: three lines each ("mark text", length, "x1 y1 x2 y2 code").
  std::vector<RegistroDesZapataPrueba> registros_des() const {
    const auto l = lineas_texto_zapata_prueba(lee_bytes("prueba.DES"));
    std::vector<RegistroDesZapataPrueba> r;
    for (std::size_t i = 0; i + 2 < l.size(); i += 3) {
      RegistroDesZapataPrueba e;
      std::istringstream a(l[i]);
      a >> e.marca;
      std::getline(a >> std::ws, e.texto);
      e.longitud = std::stod(l[i + 1]);
      std::istringstream c(l[i + 2]);
      c >> e.x1 >> e.y1 >> e.x2 >> e.y2 >> e.codigo;
      r.push_back(e);
    }
    return r;
  }

  std::vector<std::string> registro_marcas() const {
    return lineas_texto_zapata_prueba(lee_bytes(ArchivoAuxiliarDespiece));
  }

  std::vector<std::string> dibuja_barra(double ancho, double solape, const std::string& capa,
                    const std::string& vista, const std::string& texto = "í16a0.20") {
    const double y0 = capa == "I" ? 0.0 : 1.0;
    return dibuja_zapata([&](TArchivoTexto& f, Reg_AtribDXF& a, TArchivoTexto& des) {
      dibuja_barra_zapata_pilas(f, a, texto, 0.0, y0, ancho, 1.0, 0.05, solape, 3.0, capa, vista,
                                des);
    });
  }
};

int cuenta_lineas_zapata_prueba(const std::vector<std::string>& lineas, const std::string& inicio,
                                const std::string& contiene) {
  int n = 0;
  for (const auto& bytes : lineas) {
    const std::string l = cp1252_a_utf8(bytes);
    if (l.rfind(inicio, 0) == 0 && l.find(contiene) != std::string::npos) ++n;
  }
  return n;
}

}  // namespace

// The three cases by the 12 m stock length: records (mark, length, code, level) of each piece.
TEST_F(PruebaArmaduraZapataPilas, BarraALoLargoSegunLongitudComercial) {
  struct Caso {
    const char* nombre;
    double ancho;  // footing width; L = ancho - 0.10
    std::vector<RegistroDesZapataPrueba> esperados;
    std::vector<std::string> registro;
    int ultimo;
  };
  const double y = -3.0;  // bottom layer at 0, detail 3 below
  const std::vector<Caso> casos = {
      // L 5.90, L + 2H = 7.40: one bar with two hooks.
      {"A", 6.0,
       {{11, "í16a0.20", 5.90, 0.05, y, 5.95, y, 'A'},
        {11, "í16a0.20", 0.75, 0.05, y, 0.05, y + 0.75, 'I'},
        {11, "í16a0.20", 0.75, 5.95, y, 5.95, y + 0.75, 'D'}},
       {"**ZAPATA.ARMADURA.FRONTAL", "**F1", "11"},
       11},
      // L 12.00: piece 1 straight 11.25, piece 2 0.75 + lap 1.30 = 2.05, 0.3 higher.
      {"B", 12.1,
       {{11, "í16a0.20", 11.25, 0.05, y, 11.30, y, 'A'},
        {11, "í16a0.20", 0.75, 0.05, y, 0.05, y + 0.75, 'I'},
        {12, "í16a0.20", 2.05, 10.00, y + 0.3, 12.05, y + 0.3, 'A'},
        {12, "í16a0.20", 0.75, 12.05, y + 0.3, 12.05, y + 1.05, 'D'}},
       {"**ZAPATA.ARMADURA.FRONTAL", "**F1", "11", "**F2", "12"},
       12},
      // L 11.00: L + 2H = 12.50, L + H = 11.75: piece 1 whole, piece 2 the lap.
      {"C", 11.1,
       {{11, "í16a0.20", 11.00, 0.05, y, 11.05, y, 'A'},
        {11, "í16a0.20", 0.75, 0.05, y, 0.05, y + 0.75, 'I'},
        {12, "í16a0.20", 1.30, 9.75, y + 0.3, 11.05, y + 0.3, 'A'},
        {12, "í16a0.20", 0.75, 11.05, y + 0.3, 11.05, y + 1.05, 'D'}},
       {"**ZAPATA.ARMADURA.FRONTAL", "**F1", "11", "**F2", "12"},
       12},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    TArchivoTexto r;
    crea_archivo_nro_despiece(r);
    cierra_archivo_nro_despiece(r);
    escribe_ultimo_despiece_pilas(10);
    const auto guion = dibuja_barra(c.ancho, 1.3, "I", "FRONTAL");
    const auto des = registros_des();
    ASSERT_EQ(des.size(), c.esperados.size());
    for (std::size_t i = 0; i < des.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(des[i].marca, c.esperados[i].marca);
      EXPECT_EQ(des[i].texto, c.esperados[i].texto);
      EXPECT_NEAR(des[i].longitud, c.esperados[i].longitud, 1e-9);
      EXPECT_NEAR(des[i].x1, c.esperados[i].x1, 1e-9);
      EXPECT_NEAR(des[i].y1, c.esperados[i].y1, 1e-9);
      EXPECT_NEAR(des[i].x2, c.esperados[i].x2, 1e-9);
      EXPECT_NEAR(des[i].y2, c.esperados[i].y2, 1e-9);
      EXPECT_EQ(des[i].codigo, c.esperados[i].codigo);
    }
    EXPECT_EQ(registro_marcas(), c.registro);
    EXPECT_EQ(lee_ultimo_despiece_pilas(), c.ultimo);
    // The bar inside the footing: its straight part at the cover.
    std::ostringstream recto;
    recto << "LINE 0.0500,0.0500,0.0000," << std::fixed;
    recto.precision(4);
    recto << c.ancho - 0.05 << ",0.0500,0.0000,";
    EXPECT_EQ(cuenta_lineas_zapata_prueba(guion, recto.str(), ""), 1) << recto.str();
    // Only case B dimensions the lap (1.30) between the pieces, 0.7 below piece 2 (text 0.07
    // above the line).
    EXPECT_EQ(cuenta_lineas_zapata_prueba(guion, "TEXT ", ",-3.3300,\"1.30\""),
              std::string(c.nombre) == "B" ? 1 : 0);
  }
}

// The top layer's pieces register under "**D1"/"**D2" and hook downwards.
TEST_F(PruebaArmaduraZapataPilas, CapaSuperiorRegistraD) {
  dibuja_barra(12.1, 1.3, "S", "FRONTAL");
  EXPECT_EQ(registro_marcas(), (std::vector<std::string>{"**ZAPATA.ARMADURA.FRONTAL", "**D1",
                                                         "11", "**D2", "12"}));
  const auto des = registros_des();
  ASSERT_EQ(des.size(), 4u);
  EXPECT_EQ(des[1].codigo, 'I');
  EXPECT_NEAR(des[1].y2 - des[1].y1, -0.75, 1e-9);
  EXPECT_NEAR(des[0].y1, 1.0 - 3.0, 1e-9);
}

// The side view takes no new mark: it quotes "**E" (bottom), plus one over the piles; an
// unregistered family and an empty designation give no records.
TEST_F(PruebaArmaduraZapataPilas, VistaLateralCitaElRegistro) {
  anota_marca_registro_pilas("**E", 20);
  dibuja_barra(6.0, 1.3, "I", "LATERAL");
  auto des = registros_des();
  ASSERT_EQ(des.size(), 3u);
  EXPECT_EQ(des[0].marca, 20);

  dibuja_barra(6.0, 1.3, "I", "LATERAL", "2CAPAS í20a0.15 S/PILOTES");
  des = registros_des();
  ASSERT_EQ(des.size(), 3u);
  EXPECT_EQ(des[0].marca, 21);

  dibuja_barra(6.0, 1.3, "S", "LATERAL");  // nothing under "**C"
  EXPECT_TRUE(registros_des().empty());
  dibuja_barra(6.0, 1.3, "I", "FRONTAL", "");
  EXPECT_TRUE(registros_des().empty());
  EXPECT_EQ(lee_ultimo_despiece_pilas(), 10);  // an empty family takes no mark
}

// Bars across the view: the front view takes a new mark under "**E"; the side view's end dots
// of the bottom layer carry the mark the front view registered under "**F1".
TEST_F(PruebaArmaduraZapataPilas, BarrasEnCorteMarcas) {
  auto guion = dibuja_zapata([](TArchivoTexto& f, Reg_AtribDXF& a, TArchivoTexto&) {
    dibuja_barras_zapata_en_corte_pilas(f, a, "í12a0.20", 0.0, 0.0, 4.0, 1.0, 0.05, 3.0, "I",
                                        "FRONTAL");
  });
  EXPECT_EQ(registro_marcas(), (std::vector<std::string>{"**E", "11"}));
  EXPECT_EQ(lee_ultimo_despiece_pilas(), 11);
  EXPECT_EQ(cuenta_lineas_zapata_prueba(guion, "CIRCLE 0.0800,0.0800,0.0000,0.0300", ""), 1);
  EXPECT_EQ(cuenta_lineas_zapata_prueba(guion, "CIRCLE 3.9200,0.0800,0.0000,0.0300", ""), 1);
  EXPECT_EQ(cuenta_lineas_zapata_prueba(guion, "TEXT ", "\"11\""), 1);

  dibuja_barra(6.0, 1.3, "I", "FRONTAL");  // registers "**F1" 12
  guion = dibuja_zapata([](TArchivoTexto& f, Reg_AtribDXF& a, TArchivoTexto&) {
    dibuja_barras_zapata_en_corte_pilas(f, a, "í16a0.20", 0.0, 0.0, 6.0, 1.0, 0.05, 3.0, "I",
                                        "LATERAL");
  });
  EXPECT_EQ(cuenta_lineas_zapata_prueba(guion, "TEXT ", "\"12\""), 1);
  EXPECT_EQ(lee_ultimo_despiece_pilas(), 12);  // the side view took no new mark
}

// Register keys of the side-face columns: the rule tables applied in order.
TEST(ClavesLateralesZapataPilas, ReglasEnOrden) {
  struct Caso {
    int tipo;
    double a, b;
    const char* vista;
    const char* izquierda;
    const char* derecha;
  };
  const Caso casos[] = {
      {1, 5.9, 3.9, "FRONTAL", "**A", "**A"},   {1, 3.9, 5.9, "FRONTAL", "**A", "**B"},
      {1, 5.9, 3.9, "LATERAL", "**A", "**B"},   {1, 3.9, 5.9, "LATERAL", "**A", "**A"},
      {2, 5.9, 3.9, "FRONTAL", "**A", "**A"},   {2, 3.9, 5.9, "FRONTAL", "**A", "**B"},
      {2, 5.9, 3.9, "LATERAL", "**A", "**B"},   {2, 3.9, 5.9, "LATERAL", "**A", "**A"},
      {3, 5.9, 3.9, "FRONTAL", "**A", "**B"},   {3, 3.9, 5.9, "FRONTAL", "**B", "**B"},
      {3, 5.9, 3.9, "LATERAL", "**B1", "**B1"}, {3, 3.9, 5.9, "LATERAL", "**B1", "**A"},
      {3, 5.9, 5.9, "FRONTAL", "****", "****"}, {3, 5.9, 5.9, "LATERAL", "****", "****"},
      {4, 5.9, 3.9, "FRONTAL", "**B", "**B"},   {4, 5.9, 3.9, "LATERAL", "**B1", "**B1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.tipo) + " " + std::to_string(c.a) + " " + c.vista);
    EXPECT_EQ(clave_columna_izquierda_zapata_pilas(c.tipo, c.a, c.b, c.vista), c.izquierda);
    EXPECT_EQ(clave_columna_derecha_zapata_pilas(c.tipo, c.a, c.b, c.vista), c.derecha);
  }
}

// Side-face dots: depth 1, cover 0.05, spacing 0.20: 0.84 / 0.20 gives 4 dots a column, 0.21
// apart; the right column quotes "**A" (type 1, support 1's footing 6 x 4, front view). A
// designation without a spacing draws no dots and does not fail.
TEST_F(PruebaArmaduraZapataPilas, BarrasLateralesColumnas) {
  crea_intermedios_pilas();
  anota_marca_registro_pilas("**A", 7);
  int marca = -1;
  auto guion = dibuja_zapata([&](TArchivoTexto& f, Reg_AtribDXF& a, TArchivoTexto&) {
    dibuja_barras_laterales_zapata_pilas(f, a, marca, 1, "FRONTAL", 1, "í12a0.20", 1.3, 0.05, 1.0,
                                         0.0, 0.0, 6.0, 1.0);
  });
  EXPECT_EQ(marca, 7);
  EXPECT_EQ(cuenta_lineas_zapata_prueba(guion, "CIRCLE 0.0800,", ",0.0300,"), 4);
  EXPECT_EQ(cuenta_lineas_zapata_prueba(guion, "CIRCLE 5.9200,", ",0.0300,"), 4);
  EXPECT_EQ(cuenta_lineas_zapata_prueba(guion, "CIRCLE 5.9200,0.7100,", ""), 1);  // 0.08 + 3 x 0.21
  EXPECT_EQ(cuenta_lineas_zapata_prueba(guion, "TEXT ", "\"7\""), 2);

  // Keys not registered: the caller's mark shows on both columns.
  marca = 9;
  guion = dibuja_zapata([&](TArchivoTexto& f, Reg_AtribDXF& a, TArchivoTexto&) {
    dibuja_barras_laterales_zapata_pilas(f, a, marca, 1, "LATERAL", 4, "í12a0.20", 1.3, 0.05, 1.0,
                                         0.0, 0.0, 6.0, 1.0);
  });
  EXPECT_EQ(marca, 9);
  EXPECT_EQ(cuenta_lineas_zapata_prueba(guion, "TEXT ", "\"9\""), 2);

  for (const char* texto : {"í12", "í12a0", "í12a0.20"}) {
    SCOPED_TRACE(texto);
    const double canto = std::string(texto) == "í12a0.20" ? 0.1 : 1.0;  // 0.1: no room
    guion = dibuja_zapata([&](TArchivoTexto& f, Reg_AtribDXF& a, TArchivoTexto&) {
      dibuja_barras_laterales_zapata_pilas(f, a, marca, 1, "FRONTAL", 1, texto, 1.3, 0.05, canto,
                                           0.0, 0.0, 6.0, canto);
    });
    EXPECT_EQ(cuenta_lineas_zapata_prueba(guion, "CIRCLE ", ",0.0300,"), 0);
  }
}

// Perimeter-bar type: square footings through the four outcomes, and support 1's 6 x 4 footing.
TEST_F(PruebaArmaduraZapataPilas, TipoBarraPerimetral) {
  // T = 2A + 2B - 8c + 2l - 12.
  EXPECT_EQ(tipo_barra_perimetral_pilas(5.0, 5.0, 1.0, 0.05), 1);  // T 9.6; 2m + M - 6c = 14.7
  EXPECT_EQ(tipo_barra_perimetral_pilas(4.0, 4.0, 1.0, 0.05), 2);  // T 5.6; 11.7
  EXPECT_EQ(tipo_barra_perimetral_pilas(6.0, 6.0, 1.0, 0.05), 3);  // T 13.6; 2l + m - 2c = 7.9
  EXPECT_EQ(tipo_barra_perimetral_pilas(8.0, 8.0, 3.0, 0.05), 4);  // T 25.6; 13.9
  EXPECT_EQ(tipo_barra_perimetral_pilas(6.0, 6.0, 3.05, 0.05), 4);  // 2l + m - 2c exactly 12
  crea_intermedios_pilas();
  EXPECT_EQ(tipo_barra_perimetral_zapata_pilas(1, 1.0, 0.05), 1);  // T 9.6; 13.7
}
