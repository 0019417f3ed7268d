// The stress a tendon keeps from its tensioning on, in a free member with two straight tendons at
// its centroid (tests/data/formas_cerradas/postesado: 50 x 100 cm, 140 t on 10 cm2 each, no
// friction, tensioned at 28 and at 60 days; no creep, shrinkage or relaxation). Checked by hand:
// the concrete shortens by P/(Ac·Ec + Ap·Ep) under a transfer, which a pre-tensioned tendon, bonded
// as it is released, loses in full; a post-tensioned one is jacked against the member already
// shortened and keeps its 14,000 kg/cm2, and only the transfers after its own shorten it.
// Ec by the Model Code 1990 law: 21,500·((fck + 8)/10)^(1/3) MPa at 28 days (fck 40 MPa), times
// exp(s/2·(1 - √(28/t))) at age t, s = 0.20 for the rapid hardening high strength cement of
// the composition; 1 MPa = 10 kg/cm2.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "vasmo/engine/calculo_trost_vasmo.hpp"
#include "vasmo/engine/calculo_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/tests/ayuda_calculo_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"

namespace {

constexpr double kTensionTesado = 14000.0;   // kg/cm2: 140 t on 10 cm2
constexpr double kFuerzaTesado = 140000.0;   // kg
constexpr double kAreaTendon = 10.0;         // cm2
constexpr double kModuloTendon = 1950000.0;  // kg/cm2
constexpr double kAreaPieza = 5000.0;        // cm2

// Modulus of the concrete at age t (kg/cm2).
double modulo_hormigon_pieza(double t) {
  const double E28 = 21500.0 * std::cbrt((40.0 + 8.0) / 10.0);
  return 10.0 * E28 * std::exp(0.20 / 2.0 * (1.0 - std::sqrt(28.0 / t)));
}

// Stress lost by a bonded tendon when a force P is transferred to the section of Ec at age t with
// n tendons in it.
double acortamiento_transferencia(double t, int tendones) {
  return kFuerzaTesado /
         (kAreaPieza * modulo_hormigon_pieza(t) + tendones * kAreaTendon * kModuloTendon) *
         kModuloTendon;
}

// The tendon stress of family f at section 2 by time, from the lines "t s f ... sigma" of an
// .ACT (step-by-step: five fields) or a T.ACT (age-adjusted run: four fields).
std::map<double, double> tensiones_familia_act(const std::string& act, int f, int campos) {
  std::map<double, double> r;
  std::istringstream in(act);
  std::string linea;
  while (std::getline(in, linea)) {
    std::istringstream c(linea);
    double t = 0, previa = 0, sigma = 0;
    int s = 0, familia = 0;
    if (!(c >> t >> s >> familia)) continue;
    if (campos == 5 ? !(c >> previa >> sigma) : !(c >> sigma)) continue;
    if (s == 2 && familia == f) r[t] = sigma;
  }
  return r;
}

// The concrete stress of section 2 by time, the mean of its two fibres (.SIG: the part's line
// with the time, bar, section and part, then its bottom fibre's).
std::map<double, double> tensiones_hormigon_sig(const std::string& sig) {
  std::map<double, double> r;
  std::istringstream in(sig);
  std::string linea;
  while (std::getline(in, linea)) {
    std::istringstream c(linea);
    double t = 0, y = 0, arriba = 0, abajo = 0;
    int b = 0, s = 0, p = 0;
    if (!(c >> t >> b >> s >> p >> y >> arriba) || s != 2) continue;
    std::getline(in, linea);
    std::istringstream d(linea);
    if (d >> y >> abajo) r[t] = (arriba + abajo) / 2;
  }
  return r;
}

class TransferenciaPretensado : public PruebaCalculoVasmo {
 protected:
  void prepara(int tipo1, int tipo2, const char* relajacion) {
    reinicia_modelo_vasmo();
    reinicia_rigideces_vasmo();
    avisos_registrados().limpia();
    const auto tipo = [](int t, int f) {
      return std::to_string(t) + "            postesa la familia " + std::to_string(f);
    };
    copia_fixture("formas_cerradas/postesado.VMR", {{tipo(1, 1), tipo(tipo1, 1)},
                                                    {tipo(1, 2), tipo(tipo2, 2)},
                                                    {"0            sin relajacion", relajacion}});
    copia_fixture("formas_cerradas/postesado.MTA");
    copia_fixture("formas_cerradas/postesado1.hip");
    copia_fixture("formas_cerradas/postesado2.hip");
    fija_trabajo_vasmo(sistema("postesado.VMR"));
  }
};

// Without a relaxation law, and with the CEB law at a relaxation factor of 0, the step-by-step
// run: the first family after its transfer (listed at 28.5 days, whose modulus takes the strain)
// and after the second's (60.5 days: the section that takes the second transfer holds the first
// tendon, and the second one too when it is pre-tensioned), and the second family, to the end
// (1000 days).
TEST_F(TransferenciaPretensado, SoloElPretesoPierdeElAcortamientoDeSuPropioTesado) {
  for (const char* relajacion : {"0            sin relajacion", "2            CEB\r\n19000 0"}) {
    for (const int tipo : {0, 1}) {
      SCOPED_TRACE(std::string(relajacion) + ", tipo " + std::to_string(tipo));
      prepara(tipo, tipo, relajacion);
      calcula_vasmo_opcion(nullptr, nullptr);
      for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
      const auto f1 = tensiones_familia_act(lee_bytes("postesado.ACT"), 1, 5);
      const auto f2 = tensiones_familia_act(lee_bytes("postesado.ACT"), 2, 5);
      ASSERT_EQ(f1.size(), 3u);
      ASSERT_EQ(f2.size(), 2u);
      const double propio1 = tipo == 0 ? acortamiento_transferencia(28.5, 1) : 0.0;
      const double propio2 = tipo == 0 ? acortamiento_transferencia(60.5, 2) : 0.0;
      EXPECT_NEAR(f1.at(28.5), kTensionTesado - propio1, 0.01);
      const int adheridos = tipo == 0 ? 2 : 1;  // tendons in the section of the second transfer
      EXPECT_NEAR(f1.at(60.5),
                  kTensionTesado - propio1 - acortamiento_transferencia(60.5, adheridos), 0.01);
      EXPECT_NEAR(f1.at(1000.0), f1.at(60.5), 0.005);
      EXPECT_NEAR(f2.at(60.5), kTensionTesado - propio2, 0.01);
      EXPECT_NEAR(f2.at(1000.0), f2.at(60.5), 0.005);
      // Statics: the member is free, so the concrete's force balances the tendons' at every time
      // listed (kg): a post-tensioned transfer is carried by the concrete and the tendons bonded
      // before it, not by its own.
      for (const auto& [t, sigma] : tensiones_hormigon_sig(lee_bytes("postesado.SIG"))) {
        const double tendones = kAreaTendon * (f1.at(t) + (f2.count(t) ? f2.at(t) : 0.0));
        EXPECT_NEAR(sigma * kAreaPieza + tendones, 0.0, 0.05 * kAreaPieza) << "t = " << t;
      }
    }
  }
  // The figure of the pre-tensioned transfer, 14,000 - 148.82.
  EXPECT_NEAR(kTensionTesado - acortamiento_transferencia(28.5, 1), 13851.18, 0.005);
}

// The age-adjusted run at the first transfer (28 days, the section's modulus at 28 days; the
// post-tensioned tendon is not yet in the section it shortens).
TEST_F(TransferenciaPretensado, TambienEnElMetodoDelModuloAjustado) {
  for (const int tipo : {0, 1}) {
    SCOPED_TRACE("tipo " + std::to_string(tipo));
    prepara(tipo, tipo, "0            sin relajacion");
    ejecuta_calculo_trost(nullptr);
    for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;
    const auto f1 = tensiones_familia_act(lee_bytes("postesadoT.ACT"), 1, 4);
    ASSERT_TRUE(f1.count(28.0));
    EXPECT_NEAR(f1.at(28.0),
                tipo == 0 ? kTensionTesado - acortamiento_transferencia(28.0, 1) : kTensionTesado,
                0.01);
  }
}

}  // namespace
