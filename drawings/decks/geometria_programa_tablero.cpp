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
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Shown once at the end of the run, not after each script.
constexpr const char* kMensajeFinZize3 = "Se han creado los archivos CDL, DEvo3";

// The deck records of one run: created on every call, released by the drawers that read them.
struct RegistrosZize3 {
  // One object of each record serves the whole run and is passed by reference, so a part must not
  // assume that a record still holds what an earlier part read into it.
  Reg_SeccionesTablero secciones;
  Reg_LucesTablero luces;
  Reg_ApoyosTablero apoyos;
  Reg_PilasTablero pilas;
  Reg_TiposPila tipos;
  Reg_AligeramientosTablero aligeramientos;
  Reg_HuecosTablero huecos;
  Reg_CablePx cable_px;
  Reg_SeccionesDibujo dibujo;
  // The attributes, extremes and symbols are shared by several parts, so the run itself sets them
  // up before the first part and releases them after the last.
  Reg_AtribDXF atributos;
  Reg_ExtremosDibujo extremos;
  Reg_Simbolos simbolos;
  // Starts null. The materials drawer is given the pointer itself, which it must take by reference
  // because a unique_ptr cannot be copied.
  std::unique_ptr<Reg_MaterialesTablero> materiales;
};

void dibuja_secciones_zize3(LimitesZize3& l, RegistrosZize3& r) {
  lee_cantidades_secciones_zize3(l);
  entra_carpeta_programa_tablero();
  // Derived from the counts just read, so this has to follow lee_cantidades_secciones_zize3;
  // before that call l still holds the maximum values.
  const CantidadesSeccionesTablero c =
      cantidades_secciones_programa_tablero(l, l.secciones_geometria);
  // The initialisers are matched by position, so a change in the order of the bundle's members has
  // to be repeated here.
  RegistrosSeccionesTablero rs{r.secciones, r.luces,  r.apoyos,    r.aligeramientos, r.huecos,
                               r.cable_px,  r.dibujo, r.atributos, r.extremos,       r.simbolos};
  escribe_parte_cdl("-C3", crea_fichero_cdl_tablero, [&](TArchivoTexto& f) {
    dibuja_secciones_geometria(f, c, rs);
    dibuja_seccion_a_a(f, c, rs);
    escribe_mensaje_menu("Dibujando Seccion Tipo");
    dibuja_seccion_tipo(f, c, rs);
  });
}

// Takes no limits: this is the one part that reads no counts before it opens its script.
void dibuja_materiales_zize3(RegistrosZize3& r) {
  escribe_parte_cdl("-D3", crea_fichero_cdl_tablero, [&](TArchivoTexto& f) {
    dibuja_cuadro_materiales(f, r.atributos, r.materiales, r.extremos);
  });
}

void dibuja_replanteo_zize3(LimitesZize3& l, RegistrosZize3& r) {
  lee_cantidades_replanteo_zize3(l);
  entra_carpeta_programa_tablero();
  escribe_parte_cdl("-B3", crea_fichero_cdl_tablero, [&](TArchivoTexto& f) {
    // Only spans and divisions are passed on, which is why the general counts are enough for this
    // part.
    dibuja_cuadro_replanteo(f, r.secciones, r.atributos, l.vanos, l.divisiones);
  });
}

void dibuja_planta_zize3(LimitesZize3& l, RegistrosZize3& r) {
  lee_cantidades_planta_zize3(l);
  entra_carpeta_programa_tablero();
  OpcionesPlantaTablero opciones;
  opciones.tipologia = l.tipologia;
  opciones.plano_armadura = false;
  // The skew comes from inicializa_limites_zize3, which stores it once per run, not from a count
  // reader of this part.
  opciones.esviado = l.esviaje;
  const CuentasPlantaTablero c = cuentas_planta_programa_tablero(l);
  escribe_parte_cdl("-F3", crea_fichero_cdl_tablero, [&](TArchivoTexto& f) {
    dibuja_planta_tablero(f, l.entrega, r.aligeramientos, opciones, c, r.pilas, r.tipos, r.huecos,
                          r.extremos, r.atributos, r.secciones, r.luces, r.apoyos);
    numera_secciones_planta(f, r.secciones, r.atributos, c);
    rotula_apoyos_planta(f, c, r.apoyos, r.extremos, r.atributos, r.secciones, r.luces);
    acota_anchos_inicio_planta(f, r.secciones, r.atributos, c, l.entrega, r.extremos);
    acota_anchos_final_planta(f, r.secciones, r.atributos, c, l.entrega, r.extremos);
    dibuja_corte_a_planta(f, r.simbolos, r.atributos, c, r.secciones);
    // Written here, after the labels, dimensions and section mark, so that the closing REM follows
    // everything the six calls above put into the script.
    escribe_rem_final_cdl(f, "PLANTA");
  });
}

