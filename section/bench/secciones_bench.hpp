#pragma once
// The two sections of the engine's benchmarks, shared by the benchmark program and by the driver
// of the comparison with a fibre model: a reinforced-concrete rectangle with 20 bars and a welded I
// section of slender plates, and the 36-point N-M diagram both of them time.

#include <utility>
#include <vector>

#include "section/seccion.hpp"

namespace secciones_bench {

// Closed rectangle outline with positive area for z downwards.
inline parte& anade_rectangulo(TSeccion& s, int ley, double y0, double z0, double b, double h) {
  const int n = ++s.datos.num_partes;
  parte& p = s.datos.partes[n];
  p.tipo = u'X';
  p.ley = ley;
  const double ys[5] = {y0, y0, y0 + b, y0 + b, y0};
  const double zs[5] = {z0, z0 + h, z0 + h, z0, z0};
  for (int i = 1; i <= 5; ++i) {
    p.y[i] = ys[i - 1];
    p.z[i] = zs[i - 1];
  }
  p.num_puntos = 5;
  return p;
}

// 0.40 x 0.80 concrete rectangle (fck 30) with 20 bars of 20 mm (B 500 S): six at the top, six at
// the bottom and four on each side.
inline TSeccion rectangulo_armado() {
  TSeccion s;
  s.datos.nombre = "RECT20";
  s.materiales.DefineHormigonParabolaRectangulo(1, "", 30.0, 1.5, 1.0);
  s.materiales.DefineAceroArmaduraB(2, "", 200000.0, 500.0 / 1.15, 10.0, 1.15);
  anade_rectangulo(s, 1, -0.20, 0.0, 0.40, 0.80).material = "HA-30";
  const int n = ++s.datos.num_partes;
  parte& barras = s.datos.partes[n];
  barras.tipo = u'P';
  barras.ley = 2;
  barras.diametro = 0.020;
  barras.material = "B-500-S";
  int k = 0;
  auto barra = [&](double y, double z) {
    ++k;
    barras.y[k] = y;
    barras.z[k] = z;
  };
  for (int i = 0; i < 6; ++i) barra(-0.15 + 0.06 * i, 0.05);
  for (int i = 0; i < 6; ++i) barra(-0.15 + 0.06 * i, 0.75);
  for (int i = 1; i <= 4; ++i) {
    barra(-0.15, 0.05 + 0.14 * i);
    barra(0.15, 0.05 + 0.14 * i);
  }
  barras.num_puntos = k;
  barras.num_barras = k;
  return s;
}

// Welded I of S 355: flanges 400 x 15, web 1200 x 10, all three slender (class 4) plates.
inline TSeccion i_soldada_esbelta() {
  TSeccion s;
  s.datos.nombre = "ISOLD";
  // Elastic-plastic up to 1 % in both senses.
  s.materiales.leyes[1].nombre = "S355";
  s.materiales.DefineAceroArmaduraB(1, "", 210000.0, 355.0, 10.0, 1.0);
  auto chapa = [&](double y0, double z0, double b, double h) -> parte& {
    parte& p = anade_rectangulo(s, 1, y0, z0, b, h);
    p.material = "S355";
    p.es_chapa = true;
    return p;
  };
  auto ala = [&](double z0) {
    parte& p = chapa(-0.20, z0, 0.40, 0.015);
    p.chapa_c1 = p.chapa_c2 = 0.195;
    p.chapa_eint1 = 0.010;
    p.chapa_e1 = 0.015;
    p.chapa_bt = 0.40;
  };
  ala(0.0);
  parte& alma = chapa(-0.005, 0.015, 0.010, 1.20);
  alma.chapa_b1 = 1.20;
  alma.chapa_e1 = 0.010;
  alma.chapa_bt = 1.20;
  ala(1.215);
  return s;
}

// 36 points: 18 axial levels from the compression to the tension capacity, the ultimate moment at
// each in both senses.
inline std::vector<std::pair<double, double>> diagrama_por_axiles(const TSeccion& s) {
  const double Nc = s.CalculaAxilUniforme(false, -99.0);
  const double Nt = s.CalculaAxilUniforme(true, -99.0);
  std::vector<std::pair<double, double>> puntos;
  for (const int sentido : {1, -1})
    for (int i = 0; i < 18; ++i) {
      const double N = Nc + (Nt - Nc) * i / 17.0;
      puntos.emplace_back(N, s.CalculaMomentoUltimo(sentido, N, 0.0));
    }
  return puntos;
}

}  // namespace secciones_bench
