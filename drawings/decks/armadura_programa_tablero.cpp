// The deck reinforcement drawing program's run.

#include "drawings/decks/armadura_programa_tablero.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "common/avisos.hpp"
#include "drawings/decks/apertura_armadura_tablero.hpp"
#include "drawings/decks/armadura_longitudinal_alzado_tablero.hpp"
#include "drawings/decks/armadura_zonas_seccion_tablero.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/decks/cuadro_materiales_tablero.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/lectura_apoyos_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/lectura_pretensado_tablero.hpp"
#include "drawings/decks/reinforcement/alzado_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/cercos_seccion_tablero.hpp"
#include "drawings/decks/reinforcement/comprobaciones_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/contorno_seccion_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "drawings/decks/reinforcement/planta_transversal_tablero.hpp"
#include "drawings/decks/reinforcement/riostra_seccion_tablero.hpp"
#include "drawings/decks/reinforcement/zonas_seccion_tablero.hpp"
#include "drawings/decks/rotulos_armadura_seccion_tablero.hpp"
#include "drawings/decks/secciones_contorno_tablero.hpp"
#include "drawings/decks/simbolos_tablero.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr const char* kMensajeFinZize2 = "Se ha finalizado la creación de Archivos CDL, ZEze2";
constexpr const char* kMemoSinSeccionesZize2 = "No hay secciones a dibujar";
constexpr const char* kMemoDibujandoSeccionesZize2 = "Dibujando Secciones ";

// Bar lines read for each typology.
constexpr int kLineasTipologiaZize2 = 6;

// The layout of the section sheet: after a section's longitudinal labels the title goes 3.8 below
// the top of its face (its level 9.8 further down) and the next section 17.0 below the title.
constexpr double kBajadaTituloZize2 = 3.8;
constexpr double kNivelTituloZize2 = 9.8;
constexpr double kSeparacionSeccionesZize2 = 17.0;

// The deck records of one run: created on every call, cleared, read and released part by part.
struct RegistrosZize2 {
  // The order of use matters: armadura, lista, atributos, extremos and simbolos are handed to
  // abre_armadura_programa_tablero once and serve the parts after it, while the deck tables are
  // set up and released inside the elevation part and again inside the section part.
  Reg_SeccionesTablero secciones;
  Reg_LucesTablero luces;
  Reg_ApoyosTablero apoyos;
  Reg_AligeramientosTablero aligeramientos;
  Reg_HuecosTablero huecos;
  Reg_CablePx cable_px;
  Reg_SeccionesDibujo dibujo;
  TAbscisasSeccionesDibujo abscisas_dibujo;
  Reg_ArmaduraPasivaTransversal armadura;
  Reg_ListaBarras lista;
  // One pair of outline arrays serves the section sheet: the zone drawer, the stirrup or diaphragm
  // drawer and the longitudinal labels of a section take them in that order.
  TContornoSeccion contorno_x;
  TContornoSeccion contorno_y;
  Reg_AtribDXF atributos;
  Reg_ExtremosDibujo extremos;
  Reg_Simbolos simbolos;
  // Empty until the materials part, which hands the pointer itself to dibuja_cuadro_materiales;
  // nothing here allocates it beforehand.
  std::unique_ptr<Reg_MaterialesTablero> materiales;
};

// The width divisor of section n: for a diaphragm section |cos a| with a the angle of its section
// line to the normal of the axis, a = (100 - (azimuth of the axis - azimuth of the section)) in
// grads; 1 for any other section.
double divisor_esviaje_zize2(const Reg_SeccionesTablero& secciones, int n) {
  const Reg_SeccionTablero& s = secciones.secciones[n];
  // The flag is read from the table at the time of the call, so the divisor is right only once
  // dibuja_seccion_zize2 has settled whether the section is a diaphragm.
  if (!s.riostra) return 1.0;
  // With the axis at 100 grads and the section at 20, the difference is 80 and a is 20 grads, or
  // 0.314 rad. The divisor is then 0.951, and a 10 m width is drawn 10.51 m wide. A section square
  // to the axis has a difference of 100 and gives 1.
  const double a = (100.0 - (s.acimut_eje - s.acimut_seccion)) * std::numbers::pi / 200.0;
  // A section azimuth taken in the opposite sense turns a by 200 grads and flips the sign of the
  // cosine; the absolute value keeps the drawn widths positive.
  return std::fabs(std::cos(a));
}

