// The catalogue-bearing detail of the bearings sheet. The two sections are the front elevation's
// bearing figure (dibuja_figura_apoyo_catalogo) at five times its size: the same levels and
// points, each catalogue value drawn as v/200, the plinth overhang 0.25 and the band's hatch 0.01
// apart; section A-A draws the block and the guide key in its own order.

#include "drawings/abutments/detalle_teflon_estribo.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/lectura_hoja_estribo.hpp"
#include "drawings/abutments/neoprenos_alzado_estribo.hpp"
#include "drawings/abutments/notas_teflon_estribo.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// The dimension offset of the settings ("SP_0").
constexpr const char* kCampoSeparacionCotas = "Edit417";
// Plinth overhang beyond the bearing, each side, and half width of the guide key (5 × 0.05).
constexpr double kVueloDetalleTeflon = 0.25;
// Axis of the views from the sheet origin.
constexpr double kEjeDetalleTeflon = 10.0;

// Catalogue values of the bearing, drawn size (millimetres / 200).
struct CatalogoTeflon {
  double da, d0, di, th, ta, tb, tr, tl, t6, tp, dt, ws, ls, bp;
};

// The sizes of the section figure whose top plate is `w` wide (ws across, ls along).
MedidasApoyoCatalogo medidas_teflon(const CatalogoTeflon& v, double w) {
  return {v.da, v.d0, v.di, v.th, v.ta, v.tb, v.tr, v.tl, v.t6, v.tp, v.dt, w};
}

// Everything the detail needs, read and checked before the first entity.
struct MarcoTeflon {
  double T;    // tipo_definitivo as a number
  double xc;   // axis of the views
  double y0;   // lower seat of section A-A
  double s;    // slope of the seats
  double D5;   // drawn height between the seats
  double spo;  // "SP_0" as read
  CatalogoTeflon v;
};

MarcoTeflon lee_marco_teflon(const datos_hoja_estribo& hoja) {
  const int k = hoja.k;
  if (k < 1 || k > kMaxEstribos) throw DatoHojaNoValido{"estribo fuera de rango"};
  const datos_geometria_apoyos& a = hoja.apoyos[k];
  MarcoTeflon m{};
  m.T = lee_real_hoja(a.tipo_definitivo, "tipo de apoyo");
  if (!(m.T >= 2.0))
    throw DatoHojaNoValido{"el apoyo no es de catálogo (" + a.tipo_definitivo + ")"};
  m.xc = hoja.x0 + kEjeDetalleTeflon;
  m.y0 = hoja.y0;
  m.s = std::sin(a.angulo_peralte);
  m.D5 = 5 * (lee_real_hoja(hoja.tabla_apoyos.SUP[k].ZNeopS[1], "ZNeopS") -
              lee_real_hoja(hoja.tabla_apoyos.INF[k].ZAP[1], "ZAP"));
  const auto mm = [](const std::string& texto, const char* nombre) {
    return lee_real_hoja(texto, nombre) / 200;
  };
  m.v = {mm(a.da, "da"), mm(a.d0, "d0"), mm(a.di, "di"), mm(a.th, "th"), mm(a.ta, "ta"),
         mm(a.tb, "tb"), mm(a.tr, "tr"), mm(a.tl, "tl"), mm(a.t6, "t6"), mm(a.tp, "tp"),
         mm(a.dt, "dt"), mm(a.ws, "ws"), mm(a.ls, "ls"), mm(a.bp, "bp")};
  // A bearing whose row the catalogue did not have keeps the cleared "0" values.
  if (!(m.v.da > 0.0) || !(m.v.di > 0.0) || !(m.v.th > 0.0) || !(m.v.ls > 0.0))
    throw DatoHojaNoValido{"apoyo sin su fila del catálogo"};
  if (!banda_apoyo_rayable(medidas_teflon(m.v, m.v.ws), kPasoRayadoDetalleTeflon))
    throw DatoHojaNoValido{"banda del apoyo demasiado grande para rayarla"};
  if (!intenta_real_sistema(AjustesDXF.Texto(kCampoSeparacionCotas), m.spo) ||
      !std::isfinite(m.spo))
    throw DatoHojaNoValido{"SP_0 no es un número (" + AjustesDXF.Texto(kCampoSeparacionCotas) +
                           ")"};
  return m;
}

// One of the settings, changed for as long as the object lives and then given back its text.
class AjusteDXFProvisional {
 public:
  AjusteDXFProvisional(const char* campo, const std::string& valor)
      : campo_(campo), anterior_(AjustesDXF.Texto(campo)) {
    AjustesDXF.FijaTexto(campo_, valor);
  }
  ~AjusteDXFProvisional() { AjustesDXF.FijaTexto(campo_, anterior_); }
  AjusteDXFProvisional(const AjusteDXFProvisional&) = delete;
  AjusteDXFProvisional& operator=(const AjusteDXFProvisional&) = delete;

