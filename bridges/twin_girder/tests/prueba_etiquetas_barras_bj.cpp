// Bar labels of the 3D model. Every bar of the largest deck the job data admit (43 spans of 30
// divisions, 1290 elements a girder, 20 girders, two diaphragm profiles, a bottom slab, five
// connections at every station, 42 piers of three shafts under lintels of 23 bars) against the
// label rule written out here: no two bars share a label, none is longer than the 8 characters
// of the structure file's bar line, each reads back as the bar it names, and a deck of up to 999
// elements keeps the labels the model always had (family x 100000 + 1000 x index + station). Then
// the model step itself on a deck of 1020 elements (the benchmark's deck, obra_larga_bj.hpp, 34
// spans of 30 divisions, 2 girders): one row per label in the bar listing, one bar line per label
// in the structure file, and the releases under the bearings on the lowest connection of each
// girder at each support station, where the girder's element starts.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/twin_girder/bench/obra_larga_bj.hpp"
#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/etiquetas_barras_bj.hpp"
#include "bridges/twin_girder/modelo_3d_bj.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

namespace fs = std::filesystem;

// One bar the model writes: its label and what the label names.
struct BarraEtb {
  int etiqueta;
  BarraEtiquetadaBJ nombre;
};

// Every bar of a deck of `elementos` elements a girder and `vigas` girders with the most the data
// hold of everything else, by the rule: stride P = 1000 up to 999 elements, 10000 beyond; a family
// 100 strides apart; piers 10000 + 100 s + j and lintels 30000 + 100 s + j.
std::vector<BarraEtb> barras_etb(int elementos, int vigas) {
  const int P = elementos <= 999 ? 1000 : 10000;
  const int B = 100 * P;
  using F = FamiliaBarraBJ;
  std::vector<BarraEtb> r;
  const auto anade = [&](int etiqueta, F f, int numero, int indice, int posicion) {
    r.push_back({etiqueta, BarraEtiquetadaBJ{f, numero, indice, posicion}});
  };
  for (int s = 1; s <= kMaxPilasDintelBJ; ++s) {
    for (int j = 1; j <= 3; ++j) anade(10000 + 100 * s + j, F::Pila, 0, s, j);
    for (int j = 1; j <= 23; ++j) anade(30000 + 100 * s + j, F::Dintel, 0, s, j);
  }
  for (int g = 1; g <= vigas; ++g)
    for (int k = 1; k <= elementos; ++k) anade(B + P * g + k, F::Viga, 0, g, k);
  for (int k = 1; k <= elementos + 1; ++k) {
    for (int j = 1; j <= vigas + 1; ++j) anade(2 * B + P * j + k, F::LosaSuperior, 0, j, k);
    for (int g = 2; g <= vigas; ++g) {
      for (int p = 1; p <= 2; ++p) anade((p + 2) * B + P * g + k, F::Diafragma, p, g, k);
      anade(5 * B + P * g + k, F::LosaInferior, 0, g, k);
    }
    for (int g = 1; g <= vigas; ++g)
      for (int c = 1; c <= 5; ++c) anade((c + 5) * B + P * g + k, F::Conexion, c, g, k);
  }
  return r;
}

// The label the module gives the bar `b` names.
int etiqueta_modulo_etb(const EtiquetasBJ& e, const BarraEtiquetadaBJ& b) {
  switch (b.familia) {
    case FamiliaBarraBJ::Pila: return EtiquetasBJ::pila(b.indice, b.posicion);
    case FamiliaBarraBJ::Dintel: return EtiquetasBJ::dintel(b.indice, b.posicion);
    case FamiliaBarraBJ::Viga: return e.viga(b.indice, b.posicion);
    case FamiliaBarraBJ::LosaSuperior: return e.losa_superior(b.indice, b.posicion);
    case FamiliaBarraBJ::Diafragma: return e.diafragma(b.numero, b.indice, b.posicion);
    case FamiliaBarraBJ::LosaInferior: return e.losa_inferior(b.indice, b.posicion);
    case FamiliaBarraBJ::Conexion: return e.conexion(b.numero, b.indice, b.posicion);
    case FamiliaBarraBJ::Ninguna: break;
  }
  return -1;
}

