/*
 * Draws the reinforcement bars of one deck face, top or bottom, over the deck plan. Both public
 * face functions end in one shared routine that loads the section and span tables, walks a table
 * of zone passes and, unless a skewed-diaphragm part is being drawn, adds the longitudinal blocks.
 * A pass refills the shared bar list for one bar group and hands it to
 * dibuja_armadura_transversal_planta, first for the intermediate families and then for the
 * diaphragm ones. Marks taken in the first top-face pass and a flag set by the overhang passes
 * reach the central passes, so the order of the passes is part of the result.
 */
#include "drawings/decks/armadura_planta_tablero.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "common/lstcondp.hpp"
#include "common/texto.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/decks/armadura_longitudinal_planta_tablero.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/reinforcement/comprobaciones_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "drawings/decks/reinforcement/planta_transversal_tablero.hpp"
#include "drawings/decks/simbolos_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Layer of the transverse bars in plan.
constexpr int kCapaTransversalPlanta = 10;
// Name under which an over-long bar list is refused in the memo.
constexpr const char* kNombreListaBarrasPlanta = "Lista de barras";

// The count at the head of a list line: leading blanks skipped, digits read as far as they go.
int cuenta_linea_planta(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  long long n = 0;
  // The bound on n ends the loop after seven significant digits, so the result is at most 9999999
  // and fits an int. "  12,x" gives 12, and a line without a leading number gives 0.
  while (i < s.size() && s[i] >= '0' && s[i] <= '9' && n < 1000000) {
    n = n * 10 + (s[i] - '0');
    ++i;
  }
  return static_cast<int>(n);
}

// Whether a bar line starts with a digit other than 0 (the family has a bar in this group).
bool empieza_por_digito_no_nulo(const std::string& s) {
  // The first character alone decides: an empty line, a leading blank and a leading 0 all count as
  // no bar.
  return !s.empty() && s[0] >= '1' && s[0] <= '9';
}


// The label stagger along the deck of a position type.
double desfase_rotulo_planta(int tipo, int tipologia_puente, bool modo_esviado) {
  // Metres added to the middle abscissa of a stretch, so that position types sharing a stretch get
  // their bars and labels at different places along it.
  switch (tipo) {
    case 1:
    case 3:
      return 0.1;
    case 2:
    case 4:
      if (tipologia_puente != 0) return 0.2;
      return modo_esviado ? 0.0 : 0.3;
    case 5:
      return tipologia_puente != 0 ? 0.3 : 0.4;
    case 6:
      return 0.3;
    default:
      return 0.0;
  }
}

// One zone pass of a face.
struct PasadaZonaPlanta {
  const char* zona;
  // Side of the deck axis, not face: "SUP" goes with the left overhang and "INF" with the right
  // one, on both faces.
  const char* lado;
  int tipo;          // position type and bar group of the intermediate pass
  int tipo_riostra;  // the same in the diaphragm pass
  // 'S' also draws the stretch line along the deck with its end strokes; 'N' draws the transverse
  // bar alone.
  char clase;
  bool solo_losa;  // drawn only on a slab deck (tipologia_puente 0)
};

// One longitudinal block of a face.
struct BloqueLongitudinalPlanta {
  const char* cabecera;
  const char* zona;
  const char* lado;
  int tipo;
  bool solo_losa;
};


