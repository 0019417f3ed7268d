// The bearing detail of a pier: frontal elevation of the shaft tops, plinths, bearings and the deck
// soffit, then the plan of the same parts below it.

#include "drawings/piers/detalles_pilas.hpp"

#include <cmath>
#include <algorithm>

#include "common/numeros.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/cotas_elementos_pilas.hpp"
#include "drawings/piers/cotas_pilas.hpp"
#include "drawings/piers/dibujo_3d_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/ocultos_pilas.hpp"
#include "drawings/piers/seguimiento_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr int kCapaDetalle = 7;
constexpr const char* kMortero = "MORTERO DE ASIENTO";

// Extents of one face (every point, visible or not).
struct ExtremosCaraDetalle {
  double x_min, y_min, x_max, y_max;
  double xc() const { return (x_min + x_max) / 2.0; }
  double yc() const { return (y_min + y_max) / 2.0; }
};
ExtremosCaraDetalle extremos_cara_detalle(const Reg_CaraSolido& c) {
  const int n = c.num_puntos;
  return {calcula_x_minima(n, c.puntos), calcula_y_minima(n, c.puntos),
          calcula_x_maxima(n, c.puntos), calcula_y_maxima(n, c.puntos)};
}
// The second face (the top) of a plinth or bearing.
ExtremosCaraDetalle cara_superior_detalle(std::int32_t h) {
  return extremos_cara_detalle(solido_pila(h).caras[2]);
}
// The last face (the top section) of a shaft.
ExtremosCaraDetalle cara_final_detalle(std::int32_t h) {
  const Reg_SolidoPila& e = solido_pila(h);
  return extremos_cara_detalle(e.caras[e.num_caras]);
}

void pon_capa_detalle(std::int32_t h) { solido_pila(h).capa = kCapaDetalle; }

// Moves every face of a solid by dy along y (the plan detail's place).
void desplaza_solido_detalle(std::int32_t h, double dy) {
  Reg_SolidoPila& e = solido_pila(h);
  for (int j = 1; j <= e.num_caras; ++j)
    desplaza_poligono_y(e.caras[j].num_puntos, e.caras[j].puntos, dy);
}

// The footing and the piles are not part of the detail: no face, no pile.
void quita_cimentacion_detalle(Reg_PilaDibujo& tabla) {
  if (tabla.zapata != 0) solido_pila(tabla.zapata).num_caras = 0;
  tabla.num_pilotes = 0;
}

// A support without bearings has nothing to detail: told on the memo and in the tracking file.
bool sin_apoyos_detalle(int s, int k) {
  if (k > 0) return false;
  escribe_seguimiento(nombre_pila(s) +
                      ": sin apoyos, no se dibuja el detalle de apoyos");
  return true;
}

void linea_detalle(TArchivoTexto& f, Reg_AtribDXF& a, double x1, double y1, double x2, double y2) {
  escribe_linea_cdl_pilas(f, a, x1, y1, 0.0, x2, y2, 0.0);
}

// A level label: its text above the label line at (x, yc), the line as long as the text, and the
// stem from (x, y) up to the line with its leader.
void etiqueta_cota_detalle(TArchivoTexto& f, Reg_AtribDXF& a, const std::string& texto, double x,
                           double y, double yc) {
  escribe_texto_cdl_pilas(f, texto, a, x, yc + kSeparacionTextoCotaPilas);
  linea_detalle(f, a, x, yc, x + ancho_texto_pilas(a, texto), yc);
  linea_detalle(f, a, x, y, x, yc);
  escribe_directriz_cdl_geopil(f, a, x, yc, x, y);
}

}  // namespace

// ---------------------------------------------------------------- frontal detail

void Detalle_Fuste_Frontal(int s, ListaFustesPila& fustes, int n, double& H,
                           const std::string& vista) {
  H = cota_minima_apoyos(s) - cota_cimentacion_pila(s);
  // The plan builder gives each section's outline placed at its shaft (and checks the model's
  // bounds); the slice takes the two top outlines and sets them at their levels.
  Armar_Fuste_planta(s, fustes, n);
  bool avisado = false;
  for (int k = 1; k <= n; ++k) {
    Reg_SolidoPila& e = solido_pila(fustes[k]);
    const int secciones = e.num_caras;
    e.capa = kCapaDetalle;
    if (secciones == 0) continue;
    // A single section gives both faces of the slice (a prismatic slice): there is no section
    // below it to read.
    if (secciones == 1 && !avisado) {
      escribe_seguimiento(nombre_pila(s) +
                          ": fuste de una sola sección, el detalle muestra un tramo prismático");
      avisado = true;
    }
    const Reg_CaraSolido inferior = e.caras[secciones > 1 ? secciones - 1 : 1];
    const Reg_CaraSolido superior = e.caras[secciones];
    e.num_caras = 2;
    e.caras[1] = inferior;
    e.caras[2] = superior;
    for (int j = 1; j <= 2; ++j) {
      Reg_CaraSolido& c = e.caras[j];
      c.visible = 1;
      c.circular = 0;
      for (int i = 1; i <= c.num_puntos; ++i) c.puntos[i].visible = 1;
      asigna_z_puntos(c.num_puntos, c.puntos, j == 1 ? H - kAlturaRodajaDetalle : H);
      anula_y_puntos(c.num_puntos, c.puntos);
      intercambia_y_z_puntos(c.num_puntos, c.puntos);
    }
    oculta_puntos_vista(e.num_caras, e.caras, vista);
  }
}

