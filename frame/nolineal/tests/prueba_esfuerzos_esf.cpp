// Bar forces read from the force file (hand-made files and one written by a solve of the engine)
// and node displacements read from a result listing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/tests/ayuda_pruebas.hpp"
#include "frame/nolineal/esfuerzos_esf.hpp"
#include "vasmo/engine/integrales_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"
#include "vasmo/engine/solucion_paso_vasmo.hpp"

namespace {

using Tres = TablaFija<double, 1, 3>;

struct Esfuerzos {
  bool encontrada = true;
  Tres N, V, Mref, Mcdg;
};

// Two blocks of time 0 (the second with other values), one of time 28 where bar 2 is inactive
// and written with a detached "*".
const char* const kEsf =
    "ESFUERZOS\r\n"
    "barra      nudo        N          V          M_ref        M_cdg \r\n"
    "Tiempo: 0.00 d\xed"
    "as\r\n"
    "\r\n"
    "  1         1       -1.000        2.000        3.000        4.000\r\n"
    "         2.50       -1.100        2.100        3.100        4.100\r\n"
    "            2       -1.200        2.200        3.200        4.200\r\n"
    "\r\n"
    "  2         2       -5.000        6.000        7.000        8.000\r\n"
    "         2.50       -5.100        6.100        7.100        8.100\r\n"
    "            3       -5.200        6.200        7.200        8.200\r\n"
    "\r\n"
    "Tiempo: 0.00 d\xed"
    "as\r\n"
    "\r\n"
    "  1         1      -91.000       92.000       93.000       94.000\r\n"
    "         2.50      -91.100       92.100       93.100       94.100\r\n"
    "            2      -91.200       92.200       93.200       94.200\r\n"
    "\r\n"
    "Tiempo: 28.00 d\xed"
    "as\r\n"
    "\r\n"
    "  2         2 *     -9.000       10.000       11.000        0.000\r\n"
    "         2.50*      -9.100       10.100       11.100        0.000\r\n"
    "            3 *     -9.200       10.200       11.200        0.000\r\n"
    "\r\n";

class EsfuerzosEsf : public PruebaConCarpeta {
 protected:
  Esfuerzos lee(const std::string& archivo, int barra, double t) {
    Esfuerzos e;
    lee_esfuerzos_barra_esf(sistema(archivo), barra, e.encontrada, t, e.N, e.V, e.Mref, e.Mcdg);
    return e;
  }
};

TEST_F(EsfuerzosEsf, LeeLaPrimeraCoincidenciaYLineasConEstrella) {
  escribe_bytes("obra.ESF", kEsf);
  // Bar 1 at time 0: the first block, never the second.
  const Esfuerzos a = lee("obra.ESF", 1, 0.0);
  ASSERT_TRUE(a.encontrada);
  EXPECT_DOUBLE_EQ(a.N[1], -1.0);
  EXPECT_DOUBLE_EQ(a.V[1], 2.0);
  EXPECT_DOUBLE_EQ(a.Mref[1], 3.0);
  EXPECT_DOUBLE_EQ(a.Mcdg[1], 4.0);
  EXPECT_DOUBLE_EQ(a.N[2], -1.1);
  EXPECT_DOUBLE_EQ(a.Mcdg[2], 4.1);
  EXPECT_DOUBLE_EQ(a.N[3], -1.2);
  EXPECT_DOUBLE_EQ(a.Mcdg[3], 4.2);
  // Bar 2 at a time within 1e-5 of 28, its lines marked "*" as a separate field.
  const Esfuerzos b = lee("obra.ESF", 2, 28.000004);
  ASSERT_TRUE(b.encontrada);
  EXPECT_DOUBLE_EQ(b.N[1], -9.0);
  EXPECT_DOUBLE_EQ(b.Mref[1], 11.0);
  EXPECT_DOUBLE_EQ(b.V[2], 10.1);
  EXPECT_DOUBLE_EQ(b.Mref[3], 11.2);
}

TEST_F(EsfuerzosEsf, BarraOTiempoAusentesDejanCeros) {
  escribe_bytes("obra.ESF", kEsf);
  // Time 5 has no block; bar 1 is not in the block of time 28 (and must not be taken from a
  // later block); bar 7 is nowhere; a missing file reads nothing either.
  for (const auto& [barra, t] :
       std::vector<std::pair<int, double>>{{1, 5.0}, {1, 28.0}, {7, 0.0}}) {
    const Esfuerzos e = lee("obra.ESF", barra, t);
    EXPECT_FALSE(e.encontrada) << barra << " " << t;
    for (int k = 1; k <= 3; ++k)
      EXPECT_TRUE(e.N[k] == 0 && e.V[k] == 0 && e.Mref[k] == 0 && e.Mcdg[k] == 0);
  }
  EXPECT_FALSE(lee("falta.ESF", 1, 0.0).encontrada);
}

TEST_F(EsfuerzosEsf, NumerosMalFormadosDetienenConSuMensaje) {
  const std::string archivo = sistema("mal.ESF");
  const struct {
    std::string linea, mensaje;
  } casos[] = {
      {"Tiempo: 0,0x d\xed"
       "as",
       "Error leyendo el tiempo 0,0x en archivo " + archivo},
      {"Tiempo: 0.00 d\xed"
       "as\r\n  B    1   1.0   2.0   3.0   4.0",
       "Error al leer el número de barra en la linea   B    1   1.0   2.0   3.0   4.0 en "
       "archivo " +
           archivo},
      {"Tiempo: 0.00 d\xed"
       "as\r\n  1    1   1.0   2.0   3.0   4.0\r\n  2.5  1.0  2.0  z  4.0",
       "Error leyendo el momento en la barra 1"},
  };
  for (const auto& c : casos) {
    escribe_bytes("mal.ESF", c.linea + "\r\n");
    Esfuerzos e;
    EXPECT_EQ(detencion([&] {
                lee_esfuerzos_barra_esf(archivo, 1, e.encontrada, 0.0, e.N, e.V, e.Mref, e.Mcdg);
              }),
              c.mensaje);
  }
}

// A simply supported beam of two bars with a central load, solved by the engine in kN and m:
// the forces read back from its force file are those of the hand statics.
TEST_F(EsfuerzosEsf, LeeLoQueEscribeLaSolucionDelMotor) {
  reinicia_modelo_vasmo();
  reinicia_rigideces_vasmo();
  FactorModulo = 1.0;
  TiempoActual = 3.0;
  TituloObra = sistema("viga");
  for (int s : {9, 10, 11}) SalidaResultados[s] = true;
  for (const char* ext : {".DES", ".DESPARC", ".REA", ".ESF"})
    escribe_bytes(std::string("viga") + ext, "");
  const double L = 8.0, P = 12.0;
  Nudos[1] = {0, 0, 0, 0};
  Nudos[2] = {L / 2, 0, 0, 0};
  Nudos[3] = {L, 0, 0, 0};
  NumNudos = 3;
  for (int i = 1; i <= 2; ++i) {
    barra& b = Barras[i];
    b.nudo1 = i;
    b.nudo2 = i + 1;
    b.t_ini = 0;
    b.t_fin = 100;
    for (int k = 1; k <= 3; ++k) {
      b.Ah[k] = 0.3;
      b.Ih[k] = 0.01;
    }
  }
  NumBarras = 2;
  Apoyos[1] = {1, 1e30, 1e30, 0};
  Apoyos[2] = {3, 0, 1e30, 0};
  NumApoyos = 2;
  CargasNudo[1] = {2, 0, -P, 0, 0};
  NumCargasNudo = 1;
  calcula_longitud_angulo_barras();
  resuelve_estructura_paso(nullptr, false, "NLineal", ".");

  const Esfuerzos e = lee("viga.ESF", 2, 3.0);
  reinicia_rigideces_vasmo();
  reinicia_modelo_vasmo();
  ASSERT_TRUE(e.encontrada);
  // Bar 2 runs from mid-span to the roller: M = P L / 4, P L / 8, 0; |V| = P / 2; N = 0.
  const double M[] = {P * L / 4, P * L / 8, 0.0};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NEAR(std::fabs(e.Mref[k]), M[k - 1], 2e-3) << k;
    EXPECT_NEAR(e.Mcdg[k], e.Mref[k], 1e-9) << k;
    EXPECT_NEAR(std::fabs(e.V[k]), P / 2, 2e-3) << k;
    EXPECT_NEAR(e.N[k], 0.0, 2e-3) << k;
  }
}

TEST_F(EsfuerzosEsf, DesplazamientosDeUnNudoEnUnListado) {
  copia_fixture("pretensado/listado_desplazamientos.LST");
  std::vector<double> u{9}, v{9}, giro{9}, t{9};
  // Node 3 at times 0, 28 (given within the tolerance) and 100: a "3*" node field counts, a field
  // that is not a number reads 0, a row of another node or time or of fewer than 5 fields is
  // skipped.
  lee_desplazamientos_listado(sistema("listado_desplazamientos.LST"), {0.0, 28.000004, 100.0}, 3, u,
                              v, giro, t);
  EXPECT_EQ(u, (std::vector<double>{0.001, 0.002, 0.005}));
  EXPECT_EQ(v, (std::vector<double>{-0.002, -0.004, 0.0}));
  EXPECT_EQ(giro, (std::vector<double>{0.0002, 0.0004, 0.0005}));
  EXPECT_EQ(t, (std::vector<double>{0.0, 28.0, 100.0}));
}

}  // namespace
