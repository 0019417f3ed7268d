#pragma once
// Shear buckling resistance of the active section's webs with the flange contribution
// (EN 1993-1-5 5.2 to 5.5 and 7.1), as window-free pieces shared by the shear frame and the My-Vz
// diagram: the walk of the plate-part table (web sums, areas, yield forces and the part lists) and
// the arithmetic of the anchorage length c, of the flange part Vbf,Rd and of the web part under a
// moment that the flanges alone do not carry.
//
// Units: forces kN, moments kN m, lengths m, areas m2, yield strengths of the laws kPa (the web
// formula of section/abolladura.hpp takes MPa), panel length a in m (0: no transverse stiffeners).
// The plate sums F (flanges, sum b_f t_f^2 f_yf) and W (webs, sum sin^2 t_w h_w^2 f_yw) come from
// TSeccion::CalculaDatosChapas in kPa m3; only their ratio and F / c enter. F is that of the flange
// group with the smaller axial resistance (sum b_f t_f f_yf), as EN 1993-1-5 5.4(1) takes it.
// The sum V_bw,Rd + V_bf,Rd is limited to the webs' eta f_yw h_w t / (sqrt 3 gamma_M1)
// (EN 1993-1-5 (5.1)): `tope_rd`.
// Sign of moments: as the section engine's (MEd and the ultimate moments share it).

#include <string>

#include "common/tabla.hpp"

class TSeccion;
namespace ui {
class DataSet;
}

namespace app {

// What the walk of the plate-part table gathers.
struct SumasAlmas {
  double vbw_1 = 0.0;       // web plates with eta = 1 and circular tubes (kN)
  double vbw_2 = 0.0;       // web plates of multiplier 1 with their own eta (kN)
  double area_almas = 0.0;  // A_w (m2)
  double axil_almas = 0.0;  // N_w = sum fy A / gamma_M1 of the webs (kN)
  double area_alas = 0.0;   // A_f (m2)
  double axil_alas = 0.0;   // N_f (kN)
  // Upper limits of V_b,Rd of each web sum (kN): sin fy A_w / (sqrt 3 gamma_M1) with eta = 1, or
  // with the web's own eta (the webs of that sum only); a tube adds its plastic shear to the first.
  double tope_1 = 0.0;
  double tope_2 = 0.0;
  TEnteros almas;   // web parts (plates and tubes)
  TEnteros alas_1;  // flanges whose top (z max) is at or above the dividing level
  TEnteros alas_2;  // the other flanges
  // Vbw,Rd: the larger of the two web sums.
  double vbw_rd() const { return vbw_1 > vbw_2 ? vbw_1 : vbw_2; }
  // The limit of V_b,Rd belonging to the sum Vbw,Rd takes (the larger of the two when they tie).
  double tope_rd() const {
    if (vbw_1 != vbw_2) return vbw_1 > vbw_2 ? tope_1 : tope_2;
    return tope_1 > tope_2 ? tope_1 : tope_2;
  }
};

// Walks `tabla` (the plate-part table, see tabla_chapas.hpp) over the parts of `s` by "Tipo":
// interface text 98 web plate, 245 circular tube, 99 flange; anything else is left out. A flange
// joins alas_1 when its z max is >= z_division. With `escribe` the records of the webs get
// "ksi,W" and "Av [mm2]" and those of the flanges "Av [mm2]" = "-" (the current record is left at
// the end); without it the table is only read. A web plate whose "hw [mm]" or "tw [mm]" does not
// read as a number adds no resistance (its area still counts).
SumasAlmas recorre_tabla_almas(const TSeccion& s, ui::DataSet& tabla, double a, double gamma_m1,
                               double z_division, bool escribe);

// Anchorage length c = a (0.25 + 1.6 F / W); 0.25 a when |W| <= 1e-10.
double longitud_anclaje_alas(double a, double termino_alas, double termino_almas);

// Vbf,Rd = (1 - (MEd / Mf,Rd)^2) F s / (c gamma_M1); 0 when |Mf,Rd| <= 1e-8, when
// |MEd / Mf,Rd| >= 1 or when c is 0 (no panel length).
double cortante_alas(double m_ed, double mf_rd, double termino_alas, double seno_medio, double c,
                     double gamma_m1);

// Vbw,Rd when |MEd| > |Mf,Rd| (the flanges carry no shear then): the web part is scaled by
// (1 + sqrt((1 - |MEd/Mpl,Rd|) / (1 - |Mf,Rd/Mpl,Rd|))) / 2 and, with no flange moment
// (|Mf,Rd| < 1e-5), by (1 - |NEd / (N_f + N_w)|) (A_w + A_f) / A_w. A section without webs
// (A_w = 0), Mf,Rd equal to Mpl,Rd or MEd beyond Mpl,Rd leaves no web resistance: 0, never a
// division by zero or the root of a negative number. With |MEd| <= |Mf,Rd| vbw_rd is returned as
// it is.
double cortante_almas_con_momento(double vbw_rd, double m_ed, double mf_rd, double mpl_rd,
                                  double n_ed, const SumasAlmas& sumas);

// The whole check on the section as it stands (webs and flanges of `sumas`): plastic moment
// Mpl,Rd and flange moment Mf,Rd (webs inactive) for NEd in the sense `signo` (+1 or -1; angle
// 0), the plate sums (F of the flange group with the smaller axial resistance), c, the full
// flange part Vbf0 = F s / (c gamma_M1) (0 without c), Vbf,Rd for MEd, Vbw,Rd after the moment
// and the limit of their sum. With `corrige_signo` an ultimate moment whose sign is not
// the one the engine gives this sense without axial force becomes 1e-9 with that sign. The web
// parts are left inactive; the caller re-reads or restores the section.
struct ResultadoCortante {
  double vbw_rd = 0.0, vbf_rd = 0.0, vbf0 = 0.0, mf_rd = 0.0, mpl_rd = 0.0;
  double termino_alas = 0.0, termino_almas = 0.0, seno_medio = 1.0, c = 0.0;
  double tope_rd = 0.0;  // eta f_yw h_w t / (sqrt 3 gamma_M1) of the webs (kN)
  // V_b,Rd = V_bw,Rd + V_bf,Rd, at most tope_rd.
  double vb_rd() const {
    const double v = vbw_rd + vbf_rd;
    return v < tope_rd ? v : tope_rd;
  }
};
ResultadoCortante calcula_cortante_seccion(TSeccion& s, const SumasAlmas& sumas, double a,
                                           int signo, double m_ed, double n_ed, double gamma_m1,
                                           bool corrige_signo);

// Marks every part of the list inactive (true) or active (false).
void marca_partes(TSeccion& s, const TEnteros& partes, bool inactiva);

}  // namespace app
