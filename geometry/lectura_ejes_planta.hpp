#pragma once
// Reader of the plan axes of the current project data file (ArchivoDatos) under a header given by
// the caller (the walls program uses "**DEF_EJES_PLANTA_SUP" and "**DEF_EJES_PLANTA_INF").
//
// Every value is read number by number (across blanks), and each item below starts a new line:
// the rest of its line is skipped. A malformed number throws ErrorES (106), which ends the request.
//   number of axes (0 to 30)
//   per axis:
//     its name: the first 80 characters of the line
//     start chainage
//     number of elements (0 to 1291)
//     per element three lines:
//       x, y of the start point
//       x, y of the end point
//       R, then A_in and A_out when R is not 0; R alone for a straight whose two points differ;
//       R and one more value (kept in a_entrada) when R is 0 and the two points are equal
//     an integer (kept in alzado_asociado)
//     number of rows (0 to 20, kept in num_ejes_asociados)
//     per row one line: two reals (kept in d_as and d_pa) and a side letter, the first "D", "I",
//     "d" or "i" after them on the same line (any other character skipped), kept as read
// The element chainages (pk_inicio, pk_fin) are not read: they stay 0 for the alignment routines
// of the calling programs. A parameter that a line does not give is 0.
//
// Halts (message shown, then Detencion): a missing file or header; a count outside its table
// (message naming the count, the axis and the header); a row whose line ends before a side letter
// (error dialog "Error leyendo peralte asociado en cabecera" and "<header>. Revise los datos.", one
// line each).

#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "geometry/ejes_planta.hpp"

constexpr int kMaxEjesPlanta = 30;

using TEjesPlanta = TablaFija<eje_planta, 1, kMaxEjesPlanta>;

// A count read on its own line; outside 0 .. maximo it halts with "Número de <que> <n> fuera de
// rango (0 a <maximo>)" + donde.
int lee_cuenta_en_rango(TArchivoTexto& f, int maximo, const std::string& que,
                        const std::string& donde);

// Reads the axes under `cab` of ArchivoDatos into entries 1 .. num_ejes of `ejes`, each one a fresh
// record (the entries after them are left alone); ends with
// comprueba_lectura_zir(cab, ArchivoDatos).
void lee_ejes_en_planta(const std::string& cab, int& num_ejes, TEjesPlanta& ejes);

// Reads the axes under `cab` of ArchivoDatos (the block layout above, but the side letter of an
// associated-axis row may lie on a later line) into entries 1 .. num_ejes of `ejes`, each one a
// fresh record; chainages are not computed (calcula_pk_tramos_eje). A malformed number is reported
// after the block by comprueba_lectura_numero(cab, ArchivoDatos); no side letter before the end
// of the file shows "Error leyendo peralte asociado en cabecera" + cab + ". Revise los datos." and
// halts.
void lee_ejes_planta(int& num_ejes, TEjesPlanta& ejes, const std::string& cab);

// With a number-reading error pending on the open data file: "Error de lectura numero en " + texto
// + " de " + the file as shown on screen (ruta_pantalla), and a halt.
void comprueba_lectura_numero(const std::string& texto, const std::string& archivo);
