// The mixed-section files of the twin-girder checks: the part lines of a section, the plates with
// the web split at the stiffeners and the thick-plate widths, the shear-lag factor along the deck
// and a section read back by the checks' block search.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/resultados_vasmo.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "bridges/twin_girder/secciones_mixtas_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_secciones_bj.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"

namespace {

// The lines of section m of a mixed-section file: from its head to the next head or the end.
std::vector<std::string> smx_bloque(const std::vector<std::string>& lineas, int m) {
  std::vector<std::string> b;
  bool dentro = false;
  for (const std::string& l : lineas) {
    if (l.rfind("*SEC_MIX_", 0) == 0) {
      if (dentro) break;
      dentro = l == "*SEC_MIX_" + std::to_string(m);
    }
    if (dentro) b.push_back(l);
  }
  return b;
}

int smx_cuenta(const std::vector<std::string>& lineas, const std::string& prefijo) {
  int n = 0;
  for (const std::string& l : lineas) n += l.rfind(prefijo, 0) == 0 ? 1 : 0;
  return n;
}

// A straight deck of `vanos` spans of `divisiones` bars 5 m long, girders 6 m apart.
std::unique_ptr<DatosSeccionesMixtasBJ> smx_datos(int vanos, int divisiones) {
  auto d = std::make_unique<DatosSeccionesMixtasBJ>();
  d->vanos = vanos;
  d->divisiones = divisiones;
  d->tablero = {2, 3.0, 3.0};
  for (int p = 1; p <= vanos * divisiones + 1; ++p) {
    d->replanteo[p][kReplanteoPK] = 1000.0 + 5.0 * (p - 1);
    d->replanteo[p][kReplanteoSeparacion] = 6.0;
  }
  d->canto.definiciones[1] = {0, 2.0, 0.0, 2.0, 5.0 * vanos * divisiones, 0.0, 0.0};
  return d;
}

// Plate c of the table: code, dimensions (mm), Xo, Yo (m), measured from the top face or not.
void smx_chapa(DatosSeccionesMixtasBJ& d, int codigo, double h, double v, double xo, double yo,
               bool superior = true) {
  const int c = ++d.num_chapas;
  DatosChapas& k = d.chapas[c][1];
  k.codigo = codigo;
  k.dimension_horizontal = h;
  k.dimension_vertical = v;
  k.x0 = xo;
  k.y0 = yo;
  k.superior = superior;
  k.x_inicial = 0.0;
  k.x_final = 5.0 * d.vanos * d.divisiones;
}

class SeccionesMixtasBJ : public PruebaSeccionesBJ {
 protected:
  std::vector<std::string> archivo(const std::string& nombre) { return lineas(nombre); }
};

}  // namespace

// The ULS pair of the small job: one block per bar, the span heading, the part lines of the first
// section to the character, and the bottom slab that ends at station 2 kept only by the section
// at the end of bar 1.
TEST_F(SeccionesMixtasBJ, ArchivosELUDelTablero) {
  escribe_obra();
  escribe_secciones_mixtas_bj(false);
  const auto ini = archivo("SECELUINI.MIX");
  const auto fin = archivo("SECELUFIN.MIX");
  EXPECT_EQ(smx_cuenta(ini, "*SEC_MIX_"), 4);
  EXPECT_EQ(smx_cuenta(fin, "*SEC_MIX_"), 4);
  EXPECT_EQ(smx_cuenta(ini, "    VANO:"), 1);
  EXPECT_EQ(smx_cuenta(fin, "    VANO:"), 1);

  const std::vector<std::string> esperado = {
      "",
      "",
      "    VANO: 1",
      "",
      "",
      "*SEC_MIX_1",
      " 8",
      "1   600.0  210.0  260.0   80.0   30.0   20.0   20.0 0.0  0.0",
      "3   60.32 1.0     5.0",
      "2   60.00   3.00 0.00   30.00   0.00 0 0",
      "2   80.00   4.00 0.00  196.00   0.00 7 0",
      "2    1.60 163.00 0.00   33.00   0.00 1 0",
      "2   15.00   1.20 0.00   50.00   0.00 6  2",
      "4   300.0  300.0    0.0    0.0   25.0   25.0   25.0 171.0  0.0",
      "3   16.96 1.0   175.0",
  };
  ASSERT_GE(ini.size(), esperado.size());
  EXPECT_EQ(std::vector<std::string>(ini.begin(), ini.begin() + esperado.size()), esperado);

  // Bar 1 at its end (station 2, x = 10) still has the bottom slab of 0 .. 10; bar 2 at its start
  // has none. The end file's heading comes before the end of bar 1.
  EXPECT_EQ(fin[2], "    VANO: 1");
  EXPECT_EQ(fin[5], "*SEC_MIX_1");
  const auto fin1 = smx_bloque(fin, 1);
  const auto ini2 = smx_bloque(ini, 2);
  ASSERT_EQ(fin1.size(), 10u);
  EXPECT_EQ(fin1[1], " 8");
  EXPECT_EQ(fin1[8].substr(0, 2), "4 ");
  ASSERT_EQ(ini2.size(), 8u);
  EXPECT_EQ(ini2[1], " 6");
  EXPECT_EQ(smx_bloque(fin, 4).front(), "*SEC_MIX_4");
}