void Detalle_Cama_Frontal(int s, ListaApoyosPila& camas, int n, const std::string& vista) {
  Armar_CamaFuste_Frontal(s, camas, n, vista);
  for (int i = 1; i <= n; ++i) pon_capa_detalle(camas[i]);
}

void Detalle_Neopreno_Frontal(int s, ListaApoyosPila& apoyos, int n, const std::string& vista) {
  Armar_Neop_Frontal(s, apoyos, n, vista);
  for (int i = 1; i <= n; ++i) pon_capa_detalle(apoyos[i]);
}

void dibuja_tablero_detalle_frontal(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int s,
                                    double& cota_tablero, int k, const ListaApoyosPila& apoyos) {
  fija_color_pilas(atrib, 1);
  atrib.Entero3 = kCapaDetalle;
  atrib.Entero4 = 1;
  const double zc = cota_cimentacion_pila(s);
  const double xm1 = cara_superior_detalle(apoyos[1]).xc();
  const double xmk = cara_superior_detalle(apoyos[k]).xc();
  const double x1 = lee_x_apoyo(s, 1) - zc;
  const double xk = lee_x_apoyo(s, k) - zc;

  TablaFija<double, 1, 10> g;
  const int seccion = indice_seccion_pila(s);
  for (int j = 1; j <= 9; ++j) g[j] = valor_geometria_seccion(j, seccion);
  const bool sin_chaflan = g[8] == 0.0;
  TablaFija<double, 1, kPuntosTableroPilas> X;
  TablaFija<double, 1, kPuntosTableroPilas> Y;

  // The soffit's slope: from the two end bearings, or the deck's own soffit over one bearing.
  // Bearings (or soffit points) one above the other give no slope.
  double a = 0.0;
  if (k > 1) {
    if (xmk != xm1) a = std::atan((xk - x1) / (xmk - xm1));
  } else {
    calcula_contorno_tablero_geopil(X, Y, g, 0.0, 0.0, 1.0);
    const int p = sin_chaflan ? 4 : 5;
    const int q = sin_chaflan ? 7 : 6;
    if (X[p] != X[q]) a = std::atan((Y[p] - Y[q]) / (X[p] - X[q]));
  }

  // The outline with its soffit at the mean bearing level, its four bottom points turned by a
  // about the middle of the end bearings.
  calcula_contorno_tablero_geopil(X, Y, g, -g[1] / 2.0, (x1 + xk) / 2.0 + g[5] + g[8], 1.0);
  const int tomados[2][4] = {{4, 5, 6, 7}, {3, 4, 7, 8}};
  TablaFija<double, 1, kMaxPuntosSimboloPila> px;
  TablaFija<double, 1, kMaxPuntosSimboloPila> py;
  for (int i = 1; i <= 4; ++i) {
    px[i] = X[tomados[sin_chaflan ? 1 : 0][i - 1]];
    py[i] = Y[tomados[sin_chaflan ? 1 : 0][i - 1]];
  }
  const double xg = (xm1 + xmk) / 2.0;
  const double yg = (x1 + xk) / 2.0;
  transforma_puntos_pila(4, 0, px, py, -a, xg, yg);
  transforma_puntos_pila(4, 0, px, py, 0.0, -xg, -yg);
  for (int i = 1; i <= 3; ++i) linea_detalle(cdl, atrib, px[i], py[i], px[i + 1], py[i + 1]);
  cota_tablero = std::max(py[1], py[4]);

  // From each bearing's top corners up to the soffit (the angle itself serves as its slope).
  const auto intrados = [&](double x) { return py[2] + a * (x - px[2]); };
  for (int i = 1; i <= k; ++i) {
    const ExtremosCaraDetalle c = cara_superior_detalle(apoyos[i]);
    const double xi = c.x_min - 0.03;
    const double xd = c.x_max + 0.03;
    linea_detalle(cdl, atrib, xi, c.y_min, c.x_min, c.y_min);
    linea_detalle(cdl, atrib, xi, c.y_min, xi, intrados(xi));
    linea_detalle(cdl, atrib, xd, c.y_max, c.x_max, c.y_max);
    linea_detalle(cdl, atrib, xd, c.y_max, xd, intrados(xd));
  }
}

