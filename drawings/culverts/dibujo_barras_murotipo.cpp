// The wall positions of one panel entry drawn from the wall's cutting schedule: the longitudinal
// bars where the setting-out stored them (A), the footing and wall bars beside the views (B), the
// counterfort bars in the sections E (C), the wall bars beside the side views (D) and the bar of
// the hidden face (I). Every call goes through the shared attribute record; the bar drawer sets
// the options back to their defaults after each call, so every row sets only what it changes.
// Below them, the outline accessors and drawing helpers that the wall and footing steps share.

#include "drawings/culverts/dibujo_barras_murotipo.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/culverts/contornos_murotipo.hpp"
#include "drawings/detailing/barras_en_corte.hpp"
#include "drawings/detailing/despiece_en_memoria.hpp"
#include "drawings/detailing/dibujo_barras_esquema.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/posicion_des.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr const char* kCapaLongitudinal = "Def_Longitudinal";
constexpr const char* kCapaPatas = "PATAS";

// The positions needed and missing of the run: by span drawing ("M1T1"), in the order met.
std::vector<std::pair<std::string, std::vector<int>>>& faltas_despiece_murotipo() {
  static std::vector<std::pair<std::string, std::vector<int>>> f;
  return f;
}

// The wall's cutting schedule and bar definitions, by the wall number n.
std::string ruta_despiece_murotipo(int n) { return BaseObra + "Med" + std::to_string(n); }

// The positions of the wall's bar definitions: its "#<p>" lines (none when it does not open).
std::set<int> posiciones_definidas_murotipo(int n) {
  std::set<int> r;
  TArchivoTexto f;
  f.asigna(ruta_despiece_murotipo(n) + ".tMp1");
  if (!f.abre_lectura()) {
    resultado_es();
    return r;
  }
  while (!f.fin_archivo()) {
    const std::string l = f.lee_linea();
    int p = 0;
    if (l.size() > 1 && l[0] == '#' && convierte_entero(l.substr(1), p)) r.insert(p);
  }
  f.cierra();
  return r;
}

// The anchorage of position 50 (the starter bars), read just before the rows that use it.
double anclaje_posicion_50(EntradaArmaduraMurotipo& e, DatosPosicionMurotipo& d) {
  lee_datos_posicion_murotipo(e, 50, d);
  return lee_anclaje_estribo(static_cast<int>(redondea_par(d.phi1)), d.lado);
}

// Draws position `posicion` at (x, y) (both 0: where the schedule stores it) on `capa` and
// reports whether the schedule holds it. The steps try every position a panel may have; those the
// generator did not write for this wall are passed over without a memo line.
bool dibuja_murotipo(EntradaArmaduraMurotipo& e, int posicion, double x, double y,
                     const char* capa = kCapaLongitudinal) {
  AtributosDXF.Capa = capa;
  const bool existe = dibuja_barra_murotipo(e, posicion, x, y);
  e.opciones.FactorTexto = 1.0;
  return existe;
}

// A marker value set for the first entry of a span only; later entries keep the reset value.
void barra_primera_entrada(EntradaArmaduraMurotipo& e, int barra) {
  if (e.j == 1) e.opciones.barra_a_dibujar = barra;
}

// ---- Step A: the positions drawn where the setting-out stored them ----
bool dibujada_en_vistas(int p) {
  switch (p) {
    case 30: case 31: case 32: case 33: case 45: case 46: case 48: case 52: case 55: case 56:
      return false;
    default:
      return true;
  }
}

