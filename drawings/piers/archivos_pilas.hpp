#pragma once
// The pier programs' intermediate record files of shafts, bearings and deck sections: SF.TMP
// (pier sections of each support), GSF.TMP (pier section types), Zpilas.TMP (bearing coordinates),
// ZCIM.TMP (foundation levels), NEOP.TMP (bearings) and GEOMSEC.TMP (deck cross-sections). The
// creators read the project data file and the job's companion files once per run; the accessors
// then fetch one record by number (each opens its file, reads one record and closes it again).
//
// One implementation for both pier programs; where they differ, the run setting
// (programa_pilas.hpp) decides: the geometry program's creators write their tracking line to the
// memo and to "Error.err", its not-found texts name the file with the project folder, it reads a
// ".RE3" bearing line from its last three fields and draws a circular shaft with 35 points; the
// reinforcement program writes no tracking line, names the file in lower case, reads a ".RE3"
// bearing's x, y, z from the line after its label and draws a circular shaft with 2 points. Both
// take a pot bearing's sizes from the catalogue by its number (the values after the number on its
// data line are the catalogue layout's L1, L2 and Ws, no sizes).
//
// A count beyond a record's table is refused as it is read, with a memo line naming the block and
// the limit: more than 10 sections of a support end the run with the range error; a bearing count
// beyond 10 is refused by the bearing reader (the support then has none).

#include <cstdint>
#include <string>

#include "common/tabla.hpp"
#include "drawings/piers/registros_pilas.hpp"
#include "drawings/piers/secciones_poligonales_pilas.hpp"
#include "drawings/piers/seguimiento_pilas.hpp"

constexpr int kMaxSeccionesSF = 10;
constexpr int kMaxApoyosPila = 10;
constexpr int kValoresGeomsec = 10;

// Record sizes.
constexpr int kTamSF = 128;
constexpr int kTamGSF = 408;
constexpr int kTamZpilas = 248;
constexpr int kTamZCIM = 8;
constexpr int kTamNEOP = 160;
constexpr int kTamGEOMSEC = 80;

// Each record type below is followed by its layout, the byte of each field, and its file
// (registros_pilas.hpp): the name in the project folder, the name the geometry program's
// not-found warning gives (after the project folder when true), the record size and the fields;
// FAMILIA_PILAS gives the file's routines crea_tmp_<x>, abre_tmp_<x>, lee_tmp_<x>,
// escribe_tmp_<x>, cierra_tmp_<x> and registro_<x>.

// SF.TMP: pier sections of one support.
struct RegistroSF {
  std::int32_t num_secciones = 0;
  TablaFija<double, 1, kMaxSeccionesSF> cota;        // height of each section
  TablaFija<std::int32_t, 1, kMaxSeccionesSF> tipo;  // GSF record of each section
  bool operator==(const RegistroSF&) const = default;
};
inline constexpr CampoPilas<RegistroSF> kCamposSF[] = {
    campo_pilas<&RegistroSF::num_secciones>(0),
    campo_pilas<&RegistroSF::cota>(8),
    campo_pilas<&RegistroSF::tipo>(88),
};
inline constexpr FamiliaPilas<RegistroSF> kArchivoSF{"SF.TMP", "SF.TMP", false, kTamSF, kCamposSF};
FAMILIA_PILAS(sf, RegistroSF, kArchivoSF)

