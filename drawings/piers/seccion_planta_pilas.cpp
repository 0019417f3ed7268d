#include "drawings/piers/seccion_planta_pilas.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "common/numericos.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/armadura_fuste_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/cercos_seccion_pilas.hpp"
#include "drawings/piers/dibujo_3d_pilas.hpp"
#include "drawings/piers/lectura_armadura_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/marcas_pilas.hpp"
#include "drawings/piers/ocultos_pilas.hpp"
#include "drawings/piers/registros_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr double kRadioBarraSeccion = 0.01;

// Extents of a face's first n points.
struct CajaCaraSeccion {
  double x_min = 0.0, x_max = 0.0, y_min = 0.0, y_max = 0.0;
  double xc() const { return (x_min + x_max) / 2.0; }
  double yc() const { return (y_min + y_max) / 2.0; }
};

CajaCaraSeccion caja_cara_seccion(const Reg_CaraSolido& cara) {
  const int n = std::clamp<int>(cara.num_puntos, 1, kMaxPuntosContorno);
  return {calcula_x_minima(n, cara.puntos), calcula_x_maxima(n, cara.puntos),
          calcula_y_minima(n, cara.puntos), calcula_y_maxima(n, cara.puntos)};
}

int forma_seccion_pieza(int s, int pieza) {
  return tipo_fuste_seccion(tipo_seccion_pila(s, pieza));
}

// The interpolation fraction's endpoints, kept apart when both pieces lie at one height (the
// section is then the lower piece's outline as it stands).
double tope_interpolacion_seccion(double E, double F) { return F == E ? E + 1.0 : F; }


// The stirrup type drawn for stirrup stretch j: the last of its types; 0 when the stretch has none
// within the record's tables.
int tipo_cerco_tramo_seccion(const RegistroTRAMOPIL& r, int j) {
  if (j < 1 || j > kMaxTramosConEntradas) return 0;
  const int n = r.num_entradas[j];
  if (n < 1 || n > kMaxEntradasTramo) return 0;
  return r.entrada[n][j];
}


void linea_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1, double x2,
                   double y2) {
  fija_color_pilas(atrib, 1);
  escribe_linea_cdl_pilas(f, atrib, x1, y1, 0.0, x2, y2, 0.0);
}

void barra_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y) {
  atrib.Radio = kRadioBarraSeccion;
  fija_color_pilas(atrib, 5);
  escribe_circulo_cdl_pilas(f, atrib, x, y, 0.0);
}

// A label text at (tx, ty) and the bar mark J at (mx, my).
void rotulo_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& texto, int J,
                    double tx, double ty, double mx, double my) {
  atrib.Entero9 = -3;
  atrib.AnguloTexto = 0.0;
  fija_color_pilas(atrib, 1);
  escribe_texto_cdl_pilas(f, texto, atrib, tx, ty);
  double cx = 0.0, cy = 0.0;
  dibuja_marca_barra_pilas(f, atrib, J, mx, my, cx, cy);
}

// Bar i (1..n) of a side of n bars from `inicio` over `largo`: one bar sits at the middle.
double posicion_barra_lado(int i, int n, double inicio, double largo) {
  if (n == 1) return inicio + largo / 2.0;
  return inicio + (i - 1) * largo / (n - 1);
}

// Heights the labels of a section take above and below its outline (face extents before the
// offset), so that stacked sections can be kept clear of each other.
void alcance_seccion(int forma, const CajaCaraSeccion& b, double c, double R2, double& arriba,
                     double& abajo) {
  switch (forma) {
    case 0: {
      const double r = std::fabs(b.x_max - b.x_min) / 2.0;
      arriba = b.yc() + std::max(r, 0.5 + R2);
      abajo = b.yc() - r;
      break;
    }
    case 1: {
      const double Bh = std::fabs(b.y_max - b.y_min);
      arriba = std::max(b.y_max, b.y_max - c + Bh / 2.0 + 0.1 + 2.0 * R2);
      abajo = std::min(b.y_min, b.y_min + c - Bh / 2.0 - 0.2 - 1.5 * R2);
      break;
    }
    default:
      arriba = b.y_max + 0.2 + 6.0 * R2;
      abajo = b.y_min - 0.2 - 6.0 * R2;
      break;
  }
}

