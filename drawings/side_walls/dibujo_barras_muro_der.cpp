// The right wall's bar drawing: its tables and the two drawers that run them.

#include "drawings/side_walls/dibujo_barras_muro_der.hpp"

#include <cmath>
#include <string>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "dxf/ajustes_dxf.hpp"

namespace {

using namespace tabla_muro;

// The field of the DXF settings holding "ALTURA MAXIMA SIN ESPERA".
constexpr const char* kCampoAlturaSinEspera = "Edit494";

// A shift of group A or B: the z of a shift is a level difference, the drawer adds the band.
constexpr PuntoMuro desplazamiento(CoordenadaMuro dx, double dz) { return {dx, K(dz)}; }
constexpr PuntoMuro punto(CoordenadaMuro x, CoordenadaMuro z) { return {x, z}; }

FilaPosicionMuro fila(int posicion, PuntoMuro p, bool arriba, bool izquierda, double pos_etiqueta,
                      const char* cara, int lineas) {
  FilaPosicionMuro f;
  f.posicion = posicion;
  f.punto = p;
  f.etiqueta_arriba = arriba;
  f.etiqueta_izquierda = izquierda;
  f.posicion_etiqueta = pos_etiqueta;
  f.texto_cara = cara;
  f.lineas = lineas;
  return f;
}

// The same row with a second point, taken when the end section's earth face is taller than hse.
FilaPosicionMuro con_alto(FilaPosicionMuro f, PuntoMuro alto) {
  f.con_alternativa = true;
  f.punto_alto = alto;
  return f;
}

FilaCorteMuro corte(int posicion, PuntoMuro primero, PuntoMuro segundo, int izquierda, int lineas,
                    int lee_antes = 0) {
  FilaCorteMuro f;
  f.posicion = posicion;
  f.primero = primero;
  f.segundo = segundo;
  f.etiqueta_izquierda = izquierda;
  f.lineas = lineas;
  f.lee_antes = lee_antes;
  return f;
}

constexpr int kSin = kSwitchSinCambio;

// Group A: in place on the start section, at the schedule's own coordinates moved by the shift.
GrupoPosicionesMuro grupo_a(bool tipo2) {
  GrupoPosicionesMuro g;
  g.servicio = ServicioPosicionMuro::en_despiece;
  g.detalle = false;
  g.con_etiqueta = true;
  g.con_radio = false;
  g.con_longitud = false;
  const PuntoMuro cero = desplazamiento(K(0.0), 0.0);
  g.filas = {
      fila(1, cero, false, false, 2.0, "", 1),
      fila(2, cero, true, false, tipo2 ? 0.0 : 1.0, "", 1),
      fila(3, cero, true, true, 0.2, "", 1),
      // The reinforcing bars of the earth face are drawn two covers off their schedule place.
      fila(4, tipo2 ? cero : desplazamiento(2.0 * C, 0.0), true, true, 1.0, "", 1),
      fila(5, cero, tipo2, true, 0.0, "", 1),
      fila(6, cero, true, true, 2.0, "", 1),
      fila(7, cero, true, false, tipo2 ? 0.35 : 1.8, "", 1),
      fila(8, cero, false, tipo2, 0.0, "", 1),
  };
  return g;
}

// Group B: detached details, the left wall's shifts mirrored in x.
GrupoPosicionesMuro grupo_b() {
  GrupoPosicionesMuro g;
  g.servicio = ServicioPosicionMuro::en_despiece;
  g.detalle = true;
  g.con_etiqueta = false;
  g.con_radio = true;
  g.con_longitud = true;
  g.filas = {
      fila(1, desplazamiento(K(0.0), -1.5), true, true, 1.0, "", 2),
      fila(2, desplazamiento(K(0.0), -2.0), true, true, 1.0, "", 2),
      fila(3, desplazamiento(K(-3.0), 0.0), true, true, 1.0, "INT", 2),
      fila(4, desplazamiento(K(-5.0), 0.0), true, true, 1.0, "INT", 1),
      fila(5, desplazamiento(K(-4.0), 0.0), true, true, 1.0, "INT", 1),
      fila(6, desplazamiento(K(-6.0), 0.0), true, true, 1.0, "INT", 1),
      fila(7, desplazamiento(K(3.0), 0.0), true, true, 1.0, "EXT", 1),
      fila(8, desplazamiento(K(4.0), 0.0), true, true, 1.0, "EXT", 1),
  };
  return g;
}

// Group C: in place on the end section, from the start points.
GrupoPosicionesMuro grupo_c(bool tipo2) {
  GrupoPosicionesMuro g;
  g.servicio = ServicioPosicionMuro::desde_punto;
  g.detalle = false;
  g.con_etiqueta = true;
  g.con_radio = false;
  g.con_longitud = false;
  g.filas = {
      fila(1, punto(Q(4) + C, Q(4) + C), false, false, 2.0, "", 2),
      fila(2, punto(Q(8) - C, Q(8) - C), true, false, 0.0, "", 2),
      fila(3, punto(Q(1) + C, Q(1) - C), true, true, 0.2, "", 2),
      fila(4, punto(Q(2) + C, Q(2) + C), true, true, 2.0, "", 2),
      fila(5, punto(Q(2) + C, Q(4) + C), false, false, 0.0, "", 2),
      fila(6, punto(Q(2) + C, Q(4) + C), false, true, 0.0, "", 2),
      fila(7, punto(Q(9) - C, Q(9) - C), true, false, 1.0, "", 2),
      fila(8, punto(Q(9) - C, Q(4) + C), true, false, 2.0, "", 2),
  };
  if (tipo2) {
    g.filas[2] = fila(3, punto(Q(1) + DX + C, Q(1) - C), true, true, 0.2, "", 2);
    g.filas[3] = fila(4, punto(Q(2) + DX + C, Q(5) + D78 + LR - C), true, true, 1.0, "", 2);
    g.filas[4] = con_alto(fila(5, punto(Q(2) + C, Q(4) + C), true, true, 0.0, "", 2),
                          punto(Q(2) + C, Q(2) + HSE - C));
    g.filas[6] = fila(7, punto(Q(9) - C, Q(10) - C), true, false, 0.5, "", 2);
  }
  return g;
}

// Group D: detached details beside the end section.
GrupoPosicionesMuro grupo_d(bool tipo2) {
  GrupoPosicionesMuro g;
  g.servicio = ServicioPosicionMuro::desde_punto;
  g.detalle = true;
  g.con_etiqueta = false;
  g.con_radio = true;
  g.con_longitud = true;
  g.filas = {
      fila(1, punto(Q(3) + C, Q(7) + C + K(-1.0)), true, true, 1.0, "", 1),
      fila(2, punto(Q(7) - C, Q(8) - C + K(-1.5)), true, true, 0.0, "", 1),
      fila(3, punto(Q(2) - C + K(-3.0), Q(10)), true, true, 1.0, "INT", 1),
      fila(4, punto(Q(2) - C + K(-4.0), Q(9) + C), true, true, 1.0, "INT", 1),
      fila(5, punto(Q(5) - C + K(-5.0), Q(2) + C), true, true, 0.0, "INT", 1),
      fila(6, punto(Q(5) - C + K(-6.0), Q(2) + C), true, true, 1.0, "INT", 1),
      fila(7, punto(Q(9) + C + K(3.0), Q(9) - C), true, true, 1.0, "EXT", 1),
      fila(8, punto(Q(9) + C + K(4.0), Q(9)), true, true, 1.0, "EXT", 1),
  };
  if (tipo2) {
    g.filas[2] = con_alto(fila(3, punto(Q(2) - C + K(-3.0), Q(1) - C), true, true, 1.0, "INT", 1),
                          punto(Q(2) - C + K(-3.0), Q(10) - C));
    g.filas[3] =
        fila(4, punto(Q(2) + DX - C + K(-4.0), Q(5) + D78 + LR), true, true, 1.0, "INT", 1);
    g.filas[4] = con_alto(fila(5, punto(Q(2) + C + K(-5.0), Q(4) + C), true, true, 0.0, "INT", 1),
                          punto(Q(2) + C + K(-5.0), Q(2) + HSE - C));
    g.filas[6] = fila(7, punto(Q(9) + C + K(3.0), Q(10) - C), true, true, 1.0, "EXT", 1);
  }
  return g;
}

// The outline point i of section s ('P' start, 'Q' end).
constexpr CoordenadaMuro S(char s, int i) { return s == 'P' ? P(i) : Q(i); }

// Bars in section of one section: rows 1 to 7 (the end section adds position 15 on both). Type 1
// lays position 9 half its diameter further toward +x and reads its diameter first.
std::vector<FilaCorteMuro> filas_corte(char s, bool tipo2) {
  const bool final = s == 'Q';
  const int lineas = final ? 1 : 2;
  const CoordenadaMuro medio9 = tipo2 ? K(0.0) : 0.0005 * PHI9;
  std::vector<FilaCorteMuro> filas = {
      corte(9, punto(S(s, 2) + C + medio9, S(s, 2) + C), punto(S(s, 1) + C + medio9, S(s, 1) + C),
            1, 2, tipo2 ? 0 : 9),
      corte(10, punto(S(s, 9), S(s, 9)), punto(S(s, 10), S(s, 10)), final ? 0 : kSin, 2),
      corte(11, punto(S(s, 7) - C, S(s, 7) + 2.0 * C), punto(S(s, 4) - C, S(s, 4) + 2.0 * C), 1,
            lineas),
      corte(12, punto(S(s, 9) + C, S(s, 9) - 2.0 * C), punto(S(s, 8) + C, S(s, 8) - 2.0 * C), kSin,
            lineas),
      corte(13, punto(S(s, 3) + C, S(s, 3) - 2.0 * C), punto(S(s, 2) + C, S(s, 2) - 2.0 * C), 1,
            lineas),
      corte(14, punto(S(s, 7) - C, S(s, 7) + 0.5 * S14 + C),
            punto(S(s, 8) - C, S(s, 8) - 0.5 * S14 + C), kSin, lineas, 14),
      final ? corte(14, punto(S(s, 3) + C, S(s, 7) + 0.5 * S14 + C),
                    punto(S(s, 4) + C, S(s, 8) - 0.5 * S14 + C), 1, lineas)
            : corte(14, punto(S(s, 4) + C, S(s, 7) + 0.5 * S14 + C),
                    punto(S(s, 3) + C, S(s, 8) - 0.5 * S14 + C), 1, lineas),
  };
  if (final) {
    filas.push_back(corte(15, punto(Q(1) + C, Q(1) - 2.0 * C), punto(Q(10) + C, Q(10) - 2.0 * C),
                          kSin, 1));
    filas.push_back(corte(15, punto(P(1) + C, P(1) - 2.0 * C), punto(P(10) + C, P(10) - 2.0 * C),
                          kSin, 2));
  }
  return filas;
}

// The dimensions: the left wall's set mirrored (the verticals on the other side, the top and
// bottom ones measured from the leftmost points S1 and S4, the bottom chain from S4 to S7).
std::vector<FilaCotaMuro> cotas() {
  using O = OperacionCotaMuro;
  return {
      {O::vertical_izq, 3, 4, 'z', 3, 3, 1},   {O::vertical_izq, 1, 2, 'z', 3, 1, 1},
      {O::vertical_der, 8, 7, 'z', 8, 8, 1},   {O::vertical_der, 9, 10, 'z', 8, 10, 1},
      {O::horizontal_sup, 1, 10, 'x', 1, 10, 1}, {O::horizontal_inf, 4, 5, 'x', 4, 4, 1},
      {O::horizontal_inf, 5, 6, 'x', 5, 5, 1}, {O::horizontal_inf, 6, 7, 'x', 6, 6, 1},
      {O::horizontal_inf, 7, 4, 'x', 4, 4, 2},
  };
}

TablasBarrasMuro construye_tablas(bool tipo2) {
  TablasBarrasMuro t;
  t.grupos = {grupo_a(tipo2), grupo_b(), grupo_c(tipo2), grupo_d(tipo2)};
  t.corte_final = filas_corte('Q', tipo2);
  t.corte_inicial = filas_corte('P', tipo2);
  t.cotas = cotas();
  return t;
}

// Makes sure the project's "Med" folder exists before anything is drawn.
void asegura_carpeta_med_der() {
  const std::string carpeta = CarpetaProyecto + "\\Med";
  if (existe_carpeta(carpeta)) return;
  if (!crea_carpeta(carpeta) && !existe_carpeta(carpeta)) {
    throw ErrorPeticion("Cannot create " + ruta_pantalla(carpeta));
  }
}

}  // namespace

