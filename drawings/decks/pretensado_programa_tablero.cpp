// The prestress geometry drawing program's run.

#include "drawings/decks/pretensado_programa_tablero.hpp"

#include <memory>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/alzado_cables_tablero.hpp"
#include "drawings/decks/cables_planta_tablero.hpp"
#include "drawings/decks/cuadro_materiales_tablero.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/definicion_planta_pretensado_tablero.hpp"
#include "drawings/decks/hojas_secciones_tablero.hpp"
#include "drawings/decks/lectura_apoyos_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/lectura_pretensado_tablero.hpp"
#include "drawings/decks/notas_pretensado_tablero.hpp"
#include "drawings/decks/planta_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/decks/replanteo_cables_tablero.hpp"
#include "drawings/decks/rotulos_planta_tablero.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr const char* kMensajeFinZize1 = "Se ha finalizado la creación de archivos CDL, ZUzi1";
constexpr const char* kMensajeSinPretensadoZize1 = "Es un tablero sin pretensado";

// The scratch files the drawers write into the project folder and erase when they are done.
constexpr const char* kTemporalesZize1[] = {"T_r_rep.txt", "Tesado.txt"};

// The deck records of one run: created on every call, cleared, read and released by the drawers.
struct RegistrosZize1 {
  // One set of records serves the parts of a run in turn. What one part leaves in them is still
  // there when the next starts, so a part should count only on what its own reader and drawers
  // have filled.
  Reg_SeccionesTablero secciones;
  Reg_LucesTablero luces;
  Reg_ApoyosTablero apoyos;
  Reg_PilasTablero pilas;
  Reg_TiposPila tipos;
  Reg_AligeramientosTablero aligeramientos;
  Reg_HuecosTablero huecos;
  Reg_CablePx cable_px;
  Reg_SeccionesDibujo dibujo;
  Reg_FamiliasCables familias;
  Reg_PlacasTablero placas;
  Reg_AtribDXF atributos;
  Reg_ExtremosDibujo extremos;
  Reg_Simbolos simbolos;
  // Starts null. The drawers are handed the pointer itself by reference, as a unique_ptr cannot be
  // copied, so the first part that uses it meets a null pointer and not an empty record.
  std::unique_ptr<Reg_MaterialesTablero> materiales;
};

// A run that ends part-way leaves none of the drawers' scratch files behind, in the current folder
// or the project folder.
void borra_temporales_zize1() {
  // The current folder is asked for at the moment of cleaning, since the run may have stopped in
  // either place. When both are the same folder, the second pass finds the names already handled.
  std::string carpetas[] = {carpeta_actual(), CarpetaTrabajoPlanos};
  for (std::string c : carpetas) {
    // An empty entry must be skipped before back() is called on it. With the separator added it
    // would also turn into "\Tesado.txt", a path at the root of the drive.
    if (c.empty()) continue;
    if (c.back() != '\\') c += '\\';
    for (const char* t : kTemporalesZize1) borra_fichero(c + t);
  }
}

// The general data, the counts derived from them and the number of cable families: what the parts
// that size no deck table read.
void lee_cantidades_generales_zize1(LimitesZize1& l) {
  lee_cantidades_generales_programa_tablero(l);
  lee_num_familias_pretensado(l.familias);
}

// The no-prestress stop after a part's reader: without cable families the box is shown and the
// run ends there.
bool tiene_pretensado_zize1(const LimitesZize1& l) {
  // Valid only after the part's reader has run: until then familias holds the table maximum set by
  // inicializa_limites_zize1, not the job's count. The false travels up through
  // dibuja_partes_zize1 and ends the run without the finished message.
  if (l.familias != 0) return true;
  muestra_mensaje(kMensajeSinPretensadoZize1);
  return false;
}

// Takes a snapshot of the limits, so it has to be built after lee_cantidades_alzado_zize1 and
// before lee_cantidades_cuadro_zize1 changes vanos_luces.
CuentasAlzadoTablero cuentas_alzado_zize1(const LimitesZize1& l) {
  CuentasAlzadoTablero c;
  c.numero_familias = l.familias;
  c.puntos_cable = l.puntos;
  c.numero_secciones = l.secciones;
  c.vanos_luces = l.vanos_luces;
  c.tramos_aligerados = l.tramos_aligerados;
  c.grupos_huecos = l.grupos_huecos;
  c.huecos_grupo = l.huecos_grupo;
  c.filas_apoyo = l.filas_apoyo;
  c.aparatos_apoyo = l.aparatos_apoyo;
  return c;
}

// The shared helper receives the number of prestress sections as its section count, not
// l.secciones. The two cable counts are then filled in on top of its result.
CantidadesSeccionesTablero cantidades_secciones_zize1(const LimitesZize1& l) {
  CantidadesSeccionesTablero c = cantidades_secciones_programa_tablero(l, l.secciones_pretensado);
  c.familias = l.familias;
  c.cables_familia = l.cables_familia;
  return c;
}

