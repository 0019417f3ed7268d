// The labels added on top of the deck plan.

#include "drawings/decks/rotulos_planta_tablero.hpp"

#include <cmath>
#include <string>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "drawings/decks/lectura_apoyos_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/puntos_planta_tablero.hpp"
#include "drawings/decks/simbolos_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"

namespace {

// A text of the plan along the axis of section i: height 0.2, width factor 1.
void texto_rotulo(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& texto,
                  PuntoPlantaTablero p, const Reg_SeccionesTablero& s, int i) {
  // The attribute record is shared with the line drawing, and a text overwrites its integers. The
  // routines below therefore call fija_enteros_planta_tablero again before each line they draw; a
  // line added after a text must do the same.
  atrib.Entero2 = 1;
  atrib.Entero3 = 1;
  atrib.Entero7 = 1;
  atrib.Entero9 = -3;
  atrib.AlturaTexto = 0.2;
  atrib.FactorAncho = 1.0;
  atrib.AnguloTexto = convierte_acimut_a_grados(s.secciones[i].acimut_eje);
  escribe_texto_cdl(f, texto, atrib, p.x, p.y);
}

std::string dos_decimales_rotulo(double x) { return formatea_fijo(x, 2); }

void lee_secciones_rotulo(Reg_SeccionesTablero& secciones, const CuentasPlantaTablero& cuentas) {
  // Adjoining spans share the section at their common support, hence the single + 1: 2 spans of 10
  // divisions give 21 sections, numbered from 1.
  inicializa_secciones_tablero(secciones, cuentas.vanos * cuentas.divisiones + 1);
  lee_secciones_tablero(cuentas.vanos, cuentas.divisiones, secciones);
}

// The section line of section i with its number: the points T (SUP) and U (INF) beside the edges.
void linea_numero_rotulo(const Reg_SeccionesTablero& s, int i, PuntoPlantaTablero& t,
                         PuntoPlantaTablero& u) {
  const double r = direccion_seccion_planta_tablero(s, i);
  const double c = coseno_esviaje_planta_tablero(s, i);
  // Dividing by the skew cosine lengthens the move along the section line, so that the distance
  // square to the edge stays 0.5: c = 1 moves 0.5, c = 0.5 moves 1.0. The opposite signs push T
  // and U outwards from their own edges. c must not be zero.
  t = mueve_planta_tablero(borde_planta_tablero(s, i, 2, "SUP"), 0.5 / c, r);
  u = mueve_planta_tablero(borde_planta_tablero(s, i, 2, "INF"), -0.5 / c, r);
}

// One width dimension at the deck start: the line across at distance `atras` behind P, its ticks
// at +-mitad and the text on the axis.
void cota_ancho_inicio(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_SeccionesTablero& s,
                       PuntoPlantaTablero p, double a, double ancho, double atras) {
  const double mitad = ancho / 2.0;
  const PuntoPlantaTablero base = mueve_planta_tablero(p, -atras, a);
  fija_enteros_planta_tablero(atrib, 1, 1, 1, 1);
  // The line overruns the ticks by 0.2 at each end: a width of 10 puts the ticks at +-5 and the
  // line ends at +-5.2.
  linea_planta_tablero(f, atrib, mueve_normal_planta_tablero(base, mitad + 0.2, a),
                       mueve_normal_planta_tablero(base, -(mitad + 0.2), a));
  for (const double d : {mitad, -mitad}) {
    const PuntoPlantaTablero q = mueve_normal_planta_tablero(base, d, a);
    dibuja_trazo_cota(f, atrib, q.x, q.y, a, 1);
  }
  const std::string texto = dos_decimales_rotulo(ancho);
  const double n = static_cast<double>(longitud(texto));
  // The text reads forward along the axis, so its start is set back by its own length, at 0.2 per
  // character, plus one character of gap. "12.50" has 5 characters and starts 1.2 behind the
  // dimension line, ending about 0.2 short of it.
  texto_rotulo(f, atrib, texto, mueve_planta_tablero(p, -(atras + (n + 1.0) * 0.2), a), s, 1);
}

}  // namespace

