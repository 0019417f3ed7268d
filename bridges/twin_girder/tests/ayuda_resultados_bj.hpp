#pragma once
// Shared fixture of the post-processing tests: hand-made result texts of the external frame
// program, as its output converted to plain text reaches the checks, for a small deck.
//
// Deck (DatosResultadosBJ): `vanos` spans of `divisiones` bars each, `vigas` girders, every bar
// `longitud_barra` m long (10 m, as the setting-out of PruebaSeccionesBJ). Element e (1 .. vanos x
// divisiones, numbered along the deck) of girder g is the bar 100000 + 1000 g + e, or
// 1000000 + 10000 g + e on a deck of more than 999 elements a girder. Each span works
// as a simply supported beam of length L = divisiones x longitud_barra under a uniform load:
//   My = q x (L - x) / 2, Vz = q (L / 2 - x), N = -0.1 q L, Vy = 0.01 Vz, Tx = 0.02 My,
//   Mz = 0.03 My  (kN, kN·m; x from the start of the span).
// Girder g carries q_g = q (1 + 0.25 (g - 1)). Two combinations: number 7 with q_g and number 12
// with -0.3 q_g. In the envelope of a component the MIN row of a section is the combination in
// which that component is least there (12 on a tie), the MAX row the other one.
//
// Envelope text "<prefix><envelope>.txt" (OUT folder of the job of the frame program): per girder
// and element a block of `secciones` sections spread evenly over the bar (0 .. longitud_barra),
// three lines each:
//   " <bar> ELU/<c> x N Vy Vz Tx My Mz"   (first MIN row; the later ones lack the bar number)
//   " ELU/<c> N Vy Vz Tx My Mz"           (MAX row)
//   " ---"
// and one empty line after each block. The decisive field is the text of `dec_min` / `dec_max`
// (a field without "/" stands for no combination).
//
// Self-weight moment text "MOMENTOS_PPropio<i>.txt": per girder and element
//   " <bar> PP<i> x N Vy Vz Tx My Mz"  (start: My is field 8)
//   " x N Vy Vz Tx My Mz"              (one line per further section: My is field 6)
// and an empty line; the moment is that of a uniform load f x 50 (1 + 0.25 (g - 1)) kN/m on the
// span (f given by the test; N, Vy, Vz, Tx, Mz written as 0). Its load file
// "INP/KMB_PPropio<i>_Recovery.LIN" holds the first line "L 'PESO PROPIO <i> ' B '<stage>' E 0 A A
// T G" and an empty line.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

struct DatosResultadosBJ {
  int vanos = 1;
  int divisiones = 4;
  int vigas = 2;
  double longitud_barra = 10.0;  // m
  int secciones = 3;             // sections of a bar in the envelope texts (at least 2)
  double q = 100.0;              // kN/m on girder 1 in combination 7
  std::string envolvente = "ELU";
};

// The six forces N, Vy, Vz, Tx, My, Mz (kN, kN·m), in this order.
using FuerzasKm4BJ = std::array<double, 6>;

struct SeccionKm4BJ {
  double x = 0.0;  // m from the start of the bar
  FuerzasKm4BJ min{};
  FuerzasKm4BJ max{};
  std::string dec_min = "ELU";
  std::string dec_max = "ELU";
};

struct BloqueKm4BJ {
  int barra = 0;
  std::vector<SeccionKm4BJ> secciones;
};

// Prefix of the text of component 1..6 ("Nx_", "Vy_", "Vz_", "Tx_", "My_", "Mz_").
inline std::string prefijo_km4_bj(int componente) {
  static const char* const p[] = {"Nx_", "Vy_", "Vz_", "Tx_", "My_", "Mz_"};
  return p[componente - 1];
}

// The label of girder g's element e on a deck of `elementos` elements a girder.
inline int barra_km4_bj(int viga, int elemento, int elementos = 1) {
  const int paso = elementos <= 999 ? 1000 : 10000;
  return 100 * paso + paso * viga + elemento;
}

inline double redondea_km4_bj(double v) {
  const double r = std::round(v * 1000.0) / 1000.0;
  return r == 0.0 ? 0.0 : r;  // no "-0.000"
}

// Abscissa within its span of the point at `x` m along element e.
inline double abscisa_vano_km4_bj(const DatosResultadosBJ& d, int elemento, double x) {
  return ((elemento - 1) % d.divisiones) * d.longitud_barra + x;
}

