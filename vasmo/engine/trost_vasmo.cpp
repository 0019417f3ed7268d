// Age-adjusted effective modulus (Trost) sums of the bar sections and the "T" result lines.

#include "vasmo/engine/trost_vasmo.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "vasmo/engine/caracteristicas_vasmo.hpp"
#include "vasmo/engine/datos_leyes_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

inline constexpr double kToleranciaCdg = 1e-5;
// Reaching this limit raises no error: the tendons stay where the last round put them.
inline constexpr int kMaxRondasCdg = 50;
// Lower bound of the loading age in calcula_modulo_diferido_parte, which keeps the age above 0
// when a part without delay is loaded at the bar's own start.
inline constexpr double kEdadCargaMinimaTrost = 0.1;
inline constexpr double kCoefEnvejecimiento = 0.8;
inline constexpr double kToleranciaTiempoTrost = 1e-10;

// Ordinate of the bar's node at section k: start node, mean of both, end node.
double ordenada_nudo_seccion(int i, int k) {
  const barra& b = std::as_const(Barras)[i];
  const double y1 = std::as_const(Nudos)[b.nudo1].y;
  const double y2 = std::as_const(Nudos)[b.nudo2].y;
  if (k == 1) return y1;
  if (k == 2) return (y1 + y2) / 2.0;
  return y2;
}

// Homogenised centroid ES/EA for the given moduli. -1 stands for a section without stiffness,
// which has no centroid, and itera_cdg tests for exactly that value.
double cdg_con_modulos(const seccion_barra& registro,
                       const TablaFija<double, 1, kMaxPartesHormigon>& modulos, double t,
                       double t_ini, bool sin_tendones) {
  const sumas_homogeneizadas r = suma_componentes_seccion(
      SeccionTipoActual, SeccionTipoActual.propiedades, modulos, registro, t, t_ini, !sin_tendones);
  return r.EA == 0.0 ? -1.0 : r.ES / r.EA;
}

// The centroid iteration shared by both moduli; `cdg` gives the centroid with (false) or without
// (true) the tendons.
template <class Cdg>
void itera_cdg(const seccion_barra& registro, int i, int k, Cdg cdg) {
  double c0 = cdg(true);
  if (c0 != -1.0) {
    const double desplazamiento =
        -100.0 * (NivelReferenciaPretensado - ordenada_nudo_seccion(i, k));
    // Rewrites the shared OrdenadasFamiliasSeccion. With c = 50, no offset and a family ordinate
    // of 0.2, the result is 50 - 20 = 30.
    auto coloca = [&](double c) {
      for (int f = 1; f <= registro.familias; ++f) {
        OrdenadasFamiliasSeccion[f] =
            c + desplazamiento - 100.0 * std::as_const(registro.familia)[f].ordenada;
      }
    };
    coloca(c0);
    for (int ronda = 1; ronda <= kMaxRondasCdg; ++ronda) {
      const double c = cdg(false);
      // Leaves before c0 is updated, so the ordinates in place are those of the previous centroid,
      // which differs from c by at most the tolerance.
      if (std::fabs(c0 - c) <= kToleranciaCdg) break;
      c0 = c;
      coloca(c0);
    }
  }
  // Runs in every case, also for a section without centroid, whose shared ordinates were not
  // rewritten here.
  convierte_ordenadas_familias(registro);
}

// Every age-adjusted modulus of the active concrete parts, for creep laws 1 to 3.
void calcula_modulos_diferidos(seccion_barra& registro, int i, double t, double t_ini, int h) {
  // Under any other creep law E_eff keeps what the record already held.
  if (ModeloFluencia < 1 || ModeloFluencia > 3) return;
  for (int j = 1; j <= SeccionTipoActual.num_partes; ++j) {
    // A part not yet cast at t is passed over and its E_eff stays as it was. With t_ini = 10 and a
    // delay of 20, the part is left out at t = 25 and included from t = 30.
    if (t_ini + std::as_const(SeccionTipoActual.partes)[j].retraso_hormigonado > t) continue;
    registro.E_eff[j] = calcula_modulo_diferido_parte(registro, j, i, t, h);
  }
}