// The outline of the k-th section to draw at the drawing offsets, with the section's divisor:
// the one-entry outline of the section sheets.
void dibuja_contorno_seccion_dibujar(TArchivoTexto& f, Reg_AtribDXF& atrib, int k,
                                     const Reg_SeccionesDibujo& dibujo,
                                     const Reg_SeccionesTablero& secciones, double x0, double y0,
                                     Reg_Simbolos& puntos, Reg_ExtremosDibujo& extremos) {
  escribe_mensaje_menu(kMemoDibujandoSeccionesZize2);
  // k counts the entries of the list of sections to draw, while n is the index in the deck's
  // section table that the geometry is read with.
  const int n = dibujo.secciones[k].seccion;
  dibuja_contorno_seccion(f, atrib, n, secciones, divisor_esviaje_zize2(secciones, n), x0, y0,
                          puntos, extremos);
  borra_memo_menu();
}

// ---- Elevation (-A2) ----

void dibuja_alzado_zize2(LimitesZize2& l, RegistrosZize2& r) {
  entra_carpeta_programa_tablero();
  escribe_parte_cdl("-A2", abre_archivo_cdl, [&](TArchivoTexto& f) {
    const double x0 = 0.0;
    const double y0 = 0.0;
    Reg_AtribDXF& a = r.atributos;
    // This call takes y0 before x0, unlike the drawers further down that receive both.
    dibuja_alzado_armadura_tablero(f, a, r.extremos, l, y0, x0, r.aligeramientos, r.huecos,
                                   r.secciones, r.luces, r.apoyos, r.cable_px);

    // The drawers below take these tables already filled, so each is first set up with the run's
    // counts and then read.
    inicializa_secciones_tablero(r.secciones, l.secciones);
    // A deck of n spans has n + 1 support lines, so 3 spans need 4 entries; the release at the end
    // passes the same number.
    inicializa_apoyos_tablero(r.apoyos, l.vanos + 1, l.aparatos_apoyo, l.filas_apoyo);
    inicializa_luces_tablero(r.luces, l.vanos);
    inicializa_cable_px(r.cable_px, l.puntos);
    lee_secciones_tablero(l.vanos, l.divisiones, r.secciones);
    lee_apoyos_tablero(l.vanos, r.apoyos);
    lee_luces_tablero(l.vanos, l.divisiones, r.luces);
    // Takes the span table, so it has to follow lee_luces_tablero.
    calcula_cable_px(l.vanos, l.divisiones, r.cable_px, r.luces);

    const int ni = l.familias_intermedias;
    const int nr = l.familias_riostra;
    const double s = l.entrega;
    // Has a meaning only after the spans have been read above.
    const double longitud = r.luces.longitud_total;
    rotula_tipologias_int_sup(f, a, r.armadura, ni, y0);
    rotula_barras_familias_int(f, a, r.armadura, ni, r.lista, y0, s, longitud, l.esviaje);
    dibuja_linea_armadura_superior(f, a, x0, y0, longitud);
    acota_familias_int_alzado(f, a, r.armadura, ni, y0);
    dibuja_armadura_central_superior(f, a, r.lista, r.luces, y0);
    rotula_tipologias_rio_sup(f, a, r.armadura, nr, y0, l.esviaje);
    rotula_barras_familias_rio(f, a, r.armadura, nr, r.lista, y0, s, l.esviaje);
    acota_familias_rio_alzado(f, a, r.armadura, nr, y0, l.esviaje);
    acota_entregas_armadura(f, a, r.secciones, r.cable_px, y0, s);
    // The greatest depth over the sections is needed from here on: the bottom-face drawers and the
    // bar, diaphragm and stirrup drawers below take it, while the top-face ones above do not.
    const double canto = calcula_canto_maximo_secciones(r.secciones);
    cierra_armadura_extremos(f, a, x0, y0, s, r.secciones, r.cable_px);
    rotula_tipologias_int_inf(f, a, r.armadura, ni, y0, canto);
    dibuja_armadura_inferior_alzado(f, a, y0, r.secciones, r.luces, r.cable_px, r.apoyos);
    rotula_barras_familias_int_inf(f, a, r.armadura, ni, r.lista, y0, s, longitud, canto,
                                   r.secciones, r.cable_px);
    dibuja_armadura_central_inferior(f, a, r.lista, r.luces, y0, canto, r.secciones, r.cable_px,
                                     r.apoyos);
    // A reference into the record, not a copy: it must not be used after libera_cable_px below.
    const TAbscisasPuntosTablero& px = *r.cable_px;
    const int nt = r.armadura.numero_tipologias;
    dibuja_barras_pasivas_alzado(f, x0, y0, a, s, r.lista, l.tipologia, canto, px, r.secciones,
                                 r.armadura, ni, nt, r.armadura.tipologias, l.lineas_tipologia);
    rotula_tipologias_rio_inf(f, a, r.armadura, nr, y0, canto);
    rotula_barras_familias_rio_inf(f, a, r.armadura, nr, r.lista, y0, s, canto, r.secciones,
                                   r.cable_px);
    dibuja_barras_riostras_alzado(f, x0, y0, a, s, r.lista, l.tipologia, canto, px, r.secciones,
                                  r.armadura, nr, nt, r.armadura.tipologias, l.lineas_tipologia,
                                  r.apoyos);
    dibuja_cercos_riostras_alzado(f, x0, y0, a, s, r.lista, canto, r.armadura, nr, nt,
                                  r.armadura.tipologias, l.lineas_tipologia);

    // Released in the reverse order of their setup. The reinforcement entries and the bar list
    // stay, because the section part still reads them.
    libera_cable_px(r.cable_px);
    libera_luces_tablero(r.luces);
    libera_apoyos_tablero(r.apoyos, l.vanos + 1, l.filas_apoyo, l.aparatos_apoyo);
    libera_secciones_tablero(r.secciones);
  });
}

