#pragma once
// The fire data module: protection cases, heating table, utilisation and critical temperatures.
// Every value is held as text (numbers with the point as decimal separator) except `Id`.
//
// - Protection cases (`ClientDataSetFuego1`), one record per case: `Id` (integer, 1 to 7 as
//   seeded; typed, 1 to kMaxIdCasoFuego), `DefProteccion` (picture file of the case, 120),
//   `Descripcion` (120), then texts of 20:
//   "dp [mm]", "cp [J/kgK]", "rhop [kg/m3]", "ca [J/kgK]", "rhoa [kg/m3]", "Ap [m2/m]",
//   "V [m3/m]", "P [1/m]", "fi", "lambdap [W/mK]", "Pmod [W/m3K]", "Theta,cr [C]", "t [min]".
//   The fire tab works on the current record (the current case).
// - Heating table (`TiempoTemp1`) and critical temperatures (`ClientDataSetMu02`): the fields
//   the fire engine defines (section/fuego.hpp).
// - Utilisation (`ClientDataSetMu01`, one record): texts of 20 "gamma,G", "gamma,Q", "psi,2",
//   "Qk/Gk", "fy/235", "FSd/FRd", "kappa,1", "kappa,2", "kappa", "mu,0".

#include <string>

#include "common/tabla.hpp"
#include "ui/aplicacion.hpp"
#include "ui/dataset.hpp"

namespace app {

// Number of the protection cases seeded, and the first language text of their descriptions
// (case Id takes text kPrimerTextoCasoFuego + Id - 1).
inline constexpr int kCasosProteccionFuego = 7;
inline constexpr int kPrimerTextoCasoFuego = 208;
// The largest case number the fire factors know (kappa,1 and the faces heated: cases 1 to 8):
// what a case's `Id` admits, typed or read by the fire tab.
inline constexpr int kMaxIdCasoFuego = 8;

class TDataModuleFuegoF1 : public ui::ModuloDatos {
 public:
  TDataModuleFuegoF1();

  ui::DataSet* ClientDataSetFuego1;
  ui::DataSet* TiempoTemp1;
  ui::DataSet* ClientDataSetMu01;
  ui::DataSet* ClientDataSetMu02;

  // Empties the protection cases and appends the seven cases: `Id` 1 to 7, `DefProteccion`
  // `carpeta_programa` + "\Bitmaps\Fuego\ImgFuego<Id>.gif", `Descripcion` the case's language text
  // when the current language holds it, else empty. The other fields stay empty. Leaves the
  // first case current.
  void SiembraCasosProteccion(const std::string& carpeta_programa);
};

extern TDataModuleFuegoF1* DataModuleFuegoF1;

// The first time at which the temperatures (rows in time order) reach theta_cr, interpolated
// linearly between the row before and the row that reaches it: a flat stretch takes the time it
// is first reached. A temperature never reached gives the last time, one reached at the first row
// the first time, an empty table 0.
double tiempo_temperatura_critica(const TReales& tiempos, const TReales& temperaturas,
                                  double theta_cr);
// Whether a temperature of the curve reaches theta_cr: the page shows "> " and the last time
// otherwise, never that time as if it were reached.
bool temperatura_alcanzada(const TReales& temperaturas, double theta_cr);

// The fire data module of the program; created (owned by the application) when start-up has not
// created it yet.
TDataModuleFuegoF1& modulo_fuego();

}  // namespace app
