// The deck geometry drawing program's run.

#include "drawings/decks/geometria_programa_tablero.hpp"

#include <memory>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/cuadro_materiales_tablero.hpp"
#include "drawings/decks/cuadro_replanteo_tablero.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/detalles_apoyo_tablero.hpp"
#include "drawings/decks/hojas_secciones_tablero.hpp"
#include "drawings/decks/lectura_apoyos_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/lectura_pretensado_tablero.hpp"
#include "drawings/decks/planta_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/decks/rotulos_planta_tablero.hpp"
#include "drawings/shell/entidades_dxf.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr const char* kMensajeFinZize3 = "Se han creado los archivos CDL, DEvo3";

// The deck records of one run: created on every call, released by the drawers that read them.
struct RegistrosZize3 {
  Reg_SeccionesTablero secciones;
  Reg_LucesTablero luces;
  Reg_ApoyosTablero apoyos;
  Reg_PilasTablero pilas;
  Reg_TiposPila tipos;
  Reg_AligeramientosTablero aligeramientos;
  Reg_HuecosTablero huecos;
  Reg_CablePx cable_px;
  Reg_SeccionesDibujo dibujo;
  Reg_AtribDXF atributos;
  Reg_ExtremosDibujo extremos;
  Reg_Simbolos simbolos;
  std::unique_ptr<Reg_MaterialesTablero> materiales;
};

void entra_carpeta_planos() {
  if (!CarpetaTrabajoPlanos.empty()) fija_carpeta_actual(CarpetaTrabajoPlanos);
}

// The general data and the span-table, section and point counts derived from them.
void lee_cantidades_generales_zize3(LimitesZize3& l) {
  lee_datos_generales_tablero(l.vanos, l.divisiones, l.entrega);
  l.tamano_luces = l.vanos + 1;
  l.vanos_luces = l.vanos;
  l.secciones = l.vanos * l.divisiones + 1;
  l.puntos = 2 * l.secciones - 1;
}

void lee_cantidades_aligeramientos_zize3(LimitesZize3& l) {
  cuenta_aligeramientos_tablero(l.grupos_huecos, l.huecos_grupo, l.tramos_aligerados);
}

CuentasPlantaTablero cuentas_planta_zize3(const LimitesZize3& l) {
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

CantidadesSeccionesTablero cantidades_secciones_zize3(const LimitesZize3& l) {
  CantidadesSeccionesTablero c;
  c.vanos = l.vanos;
  c.divisiones = l.divisiones;
  c.secciones = l.secciones;
  c.puntos = l.puntos;
  c.secciones_dibujo = l.secciones_geometria;
  c.tramos_aligerados = l.tramos_aligerados;
  c.grupos_huecos = l.grupos_huecos;
  c.huecos_grupo = l.huecos_grupo;
  c.filas_apoyo = l.filas_apoyo;
  c.aparatos_apoyo = l.aparatos_apoyo;
  return c;
}

bool dibuja_parte_zize3(int opcion, int codigo) {
  return opcion == kCodigoGeometriaTableroTodo || opcion == codigo;
}

void dibuja_secciones_zize3(LimitesZize3& l, RegistrosZize3& r) {
  lee_cantidades_secciones_zize3(l);
  entra_carpeta_planos();
  const CantidadesSeccionesTablero c = cantidades_secciones_zize3(l);
  RegistrosSeccionesTablero rs{r.secciones, r.luces,    r.apoyos,    r.aligeramientos,
                               r.huecos,    r.cable_px, r.dibujo,    r.atributos,
                               r.extremos,  r.simbolos};
  escribe_parte_cdl("-C3", crea_fichero_cdl_tablero, [&](TArchivoTexto& f) {
    dibuja_secciones_geometria(f, c, rs);
    dibuja_seccion_a_a(f, c, rs);
    escribe_mensaje_menu("Dibujando Seccion Tipo");
    dibuja_seccion_tipo(f, c, rs);
  });
}

void dibuja_materiales_zize3(RegistrosZize3& r) {
  escribe_parte_cdl("-D3", crea_fichero_cdl_tablero, [&](TArchivoTexto& f) {
    dibuja_cuadro_materiales(f, r.atributos, r.materiales, r.extremos);
  });
}

void dibuja_replanteo_zize3(LimitesZize3& l, RegistrosZize3& r) {
  lee_cantidades_replanteo_zize3(l);
  entra_carpeta_planos();
  escribe_parte_cdl("-B3", crea_fichero_cdl_tablero, [&](TArchivoTexto& f) {
    dibuja_cuadro_replanteo(f, r.secciones, r.atributos, l.vanos, l.divisiones);
  });
}

void dibuja_planta_zize3(LimitesZize3& l, RegistrosZize3& r) {
  lee_cantidades_planta_zize3(l);
  entra_carpeta_planos();
  OpcionesPlantaTablero opciones;
  opciones.tipologia = l.tipologia;
  opciones.plano_armadura = false;
  opciones.esviado = l.esviaje;
  const CuentasPlantaTablero c = cuentas_planta_zize3(l);
  escribe_parte_cdl("-F3", crea_fichero_cdl_tablero, [&](TArchivoTexto& f) {
    dibuja_planta_tablero(f, l.entrega, r.aligeramientos, opciones, c, r.pilas, r.tipos, r.huecos,
                          r.extremos, r.atributos, r.secciones, r.luces, r.apoyos);
    numera_secciones_planta(f, r.secciones, r.atributos, c);
    rotula_apoyos_planta(f, c, r.apoyos, r.extremos, r.atributos, r.secciones, r.luces);
    acota_anchos_inicio_planta(f, r.secciones, r.atributos, c, l.entrega, r.extremos);
    acota_anchos_final_planta(f, r.secciones, r.atributos, c, l.entrega, r.extremos);
    dibuja_corte_a_planta(f, r.simbolos, r.atributos, c, r.secciones);
    escribe_rem_final_cdl(f, "PLANTA");
  });
}

void dibuja_detalles_zize3(LimitesZize3& l, RegistrosZize3& r) {
  lee_cantidades_detalle_zize3(l);
  entra_carpeta_planos();
  escribe_parte_cdl("-G3", crea_fichero_cdl_tablero, [&](TArchivoTexto& f) {
    dibuja_detalles_apoyo(f, r.apoyos, r.secciones, l, r.extremos, r.luces, r.aligeramientos,
                          r.huecos, r.atributos, r.cable_px);
  });
}

}  // namespace

