#include "drawings/abutments/neoprenos_estribo.hpp"

// The sheet reads and checks everything it uses as a number before its first entity, so a pad is
// drawn whole or not at all. The elevation, the plan and the hatch follow in that order; the hatch
// offsets and chord angles are accumulated step by step as doubles.

#include <cmath>
#include <numbers>
#include <string>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/detalle_apoyo_estribo.hpp"
#include "drawings/abutments/detalle_teflon_estribo.hpp"
#include "drawings/abutments/lectura_hoja_estribo.hpp"
#include "drawings/abutments/neoprenos_alzado_estribo.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// A grid of more lines than this across or along a pad is a pad of nonsensical size (1000 m).
constexpr double kMaxLineasRejillaNeopreno = 10000.0;

// What the pad detail reads of the abutment, converted.
struct datos_neopreno_detalle {
  bool entallado = false;  // type "0": notched top and grid; type "1": upper plinth
  bool circular = false;   // largo 0: a circular pad of diameter ancho
  double largo = 0.0, ancho = 0.0, altura = 0.0;  // millimetres
  double s = 0.0;                                 // slope of the seats
  double D5 = 0.0;                                // drawn height between the seats
};

datos_neopreno_detalle lee_neopreno_detalle(const datos_hoja_estribo& hoja) {
  const datos_geometria_apoyos& a = hoja.apoyos[hoja.k];
  datos_neopreno_detalle d;
  d.entallado = a.tipo_definitivo == "0";
  d.largo = lee_real_hoja(a.largo, "largo");
  d.ancho = lee_real_hoja(a.ancho, "ancho");
  d.altura = lee_real_hoja(a.altura_bruta, "altura bruta");
  d.circular = d.largo == 0.0;
  rotulo_tamano_neopreno(a);  // the net height of the notes
  const double zs = lee_real_hoja(hoja.tabla_apoyos.SUP[hoja.k].ZNeopS[1], "ZNeopS");
  const double zi = lee_real_hoja(hoja.tabla_apoyos.INF[hoja.k].ZAP[1], "ZAP");
  d.D5 = 5 * (zs - zi);
  d.s = std::sin(a.angulo_peralte);
  if (!std::isfinite(d.s)) throw DatoHojaNoValido{"ángulo de peralte no válido"};
  if (!(d.ancho > 0.0) || !(d.altura > 0.0) || d.largo < 0.0)
    throw DatoHojaNoValido{"neopreno sin dimensiones"};
  if (d.entallado && !d.circular &&
      (d.ancho / 200 / kPasoRejillaNeopreno > kMaxLineasRejillaNeopreno ||
       d.largo / 200 / kPasoRejillaNeopreno > kMaxLineasRejillaNeopreno))
    throw DatoHojaNoValido{"neopreno demasiado grande para rayarlo"};
  return d;
}

