// The handbook's section file writer: the common section-file syntax with the plate data of the
// steel parts, the property line, the option line and, for "Gen" sections, the primary data.

#include "section/escritura_seccion.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "section/contornos_seccion.hpp"
#include "section/geometria_seccion.hpp"
#include "section/lectura_seccion.hpp"
#include "section/rutinas_seccion.hpp"
#include "section/seccion.hpp"

namespace {

constexpr double kDosPi = 2.0 * std::numbers::pi;
// A generated part (trapezoid stack, circle, annulus) is written by its parameters while its
// points, taken back to the file, lie within this distance (m) of the outline those parameters
// give; otherwise it has been turned or moved in a way they cannot hold, and its points stand
// for it.
constexpr double kToleranciaGenerada = 1e-9;
// The last decimal written is worth about this share of a value (of the scale for a smaller
// value; between 0.32 and 3.2 times it): every value is rounded to that one grid of decimals and
// written without the zeros past the layout's own decimals. A value of 14 significant digits (of
// the section's size) comes back whole. One carried through the reader's moves and back (a
// turn-over, a move of the origin, the centring and their undoing: a few ulps of the section's
// size, below 5e-16 of it) lies well within half a step of the grid point it was read from, and is
// written as it was read: the file's bytes do not change from write to write.
constexpr double kToleranciaDecimales = 1e-14;
// The most decimals written (a scale of 1e-20 m asks for 34).
constexpr int kDecimalesMaximos = 40;
// An imposed curvature across y within this share of the one along z is the rounding of a turn by
// a multiple of a half turn, and is not written.
constexpr double kToleranciaCurvaturaY = 1e-9;

// A kind letter as UTF-8.
std::string letra_utf8(char16_t c) {
  std::string r;
  if (c < 0x80) {
    r += static_cast<char>(c);
  } else if (c < 0x800) {
    r += static_cast<char>(0xC0 | (c >> 6));
    r += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    r += static_cast<char>(0xE0 | (c >> 12));
    r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    r += static_cast<char>(0x80 | (c & 0x3F));
  }
  return r;
}

std::string texto_alma(char16_t marca) {
  if (marca == u'A' || marca == u'a') return "Alma";
  if (marca == u'T' || marca == u't') return "TuboCir";
  return "NoAlma";
}

bool es_acero(const std::string& material) {
  return !material.empty() && (material[0] == 'S' || material[0] == 's');
}

// "<y> <z>" of a point, each with at least 10 decimals in 10 characters.
std::string par(const LineasArchivoSeccion& f, double y, double z) {
  return f.longitud(y, 10, "la y de un punto", 10) + " " +
         f.longitud(z, 10, "la z de un punto", 10);
}

// ---------------------------------------------------------------------------------------------
// The section in the file's coordinates

bool mismos_puntos(const parte& a, const parte& b, int n) {
  for (int i = 1; i <= n; ++i)
    if (std::fabs(a.y[i] - b.y[i]) > kToleranciaGenerada ||
        std::fabs(a.z[i] - b.z[i]) > kToleranciaGenerada)
      return false;
  return true;
}

// A part generated about its centre (a circle, an annulus): the centre, the mean of its first
// `lados` points (the sides of a circle, the outer sides of an annulus), when `genera` puts the
// outline held there; otherwise the polygon of its points stands for it.
template <class Genera>
void ajusta_centro(parte& p, int lados, Genera genera) {
  parte g = p;
  g.yc = g.zc = 0.0;
  for (int i = 1; i <= lados; ++i) {
    g.yc += p.y[i];
    g.zc += p.z[i];
  }
  g.yc /= lados;
  g.zc /= lados;
  g.y.llena(0.0);
  g.z.llena(0.0);
  genera(g);
  if (g.num_puntos == p.num_puntos && mismos_puntos(g, p, p.num_puntos)) {
    p.yc = g.yc;
    p.zc = g.zc;
  } else {
    p.tipo = u'X';
  }
}

// A trapezoid stack: its top taken from its first point. A stack without points (never
// generated, or a lower-case one, as every one read from a file) keeps its parameters, its top
// level taken back by the shift of z that moved it with the points (DesplazaPuntos).
void ajusta_trapecios(parte& p, double desplazamiento_z) {
  if (p.num_puntos == 0 || p.tipo == u't') {
    p.ysup += desplazamiento_z;
    return;
  }
  if (p.num_trapecios < 1 || p.num_trapecios > kMaxTrapecios) return;
  parte g = p;
  g.ysup = p.z[1];
  g.y.llena(0.0);
  g.z.llena(0.0);
  coloca_contorno_trapecios(g);
  if (g.num_puntos == p.num_puntos && mismos_puntos(g, p, p.num_puntos))
    p.ysup = g.ysup;
  else
    p.tipo = u'X';
}

// A circle: its centre from its sides, generated as the reader of a file of the type written
// generates it (`z_hacia_arriba`: the type's file gives z upwards). A circle never generated (its
// count still the number of sides) keeps its parameters.
void ajusta_circulo(parte& p, bool z_hacia_arriba) {
  const int lados = p.num_puntos - 1;
  if (lados < 1 || p.num_puntos_contorno != p.num_puntos) return;
  ajusta_centro(p, lados, [&](parte& g) {
    coloca_contorno_circulo(g, lados, p.radio, kDosPi, z_hacia_arriba);
  });
}

// An annulus: its centre from its outer sides. The generated outline holds the outer sides, the
// inner sides and three joining points, and `radio` the inner radius; an annulus not generated
// keeps its parameters.
void ajusta_anillo(parte& p, bool z_hacia_arriba) {
  const int interiores = p.num_lados_interior;
  const int exteriores = p.num_puntos - interiores - 3;
  if (exteriores < 1 || interiores < 1 || p.num_puntos_contorno != p.num_puntos) return;
  const double r_ext = std::sqrt(p.radio * p.radio + p.area_anillo / std::numbers::pi);
  ajusta_centro(p, exteriores, [&](parte& g) {
    coloca_contorno_anillo(g, exteriores, interiores, r_ext, p.radio, kDosPi, z_hacia_arriba);
  });
}

// The ysup that the reader gives a part written as `p` is: none for a row of bars or a fibre (the
// head value is their diameter), the diameter for a lower-case row written with its bars, the
// written top level for the other kinds.
double ysup_leida(const parte& p) {
  if (p.tipo == u'P' || p.tipo == u'f') return 0.0;
  if (p.tipo == u'p' && p.num_barras > 0) return p.diametro;
  return p.ysup;
}

// The imposed deformations of the parts of `d` (the section of `s` in the file's coordinates) in
// the frame in which the reader of the file takes them: the file's coordinates, turned over about
// their highest fibre for a type given with z upwards (the reader's turn-over), before any move of
// the origin. The point held at depth z stands there at z_r = c0 + c1 z (c1 = +-1): the held field
// e + k (z - ysup) becomes e' + k' (z_r - ysup_r), with k' = c1 k, e' = e + k (c1 (ysup_r - c0) -
// ysup) and ysup_r the part's ysup as read back. The growth across y stays as held:
// escribe_bloque_parte refuses the one that the file cannot hold.
void lleva_deformaciones_al_archivo(const TSeccion& s, seccion& d) {
  double y = 0.0, z0 = 0.0, z1 = 1.0;
  s.CoordenadasArchivo(d.tipo, y, z0);
  y = 0.0;
  s.CoordenadasArchivo(d.tipo, y, z1);
  double c0 = z0, c1 = z1 - z0;
  if (tipo_con_z_hacia_arriba(d.tipo)) {
    // The reader turns the file over about its highest fibre, every part counted.
    seccion leida = d;
    for (int k = 1; k <= leida.num_partes; ++k) leida.partes[k].inactiva = false;
    double ymin, ymax, zmin, zmax;
    geometria_seccion::limites_seccion(leida, geometria_seccion::Giro(0.0), ymin, ymax, zmin, zmax);
    c0 = zmax - c0;
    c1 = -c1;
  }
  c1 = c1 < 0.0 ? -1.0 : 1.0;  // a turn-over or none, the unit kept exact
  for (int k = 1; k <= d.num_partes; ++k) {
    parte& p = d.partes[k];
    if (p.predef_curv == 0.0) continue;
    const double ysup = s.datos.partes[k].ysup;
    p.predef_eps += p.predef_curv * (c1 * (ysup_leida(p) - c0) - ysup);
    p.predef_curv *= c1;
  }
}

// The part's plate values in the order of the file's plate field (c1-b1-c2-e1-bt-eInt1), m.
std::array<double, 6> valores_chapa(const parte& p) {
  return {p.chapa_c1, p.chapa_b1, p.chapa_c2, p.chapa_e1, p.chapa_bt, p.chapa_eint1};
}

}  // namespace

