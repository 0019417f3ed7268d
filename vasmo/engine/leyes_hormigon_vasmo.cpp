// Concrete laws in time. Each law is written as its formulas read, in their order, so that a
// hand check can follow it line by line. Powers are x^y = exp(y·ln x): a negative base has no
// value (pot() gives NaN and the law refuses the data).
//
// Refusals: a law, code or cement kind without a defined result, or data outside a formula's
// domain, is reported by one message "FUNCTION <function>(): <reason>. Se adopta un valor de 0"
// and the function returns 0. Inside fi() and calcula_retraccion_modelo() the laws throw a local
// FueraDeDominio with the reason, caught once at the top.

#include "vasmo/engine/leyes_hormigon_vasmo.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "common/avisos.hpp"
#include "common/numeros.hpp"

namespace {

// Carries just the reason. The catching function adds its own name through rechaza(), so a helper
// shared by creep and shrinkage, such as tau_retraccion_b3(), is reported under whichever of the
// two called it. calcula_modulo_hormigon_edad() does not throw: it shows its own message or
// returns 0, and callers in the laws turn a modulus that is not positive into this exception.
struct FueraDeDominio {
  std::string motivo;
};

std::string texto(double x) { return formatea_general_sistema(x); }

// Returns the adopted 0 itself, so that a caller can refuse and leave in a single return
// statement.
double rechaza(const std::string& funcion, const std::string& motivo) {
  muestra_mensaje("FUNCTION " + funcion + "(): " + motivo + ". Se adopta un valor de 0");
  return 0;
}

// A zero base with a negative exponent still gives infinity. Neither that nor the NaN is reported
// here: both run on through the formula until the std::isfinite test at the end of fi() or
// calcula_retraccion_modelo() refuses the result.
double pot(double x, double y) {
  if (x < 0 || std::isnan(x)) return std::numeric_limits<double>::quiet_NaN();
  return std::pow(x, y);
}

// The reason is built only when the condition fails.
template <class Motivo>
void exige(bool condicion, Motivo&& motivo) {
  // The conditions are written in the positive sense (x > 0, not x <= 0), so a NaN fails them and
  // is refused as well.
  if (!condicion) throw FueraDeDominio{std::string(motivo())};
}

void exige_perimetro(double perimetro) {
  exige(perimetro > 0, [&] { return "Perímetro nulo o negativo perimetro=" + texto(perimetro); });
}

// λ of the CEB-FIP 1978 analytic laws (creep and shrinkage).
double lambda_ceb78(double humedad) {
  // The power below needs a positive base, so the limit is 110 and not 100. Humidity 70 gives λ =
  // 18341.6458·40^-2.8 + 0.867, about 1.47; humidity 100 gives about 29.9.
  exige(humedad < 110, [&] { return "Humedad relativa no admitida humedad=" + texto(humedad); });
  return 18341.6458 * pot(110 - humedad, -2.8) + 0.867;
}

// Notional size h0 = λ·2·A/u of the CEB-FIP 1978 analytic laws.
double espesor_ficticio_ceb78(double humedad, double area, double perimetro) {
  exige_perimetro(perimetro);
  const double h0 = lambda_ceb78(humedad) * 2 * area / perimetro;
  // h0 is a divisor and the argument of a logarithm in both callers, so a zero area has to stop
  // here.
  exige(h0 > 0, [&] { return "Espesor ficticio nulo area=" + texto(area); });
  return h0;
}

// ---- model B3 shared by shrinkage law 0 and creep law 0 ----

// τsh = 0.45·D²/kt, D = 20·A/u, kt = 10·(t0_secado/7)^0.08·(fck/6.895)^0.25.
double tau_retraccion_b3(double area, double perimetro, double t0_secado, double fck) {
  // These checks also protect the callers: a positive tau_sh is what lets s_b3() divide by it. As
  // an example, area 1, perimetro 4, t0_secado 7 and fck 6.895 give D = 5, kt = 10 and τsh =
  // 0.45·25/10 = 1.125.
  exige_perimetro(perimetro);
  exige(area > 0, [&] { return "Área nula area=" + texto(area); });
  exige(t0_secado > 0,
        [&] { return "Edad de inicio del secado nula o negativa t0_secado=" + texto(t0_secado); });
  exige(fck > 0, [&] { return "Resistencia característica nula o negativa fck=" + texto(fck); });
  const double D = 20 * area / perimetro;
  const double kt = 10 * pot(t0_secado / 7, 0.08) * pot(fck / 6.895, 0.25);
  return 0.45 * D * D / kt;
}

// εsh∞ (in 1e-3): α1·alfa2·(0.026·(w/16.03)^2.1·(fck/0.006895)^-0.28 + 0.27)·E(607)/E(t0 + τsh).
double retraccion_ultima_b3(int tipo_cemento, std::int16_t modelo_modulo, double E28, double fck,
                            double alfa2, double agua, double t0_secado, double tau_sh,
                            double t_inicio, double coef_modulo_1, double coef_modulo_2,
                            double flexibilidad_instantanea) {
  double alfa1 = 0;
  switch (tipo_cemento) {
    case 0:
      alfa1 = 1.0;
      break;
    case 1:
      alfa1 = 0.85;
      break;
    case 2:
      alfa1 = 1.1;
      break;
    default:
      throw FueraDeDominio{"Tipo de cemento no definido tipo_cemento=" +
                           std::to_string(tipo_cemento)};
  }
  // E28 is this function's own copy. The modulus laws 0 to 3 overwrite it through the reference
  // they receive, and that change does not reach the caller.
  auto E = [&](double edad) {
    return calcula_modulo_hormigon_edad(modelo_modulo, E28, tipo_cemento, fck, edad, t_inicio,
                                        coef_modulo_1, coef_modulo_2, flexibilidad_instantanea);
  };
  const double e607 = E(607);
  const double e_secado = E(t0_secado + tau_sh);
  // Besides guarding the division, this stops the law when the modulus function has returned 0
  // after a refusal or for an age not past t_inicio.
  exige(e_secado > 0, [&] {
    return "Módulo de elasticidad nulo o negativo a la edad t0_secado+tau_sh=" +
           texto(t0_secado + tau_sh);
  });
  return alfa1 * alfa2 * (0.026 * pot(agua / 16.03, 2.1) * pot(fck / 0.006895, -0.28) + 0.27) *
         e607 / e_secado;
}

// Share of the drying reached after a time x: 0 before drying starts, which also keeps a negative
// value out of the square root, tanh(1) = 0.76 at x = tau_sh, and tending to 1.
double s_b3(double x, double tau_sh) { return x >= 0 ? std::tanh(std::sqrt(x / tau_sh)) : 0; }

// ---- creep ----

// The creep terms (basic and drying) take both creep factors; q1 neither.
double compliance_b3(int tipo_cemento, std::int16_t modelo_modulo, const datos_fluencia& d) {
  const double a = d.factor_fluencia * d.factor_flexibilidad;
  const double b = d.flexibilidad_instantanea;
  const double t = d.t;
  const double tapl = d.tapl;
  // With q2 to q5 all zero the parameters come from the mix, and a given q1 is replaced too. One
  // nonzero value among the four is enough to take all of them as given, with the multipliers m2
  // to m5 left at 1.
  const bool automatico = d.q2 == 0 && d.q3 == 0 && d.q4 == 0 && d.q5 == 0;
  double q1 = d.q1, q2 = d.q2, q3 = d.q3, q4 = d.q4, q5 = d.q5;
  double m2 = 1, m3 = 1, m4 = 1;
  if (automatico) {
    exige(d.fck > 0,
          [&] { return "Resistencia característica nula o negativa fck=" + texto(d.fck); });
    exige(d.cemento > 0,
          [&] { return "Contenido de cemento nulo o negativo cemento=" + texto(d.cemento); });
    q1 = 126.76949080921192 / std::sqrt(d.fck);
    q2 = 0.9 * std::pow(0.001, -0.9);
    q3 = 0.29 * q2;
    q4 = 0.14;
    m2 = pot(d.fck / 0.006895, -0.9) * pot(d.cemento / 16.03, 0.5) / 0.006895;
    m3 = pot(d.agua / d.cemento, 4) * m2;
    m4 = pot((d.arido_a + d.arido_b) / d.cemento, -0.7) / 0.006895;
  }
  // Q stays 0 when t equals tapl, which fi() can produce when it adopts a loading age. Z would
  // then be 0 and divide Qf; the two logarithms below also vanish, so C is reduced to q1.
  double Q = 0;
  if (t > tapl) {
    const double r = 1.7 * pot(tapl, 0.12) + 8;
    const double Qf = 1 / (0.086 * pot(tapl, 2.0 / 9) + 1.21 * pot(tapl, 4.0 / 9));
    const double Z = pot(tapl, -0.5) * std::log(1 + pot(t - tapl, 0.1));
    Q = Qf * pot(1 + pot(Qf / Z, r), -1 / r);
  }
  // A flexibilidad_instantanea of 1 means "not given". Another value replaces q1, whether computed
  // or supplied, so this must come after the automatic block.
  if (b != 1) q1 = b;
  const double C = a * (q2 * m2 * Q + q3 * m3 * std::log(1 + pot(t - tapl, 0.1)) +
                        q4 * m4 * std::log(t / tapl)) +
                   q1;
  // Conditions other than 1 have basic creep alone and leave before the drying data (perimeter,
  // area, start of drying) are checked, so those may be missing.
  if (d.condicion != 1) return C;

  // Drying creep.
  const double tau_sh = tau_retraccion_b3(d.area, d.perimetro, d.t0_secado, d.fck);
  double m5 = 1;
  if (automatico) {
    q5 = 12000;
    // Start age 0 and compliance 1 make the modulus follow its age law here, even when the data
    // give an instantaneous compliance; that one has already acted through q1.
    const double eps_shu =
        retraccion_ultima_b3(tipo_cemento, modelo_modulo, d.E28, d.fck, d.alfa2, d.agua,
                             d.t0_secado, tau_sh, 0, d.coef_modulo_1, d.coef_modulo_2, 1);
    exige(eps_shu > 0, [&] { return "Retracción última nula o negativa"; });
    m5 = pot(d.fck / 0.006895, -1) * pot(eps_shu, -0.6) / 0.006895;
  }
  // Mean humidity of the section, falling from 1 towards humedad/100 as drying advances: with
  // humedad 60 it tends to 0.6.
  auto H = [&](double x) { return 1 - s_b3(x, tau_sh) * (1 - d.humedad / 100); };
  const double diferencia = std::exp(-8 * H(t)) - std::exp(-8 * H(tapl));
  // Up to 100 % humidity H falls with age, so the later exponential is the larger and the
  // difference is not negative. Above 100 H grows and the square root below would have no value.
  exige(diferencia >= 0,
        [&] { return "Humedad relativa mayor que 100 humedad=" + texto(d.humedad); });
  const double Cd = a * q5 * m5 * std::sqrt(diferencia);
  return C + Cd;
}

// ACI 209R creep coefficient.
double coeficiente_aci(const datos_fluencia& d) {
  // No creep before loading. The test on tapl also keeps zero out of the power -0.118 below.
  if (!(d.t > d.tapl && d.tapl > 0)) return 0;
  exige_perimetro(d.perimetro);
  exige(d.arido_a + d.arido_b != 0, [&] { return "Contenido de áridos nulo"; });
  const double D = d.t - d.tapl;
  const double d6 = pot(D, 0.6);
  // The time term d6/(10 + d6) reaches one half at about 46 days under load, where D^0.6 = 10. The
  // aggregate factor works on arido_a as a percentage of both aggregates: 700 and 1050 give 40 %
  // and 0.88 + 0.0024·40 = 0.976. The air factor stays at 1 until aire passes 6.
  return d.fi_u * d6 / (10 + d6) * 1.25 * pot(d.tapl, -0.118) * (1.27 - 0.0067 * d.humedad) *
         (2.0 / 3) * (1 + 1.13 * std::exp(-0.231 * d.area / d.perimetro)) *
         (0.82 + 0.00264 * d.asiento) *
         (0.88 + 0.0024 * 100 * std::fabs(d.arido_a / (d.arido_a + d.arido_b))) *
         std::max(1.0, 0.46 + 0.09 * d.aire);
}

// CEB-FIP 1978 creep coefficient, analytic form.
double coeficiente_ceb78(const datos_fluencia& d) {
  // Time is capped at 100000, so creep stops growing there, and a load applied at or after that
  // age gives 0.
  const double t = std::min(d.t, 100000.0);
  const double tapl = d.tapl;
  if (!(t > tapl)) return 0;
  const double RH = d.humedad;
  const double h0 = espesor_ficticio_ceb78(RH, d.area, d.perimetro);
  auto beta_d = [](double x) { return pot(x / (x + 328), 1 / 4.2); };
  auto beta_a = [](double x) { return 0.8 * (1 - pot(x / (x + 47), 1 / 2.45)); };
  // Subtracting a logarithm inside the exponential is a division: the factor exp(-log(p)) is 1/p.
  // The same form is used in e below and in es2 of retraccion_ceb78().
  const double fi_f =
      (4.45 - 0.035 * RH) * std::exp(4.4e-5 * h0 - 0.357 / h0 - std::log(pot(h0, 1.0 / 6) / 2.6));
  const double dd = std::exp(std::log(6.95 * pot(h0, 1.25)) + 5.02 / h0);
  const double e = std::exp(0.00144 * h0 - 1.1 / h0 - std::log(1.005 * pot(h0, 0.2954)));
  auto beta_f = [&](double x) { return pot(x / (x + dd), e); };
  // Sum of the recoverable part, which depends on the time under load, the initial part, which
  // falls with the loading age, and the flow part, which is the difference of one age curve
  // between both ages.
  return 0.4 * beta_d(t - tapl) + beta_a(tapl) + fi_f * (beta_f(t) - beta_f(tapl));
}

// Model Code 1990 creep coefficient.
double coeficiente_mc90(const datos_fluencia& d) {
  const double t = d.t;
  const double tapl = d.tapl;
  if (!(t > tapl)) return 0;
  exige_perimetro(d.perimetro);
  const double h = 2 * d.area / d.perimetro;
  exige(h > 0, [&] { return "Espesor ficticio nulo area=" + texto(d.area); });
  // The formula works with fck + 8, which stands under a square root and in a denominator, so it
  // must be strictly positive.
  exige(d.fck + 8 > 0,
        [&] { return "Resistencia característica no admitida fck=" + texto(d.fck); });
  const double RH = d.humedad;
  const double fi_rh = 1 + (1 - RH / 100) / (0.46 * pot(h / 10, 1.0 / 3));
  const double beta_fcm = 5.3 / std::sqrt((d.fck + 8) / 10);
  const double beta_t0 = 1 / (0.1 + pot(tapl, 0.2));
  // Sets how slowly creep develops, limited to 1500. With h = 30 and humedad 80 it is 150·1.48·3 +
  // 250, about 916, so the limit does not act.
  const double beta_h = std::min(1500.0, 150 * (1 + pot(1.2 * RH / 100, 18)) * h / 10 + 250);
  const double beta_c = pot((t - tapl) / (beta_h + t - tapl), 0.3);
  return fi_rh * beta_fcm * beta_t0 * beta_c;
}

// φf2 of the 1978 tables: piecewise linear in k = h0 rounded.
double fi_f2_tablas(long long k) {
  static const double x[] = {50, 100, 200, 400, 800, 1500};
  static const double y[] = {1.82, 1.70, 1.55, 1.40, 1.25, 1.12};
  // Outside the table the last ordinate is taken. This test also bounds the search below: k is at
  // most 1500, so i stops at 5, the last index.
  if (k < 0 || k > 1500) return 1.12;
  if (k <= 50) return 1.82;
  int i = 1;
  while (k > x[i]) ++i;
  // For k = 150 the search stops at i = 2, the stretch from 100 to 200, and gives 1.70 -
  // 0.15·50/100 = 1.625.
  return y[i - 1] + (y[i] - y[i - 1]) * (k - x[i - 1]) / (x[i] - x[i - 1]);
}

// CEB-FIP 1978 creep coefficient with its tables.
double coeficiente_ceb78_tablas(const datos_fluencia& d) {
  const double t = d.t;
  const double tapl = d.tapl;
  if (!(t > tapl)) return 0;
  exige_perimetro(d.perimetro);
  const double RH = d.humedad;
  // The rounded humidity chooses the stretch while the formulas take the exact one. Nothing jumps,
  // because neighbouring stretches agree at their limits: λ is 1, 1.5 and 5 and fi_f1 is 3, 2 and
  // 1 at 40, 70 and 90. A change to one stretch must keep these joints. Humidity 70.3 rounds to 70
  // and gives λ = 1 + 30.3/60 = 1.505.
  const long long k = redondea_par(RH);
  double lambda, fi_f1;
  if (k <= 40) {
    lambda = 1;
    fi_f1 = 3;
  } else if (k <= 70) {
    lambda = 1 + (RH - 40) / 60;
    fi_f1 = 3 - (RH - 40) / 30;
  } else if (k <= 90) {
    lambda = 1.5 + 0.175 * (RH - 70);
    fi_f1 = 2 - 0.05 * (RH - 70);
  } else {
    lambda = 5 + 2.5 * (RH - 90);
    fi_f1 = 1 - 0.02 * (RH - 90);
  }
  const double h0 = lambda * d.area / d.perimetro;
  const double n = 1.012 * pot(h0, 0.3);
  const double D = t - tapl;
  // Starts near 0.25 just after loading and tends to 1; at D = 20 it is 30/60 = 0.5.
  const double beta_d = D != 0 ? (D + 10) / (D + 40) : 0;
  const double X = 75 * pot(tapl, 0.75) / (28 * pot(tapl, 0.75) + 1316);
  const double beta_a = 0.8 * (1 - X - std::log(0.40816326530612246));
  auto beta_f = [&](double x) {
    const double xn = pot(x, n);
    const double x3 = x * x * x;
    // The outer exponent is close to 1 at early ages and falls to 0.5 at about 4642 days, where x³
    // = 1e11.
    return pot((1 + pot(h0, 1.7) / 26600) * xn / (xn + 21.5) + 4 * x3 / (pot(x, 5) + 2.43),
               1e11 / (x3 + 1e11));
  };
  return 0.4 * beta_d + beta_a +
         fi_f1 * fi_f2_tablas(redondea_par(h0)) * (beta_f(t) - beta_f(tapl));
}

// ---- shrinkage ----

double retraccion_b3(int tipo_cemento, std::int16_t modelo_modulo, const datos_retraccion& d) {
  const double tau_sh = tau_retraccion_b3(d.area, d.perimetro, d.t0_secado, d.fck);
  // Unlike the drying term of compliance_b3(), this passes the given start age and instantaneous
  // compliance on to the modulus. A compliance other than 1 makes the modulus the same at both
  // ages, so their ratio is 1.
  const double eps_shu = retraccion_ultima_b3(
      tipo_cemento, modelo_modulo, d.E28, d.fck, d.alfa2, d.agua, d.t0_secado, tau_sh, d.t_inicio,
      d.coef_modulo_1, d.coef_modulo_2, d.flexibilidad_instantanea);
  const double RH = d.humedad;
  double kh;
  // Humidity 50 gives kh = 1 - 0.125 = 0.875. The cubic ends at 0.0588 for 98 %, where the
  // straight line of the last branch begins, and that line also passes through -0.2 at 100 %.
  // Negative values are swelling.
  if (RH <= 98) {
    kh = 1 - pot(RH / 100, 3);
  } else if (RH == 100) {
    kh = -0.2;
  } else {
    kh = 0.0588 - 0.1294 * (RH - 98);
  }
  // The ultimate shrinkage comes in 1e-3, so the factor 1000 takes the result to 1e-6.
  return 1000 * eps_shu * kh * s_b3(d.t - d.t0_secado, tau_sh);
}

// The result is in the unit of eps_shu, since the other factors are plain ratios; the caller
// applies no conversion for this law.
double retraccion_aci(const datos_retraccion& d) {
  if (!(d.t - d.t_inicio > 0)) return 0;
  exige_perimetro(d.perimetro);
  exige(d.t0_secado > 0, [&] {
    return "Edad de inicio del secado nula o negativa t0_secado=" + texto(d.t0_secado);
  });
  const double RH = d.humedad;
  // Both lines give 0.60 at 80 %, so choosing by the rounded humidity hardly moves the result. The
  // second one reaches 0 at 100 %.
  const double g_rh = redondea_par(RH) < 80 ? 1.40 - 0.01 * RH : 3.00 - 0.03 * RH;
  const double g_vs = std::max(0.2, 1.2 * std::exp(-0.0472 * d.area / d.perimetro));
  // A slump of 0.1 or less takes the neutral factor 1 instead of the formula.
  const double g_s = d.asiento <= 0.1 ? 1 : 0.89 + 0.00161 * d.asiento;
  // The two lines meet at psi = 50, where both give 1.0.
  const double g_psi = d.psi >= 50 ? 0.90 + 0.002 * d.psi : 0.30 + 0.014 * d.psi;
  const double g_c = 0.75 + 0.00061 * d.cemento;
  const double g_a = 0.95 + 0.008 * d.aire;
  return d.eps_shu * (d.t - d.t_inicio) / (d.t + 35) * 1.22 * pot(d.t0_secado, -0.10556164) * g_rh *
         g_vs * g_s * g_psi * g_c * g_a;
}

double retraccion_ceb78(const datos_retraccion& d) {
  const double RH = d.humedad;
  // Negative in dry air and positive near saturation: humidity 50 gives -46e-5 and humidity 100
  // gives +10e-5. The minus sign of the return turns this round, so shrinkage comes out positive
  // and swelling negative.
  const double es1 = (7.75e-4 * RH * RH * RH - 0.1565 * RH * RH + 11.0325 * RH - 303.25) * 1e-5;
  const double h0 = espesor_ficticio_ceb78(RH, d.area, d.perimetro);
  const double es2 = std::exp(0.00174 * h0 - 0.32 / h0 - std::log(pot(h0, 0.251) / 1.9));
  const double e = 0.22 * pot(h0, 0.4) * std::exp(-0.00257 * h0 + 0.32 / h0);
  // Development curve from 0 to 1. Times at or before zero are cut to 0, which keeps pot() away
  // from a negative base.
  auto beta_s = [&](double x) { return x <= 0 ? 0 : pot(x / (x + 11.8 * h0 + 16), e); };
  return -es1 * es2 * (beta_s(d.t) - beta_s(-d.t_inicio));
}

double retraccion_mc90(int tipo_cemento, const datos_retraccion& d) {
  const double D = d.t - d.t_inicio;
  if (!(D > 0)) return 0;
  exige_perimetro(d.perimetro);
  // A cement kind outside 0 to 2 keeps beta_sc at 0, which leaves es = 160 whatever the strength;
  // retraccion_ultima_b3() refuses such a kind instead.
  double beta_sc = 0;
  if (tipo_cemento == 0) beta_sc = 5;
  if (tipo_cemento == 1) beta_sc = 4;
  if (tipo_cemento == 2) beta_sc = 8;
  // Already in 1e-6, so the caller does not scale it. Kind 0 with fck 20 gives 160 + 50·(9 - 2.8)
  // = 470.
  const double es = 160 + 10 * beta_sc * (9 - (d.fck + 8) / 10);
  const double RH = d.humedad;
  const double beta_rh = RH >= 99 ? -0.25 : 1.55 * (1 - pot(RH / 100, 3));
  const double h = 2 * d.area / d.perimetro;
  // With h = 10, a drying time of 350 gives sqrt(0.5), about 0.71 of the final value.
  const double beta_s = std::sqrt(D / (D + 350 * (h / 10) * (h / 10)));
  return es * beta_rh * beta_s;
}

}  // namespace

