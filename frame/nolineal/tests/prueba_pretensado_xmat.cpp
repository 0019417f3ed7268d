// Prestress families read from the model file and from the time-dependent model file, and the
// loads equivalent to a family: a straight centred tendon, a parabolic tendon against the hand
// value 8 P f / L², the table file, and the refusals of what the tables cannot hold.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/tests/ayuda_pruebas.hpp"
#include "frame/nolineal/pretensado_xmat.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/pretensado_vasmo.hpp"

namespace {

class PretensadoXmat : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    reinicia_avisos_pretensado();
    FactorModulo = 1.0;
    TituloObra = sistema("obra");
    TituloTrabajo = "Viga de prueba";
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    reinicia_avisos_pretensado();
    PruebaConCarpeta::TearDown();
  }

  // A straight beam of n bars of length L along x, nodes 1..n+1, slots of area 1.
  static void viga(int n, double L) {
    for (int i = 1; i <= n + 1; ++i) Nudos[i] = {(i - 1) * L, 0, 0, 0};
    NumNudos = n + 1;
    for (int i = 1; i <= n; ++i) {
      barra& b = Barras[i];
      b.nudo1 = i;
      b.nudo2 = i + 1;
      for (int k = 1; k <= 3; ++k) b.Ah[k] = 1.0;
    }
    NumBarras = n;
  }
  // Family 1 along bars 1..n, jacked with P at both ends, no losses (no friction, no set).
  static familia_pretensado& familia(int n, double P) {
    NumFamilias = 1;
    NivelReferenciaPretensado = 0;
    CoefRozamiento = CoefRozamientoParasito = PenetracionAnclaje = 0;
    familia_pretensado& fam = Familias[1];
    fam.Ep = 195000;
    fam.tipo = 1;
    fam.num_barras = n;
    for (int j = 1; j <= n; ++j) fam.barras[j] = j;
    fam.anclaje1 = 1;
    fam.anclaje2 = n + 1;
    fam.P1 = fam.P2 = P;
    fam.Ap = 10;
    return fam;
  }
  static void punto(familia_pretensado& fam, double x, double y, double s) {
    ++fam.num_puntos;
    fam.x[fam.num_puntos] = x;
    fam.y[fam.num_puntos] = y;
    fam.pendiente[fam.num_puntos] = s;
  }
  static const carga_tipo& tipo(int k) { return std::as_const(CargasTipo)[k]; }
};

TEST_F(PretensadoXmat, LeeFamiliasDelModeloYDelArchivoDiferido) {
  // Same block in both files: the time-dependent file's forces are in t (x10), the area is not.
  for (const auto& [archivo, factor] : std::vector<std::pair<std::string, double>>{
           {"familias.xmat", 1.0}, {"familias.VMR", 10.0}}) {
    reinicia_modelo_vasmo();
    copia_fixture("pretensado/" + archivo);
    lee_pretensado_xmat(sistema(archivo));
    ASSERT_EQ(NumFamilias, 2) << archivo;
    EXPECT_DOUBLE_EQ(NivelReferenciaPretensado, 0.05);
    EXPECT_DOUBLE_EQ(CoefRozamiento, 0.19);
    EXPECT_DOUBLE_EQ(CoefRozamientoParasito, 0.002);
    EXPECT_DOUBLE_EQ(PenetracionAnclaje, 6);
    const familia_pretensado& f1 = std::as_const(Familias)[1];
    EXPECT_EQ(f1.num_barras, 2);
    EXPECT_EQ(f1.barras[2], 2);
    EXPECT_EQ(f1.anclaje2, 3);
    EXPECT_EQ(f1.num_puntos, 3);
    EXPECT_DOUBLE_EQ(f1.y[2], -0.5);
    EXPECT_DOUBLE_EQ(f1.P1, 1500 * factor);
    EXPECT_DOUBLE_EQ(f1.P2, 1400 * factor);
    EXPECT_DOUBLE_EQ(f1.Ap, 14);
    const familia_pretensado& f2 = std::as_const(Familias)[2];
    EXPECT_DOUBLE_EQ(f2.t_tesado, 30);
    EXPECT_EQ(f2.anclaje1, 2);
    EXPECT_DOUBLE_EQ(f2.P1, 800 * factor);
  }
}

