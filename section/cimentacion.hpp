#pragma once
// Rectangular spread footing, the ground under it and the contact pressures of a rigid footing on
// a ground that carries compression only.
//
// Units: m, kN, kN m, kN/m2. The axial force N is negative in compression. The footing outline lies
// in the plane (y, z) with its centre at the origin. The pressure resultant has the moment vector
// (R1, R2) = (-integral of p z, integral of p y), so a load (N, M1, M2) acts at the point
// y = M2 / |N|, z = -M1 / |N|.

#include <memory>
#include <string>
#include <vector>

#include "common/tabla.hpp"
#include "section/registros.hpp"

// A stratum of the ground. The strata list only holds and frees them.
class TEstrato {
 public:
  virtual ~TEstrato() = default;
};

// Owning list of strata (created empty with the ground and freed with it).
class TLista_Estratos {
 public:
  // Takes the stratum and returns its index.
  int Add(std::unique_ptr<TEstrato> estrato);
  // Inserts at 0 .. Count(); another index throws ErrorRango.
  void Insert(int indice, std::unique_ptr<TEstrato> estrato);
  // First and last stratum; an empty list throws ErrorRango.
  TEstrato* First() const;
  TEstrato* Last() const;
  int Count() const { return static_cast<int>(elementos_.size()); }

 private:
  std::vector<std::unique_ptr<TEstrato>> elementos_;
};

// The ground under a footing.
class TTerreno {
 public:
  double tension_admisible = 0.0;  // allowable pressure, persistent situation, kN/m2
  double coef_rozamiento = 0.0;    // footing/ground friction coefficient
  TLista_Estratos estratos;
};

// Rectangular spread footing (A along y, B along z, depth H).
class TCimentacion {
 public:
  double A = 0.0;
  double B = 0.0;
  double H = 0.0;
  // Values carried for the caller; the footing's own operations do not read them.
  double seguridad_deslizamiento = 0.0;
  double seguridad_vuelco = 0.0;
  double seguridad_deslizamiento_acc = 0.0;
  double seguridad_vuelco_acc = 0.0;
  double factor_tension_punta = 0.0;
  double factor_tension_acc = 0.0;
  // The ground under the footing; owned by whoever created the footing.
  TTerreno* terreno = nullptr;
  int num_puntos = 0;
  TDoubleArray puntos_y;  // outline, indices 0 .. num_puntos - 1
  TDoubleArray puntos_z;

  // Self weight A B H 25 (kN).
  double CalculaPesoPropio() const;
  // The closed outline: corners (-A/2, -B/2), (A/2, -B/2), (A/2, B/2), (-A/2, B/2) and the first
  // again.
  void GeneraContorno();
  // |N| mu / sqrt(V1^2 + V2^2); 100 when the horizontal force is at most 0.0001. A footing
  // without ground throws ErrorCalculo.
  double CoeficienteDeslizamiento(double N, double V1, double V2) const;
  // Contact pressures (kN/m2) under the load: beta the direction in which the pressure grows
  // (v = y cos(beta) - z sin(beta); the zero-pressure line is normal to it), hc the depth of the
  // compressed zone along it, vmin and vmax the outline's extreme ordinates along it,
  // sigma_med = -N / (A B) (0 for a footing without area).
  void CalculaPresiones(double M1, double M2, double N, double& beta, double& hc, double& vmin,
                        double& vmax, double& sigma_med, double& sigma_min, double& sigma_max);
  // Safety against overturning: the factor by which the moments may grow before the load's point
  // reaches an edge, min(|N| (A/2) / |M2|, |N| (B/2) / |M1|) (a moment that is zero sets no
  // limit); 100 when sqrt(M1^2 + M2^2) is at most 0.0001; NaN when a load is not finite. Below 1
  // the load falls outside the footing. Neither the outline nor the pressures are computed.
  double CoeficienteVuelco(double M1, double M2, double N);
  // carpeta + "\secciones\" + nombre + ".SEC": the footing's plan centred at (Y0, Z0) and its two
  // elevations beside it, for the sibling section program (section/escritores_zeb.cpp).
  void EscribeSeccionZeb(const std::string& carpeta, const std::string& nombre, double fck,
                         double Y0, double Z0) const;
};

// Outline of the contact-pressure solver: points 1..15, closed (point n equals point 1).
using TContornoZapata = TablaFija<double, 1, 15>;

// Messages of the contact-pressure solver.
inline const std::string kMensajeZapataSinCompresion =
    "La zapata no recibe axil de compresión: no se pueden calcular las presiones sobre el "
    "terreno.";
inline const std::string kMensajeCargaFueraZapata =
    "La resultante de las cargas cae fuera de la zapata: no se pueden calcular las presiones "
    "sobre el terreno.";
inline const std::string kMensajeSinConvergenciaZapata =
    "Superado el número máximo de iteraciones sin convergencia. Resultado no fiable.Error del "
    "orden del ";

// Contact pressures under a rigid footing of outline (y, z)[1..n] loaded by N, M1, M2: the
// pressure p = k (v - d) where v = y cos(beta) - z sin(beta) >= d, zero elsewhere, with its
// resultant at the load point and equal to |N|. Returns beta in (-pi, pi], hc = vmax - d, the
// outline's extreme v, and the pressures at vmin and vmax divided by 10 (pmin is 0 where the
// footing lifts).
// When the whole footing is compressed the pressure plane is solved in closed form; its zero line
// lies outside the outline and is placed no farther than the search's lower limit (hc at most
// about vmax + 700; a uniform pressure takes beta from the load's direction, pi/2 without
// moments). Otherwise a bisection on beta (1000 steps at most) runs a bisection on d (1000 steps
// at most) at each step; an angle search that ends more than 0.001 rad from the load's direction
// shows kMensajeSinConvergenciaZapata followed by that error ("0.123") and " rad", and returns its
// last step.
// A load that is not a compression, or that does not fall strictly inside the outline, is
// reported with its message: then hc, pmin and pmax are 0, beta is the direction of the load and
// vmin, vmax the outline's extremes along it. The caller's outline is never changed.
void calcula_presiones_zapata(int n, const TContornoZapata& y, const TContornoZapata& z, double M1,
                              double M2, double N, double& beta, double& hc, double& vmin,
                              double& vmax, double& pmin, double& pmax);