void barras_circulares_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, const CajaCaraSeccion& b,
                               double c, int s, const std::string& notacion, int J) {
  const int n = numero_barras_fuste_pilas(s, true);
  if (n < 1) return;
  const double R2 = atrib.AlturaTexto;
  const double r = std::fabs(b.x_max - b.x_min) / 2.0 - c;
  auto bx = [&](int k) {
    return b.xc() + r * std::cos((k - 1) * 2.0 * std::numbers::pi / n);
  };
  auto by = [&](int k) {
    return b.yc() + r * std::sin((k - 1) * 2.0 * std::numbers::pi / n);
  };
  for (int k = 1; k <= n; ++k) barra_seccion(f, atrib, bx(k), by(k));
  const double px = bx(1) + 0.5, py = by(1) + 0.5;
  const int segunda = barra_rotulo_circular_pilas(n);
  linea_seccion(f, atrib, bx(1) + 0.01, by(1), px, py);
  if (segunda != 1) linea_seccion(f, atrib, bx(segunda) + 0.01, by(segunda), px, py);
  linea_seccion(f, atrib, px, py, px + 0.2, py);
  const double tx = px + 0.2 + 3.0 * R2, ty = py - R2 / 2.0;
  rotulo_seccion(f, atrib, std::to_string(n) + notacion, J, tx, ty, tx, ty);
}

void barras_rectangulares_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                  const CajaCaraSeccion& b, double c, int s,
                                  const std::string& notacion, int J) {
  const int nx = numero_barras_fuste_pilas(s, false);
  const int ny = numero_barras_fuste_pilas(s, true);
  const double R2 = atrib.AlturaTexto;
  const double Bw = std::fabs(b.x_max - b.x_min), Bh = std::fabs(b.y_max - b.y_min);
  const double lx = Bw - 2.0 * c, ly = Bh - 2.0 * c;
  if (nx >= 1) {
    const std::string texto = std::to_string(nx) + notacion;
    // Bottom row, then top row.
    for (int fila = 0; fila < 2; ++fila) {
      const double y = fila == 0 ? b.y_min + c : b.y_max - c;
      for (int k = 1; k <= nx; ++k)
        barra_seccion(f, atrib, posicion_barra_lado(k, nx, b.x_min + c, lx), y);
      const double px = b.xc();
      const double py = fila == 0 ? y - Bh / 2.0 : y + Bh / 2.0;
      linea_seccion(f, atrib, posicion_barra_lado(1, nx, b.x_min + c, lx), y, px, py);
      if (nx > 1) linea_seccion(f, atrib, posicion_barra_lado(nx, nx, b.x_min + c, lx), y, px, py);
      if (fila == 0) {
        linea_seccion(f, atrib, px, py, px, py - 0.1);
        rotulo_seccion(f, atrib, texto, J, px + 3.0 * R2, py - 0.2 - R2, px + 2.0 * R2,
                       py - 0.2 - R2);
      } else {
        linea_seccion(f, atrib, px, py, px, py + 0.1);
        rotulo_seccion(f, atrib, texto, J, px + 3.0 * R2, py + 0.1 + R2, px + 2.0 * R2,
                       py + 0.1 + R2 / 2.0);
      }
    }
  }
  if (ny >= 1) {
    const std::string texto = std::to_string(ny) + notacion;
    // The leaders start at the second and last but one bars (the corners belong to the rows);
    // a column of fewer bars takes its end ones.
    const int a = std::min(2, ny), z = std::max(1, ny - 1);
    for (int columna = 0; columna < 2; ++columna) {
      const double x = columna == 0 ? b.x_min + c : b.x_max - c;
      for (int k = 1; k <= ny; ++k)
        barra_seccion(f, atrib, x, posicion_barra_lado(k, ny, b.y_min + c, ly));
      const double px = columna == 0 ? x - Bw / 2.0 : x + Bw / 2.0;
      const double py = b.yc();
      linea_seccion(f, atrib, x, posicion_barra_lado(a, ny, b.y_min + c, ly), px, py);
      if (z != a) linea_seccion(f, atrib, x, posicion_barra_lado(z, ny, b.y_min + c, ly), px, py);
      if (columna == 0) {
        linea_seccion(f, atrib, px, py, px - 0.1, py);
        const double tx = px - ancho_texto_pilas(atrib, texto) - R2, ty = py - R2 / 2.0;
        rotulo_seccion(f, atrib, texto, J, tx, ty, tx, ty);
      } else {
        linea_seccion(f, atrib, px, py, px + 0.1, py);
        const double tx = px + 0.1 + 3.0 * R2, ty = py - R2 / 2.0;
        rotulo_seccion(f, atrib, texto, J, tx, ty, tx, ty);
      }
    }
  }
}

