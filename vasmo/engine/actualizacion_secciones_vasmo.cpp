#include "vasmo/engine/actualizacion_secciones_vasmo.hpp"

#include <cmath>
#include <utility>

#include "common/avisos.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "vasmo/engine/anadidos_vasmo.hpp"
#include "vasmo/engine/cabeceras_vasmo.hpp"
#include "vasmo/engine/caracteristicas_vasmo.hpp"
#include "vasmo/engine/datos_leyes_vasmo.hpp"
#include "vasmo/engine/leyes_hormigon_vasmo.hpp"
#include "vasmo/engine/relajacion_vasmo.hpp"
#include "vasmo/engine/solucion_paso_vasmo.hpp"
#include "vasmo/engine/tiempos_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

double TiempoSiguientePaso = 0.0;
double TiempoActualPaso = 0.0;
double TiempoAnteriorPaso = 0.0;
double TiempoHipotesis1Paso = 0.0;

SalidaEstado* BarraEstadoSecciones = nullptr;

int SeccionEnCurso = 0;
int BarraEnCurso = 0;
std::string BaseArchivoSeccion;
double TiempoActivacionBarra = 0.0;
fibras_seccion FibrasSeccionActual;
TablaFija<double, 1, kMaxFamilias> NivelPasoPretensado;
EstadoFluenciaSeccion EstadoFluenciaActual;
fuerzas_seccion_paso FuerzasSeccionPaso;

namespace {

// Two times of the run are the same calculation time.
constexpr double kToleranciaTiempos = 1e-9;
bool mismo_tiempo(double a, double b) { return std::fabs(a - b) < kToleranciaTiempos; }

// A part younger than this at the end of the interval neither creeps nor shrinks (days).
constexpr double kEdadMinimaReologia = 0.5;
// A section with no more homogenised area than this takes no strain from forces (cm2).
constexpr double kAreaMinimaSeccion = 10.0;

// Original position (in the stored section type) of every part of the working order; the
// identity outside a section update.
TablaFija<int, 1, kMaxPartesHormigon> orden_identidad() {
  TablaFija<int, 1, kMaxPartesHormigon> orden;
  for (int p = 1; p <= kMaxPartesHormigon; ++p) orden[p] = p;
  return orden;
}
TablaFija<int, 1, kMaxPartesHormigon> OrdenOriginalPartes = orden_identidad();

double tiempo_colado_en_barra(const parte_hormigon& parte) {
  return TiempoActivacionBarra + parte.retraso_hormigonado;
}

bool seccion_con_geometria_fisurada(int s) {
  return CalculoFisuracion && s >= 1 && s <= kMaxSeccionesBarra &&
         std::as_const(SeccionFisurada)[s];
}

// Points of one level of height h with a distance d between fibres (its top included); a
// distance that is not positive gives no bound.
double puntos_nivel(double h, double d) {
  if (d <= 0.0) return h > 0.0 ? HUGE_VAL : 2.0;
  return std::trunc(maximo_real_vasmo(2.0, h / d + 1.0));
}

double cuenta_fibras_real(const parte_hormigon& niveles, double distancia) {
  double n = 1.0;
  for (int k = 1; k <= niveles.niveles; ++k) {
    n += puntos_nivel(std::as_const(niveles.altura)[k], distancia) - 1.0;
  }
  return n;
}

[[noreturn]] void rechaza_fibras(int tipo, int parte, double n) {
  const std::string cuenta =
      n > 1e6 ? std::string("distancia entre fibras no positiva") : entero_a_texto((long long)n);
  detiene_con_mensaje("Sección tipo " + entero_a_texto(tipo) + ", parte " + entero_a_texto(parte) +
                      ": sus niveles dan más de " + entero_a_texto(kMaxFibrasParte) + " fibras (" +
                      cuenta + "). Se abandona el cálculo");
}

// The strain of the increment (eps, kappa) at ordinate y (cm).
double deformacion_en(double eps, double kappa, double y) {
  return eps + kappa * (y - OrdenadaReferencia) / 100.0;
}
// The same at a tendon level yp (m).
double deformacion_en_nivel(double eps, double kappa, double yp) {
  return eps + kappa * (yp - OrdenadaReferencia / 100.0);
}

// A status text, built only when there is a status bar to show it.
template <class Texto>
void estado(Texto&& texto) {
  if (SalidaEstado* barra = barra_estado_secciones()) barra->muestra_estado(texto());
}

// The .INCESF lines of the section update in progress (the creep lines of its fibres, then its
// own line), appended with one opening of the file instead of one per line. Lines still held
// when the update ends another way are appended then, as they would have been.
std::string* LineasIncesfSeccion = nullptr;

class IncesfSeccion {
 public:
  IncesfSeccion() {
    lineas_.clear();
    LineasIncesfSeccion = &lineas_;
  }
  ~IncesfSeccion() {
    LineasIncesfSeccion = nullptr;
    if (volcadas_) return;
    try {
      anade_lineas_incesf(lineas_);
    } catch (...) {  // the update is already ending with an error of its own
    }
  }
  IncesfSeccion(const IncesfSeccion&) = delete;
  IncesfSeccion& operator=(const IncesfSeccion&) = delete;
  void anade(const std::string& linea) {
    lineas_ += linea;
    lineas_ += "\r\n";
  }
  void vuelca() {
    LineasIncesfSeccion = nullptr;
    volcadas_ = true;  // whatever happens now, they are not appended twice
    anade_lineas_incesf(lineas_);
  }

