/*
 * Runs the sections step of the bridge preprocessor: it reads the job data, writes the materials
 * file, starts one listing table per section family, and fills those tables station by station.
 * The upper half builds the table headings, whose column order has to match the values handed to
 * the row builders further down. The step itself goes from data that hold for the whole bridge
 * (connection, flexible slab, cap beams, piers) to the station loop. There the slab of the station
 * feeds the ultimate-limit-state sections, these feed the serviceability ones, and each station
 * adds one row to every table created. Homogenisation factors depend on the materials, so the
 * materials file comes before the loop.
 */
#include "bridges/twin_girder/paso_secciones_bj.hpp"

#include <algorithm>
#include <memory>

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/losa_estacion_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "bridges/twin_girder/paso_tablero_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"
#include "bridges/twin_girder/secciones_apoyos_bj.hpp"
#include "bridges/twin_girder/secciones_diafragma_bj.hpp"
#include "bridges/twin_girder/secciones_losa_bj.hpp"
#include "bridges/twin_girder/secciones_viga_els_bj.hpp"
#include "bridges/twin_girder/secciones_viga_elu_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/cpa_generales.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"
#include "section/pilas_secciones_tipo.hpp"

// Each entry is both the file extension and the key that selects the heading. In the last six, the
// final letter gives the model (F cracked, N uncracked) and the start gives the limit state: UL
// ultimate, S0 service at time zero, SF service at time infinity.
const std::vector<std::string> kTablasSeccionesBJ = {"CDG", "ARE", "SPI", "SPD", "SPC", "ULF",
                                                     "ULN", "S0F", "S0N", "SFF", "SFN"};

