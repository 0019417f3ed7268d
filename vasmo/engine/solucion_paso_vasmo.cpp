// The solution of one calculation step of the plane frame, and the numbering test.

#include "vasmo/engine/solucion_paso_vasmo.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "vasmo/engine/banda_vasmo.hpp"
#include "vasmo/engine/barras_paso_vasmo.hpp"
#include "vasmo/engine/lineas_paso_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

numeracion_nudos NumeracionCandidata;

namespace {

// Node numbers of bar i as the numbering test takes them (absolute values), checked against the
// node table.
std::pair<int, int> nudos_barra(int i) {
  const barra& b = std::as_const(Barras)[i];
  const int n1 = std::abs(b.nudo1);
  const int n2 = std::abs(b.nudo2);
  for (int n : {n1, n2})
    if (n < 1 || n > NumNudos) lanza_fuera_de_rango(n, 1, NumNudos);
  return {n1, n2};
}

// Breadth-first numbering from node s; false when abandoned (front width W reached cota) or when
// it did not reach every node. ancho receives W.
bool numera_desde(int s, const std::vector<std::vector<int>>& vecinos, int cota,
                  std::vector<int>& numero, int& ancho) {
  std::fill(numero.begin(), numero.end(), 0);
  std::vector<int> cola;
  cola.reserve(static_cast<std::size_t>(NumNudos));
  cola.push_back(s);
  numero[static_cast<std::size_t>(s)] = 1;
  int k = 1;
  ancho = 1;
  for (std::size_t j = 0; j < cola.size(); ++j) {
    for (int v : vecinos[static_cast<std::size_t>(cola[j])]) {
      if (numero[static_cast<std::size_t>(v)] != 0) continue;
      numero[static_cast<std::size_t>(v)] = ++k;
      cola.push_back(v);
    }
    ancho = std::max(ancho, k - static_cast<int>(j + 1));
    if (ancho >= cota) return false;
  }
  return k == NumNudos;
}

// Clears what one step leaves behind whatever way it ends: the bar lists, the rows, the
// transformation matrices and the imposed support movements.
struct LimpiezaPaso {
  ~LimpiezaPaso() {
    libera_filas_sistema();
    libera_rigideces_globales();
    reinicia_rigideces_vasmo();
    MovimientosApoyos = TablaFija<TablaFija<double, 1, kMaxApoyosVasmo>, 1, 3>();
  }
};

const char* nombre_direccion(int k) { return k == 1 ? "u" : (k == 2 ? "v" : "giro"); }

}  // namespace

bool comprueba_numeracion_nudos() {
  std::vector<std::vector<int>> vecinos(static_cast<std::size_t>(NumNudos) + 1);
  const auto anade = [&](int r, int v) {
    auto& lista = vecinos[static_cast<std::size_t>(r)];
    if (r != v && std::find(lista.begin(), lista.end(), v) == lista.end()) lista.push_back(v);
  };
  for (int i = 1; i <= NumBarras; ++i) {
    const auto [n1, n2] = nudos_barra(i);
    anade(n1, n2);
    anade(n2, n1);
  }
  std::vector<int> candidata(static_cast<std::size_t>(NumNudos) + 1);
  for (int k = 1; k <= NumNudos; ++k) candidata[static_cast<std::size_t>(k)] = k;
  int cota = AnchoBanda;
  std::vector<int> numero(static_cast<std::size_t>(NumNudos) + 1);
  for (int s = 1; s <= NumNudos; ++s) {
    int ancho = 0;
    if (!numera_desde(s, vecinos, cota, numero, ancho)) continue;
    candidata = numero;
    cota = ancho;
  }
  int banda = 0;
  for (int i = 1; i <= NumBarras; ++i) {
    const auto [n1, n2] = nudos_barra(i);
    banda = std::max(banda, std::abs(candidata[static_cast<std::size_t>(n1)] -
                                     candidata[static_cast<std::size_t>(n2)]));
  }
  NumeracionCandidata = numeracion_nudos{};
  for (int k = 1; k <= NumNudos; ++k) {
    NumeracionCandidata.numero[k] = candidata[static_cast<std::size_t>(k)];
    NumeracionCandidata.inversa[candidata[static_cast<std::size_t>(k)]] = k;
  }
  NumeracionCandidata.banda = banda;
  if (banda <= kSemiBandaMaxima) return true;
  muestra_mensaje(kTextoRenumeracionNoAdmisible);
  return false;
}

