// The drawing steps of a panel entry after the bars placed in the views: the bands by stirrup
// level (E), the stirrup bands of the front view (F), the U bars and vertical interior bars (G),
// the section of each stirrup level (H), the footing bars cut in the side view (J), the
// transverse bars from the span's panel point file (K) and the titles (L).
//
// The label switches live in the entry context and flow from one call to the next: the drawers
// clear some of them after every call, and a row that does not set a switch draws with what the
// previous call left. Two switches are the steps' own and are handed to the section drawer as a
// copy, because the steps keep them whatever the drawer does with its argument: `rotulo_simple`,
// which, once set by the first section of a stirrup level, stays set for the rest of the entry,
// and the transverse bars' switches of step K.

#include "drawings/culverts/dibujo_cortes_murotipo.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/culverts/contornos_murotipo.hpp"
#include "drawings/culverts/dibujo_barras_murotipo.hpp"
#include "drawings/detailing/barras_en_corte.hpp"
#include "drawings/detailing/dibujo_barras_despiece.hpp"
#include "drawings/detailing/dibujo_barras_esquema.hpp"
#include "drawings/detailing/etiquetas_barras.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/cotas_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/simbolos_dxf.hpp"

namespace {

constexpr const char* kCapaLongitudinalCortes = "Def_Longitudinal";
constexpr const char* kCapaTransversal = "Def_Transversal";
constexpr const char* kCapaHorizontalInterior = "Def_Dis_Horizontal_Interior";
constexpr const char* kCapaCercos = "Def_Dis_Horizontal_cercos";
constexpr const char* kCapaVerticalInterior = "Def_Dis_Vertical_Interior";
constexpr const char* kCapaEjes = "EJES";
constexpr const char* kCapaCotas = "COTAS";

// Dimensions of 0.01 or less are not drawn.
constexpr double kCotaMinima = 0.01;

// The stirrup level heights above the foot of the panel: 0 for a level numbered 0 or below.
double h(const EntradaArmaduraMurotipo& e, int i) {
  return i <= 0 ? 0.0 : e.geometria.cotas_cercos[i];
}

// ---- Step E: horizontal interior bars by stirrup level ----

void dibuja_bandas_horizontales(EntradaArmaduraMurotipo& e, DatosPosicionMurotipo& datos) {
  const geometria_panel_prefabricado& g = e.geometria;
  const int N = g.numero_cercos;
  const double r3 = e.armadura.recubrimiento_3;
  const double av0 = convierte_real_sistema(AjustesDXF.Texto("Edit414"));
  for (int t = 1; t <= 3; ++t) {
    double b = 0.0, c = 0.0, b2 = 0.0, c2 = 0.0;  // band bottom and top, front and side view
    if (t == 1) {
      c = N == 1 ? g.H1 : h(e, 1);
      c2 = h(e, 1);
    } else if (t == 2) {
      b = b2 = h(e, 1);
      c = N == 2 ? g.H1 : h(e, 2);
      c2 = h(e, 2);
    } else {
      b = b2 = h(e, 2);
      c = std::max(g.H1, g.H2);
      c2 = (g.H1 + g.H2) / 2.0;
    }
    const int posicion = 39 + t;

    AtributosDXF.Capa = kCapaHorizontalInterior;
    DistribuidaMurotipo d;
    d.posicion = posicion;
    d.p1 = {fro_x_murotipo(1) + r3, fro_y_murotipo(2) + b};
    d.p2 = {fro_x_murotipo(1) + r3, fro_y_murotipo(2) + c};
    d.p3 = {fro_x_murotipo(14), fro_y_murotipo(2) + b + (t == 1 ? r3 : 0.0)};
    d.p4 = {fro_x_murotipo(14), fro_y_murotipo(2) + c};
    d.ra = N == t ? r3 : 0.0;
    d.f3 = 0.3;
    d.f2 = 1.0;
    d.f1 = t == 1 ? 0.2 : 0.5;
    d.giro = -90.0;
    d.angulos = t != 3;
    e.opciones.rotulo_arriba = true;
    e.opciones.con_flechas = false;
    dibuja_distribuida_murotipo(e, d);

    e.opciones.con_flechas = true;
    dibuja_corte_murotipo(e, posicion, ocu_x_murotipo(14), ocu_y_murotipo(2) + b2 - r3, ocu_x_murotipo(14), ocu_y_murotipo(2) + c2 + r3, r3);

    if (N < t) continue;
    const double largo = std::fabs(c2 - b2);
    AtributosDXF.Capa = kCapaCotas;
    if (largo > kCotaMinima)
      acota_vertical_izq(e.entidades, 0.0, 0.0, AtributosDXF, largo, ocu_x_murotipo(14) - 2.0,
                         ocu_y_murotipo(2) + c2, 0.0, 0.0, 2);

    lee_datos_posicion_murotipo(e, 30 + t, datos);
    const double xl = ocu_x_murotipo(14) - 2.0 - av0 + 0.055;
    const double y1 = ocu_y_murotipo(2) + b2;
    const double y2 = ocu_y_murotipo(2) + c2;
    const std::string n1 = entero_a_texto(datos.n1);
    std::string codigo = "1c";
    std::string total = "0";
    bool signo_mas = false;
    dibuja_marca_forma_barra(e.entidades, formatea_general(datos.phi1), formatea_general(datos.s1),
                             xl, xl, y1, y2, calcula_angulo_grados(xl, y1, xl, y2), n1,
                             formatea_general(datos.phi2), formatea_general(datos.s2), n1,
                             AtributosDXF, 30 + t, "", 1, codigo, total, signo_mas);

    AtributosDXF.Capa = kCapaEjes;
    AtributosDXF.AlturaTexto = AlturaTexto2;
    const double ym = ocu_y_murotipo(2) + (b2 + c2) / 2.0;
    dibuja_marcas_extremos_sup(e.entidades, AtributosDXF, "E" + entero_a_texto(t), ocu_x_murotipo(11) - 1.5,
                               ym, ocu_x_murotipo(11) + 1.5, ym, 0.0);
    AtributosDXF.Capa = kCapaCotas;
  }
}

// ---- Step F: stirrup bands in the front view ----

// Dimensions the band (at P2.x + 2.0, reference y, length; dimensions go on "COTAS") and draws
// it.
void dibuja_banda_cercos(EntradaArmaduraMurotipo& e, DistribuidaMurotipo& d, double y_referencia,
                         double largo, bool dibuja = true) {
  AtributosDXF.Capa = kCapaCotas;
  if (largo > kCotaMinima)
    acota_vertical_der(e.entidades, 0.0, 0.0, AtributosDXF, largo, d.p2.x + 2.0, y_referencia, 0.0,
                       0.0, 2);
  if (!dibuja) return;
  AtributosDXF.Capa = kCapaCercos;
  d.forma = "c";
  d.giro = 90.0;
  d.f3 = 0.5;
  d.f2 = 1.0;
  d.rb = 0.0;
  e.punto_rotulo = 4;
  e.opciones.rotulo_arriba = true;
  e.opciones.con_flechas = true;
  dibuja_distribuida_murotipo(e, d);
}

void dibuja_bandas_cercos(EntradaArmaduraMurotipo& e) {
  const int N = e.geometria.numero_cercos;
  const double r2 = e.armadura.recubrimiento_2;
  const double r3 = e.armadura.recubrimiento_3;

  DistribuidaMurotipo f1;
  f1.posicion = 30;
  f1.p1 = {fro_x_murotipo(17) + r2, fro_y_murotipo(17)};
  f1.p2 = {fro_x_murotipo(15) + r2, fro_y_murotipo(15) - r2};
  f1.p3 = {fro_x_murotipo(18), fro_y_murotipo(18)};
  f1.p4 = {fro_x_murotipo(16), fro_y_murotipo(16) - r2};
  f1.f1 = 0.2;
  f1.ra = r3;
  dibuja_banda_cercos(e, f1, fro_y_murotipo(15), std::fabs(fro_y_murotipo(17) - fro_y_murotipo(15)),
                      fro_y_murotipo(16) != fro_y_murotipo(18));

  // Levels 1 to 3 give the band positions; any other count leaves the previous row's position.
  DistribuidaMurotipo f2;
  f2.posicion = (N >= 1 && N <= 3) ? 30 + N : 30;
  f2.p1 = {fro_x_murotipo(17) + r2, fro_y_murotipo(2) + h(e, N - 1)};
  f2.p2 = {fro_x_murotipo(17) + r2, fro_y_murotipo(17)};
  f2.p3 = {fro_x_murotipo(18), fro_y_murotipo(2) + h(e, N - 1)};
  f2.p4 = {fro_x_murotipo(18), fro_y_murotipo(18)};
  f2.f1 = 0.35;
  f2.ra = r3;
  f2.angulos = false;
  dibuja_banda_cercos(e, f2, fro_y_murotipo(17), std::fabs(f2.p1.y - fro_y_murotipo(17)));

  DistribuidaMurotipo f3;
  f3.posicion = N == 3 ? 32 : N == 2 ? 31 : N == 1 ? 0 : f2.posicion;
  f3.p1 = {fro_x_murotipo(17) + r2, fro_y_murotipo(2) + h(e, N - 2)};
  f3.p2 = f2.p1;
  f3.p3 = {fro_x_murotipo(18), fro_y_murotipo(2) + h(e, N - 2)};
  f3.p4 = f2.p3;
  f3.f1 = 0.2;
  f3.angulos = false;
  dibuja_banda_cercos(e, f3, f3.p2.y, std::fabs(f3.p1.y - f3.p2.y));

  DistribuidaMurotipo f4;
  f4.posicion = N == 3 ? 31 : (N == 1 || N == 2) ? 0 : f3.posicion;
  f4.p1 = {fro_x_murotipo(17) + r2, fro_y_murotipo(2)};
  f4.p2 = f3.p1;
  f4.p3 = {fro_x_murotipo(18), fro_y_murotipo(2)};
  f4.p4 = {fro_x_murotipo(18), fro_y_murotipo(2)};
  f4.f1 = 0.4;
  f4.angulos = false;
  dibuja_banda_cercos(e, f4, f4.p2.y, std::fabs(f4.p1.y - f4.p2.y));
}

// ---- Step G: U bars and vertical interior bars ----

void dibuja_u_y_verticales(EntradaArmaduraMurotipo& e) {
  const double r2 = e.armadura.recubrimiento_2;
  const double r3 = e.armadura.recubrimiento_3;

  AtributosDXF.Capa = kCapaCercos;
  DistribuidaMurotipo g1;
  g1.posicion = 52;
  g1.p1 = {ocu_x_murotipo(7) + r2, ocu_y_murotipo(7)};
  g1.p2 = {ocu_x_murotipo(6) + r2, ocu_y_murotipo(6)};
  g1.p3 = {ocu_x_murotipo(8), ocu_y_murotipo(8)};
  g1.p4 = {ocu_x_murotipo(9), ocu_y_murotipo(9)};
  g1.f3 = 0.5;
  g1.f2 = 1.0;
  g1.f1 = 0.5;
  g1.forma = "2U";
  e.opciones.rotulo_arriba = false;
  e.opciones.con_flechas = true;
  dibuja_distribuida_murotipo(e, g1);

  const double ym = (fro_y_murotipo(1) + fro_y_murotipo(14)) / 2.0;
  const double ya = (ym + fro_y_murotipo(1)) / 2.0 - r3;
  const double yb = (ym + fro_y_murotipo(14)) / 2.0 - r3;
  const auto vertical = [&](int posicion, PuntoMurotipo p1, PuntoMurotipo p2, PuntoMurotipo p3, PuntoMurotipo p4,
                            bool con_flechas) {
    AtributosDXF.Capa = kCapaVerticalInterior;
    DistribuidaMurotipo d;
    d.posicion = posicion;
    d.p1 = p1;
    d.p2 = p2;
    d.p3 = p3;
    d.p4 = p4;
    d.f3 = 0.5;
    d.f2 = 0.5;
    d.f1 = 1.0;
    d.ra = r3;
    d.rb = r3;
    d.giro = 180.0;
    e.opciones.rotulo_arriba = false;
    e.opciones.con_flechas = con_flechas;
    dibuja_distribuida_murotipo(e, d);
  };
  vertical(45, {fro_x_murotipo(1), ya}, {fro_x_murotipo(15), ya}, {fro_x_murotipo(1), fro_y_murotipo(5) - r3},
           {fro_x_murotipo(15), fro_y_murotipo(5) - r3}, true);
  vertical(46, {fro_x_murotipo(16), yb}, {fro_x_murotipo(14), yb}, {fro_x_murotipo(16), fro_y_murotipo(5) - r3},
           {fro_x_murotipo(14), fro_y_murotipo(5) - r3}, false);
}

// ---- Step H: the section of each stirrup level ----

// The earth-face bars before bar i moved the row by their separations; a separation not given
// counts as 0 (it would move the row 1000 m away), with a memo line.
double desplazamiento_cara_tierras(const EntradaArmaduraMurotipo& e, int i) {
  const TGruposMuroMurotipo& grupos = e.armadura.armadura_muro_prefabricado.refuerzo_cara_tierras;
  double a = 0.0;
  for (int k = 1; k < i; ++k) {
    const double sep = grupos[k].SEP_V;
    if (sep == kSeparacionAusente) {
      escribe_mensaje_menu("Separación SEP_V del refuerzo " + entero_a_texto(k) +
                           " no dada: se toma 0");
      continue;
    }
    a += sep;
  }
  return a;
}

// A section row drawn with the label text halved (the height factor goes back to 1.0 after it).
void dibuja_corte_nivel(EntradaArmaduraMurotipo& e, int posicion, double x1, double y1, double x2,
                        double y2, double cubierta) {
  e.opciones.FactorTexto = 0.5;
  dibuja_corte_murotipo(e, posicion, x1, y1, x2, y2, cubierta);
  e.opciones.FactorTexto = 1.0;
}

void dibuja_secciones_niveles(EntradaArmaduraMurotipo& e, DatosPosicionMurotipo& datos) {
  const int N = e.geometria.numero_cercos;
  const double r2 = e.armadura.recubrimiento_2;
  const double r3 = e.armadura.recubrimiento_3;
  for (int t = 1; t <= 3 && t <= N; ++t) {
    const int o = 40 * (t - 1);
    e.opciones.con_flechas = true;
    e.rotulo_hecho = false;
    dibuja_corte_nivel(e, 45, ce_x_murotipo(27 + o), ce_y_murotipo(27 + o), ce_x_murotipo(28 + o), ce_y_murotipo(28 + o), r3);
    e.opciones.con_flechas = true;
    e.rotulo_hecho = false;
    dibuja_corte_nivel(e, 46, ce_x_murotipo(23 + o), ce_y_murotipo(23 + o), ce_x_murotipo(24 + o), ce_y_murotipo(24 + o), r3);
    lee_datos_posicion_murotipo(e, 48, datos);
    e.opciones.con_flechas = true;
    e.rotulo_hecho = false;
    dibuja_corte_nivel(e, 48, ce_x_murotipo(24 + o), ce_y_murotipo(24 + o) + datos.phi1 / 2000.0, ce_x_murotipo(27 + o),
                       ce_y_murotipo(27 + o) - datos.phi1 / 2000.0, r3);
    if (t == 1) {
      e.opciones.con_flechas = true;
      e.rotulo_hecho = false;
      dibuja_corte_nivel(e, 47, ce_x_murotipo(25) - 2.0 * r2, ce_y_murotipo(25), ce_x_murotipo(26) - 2.0 * r2, ce_y_murotipo(26), r2);
    }
    for (int i = 1; i <= t; ++i) {
      const int posicion = 19 + i;
      lee_datos_posicion_murotipo(e, posicion, datos);
      const double a = desplazamiento_cara_tierras(e, i);
      const double d = i == 1 ? datos.phi1 / 2000.0 : 0.0;
      e.opciones.con_flechas = posicion == 21 || posicion == 23 || posicion == 25;
      e.rotulo_hecho = false;
      dibuja_corte_nivel(e, posicion, ce_x_murotipo(25 + o) - a, ce_y_murotipo(25 + o) + d, ce_x_murotipo(26 + o) - a,
                         ce_y_murotipo(26 + o) - d, r2);
    }
    lee_datos_posicion_murotipo(e, 55, datos);
    const double y55 = ce_y_murotipo(27 + o) - r2 - datos.phi1 / 2000.0;
    e.opciones.con_flechas = false;
    e.rotulo_hecho = false;
    e.rotulo_simple = true;
    e.opciones.rotulo_arriba = true;
    dibuja_corte_nivel(e, 55, ce_x_murotipo(21 + o), y55, ce_x_murotipo(21 + o), y55, 0.0);
    lee_datos_posicion_murotipo(e, 56, datos);
    const double y56 = ce_y_murotipo(25 + o) + r2 + datos.phi1 / 2000.0;
    e.opciones.con_flechas = false;
    e.rotulo_hecho = false;
    e.rotulo_simple = true;
    e.opciones.rotulo_arriba = false;
    dibuja_corte_nivel(e, 56, ce_x_murotipo(21 + o), y56, ce_x_murotipo(21 + o), y56, 0.0);

    AtributosDXF.Capa = kCapaLongitudinalCortes;
    e.opciones.marca_forma = false;
    e.opciones.con_flechas = true;
    e.opciones.rotulo_arriba = false;
    e.opciones.FactorTexto = 0.5;
    dibuja_barra_murotipo(e, 43 - t, ce_x_murotipo(23 + o) - r3, ce_y_murotipo(23 + o) + r3);
    e.opciones.FactorTexto = 1.0;
  }
}

// The five leading integers of a panel point line: wall, span, the panel-type slot, entry,
// panel. A token that is not an integer ends the request with the conversion error.
std::array<int, 5> cabecera_linea_puntos(const std::string& campo) {
  int m = 0;
  const TCampos palabras = campos_linea_planos(campo, m);
  std::array<int, 5> v{};
  for (int i = 0; i < 5; ++i) v[i] = convierte_entero_sistema(palabras[i + 1]);
  return v;
}

PuntoMurotipo punto_linea_puntos(const std::string& campo) {
  int m = 0;
  const TCampos palabras = campos_linea_planos(campo, m);
  return {convierte_real_sistema(palabras[1]), convierte_real_sistema(palabras[2])};
}

}  // namespace

