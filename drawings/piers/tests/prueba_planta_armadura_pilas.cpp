// The footing's bottom reinforcement ring in plan over the pier fixture (ayuda_pilas.hpp): the
// ring outline, the pieces of each arrangement as their .DES records show them, the bar-mark
// register, "Ultdespi.txt", the title block, and the plan-of-piles calls.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/despiece_pilas.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/piers/lectura_armadura_pilas.hpp"
#include "drawings/piers/marcas_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/planta_armadura_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// One TEXT line of a script: insertion point and text.
class PruebaPlantaArmaduraPilas : public PruebaObraPilas {
 protected:
  void SetUp() override {
    PruebaObraPilas::SetUp();
    usa_programa_pilas(ProgramaPilas::Armadura);
    vacia_solidos_pila();
    ArchivoAuxiliarDespiece = "Nrodespi5.txt";
    // What an earlier pier left: a register entry and a running mark.
    escribe_lineas_pilas(ArchivoAuxiliarDespiece, {"**VIEJO", "9"});
    escribe_ultimo_despiece_pilas(10);
  }
  void TearDown() override {
    vacia_solidos_pila();
    PruebaObraPilas::TearDown();
  }

  // The record files the routine reads, after the data changes of the case.
  void prepara_planta(const Cambios& datos = {}) {
    if (!datos.empty()) cambia_datos_pilas(datos);
    crea_intermedios_pilas();
    Creaf_f_ArmCim();
  }
  // ArchivoCpa with cover c.
  void fija_recubrimiento_planta(const std::string& c) {
    auto l = lineas_cpa_pilas();
    l[2] = c;
    escribe_lineas_pilas("obra.cpa", l);
  }

  // A table whose footing is the rectangle (-a/2, -b/2) .. (a/2, b/2) in plan.
  Reg_PilaDibujo tabla_planta(double a, double b) {
    Reg_PilaDibujo tabla;
    tabla.zapata = nuevo_solido_pila();
    Reg_SolidoPila& z = solido_pila(tabla.zapata);
    z.num_caras = 1;
    Reg_CaraSolido& c = z.caras[1];
    c.visible = 1;
    c.num_puntos = 4;
    const double xy[4][2] = {{-a / 2, -b / 2}, {a / 2, -b / 2}, {a / 2, b / 2}, {-a / 2, b / 2}};
    for (int i = 0; i < 4; ++i) c.puntos[i + 1] = Reg_Punto3d{1, xy[i][0], xy[i][1], 0.0};
    return tabla;
  }

  // Runs the routine into script `nombre` with a new bar data file, read back into `des_lineas`.
  std::vector<std::string> dibuja_planta(int s, const Reg_PilaDibujo& tabla, Reg_AtribDXF& atrib,
                                         const std::string& nombre) {
    TArchivoTexto des;
    crea_archivo_des_pilas(des);
    const auto lineas =
        lineas_guion_pilas(sistema(nombre), host(nombre + ".cdl"),
                           [&](TArchivoTexto& f) { Armadura_Planta(f, s, tabla, des, atrib); });
    des.cierra();
    // The bar data file is in Windows-1252.
    des_lineas.clear();
    for (const auto& l : lineas_host(host("obra.DES"))) des_lineas.push_back(cp1252_a_utf8(l));
    return lineas;
  }

  // The .DES lines after its title line.
  std::vector<std::string> des_sin_titulo() const {
    return std::vector<std::string>(des_lineas.begin() + 1, des_lineas.end());
  }

  // The pieces of the .DES as "n:length letter" (the block headers skipped).
  std::string piezas_des() const {
    std::string r;
    const auto l = des_sin_titulo();
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (l[i].rfind("**", 0) == 0) continue;
      if (i + 2 >= l.size()) break;
      if (!r.empty()) r += " ";
      r += l[i].substr(0, l[i].find(' ')) + ":" + l[i + 1] + l[i + 2].substr(l[i + 2].size() - 1);
      i += 2;
    }
    return r;
  }

  static int cuenta_textos(const std::vector<std::string>& lineas, const std::string& texto) {
    int n = 0;
    for (const auto& t : textos_guion_pilas(lineas)) n += t.texto == texto;
    return n;
  }
  // The first text equal to `texto` (a copy: each call reads the script anew).
  static std::optional<TextoGuionPilas> busca_texto(const std::vector<std::string>& lineas,
                                                        const std::string& texto) {
    for (const auto& x : textos_guion_pilas(lineas))
      if (x.texto == texto) return x;
    return std::nullopt;
  }

  std::vector<std::string> des_lineas;
};

