#include "drawings/piers/cercos_seccion_pilas.hpp"

// Geometry of the stirrups of a plan section (metres, y up):
//  - circular section of width W and cover c: the stirrup radius is R = W/2 - c; the section
//    shows one circle of radius R + 0.02, and each stirrup of the type gets a sketch circle of
//    radius R, the first centred 2.5 R below the section's centre, the next ones to its right;
//  - any other section: stirrup point q = (contour cc, bar bb) lies halfway between bar bb of
//    contour cc (its coordinates interpolated at the cut height between the section files of
//    the two bracketing shaft pieces) and the matching point of side cc of the drawn outline.
//    The first point is pulled back and the last pushed forward 0.01 along their sides, so the
//    stirrup's ends overlap. The sketch is the stirrup moved by (2 X0, -1.5 Hd), X0 the outline's
//    centre x plus its width, Hd its depth.
// The ".DES" records of a family carry the sketch's pieces in sketch coordinates. The elevations
// number the stirrups upwards, one new mark a stirrup, and the sections visit the stretches
// upwards too, so a family is new exactly when its mark is above the last one recorded; a mark
// at or below it has been recorded already (by this or an earlier section) and is only labelled.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/numericos.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/armadura_zapata_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/despiece_pilas.hpp"
#include "drawings/piers/lectura_armadura_pilas.hpp"
#include "drawings/piers/ocultos_pilas.hpp"
#include "drawings/piers/simbolos_pilas.hpp"
#include "drawings/shell/anclajes_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr const char* kArchivoCercosSeccion = "DESCERCO.TMP";  // in the current folder
constexpr const char* kCabeceraCercosSeccion = "**DESPIECE_CERCO_TRAMO_";
constexpr const char* kBloqueCercosSeccion = "**ARMADURA_TRANSV_TIPO";
constexpr double kAlturaTextoCercos = 0.18;
constexpr double kRadioBarraCercos = 0.01;
constexpr double kSolapeCercos = 0.01;   // overlap of a polygon stirrup's ends
constexpr double kPatillaCercos = 0.08;  // hook length on the drawing

void linea_cercos(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1, double x2,
                  double y2) {
  escribe_linea_cdl_pilas(f, atrib, x1, y1, 0.0, x2, y2, 0.0);
}

// The stirrup marks of one stretch read from DESCERCO.TMP. The elevations write under the
// stretch's heading one line per stirrup of every type of the stretch, the types in their order;
// the type a section draws is the stretch's last, so its stirrups are the block's last lines
// (`previos` < 0); a type no section draws starts after the `previos` lines of the types before
// it. A block shorter than the type's stirrups gives its lines from the first, then 0; a missing
// heading 0.
class MarcasCercosSeccion {
 public:
  // Reads the stretch's block. A missing file: the warning box (when `avisa`), and no marks (the
  // run goes on: the plan sections may be drawn alone, after the run that wrote the file has
  // erased it). A malformed number ends the run as a read would.
  MarcasCercosSeccion(int tramo, int cercos, int previos = -1, bool avisa = true) {
    TArchivoTexto f;
    f.asigna(kArchivoCercosSeccion);
    if (!f.abre_lectura()) {
      resultado_es();  // the failed open's number, taken so that the next open does not halt
      if (avisa) muestra_error_ok("Archivo NO encontrado :descerco.tmp");
      return;
    }
    const std::string cabecera = kCabeceraCercosSeccion + std::to_string(tramo);
    bool dentro = false;
    while (!f.fin_archivo()) {
      const std::string palabra = primera_palabra(f.lee_linea());
      if (palabra.rfind("**", 0) == 0) {
        if (dentro) break;  // the next stretch's heading
        dentro = palabra == cabecera;
        continue;
      }
      if (!dentro || palabra.empty()) continue;
      int valor = 0;
      const auto [p, ec] = std::from_chars(palabra.data(), palabra.data() + palabra.size(), valor);
      if (ec != std::errc() || p != palabra.data() + palabra.size()) {
        f.cierra();
        throw ErrorES(106, kArchivoCercosSeccion);
      }
      marcas_.push_back(valor);
    }
    f.cierra();
    if (previos >= 0)
      siguiente_ = static_cast<std::size_t>(previos);
    else if (static_cast<int>(marcas_.size()) > cercos)
      siguiente_ = marcas_.size() - cercos;
  }

