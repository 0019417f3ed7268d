// The deck section sheets, checked on the CDL lines they write: the cable depth row (sorted
// depths, a zero interval skipped, a family reaching the section to the centimetre, the report of
// a section beyond the cables), the families counted at a section, the anchor plate and the duct,
// the cables placed in a section, the cable numbers with their spacing, the bearings of a single
// prestress section, and the sheets read from the joined test project (REM markers, titles and the
// stacking of the sections 7.4 apart).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "drawings/decks/hojas_secciones_tablero.hpp"
#include "common/numeros.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"
#include "drawings/decks/tests/obra_tablero.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// One TEXT line read back: position and text.
struct TextoHojas {
  double x = 0.0, y = 0.0;
  std::string texto;
};

// One LINE line read back: ends, colour and line type.
struct LineaHojas {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  int color = 0, tipo = 0;
};

// One CIRCLE line read back.
struct CirculoHojas {
  double x = 0.0, y = 0.0, radio = 0.0;
  int color = 0;
};

std::vector<TextoHojas> textos_hojas(const std::vector<std::string>& ls) {
  std::vector<TextoHojas> r;
  for (const std::string& l : ls) {
    TextoHojas t;
    char b[256] = {};
    if (std::sscanf(l.c_str(), "TEXT %lf,%lf,\"%255[^\"]\"", &t.x, &t.y, b) == 3) {
      t.texto = b;
      r.push_back(t);
    }
  }
  return r;
}

std::vector<LineaHojas> lineas_cdl_hojas(const std::vector<std::string>& ls) {
  std::vector<LineaHojas> r;
  for (const std::string& l : ls) {
    LineaHojas s;
    double z1 = 0.0, z2 = 0.0;
    int capa = 0;
    if (std::sscanf(l.c_str(), "LINE %lf,%lf,%lf,%lf,%lf,%lf,%d,%d,%d", &s.x1, &s.y1, &z1, &s.x2,
                    &s.y2, &z2, &s.color, &capa, &s.tipo) == 9) {
      r.push_back(s);
    }
  }
  return r;
}

std::vector<CirculoHojas> circulos_hojas(const std::vector<std::string>& ls) {
  std::vector<CirculoHojas> r;
  for (const std::string& l : ls) {
    CirculoHojas c;
    double z = 0.0;
    int i1 = 0;
    if (std::sscanf(l.c_str(), "CIRCLE %lf,%lf,%lf,%lf,%d,%d", &c.x, &c.y, &z, &c.radio, &i1,
                    &c.color) == 6) {
      r.push_back(c);
    }
  }
  return r;
}

// Whether some line joins the two points (in either direction).
bool tiene_linea_hojas(const std::vector<LineaHojas>& ls, double x1, double y1, double x2,
                       double y2) {
  auto cerca = [](double a, double b) { return std::fabs(a - b) < 1e-4; };
  for (const LineaHojas& l : ls) {
    if ((cerca(l.x1, x1) && cerca(l.y1, y1) && cerca(l.x2, x2) && cerca(l.y2, y2)) ||
        (cerca(l.x1, x2) && cerca(l.y1, y2) && cerca(l.x2, x1) && cerca(l.y2, y1))) {
      return true;
    }
  }
  return false;
}

// The deck records of a sheet, as a driver holds them.
struct RegistrosPruebaHojas {
  Reg_SeccionesTablero secciones;
  Reg_LucesTablero luces;
  Reg_ApoyosTablero apoyos;
  Reg_AligeramientosTablero aligeramientos;
  Reg_HuecosTablero huecos;
  Reg_CablePx cable_px = std::make_unique<TablaFija<double, 1, kMaxPuntosCable>>();
  Reg_SeccionesDibujo dibujo;
  Reg_AtribDXF atributos;
  Reg_ExtremosDibujo extremos;
  Reg_Simbolos simbolos;
  RegistrosSeccionesTablero r{secciones, luces,     apoyos,   aligeramientos, huecos,
                              cable_px,  dibujo,    atributos, extremos,      simbolos};
  Reg_FamiliasCables familias;
  Reg_PlacasTablero placas;
  std::unique_ptr<Reg_MaterialesTablero> materiales = std::make_unique<Reg_MaterialesTablero>();
  RegistrosPretensadoTablero pret{familias, placas, materiales};
};

