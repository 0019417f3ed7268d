// Homogenised characteristics of the bar sections at the current time.

#include "vasmo/engine/caracteristicas_vasmo.hpp"

#include <iterator>
#include <string>
#include <utility>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "vasmo/engine/anadidos_vasmo.hpp"
#include "vasmo/engine/fisuracion_vasmo.hpp"
#include "vasmo/engine/leyes_hormigon_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

// Turns the components of each bar section into weighted sums of area, first moment and second
// moment, and stores them in metres in the bar record. The shared walk selects the bars treated at
// the given time, brings the section type into SeccionTipoActual, refreshes the concrete moduli
// and then hands each section to a callback. In the normal pass that callback tests for cracking,
// sums the components and assigns the results. The order matters because the steps communicate
// through globals: the working section type, the tendon ordinates, the cracked flags and the
// reference bar.
TablaFija<double, 1, kMaxFamilias> OrdenadasFamiliasSeccion;

namespace {

// A bar activated at t is treated only while t has not moved past the reference time.
inline constexpr double kToleranciaTiempo = 1e-10;

}  // namespace

bool barra_tratada_en(int i, double t) {
  const barra& b = std::as_const(Barras)[i];
  // Both ends are exclusive here, so a bar is already out at t = t_fin; the activation instant
  // itself is decided by the next line.
  if (b.t_ini < t && t < b.t_fin) return true;
  return b.t_ini == t && t - TiempoReferencia < kToleranciaTiempo;
}

seccion_barra& registro_seccion_barra(int s) {
  if (s < 1 || s > static_cast<int>(SeccionesBarra.size())) {
    throw ErrorRango("Sección de barra " + std::to_string(s) + " fuera de la lista de secciones");
  }
  // Section numbers start at 1 and the vector at 0: section 1 of bar 2 is s = 3 * (2 - 1) + 1 = 4,
  // held at index 3.
  return SeccionesBarra[static_cast<std::size_t>(s - 1)];
}

void posiciona_registro_historia(int s, const seccion_barra& registro) {
  if (SeccionTipoActual.numero == registro.tipo) return;
  // The working copy's place in the list; a copy not taken from the list starts from the end its
  // number points to.
  auto it = SeccionesTipo.begin();
  while (it != SeccionesTipo.end() && it->numero != SeccionTipoActual.numero) ++it;
  const bool sin_lugar = it == SeccionesTipo.end();
  // The direction is chosen by comparing type numbers and is chosen again after each move. With
  // types 1, 2, 3, 4 in the list and type 2 in the working copy, a request for 4 passes through 3
  // and stops at 4.
  bool hacia_delante = SeccionTipoActual.numero < registro.tipo;
  if (sin_lugar && !hacia_delante && !SeccionesTipo.empty()) it = std::prev(SeccionesTipo.end());
  if (sin_lugar && hacia_delante) it = SeccionesTipo.begin();
  // A starting place that was just picked from an end of the list has not been looked at yet, so
  // the first turn examines it without moving.
  bool primero = sin_lugar;
  while (true) {
    if (!primero) {
      if (hacia_delante) {
        if (it != SeccionesTipo.end()) ++it;
      } else if (it == SeccionesTipo.begin()) {
        it = SeccionesTipo.end();
      } else {
        --it;
      }
    }
    primero = false;
    if (it == SeccionesTipo.end()) {
      muestra_mensaje("Sección de barra " + std::to_string(s) + ": no existe la sección tipo " +
                      std::to_string(registro.tipo));
      throw Detencion();
    }
    // Each step overwrites the whole working copy, so anything changed in it and not stored in the
    // list is lost.
    SeccionTipoActual = *it;
    if (SeccionTipoActual.numero == registro.tipo) return;
    hacia_delante = SeccionTipoActual.numero < registro.tipo;
  }
}

void convierte_ordenadas_familias(const seccion_barra& registro) {
  for (int f = 1; f <= registro.familias; ++f) {
    // Metres become centimetres and the sign is reversed: an ordinate of 0.35 gives -35. Entries
    // beyond registro.familias keep their previous values.
    OrdenadasFamiliasSeccion[f] = -100.0 * std::as_const(registro.familia)[f].ordenada;
  }
}

bool cuenta_familia_seccion(const familia_en_seccion& fam, double t) {
  // A family tensioned at 28 with flag 1 is left out at t = 28 and counts at any later time; with
  // flag 0 it already counts at 28, and with flag 2 it never does.
  return (t > fam.t_tesado && fam.tipo != 2) || (t == fam.t_tesado && fam.tipo == 0);
}

