// The body outlines of the front elevation, drawn alone on the fixture project's records with
// known values (Ht1 5.0, Ht2 5.4, Ht3 5.3, he1 4.0, he2 4.4, he3 4.2, Hz 1.2, Bz 9, Bm 0.8,
// Hc 1.5, curtain wall 1.5, one column 0.8 wide; deck section 8 wide with 0.25 edges), square and
// skewed by 0.4 rad with a cross-fall slope of 0.02: the outline points against hand geometry,
// the lines of each type, the columns and their spacing dimensions, and bad data.
//
// Hand geometry, origin (0, 0), c the skew cosine, w = 8 / c the front width along the skew:
// 1014 (0, 0); 1015 (0, -0.30); 1016 (0, -5); 1019 (w, -5); 1020 (w, 0.4); 1021 (w/2, 0.3);
// 1022 (0, -1); 1023 (w, -0.6); footing corners at w/2 ∓ 4.5/c, 1.2 below -5.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "drawings/abutments/contornos_alzado_estribo.hpp"
#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"

namespace {

class PruebaContornosAlzado : public PruebaHojasEstribo {
 protected:
  void SetUp() override {
    PruebaHojasEstribo::SetUp();
    // Layer slots that name no DXF layer: the entities keep the logical layer names.
    for (int j = 1; j <= 8; ++j) AjustesDXF.FijaTexto("ComboBox" + std::to_string(j), "");
  }

  // Abutment k of body type `tipo` with the known values, skewed by `angulo`, its deck
  // cross-section stored at the origin as the sheet stores it.
  datos_hoja_estribo& prepara_contorno(int k, const std::string& tipo, double angulo) {
    datos_hoja_estribo& h = hoja_estribo(k);
    if (angulo != 0.0) pon_esviaje_hoja(k, angulo);
    datos_geometria& g = copia->geometria[k];
    g.tipo = tipo;
    g.Ht1 = 5.0;
    g.Ht2 = 5.4;
    g.Ht3 = 5.3;
    g.he1 = 4.0;
    g.he2 = 4.4;
    g.he3 = 4.2;
    g.Hz = "1.2";
    g.Bz = "9";
    g.Bm = "0.8";
    g.Hc = "1.5";
    g.alt_muro = "1.5";
    g.param_inf = "0";
    g.NF = "1";
    g.SF = "3";
    g.CF = "0.8";
    copia->apoyos[k].angulo_peralte = std::atan(pendiente_contorno(angulo));
    auto& s = secciones_tablero_est.seccion[h.seccion].geometria;
    const double v[10] = {0, 8.0, 5.0, 0.25, 0.5, 1.5, 0.2, 3.0, 0.2, 0.5};
    for (int j = 1; j <= 9; ++j) s[j] = v[j];
    // Points 1-12 of the cross-section, widths along the skewed front.
    const double c = std::cos(angulo);
    const double x[13] = {0,       0,       0,       1.5 / c, 1.7 / c, 1.8 / c, 4.8 / c,
                          4.9 / c, 5.1 / c, 6.6 / c, 6.6 / c, 2.6 / c, 0};
    const double y[13] = {0, 0, -0.25, -0.5, -1.5, -1.7, -1.7, -1.5, -0.5, -0.25, 0, 0, 0};
    for (int j = 1; j <= 12; ++j) {
      ptos_est.Ptos_x[j] = x[j];
      ptos_est.Ptos_y[j] = y[j];
    }
    h.atributos.Capa = "seccion";
    return h;
  }

  static double pendiente_contorno(double angulo) { return angulo == 0.0 ? 0.0 : 0.02; }

  lineas_apoyo_alzado lineas_contorno(double angulo) const {
    lineas_apoyo_alzado l;
    l.m1 = l.m2 = pendiente_contorno(angulo);
    return l;
  }

  void espera_punto(int n, double x, double y) const {
    EXPECT_NEAR(ptos_est.Ptos_x[n], x, 1e-9) << "x" << n;
    EXPECT_NEAR(ptos_est.Ptos_y[n], y, 1e-9) << "y" << n;
  }

