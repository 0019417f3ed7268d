#include "drawings/piers/armadura_pilotes_pilas.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/cercos_seccion_pilas.hpp"
#include "drawings/piers/despiece_pilas.hpp"
#include "drawings/piers/lectura_armadura_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/marcas_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/ocultos_pilas.hpp"
#include "drawings/piers/registros_pilas.hpp"
#include "drawings/piers/simbolos_pilas.hpp"
#include "drawings/piers/vistas_pilas.hpp"
#include "drawings/shell/anclajes_planos.hpp"

namespace {

constexpr int kLargoBarraPilotes = 12;  // stock length of the pile bars, metres
constexpr double kDesvioBarraPilotes =
    0.05;  // the two lines of lapped bars either side of the axis
constexpr double kRadioPuntoPilotes = 0.03;
constexpr const char* kClaveCercoFustePilotes = "**ARMADURA_CERCO_FUSTE_LAT_FRON";
constexpr const char* kClavePilotePilotes = "**ARMADURA_PILOTE_FRON";
constexpr const char* kArchivoCercosPilotes = "CERPILOT.TMP";  // in the current folder
constexpr const char* kArchivoUltimoPilotes = "Ultdespi.txt";  // the run's last mark
// Field of the pile cap's reinforcement record holding the pile bars (reachable as text 14) and
// the one after it, the pile hoops.
constexpr int kTextoBarrasPilotes = kTextoBarrasPilotePilas;
constexpr int kTextoCercosPilotes = 10;

std::string dos_decimales_pilotes(double x) { return formatea_fijo(x, 2, 0, Empate::AlPar); }

// The footing reinforcement type of support s.
RegistroGSC registro_gsc_pilotes(int s) { return registro_gsc(lee_armadura_cimentacion_pilas(s)); }

// What the two elevation drawers share: the pile length, cover, footing, anchorage and the cut.
struct DatosPilotesPilas {
  bool frontal = true;
  double lp = 0.0;  // pile length
  double r = 0.0;   // cover
  double h = 0.0;   // footing depth
  double la = 0.0;  // anchorage of the pile bars
  double lt = 0.0;  // bar length
  ExtremosElementoPila zapata;
  std::string texto_barras;
  std::string texto_cercos;
  CortePilotePilas corte;
  MarcasPilotesPilas marcas;
  int filas = 0;  // piles drawn: ny
};

DatosPilotesPilas datos_pilotes(int s, const Reg_PilaDibujo& modelo, const std::string& vista) {
  DatosPilotesPilas d;
  d.frontal = vista == "FRONTAL";
  comprueba_limite_pila(s, "pilotes", modelo.num_pilotes, kMaxPilotesPila);
  d.filas = lee_pilotes_y_pilas(s);
  if (d.filas <= 0) return d;
  d.lp = std::abs(calcula_longitud_pilote_pilas(s));
  d.r = lee_recubrimiento_armadura_pilas();
  extension_zapata_alzado(s, modelo, d.zapata);
  d.h = d.zapata.y_max - d.zapata.y_min;
  const RegistroGSC gsc = registro_gsc_pilotes(s);
  d.texto_barras = texto_armadura_cimentacion(kTextoBarrasPilotes, gsc);
  d.texto_cercos = gsc.textos_encepado[kTextoCercosPilotes];
  d.la = busca_anclaje_diametro(lee_hormigon_pilas(), diametro_texto_barra(d.texto_barras), 'I');
  d.lt = longitud_barra_pilote_pilas(d.lp, d.r, d.h);
  d.corte = corta_barra_pilote_pilas(d.lt, 2.0 * d.la, d.r, kLargoBarraPilotes);
  d.marcas =
      marcas_pilotes_pilas(busca_marca_registro_pilas(kClaveCercoFustePilotes), d.corte.piezas);
  return d;
}

// The model's pile drawn k-th in the view (front: pile k; side: the first pile of row k), or 0
// when the model holds no such pile.
std::int32_t pilote_dibujado(int s, const Reg_PilaDibujo& modelo, bool frontal, int k) {
  const int q = frontal ? k : primer_pilote_fila(s, k);
  if (q < 1 || q > modelo.num_pilotes || q > kMaxPilotesPila) return 0;
  return modelo.pilotes[q];
}

// The lap dimension, the dot and the bending detail of one piece at footing left x - 3.0 (odd
// pieces) or - 3.5 (even ones), its label led to the piece in elevation at x2.
// `rotulo_des` is the text of its ".DES" record, written when `anota` (empty: none).
void detalle_pieza_pilotes(TArchivoTexto& f, Reg_AtribDXF& atrib, const DatosPilotesPilas& d,
                           int pieza, int marca, double x2, double y, double largo,
                           TArchivoTexto& des, const std::string& rotulo_des) {
  const double xd = d.zapata.x_min - (pieza % 2 == 1 ? 3.0 : 3.5);
  const double arriba = y + largo;
  acota_barra_vertical_pilas(f, atrib, marca, xd, arriba, largo, d.texto_barras, arriba, x2, true);
  atrib.Radio = kRadioPuntoPilotes;
  fija_color_pilas(atrib, 6);
  escribe_circulo_cdl_pilas(f, atrib, x2, y + largo / 2.0, 0.0);
  if (pieza > 1) {
    fija_color_pilas(atrib, 1);
    acota_vertical_pilas(f, atrib, std::numbers::pi / 2.0, 2, y, y + 2.0 * d.la,
                         d.zapata.x_min - 2.5);
  }
  if (!rotulo_des.empty())
    escribe_posicion_des_pilas(des, rotulo_des, marca, largo, xd, arriba, xd, y, 'I');
}

// The ".DES" text of the full pieces of a bar cut into `piezas` of them: the text's bar count
// times the pieces (a text without a count is kept).
std::string rotulo_piezas_pilotes(const std::string& texto, int piezas) {
  const int barras = barras_texto_pilote_pilas(texto);
  if (barras <= 0 || piezas <= 1) return texto;
  return std::to_string(barras * piezas) + texto.substr(texto.find("í"));
}

// Middle x of a pile's outline between its extremes less the cover; the extremes themselves.
void eje_pilote(std::int32_t h, double r, double& xm, double& xi, double& xd) {
  ExtremosElementoPila e;
  extension_objeto(solido_pila(h), e);
  xi = e.x_min + r;
  xd = e.x_max - r;
  xm = (xi + xd) / 2.0;
}

}  // namespace

