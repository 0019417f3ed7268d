#include "drawings/piers/armadura_zapata_pilas.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "common/texto.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/despiece_pilas.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/piers/lectura_armadura_pilas.hpp"
#include "drawings/piers/marcas_pilas.hpp"
#include "drawings/piers/simbolos_pilas.hpp"
#include "drawings/shell/ayudas_planos.hpp"

namespace {

constexpr double kRadioPuntoZapata = 0.03;
// Comparisons of lengths: a bar that fits the stock length to rounding still fits.
constexpr double kTolZapata = 1e-9;

bool es_frontal_zapata(const std::string& vista) { return vista == "FRONTAL"; }
bool es_inferior_zapata(const std::string& capa) { return capa == "I"; }

void colores_barra_zapata(Reg_AtribDXF& a) {
  fija_color_pilas(a, 6);
  a.Entero4 = 1;
}

void colores_texto_zapata(Reg_AtribDXF& a) {
  fija_color_pilas(a, 1);
  a.AnguloTexto = 0.0;
}

void linea_zapata(TArchivoTexto& f, Reg_AtribDXF& a, double x1, double y1, double x2, double y2) {
  escribe_linea_cdl_pilas(f, a, x1, y1, 0.0, x2, y2, 0.0);
}

void punto_barra_zapata(TArchivoTexto& f, Reg_AtribDXF& a, double x, double y) {
  const double radio = a.Radio;
  colores_barra_zapata(a);
  a.Radio = kRadioPuntoZapata;
  escribe_circulo_cdl_pilas(f, a, x, y, 0.0);
  a.Radio = radio;
}

// The bubble leaves the radius at the text height; the caller's radius is put back.
void marca_zapata(TArchivoTexto& f, Reg_AtribDXF& a, int marca, double x, double y) {
  if (marca <= 0) return;  // an unregistered family shows no bubble
  const double radio = a.Radio;
  double cx = 0.0;
  double cy = 0.0;
  dibuja_marca_barra_pilas(f, a, marca, x, y, cx, cy);
  a.Radio = radio;
}

// Appends the header line of the footing's front view to the register.
void cabecera_registro_zapata() {
  TArchivoTexto f;
  anade_archivo_nro_despiece(f);
  f.escribe_linea("**ZAPATA.ARMADURA.FRONTAL");
  cierra_archivo_nro_despiece(f);
}

// One piece of the bending detail: its mark, its straight part and the hooks it carries.
struct PiezaZapata {
  int marca = 0;
  double x1 = 0.0;  // left end of the straight part
  double x2 = 0.0;  // right end
  double y = 0.0;
  bool patilla_izquierda = false;
  bool patilla_derecha = false;
};

void escribe_pieza_des_zapata(TArchivoTexto& des, const std::string& designacion,
                              const PiezaZapata& p, double patilla, bool inferior) {
  const double tip = inferior ? p.y + patilla : p.y - patilla;
  escribe_posicion_des_pilas(des, designacion, p.marca, p.x2 - p.x1, p.x1, p.y, p.x2, p.y, 'A');
  if (p.patilla_izquierda)
    escribe_posicion_des_pilas(des, designacion, p.marca, patilla, p.x1, p.y, p.x1, tip, 'I');
  if (p.patilla_derecha)
    escribe_posicion_des_pilas(des, designacion, p.marca, patilla, p.x2, p.y, p.x2, tip, 'D');
}

void patilla_zapata(TArchivoTexto& f, Reg_AtribDXF& a, double x, double y, double patilla,
                    bool inferior) {
  if (inferior)
    acota_vertical_simple_pilas(f, a, x, y, patilla);
  else
    acota_vertical_simple_inversa_pilas(f, a, x, y, patilla);
}

}  // namespace

void dibuja_barra_zapata_inferior_pilas(TArchivoTexto& cdl, Reg_AtribDXF& atrib,
                                        double x_izquierda, double y0, double /*x_derecha*/,
                                        double longitud, double r, double patilla) {
  colores_barra_zapata(atrib);
  const double x = x_izquierda + r;
  const double y = y0 + r;
  linea_zapata(cdl, atrib, x, y, x + longitud, y);
  linea_zapata(cdl, atrib, x, y, x, y + patilla);
  linea_zapata(cdl, atrib, x + longitud, y, x + longitud, y + patilla);
}

