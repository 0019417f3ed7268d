#pragma once
// The crack models of a test (TEnsayoCrack): the cracked and gross section of the member, the
// effective tension area after several rules, the characteristic distances of the models and, for
// each named model, the mean crack spacing and the mean crack width at a load step.
//
// Conventions:
// - Lengths in mm, areas in mm2, second moments in mm4, stresses in MPa. Depths (neutral axis x,
//   centroid y_g) are measured down from the top (compressed) fibre.
// - As = nBarras * pi * fi^2 / 4. m(k) = 20 / (fcm * k)^(1/3) is the modular ratio (Es = 200000
//   MPa over Ec = 10000 (fcm k)^(1/3)); m = m(1). Strains are sigma / 200000.
// - The width that carries the bars, w_b, is b for R and C sections and bw for T sections. Section
//   and test kinds are read in either case; the bond kind of the models is the seventh character
//   of LineaAdherencia ('C'/'c' ribbed, 'L'/'l' plain).
// - A model is chosen by its text: spacing and width look at the first character ('1', '2', B, E,
//   F, H, M, S, W, either case except that the width takes only 'W'), the tension-stiffening factor
//   at the last one. Any other model gives 0.
// - Every routine is a pure function of the record, except FactorRigidizacion, which computes and
//   stores SigmaSr when it is still -1000 (the file gave none). Nothing is reported: where a
//   formula is not defined (I sections, a bond character other than C/L, a zero denominator) the
//   result is 0, never an infinity or NaN.

#include <string>

#include "cracks/ensayo_crack.hpp"

namespace cracks {

// Steel area As = nBarras * pi * fi^2 / 4.
double AreaAcero(const TEnsayoCrack& e);
// Modular ratio m(k) = 20 / (fcm k)^(1/3).
double CoeficienteEquivalencia(const TEnsayoCrack& e, double k = 1.0);

// Cracked and gross section. The factor k scales fcm inside the modular ratio.
double ProfundidadFibraNeutra(const TEnsayoCrack& e, double k = 1.0);  // x(k), cracked section
double AreaHomogeneizada(const TEnsayoCrack& e, double k = 1.0);       // A_h(k), steel by m(k) - 1
double CentroGravedad(const TEnsayoCrack& e);                          // y_g, steel weighted by m
double AreaTraccion(const TEnsayoCrack& e);                            // A_ct, concrete in tension
double InerciaBruta(const TEnsayoCrack& e, double k = 1.0);            // I_h(k) about y_g
double InerciaFisurada(const TEnsayoCrack& e, double k = 1.0);         // I_cr(k) about x(k)
// Steel stress at first cracking; here k scales fct (flexure through M_cr, tension through A_h).
double TensionFisuracion(const TEnsayoCrack& e, double k = 1.0);

// An effective reinforcement ratio with the effective concrete area it comes from.
struct CuantiaEficaz {
  double cuantia = 0.0;  // As / area
  double area = 0.0;     // effective concrete area, mm2
};
CuantiaEficaz CuantiaEficazEC2(const TEnsayoCrack& e);   // EN 1992 rule
CuantiaEficaz CuantiaEficazMC78(const TEnsayoCrack& e);  // Model Code 1978 rule
double CuantiaEficazBigaj(const TEnsayoCrack& e);
double CuantiaEficazEckfeldt(const TEnsayoCrack& e);
double KbLim(const TEnsayoCrack& e);
double DistanciaFrosch(const TEnsayoCrack& e);  // d*
double DistanciaAcr(const TEnsayoCrack& e);     // acr

// Tension-stiffening factor zeta at steel stress sigma, chosen by the last character of the model
// text: '0'/'2' 1 - beta sigma_sr / sigma (beta 0.6 short term, else 0.4); '8'/'E'
// 1 - beta (sigma_sr / sigma)^2 (beta 1.0 short term, else 0.5); otherwise 1 - 0.6 sigma_sr /
// sigma. When e.SigmaSr is -1000 it is first set to TensionFisuracion(e, 1).
double FactorRigidizacion(TEnsayoCrack& e, const std::string& NombreModelo, bool CortoPlazo,
                          double sigma);

// The five coefficients and three flags of the two proposals. Every other model uses the defaults
// (the fixed coefficients, all flags off) whatever the caller passes.
struct ParametrosModelo {
  double kc = 2.0;                      // cover
  double ks = 0.0;                      // bar spacing
  double krho = 0.1;                    // fi / rho_eff
  double k0 = 0.0;                      // constant term
  double kfi = 0.0;                     // bar diameter
  bool Gradiente = false;               // width scaled by (h - x)/(d - x) in flexure
  bool GradienteRecubrimiento = false;  // cover term scaled by (h - x)/(d - x) in flexure
  bool DiferenteFT = false;             // tension tests take other coefficients
};

// Mean crack spacing s_m of the model, mm.
double SeparacionFisuras(const TEnsayoCrack& e, const std::string& NombreModelo,
                         const ParametrosModelo& p = {});
// Mean crack width w_m of the model, mm, at a step with steel stress sigma_i, cracking stress
// sigma_sr and the highest stress reached so far sigma_max (all supplied by the caller).
double AberturaFisura(const TEnsayoCrack& e, const std::string& NombreModelo, double sigma_i,
                      double sigma_sr, double sigma_max, const ParametrosModelo& p = {});

}  // namespace cracks