void acota_detalle_frontal(int s, TArchivoTexto& cdl, Reg_AtribDXF& atrib, double& x_titulo,
                           double& cota, const ListaApoyosPila& camas, double& cota_tablero, int k,
                           const ListaApoyosPila& apoyos) {
  prepara_atributos_cota_pila(atrib);
  atrib.Directriz1 = 0.2;
  atrib.Directriz2 = 1.0;
  const double h = atrib.AlturaTexto;
  const double zc = cota_cimentacion_pila(s);
  int c = 0;

  // The bearing tops: a Zn label right of each and the bearing's own label.
  for (int i = 1; i <= k; ++i) {
    const ExtremosCaraDetalle e = cara_superior_detalle(apoyos[i]);
    const double m = e.yc() - 0.02;
    const double xb = e.xc() + 3.0 * h + std::fabs(e.x_max - e.x_min) / 4.0;
    const double yc = e.y_max + 3.0 * h;
    etiqueta_cota_detalle(cdl, atrib, "Zn" + std::to_string(++c), xb, e.y_max, yc);
    linea_detalle(cdl, atrib, xb - 0.1, e.y_max, xb + 0.1, e.y_max);

    const double ya = cota_tablero < yc ? yc + 4.0 * h : cota_tablero;
    const double xa = e.x_min + 0.05;
    escribe_texto_cdl_pilas(cdl, "APOYO" + std::to_string(i), atrib, xa + 2.0 * h, ya);
    linea_detalle(cdl, atrib, xa, ya, xa + 2.0 * h, ya);
    escribe_directriz_cdl_geopil(cdl, atrib, xa, ya, xa, m);
  }
  // The bearing levels.
  for (int i = 1; i <= k; ++i) {
    const double xb = cara_superior_detalle(apoyos[i]).xc();
    const double ya = lee_x_apoyo(s, i) - zc;
    const double yc = ya + 5.0 * h;
    if (yc > cota_tablero) cota_tablero = yc + 3.0 * h;
    etiqueta_cota_detalle(cdl, atrib, "Zn" + std::to_string(++c), xb, ya, yc);
  }
  // The mortar bed under the plinths, noted between the outer ones.
  const ExtremosCaraDetalle p1 = cara_superior_detalle(camas[1]);
  const ExtremosCaraDetalle pk = cara_superior_detalle(camas[k]);
  const double xp1 = p1.x_min;
  const double m1 = p1.yc() - 0.02;
  const double xpk = pk.x_max;
  const double mk = pk.yc() - 0.02;
  cota -= 5.0 * h;
  const double xe = (xp1 + xpk) / 2.0;
  const double ye = cota + kSeparacionTextoCotaPilas;
  escribe_texto_cdl_pilas(cdl, kMortero, atrib, xe + 3.0 * h, ye);
  linea_detalle(cdl, atrib, xe, ye, xe + 2.0 * h, ye);
  escribe_directriz_cdl_geopil(cdl, atrib, xe, ye, xp1 + 0.05, m1);
  escribe_directriz_cdl_geopil(cdl, atrib, xe, ye, xpk - 0.05, mk);
  x_titulo = xp1;
}

void escribe_titulo_detalle_frontal(TArchivoTexto& cdl, Reg_AtribDXF& atrib, double x_titulo,
                                    double cota) {
  prepara_atributos_letra_pila(atrib);
  escribe_texto_cdl_pilas(cdl, "ALZADO", atrib, x_titulo, cota - 5.0 * atrib.AlturaTexto);
}