// The SLS pair reduces the slab widths at the first station by its end-support factor
// (0.7938 for half width 3 m and a 40 m span) and writes the ineffective half width.
TEST_F(SeccionesMixtasBJ, ArchivosELSReducenElAncho) {
  escribe_obra();
  escribe_secciones_mixtas_bj(true);
  const auto b = smx_bloque(archivo("SECINIEF.MIX"), 1);
  ASSERT_EQ(b.size(), 10u);
  EXPECT_EQ(b[2], "1   476.3  210.0  260.0   80.0   30.0   20.0   20.0 0.0 61.9");
  EXPECT_EQ(b[3], "3   47.88 1.0     5.0");
  EXPECT_EQ(b[8], "4   238.1  300.0    0.0    0.0   25.0   25.0   25.0 171.0 30.9");
  EXPECT_FALSE(lineas("SECFINEF.MIX").empty());
}

// A deck of 1001 bars: section 1001 of the end file is found by the checks' block search and
// read part by part.
TEST_F(SeccionesMixtasBJ, SeccionPorEncimaDeMilSeLeeDeVuelta) {
  cambia({{"**DATOS_GENERALES", 1, "1 1001"},
          {"[LOSA SUPERIOR BJ m]", 2, "0.20 0.10 0.50 0.80 0.10 0 20000"},
          {"[ARMADURA PASIVA LOSA SUPERIOR BJ m]", 3, "f16a0.20 0.05 0 20000"},
          {"[CANTO m]", 2, "0 2.0 0 20000"},
          {"0-Ala superior", 2, "600 30 0 0.30 0 20000"},
          {"7-Ala inferior", 2, "800 40 0 0 20000"},
          {"1-Alma", 2, "16 0 0 20000"},
          {"6-Rigidizador", 2, "150 12 0 0.50/SUP 0 20000"}});
  escribe_obra(1002);
  escribe_secciones_mixtas_bj(false);
  seccion_mixta s;
  lee_seccion_mixta_tipo_calculo(CarpetaProyecto + "SECELUFIN.MIX", s, 1001, 2.0);
  ASSERT_EQ(s.n_partes, 6);
  EXPECT_EQ(s.partes[1].tipo, "HO");
  EXPECT_EQ(s.partes[2].tipo, "RP");
  EXPECT_EQ(s.partes[5].tipo, "AE");
  EXPECT_EQ(s.partes[5].clase, 1);
  EXPECT_DOUBLE_EQ(s.partes[5].altura, 163.0);
  EXPECT_DOUBLE_EQ(s.partes[5].cota, 33.0);
  EXPECT_EQ(s.partes[6].clase, 6);
  EXPECT_DOUBLE_EQ(s.partes[6].valor_adicional, 2.0);
  EXPECT_EQ(smx_cuenta(lineas("SECELUINI.MIX"), "*SEC_MIX_"), 1001);
}