 private:
  static inline std::string lineas_;  // kept from one update to the next: no allocation each time
  bool volcadas_ = false;
};

// The stored section type numbered `numero`, or null.
const seccion_tipo* seccion_tipo_guardada(int numero) {
  for (const seccion_tipo& st : SeccionesTipo) {
    if (st.numero == numero) return &st;
  }
  return nullptr;
}

// While a section is updated its working section type is in casting order and the part moduli of
// its working record follow that order; afterwards both are put back in the stored order, which
// the characteristics, the cracking check and the next update expect.
class OrdenColadoSeccion {
 public:
  OrdenColadoSeccion() {
    if (const seccion_tipo* st = seccion_tipo_guardada(SeccionBarraActual.tipo)) {
      SeccionTipoActual = *st;
    }
    guardada_ = SeccionTipoActual;
    modulos_ = SeccionBarraActual.E;
  }
  ~OrdenColadoSeccion() {
    OrdenOriginalPartes = orden_identidad();
    SeccionTipoActual = guardada_;
    SeccionBarraActual.E = modulos_;
  }
  OrdenColadoSeccion(const OrdenColadoSeccion&) = delete;
  OrdenColadoSeccion& operator=(const OrdenColadoSeccion&) = delete;

 private:
  seccion_tipo guardada_;
  TablaFija<double, 1, kMaxPartesHormigon> modulos_;
};

// Concrete parts of the working section type by casting time, earliest first (the exchange
// order: equal times do not keep their input order); the part moduli of the working record go
// along.
void ordena_partes_por_colado() {
  seccion_tipo& st = SeccionTipoActual;
  OrdenOriginalPartes = orden_identidad();
  const int n = st.num_partes;
  for (int i = 1; i <= n - 1; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if (tiempo_colado_en_barra(std::as_const(st.partes)[j]) <
          tiempo_colado_en_barra(std::as_const(st.partes)[i])) {
        std::swap(st.partes[i], st.partes[j]);
        std::swap(st.propiedades[i], st.propiedades[j]);
        std::swap(OrdenOriginalPartes[i], OrdenOriginalPartes[j]);
        std::swap(SeccionBarraActual.E[i], SeccionBarraActual.E[j]);
      }
    }
  }
}

// Area and centroid ordinate (cm, from the reference level) of part p of the working order.
void area_centroide_parte(int s, int p, double& A, double& c) {
  const TablaFija<double, 1, 4>* prop = nullptr;
  if (seccion_con_geometria_fisurada(s)) {
    prop = &std::as_const(SeccionesFisuradas)[s].propiedades[OrdenOriginalPartes[p]];
  } else {
    prop = &std::as_const(SeccionTipoActual.propiedades)[p];
  }
  A = (*prop)[kPropArea];
  c = (*prop)[kPropCentroide];
}

