#pragma once
// Fire resistance of steel members: the specific heat of steel (EN 1993-1-2 3.4.1.2), the
// standard fire curve (ISO 834), the heating of unprotected and protected members step by step
// (EN 1993-1-2 4.2.5 with the net heat flux of EN 1991-1-2) and the critical temperature from the
// degree of utilisation (EN 1993-1-2 4.2.4).
//
// Units: temperatures in °C, times in seconds (the heating table gives minutes), specific heats in
// J/kgK, densities in kg/m³, heat fluxes in W/m², section factors Ap/V in 1/m, the protected
// coefficient k_p in W/m³K, protection thickness dp in mm, conductivity λp in W/mK.
//
// The tables are the fire data module's datasets, all their values held as text:
// - heating table: "Pto" (integer), then texts of 20 "tiempo [min]", "dh,net,c [W/m2]",
//   "dh,net,r [W/m2]", "dh,net [W/m2]", "Theta,g [C]", "Theta,a,Unpr [C]", "Theta,a,Pr [C]";
// - critical temperatures: texts of 20 "mu,0", "ThetaCrit [C]".
// The routines fill those fields; a dataset without them throws ui::ErrorDatos. A computation
// outside its domain (a division by zero, the logarithm of a non-positive number) throws
// ErrorCalculo with its message and writes nothing further.

#include <string>

namespace ui {
class DataSet;
}

// Defaults of a protection case: the values seeded into every case when the fire tab opens and
// the fallbacks of a field that does not read as a number.
inline constexpr double kDpProteccionDefecto = 15.0;        // dp, mm
inline constexpr double kCpProteccionDefecto = 1100.0;      // cp of the protection, J/kgK
inline constexpr double kRhoProteccionDefecto = 550.0;      // ρp of the protection, kg/m³
inline constexpr double kCaAceroDefecto = 600.0;            // ca of the steel, J/kgK
inline constexpr double kRhoAceroDefecto = 7850.0;          // ρa of the steel, kg/m³
inline constexpr double kLambdaProteccionDefecto = 0.12;    // λp of the protection, W/mK
// A protection thickness of exactly 0 is taken as this, mm (k_p divides by dp).
inline constexpr double kDpProteccionMinimo = 0.01;

// Specific heat of steel c_a at theta, J/kgK (EN 1993-1-2 3.4.1.2; the four ranges below 600,
// 600 to below 735, 735 to below 900, and 900 and above).
double calor_especifico_acero(double theta);

// Gas temperature of the standard fire curve at t seconds: 20 + 345 log10(8 t/60 + 1).
double temperatura_gas_iso834(double t);

// Critical temperature of steel (EN 1993-1-2 4.2.4) for the degree of utilisation mu
// (the main window passes mu_0 · kappa): 39.19 ln(1/(0.9674 mu^3.833) - 1) + 482.
// mu not above 0, or so high that the logarithm has no value (about 1.0087), throws ErrorCalculo.
double temperatura_critica_acero(double mu);

// Adaptation factor kappa_1 of a protection case by its Id: 1 to 3: 1.0; 4: 0.70; 5 and 6: 0.85;
// 7 and 8: 1.0; any other: 0.
double kappa1_fuego(int id);

// Degree of utilisation mu_0 = (1 + psi_2 xi)/(gamma_G + gamma_Q xi) / (fy/235) · FSd/FRd,
// xi = Qk/Gk. A zero divisor throws ErrorCalculo.
double grado_utilizacion_fuego(double gamma_g, double gamma_q, double xi, double psi2,
                               double fy_235, double fsd_frd);

// Empties the critical-temperature table and fills its 40 rows: mu_0 = 0.0175 i (i = 1 to 40),
// written with two decimals, and the critical temperature at mu_0 · kappa without decimals.
void LlenaTablaTemperaturaCritica(ui::DataSet& tabla, double kappa);

// Factors of a protected member (EN 1993-1-2 4.2.5.2), with P = Ap/V:
// phi = (cp ρp)/(ca ρa) · dp/1000 · P; k_p = P · λp / dp · 1000 / (1 + phi/3), a dp of exactly
// 0 taken as kDpProteccionMinimo. A zero ca · ρa or 1 + phi/3 throws ErrorCalculo.
double factor_phi_proteccion(double dp, double cp, double rho_p, double ca, double rho_a, double P);
double factor_k_proteccion(double P, double lambda_p, double dp, double phi);

// Defines the fields of the heating table (the dataset is then created and open, empty).
void DefineTablaCalentamiento(ui::DataSet& tabla);
// Defines the fields of the critical-temperature table (created and open, empty).
void DefineTablaTemperaturaCritica(ui::DataSet& tabla);

// The heating of a steel member under the standard fire. Created by the caller, who sets the steel
// kind and density (and, for the protection factors, the protection's cp and ρp); the heating
// method sets the emissivities and the configuration factor.
class TFuego {
 public:
  double eps_m = 0.7;   // surface emissivity of the member: 0.4 stainless ('I'/'i'), 0.7 carbon
  double eps_f = 1.0;   // emissivity of the fire
  double Phi = 1.0;     // configuration factor
  char16_t TipoAcero = 0;  // 'I' or 'i': stainless; any other character (0 too): carbon steel
  double rho_a = kRhoAceroDefecto;       // steel density, kg/m³
  double cp = kCpProteccionDefecto;      // protection specific heat, J/kgK
  double rho_p = kRhoProteccionDefecto;  // protection density, kg/m³

  // Fills the heating table from t = 0 to the total time (seconds) in steps of dt seconds
  // (n = total/dt rounded, steps i = 0 to n), a row at every whole minute: "Pto" = i + 1, the
  // time in minutes, the convective, radiative and net fluxes on the unprotected member (with
  // its temperature before the step), the gas temperature and the unprotected and protected
  // steel temperatures after the step, all without decimals. phi: protection factor; k_p:
  // protected coefficient; k_u: section factor of the unprotected member (1/m). The protected
  // temperature never falls. A dt not above 0 or not finite, a total time not finite or a steel
  // density not above 0 throws ErrorCalculo before the table is touched.
  void CalculaCalentamiento(ui::DataSet& tabla, double tiempo_total, double phi, double k_p,
                            double k_u, double dt);
  // The same computation under the name the fire tab's tool button calls.
  void CalculaCurvasFuego(ui::DataSet& tabla, double tiempo_total, double phi, double k_p,
                          double k_u, double dt) {
    CalculaCalentamiento(tabla, tiempo_total, phi, k_p, k_u, dt);
  }
};