// Without the setting-out nothing is written: the reader's message, then the request ends.
TEST_F(SeccionesMixtasBJ, SinReplanteoNoEscribeNada) {
  escribe_obra();
  std::filesystem::remove(host("obra.RE1"));
  EXPECT_EQ(detencion([] { escribe_secciones_mixtas_bj(false); }),
            "No existe archivo .RE1. Ejecutar zizizodu RAp0");
  EXPECT_FALSE(std::filesystem::exists(host("SECELUINI.MIX")));
  EXPECT_FALSE(std::filesystem::exists(host("SECELUFIN.MIX")));
}

// A thick web takes the factor of the job's steel grade and mark; without the materials block
// the search stops with its message.
TEST_F(SeccionesMixtasBJ, ChapaGruesaLeeElAceroDeLaObra) {
  cambia({{"**CARACTERISTICAS_MATERIALES", 5, "3550 1.1 2100000 EC3"}, {"1-Alma", 2, "41 0 0 40"}});
  escribe_obra();
  escribe_secciones_mixtas_bj(false);
  EXPECT_EQ(smx_bloque(lineas("SECELUINI.MIX"), 1)[6], "2    3.87 163.00 0.00   33.00   0.00 1 0");

  cambia({{"**CARACTERISTICAS_MATERIALES", 0, "**OTRO_BLOQUE"}});
  escribe_obra();
  EXPECT_EQ(detencion([] { escribe_secciones_mixtas_bj(false); }),
            "No se encontró **CARACTERISTICAS_MATERIALES en " +
                ruta_pantalla(sistema("obra.RUd")));
}

// Plates in data order: the web split at the two stiffeners written before it, a stiffener
// given from the underside placed h - Yo below the top face, a bottom flange hung from the depth
// and a plate of code 8 written as 7.
TEST(SeccionesMixtasChapasBJ, AlmaPartidaYRigidizadorDesdeAbajo) {
  auto d = smx_datos(1, 4);
  d->canto.definiciones[1].h1 = d->canto.definiciones[1].h2 = 1.83;
  smx_chapa(*d, 0, 500, 25, 0.0, 0.0);
  smx_chapa(*d, 6, 200, 20, 0.1, 0.60);
  smx_chapa(*d, 6, 200, 20, 0.1, 0.63, false);
  smx_chapa(*d, 7, 700, 30, 0.0, 0.0);
  smx_chapa(*d, 1, 41, 0, 0.0, 0.0);
  smx_chapa(*d, 8, 300, 20, 150.0, 0.0);
  d->acero_leido = true;
  d->acero = {3550, "EC3"};
  prepara_datos_secciones_mixtas_bj(*d);

  EstadoSeccionMixtaBJ e;
  std::vector<std::string> l;
  lineas_chapas_seccion_mixta_bj(*d, 2, 5.0, LadoSeccionBJ::Inicio, e, l);
  const std::vector<std::string> esperado = {
      "2   50.00   2.50 0.00    0.00   0.00 0 0",
      "2   20.00   2.00 0.00   60.00  10.00 6  2",
      "2   20.00   2.00 0.00  120.00  10.00 6  2",
      "2   70.00   3.00 0.00  180.00   0.00 7 0",
      "2    3.87  57.50 0.00    2.50   0.00 1 0",
      "2    3.87  60.00 0.00   60.00   0.00 1 0",
      "2    3.87  60.00 0.00  120.00   0.00 1 0",
      "2   30.00   2.00 0.00    0.00 15000.00 7 0",  // wider than its field: kept apart
  };
  EXPECT_EQ(l, esperado);
  EXPECT_DOUBLE_EQ(e.nivel_inicio_alma, 2.5);
  EXPECT_DOUBLE_EQ(e.nivel_fin_alma, 180.0);
  EXPECT_EQ(e.rigidizadores.size(), 2u);
}