double modulo_parte(int p) { return std::as_const(SeccionBarraActual.E)[p]; }

// Adds the stresses of the increment (eps, kappa) to the fibres of every cast part, in the
// section's totals and increments; with_terms subtracts the creep stress of each fibre and adds
// the shrinkage stress of its part.
void actualiza_tensiones_fibras(int s, BloqueFibras& incremento, double eps, double kappa,
                                bool con_terminos) {
  auto& total = HistoriaPartesSeccion[s];
  const fibras_seccion& f = FibrasSeccionActual;
  for (int p = 1; p <= SeccionTipoActual.num_partes; ++p) {
    if (!(tiempo_colado_en_barra(std::as_const(SeccionTipoActual.partes)[p]) < TiempoSiguientePaso))
      continue;
    const double E = modulo_parte(p);
    for (int j = 1; j <= f.num_fibras[p]; ++j) {
      double d = E * deformacion_en(eps, kappa, f.ordenada[p][j]);
      if (con_terminos) d += f.tension_retraccion[p] - f.tension_fluencia[p][j];
      incremento[p][j] += d;
      total[p][j] += d;
    }
  }
}

// Tendons, reinforcing layers and profile (see the header of the Part's update).
void actualiza_aceros(seccion_barra& encadenado, double eps, double kappa, double eps_acero,
                      double kappa_acero, double eps_cs, double kappa_cs) {
  seccion_barra& w = SeccionBarraActual;
  const double t = TiempoSiguientePaso;
  const double Ep = w.modulo_pretensado;
  for (int k = 1; k <= w.familias; ++k) {
    familia_en_seccion& fam = w.familia[k];
    if (!(fam.t_tesado < t)) continue;
    const double yp = NivelPasoPretensado[k];
    auto& e = fam.estado;
    e[kEstadoTensionInicio] = e[kEstadoTension];
    e[kEstadoTensionSinRelajacionInicio] = e[kEstadoTensionSinRelajacion];
    e[kEstadoIncrementoFluenciaRetraccion] = Ep * deformacion_en_nivel(eps_cs, kappa_cs, yp);
    const double d = Ep * deformacion_en_nivel(eps, kappa, yp);
    e[kEstadoTension] += d;
    e[kEstadoTensionSinRelajacion] += d;
    encadenado.familia[k].estado = e;
  }
  const seccion_tipo& st = SeccionTipoActual;
  for (int l = 1; l <= st.num_capas; ++l) {
    const capa_acero_pasivo& capa = std::as_const(st.capas)[l];
    if (TiempoActivacionBarra + capa.retraso > t) continue;
    w.acero_pasivo[l] += st.modulo_acero_pasivo * deformacion_en(eps_acero, kappa_acero, capa.y);
    encadenado.acero_pasivo[l] = w.acero_pasivo[l];
  }
  if (st.num_perfiles >= 1 && TiempoActivacionBarra + st.perfil.retraso <= t) {
    const parte_acero_estructural& pf = st.perfil;
    const double Ea = st.modulo_acero_estructural;
    w.acero_estructural[1] += Ea * deformacion_en(eps_acero, kappa_acero, pf.y - pf.dato5);
    w.acero_estructural[2] += Ea * deformacion_en(eps_acero, kappa_acero, pf.y + pf.dato6);
    encadenado.acero_estructural[1] = w.acero_estructural[1];
    encadenado.acero_estructural[2] = w.acero_estructural[2];
  }
}

void escribe_lineas_resultado(int s) {
  const bool salida = es_tiempo_de_salida(TiempoActualPaso) ||
                      mismo_tiempo(TiempoSiguientePaso, TiempoFinal) ||
                      mismo_tiempo(TiempoActualPaso, TiempoHipotesis1Paso);
  if (!salida) return;
  escribe_lineas_act(SeccionBarraActual, TiempoSiguientePaso);
  escribe_lineas_psv(SeccionBarraActual, TiempoSiguientePaso);
  escribe_lineas_aes(SeccionBarraActual, TiempoSiguientePaso);
  escribe_lineas_sig(s, FibrasSeccionActual, TiempoSiguientePaso);
}

