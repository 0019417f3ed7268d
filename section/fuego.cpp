// Heating of steel members under the standard fire and their critical temperature.
//
// The heating is an explicit march in time. At each step the gas temperature comes from the
// standard curve; the unprotected member takes the net flux (convection with 25 W/m²K and
// radiation with the emissivities and the configuration factor) through its section factor, the
// protected member the flux through the protection (k_p) less the part stored in the protection
// (the exp(phi/10) - 1 term), never a negative increment. Both use c_a at the member's own
// temperature before the step.

#include "section/fuego.hpp"

#include <cmath>
#include <string>

#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "ui/dataset.hpp"

namespace {

constexpr double kStefanBoltzmann = 5.67e-8;   // W/m²K⁴
constexpr double kConveccion = 25.0;           // alpha_c of the standard fire, W/m²K
constexpr double kCeroAbsoluto = 273.0;        // °C to K, as the codes write it
// A step falls on a whole minute when t/60 is within this of an integer (steps that are not
// whole seconds accumulate rounding in t).
constexpr double kToleranciaMinuto = 1e-9;

double divide_nombrando(double a, double b, const char* que) {
  if (b == 0.0 || !std::isfinite(b))
    throw ErrorCalculo(std::string("División por cero al calcular ") + que);
  return a / b;
}

std::string sin_decimales(double x) { return formatea_fijo(x, 0); }

}  // namespace

double calor_especifico_acero(double theta) {
  if (theta < 600.0)
    return 425.0 + 0.773 * theta - 0.00169 * theta * theta + 0.00000222 * theta * theta * theta;
  if (theta < 735.0) return 666.0 + 13002.0 / (738.0 - theta);
  if (theta < 900.0) return 545.0 + 17820.0 / (theta - 731.0);
  return 650.0;
}

double temperatura_gas_iso834(double t) { return 20.0 + 345.0 * std::log10(8.0 * t / 60.0 + 1.0); }

double temperatura_critica_acero(double mu) {
  if (!(mu > 0.0))
    throw ErrorCalculo("Temperatura crítica: el grado de utilización debe ser mayor que 0");
  const double argumento = 1.0 / (0.9674 * std::pow(mu, 3.833)) - 1.0;
  if (!(argumento > 0.0) || !std::isfinite(argumento))
    throw ErrorCalculo("Temperatura crítica: grado de utilización fuera de rango (" +
                       formatea_fijo(mu, 4) + ")");
  return 39.19 * std::log(argumento) + 482.0;
}

double kappa1_fuego(int id) {
  switch (id) {
    case 1: case 2: case 3: case 7: case 8: return 1.0;
    case 4: return 0.70;
    case 5: case 6: return 0.85;
    default: return 0.0;
  }
}

double grado_utilizacion_fuego(double gamma_g, double gamma_q, double xi, double psi2,
                               double fy_235, double fsd_frd) {
  const double eta =
      divide_nombrando(1.0 + psi2 * xi, gamma_g + gamma_q * xi, "el grado de utilización");
  return divide_nombrando(eta, fy_235, "el grado de utilización (fy/235)") * fsd_frd;
}

void LlenaTablaTemperaturaCritica(ui::DataSet& tabla, double kappa) {
  // Every value first, so a kappa outside the formula's domain leaves the table as it was.
  double theta[41];
  for (int i = 1; i <= 40; ++i) theta[i] = temperatura_critica_acero(0.0175 * i * kappa);
  if (!tabla.Active()) tabla.Open();
  tabla.EmptyDataSet();
  for (int i = 1; i <= 40; ++i) {
    tabla.Append();
    tabla.FieldByName("mu,0").SetAsString(formatea_fijo(0.0175 * i, 2));
    tabla.FieldByName("ThetaCrit [C]").SetAsString(sin_decimales(theta[i]));
    tabla.Post();
  }
}

double factor_phi_proteccion(double dp, double cp, double rho_p, double ca, double rho_a,
                             double P) {
  return divide_nombrando(cp * rho_p, ca * rho_a, "el factor de la protección (ca · rhoa)") * dp /
         1000.0 * P;
}