  // The mark of the type's next stirrup.
  int siguiente() { return siguiente_ < marcas_.size() ? marcas_[siguiente_++] : 0; }

 private:
  static std::string primera_palabra(const std::string& linea) {
    const auto inicio = linea.find_first_not_of(" \t\r");
    if (inicio == std::string::npos) return {};
    const auto fin = linea.find_first_of(" \t\r", inicio);
    return linea.substr(inicio, fin == std::string::npos ? fin : fin - inicio);
  }
  std::vector<int> marcas_;
  std::size_t siguiente_ = 0;
};

// Extents of the section's outline (face p1).
struct ContornoCercos {
  double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
  double xc = 0.0, yc = 0.0, ancho = 0.0, canto = 0.0, x0 = 0.0;
};

ContornoCercos contorno_cercos(const Reg_CaraSolido& cara) {
  ContornoCercos c;
  c.xmin = calcula_x_minima(cara.num_puntos, cara.puntos);
  c.xmax = calcula_x_maxima(cara.num_puntos, cara.puntos);
  c.ymin = calcula_y_minima(cara.num_puntos, cara.puntos);
  c.ymax = calcula_y_maxima(cara.num_puntos, cara.puntos);
  c.xc = (c.xmin + c.xmax) / 2.0;
  c.yc = (c.ymin + c.ymax) / 2.0;
  c.ancho = c.xmax - c.xmin;
  c.canto = std::abs(c.ymax - c.ymin);
  c.x0 = c.xc + c.ancho;
  return c;
}

// The stirrup designation: "í" + diameter + "a" + spacing with two decimals.
std::string descripcion_cercos(int tipo) {
  return "í" + std::to_string(lee_diametro_transv_pilas(tipo)) + "a" +
         formatea_fijo(lee_separacion_transv_pilas(tipo), 2, 0, Empate::AlPar);
}

struct PuntoCercos {
  double x = 0.0, y = 0.0;
};


// The values shared by the two kinds of section.
struct DatosCercos {
  TArchivoTexto* cdl = nullptr;
  TArchivoTexto* des = nullptr;
  Reg_AtribDXF* atrib = nullptr;
  ContornoCercos c;
  std::string texto;  // the designation
  double patilla = 0.0;
  int cercos = 0;
  // A section draws its stirrups and records each family above the last one recorded; a stretch
  // no section shows only records, each family not yet in `registradas` (nothing is drawn). The
  // marks of the families recorded go into `registradas` when given.
  bool dibuja = true;
  std::set<int>* registradas = nullptr;
  int previos = -1;  // lines of the stretch's block before the type's (-1: the block's last)

  MarcasCercosSeccion marcas(int tramo) const {
    return MarcasCercosSeccion(tramo, cercos, previos, dibuja);
  }
  bool nueva(int marca, int marca_registrada) const {
    if (dibuja) return marca > marca_registrada;
    return marca > 0 && registradas != nullptr && registradas->count(marca) == 0;
  }
  void registrada(int marca, int& marca_registrada) const {
    if (dibuja) marca_registrada = marca;
    if (registradas != nullptr) registradas->insert(marca);
  }
};

