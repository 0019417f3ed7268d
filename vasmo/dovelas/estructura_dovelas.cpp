/*
 * Builds the frame model of the bridge as text blocks: nodes, bars, supports, section numbers and
 * self-weight loads. escribe_estructura_dovelas creates the structure file and fills the side,
 * areas, weight, arm and end nodes of each deck bar; the header and load writers append to that
 * file later, the loads using those areas and lengths. The node, bar and section passes walk the
 * deck bars with a pier index t and ask hay_fuste_antes where a shaft goes, which keeps their
 * numbering in step. A change to that rule must suit all three passes and salta_fuste.
 */
#include "vasmo/dovelas/estructura_dovelas.hpp"

#include <string>
#include <utility>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/tabla.hpp"
#include "vasmo/dovelas/utilidades_dovelas.hpp"
#include "vasmo/engine/lectura_vmr.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// Two supports are for the deck ends and one for each shaft, so there is room for 183 shafts; a
// double pier takes two of them.
constexpr int kMaxApoyosDovelas = 185;  // the support table of the structure file
constexpr double kRigido = 1e30;

// Spring constants of one supported node: kRigido fixes the movement and 0 leaves it free.
struct apoyo_dovelas {
  int nudo = 0;
  double Cx = 0.0;
  double Cy = 0.0;
  double CTheta = 0.0;
};

bool es_pila_doble(const pila_dovelas& pila) {
  return pila.tipologia == 'D' || pila.tipologia == 'd';
}
bool es_pila_simple(const pila_dovelas& pila) {
  return pila.tipologia == 'S' || pila.tipologia == 's';
}

// c(t): the last left bar of T t.
int ultima_barra_izquierda(int z1, int n, int t) { return z1 + n + 2 * n * (t - 1); }

// Whether a shaft of pier t stands right before deck bar k (its nodes precede the deck node of k
// in **COOR); `segundo` tells the second shaft of a double pier.
bool hay_fuste_antes(const pila_dovelas& pila, int c, int k, bool& segundo) {
  segundo = false;
  // Bars c and c + 1 lie between the two shafts: with c = 4 the shafts stand before bars 4 and 6.
  if (es_pila_doble(pila)) {
    if (k == c) return true;
    segundo = k == c + 2;
    return segundo;
  }
  // A single shaft stands where the left half of the T meets the right one: before bar 5 when c =
  // 4.
  return es_pila_simple(pila) && k == c + 1;
}

// Whether pier nodes lie between the start of deck bar k and the next deck node.
bool salta_fuste(const pila_dovelas& pila, int c, int k) {
  // Always the bar just before the one hay_fuste_antes accepts, because the shaft's nodes are
  // numbered between that bar's start node and its end node.
  if (es_pila_doble(pila)) return k == c - 1 || k == c + 1;
  return es_pila_simple(pila) && k == c;
}

// lado of deck bar k: the left half span of its T (bar z1 and falsework zone 1 included).
bool lado_dovela(int k, int z1, int n, int P) {
  if (k < z1) return true;
  if (k > 2 * P * n + z1) return false;
  // r is the position of the bar in its T, from 1 to 2n. With z1 = 1 and n = 3, bars 2 to 4 give 1
  // to 3 (left), bars 5 to 7 give 4 to 6 (right) and bar 8 starts again at 1. Bar z1 gives 0
  // because the integer division truncates to zero.
  const int r = k - z1 - 2 * n * ((k - z1 - 1) / (2 * n));
  return r <= n;
}

