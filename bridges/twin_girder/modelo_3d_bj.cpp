#include "bridges/twin_girder/modelo_3d_bj.hpp"

// The step reads the job, then writes, in this order: the support nodes and their support lines,
// the bar listing's head, and the bars family by family (lintels, pier shafts, girders, top slab,
// diaphragm profiles, bottom slab, connections), each bar as one line of the structure file and
// one row of the listing; then the releases under the bearings, and hands the model to the
// section, surface, group and stage writers (secciones_modelo_bj.hpp, fases_modelo_bj.hpp).
//
// Plan points come from the setting-out records; levels from the centroid table of step 1
// (Z = 100 - depth). A transverse distance t from a plan point (x, y) towards the other girders
// gives (x - t sin a, y - t cos a), a the azimuth of the station's transverse line.

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "bridges/twin_girder/estructura_kalmor4_bj.hpp"
#include "bridges/twin_girder/fases_modelo_bj.hpp"
#include "bridges/twin_girder/geometria_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "bridges/twin_girder/paso_tablero_bj.hpp"
#include "bridges/twin_girder/secciones_diafragma_bj.hpp"
#include "bridges/twin_girder/secciones_modelo_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/cpa_apoyos.hpp"
#include "common/cpa_generales.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kNivelTablero = 100.0;  // Z of the deck's reference level (m)
// Two levels or distances closer than this are the same point of the model (m).
constexpr double kToleranciaModelo = 0.05;
// An unset lintel position, and an empty connection level.
constexpr double kPosicionDintelVacia = 100.0;
constexpr double kNivelVacio = 1000.0;
// A lintel whose nodes cannot be placed, told once for every pier alike.
const std::string kDintelSinPosiciones = "No se pueden situar los nudos del dintel de la pila ";
// Distances that define a lintel: shafts and girders of one support.
constexpr int kMaxDistanciasDintel = 24;

// Columns of the centroid table.
constexpr int kColumnaVigaIzquierda = 3;
constexpr int kColumnaVigaDerecha = 4;
constexpr int kColumnaVigaCentral = 5;
constexpr int kColumnaLosaSuperior = 12;
constexpr int kColumnaLosaInferior = 13;
constexpr int kColumnaDiafragma = 13;  // + profile
constexpr int kColumnaCanto = 16;

const char* const kTipoDintel = "    Barra de dintel";
const char* const kTipoPila = "    Barra de pila orientada";
const char* const kTipoViga = "    Barra de viga longitudinal";
const char* const kTipoLosaSuperior = "    Barra de losa superior";
const char* const kTipoDiafragma = "    Barra de diafragma";
const char* const kTipoLosaInferior = "    Barra de losa inferior";
const char* const kTipoConexion = "    Barra de Conexión";

std::string blancos(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

struct Punto {
  double x = 0.0, y = 0.0, z = 0.0;
};

// The head of the bar listing, after the listing header.
std::vector<std::string> cabecera_listado_barras() {
  const std::string raya = blancos(5) + std::string(135, '_');
  return {"",
          "     Listado de barras del modelo",
          "",
          "[LISTADO DE BARRAS]",
          raya,
          "                                             Punto de origen                          "
          "    Punto final",
          "     Etiqueta  Número de orden          X             Y             Z             X    "
          "         Y             Z           Tipo de barra",
          raya,
          ""};
}

// Writes bars into the structure file and rows into the listing, numbering them.
class EscritorBarras {
 public:
  // `filas` takes every row as the listing's reader would read it back.
  EscritorBarras(DestinoK4BJ estructura, DestinoK4BJ listado, ListadoBarrasBJ& filas)
      : estructura_(estructura), listado_(listado), filas_(filas) {}

  // A plain bar line, or an oriented one when `vector` is given.
  void barra(int etiqueta, const Punto& a, const Punto& b, const char* tipo,
             const VectorOrientacionBJ* vector = nullptr) {
    ++numero_;
    DatosBarra d;
    d.etiqueta = entero_a_texto(etiqueta);
    d.x1 = a.x, d.y1 = a.y, d.z1 = a.z;
    d.x2 = b.x, d.y2 = b.y, d.z2 = b.z;
    if (vector == nullptr)
      escribe_barra_bj(estructura_, d);
    else
      escribe_barra_orientada_bj(estructura_, *vector, d, numero_);
    // The row: blancos(6) + label + blancos(9) + entero_tabla_bj(number, 4) + blancos(9) + the six
    // coordinates as real_tabla_bj(v, 12, 3), two blanks apart, and the type.
    const double v[6] = {a.x, a.y, a.z, b.x, b.y, b.z};
    std::string& f = fila_;
    f.assign(6, ' ');
    f += d.etiqueta;
    f.append(9, ' ');
    const std::string numero = entero_a_texto(numero_);
    if (numero.size() < 4) f.append(4 - numero.size(), ' ');
    f += numero;
    f.append(9, ' ');
    for (int k = 0; k < 6; ++k) {
      if (k > 0) f += "  ";
      anade_fijo(f, v[k], 3, 12);
    }
    f += tipo;
    listado_.anade(f);
    // What reading the row back gives, without reading it: the label, the number and the values
    // the six texts read as; a row of other fields (a value that is no number) is read.
    SeisReales puntos{0.0};
    bool leida = etiqueta >= 0;
    for (int k = 0; k < 6 && leida; ++k) leida = valor_fijo(v[k], 3, puntos[k + 1]);
    if (leida)
      filas_.anade_barra(etiqueta, numero, puntos);
    else
      filas_.anade_fila(f);
  }
  void linea_vacia_listado() { listado_.anade(""); }

 private:
  DestinoK4BJ estructura_;
  DestinoK4BJ listado_;
  ListadoBarrasBJ& filas_;
  int numero_ = 0;
  std::string fila_;
};

}  // namespace

