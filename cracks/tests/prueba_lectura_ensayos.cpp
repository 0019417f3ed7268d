// The crack-test database on disk: the test files, the configuration and the list items.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "cracks/lectura_ensayos.hpp"
#include "ui/servicios.hpp"

namespace cracks {
namespace {

// Checks how the crack-test reader turns numbered test files into records, finds the database
// through its configuration, and builds and parses list items. A shared fixture installs a
// recording services object and resets the reader around each case, so messages and dialogs are
// inspected as data. Most cases read the stored fixture database directly; those needing a faulty
// file copy a fixture into the temporary folder with one or two texts replaced, then read that
// copy. Requests expected to stop run through a helper that turns the stop into its last message,
// which is compared with the expected text.
class PruebaLecturaEnsayos : public PruebaConCarpeta {
 protected:
  // The reader's state is reset here as well as in TearDown, so a database chosen during an
  // earlier session cannot answer for this one. CarpetaPrograma points at the temporary folder,
  // where the configuration cases put or omit DBF.CFG.
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    ui::instala_servicios(&serv_);
    reinicia_lectura_ensayos();
    CarpetaPrograma = sistema();
  }
  void TearDown() override {
    // The services pointer is withdrawn while serv_ still exists; leaving it installed would let
    // later code reach a destroyed member.
    ui::instala_servicios(nullptr);
    reinicia_lectura_ensayos();
    PruebaConCarpeta::TearDown();
  }

  // The fixture database folder, system form with its trailing backslash.
  static std::string base() {
    // The backslash is needed because file names are appended directly, as in base() +
    // "Ensayo-No.9.DBF".
    return ruta_sistema(std::filesystem::path(DATOS_PRUEBA) / "ensayos") + "\\";
  }
  static std::string base_host(const std::string& nombre) {
    return (std::filesystem::path(DATOS_PRUEBA) / "ensayos" / nombre).string();
  }
  // The number must be set before the call, since it selects the file Ensayo-No.N.DBF. Cases that
  // alter a fixture pass the temporary folder instead of the default.
  TEnsayoCrack lee(int numero, const std::string& carpeta = base()) {
    TEnsayoCrack e;
    e.NumeroEnsayo = numero;
    lee_ensayo_fisuracion(e, carpeta);
    return e;
  }
  // Runs a request that should end: the last message shown, "" when it did not end.
  std::string termina(const std::function<void()>& peticion) {
    // Earlier messages are dropped first, so the last one found after a stop belongs to this
    // request.
    serv_.limpia();
    try {
      peticion();
    } catch (const Detencion&) {
      const auto textos = serv_.avisos();
      // A stop without a message gets its own text, because an empty result already means that the
      // request ran to its end.
      return textos.empty() ? "(sin mensaje)" : textos.back();
    }
    return "";
  }
  // The number is taken as text so that cases can write counts outside the accepted range.
  void escribe_configuracion(const std::string& carpeta, const std::string& numero) {
    escribe_bytes("DBF.CFG", carpeta + "\r\n" + numero + "\r\n");
  }

