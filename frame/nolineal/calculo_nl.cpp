#include "frame/nolineal/calculo_nl.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/envolventes_nl.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "frame/nolineal/esfuerzos_esf.hpp"
#include "frame/nolineal/lectura_xmat.hpp"
#include "frame/nolineal/resultados_calculo.hpp"
#include "frame/nolineal/resultados_nl.hpp"
#include "section/ayudas_motor.hpp"
#include "section/estados_ultimos.hpp"
#include "section/lectura_seccion.hpp"
#include "section/plano_deformacion.hpp"
#include "vasmo/engine/integrales_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"
#include "vasmo/engine/solucion_paso_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

void ProgresoNoLineal::panel(int, const std::string&) {}
void ProgresoNoLineal::iteracion_terminada(int, bool) {}
void ProgresoNoLineal::inicio_fase(int, bool) {}
SalidaEstado* ProgresoNoLineal::estado() { return nullptr; }

namespace {

// Increments of the previous iteration, by bar position and section 1..3. Reset when a run starts;
// the curvature increments carry over from one phase to the next.
using IncrementosBarra = std::array<double, 4>;
std::vector<IncrementosBarra> DeltaEpsPrevio;
std::vector<IncrementosBarra> DeltaCurvPrevio;

std::string carpeta_secciones() { return CarpetaModeloNL + "secciones"; }
std::string carpeta_materiales() { return CarpetaModeloNL + "materiales"; }

std::string entero(long long n) { return std::to_string(n); }

// The stored node displacements to zero, then one linear solution of the frame at time t.
void resuelve_en_tiempo(double t, SalidaEstado* estado, bool acumula, const std::string& nombre,
                        const std::string& cabecera_acum) {
  for (int d = 1; d <= 3; ++d)
    for (int n = 1; n <= kMaxNudosVasmo; ++n) DesplazamientosTotales[d][n] = 0.0;
  TiempoActual = t;
  // Every bar starts at time 0; with the reference time 0 the bars that start there are active at
  // the first solution too, and from t = 1 on t_ini < t holds.
  TiempoReferencia = 0.0;
  aplica_desplazamientos_impuestos();
  calcula_longitud_angulo_barras();
  resuelve_estructura_paso(estado, acumula, nombre, cabecera_acum);
}

// The sections of one iteration, read once per name (the pre-strains are set on a copy).
struct SeccionLeida {
  seccion sec;
  ecuaciones leyes;
};
using CacheSecciones = std::map<std::string, std::unique_ptr<SeccionLeida>>;

// Turns a section through a right angle for a slot whose homogenised values were taken about the
// section's vertical axis ("G" in the model's section line): the depth z of the copy is the y of
// the section read (and its y the former -z, a rotation, so outlines keep their sense). The
// section engine then bends it about the same axis as the frame does, with the slot's centroid and
// the plane's depth measured along it.
void gira_seccion_cuarto_de_vuelta(seccion& sec) {
  for (int i = 1; i <= sec.num_partes; ++i) {
    parte& p = sec.partes[i];
    const int n = es_barra(p.tipo) ? p.num_barras : p.num_puntos;
    for (int j = 1; j <= n; ++j) {
      const double y = p.y[j];
      p.y[j] = -p.z[j];
      p.z[j] = y;
    }
  }
}

const SeccionLeida& seccion_de_barra(CacheSecciones& cache, const barra& b, int s) {
  const bool girada = std::as_const(b.girada)[s];
  const std::string clave =
      b.texto1 + "|" + b.texto2 + "|" + b.nombres[s] + (girada ? "|G" : "");
  auto it = cache.find(clave);
  if (it != cache.end()) return *it->second;
  auto nueva = std::make_unique<SeccionLeida>();
  lee_seccion_y_materiales(b.texto1, b.texto2, b.nombres[s], nueva->sec, nueva->leyes);
  if (girada) gira_seccion_cuarto_de_vuelta(nueva->sec);
  return *cache.emplace(clave, std::move(nueva)).first->second;
}

// A section of a non-linear bar that found no strain plane carrying its forces in an iteration:
// the N and M [kN, kNm] it was asked (with those of the earlier phases, which its pre-strains
// carry, in an incremental phase after the first) and the largest moment it reaches under that N,
// in the sense of M (the end of the solver's bracket, 0.99 of the ultimate curvature).
struct SeccionSinEquilibrio {
  int barra = 0, seccion = 0;
  double N = 0, M = 0, M_mayor = 0;
};

double momento_mayor_alcanzado(const seccion& sec, const ecuaciones& leyes, double M, double N) {
  const int sentido = M >= 0.0 ? 1 : -1;
  bool ok = false;
  double x = 0.0;
  const double k_u = calcula_curvatura_ultima_seccion(sec, leyes, sentido, 0.0, N, ok, x);
  return calcula_momento_para_curvatura(sec, leyes, 0.0, 0.99 * k_u, N, ok);
}

// One message for the sections of a phase left without equilibrium (gathered with those of the
// other phases into one box, "… (y N más)").
const std::string kSinEquilibrio = "no encuentra un plano de deformación en equilibrio";

void avisa_secciones_sin_equilibrio(int fase, bool esf_tot,
                                    const std::vector<SeccionSinEquilibrio>& secciones) {
  const std::string acumulados = fase >= 2 && !esf_tot ? " acumulados desde la fase 1" : "";
  for (const SeccionSinEquilibrio& s : secciones)
    muestra_mensaje_agrupado(
        kSinEquilibrio,
        std::string(esf_tot ? "HipNL " : "Fase ") + entero(fase) + ": la sección " +
            entero(s.seccion) + " de la barra " + entero(s.barra) + " " + kSinEquilibrio +
            " con N = " + formatea_fijo(s.N, 2) + " kN y M = " + formatea_fijo(s.M, 2) + " kNm" +
            acumulados + "; el mayor momento que alcanza con ese axil es " +
            formatea_fijo(s.M_mayor, 2) + " kNm. La fase no converge");
}

void lee_fase_estructura_y_cargas(int fase, bool con_nudos) {
  lee_estructura_xmat(BaseModeloNL, carpeta_secciones(), carpeta_materiales(), con_nudos, fase);
  calcula_longitud_angulo_barras();
  lee_elementos_lineales_xmat(ArchivoModeloNL);
  NumCargasNudo = 0;
  NumBarrasCargadas = 0;
  lee_cargas_barras_xmat(ArchivoModeloNL, fase);
  lee_cargas_nudos_xmat(ArchivoModeloNL, fase);
}

// Appends the imposed strain (type 1) and curvature (type 2) of bar b to the load tables and
// returns the number of the first entry.
int anade_deformaciones_impuestas(int b, const IncrementosBarra& de, const IncrementosBarra& dk) {
  if (NumCargasTipo + 2 > kMaxCargasTipo)
    detiene_con_mensaje("Demasiadas cargas tipo para las deformaciones impuestas de la barra " +
                        entero(b) + ". Se abandona el cálculo");
  const int primera = NumCargasTipo + 1;
  for (int j = 0; j < 2; ++j) {
    carga_tipo& ct = CargasTipo[primera + j];
    ct = carga_tipo{};
    ct.tipo = j + 1;
    const IncrementosBarra& v = j == 0 ? de : dk;
    for (int s = 1; s <= 3; ++s) ct.valores[s] = v[s];
  }
  NumCargasTipo += 2;
  int r = 1;
  while (r <= NumBarrasCargadas && CargasBarra[r].barra != b) ++r;
  if (r > NumBarrasCargadas) {
    if (NumBarrasCargadas >= kMaxBarrasVasmo)
      detiene_con_mensaje("Demasiadas barras cargadas. Se abandona el cálculo");
    r = ++NumBarrasCargadas;
    CargasBarra[r] = carga_barra{};
    CargasBarra[r].barra = b;
  }
  carga_barra& cb = CargasBarra[r];
  if (cb.num_cargas + 2 > kMaxCargasPorBarra)
    detiene_con_mensaje("La barra " + entero(b) +
                        " tiene más de 20 cargas con las deformaciones "
                        "impuestas. Se abandona el "
                        "cálculo");
  cb.cargas[++cb.num_cargas] = primera;
  cb.cargas[++cb.num_cargas] = primera + 1;
  return primera;
}

void actualiza_deformaciones_impuestas(int entrada, const IncrementosBarra& de,
                                       const IncrementosBarra& dk) {
  for (int s = 1; s <= 3; ++s) {
    CargasTipo[entrada].valores[s] = de[s];
    CargasTipo[entrada + 1].valores[s] = dk[s];
  }
}

// A non-linear bar needs A·I − B² ≠ 0 in every slot (the linear strain plane divides by it).
void comprueba_secciones_no_lineales() {
  for (int b = 1; b <= NumBarras; ++b) {
    const barra& br = std::as_const(Barras)[b];
    if (br.marca == 1) continue;
    for (int s = 1; s <= 3; ++s) {
      const double d = br.Ah[s] * br.Ih[s] - br.Bh[s] * br.Bh[s];
      if (d == 0.0 || !std::isfinite(d)) {
        // A slot left empty because its section's file is missing names that file (the last
        // line that names the slot wins, as it would have had the file been there); one that no
        // line of the sections' block reached names the model instead.
        const seccion_ausente_xmat* ausente = nullptr;
        for (const seccion_ausente_xmat& a : secciones_ausentes_xmat())
          if (a.seccion == s && br.numero_propio >= a.primera && br.numero_propio <= a.ultima)
            ausente = &a;
        std::string cual;
        if (!br.nombres[s].empty())
          cual = " no tiene área ni inercia (" + br.nombres[s] + ")";
        else if (ausente != nullptr)
          cual = ": no se encuentra el archivo de la sección " + ausente->nombre + ", " +
                 ruta_pantalla(ausente->ruta);
        else
          cual = " no tiene sección asignada en el bloque [SECCIONES] de " +
                 ruta_pantalla(ArchivoModeloNL);
        detiene_con_mensaje("La sección " + entero(s) + " de la barra " + entero(b) + cual +
                            ". Se abandona el cálculo");
      }
    }
  }
}

std::string puntos(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), '.'); }

}  // namespace

