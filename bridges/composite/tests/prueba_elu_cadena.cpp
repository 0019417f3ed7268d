// The ULS checks along the deck run end to end on the chained job of ayuda_posproceso.hpp (two
// spans of 20 m and 25 m, 10 bars each, a half box with one web): its pre-process, a real run of
// the time-dependent engine on its cracked model, the post-process's reading, hand-made result
// tables of the frame program, then the calculation sequence of the main window — construction
// moments, ultimate moments, bending, ultimate web shear, web shear, the torsion envelope, ultimate
// torsion, interaction. No step may halt or tell the user anything. What the listings give back
// is what the checks wrote (their chart files, the resistances in memory), and one interaction
// factor is worked by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/cortante_elu.hpp"
#include "bridges/composite/comprobaciones/flexion_elu.hpp"
#include "bridges/composite/comprobaciones/interaccion_elu.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/comprobaciones/resistencias_barras.hpp"
#include "bridges/composite/tests/ayuda_posproceso.hpp"

namespace {

constexpr int cad_kPuntos = 20;

// The rows of a chart data file after its column line, as numbers.
std::vector<std::vector<double>> cad_filas_dpl(const std::filesystem::path& ruta) {
  const auto lineas = lineas_host(ruta);
  std::vector<std::vector<double>> filas;
  for (std::size_t i = 1; i < lineas.size(); ++i) {
    std::istringstream s(lineas[i]);
    std::vector<double> v;
    for (double x; s >> x;) v.push_back(x);
    filas.push_back(v);
  }
  return filas;
}

// An envelope table of the 20 points: `lado(n, der, minimo)` gives each row.
template <class Filas>
std::string cad_tabla(Filas lado) {
  std::vector<kalmor_Barra> barras;
  for (int n = 1; n <= cad_kPuntos; ++n) {
    kalmor_Barra b;
    b.barra = n;
    b.inicio.min = lado(n, true, true);
    b.inicio.max = lado(n, true, false);
    b.fin.min = lado(n, false, true);
    b.fin.max = lado(n, false, false);
    b.fin.distancia = n <= 10 ? 2.0 : 2.5;
    barras.push_back(b);
  }
  return kalmor_tabla_envolvente(barras);
}

kalmor_Esfuerzos cad_esf(double vz, double mx, double my) {
  kalmor_Esfuerzos e;
  e.Vz = vz;
  e.Mx = mx;
  e.My = my;
  return e;
}

class EluCadena : public posproceso_Obra {
 protected:
  // The frame program's tables of the ULS deck model. Moments grow along the deck, sagging on
  // the MAX lines and hogging on the MIN lines; the torsion table's "izq" MIN line of point 1
  // carries a shear of 120 t alone (worked by hand below).
  static void cad_tablas() {
    kalmor_escribe("TAB.$KM\\!GTFLX.005", cad_tabla([](int n, bool der, bool minimo) {
                     return cad_esf(0, 0, minimo ? -50.0 - 5 * n : 80.0 + 4 * n + (der ? 0 : 2));
                   }));
    kalmor_escribe("TAB.$KM\\!GTCOR.003", cad_tabla([](int n, bool der, bool minimo) {
                     return cad_esf(minimo ? -(20.0 + n) : 15.0 + n + (der ? 0 : 1), 0, 0);
                   }));
    kalmor_escribe("TAB.$KM\\!GINT.004", cad_tabla([](int n, bool der, bool minimo) {
                     if (n == 1 && !der && minimo) return cad_esf(120, 0, 0);
                     return minimo ? cad_esf(3, -(5.0 + n), 40) : cad_esf(-4, 6.0 + n, -60);
                   }));
    kalmor_escribe("TAB.$KM\\!GINT.003", cad_tabla([](int, bool, bool minimo) {
                     return minimo ? cad_esf(-25, 2, 30) : cad_esf(22, -3, -20);
                   }));
    kalmor_escribe("TAB.$KM\\!GINT.005", cad_tabla([](int n, bool, bool minimo) {
                     return minimo ? cad_esf(5, 1, -50.0 - 5 * n) : cad_esf(-6, -1, 80.0 + 4 * n);
                   }));
  }