// Each block found in the data file is checked, read into the shared list and drawn twice. Blocks
// whose header is missing are skipped without a message.
void dibuja_bloques_longitudinales(TArchivoTexto& f, Reg_AtribDXF& atrib, bool superior,
                                   const Reg_LucesTablero& luces,
                                   const Reg_SeccionesTablero& secciones, Reg_AnchosPlanta& anchos,
                                   Reg_ListaBarras& lista, double entrega, int tipologia_puente) {
  const int cf = tipologia_puente != 0 ? 1 : 0;
  // The central block is listed once per side with the same header, so its bar list is read again
  // for the second side. With a section code (cf 1) the right overhang and the centre have types
  // of their own, because the same number selects other offsets there.
  const BloqueLongitudinalPlanta sup[] = {
      {"**VOLADIZO_IZQUIERDO_CARA_SUPERIOR_LONGITUDINAL_SUP", "VOL", "SUP", 1, false},
      {"**VOLADIZO_DERECHO_CARA_SUPERIOR_LONGITUDINAL_SUP", "VOL", "INF", cf ? 2 : 1, false},
      {"**ZONA_CENTRAL_CARA_SUPERIOR_LONGITUDINAL_SUP", "CEN", "SUP", cf ? 5 : 2, false},
      {"**ZONA_CENTRAL_CARA_SUPERIOR_LONGITUDINAL_SUP", "CEN", "INF", cf ? 5 : 2, false},
  };
  const BloqueLongitudinalPlanta inf[] = {
      {"**VOLADIZO_IZQUIERDO_CARA_INFERIOR_LONGITUDINAL_SUP", "VOL", "SUP", 3, false},
      {"**VOLADIZO_DERECHO_CARA_INFERIOR_LONGITUDINAL_SUP", "VOL", "INF", cf ? 4 : 3, false},
      {"**ZONA_CENTRAL_CARA_INFERIOR_LONGITUDINAL_SUP", "CEN", "SUP", cf ? 6 : 4, false},
      {"**ZONA_CENTRAL_CARA_INFERIOR_LONGITUDINAL_SUP", "CEN", "INF", cf ? 6 : 4, false},
      {"**TORSION_LATERAL_LONGITUDINAL_SUP", "LAT", "SUP", 4, true},
      {"**TORSION_LATERAL_LONGITUDINAL_SUP", "LAT", "INF", 4, true},
  };
  const std::string posicion = superior ? "SUP" : "INF";
  const auto dibuja = [&](const BloqueLongitudinalPlanta& b) {
    if (b.solo_losa && cf != 0) return;
    bool encontrada = false;
    existe_cabecera_en_fichero(b.cabecera, encontrada, ArchivoDatos);
    if (!encontrada) return;
    comprueba_bloque_armadura_longitudes(b.cabecera, luces);
    lee_lista_armaduras_bloque(b.cabecera, lista);
    // A local copy, because the drawing routine takes the type by reference and may change it; it
    // is set again from the table before the second call.
    int tipo = b.tipo;
    dibuja_armadura_longitudinal_planta(f, secciones, atrib, false, luces.longitud_total, false, cf,
                                        'S', b.zona, b.lado, tipo, anchos, entrega, lista,
                                        posicion);
    const int capa = atrib.Entero3;
    // The layer tells the routine which of its two passes this is. It has to be put back
    // afterwards, or the next block would enter its first pass with 2 or 3 and be drawn as a
    // second one.
    atrib.Entero3 = superior ? 2 : 3;
    tipo = b.tipo;
    dibuja_armadura_longitudinal_planta(f, secciones, atrib, false, luces.longitud_total, false, cf,
                                        'S', b.zona, b.lado, tipo, anchos, entrega, lista,
                                        posicion);
    atrib.Entero3 = capa;
  };
  if (superior) {
    for (const auto& b : sup) dibuja(b);
  } else {
    for (const auto& b : inf) dibuja(b);
  }
}

