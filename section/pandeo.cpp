// Flexural buckling reduction of the section and the plate sums of the shear buckling check.

#include "section/pandeo.hpp"

#include <cmath>
#include <numbers>

#include "common/errores.hpp"
#include "common/listas.hpp"
#include "common/numericos.hpp"
#include "section/chapas.hpp"
#include "section/seccion.hpp"

double calcula_chi_esbeltez(double lambda, double alpha) {
  const double phi = 0.5 * (1.0 + alpha * (lambda - 0.2) + lambda * lambda);
  return minimo_real(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

double ancho_eficaz_ala(const ecuaciones& leyes, const parte& p, double t) {
  if (!p.es_chapa) return 0.0;
  const double fy = leyes[p.ley].resistencia;
  double c1 = p.chapa_c1, b1 = p.chapa_b1, c2 = p.chapa_c2;
  if (fy > 0.0) {
    const double voladizo = 15.0 * std::sqrt(235000.0 / fy) * t;
    c1 = minimo_real(voladizo, c1);
    b1 = minimo_real(2.0 * voladizo, b1);
    c2 = minimo_real(voladizo, c2);
  }
  return c1 + p.chapa_eint1 + b1 + p.chapa_ancho_libre + c2;
}

namespace {

// Relative slenderness and reduction factor about one axis. A zero critical load (no buckling
// length would make it infinite instead) is a division by zero.
double chi_eje(double N, double E, double inercia, double L, double alpha) {
  if (L == 0.0) throw ErrorCalculo("División por cero");
  const double ncr = std::numbers::pi * std::numbers::pi * E * inercia / (L * L);
  if (ncr == 0.0 || !std::isfinite(ncr)) throw ErrorCalculo("División por cero");
  const double cociente = std::fabs(N) / ncr;
  if (cociente < 0.0) throw ErrorCalculo("Operación de coma flotante no válida");
  return calcula_chi_esbeltez(std::sqrt(cociente), alpha);
}

}  // namespace

double TSeccion::CalculaChiPandeo(double N, double Ly, double Lz, double alpha_y, double alpha_z,
                                  double& L, double& alpha) const {
  const double E = materiales.leyes[datos.partes[1].ley].modulo;
  const double chi_y = chi_eje(N, E, CalculaInerciaY(), Ly, alpha_y);
  const double chi_z = chi_eje(N, E, CalculaInerciaZ(), Lz, alpha_z);
  if (chi_y > chi_z) {
    L = Lz;
    alpha = alpha_z;
    return chi_z;
  }
  L = Ly;
  alpha = alpha_y;
  return chi_y;
}

void TSeccion::CalculaDatosChapas(const TEnteros& almas, const TEnteros& alas_1,
                                  const TEnteros& alas_2, double& termino_alas,
                                  double& suma_tbfy_sen, double& suma_thw2fy, double& suma_btfy_1,
                                  double& suma_btfy_2, double& seno_medio) const {
  termino_alas = 0.0;
  suma_tbfy_sen = 0.0;
  suma_thw2fy = 0.0;
  suma_btfy_1 = 0.0;
  suma_btfy_2 = 0.0;
  double P = 0.0, Q = 0.0, F1 = 0.0, F2 = 0.0;
  for (int i = 1; i <= datos.num_partes; ++i) {
    const parte& p = datos.partes[i];
    // The strength is read only for listed parts (a part of no list may have no law).
    auto fy_parte = [&] { return materiales.leyes[p.ley].resistencia; };
    double b = 0.0, t = 0.0, angulo = 0.0;
    int lado_corto = 0, lado_largo = 0;
    if (esta_en_enteros(i, almas) && p.es_chapa) {
      calcula_dimensiones_chapa(p, b, t, lado_corto, lado_largo, angulo);
      const double fy = fy_parte();
      bool valido = false;
      const double s = std::fabs(std::sin(calcula_angulo_chapa(p, valido)));
      // A circular tube has two walls across each section.
      if (p.tipo_secundario == u'T' || p.tipo_secundario == u't') t = 2.0 * t;
      suma_tbfy_sen += t * b * fy * s;
      P += t * b * fy * s;
      Q += t * b * fy;
      suma_thw2fy += s * s * t * b * b * fy;
    } else if (esta_en_enteros(i, alas_1)) {
      // A part without plate dimensions (neither a plate nor steel) adds nothing: its
      // dimensions would be the search's start values.
      if (!calcula_dimensiones_chapa(p, b, t, lado_corto, lado_largo, angulo)) continue;
      const double fy = fy_parte();
      suma_btfy_1 += b * t * fy;
      const double w = ancho_eficaz_ala(materiales.leyes, p, t);
      F1 += w * t * t * fy;
    } else if (esta_en_enteros(i, alas_2)) {
      if (!calcula_dimensiones_chapa(p, b, t, lado_corto, lado_largo, angulo)) continue;
      const double fy = fy_parte();
      suma_btfy_2 += b * t * fy;
      const double w = ancho_eficaz_ala(materiales.leyes, p, t);
      F2 += w * t * t * fy;
    }
  }
  seno_medio = std::fabs(Q) > 0.00001 ? P / Q : 1.0;
  termino_alas = maximo_real(F1, F2);
}

int TSeccion::CalculaClase(TEnteros& clases, double N, double angulo) {
  // The failure plane of N: the moment (10.0) is not read on that path, and -99 means no plane is
  // given.
  const int clase = ClasificaPlastico(1, clases, angulo, N, 10.0, true, -99.0, -99.0);
  if (clase != 3) return clase;
  return ClasificaElastico(1, clases, angulo, N, 10.0, true, -99.0, -99.0);
}