// Takes each set of sums right after the centroid iteration with the same moduli. The order
// matters because the deferred iteration moves the shared tendon ordinates again, so the
// instantaneous sums must be finished by then. The record passed is changed along the way, which
// is why some callers hand in a copy.
sumas_seccion_trost sumas_seccion(seccion_barra& registro, int i, int k, double t, double t_ini,
                                  int h, bool con_diferidas) {
  sumas_seccion_trost r;
  itera_cdg_seccion_trost(registro, i, k, t, t_ini);
  const sumas_homogeneizadas inst = suma_componentes_seccion(
      SeccionTipoActual, SeccionTipoActual.propiedades, registro.E, registro, t, t_ini, true);
  r.EA = inst.EA;
  r.ES = inst.ES;
  r.EI = inst.EI;
  // Without the deferred part h is not used and the record's E_eff and propiedades_trost are left
  // alone.
  if (!con_diferidas) return r;
  itera_cdg_diferido_trost(registro, i, k, t, t_ini, h);
  for (int j = 1; j <= SeccionTipoActual.num_partes; ++j) {
    const TablaFija<double, 1, 4>& p = std::as_const(SeccionTipoActual.propiedades)[j];
    registro.propiedades_trost[j][1] = p[kPropArea];
    registro.propiedades_trost[j][2] = p[kPropMomentoEstatico];
    registro.propiedades_trost[j][3] = p[kPropInercia];
  }
  const sumas_homogeneizadas dif = suma_componentes_seccion(
      SeccionTipoActual, SeccionTipoActual.propiedades, registro.E_eff, registro, t, t_ini, true);
  r.EA_eff = dif.EA;
  r.ES_eff = dif.ES;
  r.EI_eff = dif.EI;
  return r;
}

// Common start of the single-section sums: whether the bar of section a is active at x, with the
// section type and the part moduli brought up to date.
bool prepara_seccion_trost(int a, double x, int& i, int& k) {
  DistanciaCdgReferencia.llena(TablaFija<double, 1, 3>{});
  // Rounds up to the bar and leaves the position within it in k. With three sections per bar, a =
  // 7 gives bar 3, k = 1, and a = 6 gives bar 2, k = 3.
  i = (a + kSeccionesPorBarra - 1) / kSeccionesPorBarra;
  k = a % kSeccionesPorBarra == 0 ? kSeccionesPorBarra : a % kSeccionesPorBarra;
  Barras[i].Ecref = kModuloReferenciaVasmo;
  if (!barra_tratada_en(i, x)) return false;
  if (ReferenciaPropia) BarraReferencia = i;
  seccion_barra& registro = registro_seccion_barra(a);
  // Comes before the moduli because they are computed for the parts of the section type made
  // current here.
  posiciona_registro_historia(a, registro);
  calcula_modulos_partes_hormigon(registro, i, ModeloFluencia, x);
  return true;
}

// ---- Line writers ----

void abre_anadir_trost(TArchivoTexto& f, const std::string& extension) {
  const std::string nombre = TituloObra + "T." + extension;
  f.asigna(nombre);
  if (!f.abre_anadir()) throw ErrorES(resultado_es(), nombre);
}

std::string real(double x, int ancho, int decimales) { return formatea_fijo(x, decimales, ancho); }
std::string entero_trost(long long n, int ancho) {
  return alinea_derecha(entero_a_texto(n), ancho);
}
std::string blancos(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

}  // namespace

// The unnamed time argument has no effect: the creep coefficient runs to TiempoFinal, so the
// modulus is the same at every t of the run. The record's E for part j must be up to date
// beforehand.
double calcula_modulo_diferido_parte(const seccion_barra& registro, int j, int i, double, int h) {
  const parte_hormigon& parte = std::as_const(SeccionTipoActual.partes)[j];
  const composicion_hormigon& comp = std::as_const(ComposicionesHormigon)[parte.composicion];
  const double t_ini = std::as_const(Barras)[i].t_ini;
  const double retraso = parte.retraso_hormigonado;
  // The duration is the part's own age at the end, counted from its casting. The humidity is that
  // of the first ambient measurement, not a mean over the history.
  datos_fluencia d = datos_fluencia_parte(j, TiempoFinal - t_ini - retraso, 0.0,
                                          std::as_const(HistoriaAmbiental)[1].humedad);
  // Law 2 takes the drying age of the part as loading age. The others use the part's age at
  // hypothesis h, bounded below by its delay and 0.1: with t_ini = 10 and a delay of 28, a
  // hypothesis at 100 gives 62, but one at 30 gives -8 and so 28.
  switch (ModeloFluencia) {
    case 2:
      d.tapl = parte.edad_secado;
      break;
    default:
      // The age at which the hypothesis loads the part: the creep terms of the run take their
      // coefficient from that age too.
      d.tapl = std::max(
          {kEdadCargaMinimaTrost, retraso, std::as_const(Hipotesis)[h][1] - t_ini - retraso});
  }
  const double F = coeficiente_fluencia(ModeloFluencia, comp.tipo_cemento,
                                        static_cast<std::int16_t>(ModeloModulo), comp.q1, d);
  // With E = 30000 and F = 2 the result is 30000 / 2.6, about 11538. F = 0 leaves E unchanged.
  return std::as_const(registro.E)[j] / (1.0 + kCoefEnvejecimiento * F);
}

