#pragma once
// Reader of the soils of the bridge project data file (".CPA"), "**TERRENO" (required), for the
// walls program.
//
// Layout, each line split at blanks (k soil, j stratum, both from 1):
//   number of soils (0 to 14)
//   per soil: gamma fi sadm rzap pt kv30
//             estr (number of strata, 0 to 20)
//             per stratum: pot sfus c nh, and on the last stratum's line a fifth value, spun
// Units are those of the project file; nothing is converted.
//
// Halts (message shown, then Detencion): a missing file or block; a field that does not read
// ("Error al leer el <field> en el terreno <k>", "Error al leer el <field> <j> en el terreno
// <k>"); a number of soils or strata outside its table.

#include <cstdint>
#include <string>

#include "common/tabla.hpp"

constexpr int kMaxTerrenos = 14;
constexpr int kMaxEstratos = 20;

// One soil and its strata (entries 1 .. estr used).
struct terreno {
  double gamma = 0.0;
  double fi = 0.0;
  double sadm = 0.0;
  double rzap = 0.0;
  double pt = 0.0;
  std::int32_t estr = 0;
  TablaFija<double, 1, kMaxEstratos> sfus;
  TablaFija<double, 1, kMaxEstratos> nh;
  TablaFija<double, 1, kMaxEstratos> c;
  TablaFija<double, 1, kMaxEstratos> pot;
  double spun = 0.0;  // from the last stratum's line
  double kv30 = 0.0;
};

using TTerrenosCpa = TablaFija<terreno, 1, kMaxTerrenos>;

// Reads "**TERRENO" of ArchivoDatos: `num_terrenos` soils into entries 1 .. num_terrenos of
// `terrenos` (each one fresh; the others are left alone). `archivo` only names the file in the
// final check, comprueba_lectura_zir("**TERRENO", archivo).
void lee_terreno(const std::string& archivo, int& num_terrenos, TTerrenosCpa& terrenos);
