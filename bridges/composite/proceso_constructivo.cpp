/*
 * Turns the construction phases of the data file into global tables per bar and per phase, then
 * has the model files written from a finished reading. lee_proceso_constructivo_zevu clears the
 * entries of the deck's bars and reads steel, bottom-slab and deck-slab phases in that order,
 * handing each bar to a small marking function. NumeroVanos and DivisionesVano must be set
 * beforehand, as they bound the clearing and the checks. lee_fases_proceso_constructivo walks the
 * same layout but returns the phases in a structure and leaves the tables alone.
 */
#include "bridges/composite/proceso_constructivo.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/modelos_vasmo_tablero.hpp"
#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lstcondp.hpp"
#include "common/numericos.hpp"
#include "common/texto.hpp"

TablaFija<double, 1, kMaxBarrasProceso> TiempoFaseMetalica;
TablaFija<double, 1, kMaxBarrasProceso> FechaLosaInferior;
TablaFija<double, 1, kMaxBarrasProceso> FechaLosaTablero;
TablaFija<int, 1, kMaxBarrasProceso> FaseLosaInferiorBarra;
TablaFija<int, 1, kMaxBarrasProceso> FaseTableroBarra;
TablaFija<double, 1, kMaxFasesProceso> FechasFaseLosaInferior;
TablaFija<double, 1, kMaxFasesProceso> FechasFaseTablero;
int NumeroFasesLosaInferior = 0;
int NumeroFasesTablero = 0;

namespace {

const std::string kCabeceraProceso = "**PROCESO_CONSTRUCTIVO";
const std::string kLogProceso = "RUD.LOG";

// Reads the block-count line and the line of pairs of one phase.
std::vector<std::pair<int, int>> lee_pares_fase(TArchivoTexto& f) {
  const int bloques = lee_entero_linea(f);
  std::vector<std::pair<int, int>> pares;
  for (int j = 1; j <= bloques; ++j) {
    const int primera = f.lee_entero();
    const int ultima = f.lee_entero();
    pares.emplace_back(primera, ultima);
  }
  // The pairs are read number by number, so the rest of their line is skipped once after the last
  // one; with zero blocks nothing is read or skipped after the count.
  if (bloques > 0) f.salta_linea();
  return pares;
}

// Reads the blocks of one phase, gives every bar of the blocks to `marca` and returns how many
// bars the blocks hold. An odd block halts before its bars are marked.
template <typename Marca>
int lee_bloques_fase(TArchivoTexto& f, Marca marca) {
  int barras = 0;
  for (const auto& [primera, ultima] : lee_pares_fase(f)) {
    // Block 3 to 5 holds 3 bars and halts; "5 4" gives 0, which is even, and the loop below then
    // marks nothing. Earlier blocks of the same phase are already marked when a later one halts.
    if (!es_par(ultima - primera + 1))
      detiene_con_mensaje("Error de entrada: nº impar de barras en bloque");
    for (int b = primera; b <= ultima; ++b) {
      marca(b);
      ++barras;
    }
  }
  return barras;
}

}  // namespace

void reinicia_proceso_constructivo() {
  // Clears the full capacity, not just the current deck's bars, so the result does not depend on
  // the deck dimensions.
  for (int k = 1; k <= kMaxBarrasProceso; ++k) {
    TiempoFaseMetalica[k] = FechaLosaInferior[k] = FechaLosaTablero[k] = kSinFaseProceso;
    FaseLosaInferiorBarra[k] = FaseTableroBarra[k] = 0;
  }
  FechasFaseLosaInferior = {};
  FechasFaseTablero = {};
  NumeroFasesLosaInferior = NumeroFasesTablero = 0;
}

void comprueba_barras_fase_metalica(const std::vector<int>& lista) {
  const int barras = NumeroVanos * DivisionesVano;
  // The smaller of the two sizes keeps the search inside a list shorter than the deck.
  const int buscadas = std::min(barras, static_cast<int>(lista.size()));
  for (int k = 1; k <= barras; ++k) {
    bool encontrada = false;
    for (int i = 0; i < buscadas && !encontrada; ++i) encontrada = lista[i] == k;
    if (!encontrada) {
      muestra_mensaje("**PROCESO CONSTRUCTIVO: La barra " + entero_a_texto(k) +
                      " no se activa en la fase metálica. Revisar datos");
      // Stops at the first missing bar, so one call shows at most one message.
      return;
    }
  }
}

