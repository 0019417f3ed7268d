// Numbering, band width, assembly, supports, banded elimination, back substitution, end forces and
// reactions of the linear frame model, and its incidence and band-matrix files.

#include "frame/solucion_lineal.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

namespace {

// One incidence text "<bar>-<I|F>|<other node>" read back.
struct Incidencia {
  std::int32_t barra = 0;  // from 1
  bool inicial = true;     // "I": the node is the bar's first end
  std::int32_t otro = 0;   // node at the bar's other end (0 while the text is incomplete)
};

// Integer of the text, 0 when it is not one.
std::int32_t entero_de(std::string_view texto) {
  int valor = 0;
  return convierte_entero(texto, valor) ? valor : 0;
}

Incidencia lee_incidencia(std::string_view texto) {
  Incidencia inc;
  const auto guion = texto.find('-');
  const auto barra_v = texto.find('|');
  inc.barra = entero_de(texto.substr(0, guion));
  if (guion != std::string_view::npos) {
    const auto fin_letra = barra_v == std::string_view::npos ? texto.size() : barra_v;
    inc.inicial = texto.substr(guion + 1, fin_letra - guion - 1) != "F";
  }
  if (barra_v != std::string_view::npos) inc.otro = entero_de(texto.substr(barra_v + 1));
  return inc;
}

// Number of global degrees of freedom.
std::int64_t grados_totales(const TEstructura& e) { return 6LL * e.NumNudos; }

// Adds a bar's two blocks for the incidence at node n (from 1) to its six rows of the band.
void suma_bloques(TEstructura& e, std::int32_t n, const Incidencia& inc) {
  const TBarra& barra = e.Barras[inc.barra - 1];
  const TMatriz& diagonal = inc.inicial ? barra.K11G : barra.K22G;
  const TMatriz& cruzado = inc.inicial ? barra.K12G : barra.K21G;
  const std::int32_t b = e.AnchoBanda;
  const std::int32_t col_cruzado = 6 * (inc.otro - n + b);
  for (int i = 0; i < 6; ++i) {
    const auto fila = e.MatrizRigidez.datos[6LL * (n - 1) + i];
    const auto fila_d = diagonal.datos[i];
    const auto fila_c = cruzado.datos[i];
    const auto largo = static_cast<long long>(fila.size());
    if (col_cruzado >= 0 && col_cruzado + 6LL <= largo && 6LL * b + 6 <= largo &&
        fila_d.size() >= 6 && fila_c.size() >= 6) {
      double* f = fila.data();
      const double* d = fila_d.data();
      const double* c = fila_c.data();
      for (int j = 0; j < 6; ++j) {
        f[6LL * b + j] += d[j];
        f[col_cruzado + j] += c[j];
      }
      continue;
    }
    for (int j = 0; j < 6; ++j) {  // checked: an entry outside the band ends the request
      fila[6LL * b + j] += fila_d[j];
      fila[col_cruzado + j] += fila_c[j];
    }
  }
}

// Bars whose fixed-end load vector this assembly has computed: a bar meets two nodes, and its
// vector, the same at both, is computed at the first one.
using CargasCalculadas = std::vector<char>;

// Adds the fixed-end load vector of the incidence's bar to the load column of node n (from 1).
void suma_cargas(TEstructura& e, std::int32_t n, const Incidencia& inc,
                 CargasCalculadas& calculadas) {
  TBarra& barra = e.Barras[inc.barra - 1];
  char& calculada = calculadas[static_cast<std::size_t>(inc.barra - 1)];
  if (!calculada) {
    barra.CalculaCargasEquivalentes();
    calculada = 1;
  }
  const int desde = inc.inicial ? 0 : 6;
  const std::int32_t carga = e.MatrizRigidez.columnas - 1;
  for (int i = 0; i < 6; ++i)
    e.MatrizRigidez.datos[6LL * (n - 1) + i][carga] += barra.CargasEquivalentesG.datos[desde + i][0];
}

// Adds the elastic supports of node n (from 1) to the diagonal.
void suma_muelles(TEstructura& e, std::int32_t n) {
  const TNudo& nudo = e.Nudos[n - 1];
  for (int i = 0; i < 6; ++i)
    if (nudo.Muelles[i] < RigidezFija)
      e.MatrizRigidez.datos[6LL * (n - 1) + i][6LL * e.AnchoBanda + i] += nudo.Muelles[i];
}

// Element matrices of every bar, the band width and a new zero band; no supported row kept yet.
void prepara_banda(TEstructura& e) {
  e.AnchoBanda = 0;
  for (std::int32_t k = 0; k < e.NumBarras; ++k) e.Barras[k].CalculaMatrizRigidez();
  e.CalculaAnchoBanda();
  // Every entry is set to zero; the rows of a previous band are reused.
  dimensiona_matriz(e.MatrizRigidez, static_cast<int>(grados_totales(e)),
                    ColumnasBanda(e.AnchoBanda), 0.0);
  e.FilasApoyos.NumNudos = e.NumNudos;
  e.FilasApoyos.AnchoBanda = e.AnchoBanda;
  e.FilasApoyos.filas.clear();
}

// Keeps the rows of node n's (from 1) supported degrees of freedom as they stand.
void guarda_filas_apoyos(TEstructura& e, std::int32_t n) {
  const TNudo& nudo = e.Nudos[n - 1];
  const std::int32_t bloques = 2 * e.AnchoBanda + 1;
  for (int i = 0; i < 6; ++i) {
    if (nudo.Muelles[i] == 0.0) continue;
    TEstructura::FilaApoyo f;
    f.fila = 6LL * (n - 1) + i;
    const auto fila = e.MatrizRigidez.datos[f.fila];
    for (std::int32_t q = 0; q < bloques; ++q) {
      bool ceros = true;  // every entry +0.0: what the band holds where nothing was added
      for (int j = 0; j < 6 && ceros; ++j)
        ceros = std::bit_cast<std::uint64_t>(fila[6LL * q + j]) == 0;
      if (ceros) continue;
      f.bloques.push_back(q);
      for (int j = 0; j < 6; ++j) f.valores.push_back(fila[6LL * q + j]);
    }
    f.carga = fila[e.MatrizRigidez.columnas - 1];
    e.FilasApoyos.filas.push_back(std::move(f));
  }
}

// Drops the displacements of the last solution, so that nothing reads them as the new one.
void descarta_desplazamientos(TEstructura& e) {
  e.VectorDesplazamientos.clear();
  for (std::int32_t n = 0; n < e.NumNudos; ++n) e.Nudos[n].Desplazamientos = TMatriz();
  for (std::int32_t k = 0; k < e.NumBarras; ++k) {
    e.Barras[k].NudoI.Desplazamientos = TMatriz();
    e.Barras[k].NudoF.Desplazamientos = TMatriz();
  }
}

// The end forces and reactions need the displacements of a solution of this model.
void comprueba_solucion(const TEstructura& e) {
  if (static_cast<std::int64_t>(e.VectorDesplazamientos.size()) != grados_totales(e))
    throw ErrorCalculo(
        "No hay desplazamientos calculados para esta estructura: resuelva el sistema antes de "
        "calcular esfuerzos o reacciones.");
}

}  // namespace