int barras_texto_pilote_pilas(const std::string& texto) {
  const std::size_t signo = texto.find("í");
  if (signo == std::string::npos) return 0;
  try {
    return std::stoi(texto.substr(0, signo));
  } catch (const std::exception&) {
    return 0;
  }
}

CortePilotePilas corta_barra_pilote_pilas(double lt, double solape, double r, int stock) {
  CortePilotePilas c;
  const double largo = stock;
  if (lt <= largo) {
    c.longitud_ultima = lt - 2.0 * r;
    return c;
  }
  const double enteras = std::trunc(lt / largo);
  const double piezas = std::trunc((lt + solape * enteras) / largo);
  // A pile of a million bars no foundation has: a length out of range (from a foundation level
  // or a falsework level far off) ends the request before the count becomes an integer.
  if (!(piezas >= 0.0 && piezas <= 1.0e6))
    throw ErrorRango("Pilote de " + formatea_general(lt) + " m de longitud: fuera de rango");
  c.piezas = static_cast<int>(piezas);
  c.inicio_ultima = c.piezas * (largo - solape);
  c.longitud_ultima = lt - c.inicio_ultima;
  // No piece longer than the stock: a last piece still above it takes as many more full pieces
  // as leave it within the stock.
  if (c.longitud_ultima > largo + 1e-9 && largo > solape) {
    c.piezas = static_cast<int>(std::ceil((lt - largo) / (largo - solape) - 1e-9));
    c.inicio_ultima = c.piezas * (largo - solape);
    c.longitud_ultima = lt - c.inicio_ultima;
  }
  return c;
}

MarcasPilotesPilas marcas_pilotes_pilas(int c, int piezas_enteras) {
  MarcasPilotesPilas m;
  m.piezas = c + 1;
  m.ultima = piezas_enteras > 0 ? m.piezas + 1 : m.piezas;
  m.cercos = m.ultima + 1;
  return m;
}