void Detalle_Frontal(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int s, double& cota,
                     Reg_PilaDibujo& tabla) {
  escribe_seguimiento("Procedimiento : Detalle_Frontal");
  const int n = numero_fustes_pila(s);
  const int k = lee_numero_apoyos_definitivos_pilas(s);
  if (sin_apoyos_detalle(s, k)) return;
  comprueba_limite_pila(s, "fustes", n, kMaxFustesPila);
  comprueba_limite_pila(s, "apoyos", k, kMaxApoyosElementos);
  const std::string vista = "FRONTAL";

  escribe_mensaje_menu("ARMAR FUSTE FRONTAL");
  tabla.num_fustes = n;
  double nivel = 0.0;
  Detalle_Fuste_Frontal(s, tabla.fustes, n, nivel, vista);
  escribe_mensaje_menu("ARMAR CAMA");
  tabla.num_apoyos = k;
  Detalle_Cama_Frontal(s, tabla.plintos, k, vista);
  escribe_mensaje_menu("ARMAR NEOPRENO FRONTAL");
  Detalle_Neopreno_Frontal(s, tabla.apoyos, k, vista);
  quita_cimentacion_detalle(tabla);
  Dib_pila_3d(cdl, s, tabla, atrib);

  double cota_tablero = 0.0;
  dibuja_tablero_detalle_frontal(cdl, atrib, s, cota_tablero, k, tabla.apoyos);
  double x_titulo = 0.0;
  acota_detalle_frontal(s, cdl, atrib, x_titulo, nivel, tabla.plintos, cota_tablero, k,
                        tabla.apoyos);
  Reg_ExtremosCotaPila extremos;
  dibuja_cotas_apoyos(cdl, atrib, extremos, k, n, s, tabla.fustes, "A");
  escribe_seguimiento("    Procedimiento : Titulo del plano.");
  escribe_titulo_detalle_frontal(cdl, atrib, x_titulo, nivel);
  cota = nivel;
}

// ---------------------------------------------------------------- plan detail

void Detalle_apoyos_Fuste_planta(int s, ListaFustesPila& fustes, int n, double dy) {
  Armar_Fuste_planta(s, fustes, n);
  for (int k = 1; k <= n; ++k) {
    Reg_SolidoPila& e = solido_pila(fustes[k]);
    e.capa = kCapaDetalle;
    // Only the top section's outline is drawn.
    for (int j = 1; j <= e.num_caras; ++j) e.caras[j].visible = j == e.num_caras ? 1 : 0;
    desplaza_solido_detalle(fustes[k], dy);
  }
}

void Detalle_apoyos_CamaFuste_planta(int s, ListaApoyosPila& camas, int n, double dy) {
  Armar_CamaFuste_planta(s, camas, n);
  for (int i = 1; i <= n; ++i) {
    pon_capa_detalle(camas[i]);
    desplaza_solido_detalle(camas[i], dy);
  }
}

void Detalle_apoyos_Neop_planta(int s, ListaApoyosPila& apoyos, int n, double dy) {
  Armar_Neop_planta(s, apoyos, n);
  for (int i = 1; i <= n; ++i) {
    pon_capa_detalle(apoyos[i]);
    desplaza_solido_detalle(apoyos[i], dy);
  }
}

void arma_zapata_detalle_planta(int s, std::int32_t& zapata, double dy) {
  Armar_Zap_planta(s, zapata);
  desplaza_solido_detalle(zapata, dy);
}

void dibuja_notas_detalle_planta(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int s,
                                 std::int32_t zapata, const ListaApoyosPila& apoyos, int n, int k,
                                 const ListaFustesPila& fustes) {
  (void)s;
  (void)zapata;
  prepara_atributos_cota_pila(atrib);
  atrib.Entero3 = kCapaDetalle;
  atrib.Directriz1 = 0.1;
  atrib.Directriz2 = 1.0;
  int j = 0;
  for (int i = 1; i <= k; ++i) {
    j = n < k ? 1 : j + 1;
    const ExtremosCaraDetalle b = cara_superior_detalle(apoyos[i]);
    // A support without shafts places the notes against the bearing itself.
    const ExtremosCaraDetalle f =
        j >= 1 && j <= n && fustes[j] != 0 ? cara_final_detalle(fustes[j]) : b;
    const double xc = b.xc();
    const double yc = b.yc();
    const double ancho = std::fabs(b.x_max - b.x_min);
    const double fondo = std::fabs(b.y_max - b.y_min);

    atrib.Entero4 = 3;
    linea_detalle(cdl, atrib, xc, yc - (fondo / 2.0 + 0.05), xc, yc + (fondo / 2.0 + 0.05));
    linea_detalle(cdl, atrib, xc - (ancho / 2.0 + 0.05), yc, xc + (ancho / 2.0 + 0.05), yc);
    atrib.Entero4 = 1;
    atrib.AlturaTexto = kAlturaTextoCotaPilas;
    const double h = atrib.AlturaTexto;

    const bool ultimo = i == k;
    double xn =
        ultimo ? f.x_max + 2.0 * h : f.x_min - (2.0 * h + ancho_texto_pilas(atrib, kMortero));
    const double yn = b.y_max + fondo / 4.0;
    escribe_texto_cdl_pilas(cdl, kMortero, atrib, xn + 0.04, yn + kSeparacionTextoCotaPilas);
    if (ultimo) {
      escribe_directriz_cdl_geopil(cdl, atrib, xn, yn, b.x_max + 0.015, yc + 0.07);
      linea_detalle(cdl, atrib, xn, yn, xn + 0.2, yn);
    } else {
      // The first note's leader starts nearer its bearing than its text.
      if (i == 1) xn = b.x_min - (ancho + 2.0 * h);
      escribe_directriz_cdl_geopil(cdl, atrib, xn, yn, b.x_min - 0.015, yc + 0.07);
      linea_detalle(cdl, atrib, xn, yn, xn - 0.2, yn);
    }

    const double xl = xc + 0.07;
    const double yl = f.y_max + 2.0 * h;
    escribe_texto_cdl_pilas(cdl, "APOYO" + std::to_string(i), atrib, xl + 0.04,
                            yl + kSeparacionTextoCotaPilas);
    escribe_directriz_cdl_geopil(cdl, atrib, xl, yl, xc + 0.07, yc + 0.07);
    linea_detalle(cdl, atrib, xl, yl, xl + 0.2, yl);
  }
}