// Reads the sections afresh from the data and releases them before returning, so the caller's
// record holds no usable sections afterwards. Each number is the section index itself, unlike in
// numera_puntos_planta.
void numera_secciones_planta(TArchivoTexto& f, Reg_SeccionesTablero& secciones, Reg_AtribDXF& atrib,
                             const CuentasPlantaTablero& cuentas) {
  lee_secciones_rotulo(secciones, cuentas);
  for (int i = 1; i <= secciones.numero_secciones; ++i) {
    PuntoPlantaTablero t;
    PuntoPlantaTablero u;
    linea_numero_rotulo(secciones, i, t, u);
    const double r = direccion_seccion_planta_tablero(secciones, i);
    const double c = coseno_esviaje_planta_tablero(secciones, i);
    // The number goes a further 0.25 / c beyond T on the same section line, so it clears the end
    // of the line at any skew.
    texto_rotulo(f, atrib, std::to_string(i), mueve_planta_tablero(t, 0.25 / c, r), secciones, i);
    fija_enteros_planta_tablero(atrib, 1, 1, 3, 1);
    linea_planta_tablero(f, atrib, t, u);
  }
  libera_secciones_tablero(secciones);
}

// Numbers the sections and the midpoints between them in one running count: section i gets 2i - 1
// and the midpoint after it 2i. Three sections give the numbers 1 to 5.
void numera_puntos_planta(TArchivoTexto& f, Reg_SeccionesTablero& secciones, Reg_AtribDXF& atrib,
                          const CuentasPlantaTablero& cuentas, Reg_ExtremosDibujo& extremos) {
  lee_secciones_rotulo(secciones, cuentas);
  const int n = secciones.numero_secciones;
  int k = 0;
  for (int i = 1; i <= n; ++i) {
    PuntoPlantaTablero t;
    PuntoPlantaTablero u;
    linea_numero_rotulo(secciones, i, t, u);
    const double r = direccion_seccion_planta_tablero(secciones, i);
    const double c = coseno_esviaje_planta_tablero(secciones, i);
    ++k;
    texto_rotulo(f, atrib, std::to_string(k), mueve_planta_tablero(t, 0.25 / c, r), secciones, i);
    fija_enteros_planta_tablero(atrib, 1, 1, 3, 1);
    linea_planta_tablero(f, atrib, t, u);
    // The last section has no following one to form a midpoint with; going on would read section n
    // + 1.
    if (i == n) break;
    PuntoPlantaTablero t2;
    PuntoPlantaTablero u2;
    linea_numero_rotulo(secciones, i + 1, t2, u2);
    // The midpoint line joins the averages of the two neighbouring section lines' ends, so it
    // needs no section data of its own.
    const PuntoPlantaTablero tm{(t.x + t2.x) / 2.0, (t.y + t2.y) / 2.0};
    const PuntoPlantaTablero um{(u.x + u2.x) / 2.0, (u.y + u2.y) / 2.0};
    const double r2 = direccion_seccion_planta_tablero(secciones, i + 1);
    const double c2 = coseno_esviaje_planta_tablero(secciones, i + 1);
    ++k;
    // The offset beyond the midpoint line uses the direction and skew of the following section,
    // while the text angle comes from section i.
    const PuntoPlantaTablero texto = mueve_planta_tablero(tm, 0.25 / c2, r2);
    texto_rotulo(f, atrib, std::to_string(k), texto, secciones, i);
    // Overwritten at each midpoint, so on return it holds the y of the last midpoint label plus
    // the text height 0.2. With a single section it is left as it came.
    extremos[4] = texto.y + 0.2;
    fija_enteros_planta_tablero(atrib, 1, 1, 3, 1);
    linea_planta_tablero(f, atrib, tm, um);
  }
  libera_secciones_tablero(secciones);
}

