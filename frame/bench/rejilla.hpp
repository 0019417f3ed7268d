#pragma once
// The generated plane grids of the frame scaling benchmark: a project folder with the structure
// file of the grid, its two concrete sections with their bars and the two materials; the loads
// that the benchmark puts on the bars after reading; and the same grid as the input file of the
// finite-element program it is compared with.
//
// The grid has `columnas` column lines 6 m apart and `niveles` levels 3.5 m apart, the ground level
// clamped. Bars go storey by storey, the columns first and then the beams above them, so the node
// numbering of the reader gives a band of 2·columnas - 1 nodes from two storeys up, whatever the
// number of storeys: the node count grows at a fixed band width. Every beam carries a uniform load
// and the top of the first column of every storey a horizontal force.
//
// Project folder:
//   DATOS\rejilla_<nudos>.eDAT        the grid (one section name a bar: PILAR or VIGA;
//                                     "rejilla_<nudos>_<columnas>" for other column counts)
//   DATOS\secciones.eDAT              one column and one beam: what the input file's sections
//                                     are taken from
//   SECCIONES\PILAR.SEC, VIGA.SEC     concrete rectangles with their bars
//   MATERIALES\HA-30.MAT, B-500-S.MAT concrete and reinforcing steel
//   CCX\rejilla_<nudos>.inp           the same grid for the finite-element program

#include <cstdint>
#include <string>

#include "frame/estructura.hpp"

namespace rejilla {

inline constexpr double Vano = 6.0;            // [m] between column lines
inline constexpr double Altura = 3.5;          // [m] storey height
inline constexpr double CargaViga = 25.0;      // [kN/m] downwards on every beam
inline constexpr double FuerzaPlanta = 10.0;   // [kN] towards +X at the top of the first column
inline constexpr int ColumnasDefecto = 5;     // a band of 9 nodes: the developers' grid
inline constexpr int ColumnasBandaAncha = 20; // a band of 39 nodes

struct Rejilla {
  int columnas = ColumnasDefecto;
  int niveles = 2;  // at least 2

  std::int64_t nudos() const { return static_cast<std::int64_t>(columnas) * niveles; }
  std::int64_t barras() const {
    return static_cast<std::int64_t>(niveles - 1) * (2 * columnas - 1);
  }
  // Band width the reader's numbering gives (in nodes).
  int ancho_banda() const { return niveles > 2 ? 2 * columnas - 1 : 2; }
};

// The grid of about `nudos` nodes with `columnas` column lines (nudos / columnas levels, at least 2).
Rejilla rejilla_de_nudos(std::int64_t nudos, int columnas = ColumnasDefecto);

// Name of the grid's files without extension: "rejilla_<nudos>", "rejilla_<nudos>_<columnas>"
// for other than ColumnasDefecto column lines.
std::string nombre_rejilla(const Rejilla& r);

// Section properties of a bar as the structure reader gives them (one station: prismatic bars).
struct PropiedadesBarra {
  double area = 0.0, inercia_y = 0.0, inercia_z = 0.0, e = 0.0, g = 0.0;
};

// Writes the project folder (system form, ending with "\"): materials, sections, the grid's
// structure file and the probe of the two sections. Existing files are replaced.
void escribe_proyecto(const std::string& carpeta, const Rejilla& r);

// Reads the probe structure file of the project with the suite's reader: the properties of a
// column (PILAR) and of a beam (VIGA).
void propiedades_secciones(const std::string& carpeta, PropiedadesBarra& pilar,
                           PropiedadesBarra& viga);

// Puts the grid's loads on the bars of a model read from its structure file: a uniform load on
// every horizontal bar and the storey force at the top of every column standing on X = 0.
// Returns the number of loads.
std::int64_t aplica_cargas(TEstructura& e);

// Writes the finite-element input file of the grid (host path): `elementos` two-node beam
// elements a bar (the grid's nodes keep their numbers, level by level; inner nodes follow) with a
// rectangular section of the bar's area and in-plane inertia, the ground nodes clamped, the beam
// loads as distributed loads, the storey forces as node loads, one static step and the
// displacements of every node printed.
void escribe_entrada_ccx(const std::string& ruta_host, const Rejilla& r,
                         const PropiedadesBarra& pilar, const PropiedadesBarra& viga,
                         int elementos = 1);

}  // namespace rejilla
