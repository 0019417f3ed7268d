#pragma once
// Bounds-checked tables. The original's fixed arrays (often 1-based) become TablaFija with the same
// bounds; its dynamic arrays (indexed from 0) become Arreglo. An index out of range throws
// ErrorRango, which ends the request with its message, never a write outside the table.
//
// TablaFija<T, Min, Max> reads and writes its entries Min..Max as a fixed array would, but a table
// whose cells would take more than kBytesTablaEnLinea bytes allocates nothing up front: it holds
// the entries from Min up to the highest one reached through non-const access, and every other
// entry reads as the table's fill value (the value given to the constructor or to `llena`, else
// T{}). A section object thus costs what its parts, points and laws hold, not its bounds.
//   - Const access never allocates. Non-const access past the stored entries grows the storage
//     up to that entry, each new cell a copy of the fill value. `guardadas()` tells how many
//     entries, from Min on, have cells.
//   - Growth never moves a cell (blocks of doubling size, each allocated once), so a reference
//     from `t[i]` stays valid while `t[j]` grows the table: `f(t[1], t[2])` is safe.
//   - Copies share the cells (copy on write): copying a table, or a record holding tables, costs
//     a counter increment; the first non-const access to a shared table gives it cells of its
//     own. Assigning to a table that has cells of its own copies the values into them instead,
//     as a fixed array would (references to them stay valid). The catch: a reference taken
//     before a copy points into the cells both tables share, so writing through it after the
//     copy changes both, and once the table has taken cells of its own the reference no longer
//     follows it. Take references after copying (re-read `T& a = t[i]`), never across a copy.
//   - `llena` makes every entry the fill value without allocating. `==` compares entry by entry
//     (stored value or fill value), as for a fixed array.
//   - Tables that share cells may be used from different threads (the count of holders is
//     atomic); one table, as a fixed array, is not written while another thread uses it.
// Small tables (3 reals, 7 flags …) keep all their cells in the object: an allocation would cost
// more than the whole table. Both forms behave alike.

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/errores.hpp"

[[noreturn]] void lanza_fuera_de_rango(long long indice, long long minimo, long long maximo);

// A table whose cells take at most this many bytes holds them in the object.
inline constexpr std::size_t kBytesTablaEnLinea = 64;

namespace tabla_detalle {

// Each entry in a cell of its own, so that a table of booleans holds real booleans.
template <class T>
struct Celda {
  T v{};
  bool operator==(const Celda&) const = default;
};

// The offset of entry i from Min, as an unsigned number: an index below Min wraps past every
// count, so that one comparison with a count checks both bounds.
template <int Min>
constexpr std::size_t desplazamiento(long long i) {
  return static_cast<std::size_t>(i) - static_cast<std::size_t>(static_cast<long long>(Min));
}

// All cells of entries Min..Max in the object.
template <class T, int Min, int Max>
class CeldasEnLinea {
  static constexpr std::size_t N = static_cast<std::size_t>(Max - Min + 1);

 public:
  CeldasEnLinea() = default;
  explicit CeldasEnLinea(const T& valor) { llena(valor); }
  const T& lee(long long i) const {
    if (i < Min || i > Max) [[unlikely]] lanza_fuera_de_rango(i, Min, Max);
    return c_[desplazamiento<Min>(i)].v;
  }
  T& escribe(long long i) {
    if (i < Min || i > Max) [[unlikely]] lanza_fuera_de_rango(i, Min, Max);
    return c_[desplazamiento<Min>(i)].v;
  }
  void llena(const T& valor) {
    for (Celda<T>& c : c_) c.v = valor;
  }
  std::size_t guardadas() const { return N; }
  bool operator==(const CeldasEnLinea&) const = default;