// Each part: false when the no-prestress stop ended the run before its script was created.

bool dibuja_alzado_zize1(LimitesZize1& l, RegistrosZize1& r) {
  lee_cantidades_alzado_zize1(l);
  if (!tiene_pretensado_zize1(l)) return false;
  entra_carpeta_programa_tablero();
  escribe_parte_cdl("-A1", abre_archivo_cdl, [&](TArchivoTexto& f) {
    const double x0 = 0.0;
    const double y0 = 0.0;
    // y0 is passed before x0. With both at 0.0 the order makes no difference to the drawing, but
    // it will once either origin is moved.
    dibuja_alzado_pretensado(f, l.vanos, l.divisiones, y0, x0, l.nombre_programa, l.tipologia,
                             cuentas_alzado_zize1(l), r.familias, r.aligeramientos, r.huecos,
                             r.extremos, r.atributos, r.cable_px, r.secciones, r.luces, r.apoyos,
                             r.simbolos, l.entrega);
    // The limits are read again between the two drawings because the setting-out table takes
    // vanos_luces equal to the span count. The elevation above already has its own copy of the
    // earlier value. The change stays in l after this part.
    lee_cantidades_cuadro_zize1(l);
    escribe_mensaje_menu("Dibujando Cuadro de Replanteo");
    dibuja_cuadro_replanteo_cables(f, l.entrega, r.familias, r.cable_px, r.atributos, r.extremos,
                                   l.familias, l.puntos, l.vanos, l.divisiones, r.luces,
                                   l.vanos_luces);
    borra_memo_menu();
  });
  return true;
}

bool dibuja_secciones_zize1(LimitesZize1& l, RegistrosZize1& r) {
  lee_cantidades_secciones_zize1(l);
  if (!tiene_pretensado_zize1(l)) return false;
  entra_carpeta_programa_tablero();
  escribe_parte_cdl("-C1", abre_archivo_cdl, [&](TArchivoTexto& f) {
    RegistrosSeccionesTablero rs{r.secciones, r.luces,  r.apoyos,    r.aligeramientos, r.huecos,
                                 r.cable_px,  r.dibujo, r.atributos, r.extremos,       r.simbolos};
    // This bundle carries the materials pointer, which dibuja_materiales_zize1 also hands to its
    // drawers later in the same run.
    RegistrosPretensadoTablero rp{r.familias, r.placas, r.materiales};
    dibuja_secciones_pretensado(f, cantidades_secciones_zize1(l), rs, rp);
  });
  return true;
}

bool dibuja_materiales_zize1(LimitesZize1& l, RegistrosZize1& r) {
  lee_cantidades_materiales_zize1(l);
  if (!tiene_pretensado_zize1(l)) return false;
  entra_carpeta_programa_tablero();
  escribe_parte_cdl("-D1", abre_archivo_cdl, [&](TArchivoTexto& f) {
    dibuja_cuadro_materiales(f, r.atributos, r.materiales, r.extremos);
    dibuja_notas_pretensado(f, r.atributos, r.familias, r.materiales, l.familias, l.puntos);
  });
  return true;
}

bool dibuja_tabla_cables_zize1(LimitesZize1& l, RegistrosZize1& r) {
  lee_cantidades_tabla_cables_zize1(l);
  if (!tiene_pretensado_zize1(l)) return false;
  entra_carpeta_programa_tablero();
  escribe_parte_cdl("-E1", abre_archivo_cdl, [&](TArchivoTexto& f) {
    dibuja_definicion_pretensado_planta(f, r.atributos, r.familias, r.extremos, l.familias,
                                        l.puntos, l.vanos, l.divisiones);
  });
  return true;
}

bool dibuja_planta_zize1(LimitesZize1& l, RegistrosZize1& r) {
  lee_cantidades_planta_zize1(l);
  if (!tiene_pretensado_zize1(l)) return false;
  entra_carpeta_programa_tablero();
  escribe_parte_cdl("-F1", abre_archivo_cdl, [&](TArchivoTexto& f) {
    OpcionesPlantaTablero opciones;
    opciones.tipologia = l.tipologia;
    opciones.plano_armadura = false;
    opciones.esviado = l.esviaje;
    // Built once, after the reader, so that the plan and the point numbering work with identical
    // counts.
    const CuentasPlantaTablero c = cuentas_planta_programa_tablero(l);
    // The plan comes first because it stores the end points of the deck axis in extents 11 to 14,
    // and the same r.extremos then goes to numera_puntos_planta.
    dibuja_planta_tablero(f, l.entrega, r.aligeramientos, opciones, c, r.pilas, r.tipos, r.huecos,
                          r.extremos, r.atributos, r.secciones, r.luces, r.apoyos);
    numera_puntos_planta(f, r.secciones, r.atributos, c, r.extremos);
    dibuja_cables_planta(f, r.familias, r.secciones, l.vanos, l.divisiones, l.familias,
                         r.atributos);
    escribe_rem_final_cdl(f, "PLANTA");
  });
  return true;
}

