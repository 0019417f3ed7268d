#pragma once
// The pier setting-out table "CUADRO REPLANTEO PILAS" of the pier geometry program: for the
// drawing at position i of DIBPIL.TMP, one block of rows for every listed support (pier number d,
// support s = d + 1), one row per shaft, with the setting-out point and azimuth, the foundation
// and bearing levels, the shaft heights, the footing and pile sizes and the extents of the shaft
// sections. The driver frames it with "REM CUADRO-PILAS" and "REM FINAL_CUADRO-PILAS".
//
// Layout (h = text height R2, R3 = width factor): every column is a number of characters times
// R2 times R3 wide (PILA 5, X and Y 12, Az 9, FUSTE 6, every other column 9), the columns follow
// each other from x = 0; the title at (h/2, 3h), the headings at y = h, the first row at y = -h
// and each further row 2h lower; a cell's text is centred in its column. Reals are written with
// three decimals, integers plainly. Columns: PILA, X, Y, Az, FUSTE, Z1, Z2 .. Zk+1 (one per
// bearing), H, A, B, C, then, for a support on piles only, D, E, F, G, L.Pilote, í.Pilote, and
// last D1 .. D4. Only FUSTE, H and D1 .. D4 are written in every row of a support; the rest in its
// first row. Rules: the heading band at y = h/2 and 2.5h, a line under each row, and vertical
// lines at x = 0 and at the right edge of every column.
//
// Attributes: the table sets I2 = I7 = 1 and layer I3 = 5, R1 = 0; the title goes out with
// I2 = I7 = 5, then back to 1. R2, R3 and I4 are those the record holds.
//
// A shaft whose height cannot be derived from the bearings (the numbers of shafts and bearings
// match neither N = k nor N = 1 with k >= 2) has no height: its H cell is left empty.
// More than 30 listed supports, 5 shafts or 5 bearings on a support end the run with the range
// error (memo line naming the limit).

#include <cstdint>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "dxf/entidades_dxf.hpp"

inline constexpr int kMaxFilasCuadroPilas = 30;
inline constexpr int kMaxFustesCuadroPilas = 5;
inline constexpr int kMaxApoyosCuadroPilas = 5;

// One shaft's block (the same values in every block of a support).
struct Reg_FusteReplanteo {
  std::int32_t num_apoyos = 0;                                // k
  TablaFija<double, 1, kMaxApoyosCuadroPilas> cota_apoyo;    // z of bearings 1 .. k
  double D1 = 0.0;  // extent along y of the upper (last) section's outline
  double D2 = 0.0;  // extent along y of the lower (first) section's outline
  double D3 = 0.0;  // extent along x of the upper section's outline
  double D4 = 0.0;  // extent along x of the lower section's outline
};

// One listed support.
struct Reg_FilaReplanteoPila {
  std::int32_t pila = 0;  // d, the listed pier number (support d + 1)
  double X = 0.0;
  double Y = 0.0;
  double Az = 0.0;
  std::int32_t num_fustes = 0;  // N
  TablaFija<Reg_FusteReplanteo, 1, kMaxFustesCuadroPilas> fustes;
  TablaFija<double, 1, kMaxFustesCuadroPilas> H;
  TablaFija<bool, 1, kMaxFustesCuadroPilas> con_altura;  // whether H(r) was derived
  double A = 0.0;   // footing dimension along x (the first step's type)
  double B = 0.0;   // footing dimension along y
  double C = 0.0;   // sum of the footing depths (as stored, negative)
  double Zc = 0.0;  // foundation level
  // Foundation: on piles when tipo_cimentacion is 1 (PILOTCIM.TMP); NPY, NPZ of the data file.
  std::int32_t tipo_cimentacion = 0;
  std::int32_t pilotes_y = 0;  // NPY
  std::int32_t pilotes_z = 0;  // NPZ
  double separacion_y = 0.0;   // DPY
  double separacion_z = 0.0;   // DPZ
  double diametro_pilote = 0.0;
  double longitud_pilote = 0.0;  // calcula_longitud_pilote (s), as returned
};

using FilasCuadroPilas = TablaFija<Reg_FilaReplanteoPila, 1, kMaxFilasCuadroPilas>;

// Column widths.
struct Reg_AnchosCuadro {
  double pila = 0.0;   // 5 characters
  double x = 0.0;      // 12
  double y = 0.0;      // 12
  double az = 0.0;     // 9
  double fuste = 0.0;  // 6
  double otra = 0.0;   // 9: every other column
};

// The whole table for drawing position i into the open script.
void dibuja_cuadro_replanteo_pilas(int i, Reg_AtribDXF& atrib, TArchivoTexto& cdl);

// Reads the listed supports of drawing i and fills the rows (intermediate files, data file, .re6).
void prepara_cuadro_replanteo_pilas(int i, Reg_AtribDXF& atrib, FilasCuadroPilas& filas,
                                    int& num_filas);

void anchos_cuadro_replanteo_pilas(const Reg_AtribDXF& atrib, Reg_AnchosCuadro& anchos);

// The cells, row by row; `pilotes` gets whether the last support written stands on piles, W the
// greatest right end of a row.
void escribe_filas_cuadro_pilas(Reg_AtribDXF& atrib, const Reg_AnchosCuadro& anchos,
                                const FilasCuadroPilas& filas, bool& pilotes, double& W,
                                TArchivoTexto& cdl, int num_filas);

// The title and the headings (Z2 .. Zm+1 for the greatest bearing count m; the pile headings when
// `pilotes`).
void escribe_cabecera_cuadro_pilas(Reg_AtribDXF& atrib, const Reg_AnchosCuadro& anchos,
                                   const FilasCuadroPilas& filas, bool pilotes,
                                   TArchivoTexto& cdl, int num_filas);

// The rules.
void dibuja_lineas_cuadro_pilas(Reg_AtribDXF& atrib, const Reg_AnchosCuadro& anchos,
                                const FilasCuadroPilas& filas, bool pilotes, double W,
                                TArchivoTexto& cdl, int num_filas);
