#include "joints/tornillos.hpp"

namespace joints {

double FybTornillo = 0;
double FubTornillo = 0;
double AlphaV = 0.6;
double K2 = 0.9;

void reinicia_tornillos() {
  FybTornillo = FubTornillo = 0;
  AlphaV = 0.6;
  K2 = 0.9;
}

double redondea_cifras_significativas(double x) { return x; }

void TTornilloTR::LeeTablaDIN7999(const std::string&, const std::string&) {}
bool TTornilloTR::AsignaDiametro(const std::string&) { return false; }
double TTornilloTR::CalculaResCortante() const { return 0; }
double TTornilloTR::CalculaResCortanteRelleno() const { return 0; }
double TTornilloTR::CalculaBetaP() const { return 0; }
double TTornilloTR::CalculaResTraccion() const { return 0; }
double TTornilloTR::CalculaPretensado() const { return 0; }
double TTornilloTR::CalculaResDeslizamiento(double) const { return 0; }
double TTornilloTR::CalculaResAplastamiento(const std::string&, double) const { return 0; }
double TTornilloTR::CalculaK1() const { return 2.5; }
double TTornilloTR::CalculaAlphaB() const { return 1.0; }
double TTornilloTR::CalculaAplastamientoBulon(const std::string&, double) const { return 0; }
double TTornilloTR::CalculaMomentoBulon() const { return 0; }
double TTornilloTR::CalculaDiametroResistente() const { return 0; }
double TTornilloTR::CalculaE1Min() const { return 0; }
double TTornilloTR::CalculaE1Pleno() const { return 0; }
double TTornilloTR::CalculaE2Min() const { return 0; }
double TTornilloTR::CalculaE2Pleno() const { return 0; }
double TTornilloTR::CalculaP1Min() const { return 0; }
double TTornilloTR::CalculaP1Pleno() const { return 0; }
double TTornilloTR::CalculaP2Min() const { return 0; }
double TTornilloTR::CalculaP2Pleno() const { return 0; }
void TTornilloTR::Dibuja(ui::Image&, int, double, double, double, double, double) const {}

}  // namespace joints