// E28 is input and output: laws 0 to 3 write into it the 28-day modulus they derive from fck, law
// 7 reads the caller's value, and law 5 does neither. Callers that must keep their value have to
// pass a copy. A result of 0 means either a refusal or an age at which the law gives no stiffness,
// so test it before dividing.
double calcula_modulo_hormigon_edad(int modelo, double& E28, int tipo_cemento, double fck, double t,
                                    double t0, double c, double b, double J) {
  static const std::string funcion = "calcula_modulo_hormigon_edad";
  // J = 1 means no compliance was given. Any other valid J, in 1e-6, fixes the modulus regardless
  // of law, age and strength: J = 25 gives 40000.
  if (fck == -1000 || J != 1) {
    // The strength value -1000 comes back as the modulus when no compliance is given. It is
    // negative, so the E > 0 tests of the laws refuse it.
    if (J == 1) return -1000;
    if (J == 0 || !std::isfinite(J)) {
      return rechaza(funcion, "Flexibilidad instantánea no admitida J=" + texto(J));
    }
    return 1 / J / 1e-6;
  }
  const double D = t - t0;
  // Laws 5 and 7 do not use fck, so a negative strength does not stop them here.
  const bool usa_fck = modelo >= 0 && modelo <= 3;
  if (usa_fck && fck < 0) {
    return rechaza(funcion, "Resistencia característica negativa fck=" + texto(fck));
  }
  switch (modelo) {
    case 0:
      // In laws 0 to 2 this exit comes before the assignment, so E28 keeps the caller's value when
      // the age is not past t0.
      if (!(t > t0)) return 0;
      E28 = 4733 * std::sqrt(fck);
      // Independent of age once t is past t0: fck 25 gives E28 = 23665 and a modulus of about
      // 39442.
      return E28 / 0.6;
    case 1:
      if (!(t > t0)) return 0;
      E28 = 4743 * std::sqrt(fck);
      return E28 * std::sqrt(D / (0.85 * D + 4));
    case 2: {
      if (!(t > t0)) return 0;
      E28 = 6008 * std::sqrt(fck);
      // With a negative t0 the age can be past t0 and still not positive, and the power 0.75 needs
      // a positive one. E28 has already been set at this point.
      if (!(t > 0)) return 0;
      const double t75 = std::pow(t, 0.75);
      return E28 * std::sqrt(1.4518 * t75 / (t75 + 5.5));
    }
    case 3: {
      double s;
      switch (tipo_cemento) {
        case 0:
          s = 0.25;
          break;
        case 1:
          s = 0.38;
          break;
        case 2:
          s = 0.20;
          break;
        default:
          return rechaza(funcion,
                         "Tipo de cemento no definido en la ley de módulo 3 tipo_cemento=" +
                             std::to_string(tipo_cemento));
      }
      // This law does not use t0, and E28 is set whatever the age. At t = 28 the exponential below
      // is 1 and the result is E28 itself.
      E28 = 21500 * std::cbrt((fck + 8) / 10);
      if (!(t > 0)) return 0;  // the law's limit at age 0
      return E28 * std::sqrt(std::exp(s * (1 - std::sqrt(28 / t))));
    }
    case 5:
      if (!(t > t0)) return 0;
      if (!(t > 0)) return 0;
      // From age 320 the modulus is held at 34000/9.8·100, the constant returned here.
      if (t >= 320) return 346938.7755102041;
      return (24120 + 1710 * std::log(t)) / 9.8 * 100;
    case 7: {
      if (!(t > t0)) return 0;
      const double base = D * c / (D + b);
      // Negative values, NaN and the infinity of D + b = 0 are refused before the power. With c =
      // 1 and b = 1, an age difference of 28 gives (28/29)^0.1, about 0.997 of E28.
      if (!(base >= 0) || !std::isfinite(base)) {
        return rechaza(funcion, "Coeficientes de la ley de módulo 7 no admitidos c=" + texto(c) +
                                    " b=" + texto(b));
      }
      return E28 * std::pow(base, 0.1);
    }
    default:
      return rechaza(funcion,
                     "Ley de módulo de elasticidad no definida modelo=" + std::to_string(modelo));
  }
}