// GSF.TMP: one pier section type; only the fields of its kind are filled.
struct RegistroGSF {
  std::int32_t tipo_fuste = 0;  // 0 circular, 1 rectangular, 2 polygonal
  // Kind 0.
  double diametro_exterior = 0.0;
  double diametro_interior = 0.0;  // 0: solid
  std::int32_t barras_exterior = 0;
  std::int32_t barras_interior = 0;
  std::int32_t num_fustes_circular = 0;
  double separacion_circular = 0.0;
  // Kind 1.
  double ancho = 0.0;
  double canto = 0.0;
  double ancho_hueco = 0.0;
  double canto_hueco = 0.0;
  std::int32_t barras_ancho_exterior = 0;
  std::int32_t barras_canto_exterior = 0;
  std::int32_t barras_ancho_interior = 0;
  std::int32_t barras_canto_interior = 0;
  std::int32_t num_fustes_rectangular = 0;
  double separacion_rectangular = 0.0;
  // Kind 2.
  std::string nombre_seccion;
  double inercia_torsion = 0.0;
  double bw = 0.0;
  double hw = 0.0;
  std::int32_t num_fustes_poligonal = 0;
  double separacion_poligonal = 0.0;
  bool operator==(const RegistroGSF&) const = default;
};
inline constexpr CampoPilas<RegistroGSF> kCamposGSF[] = {
    campo_pilas<&RegistroGSF::tipo_fuste>(0),
    campo_pilas<&RegistroGSF::diametro_exterior>(8),
    campo_pilas<&RegistroGSF::diametro_interior>(16),
    campo_pilas<&RegistroGSF::barras_exterior>(24),
    campo_pilas<&RegistroGSF::barras_interior>(28),
    campo_pilas<&RegistroGSF::num_fustes_circular>(32),
    campo_pilas<&RegistroGSF::separacion_circular>(40),
    campo_pilas<&RegistroGSF::ancho>(48),
    campo_pilas<&RegistroGSF::canto>(56),
    campo_pilas<&RegistroGSF::ancho_hueco>(64),
    campo_pilas<&RegistroGSF::canto_hueco>(72),
    campo_pilas<&RegistroGSF::barras_ancho_exterior>(80),
    campo_pilas<&RegistroGSF::barras_canto_exterior>(84),
    campo_pilas<&RegistroGSF::barras_ancho_interior>(88),
    campo_pilas<&RegistroGSF::barras_canto_interior>(92),
    campo_pilas<&RegistroGSF::num_fustes_rectangular>(96),
    campo_pilas<&RegistroGSF::separacion_rectangular>(104),
    campo_pilas<&RegistroGSF::nombre_seccion>(112),
    campo_pilas<&RegistroGSF::inercia_torsion>(368),
    campo_pilas<&RegistroGSF::bw>(376),
    campo_pilas<&RegistroGSF::hw>(384),
    campo_pilas<&RegistroGSF::num_fustes_poligonal>(392),
    campo_pilas<&RegistroGSF::separacion_poligonal>(400),
};
inline constexpr FamiliaPilas<RegistroGSF> kArchivoGSF{
    "GSF.TMP", "\\GSF.TMP", true, kTamGSF, kCamposGSF};
FAMILIA_PILAS(gsf, RegistroGSF, kArchivoGSF)

// Zpilas.TMP: bearing coordinates of one support.
struct RegistroZpilas {
  std::int32_t num_apoyos = 0;
  TablaFija<double, 1, kMaxApoyosPila> x, y, z;  // of bearing i, side by side by bearing
  bool operator==(const RegistroZpilas&) const = default;
};
inline constexpr CampoPilas<RegistroZpilas> kCamposZpilas[] = {
    campo_pilas<&RegistroZpilas::num_apoyos>(0),
    campo_pilas<&RegistroZpilas::x>(8, 24),
    campo_pilas<&RegistroZpilas::y>(16, 24),
    campo_pilas<&RegistroZpilas::z>(24, 24),
};
inline constexpr FamiliaPilas<RegistroZpilas> kArchivoZpilas{
    "Zpilas.TMP", "\\Zpilas.tmp", true, kTamZpilas, kCamposZpilas};
FAMILIA_PILAS(zpilas, RegistroZpilas, kArchivoZpilas)

// ZCIM.TMP: the foundation level of one support.
struct RegistroZCIM {
  double cota = 0.0;
  bool operator==(const RegistroZCIM&) const = default;
};
inline constexpr CampoPilas<RegistroZCIM> kCamposZCIM[] = {campo_pilas<&RegistroZCIM::cota>(0)};
inline constexpr FamiliaPilas<RegistroZCIM> kArchivoZCIM{
    "ZCIM.TMP", "/Zcim.tmp", true, kTamZCIM, kCamposZCIM};
FAMILIA_PILAS(zcim, RegistroZCIM, kArchivoZCIM)

// NEOP.TMP: bearings of one support.
struct RegistroNEOP {
  std::int32_t num_apoyos = 0;
  double dimension_a = 0.0;  // metres
  double dimension_b = 0.0;  // metres (diameter of a round bearing)
  double dimension_c = 0.0;  // metres (0 for a round bearing)
  std::int32_t tipo = 0;     // 0-1 elastomeric, 2 PL, 3 PF, 4 PU pots, 5-6 no sizes
  double cero = 0.0;         // always 0
  double dimension_d = 0.0;  // types 0-1: the fourth value as read
  TablaFija<double, 1, kMaxApoyosPila> posicion;  // offset of bearing i across the deck
  bool operator==(const RegistroNEOP&) const = default;
};
inline constexpr CampoPilas<RegistroNEOP> kCamposNEOP[] = {
    campo_pilas<&RegistroNEOP::num_apoyos>(0),
    campo_pilas<&RegistroNEOP::dimension_a>(8),
    campo_pilas<&RegistroNEOP::dimension_b>(16),
    campo_pilas<&RegistroNEOP::dimension_c>(24),
    campo_pilas<&RegistroNEOP::tipo>(32),
    campo_pilas<&RegistroNEOP::cero>(40),
    campo_pilas<&RegistroNEOP::dimension_d>(48),
    campo_pilas<&RegistroNEOP::posicion>(80),
};
inline constexpr FamiliaPilas<RegistroNEOP> kArchivoNEOP{
    "NEOP.TMP", "\\Neop.tmp", true, kTamNEOP, kCamposNEOP};
