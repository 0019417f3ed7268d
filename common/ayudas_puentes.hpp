#pragma once
// Small helpers of the bridge programs: the simplified bending design of a reinforced-concrete
// rectangle, the concrete modulus of deformation by model, the strength-gain factor of young
// concrete, a range of types read from a data line, three readers of the job's setting-out file,
// the rotation of a point, the total weight of a design vehicle, a test on support types and twice
// the mean span length of the composite-bridge deck model.
//
// Units and conventions:
//  - Bending design: strengths fck, fyk in N/mm2, lengths in m, the moment in kN m; the areas come
//    out in cm2 (fcd = fck / gamma_c x 1000 in kN/m2, fyd = fyk / gamma_s / 10 in kN/cm2). The sign
//    of the moment is ignored.
//  - Concrete modulus: the strength f in kg/cm2, the modulus in t/m2.
//  - Ages in days; angles of gira_punto in radians, counter-clockwise (callers convert grads with
//    pi / 200); azimuths of the setting-out file in grads.
//  - Setting-out file: BaseObra + ".RE1", block "**REPLANTEO_EN_PLANTA": one line per setting-out
//    point of the deck axis, spans x divisions + 1 lines from the start of the deck. Of each line
//    the fifth number is the azimuth of the axis (grads) and the eighth field the deck width (m).
//    The readers open the file, find the block (both halt when missing), read and close it.
//  - Tables keep the bounds of their callers: deck widths 0..1290, support types 0..44; an index
//    past them ends the request with ErrorRango.
//  - Halts (Detencion) come after their message: alfa_fc for an age not above 0, the readers for a
//    missing file or block, a width or type that does not read, or a setting-out file that ends
//    before the point being read.

#include <functional>
#include <string>
#include <string_view>

#include "common/registros_puente.hpp"
#include "common/tabla.hpp"

// Deck widths at the setting-out points, indexed by point from 0.
using TAnchosTablero = TablaFija<double, 0, 1290>;
// Support type codes of the deck's supports, indexed from 0.
using TTiposApoyo = TablaFija<int, 0, 44>;

// Simplified rectangular-block design of a rectangle b x d (d the effective depth, dp the depth of
// the compression reinforcement) for the moment M. Below Mlim = 0.375 U0 d (U0 = 0.85 fcd b d)
// only tension reinforcement; from Mlim on, compression reinforcement takes (M - Mlim) / (d - dp).
// A tension area below 0.04 Ac fcd / fyd (Ac = b (d + dp)) is multiplied by
// 1.5 - 12.5 As fyd / (Ac fcd) and `minima_aplicada` is set; otherwise it is cleared.
void dimensiona_flexion_rectangular(double& area_compresion, double& area_traccion,
                                    bool& minima_aplicada, double b, double d, double dp,
                                    double fck, double fyk, double gamma_c, double gamma_s,
                                    double M);

// Modulus of deformation of concrete of strength f by model: 1: 190000 sqrt(f); 2: 145000 sqrt(f);
// 3: the secant modulus 850000 (f/10 + 8)^(1/3); 4: 1000000 (f/10 + 8)^(1/3); 5: the user's value,
// the second field of the line after "**MODELO_EC" of ArchivoDatos (a missing block halts; a line
// without a readable second field shows its message and gives the model 3 value). Any other model
// number gives 0, a modulus no caller can take for a real one.
double calcula_modulo_Ec(int modelo, double f);

// Strength-gain factor of concrete at age t: 1.4518 t^0.75 / (t^0.75 + 5.5) (1.0000 at 28 days).
// An age not above 0 shows its message and halts.
double alfa_fc(double t);

// A range of types from a data line: the line is split at `separador` and its second field,
// "3a7", at `caracter_rango` (tried as given, then in upper case). Without the range character ok
// is false and the types are left as they were; a type that does not read halts.
void lee_rango_tipos(const std::string& linea, std::string_view separador,
                     std::string_view caracter_rango, bool& ok, int& tipo_final,
                     int& tipo_inicial);

// Deck width of each setting-out point, from the eighth field of its line; a line with fewer than
// eight fields leaves its entry as it was. Spans and divisions come from lee_datos_generales.
void lee_anchos_tablero_re1(TAnchosTablero& anchos);
// Mean of the azimuths (grads) of the vanos x divisiones + 1 setting-out points. The job title is
// accepted and not used.
void azimut_medio_re1(const std::string& titulo, int vanos, int divisiones, double& azimut_medio);
// Azimuth of setting-out point n + 1 minus that of point n (points counted from 1), in grads.
double variacion_azimut_re1(int n);

// (x, y) turned by the angle a (radians, counter-clockwise) about the origin.
void gira_punto(double& x_girado, double& y_girado, double x, double y, double a);

// Sum of the axle loads of the vehicle's axles 1 to num_ejes; 0 without axles.
double peso_total_camion(const camion& vehiculo);

// Whether any of the codes 0 to n is 2 or 4.
void comprueba_tipos_apoyo(int n, const TTiposApoyo& tipos, bool& encontrado);

// Gives the mean span length (m) of the composite-bridge deck model in its argument. The deck
// model sets it when it is built (it recomputes its span lengths from its setting-out points);
// until then it is empty.
using TLuzMediaTablero = std::function<void(double& luz_media)>;
extern TLuzMediaTablero CalculaLuzMediaTablero;

// Twice the mean span length of the deck model, at most 150 m. Without a deck model
// (CalculaLuzMediaTablero empty) the mean span is 0, and so is the result.
double calcula_doble_luz_media();