// ---- Cross-sections (-B2) ----

// One section to draw, entry k, between its REM lines. The section's own place is (0, y0) on
// entry; y0 comes back at the level where the next section starts.
void dibuja_seccion_zize2(TArchivoTexto& f, const LimitesZize2& l, RegistrosZize2& r, int k,
                          double& y0) {
  Reg_AtribDXF& a = r.atributos;
  const int n = r.dibujo.secciones[k].seccion;
  const double x = r.abscisas_dibujo[k];
  // Keeps the level of the outline's top, since y0 is later moved to the title and then to the
  // next section while the outline may still have to be computed again at its first place.
  const double y_seccion = y0;
  double x0 = 0.0;
  bool tipologia_riostra = false;
  // Gives the typology code that names the REM lines and the title and that the zone and stirrup
  // drawers receive; tipologia_riostra starts false and is used below to settle the diaphragm
  // flag.
  const std::string codigo = busca_tipo_armado_abscisa(
      x, r.armadura, l.familias_intermedias, l.familias_riostra, 0, tipologia_riostra);

  // A section in a voided stretch is never a diaphragm section; without voided stretches a
  // diaphragm typology makes it one; otherwise the section files decide.
  Reg_SeccionTablero& seccion = r.secciones.secciones[n];
  // Stretches count from 1 and both ends belong to them: with a stretch from 10 to 20, a section
  // at 20 is inside. If x falls in none of them, the flag read from the files stays.
  if (r.aligeramientos.numero_tramos > 0) {
    for (int t = 1; t <= r.aligeramientos.numero_tramos; ++t) {
      const TramoAligeradoTablero& tramo = r.aligeramientos.tramos[t];
      if (tramo.abscisa_inicial <= x && x <= tramo.abscisa_final) {
        seccion.riostra = false;
        break;
      }
    }
  } else if (tipologia_riostra) {
    // Written into the shared section table, not into a local copy, so that the outline and the
    // divisor, which look the section up again by n, see the same decision.
    seccion.riostra = true;
  }
  // Copied after the adjustment above, so the three diaphragm branches below agree, and the
  // outline swapped in for the labels is put back for the same sections.
  const bool riostra = seccion.riostra;

  escribe_rem_cdl(f, "SECCIONES-" + codigo);
  dibuja_contorno_seccion_dibujar(f, a, k, r.dibujo, r.secciones, x0, y0, r.simbolos, r.extremos);

  // Computed after the flag is settled; the same value divides the outline's widths and the two
  // edges below.
  const double c = divisor_esviaje_zize2(r.secciones, n);
  const double w1 = seccion.geometria[1];
  const double w2 = seccion.geometria[2];
  // The two edges of a width w2 centred in a width w1. With w1 = 12, w2 = 6 and c = 1 they fall at
  // 3 and 9; with c = 0.8 they spread to 3.75 and 11.25, in step with the skewed outline.
  const double xl = x0 + (w1 - w2) / (2.0 * c);
  const double xr = x0 + (w1 + w2) / (2.0 * c);

  // The point record holds the outline already at its place, and the zone and label drawers move
  // it by the offsets they are given: they get none, so nothing is moved twice.
  double dx = 0.0;
  double dy = 0.0;
  dibuja_armadura_zonas_seccion(f, a, r.contorno_x, r.contorno_y, r.simbolos, dx, dy, x, codigo,
                                r.armadura, l.familias_intermedias, l.familias_riostra,
                                l.lineas_tipologia, l.tipologia, r.lista);

  const int ni = l.familias_intermedias;
  const int nr = l.familias_riostra;
  const int g = l.lineas_tipologia;
  // The diaphragm test comes first, so a diaphragm section gets its own cage whatever the void
  // tables hold.
  if (riostra) {
    dibuja_armado_seccion_riostra(f, a, k, x0, y0, r.contorno_x, r.contorno_y, x, r.lista,
                                  r.armadura, ni, nr, g, codigo);
  } else if (r.huecos.numero_grupos > 0 &&
             esta_en_tramo_aligerado((*r.cable_px)[2 * n - 1], r.aligeramientos)) {
    // Section n sits at point 2n - 1 of the abscissa table (section 1 at point 1, section 2 at
    // point 3), which is how 1291 sections give 2581 points. The stretch test uses that abscissa,
    // not the listed x.
    dibuja_cercos_seccion_aligerada(f, a, k, x0, y0, r.contorno_x, r.contorno_y, x, r.lista,
                                    r.armadura, ni, nr, g, r.huecos, r.secciones, codigo,
                                    r.aligeramientos);
    dibuja_cercos_aligerada_bis(f, a, k, x0, y0, r.contorno_x, r.contorno_y, x, r.lista,
                                r.armadura, ni, nr, g, r.huecos, r.secciones, codigo,
                                r.aligeramientos);
  } else {
    // Also reached by a section inside a voided stretch when the deck has no void groups, since
    // the condition above asks for both.
    dibuja_cercos_seccion_maciza(f, a, k, x0, y0, r.contorno_x, r.contorno_y, x, r.lista,
                                 r.armadura, ni, nr, g, codigo);
  }

  // A diaphragm section's longitudinal bars are labelled on the outline of the section next to
  // it inside the span, placed where the diaphragm section is.
  if (riostra) {
    // Replaces the section numbers in the list, so entry k now names the neighbouring section
    // while n still names the diaphragm one.
    lee_secciones_mixtas_dibujo_armado(r.dibujo, l.divisiones, l.vanos, r.luces);
    // Uses y_seccion and the diaphragm's own divisor c, so the neighbour's outline takes the place
    // and the skew stretch of the section already drawn.
    calcula_contorno_seccion_tablero(x0, y_seccion, c, r.dibujo.secciones[k].seccion,
                                     r.secciones, r.simbolos, r.extremos);
  }
  dx = 0.0;
  dy = 0.0;
  // dx and dy go in as zero because the points are already in place; dy comes back with the level
  // that the title is placed from.
  dibuja_armadura_longitudinal_seccion(f, a, r.contorno_x, r.contorno_y, r.simbolos, dx, dy, x,
                                       r.lista, r.luces, l.tipologia, xl, xr);
  // The labels leave the middle of the top face, where the title is measured from.
  y0 = dy;

  // Undoes the neighbour numbers read above. Without it the next entry would look up the section
  // beside its own.
  lee_secciones_mixtas_dibujo(r.dibujo, l.divisiones, l.vanos, r.luces);
  if (riostra) {
    // The title drawer takes the point and extent records, so they must describe the diaphragm
    // section again, not the neighbour used for the labels.
    calcula_contorno_seccion_tablero(x0, y_seccion, c, n, r.secciones, r.simbolos, r.extremos);
  }

  y0 -= kBajadaTituloZize2;
  // Set after the last outline computation, which is given the same record. For a second section
  // whose top face is at -20.8, y0 is -24.6 here, the title level is -34.4 and the next section
  // starts at -41.6.
  r.extremos[2] = y0 - kNivelTituloZize2;
  escribe_titulo_seccion_armadura(f, a, codigo, r.simbolos, r.extremos);
  escribe_rem_cdl(f, "FINAL.SECCIONES-" + codigo);
  y0 -= kSeparacionSeccionesZize2;
}

