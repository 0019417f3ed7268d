/*
 * Works out the structural steel weight of the deck in kilograms and reports it in tonnes and per
 * square metre. The job data and the setting-out table are read first, because the station count
 * they give decides how many rows of the area table are read. Girder weight and deck area are then
 * integrated element by element, diaphragms are summed station by station, and uprights take their
 * height from the girder depth less the slab. Stations count from 1 along the whole deck, and the
 * same number indexes the setting-out records, the areas and the depth table, so all three must
 * come from the same spans and divisions.
 */
#include "bridges/twin_girder/medicion_acero_bj.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/geometria_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

namespace {

constexpr double kDensidadAcero = 7850.0;  // kg/m3
// Girder depth in the centroid table.
constexpr int kColumnaCantoMedicion = 16;
// Fields of an area-table row: the girders, then the first intermediate-diaphragm profile.
constexpr int kCampoAreaIzquierda = 3;
// These positions index the split row directly, so they must move together with the column layout
// of the area table.
constexpr int kCampoAreaDerecha = 4;
constexpr int kCampoAreaCentral = 5;
constexpr int kCampoAreaPrimerPerfil = 8;

// Steel areas of one station (m2).
struct AreasEstacionMedicion {
  double izquierda = 0.0;
  double derecha = 0.0;
  double central = 0.0;
  // Indexed from 1, like the profile numbers in the loops below.
  TablaFija<double, 1, kMaxPerfilesDiafragmaBJ> perfiles{0.0};
};

// Stations 1 .. estaciones of the area table, read in order after its head.
std::vector<AreasEstacionMedicion> lee_areas_medicion(int estaciones, int num_vigas,
                                                      int num_perfiles) {
  // One slot more than the stations, so that station s sits at index s; slot 0 stays at zero and
  // is not used.
  std::vector<AreasEstacionMedicion> areas(static_cast<std::size_t>(estaciones) + 1);
  TArchivoTexto f;
  abre_lectura_zir(f, BaseObra + ".ARE");
  cabecera("[ÁREA DE LA SECCIÓN]", f, "ZIR.LOG");
  // Rows are matched to stations by order alone, the first row after these five lines being
  // station 1. A wrong skip would shift every area along the deck.
  f.salta_lineas(5);
  for (int s = 1; s <= estaciones; ++s) {
    int n = 0;
    TCampos campos;
    separa_campos(f.lee_linea(), ' ', n, campos);
    const std::string mensaje = "Error al leer el área de la sección " + entero_a_texto(s);
    AreasEstacionMedicion& a = areas[static_cast<std::size_t>(s)];
    lee_real(campos[kCampoAreaIzquierda], a.izquierda, mensaje + " en viga izquierda");
    lee_real(campos[kCampoAreaDerecha], a.derecha, mensaje + " en viga derecha");
    // With fewer than three girders the field is not parsed and the central area stays 0.
    if (num_vigas >= 3)
      lee_real(campos[kCampoAreaCentral], a.central, mensaje + " en viga central");
    for (int p = 1; p <= num_perfiles; ++p)
      lee_real(campos[kCampoAreaPrimerPerfil + p - 1], a.perfiles[p],
               mensaje + " en perfil " + entero_a_texto(p) + " de diafragma");
  }
  f.cierra();
  return areas;
}

std::string cifra_medicion(double x) { return formatea_fijo(x, 2, 7); }

}  // namespace