seccion seccion_en_archivo(const TSeccion& s) {
  seccion d = s.datos;
  for (int k = 1; k <= d.num_partes; ++k) {
    parte& p = d.partes[k];
    const int n = puntos_guardados_parte(p);
    for (int i = 1; i <= n; ++i) s.CoordenadasArchivo(d.tipo, p.y[i], p.z[i]);
    // The centre of a circle or a ring stands with its points (mueve_puntos_seccion).
    if (es_parte_con_centro(p.tipo)) s.CoordenadasArchivo(d.tipo, p.yc, p.zc);
    switch (p.tipo) {
      case u'T':
      case u't': ajusta_trapecios(p, s.origen_puntos.desplazamiento_z); break;
      case u'C': ajusta_circulo(p, tipo_con_z_hacia_arriba(d.tipo)); break;
      case u'A': ajusta_anillo(p, tipo_con_z_hacia_arriba(d.tipo)); break;
      default: break;
    }
  }
  lleva_deformaciones_al_archivo(s, d);
  return d;
}

std::string formatea_sin_perdida(double x, int decimales_minimos, int ancho, double escala) {
  const int minimo = std::max(decimales_minimos, 0);
  const double m = std::max(escala, std::fabs(x));
  if (!std::isfinite(x) || !(m > 0.0)) return formatea_fijo(x, minimo, ancho);
  // The grid: the decimals whose last one is worth about kToleranciaDecimales of m, the count
  // changing at half a decade (10^(k + 1/2)), away from the round sizes that sections have.
  const double decimales = std::ceil(-std::log10(kToleranciaDecimales * m) - 0.5);
  const int rejilla = static_cast<int>(
      std::clamp(decimales, static_cast<double>(minimo), static_cast<double>(kDecimalesMaximos)));
  std::string t = formatea_fijo(x, rejilla);
  // The zeros after the layout's decimals dropped.
  const std::size_t punto = t.find('.');
  if (punto != std::string::npos) {
    std::size_t fin = t.size();
    while (fin > punto + 1 + static_cast<std::size_t>(minimo) && t[fin - 1] == '0') --fin;
    if (fin == punto + 1) fin = punto;
    t.resize(fin);
  }
  if (ancho > 0 && t.size() < static_cast<std::size_t>(ancho))
    t.insert(0, static_cast<std::size_t>(ancho) - t.size(), ' ');
  return t;
}