double calcula_cdg_seccion_trost(const seccion_barra& registro, double t, double t_ini,
                                 bool sin_tendones) {
  return cdg_con_modulos(registro, registro.E, t, t_ini, sin_tendones);
}

// Recomputes the deferred moduli at every call, which suits a single centroid but not a loop.
double calcula_cdg_diferido_trost(seccion_barra& registro, int i, double t, double t_ini, int h,
                                  bool sin_tendones) {
  calcula_modulos_diferidos(registro, i, t, t_ini, h);
  return cdg_con_modulos(registro, registro.E_eff, t, t_ini, sin_tendones);
}

void itera_cdg_seccion_trost(seccion_barra& registro, int i, int k, double t, double t_ini) {
  itera_cdg(registro, i, k,
            [&](bool sin) { return calcula_cdg_seccion_trost(registro, t, t_ini, sin); });
}

void itera_cdg_diferido_trost(seccion_barra& registro, int i, int k, double t, double t_ini,
                              int h) {
  // The moduli do not depend on the tendons' place: they are computed once, for the first round.
  calcula_modulos_diferidos(registro, i, t, t_ini, h);
  // Calls cdg_con_modulos directly, as calcula_cdg_diferido_trost would compute the moduli again
  // in each round.
  itera_cdg(registro, i, k,
            [&](bool sin) { return cdg_con_modulos(registro, registro.E_eff, t, t_ini, sin); });
}

// Returns the sums without storing them in the record's EA to EI_eff, although the iteration still
// writes its moduli and part properties there. A caller that wants the stored record untouched
// passes a copy.
sumas_seccion_trost calcula_caracteristicas_seccion_tiempo(seccion_barra& copia, int i, int k,
                                                           double t, double t_ini, int h) {
  return sumas_seccion(copia, i, k, t, t_ini, h, true);
}

// Works on the record itself and keeps both sets of sums in it, unlike
// calcula_caracteristicas_seccion_tiempo.
void calcula_caracteristicas_seccion_trost(int i, int k, seccion_barra& registro, double t,
                                           double t_ini, int h) {
  const sumas_seccion_trost r = sumas_seccion(registro, i, k, t, t_ini, h, true);
  registro.EA = r.EA;
  registro.ES = r.ES;
  registro.EI = r.EI;
  registro.EA_eff = r.EA_eff;
  registro.ES_eff = r.ES_eff;
  registro.EI_eff = r.EI_eff;
}

// Both sets are computed and stored for every section visited; the switch just chooses which one
// goes to the bar. So h must be a valid hypothesis even when instantaneas is true, at least under
// the creep laws that read it.
void calcula_caracteristicas_secciones_trost(bool instantaneas, int h, double t) {
  recorre_secciones_barras(
      t, [instantaneas, h, t](int i, int k, int, seccion_barra& registro, double t_ini) {
        calcula_caracteristicas_seccion_trost(i, k, registro, t, t_ini, h);
        if (instantaneas)
          asigna_caracteristicas_barra(i, k, registro.EA, registro.ES, registro.EI);
        else
          asigna_caracteristicas_barra(i, k, registro.EA_eff, registro.ES_eff, registro.EI_eff);
      });
}

void calcula_sumas_instantaneas_seccion(int a, double& EA, double& ES, double& EI, double x) {
  // Zeroed first, so that a bar not treated at x gives 0 and not the caller's old values.
  EA = ES = EI = 0.0;
  int i = 0, k = 0;
  if (!prepara_seccion_trost(a, x, i, k)) return;
  // The sums alter the record they work on; the copy takes those changes, while the moduli updated
  // by prepara_seccion_trost stay in the stored one.
  seccion_barra copia = registro_seccion_barra(a);
  // The hypothesis 0 passed here is not looked up, because the deferred part is switched off.
  const sumas_seccion_trost r =
      sumas_seccion(copia, i, k, x, std::as_const(Barras)[i].t_ini, 0, false);
  EA = r.EA;
  ES = r.ES;
  EI = r.EI;
}

