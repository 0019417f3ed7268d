/*
 * Writes reinforcement bar labels into a DXF text file: leader lines, a description of the bars, a
 * circled position mark, leg lengths and arrow marks. A label first builds the description, which
 * may move the stirrup code into a prefix and empty it, then the mark from what is left of the
 * code, and places both by estimated text widths. Sizes and colours come from AjustesDXF. The
 * attribute record is shared state: height, angle and colour are set before the entities that need
 * them, and the last values remain in the record for the caller. The segment label also picks its
 * place along the leg with a replaceable random generator.
 */
#include "drawings/detailing/etiquetas_barras.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <utility>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// The text writer takes at most 255 characters.
constexpr int kMaxCaracteresTexto = 255;

// Reads the setting afresh on each call. The text has to be a number, otherwise the conversion
// throws and the label stops there.
double real_ajuste_etiqueta(const char* campo) {
  return convierte_real_sistema(AjustesDXF.Texto(campo));
}
// A colour written as a real (the project's settings file holds "0.05" for the arrowhead colour)
// is rounded to the nearest whole colour instead of stopping every label; a text that is not a
// number still throws.
int color_ajuste_etiqueta(const char* campo) {
  const std::string& texto = AjustesDXF.Texto(campo);
  int color = 0;
  // A plain whole number is taken as it is; only other texts go through the real conversion below,
  // so "0.05" gives colour 0.
  if (convierte_entero(recorta(texto), color)) return color;
  return static_cast<int>(redondea_par(convierte_real_sistema(texto)));
}

void texto_etiqueta(TArchivoTexto& f, const std::string& texto, Reg_AtribDXF& atrib, double x,
                    double y) {
  // Positions in copia count from 1, so this keeps the first 255 characters; a longer text is cut,
  // not refused.
  escribe_texto_dxf(f, copia(texto, 1, kMaxCaracteresTexto), atrib, x, y);
}

void linea_etiqueta(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1, double x2,
                    double y2) {
  escribe_linea_dxf(f, atrib, x1, y1, 0.0, x2, y2, 0.0);
}

struct PuntoEtiqueta {
  double x = 0.0;
  double y = 0.0;
};

// The point at distance `longitud` from p in direction `angulo`, in degrees. Label offsets are
// built from chains of these steps, so they turn with the leg.
PuntoEtiqueta polar_etiqueta(double longitud, PuntoEtiqueta p, double angulo) {
  PuntoEtiqueta q;
  calcula_punto_polar(q.x, q.y, longitud, p.x, p.y, angulo);
  return q;
}

bool contiene_punto(const std::string& s) { return s.find('.') != std::string::npos; }

// A mark of one piece and a one-digit number below 9 sits closer to its text.
bool marca_estrecha(int posicion, int piezas) { return piezas == 1 && posicion < 9; }