// Circular section: returns the new base y of the drawing (below the last sketch's text).
double cercos_circulares(DatosCercos& d, double recubrimiento, int tramo, int& marca_registrada) {
  TArchivoTexto& f = *d.cdl;
  Reg_AtribDXF& atrib = *d.atrib;
  const ContornoCercos& c = d.c;
  const double R = std::abs(c.ancho) / 2.0 - recubrimiento;
  MarcasCercosSeccion marcas = d.marcas(tramo);

  if (d.dibuja) {
    atrib.Radio = R + 0.02;
    fija_color_pilas(atrib, 5);
    escribe_circulo_cdl_pilas(f, atrib, c.xc, c.yc, 0.0);
  }

  double xs = c.xc;
  const double ys = c.yc - 2.5 * R;
  double xm = c.x0 + R + 0.02;
  PuntoCercos lp;
  for (int k = 1; k <= d.cercos; ++k) {
    const int marca = marcas.siguiente();
    const bool registra = d.nueva(marca, marca_registrada);

    fija_color_pilas(atrib, 1);
    atrib.AnguloTexto = 0.0;
    atrib.AlturaTexto = kAlturaTextoCercos;
    double cx = 0.0, cy = 0.0;
    if (d.dibuja) {
      dibuja_marca_barra_pilas(f, atrib, marca, xm, c.ymax, cx, cy);
      if (k == 1) lp = {xm - 3.0 * atrib.AlturaTexto, c.ymax};
      const double x_marca = xm;
      xm += 2.5 * atrib.Radio;
      if (k == d.cercos) {
        escribe_texto_cdl_pilas(f, d.texto, atrib, x_marca, c.yc);
        linea_cercos(f, atrib, c.xc + R, c.ymax + atrib.AlturaTexto / 2.0, lp.x, lp.y);
      }

      // The sketch: the stirrup and its two ends.
      fija_color_pilas(atrib, 5);
      atrib.Radio = R;
      escribe_circulo_cdl_pilas(f, atrib, xs, ys, 0.0);
      linea_cercos(f, atrib, xs + 0.05, ys - R, xs + 0.05, ys - R + 0.07);
      linea_cercos(f, atrib, xs - 0.05, ys - R, xs - 0.05, ys - R + 0.07);
    }
    std::vector<TramoCercoDespiece> tramos_cerco;
    if (registra) {
      tramos_cerco.push_back(
          {d.patilla, xs - 0.05, ys - R + R / 4.0, xs - 0.05, ys - R + R / 8.0, 'Z'});
      tramos_cerco.push_back(
          {d.patilla, xs + 0.05, ys - R + R / 4.0, xs + 0.05, ys - R + R / 8.0, 'Z'});
    }

    fija_color_pilas(atrib, 1);
    const double w = ancho_texto_pilas(atrib, d.texto);
    if (d.dibuja) {
      const double xt = xs - w / 2.0;
      const double yt = ys - R - 3.0 * atrib.AlturaTexto;
      escribe_texto_cdl_pilas(f, d.texto, atrib, xt, yt);
      dibuja_marca_barra_pilas(f, atrib, marca, xt, yt, cx, cy);
    }
    if (registra) {
      tramos_cerco.push_back({2.0 * std::numbers::pi * R, xs, ys + R, xs, ys - R, 'X'});
      escribe_cerco_des_pilas(*d.des, d.texto, d.texto, marca, tramos_cerco);
      d.registrada(marca, marca_registrada);
    }
    xs += w + R;
  }
  return ys - 2.0 * R - 3.0 * kAlturaTextoCercos;
}

// Where the polygon stirrups take their bars from. A rectangular section has no section file: its
// contour is the outline's four sides (1 bottom, 2 right, 3 top, 4 left, counter-clockwise from
// the lower left corner, as the outline runs), each with the bars drawn along it in the section
// (rows of `barras_ancho` bars, columns of `barras_canto`, at the cover from the outline, a single
// bar at the side's middle), numbered from the side's start; a corner bar is the last of one side
// and the first of the next.
struct SeccionCercos {
  const Reg_CaraSolido* cara = nullptr;  // the drawn outline (face p1)
  int tipo1 = 0, tipo2 = 0;              // section types of pieces p1 and p2
  int lados = 0;                         // contours (sides) of p1's section
  double factor = 0.0;                   // (D - E) / (F - E); 0 when E = F
  double e = 0.0, h = 0.0;
  bool rectangular = false;
  int barras_ancho = 0, barras_canto = 0;
  double recubrimiento = 0.0;
};

// Bar count of side cc.
int barras_lado_cercos(const SeccionCercos& s, int cc) {
  if (!s.rectangular) return lee_barras_cara_pilas(s.tipo1, cc);
  return cc % 2 == 1 ? s.barras_ancho : s.barras_canto;
}

// Bar bb (1..n) of side cc of a rectangular section, on the drawn outline.
void barra_rectangular_cercos(const SeccionCercos& s, int cc, int bb, int n, double& x,
                              double& y) {
  const ContornoCercos c = contorno_cercos(*s.cara);
  const double r = s.recubrimiento;
  const double x0 = c.xmin + r, x1 = c.xmax - r, y0 = c.ymin + r, y1 = c.ymax - r;
  const double t = n > 1 ? static_cast<double>(bb - 1) / (n - 1) : 0.5;
  switch (cc) {
    case 1:
      x = x0 + t * (x1 - x0);
      y = y0;
      break;
    case 2:
      x = x1;
      y = y0 + t * (y1 - y0);
      break;
    case 3:
      x = x1 - t * (x1 - x0);
      y = y1;
      break;
    default:
      x = x0;
      y = y1 - t * (y1 - y0);
      break;
  }
}