double longitud_barra_pilote_pilas(double lp, double r, double h) { return (lp - r) + (h - 0.1); }

void dibuja_armadura_pilotes_pilas(TArchivoTexto& f, int s, const Reg_PilaDibujo& modelo,
                                   TArchivoTexto& des, const std::string& vista, int /*posicion*/,
                                   Reg_AtribDXF& atrib) {
  const DatosPilotesPilas d = datos_pilotes(s, modelo, vista);
  if (d.filas <= 0) return;
  const double y0 = d.zapata.y_max + d.r - (d.lp + d.h);
  const double paso = kLargoBarraPilotes - 2.0 * d.la;
  const int n = d.corte.piezas;
  double xm_ultimo = 0.0;
  bool dibujado = false;
  for (int k = 1; k <= d.filas; ++k) {
    const std::int32_t h = pilote_dibujado(s, modelo, d.frontal, k);
    if (h == 0) continue;
    double xm = 0.0, xi = 0.0, xd = 0.0;
    eje_pilote(h, d.r, xm, xi, xd);
    fija_color_pilas(atrib, 6);
    atrib.Entero4 = 1;
    double y = y0;
    for (int i = 1; i <= n; ++i) {
      const double x = xm + (i % 2 == 1 ? kDesvioBarraPilotes : -kDesvioBarraPilotes);
      escribe_linea_cdl_pilas(f, atrib, x, y, 0.0, x, y + kLargoBarraPilotes, 0.0);
      y += paso;
    }
    const double x = xm + ((n + 1) % 2 == 1 ? kDesvioBarraPilotes : -kDesvioBarraPilotes);
    escribe_linea_cdl_pilas(f, atrib, x, y, 0.0, x, y + d.corte.longitud_ultima, 0.0);
    xm_ultimo = xm;
    dibujado = true;
  }
  if (!dibujado) return;
  // The bending details once, led to the last pile drawn; the front view numbers the pieces.
  double y = y0;
  for (int i = 1; i <= n + 1; ++i) {
    const bool ultima = i == n + 1;
    const int marca = ultima ? d.marcas.ultima : d.marcas.piezas;
    const double largo = ultima ? d.corte.longitud_ultima : kLargoBarraPilotes;
    const double x = xm_ultimo + (i % 2 == 1 ? kDesvioBarraPilotes : -kDesvioBarraPilotes);
    // The front view records the last piece and, once, the full pieces with all their count.
    std::string rotulo_des;
    if (d.frontal && (ultima || i == 1))
      rotulo_des = ultima ? d.texto_barras : rotulo_piezas_pilotes(d.texto_barras, n);
    detalle_pieza_pilotes(f, atrib, d, i, marca, x, y, largo, des, rotulo_des);
    if (d.frontal) anota_marca_registro_pilas("**Z" + std::to_string(i + 1), marca);
    y += paso;
  }
  if (d.frontal) {
    anota_marca_registro_pilas(kClavePilotePilotes, d.marcas.ultima);
    if (lee_ultimo_despiece_pilas() < d.marcas.ultima)
      escribe_ultimo_despiece_pilas(d.marcas.ultima);
  }
  fija_color_pilas(atrib, 1);
}

