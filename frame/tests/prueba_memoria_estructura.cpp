// What reading a large structure costs, measured through the allocator: a generated grid of 1,000
// nodes with section files stays under 100 MB of heap at its peak and its bars share the section
// data they name; a listing opened as a structure by mistake reads in a moment; and when memory
// runs out during a reading the request ends with its message and leaves a whole model.
//
// This file replaces the global allocation functions of the test program with ones that count the
// live heap bytes and keep their peak (cheap: two counters), and that can be told to fail once
// the live bytes would pass a limit.

#include <gtest/gtest.h>

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <new>
#include <string>
#include <utility>

#include "common/tests/ayuda_pruebas.hpp"
#include "frame/archivo_estructura.hpp"
#include "frame/tests/ayuda_rejilla.hpp"
#include "ui/aplicacion.hpp"

// ---------------------------------------------------------------------------------------------
// Counting allocator

namespace {

constexpr std::size_t SinLimite = std::numeric_limits<std::size_t>::max();

std::atomic<std::size_t> bytes_vivos{0};
std::atomic<std::size_t> pico_vivos{0};
std::atomic<std::size_t> limite_vivos{SinLimite};

void anota_alta(void* p) {
  const std::size_t n = malloc_usable_size(p);
  const std::size_t vivos = bytes_vivos.fetch_add(n, std::memory_order_relaxed) + n;
  std::size_t pico = pico_vivos.load(std::memory_order_relaxed);
  while (vivos > pico && !pico_vivos.compare_exchange_weak(pico, vivos, std::memory_order_relaxed)) {
  }
}

void anota_baja(void* p) {
  if (p != nullptr) bytes_vivos.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
}

// nullptr when the heap has no room, or when the limit set by a test would be passed (the limit
// then goes, so that the failure is told once).
void* reserva(std::size_t n, std::size_t alineacion) {
  if (n == 0) n = 1;
  const std::size_t limite = limite_vivos.load(std::memory_order_relaxed);
  if (limite != SinLimite && bytes_vivos.load(std::memory_order_relaxed) + n > limite) {
    limite_vivos.store(SinLimite, std::memory_order_relaxed);
    return nullptr;
  }
  void* p = nullptr;
  if (alineacion <= alignof(std::max_align_t)) {
    p = std::malloc(n);
  } else if (posix_memalign(&p, alineacion, n) != 0) {
    p = nullptr;
  }
  if (p != nullptr) anota_alta(p);
  return p;
}

void* reserva_o_lanza(std::size_t n, std::size_t alineacion) {
  void* p = reserva(n, alineacion);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void libera(void* p) {
  anota_baja(p);
  std::free(p);
}

// Peak of the live heap bytes from its creation on, over the live bytes at its creation.
class MedidaMemoria {
 public:
  MedidaMemoria() : base_(bytes_vivos.load()) { pico_vivos.store(base_); }
  std::size_t pico() const { return pico_vivos.load() - base_; }

 private:
  std::size_t base_;
};

// While it lives, an allocation that would take the live heap `margen` bytes past what it was at
// its creation fails (once).
class LimiteMemoria {
 public:
  explicit LimiteMemoria(std::size_t margen) { limite_vivos.store(bytes_vivos.load() + margen); }
  ~LimiteMemoria() { limite_vivos.store(SinLimite); }
  LimiteMemoria(const LimiteMemoria&) = delete;
  LimiteMemoria& operator=(const LimiteMemoria&) = delete;
};

}  // namespace

void* operator new(std::size_t n) { return reserva_o_lanza(n, 0); }
void* operator new[](std::size_t n) { return reserva_o_lanza(n, 0); }
void* operator new(std::size_t n, std::align_val_t a) {
  return reserva_o_lanza(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a) {
  return reserva_o_lanza(n, static_cast<std::size_t>(a));
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return reserva(n, 0); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return reserva(n, 0); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return reserva(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return reserva(n, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { libera(p); }
void operator delete[](void* p) noexcept { libera(p); }
void operator delete(void* p, std::size_t) noexcept { libera(p); }
void operator delete[](void* p, std::size_t) noexcept { libera(p); }
void operator delete(void* p, std::align_val_t) noexcept { libera(p); }
void operator delete[](void* p, std::align_val_t) noexcept { libera(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { libera(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { libera(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { libera(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { libera(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { libera(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { libera(p); }

// ---------------------------------------------------------------------------------------------
// Tests

namespace {

constexpr std::size_t MB = 1024 * 1024;

// The bounds on memory and time hold for the program as it is built for the user: under the
// sanitizers their own bookkeeping inflates both, so there only what the reading does is checked.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool CotasDeRecursos = false;
#else
constexpr bool CotasDeRecursos = true;
#endif

class MemoriaEstructura : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    std::filesystem::copy(std::string(DATOS_PRUEBA) + "/proyecto", host("proyecto"),
                          std::filesystem::copy_options::recursive);
    // Thousands of bars hold three section objects each: they must cost what they hold, or these
    // readings would take gigabytes. Told at once rather than found out by running out.
    const MedidaMemoria medida;
    { const TSeccion vacia; }
    if (CotasDeRecursos) {
      ASSERT_LT(medida.pico(), 64 * 1024u) << "un objeto de sección vacío ocupa " << medida.pico()
                                           << " bytes";
    }
  }
  std::string proyecto() const { return sistema("proyecto") + "\\"; }
  std::string escribe_datos(const std::string& nombre, const std::string& texto) const {
    escribe_bytes("proyecto/DATOS/" + nombre, texto);
    return proyecto() + "DATOS\\" + nombre;
  }
};

// The address of a part and of a law of a bar's section, read without changing anything.
std::pair<const void*, const void*> datos_seccion(const TBarra& b, int k) {
  const TSeccion& s = b.Secciones[k];
  return {&s.datos.partes[1], &s.materiales.leyes[1]};
}

TEST_F(MemoriaEstructura, RejillaDeMilNudosCabeEnCienMBYComparteSusSecciones) {
  constexpr int columnas = 5, niveles = 200;
  const std::string ruta =
      escribe_datos("rejilla.eDAT", prueba_rejilla::texto_rejilla(columnas, niveles));
  TEstructura e;
  std::size_t pico = 0;
  {
    const MedidaMemoria medida;
    e.LeeEstructura(ruta, proyecto());
    pico = medida.pico();
  }
  ASSERT_EQ(e.NumNudos, columnas * niveles);
  ASSERT_EQ(e.NumBarras, prueba_rejilla::barras_rejilla(columnas, niveles));
  EXPECT_TRUE(avisos().avisos.empty());
  EXPECT_EQ(e.ListaGrupos, "vigas");
  RecordProperty("pico_bytes", std::to_string(pico));
  if (CotasDeRecursos) {
    EXPECT_LT(pico, 100 * MB) << "pico del montón al leer: " << pico / MB << " MB";
  }

  // Column 1 of storey 1 names "RECT", column 1 of storey 2 "rect.sec": one file, one reading,
  // its parts and laws held once for every station of every bar that names it.
  const TBarra& pilar1 = e.Barras[0];
  const TBarra& pilar2 = e.Barras[2 * columnas - 1];
  EXPECT_EQ(pilar1.Secciones[0].nombre_archivo, "RECT.SEC");
  EXPECT_EQ(pilar2.Secciones[2].nombre_archivo, "rect.SEC");
  EXPECT_EQ(datos_seccion(pilar1, 0), datos_seccion(pilar1, 2));
  EXPECT_EQ(datos_seccion(pilar1, 0), datos_seccion(pilar2, 2));
  const TBarra& viga = e.Barras[columnas];
  EXPECT_EQ(viga.Secciones[1].nombre_archivo, "RECT2.SEC");
  EXPECT_EQ(datos_seccion(viga, 1), datos_seccion(e.Barras[e.NumBarras - 1], 0));
  EXPECT_NE(datos_seccion(viga, 0).first, datos_seccion(pilar1, 0).first);
}

TEST_F(MemoriaEstructura, UnListadoAbiertoComoEstructuraSeLeeEnUnMomento) {
  // Thousands of lines of words and numbers that begin with "B": each one a bar of zero length
  // whose section does not exist.
  constexpr int lineas = 4000;
  const std::string ruta = escribe_datos("listado.txt", prueba_rejilla::texto_listado(lineas));
  TEstructura e;
  const MedidaMemoria medida;
  // The processor time of this process, not the clock's: other work on the machine stretches the
  // clock's time many times over, not this.
  const std::clock_t inicio = std::clock();
  e.LeeEstructura(ruta, proyecto());
  const double segundos = static_cast<double>(std::clock() - inicio) / CLOCKS_PER_SEC;
  EXPECT_EQ(e.NumBarras, lineas);
  RecordProperty("segundos", std::to_string(segundos));
  RecordProperty("pico_bytes", std::to_string(medida.pico()));
  // The memory bound is the strict one; the time bound only catches a return to seconds per
  // thousand lines, with room for a loaded machine (about 0.1 s of processor time unloaded).
  if (CotasDeRecursos) {
    EXPECT_LT(segundos, 10.0);
    EXPECT_LT(medida.pico(), 100 * MB) << medida.pico() / MB << " MB";
  }
  // One message, naming the missing section at every station of every bar.
  ASSERT_EQ(avisos().textos().size(), 1u);
  const std::string texto = avisos().textos()[0];
  EXPECT_EQ(texto.rfind(MensajeSeccionesInexistentes, 0), 0u);
  std::size_t veces = 0;
  for (auto p = texto.find("Comprobación.SEC|"); p != std::string::npos;
       p = texto.find("Comprobación.SEC|", p + 1))
    ++veces;
  EXPECT_EQ(veces, 3u * lineas);
}

TEST_F(MemoriaEstructura, SinMemoriaLaLecturaTerminaConSuMensajeYUnModeloEntero) {
  const std::string ruta = escribe_datos("rejilla.eDAT", prueba_rejilla::texto_rejilla(5, 60));
  TEstructura completa;
  std::size_t necesaria = 0;
  {
    const MedidaMemoria medida;
    completa.LeeEstructura(ruta, proyecto());
    necesaria = medida.pico();
  }
  ASSERT_EQ(completa.NumNudos, 300);

  // The allocation that fails comes at different points of the reading, from its first bars to
  // its last steps.
  for (const double fraccion : {0.01, 0.3, 0.9}) {
    const auto margen = static_cast<std::size_t>(fraccion * static_cast<double>(necesaria));
    SCOPED_TRACE("margen " + std::to_string(margen));
    avisos_registrados().limpia();
    TEstructura e;
    bool leida = true;
    {
      const LimiteMemoria limite(margen);
      leida = ui::despacha([&] { e.LeeEstructura(ruta, proyecto()); });
    }
    EXPECT_FALSE(leida);
    ASSERT_EQ(avisos().textos().size(), 1u);
    EXPECT_EQ(avisos().textos()[0], ui::MensajeMemoriaInsuficiente);
    EXPECT_EQ(e.NumBarras, e.Barras.longitud());
    EXPECT_EQ(e.NumNudos, e.Nudos.longitud());

    // The same object reads the file whole afterwards.
    e.LeeEstructura(ruta, proyecto());
    EXPECT_EQ(e.NumBarras, completa.NumBarras);
    EXPECT_EQ(e.NumNudos, completa.NumNudos);
  }
}

}  // namespace
