/*
 * Turns the casting times of the deck bars and the tensioning times of the cable families into one
 * time-ordered list of load hypotheses, and writes that list to the data file and to one load file
 * per hypothesis. The bars are grouped first, because that step restarts the count at 0; the
 * families then join a hypothesis of equal time or open a new one. Each hypothesis keeps bar
 * numbers (nudo_inicial), so the load writer searches the deck table again to reach weights and
 * sides. The position in the list numbers both outputs, so the list must be complete and sorted
 * before either writer runs.
 */
#include "vasmo/dovelas/hipotesis_dovelas.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/numeros.hpp"
#include "vasmo/dovelas/utilidades_dovelas.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// Times are built by repeated addition, so two that should be equal may differ in their last
// digits; a plain == could split one casting day into two hypotheses.
constexpr double kToleranciaTiempo = 1e-5;

// Every number of the list followed by one blank.
template <typename Tabla>
std::string lista_numeros(const Tabla& numeros, int cuantos) {
  // The tables are 1-based; a count of 0 gives an empty string, and a non-empty list ends in a
  // blank.
  std::string texto;
  for (int j = 1; j <= cuantos; ++j) texto += std::to_string(numeros[j]) + " ";
  return texto;
}

// An interval with desde > hasta contains nothing; escribe_hipotesis_dovelas relies on this to
// switch a falsework zone off.
bool en_rango(int k, int desde, int hasta) { return k >= desde && k <= hasta; }

}  // namespace

void asigna_fases_dovelas(int num_dovelas, int barras_cimbra_1, int barras_cimbra_2,
                          TablaDovelas& dovelas, int num_barras) {
  const int n = num_dovelas;
  for (int k = 1; k <= num_barras; ++k) {
    dovela& d = dovelas[k];
    // Bars of both falsework zones leave here, so the division by 2n below is reached only by bars
    // of a T.
    if (k <= barras_cimbra_1 || k > num_barras - barras_cimbra_2) {
      d.numero = 0;  // falsework: `te` keeps its value
      continue;
    }
    // With z1 = 3 and n = 4, bar 12 gives t = 8 / 8 + 1 = 2 and r = 12 - 3 - 8 = 1, hence segment
    // 4, the left tip. Bars 15 and 16 (r = 4 and 5) are both segment 1, on either side of the
    // pier, and bar 19 (r = 8) is segment 4 again.
    const int t = (k - barras_cimbra_1 - 1) / (2 * n) + 1;
    const int r = k - barras_cimbra_1 - 2 * n * (t - 1);
    d.te = t;
    d.numero = r > n ? r - n : n - r + 1;
  }
}

bool busca_hipotesis_tiempo(int num_hipotesis, const TablaHipotesisDovelas& hipotesis, int& indice,
                            double t) {
  // The scan does not stop at a match, so a later one replaces `indice`; without a match `indice`
  // keeps the caller's value.
  bool encontrada = false;
  for (int i = 1; i <= num_hipotesis; ++i) {
    if (std::fabs(t - hipotesis[i].tiempo) < kToleranciaTiempo) {
      indice = i;
      encontrada = true;
    }
  }
  return encontrada;
}

void ordena_hipotesis(int num_hipotesis, TablaHipotesisDovelas& hipotesis) {
  // Pass i leaves the earliest remaining hypothesis at position i. Bars and families travel with
  // their time, but an index obtained before the sort no longer points to the same hypothesis.
  for (int i = 1; i <= num_hipotesis; ++i)
    for (int j = i; j <= num_hipotesis; ++j)
      if (hipotesis[j].tiempo < hipotesis[i].tiempo) std::swap(hipotesis[i], hipotesis[j]);
}

void agrupa_dovelas_por_tiempo(int num_barras, const TablaDovelas& dovelas, int& num_hipotesis,
                               TablaHipotesisDovelas& hipotesis) {
  num_hipotesis = 0;
  for (int k = 1; k <= num_barras; ++k) {
    const double t = dovelas[k].tiempo;
    int i = 0;
    if (busca_hipotesis_tiempo(num_hipotesis, hipotesis, i, t)) {
      hipotesis_dovelas& h = hipotesis[i];
      // The bar number is stored, not the deck index k, so nudo_inicial must already be set when
      // the bars are grouped.
      h.barras[h.num_barras + 1] = dovelas[k].nudo_inicial;
      ++h.num_barras;
      continue;
    }
    hipotesis_dovelas& h = hipotesis[num_hipotesis + 1];
    ++num_hipotesis;
    h.tiempo = t;
    // The record may hold data from earlier use, so its counts are set here rather than assumed to
    // be 0.
    h.num_barras = 1;
    h.barras[1] = dovelas[k].nudo_inicial;
    h.num_familias = 0;
  }
  ordena_hipotesis(num_hipotesis, hipotesis);
}

