#pragma once
// Step 1 of the twin-girder pre-processor, "Secciones": reads the whole job, writes the codes file
// of the frame program, computes the setting-out of the stations and of the pier shafts, creates
// the eleven section tables with their heads and writes the section file of every member
// cross-section of the 3D model, appending one row per station to every table.
//
// The tables (BaseObra + extension) and the row formats are those of tablas_secciones_bj.hpp.
// The step reads each file of the job once and writes each file once, whole: the section files of
// a station when the station is done, the rows of the tables when the step ends or stops (a halt
// leaves on the disk what the step had written by then).

#include <string>
#include <vector>

class SalidaEstado;

// The eleven tables in the order they are created (".SPC" only with 3 or more girders).
extern const std::vector<std::string> kTablasSeccionesBJ;

// The head lines of table `extension` ("CDG", "ARE", "SPI", ... without the point), those that
// follow the listing header and its blank line. The composite tables take the two-girder layout
// when num_vigas < 3.
std::vector<std::string> lineas_cabecera_tabla_bj(const std::string& extension, int num_vigas);

// Creates base + "." + extension: listing header (TituloProyecto, twin-girder module, indent 5),
// a blank line and the head lines. A file that cannot be created is reported by the opener and
// passed over.
void crea_tabla_secciones_bj(const std::string& base, const std::string& extension, int num_vigas);

// The step. `BarraEstado` is the text of the pre-processor window's status bar (handed to the
// materials writer); `barra_paso` and `barra_accion` show the step ("Ejecutando preproceso
// Secciones", "Preproceso acabado") and the current action (null: the principal status sink, where
// the sections of each station write theirs too; none when that is null as well).
void preproceso_secciones_bj(std::string& BarraEstado, SalidaEstado* barra_paso = nullptr,
                             SalidaEstado* barra_accion = nullptr);