 private:
  std::string campo_;
  std::string anterior_;
};

// One section of the bearing: the front elevation's figure with its points raised by `o`, the
// lower seat at (xc, yref) and the top plate `w` wide. `propio` draws section A-A's order of the
// block lines (and, with `llave`, the guide key 550-557); otherwise the front elevation's order.
void dibuja_seccion_detalle_teflon(TrazoHoja& t, const MarcoTeflon& m, int o, double yref,
                                   double w, bool propio, bool llave) {
  dibuja_figura_apoyo_catalogo(
      t.hoja.entidades, t.hoja.atributos, t.puntos, medidas_teflon(m.v, w),
      {.x0 = m.xc,
       .y0 = yref,
       .D = m.D5,
       .s = m.s,
       .vuelo = kVueloDetalleTeflon,
       .paso_rayado = kPasoRayadoDetalleTeflon,
       .desplazamiento = o,
       .llave = llave,
       .orden = propio ? OrdenBloqueApoyo::seccion : OrdenBloqueApoyo::alzado});
}

// Bolt symbol: a circle of radius 0.025 and four strokes from the centre to the centre ± (h, h).
void tornillo_detalle_teflon(TrazoHoja& t, double x, double y, double h) {
  escribe_circulo_dxf(t.hoja.entidades, t.hoja.atributos, x, y, 0.0, 0.025);
  t.linea(x, y, x + h, y + h);
  t.linea(x, y, x + h, y - h);
  t.linea(x, y, x - h, y + h);
  t.linea(x, y, x - h, y - h);
}

