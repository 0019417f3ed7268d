// The deck in plan.

#include "drawings/decks/planta_tablero.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "drawings/decks/lectura_apoyos_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/puntos_planta_tablero.hpp"
#include "drawings/decks/simbolos_tablero.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr double Pi = std::numbers::pi;

void linea_eje_planta(Reg_AtribDXF& atrib) { fija_enteros_planta_tablero(atrib, 1, 1, 3, 2); }
// The last integer is 5 for a slab deck (typology 0) and 2 for the others, matching attribute 7 of
// the second width in dibuja_bordes_planta.
void linea_primer_ancho_planta(Reg_AtribDXF& atrib, std::int32_t tipologia) {
  fija_enteros_planta_tablero(atrib, 1, 1, 1, tipologia != 0 ? 2 : 5);
}
void linea_bloque_planta(Reg_AtribDXF& atrib) { fija_enteros_planta_tablero(atrib, 1, 1, 2, 2); }
void linea_hueco_planta(Reg_AtribDXF& atrib) { fija_enteros_planta_tablero(atrib, 2, 1, 2, 2); }

// Clears the memo, turns it red, writes the line and "Error", and ends the run (the wording of
// comprueba_limite_tablero, for a value below its range).
[[noreturn]] void rehusa_planta(const std::string& linea) {
  // The memo is cleared first so that the refusal does not get lost among progress lines. The
  // declared no-return rests on detiene_programa ending the run.
  borra_memo_menu();
  fija_color_memo_menu(kRojoMemoTablero);
  escribe_mensaje_menu(linea);
  escribe_mensaje_menu("Error");
  detiene_programa(linea);
}

void comprueba_rango_planta(const std::string& bloque, const std::string& que, int valor,
                            int limite) {
  // Values from 1 upwards go to the shared check, which handles the upper limit; those below 1 are
  // refused here. A value of 0 with a limit of 20 ends its message with "0 fuera de 1 a 20".
  if (valor >= 1) {
    comprueba_limite_tablero(bloque, valor, limite);
    return;
  }
  rehusa_planta("Error en " + bloque + ": " + que + " " + std::to_string(valor) + " fuera de 1 a " +
                std::to_string(limite));
}

// The plan length of the axis from section 1 to each section j = 1..n, as
// calcula_longitud_eje_planta gives it, in one pass.
std::vector<double> longitudes_eje_planta(const Reg_SeccionesTablero& s) {
  // Entry 0 is unused, so that the index is the section number. The loop adds the chord between
  // neighbouring axis points, visiting each section once instead of measuring from the start for
  // every section. With fewer than two sections there is no chord, and the shared function
  // supplies the value.
  const int n = s.numero_secciones;
  std::vector<double> l(static_cast<std::size_t>(n) + 1, 0.0);
  if (n < 2) {
    for (int j = 1; j <= n; ++j) l[static_cast<std::size_t>(j)] = calcula_longitud_eje_planta(j, s);
    return l;
  }
  double suma = 0.0;
  PuntoPlantaTablero a = eje_planta_tablero(s, 1);
  for (int j = 2; j <= n; ++j) {
    const PuntoPlantaTablero b = eje_planta_tablero(s, j);
    suma += std::hypot(b.x - a.x, b.y - a.y);
    l[static_cast<std::size_t>(j)] = suma;
    a = b;
  }
  // With sections 5 apart the table reads 5, 5, 10, 15 for sections 1 to 4, so sections 1 and 2
  // share an abscissa. The search in tramo_planta has a special case for section 1 because of
  // this.
  l[1] = l[2];  // the length "up to section 1" is that of the first division
  return l;
}

// The void lines of one stretch: its first and last sections and, per void and side, the offset.
struct TramoPlanta {
  // Both start at 0. If no section lies at or before the stretch's end, ultima stays 0, and the
  // drawing functions skip the stretch because its first section is beyond its last.
  int primera = 0;
  int ultima = 0;
  std::vector<std::array<double, 2>> desplazamientos;  // per void: the - side, then the + side
};