// Reads the next section type of the data file for deck bar k and gives its concrete area (cm2)
// and centroid depth (cm). A missing section or one without concrete ends the command.
void lee_seccion_barra(TArchivoTexto& f, int k, const std::string& archivo, double& yc,
                       double& area) {
  // Sections are taken one after the other from the open file, so the calls must follow its order:
  // three for bar 1, three for bar 2 and so on.
  seccion_tipo seccion;
  bool leida = f.abierto();
  if (leida) {
    try {
      lee_seccion_vmr(f, seccion);
    } catch (const ErrorES&) {
      leida = false;
    } catch (const ErrorRango&) {
      leida = false;
    }
  }
  yc = 0.0;
  area = 0.0;
  if (leida) calcula_area_centro_seccion(seccion, yc, area);
  // Written as a negation so that an area that is not a number also stops the run, as zero does.
  if (!leida || !(area > 0.0)) {
    detiene_con_mensaje("Barra de Tablero nº " + std::to_string(k) +
                        ": falta su sección tipo o no tiene área de hormigón en " + archivo);
  }
}

void anade_apoyo(TablaFija<apoyo_dovelas, 1, kMaxApoyosDovelas>& apoyos, int& num, int nudo,
                 double Cx, double Cy, double CTheta) {
  ++num;
  apoyos[num] = apoyo_dovelas{nudo, Cx, Cy, CTheta};
}

// A support constant in scientific notation in a field of 10 ("   1.0E+30").
std::string constante_apoyo(double c) {
  const std::string texto = formatea_exponente(c, 2, 2);
  return texto.size() < 10 ? std::string(10 - texto.size(), ' ') + texto : texto;
}

}  // namespace

// Adds up area and static moment over the parts. Parts of 60 and 40 with moments 600 and 1200 give
// 1800 / 100 = 18, to which the reference level is added. Without area the depth is 0 and nothing
// is divided.
void calcula_area_centro_seccion(seccion_tipo& seccion, double& yc, double& area) {
  // Has to come first: it fills the part properties summed below.
  calcula_propiedades_hormigon(seccion);
  double momento = 0.0;
  area = 0.0;
  for (int p = 1; p <= seccion.num_partes; ++p) {
    area += std::as_const(seccion.propiedades)[p][kPropArea];
    momento += std::as_const(seccion.propiedades)[p][kPropMomentoEstatico];
  }
  // The part properties are taken about OrdenadaReferencia; the depth is given from the
  // section's own reference, whatever level a run before has left there.
  yc = area > 0.0 ? momento / area + OrdenadaReferencia : 0.0;
}

// Writes the shaft from the foot upwards, without its head, which is the deck node written next.
// With yc = 1, H = 10 and 5 bars the levels are -11, -9, -7, -5 and -3, and the last bar closes
// the gap to the deck.
void escribe_nudos_pila(TArchivoTexto& f, const pila_dovelas& pila, double x, double yc) {
  const int nb = pila.numero_barras;
  const double H = pila.altura;
  for (int j = 1; j <= nb; ++j) {
    f.escribe_linea(formatea_fijo(x, 3, 8) + "   Pila ");
    f.escribe_linea(formatea_fijo(-yc - H + (j - 1) * H / nb, 3, 8));
  }
}

// Each bar takes the number of its start node and ends on the next one; the last ends on the deck
// node above the shaft. `contador` comes back as the number of that deck node.
void escribe_barras_pila(TArchivoTexto& f, int& contador, const pila_dovelas& pila) {
  for (int j = 1; j <= pila.numero_barras; ++j) {
    f.escribe_linea(std::to_string(contador) + "   Pila - barra número " +
                    std::to_string(contador));
    f.escribe_linea(std::to_string(contador + 1));
    // Shaft bars have 0.00 where the deck bars carry their own `tiempo`.
    f.escribe_linea("0.00  1e+10");
    ++contador;
  }
}

