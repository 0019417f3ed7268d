// The underpass program's run: the order of its steps and the choice of the point file.

#include "drawings/culverts/paso_inferior.hpp"

#include <initializer_list>

#include "common/avisos.hpp"
#include "common/ruta.hpp"
#include "drawings/culverts/alzado_paso_inferior.hpp"
#include "drawings/culverts/cruces_paso_inferior.hpp"
#include "drawings/culverts/datos_paso_inferior.hpp"
#include "drawings/culverts/lectura_paso_inferior.hpp"
#include "drawings/culverts/planta_paso_inferior.hpp"
#include "drawings/culverts/replanteo_paso_inferior.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "ui/servicios.hpp"

namespace {

// Whether the last reading step ran to its end; the setting-out step needs its tables.
bool LecturaCompletaPi = false;

// The first of the spellings of an extension under which folder\job.extension exists; "" when
// none does.
std::string busca_extension_pi(const std::string& carpeta, const std::string& obra,
                               std::initializer_list<const char*> grafias) {
  for (const char* e : grafias)
    if (existe_archivo_pi(carpeta, obra, e)) return e;
  return "";
}

// The crossing points of the three box lines, sorted along the lower road; their count, or -1
// when the data are refused.
std::int32_t calcula_puntos_pi() {
  using namespace paso_inferior;
  const std::int32_t n = calcula_puntos_planta_alzado_pi(
      EjesPlantaSup, NumEjesPlantaSup, EjesPlantaInf, NumEjesPlantaInf, EjesAlzadoSup,
      NumEjesAlzadoSup, EjesAlzadoInf, NumEjesAlzadoInf, BordeDerecho, BordeIzquierdo,
      PuntosCentral, PuntosDerecho, PuntosIzquierdo);
  if (n < 0) return n;
  escribe_mensaje_menu("Ordenando los puntos por pk...");
  ordena_puntos_pk_pi(n, PuntosCentral);
  ordena_puntos_pk_pi(n, PuntosDerecho);
  ordena_puntos_pk_pi(n, PuntosIzquierdo);
  return n;
}

// The three alignment listings, in the order job.A01, job.P01, job.A02; the interval of job.A02
// as its shortest decimal text.
std::string genera_listados_pi(const std::string& obra, const std::string& carpeta) {
  using namespace paso_inferior;
  genera_listado_alzado_pi(obra, carpeta);
  genera_listado_planta_pi(obra, carpeta);
  escribe_mensaje_menu("Generando el archivo " + obra + ".A02");
  return genera_listado_intervalo_pi(obra, carpeta, kIntervaloListadoPi);
}

}  // namespace

