#include "handbook/ventanas/proyectos_golt.hpp"

#include "common/archivos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "handbook/configuracion.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/configuracion_golt.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "section/seccion.hpp"
#include "section/ventanas/listas_seccion.hpp"
#include "ui/componentes.hpp"
#include "ui/servicios.hpp"

namespace app {

namespace {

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

void crea_proyecto(const std::string& ruta, const std::string& titulo,
                   const std::string& carpeta_programa) {
  crea_archivos_proyecto(ruta, titulo, carpeta_programa);
  if (ConfigF != nullptr) ConfigF->SeleccionaNorma(0, -1);
  // The configuration window shows the new project's values, so that applying it later keeps them.
  if (ConfigF != nullptr)
    ConfigF->MuestraValoresAnalisis(LongitudBarrasAnalisis, PuntosDiagramaNM,
                                    PuntosDiagramaMCurvatura);
}

// ------------------------------------------------------------------------------------------------
// Main window

void TGOLTF1::RegistraProyectoReciente(const std::string& path) {
  registra_proyecto_reciente(path);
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
  NombreProyecto = sin_extension_proyecto(archivo);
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

void TGOLTF1::ProyectoCreado(const std::string& ruta) {
  pon_panel(*StatusBar1, 0, EtiquetaProyecto + " " + TituloProyecto);
  pon_panel(*StatusBar1, 1, texto_panel_archivo(ruta));
  ProyectoListo();
}

void TGOLTF1::AbrirProyecto1Click() {
  ui::OpenDialog dialogo;
  const std::string inicial = carpeta_proyecto_reciente();
  if (!inicial.empty()) dialogo.InitialDir = inicial;
  dialogo.FileName = "*.GOLT";
  if (dialogo.Execute()) AbreProyecto(dialogo.FileName);
}

void TGOLTF1::MiEventoClickMenuRecentProy(const ui::MenuItem& item) {
  // The item shows its project in the host's form; the history holds it in the system's.
  std::string path = item.Hint;
  for (const std::string& ruta : historial_proyectos())
    if (ruta == item.Hint || ruta_pantalla(ruta) == item.Hint) path = ruta;
  if (existe_fichero(path)) {
    AbreProyecto(path);
    return;
  }
  quita_proyecto_reciente(path);
  ui::servicios().caja_mensaje(mensaje_uniones(150), mensaje_uniones(151) + " \"" + ruta_pantalla(path) + "\"",
                               ui::mbOK, ui::TipoMensaje::mtError, ui::mrOk);
}

void enlaza_menus_proyecto(TGOLTF1& ventana) {
  ventana.CrearProyecto1->OnClick = [&ventana] { ventana.CrearProyecto1Click(); };
  ventana.AbrirProyecto1->OnClick = [&ventana] { ventana.AbrirProyecto1Click(); };
}

}  // namespace app
