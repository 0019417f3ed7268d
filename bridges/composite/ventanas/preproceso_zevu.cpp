#include "bridges/composite/ventanas/preproceso_zevu.hpp"

#include <exception>
#include <filesystem>
#include <new>
#include <vector>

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
#include "common/archivos_calculo.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/cpa_cargas.hpp"
#include "common/cpa_generales.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/proceso.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"
#include "ventanas_comunes/mensajes_progreso.hpp"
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

// The trace of the job's readers, kept only when the user asks for the debug listings.
std::string log_preproceso_zevu() {
  return depuracion_pedida() ? CarpetaProyecto + "ZIR.LOG" : std::string();
}

// Why the pre-process stopped, for its status line: the user's stop says so; a halt, the last
// message the user was shown; else the exception's own text (an I/O error names its file as the
// user reads it, or the message that opening it failed does).
std::string motivo_preproceso_zevu(const std::string& ultimo_aviso) {
  try {
    throw;
  } catch (const DetencionPedida& e) {
    return e.what();
  } catch (const Detencion& e) {
    // A halt comes right after the message that says why.
    return ultimo_aviso.empty() ? std::string(e.what()) : ultimo_aviso;
  } catch (const ErrorES& e) {
    if (escritura_tras_apertura_fallida_zevu(e, ultimo_aviso)) return ultimo_aviso;
    return motivo_error_es(e);
  } catch (const std::bad_alloc&) {
    return ui::MensajeMemoriaInsuficiente;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "error interno";
  }
}

// The steps of the pre-process, in their order.
void ejecuta_pasos_preproceso_zevu(ui::StatusBar& estado, ui::RichEdit& registro) {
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
}

}  // namespace

std::vector<std::string> carpetas_preproceso_zevu() {
  const std::string resultados = CarpetaKalmor + "ZIR.$SG";
  std::vector<std::string> r = {CarpetaListado + TituloObra + ".ZIR",
                                CarpetaProyecto + NombreObra + "F.$VM",
                                CarpetaProyecto + NombreObra + "NF.$VM", resultados};
  // The pier sections' working folders, with the material templates copied into them.
  if (!BaseObra.empty()) r.push_back(BaseObra);
  for (const char* c : {"Secciones", "Materiales", "MaterialesAcc", "Resultados"})
    r.push_back(CarpetaProyecto + c);
  for (const char* sufijo :
       {"tab.$KM", "pl.$KM", "S2.$KM", "S3.$KM", "svf.$KM", "crf.$KM", "svnf.$KM", "crnf.$KM"})
    r.push_back(resultados + "\\" + NombreObra + sufijo);
  return r;
}

ArchivosPreprocesoZevu::ArchivosPreprocesoZevu() {
  // The job's folder and the frame program's are the user's: only the run's files go from them.
  // The folders of the run that are not there yet are its own, whole (ArchivosCalculo).
  std::vector<std::filesystem::path> carpetas;
  for (const std::string& c : {CarpetaProyecto, CarpetaKalmor})
    if (!c.empty() && existe_carpeta(c)) carpetas.push_back(ruta_host(c));
  for (const std::string& c : carpetas_preproceso_zevu()) carpetas.push_back(ruta_host(c));
  // The data files are only read; the readers' trace stays for the one who asked for it.
  const std::filesystem::path datos = ruta_host(ArchivoDatos);
  const std::filesystem::path cpa = ruta_host(ArchivoCpa);
  antes_ = std::make_unique<ArchivosCalculo>(
      carpetas, [datos, cpa](const std::filesystem::path& archivo) {
        return archivo != datos && archivo != cpa &&
               mayusculas_ascii(archivo.filename().string()) != "ZIR.LOG";
      });
}

ArchivosPreprocesoZevu::~ArchivosPreprocesoZevu() = default;

void ArchivosPreprocesoZevu::descarta() const { antes_->descarta(); }

std::vector<std::string> archivos_auxiliares_zevu() {
  return {BaseObra + ".&&&", CarpetaProyecto + "HIPTEMP.AUX", CarpetaProyecto + "SECALMA.TMP"};
}