// The shrinkage data of part p of bar section s, with the area of the part as it stands now (the
// cracked geometry included).
datos_retraccion datos_retraccion_seccion(int s, int p, double edad, double humedad) {
  datos_retraccion d = datos_retraccion_parte(p, edad, humedad);
  double c = 0.0;
  area_centroide_parte(s, p, d.area, c);
  return d;
}

}  // namespace

SalidaEstado* barra_estado_secciones() {
  return BarraEstadoSecciones != nullptr ? BarraEstadoSecciones : salida_estado_principal();
}

void deformacion_seccion_esfuerzos(const seccion_barra& registro, double N, double M, double& eps,
                                   double& kappa) {
  eps = 0.0;
  kappa = 0.0;
  if (registro.EA <= kAreaMinimaSeccion) return;
  const double A = registro.EA * 1e-4;
  const double S = registro.ES * 1e-6;
  const double I = registro.EI * 1e-8;
  const double D = (A * I - S * S) * 3e8;
  if (D == 0.0) return;  // a section with all its area at one level has no bending stiffness
  eps = (I * N - S * M) / D;
  kappa = (A * M - S * N) / D;
}

int cuenta_fibras_parte(const parte_hormigon& parte) {
  const double n = cuenta_fibras_real(parte, parte.dato5);
  return n > 1e6 ? 1000000 : static_cast<int>(n);
}

void comprueba_fibras_secciones_tipo() {
  for (const seccion_tipo& st : SeccionesTipo) {
    for (int p = 1; p <= st.num_partes; ++p) {
      const parte_hormigon& parte = std::as_const(st.partes)[p];
      const double n = cuenta_fibras_real(parte, parte.dato5);
      if (n > kMaxFibrasParte) rechaza_fibras(st.numero, p, n);
    }
  }
}

void discretiza_fibras_seccion(int s) {
  fibras_seccion& f = FibrasSeccionActual;
  const seccion_tipo& st = SeccionTipoActual;
  const bool fisurada = seccion_con_geometria_fisurada(s);
  f.num_partes = st.num_partes;
  for (int p = 1; p <= st.num_partes; ++p) {
    const parte_hormigon& propia = std::as_const(st.partes)[p];
    const parte_hormigon& geo =
        fisurada ? std::as_const(SeccionesFisuradas)[s].partes[OrdenOriginalPartes[p]] : propia;
    const double delta = propia.dato5;
    const double total = cuenta_fibras_real(geo, delta);
    if (total > kMaxFibrasParte) rechaza_fibras(st.numero, OrdenOriginalPartes[p], total);
    int n = 1;
    f.ordenada[p][1] = geo.ordenada_superior;
    f.ancho[p][1] = std::as_const(geo.ancho_superior)[1];
    double y0 = geo.ordenada_superior;
    for (int k = 1; k <= geo.niveles; ++k) {
      const double h = std::as_const(geo.altura)[k];
      const double ls = std::as_const(geo.ancho_superior)[k];
      const double li = std::as_const(geo.ancho_inferior)[k];
      const int m = static_cast<int>(puntos_nivel(h, delta));
      for (int j = 1; j <= m - 1; ++j) {
        ++n;
        f.ordenada[p][n] = f.ordenada[p][n - 1] + h / (m - 1);
        f.ancho[p][n] = h > 1.0 ? ls + (li - ls) / h * (f.ordenada[p][n] - y0) : li;
      }
      y0 += h;
    }
    f.num_fibras[p] = n;
  }
}

