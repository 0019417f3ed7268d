#pragma once
// Small readers of the reinforcement program: values of the project data file (ArchivoDatos),
// of the CPA data file (ArchivoCpa), of the pier section files (CarpetaProyecto + "secciones\" +
// name + ".sec") and lengths derived from the intermediate record files. Each reader opens its
// file, finds its block, reads and closes it; none keeps state between calls. A missing header
// and a malformed number are reported in the menu memo and reading goes on.
//
// Readers already built elsewhere and used as they are: lee_cimbra (lectura_pilas.hpp),
// suma_cotas_sz and calcula_profundidad_terreno (archivos_cimentacion_pilas.hpp).
//
// Hoop types ("**ARMADURA_TRANSV_TIPO"), type 1 first, each: a header line "g ... íd s" (group
// count g, diameter d after "í", spacing s), then g groups, each a line with its segment count
// k and k lines of two contour-bar numbers.
//
// Section file: line 5 holds the exterior contour's face count after 36 characters; after the
// line "ARMADURA CONTORNO EXTERIOR" 4 lines, then one line a face (10 characters, its bar count);
// after "**XY_ARMADURAS_CONTORNO_EXTERIOR" one line a bar (8 characters, number, X, Y), faces and
// their bars in order.

#include <string>

// First integer of line n (1 or more) under "**ARMADURA_CIMENTACION".
int lee_armadura_cimentacion_pilas(int n);
// Reinforcement cover, "**RECUBRIMIENTO_ARMADURA" of ArchivoCpa.
double lee_recubrimiento_armadura_pilas();
// Hook length of the starter bars, "**PATILLA_ESPERAS" of ArchivoCpa.
double lee_patilla_esperas_pilas();
// Concrete of the shaft and pile bars: integer 3 of line 2 under "**CARACTERISTICAS_MATERIALES".
int lee_hormigon_pilas();
// Concrete of the footing bars: integer 4 of that line.
int lee_hormigon_cimentacion_pilas();
// The plan dimensions (a, b) under "**ZAPATAS_SECCIONES_TIPO" of the type of support `pila`'s
// first footing step (SZ.TMP); both 0 when that type is 0 or less.
void lee_zapata_tipo_pilas(int pila, double& a, double& b);
// Length of support `pila`'s piles for the bars: (cimbra - foundation level) + |sum of the
// footing steps| - terrain depth (profile of PILOTCIM.TMP, factor its last real, the diameter).
double calcula_longitud_pilote_pilas(int pila);
// Half the first dimension (the diameter) of section type `seccion` (GSF.TMP).
double radio_fuste_circular_pilas(int seccion);
// Total bar count of the exterior contour of the section file `nombre` (+ ".sec").
int cuenta_barras_contorno_pilas(const std::string& nombre);
// Face count of the exterior contour of section type `seccion` (its GSF.TMP name).
int lee_numero_caras_pilas(int seccion);
// Bar count of face `cara` of section type `seccion`.
int lee_barras_cara_pilas(int seccion, int cara);
// X and Y of bar `barra` of face `cara` of section type `seccion`.
double lee_x_barra_contorno_pilas(int seccion, int cara, int barra);
double lee_y_barra_contorno_pilas(int seccion, int cara, int barra);
// Bar `barra` of face `cara` in a shaft's plan cut between section types t1 and t2 at the fraction
// `factor` (0: t1's bar): each type's bar moved as its outline is in the plan (a polygonal type by
// its section's two reference values: x - first, y - second), then interpolated. The caller adds
// the shaft's own position. A t2 that is not polygonal has no bars to interpolate towards: t1's
// bar as it stands.
void posicion_barra_contorno_pilas(int t1, int t2, int cara, int barra, double factor, double& x,
                                   double& y);
// Hoop type t of "**ARMADURA_TRANSV_TIPO": its group count, diameter and spacing.
int lee_grupos_transv_pilas(int tipo);
int lee_diametro_transv_pilas(int tipo);
double lee_separacion_transv_pilas(int tipo);
// Segment-line count of group `grupo` of hoop type `tipo`.
int lee_lineas_grupo_transv_pilas(int grupo, int tipo);
// The two contour-bar numbers of line `linea` of group `grupo` of hoop type `tipo`; when either
// is 0 the memo is cleared and "Entrada Erronea en **ARMADURA_TRANSV_TIPO" written.
void lee_tramo_cerco_pilas(int grupo, int tipo, int linea, int& i1, int& i2);
// The stirrup stretch (1 .. m) of pier drawing `dibujo` that height `h` falls in: stretch k when h
// lies above the previous stretch's own length and not above the running sum of the lengths (0.01
// tolerance), the last such k winning; m (the drawing's stretch count) for h 0 or none. The
// lengths are the drawing's own (its TRAMOPIL.TMP record, two data lines a stretch).
int busca_tramo_altura_pilas(int dibujo, double h);
