#pragma once
// Series of rectangular reinforced-concrete column sections: generation of the section files of a
// column list (one section per line with its bar layout, in three variants) with the list of their
// reinforcement areas, and the design walk along a numbered series of section files that stops at
// the first section able to carry the design forces.
//
// Column list "<prefix>_<b>_<h>.<ext>" (b, h in cm, the second and third "_"-fields of the whole
// path): two heading lines, then one section per line in ten comma-separated fields (the text of
// a field before its first double quote counts): diameters (mm) of the corner bars, the bars
// beside the corners across the width, the mid-width bars, the "Duo" bars across the width and
// their spacing (mm), the bars beside the corners across the depth, the mid-depth bars, the "Duo"
// bars across the depth and their spacing, and the name with its parts separated by "/".
// Section parts: 1 the concrete, then the bar parts, last a fictitious part.

#include <functional>
#include <string>

#include "common/bloques_clave.hpp"
#include "section/seccion.hpp"
#include "tools/inestabilidad.hpp"

namespace tools {

// Adds the bar parts of one list line to the section (b, h in m; bars at the mechanical cover
// 0.025 + 0.008 + diameter/2 from the faces, y from the middle of the width, z from the bottom
// face) and names it with the parts of field 10 joined by "-". A line without exactly ten fields
// changes nothing. A diameter or spacing that is not a number ends the request after its message.
void coloca_barras_linea_lista(const std::string& linea, int num_campos, const TCampos& campos,
                               double b, double h, seccion& s);

// One generation pass over the list file `archivo_lista` (system form): every line after the two
// headings gives the section file <list folder>Secciones\<name><sufijo_nombre>.SEC, with the laws
// "HA-40"<sufijo_hormigon>, "B-500-S"<sufijo_acero> and "ficticio" of <list folder>Materiales\,
// and a line of <list folder><b>x<h>.CM2 (created anew by each pass). A line without exactly ten
// fields is skipped after a message that names it.
void genera_secciones_lista(const std::string& archivo_lista, TSeccion& sec,
                            const std::string& sufijo_hormigon, const std::string& sufijo_acero,
                            const std::string& sufijo_nombre);

// The three passes of the command: "-SELS" (Sargin concrete), "-ELU", "-SISMO".
void genera_series_lista(const std::string& archivo_lista, TSeccion& sec);

// Number of the first section of a series: the fifth "-"-field of its name. False after the
// message when the name has five fields or fewer; a fifth field that is not a whole number ends
// the request after its message.
bool numero_seccion_serie(const std::string& nombre, int& numero);

// The state of the walk after evaluating one section.
struct PasoSerie {
  std::string nombre;       // the section evaluated
  int numero = 0;           // its number in the series
  double etot = 0.0;        // total eccentricity (m), when sin_excentricidad is empty
  double gamma = 0.0;       // load factor, when the search for it converged
  bool convergido = false;  // whether the search for the load factor converged
  // Why the section has no total eccentricity by the walk's method (beyond the slenderness a
  // formula method covers, unstable under creep, a model column without equilibrium); empty when
  // it has one. Such a section carries nothing the walk could show, and etot and gamma are no
  // values.
  SinExcentricidad sin_excentricidad;
  int evaluadas = 0;  // sections evaluated so far

  // Whether the section is shown to carry the design forces: a load factor of 1 or more whose
  // search converged (a search that did not is no load factor).
  bool resiste() const { return !sin_excentricidad.hay() && convergido && gamma >= 1.0; }
};

// Evaluates paso.nombre and leaves etot, gamma, convergido and sin_excentricidad in `paso`.
using EvaluaSeccionSerie = std::function<void(PasoSerie& paso)>;

// The walk from `nombre` (in `carpeta`, with a trailing "\") up the series until a section
// carries the design forces (PasoSerie::resiste) or the next section file does not exist.
// `ultimo` ends with the last section evaluated. False when the name does not carry the number
// (numero_seccion_serie).
bool recorre_serie_secciones(const std::string& carpeta, const std::string& nombre,
                             const EvaluaSeccionSerie& evalua, PasoSerie& ultimo);

// Data of one evaluation: the walk's data and the properties of the column's section.
struct DatosEvaluacionPilar {
  int metodo = 0;  // 0 general, 1 simplified formula, 2 or more the model column
  double Nd = 0.0, Md = 0.0, l0 = 0.0;  // kN, kNm, m
  double eps_y = 0.0;                   // per mille
  double rho_cp = 0.0;                  // Ncp / Ntot
  double phi = 0.0;                     // creep coefficient
  double c = 10.0;                      // curvature-distribution factor of the model column
  double Ac = 0.0, Ic = 0.0, ic = 0.0, beta = 0.0, d = 0.0, d_prima = 0.0;
};

// Total eccentricity and load factor of the section `sec` (named by its file) under Nd and the
// total moment |Nd| etot with the sign of Md (Nd not zero), into paso.etot, paso.gamma and
// paso.convergido. The formula methods (c = 10) are those of the column-instability study
// (excentricidad_total_columna), with their slenderness bound and creep limit; the model column
// works on the 20-step branch of the diagram in the sense of Md. A section without a total
// eccentricity gets the words of paso.sin_excentricidad, gamma 0 and convergido false (etot is the
// model column's kSinEquilibrioColumnaModelo, or 0).
void evalua_seccion_pilar(const DatosEvaluacionPilar& datos, TSeccion& sec, PasoSerie& paso);

}  // namespace tools