void dibuja_barra_zapata_superior_pilas(TArchivoTexto& cdl, Reg_AtribDXF& atrib,
                                        double x_izquierda, double y0, double /*x_derecha*/,
                                        double longitud, double r, double patilla) {
  colores_barra_zapata(atrib);
  const double x = x_izquierda + r;
  const double y = y0 - r;
  linea_zapata(cdl, atrib, x, y, x + longitud, y);
  linea_zapata(cdl, atrib, x, y, x, y - patilla);
  linea_zapata(cdl, atrib, x + longitud, y, x + longitud, y - patilla);
}

void dibuja_barra_zapata_pilas(TArchivoTexto& cdl, Reg_AtribDXF& atrib,
                               const std::string& designacion, double x_izquierda, double y0,
                               double x_derecha, double h, double r, double solape, double dy,
                               const std::string& capa, const std::string& vista,
                               TArchivoTexto& des) {
  const bool frontal = es_frontal_zapata(vista);
  const bool inferior = es_inferior_zapata(capa);
  const double patilla = 0.75 * h;
  const double largo = (x_derecha - x_izquierda) - 2.0 * r;
  const double radio = atrib.Radio;

  bool despiece = !designacion.empty();
  int m = 0;
  if (frontal) {
    cabecera_registro_zapata();
    m = lee_ultimo_despiece_pilas();
  } else {
    m = busca_marca_registro_pilas(inferior ? "**E" : "**C");
    // The family over the piles follows the one between them; a family that was never
    // registered stays unmarked rather than borrowing mark 1.
    if (m != 0 && contiene(designacion, "S/PILOTES")) m = m + 1;
    if (m == 0) despiece = false;
  }

  if (inferior)
    dibuja_barra_zapata_inferior_pilas(cdl, atrib, x_izquierda, y0, x_derecha, largo, r, patilla);
  else
    dibuja_barra_zapata_superior_pilas(cdl, atrib, x_izquierda, y0, x_derecha, largo, r, patilla);

  // The bending detail. Its call-outs put the second label by the footing (yb = y0) with the
  // leader reaching the bar inside it (d = r).
  const double x = x_izquierda + r;
  const double y = y0 - std::abs(dy);
  const double tramo_1 = kLongitudComercialBarraPilas - patilla;
  const std::string& sentido = capa;
  const std::string clave_1 = inferior ? "**F1" : "**D1";
  const std::string clave_2 = inferior ? "**F2" : "**D2";

  std::vector<PiezaZapata> piezas;
  if (largo + 2.0 * patilla <= kLongitudComercialBarraPilas + kTolZapata) {
    // Case A: one bar with its two hooks.
    if (frontal && despiece) {
      m = m + 1;
      anota_marca_registro_pilas(clave_1, m);
    }
    piezas.push_back({m, x, x + largo, y, true, true});
    patilla_zapata(cdl, atrib, x, y, patilla, inferior);
    acota_barra_horizontal_pilas(cdl, atrib, m, x, y, largo, designacion, y0, r, sentido, vista,
                                 despiece);
    patilla_zapata(cdl, atrib, x + largo, y, patilla, inferior);
  } else {
    // Lapped pieces of stock length, each drawn 0.3 above or back to the level of the one before.
    // Case C (the straight part fits a stock bar with one hook): the whole straight part with the
    // left hook, and a piece of the lap's length with the right hook. Otherwise (case B and
    // longer bars) the first piece is a stock bar with the left hook, the middle ones whole stock
    // bars, and the last one runs from a lap before the previous end to the right hook.
    const double x_fin = x + largo;
    const bool caso_b = largo + patilla > kLongitudComercialBarraPilas + kTolZapata;
    const double fin_1 = caso_b ? x + tramo_1 : x_fin;
    piezas.push_back({m, x, fin_1, y, true, false});
    double fin = fin_1;
    // A lap as long as the stock would never advance; the data checks keep it far shorter.
    const bool avanza = kLongitudComercialBarraPilas - solape > kTolZapata;
    while (avanza &&
           (x_fin - (fin - solape)) + patilla > kLongitudComercialBarraPilas + kTolZapata) {
      const double inicio = fin - solape;
      fin = inicio + kLongitudComercialBarraPilas;
      const double nivel = piezas.size() % 2 == 1 ? y + 0.3 : y;
      piezas.push_back({m, inicio, fin, nivel, false, false});
    }
    const double nivel_ultima = piezas.size() % 2 == 1 ? y + 0.3 : y;
    piezas.push_back({m, fin - solape, x_fin, nivel_ultima, false, true});
    // Marks: in the front view one per piece, the first and the last registered; in the side view
    // the first piece quotes the front view's mark and the others take the next free ones.
    if (frontal) {
      for (PiezaZapata& p : piezas) p.marca = ++m;
      anota_marca_registro_pilas(clave_1, piezas.front().marca);
      anota_marca_registro_pilas(clave_2, piezas.back().marca);
    } else if (despiece) {
      int libre = lee_ultimo_despiece_pilas();
      for (std::size_t k = 1; k < piezas.size(); ++k) piezas[k].marca = ++libre;
      escribe_ultimo_despiece_pilas(libre);
    }

    patilla_zapata(cdl, atrib, x, y, patilla, inferior);
    for (std::size_t k = 0; k < piezas.size(); ++k) {
      const PiezaZapata& p = piezas[k];
      const double recto = p.x2 - p.x1;
      if (k + 1 < piezas.size())
        acota_barra_horizontal_pilas(cdl, atrib, p.marca, p.x1, p.y, recto, designacion, y0, r,
                                     sentido, vista, despiece);
      else
        acota_barra_horizontal_izquierda_pilas(cdl, atrib, p.marca, x_fin, p.y, recto,
                                               designacion, y0, r, sentido, x_fin - recto / 2.0,
                                               despiece);
    }
    patilla_zapata(cdl, atrib, x_fin, piezas.back().y, patilla, inferior);
    // The laps, between each piece's start and the previous piece's end (case C: none).
    for (std::size_t k = 1; caso_b && k < piezas.size(); ++k) {
      colores_texto_zapata(atrib);
      const double y_cota = inferior ? piezas[k].y - 0.7 : piezas[k].y + 0.8;
      acota_horizontal_pilas(cdl, atrib, std::numbers::pi / 2.0, 1, piezas[k].x1,
                             piezas[k - 1].x2, y_cota);
    }
  }
  const int n_piezas = static_cast<int>(piezas.size());

  if (despiece) {
    for (int i = 0; i < n_piezas; ++i)
      escribe_pieza_des_zapata(des, designacion, piezas[i], patilla, inferior);
  }
  if (frontal) escribe_ultimo_despiece_pilas(m);
  atrib.Radio = radio;
}

