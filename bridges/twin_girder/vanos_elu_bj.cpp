/*
 * Turns the job's setting-out table and its diaphragm block into span lengths and stiffener
 * spacings. Lengths come first: the spacing step takes them as input and reads only the stiffener
 * counts itself. Entries past vanos are left untouched.
 */
#include "bridges/twin_girder/vanos_elu_bj.hpp"

#include <memory>
#include <string>

#include "bridges/twin_girder/replanteo_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"

namespace {

const char* const kCabeceraDiafragmaVanosElu = "[DIAFRAGMA INTERMEDIO BJ mm]";

}  // namespace

void lee_rigidizadores_vanos_bj(int vanos, RigidizadoresVanosEluBJ& rigidizadores) {
  TArchivoTexto f;
  abre_lectura_zir(f, ArchivoDatos);
  cabecera_log(kCabeceraDiafragmaVanosElu, f, "ZIR.LOG");
  f.salta_linea();  // diaphragm type
  TCampos c;
  int n = 0;
  separa_campos(f.lee_linea(), ' ', n, c);
  int perfiles = 0;
  lee_entero(c[1], perfiles,
             std::string("Error en lectura de número de perfiles del diafragma en ") +
                 kCabeceraDiafragmaVanosElu);
  // With 3 profiles this skips 4 lines, the extra one being the diaphragms line, so the next read
  // lands on the stiffener counts.
  f.salta_lineas(perfiles + 1);  // the profiles and the diaphragms of each span
  separa_campos(f.lee_linea(), ' ', n, c);
  // The fields are already in c, so the file is closed before a malformed count can halt the loop.
  f.cierra();
  for (int k = 1; k <= vanos; ++k)
    lee_entero(c[k], rigidizadores[k],
               std::string("Error en lectura de número de rigidizadores verticales en ") +
                   kCabeceraDiafragmaVanosElu);
}

void separaciones_rigidizadores_bj(int vanos, const RigidizadoresVanosEluBJ& rigidizadores,
                                   const TablaVanosEluBJ& longitudes,
                                   TablaVanosEluBJ& separaciones) {
  // n stiffeners make n + 1 equal panels: 40 m with 3 gives 10 m, and with 0 the full 40 m.
  for (int k = 1; k <= vanos; ++k) separaciones[k] = longitudes[k] / (rigidizadores[k] + 1);
}

void calcula_longitudes_vanos_bj(int vanos, int divisiones, TablaVanosEluBJ& longitudes) {
  auto replanteo = std::make_unique<TablaReplanteo>();
  lee_replanteo_planta_bj(BaseObra, vanos, divisiones, *replanteo);
  // Neighbouring spans share a station: with divisiones = 10, span 1 covers rows 1 to 11 and span
  // 2 rows 11 to 21.
  for (int k = 1; k <= vanos; ++k)
    longitudes[k] = (*replanteo)[k * divisiones + 1][kReplanteoPK] -
                    (*replanteo)[(k - 1) * divisiones + 1][kReplanteoPK];
}

void calcula_separacion_rigidizadores_bj(int vanos, const TablaVanosEluBJ& longitudes,
                                         TablaVanosEluBJ& separaciones) {
  RigidizadoresVanosEluBJ n;
  lee_rigidizadores_vanos_bj(vanos, n);
  separaciones_rigidizadores_bj(vanos, n, longitudes, separaciones);
}