// Laws 0 to 3 return a total compliance in 1e-6, instantaneous part included, while law 4 returns
// a creep coefficient; coeficiente_fluencia() depends on that difference. The data come by value,
// so the changes to area, humidity, ages and E28 made here stay inside.
double fi(int modelo_fluencia, int tipo_cemento, std::int16_t modelo_modulo, datos_fluencia datos) {
  static const std::string funcion = "fi";
  if (modelo_fluencia < 0 || modelo_fluencia > 4) {
    return rechaza(
        funcion, "Ley de fluencia no definida modelo_fluencia=" + std::to_string(modelo_fluencia));
  }
  datos_fluencia& d = datos;
  d.area = std::fabs(d.area);
  // Condition 2 replaces the humidity for laws 1 to 3. Law 0 expresses it by leaving out the
  // drying term, and law 4 keeps the given humidity.
  if (d.condicion == 2) {
    if (modelo_fluencia == 1) d.humedad = 100;
    if (modelo_fluencia == 2) d.humedad = 96.3;
    if (modelo_fluencia == 3) d.humedad = 99;
  }
  auto modulo = [&](double edad, double J) {
    return calcula_modulo_hormigon_edad(modelo_modulo, d.E28, tipo_cemento, d.fck, edad, 0, 1, 1,
                                        J);
  };
  auto exige_modulo = [](double E, double edad) {
    exige(E > 0, [&] { return "Módulo de elasticidad nulo o negativo a la edad " + texto(edad); });
  };
  double resultado = 0;
  try {
    // At or before loading there is no creep: laws 0 to 3 return their instantaneous compliance,
    // and coeficiente_fluencia() calls this branch on purpose to subtract it.
    if (d.t <= d.tapl) {
      switch (modelo_fluencia) {
        case 0: {
          // A given instantaneous compliance is the result itself.
          if (d.flexibilidad_instantanea != 1) {
            resultado = d.flexibilidad_instantanea;
            break;
          }
          double q1 = d.q1;
          if (d.q2 == 0 && d.q3 == 0 && d.q4 == 0 && d.q5 == 0) {
            exige(d.fck > 0,
                  [&] { return "Resistencia característica nula o negativa fck=" + texto(d.fck); });
            q1 = 126.76949080921192 / std::sqrt(d.fck);
          }
          resultado = q1;
          break;
        }
        case 4:
          resultado = 0;
          break;
        default: {
          const double E0 = modulo(d.tapl, d.flexibilidad_instantanea);
          exige_modulo(E0, d.tapl);
          resultado = 1e6 / E0;
        }
      }
    } else {
      // The creep formulas need a positive loading age, for its logarithm and negative powers.
      // Both ages may move: tapl = -1 with t = 0.05 ends with both at 0.1.
      if (d.tapl <= 0) {
        muestra_mensaje(
            "FUNCTION fi(): El tiempo de aplicación de la carga es memor o igual a cero tapl=" +
            texto(d.tapl) + ". Se adopta un valor de 0.10");
        d.tapl = 0.1;
        // An age below the adopted loading age has no creep yet.
        if (d.t < d.tapl) d.t = d.tapl;
      }
      switch (modelo_fluencia) {
        case 0:
          resultado = compliance_b3(tipo_cemento, modelo_modulo, d);
          break;
        case 4:
          // The table law takes factor_flexibilidad alone; factor_fluencia does not act on it.
          resultado = d.factor_flexibilidad * coeficiente_ceb78_tablas(d);
          break;
        default: {
          // The coefficient of law 1 refers to the modulus at loading, those of laws 2 and 3 to
          // the one at 28 days. The last argument 1 keeps Eref on the age law even when a
          // compliance is given, which then acts through E0 alone.
          const double Eref = modulo(modelo_fluencia == 1 ? d.tapl : 28, 1);
          exige_modulo(Eref, modelo_fluencia == 1 ? d.tapl : 28);
          const double phi = modelo_fluencia == 1   ? coeficiente_aci(d)
                             : modelo_fluencia == 2 ? coeficiente_ceb78(d)
                                                    : coeficiente_mc90(d);
          const double E0 = modulo(d.tapl, d.flexibilidad_instantanea);
          exige_modulo(E0, d.tapl);
          resultado = (1 / E0 + phi * d.factor_fluencia * d.factor_flexibilidad / Eref) * 1e6;
        }
      }
    }
    // Last barrier for a NaN or infinity produced by pot() or a division. It must stay inside the
    // try, because it throws too.
    exige(std::isfinite(resultado), [&] {
      return "Resultado no definido con los datos de la ley de fluencia " +
             std::to_string(modelo_fluencia);
    });
  } catch (const FueraDeDominio& e) {
    return rechaza(funcion, e.motivo);
  }
  return resultado;
}