  // The web count of each side, 1 .. 2P, from the web file the pre-process wrote.
  std::vector<int> cad_almas() const {
    const auto lineas = lineas_host(host("Almas.Dat"));
    std::vector<int> almas(1, 0);
    for (std::size_t i = 1; i < lineas.size(); ++i) {
      std::istringstream s(lineas[i]);
      int seccion = 0, w = 0;
      if (s >> seccion >> w) almas.push_back(w);
    }
    return almas;
  }
};

TEST_F(EluCadena, LaSecuenciaDeEstadoLimiteUltimoSobreUnaObraCalculada) {
  posproceso_preproceso();
  ASSERT_TRUE(posproceso_calcula_vasmo(true));
  posproceso_lee_datos();
  cad_tablas();
  ASSERT_EQ(numero_puntos_calculo(), cad_kPuntos);

  // The main window's sequence, steps 1 to 4.
  tablero_paso("momentos del proceso", [this] {
    lee_momentos_metalicos_vasmo(&registro_);
    lee_momentos_permanentes_vasmo(&registro_, &registro_);
  });
  tablero_paso("flexion", [this] {
    lee_secciones_en_barras();
    calcula_flectores_ultimos(&registro_, &registro_);
    comprueba_flexion_elu_tablero();
  });
  tablero_paso("cortante", [this] {
    lee_secciones_en_barras();
    lee_listado_flexion_elu();
    calcula_cortantes_ultimos(&registro_);
    comprueba_cortante_elu_tablero();
  });
  tablero_paso("torsion e interaccion", [this] {
    carga_envolvente_interaccion(1);
    calcula_torsores_ultimos(&registro_);
    comprueba_interaccion_elu_tablero(&registro_);
  });
  EXPECT_EQ(registro_.estados.back(), "Mensaje: Calculando diagramas de interacción.");

  // Every chart has a row per side, its abscissa running to the end of the deck.
  for (const char* dpl : {"obra.FLX.DPL", "obra.COR.DPL", "obra.ITR.DPL", "obra.TOR.DPL"}) {
    SCOPED_TRACE(dpl);
    const auto filas = cad_filas_dpl(host(dpl));
    ASSERT_EQ(filas.size(), 2u * cad_kPuntos);
    EXPECT_DOUBLE_EQ(filas.front()[0], 0.0);
    EXPECT_DOUBLE_EQ(filas.back()[0], 45.0);
  }

  const std::vector<int> almas = cad_almas();
  ASSERT_EQ(almas.size(), 2u * cad_kPuntos + 1);
  // The web resistances as computed, before the read-backs refill them.
  std::vector<valores_lados> vrd(cad_kPuntos + 1), vcrd(cad_kPuntos + 1);
  for (int n = 1; n <= cad_kPuntos; ++n) {
    vrd[n] = VrdAlma[n];
    vcrd[n] = VcrdAlma[n];
  }

  // Web shear: the listing gives back the shear per web and the resistance computed.
  {
    reinicia_puntos_calculo();
    tablero_paso("lectura del cortante", [] { lee_listado_cortante_elu(); });
    const auto grafico = cad_filas_dpl(host("obra.COR.DPL"));
    for (int n = 1; n <= cad_kPuntos; ++n) {
      for (const LadoPunto lado : {LadoPunto::Der, LadoPunto::Izq}) {
        const bool der = lado == LadoPunto::Der;
        const int fila = 2 * (n - 1) + (der ? 0 : 1);
        const auto& e = der ? EnvolventeDer : EnvolventeIzq;
        const double w = almas[fila + 1];
        SCOPED_TRACE(std::to_string(n) + (der ? " der" : " izq"));
        EXPECT_NEAR(e[fila_min_envolvente(n)].Vz, -(20.0 + n) / w, 0.005);
        EXPECT_NEAR(e[fila_max_envolvente(n)].Vz, (15.0 + n + (der ? 0 : 1)) / w, 0.005);
        EXPECT_NEAR(VrdAlma[n][lado], vrd[n][lado], 0.005);
        EXPECT_NEAR(grafico[fila][1] / 10.0, (20.0 + n) / w, 0.0005);
        EXPECT_NEAR(grafico[fila][2] / 10.0, vrd[n][lado], 0.0005);
      }
    }
  }

  // Interaction: the zones and factors read back are those the chart took from the check.
  {
    tablero_paso("lectura de la interaccion", [] { lee_listado_interaccion_elu(); });
    const auto grafico = cad_filas_dpl(host("obra.ITR.DPL"));
    for (int n = 1; n <= cad_kPuntos; ++n) {
      for (int lado = 0; lado < 2; ++lado) {
        SCOPED_TRACE(std::to_string(n) + (lado == 0 ? " der" : " izq"));
        const auto& fila = grafico[2 * (n - 1) + lado];
        for (int pasada = 0; pasada < 3; ++pasada) {
          const int hueco = 6 * lado + 2 * pasada + 1;
          EXPECT_NEAR(std::max(CoefInteraccion[n][hueco], CoefInteraccion[n][hueco + 1]),
                      fila[1 + pasada], 0.0051);
          for (int h : {hueco, hueco + 1}) {
            EXPECT_TRUE(ZonaInteraccion[n][h] == -5 ||
                        (ZonaInteraccion[n][h] >= 1 && ZonaInteraccion[n][h] <= 5))
                << ZonaInteraccion[n][h];
          }
        }
      }
    }
    // By hand: point 1 "izq", the torsion table's MIN line, V = 120 t alone: no torsion and no
    // moment, so the boundary point is (0, w·VrdAlma) and the zone follows from V against
    // w·VcrdAlma and w·VrdAlma on the axis M = 0.
    const double w = almas[2];
    const double v_rd = w * vrd[1].izq, v_cr = w * vcrd[1].izq;
    EXPECT_NEAR(CoefInteraccion[1][7], 120.0 / v_rd, 0.005);
    const int zona = 120.0 < 0.5 * v_cr ? 1 : 120.0 < v_cr ? 3 : 120.0 < v_rd ? 5 : -5;
    EXPECT_EQ(ZonaInteraccion[1][7], zona);
  }

  // Bending: the design moments and resistances read back are those of its chart.
  {
    tablero_paso("lectura de la flexion", [] { lee_listado_flexion_elu(); });
    const auto grafico = cad_filas_dpl(host("obra.FLX.DPL"));
    for (int n = 1; n <= cad_kPuntos; ++n) {
      for (const LadoPunto lado : {LadoPunto::Der, LadoPunto::Izq}) {
        const bool der = lado == LadoPunto::Der;
        const auto& fila = grafico[2 * (n - 1) + (der ? 0 : 1)];
        const auto& e = der ? EnvolventeDer : EnvolventeIzq;
        SCOPED_TRACE(std::to_string(n) + (der ? " der" : " izq"));
        EXPECT_NEAR(e[fila_min_envolvente(n)].My, fila[4] / 10.0, 0.0051);
        EXPECT_NEAR(e[fila_max_envolvente(n)].My, fila[5] / 10.0, 0.0051);
        EXPECT_NEAR(MrdMixtaPos[n][lado], fila[7] / 10.0, 0.0051);
        EXPECT_NEAR(MfrdNeg[n][lado], fila[8] / 10.0, 0.0051);
      }
    }
  }
}

}  // namespace