// Elevation of the pad between its seats, points 201-220.
void alzado_neopreno_detalle(TrazoHoja& t, const datos_neopreno_detalle& d, double xc, double y0) {
  const double m = kVueloMesetaDetalle;
  const double W = d.circular ? d.ancho : d.largo;
  const double w = W / 400;
  const double H = d.altura / 200;
  const double s = d.s;
  const double ym = y0 + d.D5 / 2;
  const double arriba = ym + H / 2;
  const double abajo = ym - H / 2;

  t.capa("NEOPRENOS");
  t.anuncia(201, xc - w, y0 - w * s);
  t.anuncia(202, xc - m - w, y0 - (m + w) * s);
  t.anuncia(203, xc - m - w, abajo);
  t.anuncia(204, xc - w, abajo);
  t.anuncia(205, xc - w, arriba);
  t.anuncia(212, xc + w, arriba);
  t.anuncia(213, xc + w, abajo);
  t.anuncia(214, xc + m + w, abajo);
  t.anuncia(215, xc + m + w, y0 + (m + w) * s);
  t.anuncia(216, xc + w, y0 + w * s);
  t.anuncia(217, xc, y0);
  t.anuncia(218, xc, y0 + d.D5);
  t.anuncia(219, xc, abajo);
  t.anuncia(220, xc, arriba);
  if (!d.entallado) {
    t.anuncia(206, xc - m - w, arriba);
    t.anuncia(207, xc - m - w, y0 + d.D5 - (m + w) * s);
    t.anuncia(208, xc - w, y0 + d.D5 - w * s);
    t.anuncia(209, xc + w, y0 + d.D5 + w * s);
    t.anuncia(210, xc + m + w, y0 + d.D5 + (m + w) * s);
    t.anuncia(211, xc + m + w, arriba);
  }

  t.linea(xc, y0, t.X(202), t.Y(202));
  t.lineas({{202, 203}, {203, 204}, {204, 205}});
  if (d.entallado) {
    // Four notches p wide and e deep along the top; the stretch between the two middle ones is
    // drawn as two lines meeting on the axis.
    const double p = w / 4;
    const double e = H / 12;
    const double fondo = arriba - e;
    double x = xc - w, y = arriba;
    const auto hasta = [&](double x2, double y2) {
      t.linea(x, y, x2, y2);
      x = x2;
      y = y2;
    };
    dibuja_muescas_neopreno(xc, w, arriba, fondo, hasta);
    t.pon(206, xc + p / 2, fondo);
    t.pon(207, xc + 3 * p / 2, arriba);
    t.pon(208, xc + 5 * p / 2, fondo);
    t.pon(209, xc + 7 * p / 2, arriba);
  } else {
    t.linea(205, 212);
  }
  t.lineas({{212, 213}, {213, 214}, {214, 215}});
  t.linea(t.X(215), t.Y(215), xc, y0);
  t.lineas({{204, 213}, {205, 212}});
  if (!d.entallado) t.lineas({{205, 206}, {206, 207}, {207, 210}, {210, 211}, {211, 212}});
}

// The four axes of the elevation from the lower seat on the axis (217).
void ejes_alzado_neopreno_detalle(TrazoHoja& t, double xc, double y0) {
  t.linea(xc, y0, xc + 2, y0);
  t.linea(xc, y0, xc - 2, y0);
  t.linea(xc, y0, xc, y0 + 1);
  t.linea(xc, y0, xc, y0 - 1);
}

// Plan of a rectangular pad, points 230-238, with the grid of a type "0" pad.
void planta_rectangular_detalle(TrazoHoja& t, const datos_neopreno_detalle& d, double xc,
                                double y0) {
  const double m = kVueloMesetaDetalle;
  const double w = d.largo / 400;
  const double A = d.ancho / 200;
  const double yL = y0 - (m + w) * d.s;

  t.anuncia(230, xc - m - w, yL - 5);
  t.anuncia(231, xc - m - w, yL - 5.5 - A);
  t.anuncia(232, xc + m + w, yL - 5.5 - A);
  t.anuncia(233, xc + m + w, yL - 5);
  t.anuncia(234, xc - w, yL - 5.25);
  t.anuncia(235, xc - w, yL - 5.25 - A);
  t.anuncia(236, xc + w, yL - 5.25 - A);
  t.anuncia(237, xc + w, yL - 5.25);
  t.anuncia(238, xc, yL - 5.25 - A / 2);
  t.lineas({{230, 231}, {231, 232}, {232, 233}, {233, 230}});
  t.lineas({{234, 235}, {235, 236}, {236, 237}, {237, 234}});

  t.capa("EJES");
  const double xm = t.X(238), ymid = t.Y(238);
  t.linea(xm, ymid, xc + w + m + 1, ymid);
  t.linea(xm, ymid, xc - w - m - 1, ymid);
  t.linea(xm, ymid, xc, yL - 4);
  t.linea(xm, ymid, xc, yL - 6.5 - A);
  ejes_alzado_neopreno_detalle(t, xc, y0);
  if (!d.entallado) return;

  // The first line of each family whatever the pad's size.
  t.capa("CUADROS(LINEAS)");
  const double L = d.largo / 200;
  double f = kPasoRejillaNeopreno;
  do {
    t.linea(t.X(234), t.Y(234) - f, t.X(237), t.Y(234) - f);
    f += kPasoRejillaNeopreno;
  } while (A > f);
  f = kPasoRejillaNeopreno;
  do {
    t.linea(t.X(234) + f, t.Y(234), t.X(234) + f, t.Y(235));
    f += kPasoRejillaNeopreno;
  } while (L >= f);
}

