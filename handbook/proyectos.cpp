/*
 * Creates, reads and rewrites project files and keeps the list of recent projects. A project is a
 * folder with a text file of bracketed headers, whose values start on the line after each header;
 * every reader opens the file anew and searches for its own header. The name, folder, title and
 * analysis settings of the current project are globals: crea_archivos_proyecto sets them,
 * lee_analisis_proyecto refreshes the analysis ones and escribe_archivo_proyecto writes from them,
 * so they must hold the right project before it is saved. The recent list lives apart, in the
 * user's files.
 */
#include "handbook/proyectos.hpp"

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/archivos_usuario.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "handbook/configuracion.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "ui/cadenas.hpp"

namespace app {

// The project file's path is CarpetaProyectoActual + NombreProyecto + EXTENSION_PROYECTO, so the
// folder must keep its trailing backslash.
std::string NombreProyecto;
std::string CarpetaProyectoActual;
std::string TituloProyecto;
int ProyectoAbierto = 0;
std::string EtiquetaProyecto = "Proyecto:";
std::string EtiquetaArchivo = "Archivo: ";

namespace {

const char* const RECIENTE = "PathRecentGOLT.tmp";
const char* const SECCIONES_DEFECTO[] = {"SEC0", "PilarTipo", "DintelTipo"};

// Creates one project folder; one that exists already (or cannot be made) ends the request.
void crea_carpeta_proyecto(const std::string& ruta) {
  if (!crea_carpeta(ruta)) throw ErrorES(183, ruta);
}

// The next line after a block header found with the exact search; false when the header is absent.
bool linea_tras_cabecera(const std::string& ruta, const std::string& cab, TArchivoTexto& f) {
  abre_lectura(f, ruta);
  if (!f.abierto()) return false;
  bool encontrado = false;
  cabecera_exacta(cab, f, encontrado);
  return encontrado;
}

// Fields count from 1. A line without fields gives an empty string, which the callers then try to
// convert and replace by their own fallback.
std::string primer_campo(const std::string& linea) {
  int n = 0;
  TCampos campos;
  separa_campos(linea, ' ', n, campos);
  return n >= 1 ? campos[1] : std::string();
}

}  // namespace

// The analysis bar length as the project file keeps it: with two decimals when they hold the
// value exactly (as "1.00"), otherwise with the fewest significant digits (15 to 17) that read
// back as the same value, so that 0.125 stays 0.125 and 0.004 does not become 0.00.
std::string texto_longitud_barras(double longitud) {
  double leido = 0.0;
  if (valor_fijo(longitud, 2, leido) && leido == longitud) return formatea_fijo(longitud, 2);
  for (int precision = 15; precision < 17; ++precision) {
    const std::string texto = formatea_general(longitud, precision);
    if (convierte_real(texto, leido) && leido == longitud) return texto;
  }
  // Seventeen significant digits identify any double, so this last text needs no reading back.
  return formatea_general(longitud, 17);
}

std::string sin_extension_proyecto(const std::string& nombre) {
  const std::size_t n = std::string(EXTENSION_PROYECTO).size();
  // The ending is put in capitals before the comparison, so the constant has to be in capitals
  // too. A name made of the extension alone is kept whole, since removing it would leave nothing.
  if (nombre.size() > n && mayusculas_ascii(nombre.substr(nombre.size() - n)) == EXTENSION_PROYECTO)
    return nombre.substr(0, nombre.size() - n);
  return nombre;
}

std::string ruta_en_carpeta(const std::string& carpeta, const std::string& archivo) {
  return termina_en(carpeta, "\\") ? carpeta + archivo : carpeta + "\\" + archivo;
}

void copia_secciones_defecto(const std::string& carpeta_proyecto,
                             const std::string& carpeta_programa) {
  // The trailing backslash in the subfolder name lets the file names below be appended directly.
  const std::string origen = ruta_en_carpeta(carpeta_programa, "Secciones\\");
  const std::string destino = ruta_en_carpeta(carpeta_proyecto, "Secciones\\");
  for (const char* s : SECCIONES_DEFECTO)
    copia_archivo(origen + s + ".SEC", destino + s + ".SEC");
  // The "-V" companions sit beside the main sections in the program folder but go into the
  // Auxiliar subfolder of the project, which must exist by then.
  for (const char* s : SECCIONES_DEFECTO)
    copia_archivo(origen + s + "-V.SEC", destino + "Auxiliar\\" + s + "-V.SEC");
}

// The last three lines are the bar length, the N-M points and the moment-curvature points, in the
// order lee_analisis_proyecto takes them. They are fixed texts, so crea_archivos_proyecto has to
// give the globals the same 1.0, 30 and 60.
std::vector<std::string> lineas_archivo_proyecto(const std::string& titulo) {
  return {"GOLT",
          "",
          "[TITULO]",
          titulo,
          "[IDIOMA]",
          std::to_string(IdiomaDefecto),
          "[NORMA]",
          std::to_string(NormaDefecto) + " " + std::to_string(NormaDefecto2),
          "[ANÁLISIS]",
          "1.00",
          "30",
          "60"};
}

void crea_archivos_proyecto(const std::string& ruta_dada, const std::string& titulo,
                            const std::string& carpeta_programa) {
  const std::string ruta = sin_extension_proyecto(ruta_dada);
  std::string nombre;
  std::string carpeta;
  separa_ruta_archivo(ruta, nombre, carpeta);
  NombreProyecto = nombre;
  CarpetaProyectoActual = carpeta + nombre + "\\";
  crea_carpeta_proyecto(ruta);
  // A parent comes before its child: SECCIONES has to exist when SECCIONES\AUXILIAR is made. The
  // copies further down need these folders as well.
  for (const char* sub : {"MATERIALES", "SECCIONES", "SECCIONES\\AUXILIAR", "RESULTADOS", "DATOS"})
    crea_carpeta_proyecto(CarpetaProyectoActual + sub);
  copia_materiales(CarpetaProyectoActual, "HBSFf");
  crea_material_ficticio(CarpetaProyectoActual, carpeta_programa);
  copia_secciones_defecto(CarpetaProyectoActual, carpeta_programa);
  // This goes before the file is written because lineas_archivo_proyecto takes its language and
  // code lines from the same three variables.
  lee_configuracion_golt(IdiomaDefecto, NormaDefecto, NormaDefecto2);
  escribe_archivo_completo(CarpetaProyectoActual + NombreProyecto + EXTENSION_PROYECTO,
                           lineas_archivo_proyecto(titulo));
  TituloProyecto = titulo;
  PuntosDiagramaNM = 30;
  PuntosDiagramaMCurvatura = 60;
  LongitudBarrasAnalisis = 1.0;
}

// Language and code come from the caller, while title and analysis values come from the globals.
// The blank lines stand before the headers, never between a header and its value, because the
// readers take the very next line.
void escribe_archivo_proyecto(int idioma, int familia, int subentrada) {
  const std::string norma = subentrada == -1
                                ? std::to_string(familia) + "  -1"
                                : std::to_string(familia) + " " + std::to_string(subentrada);
  escribe_archivo_completo(CarpetaProyectoActual + NombreProyecto + EXTENSION_PROYECTO,
                           {"GOLT", "", "", "[TITULO]", TituloProyecto, "", "[IDIOMA]",
                            std::to_string(idioma), "", "[NORMA]", norma, "", "[ANÁLISIS]",
                            texto_longitud_barras(LongitudBarrasAnalisis),
                            std::to_string(PuntosDiagramaNM),
                            std::to_string(PuntosDiagramaMCurvatura)});
}

// The title is the whole line, spaces included. A file that does not open stops the request here,
// whereas the readers below fall back to defaults or leave the settings alone.
std::string lee_titulo_proyecto(const std::string& ruta) {
  TArchivoTexto f;
  abre_lectura(f, ruta);
  if (!f.abierto()) throw Detencion();
  cabecera_log("[TITULO]", f, "RUd.LOG");
  return f.lee_linea();
}

void lee_norma_proyecto(const std::string& ruta, int& familia, int& subentrada) {
  // With the defaults set first, every early return leaves a usable pair. A line holding just "3"
  // gives family 3 with NormaDefecto2 as its second number.
  familia = NormaDefecto;
  subentrada = NormaDefecto2;
  TArchivoTexto f;
  if (!linea_tras_cabecera(ruta, "[NORMA]", f)) return;
  int n = 0;
  TCampos campos;
  separa_campos(f.lee_linea(), ' ', n, campos);
  int valor = 0;
  if (n < 1 || !convierte_entero(campos[1], valor)) return;
  familia = valor;
  if (n >= 2 && convierte_entero(campos[2], valor)) subentrada = valor;
}

// Two fallbacks apply: a missing file or header gives IdiomaDefecto, but a value that is present
// and unreadable or out of range gives 0. With 3 languages, 0 to 2 are accepted and "3" becomes 0.
int lee_idioma_proyecto(const std::string& ruta, int num_idiomas) {
  TArchivoTexto f;
  if (!linea_tras_cabecera(ruta, "[IDIOMA]", f)) return IdiomaDefecto;
  int idioma = 0;
  return convierte_entero(primer_campo(f.lee_linea()), idioma) && idioma >= 0 &&
                 idioma < num_idiomas
             ? idioma
             : 0;
}

void lee_analisis_proyecto(const std::string& ruta) {
  TArchivoTexto f;
  if (!linea_tras_cabecera(ruta, "[ANÁLISIS]", f)) return;
  double longitud = 0;
  // The line is consumed even when its text is no number, so the two counts are still read from
  // their own lines.
  const double longitud_leida =
      convierte_real(primer_campo(f.lee_linea()), longitud) ? longitud : 1.0;
  // The point counts size the diagrams: one outside 0 .. kMaximoPuntosDiagrama ends the request
  // before any of the three values changes.
  const auto puntos = [&](int defecto, const char* diagrama) {
    int n = 0;
    // Text that is not an integer takes the default, while a readable number out of range is an
    // error.
    if (!convierte_entero(primer_campo(f.lee_linea()), n)) return defecto;
    if (n < 0 || n > kMaximoPuntosDiagrama)
      detiene_con_mensaje("Número de puntos del diagrama " + std::string(diagrama) +
                          " fuera de rango (" + std::to_string(n) + "; 0 a " +
                          std::to_string(kMaximoPuntosDiagrama) +
                          ") en el bloque [ANÁLISIS] del fichero " + ruta);
    return n;
  };
  // Each call consumes one line, so these two must stay in file order. They are kept in locals
  // until both have passed the range check.
  const int nm = puntos(30, "N-M");
  const int mc = puntos(60, "momento-curvatura");
  LongitudBarrasAnalisis = longitud_leida;
  PuntosDiagramaNM = nm;
  PuntosDiagramaMCurvatura = mc;
}

namespace {

// The history as it is read: the user's, or the program folder's of an older install.
ui::Cadenas lee_historial() {
  const std::string historial = archivo_usuario_lectura(HISTORIAL_PROYECTOS);
  ui::Cadenas lista;
  if (existe_fichero(historial)) lista.LoadFromFile(historial);
  return lista;
}

// The history saved in the user's folder (not written again when it would not change).
void guarda_historial(const ui::Cadenas& lista) {
  escribe_lineas_si_cambian(archivo_usuario_escritura(HISTORIAL_PROYECTOS), lista.lineas());
}

}  // namespace

std::vector<std::string> historial_proyectos() { return lee_historial().lineas(); }

void registra_proyecto_reciente(const std::string& ruta) {
  std::string archivo;
  std::string carpeta;
  separa_ruta_archivo(ruta, archivo, carpeta);
  escribe_ini(archivo_usuario_escritura(RECIENTE), "Data", "Path", carpeta);
  ui::Cadenas lista = lee_historial();
  const int i = lista.IndexOf(ruta);
  // Removing the old entry before adding moves a known project to the end without duplicating it:
  // A, B, C becomes B, C, A when A is opened again. Index 0 is therefore the least recently
  // registered.
  if (i >= 0) lista.Delete(i);
  lista.Add(ruta);
  // The list grows by at most one entry per call, so dropping one is enough to keep a list within
  // the limit.
  if (lista.Count() > MAX_PROYECTOS_RECIENTES) lista.Delete(0);
  guarda_historial(lista);
}

bool quita_proyecto_reciente(const std::string& ruta) {
  ui::Cadenas lista = lee_historial();
  const int i = lista.IndexOf(ruta);
  // An unknown path returns before anything is saved.
  if (i < 0) return false;
  lista.Delete(i);
  guarda_historial(lista);
  return true;
}

std::string carpeta_proyecto_reciente() {
  const std::string archivo = archivo_usuario_lectura(RECIENTE);
  // An empty result means that no recent folder has been recorded yet, or that the stored one is
  // empty.
  return existe_fichero(archivo) ? lee_ini(archivo, "Data", "Path") : std::string();
}

}  // namespace app