void fuerzas_tensiones_parte(int p, const TablaFija<double, 1, kValoresHistoriaParte>& sigma,
                             double& dN, double& dM) {
  dN = 0.0;
  dM = 0.0;
  const fibras_seccion& f = FibrasSeccionActual;
  for (int j = 2; j <= f.num_fibras[p]; ++j) {
    const double y1 = f.ordenada[p][j - 1];
    const double y2 = f.ordenada[p][j];
    const double b1 = f.ancho[p][j - 1];
    const double b2 = f.ancho[p][j];
    const double s1 = sigma[j - 1];
    const double s2 = sigma[j];
    const double h = std::fabs(y1 - y2);
    if (!(h > 0.0)) continue;
    const double A = (b1 + b2) / 2.0 * h;
    if (A == 0.0) continue;                          // a slice of no width carries nothing
    const double S = (b1 / 6.0 + b2 / 3.0) * h * h;  // about fibre j - 1
    const double c = S / A;
    const double I = (b1 / 12.0 + b2 / 4.0) * h * h * h - A * c * c;
    const double F = ((s2 - s1) / h * c + s1) * A;
    dN += F / 1000.0;
    dM += (y1 - OrdenadaReferencia + c) * F * 1e-5 + (s2 - s1) * I / h * 1e-5;
  }
}

void calcula_fuerzas_fluencia(int s, const BloqueFibras& incremento, double& dN, double& dM) {
  dN = 0.0;
  dM = 0.0;
  fibras_seccion& f = FibrasSeccionActual;
  const seccion_tipo& st = SeccionTipoActual;
  contexto_fluencia_dirichlet ctx;
  ctx.base_seccion = BaseArchivoSeccion;
  ctx.t_anterior = TiempoAnteriorPaso;
  ctx.t_actual = TiempoActualPaso;
  ctx.t_siguiente = TiempoSiguientePaso;
  ctx.t_activacion = TiempoActivacionBarra;
  ctx.parte_anterior = 0;
  ctx.barra_estado = barra_estado_secciones();
  ctx.lineas_incesf = LineasIncesfSeccion;
  const auto& total = std::as_const(HistoriaPartesSeccion)[s];
  for (int p = 1; p <= st.num_partes; ++p) {
    if (!(TiempoSiguientePaso - tiempo_colado_en_barra(std::as_const(st.partes)[p]) >
          kEdadMinimaReologia)) {
      continue;
    }
    const double E = modulo_parte(p);
    const int n = f.num_fibras[p];
    for (int j = 1; j <= n; ++j) {
      // Only the exponential-series model has a creep law per fibre; the others creep nothing.
      double e = 0.0;
      if (ModeloCalculo == 4) {
        e = fluencia_fibra_dirichlet(ctx, EstadoFluenciaActual, p, j, total[p][j],
                                     incremento[p][j]);
      }
      f.deformacion_fluencia[p][j] = e;
      f.tension_fluencia[p][j] = E * e;
    }
    double N = 0.0;
    double M = 0.0;
    fuerzas_tensiones_parte(p, f.tension_fluencia[p], N, M);
    dN += N;
    dM += M;
  }
}

void calcula_fuerzas_retraccion(int s, double& dN, double& dM) {
  dN = 0.0;
  dM = 0.0;
  fibras_seccion& f = FibrasSeccionActual;
  const seccion_tipo& st = SeccionTipoActual;
  for (int p = 1; p <= st.num_partes; ++p) {
    const parte_hormigon& parte = std::as_const(st.partes)[p];
    const double colado = tiempo_colado_en_barra(parte);
    if (!(TiempoSiguientePaso - colado > kEdadMinimaReologia)) continue;
    const composicion_hormigon& comp = std::as_const(ComposicionesHormigon)[parte.composicion];
    const double rh = humedad_media_parte(colado, TiempoSiguientePaso);
    const auto retraccion = [&](double edad) {
      return calcula_retraccion_modelo(
          ModeloRetraccion, comp.tipo_cemento, static_cast<std::int16_t>(ModeloModulo),
          datos_retraccion_seccion(s, p, edad, rh), comp.factor_retraccion);
    };
    const double e1 = retraccion(TiempoSiguientePaso - colado);
    const double e0 = retraccion(TiempoActualPaso - colado);
    f.deformacion_retraccion[p] = (e1 - e0) * 1e-6;
    f.tension_retraccion[p] = modulo_parte(p) * f.deformacion_retraccion[p];
    double A = 0.0;
    double c = 0.0;
    area_centroide_parte(s, p, A, c);
    const double F = -f.tension_retraccion[p] * A;
    dN += F / 1000.0;
    dM += F * c / 1e5;
  }
}