// One stirrup point (contour cc, bar bb); false when cc or bb lies outside the section (the
// reader has already written its memo line for a 0): such a point is left out.
bool punto_cercos(const SeccionCercos& s, int cc, int bb, PuntoCercos& q, double& angulo,
                  int& inicio) {
  const int puntos = s.cara->num_puntos;
  if (cc < 1 || cc > s.lados || cc > puntos) return false;
  const int nb = barras_lado_cercos(s, cc);
  if (bb < 1 || bb > nb) return false;

  double xb = 0.0, yb = 0.0;
  if (s.rectangular) {
    barra_rectangular_cercos(s, cc, bb, nb, xb, yb);
  } else {
    posicion_barra_contorno_pilas(s.tipo1, s.tipo2, cc, bb, s.factor, xb, yb);
    xb += s.e;
    yb -= std::abs(s.h);
  }

  const int siguiente = (cc == s.lados || cc == puntos) ? 1 : cc + 1;
  const Reg_Punto3d& a = s.cara->puntos[cc];
  const Reg_Punto3d& b = s.cara->puntos[siguiente];
  angulo = calcula_angulo_vector(b.x - a.x, b.y - a.y);
  const double largo = distancia_puntos(a.x, a.y, b.x, b.y);
  // A side with a single bar: its point is the side's middle.
  const double avance = nb > 1 ? (bb - 1) * largo / (nb - 1) : largo / 2.0;
  const double xs = a.x + avance * std::cos(angulo);
  const double ys = a.y + avance * std::sin(angulo);
  q = {(xb + xs) / 2.0, (yb + ys) / 2.0};
  inicio = cc;
  return true;
}

void patillas_cercos(double& x1, double& y1, double& x2, double& y2, double xc, double yc,
                     double xa, double ya, double xb, double yb);