  // Lines of colour 0 on `capa` (the seated deck is drawn in colour 10).
  static int cuenta_lineas_contorno(const std::vector<EntidadDxfLeida>& e,
                                    const std::string& capa) {
    return static_cast<int>(std::count_if(e.begin(), e.end(), [&](const EntidadDxfLeida& x) {
      return x.tipo == "LINE" && x.capa == capa && x.color == 0;
    }));
  }
};

struct CasoContorno {
  const char* tipo;
  double angulo;
  int lineas_contorno;  // colour 0 on "CONTORNO"
  int lineas_ocultas;   // on "CONTORNO OCULTO"
};

TEST_F(PruebaContornosAlzado, OutlinePointsOfEveryBodyTypeMatchHandGeometry) {
  const CasoContorno casos[] = {
      {"EC1", 0.0, 22, 0}, {"EC1", 0.4, 22, 0}, {"EC2", 0.0, 15, 0}, {"EC2", 0.4, 15, 0},
      {"EAB", 0.0, 24, 0}, {"EAB", 0.4, 24, 0}, {"SAB", 0.0, 25, 2}, {"SAB", 0.4, 25, 2},
      {"EFL", 0.0, 17, 0}, {"EFL", 0.4, 17, 0},
  };
  for (const CasoContorno& caso : casos) {
    SCOPED_TRACE(std::string(caso.tipo) + " " + std::to_string(caso.angulo));
    lee_datos_hojas();
    datos_hoja_estribo& h = prepara_contorno(1, caso.tipo, caso.angulo);
    const std::string tipo = caso.tipo;
    const double c = std::cos(caso.angulo), m = pendiente_contorno(caso.angulo);
    const double w = 8.0 / c, medio_Bz = 9.0 / (2.0 * c);
    // EFL takes its seat heights from Hc = 1.5 across the front.
    const double he1 = tipo == "EFL" ? 1.5 - w * m / 2 : 4.0;
    const double he2 = tipo == "EFL" ? 1.5 + w * m / 2 : 4.4;
    memo_estribos.clear();
    ASSERT_TRUE(dibuja_contorno_alzado_frontal(h, lineas_contorno(caso.angulo)));

    espera_punto(1014, 0, 0);
    if (tipo != "EC2") {
      espera_punto(1015, 0, -0.30);
      espera_punto(1035, w, 0.4 - 0.30);
    }
    espera_punto(1020, w, 0.4);
    espera_punto(1021, w / 2, 0.3);
    espera_punto(1022, 0, -5 + he1);
    espera_punto(1023, w, -5 + he2);
    if (tipo == "EC1" || tipo == "EC2") {
      espera_punto(1016, 0, -5);
      espera_punto(1019, w, -5);
      espera_punto(1017, 0, -6.2);
      espera_punto(1018, w, -6.2);
      espera_punto(1036, w / 2 - medio_Bz, -5);
      espera_punto(1037, w / 2 - medio_Bz, -6.2);
      espera_punto(1038, w / 2 + medio_Bz, -6.2);
      espera_punto(1039, w / 2 + medio_Bz, -5);
    }
    if (tipo == "EC2") {
      // The wall, 0.8 wide and centred, its top from the left seat level rising 0.8·m.
      const double x_muro = (8.0 - 0.8) / (2.0 * c);
      espera_punto(1024, x_muro, -5 + 4.0);
      espera_punto(1025, x_muro, -5);
      espera_punto(1027, x_muro + 0.8 / c, -5);
      espera_punto(1026, x_muro + 0.8 / c, -5 + 4.0 + 0.8 * m);
    }
    if (tipo == "EAB" || tipo == "SAB") {
      // The foot points end as the footing corners; one column centred on the footing (its
      // top left corner 1025 is the seat end the deck seating stores afterwards).
      espera_punto(1016, w / 2 - medio_Bz, -5);
      espera_punto(1019, w / 2 + medio_Bz, -5);
      espera_punto(1017, w / 2 - medio_Bz, -6.2);
      espera_punto(1018, w / 2 + medio_Bz, -6.2);
      EXPECT_NEAR(ptos_est.Ptos_x[1040], w / 2 - medio_Bz, 1e-9);
      espera_punto(1033, 0, -5 + 4.0 - 1.5);
      espera_punto(1034, w, -5 + 4.4 - 1.5);
      const double x_pilar = w / 2 - 0.4 / c;
      espera_punto(1026, x_pilar, -5);
      espera_punto(1027, x_pilar + 0.8 / c, -5);
      espera_punto(1028, x_pilar + 0.8 / c, -2.5 + x_pilar * m + 0.8 / c * m);
    }
    if (tipo == "SAB") {
      espera_punto(1041, 0, -2.5 - 1.5);
      espera_punto(1042, w, -2.5 - 1.5);
    }
    if (tipo == "EFL") {
      espera_punto(1016, 0, -5);
      espera_punto(1019, w, -5);
      espera_punto(1017, 0, -5);
      espera_punto(1018, w, -5);
      EXPECT_NEAR(copia->geometria[1].he1, he1, 1e-12);
      EXPECT_NEAR(copia->geometria[1].he2, he2, 1e-12);
      EXPECT_NEAR(copia->geometria[1].he3, 1.5, 1e-12);
    }
    const auto e = entidades_hoja();
    EXPECT_EQ(cuenta_lineas_contorno(e, "CONTORNO"), caso.lineas_contorno);
    EXPECT_EQ(cuenta_lineas_contorno(e, "CONTORNO OCULTO"), caso.lineas_ocultas);
    EXPECT_EQ(h.atributos.Entero2, 0);
    // Every point is announced before it is stored.
    const char* traza = tipo == "EC1"   ? "Procesando:Ptos_x[1014] := xi ;Ptos_y[1014] := yi ;"
                        : tipo == "EC2" ? "Procesando:Ptos_x[1014] := xi ;Ptos_y[1014] := yi;"
                                        : "Procesando:Ptos[1014]";
    EXPECT_TRUE(memo_tiene_estribos(traza));
  }
}

TEST_F(PruebaContornosAlzado, ColumnSpacingIsDimensionedAndALevelCapDrawsThemWhole) {
  struct Caso {
    const char* tipo;
    const char* param_inf;
    int ocultas;
  };
  for (const Caso caso : {Caso{"EAB", "0", 0}, Caso{"SAB", "0", 6}, Caso{"SAB", "1", 0}}) {
    SCOPED_TRACE(std::string(caso.tipo) + " " + caso.param_inf);
    lee_datos_hojas();
    datos_hoja_estribo& h = prepara_contorno(2, caso.tipo, 0.4);
    copia->geometria[2].NF = "3.000";
    copia->geometria[2].SF = "2.5";
    copia->geometria[2].param_inf = caso.param_inf;
    memo_estribos.clear();
    ASSERT_TRUE(dibuja_contorno_alzado_frontal(h, lineas_contorno(0.4)));
    const double c = std::cos(0.4), w = 8.0 / c;
    // The last column's axis lies SF/c right of the footing's middle.
    EXPECT_NEAR((ptos_est.Ptos_x[1026] + ptos_est.Ptos_x[1027]) / 2, w / 2 + 2.5 / c, 1e-9);
    if (std::string(caso.param_inf) == "1") {
      // Level underside at y1016 + he3 − Hc, and so the column tops.
      espera_punto(1033, 0, -5 + 4.2 - 1.5);
      espera_punto(1034, w, -5 + 4.2 - 1.5);
      EXPECT_NEAR(ptos_est.Ptos_y[1028], -2.3, 1e-9);
      EXPECT_TRUE(memo_tiene_estribos("Procesando:Ptos[10348]"));
      espera_punto(1041, 0, -2.3 - 1.5);
    }
    const auto e = entidades_hoja();
    std::vector<std::string> textos;
    for (const auto& x : e)
      if (x.tipo == "TEXT") textos.push_back(x.texto);
    const std::string espaciado = formatea_fijo(2.5 / c, 2);
    EXPECT_EQ(textos, (std::vector<std::string>{espaciado, espaciado}));
    EXPECT_EQ(cuenta_lineas_contorno(e, "CONTORNO OCULTO"), caso.ocultas);
  }
}

TEST_F(PruebaContornosAlzado, AColumnCountThatIsNotAWholeNumberLeavesTheColumnsOut) {
  for (const char* nf : {"2.5", "0", "-1", "abc", "0.999"}) {
    SCOPED_TRACE(nf);
    lee_datos_hojas();
    datos_hoja_estribo& h = prepara_contorno(2, "EAB", 0.0);
    copia->geometria[2].NF = nf;
    memo_estribos.clear();
    EXPECT_TRUE(dibuja_contorno_alzado_frontal(h, lineas_contorno(0.0)));
    EXPECT_TRUE(memo_tiene_estribos(
        std::string("Pilares del alzado frontal del estribo 2 no dibujados: NF no es un número "
                    "entero mayor o igual que 1 (") +
        nf + ")"));
    // The rest of the outline is drawn: 24 lines less the four sides of the column.
    EXPECT_EQ(cuenta_lineas_contorno(entidades_hoja(), "CONTORNO"), 20);
  }
}

// A record beyond the reader's bound is not drawn column by column either.
TEST_F(PruebaContornosAlzado, MoreColumnsThanAnAbutmentHoldsLeavesTheColumnsOut) {
  lee_datos_hojas();
  datos_hoja_estribo& h = prepara_contorno(2, "EAB", 0.0);
  copia->geometria[2].NF = "51";
  memo_estribos.clear();
  EXPECT_TRUE(dibuja_contorno_alzado_frontal(h, lineas_contorno(0.0)));
  EXPECT_TRUE(memo_tiene_estribos("Pilares del alzado frontal del estribo 2 no dibujados: NF fuera "
                                  "de rango (51; de 1 a 50 columnas frontales)"));
  EXPECT_EQ(cuenta_lineas_contorno(entidades_hoja(), "CONTORNO"), 20);
}

TEST_F(PruebaContornosAlzado, BadDataDrawsNothingAndNamesTheAbutment) {
  struct Caso {
    const char* tipo;
    const char* campo;
    const char* texto;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"EC1", "Hz", "1,2",
       "Contorno del alzado frontal del estribo 1 no dibujado: Hz no es un número (1,2)"},
      {"EAB", "Bz", "CPA",
       "Contorno del alzado frontal del estribo 1 no dibujado: Bz no es un número (CPA)"},
      {"SAB", "alt_muro", "",
       "Contorno del alzado frontal del estribo 1 no dibujado: alt_muro no es un número ()"},
      {"ec1", "", "",
       "Contorno del alzado frontal del estribo 1 no dibujado: tipo de estribo no dibujable (ec1)"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.mensaje);
    lee_datos_hojas();
    datos_hoja_estribo& h = prepara_contorno(1, caso.tipo, 0.0);
    datos_geometria& g = copia->geometria[1];
    if (std::string(caso.campo) == "Hz") g.Hz = caso.texto;
    if (std::string(caso.campo) == "Bz") g.Bz = caso.texto;
    if (std::string(caso.campo) == "alt_muro") g.alt_muro = caso.texto;
    EXPECT_EQ(dato_no_valido_contorno_alzado(h), caso.mensaje);
    memo_estribos.clear();
    EXPECT_FALSE(dibuja_contorno_alzado_frontal(h, lineas_contorno(0.0)));
    EXPECT_EQ(memo_estribos, std::vector<std::string>{caso.mensaje});
    EXPECT_TRUE(entidades_hoja().empty());
    EXPECT_EQ(ptos_est.Ptos_y[1016], 0.0);
  }
  lee_datos_hojas();
  EXPECT_EQ(dato_no_valido_contorno_alzado(prepara_contorno(1, "SAB", 0.0)), "");
}

}  // namespace