void actualiza_seccion_paso(const std::string& trabajo, const std::string& base, int s,
                            ModoActualizacionSeccion modo, double& eps_imp, double& kappa_imp,
                            double kappa_in, double eps_in, BloqueFibras& incremento,
                            double t_siguiente, double t_actual, double t_hip1,
                            double t_ini_barra) {
  (void)trabajo;  // the result files are named after TituloObra
  const bool fluencia = modo == ModoActualizacionSeccion::paso_fluencia;
  eps_imp = 0.0;
  kappa_imp = 0.0;
  TiempoSiguientePaso = t_siguiente;
  TiempoActualPaso = t_actual;
  TiempoHipotesis1Paso = t_hip1;
  TiempoActivacionBarra = t_ini_barra;
  SeccionEnCurso = s;
  BarraEnCurso = (s - 1) / 3 + 1;
  BaseArchivoSeccion = base;
  FuerzasSeccionPaso = fuerzas_seccion_paso{};
  seccion_barra& w = SeccionBarraActual;
  seccion_barra& encadenado = registro_seccion_barra(s);

  // Tendon levels (m).
  for (int k = 1; k <= w.familias; ++k) {
    const familia_en_seccion& fam = std::as_const(w.familia)[k];
    if (!(fam.t_tesado > t_siguiente)) NivelPasoPretensado[k] = -fam.ordenada;
  }

  EstadoFluenciaActual = EstadoFluenciaSeccion{};
  if (fluencia) lee_estado_fluencia(s, EstadoFluenciaActual);

  FibrasSeccionActual = fibras_seccion{};
  for (int k = 1; k <= w.familias; ++k) {
    familia_en_seccion& fam = w.familia[k];
    if (!mismo_tiempo(fam.t_tesado, t_actual)) continue;
    auto& e = fam.estado;
    e[kEstadoTension] = fam.tension_inicial;
    e[kEstadoTensionSinRelajacion] = fam.tension_inicial;
    e[kEstadoTensionSinRelajacionInicio] = fam.tension_inicial;
    e[kEstadoTensionInicio] = 0.0;
    e[kEstadoIncrementoFluenciaRetraccion] = 0.0;
    encadenado.familia[k].estado = e;
  }

  const OrdenColadoSeccion orden;
  ordena_partes_por_colado();
  discretiza_fibras_seccion(s);
  const fibras_seccion& f = FibrasSeccionActual;

  if (ModeloCalculo == 1 && mismo_tiempo(t_siguiente, t_hip1)) {
    for (int p = 1; p <= f.num_partes; ++p) {
      for (int j = 1; j <= f.num_fibras[p]; ++j) inicia_archivo_historia(base, p, j);
    }
  }

  double eps = eps_in;
  double kappa = kappa_in;
  if (ModeloCalculo == 1) {
    escribe_historia_tensional(base, w, f, eps, kappa, t_siguiente);
  } else if (ModeloCalculo == 4) {
    actualiza_tensiones_fibras(s, incremento, eps, kappa, false);
  }

  if (!fluencia) {
    actualiza_aceros(encadenado, eps, kappa, eps_in, kappa_in, 0.0, 0.0);
    escribe_lineas_resultado(s);
    return;
  }

  fuerzas_seccion_paso& r = FuerzasSeccionPaso;
  IncesfSeccion incesf;
  calcula_fuerzas_fluencia(s, incremento, r.N_fluencia, r.M_fluencia);
  incremento = BloqueFibras{};
  calcula_fuerzas_retraccion(s, r.N_retraccion, r.M_retraccion);
  deformacion_seccion_esfuerzos(w, r.N_fluencia + r.N_retraccion, r.M_fluencia + r.M_retraccion,
                                r.eps_cs, r.kappa_cs);

  const fuerzas_relajacion rel = calcula_relajacion_seccion(w, encadenado, eps, kappa, t_actual,
                                                            t_siguiente, barra_estado_secciones());
  r.N_relajacion = rel.N;
  r.M_relajacion = rel.M;

  incesf.anade(linea_incesf(s, r.N_retraccion, r.M_retraccion, r.N_fluencia, r.M_fluencia,
                            r.N_relajacion, r.M_relajacion));
  incesf.vuelca();

  const double dN = r.N_fluencia + r.N_retraccion + r.N_relajacion;
  const double dM = r.M_fluencia + r.M_retraccion + r.M_relajacion;
  estado([&] { return "n_fl=" + formatea_general(r.N_fluencia); });
  estado([&] { return "m_fl=" + formatea_general(r.M_fluencia); });
  estado([&] { return "n_ret=" + formatea_general(r.N_retraccion); });
  estado([&] { return "m_ret=" + formatea_general(r.M_retraccion); });
  estado([&] { return "n_rel=" + formatea_general(r.N_relajacion); });
  estado([&] { return "m_rel=" + formatea_general(r.M_relajacion); });

  deformacion_seccion_esfuerzos(w, dN, dM, eps, kappa);
  eps_imp = eps;
  kappa_imp = kappa;

  if (ModeloCalculo == 1) {
    escribe_historia_tensional(base, w, f, eps, kappa, t_siguiente);
  } else if (ModeloCalculo == 4) {
    actualiza_tensiones_fibras(s, incremento, eps, kappa, true);
  }

  actualiza_aceros(encadenado, eps, kappa, eps_in + eps_imp, kappa_in + kappa_imp, r.eps_cs,
                   r.kappa_cs);
  escribe_lineas_resultado(s);

  if (PrimeraActualizacionSeccion) {
    escribe_reologia_reo(s, t_siguiente, t_ini_barra, [](int p, double t) {
      return humedad_media_parte(tiempo_colado_en_barra(std::as_const(SeccionTipoActual.partes)[p]),
                                 t);
    });
  }
  guarda_estado_fluencia(s, EstadoFluenciaActual);
}