// The forces of girder g in combination 7 (factor 1) or 12 (factor -0.3) at `x` m along element
// e, rounded as the texts carry them.
inline FuerzasKm4BJ fuerzas_km4_bj(const DatosResultadosBJ& d, int viga, int elemento, double x,
                                   int combinacion) {
  const double L = d.divisiones * d.longitud_barra;
  const double q = d.q * (1.0 + 0.25 * (viga - 1)) * (combinacion == 7 ? 1.0 : -0.3);
  const double s = abscisa_vano_km4_bj(d, elemento, x);
  const double my = q * s * (L - s) / 2.0;
  const double vz = q * (L / 2.0 - s);
  return {redondea_km4_bj(-0.1 * q * L), redondea_km4_bj(0.01 * vz), redondea_km4_bj(vz),
          redondea_km4_bj(0.02 * my),    redondea_km4_bj(my),        redondea_km4_bj(0.03 * my)};
}

// The block of girder g, element e in the envelope of `componente` (1..6).
inline BloqueKm4BJ bloque_envolvente_km4_bj(const DatosResultadosBJ& d, int componente, int viga,
                                             int elemento) {
  BloqueKm4BJ b;
  b.barra = barra_km4_bj(viga, elemento, d.vanos * d.divisiones);
  for (int k = 0; k < d.secciones; ++k) {
    SeccionKm4BJ s;
    s.x = redondea_km4_bj(d.longitud_barra * k / (d.secciones - 1));
    const FuerzasKm4BJ a = fuerzas_km4_bj(d, viga, elemento, s.x, 7);
    const FuerzasKm4BJ c = fuerzas_km4_bj(d, viga, elemento, s.x, 12);
    const bool a_menor = a[componente - 1] < c[componente - 1];
    s.min = a_menor ? a : c;
    s.max = a_menor ? c : a;
    s.dec_min = d.envolvente + (a_menor ? "/7" : "/12");
    s.dec_max = d.envolvente + (a_menor ? "/12" : "/7");
    b.secciones.push_back(s);
  }
  return b;
}

// Every block of the envelope of `componente`, girder by girder, elements in order.
inline std::vector<BloqueKm4BJ> bloques_envolvente_km4_bj(const DatosResultadosBJ& d,
                                                          int componente) {
  std::vector<BloqueKm4BJ> v;
  for (int g = 1; g <= d.vigas; ++g)
    for (int e = 1; e <= d.vanos * d.divisiones; ++e)
      v.push_back(bloque_envolvente_km4_bj(d, componente, g, e));
  return v;
}

inline std::string real_km4_bj(double v) {
  char b[48];
  std::snprintf(b, sizeof b, " %11.3f", v);
  return b;
}

inline std::string seis_km4_bj(const FuerzasKm4BJ& f) {
  std::string s;
  for (double v : f) s += real_km4_bj(v);
  return s;
}

// The text of the blocks (CR LF lines).
inline std::string texto_bloques_km4_bj(const std::vector<BloqueKm4BJ>& bloques) {
  std::string t = " Envolvente de esfuerzos\r\n\r\n";
  for (const BloqueKm4BJ& b : bloques) {
    for (std::size_t k = 0; k < b.secciones.size(); ++k) {
      const SeccionKm4BJ& s = b.secciones[k];
      t += (k == 0 ? " " + std::to_string(b.barra) : std::string()) + " " + s.dec_min +
           real_km4_bj(s.x) + seis_km4_bj(s.min) + "\r\n";
      t += " " + s.dec_max + seis_km4_bj(s.max) + "\r\n";
      t += " ---\r\n";
    }
    t += "\r\n";
  }
  return t;
}

// What the table of the older format holds for element e: the envelope over the girders of the
// MIN rows (least value column by column) and of the MAX rows (greatest), divided by 10;
// distances and decisive numbers of the last girder.
struct RegistroKm2BJ {
  double x_ini = 0.0, x_fin = 0.0;
  FuerzasKm4BJ min_ini{}, max_ini{}, min_fin{}, max_fin{};  // t, t·m
  int dec_min_ini = 0, dec_max_ini = 0, dec_min_fin = 0, dec_max_fin = 0;
};

inline int decisiva_km4_bj(const std::string& campo) {
  const auto p = campo.find('/');
  return p == std::string::npos ? 0 : std::stoi(campo.substr(p + 1));
}