// Converts what fi() returns into a creep coefficient referred to the modulus at loading. Ages not
// past loading give 0 without calling fi().
double coeficiente_fluencia(int modelo_fluencia, int tipo_cemento, std::int16_t modelo_modulo,
                            double q1, const datos_fluencia& datos) {
  datos_fluencia d = datos;
  if (d.tapl <= 0) d.tapl = 0.1;  // as fi() takes it
  if (!(d.t > d.tapl)) return 0;
  const double J = fi(modelo_fluencia, tipo_cemento, modelo_modulo, d);
  if (J == 0) return 0;  // refused, or no creep at all
  auto modulo = [&](double edad) {
    // A copy for each call, because the modulus function may overwrite it; d.E28 has to reach the
    // second fi() call unchanged.
    double E28 = d.E28;
    return calcula_modulo_hormigon_edad(modelo_modulo, E28, tipo_cemento, d.fck, edad, 0,
                                        d.coef_modulo_1, d.coef_modulo_2,
                                        d.flexibilidad_instantanea);
  };
  if (modelo_fluencia == 4) {
    // Law 4 already gives a coefficient, but referred to the 28-day modulus. J = 2 with E0 = 27000
    // and E28 = 30000 becomes 1.8.
    const double E0 = modulo(d.tapl);
    const double E28 = modulo(28);
    return E0 > 0 && E28 > 0 ? J * E0 / E28 : 0;
  }
  // The creep of the function, J(t, tapl) - J(tapl, tapl), over the instantaneous compliance of
  // the load step: none at loading, whatever instantaneous compliance the law has of its own.
  datos_fluencia carga = d;
  // Equal ages send fi() to its branch without creep, which returns the instantaneous compliance
  // alone.
  carga.t = d.tapl;
  const double fluencia = J - fi(modelo_fluencia, tipo_cemento, modelo_modulo, carga);
  // A nonzero q1 is the instantaneous compliance of the load step and must be in the same 1e-6
  // unit as fi(). Without it the modulus at loading is used: a creep of 50 with E0 = 30000 gives
  // 30000·50·1e-6 = 1.5.
  if (q1 != 0) return fluencia / q1;
  const double E0 = modulo(d.tapl);
  return E0 > 0 ? E0 * fluencia * 1e-6 : 0;
}

