#pragma once
// Prestress of the non-linear analysis: the family reader (the time-dependent model file's
// "**PRETENSADO" block in t, or the model file's "[PRETENSADO kN m]" block) and the loads
// equivalent to a family, entered in the engine's load tables, with the table file ".PRT".

#include <string>

// Reads the families of `archivo` into the engine's family table (Familias, NumFamilias) and
// the head values (NivelReferenciaPretensado, CoefRozamiento, CoefRozamientoParasito,
// PenetracionAnclaje). Extension "VMR": block "**PRETENSADO", forces x10; otherwise block
// "[PRETENSADO kN m]". Too many families, or bars / nodes beyond 255: message and Detencion.
void lee_pretensado_xmat(const std::string& archivo);

// Appends the equivalent loads of family `f` to the engine's node-load, load-type and bar-load
// tables and its part of the table file TituloObra + ".PRT" (created with its head when
// `primera`). A table that would overflow: message naming it and Detencion.
void genera_cargas_pretensado_xmat(int f, bool primera);