 private:
  std::array<Celda<T>, N> c_{};
};

// Up to N cells for entries Min..Max, stored on demand in blocks of doubling size (kBase,
// 2 kBase, 4 kBase …; the last one cut to N) that never move, and shared between copies until one
// of them writes. The first block lies in the same allocation as the header and is reached without
// the block arithmetic; a table that holds nothing points at one static empty header, so that
// access tests no null.
template <class T, int Min, int Max>
class CeldasCrecientes {
  using C = Celda<T>;
  static constexpr std::size_t N = static_cast<std::size_t>(Max - Min + 1);
  // Cells of the first block: a power of two that fills about 256 bytes (32 reals: the outline
  // of most parts and the branches of most laws), and at least 4 (the parts or laws of most
  // sections).
  static constexpr unsigned kLogBase =
      std::bit_width(std::max<std::size_t>(256 / sizeof(C), 4)) - 1;
  static constexpr std::size_t kBase = std::size_t{1} << kLogBase;
  static constexpr std::size_t inicio(unsigned k) { return kBase * ((std::size_t{1} << k) - 1); }
  static constexpr unsigned cuenta_bloques() {
    unsigned k = 0;
    while (inicio(k) < N) ++k;
    return k;
  }
  static constexpr unsigned kBloques = cuenta_bloques();
  static constexpr std::size_t largo(unsigned k) { return std::min(kBase << k, N - inicio(k)); }
  static constexpr bool kAlineado = alignof(C) > __STDCPP_DEFAULT_NEW_ALIGNMENT__;

  // The stored cells 0..n-1 (n0 of them in the first block) and the number of tables that hold
  // them.
  struct Almacen {
    std::size_t n0 = 0;
    std::size_t n = 0;
    std::atomic<std::size_t> usos{1};
    C* bloques[kBloques] = {};
  };
  static constexpr std::size_t kCabecera =
      (sizeof(Almacen) + alignof(C) - 1) / alignof(C) * alignof(C);
  static constexpr std::size_t kAlineacion = std::max(alignof(Almacen), alignof(C));
  // Held by every table without cells; never counted, written or freed.
  static inline constinit Almacen vacio_{};

 public:
  CeldasCrecientes() = default;
  explicit CeldasCrecientes(const T& valor) : relleno_(valor) {}
  CeldasCrecientes(const CeldasCrecientes& o) : relleno_(o.relleno_), a_(o.a_) {
    if (a_ != &vacio_) a_->usos.fetch_add(1, std::memory_order_relaxed);
  }
  // The moved-from table is left empty (every entry its fill value).
  CeldasCrecientes(CeldasCrecientes&& o) noexcept(std::is_nothrow_copy_constructible_v<T>)
      : relleno_(o.relleno_), a_(std::exchange(o.a_, &vacio_)) {}
  // Cells of our own take the values in place (references to them stay valid, nothing is
  // allocated for what they already hold); otherwise the table shares the cells of `o`.
  CeldasCrecientes& operator=(const CeldasCrecientes& o) {
    if (this == &o) return *this;
    if (a_ != &vacio_ && a_ != o.a_ && a_->usos.load(std::memory_order_acquire) == 1) {
      relleno_ = o.relleno_;
      const std::size_t n_o = o.a_->n;
      std::size_t r = 0;
      for (; r < n_o && r < a_->n; ++r) celda(a_, r).v = celda(o.a_, r).v;
      for (; r < n_o; ++r) anade(a_, celda(o.a_, r).v);
      for (; r < a_->n; ++r) celda(a_, r).v = relleno_;
      return *this;
    }
    CeldasCrecientes copia(o);
    intercambia(copia);
    return *this;
  }
  CeldasCrecientes& operator=(CeldasCrecientes&& o) noexcept(
      std::is_nothrow_copy_constructible_v<T>) {
    CeldasCrecientes copia(std::move(o));
    intercambia(copia);
    return *this;
  }
  ~CeldasCrecientes() { libera(a_); }

  // A stored entry of the first block first: its count checks the bounds too. Writing past it,
  // or to shared cells, goes out of line. Reading calls nothing that could change the table, so
  // that a caller's loop keeps the table's header in registers.
  const T& lee(long long i) const {
    const std::size_t r = desplazamiento<Min>(i);
    const Almacen* a = a_;
    if (r < a->n0) [[likely]]
      return primero(a)[r].v;
    return lee_resto(r);
  }
  T& escribe(long long i) {
    const std::size_t r = desplazamiento<Min>(i);
    Almacen* a = a_;
    if (r < a->n0 && a->usos.load(std::memory_order_acquire) == 1) [[likely]]
      return primero(a)[r].v;
    return prepara(r);
  }
  void llena(const T& valor) {
    relleno_ = valor;
    if (a_ == &vacio_) return;
    if (a_->usos.load(std::memory_order_acquire) != 1) {
      libera(std::exchange(a_, &vacio_));
      return;
    }
    // Cells of our own stay where they are (a reference to an entry stays valid).
    for (std::size_t r = 0; r < a_->n; ++r) celda(a_, r).v = relleno_;
  }
  std::size_t guardadas() const { return a_->n; }

