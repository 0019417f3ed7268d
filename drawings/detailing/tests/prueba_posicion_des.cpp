// The head of a schedule position: the data line read in both integer modes, the file left on the
// line after it, and the three ways it can fail with their memo lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "drawings/detailing/posicion_des.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// A block whose data line is `datos`, followed by a marker line.
std::vector<std::string> pdes_bloque(int posicion, const std::string& datos) {
  return {"BARRA", "#" + std::to_string(posicion), "DATOS", "titulos", datos, "SIGUE"};
}

class PosicionDes : public PruebaDespiece {
 protected:
  void SetUp() override {
    PruebaDespiece::SetUp();
    std::vector<std::string> l;
    // #1 plain integers; #2 integers written as reals; #3 a second family that is not a number;
    // #4 nine fields; #5 S1 not a number; #6 a block that ends at its data line.
    for (const auto& b :
         {pdes_bloque(1, "16 0.20 -1000 3.0 1 0.0 SUP 12 0.30 7 0 EST"),
          pdes_bloque(2, "16.000 0.20 4.0 3.0 1 0.0 SUP 12.0 0.30 7.000 0 EST"),
          pdes_bloque(3, "16 0.20 -1000 3.0 1 0.0 INF - 0.00 - 0 CIM"),
          pdes_bloque(4, "16 0.20 -1000 3.0 1 0.0 SUP 12 0.30"),
          pdes_bloque(5, "16 x 4 3.0 1 0.0 SUP 12 0.30 7 0 EST")}) {
      l.insert(l.end(), b.begin(), b.end());
    }
    l.insert(l.end(), {"BARRA", "#6", "DATOS", "titulos", "10 0.15 2 1 1 0 SUP 8 0.5 3 0 EST"});
    escribe_lineas_despiece("obraMed1.des", l);
  }

  std::string ruta() const { return sistema("obraMed1.des"); }

  bool memo_tiene(const std::string& texto) const {
    for (const auto& l : LineasMenu)
      if (l.find(texto) != std::string::npos) return true;
    return false;
  }
};

TEST_F(PosicionDes, LineaLeidaSegunElModoDeLosEnteros) {
  using E = EnterosPosicionDes;
  using L = LecturaPosicionDes;
  struct Caso {
    int posicion;
    E modo;
    L esperada;
    int phi1, n1, phi2, n2;
  };
  const Caso casos[] = {
      {1, E::Decimales, L::Leida, 16, -1000, 0, 0},
      {1, E::AdmiteFraccionNula, L::Leida, 16, -1000, 12, 7},
      {2, E::Decimales, L::Formato, 0, 0, 0, 0},
      {2, E::AdmiteFraccionNula, L::Leida, 16, 4, 12, 7},
      {3, E::Decimales, L::Leida, 16, -1000, 0, 0},
      {3, E::AdmiteFraccionNula, L::Formato, 0, 0, 0, 0},
      {4, E::Decimales, L::Formato, 0, 0, 0, 0},
      {5, E::AdmiteFraccionNula, L::Formato, 0, 0, 0, 0},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE("#" + std::to_string(k.posicion) +
                 (k.modo == E::Decimales ? " decimales" : " fraccion nula"));
    reinicia_menu_planos();
    TArchivoTexto f;
    LineaDatosPosicion d;
    ASSERT_EQ(lee_linea_datos_posicion(f, ruta(), k.posicion, d, k.modo), k.esperada);
    if (k.esperada == L::Formato) {
      EXPECT_FALSE(f.abierto());
      EXPECT_TRUE(memo_tiene("Formato numerico no valido"));
      continue;
    }
    EXPECT_TRUE(LineasMenu.empty());
    EXPECT_EQ(d.phi1, k.phi1);
    EXPECT_DOUBLE_EQ(d.s1, 0.20);
    EXPECT_EQ(d.n1, k.n1);
    EXPECT_EQ(d.phi2, k.phi2);
    EXPECT_EQ(d.n2, k.n2);
    EXPECT_EQ(d.campos[7], k.posicion == 3 ? "INF" : "SUP");
    ASSERT_TRUE(f.abierto());
    EXPECT_EQ(f.lee_linea(), "SIGUE");
    f.cierra();
  }
}

// A block that ends at its data line keeps that line; a missing block is reported by the header
// check, a schedule that does not exist is silent.
TEST_F(PosicionDes, FinDeArchivoBloqueYDespieceQueFaltan) {
  TArchivoTexto f;
  LineaDatosPosicion d;
  ASSERT_EQ(lee_linea_datos_posicion(f, ruta(), 6, d), LecturaPosicionDes::Leida);
  EXPECT_EQ(d.linea, "10 0.15 2 1 1 0 SUP 8 0.5 3 0 EST");
  EXPECT_DOUBLE_EQ(d.s2, 0.5);
  EXPECT_TRUE(f.fin_archivo());
  f.cierra();

  reinicia_menu_planos();
  EXPECT_EQ(lee_linea_datos_posicion(f, ruta(), 9, d), LecturaPosicionDes::NoEncontrada);
  EXPECT_TRUE(memo_tiene("No existe la cabecera #9"));
  EXPECT_FALSE(f.abierto());

  reinicia_menu_planos();
  EXPECT_EQ(lee_linea_datos_posicion(f, sistema("obraMed2.des"), 1, d),
            LecturaPosicionDes::NoEncontrada);
  EXPECT_TRUE(LineasMenu.empty());
  EXPECT_FALSE(f.abierto());
}

}  // namespace
