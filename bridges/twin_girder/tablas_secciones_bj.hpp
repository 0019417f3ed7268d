#pragma once
// The section tables of the section step (BaseObra + ".CDG", ".ARE", ".SPI", ".SPD", ".SPC",
// ".ULF", ".ULN", ".S0F", ".S0N", ".SFF", ".SFN"): the row formats, the append of one row, the
// readers of single values and the strains of a girder section under a free-strain difference
// between steel and concrete.
//
// Every table holds one row per station in station order: the row of station s is the s-th line
// after the table's head, the (s + 5)-th line after its bracketed header line ("[CENTROS DE
// GRAVEDAD]", "[ÁREA DE LA SECCIÓN]" or "[SECCIONES]"). Fields are separated by blanks. Depths are
// positive downwards from the top face of the deck slab (m), areas m2, second moments m4.

#include <string>

#include "common/tabla.hpp"

// I(v, w): integer v right-aligned in w characters.
std::string entero_tabla_bj(int v, int w);
// R(v, w, d): v in fixed notation with d decimals, right-aligned in w characters (longer when the
// value needs it).
std::string real_tabla_bj(double v, int w, int d);

// Area, centroid depth and second moment of one section.
struct ValoresSeccionBJ {
  double A = 0.0;
  double y = 0.0;
  double I = 0.0;
};

// Row of ".SPI", ".SPD" or ".SPC": station, chainage, then steel girder, top slab and bottom slab
// (0, 0, 0 without bottom slab).
std::string fila_seccion_parcial_bj(int s, double pk, const ValoresSeccionBJ& acero,
                                    const ValoresSeccionBJ& losa_superior,
                                    const ValoresSeccionBJ& losa_inferior);
// Row of ".ULF", ".ULN", ".S0F", ".S0N", ".SFF" or ".SFN": girder 1, girder NumeroVigas and, with
// 3 or more girders, girder 2.
std::string fila_seccion_mixta_bj(int s, double pk, int num_vigas, const ValoresSeccionBJ& izquierda,
                                  const ValoresSeccionBJ& derecha, const ValoresSeccionBJ& central);

// The values of a ".CDG" row (centroid depths, m). Index 1 girder 1, 2 girder NumeroVigas, 3
// girder 2.
struct FilaCdgBJ {
  TablaFija<double, 1, 3> elu{0.0};         // ultimate limit state, cracked
  TablaFija<double, 1, 3> servicio{0.0};    // serviceability at time zero, cracked
  TablaFija<double, 1, 3> constructivo{0.0};  // construction-phase steel section
  double losa_superior = 0.0;
  double losa_inferior = 0.0;  // written when con_losa_inferior
  double diafragma_1 = 0.0;
  double diafragma_2 = 0.0;    // written when dos_perfiles
  // False when the station's span has no diaphragm: both profile columns take the dash filler.
  bool con_diafragmas = true;
  double canto = 0.0;
};
std::string fila_cdg_bj(int s, double pk, int num_vigas, bool con_losa_inferior, bool dos_perfiles,
                        const FilaCdgBJ& v);

// The values of an ".ARE" row (m2). Index 1 girder 1, 2 girder NumeroVigas, 3 girder 2.
struct FilaAreaBJ {
  TablaFija<double, 1, 3> vigas{0.0};  // steel girder, plates alone
  double losa_superior = 0.0;
  double losa_inferior = 0.0;
  double diafragma_1 = 0.0;
  double diafragma_2 = 0.0;
};
std::string fila_area_bj(int s, double pk, int num_vigas, bool con_losa_inferior, bool dos_perfiles,
                         const FilaAreaBJ& v);

// Appends one line to base + "." + extension: the file is opened for reading (its message when it
// cannot be), reopened for appending, the line written and the file closed. While an
// AmbitoEscrituraK4BJ is alive (materiales_kalmor4_bj.hpp) the rows of an existing table are kept
// and written at its end once; the readers below read such a table as written.
void anade_fila_tabla_bj(const std::string& base, const std::string& extension,
                         const std::string& linea);

// Field i of the row of station s of base + ".CDG", base + ".ARE" or base + "." + extension (a
// table headed "[SECCIONES]"). The file is opened and searched again for every value; a value
// that does not read shows "Error al leer de archivo <base>.CDG en sección <s> el valor <i>" (the
// same with ".ARE" or "." + extension) and halts.
double lee_valor_cdg_bj(const std::string& base, int s, int i);
double lee_valor_area_bj(const std::string& base, int s, int i);
double lee_valor_tabla_bj(const std::string& base, const std::string& extension, int s, int i);

// The first of the three composite fields (A, y, I) of girder g in the composite tables: 3 for
// girder 1, 6 for the last, 9 otherwise; and the girder's partial-section table ("SPI", "SPD",
// "SPC").
int campo_mixta_bj(int g, int num_vigas);
std::string tabla_parcial_bj(int g, int num_vigas);

// While one is alive, the three readers above read each table once, at its first value, and
// answer the later values from memory: the same values and messages, for steps that read
// thousands of values of tables they do not write. One scope at a time counts.
class AmbitoTablasSeccionesBJ {
 public:
  AmbitoTablasSeccionesBJ();
  ~AmbitoTablasSeccionesBJ();
  AmbitoTablasSeccionesBJ(const AmbitoTablasSeccionesBJ&) = delete;
  AmbitoTablasSeccionesBJ& operator=(const AmbitoTablasSeccionesBJ&) = delete;

  struct Tablas;

 private:
  Tablas* tablas_;
  Tablas* anterior_;
};

// Strains of one end of a girder bar: the fibres of the section and its axial strain and
// curvature (positive curvature: strain growing downwards).
struct DeformacionesTemperaturaBJ {
  double sup_losa = 0.0;      // top of the top slab
  double inf_losa = 0.0;      // bottom of the top slab
  double sup_acero = 0.0;     // top of the steel
  double inf_acero = 0.0;     // bottom of the steel
  double sup_losa_inf = 0.0;  // top of the bottom slab (sections with bottom slab)
  double inf_losa_inf = 0.0;  // bottom of the bottom slab (sections with bottom slab)
  double e0 = 0.0;            // axial strain
  double kappa = 0.0;         // curvature
};

// Girder g of NumeroVigas `num_vigas` at rows a (values `ini`) and a + 1 (values `fin`) of the
// section tables of `base`: top-slab thickness e and girder depth c at row a, d and b at row a + 1;
// a row in a support zone gives 0 for everything. es, ec the free strains of steel and concrete,
// k the modular ratio of the top slab.
void calcula_tensiones_temperatura_bj(const std::string& base, int a, int num_vigas, int g,
                                      double e, double c, double d, double b, bool zona_a,
                                      bool zona_b, double es, double ec, double k,
                                      DeformacionesTemperaturaBJ& ini,
                                      DeformacionesTemperaturaBJ& fin);
// The same with a bottom slab of modular ratio k2: top-slab thickness g, girder depth e and
// bottom-slab thickness c at row a; f, d and b at row a + 1.
void calcula_tensiones_temperatura_li_bj(const std::string& base, int a, int num_vigas, int gv,
                                         double g, double e, double c, double f, double d,
                                         double b, bool zona_a, bool zona_b, double es, double ec,
                                         double k, double k2, DeformacionesTemperaturaBJ& ini,
                                         DeformacionesTemperaturaBJ& fin);
