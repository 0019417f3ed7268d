#pragma once
// The bearing setting-out tables of a pier drawing: the elastomeric pad table "CUADRO REPLANTEO
// APOYOS DE NEOPRENO" and the pot-bearing table "CUADRO REPLANTEO DE APOYOS DE NEOPRENO-TEFLON",
// each followed by the library detail drawing of every bearing it lists.
//
// Both tables cover the supports listed in the drawing's DIBPIL.TMP record (support s = listed
// pier number + 1) and share the layout of the pier setting-out table: h is the text height R2;
// the title at (h/2, 3h), the headings at y = h, the first row at y = -h and every next row 2h
// lower; columns follow each other from x = 0, each a number of characters times R2 times R3
// wide, and every text is centred in its column. The rules run from x = 0 to the table width W
// (the greatest right end of a row) at y = h/2, 2.5h and under each row, and the vertical rules
// from the lowest row rule up to 2.5h. A table that writes no row writes nothing at all.
//
// Order in the script: the cells, the title and headings, the rules, then the details, each
// between "REM " + name and "REM FINAL." + name, every line of its file cut to 200 characters.
// The pad details are read from CarpetaPrograma + "\" + name + ".cdl" (the program folder); the
// pot details from name + ".CDL" in the current folder (the project folder the driver moves to)
// when it is there, from CarpetaPrograma + "\" + name + ".CDL" otherwise.
// A detail file that does not open shows the warning box "Archivo NO encontrado :" + name +
// ".cdl"; the script keeps what was written (the table and that detail's "REM" line) and the run
// ends with the I/O error.
//
// Counts beyond the tables (more than 5 bearings on a listed support) end the run with the range
// error after a memo line naming the limit.

#include <cstdint>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "dxf/entidades_dxf.hpp"

constexpr int kMaxApoyosCuadro = 5;

// ---------------------------------------------------------------------------------------------
// Elastomeric pads

// One listed support, from its NEOP.TMP and Zpilas.TMP records.
struct Reg_PilaNeoprenos {
  std::int32_t pila = 0;        // the listed pier number d
  std::int32_t num_fustes = 0;  // N
  bool neopreno = false;        // the NEOP bearing type is 1 or less
  double b = 0.0;               // plan dimensions, metres (c is 0 for a round pad)
  double c = 0.0;
  double a = 0.0;               // gross height, metres
  double d = 0.0;               // net height as read, millimetres
  std::int32_t num_apoyos = 0;  // k, the NEOP count
  TablaFija<double, 1, kMaxApoyosCuadro> y_apoyo;
  TablaFija<double, 1, kMaxApoyosCuadro> x_apoyo;
  std::int32_t tipo_apoyo = 0;  // 0 anti-skid pad, 1 laminated pad, 2.. pots and the rest
};
using ListaPilasNeoprenos = TablaFija<Reg_PilaNeoprenos, 1, kMaxPilasDibujo>;

// Column widths in drawing units (characters x R2 x R3).
struct Reg_AnchosNeoprenos {
  double pila = 0.0;           // 5
  double fuste = 0.0;          // 6
  double dimensiones = 0.0;    // 12
  double hbruta = 0.0;         // 12
  double hneta = 0.0;          // 9
  double zn = 0.0;             // 9, each
  double observaciones = 0.0;  // 20
};

// The whole table of drawing i (its DIBPIL.TMP record) and the pad details.
void dibuja_cuadro_replanteo_neoprenos(int i, Reg_AtribDXF& atrib, TArchivoTexto& cdl);
void prepara_cuadro_neoprenos(int i, Reg_AtribDXF& atrib, ListaPilasNeoprenos& pilas,
                              int& num_pilas);
void anchos_cuadro_neoprenos(const Reg_AtribDXF& atrib, Reg_AnchosNeoprenos& anchos);
// Writes the cells; `escrito` tells whether any row was written, `ancho_total` is W.
void escribe_filas_cuadro_neoprenos(Reg_AtribDXF& atrib, const Reg_AnchosNeoprenos& anchos,
                                    const ListaPilasNeoprenos& pilas, bool& escrito,
                                    double& ancho_total, TArchivoTexto& cdl, int num_pilas);
void escribe_cabecera_cuadro_neoprenos(Reg_AtribDXF& atrib, const Reg_AnchosNeoprenos& anchos,
                                       const ListaPilasNeoprenos& pilas, TArchivoTexto& cdl,
                                       int num_pilas);
void dibuja_lineas_cuadro_neoprenos(Reg_AtribDXF& atrib, const Reg_AnchosNeoprenos& anchos,
                                    const ListaPilasNeoprenos& pilas, double ancho_total,
                                    TArchivoTexto& cdl, int num_pilas);
void copia_detalles_neoprenos(TArchivoTexto& cdl, Reg_AtribDXF& atrib,
                              const ListaPilasNeoprenos& pilas, int num_pilas);

// ---------------------------------------------------------------------------------------------
// Pot bearings

struct Reg_ApoyoPot {
  std::int32_t numero = 0;   // j, 1..k
  std::int32_t catalogo = 0; // the pot's catalogue number
  std::int32_t tipo = 0;     // kind: 2 free, 3 fixed, 4 guided (bearing 1 of a guided support
                             // with more bearings is guided, the others free)
  bool presente = false;     // the support's bearing type is 2, 3 or 4
  std::int32_t ws = 0;
  std::int32_t l1 = 0;
  std::int32_t l2 = 0;
};

struct Reg_PilaPots {
  std::int32_t pila = 0;        // the listed pier number d
  std::int32_t num_apoyos = 0;  // k
  TablaFija<Reg_ApoyoPot, 1, kMaxApoyosCuadro> apoyos;
};
using ListaPilasPots = TablaFija<Reg_PilaPots, 1, kMaxPilasDibujo>;

struct Reg_AnchosPots {
  double pila = 0.0;          // 5
  double apoyo = 0.0;         // 7
  double denominacion = 0.0;  // 14
  double tipo = 0.0;          // 7
  double fuerza = 0.0;        // 9, "V[kN]" and "H[kN]" each
  double dimension = 0.0;     // 12, each of the sixteen dimension columns
};

// The whole table of drawing i and the pot details.
void dibuja_cuadro_replanteo_pots(int i, Reg_AtribDXF& atrib, TArchivoTexto& cdl);
void prepara_cuadro_pots(int i, Reg_AtribDXF& atrib, ListaPilasPots& pilas, int& num_pilas);
void anchos_cuadro_pots(const Reg_AtribDXF& atrib, Reg_AnchosPots& anchos);
void escribe_filas_cuadro_pots(Reg_AtribDXF& atrib, const Reg_AnchosPots& anchos,
                               const ListaPilasPots& pilas, bool& escrito, double& ancho_total,
                               TArchivoTexto& cdl, int num_pilas);
void escribe_cabecera_cuadro_pots(Reg_AtribDXF& atrib, const Reg_AnchosPots& anchos,
                                  TArchivoTexto& cdl);
void dibuja_lineas_cuadro_pots(Reg_AtribDXF& atrib, const Reg_AnchosPots& anchos,
                               const ListaPilasPots& pilas, double ancho_total, TArchivoTexto& cdl,
                               int num_pilas);
void copia_detalles_pots(TArchivoTexto& cdl, Reg_AtribDXF& atrib, const ListaPilasPots& pilas,
                         int num_pilas);
