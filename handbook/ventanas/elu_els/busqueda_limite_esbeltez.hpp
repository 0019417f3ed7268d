#pragma once
// The span search of the slenderness limit page: the span of a simply supported reinforced
// concrete strip (1.0 m wide, 0.30 m deep) at which the long-term deflection, found by two
// non-linear analyses per trial span, reaches the target span / deflection ratio. The trial spans
// come from false position between 12.0 m and 1.5 m.

#include <functional>
#include <string>

#include "ui/controles.hpp"

class TCargaP;

namespace app {

// The nine data of the page's first table (the defaults are those of a fresh page).
struct DatosLimiteEsbeltez {
  double objetivo = 250.0;  // target L / f
  double rho = 0.001;       // tension reinforcement ratio
  double g1 = 0.45;         // self-weight share of the total load
  double g2 = 0.30;         // dead-load share
  int barras_vano = 10;     // bars a span
  double gamma_g = 1.35, gamma_q = 1.5, psi2 = 0.3;
  double fck = 30.0;                          // MPa
  double q() const { return 1.0 - g1 - g2; }  // variable-load share
};
// Reads the table by row number (1 to 9), each row as a typed number (ui/campos_numericos.hpp):
// L/d above 0, rho above 0 and up to 1, G1/Qtot and G2/Qtot from 0 to 1 with their sum not above
// 1, nBarrasVano a whole number from 1 to 1000, the partial factors above 0, Psi2 from 0 to 1, fck
// above 0 and up to 90 MPa. A row that is not is refused by its key, the table marked.
DatosLimiteEsbeltez lee_datos_limite_esbeltez(ui::ValueListEditor& tabla);

// One run for the span L (m), numbered `iteracion` from 0: the instantaneous and the deferred
// deflection (m).
using EjecucionVanoLimEsb = std::function<void(double L, int iteracion, double& f1, double& f2)>;

struct ResultadoLimiteEsbeltez {
  bool convergido = false;
  double L = 0.0;         // the last span analysed
  double relacion = 0.0;  // its |L / (f1 + f2)|
  int ejecuciones = 0;    // runs made, the two bracket runs included
};

// The false-position search: the bracket runs at 12.0 m and 1.5 m, then interpolated spans until
// one gives a ratio within 0.1 of the target, the span moves by no more than 0.001 m, or the run
// counter passes 15 ("El cálculo del límite de esbletez no converge"). Two bracket ends of equal
// ratio, or a run without deflection, end the request after a message.
ResultadoLimiteEsbeltez busca_limite_esbeltez(double objetivo, const EjecucionVanoLimEsb& ejecuta);

// The deflection analysis of one span (the beam, its two non-linear runs and the reading of the
// deflections) that the page's search uses instead of its own when set (tests).
std::function<void(double L, double& f1, double& f2)>& analisis_vano_limite_esbeltez();

// A uniform load q (kN/m) over the whole bar of length `longitud` (m).
void AsignaCargaRepartida(TCargaP& carga, double q, double longitud);

// The node of the largest instantaneous deflection and the two deflections (m) of the last
// iteration of phases 1 and 2 of the model base + ".Fase<n>.DES"; the iteration counts come from
// carpeta + "Convergencia.Fase<n>.DAT". A file without lines of the last iteration ends the
// request after a message.
void LeeFlechasFase(const std::string& base, const std::string& carpeta, int& nudo, double& f1,
                    double& f2);

// Writes the three sections of the beam into carpeta + "SECCIONES\" with their laws in
// carpeta + "MATERIALES\": "LE-SecBase" and "LE-Sec1V" (service) and "LE-SecBase-ELU" (design).
void genera_secciones_limite_esbeltez(const std::string& carpeta, double rho, double fck);

}  // namespace app
