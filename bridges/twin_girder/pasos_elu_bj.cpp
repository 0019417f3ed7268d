/*
 * Runs the three ultimate-limit checks of the girders: bending, shear and their interaction.
 * Bending and shear each read spans, stiffeners and lengths, translate the ULS envelope, compute
 * the resistances into per-bar tables and hand them to the check that lists them. Interaction
 * computes no resistance: it reads back the listings of the other two, so it has to run last. The
 * steps share no variables; what passes between them goes through the job's files.
 */
#include "bridges/twin_girder/pasos_elu_bj.hpp"

#include <memory>
#include <string>

#include "bridges/composite/listados_seccion_mixta.hpp"
#include "bridges/twin_girder/cortante_elu_bj.hpp"
#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/flexion_elu_bj.hpp"
#include "bridges/twin_girder/interaccion_elu_bj.hpp"
#include "bridges/twin_girder/kalmor2_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "bridges/twin_girder/momentos_metal_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/salida_progreso.hpp"
#include "common/texto.hpp"

namespace {

// The bottom-slab moments of every bar from ".INF" (a bar without a line keeps 0). The bar is
// field 1 of its line: a bar of four digits has no blank before it.
void lee_momentos_losa_inferior_pe(int N, TValoresBarraSeccion& momentos) {
  // Every bar in use starts at zero on both sides, so a bar that the file leaves out needs no
  // further treatment.
  for (int b = 1; b <= N; ++b) {
    momentos[b][1] = 0.0;
    momentos[b][2] = 0.0;
  }
  TArchivoTexto f;
  abre_lectura_zir(f, BaseObra + ".INF");
  TablaFija<bool, 1, kMaxBarrasValorSeccion> leida(false);
  TCampos c;
  int n = 0;
  while (!f.fin_archivo()) {
    separa_campos(f.lee_linea(), ' ', n, c);
    int b = 0;
    // Blank lines, headings, bars outside 1 to N and repeated bars are passed over, so the first
    // line of a bar counts. With N = 1300, "1203 45.2 -10.1" gives momentos[1203] the values 45.2
    // at side 1 and -10.1 at side 2.
    if (n < 1 || !convierte_entero(c[1], b) || b < 1 || b > N || leida[b]) continue;
    leida[b] = true;
    const std::string mensaje = "Error al leer de archivo " + ruta_pantalla(BaseObra + ".INF") +
                                " en barra " + entero_a_texto(b);
    lee_real(c[2], momentos[b][1], mensaje);
    lee_real(c[3], momentos[b][2], mensaje);
  }
  f.cierra();
}

// Spans and divisions (the job's general data, within the deck's limits) and span lengths.
struct DatosPasoPE {
  int vanos = 1, divisiones = 10;
  TablaVanosEluBJ longitudes;
};

// The lengths depend on the spans and divisions just read, so the order of the two calls is fixed.
// Bending and shear make the same calls with their own reads in between.
void lee_datos_paso_pe(DatosPasoPE& d) {
  lee_divisiones_tablero_bj(d.vanos, d.divisiones);
  calcula_longitudes_vanos_bj(d.vanos, d.divisiones, d.longitudes);
}

}  // namespace

// The stage moments, the stiffener spacings and the bottom-slab moments must all be ready before
// the ultimate moments are computed, and the check comes after those.
void posproceso_flexion_elu_bj(SalidaEstado* barra_paso, SalidaEstado* barra_accion,
                               SalidaProgreso* memo) {
  const AmbitoTablasSeccionesBJ tablas;
  if (barra_accion == nullptr) barra_accion = salida_estado_principal();
  muestra_en_salida(barra_paso, "Ejecutando posproceso ELU Flexión");

  DatosPasoPE d;
  lee_divisiones_tablero_bj(d.vanos, d.divisiones);
  auto losa = std::make_unique<LosaInferiorBJ>();
  lee_losa_inferior_BJ(ArchivoDatos, *losa);
  RigidizadoresVanosEluBJ rigidizadores;
  lee_rigidizadores_vanos_bj(d.vanos, rigidizadores);
  calcula_longitudes_vanos_bj(d.vanos, d.divisiones, d.longitudes);

  traduce_envolvente_km2(5, "tab", "GTELU", "ELU", d.vanos, d.divisiones, barra_accion);

  auto momento_metal = std::make_unique<TValoresBarraSeccion>();
  escribe_momentos_metal_bj(carpeta_k4p_bj() + "/", *momento_metal, barra_accion);
  TablaVanosEluBJ separaciones;
  separaciones_rigidizadores_bj(d.vanos, rigidizadores, d.longitudes, separaciones);

  // Bars are numbered along the whole deck: 3 spans of 10 divisions give bars 1 to 30.
  const int N = d.vanos * d.divisiones;
  auto momento_losa_inf = std::make_unique<TValoresBarraSeccion>();
  if (losa->existe) lee_momentos_losa_inferior_pe(N, *momento_losa_inf);

  auto MrdMetPos = std::make_unique<TValoresBarraSeccion>();
  auto MrdMetNeg = std::make_unique<TValoresBarraSeccion>();
  auto MrdPos = std::make_unique<TValoresBarraSeccion>();
  auto MrdNeg = std::make_unique<TValoresBarraSeccion>();
  auto MfrdPos = std::make_unique<TValoresBarraSeccion>();
  auto MfrdNeg = std::make_unique<TValoresBarraSeccion>();
  // The tables all have the same type, so the compiler does not notice two of them swapped; keep
  // the order of the declaration.
  calcula_flector_ultimo_bj(d.vanos, d.divisiones, separaciones, *momento_metal, *MrdMetPos,
                            *MrdMetNeg, *MrdPos, *MrdNeg, *MfrdPos, *MfrdNeg, *momento_losa_inf,
                            memo, barra_accion);
  comprueba_flexion_elu_bj(d.longitudes, *momento_metal, *MrdMetPos, *MrdMetNeg, *MrdPos, *MrdNeg,
                           *MfrdPos, *MfrdNeg);

  muestra_en_salida(barra_accion, " ");
  muestra_en_salida(barra_paso, "Posproceso acabado");
  if (memo != nullptr)
    for (int i = 0; i <= 200; ++i) memo->cambia_linea_progreso(i, "");
}

