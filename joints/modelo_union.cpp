// The derived values of the joint object model: bolt look-up by diameter, plate strengths, design
// and service forces with the second-order moment of a compressed member, and the resistances of
// the reinforcement and slab of a composite joint.
#include "joints/modelo_union.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/modulo_uniones.hpp"

namespace joints {

const TTornilloTR& tornillo_de(const TNivel_TR& nivel) {
  if (nivel.Tornillo == nullptr)
    throw ErrorPeticion("La fila de tornillos " + nivel.Nombre + " no tiene tornillo");
  return *nivel.Tornillo;
}

namespace {

// The steel `clave` of the data module's steel list. A key that is not there (or no data module)
// ends the request naming the key, rather than computing with a made-up strength.
const TAcero& acero_de_lista(const std::string& clave) {
  if (MiDM1 == nullptr) throw ErrorPeticion(aviso_acero_sin_modulo(clave));
  return MiDM1->AceroExigido(clave);
}

// Whole number, ties to the even number.
double redondea_par(double x) { return std::nearbyint(x); }

}  // namespace

TTornilloTR* TLista_TR::BuscaPorDiametro(int n) const {
  for (const auto& t : items_)
    if (t->d == n) return t.get();
  return nullptr;
}

double TChapa::CalculaFyd() const { return acero_de_lista(ClaveAcero).fy / app::GammaM0; }
double TChapa::CalculaT2Cuartos() const { return t * t / 4; }
double TChapa::CalculaMplUnitario() const { return CalculaFyd() * CalculaT2Cuartos() / 1000; }

double TL_Cubrejuntas::MaxValueB() const {
  double maximo = 0;
  for (const auto& c : items_) maximo = std::max(maximo, c->b);
  return maximo;
}

double TSolicitaciones::CalculaVzEd() const { return std::fabs(VEd); }
double TSolicitaciones::CalculaVEser() const { return std::fabs(VEd) / GammaMed; }
double TSolicitaciones::CalculaNEser() const { return redondea_decimales(0, NEd / GammaMed); }

double TSolicitaciones::CalculaExcentricidadMII(double A, double W) const {
  return (1 / X - 1) * W / A;
}

double TSolicitaciones::CalculaMII(double A, double W) const {
  // Without compression there is no second-order moment (an axial force of exactly 0 gives 0
  // whatever the eccentricity).
  if (NEd >= 0) return 0;
  const double e = CalculaExcentricidadMII(A, W);
  if (!std::isfinite(e))
    throw ErrorCalculo("Excentricidad de segundo orden no calculable: factor de pandeo X = " +
                       formatea_general_sistema(X) + ", área = " + formatea_general_sistema(A));
  return NEd * e / 100;
}

double TSolicitaciones::CalculaMyEd(double A, double W) const {
  if (NEd >= 0) return MEd;
  const double signo = MEd + 1e-10 > 0 ? 1.0 : -1.0;
  return MEd + signo * std::fabs(CalculaMII(A, W));
}

double TSolicitaciones::CalculaMEser(double A, double W) const {
  return redondea_decimales(1, CalculaMyEd(A, W) / GammaMed);
}

double TArmaduraPasiva::CalculaAreaBarra() const {
  return redondea_par(std::numbers::pi * Diametro * Diametro / 4);
}
double TArmaduraPasiva::CalculaAreaLosa() const { return redondea_par(b * h); }
double TArmaduraPasiva::CalculaAreaLosa1() const { return redondea_par(b1 * h1); }

double TArmaduraPasiva::CalculaFcd() const {
  const auto guion = Hormigon.find('-');
  const std::string numero =
      guion == std::string::npos ? std::string() : Hormigon.substr(guion + 1, 10);
  const int fck = convierte_entero_sistema(numero);
  return std::nearbyint(fck / app::GammaC * 100) / 100;
}

double TArmaduraPasiva::CalculaFyd() const {
  return redondea_par(acero_de_lista(AceroArmadura).fy / app::GammaS);
}
double TArmaduraPasiva::CalculaResArmadura() const {
  return redondea_par(CalculaAreaBarra() * CalculaFyd() / 1000);
}
double TArmaduraPasiva::CalculaResLosa() const {
  return redondea_par(0.85 * CalculaFcd() * CalculaAreaLosa() / 1000);
}
double TArmaduraPasiva::CalculaResLosa1() const {
  return redondea_par(0.85 * CalculaFcd() * CalculaAreaLosa1() / 1000);
}
double TArmaduraPasiva::CalculaCantoTotal() const { return h + h1; }

}  // namespace joints
