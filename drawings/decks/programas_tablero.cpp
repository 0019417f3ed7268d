// What the deck drawing programs share.

#include "drawings/decks/programas_tablero.hpp"

#include "common/ruta.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/hojas_secciones_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/lectura_pretensado_tablero.hpp"
#include "drawings/decks/planta_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/shell/menu_planos.hpp"

// Keeps the counts that size the deck tables during one run and passes them to the drawers. The
// limits start at their largest values, and the readers then overwrite spans, divisions and voids
// with the deck's own, deriving sections and points from them. The readers here leave the pier
// type and support counts as they were. The record builders copy whatever the limits hold at that
// moment, so they must run after the readers.
void inicializa_limites_programa_tablero(LimitesProgramaTablero& l,
                                         const std::string& nombre_programa) {
  l.nombre_programa = nombre_programa;
  l.esviaje = false;
  l.vanos = kMaxVanosTablero;
  l.divisiones = 30;
  l.entrega = 0.0;
  l.tamano_luces = kMaxVanosTablero + 1;
  l.vanos_luces = kMaxVanosTablero;
  l.secciones = kMaxSeccionesTablero;
  l.puntos = kMaxPuntosCable;
  l.tramos_aligerados = kMaxTramosAligerados;
  l.grupos_huecos = kMaxGruposHuecos;
  l.huecos_grupo = kMaxHuecosGrupo;
  l.tipos_pila = kMaxTiposPila;
  l.filas_apoyo = kMaxFilasApoyo;
  l.aparatos_apoyo = 10;
  l.tipologia = 0;
}

void lee_cantidades_generales_programa_tablero(LimitesProgramaTablero& l) {
  lee_datos_generales_tablero(l.vanos, l.divisiones, l.entrega);
  l.tamano_luces = l.vanos + 1;
  // Neighbouring spans share the section where they meet, hence a single extra one: 3 spans of 10
  // divisions give 31 sections and, with the midway points, 61 points.
  l.secciones = l.vanos * l.divisiones + 1;
  l.puntos = 2 * l.secciones - 1;
}

void lee_cantidades_aligeramientos_programa_tablero(LimitesProgramaTablero& l) {
  cuenta_aligeramientos_tablero(l.grupos_huecos, l.huecos_grupo, l.tramos_aligerados);
}

void lee_cantidades_tablero_programa_tablero(LimitesProgramaTablero& l) {
  lee_cantidades_generales_programa_tablero(l);
  // The general reader leaves this field alone, so the copy must follow it; taken earlier, it
  // would keep the previous span count.
  l.vanos_luces = l.vanos;
  lee_cantidades_aligeramientos_programa_tablero(l);
}

void lee_cantidades_armadura_programa_tablero(LimitesArmaduraProgramaTablero& l) {
  lee_cantidades_tablero_programa_tablero(l);
  lee_num_secc_arm_transversal(l.familias_intermedias);
  lee_num_secc_arm_riostra(l.familias_riostra);
}

CantidadesSeccionesTablero cantidades_secciones_programa_tablero(const LimitesProgramaTablero& l,
                                                                 int secciones_dibujo) {
  CantidadesSeccionesTablero c;
  c.vanos = l.vanos;
  c.divisiones = l.divisiones;
  c.secciones = l.secciones;
  c.puntos = l.puntos;
  // The only count that comes from the caller, since the limits hold no such field.
  c.secciones_dibujo = secciones_dibujo;
  c.tramos_aligerados = l.tramos_aligerados;
  c.grupos_huecos = l.grupos_huecos;
  c.huecos_grupo = l.huecos_grupo;
  c.filas_apoyo = l.filas_apoyo;
  c.aparatos_apoyo = l.aparatos_apoyo;
  return c;
}

CuentasPlantaTablero cuentas_planta_programa_tablero(const LimitesProgramaTablero& l) {
  CuentasPlantaTablero c;
  c.vanos = l.vanos;
  c.divisiones = l.divisiones;
  c.tramos_aligerados = l.tramos_aligerados;
  c.grupos_huecos = l.grupos_huecos;
  c.huecos_grupo = l.huecos_grupo;
  c.tipos_pila = l.tipos_pila;
  c.filas_apoyo = l.filas_apoyo;
  c.aparatos_apoyo = l.aparatos_apoyo;
  return c;
}

bool dibuja_parte_programa_tablero(int opcion, int codigo_todo, int codigo) {
  // With 21 as the code for everything, option 21 accepts each part, 24 accepts only part 24, and
  // 23 matches none.
  return opcion == codigo_todo || opcion == codigo;
}

void entra_carpeta_programa_tablero() {
  // An empty folder name leaves the current folder unchanged.
  if (!CarpetaTrabajoPlanos.empty()) fija_carpeta_actual(CarpetaTrabajoPlanos);
}