// ------------------------------------------------------------------------------------------------

void lee_desplazamientos_des(const std::string& archivo, int primero, int ultimo, double tiempo,
                             std::vector<double>& u, std::vector<double>& v,
                             std::vector<double>& giro) {
  const int n = std::max(0, ultimo - primero + 1);
  u.assign(n, 0.0);
  v.assign(n, 0.0);
  giro.assign(n, 0.0);
  if (n == 0) return;
  TArchivoTexto f;
  abre_lectura(f, archivo);
  TCampos c;
  int nc = 0;
  bool hallado = false;
  std::string linea;
  while (!f.fin_archivo()) {
    linea = f.lee_linea();
    separa_campos(linea, ' ', nc, c);
    if (nc < 2) continue;
    double t = 0;
    bool ok = false;
    lee_real_flag(c[1], t, ok);
    if (!ok || std::fabs(t - tiempo) >= 1e-6) continue;
    int m = 0;
    if (lee_nudo_marcado(c[2], m) && m == primero) {
      hallado = true;
      break;
    }
  }
  if (!hallado) return;
  for (int i = 0; i < n; ++i) {
    if (i > 0) {
      if (f.fin_archivo()) break;
      linea = f.lee_linea();
      separa_campos(linea, ' ', nc, c);
    }
    lee_real(c[3], u[i], "Error Leyendo el desplazamiento en x. Linea: " + linea);
    lee_real(c[4], v[i], "Error Leyendo el desplazamiento en y. Linea: " + linea);
    lee_real(c[5], giro[i], "Error Leyendo el giro. Linea: " + linea);
  }
}