void rotula_apoyos_planta(TArchivoTexto& f, const CuentasPlantaTablero& cuentas,
                          Reg_ApoyosTablero& apoyos, Reg_ExtremosDibujo& /*extremos*/,
                          Reg_AtribDXF& atrib, Reg_SeccionesTablero& secciones,
                          Reg_LucesTablero& luces) {
  const int numero_apoyos = cuentas.vanos + 1;
  inicializa_apoyos_tablero(apoyos, numero_apoyos, cuentas.aparatos_apoyo, cuentas.filas_apoyo);
  inicializa_luces_tablero(luces, cuentas.vanos);
  lee_apoyos_tablero(cuentas.vanos, apoyos);
  lee_secciones_rotulo(secciones, cuentas);
  lee_luces_tablero(cuentas.vanos, cuentas.divisiones, luces);

  int pila = 0;
  int anterior = 1;
  for (int i = 1; i <= numero_apoyos; ++i) {
    // Support i stands at the first section of span i, or at the last section of the deck for the
    // final support: with 10 divisions, supports 1, 2 and 3 are sections 1, 11 and 21.
    const int g = (i - 1) * cuentas.divisiones + 1;
    const PuntoPlantaTablero e = eje_planta_tablero(secciones, g);
    fija_enteros_planta_tablero(atrib, 5, 1, 1, 5);
    // A short diagonal stroke through the axis point, 0.1 wide and high in drawing axes, whatever
    // the direction of the deck.
    linea_planta_tablero(f, atrib, {e.x + 0.05, e.y + 0.05}, {e.x - 0.05, e.y - 0.05});
    std::string etiqueta;
    if (i == 1) {
      etiqueta = "ESTRIBO - 1";
    } else if (i == numero_apoyos) {
      etiqueta = "ESTRIBO - 2";
    } else if (secciones.secciones[g].riostra) {
      // The pier count advances only at intermediate supports whose section has `riostra` set. The
      // others keep an empty label and use up no number, so pier numbers stay consecutive; their
      // support axis is still drawn.
      etiqueta = copia("PILA - " + std::to_string(++pila), 1, 12);
    }
    rotula_eje_apoyos(f, g, etiqueta, secciones, atrib);
    // Span i - 1 ends at support i, so its length is written once that support is reached, at the
    // middle section: between sections 1 and 11 that is 6. With an odd number of divisions the
    // integer division rounds down, so sections 1 and 6 give 3.
    if (i >= 2) rotula_luz_vano(f, (anterior + g) / 2, luces.luces[i - 1], secciones, atrib);
    anterior = g;
  }
  libera_apoyos_tablero(apoyos, numero_apoyos, cuentas.filas_apoyo, cuentas.aparatos_apoyo);
  libera_secciones_tablero(secciones);
  libera_luces_tablero(luces);
}

// Draws a short stroke beyond the deck edge, from 1.4 to 2.1 past the half width, and a leader to
// its middle. The fixed text goes above the leader and `etiqueta` below it.
void rotula_eje_apoyos(TArchivoTexto& f, int g, const std::string& etiqueta,
                       const Reg_SeccionesTablero& secciones, Reg_AtribDXF& atrib) {
  const double semiancho = secciones.secciones[g].geometria[1] / 2.0;
  const double a = direccion_eje_planta_tablero(secciones, g);
  const PuntoPlantaTablero s1 = punto_linea_planta_tablero(secciones, g, semiancho + 1.4);
  const PuntoPlantaTablero s2 = punto_linea_planta_tablero(secciones, g, semiancho + 2.1);
  fija_enteros_planta_tablero(atrib, 1, 1, 3, 1);
  linea_planta_tablero(f, atrib, s1, s2);

  const PuntoPlantaTablero m{(s1.x + s2.x) / 2.0, (s1.y + s2.y) / 2.0};
  const std::string eje = "EJE DE APOYOS";
  // The leader starts far enough along the axis to run under the whole fixed text: 13 characters
  // at 0.2 make 2.6, plus the 0.08 gap and the x offset between the stroke's end and its middle.
  const PuntoPlantaTablero inicio = mueve_planta_tablero(
      m, std::fabs(s1.x - m.x) + 0.08 + static_cast<double>(eje.size()) * 0.2, a);
  atrib.Entero2 = 1;
  atrib.Entero4 = 1;
  atrib.Entero7 = 1;
  atrib.Entero9 = -3;
  atrib.AlturaTexto = 0.2;
  atrib.FactorAncho = 1.0;
  atrib.Directriz1 = 0.2;
  atrib.Directriz2 = 1.0;
  atrib.Radio = 0.0;
  atrib.AnguloInicio = 0.0;
  atrib.AnguloFin = 0.0;
  escribe_directriz_cdl(f, atrib, inicio.x, inicio.y, m.x, m.y);

  // The stroke's middle is at 1.75 past the half width. This text has its base at 1.9, just above
  // the leader; the label at 1.44 is 0.2 high and so reaches 1.64, just below it.
  const PuntoPlantaTablero p19 = punto_linea_planta_tablero(secciones, g, semiancho + 1.9);
  texto_rotulo(f, atrib, eje, mueve_planta_tablero(p19, std::fabs(p19.x - m.x) + 0.08, a),
               secciones, g);
  const PuntoPlantaTablero p144 = punto_linea_planta_tablero(secciones, g, semiancho + 1.44);
  texto_rotulo(f, atrib, etiqueta, mueve_planta_tablero(p144, std::fabs(p144.x - m.x) + 0.08, a),
               secciones, g);
}

