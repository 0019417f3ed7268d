// The banded system of one step: rows, assembly, the copy of the rows, supports, elimination,
// back substitution and reactions.

#include "vasmo/engine/banda_vasmo.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "common/errores.hpp"
#include "vasmo/engine/barras_paso_vasmo.hpp"
#include "vasmo/engine/lineas_paso_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// Reals of the blocks of one row (the old record held them, the 3 loads and a filler).
constexpr int kRealesBloques = kBloquesFilaSistema * 9;  // 549
static_assert((kRealesBloques + 3) * 8 + 8 == kBytesRegistroMrg);

// The copy of the rows for the reactions: kRealesBloques reals per node, NudosCopia nodes (-1: no
// copy).
std::vector<double> CopiaFilas;
int NudosCopia = -1;

// Index of the rows of FilasSistema: entry q - 1 is the row of node q.
std::vector<fila_sistema*> IndiceFilas;

int nudo_de_ecuacion(int e) { return (e - 1) / 3 + 1; }

// Term a(I, J) of the upper band (J >= I, J within the band of I).
double& termino(int I, int J) {
  const int q = nudo_de_ecuacion(I);
  const int p = nudo_de_ecuacion(J);
  return fila_nudo(q).bloques[p - q + 1][posicion_en_nudo(I)][posicion_en_nudo(J)];
}

double& carga_ecuacion(int I) { return fila_nudo(nudo_de_ecuacion(I)).cargas[posicion_en_nudo(I)]; }

double rigidez_apoyo(const apoyo_vasmo& a, int k) {
  return k == 1 ? a.Cx : (k == 2 ? a.Cy : a.CTheta);
}

// Support of each node (first one in the table), 0 when it has none.
std::vector<int> apoyos_por_nudo() {
  std::vector<int> apoyo(static_cast<std::size_t>(NumNudos) + 2, 0);
  for (int a = NumApoyos; a >= 1; --a) {
    const int n = std::as_const(Apoyos)[a].nudo;
    if (n >= 1 && n <= NumNudos) apoyo[static_cast<std::size_t>(n)] = a;
  }
  return apoyo;
}

// Last coupling block of row q that can hold a node of the model.
int ultimo_bloque(int q) { return std::min(AnchoBanda + 1, NumNudos - q + 1); }

[[noreturn]] void error_mrg(int codigo) { throw ErrorES(codigo, TituloObra + ".MRG"); }

}  // namespace

int posicion_en_nudo(int e) {
  const int r = e % 3;
  return r == 0 ? 3 : r;
}

void crea_filas_sistema() {
  libera_filas_sistema();
  IndiceFilas.reserve(static_cast<std::size_t>(NumNudos) + 1);
  FilasSistema = std::make_unique<fila_sistema>();
  fila_sistema* fila = FilasSistema.get();
  IndiceFilas.push_back(fila);
  for (int q = 2; q <= NumNudos + 1; ++q) {
    fila->siguiente = std::make_unique<fila_sistema>();
    fila = fila->siguiente.get();
    IndiceFilas.push_back(fila);
  }
}

void libera_filas_sistema() {
  IndiceFilas.clear();
  // Unlinked one by one: a long chain of owners must not free itself recursively.
  while (FilasSistema) FilasSistema = std::move(FilasSistema->siguiente);
}

fila_sistema& fila_nudo(int q) {
  if (q < 1 || q > static_cast<int>(IndiceFilas.size()))
    lanza_fuera_de_rango(q, 1, static_cast<long long>(IndiceFilas.size()));
  return *IndiceFilas[static_cast<std::size_t>(q - 1)];
}

void suma_bloques_barra(int n1, int n2, const rigidez_barra& globales) {
  const int bajo = std::min(n1, n2);
  const int alto = std::max(n1, n2);
  if (alto - bajo > kSemiBandaMaxima) lanza_fuera_de_rango(alto - bajo, 0, kSemiBandaMaxima);
  Matriz3x3& d1 = fila_nudo(n1).bloques[1];
  suma_matrices_3x3(d1, globales.K11, d1);
  Matriz3x3& d2 = fila_nudo(n2).bloques[1];
  suma_matrices_3x3(d2, globales.K22, d2);
  if (n1 == n2) return;
  Matriz3x3& acople = fila_nudo(bajo).bloques[alto - bajo + 1];
  suma_matrices_3x3(acople, n1 < n2 ? globales.K12 : globales.K21, acople);
}

void marca_nudos_inactivos(SalidaEstado* barra_estado) {
  for (int q = 1; q <= NumNudos; ++q) {
    const Matriz3x3& d = std::as_const(fila_nudo(q)).bloques[1];
    bool nulo = true;
    for (int r = 1; r <= 3 && nulo; ++r)
      for (int c = 1; c <= 3 && nulo; ++c) nulo = d[r][c] == 0.0;
    if (!nulo) continue;
    NudosInactivos.insert(q);
    escribe_mensaje_estado_vasmo("inactivo: i=" + std::to_string(q), barra_estado);
  }
}