void dibuja_longitudinales(EntradaArmaduraMurotipo& e) {
  OpcionesDibujoBarra& o = e.opciones;
  for (int p = 1; p <= 60; ++p) {
    if (!dibujada_en_vistas(p)) continue;
    o.barra_a_dibujar = 0;
    o.dibuja_doblados = false;
    o.marca_forma = false;
    o.rotulo_arriba = true;
    o.con_flechas = false;
    switch (p) {
      case 1:
        o.con_flechas = true;
        o.dibuja_rotulo = true;
        break;
      case 2:
        o.fraccion_rotulo = 0.2;
        break;
      case 3:
        o.con_flechas = true;
        o.rotulo_arriba = false;
        o.fraccion_rotulo = 1.6;
        break;
      case 5:
        o.con_flechas = true;
        o.fraccion_rotulo = 1.5;
        break;
      case 6:
        o.con_flechas = true;
        o.rotulo_arriba = false;
        o.fraccion_rotulo = 2.0;
        break;
      case 50:
        o.con_flechas = true;
        break;
      default:
        if (p >= 34 && p <= 39) o.barra_a_dibujar = kDibujaUltimaBarra;
        if (p >= 40 && p <= 43) o.FactorTexto = 0.5;
        break;
    }
    dibuja_murotipo(e, p, 0.0, 0.0);
  }
}

// ---- Step B: footing and wall bars beside the views ----
void dibuja_junto_vistas(EntradaArmaduraMurotipo& e, DatosPosicionMurotipo& d) {
  OpcionesDibujoBarra& o = e.opciones;
  const double r1 = e.armadura.recubrimiento_1;

  const double l50 = anclaje_posicion_50(e, d);
  o.marca_forma = true;
  o.rotulo_arriba = false;
  o.con_flechas = false;
  o.dibuja_doblados = true;
  dibuja_murotipo(e, 50, fro_x_murotipo(2) - 1.5, fro_y_murotipo(2) + l50);

  // The footing bars below the side view, with the "+" shape mark.
  struct FilaPie {
    int p;
    double x, y;
  };
  const FilaPie pie[] = {
      {2, lat_x_murotipo(36) - 2.0 * r1, lat_y_murotipo(33) - 1.5},
      {1, lat_x_murotipo(32), lat_y_murotipo(33) - 3.0},
      {5, lat_x_murotipo(36) - 2.0 * r1, lat_y_murotipo(33) - 4.0},
      {4, lat_x_murotipo(32), lat_y_murotipo(33) - 5.5},
  };
  for (const FilaPie& f : pie) {
    o.marca_forma = true;
    o.rotulo_arriba = true;
    o.signo_mas = true;
    dibuja_murotipo(e, f.p, f.x, f.y);
  }
  for (const FilaPie& f : {FilaPie{3, lat_x_murotipo(32), lat_y_murotipo(33) - 7.0},
                           FilaPie{6, lat_x_murotipo(32) + 3.0, lat_y_murotipo(33) - 7.0}}) {
    o.marca_forma = true;
    o.rotulo_arriba = true;
    o.con_flechas = true;
    dibuja_murotipo(e, f.p, f.x, f.y);
  }

  // The earth-face bars side by side, 1.5 apart, beside the view from the other face.
  for (int p = 20; p <= 29; ++p) {
    o.marca_forma = true;
    o.con_flechas = true;
    o.signo_mas = true;
    dibuja_murotipo(e, p, ocu_x_murotipo(36) + 1.5 * (p - 18), ocu_y_murotipo(32));
  }

  // The U bar, drawn four times wider than its geometry so that its legs stand apart.
  o.marca_forma = true;
  o.rotulo_arriba = false;
  o.con_flechas = false;
  o.escala_x = 4.0;
  dibuja_murotipo(e, 52, ocu_x_murotipo(36) + 0.5, ocu_y_murotipo(32));
}

// ---- Step C: the counterfort bars in the sections E ----

// The last point of the sections E the views drew: 2N + 1 sections of 20 points for 1 to 3
// stirrup levels, none otherwise. Points beyond it hold nothing of this entry.
int limite_cortes_e(const geometria_panel_prefabricado& g) {
  const int m = g.numero_cercos;
  if (m < 1 || m > 3) return 0;
  return 20 * (2 * m) + 11;
}

// True when point `punto` of the sections E was drawn; otherwise the position is left out with a
// memo line naming it and the limit.
bool anclaje_en_cortes(int posicion, int punto, int limite) {
  if (punto >= 1 && punto <= limite) return true;
  escribe_mensaje_menu("Barra " + entero_a_texto(posicion) + " no dibujada: punto " +
                       entero_a_texto(punto) + " fuera de los cortes E dibujados (límite " +
                       entero_a_texto(limite) + ")");
  return false;
}

