// Text files and project folders.

#include "common/archivos.hpp"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common/avisos.hpp"
#include "common/campos.hpp"
#include "common/errores.hpp"
#include "common/ini.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

namespace {

// The folder of the job's listings: CarpetaListado + TituloObra + ".ZIR\".
std::string carpeta_listado_obra() { return CarpetaListado + TituloObra + ".ZIR\\"; }

// Appends one line to the trace log CarpetaListado + "ZIR.LOG", creating the log when missing. A
// log that cannot be opened is not written and its error stays pending for the caller to report.
void traza_zir(const std::string& linea) {
  // The log's path is bound as given, without the placement of the listing names, so the trace
  // stays in CarpetaListado itself and not in the job's ".ZIR" folder.
  const std::string log = CarpetaListado + "ZIR.LOG";
  TArchivoTexto f;
  f.asigna(log);
  // Existence is tested first because abre_anadir never creates a file, while crea would empty a
  // log that already has lines.
  const bool abierto = existe_archivo_zir(log) ? f.abre_anadir() : f.crea();
  if (!abierto) return;
  f.escribe_linea(linea);
  f.cierra();
}

// Copies every line of an open source to the end of an open target; each line written is ended.
void copia_lineas(TArchivoTexto& origen, TArchivoTexto& destino) {
  while (!origen.fin_archivo()) destino.escribe_linea(origen.lee_linea());
}

// Name given as is to the settings-file routines, or taken in the executable's folder.
std::string ruta_ini(const std::string& archivo) {
  // A drive path, a network path ("\\") or a path from the root ("\"; host folders enter the
  // system in this form) is used where it says.
  if (contiene(archivo, ":\\") || empieza_por(archivo, "\\")) return archivo;
  // The folder comes back with its closing "\", so the name is joined directly. If the
  // executable's path could not be obtained the folder is empty and the bare name is returned.
  std::string nombre, carpeta;
  separa_ruta_archivo(obten_ruta_ejecutable(), nombre, carpeta);
  return carpeta + archivo;
}

// Folder listings can hold these two entries; following them in a recursive search would visit the
// same folder or its parent again without end.
bool es_punto_o_punto_punto(const std::string& nombre) { return nombre == "." || nombre == ".."; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// General family

void abre_lectura(TArchivoTexto& f, const std::string& nombre) {
  // Drops an error left pending by earlier work, so that the code read after the opening belongs
  // to this file. On failure the file stays closed, and callers such as copia_archivo test
  // abierto() before reading.
  resultado_es();
  f.asigna(nombre);
  f.abre_lectura();
  const int codigo = resultado_es();
  if (codigo != 0)
    muestra_error_ok("Error " + codigo_con_causa_es(codigo) + " en la apertura del fichero " +
                     ruta_pantalla(nombre));
}

// The file must already exist: appending to a missing one is reported as an error and creates
// nothing.
void abre_anadir(TArchivoTexto& f, const std::string& nombre) {
  f.asigna(nombre);
  f.abre_anadir();
  const int codigo = resultado_es();
  if (codigo != 0)
    muestra_mensaje("Error numero " + codigo_con_causa_es(codigo) + " al añadir al fichero " +
                    ruta_pantalla(nombre));
}

// An existing file is emptied as soon as it is created here, so whatever is needed from it has to
// be read before the call.
void crea_archivo(TArchivoTexto& f, const std::string& nombre) {
  resultado_es();
  f.asigna(nombre);
  f.crea();
  const int codigo = resultado_es();
  if (codigo != 0)
    muestra_error_ok("Error numero " + codigo_con_causa_es(codigo) +
                     " en la creación del fichero " + ruta_pantalla(nombre));
}

// The name goes to the filesystem library as it stands, without ruta_host, so it must be a host
// path. The result is returned as a code, 0 meaning that the file could really be opened for
// reading.
int codigo_lectura_archivo(const std::string& archivo) {
  if (archivo.empty()) return 2;
  const std::filesystem::path ruta(archivo);
  std::error_code ec;
  const std::filesystem::file_status estado = std::filesystem::status(ruta, ec);
  if (!std::filesystem::exists(estado)) {
    // A missing file gives 2 when its folder exists and 3 when the folder is missing too. The path
    // is made absolute first because a bare name has an empty parent, which would give 3 even in
    // an existing current folder.
    const std::filesystem::path carpeta = std::filesystem::absolute(ruta, ec).parent_path();
    return std::filesystem::is_directory(carpeta, ec) ? 2 : 3;
  }
  if (std::filesystem::is_directory(estado)) return 5;  // a folder is not a data file
  // errno is zeroed so that a value from an earlier call is not taken as the reason; an open that
  // fails without setting it counts as 5.
  errno = 0;
  std::FILE* f = abre_fichero_host(ruta, "rb");
  if (f == nullptr) return errno != 0 ? codigo_error_es(errno, true) : 5;
  std::fclose(f);
  return 0;
}

std::string mensaje_apertura_archivo(int codigo, const std::string& archivo) {
  return "Error " + codigo_con_causa_es(codigo) + " en la apertura del fichero " +
         (archivo.empty() ? std::string("\"\"") : ruta_pantalla(archivo));
}

// True means readable, not merely present: abre_lectura loads the whole content, and an empty name
// or a folder gives false. Reading the pending error also consumes it, so a missing file leaves
// nothing for the caller to report.
bool existe_archivo(const std::string& nombre) {
  TArchivoTexto f;
  f.asigna(nombre);
  const bool abierto = f.abre_lectura();
  const bool sin_error = resultado_es() == 0;
  if (abierto) f.cierra();
  return abierto && sin_error;
}

void copia_archivo(const std::string& origen, const std::string& destino) {
  // Creating the target would empty the source if both were the same file. The names are compared
  // as written.
  if (origen == destino) return;
  TArchivoTexto entrada;
  abre_lectura(entrada, origen);
  // A source that cannot be read has been reported; the target is left as it was.
  if (!entrada.abierto()) return;
  TArchivoTexto salida;
  crea_archivo(salida, destino);
  // The copy goes line by line through the text object, so it is not byte for byte: every line
  // ends in CR LF, even a last one that had no break, and what follows a Ctrl-Z is not copied.
  copia_lineas(entrada, salida);
  entrada.cierra();
  // Closed explicitly because a failed final write throws from cierra, while the destructor would
  // only leave it pending.
  salida.cierra();
}

// True only when the file was written. False covers both a file that already held these lines and
// one that could not be created, which has been reported by then.
bool escribe_lineas_si_cambian(const std::string& ruta, const std::vector<std::string>& lineas) {
  if (archivo_tiene_lineas(ruta, lineas)) return false;
  TArchivoTexto f;
  crea_archivo(f, ruta);
  if (!f.abierto()) return false;
  escribe_o_descarta(ruta, f, [&] {
    for (const std::string& l : lineas) f.escribe_linea(l);
    // The close belongs inside the guarded step: buffered text may fail only when it is flushed,
    // and the incomplete file must be removed then too.
    f.cierra();
  });
  return true;
}

// The comparison is made on the lines as they would be written, so a source that differs from the
// target only in its line breaks counts as unchanged.
bool copia_archivo_si_cambia(const std::string& origen, const std::string& destino) {
  if (origen == destino) return false;
  TArchivoTexto entrada;
  abre_lectura(entrada, origen);
  if (!entrada.abierto()) return false;
  std::vector<std::string> lineas;
  while (!entrada.fin_archivo()) lineas.push_back(entrada.lee_linea());
  entrada.cierra();
  return escribe_lineas_si_cambian(destino, lineas);
}

// ---------------------------------------------------------------------------------------------
// Listing family

std::string coloca_nombre_listado_escritura(const std::string& nombre) {
  // Short names go to the job's listing folder and longer ones, as full paths usually are, stay as
  // given. With CarpetaListado "C:\L\" and TituloObra "P1", "ZIR.001" (7 characters) becomes
  // "C:\L\P1.ZIR\ZIR.001", while "C:\Obras\datos.txt" (18) is unchanged.
  const bool colocado = longitud(nombre) <= 12 && nombre != "ZIR.OPC" && nombre != "LSTEH.CPA" &&
                        nombre != "LSTEC.CPA";
  return colocado ? carpeta_listado_obra() + nombre : nombre;
}

std::string coloca_nombre_listado_lectura(const std::string& nombre) {
  // The listing files themselves ("ZIR." and a suffix) are read where they were written; other
  // names starting with "ZIR", the project data files and the memory files are read as given.
  const bool zir_ajeno = empieza_por(nombre, "ZIR") && !empieza_por(nombre, "ZIR.");
  // "ZIR.001" is placed, since its prefix "ZIR." makes zir_ajeno false; "ZIRCON.DAT" is read as
  // given. "ZIR.OPC" and "ZIR.RTF" pass the prefix test and so need their own exclusion. This list
  // is separate from the one for writing, so a change in one does not reach the other.
  const bool colocado = longitud(nombre) <= 12 && nombre != "ZIR.OPC" &&
                        !termina_en(nombre, "CPA") && nombre != "DESCASCI.ZIR" &&
                        !empieza_por(nombre, "mem") && !empieza_por(nombre, "MEM") && !zir_ajeno &&
                        nombre != "ZIR.RTF";
  return colocado ? carpeta_listado_obra() + nombre : nombre;
}

void abre_lectura_zir(TArchivoTexto& f, const std::string& nombre) {
  if (TrazaZir) traza_zir("Abriendo archivo " + nombre + "...");
  // An error already pending halts here instead of being blamed on the file about to be opened.
  // The trace runs before this, so a log that could not be opened is told here as well.
  int codigo = resultado_es();
  if (codigo != 0) {
    muestra_mensaje("Error numero " + codigo_con_causa_es(codigo) + " antes de abrir el fichero " +
                    ruta_pantalla(nombre));
    detiene_programa();
  }
  f.asigna(coloca_nombre_listado_lectura(nombre));
  f.abre_lectura();
  codigo = resultado_es();
  if (codigo != 0) {
    muestra_error_ok("Error " + codigo_con_causa_es(codigo) + " en la apertura del fichero " +
                     ruta_pantalla(nombre));
    detiene_programa();
  }
}

// A missing file halts, so crea_archivo_zir must have made it earlier; both place the name by the
// same rule.
void abre_anadir_zir(TArchivoTexto& f, const std::string& nombre) {
  f.asigna(coloca_nombre_listado_escritura(nombre));
  f.abre_anadir();
  const int codigo = resultado_es();
  if (codigo != 0) {
    muestra_mensaje("Error numero " + codigo_con_causa_es(codigo) + " al añadir al fichero " +
                    ruta_pantalla(nombre));
    detiene_programa();
  }
}

void crea_archivo_zir(TArchivoTexto& f, const std::string& nombre) {
  // Tested before creating, so that a halt for an earlier error leaves an existing file with its
  // content.
  int codigo = resultado_es();
  if (codigo != 0) {
    muestra_mensaje("Error numero " + codigo_con_causa_es(codigo) +
                    " antes de la creación del fichero " + ruta_pantalla(nombre));
    detiene_programa();
  }
  f.asigna(coloca_nombre_listado_escritura(nombre));
  f.crea();
  codigo = resultado_es();
  if (codigo != 0) {
    muestra_error_ok("Error numero " + codigo_con_causa_es(codigo) +
                     " en la creación del fichero " + ruta_pantalla(nombre));
    detiene_programa();
  }
}

// Looks for a regular file that opens, without loading it as existe_archivo does. The name is used
// as given, with no placement in the listing folder.
bool existe_archivo_zir(const std::string& nombre) {
  resultado_es();
  bool existe = false;
  const std::filesystem::path host = ruta_host(nombre);
  if (tipo_host(host) == std::filesystem::file_type::regular) {
    std::FILE* prueba = abre_fichero_host(host, "rb");
    existe = prueba != nullptr;
    if (prueba != nullptr) std::fclose(prueba);
  }
  // A failed probe is an answer, not an error, so nothing it left pending reaches the next
  // opening, which would halt on it.
  resultado_es();
  return existe;
}

void copia_archivo_zir(const std::string& origen, const std::string& destino) {
  if (origen == destino) return;
  TArchivoTexto entrada;
  abre_lectura_zir(entrada, origen);  // halts before the target is touched
  TArchivoTexto salida;
  crea_archivo_zir(salida, destino);
  copia_lineas(entrada, salida);
  entrada.cierra();
  salida.cierra();
}

// The target must already be open for writing and stays open, so several sources can be added one
// after another.
void vuelca_fichero_en_texto(TArchivoTexto& destino, const std::string& origen) {
  TArchivoTexto entrada;
  abre_lectura_zir(entrada, origen);
  copia_lineas(entrada, destino);
  entrada.cierra();
}

// ---------------------------------------------------------------------------------------------
// Paths and folders

void crea_ruta_carpetas(const std::string& ruta) {
  int n = 0;
  TCampos niveles;
  separa_campos(ruta, '\\', n, niveles);
  if (n < 2) return;
  // The first level (a drive, or the empty level before a leading "\") is never created.
  std::string carpeta = niveles[1];
  // Each parent is made before its child: "C:\Obras\P1" splits into "C:", "Obras" and "P1", and
  // creates "C:\Obras", then "C:\Obras\P1".
  for (int i = 2; i <= n; ++i) {
    carpeta += "\\" + niveles[i];
    crea_carpeta(carpeta);  // an existing folder or a missing drive is not an error here
    resultado_es();
  }
}

void separa_ruta_archivo(const std::string& ruta, std::string& archivo, std::string& carpeta) {
  int n = 0;
  TCampos niveles;
  separa_campos(ruta, '\\', n, niveles);
  archivo.clear();
  carpeta.clear();
  if (n < 1) return;
  // The last level is the file and the rest the folder, with its closing "\": "C:\Obras\P1.DAT"
  // gives "P1.DAT" and "C:\Obras\". A name without "\" gives an empty folder.
  archivo = niveles[n];
  for (int i = 1; i < n; ++i) carpeta += niveles[i] + "\\";
}

// The working folder must end in "\", since the names are added to it directly.
void crea_carpetas_trabajo(const std::string& carpeta_trabajo) {
  crea_carpeta(BaseObra);
  crea_carpeta(carpeta_trabajo + "Secciones");
  crea_carpeta(carpeta_trabajo + "Materiales");
  crea_carpeta(carpeta_trabajo + "Resultados");
  // Clears what the folder creations left pending, such as folders that already exist on a later
  // call.
  resultado_es();

  const std::string origen = CarpetaPrograma + "\\Materiales\\";
  const std::string destino = carpeta_trabajo + "Materiales\\";
  for (int i = 1; i <= 6; ++i) {
    // i from 1 to 6 gives 25, 30, 35, 40, 45 and 50, that is "HA-25.MAT" to "HA-50.MAT". A missing
    // source is reported by copia_archivo and its target is left as it was.
    const std::string nombre = "HA-" + entero_a_texto(20 + 5 * i) + ".MAT";
    copia_archivo(origen + nombre, destino + nombre);
  }
  for (const char* nombre : {"B-400-S.MAT", "B-500-S.MAT", "ficticio.MAT", "LinealHormLosa.MAT",
                             "LinealHormViga.MAT", "Lineal200GPa.MAT", "Lineal200GPaAcero.MAT"})
    copia_archivo(origen + nombre, destino + nombre);
}

void crea_material_ficticio(const std::string& carpeta_trabajo,
                            const std::string& carpeta_programa) {
  // The program folder comes without a closing "\" and the working folder with it. The working
  // folder's "Materiales" must exist, because copying creates no folders.
  copia_archivo(carpeta_programa + "\\Materiales\\HA-25.MAT",
                carpeta_trabajo + "Materiales\\DUMMY.MAT");
}

void copia_materiales(const std::string& carpeta_trabajo, const std::string& letras) {
  const std::string origen = CarpetaPrograma + "\\Materiales\\";
  for (const EntradaCarpeta& entrada : lista_carpeta(origen, "*.MAT", faAnyFile)) {
    const std::string& nombre = entrada.nombre;
    // The letters are a set of allowed initials, and an empty set copies all. With "HB",
    // "HA-25.MAT" and "B-500-S.MAT" are copied and "ficticio.MAT" is not.
    if (letras.empty() || posicion(caracter(nombre, 1), letras) > 0)
      copia_archivo(origen + nombre, carpeta_trabajo + "Materiales\\" + nombre);
  }
}

std::string obten_ruta_ejecutable() {
  std::error_code ec;
  // On Linux this link points to the running executable, whatever the current folder is.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "";
  return ruta_sistema(exe);
}

void busca_archivos_recursivo(const std::string& carpeta, const std::string& mascara, int atributos,
                              TListaTextos& lista, bool rutas_completas, bool recursivo) {
  std::string inicio = carpeta;
  // The search joins folder and entry names directly, so the closing "\" is needed from the start;
  // deeper levels add their own.
  if (!termina_en(inicio, "\\")) inicio += "\\";
  busca_archivos_en_carpeta(inicio, mascara, atributos, lista, rutas_completas, recursivo);
}

// Results are added to the list without clearing it: first the matches of this folder, then those
// of each subfolder in turn.
void busca_archivos_en_carpeta(const std::string& carpeta, const std::string& mascara, int atributos,
                               TListaTextos& lista, bool rutas_completas, bool recursivo) {
  // A failure while enumerating one folder ends that folder's enumeration only; a halt still
  // ends the request.
  try {
    for (const EntradaCarpeta& entrada : lista_carpeta(carpeta, mascara, atributos)) {
      procesa_mensajes_pendientes();
      if (es_punto_o_punto_punto(entrada.nombre)) continue;
      // Full paths keep the case found on disk, while bare names are given in capitals.
      lista.push_back(rutas_completas ? carpeta + entrada.nombre : mayusculas_ansi(entrada.nombre));
    }
  } catch (const Detencion&) {
    // This handler must stay ahead of the general one: the first that matches is taken, and a halt
    // swallowed there would let the search go on.
    throw;
  } catch (const std::exception&) {
  }
  if (!recursivo) return;
  try {
    // A second listing is needed because a mask such as "*.MAT" would miss the subfolders. This
    // one also returns plain files, so the directory attribute is tested on each entry.
    for (const EntradaCarpeta& entrada : lista_carpeta(carpeta, "*.*", atributos | faDirectory)) {
      procesa_mensajes_pendientes();
      if ((entrada.atributos & faDirectory) == 0 || es_punto_o_punto_punto(entrada.nombre)) continue;
      busca_archivos_en_carpeta(carpeta + entrada.nombre + "\\", mascara, atributos, lista,
                                rutas_completas, recursivo);
    }
  } catch (const Detencion&) {
    throw;
  } catch (const std::exception&) {
  }
}

// ---------------------------------------------------------------------------------------------
// Settings files

void escribe_ini(const std::string& archivo, const std::string& seccion, const std::string& clave,
                 const std::string& valor) {
  escribe_valor_ini(ruta_ini(archivo), seccion, clave, valor);
}

std::string lee_ini(const std::string& archivo, const std::string& seccion,
                    const std::string& clave) {
  // A missing key gives "", the same as a key with an empty value.
  return lee_valor_ini(ruta_ini(archivo), seccion, clave, "");
}

TListaTextos lee_lista_ini(const std::string& archivo, const std::string& seccion,
                           const std::string& clave, const std::string& separador) {
  // Each separator becomes a line break; the lines of the result as a string list reads them
  // (a break at the very end gives no empty last line).
  const std::string valor = lee_ini(archivo, seccion, clave);
  TListaTextos lineas;
  // An empty separator is found at every position without advancing, so the loop below would never
  // end; the value is taken whole instead.
  if (separador.empty()) {
    if (!valor.empty()) lineas.push_back(valor);
    return lineas;
  }
  std::string::size_type desde = 0;
  for (;;) {
    const std::string::size_type hasta = valor.find(separador, desde);
    if (hasta == std::string::npos) {
      if (desde < valor.size()) lineas.push_back(valor.substr(desde));
      break;
    }
    lineas.push_back(valor.substr(desde, hasta - desde));
    // With ";" the value "a;b;" gives "a" and "b": the start then reaches 4, the length, and
    // nothing is added. "a;;b" keeps an empty line in the middle.
    desde = hasta + separador.size();
  }
  return lineas;
}

// The file must already be open on this same path. Either the writing step ends normally or the
// file is deleted and the exception goes on to the caller; content the file had before its
// creation is not restored.
void escribe_o_descarta(const std::string& ruta, TArchivoTexto& f,
                        const std::function<void()>& escribe) {
  try {
    escribe();
  } catch (...) {
    try {
      // Closed before it is deleted; this does nothing when the writing step had closed it
      // already.
      f.cierra();
    } catch (const ErrorES&) {
      // The close of a file whose write failed fails too; the first failure is the one told.
    }
    resultado_es();
    borra_fichero(ruta);
    // Rethrows the exception of the writing step, not the one the close may have raised, which
    // ended in its own handler.
    throw;
  }
}

void escribe_archivo_completo(const std::string& ruta, const std::vector<std::string>& lineas) {
  TArchivoTexto f;
  crea_archivo(f, ruta);
  // A file that cannot be created halts here, whereas escribe_lineas_si_cambian reports it and
  // returns false.
  if (!f.abierto()) detiene_programa();
  escribe_o_descarta(ruta, f, [&] {
    for (const std::string& l : lineas) f.escribe_linea(l);
    f.cierra();
  });
}