TramoPlanta tramo_planta(const Reg_SeccionesTablero& s, const std::vector<double>& l,
                         const TramoAligeradoTablero& tramo, const Reg_HuecosTablero& huecos) {
  TramoPlanta t;
  const double inicio = tramo.abscisa_inicial;
  const double fin = tramo.abscisa_final;
  // Finds the sections lying inside the stretch. With lengths 5, 5, 10, 15, a stretch from 7 to 12
  // gives first = 3 and last = 3, and one starting at 0 gives first = 2. A start beyond the last
  // section gives n + 1, which is past any possible last section, so nothing is drawn.
  for (int j = 1; j <= s.numero_secciones; ++j) {
    const double lj = l[static_cast<std::size_t>(j)];
    if (inicio > lj) t.primera = j + 1;
    if (j == 1 && inicio < lj) t.primera = 2;
    if (inicio == lj) t.primera = j;
    if (fin >= lj) t.ultima = j;
  }
  const int g = tramo.grupo_inicial;
  if (g < 1 || g > kMaxGruposHuecos) return t;  // refused before drawing by the plan
  const GrupoHuecosTablero& grupo = huecos.grupos[g];
  for (int v = 1; v <= grupo.numero_huecos && v <= kMaxHuecosGrupo; ++v) {
    const HuecoTablero& hueco = grupo.huecos[v];
    double h = hueco.valores[3];
    if (hueco.tipo == 0) h /= 2.0;
    if ((v == 1 && grupo.numero_huecos == 1) || hueco.tipo != 0) h /= 2.0;
    // The two sides lie symmetrically about valores[1]. For a void of nonzero type with valores[1]
    // = 2 and valores[3] = 0.8, h is 0.4 and the sides are 1.6 and 2.4.
    t.desplazamientos.push_back({hueco.valores[1] - h, hueco.valores[1] + h});
  }
  return t;
}

// The nine values of every section line of the box-girder file, one reading. Values missing or
// malformed read 0.
std::vector<std::array<double, 10>> valores_cajon_planta(TArchivoTexto& c, int n) {
  // Rows and columns are used from 1, with row 0 and column 0 as padding. Everything is zeroed
  // first, so a short file or a short line leaves zeros and the table still has a row for each
  // section.
  std::vector<std::array<double, 10>> v(static_cast<std::size_t>(n) + 1);
  for (auto& fila : v) fila.fill(0.0);
  if (!c.fin_archivo()) c.lee_linea();  // heading
  for (int i = 1; i <= n && !c.fin_archivo(); ++i) {
    int campos_n = 0;
    TCampos campos;
    separa_campos(c.lee_linea(), ' ', campos_n, campos);
    for (int j = 1; j <= 9 && j <= campos_n; ++j) {
      double x = 0.0;
      bool ok = false;
      lee_real_flag(campos[j], x, ok);
      v[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = ok ? x : 0.0;
    }
    // A section line is followed by one line to discard, except the last two: with n = 5, a line
    // is skipped after sections 1, 2 and 3, and sections 4 and 5 are read one right after the
    // other. Changing this bound shifts the values of the last sections.
    if (i <= n - 2 && !c.fin_archivo()) c.lee_linea();  // the line after a section line
  }
  // The file is opened by the caller but closed here, so each reading needs a newly opened file.
  c.cierra();
  resultado_es();
  return v;
}

// One reading of the box-girder file: the first opens "<BaseObra>.Caj" (a missing file is the
// opener's), a later one "<BaseObra>.caj" with the warning box when it does not open: false then.
bool lee_cajon_planta(bool primera, int n, std::vector<std::array<double, 10>>& valores) {
  // On a false return the values are left as they were, and the caller has to stop. On success the
  // whole table is replaced.
  TArchivoTexto c;
  if (primera) {
    abre_lectura_zir(c, BaseObra + ".Caj");
  } else if (!abre_lectura_avisando_planos(c, BaseObra + ".caj")) {
    return false;
  }
  valores = valores_cajon_planta(c, n);
  return true;
}

// The box-girder line j (1..9) attributes.
void linea_cajon_planta(Reg_AtribDXF& atrib, int j, bool plano_armadura) {
  fija_enteros_planta_tablero(atrib, 2, 1, (plano_armadura || j > 5) ? 2 : 1, 2);
}

// The rectangle or polygon of a pier shaft, placed on (cx, cy) and turned by `giro`.
void dibuja_fuste_planta(TArchivoTexto& f, const TipoPilaTablero& tipo, double cx, double cy,
                         double giro, Reg_AtribDXF& atrib) {
  // Type 0 is a circle of diameter dimension1, for which the turn makes no difference. Types 1 and
  // 2 are first placed unturned around the centre and then turned about it by
  // dibuja_poligono_girado. Other types draw nothing.
  switch (tipo.tipo) {
    case 0:
      atrib.Radio = tipo.dimension1 / 2.0;
      escribe_circulo_cdl(f, atrib, cx, cy, 0.0);
      break;
    case 1: {
      TablaFija<double, 1, kMaxPuntosSimbolos> x;
      TablaFija<double, 1, kMaxPuntosSimbolos> y;
      // Before the turn, dimension2 lies along x and dimension1 along y: with dimension1 = 2 and
      // dimension2 = 1 the corners are at ±0.5 and ±1 from the centre. They are listed going round
      // the rectangle, so consecutive points form its sides.
      const double a = tipo.dimension2 / 2.0;
      const double b = tipo.dimension1 / 2.0;
      const double esquinas[4][2] = {{-a, -b}, {a, -b}, {a, b}, {-a, b}};
      for (int k = 0; k < 4; ++k) {
        x[k + 1] = cx + esquinas[k][0];
        y[k + 1] = cy + esquinas[k][1];
      }
      dibuja_poligono_girado(f, 4, x, cx, cy, giro, y, atrib);
      break;
    }
    case 2: {
      // The outline as read from the section file; its reference point is the file's origin.
      const int m = tipo.puntos_contorno;
      // An outline that is empty or larger than its table is not drawn, which keeps the copy below
      // within bounds.
      if (m < 1 || m > kMaxPuntosContornoPila) break;
      TablaFija<double, 1, kMaxPuntosSimbolos> x;
      TablaFija<double, 1, kMaxPuntosSimbolos> y;
      for (int k = 1; k <= m; ++k) {
        x[k] = cx + tipo.contorno_y[k];
        y[k] = cy + tipo.contorno_z[k];
      }
      dibuja_poligono_girado(f, m, x, cx, cy, giro, y, atrib);
      break;
    }
    default:
      break;
  }
}

}  // namespace

