// The underpass's vertical alignment engine and its listings job.A01 and job.A02.
//
// The elevation on the grade lines and parabolic curves, and the interpolation of a superelevation
// table, are geometry/'s (calcula_cota_pendiente_alzado, interpola_peralte): the underpass's
// alignment is copied into geometry/'s record for them. What lies outside what they evaluate (a Pk
// beyond the last vertex, an alignment without grades) is settled here.

#include "drawings/culverts/alzado_paso_inferior.hpp"

#include <algorithm>
#include <cmath>

#include "common/avisos.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/culverts/lectura_paso_inferior.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "geometry/ejes_alzado.hpp"

using paso_inferior::TEjesAlzadoPi;
using paso_inferior::vertice_alzado_pi;
using TParesPeraltePi =
    TablaFija<paso_inferior::par_peralte_pi, 1, paso_inferior::kMaxPeraltesPi>;

namespace {

// The ranges of calcula_rango_bordes_pi for an axis without border rows.
constexpr double kSinRangoPi = 1e8;
// What the ".A02" listing prints where a superelevation is not defined.
constexpr const char* kMarcaSinPeraltePi = "         *   ";
// Sent to the menu by evalua_eje_alzado_pi in both cases it settles without geometry/: fewer than
// two vertices, and a Pk beyond the last vertex.
constexpr const char* kMensajeAlzadoIncorrectoPi = "Trazado en alzado incorrecto";

std::string entero_pi(long long n, int ancho) { return alinea_derecha(entero_a_texto(n), ancho); }

// The vertices of an alignment in geometry/'s record, whose evaluation is the same.
void copia_vertices_pi(const paso_inferior::eje_alzado& eje, ::eje_alzado& copia) {
  // The target is reused from call to call, so the count is set every time and vertices above it
  // may still be those of an earlier alignment. Only the count and vertices 1 to num_vertices are
  // carried over; the name and the superelevation tables are not.
  copia.num_vertices = eje.num_vertices;
  for (int i = 1; i <= eje.num_vertices; ++i) {
    const vertice_alzado_pi& v = eje.vertices[i];
    vertice_alzado& c = copia.vertices[i];
    c.pk = v.pk;
    c.cota = v.cota;
    c.kv = v.kv;
    c.pendiente_entrada = v.pendiente_entrada;
    c.pendiente_salida = v.pendiente_salida;
    c.longitud_acuerdo = v.longitud_acuerdo;
  }
}

}  // namespace

void calcula_pendientes_alzado_pi(paso_inferior::eje_alzado& eje) {
  const int n = eje.num_vertices;
  for (int i = 2; i <= n; ++i) {
    vertice_alzado_pi& v = eje.vertices[i];
    const vertice_alzado_pi& anterior = eje.vertices[i - 1];
    v.pendiente_entrada = (v.cota - anterior.cota) / (v.pk - anterior.pk);
    if (n < 3 || i == n) {
      // A single grade line has no curve; the last vertex has no grade after it and no curve.
      v.pendiente_salida = v.pendiente_entrada;
      v.longitud_acuerdo = 0.0;
    } else {
      const vertice_alzado_pi& siguiente = eje.vertices[i + 1];
      v.pendiente_salida = (siguiente.cota - v.cota) / (siguiente.pk - v.pk);
      // The absolute value keeps the length positive for crests and sags alike; which of the two
      // it is remains readable from the sign of exit grade minus entry grade, as the A01 listing
      // does.
      v.longitud_acuerdo = std::abs(v.pendiente_salida - v.pendiente_entrada) * v.kv;
    }
  }
}

// To be run over a set before anything evaluates or lists it: evalua_eje_alzado_pi takes the
// grades and curve lengths from the vertices and does not work them out itself.
void calcula_pendientes_conjunto_pi(std::int32_t n, TEjesAlzadoPi& ejes) {
  for (int k = 1; k <= n; ++k) calcula_pendientes_alzado_pi(ejes[k]);
}