namespace {

// The mark of a family across the view: new in the front view, quoted in the side view.
int marca_corte_zapata(bool inferior, const std::string& vista) {
  if (es_frontal_zapata(vista)) {
    const int m = lee_ultimo_despiece_pilas() + 1;
    anota_marca_registro_pilas(inferior ? "**E" : "**C", m);
    escribe_ultimo_despiece_pilas(m);
    return m;
  }
  return busca_marca_registro_pilas(inferior ? "**F1" : "**D1");
}

}  // namespace

void dibuja_barras_zapata_inferior_en_corte_pilas(TArchivoTexto& cdl, Reg_AtribDXF& atrib,
                                                  const std::string& designacion,
                                                  double x_izquierda, double y, double x_derecha,
                                                  double h, double r, const std::string& vista) {
  const double patilla = 0.75 * h;
  const int m = marca_corte_zapata(true, vista);
  const double yp = y + r + kRadioPuntoZapata;
  const double xa = x_izquierda + r + kRadioPuntoZapata;
  const double xb = x_derecha - r - kRadioPuntoZapata;
  punto_barra_zapata(cdl, atrib, xa, yp);
  punto_barra_zapata(cdl, atrib, xb, yp);

  const double px = x_izquierda - patilla;
  const double py = y - patilla;
  colores_texto_zapata(atrib);
  linea_zapata(cdl, atrib, xa, yp, px, py);
  linea_zapata(cdl, atrib, xb, yp, px, py);
  const double tx = px - 0.05 - ancho_texto_pilas(atrib, designacion);
  const double ty = py + 0.07;
  escribe_texto_cdl_pilas(cdl, designacion, atrib, tx, ty);
  linea_zapata(cdl, atrib, tx, py, px, py);
  marca_zapata(cdl, atrib, m, tx, ty);
}

