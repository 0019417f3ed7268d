// Header searches, field splitting and the small text helpers of keyword-block data files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

// A data file as the suite stores it: Windows-1252 bytes, CR LF ("\xD1" is Ñ, "\xED" is í).
const std::string kDatos =
    "[TITULO] Proyecto 1\r\n"
    "**DATOS_GENERALES 1\r\n"
    "  1.5   2.0  abc \r\n"
    "**CARGAS \r\n"
    "*ELU\r\n"
    "[CARGADERO A\xD1O kN m]\r\n"
    "Puente sobre el r\xEDo\r\n"
    "**FIN\r\n";

// The same kind of file written with LF only, its last line (a header) without a break.
const std::string kDatosLf = "linea 1\n  12 ab\n**CARGAS";

const std::string kFin = "<fin>";

enum class Busqueda {
  Log,
  Exacta,
  Contiene,
  ContieneLinea,
  ContieneCopia,
  Cabecera,
  ContieneZir,
  Opcional,
  Caracteres
};

const std::vector<Busqueda> kTodas = {
    Busqueda::Log,      Busqueda::Exacta,      Busqueda::Contiene,
    Busqueda::ContieneLinea, Busqueda::ContieneCopia, Busqueda::Cabecera,
    Busqueda::ContieneZir,   Busqueda::Opcional,      Busqueda::Caracteres};

const char* nombre_busqueda(Busqueda b) {
  switch (b) {
    case Busqueda::Log: return "cabecera_log";
    case Busqueda::Exacta: return "cabecera_exacta";
    case Busqueda::Contiene: return "cabecera_contiene";
    case Busqueda::ContieneLinea: return "cabecera_contiene_linea";
    case Busqueda::ContieneCopia: return "cabecera_contiene_copia";
    case Busqueda::Cabecera: return "cabecera";
    case Busqueda::ContieneZir: return "cabecera_contiene_zir";
    case Busqueda::Opcional: return "cabecera_opcional";
    case Busqueda::Caracteres: return "cabecera_caracteres";
  }
  return "?";
}

// What a search left behind: found (flag, or no halt), halted, and the next line the caller reads.
struct Resultado {
  bool encontrada = false;
  bool detenida = false;
  std::string siguiente;
};

class BloquesClave : public PruebaConCarpeta {
 protected:
  // Writes the bytes to a file of the temporary folder and opens it for reading in `f_`.
  void abre(const std::string& bytes, const std::string& nombre = "datos.txt") {
    escribe_bytes(nombre, bytes);
    f_.asigna(sistema(nombre));
    ASSERT_TRUE(f_.abre_lectura());
  }

  // Runs one search on `f_` and reads the line that follows it.
  Resultado ejecuta(Busqueda b, const std::string& cab) {
    Resultado r;
    try {
      switch (b) {
        case Busqueda::Log:
          cabecera_log(cab, f_, "RUd.LOG");
          r.encontrada = true;
          break;
        case Busqueda::Exacta: cabecera_exacta(cab, f_, r.encontrada); break;
        case Busqueda::Contiene: cabecera_contiene(cab, f_, r.encontrada); break;
        case Busqueda::ContieneLinea: cabecera_contiene_linea(cab, f_, r.encontrada, linea_); break;
        case Busqueda::ContieneCopia: {
          TArchivoTexto salida;
          salida.asigna("copia.txt");
          EXPECT_TRUE(salida.crea());
          cabecera_contiene_copia(cab, f_, salida, r.encontrada, linea_);
          salida.cierra();
          break;
        }
        case Busqueda::Cabecera:
          cabecera(cab, f_, "RUD.LOG");
          r.encontrada = true;
          break;
        case Busqueda::ContieneZir:
          cabecera_contiene_zir(cab, f_);
          r.encontrada = true;
          break;
        case Busqueda::Opcional: cabecera_opcional(cab, f_, r.encontrada); break;
        case Busqueda::Caracteres: cabecera_caracteres(f_, cab, r.encontrada); break;
      }
    } catch (const Detencion&) {
      r.detenida = true;
    }
    r.siguiente = f_.fin_archivo() ? kFin : f_.lee_linea();
    return r;
  }

  TArchivoTexto f_;
  std::string linea_;
};

// ---------------------------------------------------------------------------------------------
// Header searches