void acota_canto_fuste_detalle(TArchivoTexto& cdl, Reg_AtribDXF& atrib,
                               const ListaFustesPila& fustes, int r) {
  prepara_atributos_cota_pila(atrib);
  atrib.AnguloTexto = 90.0;
  const double h = atrib.AlturaTexto;
  const ExtremosCaraDetalle c = cara_final_detalle(fustes[r]);
  const double xd = c.x_min - 2.0 * h;
  const std::string texto = formatea_fijo(std::fabs(c.y_max - c.y_min), 2, 1);
  const double l = ancho_texto_pilas(atrib, texto);
  escribe_texto_cdl_pilas(cdl, texto, atrib, xd - kSeparacionTextoCotaPilas, c.yc() - l / 2.0);
  linea_detalle(cdl, atrib, xd, c.y_min - kProlongacionCotaPilas, xd,
                c.y_max + kProlongacionCotaPilas);
  dibuja_marca_cota_geopil(cdl, atrib, xd, c.y_min, 0.0, 1);
  dibuja_marca_cota_geopil(cdl, atrib, xd, c.y_max, 0.0, 1);
}

void Detalle_Planta(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int s, double cota,
                    Reg_PilaDibujo& tabla) {
  escribe_seguimiento("Procedimiento : Armar_Planta");
  const int n = numero_fustes_pila(s);
  const int k = lee_numero_apoyos_definitivos_pilas(s);
  if (sin_apoyos_detalle(s, k)) return;
  comprueba_limite_pila(s, "fustes", n, kMaxFustesPila);
  comprueba_limite_pila(s, "apoyos", k, kMaxApoyosElementos);
  atrib.Entero3 = kCapaDetalle;
  const double dy = cota - kSeparacionDetallePlanta;

  escribe_seguimiento("    Procedimiento : Detalle_apoyos_Fuste_planta");
  tabla.num_fustes = n;
  Detalle_apoyos_Fuste_planta(s, tabla.fustes, n, dy);
  escribe_seguimiento("    Procedimiento : Detalle_apoyos_CamaFuste_planta");
  tabla.num_apoyos = k;
  Detalle_apoyos_CamaFuste_planta(s, tabla.plintos, k, dy);
  escribe_seguimiento("    Procedimiento : Detalle_apoyos_Neop_planta");
  Detalle_apoyos_Neop_planta(s, tabla.apoyos, k, dy);
  quita_cimentacion_detalle(tabla);
  Dib_pila_3d(cdl, s, tabla, atrib);

  // The footing is built after the drawing, for the extents of the dimensions only.
  arma_zapata_detalle_planta(s, tabla.zapata, dy);
  dibuja_notas_detalle_planta(cdl, atrib, s, tabla.zapata, tabla.apoyos, n, k, tabla.fustes);

  Reg_ExtremosCotaPila extremos;
  calcula_extremos_zapata(solido_pila(tabla.zapata), extremos);
  for (int r = 1; r <= n; ++r) {
    escribe_seguimiento("    Procedimiento : Armar_Cota_Fuste");
    calcula_extremos_fuste(tabla.fustes, extremos, r);
    acota_ancho_fuste_planta(cdl, atrib, extremos);
    acota_neoprenos_planta(cdl, atrib, extremos, tabla.apoyos, k, false);
    acota_canto_fuste_detalle(cdl, atrib, tabla.fustes, r);
  }
}
