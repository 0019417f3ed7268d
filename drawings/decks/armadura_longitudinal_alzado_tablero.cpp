// The longitudinal elevation of the deck with its passive reinforcement: outline, typology marks,
// entry bar labels, stretch dimensions, bar lines and the central-zone bars.

#include "drawings/decks/armadura_longitudinal_alzado_tablero.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/decks/alzado_cables_tablero.hpp"
#include "drawings/decks/lectura_apoyos_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/lectura_pretensado_tablero.hpp"
#include "drawings/decks/reinforcement/comprobaciones_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "drawings/decks/reinforcement/planta_transversal_tablero.hpp"
#include "drawings/decks/simbolos_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Draws the deck elevation and lays its passive reinforcement over it: typology marks, bar labels,
// dimension rows and bar lines. dibuja_alzado_armadura_tablero loads the deck tables, draws the
// outline and releases them at its end, so the routines that take sections, deck points or
// supports need those tables filled by their caller. The drawing routines write into the same open
// script and change the shared attribute record without restoring it. The bar list is working
// storage, refilled for every labelled entry. Levels along the soffit come from
// nivel_sobre_intrados.
constexpr double kMedioPiArmadura = std::numbers::pi / 2.0;
constexpr double kAnchoCaracterArmadura = 0.18;  // character width of the labels

using Tramo = Reg_ArmaduraPasivaTransversal::Tramo;

void linea_armadura(TArchivoTexto& f, Reg_AtribDXF& a, double x1, double y1, double x2,
                    double y2) {
  escribe_linea_cdl(f, a, x1, y1, 0.0, x2, y2, 0.0);
}

// A plain text: Entero9 = -3 before every text, since the writer clears it after a plain one.
void texto_armadura(TArchivoTexto& f, Reg_AtribDXF& a, const std::string& t, double x, double y) {
  a.Entero9 = -3;
  escribe_texto_cdl(f, t, a, x, y);
}

double largo_caracteres(const std::string& t) { return static_cast<double>(longitud(t)); }

// A negative count becomes 0, so the loops do not run, and a count past the table stops at its
// last entry.
int limita_entradas(int numero, int maximo) { return std::clamp(numero, 0, maximo); }

// Integers 2, 4, 7 = 1, dot radius 0.02, text height 0.18 at width factor 1, angle 0.
void atributos_rotulo_barras(Reg_AtribDXF& a) {
  a.Entero2 = a.Entero4 = a.Entero7 = 1;
  a.Radio = 0.02;
  a.Entero9 = -3;
  a.AnguloTexto = 0.0;
  a.AlturaTexto = kAnchoCaracterArmadura;
  a.FactorAncho = 1.0;
}

// The level `sobre` over the soffit at x, between the sections around it; with `apoyos` a
// diaphragm section's point is moved to its pier face.
double nivel_sobre_intrados(double x, double y0, double sobre,
                            const Reg_SeccionesTablero& secciones, const Reg_CablePx& cable_px,
                            const Reg_ApoyosTablero* apoyos) {
  const int n = std::min<int>(secciones.numero_secciones, kMaxSeccionesTablero);
  // Without sections or deck points there is no depth to subtract, so the level is taken from y0
  // alone.
  if (n < 1 || !cable_px) return y0 + sobre;
  std::int32_t i = 1;
  std::int32_t j = 1;
  busca_tramo_abscisa_tablero(i, j, *cable_px, x, n);
  const auto& px = *cable_px;
  // Section i sits at deck point 2i - 1: section 3, for example, is point 5.
  double xi = px[2 * i - 1];
  const double yi = y0 - canto_seccion_tablero(secciones, i) + sobre;
  // A single section governs x here. Interpolating between a point and itself would divide by a
  // zero distance.
  if (i == j) return yi;
  double xj = px[2 * j - 1];
  const double yj = y0 - canto_seccion_tablero(secciones, j) + sobre;
  if (apoyos != nullptr) {
    // The soffit is flat across a pier, so its slope starts at the pier face: with section i at
    // 20.0 and a pier 1.0 wide, xi becomes 20.5. At an abutment the width is 0 and the point
    // stays. Section j moves the other way, back towards i.
    if (secciones.secciones[i].riostra)
      xi += ancho_pila_en_seccion(secciones, *apoyos, i) / 2.0;
    if (secciones.secciones[j].riostra)
      xj -= ancho_pila_en_seccion(secciones, *apoyos, j) / 2.0;
  }
  return interpola_entre_puntos(xi, yi, xj, yj, x);
}

// ---- typology marks ----

