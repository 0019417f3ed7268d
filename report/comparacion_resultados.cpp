#include "report/comparacion_resultados.hpp"

#include <cmath>

#include "common/lectura_numeros.hpp"
#include "common/numericos.hpp"
#include "common/texto.hpp"

namespace report {

namespace {

// The fields of a line at blanks: every character up to the blank trimmed at both ends of the
// line and at the start of each field, runs of blanks counting as one.
std::vector<std::string> campos(const std::string& linea) {
  std::vector<std::string> r;
  std::string resto = recorta(linea);
  for (auto p = resto.find(' '); p != std::string::npos; p = resto.find(' ')) {
    r.push_back(resto.substr(0, p));
    resto = recorta_izquierda(std::string_view(resto).substr(p + 1));
  }
  if (!resto.empty()) r.push_back(std::move(resto));
  return r;
}

}  // namespace

bool difieren_valores(double tolerancia, double final_, double origen_convertido) {
  const double a = std::fabs(final_), b = std::fabs(origen_convertido);
  const double m = maximo_real(a, b), n = minimo_real(a, b);
  if (m == 0) return false;
  return std::fabs((m - n) / m) > tolerancia / 100;
}

std::vector<int> compara_lineas_resultados(const std::string& origen, const std::string& final_,
                                           double factor, double tolerancia) {
  const std::vector<std::string> o = campos(origen), f = campos(final_);
  if (o.size() != f.size()) return {};
  std::vector<int> r(o.size(), kIgual);
  for (std::size_t i = 0; i < o.size(); ++i) {
    double vo = 0, vf = 0;
    bool ok_o = false, ok_f = false;
    lee_real_flag(o[i], vo, ok_o);
    lee_real_flag(f[i], vf, ok_f);
    if (ok_o && ok_f)
      r[i] = difieren_valores(tolerancia, vf, factor * vo) ? kDistinto : kIgual;
    else if (ok_o != ok_f)
      r[i] = kSoloUnLado;
  }
  return r;
}

}  // namespace report
