// The labels of the longitudinal bar layers of a deck cross-section.
//
// Each label routine first finds the two dots (first and last bar of the layer, inside the cover),
// then the layer angle m, a label point Lp a fixed distance across the layer from the dots'
// midpoint, and writes: the two dots, the description, the mark in its circle, the underline of
// the description and the two leaders from Lp to the dots (0.01 above each dot's centre).

#include "drawings/decks/rotulos_armadura_seccion_tablero.hpp"

#include <cmath>
#include <numbers>

#include "common/lstcondp.hpp"
#include "common/texto.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "drawings/decks/reinforcement/comprobaciones_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/zonas_seccion_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double kRecubrimientoRotulo = 0.03;
constexpr double kRadioPuntoRotulo = 0.02;
constexpr double kRadioMarcaRotulo = 0.17;
constexpr double kAnchoCaracterRotulo = 0.1;  // text width per character

struct PuntoRotulo {
  double x = 0.0;
  double y = 0.0;
};

PuntoRotulo diagonal_rotulo(PuntoRotulo p, double u, double v, double a) {
  PuntoRotulo r;
  desplaza_punto_diagonal(r.x, r.y, p.x, p.y, u, v, a);
  return r;
}

// The angle of the line S-T; a vertical line (equal x) is at pi/2 rather than a division by zero.
double angulo_capa_rotulo(PuntoRotulo s, PuntoRotulo t) {
  if (t.x == s.x) return Pi / 2.0;
  return std::atan((t.y - s.y) / (t.x - s.x));
}

void fija_atributos_rotulo(Reg_AtribDXF& atrib, double angulo_grados) {
  atrib.Entero2 = 1;
  atrib.Entero4 = 1;
  atrib.Entero7 = 1;
  atrib.AnguloTexto = angulo_grados;
  atrib.AlturaTexto = 0.1;
  atrib.FactorAncho = 1.0;
}

void escribe_punto_rotulo(TArchivoTexto& cdl, Reg_AtribDXF& atrib, PuntoRotulo p) {
  atrib.Radio = kRadioPuntoRotulo;
  escribe_circulo_cdl(cdl, atrib, p.x, p.y, 0.0);
}

// The mark in its circle of centre (cx, y) and the leaders from the label point to both dots.
void escribe_marca_y_directrices_rotulo(TArchivoTexto& cdl, Reg_AtribDXF& atrib,
                                        const std::string& marca, double cx, double y,
                                        double marca_x, PuntoRotulo lp, PuntoRotulo a,
                                        PuntoRotulo b, PuntoRotulo subrayado) {
  atrib.Radio = kRadioMarcaRotulo;
  escribe_circulo_cdl(cdl, atrib, cx, y, 0.0);
  escribe_texto_cdl(cdl, marca, atrib, marca_x, y - 0.05);
  escribe_linea_cdl(cdl, atrib, subrayado.x, subrayado.y, 0.0, lp.x, lp.y, 0.0);
  escribe_linea_cdl(cdl, atrib, lp.x, lp.y, 0.0, a.x, a.y + 0.01, 0.0);
  escribe_linea_cdl(cdl, atrib, lp.x, lp.y, 0.0, b.x, b.y + 0.01, 0.0);
}

// The bottom and lateral labels share everything after the dots and the label point: the text
// at (X, Xy + dy), the mark before it (left and central layers) or after it (right layers).
void escribe_rotulo_bajo_capa(TArchivoTexto& cdl, Reg_AtribDXF& atrib, char clave,
                              const std::string& descripcion, const std::string& marca,
                              PuntoRotulo xt, double dy, PuntoRotulo lp, PuntoRotulo a,
                              PuntoRotulo b) {
  const double ancho = longitud(descripcion) * kAnchoCaracterRotulo;
  escribe_texto_cdl(cdl, descripcion, atrib, xt.x, xt.y + dy);
  const double cx = clave == 'D' ? xt.x + ancho + 0.2 : xt.x - 0.2;
  const double marca_x = cx - longitud(marca) * kAnchoCaracterRotulo / 2.0;
  const PuntoRotulo subrayado{clave == 'D' ? xt.x + ancho : xt.x, lp.y};
  escribe_marca_y_directrices_rotulo(cdl, atrib, marca, cx, xt.y, marca_x, lp, a, b, subrayado);
}