void rotula_tipologias(TArchivoTexto& f, Reg_AtribDXF& a,
                       const TablaFija<Tramo, 1, 80>* intermedias,
                       const TablaFija<Tramo, 1, 25>* riostras, int numero, double ya, double yb) {
  for (int k = 1; k <= numero; ++k) {
    // One of the two tables must be given, since riostras is dereferenced when intermedias is
    // null. The callers have already cut numero to the size of the table they pass.
    const Tramo& t = intermedias ? (*intermedias)[k] : (*riostras)[k];
    // The middle of the stretch, for an entry that does not end before it starts: 10 to 16 gives
    // 13.
    const double xm = t.abscisa_inicial + std::fabs(t.abscisa_inicial - t.abscisa_final) / 2.0;
    a.Entero2 = a.Entero7 = 5;
    a.Entero4 = 3;
    linea_armadura(f, a, xm, ya, xm, yb);
    a.Entero2 = a.Entero7 = 5;
    a.AnguloTexto = 0.0;
    a.AlturaTexto = 0.3;
    a.FactorAncho = 1.0;
    // Half the text width, at 0.3 a character, is taken off and the result moved 0.2 to the right:
    // a code of three characters starts at xm - 0.25. The 0.15 in the level is half the text
    // height.
    texto_armadura(f, a, t.tipologia, xm + 0.2 - largo_caracteres(t.tipologia) * 0.15,
                   (ya + yb) / 2.0 - 0.15);
  }
}

// ---- entry bar labels ----

enum class CaraRotulo { Superior, Inferior };

// The ends of an entry's label: a' and b' with their levels and the apex level.
struct ExtremosRotulo {
  double a = 0.0, b = 0.0, ea = 0.0, eb = 0.0, yt = 0.0;
};

// Refills lines 2..7 of the list with the typology of the entry (a code no typology has leaves
// them empty rather than holding the bars of the entry before).
void llena_lista_entrada(Reg_ListaBarras& lista, Reg_ArmaduraPasivaTransversal& armadura,
                         const Tramo& t) {
  for (int l = 2; l <= kGruposTipologiaAlzado + 1; ++l) lista[l].clear();
  // The clamp keeps the search inside the twenty typologies the table holds.
  anade_barras_lista_seccion(lista, std::clamp(armadura.numero_tipologias, 0, 20),
                             t.abscisa_inicial, kGruposTipologiaAlzado, t.tipologia,
                             armadura.tipologias, t.abscisa_final);
}

// Draws one bar label: two lines from the bar ends to a common apex with a dot at each end, then
// the description along a short horizontal line and the mark in a circle. The list must already
// hold the bars of this entry, so llena_lista_entrada comes first.
void rotula_barra_entrada(TArchivoTexto& f, Reg_AtribDXF& a, const Reg_ListaBarras& lista,
                          int linea, double xm, const ExtremosRotulo& e, CaraRotulo cara) {
  // Needed for every label: the mark's circle below leaves Radio at 0.22, and without this reset
  // the end dots of the next label would be drawn at that size.
  atributos_rotulo_barras(a);
  linea_armadura(f, a, e.a, e.ea, xm, e.yt);
  escribe_circulo_cdl(f, a, e.a, e.ea, 0.0);
  linea_armadura(f, a, xm, e.yt, e.b, e.eb);
  escribe_circulo_cdl(f, a, e.b, e.eb, 0.0);

  std::string descripcion;
  obten_descripcion_barra_lista(lista, linea, descripcion);
  // The underline is as long as the text is estimated to be: ten characters at 0.18 give 1.8.
  const double ld = largo_caracteres(descripcion) * kAnchoCaracterArmadura;
  double yc = 0.0;
  if (cara == CaraRotulo::Superior) {
    texto_armadura(f, a, descripcion, xm, e.yt + 0.2);
    linea_armadura(f, a, xm, e.yt + 0.15, xm + ld, e.yt + 0.15);
    linea_armadura(f, a, xm, e.yt, xm, e.yt + 0.15);
    yc = e.yt + 0.2;
  } else {
    // Here the text lies between the apex and its underline, beside the short vertical. It is
    // moved 0.05 to the right to keep clear of that line, and the underline is lengthened by the
    // same amount.
    texto_armadura(f, a, descripcion, xm + 0.05, e.yt - 0.12);
    linea_armadura(f, a, xm, e.yt - 0.15, xm + 0.05 + ld, e.yt - 0.15);
    linea_armadura(f, a, xm, e.yt, xm, e.yt - 0.15);
    yc = e.yt - 0.15;
  }
  std::string marca;
  obten_marca_barra_lista(lista, linea, marca);
  a.Radio = 0.22;
  escribe_circulo_cdl(f, a, xm - 0.2, yc, 0.0);
  // Centres the mark on the circle with half a character width, 0.09, for each character and half
  // the text height: two characters start 0.18 left of the centre.
  texto_armadura(f, a, marca, xm - 0.2 - largo_caracteres(marca) * 0.09, yc - 0.09);
}