// The four point labels: `derecha` and `arriba` choose the twin.
void dibuja_marca_posicion_punto(TArchivoTexto& f, const std::string& phi1, const std::string& s1,
                                 double x0, double y0, const std::string& n1,
                                 const std::string& phi2, const std::string& s2,
                                 Reg_AtribDXF& atrib, int posicion, const std::string& letra,
                                 int piezas, const std::string& codigo_dado, bool derecha,
                                 bool arriba, double factor_texto) {
  const double s = EscalaDibujo;
  const double a = real_ajuste_etiqueta("Edit468") * s;
  const double b = real_ajuste_etiqueta("Edit469") * s;
  const double c = real_ajuste_etiqueta("Edit470") * s;
  const double d = real_ajuste_etiqueta("Edit471") * s;
  double e = real_ajuste_etiqueta("Edit472") * s;
  const double h = real_ajuste_etiqueta("Edit465") * s * factor_texto;
  atrib.AlturaTexto = h;
  // The larger radius is for marks that hold both a two-digit number and a piece letter; either
  // one alone keeps the plain radius.
  if (piezas > 1 && posicion > 9) e = (real_ajuste_etiqueta("Edit472") + h / 2.0) * s;
  const double wa = real_ajuste_etiqueta("Edit485") * s;
  const double la = real_ajuste_etiqueta("Edit486") * s;
  const int ca = color_ajuste_etiqueta("Edit487");

  // A local copy, because building the description may empty the code. The mark is made from this
  // copy further down, so the description has to come first.
  std::string codigo = codigo_dado;
  const std::string desc = texto_descripcion_barra(phi1, s1, n1, phi2, s2, codigo);
  atrib.AnguloTexto = 0.0;
  const PuntoEtiqueta p0{x0, y0};
  // The elbow of the leader: `a` sideways and `c` up or down from the bar point. The text hangs
  // from here, on the side away from the bar.
  const PuntoEtiqueta l1{derecha ? x0 + a : x0 - a, arriba ? y0 + c : y0 - c};
  // The test is on the text, so "0" draws nothing while "0.0" still draws a label in its count
  // form. Height and angle in the record have already changed by this point.
  if (s1 == "0") return;

  // Left labels switch the record to this layer and leave it set on return; right labels draw on
  // the caller's layer.
  if (!derecha) atrib.Capa = "flechas";
  atrib.Entero2 = ca;
  // The arrowhead is a triangle with its tip on the bar point, opening along the leader. With la =
  // 0.2, wa = 0.1 and the leader at 0 degrees from (0, 0), its base corners are (0.2, 0.05) and
  // (0.2, -0.05).
  const double g = calcula_angulo_grados(p0.x, p0.y, l1.x, l1.y);
  const PuntoEtiqueta q = polar_etiqueta(la, p0, g);
  const PuntoEtiqueta r1 = polar_etiqueta(wa / 2.0, q, g + 90.0);
  const PuntoEtiqueta r2 = polar_etiqueta(wa / 2.0, q, g - 90.0);
  linea_etiqueta(f, atrib, p0.x, p0.y, r1.x, r1.y);
  linea_etiqueta(f, atrib, p0.x, p0.y, r2.x, r2.y);
  linea_etiqueta(f, atrib, r1.x, r1.y, r2.x, r2.y);

  // Distance from the start of the mark text to the centre of its circle, before scaling. Position
  // 7 in one piece uses 0.055; position 9 already uses 0.09, because the narrow test is strictly
  // below 9.
  const double k = marca_estrecha(posicion, piezas) ? 0.055 : 0.09;
  // The writer takes the left end of a text, so the estimated width is needed to end the
  // description at the leader on the left side, and to start the mark after it on the right side.
  const double w1 = ancho_estimado_texto(desc, h);
  atrib.Entero2 = color_ajuste_etiqueta("Edit463");
  if (derecha)
    texto_etiqueta(f, desc, atrib, l1.x + b + d, l1.y - h / 2.0);
  else
    texto_etiqueta(f, desc, atrib, l1.x - d - b - w1, l1.y - h / 2.0);

  atrib.Entero2 = color_ajuste_etiqueta("Edit460");
  linea_etiqueta(f, atrib, p0.x, p0.y, l1.x, l1.y);
  linea_etiqueta(f, atrib, l1.x, l1.y, derecha ? l1.x + b : l1.x - b, l1.y);

  const std::string marca = texto_marca_posicion(posicion, letra, piezas, codigo, derecha);
  if (derecha) {
    const PuntoEtiqueta m{l1.x + b + d + w1, l1.y - h / 2.0};
    atrib.Entero2 = color_ajuste_etiqueta("Edit463");
    texto_etiqueta(f, marca, atrib, m.x + d, m.y);
    atrib.Entero2 = color_ajuste_etiqueta("Edit464");
    escribe_circulo_dxf(f, atrib, m.x + d + k * s, m.y + h / 2.0, 0.0, e);
  } else {
    // Here m is where the description starts, and the mark is written so that it ends there:
    // reading from the left come mark, description, then leader. The right twin reads leader,
    // description, mark.
    const PuntoEtiqueta m{l1.x - b - d - w1, l1.y - h / 2.0};
    const double w2 = ancho_estimado_texto(marca, h);
    atrib.Entero2 = color_ajuste_etiqueta("Edit463");
    texto_etiqueta(f, marca, atrib, m.x - w2, m.y);
    atrib.Entero2 = color_ajuste_etiqueta("Edit464");
    escribe_circulo_dxf(f, atrib, m.x + k * s - w2, m.y + h / 2.0, 0.0, e);
  }
}

// The direction of a leg read from left to right (upward when vertical).
double direccion_lectura(double x1, double y1, double x2, double y2) {
  // Legs given from right to left are turned round so their text is not upside down: (3, 0) to (0,
  // 0) reads as 0 degrees, not 180. Equal x gives 90 whatever the y values, also for a leg of no
  // length.
  if (x1 < x2) return calcula_angulo_grados(x1, y1, x2, y2);
  if (x1 > x2) return calcula_angulo_grados(x2, y2, x1, y1);
  return 90.0;
}

