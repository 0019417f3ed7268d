#include "bridges/twin_girder/hipotesis_bj.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "bridges/twin_girder/cargas_trafico_bj.hpp"
#include "bridges/twin_girder/cargas_viento_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "bridges/twin_girder/secciones_diafragma_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/cpa_generales.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"
#include "geometry/espesor_pavimento.hpp"

namespace {

constexpr double kPesoHormigon = 25.0;           // kN/m3
constexpr double kPesoAcero = 78.5;              // kN/m3

const char* const kModeloElst0 = "Modelo de ELST0";


// Stretch b lies in block k of phase `fase` when first <= b <= last (whole numbers).
bool en_bloque(const FaseConstructivaBJ& fase, int k, int b) {
  return fase.barra_inicial[k] <= b && b <= fase.barra_final[k];
}

// Blocks of a phase as far as its tables go.
int bloques(const FaseConstructivaBJ& fase) {
  return fase.num_bloques < 0 ? 0 : std::min<int>(fase.num_bloques, kMaxBloquesFaseBJ);
}

int fases(int n) { return n < 0 ? 0 : std::min(n, kMaxFasesBJ); }

// The self-weight cases: each opens its load file, takes its lines and closes with "ENDE".
class CasosPesoPropio {
 public:
  explicit CasosPesoPropio(const DatosCargasBJ& d) : d_(d) {}

  // Each case's lines are held by the step's scope, as every load file's.
  void abre(const std::string& modelo) {
    escribe_cabecera_peso_propio_bj(ruta_, carpeta_, ++num_, modelo);
  }
  void cierra() { salida().anade("ENDE"); }
  void caso_literal(const std::string& modelo, const std::string& linea) {
    abre(modelo);
    salida().anade(linea);
    cierra();
  }

  // A uniform line load along the bar `etiqueta`; nothing when the listing lacks the bar.
  void lineal(int etiqueta, double q) {
    carga_bj c;
    if (!coordenadas_barra_bj(d_, etiqueta, c)) return;
    c.q1 = q;
    escribe_carga_lineal_bj(salida(), c, true, "Z");
  }
  void variable(int etiqueta, double q1, double q2) {
    carga_bj c;
    if (!coordenadas_barra_bj(d_, etiqueta, c)) return;
    c.q1 = q1;
    c.q2 = q2;
    escribe_carga_variable_bj(salida(), c, true, "Z");
  }

  double area(int s, int columna) const { return lee_valor_area_bj(BaseObra, s, columna); }

  // The steel girder g of stretch b, from its area at both ends.
  void viga(int g, int b) {
    const int n = d_.num_vigas;
    const int columna = g == n ? 4 : (g == 1 ? 3 : 5);
    variable(d_.etiquetas().viga(g, b), kPesoAcero * area(b, columna),
             kPesoAcero * area(b + 1, columna));
  }

  int num() const { return num_; }
  const std::string& carpeta() const { return carpeta_; }

 private:
  DestinoK4BJ salida() const { return DestinoK4BJ(ruta_); }

