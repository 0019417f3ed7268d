// The summing of frame-program result tables: the value-by-value combination of up to five files
// ("Y" adds, "O" keeps the larger magnitude signed like the running sum), the G and Q output
// formats, whole tables summed over hand-made inputs in the frame program's layouts (12 heading
// lines and six value columns for G, 13 and five for Q), the set-up file written and read back, a
// destination folder that holds an input, and names too short to have a kind. Expected values are
// worked by hand from the combination rules.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "bridges/composite/suma_tablas_km.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

using namespace bridges::composite;
using SumaOp = OperadorSuma;

// ---- combination of one value -------------------------------------------------------------

struct SumaCasoCombinacion {
  const char* que;
  double a;
  std::array<double, 4> otros;
  OperadoresSuma ops;
  double esperado;
};

TEST(SumaCombinacion, CadaOperadorCombinaLosValoresComoDicenSusReglas) {
  const double a = 5, b = -8, c = 2, d = 7, e = -11;
  const std::vector<SumaCasoCombinacion> casos{
      {"solo el principal", a, {b, c, d, e}, {SumaOp::Nada, SumaOp::Nada, SumaOp::Nada, SumaOp::Nada}, a},
      {"2 Y: a + b", a, {b, c, d, e}, {SumaOp::Y, SumaOp::Nada, SumaOp::Nada, SumaOp::Nada}, a + b},
      {"2 O: 5 y -8 dan 8", 5, {-8, 0, 0, 0}, {SumaOp::O, SumaOp::Nada, SumaOp::Nada, SumaOp::Nada}, 8},
      {"2 O: -5 y 3 dan -5", -5, {3, 0, 0, 0}, {SumaOp::O, SumaOp::Nada, SumaOp::Nada, SumaOp::Nada}, -5},
      {"2 y 3 Y: a + b + c", a, {b, c, d, e}, {SumaOp::Y, SumaOp::Y, SumaOp::Nada, SumaOp::Nada}, a + b + c},
      {"2 O, 3 Y: c + signo(a + c) max(|a|, |b|)", a, {b, c, d, e},
       {SumaOp::O, SumaOp::Y, SumaOp::Nada, SumaOp::Nada}, c + 8},
      {"2 O, 3 Y con a + c negativo", 1, {4, -6, 0, 0}, {SumaOp::O, SumaOp::Y, SumaOp::Nada, SumaOp::Nada},
       -6 - 4},
      {"2 Y, 3 O: a + signo(a) max(|b|, |c|)", -3, {2, -9, 0, 0},
       {SumaOp::Y, SumaOp::O, SumaOp::Nada, SumaOp::Nada}, -3 - 9},
      {"2 Nada, 3 Y: a + c", a, {b, c, d, e}, {SumaOp::Nada, SumaOp::Y, SumaOp::Nada, SumaOp::Nada}, a + c},
      {"2 Nada, 3 O: a", a, {b, c, d, e}, {SumaOp::Nada, SumaOp::O, SumaOp::Nada, SumaOp::Nada}, a},
      {"todos Y: la suma de los cinco", a, {b, c, d, e}, {SumaOp::Y, SumaOp::Y, SumaOp::Y, SumaOp::Y},
       a + b + c + d + e},
      {"todos O: la mayor magnitud, con el signo de a", a, {b, c, d, e},
       {SumaOp::O, SumaOp::O, SumaOp::O, SumaOp::O}, 11},
      {"4 O, 5 Y: a + b + e + signo(a + e) max(|c|, |d|)", a, {b, c, d, e},
       {SumaOp::Y, SumaOp::Y, SumaOp::O, SumaOp::Y}, a + b + e - 7},
  };
  for (const SumaCasoCombinacion& caso : casos)
    EXPECT_DOUBLE_EQ(combina_valores_km(caso.a, caso.otros, caso.ops), caso.esperado) << caso.que;
}

// ---- formats and kinds ----------------------------------------------------------------------