// a' and b' of an intermediate entry k of n.
void extremos_intermedia(const Tramo& t, int k, int n, double entrega, double longitud_tablero,
                         bool esviaje, ExtremosRotulo& e) {
  e.a = t.abscisa_inicial + 0.1;
  // At the deck start the bar reaches out over the seat: with a seat of 0.5 the label starts at
  // -0.4. The comparison is exact, so an entry starting at 0.001 is treated as an inner one.
  if (t.abscisa_inicial == 0.0) e.a -= entrega;
  e.b = t.abscisa_final;
  // On a skewed deck the last entry is carried to the end of the seat, whatever its own final
  // abscissa. Without skew it stops at that abscissa.
  if (k == n && esviaje) e.b = longitud_tablero + entrega;
}

// a' and b' of a diaphragm entry k of n.
void extremos_riostra(const Tramo& t, int k, int n, double entrega, ExtremosRotulo& e) {
  // First and last go by position in the table, not by abscissa, so the entries must follow the
  // deck from start to end. With a seat of 0.5, a first entry from 0 starts at -0.35 and a last
  // one to 40 ends at 40.42.
  e.a = k == 1 ? t.abscisa_inicial + 0.15 - entrega : t.abscisa_inicial + 0.1;
  e.b = k == n ? t.abscisa_final + entrega - 0.08 : t.abscisa_final - 0.03;
}

// ---- stretch dimensions ----

void acota_tramo(TArchivoTexto& f, Reg_AtribDXF& a, double xa, double xb, double fila,
                 bool marca_inicio, double valor) {
  linea_armadura(f, a, xa, fila, xb, fila);
  dibuja_trazo_cota(f, a, xb, fila, kMedioPiArmadura, 1.0);
  // Where stretches adjoin, the end tick of one is the start tick of the next, so the caller
  // passes false to avoid drawing it twice.
  if (marca_inicio) dibuja_trazo_cota(f, a, xa, fila, kMedioPiArmadura, 1.0);
  a.Entero2 = a.Entero7 = 1;
  const std::string t = formatea_fijo(std::fabs(valor), 2);
  texto_armadura(f, a, t, (xa + xb) / 2.0 - largo_caracteres(t) * 0.09, fila + 0.05);
}

// acota_tramo does not set the text height, width factor or angle itself, so a dimension row calls
// this before its first stretch.
void atributos_cota_tramos(Reg_AtribDXF& a) {
  a.Radio = 0.05;
  a.Entero9 = -3;
  a.AlturaTexto = kAnchoCaracterArmadura;
  a.FactorAncho = 1.0;
  a.AnguloTexto = 0.0;
}

// The cosine of the skew of section i from its two azimuths (grads). Its sign only says which way
// the azimuths are counted, so its size is what divides the seat.
double coseno_esviaje_seccion(const Reg_SeccionTablero& s) {
  // Azimuths 100 grads apart give cos(0) = 1, a square section. At 80 grads apart the angle is 20
  // grads, or 18 degrees, and the cosine is 0.951.
  const double c = std::fabs(
      std::cos((100.0 - (s.acimut_eje - s.acimut_seccion)) * std::numbers::pi / 200.0));
  // Equal azimuths, such as two zeros, give a cosine of practically 0. The section then counts as
  // square, since the seat is divided by this value.
  return c < 1e-9 ? 1.0 : c;
}

// ---- central zone ----