void dibuja_cercos_pilotes_pilas(TArchivoTexto& f, int s, const Reg_PilaDibujo& modelo,
                                 TArchivoTexto& /*des*/, const std::string& vista, int /*posicion*/,
                                 Reg_AtribDXF& atrib) {
  const DatosPilotesPilas d = datos_pilotes(s, modelo, vista);
  if (d.filas <= 0) return;
  const int m = d.marcas.cercos;
  const double zona = d.lp - 2.0 * d.r;
  const double y0 = d.zapata.y_max + d.r - (d.lp + d.h);
  const std::string rotulo = "1c" + d.texto_cercos;
  bool dibujado = false;
  for (int k = 1; k <= d.filas; ++k) {
    const std::int32_t h = pilote_dibujado(s, modelo, d.frontal, k);
    if (h == 0) continue;
    dibujado = true;
    double xm = 0.0, xi = 0.0, xd = 0.0;
    eje_pilote(h, d.r, xm, xi, xd);
    dibuja_zona_cercos_pilas(f, atrib, xi, xd, y0, zona);
    fija_color_pilas(atrib, 1);
    atrib.AnguloTexto = 0.0;
    const double xt = xm - ancho_texto_pilas(atrib, rotulo) / 2.0;
    const double yt = y0 + zona + 4.0 * atrib.AlturaTexto;
    escribe_texto_cdl_pilas(f, rotulo, atrib, xt, yt);
    double cx = 0.0, cy = 0.0;
    dibuja_marca_barra_pilas(f, atrib, m, xt, yt, cx, cy);
  }
  if (!dibujado) return;
  TArchivoTexto cercos;
  cercos.asigna(kArchivoCercosPilotes);
  if (!cercos.crea()) throw ErrorES(resultado_es(), kArchivoCercosPilotes);
  cercos.escribe_linea("**DESPIECE_CERCO_PILOT");
  cercos.escribe_linea(std::to_string(m) + " " + dos_decimales_pilotes(zona));
  cercos.cierra();
  if (d.frontal && lee_ultimo_despiece_pilas() < m) escribe_ultimo_despiece_pilas(m);
}

BandasEncepadoPilas bandas_encepado_pilas(double x_min, double y_min, double x_max, double y_max,
                                          int nx, int ny, double dx, double dy, double diametro,
                                          double recubrimiento) {
  BandasEncepadoPilas b;
  const double r = diametro / 2.0;
  b.h = (std::abs(x_max - x_min) - 2.0 * r - (nx - 1) * dx) / 2.0;
  b.m = (std::abs(y_min - y_max) - 2.0 * r - (ny - 1) * dy) / 2.0;
  const double hueco = dy - 2.0 * r;  // clear gap between two rows of piles
  b.alturas.push_back(y_max - recubrimiento - b.m / 2.0);
  double y = y_max - b.m;  // the top of the first row's piles
  for (int i = 1; i <= ny; ++i) {
    y -= r;
    b.alturas.push_back(y);
    y -= i < ny ? r + hueco / 2.0 : r + b.m / 2.0;
    b.alturas.push_back(y);
    y -= hueco / 2.0;
  }
  return b;
}

namespace {

// The plan of one pile's bar ring: its centre, the hoop's radius (half the pile's width less the
// cover) and the bars' circle, two covers inside the hoop.
struct AnilloPilotePilas {
  double cx = 0.0, cy = 0.0, radio_cerco = 0.0, radio_barras = 0.0;
};
AnilloPilotePilas anillo_pilote(std::int32_t pilote, double r) {
  ExtremosElementoPila e;
  extension_objeto(solido_pila(pilote), e);
  AnilloPilotePilas a;
  a.cx = (e.x_min + e.x_max) / 2.0;
  a.cy = (e.y_min + e.y_max) / 2.0;
  a.radio_cerco = (e.x_max - e.x_min) / 2.0 - r;
  a.radio_barras = a.radio_cerco - 2.0 * r;
  return a;
}

// A vertical width dimension at x from y1 up to y2: the two strokes and the line between them.
void cota_ancho_encepado(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y1, double y2) {
  dibuja_marca_cota_geopil(f, atrib, x, y2, std::numbers::pi / 2.0, 3);
  dibuja_marca_cota_geopil(f, atrib, x, y1, std::numbers::pi / 2.0, 3);
  fija_color_pilas(atrib, 1);
  escribe_linea_cdl_pilas(f, atrib, x, y1, 0.0, x, y2, 0.0);
}

// The bar mark with its label's start at (x, y); returns the mark's circle centre.
void marca_encepado(TArchivoTexto& f, Reg_AtribDXF& atrib, int marca, double x, double y,
                    double& cx, double& cy) {
  dibuja_marca_barra_pilas(f, atrib, marca, x, y, cx, cy);
}

}  // namespace

