#pragma once
// A bar position seen in section: the bars that cross the section plane drawn as a row of circles
// behind a concrete face, then labelled by the section label drawer (marcas_corte_barras.hpp).
//
// The position is read from the cutting schedule BaseObra + "Med" + n + ".des": its data line
// (PHI1, S1, N1 and the second family's PHI2, S2, N2) and, in the first record after "MED", the
// number of pieces of the bar.
//
// The face P1-P2 (m) is moved inside the concrete by d = c + PHI1/2000, so that the row lies on
// the left of the face walked from P1 to P2 (the shifts of calcula_desplazamiento_vertice with the
// face as the arriving segment; the case of the move chosen once from the unmoved ends). Usable
// length D = |P1 P2| - 2c - PHI1/1000; count n = trunc(D/S1) + 2 when S1 > 0, else N1; spacing
// D/(n - 1) to whole millimetres (halves to even); one circle of radius PHI1/2000 per bar along the
// direction of the face, colour 4, in the record's layer.
//
// A count below two with no spacing: N1 = 1 draws one bar at the middle of the moved face (and
// its label), N1 <= 0 draws nothing; both write a line on the menu memo.
//
// Bad input draws nothing and never throws for the file's content: a schedule that does not open
// gets the open report, a missing block "No existe la cabecera #<position>", a data line whose
// PHI1, S1 or N1 is not a number the format report of the detailing files.
//
// `factor_texto` multiplies the label's text height (the type walls halve it in their sections).
// With `avisa_falta` false a missing block draws nothing without its memo line (for the callers
// that try every position an element may have).
//
// On return, whatever happened: `marcas_izquierda` false, `f2` true (the label drawer leaves
// `sin_descripcion` and `marca_arriba` false when it runs); the record keeps colour 4 unless the
// label drawer changed it.

#include <string>

#include "common/archivo_texto.hpp"
#include "dxf/entidades_dxf.hpp"

void dibuja_barras_en_corte(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib, double x1,
                            double y1, double x2, double y2, const std::string& texto_cara,
                            const double& c, bool& marcas_izquierda, bool& f2,
                            bool& sin_descripcion, bool& marca_arriba,
                            double factor_texto = 1.0, bool avisa_falta = true);