std::string NombreGradoLibertad(int grado) {
  static const char* const nombres[6] = {"desplazamiento X", "desplazamiento Y",
                                         "desplazamiento Z", "giro X", "giro Y", "giro Z"};
  return grado >= 0 && grado < 6 ? nombres[grado] : "?";
}

std::string MensajeMecanismo(std::int32_t nudo, int grado) {
  return "La matriz de rigidez de la estructura es singular: la estructura es un mecanismo (el " +
         NombreGradoLibertad(grado) + " del nudo " + entero_a_texto(nudo) +
         " no tiene rigidez). Revise los apoyos y las articulaciones. No se ha calculado la "
         "solución.";
}

namespace {

// |x|·10^d rounded to a whole number, exact decimal ties away from zero (the suite's rounding), for
// a finite ax = |x| and 0 <= d <= 9; false when the result does not fit in 64 bits. With ax = m·2^e
// (m whole), ax·10^d = m·5^d·2^(e+d) exactly, and the rounding is decided on that integer.
bool redondea_decimales(double ax, int d, std::uint64_t& resultado) {
  __extension__ typedef unsigned __int128 Entero128;
  static constexpr std::uint64_t potencias5[10] = {1,    5,     25,     125,     625,
                                                   3125, 15625, 78125, 390625, 1953125};
  const auto bits = std::bit_cast<std::uint64_t>(ax);
  const int exponente = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
  int e = -1074;  // subnormal
  if (exponente != 0) {
    m |= std::uint64_t{1} << 52;
    e = exponente - 1075;
  }
  const Entero128 p = static_cast<Entero128>(m) * potencias5[d];  // below 2^75
  const int s = e + d;
  if (s >= 0) {
    if (s >= 64 || p > (~std::uint64_t{0} >> s)) return false;
    resultado = static_cast<std::uint64_t>(p) << s;
    return true;
  }
  if (-s >= 120) {  // below 2^-45: rounds to 0
    resultado = 0;
    return true;
  }
  const int corrimiento = -s;
  Entero128 q = p >> corrimiento;
  const Entero128 resto = p - (q << corrimiento);
  if (resto >= (Entero128{1} << (corrimiento - 1))) ++q;  // a tie goes up
  if (q > ~std::uint64_t{0}) return false;
  resultado = static_cast<std::uint64_t>(q);
  return true;
}

}  // namespace