// The engine is held by a shared pointer, so copies of the returned function advance one common
// sequence instead of repeating it. It is seeded from the clock, so label places differ between
// runs.
GeneradorMarcaTramo generador_por_defecto() {
  auto motor = std::make_shared<std::minstd_rand>(static_cast<std::minstd_rand::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  return [motor]() { return static_cast<int>((*motor)() % 100); };
}

// The static is created on first use and lives until the program ends; returning a reference lets
// the setter replace it in place.
GeneradorMarcaTramo& generador_marca_tramo() {
  static GeneradorMarcaTramo generador = generador_por_defecto();
  return generador;
}

// r in 1 … 9: draws until one falls there.
int sorteo_marca_tramo() {
  int r = 0;
  // The default generator gives 0 to 99, so 0 and 10 to 99 are thrown away and drawn again. An
  // installed generator must sooner or later return a value from 1 to 9, or this loop does not
  // end. Excluding 0 also protects the divisions by r.
  do {
    r = generador_marca_tramo()();
  } while (r < 1 || r > 9);
  return r;
}

}  // namespace

// ---- Texts ----

std::string prefijo_cerco(std::string& codigo) {
  std::string prefijo;
  if (codigo == "C" || codigo == "c" || codigo == "1C" || codigo == "1c")
    prefijo = "1" + AjustesDXF.Texto("Edit488");
  else if (codigo == "2C" || codigo == "2c")
    prefijo = "2" + AjustesDXF.Texto("Edit488");
  else if (codigo == "1U" || codigo == "1u")
    prefijo = "1" + AjustesDXF.Texto("Edit490");
  else if (codigo == "2U" || codigo == "2u")
    prefijo = "2" + AjustesDXF.Texto("Edit490");
  else
    return prefijo;
  // The code now lives in the prefix, so it is emptied in the caller's string to keep it from
  // being printed again in the mark. Unrecognised codes return earlier, with an empty prefix and
  // the code untouched.
  codigo.clear();
  return prefijo;
}

// Chooses between two forms by the first spacing: above zero gives diameter and spacing, otherwise
// the bar count n1 and the diameter. `s1` must be numeric in both forms, since it is converted
// before the choice. `codigo` is changed when it names a stirrup.
std::string texto_descripcion_barra(const std::string& phi1, const std::string& s1,
                                    const std::string& n1, const std::string& phi2,
                                    const std::string& s2, std::string& codigo) {
  const std::string prefijo = prefijo_cerco(codigo);
  const std::string palabra = AjustesDXF.Texto("Edit491");
  const double sep1 = convierte_real_sistema(s1);
  std::string t1;
  std::string t2;
  // Spacings are multiplied by 100 for the text, so "0.15" is written as 15 and "0.2" as 20.
  if (AjustesDXF.Marcada(2)) {
    t1 = formatea_general_sistema(sep1 * 100.0);
    t2 = formatea_general_sistema(convierte_real_sistema(s2) * 100.0);
  }
  if (sep1 > 0.0) {
    std::string d = prefijo + "Ø" + phi1 + palabra + t1;
    // A negative second spacing means there is no second bar; zero still adds its part to the
    // text.
    if (convierte_real_sistema(s2) >= 0.0) d += "+Ø" + phi2 + palabra + t2;
    return d;
  }
  return n1 + prefijo + "Ø" + phi1;
}

// The piece letter appears only when the position has several pieces: position 12 with letter "b"
// gives "12b" for two pieces and "12" for one. With `siempre_codigo` an empty code still leaves a
// trailing space, which counts in the estimated width.
std::string texto_marca_posicion(int posicion, const std::string& letra, int piezas,
                                 const std::string& codigo, bool siempre_codigo) {
  std::string t = std::to_string(posicion);
  if (piezas > 1) t += letra;
  if (siempre_codigo || !codigo.empty()) t += " " + codigo;
  return t;
}

// An estimate from the character count, not a measured width. At height 0.1, ten characters give
// 1.0 with a point in the text and 0.99 without.
double ancho_estimado_texto(const std::string& texto, double altura) {
  const int n = longitud(texto);
  if (contiene_punto(texto)) return n * altura;
  return (n + 1) * altura * 0.9;
}

// ---- Point labels ----