// The fixture's footing of support 1 (type 6.00 x 4.00, cover 0.05, ring bars í10a0.20 in
// concrete 300: anchorage 0.40, lap 0.80): inner sides 5.90 x 3.90, the ring with two laps
// 21.2 m fits two stock bars and the U-bar 5.90 + 2 x 3.90 = 13.7 m does not fit one, so
// arrangement 1 with its "By not greater than Bx" pieces: legs gx = (12 - 5.90)/2 = 3.05,
// the top bar's legs 3.90 - 3.05 + 0.80 = 1.65; sketch column F = -2 - 2.5 - 3.90 = -8.40.
// A layer of 6 on entry draws in layer 2; the register is created anew and Ultdespi holds 2.
TEST_F(PruebaPlantaArmaduraPilas, DisposicionUnoPiezasMarcasYUltimoDespiece) {
  prepara_planta();
  Reg_AtribDXF atrib;
  atrib.Entero3 = 6;
  const auto lineas = dibuja_planta(1, tabla_planta(6.0, 4.0), atrib, "planta1");

  EXPECT_EQ(des_sin_titulo(), (std::vector<std::string>{
                                  "**ZAPATA_PLANTA",
                                  "1 í10a0.20", "3.05", "-2.95 -8.40 -2.95 -11.45 I",
                                  "1 í10a0.20", "5.90", "-2.95 -11.45 2.95 -11.45 A",
                                  "1 í10a0.20", "3.05", "2.95 -8.40 2.95 -11.45 D",
                                  "2 í10a0.20", "5.90", "-2.95 -4.50 2.95 -4.50 A",
                                  "2 í10a0.20", "1.65", "2.95 -4.50 2.95 -6.15 D",
                                  "2 í10a0.20", "1.65", "-2.95 -4.50 -2.95 -6.15 I",
                              }));
  EXPECT_EQ(lineas_host(host(ArchivoAuxiliarDespiece)),
            (std::vector<std::string>{"**ZAPATA.ARMADURA.PLANTA", "**A", "1", "**B", "2"}));
  EXPECT_EQ(lineas_host(host("Ultdespi.txt")), (std::vector<std::string>{"**ULTIMO", "2"}));
  EXPECT_EQ(atrib.Entero3, 2);

  // The ring outline comes first: bottom, right, top, left, inset by the cover, colour 6.
  const double anillo[4][4] = {{-2.95, -1.95, 2.95, -1.95},
                               {2.95, -1.95, 2.95, 1.95},
                               {-2.95, 1.95, 2.95, 1.95},
                               {-2.95, -1.95, -2.95, 1.95}};
  ASSERT_GE(lineas.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    double x1, y1, z1, x2, y2, z2;
    int color, capa;
    ASSERT_EQ(std::sscanf(lineas[i].c_str(), "LINE %lf,%lf,%lf,%lf,%lf,%lf,%d,%d", &x1, &y1, &z1,
                          &x2, &y2, &z2, &color, &capa),
              8)
        << lineas[i];
    EXPECT_NEAR(x1, anillo[i][0], 1e-9) << lineas[i];
    EXPECT_NEAR(y1, anillo[i][1], 1e-9) << lineas[i];
    EXPECT_NEAR(x2, anillo[i][2], 1e-9) << lineas[i];
    EXPECT_NEAR(y2, anillo[i][3], 1e-9) << lineas[i];
    EXPECT_EQ(color, 6);
    EXPECT_EQ(capa, 2);
  }
  // The two laps of family B dimensioned; the title 0.9 below F - By - 2 at the footing's left.
  EXPECT_EQ(cuenta_textos(lineas, "0.80"), 2);
  const auto titulo = busca_texto(lineas, "PLANTA");
  ASSERT_TRUE(titulo.has_value());
  EXPECT_NEAR(titulo->x, -3.0, 1e-9);
  EXPECT_NEAR(titulo->y, -8.4 - 3.9 - 2.0 - 0.9, 1e-9);
  const auto escala = busca_texto(lineas, "ESCALA 1:100");
  ASSERT_TRUE(escala.has_value());
  EXPECT_NEAR(escala->y, titulo->y - 0.35, 1e-9);
  const auto nota = busca_texto(lineas, "(NOTA: TODAS LAS COTAS ESTAN EN METROS)");
  ASSERT_TRUE(nota.has_value());
  EXPECT_NEAR(nota->y, escala->y - 0.36, 1e-9);
}