void restablece_numeracion_nudos() {
  int banda = 0;
  for (int i = 1; i <= NumBarras; ++i) {
    const barra& b = std::as_const(Barras)[i];
    banda = std::max(banda, std::abs(b.nudo1 - b.nudo2));
  }
  AnchoBanda = NumBarras == 0 ? 1 : banda;
}

void resuelve_estructura_paso(SalidaEstado* barra_estado, bool acumula,
                              const std::string& nombre_acum, const std::string& cabecera_acum) {
  LimpiezaPaso limpieza;
  // 1. Numbering: only the pass or fail of the test is kept; the nodes' own numbering is solved,
  // so it must fit in the rows as well.
  const bool numerable = comprueba_numeracion_nudos();
  restablece_numeracion_nudos();
  if (numerable && AnchoBanda > kSemiBandaMaxima) muestra_mensaje(kTextoRenumeracionNoAdmisible);
  if (!numerable || AnchoBanda > kSemiBandaMaxima) {
    escribe_mensaje_estado_vasmo(kTextoNoRenumerable, barra_estado);
    throw Detencion(kTextoNoRenumerable);
  }
  anula_vectores_paso();
  // 2-4. Transformation matrices, rows and stiffness, and their copy for the reactions.
  calcula_matrices_transformacion();
  ensambla_rigidez_nudos(barra_estado);
  guarda_matriz_mrg();
  // 5-8. Loads, supports and inactive nodes, with the dumps before and after.
  ensambla_cargas_paso();
  for (int q = 1; q <= NumNudos; ++q)
    for (int d = 1; d <= 3; ++d) {
      const double carga = std::as_const(CargasPaso)[d][q];
      fila_nudo(q).cargas[d] = std::fabs(carga) > kCargaMinimaFila ? carga : 0.0;
    }
  vuelca_sistema_nudos("DB0", "ANTES INTRODUCCION DE COACCIONES");
  introduce_coacciones();
  vuelca_sistema_nudos("DB1", "DESPUES INTRODUCCION DE COACCIONES");
  // 9. Elimination; a zero pivot is a mechanism: the step has no solution and ends the run.
  const int pivote_nulo = triangula_sistema();
  vuelca_sistema_nudos("DB2", "DIAGONALIZADA");
  if (pivote_nulo != 0) {
    const std::string texto =
        "Pivote nulo en el nudo " + std::to_string((pivote_nulo - 1) / 3 + 1) + ", dirección " +
        nombre_direccion(posicion_en_nudo(pivote_nulo)) + ". Se abandona el cálculo";
    AxilPaso = TablaFija<double, 1, kMaxSeccionesBarra>();
    CortantePaso = TablaFija<double, 1, kMaxSeccionesBarra>();
    MomentoPaso = TablaFija<double, 1, kMaxSeccionesBarra>();
    muestra_mensaje(texto);
    escribe_mensaje_estado_vasmo(texto, barra_estado);
    throw Detencion(texto);
  }
  resuelve_desplazamientos();
  // 10-11. Reactions and bar forces, with their blocks.
  calcula_reacciones();
  if (std::as_const(SalidaResultados)[11]) escribe_reacciones_rea();
  calcula_esfuerzos_barras();
  // 12. Accumulated displacements of the non-linear matrix analysis.
  if (acumula) {
    lee_desplazamientos_acumulados(nombre_acum, cabecera_acum);
    escribe_desplazamientos_acumulados(nombre_acum, cabecera_acum);
  }
  // 13. The working memory and the imposed movements go with `limpieza`.
}
