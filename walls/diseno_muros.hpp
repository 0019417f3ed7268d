#pragma once
// Design of one cantilever wall type: predimensioning of toe, heel and footing depth, weights and
// their moments about the toe edge, the active earth thrust by trial wedges, service and design
// soil pressures, safety against sliding and overturning with their limit marks, and the
// reinforcement of the toe (strut and tie), the heel and the stem (simple bending of a
// rectangular section, with the minima of the concrete code).
//
// Two thrusts, each on its own back, so that no soil is counted twice:
// - stability and soil pressures: the wall and the soil standing on its heel act as one body,
//   pushed on the virtual back, the vertical through the heel end from the underside of the
//   footing up to the earth surface. The soil in front of that plane (over the sloping back face
//   and the heel, up to the surface) is the stabilising weight Pt; the thrust comes from the soil
//   behind it alone. That thrust is found by the same trial wedges as the stem's (Coulomb's
//   method, the largest wedge thrust over whole degrees of the sliding plane) with no friction on
//   the virtual back (delta = 0), so it is horizontal and Ev is 0 (its lever arm xE is the heel
//   end, B). With the ground level at the heel end that is Rankine's thrust (Kah = tan²(45 -
//   fi/2)). Under a slope it is Coulomb's thrust with delta = 0, not Rankine's: for a uniform
//   slope beta, Kah = cos²fi / (1 + sqrt(sin fi · sin(fi - beta) / cos beta))², 0.536 at 1:2 with
//   fi 30 degrees, where Rankine's thrust would lean with the slope (0.480 horizontal and 0.240
//   vertical). The larger horizontal thrust with no vertical part to help is on the safe side for
//   sliding and overturning; and the wedges also take the bounded slopes, often steeper than fi,
//   that Rankine's thrust does not. The M.SER legend says so.
// - the stem: the wedge on the stem's own back face, of height H, with the wall friction delta
//   of the soil (terrain `pt`).
//
// Units: m, t, t m, t/m2, t/m3 per metre of wall; the admissible soil pressure in kg/cm2; fck and
// fyk in t/m2; terrain angles in degrees, converted with pi = 3.1416. The bending design works
// with strengths in kg/cm2 and the moment in t m; every reinforcement area and its minima are in
// cm2 per metre of wall.
//
// Geometry of a wall type: stem of height H, top width BS, vertical front face and back face
// sloping 1 horizontal to P vertical (base width t = BS + H / P); toe LP in front of the stem, heel
// LT behind it, footing depth HZ; footing width B = LP + LT + t. Distances along the footing are
// measured from the toe edge. The earth surface starts at the back edge of the crown and rises
// 1 vertical per `talud` horizontal over the horizontal width `distmax`, then runs level. A width
// of 0 or less (the earth face of the wall at or inside the edge of the berm, where the placement
// measures it negative) is level ground at the crown, in the weights and in both thrusts.

#include <string>

#include "common/cpa_terreno.hpp"
#include "common/errores.hpp"
#include "walls/datos_muros.hpp"
#include "walls/listados_muros.hpp"