  // Records messages and dialog requests; paths pushed into archivos beforehand are the answers
  // the file dialog will give.
  ui::ServiciosRegistrados serv_;
};

TEST_F(PruebaLecturaEnsayos, LeeLaSeccionRectangularAFlexion) {
  const TEnsayoCrack e = lee(1);
  EXPECT_EQ(e.Autores, "Pérez, A.; Ruiz, B.");
  EXPECT_EQ(e.Referencia, "Fisuración de vigas armadas, 1985");
  EXPECT_EQ(e.Fuente, "Informe 12");
  EXPECT_EQ(e.NumeroFuente, 17);
  EXPECT_EQ(e.Denominacion, "V-1");
  EXPECT_EQ(e.TipoSeccion, 'R');
  EXPECT_EQ(e.TipoEnsayo, 'F');
  EXPECT_EQ(e.DescripcionEnsayo, "Flexion-pura");
  EXPECT_EQ((std::vector<double>{e.b, e.h, e.d}), (std::vector<double>{200, 400, 360}));
  EXPECT_EQ((std::vector<int>{e.nBarras, e.nCapas, e.nBarrasCapa}), (std::vector<int>{3, 1, 3}));
  EXPECT_EQ(e.fi, 16);
  EXPECT_EQ(e.cLat, 30);
  EXPECT_EQ(e.cInf, 32);
  EXPECT_EQ((std::vector<double>{e.fcm, e.ValorMaterial2, e.fct}),
            (std::vector<double>{30.5, 2.1, 2.9}));
  EXPECT_EQ(e.Adherencia, 'C');
  EXPECT_EQ(e.LineaAdherencia, "Barra corrugada B500");
  EXPECT_FALSE(e.MedidaSuperficial);
  EXPECT_EQ(e.SigmaSr, -1000);
  // "Rotura" (one field) is skipped; the empty line ends the steps before 400 MPa.
  EXPECT_EQ(e.Sigma, (std::vector<double>{100, 200, 300}));
  EXPECT_EQ(e.Wm, (std::vector<double>{0.05, 0.11, 0.16}));
  // The second step comes from the line "200 0.11 -1000 0.17": the -1000 is kept as it stands, and
  // the step is not dropped, so the four vectors stay aligned by index.
  EXPECT_EQ(e.Sm, (std::vector<double>{150, -1000, 140}));
  EXPECT_EQ(e.Wmax, (std::vector<double>{0.08, 0.17, 0.25}));
  EXPECT_TRUE(serv_.avisos().empty());
}

TEST_F(PruebaLecturaEnsayos, BloquesEnOtroOrdenYValoresNegativos) {
  const TEnsayoCrack e = lee(2);
  EXPECT_EQ(e.Autores, "Gómez, C.");
  EXPECT_EQ(e.Fuente, "Revista H");
  EXPECT_EQ(e.NumeroFuente, 3);
  EXPECT_EQ(e.Denominacion, "T-2");
  EXPECT_EQ(e.TipoSeccion, 'T');
  // The letter arrives in lower case, unlike the 'F' of test 1, so code that compares TipoEnsayo
  // has to allow for both.
  EXPECT_EQ(e.TipoEnsayo, 'f');
  EXPECT_EQ((std::vector<double>{e.b, e.h, e.bw, e.hf, e.d}),
            (std::vector<double>{600, 500, 200, 100, 450}));
  EXPECT_EQ(e.cLat, 25);
  EXPECT_EQ(e.cInf, 35);
  EXPECT_EQ((std::vector<double>{e.fcm, e.ValorMaterial2, e.fct}),
            (std::vector<double>{35, 2.5, 3.2}));
  EXPECT_EQ(e.Adherencia, 'L');
  EXPECT_EQ(e.LineaAdherencia, "Lisa  L  AE-215");
  EXPECT_TRUE(e.MedidaSuperficial);  // no such block
  EXPECT_EQ(e.SigmaSr, 150.5);
  EXPECT_EQ(e.Sigma, (std::vector<double>{160, 250}));
  EXPECT_EQ(e.Wmax, (std::vector<double>{0.10, 0.19}));
}

TEST_F(PruebaLecturaEnsayos, CircularATraccionConTresBarrasAdoptaUna) {
  const TEnsayoCrack e = lee(3);
  // For this section b and h are both 150, and d is half of that, 75.
  EXPECT_EQ((std::vector<double>{e.b, e.h, e.d}), (std::vector<double>{150, 150, 75}));
  // The file gives "3 2 2"; all three counts are reduced to 1, not just the number of bars.
  EXPECT_EQ((std::vector<int>{e.nBarras, e.nCapas, e.nBarrasCapa}), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(e.fi, 12);
  EXPECT_EQ(e.cLat, 40);
  EXPECT_EQ(e.cInf, 40);
  EXPECT_TRUE(e.MedidaSuperficial);
  // Comparing the whole list also proves that a single warning was shown; the \r splits one
  // message into two lines.
  EXPECT_EQ(serv_.avisos(), (std::vector<std::string>{
                                "Para Secciones Circulares sólo está implementado el armado con "
                                "barra única\rSe adopta nBarras=1"}));
}

TEST_F(PruebaLecturaEnsayos, CircularAFlexionAvisaYSeLee) {
  // Besides changing the test to bending, the bar counts become "1 1 1", so the single-bar warning
  // does not join the one expected here.
  copia_fixture("ensayos/Ensayo-No.3.DBF", {{"T", "F"}, {"3 2 2", "1 1 1"}});
  const TEnsayoCrack e = lee(3, sistema() + "\\");
  EXPECT_EQ(e.TipoEnsayo, 'F');
  EXPECT_EQ(e.Sigma.size(), 1u);
  EXPECT_EQ(serv_.avisos(),
            (std::vector<std::string>{"Advertecia: El programa no admite Secciones Circulares a "
                                      "Flexión\rLos resultados podrían ser erróneos"}));
}

TEST_F(PruebaLecturaEnsayos, UnRegistroReutilizadoNoConservaNadaDelEnsayoAnterior) {
  // The same record is deliberately read twice: a field that the second file lacks would keep its
  // old value if the reader did not clear it first.
  TEnsayoCrack e = lee(1);
  e.NumeroEnsayo = 4;
  lee_ensayo_fisuracion(e, base());
  // Test 4 has no authors block: the authors of test 1 must not pass for its own.
  EXPECT_EQ(e.Autores, "");
  EXPECT_EQ(e.Referencia, "");
  EXPECT_EQ(e.Fuente, "");
  EXPECT_EQ(e.NumeroFuente, 0);
  EXPECT_EQ(e.TipoSeccion, 'i');
  EXPECT_EQ((std::vector<double>{e.b, e.h, e.bw, e.hf, e.bfInf, e.hfInf, e.d}),
            (std::vector<double>{400, 600, 120, 80, 300, 90, 550}));
  EXPECT_TRUE(e.MedidaSuperficial);  // the block holds an empty line
  EXPECT_EQ(e.Sigma, (std::vector<double>{300}));
  EXPECT_EQ(e.Sm, (std::vector<double>{150}));
}

// Fields are checked from left to right, and the message names the first bad one followed by the
// complete line. A decimal comma, as in "0,11", does not count as a number.
TEST_F(PruebaLecturaEnsayos, UnCampoQueNoEsNumeroDetieneConLaLinea) {
  const std::string sm = "Error leyendo la separación entre fisuras Ensayo-No.1.DBF. Linea: ";
  const struct {
    std::string linea, mensaje;
  } casos[] = {
      {"abc 0.11 150 0.17", "Error leyendo la tensión en Ensayo-No.1.DBF. Linea: "},
      {"200 0,11 150 0.17", "Error leyendo la abertura de fisura en Ensayo-No.1.DBF. Linea: "},
      {"200 0.11", sm},  // the missing fields read as "x"
      {"200 0.11 150", "Error leyendo la abertura de fisura máxima Ensayo-No.1.DBF. Linea: "},
  };
  for (const auto& c : casos) {
    // Each pass starts again from the stored fixture, so the text to replace is still there and
    // the substitutions do not pile up.
    copia_fixture("ensayos/Ensayo-No.1.DBF", {{"200 0.11 -1000 0.17", c.linea}});
    EXPECT_EQ(termina([&] { lee(1, sistema() + "\\"); }), c.mensaje + c.linea);
  }
}

TEST_F(PruebaLecturaEnsayos, FaltaElArchivoOUnBloqueObligatorio) {
  EXPECT_EQ(termina([&] { lee(9); }), "Error 2 (no existe el fichero) en la apertura del fichero " +
                                          ruta_pantalla(base() + "Ensayo-No.9.DBF"));

  // Only the block's title is renamed and its contents stay, so the stop depends on finding the
  // title.
  for (const std::string bloque :
       {"[DENOMINACIÓN DEL ENSAYO]", "[DEFINICION SECCION mm]", "[MATERIALES MPa]",
        "[DATOS DEL ENSAYO - Tensión/wm/sm/wmax MPa, mm]"}) {
    // The fixture's bytes are Windows-1252.
    copia_fixture("ensayos/Ensayo-No.1.DBF", {{utf8_a_cp1252(bloque), "[OTRO BLOQUE]"}});
    EXPECT_EQ(
        termina([&] { lee(1, sistema() + "\\"); }),
        "No se encontró el bloque " + bloque + " en el fichero " + sistema() + "\\Ensayo-No.1.DBF");
  }
  // A section kind the reader has no dimensions for.
  copia_fixture("ensayos/Ensayo-No.1.DBF", {{"R", "X"}});
  EXPECT_NE(termina([&] { lee(1, sistema() + "\\"); }).find("Tipo de sección desconocido (X)"),
            std::string::npos);
}

// Each case spoils one count, so the message must name exactly that one. The extreme values still
// fit an int, which makes the range check, not the number conversion, the thing that rejects them.
TEST_F(PruebaLecturaEnsayos, UnNumeroDeBarrasFueraDeRangoDetiene) {
  const std::string archivo = sistema() + "\\Ensayo-No.1.DBF";
  const struct {
    std::string linea, mensaje;
  } casos[] = {
      {"-1 1 3", "Número de barras fuera de rango (-1; 0 a 1000)"},
      {"3 -2147483648 3", "Número de capas fuera de rango (-2147483648; 0 a 1000)"},
      {"3 1 2147483647", "Número de barras por capa fuera de rango (2147483647; 0 a 1000)"},
      {"1001 1 3", "Número de barras fuera de rango (1001; 0 a 1000)"},
  };
  for (const auto& c : casos) {
    copia_fixture("ensayos/Ensayo-No.1.DBF", {{"3 1 3", c.linea}});
    EXPECT_EQ(termina([&] { lee(1, sistema() + "\\"); }),
              c.mensaje + " en el bloque [DISPOSICION DE ARMADURAS mm] del fichero " + archivo)
        << c.linea;
  }
  // The bounds themselves are counts.
  copia_fixture("ensayos/Ensayo-No.1.DBF", {{"3 1 3", "1000 0 1000"}});
  const TEnsayoCrack e = lee(1, sistema() + "\\");
  EXPECT_EQ((std::vector<int>{e.nBarras, e.nCapas, e.nBarrasCapa}),
            (std::vector<int>{1000, 0, 1000}));
}

TEST_F(PruebaLecturaEnsayos, ConfiguracionPresente) {
  escribe_configuracion(base(), "4");
  int n = 0;
  lee_configuracion_bdf(n);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(CarpetaBaseDatos, base());
  // With a configuration present, no dialog or message may be requested.
  EXPECT_TRUE(serv_.pedidos.empty());
}

// Without a configuration in the program folder the dialog picks the database's own: its folder
// is the database, its second line the number of tests (a copy of a database keeps its count
// whatever folder its first line names). The program folder is left as it was, and the choice
// holds for the session.
TEST_F(PruebaLecturaEnsayos, SinConfiguracionElDialogoEligeLaBaseConSuNumeroDeEnsayos) {
  // The answer must be queued before the call. Starting n at 7 shows that the 4 really comes from
  // the chosen file.
  serv_.archivos.push_back(ruta_sistema(base_host("DBF.CFG")));
  int n = 7;
  lee_configuracion_bdf(n);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(CarpetaBaseDatos, base());
  ASSERT_EQ(serv_.de_clase(ui::ClasePedido::Abrir).size(), 1u);
  EXPECT_EQ(serv_.ultimo().archivo.filtro, "*.CFG|*.CFG");
  EXPECT_FALSE(std::filesystem::exists(host("DBF.CFG")));

  // Read again in the same session: the same database, no second question.
  CarpetaBaseDatos.clear();
  n = 7;
  lee_configuracion_bdf(n);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(CarpetaBaseDatos, base());
  EXPECT_EQ(serv_.de_clase(ui::ClasePedido::Abrir).size(), 1u);

  // A .CFG file that gives no number on its second line: a database with no tests yet.
  reinicia_lectura_ensayos();
  escribe_bytes("otra/VACIA.CFG", "solo una linea\r\n");
  serv_.archivos.push_back(sistema("otra\\VACIA.CFG"));
  n = 7;
  lee_configuracion_bdf(n);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(CarpetaBaseDatos, sistema("otra") + "\\");
  EXPECT_EQ(serv_.de_clase(ui::ClasePedido::Abrir).size(), 2u);
}

// No answer is queued, which stands for a cancelled dialog; both the count and the folder must
// keep their previous values.
TEST_F(PruebaLecturaEnsayos, SinConfiguracionYDialogoCanceladoNadaCambia) {
  CarpetaBaseDatos = "\\antes\\";
  int n = 7;
  lee_configuracion_bdf(n);
  EXPECT_EQ(n, 7);
  EXPECT_EQ(CarpetaBaseDatos, "\\antes\\");
  EXPECT_EQ(serv_.de_clase(ui::ClasePedido::Abrir).size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(host("DBF.CFG")));
}

TEST_F(PruebaLecturaEnsayos, LlenaLasDosListasConUnElementoPorEnsayo) {
  escribe_configuracion(base(), "4");
  ui::Cadenas lista, combo;
  llena_lista_ensayos(lista, combo);
  const ui::Cadenas esperado = {
      "0001 - Pérez, A.; Ruiz, B. - Fisuración de vigas armadas, 1985 V-1",
      "0002 - Gómez, C. - Vigas en T T-2",
      "0003 - Díaz, E. - Tirantes circulares C-3",
      "0004 -  -  I-4",
  };
  EXPECT_EQ(lista, esperado);
  EXPECT_EQ(combo, esperado);
}

// Item numbers have four digits, so 10000 would not fit. Rejection shows one warning and leaves
// both lists empty, without stopping the request.
TEST_F(PruebaLecturaEnsayos, UnNumeroDeEnsayosFueraDeLasListasSeRechaza) {
  for (const std::string numero : {"10000", "-1"}) {
    escribe_configuracion(base(), numero);
    serv_.limpia();
    ui::Cadenas lista, combo;
    llena_lista_ensayos(lista, combo);
    EXPECT_EQ(lista.Count() + combo.Count(), 0);
    ASSERT_EQ(serv_.avisos().size(), 1u);
    EXPECT_EQ(serv_.avisos()[0], "El número de ensayos de DBF.CFG (" + numero +
                                     ") está fuera del rango de las listas (0 a 9999)");
  }
}

// Checks the round trip: 7 is padded to "0007 - A - B - R D", and reading up to the first
// separator gives 7 again.
TEST_F(PruebaLecturaEnsayos, ElNumeroDelElementoSeLeeHastaElSeparador) {
  TEnsayoCrack e;
  e.Autores = "A - B";  // a separator inside the texts does not matter
  e.Referencia = "R";
  e.Denominacion = "D";
  const struct {
    int numero;
    std::string item;
  } casos[] = {{7, "0007 - A - B - R D"},
               {123, "0123 - A - B - R D"},
               {1234, "1234 - A - B - R D"},
               {9999, "9999 - A - B - R D"}};
  for (const auto& c : casos) {
    e.NumeroEnsayo = c.numero;
    EXPECT_EQ(item_ensayo(e), c.item);
    EXPECT_EQ(numero_ensayo_item(c.item), c.numero);
  }
  // An item without a separator is read whole as the number.
  EXPECT_EQ(numero_ensayo_item("12"), 12);
  EXPECT_EQ(termina([] { numero_ensayo_item("Ensayo - 12"); }),
            "Elemento de la lista sin número de ensayo: Ensayo - 12");
}

}  // namespace
}  // namespace cracks
