// Tables that grow on demand: entries never written read as the fill value without storage,
// writing grows the storage without moving what it holds, copies share their cells until one of
// them writes, bounds are checked as for a fixed array and equality is entry by entry.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/errores.hpp"
#include "common/tabla.hpp"

namespace {

using Puntos = TablaFija<double, 1, 500>;

std::string mensaje_rango(auto&& accion) {
  try {
    accion();
  } catch (const ErrorRango& e) {
    return e.what();
  }
  return "";
}

// A record holding tables, as a section part holds its points.
struct Registro {
  int numero = 0;
  Puntos y{0.0};
  bool operator==(const Registro&) const = default;
};

}  // namespace

TEST(TablaCreciente, LasEntradasNoEscritasDanElRellenoSinOcuparNada) {
  Puntos t(7.5);
  const Puntos& c = t;
  EXPECT_EQ(c[1], 7.5);
  EXPECT_EQ(c[500], 7.5);
  EXPECT_EQ(t.guardadas(), 0);  // const access holds nothing

  t[40] = 1.0;  // non-const access grows the storage to the entry, the rest still the fill value
  EXPECT_EQ(t.guardadas(), 40);
  EXPECT_EQ(c[39], 7.5);
  EXPECT_EQ(c[40], 1.0);
  EXPECT_EQ(c[41], 7.5);
  EXPECT_EQ(t.guardadas(), 40);

  t.llena(-2.0);  // every entry, stored or not, without new storage
  EXPECT_EQ(c[40], -2.0);
  EXPECT_EQ(c[400], -2.0);
  EXPECT_EQ(t.guardadas(), 40);
  EXPECT_EQ(t[300], -2.0);  // a cell grown after llena takes the new fill value

  const TablaFija<std::string, 0, 80> sin_valor;  // no value given: T{}
  EXPECT_EQ(sin_valor[80], "");

  // A table of booleans holds real booleans.
  TablaFija<bool, 1, 1000> marcas(true);
  static_assert(std::is_same_v<decltype(marcas[1]), bool&>);
  bool& m = marcas[700];
  m = false;
  EXPECT_FALSE(std::as_const(marcas)[700]);
  EXPECT_TRUE(std::as_const(marcas)[699]);
}

TEST(TablaCreciente, LosIndicesFueraDeLimitesSonErroresDeRangoSinCrecer) {
  Puntos t(1.0);
  t[3] = 3.0;
  const Puntos& c = t;
  TablaFija<std::string, 0, 80> textos("x");
  TablaFija<double, 0, 2> pequena;  // cells in the object
  struct Caso {
    std::function<void()> acceso;
    std::string mensaje;
  };
  const std::vector<Caso> casos = {
      {[&] { t[0] = 9.0; }, "Índice 0 fuera de los límites 1..500"},
      {[&] { t[501] = 9.0; }, "Índice 501 fuera de los límites 1..500"},
      {[&] { (void)c[501]; }, "Índice 501 fuera de los límites 1..500"},
      {[&] { (void)c[-1]; }, "Índice -1 fuera de los límites 1..500"},
      {[&] { textos[81] = "y"; }, "Índice 81 fuera de los límites 0..80"},
      {[&] { textos[-1] = "y"; }, "Índice -1 fuera de los límites 0..80"},
      {[&] { pequena[3] = 1.0; }, "Índice 3 fuera de los límites 0..2"},
  };
  for (const Caso& caso : casos) EXPECT_EQ(mensaje_rango(caso.acceso), caso.mensaje);
  EXPECT_EQ(t.guardadas(), 3);
  EXPECT_EQ(textos.guardadas(), 0);
}

TEST(TablaCreciente, CrecerNoMueveLasEntradasGuardadas) {
  Puntos t;
  double& primera = t[1];
  std::vector<const double*> direcciones;
  for (int i = 1; i <= 500; ++i) {
    t[i] = i;
    direcciones.push_back(&t[i]);
  }
  for (int i = 1; i <= 500; ++i) EXPECT_EQ(&t[i], direcciones[i - 1]) << i;
  primera = -1.0;
  EXPECT_EQ(std::as_const(t)[1], -1.0);

  // Two references from one expression, the second growing the table.
  Puntos u;
  u[1] = 1.0;
  std::swap(u[1], u[500]);
  EXPECT_EQ(std::as_const(u)[1], 0.0);
  EXPECT_EQ(std::as_const(u)[500], 1.0);

  // A record's references into a table of records survive its growth too.
  TablaFija<Registro, 1, 50> registros;
  Registro& r = registros[1];
  registros[50].numero = 50;
  r.y[2] = 2.0;
  EXPECT_EQ(std::as_const(registros)[1].y[2], 2.0);
}

