// Readers of the general blocks of the bridge project data file, over the fixtures cpa/generales_*
// (Windows-1252 CR LF unless named otherwise): a complete slab project, a beam project with LF
// line ends, a UTF-8 file, a file without blocks and three files of malformed fields. Variants of
// single lines (structure words, railway, support length, camber) are written by the tests.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/cpa_generales.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

// How a reading ended: it returned, it halted, or it threw the I/O exception. The tests compare
// this apart from the message, because an I/O exception comes without one.
enum class Fin { Normal, Detencion, ErrorES };

// The accented camber header as Windows-1252 bytes (0xCD is the accented I).
const std::string kCabeceraVia1252 =
    "[TIPO V\xCD"
    "A CONTRAFLECHAS]";

// Points the readers at a data file, either a fixture read where it lies or a few lines written by
// the test, and turns the way a reading ends into a value that can be compared.
class CpaGenerales : public PruebaConCarpeta {
 protected:
  // The base set-up has to come first, since the path taken here is that of its temporary folder.
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    // The trailing backslash is part of the value: expected paths are formed by adding a file name
    // straight to it, and a default folder is compared with it as a whole.
    CarpetaProyecto = sistema() + "\\";
  }
  // The fixture is used in place, not copied, so no test may write to this path.
  static std::string fixture(const std::string& nombre) {
    return ruta_sistema(std::filesystem::path(DATOS_PRUEBA) / "cpa" / nombre);
  }
  // Makes a fixture the current project data file (and the file of the code switch).
  static void usa(const std::string& nombre) { ArchivoDatos = ArchivoCpaZir = fixture(nombre); }
  // Writes a data file of the temporary folder (Windows-1252 bytes, CR LF) and makes it current.
  void usa_lineas(const std::vector<std::string>& lineas) {
    // The first line of a data file is the title of the work, so the lines given by a test start
    // at the second one.
    std::string bytes = "Obra de prueba\r\n";
    for (const auto& l : lineas) bytes += l + "\r\n";
    escribe_bytes("obra.CPA", bytes);
    // Only ArchivoDatos changes here, while a fixture sets ArchivoCpaZir too. Each call overwrites
    // the same obra.CPA, so only the lines of the last call can be read.
    ArchivoDatos = sistema("obra.CPA");
  }
  // Any other exception passes through and fails the test. The code of the I/O exception is
  // checked here, so callers need only compare the ending.
  static Fin ejecuta(const std::function<void()>& lectura) {
    try {
      lectura();
    } catch (const Detencion&) {
      return Fin::Detencion;
    } catch (const ErrorES& e) {
      EXPECT_EQ(e.codigo(), 106);
      return Fin::ErrorES;
    }
    return Fin::Normal;
  }
};