// An 8 x 4 m footing, cover 0.10, ring bars í12a0.20 in concrete 250 (anchorage 0.50, lap
// 1.00): the ring with laps is 25.2 m and 3.80 + 2 is under 12, so arrangement 3 with By not
// greater than Bx: legs gy = 4.10, the bridging bar L1 = 7.80 - 8.20 + 2 = 1.60 starting at
// P = 3.90 - 4.10 + 1 = 0.80; F = -2 - 2.5 - 0.5 = -5.00. Three families, eight records, each
// bridging bar with its two laps dimensioned; the bridging family has two bars in a layer, which
// its records say before the diameter sign for the schedule's count.
TEST_F(PruebaPlantaArmaduraPilas, DisposicionTresConBarraDePuente) {
  fija_recubrimiento_planta("0.10");
  prepara_planta({{"6.00 4.00", "8.00 4.00"},
                  {"í10a0.20", "í12a0.20"},
                  {"1.50 1.15 250 300", "1.50 1.15 250 250"}});
  Reg_AtribDXF atrib;
  const auto lineas = dibuja_planta(1, tabla_planta(8.0, 4.0), atrib, "planta3");

  EXPECT_EQ(des_sin_titulo(), (std::vector<std::string>{
                                  "**ZAPATA_PLANTA",
                                  "1 í12a0.20", "3.80", "-3.90 -5.00 -3.90 -8.80 I",
                                  "1 í12a0.20", "4.10", "-3.90 -5.00 0.20 -5.00 A",
                                  "1 í12a0.20", "4.10", "-3.90 -8.80 0.20 -8.80 A",
                                  "2 í12a0.20", "3.80", "3.90 -5.00 3.90 -8.80 D",
                                  "2 í12a0.20", "4.10", "3.90 -5.00 -0.20 -5.00 A",
                                  "2 í12a0.20", "4.10", "3.90 -8.80 -0.20 -8.80 A",
                                  "3 2í12a0.20", "1.60", "0.80 -5.50 -0.80 -5.50 A",
                                  "3 2í12a0.20", "1.60", "0.80 -8.30 -0.80 -8.30 A",
                              }));
  EXPECT_EQ(lineas_host(host(ArchivoAuxiliarDespiece)),
            (std::vector<std::string>{"**ZAPATA.ARMADURA.PLANTA", "**A", "1", "**B", "2", "**B1",
                                      "3"}));
  EXPECT_EQ(lineas_host(host("Ultdespi.txt")), (std::vector<std::string>{"**ULTIMO", "3"}));
  EXPECT_EQ(cuenta_textos(lineas, "1.00"), 4);
  // The labelled pieces (one of A, one of B, both of B1) carry the description and the mark
  // twice: beside the sketch and at the plan edge.
  EXPECT_EQ(cuenta_textos(lineas, utf8_a_cp1252("í12a0.20")), 8);
  EXPECT_EQ(cuenta_textos(lineas, "1"), 2);
  EXPECT_EQ(cuenta_textos(lineas, "2"), 2);
  EXPECT_EQ(cuenta_textos(lineas, "3"), 4);
}