// Polygon (and any non-circular) section: returns the new base y of the drawing.
double cercos_poligonales(DatosCercos& d, const SeccionCercos& s, int tipo, int tramo,
                          int& marca_registrada) {
  TArchivoTexto& f = *d.cdl;
  Reg_AtribDXF& atrib = *d.atrib;
  const ContornoCercos& c = d.c;
  const double tx = 2.0 * c.x0;
  const double ty = -1.5 * c.canto;

  MarcasCercosSeccion marcas = d.marcas(tramo);
  double xm = c.x0 + 2.5 * kRadioBarraCercos;
  double y_base = c.ymin;
  for (int k = 1; k <= d.cercos; ++k) {
    const int marca = marcas.siguiente();
    if (marca == 0) continue;
    const bool registra = d.nueva(marca, marca_registrada);

    // The stirrup's points, those outside the section left out.
    std::vector<PuntoCercos> q;
    int ultimo_lado = 0;
    double angulo_ultimo = 0.0;
    const int n = lee_lineas_grupo_transv_pilas(k, tipo);
    for (int i = 1; i <= n; ++i) {
      int cc = 0, bb = 0;
      lee_tramo_cerco_pilas(k, tipo, i, cc, bb);
      PuntoCercos p;
      double angulo = 0.0;
      int lado = 0;
      if (!punto_cercos(s, cc, bb, p, angulo, lado)) {
        if (cc != 0 && bb != 0) escribe_mensaje_menu(std::string("Entrada Erronea en ") +
                                                      kBloqueCercosSeccion);
        continue;
      }
      if (q.empty()) {
        p.x -= kSolapeCercos * std::cos(angulo);
        p.y -= kSolapeCercos * std::sin(angulo);
      }
      q.push_back(p);
      ultimo_lado = lado;
      angulo_ultimo = angulo;
    }
    // A stirrup needs two points to be drawn.
    if (q.size() < 2) continue;
    q.back().x += kSolapeCercos * std::cos(angulo_ultimo);
    q.back().y += kSolapeCercos * std::sin(angulo_ultimo);
    y_base = s.cara->puntos[ultimo_lado].y;

    double x_menor = q[0].x, x_mayor = q[0].x, y_menor = q[0].y;
    std::vector<TramoCercoDespiece> patas;
    for (std::size_t i = 1; i < q.size(); ++i) {
      const PuntoCercos& a = q[i - 1];
      const PuntoCercos& b = q[i];
      x_menor = std::min(x_menor, b.x);
      x_mayor = std::max(x_mayor, b.x);
      y_menor = std::min(y_menor, b.y);
      if (d.dibuja) {
        fija_color_pilas(atrib, 5);
        atrib.Radio = kRadioBarraCercos;
        linea_cercos(f, atrib, a.x, a.y, b.x, b.y);
        linea_cercos(f, atrib, a.x + tx, a.y + ty, b.x + tx, b.y + ty);
      }
      if (d.dibuja && i == 1) {
        fija_color_pilas(atrib, 1);
        atrib.AnguloTexto = 0.0;
        atrib.AlturaTexto = kAlturaTextoCercos;
        double cx = 0.0, cy = 0.0;
        dibuja_marca_barra_pilas(f, atrib, marca, xm, c.ymax, cx, cy);
        const double x_marca = xm;
        xm += 2.5 * atrib.Radio;
        if (k == d.cercos) escribe_texto_cdl_pilas(f, d.texto, atrib, x_marca, c.ymax + 0.07);
        // Every leader starts under the first mark.
        const double yq = c.ymax + atrib.AlturaTexto / 2.0;
        linea_cercos(f, atrib, c.x0 - 1.5 * atrib.Radio, yq - atrib.Radio, (a.x + b.x) / 2.0,
                     (a.y + b.y) / 2.0);
      }
      if (registra) {
        const double x1 = a.x + tx, y1 = a.y + ty, x2 = b.x + tx, y2 = b.y + ty;
        patas.push_back({distancia_puntos(x1, y1, x2, y2), x1, y1, x2, y2,
                         letra_direccion_tramo(x2, y2, x1, y1)});
      }
    }

    // The closing leg, the stirrup's point of closure and the hooks of the sketch.
    const PuntoCercos& primero = q.front();
    const PuntoCercos& ultimo = q.back();
    double hx1 = 0.0, hy1 = 0.0, hx2 = 0.0, hy2 = 0.0;
    if (d.dibuja) {
      fija_color_pilas(atrib, 5);
      linea_cercos(f, atrib, primero.x, primero.y, ultimo.x, ultimo.y);
      escribe_punto_cdl_pilas(f, atrib, primero.x, primero.y, 0.0);
      linea_cercos(f, atrib, primero.x + tx, primero.y + ty, ultimo.x + tx, ultimo.y + ty);
      dibuja_patillas_cerco_pilas(f, atrib, hx1, hy1, hx2, hy2, primero.x + tx, primero.y + ty,
                                  q[1].x + tx, q[1].y + ty, ultimo.x + tx, ultimo.y + ty);

      fija_color_pilas(atrib, 1);
      const double xt = (x_menor + x_mayor) / 2.0 + tx;
      const double yt = y_menor + ty - 2.0 * atrib.AlturaTexto;
      escribe_texto_cdl_pilas(f, d.texto, atrib, xt, yt);
      double cx = 0.0, cy = 0.0;
      dibuja_marca_barra_pilas(f, atrib, marca, xt, yt, cx, cy);
    } else {
      patillas_cercos(hx1, hy1, hx2, hy2, primero.x + tx, primero.y + ty, q[1].x + tx,
                      q[1].y + ty, ultimo.x + tx, ultimo.y + ty);
    }

    if (registra) {
      // The legs, the two hooks at the closing corner and the closing leg (from the last point to
      // the first); a tie (two points) is one leg with its hooks: its closing leg would be that
      // leg again.
      const double xe = primero.x + tx, ye = primero.y + ty;
      std::vector<TramoCercoDespiece> tramos_cerco = patas;
      tramos_cerco.push_back({d.patilla, xe, ye, hx1, hy1, 'Z'});
      tramos_cerco.push_back({d.patilla, xe, ye, hx2, hy2, 'Z'});
      const double x1 = ultimo.x + tx, y1 = ultimo.y + ty;
      if (q.size() > 2)
        tramos_cerco.push_back({distancia_puntos(x1, y1, xe, ye), x1, y1, xe, ye,
                                letra_direccion_tramo(xe, ye, x1, y1)});
      escribe_cerco_des_pilas(*d.des, d.texto, d.texto, marca, tramos_cerco);
      d.registrada(marca, marca_registrada);
    }
  }
  return y_base;
}

