#pragma once
// The "Diafragmas" step of the twin-girder ULS post-processor: the support diaphragms (profiles
// between the girders and the posts over the bearings) and the intermediate diaphragms of every
// span, checked as transverse frames for the Kalmor4 ULS envelopes ("OUT/Nx_ELU.txt",
// "OUT/Vz_ELU.txt", "OUT/My_ELUDISTORSION.txt" of the job's Kalmor4 folder) and the deviation
// forces of the plan curvature; the listing BaseObra + ".DFG" (forces in kN, moments in m·kN).
//
// Reads the job itself (ArchivoDatos, BaseObra, CarpetaProyecto, CarpetaKalmor, NombreObra).
// Shows its title in `barra_paso` ("Ejecutando posproceso ELU Diafragmas de apoyos", then
// "... Diafragmas intermedios", "Posproceso acabado") and its sub-task in `barra_accion` (cleared
// to " " at the end); null sinks: the principal one.
//
// A missing envelope shows its message and leaves ".DFG" with its head only. An element missing
// from an envelope shows "No se ha calculado el diafragma <n>" and that diaphragm's forces from
// the envelope are left out (zero) rather than taken from an unrelated line. A span without
// intermediate diaphragms is not checked.

class SalidaEstado;

void posproceso_diafragmas_bj(SalidaEstado* barra_paso = nullptr,
                              SalidaEstado* barra_accion = nullptr);

// Deviation force of a compression flange (kN): |(d / R + 0.015) · Af · fy / (γM · 100)|, with the
// tributary length d and the plan radius R in m, the plate area Af in cm² and fy in kp/cm².
double fuerza_desvio_diafragma_bj(double d, double radio, double area_ala, double fy,
                                  double gamma);