void lee_planos_fases_anteriores(int barra, int s, int ultima_fase, seccion& sec) {
  for (int i = 1; i <= sec.num_partes; ++i) {
    sec.partes[i].predef_eps = 0.0;
    sec.partes[i].predef_curv = 0.0;
  }
  for (int p = 1; p <= ultima_fase; ++p) {
    const std::string archivo = nombre_pldef_fase(BaseModeloNL, p, false);
    TArchivoTexto f;
    abre_lectura(f, archivo);
    TCampos c;
    int nc = 0;
    while (!f.fin_archivo()) {
      const std::string linea = f.lee_linea();
      separa_campos(linea, ' ', nc, c);
      if (nc < 10) continue;
      const std::string donde = archivo + " Linea: " + linea;
      int b = 0, sc = 0;
      lee_entero(c[2], b, "Error Leyendo el número de la Barra en " + donde);
      lee_entero(c[3], sc, "Error Leyendo el número de la Seccion en " + donde);
      if (b != barra || sc != s) continue;
      double eps = 0, curv = 0, ycdg = 0;
      lee_real(c[6], eps, "Error Leyendo la deformación NL en cdg " + donde);
      lee_real(c[7], curv, "Error Leyendo la curvatura NL " + donde);
      lee_real(c[12], ycdg, "Error Leyendo la profundidad del cdg " + donde);
      for (int i = 1; i <= sec.num_partes; ++i) {
        parte& pt = sec.partes[i];
        pt.predef_eps += (eps + curv * (pt.ysup - ycdg)) / 1000.0;
        pt.predef_curv += curv / 1000.0;
      }
      break;
    }
  }
}

