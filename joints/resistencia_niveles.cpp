// Bolt-row resistance of a splice, the ductility test of its rows and the elastic bolt-row force.
//
// A splice bolt works in double shear (2·Fv) and bears on the cover plates ("Alma" on each side of
// the web, "Alas exteriores" and "Alas interiores" on the flanges) and on the base profile (its web
// tw or its flange tf, of the profile's steel). Every bearing value is the bolt's upper bound
// Fb,Rd of the plate, reduced by the row's factor alpha_b·k1/2.5 of that plate and by its
// long-joint factor BetaLj. The flange row is the row named by joint message 80; every other row
// of a splice is a web row.
//
// The elastic force of a bolt comes from the strain plane of the joint's service section (m, kN,
// kN/m², z downwards): the axial force acts at the centroid of part 1 (the base profile), so the
// section carries N and M + N·e about its own centroid, e the distance between the two. The bolt
// line's depth (mm) is measured on the section's z, and the bolt's stress is E·κ·(z − x).
//
// A plate, the base profile or the bolt that a row needs and that is missing ends the request
// naming it.

#include <algorithm>
#include <string>

#include "common/errores.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/modulo_uniones.hpp"
#include "section/seccion.hpp"

namespace joints {

namespace {

// The joint message of the flange row of a splice.
constexpr int kMensajeNivelAlas = 80;

const TMiDM1& modulo() {
  if (MiDM1 == nullptr) throw ErrorPeticion("No se encontraron los datos de la unión");
  return *MiDM1;
}

bool es_nivel_alas(const TNivel_TR& nivel) {
  return nivel.Nombre == app::MensajesUniones[kMensajeNivelAlas];
}

// Bearing of one bolt of the row on the named cover plate.
double aplastamiento_chapa(const TNivel_TR& nivel, const std::string& nombre) {
  const TChapa& c = modulo().ChapaExigida(nombre);
  return tornillo_de(nivel).CalculaResAplastamiento(c.ClaveAcero, c.t);
}

// Bearing of one bolt of the row on the base profile's flange (or web), with the row's factors.
double aplastamiento_perfil(const TNivel_TR& nivel, bool ala) {
  const TPerfil& p = modulo().PerfilBaseExigido();
  const double t = ala ? p.tf() : p.tw();
  return tornillo_de(nivel).CalculaResAplastamiento(modulo().ObtenClaveAceroPerfil(), t) *
         nivel.AlphaK1Perfil * nivel.BetaLj;
}

}  // namespace

double TNivel_TR::CalculaResistencia() const {
  const double cortante = 2 * tornillo_de(*this).CalculaResCortante();
  const double beta = BetaLj;
  if (es_nivel_alas(*this)) {
    const double cubrejuntas =
        aplastamiento_chapa(*this, "Alas exteriores") * AlphaK1Cubrejuntas * beta +
        aplastamiento_chapa(*this, "Alas interiores") * AlphaK1Interior * beta;
    return std::min({cortante, cubrejuntas, aplastamiento_perfil(*this, true)});
  }
  const double cubrejuntas = 2 * aplastamiento_chapa(*this, "Alma") * AlphaK1Cubrejuntas * beta;
  return std::min({cortante, cubrejuntas, aplastamiento_perfil(*this, false)});
}

bool TNivel_TR::FallaDuctilidad() const {
  const double cortante = 2 * tornillo_de(*this).CalculaResCortante();
  const double beta = BetaLj;
  double aplastamiento = 0;
  if (es_nivel_alas(*this)) {
    // Each flange cover plate on its own, as if it carried both shear planes.
    aplastamiento = std::min(
        {2 * aplastamiento_chapa(*this, "Alas exteriores") * AlphaK1Cubrejuntas * beta,
         2 * aplastamiento_chapa(*this, "Alas interiores") * AlphaK1Interior * beta,
         aplastamiento_perfil(*this, true)});
  } else {
    aplastamiento = std::min(aplastamiento_perfil(*this, false),
                             2 * aplastamiento_chapa(*this, "Alma") * AlphaK1Cubrejuntas * beta);
  }
  return cortante < aplastamiento;
}

bool TL_NivelesTR::ValidarDistribucionEsfuerzos(bool forzado) const {
  if (forzado) return false;
  if (Count() == 0) return true;
  for (const auto& nivel : items_)
    if (nivel->FallaDuctilidad()) return true;
  return false;
}

double TNivel_TR::CalculaFuerzaElastica(TSeccion& seccion, double M, double N) const {
  const int tipo = modulo().TipoUnion();
  int primero = 74, segundo = 75;
  if (tipo == kUnionFB) {
    primero = 49;
    segundo = 51;
  } else if (tipo == kUnionF10B || tipo == kUnionF20B) {
    primero = 49;
    segundo = 50;
  }
  double profundidad = 0;  // mm
  if (Nombre == app::MensajesUniones[primero])
    profundidad = z;
  else if (Nombre == app::MensajesUniones[segundo])
    profundidad = nz == 1 ? z : (nz - 1) * pz + z;
  else
    return 0;
  const double As = tornillo_de(*this).As;

  const double e = seccion.CalculaZgParte(1, 0, 0, 0) - seccion.CalculaZg(0, 0, 0);
  double kappa = 0, zn = 0;
  bool soportado = false;  // a plane the section cannot carry is not reported here
  seccion.CalculaCurvatura(kappa, zn, N, M + N * e, 0, soportado);
  const double E = seccion.materiales.leyes[1].modulo;  // kN/m²
  return E * kappa * (profundidad / 1000 - zn) * As / 1e6;
}

}  // namespace joints
