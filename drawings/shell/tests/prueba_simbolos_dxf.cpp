// The drawing symbols read back from the entity file they write: the level
// mark, the four cases of the slope symbol, the hatched section arrow and the
// axis-end marks against geometry worked out by hand from the symbol sizes; the
// text at a point against the drawing scale.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/cabecera_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/simbolos_dxf.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"

namespace {

struct SimLinea {
  double x1, y1, x2, y2;
};

void sim_compara_linea(const EntidadDxfLeida &e, const SimLinea &l,
                       const std::string &caso) {
  EXPECT_EQ(e.tipo, "LINE") << caso;
  EXPECT_NEAR(e.x1, l.x1, 1e-4) << caso;
  EXPECT_NEAR(e.y1, l.y1, 1e-4) << caso;
  EXPECT_NEAR(e.x2, l.x2, 1e-4) << caso;
  EXPECT_NEAR(e.y2, l.y2, 1e-4) << caso;
}

int sim_cuenta(const std::vector<EntidadDxfLeida> &v, const std::string &tipo) {
  int n = 0;
  for (const EntidadDxfLeida &e : v)
    n += e.tipo == tipo ? 1 : 0;
  return n;
}

class SimbolosDXF : public PruebaConCarpeta {
protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    reinicia_menu_planos();
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    reinicia_menu_planos();
    PruebaConCarpeta::TearDown();
  }

  std::vector<EntidadDxfLeida>
  dibujado(const std::function<void(TArchivoTexto &)> &d) {
    TArchivoTexto f;
    f.asigna("simbolos.ent");
    EXPECT_TRUE(f.crea());
    d(f);
    f.cierra();
    return lee_entidades_dxf(lee_bytes("simbolos.ent"));
  }

  Reg_AtribDXF atrib;
};

TEST_F(SimbolosDXF, MarcaDeNivelEsTrianguloGuiaYLineaDeRotulo) {
  const auto v = dibujado(
      [&](TArchivoTexto &f) { dibuja_marca_nivel(f, atrib, 2, 1, 3.5, 1.4); });
  const std::vector<SimLinea> esperadas = {{2, 1, 1.95, 0.95},
                                           {1.95, 0.95, 2.05, 0.95},
                                           {2.05, 0.95, 2, 1},
                                           {2, 1, 2, 1.4},
                                           {2, 1.4, 3.5, 1.4}};
  ASSERT_EQ(v.size(), esperadas.size());
  for (std::size_t i = 0; i < v.size(); ++i)
    sim_compara_linea(v[i], esperadas[i], "marca");
}

