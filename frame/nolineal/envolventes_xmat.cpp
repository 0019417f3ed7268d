// Envelope files of the non-linear frame model.

#include "frame/nolineal/envolventes_xmat.hpp"

#include <array>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/envolventes_nl.hpp"
#include "common/numeros.hpp"
#include "common/registros_puente.hpp"
#include "common/texto.hpp"
#include "frame/nolineal/lectura_xmat.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

using Fuerzas = std::array<double, 4>;  // N, V, M f.ref, M cdg

// The four forces of one hypothesis at a bar section; false after the reader's message.
bool lee_fuerzas(int hipotesis, int barra, int seccion, Fuerzas& F) {
  // Components are numbered from 1 for the reader and stored from 0. On a failure F may hold a mix
  // of new and old values, so callers must drop it.
  for (int c = 1; c <= 4; ++c) {
    double v = 0;
    bool fallo = false;
    lee_esfuerzos_hipotesis(hipotesis, barra, seccion, c, v, fallo);
    if (fallo) return false;
    F[static_cast<std::size_t>(c - 1)] = v;
  }
  return true;
}

// Scales all four forces by the same factor, so a row keeps the forces that act together with the
// governing component, not four separate extremes.
void suma(Fuerzas& a, double f, const Fuerzas& F) {
  for (std::size_t i = 0; i < 4; ++i) a[i] += f * F[i];
}

std::string hip5(int h) { return alinea_derecha(entero_a_texto(h), 5); }
std::string factor(double f) { return formatea_fijo(f, 2, 8); }

// The two load kinds print a favourable factor of 0 because combina leaves their favourable
// effects out; only permanent loads carry a second factor.
void escribe_definicion(TArchivoTexto& f, const TEnvolvente& env) {
  f.escribe_linea("[DEFINICIÓN DE LA ENVOLVENTE]");
  f.escribe_linea("[Carácter Hip\\Num. Hip.\\gamma desfav\\gamma fav]");
  for (const THips& t : env.terminos_p)
    for (int i = 0; i < t.hipotesis.longitud(); ++i)
      f.escribe_linea("PERM            " + hip5(t.hipotesis[i]) + " " + factor(t.factores_1[i]) +
                      " " + factor(t.factores_2[i]));
  for (const THips& t : env.terminos_c)
    for (int i = 0; i < t.hipotesis.longitud(); ++i)
      f.escribe_linea("SC Compatible   " + hip5(t.hipotesis[i]) + " " + factor(t.factores_1[i]) +
                      " " + factor(0));
  for (const THips& t : env.terminos_i)
    for (int i = 0; i < t.hipotesis.longitud(); ++i)
      f.escribe_linea("SC Incompatible " + hip5(t.hipotesis[i]) + " " + factor(t.factores_1[i]) +
                      " " + factor(0));
}

// Max and Min of one bar section; false when a hypothesis has no results.
bool combina(const TEnvolvente& env, int k, int barra, int seccion, Fuerzas& max, Fuerzas& min) {
  // Only component c decides signs and factors; the other three forces follow it.
  const std::size_t c = static_cast<std::size_t>(k - 1);
  max = {};
  min = {};
  Fuerzas F{};
  for (const THips& t : env.terminos_p)
    for (int i = 0; i < t.hipotesis.longitud(); ++i) {
      if (!lee_fuerzas(t.hipotesis[i], barra, seccion, F)) return false;
      const double gd = t.factores_1[i], gf = t.factores_2[i];
      // With factors 1.35 and 1.00, F[c] = -10 adds -10 to max and -13.5 to min. When F[c] is 0
      // both sides take the favourable factor, and the other three forces still enter.
      suma(max, F[c] > 0 ? gd : gf, F);
      suma(min, F[c] >= 0 ? gf : gd, F);
    }
  for (const THips& t : env.terminos_c)
    for (int i = 0; i < t.hipotesis.longitud(); ++i) {
      if (!lee_fuerzas(t.hipotesis[i], barra, seccion, F)) return false;
      // Each hypothesis enters exactly one side. A zero F[c] goes to min, taking its accompanying
      // forces there.
      suma(F[c] > 0 ? max : min, t.factores_1[i], F);
    }
  for (const THips& t : env.terminos_i) {
    Fuerzas bmax{}, bmin{};
    for (int i = 0; i < t.hipotesis.longitud(); ++i) {
      if (!lee_fuerzas(t.hipotesis[i], barra, seccion, F)) return false;
      const double psi = t.factores_1[i];
      Fuerzas pF{};
      suma(pF, psi, F);
      // The comparison is made after applying psi, and the whole vector is kept. Products 4, 7 and
      // -3 leave 7 in bmax and -3 in bmin; if all were positive, bmin would stay zero and add
      // nothing. On a tie the first hypothesis stays.
      if (pF[c] > bmax[c]) bmax = pF;
      if (pF[c] < bmin[c]) bmin = pF;
    }
    suma(max, 1.0, bmax);
    suma(min, 1.0, bmin);
  }
  return true;
}