void dibuja_armadura_central(TArchivoTexto& f, Reg_AtribDXF& a, Reg_ListaBarras& lista,
                             const Reg_LucesTablero& luces, const std::string& cabecera,
                             CaraRotulo cara, double y0, double canto_maximo,
                             const Reg_SeccionesTablero* secciones, const Reg_CablePx* cable_px,
                             const Reg_ApoyosTablero* apoyos) {
  bool encontrada = false;
  existe_cabecera_en_fichero(cabecera, encontrada, ArchivoDatos);
  // The block is optional: without its header nothing is checked, read or drawn.
  if (!encontrada) return;
  comprueba_bloque_armadura_longitudes(cabecera, luces);
  lee_lista_armaduras_bloque(cabecera, lista);

  const bool superior = cara == CaraRotulo::Superior;
  // Dereferences the section and deck point tables, which are null for the upper face. Each call
  // below is therefore guarded by `superior`.
  const auto nivel_inferior = [&](double x) {
    return nivel_sobre_intrados(x, y0, 0.05, *secciones, *cable_px, apoyos);
  };
  const int m = std::min(entero_inicial_lista(lista[1]), kMaxLineasListaBarras - 1);
  // The labels stand in one row clear of the concrete: 0.5 above the top line, or 0.5 below the
  // deepest soffit. For y0 = 0 and a depth of 2.0 the lower row is at -2.5.
  const double yr = superior ? y0 + 0.5 : y0 - canto_maximo - 0.5;
  // The end ticks point into the deck: downwards from the upper bars, upwards from the lower ones.
  const double t = superior ? -0.1 : 0.1;
  double x1 = 0.0;
  for (int i = 2; i <= m + 1; ++i) {
    const double e = obten_longitud_barra_lista(lista, i);
    // The lengths are laid end to end from abscissa 0. With lengths 5 and 8 the second bar runs
    // from 5 to 13 and its label stands at 9.
    const double xm = x1 + e / 2.0;
    const double yb = superior ? y0 - 0.05 : nivel_inferior(xm);

    atributos_rotulo_barras(a);
    std::string descripcion;
    obten_descripcion_barra_lista(lista, i, descripcion);
    texto_armadura(f, a, descripcion, xm, yr + 0.05);
    linea_armadura(f, a, xm, yr, xm + largo_caracteres(descripcion) * kAnchoCaracterArmadura, yr);
    a.Directriz1 = 0.2;
    a.Directriz2 = 1.0;
    escribe_directriz_cdl(f, a, xm, yr, xm, yb);
    std::string marca;
    obten_marca_barra_lista(lista, i, marca);
    a.Radio = 0.22;
    escribe_circulo_cdl(f, a, xm - 0.2, yr + 0.05, 0.0);
    texto_armadura(f, a, marca, xm - 0.2 - largo_caracteres(marca) * 0.09, yr + 0.05 - 0.09);

    // The first and last bars get no anchorage ticks; just the bars between them do.
    if (i != 2 && i != m + 1) {
      a.Entero2 = a.Entero7 = 5;
      const double anclaje_fin = obten_anclaje_tablero(obten_diametro_barra_lista(lista, i), "SUP");
      if (anclaje_fin != 0.0) {
        // The tick is set past the nominal end by the anchorage length: a bar from 5 of length 8
        // with an anchorage of 0.6 gets it at 13.6. An anchorage of 0 draws none.
        const double xe = x1 + e + anclaje_fin;
        const double ye = superior ? y0 - 0.05 : nivel_inferior(xe);
        linea_armadura(f, a, xe, ye, xe + 0.05, ye + t);
      }
      const double anclaje_inicio =
          obten_anclaje_tablero(obten_diametro_barra_lista(lista, i + 1), "SUP");
      if (anclaje_inicio != 0.0) {
        const double xs = x1 - anclaje_inicio;
        const double ys = superior ? y0 - 0.05 : nivel_inferior(xs);
        linea_armadura(f, a, xs, ys, xs - 0.05, ys + t);
      }
    }
    // Advanced last, because the label and both ticks measure from the start of the current bar.
    x1 += e;
  }
}

}  // namespace

// ---------------------------------------------------------------- outline

