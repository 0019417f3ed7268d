// The bar listing held in memory and the appends of a step kept open: both must give what the
// plain per-line reading and writing give.

#include <bit>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/twin_girder/listado_barras_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

class ListadoBarrasBJPrueba : public PruebaConCarpeta {};

TEST_F(ListadoBarrasBJPrueba, UnaBarraSeEncuentraPorSuEtiqueta) {
  // Order number 30105 stands in an earlier row: the label 30105, which no row carries, is not
  // taken for it; the first row of a label counts; a coordinate that does not read gives -1000.
  escribe_bytes("obra.CBA",
                "     Listado de barras del modelo\r\n\r\n[LISTADO DE BARRAS]\r\n"
                "     Etiqueta  Número de orden          X\r\n\r\n"
                "      101001          30105         1.000      2.000     97.500      1.000     "
                "12.000     97.400    Barra de viga longitudinal\r\n"
                "      30101             7         0.000      0.000     98.000      3.000      "
                "0.000     x    Barra de dintel\r\n"
                "      101001             9         5.000      5.000      5.000      5.000      "
                "5.000      5.000    Barra de viga longitudinal\r\n\r\n");
  ListadoBarrasBJ l;
  l.lee(sistema("obra.CBA"));
  EXPECT_EQ(l.num_barras(), 2u);
  const BarraListadoBJ* b = l.busca(101001);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->numero, "30105");
  const double puntos[6] = {1.0, 2.0, 97.5, 1.0, 12.0, 97.4};
  for (int k = 1; k <= 6; ++k) EXPECT_DOUBLE_EQ(b->puntos[k], puntos[k - 1]) << k;
  ASSERT_NE(l.busca(30101), nullptr);
  EXPECT_DOUBLE_EQ(l.busca(30101)->puntos[6], -1000.0);

  avisos_registrados().limpia();
  EXPECT_EQ(l.busca(30105), nullptr);
  EXPECT_TRUE(avisos().textos().empty());
  EXPECT_EQ(l.busca_avisando(30105), nullptr);
  EXPECT_EQ(avisos().textos(),
            (std::vector<std::string>{"No se encuentra la barra 30105 en el listado de barras " +
                                      ruta_pantalla(sistema("obra.CBA"))}));

  // A step that loads the model stops at once on a listing without bars, missing or not.
  escribe_bytes("vacio.CBA", "[LISTADO DE BARRAS]\r\n\r\n");
  for (const char* nombre : {"vacio.CBA", "falta.CBA"})
    EXPECT_EQ(detencion([&] { l.lee_modelo(sistema(nombre)); }),
              "No se encuentran las barras del modelo en archivo " + ruta_pantalla(sistema(nombre)))
        << nombre;
}