void ensambla_rigidez_nudos(SalidaEstado* barra_estado) {
  crea_filas_sistema();
  NudosInactivos.clear();
  calcula_rigideces_barras(true);
  transforma_rigideces_barras();
  const rigidez_barra* g = RigidecesGlobalesBarras.get();
  for (int i = 1; i <= NumBarras && g != nullptr; ++i, g = g->siguiente.get()) {
    if (!esta_barra_activa_paso(i)) continue;
    const barra& b = std::as_const(Barras)[i];
    suma_bloques_barra(b.nudo1, b.nudo2, *g);
  }
  marca_nudos_inactivos(barra_estado);
}

void guarda_matriz_mrg() {
  NudosCopia = -1;
  CopiaFilas.resize(static_cast<std::size_t>(std::max(NumNudos, 0)) * kRealesBloques);
  double* registro = CopiaFilas.data();
  for (int q = 1; q <= NumNudos; ++q) {
    const fila_sistema& fila = std::as_const(fila_nudo(q));
    for (int d = 1; d <= kBloquesFilaSistema; ++d)
      for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) *registro++ = fila.bloques[d][r][c];
  }
  NudosCopia = std::max(NumNudos, 0);
}

void olvida_matriz_mrg() {
  CopiaFilas.clear();
  CopiaFilas.shrink_to_fit();
  NudosCopia = -1;
}

void anula_direccion_nudo(int q, int k) {
  fila_sistema& fila = fila_nudo(q);
  for (int j = 1; j <= 3; ++j) {
    fila.bloques[1][k][j] = 0.0;
    fila.bloques[1][j][k] = 0.0;
  }
  fila.bloques[1][k][k] = 1.0;
  for (int d = 2; d <= AnchoBanda + 1; ++d)
    for (int c = 1; c <= 3; ++c) fila.bloques[d][k][c] = 0.0;
}

void introduce_coacciones() {
  const std::vector<int> apoyo = apoyos_por_nudo();
  const auto& movimientos = std::as_const(MovimientosApoyos);
  for (int q = 1; q <= NumNudos; ++q) {
    fila_sistema& fila = fila_nudo(q);
    if (es_nudo_inactivo(q)) {
      fila.bloques[1] = Matriz3x3();
      for (int k = 1; k <= 3; ++k) {
        fila.bloques[1][k][k] = 1.0;
        fila.cargas[k] = 0.0;
      }
      for (int d = 2; d <= AnchoBanda + 1; ++d) fila.bloques[d] = Matriz3x3();
      continue;
    }
    const int a = apoyo[static_cast<std::size_t>(q)];
    if (a == 0) continue;
    const apoyo_vasmo& ap = std::as_const(Apoyos)[a];
    for (int k = 1; k <= 3; ++k) {
      const double rigidez = rigidez_apoyo(ap, k);
      if (rigidez == 0.0) continue;
      if (rigidez < kRigidezApoyoFijo) {
        fila.bloques[1][k][k] += rigidez;
        continue;
      }
      const double delta = movimientos[k][a];
      if (delta != 0.0) {
        for (int r = 1; r <= 3; ++r)
          if (r != k) fila.cargas[r] -= std::as_const(fila).bloques[1][r][k] * delta;
        for (int d = 2; d <= ultimo_bloque(q); ++d) {
          fila_sistema& otra = fila_nudo(q + d - 1);
          for (int c = 1; c <= 3; ++c)
            otra.cargas[c] -= std::as_const(fila).bloques[d][k][c] * delta;
        }
      }
      anula_direccion_nudo(q, k);
      fila.cargas[k] = delta;
    }
  }
  for (int q = 1; q <= NumNudos; ++q) {
    if (es_nudo_inactivo(q)) continue;
    fila_sistema& fila = fila_nudo(q);
    for (int d = 2; d <= ultimo_bloque(q); ++d) {
      const int p = q + d - 1;
      if (es_nudo_inactivo(p)) {
        fila.bloques[d] = Matriz3x3();
        continue;
      }
      const int a = apoyo[static_cast<std::size_t>(p)];
      if (a == 0) continue;
      const apoyo_vasmo& ap = std::as_const(Apoyos)[a];
      for (int c = 1; c <= 3; ++c) {
        if (rigidez_apoyo(ap, c) < kRigidezApoyoFijo) continue;
        const double delta = movimientos[c][a];
        for (int r = 1; r <= 3; ++r) {
          fila.cargas[r] -= std::as_const(fila).bloques[d][r][c] * delta;
          fila.bloques[d][r][c] = 0.0;
        }
      }
    }
  }
}

