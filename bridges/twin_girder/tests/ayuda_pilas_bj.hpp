#pragma once
// Fixture of the pier-result tests: envelope texts holding pier shafts and bearing bars, and the
// displacement texts of the deck, in the layout of ayuda_resultados_bj.hpp.
//
// Envelope blocks (texto_bloques_km4_bj): bar b with its sections spread evenly over `longitud`
// m; in section k (0 the start) the MIN row of every force c (0..5: N, Vy, Vz, Tx, My, Mz) is
// -(100 (k + 1) + 10 c + marca) and the MAX row its opposite; decisive fields "ELU/<k + 1>"
// (MIN) and "ELU/<k + 4>" (MAX).
//
// Displacement text: per girder g and element e (bar 100000 + 1000 g + e) the lines
//   " <bar> 0.000 DX DY DZ RX RY RZ"   (start node e)
//   " <longitud> DX DY DZ RX RY RZ"    (end node e + 1)
// and an empty line. Value q (0..5) at node n of girder g: (10 n + q + 1) (1 + 0.5 (g - 1)),
// except that girder 2 has 0 in DY and girder 3 the opposite sign in DX (mm, mrad).

#include <string>
#include <vector>

#include "bridges/twin_girder/tests/ayuda_resultados_bj.hpp"

inline BloqueKm4BJ bloque_pila_km4_bj(int barra, int marca, int secciones, double longitud) {
  BloqueKm4BJ b;
  b.barra = barra;
  for (int k = 0; k < secciones; ++k) {
    SeccionKm4BJ s;
    s.x = redondea_km4_bj(longitud * k / (secciones - 1));
    for (int c = 0; c < 6; ++c) {
      s.min[c] = -(100.0 * (k + 1) + 10.0 * c + marca);
      s.max[c] = -s.min[c];
    }
    s.dec_min = "ELU/" + std::to_string(k + 1);
    s.dec_max = "ELU/" + std::to_string(k + 4);
    b.secciones.push_back(s);
  }
  return b;
}

inline double desplazamiento_km4_bj(int viga, int nudo, int q) {
  if (viga == 2 && q == 1) return 0.0;
  const double v = (10.0 * nudo + q + 1) * (1.0 + 0.5 * (viga - 1));
  return viga == 3 && q == 0 ? -v : v;
}

inline std::string texto_desplazamientos_km4_bj(int vigas, int elementos, double longitud) {
  std::string t = " Desplazamientos\r\n\r\n";
  for (int g = 1; g <= vigas; ++g)
    for (int e = 1; e <= elementos; ++e) {
      for (int lado = 0; lado < 2; ++lado) {
        FuerzasKm4BJ v{};
        for (int q = 0; q < 6; ++q) v[q] = desplazamiento_km4_bj(g, e + lado, q);
        t += (lado == 0 ? " " + std::to_string(barra_km4_bj(g, e, elementos)) : std::string()) +
             real_km4_bj(lado == 0 ? 0.0 : longitud) + seis_km4_bj(v) + "\r\n";
      }
      t += "\r\n";
    }
  return t;
}
