// The handbook's section file writer: the common section-file syntax with the plate data of the
// steel parts, the property line, the option line and, for "Gen" sections, the primary data.

#include "section/escritura_seccion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "section/rutinas_seccion.hpp"
#include "section/seccion.hpp"

namespace {

constexpr double kDosPi = 2.0 * std::numbers::pi;
// A generated part (trapezoid stack, circle, annulus) is written by its parameters while its
// points, taken back to the file, lie within this distance (m) of the outline those parameters
// give; otherwise it has been turned or moved in a way they cannot hold, and its points stand
// for it.
constexpr double kToleranciaGenerada = 1e-9;
// The fewest decimals written that give a value back: within this share of it (of 0.001 for a
// smaller value), so that a coordinate carried through the reader's moves and back, a hair away
// from the decimals it was read with, is written with those again; a small strain keeps its
// significant digits.
constexpr double kToleranciaDecimales = 1e-12;
constexpr double kValorMinimoTolerancia = 1e-3;
constexpr int kDecimalesMaximos = 15;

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

// "<y> <z>" of a point.
std::string par(double y, double z) {
  return formatea_fijo(y, 10, 10) + " " + formatea_fijo(z, 10, 10);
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

// A circle: its centre from its sides. A circle never generated (its count still the number of
// sides) keeps its parameters.
void ajusta_circulo(parte& p) {
  const int lados = p.num_puntos - 1;
  if (lados < 1 || p.num_puntos_contorno != p.num_puntos) return;
  ajusta_centro(p, lados, [&](parte& g) { coloca_contorno_circulo(g, lados, p.radio, kDosPi); });
}

// An annulus: its centre from its outer sides. The generated outline holds the outer sides, the
// inner sides and three joining points, and `radio` the inner radius; an annulus not generated
// keeps its parameters.
void ajusta_anillo(parte& p) {
  const int interiores = p.num_lados_interior;
  const int exteriores = p.num_puntos - interiores - 3;
  if (exteriores < 1 || interiores < 1 || p.num_puntos_contorno != p.num_puntos) return;
  const double r_ext = std::sqrt(p.radio * p.radio + p.area_anillo / std::numbers::pi);
  ajusta_centro(p, exteriores, [&](parte& g) {
    coloca_contorno_anillo(g, exteriores, interiores, r_ext, p.radio, kDosPi);
  });
}

}  // namespace

seccion seccion_en_archivo(const TSeccion& s) {
  seccion d = s.datos;
  for (int k = 1; k <= d.num_partes; ++k) {
    parte& p = d.partes[k];
    const int n = puntos_guardados_parte(p);
    for (int i = 1; i <= n; ++i) s.CoordenadasArchivo(d.tipo, p.y[i], p.z[i]);
    switch (p.tipo) {
      case u'T':
      case u't': ajusta_trapecios(p, s.origen_puntos.desplazamiento_z); break;
      case u'C': ajusta_circulo(p); break;
      case u'A': ajusta_anillo(p); break;
      default: break;
    }
  }
  return d;
}

std::string formatea_sin_perdida(double x, int decimales_minimos, int ancho) {
  const double tolerancia =
      kToleranciaDecimales * std::max(kValorMinimoTolerancia, std::fabs(x));
  int d = std::max(decimales_minimos, 0);
  for (; d < kDecimalesMaximos; ++d) {
    double v = 0.0;
    if (!valor_fijo(x, d, v) || std::fabs(v - x) <= tolerancia) break;
  }
  return formatea_fijo(x, d, ancho);
}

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

// Part block of a part in the file's coordinates.
void escribe_bloque_parte(TArchivoTexto& f, const parte& p) {
  const std::string chapa = p.es_chapa || es_acero(p.material) ? texto_chapa_golt(p) : "";

  // The head value is what the reader puts back: the diameter of a row of bars or of a fibre, the
  // top level (or the part's own value) of the other kinds. A lower-case row read from a file
  // holds no bars and its value as its top level.
  std::string valor;
  if (p.tipo == u'P' || (p.tipo == u'p' && p.num_barras > 0))
    valor = formatea_sin_perdida(p.diametro, 5);
  else if (p.tipo == u'f')
    valor = formatea_sin_perdida(p.diametro, 3);
  else
    valor = formatea_sin_perdida(p.ysup, 3);
  f.escribe_linea(letra_utf8(p.tipo) + " " + valor + " " + chapa);

  const std::string alma = texto_alma(p.tipo_secundario);
  switch (p.tipo) {
    case u'C':
      // The closing point is generated again on reading; a circle not generated yet holds its
      // number of sides.
      f.escribe_linea(entero_a_texto(p.num_puntos_contorno == p.num_puntos ? p.num_puntos - 1
                                                                            : p.num_puntos) +
                      " " + alma);
      f.escribe_linea(formatea_sin_perdida(p.radio, 4, 10));
      f.escribe_linea(par(p.yc, p.zc));
      break;
    case u'P':
    case u'f': {
      // Fibres are counted as points, bars as bars; the reader sets both counts alike.
      const int n = p.tipo == u'f' ? puntos_guardados_parte(p) : p.num_barras;
      f.escribe_linea(entero_a_texto(n) + " " + alma);
      for (int i = 1; i <= n; ++i) f.escribe_linea(par(p.y[i], p.z[i]));
      break;
    }
    case u'T':
      f.escribe_linea(entero_a_texto(p.num_trapecios) + " " + alma + "  Número de Trapecios");
      for (int i = 1; i <= p.num_trapecios; ++i)
        f.escribe_linea(formatea_sin_perdida(p.b_sup[i], 7, 10) + " " +
                        formatea_fijo(p.b_inf[i], 10, 10) + " " +
                        formatea_fijo(p.canto[i], 10, 10) + "   TRAPECIO " + entero_a_texto(i) +
                        " bsup, binf");
      break;
    case u'X':
      f.escribe_linea(entero_a_texto(p.num_puntos) + " " + alma + " " +
                      formatea_fijo(p.factor, 10, 1));
      for (int i = 1; i <= p.num_puntos; ++i) f.escribe_linea(par(p.y[i], p.z[i]));
      break;
    case u'H':
      // A hole keeps its points as they are.
      f.escribe_linea(entero_a_texto(p.num_puntos) + " " + alma);
      for (int i = 1; i <= p.num_puntos; ++i) f.escribe_linea(par(p.y[i], p.z[i]));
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
      f.escribe_linea(entero_a_texto(lados) + " " + alma);
      f.escribe_linea(formatea_fijo(radio, 10, 10));
      f.escribe_linea(formatea_fijo(p.reduccion_radio, 10, 10));
      f.escribe_linea(entero_a_texto(lados));
      f.escribe_linea(entero_a_texto(p.num_lados_interior));
      f.escribe_linea(par(p.yc, p.zc));
      f.escribe_linea(formatea_cientifico(p.area_anillo));
      break;
    }
    default:
      // Kinds without geometry lines in the file ("F" and the other lower-case kinds): the count
      // line alone, which the reader requires of every part.
      f.escribe_linea("0 " + alma);
      break;
  }
  f.escribe_linea(formatea_sin_perdida(p.predef_eps, 6) + " " +
                  formatea_sin_perdida(p.predef_curv, 6) + " G|" + entero_a_texto(p.grupo));
  f.escribe_linea(p.material);
}