// Shared body of both faces. modo_esviado is true only for the separate skewed-diaphragm parts;
// the ordinary face parts of a skewed deck pass false.
void dibuja_planta_paramento(bool superior, TArchivoTexto& f, Reg_AtribDXF& atrib, int vanos,
                             int divisiones, Reg_LucesTablero& luces,
                             Reg_SeccionesTablero& secciones, Reg_AnchosPlanta& anchos,
                             Reg_ArmaduraPasivaTransversal& armadura, int familias_intermedias,
                             int familias_riostra, Reg_ListaBarras& lista, double entrega,
                             bool modo_esviado, int tipologia_puente) {
  const std::string posicion = superior ? "SUP" : "INF";
  const int cf = tipologia_puente != 0 ? 1 : 0;

  // Sections lie at both ends of every division, hence the extra one: 3 spans of 30 divisions need
  // 91. The tables must be initialised before the readers fill them, and the diaphragm width is
  // stored in the section table, so it is read after that.
  inicializa_secciones_tablero(secciones, vanos * divisiones + 1);
  inicializa_luces_tablero(luces, vanos);
  lee_secciones_tablero(vanos, divisiones, secciones);
  lee_fichero_cajon_tablero(cf != 0, anchos);
  lee_luces_tablero(vanos, divisiones, luces);
  lee_ancho_riostra_tablero(secciones);

  borra_memo_menu();
  escribe_mensaje_menu(superior ? "Planta Superior Paramento Superior"
                                : "Planta Superior Paramento Inferior");

  // Every family takes one line of the bar list after its count line.
  comprueba_limite_tablero(kNombreListaBarrasPlanta, familias_intermedias + familias_riostra,
                           kMaxLineasListaBarras - 1);

  // The two central passes use the same bar group. The second has class 'N', so the stretch lines
  // of that group are drawn on the first side only.
  const PasadaZonaPlanta pasadas_sup[] = {
      {"VOL", "SUP", 1, 1, 'S', false},
      {"VOL", "INF", cf ? 2 : 1, cf ? 2 : 1, 'S', false},
      {"CEN", "SUP", cf ? 5 : 2, cf ? 5 : 2, 'S', false},
      {"CEN", "INF", cf ? 5 : 2, cf ? 5 : 2, 'N', false},
  };
  // The lateral passes take bar group 6 for intermediate families but group 4 for diaphragms. The
  // transverse routine turns either number into position type 5 on this face.
  const PasadaZonaPlanta pasadas_inf[] = {
      {"VOL", "SUP", 3, 3, 'S', false},
      {"VOL", "INF", cf ? 4 : 3, cf ? 4 : 3, 'S', false},
      {"CEN", "SUP", cf ? 6 : 4, cf ? 6 : 4, 'S', false},
      {"CEN", "INF", cf ? 6 : 4, cf ? 6 : 4, 'N', false},
      {"LAT", "SUP", 6, 4, 'S', true},
      {"LAT", "INF", 6, 4, 'S', true},
  };

  TMarcasFamiliasPlanta marcas_intermedias;
  TMarcasFamiliasPlanta marcas_riostra;
  // Cleared for both faces, since only the top face records marks; on the bottom face they all
  // stay false.
  for (int i = 1; i <= kMaxLineasListaBarras - 1; ++i) {
    marcas_intermedias[i] = false;
    marcas_riostra[i] = false;
  }
  // Records, family by family, whether the bar line of the list reads as a non-zero number.
  const auto anota_marcas = [&](TMarcasFamiliasPlanta& marcas, int familias) {
    for (int j = 1; j <= familias + 1 && j <= kMaxLineasListaBarras - 1; ++j) {
      marcas[j] = empieza_por_digito_no_nulo(lista[j + 1]);
    }
  };

  bool barras_voladizo = false;
  const PasadaZonaPlanta* pasadas = superior ? pasadas_sup : pasadas_inf;
  const int numero_pasadas = superior ? 4 : 6;
  for (int k = 0; k < numero_pasadas; ++k) {
    const PasadaZonaPlanta& z = pasadas[k];
    if (z.solo_losa && cf != 0) continue;
    const std::string zona = z.zona;
    // The flag is cleared on entering an overhang or lateral pass but not a central one. The
    // central passes therefore see whether the second overhang pass drew bars, and the lateral
    // passes start with false. Where it is false the transverse routine drops the anchorage.
    if (zona == "VOL" || zona == "LAT") barras_voladizo = false;
    const bool primera = superior && k == 0;

    // Intermediate families.
    lista_barras_todas_familias(lista, armadura, familias_intermedias, z.tipo, familias_riostra);
    if (familias_riostra > 0) {
      // The list was built over both kinds of family. Lowering its count keeps the diaphragm lines
      // out of this pass, because the drawing loop stops at line n + 1: a count of 16 with 4
      // diaphragm families becomes 12.
      lista[1] = std::to_string(cuenta_linea_planta(lista[1]) - familias_riostra);
    }
    if (primera) anota_marcas(marcas_intermedias, familias_intermedias);
    // The first family's line decides for the whole pass.
    if (empieza_por_digito_no_nulo(lista[2])) {
      // Type and class go by reference and the type may come back as 5 or 0, so copies protect the
      // pass table.
      int tipo_posicion = z.tipo;
      char clase = z.clase;
      dibuja_armadura_transversal_planta(f, tipo_posicion, armadura, lista, marcas_intermedias,
                                         marcas_riostra, barras_voladizo, entrega, secciones,
                                         modo_esviado, false, tipologia_puente, atrib, anchos,
                                         clase, zona, z.lado, posicion);
      if (zona == "VOL") barras_voladizo = true;
    }

    // Diaphragm families.
    if (familias_riostra > 0) {
      lista_barras_todas_familias(lista, armadura, familias_intermedias, z.tipo_riostra,
                                  familias_riostra);
      descarta_lineas_lista_barras(lista, familias_intermedias, familias_riostra);
      if (primera) anota_marcas(marcas_riostra, familias_riostra);
      if (empieza_por_digito_no_nulo(lista[2])) {
        int tipo_posicion = z.tipo_riostra;
        char clase = z.clase;
        dibuja_armadura_transversal_planta(f, tipo_posicion, armadura, lista, marcas_intermedias,
                                           marcas_riostra, barras_voladizo, entrega, secciones,
                                           modo_esviado, true, tipologia_puente, atrib, anchos,
                                           clase, zona, z.lado, posicion);
        if (zona == "VOL") barras_voladizo = true;
      }
    }
  }

  // The skewed-diaphragm parts hold diaphragm bars only, so the longitudinal blocks are left to
  // the ordinary face parts.
  if (!modo_esviado) {
    dibuja_bloques_longitudinales(f, atrib, superior, luces, secciones, anchos, lista, entrega,
                                  tipologia_puente);
  }

  borra_memo_menu();
  libera_secciones_tablero(secciones);
  libera_luces_tablero(luces);
}

}  // namespace