void calcula_modulos_partes_hormigon(seccion_barra& registro, int i, int modelo, double t) {
  const double t_ini = std::as_const(Barras)[i].t_ini;
  for (int j = 1; j <= SeccionTipoActual.num_partes; ++j) {
    parte_hormigon& parte = SeccionTipoActual.partes[j];
    const double retraso = parte.retraso_hormigonado;
    if (t <= t_ini + retraso) {
      registro.E[j] = 0.0;  // not cast yet
      continue;
    }
    const composicion_hormigon& comp = std::as_const(ComposicionesHormigon)[parte.composicion];
    // When modelo is 0 and the composition has a non-zero q1, E[j] is left as it was in the
    // record.
    if (modelo != 0 || comp.q1 == 0.0) {
      // The law works in kg/cm2; the sums in t/m2.
      registro.E[j] = 10.0 * calcula_modulo_hormigon_edad(
                                 ModeloModulo, parte.E28, comp.tipo_cemento, comp.fck / 10.0,
                                 t - t_ini - retraso, 0.0, std::as_const(CoefsModulo)[1],
                                 std::as_const(CoefsModulo)[2], FlexibilidadInstantanea);
    }
  }
}

sumas_homogeneizadas suma_componentes_seccion(
    const seccion_tipo& tipo, const PropiedadesPartes& props,
    const TablaFija<double, 1, kMaxPartesHormigon>& modulos, const seccion_barra& registro,
    double t, double t_ini, bool con_familias) {
  sumas_homogeneizadas r;
  const double y_ref = OrdenadaReferencia;
  for (int j = 1; j <= tipo.num_partes; ++j) {
    // At the exact casting time the part passes this test, but calcula_modulos_partes_hormigon has
    // given it a zero modulus, so it adds nothing.
    if (t_ini + std::as_const(tipo.partes)[j].retraso_hormigonado > t) continue;
    const double n = modulos[j] / kModuloReferenciaVasmo;
    const TablaFija<double, 1, 4>& p = props[j];
    r.EA += n * p[kPropArea];
    r.ES += n * p[kPropMomentoEstatico];
    r.EI += n * p[kPropInercia];
  }
  for (int l = 1; l <= tipo.num_capas; ++l) {
    const capa_acero_pasivo& capa = std::as_const(tipo.capas)[l];
    if (t_ini + capa.retraso > t) continue;
    const double n = tipo.modulo_acero_pasivo / kModuloReferenciaVasmo;
    // A layer has no second moment of its own, only the transport term. With E = 2.1e7, n is 0.7;
    // 10 cm2 placed 40 cm above y_ref adds 7 to EA, 280 to ES and 11200 to EI.
    r.EA += n * capa.area;
    r.ES += n * (capa.y - y_ref) * capa.area;
    r.EI += n * (y_ref - capa.y) * (y_ref - capa.y) * capa.area;
  }
  if (con_familias) {
    for (int f = 1; f <= registro.familias; ++f) {
      const familia_en_seccion& fam = std::as_const(registro.familia)[f];
      if (!cuenta_familia_seccion(fam, t)) continue;
      const double n = registro.modulo_pretensado / kModuloReferenciaVasmo;
      const double dy = std::as_const(OrdenadasFamiliasSeccion)[f] - y_ref;
      r.EA += n * fam.Ap;
      r.ES += n * dy * fam.Ap;
      r.EI += n * dy * dy * fam.Ap;
    }
  }
  if (tipo.num_perfiles >= 1 && t_ini + tipo.perfil.retraso <= t) {
    const double n = tipo.modulo_acero_estructural / kModuloReferenciaVasmo;
    const double dy = tipo.perfil.y - y_ref;
    r.EA += n * tipo.perfil.area;
    r.ES += n * dy * tipo.perfil.area;
    // Unlike layers and tendons, the steel part also brings its own second moment, transported
    // from its centroid to y_ref.
    r.EI += n * (dy * dy * tipo.perfil.area + tipo.perfil.inercia);
  }
  return r;
}