// Gives level and grade at a Pk, and sets both outputs on every path. Too few vertices and a Pk
// past the end are answered here with a message to the menu; the rest goes to geometry/ through a
// copy of the vertices.
void evalua_eje_alzado_pi(const paso_inferior::eje_alzado& eje, double pk, double& cota,
                          double& pendiente) {
  const int n = eje.num_vertices;
  if (n < 2) {
    escribe_mensaje_menu(kMensajeAlzadoIncorrectoPi);
    // A single vertex gives its own level at every Pk, with grade 0; no vertices give level 0.
    cota = n == 1 ? eje.vertices[1].cota : 0.0;
    pendiente = 0.0;
    return;
  }
  const vertice_alzado_pi& ultimo = eje.vertices[n];
  // Strictly greater, so a Pk equal to that of the last vertex still goes to geometry/ and raises
  // no message. The last row of the A01 listing relies on this.
  if (pk > ultimo.pk) {
    // The search stops at the last vertex: its grade line goes on.
    escribe_mensaje_menu(kMensajeAlzadoIncorrectoPi);
    pendiente = ultimo.pendiente_entrada;
    // With the last vertex at Pk 200, level 11 and entry grade -0.01, Pk 250 gives 11 + 50 *
    // (-0.01) = 10.5.
    cota = ultimo.cota + (pk - ultimo.pk) * pendiente;
    return;
  }
  // One record per thread, kept between calls instead of being built for each Pk;
  // copia_vertices_pi must therefore refresh it before every evaluation.
  thread_local ::eje_alzado copia;
  copia_vertices_pi(eje, copia);
  calcula_cota_pendiente_alzado(copia, pk, cota, pendiente);
}

// Interpolates one side's superelevation table at a Pk. The caller must look at definido before
// using the result, as both callers here do: one falls back to 0, the other prints a mark.
double interpola_peralte_pi(const TParesPeraltePi& tabla, std::int32_t n, double pk,
                            bool& definido) {
  thread_local TTablaPeraltes pares;
  // The pairs outlive the call, so rows above n may belong to another table; passing n to
  // interpola_peralte tells it how many rows count.
  for (int i = 1; i <= n; ++i) pares[i] = {tabla[i].pk, tabla[i].valor};
  return interpola_peralte(pares, n, pk, definido);
}

// Level at a transverse distance from the axis, with the crossfall and the longitudinal grade
// used. The side must be written with its leading blank, " i" or " d"; any other text reads no
// table and gives crossfall 0, hence the level of the axis.
void calcula_cota_lateral_pi(std::int32_t num_alzado, const std::string& lado,
                             const TEjesAlzadoPi& ejes, double distancia, double pk,
                             double& cota, double& peralte, double& pendiente) {
  const paso_inferior::eje_alzado& eje = ejes[num_alzado];
  double z = 0.0;
  evalua_eje_alzado_pi(eje, pk, z, pendiente);
  bool definido = false;
  peralte = 0.0;
  if (lado == " i")
    peralte = interpola_peralte_pi(eje.peralte_izq, eje.num_peralte_izq, pk, definido);
  else if (lado == " d")
    peralte = interpola_peralte_pi(eje.peralte_der, eje.num_peralte_der, pk, definido);
  // Where the table says nothing the platform is taken as level across.
  if (!definido) peralte = 0.0;
  // A positive crossfall lowers the point as the distance grows: axis level 100, crossfall 0.02
  // and distance 5 give 99.90. A negative one raises it.
  cota = z - peralte * distancia;
}

