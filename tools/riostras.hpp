#pragma once
// The reinforced-concrete cross-beam that carries a pier's axial force into one or two supports
// below it, with a vehicle of two 450 kN wheel lines (2 m apart) standing off-centre on the pier
// head: design forces, top, bottom and transverse reinforcement. Units kN, m, MPa and cm².
//
// Invalid data are told with muestra_mensaje_y_termina, which ends the current request.

#include <array>
#include <string>

namespace tools {

// The vehicle and each of its two wheel lines (kN), and the distance of a line from its axis (m).
constexpr double kCarroRiostra = 1.5 * 600.0;
constexpr double kRuedaRiostra = 1.5 * 600.0 / 2.0;
constexpr double kSemianchoCarro = 1.0;
// Depth of the compression steel below the compressed face (m): the flexural design divides by
// the effective depth less this, so an effective depth must exceed it.
constexpr double kRecubrimientoRiostra = 0.05;

// The simply supported member: span, width and effective depth (m).
class TViga2Apoyos {
 public:
  double L = 0.0;
  double bw = 0.0;
  double d = 0.0;
  // q·L²/8.
  double MomentoCargaRepartida(double q) const;
  // Maximum moment under q over the length L − a − b that starts b from one support.
  double MomentoCargaParcial(double a, double b, double q) const;
};

// The cantilever member: length, width and effective depth (m).
class TVigaVoladizo {
 public:
  double a = 0.0;
  double bw = 0.0;
  double d = 0.0;
  // q·a²/2.
  double MomentoEmpotramiento(double q) const;
};

// Tension reinforcement (cm²) for the moment M (kNm) of a rectangular section bw x d (m).
double calcula_armadura_flexion(double fyk, double fck, double d, double bw, double M);
// Minimum reinforcement (cm²); a third of it on a face that is not in tension.
double calcula_armadura_minima(bool cara_no_traccionada, double fyk, double d, double bw);
// Minimum transverse reinforcement (cm²).
double calcula_armadura_transversal_minima(double fyk, double fck, double d, double bw);
// Shows the message and ends the current request.
[[noreturn]] void muestra_mensaje_y_termina(const std::string& mensaje);

class TRiostra {
 public:
  std::string nombre;
  int apoyos = 1;               // 1 or 2
  std::string tipo_pila;        // "Apoyada" or "Empotrada"
  double Nd = 0.0;              // design axial force (kN)
  double e = 0.0;               // eccentricity of the vehicle (m)
  double L = 0.0;               // distance between supports (m)
  double B = 0.0;               // width of the pier core (m)
  double d = 0.0;               // effective depth (m)
  double bw = 0.0;              // width (m)
  double fck = 0.0;             // MPa
  double fyk = 0.0;             // MPa
  double Mneg = 0.0;            // maximum hogging moment (kNm)
  double Mpos = 0.0;            // maximum sagging moment (kNm)
  double V = 0.0;               // maximum shear (kN)
  double As_sup = 0.0;          // cm²
  double As_inf = 0.0;          // cm²
  double As_t = 0.0;            // shear plus hanging, cm²
  double q = 0.0;               // load without the vehicle (kN/m)
  std::array<int, 3> minima{};  // 1 when top, bottom, transverse is governed by its minimum
  TViga2Apoyos viga;
  TVigaVoladizo voladizo;
  std::array<double, 2> brazos_mas{};    // lever arms of the wheel line at e + 1
  std::array<double, 2> brazos_menos{};  // lever arms of the wheel line at e − 1

  // Checks the data, computes the forces and the reinforcement.
  void Calcula();
  // Checks the data (ending the request on the first fault) and prepares members and arms.
  void CompruebaDatos();
  double CargaSinCarro() const;
  double MomentoNegativoCarga() const;
  double MomentoNegativoCarro() const;
  double MomentoPositivoCarga() const;
  double MomentoPositivoCarro() const;
  double CortanteMaximo() const;
  double ArmaduraSuperior();
  double ArmaduraInferior();
  double ArmaduraTransversal();
};

}  // namespace tools