// One complete file goes through the readers one after another, each looking for its own block.
// The outputs start with values that differ from the expected ones, so a reader that writes
// nothing is noticed.
TEST_F(CpaGenerales, LeeCadaBloqueDeUnaLosaCompleta) {
  usa("generales_losa.CPA");
  std::string titulo;
  int vanos = 0, divisor = 0;
  lee_datos_generales(titulo, vanos, divisor);
  EXPECT_EQ(titulo, "Puente losa sobre el río Ebro");
  EXPECT_EQ(vanos, 3);
  EXPECT_EQ(divisor, 12);

  std::string archivo, carpeta;
  // The fourth argument forces the merged file and the fifth allows the notice about an absent
  // option block.
  lee_opciones_cpa(ArchivoDatos, archivo, carpeta, false, true);
  EXPECT_EQ(archivo, "C:\\Obras\\Losa\\losa.CPA");
  EXPECT_EQ(carpeta, "C:\\Obras\\Losa\\Kalmor\\");
  EXPECT_FALSE(CpaImbricado);
  lee_opciones_cpa(ArchivoDatos, archivo, carpeta, true, true);  // merged: the project's file
  // The file has its own option block, yet the forced merge wins and gives the fixed name in the
  // project folder.
  EXPECT_EQ(archivo, CarpetaProyecto + "RUd_IAP_IAPF.CPA");

  int tipo = -1, codigo = -1;
  std::string barra;
  lee_tipo_de_puente(ArchivoDatos, tipo, codigo, barra);
  EXPECT_EQ(tipo, 0);
  EXPECT_EQ(codigo, 2);
  EXPECT_EQ(barra, "Tipo de Puente: Puente LOSA");

  TablaFija<double, 1, 13> c;
  lee_caracteristicas_materiales(c);
  // The table counts from 1 and this array from 0, hence the k - 1 below.
  const std::array<double, 13> esperados = {1.5,  1.15, 250,   300,  350, 0.2, 2.5,
                                            5100, 4600, 2.1e6, 1.35, 1.5, 1.0};
  for (int k = 1; k <= 13; ++k) EXPECT_DOUBLE_EQ(c[k], esperados[k - 1]) << "valor " << k;

  TMaterialesCpa m;
  lee_materiales_cpa(ArchivoDatos, m);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(m.enteros[k], k);
  // The extra parentheses around the array keep the commas inside its braces from being taken as
  // separators between macro arguments. The array comparisons further down are wrapped for the
  // same reason.
  for (int k = 1; k <= 5; ++k)
    EXPECT_DOUBLE_EQ(m.reales[k], (std::array{21000000.0, 0.25, 1.0e-5, 2.5, 7.5}[k - 1]));

  int modelo = 0;
  lee_modelo_Ec(modelo);
  EXPECT_EQ(modelo, 5);

  double retraccion = 0, fluencia = 0, envejecimiento = 0;
  lee_parametros_reologicos(retraccion, fluencia, envejecimiento);
  EXPECT_EQ((std::array{retraccion, fluencia, envejecimiento}), (std::array{400.0, 2.0, 0.75}));

  int pretensado = -1;
  lee_pretensado("", pretensado);
  EXPECT_EQ(pretensado, 1);
  // This reader has no output argument; its answer is left in the global NormativaAashto. The
  // railway reader likewise leaves its yes or no in PuenteFFCC, next to its three outputs.
  lee_normativa_aashto();
  EXPECT_TRUE(NormativaAashto);
  bool sismo = false;
  lee_considera_sismo(sismo);
  EXPECT_TRUE(sismo);

  int entero = 0;
  double real = 0;
  std::string tren;
  lee_ffcc("", entero, real, tren);
  EXPECT_TRUE(PuenteFFCC);
  EXPECT_EQ(entero, 2);
  EXPECT_DOUBLE_EQ(real, 22.5);
  EXPECT_EQ(tren, "UIC71");

  int flecha = 0, via = 0;
  lee_tipo_puente_flecha(ArchivoDatos, flecha);
  EXPECT_EQ(flecha, 2);
  lee_tipo_via_contraflechas(ArchivoDatos, via);  // the accented header in Windows-1252
  EXPECT_EQ(via, 2);

  double peso = 0, coef_sc = 0, coef_carro = 0;
  bool marca = false;
  lee_peso_rigidizadores(ArchivoDatos, "", peso);
  EXPECT_DOUBLE_EQ(peso, 75.5);
  // A log is named although nothing should be written to it, so the check that the file does not
  // exist has something to prove.
  lee_coeficientes_sobrecargas(ArchivoDatos, sistema("ZIR.LOG"), coef_sc, coef_carro, marca);
  EXPECT_TRUE(marca);
  EXPECT_DOUBLE_EQ(coef_sc, 1.2);
  EXPECT_DOUBLE_EQ(coef_carro, 1.1);
  EXPECT_FALSE(std::filesystem::exists(host("ZIR.LOG")));  // found blocks log nothing

  std::array<double, 2> entrega{};
  lee_entrega_tablero(entrega);
  EXPECT_EQ(entrega, (std::array{0.6, 0.8}));

  // Three phases; the second has no block, and the pairs of the third run over two lines.
  proceso_losa losa;
  // The ages belong to beam bridges. For a slab they must still be -1 after the reading, which is
  // checked at the end.
  std::array<double, 3> edades{-1, -1, -1};
  // The reader works out the kind of structure from the same data file, so the caller passes no
  // kind and gets either phases or ages filled in.
  lee_proceso_constructivo_vigas(losa, edades, barra);
  ASSERT_EQ(losa.num_fases, 3);
  // A phase without blocks keeps its place in the numbering, so the third phase is stored at 3 and
  // not moved up to 2.
  EXPECT_EQ((std::array{losa.num_bloques[1], losa.num_bloques[2], losa.num_bloques[3]}),
            (std::array{2, 0, 3}));
  EXPECT_EQ((std::array{losa.fecha_hormigonado[2], losa.fecha_tesado[2], losa.fecha_hormigonado[3],
                        losa.fecha_tesado[3]}),
            (std::array{14.0, 42.0, 28.0, 56.0}));
  // The first index is the phase and the second the block within it. Block 3 of phase 3, for
  // instance, runs from bar 31 to bar 40.
  EXPECT_EQ((std::array{losa.barra_inicial[1][2], losa.barra_final[1][2], losa.barra_inicial[3][2],
                        losa.barra_final[3][2], losa.barra_inicial[3][3], losa.barra_final[3][3]}),
            (std::array{11, 20, 26, 30, 31, 40}));
  EXPECT_EQ(edades, (std::array{-1.0, -1.0, -1.0}));
  EXPECT_TRUE(avisos().textos().empty());
}