void dibuja_marca_posicion_lado(TArchivoTexto& f, const std::string& phi1, const std::string& s1,
                                double x0, double y0, const std::string& n1,
                                const std::string& phi2, const std::string& s2,
                                Reg_AtribDXF& atrib, int posicion, const std::string& letra,
                                int piezas, const std::string& codigo, bool arriba, bool izquierda,
                                double factor_texto) {
  // Translates the caller's left flag into the `derecha` flag of the shared drawer, hence the
  // negation.
  dibuja_marca_posicion_punto(f, phi1, s1, x0, y0, n1, phi2, s2, atrib, posicion, letra, piezas,
                              codigo, !izquierda, arriba, factor_texto);
}

// ---- Segment label ----

void fija_generador_marca_tramo(GeneradorMarcaTramo generador) {
  // An empty function brings back a new clock-seeded generator. A fixed generator makes the label
  // places repeatable.
  generador_marca_tramo() = generador ? std::move(generador) : generador_por_defecto();
}

// Labels a leg with a leader from a point on it. The side depends on the order of the end points:
// a horizontal leg running right is labelled below and to the left, one running left above and to
// the right; other legs are labelled on the left when rising and on the right when falling.
// Offsets are fixed and, unlike in the other labels, not multiplied by EscalaDibujo.
void dibuja_marca_posicion_tramo(TArchivoTexto& f, const std::string& phi1, const std::string& s1,
                                 double x1, double x2, double y1, double y2,
                                 double /*direccion*/, const std::string& n1,
                                 const std::string& phi2, const std::string& s2,
                                 const std::string& /*n2*/, Reg_AtribDXF& atrib, int posicion,
                                 const std::string& letra, int piezas,
                                 const std::string& codigo_dado) {
  std::string codigo = codigo_dado;
  const std::string desc = texto_descripcion_barra(phi1, s1, n1, phi2, s2, codigo);
  atrib.AnguloTexto = 0.0;
  const double h = real_ajuste_etiqueta("Edit456");
  const int l = longitud(desc);

  const bool horizontal = x1 != x2 && y1 == y2;
  const bool vertical = x1 == x2 && y1 != y2;
  const bool inclinado = x1 != x2 && y1 != y2;
  // A leg of no length has no side to label, so nothing is drawn.
  if (!horizontal && !vertical && !inclinado) return;

  double xm = 0.0, ym = 0.0, xa = 0.0, ya = 0.0;
  double tx = 0.0, ty = 0.0;
  PuntoEtiqueta pos_desc, origen;
  if (horizontal) {
    const int r = sorteo_marca_tramo();
    // The leader touches the leg at 1/r of its length from the left end, which spreads the labels
    // of neighbouring bars. On a leg from x = 0 to 3, r = 4 gives 0.75 and r = 1 gives the right
    // end itself.
    xm = std::min(x1, x2) + std::abs(x2 - x1) / r;
    ym = y1;
    if (x2 > x1) {
      ya = y1 - 0.25;
      tx = 0.05;
      ty = -0.05;
      xa = xm - 0.15;
      const double xb = xa - 0.15;
      // The description is placed to end near xb, using one full text height per character as its
      // width. With xm = 1, xa is 0.85 and xb is 0.70.
      pos_desc = {xb - l * h - 0.05, ya};
      origen = {xb - 0.1, ya};
    } else {
      ya = y1 + 0.25;
      tx = -0.05;
      ty = 0.05;
      xa = xm + 0.15;
      const double xb = xa + 0.15;
      pos_desc = {xb + 0.05, ya};
      origen = {xb + 0.05 + l * h + 0.3, ya};
    }
  } else {
    if (vertical) {
      const int r = sorteo_marca_tramo();
      xm = x1;
      ym = std::min(y1, y2) + std::abs(y2 - y1) / r;
    } else {
      // Sloping legs are labelled at their middle and take no number from the generator.
      xm = (x1 + x2) / 2.0;
      ym = (y1 + y2) / 2.0;
    }
    if (y2 > y1) {
      xa = xm - 0.25;
      pos_desc = {xa - l * h - 0.1, ym};
      origen = {vertical ? xa - l * h - 0.35 : xa - l * h - 0.2, ym};
    } else {
      xa = xm + 0.25;
      pos_desc = {xa + 0.1, ym};
      origen = {xa + 0.2 + l * h, ym};
    }
  }
  // Checked after the random draw, so a label that is not drawn still uses up its turn in the
  // sequence.
  if (s1 == "0") return;

  atrib.AlturaTexto = h;
  atrib.Entero2 = color_ajuste_etiqueta("Edit457");
  texto_etiqueta(f, desc, atrib, pos_desc.x, pos_desc.y);
  atrib.Entero2 = color_ajuste_etiqueta("Edit460");
  if (horizontal) {
    linea_etiqueta(f, atrib, xm, ya, xa, ya);
    linea_etiqueta(f, atrib, xm, ya, xm, ym);
    atrib.Entero2 = color_ajuste_etiqueta("Edit458");
    // A short 45 degree tick across the leg where the leader meets it; other legs get a single
    // level leader without a tick.
    linea_etiqueta(f, atrib, xm, ym, xm + tx, ym + ty);
  } else {
    linea_etiqueta(f, atrib, xm, ym, xa, ym);
  }

  // The mark uses what is left of the code after the description took its prefix.
  const std::string marca = texto_marca_posicion(posicion, letra, piezas, codigo, true);
  atrib.AlturaTexto = real_ajuste_etiqueta("Edit456");
  atrib.Entero2 = color_ajuste_etiqueta("Edit457");
  texto_etiqueta(f, marca, atrib, origen.x, origen.y);
  atrib.Entero2 = color_ajuste_etiqueta("Edit460");
  // The circle is centred further right for wider marks: with h = 0.1, 0.04 for a narrow mark and
  // 0.08 for the others. Its radius is fixed.
  const double dx = marca_estrecha(posicion, piezas) ? h / 2.5 : h / 1.25;
  escribe_circulo_dxf(f, atrib, origen.x + dx, origen.y + h / 2.0, 0.0, 0.11);
}