// The rows as the model step hands them over (anade_fila) read as the fields separa_campos gives
// and lee_real_flag reads, whatever the blanks, the fields missing or extra, and the numbers' form.
TEST_F(ListadoBarrasBJPrueba, UnaFilaSeLeeComoSusCampos) {
  const auto como_campos = [](const std::string& linea) -> std::optional<BarraListadoBJ> {
    TCampos campos;
    int n = 0;
    separa_campos(linea, ' ', n, campos);
    if (n < 2 || campos[1].empty() ||
        campos[1].find_first_not_of("0123456789") != std::string::npos || campos[1].size() > 9)
      return std::nullopt;
    BarraListadoBJ b;
    b.numero = campos[2];
    for (int k = 1; k <= 6; ++k) {
      bool ok = false;
      lee_real_flag(campos[k + 2], b.puntos[k], ok);
    }
    return b;
  };
  const std::string muchos = [] {
    std::string s = "      7 8";
    for (int i = 0; i < 75; ++i) s += " 1.0";
    return s;
  }();
  const std::string filas[] = {
      "      101001         1234         1.000      2.000     97.500      1.000     12.000     "
      "97.400    Barra de viga longitudinal",
      "\t 5\t 6   -0.000  1e3 +2.5 1,5 .5 7.   ",  // tabs, signs, exponent, comma, bare points
      "9 10 1.0\t2.0 3.0 x",                       // a tab inside a field; a field that does not read
      "11 12 1.0",                                  // fields missing
      "12",                                        // a label alone
      "-5 1 1.0 2.0 3.0 4.0 5.0 6.0",              // not a label
      "",
      "   ",
      "8 9 1.0 2.0 3.0 4.0 5.0 6.0 \x01",          // a control character at the end
      muchos.substr(0, 200),                        // many fields, still fewer than the table's
  };
  for (const std::string& fila : filas) {
    ListadoBarrasBJ l;
    l.empieza("obra.CBA");
    l.anade_fila(fila);
    const std::optional<BarraListadoBJ> esperada = como_campos(fila);
    ASSERT_EQ(l.num_barras(), esperada ? 1u : 0u) << fila;
    if (!esperada) continue;
    int etiqueta = 0;
    TCampos c;
    int n = 0;
    separa_campos(fila, ' ', n, c);
    etiqueta = std::stoi(c[1]);
    const BarraListadoBJ* b = l.busca(etiqueta);
    ASSERT_NE(b, nullptr) << fila;
    EXPECT_EQ(b->numero, esperada->numero) << fila;
    for (int k = 1; k <= 6; ++k)
      EXPECT_EQ(std::bit_cast<std::uint64_t>(b->puntos[k]),
                std::bit_cast<std::uint64_t>(esperada->puntos[k]))
          << fila << " " << k;
  }
  // A row of more fields than separa_campos holds fails as it does.
  ListadoBarrasBJ l;
  int n = 0;
  TCampos c;
  EXPECT_ANY_THROW(separa_campos(muchos, ' ', n, c));
  EXPECT_ANY_THROW(l.anade_fila(muchos));
}

// A row handed over with its values (as the model step does: each point as the text written
// with three decimals reads back) keeps what the row itself would give.
TEST_F(ListadoBarrasBJPrueba, UnaBarraDadaComoSuFila) {
  const double valores[] = {0.0,     -0.0,     -0.0004,  0.0005, -0.0005, 1234.5675, -97.4,
                            1e-300,  123456789.123456, 2.675, -1e12 / 3, 9007199254.7409925};
  int numero = 0;
  for (std::size_t i = 0; i + 6 <= std::size(valores); ++i) {
    SeisReales puntos{0.0};
    std::string fila = "      " + std::to_string(100 + i) + "         " + std::to_string(++numero);
    for (int k = 1; k <= 6; ++k) {
      fila += "  " + formatea_fijo(valores[i + k - 1], 3, 12);
      ASSERT_TRUE(valor_fijo(valores[i + k - 1], 3, puntos[k]));
    }
    fila += "    Barra de viga longitudinal";
    ListadoBarrasBJ por_fila, por_valores;
    por_fila.empieza("obra.CBA");
    por_valores.empieza("obra.CBA");
    por_fila.anade_fila(fila);
    por_valores.anade_barra(static_cast<int>(100 + i), std::to_string(numero), puntos);
    const BarraListadoBJ* a = por_fila.busca(static_cast<int>(100 + i));
    const BarraListadoBJ* b = por_valores.busca(static_cast<int>(100 + i));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->numero, b->numero);
    for (int k = 1; k <= 6; ++k)
      EXPECT_EQ(std::bit_cast<std::uint64_t>(a->puntos[k]), std::bit_cast<std::uint64_t>(b->puntos[k]))
          << fila << " " << k;
  }
}

