// Bolt resistances and distance limits of EN 1993-1-8 (Tables 3.3 and 3.4), the reader of the
// bolt table of the national-parameter file and the dimensions of a bolt from its designation.
// The bolt's plan drawing is in joints/ventanas/dibujo_tornillo.cpp.
#include "joints/tornillos.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/modulo_uniones.hpp"
#include "section/rutinas_seccion.hpp"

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

namespace {

constexpr double kPi = std::numbers::pi;

// The steel of a plate in the data module's steel list. A key that is not there (or no data
// module) ends the request naming the key: a bearing resistance from a made-up strength would
// pass unnoticed.
const TAcero& acero_de_chapa(const std::string& clave) {
  if (MiDM1 == nullptr) throw ErrorPeticion(aviso_acero_sin_modulo(clave));
  return MiDM1->AceroExigido(clave);
}

// ISO 261 coarse pitch of a whole nominal diameter (mm); 0 when the series has none.
double paso_grueso(int d) {
  struct Paso {
    int d;
    double p;
  };
  static constexpr Paso kPasos[] = {
      {1, 0.25}, {2, 0.4},  {3, 0.5},  {4, 0.7},  {5, 0.8},  {6, 1.0},  {7, 1.0},  {8, 1.25},
      {10, 1.5}, {12, 1.75}, {14, 2.0}, {16, 2.0}, {18, 2.5}, {20, 2.5}, {22, 2.5}, {24, 3.0},
      {27, 3.0}, {30, 3.5}, {33, 3.5}, {36, 4.0}, {39, 4.0}, {42, 4.5}, {45, 4.5}, {48, 5.0},
      {52, 5.0}, {56, 5.5}, {60, 5.5}, {64, 6.0}};
  for (const Paso& p : kPasos)
    if (p.d == d) return p.p;
  return 0.0;
}

// A distance limit: factor·d0 raised to the next whole millimetre (+0.49, halves away from zero).
double limite_distancia(double factor, double d0) {
  return redondea_decimales_exceso(0, factor * d0);
}

}  // namespace

double redondea_cifras_significativas(double x) {
  if (x == 0.0) return 0.0;
  // Negative values are rounded as their magnitude, keeping the sign.
  if (x < 0.0) return -redondea_cifras_significativas(-x);
  const int q = static_cast<int>(std::nearbyint(std::log10(x) - 0.5));
  return redondea_decimales(2 - q, x);
}

void TTornilloTR::LeeTablaDIN7999(const std::string& archivo, const std::string& designacion) {
  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) return;
  bool encontrado = false;
  cabecera_exacta(kCabeceraDIN7999, f, encontrado);
  // Every row up to "EOCab" is examined, the file's last line too; the designation must be the
  // whole first field ("M2" is not "M20").
  while (encontrado && !f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    if (linea.find("EOCab") != std::string::npos) break;
    int n = 0;
    TCampos campos;
    separa_campos(linea, ' ', n, campos);
    if (n < 1 || campos[1] != designacion) continue;
    double* destino[] = {&d, &A, &As, &cmin, &k, &p, &d0, &p1, &p2, &ext, &e, &s, &pmin, &mmin};
    for (int i = 0; i < 14; ++i) {
      bool ok = false;
      lee_real_defecto(campos[i + 2], *destino[i], ok, -99);
      // A field that is not a number is -99, whatever the locale retry made of it.
      if (!ok) *destino[i] = -99;
    }
    break;
  }
  f.cierra();
}

bool TTornilloTR::AsignaDiametro(const std::string& designacion) {
  const double numero = convierte_real_local(designacion.size() > 1 ? designacion.substr(1) : "",
                                             -99999);
  if (numero == -99999 || numero != std::floor(numero) || numero < 1 || numero > 1000)
    return false;
  const double paso = paso_grueso(static_cast<int>(numero));
  if (paso == 0.0) return false;
  d = numero;
  A = redondea_cifras_significativas(kPi * d * d / 4);
  p = paso;
  // ISO 68-1 basic profile: pitch and minor diameters of the thread.
  const double h = p / (2 * std::tan(kPi / 6));
  const double d2 = d - 6 * h / 8;
  const double d3 = d2 - 2 * h / 3;
  As = redondea_cifras_significativas(kPi / 4 * std::pow((d2 + d3) / 2, 2));
  d0 = d + 3;
  mmin = d0 + 15;
  pmin = d0 + 35;
  return true;
}

double TTornilloTR::CalculaResCortante() const {
  return redondea_cifras_significativas(AlphaV * FubTornillo * A / app::GammaM2 / 1000);
}

double TTornilloTR::CalculaResCortanteRelleno() const {
  return redondea_cifras_significativas(CalculaBetaP() * CalculaResCortante());
}

double TTornilloTR::CalculaBetaP() const {
  const double tp = MiDM1 != nullptr ? MiDM1->ChapaUnion.g : 0.0;
  const double denominador = 8 * d + 3 * tp;
  if (denominador <= 0) return 1.0;
  return std::min(9 * d / denominador, 1.0);
}

double TTornilloTR::CalculaResTraccion() const {
  return redondea_cifras_significativas(K2 * FubTornillo * As / app::GammaM2 / 1000);
}

double TTornilloTR::CalculaPretensado() const {
  return redondea_cifras_significativas(0.7 * FubTornillo * As / 1000);
}

double TTornilloTR::CalculaResDeslizamiento(double mu) const {
  return redondea_cifras_significativas(CalculaPretensado() * mu / app::GammaM3ser);
}

double TTornilloTR::CalculaResAplastamiento(const std::string& clave, double t) const {
  if (clave.empty()) return 0;
  const double fu = acero_de_chapa(clave).fu;
  return CalculaAlphaB() * CalculaK1() * fu * d * t / app::GammaM2 / 1000;
}

double TTornilloTR::CalculaK1() const { return 2.5; }
double TTornilloTR::CalculaAlphaB() const { return 1.0; }

double TTornilloTR::CalculaAplastamientoBulon(const std::string& clave, double t) const {
  if (clave.empty()) return 0;
  const double fy = acero_de_chapa(clave).fy;
  return 1.5 * fy * d * t / app::GammaM0 / 1000;
}

double TTornilloTR::CalculaMomentoBulon() const {
  return 1.5 * (kPi * d * d * d / 32) * FybTornillo / app::GammaM0 / 1000;
}

double TTornilloTR::CalculaDiametroResistente() const { return std::sqrt(4 * As / kPi); }

double TTornilloTR::CalculaE1Min() const { return limite_distancia(1.2, d0); }
double TTornilloTR::CalculaE1Pleno() const { return limite_distancia(3.0, d0); }
double TTornilloTR::CalculaE2Min() const { return limite_distancia(1.2, d0); }
double TTornilloTR::CalculaE2Pleno() const { return limite_distancia(1.5, d0); }
double TTornilloTR::CalculaP1Min() const { return limite_distancia(2.2, d0); }
double TTornilloTR::CalculaP1Pleno() const { return limite_distancia(3.75, d0); }
double TTornilloTR::CalculaP2Min() const { return limite_distancia(2.4, d0); }
double TTornilloTR::CalculaP2Pleno() const { return limite_distancia(3.0, d0); }

}  // namespace joints