class PruebaHojasSecciones : public PruebaTablero {
 protected:
  void SetUp() override {
    PruebaTablero::SetUp();
    f.asigna(sistema("h.cdl"));
    ASSERT_TRUE(f.crea());
  }
  std::vector<std::string> lineas() {
    f.cierra();
    return lineas_host(host("h.cdl"));
  }

  // A family from `inicio` to `fin` with `cables` cables whose point h has the ordinate and slope.
  void familia(int n, double inicio, double fin, int cables, int h, double ordenada,
               double pendiente = 0.0) {
    Reg_FamiliasCables& fa = reg.familias;
    fa.numero_familias = std::max(fa.numero_familias, n);
    fa.familias[n].abscisa_inicial = inicio;
    fa.familias[n].abscisa_final = fin;
    fa.cables_familia[n] = cables;
    fa.puntos[n][h].x = ordenada;
    fa.puntos[n][h].y = pendiente;
  }

  TArchivoTexto f;
  RegistrosPruebaHojas reg;
  Reg_CablePx& cable_px = reg.cable_px;
  Reg_SeccionesDibujo& dibujo = reg.dibujo;
  Reg_AtribDXF& atributos = reg.atributos;
  Reg_ExtremosDibujo& extremos = reg.extremos;
  Reg_PlacasTablero& placas_ = reg.placas;
  std::unique_ptr<Reg_MaterialesTablero>& materiales_ = reg.materiales;
  RegistrosSeccionesTablero& r = reg.r;
  RegistrosPretensadoTablero& pret = reg.pret;
};

// Section 3 (cable point 5) at abscissa 15, outline from x 2 to 10 (axis at 6), top at 0.
class PruebaCablesHojas : public PruebaHojasSecciones {
 protected:
  void SetUp() override {
    PruebaHojasSecciones::SetUp();
    (*cable_px)[5] = 15.0;
    dibujo.numero = 1;
    dibujo.secciones[1].seccion = 3;
    extremos[4] = 0.3;
    extremos[5] = 2.0;
    extremos[7] = 10.0;
    extremos[8] = 0.0;
  }
};

TEST_F(PruebaCablesHojas, FilaDeProfundidadesOrdenadaSinIntervalosNulos) {
  // The deep family starts 4 mm after the section: it still counts, to the centimetre.
  familia(1, 15.004, 30.0, 1, 5, -1.20);
  familia(2, 0.0, 15.0, 2, 5, 0.35);
  familia(3, 20.0, 30.0, 3, 5, 0.90);  // does not reach the section
  acota_profundidad_cables(f, 1, 1.0, 0.0, r, pret);
  const auto ls = lineas();
  const auto textos = textos_hojas(ls);
  ASSERT_EQ(textos.size(), 2u);
  EXPECT_EQ(textos[0].texto, "0.350");
  EXPECT_NEAR(textos[0].x, 10.55, 1e-4);
  EXPECT_NEAR(textos[0].y, -0.225, 1e-4);
  EXPECT_EQ(textos[1].texto, "0.850");
  EXPECT_NEAR(textos[1].y, -(0.425 + 0.35) - 0.05, 1e-4);
  EXPECT_TRUE(tiene_linea_hojas(lineas_cdl_hojas(ls), 10.5, 0.1, 10.5, -1.3));
  EXPECT_TRUE(memo_tablero.empty());
}

TEST_F(PruebaCablesHojas, SeccionMasAllaDeLosCablesSeAvisaYSeDibujaIgual) {
  familia(1, 0.0, 14.98, 1, 5, 0.5);
  acota_profundidad_cables(f, 1, 1.0, 0.0, r, pret);
  ASSERT_EQ(memo_tablero.size(), 2u);
  EXPECT_EQ(memo_tablero[0], "<borra>");
  EXPECT_EQ(memo_tablero[1], "X de la secci\u2022n 3 (15.00) fuera del puente (14.98)");
  // No cable reaches the section: the row is only its line and the top mark.
  const auto ls = lineas();
  EXPECT_TRUE(textos_hojas(ls).empty());
  EXPECT_TRUE(tiene_linea_hojas(lineas_cdl_hojas(ls), 10.5, 0.1, 10.5, -0.1));
}

