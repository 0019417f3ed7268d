#pragma once
// The mixed-section files of the twin-girder checks: for every bar of the deck the composite
// section of one girder at the start of the bar (SECELUINI.MIX, SECINIEF.MIX) and at its end
// (SECELUFIN.MIX, SECFINEF.MIX), written in CarpetaProyecto as "*SEC_MIX_<bar>" blocks that
// lee_seccion_mixta_tipo_calculo reads back: the top slab ("1 "), its reinforcement layers
// ("3 "), the steel plates ("2 ") and the bottom slab ("4 ") with its layers.
//
// Part lines in cm and cm2. Depths are measured downward from the top face of the top slab;
// plate ordinates of the data (Yo) are in m from that face, except stiffeners given from the
// underside (face flag 0), which lie h - Yo below it (h the girder depth at the station).
//
// The ULS files carry the whole slab width of each girder; the SLS files reduce it by the
// shear-lag factor of the station (beta_ancho_eficaz_estacion_bj).

#include <memory>
#include <string>
#include <vector>

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/geometria_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"
#include "common/tabla.hpp"

// The shear-lag factor of station p (at most 1): the end-support, interior-support and span
// factors blended over the quarter of each span next to a support (calcula_beta_estacion_bj),
// computed for every girder from its half width and kept for the last girder, whose slab runs
// from half the spacing to the right deck edge.
double beta_ancho_eficaz_estacion_bj(int p, int vanos, int divisiones, const TablaReplanteo& tabla,
                                     const DatosTablero& tablero);

// Which definition of a table a section takes at a station (tolerance 0.05 m): the one that goes
// on after the station (start of a bar), the one that reached it (end of a bar), or either end.
enum class LadoSeccionBJ { Inicio, Fin, Ambos };

// The first of the definitions 1 .. vanos x divisiones of a table that holds x under `lado`
// (0: none).
int busca_definicion_lado_bj(int vanos, int divisiones, const AbscisasTramos& inicios,
                             const AbscisasTramos& finales, double x, LadoSeccionBJ lado);

// The structural-steel line of **CARACTERISTICAS_MATERIALES: the grade (yield strength in kp/cm2,
// the first four characters of its first field) and the standard mark (its fourth field).
struct AceroChapasBJ {
  int grado = 0;
  std::string norma;
};
// Reads it from ArchivoDatos (a missing block halts with "No se encontró
// **CARACTERISTICAS_MATERIALES en <file>"; a grade that is not a number halts with a message).
AceroChapasBJ lee_acero_chapas_bj();

// The factor that turns a plate width in mm into cm, reduced for thick plates (thickness t in mm)
// so that the nominal yield strength of the grade may be used with them. With the mark "EC3" the
// reduction is never less than that of EN 10025-2's yield strength for the thickness (the factor
// is then 0.1 x that strength over the nominal); the mark "0" keeps 0.1 at every thickness.
double factor_espesor_chapa_bj(double t, int grado, const std::string& norma);
// EN 10025-2's minimum yield strength (MPa) of grade 2350, 2750 or 3550 for a thickness t in mm
// (the 250-400 mm value beyond 400 mm); 0 for any other grade.
double limite_elastico_espesor_bj(int grado, double t);
// The line that tells in a listing that the thick plates keep the nominal yield strength (the
// mark "0"); empty for any other mark.
std::string nota_espesor_chapas_bj(const std::string& norma);

// Everything the sections of a call read, once. Abscissa tables are ready for the lookups.
struct DatosSeccionesMixtasBJ {
  int vanos = 0;
  int divisiones = 0;
  DatosTablero tablero;
  LosaSuperiorBJ losa_superior;
  LosaInferiorBJ losa_inferior;
  ArmaduraLosaBJ armadura_superior;
  ArmaduraLosaBJ armadura_inferior;
  int num_chapas = 0;
  TablaChapasBJ chapas;
  CantoBJ canto;
  TablaReplanteo replanteo;
  // Filled by prepara_datos_secciones_mixtas_bj.
  AbscisasTramos inicios_losa, finales_losa;
  AbscisasTramos inicios_losa_inferior, finales_losa_inferior;
  TablaFija<AbscisasTramos, 1, kMaxCapasArmaduraBJ> inicios_armadura_superior,
      finales_armadura_superior, inicios_armadura_inferior, finales_armadura_inferior;
  TablaFija<AbscisasTramos, 1, kMaxChapasBJ> inicios_chapas, finales_chapas;
  AbscisasTramos inicios_canto, finales_canto;
  // The steel line, read at the first thick plate.
  bool acero_leido = false;
  AceroChapasBJ acero;
};

// Reads the job's tables in the order the files need them (lee_tablero_vigas, the general data,
// slabs, plates, depth, reinforcement, setting-out of BaseObra) and prepares the lookups. The
// readers halt on a missing block or a bad number; without BaseObra + ".RE1" its reader's message
// is shown and the request ends (nothing is written).
std::unique_ptr<DatosSeccionesMixtasBJ> lee_datos_secciones_mixtas_bj();
// Fills the abscissa tables from the definition tables (after filling those by hand).
void prepara_datos_secciones_mixtas_bj(DatosSeccionesMixtasBJ& d);

// What passes from one section to the next: the slab widths, the ineffective half width of the
// last slab written, the web limits and the stiffener levels of the section being written (cm).
struct EstadoSeccionMixtaBJ {
  double beta = 0.0;
  double ancho_eficaz = 0.0;           // top slab, m
  double ancho_eficaz_inferior = 0.0;  // bottom slab, m
  double ancho_no_eficaz = 0.0;        // w_n, m
  double nivel_inicio_alma = 0.0;      // L_ini, cm
  double nivel_fin_alma = 0.0;         // L_fin, cm
  std::vector<double> rigidizadores;   // cm, in the order written
};

// The "2 " lines of the plates that hold at station p (abscissa x) under `lado`, in data order;
// updates the web limits and the stiffener levels. A plate hung from the girder depth (or a
// stiffener given from the underside) where no depth is defined halts with "No se ha definido
// canto en sección <p>"; more than 4 stiffeners at a station halt with "Más de 4 rigidizadores
// longitudinales en sección <p>".
void lineas_chapas_seccion_mixta_bj(DatosSeccionesMixtasBJ& d, int p, double x,
                                    LadoSeccionBJ lado, EstadoSeccionMixtaBJ& estado,
                                    std::vector<std::string>& lineas);

// All part lines of the section of station p under `lado` (the count line is their number).
void lineas_seccion_mixta_bj(DatosSeccionesMixtasBJ& d, int p, LadoSeccionBJ lado, bool esELS,
                             EstadoSeccionMixtaBJ& estado, std::vector<std::string>& lineas);

// Writes the two files of the job (ULS with esELS false, SLS with true), replacing them.
void escribe_secciones_mixtas_bj(bool esELS);
// The same from tables already read.
void escribe_secciones_mixtas_bj(DatosSeccionesMixtasBJ& d, bool esELS);