void dibuja_armadura_pilotes_planta_pilas(TArchivoTexto& f, int s, const Reg_PilaDibujo& modelo,
                                          Reg_AtribDXF& atrib) {
  comprueba_limite_pila(s, "pilotes", modelo.num_pilotes, kMaxPilotesPila);
  if (modelo.num_pilotes < 1) return;
  const double r = lee_recubrimiento_armadura_pilas();
  const int u = barras_texto_pilote_pilas(texto_armadura_cimentacion(kTextoBarrasPilotes,
                                                               registro_gsc_pilotes(s)));
  if (u <= 0) return;
  fija_color_pilas(atrib, 6);
  atrib.Entero4 = 1;
  atrib.Radio = kRadioPuntoPilotes;
  for (int q = 1; q <= modelo.num_pilotes; ++q) {
    if (modelo.pilotes[q] == 0) continue;
    const AnilloPilotePilas a = anillo_pilote(modelo.pilotes[q], r);
    for (int k = 0; k < u; ++k) {
      const double t = 2.0 * std::numbers::pi * k / u;
      escribe_circulo_cdl_pilas(f, atrib, a.cx + a.radio_barras * std::cos(t),
                                a.cy + a.radio_barras * std::sin(t), 0.0);
    }
  }
  fija_color_pilas(atrib, 1);
}