void comprueba_limites_planta_tablero(const Reg_SeccionesTablero& secciones,
                                      const Reg_AligeramientosTablero& aligeramientos,
                                      const Reg_PilasTablero& pilas, bool con_huecos) {
  // The number of stretches is checked before the loop uses it as an index. Void data are read for
  // slab decks alone, so other decks skip this part.
  if (con_huecos) {
    const int tramos = aligeramientos.numero_tramos;
    comprueba_limite_tablero(CabecerasTablero[2], tramos, kMaxTramosAligerados);
    for (int k = 1; k <= tramos; ++k) {
      comprueba_rango_planta(CabecerasTablero[2], "grupo de huecos",
                             aligeramientos.tramos[k].grupo_inicial, kMaxGruposHuecos);
    }
  }
  // Supports are counted as the sections marked riostra, the same rule by which
  // dibuja_pilas_planta numbers the piers; the two must stay alike for the check to cover what is
  // drawn.
  int apoyos = 0;
  for (int i = 1; i <= secciones.numero_secciones; ++i) {
    if (secciones.secciones[i].riostra) ++apoyos;
  }
  comprueba_limite_tablero(CabecerasTablero[7], apoyos, kMaxApoyosTablero);
  for (int p = 1; p <= apoyos; ++p) {
    const auto& pila = pilas[p];
    // A pier without shafts is passed over here as it is when drawing. The first shaft's type is
    // the one checked because the plan uses it for all the shafts of the pier.
    if (!pila || pila->numero_fustes < 1) continue;
    comprueba_rango_planta(CabecerasTablero[7], "tipo de pila", pila->tipos_fuste[1],
                           kMaxTiposPila);
  }
}