TEST_F(PruebaCablesHojas, FamiliasQueAlcanzanLaSeccion) {
  familia(1, 0.0, 15.0, 1, 5, 0.0);     // ends at the section
  familia(2, 15.0, 30.0, 1, 5, 0.0);    // starts at it
  familia(3, 15.004, 30.0, 1, 5, 0.0);  // starts after it (the count is exact)
  familia(4, 0.0, 14.99, 1, 5, 0.0);
  EXPECT_EQ(cuenta_familias_en_seccion(pret.familias, 15.0), 2);
  EXPECT_EQ(cuenta_familias_en_seccion(pret.familias, 20.0), 2);
  EXPECT_EQ(cuenta_familias_en_seccion(pret.familias, 40.0), 0);
  f.cierra();
}

TEST_F(PruebaCablesHojas, PlacaDeAnclajeConRayadoYEjes) {
  dibuja_placa_anclaje_seccion(f, atributos, 1.0, 2.0, 0.3, 0.6);
  const auto ls = lineas_cdl_hojas(lineas());
  ASSERT_EQ(ls.size(), 12u);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(ls[k].color, 6);
  EXPECT_TRUE(tiene_linea_hojas(ls, 0.85, 2.3, 1.15, 2.3));
  EXPECT_TRUE(tiene_linea_hojas(ls, 0.85, 1.7, 0.85, 2.3));
  // Hatch from the top left and the bottom right corners; the third stroke of each is the
  // diagonal.
  EXPECT_EQ(ls[4].color, 1);
  EXPECT_TRUE(tiene_linea_hojas(ls, 0.85, 2.1, 0.95, 2.3));
  EXPECT_TRUE(tiene_linea_hojas(ls, 1.15, 1.9, 1.05, 1.7));
  EXPECT_TRUE(tiene_linea_hojas({ls[8]}, 0.85, 1.7, 1.15, 2.3));
  EXPECT_TRUE(tiene_linea_hojas({ls[9]}, 0.85, 1.7, 1.15, 2.3));
  EXPECT_EQ(ls[10].tipo, 3);
  EXPECT_TRUE(tiene_linea_hojas({ls[10]}, 1.0, 1.65, 1.0, 2.35));
  EXPECT_TRUE(tiene_linea_hojas({ls[11]}, 0.8, 2.0, 1.2, 2.0));
}

TEST_F(PruebaCablesHojas, VainasYPlacasEnSuSitioDeLaSeccion) {
  // Entry 1: ducts at section 3. Family 1: cable 1 at position 0 is not drawn, cable 2 (-1.0) is,
  // and cable 3 at 0 is drawn on the axis since cable 2 is not at 0. Family 2 is all at 0.
  familia(1, 0.0, 30.0, 3, 5, -0.40);
  familia(2, 0.0, 30.0, 1, 5, -0.80);
  familia(1, 0.0, 30.0, 3, 1, -0.60, 0.50);
  placas_.ordenadas_cables[1][1][2] = -1.0;
  materiales_->diametro_vaina = 0.10;
  dibuja_cables_seccion(f, 1, 1.0, r, pret);
  // Entry 2: plates at section 1 (cable point 1, the first point of the cable): the depth is
  // -|0.60| + |0.50| (0.9 - 0.12) = -0.21, drawn at 0.21 below the top.
  dibujo.numero = 2;
  dibujo.secciones[2].seccion = 1;
  dibujo.secciones[2].marca_s = true;
  pret.familias.puntos_cable = 17;
  placas_.ancho_placa = 0.30;
  placas_.alto_placa = 0.35;
  placas_.ordenadas_cables[2][1][1] = 1.5;
  dibuja_cables_seccion(f, 2, 0.9, r, pret);

  const auto ls = lineas();
  const auto circulos = circulos_hojas(ls);
  ASSERT_EQ(circulos.size(), 2u);
  EXPECT_NEAR(circulos[0].x, 5.0, 1e-4);
  EXPECT_NEAR(circulos[0].y, -0.40, 1e-4);
  EXPECT_NEAR(circulos[0].radio, 0.05, 1e-4);
  EXPECT_EQ(circulos[0].color, 6);
  EXPECT_NEAR(circulos[1].x, 6.0, 1e-4);
  // One plate: its top edge at y = -0.21 + 0.175, from x 7.35 to 7.65.
  EXPECT_TRUE(tiene_linea_hojas(lineas_cdl_hojas(ls), 7.35, -0.035, 7.65, -0.035));
}