void escribe_estructura_dovelas(const std::string& archivo_mta, const std::string& archivo_vmr,
                                int N, TablaDovelas& dovelas, int z1,
                                const TablaPilasDovelas& pilas, int n, int P,
                                const TablaBarrasTablero& tablero, int& num_nudos, int& num_barras,
                                int& num_apoyos) {
  TArchivoTexto vmr;
  abre_lectura_vasmo(vmr, archivo_vmr);
  TArchivoTexto mta;
  crea_archivo_vasmo(mta, archivo_mta);
  mta.escribe_linea();
  mta.escribe_linea("**COOR");

  // Nodes: the shafts of the next pier where they stand, then the deck node of every bar.
  int t = 1;
  double yc_m = 0.0;  // centroid depth (m) of the deck section read last
  for (int k = 1; k <= N; ++k) {
    dovela& d = dovelas[k];
    d.lado = lado_dovela(k, z1, n, P);
    if (t <= P) {
      const pila_dovelas& pila = pilas[t];
      const int c = ultima_barra_izquierda(z1, n, t);
      // Bar c starts at the first shaft and bar c + 1 ends at the second, so between the shafts
      // the sides are the reverse of what lado_dovela gives. This relies on t still pointing to
      // this pier, as it does until bar c + 2.
      if (es_pila_doble(pila) && k == c) d.lado = false;
      if (es_pila_doble(pila) && k == c + 1) d.lado = true;
      bool segundo = false;
      if (hay_fuste_antes(pila, c, k, segundo)) {
        // yc_m still belongs to the end section of bar k - 1, because the sections of bar k are
        // read further down.
        escribe_nudos_pila(mta, pila, tablero[k].x_inicio, yc_m);
        // The index moves on only when the pier is complete, so a double pier is kept for its
        // second shaft.
        if (segundo || es_pila_simple(pila)) ++t;
      }
    }
    double yc[4] = {0.0, 0.0, 0.0, 0.0};
    double A[4] = {0.0, 0.0, 0.0, 0.0};
    for (int s = 1; s <= 3; ++s) {
      lee_seccion_barra(vmr, k, archivo_vmr, yc[s], A[s]);
      // From cm2 to m2; the depths are turned from cm to m where they are written.
      A[s] *= 0.0001;
    }
    const double xi = tablero[k].x_inicio;
    const double h = tablero[k].x_centro - xi;  // half the bar
    d.longitud = 2.0 * h;
    for (int s = 1; s <= 3; ++s) d.area[s] = A[s];
    // Simpson's rule over the start, middle and end sections, with total length 2h. The weight is
    // 2.5 t/m3 times 2h / 6 times the sum: h = 2 and three areas of 6 give 5 * 2 * 36 / 6 = 60 t,
    // the same as 2.5 * 6 * 4.
    const double suma = A[1] + 4.0 * A[2] + A[3];
    d.peso = 5.0 * h * suma / 6.0;
    // Distance from the end of the bar to its centre of gravity, by the same rule. Equal areas
    // give h; areas 8, 6 and 4 with h = 2 give 2 * (16 + 24) / 36 = 2.22, nearer the heavier
    // start.
    d.brazo = h * (2.0 * A[1] + 4.0 * A[2]) / suma;
    mta.escribe_linea(formatea_fijo(xi, 3, 8) + "   Inicio Barra Tablero nº" +
                      entero_derecha(k, 3) + "  Area [m2]= " + formatea_fijo(A[1], 2));
    mta.escribe_linea(formatea_fijo(-yc[1] / 100.0, 3, 8));
    yc_m = yc[3] / 100.0;
    // Each bar writes only its start node, so the last one also adds the end of the deck.
    if (k == N) {
      mta.escribe_linea(formatea_fijo(2.0 * tablero[k].x_centro - xi, 3, 8) + std::string(25, ' ') +
                        "   " + "  Area [m2]= " + formatea_fijo(A[3], 2));
      mta.escribe_linea(formatea_fijo(-yc_m, 3, 8));
    }
  }

  // Bars: the shafts where they stand, then every deck bar.
  mta.escribe_linea();
  mta.escribe_linea("**BARRAS");
  TablaFija<apoyo_dovelas, 1, kMaxApoyosDovelas> apoyos;
  int apoyos_escritos = 0;
  int contador = 1;
  // The deck ends are held vertically only; movement along the deck and rotation stay free there.
  anade_apoyo(apoyos, apoyos_escritos, 1, 0.0, kRigido, 0.0);
  t = 1;
  for (int k = 1; k <= N; ++k) {
    int fin = contador + 1;
    if (t <= P) {
      const pila_dovelas& pila = pilas[t];
      const int c = ultima_barra_izquierda(z1, n, t);
      bool segundo = false;
      if (hay_fuste_antes(pila, c, k, segundo)) {
        // At this point `contador` is the foot of the shaft, which is fully fixed; the next call
        // moves it up to the deck node.
        anade_apoyo(apoyos, apoyos_escritos, contador, kRigido, kRigido, kRigido);
        escribe_barras_pila(mta, contador, pila);
        if (segundo || es_pila_simple(pila)) ++t;
      }
    }
    // Taken after the shaft, which may have moved `contador`. For a single pier with c = 4 and 2
    // shaft bars, bar 4 runs from node 4 to 5 + 2 = 7; nodes 5 and 6 are the shaft, and deck bar 5
    // starts at node 7.
    fin = contador + 1;
    if (t <= P) {
      const pila_dovelas& pila = pilas[t];
      if (salta_fuste(pila, ultima_barra_izquierda(z1, n, t), k)) fin += pila.numero_barras;
    }
    mta.escribe_linea(entero_derecha(contador, 5) + "   Barra Número " +
                      entero_derecha(contador, 3));
    mta.escribe_linea(entero_derecha(fin, 5));
    mta.escribe_linea(formatea_fijo(std::as_const(dovelas)[k].tiempo, 3, 10) + " 1e+10");
    dovela& d = dovelas[k];
    d.nudo_inicial = contador;
    d.nudo_final = fin;
    ++contador;
  }
  anade_apoyo(apoyos, apoyos_escritos, contador, 0.0, kRigido, 0.0);

  mta.escribe_linea();
  mta.escribe_linea("**COACCIONES");
  for (int i = 1; i <= apoyos_escritos; ++i) {
    const apoyo_dovelas& a = std::as_const(apoyos)[i];
    mta.escribe_linea(std::to_string(a.nudo));
    mta.escribe_linea(constante_apoyo(a.Cx));
    mta.escribe_linea(constante_apoyo(a.Cy));
    mta.escribe_linea(constante_apoyo(a.CTheta));
  }
  mta.cierra();
  vmr.cierra();
  // `contador` stands on the last deck node, and every bar moved it by one: 20 deck bars and 5
  // shaft bars leave 26 nodes and 25 bars.
  num_nudos = contador;
  num_barras = num_nudos - 1;
  num_apoyos = apoyos_escritos;
}

