#pragma once
// Ultimate-limit-state girder sections of the section step: per station and girder the section
// file "ELUViga<g>Sec<s>" (top slab of the effective width, steel plates, bottom slab, bars) and
// the properties of the steel girder, the bottom slab and the composite section homogenised to
// top-slab concrete (cracked: in a support zone the slab concrete is left out; uncracked: it is
// added back).
//
// The walk of a station that writes those files (escribe_secciones_viga_bj) serves the
// serviceability and construction-phase sections too (secciones_viga_els_bj.hpp): a family of
// sections is the files each girder gets, the slab width they use and the factors of their parts.
//
// Coordinates: x across from the left edge of the girder's slab width (axis at W/2), y upwards
// with 0 at the top face of the deck slab. First moments are about the top face, depths positive.

#include <functional>
#include <string>
#include <vector>

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/geometria_bj.hpp"
#include "bridges/twin_girder/losa_estacion_bj.hpp"
#include "common/tabla.hpp"

// Area, first moment about the top face and second moment about the centroid S/A.
struct AcumuladorSeccionBJ {
  double A = 0.0;
  double S = 0.0;
  double I = 0.0;
};
using AcumuladoresVigasBJ = TablaFija<AcumuladorSeccionBJ, 1, kMaxVigasBJ>;

// Adds a part of area a (factor included), first moment a x |mean y| and own second moment i0;
// a part of area 0 adds nothing.
void acumula_parte_bj(AcumuladorSeccionBJ& acc, double a, double s, double i0);
// Adds the rectangle r times `factor` (area, first moment, own second moment).
void acumula_rectangulo_bj(AcumuladorSeccionBJ& acc, const PuntosContorno& r, double factor);

// Homogenisation factors relative to the top-slab concrete.
struct FactoresHomogeneizacionBJ {
  double n_a = 0.0;      // structural steel
  double n_c = 0.0;      // bottom-slab concrete
  double n_s = 0.0;      // reinforcing steel
  double n_a_inf = 0.0;  // structural steel, time infinity
  double n_s_inf = 0.0;  // reinforcing steel, time infinity
};

// `modelo_ec` the job's Ec model; phi, chi creep and ageing coefficients.
FactoresHomogeneizacionBJ calcula_factores_homogeneizacion_bj(const MaterialesBJ& materiales,
                                                             int modelo_ec, double phi,
                                                             double chi);

// Web thickness (mm) and flange levels (m) kept between plates and between stations.
struct NivelesAlmaBJ {
  double tw = 0.0;
  double Ysup = 0.0;
  double Yinf = 0.0;
};

// What the job gives the girder sections.
struct DatosVigasBJ {
  int num_chapas = 0;
  TablaChapasBJ* chapas = nullptr;  // Yo of bottom plates is stored back
  const LosaInferiorBJ* losa_inferior = nullptr;
  const ArmaduraLosaBJ* armadura_superior = nullptr;
  const ArmaduraLosaBJ* armadura_inferior = nullptr;
};
// The girders' part of the deck section the section steps read (lee_seccion_tablero_bj); the
// bottom plates' Yo is stored back into `seccion`.
DatosVigasBJ datos_vigas_bj(SeccionTableroBJ& seccion);

// The steel rectangles of the plates defined at abscissa x, in the order of the data, for
// girders 1 .. nv of widths `ancho` (m): a horizontal plate centred on the girder (a bottom plate
// hangs from the depth `canto`: its Yo is stored back), the web between the flange levels of
// `niv`, a longitudinal stiffener as two halves beside the web. Each plate (each stiffener half)
// is a new part: `parte` grows by one before its rectangles reach `rectangulo(g, r, material)`
// (material 3 steel, 7 stiffener). With `fija_niveles` the top flange, the bottom flanges and the
// web set the levels and the web thickness of `niv` as they come; otherwise `niv` is only read.
using RectanguloChapaBJ = std::function<void(int g, const PuntosContorno& r, int material)>;
void recorre_chapas_estacion_bj(const DatosVigasBJ& datos, double x, double canto, int nv,
                                const RealesVigasBJ& ancho, NivelesAlmaBJ& niv, bool fija_niveles,
                                int& parte, const RectanguloChapaBJ& rectangulo);

// The parts of a girder section that every family shares, unhomogenised: the steel plates and the
// bottom slab (its thickness f and per girder its width B_g, the plan width times the family's
// reduction).
struct PartesSeccionVigaBJ {
  bool con_losa_inferior = false;
  double espesor_losa_inferior = 0.0;
  AcumuladoresVigasBJ acero;
  AcumuladoresVigasBJ losa_inferior;
  TablaFija<double, 1, kMaxVigasBJ> ancho_losa_inferior{0.0};  // B_g
};

