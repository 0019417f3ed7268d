#include <filesystem>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace fs = std::filesystem;

namespace {

using Lineas = std::vector<std::string>;

Lineas lee_todas(TArchivoTexto& f) {
  Lineas r;
  while (!f.fin_archivo()) r.push_back(f.lee_linea());
  return r;
}

Lineas lee_fixture(const std::string& nombre) {
  TArchivoTexto f;
  f.asigna(std::string(DATOS_PRUEBA) + "/" + nombre);
  EXPECT_TRUE(f.abre_lectura()) << nombre;
  return lee_todas(f);
}

// The code of the ErrorES thrown by `accion` (0 when none).
template <class F>
int codigo_lanzado(F&& accion) {
  try {
    accion();
  } catch (const ErrorES& e) {
    return e.codigo();
  }
  return 0;
}

}  // namespace

using PruebaArchivoTexto = PruebaConCarpeta;

TEST_F(PruebaArchivoTexto, LeeFicherosDeDisco) {
  EXPECT_EQ(lee_fixture("win1252_crlf.txt"),
            (Lineas{"Sección 1", "Área = 3.5 m²", "", "€ final"}));
  EXPECT_EQ(lee_fixture("solo_lf.txt"), (Lineas{"uno", "dos", "", "tres"}));
  EXPECT_EQ(lee_fixture("sin_salto_final.txt"), (Lineas{"uno", "dos"}));
  EXPECT_EQ(lee_fixture("utf8_crlf.txt"), (Lineas{"Sección 1", "Área €"}));
  EXPECT_EQ(resultado_es(), 0);
}

TEST_F(PruebaArchivoTexto, SaltosDeLinea) {
  struct Caso {
    std::string bytes;
    Lineas lineas;
  };
  const std::vector<Caso> casos = {
      {"", {}},
      {"\r\n", {""}},
      {"a\rb\r\nc\nd", {"a", "b", "c", "d"}},
      {"a\n\rb", {"a", "", "b"}},  // LF then a lone CR: two breaks
      {"a\r\r\nb\r\n", {"a", "", "b"}},
      {"a\r\nb\r\n\x1a basura", {"a", "b"}},  // Ctrl-Z ends the text
  };
  for (const auto& c : casos) {
    escribe_bytes("t.txt", c.bytes);
    TArchivoTexto f;
    f.asigna("t.txt");
    ASSERT_TRUE(f.abre_lectura());
    EXPECT_EQ(lee_todas(f), c.lineas) << c.bytes;
  }
}

TEST_F(PruebaArchivoTexto, CaracteresYFinDeLinea) {
  escribe_bytes("c.txt", "a\xf1\r\nz");
  TArchivoTexto f;
  f.asigna("c.txt");
  ASSERT_TRUE(f.abre_lectura());
  EXPECT_FALSE(f.fin_linea());
  EXPECT_EQ(f.lee_caracter(), "a");
  EXPECT_EQ(f.lee_caracter(), "ñ");
  EXPECT_TRUE(f.fin_linea());
  EXPECT_FALSE(f.fin_archivo());
  EXPECT_EQ(f.lee_caracter(), "\r");
  EXPECT_EQ(f.lee_caracter(), "\n");
  f.salta_linea();  // "z" and the end of the file
  EXPECT_TRUE(f.fin_archivo());
  EXPECT_TRUE(f.fin_linea());
  EXPECT_EQ(f.lee_caracter(), "\x1a");
  EXPECT_EQ(f.lee_linea(), "");
}

TEST_F(PruebaArchivoTexto, EscribeWindows1252ConCrLf) {
  TArchivoTexto f;
  f.asigna("s.txt");
  ASSERT_TRUE(f.crea());
  f.escribe("Año ");
  f.escribe_linea("ñ € ²");
  f.escribe_linea();
  f.cierra();
  EXPECT_EQ(lee_bytes("s.txt"), "A\xf1o \xf1 \x80 \xb2\r\n\r\n");

  ASSERT_TRUE(f.abre_anadir());  // still bound to the name
  f.escribe_linea("fin");
  f.cierra();
  EXPECT_EQ(lee_bytes("s.txt"), "A\xf1o \xf1 \x80 \xb2\r\n\r\nfin\r\n");

  ASSERT_TRUE(f.crea());  // creating empties the file
  f.cierra();
  EXPECT_EQ(lee_bytes("s.txt"), "");
  EXPECT_EQ(resultado_es(), 0);
}

