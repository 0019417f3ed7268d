// Moment-shear interaction of the girders: the zones and factors of the diagram against
// EN 1993-1-5 7.1(1), the listing read back, the diagram without a flange-only resistance and the
// messages.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/twin_girder/interaccion_elu_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_elu_vigas_bj.hpp"
#include "common/avisos.hpp"

namespace {

class PruebaInteraccionEluBJ : public PruebaEluVigasBJ {
 protected:
  // Every section: VRd 80, VcRd 50, Mrd 100 / −120, Mfrd 60 / −72 (t, m·t).
  void itr_resistencias_uniformes() {
    longitudes[1] = 40.0;
    for (int n = 1; n <= 4; ++n)
      for (int e = 1; e <= 2; ++e) {
        vrd[n][e] = 80.0;
        vcrd[n][e] = 50.0;
        mrd_pos[n][e] = 100.0;
        mfrd_pos[n][e] = 60.0;
        mrd_neg[n][e] = -120.0;
        mfrd_neg[n][e] = -72.0;
      }
  }
  TablaVanosEluBJ longitudes;
  TValoresBarraSeccion vrd, vcrd, mrd_pos, mfrd_pos, mrd_neg, mfrd_neg;
};

TEST_F(PruebaInteraccionEluBJ, ZonasYFactoresDelListadoLeidosDeVuelta) {
  itr_resistencias_uniformes();
  // The point of EN 1993-1-5 7.1(1) at η3 = V/Vbw = 0.8: η1 = 1 − (1 − Mf/Mpl)(2η3 − 1)².
  const double m_en = 100.0 * (1.0 - (1.0 - 60.0 / 100.0) * std::pow(2.0 * 0.8 - 1.0, 2));
  // Situations 1, 2 from the shear table (Vd its Vz, Md its My), 3, 4 from the moment table.
  std::vector<BarraKm2EluBJ> cortantes(4), momentos(4);
  cortantes[0].inicio = {-10.0, 50.0, 10.0, 80.0};
  momentos[0].inicio = {30.0, 30.0, 40.0, 70.0};
  cortantes[0].fin = {-60.0, 30.0, 70.0, 30.0};
  momentos[0].fin = {10.0, -100.0, 10.0, 110.0};
  cortantes[1].inicio = {-40.0, m_en, 40.0, 0.0};
  escribe_tabla_elu_bj(3, cortantes);
  escribe_tabla_elu_bj(5, momentos);

  struct Esperado {
    int barra, situacion, zona;
    double factor;  // < 0: not checked
  };
  const std::vector<Esperado> esperados = {
      {1, 1, 1, 0.50},    // plateau, V < 0.5 Vcr, M < Mfrd
      {1, 2, 2, 0.80},    // plateau, Mfrd < M < Mrd
      {1, 3, 3, 0.5625},  // straight line, 0.5 Vcr < V < Vcr
      {1, 4, 4, -1.0},    // inside the parabola
      {1, 5, 5, 0.9375},  // Vcr < V under the straight line
      {1, 6, -5, 1.0625},  // beyond the straight line
      {1, 7, 2, 100.0 / 120.0},  // a hogging moment takes the negative resistances
      {1, 8, -5, 1.10},   // beyond Mrd
      {2, 2, 3, 0.50},    // M = 0: |Vd| / VRd
      {3, 1, 1, 0.0},     // no force
  };

  for (const std::string titulo : {"Puente de prueba", ""}) {
    SCOPED_TRACE(titulo);
    TituloProyecto = titulo;
    avisos_registrados().limpia();
    comprueba_interaccion_elu_bj(longitudes, vrd, vcrd, mrd_neg, mfrd_neg, mrd_pos, mfrd_pos);
    EXPECT_TRUE(avisos().avisos.empty());

    const std::vector<std::string> l = lineas_texto("obra.ITR");
    const std::size_t c = titulo.empty() ? 28 : 32;
    ASSERT_EQ(l.size(), c + 4 * 12 + 1);
    EXPECT_EQ(l[c - 18], "   1ª Línea: Envolvente Vdmin y concomitantes");
    EXPECT_EQ(l[c - 1], "   " + std::string(87, '_'));
    EXPECT_EQ(l[c - 2].substr(l[c - 2].size() - 3), "\t\t\t");
    EXPECT_EQ(l[c], "    1  0.00 der   -100.00     500.00    800.00    500.00    1000.00     "
                    "600.00  1  0.50   ");
    EXPECT_EQ(l[c + 7], "   " + std::string(16, ' ') + "700.00     300.00    800.00    500.00    "
                        "1000.00     600.00 -5  1.06 * ");
    EXPECT_EQ(l[c + 6].substr(0, 25), "      10.00 izq   -600.00");
    // The point on the parabola: factor 1.00 and no mark.
    EXPECT_EQ(l[c + 12].substr(l[c + 12].size() - 9), "  1.00   ");
    EXPECT_EQ(l[c + 12].substr(0, 25), "      10.00 der   -400.00");

    TZonasInteraccionBJ zonas;
    TFactoresInteraccionBJ factores;
    lee_interaccion_elu_bj(1, 4, zonas, factores);
    for (const Esperado& e : esperados) {
      SCOPED_TRACE(std::to_string(e.barra) + "/" + std::to_string(e.situacion));
      EXPECT_EQ(zonas[e.situacion][e.barra], e.zona);
      if (e.factor >= 0.0) {
        EXPECT_NEAR(factores[e.situacion][e.barra], e.factor, 0.005);
      }
    }
    EXPECT_DOUBLE_EQ(factores[1][2], 1.0);
  }
}

TEST(InteraccionEluBJ, FactorSinResistenciaDeAlasOConMrdIgualAMfrd) {
  struct Caso {
    double m, v, mfrd, mrd, vcr, vrd, factor;
    bool aviso;
  };
  const std::vector<Caso> casos = {
      {50.0, 10.0, 0.0, 100.0, 50.0, 80.0, 0.5, true},    // plateau
      {32.0, 20.0, 0.0, 100.0, 50.0, 80.0, 0.5, true},    // parabola down to (0, Vcr)
      {0.0, 40.0, 0.0, 100.0, 50.0, 80.0, 0.5, false},    // M = 0: the point (0, VRd)
      {50.0, 20.0, 100.0, 100.0, 50.0, 80.0, 0.5, false},  // Mrd = Mfrd: the parabola is M = Mrd
      {50.0, 30.0, 100.0, 100.0, 50.0, 80.0, 0.5625, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.m) + " " + std::to_string(c.v) + " " + std::to_string(c.mfrd));
    avisos_registrados().limpia();
    const double f = calcula_factor_interaccion_bj(c.m, c.v, c.mfrd, c.mrd, c.vcr, c.vrd);
    EXPECT_NEAR(f, c.factor, 1e-12);
    EXPECT_EQ(avisos_registrados().textos(),
              c.aviso ? std::vector<std::string>{"¡Mfr_r=0!"} : std::vector<std::string>{});
  }
}