int EscribeFijo(char* destino, double x, int decimales, int ancho) {
  const int d = std::max(decimales, 0);
  const int campo = std::max(ancho, 0);
  if (d > 9 || campo > MaxFijoRapido || !std::isfinite(x)) return -1;
  if (x == 0.0) {
    // A zero of either sign is "0.000..", without a sign: the end of blanks and zeros.
    static constexpr char ceros[] =
        "                                                                0.000000000";
    const int largo = d == 0 ? 1 : 2 + d;
    const int total = std::max(campo, largo);
    std::memcpy(destino, ceros + MaxFijoRapido + largo - total, static_cast<std::size_t>(total));
    return total;
  }
  std::uint64_t n = 0;
  if (!redondea_decimales(std::fabs(x), d, n)) return -1;
  // Digits from the right, two at a time: at most 20, the point and the sign; then the blanks of
  // the width.
  static constexpr char pares[] =
      "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243"
      "4445464748495051525354555657585960616263646566676869707172737475767778798081828384858687"
      "8889909192939495969798990";
  char texto[MaxFijoRapido];
  char* const fin = texto + sizeof texto;
  char* p = fin;
  const bool negativo = std::signbit(x) && n != 0;  // a zero result has no sign
  int i = 0;
  for (; i + 2 <= d; i += 2, n /= 100) {
    p -= 2;
    std::memcpy(p, pares + 2 * (n % 100), 2);
  }
  for (; i < d; ++i, n /= 10) *--p = static_cast<char>('0' + n % 10);
  if (d > 0) *--p = '.';
  while (n >= 100) {
    p -= 2;
    std::memcpy(p, pares + 2 * (n % 100), 2);
    n /= 100;
  }
  if (n >= 10) {
    p -= 2;
    std::memcpy(p, pares + 2 * n, 2);
  } else {
    *--p = static_cast<char>('0' + n);
  }
  if (negativo) *--p = '-';
  const int largo = static_cast<int>(fin - p);
  const int blancos = std::max(campo - largo, 0);
  std::memset(destino, ' ', static_cast<std::size_t>(blancos));
  std::memcpy(destino + blancos, p, static_cast<std::size_t>(largo));
  return blancos + largo;
}

void AnadeFijo(std::string& destino, double x, int decimales, int ancho) {
  char texto[MaxFijoRapido];
  const int largo = EscribeFijo(texto, x, decimales, ancho);
  if (largo < 0)
    destino += formatea_fijo(x, decimales, ancho);
  else
    destino.append(texto, static_cast<std::size_t>(largo));
}

// ---------------------------------------------------------------------------------------------
// Numbering and band width

void TEstructura::NumeraNudos() {
  Nudos.clear();
  NumNudos = 0;
  for (std::int32_t i = 0; i < NumBarras; ++i) {
    for (const char* letra : {"I", "F"}) {
      TNudo& extremo = letra[0] == 'I' ? Barras[i].NudoI : Barras[i].NudoF;
      std::int32_t posicion = 0;
      NumNudos = static_cast<std::int32_t>(Nudos.size());
      if (BuscaNudoCoincidente(NumNudos, Nudos, extremo, posicion))
        AnadeIncidencia(i, letra, Nudos, posicion);
      else
        AnadeNudo(i, letra, Nudos);
      NumNudos = static_cast<std::int32_t>(Nudos.size());
    }
  }
  // Each incidence completed with the node at the bar's other end.
  for (std::int32_t n = 0; n < NumNudos; ++n) {
    TNudo& nudo = Nudos[n];
    for (std::int32_t k = 0; k < nudo.NumIncidencias; ++k) {
      std::string& texto = nudo.Incidencias[k];
      const Incidencia inc = lee_incidencia(texto);
      const TBarra& barra = Barras[inc.barra - 1];
      texto += '|';
      texto += entero_a_texto(inc.inicial ? barra.NudoF.Numero : barra.NudoI.Numero);
    }
  }
}

int TNudo::CalculaAnchoBanda(Arreglo<std::int32_t>& vecinos, std::int32_t& ancho) const {
  int cuenta = 0;
  ancho = 0;
  for (std::int32_t k = 0; k < NumIncidencias; ++k) {
    const std::int32_t otro = lee_incidencia(Incidencias[k]).otro;
    bool nuevo = true;
    for (int j = 0; j < cuenta && nuevo; ++j) nuevo = vecinos[j] != otro;
    if (!nuevo) continue;
    if (vecinos.longitud() <= cuenta) vecinos.fija_longitud(cuenta + 1);
    vecinos[cuenta++] = otro;
    ancho = std::max(ancho, std::abs(otro - Numero));
  }
  return cuenta;
}

void TEstructura::CalculaAnchoBanda() {
  AnchoBanda = 0;
  Arreglo<std::int32_t> vecinos;
  for (std::int32_t n = 0; n < NumNudos; ++n) {
    std::int32_t ancho = 0;
    Nudos[n].CalculaAnchoBanda(vecinos, ancho);
    AnchoBanda = std::max(AnchoBanda, ancho);
  }
}

