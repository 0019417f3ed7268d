#include "handbook/curva_myvz.hpp"

#include <cmath>

namespace app {

namespace {

bool hay_tramo_alas(const ResistenciasMyVz& r) { return std::fabs(r.mf_rd) > kMomentoAlasNulo; }

// The flange range: V = (1 - (M / Mf,Rd)^2) Vbf,Rd + Vbw,Rd at M = k Mf,Rd / 10.
PuntoMyVz punto_alas(int k, const ResistenciasMyVz& r) {
  const double M = k * r.mf_rd / kPasosCurvaMyVz;
  const double m = M / r.mf_rd;
  return {M, (1.0 - m * m) * r.vbf_rd + r.vbw_rd};
}

// The interaction range: M = Mf,Rd + (MRd - Mf,Rd) k / 10.
PuntoMyVz punto_interaccion(int k, const ResistenciasMyVz& r) {
  const double M = r.mf_rd + (r.mrd - r.mf_rd) * k / kPasosCurvaMyVz;
  return {M, cortante_interaccion_myvz(M, r)};
}

}  // namespace

double cortante_resistente_myvz(const ResistenciasMyVz& r) {
  return hay_tramo_alas(r) ? r.vbw_rd + r.vbf_rd : r.vbw_rd;
}

double cortante_interaccion_myvz(double M, const ResistenciasMyVz& r) {
  // Both senses compare sizes: with |Mf,Rd| >= |MRd| (MRd = 0 included) there is no range left
  // and the quotients below would divide by zero.
  if (std::fabs(r.mf_rd) >= std::fabs(r.mrd)) return 0.0;
  const double radicando = (1.0 - M / r.mrd) / (1.0 - r.mf_rd / r.mrd);
  // Rounding can leave the end of the range a hair past MRd.
  return (1.0 + std::sqrt(radicando > 0.0 ? radicando : 0.0)) / 2.0 * r.vbw_rd;
}

std::vector<PuntoMyVz> curva_myvz_lado(bool momento_positivo, const ResistenciasMyVz& r) {
  std::vector<PuntoMyVz> p;
  const bool alas = hay_tramo_alas(r);
  if (!momento_positivo) {
    p.push_back({r.mrd, 0.0});
    for (int k = kPasosCurvaMyVz; k >= 0; --k) p.push_back(punto_interaccion(k, r));
    if (alas)
      for (int k = kPasosCurvaMyVz; k >= 0; --k) p.push_back(punto_alas(k, r));
  } else {
    if (alas)
      for (int k = 0; k <= kPasosCurvaMyVz; ++k) p.push_back(punto_alas(k, r));
    for (int k = 0; k <= kPasosCurvaMyVz; ++k) p.push_back(punto_interaccion(k, r));
    p.push_back({r.mrd, 0.0});
  }
  return p;
}

std::vector<PuntoMyVz> curva_myvz(const ResistenciasMyVz& negativo,
                                  const ResistenciasMyVz& positivo) {
  std::vector<PuntoMyVz> p = curva_myvz_lado(false, negativo);
  const std::vector<PuntoMyVz> q = curva_myvz_lado(true, positivo);
  p.insert(p.end(), q.begin(), q.end());
  return p;
}

}  // namespace app