// Layers with a cover of 0 or less hang from the slab parameters (top, 2 decimals) or from the
// web end (bottom, 1 decimal); an SLS station without top slab keeps the last factor for its
// bottom slab.
TEST(SeccionesMixtasChapasBJ, CapasBajoLaLosaYFactorHeredado) {
  auto d = smx_datos(1, 4);
  d->losa_superior.definiciones[1] = {0.20, 0.10, 0.50, 0.80, 0.10, 0.0, 10.0};
  d->losa_inferior.existe = true;
  d->losa_inferior.definiciones[1] = {0.25, 0.0, 20.0};
  d->armadura_superior.num_capas = 1;
  d->armadura_superior.capas[1].definiciones[1] = {16, 0.20, -0.03, 0.0, 20.0};
  d->armadura_inferior.num_capas = 2;
  d->armadura_inferior.capas[1].definiciones[1] = {12, 0.20, -0.04, 0.0, 20.0};
  d->armadura_inferior.capas[2].definiciones[1] = {12, 0.20, 0.05, 0.0, 20.0};
  smx_chapa(*d, 7, 700, 30, 0.0, 0.0);
  prepara_datos_secciones_mixtas_bj(*d);

  EstadoSeccionMixtaBJ e;
  std::vector<std::string> l;
  lineas_seccion_mixta_bj(*d, 1, LadoSeccionBJ::Inicio, false, e, l);
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(l[1], "3   60.32 1.0   22.00");
  EXPECT_EQ(l[4], "3   16.96 1.0   193.0");
  EXPECT_EQ(l[5], "3   16.96 1.0   177.0");

  // SLS: station 1 has the slab (end-support factor of half width 3 m over 20 m), station 4 has
  // none and writes its bottom slab with that factor.
  const double bx = beta_ancho_eficaz_estacion_bj(1, 1, 4, d->replanteo, d->tablero);
  l.clear();
  lineas_seccion_mixta_bj(*d, 1, LadoSeccionBJ::Inicio, true, e, l);
  l.clear();
  lineas_seccion_mixta_bj(*d, 4, LadoSeccionBJ::Inicio, true, e, l);
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[1].substr(0, 9), "4 " + formatea_fijo(300.0 * bx, 1, 7));
  EXPECT_DOUBLE_EQ(e.beta, bx);
}

// The width factor by thickness, grade and mark. With "EC3" the factor is 0.1 x ReH(t) / ReH
// nominal from EN 10025-2 Table 7 (S235: 215 to 100 mm, 195 to 150, 185 to 200; S275: 255 to
// 63, 245 to 80, 235 to 100; S355: 335 to 63, 325 to 80, 315 to 100, 295 to 150, 285 to 200, 265
// for 250-400) wherever the program's table is above it by more than 1 %.
TEST(SeccionesMixtasChapasBJ, FactorDeChapaGruesa) {
  struct Caso {
    double t;
    int grado;
    const char* norma;
    double factor;
  };
  const Caso casos[] = {
      {40, 3550, "EC3", 0.1},
      {41, 3550, "EC3", 0.0944},          // 335 / 355 = 0.094366: the table's, rounded
      {63, 3550, "EC3", 0.0944},
      {64, 3550, "EC3", 32.5 / 355},      // table 0.0944
      {90, 3550, "EC3", 31.5 / 355},      // table 0.0944
      {63, 2750, "ec3", 0.0927},          // 255 / 275 = 0.092727
      {80, 2750, "ec3", 24.5 / 275},      // table 0.0927
      {100, 2750, "ec3", 23.5 / 275},     // table 0.0927
      {100, 2350, "EC3", 0.0915},         // 215 / 235 = 0.091489
      {60, 4600, "Ec3", 0.0935},          // grade outside EN 10025-2: the table's
      {60, 5000, "EC3", 0.0915},
      {120, 2350, "EC3", 0.083},          // 195 / 235 = 0.082979
      {160, 2350, "EC3", 18.5 / 235},     // table 0.083
      {150, 3550, "EC3", 0.0831},         // 295 / 355 = 0.083099
      {151, 3550, "EC3", 28.5 / 355},     // table 0.0831
      {500, 3550, "EC3", 26.5 / 355},     // table 0.0831
      {120, 4600, "EC3", 0.087},
      {101, 9999, "EC3", 0.0818},
      {60, 3550, "0", 0.1},
      {90, 3550, "0", 0.1},
      {120, 3550, "0", 0.1},
      {60, 2750, "UNE", 0.0855},
      {60, 3550, "", 0.0887},
      {60, 7000, "UNE", 0.0855},
      {120, 2750, "UNE", 0.0818},
  };
  for (const Caso& c : casos)
    EXPECT_NEAR(factor_espesor_chapa_bj(c.t, c.grado, c.norma), c.factor, 1e-12)
        << c.t << " " << c.grado << " " << c.norma;
  EXPECT_NEAR(0.0944 * 41, 3.87, 0.005);
  EXPECT_EQ(limite_elastico_espesor_bj(4600, 60), 0.0);
  EXPECT_EQ(nota_espesor_chapas_bj("0"),
            "Norma 0: chapas de más de 40 mm con el límite elástico nominal, sin reducción por "
            "espesor");
  EXPECT_EQ(nota_espesor_chapas_bj("EC3"), "");
}

