#pragma once
// The entities of a DXF entity listing read back for the drawing tests: each
// "0" group starts an entity; the groups the writers use fill its fields (layer
// 8, colour 62, points 10/20 and 11/21, height or radius 40, angle or start
// angle 50, end angle 51, text 1).

#include <string>
#include <vector>

struct EntidadDxfLeida {
  std::string tipo;
  std::string capa;
  int color = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double altura = 0;     // group 40: text height or radius
  double angulo = 0;     // group 50: text angle or start angle
  double angulo_fin = 0; // group 51
  std::string texto;
};

// The lines of `bytes` (CR LF endings; a last line without its ending is
// dropped).
inline std::vector<std::string> lineas_dxf_leidas(const std::string &bytes) {
  std::vector<std::string> l;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t j = bytes.find("\r\n", i);
    if (j == std::string::npos)
      break;
    l.push_back(bytes.substr(i, j - i));
    i = j + 2;
  }
  return l;
}

// The entities of the group lines `l` (code, value, code, value …).
inline std::vector<EntidadDxfLeida>
lee_entidades_dxf(const std::vector<std::string> &l) {
  std::vector<EntidadDxfLeida> r;
  for (std::size_t k = 0; k + 1 < l.size(); k += 2) {
    const int codigo = std::stoi(l[k]);
    const std::string &v = l[k + 1];
    if (codigo == 0) {
      r.push_back({});
      r.back().tipo = v;
      continue;
    }
    if (r.empty())
      continue;
    EntidadDxfLeida &e = r.back();
    switch (codigo) {
    case 8:
      e.capa = v;
      break;
    case 62:
      e.color = std::stoi(v);
      break;
    case 10:
      e.x1 = std::stod(v);
      break;
    case 20:
      e.y1 = std::stod(v);
      break;
    case 11:
      e.x2 = std::stod(v);
      break;
    case 21:
      e.y2 = std::stod(v);
      break;
    case 40:
      e.altura = std::stod(v);
      break;
    case 50:
      e.angulo = std::stod(v);
      break;
    case 51:
      e.angulo_fin = std::stod(v);
      break;
    case 1:
      e.texto = v;
      break;
    default:
      break;
    }
  }
  return r;
}

inline std::vector<EntidadDxfLeida>
lee_entidades_dxf(const std::string &bytes) {
  return lee_entidades_dxf(lineas_dxf_leidas(bytes));
}