void dibuja_armadura_encepado_planta_pilas(TArchivoTexto& f, int s, const Reg_PilaDibujo& modelo,
                                           TArchivoTexto& des, Reg_AtribDXF& atrib) {
  comprueba_limite_pila(s, "pilotes", modelo.num_pilotes, kMaxPilotesPila);
  const int nx = lee_pilotes_x_pilas(s);
  const int ny = lee_pilotes_y_pilas(s);
  if (nx <= 0 || ny <= 0) return;
  const RegistroPILOTCIM p = registro_pilotcim(s);
  const double dx = p.separacion_y;
  const double dy = p.separacion_z;
  const double radio = p.diametro / 2.0;
  const double c = lee_recubrimiento_armadura_pilas();
  // The bars along x are those the front view draws: between the piles (text 3), over them
  // (text 1); the layered bars are the third label with its layer count.
  const RegistroGSC gsc = registro_gsc_pilotes(s);
  const std::string entre = gsc.textos_encepado[3];
  const std::string sobre = gsc.textos_encepado[1];
  const int capas = gsc.enteros_encepado[3];
  const std::string capas_rotulo = std::to_string(capas) + "C" + gsc.textos_encepado[5];
  // The front view numbers the bars between the piles under "**F1"; without that entry (plan of
  // piles drawn alone) the three families take the next free marks.
  int k = busca_marca_registro_pilas("**F1");
  if (k <= 0) {
    k = (existe_archivo(kArchivoUltimoPilotes) ? lee_ultimo_despiece_pilas() : 0) + 1;
    escribe_ultimo_despiece_pilas(k + 2);
  }
  ExtremosElementoPila z;
  extension_objeto(solido_pila(modelo.zapata), z);
  const BandasEncepadoPilas b =
      bandas_encepado_pilas(z.x_min, z.y_min, z.x_max, z.y_max, nx, ny, dx, dy, p.diametro, c);
  const double xa = z.x_min + c;
  const double xb = z.x_max - c;
  const double h2 = atrib.AlturaTexto;
  atrib.AnguloTexto = 0.0;
  atrib.Entero4 = 1;

  // One band: the bar line across the cap, its dot at xp, the label from xl with its mark and
  // the leader, and the width dimension at xp from y_inf to y_sup.
  auto banda = [&](double y, const std::string& rotulo, int marca, double xp, double xl,
                   double y_inf, double y_sup) {
    fija_color_pilas(atrib, 6);
    escribe_linea_cdl_pilas(f, atrib, xa, y, 0.0, xb, y, 0.0);
    atrib.Radio = kRadioPuntoPilotes;
    escribe_circulo_cdl_pilas(f, atrib, xp, y, 0.0);
    fija_color_pilas(atrib, 1);
    escribe_texto_cdl_pilas(f, rotulo, atrib, xl, y + h2);
    double cx = 0.0, cy = 0.0;
    marca_encepado(f, atrib, marca, xl, y + h2, cx, cy);
    // The leader ends on the mark's circle, on the side facing the dot.
    const double lx = cx - (xp + kRadioPuntoPilotes);
    const double ly = cy - y;
    const double largo = std::hypot(lx, ly);
    const double fin = largo > 0.0 ? atrib.Radio / largo : 0.0;
    escribe_linea_cdl_pilas(f, atrib, xp + kRadioPuntoPilotes, y, 0.0, cx - lx * fin,
                            cy - ly * fin, 0.0);
    cota_ancho_encepado(f, atrib, xp, y_inf, y_sup);
  };

  const double xp_borde = xa + b.h / 2.0;
  const double xl_borde = xa + b.h + 2.0 * h2;
  const double hueco = dy - 2.0 * radio;
  banda(b.alturas[0], entre, k, xp_borde, xl_borde, b.alturas[0] - b.m / 2.0,
        b.alturas[0] + b.m / 2.0);
  for (int i = 1; i <= ny; ++i) {
    const double y_fila = b.alturas[2 * i - 1];
    const double xp_fila = z.x_min + b.h + radio;
    banda(y_fila, sobre, k + 1, xp_fila, xp_fila + 3.0 * h2, y_fila - radio, y_fila + radio);
    const double y = b.alturas[2 * i];
    if (i == ny) {
      banda(y, entre, k, xp_borde, xl_borde, z.y_min + c, y + b.m / 2.0);
      break;
    }
    banda(y, entre, k, xp_borde, xl_borde, y - hueco / 2.0, y + hueco / 2.0);
    // The layered bars of the gap, one run per pile column: n pieces side by side, alternately a
    // cover lower and back. Without layers there is nothing to lay.
    if (capas < 1) continue;
    const double a = (dx - 2.0 * radio) / capas;
    for (int j = 1; j <= nx; ++j) {
      double x0 = xa + b.h + (j - 1) * dx;
      double yb = y - h2;
      for (int l = 1; l <= capas; ++l) {
        fija_color_pilas(atrib, 6);
        escribe_linea_cdl_pilas(f, atrib, x0, yb, 0.0, x0 + a, yb, 0.0);
        if (l == capas) {
          const double xm = x0 + a / 2.0;
          atrib.Radio = kRadioPuntoPilotes;
          escribe_circulo_cdl_pilas(f, atrib, xm, yb, 0.0);
          fija_color_pilas(atrib, 1);
          escribe_texto_cdl_pilas(f, capas_rotulo, atrib, x0 + a, yb + h2);
          double cx = 0.0, cy = 0.0;
          marca_encepado(f, atrib, k + 2, x0 + a, yb + h2, cx, cy);
          cota_ancho_encepado(f, atrib, xm, y - hueco / 2.0, y + hueco / 2.0);
        }
        yb += l % 2 == 1 ? -c : c;
        x0 += a;
      }
    }
  }
  fija_color_pilas(atrib, 1);

  // The pile cap's hoop for the schedule: up the depth, across, down the cap's width, back, and
  // its two hooks.
  const std::string rotulo = gsc.textos_encepado[5];
  const double jj = std::abs(suma_cotas_sz(s)) - 2.0 * c;
  const double w = p.diametro - 2.0 * c;
  const double ly = std::abs(z.y_max - z.y_min) - 2.0 * c;
  const double u = radio - c;
  escribe_posicion_des_pilas(des, rotulo, k + 2, jj, 0.0, 0.0, 0.0, jj, 'I');
  escribe_posicion_des_pilas(des, rotulo, k + 2, w, 0.0, jj, u, jj, 'S');
  escribe_posicion_des_pilas(des, rotulo, k + 2, ly, u, jj, u, jj - ly, 'D');
  escribe_posicion_des_pilas(des, rotulo, k + 2, w, u, jj - ly, 0.0, 0.0, 'A');
  escribe_posicion_des_pilas(des, rotulo, k + 2, w, 0.0, 0.08, 0.08, 0.16, 'Z');
  escribe_posicion_des_pilas(des, rotulo, k + 2, w, 0.08, 0.0, 0.16, 0.08, 'Z');
}