void dibuja_secciones_zize2(LimitesZize2& l, RegistrosZize2& r) {
  // Reads the counts again for this part, including the number of sections to draw, which until
  // now held the table limit.
  lee_cantidades_secciones_zize2(l);
  if (l.secciones_dibujo == 0) {
    borra_memo_menu();
    escribe_mensaje_menu(kMemoSinSeccionesZize2);
    // Leaves before escribe_parte_cdl, so no script is opened for an empty list.
    return;
  }
  entra_carpeta_programa_tablero();
  escribe_parte_cdl("-B2", abre_archivo_cdl, [&](TArchivoTexto& f) {
    int abscisas = 0;
    lee_abscisas_secciones_dibujo(abscisas, r.abscisas_dibujo);
    // Carried by reference through the loop: each section leaves it at the starting level of the
    // next.
    double y0 = 0.0;

    inicializa_alig_tramos_tablero(r.aligeramientos, l.tramos_aligerados);
    inicializa_alig_huecos_tablero(r.huecos, l.grupos_huecos, l.huecos_grupo);
    inicializa_apoyos_tablero(r.apoyos, l.vanos + 1, l.aparatos_apoyo, l.filas_apoyo);
    inicializa_secciones_tablero(r.secciones, l.secciones);
    inicializa_luces_tablero(r.luces, l.vanos);
    inicializa_cable_px(r.cable_px, l.puntos);
    inicializa_secciones_dibujo(r.dibujo, l.secciones_dibujo);
    // Fills both void records, so both must have been set up before it.
    lee_aligeramientos_tablero(r.aligeramientos, r.huecos);
    lee_apoyos_tablero(l.vanos, r.apoyos);
    lee_luces_tablero(l.vanos, l.divisiones, r.luces);
    lee_secciones_tablero(l.vanos, l.divisiones, r.secciones);
    calcula_cable_px(l.vanos, l.divisiones, r.cable_px, r.luces);
    // Takes the span table, so it follows lee_luces_tablero.
    lee_secciones_mixtas_dibujo(r.dibujo, l.divisiones, l.vanos, r.luces);

    // Every entry has its abscissa: the abscissa list holds the same block's lines.
    const int numero = std::min(r.dibujo.numero, abscisas);
    for (int k = 1; k <= numero; ++k) dibuja_seccion_zize2(f, l, r, k, y0);

    // Released in exact reverse order of the setup, with the same counts; a table added above
    // needs its release at the matching place here.
    libera_secciones_dibujo(r.dibujo);
    libera_cable_px(r.cable_px);
    libera_luces_tablero(r.luces);
    libera_secciones_tablero(r.secciones);
    libera_apoyos_tablero(r.apoyos, l.vanos + 1, l.filas_apoyo, l.aparatos_apoyo);
    libera_alig_huecos_tablero(r.huecos, l.grupos_huecos);
    libera_alig_tramos_tablero(r.aligeramientos);
  });
}