TEST_F(PruebaCablesHojas, NumerosDeCablesPorFamiliaConSusDistancias) {
  familia(1, 20.0, 30.0, 3, 5, 0.0);  // does not reach: takes numbers 1 to 3
  familia(2, 0.0, 30.0, 2, 5, 0.0);   // all at 0: skipped, takes no number
  familia(3, 0.0, 30.0, 2, 5, 0.0);
  familia(4, 0.0, 30.0, 1, 5, 0.0);
  placas_.ordenadas_cables[1][3][1] = -1.0;
  placas_.ordenadas_cables[1][3][2] = 1.5;
  placas_.ordenadas_cables[1][4][1] = 0.5;
  numera_cables_seccion(f, 1, 3, r, pret);
  const auto ls = lineas();
  const auto textos = textos_hojas(ls);
  const auto circulos = circulos_hojas(ls);
  ASSERT_EQ(circulos.size(), 3u);
  // Family 3 on the first row level, 0.8 x 3 above e4; family 4 one lower.
  EXPECT_NEAR(circulos[0].x, 5.0, 1e-4);
  EXPECT_NEAR(circulos[0].y, 0.3 + 2.4 - 0.3, 1e-4);
  EXPECT_NEAR(circulos[0].radio, 0.125, 1e-4);
  EXPECT_NEAR(circulos[2].y, 0.3 + 1.4 - 0.3, 1e-4);
  ASSERT_EQ(textos.size(), 4u);
  EXPECT_EQ(textos[0].texto, "4");
  EXPECT_NEAR(textos[0].x, 4.95, 1e-4);
  EXPECT_NEAR(textos[0].y, 2.7 - 0.35, 1e-4);
  EXPECT_EQ(textos[1].texto, "5");
  EXPECT_EQ(textos[2].texto, "2.50");
  EXPECT_NEAR(textos[2].x, 5.0 + (2.5 - 0.4) / 2.0, 1e-4);
  EXPECT_NEAR(textos[2].y, 2.77, 1e-4);
  EXPECT_EQ(textos[3].texto, "6");
  const auto segmentos = lineas_cdl_hojas(ls);
  EXPECT_TRUE(tiene_linea_hojas(segmentos, 5.0, 2.7, 7.5, 2.7));
  EXPECT_TRUE(tiene_linea_hojas(segmentos, 5.0, 2.7, 4.9, 2.7));
  EXPECT_TRUE(tiene_linea_hojas(segmentos, 7.5, 2.7, 7.6, 2.7));
  // A single cable has no stubs.
  EXPECT_FALSE(tiene_linea_hojas(segmentos, 6.5, 1.7, 6.6, 1.7));
}

TEST_F(PruebaHojasSecciones, SeccionSueltaMuestraLosAparatosDeSuApoyo) {
  // Two spans of one division each: sections 1, 2 and 3 are supports 1, 2 and 3, whose bearings
  // lie 1.00, 2.00 and 3.00 apart.
  Reg_SeccionesTablero& s = reg.secciones;
  s.numero_secciones = 3;
  for (int i = 1; i <= 3; ++i) {
    for (int k = 1; k <= 9; ++k) s.secciones[i].geometria[k] = kValoresSeccionObraTablero[k];
    s.secciones[i].acimut_eje = 100.0;
    s.secciones[i].acimut_seccion = 200.0;
    s.secciones[i].riostra = true;
  }
  reg.apoyos.numero_apoyos = 3;
  for (int a = 1; a <= 3; ++a) {
    reg.apoyos.apoyos[a].numero_aparatos = 2;
    reg.apoyos.apoyos[a].valor3 = 0.4;
    reg.apoyos.apoyos[a].posiciones_aparatos[1] = 4.0;
    reg.apoyos.apoyos[a].posiciones_aparatos[2] = 4.0 + a;
  }
  CantidadesSeccionesTablero c;
  c.vanos = 2;
  c.divisiones = 1;
  dibujo.numero = 3;
  for (int j = 1; j <= 3; ++j) {
    dibujo.secciones[j].seccion = j;
    dibuja_seccion_pretensado(f, c, j, 0.0, -7.4 * (j - 1), r);
  }
  std::vector<std::string> espacios;
  const auto ls = lineas();
  for (const TextoHojas& t : textos_hojas(ls)) {
    if (t.texto != "0.03(MIN)") espacios.push_back(t.texto);
  }
  EXPECT_EQ(espacios, (std::vector<std::string>{"1.00", "2.00", "3.00"}));
  for (const std::string& l : ls) EXPECT_NE(l.rfind("REM", 0), 0u) << l;
  EXPECT_NEAR(extremos[8], -14.8, 1e-9);  // the last outline, computed again
  EXPECT_EQ(memo_tablero.back(), "<borra>");
}

