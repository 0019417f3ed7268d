// The deck readers' file helpers: header search, I/O error report, halting open, file test and
// the refusal of a count past its table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"

namespace {

// Adds nothing to its base; the tests share one global memo, so they clear it wherever an earlier
// step may have written lines.
class ArchivosTablero : public PruebaTablero {};

// The memo of a reported error: cleared, turned red, the explanation, "Error".
std::vector<std::string> memo_error_archivos_tablero(const std::string& linea) {
  // The memo is compared whole and in order, so an extra, missing or swapped line fails a test.
  return {"<borra>", "<color 255>", linea, "Error"};
}

TEST_F(ArchivosTablero, CabeceraEncontradaDejaElArchivoTrasElla) {
  escribe_lineas_tablero("obra.dat", {"**OTRO", "1", "**DATOS_GENERALES", "3 10", "**FIN"});
  TArchivoTexto f;
  abre_lectura_halt_tablero(f, sistema() + "\\", "obra.dat");
  // The search passes over "**OTRO" and its "1" and stops just after the header, so the next read
  // returns the first data line, "3 10".
  busca_cabecera_tablero_planos("**DATOS_GENERALES", f);
  EXPECT_EQ(f.lee_linea(), "3 10");
  EXPECT_TRUE(memo_tablero.empty());
}

TEST_F(ArchivosTablero, CabeceraQueNoCasaEnteraSeDaPorFalta) {
  // Two asterisks and 58 letters make 60 characters; with the 6 of "Falta " the message fills the
  // 66 exactly, so the 20 blanks that pad the shorter messages are all cut off.
  const std::string k60 = "**" + std::string(58, 'A');
  struct Caso {
    std::vector<std::string> lineas;
    std::string cabecera;
    std::string linea_memo;
  };
  const std::vector<Caso> casos = {
      // Trailing blanks and another case do not match.
      {{"**ENTREGA  ", "0.5"}, "**ENTREGA", "Falta **ENTREGA" + std::string(20, ' ')},
      {{"**entrega", "0.5"}, "**ENTREGA", "Falta **ENTREGA" + std::string(20, ' ')},
      // A header on the last line has no data: missing.
      {{"1", "**ENTREGA"}, "**ENTREGA", "Falta **ENTREGA" + std::string(20, ' ')},
      // The line is cut to 66 characters.
      {{"1"}, k60, "Falta " + k60},
      {{"1"}, "**ABCDEFGH", "Falta **ABCDEFGH" + std::string(20, ' ')},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cabecera);
    // Without this, the lines of the case before would stay in the memo and break the exact
    // comparison.
    memo_tablero.clear();
    escribe_lineas_tablero("obra.dat", c.lineas);
    TArchivoTexto f;
    abre_lectura_halt_tablero(f, sistema() + "\\", "obra.dat");
    busca_cabecera_tablero_planos(c.cabecera, f);
    EXPECT_EQ(memo_tablero, memo_error_archivos_tablero(c.linea_memo));
    // A failed search has read the file to its end, so no data can be read from it afterwards.
    EXPECT_TRUE(f.fin_archivo());
    EXPECT_EQ(ColorFuenteMemoMenu, kRojoMemoTablero);
  }
  // Guards the cut case: with another length for k60 its expected text would no longer sit on the
  // limit.
  EXPECT_EQ(("Falta " + k60).size(), 66u);
}

TEST_F(ArchivosTablero, ErrorIoEnElMemoPorSuCodigo) {
  struct Caso {
    int codigo;
    std::string linea;
  };
  const std::vector<Caso> casos = {
      {100, "Error de lectura en **PRETENSADO del "},
      {103, "Fichero no abierto en **PRETENSADO del "},
      {106, "Formato no valido en **PRETENSADO del "},
      {200, "Divisi¢n por cero en **PRETENSADO del "},
      {2, "Error 2 (no existe el fichero) en **PRETENSADO del "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    memo_tablero.clear();
    // Plants the pending code that the report reads; the report must also consume it, leaving 0.
    fija_error_es(c.codigo);
    muestra_error_io_tablero("**PRETENSADO", "obra.dat");
    EXPECT_EQ(memo_tablero, memo_error_archivos_tablero(c.linea));
    EXPECT_EQ(error_es_pendiente(), 0);
  }
  memo_tablero.clear();
  // The loop left no code pending, so this call must write nothing.
  muestra_error_io_tablero("**PRETENSADO");
  EXPECT_TRUE(memo_tablero.empty());
}

TEST_F(ArchivosTablero, ArchivoQueNoAbreTerminaLaEjecucionConSuMensaje) {
  const std::string esperado = "Error I/O numero 2 (no existe el fichero) al abrir el fichero " +
                               ruta_pantalla(sistema("falta.dat"));
  std::string motivo;
  const std::string aviso = detencion([&] {
    TArchivoTexto f;
    try {
      abre_lectura_halt_tablero(f, sistema() + "\\", "falta.dat");
    } catch (const Detencion& e) {
      motivo = e.what();
      // The message is copied and the exception thrown on, so that detencion still sees the halt
      // and returns its own notice.
      throw;
    }
  });
  EXPECT_EQ(aviso, esperado);
  EXPECT_EQ(motivo, esperado);
  EXPECT_EQ(error_es_pendiente(), 0);
}

TEST_F(ArchivosTablero, ExisteArchivoNoDejaErrorPendiente) {
  // Only P1.sec is written, so the P2 query fails to find its file and must still leave no error
  // code for a later I/O check.
  escribe_lineas_tablero("P1.sec", {"seccion"});
  EXPECT_TRUE(existe_archivo_tablero(sistema(), "P1", "sec"));
  EXPECT_FALSE(existe_archivo_tablero(sistema(), "P2", "sec"));
  EXPECT_EQ(error_es_pendiente(), 0);
  EXPECT_TRUE(memo_tablero.empty());
}

TEST_F(ArchivosTablero, CuentaMasAllaDeLaTablaSeRehusa) {
  // The limit itself is accepted: 100 of 100 passes silently, 101 is refused.
  comprueba_limite_tablero("**PRETENSADO", 100, 100);
  EXPECT_TRUE(memo_tablero.empty());
  const std::string linea = "Error en **PRETENSADO: 101 supera el máximo de 100";
  std::string motivo;
  try {
    comprueba_limite_tablero("**PRETENSADO", 101, 100);
  } catch (const Detencion& e) {
    motivo = e.what();
  }
  // If nothing were thrown, motivo would still be empty and this would fail.
  EXPECT_EQ(motivo, linea);
  EXPECT_EQ(memo_tablero, memo_error_archivos_tablero(linea));
}

}  // namespace
