#include "drawings/culverts/armadura_murotipo.hpp"

#include <memory>
#include <string>

#include "common/texto.hpp"
#include "drawings/culverts/barras_murotipo.hpp"
#include "drawings/culverts/barras_zapata_murotipo.hpp"
#include "drawings/culverts/contornos_murotipo.hpp"
#include "drawings/culverts/dibujo_barras_murotipo.hpp"
#include "drawings/culverts/dibujo_cortes_murotipo.hpp"
#include "drawings/culverts/lectura_murotipo.hpp"
#include "drawings/culverts/replanteo_barras_murotipo.hpp"
#include "drawings/culverts/replanteo_murotipo.hpp"
#include "drawings/detailing/cuadro_despiece.hpp"
#include "drawings/detailing/dibujo_barras_despiece.hpp"
#include "drawings/detailing/mediciones_despiece.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// The wall's schedule table stands at this x; the footing's beyond the span's plan.
constexpr double kXCuadroMuroMurotipo = 150.0;
constexpr double kXCuadroZapataMurotipo = 250.0;
constexpr double kRecubrimientoCorteZapataMurotipo = 0.03;
constexpr int kPosicionPerimetralMurotipo = 16;

// Puts the schedule table origin back at (0, 0) on the way out, also when a stage throws: the bar
// drawers take (0, 0) to mean "where the schedule stores the bar".
struct RestauraOrigenCuadroMurotipo {
  ~RestauraOrigenCuadroMurotipo() {
    XOrigenCuadro = 0.0;
    YOrigenCuadro = 0.0;
  }
};

// The detailing chain over the definitions just written for wall n, then the schedule table at
// (x_cuadro, y_cuadro) in the entity file. Both pipelines run it.
void ejecuta_cadena_despiece_murotipo(TArchivoTexto& entidades,
                                      const datos_muros_ARMADURA_prefabricado& armadura, int n,
                                      double x_cuadro, double y_cuadro) {
  escribe_mensaje_menu("Generando Replanteo");
  genera_replanteo_barras_murotipo(armadura, n);
  genera_despiece_medicion_listado(n);

  RestauraOrigenCuadroMurotipo restaura;
  XOrigenCuadro = x_cuadro;
  YOrigenCuadro = y_cuadro;
  TipoCuadro = "DESPIECE";
  escribe_mensaje_menu("Generando Cuadros");
  genera_cuadro_despiece(n, XOrigenCuadro, YOrigenCuadro, "T", entidades);
}

// The options at the start of the drawing steps: the x stretch and the label place at 1.0, every
// other field off, zero or empty (the drawers' own defaults differ).
OpcionesDibujoBarra opciones_iniciales_murotipo() {
  OpcionesDibujoBarra o;
  o.barra_a_dibujar = 0;
  o.modo_detalle = false;
  o.rotulo_arriba = false;
  o.rotulo_izquierda = false;
  o.dibuja_rotulo = false;
  o.fraccion_rotulo = 1.0;
  o.dibuja_doblados = false;
  o.longitud_en_rotulo = false;
  o.alarga_doblados = false;
  o.texto_cara.clear();
  o.marca_forma = false;
  o.con_flechas = false;
  o.signo_mas = false;
  o.forma.clear();
  o.escala_x = 1.0;
  o.FactorTexto = 1.0;
  return o;
}

// A. The footing bars where the setting-out placed them.
void dibuja_zapata_en_sitio_murotipo(EntradaArmaduraMurotipo& z) {
  AtributosDXF.Capa = "Def_Longitudinal";
  for (int posicion = 1; posicion <= 20; ++posicion) {
    if (posicion == 7 || posicion == 9 || posicion == 10 || posicion == 12) continue;
    OpcionesDibujoBarra& o = z.opciones;
    o.barra_a_dibujar = 0;
    o.marca_forma = false;
    o.dibuja_rotulo = true;
    o.rotulo_arriba = true;
    o.con_flechas = false;
    o.dibuja_doblados = false;
    if (posicion == 8 || posicion == 13) o.fraccion_rotulo = 2.0;
    if (posicion == 14) {
      o.fraccion_rotulo = 2.0;
      o.rotulo_arriba = false;
    }
    if (posicion == 15) {
      o.fraccion_rotulo = 0.1;
      o.con_flechas = true;
    }
    dibuja_barra_murotipo(z, posicion, 0.0, 0.0);
  }
}

// One sketch step (B to F): the positions drawn one under the other from (x, y). Before every
// position but a first one the running y drops by `paso` when the previous drawing found its
// position; `existe` carries that from one step to the next.
struct PasoEsquemaZapataMurotipo {
  int posiciones[3];
  int cuantas;
  int barra_variable[3];
  bool signo_mas;
};

void dibuja_esquemas_paso_murotipo(EntradaArmaduraMurotipo& z, const PasoEsquemaZapataMurotipo& p,
                                   double x, double& y, double paso, bool& existe) {
  for (int i = 0; i < p.cuantas; ++i) {
    if (existe) y += paso;
    OpcionesDibujoBarra& o = z.opciones;
    o.marca_forma = true;
    o.rotulo_arriba = true;
    o.con_flechas = false;
    o.barra_a_dibujar = p.barra_variable[i];
    o.signo_mas = p.signo_mas;
    existe = dibuja_barra_murotipo(z, p.posiciones[i], x, y);
  }
}