double escala_longitudes(const seccion& d) {
  double tamano = 0.0;
  const auto mide = [&](double v) {
    if (std::isfinite(v)) tamano = std::max(tamano, std::fabs(v));
  };
  for (int k = 1; k <= d.num_partes; ++k) {
    const parte& p = d.partes[k];
    const int n = puntos_guardados_parte(p);
    for (int i = 1; i <= n; ++i) {
      mide(p.y[i]);
      mide(p.z[i]);
    }
    for (double v : {p.yc, p.zc, p.radio, p.ysup}) mide(v);
    for (int i = 1; i <= std::min(p.num_trapecios, kMaxTrapecios); ++i)
      for (double v : {p.b_sup[i], p.b_inf[i], p.canto[i]}) mide(v);
  }
  return tamano > 0.0 ? tamano : kEscalaDecimales;
}

LineasArchivoSeccion::LineasArchivoSeccion(std::string ruta, double escala)
    : ruta_(std::move(ruta)), escala_(escala) {}

void LineasArchivoSeccion::exige_finito(double x, const char* que) const {
  if (std::isfinite(x)) return;
  rechaza(que, " no es un número finito (" + formatea_general(x) + ")");
}

void LineasArchivoSeccion::rechaza(const char* que, const std::string& causa) const {
  throw ErrorCalculo("No se escribe el archivo " + texto_visible(ruta_pantalla(ruta_)) + ": " +
                     que + donde_ + causa + ".");
}

std::string LineasArchivoSeccion::longitud(double x, int decimales, const char* que,
                                           int ancho) const {
  return valor(x, decimales, que, ancho, escala_);
}

