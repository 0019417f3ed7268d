/*
 * Turns the mean dimensions of each wall stretch into quantity lines and sums the result into the
 * wall's backfill. The file table gives each quantity its suffix, unit and keyword, and the same
 * index picks its running total. Files are created first, which also zeroes the totals; stretch
 * lines and end faces then add to them. The backfill comes last because it reads the finished
 * excavation and footing concrete totals.
 */
#include "walls/mediciones_muros.hpp"

#include <cmath>
#include <cstdio>

#include "walls/listados_muros.hpp"

namespace walls {

// Rows must stay in the order of ArchivoMedicionMuro, since the enum value indexes this table and
// the totals alike; a swapped row would send lines to the wrong file with the wrong unit.
const std::array<partida_medicion_muro, kNumArchivosMedicionMuro> archivos_medicion_muro = {{
    {"MA.H25", 3, 43},
    {"MA.EOC", 2, 14},
    {"MA.EVI", 2, 4},
    {"MA.GE1", 2, 44},
    {"MA.IMP", 2, 32},
    {"MA.DRE", 1, 35},
    {"MC.H25", 3, 43},
    {"MC.H12", 3, 16},
    {"MC.EOC", 2, 14},
    {"MC.EXC", 3, 19},
    {"MC.REL", 3, 20},
}};

// Follows its own order and includes the reinforcement item, so ArchivoMedicionMuro values must
// not index it.
const std::array<partida_medicion_muro, kPartidasAlzado> partidas_alzado_muro = {{
    {"MA.H25", 3, 43},
    {"MA.AEH", 4, 1},
    {"MA.EVI", 2, 4},
    {"MA.EOC", 2, 14},
    {"MA.DRE", 1, 35},
    {"MA.IMP", 2, 32},
    {"MA.GE1", 2, 44},
}};

const std::array<partida_medicion_muro, kPartidasCimentacion> partidas_cimentacion_muro = {{
    {"MC.H25", 3, 43},
    {"MC.H12", 3, 16},
    {"MC.AEH", 4, 1},
    {"MC.EOC", 2, 14},
    {"MC.EXC", 3, 19},
    {"MC.REL", 3, 20},
}};

namespace {

// Thickness of the blinding under the footing and depth of the excavation below the footing's top,
// m.
constexpr double kEspesorHormigonLimpieza = 0.1;
constexpr double kProfundidadExcavacionSobreZapata = 1.0;

// One line of quantity file k of wall n.
void linea(int n, ArchivoMedicionMuro k, const std::string& comentario, int igual, double largo,
           double ancho, double altura, bool ultima, TotalesMedicionMuro& totales) {
  const partida_medicion_muro& a = archivos_medicion_muro[k];
  // The partial is added to totales[k] inside this call, so writing a line and updating its total
  // cannot get out of step.
  escribe_linea_medicion(nombre_archivo_muro(n, a.sufijo), comentario, igual, largo, ancho, altura,
                         a.unidad, totales[k], ultima);
}

// Stretch 1 of wall 3 gives "3- 1" and stretch 12 gives "3-12", which keeps the labels aligned.
std::string etiqueta_tramo(int n, int t) {
  char dos[16];
  std::snprintf(dos, sizeof dos, "%2d", t);
  return std::to_string(n) + "-" + dos;
}

// The back slope adds Hm / P at the stem's foot and half of that on average: with LP 1, LT 2, BS
// 0.3, Hm 5 and P 10 the footing is 3.8 wide and the mean stem 0.55. P must not be zero.
double ancho_zapata_medio(const medidas_tramo_muro& m) { return m.LP + m.LT + m.BS + m.Hm / m.P; }
double ancho_alzado_medio(const medidas_tramo_muro& m) { return m.BS + m.Hm / (2.0 * m.P); }
double profundidad_excavacion(const medidas_tramo_muro& m) {
  return m.HZ + kProfundidadExcavacionSobreZapata;
}

}  // namespace

void crea_archivos_medicion_muro(
    int n, const eje_planta& eje_sup, const eje_planta& eje_inf, const std::string& DescripcionObra,
    const TablaFija<unidad_medicion, 1, kNumPalabrasMedicion>& unidades,
    TotalesMedicionMuro& totales) {
  for (const partida_medicion_muro& a : archivos_medicion_muro) {
    escribe_cabecera_medicion(n, a.sufijo, eje_sup, eje_inf, DescripcionObra, a.unidad,
                              unidades[a.palabra]);
  }
  totales.fill(0.0);
}

void escribe_mediciones_tramo(int n, int t, const medidas_tramo_muro& m, double sa, double te,
                              bool ultima, TotalesMedicionMuro& totales) {
  // This returns even when `ultima` is set, so the caller must give that flag to a stretch that
  // has a length.
  if (m.L <= kLongitudMinimaTramo) return;
  const std::string e = etiqueta_tramo(n, t);
  const double Bm = ancho_zapata_medio(m);
  const double He = profundidad_excavacion(m);
  linea(n, kMedH25Alzado, e, 1, m.L, ancho_alzado_medio(m), m.Hm, ultima, totales);
  linea(n, kMedEviAlzado, e, 1, m.L, m.Hm, 0.0, ultima, totales);
  linea(n, kMedEocAlzado, e, 1, m.L, m.Hm, 0.0, ultima, totales);
  linea(n, kMedGe1Alzado, e, 1, m.L, m.Hm, 0.0, ultima, totales);
  linea(n, kMedImpAlzado, e, 1, m.L, m.Hm, 0.0, ultima, totales);
  linea(n, kMedDreAlzado, e, 1, m.L, 0.0, 0.0, ultima, totales);
  linea(n, kMedH25Cimentacion, e, 1, m.L, Bm, m.HZ, ultima, totales);
  linea(n, kMedH12Cimentacion, e, 1, m.L, Bm, kEspesorHormigonLimpieza, ultima, totales);
  // IGUAL 2 counts both long sides of the footing. The flag is false here and for the excavation
  // because the end faces still add lines to these two files.
  linea(n, kMedEocCimentacion, e, 2, m.L, m.HZ, 0.0, false, totales);
  // The width is the mean of the trench's bottom, Bm + 2 sa, and its top, which is 2 He te wider.
  linea(n, kMedExcCimentacion, e, 1, m.L, Bm + 2.0 * sa + He * te, He, false, totales);
}

void escribe_bordes_muro(int n, const medidas_tramo_muro& m, double sa, double te, bool ultima,
                         TotalesMedicionMuro& totales) {
  const std::string w = std::to_string(n) + "-";
  const double Bm = ancho_zapata_medio(m);
  const double He = profundidad_excavacion(m);
  // The excavation beyond the wall's end, a prismoid from the bottom (footing width plus the
  // over-widths, over the over-width) to the top (widened by the side slopes, over the slope's run
  // plus the over-width).
  const double A1 = (Bm + 2.0 * sa) * sa;
  const double A2 = (Bm + 2.0 * sa + 2.0 * He * te) * (He * te + sa);
  // With Bm 3, sa 0.5, He 1.5 and te 1, A1 is 2, A2 is 14 and Ae about 7.10, so the line below
  // measures about 10.65 m3.
  const double Ae = (A1 + A2 + std::sqrt(A1 * A2)) / 3.0;
  linea(n, kMedExcCimentacion, w + "borde", 1, 1.0, Ae, He, ultima, totales);
  linea(n, kMedEocCimentacion, w + "tape ", 1, Bm, m.HZ, 0.0, ultima, totales);
  linea(n, kMedEviAlzado, w + "tape", 1, ancho_alzado_medio(m), m.Hm, 0.0, ultima, totales);
}

void escribe_relleno_muro(int n, TotalesMedicionMuro& totales) {
  const std::string w = std::to_string(n) + "-";
  const double excavacion = totales[kMedExcCimentacion];
  const double zapata = totales[kMedH25Cimentacion];
  linea(n, kMedRelCimentacion, w + "EXC", 1, excavacion, 1.0, 1.0, false, totales);
  // IGUAL -1 makes the partial negative: 120 of excavation and 30 of footing leave a total of 90.
  linea(n, kMedRelCimentacion, w + "ZAP", -1, zapata, 1.0, 1.0, true, totales);
}

void escribe_mediciones_muro(int n, int num_tramos, const TablaMedidasTramos& medidas, double sa,
                             double te, TotalesMedicionMuro& totales) {
  // The ends of the wall are the first and the last stretch that have a length: a stretch without
  // one writes nothing, and must not take the wall's end faces or its totals with it.
  int primero = 0, ultimo = 0;
  // Lengths 0, 8, 0, 6, 0 give primero 2 and ultimo 4.
  for (int t = 1; t <= num_tramos; ++t) {
    if (medidas[t].L > kLongitudMinimaTramo) {
      if (primero == 0) primero = t;
      ultimo = t;
    }
  }
  // With no measurable stretch primero stays 0, and the t >= 1 test keeps the loop from reading
  // entry 0 of a table that starts at 1.
  for (int t = primero; t >= 1 && t <= ultimo; ++t) {
    const medidas_tramo_muro& m = medidas[t];
    if (m.L <= kLongitudMinimaTramo) continue;
    escribe_mediciones_tramo(n, t, m, sa, te, t == ultimo, totales);
    if (t == primero) escribe_bordes_muro(n, m, sa, te, t == ultimo, totales);
    if (t == ultimo) escribe_bordes_muro(n, m, sa, te, true, totales);
  }
  escribe_relleno_muro(n, totales);
}

}  // namespace walls