// ---- Materials table (-D2) ----

void dibuja_materiales_zize2(LimitesZize2& l, RegistrosZize2& r) {
  lee_cantidades_materiales_zize2(l);
  entra_carpeta_programa_tablero();
  escribe_parte_cdl("-D2", abre_archivo_cdl, [&](TArchivoTexto& f) {
    dibuja_cuadro_materiales(f, r.atributos, r.materiales, r.extremos);
  });
}

}  // namespace

void inicializa_limites_zize2(LimitesZize2& l) {
  // Comes first, so that the values set below stand over whatever the shared setup gives the same
  // fields.
  inicializa_limites_programa_tablero(l, "ZIZE2");
  l.secciones_dibujo = kMaxSeccionesDibujo;
  // Starts at 0, unlike its diaphragm counterpart below, until lee_cantidades_zize2 reads the
  // entry counts.
  l.familias_intermedias = 0;
  l.familias_riostra = kMaxFamiliasRiostra;
  l.tipologias = kMaxTipologiasArmadura;
  l.lineas_tipologia = kLineasTipologiaZize2;
}

void lee_cantidades_zize2(LimitesZize2& l) {
  lee_cantidades_armadura_programa_tablero(l);
  // Kept in the limits because the elevation drawers take it for the bar labels, diaphragm symbols
  // and dimensions.
  l.esviaje = comprueba_esviaje_re1_tablero();
}