void dibuja_barras_zapata_superior_en_corte_pilas(TArchivoTexto& cdl, Reg_AtribDXF& atrib,
                                                  const std::string& designacion,
                                                  double x_izquierda, double y, double x_derecha,
                                                  double h, double r, const std::string& vista) {
  const double patilla = 0.75 * h;
  const int m = marca_corte_zapata(false, vista);
  const double yp = y - r - kRadioPuntoZapata;
  const double xa = x_izquierda + r + kRadioPuntoZapata;
  const double xb = x_derecha - r - kRadioPuntoZapata;
  punto_barra_zapata(cdl, atrib, xa, yp);
  punto_barra_zapata(cdl, atrib, xb, yp);

  const double px = x_derecha + patilla;
  const double py = y + patilla;
  colores_texto_zapata(atrib);
  linea_zapata(cdl, atrib, xa, yp, px, py);
  linea_zapata(cdl, atrib, xb, yp, px, py);
  const double ty = py + 0.07;
  escribe_texto_cdl_pilas(cdl, designacion, atrib, px, ty);
  linea_zapata(cdl, atrib, px, py, px + ancho_texto_pilas(atrib, designacion), py);
  marca_zapata(cdl, atrib, m, px, ty);
}

void dibuja_barras_zapata_en_corte_pilas(TArchivoTexto& cdl, Reg_AtribDXF& atrib,
                                         const std::string& designacion, double x_izquierda,
                                         double y, double x_derecha, double h, double r,
                                         double /*dy*/, const std::string& capa,
                                         const std::string& vista) {
  if (es_inferior_zapata(capa))
    dibuja_barras_zapata_inferior_en_corte_pilas(cdl, atrib, designacion, x_izquierda, y,
                                                 x_derecha, h, r, vista);
  else
    dibuja_barras_zapata_superior_en_corte_pilas(cdl, atrib, designacion, x_izquierda, y,
                                                 x_derecha, h, r, vista);
}

// ---------------------------------------------------------------------------------------------
// Side-face bars.

std::string clave_columna_izquierda_zapata_pilas(int tipo, double a, double b,
                                                 const std::string& vista) {
  const bool frontal = es_frontal_zapata(vista);
  const bool lateral = !frontal;
  std::string clave;
  if (tipo < 3) clave = "**A";
  if (tipo == 3 && a > b && frontal) clave = "**A";
  if (tipo == 3 && b > a && frontal) clave = "**B";
  if (tipo == 4 && frontal) clave = "**B";
  if (tipo == 3 && a != b && lateral) clave = "**B1";
  if (tipo == 4 && lateral) clave = "**B1";
  if (clave.empty()) clave = "****";
  return clave;
}

std::string clave_columna_derecha_zapata_pilas(int tipo, double a, double b,
                                               const std::string& vista) {
  const bool frontal = es_frontal_zapata(vista);
  const bool lateral = !frontal;
  std::string clave = clave_columna_izquierda_zapata_pilas(tipo, a, b, vista);
  if (tipo == 1 && !(a < b) && frontal) clave = "**A";
  if (tipo == 1 && a < b && lateral) clave = "**A";
  if (tipo == 2 && a > b && frontal) clave = "**A";
  if (tipo == 3 && b > a && lateral) clave = "**A";
  if (tipo == 1 && !(a < b) && lateral) clave = "**B";
  if (tipo == 1 && a < b && frontal) clave = "**B";
  if (tipo == 2 && a > b && lateral) clave = "**B";
  if (tipo == 2 && b > a && frontal) clave = "**B";
  if (tipo == 3 && b > a && frontal) clave = "**B";
  if (tipo == 3 && a > b && frontal) clave = "**B";
  if (tipo == 4 && frontal) clave = "**B";
  if (tipo == 3 && a > b && lateral) clave = "**B1";
  if (tipo == 4 && lateral) clave = "**B1";
  return clave;
}

