// Section-level operations of the deck against closed forms on a half box made by hand
// (ayuda_pesos.hpp): each selection's area, centroid and Iy equal the composite-section engine's
// for the same parts and the rectangle-and-triangle sums; the drawing variant counts rolled
// profiles; the depth, the clearing and the cracked-section marks.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "bridges/composite/propiedades_tablero.hpp"
#include "bridges/composite/tests/ayuda_pesos.hpp"

namespace {

// Area and centroid to 1e-7, Iy to 1e-6 (the strips' own h³ terms and the step strip).
void pesos_espera_propiedades(const seccion_mixta& s, const pesos_propiedades& e,
                              const std::string& caso) {
  EXPECT_NEAR(s.area, e.area, 1e-7 * e.area) << caso;
  EXPECT_NEAR(s.cdg, e.cdg, 1e-7 * e.cdg) << caso;
  EXPECT_NEAR(s.inercia_y, e.inercia, 1e-6 * e.inercia) << caso;
}

std::vector<int> pesos_marcas(const seccion_mixta& s) {
  std::vector<int> m;
  for (int i = 1; i <= s.n_partes; ++i) m.push_back(s.activa[i]);
  return m;
}

pesos_pieza pesos_alma() {
  return pesos_rectangulo(1.5 / std::cos(pesos_kAnguloAlma), 200.0, 37.0);
}

// The top slab cut in strips of height h: the width law steps down by b2 below the inner slab
// (depth e2 = 25), and the strip below that edge takes the full width there: half a strip of b2
// more than the profile, at the strip's mid-depth.
std::vector<pesos_pieza> pesos_piezas_losa(double h) {
  std::vector<pesos_pieza> piezas = pesos_piezas_losa_superior();
  piezas.push_back({pesos_kN * 100.0 * h / 2.0, 25.0 + h / 2.0, 0.0});
  return piezas;
}

std::vector<pesos_pieza> pesos_piezas_metalicas() {
  return {pesos_rectangulo(50.0, 2.0, 35.0), pesos_alma(), pesos_rectangulo(150.0, 3.0, 237.0)};
}

// Every part of the box, the top slab in strips of height h.
std::vector<pesos_pieza> pesos_piezas_cajon(double h) {
  std::vector<pesos_pieza> piezas = pesos_piezas_losa(h);
  piezas.push_back(pesos_capa(1.5, 10.0, 5.0));
  for (const auto& p : pesos_piezas_metalicas()) piezas.push_back(p);
  piezas.push_back(pesos_rectangulo(140.0, 20.0, 217.0, pesos_kN));
  piezas.push_back(pesos_capa(2.0, 4.0, 220.0));
  return piezas;
}

struct pesos_caso_seleccion {
  std::string nombre;
  std::function<void(seccion_mixta&)> seleccion_tablero;  // the deck's selection, recomputing
  std::function<void(seccion_mixta&)> seleccion_motor;    // the engine's, for the same parts
  std::vector<int> marcas;
  std::vector<pesos_pieza> piezas;
};

using pesos_PropiedadesTablero = propiedades_Prueba;

TEST_F(pesos_PropiedadesTablero, CadaSeleccionDelCajonDaLasPropiedadesDelMotorYDeLaSumaCerrada) {
  const std::vector<pesos_pieza> losa = pesos_piezas_losa(0.01);
  std::vector<pesos_pieza> losa_con_armadura = losa;
  losa_con_armadura.push_back(pesos_capa(1.5, 10.0, 5.0));
  const std::vector<pesos_pieza> metalica = pesos_piezas_metalicas();
  const std::vector<pesos_pieza> bruta = pesos_piezas_cajon(0.01);

  const std::vector<pesos_caso_seleccion> casos = {
      {"losa superior con armadura", calcula_losa_superior_con_armadura, activa_losa_superior,
       {1, 1, 0, 0, 0, 0, 0}, losa_con_armadura},
      {"losa inferior con armadura", calcula_losa_inferior_con_armadura, activa_losa_inferior,
       {0, 0, 0, 0, 0, 1, 1},
       {pesos_rectangulo(140.0, 20.0, 217.0, pesos_kN), pesos_capa(2.0, 4.0, 220.0)}},
      {"sección metálica", calcula_seccion_metalica, activa_partes_metalicas,
       {0, 0, 1, 1, 1, 0, 0}, metalica},
      {"losa superior",
       [](seccion_mixta& s) {
         double n = 0.0;
         calcula_losa_superior(s, n);
         EXPECT_DOUBLE_EQ(n, pesos_kN);
       },
       [](seccion_mixta& s) {
         activa_todas_partes(s);
         for (int i = 2; i <= s.n_partes; ++i) s.activa[i] = 0;
       },
       {1, 0, 0, 0, 0, 0, 0}, losa},
      {"losa inferior", calcula_losa_inferior,
       [](seccion_mixta& s) {
         for (int i = 1; i <= s.n_partes; ++i) s.activa[i] = i == 6 ? 1 : 0;
       },
       {0, 0, 0, 0, 0, 1, 0}, {pesos_rectangulo(140.0, 20.0, 217.0, pesos_kN)}},
      {"sección bruta", [](seccion_mixta& s) { calcula_propiedades_seccion_mixta(s, false, 0, 0); },
       activa_todas_partes, {1, 1, 1, 1, 1, 1, 1}, bruta},
  };
  for (const auto& c : casos) {
    seccion_mixta tablero = pesos_cajon();
    c.seleccion_tablero(tablero);
    EXPECT_EQ(pesos_marcas(tablero), c.marcas) << c.nombre;

    seccion_mixta motor = pesos_cajon();
    c.seleccion_motor(motor);
    calcula_propiedades_seccion_mixta(motor, false, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(tablero.area, motor.area) << c.nombre;
    EXPECT_DOUBLE_EQ(tablero.cdg, motor.cdg) << c.nombre;
    EXPECT_DOUBLE_EQ(tablero.inercia_y, motor.inercia_y) << c.nombre;

    // 100 strips per cm: the slab strips are exact where the profile is continuous (its kinks
    // fall on strip edges).
    pesos_espera_propiedades(tablero, pesos_suma(c.piezas), c.nombre);
  }
}

TEST_F(pesos_PropiedadesTablero, SinLosaInferiorLasDosSeleccionesDeLosaInferiorDejanCeros) {
  for (auto seleccion : {calcula_losa_inferior, calcula_losa_inferior_con_armadura}) {
    seccion_mixta s = pesos_cajon();
    calcula_propiedades_seccion_mixta(s, false, 0.0, 0.0);
    s.tiene_losa_inferior = 0;
    seleccion(s);
    EXPECT_EQ(s.area, 0.0);
    EXPECT_EQ(s.cdg, 0.0);
    EXPECT_EQ(s.inercia_y, 0.0);
  }
}

TEST_F(pesos_PropiedadesTablero, LaSeccionFisuradaSoloApagaLaLosaConCartelaYNoRecalcula) {
  seccion_mixta s = pesos_cajon();
  s.activa[3] = 0;  // a mark set before stays as it was
  s.area = 123.0;
  anula_losa_superior(s);
  EXPECT_EQ(pesos_marcas(s), (std::vector<int>{0, 1, 0, 1, 1, 1, 1}));
  EXPECT_EQ(s.area, 123.0);
}

TEST_F(pesos_PropiedadesTablero, AnulaPropiedadesPoneACeroLasCincoYNadaMas) {
  seccion_mixta s = pesos_cajon();
  s.cdg = s.area = s.inercia_y = s.inercia_z = s.inercia_torsion = 7.0;
  s.canto = 2.5;
  anula_propiedades_seccion(s);
  EXPECT_EQ(s.cdg + s.area + s.inercia_y + s.inercia_z + s.inercia_torsion, 0.0);
  EXPECT_EQ(s.canto, 2.5);
}

TEST_F(pesos_PropiedadesTablero, ElCantoLlegaAlFondoDeLasChapasYAlBordeDeLasLosas) {
  seccion_mixta s = pesos_cajon();
  calcula_canto_seccion(s);
  EXPECT_DOUBLE_EQ(s.canto, 2.40);  // bottom flange 237 + 3
  // Inactive parts count; a slab reaches its edge depth e3, not e1; bars do not count.
  seccion_mixta t;
  propiedades_agrega(t, pesos_losa_superior());
  propiedades_agrega(t, propiedades_barras(1.0, 50.0, 10.0));
  t.activa[1] = 0;
  calcula_canto_seccion(t);
  EXPECT_DOUBLE_EQ(t.canto, 0.20);
}

TEST_F(pesos_PropiedadesTablero, ElDibujoCuentaLosPerfilesConFranjasDeUnMilimetro) {
  // 10 strips per cm: the same closed form with strips of 0.1 cm.
  seccion_mixta s = pesos_cajon();
  calcula_propiedades_seccion_dibujo(s, false, 0.0, 0.0);
  pesos_espera_propiedades(s, pesos_suma(pesos_piezas_cajon(0.1)), "dibujo");

  // A rolled profile (area 100 as the width, height 1, at 100) counts in the drawing only.
  parte_mixta perfil;
  perfil.tipo = "PR";
  perfil.modulo = propiedades_kEs;
  perfil.resistencia = 2750.0;
  perfil.gamma = 1.0;
  perfil.ancho = 100.0;
  perfil.altura = 1.0;
  perfil.cota = 100.0;
  propiedades_agrega(s, perfil);
  std::vector<pesos_pieza> con_perfil = pesos_piezas_cajon(0.1);
  con_perfil.push_back(pesos_rectangulo(100.0, 1.0, 100.0));
  calcula_propiedades_seccion_dibujo(s, false, 0.0, 0.0);
  pesos_espera_propiedades(s, pesos_suma(con_perfil), "dibujo con perfil");

  seccion_mixta motor = pesos_cajon();
  propiedades_agrega(motor, perfil);
  calcula_propiedades_seccion_mixta(motor, false, 0.0, 0.0);
  pesos_espera_propiedades(motor, pesos_suma(pesos_piezas_cajon(0.01)), "motor sin perfil");
}

TEST_F(pesos_PropiedadesTablero, ElDibujoRecortaLasLosasAlaZonaComprimidaYNuncaElAcero) {
  // Zero curvature: slabs count whole when compressed, not at all when stretched.
  seccion_mixta s = pesos_cajon();
  calcula_propiedades_seccion_dibujo(s, true, 0.0, 1e-4);
  seccion_mixta acero = pesos_cajon();
  for (int i : {1, 6}) acero.activa[i] = 0;
  calcula_propiedades_seccion_mixta(acero, false, 0.0, 0.0);
  EXPECT_NEAR(s.area, acero.area, 1e-9 * acero.area);
  EXPECT_NEAR(s.inercia_y, acero.inercia_y, 1e-9 * acero.inercia_y);

  seccion_mixta entera = pesos_cajon();
  calcula_propiedades_seccion_dibujo(entera, true, 0.0, -1e-4);
  seccion_mixta bruta = pesos_cajon();
  calcula_propiedades_seccion_dibujo(bruta, false, 0.0, 0.0);
  EXPECT_DOUBLE_EQ(entera.area, bruta.area);

  // Sagging curvature with the neutral axis at 10 cm: the top slab keeps its top 10 cm, the
  // bottom slab (below it) drops out.
  seccion_mixta flexion = pesos_cajon();
  const double k = 1e-5;
  calcula_propiedades_seccion_dibujo(flexion, true, k, -10.0 * k);
  const double losa = pesos_kN * 300.0 * 10.0;
  EXPECT_NEAR(flexion.area, acero.area + losa, 1e-9 * flexion.area);
}

TEST_F(pesos_PropiedadesTablero, UnaLosaDeMenosDeUnCentimetroSeDibujaYSinPartesElCdgQuedaEnCero) {
  seccion_mixta s;
  propiedades_agrega(s, propiedades_losa(100.0, 0.5, 0.0, propiedades_kEs));
  calcula_propiedades_seccion_dibujo(s, false, 0.0, 0.0);
  EXPECT_NEAR(s.area, 50.0, 1e-12);
  EXPECT_NEAR(s.cdg, 0.25, 1e-12);

  s.activa[1] = 0;
  s.cdg = 9.0;
  calcula_propiedades_seccion_dibujo(s, false, 0.0, 0.0);
  EXPECT_EQ(s.area, 0.0);
  EXPECT_EQ(s.cdg, 0.0);
  EXPECT_EQ(s.inercia_y, 0.0);
}

}  // namespace