// Same readers on a file whose lines end with LF alone. A reader that counted on CR LF would lose
// headers or keep wrong line ends here.
TEST_F(CpaGenerales, LeeUnProyectoDeVigasConSaltosLf) {
  usa("generales_vigas_lf.CPA");
  std::string archivo, carpeta;
  lee_opciones_cpa(ArchivoDatos, archivo, carpeta, false, true);
  // The file name is taken as written, with no folder put in front.
  EXPECT_EQ(archivo, "vigas.CPA");
  EXPECT_EQ(carpeta, CarpetaProyecto);  // an empty folder line

  // The kind of the first 20 characters leaves the code alone; the beam ages are read.
  int tipo = -1, codigo = 7;
  std::string barra;
  lee_tipo_de_puente(ArchivoDatos, tipo, codigo, barra);
  EXPECT_EQ(tipo, 1);
  EXPECT_EQ(codigo, 7);
  proceso_losa losa;
  std::array<double, 3> edades{};
  lee_proceso_constructivo_vigas(losa, edades, barra);
  EXPECT_EQ(edades, (std::array{28.0, 60.0, 90.0}));
  // For a beam bridge the phases of the slab record are left at zero, the reverse of the slab
  // project above, where the ages are the part left alone.
  EXPECT_EQ(losa.num_fases, 0);
  EXPECT_EQ(barra, "Tipo de Puente: Puente de VIGAS");

  int modelo = 0;
  lee_modelo_Ec(modelo);
  EXPECT_EQ(modelo, 3);

  // "Sí" is not a yes: the railway values are -1000 and the text stays.
  PuenteFFCC = true;
  int entero = 0;
  double real = 0;
  std::string tren = "previo";
  lee_ffcc("", entero, real, tren);
  EXPECT_FALSE(PuenteFFCC);
  EXPECT_EQ(entero, -1000);
  EXPECT_DOUBLE_EQ(real, -1000.0);
  EXPECT_EQ(tren, "previo");

  std::array<double, 2> entrega{};
  lee_entrega_tablero(entrega);  // "0.7 abc"
  // A second length that is not a number is no error: the first one serves for both ends. When the
  // first is the malformed one, as in "abc 0.7", the reading halts instead.
  EXPECT_EQ(entrega, (std::array{0.7, 0.7}));

  // The accented header is the last line, without a break: found, its line reads "x".
  int via = 0;
  lee_tipo_via_contraflechas(ArchivoDatos, via);
  EXPECT_EQ(via, 3);
  EXPECT_TRUE(avisos().textos().empty());
}

// The expected texts are written as in the Windows-1252 tests, so the encoding of the file must
// make no difference to the title, to the search for an accented header or to the label of the
// structure.
TEST_F(CpaGenerales, LeeUnArchivoEnUtf8) {
  usa("generales_via_utf8.CPA");
  std::string titulo;
  lee_titulo_obra(titulo);
  EXPECT_EQ(titulo, "Puente bijácena guardado en UTF-8");
  int via = 0;
  lee_tipo_via_contraflechas(ArchivoDatos, via);
  EXPECT_EQ(via, 1);
  int tipo = -1, codigo = -1;
  std::string barra;
  lee_tipo_de_puente(ArchivoDatos, tipo, codigo, barra);
  EXPECT_EQ(tipo, 4);
  EXPECT_EQ(codigo, 4);
  EXPECT_EQ(barra, "Tipo de Puente: Puente MIXTO tipo BIJÁCENA");
}