TEST_F(PruebaInteraccionEluBJ, MfrdNuloAvisaYElListadoSigue) {
  itr_resistencias_uniformes();
  mfrd_pos[1][1] = 0.0;
  std::vector<BarraKm2EluBJ> cortantes(4), momentos(4);
  cortantes[0].inicio = {-10.0, 50.0, 10.0, 80.0};
  escribe_tabla_elu_bj(3, cortantes);
  escribe_tabla_elu_bj(5, momentos);
  avisos_registrados().limpia();
  comprueba_interaccion_elu_bj(longitudes, vrd, vcrd, mrd_neg, mfrd_neg, mrd_pos, mfrd_pos);
  const std::vector<std::string> t = avisos_registrados().textos();
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t[0], "MFrd_red=0!");
  EXPECT_EQ(t[1], "¡Mfr_r=0!");

  TZonasInteraccionBJ zonas;
  TFactoresInteraccionBJ factores;
  lee_interaccion_elu_bj(1, 4, zonas, factores);
  EXPECT_EQ(zonas[1][1], 2);  // 50 ≥ Mfrd = 0 on the plateau
  EXPECT_DOUBLE_EQ(factores[1][1], 0.5);
}

TEST_F(PruebaInteraccionEluBJ, ListadoAusenteDetiene) {
  TZonasInteraccionBJ zonas;
  TFactoresInteraccionBJ factores;
  EXPECT_EQ(detencion([&] { lee_interaccion_elu_bj(1, 4, zonas, factores); }), "ELU no calculado");
}

}  // namespace