const TablasBarrasMuro& tablas_barras_muroest_der() {
  static const TablasBarrasMuro t = construye_tablas(false);
  return t;
}

const TablasBarrasMuro& tablas_barras_muroest_tipo2_der() {
  static const TablasBarrasMuro t = construye_tablas(true);
  return t;
}

void dibuja_barras_muroest_der_con_servicios(TArchivoTexto& f, int n, int k, Reg_AtribDXF& atrib,
                                             puntos_muro& puntos, int& contador,
                                             MURO_armadura& armadura,
                                             const ServiciosDibujoMuro& servicios) {
  asegura_carpeta_med_der();
  dibuja_barras_muro_segun_tablas(f, n, k, atrib, puntos, contador, armadura,
                                  tablas_barras_muroest_der(), MagnitudesMuro{}, servicios);
}

void dibuja_barras_muroest_tipo2_der_con_servicios(TArchivoTexto& f, int n, int k,
                                                   Reg_AtribDXF& atrib, puntos_muro& puntos,
                                                   int& contador, MURO_armadura& armadura,
                                                   const ServiciosDibujoMuro& servicios) {
  asegura_carpeta_med_der();
  MagnitudesMuro m;
  m.tipo2 = true;
  m.hse = convierte_real_sistema(AjustesDXF.Texto(kCampoAlturaSinEspera));
  // Start section P1..P10: points count-19 .. count-10; end section Q1..Q10: the last ten.
  const auto px = [&](int i) { return puntos.x[contador - 20 + i]; };
  const auto pz = [&](int i) { return puntos.z[contador - 20 + i]; };
  const auto qz = [&](int i) { return puntos.z[contador - 10 + i]; };
  m.H = std::fabs(std::fabs(qz(2)) - std::fabs(qz(1)));
  m.lr = armadura.armadura[n].armadura_muro.refuerzo_cara_tierras.L;
  // The run of the start section's earth face over the height Lr; a face without height has no
  // run, and the bars placed from it start on the vertical of its foot.
  const double alto_cara = std::fabs(pz(2) - pz(1));
  m.dx = alto_cara > 0.0 ? std::fabs(px(2) - px(1)) * m.lr / alto_cara : 0.0;
  m.d78 = calcula_distancia_puntos(px(7), pz(7), px(8), pz(8));
  dibuja_barras_muro_segun_tablas(f, n, k, atrib, puntos, contador, armadura,
                                  tablas_barras_muroest_tipo2_der(), m, servicios);
}

void dibuja_barras_muroest_der(TArchivoTexto& f, int n, int k, Reg_AtribDXF& atrib,
                               puntos_muro& puntos, int& contador, MURO_armadura& armadura) {
  dibuja_barras_muroest_der_con_servicios(f, n, k, atrib, puntos, contador, armadura,
                                          servicios_dibujo_muro());
}

void dibuja_barras_muroest_tipo2_der(TArchivoTexto& f, int n, int k, Reg_AtribDXF& atrib,
                                     puntos_muro& puntos, int& contador,
                                     MURO_armadura& armadura) {
  dibuja_barras_muroest_tipo2_der_con_servicios(f, n, k, atrib, puntos, contador, armadura,
                                                servicios_dibujo_muro());
}