  const DatosCargasBJ& d_;
  std::string ruta_, carpeta_;
  int num_ = 0;
};

std::string fase_texto(int k, const char* lista) { return "Fase " + entero_a_texto(k) + lista; }

// Self-weight cases in their order; the number of cases written and the input folder.
void genera_peso_propio(const DatosCargasBJ& d, int& num_casos, std::string& carpeta) {
  const ProcesoConstructivo& pc = *d.proceso;
  const int n_metal = fases(pc.num_fases_metal);
  const int n_fondo = fases(pc.num_fases_losa_fondo);
  const int n_superior = fases(pc.num_fases_losa_superior);
  const int N = d.elementos();
  const int nv = d.num_vigas;
  const int P = d.num_perfiles;
  const EtiquetasBJ etiquetas = d.etiquetas();
  const auto mitad = [](double q, bool entera) { return entera ? q : q / 2.0; };

  CasosPesoPropio casos(d);
  std::string modelo = n_metal == 0 ? kModeloElst0 : "";

  // Top slab by phase.
  for (int p = 1; p <= n_superior; ++p) {
    if (p >= 2)
      modelo = fase_texto(p - 1, " de la losa superior");
    else if (d.con_losa_inferior)
      modelo = fase_texto(pc.num_fases_losa_fondo, " de la losa de fondo");
    else
      modelo = fase_texto(pc.num_fases_metal, " del metal");
    casos.abre(modelo);
    const FaseConstructivaBJ& fase = pc.fases_losa_superior[p];
    for (int b = 1; b <= N; ++b)
      for (int k = 1; k <= bloques(fase); ++k) {
        if (!en_bloque(fase, k, b)) continue;
        for (int g = 1; g <= nv + 1; ++g) {
          casos.lineal(etiquetas.losa_superior(g, b),
                       mitad(kPesoHormigon * casos.area(b, 6), b == 1));
          casos.lineal(etiquetas.losa_superior(g, b + 1),
                       mitad(kPesoHormigon * casos.area(b + 1, 6), b == N));
        }
      }
    casos.cierra();
  }
  if (n_metal == 0) casos.caso_literal(modelo, " S B 10.0 T 'LOSA SUPERIOR'");

  // Piers and lintels.
  if (n_metal >= 1) modelo = fase_texto(1, " del metal");
  casos.caso_literal(modelo, " S B 10.0 T 'PILAS Y DINTELES'");

  // Bottom slab by phase.
  if (d.con_losa_inferior) {
    if (n_fondo == 0) casos.caso_literal(modelo, " S B 10.0 T 'LOSA INFERIOR'");
    for (int p = 1; p <= n_fondo; ++p) {
      modelo = p >= 2 ? fase_texto(p - 1, " de la losa de fondo")
                      : fase_texto(pc.num_fases_metal, " del metal");
      casos.abre(modelo);
      const FaseConstructivaBJ& fase = pc.fases_losa_fondo[p];
      for (int k = 1; k <= bloques(fase); ++k)
        for (int b = 1; b <= N; ++b) {
          if (!en_bloque(fase, k, b)) continue;
          for (int g = 2; g <= nv; ++g)
            casos.lineal(etiquetas.losa_inferior(g, b),
                         mitad(kPesoHormigon * casos.area(b, 7), b == 1));
          for (int g = 2; g <= nv; ++g)
            casos.lineal(etiquetas.losa_inferior(g, b + 1),
                         mitad(kPesoHormigon * casos.area(b + 1, 7), b == N));
        }
      casos.cierra();
    }
  }

  // Steel girders by phase, or all at once.
  for (int p = 1; p <= n_metal; ++p) {
    modelo = fase_texto(p, " del metal");
    casos.abre(modelo);
    const FaseConstructivaBJ& fase = pc.fases_metal[p];
    for (int b = 1; b <= N; ++b)
      for (int k = 1; k <= bloques(fase); ++k)
        if (en_bloque(fase, k, b))
          for (int g = 1; g <= nv; ++g) casos.viga(g, b);
    casos.cierra();
  }
  if (n_metal == 0) {
    casos.abre(modelo);
    for (int b = 1; b <= N; ++b)
      for (int g = 1; g <= nv; ++g) casos.viga(g, b);
    casos.cierra();
  }

  // Intermediate diaphragms by phase, or all at once, at the stations that carry them.
  const auto diafragma = [&](int l, int g, int s, bool entera) {
    if (!d.con_diafragmas(s)) return;
    casos.lineal(etiquetas.diafragma(l, g, s), mitad(kPesoAcero * casos.area(s, 7 + l), entera));
  };
  for (int p = 1; p <= n_metal; ++p) {
    modelo = fase_texto(p, " del metal");
    casos.abre(modelo);
    const FaseConstructivaBJ& fase = pc.fases_metal[p];
    for (int b = 1; b <= N; ++b)
      for (int k = 1; k <= bloques(fase); ++k) {
        if (!en_bloque(fase, k, b)) continue;
        for (int g = 2; g <= nv; ++g)
          for (int l = 1; l <= P; ++l) {
            diafragma(l, g, b, b == 1);
            diafragma(l, g, b + 1, b == N);
          }
      }
    casos.cierra();
  }
  if (n_metal == 0) {
    casos.abre(modelo);
    for (int s = 1; s <= N + 1; ++s)
      for (int g = 2; g <= nv; ++g)
        for (int l = 1; l <= P; ++l) diafragma(l, g, s, true);
    casos.cierra();
  }

  num_casos = casos.num();
  carpeta = casos.carpeta();
}

std::vector<MiembroCombinacionBJ> miembros(const std::string& caso, int desde, int hasta,
                                           double factor) {
  std::vector<MiembroCombinacionBJ> m;
  for (int n = desde; n <= hasta; ++n) m.push_back({caso + entero_a_texto(n), factor});
  return m;
}

// The uniform live-load cases SCUnif<i><k> at 0.20, span outer when `vano_primero`.
std::vector<MiembroCombinacionBJ> sobrecargas(int vanos, bool vano_primero) {
  std::vector<MiembroCombinacionBJ> m;
  const auto caso = [](int i, int k) {
    return MiembroCombinacionBJ{"SCUnif" + entero_a_texto(i) + entero_a_texto(k), 0.20};
  };
  if (vano_primero) {
    for (int i = 1; i <= vanos; ++i)
      for (int k = 1; k <= 2; ++k) m.push_back(caso(i, k));
  } else {
    for (int k = 1; k <= 2; ++k)
      for (int i = 1; i <= vanos; ++i) m.push_back(caso(i, k));
  }
  return m;
}

}  // namespace

