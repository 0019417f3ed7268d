#pragma once
// The labels the deck programs add on top of the deck plan (planta_tablero.hpp), in the same open
// CDL script and plan drawing coordinates: the section numbers with their section lines, the
// section and mid-point numbers of the prestress program, the support axes with their labels and
// span lengths, the width dimensions at both deck ends and the marks of the cut A-A.
//
// The routines that say so clear and read the records they need from the job's files (the counts
// of the caller size them) and release them at the end; the others only draw.

#include <cstdint>
#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/planta_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// Every section's number beside its SUP edge and its section line across the deck. Clears and
// reads the section table.
void numera_secciones_planta(TArchivoTexto& f, Reg_SeccionesTablero& secciones,
                             Reg_AtribDXF& atrib, const CuentasPlantaTablero& cuentas);

// The sections (odd numbers) and the mid-points between them (even numbers) with their lines;
// extents real 4 gets the y of the last mid-point text + 0.2. Clears and reads the section table.
void numera_puntos_planta(TArchivoTexto& f, Reg_SeccionesTablero& secciones, Reg_AtribDXF& atrib,
                          const CuentasPlantaTablero& cuentas, Reg_ExtremosDibujo& extremos);

// The support axes with "EJE DE APOYOS" and their labels ("ESTRIBO - 1", "PILA - k",
// "ESTRIBO - 2"), and the span lengths. Clears and reads the supports, sections and spans.
void rotula_apoyos_planta(TArchivoTexto& f, const CuentasPlantaTablero& cuentas,
                          Reg_ApoyosTablero& apoyos, Reg_ExtremosDibujo& extremos,
                          Reg_AtribDXF& atrib, Reg_SeccionesTablero& secciones,
                          Reg_LucesTablero& luces);
// The axis of one support at section g: the stub, the leader, "EJE DE APOYOS" and the label.
void rotula_eje_apoyos(TArchivoTexto& f, int g, const std::string& etiqueta,
                       const Reg_SeccionesTablero& secciones, Reg_AtribDXF& atrib);
// The span length `luz` (two decimals) beside section g.
void rotula_luz_vano(TArchivoTexto& f, int g, double luz, const Reg_SeccionesTablero& secciones,
                     Reg_AtribDXF& atrib);

// The width dimensions at the deck start and end, behind the axis end points of extents 11-12
// and 13-14 (set by the plan). Clear and read the section table.
void acota_anchos_inicio_planta(TArchivoTexto& f, Reg_SeccionesTablero& secciones,
                                Reg_AtribDXF& atrib, const CuentasPlantaTablero& cuentas,
                                double entrega, const Reg_ExtremosDibujo& extremos);
void acota_anchos_final_planta(TArchivoTexto& f, Reg_SeccionesTablero& secciones,
                               Reg_AtribDXF& atrib, const CuentasPlantaTablero& cuentas,
                               double entrega, const Reg_ExtremosDibujo& extremos);

// The two flags of the cut A-A and their letters at the section read under
// "**SECCION_A_A_DEFINICION_GEOMETRICA". Reads the section table.
void dibuja_corte_a_planta(TArchivoTexto& f, Reg_Simbolos& simbolos, Reg_AtribDXF& atrib,
                           const CuentasPlantaTablero& cuentas, Reg_SeccionesTablero& secciones);