TEST_F(PretensadoXmat, RechazaFamiliasQueNoCabenEnLaTabla) {
  const std::string byte =
      " tiene barras o nudos de anclaje por encima de 255, que no se pueden "
      "almacenar. Se interrumpe la ejecución";
  const struct {
    Cambios cambios;
    std::string mensaje;
  } casos[] = {
      {{{"1 2", "1 300"}}, "La familia de pretensado 1" + byte},
      {{{"2 3", "256 3"}}, "La familia de pretensado 2" + byte},
      {{{"2", "151"}},
       "El número de familias de pretensado es mayor que Se interrumpe la ejecución"},
      {{{"2", "-1"}}, "El número de familias de pretensado -1 es negativo. Se interrumpe la "
                      "ejecución"},
  };
  for (const auto& c : casos) {
    copia_fixture("pretensado/familias.xmat", c.cambios);
    EXPECT_EQ(detencion([this] { lee_pretensado_xmat(sistema("familias.xmat")); }), c.mensaje);
    EXPECT_LE(NumFamilias, 1);
  }
  // A family set up in memory with a bar above 255 is refused before any load is generated.
  viga(1, 5.0);
  familia_pretensado& fam = familia(1, 100);
  fam.barras[1] = 256;
  EXPECT_EQ(detencion([] { genera_cargas_pretensado_xmat(1, true); }),
            "La familia de pretensado 1" + byte);
  EXPECT_EQ(NumCargasTipo, 0);
  EXPECT_EQ(NumCargasNudo, 0);
}

TEST_F(PretensadoXmat, TendonRectoCentradoSoloDaFuerzasDeAnclaje) {
  const double L = 5.0, P = 1000.0;
  viga(3, L);
  familia_pretensado& fam = familia(3, P);
  punto(fam, 0, 0, 0);
  punto(fam, 3 * L, 0, 0);
  // Loads already in the tables: two load types, bar 2 loaded, node 4 loaded; a stale entry
  // beyond the last bar-load entry.
  NumCargasTipo = 2;
  CargasBarra[1] = {2, 1, {}};
  CargasBarra[1].cargas[1] = 1;
  NumBarrasCargadas = 1;
  CargasBarra[3].barra = 9;
  CargasNudo[1] = {4, 0, -5, 0, 0};
  NumCargasNudo = 1;

  genera_cargas_pretensado_xmat(1, true);

  ASSERT_EQ(NumCargasTipo, 5);
  for (int k = 3; k <= 5; ++k) {
    EXPECT_EQ(tipo(k).tipo, 20);
    for (int v = 1; v <= 4; ++v) EXPECT_NEAR(tipo(k).valores[v], 0.0, 1e-9) << k << " " << v;
  }
  // Bar 2 keeps its entry and gets one more load; bars 1 and 3 are appended; no stale bar left.
  const auto& cb = std::as_const(CargasBarra);
  ASSERT_EQ(NumBarrasCargadas, 3);
  EXPECT_EQ(cb[1].num_cargas, 2);
  EXPECT_EQ(cb[1].cargas[2], 4);
  EXPECT_EQ(cb[2].barra, 1);
  EXPECT_EQ(cb[2].cargas[1], 3);
  EXPECT_EQ(cb[3].barra, 3);
  EXPECT_EQ(cb[4].barra, 0);
  // Anchorages: node 4 found, node 1 appended.
  const auto& cn = std::as_const(CargasNudo);
  ASSERT_EQ(NumCargasNudo, 2);
  EXPECT_NEAR(cn[1].Fx, -P, 1e-9);
  EXPECT_NEAR(cn[1].Fy, -5, 1e-9);
  EXPECT_NEAR(cn[1].M, 0, 1e-9);
  EXPECT_EQ(cn[2].nudo, 1);
  EXPECT_NEAR(cn[2].Fx, P, 1e-9);
  EXPECT_NEAR(cn[2].Fy, 0, 1e-9);
  EXPECT_NEAR(cn[2].M, 0, 1e-9);

  // The table file: its head, then the family's anchorage forces and one line a bar.
  const auto l = lineas_host(host("obra.PRT"));
  ASSERT_EQ(l.size(), 7u + 14u + 2u + 3u);
  EXPECT_EQ(l[5], "Obra: Viga de prueba");
  const std::vector<std::string> cabeza = {
      "Archivo: " + ruta_pantalla(sistema("obra") + ".VMR"),
      "",
      "FUERZAS EQUIVALENTES DE PRETENSADO",
      "",
      std::string(85, '-'),
      "   familia      H1       V1        M1        H2         V2      M2",
      "              barra     lb         p1        p2          n       m ",
      "              nudo    M[nudo]",
      "                [t]     [t]       [tm]       [t]        [t]    [tm]  ",
      "                        [m]       [t/m]     [t/m]      [t/m]    [tm/m]",
      "                        [tm]",
      std::string(85, '-'),
      "",
      ""};
  EXPECT_EQ(std::vector<std::string>(l.begin() + 7, l.begin() + 21), cabeza);
  EXPECT_EQ(l[21], "         1   1000.00      0.00      0.00  -1000.00      0.00      0.00");
  EXPECT_EQ(l[22], "");
  EXPECT_EQ(l[24].substr(0, 30), "                   2      5.00");
}