// The shear-lag factor of the stations of two 40 m spans of 8 bars (blending over 2 bars), by
// hand: end support 0.79378, interior support 0.51653, span 0.93156 for half width 3 m.
TEST(SeccionesMixtasBetaBJ, FactorAlLargoDelTablero) {
  auto d = smx_datos(2, 8);
  const double bx = 0.7937815865, ba = 0.5165289256, bv = 0.9315589354;
  const struct {
    int p;
    double beta;
  } casos[] = {{1, bx},  {2, (bx + bv) / 2}, {3, bv},  {5, bv},           {7, bv},
               {8, (ba + bv) / 2}, {9, ba},  {10, (ba + bv) / 2}, {13, bv}, {16, (bx + bv) / 2},
               {17, bx}};
  for (const auto& c : casos)
    EXPECT_NEAR(beta_ancho_eficaz_estacion_bj(c.p, 2, 8, d->replanteo, d->tablero), c.beta, 1e-9)
        << "station " << c.p;

  // Three girders with unequal edges: the last girder's half width (3 + 4) / 2 holds, at the
  // pier k = 3.5 / 20 gives 1 / (1 + 6k + 1.6k2).
  const DatosTablero tres{3, 1.0, 4.0};
  EXPECT_NEAR(beta_ancho_eficaz_estacion_bj(9, 2, 8, d->replanteo, tres), 0.4764173416, 1e-9);
  // Fewer than 4 bars: no blending.
  auto c = smx_datos(1, 3);
  EXPECT_NEAR(beta_ancho_eficaz_estacion_bj(2, 1, 3, c->replanteo, c->tablero),
              1 / (1 + 6.4 * (3 / 10.5) * (3 / 10.5)), 1e-9);
}

// A plate hung from the depth where no depth is defined, and a fifth stiffener, stop the step.
TEST(SeccionesMixtasChapasBJ, SinCantoOConDemasiadosRigidizadoresSeDetiene) {
  instala_servicio_avisos(nullptr);
  auto d = smx_datos(1, 4);
  smx_chapa(*d, 7, 700, 30, 0.0, 0.0);
  d->canto.definiciones[1].x2 = 10.0;
  prepara_datos_secciones_mixtas_bj(*d);
  EstadoSeccionMixtaBJ e;
  std::vector<std::string> l;
  avisos_registrados().limpia();
  EXPECT_THROW(lineas_chapas_seccion_mixta_bj(*d, 4, 15.0, LadoSeccionBJ::Inicio, e, l), Detencion);
  ASSERT_FALSE(avisos_registrados().textos().empty());
  EXPECT_EQ(avisos_registrados().textos().back(), "No se ha definido canto en sección 4");

  auto r = smx_datos(1, 4);
  for (int i = 0; i < 5; ++i) smx_chapa(*r, 6, 100, 10, 0.0, 0.2 * (i + 1));
  prepara_datos_secciones_mixtas_bj(*r);
  avisos_registrados().limpia();
  EXPECT_THROW(lineas_chapas_seccion_mixta_bj(*r, 1, 0.0, LadoSeccionBJ::Inicio, e, l), Detencion);
  ASSERT_FALSE(avisos_registrados().textos().empty());
  EXPECT_EQ(avisos_registrados().textos().back(),
            "Más de 4 rigidizadores longitudinales en sección 1");
}