TEST_F(PruebaArchivoTexto, ErroresDeAperturaQuedanPendientes) {
  escribe_bytes("f.txt", "x");
  fs::create_directories(host("carpeta"));
  struct Caso {
    const char* nombre;
    int lectura, creacion, anadido;
  };
  const std::vector<Caso> casos = {
      {"falta.txt", 2, 0, 2},
      {"nohay\\falta.txt", 3, 3, 3},
      {"f.txt\\x.txt", 3, 3, 3},  // a file used as a folder
      {"carpeta", 5, 5, 5},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    TArchivoTexto f;
    f.asigna(c.nombre);
    EXPECT_EQ(f.abre_lectura(), c.lectura == 0);
    EXPECT_FALSE(f.abierto());
    EXPECT_EQ(resultado_es(), c.lectura);
    EXPECT_EQ(resultado_es(), 0);  // reading clears it
    EXPECT_EQ(f.abre_anadir(), c.anadido == 0);
    EXPECT_EQ(resultado_es(), c.anadido);
    EXPECT_EQ(f.crea(), c.creacion == 0);
    EXPECT_EQ(resultado_es(), c.creacion);
    f.cierra();
    borra_fichero("falta.txt");
  }
  // Appending never creates the file.
  TArchivoTexto g;
  g.asigna("otro.txt");
  EXPECT_FALSE(g.abre_anadir());
  EXPECT_FALSE(fs::exists(host("otro.txt")));
  // A success leaves an earlier failure pending.
  g.asigna("f.txt");
  EXPECT_TRUE(g.abre_lectura());
  EXPECT_EQ(resultado_es(), 2);
}

TEST_F(PruebaArchivoTexto, LeeNumeros) {
  escribe_bytes("n.txt", "  1.5\t-2 \r\n\r\n 3E2\n-0.25e-1 7\r\n");
  TArchivoTexto f;
  f.asigna("n.txt");
  ASSERT_TRUE(f.abre_lectura());
  EXPECT_EQ(f.lee_real(), 1.5);
  EXPECT_EQ(f.lee_entero(), -2);
  EXPECT_EQ(f.lee_real(), 300.0);
  EXPECT_EQ(f.lee_real(), -0.025);
  EXPECT_EQ(f.lee_entero(), 7);
  EXPECT_FALSE(f.fin_archivo());  // the break after the last number is still there
  EXPECT_EQ(f.lee_real(), 0.0);   // nothing left
  EXPECT_EQ(f.lee_entero(), 0);
  EXPECT_TRUE(f.fin_archivo());
}

TEST_F(PruebaArchivoTexto, NumeroMalFormado) {
  escribe_bytes("m.txt", "1.5 12x 2.5\r\n3.7\r\n");
  TArchivoTexto f;
  f.asigna("m.txt");
  ASSERT_TRUE(f.abre_lectura());
  EXPECT_EQ(f.lee_real(), 1.5);
  try {
    f.lee_real();
    FAIL() << "sin excepción";
  } catch (const ErrorES& e) {
    EXPECT_EQ(e.codigo(), 106);
    EXPECT_STREQ(e.what(), "Error de E/S 106 (formato numérico no válido) en el fichero m.txt");
  }
  EXPECT_EQ(f.lee_real(), 2.5);  // the bad field has been consumed
  EXPECT_EQ(codigo_lanzado([&] { f.lee_entero(); }), 106);  // "3.7" is not an integer
  EXPECT_EQ(resultado_es(), 0);  // exceptions do not leave the code pending
}