inline RegistroKm2BJ registro_km2_esperado_bj(const DatosResultadosBJ& d, int componente,
                                              int elemento) {
  RegistroKm2BJ r;
  for (int g = 1; g <= d.vigas; ++g) {
    const BloqueKm4BJ b = bloque_envolvente_km4_bj(d, componente, g, elemento);
    const SeccionKm4BJ& i = b.secciones.front();
    const SeccionKm4BJ& f = b.secciones.back();
    for (int c = 0; c < 6; ++c) {
      const auto fija = [&](double& v, double nuevo, bool menor) {
        v = g == 1 ? nuevo : (menor ? std::min(v, nuevo) : std::max(v, nuevo));
      };
      fija(r.min_ini[c], i.min[c], true);
      fija(r.max_ini[c], i.max[c], false);
      fija(r.min_fin[c], f.min[c], true);
      fija(r.max_fin[c], f.max[c], false);
    }
    r.x_ini = i.x;
    r.x_fin = f.x;
    r.dec_min_ini = decisiva_km4_bj(i.dec_min);
    r.dec_max_ini = decisiva_km4_bj(i.dec_max);
    r.dec_min_fin = decisiva_km4_bj(f.dec_min);
    r.dec_max_fin = decisiva_km4_bj(f.dec_max);
  }
  for (FuerzasKm4BJ* v : {&r.min_ini, &r.max_ini, &r.min_fin, &r.max_fin})
    for (double& x : *v) x /= 10.0;
  return r;
}

// Self-weight moment (kN·m) of girder g at `x` m along element e, for the factor f of the case.
inline double momento_pp_km4_bj(const DatosResultadosBJ& d, double factor, int viga, int elemento,
                                double x) {
  const double L = d.divisiones * d.longitud_barra;
  const double q = 50.0 * factor * (1.0 + 0.25 * (viga - 1));
  const double s = abscisa_vano_km4_bj(d, elemento, x);
  return redondea_km4_bj(q * s * (L - s) / 2.0);
}

inline std::string texto_momentos_pp_km4_bj(const DatosResultadosBJ& d, int caso, double factor) {
  std::string t = " Momentos de peso propio\r\n\r\n";
  const FuerzasKm4BJ cero{};
  for (int g = 1; g <= d.vigas; ++g)
    for (int e = 1; e <= d.vanos * d.divisiones; ++e) {
      for (int k = 0; k < d.secciones; ++k) {
        const double x = redondea_km4_bj(d.longitud_barra * k / (d.secciones - 1));
        FuerzasKm4BJ f = cero;
        f[4] = momento_pp_km4_bj(d, factor, g, e, x);
        if (k == 0)
          t += " " + std::to_string(barra_km4_bj(g, e, d.vanos * d.divisiones)) + " PP" +
               std::to_string(caso);
        t += real_km4_bj(x) + seis_km4_bj(f) + "\r\n";
      }
      t += "\r\n";
    }
  return t;
}

inline void escribe_texto_km4_bj(const std::filesystem::path& ruta, const std::string& bytes) {
  std::filesystem::create_directories(ruta.parent_path());
  std::ofstream(ruta, std::ios::binary) << bytes;
}

// Writes "OUT/<prefix><envelope>.txt" of each component into the job folder `k4p` (host path of
// CarpetaKalmor/NombreObra.K4P), My (5) and Vz (3) unless told.
inline void escribe_envolventes_km4_bj(const std::filesystem::path& k4p, const DatosResultadosBJ& d,
                                       const std::vector<int>& componentes = {5, 3}) {
  for (int c : componentes)
    escribe_texto_km4_bj(k4p / "OUT" / (prefijo_km4_bj(c) + d.envolvente + ".txt"),
                         texto_bloques_km4_bj(bloques_envolvente_km4_bj(d, c)));
}

// Writes the self-weight case i: "OUT/MOMENTOS_PPropio<i>.txt" and the first line of its load
// file naming the construction stage (e.g. "Fase 1 del metal").
inline void escribe_peso_propio_km4_bj(const std::filesystem::path& k4p, const DatosResultadosBJ& d,
                                       int caso, const std::string& fase, double factor = 1.0) {
  const std::string i = std::to_string(caso);
  escribe_texto_km4_bj(k4p / "OUT" / ("MOMENTOS_PPropio" + i + ".txt"),
                       texto_momentos_pp_km4_bj(d, caso, factor));
  escribe_texto_km4_bj(k4p / "INP" / ("KMB_PPropio" + i + "_Recovery.LIN"),
                       "L 'PESO PROPIO " + i + " ' B '" + fase + "' E 0 A A T G\r\n\r\n");
}