// Writes one page per alignment, with a form feed between pages but none before the first or after
// the last, so the caller separates one set from the next. The grades and curve lengths must
// already be calculated. The flag superior changes only the axis label.
void escribe_listado_alzado_pi(TArchivoTexto& f, const std::string& obra, std::int32_t n,
                               TEjesAlzadoPi& ejes, bool superior) {
  for (int k = 1; k <= n; ++k) {
    const paso_inferior::eje_alzado& eje = ejes[k];
    if (k > 1) f.escribe_linea("\f");
    escribe_cabecera_listado_pi(f, obra);
    f.escribe_linea();
    escribe_blancos(f, 5);
    f.escribe_linea("LISTADO DE PUNTOS SINGULARES EJES EN ALZADO");
    f.escribe_linea();
    escribe_raya_pi(f);
    escribe_blancos(f, 5);
    f.escribe_linea(
        "  Nº      Pk          TE       Cota TE     pE[%]      Long       Kv            ");
    escribe_blancos(f, 5);
    f.escribe_linea(
        "          Cota        TS       Cota TS     pS[%]     Flecha     Theta[%]               ");
    escribe_raya_pi(f);
    f.escribe_linea();
    escribe_blancos(f, 5);
    f.escribe_linea(std::string(superior ? "Eje sup no. " : "Eje inf no. ") + entero_a_texto(k) +
                    ": " + eje.nombre);
    f.escribe_linea();

    const int nv = eje.num_vertices;
    for (int v = 1; v <= nv; ++v) {
      const vertice_alzado_pi& vx = eje.vertices[v];
      double z = 0.0, g = 0.0;
      // At an inner vertex this is the level on the curve, not the level where the grade lines
      // meet; the difference between the two is printed below as the "Flecha".
      evalua_eje_alzado_pi(eje, vx.pk, z, g);
      escribe_blancos(f, 5);
      // The first vertex has no curve, so TE, length and Kv are left out and its own Pk, level and
      // grade stand in the TS columns.
      if (v == 1) {
        f.escribe_linea(entero_pi(v, 3) + fijo_pi(vx.pk, 3, 13));
        escribe_blancos(f, 5);
        f.escribe_linea(fijo_pi(vx.cota, 3, 16) + fijo_pi(vx.pk, 3, 12) + fijo_pi(z, 3, 10) +
                        fijo_pi(100.0 * g, 4, 10));
        f.escribe_linea();
      } else if (v < nv) {
        // The tangent points lie half the curve length either side of the vertex: Pk 100 with a
        // length of 60 gives TE 70 and TS 130.
        const double te = vx.pk - vx.longitud_acuerdo / 2.0;
        const double ts = vx.pk + vx.longitud_acuerdo / 2.0;
        double z_e = 0.0, g_e = 0.0, z_s = 0.0, g_s = 0.0;
        evalua_eje_alzado_pi(eje, te, z_e, g_e);
        evalua_eje_alzado_pi(eje, ts, z_s, g_s);
        // Kv is printed negative on a crest and positive on a sag. Grades 0.02 then -0.01 with Kv
        // 2000 print -2000; equal grades count as positive.
        const double signo = vx.pendiente_salida - vx.pendiente_entrada >= 0.0 ? 1.0 : -1.0;
        f.escribe_linea(entero_pi(v, 3) + fijo_pi(vx.pk, 3, 13) + fijo_pi(te, 3, 12) +
                        fijo_pi(z_e, 3, 10) + fijo_pi(100.0 * g_e, 4, 10) +
                        fijo_pi(vx.longitud_acuerdo, 3, 10) + fijo_pi(signo * vx.kv, 3, 12));
        escribe_blancos(f, 5);
        // The "Flecha" is vertex level minus curve level, positive on a crest: a length of 60 and
        // a grade change of 0.03 give 60 * 0.03 / 8 = 0.225. Theta is the grade change in percent,
        // here -3.0000.
        f.escribe_linea(fijo_pi(vx.cota, 3, 16) + fijo_pi(ts, 3, 12) + fijo_pi(z_s, 3, 10) +
                        fijo_pi(100.0 * g_s, 4, 10) + fijo_pi(vx.cota - z, 3, 10) +
                        fijo_pi(100.0 * (vx.pendiente_salida - vx.pendiente_entrada), 4, 12));
        f.escribe_linea();
      } else {
        // The mirror of the first vertex: nothing follows it, so its Pk, level and grade stand in
        // the TE columns.
        f.escribe_linea(entero_pi(v, 3) + fijo_pi(vx.pk, 3, 13) + fijo_pi(vx.pk, 3, 12) +
                        fijo_pi(z, 3, 10) + fijo_pi(100.0 * g, 4, 10));
        escribe_blancos(f, 5);
        f.escribe_linea(fijo_pi(vx.cota, 3, 16));
      }
    }

    f.escribe_linea();
    escribe_blancos(f, 5);
    f.escribe_linea("Peraltes: ");
    escribe_raya_pi(f);
    escribe_blancos(f, 5);
    f.escribe_linea("   Peralte Izq                      Peralte Der");
    escribe_blancos(f, 5);
    f.escribe_linea("   Tramo      Pk        Per[%]      Tramo      Pk        Per[%] ");
    escribe_raya_pi(f);
    f.escribe_linea();
    const int n_izq = eje.num_peralte_izq;
    const int n_der = eje.num_peralte_der;
    // Left and right tables share lines while both have rows, and the loop after this one takes
    // the right rows left over. With 2 left and 5 right rows, this loop writes rows 1 and 2 of
    // both sides and the next one right rows 3 to 5.
    for (int r = 1; r <= n_izq; ++r) {
      escribe_blancos(f, 5);
      f.escribe(entero_pi(r, 5) + fijo_pi(eje.peralte_izq[r].pk, 3, 14) +
                fijo_pi(eje.peralte_izq[r].valor, 3, 10));
      if (r <= n_der)
        f.escribe(entero_pi(r, 9) + fijo_pi(eje.peralte_der[r].pk, 3, 14) +
                  fijo_pi(eje.peralte_der[r].valor, 3, 10));
      f.escribe_linea();
    }
    for (int r = 1; r <= n_der - n_izq; ++r) {
      const paso_inferior::par_peralte_pi& p = eje.peralte_der[n_izq + r];
      escribe_blancos(f, 5);
      escribe_blancos(f, 33);
      f.escribe_linea(entero_pi(r, 9) + fijo_pi(p.pk, 3, 10) + fijo_pi(p.valor, 3, 10));
    }
  }
}