  bool operator==(const CeldasCrecientes& o) const {
    const std::size_t m = std::max(a_->n, o.a_->n);
    for (std::size_t r = 0; r < m; ++r)
      if (!(valor(r) == o.valor(r))) return false;
    return m == N || relleno_ == o.relleno_;
  }

 private:
  static C* primero(const Almacen* a) {
    return reinterpret_cast<C*>(reinterpret_cast<char*>(const_cast<Almacen*>(a)) + kCabecera);
  }
  // Block of cell r past the first block (kBase <= r < N): block k holds the cells from
  // kBase (2^k - 1) on.
  static unsigned bloque_resto(std::size_t r) {
    const unsigned k = static_cast<unsigned>(std::bit_width((r >> kLogBase) + 1)) - 1;
    if (k == 0 || k >= kBloques) __builtin_unreachable();
    return k;
  }
  static C& celda_resto(const Almacen* a, std::size_t r) {
    const unsigned k = bloque_resto(r);
    return a->bloques[k][r + kBase - (kBase << k)];
  }
  static C& celda(const Almacen* a, std::size_t r) {
    return r < kBase ? primero(a)[r] : celda_resto(a, r);
  }

  static void* reserva(std::size_t bytes) {
    if constexpr (kAlineado)
      return ::operator new(bytes, std::align_val_t{kAlineacion});
    else
      return ::operator new(bytes);
  }
  static void devuelve(void* p) noexcept {
    if constexpr (kAlineado)
      ::operator delete(p, std::align_val_t{kAlineacion});
    else
      ::operator delete(p);
  }

  static Almacen* nuevo() {
    void* m = reserva(kCabecera + largo(0) * sizeof(C));
    Almacen* a = ::new (m) Almacen;
    a->bloques[0] = primero(a);
    return a;
  }
  // Constructs cell a->n (its block allocated when it is the block's first) from `valor`.
  static void anade(Almacen* a, const T& valor) {
    const std::size_t r = a->n;
    if (r >= kBase) {
      const unsigned k = bloque_resto(r);
      if (a->bloques[k] == nullptr) a->bloques[k] = static_cast<C*>(reserva(largo(k) * sizeof(C)));
    }
    ::new (static_cast<void*>(&celda(a, r))) C{valor};
    a->n = r + 1;
    if (r < kBase) a->n0 = r + 1;
  }
  static void libera(Almacen* a) noexcept {
    if (a == &vacio_ || a->usos.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    for (std::size_t r = 0; r < a->n; ++r) celda(a, r).~C();
    for (unsigned k = 1; k < kBloques; ++k)
      if (a->bloques[k] != nullptr) devuelve(a->bloques[k]);
    a->~Almacen();
    devuelve(a);
  }

  // Entry at offset r (r < N): its cell or the fill value.
  const T& valor(std::size_t r) const { return r < a_->n ? celda(a_, r).v : relleno_; }
  [[noreturn]] static void fuera_de_limites(std::size_t r) {
    lanza_fuera_de_rango(static_cast<long long>(r + static_cast<std::size_t>(Min)), Min, Max);
  }
  const T& lee_resto(std::size_t r) const {
    if (r >= N) fuera_de_limites(r);
    return valor(r);
  }
  // Non-const access past the first block or to cells not our own: cells of our own (a copy of
  // the shared ones), grown to r.
  [[gnu::noinline]] T& prepara(std::size_t r) {
    if (r >= N) fuera_de_limites(r);
    if (r < a_->n && a_->usos.load(std::memory_order_acquire) == 1) return celda(a_, r).v;
    if (a_ == &vacio_) {
      a_ = nuevo();
    } else if (a_->usos.load(std::memory_order_acquire) != 1) {
      Almacen* propio = nuevo();
      try {
        for (std::size_t i = 0; i < a_->n; ++i) anade(propio, celda(a_, i).v);
      } catch (...) {
        libera(propio);
        throw;
      }
      libera(std::exchange(a_, propio));
    }
    while (a_->n <= r) anade(a_, relleno_);
    return celda(a_, r).v;
  }

  void intercambia(CeldasCrecientes& o) noexcept(std::is_nothrow_swappable_v<T>) {
    using std::swap;
    swap(relleno_, o.relleno_);
    swap(a_, o.a_);
  }

  T relleno_{};
  Almacen* a_ = &vacio_;
};

}  // namespace tabla_detalle

template <class T, int Min, int Max>
class TablaFija {
  static_assert(Max >= Min, "a table needs at least one entry");

