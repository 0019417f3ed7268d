#include "app/proyectos_golt.hpp"

#include "app/configuracion_golt.hpp"
#include "app/dialogo_proyecto.hpp"
#include "app/estado/estado_golt.hpp"
#include "app/golt_f1.hpp"
#include "app/mensajes_golt.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "section/seccion.hpp"
#include "section/ventanas/listas_seccion.hpp"
#include "ui/componentes.hpp"
#include "ui/servicios.hpp"

namespace app {

std::string NombreProyecto;
std::string CarpetaProyectoActual;
std::string TituloProyecto;
int ProyectoAbierto = 0;
std::string EtiquetaProyecto = "Proyecto:";
std::string EtiquetaArchivo = "Archivo: ";

namespace {

const char* const HISTORIAL = "PathHistGOLT.tmp";
const char* const RECIENTE = "PathRecentGOLT.tmp";
const char* const EXTENSION = ".GOLT";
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

std::string primer_campo(const std::string& linea) {
  int n = 0;
  TCampos campos;
  separa_campos(linea, ' ', n, campos);
  return n >= 1 ? campos[1] : std::string();
}

// The file panel's text: its label, a blank, and the project file as the host names it.
std::string texto_panel_archivo(const std::string& ruta) {
  const std::string separador = termina_en(EtiquetaArchivo, " ") ? "" : " ";
  return EtiquetaArchivo + separador + ruta_pantalla(ruta);
}

void pon_panel(ui::StatusBar& barra, std::size_t i, const std::string& texto) {
  if (barra.Panels.size() <= i) barra.Panels.resize(i + 1);
  barra.Panels[i].Text = texto;
}

}  // namespace

std::string ruta_en_carpeta(const std::string& carpeta, const std::string& archivo) {
  return termina_en(carpeta, "\\") ? carpeta + archivo : carpeta + "\\" + archivo;
}

void copia_secciones_defecto(const std::string& carpeta_proyecto,
                             const std::string& carpeta_programa) {
  const std::string origen = ruta_en_carpeta(carpeta_programa, "Secciones\\");
  const std::string destino = ruta_en_carpeta(carpeta_proyecto, "Secciones\\");
  for (const char* s : SECCIONES_DEFECTO)
    copia_archivo(origen + s + ".SEC", destino + s + ".SEC");
  for (const char* s : SECCIONES_DEFECTO)
    copia_archivo(origen + s + "-V.SEC", destino + "Auxiliar\\" + s + "-V.SEC");
}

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

void crea_proyecto(const std::string& ruta, const std::string& titulo,
                   const std::string& carpeta_programa) {
  std::string nombre;
  std::string carpeta;
  separa_ruta_archivo(ruta, nombre, carpeta);
  NombreProyecto = nombre;
  CarpetaProyectoActual = carpeta + nombre + "\\";
  crea_carpeta_proyecto(ruta);
  for (const char* sub : {"MATERIALES", "SECCIONES", "SECCIONES\\AUXILIAR", "RESULTADOS", "DATOS"})
    crea_carpeta_proyecto(CarpetaProyectoActual + sub);
  copia_materiales(CarpetaProyectoActual, "HBSFf");
  crea_material_ficticio(CarpetaProyectoActual, carpeta_programa);
  copia_secciones_defecto(CarpetaProyectoActual, carpeta_programa);
  lee_configuracion_golt(IdiomaDefecto, NormaDefecto, NormaDefecto2);
  escribe_archivo_completo(CarpetaProyectoActual + NombreProyecto + EXTENSION,
                           lineas_archivo_proyecto(titulo));
  TituloProyecto = titulo;
  if (ConfigF != nullptr) ConfigF->SeleccionaNorma(0, -1);
  PuntosDiagramaNM = 30;
  PuntosDiagramaMCurvatura = 60;
  LongitudBarrasAnalisis = 1.0;
  // The configuration window shows the new project's values, so that applying it later keeps them.
  if (ConfigF != nullptr)
    ConfigF->MuestraValoresAnalisis(LongitudBarrasAnalisis, PuntosDiagramaNM,
                                    PuntosDiagramaMCurvatura);
}

std::string lee_titulo_proyecto(const std::string& ruta) {
  TArchivoTexto f;
  abre_lectura(f, ruta);
  if (!f.abierto()) throw Detencion();
  cabecera_log("[TITULO]", f, "RUd.LOG");
  return f.lee_linea();
}

void lee_norma_proyecto(const std::string& ruta, int& familia, int& subentrada) {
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
  const double longitud_leida =
      convierte_real(primer_campo(f.lee_linea()), longitud) ? longitud : 1.0;
  // The point counts size the diagrams: one outside 0 .. kMaximoPuntosDiagrama ends the request
  // before any of the three values changes.
  const auto puntos = [&](int defecto, const char* diagrama) {
    int n = 0;
    if (!convierte_entero(primer_campo(f.lee_linea()), n)) return defecto;
    if (n < 0 || n > kMaximoPuntosDiagrama)
      detiene_con_mensaje("Número de puntos del diagrama " + std::string(diagrama) +
                          " fuera de rango (" + std::to_string(n) + "; 0 a " +
                          std::to_string(kMaximoPuntosDiagrama) +
                          ") en el bloque [ANÁLISIS] del fichero " + ruta);
    return n;
  };
  const int nm = puntos(30, "N-M");
  const int mc = puntos(60, "momento-curvatura");
  LongitudBarrasAnalisis = longitud_leida;
  PuntosDiagramaNM = nm;
  PuntosDiagramaMCurvatura = mc;
}

void registra_proyecto_reciente(const std::string& ruta, const std::string& carpeta_programa) {
  std::string archivo;
  std::string carpeta;
  separa_ruta_archivo(ruta, archivo, carpeta);
  escribe_ini(ruta_en_carpeta(carpeta_programa, RECIENTE), "Data", "Path", carpeta);
  const std::string historial = ruta_en_carpeta(carpeta_programa, HISTORIAL);
  ui::Cadenas lista;
  if (existe_fichero(historial)) lista.LoadFromFile(historial);
  const int i = lista.IndexOf(ruta);
  if (i >= 0) lista.Delete(i);
  lista.Add(ruta);
  if (lista.Count() > MAX_PROYECTOS_RECIENTES) lista.Delete(0);
  lista.SaveToFile(historial);
}

bool quita_proyecto_reciente(const std::string& ruta, const std::string& carpeta_programa) {
  const std::string historial = ruta_en_carpeta(carpeta_programa, HISTORIAL);
  ui::Cadenas lista;
  if (!existe_fichero(historial) || !lista.LoadFromFile(historial)) return false;
  const int i = lista.IndexOf(ruta);
  if (i < 0) return false;
  lista.Delete(i);
  lista.SaveToFile(historial);
  return true;
}

std::string carpeta_proyecto_reciente(const std::string& carpeta_programa) {
  const std::string archivo = ruta_en_carpeta(carpeta_programa, RECIENTE);
  return existe_fichero(archivo) ? lee_ini(archivo, "Data", "Path") : std::string();
}

// ------------------------------------------------------------------------------------------------
// Main window

void TGOLTF1::RegistraProyectoReciente(const std::string& path) {
  registra_proyecto_reciente(path, CarpetaPrograma);
}

void TGOLTF1::ProyectoListo() {
  ActivaMenus1();
  for (TSeccion* seccion : {SeccionPrincipal, SeccionGenerica, SeccionParametrica}) {
    if (seccion == nullptr) continue;
    seccion->carpeta_seccion = CarpetaProyectoActual + "Secciones\\";
    seccion->materiales.carpeta = CarpetaProyectoActual + "Materiales\\";
  }
  ListaSeccionesProyecto.Clear();
  ActualizaListaDeSecciones();
  Anlisis1->Enabled = true;
  ProyectoAbierto = 1;
}

void TGOLTF1::AbreProyecto(const std::string& path) {
  RegistraProyectoReciente(path);
  std::string archivo;
  std::string carpeta;
  separa_ruta_archivo(path, archivo, carpeta);
  // The title first: a file without one ends the request before any project global changes.
  const std::string titulo = lee_titulo_proyecto(path);
  // The analysis values too: a point count out of range ends the request here, before the
  // project globals change.
  lee_analisis_proyecto(path);
  CarpetaProyectoActual = carpeta;
  NombreProyecto = termina_en(mayusculas(archivo), EXTENSION)
                       ? archivo.substr(0, archivo.size() - std::string(EXTENSION).size())
                       : archivo;
  TituloProyecto = titulo;
  pon_panel(*StatusBar1, 0, EtiquetaProyecto + TituloProyecto);
  pon_panel(*StatusBar1, 1, texto_panel_archivo(path));
  lee_configuracion_golt(IdiomaDefecto, NormaDefecto, NormaDefecto2);
  int familia = 0;
  int subentrada = -1;
  lee_norma_proyecto(path, familia, subentrada);
  const int idioma = lee_idioma_proyecto(path, NUMERO_IDIOMAS);
  if (ConfigF != nullptr) {
    ConfigF->SeleccionaNorma(familia, subentrada);
    ConfigF->SeleccionaIdioma(idioma);
    // The project's analysis values go into the edits the applier reads, so they are the ones
    // that stay.
    ConfigF->MuestraValoresAnalisis(LongitudBarrasAnalisis, PuntosDiagramaNM,
                                    PuntosDiagramaMCurvatura);
    ConfigF->ToolButton1Click();
  }
  ProyectoListo();
}

void TGOLTF1::CrearProyecto1Click() {
  {
    TGOLTProjectDialog1 dialogo;
    dialogo.inicia();
    dialogo.ShowModal();
  }
  const std::string memoria = CarpetaProyectoActual + "Memoria";
  if (!CarpetaProyectoActual.empty() && !existe_carpeta(memoria)) crea_carpeta(memoria);
  if (DMGolt1 != nullptr) DMGolt1->CargaMensajesUniones();
  if (!NombreProyecto.empty())
    RegistraProyectoReciente(CarpetaProyectoActual + NombreProyecto + EXTENSION);
}

void TGOLTF1::ProyectoCreado(const std::string& ruta) {
  pon_panel(*StatusBar1, 0, EtiquetaProyecto + " " + TituloProyecto);
  pon_panel(*StatusBar1, 1, texto_panel_archivo(ruta));
  ProyectoListo();
}

void TGOLTF1::AbrirProyecto1Click() {
  ui::OpenDialog dialogo;
  const std::string inicial = carpeta_proyecto_reciente(CarpetaPrograma);
  if (!inicial.empty()) dialogo.InitialDir = inicial;
  dialogo.FileName = "*.GOLT";
  if (dialogo.Execute()) AbreProyecto(dialogo.FileName);
}

void TGOLTF1::MiEventoClickMenuRecentProy(const ui::MenuItem& item) {
  // The item shows its project in the host's form; the history holds it in the system's.
  std::string path = item.Hint;
  ui::Cadenas lista;
  const std::string historial = ruta_en_carpeta(CarpetaPrograma, HISTORIAL);
  if (existe_fichero(historial) && lista.LoadFromFile(historial))
    for (const std::string& ruta : lista)
      if (ruta == item.Hint || ruta_pantalla(ruta) == item.Hint) path = ruta;
  if (existe_fichero(path)) {
    AbreProyecto(path);
    return;
  }
  quita_proyecto_reciente(path, CarpetaPrograma);
  ui::servicios().caja_mensaje(mensaje_uniones(150), mensaje_uniones(151) + " \"" + ruta_pantalla(path) + "\"",
                               ui::mbOK, ui::TipoMensaje::mtError, ui::mrOk);
}

void enlaza_menus_proyecto(TGOLTF1& ventana) {
  ventana.CrearProyecto1->OnClick = [&ventana] { ventana.CrearProyecto1Click(); };
  ventana.AbrirProyecto1->OnClick = [&ventana] { ventana.AbrirProyecto1Click(); };
}

}  // namespace app
