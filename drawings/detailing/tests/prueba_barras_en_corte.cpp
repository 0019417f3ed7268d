// Bars seen in section: the row of circles behind a face for a hand-written cutting schedule
// (counts from the spacing against a hand count, the move of the face by its sense, the count
// taken from N1), a position of one bar or none, and the reports of a missing block or schedule.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/detailing/barras_en_corte.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"

namespace {


// The schedule of the tests: #1 Ø16 every 0.20; #2 Ø16, N1 = 5 and no spacing; #3 one bar;
// #4 no bar; #5 Ø12 every 0.15, two pieces; #6 a data line whose PHI1 is not a number.
std::vector<std::string> bec_despiece() {
  std::vector<std::string> l;
  for (const auto& p : {posicion_des_corte_prueba(1, 16, 0.20, -1000, 1), posicion_des_corte_prueba(2, 16, 0.0, 5, 1),
                        posicion_des_corte_prueba(3, 16, 0.0, 1, 1), posicion_des_corte_prueba(4, 16, -1000.0, 0, 1),
                        posicion_des_corte_prueba(5, 12, 0.15, -1000, 2)}) {
    l.insert(l.end(), p.begin(), p.end());
  }
  std::vector<std::string> malo = posicion_des_corte_prueba(6, 16, 0.20, -1000, 1);
  malo[4].replace(0, 5, "   xx");
  l.insert(l.end(), malo.begin(), malo.end());
  l.push_back("fin");
  return l;
}

class BarrasEnCorte : public PruebaDespiece {
 protected:
  void SetUp() override {
    PruebaDespiece::SetUp();
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    EscalaDibujo = 1.0;
    escribe_lineas_despiece("obraMed1.des", bec_despiece());
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    PruebaDespiece::TearDown();
  }

  // Draws position `posicion` of element n on the face P1-P2 (cover c) with every flag set and
  // returns the entities written.
  std::vector<EntidadDxfLeida> dibuja(int posicion, double x1, double y1, double x2, double y2,
                                      double c = 0.05, int n = 1) {
    TArchivoTexto f;
    f.asigna(sistema("corte.ent"));
    EXPECT_TRUE(f.crea());
    izquierda = true;
    f2 = false;
    sin_descripcion = true;
    arriba = true;
    atrib.Capa = "ARMADURA";
    atrib.Entero2 = 1;
    dibuja_barras_en_corte(f, posicion, n, atrib, x1, y1, x2, y2, "", c, izquierda, f2,
                           sin_descripcion, arriba);
    f.cierra();
    return lee_entidades_dxf(lineas_host(host("corte.ent")));
  }

  // The bar circles among the entities (those of radius Ø/2000).
  static std::vector<EntidadDxfLeida> barras(const std::vector<EntidadDxfLeida>& e, int phi) {
    std::vector<EntidadDxfLeida> b;
    for (const auto& u : e)
      if (u.tipo == "CIRCLE" && std::abs(u.altura - phi / 2000.0) < 1e-9) b.push_back(u);
    return b;
  }

