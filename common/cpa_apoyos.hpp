#pragma once
// Reader of the bearings of every support of the bridge project data file (".CPA"),
// "**APOYOS_DEFINITIVOS", with the pot-bearing catalogue CarpetaPrograma + "\LSTPOTS.DB" for the
// dimensions of pot bearings.
//
// Layout of "**APOYOS_DEFINITIVOS" (required), two lines per support i = 1 .. spans + 1, each
// split at blanks:
//   1. number of bearings, bearing type, then by type:
//      0, 1 (elastomeric): height, dimension along the bridge axis, transverse dimension,
//            net height
//      2 (sliding pot), 4 (guided pot): catalogue denomination, L1, L2, Ws, provisional type
//      3 (fixed pot): catalogue denomination
//      5, 6 and any other type: nothing more
//   2. the coordinate of each bearing (an empty line for a support without bearings).
//
// Catalogue "LSTPOTS.DB" (see the catalogue section below): the row of the bearing's table whose
// denomination is within 0.001 of the one asked for; its columns da (the dimension along the bridge
// axis), th (the height) and, for fixed bearings, ws (Ws) and ls (twice L1 = L2) give the values
// of the table below, converted from the catalogue's millimetres to metres.
//
// Units of the project file are kept (m in the suite's data); the catalogue's millimetres become
// metres. Tables are indexed from 1 (support, then bearing).
//
// Halts (message shown, then Detencion): a missing project file, catalogue or block; a field that
// does not read (its message names the field and the support); fewer than 1 or more than 45
// supports (the spans given plus one) or a number of bearings outside 0 to 20; a denomination
// not in its catalogue block ("No se encuentra el Apoyo tipo PF-<denomination>" in the
// 23-character scientific form, then "Pues ahora me apago!!"); a number of the catalogue rows
// read on the way that does not read.

#include <cstdint>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"

constexpr int kMaxApoyos = 45;          // supports of a bridge (44 spans)
constexpr int kMaxNeoprenosApoyo = 20;  // bearings of one support

// What "**APOYOS_DEFINITIVOS" gives per support. The reader writes only the entries the support's
// type sets (the table below); the others keep the caller's values.
//   type            0, 1      2, 4          3                5, 6   other
//   provisional     = type    field 7       = type           = type  -
//   longitudinal    field 4   catalogue da  catalogue da     0      -
//   transversal     field 5   0             0                0      -
//   altura          field 3   catalogue th  catalogue th     0      -
//   altura_neta     field 6   -             -                0      -
//   l1, l2          -         fields 4, 5   catalogue ls / 2 0      -
//   ws              -         field 6       catalogue ws     0      -
// The count, the type and the coordinates are set for every type.
struct TApoyosCpa {
  TablaFija<std::int32_t, 1, kMaxApoyos> num_neoprenos;
  TablaFija<std::int32_t, 1, kMaxApoyos> tipo;
  TablaFija<std::int32_t, 1, kMaxApoyos> tipo_provisional;
  TablaFija<double, 1, kMaxApoyos> dimension_longitudinal;  // along the bridge axis
  TablaFija<double, 1, kMaxApoyos> dimension_transversal;
  TablaFija<double, 1, kMaxApoyos> altura;
  TablaFija<double, 1, kMaxApoyos> altura_neta;
  TablaFija<double, 1, kMaxApoyos> l1;
  TablaFija<double, 1, kMaxApoyos> l2;
  TablaFija<double, 1, kMaxApoyos> ws;
  // coordenadas[i][j]: coordinate of bearing j of support i.
  TablaFija<TablaFija<double, 1, kMaxNeoprenosApoyo>, 1, kMaxApoyos> coordenadas;
};

// Reads "**APOYOS_DEFINITIVOS" of `archivo` (the programs pass ArchivoDatos) for `num_vanos` + 1
// supports into `apoyos`, looking pot bearings up in CarpetaPrograma + "\LSTPOTS.DB"; ends with
// comprueba_lectura_zir("**APOYOS_DEFINITIVOS", archivo).
void Lee_Geometria_apoyos(const std::string& archivo, int num_vanos, TApoyosCpa& apoyos);

// ---------------------------------------------------------------------------------------------
// The bearing catalogue "LSTPOTS.DB", one file for every program that reads it (the bridge
// programs above, the abutment and pier drawings). Three tables, each starting at a line equal to
// its header; a row is a fixed count of numbers separated by blanks, which may run over several
// lines (a line break between two numbers does not end the row); after a row's last number the
// rest of its line is passed over, so a row may carry a remark. Lines before the first header are
// free text. Dimensions in millimetres, loads (v, h) in kN; the denomination is a whole number.
//   "**APOYOS_PL" type 2 (free),   16: deno d0 da ta ws ls th v   di tb tr tp dt t6 tl bp
//   "**APOYOS_PF" type 3 (fixed),  15: deno d0 da ta ws ls th v h di tb tr tp       tl bp
//   "**APOYOS_PU" type 4 (guided), 17: deno d0 da ta ws ls th v h di tb tr tp dt t6 tl bp
// The first eight columns stand at the same place in every table.
struct TablaLstpots {
  std::string cabecera;  // "" for a type without a table
  int numeros = 0;       // numbers of a row, denomination included
};
TablaLstpots tabla_lstpots(int tipo);

// Places (from 0) of the columns every table shares.
enum ColumnaLstpots : int {
  kLstpotsDeno = 0,
  kLstpotsD0 = 1,
  kLstpotsDa = 2,
  kLstpotsTa = 3,
  kLstpotsWs = 4,
  kLstpotsLs = 5,
  kLstpotsTh = 6,
  kLstpotsV = 7,
};

// The texts of the next row's `numeros` numbers, read from the current line on (blank lines are
// passed over). False at a line that begins with "**" (the next table's header, read) or at the
// end of the file: a row cut short there is no row.
bool lee_fila_lstpots(TArchivoTexto& f, int numeros, std::vector<std::string>& fila);