void crea_paso_inferior(const std::string& obra, const std::string& carpeta) {
  using namespace paso_inferior;
  LecturaCompletaPi = false;
  // With no job chosen the data file would be the folder itself.
  if (obra.empty()) {
    const std::string texto = "No se ha elegido ninguna obra para el paso inferior";
    muestra_mensaje(texto);
    detiene_programa(texto);
  }
  // The listings' shared header names the project: its title is read before any listing.
  DatosCajon.titulo = lee_titulo_pi(obra, carpeta);
  const std::string ext_rc1 = busca_extension_pi(carpeta, obra, {"RC1", "rc1", "Rc1"});
  const std::string ext_manual =
      busca_extension_pi(carpeta, obra, {"RC1-MANUAL", "rc1-manual", "Rc1-Manual"});
  const bool hay_rc1 = !ext_rc1.empty();
  const bool hay_manual = !ext_manual.empty();

  if (hay_rc1 && hay_manual)
    muestra_mensaje("Se han encontrado los archivos " + obra + ".rc1 y " + obra +
                    ".rc1-manual. Se procederá a generar nuevamente el archivo " + obra +
                    ".rc1 a partir del archivo (" + obra + ".).");
  bool usa_manual = false;
  if (hay_manual && !hay_rc1)
    usa_manual = ui::servicios().pregunta_si_no("Abriendo archivo rc1",
                                                "Existe archivo rc1 manual, desea utilizarlo?") ==
                 ui::mrYes;

  lee_planta_pi(obra, carpeta, EjesPlantaSup, NumEjesPlantaSup, EjesPlantaInf, NumEjesPlantaInf,
                BordeDerecho, BordeIzquierdo);
  lee_alzado_pi(obra, carpeta, EjesAlzadoSup, NumEjesAlzadoSup, EjesAlzadoInf, NumEjesAlzadoInf);
  // On the manual path the points read replace the computed ones, so a refused computation
  // (already in the memo) only stops the computed path.
  const std::int32_t n = calcula_puntos_pi();
  if (n < 0 && !usa_manual)
    detiene_programa(rechazo_datos_cruces_pi(EjesPlantaSup, NumEjesPlantaSup, EjesPlantaInf,
                                             NumEjesPlantaInf, NumEjesAlzadoSup,
                                             NumEjesAlzadoInf) +
                     " en el archivo de datos del paso inferior " +
                     ruta_pantalla(ruta_datos_pi(obra, carpeta)));
  // No crossing at all (each miss is in the memo already): there is no box to set out.
  if (n == 0 && !usa_manual)
    detiene_programa("ninguna línea de la carretera superior cruza el cajón en el archivo de "
                     "datos del paso inferior " +
                     ruta_pantalla(ruta_datos_pi(obra, carpeta)));

  if (!usa_manual) {
    escribe_rc1_pi(obra, carpeta, PuntosCentral, PuntosDerecho, PuntosIzquierdo, n);
    const std::string intervalo = genera_listados_pi(obra, carpeta);
    NumPuntos = lee_num_puntos_pi(obra, carpeta, "rc1");
    muestra_mensaje("Lectura de datos de replanteo finalizada. Han sido generados los archivos: " +
                    obra + ".rc1, Listado de Puntos Singulares en Alzado (" + obra +
                    ".A01), Listado de Puntos cada " + intervalo + " metros (" + obra +
                    ".A02) y Listado de Puntos Singulares en Planta (" + obra + ".P01).");
  } else {
    escribe_mensaje_menu("Leyendo el archivo " + obra + ".rc1-manual");
    std::int32_t cuenta = 0;
    lee_rc1_manual_pi(obra, carpeta, ext_manual, PuntosCentral, PuntosDerecho, PuntosIzquierdo,
                      cuenta);
    const std::string intervalo = genera_listados_pi(obra, carpeta);
    NumPuntos = cuenta;
    muestra_mensaje("Lectura de datos de replanteo finalizada. Se ha leído el archivo " + obra +
                    ".rc1-manual y han sido generados los archivos: Listado de Puntos Singulares "
                    "en Alzado (" +
                    obra + ".A01), Listado de Puntos cada " + intervalo + " metros (" + obra +
                    ".A02) y Listado de Puntos Singulares en Planta (" + obra + ".P01).");
  }

  lee_geometria_cajon_pi(obra, carpeta, DatosCajon);
  muestra_mensaje("Lectura de geometría del cajón finalizada.");
  LecturaCompletaPi = true;
}

void lee_datos_paso_inferior(const std::string& obra, const std::string& carpeta) {
  escribe_mensaje_menu("Comenzando Lectura de datos...");
  crea_paso_inferior(obra, carpeta);
}

void genera_replanteo_paso_inferior() {
  // Tables left by an earlier run, or by none, are not set out.
  if (!LecturaCompletaPi)
    detiene_programa("la lectura de datos del paso inferior no ha terminado");
  escribe_mensaje_menu("Generando Replanteo");
  genera_puntos_replanteo_pi();
  escribe_mensaje_menu("Generando Resultados Archivo *.res");
  escribe_replanteo_cajon_pi();
  escribe_mensaje_menu("fin.....  ");
  muestra_mensaje("Se ha finalizado la creación de archivos de REPLANTEO");
}

void instala_programa_paso_inferior() {
  ConductoresPlanos.lee_datos_paso_inferior = [](std::string& obra, std::string& carpeta,
                                                 std::string&, std::string&) {
    lee_datos_paso_inferior(obra, carpeta);
  };
  ConductoresPlanos.genera_replanteo_paso_inferior = [] { genera_replanteo_paso_inferior(); };
}