std::string LineasArchivoSeccion::valor(double x, int decimales, const char* que, int ancho,
                                        double escala) const {
  exige_finito(x, que);
  return formatea_sin_perdida(x, decimales, ancho, escala);
}

std::string LineasArchivoSeccion::fijo(double x, int decimales, const char* que,
                                       int ancho) const {
  exige_finito(x, que);
  return formatea_fijo(x, decimales, ancho);
}

void LineasArchivoSeccion::parte(int k) {
  donde_ = k > 0 ? " de la parte " + entero_a_texto(k) : std::string();
}

void LineasArchivoSeccion::escribe() const { escribe_archivo_completo(ruta_, lineas_); }

namespace {

// Part k normalised in place before it is written.
void normaliza_parte(TSeccion& s, int k, bool convierte_trapecios) {
  parte& p = s.datos.partes[k];
  if (convierte_trapecios && (p.tipo == u'T' || p.tipo == u't')) {
    // A stack not generated yet gets its outline first, which stands for it from then on; a
    // lower-case part without points (as every one read from a file) has nothing to convert.
    if (p.tipo == u'T' && p.num_puntos == 0 && p.num_trapecios > 0) s.GeneraPuntosParte(k);
    if (p.tipo == u'T' || p.num_puntos > 0) p.tipo = u'X';
  }
  if (!(p.factor > 0.0)) p.factor = 1.0;
  if (contiene(s.datos.nombre, "SecEficaz")) p.es_chapa = false;
  if (!p.es_chapa && !es_acero(p.material)) p.factor = 1.0;
}

// Whether the part holds plate values of its own.
bool tiene_valores_chapa(const parte& p) {
  for (double v : valores_chapa(p))
    if (v != 0.0) return true;
  return false;
}

// Part block of a part in the file's coordinates.
void escribe_bloque_parte(LineasArchivoSeccion& f, const parte& p) {
  std::string chapa;
  if (p.es_chapa || es_acero(p.material) || tiene_valores_chapa(p)) {
    for (double v : valores_chapa(p)) f.exige_finito(v, "un valor de chapa");
    chapa = texto_chapa_golt(p, f.escala());
  }

  // The head value is what the reader puts back: the diameter of a row of bars or of a fibre, the
  // top level (or the part's own value) of the other kinds. A lower-case row read from a file
  // holds no bars and its value as its top level.
  std::string valor;
  if (p.tipo == u'P' || (p.tipo == u'p' && p.num_barras > 0))
    valor = f.longitud(p.diametro, 5, "el diámetro");
  else if (p.tipo == u'f')
    valor = f.longitud(p.diametro, 3, "el diámetro");
  else
    valor = f.longitud(p.ysup, 3, "la cota superior");
  f.linea(letra_utf8(p.tipo) + " " + valor + " " + chapa);

  // The count line: the count, the secondary word and the factor, always for a polygon, for the
  // other kinds when it is not 1 (the reader's default).
  const std::string factor = f.valor(p.factor, 10, "el factor", 1);
  const auto cuenta = [&](int n, const std::string& resto = "") {
    std::string t = entero_a_texto(n) + " " + texto_alma(p.tipo_secundario);
    if (p.tipo == u'X' || p.factor != 1.0) t += " " + factor;
    f.linea(t + resto);
  };
  switch (p.tipo) {
    case u'C':
      // The closing point is generated again on reading; a circle not generated yet holds its
      // number of sides.
      cuenta(p.num_puntos_contorno == p.num_puntos ? p.num_puntos - 1 : p.num_puntos);
      f.linea(f.longitud(p.radio, 4, "el radio", 10));
      f.linea(par(f, p.yc, p.zc));
      break;
    case u'P':
    case u'f': {
      // Fibres are counted as points, bars as bars; the reader sets both counts alike.
      const int n = p.tipo == u'f' ? puntos_guardados_parte(p) : p.num_barras;
      cuenta(n);
      for (int i = 1; i <= n; ++i) f.linea(par(f, p.y[i], p.z[i]));
      break;
    }
    case u'T':
      cuenta(p.num_trapecios, "  Número de Trapecios");
      for (int i = 1; i <= p.num_trapecios; ++i)
        f.linea(f.longitud(p.b_sup[i], 7, "un ancho superior", 10) + " " +
                f.longitud(p.b_inf[i], 10, "un ancho inferior", 10) + " " +
                f.longitud(p.canto[i], 10, "un canto", 10) + "   TRAPECIO " + entero_a_texto(i) +
                " bsup, binf");
      break;
    case u'X':
    case u'H':
      // A hole keeps its points as they are.
      cuenta(p.num_puntos);
      for (int i = 1; i <= p.num_puntos; ++i) f.linea(par(f, p.y[i], p.z[i]));
      break;
    case u'A': {
      // An annulus is written by its parameters; the outer radius follows from the inner one
      // (held in `radio` once generated) and the ring's area. An annulus not generated yet still
      // holds them as given.
      const int exteriores = p.num_puntos - p.num_lados_interior - 3;
      int lados = p.num_puntos;
      double radio = p.radio;
      if (exteriores >= 1 && p.num_puntos_contorno == p.num_puntos) {
        lados = exteriores;
        radio = std::sqrt(p.radio * p.radio + p.area_anillo / std::numbers::pi) +
                p.reduccion_radio;
      }
      cuenta(lados);
      f.linea(f.longitud(radio, 10, "el radio", 10));
      f.linea(f.longitud(p.reduccion_radio, 10, "la reducción del radio", 10));
      f.linea(entero_a_texto(lados));
      f.linea(entero_a_texto(p.num_lados_interior));
      f.linea(par(f, p.yc, p.zc));
      f.exige_finito(p.area_anillo, "el área del anillo");
      f.linea(formatea_cientifico(p.area_anillo));
      break;
    }
    default:
      // Kinds without geometry lines in the file ("F" and the other lower-case kinds): the count
      // line alone, which the reader requires of every part.
      cuenta(0);
      break;
  }
  // The file holds the imposed curvature along z alone: one that grows across y as well (a part
  // turned in memory) beyond the rounding of a turn is refused before anything is written.
  if (!(std::fabs(p.predef_curv_y) <= kToleranciaCurvaturaY * std::fabs(p.predef_curv)))
    f.rechaza("la precurvatura", " varía con y (la sección se ha girado) y el archivo solo "
                                 "guarda su variación con z");
  f.linea(f.valor(p.predef_eps, 6, "la predeformación") + " " +
          f.valor(p.predef_curv, 6, "la precurvatura") + " G|" + entero_a_texto(p.grupo));
  // The material and, when it is not the reader's default, the word of the member's family.
  const bool extra = !p.material_extra.empty() && p.material_extra != "X";
  f.linea(p.material + (extra ? " " + p.material_extra : std::string()));
}

// A property of the closing line: the layout's decimals, more where those would hold fewer than
// six significant digits (the area of a section of a millimetre is not written as 0.0000). The
// properties are worked out again from the points at every write, which the file holds to 1e-14
// of the section's size: written to their last digit, they would change from one write to the
// next; six digits carry the value and keep the file's bytes from write to write.
std::string propiedad(const LineasArchivoSeccion& f, double x, int decimales, const char* que) {
  f.exige_finito(x, que);
  constexpr int kCifras = 6;
  int d = decimales;
  if (x != 0.0)
    d = std::max(d, kCifras - 1 - static_cast<int>(std::floor(std::log10(std::fabs(x)))));
  return formatea_fijo(x, d, 1);
}

// The links block "[CERCOS mm m]" of a section that holds links, as the reader takes it: the
// count, then six "label=value" lines a link (the reader uses the text after "=").
void escribe_cercos(LineasArchivoSeccion& f, const seccion& d) {
  if (d.num_cercos <= 0 || d.num_cercos > static_cast<int>(d.cercos.size())) return;
  const auto real = [&](double v) {
    f.exige_finito(v, "un valor de los cercos");
    return formatea_general(v);
  };
  const auto lista = [&](const auto& valores) {
    std::string r;
    for (std::size_t i = 0; i < valores.size(); ++i)
      r += (i > 0 ? "," : "") + real(static_cast<double>(valores[i]));
    return r;
  };
  f.linea("[CERCOS mm m]");
  f.linea(entero_a_texto(d.num_cercos));
  for (int c = 0; c < d.num_cercos; ++c) {
    const TCerco& k = d.cercos[c];
    f.linea("Valor 1=" + real(k.valor_1));
    f.linea("Valor 2=" + real(k.valor_2));
    f.linea("Indices=" + lista(k.indices));
    f.linea("Lista 1=" + lista(k.lista_1));
    f.linea("Lista 2=" + lista(k.lista_2));
    f.linea(std::string("Marca=") + (k.marca_h ? "H" : "-"));
  }
}

}  // namespace