void genera_listado_alzado_pi(const std::string& obra, const std::string& carpeta) {
  // Read afresh: the listing shows the data file as it stands, whatever the tables hold.
  TEjesAlzadoPi alzados_sup, alzados_inf;
  std::int32_t n_sup = 0, n_inf = 0;
  lee_ejes_alzado_pi("**TRAZADO_ALZADO_SUP", obra, carpeta, alzados_sup, n_sup);
  lee_ejes_alzado_pi("**TRAZADO_ALZADO_INF", obra, carpeta, alzados_inf, n_inf);
  // With no alignment there is no page, and no file to put the form feed in.
  if (n_sup + n_inf < 1) return;

  // A file that cannot be created stops the run at the first write, with the input/output error.
  TArchivoTexto f;
  crea_archivo_texto_pi(f, ruta_archivo_pi(carpeta, obra, "A01"));
  // After reading and before listing: the listing prints curve lengths and evaluates levels from
  // these grades.
  calcula_pendientes_conjunto_pi(n_sup, alzados_sup);
  calcula_pendientes_conjunto_pi(n_inf, alzados_inf);
  escribe_listado_alzado_pi(f, obra, n_sup, alzados_sup, true);
  f.escribe_linea("\f");
  escribe_listado_alzado_pi(f, obra, n_inf, alzados_inf, false);
  f.cierra();
}

// Finds, for each upper axis, the smallest start and largest end Pk over the rows of both border
// tables. Right 10 to 50 and left 5 to 40 give 5 to 50; a gap between rows is not kept, so 0 to 10
// and 30 to 40 give 0 to 40.
rango_bordes_pi calcula_rango_bordes_pi(const std::string& obra, const std::string& carpeta) {
  rango_bordes_pi r;
  // Inverted limits, so the first row of an axis replaces both. An axis without rows keeps its
  // start above its end, and the interval listing then writes no points for it.
  r.desde.llena(kSinRangoPi);
  r.hasta.llena(-kSinRangoPi);
  paso_inferior::tabla_bordes derecho, izquierdo;
  lee_bordes_pi("**DEF_BORDE_DERECHO", obra, carpeta, derecho);
  lee_bordes_pi("**DEF_BORDE_IZQUIERDO", obra, carpeta, izquierdo);
  for (const paso_inferior::tabla_bordes* t : {&derecho, &izquierdo}) {
    for (int i = 1; i <= t->num_filas; ++i) {
      const paso_inferior::fila_borde_pi& fila = t->filas[i];
      // A row naming no upper axis of the sets belongs to no range.
      if (fila.eje < 1 || fila.eje > paso_inferior::kMaxEjesPi) continue;
      r.desde[fila.eje] = std::min(r.desde[fila.eje], fila.pk_desde);
      r.hasta[fila.eje] = std::max(r.hasta[fila.eje], fila.pk_hasta);
    }
  }
  return r;
}