// A model's worth of labels in the families' regular steps, each given twice (the first row
// counts), with the extreme labels: every one is found with its own row however the table has
// grown, and the labels next to them are not.
TEST_F(ListadoBarrasBJPrueba, MuchasEtiquetasSeEncuentranConSuPrimeraFila) {
  std::vector<int> etiquetas = {0, 1, 2147483647};
  for (int familia = 1; familia <= 11; ++familia)
    for (int g = 1; g <= 21; ++g)
      for (int k = 1; k <= 400; k += 3) etiquetas.push_back(familia * 100000 + 1000 * g + k);
  ListadoBarrasBJ l;
  l.empieza("obra.CBA");
  const auto fila = [](int etiqueta, int numero) {
    return "      " + std::to_string(etiqueta) + "  " + std::to_string(numero) +
           "  1.000  2.000  3.000  4.000  5.000  " + std::to_string(numero % 1000) + ".000";
  };
  for (int vuelta = 0; vuelta < 2; ++vuelta)
    for (std::size_t i = 0; i < etiquetas.size(); ++i)
      l.anade_fila(fila(etiquetas[i], static_cast<int>(i) + 1 + vuelta * 1000000));
  EXPECT_EQ(l.num_barras(), etiquetas.size());
  int mal = 0;
  for (std::size_t i = 0; i < etiquetas.size(); ++i) {
    const BarraListadoBJ* b = l.busca(etiquetas[i]);
    const int numero = static_cast<int>(i) + 1;
    if (b == nullptr || b->numero != std::to_string(numero) || b->puntos[6] != numero % 1000) {
      if (++mal <= 5) ADD_FAILURE() << etiquetas[i];
    }
    if (etiquetas[i] > 2 && etiquetas[i] < 2147483647) {
      for (int vecina : {etiquetas[i] + 1, etiquetas[i] + 2})
        if (l.busca(vecina) != nullptr && ++mal <= 5) ADD_FAILURE() << "vecina " << vecina;
    }
  }
  EXPECT_EQ(mal, 0);
  EXPECT_EQ(l.busca(-1), nullptr);
  l.empieza("otra.CBA");
  EXPECT_EQ(l.busca(1), nullptr);
  EXPECT_EQ(l.num_barras(), 0u);
}

TEST_F(ListadoBarrasBJPrueba, LosAnadidosDeUnPasoDanLosMismosBytes) {
  const auto crea = [&](const std::string& nombre, const std::string& primera) {
    TArchivoTexto f;
    crea_archivo(f, sistema(nombre));
    f.escribe_linea(primera);
    f.cierra();
  };
  // The same calls outside and inside a step's scope; in the scope a file is created again
  // between two appends, as a load case written anew, and is read before the scope ends, each
  // after what the scope holds is written (vacia_archivos_k4_bj).
  std::vector<std::string> leidas;
  for (const std::string d : {"a", "b"}) {
    std::filesystem::create_directories(host(d));
    std::optional<AmbitoEscrituraK4BJ> ambito;
    if (d == "b") ambito.emplace();
    crea(d + "/x", "cabecera");
    crea(d + "/y", "otro");
    anade_lineas_k4_bj(sistema(d + "/x"), {"uno", "dós"});
    anade_lineas_k4_bj(sistema(d + "/y"), {"1"});
    anade_linea_k4_bj(sistema(d + "/x"), "tres");
    vacia_archivos_k4_bj();
    crea(d + "/y", "de nuevo");
    anade_linea_k4_bj(sistema(d + "/y"), "2");
    vacia_archivos_k4_bj();
    TArchivoTexto f;
    abre_lectura(f, sistema(d + "/x"));
    while (!f.fin_archivo()) leidas.push_back(d + f.lee_linea());
  }
  EXPECT_EQ(leidas, (std::vector<std::string>{"acabecera", "auno", "adós", "atres", "bcabecera",
                                               "buno", "bdós", "btres"}));
  for (const char* n : {"x", "y"})
    EXPECT_EQ(lee_bytes(std::string("a/") + n), lee_bytes(std::string("b/") + n)) << n;
  EXPECT_EQ(lee_bytes("b/y"), "de nuevo\r\n2\r\n");

  // A missing file is reported as outside a scope and the append fails.
  const AmbitoEscrituraK4BJ ambito;
  avisos_registrados().limpia();
  EXPECT_ANY_THROW(anade_lineas_k4_bj(sistema("falta"), {"x"}));
  EXPECT_EQ(avisos().textos().size(), 1u);
}

}  // namespace