void dibuja_planta_tablero(TArchivoTexto& f, double entrega,
                           Reg_AligeramientosTablero& aligeramientos,
                           const OpcionesPlantaTablero& opciones,
                           const CuentasPlantaTablero& cuentas, Reg_PilasTablero& pilas,
                           Reg_TiposPila& tipos, Reg_HuecosTablero& huecos,
                           Reg_ExtremosDibujo& extremos, Reg_AtribDXF& atrib,
                           Reg_SeccionesTablero& secciones, Reg_LucesTablero& luces,
                           Reg_ApoyosTablero& apoyos) {
  const bool losa = opciones.tipologia == 0;
  // The tables include both ends: 3 spans of 20 divisions give 4 supports and 61 sections.
  const int numero_apoyos = cuentas.vanos + 1;
  const int numero_secciones = cuentas.vanos * cuentas.divisiones + 1;

  // The void tables are prepared, read and released under this same condition. The three places
  // have to change together, or a deck that is not a slab would touch tables never set up.
  if (losa) {
    inicializa_alig_tramos_tablero(aligeramientos, cuentas.tramos_aligerados);
    inicializa_alig_huecos_tablero(huecos, cuentas.grupos_huecos, cuentas.huecos_grupo);
  }
  inicializa_apoyos_tablero(apoyos, numero_apoyos, cuentas.aparatos_apoyo, cuentas.filas_apoyo);
  inicializa_secciones_tablero(secciones, numero_secciones);
  inicializa_luces_tablero(luces, cuentas.vanos);
  inicializa_pilas_tablero(pilas, numero_apoyos);
  inicializa_tipos_pila(tipos, cuentas.tipos_pila);

  if (losa) lee_aligeramientos_tablero(aligeramientos, huecos);
  lee_apoyos_tablero(cuentas.vanos, apoyos);
  lee_luces_tablero(cuentas.vanos, cuentas.divisiones, luces);
  lee_secciones_tablero(cuentas.vanos, cuentas.divisiones, secciones);
  lee_ancho_riostra_tablero(secciones);
  int tipos_leidos = 0;
  lee_pilas_tablero(cuentas.vanos, pilas, tipos_leidos, tipos);

  // Data beyond the tables ends the run here, before the plan is written.
  comprueba_limites_planta_tablero(secciones, aligeramientos, pilas, losa);

  // From here on the plan is being written, so everything that can refuse the data has to stay
  // above.
  if (!CarpetaProyecto.empty()) fija_carpeta_actual(CarpetaProyecto);
  escribe_rem_cdl(f, "PLANTA");

  escribe_mensaje_menu("Geometria");
  dibuja_bordes_planta(f, secciones, opciones.tipologia, atrib);
  if (!losa) dibuja_cajon_planta(f, secciones, entrega, opciones.plano_armadura, atrib);
  borra_memo_menu();

  escribe_mensaje_menu("Culatas");
  // Besides drawing the deck ends, this stores the tips of the axis in the caller's extremos.
  dibuja_culatas_planta(f, secciones, entrega, opciones.tipologia, extremos, atrib);
  borra_memo_menu();

  if (losa) {
    escribe_mensaje_menu("Estribos");
    dibuja_estribos_planta(f, secciones, entrega, opciones.esviado, atrib);
    borra_memo_menu();
    escribe_mensaje_menu("Aligeramientos");
    dibuja_aligeramientos_planta(f, secciones, aligeramientos, huecos, atrib);
    borra_memo_menu();
    escribe_mensaje_menu("Uniones");
    dibuja_uniones_aligeramientos(f, secciones, aligeramientos, huecos, atrib);
    borra_memo_menu();
  }

  escribe_mensaje_menu("Pilas");
  dibuja_pilas_planta(f, secciones, pilas, tipos, opciones.esviado, atrib);
  borra_memo_menu();

  if (losa) {
    libera_alig_tramos_tablero(aligeramientos);
    libera_alig_huecos_tablero(huecos, cuentas.grupos_huecos);
  }
  libera_apoyos_tablero(apoyos, numero_apoyos, cuentas.filas_apoyo, cuentas.aparatos_apoyo);
  libera_secciones_tablero(secciones);
  libera_luces_tablero(luces);
  libera_pilas_tablero(pilas, numero_apoyos);
}

void dibuja_bordes_planta(TArchivoTexto& f, const Reg_SeccionesTablero& secciones,
                          std::int32_t tipologia, Reg_AtribDXF& atrib) {
  // One spline is written per width code and face. Code 1 has the upper face alone, so a slab gets
  // 1 + 4 x 2 = 9 splines and another deck 1 + 2 = 3.
  const int n = secciones.numero_secciones;
  const int codigos = tipologia != 0 ? 2 : 5;
  for (int c = 1; c <= codigos; ++c) {
    // Only integer attributes 2, 4 and 7: the edges keep the caller's integer attribute 3.
    atrib.Entero2 = 1;
    atrib.Entero4 = c == 1 ? 3 : 1;
    atrib.Entero7 = (c == 2 && tipologia == 0) ? 5 : 2;
    for (const char* cara : {"SUP", "INF"}) {
      if (c == 1 && std::string(cara) == "INF") break;
      int k = 0;
      // The end sections are left out: for code 2, dibuja_culatas_planta joins sections 2 and n -
      // 1 to the deck ends with straight lines. k numbers the points of the spline from 1, while j
      // against n - 1 marks its last point; with n = 61 there are 59 points.
      for (int j = 2; j <= n - 1; ++j) {
        const PuntoPlantaTablero p = borde_planta_tablero(secciones, j, c, cara);
        ++k;
        escribe_punto_spline_bloques(f, k, j, n - 1, p.x, p.y, atrib);
      }
    }
  }
}