TEST(EtiquetasBarrasBJ, CadaBarraDeLosMayoresTablerosTieneSuEtiquetaUnicaYLegible) {
  // The longest deck, the longest one of the short stride and the first one past it.
  for (const int elementos : {kMaxDivisionesTableroBJ, 999, 1000}) {
    SCOPED_TRACE(elementos);
    const EtiquetasBJ e(elementos);
    const std::vector<BarraEtb> barras = barras_etb(elementos, kMaxVigasBJ);
    std::vector<int> etiquetas;
    etiquetas.reserve(barras.size());
    int largas = 0, mal_leidas = 0, distintas = 0;
    for (const BarraEtb& b : barras) {
      etiquetas.push_back(b.etiqueta);
      if (b.etiqueta > 99999999 && ++largas <= 3)
        ADD_FAILURE() << "más de 8 caracteres: " << b.etiqueta;
      if (etiqueta_modulo_etb(e, b.nombre) != b.etiqueta && ++distintas <= 3)
        ADD_FAILURE() << "el módulo da " << etiqueta_modulo_etb(e, b.nombre) << " por "
                      << b.etiqueta;
      if (!(e.barra(b.etiqueta) == b.nombre) && ++mal_leidas <= 3)
        ADD_FAILURE() << "la etiqueta " << b.etiqueta << " no se lee como su barra";
    }
    std::sort(etiquetas.begin(), etiquetas.end());
    const auto repetida = std::adjacent_find(etiquetas.begin(), etiquetas.end());
    EXPECT_TRUE(repetida == etiquetas.end()) << "etiqueta repetida " << *repetida;
    EXPECT_EQ(largas, 0);
    EXPECT_EQ(distintas, 0);
    EXPECT_EQ(mal_leidas, 0);
  }
}

TEST(EtiquetasBarrasBJ, HastaNovecientosNoventaYNueveElementosLasDeSiempre) {
  struct Caso {
    int elementos;
    int etiqueta;
    int esperada;
  };
  const EtiquetasBJ corto(999), largo(1000);
  const Caso casos[] = {
      {999, corto.viga(1, 1), 101001},
      {999, corto.viga(20, 999), 120999},
      {999, corto.losa_superior(21, 1000), 222000},
      {999, corto.diafragma(2, 20, 1000), 421000},
      {999, corto.losa_inferior(2, 1), 502001},
      {999, corto.conexion(1, 2, 1), 602001},
      {999, corto.conexion(5, 20, 1000), 1021000},
      {999, EtiquetasBJ::pila(42, 3), 14203},
      {999, EtiquetasBJ::dintel(42, 23), 34223},
      // One element more: the wide stride, and station 1001 of girder 1 is not girder 2's first.
      {1000, largo.viga(1, 1), 1010001},
      {1000, largo.conexion(1, 1, 1001), 6011001},
      {1000, largo.conexion(1, 2, 1), 6020001},
  };
  for (const Caso& c : casos) EXPECT_EQ(c.etiqueta, c.esperada) << c.elementos;
  // Numbers no bar takes.
  for (const int n : {0, 99999, 40101, 10001, 100000, 1100001})
    EXPECT_EQ(corto.barra(n).familia, FamiliaBarraBJ::Ninguna) << n;
}

// A row of the bar listing: label, order number, start and end points.
struct FilaEtb {
  std::string numero;
  double x1, y1, x2, y2;
};

class ModeloLargoEtb : public PruebaConCarpeta {};