namespace {

// One column of side-face dots at x, the leader point `lado` H away (-1 left, +1 right).
void columna_lateral_zapata(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int marca,
                            const std::string& designacion, double x, double y_inferior, double r,
                            double patilla, int n, double paso, int lado) {
  const double y_primero = y_inferior + r + kRadioPuntoZapata;
  for (int k = 0; k < n; ++k) punto_barra_zapata(cdl, atrib, x, y_primero + k * paso);

  const double y_alto = y_primero + (n - 1) * paso;
  const double y_bajo = y_primero + paso;
  const double qx = x + lado * patilla;
  const double qy = (y_alto + y_bajo) / 2.0;
  colores_texto_zapata(atrib);
  linea_zapata(cdl, atrib, x, y_alto, qx, qy);
  linea_zapata(cdl, atrib, x, y_bajo, qx, qy);
  const double ancho = ancho_texto_pilas(atrib, designacion);
  const double ty = qy + 0.07;
  if (lado < 0) {
    escribe_texto_cdl_pilas(cdl, designacion, atrib, qx - ancho, ty);
    marca_zapata(cdl, atrib, marca, qx - ancho, ty);
  } else {
    escribe_texto_cdl_pilas(cdl, designacion, atrib, qx, ty);
    // The bubble after the text's end (its centre lies 1.5 h left of the point given).
    marca_zapata(cdl, atrib, marca, qx + ancho + 3.0 * atrib.AlturaTexto, ty);
  }
}

}  // namespace

void dibuja_barras_laterales_zapata_pilas(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int& marca,
                                          int s, const std::string& vista, int tipo,
                                          const std::string& designacion, double /*solape*/,
                                          double r, double h, double x_izquierda,
                                          double y_inferior, double x_derecha,
                                          double /*y_superior*/) {
  double dim_a = 0.0;
  double dim_b = 0.0;
  lee_zapata_tipo_pilas(s, dim_a, dim_b);
  const double a = dim_a - 2.0 * r;
  const double b = dim_b - 2.0 * r;

  const std::string clave_izquierda = clave_columna_izquierda_zapata_pilas(tipo, a, b, vista);
  const std::string clave_derecha = clave_columna_derecha_zapata_pilas(tipo, a, b, vista);
  // A key the register does not hold yet leaves the column with the caller's mark.
  const int dada = marca;
  int marca_izquierda = busca_marca_registro_pilas(clave_izquierda);
  int marca_derecha = busca_marca_registro_pilas(clave_derecha);
  if (marca_izquierda == 0) marca_izquierda = std::max(dada, 0);
  if (marca_derecha == 0) marca_derecha = std::max(dada, 0);
  marca = marca_derecha;

  // Dots spread evenly over the depth inside the cover. A spacing that is not positive or a
  // depth that leaves no room gives no dots (nothing is divided by zero).
  const double separacion = separacion_texto_barra(designacion);
  const double util = h - 2.0 * (r + kRadioPuntoZapata);
  if (!(separacion > 0.0) || !(util > 0.0)) return;
  const double cociente = util / separacion;
  if (!(cociente <= 1.0e6)) return;
  const int n = static_cast<int>(trunca_cuenta_barras(cociente));
  if (n < 1) return;
  const double paso = util / n;

  const double radio = atrib.Radio;
  const double patilla = 0.75 * h;
  columna_lateral_zapata(cdl, atrib, marca_izquierda, designacion,
                         x_izquierda + r + kRadioPuntoZapata, y_inferior, r, patilla, n, paso,
                         -1);
  columna_lateral_zapata(cdl, atrib, marca_derecha, designacion,
                         x_derecha - r - kRadioPuntoZapata, y_inferior, r, patilla, n, paso, +1);
  atrib.Radio = radio;
}

// ---------------------------------------------------------------------------------------------
// Perimeter-bar type.

int tipo_barra_perimetral_pilas(double a, double b, double solape, double r) {
  const double mayor = std::max(a, b);
  const double menor = std::min(a, b);
  const double total = 2.0 * a + 2.0 * b - 8.0 * r + 2.0 * solape - kLongitudComercialBarraPilas;
  const double stock = kLongitudComercialBarraPilas;
  if (total > stock + kTolZapata)
    return (2.0 * solape + menor - 2.0 * r >= stock - kTolZapata) ? 4 : 3;
  return (2.0 * menor + mayor - 6.0 * r > stock + kTolZapata) ? 1 : 2;
}

int tipo_barra_perimetral_zapata_pilas(int s, double solape, double r) {
  double a = 0.0;
  double b = 0.0;
  lee_zapata_tipo_pilas(s, a, b);
  return tipo_barra_perimetral_pilas(a, b, solape, r);
}
