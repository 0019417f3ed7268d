#pragma once
// The compatibility matrix of a bolted joint and its solution. The joint's internal forces (bolt
// tensions and shears, prying, flange and web strips, reinforcement, slab strips) are the
// variables x >= 0 of one linear program,
//   maximise lambda subject to A·x = w + lambda·b, x >= 0, lambda >= 0,
// written as named lines: one line per variable (a column of A), the line "Lambda" (b, the design
// forces that grow with lambda) first and the line "w" (the constant right-hand sides) after the
// variables. The builder (TMiDM1::CreaMatrizCompatibilidad) writes the lines, the solver finds the
// largest load factor by a primal-dual interior-point method with a fixed number of iterations,
// and the result step writes each element's force back into its line.
//
// A line holds 83 slots numbered 1 to 83: the equation slots 1-28, 33-59 and 73-83 (slot k of
// every line makes up equation k) and the result slots named below.

#include <memory>
#include <string>

#include "joints/modelo_union.hpp"

namespace joints {

class TLnCompatibilidad {
 public:
  std::string Nombre;
  double Slot[84] = {};  // Slot[1] … Slot[83]; Slot[0] unused

  double& Solucion() { return Slot[29]; }  // value of the variable after the solution
  double Solucion() const { return Slot[29]; }
  double& Fx() { return Slot[31]; }        // force under the design forces (kN)
  double Fx() const { return Slot[31]; }
  double& z() { return Slot[32]; }         // lever arm below the base profile's centroid (m)
  double z() const { return Slot[32]; }
  double& Flong() { return Slot[60]; }     // splice bolt row: component along the member (kN)
  double Flong() const { return Slot[60]; }
  double& Ftrans() { return Slot[61]; }    // splice bolt row: component across the member (kN)
  double Ftrans() const { return Slot[61]; }
  double& My() { return Slot[62]; }        // splice bolt row: Flong·z (kNm)
  double My() const { return Slot[62]; }
  double& Angulo() { return Slot[64]; }    // splice bolt row: direction of the resultant (deg)
  double Angulo() const { return Slot[64]; }
  double& Sigma1() { return Slot[65]; }    // slab layer: stress at z1 (N/mm²)
  double Sigma1() const { return Slot[65]; }
  double& z1() { return Slot[66]; }        // slab layer: lower bound of the stressed part (m)
  double z1() const { return Slot[66]; }
  double& Sigma2() { return Slot[67]; }    // slab layer: stress at z2 (N/mm²)
  double Sigma2() const { return Slot[67]; }
  double& z2() { return Slot[68]; }        // slab layer: upper bound of the stressed part (m)
  double z2() const { return Slot[68]; }
  double& b() { return Slot[69]; }         // slab layer: width (mm)
  double b() const { return Slot[69]; }
  double& h() { return Slot[70]; }         // slab layer: depth (mm)
  double h() const { return Slot[70]; }
  double& FlongElastica() { return Slot[71]; }   // elastic component along the member
  double FlongElastica() const { return Slot[71]; }
  double& FtransElastica() { return Slot[72]; }  // elastic component across the member
  double FtransElastica() const { return Slot[72]; }
};

// The lines in the order the builder added them: "Lambda" first, then the variables, then "w".
class TMat_Compatibilidad : public ListaPropia<TLnCompatibilidad> {
 public:
  // The first line of that name (exact, case-sensitive); nullptr when there is none.
  TLnCompatibilidad* BuscaLinea(const std::string& nombre) const {
    return busca(nombre, &TLnCompatibilidad::Nombre);
  }
  // The result step again on the last solution (escribe_resultados_compatibilidad), so that a
  // splice's bolt-row forces follow DistribucionPorCompatibilidad without a new solution.
  void ActualizaResultados();
};

// The current matrix: replaced by the builder at each joint calculation and kept until the next.
extern std::unique_ptr<TMat_Compatibilidad> MatrizCompatibilidad;
// True: the splice bolt-row forces come from the linear program; false: the elastic forces.
extern bool DistribucionPorCompatibilidad;
// The mean load factor of the joint's design forces, set by the joint calculation.
extern double GammaMedUnion;
// Limit on the positions of the stressed slab parts (m), set by the joint calculation.
extern double ZLimiteLosa;
// Top fibre of the slab (m) and the stress there (N/mm²) of the cracked composite section.
extern double ZFibraSuperiorLosa;
extern double TensionLosaSuperior;
// Floor of the primal and dual variables and of lambda (1e-11).
extern double ToleranciaPL;
// True when the last solution reached a feasible optimum: false after a zero pivot, or when the
// fixed iterations end with lambda at its floor or with A·x - w - lambda·b above tolerance. The
// result slots are then left as they were and the joint calculation must not use them.
extern bool CompatibilidadResuelta;

// Solves the program of MatrizCompatibilidad for the current joint type (iterations, equations
// and variables fixed per type) and ends with escribe_resultados_compatibilidad.
void resuelve_mat_compatibilidad();
// The result step alone, on the values of the last solution.
void escribe_resultados_compatibilidad();

// Back to the start values (no matrix, distribution by compatibility, working state freed).
void reinicia_compatibilidad();

}  // namespace joints