void actualiza_geometria_nudos(int fase, int k, const std::vector<double>& U,
                               const std::vector<double>& V) {
  auto valor = [](const std::vector<double>& a, int i) {
    return i < static_cast<int>(a.size()) ? a[i] : 0.0;
  };
  for (int i = 1; i <= NumNudos; ++i) {
    bool fijo_x = false, fijo_y = false;
    for (int a = 1; a <= NumApoyos; ++a) {
      const apoyo_vasmo& ap = std::as_const(Apoyos)[a];
      if (ap.nudo != i) continue;
      fijo_x = fijo_x || ap.Cx >= 1e30;
      fijo_y = fijo_y || ap.Cy >= 1e30;
    }
    const double u = k == 0 ? 0.0 : DesplazamientosTotales[1][i];
    const double v = k == 0 ? 0.0 : DesplazamientosTotales[2][i];
    if (!(fijo_x && k >= 1)) Nudos[i].x += u - valor(U, i);
    if (!(fijo_y && k >= 1)) Nudos[i].y += v - valor(V, i);
  }
  escribe_traza_coordenadas(TituloObra, fase, k);
}

void genera_predeformacion_giro(double giro, double y0, std::vector<double>& U,
                                std::vector<double>& V) {
  U.assign(NumNudos + 1, 0.0);
  V.assign(NumNudos + 1, 0.0);
  for (int i = 1; i <= NumNudos; ++i) U[i] = -(std::as_const(Nudos)[i].y - y0) * giro;
}