namespace {


// n must not be negative: the cast to an unsigned size would turn it into a huge length.
std::string blancos(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// The five leading blanks are the left margin and are not counted in n, so subrayado(107) gives a
// line of 112 characters.
std::string subrayado(int n) { return blancos(5) + std::string(static_cast<std::size_t>(n), '_'); }

// Shared by the partial-section tables and by the composite tables with three girders. It names
// only area, centroid and inertia three times; what each group stands for comes from the line the
// caller puts above it.
const char* const kColumnasTresGrupos =
    "     Sección     pK        Área       Cdg    Inercia     Área       Cdg    Inercia     Área "
    "      Cdg    Inercia";

// Three groups of three girders come first, each in the order left, right, central, then the
// slabs, the diaphragms and the depth. The station loop fills FilaCdgBJ in that same girder order.
std::vector<std::string> cabecera_cdg() {
  const std::string raya = subrayado(200);
  return {"     Centro de gravedad de las secciones",
          "",
          "[CENTROS DE GRAVEDAD]",
          raya,
          blancos(25) +
              "--------- Estado Límite Último -------- ------ Estado Límite de Servicio ------ "
              "----- Proceso Constructivo ------------",
          "     Sección     pK      viga izqda    viga dcha    viga central viga izqda    viga dcha "
          "   viga central viga izqda    viga dcha    viga central losa superior losa inferior "
          "diafragma 1 diafragma 2   canto",
          raya,
          ""};
}

std::vector<std::string> cabecera_area() {
  const std::string raya = subrayado(138);
  return {"     Área de la sección transversal",
          "",
          "[ÁREA DE LA SECCIÓN]",
          raya,
          "",
          "     Sección     pK      viga metálica izqda    viga metálica dcha    viga metálica "
          "central losa superior losa inferior diafragma 1 diafragma 2",
          raya,
          ""};
}

// Any extension other than SPI and SPD gets the central-girder heading. The left padding grows
// from 25 to 27 as the first group shrinks from 29 to 27 characters, so that group ends at column
// 54 in all three and the slab groups stay aligned.
std::vector<std::string> cabecera_parcial(const std::string& ext) {
  std::string titulo, grupos;
  if (ext == "SPI") {
    titulo = "izquierda";
    grupos = blancos(25) +
             "--------VIGA METÁLICA-------- -------LOSA SUPERIOR-------- --------LOSA INFERIOR-------";
  } else if (ext == "SPD") {
    titulo = "derecha";
    grupos = blancos(26) +
             "--------VIGA METÁLICA------- -------LOSA SUPERIOR-------- --------LOSA INFERIOR-------";
  } else {
    titulo = "central";
    grupos = blancos(27) +
             "-------VIGA METÁLICA------- --------LOSA SUPERIOR------- --------LOSA INFERIOR-------";
  }
  const std::string raya = subrayado(107);
  return {"     Características de las secciones parciales de la viga " + titulo,
          "",
          "[SECCIONES]",
          raya,
          grupos,
          kColumnasTresGrupos,
          raya,
          ""};
}

// Builds the heading of the six composite tables from the letters of the extension. For example,
// S0N gives service at time zero with the uncracked model, and SFF gives service at time infinity
// with the cracked one.
std::vector<std::string> cabecera_mixta(const std::string& ext, int num_vigas) {
  // Only the last letter decides the model: SFN contains an F but is uncracked.
  const bool fisurado = ext.back() == 'F';
  const bool elu = ext.rfind("UL", 0) == 0;
  const std::string titulo = "     Características de la sección mixta correspondiente al ";
  const std::string homog = "homogeneizadas a hormigón de la losa superior";
  std::vector<std::string> l;
  if (elu) {
    // Both branches must leave exactly three lines, the third holding only padding, because the
    // model name is appended to l[2] below.
    l = {titulo + "Estado Límite Último", blancos(19) + homog, blancos(27)};
  } else {
    l = {titulo + (ext[1] == '0' ? "Estado Límite Servicio a Tiempo cero"
                                 : "Estado Límite Servicio a Tiempo infinito"),
         blancos(26) + homog, blancos(39)};
  }
  l[2] += fisurado ? "Modelo fisurado" : "Modelo no fisurado";
  l.push_back("[SECCIONES]");
  std::string raya, grupos, columnas;
  // With fewer than three girders the central group is dropped. The cracked layout sits one
  // character further right than the uncracked one, so rule, group line and column line change
  // together (77 against 76, 26 against 25).
  if (num_vigas < 3) {
    raya = subrayado(fisurado ? 77 : 76);
    grupos = blancos(fisurado ? 26 : 25) + "-------VIGA IZQUIERDA------- --------VIGA DERECHA------- ";
    columnas = fisurado
                   ? "     Sección     pK        Área       Cdg    Inercia     Área       Cdg    "
                     "Inercia  "
                   : "     Sección     pK       Área       Cdg    Inercia     Área       Cdg    "
                     "Inercia  ";
  } else {
    raya = subrayado(107);
    grupos = blancos(26) + (fisurado ? "-------VIGA IZQUIERDA------- --------VIGA DERECHA-------- "
                                       "--------VIGA CENTRAL--------"
                                     : "-------VIGA IZQUIERDA------- --------VIGA DERECHA-------- "
                                       "--------VIGA CENTRAL-------");
    columnas = kColumnasTresGrupos;
  }
  l.insert(l.end(), {raya, grupos, columnas, raya, ""});
  return l;
}

}  // namespace

// The extension alone selects the heading; the girder count matters just for the composite tables.
std::vector<std::string> lineas_cabecera_tabla_bj(const std::string& extension, int num_vigas) {
  if (extension == "CDG") return cabecera_cdg();
  if (extension == "ARE") return cabecera_area();
  if (extension == "SPI" || extension == "SPD" || extension == "SPC")
    return cabecera_parcial(extension);
  // Whatever was not matched above is treated as a composite table, so a new kind of table needs
  // its own branch before this line.
  return cabecera_mixta(extension, num_vigas);
}

// Writes the title block and the heading, then closes the file. The rows are added later through
// anade_fila_tabla_bj with the same base and extension, so this has to run before the station
// loop.
void crea_tabla_secciones_bj(const std::string& base, const std::string& extension,
                             int num_vigas) {
  TArchivoTexto f;
  crea_archivo(f, base + "." + extension);
  if (!f.abierto()) return;  // reported by the opener; the step goes on
  escribe_cabecera_listado(f, TituloProyecto, kModuloListadosBJ, 5);
  f.escribe_linea();
  for (const std::string& l : lineas_cabecera_tabla_bj(extension, num_vigas)) f.escribe_linea(l);
  f.cierra();
}

// Carries out the whole step in a fixed order, since later parts use what earlier ones read or
// compute. barra_paso shows the step and its end, while barra_accion shows the piece of work in
// progress.
void preproceso_secciones_bj(std::string& BarraEstado, SalidaEstado* barra_paso,
                             SalidaEstado* barra_accion) {
  // The step writes a file per girder and station into a few folders: their names are kept in
  // memory for the whole step, so that each new file does not list its folder again.
  const AmbitoRutasEnMemoria rutas;
  // Its readers open the job's data file a score of times: it is read once.
  const AmbitoLecturasEnMemoria lecturas;
  // Each file the step writes is written once, whole: the section files of the frame program when
  // their station is done, the rows of the tables when the step ends (or stops).
  const AmbitoEscrituraK4BJ escritura;
  // 1-2. The bridge description; the current action goes where the station's sections write
  // theirs.
  const TableroPasoBJ paso =
      abre_paso_tablero_bj("Ejecutando preproceso Secciones", barra_paso, barra_accion);
  const DatosTablero& tablero = paso.tablero;
  const int num_vigas = paso.num_vigas();
  const int vanos = paso.vanos, divisiones = paso.divisiones;
  auto diafragma = std::make_unique<DiafragmaIntermedio>();
  lee_diafragma_intermedio(ArchivoDatos, vanos, *diafragma);
  int num_tipos_pila = 0;
  auto tipos_pila = std::make_unique<TSeccionesPila>();
  lee_pilas_secciones_tipo(ArchivoDatos, num_tipos_pila, *tipos_pila);
  DintelTipo dinteles;
  lee_dintel_tipo_BJ(ArchivoDatos, dinteles);
  auto definicion_dintel = std::make_unique<DefinicionDintel>();
  lee_definicion_dintel_BJ(ArchivoDatos, vanos, *definicion_dintel);
  auto pilas = std::make_unique<TDefinicionesPilas>();
  lee_definicion_pilas(ArchivoDatos, *pilas, vanos);
  FustesApoyosBJ num_fustes{0};
  cuenta_fustes_apoyos_bj(vanos, *pilas, num_tipos_pila, *tipos_pila, num_fustes);
  // Section types are numbered from 1, so 0 and anything above the count read from the data file
  // are rejected.
  const auto tipo_valido = [&](int t) { return t >= 1 && t <= num_tipos_pila; };

  // 3. Slabs, plates, depth, reinforcement, construction process, rheology.
  auto datos_seccion = std::make_unique<SeccionTableroBJ>();
  lee_seccion_tablero_bj(*datos_seccion);
  // The same value goes to the materials file, the homogenisation factors and the slab sections,
  // which keeps the three on one modulus model.
  const int modelo_ec = datos_seccion->modelo_ec;
  auto proceso = std::make_unique<ProcesoConstructivo>();
  lee_proceso_constructivo_MX(ArchivoDatos, *proceso);
  double retraccion = 0.0, fluencia = 0.0, envejecimiento = 0.0;
  lee_parametros_reologicos(retraccion, fluencia, envejecimiento);

  // 4. Codes file (it reads the materials record too).
  muestra_en_salida(barra_accion, "Creando archivo de materiales");
  MaterialesBJ materiales;
  escribe_materiales_k4_bj(materiales, modelo_ec, BarraEstado, envejecimiento, fluencia);

  // 5. Setting-out of the stations and of the pier shafts.
  muestra_en_salida(barra_accion, "Cálculo de las coordenadas de los nudos");
  auto replanteo = std::make_unique<TablaReplanteo>();
  lee_replanteo_planta_bj(BaseObra, vanos, divisiones, *replanteo);
  auto fustes = std::make_unique<PosicionFustes>();
  // Uses the setting-out table just read, so the two calls cannot be swapped.
  calcula_replanteo_fustes_bj(vanos, divisiones, *replanteo, *pilas, *tipos_pila, *fustes);

  // 6. The tables.
  for (const std::string& ext : kTablasSeccionesBJ) {
    // The central-girder table exists only from three girders up; the test must agree with the one
    // that adds the SPC rows in the station loop.
    if (ext == "SPC" && num_vigas < 3) continue;
    crea_tabla_secciones_bj(BaseObra, ext, num_vigas);
  }

  // 7. Sections that do not depend on the station.
  muestra_en_salida(barra_accion, "Creando sección de Conexión");
  escribe_seccion_conexion_bj();
  muestra_en_salida(barra_accion, "Creando sección de Losa flexible");
  escribe_seccion_losa_flexible_bj();
  // k runs over the interior supports, so a bridge of one span gets no cap beam and no pier
  // sections.
  for (int k = 1; k <= vanos - 1; ++k) {
    muestra_en_salida(barra_accion, "Creando secciones del dintel " + entero_a_texto(k));
    // Station at the end of span k: with 10 divisions per span, support 2 is at station 21.
    const int p = k * divisiones + 1;
    PlantaApoyoBJ planta;
    // The count is capped because the shaft coordinates of planta are filled up to it.
    planta.num_fustes = std::min(num_fustes[k], kMaxFustesApoyoBJ);
    for (int i = 1; i <= planta.num_fustes; ++i) {
      planta.x_fuste[i] = (*fustes)[k][i];
      // A row of fustes keeps the x values first and the y values three columns later: shaft 1 has
      // x in column 1 and y in column 4.
      planta.y_fuste[i] = (*fustes)[k][i + 3];
    }
    planta.num_vigas = num_vigas;
    for (int g = 1; g <= num_vigas; ++g) {
      planta.x_viga[g] = (*replanteo)[p][kReplanteoVigaX + g];
      planta.y_viga[g] = (*replanteo)[p][kReplanteoVigaY + g];
    }
    PuntosDintelBJ puntos{kPuntoDintelVacio};
    calcula_puntos_dintel_bj(planta, puntos);
    // The last argument is the number of shafts plus girders at this support, for example 2 + 3 =
    // 5.
    escribe_secciones_dintel_bj(k, definicion_dintel->pilas[k], dinteles, puntos,
                                planta.num_fustes + num_vigas);
  }
  for (int k = 1; k <= vanos - 1; ++k) {
    muestra_en_salida(barra_accion, "Creando secciones de pila " + entero_a_texto(k));
    // The pier definitions are shifted by one: interior support k is entry k + 1 here, whereas
    // num_fustes, fustes and the cap-beam definitions are indexed by k.
    const definicion_pila& pila = (*pilas)[k + 1];
    // A support without shafts, or whose last section has a type outside the list, gets no pier
    // sections and the loop goes on.
    if (num_fustes[k] < 1 || !tipo_valido(pila.tipo_seccion[pila.num_secciones])) continue;
    // The pier is described by the types of its first and last sections.
    escribe_secciones_pila_bj(k, num_fustes[k], (*tipos_pila)[pila.tipo_seccion[1]],
                              (*tipos_pila)[pila.tipo_seccion[pila.num_secciones]]);
  }

  // 9. The stations. Refused diaphragm data end the request: a step after this one would read
  // section tables without their stations.
  if (!comprueba_diafragma_intermedio_bj(*diafragma, vanos, divisiones)) detiene_programa();
  // Independent of the station, so computed once, after the materials have been filled in.
  const FactoresHomogeneizacionBJ factores =
      calcula_factores_homogeneizacion_bj(materiales, modelo_ec, fluencia, envejecimiento);
  const DatosVigasBJ datos = datos_vigas_bj(*datos_seccion);
  // Declared outside the loop on purpose of its contents: web thickness and plate levels carry
  // over from one station to the next, and a fresh object per station would lose them.
  NivelesAlmaBJ niveles;
  PerfilesDiafragmaEstacionBJ perfiles;
  AreasLosaBJ areas;
  auto estacion = std::make_unique<LosaEstacionBJ>();
  auto elu = std::make_unique<ResultadosELUVigasBJ>();
  auto els = std::make_unique<ResultadosELSVigasBJ>();
  const bool dos_perfiles = diafragma->num_perfiles == 2;
  const int n = num_vigas;
  // Girder 1 is the left one, n the right one and 2 the central one. With three girders the
  // columns take 1, 3 and 2; with two, central is 2 and repeats the right girder; with one, all
  // are 1, so the index never passes the girder count.
  const int central = std::min(2, num_vigas);
  // Both ends of the bridge count: 3 spans of 10 divisions give 31 stations.
  const int estaciones = vanos * divisiones + 1;
  for (int s = 1; s <= estaciones; ++s) {
    muestra_en_salida(barra_accion,
                      "Creando secciones de vigas longitudinales en sección " + entero_a_texto(s));
    const double pk = (*replanteo)[s][kReplanteoPK];
    // Must come first in the station: the girder sections, the partial rows, the slab sections and
    // the depth column all read estacion.
    calcula_losa_estacion_bj(s, vanos, divisiones, *replanteo, tablero,
                             datos_seccion->losa_superior, datos_seccion->canto, *estacion);
    calcula_secciones_viga_elu_bj(s, num_vigas, *estacion, datos, factores, niveles, *elu);

    // Rows of the partial sections and of the ultimate-limit-state composite sections.
    const auto parcial = [&](int g) {
      // The three groups follow the heading of cabecera_parcial: steel girder, top slab, bottom
      // slab, each as area, centroid and inertia.
      return fila_seccion_parcial_bj(
          s, pk, {elu->acero[g].A, elu->y_M[g], elu->acero[g].I},
          {estacion->area[g], estacion->centroide[g], estacion->inercia[g]},
          {elu->losa_inferior[g].A, elu->y_LI[g], elu->losa_inferior[g].I});
    };
    anade_fila_tabla_bj(BaseObra, "SPI", parcial(1));
    anade_fila_tabla_bj(BaseObra, "SPD", parcial(n));
    if (num_vigas >= 3) anade_fila_tabla_bj(BaseObra, "SPC", parcial(2));
    // Takes a function that gives the values of girder g and calls it for left, right and central,
    // the order of the composite headings. Each table then only states where its values come from.
    const auto mixta = [&](const std::string& ext, const auto& valores) {
      anade_fila_tabla_bj(BaseObra, ext,
                          fila_seccion_mixta_bj(s, pk, num_vigas, valores(1), valores(n),
                                                valores(central)));
    };
    mixta("ULF", [&](int g) {
      return ValoresSeccionBJ{elu->mixta[g].A, elu->y_H[g], elu->mixta[g].I};
    });
    mixta("ULN", [&](int g) { return ValoresSeccionBJ{elu->A_N[g], elu->y_N[g], elu->I_N[g]}; });

    // The other sections of the station.
    calcula_secciones_viga_els_bj(s, num_vigas, tablero, *estacion, datos, factores, *proceso,
                                  niveles, *elu, *els);
    // Runs after the girder calculations because it needs the level Yinf they leave in niveles.
    // The flag it returns is passed on to the CDG and ARE row builders.
    const bool con_losa_inferior = escribe_secciones_losa_bj(
        s, vanos, divisiones, *replanteo, *estacion, datos_seccion->losa_inferior, materiales,
        modelo_ec, niveles.Yinf, areas);
    escribe_perfiles_diafragma_bj(s, vanos, divisiones, estacion->CantoEstacion, *diafragma,
                                  perfiles);

    FilaCdgBJ cdg;
    FilaAreaBJ area;
    // Position 0 is a filler, so that c = 1, 2, 3 matches the 1-based columns left, right, central
    // of the row structures.
    const int columnas[4] = {0, 1, n, central};
    for (int c = 1; c <= 3; ++c) {
      const int g = columnas[c];
      cdg.elu[c] = elu->y_H[g];
      // The service group of the CDG table shows the time-zero centroid y0, the same value as in
      // S0F; the time-infinity centroid yi appears only in SFF.
      cdg.servicio[c] = els->y0[g];
      cdg.constructivo[c] = els->ypc[g];
      area.vigas[c] = elu->acero[g].A;
    }
    cdg.losa_superior = areas.ySup;
    cdg.losa_inferior = areas.yInf;
    cdg.diafragma_1 = perfiles.centroide[1];
    cdg.diafragma_2 = perfiles.centroide[2];
    cdg.con_diafragmas = perfiles.con_diafragmas;
    cdg.canto = estacion->CantoEstacion;
    area.losa_superior = areas.aSup;
    area.losa_inferior = areas.aInf;
    area.diafragma_1 = perfiles.area[1];
    area.diafragma_2 = perfiles.area[2];
    anade_fila_tabla_bj(BaseObra, "CDG",
                        fila_cdg_bj(s, pk, num_vigas, con_losa_inferior, dos_perfiles, cdg));
    anade_fila_tabla_bj(BaseObra, "ARE",
                        fila_area_bj(s, pk, num_vigas, con_losa_inferior, dos_perfiles, area));
    mixta("S0F", [&](int g) { return ValoresSeccionBJ{els->t0[g].A, els->y0[g], els->t0[g].I}; });
    mixta("S0N", [&](int g) { return ValoresSeccionBJ{els->A0N[g], els->y0N[g], els->I0N[g]}; });
    mixta("SFF",
          [&](int g) { return ValoresSeccionBJ{els->tinf[g].A, els->yi[g], els->tinf[g].I}; });
    mixta("SFN", [&](int g) { return ValoresSeccionBJ{els->AiN[g], els->yiN[g], els->IiN[g]}; });
    // Has to stay last in the loop body, once the station's section files are complete. The call
    // after the loop omits the flag and so covers the tables too.
    vacia_archivos_k4_bj(/*solo_creados=*/true);
  }

  // 10. Every file on the disk before the step says it is done: a file that cannot be written
  // ends it here with its message and I/O error (the scope's end could only show the message).
  vacia_archivos_k4_bj();
  // A blank text clears the last action from the bar before the end of the step is announced.
  muestra_en_salida(barra_accion, " ");
  muestra_en_salida(barra_paso, "Preproceso acabado");
}