// Reads the layer block `cabecera` with `lee` when the data file has it and finds the stretch
// holding `abscisa`. False when the block is missing or no stretch holds the abscissa (the
// stretch search has said so on the memo): the layer gets no label.
template <typename Lector>
bool lee_capa_rotulo(const std::string& cabecera, Lector lee, Reg_ListaBarras& lista,
                     double abscisa, const Reg_LucesTablero& luces, std::string& descripcion,
                     std::string& marca) {
  bool encontrada = false;
  existe_cabecera_en_fichero(cabecera, encontrada, ArchivoDatos);
  if (!encontrada) return false;
  comprueba_bloque_armadura_longitudes(cabecera, luces);
  lee(lista);
  const int e = busca_tramo_armadura_abscisa(lista, abscisa);
  if (e == 0) return false;
  obten_descripcion_barra_lista(lista, e, descripcion);
  obten_marca_barra_lista(lista, e, marca);
  return true;
}

}  // namespace

void dibuja_rotulo_capa_superior(TArchivoTexto& cdl, Reg_AtribDXF& atrib, double xs, double xe,
                                 double xq, double yq, double x2, double y1, double k,
                                 int codigo_secciones, const std::string& clave,
                                 const std::string& descripcion, const std::string& marca,
                                 TPuntoFinCapa& anterior) {
  const double c = kRecubrimientoRotulo;
  double m = k;
  PuntoRotulo inicio;
  PuntoRotulo fin;
  if (codigo_secciones != 1) {
    // Two covers inside the top face at the layer's ends: the layers split at the cantilever
    // roots (the left layer ends at the root abscissa r1 itself, not at x1 + r1, which lies past
    // the root whenever the outline does not start at x = 0).
    inicio = diagonal_rotulo({xs, y1}, 2 * c, -2 * c, k);
    fin = diagonal_rotulo({xe, y1}, -2 * c, -2 * c, k);
  } else {
    const PuntoRotulo s = diagonal_rotulo({xs, y1}, c, -c, k);
    const PuntoRotulo t = diagonal_rotulo({xe, y1}, -c, -c, k);
    m = angulo_capa_rotulo(s, t);
    PuntoRotulo pie;
    pie_perpendicular_recta(s.x, s.y, t.x, t.y, xq, yq, pie.x, pie.y);
    if (clave != "Arm-7" && anterior.dibujado) {
      inicio = {anterior.x + 0.05 * std::cos(m), anterior.y + 0.05 * std::sin(m)};
    } else {
      // The first top layer, or a later one with no top layer labelled before it.
      inicio = diagonal_rotulo(s, c, -c, m);
    }
    fin = clave == "Arm-8" ? diagonal_rotulo({x2, y1}, -2 * c, -2 * c, m)
                           : diagonal_rotulo(pie, -c, -c, m);
  }

  fija_atributos_rotulo(atrib, m * 180.0 / Pi);
  escribe_punto_rotulo(cdl, atrib, inicio);
  escribe_punto_rotulo(cdl, atrib, fin);

  const PuntoRotulo medio{(inicio.x + fin.x) / 2.0, (inicio.y + fin.y) / 2.0};
  const PuntoRotulo lp{medio.x - std::sin(m) * 0.9, medio.y + std::cos(m) * 0.9};
  const double ancho = longitud(descripcion) * kAnchoCaracterRotulo;
  const PuntoRotulo xt{lp.x - std::cos(m) * ancho, lp.y - std::sin(m) * ancho};
  escribe_texto_cdl(cdl, descripcion, atrib, xt.x, xt.y + 0.05);
  const double marca_x = xt.x - (longitud(marca) * kAnchoCaracterRotulo / 2.0 + 0.2);
  escribe_marca_y_directrices_rotulo(cdl, atrib, marca, xt.x - 0.2, xt.y, marca_x, lp, inicio, fin,
                                     xt);
  anterior = {fin.x, fin.y, true};
}