void dibuja_alzado_armadura_tablero(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                    Reg_ExtremosDibujo& extremos,
                                    const LimitesProgramaTablero& limites, double y0, double x0,
                                    Reg_AligeramientosTablero& aligeramientos,
                                    Reg_HuecosTablero& huecos, Reg_SeccionesTablero& secciones,
                                    Reg_LucesTablero& luces, Reg_ApoyosTablero& apoyos,
                                    Reg_CablePx& cable_px) {
  // Void tables are used by typology 0 alone. The same flag governs their clearing, reading and
  // release, and the three must stay in step.
  const bool con_huecos = limites.tipologia == 0;
  // One support more than spans, the two abutments included: three spans have four supports.
  const int numero_apoyos = limites.vanos + 1;
  if (con_huecos) {
    inicializa_alig_tramos_tablero(aligeramientos, limites.tramos_aligerados);
    inicializa_alig_huecos_tablero(huecos, limites.grupos_huecos, limites.huecos_grupo);
  }
  inicializa_apoyos_tablero(apoyos, numero_apoyos, limites.aparatos_apoyo, limites.filas_apoyo);
  inicializa_luces_tablero(luces, limites.vanos_luces);
  inicializa_cable_px(cable_px, limites.puntos);
  inicializa_secciones_tablero(secciones, limites.secciones);

  if (con_huecos) lee_aligeramientos_tablero(aligeramientos, huecos);
  lee_apoyos_tablero(limites.vanos, apoyos);
  lee_luces_tablero(limites.vanos, limites.divisiones, luces);
  lee_secciones_tablero(limites.vanos, limites.divisiones, secciones);
  // The deck point abscissas are worked out from the spans, so this has to follow
  // lee_luces_tablero.
  calcula_cable_px(limites.vanos, limites.divisiones, cable_px, luces);

  entra_carpeta_programa_tablero();
  escribe_mensaje_menu("Dibujando Alzado");
  escribe_rem_cdl(f, "ALZADO");
  dibuja_alzado_tablero(f, y0, x0, limites.nombre_programa, limites.tipologia, extremos, atrib,
                        cable_px, secciones, luces, apoyos, limites.entrega);
  rotula_apoyos_alzado(f, atrib, extremos, y0, limites.nombre_programa, cable_px, secciones);
  dibuja_apoyos_alzado(f, atrib, extremos, y0, cable_px, secciones, apoyos, false);
  // Called for every typology, since it draws nothing without void groups. For typologies other
  // than 0 the two records are neither cleared nor read here, so they must arrive empty.
  dibuja_aligeramientos_alzado(f, atrib, extremos, y0, aligeramientos, huecos, false);
  escribe_rem_final_cdl(f, "ALZADO");
  borra_memo_menu();

  // The tables go once the outline is drawn. A caller that goes on to bars or soffit levels has to
  // fill them again.
  libera_cable_px(cable_px);
  libera_secciones_tablero(secciones);
  libera_luces_tablero(luces);
  libera_apoyos_tablero(apoyos, numero_apoyos, limites.filas_apoyo, limites.aparatos_apoyo);
  if (con_huecos) {
    libera_alig_huecos_tablero(huecos, limites.grupos_huecos);
    libera_alig_tramos_tablero(aligeramientos);
  }
}

// ---------------------------------------------------------------- typology marks

void rotula_tipologias_int_sup(TArchivoTexto& f, Reg_AtribDXF& atrib,
                               const Reg_ArmaduraPasivaTransversal& armadura,
                               int familias_intermedias, double y0) {
  // The marks run from 2.0 to about 2.67 above the top line, between the bar labels, whose apex is
  // at 1.1, and the dimension row at 3.75.
  const double ya = y0 + 2.0;
  rotula_tipologias(f, atrib, &armadura.secciones_intermedias, nullptr,
                    limita_entradas(familias_intermedias, kMaxFamiliasIntermedias), ya,
                    ya + 2.0 / 3.0);
}

void rotula_tipologias_int_inf(TArchivoTexto& f, Reg_AtribDXF& atrib,
                               const Reg_ArmaduraPasivaTransversal& armadura,
                               int familias_intermedias, double y0, double canto_maximo) {
  // Measured from the deepest soffit so that the row stays level along a deck of varying depth:
  // with y0 = 0 and a depth of 2.0 the marks run from -3.9 to -4.85.
  const double ya = y0 - canto_maximo - 1.9;
  rotula_tipologias(f, atrib, &armadura.secciones_intermedias, nullptr,
                    limita_entradas(familias_intermedias, kMaxFamiliasIntermedias), ya, ya - 0.95);
}

void rotula_tipologias_rio_sup(TArchivoTexto& f, Reg_AtribDXF& atrib,
                               const Reg_ArmaduraPasivaTransversal& armadura, int familias_riostra,
                               double y0, bool esviaje) {
  // With skew the row is set lower and its marks are shorter, from 1.7 to about 2.27 instead of
  // 2.0 to 2.67.
  const double h = esviaje ? 1.7 : 2.0;
  const double ya = y0 + h;
  rotula_tipologias(f, atrib, nullptr, &armadura.diafragmas,
                    limita_entradas(familias_riostra, kMaxFamiliasRiostra), ya, ya + h / 3.0);
}

void rotula_tipologias_rio_inf(TArchivoTexto& f, Reg_AtribDXF& atrib,
                               const Reg_ArmaduraPasivaTransversal& armadura, int familias_riostra,
                               double y0, double canto_maximo) {
  const double ya = y0 - canto_maximo - 1.9;
  rotula_tipologias(f, atrib, nullptr, &armadura.diafragmas,
                    limita_entradas(familias_riostra, kMaxFamiliasRiostra), ya, ya - 0.95);
}