// The plan: the pot (circle di, its chords and the circles d0 and da), the plate outline, the
// bolts with the strips of the four quadrants, and the axes.
void dibuja_planta_detalle_teflon(TrazoHoja& t, const MarcoTeflon& m, double yc) {
  const CatalogoTeflon& v = m.v;
  const double xc = m.xc;
  const double a = v.da / 2, l = v.ls / 2, q = v.bp / 2;
  const double ri = v.di / 2, r0 = v.d0 / 2;
  TArchivoTexto& f = t.hoja.entidades;
  Reg_AtribDXF& atrib = t.hoja.atributos;

  t.pon(513, xc, yc);
  t.pon(514, xc - a + 0.075, yc - l + 0.15);
  t.pon(515, xc - a - 0.075, yc - l);
  t.pon(516, xc + a + 0.075, yc - l);
  t.pon(517, xc + a - 0.075, yc - l + 0.15);
  t.pon(518, xc + a - 0.075, yc + l - 0.15);
  t.pon(519, xc + a + 0.075, yc + l);
  t.pon(520, xc - a - 0.075, yc + l);
  t.pon(521, xc - a + 0.075, yc + l - 0.15);
  t.pon(522, xc - 0.075, yc + l);
  t.pon(523, xc + 0.075, yc + l);
  t.pon(524, xc - 0.075, yc - l);
  t.pon(525, xc + 0.075, yc - l);
  t.pon(526, xc - a, yc - l + 0.075);
  t.pon(527, xc - a, yc + l - 0.075);
  t.pon(528, xc + a, yc + l - 0.075);
  t.pon(529, xc + a, yc - l + 0.075);
  t.pon(530, xc + q, yc + q);
  t.pon(531, xc + q, yc - q);
  t.pon(532, xc - q, yc - q);
  t.pon(533, xc - q, yc + q);
  t.pon(534, xc - r0, yc + r0);
  t.pon(535, xc - ri, yc + ri);

  escribe_circulo_dxf(f, atrib, xc, yc, 0.0, ri);
  t.capa("CONTORNO OCULTO");
  for (double grados = 0.0; grados < 360.0; grados += 10.0) {
    const double ang = grados * std::numbers::pi / 180.0;
    const double cx = ri * std::cos(ang), sy = ri * std::sin(ang);
    t.linea(xc + cx, yc - sy, xc + cx, yc + sy);
    t.linea(xc - cx, yc + sy, xc + cx, yc + sy);
  }
  escribe_circulo_dxf(f, atrib, xc, yc, 0.0, r0);
  escribe_circulo_dxf(f, atrib, xc, yc, 0.0, a);

  t.capa("CONTORNO");
  // Two full-width end bands 0.15 deep joined by a narrower middle part.
  t.linea(t.X(514), t.Y(514), xc - a - 0.075, yc - l + 0.15);
  t.linea(xc - a - 0.075, yc - l + 0.15, t.X(515), t.Y(515));
  t.linea(515, 516);
  t.linea(t.X(516), t.Y(516), xc + a + 0.075, yc - l + 0.15);
  t.linea(xc + a + 0.075, yc - l + 0.15, t.X(517), t.Y(517));
  t.linea(517, 518);
  t.linea(t.X(518), t.Y(518), xc + a + 0.075, yc + l - 0.15);
  t.linea(xc + a + 0.075, yc + l - 0.15, t.X(519), t.Y(519));
  t.linea(519, 520);
  t.linea(t.X(520), t.Y(520), xc - a - 0.075, yc + l - 0.15);
  t.linea(xc - a - 0.075, yc + l - 0.15, t.X(521), t.Y(521));
  t.linea(521, 514);
  t.linea(522, 524);
  t.linea(525, 523);

  for (int n = 526; n <= 529; ++n) tornillo_detalle_teflon(t, t.X(n), t.Y(n), 0.075);
  // The bolts of the bp square, each with the strip of its quadrant from the di corner to the d0
  // corner along the diagonal.
  const double u = 0.0375;
  const int cuadrantes[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
  for (int i = 0; i < 4; ++i) {
    const int qx = cuadrantes[i][0], qy = cuadrantes[i][1];
    tornillo_detalle_teflon(t, t.X(530 + i), t.Y(530 + i), 0.0375);
    const double nx = -qx * qy / std::numbers::sqrt2, ny = 1.0 / std::numbers::sqrt2;
    const double xi = xc + qx * ri, yi = yc + qy * ri;
    const double xo = xc + qx * r0, yo = yc + qy * r0;
    t.linea(xi, yi, xi + u * nx, yi + u * ny);
    t.linea(xi, yi, xi - u * nx, yi - u * ny);
    t.linea(xo, yo, xo + u * nx, yo + u * ny);
    t.linea(xo, yo, xo - u * nx, yo - u * ny);
    t.linea(xi + u * nx, yi + u * ny, xo + u * nx, yo + u * ny);
    t.linea(xi - u * nx, yi - u * ny, xo - u * nx, yo - u * ny);
  }
  tornillo_detalle_teflon(t, xc, yc, 0.0375);
  // The pair of bolts on the axis, each with two short strokes and two long lines that end at
  // the other bolt.
  const double g = 0.0375, j = 0.25 + g;
  const double yu = yc + 0.25, yv = yc - 0.25;
  escribe_circulo_dxf(f, atrib, xc, yu, 0.0, 0.025);
  t.linea(xc, yu, xc + g, yc + j);
  t.linea(xc, yu, xc + g, yc - j);
  t.linea(xc, yv, xc - g, yc + j);
  t.linea(xc, yv, xc - g, yc - j);
  escribe_circulo_dxf(f, atrib, xc, yv, 0.0, 0.025);
  t.linea(xc, yv, xc + g, yc - 0.2125);
  t.linea(xc, yv, xc + g, yc + 0.2125);
  t.linea(xc, yu, xc - g, yc - 0.2125);
  t.linea(xc, yu, xc - g, yc + 0.2125);

  t.capa("EJES");
  t.linea(xc - a - 0.075, yc, xc + a + 0.075, yc);
  t.linea(xc, yc - l, xc, yc + l);
}

void dibuja_detalle_teflon(datos_hoja_estribo& hoja) {
  const MarcoTeflon m = lee_marco_teflon(hoja);
  TrazoHoja t(hoja);
  const bool guiado = m.T == 4.0;
  // Section B-B stands 8 below A-A, less the seat's rise over half the drawn bearing width
  // (da/400 of the catalogue value); the plan twice as far.
  const double baja = -8 - (m.v.da / 2) * m.s;
  t.capa("NEOPRENOS");
  dibuja_seccion_detalle_teflon(t, m, 100, m.y0, m.v.ws, true, guiado);
  dibuja_seccion_detalle_teflon(t, m, 200, m.y0 + baja, m.v.ls, false, false);
  dibuja_planta_detalle_teflon(t, m, m.y0 + 2 * baja);

  t.capa("COTAS");
  {
    const AjusteDXFProvisional mitad(kCampoSeparacionCotas, formatea_general_sistema(m.spo / 2));
    acota_detalle_neopreno_teflon(hoja);
  }
  t.capa("NOTAS");
  dibuja_notas_detalle_neopreno_teflon(hoja);
}

}  // namespace

void dibuja_detalle_teflon_estribo(datos_hoja_estribo& hoja) {
  try {
    dibuja_detalle_teflon(hoja);
  } catch (const DatoHojaNoValido& e) {
    const std::string deno =
        hoja.k >= 1 && hoja.k <= kMaxEstribos ? hoja.apoyos[hoja.k].deno : std::string();
    escribe_mensaje_menu("Detalle del apoyo " + deno + " del estribo " + entero_a_texto(hoja.k) +
                         " no dibujado: " + e.motivo);
  }
}
