#pragma once
// Moments of the construction process and ultimate resistances of every calculation point, the
// values the ULS checks along the deck compare their envelopes with (puntos_calculo.hpp).
//
// Points and sides as in puntos_calculo.hpp: point n = 1 .. P, "der" its start section (section
// type SeccionBarraInicio[n]) and "izq" its end section (SeccionBarraFin[n]); span v of the point.
// Station value of a point in the time-dependent model's tables (resultados_vasmo.hpp): for odd n
// (bar k = (n + 1)/2) "der" is station 3k − 2 and "izq" 3k − 1; for even n (k = n/2) "der" is
// 3k − 1 and "izq" 3k.
//
// Units: moments m·t, forces t, lengths m, areas m2, reinforcement cm2/m, strengths kg/cm2.
// The section record is half the deck cross-section: the deck moment S is halved before it is
// applied to the section, and every ultimate moment stored is twice the engine's result.
// Negative resistances are stored as negative numbers.
//
// Every section is read with lee_seccion_mixta_tipo_calculo (slab factor 2) from ArchivoDatos,
// after the engine's LongitudPanel has been set to LongitudPanelVano[v]·100 (cm).
//
// Files written, <job> = CarpetaProyecto + NombreObra (every line ended by CR LF):
//   <job>.MET  MomentoMetalico     per point: n (4), der and izq values (10, 2 decimals), then an
//   <job>.PCT  MomentoPermanenteMixta   empty line
// A listing that cannot be created, or a failed write, throws ErrorES.
//
// Status texts go to `estado` as "Mensaje: <text>" (escribe_mensaje_estado's form); any sink may
// be nullptr. Per point and section the resistance steps show "BARRA: <n>   inicio" ("  inicio"
// in the shear step) and "BARRA: <n>   fin".

#include "common/salida_estado.hpp"
#include "common/salida_progreso.hpp"

// Strength of the reinforcement taken at most in the longitudinal torsion reinforcement (kg/cm2).
inline constexpr double kFydMaximaTorsion = 4200.0;
// Factor on the torsion envelope in the torsion reinforcement.
inline constexpr double kFactorTorsionArmadura = 1.1;

// The slab-casting phases in order: MomentoVasmo read up to TiempoHormigonadoFase[f] (status
// "Leyendo esfuerzos "Vasmo""), and every point whose TiempoHormigonadoPunto is not earlier than
// that time takes its station values. So each point keeps the moment at the last phase not after
// its own casting (a point never cast, that of the last phase); with no phase the moments stay 0.
// Fills MomentoMetalico and writes <job>.MET.
void lee_momentos_metalicos_vasmo(SalidaEstado* estado);

// Lines 0 to 50 of `progreso` blanked, status "Leyendo esfuerzos proceso constructivo";
// MomentoVasmo read up to the time of the last slab-casting phase and every point's station
// values into MomentoPermanenteMixta ("*" appended to line 1 of `progreso` per point); writes
// <job>.PCT. With no slab-casting phase nothing is read and the moments stay 0.
void lee_momentos_permanentes_vasmo(SalidaEstado* estado, SalidaProgreso* progreso);

// Per point and section, with S = MomentoMetalico of the section, six ultimate moments (axial
// force 0, escribe_resultado_agotamiento writing its result block into `progreso`), the stress
// state cleared before each:
//   MrdMetalPos, MrdMetalNeg   steel parts only, sagging / hogging;
//   MrdMixtaPos, MrdMixtaNeg   S/2 applied to the steel parts (equilibrium search), then every
//                              part active;
//   MfrdPos, MfrdNeg           the same without the webs.
void calcula_flectores_ultimos(SalidaProgreso* progreso, SalidaEstado* estado);

// Status "Calculando cortante último..."; per point and section the critical shear, the
// post-critical contribution and the ultimate shear of one web (calcula_cortante_ultimo_alma)
// into VcrdAlma, VpostAlma and VrdAlma. The two ends of the deck (the start section of point 1,
// the end section of point P) keep no post-critical part: VrdAlma −= VpostAlma, VpostAlma = 0.
void calcula_cortantes_ultimos(SalidaEstado* estado);

// Status "Calculando torsor último..."; per point and section, from the ultimate shear of the
// flange plates Vf (calcula_cortante_ultimo_ala), the closed cell (calcula_celda_torsion: depth H,
// bottom width bi, area Ak), VrdAlma and the torsion T = max(|Mx|) of the MAX and MIN lines of the
// envelope loaded (EnvolventeDer / EnvolventeIzq):
//   AtTorsion, AlhTorsion   calcula_armadura_torsion(T, Ak)
//   TrdSeccion              2·Ak·min(VrdAlma/H, Vf/bi)
//   BrazoTorsionAlmas       Ak/H
//   TrdFlexion              2·Ak·Vf/bi
// A section without a closed cell (H, bi or Ak not above 0) halts with
// "Sección tipo <t> sin celda cerrada de torsión. Barra: <n> <inicio|fin>".
void calcula_torsores_ultimos(SalidaEstado* estado);

// Torsion reinforcement of one section for the torsion `torsor` (m·t) and the cell area
// `area_celda` (m2, above 0), a truss at 45°, Tf = 1.1·T:
//   transverse  `at`  = Tf·1000/(2·Ak·fyk/γs)      FykArmadura/GammaArmadura as they stand
//   longitudinal `alh` = Tf·1000/(2·Ak·fyd)        fyd = fyk/γs, at most kFydMaximaTorsion
// both cm2/m.
void calcula_armadura_torsion(double torsor, double area_celda, double& at, double& alh);
