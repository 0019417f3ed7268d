/*
 * Reads result tables strictly in sequence into global arrays indexed by point. One two-row reader
 * serves both block readers: envelope blocks then skip filler lines, while thermal blocks parse
 * the next line into participations. Those are looked up in the identifiers and factors held here,
 * which must be loaded before a thermal block is read. The displacement reader stands apart: it
 * opens its own file and scans for a node.
 */
#include "bridges/composite/comprobaciones/tablas_kalmor.hpp"

#include <cmath>
#include <string>

#include "bridges/composite/comprobaciones/cabeceras_listados.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

TablaFija<std::string, 1, kMaxCombinacionesTermicas> CombinacionesTermicasA;
TablaFija<std::string, 1, kMaxCombinacionesTermicas> CombinacionesTermicasB;
TablaFija<double, 1, kMaxCombinacionesTermicas> FactoresTermicosA;
TablaFija<double, 1, kMaxCombinacionesTermicas> FactoresTermicosB;

// With the identifiers empty no text can match, so thermal points read before the next filling
// come out as not taking part.
void reinicia_combinaciones_termicas() {
  CombinacionesTermicasA.llena({});
  CombinacionesTermicasB.llena({});
  FactoresTermicosA.llena(0.0);
  FactoresTermicosB.llena(0.0);
}

namespace {

constexpr int kLineasCabeceraDesplazamientos = 10;

// Separate statements tie the reads to the column order; as function arguments their order would
// be unspecified.
esfuerzos_envolvente lee_componentes(TArchivoTexto& f) {
  esfuerzos_envolvente e;
  e.N = f.lee_real();
  e.Vy = f.lee_real();
  e.Vz = f.lee_real();
  e.Mx = f.lee_real();
  e.My = f.lee_real();
  e.Mz = f.lee_real();
  return e;
}

// The MIN row (point number, a skipped value, six components) and the MAX row (six components)
// of one side, each to its line end, into the side's envelope. Gives the point number.
int lee_filas_lado(TArchivoTexto& f, bool der) {
  const int k = f.lee_entero();
  if (k < 1 || k > kMaxPuntosCalculo)
    detiene_con_mensaje("Punto " + std::to_string(k) + " fuera de rango (1 a " +
                        std::to_string(kMaxPuntosCalculo) + ") en el archivo " +
                        ruta_pantalla(f.nombre()));
  f.lee_real();
  // Both rows are read in full before either is stored, so a malformed number leaves the point's
  // earlier values in place. For k = 3 the minimum goes to row 6, the maximum to row 5.
  const esfuerzos_envolvente minimo = lee_componentes(f);
  f.salta_linea();
  const esfuerzos_envolvente maximo = lee_componentes(f);
  f.salta_linea();
  auto& envolvente = der ? EnvolventeDer : EnvolventeIzq;
  envolvente[fila_min_envolvente(k)] = minimo;
  envolvente[fila_max_envolvente(k)] = maximo;
  return k;
}

// The two rows and the combination text of one side of a thermal table.
void lee_lado_termico(TArchivoTexto& f, bool der) {
  const int k = lee_filas_lado(f, der);
  const std::string texto = copia(f.lee_linea(), 1, kCaracteresTextoCombinacion);
  participacion_termica_punto& p = der ? ParticipacionTermicaDer[k] : ParticipacionTermicaIzq[k];
  separa_participacion_termica(texto, p.minimo, p.maximo);
}

// The first blank-separated field of a text ("" when it has none).
std::string primer_campo_kalmor(std::string_view texto) {
  const auto i = texto.find_first_not_of(' ');
  if (i == std::string_view::npos) return {};
  const auto j = texto.find(' ', i);
  return std::string(texto.substr(i, j == std::string_view::npos ? j : j - i));
}

bool contiene_identificador(const std::string& parte, const std::string& identificador) {
  return contiene(parte, quita_blancos_texto(identificador));
}

participacion_termica participacion_de(const std::string& parte) {
  // A[i] and B[i] are tried together before i + 1, so a part holding both B[1] and A[2] takes the
  // factor of B[1].
  for (int i = 1; i <= kMaxCombinacionesTermicas; ++i) {
    if (contiene_identificador(parte, CombinacionesTermicasA[i])) return {true, FactoresTermicosA[i]};
    if (contiene_identificador(parte, CombinacionesTermicasB[i])) return {true, FactoresTermicosB[i]};
  }
  return {};
}

}  // namespace

void lee_lado_envolvente_kalmor(TArchivoTexto& f, bool der) {
  lee_filas_lado(f, der);
  f.salta_lineas(der ? 1 : 2);
}

void lee_bloque_envolvente_kalmor(TArchivoTexto& f) {
  lee_lado_envolvente_kalmor(f, true);
  lee_lado_envolvente_kalmor(f, false);
}

void lee_bloque_envolvente_termica(TArchivoTexto& f) {
  lee_lado_termico(f, true);
  lee_lado_termico(f, false);
}

void separa_participacion_termica(const std::string& texto, participacion_termica& minimo,
                                  participacion_termica& maximo) {
  const std::string campo = primer_campo_kalmor(texto);
  // Positions count from 1, and 0 means absent. In "MinAB12MaxCD34" they are 8 and 1, so the
  // minimum part is the 7 characters "MinAB12" and the maximum part is "MaxCD34".
  const int pos_max = posicion("Max", campo);
  const int pos_min = posicion("Min", campo);
  const std::string parte_max = primer_campo_kalmor(copia_desde(campo, pos_max));
  const std::string parte_min = primer_campo_kalmor(copia(campo, pos_min, pos_max - pos_min));
  minimo = participacion_de(parte_min);
  maximo = participacion_de(parte_max);
}

double lee_desplazamiento_nudo_kalmor(TArchivoTexto& f, int nudo) {
  if (!f.abre_lectura()) throw ErrorES(resultado_es(), f.nombre());
  f.salta_lineas(kLineasCabeceraDesplazamientos);
  // The first row with the node wins. A row "12 0.1 0.2 -0.035" gives 0.035 for node 12; the two
  // middle values are read only to reach the fourth.
  while (!f.fin_archivo()) {
    const int n = f.lee_entero();
    f.lee_real();
    f.lee_real();
    const double desplazamiento = f.lee_real();
    f.salta_linea();
    if (n == nudo) {
      f.cierra();
      return std::fabs(desplazamiento);
    }
  }
  f.cierra();
  detiene_con_mensaje("Nudo " + std::to_string(nudo) + " no encontrado en el archivo " +
                      ruta_pantalla(f.nombre()));
}