std::vector<double> calcula_posiciones_dintel_bj(const std::vector<double>& distancias) {
  RealesOrdenados v{kPosicionDintelVacia};
  if (static_cast<int>(distancias.size()) > kMaxDistanciasDintel)
    lanza_fuera_de_rango(static_cast<long long>(distancias.size()), 1, kMaxDistanciasDintel);
  for (std::size_t i = 0; i < distancias.size(); ++i) v[static_cast<int>(i) + 1] = distancias[i];
  ordena_reales_bj(1, kMaxDistanciasDintel, v, kMaxDistanciasDintel);
  // An entry starts a bar when it is not at girder 1, lies apart from its successor and that
  // successor is a real node. Entries closer than the tolerance are one node: a bar between
  // them would have no length.
  const auto arranca = [&](int i) {
    const double a = v[i], b = v[i + 1];
    return std::fabs(a) >= kToleranciaModelo &&
           std::fabs(std::fabs(a) - std::fabs(b)) >= kToleranciaModelo &&
           b != kPosicionDintelVacia;
  };
  std::vector<double> posiciones;
  for (int i = 1; i <= kMaxDistanciasDintel - 1; ++i) {
    if (arranca(i)) {
      posiciones.push_back(v[i]);
      break;
    }
  }
  if (posiciones.empty()) return posiciones;
  for (int i = 1; i <= kMaxDistanciasDintel - 1; ++i)
    if (arranca(i)) posiciones.push_back(v[i + 1]);
  return posiciones;
}