// Unit vector of (x, y); (0, 0) for a null vector.
PuntoCercos unitario_cercos(double x, double y) {
  const double m = std::hypot(x, y);
  if (m == 0.0) return {};
  return {x / m, y / m};
}

// The far ends of the two hooks at the closing corner (xc, yc) whose neighbouring points are
// (xa, ya) and (xb, yb).
void patillas_cercos(double& x1, double& y1, double& x2, double& y2, double xc, double yc,
                     double xa, double ya, double xb, double yb) {
  const PuntoCercos u = unitario_cercos(xa - xc, ya - yc);
  const PuntoCercos v = unitario_cercos(xb - xc, yb - yc);
  // Each hook leans towards one leg: directions 2u + v and u + 2v. Legs that run back on each
  // other (or a null leg) give a hook along the leg that exists.
  PuntoCercos d1 = unitario_cercos(2.0 * u.x + v.x, 2.0 * u.y + v.y);
  PuntoCercos d2 = unitario_cercos(u.x + 2.0 * v.x, u.y + 2.0 * v.y);
  if (d1.x == 0.0 && d1.y == 0.0) d1 = u.x == 0.0 && u.y == 0.0 ? v : u;
  if (d2.x == 0.0 && d2.y == 0.0) d2 = v.x == 0.0 && v.y == 0.0 ? u : v;
  x1 = xc + kPatillaCercos * d1.x;
  y1 = yc + kPatillaCercos * d1.y;
  x2 = xc + kPatillaCercos * d2.x;
  y2 = yc + kPatillaCercos * d2.y;
}

}  // namespace

void escribe_cerco_des_pilas(TArchivoTexto& des, const std::string& texto,
                             const std::string& rotulo_entero, int marca,
                             const std::vector<TramoCercoDespiece>& tramos) {
  constexpr double kTol = 1e-9;
  double total = 0.0;
  for (const TramoCercoDespiece& t : tramos) total += t.largo;
  const double solape =
      2.0 * busca_anclaje_diametro(lee_hormigon_pilas(), diametro_texto_barra(texto), 'I');
  const double stock = kLongitudComercialBarraPilas;
  if (total <= stock + kTol || !(stock - solape > kTol)) {
    for (const TramoCercoDespiece& t : tramos)
      escribe_posicion_des_pilas(des, rotulo_entero, marca, t.largo, t.x1, t.y1, t.x2, t.y2,
                                 t.codigo);
    return;
  }
  const int n = static_cast<int>(std::ceil((total - solape) / (stock - solape) - kTol));
  const double pieza = (total + (n - 1) * solape) / n;
  const std::string rotulo = std::to_string(n) + texto;
  for (int k = 0; k < n; ++k) {
    const double a = k * (pieza - solape);
    const double b = a + pieza;
    double inicio = 0.0;
    for (const TramoCercoDespiece& t : tramos) {
      const double desde = std::max(a, inicio);
      const double hasta = std::min(b, inicio + t.largo);
      if (hasta - desde > kTol) {
        TramoCercoDespiece q = t;
        q.largo = hasta - desde;
        // A straight leg cut by a piece keeps the part the piece holds; hooks and rounds keep
        // their sketch.
        if (t.codigo != 'Z' && t.codigo != 'X' && t.largo > 0.0) {
          const double u1 = (desde - inicio) / t.largo;
          const double u2 = (hasta - inicio) / t.largo;
          q.x1 = t.x1 + u1 * (t.x2 - t.x1);
          q.y1 = t.y1 + u1 * (t.y2 - t.y1);
          q.x2 = t.x1 + u2 * (t.x2 - t.x1);
          q.y2 = t.y1 + u2 * (t.y2 - t.y1);
        }
        escribe_posicion_des_pilas(des, rotulo, marca, q.largo, q.x1, q.y1, q.x2, q.y2, q.codigo);
      }
      inicio += t.largo;
    }
  }
}