  Reg_AtribDXF atrib;
  bool izquierda = false, f2 = false, sin_descripcion = false, arriba = false;
};

// Rows against a hand count. d = c + Ø/2000, D = L - 2c - Ø/1000, n = trunc(D/S1) + 2 (or N1),
// s = D/(n - 1) to the millimetre; the first centre is the moved P1, each next one s further
// along P1 -> P2.
TEST_F(BarrasEnCorte, FilaContadaDesdeLaSeparacion) {
  struct Caso {
    const char* nombre;
    int posicion, phi;
    double x1, y1, x2, y2, c;
    int cuenta;
    double s, qx0, qy0, qxn, qyn;
  };
  const Caso casos[] = {
      // D = 3 - 0.1 - 0.016 = 2.884, 14.42 -> 16 bars, 2.884/15 = 0.19227 -> 0.192.
      {"horizontal", 1, 16, 0, 0, 3, 0, 0.05, 16, 0.192, 0.0, 0.058, 2.88, 0.058},
      {"vertical", 1, 16, 0, 0, 0, 3, 0.05, 16, 0.192, -0.058, 0.058, -0.058, 2.938},
      {"invertida", 1, 16, 3, 0, 0, 0, 0.05, 16, 0.192, 3.0, -0.058, 0.12, -0.058},
      {"vertical bajando", 1, 16, 0, 3, 0, 0, 0.05, 16, 0.192, 0.058, 2.942, 0.058, 0.062},
      // N1 = 5 over 2.884: 0.721.
      {"desde N1", 2, 16, 0, 0, 3, 0, 0.05, 5, 0.721, 0.0, 0.058, 2.884, 0.058},
      // D = 5 - 0.08 - 0.012 = 4.908, 32.72 -> 34 bars, 4.908/33 = 0.14873 -> 0.149.
      {"otro recubrimiento", 5, 12, 10, 2, 15, 2, 0.04, 34, 0.149, 10.0, 2.046, 14.917, 2.046},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    const auto e = dibuja(k.posicion, k.x1, k.y1, k.x2, k.y2, k.c);
    const auto b = barras(e, k.phi);
    ASSERT_EQ(static_cast<int>(b.size()), k.cuenta);
    EXPECT_NEAR(b.front().x1, k.qx0, 1e-4);
    EXPECT_NEAR(b.front().y1, k.qy0, 1e-4);
    EXPECT_NEAR(b.back().x1, k.qxn, 1e-4);
    EXPECT_NEAR(b.back().y1, k.qyn, 1e-4);
    const double paso = std::hypot(b[1].x1 - b[0].x1, b[1].y1 - b[0].y1);
    EXPECT_NEAR(paso, k.s, 1e-4);
    EXPECT_EQ(b.front().color, 4);
    EXPECT_EQ(b.front().capa, b.back().capa);
    // The label follows the row (its leader lines), then the flags are reset.
    EXPECT_GT(e.size(), b.size());
    EXPECT_FALSE(izquierda);
    EXPECT_TRUE(f2);
    EXPECT_FALSE(sin_descripcion);
    EXPECT_FALSE(arriba);
  }
  EXPECT_TRUE(LineasMenu.empty());
}

// A position of one bar has no spacing to form: the bar goes to the middle of the moved face,
// labelled, with a memo line; with none nothing is drawn. Missing input draws nothing either;
// the flags are reset in every case.
TEST_F(BarrasEnCorte, UnaBarraNingunaYEntradaQueFalta) {
  {
    const auto e = dibuja(3, 0, 0, 3, 0);
    const auto b = barras(e, 16);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NEAR(b[0].x1, 1.5, 1e-9);
    EXPECT_NEAR(b[0].y1, 0.058, 1e-9);
    EXPECT_GT(e.size(), 1u);
    ASSERT_EQ(LineasMenu.size(), 1u);
    EXPECT_NE(LineasMenu[0].find("una sola barra"), std::string::npos) << LineasMenu[0];
  }
  struct Caso {
    const char* nombre;
    int posicion, n;
    const char* memo;
  };
  const Caso casos[] = {{"sin barras", 4, 1, "sin barras"},
                        {"bloque que falta", 9, 1, "No existe la cabecera #9"},
                        {"despiece que falta", 1, 2, "Error"},
                        {"PHI1 no numerico", 6, 1, "Formato numerico no valido"}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    reinicia_menu_planos();
    const auto e = dibuja(k.posicion, 0, 0, 3, 0, 0.05, k.n);
    EXPECT_TRUE(e.empty());
    ASSERT_FALSE(LineasMenu.empty());
    bool hallada = false;
    for (const auto& l : LineasMenu) hallada = hallada || l.find(k.memo) != std::string::npos;
    EXPECT_TRUE(hallada) << LineasMenu.front();
    EXPECT_FALSE(izquierda);
    EXPECT_TRUE(f2);
  }
}

}  // namespace