void preproceso_modelo_3d_bj(SalidaEstado* barra_paso, SalidaEstado* barra_accion) {
  const AmbitoRutasEnMemoria rutas;
  // The structure file and the bar listing take their lines a few hundred thousand at a time:
  // the step holds them and hands them to the files in large blocks.
  const AmbitoEscrituraK4BJ escritura;
  const AmbitoTablasSeccionesBJ tablas;
  // What the step tells of many alike bars or piers is told once, with their count.
  const AvisosAgrupados avisos;

  // 1. Inputs.
  const TableroPasoBJ paso = abre_paso_tablero_bj(
      "Ejecutando preproceso Modelo 3D...Estado inicial", barra_paso, barra_accion);
  const int n = paso.num_vigas();
  const int vanos = paso.vanos, divisiones = paso.divisiones;
  const int N = vanos * divisiones;
  auto diafragma = std::make_unique<DiafragmaIntermedio>();
  lee_diafragma_intermedio(ArchivoDatos, vanos, *diafragma);
  // More profiles than the section tables hold would take the labels of other bars.
  if (!comprueba_diafragma_intermedio_bj(*diafragma, vanos, divisiones)) detiene_programa();
  const int num_perfiles = diafragma->num_perfiles;
  const EtiquetasBJ etiquetas(N);
  auto apoyos = std::make_unique<TApoyosCpa>();
  Lee_Geometria_apoyos(ArchivoDatos, vanos, *apoyos);
  // Bearing i of an abutment acts under girder i.
  for (int apoyo : {1, vanos + 1}) {
    if (apoyos->num_neoprenos[apoyo] > n)
      detiene_con_mensaje("El apoyo " + entero_a_texto(apoyo) + " tiene " +
                          entero_a_texto(apoyos->num_neoprenos[apoyo]) +
                          " neoprenos y el tablero sólo " + entero_a_texto(n) + " vigas");
  }
  // The types go where the support writer finds them.
  int num_tipos_pila = 0;
  lee_pilas_secciones_tipo(ArchivoDatos, num_tipos_pila, SeccionesPila);
  auto definicion_dintel = std::make_unique<DefinicionDintel>();
  lee_definicion_dintel_BJ(ArchivoDatos, vanos, *definicion_dintel);
  auto pilas = std::make_unique<TDefinicionesPilas>();
  lee_definicion_pilas(ArchivoDatos, *pilas, vanos);
  int modelo_ec = 0;
  lee_modelo_Ec(modelo_ec);
  auto losa_inferior = std::make_unique<LosaInferiorBJ>();
  lee_losa_inferior_BJ(ArchivoDatos, *losa_inferior);
  auto proceso = std::make_unique<ProcesoConstructivo>();
  lee_proceso_constructivo_MX(ArchivoDatos, *proceso);

  auto modelo = std::make_unique<ModeloTableroBJ>();
  ModeloTableroBJ& m = *modelo;
  m.sin_diafragmas.assign(static_cast<std::size_t>(N + 2), false);
  for (int k = 1; k <= N + 1; ++k)
    m.sin_diafragmas[static_cast<std::size_t>(k)] =
        !estacion_con_diafragmas_bj(k, vanos, divisiones, *diafragma);
  cuenta_fustes_apoyos_bj(vanos, *pilas, num_tipos_pila, SeccionesPila, m.num_fustes);

  muestra_en_salida(barra_accion, "Creando archivos de KALMOR4");
  crea_archivo_estructura_bj(m.estructura);
  const DestinoK4BJ ruta = m.destino();

  muestra_en_salida(barra_accion, "Cálculo de las coordenadas de los nudos");
  auto replanteo = std::make_unique<TablaReplanteo>();
  lee_replanteo_planta_bj(BaseObra, vanos, divisiones, *replanteo);
  auto fustes = std::make_unique<PosicionFustes>();
  calcula_replanteo_fustes_bj(vanos, divisiones, *replanteo, *pilas, SeccionesPila, *fustes);
  const TablaReplanteo& R = *replanteo;

  // Plan points, levels and the transverse direction.
  const auto viga = [&](int g, int k) {
    return Punto{R[k][kReplanteoVigaX + g], R[k][kReplanteoVigaY + g], 0.0};
  };
  const auto fuste = [&](int s, int j) { return Punto{(*fustes)[s][j], (*fustes)[s][j + 3], 0.0}; };
  // Depths of the centroid table, each read once: a station's row serves many bars.
  std::vector<std::array<double, kColumnaCanto + 1>> profundidades(
      static_cast<std::size_t>(N + 2));
  std::vector<std::array<bool, kColumnaCanto + 1>> leidas(static_cast<std::size_t>(N + 2));
  const auto profundidad = [&](int k, int columna) {
    if (k < 1 || k > N + 1 || columna < 1 || columna > kColumnaCanto)
      return lee_valor_cdg_bj(BaseObra, k, columna);
    const std::size_t i = static_cast<std::size_t>(k), c = static_cast<std::size_t>(columna);
    if (!leidas[i][c]) {
      profundidades[i][c] = lee_valor_cdg_bj(BaseObra, k, columna);
      leidas[i][c] = true;
    }
    return profundidades[i][c];
  };
  const auto nivel = [&](int k, int columna) { return kNivelTablero - profundidad(k, columna); };
  const auto columna_viga = [&](int g) {
    return g == 1 ? kColumnaVigaIzquierda : g == n ? kColumnaVigaDerecha : kColumnaVigaCentral;
  };
  const auto a_nivel = [](Punto p, double z) {
    p.z = z;
    return p;
  };
  const auto estacion_apoyo = [&](int s) { return s * divisiones + 1; };

  // 2. Lintel positions: per interior support, the distances from girder 1 of its lintel nodes.
  std::vector<std::vector<double>> PosicionesDintel(static_cast<std::size_t>(vanos));
  for (int s = 1; s <= vanos - 1; ++s) {
    if (definicion_dintel->pilas[s].num_secciones == 0) continue;
    const int k = estacion_apoyo(s);
    const Punto v1 = viga(1, k);
    std::vector<double> distancias;
    for (int j = 1; j <= m.num_fustes[s]; ++j) {
      const Punto f = fuste(s, j);
      distancias.push_back(distancia_dos_puntos(v1.x, v1.y, f.x, f.y));
    }
    for (int g = 2; g <= n; ++g) {
      const Punto p = viga(g, k);
      distancias.push_back(distancia_dos_puntos(v1.x, v1.y, p.x, p.y));
    }
    PosicionesDintel[static_cast<std::size_t>(s)] = calcula_posiciones_dintel_bj(distancias);
    // Without a first position the first lintel bar would end 100 m away.
    if (PosicionesDintel[static_cast<std::size_t>(s)].empty())
      muestra_mensaje_agrupado(kDintelSinPosiciones,
                               kDintelSinPosiciones + entero_a_texto(s) +
                                   ": los fustes y las vigas no dan posiciones distintas. No se "
                                   "generan barras de dintel en esa pila");
  }

  // 3-4. Support nodes and their support lines.
  int nudo = 0;
  muestra_en_salida(barra_accion, "Generando nudos de apoyos E1");
  for (int i = 1; i <= apoyos->num_neoprenos[1]; ++i) {
    const Punto p = viga(i, 1);
    escribe_nudo_bj(ruta, {++nudo, p.x, p.y, nivel(1, kColumnaCanto), "E-1," + entero_a_texto(i)});
  }
  muestra_en_salida(barra_accion, "Generando nudos de apoyos de pilas");
  for (int s = 1; s <= vanos - 1; ++s) {
    const double z = nivel(estacion_apoyo(s), kColumnaCanto) - (*pilas)[s + 1].altura;
    for (int j = 1; j <= m.num_fustes[s]; ++j) {
      const Punto p = fuste(s, j);
      escribe_nudo_bj(ruta,
                      {++nudo, p.x, p.y, z, "P-" + entero_a_texto(s) + ",F-" + entero_a_texto(j)});
    }
  }
  muestra_en_salida(barra_accion, "Generando nudos de apoyos E2");
  for (int i = 1; i <= apoyos->num_neoprenos[vanos + 1]; ++i) {
    const Punto p = viga(i, N + 1);
    escribe_nudo_bj(ruta,
                    {++nudo, p.x, p.y, nivel(N + 1, kColumnaCanto), "E-2," + entero_a_texto(i)});
  }
  const auto apoyos_nudos = [&] {
    muestra_en_salida(barra_accion, "Generando apoyos");
    escribe_apoyos_bj(apoyos->num_neoprenos, ruta, vanos, *pilas);
  };
  double muelle = 0.0;
  const auto rotulas = [&] {
    muestra_en_salida(barra_accion, "Generando rótulas en apoyos");
    escribe_rotulas_apoyos_bj(ruta, vanos, divisiones, apoyos->tipo,
                              apoyos->dimension_longitudinal, apoyos->dimension_transversal,
                              apoyos->altura_neta, muelle, apoyos->num_neoprenos, m.barras);
  };
  apoyos_nudos();

  // 5. The bar listing's head.
  m.listado = BaseObra + ".CBA";
  {
    TArchivoTexto f;
    crea_archivo(f, m.listado);
    if (f.abierto()) {
      escribe_cabecera_listado(f, TituloProyecto, kModuloListadosBJ, 5);
      for (const std::string& l : cabecera_listado_barras()) f.escribe_linea(l);
      f.cierra();
    }
  }
  const DestinoK4BJ listado(m.listado);
  m.barras.empieza(m.listado);
  EscritorBarras barras(ruta, listado, m.barras);

  // 6. Lintel bars, from girder 1 across the support's transverse line.
  for (int s = 1; s <= vanos - 1; ++s) {
    const std::vector<double>& pos = PosicionesDintel[static_cast<std::size_t>(s)];
    if (definicion_dintel->pilas[s].num_secciones == 0 || pos.empty()) continue;
    muestra_en_salida(barra_accion, "Generando barras de dintel " + entero_a_texto(s));
    const int k = estacion_apoyo(s);
    const double z = nivel(k, kColumnaCanto);
    const double a = R[k][kReplanteoAzTransversal] * kPi / 200.0;
    const Punto v1 = a_nivel(viga(1, k), z);
    const auto en = [&](double t) {
      return Punto{v1.x - t * std::sin(a), v1.y - t * std::cos(a), z};
    };
    barras.barra(EtiquetasBJ::dintel(s, 1), v1, en(pos[0]), kTipoDintel);
    for (std::size_t j = 1; j < pos.size(); ++j)
      barras.barra(EtiquetasBJ::dintel(s, static_cast<int>(j) + 1), en(pos[j - 1]), en(pos[j]),
                   kTipoDintel);
  }

  // 7. Pier shafts, oriented square to girder 1 in plan.
  for (int s = 1; s <= vanos - 1; ++s) {
    muestra_en_salida(barra_accion, "Generando barras de pila " + entero_a_texto(s));
    const int k = estacion_apoyo(s);
    const double z1 = nivel(k, kColumnaCanto);
    const double z2 = z1 - (*pilas)[s + 1].altura;
    const Punto a = viga(1, k), b = viga(1, k + 1);
    VectorOrientacionBJ v{0.0};
    v[1] = -(b.y - a.y);
    v[2] = b.x - a.x;
    v[3] = 0.0;
    for (int j = 1; j <= m.num_fustes[s]; ++j) {
      const Punto f = fuste(s, j);
      barras.barra(EtiquetasBJ::pila(s, j), a_nivel(f, z1), a_nivel(f, z2), kTipoPila, &v);
    }
  }

  // 8. Girders.
  for (int g = 1; g <= n; ++g) {
    const int c = columna_viga(g);
    for (int k = 1; k <= N; ++k) {
      muestra_en_salida(barra_accion,
                        "Generando barra " + entero_a_texto(k) + " de viga " + entero_a_texto(g));
      barras.barra(etiquetas.viga(g, k), a_nivel(viga(g, k), nivel(k, c)),
                   a_nivel(viga(g, k + 1), nivel(k + 1, c)), kTipoViga);
    }
  }

  // 9. Top slab: left edge to girder 1, girder to girder, girder n to the right edge.
  for (int k = 1; k <= N + 1; ++k) {
    muestra_en_salida(barra_accion, "Generando barra " + entero_a_texto(k) + " de losa superior");
    const double z = nivel(k, kColumnaLosaSuperior);
    const Punto izq{R[k][kReplanteoBordeIzqX], R[k][kReplanteoBordeIzqY], z};
    const Punto der{R[k][kReplanteoBordeDerX], R[k][kReplanteoBordeDerY], z};
    barras.barra(etiquetas.losa_superior(1, k), izq, a_nivel(viga(1, k), z), kTipoLosaSuperior);
    for (int j = 2; j <= n; ++j)
      barras.barra(etiquetas.losa_superior(j, k), a_nivel(viga(j - 1, k), z),
                   a_nivel(viga(j, k), z), kTipoLosaSuperior);
    barras.barra(etiquetas.losa_superior(n + 1, k), a_nivel(viga(n, k), z), der,
                 kTipoLosaSuperior);
  }

  // 10. Diaphragm profiles: an end within the tolerance of the girder's centroid meets it there.
  const auto cerca = [](double a, double b) {
    return a - kToleranciaModelo < b && a + kToleranciaModelo > b;
  };
  for (int g = 2; g <= n; ++g) {
    for (int k = 1; k <= N + 1; ++k) {
      if (!m.con_diafragmas(k)) continue;
      for (int p = 1; p <= num_perfiles; ++p) {
        muestra_en_salida(barra_accion, "Generando perfil " + entero_a_texto(p) +
                                            " de diafragma en sección " + entero_a_texto(k) +
                                            " entre las vigas " + entero_a_texto(g - 1) + " y " +
                                            entero_a_texto(g));
        const double dp = profundidad(k, kColumnaDiafragma + p);
        const double zA = profundidad(k, columna_viga(g - 1));
        const double zB = profundidad(k, columna_viga(g));
        const double z1 = kNivelTablero - (cerca(dp, zA) ? zA : dp);
        const double z2 = kNivelTablero - (cerca(dp, zB) ? zB : dp);
        barras.barra(etiquetas.diafragma(p, g, k), a_nivel(viga(g - 1, k), z1),
                     a_nivel(viga(g, k), z2), kTipoDiafragma);
      }
    }
  }

  // 11. Bottom slab, at the stations of its stretches (both ends held).
  m.con_losa_inferior = losa_inferior->existe;
  m.losa_inferior.assign(static_cast<std::size_t>(N + 2), false);
  if (m.con_losa_inferior) {
    auto inicios = std::make_unique<AbscisasTramos>(0.0);
    auto finales = std::make_unique<AbscisasTramos>(0.0);
    for (int i = 1; i <= kMaxTramosAbscisa; ++i) {
      (*inicios)[i] = losa_inferior->definiciones[i].x_inicial;
      (*finales)[i] = losa_inferior->definiciones[i].x_final;
    }
    for (int k = 1; k <= N + 1; ++k) {
      int tramo = 0;
      busca_tramo_abscisa_bj(vanos, divisiones, *inicios, *finales,
                             R[k][kReplanteoPK] - R[1][kReplanteoPK], tramo, false, false);
      m.losa_inferior[static_cast<std::size_t>(k)] = tramo != 0;
    }
  }
  for (int g = 2; g <= n; ++g) {
    for (int k = 1; k <= N + 1; ++k) {
      if (!m.losa_inferior[static_cast<std::size_t>(k)]) continue;
      muestra_en_salida(barra_accion, "Generando barras de losa inferior en sección " +
                                          entero_a_texto(k) + " entre las vigas " +
                                          entero_a_texto(g - 1) + " y " + entero_a_texto(g));
      const double z = nivel(k, kColumnaLosaInferior);
      barras.barra(etiquetas.losa_inferior(g, k), a_nivel(viga(g - 1, k), z),
                   a_nivel(viga(g, k), z), kTipoLosaInferior);
    }
  }

  // 12. Connections: the levels met at a girder's point, joined bottom up.
  m.NumeroConexiones.assign(static_cast<std::size_t>(N + 2), 0);
  for (int k = 1; k <= N + 1; ++k) {
    muestra_en_salida(barra_accion, "Generando conexiones en sección " + entero_a_texto(k));
    const bool apoyo = (k - 1) % divisiones == 0;
    const Punto a = viga(1, k < N + 1 ? k : k - 1), b = viga(1, k < N + 1 ? k + 1 : k);
    VectorOrientacionBJ v{0.0};
    v[1] = b.x - a.x;
    v[2] = b.y - a.y;
    v[3] = 0.0;
    for (int g = 1; g <= n; ++g) {
      const double cdg = profundidad(k, columna_viga(g));
      RealesOrdenados niveles{kNivelVacio};
      int num = 0;
      niveles[++num] = kNivelTablero - cdg;
      niveles[++num] = nivel(k, kColumnaLosaSuperior);
      if (m.losa_inferior[static_cast<std::size_t>(k)])
        niveles[++num] = nivel(k, kColumnaLosaInferior);
      if (apoyo) niveles[++num] = nivel(k, kColumnaCanto);
      for (int p = 1; p <= num_perfiles && m.con_diafragmas(k); ++p) {
        const double dp = profundidad(k, kColumnaDiafragma + p);
        if (!cerca(dp, cdg)) niveles[++num] = kNivelTablero - dp;
      }
      ordena_reales_bj(1, num, niveles, kMaxRealesOrdenados);
      m.NumeroConexiones[static_cast<std::size_t>(k)] = num - 1;
      const Punto pg = viga(g, k);
      for (int j = 1; j <= num - 1; ++j) {
        barras.barra(etiquetas.conexion(j, g, k), a_nivel(pg, niveles[j]),
                     a_nivel(pg, niveles[j + 1]), kTipoConexion, &v);
        // The listing never ends on a bar row.
        if (k == N + 1) barras.linea_vacia_listado();
      }
    }
  }

  // 13. Releases under the bearings, found in the listing's rows as written (the listing is not
  // read back: a row that could not be written has ended the step).
  rotulas();

  // 14. Sections, surface, groups; stages and models.
  m.num_vigas = n;
  m.vanos = vanos;
  m.divisiones = divisiones;
  m.num_perfiles = num_perfiles;
  m.proceso = proceso.get();
  m.replanteo = replanteo.get();
  m.barra_paso = barra_paso;
  m.barra_accion = barra_accion;
  m.escribe_apoyos_y_rotulas = [&] {
    apoyos_nudos();
    rotulas();
  };
  escribe_secciones_iniciales_bj(m);
  escribe_fases_modelo_bj(m);
  // Every file on the disk before the step says it is done: a block that could not be written
  // ends it here with its I/O error (the scope's end could only show the message).
  vacia_archivos_k4_bj();
}
