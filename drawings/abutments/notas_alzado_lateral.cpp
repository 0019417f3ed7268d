#include "drawings/abutments/notas_alzado_lateral.hpp"

#include <cmath>
#include <string>

#include "drawings/abutments/marcas_estribo.hpp"
#include "drawings/shell/simbolos_dxf.hpp"

namespace {

// One section-cut mark: its two ends.
struct CorteLateral {
  double x1, y1, x2, y2;
};

// The points and cut marks of one routine's notes.
struct TipoNotasLateral {
  bool segunda;    // the elevation drawn second: marks A1/A2, cut ends on the -x side
  int p1, p2;      // the setting-out mark and the level mark "A2"/"A4"
  int a, b;        // the foundation-level label stands midway between X[a] and X[b] ...
  int c, c_efl;    // ... at Y[c] (Y[c_efl] for an EFL body)
  int t;           // the title stands 3.5 below point t
  int h, h_y;      // the blinding note hangs 0.1 below (X[h], Y[h_y])
  // The cut marks "2" and, when there are two, "3".
  int (*cortes)(const Ptos& p, CorteLateral (&c)[2]);
  bool acaba_en_notas;         // leaves the record on layer NOTAS
  double altura_final = 0.0;   // a text height left on return, when not 0
};

double X(const Ptos& p, int n) { return p.Ptos_x[n]; }
double Y(const Ptos& p, int n) { return p.Ptos_y[n]; }

const TipoNotasLateral kA1_ALE{
    true, 42, 41, 46, 60, 59, 56, 60, 46, 46,
    [](const Ptos& p, CorteLateral (&c)[2]) {
      c[0] = {X(p, 41) + 1.0, Y(p, 41) + 4.0, X(p, 41) + 1.0, Y(p, 63) - 1.0};
      return 1;
    },
    true};
const TipoNotasLateral kA1_MVL{
    true, 51, 42, 46, 59, 59, 56, 60, 45, 45,
    [](const Ptos& p, CorteLateral (&c)[2]) {
      const double xm = X(p, 41) + std::fabs(X(p, 41) - X(p, 52)) / 2.0;
      c[0] = {xm, Y(p, 41) + 4.0, xm, Y(p, 60) - 6.0};
      return 1;
    },
    false};
const TipoNotasLateral kA1_AM{
    true, 52, 41, 46, 60, 47, 56, 60, 47, 45,
    [](const Ptos& p, CorteLateral (&c)[2]) {
      c[0] = {X(p, 55) - 1.0, Y(p, 41) + 4.0, X(p, 55) - 1.0, Y(p, 60) - 4.0};
      c[1] = {X(p, 41) + 1.0, Y(p, 41) + 4.0, X(p, 41) + 1.0, Y(p, 63) - 1.0};
      return 2;
    },
    false};
const TipoNotasLateral kA3_ALE{
    false, 71, 72, 76, 78, 79, 89, 78, 77, 77,
    [](const Ptos& p, CorteLateral (&c)[2]) {
      c[0] = {X(p, 72) - 1.0, Y(p, 72) + 4.0, X(p, 73) - 1.0, Y(p, 74) - 1.0};
      return 1;
    },
    true};
const TipoNotasLateral kA3_MVL{
    false, 71, 72, 73, 76, 76, 84, 75, 89, 89,
    [](const Ptos& p, CorteLateral (&c)[2]) {
      const double xm = X(p, 80) + std::fabs(X(p, 80) - X(p, 72)) / 2.0;
      c[0] = {xm, Y(p, 71) + 4.0, xm, Y(p, 75) - 6.0};
      return 1;
    },
    false, 0.1};
const TipoNotasLateral kA3_AM{
    false, 71, 72, 72, 75, 76, 84, 75, 74, 75,
    [](const Ptos& p, CorteLateral (&c)[2]) {
      c[0] = {X(p, 83) + 1.0, Y(p, 71) + 4.0, X(p, 83) + 1.0, Y(p, 75) - 4.0};
      c[1] = {X(p, 72) - 1.0, Y(p, 72) + 4.0, X(p, 72) - 1.0, Y(p, 93) - 1.0};
      return 2;
    },
    false};

void notas_alzado_lateral(datos_hoja_estribo& hoja, const TipoNotasLateral& t) {
  TArchivoTexto& f = hoja.entidades;
  Reg_AtribDXF& r = hoja.atributos;
  const Ptos& p = hoja.puntos;
  const int k = hoja.k;

  // Setting-out marks and the foundation level.
  r.AlturaTexto = altura_texto_cotas;
  if (t.segunda)
    dibuja_marca_A1(f, r, X(p, t.p1), Y(p, t.p1));
  else
    dibuja_marca_A3(f, r, X(p, t.p1), Y(p, t.p1));
  dibuja_marca_nivel_texto_sup(f, t.segunda ? "A2" : "A4", r, X(p, t.p2), Y(p, t.p2));
  const double xc = (X(p, t.a) - X(p, t.b)) / 2.0 + X(p, t.b);
  const double yc = hoja.geometria[k].tipo == "EFL" ? Y(p, t.c_efl) : Y(p, t.c);
  dibuja_marca_nivel_texto_sup(f, hoja.cotas[k].cota, r, xc, yc);

  // Title, scale and units. The first elevation of abutment 1 shows its left side.
  const bool izquierdo = (k == 1) != t.segunda;
  const double xt = X(p, t.t);
  const double yt = Y(p, t.t);
  r.AlturaTexto = altura_texto_titulo;
  escribe_texto_punto_dxf(f, izquierdo ? "ALZADO LATERAL IZQUIERDO" : "ALZADO LATERAL DERECHO", r,
                          xt, yt - 3.5);
  r.AlturaTexto = altura_texto_notas;
  escribe_texto_punto_dxf(f, "ESCALA 1:50", r, xt, yt - 4.0);
  escribe_texto_punto_dxf(f, "(NOTA:TODAS LAS COTAS ESTAN EN METROS.)", r, xt, yt - 4.5);

  // Blinding concrete under the footing.
  const double xh = X(p, t.h);
  const double yh = Y(p, t.h_y) - 0.1;
  dibuja_marca_nivel(f, r, xh, yh, xh + 0.5, yh - 1.0);
  escribe_texto_punto_dxf(f, "HORMIGON DE LIMPIEZA", r, xh + 0.5, yh - 1.0);
  escribe_texto_punto_dxf(f, "Y NIVELACION", r, xh + 0.5, yh - 1.3);

  // Section cuts.
  CorteLateral cortes[2]{};
  const int n = t.cortes(p, cortes);
  static const char* const kEtiquetas[2] = {"2", "3"};
  for (int i = 0; i < n; ++i) {
    const CorteLateral& c = cortes[i];
    if (t.segunda)
      dibuja_extremos_ejes_izq(f, r, kEtiquetas[i], c.x1, c.y1, c.x2, c.y2);
    else
      dibuja_extremos_ejes_texto(f, r, kEtiquetas[i], c.x1, c.y1, c.x2, c.y2);
  }

  if (t.acaba_en_notas) r.Capa = "NOTAS";
  if (t.altura_final != 0.0) r.AlturaTexto = t.altura_final;
}

}  // namespace

void dibuja_notas_alzado_lateral_A1_ALE(datos_hoja_estribo& hoja) {
  notas_alzado_lateral(hoja, kA1_ALE);
}

void dibuja_notas_alzado_lateral_A1_MVL(datos_hoja_estribo& hoja) {
  notas_alzado_lateral(hoja, kA1_MVL);
}

void dibuja_notas_alzado_lateral_A1_AM(datos_hoja_estribo& hoja) {
  notas_alzado_lateral(hoja, kA1_AM);
}

void dibuja_notas_alzado_lateral_A3_ALE(datos_hoja_estribo& hoja) {
  notas_alzado_lateral(hoja, kA3_ALE);
}

void dibuja_notas_alzado_lateral_A3_MVL(datos_hoja_estribo& hoja) {
  notas_alzado_lateral(hoja, kA3_MVL);
}

void dibuja_notas_alzado_lateral_A3_AM(datos_hoja_estribo& hoja) {
  notas_alzado_lateral(hoja, kA3_AM);
}