TEST_F(PruebaArchivoTexto, ModoEquivocado) {
  escribe_bytes("r.txt", "x\r\n");
  TArchivoTexto f;
  EXPECT_EQ(codigo_lanzado([&] { f.lee_linea(); }), 103);
  f.asigna("r.txt");
  EXPECT_EQ(codigo_lanzado([&] { f.fin_archivo(); }), 103);
  EXPECT_EQ(codigo_lanzado([&] { f.escribe("x"); }), 103);
  ASSERT_TRUE(f.abre_lectura());
  EXPECT_EQ(codigo_lanzado([&] { f.escribe_linea("x"); }), 105);
  f.asigna("w.txt");
  ASSERT_TRUE(f.crea());
  EXPECT_EQ(codigo_lanzado([&] { f.lee_real(); }), 104);
  EXPECT_EQ(codigo_lanzado([&] { f.fin_linea(); }), 104);
  f.cierra();
  f.cierra();  // closing a closed file does nothing
  EXPECT_EQ(codigo_lanzado([&] { f.lee_caracter(); }), 103);
}

TEST_F(PruebaArchivoTexto, MoverODestruirCierraElFichero) {
  {
    TArchivoTexto f;
    f.asigna("d.txt");
    ASSERT_TRUE(f.crea());
    f.escribe_linea("uno");
  }
  EXPECT_EQ(lee_bytes("d.txt"), "uno\r\n");

  TArchivoTexto a;
  a.asigna("d.txt");
  ASSERT_TRUE(a.abre_anadir());
  a.escribe_linea("dos");
  TArchivoTexto b(std::move(a));
  EXPECT_FALSE(a.abierto());
  b.escribe_linea("tres");
  TArchivoTexto c;
  c.asigna("e.txt");
  ASSERT_TRUE(c.crea());
  c.escribe("e");
  c = std::move(b);  // closes "e.txt" first
  EXPECT_EQ(lee_bytes("e.txt"), "e");
  c.cierra();
  EXPECT_EQ(lee_bytes("d.txt"), "uno\r\ndos\r\ntres\r\n");
  EXPECT_EQ(resultado_es(), 0);
}

TEST_F(PruebaArchivoTexto, FalloDeEscrituraSeNotifica) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "sin /dev/full";
  TArchivoTexto f;
  f.asigna("\\dev\\full");
  ASSERT_TRUE(f.crea());
  f.escribe_linea("se pierde");
  EXPECT_EQ(codigo_lanzado([&] { f.cierra(); }), 101);
  EXPECT_FALSE(f.abierto());
  {
    TArchivoTexto g;
    g.asigna("\\dev\\full");
    ASSERT_TRUE(g.crea());
    g.escribe("x");
  }  // the destructor cannot throw: the failure stays pending
  EXPECT_EQ(resultado_es(), 101);
}

// Inside a step that keeps what it reads, a file still open for writing is read from the disk
// each time (what has reached it so far), and read anew once closed: a reading of it while it was
// being written used to be kept, and every later reading got those first lines.
TEST_F(PruebaArchivoTexto, UnArchivoAbiertoParaEscribirNoSeGuardaEnMemoria) {
  const std::string ruta = sistema("escrito.txt");
  const auto lee = [&] {
    TArchivoTexto g;
    g.asigna(ruta);
    return g.abre_lectura() ? lee_todas(g) : Lineas{"(cerrado)"};
  };
  const AmbitoLecturasEnMemoria lecturas;
  TArchivoTexto f;
  f.asigna(ruta);
  ASSERT_TRUE(f.crea());
  f.escribe_linea("uno");
  f.vacia();
  EXPECT_EQ(lee(), Lineas{"uno"});
  f.escribe_linea("dos");
  f.vacia();
  EXPECT_EQ(lee(), (Lineas{"uno", "dos"}));
  f.escribe_linea("tres");
  f.cierra();
  // Once closed it is read anew and kept again: the readings after the first open nothing.
  reinicia_estadisticas_archivos();
  EXPECT_EQ(lee(), (Lineas{"uno", "dos", "tres"}));
  EXPECT_EQ(lee(), (Lineas{"uno", "dos", "tres"}));
  EXPECT_EQ(estadisticas_archivos().aperturas, 1);
}