TEST(SumaFormato, LosValoresGyQSeEscribenConSuAnchoYSusDecimales) {
  const std::vector<std::tuple<char, double, std::string>> casos{
      {'G', 12345.678, "   12345.7"},  {'G', 9999.5, "  9999.500"},
      {'G', -10000, "  -10000.0"},    {'G', 0.0, "     0.000"},
      {'G', -0.0, "     0.000"},      {'G', 123456789.0, "123456789.0"},
      {'Q', 1.5, "      1.500"},    {'Q', 12345.678, "  12345.678"},
      {'Q', -2.25, "     -2.250"},
  };
  for (const auto& [letra, valor, texto] : casos)
    EXPECT_EQ(formatea_valor_km(letra, valor), texto) << letra << " " << valor;
}

TEST(SumaFormato, LaClaseDeUnaTablaLaDaSuSegundoCaracterEnMayusculas) {
  ASSERT_TRUE(clase_tabla_km("!GINDI.002"));
  EXPECT_EQ(clase_tabla_km("!GINDI.002")->lineas_cabecera, 12);
  EXPECT_EQ(clase_tabla_km("!GINDI.002")->columnas, 6);
  ASSERT_TRUE(clase_tabla_km("!QX"));
  EXPECT_EQ(clase_tabla_km("!QX")->lineas_cabecera, 13);
  EXPECT_EQ(clase_tabla_km("!QX")->columnas, 5);
  for (const char* nombre : {"", "!", "G", "!g.001", "!LINDI.001", "Gq"})
    EXPECT_FALSE(clase_tabla_km(nombre)) << '"' << nombre << '"';
}

// ---- whole tables ---------------------------------------------------------------------------

class SumaTablas : public PruebaConCarpeta {
 protected:
  // The folder text of a subfolder, ending with its separator.
  std::string suma_carpeta(const std::string& nombre) const { return sistema(nombre) + "\\"; }
  // Writes a table of `lineas`, CR LF, into a subfolder.
  void suma_escribe(const std::string& carpeta, const std::string& nombre,
                    const std::vector<std::string>& lineas) const {
    std::string bytes;
    for (const std::string& l : lineas) bytes += l + "\r\n";
    escribe_bytes(carpeta + "/" + nombre, bytes);
  }
  // A table of kind G: 12 heading lines naming the file, then the body.
  static std::vector<std::string> suma_tabla_g(const std::string& quien,
                                               const std::vector<std::string>& cuerpo) {
    std::vector<std::string> l;
    for (int i = 1; i <= 12; ++i) l.push_back("Cabecera " + quien + " " + std::to_string(i));
    l.insert(l.end(), cuerpo.begin(), cuerpo.end());
    return l;
  }
  CarpetasSuma suma_carpetas() const {
    return {suma_carpeta("A"), suma_carpeta("B"), suma_carpeta("C"),
            suma_carpeta("D"), suma_carpeta("E"), suma_carpeta("S")};
  }
};