void dibuja_bandas_cercos_murotipo(EntradaArmaduraMurotipo& e) {
  DatosPosicionMurotipo datos;
  dibuja_bandas_horizontales(e, datos);
  dibuja_bandas_cercos(e);
  dibuja_u_y_verticales(e);
  dibuja_secciones_niveles(e, datos);
}

void dibuja_barras_zapata_lateral_murotipo(EntradaArmaduraMurotipo& e) {
  const double r1 = e.armadura.recubrimiento_1;
  DatosPosicionMurotipo datos;

  // Half the spacing of position 16 plus the cover; with no spacing the bars share the plan's
  // width. With neither a spacing nor a bar count the section cannot be set out. A schedule
  // without position 16 has nothing to set out: its rows draw nothing.
  const auto a_posicion_16 = [&](double& a) {
    if (!lee_datos_posicion_murotipo(e, 16, datos)) {
      a = r1;
      return true;
    }
    double s = datos.s1;
    if (datos.s1 < 0.0) {
      if (datos.n1 <= 0) {
        escribe_mensaje_menu(
            "Posición 16 sin separación ni número de barras: no se dibuja en sección");
        return false;
      }
      s = (pl_y_murotipo(101) - pl_y_murotipo(100)) / datos.n1;
    }
    a = s / 2.0 + r1;
    return true;
  };

  double a = 0.0;
  if (a_posicion_16(a)) {
    e.opciones.con_flechas = true;
    dibuja_corte_murotipo(e, 16, lat_x_murotipo(31), lat_y_murotipo(31) - a, lat_x_murotipo(32), lat_y_murotipo(32) + a, r1);
  }
  if (a_posicion_16(a)) {
    e.opciones.con_flechas = false;
    dibuja_corte_murotipo(e, 16, lat_x_murotipo(37) - 2.0 * r1 - 0.01, lat_y_murotipo(37) - a, lat_x_murotipo(36) - 2.0 * r1 - 0.01,
                 lat_y_murotipo(36) + a, r1);
  }
  e.opciones.con_flechas = true;
  dibuja_corte_murotipo(e, 15, lat_x_murotipo(39) + r1 + 0.01, lat_y_murotipo(39), lat_x_murotipo(33) + r1 + 0.01,
               lat_y_murotipo(33) + 2.0 * r1, r1);
  e.opciones.con_flechas = false;
  dibuja_corte_murotipo(e, 14, lat_x_murotipo(35), lat_y_murotipo(35), lat_x_murotipo(34), lat_y_murotipo(34) + 4.0 * r1, r1);
  e.opciones.con_flechas = false;
  e.rotulo_hecho = true;
  dibuja_corte_murotipo(e, 13, lat_x_murotipo(34) - r1, lat_y_murotipo(34) + 2.0 * r1 + 0.015, lat_x_murotipo(33) - r1,
               lat_y_murotipo(33) + 2.0 * r1 + 0.015, r1);

  // Position 11: the memo names it before each test, drawn or not.
  const auto fila_11 = [&](bool dibuja, double x1, double y1, double x2, double y2,
                           bool con_flechas) {
    if (!dibuja) {
      if (posicion_en_despiece_murotipo(e, 11)) memo_barra_murotipo(11);
      return;
    }
    e.opciones.con_flechas = con_flechas;
    dibuja_corte_murotipo(e, 11, x1, y1, x2, y2, r1);
  };
  const bool pie_36 = lat_x_murotipo(36) - lat_x_murotipo(35) > 0.1;
  if (lat_y_murotipo(39) != lat_y_murotipo(33)) {
    fila_11(lat_x_murotipo(33) - lat_x_murotipo(32) > 0.1, lat_x_murotipo(39) + 2.0 * r1, lat_y_murotipo(39) + 2.0 * r1,
            lat_x_murotipo(32) - r1, lat_y_murotipo(32) + 2.0 * r1, true);
    fila_11(pie_36, lat_x_murotipo(36) - r1, lat_y_murotipo(36) + 2.0 * r1, lat_x_murotipo(35) - 4.0 * r1,
            lat_y_murotipo(36) + 2.0 * r1, false);
  } else {
    fila_11(pie_36, lat_x_murotipo(36) - r1, lat_y_murotipo(36) + 2.0 * r1, lat_x_murotipo(32), lat_y_murotipo(32) + 2.0 * r1, true);
  }

  e.opciones.con_flechas = true;
  dibuja_corte_murotipo(e, 8, lat_x_murotipo(31) + r1, lat_y_murotipo(31) - 2.0 * r1, lat_x_murotipo(37) + r1, lat_y_murotipo(37) - 2.0 * r1,
               r1);
}