// ---- Along a leg ----

void dibuja_marca_forma_barra(TArchivoTexto& f, const std::string& phi1, const std::string& s1,
                              double x1, double x2, double y1, double y2, double /*direccion*/,
                              const std::string& n1, const std::string& phi2,
                              const std::string& s2, const std::string& /*n2*/,
                              Reg_AtribDXF& atrib, int posicion, const std::string& letra,
                              int piezas, const std::string& codigo_dado, std::string& total,
                              bool& con_longitud, bool signo_mas, double factor_texto) {
  const double s = EscalaDibujo;
  const double h = real_ajuste_etiqueta("Edit465") * s * factor_texto;
  atrib.AlturaTexto = h;
  const double d = real_ajuste_etiqueta("Edit471") * s;
  double e = real_ajuste_etiqueta("Edit472") * s;
  if (piezas > 1 && posicion > 9) e = (real_ajuste_etiqueta("Edit472") + h / 2.0) * s;
  atrib.AnguloTexto = 0.0;

  std::string codigo = codigo_dado;
  std::string desc = texto_descripcion_barra(phi1, s1, n1, phi2, s2, codigo);
  // The sign goes before the first diameter symbol, so "5Ø12" becomes "5+Ø12". This and the length
  // are added before measuring, so the centring takes them into account.
  if (signo_mas) {
    const std::size_t k = desc.find("Ø");
    if (k != std::string::npos) desc.insert(k, "+");
  }
  if (con_longitud) desc += AjustesDXF.Texto("Edit492") + total;
  const std::string marca = texto_marca_posicion(posicion, letra, piezas, codigo, false);

  // Texts are turned to the reading direction g; `p` points to the side above the text and `atras`
  // back towards its start.
  double g = direccion_lectura(x1, y1, x2, y2);
  if (x1 < x2) g = static_cast<double>(redondea_par(g));
  atrib.AnguloTexto = g;
  const double p = g + 90.0;
  const double atras = g - 180.0;

  const PuntoEtiqueta m{(x1 + x2) / 2.0, (y1 + y2) / 2.0};
  const PuntoEtiqueta a = polar_etiqueta(d + h, m, p);
  // The point test on the description decides the width rule for the mark too, so both parts are
  // measured alike.
  const bool con_punto = contiene_punto(desc);
  const int n = longitud(desc + " " + marca);
  // Half the width of mark and description together. Stepping back by it from the middle centres
  // the pair on the leg: 19 characters without a point at h = 0.1 give 20 × 0.1 × 0.9 / 2 = 0.9.
  const double w = (con_punto ? (n + 1) * h : (n + 1) * h * 0.9) / 2.0;
  const PuntoEtiqueta s0 = polar_etiqueta(w, a, atras);
  atrib.Entero2 = color_ajuste_etiqueta("Edit463");
  texto_etiqueta(f, marca, atrib, s0.x, s0.y);

  const int nm = longitud(marca);
  double w2 = con_punto ? (nm + 1) * h : (nm + 1) * h * 0.9;
  if (marca_estrecha(posicion, piezas)) w2 += d;
  // Turning `atras` by 180 degrees moves forward again, so the description starts after the mark's
  // estimated width. A narrow mark gets the extra gap `d`.
  const PuntoEtiqueta s1p = polar_etiqueta(w2, s0, atras + 180.0);
  atrib.Entero2 = color_ajuste_etiqueta("Edit463");
  texto_etiqueta(f, desc, atrib, s1p.x, s1p.y);

  // The text baseline lies d + h from the leg; half a text height more puts the circle's centre
  // level with the middle of the characters.
  const PuntoEtiqueta a2 = polar_etiqueta(d + 1.5 * h, m, p);
  const double wc = marca_estrecha(posicion, piezas) ? w - e / 2.0 + 0.015 * s
                                                     : w - e / 2.0 - 0.03 * s;
  const PuntoEtiqueta c = polar_etiqueta(wc, a2, atras);
  atrib.Entero2 = color_ajuste_etiqueta("Edit464");
  escribe_circulo_dxf(f, atrib, c.x, c.y, 0.0, e);
  atrib.AnguloTexto = 0.0;
}

