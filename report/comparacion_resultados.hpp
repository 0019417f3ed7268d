#pragma once
// The comparison of a program's result file with a validated one, line pair by line pair: the
// rules of the calibration window (report/ventanas/calibracion.hpp).
//
// Lines are split at blanks (runs of blanks count as one, every character up to the blank is
// trimmed at both ends of each field). Line pairs with different numbers of fields are not
// compared. Field positions (components) count from 1; each gets 0 (equal within the tolerance,
// or no number on either side), 1 (different) or 2 (a number on one side only). Lines hold any
// number of fields.

#include <string>
#include <vector>

namespace report {

// Component results of a line pair.
constexpr int kIgual = 0, kDistinto = 1, kSoloUnLado = 2;

// True when two numbers differ beyond the tolerance (percent): their absolute values, m the
// larger and n the smaller, differ when (m - n) / m exceeds tolerancia / 100; m = 0 is equal.
bool difieren_valores(double tolerancia, double final_, double origen_convertido);
// The results of a line pair, one per field position; empty when the lines have different
// numbers of fields.
std::vector<int> compara_lineas_resultados(const std::string& origen, const std::string& final_,
                                           double factor, double tolerancia);

}  // namespace report
