#pragma once
// The wall files of the placement: M.LM1 (levels and heights of the sections), M.EM1 (the same for
// a stepped foundation) and M.LM2 (plan definition). Header routines create the file with the
// walls listing header ending in "."; line routines append one data line to the named file
// (BaseObra + n + suffix) and close it. Windows-1252, CR LF; a file that cannot be created or
// appended to halts after its message.

#include <string>

#include "geometry/ejes_planta.hpp"

namespace walls {

void escribe_cabecera_lm1(int n, const eje_planta& eje_sup, const eje_planta& eje_inf,
                          const std::string& DescripcionObra);
void escribe_cabecera_em1(int n, const eje_planta& eje_sup, const eje_planta& eje_inf,
                          const std::string& DescripcionObra);
void escribe_cabecera_lm2(int n, const eje_planta& eje_sup, const eje_planta& eje_inf,
                          const std::string& DescripcionObra);

// Chainage and level of the upper axis, chainage and level of the lower axis, crown, foot and
// height, each 10.3 (also the lines of M.EM1).
void escribe_linea_lm1(const std::string& nombre, double pk_sup, double cota_sup, double pk_inf,
                       double cota_inf, double coronacion, double pie, double h);
// Earth-face point (15.3 each), distances to the upper and lower axes and height (10.3 each).
void escribe_linea_lm2(const std::string& nombre, double xm, double ym, double d_sup, double d_inf,
                       double h);

}  // namespace walls