// Separates the blocks that may be absent, each with its default, from those without which the
// reading halts. A few readers also have side effects, a log or a warning, and these are checked
// one by one.
TEST_F(CpaGenerales, SinBloquesDaLosValoresPorDefectoYDetieneLosObligatorios) {
  usa("generales_vacio.CPA");
  std::string titulo;
  int vanos = 0, divisor = 0;
  lee_datos_generales(titulo, vanos, divisor);
  EXPECT_EQ(titulo, "Obra sin bloques generales");
  // Without its block the bridge has 1 span and a divisor of 10.
  EXPECT_EQ(vanos, 1);
  EXPECT_EQ(divisor, 10);

  double retraccion = 0, fluencia = 0, envejecimiento = 0;
  lee_parametros_reologicos(retraccion, fluencia, envejecimiento);
  EXPECT_EQ((std::array{retraccion, fluencia, envejecimiento}), (std::array{350.0, 2.5, 0.8}));
  // Starting at 9, a value that is none of the defaults, shows that the defaults are written and
  // not just left in place.
  int pretensado = 9, flecha = 9, via = 9, entero = 0;
  lee_pretensado("", pretensado);
  lee_tipo_puente_flecha(ArchivoDatos, flecha);
  lee_tipo_via_contraflechas(ArchivoDatos, via);
  EXPECT_EQ((std::array{pretensado, flecha, via}), (std::array{0, 1, 1}));
  // All three switches start on, so an absent block must turn them off actively. A value kept from
  // a previously read project would otherwise survive.
  NormativaAashto = PuenteFFCC = true;
  bool sismo = true;
  lee_normativa_aashto();
  lee_considera_sismo(sismo);
  double real = 0;
  std::string tren = "previo";
  lee_ffcc("", entero, real, tren);
  EXPECT_FALSE(NormativaAashto || PuenteFFCC || sismo);
  EXPECT_EQ(entero, -1000);
  // The railway reader sets its numbers to -1000 when there is no railway, but does not touch the
  // text.
  EXPECT_EQ(tren, "previo");
  EXPECT_TRUE(avisos().textos().empty());

  // Missing stiffener weight and live-load factors: defaults and, with no log named, no log.
  double peso = 0, coef_sc = 0, coef_carro = 0;
  // The flag tells whether the factors came from the file. It starts as true so that the reader
  // has to clear it.
  bool marca = true;
  lee_peso_rigidizadores(ArchivoDatos, "", peso);
  lee_coeficientes_sobrecargas(ArchivoDatos, "", coef_sc, coef_carro, marca);
  EXPECT_DOUBLE_EQ(peso, 50.0);
  EXPECT_FALSE(marca);
  EXPECT_EQ((std::array{coef_sc, coef_carro}), (std::array{1.0, 1.0}));
  EXPECT_FALSE(std::filesystem::exists(host("ZIR.LOG")));
  EXPECT_TRUE(avisos().textos().empty());
  // With a log named: the defaults again and two log lines each.
  peso = coef_sc = coef_carro = 0;
  marca = true;
  lee_peso_rigidizadores(ArchivoDatos, CarpetaProyecto + "ZIR.LOG", peso);
  lee_coeficientes_sobrecargas(ArchivoDatos, CarpetaProyecto + "ZIR.LOG", coef_sc, coef_carro,
                               marca);
  EXPECT_DOUBLE_EQ(peso, 50.0);
  EXPECT_FALSE(marca);
  EXPECT_EQ((std::array{coef_sc, coef_carro}), (std::array{1.0, 1.0}));
  // Both readers write to the same log, and the second adds its lines after those of the first.
  // The comparison is by bytes, so it covers the CR LF ends and the two decimals of the factors
  // too.
  EXPECT_EQ(lee_bytes("ZIR.LOG"),
            "cabecera [d PESO RIG. Y DIAG. KG/M2] no encontrada\r\n"
            "Se toma PesoRigDiag=50 kg/cm2\r\n"
            "cabecera [d COEFICIENTES MULTIPLICADORES DE SOBRECARGAS] no encontrada\r\n"
            "Se toma CoefMultsc=1.00 y CoefMultCarro=1.00\r\n");
  // A log that cannot be written is reported; the defaults still hold and nothing halts.
  lee_coeficientes_sobrecargas(ArchivoDatos, sistema("sin_carpeta\\ZIR.LOG"), coef_sc, coef_carro,
                               marca);
  EXPECT_EQ(coef_sc, 1.0);
  // Only the number of warnings is compared, not their text.
  EXPECT_EQ(avisos().textos().size(), 1u);
  // The check after the next reading expects no warnings at all, so this one has to be removed
  // first.
  avisos_registrados().limpia();

  // No option block: the merged file in the project folder, with or without the message.
  std::string archivo, carpeta;
  // The same reading twice: with the last argument false the fallback is silent, with true it is
  // announced. The resulting file and folder are checked after the second.
  lee_opciones_cpa(ArchivoDatos, archivo, carpeta, false, false);
  EXPECT_TRUE(avisos().textos().empty());
  lee_opciones_cpa(ArchivoDatos, archivo, carpeta, false, true);
  EXPECT_TRUE(CpaImbricado);
  EXPECT_EQ(archivo, CarpetaProyecto + "RUd_IAP_IAPF.CPA");
  EXPECT_EQ(carpeta, CarpetaProyecto);
  EXPECT_EQ(ultimo_aviso(),
            "No se encontró la cabecera **OPC. Se utiliza CPA IMbricado y se genera obras de "
            "KALMOR en el directorio de la obra");

  // No structure block either: a warning, kind and code unchanged.
  int tipo = 7, codigo = 8;
  std::string barra = "previa";
  lee_tipo_de_puente(ArchivoDatos, tipo, codigo, barra);
  // An unknown structure is only warned about, so a caller that ignores the warning goes on with
  // the kind and code it had before.
  EXPECT_EQ((std::array{tipo, codigo}), (std::array{7, 8}));
  EXPECT_EQ(barra, "previa");
  EXPECT_EQ(ultimo_aviso(),
            "Error en definición de tipo de estructura. No se encuentran cabeceras "
            "**TIPO_DE_ESTRUCTURA ni **CODIGO_DEF_SECCIONES Unidad: lsteleedp; Subrutina: "
            "lee_tipo_de_puente");

  // Required blocks halt.
  TablaFija<double, 1, 13> c;
  TMaterialesCpa m;
  int modelo = 0;
  std::array<double, 2> entrega{};
  proceso_losa losa;
  std::array<double, 3> edades{};
  // Each header is paired with its reader, which allows one loop to build the expected message.
  // The lambdas refer to the variables above, which must outlive the loop.
  const std::vector<std::pair<std::string, std::function<void()>>> obligatorios = {
      {"**CARACTERISTICAS_MATERIALES", [&] { lee_caracteristicas_materiales(c); }},
      {"**MATERIALES", [&] { lee_materiales_cpa(ArchivoDatos, m); }},
      {"**MODELO_EC", [&] { lee_modelo_Ec(modelo); }},
      {"**ENTREGA", [&] { lee_entrega_tablero(entrega); }},
      {"**PROCESO_CONSTRUCTIVO", [&] { lee_proceso_constructivo_vigas(losa, edades, barra); }},
  };
  for (const auto& [cab, lectura] : obligatorios) {
    EXPECT_EQ(ejecuta(lectura), Fin::Detencion) << cab;
    // The path is compared in its form for display, which ruta_pantalla gives, and not in the form
    // used to open the file.
    EXPECT_EQ(ultimo_aviso(),
              "No se encontró " + cab + " en " + ruta_pantalla(fixture("generales_vacio.CPA")));
  }
}