// Lists level, grade and both superelevations of each upper axis at a constant step along its
// border range. The interval comes back as text in every return, also when there is no alignment
// or the interval is not positive and no file is written.
std::string genera_listado_intervalo_pi(const std::string& obra, const std::string& carpeta,
                                        double intervalo) {
  const std::string texto_intervalo = formatea_general(intervalo);
  const rango_bordes_pi rango = calcula_rango_bordes_pi(obra, carpeta);
  TEjesAlzadoPi alzados;
  std::int32_t n = 0;
  lee_ejes_alzado_pi("**TRAZADO_ALZADO_SUP", obra, carpeta, alzados, n);
  // An interval that does not advance would never end the list.
  if (n < 1 || !(intervalo > 0.0)) return texto_intervalo;
  calcula_pendientes_conjunto_pi(n, alzados);
  // Before the file is created: a stretch longer than any road over an underpass is refused, so
  // that the listing is never stepped over thousands of km.
  for (int k = 1; k <= n; ++k) {
    const paso_inferior::eje_alzado& eje = alzados[k];
    // An axis without vertices gets an end below any real Pk, so its stretch comes out negative,
    // passes the length check and lists no points.
    const double ultimo = eje.num_vertices > 0 ? eje.vertices[eje.num_vertices].pk : -kSinRangoPi;
    // The stretch measured is the one the listing loop will step over, cut at the last vertex.
    // Without border rows and with the last vertex at 200 it is -1e8 - 1e8 = -2e8, which passes.
    const double tramo = std::min(rango.hasta[k], ultimo) - rango.desde[k];
    if (tramo <= paso_inferior::kMaxTramoBordesPi) continue;
    const std::string linea =
        "**DEF_BORDE_DERECHO/**DEF_BORDE_IZQUIERDO: tramo del eje " + entero_a_texto(k) + " = " +
        formatea_general(tramo) + " m, máximo " +
        formatea_general(paso_inferior::kMaxTramoBordesPi) + " m";
    escribe_mensaje_menu(linea);
    detiene_programa(linea + " en el archivo de datos del paso inferior " +
                     ruta_pantalla(ruta_datos_pi(obra, carpeta)));
  }

  TArchivoTexto f;
  crea_archivo_texto_pi(f, ruta_archivo_pi(carpeta, obra, "A02"));
  for (int k = 1; k <= n; ++k) {
    const paso_inferior::eje_alzado& eje = alzados[k];
    if (k > 1) f.escribe_linea("\f");
    escribe_cabecera_listado(f, titulo_listados_pi(), 12, 5);
    f.escribe_linea();
    escribe_blancos(f, 5);
    f.escribe_linea("LISTADO DE PUNTOS A INTERVALO CONSTANTE");
    f.escribe_linea();
    f.escribe_linea();
    escribe_blancos(f, 5);
    // The blank after "est" is a no-break space, as the listing has always shown it.
    f.escribe_linea("LEYENDA: *    -> no est\u00a0 definido el peralte en este P.K");
    escribe_blancos(f, 5);
    f.escribe_linea("         pdte -> pendiente del eje");
    escribe_blancos(f, 5);
    f.escribe_linea("         per_i-> peralte izquierdo asociado al eje");
    escribe_blancos(f, 5);
    f.escribe_linea("         per_d-> peralte derecho asociado al eje");
    escribe_raya_pi(f);
    escribe_blancos(f, 5);
    f.escribe_linea("  Nº        Pk         Cota        pdte        per_i      per_d");
    escribe_blancos(f, 5);
    f.escribe_linea("           [m]         [m]         [%]         [%]        [%]               ");
    escribe_raya_pi(f);
    f.escribe_linea();
    escribe_blancos(f, 5);
    f.escribe_linea("Eje no. " + entero_a_texto(k) + ": " + eje.nombre);
    f.escribe_linea();

    const double ultimo = eje.num_vertices > 0 ? eje.vertices[eje.num_vertices].pk : -kSinRangoPi;
    int numero = 1;
    // Starts at the range's first Pk and stops at the border end or the last vertex, whichever
    // comes first, so no row is extrapolated past the alignment. The end itself is listed only if
    // a step falls on it: 0 to 25 every 10 gives 0, 10 and 20.
    for (double pk = rango.desde[k]; pk <= rango.hasta[k] && pk <= ultimo; pk += intervalo) {
      double z = 0.0, g = 0.0;
      evalua_eje_alzado_pi(eje, pk, z, g);
      bool def_izq = false, def_der = false;
      const double p_izq = interpola_peralte_pi(eje.peralte_izq, eje.num_peralte_izq, pk, def_izq);
      const double p_der = interpola_peralte_pi(eje.peralte_der, eje.num_peralte_der, pk, def_der);
      escribe_blancos(f, 5);
      // Grades and superelevations are ratios, printed times 100: 0.02 appears as 2.000. Each side
      // is marked on its own when undefined, and the mark is as wide as the number it replaces,
      // which keeps the columns aligned.
      f.escribe_linea(entero_pi(numero, 4) + fijo_pi(pk, 3, 12) + fijo_pi(z, 3, 11) +
                      fijo_pi(100.0 * g, 3, 12) +
                      (def_izq ? fijo_pi(100.0 * p_izq, 3, 13) : kMarcaSinPeraltePi) +
                      (def_der ? fijo_pi(100.0 * p_der, 3, 13) : kMarcaSinPeraltePi));
      ++numero;
    }
    f.escribe_linea();
    escribe_blancos(f, 5);
  }
  f.cierra();
  return texto_intervalo;
}
