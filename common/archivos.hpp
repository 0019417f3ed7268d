#pragma once
// Text files and project folders: opening, creating, appending and copying text files with the
// suite's error texts; the listing-unit variants of the bridge programs, which place short names in
// the job's listing folder, trace to "ZIR.LOG" and halt on failure; path and folder helpers; the
// executable's path; recursive file search; ini settings files beside the executable.

#include <functional>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"

// General family: report a failure and return. Every message of both families gives the I/O
// code with its cause (codigo_con_causa_es) and the file's name in the host's form.
void abre_lectura(TArchivoTexto& f, const std::string& nombre);
void abre_anadir(TArchivoTexto& f, const std::string& nombre);
void crea_archivo(TArchivoTexto& f, const std::string& nombre);
bool existe_archivo(const std::string& nombre);
// A file the user names to a program (`archivo` in the host's form, as given; a relative name is
// taken from the working folder), checked when it is given: 0 when it can be read, else the error
// number of its opening (2 missing or no name, 3 its folder missing, 5 a folder or no access).
int codigo_lectura_archivo(const std::string& archivo);
// The readers' message for such a file: "Error <code> (<cause>) en la apertura del fichero <name>",
// the name as the user gave it in the host's form ("\"\"" for none).
std::string mensaje_apertura_archivo(int codigo, const std::string& archivo);
void copia_archivo(const std::string& origen, const std::string& destino);

// Writing only what changes, so that a file of a read-only folder (the program folder of a
// system-wide install) can be "written" again with the text it already holds. A file that holds
// the very bytes the lines make (archivo_tiene_lineas) is left as it is: not opened for writing,
// its time of change kept; otherwise it is created (crea_archivo) and written whole
// (escribe_o_descarta). A file that cannot be created is reported by crea_archivo and left as it
// was, and the caller goes on. True when the file was written.
bool escribe_lineas_si_cambian(const std::string& ruta, const std::vector<std::string>& lineas);
// copia_archivo through escribe_lineas_si_cambian: the lines of `origen` (a source that cannot be
// read is reported by abre_lectura and the target left as it was; the same name does nothing).
bool copia_archivo_si_cambia(const std::string& origen, const std::string& destino);

// Writing whole or not at all. `escribe` writes the open file `f` (named `ruta`) and closes it;
// when it fails, the half-written file is closed and removed before the failure ends the request.
void escribe_o_descarta(const std::string& ruta, TArchivoTexto& f,
                        const std::function<void()>& escribe);
// Creates `ruta` and writes the lines, ended by CR LF, through escribe_o_descarta. A file that
// cannot be created ends the request after the opener's message; the lines are built before the
// call, so nothing is created for a failure that comes first.
void escribe_archivo_completo(const std::string& ruta, const std::vector<std::string>& lineas);

// Listing family: placed names, "ZIR.LOG" trace, halt on failure.
void abre_lectura_zir(TArchivoTexto& f, const std::string& nombre);
void abre_anadir_zir(TArchivoTexto& f, const std::string& nombre);
void crea_archivo_zir(TArchivoTexto& f, const std::string& nombre);
bool existe_archivo_zir(const std::string& nombre);
void copia_archivo_zir(const std::string& origen, const std::string& destino);
void vuelca_fichero_en_texto(TArchivoTexto& destino, const std::string& origen);
// The name actually used for creating/appending and for reading a listing file.
std::string coloca_nombre_listado_escritura(const std::string& nombre);
std::string coloca_nombre_listado_lectura(const std::string& nombre);

// Paths and folders.
void crea_ruta_carpetas(const std::string& ruta);
void separa_ruta_archivo(const std::string& ruta, std::string& archivo, std::string& carpeta);
void crea_carpetas_trabajo(const std::string& carpeta_trabajo);
void crea_material_ficticio(const std::string& carpeta_trabajo, const std::string& carpeta_programa);
void copia_materiales(const std::string& carpeta_trabajo, const std::string& letras);
std::string obten_ruta_ejecutable();
void busca_archivos_recursivo(const std::string& carpeta, const std::string& mascara, int atributos,
                              TListaTextos& lista, bool rutas_completas, bool recursivo);
void busca_archivos_en_carpeta(const std::string& carpeta, const std::string& mascara, int atributos,
                               TListaTextos& lista, bool rutas_completas, bool recursivo);

// Settings files.
void escribe_ini(const std::string& archivo, const std::string& seccion, const std::string& clave,
                 const std::string& valor);
std::string lee_ini(const std::string& archivo, const std::string& seccion, const std::string& clave);
TListaTextos lee_lista_ini(const std::string& archivo, const std::string& seccion,
                           const std::string& clave, const std::string& separador);