void calcula_sumas_diferidas_seccion(int a, int h, double& EA_eff, double& ES_eff, double& EI_eff,
                                     double x) {
  EA_eff = ES_eff = EI_eff = 0.0;
  int i = 0, k = 0;
  if (!prepara_seccion_trost(a, x, i, k)) return;
  // Copied after the preparation for the same reason as in the instantaneous sums; E_eff is then
  // filled in the copy alone.
  seccion_barra copia = registro_seccion_barra(a);
  const sumas_seccion_trost r =
      calcula_caracteristicas_seccion_tiempo(copia, i, k, x, std::as_const(Barras)[i].t_ini, h);
  EA_eff = r.EA_eff;
  ES_eff = r.ES_eff;
  EI_eff = r.EI_eff;
}

void escribe_caracteristicas_trost() {
  TArchivoTexto f;
  abre_anadir_trost(f, "CAR");
  const double t = TiempoActual;
  for (int i = 1; i <= NumBarras; ++i) {
    const barra& b = std::as_const(Barras)[i];
    // The second condition lets a bar that starts exactly at t count as active up to the reference
    // time, where the strict comparison would reject it.
    const bool activa =
        (b.t_ini < t && t < b.t_fin) ||
        (b.t_ini - t < kToleranciaTiempoTrost && t - TiempoReferencia < kToleranciaTiempoTrost);
    for (int k = 1; k <= kSeccionesPorBarra; ++k) {
      const double Ah = b.Ah[k];
      const double Bh = b.Bh[k];
      const double Ih = b.Ih[k];
      std::string linea = real(t, 8, 2) + entero_trost(i, 4) + entero_trost(k, 4);
      if (activa) {
        // A section never computed has no centroid: its two derived columns read 0.
        const double yg = Ah != 0.0 ? Bh / Ah : 0.0;
        // Parallel axis theorem back to the centroid: Ah = 2, Bh = 1 and Ih = 0.8 give yg = 0.5
        // and Icdg = 0.8 - 0.5 = 0.3.
        const double Icdg = Ah != 0.0 ? Ih - Bh * Bh / Ah : 0.0;
        linea += real(300000000, 10, 0) + " " + real(Ah, 8, 5) + " " + real(Bh, 8, 3) + " " +
                 real(yg, 8, 3) + " " + real(Ih, 10, 6) + " " + real(Icdg, 10, 6);
      } else {
        // The "*" takes one column from the next number, 9 wide instead of 10, so the columns stay
        // aligned with those of active bars.
        linea += "*" + real(300000000, 9, 0) + " " + real(Ah, 8, 5) + " " + real(Bh, 8, 3) + " " +
                 real(0, 8, 3) + " " + real(Ih, 10, 6) + " " + real(0, 10, 6);
      }
      f.escribe_linea(linea);
    }
  }
  f.escribe_linea();
  f.cierra();
}

// Writes two lines for SeccionActual, one after adding each pair of increments. It also advances
// the accumulated totals, so it must be called once per section and step: a second call would add
// the increments again.
void escribe_deformacion_seccion_trost() {
  const int s = SeccionActual;
  const double d1 = std::as_const(IncDeformacion1)[s];
  const double k1 = std::as_const(IncCurvatura1)[s];
  const double d2 = std::as_const(IncDeformacion2)[s];
  const double k2 = std::as_const(IncCurvatura2)[s];
  TArchivoTexto f;
  abre_anadir_trost(f, "DEF");
  // From an accumulated 100e-6, increments of 20e-6 and 5e-6 print 120 on the first line and 125
  // on the second.
  DeformacionAcumulada[s] += d1;
  CurvaturaAcumulada[s] += k1;
  f.escribe_linea((s == 1 ? real(TiempoActual, 8, 2) : blancos(8)) + entero_trost(s, 8) +
                  real(d1 * 1e6, 15, 3) + real(DeformacionAcumulada[s] * 1e6, 11, 3) +
                  real(k1 * 1e6, 12, 3) + real(CurvaturaAcumulada[s] * 1e6, 13, 3));
  DeformacionAcumulada[s] += d2;
  CurvaturaAcumulada[s] += k2;
  // The 16 blanks cover the time and section columns of the line above.
  f.escribe_linea(blancos(16) + real(d2 * 1e6, 15, 3) + real(DeformacionAcumulada[s] * 1e6, 11, 3) +
                  real(k2 * 1e6, 12, 3) + real(CurvaturaAcumulada[s] * 1e6, 13, 3));
  if (s == kSeccionesPorBarra * NumBarras) f.escribe_linea();
  f.cierra();
  // Cleared at every call, not just at the last section, so code that needs the flag must read it
  // before the first one is written.
  EsTiempoDeCarga = false;
}