// Pier sections are numbered after the 3N of the deck, three to a bar and pier by pier. With N =
// 20 and 5 bars in pier 1, that pier has 61 to 75 and pier 2 starts at 76. Both shafts of a double
// pier are written with the same numbers.
void escribe_secciones_pila(TArchivoTexto& f, int N, const TablaPilasDovelas& pilas, int p) {
  int s = 3 * N;
  for (int q = 1; q < p; ++q) s += 3 * pilas[q].numero_barras;
  for (int j = 1; j <= pilas[p].numero_barras; ++j) {
    f.escribe_linea(std::to_string(s + 1) + "  Pila " + std::to_string(p));
    f.escribe_linea(std::to_string(s + 2));
    f.escribe_linea(std::to_string(s + 3));
    s += 3;
  }
}

void escribe_secciones_dovelas(const std::string& archivo_vmr, int N, int z1, int& num_secciones,
                               const TablaPilasDovelas& pilas, int P, int n) {
  TArchivoTexto f;
  abre_anadir(f, archivo_vmr);
  f.escribe_linea();
  f.escribe_linea("**SECCIONES");
  int t = 1;
  for (int k = 1; k <= N; ++k) {
    if (t <= P) {
      const pila_dovelas& pila = pilas[t];
      bool segundo = false;
      // The same walk as in **BARRAS, so that the section triples come in the order of the bars.
      if (hay_fuste_antes(pila, ultima_barra_izquierda(z1, n, t), k, segundo)) {
        escribe_secciones_pila(f, N, pilas, t);
        if (segundo || es_pila_simple(pila)) ++t;
      }
    }
    f.escribe_linea(std::to_string(3 * (k - 1) + 1) + "    Barra Tablero nº " + std::to_string(k));
    f.escribe_linea(std::to_string(3 * (k - 1) + 2));
    f.escribe_linea(std::to_string(3 * (k - 1) + 3));
  }
  f.cierra();
  // A double pier counts once, as its shafts share their sections.
  num_secciones = 3 * N;
  for (int p = 1; p <= P; ++p) num_secciones += 3 * pilas[p].numero_barras;
}