// Lines reach the sink only after all reading and summing is done, so a halt on bad data leaves no
// partial report there.
void escribe_medicion_acero_bj(const EscribeLineaMedicionBJ& escribe) {
  // 1. The job data.
  int vanos = 0;
  int divisiones = 0;
  lee_divisiones_tablero_bj(vanos, divisiones);
  DatosTablero tablero;
  lee_tablero_vigas(ArchivoDatos, tablero);
  auto intermedio = std::make_unique<DiafragmaIntermedio>();
  lee_diafragma_intermedio(ArchivoDatos, vanos, *intermedio);
  auto apoyos = std::make_unique<DiafragmasApoyo>();
  lee_diafragma_apoyos(ArchivoDatos, vanos, *apoyos);
  auto losa = std::make_unique<LosaSuperiorBJ>();
  lee_losa_superior_BJ(ArchivoDatos, *losa);
  auto replanteo = std::make_unique<TablaReplanteo>();
  lee_replanteo_planta_bj(BaseObra, vanos, divisiones, *replanteo);

  // The stretch search takes starts and ends as two separate tables. Copying them index for index
  // makes the stretch number it returns valid for the slab definitions too.
  auto inicios = std::make_unique<AbscisasTramos>(kAbscisaSinDefinir);
  auto finales = std::make_unique<AbscisasTramos>(kAbscisaSinDefinir);
  for (int i = 1; i <= kMaxTramosAbscisa; ++i) {
    (*inicios)[i] = losa->definiciones[i].x_inicial;
    (*finales)[i] = losa->definiciones[i].x_final;
  }

  // Three spans of 10 divisions give 30 elements and 31 stations, the last one being the end
  // support.
  const int elementos = vanos * divisiones;
  const int estaciones = elementos + 1;
  const int num_vigas = tablero.NumeroVigas;
  // The clamp keeps the profile loops inside the fixed table whatever count the job file holds.
  const int num_perfiles = std::clamp(intermedio->num_perfiles, 0, kMaxPerfilesDiafragmaBJ);
  const auto pk = [&](int s) { return (*replanteo)[s][kReplanteoPK]; };
  const auto ancho = [&](int s) { return (*replanteo)[s][kReplanteoAnchoRecto]; };
  // Between the outer girders.
  const auto luz_diafragma = [&](int s) {
    // The full width between outer girders, so a profile's length is counted once per station and
    // not once per gap between girders.
    return ancho(s) - tablero.VoladizoIzquierdo - tablero.VoladizoDerecho;
  };
  // A station inside a span (not a support).
  const auto interior = [&](int s) { return (s - 1) % divisiones != 0; };

  // 2. The steel areas.
  const std::vector<AreasEstacionMedicion> areas =
      lee_areas_medicion(estaciones, num_vigas, num_perfiles);
  const auto area = [&](int s) -> const AreasEstacionMedicion& {
    return areas[static_cast<std::size_t>(s)];
  };

  // 3. Girders and deck area.
  double vigas = 0.0;
  double superficie = 0.0;
  // Stops at the last element, since each pass also reads station i + 1.
  for (int i = 1; i <= elementos; ++i) {
    const double delta = pk(i + 1) - pk(i);
    const AreasEstacionMedicion& a = area(i);
    const AreasEstacionMedicion& b = area(i + 1);
    // The central area is that of one girder, hence the factor. With 4 girders and central areas
    // of 0.05 and 0.07 m2 at the two ends, the term is 2 x 0.12 / 2 = 0.12 m2.
    const double centrales = num_vigas >= 3 ? (num_vigas - 2) * (a.central + b.central) / 2.0 : 0.0;
    vigas += kDensidadAcero * delta *
             ((a.izquierda + b.izquierda) / 2.0 + (a.derecha + b.derecha) / 2.0 + centrales);
    superficie += delta * (ancho(i) + ancho(i + 1)) / 2.0;
  }

  // 4. Diaphragms.
  double diafragmas = 0.0;
  for (int s = 1; s <= estaciones; ++s) {
    if (!interior(s)) continue;
    for (int p = 1; p <= num_perfiles; ++p)
      diafragmas += luz_diafragma(s) * area(s).perfiles[p] * kDensidadAcero;
  }
  // Supports are one more than the spans. With 10 divisions, support 3 is station 21.
  for (int k = 1; k <= vanos + 1; ++k) {
    const DiafragmaApoyo& apoyo = apoyos->apoyos[k];
    const int s = (k - 1) * divisiones + 1;
    const int perfiles = std::clamp(apoyo.num_perfiles, 0, kMaxPerfilesDiafragmaBJ);
    for (int p = 1; p <= perfiles; ++p) {
      const auto& d = apoyo.perfiles[p].d;
      // Three rectangles in mm2 brought to m2: 300 x 20 + 1000 x 12 + 300 x 20 = 24000 mm2 gives
      // 0.024 m2, or 188.4 kg per metre of diaphragm.
      const double seccion = (static_cast<double>(d[1]) * d[2] + static_cast<double>(d[3]) * d[4] +
                              static_cast<double>(d[5]) * d[6]) /
                             1e6;
      diafragmas += luz_diafragma(s) * seccion * kDensidadAcero;
    }
  }

  // 5. Uprights: the girder depth less the slab over the girder.
  AmbitoTablasSeccionesBJ tablas;
  const auto altura_montante = [&](int s) {
    int n = 0;
    // Slab stretches are measured from the start of the deck, so the first station's chainage is
    // taken off. The search leaves n below 1 when no stretch holds the point, which must be caught
    // before n indexes the definitions.
    busca_tramo_abscisa_bj(vanos, divisiones, *inicios, *finales, pk(s) - pk(1), n, false, false);
    const double canto = lee_valor_cdg_bj(BaseObra, s, kColumnaCantoMedicion);
    if (n < 1)
      detiene_con_mensaje("No se ha definido losa superior en sección " + entero_a_texto(s));
    const DefinicionLosaSuperiorBJ& def = losa->definiciones[n];
    return canto - (def.a + def.b);
  };
  // Two rectangles in mm2 brought to m2; generic so that it serves both the intermediate and the
  // support uprights.
  const auto seccion_montante = [](const auto& u) {
    return (static_cast<double>(u[1]) * u[2] + static_cast<double>(u[3]) * u[4]) / 1e6;
  };
  double longitud = 0.0;
  // Leaving out the last station loses nothing, because it is a support and supports are added in
  // their own loop below.
  for (int s = 1; s <= elementos; ++s) {
    if (!interior(s)) continue;
    // Integer division: with 10 divisions, station 12 gives 11 / 10 + 1 = span 2.
    const int vano = (s - 1) / divisiones + 1;
    // Spreads the span's diaphragm count over its divisions. With 3 diaphragms, 10 divisions and a
    // height of 2 m, the station adds 0.6 m. The cast keeps the quotient fractional.
    longitud += static_cast<double>(intermedio->diafragmas_por_vano[vano]) / divisiones *
                altura_montante(s);
  }
  double montantes_intermedios = longitud * kDensidadAcero * seccion_montante(intermedio->montante);
  // The flag doubles the weight for the whole deck here, while in the support loop it is tested
  // support by support.
  if (intermedio->con_montante != 0) montantes_intermedios *= 2.0;
  double montantes_apoyo = 0.0;
  for (int k = 1; k <= vanos + 1; ++k) {
    const DiafragmaApoyo& apoyo = apoyos->apoyos[k];
    double m = altura_montante((k - 1) * divisiones + 1) * kDensidadAcero *
               seccion_montante(apoyo.montante);
    if (apoyo.con_montante != 0) m *= 2.0;
    montantes_apoyo += m;
  }
  const double montantes = montantes_intermedios + montantes_apoyo;

  // 6-7. The stiffeners equal the uprights; the lines.
  const std::string blancos(43, ' ');
  const std::string toneladas = " toneladas";
  const std::string kg_m2 = " kg/m2";
  // Uprights count twice, the second time as the estimated stiffeners.
  const double total = vigas + diafragmas + 2.0 * montantes;
  // Written as a negation so that an area that is not a number also takes this branch, ahead of
  // the divisions.
  if (!(superficie > 0.0)) {
    // No deck area to share the weight over: the tonnes alone and the area found.
    escribe("Vigas longitudinales (incluye rigid long): " + cifra_medicion(vigas / 1000.0) +
            toneladas);
    escribe("Diafragmas intermedios y de apoyo:         " + cifra_medicion(diafragmas / 1000.0) +
            toneladas);
    escribe("Montantes (sin rigidizadores verticales)   " + cifra_medicion(montantes / 1000.0) +
            toneladas);
    escribe("Rigidizadores verticales (estimado)        " + cifra_medicion(montantes / 1000.0) +
            toneladas);
    escribe("-----------------TOTAL---------------------" + cifra_medicion(total / 1000.0) +
            toneladas);
    escribe("Superficie del tablero: " + cifra_medicion(superficie) +
            " m2. No se calculan los kg/m2");
    escribe("");
    return;
  }
  const double kg_vigas = vigas / superficie;
  const double kg_diafragmas = diafragmas / superficie;
  const double kg_montantes = montantes / superficie;
  escribe("Vigas longitudinales (incluye rigid long): " + cifra_medicion(vigas / 1000.0) +
          toneladas);
  // The 43 blanks match the width of the labels, so the figure per square metre stands under the
  // tonnes.
  escribe(blancos + cifra_medicion(kg_vigas) + kg_m2);
  escribe("Diafragmas intermedios y de apoyo:         " + cifra_medicion(diafragmas / 1000.0) +
          toneladas);
  escribe(blancos + cifra_medicion(kg_diafragmas) + kg_m2);
  escribe("Montantes (sin rigidizadores verticales)   " + cifra_medicion(montantes / 1000.0) +
          toneladas);
  escribe(blancos + cifra_medicion(kg_montantes) + kg_m2);
  escribe("Rigidizadores verticales (estimado)        " + cifra_medicion(montantes / 1000.0) +
          toneladas);
  escribe(blancos + cifra_medicion(kg_montantes) + kg_m2);
  escribe("-----------------TOTAL---------------------" + cifra_medicion(total / 1000.0) +
          toneladas);
  // Stiffeners enter as a second share of the uprights, as in the total weight, so both totals
  // agree.
  escribe(blancos + cifra_medicion(kg_vigas + kg_diafragmas + 2.0 * kg_montantes) + kg_m2);
  escribe("");
}