// Top face: four passes, overhangs before centre, the first of which records which families have
// an overhang bar.
void dibuja_planta_paramento_superior(TArchivoTexto& f, Reg_AtribDXF& atrib, int vanos,
                                      int divisiones, Reg_LucesTablero& luces,
                                      Reg_SeccionesTablero& secciones, Reg_AnchosPlanta& anchos,
                                      Reg_ArmaduraPasivaTransversal& armadura,
                                      int familias_intermedias, int familias_riostra,
                                      Reg_ListaBarras& lista, double entrega, bool modo_esviado,
                                      int tipologia_puente) {
  dibuja_planta_paramento(true, f, atrib, vanos, divisiones, luces, secciones, anchos, armadura,
                          familias_intermedias, familias_riostra, lista, entrega, modo_esviado,
                          tipologia_puente);
}

// Bottom face: overhangs, centre and, on a slab deck, the two lateral passes.
void dibuja_planta_paramento_inferior(TArchivoTexto& f, Reg_AtribDXF& atrib, int vanos,
                                      int divisiones, Reg_LucesTablero& luces,
                                      Reg_SeccionesTablero& secciones, Reg_AnchosPlanta& anchos,
                                      Reg_ArmaduraPasivaTransversal& armadura,
                                      int familias_intermedias, int familias_riostra,
                                      Reg_ListaBarras& lista, double entrega, bool modo_esviado,
                                      int tipologia_puente) {
  dibuja_planta_paramento(false, f, atrib, vanos, divisiones, luces, secciones, anchos, armadura,
                          familias_intermedias, familias_riostra, lista, entrega, modo_esviado,
                          tipologia_puente);
}