// Writes the length on the opposite side of the leg from the bar description, which goes on the g
// + 90 side, so the two do not overlap. The text is centred on the middle of the leg.
void escribe_longitud_tramo(double& x1, double& y1, double& x2, double& y2, std::string& texto,
                            TArchivoTexto& f, Reg_AtribDXF& atrib) {
  const double s = EscalaDibujo;
  const double h = real_ajuste_etiqueta("Edit466") * s;
  atrib.AlturaTexto = h;
  const double d = real_ajuste_etiqueta("Edit471") * s;
  const double g = direccion_lectura(x1, y1, x2, y2);
  atrib.AnguloTexto = g;
  const PuntoEtiqueta m{(x1 + x2) / 2.0, (y1 + y2) / 2.0};
  const PuntoEtiqueta a = polar_etiqueta(d + h, m, g - 90.0);
  const int n = longitud(texto);
  // A decimal point is narrow, so it is not counted: "1.25" at h = 0.1 has a half width of 3 × 0.1
  // × 0.9 / 2 = 0.135.
  const double w = (contiene_punto(texto) ? n - 1 : n) * h * 0.9 / 2.0;
  const PuntoEtiqueta t = polar_etiqueta(w, a, g - 180.0);
  atrib.Entero2 = color_ajuste_etiqueta("Edit463");
  texto_etiqueta(f, texto, atrib, t.x, t.y);
  // Nothing more is drawn here; this colour and the zero angle are what the caller's next entities
  // start from.
  atrib.Entero2 = color_ajuste_etiqueta("Edit462");
  atrib.AnguloTexto = 0.0;
}

// ---- Arrow mark ----

void dibuja_flecha_distribucion(TArchivoTexto& f, double& /*no_usado1*/, double& /*no_usado2*/,
                                double& x, double& y, double& a, double& b) {
  // Draws with the global attribute record instead of one passed in, so its colour and angle
  // change for other users of that record.
  Reg_AtribDXF& atrib = AtributosDXF;
  atrib.AnguloTexto = 0.0;
  const double l = real_ajuste_etiqueta("Edit459");
  const PuntoEtiqueta p{x, y};
  const auto trazo = [&](const char* color, double angulo) {
    atrib.Entero2 = color_ajuste_etiqueta(color);
    const PuntoEtiqueta q = polar_etiqueta(l, p, angulo);
    linea_etiqueta(f, atrib, p.x, p.y, q.x, q.y);
  };
  // The strokes at `a` plus and minus 155 degrees run back from the point at 25 degrees to the
  // axis, forming a head that points along `a`. The strokes at `b` and `b` + 180 make one straight
  // line of length 2l through the point. With a = 0 and b = 90 the head points right on a vertical
  // line.
  trazo("Edit467", a - 155.0);
  trazo("Edit463", b + 180.0);
  trazo("Edit467", a + 155.0);
  trazo("Edit463", b);
}