 public:
  static constexpr int minimo = Min;
  static constexpr int maximo = Max;
  static constexpr int tamano = Max - Min + 1;

  TablaFija() = default;
  explicit TablaFija(const T& valor) : c_(valor) {}

  T& operator[](long long i) { return c_.escribe(i); }
  const T& operator[](long long i) const { return c_.lee(i); }
  void llena(const T& valor) { c_.llena(valor); }
  bool operator==(const TablaFija&) const = default;

  // Entries held in cells (from Min on); the others read as the fill value. A table held in the
  // object holds all of them.
  int guardadas() const { return static_cast<int>(c_.guardadas()); }

 private:
  static constexpr bool kEnLinea =
      static_cast<std::size_t>(tamano) * sizeof(tabla_detalle::Celda<T>) <= kBytesTablaEnLinea;
  std::conditional_t<kEnLinea, tabla_detalle::CeldasEnLinea<T, Min, Max>,
                     tabla_detalle::CeldasCrecientes<T, Min, Max>>
      c_;
};

// Dynamic array indexed from 0 with checked indexing; the rest is std::vector's.
template <class T>
class Arreglo : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  T& operator[](long long i) {
    if (i < 0 || i >= static_cast<long long>(this->size()))
      lanza_fuera_de_rango(i, 0, static_cast<long long>(this->size()) - 1);
    return std::vector<T>::operator[](static_cast<std::size_t>(i));
  }
  const T& operator[](long long i) const {
    if (i < 0 || i >= static_cast<long long>(this->size()))
      lanza_fuera_de_rango(i, 0, static_cast<long long>(this->size()) - 1);
    return std::vector<T>::operator[](static_cast<std::size_t>(i));
  }
  // The platform's Length and SetLength (new entries are zero / empty).
  int longitud() const { return static_cast<int>(this->size()); }
  void fija_longitud(long long n) { this->resize(n < 0 ? 0 : static_cast<std::size_t>(n)); }
};

// Booleans: the same checked indexing over std::vector<bool>'s references.
template <>
class Arreglo<bool> : public std::vector<bool> {
 public:
  using std::vector<bool>::vector;
  std::vector<bool>::reference operator[](long long i) {
    if (i < 0 || i >= static_cast<long long>(size()))
      lanza_fuera_de_rango(i, 0, static_cast<long long>(size()) - 1);
    return std::vector<bool>::operator[](static_cast<std::size_t>(i));
  }
  bool operator[](long long i) const {
    if (i < 0 || i >= static_cast<long long>(size()))
      lanza_fuera_de_rango(i, 0, static_cast<long long>(size()) - 1);
    return std::vector<bool>::operator[](static_cast<std::size_t>(i));
  }
  int longitud() const { return static_cast<int>(size()); }
  void fija_longitud(long long n) { resize(n < 0 ? 0 : static_cast<std::size_t>(n)); }
};

// The dynamic arrays passed between the engines.
using TReales = Arreglo<double>;
using TRealArray = Arreglo<double>;
using TIntArray = Arreglo<int>;
using TEnteros = Arreglo<int>;
using TAlfaNum = Arreglo<std::string>;
using TDoubleMatrix = Arreglo<Arreglo<double>>;
using TMatrizX = Arreglo<double>;
// A string list (the platform's TStringList as the Parts use it: lines in order).
using TListaTextos = std::vector<std::string>;