// The counts the drivers read from the joined project.
CantidadesSeccionesTablero cantidades_obra_hojas(int secciones_dibujo) {
  CantidadesSeccionesTablero c;
  c.vanos = kVanosObraTablero;
  c.divisiones = kDivisionesObraTablero;
  c.secciones = kSeccionesObraTablero;
  c.puntos = kPuntosObraTablero;
  c.secciones_dibujo = secciones_dibujo;
  c.tramos_aligerados = 2;
  c.grupos_huecos = 1;
  c.huecos_grupo = 2;
  c.familias = 2;
  c.cables_familia = 12;
  return c;
}

class PruebaHojasObra : public PruebaObraTablero {
 protected:
  void SetUp() override {
    PruebaObraTablero::SetUp();
    prepara_obra_tablero();
    f.asigna(sistema("h.cdl"));
    ASSERT_TRUE(f.crea());
  }
  std::vector<std::string> lineas() {
    f.cierra();
    return lineas_host(host("h.cdl"));
  }
  static std::vector<std::string> rems(const std::vector<std::string>& ls) {
    std::vector<std::string> r;
    for (const std::string& l : ls) {
      if (l.rfind("REM", 0) == 0) r.push_back(l);
    }
    return r;
  }
  // The y of the first TEXT `texto` (NAN when none).
  static double y_texto(const std::vector<std::string>& ls, const std::string& texto) {
    for (const TextoHojas& t : textos_hojas(ls)) {
      if (t.texto == texto) return t.y;
    }
    return NAN;
  }
  // The project's data file with the drawn prestress sections replaced by `lineas`.
  void cambia_secciones_pretensado(const std::vector<std::string>& lineas) {
    std::vector<std::string> datos = datos_obra_tablero();
    auto p = std::find(datos.begin(), datos.end(), "**SECCIONES_PRETENSADO");
    ASSERT_NE(p, datos.end());
    const auto viejas = secciones_pretensado_tablero();  // header and its lines
    p = datos.erase(p + 1, p + static_cast<long>(viejas.size()));
    datos.insert(p, lineas.begin(), lineas.end());
    escribe_lineas_tablero("obra.dat", datos);
  }

  TArchivoTexto f;
  RegistrosPruebaHojas reg;
};

TEST_F(PruebaHojasObra, HojasDeGeometriaApiladasConSusMarcas) {
  const CantidadesSeccionesTablero c = cantidades_obra_hojas(3);
  inicializa_extremos_dibujo(reg.extremos);
  dibuja_secciones_geometria(f, c, reg.r);
  dibuja_seccion_a_a(f, c, reg.r);
  dibuja_seccion_tipo(f, c, reg.r);
  const auto ls = lineas();
  EXPECT_EQ(rems(ls), (std::vector<std::string>{
                          "REM SECCIONES-1", "REM FINAL.SECCIONES-1", "REM SECCIONES-3",
                          "REM FINAL.SECCIONES-3", "REM SECCIONES-5", "REM FINAL.SECCIONES-5",
                          "REM SECCION-A-A", "REM FINAL.SECCION-A-A", "REM SECCION-TIPO",
                          "REM FINAL.SECCION-TIPO"}));
  // Each title 2.9 below its section's top: the sections 7.4 apart, A-A 5 below the last width
  // row, the type section 5 below A-A.
  const struct {
    const char* titulo;
    double y;
  } casos[] = {{"SECCION-1", -2.9},    {"SECCION-3", -10.3},    {"SECCION-5", -17.7},
               {"SECCION A-A", -25.1}, {"SECCION TIPO", -30.1}};
  for (const auto& caso : casos) EXPECT_NEAR(y_texto(ls, caso.titulo), caso.y, 1e-4) << caso.titulo;
  EXPECT_NEAR(reg.extremos[2], -29.6, 1e-9);
  // Every sheet released its records and cleared its memo.
  EXPECT_EQ(reg.secciones.numero_secciones, 0);
  EXPECT_EQ(reg.dibujo.numero, 0);
  EXPECT_FALSE(reg.cable_px);
  ASSERT_FALSE(memo_tablero.empty());
  EXPECT_EQ(memo_tablero.back(), "<borra>");
  EXPECT_TRUE(memo_tiene_tablero("Dibujando Seccion A_A"));
}