char letra_direccion_tramo(double x2, double y2, double x1, double y1) {
  double angulo = calcula_angulo_vector(x2 - x1, y2 - y1);
  if (angulo < 0.0) angulo = 2.0 * std::numbers::pi - std::abs(angulo);
  if (angulo == 0.0) return 'A';
  const double grados = std::nearbyint(angulo * 180.0 / std::numbers::pi);  // halves to even
  if (grados == 90.0) return 'D';
  if (grados == 180.0) return 'S';
  if (grados == 270.0) return 'I';
  if (grados >= 1.0 && grados <= 89.0) return 'P';
  if (grados >= 91.0 && grados <= 179.0) return 'M';
  if (grados >= 181.0 && grados <= 269.0) return 'N';
  if (grados >= 271.0 && grados <= 359.0) return 'O';
  return '*';
}

void dibuja_patillas_cerco_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double& x1, double& y1,
                                 double& x2, double& y2, double xc, double yc, double xa,
                                 double ya, double xb, double yb) {
  patillas_cercos(x1, y1, x2, y2, xc, yc, xa, ya, xb, yb);
  linea_cercos(f, atrib, xc, yc, x1, y1);
  linea_cercos(f, atrib, xc, yc, x2, y2);
}

namespace {

// The stirrups of `d` in the section of support s cut at D between pieces p1 (height E) and p2
// (height F); returns the base y the stirrups leave.
double cercos_tramo(DatosCercos& d, const Reg_SolidoPila& fuste, int& marca_registrada, int tramo,
                    int tipo, double e, double D, double F, double E, int p2, double h, int p1,
                    int s) {
  const int tipo1 = tipo_seccion_pila(s, p1);
  const int tipo2 = p2 >= 1 ? tipo_seccion_pila(s, p2) : tipo1;
  const int forma = tipo_fuste_seccion(tipo1);
  const double recubrimiento = lee_recubrimiento_armadura_pilas();

  d.patilla = lee_patilla_esperas_pilas();
  d.c = contorno_cercos(fuste.caras[p1]);
  d.texto = descripcion_cercos(tipo);
  d.cercos = lee_grupos_transv_pilas(tipo);
  d.atrib->Radio = kRadioBarraCercos;
  d.atrib->Entero3 = 1;
  d.atrib->Entero4 = 1;
  d.atrib->Entero2 = 1;

  if (forma == 0) return cercos_circulares(d, recubrimiento, tramo, marca_registrada);
  SeccionCercos sc;
  sc.cara = &fuste.caras[p1];
  sc.tipo1 = tipo1;
  sc.tipo2 = tipo2;
  sc.factor = F != E ? (D - E) / (F - E) : 0.0;
  sc.e = e;
  sc.h = h;
  if (forma == 1) {
    const RegistroGSF g = registro_gsf(tipo1);
    sc.rectangular = true;
    sc.lados = 4;
    sc.barras_ancho = g.barras_ancho_exterior;
    sc.barras_canto = g.barras_canto_exterior;
    sc.recubrimiento = recubrimiento;
  } else {
    sc.lados = lee_numero_caras_pilas(tipo1);
  }
  return cercos_poligonales(d, sc, tipo, tramo, marca_registrada);
}

}  // namespace

void dibuja_despiece_cercos_tramo(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                  const Reg_SolidoPila& fuste, int& marca_registrada,
                                  TArchivoTexto& des, int tramo, int tipo, double e, double D,
                                  double F, double E, int p2, double& h, int p1, int s,
                                  std::set<int>* registradas) {
  DatosCercos d;
  d.cdl = &f;
  d.des = &des;
  d.atrib = &atrib;
  d.registradas = registradas;
  const double y = cercos_tramo(d, fuste, marca_registrada, tramo, tipo, e, D, F, E, p2, h, p1, s);
  h = y - 3.0 * d.c.canto;
}

void registra_cercos_tramo(const Reg_SolidoPila& fuste, std::set<int>& registradas,
                           TArchivoTexto& des, int tramo, int tipo, int previos, double e,
                           double D, double F, double E, int p2, double h, int p1, int s) {
  // Nothing is drawn: a script never opened stands for the drawing.
  TArchivoTexto sin_guion;
  Reg_AtribDXF atrib;
  inicializa_atributos_pilas(atrib);
  DatosCercos d;
  d.cdl = &sin_guion;
  d.des = &des;
  d.atrib = &atrib;
  d.dibuja = false;
  d.registradas = &registradas;
  d.previos = previos;
  int marca_registrada = 0;
  cercos_tramo(d, fuste, marca_registrada, tramo, tipo, e, D, F, E, p2, h, p1, s);
}