// The counts must agree with the blocks themselves, so those of nodes, bars and supports are known
// only after escribe_estructura_dovelas has run.
void escribe_cabecera_obra_dovelas(const std::string& archivo_mta, int num_nudos, int num_barras,
                                   int num_apoyos, int num_cargas_tipo, int num_hipotesis) {
  TArchivoTexto f;
  abre_anadir(f, archivo_mta);
  f.escribe_linea();
  f.escribe_linea("**OBRAV3.0");
  f.escribe_linea("Puente de Dovelas - Modelo Generado Automáticamente");
  f.escribe_linea("Situación: ");
  f.escribe_linea("Propiedad: ");
  f.escribe_linea("Fecha: ");
  f.escribe_linea(std::to_string(num_nudos) + "     nNudos");
  f.escribe_linea(std::to_string(num_barras) + "     nBarras");
  f.escribe_linea(std::to_string(num_apoyos) + "      nApoyos");
  f.escribe_linea(std::to_string(num_cargas_tipo) + "       nCargasTipo");
  f.escribe_linea("1           nSeccionesIntermedias");
  f.escribe_linea(std::to_string(num_hipotesis) + "     nHipotesis");
  f.cierra();
}

// Self-weight as two load types for each deck bar, 2N in all, one for each half, so that the
// middle section is met exactly. An area of 6 m2 becomes 15 t/m. The load varies along a straight
// line within each half, so its total equals d.peso only when the middle area is the mean of the
// other two.
void escribe_cargas_tipo_dovelas(const std::string& archivo_mta, int N,
                                 const TablaDovelas& dovelas) {
  TArchivoTexto f;
  abre_anadir(f, archivo_mta);
  f.escribe_linea();
  f.escribe_linea("**CARGASTIPO");
  for (int k = 1; k <= N; ++k) {
    const dovela& d = dovelas[k];
    const std::string barra = "10  /Barra de Tablero nº " + std::to_string(k);
    const double L = d.longitud;
    f.escribe_linea(barra + " carga inicial");
    f.escribe_linea(formatea_fijo(2.5 * d.area[1], 3) + "  /q1 [t/m]");
    f.escribe_linea(formatea_fijo(2.5 * d.area[2], 3) + "  /q1 [t/m]");
    f.escribe_linea(formatea_fijo(0.0, 3) + "  /inicio [m]");
    f.escribe_linea(formatea_fijo(L / 2.0, 3) + "  /fin [m]");
    f.escribe_linea(barra + " carga final");
    f.escribe_linea(formatea_fijo(2.5 * d.area[2], 3) + "  /q1 [t/m]");
    f.escribe_linea(formatea_fijo(2.5 * d.area[3], 3) + "  /q1 [t/m]");
    f.escribe_linea(formatea_fijo(L / 2.0, 3) + "  /inicio [m]");
    f.escribe_linea(formatea_fijo(L, 3) + "  /fin [m]");
  }
  f.cierra();
}