// Plan of a circular pad centred on (xc, y0 − 5): the pad with its chords, the plinth circle.
void planta_circular_detalle(TrazoHoja& t, const datos_neopreno_detalle& d, double xc, double y0) {
  const double m = kVueloMesetaDetalle;
  const double r = d.ancho / 400;
  const double yc = y0 - 5;

  t.anuncia(230, xc - m - r, yc + m + r);
  t.anuncia(231, xc - m - r, yc - m - r);
  t.anuncia(232, xc + m + r, yc - m - r);
  t.anuncia(233, xc + m + r, yc + m + r);
  t.anuncia(234, xc - r, yc + r);
  t.anuncia(235, xc - r, yc - r);
  t.anuncia(236, xc, yc);
  t.anuncia(237, xc + r, yc + r);
  t.anuncia(238, xc + r, yc - r);

  escribe_circulo_dxf(t.hoja.entidades, t.hoja.atributos, xc, yc, 0.0, r);
  const double paso = d.entallado ? 1.0 : 10.0;  // degrees
  double grados = 0.0;
  do {
    const double a = grados * std::numbers::pi / 180;
    const double c = r * std::cos(a), sn = r * std::sin(a);
    t.linea(xc - c, yc + sn, xc + c, yc + sn);
    t.linea(xc + c, yc - sn, xc + c, yc + sn);
    grados += paso;
  } while (grados < 360.0);
  escribe_circulo_dxf(t.hoja.entidades, t.hoja.atributos, xc, yc, 0.0, r + m);

  t.capa("EJES");
  const double e = r + m + 1;
  t.linea(xc, yc, xc + e, yc);
  t.linea(xc, yc, xc - e, yc);
  t.linea(xc, yc, xc, yc + e);
  t.linea(xc, yc, xc, yc - e);
  ejes_alzado_neopreno_detalle(t, xc, y0);
}

void dibuja_neopreno_detalle(datos_hoja_estribo& hoja) {
  const datos_neopreno_detalle d = lee_neopreno_detalle(hoja);
  const double xc = hoja.x0 + 10;
  const double y0 = hoja.y0;
  TrazoHoja t(hoja);
  alzado_neopreno_detalle(t, d, xc, y0);
  if (d.circular)
    planta_circular_detalle(t, d, xc, y0);
  else
    planta_rectangular_detalle(t, d, xc, y0);

  t.capa("COTAS");
  acota_detalle_apoyo(hoja.entidades, hoja.k, hoja.puntos, hoja.apoyos, hoja.atributos, hoja.x0,
                      hoja.y0);
  t.capa("NOTAS");
  dibuja_detalle_seccion_D_D(hoja.entidades, hoja.puntos, hoja.atributos, hoja.k, hoja.apoyos);
}

}  // namespace

void dibuja_neoprenos_estribo(datos_hoja_estribo& hoja) {
  const std::string estribo = "Neoprenos del estribo " + entero_a_texto(hoja.k);
  if (hoja.k < 1 || hoja.k > kMaxEstribos) {
    escribe_mensaje_menu(estribo + " no dibujados: estribo fuera de la tabla");
    return;
  }
  const std::string& tipo = hoja.apoyos[hoja.k].tipo_definitivo;
  try {
    if (tipo == "0" || tipo == "1") {
      dibuja_neopreno_detalle(hoja);
      return;
    }
    if (lee_real_hoja(tipo, "tipo definitivo") >= 2.0) dibuja_detalle_teflon_estribo(hoja);
  } catch (const DatoHojaNoValido& e) {
    const datos_geometria_apoyos& a = hoja.apoyos[hoja.k];
    escribe_mensaje_menu(estribo + " no dibujados (neopreno " + a.ancho + "x" + a.largo + "x" +
                         a.altura_bruta + ", tipo " + tipo + "): " + e.motivo);
  }
}