// No part of that kind in a section file (a material code).
constexpr int kSinParteBJ = -1;

// One section file that each girder of a family gets: "<familia><g>Sec<s>", its head's material,
// the material of its top slab and of its bottom slab (kSinParteBJ: the file has not that slab,
// nor its bars) and the factors of its steel and its bars (the bottom slab always takes n_c, the
// top slab 1). `seccion` (when not null) accumulates the section as the file gives it: outside a
// support zone it starts from the family's top slab, then the steel, the bottom slab and the bars
// with the file's factors. A file with bars opens their block with "&Standard" at the first
// top-slab layer and closes it with "&&" after the bottom-slab layers; at a station without bottom
// slab only a file with top slab closes it.
struct ArchivoSeccionVigaBJ {
  std::string familia;
  int material_cabecera = 0;
  int material_losa = kSinParteBJ;
  int material_losa_inferior = kSinParteBJ;
  double n_acero = 1.0;
  double n_armadura = 1.0;
  AcumuladoresVigasBJ* seccion = nullptr;
};

// What sets a family of girder sections apart.
struct FamiliaSeccionesVigaBJ {
  std::vector<ArchivoSeccionVigaBJ> archivos;
  // Per girder the width W and the thickness t of the top slab's contour (m), and the cracked top
  // slab the homogenised sections start from outside a support zone.
  const RealesVigasBJ* ancho = nullptr;
  const RealesVigasBJ* espesor = nullptr;
  const AcumuladoresVigasBJ* losa = nullptr;
  double reduccion_losa_inferior = 1.0;  // of the bottom-slab widths
  // Whether the plates set the web thickness and the flange levels (else they are only read).
  bool fija_niveles = false;
  // Per girder the reference point of the heads (cm); without it, heads without one.
  const RealesVigasBJ* referencia_x = nullptr;
  const RealesVigasBJ* referencia_y = nullptr;
  // Whether a station without top-slab definition stops once the heads are written.
  bool comprueba_losa_superior = false;
};

// Writes the files of `familia` for girders 1..num_vigas of station s: heads, top slab, the plates
// in the order of the data (recorre_chapas_estacion_bj), the bottom slab's two halves beside the
// web at the bottom flange level, the bars of both slabs, block end and close; `partes` gets the
// unhomogenised parts, each file's `seccion` its section. A station where no plate is defined
// stops first with "No se ha definido ninguna chapa en sección " + s.
void escribe_secciones_viga_bj(int s, int num_vigas, const LosaEstacionBJ& geo,
                               const DatosVigasBJ& datos, double n_c,
                               const FamiliaSeccionesVigaBJ& familia, NivelesAlmaBJ& niveles,
                               PartesSeccionVigaBJ& partes);

// The uncracked section of the cracked section m (centroid depth y): in a support zone with the
// slab (area, centroid depth, second moment about its centroid) added back, elsewhere m itself.
void seccion_no_fisurada_bj(bool zona_apoyo, const AcumuladorSeccionBJ& m, double y,
                            double area_losa, double y_losa, double inercia_losa, double& A_N,
                            double& y_N, double& I_N);

struct ResultadosELUVigasBJ : PartesSeccionVigaBJ {
  AcumuladoresVigasBJ mixta;
  TablaFija<double, 1, kMaxVigasBJ> y_H{0.0};
  TablaFija<double, 1, kMaxVigasBJ> y_M{0.0};
  TablaFija<double, 1, kMaxVigasBJ> y_LI{0.0};
  // Uncracked composite section.
  TablaFija<double, 1, kMaxVigasBJ> A_N{0.0};
  TablaFija<double, 1, kMaxVigasBJ> y_N{0.0};
  TablaFija<double, 1, kMaxVigasBJ> I_N{0.0};
};

// The plate definition of plate v that holds x (0: none).
int busca_definicion_chapa_bj(const TablaChapasBJ& chapas, int v, double x);

// Plate kinds that hang from the bottom of the girder: their level is the station's depth less
// their thickness.
bool chapa_fondo_bj(int tipo);
// Plate kinds drawn as a flat rectangle centred on the girder (flanges and bottom plates).
bool chapa_horizontal_bj(int tipo);

// Writes "ELUViga<g>Sec<s>" of girders 1..num_vigas of station s and computes the properties. A
// station where no plate is defined stops the step with "No se ha definido ninguna chapa en
// sección " + s.
void calcula_secciones_viga_elu_bj(int s, int num_vigas, const LosaEstacionBJ& geo,
                                   const DatosVigasBJ& datos,
                                   const FactoresHomogeneizacionBJ& factores,
                                   NivelesAlmaBJ& niveles, ResultadosELUVigasBJ& res);