void TEstructura::EscribeIncidencias() {
  TArchivoTexto f;
  crea_archivo(f, Carpeta + NombreArchivo + ".Incidencias");
  if (!f.abierto()) return;
  f.escribe_linea("[INCIDENCIAS EN NUDOS]");
  f.escribe_linea("[NumNudo|Barras-Seccion'|'NumNudo]");
  for (std::int32_t n = 0; n < NumNudos; ++n) {
    std::string linea = alinea_derecha(entero_a_texto(n + 1), 5) + " ";
    for (std::int32_t k = 0; k < Nudos[n].NumIncidencias; ++k)
      linea += Nudos[n].Incidencias[k] + " ";
    f.escribe_linea(linea);
  }
  f.escribe_linea();
  CalculaAnchoBanda();
  f.escribe_linea("Ancho de Banda Máximo = " + entero_a_texto(AnchoBanda));
  f.cierra();
}

// ---------------------------------------------------------------------------------------------
// Assembly

void TEstructura::EnsamblaMatrizRigidez(bool muelles_elasticos) {
  prepara_banda(*this);
  for (std::int32_t n = 1; n <= NumNudos; ++n) {
    const TNudo& nudo = Nudos[n - 1];
    for (std::int32_t k = 0; k < nudo.NumIncidencias; ++k)
      suma_bloques(*this, n, lee_incidencia(nudo.Incidencias[k]));
    guarda_filas_apoyos(*this, n);  // their load entries come with the load column
  }
  if (muelles_elasticos)
    for (std::int32_t n = 1; n <= NumNudos; ++n) suma_muelles(*this, n);
}

void TEstructura::EnsamblaVectorCargas() {
  const std::int32_t carga = MatrizRigidez.columnas - 1;
  for (std::int32_t n = 1; n <= NumNudos; ++n)
    if (Nudos[n - 1].NumIncidencias > 0)
      for (int i = 0; i < 6; ++i) MatrizRigidez.datos[6LL * (n - 1) + i][carga] = 0.0;
  CargasCalculadas calculadas(Barras.size(), 0);
  for (std::int32_t n = 1; n <= NumNudos; ++n) {
    const TNudo& nudo = Nudos[n - 1];
    for (std::int32_t k = 0; k < nudo.NumIncidencias; ++k)
      suma_cargas(*this, n, lee_incidencia(nudo.Incidencias[k]), calculadas);
  }
  if (FilasApoyos.NumNudos == NumNudos && FilasApoyos.AnchoBanda == AnchoBanda)
    for (FilaApoyo& f : FilasApoyos.filas) f.carga = MatrizRigidez.datos[f.fila][carga];
}

void TEstructura::EnsamblaRigidezPorNudos(bool muelles_elasticos) {
  prepara_banda(*this);
  CargasCalculadas calculadas(Barras.size(), 0);
  for (std::int32_t n = 1; n <= NumNudos; ++n) {
    const TNudo& nudo = Nudos[n - 1];
    for (std::int32_t k = 0; k < nudo.NumIncidencias; ++k) {
      const Incidencia inc = lee_incidencia(nudo.Incidencias[k]);
      suma_bloques(*this, n, inc);
      suma_cargas(*this, n, inc, calculadas);
    }
    guarda_filas_apoyos(*this, n);
    if (muelles_elasticos) suma_muelles(*this, n);
  }
}

// ---------------------------------------------------------------------------------------------
// Supports

void TEstructura::AplicaCoacciones() {
  for (std::int32_t p = 0; p < NumNudos; ++p)
    for (int i = 0; i < 6; ++i)
      if (Nudos[p].Muelles[i] >= RigidezFija) FijaGradoLibertad(p, i);
}

void TEstructura::FijaGradoLibertad(std::int32_t nudo, int grado) {
  const std::int32_t b = AnchoBanda;
  const auto fila = MatrizRigidez.datos[6LL * nudo + grado];
  std::fill(fila.begin(), fila.end(), 0.0);
  const std::int32_t desde = std::max<std::int32_t>(0, nudo - b);
  const std::int32_t hasta = std::min<std::int32_t>(NumNudos - 1, nudo + b);
  for (std::int32_t q = desde; q <= hasta; ++q)
    for (int j = 0; j < 6; ++j) MatrizRigidez.datos[6LL * q + j][6LL * (nudo - q + b) + grado] = 0.0;
  fila[6LL * b + grado] = 1.0;
}

// ---------------------------------------------------------------------------------------------
// Elimination and back substitution

