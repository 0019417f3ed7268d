#pragma once
// Sections derived from a steel section: the compactness file, the plate ("-V") and band sections
// of a rolled profile written in the "Auxiliar" sub-folder of the section folder, and the
// additional moment of the effective section. The operations on the section are methods of
// TSeccion (declared with the class in section/seccion.hpp, defined in secciones_derivadas.cpp);
// here are the copy helpers they share.

#include "common/tabla.hpp"
#include "section/seccion.hpp"

// Copies the 100 laws and the materials folder of `origen` into `destino` (the log file name and
// the language file name stay as they were).
void copia_tabla_materiales(TMateriales& destino, const TMateriales& origen);

// Copies the section folder, the file name, the whole section record with where its points stand
// (origen_puntos) and the materials table of `origen` into the existing object `destino`.
void copia_seccion(const TSeccion& origen, TSeccion& destino);

// Sets the outline of part n from the first `cuenta` entries of the lists. Lists of at most five
// entries are taken as a quadrilateral: cut or padded with zeros to four entries, turned until the
// smallest y comes first, and the count becomes 4 (so a closed four-sided outline of five points
// becomes its four corners).
void asigna_puntos_parte(TSeccion& seccion, int n, int cuenta, TReales y, TReales z);