// The parts in their order; false when the no-prestress stop ended the run.
bool dibuja_partes_zize1(int opcion, LimitesZize1& l, RegistrosZize1& r) {
  const auto parte = [opcion](int codigo) {
    return dibuja_parte_programa_tablero(opcion, kCodigoPretensadoTableroTodo, codigo);
  };
  // The && keeps two cases apart: a part that was not chosen is skipped and the run goes on, while
  // a chosen part that returns false stops it. With zero families, the first chosen part shows the
  // box and the later ones are not tried, so it appears once.
  if (parte(kCodigoPretensadoTableroAlzado) && !dibuja_alzado_zize1(l, r)) return false;
  if (parte(kCodigoPretensadoTableroSecciones) && !dibuja_secciones_zize1(l, r)) return false;
  if (parte(kCodigoPretensadoTableroMateriales) && !dibuja_materiales_zize1(l, r)) return false;
  if (parte(kCodigoPretensadoTableroTablaCables) && !dibuja_tabla_cables_zize1(l, r)) return false;
  if (parte(kCodigoPretensadoTableroPlanta) && !dibuja_planta_zize1(l, r)) return false;
  return true;
}

}  // namespace

// The cable and section limits start at the table maxima, and the readers replace them with the
// job's counts part by part.
void inicializa_limites_zize1(LimitesZize1& l) {
  inicializa_limites_programa_tablero(l, "ZIZE1");
  l.familias = kMaxFamiliasCables;
  l.cables_total = kMaxCablesFamilia;
  l.cables_familia = kMaxCablesFamilia;
  l.secciones_pretensado = kMaxSeccionesDibujo;
}

void lee_cantidades_alzado_zize1(LimitesZize1& l) {
  lee_cantidades_tablero_programa_tablero(l);
  lee_num_familias_pretensado(l.familias);
  lee_num_tipos_pila(l.tipos_pila);
}

void lee_cantidades_cuadro_zize1(LimitesZize1& l) {
  lee_cantidades_generales_zize1(l);
  // Assigned after the general reader so that it follows the span count just left in l.vanos.
  l.vanos_luces = l.vanos;
}

void lee_cantidades_secciones_zize1(LimitesZize1& l) {
  lee_cantidades_tablero_programa_tablero(l);
  lee_num_familias_pretensado(l.familias);
  // Needs familias from the line above. It also runs when that count is 0, because the
  // no-prestress stop is checked only after the whole reader has finished.
  lee_maximo_cables_familia(l.familias, l.cables_total, l.cables_familia);
  lee_num_secciones_pretensado(l.secciones_pretensado);
}

void lee_cantidades_materiales_zize1(LimitesZize1& l) { lee_cantidades_generales_zize1(l); }

void lee_cantidades_tabla_cables_zize1(LimitesZize1& l) { lee_cantidades_generales_zize1(l); }

void lee_cantidades_planta_zize1(LimitesZize1& l) {
  lee_cantidades_tablero_programa_tablero(l);
  lee_num_familias_pretensado(l.familias);
  lee_maximo_cables_familia(l.familias, l.cables_total, l.cables_familia);
  lee_num_tipos_pila(l.tipos_pila);
  // Becomes opciones.esviado in dibuja_planta_zize1, so the skew must be settled before the plan
  // options are filled.
  l.esviaje = comprueba_esviaje_re1_tablero();
}

// Sets the limits and records to their starting state, enters the project folder and draws the
// chosen parts. There are three ways out: the normal end with its closing box, the quiet return
// when there is no prestress, and an exception that is passed on after the scratch files are
// erased.
void crea_cdl_pretensado_tablero(int opcion) {
  // Declared first, so it is destroyed last and outlives the limits and records on every way out.
  const EjecucionProgramaTablero ejecucion;
  LimitesZize1 limites;
  inicializa_limites_zize1(limites);
  auto r = std::make_unique<RegistrosZize1>();
  inicializa_atributos_tablero(r->atributos);
  inicializa_extremos_dibujo(r->extremos);
  inicializa_simbolos_tablero(r->simbolos);
  entra_carpeta_programa_tablero();

  try {
    if (!dibuja_partes_zize1(opcion, limites, *r)) return;
  } catch (...) {
    // Reached only through an exception; the bare throw below passes the same one on to the
    // caller.
    borra_temporales_zize1();
    throw;
  }

  // Released in the reverse order of the three initialisations above.
  libera_simbolos_tablero(r->simbolos);
  libera_extremos_dibujo(r->extremos);
  libera_atributos_tablero(r->atributos);
  escribe_mensaje_menu("fin.....  ");
  muestra_mensaje(kMensajeFinZize1);
}

void instala_programa_pretensado_tablero() {
  // The menu side reaches the program through this stored function, so the installation has to run
  // before the entry is called.
  ConductoresPlanos.crea_cdl_pretensado_tablero = [](int opcion) {
    crea_cdl_pretensado_tablero(opcion);
  };
}