void dibuja_rotulo_capa_inferior(TArchivoTexto& cdl, Reg_AtribDXF& atrib, double xa, double ya,
                                 double xb, double yb, char clave, int codigo_secciones, double k,
                                 const std::string& descripcion, const std::string& marca) {
  const double c = kRecubrimientoRotulo;
  const PuntoRotulo s = diagonal_rotulo({xa, ya}, c, c, k);
  const PuntoRotulo t = diagonal_rotulo({xb, yb}, -c, c, k);
  const double m = angulo_capa_rotulo(s, t);
  const PuntoRotulo a = diagonal_rotulo(s, c, c, m);
  const PuntoRotulo b = diagonal_rotulo(t, -c, c, m);
  fija_atributos_rotulo(atrib, 0.0);
  escribe_punto_rotulo(cdl, atrib, a);
  escribe_punto_rotulo(cdl, atrib, b);

  const double o = codigo_secciones == 1 ? 2.5 : 1.5;
  const PuntoRotulo medio{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
  const PuntoRotulo lp{medio.x + std::sin(m) * o, medio.y - std::cos(m) * o};
  const double ancho = longitud(descripcion) * kAnchoCaracterRotulo;
  const PuntoRotulo xt = clave == 'D'
                             ? PuntoRotulo{lp.x + std::cos(m) * kAnchoCaracterRotulo,
                                           lp.y + std::sin(m) * kAnchoCaracterRotulo}
                             : PuntoRotulo{lp.x - std::cos(m) * ancho, lp.y - std::sin(m) * ancho};
  escribe_rotulo_bajo_capa(cdl, atrib, clave, descripcion, marca, xt, 0.01, lp, a, b);
}

void dibuja_rotulo_capa_lateral(TArchivoTexto& cdl, Reg_AtribDXF& atrib, double xa, double ya,
                                double xb, double yb, char clave, int /*codigo_secciones*/,
                                double k, const std::string& descripcion,
                                const std::string& marca) {
  const double c = kRecubrimientoRotulo;
  const bool derecha = clave == 'D';
  const PuntoRotulo s = diagonal_rotulo({xa, ya}, derecha ? -c : c, -c, k);
  const PuntoRotulo t = diagonal_rotulo({xb, yb}, derecha ? -c : c, c, k);
  const double m = angulo_capa_rotulo(s, t);
  const PuntoRotulo a = derecha ? diagonal_rotulo(s, -c, -c, m) : diagonal_rotulo(s, c, c, m);
  const PuntoRotulo b = diagonal_rotulo(t, derecha ? -c : c, c, m);
  fija_atributos_rotulo(atrib, 0.0);
  escribe_punto_rotulo(cdl, atrib, a);
  escribe_punto_rotulo(cdl, atrib, b);

  const double o = 1.0;
  const PuntoRotulo medio{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
  // A vertical left face is labelled on its outer (left) side.
  const double lado = !derecha && s.x == t.x ? -1.0 : 1.0;
  const PuntoRotulo lp{medio.x + lado * std::sin(m) * o, medio.y - std::cos(m) * o};
  const double ancho = longitud(descripcion) * kAnchoCaracterRotulo;
  const PuntoRotulo xt = derecha ? PuntoRotulo{lp.x + std::cos(m) * kAnchoCaracterRotulo,
                                               lp.y + std::sin(m) * kAnchoCaracterRotulo}
                                 : PuntoRotulo{lp.x - ancho, lp.y};
  escribe_rotulo_bajo_capa(cdl, atrib, clave, descripcion, marca, xt, 0.07, lp, a, b);
}

void dibuja_armadura_longitudinal_seccion(TArchivoTexto& cdl, Reg_AtribDXF& atrib,
                                          TContornoSeccion& contorno_x,
                                          TContornoSeccion& contorno_y,
                                          const Reg_Simbolos& simbolos, double& x0, double& y0,
                                          double abscisa, Reg_ListaBarras& lista,
                                          const Reg_LucesTablero& luces, int codigo_secciones,
                                          double raiz_izquierda, double raiz_derecha) {
  escribe_ptosxy_txt(simbolos, contorno_x, contorno_y);
  traslada_puntos_contorno(x0, y0, contorno_x, contorno_y);
  const TContornoSeccion& x = contorno_x;
  const TContornoSeccion& y = contorno_y;
  // A top face of no width (a degenerate outline) is taken as level.
  const double k = x[2] != x[1] ? std::atan((y[2] - y[1]) / (x[2] - x[1])) : 0.0;

  std::string descripcion;
  std::string marca;
  const auto lee_general = [](const std::string& cabecera) {
    return [cabecera](Reg_ListaBarras& l) { lee_lista_armaduras_bloque(cabecera, l); };
  };

  struct CapaSuperior {
    const char* cabecera;
    const char* clave;
    double xs, xe;
    int esquina;
  };
  const CapaSuperior superiores[] = {
      // The left cantilever layer ends over its root P9 (the right top corner P2 would stretch
      // it over the whole top face and send the central layer back from the right tip).
      {"**VOLADIZO_IZQUIERDO_CARA_SUPERIOR_LONGITUDINAL_SUP", "Arm-7", x[1], raiz_izquierda, 9},
      {"**ZONA_CENTRAL_CARA_SUPERIOR_LONGITUDINAL_SUP", "Arm-11", raiz_izquierda, raiz_derecha, 4},
      {"**VOLADIZO_DERECHO_CARA_SUPERIOR_LONGITUDINAL_SUP", "Arm-8", raiz_derecha, x[2], 3},
  };
  TPuntoFinCapa anterior;
  for (const CapaSuperior& capa : superiores) {
    if (!lee_capa_rotulo(capa.cabecera, lee_general(capa.cabecera), lista, abscisa, luces,
                         descripcion, marca)) {
      continue;
    }
    dibuja_rotulo_capa_superior(cdl, atrib, capa.xs, capa.xe, x[capa.esquina], y[capa.esquina],
                                x[2], y[1], k, codigo_secciones, capa.clave, descripcion, marca,
                                anterior);
  }

  if (lee_capa_rotulo(kCabeceraVoladizoIzquierdoInferior, lee_voladizo_izquierdo_cara_inferior,
                      lista, abscisa, luces, descripcion, marca)) {
    dibuja_rotulo_capa_inferior(cdl, atrib, x[10], y[10], x[9], y[9], 'I', codigo_secciones, k,
                                descripcion, marca);
  }
  if (lee_capa_rotulo(kCabeceraZonaCentralInferior, lee_zona_central_cara_inferior, lista, abscisa,
                      luces, descripcion, marca)) {
    dibuja_rotulo_capa_inferior(cdl, atrib, x[7], y[7], x[6], y[6], 'C', codigo_secciones, k,
                                descripcion, marca);
  }
  if (lee_capa_rotulo(kCabeceraVoladizoDerechoInferior, lee_voladizo_derecho_cara_inferior, lista,
                      abscisa, luces, descripcion, marca)) {
    dibuja_rotulo_capa_inferior(cdl, atrib, x[4], y[4], x[3], y[3], 'D', codigo_secciones, k,
                                descripcion, marca);
  }
  // One torsion block, labelled on both web faces.
  if (lee_capa_rotulo(kCabeceraTorsionLateral, lee_torsion_lateral, lista, abscisa, luces,
                      descripcion, marca)) {
    dibuja_rotulo_capa_lateral(cdl, atrib, x[9], y[9], x[7], y[7], 'I', codigo_secciones, k,
                               descripcion, marca);
    dibuja_rotulo_capa_lateral(cdl, atrib, x[4], y[4], x[6], y[6], 'D', codigo_secciones, k,
                               descripcion, marca);
  }

  x0 = (x[1] + x[2]) / 2.0;
  y0 = (y[1] + y[2]) / 2.0;
}
