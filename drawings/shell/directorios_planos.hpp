#pragma once
// The drawing suite's project folders. A project is pointed at through the file "ZIR.OPC" (also
// found as "zir.opc") in a folder the user chooses: its block "**DIRECTORIO_ZIR" is the header
// line followed by one line, the works folder. An absolute folder (starting with a separator or a
// drive letter, blanks before it allowed) is taken exactly as it stands (no trimming, no separator
// added); a relative one ("." for ZIR.OPC's own folder, "obras", "..\obras") is taken from
// ZIR.OPC's folder, so that a project copied elsewhere still finds its works, and ends with "\".
// Reading it makes that folder the works folder (CarpetaObrasPlanos), the project folder
// (CarpetaProyecto) and the drawing programs' working folder (CarpetaTrabajoPlanos), and drops the
// job chosen before (the new project's job is still to be chosen).
//
// The works of a project are the subfolders of the project folder whose name, split at "." with
// separa_campos, has "ZIR", "zir" or "Zir" as its second piece: "PUENTE1.ZIR", "muro.zir" and
// "OBRA.ZIR.OLD" are works; "A.B.ZIR" (second piece "B") and "x.ZiR" are not. They are listed in
// the order of the folder list: by name without regard to case.
//
// Folders are in the system's form ("\" separators). Diagnostics go to the menu memo
// (escribe_mensaje_menu); a file that exists but does not open is told to the caller, whose window
// shows the warning.

#include <string>
#include <vector>

// The options file and its block.
inline constexpr const char* kArchivoZirOpc = "ZIR.OPC";
inline constexpr const char* kBloqueDirectorioZir = "**DIRECTORIO_ZIR";
// Warning shown when "ZIR.OPC" exists but cannot be opened.
inline constexpr const char* kAvisoZirOpcNoEncontrado = "Archivo NO encontrado :zir.opc";
// What the project-folder fields of the second page answer to a user's change.
inline constexpr const char* kMensajeOpcionDesactivada =
    "Opción desactivada - Temporalmente no disponible";
// The menu's work list: its text when refilled, and the prompt of its status panel 2.
inline constexpr const char* kTextoListaObras = "Nombre de la Obra";
inline constexpr const char* kEligeUnaObra = "Elige una Obra";
// The name of the DXF header template shown until the settings window saves another.
inline constexpr const char* kFormatoDxfInicial = "FORMATO.HAD";

// What lee_directorio_zir_opc found.
enum class LecturaZirOpc {
  SinArchivo,  // neither "ZIR.OPC" nor "zir.opc" in the folder: nothing read, nothing reported
  NoLegible,   // present but not opened: nothing read (the window warns kAvisoZirOpcNoEncontrado)
  Leida,       // read: `carpeta_proyecto` holds the folder ("" when the block is missing)
};

// Reads "ZIR.OPC" of `carpeta` (without a trailing "\"). When read, CarpetaObrasPlanos,
// CarpetaProyecto and CarpetaTrabajoPlanos take the works folder and the job is dropped
// (olvida_obra_planos); a missing block gives the memo lines "Error" and "Falta
// **DIRECTORIO_ZIR" and an empty folder.
LecturaZirOpc lee_directorio_zir_opc(const std::string& carpeta, std::string& carpeta_proyecto);

// Whether a subfolder name names a work (see above).
bool es_carpeta_obra(const std::string& nombre);

// The works of `carpeta`: its subfolders that are works, by name without regard to case. A
// missing or empty folder name gives none.
std::vector<std::string> lista_obras_planos(const std::string& carpeta);

// Opens a job for the drawing programs from its point file (a host path, already checked
// readable): ArchivoDatos, CarpetaProyecto (its folder), NombreObra (its name without extension),
// BaseObra (folder and name), ArchivoCpa (line 1 of the point file's "**OPC" block, a relative
// name taken from the job's folder; the merged project file of the folder without it) and the
// programs' folders CarpetaTrabajoPlanos and CarpetaObraElegida. When the job's folder is a work
// ("<JOB>.ZIR"), the folder above it is the works folder (CarpetaObrasPlanos); otherwise that is
// left as it was.
void abre_obra_planos(const std::string& archivo);

// The point file of the work `obra` (a subfolder name of the works folder `carpeta_obras`, as the
// menu's work list shows it): "<JOB>.dat" in that subfolder, JOB being the work's name before its
// first point ("PUENTE1" for "PUENTE1.ZIR"), the extension in any case. Its system path, or ""
// when it is not there.
std::string archivo_puntos_obra(const std::string& carpeta_obras, const std::string& obra);

// The job dropped: ArchivoDatos, NombreObra, BaseObra and ArchivoCpa empty; the project and
// working folders back at the works folder (CarpetaObrasPlanos).
void olvida_obra_planos();

// Whether a job is open for the drawing programs: BaseObra, the folder and name every drawing
// program writes its files by, is set.
bool hay_obra_planos();