void dibuja_puntos_transversales_murotipo(EntradaArmaduraMurotipo& e) {
  const std::string nombre = "PTOSM" + entero_a_texto(e.p) + "T" + entero_a_texto(e.s);
  TArchivoTexto f;
  f.asigna(nombre);
  if (!f.abre_lectura()) {
    const int codigo = resultado_es();
    muestra_error_ok("File access error; Asignando Archivo PUNTOS TRANSVERSALES");
    throw ErrorES(codigo != 0 ? codigo : 103, nombre);
  }
  f.salta_linea();

  const double c = e.armadura.recubrimiento_1;
  const double hd = e.geometria.HD;
  // The step's own label switches for the whole file.
  bool lado_rotulo = false;
  bool rotulo_hecho = false;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    int m = 0;
    TCampos campos;
    separa_campos_linea_planos(linea, ',', m, campos);
    const std::array<int, 5> v = cabecera_linea_puntos(campos[1]);
    // The wall, span and panel-type slot must name a panel of the walls record.
    (void)e.muros.muros[v[0]].tramos[v[1]].paneles[v[2]];
    std::array<PuntoMurotipo, 9> q;
    for (int i = 1; i <= 8; ++i) q[i] = punto_linea_puntos(campos[i + 1]);
    if (v[3] != e.j) continue;

    const double y = q[7].y - hd;
    const auto corte = [&](int posicion, PuntoMurotipo a, PuntoMurotipo b, bool con_flechas) {
      AtributosDXF.Capa = kCapaTransversal;
      bool flechas = con_flechas;
      bool simple = true;
      bool arriba = lado_rotulo;
      if (posicion_en_despiece_murotipo(e, posicion)) memo_barra_murotipo(posicion);
      dibuja_barras_en_corte(e.entidades, posicion, e.n, AtributosDXF, a.x, a.y, b.x, b.y, "", c,
                             flechas, rotulo_hecho, simple, arriba, 1.0, false);
    };
    corte(2, {q[1].x + c, q[1].y - 2.0 * c}, {q[2].x, q[2].y - 2.0 * c}, false);
    corte(5, {q[3].x + c, q[3].y - 2.0 * c}, {q[4].x, q[4].y - 2.0 * c}, false);
    corte(1, {q[6].x - c, q[6].y + 3.0 * c}, {q[5].x, q[5].y + 3.0 * c}, false);
    corte(4, {q[8].x - c, q[8].y + 3.0 * c}, {q[7].x, q[7].y + 3.0 * c}, false);
    corte(3, {q[6].x - c, y + 3.0 * c}, {q[5].x, y + 3.0 * c}, true);
    corte(6, {q[8].x - c, y + 3.0 * c}, {q[7].x, y + 3.0 * c}, true);
  }
  f.cierra();
}

void dibuja_titulos_armadura_murotipo(EntradaArmaduraMurotipo& e) {
  const double x = ocu_x_murotipo(33);
  const double y = ocu_y_murotipo(33) - 2.0;
  AtributosDXF.Capa = kCapaTransversal;
  const auto titulo = [&](const std::string& texto, int color, double altura, double yt) {
    AtributosDXF.Entero2 = color;
    AtributosDXF.AlturaTexto = altura;
    escribe_texto_punto_dxf(e.entidades, texto, AtributosDXF, x, yt);
  };
  titulo("MURO ", 4, AlturaTexto4, ocu_y_murotipo(34) - 2.0);
  const std::string j = entero_a_texto(e.j);
  titulo("CORTE B" + j + "-B" + j, 4, AlturaTexto4, y - 0.15 - AlturaTexto4);
  titulo("ESCALA 1:50", 3, AlturaTexto3, y - 0.3 - AlturaTexto4 - AlturaTexto3);
  titulo("(NOTA:TODAS LAS COTAS ESTAN EN CENTIMETROS).", 3, AlturaTexto3,
         y - 0.45 - AlturaTexto4 - AlturaTexto3);
}
