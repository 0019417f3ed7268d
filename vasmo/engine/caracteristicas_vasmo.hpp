#pragma once
// Homogenised characteristics of the bar sections: at a load time or a calculation step, for the
// three sections of every bar active at the current time, the homogenised area Ah, first moment Bh
// and second moment Ih (m2, m3, m4) of the bar record, the centroid ordinate of each section
// (`CdgSeccion`) and its offset from the reference centroid (`DistanciaCdgReferencia`).
//
// Every component counts with the weight n = E / 3e7 of its own modulus E (t/m2). Section data are
// in cm; the sums EA, ES, EI of a bar section are kept in its `seccion_barra` record in cm2, cm3
// and cm4 (weighted). A bar section with nothing active (EA = 0) has no centroid: the calculation
// stops (Detencion) after a message naming the bar and the section.

#include <functional>

#include "common/tabla.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

// Modulus of every component: the reference of the homogenised values (t/m2).
inline constexpr double kModuloReferenciaVasmo = 3e7;

// Ordinates (cm) of the tendons of the bar section being summed, one per family entry of the
// section record, filled by convierte_ordenadas_familias (and moved by the age-adjusted centroid
// iteration while it runs).
extern TablaFija<double, 1, kMaxFamilias> OrdenadasFamiliasSeccion;

// Weighted sums of a bar section (cm2, cm3, cm4 times E / 3e7).
struct sumas_homogeneizadas {
  double EA = 0.0;
  double ES = 0.0;
  double EI = 0.0;
};

// Area, first moment, centroid and second moment of each concrete part (as seccion_tipo).
using PropiedadesPartes = TablaFija<TablaFija<double, 1, 4>, 1, kMaxPartesHormigon>;

// The sums of the components of section type `tipo` active at t (bar activation t_ini): concrete
// parts with `props` and `modulos`, reinforcing layers, the tendons of `registro` at the ordinates
// of OrdenadasFamiliasSeccion (when con_familias) and the structural-steel part.
sumas_homogeneizadas suma_componentes_seccion(
    const seccion_tipo& tipo, const PropiedadesPartes& props,
    const TablaFija<double, 1, kMaxPartesHormigon>& modulos, const seccion_barra& registro,
    double t, double t_ini, bool con_familias);

// Ah, Bh, Ih of section k of bar i from its sums, with the centroid of section 1 of
// `BarraReferencia`; also CdgSeccion and DistanciaCdgReferencia. EA = 0 (here or in the reference
// section) stops the calculation after a message naming the bar and the section.
void asigna_caracteristicas_barra(int i, int k, double EA, double ES, double EI);

// All bars at `TiempoActual`.
void calcula_caracteristicas_secciones();

// The sums EA, ES, EI of section k (1..3) of bar i at time t (bar activation t_ini) into
// `registro`, with the section type `SeccionTipoActual` and the part moduli already in the record.
void calcula_caracteristicas_seccion(int i, int k, seccion_barra& registro, double t, double t_ini);

// The current modulus (t/m2) of every concrete part of `SeccionTipoActual` in `registro`, for bar
// i at time t; the callers pass `ModeloFluencia` as modelo.
void calcula_modulos_partes_hormigon(seccion_barra& registro, int i, int modelo, double t);

// Moves `SeccionTipoActual` step by step along `SeccionesTipo` until it is the section type the
// record names (s is the bar-section number, for the message of a type that is not there).
void posiciona_registro_historia(int s, const seccion_barra& registro);

// OrdenadasFamiliasSeccion[f] = -100 e_f for every family entry f of the record.
void convierte_ordenadas_familias(const seccion_barra& registro);

// Whether a family entry of a bar section counts at time t: after its tensioning time unless its
// flag is 2, or at that time when it is pre-tensioned (flag 0).
bool cuenta_familia_seccion(const familia_en_seccion& fam, double t);

// Whether bar i is treated at time t: t_ini < t < t_fin, or t_ini = t and t - TiempoReferencia
// < 1e-10.
bool barra_tratada_en(int i, double t);

// The record of bar section s (1..3 NumBarras) in `SeccionesBarra`; ErrorRango when missing.
seccion_barra& registro_seccion_barra(int s);
// The walk that both section passes share, at time t: the status text, the reference distances
// cleared; for every bar its reference modulus, and for every bar treated at t its reference bar
// and, section by section, the history record brought in with its part moduli, then
// `seccion(i, k, s, registro, t_ini)`.
void recorre_secciones_barras(
    double t,
    const std::function<void(int i, int k, int s, seccion_barra& registro, double t_ini)>& seccion);