void calcula_caracteristicas_seccion(int i, int k, seccion_barra& registro, double t,
                                     double t_ini) {
  convierte_ordenadas_familias(registro);
  const int s = kSeccionesPorBarra * (i - 1) + k;
  // A section flagged as cracked replaces the concrete properties of its type with its own, so the
  // flag must be up to date before this call.
  const PropiedadesPartes& props = std::as_const(SeccionFisurada)[s]
                                       ? std::as_const(SeccionesFisuradas)[s].propiedades
                                       : SeccionTipoActual.propiedades;
  const sumas_homogeneizadas r =
      suma_componentes_seccion(SeccionTipoActual, props, registro.E, registro, t, t_ini, true);
  registro.EA = r.EA;
  registro.ES = r.ES;
  registro.EI = r.EI;
}

void exige_seccion_con_area(int i, int k, double EA) {
  if (EA != 0.0) return;
  muestra_mensaje("Barra " + std::to_string(i) + ", sección " + std::to_string(k) +
                  ": sección sin ningún componente activo (EA = 0). No se pueden calcular sus "
                  "características homogeneizadas");
  throw Detencion();
}

void asigna_caracteristicas_barra(int i, int k, double EA, double ES, double EI) {
  exige_seccion_con_area(i, k, EA);
  barra& b = Barras[i];
  // Ah and Bh are stored before the reference is read, because for section 1 of the reference bar
  // both are the same record. EA = 5000 and ES = 100000 give Ah = 0.5 m2, Bh = 0.1 m3 and a
  // centroid yg of 0.2 m.
  b.Ah[k] = 1e-4 * EA;
  b.Bh[k] = 1e-6 * ES;
  const barra& ref = std::as_const(Barras)[BarraReferencia];
  if (ref.Ah[1] == 0.0) {
    // The reference section has not been computed yet (an inactive reference bar).
    exige_seccion_con_area(BarraReferencia, 1, 0.0);
  }
  const double c = ref.Bh[1] / ref.Ah[1];
  const double yg = b.Bh[k] / b.Ah[k];
  // For section 1 of the reference bar c equals yg, so the bracket vanishes and the offset stored
  // below is 0.
  b.Ih[k] = 1e-4 * EA * (c * c - yg * yg) + 1e-8 * EI;
  CdgSeccion[i][k] = yg;
  DistanciaCdgReferencia[i][k] = c - yg;
  b.Bh[k] = (c - 1e-10 * ES / EA) * 1e-4 * EA;
}

void recorre_secciones_barras(double t,
                              const std::function<void(int i, int k, int s, seccion_barra& registro,
                                                       double t_ini)>& seccion) {
  escribe_mensaje_estado_vasmo("Calculando características de secciones y barras");
  // Cleared for all bars, so those not treated at t keep a zero offset instead of one from an
  // earlier time.
  DistanciaCdgReferencia.llena(TablaFija<double, 1, 3>{});
  for (int i = 1; i <= NumBarras; ++i) {
    Barras[i].Ecref = kModuloReferenciaVasmo;
    if (!barra_tratada_en(i, t)) continue;
    BarraReferencia = ReferenciaPropia ? i : 1;
    const double t_ini = std::as_const(Barras)[i].t_ini;
    for (int k = 1; k <= kSeccionesPorBarra; ++k) {
      const int s = kSeccionesPorBarra * (i - 1) + k;
      seccion_barra& registro = registro_seccion_barra(s);
      // The section type has to be in place before the moduli, which are computed from the parts
      // of SeccionTipoActual.
      posiciona_registro_historia(s, registro);
      calcula_modulos_partes_hormigon(registro, i, ModeloFluencia, t);
      seccion(i, k, s, registro, t_ini);
    }
  }
}

void calcula_caracteristicas_secciones() {
  const double t = TiempoActual;
  // The cracking traces of all the sections go through one opening of the file.
  PasadaAnadidosVasmo pasada;
  recorre_secciones_barras(t, [t](int i, int k, int s, seccion_barra& registro, double t_ini) {
    // NumHipotesis is checked before the first row is read, and the comparison is strict: at the
    // time of that row no section is tested for cracking.
    if (CalculoFisuracion && NumHipotesis >= 1 && t > std::as_const(Hipotesis)[1][1]) {
      bool fisurada = false;
      calcula_seccion_fisurada(registro, SeccionTipoActual, s, fisurada);
      // The flag is only raised here, never lowered, so a section that cracked at an earlier time
      // goes on using its cracked properties.
      if (fisurada) SeccionFisurada[s] = true;
    }
    calcula_caracteristicas_seccion(i, k, registro, t, t_ini);
    asigna_caracteristicas_barra(i, k, registro.EA, registro.ES, registro.EI);
  });
  pasada.termina();
}