void lee_cantidades_secciones_zize2(LimitesZize2& l) {
  lee_cantidades_tablero_programa_tablero(l);
  lee_num_secc_dibujar_armado(l.secciones_dibujo);
}

void lee_cantidades_materiales_zize2(LimitesZize2& l) {
  lee_cantidades_generales_programa_tablero(l);
}

void crea_cdl_armadura_tablero(int opcion) {
  // Named so that it lives until the function returns; as an unnamed temporary it would end on
  // this very line.
  const EjecucionProgramaTablero ejecucion;
  LimitesZize2 limites;
  inicializa_limites_zize2(limites);
  lee_cantidades_zize2(limites);
  // Owned by the pointer, so the records are destroyed however the function is left, by return or
  // by exception.
  auto r = std::make_unique<RegistrosZize2>();
  // Has to come before any part, as the parts draw with the reinforcement entries, bar list and
  // attributes passed here; it also needs the counts read above.
  abre_armadura_programa_tablero(limites, r->armadura, r->lista, r->atributos, r->extremos,
                                 r->simbolos);
  entra_carpeta_programa_tablero();

  // Answers whether the chosen option covers a part, either by its own code or by the code for the
  // whole set.
  const auto parte = [opcion](int codigo) {
    return dibuja_parte_programa_tablero(opcion, kCodigoArmaduraTableroTodo, codigo);
  };
  if (parte(kCodigoArmaduraTableroAlzado)) dibuja_alzado_zize2(limites, *r);
  // Changes the shared limits by reading its counts again, so the materials part after it starts
  // from those values.
  if (parte(kCodigoArmaduraTableroSecciones)) dibuja_secciones_zize2(limites, *r);
  if (parte(kCodigoArmaduraTableroMateriales)) dibuja_materiales_zize2(limites, *r);

  // These three records are shared by the parts, so they are released after the last one and not
  // inside any of them.
  libera_simbolos_tablero(r->simbolos);
  libera_extremos_dibujo(r->extremos);
  libera_atributos_tablero(r->atributos);
  escribe_mensaje_menu(" ");
  muestra_mensaje(kMensajeFinZize2);
}

void instala_programa_armadura_tablero() {
  // The lambda captures nothing and just forwards the option, so the table entry depends on no
  // object that could go out of scope.
  ConductoresPlanos.crea_cdl_armadura_tablero = [](int opcion) {
    crea_cdl_armadura_tablero(opcion);
  };
}
