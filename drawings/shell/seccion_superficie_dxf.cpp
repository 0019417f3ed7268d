#include "drawings/shell/seccion_superficie_dxf.hpp"

#include <cmath>
#include <numbers>

#include "common/avisos.hpp"
#include "common/texto.hpp"
#include "dxf/archivo_dib.hpp"

namespace {

bool finito(double v) { return std::isfinite(v); }

// The circle and arc of section i, or the message that refuses it.
std::string calcula_seccion(const DatosSuperficieCurvatura& d, int i, SeccionSuperficie& s) {
  const double f = static_cast<double>(i) / d.nSecLong;
  const double alfa = d.alfa * std::numbers::pi / 180.0;
  s.x = i * d.L / d.nSecLong;
  s.y0 = 0.0;
  s.z0 = d.L * std::sin(alfa) / std::cos(alfa);
  s.y1 = d.yi + (d.yf - d.yi) * f;
  s.z1 = d.zi + (d.zf - d.zi) * f;
  s.R = 1.0 / (1.0 / d.Ri + (1.0 / d.Rf - 1.0 / d.Ri) * f);
  const std::string n = std::to_string(i);
  for (double v : {s.x, s.z0, s.y1, s.z1, s.R})
    if (!finito(v)) return kSuperficieNoValida + n;

  const double y0 = s.y0, z0 = s.z0, y1 = s.y1, z1 = s.z1, R = s.R;
  const double dy = y0 - y1, dz = z0 - z1;
  if (dy == 0.0) return kSuperficieMismaY + n;
  // A circle through both points needs a radius of at least half their distance (a negative
  // one, as the reader's failure value, is below it too).
  if (R < 0.5 * std::hypot(dy, dz)) return kSuperficieRadio + n;
  const double sy = y0 * y0 - y1 * y1, sz = z0 * z0 - z1 * z1;
  const double m = 1.0 / ((dz / dy) * (dz / dy) + 1.0);
  const double b = m * (-0.5 * (sy + sz) * dz / (dy * dy) - z0 + (dz / dy) * y0);
  const double g = m * ((sy + sz) * (sy + sz) / 4.0 / (dy * dy) + y0 * y0 + z0 * z0 - R * R);
  // At a radius of exactly half the distance the discriminant is zero; rounding must not make
  // it negative.
  const double discriminante = std::fmax(0.0, b * b - g);
  s.zc = -std::sqrt(discriminante) - b;
  s.yc = (sy + sz - 2.0 * s.zc * dz) / (2.0 * dy);
  // The angles of the two edge points seen from the centre, taken in their quadrant: the plain
  // arc tangent of the end angle would pick the opposite point of the circle whenever the second
  // edge point lies left of the centre (both agree otherwise).
  const double t0 = std::atan2(z0 - s.zc, y0 - s.yc);
  const double t1 = std::atan2(z1 - s.zc, y1 - s.yc);
  s.y.clear();
  s.z.clear();
  for (int j = 0; j <= d.nSecTransv; ++j) {
    const double t = t0 + (t1 - t0) * j / d.nSecTransv;
    const double y = s.yc + R * std::cos(t), z = s.zc + R * std::sin(t);
    if (!finito(y) || !finito(z)) return kSuperficieNoValida + n;
    s.y.push_back(y);
    s.z.push_back(z);
  }
  return "";
}

}  // namespace

std::string calcula_superficie_curvatura(const DatosSuperficieCurvatura& d,
                                         std::vector<SeccionSuperficie>& secciones) {
  secciones.clear();
  if (d.nSecLong < 1 || d.nSecTransv < 1) return kSuperficieDivisiones;
  for (int i = 0; i <= d.nSecLong; ++i) {
    SeccionSuperficie s;
    const std::string error = calcula_seccion(d, i, s);
    if (!error.empty()) return error;
    secciones.push_back(std::move(s));
  }
  return "";
}

bool escribe_superficie_dxf(const DatosSuperficieCurvatura& d, const std::string& nombre_archivo) {
  std::vector<SeccionSuperficie> secciones;
  const std::string error = calcula_superficie_curvatura(d, secciones);
  if (!error.empty()) {
    muestra_mensaje(error);
    return false;
  }
  TArchivoDib dibujo;
  dibujo.Tipo = "DXF";
  dibujo.NombreArchivo = nombre_archivo;
  dibujo.AbreDXF();
  int handle = 100;
  for (const SeccionSuperficie& s : secciones) {
    const TReales x(s.y.size(), s.x);
    dibujo.DibujaPolilinea(x, s.y, s.z, 1, "CONTINUOUS", "BASE", handle, true);
  }
  for (int j = 0; j <= d.nSecTransv; ++j) {
    TReales x, y, z;
    for (const SeccionSuperficie& s : secciones) {
      x.push_back(s.x);
      y.push_back(s.y[j]);
      z.push_back(s.z[j]);
    }
    dibujo.DibujaPolilinea(x, y, z, 1, "CONTINUOUS", "BASE", handle, true);
  }
  dibujo.CierraDXF();
  return true;
}

std::string carpeta_superficie_dxf(const std::string& carpeta) {
  if (carpeta.empty() || termina_en(carpeta, "\\")) return carpeta;
  return carpeta + "\\";
}

std::string nombre_superficie_dxf(const std::string& nombre) {
  const std::size_t punto = nombre.rfind('.');
  const std::size_t barra = nombre.rfind('\\');
  std::string extension;
  if (punto != std::string::npos && (barra == std::string::npos || punto > barra))
    extension = nombre.substr(punto + 1);
  if (mayusculas(extension) == "DXF") return nombre;
  return nombre + ".DXF";
}