void lee_proceso_constructivo_zevu(SalidaEstado* estado) {
  const int barras = NumeroVanos * DivisionesVano;
  for (int k = 1; k <= barras; ++k) {
    TiempoFaseMetalica[k] = kSinFaseProceso;
    FechaLosaInferior[k] = kSinFaseProceso;
    FechaLosaTablero[k] = kSinFaseProceso;
    FaseLosaInferiorBarra[k] = 0;
    FaseTableroBarra[k] = 0;
  }
  {
    // The reader lives only in this inner block, so it is destroyed before the model files are
    // written.
    LecturaArchivo l(ArchivoDatos);
    TArchivoTexto& f = l.f;
    if (estado != nullptr) estado->muestra_estado("Lectura de proceso constructivo... ");
    cabecera(kCabeceraProceso, f, kLogProceso);

    NumeroFasesMetalicas = lee_entero_linea(f);
    std::vector<int> lista;
    for (int q = 1; q <= NumeroFasesMetalicas; ++q) {
      // Phase 1 gives 0.23 and phase 2 gives 0.48, just ahead of 0.25 and 0.50.
      const double tiempo = 0.25 * q - 0.02;
      // The captures by reference are sound because the function is called only during this call,
      // while tiempo still exists.
      lee_bloques_fase(f, [&](int b) {
        TiempoFaseMetalica[b] = tiempo;
        lista.push_back(b);
      });
    }
    // The list keeps repeated bars, so equal counts do not prove full coverage: on a 4-bar deck,
    // 1, 1, 3, 4 passes here and the next check reports bar 2.
    if (static_cast<int>(lista.size()) != barras)
      muestra_mensaje(
          "El número de barras metálicas no coincide con el número de barras del puente. "
          "Revisar Datos");
    comprueba_barras_fase_metalica(lista);

    NumeroFasesLosaInferior = lee_entero_linea(f);
    for (int q = 1; q <= NumeroFasesLosaInferior; ++q) {
      const double fecha = lee_real_linea(f);
      FechasFaseLosaInferior[q] = fecha;
      lee_bloques_fase(f, [&](int b) {
        FechaLosaInferior[b] = fecha;
        FaseLosaInferiorBarra[b] = q;
      });
    }
    NumeroFasesTablero = lee_entero_linea(f);
    for (int q = 1; q <= NumeroFasesTablero; ++q) {
      const double fecha = lee_real_linea(f);
      FechasFaseTablero[q] = fecha;
      lee_bloques_fase(f, [&](int b) {
        FechaLosaTablero[b] = fecha;
        FaseTableroBarra[b] = q;
      });
    }
    comprueba_lectura_zir(kCabeceraProceso, f.nombre());
  }
  // The slab hypotheses gather the phases of one date: they are written once every phase is
  // read.
  for (const bool fisurado : {false, true}) {
    escribe_estructura_vasmo_zevu(fisurado);
    escribe_hipotesis_acero_vasmo(fisurado);
    escribe_hipotesis_losas_vasmo(fisurado);
    escribe_hipotesis_cargas_muertas_vasmo(fisurado);
    escribe_datos_vasmo_zevu(fisurado);
  }
}

proceso_constructivo_leido lee_fases_proceso_constructivo() {
  proceso_constructivo_leido p;
  LecturaArchivo l(ArchivoDatos);
  TArchivoTexto& f = l.f;
  cabecera(kCabeceraProceso, f, kLogProceso);
  const int metalicas = lee_entero_linea(f);
  // Steel phases have no date line in the file, so the date is set to 0.0 and only the blocks are
  // read.
  for (int q = 1; q <= metalicas; ++q) p.metalicas.push_back({0.0, lee_pares_fase(f)});
  // Both slab groups share one layout; the order of the pointers must follow the file, bottom slab
  // first, or the two lists would be swapped.
  for (auto* losas : {&p.losa_inferior, &p.tablero}) {
    const int fases = lee_entero_linea(f);
    for (int q = 1; q <= fases; ++q) {
      fase_proceso_leida fase;
      fase.fecha = lee_real_linea(f);
      fase.bloques = lee_pares_fase(f);
      losas->push_back(fase);
    }
  }
  comprueba_lectura_zir(kCabeceraProceso, f.nombre());
  return p;
}
