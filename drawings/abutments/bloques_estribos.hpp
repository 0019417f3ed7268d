#pragma once
// The single-value blocks of the abutment data: the number of abutments, the foundation of
// abutments 1 and 2, the seat length and joint, the slab cross-fall, the foundation levels, the
// cover, the clearances around footing and bearings, the transition slab, and the soil depth.
//
// Point-file readers ("**ESTRIBOS" excepted) open ArchivoDatos, find the header
// (busca_cabecera_planos), test it (comprueba_cabecera_datos) and read on only when it is there;
// a missing header leaves "NO EXISTE LA CABECERA :" + header on the menu memo and stores nothing.
// The readers of the bridge project data file (ArchivoCpa) find their header and read on without
// a test: a missing block reads as empty values, stored as 0.
//
// Numeric fields are normalised by convierte_formato_dato under the names the memo shows. A value
// that cannot be taken as the whole number a block needs ends the request with the conversion
// error after "Error de conversión en " + header on the memo; the file is closed on the way out.
// The values written for abutment 1 are shown in the "Datos Generales" page of the data window
// (VentanaEstribos): "Peralte" Edit3, the foundation levels Edit4 and Edit5, "Entrega + Junta"
// Edit6, "Entrega" Edit7, "Junta" Edit8, "Excentricidad" Edit9, the wall-footing clearances Edit10
// and Edit11, the transition slab's width and thickness Edit18 and Edit19, "cajeado", "cama" and
// "resguardo neo" Edit20 to Edit22, and the foundation table in Edit23 to Edit34 ("Tipo", "npy",
// "npz", "dpy", "dpz", "diámetro" in turn, abutment 1 in the odd edit, abutment 2 in the even).
// The check boxes are read from the settings record AjustesEstribos.

#include <functional>
#include <string>

#include "drawings/abutments/datos_estribos.hpp"

// "**ESTRIBOS": the abutment count. Above 10 the warning "Error la cantidad de Estribos es mayor
// al máximo admitido cabecera **Estribos" is shown and the count is set to 10; below 1 the
// warning "Error la cantidad de Estribos es INCORRECTO ,cabecera **Estribos" (count kept).
void lee_numero_estribos(int& cantidad, const std::string& cabecera);

// A count of the point file kept as its text (the piles of a row, the front columns): when it reads
// as a number it must lie in 0..maximo, or the request ends with "<nombre> <texto> fuera de rango
// en <cabecera> de <ArchivoDatos> (de 0 a <maximo> <unidades>)". A text that is no number, or a
// fraction, is left to the drawings, which tell it and leave that part out.
void comprueba_cuenta_texto_est(const std::string& texto, const std::string& nombre,
                                double maximo, const std::string& unidades,
                                const std::string& cabecera);

// "**CIMENTACION": npy, npz, dpy, dpz and diametro of abutments 1 (group 1) and 2 (group
// numero_luces + 1); a footing keeps "0". Rows "Estribo 1" and "Estribo 2" are shown.
void lee_cimentacion_estribos(int numero_luces, TGeometriaEstribos& geometria,
                              const std::string& cabecera);

void lee_entrega_mas_junta(const std::string& cabecera, TGeometriaEstribos& geometria);
// Reads after lee_entrega_mas_junta: junta = entrega_mas_junta - entrega.
void lee_entrega_estribos(const std::string& cabecera, TGeometriaEstribos& geometria);
void lee_tipo_peralte_losa(peralte& registro, const std::string& cabecera);
// The cover into datos_ARMADURA 1 to cantidad (at most 10).
void lee_recubrimiento_estribos(int cantidad, const std::string& cabecera,
                                TArmadurasEstribos& armaduras);
void lee_cotas_cimentacion(TCotasCimentacion& cotas, const std::string& cabecera,
                           int numero_luces);

// Bridge project data file.
void lee_resguardo_zapata_muro(TGeometriaEstribos& geometria, const std::string& cabecera);
void lee_losa_de_transicion(TGeometriaEstribos& geometria, const std::string& cabecera);
void lee_resguardo_cajeado_estribos(TGeometriaEstribos& geometria, const std::string& cabecera);
void lee_cama_neoprenos(TGeometriaEstribos& geometria, const std::string& cabecera);
void lee_resguardo_neoprenos(TGeometriaEstribos& geometria, const std::string& cabecera);

// "**TERRENO": potencia_terreno of abutment `estribo` (1 to 10), the stratum thicknesses of
// soils 1 to its `terreno` (soil 1 at least) added up.
void lee_terreno_estribo(int estribo, TGeometriaEstribos& geometria);

// The first field of the line after `cabecera` in the point file, as written; "0" when the header
// is missing.
std::string lee_dato_texto_cabecera(const std::string& cabecera);

// The cover of the line after `cabecera`, normalised, handed to `asigna_recubrimiento` for the
// records 1 to n (n from 1 to 50) of the caller's reinforcement table. Nothing is handed when the
// header is missing.
void lee_recubrimiento_cabecera(int n, const std::string& cabecera,
                                const std::function<void(int, double)>& asigna_recubrimiento);