TEST_F(SimbolosDXF, PendienteEnSusCuatroCasos) {
  struct Caso {
    double xA, yA, xB, yB;
    std::string texto; // in
    SimLinea horizontal, vertical;
    double x1, y1, xt, yt;
    std::string razon; // out
  };
  // Midpoint M = (1, 1) in every case.
  const std::vector<Caso> casos = {
      // yB < yA, xA < xB: ratio |3/2| = 1.5 rounds to 2.
      {0,
       2.5,
       2,
       -0.5,
       "",
       {1.25, 1, 1.35, 1},
       {1.35, 1, 1.35, 0.65},
       1.25,
       1.13,
       1.4,
       0.8,
       "2"},
      // yB < yA, xA > xB: a given text is kept.
      {2,
       2,
       0,
       0,
       "3/2",
       {0.75, 1, 0.65, 1},
       {0.65, 1, 0.65, 0.65},
       0.75,
       1.13,
       0.6,
       0.8,
       "3/2"},
      // yB > yA, xA < xB: |1/(−2)| = 0.5 rounds to 0.
      {0,
       0.5,
       2,
       1.5,
       "",
       {1.25, 1, 1.35, 1},
       {1.35, 1, 1.35, 1.35},
       1.25,
       0.8,
       1.4,
       1.2,
       "0"},
      // yB > yA, xA > xB: the ratio stands 0.5 off; |5/2| = 2.5 rounds to 2
      // (halves to
      // even).
      {2,
       -1.5,
       0,
       3.5,
       "",
       {0.75, 1, 0.65, 1},
       {0.65, 1, 0.65, 1.35},
       0.75,
       0.8,
       0.5,
       1.2,
       "2"},
  };
  for (const Caso &c : casos) {
    std::string t = c.texto;
    atrib.AlturaTexto = 0.3;
    const auto v = dibujado([&](TArchivoTexto &f) {
      dibuja_simbolo_pendiente_dxf(f, atrib, t, c.xA, c.yA, c.xB, c.yB);
    });
    const std::string caso =
        "A (" + std::to_string(c.xA) + ", " + std::to_string(c.yA) + ")";
    ASSERT_EQ(v.size(), 4u) << caso;
    sim_compara_linea(v[0], c.horizontal, caso);
    sim_compara_linea(v[1], c.vertical, caso);
    EXPECT_EQ(v[2].texto, "1") << caso;
    EXPECT_NEAR(v[2].x1, c.x1, 1e-4) << caso;
    EXPECT_NEAR(v[2].y1, c.y1, 1e-4) << caso;
    EXPECT_EQ(v[3].texto, c.razon) << caso;
    EXPECT_NEAR(v[3].x1, c.xt, 1e-4) << caso;
    EXPECT_NEAR(v[3].y1, c.yt, 1e-4) << caso;
    EXPECT_NEAR(v[3].altura, 0.09, 1e-12) << caso;
    EXPECT_EQ(t, c.razon) << caso;
    EXPECT_EQ(atrib.AlturaTexto, 0.09);
  }
  // Points on a horizontal or a vertical: nothing, and the text stays empty.
  for (const auto &[xB, yB] : {std::pair{3.0, 1.0}, std::pair{1.0, 3.0}}) {
    std::string t;
    const auto v = dibujado([&](TArchivoTexto &f) {
      dibuja_simbolo_pendiente_dxf(f, atrib, t, 1, 1, xB, yB);
    });
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(t, "");
  }
}

class SimbolosRayadoDXF : public SimbolosDXF {
protected:
  void ajusta_flecha(const std::string &g) {
    // a 0.3, b 0.5, c 0.5, d 0.5 (binary-exact, so the loops end where
    // counted), colour 3.
    const char *const campos[] = {"Edit478", "Edit479", "Edit480",
                                  "Edit481", "Edit482", "Edit483"};
    const char *const valores[] = {"0.3", "0.5", "0.5", "0.5", "3", "CORTES"};
    for (int i = 0; i < 6; ++i)
      AjustesDXF.FijaTexto(campos[i], valores[i]);
    AjustesDXF.FijaTexto("Edit484", g);
  }
};

TEST_F(SimbolosRayadoDXF, FlechaRayadaContornoYRayado) {
  ajusta_flecha("0.25");
  atrib.AnguloTexto = 45;
  const auto v = dibujado(
      [&](TArchivoTexto &f) { dibuja_simbolo_rayado_dxf(f, atrib, 10, 5); });
  // 8 outline lines; head hatch at t = 0, 0.25 … 1 (5 × 2); tail hatch at t =
  // 0, 0.25, 0.5 (3 × 2).
  ASSERT_EQ(v.size(), 24u);
  sim_compara_linea(v[0], {9.7, 6, 10, 5}, "punta superior");
  sim_compara_linea(v[3], {9.2, 5.5, 9.2, 5}, "cola superior");
  sim_compara_linea(v[4], {9.7, 4, 10, 5}, "punta inferior");
  sim_compara_linea(v[8], {9.7, 5, 10, 5}, "rayado de punta en el eje");
  sim_compara_linea(v[12], {9.7, 5.5, 9.85, 5.5}, "rayado de punta t = 0.5");
  sim_compara_linea(v[17], {9.7, 4, 9.7, 4}, "rayado de punta t = 1");
  sim_compara_linea(v[23], {9.2, 4.5, 9.7, 4.5}, "rayado de cola t = 0.5");
  for (const EntidadDxfLeida &e : v)
    EXPECT_EQ(e.color, 3);
  EXPECT_EQ(atrib.Entero2, 3);
  EXPECT_EQ(atrib.Capa, "CORTES");
  EXPECT_EQ(atrib.AnguloTexto, 0.0);
  EXPECT_TRUE(LineasMenu.empty());
}

