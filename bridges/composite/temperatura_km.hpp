#pragma once
// Imposed deformations of the deck bars for the frame program: the axial strain and the curvature
// that temperature and the rheology of the concrete slabs impose on the composite section at the
// start and at the end of every deck bar.
//
// The slabs and the steel girder of a composite section want different free strains. The force
// that brings the slabs to the girder's strain acts at the slab centroid; released on the whole
// section it gives the section's strain and curvature:
//   temperature  εh = 1e-5·Th (slabs), εa = 1.2e-5·Ta (steel), Δ = εa − εh;
//                Ns = E·As·Δ, Ni = E·Ai·Δ, Ms = (c − cs)·Ns, Mi = (c − ci)·Ni;
//                κ = (Ms + Mi)/(E·2I)·100, ε = εa − (Ns + Ni)/(E·2A)
//                (As, Ai: top and bottom slab with their reinforcement);
//   rheology     ε0 = −DeformacionReologica; Ns = E·As·ε0, Ni = E·Ai·ε0,
//                Ms = (cs − c)·Ns, Mi = (ci − c)·Ni; ε = (Ns + Ni)/(E·2A), κ = −(Ms + Mi)/(E·2I)·100
//                (As, Ai: the slabs without reinforcement).
// A, c, I are the whole section's half-section area (cm2), centroid depth (cm, downwards) and
// second moment (cm4); slab areas are doubled (As = 2·area of the slab's half section). Without a
// bottom slab Ai, ci, Ni and Mi are 0. E is the reference modulus of the homogenised sections
// (ModuloAcero, kg/cm2). Curvatures come out in 1/m, strains as pure numbers.
//
// Sections: with por_tipo, the section types TipoSeccionInicioBarra / TipoSeccionFinBarra read
// from ArchivoDatos (lee_seccion_mixta_tipo); without it the effective sections of
// CarpetaProyecto + "SECINIEF.MIX" (number (i − 1)·D + j for the start of bar j of span i) and
// "SECFINEF.MIX" (number (i − 1)·D + j + 1 for its end). A missing block stops the run through
// the header search.
//
// Files of the temperature run, CarpetaProyecto + "HIPTEMP.RES" and "HIPTEMP.AUX", both replaced
// at every run, each with its head line and an empty line, then per bar end (start, then end, the
// bar's global number in both) one line and an empty line:
//   .RES  bar (2), 1000·ε (10, 4), 1000·κ (10, 4), Ns/1000 (10, 2), Ni/1000 (10, 2),
//         (Ms + Mi)/100000 (10, 2), 2A/10000 (10, 3), 2I/1e8 (10, 3), c/100 (10, 3)
//   .AUX  bar (2), Am (10, 2), As (10, 2), Ai (10, 2), cm (10, 2), cs (10, 2), ci (10, 2),
//         c (10, 2), 2A (10, 2), 2I (15, 2)
// Both files are written whole or not at all: a section that cannot be read leaves neither.

#include "bridges/composite/arrastre_tablero.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "common/archivo_texto.hpp"

inline constexpr double kDilatacionHormigon = 0.00001;  // 1/°C
inline constexpr double kDilatacionAcero = 0.000012;    // 1/°C

extern const char* const kCabezaHiptempRes;
extern const char* const kCabezaHiptempAux;

// Per span and bar (1-based), the value at the start and at the end of the bar.
extern TTablaRealesVano CurvaturaTermicaInicio;   // 1/m
extern TTablaRealesVano CurvaturaTermicaFin;
extern TTablaRealesVano DeformacionTermicaInicio;
extern TTablaRealesVano DeformacionTermicaFin;
extern TTablaRealesVano CurvaturaReologicaInicio;  // 1/m
extern TTablaRealesVano CurvaturaReologicaFin;
extern TTablaRealesVano DeformacionReologicaInicio;
extern TTablaRealesVano DeformacionReologicaFin;

// The two table lines (without their line ends) of one section for the temperature.
struct lineas_hiptemp {
  std::string res;
  std::string aux;
};

// Temperature of one section (its properties are recomputed; every part is left active).
// `lineas`, when given, receives its two table lines for bar `barra`.
void calcula_deformacion_termica_seccion(seccion_mixta& seccion, double& curvatura,
                                         double& deformacion, int barra,
                                         lineas_hiptemp* lineas = nullptr);
// Rheology of one section.
void calcula_deformacion_reologica_seccion(seccion_mixta& seccion, double& curvatura,
                                           double& deformacion);

// Every bar end of the deck: the temperature tables and HIPTEMP.RES / HIPTEMP.AUX.
void calcula_deformaciones_termicas(bool por_tipo);
// Every bar end of the deck: the rheology tables. Nothing is written.
void calcula_deformaciones_reologicas(bool por_tipo);