void escribe_tensiones_activo_trost(int s) {
  TArchivoTexto f;
  abre_anadir_trost(f, "ACT");
  const double t = TiempoActual;
  const seccion_barra& sb = SeccionBarraActual;
  for (int n = 1; n <= sb.familias; ++n) {
    const familia_en_seccion& fam = std::as_const(sb.familia)[n];
    // A family not yet tensioned has no line; at exactly its tensioning time it is already listed.
    if (t < fam.t_tesado) continue;
    f.escribe_linea(real(t, 10, 2) + entero_trost(s, 12) + entero_trost(fam.familia, 17) +
                    real(std::as_const(fam.estado)[2], 20, 2));
  }
  f.cierra();
}

void escribe_tensiones_hormigon_trost(int s) {
  TArchivoTexto f;
  abre_anadir_trost(f, "SIG");
  // Values 1 and 2 of a part's history are the stresses of its top and bottom fibres.
  const auto& historia = std::as_const(HistoriaPartesSeccion)[s];
  for (int j = 1; j <= SeccionTipoActual.num_partes; ++j) {
    // Two lines per part. The second starts with 28 blanks, the width of the time, section and
    // part columns (10 + 10 + 8). The time appears on the first line of each part of section 1.
    for (int fibra = 1; fibra <= 2; ++fibra) {
      std::string linea;
      if (fibra == 1)
        linea = (s == 1 ? real(TiempoActual, 10, 2) : blancos(10)) + entero_trost(s, 10) +
                entero_trost(j, 8);
      else
        linea = blancos(28);
      f.escribe_linea(linea + entero_trost(fibra, 13) + real(historia[j][fibra], 11, 2));
    }
  }
  f.escribe_linea();
  f.cierra();
}

void escribe_tensiones_estructural_trost(int s) {
  TArchivoTexto f;
  abre_anadir_trost(f, "AES");
  for (int p = 1; p <= SeccionTipoActual.num_perfiles; ++p) {
    std::string linea = blancos(10);
    // Section 1 opens the step's block with an empty line and the time, while other sections leave
    // the time's 10 columns blank. A section type without profiles writes nothing at all, not even
    // that empty line.
    if (s == 1) {
      f.escribe_linea();
      linea = real(TiempoActual, 10, 2);
    }
    const seccion_barra& sb = SeccionBarraActual;
    f.escribe_linea(linea + entero_trost(s, 15) + entero_trost(1, 15) +
                    real(std::as_const(sb.acero_estructural)[1], 12, 2) +
                    real(std::as_const(sb.acero_estructural)[2], 13, 2));
  }
  f.cierra();
}

void escribe_tensiones_pasivo_trost(int s) {
  TArchivoTexto f;
  abre_anadir_trost(f, "PSV");
  const seccion_barra& sb = SeccionBarraActual;
  for (int l = 1; l <= SeccionTipoActual.num_capas; ++l) {
    const double sigma = std::as_const(sb.acero_pasivo)[l];
    // The separator, time and section number go with the first layer. Later layers use a width of
    // 30, the 15 + 15 of the section and layer columns, so the layer numbers line up.
    if (l == 1) {
      std::string linea = blancos(10);
      if (s == 1) {
        f.escribe_linea();
        linea = real(TiempoActual, 10, 2);
      }
      f.escribe_linea(linea + entero_trost(s, 15) + entero_trost(1, 15) + real(sigma, 17, 2));
    } else {
      f.escribe_linea(blancos(10) + entero_trost(l, 30) + real(sigma, 17, 2));
    }
  }
  f.cierra();
}

// Appends one line with the values exactly as given: nothing is computed or accumulated here, and
// the file is closed again at each call.
void escribe_relajacion_trost(int s, int f_, double t, double t_ant, double sigma0, double chi_r,
                              double inc) {
  TArchivoTexto f;
  abre_anadir_trost(f, "REL");
  f.escribe_linea(real(t, 10, 2) + real(t_ant, 10, 2) + entero_trost(s, 9) + entero_trost(f_, 8) +
                  real(sigma0, 10, 2) + real(chi_r, 10, 3) + real(inc, 10, 2));
  f.cierra();
}

void escribe_parametros_reologicos_trost(int s, int j, double t, double t0, double Ec,
                                         double inc_fi, double fi_h, double eps_r) {
  TArchivoTexto f;
  abre_anadir_trost(f, "REO");
  // eps_r is printed in millionths and without decimals, so 0.00025 reads 250; Ec is rounded to a
  // whole number.
  f.escribe_linea(real(t, 9, 2) + real(t0, 8, 2) + entero_trost(s, 5) + entero_trost(j, 7) +
                  real(Ec, 12, 0) + real(inc_fi, 10, 2) + real(fi_h, 10, 2) +
                  real(eps_r * 1e6, 11, 0));
  f.cierra();
}