void dibuja_cajon_planta(TArchivoTexto& f, const Reg_SeccionesTablero& secciones, double entrega,
                         bool plano_armadura, Reg_AtribDXF& atrib) {
  const int n = secciones.numero_secciones;
  if (n < 1) return;
  // The box lines to draw, by their column in the file. The same list serves the splines and the
  // end pieces, so both cover the same lines.
  std::vector<int> lineas;
  if (plano_armadura) {
    lineas = {1, 2, 9};
  } else {
    lineas = {1, 2, 3, 4, 6, 7, 8, 9};
  }
  std::vector<std::array<double, 10>> v;
  bool primera = true;
  for (const int j : lineas) {
    linea_cajon_planta(atrib, j, plano_armadura);
    for (const double signo : {1.0, -1.0}) {
      // A later reading that fails stops the box lines: nothing is read from an unopened file.
      if (!lee_cajon_planta(primera, n, v)) return;
      primera = false;
      // The sign mirrors the offset about the axis, so one column of the file gives both edges.
      // The point counter starts again for each spline.
      int k = 0;
      for (int i = 1; i <= n; ++i) {
        const PuntoPlantaTablero p = punto_linea_planta_tablero(
            secciones, i, signo * v[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
        ++k;
        escribe_punto_spline_bloques(f, k, i, n, p.x, p.y, atrib);
      }
    }
  }
  if (!lee_cajon_planta(primera, n, v)) return;
  // The ends: from the end section to the deck end, each drawn box line on both sides.
  for (const int s : {n, 1}) {
    // The end pieces run parallel to the axis for the length of the bearing seat, backwards at
    // section 1 and forwards at section n. The offset is measured along the section line, so it is
    // divided by the skew cosine: 5 with a cosine of 0.8 becomes 6.25.
    const double a = direccion_eje_planta_tablero(secciones, s);
    const double r = direccion_seccion_planta_tablero(secciones, s);
    const double c = coseno_esviaje_planta_tablero(secciones, s);
    const PuntoPlantaTablero e = eje_planta_tablero(secciones, s);
    const PuntoPlantaTablero g = mueve_planta_tablero(e, s == 1 ? -entrega : entrega, a);
    for (const int j : lineas) {
      linea_cajon_planta(atrib, j, plano_armadura);
      const double l = v[static_cast<std::size_t>(s)][static_cast<std::size_t>(j)] / c;
      for (const double d : {l, -l}) {
        linea_planta_tablero(f, atrib, mueve_planta_tablero(e, d, r),
                             mueve_planta_tablero(g, d, r));
      }
    }
  }
}

void dibuja_culatas_planta(TArchivoTexto& f, const Reg_SeccionesTablero& secciones, double entrega,
                           std::int32_t tipologia, Reg_ExtremosDibujo& extremos,
                           Reg_AtribDXF& atrib) {
  const int n = secciones.numero_secciones;
  // Each end needs a neighbouring section to join to, so a single section draws nothing and leaves
  // extremos untouched.
  if (n < 2) return;
  struct Extremo {
    int s;
    int vecina;
    double signo;
    int indice;
  };
  // The sign points away from the deck: -1 at the start and +1 at the end. The index is where the
  // axis tip is stored, x and then y: 11 and 12 for the start, 13 and 14 for the end.
  for (const Extremo& e : {Extremo{1, 2, -1.0, 11}, Extremo{n, n - 1, 1.0, 13}}) {
    const double desplazamiento = e.signo * entrega;
    const double a = direccion_eje_planta_tablero(secciones, e.s);
    const PuntoPlantaTablero sup = borde_planta_tablero(secciones, e.s, 2, "SUP");
    const PuntoPlantaTablero inf = borde_planta_tablero(secciones, e.s, 2, "INF");
    const PuntoPlantaTablero pa = mueve_planta_tablero(sup, desplazamiento, a);
    const PuntoPlantaTablero pb = mueve_planta_tablero(inf, desplazamiento, a);
    // Set again inside the loop because the axis line at the bottom changes the attributes;
    // otherwise the second end would be drawn with the axis settings.
    linea_primer_ancho_planta(atrib, tipologia);
    linea_planta_tablero(f, atrib, pa, pb);
    // How far the axis line runs past the deck end: a sixth of the difference in x between the two
    // edges, plus 0.4. A difference of 12 gives 2.4. Being a difference in x alone, it depends on
    // how the deck is oriented.
    const double k = std::fabs(sup.x - inf.x) / 6.0 + 0.4;
    const PuntoPlantaTablero p =
        mueve_planta_tablero(eje_planta_tablero(secciones, e.s), desplazamiento + e.signo * k, a);
    extremos[e.indice] = p.x;
    extremos[e.indice + 1] = p.y;
    linea_planta_tablero(f, atrib, pa, borde_planta_tablero(secciones, e.vecina, 2, "SUP"));
    linea_planta_tablero(f, atrib, pb, borde_planta_tablero(secciones, e.vecina, 2, "INF"));
    linea_eje_planta(atrib);
    linea_planta_tablero(f, atrib, eje_planta_tablero(secciones, e.vecina), p);
  }
}

void dibuja_estribos_planta(TArchivoTexto& f, const Reg_SeccionesTablero& secciones, double entrega,
                            bool esviado, Reg_AtribDXF& atrib) {
  if (secciones.numero_secciones < 2) return;
  // End blocks are drawn when geometria[2] differs between sections 1 and 2.
  // prolonga_bordes_extremos_planta repeats the same comparison to decide how far its lines reach,
  // so the two tests must agree.
  if (secciones.secciones[1].geometria[2] != secciones.secciones[2].geometria[2]) {
    dibuja_bloques_extremos_planta(f, secciones, entrega, esviado, atrib);
  }
  prolonga_bordes_extremos_planta(f, secciones, entrega, atrib);
}

void dibuja_bloques_extremos_planta(TArchivoTexto& f, const Reg_SeccionesTablero& secciones,
                                    double entrega, bool esviado, Reg_AtribDXF& atrib) {
  const int n = secciones.numero_secciones;
  if (n < 2) return;
  const double w = secciones.ancho_riostra_extremo;
  linea_bloque_planta(atrib);
  for (const int s : {1, n}) {
    // Points from the end towards the deck interior. The block starts at the deck end, one bearing
    // seat outside the end section, and reaches w inwards from there.
    const double hacia_tablero = s == 1 ? 1.0 : -1.0;
    const double d =
        secciones.secciones[s].geometria[2] / 2.0 / coseno_esviaje_planta_tablero(secciones, s);
    const double a = direccion_eje_planta_tablero(secciones, s);
    // The azimuth is in gradians, 200 to half a turn, and its sense is opposite to the drawing
    // angle: 50 becomes -pi / 4. Without skew the axis direction serves, making the block square
    // to the axis.
    const double b = esviado ? -secciones.secciones[s].acimut_seccion * Pi / 200.0 : a;
    const PuntoPlantaTablero o =
        mueve_planta_tablero(eje_planta_tablero(secciones, s), -hacia_tablero * entrega, a);
    const PuntoPlantaTablero e1 = mueve_normal_planta_tablero(o, d, b);
    const PuntoPlantaTablero e2 = mueve_normal_planta_tablero(o, -d, b);
    const PuntoPlantaTablero i1 = mueve_planta_tablero(e1, hacia_tablero * w, a);
    const PuntoPlantaTablero i2 = mueve_planta_tablero(e2, hacia_tablero * w, a);
    // Two sides and the inner face are drawn; the outer side is left open.
    linea_planta_tablero(f, atrib, e1, i1);
    linea_planta_tablero(f, atrib, e2, i2);
    linea_planta_tablero(f, atrib, i1, i2);
  }
}

void prolonga_bordes_extremos_planta(TArchivoTexto& f, const Reg_SeccionesTablero& secciones,
                                     double entrega, Reg_AtribDXF& atrib) {
  const int n = secciones.numero_secciones;
  if (n < 2) return;
  const double w = secciones.ancho_riostra_extremo;
  const bool macizo = secciones.secciones[2].geometria[2] != secciones.secciones[1].geometria[2];
  linea_bloque_planta(atrib);
  struct Extremo {
    int interior;
    int final;
    int direcciones;  // section whose axis and section-line directions are used
    double sentido;   // away from the deck interior
  };
  for (const Extremo& e : {Extremo{2, 1, 2, -1.0}, Extremo{n - 1, n, n, 1.0}}) {
    const PuntoPlantaTablero pe = borde_planta_tablero(secciones, e.final, 2, "SUP");
    const PuntoPlantaTablero pi = borde_planta_tablero(secciones, e.interior, 2, "SUP");
    // Distance from the interior section to the inner face of the end block, which lies w -
    // entrega inside the end section. With edges 1.5 apart, w = 1.0 and entrega = 0.4 this is 0.9.
    // Without a block, w is added and the lines reach the deck end: 1.9 = 1.5 + 0.4.
    double t = std::hypot(pe.x - pi.x, pe.y - pi.y) - (w - entrega);
    if (!macizo) t += w;
    const Reg_SeccionTablero& s = secciones.secciones[e.interior];
    const double c = coseno_esviaje_planta_tablero(secciones, e.interior);
    const double a = direccion_eje_planta_tablero(secciones, e.direcciones);
    const double r = direccion_seccion_planta_tablero(secciones, e.direcciones);
    const PuntoPlantaTablero o = eje_planta_tablero(secciones, e.interior);
    // Half widths at the interior section, each drawn on both sides of the axis, so an end gets
    // six lines. They are divided by the skew cosine because they are laid off along the section
    // line.
    const double semianchos[3] = {
        s.geometria[2] / c / 2.0, s.geometria[7] / c / 2.0,
        (s.geometria[7] / c - 2.0 * s.geometria[8] * s.geometria[9]) / 2.0};
    for (const double h : semianchos) {
      for (const double d : {h, -h}) {
        const PuntoPlantaTablero q = mueve_planta_tablero(o, d, r);
        linea_planta_tablero(f, atrib, q, mueve_planta_tablero(q, e.sentido * t, a));
      }
    }
  }
}

void dibuja_aligeramientos_planta(TArchivoTexto& f, const Reg_SeccionesTablero& secciones,
                                  const Reg_AligeramientosTablero& aligeramientos,
                                  const Reg_HuecosTablero& huecos, Reg_AtribDXF& atrib) {
  const int tramos = aligeramientos.numero_tramos;
  if (tramos == 0 || secciones.numero_secciones < 2) return;
  // The lengths are worked out once and shared by all the stretches.
  const std::vector<double> l = longitudes_eje_planta(secciones);
  linea_hueco_planta(atrib);
  for (int k = 1; k <= tramos && k <= kMaxTramosAligerados; ++k) {
    const TramoPlanta t = tramo_planta(secciones, l, aligeramientos.tramos[k], huecos);
    // A spline needs at least two sections. A stretch containing one or none gets no curve here;
    // dibuja_uniones_aligeramientos still draws the one with a single section.
    if (t.primera >= t.ultima) continue;
    for (const auto& lados : t.desplazamientos) {
      for (const double p : lados) {
        int m = 0;
        // Each side of a void keeps its offset constant along the stretch, so the curve follows
        // the axis. The counter m restarts for each side, which begins a new spline.
        for (int j = t.primera; j <= t.ultima; ++j) {
          const PuntoPlantaTablero q = punto_linea_planta_tablero(secciones, j, p);
          ++m;
          escribe_punto_spline_bloques(f, m, j, t.ultima, q.x, q.y, atrib);
        }
      }
    }
  }
}

void dibuja_uniones_aligeramientos(TArchivoTexto& f, const Reg_SeccionesTablero& secciones,
                                   const Reg_AligeramientosTablero& aligeramientos,
                                   const Reg_HuecosTablero& huecos, Reg_AtribDXF& atrib) {
  const int tramos = aligeramientos.numero_tramos;
  if (tramos == 0 || secciones.numero_secciones < 2) return;
  const std::vector<double> l = longitudes_eje_planta(secciones);
  linea_hueco_planta(atrib);
  for (int k = 1; k <= tramos && k <= kMaxTramosAligerados; ++k) {
    const TramoAligeradoTablero& tramo = aligeramientos.tramos[k];
    const TramoPlanta t = tramo_planta(secciones, l, tramo, huecos);
    // Equality is accepted here, unlike in the curves: with a single section inside, the pieces
    // going back and forward from it make up the whole void.
    if (t.primera > t.ultima) continue;
    const double af = direccion_eje_planta_tablero(secciones, t.primera);
    const double al = direccion_eje_planta_tablero(secciones, t.ultima);
    // The curves stop at sections, while a stretch may begin and end between them. For a stretch
    // from 7 to 12 whose only section is at 10, the straight pieces are 3 back and 2 forward,
    // along the axis direction at that section.
    const double atras = l[static_cast<std::size_t>(t.primera)] - tramo.abscisa_inicial;
    const double delante = tramo.abscisa_final - l[static_cast<std::size_t>(t.ultima)];
    for (const auto& lados : t.desplazamientos) {
      // Hold the end points of the first side, so that the second pass can draw the cross lines
      // closing the void at both ends.
      PuntoPlantaTablero q0_previo;
      PuntoPlantaTablero q1_previo;
      for (int lado = 0; lado < 2; ++lado) {
        const double p = lados[static_cast<std::size_t>(lado)];
        const PuntoPlantaTablero qf = punto_linea_planta_tablero(secciones, t.primera, p);
        const PuntoPlantaTablero q0 = mueve_planta_tablero(qf, -atras, af);
        linea_planta_tablero(f, atrib, q0, qf);
        if (lado == 1) linea_planta_tablero(f, atrib, q0_previo, q0);
        const PuntoPlantaTablero ql = punto_linea_planta_tablero(secciones, t.ultima, p);
        const PuntoPlantaTablero q1 = mueve_planta_tablero(ql, delante, al);
        linea_planta_tablero(f, atrib, q1, ql);
        if (lado == 1) linea_planta_tablero(f, atrib, q1_previo, q1);
        q0_previo = q0;
        q1_previo = q1;
      }
    }
  }
}

void dibuja_pilas_planta(TArchivoTexto& f, const Reg_SeccionesTablero& secciones,
                         const Reg_PilasTablero& pilas, const Reg_TiposPila& tipos, bool esviado,
                         Reg_AtribDXF& atrib) {
  int p = 0;
  for (int i = 1; i <= secciones.numero_secciones; ++i) {
    const Reg_SeccionTablero& s = secciones.secciones[i];
    if (!s.riostra) continue;
    // Counted before any of the skips below, so that a support without a pier or shafts still uses
    // up its number and the later piers keep matching their sections.
    ++p;
    if (p > kMaxApoyosTablero) return;  // refused before drawing by the plan
    const auto& pila = pilas[p];
    if (!pila || pila->numero_fustes < 1) continue;
    const int tipo_pila = pila->tipos_fuste[1];
    if (tipo_pila < 1 || tipo_pila > kMaxTiposPila) continue;  // refused before drawing
    const TipoPilaTablero& tipo = tipos[tipo_pila];

    const PuntoPlantaTablero c = eje_planta_tablero(secciones, i);
    // The same angle sets the line of the row of shafts and the turn of each shaft. The azimuth is
    // converted from gradians with its sign reversed, as for the end blocks.
    const double giro =
        esviado ? -s.acimut_seccion * Pi / 200.0 : direccion_eje_planta_tablero(secciones, i);
    // A single shaft has no spacing, and the condition below also avoids dividing by zero in that
    // case.
    const int fustes = pila->numero_fustes;
    // The shafts are evenly spaced over the distance between the first and the last.
    const double separacion = fustes > 1 ? pila->distancia_extremos / (fustes - 1) : 0.0;
    // Spacing along the skewed line: 3 shafts over 6 are 3 apart, and a cosine of 0.8 stretches
    // that to 3.75.
    const double sp = separacion / coseno_esviaje_planta_tablero(secciones, i);

    std::vector<PuntoPlantaTablero> centros;
    // An odd number puts one shaft on the axis and the rest in pairs at whole spacings. An even
    // number leaves the axis free and starts at half a spacing: four shafts 2 apart stand at ±1
    // and ±3.
    if (fustes % 2 == 1) {
      linea_hueco_planta(atrib);
      centros.push_back(c);
      for (int j = 1; j <= (fustes - 1) / 2; ++j) {
        centros.push_back(mueve_normal_planta_tablero(c, j * sp, giro));
        centros.push_back(mueve_normal_planta_tablero(c, -j * sp, giro));
      }
    } else {
      for (int j = 1; j <= fustes / 2; ++j) {
        centros.push_back(mueve_normal_planta_tablero(c, (j - 0.5) * sp, giro));
        centros.push_back(mueve_normal_planta_tablero(c, -(j - 0.5) * sp, giro));
      }
    }
    for (const PuntoPlantaTablero& centro : centros) {
      dibuja_fuste_planta(f, tipo, centro.x, centro.y, giro, atrib);
    }
  }
}