void opciones_contrafuerte(EntradaArmaduraMurotipo& e) {
  OpcionesDibujoBarra& o = e.opciones;
  barra_primera_entrada(e, kDibujaUltimaBarra);
  o.marca_forma = true;
  o.alarga_doblados = true;
  o.con_flechas = true;
  o.forma = "1C";
  o.FactorTexto = 0.5;
}

void dibuja_contrafuerte(EntradaArmaduraMurotipo& e, DatosPosicionMurotipo& d) {
  OpcionesDibujoBarra& o = e.opciones;
  const int K = e.armadura.armadura_muro_prefabricado.numero_h_cara_tierras;
  const int limite = limite_cortes_e(e.geometria);
  const double r3 = e.armadura.recubrimiento_3;
  // Point S0 of the section of stirrup level K + 1 - t.
  auto q_de = [K](int t) { return 21 + 40 * (K - t); };

  // The existence reported by the last drawing call made, which steers C3.
  bool existe = false;
  if (anclaje_en_cortes(30, 1, limite)) {
    opciones_contrafuerte(e);
    existe = dibuja_murotipo(e, 30, ce_x_murotipo(1), ce_y_murotipo(1) + 0.75);
  }
  for (int t = 1; t <= K; ++t) {
    const int q = q_de(t);
    if (!anclaje_en_cortes(30 + t, q, limite)) continue;
    opciones_contrafuerte(e);
    existe = dibuja_murotipo(e, 30 + t, ce_x_murotipo(q), ce_y_murotipo(q) + 0.75);
  }

  // Each single bar goes to the section q opens; q steps down a level only after a position that
  // was drawn, so a missing position leaves its level to the next one.
  int q = q_de(1);
  for (int t = 0; t <= K - 1; ++t) {
    const int P = 40 + t;
    const int ancla = q + 1;
    if (existe) q -= 40;
    if (!anclaje_en_cortes(P, ancla, limite)) continue;
    o.marca_forma = true;
    o.con_flechas = true;
    o.fraccion_rotulo = 2.0;
    o.FactorTexto = 0.5;
    existe = dibuja_murotipo(e, P, ce_x_murotipo(ancla) - 0.75, ce_y_murotipo(ancla));
  }

  // The stirrup bars again, their middle bar, set in by the bend allowance.
  for (int t = 1; t <= K; ++t) {
    const int P = 30 + t;
    const int q_t = q_de(t);
    if (!anclaje_en_cortes(P, q_t + 7, limite)) continue;
    lee_datos_posicion_murotipo(e, P, d);
    const double R = lee_radio_doblado(static_cast<int>(trunca(d.phi1)));
    const double x = ce_x_murotipo(q_t + 7) - 2.0 * r3 - d.phi1 / 1000.0;
    const double y = ce_y_murotipo(q_t + 6) - r3 + 1.25 * (R + d.phi1 / 2000.0);
    barra_primera_entrada(e, kDibujaBarraCentral);
    o.forma = "1C";
    o.alarga_doblados = true;
    o.FactorTexto = 0.5;
    if (P >= 31 && P <= 33) {
      o.con_flechas = true;
      o.dibuja_doblados = true;
    }
    dibuja_murotipo(e, P, x, y);
  }
}

