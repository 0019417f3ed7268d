// The plan geometry of the transverse bars, against hand values: the axis walk of a bent axis
// (10 m east, then 10 m north), the voided-stretch tests at, before and after a stretch, the ten
// extents of the test deck's section (W1..W9 from its values), interpolation, the interval search
// at its bounds, the void sorts, the refusal of counts past their tables, and the typology
// letters of the joined project; and that the project's reinforcement blocks read and check
// cleanly.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/lectura_pretensado_tablero.hpp"
#include "drawings/decks/reinforcement/comprobaciones_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/planta_transversal_tablero.hpp"
#include "drawings/decks/tests/obra_armado_tablero.hpp"

namespace {

constexpr double kTolPtt = 1e-9;

// A section at plan (x, y) with axis azimuth `acimut` and top width `ancho`.
void fija_seccion_ptt(Reg_SeccionesTablero& s, int k, double x, double y, double acimut,
                      double ancho = 12.0) {
  s.secciones[k].replanteo[2] = x;
  s.secciones[k].replanteo[3] = y;
  s.secciones[k].acimut_eje = acimut;
  s.secciones[k].acimut_seccion = acimut + 100.0;
  s.secciones[k].geometria[1] = ancho;
}

// The bent axis: section 1 at (1000, 2000) heading east, section 2 at (1010, 2000) heading east,
// section 3 at (1010, 2010) heading north; plan points relative to (1000, 2050).
Reg_SeccionesTablero eje_quebrado_ptt() {
  Reg_SeccionesTablero s;
  s.numero_secciones = 3;
  fija_seccion_ptt(s, 1, 1000.0, 2000.0, 100.0);
  fija_seccion_ptt(s, 2, 1010.0, 2000.0, 100.0);
  fija_seccion_ptt(s, 3, 1010.0, 2010.0, 0.0);
  return s;
}

// The test deck's 60 m straight axis with the voided stretches 3-27 and 33-57.
Reg_SeccionesTablero eje_recto_ptt() {
  Reg_SeccionesTablero s;
  s.numero_secciones = 3;
  for (int k = 1; k <= 3; ++k) fija_seccion_ptt(s, k, 1000.0 + 30.0 * (k - 1), 2000.0, 100.0);
  return s;
}
Reg_AligeramientosTablero tramos_ptt() {
  Reg_AligeramientosTablero a;
  a.numero_tramos = 2;
  a.tramos[1] = {3.0, 27.0, 1, 1};
  a.tramos[2] = {33.0, 57.0, 1, 1};
  return a;
}

class PlantaTransversalTablero : public PruebaObraArmadoTablero {};

TEST_F(PlantaTransversalTablero, AbscisasDelEjeEnPlanta) {
  const Reg_SeccionesTablero s = eje_quebrado_ptt();
  struct Caso {
    double x;
    int seccion;
    double px, py;
  };
  const Caso casos[] = {
      {0.0, 1, 0.0, -50.0},     {5.0, 1, 5.0, -50.0},
      {9.995, 2, 9.995, -50.0},  // within 0.01 of section 2: taken back from it
      {15.0, 2, 15.0, -50.0},   {20.0, 3, 10.0, -40.0},
      {25.0, 3, 10.0, -35.0},  // past the last section: on along its azimuth (north)
  };
  for (const auto& c : casos) {
    // Both abscissas placed alike, xa against a start far from xb.
    std::int32_t ia = -1, ib = -1;
    double bx = 0.0, by = 0.0, ax = 0.0, ay = 0.0;
    situa_abscisas_eje_planta(c.x, 20.0, s, ib, ia, bx, by, ax, ay);
    EXPECT_EQ(ia, c.seccion) << c.x;
    EXPECT_NEAR(ax, c.px, kTolPtt) << c.x;
    EXPECT_NEAR(ay, c.py, kTolPtt) << c.x;
    EXPECT_EQ(ib, 3) << c.x;
    EXPECT_NEAR(bx, 10.0, kTolPtt);
    EXPECT_NEAR(by, -40.0, kTolPtt);
    situa_abscisas_eje_planta(0.0, c.x, s, ib, ia, bx, by, ax, ay);
    EXPECT_EQ(ib, c.seccion) << c.x;
    EXPECT_NEAR(bx, c.px, kTolPtt) << c.x;
    EXPECT_NEAR(by, c.py, kTolPtt) << c.x;
  }
  // An abscissa of -0.01 or less leaves its outputs as they were.
  std::int32_t ia = 7, ib = 7;
  double bx = 1.0, by = 2.0, ax = 3.0, ay = 4.0;
  situa_abscisas_eje_planta(-0.01, -1.0, s, ib, ia, bx, by, ax, ay);
  EXPECT_EQ((std::vector<double>{double(ia), double(ib), bx, by, ax, ay}),
            (std::vector<double>{7, 7, 1, 2, 3, 4}));
  // A deck of one section places every abscissa from it.
  Reg_SeccionesTablero una = s;
  una.numero_secciones = 1;
  situa_abscisas_eje_planta(12.0, 12.0, una, ib, ia, bx, by, ax, ay);
  EXPECT_EQ(ia, 1);
  EXPECT_NEAR(ax, 12.0, kTolPtt);
  EXPECT_NEAR(ay, -50.0, kTolPtt);
}

TEST_F(PlantaTransversalTablero, TramoAligeradoEnUnHuecoAntesYDespues) {
  const Reg_AligeramientosTablero a = tramos_ptt();
  const Reg_SeccionesTablero s = eje_recto_ptt();
  struct Caso {
    double x;
    bool aligerado;
  };
  const Caso casos[] = {{2.99, false}, {3.0, true},   {15.0, true},  {27.0, true},
                        {27.01, false}, {30.0, false}, {33.0, true}, {57.0, true},
                        {57.01, false}};
  for (const auto& c : casos) {
    EXPECT_EQ(esta_en_tramo_aligerado(c.x, a), c.aligerado) << c.x;
    // On the straight axis due east the plan x of an abscissa is the abscissa.
    EXPECT_EQ(esta_en_tramo_aligerado_planta(c.x, a, s), c.aligerado) << c.x;
  }
  const Reg_AligeramientosTablero vacia;
  EXPECT_FALSE(esta_en_tramo_aligerado(15.0, vacia));
  EXPECT_FALSE(esta_en_tramo_aligerado_planta(15.0, vacia, s));
}

TEST_F(PlantaTransversalTablero, ExtensionesDeLasFamiliasDeBarras) {
  // The test deck's section: W1 = 8/2, W2 = 7.80/2, W3 = 3.90 - 0.65 x 0.50, W4 = W3 - 0.08,
  // W6 = W1, W7 = W1 - 0.09; anchorages 0.60 on top, 0.40 below.
  Reg_AnchosPlanta w;
  const double anchos[] = {4.0, 3.9, 3.575, 3.495, 0.0, 4.0, 3.91, 3.575, 3.575};
  for (int i = 1; i <= 9; ++i) w[i] = anchos[i - 1];
  Reg_SeccionesTablero s;
  s.numero_secciones = 2;
  fija_seccion_ptt(s, 1, 0.0, 0.0, 100.0, 12.0);
  fija_seccion_ptt(s, 2, 0.0, 0.0, 100.0, 12.01);
  using Rutina = std::function<void(int k, double&, double&, double&, bool esviado, int tipo)>;
  const double aS = 0.6, aI = 0.4;
  struct Caso {
    const char* nombre;
    Rutina r;
    int k;
    bool esviado;
    int tipo;
    double inicio, rotulo, fin;
  };
  const Rutina tipo1 = [&](int k, double& a, double& b, double& c, bool e, int) {
    calcula_ext_barra_tipo1_psup(s, k, a, b, c, e, w);
  };
  const Rutina tipo3 = [&](int k, double& a, double& b, double& c, bool e, int) {
    calcula_ext_barra_tipo3_psup(s, k, a, b, c, e, w);
  };
  const Rutina tipo5 = [&](int k, double& a, double& b, double& c, bool e, int) {
    calcula_ext_barra_tipo5_psup(s, k, a, b, c, e, w, aS, aI);
  };
  const Rutina sup = [&](int k, double& a, double& b, double& c, bool e, int t) {
    calcula_ext_barra_sup_psup(s, k, a, b, c, e, t, w);
  };
  const Rutina inf = [&](int k, double& a, double& b, double& c, bool e, int t) {
    calcula_ext_barra_inf_psup(s, k, a, b, c, e, t, w);
  };
  const Rutina t6sup = [&](int k, double& a, double& b, double& c, bool e, int t) {
    calcula_ext_barra_t6sup_psup(s, k, a, b, c, e, t, w);
  };
  const Rutina t6inf = [&](int k, double& a, double& b, double& c, bool e, int t) {
    calcula_ext_barra_t6inf_psup(s, k, a, b, c, e, t, w);
  };
  const Rutina pa = [&](int k, double& a, double& b, double& c, bool e, int) {
    calcula_ext_barra_a_pinf(s, k, a, b, c, e, w);
  };
  const Rutina pb = [&](int k, double& a, double& b, double& c, bool e, int) {
    calcula_ext_barra_b_pinf(s, k, a, b, c, e, w, aS, aI);
  };
  const Rutina pc = [&](int k, double& a, double& b, double& c, bool e, int) {
    calcula_ext_barra_c_pinf(s, k, a, b, c, e, w);
  };
  const Caso casos[] = {
      {"tipo1", tipo1, 1, false, 0, 6.0, 4.0, 4.0},
      {"tipo1 esviada", tipo1, 1, true, 0, 6.0, 4.0, 4.0},
      {"tipo3", tipo3, 2, false, 0, 6.005, 4.0, 4.0},
      {"tipo5", tipo5, 1, false, 0, 4.6, 3.95, 3.5},
      {"tipo5 esviada", tipo5, 1, true, 0, 4.0, 3.95, 3.9},
      {"sup losa de 12.00", sup, 1, false, 0, 5.95, 0.0, 3.495},
      {"sup losa de 12.01", sup, 2, false, 0, 3.9, 0.0, 3.495},
      {"sup cajon de 12.00", sup, 1, false, 1, 3.9, 0.0, 3.495},
      {"inf losa de 12.00", inf, 1, true, 0, 5.95, 0.0, 3.575},
      {"inf losa de 12.01", inf, 2, false, 0, 3.9, 0.0, 3.575},
      {"t6sup", t6sup, 1, false, 0, 4.0, 0.0, 3.495},
      {"t6inf", t6inf, 1, false, 0, 4.0, 0.0, 4.0},
      {"a inferior", pa, 1, false, 0, 6.0, 5.0, 4.0},
      {"b inferior", pb, 1, false, 0, 4.6, 4.3, 3.5},
      {"b inferior esviada", pb, 1, true, 0, 4.0, 4.08, 3.5},
      {"c inferior", pc, 1, false, 0, 4.0, 0.3, 0.0},
  };
  for (const auto& c : casos) {
    double a = 99.0, b = 99.0, e = 99.0;  // every output is set, none kept
    c.r(c.k, a, b, e, c.esviado, c.tipo);
    EXPECT_NEAR(a, c.inicio, kTolPtt) << c.nombre;
    EXPECT_NEAR(b, c.rotulo, kTolPtt) << c.nombre;
    EXPECT_NEAR(e, c.fin, kTolPtt) << c.nombre;
  }
}

TEST_F(PlantaTransversalTablero, InterpolacionYTramoDeSecciones) {
  EXPECT_DOUBLE_EQ(interpola_entre_puntos(0.0, 1.0, 2.0, 5.0, 1.0), 3.0);
  EXPECT_DOUBLE_EQ(interpola_entre_puntos(0.0, 1.0, 2.0, 5.0, 3.0), 7.0);  // beyond: extrapolated
  EXPECT_DOUBLE_EQ(interpola_entre_puntos(2.0, 1.0, 2.0, 5.0, 3.0), 1.0);  // a point: its value

  // The nine sections of the test deck, 7.5 apart, with the points midway.
  TAbscisasPuntosTablero p;
  for (int k = 1; k <= 17; ++k) p[k] = 3.75 * (k - 1);
  struct Caso {
    double x;
    int n, i, j;
  };
  const Caso casos[] = {{-1.0, 9, 1, 2},  {0.0, 9, 1, 2},  {7.49, 9, 1, 2}, {7.5, 9, 2, 3},
                        {52.49, 9, 7, 8}, {52.5, 9, 8, 9}, {60.0, 9, 8, 9}, {100.0, 9, 8, 9},
                        {30.0, 1, 1, 1},  {30.0, 2, 1, 2}};
  for (const auto& c : casos) {
    std::int32_t i = 0, j = 0;
    busca_tramo_abscisa_tablero(i, j, p, c.x, c.n);
    EXPECT_EQ(i, c.i) << c.x << " n " << c.n;
    EXPECT_EQ(j, c.j) << c.x << " n " << c.n;
  }
}

TEST_F(PlantaTransversalTablero, HuecosOrdenadosPorPosicion) {
  GrupoHuecosTablero g;
  const double posiciones[] = {2.0, -2.0, 0.0, 0.0};
  for (int i = 1; i <= 4; ++i) {
    g.huecos[i].tipo = i;
    g.huecos[i].valores[1] = posiciones[i - 1];
  }
  const auto tipos = [&g] {
    std::vector<int> t;
    for (int i = 1; i <= 4; ++i) t.push_back(g.huecos[i].tipo);
    return t;
  };
  // Only the first three: the fourth stays where it is.
  ordena_huecos_ascendente(3, g);
  EXPECT_EQ(tipos(), (std::vector<int>{2, 3, 1, 4}));
  ordena_huecos_descendente(3, g);
  EXPECT_EQ(tipos(), (std::vector<int>{1, 3, 2, 4}));
  // Two voids of equal position stay in place, either way.
  GrupoHuecosTablero iguales;
  iguales.huecos[1].tipo = 1;
  iguales.huecos[2].tipo = 2;
  for (auto* ordena : {ordena_huecos_ascendente, ordena_huecos_descendente}) {
    ordena(2, iguales);
    EXPECT_EQ(iguales.huecos[1].tipo, 1);
    EXPECT_EQ(iguales.huecos[2].tipo, 2);
  }
}

TEST_F(PlantaTransversalTablero, CuentasMayoresQueSusTablasSeRehusan) {
  Reg_AligeramientosTablero a;
  a.numero_tramos = 81;
  Reg_SeccionesTablero s = eje_recto_ptt();
  GrupoHuecosTablero g;
  TAbscisasPuntosTablero p;
  struct Caso {
    std::string linea;
    std::function<void()> llama;
  };
  const std::vector<Caso> casos = {
      {"Error en **ALIGERAMIENTOS: 81 supera el máximo de 80",
       [&] { esta_en_tramo_aligerado(1.0, a); }},
      {"Error en **ALIGERAMIENTOS: 81 supera el máximo de 80",
       [&] { esta_en_tramo_aligerado_planta(1.0, a, s); }},
      {"Error en **ALIGERAMIENTOS: 51 supera el máximo de 50",
       [&] { ordena_huecos_ascendente(51, g); }},
      {"Error en **ALIGERAMIENTOS: 51 supera el máximo de 50",
       [&] { ordena_huecos_descendente(51, g); }},
      {"Error en secciones del tablero: 1292 supera el máximo de 1291",
       [&] {
         std::int32_t i = 0, j = 0;
         busca_tramo_abscisa_tablero(i, j, p, 1.0, 1292);
       }},
  };
  for (const auto& c : casos) {
    memo_tablero.clear();
    EXPECT_THROW(c.llama(), Detencion) << c.linea;
    EXPECT_TRUE(memo_tiene_tablero("<color 255>")) << c.linea;
    EXPECT_TRUE(memo_tiene_tablero(c.linea)) << c.linea;
  }
}

// The LINEs and TEXTs of a script read back.
struct EntidadPtt {
  std::string texto;  // "" for a LINE
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
std::vector<EntidadPtt> entidades_ptt(const std::vector<std::string>& lineas) {
  std::vector<EntidadPtt> r;
  for (const auto& l : lineas) {
    EntidadPtt e;
    double z1 = 0, z2 = 0;
    char t[16] = {};
    if (std::sscanf(l.c_str(), "LINE %lf,%lf,%lf,%lf,%lf,%lf", &e.x1, &e.y1, &z1, &e.x2, &e.y2,
                    &z2) == 6) {
      r.push_back(e);
    } else if (std::sscanf(l.c_str(), "TEXT %lf,%lf,\"%15[^\"]", &e.x1, &e.y1, t) == 3) {
      e.texto = t;
      r.push_back(e);
    }
  }
  return r;
}

TEST_F(PlantaTransversalTablero, LetrasDeTipologiaDeLaObra) {
  prepara_obra_armado_tablero();
  TArchivoTexto f;
  f.asigna(sistema("letras.cdl"));
  ASSERT_TRUE(f.crea());
  Reg_SeccionesTablero s;
  Reg_AtribDXF atrib;
  Reg_ArmaduraPasivaTransversal arm;
  lee_situacion_secc_int(arm);
  lee_situacion_secc_riostra(arm);
  dibuja_letras_planta_superior(f, 2, 4, s, atrib, 9, arm, 3, 3, 0, false);
  f.cierra();
  EXPECT_TRUE(memo_tiene_tablero("Letras Planta Superior"));
  const auto e = entidades_ptt(lineas_host(host("letras.cdl")));
  // Per family and face a tick and the letter: intermediate families A, B, A, then the three
  // diaphragms R; top face first.
  ASSERT_EQ(e.size(), 24u);
  std::string letras;
  for (std::size_t k = 1; k < e.size(); k += 2) letras += e[k].texto;
  EXPECT_EQ(letras, "AABBAARRRRRR");
  // Family A 0-20: middle 10 on the straight axis (plan (10, -50)), W1 = 4: a tick from 12 to
  // 12.8 off the axis, square to it, and the letter at 12.7 off the axis at 10.1, one face
  // either side.
  for (int cara = 0; cara < 2; ++cara) {
    const EntidadPtt& tick = e[2 * cara];
    const EntidadPtt& letra = e[2 * cara + 1];
    EXPECT_NEAR(tick.x1, 10.0, 1e-3);
    EXPECT_NEAR(tick.x2, 10.0, 1e-3);
    EXPECT_NEAR(std::fabs(tick.y1 + 50.0), 12.0, 1e-3);
    EXPECT_NEAR(std::fabs(tick.y2 + 50.0), 12.8, 1e-3);
    EXPECT_NEAR(letra.x1, 10.1, 1e-3);
    EXPECT_NEAR(std::fabs(letra.y1 + 50.0), 12.7, 1e-3);
  }
  EXPECT_LT((e[0].y1 + 50.0) * (e[2].y1 + 50.0), 0.0);  // the two faces on opposite sides
  EXPECT_DOUBLE_EQ(atrib.AlturaTexto, 0.35);
}

// ---- The reinforcement blocks of the joined project ----

TEST_F(PlantaTransversalTablero, ArmaduraDeLaObraSeLeeYSeCompruebaSinQuejas) {
  for (const bool aligeramientos : {true, false}) {
    SCOPED_TRACE(aligeramientos ? "aligerada" : "maciza");
    prepara_obra_armado_tablero({.aligeramientos = aligeramientos});
    int vanos = 0, divisiones = 0;
    double entrega = 0.0;
    lee_datos_generales_tablero(vanos, divisiones, entrega);
    Reg_LucesTablero luces;
    lee_luces_tablero(vanos, divisiones, luces);
    ASSERT_NEAR(luces.longitud_total, 60.0, 1e-9);

    // The checks of the reinforcement program report nothing.
    memo_tablero.clear();
    comprueba_tipologia_secc_transversal();
    comprueba_situacion_secc_transversal();
    comprueba_situacion_secc_riostra();
    for (const char* b : {"**VOLADIZO_IZQUIERDO_CARA_SUPERIOR_LONGITUDINAL_SUP",
                          "**ZONA_CENTRAL_CARA_SUPERIOR_LONGITUDINAL_SUP",
                          "**VOLADIZO_DERECHO_CARA_SUPERIOR_LONGITUDINAL_SUP",
                          kCabeceraVoladizoIzquierdoInferior, kCabeceraZonaCentralInferior,
                          kCabeceraVoladizoDerechoInferior, kCabeceraTorsionLateral})
      comprueba_bloque_armadura_longitudes(b, luces);
    EXPECT_EQ(memo_tablero, std::vector<std::string>{});

    // The readers read what the project's description says.
    int intermedias = 0, riostras = 0, tipologias = 0;
    lee_num_secc_arm_transversal(intermedias);
    lee_num_secc_arm_riostra(riostras);
    Reg_ArmaduraPasivaTransversal arm;
    lee_situacion_secc_int(arm);
    lee_situacion_secc_riostra(arm);
    lee_tipologia_secc_transversal(kGruposObraArmadoTablero, tipologias, arm);
    EXPECT_EQ((std::vector<int>{intermedias, riostras, tipologias}),
              (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(arm.secciones_intermedias[2].tipologia, "B");
    EXPECT_DOUBLE_EQ(arm.diafragmas[2].abscisa_inicial, 29.0);
    Reg_ListaBarras lista;
    lista_barras_zona_en_abscisa(lista, arm, intermedias, 15.0, "A", kGruposObraArmadoTablero,
                                 riostras);
    EXPECT_EQ(lista[1], "6");
    EXPECT_EQ(lista[2], "1,í16a0.20,20.00");
    EXPECT_EQ(lista[6], "5,4Cí12a0.30,20.00");
    lista_barras_zona_en_abscisa(lista, arm, intermedias, 30.0, "R", kGruposObraArmadoTablero,
                                 riostras);
    EXPECT_EQ(lista[6], "17,8Cí16a0.10,2.00");

    Reg_ListaBarras central;
    lee_lista_armaduras_bloque("**ZONA_CENTRAL_CARA_SUPERIOR_LONGITUDINAL_SUP", central);
    EXPECT_EQ(central[3], "24,í25a0.20,12.00");
    Reg_ListaBarras torsion;
    lee_torsion_lateral(torsion);
    EXPECT_EQ(torsion[1], "2");

    int n = 0;
    TAbscisasSeccionesDibujo x;
    lee_abscisas_secciones_dibujo(n, x);
    EXPECT_EQ(n, 4);
    Reg_SeccionesDibujo dibujo;
    lee_secciones_mixtas_dibujo(dibujo, divisiones, vanos, luces);
    std::vector<int> numeros;
    for (int k = 1; k <= dibujo.numero; ++k) numeros.push_back(dibujo.secciones[k].seccion);
    EXPECT_EQ(numeros, (std::vector<int>{1, 3, 4, 5}));

    for (const auto& m : memo_tablero) {
      EXPECT_NE(m.rfind("Falta", 0), 0u) << m;
      EXPECT_EQ(m.find("rror"), std::string::npos) << m;
    }
  }
}

}  // namespace
