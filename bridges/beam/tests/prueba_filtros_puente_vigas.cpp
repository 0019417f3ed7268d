// The filter texts of the beam-bridge program, each applied to a small results table of the
// platform's datasets: the rows it must select, not only its text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridges/beam/filtros_puente_vigas.hpp"
#include "bridges/beam/tablas_puente_vigas.hpp"
#include "ui/dataset.hpp"

using namespace bridges::beam;

namespace {

// A forces table of eight rows: the three kinds over spans 1 to 5, with groups, values and
// coordinates as the window writes them (texts with 3 decimals).
struct Fila {
  int barra;
  const char* tipo;
  int vano;
  const char* grupo;
  const char* x;
  const char* y;
};
const std::vector<Fila> kFilas = {
    {1, "Viga", 1, "1", "0.000", "0.000"},  {2, "Viga", 2, "2", "10.000", "0.000"},
    {3, "Rig", 1, "1", "0.000", "1.500"},   {4, "Rig", 3, "3", "20.000", "1.500"},
    {5, "Losa", 1, "3", "0.000", "-2.250"}, {6, "Losa", 4, "2", "30.000", "-2.250"},
    {7, "Viga", 5, "1", "40.000", "0.000"}, {8, "Losa", 2, "G-A", "10.000", "-2.250"},
};

class FiltrosPuenteVigas : public ::testing::Test {
 protected:
  void SetUp() override {
    define_tabla_envolvente(tabla);
    for (const Fila& f : kFilas) {
      for (const char* valor : {"Max", "Min"}) {
        tabla.Append();
        tabla.FieldByName("Barra").SetAsInteger(f.barra);
        tabla.FieldByName("Valor").SetAsString(valor);
        tabla.FieldByName("TipoBarra").SetAsString(f.tipo);
        tabla.FieldByName("Vano").SetAsInteger(f.vano);
        tabla.FieldByName("Grupo").SetAsString(f.grupo);
        tabla.FieldByName("X_m").SetAsString(f.x);
        tabla.FieldByName("Y_m").SetAsString(f.y);
        tabla.FieldByName("Z_m").SetAsString("0.000");
        tabla.Post();
      }
    }
  }
  // "Barra" + first letter of "Valor" of the rows the filter selects, in order.
  std::vector<std::string> selecciona(const std::string& filtro) {
    tabla.SetFiltered(false);
    tabla.SetFilter(filtro);
    tabla.SetFiltered(true);
    std::vector<std::string> r;
    for (tabla.First(); !tabla.Eof(); tabla.Next())
      r.push_back(tabla.FieldByName("Barra").AsString() +
                  tabla.FieldByName("Valor").AsString().substr(1, 1));
    return r;
  }
  std::vector<int> barras(const std::string& filtro) {
    std::vector<int> r;
    for (const std::string& s : selecciona(filtro))
      if (s.back() == 'a') r.push_back(std::stoi(s));  // once a bar ("Max")
    return r;
  }
  ui::DataSet tabla;
};

TEST_F(FiltrosPuenteVigas, TipoYVanoSeleccionaLasFilasDeCadaCombinacion) {
  struct Caso {
    bool v, r, t;
    std::string vanos;
    std::string texto;  // "" when only the rows are checked
    std::vector<std::string> ocultas;
    std::vector<int> barras;
  };
  const std::vector<Caso> casos = {
      {true,
       true,
       true,
       "",
       "(TipoBarra='Viga' or TipoBarra='Rig' or TipoBarra='Losa') and Vano in (1)",
       {},
       {1, 3, 5}},
      {true, true, false, "", "", {"Rect"}, {1, 3}},
      {true,
       false,
       true,
       "",
       "(TipoBarra='Viga' or TipoBarra='Losa') and Vano in (1)",
       {"RIG"},
       {1, 5}},
      {true, false, false, "", "", {"RIG", "Rect"}, {1}},
      {false, true, true, "", "", {"Viga"}, {3, 5}},
      {false, true, false, "", "", {"Viga", "Rect"}, {3}},
      {false, false, true, "", "", {"Viga", "RIG"}, {5}},
      {false, false, false, "", "(TipoBarra='XXX') and Vano in (1)", {"Viga", "RIG", "Rect"}, {}},
      {true, true, true, "1,3-5", "", {}, {1, 3, 4, 5, 6, 7}},
      {true, false, true, "1,3-5", "", {"RIG"}, {1, 5, 6, 7}},
      {true, true, true, "2", "", {}, {2, 8}},
      {false, true, false, "2", "", {"Viga", "Rect"}, {}},
  };
  for (const Caso& c : casos) {
    Arreglo<std::string> ocultas = {"viejo"};
    const std::string f = filtro_tipo_y_vano(c.v, c.r, c.t, c.vanos, ocultas);
    SCOPED_TRACE(f);
    if (!c.texto.empty()) {
      EXPECT_EQ(f, c.texto);
    }
    EXPECT_EQ(std::vector<std::string>(ocultas.begin(), ocultas.end()), c.ocultas);
    EXPECT_EQ(barras(f), c.barras);
  }
}

TEST_F(FiltrosPuenteVigas, GruposYValor) {
  EXPECT_EQ(filtro_grupos(""), "");
  EXPECT_EQ(filtro_grupos("1|3"), "(Grupo=1) or (Grupo=3)");
  EXPECT_EQ(barras(filtro_grupos("1|3")), (std::vector<int>{1, 3, 4, 5, 7}));
  EXPECT_EQ(barras(filtro_grupos(" 2 ||")), (std::vector<int>{2, 6}));
  // A group name that is not a number is quoted, so the filter parses and finds it.
  EXPECT_EQ(barras(filtro_grupos("G-A|2")), (std::vector<int>{2, 6, 8}));

  // The value condition applies to every group, not only the last one.
  const std::string min = filtro_grupos_valor("1|3", "", true, false);
  EXPECT_EQ(min, "((Grupo=1) or (Grupo=3)) and (Valor='Min')");
  EXPECT_EQ(selecciona(min), (std::vector<std::string>{"1i", "3i", "4i", "5i", "7i"}));
  EXPECT_EQ(selecciona(filtro_grupos_valor("2", "", true, true)),
            (std::vector<std::string>{"2a", "6a"}));
  EXPECT_EQ(filtro_grupos_valor("1|3", "x", false, true), "(Grupo=1) or (Grupo=3)");
}

TEST_F(FiltrosPuenteVigas, SinGruposConservaElFiltroPrevioSinApilarElValor) {
  Arreglo<std::string> ocultas;
  const std::string previo = filtro_tipo_y_vano(true, false, false, "1-2", ocultas);
  std::string f = previo;
  for (int i = 0; i < 3; ++i) f = filtro_grupos_valor("", f, true, i % 2 == 0);
  EXPECT_EQ(f, "(" + previo + ") and (Valor='Max')");
  EXPECT_EQ(selecciona(f), (std::vector<std::string>{"1a", "2a"}));
  f = filtro_grupos_valor("", f, true, false);
  EXPECT_EQ(selecciona(f), (std::vector<std::string>{"1i", "2i"}));
  // A group filter of the window (unbracketed) keeps its meaning once the value is added.
  f = "(Grupo=1) or (Grupo=3)";
  for (int i = 0; i < 2; ++i) f = filtro_grupos_valor("", f, true, true);
  EXPECT_EQ(f, "((Grupo=1) or (Grupo=3)) and (Valor='Max')");
  // Without a value condition the previous filter stays, less the one added before.
  EXPECT_EQ(filtro_grupos_valor("", f, false, true), "((Grupo=1) or (Grupo=3))");
  EXPECT_EQ(filtro_grupos_valor("", "", true, false), "(Valor='Min')");
  f = filtro_grupos_valor("", "(Valor='Min')", true, true);
  EXPECT_EQ(f, "(Valor='Max')");
  EXPECT_EQ(filtro_grupos_valor("", "", false, false), "");
}

TEST_F(FiltrosPuenteVigas, NudoPorVistaYTablasDeVistaYComponente) {
  EXPECT_EQ(filtro_nudo('Z', 0.0, -2.25), "(X_m=0.000) and (Y_m=-2.250)");
  EXPECT_EQ(barras(filtro_nudo('Z', 0.0, -2.25)), (std::vector<int>{5}));
  EXPECT_EQ(barras(filtro_nudo('z', 10.0004, 0.0)), (std::vector<int>{2}));
  EXPECT_EQ(filtro_nudo('X', 1.5, 0.0), "(Y_m=1.500) and (Z_m=0.000)");
  EXPECT_EQ(barras(filtro_nudo('X', 1.5, 0.0)), (std::vector<int>{3, 4}));
  EXPECT_EQ(barras(filtro_nudo('Y', 20.0, 0.0)), (std::vector<int>{4}));

  std::string c1, c2, e1, e2;
  coordenadas_vista('X', c1, c2, e1, e2);
  EXPECT_EQ(c1 + c2 + e1 + e2, "Y_mZ_mY [m]Z [m]");
  coordenadas_vista('Y', c1, c2, e1, e2);
  EXPECT_EQ(c1 + c2 + e1 + e2, "X_mZ_mX [m]Z [m]");
  coordenadas_vista('Z', c1, c2, e1, e2);
  EXPECT_EQ(c1 + c2 + e1 + e2, "X_mY_mX [m]Y [m]");

  EXPECT_STREQ(campo_componente(1), "N_kN");
  EXPECT_STREQ(campo_componente(6), "Mz_kNm");
  EXPECT_STREQ(etiqueta_componente(3), "Vz [kN]");
  EXPECT_STREQ(etiqueta_componente(4), "Mx [kNm]");
  EXPECT_STREQ(campo_componente(0), "");
  EXPECT_STREQ(etiqueta_componente(7), "");
}

}  // namespace