// ---- Step D: wall bars beside the side views ----
void dibuja_junto_laterales(EntradaArmaduraMurotipo& e, DatosPosicionMurotipo& d) {
  OpcionesDibujoBarra& o = e.opciones;
  const double r3 = e.armadura.recubrimiento_3;

  o.marca_forma = true;
  o.rotulo_arriba = false;
  o.con_flechas = false;
  dibuja_murotipo(e, 45, ocu_x_murotipo(31) - 1.5, ocu_y_murotipo(10));

  struct FilaLado {
    int p;
    double x, y;
  };
  for (const FilaLado& f : {FilaLado{46, ocu_x_murotipo(31) - 2.0, ocu_y_murotipo(10)},
                            FilaLado{47, ocu_x_murotipo(36) + 1.0, ocu_y_murotipo(1)},
                            FilaLado{48, ocu_x_murotipo(31) - 2.5, ocu_y_murotipo(10)},
                            FilaLado{55, ocu_x_murotipo(31) - 3.0, ocu_y_murotipo(5)},
                            FilaLado{56, ocu_x_murotipo(31) - 3.5, ocu_y_murotipo(5)}}) {
    o.marca_forma = true;
    o.con_flechas = true;
    o.rotulo_arriba = f.p == 47;
    dibuja_murotipo(e, f.p, f.x, f.y);
  }

  // The starter bars at both ends of the front view, raised by their anchorage.
  double l50 = anclaje_posicion_50(e, d);
  o.barra_a_dibujar = 0;
  o.marca_forma = false;
  o.con_flechas = true;
  o.rotulo_arriba = true;
  dibuja_murotipo(e, 50, fro_x_murotipo(2) + 0.05, fro_y_murotipo(2) + l50, kCapaPatas);

  l50 = anclaje_posicion_50(e, d);
  o.barra_a_dibujar = 0;
  o.marca_forma = false;
  o.rotulo_arriba = true;
  dibuja_murotipo(e, 50, fro_x_murotipo(13) - 0.05, fro_y_murotipo(13) + l50, kCapaPatas);

  o.marca_forma = false;
  o.con_flechas = true;
  o.rotulo_arriba = true;
  dibuja_murotipo(e, 45, ocu_x_murotipo(5) - 2.0 * r3, ocu_y_murotipo(10) + r3);

  o.marca_forma = false;
  o.con_flechas = true;
  o.rotulo_arriba = true;
  o.dibuja_rotulo = false;
  dibuja_murotipo(e, 51, ocu_x_murotipo(9) - r3, ocu_y_murotipo(9) - r3);
}

}  // namespace

void dibuja_barras_en_vistas_murotipo(EntradaArmaduraMurotipo& e) {
  DatosPosicionMurotipo d;
  dibuja_longitudinales(e);
  dibuja_junto_vistas(e, d);
  dibuja_contrafuerte(e, d);
  dibuja_junto_laterales(e, d);
}

void dibuja_barras_cara_oculta_murotipo(EntradaArmaduraMurotipo& e) {
  OpcionesDibujoBarra& o = e.opciones;
  const double x = ocu_x_murotipo(1);
  const double y = ocu_y_murotipo(5) + e.armadura.recubrimiento_2;

  barra_primera_entrada(e, kDibujaUltimaBarra);
  o.marca_forma = false;
  o.con_flechas = false;
  o.rotulo_arriba = true;
  o.fraccion_rotulo = 2.0;
  dibuja_murotipo(e, 55, x, y);

  barra_primera_entrada(e, 0);
  o.marca_forma = false;
  o.con_flechas = false;
  o.rotulo_arriba = false;
  dibuja_murotipo(e, 55, x, y);
}

double fro_x_murotipo(int k) { return contorno_vista_1.x.at(k); }
double fro_y_murotipo(int k) { return contorno_vista_1.y.at(k); }
double lat_x_murotipo(int k) { return contorno_vista_2.x.at(k); }
double lat_y_murotipo(int k) { return contorno_vista_2.y.at(k); }
double ocu_x_murotipo(int k) { return contorno_vista_3.x.at(k); }
double ocu_y_murotipo(int k) { return contorno_vista_3.y.at(k); }
double ce_x_murotipo(int k) { return contorno_vista_4.x.at(k); }
double ce_y_murotipo(int k) { return contorno_vista_4.y.at(k); }
double pl_x_murotipo(int k) { return contorno_vista_6.x.at(k); }
double pl_y_murotipo(int k) { return contorno_vista_6.y.at(k); }