// ---------------------------------------------------------------- entry bar labels

void rotula_barras_familias_int(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                Reg_ArmaduraPasivaTransversal& armadura,
                                int familias_intermedias, Reg_ListaBarras& lista, double y0,
                                double entrega, double longitud, bool esviaje) {
  const int n = limita_entradas(familias_intermedias, kMaxFamiliasIntermedias);
  for (int k = 1; k <= n; ++k) {
    const Tramo& t = armadura.secciones_intermedias[k];
    // The list is refilled before every label. Otherwise the text and mark would be those of the
    // previous entry.
    llena_lista_entrada(lista, armadura, t);
    ExtremosRotulo e;
    extremos_intermedia(t, k, n, entrega, longitud, esviaje, e);
    e.ea = e.eb = y0 - 0.025;
    e.yt = y0 + 1.1;
    rotula_barra_entrada(f, atrib, lista, 3, (t.abscisa_inicial + t.abscisa_final) / 2.0, e,
                         CaraRotulo::Superior);
  }
}

void rotula_barras_familias_rio(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                Reg_ArmaduraPasivaTransversal& armadura, int familias_riostra,
                                Reg_ListaBarras& lista, double y0, double entrega, bool esviaje) {
  const int n = limita_entradas(familias_riostra, kMaxFamiliasRiostra);
  // With skew the ends drop 0.1 and the apex rises 0.1, to y0 - 0.125 and y0 + 1.2, which keeps
  // these labels off those of the intermediate entries at y0 - 0.025 and y0 + 1.1.
  const double k_esviaje = esviaje ? 0.1 : 0.0;
  for (int k = 1; k <= n; ++k) {
    const Tramo& t = armadura.diafragmas[k];
    llena_lista_entrada(lista, armadura, t);
    ExtremosRotulo e;
    extremos_riostra(t, k, n, entrega, e);
    e.ea = e.eb = y0 - 0.025 - k_esviaje;
    e.yt = y0 + 1.1 + k_esviaje;
    rotula_barra_entrada(f, atrib, lista, 3, (t.abscisa_inicial + t.abscisa_final) / 2.0, e,
                         CaraRotulo::Superior);
  }
}

void rotula_barras_familias_int_inf(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                    Reg_ArmaduraPasivaTransversal& armadura,
                                    int familias_intermedias, Reg_ListaBarras& lista, double y0,
                                    double entrega, double longitud, double canto_maximo,
                                    const Reg_SeccionesTablero& secciones,
                                    const Reg_CablePx& cable_px) {
  // The skew is looked up here, whereas rotula_barras_familias_int is given it by its caller.
  const bool esviaje = comprueba_esviaje_re1_tablero();
  const int n = limita_entradas(familias_intermedias, kMaxFamiliasIntermedias);
  for (int k = 1; k <= n; ++k) {
    const Tramo& t = armadura.secciones_intermedias[k];
    llena_lista_entrada(lista, armadura, t);
    ExtremosRotulo e;
    extremos_intermedia(t, k, n, entrega, longitud, esviaje, e);
    // Each end takes its own soffit level, so the two differ where the depth varies. The apex
    // below hangs from the deepest section instead, which keeps all labels in one row.
    e.ea = nivel_intrados_rotulo_alzado(e.a, y0, secciones, cable_px);
    e.eb = nivel_intrados_rotulo_alzado(e.b, y0, secciones, cable_px);
    e.yt = y0 - canto_maximo - 1.1;
    rotula_barra_entrada(f, atrib, lista, 5, (t.abscisa_inicial + t.abscisa_final) / 2.0, e,
                         CaraRotulo::Inferior);
  }
}

void rotula_barras_familias_rio_inf(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                    Reg_ArmaduraPasivaTransversal& armadura, int familias_riostra,
                                    Reg_ListaBarras& lista, double y0, double entrega,
                                    double canto_maximo, const Reg_SeccionesTablero& secciones,
                                    const Reg_CablePx& cable_px) {
  // Skew lowers just the apex here; the bar ends stay on the soffit.
  const double k_esviaje = comprueba_esviaje_re1_tablero() ? 0.1 : 0.0;
  const int n = limita_entradas(familias_riostra, kMaxFamiliasRiostra);
  for (int k = 1; k <= n; ++k) {
    const Tramo& t = armadura.diafragmas[k];
    llena_lista_entrada(lista, armadura, t);
    ExtremosRotulo e;
    extremos_riostra(t, k, n, entrega, e);
    e.ea = nivel_intrados_rotulo_alzado(e.a, y0, secciones, cable_px);
    e.eb = nivel_intrados_rotulo_alzado(e.b, y0, secciones, cable_px);
    e.yt = y0 - canto_maximo - 1.1 - k_esviaje;
    rotula_barra_entrada(f, atrib, lista, 5, (t.abscisa_inicial + t.abscisa_final) / 2.0, e,
                         CaraRotulo::Inferior);
  }
}