// Malformed fields end in one of two ways, and the table records which: readers with a message of
// their own show it and halt, the others let the I/O exception out with nothing shown.
TEST_F(CpaGenerales, CampoMalEscritoMuestraSuMensajeYDetiene) {
  // Outputs for all the cases. They are reused freely, so a kind may receive a divisor; none of
  // them is checked afterwards.
  std::string titulo, barra, tren;
  int entero = 0, tipo = 0, codigo = 0;
  double real = 0, r2 = 0, r3 = 0;
  bool marca = false;
  TablaFija<double, 1, 13> c;
  TMaterialesCpa m;
  std::array<double, 2> entrega{};
  std::array<double, 3> edades{};
  proceso_losa losa;
  struct Caso {
    std::string archivo;
    std::function<void()> lectura;
    Fin fin;
    std::string mensaje;  // the last message shown ("" when none)
  };
  // A reader stops at its first bad field, so one file can show only one failure per block. The
  // three rheological parameters therefore need three files: shrinkage fails in the first, creep
  // in the second and ageing in the third.
  const std::vector<Caso> casos = {
      {"generales_mal_1.CPA", [&] { lee_datos_generales(titulo, entero, tipo); }, Fin::Detencion,
       "Error en lectura de número de vanos en **DATOS_GENERALES Rutina: lee_datos_generales - "
       "Unidad: lstleedp"},
      {"generales_mal_2.CPA", [&] { lee_datos_generales(titulo, entero, tipo); }, Fin::Detencion,
       "Error en lectura del divisor de vanos en **DATOS_GENERALES Rutina: lee_datos_generales - "
       "Unidad: lstleedp"},
      {"generales_mal_1.CPA", [&] { lee_tipo_de_puente(ArchivoDatos, tipo, codigo, barra); },
       Fin::Detencion,
       "Error en definición de tipo de estructura (LOSA). Cabecera: **TIPO_DE_ESTRUCTURA; Unidad: "
       "lstleedp; subrutina: lee_tipo_de_puente"},
      {"generales_mal_1.CPA", [&] { lee_caracteristicas_materiales(c); }, Fin::ErrorES, ""},
      {"generales_mal_1.CPA", [&] { lee_materiales_cpa(ArchivoDatos, m); }, Fin::Detencion,
       "ERROR leyendo datos en **MATERIALES"},
      {"generales_mal_1.CPA", [&] { lee_modelo_Ec(entero); }, Fin::Detencion,
       "Error al leer el modelo de Ec que se ha definido en **MODELO_EC en lee_modelo_Ec - Unidad "
       "lstleedp"},
      {"generales_mal_1.CPA", [&] { lee_parametros_reologicos(real, r2, r3); }, Fin::Detencion,
       "Error en lectura de deformación de retracción en **PARAMETROS_REOLOGICOS Rutina: "
       "lee_parametros_reologicos - Unidad: lstleedp"},
      {"generales_mal_2.CPA", [&] { lee_parametros_reologicos(real, r2, r3); }, Fin::Detencion,
       "Error en lectura de coeficiente de fluencia en **PARAMETROS_REOLOGICOS Rutina: "
       "lee_parametros_reologicos - Unidad: lstleedp"},
      {"generales_mal_3.CPA", [&] { lee_parametros_reologicos(real, r2, r3); }, Fin::Detencion,
       "Error en lectura de coeficiente de envejecimiento en **PARAMETROS_REOLOGICOS Rutina: "
       "lee_parametros_reologicos - Unidad: lstleedp"},
      {"generales_mal_1.CPA", [&] { lee_pretensado("", entero); }, Fin::ErrorES, ""},
      {"generales_mal_1.CPA", [&] { lee_considera_sismo(marca); }, Fin::Detencion,
       "Error al leer **CONSIDERA_SISMO"},
      {"generales_mal_1.CPA", [&] { lee_ffcc("", entero, real, tren); }, Fin::ErrorES, ""},
      {"generales_mal_1.CPA", [&] { lee_peso_rigidizadores(ArchivoDatos, "", real); },
       Fin::Detencion, "Error en lectura en [d PESO RIG. Y DIAG. KG/M2]"},
      {"generales_mal_1.CPA",
       [&] { lee_coeficientes_sobrecargas(ArchivoDatos, "x.LOG", real, r2, marca); }, Fin::ErrorES,
       ""},
      {"generales_mal_1.CPA", [&] { lee_entrega_tablero(entrega); }, Fin::Detencion,
       "Error Leyendo la Entrega del Tablero. Linea abc 0.7"},
      {"generales_mal_2.CPA", [&] { lee_proceso_constructivo_vigas(losa, edades, barra); },
       Fin::Detencion, "Número de fases no válido en **PROCESO_CONSTRUCTIVO: 45 (máximo 44)"},
      {"generales_mal_3.CPA", [&] { lee_proceso_constructivo_vigas(losa, edades, barra); },
       Fin::Detencion,
       "Puente de Vigas: Error al leer la edad de tesado en **PROCESO_CONSTRUCTIVO"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.archivo + " / " + caso.mensaje);
    // Without this, a case that expects no message would see the one left by the case before it.
    avisos_registrados().limpia();
    // The file has to be set before the reading runs, because the lambdas look at ArchivoDatos
    // only when called.
    usa(caso.archivo);
    EXPECT_EQ(ejecuta(caso.lectura), caso.fin);
    EXPECT_EQ(ultimo_aviso(), caso.mensaje);
  }

  // A model outside 1 to 5 only warns; the value stays as read.
  avisos_registrados().limpia();
  usa("generales_mal_2.CPA");
  int modelo = 0;
  lee_modelo_Ec(modelo);
  // The range check does not correct or refuse the model, so callers can receive a number outside
  // 1 to 5.
  EXPECT_EQ(modelo, 7);
  EXPECT_EQ(ultimo_aviso(),
            "Modelo de Ec no válido en **MODELO_EC (modelos 1 a 5) Rutina: lee_modelo_Ec - "
            "Unidad: lstleedp. Linea: 7");
}