void dibuja_seccion_pilote_pilas(TArchivoTexto& f, int s, const Reg_PilaDibujo& modelo,
                                 TArchivoTexto& des, int /*posicion*/, Reg_AtribDXF& atrib) {
  des.escribe_linea("**PILOTES");
  comprueba_limite_pila(s, "pilotes", modelo.num_pilotes, kMaxPilotesPila);
  if (modelo.num_pilotes < 1 || modelo.pilotes[1] == 0) return;
  // The bars carry the full pieces' mark, the hoop the mark after the last pile bar's.
  const int marca = busca_marca_registro_pilas(kClaveCercoFustePilotes) + 1;
  const int marca_cerco = busca_marca_registro_pilas(kClavePilotePilotes) + 1;
  const double r = lee_recubrimiento_armadura_pilas();
  const RegistroGSC gsc = registro_gsc_pilotes(s);
  const std::string texto_barras = texto_armadura_cimentacion(kTextoBarrasPilotes, gsc);
  const std::string texto_cercos = gsc.textos_encepado[kTextoCercosPilotes];
  const AnilloPilotePilas anillo = anillo_pilote(modelo.pilotes[1], r);
  const double cx = anillo.cx;
  const double cy = anillo.cy;
  const double radio = anillo.radio_cerco;
  atrib.AnguloTexto = 0.0;
  fija_color_pilas(atrib, 1);
  atrib.Entero4 = 1;
  atrib.Radio = radio;
  escribe_circulo_cdl_pilas(f, atrib, cx, cy, 0.0);
  const int u = barras_texto_pilote_pilas(texto_barras);
  const double h = atrib.AlturaTexto;
  if (u > 0) {
    const double rb = anillo.radio_barras;
    fija_color_pilas(atrib, 5);
    atrib.Radio = 0.01;
    for (int k = 0; k < u; ++k) {
      const double a = 2.0 * std::numbers::pi * k / u;
      escribe_circulo_cdl_pilas(f, atrib, cx + rb * std::cos(a), cy + rb * std::sin(a), 0.0);
    }
    const double x1 = cx + rb;
    const double y1 = cy;
    const double xp = x1 - 0.5;
    const double yp = y1 + 0.5;
    const int otra = static_cast<int>(std::lround(u / 4.0));
    const double a2 = 2.0 * std::numbers::pi * otra / u;
    fija_color_pilas(atrib, 1);
    escribe_linea_cdl_pilas(f, atrib, x1, y1, 0.0, xp, yp, 0.0);
    escribe_linea_cdl_pilas(f, atrib, cx + rb * std::cos(a2), cy + rb * std::sin(a2), 0.0, xp, yp,
                            0.0);
    escribe_linea_cdl_pilas(f, atrib, xp, yp, 0.0, xp, yp + 0.2, 0.0);
    escribe_texto_cdl_pilas(f, texto_barras, atrib, xp, yp + 3.0 * h);
    double mx = 0.0, my = 0.0;
    dibuja_marca_barra_pilas(f, atrib, marca, xp, yp + 3.0 * h, mx, my);
  }
  // The hoop's own call-out below the section.
  fija_color_pilas(atrib, 1);
  const double yc = cy - radio;
  const double xc = cx + 0.5;
  const double yt = yc - 0.5 - h;
  escribe_linea_cdl_pilas(f, atrib, cx, yc, 0.0, xc, yt + h, 0.0);
  escribe_texto_cdl_pilas(f, texto_cercos, atrib, xc, yt);
  double mx = 0.0, my = 0.0;
  dibuja_marca_barra_pilas(f, atrib, marca_cerco, xc, yt, mx, my);
  // The hoop in the schedule, as the shaft's round hoops: its two hooks and its round, of the
  // pile's diameter less two covers (the section's outline is a polygon inside the circle), with
  // the text the elevations give it (one hoop a level).
  if (texto_cercos.empty()) return;
  const std::string rotulo = "1c" + texto_cercos;
  const double patilla = lee_patilla_esperas_pilas();
  const double radio_cerco = registro_pilotcim(s).diametro / 2.0 - r;
  // A hoop longer than a stock bar is cut as the shaft's stirrups are.
  escribe_cerco_des_pilas(
      des, texto_cercos, rotulo, marca_cerco,
      {{patilla, cx - 0.05, cy - radio + radio / 4.0, cx - 0.05, cy - radio + radio / 8.0, 'Z'},
       {patilla, cx + 0.05, cy - radio + radio / 4.0, cx + 0.05, cy - radio + radio / 8.0, 'Z'},
       {2.0 * std::numbers::pi * radio_cerco, cx, cy + radio, cx, cy - radio, 'X'}});
}
