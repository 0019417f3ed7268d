// The deck reinforcement plan program's run.

#include "drawings/decks/armadura_planta_programa_tablero.hpp"

#include <memory>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "drawings/decks/apertura_armadura_tablero.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/decks/armadura_planta_tablero.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/lectura_apoyos_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/planta_tablero.hpp"
#include "drawings/decks/reinforcement/cercos_planta_tablero.hpp"
#include "drawings/decks/reinforcement/comprobaciones_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "drawings/decks/reinforcement/planta_transversal_tablero.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr const char* kMensajeFinZize4 = "Se ha conluido la creación de Archivos CDL , DUde4";
constexpr const char* kMemoSuperiorZize4 = "Dibujando armaduras Planta superior";
constexpr const char* kMemoInferiorZize4 = "Dibujando armaduras Planta Inferior";
constexpr const char* kMemoRiostrasZize4 = "Dibujando armaduras riostras esviadas";

// Bar lines read for each typology.
constexpr int kLineasTipologiaZize4 = 6;

// The deck records of one run: created on every call, read and released part by part.
struct RegistrosZize4 {
  Reg_SeccionesTablero secciones;
  Reg_LucesTablero luces;
  Reg_ApoyosTablero apoyos;
  Reg_PilasTablero pilas;
  Reg_TiposPila tipos;
  Reg_AligeramientosTablero aligeramientos;
  Reg_HuecosTablero huecos;
  Reg_ArmaduraPasivaTransversal armadura;
  Reg_ListaBarras lista;
  Reg_AnchosPlanta anchos;
  Reg_AtribDXF atributos;
  Reg_ExtremosDibujo extremos;
  Reg_Simbolos simbolos;
  // The current bar position of the plan stirrup rows, kept between the calls of a run.
  double px = 0.0;
  double py = 0.0;
};

// The faces of the deck: which face routine draws the bars.
enum class CaraZize4 { superior, inferior };

// ---- Parts ----

// The deck plan every part is drawn over, in its reinforcement-plan form.
void dibuja_planta_zize4(TArchivoTexto& f, const LimitesZize4& l, RegistrosZize4& r) {
  OpcionesPlantaTablero opciones;
  opciones.tipologia = l.tipologia;
  opciones.plano_armadura = true;
  opciones.esviado = l.esviaje;
  const CuentasPlantaTablero c = cuentas_planta_programa_tablero(l);
  dibuja_planta_tablero(f, l.entrega, r.aligeramientos, opciones, c, r.pilas, r.tipos, r.huecos,
                        r.extremos, r.atributos, r.secciones, r.luces, r.apoyos);
}

// The face bars and the typology letters of a part.
void dibuja_cara_zize4(TArchivoTexto& f, CaraZize4 cara, const LimitesZize4& l,
                       RegistrosZize4& r, bool riostras_planta) {
  const auto dibuja = cara == CaraZize4::superior ? dibuja_planta_paramento_superior
                                                  : dibuja_planta_paramento_inferior;
  dibuja(f, r.atributos, l.vanos, l.divisiones, r.luces, r.secciones, r.anchos, r.armadura,
         l.familias_intermedias, l.familias_riostra, r.lista, l.entrega, riostras_planta,
         l.tipologia);
  dibuja_letras_planta_superior(f, l.vanos, l.divisiones, r.secciones, r.atributos, l.secciones,
                                r.armadura, l.familias_intermedias, l.familias_riostra,
                                l.tipologia, riostras_planta);
}

// The diaphragm stirrup rows, with the diaphragm widths read first.
void dibuja_riostras_zize4(TArchivoTexto& f, const LimitesZize4& l, RegistrosZize4& r,
                           bool riostras_planta) {
  lee_ancho_riostra_tablero(r.secciones);
  dibuja_armado_riostra_esviada(f, r.atributos, r.px, r.py, r.lista, r.armadura,
                                l.familias_intermedias, l.familias_riostra, kLineasTipologiaZize4,
                                r.secciones, riostras_planta);
}

// The transverse stirrup rows of a slab deck: outside and inside the voided stretches, and the
// diaphragm rows when the deck is square (a skewed deck has its own diaphragm parts).
void dibuja_bloque_losa_zize4(TArchivoTexto& f, const LimitesZize4& l, RegistrosZize4& r) {
  inicializa_alig_tramos_tablero(r.aligeramientos, l.tramos_aligerados);
  inicializa_alig_huecos_tablero(r.huecos, l.grupos_huecos, l.huecos_grupo);
  lee_aligeramientos_tablero(r.aligeramientos, r.huecos);
  dibuja_armado_planta_macizo(f, r.atributos, r.px, r.py, r.lista, r.armadura,
                              l.familias_intermedias, l.familias_riostra, kLineasTipologiaZize4,
                              r.secciones, r.aligeramientos);
  dibuja_armado_planta_aligerado(f, r.atributos, r.px, r.py, r.lista, r.armadura,
                                 l.familias_intermedias, l.familias_riostra,
                                 kLineasTipologiaZize4, r.secciones, r.huecos, r.aligeramientos);
  if (!l.esviaje) dibuja_riostras_zize4(f, l, r, false);
  libera_alig_tramos_tablero(r.aligeramientos);
  libera_alig_huecos_tablero(r.huecos, l.grupos_huecos);
}