// The other arrangements and the square footings (By = Bx), each by its pieces: footing a x b
// of support 1 (cover 0.05, lap 0.80). A square takes "By not greater than Bx" in arrangements
// 1 and 3 and "By not less than Bx" in arrangement 2.
TEST_F(PruebaPlantaArmaduraPilas, CadaDisposicionYVarianteDaSusPiezas) {
  struct Caso {
    const char* tipo;
    double a, b;
    const char* piezas;
    const char* ultimo;
  };
  const Caso casos[] = {
      // Arrangement 2, By < Bx: A 1.90 2.90 1.90, B 2.90 and the two laps.
      {"3.00 2.00", 3.0, 2.0, "1:1.90I 1:2.90A 1:1.90D 2:2.90A 2:0.80I 2:0.80D", "2"},
      // Arrangement 2, By < Bx turned (By > Bx): the By-not-less variant.
      {"2.00 3.00", 2.0, 3.0, "1:2.90I 1:1.90A 1:1.90A 2:2.90D 2:0.80D 2:0.80D", "2"},
      // Arrangement 2, square: the same variant.
      {"3.00 3.00", 3.0, 3.0, "1:2.90I 1:2.90A 1:2.90A 2:2.90D 2:0.80D 2:0.80D", "2"},
      // Arrangement 1, square: legs (12 - 4.90)/2 = 3.55, top-bar legs 4.90 - 3.55 + 0.80.
      {"5.00 5.00", 5.0, 5.0, "1:3.55I 1:4.90A 1:3.55D 2:4.90A 2:2.15D 2:2.15I", "2"},
      // Arrangement 1, By > Bx: U of By and two legs gy = 3.05, B of By and 3.90 - 3.05 + 0.80.
      {"4.00 6.00", 4.0, 6.0, "1:5.90I 1:3.05I 1:3.05I 2:5.90D 2:1.65A 2:1.65A", "2"},
      // Arrangement 3, square: legs 2.55, bridge 6.90 - 5.10 + 1.60 = 3.40.
      {"7.00 7.00", 7.0, 7.0,
       "1:6.90I 1:2.55A 1:2.55A 2:6.90D 2:2.55A 2:2.55A 3:3.40A 3:3.40A", "3"},
      // Arrangement 3, By > Bx: legs gx = 4.05, bridges 7.90 - 8.10 + 1.60 = 1.40.
      {"4.00 8.00", 4.0, 8.0, "1:4.05I 1:3.90A 1:4.05D 2:1.40I 2:1.40D 3:4.05I 3:3.90A 3:4.05D",
       "3"},
      // Arrangement 4: corner bars of 6 m, bridges 10.90 - 12 + 1.60 and 13.90 - 12 + 1.60.
      {"14.00 11.00", 14.0, 11.0,
       "1:6.00I 1:6.00A 1:6.00D 1:6.00A 1:6.00I 1:6.00A 1:6.00D 1:6.00A 2:0.50I 2:0.50D "
       "3:3.50A 3:3.50A",
       "3"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    vacia_solidos_pila();
    prepara_planta({{"6.00 4.00", c.tipo}});
    Reg_AtribDXF atrib;
    dibuja_planta(1, tabla_planta(c.a, c.b), atrib, "plantax");
    EXPECT_EQ(piezas_des(), c.piezas);
    EXPECT_EQ(lineas_host(host("Ultdespi.txt")),
              (std::vector<std::string>{"**ULTIMO", c.ultimo}));
    // Restore the fixture's data for the next case.
    escribe_lineas_pilas("obra", lineas_datos_pilas());
  }
}

// The plan of piles of support 2 (pile cap 8.00 x 5.50, ring bars í10a0.20, lap 0.80: arrangement
// 3, F = F0 - 0.5): after its plan view, the calls with layer 7 and 8 write the .DES block header
// only, append their families (numbered from 1 again) to the register, leave "Ultdespi.txt" as
// the elevations left it, keep their layer and title the drawing by it. The sketch column starts
// the pile length below the cap.
TEST_F(PruebaPlantaArmaduraPilas, PlantaDePilotesAnadeSinRegistrosNiUltimoDespiece) {
  prepara_planta();
  const auto tabla = tabla_planta(8.0, 5.5);
  Reg_AtribDXF atrib;
  dibuja_planta(2, tabla, atrib, "planta");
  EXPECT_EQ(lineas_host(host("Ultdespi.txt")), (std::vector<std::string>{"**ULTIMO", "3"}));
  escribe_ultimo_despiece_pilas(17);

  const double p = std::fabs(calcula_longitud_pilote_pilas(2));
  ASSERT_GT(p, 0.0);
  const char* titulos[] = {"TRANSVERSAL CARA INF.", "LONGITUDINAL CARA INF."};
  for (int capa : {7, 8}) {
    SCOPED_TRACE(capa);
    atrib.Entero3 = capa;
    const auto lineas = dibuja_planta(2, tabla, atrib, "pilotes" + std::to_string(capa));
    EXPECT_EQ(des_sin_titulo(), (std::vector<std::string>{"**ZAPATA_PLANTA"}));
    EXPECT_EQ(atrib.Entero3, capa);
    const auto titulo = busca_texto(lineas, titulos[capa - 7]);
    ASSERT_TRUE(titulo.has_value());
    EXPECT_NEAR(titulo->y, -2.75 - p - 0.5 - 5.4 - 2.0 - 0.9, 1e-9);
    EXPECT_EQ(cuenta_textos(lineas, "PLANTA"), 0);
  }
  const std::vector<std::string> bloque = {"**ZAPATA.ARMADURA.PLANTA", "**A", "1", "**B", "2",
                                           "**B1", "3"};
  std::vector<std::string> esperado;
  for (int i = 0; i < 3; ++i) esperado.insert(esperado.end(), bloque.begin(), bloque.end());
  EXPECT_EQ(lineas_host(host(ArchivoAuxiliarDespiece)), esperado);
  EXPECT_EQ(lineas_host(host("Ultdespi.txt")), (std::vector<std::string>{"**ULTIMO", "17"}));
}

// Without GSC.TMP the ring's description cannot be read: the warning, then the run ends with the
// I/O error.
TEST_F(PruebaPlantaArmaduraPilas, SinGscTmpAvisaYTerminaConErrorES) {
  prepara_planta();
  std::filesystem::remove(host("GSC.TMP"));
  Reg_AtribDXF atrib;
  EXPECT_THROW(dibuja_planta(1, tabla_planta(6.0, 4.0), atrib, "planta"), ErrorES);
  EXPECT_EQ(ultimo_aviso(), "Archivo NO encontrado :gsc.tmp");
}

}  // namespace