TEST_F(SimbolosRayadoDXF, SeparacionNoPositivaAvisaYNoRaya) {
  for (const std::string g : {"0", "-0.1"}) {
    LineasMenu.clear();
    ajusta_flecha(g);
    const auto v = dibujado(
        [&](TArchivoTexto &f) { dibuja_simbolo_rayado_dxf(f, atrib, 0, 0); });
    EXPECT_EQ(v.size(), 8u) << g;
    ASSERT_EQ(LineasMenu.size(), 1u) << g;
    EXPECT_EQ(LineasMenu[0],
              "Separación de rayado FL_g no positiva: flecha sin rayado");
  }
  // A spacing below the rounding step of t would never end either.
  LineasMenu.clear();
  ajusta_flecha("1e-30");
  const auto v = dibujado(
      [&](TArchivoTexto &f) { dibuja_simbolo_rayado_dxf(f, atrib, 0, 0); });
  EXPECT_EQ(v.size(), 8u);
  ASSERT_EQ(LineasMenu.size(), 1u);
  EXPECT_EQ(LineasMenu[0],
            "Separación de rayado FL_g demasiado pequeña: flecha sin rayado");
}

TEST_F(SimbolosRayadoDXF, PuntaSinAnchoLlegaALaPunta) {
  // c + d = 0: only the hatch on the axis, reaching the tip (no 0/0).
  ajusta_flecha("0.25");
  AjustesDXF.FijaTexto("Edit480", "0");
  AjustesDXF.FijaTexto("Edit481", "0");
  const auto v = dibujado(
      [&](TArchivoTexto &f) { dibuja_simbolo_rayado_dxf(f, atrib, 1, 0); });
  ASSERT_EQ(v.size(), 12u);
  sim_compara_linea(v[8], {0.7, 0, 1, 0}, "eje");
  for (const EntidadDxfLeida &e : v)
    EXPECT_TRUE(std::isfinite(e.x2));
}

class SimbolosMarcasDXF : public SimbolosDXF {
protected:
  // a 0.1, b 0.2, c 0.05, d as given, colour 6, e 0.5, f 0.3, H 0.2.
  void ajusta_marcas(const std::string &d) {
    const std::pair<const char *, const char *> v[] = {
        {"Edit429", "0.1"}, {"Edit430", "0.2"}, {"Edit431", "0.05"},
        {"Edit433", "6"},   {"Edit434", "0.5"}, {"Edit435", "0.3"},
        {"Edit413", "0.2"}};
    for (const auto &[campo, valor] : v)
      AjustesDXF.FijaTexto(campo, valor);
    AjustesDXF.FijaTexto("Edit432", d);
  }
};

TEST_F(SimbolosMarcasDXF, MarcasIzquierdaContraGeometriaAMano) {
  ajusta_marcas("0.05"); // d = c: no fill
  atrib.AnguloTexto = 30;
  const auto v = dibujado([&](TArchivoTexto &f) {
    dibuja_marcas_extremos_izq(f, atrib, "EJE", 0, 0, 0, -4, 0);
  });
  ASSERT_EQ(v.size(), 14u);
  const std::vector<SimLinea> primera = {
      {-0.25, 0.05, 0, 0},  {-0.25, -0.05, 0, 0}, {-0.2, 0, -0.2, -0.1},
      {-0.2, 0, -0.2, 0.1}, {-0.2, 0, -0.7, 0},   {-0.65, 0.05, -0.65, -0.3}};
  for (std::size_t i = 0; i < primera.size(); ++i) {
    sim_compara_linea(v[i], primera[i], "izq 1");
    EXPECT_EQ(v[i].color, 6);
  }
  // The cross line at the second point turns the other way.
  sim_compara_linea(v[11], {-0.65, -4.05, -0.65, -3.7}, "izq 2");
  EXPECT_EQ(v[12].texto, "EJE");
  EXPECT_NEAR(v[12].x1, 0.05, 1e-4);
  EXPECT_NEAR(v[12].y1, -0.1, 1e-4);
  EXPECT_NEAR(v[13].y1, -4.1, 1e-4);
  EXPECT_EQ(v[12].color, 4);
  EXPECT_NEAR(v[12].altura, 0.2, 1e-12);
  EXPECT_EQ(atrib.Entero2, 0);
  EXPECT_EQ(atrib.AnguloTexto, 0.0);
  EXPECT_EQ(atrib.AlturaTexto, 0.2);
}