TEST_F(BloquesClave, ReglasDeCoincidenciaPorVariante) {
  struct Caso {
    Busqueda busqueda;
    std::string cab;
    bool encontrada;
    std::string siguiente;  // line read after the search
  };
  const std::vector<Caso> casos = {
      // "**CARGAS " (trailing blank) equals no "**CARGAS"; containing and beginning do.
      {Busqueda::Exacta, "**CARGAS", false, kFin},
      {Busqueda::Opcional, "**CARGAS", false, kFin},
      {Busqueda::Cabecera, "**CARGAS", false, kFin},
      {Busqueda::Contiene, "**CARGAS", true, "*ELU"},
      {Busqueda::ContieneLinea, "**CARGAS", true, "*ELU"},
      {Busqueda::ContieneCopia, "**CARGAS", true, "*ELU"},
      {Busqueda::ContieneZir, "**CARGAS", true, "*ELU"},
      {Busqueda::Log, "**CARGAS", true, "*ELU"},
      // Leading and trailing blanks count: the line as read equals "**CARGAS ".
      {Busqueda::Exacta, "**CARGAS ", true, "*ELU"},
      // A header that begins a line carrying values.
      {Busqueda::Log, "[TITULO]", true, "**DATOS_GENERALES 1"},
      {Busqueda::Cabecera, "[TITULO]", false, kFin},
      {Busqueda::Exacta, "[TITULO] Proyecto 1", true, "**DATOS_GENERALES 1"},
      // Beginning is not containing: "CARGAS" is inside a line but begins none.
      {Busqueda::Log, "CARGAS", false, kFin},
      {Busqueda::Contiene, "CARGAS", true, "*ELU"},
      // Case matters.
      {Busqueda::Contiene, "**cargas", false, kFin},
      {Busqueda::Opcional, "*elu", false, kFin},
      // A sub-block and the first of two candidate lines.
      {Busqueda::Opcional, "*ELU", true, "[CARGADERO AÑO kN m]"},
      {Busqueda::Contiene, "**", true, "  1.5   2.0  abc "},
      // Accented headers match the decoded text of the Windows-1252 file.
      {Busqueda::Cabecera, "[CARGADERO AÑO kN m]", true, "Puente sobre el río"},
      {Busqueda::ContieneZir, "río", true, "**FIN"},
      {Busqueda::Exacta, "**FIN", true, kFin},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(nombre_busqueda(c.busqueda)) + " " + c.cab);
    abre(kDatos);
    const Resultado r = ejecuta(c.busqueda, c.cab);
    EXPECT_EQ(r.encontrada, c.encontrada);
    EXPECT_EQ(r.siguiente, c.siguiente);
    const bool detiene = c.busqueda == Busqueda::Log || c.busqueda == Busqueda::Cabecera ||
                         c.busqueda == Busqueda::ContieneZir;
    EXPECT_EQ(r.detenida, detiene && !c.encontrada);
    if (r.detenida) {
      ASSERT_FALSE(avisos().avisos.empty());
      EXPECT_EQ(avisos().avisos.back(),
                (Aviso{TipoAviso::ErrorOk,
                       "No se encontró " + c.cab + " en " + ruta_pantalla(sistema("datos.txt"))}));
    } else {
      for (const auto& a : avisos().avisos) EXPECT_NE(a.tipo, TipoAviso::ErrorOk) << a.texto;
    }
    f_.cierra();
    avisos_registrados().limpia();
  }
}

TEST_F(BloquesClave, CabeceraEnLaUltimaLineaSinSaltoLfSolo) {
  // Every variant finds a header on the last line of an LF-only file that lacks its break.
  for (Busqueda b : kTodas) {
    SCOPED_TRACE(nombre_busqueda(b));
    abre(kDatosLf);
    const Resultado r = ejecuta(b, "**CARGAS");
    EXPECT_TRUE(r.encontrada);
    EXPECT_FALSE(r.detenida);
    EXPECT_EQ(r.siguiente, kFin);
    EXPECT_TRUE(avisos().avisos.empty());
    f_.cierra();
  }
}