// ---------------------------------------------------------------- stretch dimensions

void acota_familias_int_alzado(TArchivoTexto& f, Reg_AtribDXF& atrib,
                               const Reg_ArmaduraPasivaTransversal& armadura,
                               int familias_intermedias, double y0) {
  const double fila = y0 + 3.75;
  atributos_cota_tramos(atrib);
  const int n = limita_entradas(familias_intermedias, kMaxFamiliasIntermedias);
  for (int k = 1; k <= n; ++k) {
    const Tramo& t = armadura.secciones_intermedias[k];
    // The start tick is drawn for the first entry alone, because the intermediate entries are
    // dimensioned as a continuous chain.
    acota_tramo(f, atrib, t.abscisa_inicial, t.abscisa_final, fila, k == 1,
                t.abscisa_final - t.abscisa_inicial);
  }
}

void acota_familias_rio_alzado(TArchivoTexto& f, Reg_AtribDXF& atrib,
                               const Reg_ArmaduraPasivaTransversal& armadura, int familias_riostra,
                               double y0, bool esviaje) {
  // On a skewed deck this row moves down to 3.0, clear of the intermediate row at 3.75.
  const double fila = y0 + (esviaje ? 3.0 : 3.75);
  atributos_cota_tramos(atrib);
  const int n = limita_entradas(familias_riostra, kMaxFamiliasRiostra);
  for (int k = 1; k <= n; ++k) {
    const Tramo& t = armadura.diafragmas[k];
    // Each diaphragm stretch is dimensioned on its own, so both of its ends get a tick.
    acota_tramo(f, atrib, t.abscisa_inicial, t.abscisa_final, fila, true,
                t.abscisa_final - t.abscisa_inicial);
  }
}

void acota_entregas_armadura(TArchivoTexto& f, Reg_AtribDXF& atrib,
                             const Reg_SeccionesTablero& secciones, const Reg_CablePx& cable_px,
                             double y0, double entrega) {
  const int n = std::min<int>(secciones.numero_secciones, kMaxSeccionesTablero);
  // Section 1 and section n are both read below, so at least one section and the deck points are
  // required.
  if (n < 1 || !cable_px) return;
  const double fila = y0 + 3.75;
  atributos_cota_tramos(atrib);
  // The seat is measured along the deck axis, so skew lengthens it: 0.5 over a cosine of 0.951 is
  // dimensioned as 0.53. Each deck end uses its own section's skew.
  const double s1 = entrega / coseno_esviaje_seccion(secciones.secciones[1]);
  // Drawn from 0 towards negative abscissas. acota_tramo takes the middle of the two ends, so the
  // direction does not affect where the text goes.
  acota_tramo(f, atrib, 0.0, -s1, fila, true, s1);
  const double xn = (*cable_px)[2 * n - 1];
  const double sn = entrega / coseno_esviaje_seccion(secciones.secciones[n]);
  acota_tramo(f, atrib, xn, xn + sn, fila, true, sn);
}

// ---------------------------------------------------------------- bar lines

void dibuja_linea_armadura_superior(TArchivoTexto& f, Reg_AtribDXF& atrib, double x0, double y0,
                                    double longitud) {
  atrib.Entero2 = atrib.Entero7 = 5;
  atrib.Entero4 = 1;
  // `longitud` is used as the abscissa of the far end and is not added to x0.
  linea_armadura(f, atrib, x0, y0 - 0.05, longitud, y0 - 0.05);
}