double factor_k_proteccion(double P, double lambda_p, double dp, double phi) {
  if (dp == 0.0) dp = kDpProteccionMinimo;
  return divide_nombrando(P * lambda_p / dp * 1000.0, 1.0 + phi / 3.0, "Pmod (1 + fi/3)");
}

void DefineTablaCalentamiento(ui::DataSet& tabla) {
  tabla.FieldDefs.Clear();
  tabla.FieldDefs.Add("Pto", ui::TipoCampo::ftInteger);
  for (const char* nombre : {"tiempo [min]", "dh,net,c [W/m2]", "dh,net,r [W/m2]", "dh,net [W/m2]",
                             "Theta,g [C]", "Theta,a,Unpr [C]", "Theta,a,Pr [C]"})
    tabla.FieldDefs.Add(nombre, ui::TipoCampo::ftString, 20);
  tabla.CreateDataSet();
}

void DefineTablaTemperaturaCritica(ui::DataSet& tabla) {
  tabla.FieldDefs.Clear();
  tabla.FieldDefs.Add("mu,0", ui::TipoCampo::ftString, 20);
  tabla.FieldDefs.Add("ThetaCrit [C]", ui::TipoCampo::ftString, 20);
  tabla.CreateDataSet();
}

void TFuego::CalculaCalentamiento(ui::DataSet& tabla, double tiempo_total, double phi, double k_p,
                                  double k_u, double dt) {
  if (!(dt > 0.0) || !std::isfinite(dt))
    throw ErrorCalculo("Calentamiento: el incremento de tiempo debe ser mayor que 0");
  if (!std::isfinite(tiempo_total))
    throw ErrorCalculo("Calentamiento: tiempo total no válido");
  if (!(rho_a > 0.0))
    throw ErrorCalculo("Calentamiento: la densidad del acero debe ser mayor que 0");
  const long long n = redondea_par(tiempo_total / dt);

  Phi = 1.0;
  eps_m = (TipoAcero == u'I' || TipoAcero == u'i') ? 0.4 : 0.7;
  eps_f = 1.0;
  double theta_a = 20.0;    // unprotected steel
  double theta_ap = 20.0;   // protected steel
  double theta_g_previa = 20.0;
  const double almacenada = std::exp(phi / 10.0) - 1.0;

  if (!tabla.Active()) tabla.Open();
  tabla.EmptyDataSet();
  for (long long i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) * dt;
    const double theta_g = temperatura_gas_iso834(t);

    const double h_c = kConveccion * (theta_g - theta_a);
    const double h_r = Phi * eps_m * eps_f * kStefanBoltzmann *
                       (std::pow(theta_g + kCeroAbsoluto, 4) - std::pow(theta_a + kCeroAbsoluto, 4));
    const double h_net = h_c + h_r;

    theta_a += dt * k_u / (calor_especifico_acero(theta_a) * rho_a) * h_net;

    const double incremento = dt * k_p / (calor_especifico_acero(theta_ap) * rho_a) *
                                  (theta_g - theta_ap) -
                              almacenada * (theta_g - theta_g_previa);
    if (incremento > 0.0) theta_ap += incremento;
    theta_g_previa = theta_g;

    const double minutos = t / 60.0;
    if (std::fabs(minutos - std::round(minutos)) <= kToleranciaMinuto * std::fmax(1.0, minutos)) {
      tabla.Append();
      tabla.FieldByName("Pto").SetAsInteger(static_cast<int>(i + 1));
      tabla.FieldByName("tiempo [min]").SetAsString(sin_decimales(minutos));
      tabla.FieldByName("dh,net,c [W/m2]").SetAsString(sin_decimales(h_c));
      tabla.FieldByName("dh,net,r [W/m2]").SetAsString(sin_decimales(h_r));
      tabla.FieldByName("dh,net [W/m2]").SetAsString(sin_decimales(h_net));
      tabla.FieldByName("Theta,g [C]").SetAsString(sin_decimales(theta_g));
      tabla.FieldByName("Theta,a,Unpr [C]").SetAsString(sin_decimales(theta_a));
      tabla.FieldByName("Theta,a,Pr [C]").SetAsString(sin_decimales(theta_ap));
      tabla.Post();
    }
  }
}