void inicializa_limites_zize3(LimitesZize3& l) {
  l.vanos = kMaxVanosTablero;
  l.divisiones = 30;
  l.entrega = 0.0;
  l.tamano_luces = kMaxVanosTablero + 1;
  l.vanos_luces = kMaxVanosTablero;
  l.secciones = kMaxSeccionesTablero;
  l.puntos = kMaxPuntosCable;
  l.filas_apoyo = kMaxFilasApoyo;
  l.aparatos_apoyo = 10;
  l.secciones_geometria = kMaxSeccionesDibujo;
  l.tramos_aligerados = kMaxTramosAligerados;
  l.grupos_huecos = kMaxGruposHuecos;
  l.huecos_grupo = kMaxHuecosGrupo;
  l.tipos_pila = kMaxTiposPila;
  l.tipologia = 0;
  l.nombre_programa = "ZIZE3";
  l.esviaje = comprueba_esviaje_re1_tablero();
}

void lee_cantidades_secciones_zize3(LimitesZize3& l) {
  lee_cantidades_generales_zize3(l);
  lee_num_secciones_geometria(l.secciones_geometria);
  lee_cantidades_aligeramientos_zize3(l);
}

void lee_cantidades_replanteo_zize3(LimitesZize3& l) {
  lee_datos_generales_tablero(l.vanos, l.divisiones, l.entrega);
  l.secciones = l.vanos * l.divisiones + 1;
}

void lee_cantidades_planta_zize3(LimitesZize3& l) {
  lee_cantidades_generales_zize3(l);
  lee_cantidades_aligeramientos_zize3(l);
  lee_num_tipos_pila(l.tipos_pila);
  lee_num_grupos_aligeramiento(l.grupos_huecos);
}

void lee_cantidades_detalle_zize3(LimitesZize3& l) {
  lee_cantidades_generales_zize3(l);
  lee_cantidades_aligeramientos_zize3(l);
  lee_num_grupos_aligeramiento(l.grupos_huecos);
}

void crea_cdl_geometria_tablero(int opcion) {
  entra_carpeta_planos();
  LimitesZize3 limites;
  inicializa_limites_zize3(limites);
  auto r = std::make_unique<RegistrosZize3>();
  inicializa_atributos_tablero(r->atributos);
  inicializa_extremos_dibujo(r->extremos);
  inicializa_simbolos_tablero(r->simbolos);

  if (dibuja_parte_zize3(opcion, kCodigoGeometriaTableroSecciones))
    dibuja_secciones_zize3(limites, *r);
  if (dibuja_parte_zize3(opcion, kCodigoGeometriaTableroMateriales)) dibuja_materiales_zize3(*r);
  if (dibuja_parte_zize3(opcion, kCodigoGeometriaTableroReplanteo))
    dibuja_replanteo_zize3(limites, *r);
  if (dibuja_parte_zize3(opcion, kCodigoGeometriaTableroPlanta)) dibuja_planta_zize3(limites, *r);
  if (dibuja_parte_zize3(opcion, kCodigoGeometriaTableroDetalles))
    dibuja_detalles_zize3(limites, *r);

  libera_atributos_tablero(r->atributos);
  libera_extremos_dibujo(r->extremos);
  libera_simbolos_tablero(r->simbolos);
  muestra_mensaje(kMensajeFinZize3);
}

void instala_programa_geometria_tablero() {
  ConductoresPlanos.crea_cdl_geometria_tablero = [](int opcion) {
    crea_cdl_geometria_tablero(opcion);
  };
}
