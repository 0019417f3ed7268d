// The voids of the deck: the catalogue and stretches of **ALIGERAMIENTOS, the void of each deck
// section (interpolation between two types, the free trapezoid) and the .ALIG listing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/dovelas/aligeramientos_dovelas.hpp"
#include "vasmo/dovelas/tests/ayuda_dovelas.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

// A catalogue type from its lines: {bs, bi, ht} as written.
aligeramiento tipo(int tipologia, double y0, const std::vector<std::vector<std::string>>& lineas) {
  aligeramiento a;
  a.tipologia = tipologia;
  a.y0 = y0;
  a.num_trapecios = static_cast<int>(lineas.size());
  for (int j = 1; j <= a.num_trapecios; ++j) {
    a.texto_bs[j] = lineas[j - 1][0];
    a.texto_bi[j] = lineas[j - 1][1];
    a.texto_ht[j] = lineas[j - 1][2];
  }
  return a;
}

// P5..P8 sum 3.0.
ParametrosSeccionDovelas parametros() {
  ParametrosSeccionDovelas p;
  const double v[] = {12, 7, 6.5, 6, 0.25, 0.5, 2.0, 0.25};
  for (int i = 1; i <= 8; ++i) p[i] = v[i - 1];
  return p;
}

class PruebaAligeramientosDovelas : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    tipos[1] = tipo(1, -0.25, {{"4.0", "4.0", "1.0"}});
    tipos[2] = tipo(1, -0.35, {{"5.0", "5.0", "1.2"}});
    tipos[3] = tipo(5, -0.25, {{"2.0", "2.0", "0.3"}, {"2.0", "0.5", "X"}, {"3.0", "1.0", "0.2"}});
  }
  void TearDown() override {
    ArchivoVmr.clear();
    PruebaConCarpeta::TearDown();
  }
  aligeramiento calcula(const std::vector<tramo_aligerado>& lista, double x, double e = 0.3) {
    TablaTramosAligerados tramos;
    for (size_t i = 0; i < lista.size(); ++i) tramos[static_cast<int>(i) + 1] = lista[i];
    aligeramiento a;
    calcula_aligeramiento_seccion(tipos, 3, tramos, static_cast<int>(lista.size()), x, parametros(),
                                  e, a);
    return a;
  }
  TablaAligeramientosTipo tipos;
};

TEST_F(PruebaAligeramientosDovelas, InterpolaEntreLosTiposDelTramo) {
  const std::vector<tramo_aligerado> t = {{10.0, 20.0, 1, 2}};
  struct Caso {
    double x, bs, ht, y0;
  } casos[] = {{10.0, 4.0, 1.0, 0.25}, {15.0, 4.5, 1.1, 0.30}, {20.0, 5.0, 1.2, 0.35}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.x);
    const aligeramiento a = calcula(t, c.x);
    ASSERT_EQ(a.num_trapecios, 1);
    EXPECT_NEAR(a.bs[1], c.bs, 1e-12);
    EXPECT_NEAR(a.bi[1], c.bs, 1e-12);
    EXPECT_NEAR(a.ht[1], c.ht, 1e-12);
    EXPECT_NEAR(a.y0, c.y0, 1e-12);  // stored negated
  }
  // From a type to itself: its values everywhere; a stretch shorter than 1e-5: the initial type.
  EXPECT_NEAR(calcula({{10.0, 20.0, 2, 2}}, 13.0).bs[1], 5.0, 1e-12);
  EXPECT_NEAR(calcula({{10.0, 10.000001, 1, 2}}, 10.000001).bs[1], 4.0, 1e-12);
}

TEST_F(PruebaAligeramientosDovelas, SeccionesFueraDeLosTramosYEnSusLimites) {
  // Outside every stretch, or no stretch at all: no void.
  EXPECT_EQ(calcula({{10.0, 20.0, 1, 2}}, 9.99).num_trapecios, 0);
  EXPECT_EQ(calcula({{10.0, 20.0, 1, 2}}, 20.01).num_trapecios, 0);
  EXPECT_EQ(calcula({}, 5.0).num_trapecios, 0);
  // At the start of a later stretch the section is taken with the stretch before it.
  EXPECT_EQ(calcula({{0.0, 8.0, 1, 1}, {10.0, 20.0, 2, 2}}, 10.0).num_trapecios, 0);
  const aligeramiento a = calcula({{0.0, 10.0, 1, 2}, {10.0, 20.0, 1, 1}}, 10.0);
  ASSERT_EQ(a.num_trapecios, 1);
  EXPECT_NEAR(a.bs[1], 5.0, 1e-12);
  // A stretch naming a type beyond the catalogue: no void, and no type without data is read.
  EXPECT_EQ(calcula({{0.0, 10.0, 1, 4}}, 5.0).num_trapecios, 0);
  EXPECT_EQ(calcula({{0.0, 10.0, 0, 1}}, 5.0).num_trapecios, 0);
}

