#pragma once
// The slenderness limit page of "ELS": the curvature table of the bar sections of the generated
// beam, read phase by phase from the strain-plane files of the non-linear analysis, and the lines
// of imposed curvature that carry the creep and shrinkage curvatures into the second model.
//
// Curvature table, one record a bar section (three a bar: start, middle, end): "Barra",
// "Seccion", then for the phases 1 to 3 (self weight, dead load, quasi-permanent live load) the
// curvature [km-1] in field 2k and the neutral-axis value in field 2k + 1, the three creep
// curvatures in fields 8 to 10 and the shrinkage curvature in field 11 (fields from 0).

#include <string>

#include "common/archivo_texto.hpp"
#include "ui/dataset.hpp"

namespace app {

// Field names of the curvature table, in order.
inline constexpr const char* kCamposCurvaturasLimEsb[12] = {"Barra",
                                                            "Seccion",
                                                            "1/r, pp [km-1]",
                                                            "x,pp [cm]",
                                                            "1/r, cm [km-1]",
                                                            "x,cm [cm]",
                                                            "1/r, sc [km-1]",
                                                            "x,sc_cp [cm]",
                                                            "1/r, fl_pp [km-1]",
                                                            "1/r, fl_cm [km-1]",
                                                            "1/r,sc_cp [km-1]",
                                                            "1/r, ret [km-1]"};

class TGOLTF1;

// A number the page wrote itself (point as separator) or the user typed (the locale's): a text
// that is neither ends the request with the platform's conversion error.
double real_escrito(const std::string& texto);

// Age at which the long-term coefficients are taken [days] (50 years).
inline constexpr double kEdadLargoPlazoLimEsb = 18250.0;
// The strongest concrete the page's creep formulas and its slenderness search take [MPa].
inline constexpr double kFckMaximoLimEsb = 90.0;

// What the creep and shrinkage button reads, typed on the page: the loading ages of self weight,
// dead load and quasi-permanent load (above 0) and the end of curing (0 or more) [days] of the
// second table, the humidity (above 0, up to 100 %) and the temperature (-50 to 100 ºC) of their
// edits, and fck of the concrete page's combo (above 0, up to 90 MPa; 25 while that page has not
// been built). Each is read whole (ui/campos_numericos.hpp) and refused by its key or label.
struct DatosFluenciaLimEsb {
  double edades[4] = {};
  double humedad = 0.0, temperatura = 0.0, fck = 25.0;
};
DatosFluenciaLimEsb lee_datos_fluencia_limesb(TGOLTF1& ventana);

// Reads phase `fase` (1 to 3) of the curvature table from base + ".Fase<fase>.PlDef": at most
// `limite` lines after the head. Phase 1 replaces the records; phases 2 and 3 fill the records
// already there, in order (the result lines come in the same bar and section order).
void lee_curvaturas_fase_limesb(int limite, const std::string& base, int fase,
                                ui::DataSet& curvaturas);

// Appends to the open model file the imposed-curvature load of bar `barra`: the sum of the four
// long-term curvatures of each of its three sections, in 1/m.
void escribe_curvatura_impuesta_xmat(TArchivoTexto& f, int barra, ui::DataSet& curvaturas);

}  // namespace app