// The links block "[CERCOS mm m]" of a section that holds links, as the reader takes it: the
// count, then six "label=value" lines a link (the reader uses the text after "=").
void escribe_cercos(TArchivoTexto& f, const seccion& d) {
  if (d.num_cercos <= 0 || d.num_cercos > static_cast<int>(d.cercos.size())) return;
  const auto lista = [](const auto& valores) {
    std::string r;
    for (std::size_t i = 0; i < valores.size(); ++i)
      r += (i > 0 ? "," : "") + formatea_general(static_cast<double>(valores[i]));
    return r;
  };
  f.escribe_linea("[CERCOS mm m]");
  f.escribe_linea(entero_a_texto(d.num_cercos));
  for (int c = 0; c < d.num_cercos; ++c) {
    const TCerco& k = d.cercos[c];
    f.escribe_linea("Valor 1=" + formatea_general(k.valor_1));
    f.escribe_linea("Valor 2=" + formatea_general(k.valor_2));
    f.escribe_linea("Indices=" + lista(k.indices));
    f.escribe_linea("Lista 1=" + lista(k.lista_1));
    f.escribe_linea("Lista 2=" + lista(k.lista_2));
    f.escribe_linea(std::string("Marca=") + (k.marca_h ? "H" : "-"));
  }
}

}  // namespace

