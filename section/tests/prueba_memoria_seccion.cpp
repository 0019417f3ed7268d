// What a section object costs: a read section holds only the parts, points and laws it has, not
// its tables in full (50 parts of 500 points and 100 laws, about 618 kB an object), and copies of
// it share those until one of them is written. Measured through the allocator's count of the
// bytes in use, over many objects so that the allocator's own caches do not show.

#include <gtest/gtest.h>

#include <malloc.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/lectura_seccion.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_lectura_seccion.hpp"

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes in use: the program's own under AddressSanitizer, glibc's chunks (with their headers)
// otherwise.
long long bytes_en_uso() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<long long>(mallinfo2().uordblks);
#endif
}

class MemoriaSeccion : public PruebaLecturaSeccion {
 protected:
  // The fixture "Mixta": five parts (trapezoids, a plate, three bars, a circle, a hole) with at
  // most 11 points each, and five laws of three points a branch.
  static void lee_mixta(TSeccion& s) {
    s.carpeta_seccion = ruta_sistema(DATOS_PRUEBA);
    s.materiales.carpeta = ruta_sistema(DATOS_PRUEBA);
    s.nombre_archivo = "Mixta";
    ASSERT_TRUE(s.LeeArchivoSec(false, "", false, false));
    ASSERT_EQ(s.datos.num_partes, 5);
  }
};

constexpr int kObjetos = 64;

}  // namespace

// What it holds: 5 part records (about 0.5 kB each) and 5 laws (0.2 kB) in their first blocks of
// 4, 10 point tables and 20 branch tables of one first block of 32 reals (0.3 kB each), names and
// paths: about 20 kB. The bound leaves room for the allocator's headers and still catches any
// table held in full (all 50 part records alone take 25 kB, one 500-point table 4 kB).
TEST_F(MemoriaSeccion, UnaSeccionLeidaCuestaLoQueContiene) {
  {
    TSeccion primera;  // the reader's one-time costs (log files, locale) are not the object's
    lee_mixta(primera);
  }
  std::vector<std::unique_ptr<TSeccion>> leidas;
  leidas.reserve(kObjetos);
  const long long antes = bytes_en_uso();
  for (int k = 0; k < kObjetos; ++k) {
    leidas.push_back(std::make_unique<TSeccion>());
    lee_mixta(*leidas.back());
  }
  const long long por_seccion = (bytes_en_uso() - antes) / kObjetos;
  RecordProperty("bytes_por_seccion", std::to_string(por_seccion));
  EXPECT_LT(por_seccion, 32 * 1024) << por_seccion;
  EXPECT_TRUE(leidas.front()->datos == leidas.back()->datos);
}

// The frame reader reads a section file once and copies the object into every bar that names it:
// each copy costs its own object and a few names, and shares the parts, their points and the laws.
TEST_F(MemoriaSeccion, LasCopiasDeUnaSeccionCompartenPartesPuntosYLeyes) {
  TSeccion leida;
  lee_mixta(leida);
  const TSeccion& l = leida;
  const long long antes = bytes_en_uso();
  std::vector<TSeccion> copias(kObjetos, leida);
  const long long por_copia = (bytes_en_uso() - antes) / kObjetos;
  RecordProperty("bytes_por_copia", std::to_string(por_copia));
  EXPECT_LT(por_copia, static_cast<long long>(sizeof(TSeccion)) + 2048) << por_copia;

  for (const TSeccion& c : copias) {
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(&c.datos.partes[i], &l.datos.partes[i]);
      EXPECT_EQ(&c.datos.partes[i].y[1], &l.datos.partes[i].y[1]);
      EXPECT_EQ(&c.materiales.leyes[i], &l.materiales.leyes[i]);
    }
  }

  // Written, a copy takes cells of its own; the section read and the other copies are unchanged.
  const double y = l.datos.partes[2].y[1];
  copias[0].datos.partes[2].y[1] = y + 1.0;
  copias[1].materiales.leyes[2].tensiones_compresion[1] = -1.0;
  const TSeccion& c0 = copias[0];
  EXPECT_NE(&c0.datos.partes[2].y[1], &l.datos.partes[2].y[1]);
  EXPECT_EQ(c0.datos.partes[2].y[1], y + 1.0);
  EXPECT_EQ(l.datos.partes[2].y[1], y);
  EXPECT_EQ(&c0.datos.partes[3].y[1], &l.datos.partes[3].y[1]);  // the other parts' points shared
  EXPECT_FALSE(copias[0].datos == leida.datos);
  EXPECT_FALSE(copias[1].materiales.leyes == leida.materiales.leyes);
  EXPECT_TRUE(copias[2].datos == leida.datos);
  EXPECT_TRUE(copias[2].materiales.leyes == leida.materiales.leyes);
  EXPECT_EQ(&std::as_const(copias[2]).datos.partes[2].y[1], &l.datos.partes[2].y[1]);
}