// The structure can be given by a word or by a code under another header. Each case checks the
// three outputs together, since some lines change only part of them.
TEST_F(CpaGenerales, TipoDeEstructuraPorPalabrasYCodigos) {
  struct Caso {
    std::vector<std::string> lineas;  // Windows-1252 bytes
    int tipo, codigo;
    std::string barra;  // "-" when left alone
  };
  // Case does not matter in the words, and only the first 20 characters are searched: 16 letters
  // before "VIGA" make it end at 20 and it is found, 17 make it end at 21 and it is not. A slab
  // with the number -3 gets code 1. Code 5 is stored, but brings neither a kind nor a label. The
  // labels found by code are written differently from those found by word, so they cannot share
  // one constant.
  const std::vector<Caso> casos = {
      {{"**TIPO_DE_ESTRUCTURA", "MIXTO-BIJACENA"},
       4,
       4,
       "Tipo de Puente: Puente MIXTO tipo BIJÁCENA"},
      {{"**TIPO_DE_ESTRUCTURA", "Mixto"}, 2, 3, "Tipo de Puente: Puente MIXTO tipo CAJÓN"},
      {{"**TIPO_DE_ESTRUCTURA", "Caj\xF3n"}, 3, 9, "Tipo de Puente: Paso inferior - CAJÓN"},
      {{"**TIPO_DE_ESTRUCTURA", "losa -3"}, 0, 1, "Tipo de Puente: Puente LOSA"},
      {{"**TIPO_DE_ESTRUCTURA", "Tablero VIGA"}, -1, 9, "-"},           // only field 1 counts
      {{"**TIPO_DE_ESTRUCTURA", "xxxxxxxxxxxxxxxxxVIGA"}, -1, 9, "-"},  // ends at character 21
      {{"**TIPO_DE_ESTRUCTURA", "xxxxxxxxxxxxxxxxVIGA"}, 1, 9, "Tipo de Puente: Puente de VIGAS"},
      {{"**CODIGO_DEF_SECCIONES", "2"}, 0, 2, "Tipo de Puente: Puente LOSA"},
      {{"**CODIGO_DEF_SECCIONES", "3"}, 2, 3, "Tipo de Puente: Puente MIXTO Cajón"},
      {{"**CODIGO_DEF_SECCIONES", "4"}, 4, 4, "Tipo de Puente: Puente MIXTO Bijácena"},
      {{"**CODIGO_DEF_SECCIONES", "5"}, -1, 5, "-"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.lineas[1]);
    usa_lineas(caso.lineas);
    // Reset in every pass to the values the table uses for "left alone": -1, 9 and "-".
    int tipo = -1, codigo = 9;
    std::string barra = "-";
    lee_tipo_de_puente(ArchivoDatos, tipo, codigo, barra);
    EXPECT_EQ(tipo, caso.tipo);
    EXPECT_EQ(codigo, caso.codigo);
    EXPECT_EQ(barra, caso.barra);
  }
  EXPECT_TRUE(avisos().textos().empty());

  // A code that is not a number halts, unlike the unknown number 5 above, which is accepted
  // without a warning.
  usa_lineas({"**CODIGO_DEF_SECCIONES", "tres"});
  int tipo = 0, codigo = 0;
  std::string barra;
  EXPECT_EQ(ejecuta([&] { lee_tipo_de_puente(ArchivoDatos, tipo, codigo, barra); }),
            Fin::Detencion);
  EXPECT_EQ(ultimo_aviso(),
            "Error en definición de tipo de estructura Cabecera: **CODIGO_DEF_SECCIONES; Unidad: "
            "lstleedp; subrutina: lee_tipo_de_puente");
}