void anade_tesados_hipotesis(int num_familias, const TablaFamiliasDovelas& familias,
                             int& num_hipotesis, TablaHipotesisDovelas& hipotesis) {
  // The whole table is cleared, not just the hypotheses in use, because a hypothesis opened below
  // sets its time and bar count but not its family count.
  for (int i = 1; i <= kMaxHipotesisDovelas; ++i) hipotesis[i].num_familias = 0;
  for (int f = 1; f <= num_familias; ++f) {
    const double t = familias[f].t_tesado;
    int i = 1;
    while (i <= num_hipotesis && std::fabs(t - hipotesis[i].tiempo) >= kToleranciaTiempo) ++i;
    if (i > num_hipotesis) {
      hipotesis_dovelas& h = hipotesis[num_hipotesis + 1];
      ++num_hipotesis;
      h.tiempo = t;
      h.num_barras = 0;
    }
    // When the search failed, i equals the old count plus 1, which is the record just opened, so
    // both cases continue with the same index.
    hipotesis_dovelas& h = hipotesis[i];
    h.familias[h.num_familias + 1] = f;
    ++h.num_familias;
  }
}

void anade_tesados_hipotesis_dovelas(int num_familias, const TablaFamiliasDovelas& familias,
                                     int& num_hipotesis, TablaHipotesisDovelas& hipotesis) {
  anade_tesados_hipotesis(num_familias, familias, num_hipotesis, hipotesis);
  // New tensioning times were added at the end: with castings at 0, 7 and 14, a tensioning at 10
  // enters as number 4 and becomes number 3 here.
  ordena_hipotesis(num_hipotesis, hipotesis);
}

void escribe_hipotesis_carga_dovelas(const std::string& archivo_vmr, int num_hipotesis,
                                     const TablaHipotesisDovelas& hipotesis) {
  TArchivoTexto f;
  abre_anadir(f, archivo_vmr);
  f.escribe_linea("");
  f.escribe_linea("**HIPOTESIS_DE_CARGA");
  for (int i = 1; i <= num_hipotesis; ++i) {
    const hipotesis_dovelas& h = hipotesis[i];
    std::string linea = formatea_fijo(h.tiempo, 3);
    const std::string nombre = "   Hipótesis:" + entero_derecha(i, 3);
    // A hypothesis with both bars and families repeats its number before each list, all on one
    // line.
    if (h.num_barras > 0)
      linea += nombre + "  Hormigonado Barras: " + lista_numeros(h.barras, h.num_barras);
    if (h.num_familias > 0)
      linea += nombre + "  Pretensado Cables: " + lista_numeros(h.familias, h.num_familias);
    f.escribe_linea(linea);
  }
  f.cierra();
}

void busca_dovela_barra(int b, int num_barras, const TablaDovelas& dovelas, int& k) {
  for (int j = 1; j <= num_barras; ++j) {
    if (dovelas[j].nudo_inicial == b) {
      k = j;
      return;
    }
  }
  k = 0;
}

void clasifica_barras_cimbra(int k1, int k2, int k3, int k4, ListaBarrasCimbra& lista_barras,
                             ListaBarrasCimbra& lista_dovelas, int& num_fuera, int& num_dentro,
                             const hipotesis_dovelas& hipotesis, const TablaDovelas& dovelas,
                             int num_barras) {
  num_fuera = 0;
  num_dentro = 0;
  // Matches keep the same position in both lists, bar number in one and deck index in the other;
  // the two counts add up to the bars of the hypothesis.
  for (int j = 1; j <= hipotesis.num_barras; ++j) {
    const int b = hipotesis.barras[j];
    int k = 0;
    busca_dovela_barra(b, num_barras, dovelas, k);
    if (en_rango(k, k1, k2) || en_rango(k, k3, k4)) {
      ++num_dentro;
      lista_barras[num_dentro] = b;
      lista_dovelas[num_dentro] = k;
    } else {
      ++num_fuera;
    }
  }
}