// A face part, LSU or LIN.
void dibuja_parte_cara_zize4(const char* parte, CaraZize4 cara, LimitesZize4& l,
                             RegistrosZize4& r) {
  entra_carpeta_programa_tablero();
  escribe_parte_cdl(parte, crea_fichero_cdl_tablero, [&](TArchivoTexto& f) {
    if (cara == CaraZize4::superior) {
      r.px = 0.0;
      r.py = 0.0;
    }
    borra_memo_menu();
    escribe_mensaje_menu(cara == CaraZize4::superior ? kMemoSuperiorZize4 : kMemoInferiorZize4);
    dibuja_planta_zize4(f, l, r);
    // On a skewed deck the diaphragm entries are drawn in their own parts only: from here on
    // the run draws none in the face parts.
    if (l.esviaje) {
      if (cara == CaraZize4::superior) lee_num_secc_arm_riostra(l.familias_riostra);
      l.familias_riostra = 0;
    }
    dibuja_cara_zize4(f, cara, l, r, false);
    if (l.tipologia == 0) dibuja_bloque_losa_zize4(f, l, r);
    escribe_rem_final_cdl(f, "PLANTA");
  });
}

// A skewed-diaphragm part, RES or REI: only the diaphragm entries.
void dibuja_parte_riostras_zize4(const char* parte, CaraZize4 cara, LimitesZize4& l,
                                 RegistrosZize4& r) {
  entra_carpeta_programa_tablero();
  escribe_parte_cdl(parte, crea_fichero_cdl_tablero, [&](TArchivoTexto& f) {
    borra_memo_menu();
    escribe_mensaje_menu(kMemoRiostrasZize4);
    dibuja_planta_zize4(f, l, r);
    lee_num_secc_arm_riostra(l.familias_riostra);
    l.familias_intermedias = 0;
    dibuja_cara_zize4(f, cara, l, r, true);
    dibuja_riostras_zize4(f, l, r, true);
    escribe_rem_final_cdl(f, "PLANTA");
  });
}

}  // namespace

void inicializa_limites_zize4(LimitesZize4& l) {
  inicializa_limites_programa_tablero(l, "ZIZE4");
  l.familias_intermedias = 0;
  l.familias_riostra = kMaxFamiliasRiostra;
  l.tipologias = kMaxTipologiasArmadura;
  l.lineas_tipologia = kLineasTipologiaZize4;
}

void lee_cantidades_zize4(LimitesZize4& l) {
  entra_carpeta_programa_tablero();
  lee_cantidades_armadura_programa_tablero(l);
  lee_num_tipos_pila(l.tipos_pila);
  lee_num_tipos_arm_transversal(l.tipologias);
  l.esviaje = comprueba_esviaje_re1_tablero();
  lee_tipologia_puente(l.tipologia);
}

void crea_cdl_armadura_planta_tablero(int opcion) {
  const EjecucionProgramaTablero ejecucion;
  LimitesZize4 limites;
  inicializa_limites_zize4(limites);
  lee_cantidades_zize4(limites);
  auto r = std::make_unique<RegistrosZize4>();
  abre_armadura_programa_tablero(limites, r->armadura, r->lista, r->atributos, r->extremos,
                                 r->simbolos);
  entra_carpeta_programa_tablero();

  const auto parte = [opcion](int codigo) {
    return dibuja_parte_programa_tablero(opcion, kCodigoArmaduraPlantaTodo, codigo);
  };
  if (parte(kCodigoArmaduraPlantaSuperior))
    dibuja_parte_cara_zize4("LSU", CaraZize4::superior, limites, *r);
  if (parte(kCodigoArmaduraPlantaInferior))
    dibuja_parte_cara_zize4("LIN", CaraZize4::inferior, limites, *r);
  const bool riostras_esviadas = limites.esviaje && limites.tipologia == 0;
  if (riostras_esviadas && parte(kCodigoArmaduraPlantaRiostraSuperior))
    dibuja_parte_riostras_zize4("RES", CaraZize4::superior, limites, *r);
  if (riostras_esviadas && parte(kCodigoArmaduraPlantaRiostraInferior))
    dibuja_parte_riostras_zize4("REI", CaraZize4::inferior, limites, *r);

  libera_simbolos_tablero(r->simbolos);
  libera_extremos_dibujo(r->extremos);
  libera_atributos_tablero(r->atributos);
  escribe_mensaje_menu(" ");
  muestra_mensaje(kMensajeFinZize4);
}

void instala_programa_armadura_planta_tablero() {
  ConductoresPlanos.crea_cdl_armadura_planta_tablero = [](int opcion) {
    crea_cdl_armadura_planta_tablero(opcion);
  };
}