TEST_F(ModeloLargoEtb, UnaEtiquetaPorBarraYLosApoyosSobreSusConexiones) {
  constexpr int kVanos = 34, kDivisiones = 30, kVigas = 2, N = kVanos * kDivisiones;
  const fs::path obra = host("obra");
  obra_larga_bj::prepara_obra_larga_bj(obra, {kVanos, kDivisiones, kVigas});
  std::string barra;
  preproceso_secciones_bj(barra);
  preproceso_modelo_3d_bj();

  // The listing's rows: the first field a whole number.
  std::map<int, FilaEtb> filas;
  int repetidas = 0, largas = 0;
  bool en_filas = false;
  for (const std::string& l : lineas_host(obra / "obra.CBA")) {
    if (!en_filas) {
      en_filas = l == "[LISTADO DE BARRAS]";
      continue;
    }
    char etiqueta[32], numero[32];
    FilaEtb f{};
    double z1 = 0, z2 = 0;
    if (std::sscanf(l.c_str(), "%31s %31s %lf %lf %lf %lf %lf %lf", etiqueta, numero, &f.x1,
                    &f.y1, &z1, &f.x2, &f.y2, &z2) != 8)
      continue;
    f.numero = numero;
    const std::string texto = etiqueta;
    if (texto.size() > 8) ++largas;
    if (!filas.emplace(std::stoi(texto), f).second && ++repetidas <= 3)
      ADD_FAILURE() << "etiqueta repetida en el listado: " << texto;
  }
  EXPECT_EQ(repetidas, 0);
  EXPECT_EQ(largas, 0);
  // Girders, top slab (3 strips), two profiles at the stations with diaphragms, the bottom slab
  // of the first 10 m, at least two connections a girder at every station.
  EXPECT_GT(filas.size(), static_cast<std::size_t>(2 * N + 3 * (N + 1) + 2 * 2 * (N + 1)));

  // The bar lines of the structure file: "I ... '<label>' Z ...", every label once.
  const std::vector<std::string> estructura =
      lineas_host(obra / "k4" / "obra.K4P" / "INP" / "STRUKTUR_Recovery1.SIN");
  std::set<std::string> etiquetas;
  int lineas_barra = 0, repetidas_estructura = 0;
  for (const std::string& l : estructura) {
    if (l.rfind("I ", 0) != 0) continue;
    ++lineas_barra;
    const std::size_t a = l.find(" '"), b = l.find("' Z");
    ASSERT_NE(b, std::string::npos) << l;
    if (!etiquetas.insert(l.substr(a + 2, b - a - 2)).second) ++repetidas_estructura;
  }
  EXPECT_EQ(repetidas_estructura, 0);
  EXPECT_EQ(static_cast<std::size_t>(lineas_barra), filas.size());

  // The releases of the initial block (up to its "ENDE") are those under the bearings: support by
  // support, girder by girder, the lowest connection (6000000 + 10000 g + k) at the support's
  // station k, standing where girder g's element k starts (the last element's end at the last).
  std::vector<std::string> liberadas;
  for (const std::string& l : estructura) {
    if (l == "ENDE") break;
    if (l.rfind("G ", 0) == 0) liberadas.push_back(l.substr(l.rfind(' ') + 1));
  }
  std::vector<std::string> esperadas;
  for (int i = 1; i <= kVanos + 1; ++i) {
    const int k = (i - 1) * kDivisiones + 1;
    for (int g = 1; g <= kVigas; ++g) {
      SCOPED_TRACE("apoyo " + std::to_string(i) + ", viga " + std::to_string(g));
      const auto apoyo = filas.find(6000000 + 10000 * g + k);
      const auto viga = filas.find(1000000 + 10000 * g + std::min(k, N));
      ASSERT_NE(apoyo, filas.end());
      ASSERT_NE(viga, filas.end());
      esperadas.push_back(apoyo->second.numero);
      const double x = k <= N ? viga->second.x1 : viga->second.x2;
      const double y = k <= N ? viga->second.y1 : viga->second.y2;
      EXPECT_EQ(apoyo->second.x1, x);
      EXPECT_EQ(apoyo->second.y1, y);
    }
  }
  EXPECT_EQ(liberadas, esperadas);
}

}  // namespace