void anade_datos_primarios(LineasArchivoSeccion& f, const seccion& d) {
  const parte& c = d.partes[1];
  const bool interior = c.num_puntos > 5;
  f.parte(1);
  const auto linea = [&](double v) { f.linea(f.longitud(v, 4, "un punto del contorno", 1)); };
  const auto barras = [&](int desde) {
    for (int k = desde; k < desde + 4; ++k) f.linea(entero_a_texto(d.partes[k].num_barras));
  };
  f.linea("**DATOS PRIMARIOS");
  f.linea("**X Contorno Exterior");
  f.linea("4");
  for (int i = 1; i <= 4; ++i) linea(c.y[i]);
  f.linea("**Y Contorno Exterior");
  for (int i = 1; i <= 4; ++i) linea(c.z[i]);
  f.linea("**X Contorno Interior");
  if (interior) {
    f.linea("4");
    for (int i = 6; i <= 9; ++i) linea(c.y[i]);
  } else {
    f.linea("0");
  }
  f.linea("**Y Contorno Interior");
  if (interior)
    for (int i = 6; i <= 9; ++i) linea(c.z[i]);
  f.linea("**Recubrimiento mecánico contorno exterior");
  for (int i = 1; i <= 4; ++i) linea(0.05);
  f.linea("**Recubrimiento mecánico contorno interior");
  if (interior)
    for (int i = 1; i <= 4; ++i) linea(0.05);
  f.linea("**Número de redondos en cada cara del contorno exterior");
  barras(2);
  f.linea("**Número de redondos en cada cara del contorno interior");
  if (interior) barras(6);
  f.linea("**HUECO");
  f.linea("Vacio");
  f.linea("**FIN DEL ARCHIVO");
  f.parte(0);
}