// B to F. The bar sketches beside the views.
void dibuja_zapata_esquemas_murotipo(EntradaArmaduraMurotipo& z) {
  AtributosDXF.Capa = "Def_Longitudinal";
  const int ultima = kDibujaUltimaBarra;
  const PasoEsquemaZapataMurotipo b{{7, 8, 9}, 3, {ultima, 0, ultima}, true};
  const PasoEsquemaZapataMurotipo c{{10, 11, 12}, 3, {ultima, 0, ultima}, true};
  const PasoEsquemaZapataMurotipo d{{13, 14, 15}, 3, {0, 0, 0}, true};
  const PasoEsquemaZapataMurotipo e{{16, 0, 0}, 1, {0, 0, 0}, false};
  const PasoEsquemaZapataMurotipo f{{17, 18, 19}, 3, {0, 0, 0}, true};

  bool existe = false;
  double y = pl_y_murotipo(104) - 1.5;
  dibuja_esquemas_paso_murotipo(z, b, pl_x_murotipo(102), y, -1.0, existe);
  const double x_lateral = 2.0 * z.armadura.recubrimiento_1 + pl_x_murotipo(104);
  y -= 1.0;
  existe = false;
  dibuja_esquemas_paso_murotipo(z, c, x_lateral, y, -1.0, existe);
  y -= 1.0;
  existe = false;
  dibuja_esquemas_paso_murotipo(z, d, x_lateral, y, -1.0, existe);
  y = pl_y_murotipo(3) - 2.0;
  dibuja_esquemas_paso_murotipo(z, e, pl_x_murotipo(5), y, -1.5, existe);
  y = pl_y_murotipo(3) - 2.0;
  dibuja_esquemas_paso_murotipo(z, f, pl_x_murotipo(3), y, -2.5, existe);
}

// The spacing of position 16 across the elevation's height, or false (with a memo line) when it
// has neither a spacing nor a bar count: such a position has no sound spacing to draw with. A
// footing without position 16 has nothing to space: true, and its section draws nothing.
bool espaciado_perimetral_murotipo(EntradaArmaduraMurotipo& z, double& s1) {
  DatosPosicionMurotipo d;
  if (!lee_datos_posicion_murotipo(z, kPosicionPerimetralMurotipo, d)) {
    s1 = 0.0;
    return true;
  }
  s1 = d.s1;
  if (s1 >= 0.0) return true;
  if (d.n1 <= 0) {
    escribe_mensaje_menu("Posición " + entero_a_texto(kPosicionPerimetralMurotipo) +
                         " sin separación ni número de barras: no se dibuja en sección");
    return false;
  }
  s1 = (pl_y_murotipo(101) - pl_y_murotipo(100)) / d.n1;
  return true;
}

// G. The perimeter bars seen in section at both ends of the elevation.
void dibuja_zapata_perimetral_murotipo(EntradaArmaduraMurotipo& z) {
  const double cubierta = kRecubrimientoCorteZapataMurotipo;
  const double c = z.armadura.recubrimiento_1;
  double s1 = 0.0;
  if (espaciado_perimetral_murotipo(z, s1)) {
    z.opciones.con_flechas = true;
    dibuja_corte_murotipo(z, kPosicionPerimetralMurotipo, pl_x_murotipo(101) + c,
                          pl_y_murotipo(101) - c - s1 / 2.0, pl_x_murotipo(100) + c,
                          pl_y_murotipo(100) + c + s1 / 2.0, cubierta);
  }
  if (espaciado_perimetral_murotipo(z, s1)) {
    z.opciones.con_flechas = false;
    dibuja_corte_murotipo(z, kPosicionPerimetralMurotipo, pl_x_murotipo(103) - c,
                          pl_y_murotipo(103) + c + s1 / 2.0, pl_x_murotipo(102) - c,
                          pl_y_murotipo(102) - c - s1 / 2.0, cubierta);
  }
}