// Heights 0.3, X, 0.2 with P5..P8 = 3.0, stored y0 0.25 and a bottom slab of 0.30: the free
// trapezoid reaches the bottom slab with 1.95 m, its walls at the slope held in its bi field.
TEST_F(PruebaAligeramientosDovelas, TrapecioLibreHastaLaLosaInferior) {
  const aligeramiento a = calcula({{0.0, 10.0, 3, 3}}, 5.0);
  ASSERT_EQ(a.num_trapecios, 3);
  EXPECT_EQ(a.tipologia, 5);
  EXPECT_NEAR(a.y0, 0.25, 1e-12);
  EXPECT_NEAR(a.ht[1], 0.3, 1e-12);
  EXPECT_NEAR(a.ht[2], 1.95, 1e-12);
  EXPECT_NEAR(a.ht[3], 0.2, 1e-12);
  EXPECT_NEAR(a.bs[2], 2.0, 1e-12);
  EXPECT_NEAR(a.bi[2], 2.0 + 2 * 0.5 * 1.95, 1e-12);
  EXPECT_NEAR(a.bs[3], a.bi[2], 1e-12);
  EXPECT_NEAR(a.bi[3], 1.0, 1e-12);
}

TEST_F(PruebaAligeramientosDovelas, TrapeciosMalDefinidos) {
  // A second X is not fitted (height 0); a height that is neither a number nor X shows the
  // message and counts 0.
  tipos[1] = tipo(5, -0.25, {{"2.0", "0.5", "X"}, {"3.0", "0.5", "x"}, {"3.0", "1.0", "mal"}});
  const aligeramiento a = calcula({{0.0, 10.0, 1, 1}}, 5.0);
  ASSERT_EQ(a.num_trapecios, 3);
  EXPECT_NEAR(a.ht[1], 3.0 - 0.25 - 0.3, 1e-12);
  EXPECT_EQ(a.ht[2], 0.0);
  EXPECT_EQ(a.ht[3], 0.0);
  EXPECT_EQ(ultimo_aviso(),
            "Error en la definición de los aligeramientos Tipo en cabecera **ALIGERAMIENTOS");
  // A width that is not a number halts.
  tipos[1] = tipo(1, -0.25, {{"4,,0", "4.0", "1.0"}});
  EXPECT_THROW(calcula({{0.0, 10.0, 1, 1}}, 5.0), Detencion);
  EXPECT_EQ(ultimo_aviso(),
            "Error en la Definición del ancho inferior del aligeramiento tipo (Real) en "
            "**ALIGERAMIENTOS");
}

// The whole block on a deck of 2 + 2x2 + 2 bars: E-1 bars 0..10 m, half span 10..16 m (bar 3 is
// the tip segment), E-2 from 22 m.
class PruebaLecturaAligeramientos : public PruebaAligeramientosDovelas {
 protected:
  definicion_dovelas d;
  TablaBarrasTablero tablero;
  void prepara(const std::string& contenido) {
    escribe_bytes("PUENTE.DAT", contenido);
    ArchivoVmr = sistema("PUENTE.DAT");
    d.long_cimbra_1 = 10.0;
    d.long_cimbra_2 = 10.0;
    d.num_pilas = 1;
    d.num_dovelas = 2;
    d.long_dovela[1] = 3.0;
    d.long_dovela[2] = 3.0;
    d.barras_cimbra_1 = 2;
    d.barras_cimbra_2 = 2;
    const double x[] = {0, 5, 10, 13, 16, 19, 22, 27};
    for (int b = 1; b <= 8; ++b) {
      tablero[b].x_inicio = x[b - 1];
      for (int s = 1; s <= 3; ++s) {
        tablero[b].parametros[s] = parametros();
        tablero[b].espesor_losa[s] = 0.3;
      }
    }
  }
};