std::string texto_chapa_golt(const parte& p, double escala) {
  const std::array<double, 6> valores = valores_chapa(p);
  std::string r;
  for (std::size_t k = 0; k < valores.size(); ++k)
    r += (k > 0 ? "-" : "") + formatea_sin_perdida(valores[k] * 1000, 3, 0, escala * 1000);
  r += !p.es_chapa ? "-X" : p.chapa_compacta ? "-C" : "-B";
  return r + "      c1-b1-c2-e1-bt-eInt1-Abolladura";
}

void TSeccion::EscribeSeccionGolt(bool ConvierteTrapecios, bool EnAuxiliar) {
  const std::string ruta =
      carpeta_seccion + (EnAuxiliar ? "Auxiliar\\" : "") + datos.nombre + ".SEC";
  for (int k = 1; k <= datos.num_partes; ++k) normaliza_parte(*this, k, ConvierteTrapecios);
  const seccion archivo = seccion_en_archivo(*this);
  // The properties are worked out before the file is made, so that a section whose properties
  // cannot be had (a law without modulus) leaves the file as it was. A section without parts, or
  // without area (the lines of a stress diagram), has no centroid: it writes 0 for all three.
  const double area = datos.num_partes == 0 ? 0.0 : CalculaArea();
  const double iy = area == 0.0 ? 0.0 : CalculaInerciaY();
  const double iz = area == 0.0 ? 0.0 : CalculaInerciaZ();

  LineasArchivoSeccion f(ruta, escala_longitudes(archivo));
  f.linea("GOLT");
  f.linea("**SECCION");
  f.linea(datos.nombre);
  f.linea(datos.tipo);
  f.linea(entero_a_texto(datos.num_partes));
  for (int k = 1; k <= archivo.num_partes; ++k) {
    f.parte(k);
    escribe_bloque_parte(f, archivo.partes[k]);
  }
  f.parte(0);
  f.linea(propiedad(f, area, 4, "el área de la sección") + " " +
          propiedad(f, iy, 5, "la inercia Iy de la sección") + " 1 1 1 1 1 " +
          propiedad(f, iz, 5, "la inercia Iz de la sección"));
  f.linea("1 1 1 1 1 1 1 1 1");
  escribe_cercos(f, archivo);
  if (datos.tipo == "Gen") anade_datos_primarios(f, archivo);
  f.escribe();
}
