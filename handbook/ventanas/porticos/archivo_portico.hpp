#pragma once
// The main window's blocks of the structure file (".eDAT") of the "Análisis" page: the frame type,
// the bar-group table and the load table, written after the bar lines, and their readers; the
// opening and the saving of a frame file under a new name, apart from any window.
//
// Layout, appended after the bar lines (every line ended by CR LF, Windows-1252):
//   ""                                  two empty lines
//   ""
//   "[TIPO PORTICO]"
//   <type code>                         a plain integer (-1: no template)
//   ""
//   "[DATOS AUXILIARES PORTICOS GOLT]"
//   <Inc. X>  <Inc. Z>  <EI>  <Seccion> one line a bar group, the texts as the table holds them,
//                                       joined by two blanks
//   "Fin=EOCab"
//   ""
//   "[CARGAS kN,m]"
//   one line a load: "Carga n." and "Fila de Barras" right-aligned in 5 characters, "x [m]",
//   "Tipo Carga", "P/M  o q1/m1 [kN,m]"; then "q2/m2 [kN,m]" (types "m", "q"), "Angulo" ("P",
//   "q") and "L [m]" ("m", "q"); each followed by a blank, reals with 4 decimals and no leading
//   blanks, a field the type does not use written " - "; last the "Global" letter. The type's
//   first letter is compared exactly ("M" and "Q" use none of the three).
//   "Fin=EOCab"
//   ""
// The structure reader skips all three blocks; the loads are read back by
// TEstructura::LeeCargasTabla (frame/hipotesis.hpp).
//
// The bar groups are read back by LeePorticoTipo (handbook/ventanas/porticos/plantillas_portico.hpp), the reader of the
// template blocks, which have the same rows: ΔX, ΔZ and the section name (field 3, EI, is not
// read: the stiffness comes from the section).
//
// Lengths in m, EI in kN·m2, loads in kN and m, angles in degrees.

#include <string>
#include <vector>

#include "ui/dataset.hpp"

class TEstructura;

namespace app {

// Header lines of the blocks and the line that ends two of them.
inline constexpr const char* CabeceraTipoPortico = "[TIPO PORTICO]";
inline constexpr const char* CabeceraDatosAuxiliaresPorticos = "[DATOS AUXILIARES PORTICOS GOLT]";
inline constexpr const char* FinBloquePortico = "Fin=EOCab";
// Extension a frame file saved under a new name gets.
inline constexpr const char* ExtensionEstructura = ".eDAT";

// One record of the bar-group table, as its texts.
struct FilaGeometriaPortico {
  std::string inc_x, inc_z, ei, seccion;
};

// One record of the load table. The values a type does not use are not written.
struct FilaCargaPortico {
  int numero = 0;        // "Carga n."
  int fila_barras = 0;   // "Fila de Barras" (from 1)
  double x = 0.0;        // "x [m]"
  std::string tipo;      // "Tipo Carga": "P", "M", "q", "m"
  double valor1 = 0.0;   // "P/M  o q1/m1 [kN,m]"
  double valor2 = 0.0;   // "q2/m2 [kN,m]"
  double angulo = 0.0;   // "Angulo"
  double longitud = 0.0; // "L [m]"
  std::string global;    // "Global": "G" or "L"
};

// A bar group read back: its increments and its section name.
struct SegmentoPortico {
  double dx = 0.0, dz = 0.0;
  std::string seccion;
};

// The records of the bar-group table ("Inc. X [m]", "Inc. Z [m]", "EI [kNm2]", "Seccion") and of
// the load table (its filter is switched off first; a null number counts as 0), in record order.
std::vector<FilaGeometriaPortico> FilasGeometriaDeTabla(ui::DataSet& tabla);
std::vector<FilaCargaPortico> FilasCargasDeTabla(ui::DataSet& cargas);

// One line of the load block (without its line end).
std::string LineaCargaPortico(const FilaCargaPortico& carga);
// The lines of the three blocks, in the layout above.
std::vector<std::string> LineasDatosAdicionales(int tipo_portico,
                                                const std::vector<FilaGeometriaPortico>& geometria,
                                                const std::vector<FilaCargaPortico>& cargas);
// Appends the three blocks to the file `ruta`. A file that cannot be opened is reported by the
// opener and nothing is written.
void GrabaDatosAdicionales(const std::string& ruta, int tipo_portico,
                           const std::vector<FilaGeometriaPortico>& geometria,
                           const std::vector<FilaCargaPortico>& cargas);

// The code of block "[TIPO PORTICO]": the first field of the line after the header read as an
// integer; -1 when the header is missing, the field is not an integer or the file cannot be read.
int LeeTipoPortico(const std::string& ruta);

// The name a frame file is saved under: the name is split at "."; when its last piece (the whole
// name when it has no point) contains none of "edat", "eDAT", "EDAT", ".eDAT" is appended.
std::string NombreArchivoEstructura(const std::string& nombre);
// The project folder of a structure file in `carpeta` (ending in "\"): `carpeta` less its last
// folder when that folder is "DATOS" (any letter case), otherwise `carpeta_proyecto_actual`.
std::string CarpetaProyectoDeEstructura(const std::string& carpeta,
                                        const std::string& carpeta_proyecto_actual);

// What opening a frame file gives besides the model: the frame type and, for a type (0 or more),
// its bar groups.
struct PorticoLeido {
  int tipo_portico = -1;
  std::vector<SegmentoPortico> segmentos;
};
// Opens the frame file `ruta`: the model is read with the project folder of
// CarpetaProyectoDeEstructura (its Carpeta and NombreArchivo become the file's), then the frame
// type, the bar groups (for a type 0 or more) and the load table. A model or a load table the
// readers refuse ends the request with its message, the former model, its name and the tables as
// they were.
PorticoLeido AbreArchivoPortico(const std::string& ruta, const std::string& carpeta_proyecto_actual,
                                TEstructura& estructura, ui::DataSet& cargas);
// Saves the model under the name the user chose (`ruta`, NombreArchivoEstructura applied): the
// model's Carpeta and NombreArchivo are set to it, its bars written, then the three blocks.
void GrabaArchivoPorticoComo(const std::string& ruta, TEstructura& estructura, int tipo_portico,
                             const std::vector<FilaGeometriaPortico>& geometria,
                             const std::vector<FilaCargaPortico>& cargas);

// The frame of the user's file `ruta` (just opened or saved) goes on in a working copy: the file
// copied line by line into the project's auxiliary folder (carpeta_auxiliar_proyecto of
// `carpeta_proyecto`, handbook/proyectos.hpp; made when missing) under its own name, and the
// model's Carpeta and NombreArchivo set to the copy. The page's updates and its calculation
// rewrite the model's file: so they write the copy, never the user's file, which only "Grabar"
// writes. A file that is its own working copy is not copied.
void TrabajaEnCopiaPortico(const std::string& ruta, const std::string& carpeta_proyecto,
                           TEstructura& estructura);

}  // namespace app