void barras_poligonales_seccion(TArchivoTexto& f, Reg_AtribDXF& atrib, int s, int p1, int p2,
                                double e, double D, double E, double F, double h,
                                const std::string& notacion, int J) {
  const int t1 = tipo_seccion_pila(s, p1), t2 = tipo_seccion_pila(s, p2);
  const double R2 = atrib.AlturaTexto;
  const double Fi = tope_interpolacion_seccion(E, F);
  const int contornos = lee_numero_caras_pilas(t1);
  for (int q = 1; q <= contornos; ++q) {
    const int nb = lee_barras_cara_pilas(t1, q);
    if (nb < 1) continue;
    const double factor = (D - E) / (Fi - E);
    auto bx = [&](int k) {
      double x = 0.0, y = 0.0;
      posicion_barra_contorno_pilas(t1, t2, q, k, factor, x, y);
      return x + e;
    };
    auto by = [&](int k) {
      double x = 0.0, y = 0.0;
      posicion_barra_contorno_pilas(t1, t2, q, k, factor, x, y);
      return y - std::fabs(h);
    };
    for (int k = 1; k <= nb; ++k) barra_seccion(f, atrib, bx(k), by(k));
    const bool impar = q % 2 == 1;
    if (!impar && nb <= 2) continue;
    int a = 1, z = nb, cuenta = nb;
    if (!impar) {
      if (nb >= 4) {
        a = 2;
        z = nb - 1;
        cuenta = nb - 2;
      } else {
        a = 1;
        z = 3;
        cuenta = 1;
      }
    }
    const double x1 = bx(a), y1 = by(a), x2 = bx(z), y2 = by(z);
    const double g = calcula_angulo_vector(x2 - x1, y2 - y1);
    double px = 0.0, py = 0.0;
    punto_medio_desplazado_pilas(px, py, x1, y1, x2, y2, 0.2, 0.2);
    if (!impar && nb == 3) {
      linea_seccion(f, atrib, (x1 + x2) / 2.0, (y1 + y2) / 2.0, px, py);
    } else {
      linea_seccion(f, atrib, x1, y1, px, py);
      linea_seccion(f, atrib, x2, y2, px, py);
    }
    double d = 0.2 + 1.5 * R2;
    if (!impar) {
      if (g == 0.0)
        d = 0.2 + 1.5 * R2;
      else if (std::fabs(g - std::numbers::pi) <= 0.001)
        d = 0.2 + R2;
      else
        d = 0.2 + 4.0 * R2;
    }
    double lx = 0.0, ly = 0.0;
    punto_medio_desplazado_pilas(lx, ly, x1, y1, x2, y2, d, d);
    atrib.Entero9 = -3;
    atrib.AnguloTexto = 0.0;
    fija_color_pilas(atrib, 1);
    rotula_barra_pilas(f, atrib, J, lx, ly, g, std::to_string(cuenta) + notacion, px, py);
  }
}

}  // namespace

