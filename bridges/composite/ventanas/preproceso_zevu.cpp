#include "bridges/composite/ventanas/preproceso_zevu.hpp"

#include "bridges/composite/arrastre_tablero.hpp"
#include "bridges/composite/generacion_km.hpp"
#include "bridges/composite/lectores_tablero.hpp"
#include "bridges/composite/lectura_modelo_tablero.hpp"
#include "bridges/composite/listado_datos_generales.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/pesos_tablero.hpp"
#include "bridges/composite/proceso_constructivo.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/cpa_cargas.hpp"
#include "common/cpa_generales.hpp"
#include "common/lstcondp.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "ui/aplicacion.hpp"

bool IndicadorSobrecargasB = false;
double CoefMultsc = 1.0;
double CoefMultCarro = 1.0;

namespace {

constexpr int kLineasLista = 10;

// Line n (1 to 7) of the progress list takes the text of its step.
void anuncia_paso(ui::RichEdit& lista, int n) {
  lista.cambia_linea_progreso(n - 1, kLineasPreprocesoZevu[n - 1]);
}

// The working copies follow the options just read.
void fija_copias_trabajo() {
  CarpetaTrabajoKalmor = CarpetaKalmor;
  ArchivoCpaZir = ArchivoCpa;
}

}  // namespace

void reinicia_opciones_sobrecarga_zevu() {
  IndicadorSobrecargasB = false;
  CoefMultsc = 1.0;
  CoefMultCarro = 1.0;
  PesoRigidizadores = 50.0;
}

void abre_trabajo_zevu(const std::string& archivo) {
  ArchivoDatos = archivo;
  std::string nombre, carpeta;
  separa_ruta_archivo(archivo, nombre, carpeta);
  CarpetaProyecto = carpeta;
  const int punto = posicion(".", nombre);
  NombreObra = punto > 0 ? copia(nombre, 1, punto - 1) : nombre;
  BaseObra = CarpetaProyecto + NombreObra;
  TituloObra = NombreObra;

  TArchivoTexto log;
  crea_archivo_zir(log, CarpetaProyecto + "ZIR.LOG");
  log.cierra();

  lee_opciones_cpa(ArchivoDatos, ArchivoCpa, CarpetaKalmor, CpaImbricado, true);
  CarpetaListado = CarpetaProyecto;
  fija_copias_trabajo();
  lee_impacto(TipoImpacto, SubtipoImpacto, ParametroImpacto1, ParametroImpacto2);
}

void ejecuta_preproceso_zevu(ui::StatusBar& estado, ui::RichEdit& registro) {
  // The engines' own status texts go to the window's bar while they work.
  SalidaEstadoInstalada barra(&estado);

  lee_coeficientes_sobrecargas(ArchivoDatos, CarpetaProyecto + "ZIR.LOG", CoefMultsc,
                               CoefMultCarro, IndicadorSobrecargasB);
  lee_peso_rigidizadores(ArchivoDatos, CarpetaProyecto + "ZIR.LOG", PesoRigidizadores);
  // From here on every opening and header search is traced to "ZIR.LOG".
  TrazaZir = true;
  lee_opciones_cpa(ArchivoDatos, ArchivoCpa, CarpetaKalmor, CpaImbricado, true);
  fija_copias_trabajo();

  lee_modelo_tablero(ArchivoDatos, &registro, &estado);
  marca_vanos_no_nulos();
  calcula_longitud_total_tablero(LongitudTotalTablero);
  // The structural steel takes the modulus of the reinforcement.
  ModuloAcero = ModuloArmadura;
  lee_secciones_mixtas_zevu(ArchivoDatos, 1);
  lee_considera_sismo(ConsideraSismo);

  if (PantallaRUd == nullptr) ui::Application().CreateForm(PantallaRUd);
  ui::RichEdit& lista = *PantallaRUd->RichEditResultados;
  lista.Clear();
  for (int i = 0; i < kLineasLista; ++i) lista.anade_linea_progreso("");

  anuncia_paso(lista, 1);
  calcula_arrastre_vano_apoyo();
  anuncia_paso(lista, 2);
  calcula_arrastre_secciones();
  anuncia_paso(lista, 3);
  calcula_ancho_tablero_zevu();
  anuncia_paso(lista, 4);
  calcula_peso_propio_zevu();
  anuncia_paso(lista, 5);
  calcula_secciones_eficaces_zevu();
  anuncia_paso(lista, 6);
  lee_proceso_constructivo_zevu(&estado);

  anuncia_paso(lista, 7);
  lee_cargas_tablero(CargasTablero, NumeroCarrosTipo, CarrosTipo, &lista);
  lee_caracteristicas_materiales_tablero(&lista);
  lee_considera_sismo(ConsideraSismo);
  if (ConsideraSismo) lee_condiciones_apoyo_sismo();
  genera_modelos_km_zevu(&estado);
  escribe_listado_datos_zevu();

  muestra_mensaje(kFinPreprocesoZevu);
}