// Short files made on the spot, one block each, to try the spellings and gaps that a single line
// allows.
TEST_F(CpaGenerales, VariantesDeUnaLinea) {
  // Railway switch: only "Si", "si" and "SI" read the two lines after it.
  for (const std::string si : {"Si", "si", "SI", "S\xED", "S", "no"}) {
    // The two lines after the switch are valid in every case, so the outputs depend on the switch
    // alone. For the last three words they have to be ignored.
    usa_lineas({"**FFCC", si, "3 12.5", "LM71 x"});
    int entero = 0;
    double real = 0;
    std::string tren = "-";
    lee_ffcc("", entero, real, tren);
    const bool es_si = si == "Si" || si == "si" || si == "SI";
    EXPECT_EQ(PuenteFFCC, es_si) << si;
    EXPECT_EQ(entero, es_si ? 3 : -1000) << si;
    EXPECT_DOUBLE_EQ(real, es_si ? 12.5 : -1000.0) << si;
    // Only the first word of the line is the train: "LM71 x" gives "LM71".
    EXPECT_EQ(tren, es_si ? "LM71" : "-") << si;
  }

  // Deck support length.
  const std::vector<std::pair<std::string, std::array<double, 2>>> entregas = {
      {"", {0.5, 0.5}}, {"0.7", {0.7, 0.7}}, {"0.7 abc", {0.7, 0.7}}, {"  0.7   0.9 ", {0.7, 0.9}}};
  // An empty line gives 0.5 at both ends, a single number serves for both, and blanks around or
  // between the numbers do not count.
  for (const auto& [linea, esperada] : entregas) {
    usa_lineas({"**ENTREGA", linea});
    std::array<double, 2> entrega{};
    lee_entrega_tablero(entrega);
    EXPECT_EQ(entrega, esperada) << linea;
  }

  // Camber track kind and deflection limit.
  const std::vector<std::pair<std::string, int>> vias = {
      {"a X", 1}, {"B R", 2}, {"B r", 2}, {"B X", 3}, {"", 3}};
  // An "a" settles the result as 1 whatever follows it. With "B" the second letter decides: R in
  // either case gives 2, another letter 3. An empty line also gives 3, not an error.
  for (const auto& [linea, esperado] : vias) {
    usa_lineas({kCabeceraVia1252, linea});
    int via = 0;
    lee_tipo_via_contraflechas(ArchivoDatos, via);
    EXPECT_EQ(via, esperado) << linea;
  }
  // Only the word for a footbridge gives 2. Anything else tried here, an empty line included,
  // falls back to 1.
  for (const auto& [linea, esperado] :
       std::vector<std::pair<std::string, int>>{{"pasarela", 2}, {"Carretera", 1}, {"", 1}}) {
    usa_lineas({"[PUENTE DE CARRETERA O PASARELA (LIM FLECHA)]", linea});
    int flecha = 0;
    lee_tipo_puente_flecha(ArchivoDatos, flecha);
    EXPECT_EQ(flecha, esperado) << linea;
  }

  // Options: a blank folder line is the project folder; a folder ended by "\" stays.
  for (const auto& [linea, esperada] : std::vector<std::pair<std::string, std::string>>{
           {"   ", CarpetaProyecto}, {"D:\\K\\", "D:\\K\\"}}) {
    usa_lineas({"**OPC", "a.CPA", linea});
    std::string archivo, carpeta;
    lee_opciones_cpa(ArchivoDatos, archivo, carpeta, false, true);
    EXPECT_EQ(carpeta, esperada);
  }
  // The option block as the last line: both lines empty, no crash.
  escribe_bytes("opc.CPA", "Obra\r\n**OPC");
  // Starts as "-" to show that the name is really emptied. The folder, in contrast, falls back to
  // the project folder, as it does for a blank line.
  std::string archivo = "-", carpeta;
  lee_opciones_cpa(sistema("opc.CPA"), archivo, carpeta, false, true);
  EXPECT_EQ(archivo, "");
  EXPECT_EQ(carpeta, CarpetaProyecto);
}