namespace {

// The one-table run. Inside a non-linear run (en_calculo) it leaves the run's own strain-plane file
// and listing alone, which it would otherwise start afresh.
void calcula_hipotesis_lineal(int n, bool en_calculo) {
  FactorModulo = 1.0;
  for (int i = 1; i <= kNumSalidasResultados; ++i) SalidaResultados[i] = true;
  inicia_resultados_lineales_nl(BaseModeloNL);
  if (!en_calculo) inicia_archivo_pldef(BaseModeloNL);
  lee_estructura_xmat(BaseModeloNL, carpeta_secciones(), carpeta_materiales(), true, 1);
  calcula_longitud_angulo_barras();
  if (!en_calculo) {
    TArchivoTexto f;
    crea_archivo(f, TituloObra + ".XDAT");
  }
  int num_fases = 1;
  bool esf_tot = false;
  lee_fases_carga_xmat(ArchivoModeloNL, num_fases, esf_tot);
  inicia_resultados_lineales_nl(BaseModeloNL);
  const std::string listado = TituloObra + ".HIP" + entero(n) + ".XDAT";
  inicia_listado_xdat(listado);
  NumCargasNudo = 0;
  NumBarrasCargadas = 0;
  lee_cargas_barras_xmat(ArchivoModeloNL, n);
  lee_cargas_nudos_xmat(ArchivoModeloNL, n);
  anade_cargas_xdat(listado, n, false);
  calcula_longitud_angulo_barras();
  resuelve_en_tiempo(0.0, nullptr, false, "NLineal", ".");
  copia_resultados_nl(BaseModeloNL, ".Hip" + entero(n));
}

// The offsets of the hypothesis's deflected shape (see genera_predeformacion_hipotesis).
void predeformacion_hipotesis(int hipotesis, double magnitud, std::vector<double>& U,
                              std::vector<double>& V, bool en_calculo) {
  calcula_hipotesis_lineal(hipotesis, en_calculo);
  std::vector<double> u, v, g;
  lee_desplazamientos_des(BaseModeloNL + ".Hip" + entero(hipotesis) + ".DES", 1, NumNudos, 0.0, u,
                          v, g);
  double mayor = -9999, menor = 9999;
  for (double x : u) {
    mayor = std::max(mayor, x);
    menor = std::min(menor, x);
  }
  const double maximo = u.empty() ? 0.0 : std::max(std::fabs(mayor), std::fabs(menor));
  const double f = maximo == 0.0 ? 0.0 : magnitud / maximo;
  U.assign(NumNudos + 1, 0.0);
  V.assign(NumNudos + 1, 0.0);
  for (int i = 1; i <= NumNudos && i - 1 < static_cast<int>(u.size()); ++i) {
    U[i] = -u[i - 1] * f;
    V[i] = -v[i - 1] * f;
  }
}

}  // namespace

void genera_predeformacion_hipotesis(int hipotesis, double magnitud, std::vector<double>& U,
                                     std::vector<double>& V) {
  predeformacion_hipotesis(hipotesis, magnitud, U, V, false);
}

void calcula_hipotesis_lineal_xmat(int n) { calcula_hipotesis_lineal(n, false); }

// ------------------------------------------------------------------------------------------------