// H. The distribution bars in plan, over the region between the edges P1-P2 and P3-P4.
void dibuja_zapata_reparto_murotipo(EntradaArmaduraMurotipo& z) {
  AtributosDXF.Capa = "Def_Dis_Horizontal_Interior";
  const double c = z.armadura.recubrimiento_1;
  const PuntoMurotipo q1{pl_x_murotipo(1), pl_y_murotipo(1)}, q3{pl_x_murotipo(3), pl_y_murotipo(3)},
      q4{pl_x_murotipo(4), pl_y_murotipo(4)}, q6{pl_x_murotipo(6), pl_y_murotipo(6)};
  struct FilaRepartoMurotipo {
    int posicion;
    PuntoMurotipo p1, p2, p3, p4;
    const char* forma;
    double f1, giro;
  };
  const FilaRepartoMurotipo filas[] = {
      {8, {q3.x + c, q3.y}, {q1.x + c, q1.y}, {q6.x, q3.y}, {q6.x, q1.y}, "SUP.", 0.5, 180.0},
      {7, {q1.x + c, q1.y}, {q1.x + c, q6.y}, {q6.x, q1.y}, {q6.x, q6.y}, "SUP.", 0.5, 180.0},
      {9, {q3.x + c, q4.y}, {q3.x + c, q3.y}, {q4.x, q4.y}, {q4.x, q3.y}, "SUP.", 0.5, 180.0},
      {11, {q3.x + c, q3.y}, {q1.x + c, q1.y}, {q6.x, q3.y}, {q6.x, q1.y}, "INF.", 0.2, 0.0},
      {10, {q1.x + c, q1.y}, {q1.x + c, q1.y}, {q6.x, q1.y}, {q6.x, q6.y}, "INF.", 0.2, 0.0},
      {12, {q3.x + c, q3.y}, {q3.x + c, q3.y}, {q4.x, q4.y}, {q4.x, q3.y}, "INF.", 0.2, 0.0},
  };
  for (const FilaRepartoMurotipo& f : filas) {
    z.opciones.rotulo_arriba = false;
    z.opciones.con_flechas = false;
    DistribuidaMurotipo d;
    d.posicion = f.posicion;
    d.p1 = f.p1;
    d.p2 = f.p2;
    d.p3 = f.p3;
    d.p4 = f.p4;
    d.f3 = 0.5;
    d.f2 = 1.0;
    d.f1 = f.f1;
    d.giro = f.giro;
    d.forma = f.forma;
    dibuja_distribuida_murotipo(z, d);
  }
}

}  // namespace

void crea_armadura_murotipo(TArchivoTexto& entidades, const std::string& nombre_panel,
                            const std::string& /*nombre_zapata*/, int n, double& /*origen_x*/,
                            double& origen_y, const std::string& /*archivo_tipo*/,
                            geometria_panel_prefabricado& geometria,
                            const DATOS_CANT_MURO_PREFABRICADO& muros, int p, int s, int j) {
  auto armadura = std::make_unique<datos_muros_ARMADURA_prefabricado>();
  OpcionesDibujoBarra opciones = opciones_iniciales_murotipo();
  inicializa_armadura_murotipo(*armadura);
  lee_armadura_murotipo(*armadura, "MURO", geometria, muros);

  escribe_mensaje_menu("Generando Armadura");
  escribe_barras_murotipo(contorno_vista_1, contorno_vista_2, contorno_vista_3, contorno_vista_4,
                          contorno_vista_5, contorno_vista_6, nombre_panel, *armadura, n,
                          geometria);
  ejecuta_cadena_despiece_murotipo(entidades, *armadura, n, kXCuadroMuroMurotipo, origen_y);

  EntradaArmaduraMurotipo e{entidades, *armadura, geometria, muros, n, p, s, j, opciones};
  dibuja_barras_en_vistas_murotipo(e);
  dibuja_bandas_cercos_murotipo(e);
  dibuja_barras_cara_oculta_murotipo(e);
  dibuja_barras_zapata_lateral_murotipo(e);
  dibuja_puntos_transversales_murotipo(e);
  dibuja_titulos_armadura_murotipo(e);
}

void crea_armadura_zapata_murotipo(TArchivoTexto& entidades, const std::string& nombre_zapata,
                                   int n, double& /*origen_x*/, double& origen_y,
                                   const std::string& /*archivo_tipo*/,
                                   geometria_panel_prefabricado& geometria,
                                   const DATOS_CANT_MURO_PREFABRICADO& muros, int p, int s,
                                   int /*j*/) {
  auto armadura = std::make_unique<datos_muros_ARMADURA_prefabricado>();
  OpcionesDibujoBarra opciones = opciones_iniciales_murotipo();
  inicializa_armadura_murotipo(*armadura);
  // Every entry of the span reads the same blocks; the reader keeps the larger footing groups.
  const int paneles = muros.muros[p].tramos[s].numero_paneles;
  for (int i = 1; i <= paneles; ++i) {
    lee_armadura_murotipo(*armadura, "CIMENTACION", geometria, muros);
  }

  escribe_mensaje_menu("Generando Armadura");
  opciones.fraccion_rotulo = 1.0;
  escribe_barras_zapata_murotipo(contorno_vista_1, contorno_vista_2, contorno_vista_3,
                                 contorno_vista_4, contorno_vista_5, contorno_vista_6,
                                 nombre_zapata, *armadura, n);
  const double longitud = tabla_replanteo_murotipo[p][s].longitud_total_tramo;
  ejecuta_cadena_despiece_murotipo(entidades, *armadura, n, kXCuadroZapataMurotipo + longitud,
                                   origen_y);

  EntradaArmaduraMurotipo z{entidades, *armadura, geometria, muros, n, p, s, 1, opciones};
  dibuja_zapata_en_sitio_murotipo(z);
  dibuja_zapata_esquemas_murotipo(z);
  dibuja_zapata_perimetral_murotipo(z);
  dibuja_zapata_reparto_murotipo(z);
}