namespace walls {

constexpr double kPiMuros = 3.1416;
constexpr double kPesoHormigonMuros = 2.5;       // t/m3
constexpr double kModuloAceroMuros = 2100000.0;  // kg/cm2
// The stem's section has a cover of 0.05 m on each face: a narrower stem has no lever arm.
constexpr double kAnchoMinimoAlzado = 0.1;  // m
// The minimum steel ratios of the concrete code, interpolated in fyk, fall to nothing for the stem
// at 80000 t/m2 (800 MPa): a steel that strong is outside them.
constexpr double kFykMaximoMuros = 80000.0;  // t/m2

// Thrown when the design of a wall cannot go on (the message has been shown): the run leaves
// that wall and goes on with the next.
class MuroDetenido : public ErrorPeticion {
 public:
  using ErrorPeticion::ErrorPeticion;
};

// LP, LT and HZ: the toe and heel in steps of 0.1 m, the depth in steps of 0.2 m, always above the
// product of the height and the ratio, and never below the minimum.
void predimensiona_muro(double H, double k_LP, double LP_min, double k_LT, double LT_min,
                        double k_HZ, double HZ_min, double& LP, double& LT, double& HZ);

struct PesosMuro {
  double Pm = 0.0, MPm = 0.0;       // concrete of the wall and its moment about the toe edge
  double Pt = 0.0, MPt = 0.0;       // earth on the heel and its moment
  double xE = 0.0;                  // lever arm of the vertical thrust: B, the heel end
  double V_add = 0.0, M_add = 0.0;  // additional vertical load and moment (always 0)
};
// `tipo_terreno` picks the soil of `terrenos` whose unit weight is used.
PesosMuro calcula_pesos_muro(int tipo_terreno, const TTerrenosCpa& terrenos, double H,
                             double distmax, double LP, double LT, double HZ, double BS, double P,
                             double talud, double sc_coronacion, double peso_hormigon);

// The data of one thrust computation: the back line of height Ht leaning alfa (degrees) from the
// vertical (its top nearer the front than its foot), the soil (gamma, fi and wall friction pt in
// degrees), the earth surface (talud, distmax) and the crown surcharge (t/m2).
struct DatosEmpuje {
  double Ht = 0.0, distmax = 0.0, alfa = 0.0;
  double gamma = 0.0, fi = 0.0, pt = 0.0;
  double talud = 0.0, sc_coronacion = 0.0;
};
struct EmpujeMuro {
  double W = 0.0;      // weight of the wedge (t)
  double theta = 0.0;  // angle of the trial plane from the horizontal (degrees)
  double E = 0.0, Eh = 0.0, Ev = 0.0, MEh = 0.0, Kah = 0.0;
  double delta = 0.0;  // the wall friction the thrust was taken with (degrees)
};

double tangente(double angulo);
// Area of the soil wedge bounded by the back line, the trial plane through its foot at theta
// (degrees) from the horizontal, and the earth surface (m2 per metre).
double area_cuna(double theta, const DatosEmpuje& d);
// gamma times area_cuna.
double calcula_peso_cuna(double theta, const DatosEmpuje& d);
// The thrust of the wedge of weight W, with the crown surcharge added to Eh and MEh (Kah is the
// ratio before the surcharge).
EmpujeMuro calcula_empuje_cuna(double theta, double W, const DatosEmpuje& d);
// The thrust data of the virtual back of a wall type: the vertical through the heel end (LT
// behind the stem's base), Ht from the underside of the footing up to the earth surface, the rest
// of the slope beyond it (if any) as its `distmax`, delta = 0 (the trial wedges then give
// Coulomb's horizontal thrust; see above).
DatosEmpuje datos_trasdos_virtual(double H, double distmax, double LT, double HZ, double P,
                                  const terreno& te, double talud, double sc_coronacion);
// Largest wedge thrust over trial angles fi + 1, fi + 2 ... degrees (the search ends at the first
// angle whose thrust does not grow, and reports the angle before it). When no angle gives a
// positive thrust, shows a message naming `muro` and throws MuroDetenido.
EmpujeMuro calcula_empuje_activo(const DatosEmpuje& d, int muro);

struct TensionesTerreno {
  double s_max = 0.0, s_min = 0.0, s_med = 0.0;  // t/m2
  double x = 0.0;           // width of the footing in contact (B, or less when e > B / 6)
  double N = 0.0, M = 0.0;  // vertical load and its moment about the footing centre
};
TensionesTerreno calcula_tensiones_terreno(double Pm, double MPm, double Pt, double MPt,
                                           double V_add, double M_add, double Eh, double Ev,
                                           double MEh, double B, double xE);
double calcula_seguridad_deslizamiento(const terreno& t, double Pm, double Pt, double Ev,
                                       double Eh);
double calcula_seguridad_vuelco(double MPm, double MPt, double MEh, double Ev, double xE);
// `marca` when valor > limite, else a blank.
char marca_incumplimiento(char marca, double valor, double limite);

struct ResultadoPuntera {
  double R1d = 0.0, c1 = 0.0, Td = 0.0, A1 = 0.0;
  std::string etiqueta = " ";
};
ResultadoPuntera dimensiona_puntera(double H, double LP, double HZ, double BS, double P,
                                    double s_max_d, double s_min_d, double x_d, double fck,
                                    double gamma_c, double fyk, double gamma_s);

struct ResultadoTalon {
  double R2d = 0.0, c2 = 0.0, Mdt = 0.0, Mdz = 0.0, Md = 0.0, A2 = 0.0, A_comp = 0.0;
  std::string etiqueta = "  ";
};
ResultadoTalon dimensiona_talon(double H, double LP, double LT, double HZ, double BS, double P,
                                double s_max_d, double s_min_d, double x_d, double Pt, double MPt,
                                double gamma_g, double gamma_e, double fck, double gamma_c,
                                double fyk, double gamma_s, double Es);

// A3 = A4 = A5 (cm2/m per face).
double calcula_armadura_minima_zapata(double fyk, double B, double HZ);

struct ResultadoAlzado {
  double A6 = 0.0, A7 = 0.0, A8 = 0.0, A9 = 0.0, A10 = 0.0;
  std::string etiqueta = "  ";
};
ResultadoAlzado dimensiona_alzado(double H, double BS, double P, double Md_alzado, double fck,
                                  double gamma_c, double fyk, double gamma_s, double Es);

struct ResultadoFlexion {
  double As1 = 0.0, As2 = 0.0;  // cm2
  std::string etiqueta = "  ";
  bool suficiente = true;
};
// `tipo`: 'L' slab, 'M' wall, 'V' beam. fyd, fcd in kg/cm2; d_prima, d, h, b in m; Md in t m.
ResultadoFlexion dimensiona_flexion_simple(char tipo, double Es, double gamma_s, double fyd,
                                           double fcd, double d_prima, double d, double h, double b,
                                           double Md);
// a x^2 + b x + c = 0: false (with its message) unless there are two distinct real roots.
bool resuelve_ecuacion_segundo_grado(double a, double b, double c, double& x1, double& x2);

// Everything the walls listings take from the design of one wall type.
struct DisenoMuroTipo {
  double H = 0.0, distmax = 0.0;
  int tipo_terreno = 0;
  double BS = 0.0, P = 0.0, LP = 0.0, LT = 0.0, HZ = 0.0, B = 0.0, t = 0.0;
  PesosMuro pesos;
  EmpujeMuro empuje;  // on the virtual back through the heel end
  double Kav = 0.0;   // of that thrust, over the height of the virtual back
  TensionesTerreno servicio;
  double gd = 0.0, gv = 0.0;
  char marca_s_max = ' ', marca_s_med = ' ', marca_gd = ' ', marca_gv = ' ';
  TensionesTerreno diseno;  // factored
  ResultadoPuntera puntera;
  ResultadoTalon talon;
  double A3 = 0.0, A4 = 0.0, A5 = 0.0;
  EmpujeMuro empuje_alzado;  // stem alone (height H)
  double Md_alzado = 0.0, Ehd = 0.0;
  ResultadoAlzado alzado;
};

// Designs the wall type of height H, slope width distmax and terrain type `tipo_terreno` with the
// project values of `obra` (soil table, factors, materials, and the geometry of
// "**GEOMETRIA_MUROS_M" already read for that terrain type) and the crown surcharge of wall
// `muro`. Throws MuroDetenido after its message ("Muro <n>: <cause>. Se abandona el cálculo de
// este muro") when the type height is 0 or less, when no positive thrust is found, and when the
// resultant, in service or factored, falls off the footing (e >= B / 2: the wall overturns and
// the soil has no pressure to give).
DisenoMuroTipo disena_muro_tipo(double H, double distmax, int tipo_terreno,
                                const DatosObraMuros& obra, double sc_coronacion, int muro);

// The M.SER values and the ten areas A1 .. A10 of a design.
ValoresServicioMuro valores_servicio_muro(const DisenoMuroTipo& d);
void areas_armado_muro(const DisenoMuroTipo& d, AreasArmadoMuro& areas);

}  // namespace walls