TEST_F(PruebaHojasObra, HojaDePretensadoDeTresSecciones) {
  cambia_secciones_pretensado({"3", "1", "n", "n", "2", "n", "n", "3", "n", "n"});
  dibuja_secciones_pretensado(f, cantidades_obra_hojas(3), reg.r, reg.pret);
  const auto ls = lineas();
  EXPECT_EQ(rems(ls),
            (std::vector<std::string>{"REM SECCIONES-1", "REM SECCIONES-3", "REM SECCIONES-5"}));
  EXPECT_NEAR(y_texto(ls, "ALZADO POR - A"), -2.9, 1e-4);
  EXPECT_NEAR(y_texto(ls, "SECCION-3"), -10.3, 1e-4);
  EXPECT_NEAR(y_texto(ls, "SECCION-5"), -17.7, 1e-4);
  // Section 2 (abscissa 7.5): the twelve cables of family 1 at one depth, one text at the right
  // of the outline (x 0 to 12).
  const double d = std::fabs(ordenada_familia_obra_tablero(1, 7.5));
  bool hallado = false;
  for (const TextoHojas& t : textos_hojas(ls)) {
    if (std::fabs(t.x - 12.55) < 1e-4 && std::fabs(t.y - (-7.4 - d / 2.0 - 0.05)) < 1e-4) {
      EXPECT_EQ(t.texto, formatea_fijo(d, 3));
      hallado = true;
    }
  }
  EXPECT_TRUE(hallado);
  EXPECT_EQ(reg.familias.numero_familias, 0);
  EXPECT_FALSE(reg.materiales);
  EXPECT_EQ(memo_tablero.back(), "<borra>");
}

TEST_F(PruebaHojasObra, SeccionFueraDeLosCablesQuedaAvisadaAlTerminar) {
  // The same deck set out 10 % longer (66 m): section 9 lies 6 m beyond the cables.
  std::vector<std::string> re1 = {"     REPLANTEO DEL TABLERO", "**REPLANTEO_EN_PLANTA"};
  char b[120];
  for (int i = 1; i <= kSeccionesObraTablero; ++i) {
    const double s = 8.25 * (i - 1);
    std::snprintf(b, sizeof b, "%d %.3f %.3f %.3f %.4f %.4f", i, s, 1000.0 + s, 2000.0, 100.0,
                  200.0);
    re1.push_back(b);
  }
  escribe_lineas_tablero("obra.re1", re1);
  cambia_secciones_pretensado({"1", "9", "n", "n"});
  dibuja_secciones_pretensado(f, cantidades_obra_hojas(1), reg.r, reg.pret);
  EXPECT_EQ(rems(lineas()), (std::vector<std::string>{"REM SECCIONES-17"}));
  ASSERT_FALSE(memo_tablero.empty());
  EXPECT_EQ(memo_tablero.back(), "X de la secci\u2022n 9 (66.00) fuera del puente (60.00)");
}

TEST_F(PruebaHojasObra, FactorDeEsviajeDeCadaHoja) {
  // Section lines skewed 20 grads: a width across the skewed line is 12.00 / cos 20g = 12.62. The
  // geometry sheet always draws along the section line; the prestress sheet only for an entry
  // marked "E" (section 5, then section 3 unmarked).
  prepara_obra_tablero({.esviada = true});
  dibuja_secciones_geometria(f, cantidades_obra_hojas(3), reg.r);
  dibuja_secciones_pretensado(f, cantidades_obra_hojas(2), reg.r, reg.pret);
  std::vector<std::string> totales;
  for (const TextoHojas& t : textos_hojas(lineas())) {
    if (t.texto == "12.62" || t.texto == "12.00") totales.push_back(t.texto);
  }
  EXPECT_EQ(totales, (std::vector<std::string>{"12.62", "12.62", "12.62", "12.62", "12.00"}));
}

}  // namespace