TEST_F(SimbolosMarcasDXF, RellenoDeLaPuntaYTextosSuperiorYDerecho) {
  // d − c = 0.012: fill lines at t = 0, 0.005, 0.010 at each point.
  ajusta_marcas("0.062");
  auto v = dibujado([&](TArchivoTexto &f) {
    dibuja_marcas_extremos_sup(f, atrib, "A1", 1, 2, 5, 2, 0);
  });
  EXPECT_EQ(sim_cuenta(v, "LINE"), 18);
  ASSERT_EQ(sim_cuenta(v, "TEXT"), 2);
  // Up along +y, the fill on the +x side: t = 0.010 from (1.01, 2.2) to (1.01,
  // 2 + 0.2·0.01/0.012).
  sim_compara_linea(v[6], {1.01, 2.2, 1.01, 2 + 0.2 * 0.01 / 0.012}, "relleno");
  // The text sits N·H/2 to the left and H + 0.05 below.
  EXPECT_NEAR(v[18].x1, 1 - 2 * 0.2 / 2, 1e-4);
  EXPECT_NEAR(v[18].y1, 2 - 0.2 - 0.05, 1e-4);

  v = dibujado([&](TArchivoTexto &f) {
    dibuja_marcas_extremos_der(f, atrib, "B", 1, 2, 1, 6, 0);
  });
  ASSERT_EQ(v.size(), 20u);
  sim_compara_linea(v[6], {1.2, 1.99, 1 + 0.2 * 0.01 / 0.012, 1.99},
                    "relleno der");
  EXPECT_NEAR(v[19].x1, 2.2, 1e-4);
  EXPECT_NEAR(v[19].y1, 6, 1e-4);
}

TEST_F(SimbolosDXF, TextoEnUnPuntoConservaLaAlturaDelRegistro) {
  EscalaDibujo = 2;
  atrib.AlturaTexto = 0.1;
  atrib.AnguloTexto = 90;
  const auto v = dibujado([&](TArchivoTexto &f) {
    escribe_texto_punto_dxf(f, "N1", atrib, 1, 2);
    escribe_texto_punto_dxf(f, "N2", atrib, 3, 4);
  });
  ASSERT_EQ(v.size(), 2u);
  EXPECT_NEAR(v[0].altura, 0.2, 1e-12);
  EXPECT_NEAR(v[1].altura, 0.2, 1e-12);
  EXPECT_EQ(v[1].texto, "N2");
  EXPECT_NEAR(v[1].x1, 3, 1e-4);
  EXPECT_EQ(atrib.AlturaTexto, 0.1);
  EXPECT_EQ(atrib.AnguloTexto, 0.0);
}