namespace {

ResultadoNoLineal calcula_fases_no_lineales(ProgresoNoLineal* progreso) {
  ProgresoNoLineal nada;
  ProgresoNoLineal& pr = progreso != nullptr ? *progreso : nada;
  SalidaEstado* estado = pr.estado();
  const std::string& base = BaseModeloNL;
  const std::string& carpeta = CarpetaModeloNL;
  ResultadoNoLineal r;

  DeltaEpsPrevio.assign(kMaxBarrasVasmo + 1, IncrementosBarra{});
  DeltaCurvPrevio.assign(kMaxBarrasVasmo + 1, IncrementosBarra{});

  // Start of the run.
  FactorModulo = 1.0;
  lee_titulo_xmat(base);
  for (int i = 1; i <= kNumSalidasResultados; ++i) SalidaResultados[i] = true;
  inicia_archivo_pldef(base);
  lee_estructura_xmat(base, carpeta_secciones(), carpeta_materiales(), true, 1);
  calcula_longitud_angulo_barras();
  inicia_convergencia(carpeta);
  inicia_listado_xdat(base + ".XDAT");
  int num_fases = 1;
  bool esf_tot = false;
  lee_fases_carga_xmat(ArchivoModeloNL, num_fases, esf_tot);
  tolerancias_xmat tol;
  lee_tolerancias_xmat(ArchivoModeloNL, tol);
  std::vector<double> U, V;
  if (tol.no_lineal) {
    inicia_traza_coordenadas(TituloObra);
    U.assign(NumNudos + 1, 0.0);
    V.assign(NumNudos + 1, 0.0);
  }
  inicia_acumulados_nl(base);
  inicia_pldef_previo(base);
  r.fases = num_fases;

  const double E = FactorModulo * kModuloReferenciaBase;
  double t = 0;
  auto con_previas = std::make_unique<seccion>();  // a section with the earlier phases' planes
  const std::string texto_fase = esf_tot ? "HipNL " : "Fase ";

  for (int n = 1; n <= num_fases; ++n) {
    if (tol.no_lineal) {
      U.assign(NumNudos + 1, 0.0);
      V.assign(NumNudos + 1, 0.0);
    }
    inicia_convergencia_fase(carpeta, n, esf_tot);
    pr.inicio_fase(n, esf_tot);
    inicia_resultados_lineales_nl(base);
    t = 0;

    const bool con_nudos = n == 1 || !tol.no_lineal || esf_tot;
    lee_fase_estructura_y_cargas(n, con_nudos);
    anade_cargas_xdat(base + ".XDAT", n, esf_tot);
    calcula_longitud_angulo_barras();

    // Accidental pre-deformation.
    if (tol.no_lineal) {
      if (tol.hipotesis_predeformacion != 0) {
        predeformacion_hipotesis(tol.hipotesis_predeformacion, tol.magnitud_predeformacion, U, V,
                                 true);
        // The one-table run left its own structure, loads and result blocks:
        // the phase starts again from its own data.
        lee_fase_estructura_y_cargas(n, con_nudos);
        inicia_resultados_lineales_nl(base);
        calcula_longitud_angulo_barras();
      } else if (tol.giro_predeformacion != 0) {
        genera_predeformacion_giro(tol.giro_predeformacion, tol.y0_predeformacion, U, V);
      }
    }

    for (int d = 1; d <= 3; ++d)
      for (int i = 1; i <= kMaxNudosVasmo; ++i) DesplazamientosTotales[d][i] = 0.0;
    bool convergido = false;
    int k = 0;
    if (tol.no_lineal) {
      actualiza_geometria_nudos(n, 0, U, V);
      // The offsets are in the coordinates now; no displacement of a former solution yet.
      std::fill(U.begin(), U.end(), 0.0);
      std::fill(V.begin(), V.end(), 0.0);
    }
    for (auto& de : DeltaEpsPrevio) de = IncrementosBarra{};

    int num_nl = 0;
    for (int b = 1; b <= NumBarras; ++b) {
      barra& br = Barras[b];
      if (br.marca == 1) continue;
      ++num_nl;
      const double divisor = tol.divisor_inercia[b];
      if (divisor != 0.0 && divisor != 1.0) {
        for (int s = 1; s <= 3; ++s) {
          br.Ah[s] /= divisor;
          br.Bh[s] /= divisor;
          br.Ih[s] /= divisor;
        }
      }
    }
    comprueba_secciones_no_lineales();

    int primera_entrada = 0;
    double s_curv = 0, s_eps = 0, f_curv = 1, f_eps = 1, f_geom = 1;
    // The sections of the last iteration without a plane in equilibrium: a phase converges only
    // without any, whatever its factors say.
    std::vector<SeccionSinEquilibrio> sin_equilibrio;
    bool estancada = false;  // the factors settled with sections still out of equilibrium
    while (!convergido && !estancada && k < tol.iteraciones) {
      resuelve_en_tiempo(t, estado, false, "NLineal", ".");
      double G = 0;
      if (tol.no_lineal) {
        for (int i = 1; i <= NumNudos; ++i)
          G += distancia_puntos(U[i], V[i], DesplazamientosTotales[1][i],
                                DesplazamientosTotales[2][i]);
        actualiza_geometria_nudos(n, k + 1, U, V);
        for (int i = 1; i <= NumNudos; ++i) {
          U[i] = DesplazamientosTotales[1][i];
          V[i] = DesplazamientosTotales[2][i];
        }
      }
      s_curv = 0;
      s_eps = 0;
      sin_equilibrio.clear();
      ++k;
      inicia_pldef_fase(base, n, esf_tot);
      if (k != 1) escribe_encabezado_pldef(base);

      CacheSecciones cache;
      for (int b = 1; b <= NumBarras; ++b) {
        const barra& br = std::as_const(Barras)[b];
        const bool lineal = br.marca == 1;
        TablaFija<double, 1, 3> N, Vc, Mref, Mcdg;
        bool encontrada = false;
        lee_esfuerzos_barra_esf(base + ".ESF", b, encontrada, t, N, Vc, Mref, Mcdg);
        if (!encontrada)
          detiene_con_mensaje("No se encuentran los esfuerzos de la barra " + entero(b) +
                              " en el tiempo " + formatea_fijo(t, 2) + " en " +
                              ruta_pantalla(base + ".ESF") + ". Se abandona el cálculo");
        IncrementosBarra de{}, dk{};
        for (int s = 1; s <= 3; ++s) {
          pr.panel(0, texto_fase + entero(n) + " - Iteración " + entero(k));
          pr.panel(1, "Barra " + entero(b) + " Sección " + entero(s));
          const SeccionLeida& leida = seccion_de_barra(cache, br, s);
          double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
          calcula_limites_seccion_qvdc(leida.sec, ymin, ymax, zmin, zmax);  // z: depth
          const double ycdg = br.ycdg[s];
          const double A = br.Ah[s], B = br.Bh[s], I = br.Ih[s];
          const double det = E * (A * I - B * B);
          // Signs: the engine gives a sagging moment as positive (a load of positive intensity
          // acts downwards), and so does the section engine (ordinates downwards, strain
          // kappa (y - x), tension positive): planes, imposed strains and curvatures pass between
          // the two unchanged.
          const double eps_l = det != 0.0 ? (I * N[s] - B * Mref[s]) / det : 0.0;
          const double curv_l = det != 0.0 ? (A * Mref[s] - B * N[s]) / det : 0.0;
          const double m_cdg = Mcdg[s];
          double curv_nl = curv_l, x = 10000.0;
          bool resuelta = true;
          if (lineal) {
            if (curv_l != 0.0) x = ycdg - eps_l / curv_l;
          } else {
            const seccion* sec = &leida.sec;
            if (n >= 2 && !esf_tot) {
              *con_previas = leida.sec;
              lee_planos_fases_anteriores(b, s, n - 1, *con_previas);
              sec = con_previas.get();
            }
            const double n_pre = calcula_axil_plano_deformacion(*sec, leida.leyes, 0.0, ycdg, 0.0);
            const double m_pre =
                calcula_momento_plano_deformacion(*sec, leida.leyes, 0.0, ycdg, 0.0);
            curv_nl = calcula_curvatura_para_momento(*sec, leida.leyes, 0.0, m_cdg + m_pre,
                                                     N[s] + n_pre, x, resuelta);
            if (n == 1 && resuelta) anade_pldef_previo(base, b, s, n_pre, m_pre, curv_nl, x);
            if (!resuelta)
              sin_equilibrio.push_back(
                  {b, s, N[s] + n_pre, m_cdg + m_pre,
                   momento_mayor_alcanzado(*sec, leida.leyes, m_cdg + m_pre, N[s] + n_pre)});
          }
          // A linear bar without curvature (x = 10000) keeps its linear strain.
          const double eps_nl = lineal && curv_l == 0.0 ? eps_l : (ycdg - x) * curv_nl;
          de[s] = eps_nl - eps_l;
          dk[s] = curv_nl - curv_l;
          if (!lineal) {
            s_curv += std::fabs(dk[s] - DeltaCurvPrevio[b][s]);
            s_eps += std::fabs(de[s] - DeltaEpsPrevio[b][s]);
          }
          fila_plano_nl fila;
          fila.iteracion = k;
          fila.barra = b;
          fila.seccion = s;
          fila.N = N[s];
          fila.M = m_cdg;
          fila.eps_nl = eps_nl;
          fila.curv_nl = curv_nl;
          fila.eps_l = eps_l;
          fila.curv_l = curv_l;
          fila.inc_eps = de[s];
          fila.inc_curv = dk[s];
          fila.ycdg = ycdg;
          fila.x = x;
          fila.ymin = zmin;
          fila.ymax = zmax;
          fila.resuelta = resuelta;
          escribe_fila_pldef(base, n, esf_tot, fila);
        }
        if (k == 1) {
          const int entrada = anade_deformaciones_impuestas(b, de, dk);
          if (b == 1) primera_entrada = entrada;
        } else {
          actualiza_deformaciones_impuestas(primera_entrada + 2 * (b - 1), de, dk);
        }
        DeltaEpsPrevio[b] = de;
        DeltaCurvPrevio[b] = dk;
      }

      const int m = num_nl > 0 ? num_nl : std::max(NumBarras, 1);
      const double c_curv = std::fabs(s_curv / m / 3);
      const double c_eps = std::fabs(s_eps / m / 3);
      bool factores = c_curv < tol.curvaturas && c_eps < tol.deformaciones;
      if (tol.no_lineal) factores = factores && G < tol.geometria;
      // Settled factors with a section that carries less than it is asked are no solution: the
      // next iteration would find the same planes, so the phase ends there, not converged.
      convergido = factores && sin_equilibrio.empty();
      estancada = factores && !sin_equilibrio.empty();
      f_curv = c_curv * 1000 + 1;
      f_eps = c_eps * 1000 + 1;
      f_geom = G + 1;
      // The iteration is in panel 0 already: this panel keeps to the factors.
      std::string texto = "Conv Curv = " + formatea_fijo(f_curv, 3) +
                          " - Conv Axiles = " + formatea_fijo(f_eps, 3);
      if (tol.no_lineal) texto += " - Conv Geom = " + formatea_fijo(f_geom, 3);
      pr.panel(2, texto);
      escribe_convergencia_pldef(base, n, esf_tot, f_curv, f_eps, f_geom, convergido,
                                 static_cast<int>(sin_equilibrio.size()));
      anade_convergencia_fase(carpeta, n, esf_tot, k, f_curv, f_eps, f_geom);
      pr.iteracion_terminada(n, esf_tot);
      if (convergido) escribe_deformaciones_max_min(base, n, esf_tot, k);
      t += 1;
    }

    escribe_plano_total_fase(base, n, num_fases, esf_tot);
    copia_resultados_nl(base, sufijo_fase_nl(n, esf_tot));
    if (convergido) resuelve_en_tiempo(t, estado, true, base + "Acum", " " + puntos(n));
    avisa_secciones_sin_equilibrio(n, esf_tot, sin_equilibrio);
    // The run converged only when every phase did: a later phase that converges on top of one
    // that did not (or, in total-load mode, beside it) does not make the run good.
    if (!convergido && r.fase_sin_convergencia == 0) r.fase_sin_convergencia = n;
    r.convergido = r.fase_sin_convergencia == 0;
    r.secciones_sin_equilibrio += static_cast<int>(sin_equilibrio.size());
    r.suma_curvaturas = s_curv;
    r.suma_deformaciones = s_eps;
    r.factor_curvaturas = f_curv;
    r.factor_deformaciones = f_eps;
    r.factor_geometria = f_geom;
    r.iteraciones = k;
  }

  escribe_tiempo_convergencia(carpeta, t - 1);
  r.tiempo = t;
  return r;
}

std::string carpeta_de(const std::string& ruta) {
  std::string nombre, carpeta;
  separa_ruta_archivo(ruta, nombre, carpeta);
  return carpeta;
}

std::string nombre_de(const std::string& ruta) {
  std::string nombre, carpeta;
  separa_ruta_archivo(ruta, nombre, carpeta);
  return nombre;
}

}  // namespace

ResultadoNoLineal calcula_no_lineal(ProgresoNoLineal* progreso) {
  if (ArchivoModeloNL.empty())
    detiene_con_mensaje("No se ha abierto ningún modelo. Se abandona el cálculo");
  if (!existe_fichero(ArchivoModeloNL))
    detiene_con_mensaje("No existe el archivo " + ruta_pantalla(ArchivoModeloNL) +
                        ". Se abandona el cálculo");
  // The structure is read again for every phase: a missing section or node is told once for the
  // whole run, before the run's next message or at its end, however it ends.
  AvisosAgrupados avisos;
  // A result file that cannot be made ends the run after its message.
  const DetencionSinCreacionVasmo sin_creacion;
  // Whatever ends the run early (its own stop, an I/O failure, a table overflow) takes the files
  // it wrote with it: those named after the job and its title, and the convergence tables.
  const ResultadosCalculo resultados(
      {CarpetaModeloNL, carpeta_de(BaseModeloNL), carpeta_de(TituloObra)},
      {nombre_de(BaseModeloNL), nombre_de(TituloObra), "Convergencia", "TiempoConv"});
  try {
    return calcula_fases_no_lineales(progreso);
  } catch (...) {
    resultados.descarta();
    throw;
  }
}
