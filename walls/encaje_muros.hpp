#pragma once
// Placing the walls between the upper and the lower road: where each wall starts and ends along
// its upper plan axis, its sections (plan point of the earth face, chainages and levels of both
// roads, crown and foot levels, height), the wall files M.LM1 (levels and heights) and M.LM2
// (plan definition), and for a wall with a stepped foundation the steps and the file M.EM1.
//
// The wall's axes: P_s, plan axis `eje_superior.eje` of the upper group; P_i, plan axis
// `eje_inferior.eje` of the lower group; A_s and A_i, the elevation axes associated with them
// (their `alzado_asociado`), each in its own group. Units: m; azimuths in grads;
// superelevations as fractions. An axis number outside its group, or an associated elevation axis
// outside 1 .. 30, ends the run with a range error (ErrorRango).

#include <functional>
#include <string>

#include "common/tabla.hpp"
#include "geometry/ejes_alzado.hpp"
#include "geometry/ejes_planta.hpp"
#include "walls/datos_muros.hpp"
#include "walls/listados_ejes_muros.hpp"

namespace walls {

// The run's progress log: `anade` appends one line, `limpia` empties the log. Either may be empty.
struct RegistroProgreso {
  AvisoTexto anade;
  std::function<void()> limpia;
};

// The four axes of one wall, resolved from its identification (they point into the groups).
struct EjesMuro {
  const eje_planta* planta_sup = nullptr;
  const eje_planta* planta_inf = nullptr;
  const eje_alzado* alzado_sup = nullptr;
  const eje_alzado* alzado_inf = nullptr;
};
EjesMuro resuelve_ejes_muro(const DatosMuro& muro, const GrupoEjes& superiores,
                            const GrupoEjes& inferiores);

// One section of the wall.
struct seccion_muro {
  double x = 0.0;           // chainage on P_s (the section's reference chainage)
  double X = 0.0, Y = 0.0;  // plan point of the wall's earth face
  double r = 0.0;           // chainage on P_i of the foot of the normal through (X, Y)
  double z_s = 0.0;         // level of A_s at x
  double z_i = 0.0;         // level of A_i at r
  double coronacion = 0.0;  // crown level
  double pie = 0.0;         // foot level
  double h = 0.0;           // coronacion - pie
  bool valida = false;      // projection and lower superelevation found, |h| < 100
};

// Heights beyond this are not wall heights: the searches go on past them.
constexpr double kAlturaMaximaBusqueda = 30.0;
// Sections whose |h| reaches this are invalid.
constexpr double kAlturaInvalida = 100.0;
// Step of the searches' march and spacing of the sections.
constexpr double kPasoEncaje = 5.0;
// Tolerance of the searches' bisection (height and chainage).
constexpr double kToleranciaBusqueda = 1e-4;

seccion_muro calcula_seccion_muro(double x, const DatosMuro& muro, const DatosObraMuros& obra,
                                  const EjesMuro& ejes);

// Start (end) chainage on P_s: a march of kPasoEncaje from the start (end) of the search window
// until the height lies between the minimum and kAlturaMaximaBusqueda on a valid section, then a
// bisection on the minimum height. Found only when the march met that condition and the last
// section evaluated is valid; the bisection never leaves the search window.
void busca_inicio_muro(const DatosMuro& muro, const DatosObraMuros& obra, const EjesMuro& ejes,
                       double& pk, bool& encontrado);
void busca_final_muro(const DatosMuro& muro, const DatosObraMuros& obra, const EjesMuro& ejes,
                      double& pk, bool& encontrado);

// Wall n: finds its start and end (a given chainage other than -1000 is kept), writes its M.LM1
// and M.LM2 with their headers and the sections at the multiples of 5 m of the reference chainage
// (upper axis when `sup` = 1, lower axis when `sup` = 0) and at both ends, and leaves the found
// chainages in `muro.pk_inicial` and `muro.pk_final`. A start or end not found shows its error
// dialog and halts (Detencion).
void encaja_muro(int n, DatosMuro& muro, const DatosObraMuros& obra, const GrupoEjes& superiores,
                 const GrupoEjes& inferiores, const RegistroProgreso& registro,
                 const std::string& DescripcionObra);

// One foundation step of a stepped wall.
struct escalon_cimentacion {
  double pk_inicio = 0.0;
  double cota_minima = 0.0;  // lowest foot level of the step
  double cota_maxima = 0.0;  // highest foot level of the step
};
constexpr int kMaxEscalonesCimentacion = 200;
using TablaEscalones = TablaFija<escalon_cimentacion, 1, kMaxEscalonesCimentacion>;

// The steps of wall n from its M.LM1: a new step opens where the foot levels of the current one
// would spread over more than `altura_escalon`; it starts at the section before and holds the
// foot levels of both sections. More than kMaxEscalonesCimentacion steps end the run with a
// range error.
void calcula_escalones_cimentacion(int n, double altura_escalon, int& num_escalones,
                                   TablaEscalones& escalones);

// M.EM1 of wall n: its M.LM1 with the lowest foot level of each section's step.
void genera_archivo_em1(int n, double altura_escalon, const eje_planta& eje_sup,
                        const eje_planta& eje_inf, const std::string& DescripcionObra);

}  // namespace walls