// Draws one representative transverse bar per family of the list at the middle of its stretch and,
// for class 'S', the line of the stretch along the deck. tipo_posicion may come back changed; tipo
// and the layer are restored.
void dibuja_armadura_transversal_planta(
    TArchivoTexto& f, int& tipo_posicion, const Reg_ArmaduraPasivaTransversal& armadura,
    const Reg_ListaBarras& lista, const TMarcasFamiliasPlanta& marcas_intermedias,
    const TMarcasFamiliasPlanta& marcas_riostra, bool barras_voladizo, double entrega,
    const Reg_SeccionesTablero& secciones, bool modo_esviado, bool pasada_riostra,
    int tipologia_puente, Reg_AtribDXF& atrib, Reg_AnchosPlanta& anchos, char& tipo,
    const std::string& zona, const std::string& lado, const std::string& posicion_anclaje) {
  const int capa = atrib.Entero3;
  atrib.Entero3 = kCapaTransversalPlanta;
  if (!lista[2].empty() && lista[2][0] == '0') {
    atrib.Entero3 = capa;
    return;
  }
  const int n = cuenta_linea_planta(lista[1]);
  // The list holds 99 bar lines and each names a family of its table.
  comprueba_limite_tablero(kNombreListaBarrasPlanta, n, kMaxLineasListaBarras - 1);
  comprueba_limite_tablero(
      pasada_riostra ? kCabeceraSituacionRiostra : kCabeceraSituacionTransversal, n,
      pasada_riostra ? kMaxFamiliasRiostra : kMaxFamiliasIntermedias);
  const bool cf = tipologia_puente != 0;
  const int ultima = secciones.numero_secciones;
  const TMarcasFamiliasPlanta& marcas = pasada_riostra ? marcas_riostra : marcas_intermedias;

  for (int p = 2; p <= n + 1; ++p) {
    // Line p of the list and entry p - 1 of the family table describe the same family: the list
    // gives the stretch length, the table its start.
    const int familia = p - 1;
    const Reg_ArmaduraPasivaTransversal::Tramo& tramo =
        pasada_riostra ? armadura.diafragmas[familia] : armadura.secciones_intermedias[familia];
    const double longitud = obten_longitud_barra_lista(lista, p);
    const double xa = tramo.abscisa_inicial;
    const double xb = xa + longitud;
    std::int32_t ia = 1;
    std::int32_t ib = 1;
    double pax = 0.0, pay = 0.0, pbx = 0.0, pby = 0.0;
    // The results come back end first: ib and its point, then ia and its point.
    situa_abscisas_eje_planta(xa, xb, secciones, ib, ia, pbx, pby, pax, pay);

    // The bars of a skewed diaphragm are centred in it.
    if (modo_esviado && !cf) {
      // Half the length left over in the diaphragm once the stretch and the bearing seat are taken
      // off: a width of 1.50, a stretch of 1.00 and a seat of 0.30 give 0.10. Only a point on the
      // first or last deck section moves, by h along the axis towards the inside of the deck.
      const double h = std::abs(secciones.ancho_riostra_extremo - longitud - entrega) / 2.0;
      if (ia == 1) {
        const double az = convierte_acimut_a_radianes(secciones.secciones[ia].acimut_eje);
        pax += h * std::cos(az);
        pay += h * std::sin(az);
      }
      if (ib == ultima) {
        const double az = convierte_acimut_a_radianes(secciones.secciones[ib].acimut_eje);
        pbx -= h * std::cos(az);
        pby -= h * std::sin(az);
      }
    }

    // Set again for each family, because a family with zero s leaves the type at 0 further down.
    if (!cf && zona == "LAT" && posicion_anclaje == "INF") tipo_posicion = 5;

    // A type 1 stretch from 10.0 to 14.0 puts its bar at 12.1.
    const double xm =
        (xa + xb) / 2.0 + desfase_rotulo_planta(tipo_posicion, tipologia_puente, modo_esviado);
    std::int32_t i0 = 1;
    std::int32_t i1 = 1;
    double x0 = 0.0, y0 = 0.0, xn = 0.0, yn = 0.0;
    // The same abscissa is passed twice, so both returned points coincide and x0, y0 is the one
    // used. The widths still come from section im, in the middle of the stretch without the
    // stagger.
    situa_abscisas_eje_planta(xm, xm, secciones, i0, i1, x0, y0, xn, yn);

    const int im = calcula_seccion_media_planta(ia, ib);
    std::string descripcion;
    obten_descripcion_barra_lista(lista, p, descripcion);
    descripcion = copia(descripcion, 1, 20);
    std::string marca;
    obten_marca_barra_lista(lista, p, marca);
    const int d = obten_diametro_barra_lista(lista, p);
    double a = obten_anclaje_tablero(d, posicion_anclaje);

    atrib.Entero7 = 5;
    atrib.Entero4 = 1;
    atrib.Entero2 = 5;
    lee_anchos_planta_seccion(cf, im, secciones, anchos);

    double w = 0.0, s = 0.0, t = 0.0;
    const int tp = tipo_posicion;
    // A type number depends on the deck: the centre of the top face is 5 with a section code and 2
    // without, that of the bottom face 6 and 4. Type 2 with a section code is an overhang, which
    // is why the branches test cf as well.
    const bool central = (tp == 5 && cf) || (tp == 2 && !cf);
    const bool alma = (tp == 6 && cf) || (tp == 4 && !cf);
    if (tp == 5 && !cf && posicion_anclaje == "INF") {
      calcula_ext_barra_tipo5_psup(secciones, im, w, t, s, modo_esviado, anchos,
                                   obten_anclaje_tablero(d, "SUP"),
                                   obten_anclaje_tablero(d, "INF"));
      // Both anchorages have already gone into the extents, so none is added when the bar is
      // drawn.
      a = 0.0;
    } else if (((tp == 1 || tp == 2) && cf) || (tp == 1 && !cf)) {
      calcula_ext_barra_tipo1_psup(secciones, im, w, t, s, modo_esviado, anchos);
    } else if (tp == 3 || (tp == 4 && cf)) {
      calcula_ext_barra_tipo3_psup(secciones, im, w, t, s, modo_esviado, anchos);
    } else if (central) {
      if (lado == "SUP") {
        calcula_ext_barra_sup_psup(secciones, im, w, t, s, modo_esviado, tipologia_puente, anchos);
      } else {
        calcula_ext_barra_inf_psup(secciones, im, w, t, s, modo_esviado, tipologia_puente, anchos);
      }
      // A family with an overhang bar in the first top-face pass has its central bar measured from
      // anchos[1] and extended by the anchorage: 2.00 with an anchorage of 0.40 gives s = 2.00 and
      // w = 2.40.
      if (familia <= kMaxLineasListaBarras - 1 && marcas[familia]) {
        w = anchos[1] + a;
        s = anchos[1];
      }
      const double g1 = secciones.secciones[im].geometria[1];
      // Applies only to diaphragm families without an overhang bar, and replaces the w found
      // above: a g1 of 13.0 gives 6.45.
      if (pasada_riostra && !marcas_riostra[familia] && g1 > 12.0) w = g1 / 2.0 - 0.05;
    } else if (alma) {
      if (lado == "SUP") {
        calcula_ext_barra_t6sup_psup(secciones, im, w, t, s, modo_esviado, tipologia_puente,
                                     anchos);
      } else {
        calcula_ext_barra_t6inf_psup(secciones, im, w, t, s, modo_esviado, tipologia_puente,
                                     anchos);
      }
      a = 0.0;
    }

    // Type 0 suppresses the bar, the stretch line and its end strokes, but the pair of REM lines
    // is still written for class 'S'.
    if (zona == "LAT" && s == 0.0) tipo_posicion = 0;

    if (tipo_posicion != 0) {
      if (!barras_voladizo) a = 0.0;
      const char guardado = tipo;
      // The bar itself is drawn as class 'N'. The caller's class is put back at once, since the
      // test below and the next family depend on it.
      tipo = 'N';
      dibuja_barra_planta(f, im, secciones, modo_esviado, marca, descripcion, tipo, zona, lado, w,
                          s, t, a, atrib, x0, y0, entrega, tipologia_puente);
      tipo = guardado;
    }

    // Type 6 gets no stretch line; on the bottom face with a section code this leaves out the
    // central bars.
    if (tipo_posicion < 6 && tipo == 'S') {
      atrib.Entero7 = 1;
      atrib.Entero4 = 1;
      atrib.Entero2 = 1;
      f.escribe_linea("REM Longitudinal transversal");
      if (tipo_posicion != 0) {
        dibuja_linea_tramo_planta(f, ia, ib, n, familia, modo_esviado, entrega, lado, s, pax, pay,
                                  pbx, pby, atrib, secciones);
      }
      f.escribe_linea("REM Final Longitudinal transversal");
      if (tipo_posicion != 0) {
        dibuja_trazos_extremos_tramo(f, secciones, ia, atrib, pax, pay, pbx, pby, ib);
      }
    }
  }
  // Puts back the caller's layer, as the early return does; the other attributes keep their last
  // values.
  atrib.Entero3 = capa;
}