void preproceso_hipotesis_bj(std::string& BarraEstado, SalidaEstado* barra_paso,
                             SalidaEstado* barra_accion) {
  // Folder names and section tables are kept for the whole step.
  const AmbitoRutasEnMemoria rutas;
  // The lines appended to the load and combination files are held by the step and go to their
  // files in large blocks, the rest at the end of the step (or where it stops).
  const AmbitoEscrituraK4BJ escritura;
  const AmbitoTablasSeccionesBJ tablas;
  // A bar the listing lacks is told once for all the bars alike.
  const AvisosAgrupados avisos;
  if (barra_accion == nullptr) barra_accion = salida_estado_principal();

  // 1-2. The bridge.
  muestra_en_salida(barra_paso, "Ejecutando preproceso Hipótesis de Carga");
  muestra_en_salida(barra_accion, "Leyendo datos del puente");

  auto d = std::make_unique<DatosCargasBJ>();
  d->BarraEstado = &BarraEstado;
  d->barra_accion = barra_accion;
  lee_divisiones_tablero_bj(d->vanos, d->divisiones);
  lee_tablero_vigas(ArchivoDatos, d->tablero);
  d->num_vigas = d->tablero.NumeroVigas;
  auto diafragma = std::make_unique<DiafragmaIntermedio>();
  lee_diafragma_intermedio(ArchivoDatos, d->vanos, *diafragma);
  // More profiles than the model holds would load the bars of other labels.
  if (!comprueba_diafragma_intermedio_bj(*diafragma, d->vanos, d->divisiones)) detiene_programa();
  d->num_perfiles = diafragma->num_perfiles;
  d->sin_diafragmas.assign(static_cast<std::size_t>(d->elementos() + 2), false);
  for (int s = 1; s <= d->elementos() + 1; ++s)
    d->sin_diafragmas[static_cast<std::size_t>(s)] =
        !estacion_con_diafragmas_bj(s, d->vanos, d->divisiones, *diafragma);
  auto losa_inferior = std::make_unique<LosaInferiorBJ>();
  lee_losa_inferior_BJ(ArchivoDatos, *losa_inferior);
  d->losa_inferior = losa_inferior.get();
  d->con_losa_inferior = losa_inferior->existe;
  auto losa_superior = std::make_unique<LosaSuperiorBJ>();
  lee_losa_superior_BJ(ArchivoDatos, *losa_superior);
  d->losa_superior = losa_superior.get();
  auto replanteo = std::make_unique<TablaReplanteo>();
  lee_replanteo_planta_bj(BaseObra, d->vanos, d->divisiones, *replanteo);
  d->replanteo = replanteo.get();

  d->archivo_areas = BaseObra + ".ARE";
  if (!existe_archivo(d->archivo_areas))
    muestra_mensaje("No se encuentran los datos del modelo en archivo " +
                    ruta_pantalla(d->archivo_areas));
  d->barras.lee_modelo(BaseObra + ".CBA");

  int num_tipos_pila = 0;
  auto tipos_pila = std::make_unique<TSeccionesPila>();
  lee_pilas_secciones_tipo(ArchivoDatos, num_tipos_pila, *tipos_pila);
  d->tipos_pila = tipos_pila.get();
  auto pilas = std::make_unique<TDefinicionesPilas>();
  lee_definicion_pilas(ArchivoDatos, *pilas, d->vanos);
  d->pilas = pilas.get();
  cuenta_fustes_apoyos_bj(d->vanos, *pilas, num_tipos_pila, *tipos_pila, d->num_fustes);
  double espesor_cm = 0.0;
  lee_datos_espesor_pav(espesor_cm);
  d->espesor_pavimento = espesor_cm / 100.0;
  lee_velocidad_max_MX(d->velocidad_maxima);
  lee_Descenso_de_Apoyos_MX(d->descenso);
  auto proceso = std::make_unique<ProcesoConstructivo>();
  lee_proceso_constructivo_MX(ArchivoDatos, *proceso);
  d->proceso = proceso.get();
  lee_cargas_MX(d->vanos, d->cargas, d->num_camiones, d->carros);

  // 3. Self-weight.
  muestra_en_salida(barra_accion, "Generando acciones de Peso Propio");
  int K = 0;
  std::string carpeta;
  genera_peso_propio(*d, K, carpeta);
  const std::vector<MiembroCombinacionBJ> propios = miembros("PPropio", 1, K, 1.0);
  const std::string peso_propio = carpeta + "PesoPropio.LKS";
  const std::string flechas_0 = carpeta + "FlechasTcero.LKS";
  const std::string flechas_inf = carpeta + "FlechasTinfinito.LKS";
  for (const std::string& f : {peso_propio, flechas_0, flechas_inf})
    crea_archivo_combinacion_bj(f, K - 1, propios);

  // 4. Dead load.
  muestra_en_salida(barra_accion, "Generando acciones de Carga Muerta");
  genera_carga_muerta_bj(*d);
  const std::vector<MiembroCombinacionBJ> muertas = miembros("CMuert", 1, d->vanos, 1.0);
  crea_archivo_combinacion_bj(carpeta + "CargaMuerta.LKS", d->vanos - 1, muertas);
  anade_miembros_combinacion_bj(flechas_0, muertas);
  anade_miembros_combinacion_bj(flechas_inf, muertas);

  // 5. Uniform live load.
  muestra_en_salida(barra_accion, "Generando acciones de Sobrecarga Uniforme");
  const double phi = factor_centrifugo_bj(*d);
  genera_sobrecarga_uniforme_bj(*d, phi);
  anade_miembros_combinacion_bj(flechas_0, sobrecargas(d->vanos, true));
  anade_miembros_combinacion_bj(flechas_inf, sobrecargas(d->vanos, true));

  // 6. Vehicles and braking.
  muestra_en_salida(barra_accion, "Generando acciones de Carro");
  genera_carros_bj(*d, phi);
  muestra_en_salida(barra_accion, "Generando acciones de Frenado");
  genera_frenado_bj(*d);

  // 7. Wind, settlements, temperature.
  muestra_en_salida(barra_accion, "Generando acciones de Viento Transversal");
  genera_viento_transversal_bj(*d);
  muestra_en_salida(barra_accion, "Generando acciones de Viento Longitudinal");
  genera_viento_longitudinal_bj(*d);
  muestra_en_salida(barra_accion, "Generando acciones de Viento Vertical");
  genera_viento_vertical_bj(*d);
  muestra_en_salida(barra_accion, "Generando acciones de asientos de apoyos");
  genera_descensos_apoyos_bj(*d);
  muestra_en_salida(barra_accion, "Generando acciones por la temperatura");
  genera_temperatura_bj(*d);

  // 8. Time-dependent effects.
  muestra_en_salida(barra_accion, "Generando acciones reológicas");
  std::vector<MiembroCombinacionBJ> trost = muertas;
  const std::vector<MiembroCombinacionBJ> sc = sobrecargas(d->vanos, false);
  trost.insert(trost.end(), sc.begin(), sc.end());
  crea_archivo_combinacion_bj(carpeta + "TrostDiferido.LKS", 3 * d->vanos - 1, trost);
  anade_miembros_combinacion_bj(flechas_inf, {{"Reolog", 1.0}});

  // 9. Every file on the disk before the step says it is done: a file that cannot be written
  // ends it here with its message and I/O error (the scope's end could only show the message).
  vacia_archivos_k4_bj();
  muestra_en_salida(barra_accion, " ");
  muestra_en_salida(barra_paso, "Preproceso acabado");
}
