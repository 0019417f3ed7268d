#pragma once
// Exports of a time-dependent model to the other parts of the suite: every section type as a
// section file ("ST<k>.SEC", lengths in m) and the whole frame as a model file of the non-linear
// matrix analysis (<NombreVmr>.XMAT) in the folder CarpetaVmr + "MATRICIAL-NL".
//
// Folder creation errors are ignored; a file that cannot be created is reported by
// crea_archivo_vasmo and that file is left out.
#include <string>

#include "common/archivo_texto.hpp"

// Reads the model (lee_datos_vmr of TituloObra), writes the .XMAT file, the section files and the
// job folders of the matrix analysis, and shows "Modelo Exportado con éxito a <file>".
void exporta_modelo_xmat();
// One section file per section type, carpeta + "\secciones\ST<k>.SEC" (k = 1, 2, … in order).
// Reinforcing layers and the steel profile become rectangles of the same area and second moment;
// their widths and depths are written with full precision.
void exporta_secciones_tipo_sec(const std::string& carpeta);
// The code of one support direction: " L " when c = 0, " B " when c >= 1e30, else the constant
// with 3 decimals in 15 characters between blanks.
void escribe_coaccion_xmat(TArchivoTexto& f, double c);