TEST(TablaCreciente, LasCopiasCompartenHastaQueUnaEscribe) {
  TablaFija<Registro, 1, 50> original;
  for (int i = 1; i <= 3; ++i) {
    original[i].numero = i;
    original[i].y[i] = 10.0 * i;
  }
  const TablaFija<Registro, 1, 50> copia = original;
  TablaFija<Registro, 1, 50> asignada;
  asignada = original;
  const auto& o = std::as_const(original);
  EXPECT_EQ(&copia[2], &o[2]);
  EXPECT_EQ(&std::as_const(asignada)[2], &o[2]);
  EXPECT_EQ(&copia[2].y[2], &o[2].y[2]);

  // The first write gives the writer cells of its own; the others keep theirs.
  asignada[2].y[2] = -1.0;
  EXPECT_NE(&std::as_const(asignada)[2], &o[2]);
  EXPECT_EQ(o[2].y[2], 20.0);
  EXPECT_EQ(copia[2].y[2], 20.0);
  EXPECT_EQ(std::as_const(asignada)[2].y[2], -1.0);
  EXPECT_EQ(std::as_const(asignada)[3].y[3], 30.0);
  EXPECT_EQ(&std::as_const(asignada)[3].y[3], &o[3].y[3]);  // the inner points still shared

  original[1].numero = 100;
  EXPECT_EQ(copia[1].numero, 1);
  EXPECT_NE(&copia[2], &o[2]);

  // Assigned over cells of its own, a table takes the values in place: a reference to one of
  // them stays valid and sees the new value.
  Puntos destino;
  double& d = destino[3];
  Puntos fuente(5.0);
  fuente[2] = 2.0;
  destino = fuente;
  EXPECT_EQ(d, 5.0);
  EXPECT_EQ(std::as_const(destino)[2], 2.0);
  EXPECT_EQ(std::as_const(destino)[400], 5.0);
  d = 6.0;
  EXPECT_EQ(std::as_const(fuente)[3], 5.0);

  // Moved, a table leaves the other empty.
  Puntos movida = std::move(fuente);
  EXPECT_EQ(std::as_const(movida)[2], 2.0);
}

TEST(TablaCreciente, LaIgualdadCompareEntradaAEntrada) {
  using Tabla = TablaFija<int, 1, 100>;
  auto con = [](int relleno, std::vector<std::pair<int, int>> escritas) {
    Tabla t(relleno);
    for (auto [i, v] : escritas) t[i] = v;
    return t;
  };
  Tabla llena_de_ceros(1);
  for (int i = 1; i <= 100; ++i) llena_de_ceros[i] = 0;
  struct Caso {
    Tabla a, b;
    bool iguales;
  };
  const std::vector<Caso> casos = {
      {con(0, {}), con(0, {}), true},
      {con(0, {{50, 0}}), con(0, {}), true},          // a stored fill value is the fill value
      {con(0, {{50, 1}}), con(0, {{50, 1}}), true},
      {con(0, {{50, 1}}), con(0, {{50, 2}}), false},
      {con(0, {{50, 1}}), con(0, {}), false},
      {con(0, {}), con(1, {}), false},                // fill values differ where neither stores
      {con(0, {{100, 0}}), con(1, {{100, 0}}), false},
      {llena_de_ceros, con(0, {}), true},             // every entry stored: the fill is not seen
      {llena_de_ceros, con(0, {{7, 3}}), false},
  };
  for (std::size_t k = 0; k < casos.size(); ++k) {
    EXPECT_EQ(casos[k].a == casos[k].b, casos[k].iguales) << k;
    EXPECT_EQ(casos[k].b == casos[k].a, casos[k].iguales) << k;
  }
  // Records holding tables compare through them.
  Registro r1, r2;
  r1.y[10] = 0.0;
  EXPECT_TRUE(r1 == r2);
  r2.y[499] = 1.0;
  EXPECT_FALSE(r1 == r2);
}