void elimina_ecuacion(int I) {
  // The band of equation I ends with the last equation of node q + AnchoBanda: the terms past it
  // in the pivot row are zero, and at a semi-band of 60 they would fall beyond block 61.
  const int q = nudo_de_ecuacion(I);
  const int ultima = std::min(3 * (q + AnchoBanda), 3 * NumNudos);
  const double pivote = termino(I, I);
  const double carga = carga_ecuacion(I);
  // The pivot row read once (a(I, K) at K - I): the elimination does not change it until its
  // multipliers take its place, each one after its column has been used.
  std::array<double, 3 * kBloquesFilaSistema> fila_pivote;
  {
    const fila_sistema& fila = std::as_const(fila_nudo(q));
    const int r = posicion_en_nudo(I);
    for (int K = I; K <= ultima; ++K)
      fila_pivote[static_cast<std::size_t>(K - I)] =
          fila.bloques[nudo_de_ecuacion(K) - q + 1][r][posicion_en_nudo(K)];
  }
  for (int J = I + 1; J <= ultima; ++J) {
    const double m = fila_pivote[static_cast<std::size_t>(J - I)] / pivote;
    // A multiplier this small is not eliminated; it takes the place of the term all the same, so
    // that the back substitution always works with multipliers.
    if (std::fabs(m) > kMultiplicadorMinimo) {
      // Row J reached block by block: a(J, K) for the columns of each node in turn.
      const int p = nudo_de_ecuacion(J);
      const int r = posicion_en_nudo(J);
      fila_sistema& fila = fila_nudo(p);
      for (int K = J; K <= ultima;) {
        TablaFija<double, 1, 3>& terminos = fila.bloques[nudo_de_ecuacion(K) - p + 1][r];
        for (int c = posicion_en_nudo(K); c <= 3; ++c, ++K)
          terminos[c] -= m * fila_pivote[static_cast<std::size_t>(K - I)];
      }
      carga_ecuacion(J) -= m * carga;
    }
    termino(I, J) = m;
  }
  carga_ecuacion(I) = carga / pivote;
}

int triangula_sistema() {
  for (int I = 1; I <= 3 * NumNudos; ++I) {
    if (termino(I, I) == 0.0) return I;
    elimina_ecuacion(I);
  }
  return 0;
}

void sustituye_desplazamientos() {
  for (int q = NumNudos; q >= 1; --q) {
    const fila_sistema& fila = std::as_const(fila_nudo(q));
    const int ultimo = ultimo_bloque(q);
    for (int r = 3; r >= 1; --r) {
      double x = fila.cargas[r];
      for (int c = r + 1; c <= 3; ++c)
        x -= fila.bloques[1][r][c] * std::as_const(DesplazamientosPaso)[3 * (q - 1) + c];
      for (int d = 2; d <= ultimo; ++d)
        for (int c = 1; c <= 3; ++c)
          x -= fila.bloques[d][r][c] * std::as_const(DesplazamientosPaso)[3 * (q + d - 2) + c];
      DesplazamientosPaso[3 * (q - 1) + r] = x;
    }
  }
  for (int q = 1; q <= NumNudos; ++q)
    for (int d = 1; d <= 3; ++d)
      DesplazamientosTotales[d][q] += std::as_const(DesplazamientosPaso)[3 * (q - 1) + d];
}

void resuelve_desplazamientos() {
  sustituye_desplazamientos();
  if (std::as_const(SalidaResultados)[9]) escribe_desplazamientos_des();
}

void calcula_reacciones() {
  ReaccionesPaso = TablaFija<TablaFija<double, 1, kMaxNudosVasmo>, 1, 3>();
  std::vector<double> kx(3 * static_cast<std::size_t>(NumNudos) + 3, 0.0);
  const auto x = [](int n, int c) { return std::as_const(DesplazamientosPaso)[3 * (n - 1) + c]; };
  if (NudosCopia < 0) error_mrg(2);
  for (int n = 1; n <= NumNudos; ++n) {
    if (n > NudosCopia) error_mrg(100);
    const double* registro = CopiaFilas.data() + static_cast<std::size_t>(n - 1) * kRealesBloques;
    const int ultimo = ultimo_bloque(n);
    for (int d = 1; d <= ultimo; ++d) {
      const int j = n + d - 1;
      const double* b = registro + 9 * (d - 1);
      for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
          const double k = b[3 * (r - 1) + (c - 1)];
          kx[3 * (n - 1) + r] += k * x(j, c);
          if (d >= 2) kx[3 * (j - 1) + c] += k * x(n, r);
        }
    }
  }
  for (int n = 1; n <= NumNudos; ++n) {
    if (es_nudo_inactivo(n)) continue;  // no stiffness: nothing holds it, nothing to report
    for (int d = 1; d <= 3; ++d) {
      const double r = kx[3 * (n - 1) + d] - std::as_const(CargasPaso)[d][n];
      ReaccionesPaso[d][n] = std::fabs(r) < kCargaMinimaFila ? 0.0 : r;
    }
  }
}