std::string titulo_seccion_tramo(int K) {
  const std::string l = letra_tipo_pilas(K, "");
  if (l.empty()) return "";
  return "SECCION " + l + "-" + l;
}

int barra_rotulo_circular_pilas(int n) {
  if (n < 2) return 1;
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  const int k = static_cast<int>(std::nearbyint(n / 4.0));
  return std::clamp(k, 1, n);
}

void dibuja_tramo_fuste_planta(int caras, int p, int puntos, const CoordenadasSeccionPilas&,
                               const CoordenadasSeccionPilas&, Reg_AtribDXF& atrib,
                               Reg_PilaDibujo& tabla, int s, TArchivoTexto& f) {
  Reg_SolidoPila& fuste = solido_pila(tabla.fustes[1]);
  const int n = std::clamp(puntos, 0, kMaxPuntosContorno);
  for (int k = 1; k <= std::min(caras, kMaxCarasSolido); ++k) {
    if (k == p) continue;
    for (int r = 1; r <= n; ++r) fuste.caras[k].puntos[r].visible = 0;
    fuste.caras[k].visible = 0;
  }
  if (p >= 1 && p <= kMaxCarasSolido) fuste.caras[p].visible = 1;
  tabla.num_apoyos = 0;
  Dib_pila_3d(f, s, tabla, atrib);
}

void dibuja_armadura_seccion_tramo(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                   const CarasSolidoPila& caras, int K, int i, double e, double c1,
                                   double c2, double D, double F, double& E, int p2, double h,
                                   int& J, int p1, int s) {
  (void)c1;
  (void)c2;
  const int forma = forma_seccion_pieza(s, p1);
  const double c = lee_recubrimiento_armadura_pilas();
  atrib.Radio = kRadioBarraSeccion;
  atrib.Entero3 = 1;
  atrib.Entero4 = 1;
  std::string notacion;
  if (K >= 1) lee_texto_armadura_longitudinal_pilas(K, i, notacion);
  const CajaCaraSeccion b = caja_cara_seccion(caras[p1]);
  switch (forma) {
    case 0:
      barras_circulares_seccion(f, atrib, b, c, s, notacion, J);
      break;
    case 1:
      barras_rectangulares_seccion(f, atrib, b, c, s, notacion, J);
      break;
    case 2:
      barras_poligonales_seccion(f, atrib, s, p1, p2, e, D, E, F, h, notacion, J);
      break;
    default:
      break;
  }
}

void escribe_titulo_seccion_tramo(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                  const CarasSolidoPila& caras, int s, int K, double& h, int p1) {
  const CajaCaraSeccion b = caja_cara_seccion(caras[p1]);
  const int forma = forma_seccion_pieza(s, p1);
  atrib.Entero9 = -3;
  atrib.AnguloTexto = 0.0;
  fija_color_pilas(atrib, 5);
  const std::string titulo = titulo_seccion_tramo(K);
  if (!titulo.empty()) escribe_texto_cdl_pilas(f, titulo, atrib, b.x_min, h);
  const double dx = b.x_max - b.x_min, dy = b.y_max - b.y_min;
  const double d =
      forma == 1 ? std::sqrt(dx * dx + dy * dy) + atrib.AlturaTexto : std::fabs(dx);
  h -= 2.0 * d;
}

namespace {

// One section of the view: the state the sections share.
struct VistaSeccionesPlanta {
  TArchivoTexto& f;
  TArchivoTexto& des;
  Reg_AtribDXF& atrib;
  Reg_PilaDibujo& tabla;
  int s = 0;
  int i = 0;
  int W = 0;
  double e = 0.0, c1 = 0.0, c2 = 0.0;
  double h = 0.0;
  int pT = 0;
  bool primera = true;
  double y_bajo = 0.0;  // lowest y the previous section reached
  RegistroTRAMOPIL tramos;
  std::set<int> registradas;  // the stirrup families recorded so far

  VistaSeccionesPlanta(TArchivoTexto& f_, TArchivoTexto& des_, Reg_AtribDXF& atrib_,
                       Reg_PilaDibujo& tabla_)
      : f(f_), des(des_), atrib(atrib_), tabla(tabla_) {}

