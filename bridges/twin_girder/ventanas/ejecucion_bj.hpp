#pragma once
// How a command of the twin-girder program runs, refuses and stops, the same for every window
// (pre-processor, ULS and SLS checks, pier tables, load test):
//
//  - Before it writes anything, a command checks that the files it reads exist, in the order its
//    steps read them. The first one missing ends the request with one message that names it as
//    the user reads it and says where it comes from ("Posproceso ELU: falta el archivo
//    /obras/v/v.K4P/OUT/My_ELU.txt; lo escribe Kalmor4 (convertido con RTF a TXT)."), instead of
//    the readers' own opening errors one after another.
//  - While it runs, messages that repeat for alike elements are shown once ("… (y N más)"), and
//    so are those of files that could not be created or added to, one box a kind; a command that
//    went on past such a file stops at its end, with the first of them as the reason.
//  - A command that stops (a refused block, a file that cannot be read or written, a halt after
//    a message) removes every file it wrote or changed (ArchivosCalculo over the job's folder,
//    its tables of the older frame-program layout, the input folder of the frame program's job
//    and the text tables converted into its output folder; the logs are kept), and the step bar
//    ends with "<orden> detenido (<motivo>): no queda ningún archivo de esta ejecución."; the
//    request then ends as it would have (the exception goes on). A file that could not be
//    created or opened shows its message (which names it and the cause); the write that then
//    finds it not open (I/O error 103) ends the command with that message as the reason and no
//    second box.
//
// Paths are in the system's form (globals of lstcondp: BaseObra, CarpetaProyecto, CarpetaKalmor,
// NombreObra); only the messages show them in the host's form.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/archivos_calculo.hpp"

class SalidaEstado;

namespace ui {
class Form;
}

namespace bridges::twin_girder {

// Where the files a command reads come from (the end of its message).
inline constexpr const char* kEscribeSeccionesBJ = "lo escribe Preproceso > Secciones";
inline constexpr const char* kEscribeModeloBJ = "lo escribe Preproceso > Modelo 3D";
inline constexpr const char* kEscribeHipotesisBJ = "lo escribe Preproceso > Hipótesis de carga";
inline constexpr const char* kEscribeDiferidosBJ = "lo escribe Preproceso > Efectos Diferidos";
inline constexpr const char* kEscribeKalmorBJ = "lo escribe Kalmor4 (convertido con RTF a TXT)";
inline constexpr const char* kEscribeListadoKalmorBJ = "lo escribe Kalmor4 al calcular el modelo";
inline constexpr const char* kEscribeFlexionBJ = "lo escribe Posproceso > ELU > Flexión";
inline constexpr const char* kEscribeCortanteBJ = "lo escribe Posproceso > ELU > Cortante";
inline constexpr const char* kEscribeReplanteoBJ =
    "lo escribe el replanteo en planta del programa de trazado";
inline constexpr const char* kNombraOpcBJ =
    "es el archivo del proyecto que nombra **OPC en la obra";

// A file a command reads (system form) and where it comes from.
struct ArchivoNecesarioBJ {
  std::string ruta;
  std::string origen;
};

// The folder of the frame program's job, CarpetaKalmor + "/" + NombreObra + ".K4P/", and a file
// of its output folder ("OUT/" + name).
std::string carpeta_kalmor_obra_bj();
std::string salida_kalmor_bj(const std::string& nombre);

// Tables of the section step: BaseObra + each ending given, in order.
std::vector<ArchivoNecesarioBJ> tablas_secciones_bj(std::initializer_list<const char*> finales);
// What the comparison of the frame program's stiffnesses ("Verificar cálculo de Kalmor4") reads:
// the frame program's results listing and the girder tables of the section step.
std::vector<ArchivoNecesarioBJ> necesarios_rigideces_bj();

// The first file of the list that does not exist (nullptr: all do), looked at in order.
const ArchivoNecesarioBJ* primero_que_falta_bj(const std::vector<ArchivoNecesarioBJ>& archivos);

// Ends the request when a file of the list is missing: the message "<orden>: falta el archivo
// <file>; <origen>." and the reason "falta <file>" (file in the host's form).
void exige_archivos_bj(const std::string& orden, const std::vector<ArchivoNecesarioBJ>& archivos);

// The files a command may write, as they are now: the job's folder (its logs left out), the
// folders of the older frame-program tables of the job (sets "tab", "svf", "pl"), the input
// folders of the frame program's job and its output folder.
ArchivosCalculo archivos_orden_bj();

// Runs `cuerpo` as the command `orden` (above) of the window `ventana`; `barra` (may be null)
// gets the closing line of a stop, `barra_accion` (may be null) is cleared then. While it runs,
// the window's close box (and its "Archivo > Salir") asks whether to stop it: answered yes, the
// command stops at its next step or bar, as a command that stops does, with the reason "a
// petición del usuario", and the window stays open (ui/ejecucion_ventana.hpp).
void ejecuta_orden_bj(ui::Form& ventana, const std::string& orden, SalidaEstado* barra,
                      SalidaEstado* barra_accion, const std::function<void()>& cuerpo);

}  // namespace bridges::twin_girder
