#pragma once
// The project tables of the detailing chain: anchorage lengths by concrete, diameter and bond
// position ("**ANCLAJES_TOLVEX" of ArchivoCpa), bend radii by diameter ("**DOBLADO_TOLVEX" of
// ArchivoCpa) and the job's concrete and steel strengths ("**CARACTERISTICAS_MATERIALES" of
// ArchivoDatos). The anchorage lookup reads the table kept in memory by the drawing suite's one
// lookup (busca_anclaje_tabla_planos, drawings/shell/anclajes_planos.hpp); each other reader
// opens, reads and closes its file within the call.
//
// "**CARACTERISTICAS_MATERIALES" as the chain reads it: line 1 skipped; line 2 integers, the second
// the abutment concrete (element code EST), the fourth the foundation concrete (CIM), kp/cm2;
// line 3, its first integer the steel's yield strength, kp/cm2.
//
// Lookups that find nothing report on the menu memo and return 0; a file that does not open shows
// "Archivo NO encontrado :" + path in a dialog and the lookup returns 0 at once.

#include <string>

// Anchorage length (m) of a bar of `diametro` mm in concrete `hormigon`: bond position II (top
// bars) for `posicion` 'S', position I otherwise. 0 for `diametro` 0 once the concrete is found.
// Concrete missing: memo "No se encontró el anclaje requerido por el hormigón :" + hormigon and a
// line with the diameter, the same text in a dialog. Diameter missing from the concrete's block:
// memo "diametro " + diametro + "No existe en " + path and a line with the diameter, the concrete
// text in a dialog. A row that cannot be read: memo "No se encontró el anclaje requerido para el
// diámetro :" + diametro and a line with the diameter, the same text in a dialog.
double busca_anclaje_hormigon(int hormigon, int diametro, char posicion);

// The anchorage of the abutment concrete (second integer of line 2) for `posicion` "SUP" (top) or
// "INF" (bottom); a concrete below 250 is reported ("Material Estribo no contemplado <250") and
// still used.
double lee_anclaje_estribo(int diametro, const std::string& posicion);
// Twice lee_anclaje_estribo: the lap of the bars of element code EST.
double lee_anclaje_estribo_doble(int diametro, const std::string& posicion);
// The anchorage of the foundation concrete (fourth integer of line 2); "Material cimentación no
// contemplado <250" below 250. 0 when the block is missing ("No existe la cabecera ...").
double lee_anclaje_cimentacion(int diametro, const std::string& posicion);
// Twice lee_anclaje_cimentacion: the lap of the bars of element code CIM.
double lee_anclaje_cimentacion_doble(int diametro, const std::string& posicion);

// The bend radius (m) of a bar of `diametro` mm: half the mandrel diameter of its
// "**DOBLADO_TOLVEX" row. 0 when not found (memo "No se encontró el RADIO requerido " and a line
// with the diameter, or the "diametro ... No existe en ..." line) and for `diametro` 0.
double lee_radio_doblado(int diametro);

// The third and fourth integers of line 2 and the first of line 3 of
// "**CARACTERISTICAS_MATERIALES"; left unchanged when the block is missing.
void lee_materiales_despiece(int& tercero, int& cuarto, int& acero);