  void seccion(int K, double D, int j) {
    Reg_SolidoPila& fuste = solido_pila(tabla.fustes[1]);
    int p1 = 0, p2 = 0;
    busca_secciones_altura_pilas(p2, p1, W, s, D);
    if (p1 == 0) {
      p1 = 1;
      p2 = W < 2 ? 1 : 2;
    }
    double E = altura_seccion_pila(s, p1);
    const double F = altura_seccion_pila(s, p2);
    const int A = fuste.caras[p1].num_puntos;
    if (A > kMaxPuntosSeccionPilas) {
      escribe_mensaje_menu(nombre_pila(s) + ": la sección " + std::to_string(K) +
                           " tiene " + std::to_string(A) + " puntos (máximo " +
                           std::to_string(kMaxPuntosSeccionPilas) + "); no se dibuja");
      return;
    }
    CoordenadasSeccionPilas xs, ys;
    posiciona_puntos_seccion_pilas(A, fuste, p1, p2, E, D, tope_interpolacion_seccion(E, F), xs,
                                   ys);
    // Keep this section clear of the previous one by one text height.
    const double R2 = atrib.AlturaTexto;
    const double c = lee_recubrimiento_armadura_pilas();
    double arriba = 0.0, abajo = 0.0;
    const int forma = forma_seccion_pieza(s, p1);
    alcance_seccion(forma, caja_cara_seccion(fuste.caras[p1]), c, R2, arriba, abajo);
    if (!primera) h = std::min(h, y_bajo - R2 - arriba);
    primera = false;
    for (int r = 1; r <= A; ++r) fuste.caras[p1].puntos[r].y += h;
    dibuja_tramo_fuste_planta(fuste.num_caras, p1, A, xs, ys, atrib, tabla, s, f);
    int J = busca_marca_registro_pilas("**Z" + std::to_string(K + 1));
    dibuja_armadura_seccion_tramo(f, atrib, fuste.caras, K, i, e, c1, c2, D, F, E, p2, h, J, p1,
                                  s);
    double bajo = abajo + h;
    const int tipo = tipo_cerco_tramo_seccion(tramos, j);
    if (tipo > 0)
      dibuja_despiece_cercos_tramo(f, atrib, fuste, pT, des, j, tipo, e, D, F, E, p2, h, p1, s,
                                   &registradas);
    bajo = std::min(bajo, h);
    escribe_titulo_seccion_tramo(f, atrib, fuste.caras, s, K, h, p1);
    y_bajo = bajo;
    for (int r = 1; r <= A; ++r) {
      fuste.caras[p1].puntos[r].x = xs[r];
      fuste.caras[p1].puntos[r].y = ys[r];
    }
  }

  // The families of stirrup type `tipo` of stretch j (after the `previos` stirrups of the types
  // listed before it) as a cut at D through the stretch shows them: recorded, not drawn. Outside
  // the sections' heights the first or last section's outline, as the elevations take it.
  void registra_tipo(int j, int tipo, int previos, double D) {
    Reg_SolidoPila& fuste = solido_pila(tabla.fustes[1]);
    int p1 = 0, p2 = 0;
    busca_secciones_altura_pilas(p2, p1, W, s, D);
    if (p1 == 0) p1 = p2 = W < 1 || D < altura_seccion_pila(s, 1) ? 1 : W;
    const double E = altura_seccion_pila(s, p1);
    const double F = altura_seccion_pila(s, p2);
    const int A = fuste.caras[p1].num_puntos;
    // A face too large to interpolate has been told by the sections already.
    if (A > kMaxPuntosSeccionPilas) return;
    CoordenadasSeccionPilas xs, ys;
    posiciona_puntos_seccion_pilas(A, fuste, p1, p2, E, D, tope_interpolacion_seccion(E, F), xs,
                                   ys);
    registra_cercos_tramo(fuste, registradas, des, j, tipo, previos, e, D, F, E, p2, 0.0, p1, s);
    for (int r = 1; r <= A; ++r) {
      fuste.caras[p1].puntos[r].x = xs[r];
      fuste.caras[p1].puntos[r].y = ys[r];
    }
  }