void escribe_hipotesis_dovelas(int num_hipotesis, const TablaHipotesisDovelas& hipotesis,
                               int num_barras, const TablaDovelas& dovelas, int barras_cimbra_1,
                               int barras_cimbra_2, double carga_cimbra_1, double carga_cimbra_2) {
  // Falsework bars with a loading interval carry their weight as bar loads; an empty range (1..0)
  // stands for a zone loaded at its nodes.
  const int k1 = 1;
  const int k2 = carga_cimbra_1 != 0.0 ? barras_cimbra_1 : 0;
  const int k3 = num_barras - barras_cimbra_2 + 1;
  // With 20 bars and 3 in the second zone, k3 = 18 and k4 is 20, or 17 for an empty range.
  const int k4 = carga_cimbra_2 != 0.0 ? num_barras : k3 - 1;
  for (int i = 1; i <= num_hipotesis; ++i) {
    const hipotesis_dovelas& h = hipotesis[i];
    TArchivoTexto f;
    crea_archivo_vasmo(f, CarpetaVmr + "D-" + NombreVmr + std::to_string(i) + ".HIP");

    std::string titulo = "Tiempo: " + formatea_fijo(h.tiempo, 2);
    if (h.num_barras > 0)
      titulo += " ->Hormigonado Barras: " + lista_numeros(h.barras, h.num_barras);
    if (h.num_familias > 0)
      titulo += " ->Pretensado Cables: " + lista_numeros(h.familias, h.num_familias);
    f.escribe_linea(titulo);

    ListaBarrasCimbra lista_barras;
    ListaBarrasCimbra lista_dovelas;
    int num_fuera = 0;
    int num_dentro = 0;
    // The counts are needed first, since each block states its number of entries before listing
    // them.
    clasifica_barras_cimbra(k1, k2, k3, k4, lista_barras, lista_dovelas, num_fuera, num_dentro, h,
                            dovelas, num_barras);

    // The weight of every other bar hangs from the node it rests on: the end node of a bar of a
    // left side, the start node otherwise.
    f.escribe_linea("**NUDOSCAR");
    f.escribe_linea(std::to_string(num_fuera));
    for (int j = 1; j <= h.num_barras; ++j) {
      int k = 0;
      busca_dovela_barra(h.barras[j], num_barras, dovelas, k);
      // This must be the same test as in clasifica_barras_cimbra, or the entries written would not
      // agree with the count num_fuera above them.
      if (en_rango(k, k1, k2) || en_rango(k, k3, k4)) continue;
      const dovela& d = dovelas[k];
      const double w = d.peso;
      int nudo = 0;
      double momento = 0.0;
      if (d.lado) {
        nudo = dovelas[k + 1].nudo_inicial;
        // `brazo` is measured from the start node, so the arm about the end node is the rest of
        // the length, with opposite sign. For w = 100, length 4 and brazo 1.5 the moment is -250
        // here and 150 in the other branch.
        momento = -w * (d.longitud - d.brazo);
      } else {
        nudo = d.nudo_inicial;
        momento = w * d.brazo;
      }
      f.escribe_linea(std::to_string(nudo));
      f.escribe_linea("0.00 " + formatea_fijo(-w, 3, 10) + " " + formatea_fijo(momento, 3, 10));
    }

    f.escribe_linea("");
    f.escribe_linea("**CARGASBAR");
    f.escribe_linea(std::to_string(num_dentro));
    for (int j = 1; j <= num_dentro; ++j) {
      const int k = lista_dovelas[j];
      f.escribe_linea(std::to_string(lista_barras[j]));
      f.escribe_linea("2");
      // Each deck bar owns two consecutive load types, in deck order, so they follow from the
      // index k and not from the bar number: k = 5 uses 9 and 10. This must agree with the order
      // of **CARGASTIPO in the structure file.
      f.escribe_linea(std::to_string(2 * (k - 1) + 1));
      f.escribe_linea(std::to_string(2 * (k - 1) + 2));
    }

    f.escribe_linea("");
    f.escribe_linea("**MOV_VERT_APOYOS");
    f.escribe_linea("0");
    f.escribe_linea("");
    f.escribe_linea("**CAMBIA_APOYO");
    f.escribe_linea("0");
    f.cierra();
  }
}