// The axial force has three decimals and the other forces two, all in width 10.
std::string valores(const Fuerzas& v) {
  return formatea_fijo(v[0], 3, 10) + " " + formatea_fijo(v[1], 2, 10) + " " +
         formatea_fijo(v[2], 2, 10) + " " + formatea_fijo(v[3], 2, 10);
}

}  // namespace

// Any k other than 1 to 3 gets the centroid title, so the caller must check the range first.
std::string titulo_envolvente_xmat(int k) {
  switch (k) {
    case 1:
      return "Axiles";
    case 2:
      return "Cortante";
    case 3:
      return "Momento fibra de referencia";
    default:
      return "Momento cdg";
  }
}

std::string sufijo_envolvente_xmat(int k) {
  switch (k) {
    case 1:
      return "-N";
    case 2:
      return "-V";
    case 3:
      return "-Mfr";
    case 4:
      return "-Mcdg";
    default:
      return "";
  }
}

bool escribe_envolventes_xmat(int k, EnvolventesEscritas* escritas) {
  // Stands in for the caller's record when none is given, so the code below needs no null checks.
  EnvolventesEscritas propias;
  EnvolventesEscritas& r = escritas != nullptr ? *escritas : propias;
  r = EnvolventesEscritas{};
  if (k < 1 || k > 4) return false;
  int num = 0;
  TEnvolventes envolventes;
  lee_envolventes_xmat(num, envolventes);

  for (int e = 1; e <= envolventes.longitud(); ++e) {
    const TEnvolvente& env = envolventes[e - 1];
    const std::string nombre =
        BaseModeloNL + ".ENV" + entero_a_texto(e) + sufijo_envolvente_xmat(k);
    TArchivoTexto f;
    crea_archivo_vasmo(f, nombre);
    // An envelope whose file cannot be created appears in neither list, and the remaining ones are
    // still written.
    if (!f.abierto()) continue;  // reported by the creation helper
    // Set before the first write, so that an exception or an early return leaves the name of the
    // partial file in the record.
    r.incompleta = nombre;       // until its last line is written
    f.escribe_linea("Envolvente de " + titulo_envolvente_xmat(k));
    f.escribe_linea("TÍTULO ENVOLVENTE: " + env.nombre);
    escribe_definicion(f, env);
    f.escribe_linea(
        "[ENVOLVENTE Barra\\Sec\\max\\Axil\\Cortante\\Momento f.ref\\ Momento cdg\\min\\Axil"
        "\\Cortante\\Momento f.ref\\ Momento cdg]");
    for (int b = 0; b < env.barras.longitud(); ++b)
      for (int s = 1; s <= 3; ++s) {
        Fuerzas max{}, min{};
        if (!combina(env, k, env.barras[b], s, max, min)) {
          // Envelopes finished earlier stay in completas, while incompleta still names this one.
          f.cierra();
          return false;
        }
        f.escribe_linea(hip5(env.barras[b]) + hip5(s) + " max " + valores(max) + " " + " min " +
                        valores(min) + " ");
      }
    f.cierra();
    // Recorded as complete only once the file is closed.
    r.completas.push_back(nombre);
    r.incompleta.clear();
  }
  return true;
}

bool genera_envolventes_xmat(int k, EnvolventesEscritas* escritas) {
  if (k < 1 || k > 4) return false;
  // The structure must be loaded before the lengths and angles are computed from it.
  lee_estructura_xmat(BaseModeloNL, CarpetaModeloNL + "secciones\\", CarpetaModeloNL + "materiales",
                      true, 1);
  calcula_longitud_angulo_barras();
  return escribe_envolventes_xmat(k, escritas);
}