void rotula_luz_vano(TArchivoTexto& f, int g, double luz, const Reg_SeccionesTablero& secciones,
                     Reg_AtribDXF& atrib) {
  const PuntoPlantaTablero p =
      mueve_planta_tablero(punto_linea_planta_tablero(secciones, g, 0.15), 1.08,
                           direccion_eje_planta_tablero(secciones, g));
  texto_rotulo(f, atrib, dos_decimales_rotulo(luz), p, secciones, g);
}

void acota_anchos_inicio_planta(TArchivoTexto& f, Reg_SeccionesTablero& secciones,
                                Reg_AtribDXF& atrib, const CuentasPlantaTablero& cuentas,
                                double entrega, const Reg_ExtremosDibujo& extremos) {
  lee_secciones_rotulo(secciones, cuentas);
  // The comparison below reads section 2, so a deck with fewer than two sections gets no
  // dimensions.
  if (secciones.numero_secciones >= 2) {
    const PuntoPlantaTablero p{extremos[11], extremos[12]};
    const double a = direccion_eje_planta_tablero(secciones, 1);
    const Reg_SeccionTablero& s1 = secciones.secciones[1];
    double atras = 0.4 + entrega;
    // The width geometria[2] gets its own row only when it differs between the first two sections.
    // That row takes the place nearest the deck and pushes the geometria[1] row 2.1 further back:
    // with entrega = 0.5 the rows lie at 0.9 and 3.0, otherwise the single row lies at 0.9.
    if (s1.geometria[2] != secciones.secciones[2].geometria[2]) {
      cota_ancho_inicio(f, atrib, secciones, p, a, s1.geometria[2], atras);
      atras += 2.1;
    }
    cota_ancho_inicio(f, atrib, secciones, p, a, s1.geometria[1], atras);
  }
  libera_secciones_tablero(secciones);
}