// Every symbol drawn into one entity file, made a whole DXF drawing with the
// shipped settings: the reader opens it and its audit is clean.
TEST_F(SimbolosMarcasDXF, TodosLosSimbolosEnUnDibujoQueSeAuditaLimpio) {
  AjustesDXF.Carga(
      ruta_sistema(std::string(CARPETA_PROGRAMA_PRUEBA) + "/formato.had"));
  ajusta_marcas("0.062");
  const std::pair<const char *, const char *> flecha[] = {
      {"Edit478", "0.3"},  {"Edit479", "0.5"}, {"Edit480", "0.1"},
      {"Edit481", "0.05"}, {"Edit482", "2"},   {"Edit483", "COTAS"},
      {"Edit484", "0.02"}};
  for (const auto &[campo, valor] : flecha)
    AjustesDXF.FijaTexto(campo, valor);
  std::string razon;
  {
    TArchivoTexto f;
    f.asigna("simbolos.ent");
    ASSERT_TRUE(f.crea());
    atrib.Capa = "CONTORNO";
    atrib.AlturaTexto = 0.1;
    dibuja_marca_nivel(f, atrib, 0, 0, 1, 0.3);
    dibuja_flecha_nivel_abajo(f, atrib, 2, 0, 2.3, 0.4, 3, 0.4);
    dibuja_flecha_nivel_arriba(f, atrib, 4, 0, 4.3, -0.4, 5, -0.4);
    dibuja_linea_corte_dxf(f, 0, -2, 3, -2, 0, 0, 0, atrib);
    dibuja_simbolo_pendiente_dxf(f, atrib, razon, 0, 3, 1, 0);
    escribe_texto_punto_dxf(f, "+12.50", atrib, 0, 0.35);
    dibuja_marcas_extremos_izq(f, atrib, "1", 0, -5, 0, -8, 0);
    dibuja_marcas_extremos_sup(f, atrib, "2", 2, -5, 6, -5, 0);
    dibuja_marcas_extremos_der(f, atrib, "3", 8, -5, 8, -8, 0);
    dibuja_simbolo_rayado_dxf(f, atrib, 10, 0);
    f.cierra();
  }
  EXPECT_EQ(razon, "3");
  TArchivoTexto dxf;
  escribe_cabecera_dxf(dxf, "simbolos.dxf");
  completa_archivo_dxf(dxf, "simbolos.ent");

  const AuditoriaDxf a = audita_dxf(host("simbolos.dxf"));
  if (!a.disponible)
    GTEST_SKIP() << "python3-ezdxf no está instalado";
  EXPECT_TRUE(a.limpio()) << a.informe;
  EXPECT_EQ(a.cuenta("TEXT"), 9);
  // Head hatch at t = 0, 0.02 … 0.14 (8 × 2), tail at t = 0 … 0.04 (3 × 2).
  EXPECT_EQ(a.cuenta("LINE"), 5 + 6 + 6 + 5 + 2 + 3 * 18 + 8 + 8 * 2 + 3 * 2);
}

} // namespace

// The leader marks: the head's three sides and middle line behind the apex, then the leader.
TEST_F(SimbolosDXF, FlechasDeCotaApuntanADerechaEIzquierda) {
  atrib.Capa = "NOTAS";
  atrib.AlturaTexto = 0.3;
  const auto es = dibujado([&](TArchivoTexto &f) {
    dibuja_flecha_cota_derecha(f, atrib, 1, 2, 1, 3, 2, 3);
    dibuja_flecha_cota_izquierda(f, atrib, 1, 2, 1, 3, 0, 3);
  });
  EXPECT_EQ(atrib.AlturaTexto, 0.3);
  ASSERT_EQ(es.size(), 12u);
  for (int m = 0; m < 2; ++m) {
    SCOPED_TRACE(m == 0 ? "derecha" : "izquierda");
    const double xb = m == 0 ? 0.95 : 1.05;  // the head's base behind the apex (1, 2)
    const std::vector<SimLinea> esperadas = {{1, 2, xb, 2.025},  {xb, 2.025, xb, 1.975},
                                             {xb, 1.975, 1, 2},  {xb, 2, 1, 2},
                                             {1, 2, 1, 3},       {1, 3, m == 0 ? 2.0 : 0.0, 3}};
    for (int i = 0; i < 6; ++i)
      sim_compara_linea(es[static_cast<std::size_t>(6 * m + i)], esperadas[i], "flecha");
  }
}
