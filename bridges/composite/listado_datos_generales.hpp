#pragma once
// The general-data listing that ends the composite-bridge pre-process, CarpetaProyecto +
// NombreObra + ".DAT": spans, construction process, section types, piers, bearings, rheology,
// materials, loads, load test and the combination envelopes. It replaces the first listing
// written while the deck is read.

#include <string>

#include "common/archivo_texto.hpp"

// Writes the whole listing. A listing stopped on the way (a block missing from the data or CPA
// file, a pier section of unknown geometry) is removed, not left half-written.
void escribe_listado_datos_zevu();

// The combination envelopes of the deck model below the listing's last section title: the
// factors of the fifteen load cases read again from ArchivoCpa (lee_materiales_elu_els_zevu),
// then the serviceability, deck ultimate, bearing, foundation and pier envelopes with their page
// ends. Each alternative lists the load cases it flags, G_fav and G_desf being factors 1 and 2 of
// the envelope's group (`els` for the serviceability, bearing and foundation envelopes, `elu` for
// the others) times the factor its letter selects: K 1, P factor 3, F factor 4, R factor 5; any
// other letter, 1. While the bending envelope is written the favourable ultimate factor of the
// self-weight is 0, while the web-shear envelope is written the unfavourable ultimate factor of
// the vehicle is multiplied by the web distribution factor (the first value of
// **TENSIONES_TANGENCIALES_MIXTAS of ArchivoDatos); both are put back right after.
void escribe_combinaciones_dat_zevu(TArchivoTexto& f);

// Head of one envelope: title, separator, column head, separator.
void escribe_cabecera_envolvente_dat(TArchivoTexto& f, const std::string& titulo);

// The pier section types (NumeroSeccionesTipoPila, SeccionesTipoPila) below their section title:
// framed heads, then per type its number, geometry and dimensions, polygon vertices one row each.
// A geometry code other than 0, 1 and 2 shows "Error en la definición de la sección tipo " with
// the type number and ends the run. Both general-data listings write it.
void escribe_secciones_tipo_pilas_dat(TArchivoTexto& f);

// The bar counts of the pier section types below their section title: framed heads, then per
// type its number and geometry with the outer and inner bars (per face of a rectangle, in all of
// a circle, per side of a polygon, one side a row). A geometry code other than 0, 1 and 2 shows
// "Error en la definición del tipo de sección " with the type number and ends the run.
void escribe_armaduras_pilas_dat(TArchivoTexto& f);

// The piers of the support lines 1 .. NumeroVanos + 1 (Pilas) below their section title: framed
// heads, then per support its label ("  E- 1 ", "  P- n ", "  E- 2 ") and height, the level and
// section type of each of its sections one a row, and an empty line. Without
// `tramos_sin_altura` a support of height 0 shows its label and height alone.
void escribe_pilas_dat(TArchivoTexto& f, bool tramos_sin_altura = true);

// The bearings of the support lines (ApoyosTablero, EsviajeApoyos) below their section title:
// framed heads, then per support its label, skew in grads, count, sizes and type (the net height
// for elastomeric types 0 and 1), and one row per bearing with its position.
void escribe_apoyos_dat(TArchivoTexto& f);

// The provisional bearings for replacing the elastomeric ones (NumeroApoyosProvisionales,
// XApoyosProvisionales, the provisional type of ApoyosTablero) below their section title:
// framed heads, then per support its label, count and type, and one row per bearing.
void escribe_apoyos_provisionales_dat(TArchivoTexto& f);

// The rheological strain (DeformacionReologica, listed × 10^6) below its section title.
void escribe_comportamiento_diferido_dat(TArchivoTexto& f);