TEST_F(SumaTablas, UnaTablaGSeSumaValorAValorConSusIdentificadoresYSusObservaciones) {
  const std::string nombre = "!GINDI.002";
  suma_escribe("A", nombre,
               suma_tabla_g("A", {"  101   1.5  1 2 3 4 5 12345.678",
                                  "   10 20 30 40 50 -10000 resto", ". nota del principal",
                                  "   7   0.0  1 1 1 1 1 1"}));
  suma_escribe("B", nombre,
               suma_tabla_g("B", {"  101   1.5  1 1 1 1 1 0", "   1 1 1 1 1 0.5",
                                  "basura que no se lee", "   7   0.0  -2 -2 -2 -2 -2 -2"}));
  std::filesystem::create_directories(host("S"));
  ASSERT_TRUE(suma_tablas_km(suma_carpetas(), {SumaOp::Y, SumaOp::Nada, SumaOp::Nada, SumaOp::Nada}, {nombre}));
  const std::vector<std::string> lineas = lineas_host(host("S") / nombre);
  ASSERT_EQ(lineas.size(), 16u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(lineas[i], "Cabecera A " + std::to_string(i + 1));
  EXPECT_EQ(lineas[12],
            "  101     1.5     2.000     3.000     4.000     5.000     6.000   12345.7");
  EXPECT_EQ(lineas[13], std::string(13, ' ') +
                            "    11.000    21.000    31.000    41.000    51.000 -9999.500");
  EXPECT_EQ(lineas[14], ". nota del principal");
  EXPECT_EQ(lineas[15],
            "    7     0.0    -1.000    -1.000    -1.000    -1.000    -1.000    -1.000");
  // The written file ends its lines with CR LF.
  EXPECT_EQ(lee_bytes("S/" + nombre).substr(0, 12), "Cabecera A 1");
  EXPECT_NE(lee_bytes("S/" + nombre).find("1\r\nCabecera A 2\r\n"), std::string::npos);
}

TEST_F(SumaTablas, UnaTablaQSeCombinaConOYConSuFormatoDeOnceCaracteres) {
  const std::string nombre = "!QSV.001";
  auto tabla = [](const std::string& quien, const std::vector<std::string>& cuerpo) {
    std::vector<std::string> l;
    for (int i = 1; i <= 13; ++i) l.push_back(quien + std::to_string(i));
    l.insert(l.end(), cuerpo.begin(), cuerpo.end());
    return l;
  };
  suma_escribe("A", nombre, tabla("a", {"12 3.25 5 -5 1 1 1", "1.5 2 3 4 5"}));
  suma_escribe("B", nombre, tabla("b", {"12 3.25 -8 3 -1 0 2", "-2 2 -3 0 0"}));
  // File 3 joins by "Y" to the group of the main file and file 2.
  suma_escribe("C", nombre, tabla("c", {"12 3.25 1 1 1 1 1", "0 0 0 0 10"}));
  std::filesystem::create_directories(host("S"));
  ASSERT_TRUE(suma_tablas_km(suma_carpetas(), {SumaOp::O, SumaOp::Y, SumaOp::Nada, SumaOp::Nada}, {nombre}));
  const std::vector<std::string> lineas = lineas_host(host("S") / nombre);
  ASSERT_EQ(lineas.size(), 15u);
  EXPECT_EQ(lineas[12], "a13");
  // c + signo(a + c) max(|a|, |b|) per column.
  EXPECT_EQ(lineas[13], "   12     3.25      9.000     -4.000      2.000      2.000      3.000");
  EXPECT_EQ(lineas[14], std::string(14, ' ') + "      2.000      2.000      3.000      4.000     15.000");
}

TEST_F(SumaTablas, LosArchivosSinUsoNiSeAbrenNiSeLeen) {
  const std::string nombre = "!GT.001";
  suma_escribe("A", nombre, suma_tabla_g("A", {"1 2 3 4 5 6"}));
  // Files 2 and 4 are missing: "Nada" leaves them alone; file 3 joins by "Y".
  suma_escribe("C", nombre, suma_tabla_g("C", {"1 1 1 1 1 1"}));
  std::filesystem::create_directories(host("S"));
  ASSERT_TRUE(suma_tablas_km(suma_carpetas(), {SumaOp::Nada, SumaOp::Y, SumaOp::Nada, SumaOp::Nada}, {nombre}));
  EXPECT_TRUE(avisos().avisos.empty());
  EXPECT_EQ(lineas_host(host("S") / nombre).back(),
            std::string(13, ' ') + "     2.000     3.000     4.000     5.000     6.000     7.000");
}

TEST_F(SumaTablas, UnaLineaCortaDeOtraEntradaDetieneLaSumaSinMensaje) {
  const std::string nombre = "!GT.001";
  suma_escribe("A", nombre, suma_tabla_g("A", {"1 2 3 4 5 6", "1 2 3 4 5 6"}));
  suma_escribe("B", nombre, suma_tabla_g("B", {"1 2 3 4 5 6"}));
  std::filesystem::create_directories(host("S"));
  EXPECT_EQ(detencion([&] {
              suma_tablas_km(suma_carpetas(), {SumaOp::Y, SumaOp::Nada, SumaOp::Nada, SumaOp::Nada}, {nombre});
            }),
            "");  // stopped, with the empty message of a field that is not a number
  EXPECT_EQ(avisos().avisos.size(), 1u);
}

TEST_F(SumaTablas, UnaEntradaQueFaltaMuestraSuErrorYTerminaLaPeticion) {
  const std::string nombre = "!GT.001";
  suma_escribe("A", nombre, suma_tabla_g("A", {"1 2 3 4 5 6"}));
  std::filesystem::create_directories(host("S"));
  EXPECT_THROW(
      suma_tablas_km(suma_carpetas(), {SumaOp::Y, SumaOp::Nada, SumaOp::Nada, SumaOp::Nada}, {nombre}), ErrorES);
  ASSERT_FALSE(avisos().avisos.empty());
  EXPECT_NE(avisos().avisos.front().texto.find("en la apertura del fichero"), std::string::npos);
}

// A destination folder that is also an input folder used to empty that input before it was
// read; now the run is refused, naming the folder, and nothing is touched.
TEST_F(SumaTablas, UnDestinoQueEsCarpetaDeEntradaSeRechazaNombrandoLaCarpeta) {
  const std::string nombre = "!GT.001";
  const std::vector<std::string> tabla = suma_tabla_g("A", {"1 2 3 4 5 6"});
  suma_escribe("A", nombre, tabla);
  suma_escribe("B", nombre, tabla);
  struct Caso {
    const char* que;
    int entrada;  // 0 main, 1 … 4 files 2 … 5
    OperadoresSuma ops;
    std::string destino;
  };
  const std::vector<Caso> casos{
      {"el principal", 0, {SumaOp::Y, SumaOp::Nada, SumaOp::Nada, SumaOp::Nada}, suma_carpeta("A")},
      {"el archivo 2", 1, {SumaOp::Y, SumaOp::Nada, SumaOp::Nada, SumaOp::Nada}, suma_carpeta("B")},
      {"el principal escrito de otro modo", 0, {SumaOp::Y, SumaOp::Nada, SumaOp::Nada, SumaOp::Nada},
       sistema("B") + "\\..\\A\\"},
  };
  for (const Caso& caso : casos) {
    avisos_registrados().limpia();
    CarpetasSuma carpetas = suma_carpetas();
    carpetas[5] = caso.destino;
    EXPECT_FALSE(suma_tablas_km(carpetas, caso.ops, {"!GT.002", nombre})) << caso.que;
    ASSERT_EQ(avisos().avisos.size(), 1u) << caso.que;
    EXPECT_EQ(avisos().avisos[0].texto,
              MensajeDestinoEsEntrada + ruta_pantalla(carpetas[caso.entrada]))
        << caso.que;
    EXPECT_EQ(lineas_host(host("A") / nombre), tabla) << caso.que;
    EXPECT_EQ(lineas_host(host("B") / nombre), tabla) << caso.que;
  }
  // A file not in use may share the destination folder.
  CarpetasSuma carpetas = suma_carpetas();
  carpetas[5] = suma_carpeta("C");
  carpetas[2] = suma_carpeta("C");
  std::filesystem::create_directories(host("C"));
  EXPECT_TRUE(suma_tablas_km(carpetas, {SumaOp::Y, SumaOp::Nada, SumaOp::Nada, SumaOp::Nada}, {nombre}));
}

// A name of one character has no second character to give its kind: it is of no known kind
// (its destination is created empty) instead of an index out of range.
TEST_F(SumaTablas, UnNombreDeMenosDeDosCaracteresEsDeClaseDesconocida) {
  for (const std::string nombre : {"G", "!L.001"}) {
    suma_escribe("A", nombre, {"1 2 3 4 5 6"});
    std::filesystem::create_directories(host("S"));
    ASSERT_TRUE(suma_tablas_km(suma_carpetas(), {SumaOp::Nada, SumaOp::Nada, SumaOp::Nada, SumaOp::Nada}, {nombre}))
        << nombre;
    EXPECT_TRUE(std::filesystem::exists(host("S") / nombre)) << nombre;
    EXPECT_EQ(lee_bytes("S/" + nombre), "") << nombre;
  }
}

// ---- set-up file ----------------------------------------------------------------------------

TEST_F(SumaTablas, ElArchivoDeAjusteSeEscribeLineaALineaYSeLeeIgual) {
  const std::string ruta = archivo_ajuste_suma_km(sistema("Obra1"), "TI-b");
  EXPECT_EQ(ruta, sistema("Obra1") + ".sumTI-b");
  AjusteSumaKm ajuste;
  ajuste.carpetas = {"C:\\a\\", "C:\\b\\", "", "d\\", "e\\", "C:\\s\\"};
  ajuste.nombres = {"!GINDI.002", "!QSV.001"};
  ajuste.operadores = {1, 2, 0, 1};
  escribe_ajuste_suma_km(ruta, ajuste);
  EXPECT_EQ(lee_bytes("Obra1.sumTI-b"),
            "C:\\a\\\r\nC:\\b\\\r\n\r\nd\\\r\ne\\\r\nC:\\s\\\r\n1\r\n!GINDI.002\r\n!QSV.001\r\n"
            "1\r\n2\r\n0\r\n1\r\n");
  AjusteSumaKm leido;
  ASSERT_TRUE(lee_ajuste_suma_km(ruta, leido));
  EXPECT_EQ(leido.carpetas, ajuste.carpetas);
  EXPECT_EQ(leido.nombres, ajuste.nombres);
  EXPECT_EQ(leido.operadores, ajuste.operadores);
  // A missing file leaves the set-up as it was.
  AjusteSumaKm intacto;
  intacto.nombres = {"x"};
  EXPECT_FALSE(lee_ajuste_suma_km(sistema("Obra1") + ".sumPL", intacto));
  EXPECT_EQ(intacto.nombres, std::vector<std::string>{"x"});
  EXPECT_TRUE(avisos().avisos.empty());
}

// A set-up whose index counts 2,147,483,647 names filled the list until memory ran out: names
// are read only while the file holds them, and a set-up that does not hold what it counts, or
// whose operator is no item of its group, is treated as absent after a message naming the file.
TEST_F(SumaTablas, UnAjusteQueNoTieneLoQueCuentaSeTrataComoAusente) {
  const std::string carpetas = "a\\r\nb\\r\n\r\n\r\n\r\ns\\r\n";
  struct Caso {
    const char* resto;
    const char* mensaje;
  } casos[] = {
      {"2147483647\r\n!GINDI.002\r\n",
       "Índice del último nombre fuera de rango (2147483647) en el archivo de ajuste "},
      {"-2\r\n0\r\n0\r\n0\r\n0\r\n",
       "Índice del último nombre fuera de rango (-2) en el archivo de ajuste "},
      {"0\r\n!GINDI.002\r\n7\r\n0\r\n0\r\n0\r\n",
       "Operador fuera de rango (7) en el archivo de ajuste "},
  };
  const std::string ruta = sistema("Obra1.sumPL");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.resto);
    escribe_bytes("Obra1.sumPL", carpetas + c.resto);
    avisos_registrados().limpia();
    AjusteSumaKm intacto;
    intacto.nombres = {"x"};
    EXPECT_FALSE(lee_ajuste_suma_km(ruta, intacto));
    EXPECT_EQ(intacto.nombres, std::vector<std::string>{"x"});
    EXPECT_EQ(ultimo_aviso(), c.mensaje + ruta_pantalla(ruta));
  }
  // An empty list (index -1) is a set-up.
  escribe_bytes("Obra1.sumPL", carpetas + "-1\r\n1\r\n2\r\n0\r\n1\r\n");
  AjusteSumaKm vacio;
  ASSERT_TRUE(lee_ajuste_suma_km(ruta, vacio));
  EXPECT_TRUE(vacio.nombres.empty());
  EXPECT_EQ(vacio.operadores, (std::array<int, 4>{1, 2, 0, 1}));
}

}  // namespace
