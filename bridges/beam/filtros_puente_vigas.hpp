#pragma once
// Filter texts of the beam-bridge program's results tables, shared by the window and its
// structure-drawing frames, and the tables of views and force components they rely on.

#include <string>

#include "common/tabla.hpp"

namespace bridges::beam {

// "(<kinds>) and Vano in (<spans>)": the kinds checked among "TipoBarra='Viga'",
// "TipoBarra='Rig'" and "TipoBarra='Losa'" joined with " or " ("TipoBarra='XXX'", no row, when
// none is); an empty span list stands for "1". `ocultas` is refilled with the section-name
// patterns of the kinds left out ("Viga", "RIG", "Rect", in that order).
std::string filtro_tipo_y_vano(bool vigas, bool rigidas, bool losas,
                               const std::string& vanos_visibles, Arreglo<std::string>& ocultas);

// "(Grupo=a) or (Grupo=b) ..." for the groups of a text such as "1|3" (at most 80, blanks around
// each dropped, empty ones skipped; a name that is not a number goes between quotes); "" with no
// group.
std::string filtro_grupos(const std::string& grupos);

// The drawing frame's filter: the groups and, when `filtra_valor`, " and (Valor='Max')" or
// " and (Valor='Min')", the groups bracketed as a whole before it ("((Grupo=1) or (Grupo=3)) and
// (Valor='Min')"). With no group the previous filter is kept, less the value condition this
// function added to it before, so that repeated calls never pile it up.
std::string filtro_grupos_valor(const std::string& grupos, const std::string& previo,
                                bool filtra_valor, bool maximo);

// The rows of the node at (a, b) in the view: "(X_m=1.000) and (Y_m=2.000)" and so on.
std::string filtro_nudo(char vista, double a, double b);

// The coordinate fields and labels of a view ('X', 'Y' or 'Z').
void coordenadas_vista(char vista, std::string& campo1, std::string& campo2, std::string& etiqueta1,
                       std::string& etiqueta2);

// Force component 1 to 6: its field in the results tables and its label; "" outside.
const char* campo_componente(int componente);
const char* etiqueta_componente(int componente);

}  // namespace bridges::beam