void acota_anchos_final_planta(TArchivoTexto& f, Reg_SeccionesTablero& secciones,
                               Reg_AtribDXF& atrib, const CuentasPlantaTablero& cuentas,
                               double entrega, const Reg_ExtremosDibujo& extremos) {
  lee_secciones_rotulo(secciones, cuentas);
  const int n = secciones.numero_secciones;
  if (n >= 2) {
    // The widths, the direction and the text angle all come from the last section but one; the
    // two-section minimum keeps this index at 1 or more.
    const int i = n - 1;
    const Reg_SeccionTablero& s = secciones.secciones[i];
    const double a = direccion_eje_planta_tablero(secciones, i);
    const double b = 0.4 + entrega;
    // The dimension row: P moved B along the axis, offsets along its normal.
    const PuntoPlantaTablero base = mueve_planta_tablero({extremos[13], extremos[14]}, b, a);
    const double v1 = s.geometria[1] / 2.0;
    const double v2 = s.geometria[2] / 2.0;
    const double v7 = s.geometria[7] / 2.0;
    const double nucleo = s.geometria[7] - 2.0 * s.geometria[8] * s.geometria[9];

    fija_enteros_planta_tablero(atrib, 1, 1, 1, 1);
    linea_planta_tablero(f, atrib, mueve_normal_planta_tablero(base, v1 + 0.2, a),
                         mueve_normal_planta_tablero(base, -(v1 + 0.2), a));
    for (const double d : {v1, -v1}) {
      const PuntoPlantaTablero q = mueve_normal_planta_tablero(base, d, a);
      dibuja_trazo_cota(f, atrib, q.x, q.y, a, 1);
    }
    // Half widths taken in pairs from the outside inwards; each pair bounds one strip, which is
    // dimensioned on both sides of the axis.
    const double pasos[3][2] = {{v1, v2}, {v2, v7}, {v7, nucleo / 2.0}};
    for (const double lado : {1.0, -1.0}) {
      for (const auto& paso : pasos) {
        const double k = paso[0];
        const double j = paso[1];
        // A strip of no width, or one whose inner value exceeds the outer, gets neither tick nor
        // text. Equal v1 and v2, for instance, leave just the outer tick.
        if (!(k - j > 0.0)) continue;
        const PuntoPlantaTablero q = mueve_normal_planta_tablero(base, lado * j, a);
        dibuja_trazo_cota(f, atrib, q.x, q.y, a, 1);
        const double d = std::fabs(k - j);
        // Both sides shift by -0.1, half the text height, to centre the figure in its strip. For k
        // = 6 and j = 5 the offsets are 5.4 and -5.6, so the texts cover 5.4 to 5.6 and -5.6 to
        // -5.4.
        const double desplazamiento = lado > 0 ? j + d / 2.0 - 0.1 : -(j + d / 2.0 + 0.1);
        texto_rotulo(
            f, atrib, dos_decimales_rotulo(std::fabs(j - k)),
            mueve_planta_tablero(mueve_normal_planta_tablero(base, desplazamiento, a), 0.2, a),
            secciones, i);
      }
    }
    texto_rotulo(f, atrib, dos_decimales_rotulo(nucleo), mueve_planta_tablero(base, 0.2, a),
                 secciones, i);
  }
  libera_secciones_tablero(secciones);
}

void dibuja_corte_a_planta(TArchivoTexto& f, Reg_Simbolos& simbolos, Reg_AtribDXF& atrib,
                           const CuentasPlantaTablero& cuentas, Reg_SeccionesTablero& secciones) {
  lee_secciones_rotulo(secciones, cuentas);
  lee_seccion_a_a_dibujo(secciones);
  const int s = secciones.seccion_a_a;
  // A cut section outside the deck has no place in the plan: nothing is drawn.
  if (s < 1 || s > secciones.numero_secciones) return;
  const double a = direccion_eje_planta_tablero(secciones, s);
  const double w = secciones.secciones[s].geometria[1] / 2.0 + 1.5;
  const PuntoPlantaTablero e = eje_planta_tablero(secciones, s);

  // The letter sets its attributes on every call because the flags are drawn with the same record
  // between the two letters.
  const auto letra = [&](PuntoPlantaTablero p) {
    atrib.AlturaTexto = 0.35;
    atrib.FactorAncho = 1.0;
    atrib.Entero2 = 5;
    atrib.Entero4 = 1;
    atrib.Entero7 = 5;
    atrib.AnguloTexto = convierte_acimut_a_grados(secciones.secciones[s].acimut_eje);
    escribe_texto_cdl(f, "A", atrib, p.x, p.y);
  };
  const PuntoPlantaTablero arriba = mueve_normal_planta_tablero(e, w, a);
  dibuja_bandera_arriba(f, atrib, simbolos, arriba.x, arriba.y, a);
  letra(mueve_planta_tablero(mueve_normal_planta_tablero(e, w + 0.5, a), 0.8, a));
  const PuntoPlantaTablero abajo = mueve_normal_planta_tablero(e, -w, a);
  dibuja_bandera_abajo(f, atrib, simbolos, abajo.x, abajo.y, a);
  // The lower letter is set 0.8 out, not 0.5, because its height of 0.35 grows back towards the
  // flag; the gap left is 0.45, close to the upper one.
  letra(mueve_planta_tablero(mueve_normal_planta_tablero(e, -(w + 0.8), a), 0.8, a));
}
