#pragma once
// The distribution chart of a stochastic variable (cracks/variable_estocastica.hpp) in the
// selection window: the sample's empirical distribution and its fitted normal distribution,
// plotted from the two files the variable writes.

#include <string>

#include "cracks/variable_estocastica.hpp"
#include "ui/grafico.hpp"

namespace cracks {

// Reads the sample from the table `ruta_tabla`, writes "VariableEsto.STS" beside it and plots it
// into series 1 of `grafico` (the chart's series emptied first), with the axes titles and the
// foot line of mean and deviation. With `ajuste_normal`, writes "Normal.DAT" and plots it into
// series 22. The chart must hold at least 22 series when the normal fit is asked.
void dibuja_ajuste_normal(TVarEstocastica& variable, ui::Chart& grafico,
                          const std::string& ruta_tabla, const std::string& cabecera,
                          const std::string& titulo_grafico, const std::string& rotulo,
                          int columna, bool ajuste_normal);

}  // namespace cracks
