#pragma once
// Helpers of the weld tests: a lateral weld group (two symmetric flange seams along x, L 150, gap
// 100, at zTF = -100 and zBF = 100, with the throat given) and the reading of a chart of the
// lateral check from its canvas's display list, as a reader takes it from the picture.

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "section/soldaduras.hpp"
#include "ui/lienzo.hpp"

namespace prueba_soldaduras {

inline TSoldaduraLat grupo_alas(double garganta) {
  TSoldaduraLat l;
  l.zTF = -100;
  l.zBF = 100;
  l.NumCordones = 2;
  l.Dimensiona();
  for (int i = 0; i < 2; ++i) {
    l.Situacion[i] = i == 0 ? u'S' : u'I';
    l.Simetria[i] = true;
    l.e[i] = 100;
    l.L[i] = 150;
    l.a[i] = garganta;
  }
  l.CalculaGeometria();
  return l;
}

// A chart of the lateral check's stresses read from what its canvas recorded: the first text is
// its title; a text right after a stroke two pixels wide is a legend entry, the stroke's colour its
// sample; a text right after a one-pixel stroke is a tick's number, at the stroke's row (a
// horizontal tick, the stress) or column (a vertical tick, s); each polyline is a series. The
// scales are taken from the first and last tick of each axis.
struct LecturaDiagrama {
  std::string titulo;
  std::vector<std::pair<std::string, ui::TColor>> leyenda;
  std::vector<std::pair<double, int>> marcas_v, marcas_s;  // value, pixel
  std::vector<const ui::Trazo*> series;
  bool eje_s_titulado = false;
  std::vector<std::string> textos;  // every text, in order

  // The stress (MPa) at a row and the row of a stress; s (mm) at a column.
  double valor(double fila) const {
    const auto& [v0, f0] = marcas_v.front();
    const auto& [v1, f1] = marcas_v.back();
    return v0 + (fila - f0) * (v1 - v0) / (f1 - f0);
  }
  double fila(double v) const {
    const auto& [v0, f0] = marcas_v.front();
    const auto& [v1, f1] = marcas_v.back();
    return f0 + (v - v0) * (f1 - f0) / (v1 - v0);
  }
  double s(double columna) const {
    const auto& [s0, c0] = marcas_s.front();
    const auto& [s1, c1] = marcas_s.back();
    return s0 + (columna - c0) * (s1 - s0) / (c1 - c0);
  }
};

inline LecturaDiagrama lee_diagrama(const ui::Canvas& lienzo) {
  LecturaDiagrama d;
  const ui::Trazo* trazo = nullptr;  // the last stroke
  for (const ui::Trazo& t : lienzo.trazos()) {
    if (t.orden == ui::Orden::LineTo) {
      trazo = &t;
      continue;
    }
    if (t.orden == ui::Orden::Polyline) d.series.push_back(&t);
    if (t.orden != ui::Orden::TextOut) continue;
    d.textos.push_back(t.texto);
    if (d.textos.size() == 1) {
      d.titulo = t.texto;
    } else if (t.texto == "s [mm]") {
      d.eje_s_titulado = true;
    } else if (trazo != nullptr && trazo->pluma.Width == 2) {
      d.leyenda.emplace_back(t.texto, trazo->pluma.Color);
    } else if (trazo != nullptr) {
      const ui::Punto a = trazo->puntos[0], b = trazo->puntos[1];
      const double v = std::strtod(t.texto.c_str(), nullptr);
      if (a.Y == b.Y)
        d.marcas_v.emplace_back(v, a.Y);
      else
        d.marcas_s.emplace_back(v, a.X);
    }
    trazo = nullptr;
  }
  return d;
}

}  // namespace prueba_soldaduras