void TEstructura::EliminaFila(std::int32_t nudo, int grado) {
  // `nudo` is the node index (from 0); the pivot row is p = 6·nudo + grado.
  const std::int64_t filas = grados_totales(*this);
  const std::int32_t b = AnchoBanda;
  const std::int32_t ultima = 6 * (2 * b + 1) - 1;  // last band column
  const std::int32_t carga = ultima + 1;
  const std::int64_t p = 6LL * nudo + grado;
  const auto fila_p = MatrizRigidez.datos[p];
  if (static_cast<std::int32_t>(fila_p.size()) != carga + 1)
    lanza_fuera_de_rango(static_cast<long long>(fila_p.size()), carga + 1, carga + 1);
  double* piv = fila_p.data();
  const std::int32_t diagonal = 6 * b + grado;
  const double pivote = piv[diagonal];
  if (std::fabs(pivote) <= PivoteNulo) return;
  for (std::int32_t l = diagonal; l <= carga; ++l) piv[l] /= pivote;
  for (std::int32_t j = 0; j <= b; ++j) {
    for (int k = 0; k < 6; ++k) {
      if (6 * j + k <= grado) continue;
      const std::int64_t t = 6LL * (nudo + j) + k;
      if (t >= filas) return;  // rows run in order: every later one is past the end too
      const auto fila_t = MatrizRigidez.datos[t];
      if (static_cast<std::int32_t>(fila_t.size()) != carga + 1)
        lanza_fuera_de_rango(static_cast<long long>(fila_t.size()), carga + 1, carga + 1);
      double* fil = fila_t.data();
      const std::int32_t columna = diagonal - 6 * j;  // the pivot's column in row t
      const double f = fil[columna];
      if (f == 0.0) continue;
      fil[carga] -= f * piv[carga];
      // Row t's column l is the pivot row's column l + 6j.
      const std::int32_t fin = ultima - 6 * j;
      for (std::int32_t l = columna + 1; l <= fin; ++l) fil[l] -= f * piv[l + 6 * j];
      fil[columna] = 0.0;
    }
  }
}