double calcula_retraccion_modelo(int modelo, int tipo_cemento, std::int16_t modelo_modulo,
                                 datos_retraccion datos, double factor) {
  static const std::string funcion = "calcula_retraccion_modelo";
  if (modelo < 0 || modelo > 3) {
    return rechaza(funcion, "Ley de retracción no definida modelo=" + std::to_string(modelo));
  }
  datos.area = std::fabs(datos.area);
  // Comes before the data checks, so an age of zero or less gives 0 without a message even with
  // incomplete data.
  if (datos.t <= 0) return 0;
  double resultado = 0;
  try {
    switch (modelo) {
      case 0:
        resultado = factor * retraccion_b3(tipo_cemento, modelo_modulo, datos);
        break;
      case 1:
        resultado = factor * retraccion_aci(datos);
        break;
      case 2:
        // The 1978 law works in plain strain, so it is the one scaled here to 1e-6.
        resultado = factor * 1e6 * retraccion_ceb78(datos);
        break;
      default:
        resultado = factor * retraccion_mc90(tipo_cemento, datos);
        break;
    }
    exige(std::isfinite(resultado), [&] {
      return "Resultado no definido con los datos de la ley de retracción " +
             std::to_string(modelo);
    });
  } catch (const FueraDeDominio& e) {
    return rechaza(funcion, e.motivo);
  }
  return resultado;
}

double calcula_traccion_hormigon(int codigo, double x) {
  // Code 10 gives no tensile strength and is answered before x is checked. The other codes share
  // the formula below: x = 27 gives 0.45·9 = 4.05.
  if (codigo == 10) return 0;
  if (!(x >= 0)) {
    return rechaza("calcula_traccion_hormigon", "Resistencia negativa x=" + texto(x));
  }
  return 0.45 * std::pow(x, 2.0 / 3);
}