  // Every stirrup family the elevations numbered (DESCERCO.TMP: each type of each of the m
  // stretches, the last running up to `techo`) that no section recorded gets its records, cut
  // at the middle of its stretch: the schedule counts each family over its own stretch.
  void registra_sin_seccion(int m, double techo) {
    double desde = 0.0;
    for (int j = 1; j <= std::min(m, kMaxTramosPil); ++j) {
      const double largo = j < m ? tramos.longitud[j] : techo - desde;
      // The elevations list no stirrup for a last stretch without height.
      if (j == m && largo <= 0.0) break;
      const double D = desde + largo / 2.0;
      desde += largo;
      if (j > kMaxTramosConEntradas) continue;
      const int entradas = std::min<int>(tramos.num_entradas[j], kMaxEntradasTramo);
      int previos = 0;
      for (int k = 1; k <= entradas; ++k) {
        const int tipo = tramos.entrada[k][j];
        if (tipo <= 0) continue;
        registra_tipo(j, tipo, previos, D);
        previos += lee_grupos_transv_pilas(tipo);
      }
    }
  }
};

}  // namespace

void dibuja_seccion_planta_cercos(TArchivoTexto& f, int s, Reg_PilaDibujo& tabla,
                                  TArchivoTexto& des, int i, Reg_AtribDXF& atrib) {
  atrib.Entero9 = -3;
  atrib.Entero4 = 1;
  fija_color_pilas(atrib, 1);
  atrib.FactorAncho = 1.0;
  atrib.AlturaTexto = 0.18;
  atrib.AnguloTexto = 0.0;
  atrib.Entero3 = 1;
  VistaSeccionesPlanta v(f, des, atrib, tabla);
  v.tramos = registro_tramopil(i < 2 ? 1 : i);
  des.escribe_linea("**CERCOS");
  // A pier without a shaft has no section to draw.
  if (tabla.num_fustes < 1 || tabla.fustes[1] == 0) return;
  Reg_SolidoPila& fuste = solido_pila(tabla.fustes[1]);
  fuste.tipo_linea = 1;
  fuste.atributo_7 = 1;
  fuste.color = 1;
  fuste.capa = 1;

  const int X = lee_lineas_armadura_longitudinal_pilas(i);
  v.s = s;
  v.i = i;
  v.W = numero_secciones_pila(s);
  comprueba_limite_pila(s, "secciones del fuste", v.W, kMaxCarasSolido);
  const int t1 = tipo_seccion_pila(s, 1);
  v.e = calcula_posicion_fuste(s, 1, numero_fustes_pila(s));
  // The accessor gives the line's second value first, as the outline builder reads it.
  if (tipo_fuste_seccion(t1) == 2) caracteristicas_seccion_poligonal(t1, v.c2, v.c1);

  const int m = lee_tramos_armadura_transversal_pilas(i);

  // Sections 1 .. X-1, each at the middle of its stretch; o is the top of the stretches so far.
  double o = 0.0;
  for (int K = 1; K <= X - 1; ++K) {
    const double a = lee_valor_armadura_longitudinal_pilas(K, i);
    const double D = o + a / 2.0;
    o += a;
    v.seccion(K, D, busca_tramo_altura_pilas(i, o));
  }
  // The last stretch: between the top of the previous ones (the shaft's height with one stretch)
  // and the lowest bearing level over the foundation.
  const double u = X == 1 ? suma_alturas_pila(s, v.W) : o;
  const double techo = cota_minima_apoyos(s) - cota_cimentacion_pila(s);
  const double D = u + (techo - u) / 2.0;
  const int K = std::max(X, 0);
  if (X == 1) {
    for (int j = 1; j <= m; ++j) v.seccion(K, D, j);
  } else {
    v.seccion(K, D, m);
  }
  v.registra_sin_seccion(m, techo);
}