void escribe_datos_primarios(TArchivoTexto& f, const seccion& d) {
  const parte& c = d.partes[1];
  const bool interior = c.num_puntos > 5;
  const auto linea = [&](double v) { f.escribe_linea(formatea_fijo(v, 4, 1)); };
  const auto barras = [&](int desde) {
    for (int k = desde; k < desde + 4; ++k) f.escribe_linea(entero_a_texto(d.partes[k].num_barras));
  };
  f.escribe_linea("**DATOS PRIMARIOS");
  f.escribe_linea("**X Contorno Exterior");
  f.escribe_linea("4");
  for (int i = 1; i <= 4; ++i) linea(c.y[i]);
  f.escribe_linea("**Y Contorno Exterior");
  for (int i = 1; i <= 4; ++i) linea(c.z[i]);
  f.escribe_linea("**X Contorno Interior");
  if (interior) {
    f.escribe_linea("4");
    for (int i = 6; i <= 9; ++i) linea(c.y[i]);
  } else {
    f.escribe_linea("0");
  }
  f.escribe_linea("**Y Contorno Interior");
  if (interior)
    for (int i = 6; i <= 9; ++i) linea(c.z[i]);
  f.escribe_linea("**Recubrimiento mecánico contorno exterior");
  for (int i = 1; i <= 4; ++i) linea(0.05);
  f.escribe_linea("**Recubrimiento mecánico contorno interior");
  if (interior)
    for (int i = 1; i <= 4; ++i) linea(0.05);
  f.escribe_linea("**Número de redondos en cada cara del contorno exterior");
  barras(2);
  f.escribe_linea("**Número de redondos en cada cara del contorno interior");
  if (interior) barras(6);
  f.escribe_linea("**HUECO");
  f.escribe_linea("Vacio");
  f.escribe_linea("**FIN DEL ARCHIVO");
}

std::string texto_chapa_golt(const parte& p) {
  const double valores[6] = {p.chapa_c1, p.chapa_b1, p.chapa_c2,
                             p.chapa_e1, p.chapa_bt, p.chapa_eint1};
  std::string r;
  for (int k = 0; k < 6; ++k) r += (k > 0 ? "-" : "") + formatea_fijo(valores[k] * 1000, 3);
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

  TArchivoTexto f;
  crea_archivo(f, ruta);
  f.escribe_linea("GOLT");
  f.escribe_linea("**SECCION");
  f.escribe_linea(datos.nombre);
  f.escribe_linea(datos.tipo);
  f.escribe_linea(entero_a_texto(datos.num_partes));
  for (int k = 1; k <= archivo.num_partes; ++k) escribe_bloque_parte(f, archivo.partes[k]);
  f.escribe_linea(formatea_fijo(area, 4, 1) + " " + formatea_fijo(iy, 5, 1) + " 1 1 1 1 1 " +
                  formatea_fijo(iz, 5, 1));
  f.escribe_linea("1 1 1 1 1 1 1 1 1");
  escribe_cercos(f, archivo);
  if (datos.tipo == "Gen") escribe_datos_primarios(f, archivo);
  f.cierra();
}