TEST_F(PretensadoXmat, TendonParabolicoDaLaCargaDeDesvio) {
  // Simply supported span of 2 bars, parabola of sag f, vertex at mid-span: the upward load is
  // 8 P f / L² on both bars, the axial load is the change of the horizontal component of the
  // force between the anchorage and mid-span, and no moment is left to distribute (m = 0), up to
  // the slope approximation.
  const double L = 20.0, f = 0.5, P = 2000.0;
  viga(2, L / 2);
  familia_pretensado& fam = familia(2, P);
  punto(fam, 0, 0, -4 * f / L);
  punto(fam, L / 2, -f, 0);
  punto(fam, L, 0, 4 * f / L);

  genera_cargas_pretensado_xmat(1, true);

  ASSERT_EQ(NumCargasTipo, 2);
  const double q = 8 * P * f / (L * L);
  const double s0 = 4 * f / L;
  const double n = P * (1 - std::cos(std::atan(s0))) / (L / 2);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_NEAR(tipo(k).valores[1], -q, 0.02 * q) << k;           // p1
    EXPECT_NEAR(tipo(k).valores[3], -q, 0.02 * q) << k;           // p2
    EXPECT_NEAR(tipo(k).valores[4], k == 1 ? n : -n, 1e-9) << k;  // n
    EXPECT_NEAR(tipo(k).valores[2], 0.0, 0.02 * q * L) << k;      // m
  }
  // The vertical anchorage forces carry the whole deviation load back: 2 P sin θ0 ≈ q L.
  const auto& cn = std::as_const(CargasNudo);
  EXPECT_NEAR(cn[1].Fy, -P * std::sin(std::atan(s0)), 1e-9);
  EXPECT_NEAR(cn[2].Fy, -P * std::sin(std::atan(s0)), 1e-9);
  EXPECT_NEAR(cn[1].Fx, P * std::cos(std::atan(s0)), 1e-9);
  EXPECT_NEAR(-(cn[1].Fy + cn[2].Fy), q * L, 0.01 * q * L);
}

TEST_F(PretensadoXmat, RechazaCargasQueDesbordanLasTablas) {
  const double L = 5.0;
  struct Caso {
    void (*prepara)();
    std::string tabla;
  };
  const Caso casos[] = {
      {[] { NumCargasTipo = kMaxCargasTipo; }, "1800 tipos de carga"},
      {[] {
         CargasBarra[1].barra = 1;
         CargasBarra[1].num_cargas = kMaxCargasPorBarra;
         NumBarrasCargadas = 1;
       },
       "20 cargas en la barra 1"},
  };
  for (const Caso& c : casos) {
    reinicia_modelo_vasmo();
    viga(1, L);
    familia_pretensado& fam = familia(1, 100);
    punto(fam, 0, 0, 0);
    punto(fam, L, 0, 0);
    c.prepara();
    EXPECT_EQ(detencion([] { genera_cargas_pretensado_xmat(1, true); }),
              "Se supera el máximo de " + c.tabla +
                  " al generar las cargas de la familia de pretensado 1. Se interrumpe la "
                  "ejecución");
  }
}

}  // namespace