namespace {

// The elimination by blocks: the six pivots of a node are taken together, and each row below them
// within the band receives their six eliminations in one pass over its entries. Every entry still
// sees the steps of EliminaFila one by one, in the same order and with the same operations (a
// product and a subtraction, each rounded), so the reduced band is the one EliminaFila leaves, to
// the last bit: only the memory traffic changes, a row read once a node instead of once a pivot.

// x[l] minus f[0]·p[0][l], then minus f[1]·p[1][l] ..., for l from `desde` to `hasta` - 1.
template <int K>
void resta_pivotes_simple(double* x, const double* const* p, const double* f, std::int32_t desde,
                          std::int32_t hasta) {
  for (std::int32_t l = desde; l < hasta; ++l) {
    double v = x[l];
    for (int m = 0; m < K; ++m) v -= f[m] * p[m][l];
    x[l] = v;
  }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define GOLT_BANDA_AVX2 1
// The same four entries at a time; the products and subtractions are the scalar ones (no fused
// multiply-add), so the results are those of resta_pivotes_simple.
template <int K>
__attribute__((target("avx2"))) void resta_pivotes_avx2(double* x, const double* const* p,
                                                        const double* f, std::int32_t desde,
                                                        std::int32_t hasta) {
  __m256d fm[K];
  for (int m = 0; m < K; ++m) fm[m] = _mm256_set1_pd(f[m]);
  std::int32_t l = desde;
  for (; l + 8 <= hasta; l += 8) {
    __m256d a = _mm256_loadu_pd(x + l);
    __m256d b = _mm256_loadu_pd(x + l + 4);
    for (int m = 0; m < K; ++m) {
      a = _mm256_sub_pd(a, _mm256_mul_pd(fm[m], _mm256_loadu_pd(p[m] + l)));
      b = _mm256_sub_pd(b, _mm256_mul_pd(fm[m], _mm256_loadu_pd(p[m] + l + 4)));
    }
    _mm256_storeu_pd(x + l, a);
    _mm256_storeu_pd(x + l + 4, b);
  }
  for (; l + 4 <= hasta; l += 4) {
    __m256d a = _mm256_loadu_pd(x + l);
    for (int m = 0; m < K; ++m)
      a = _mm256_sub_pd(a, _mm256_mul_pd(fm[m], _mm256_loadu_pd(p[m] + l)));
    _mm256_storeu_pd(x + l, a);
  }
  resta_pivotes_simple<K>(x, p, f, l, hasta);
}
#endif

using RestaPivotes = void (*)(double*, const double* const*, const double*, std::int32_t,
                              std::int32_t);

// The routine for 1 to 6 pivots (index 0 unused) that this processor runs best.
struct TablaResta {
  RestaPivotes resta[7] = {};
  TablaResta() {
    resta[1] = resta_pivotes_simple<1>;
    resta[2] = resta_pivotes_simple<2>;
    resta[3] = resta_pivotes_simple<3>;
    resta[4] = resta_pivotes_simple<4>;
    resta[5] = resta_pivotes_simple<5>;
    resta[6] = resta_pivotes_simple<6>;
#ifdef GOLT_BANDA_AVX2
    if (__builtin_cpu_supports("avx2")) {
      resta[1] = resta_pivotes_avx2<1>;
      resta[2] = resta_pivotes_avx2<2>;
      resta[3] = resta_pivotes_avx2<3>;
      resta[4] = resta_pivotes_avx2<4>;
      resta[5] = resta_pivotes_avx2<5>;
      resta[6] = resta_pivotes_avx2<6>;
    }
#endif
  }
};

const TablaResta& tabla_resta() {
  static const TablaResta tabla;
  return tabla;
}

// The band as the elimination sees it: row r begins at datos + r·columnas.
struct BandaPlana {
  double* datos = nullptr;
  std::int64_t filas = 0;      // 6N
  std::int32_t b = 0;          // band width in nodes
  std::int32_t columnas = 0;   // ColumnasBanda(b)
  std::int32_t ultima = 0;     // last band column; the load column follows
  double* fila(std::int64_t r) const { return datos + r * columnas; }
};

// Row x of node n + j (j >= 0) receives the eliminations of the first `cuantos` pivots of node n,
// whose rows piv[0 .. cuantos - 1] are already divided by their pivots, as EliminaFila applies
// them one after the other: the entry of each pivot's column, brought up to date by the pivots
// before it, is the factor; a zero factor skips that pivot (and its entry stays as it is); the
// others zero their entry and take factor times the pivot row off the load and off each entry
// right of their column.
void aplica_pivotes(const BandaPlana& m, double* x, double* const* piv, int cuantos,
                    std::int32_t j) {
  const std::int32_t corrimiento = 6 * j;  // row x's column l is a pivot row's column l + 6j
  const double* p[6];
  double f[6];
  int usados = 0;
  for (int i = 0; i < cuantos; ++i) {
    const std::int32_t columna = 6 * m.b + i - corrimiento;
    double v = x[columna];
    for (int k = 0; k < usados; ++k) v -= f[k] * p[k][columna];
    if (v == 0.0) {
      x[columna] = v;
      continue;
    }
    x[columna] = 0.0;
    f[usados] = v;
    p[usados] = piv[i] + corrimiento;
    ++usados;
  }
  if (usados == 0) return;
  const std::int32_t carga = m.ultima + 1;
  for (int k = 0; k < usados; ++k) x[carga] -= f[k] * p[k][carga - corrimiento];
  tabla_resta().resta[usados](x, p, f, 6 * m.b + cuantos - corrimiento,
                              m.ultima - corrimiento + 1);
}

// Rows below node n's rows within the band receive its first `cuantos` pivots; with
// `propias`, so do node n's rows after the pivot `cuantos` - 1.
void aplica_a_las_siguientes(const BandaPlana& m, std::int32_t n, double* const* piv,
                             int cuantos, bool propias) {
  if (propias)
    for (int k = cuantos + 1; k < 6; ++k) aplica_pivotes(m, m.fila(6LL * n + k), piv, cuantos, 0);
  const std::int64_t fin = std::min<std::int64_t>(m.filas, 6LL * (n + m.b + 1));
  for (std::int64_t t = 6LL * (n + 1); t < fin; ++t)
    aplica_pivotes(m, m.fila(t), piv, cuantos, static_cast<std::int32_t>(t / 6 - n));
}

}  // namespace

bool ReduceMatrizBanda(TEstructura& e) {
  const std::int32_t b = e.AnchoBanda;
  const std::int64_t filas = grados_totales(e);
  // Diagonal of every row before the elimination: the scale of its own stiffness.
  std::vector<double> diagonales(static_cast<std::size_t>(filas));
  for (std::size_t r = 0; r < diagonales.size(); ++r)
    diagonales[r] = std::fabs(e.MatrizRigidez.datos[static_cast<long long>(r)][6LL * b + r % 6]);
  // A pivot that is zero, or no more than rounding left of a zero, or not a number at all (a bar
  // with invalid properties) leaves no solution.
  auto singular = [&](std::int32_t n, int i, double pivote) {
    const double magnitud = std::fabs(pivote);
    return !std::isfinite(pivote) || magnitud <= PivoteNulo ||
           magnitud <= PivoteNuloRelativo * diagonales[6 * static_cast<std::size_t>(n) + i];
  };
  auto mecanismo = [&](std::int32_t n, int i) {
    descarta_desplazamientos(e);
    muestra_error_ok(MensajeMecanismo(n + 1, i));
    return false;
  };
  BandaPlana m;
  m.filas = filas;
  m.b = b;
  m.columnas = ColumnasBanda(b);
  m.ultima = m.columnas - 2;
  if (e.MatrizRigidez.datos.longitud() != filas || e.MatrizRigidez.datos.columnas() != m.columnas) {
    // Not a band of this model: the steps one by one, which tell where it does not fit.
    for (std::int32_t n = 0; n < e.NumNudos; ++n)
      for (int i = 0; i < 6; ++i) {
        if (singular(n, i, e.MatrizRigidez.datos[6LL * n + i][6LL * b + i])) return mecanismo(n, i);
        e.EliminaFila(n, i);
      }
    return true;
  }
  if (filas == 0) return true;
  m.datos = e.MatrizRigidez.datos[0].data();
  const std::int32_t carga = m.ultima + 1;
  for (std::int32_t n = 0; n < e.NumNudos; ++n) {
    double* piv[6];
    for (int i = 0; i < 6; ++i) {
      double* fila = m.fila(6LL * n + i);
      aplica_pivotes(m, fila, piv, i, 0);
      const std::int32_t diagonal = 6 * b + i;
      const double pivote = fila[diagonal];
      if (singular(n, i, pivote)) {
        // What the steps one by one leave: every pivot before this one applied to every row.
        aplica_a_las_siguientes(m, n, piv, i, true);
        return mecanismo(n, i);
      }
      for (std::int32_t l = diagonal; l <= carga; ++l) fila[l] /= pivote;
      piv[i] = fila;
    }
    aplica_a_las_siguientes(m, n, piv, 6, false);
  }
  return true;
}

void SustituyeHaciaAtras(TEstructura& e) {
  const std::int64_t filas = grados_totales(e);
  const std::int32_t b = e.AnchoBanda;
  const std::int32_t ultima = 6 * (2 * b + 1) - 1;
  e.VectorDesplazamientos.assign(static_cast<std::size_t>(filas), 0.0);
  double* u = e.VectorDesplazamientos.data();
  for (std::int32_t n = e.NumNudos - 1; n >= 0; --n) {
    for (int i = 5; i >= 0; --i) {
      const std::int64_t a = 6LL * n + i;
      const auto fila_a = e.MatrizRigidez.datos[a];
      if (static_cast<std::int32_t>(fila_a.size()) != ultima + 2)
        lanza_fuera_de_rango(static_cast<long long>(fila_a.size()), ultima + 2, ultima + 2);
      const double* fila = fila_a.data();
      const std::int64_t base = 6LL * (n - b);  // degree of freedom of column 0
      // Columns whose degree of freedom lies past the last one are left out.
      const std::int64_t fin = std::min<std::int64_t>(ultima, filas - 1 - base);
      double valor = fila[ultima + 1];
      for (std::int64_t k = 6LL * b + i + 1; k <= fin; ++k) valor -= fila[k] * u[base + k];
      u[a] = valor;
    }
  }
  for (std::int32_t n = 0; n < e.NumNudos; ++n) {
    TMatriz& d = e.Nudos[n].Desplazamientos;
    dimensiona_matriz(d, 6, 1, 0.0);
    for (int i = 0; i < 6; ++i) d.datos[i][0] = u[6LL * n + i];
  }
  for (std::int32_t k = 0; k < e.NumBarras; ++k) {
    TBarra& barra = e.Barras[k];
    barra.NudoI.Desplazamientos = e.Nudos[barra.NudoI.Numero - 1].Desplazamientos;
    barra.NudoF.Desplazamientos = e.Nudos[barra.NudoF.Numero - 1].Desplazamientos;
  }
}

bool TEstructura::ResuelveSistema() {
  if (!ReduceMatrizBanda(*this)) return false;
  EscribeMatrizRigidez(true, true);
  SustituyeHaciaAtras(*this);
  return true;
}

void TEstructura::EscribeMatrizRigidez(bool coacciones, bool diagonal) {
  crea_ruta_carpetas(Carpeta);
  std::string nombre = Carpeta + NombreArchivo + (coacciones ? ".KGEstructura.Coacciones"
                                                             : ".KGEstructura");
  if (diagonal) nombre += ".Diagonal";
  const int decimales = diagonal ? 5 : 3;
  TArchivoTexto f;
  crea_archivo(f, nombre);
  if (!f.abierto()) return;
  // The text is composed in a block of a megabyte, written whenever it fills.
  constexpr std::size_t TamanoBloque = 1 << 20;
  std::vector<char> bloque(TamanoBloque);
  std::size_t usado = 0;
  auto vacia = [&] {
    f.escribe(std::string_view(bloque.data(), usado));
    usado = 0;
  };
  auto anade = [&](std::string_view texto) {
    if (usado + texto.size() > bloque.size()) vacia();
    if (texto.size() > bloque.size()) {
      f.escribe(texto);
      return;
    }
    std::memcpy(bloque.data() + usado, texto.data(), texto.size());
    usado += texto.size();
  };
  anade("[MATRIZ RIGIDEZ ESTRUCTURA kN,m]\r\n");
  const std::int32_t columnas = ColumnasBanda(AnchoBanda);
  // A zero of either sign, with its blank, over and over: most of a reduced band is zeros.
  constexpr int CerosSeguidos = 64;
  char cero[MaxFijoRapido];
  const int largo_cero = EscribeFijo(cero, 0.0, decimales, 12) + 1;
  std::string ceros;
  for (int k = 0; k < CerosSeguidos; ++k) ceros.append(cero, largo_cero - 1).push_back(' ');
  for (std::int32_t n = 0; n < NumNudos; ++n) {
    anade("Nudo Nº:" + alinea_derecha(entero_a_texto(n + 1), 5) + " \r\n");
    for (int i = 0; i < 6; ++i) {
      const auto fila = MatrizRigidez.datos[6LL * n + i];
      const double* v = fila.data();
      for (std::int32_t k = 0; k < columnas; ++k) {
        if (v[k] == 0.0) {
          std::int32_t fin = k + 1;
          while (fin < columnas && fin - k < CerosSeguidos && v[fin] == 0.0) ++fin;
          anade(std::string_view(ceros).substr(0, static_cast<std::size_t>(fin - k) * largo_cero));
          k = fin - 1;
          continue;
        }
        // Each entry fixed-point, 12 characters wide, and a blank.
        if (usado + MaxFijoRapido + 1 > bloque.size()) vacia();
        const int largo = EscribeFijo(bloque.data() + usado, fila[k], decimales, 12);
        if (largo >= 0) {
          usado += static_cast<std::size_t>(largo);
          bloque[usado++] = ' ';
        } else {
          anade(formatea_fijo(fila[k], decimales, 12));
          anade(" ");
        }
      }
      anade("\r\n");
    }
    anade("\r\n");
  }
  vacia();
  f.cierra();
}

// ---------------------------------------------------------------------------------------------
// End forces and reactions

void TEstructura::CalculaEsfuerzos() {
  comprueba_solucion(*this);
  for (std::int32_t k = 0; k < NumBarras; ++k) {
    TBarra& barra = Barras[k];
    double u[12];
    for (int i = 0; i < 6; ++i) {
      u[i] = VectorDesplazamientos[6LL * (barra.NudoI.Numero - 1) + i];
      u[6 + i] = VectorDesplazamientos[6LL * (barra.NudoF.Numero - 1) + i];
    }
    // Local displacements: MatrizGiro on each end.
    double local[12];
    for (int extremo = 0; extremo < 2; ++extremo)
      for (int i = 0; i < 6; ++i) {
        double s = 0.0;
        for (int j = 0; j < 6; ++j) s += barra.MatrizGiro.datos[i][j] * u[6 * extremo + j];
        local[6 * extremo + i] = s;
      }
    TMatriz& esfuerzos = barra.Esfuerzos;
    dimensiona_matriz(esfuerzos, 12, 1, 0.0);
    for (int i = 0; i < 12; ++i) {
      double s = 0.0;
      for (int j = 0; j < 12; ++j) s += barra.RigidezLocal.datos[i][j] * local[j];
      s -= barra.CargasEquivalentes.datos[i][0];
      // Internal-force signs: the nodes' forces on the bar with 0, 4, 5, 7, 8 and 9 reversed.
      const bool invierte = i == 0 || i == 4 || i == 5 || i == 7 || i == 8 || i == 9;
      esfuerzos.datos[i][0] = invierte ? -s : s;
    }
  }
}

void TEstructura::CalculaReacciones() {
  comprueba_solucion(*this);
  const std::int64_t filas = grados_totales(*this);
  const std::int32_t b = AnchoBanda;
  const std::int32_t ultima = 6 * (2 * b + 1) - 1;
  // The supported rows the last assembly kept; a row it did not keep (a support given after it)
  // is read from the band, which then must be a fresh assembly without elastic supports.
  const bool guardadas = FilasApoyos.NumNudos == NumNudos && FilasApoyos.AnchoBanda == b;
  std::size_t siguiente = 0;
  for (std::int32_t n = 0; n < NumNudos; ++n) {
    TNudo& nudo = Nudos[n];
    for (int i = 0; i < 6; ++i) {
      nudo.Reacciones[i] = 0.0;
      if (nudo.Muelles[i] == 0.0) continue;
      const std::int64_t r = 6LL * n + i;
      const std::int64_t base = 6LL * (n - b);
      while (guardadas && siguiente < FilasApoyos.filas.size() &&
             FilasApoyos.filas[siguiente].fila < r)
        ++siguiente;
      if (guardadas && siguiente < FilasApoyos.filas.size() &&
          FilasApoyos.filas[siguiente].fila == r) {
        // The same sum as over the band row: the columns of the blocks not kept are zeros.
        const FilaApoyo& f = FilasApoyos.filas[siguiente];
        double s = 0.0;
        std::size_t bloque = 0;
        for (std::int32_t k = 0; k <= ultima; ++k) {
          while (bloque < f.bloques.size() && 6 * f.bloques[bloque] + 5 < k) ++bloque;
          const bool guardado = bloque < f.bloques.size() && 6 * f.bloques[bloque] <= k;
          const double v = guardado ? f.valores[6 * bloque + (k - 6 * f.bloques[bloque])] : 0.0;
          const std::int64_t g = base + k;
          if (g >= 0 && g < filas) s += v * VectorDesplazamientos[g];
        }
        nudo.Reacciones[i] = s - f.carga;
        continue;
      }
      const auto fila = MatrizRigidez.datos[r];
      double s = 0.0;
      for (std::int32_t k = 0; k <= ultima; ++k) {
        const std::int64_t g = base + k;
        if (g >= 0 && g < filas) s += fila[k] * VectorDesplazamientos[g];
      }
      nudo.Reacciones[i] = s - fila[ultima + 1];
    }
  }
}