// The content of the construction block depends on the kind of structure: three ages for beams,
// phases with blocks for a slab, nothing for the rest. Each is tried at its limits.
TEST_F(CpaGenerales, EdadesDeVigasYBloquesDeLosa) {
  struct Caso {
    std::string linea;
    std::string mensaje;  // "" when read
  };
  // The fields are counted before they are converted, so a line with two good numbers is skipped
  // whole, without storing the first two and without a message. With three fields, each age has
  // its own message.
  const std::vector<Caso> vigas = {
      {"28 60", ""},  // fewer than three fields: ages unchanged
      {"28 abc 90",
       "Puente de Vigas: Error al leer la edad de hormigonado de la losa en "
       "**PROCESO_CONSTRUCTIVO"},
      {"28 60 abc",
       "Puente de Vigas: Error al leer la edad de aplicación de lacarga muerta "
       "**PROCESO_CONSTRUCTIVO"},
  };
  for (const Caso& caso : vigas) {
    avisos_registrados().limpia();
    usa_lineas({"**TIPO_DE_ESTRUCTURA", "VIGA", "**PROCESO_CONSTRUCTIVO", caso.linea});
    proceso_losa losa;
    // Three different values, so an age that was changed or moved to another place would be
    // noticed.
    std::array<double, 3> edades{1, 2, 3};
    std::string barra;
    const Fin fin = ejecuta([&] { lee_proceso_constructivo_vigas(losa, edades, barra); });
    EXPECT_EQ(fin, caso.mensaje.empty() ? Fin::Normal : Fin::Detencion) << caso.linea;
    // The ages are compared only for the line that reads without error; what a halted reading
    // leaves in them is not fixed by this test.
    if (caso.mensaje.empty()) {
      EXPECT_EQ(edades, (std::array{1.0, 2.0, 3.0}));
    }
    EXPECT_EQ(ultimo_aviso(), caso.mensaje);
  }

  // A slab phase with more blocks than the record holds halts before writing them.
  usa_lineas({"**TIPO_DE_ESTRUCTURA", "LOSA 1", "**PROCESO_CONSTRUCTIVO", "1", "0 28", "44"});
  proceso_losa losa;
  std::array<double, 3> edades{};
  std::string barra;
  EXPECT_EQ(ejecuta([&] { lee_proceso_constructivo_vigas(losa, edades, barra); }), Fin::Detencion);
  EXPECT_EQ(ultimo_aviso(),
            "Número de bloques no válido en **PROCESO_CONSTRUCTIVO, fase 1: 44 (máximo 43)");

  // Other kinds read nothing from the block.
  usa_lineas({"**TIPO_DE_ESTRUCTURA", "MIXTO", "**PROCESO_CONSTRUCTIVO", "abc"});
  EXPECT_EQ(ejecuta([&] { lee_proceso_constructivo_vigas(losa, edades, barra); }), Fin::Normal);
}

// With the trace on, the readers leave a line in the log for each file they open, and one more for
// the header when the block is required.
TEST_F(CpaGenerales, TrazaEnZirLogLasCabecerasObligatorias) {
  usa("generales_losa.CPA");
  // The expected log lies in the temporary folder, so the listing folder is pointed there before
  // the trace is switched on and before the first reading.
  CarpetaListado = sistema() + "\\";
  // The title appears in the search line, "Obra: Losa", so it is set by hand here and not read
  // from the file.
  TituloObra = "Losa";
  TrazaZir = true;
  int modelo = 0;
  double retraccion = 0, fluencia = 0, envejecimiento = 0;
  lee_modelo_Ec(modelo);
  lee_parametros_reologicos(retraccion, fluencia, envejecimiento);  // optional: no search line
  // The first two lines belong to the model reader, opening and search. The third is the opening
  // by the rheological reader, which adds no search line. The whole log is compared, so an extra
  // line or another order would fail.
  EXPECT_EQ(lee_bytes("ZIR.LOG"), "Abriendo archivo " + ArchivoDatos + "...\r\n" +
                                      "Obra: Losa Buscando cabecera **MODELO_EC...\r\n" +
                                      "Abriendo archivo " + ArchivoDatos + "...\r\n");
}

}  // namespace