FAMILIA_PILAS(neop, RegistroNEOP, kArchivoNEOP)

// GEOMSEC.TMP: one deck cross-section; value 1 is the deck's top width.
struct RegistroGEOMSEC {
  TablaFija<double, 1, kValoresGeomsec> valor;
  bool operator==(const RegistroGEOMSEC&) const = default;
};
inline constexpr CampoPilas<RegistroGEOMSEC> kCamposGEOMSEC[] = {
    campo_pilas<&RegistroGEOMSEC::valor>(0)};
inline constexpr FamiliaPilas<RegistroGEOMSEC> kArchivoGEOMSEC{
    "GEOMSEC.TMP", "\\geomsec.tmp", true, kTamGEOMSEC, kCamposGEOMSEC};
FAMILIA_PILAS(geomsec, RegistroGEOMSEC, kArchivoGEOMSEC)

// Creators, in the driver's order. n is the number of supports.
void Creaf_f_sf(int n);
void Creaf_f_Gsf();
void Creaf_f_Z_pilas();
void Creaf_f_Z_Cim();
void Creaf_f_Neop();
void Creaf_Geom_Sec();

// Accessors. s is a support (1..n), t a section type (a GSF record).
std::int32_t numero_secciones_pila(int s);
std::int32_t tipo_seccion_pila(int s, int j);
double altura_seccion_pila(int s, int j);
// Sum of the heights of sections 1 to k (0 for k of 0 or less).
double suma_alturas_pila(int s, int k);
std::int32_t tipo_fuste_seccion(int t);
// Of the type of the support's last section (the support must have sections).
std::int32_t numero_fustes_pila(int s);
// Of the type of the support's last section; 0 for a support without sections.
double separacion_fustes_pila(int s);
// Outline points of a shaft of type t: circular 35 (geometry) or 2 (reinforcement), rectangular
// 4, polygonal the count of its section file, 0 for any other kind.
int puntos_contorno_seccion(int t);
// The outline point count of a polygonal section file (secciones\<nombre>.sec): line 5 from
// column 37.
int lee_numero_vertices_sec(const std::string& nombre);
// Two reals of the section file's block "CARACTERISTICAS MECANICAS" (the line five lines after
// it): the first into valor_2, the second into valor_1; both 0 first.
void caracteristicas_seccion_poligonal(int t, double& valor_1, double& valor_2);
// Outlines (z 0, every point visible). Circular shaft of type t: two opposite points at half the
// outer diameter, angles 0 and 180 degrees (n only bounds them). Rectangular shaft: (-w/2, -d/2),
// (w/2, -d/2), (w/2, d/2), (-w/2, d/2).
void contorno_circular_seccion(int t, int n, PuntosContornoPilas& puntos);
void contorno_rectangular_seccion(int t, PuntosContornoPilas& puntos);
// Bearings of support s, widened by `margen`: a rectangle of half sizes (C + margen)/2 along x
// and (B + margen)/2 along y; a circle of n points of radius (B + margen)/2 from angle 0 in
// steps of 360/n degrees.
void contorno_rectangular_neopreno(int s, PuntosContornoPilas& puntos, double margen);
void contorno_circular_neopreno(int s, int n, PuntosContornoPilas& puntos, double margen);
// Shift the first n points of an outline, making every one visible: traslada_contorno maps x to
// c + (x - a) and y to y - b; desplaza_contorno adds dx to x and dy to y.
void traslada_contorno(PuntosContornoPilas& puntos, int n, double a, double b, double c);
void desplaza_contorno(PuntosContornoPilas& puntos, int n, double dx, double dy);

double cota_cimentacion_pila(int s);
double lee_x_apoyo(int s, int i);
double ordenada_apoyo(int s, int i);
double cota_apoyo(int s, int i);
// Least z over bearings 1 to k (bearing 1's when k is below 2).
double cota_minima_apoyos(int s);
// Transverse position of bearing i: (offset - deck width / 2) / cos(skew of the support), with
// the width of the support's deck section, divisions x (s - 1) + 1.
double posicion_transversal_apoyo(int s, int i);
// Value j (1..10) of deck section k.
double valor_geometria_seccion(int j, int k);
// The whole record of deck section k through the caller's open file.
void lee_seccion_geomsec(int k, RegistroGEOMSEC& registro, ArchivoRegistrosPilas& f);