void cierra_armadura_extremos(TArchivoTexto& f, Reg_AtribDXF& atrib, double x0, double y0,
                              double entrega, const Reg_SeccionesTablero& secciones,
                              const Reg_CablePx& cable_px) {
  const int n = std::min<int>(secciones.numero_secciones, kMaxSeccionesTablero);
  if (n < 1 || !cable_px) return;
  atrib.Entero2 = atrib.Entero7 = 5;
  atrib.Entero4 = 1;
  const double s = entrega;
  const double d1 = y0 - canto_seccion_tablero(secciones, 1) + 0.05;
  const double xa = x0 + (*cable_px)[1];
  // The closing bar stops 0.05 short of the end of the seat: with a seat of 0.5 it stands at xa -
  // 0.45. The three lines form a bracket open towards the deck, joining the upper and lower bar
  // levels.
  const double xc = xa - s + 0.05;
  linea_armadura(f, atrib, xa, y0 - 0.05, xc, y0 - 0.05);
  linea_armadura(f, atrib, xc, y0 - 0.05, xc, d1);
  linea_armadura(f, atrib, xa, d1, xc, d1);
  // The far end uses the depth of its own section, so the two brackets may differ in height.
  const double dn = y0 - canto_seccion_tablero(secciones, n) + 0.05;
  const double xb = x0 + (*cable_px)[2 * n - 1];
  const double xd = xb + s - 0.05;
  linea_armadura(f, atrib, xb, y0 - 0.05, xd, y0 - 0.05);
  linea_armadura(f, atrib, xd, y0 - 0.05, xd, dn);
  linea_armadura(f, atrib, xb, dn, xd, dn);
}

void dibuja_armadura_inferior_alzado(TArchivoTexto& f, Reg_AtribDXF& atrib, double y0,
                                     const Reg_SeccionesTablero& secciones,
                                     const Reg_LucesTablero& luces, const Reg_CablePx& cable_px,
                                     const Reg_ApoyosTablero& apoyos) {
  // The whole record is set, not just the colours and line types in use, so that no text, leader
  // or arc value left by an earlier drawing reaches the soffit drawers.
  atrib.Entero1 = 1;
  atrib.Entero2 = 5;
  atrib.Entero3 = atrib.Entero4 = 1;
  atrib.Entero5 = atrib.Entero6 = 0;
  atrib.Entero7 = 5;
  atrib.Entero8 = 1;
  atrib.Entero9 = 0;
  atrib.AnguloTexto = atrib.AlturaTexto = atrib.FactorAncho = 0.0;
  atrib.Directriz1 = atrib.Directriz2 = atrib.Radio = 0.0;
  atrib.AnguloInicio = atrib.AnguloFin = 0.0;
  // Must come before the shape tests, which compare section depths.
  if (secciones.numero_secciones < 1) return;
  // The soffit drawers raised by 0.05: each level is y0 + 0.05 - d(i).
  if (es_canto_constante(secciones))
    dibuja_intrados_recto(f, atrib, y0 + 0.05, secciones, luces);
  else if (es_canto_variable(secciones))
    dibuja_intrados_curvo(f, atrib, y0 + 0.05, cable_px, secciones, apoyos);
  else
    dibuja_intrados_quebrado(f, atrib, y0 + 0.05, cable_px, secciones, apoyos);
}

// ---------------------------------------------------------------- central zone

void dibuja_armadura_central_superior(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                      Reg_ListaBarras& lista, const Reg_LucesTablero& luces,
                                      double y0) {
  // The null tables and the zero depth are never used for the upper face, whose bars lie at a
  // constant y0 - 0.05.
  dibuja_armadura_central(f, atrib, lista, luces, kCabeceraZonaCentralSuperior,
                          CaraRotulo::Superior, y0, 0.0, nullptr, nullptr, nullptr);
}

void dibuja_armadura_central_inferior(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                      Reg_ListaBarras& lista, const Reg_LucesTablero& luces,
                                      double y0, double canto_maximo,
                                      const Reg_SeccionesTablero& secciones,
                                      const Reg_CablePx& cable_px,
                                      const Reg_ApoyosTablero& apoyos) {
  dibuja_armadura_central(f, atrib, lista, luces, kCabeceraZonaCentralInferior,
                          CaraRotulo::Inferior, y0, canto_maximo, &secciones, &cable_px, &apoyos);
}

// ---------------------------------------------------------------- levels

double nivel_armadura_inferior_alzado(double x, double y0, const Reg_SeccionesTablero& secciones,
                                      const Reg_CablePx& cable_px,
                                      const Reg_ApoyosTablero& apoyos) {
  // The supports are passed so that the level follows the flat stretch at the piers, with the same
  // 0.05 offset as dibuja_armadura_inferior_alzado.
  return nivel_sobre_intrados(x, y0, 0.05, secciones, cable_px, &apoyos);
}

double nivel_intrados_rotulo_alzado(double x, double y0, const Reg_SeccionesTablero& secciones,
                                    const Reg_CablePx& cable_px) {
  // Label ends sit at half the offset of the bar line, and without supports the level is
  // interpolated between section points, not pier faces.
  return nivel_sobre_intrados(x, y0, 0.025, secciones, cable_px, nullptr);
}
