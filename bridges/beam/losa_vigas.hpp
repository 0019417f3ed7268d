#pragma once
// The deck's size bounds and the slab `TLosaV` of the precast-beam deck (tablero_vigas.hpp): what
// the deck and its edge files (bordes_tablero.hpp) both size and fill.

#include <string>
#include <vector>

#include "section/registros.hpp"

namespace bridges::beam {

// The deck's size as the other deck programs bound it: 43 spans, and NumVanos x DivisionesVano + 1
// setting-out sections at most 1291 (43 spans of 30 divisions: a viaduct of two kilometres in 50 m
// spans, a section every 1.7 m). More divisions would not describe the beams better, and the
// setting-out listings, the edge files and the per-section arrays grow by the section.
constexpr int kMaxVanosTablero = 43;
constexpr int kMaxSeccionesTablero = 1291;
// Beams side by side in one span: a 20 m wide deck of trough beams holds eight, of I beams about a
// dozen.
constexpr int kMaxVigasVano = 20;

// The slab.
class TLosaV {
 public:
  double VoladizoMinDerecho = 0.0, VoladizoMinIzquierdo = 0.0;
  // Per section (entry 0 unused).
  std::vector<TCoordenadaR> BordeDerechoEsviado, BordeIzquierdoEsviado;
  std::vector<TCoordenadaR> BordeDerechoRecto, BordeIzquierdoRecto;
  std::vector<TCoordenadaR> PuntosEje;         // axis points of the skewed sections
  std::vector<double> CotaEjeRecto;            // axis elevation of the straight sections
  std::vector<double> CotaEjeReplanteo;        // elevation of the setting-out axis
  std::vector<TCoordenadaR> PuntosEjeTrazado;  // from .EJETRZ
  std::vector<double> PkSecciones;
  std::vector<double> Azimut, Orientacion, AnchoRecto, AnchoEsviado;  // from .RE1
  std::vector<double> PkEjeTrazado;                                   // from .EJETRZ
  double EspesorMinimo = 0.0, EspesorSegundo = 0.0;
  double EspesorPavimento = 0.0;                 // from <job>.RUd
  double MaterialLosa = 0.0;                     // third value of the first materials line / 10
  double EntregaInicio = 0.0, EntregaFin = 0.0;  // deck seating at both ends
};

// The setting-out sections of a deck of `vanos` spans of `divisiones` divisions, vanos x divisiones
// + 1. The counts are those of "**DATOS_GENERALES" of `archivo`: spans outside 1..kMaxVanosTablero
// or divisions outside 1..(kMaxSeccionesTablero - 1) / vanos halt (comprueba_cuenta_vigas) before
// the product is formed.
int secciones_tablero_vigas(int vanos, int divisiones, const std::string& archivo);

}  // namespace bridges::beam
