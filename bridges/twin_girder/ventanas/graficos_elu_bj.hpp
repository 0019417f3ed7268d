#pragma once
// Ultimate-limit-state charts of the twin-girder results window: the bending charts of the
// composite and of the steel section, the shear chart and the chart of the interaction factors of
// the moment or shear envelopes, all along the worst girder on the common chart frame
// (graficos_bj.hpp), and the moment-shear interaction diagram of one cross-section.
//
// Values as the result listings hold them (kN, m·kN): the readers of flexion_elu_bj.hpp and
// cortante_elu_bj.hpp called without dividing. The girder line has n = spans × divisions
// elements (lee_datos_generales); element i runs from station i − 1 to station i.
//
// Bending charts draw every moment with reversed sign (a positive moment below the axis, on the
// side it stretches) and take their range from the reversed values; their axis is labelled with
// the moments themselves (the label below the axis reads the positive moment the listing prints
// there) and its title says that a sagging moment goes down. The shear chart draws the values as
// they are and also −VRd, both within its range. (The first design labelled the bending axis with
// the reversed values, so that a sagging Mrd of 40,000 m·kN read −40,000, and left −VRd out of the
// shear chart's range, below its window.) The abscissa is the station's distance in metres
// (graficos_bj.hpp). Every routine hands back the top of its value axis and its tick
// spacing in `tope` and `paso`; the diagram hands back the right end of its M axis, the top of
// its V axis and both tick spacings.

#include <string>

#include "bridges/composite/listados_seccion_mixta.hpp"
#include "bridges/twin_girder/kalmor2_bj.hpp"
#include "common/tabla.hpp"
#include "ui/lienzo.hpp"

// Titles of the value axes and of the M–V diagram's axes.
inline constexpr const char* kTituloEjeMomentosBJ = "M [m.kN], flector positivo hacia abajo";
inline constexpr const char* kEjeMomentosMVBJ = "M [m.kN]";
inline constexpr const char* kEjeCortantesMVBJ = "V [kN]";

// Titles the results window passes to dibuja_coeficientes_envolvente_bj.
inline constexpr const char* kTituloEnvolventeMomentosBJ =
    "ELU INTERACCION: Envolvente de flectores. VIGA PÉSIMA";
inline constexpr const char* kTituloEnvolventeCortantesBJ =
    "ELU INTERACCION: Envolvente de cortantes. VIGA PÉSIMA";

// Composite-section bending: "Msd max." (green, solid) and "Msd min." (red, dotted) from the
// design moments of the start (MdInicio) and end (MdFin) sections, [i][1] the maximum and [i][2]
// the minimum; "Mrd pos." (lime, dash-dot) and "Mrd neg." (maroon, dashed) with connectors.
void dibuja_flexion_seccion_mixta_bj(const TValoresBarraSeccion& MdInicio,
                                     const TValoresBarraSeccion& MdFin,
                                     const TValoresBarraSeccion& MrdPos,
                                     const TValoresBarraSeccion& MrdNeg, double& tope,
                                     double& paso, ui::Image& imagen);

// Steel-section bending: "Msd metal" (green, solid) and "Mrd metal" (red, dashed: MrdMetPos, then
// MrdMetNeg as a second curve), all with connectors.
void dibuja_flexion_seccion_metalica_bj(const TValoresBarraSeccion& MdMetal,
                                        const TValoresBarraSeccion& MrdMetPos,
                                        const TValoresBarraSeccion& MrdMetNeg, double& tope,
                                        double& paso, ui::Image& imagen);

// Shear: "Vsd max." (green) and "Vsd min." (red) from the design shears of the start (VdInicio)
// and end (VdFin) sections, [i][1] the maximum and [i][2] the minimum; "Vrd" and −VRd (maroon,
// dash-dot); all with connectors, all within the range.
void dibuja_cortante_elu_bj(const TValoresBarraSeccion& VdInicio, const TValoresBarraSeccion& VdFin,
                            const TValoresBarraSeccion& VRd, double& tope, double& paso,
                            ui::Image& imagen);

// Interaction factors of an envelope: per element the factor of the minimum envelope at the start
// and end section and of the maximum envelope at the start and end section (for the moments the
// Md min / Md max situations of lee_interaccion_elu_bj, for the shears the Vd min / Vd max ones).
// The range runs from 0 to the greatest factor of the maximum envelope; a fuchsia line at 1.00;
// the minimum curve is drawn 0.1 element to the right. `titulo` is written as the title.
void dibuja_coeficientes_envolvente_bj(const TablaFija<double, 1, kMaxBarrasValorSeccion>& MinInicio,
                                       const TablaFija<double, 1, kMaxBarrasValorSeccion>& MinFin,
                                       const TablaFija<double, 1, kMaxBarrasValorSeccion>& MaxInicio,
                                       const TablaFija<double, 1, kMaxBarrasValorSeccion>& MaxFin,
                                       double& tope, double& paso, ui::Image& imagen,
                                       const std::string& titulo);

// The M–V interaction diagram of one section: eight records (1 to 4 one side of the section: the
// Vd min, Vd max, Md min and Md max situations; 5 to 8 the other side), each [1] Vd, [2] Md,
// [3] Vcr, [4] Vrd, [5] Mrd, [6] Mfrd. The boundary of records 1 and 2 (the line from (0, |Vrd|)
// to (Mfrd, |Vcr|), the parabola down to (Mrd, |Vcr|/2) and the vertical to (Mrd, 0)) in maroon;
// every design point (Md, |Vd|) as a fuchsia cross; the resistances as texts. The M axis is
// numbered at every tick where the numbers have the room, else at every second, third… tick from 0,
// and titled "M [m.kN]" under its last number; the V axis "V [kN]" at its top. `vano` and
// `seccion` go into the first text line. The texts stand at the left, in from the image's edge:
// the window reaches left beyond -1.2 times the left end of the M axis as far as the widest of
// them needs to end before the first grid line. Hands back the right end of the M axis
// (m_derecha), the top of the V axis (v_tope) and the tick spacings of M and V.
void dibuja_diagrama_interaccion_mv_bj(const RegistroInteraccionBJ& registros,
                                       const std::string& vano, const std::string& seccion,
                                       double& m_derecha, double& v_tope, double& paso_m,
                                       double& paso_v, ui::Image& imagen);