AuxiliaresZevu::AuxiliaresZevu() {
  if (CarpetaProyecto.empty() || !existe_carpeta(CarpetaProyecto)) return;
  std::vector<std::filesystem::path> auxiliares;
  for (const std::string& a : archivos_auxiliares_zevu()) auxiliares.push_back(ruta_host(a));
  antes_ = std::make_unique<ArchivosCalculo>(
      std::vector<std::filesystem::path>{ruta_host(CarpetaProyecto)},
      [auxiliares](const std::filesystem::path& archivo) {
        const std::string nombre = mayusculas_ascii(archivo.filename().string());
        for (const std::filesystem::path& a : auxiliares)
          if (mayusculas_ascii(a.filename().string()) == nombre) return true;
        return false;
      });
}

AuxiliaresZevu::~AuxiliaresZevu() {
  if (antes_ == nullptr || depuracion_pedida()) return;
  // A destructor must not throw, and it may run while the run's failure unwinds: a scratch file
  // that cannot be looked at or removed stays.
  try {
    for (const std::filesystem::path& archivo : antes_->escritos())
      borra_fichero(ruta_sistema(archivo));
  } catch (...) {
  }
}

bool escritura_tras_apertura_fallida_zevu(const ErrorES& e, const std::string& ultimo_aviso) {
  return e.codigo() == 103 && !ultimo_aviso.empty() &&
         ultimo_aviso.find(ruta_pantalla(e.archivo())) != std::string::npos;
}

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

  // The trace of the readers starts anew with each job, when the user asks for it.
  if (depuracion_pedida()) {
    TArchivoTexto log;
    crea_archivo_zir(log, CarpetaProyecto + "ZIR.LOG");
    log.cierra();
  }

  lee_opciones_cpa(ArchivoDatos, ArchivoCpa, CarpetaKalmor, CpaImbricado, true);
  CarpetaListado = CarpetaProyecto;
  fija_copias_trabajo();
  lee_impacto(TipoImpacto, SubtipoImpacto, ParametroImpacto1, ParametroImpacto2);
}

void ejecuta_preproceso_zevu(ui::StatusBar& estado, ui::RichEdit& registro) {
  // The engines' own status texts go to the window's bar while they work.
  SalidaEstadoInstalada barra(&estado);
  // The run resolves each folder once and reads each input once (the data, CPA and setting-out
  // files, the section files), from memory after the first time; what it writes is read again.
  const AmbitoRutasEnMemoria rutas;
  const AmbitoLecturasEnMemoria lecturas;
  // The last message shown tells why a run stopped; alike messages of many elements show once.
  UltimoAviso ultimo;
  AvisosAgrupados agrupados;

  // The defaults of the optional blocks and every opening and header search are traced to
  // "ZIR.LOG" only under the debug listings.
  const std::string log = log_preproceso_zevu();
  lee_coeficientes_sobrecargas(ArchivoDatos, log, CoefMultsc, CoefMultCarro,
                               IndicadorSobrecargasB);
  lee_peso_rigidizadores(ArchivoDatos, log, PesoRigidizadores);
  TrazaZir = depuracion_pedida();
  lee_opciones_cpa(ArchivoDatos, ArchivoCpa, CarpetaKalmor, CpaImbricado, true);
  fija_copias_trabajo();

  // Nothing has been written so far: a run that stops from here on removes what it wrote; its
  // scratch files go as it ends, either way.
  const AuxiliaresZevu auxiliares;
  const ArchivosPreprocesoZevu archivos;
  try {
    ejecuta_pasos_preproceso_zevu(estado, registro);
    agrupados.muestra();
  } catch (...) {
    const std::string motivo = motivo_preproceso_zevu(ultimo.ultimo);
    archivos.descarta();
    escribe_mensaje_estado(linea_ejecucion_detenida("Preproceso", motivo), estado);
    // A file that could not be made has told the user why: no second box for it.
    try {
      throw;
    } catch (const ErrorES& e) {
      if (escritura_tras_apertura_fallida_zevu(e, ultimo.ultimo)) throw Detencion(motivo);
      throw;
    }
  }
  escribe_mensaje_estado(kFinPreprocesoZevu, estado);
  muestra_mensaje(kFinPreprocesoZevu);
}