void resuelve_paso_vasmo() {
  resuelve_estructura_paso(barra_estado_secciones(), false, "NLineal", ".");
}

void actualiza_secciones_tiempo() {
  const double t = TiempoSiguientePaso;
  bool primera = true;
  // The result lines of all the sections go through one opening of each file.
  PasadaAnadidosVasmo pasada;
  for (int b = 1; b <= NumBarras; ++b) {
    if (!esta_barra_activa(b, t)) continue;
    const double t_ini = std::as_const(Barras)[b].t_ini;
    for (int i = 1; i <= kSeccionesPorBarra; ++i) {
      const int s = 3 * (b - 1) + i;
      const int codigo = 10 * b + i;
      estado([&] { return "Tiempo: " + formatea_general(t); });
      estado([&] { return "Barra: " + entero_a_texto(b); });
      estado([&] { return "Sección: " + entero_a_texto(s); });
      SeccionBarraActual = registro_seccion_barra(s);
      posiciona_registro_historia(s, SeccionBarraActual);
      const std::string base = TituloObra + entero_a_texto(codigo);
      double eps = 0.0;
      double kappa = 0.0;
      if (t > t_ini) {
        const double N = std::as_const(AxilPaso)[s];
        const double M = std::as_const(MomentoPaso)[s];
        const double e = std::as_const(DistanciaCdgReferencia)[b][i];
        deformacion_seccion_esfuerzos(SeccionBarraActual, N, M - N * e, eps, kappa);
      }
      double eps_imp = 0.0;
      double kappa_imp = 0.0;
      actualiza_seccion_paso(TituloObra, base, s, ModoActualizacionSeccion::resultados, eps_imp,
                             kappa_imp, kappa, eps, IncrementoTensionFibras[s], t, TiempoActualPaso,
                             TiempoHipotesis1Paso, t_ini);
      if (es_tiempo_de_salida(t) || es_tiempo_de_salida(TiempoActualPaso)) {
        escribe_deformacion_seccion_def(codigo, s, primera, 0.0, 0.0, eps, kappa);
        primera = false;
      } else {
        acumula_deformacion_seccion_def(s, 0.0, 0.0, eps, kappa);
      }
    }
  }
  pasada.termina();
}