bool posicion_en_despiece_murotipo(EntradaArmaduraMurotipo& e, int posicion) {
  if (despiece_tiene_posicion(ruta_despiece_murotipo(e.n), std::to_string(posicion))) return true;
  if (!e.definidas) e.definidas = posiciones_definidas_murotipo(e.n);
  if (e.definidas->count(posicion) == 0) return false;
  const std::string dibujo = "M" + std::to_string(e.p) + "T" + std::to_string(e.s);
  auto& faltas = faltas_despiece_murotipo();
  auto it = faltas.begin();
  while (it != faltas.end() && it->first != dibujo) ++it;
  if (it == faltas.end()) it = faltas.insert(faltas.end(), {dibujo, {}});
  if (std::find(it->second.begin(), it->second.end(), posicion) == it->second.end())
    it->second.push_back(posicion);
  return false;
}

void reinicia_posiciones_sin_despiece_murotipo() { faltas_despiece_murotipo().clear(); }

std::string linea_posiciones_sin_despiece_murotipo() {
  std::string linea;
  for (const auto& [dibujo, posiciones] : faltas_despiece_murotipo()) {
    linea += linea.empty() ? "Posiciones sin despiece, no dibujadas: " : "; ";
    linea += dibujo;
    for (int p : posiciones) linea += " #" + std::to_string(p);
  }
  return linea;
}

bool lee_datos_posicion_murotipo(EntradaArmaduraMurotipo& e, int posicion,
                                 DatosPosicionMurotipo& d) {
  const bool hay = posicion_en_despiece_murotipo(e, posicion);
  lee_posicion_des_callada(posicion, e.n, d.phi1, d.s1, d.phi2, d.s2, d.n1, d.lado);
  return hay;
}

bool dibuja_barra_murotipo(EntradaArmaduraMurotipo& e, int posicion, double x, double y) {
  bool existe = false;
  dibuja_barra_desde_despiece(e.entidades, AtributosDXF, entero_a_texto(posicion), x, y, e.n,
                              e.opciones, existe, false);
  if (!existe) posicion_en_despiece_murotipo(e, posicion);
  return existe;
}

void memo_barra_murotipo(int posicion) {
  escribe_mensaje_menu("Dibujando Barra  :  " + entero_a_texto(posicion));
}

void dibuja_distribuida_murotipo(EntradaArmaduraMurotipo& e, const DistribuidaMurotipo& d) {
  bool trazo_b = false, trazo_a = false, trazo_c = true;
  double a1 = 0.0, a2 = 0.0;
  if (d.angulos) {
    a1 = calcula_angulo_grados(d.p1.x, d.p1.y, d.p3.x, d.p3.y);
    a2 = calcula_angulo_grados(d.p2.x, d.p2.y, d.p4.x, d.p4.y);
  }
  if (posicion_en_despiece_murotipo(e, d.posicion)) memo_barra_murotipo(d.posicion);
  dibuja_posicion_des_prefabricado(e.entidades, d.posicion, e.n, AtributosDXF, d.p1.x, d.p1.y,
                                   d.p2.x, d.p2.y, d.p3.x, d.p3.y, d.p4.x, d.p4.y, d.ra, d.rb,
                                   d.f3, d.f2, d.f1, d.giro, d.forma, e.opciones.rotulo_arriba,
                                   e.opciones.con_flechas, trazo_b, trazo_a, trazo_c,
                                   e.punto_rotulo, a1, a2, false);
}

void dibuja_corte_murotipo(EntradaArmaduraMurotipo& e, int posicion, double x1, double y1,
                           double x2, double y2, double cubierta) {
  AtributosDXF.Capa = "Def_Transversal";
  bool simple = e.rotulo_simple;
  if (posicion_en_despiece_murotipo(e, posicion)) memo_barra_murotipo(posicion);
  dibuja_barras_en_corte(e.entidades, posicion, e.n, AtributosDXF, x1, y1, x2, y2, "", cubierta,
                         e.opciones.con_flechas, e.rotulo_hecho, simple, e.opciones.rotulo_arriba,
                         e.opciones.FactorTexto, false);
}