// Follows the bending step without the metal moments and the bottom slab, and translates envelope
// table 3 where bending translates table 5.
void posproceso_cortante_elu_bj(SalidaEstado* barra_paso, SalidaEstado* barra_accion) {
  const AmbitoTablasSeccionesBJ tablas;
  if (barra_accion == nullptr) barra_accion = salida_estado_principal();
  muestra_en_salida(barra_paso, "Ejecutando posproceso ELU Cortante");

  DatosPasoPE d;
  lee_divisiones_tablero_bj(d.vanos, d.divisiones);
  RigidizadoresVanosEluBJ rigidizadores;
  lee_rigidizadores_vanos_bj(d.vanos, rigidizadores);
  calcula_longitudes_vanos_bj(d.vanos, d.divisiones, d.longitudes);

  traduce_envolvente_km2(3, "tab", "GTELU", "ELU", d.vanos, d.divisiones, barra_accion);
  TablaVanosEluBJ separaciones;
  separaciones_rigidizadores_bj(d.vanos, rigidizadores, d.longitudes, separaciones);

  auto VcRd = std::make_unique<TValoresBarraSeccion>();
  auto Vpost = std::make_unique<TValoresBarraSeccion>();
  auto VRd = std::make_unique<TValoresBarraSeccion>();
  calcula_cortante_ultimo_bj(d.vanos, d.divisiones, separaciones, *VcRd, *Vpost, *VRd,
                             barra_accion);
  // The check takes VRd first, while the calculation above takes it last.
  comprueba_cortante_elu_bj(d.longitudes, *VRd, *VcRd, *Vpost, barra_accion);

  muestra_en_salida(barra_accion, " ");
  muestra_en_salida(barra_paso, "Posproceso acabado");
}

// Both listings are read whole into their tables, but the check uses only the composite
// resistances for both signs of the moment and the two shear resistances. No envelope is
// translated here.
void posproceso_interaccion_elu_bj(SalidaEstado* barra_paso, SalidaEstado* barra_accion) {
  if (barra_accion == nullptr) barra_accion = salida_estado_principal();
  muestra_en_salida(barra_paso, "Ejecutando posproceso ELU Interacción M-V");

  DatosPasoPE d;
  lee_datos_paso_pe(d);

  auto MdMetal = std::make_unique<TValoresBarraSeccion>();
  auto MrdMetNeg = std::make_unique<TValoresBarraSeccion>();
  auto MdInicio = std::make_unique<TValoresBarraSeccion>();
  auto MdFin = std::make_unique<TValoresBarraSeccion>();
  auto MrdNeg = std::make_unique<TValoresBarraSeccion>();
  auto MfrdNeg = std::make_unique<TValoresBarraSeccion>();
  auto MrdMetPos = std::make_unique<TValoresBarraSeccion>();
  auto MrdPos = std::make_unique<TValoresBarraSeccion>();
  auto MfrdPos = std::make_unique<TValoresBarraSeccion>();
  lee_flexion_elu_bj(d.vanos, d.divisiones, *MdMetal, *MrdMetNeg, *MdInicio, *MdFin, *MrdNeg,
                     *MfrdNeg, *MrdMetPos, *MrdPos, *MfrdPos, true);
  auto VdInicio = std::make_unique<TValoresBarraSeccion>();
  auto VdFin = std::make_unique<TValoresBarraSeccion>();
  auto VRd = std::make_unique<TValoresBarraSeccion>();
  auto VcRd = std::make_unique<TValoresBarraSeccion>();
  lee_cortante_elu_bj(d.vanos, d.divisiones, *VdInicio, *VdFin, *VRd, *VcRd, true);

  // Shear resistances go first, then the negative and the positive moment pairs, each with its
  // Mfrd table second.
  comprueba_interaccion_elu_bj(d.longitudes, *VRd, *VcRd, *MrdNeg, *MfrdNeg, *MrdPos, *MfrdPos,
                               barra_accion);

  muestra_en_salida(barra_accion, " ");
  muestra_en_salida(barra_paso, "Posproceso acabado");
}