TEST_F(BloquesClave, CabeceraVacia) {
  // Equality matches the empty buffer at once, without reading; containment and beginning never
  // match an empty header.
  for (Busqueda b : kTodas) {
    SCOPED_TRACE(nombre_busqueda(b));
    abre(kDatos);
    const Resultado r = ejecuta(b, "");
    const bool igualdad = b == Busqueda::Exacta || b == Busqueda::Opcional ||
                          b == Busqueda::Cabecera || b == Busqueda::Caracteres;
    EXPECT_EQ(r.encontrada, igualdad);
    EXPECT_EQ(r.siguiente, igualdad ? "[TITULO] Proyecto 1" : kFin);
    const bool detiene =
        b == Busqueda::Log || b == Busqueda::Cabecera || b == Busqueda::ContieneZir;
    EXPECT_EQ(r.detenida, detiene && !igualdad);
    f_.cierra();
    avisos_registrados().limpia();
  }
}

TEST_F(BloquesClave, CabeceraLogEmpiezaConZigouty) {
  // A header that begins "zigouty" is found before any line is read.
  abre(kDatos);
  const Resultado r = ejecuta(Busqueda::Log, "zig");
  EXPECT_TRUE(r.encontrada);
  EXPECT_EQ(r.siguiente, "[TITULO] Proyecto 1");
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(BloquesClave, CabeceraLogEscribeElRegistro) {
  const ConDepuracion depuracion;
  abre(kDatos);
  cabecera_log("**CARGAS", f_, "RUd.LOG");
  cabecera_log("*ELU", f_, "RUd.LOG");
  // A bare log name lies in the current folder; the log is created once, then appended to.
  EXPECT_EQ(lee_bytes("RUd.LOG"), "Buscando cabecera **CARGAS...\r\nBuscando cabecera *ELU...\r\n");

  // A log named with its folder; the line is written before the search, also when it fails.
  EXPECT_THROW(cabecera_log("**NADA", f_, sistema("QVdc.LOG")), Detencion);
  EXPECT_EQ(lee_bytes("QVdc.LOG"), "Buscando cabecera **NADA...\r\n");
  EXPECT_EQ(avisos().avisos,
            (std::vector<Aviso>{{TipoAviso::ErrorOk, "No se encontró **NADA en " +
                                                         ruta_pantalla(sistema("datos.txt"))}}));

  // A log that cannot be created ends the request with the I/O exception, before any search.
  f_.cierra();
  abre(kDatos);
  EXPECT_THROW(cabecera_log("**CARGAS", f_, sistema("no_existe\\RUd.LOG")), ErrorES);
  EXPECT_EQ(f_.lee_linea(), "[TITULO] Proyecto 1");
}

// Without the debug listings the search leaves no trace: no log beside the user's files, and a log
// folder that does not exist is no error.
TEST_F(BloquesClave, CabeceraLogSinDepuracionNoEscribeRegistro) {
  unsetenv("GOLT_DEPURACION");
  abre(kDatos);
  cabecera_log("**CARGAS", f_, "RUd.LOG");
  EXPECT_THROW(cabecera_log("**NADA", f_, sistema("QVdc.LOG")), Detencion);
  f_.cierra();
  abre(kDatos);
  EXPECT_NO_THROW(cabecera_log("**CARGAS", f_, sistema("no_existe\\RUd.LOG")));
  EXPECT_FALSE(std::filesystem::exists(host("RUd.LOG")));
  EXPECT_FALSE(std::filesystem::exists(host("QVdc.LOG")));
  EXPECT_EQ(avisos().avisos,
            (std::vector<Aviso>{{TipoAviso::ErrorOk, "No se encontró **NADA en " +
                                                         ruta_pantalla(sistema("datos.txt"))}}));
}

TEST_F(BloquesClave, CabeceraCaracteresDejaElRestoDeLaLinea) {
  struct Caso {
    std::string cab;
    bool encontrada;
    std::string siguiente;
  };
  const std::vector<Caso> casos = {
      {"**DATOS", true, "_GENERALES 1"},
      // Characters, not bytes: "Ñ" is one character.
      {"[CARGADERO AÑO", true, " kN m]"},
      // A line exactly as long as the header leaves its empty rest.
      {"*ELU", true, ""},
      // Lines shorter than the header do not run into the next line.
      {"*ELU[CARGADERO", false, kFin},
      {"**FIN_", false, kFin},
      {"**datos", false, kFin},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cab);
    abre(kDatos);
    const Resultado r = ejecuta(Busqueda::Caracteres, c.cab);
    EXPECT_EQ(r.encontrada, c.encontrada);
    EXPECT_EQ(r.siguiente, c.siguiente);
    f_.cierra();
  }
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(BloquesClave, ContieneLineaYCopia) {
  // The line returned is the header line when found, the last line read otherwise.
  abre(kDatos);
  bool encontrada = false;
  std::string linea;
  cabecera_contiene_linea("CARGADERO", f_, encontrada, linea);
  EXPECT_TRUE(encontrada);
  EXPECT_EQ(linea, "[CARGADERO AÑO kN m]");
  cabecera_contiene_linea("**NADA", f_, encontrada, linea);
  EXPECT_FALSE(encontrada);
  EXPECT_EQ(linea, "**FIN");
  f_.cierra();

  // The lines before the header are copied, the header line is not.
  abre(kDatos);
  EXPECT_EQ(ejecuta(Busqueda::ContieneCopia, "CARGAS").siguiente, "*ELU");
  EXPECT_EQ(linea_, "**CARGAS ");
  EXPECT_EQ(lee_bytes("copia.txt"),
            "[TITULO] Proyecto 1\r\n**DATOS_GENERALES 1\r\n  1.5   2.0  abc \r\n");
  // Not found: every line read is copied (written back in Windows-1252); "*ELU" was read above.
  const Resultado r = ejecuta(Busqueda::ContieneCopia, "**NADA");
  EXPECT_FALSE(r.encontrada);
  EXPECT_EQ(linea_, "**FIN");
  EXPECT_EQ(lee_bytes("copia.txt"), "[CARGADERO A\xD1O kN m]\r\nPuente sobre el r\xEDo\r\n**FIN\r\n");
}

TEST_F(BloquesClave, ErrorPendienteAntesDeBuscar) {
  struct Caso {
    Busqueda busqueda;
    std::string texto;
    bool detiene;
  };
  const std::string resto = " antes de entrar en la subrutina 'cabecera'";
  const std::vector<Caso> casos = {
      {Busqueda::Log, "Error de I/O 103" + resto, false},
      {Busqueda::Exacta, "Error de I/O103" + resto, false},
      {Busqueda::Contiene, "Error de I/O103" + resto, false},
      {Busqueda::ContieneLinea, "Error de I/O103" + resto, false},
      {Busqueda::ContieneCopia, "Error de I/O103" + resto, false},
      {Busqueda::Opcional, "Error de I/O103" + resto, false},
      {Busqueda::Cabecera, "Error de I/O" + resto, false},
      {Busqueda::ContieneZir, "Error de I/O" + resto, false},
      {Busqueda::Caracteres, "Error de I/O" + resto, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(nombre_busqueda(c.busqueda));
    abre(kDatos);
    fija_error_es(103);
    const Resultado r = ejecuta(c.busqueda, "*ELU");
    EXPECT_EQ(avisos().avisos, (std::vector<Aviso>{{TipoAviso::Mensaje, c.texto}}));
    EXPECT_EQ(r.detenida, c.detiene);
    // The search goes on after the message, unless it halts.
    EXPECT_EQ(r.encontrada, !c.detiene);
    EXPECT_EQ(r.siguiente, c.detiene ? "[TITULO] Proyecto 1" : "[CARGADERO AÑO kN m]");
    EXPECT_EQ(resultado_es(), 0);  // read and cleared
    f_.cierra();
    avisos_registrados().limpia();
  }
}

TEST_F(BloquesClave, BuscarEnUnArchivoCerradoLanzaErrorES) {
  TArchivoTexto cerrado;
  cerrado.asigna("no_existe.txt");
  bool encontrada = true;
  EXPECT_THROW(cabecera_exacta("**CARGAS", cerrado, encontrada), ErrorES);
  EXPECT_THROW(cabecera("**CARGAS", cerrado, "RUD.LOG"), ErrorES);
}

TEST_F(BloquesClave, TrazaZirSoloConTrazaActiva) {
  CarpetaListado = sistema() + "\\";
  TituloObra = "P1";
  escribe_bytes("ZIR.LOG", "");

  // Tracing off: nothing written.
  abre(kDatos);
  cabecera("**FIN", f_, "RUD.LOG");
  EXPECT_EQ(lee_bytes("ZIR.LOG"), "");
  f_.cierra();

  // Tracing on: one line per header found by the two halting searches, none by the others.
  TrazaZir = true;
  abre(kDatos);
  cabecera("*ELU", f_, "RUD.LOG");
  cabecera_contiene_zir("CARGADERO", f_);
  bool encontrada = false;
  cabecera_exacta("**FIN", f_, encontrada);
  EXPECT_TRUE(encontrada);
  EXPECT_THROW(cabecera("**NADA", f_, "RUD.LOG"), Detencion);  // a miss writes nothing
  EXPECT_EQ(lee_bytes("ZIR.LOG"),
            "Obra: P1 Buscando cabecera *ELU...\r\n"
            "Obra: P1 Buscando cabecera CARGADERO...\r\n");
  EXPECT_TRUE(lee_bytes("RUD.LOG").empty());
  f_.cierra();

  // The log must exist: a missing one ends the request with the I/O exception.
  std::filesystem::remove(host("ZIR.LOG"));
  abre(kDatos);
  EXPECT_THROW(cabecera_contiene_zir("*ELU", f_), ErrorES);
}

TEST_F(BloquesClave, CompruebaLecturaZir) {
  struct Caso {
    int codigo;
    std::string texto;
  };
  const std::string archivo = sistema("datos.txt");
  const std::string de = " de " + ruta_pantalla(archivo);
  const std::vector<Caso> casos = {
      {6, "Error de lectura numero   6 (error de entrada/salida) en **CARGAS" + de},
      {100,
       "Error de lectura numero 100 (lectura más allá del final del fichero) en **CARGAS" + de},
      {106, "Error de lectura numero 106 (formato numérico no válido) en **CARGAS" + de},
  };
  for (const auto& c : casos) {
    fija_error_es(c.codigo);
    EXPECT_THROW(comprueba_lectura_zir("**CARGAS", archivo), Detencion);
    EXPECT_EQ(avisos().avisos, (std::vector<Aviso>{{TipoAviso::Mensaje, c.texto}}));
    EXPECT_EQ(resultado_es(), 0);
    avisos_registrados().limpia();
  }
  EXPECT_NO_THROW(comprueba_lectura_zir("**CARGAS", archivo));
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(BloquesClave, LosMensajesDeBloqueNombranElArchivoComoSeVeEnPantalla) {
  // A file of a subfolder, named in the system's form; the user reads its host path.
  escribe_bytes("obra/datos.dat", kDatos);
  f_.asigna(sistema("obra\\datos.dat"));
  ASSERT_TRUE(f_.abre_lectura());
  const std::string en_pantalla = host("obra/datos.dat").string();

  EXPECT_THROW(cabecera("**NADA", f_, "RUD.LOG"), Detencion);
  fija_error_es(106);
  EXPECT_THROW(comprueba_lectura_zir("**CARGAS", f_.nombre()), Detencion);
  // A drive letter is not part of a host path.
  fija_error_es(2);
  EXPECT_THROW(comprueba_lectura_zir("**IMPACTO", "D:\\Obras\\Puente1.CPA"), Detencion);

  EXPECT_EQ(
      avisos().avisos,
      (std::vector<Aviso>{
          {TipoAviso::ErrorOk, "No se encontró **NADA en " + en_pantalla},
          {TipoAviso::Mensaje,
           "Error de lectura numero 106 (formato numérico no válido) en **CARGAS de " +
               en_pantalla},
          {TipoAviso::Mensaje,
           "Error de lectura numero   2 (no existe el fichero) en **IMPACTO de /Obras/Puente1.CPA"},
      }));
  for (const Aviso& a : avisos().avisos)
    EXPECT_EQ(a.texto.find('\\'), std::string::npos) << a.texto;
}

// ---------------------------------------------------------------------------------------------
// Field splitting

TEST(BloquesClaveCampos, SeparaCasos) {
  struct Caso {
    std::string texto;
    std::string separador;
    std::vector<std::string> campos;
  };
  const std::vector<Caso> casos = {
      {"  1.5   2.0  abc ", " ", {"1.5", "2.0", "abc"}},
      {"a,,b , c", ",", {"a", "", "b ", "c"}},
      {"", " ", {}},
      {"    ", ",", {}},
      {"a,b,", ",", {"a", "b"}},
      {",a", ",", {"", "a"}},
      {"abc", ";", {"abc"}},
      {"uno", "", {"uno"}},
      // Every character up to the blank is trimmed: tabs and stray control characters too.
      {"\t1.5 2.0\t\r", " ", {"1.5", "2.0"}},
      {"a;\t b", ";", {"a", "b"}},
      // A tab inside a field is not a blank separator.
      {"1\t2 3", " ", {"1\t2", "3"}},
      // Separators and fields of several bytes.
      {"añoñdía ñ x", "ñ", {"a", "o", "día ", "x"}},
      {"D:\\OBRAS\\P1.CPA", "\\", {"D:", "OBRAS", "P1.CPA"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE("[" + c.texto + "] at [" + c.separador + "]");
    TCampos campos("sin tocar");
    int n = -1;
    separa_campos(c.texto, c.separador, n, campos);
    ASSERT_EQ(n, static_cast<int>(c.campos.size()));
    for (int i = 1; i <= n; ++i) EXPECT_EQ(campos[i], c.campos[i - 1]) << i;
    for (int i = n + 1; i <= n + 10; ++i) EXPECT_EQ(campos[i], "x") << i;
    EXPECT_EQ(campos[n + 11], "sin tocar");
  }
}

TEST(BloquesClaveCampos, SeparaLimiteDeSetentaCampos) {
  auto texto_de = [](int n) {
    std::string t;
    for (int i = 1; i <= n; ++i) t += std::to_string(i) + " ";
    return t;
  };
  TCampos campos;
  int n = 0;
  separa_campos(texto_de(70), ' ', n, campos);
  EXPECT_EQ(n, 70);
  EXPECT_EQ(campos[70], "70");
  EXPECT_EQ(campos[80], "x");
  // The ten "x" entries must fit as well: 71 fields, or many more, end with a range error.
  EXPECT_THROW(separa_campos(texto_de(71), ' ', n, campos), ErrorRango);
  EXPECT_THROW(separa_campos(texto_de(500), ' ', n, campos), ErrorRango);
  EXPECT_THROW(separa_campos(std::string(300, ','), ',', n, campos), ErrorRango);
}

TEST(BloquesClaveCampos, SeparaTextoTomadoDeLosPropiosCampos) {
  // Splitting one of the fields into the same array.
  TCampos campos;
  int n = 0;
  separa_campos("a b,c d", ',', n, campos);
  separa_campos(campos[2], ' ', n, campos);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(campos[1], "c");
  EXPECT_EQ(campos[2], "d");
  EXPECT_EQ(campos[3], "x");
}

TEST_F(BloquesClave, LeeLineaEnPalabras) {
  struct Caso {
    std::string primer;
    std::vector<std::string> palabras;
  };
  // One file line per case (Windows-1252: "\xF1" is ñ).
  abre(
      "\r\n"
      "  12 ab\r\n"
      "    \r\n"
      "uno\r\n"
      "a\tb   c \r\n"
      "\xF1u 3\r\n"
      "ultima");
  const std::vector<Caso> casos = {
      {"V", {}},
      {"1", {"12", "ab"}},
      {"V", {}},
      {"u", {"uno"}},
      {"a", {"a\tb", "c"}},
      {"ñ", {"ñu", "3"}},
      {"u", {"ultima"}},
  };
  for (std::size_t k = 0; k < casos.size(); ++k) {
    SCOPED_TRACE(k);
    std::string linea = "previa";
    std::string primer;
    TCampos palabras("sin tocar");
    int n = -1;
    lee_linea_en_palabras(f_, linea, primer, palabras, n);
    EXPECT_EQ(linea, "");
    EXPECT_EQ(primer, casos[k].primer);
    ASSERT_EQ(n, static_cast<int>(casos[k].palabras.size()));
    for (int i = 1; i <= n; ++i) EXPECT_EQ(palabras[i], casos[k].palabras[i - 1]);
    EXPECT_EQ(palabras[n + 1], "sin tocar");  // no "x" entries
  }
  EXPECT_TRUE(f_.fin_archivo());
}

TEST_F(BloquesClave, LeeLineaEnPalabrasLimiteDeOchenta) {
  std::string ochenta;
  for (int i = 1; i <= 80; ++i) ochenta += "w" + std::to_string(i) + " ";
  abre(ochenta + "\r\n" + ochenta + "w81\r\n");
  std::string linea;
  std::string primer;
  TCampos palabras;
  int n = 0;
  lee_linea_en_palabras(f_, linea, primer, palabras, n);
  EXPECT_EQ(n, 80);
  EXPECT_EQ(palabras[80], "w80");
  EXPECT_THROW(lee_linea_en_palabras(f_, linea, primer, palabras, n), ErrorRango);
}

TEST(BloquesClaveCampos, RecortesDePalabras) {
  struct Caso {
    std::string texto;
    std::string iniciales;  // after quita_blancos_iniciales
    std::string final_;     // after quita_blanco_final
  };
  const std::vector<Caso> casos = {
      {"ab ", "ab ", "ab"},
      {"  a b", "a b", "  a b"},
      {" ", "", ""},
      {"", "", ""},
      {"a  ", "a  ", "a  "},   // the first blank is not the last character
      {"a b ", "a b ", "a b "},
      {"\tab", "\tab", "\tab"},  // only blanks
  };
  for (const auto& c : casos) {
    SCOPED_TRACE("[" + c.texto + "]");
    std::string s = c.texto;
    quita_blancos_iniciales(s);
    EXPECT_EQ(s, c.iniciales);
    s = c.texto;
    quita_blanco_final(s);
    EXPECT_EQ(s, c.final_);
  }
}

// ---------------------------------------------------------------------------------------------
// Small text helpers

TEST(BloquesClaveAyudas, ExtraeEntreCaracteres) {
  struct Caso {
    std::string texto, c1, c2, resultado;
  };
  const std::vector<Caso> casos = {
      {"ab(cd)ef", "(", ")", "cd"},
      {"a)b(c", "(", ")", ""},
      {"abc", "(", ")", "abc"},
      {"ab(cd", "(", ")", "cd"},
      {"ab)cd", "(", ")", "ab"},
      {"[PRETENSADO kN m]", "[", " ", "PRETENSADO"},
      {"año«ñu»x", "«", "»", "ñu"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(extrae_entre_caracteres(c.texto, c.c1, c.c2), c.resultado) << c.texto;
  }
}

TEST(BloquesClaveAyudas, LeeRealTrasSeparador) {
  struct Caso {
    std::string texto, separador;
    bool ok;
    double valor;
  };
  const std::vector<Caso> casos = {
      {"L = 12.5 m", "=", true, 12.5},
      {"fck:-3e2", ":", true, -300.0},
      {"a= 3 4", "=", true, 3.0},
      {"sin separador", "=", false, 0.0},
      {"a=", "=", false, 0.0},
      {"a=b", "=", false, 0.0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    double valor = 0.0;
    bool ok = !c.ok;
    lee_real_tras_separador(c.texto, c.separador, valor, ok);
    EXPECT_EQ(ok, c.ok);
    if (c.ok) {
      EXPECT_DOUBLE_EQ(valor, c.valor);
    }
  }
}

TEST(BloquesClaveAyudas, CambiaSeparadorYQuitaCaracteres) {
  struct Cambio {
    std::string viejo, nuevo, texto, resultado;
  };
  const std::vector<Cambio> cambios = {
      {",", ";", " a, b,c ", "a;b;c"},
      {" ", "|", "1   2 3", "1|2|3"},
      {",", ";", "a,,b", "a;;b"},
      {",", ";", "   ", "x"},
      {",", ";", "", "x"},
  };
  for (const auto& c : cambios) {
    std::string t = c.texto;
    cambia_separador_campos(c.viejo, c.nuevo, t);
    EXPECT_EQ(t, c.resultado) << "[" << c.texto << "]";
  }

  struct Quita {
    std::string texto, conjunto, resultado;
  };
  const std::vector<Quita> quitas = {
      {"1.234,5", ".,", "12345"},
      {" a b ", "", " a b "},
      {" a - b ", "-", "a b"},  // the fields are trimmed
      {"", "-", ""},
      {"año-ñu", "ñ", "ao-u"},
  };
  for (const auto& q : quitas) {
    EXPECT_EQ(quita_caracteres(q.texto, q.conjunto), q.resultado) << "[" << q.texto << "]";
  }
}

TEST(BloquesClaveAyudas, ExtensionYMayusculas) {
  const std::vector<std::pair<std::string, std::string>> extensiones = {
      {"datos.cpa", "CPA"}, {"README", "README"}, {"", ""},       {"   ", ""},
      {"a.b.sec", "SEC"},   {"año.mat", "MAT"},   {"p1.", "P1"},
  };
  for (const auto& [nombre, ext] : extensiones) {
    EXPECT_EQ(obten_extension_mayusculas(nombre), ext) << "[" << nombre << "]";
  }
  EXPECT_EQ(mayusculas_ascii("año ábc z-1"), "AñO áBC Z-1");
  EXPECT_EQ(mayusculas_ascii(""), "");
}

}  // namespace