TEST_F(PruebaLecturaAligeramientos, LeeElBloqueYEscribeElListado) {
  prepara(lee_fixture("aligeramientos/PUENTE.DAT"));
  lee_aligeramientos(d, tablero);
  EXPECT_EQ(avisos().textos(),
            std::vector<std::string>{"Error en **ALIGERAMIENTOS: El tipo de Aligeramiento final no "
                                     "está definido"});
  for (int b : {1, 2, 7, 8}) {
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(tablero[b].aligeramiento[s].num_trapecios, 0) << b;
  }
  // Bar 3 (10..13 m), types 1 to 2; bar 4 starts at 13 m, still in the first stretch.
  EXPECT_NEAR(tablero[3].aligeramiento[2].bs[1], 4.5, 1e-12);
  EXPECT_NEAR(tablero[3].aligeramiento[3].bs[1], 5.0, 1e-12);
  EXPECT_NEAR(tablero[4].aligeramiento[1].bs[1], 5.0, 1e-12);
  ASSERT_EQ(tablero[4].aligeramiento[2].num_trapecios, 3);
  EXPECT_NEAR(tablero[4].aligeramiento[2].ht[2], 1.95, 1e-12);
  // The mirror: bar 5 starts with bar 4's end, bar 6 ends with bar 3's start.
  EXPECT_EQ(tablero[5].aligeramiento[1].num_trapecios, 3);
  EXPECT_NEAR(tablero[6].aligeramiento[3].bs[1], 4.0, 1e-12);

  const auto l = lineas_host(host("PUENTE.DAT.ALIG"));
  ASSERT_GE(l.size(), 8u);
  EXPECT_EQ(l[0], "    1    1    0.00       0       0  Barra,Sec,x,TipoAlig,n\xba trapecios");
  EXPECT_EQ(l[1], "         2               0       0");
  EXPECT_EQ(l[2], "         3               0       0");
  EXPECT_EQ(l[6], "    3    1   10.00       1       1  Barra,Sec,x,TipoAlig,n\xba trapecios");
  EXPECT_EQ(l[7], "                         1    4.00    4.00    1.00  Trapecio n\xba,bs,bi,ht");
  EXPECT_EQ(l[8], "         2               1       1");
  EXPECT_EQ(l[9], "                         1    4.50    4.50    1.10");
}

TEST_F(PruebaLecturaAligeramientos, DatosErroneosDetienenConSuMensaje) {
  struct Caso {
    std::string contenido, mensaje;
  } casos[] = {
      {"**ALIGERAMIENTOS\r\ndos\r\n",
       "Error leyendo el número de aligeramientos tipo (Entero) en **ALIGERAMIENTOS"},
      {"**ALIGERAMIENTOS\r\n1\r\n5 tres\r\n",
       "Error leyendo el número de trapecios del aligeramiento tipo (Entero) en **ALIGERAMIENTOS"},
      {"**ALIGERAMIENTOS\r\n1\r\n1\r\n0.0 y\r\n",
       "Error leyendo la coordenada y0 del pto de referencia de alig tipo (Real) en "
       "**ALIGERAMIENTOS"},
      {"**ALIGERAMIENTOS\r\n1\r\n1\r\n0 0\r\n4 4 1\r\n1\r\n0 10 1 final\r\n",
       "Error leyendo el tipo de aligeramiento final (Entero) en **ALIGERAMIENTOS"},
      {"**ALIGERAMIENTOS\r\n1\r\n1\r\n0 0\r\n4 4 1\r\n0\r\n0\r\n",
       "Error leyendo el número de tramos aligerados (Entero) en **ALIGERAMIENTOS"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    prepara(c.contenido);
    EXPECT_THROW(lee_aligeramientos(d, tablero), Detencion);
    EXPECT_EQ(ultimo_aviso(), c.mensaje);
  }
  // A missing header: the search's message, then the first count fails.
  avisos_registrados().limpia();
  prepara("[OTRO]\r\n1\r\n");
  EXPECT_THROW(lee_aligeramientos(d, tablero), Detencion);
  ASSERT_EQ(avisos().textos().size(), 2u);
  EXPECT_EQ(avisos().textos()[0], "Cabecera **ALIGERAMIENTOS no encontrada.");
}

}  // namespace