void dibuja_detalles_zize3(LimitesZize3& l, RegistrosZize3& r) {
  lee_cantidades_detalle_zize3(l);
  entra_carpeta_programa_tablero();
  escribe_parte_cdl("-G3", crea_fichero_cdl_tablero, [&](TArchivoTexto& f) {
    // The limits are passed whole because the drawer takes its table counts from them; it clears
    // and reads the other records itself.
    dibuja_detalles_apoyo(f, r.apoyos, r.secciones, l, r.extremos, r.luces, r.aligeramientos,
                          r.huecos, r.atributos, r.cable_px);
  });
}

}  // namespace

void inicializa_limites_zize3(LimitesZize3& l) {
  inicializa_limites_programa_tablero(l, "ZIZE3");
  // This maximum stands until lee_num_secciones_geometria replaces it, which happens only in the
  // sections part.
  l.secciones_geometria = kMaxSeccionesDibujo;
  l.esviaje = comprueba_esviaje_re1_tablero();
}

void lee_cantidades_secciones_zize3(LimitesZize3& l) {
  lee_cantidades_tablero_programa_tablero(l);
  lee_num_secciones_geometria(l.secciones_geometria);
}

void lee_cantidades_replanteo_zize3(LimitesZize3& l) {
  lee_cantidades_generales_programa_tablero(l);
}

void lee_cantidades_planta_zize3(LimitesZize3& l) {
  lee_cantidades_tablero_programa_tablero(l);
  lee_num_tipos_pila(l.tipos_pila);
}

void lee_cantidades_detalle_zize3(LimitesZize3& l) { lee_cantidades_tablero_programa_tablero(l); }

void crea_cdl_geometria_tablero(int opcion) {
  // Declared first, so it is destroyed last, after the records and the limits, and it stays alive
  // through every part.
  const EjecucionProgramaTablero ejecucion;
  LimitesZize3 limites;
  inicializa_limites_zize3(limites);
  // Fixes the chosen option and the "all parts" code, leaving only the part's own code to ask
  // about: with option 25 the plan alone answers true, with 21 every part does.
  const auto parte = [opcion](int codigo) {
    return dibuja_parte_programa_tablero(opcion, kCodigoGeometriaTableroTodo, codigo);
  };
  auto r = std::make_unique<RegistrosZize3>();
  inicializa_atributos_tablero(r->atributos);
  inicializa_extremos_dibujo(r->extremos);
  inicializa_simbolos_tablero(r->simbolos);

  // The tests are independent rather than an else chain, so option 21 runs all five in this order.
  // The same limites object goes through them, and each part that needs counts reads them again.
  if (parte(kCodigoGeometriaTableroSecciones)) dibuja_secciones_zize3(limites, *r);
  if (parte(kCodigoGeometriaTableroMateriales)) dibuja_materiales_zize3(*r);
  if (parte(kCodigoGeometriaTableroReplanteo)) dibuja_replanteo_zize3(limites, *r);
  if (parte(kCodigoGeometriaTableroPlanta)) dibuja_planta_zize3(limites, *r);
  if (parte(kCodigoGeometriaTableroDetalles)) dibuja_detalles_zize3(limites, *r);

  libera_atributos_tablero(r->atributos);
  libera_extremos_dibujo(r->extremos);
  libera_simbolos_tablero(r->simbolos);
  muestra_mensaje(kMensajeFinZize3);
}

// Stores the driver in the table the menu calls through, so it has to run before the menu group is
// used. Running it again just stores the same driver.
void instala_programa_geometria_tablero() {
  ConductoresPlanos.crea_cdl_geometria_tablero = [](int opcion) {
    crea_cdl_geometria_tablero(opcion);
  };
}
