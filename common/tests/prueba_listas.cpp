// Integer and text lists, real arrays, and texts turned into lists and back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/listas.hpp"

namespace {

TEST(Listas, Enteros) {
  // The list is in ascending order here; the searches further down use unsorted ones.
  const TEnteros l{1, 7, 9};
  EXPECT_TRUE(esta_en_enteros(7, l));
  EXPECT_FALSE(esta_en_enteros(8, l));
  EXPECT_FALSE(esta_en_enteros(0, TEnteros{}));
  // Both searches are strict: 7 is in the list, yet it gives 9 above and 1 below. When nothing
  // lies on the wanted side, n itself comes back, as 9 does above and 1 does below.
  const int casos[][3] = {
      // n, next above, previous below
      {5, 7, 1}, {9, 9, 7}, {1, 7, 1}, {0, 1, 0}, {10, 10, 9}, {7, 9, 1},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(siguiente_entero_mayor(c[0], l), c[1]) << c[0];
    EXPECT_EQ(anterior_entero_menor(c[0], l), c[2]) << c[0];
  }
  // The nearest, whatever the order of the list.
  EXPECT_EQ(siguiente_entero_mayor(2, TEnteros{9, 3, 7}), 3);
  EXPECT_EQ(anterior_entero_menor(8, TEnteros{3, 7, 1}), 7);
  // With an empty list the answer is also n, so a caller cannot tell "none" from a value without
  // comparing it with n.
  EXPECT_EQ(siguiente_entero_mayor(4, TEnteros{}), 4);
}

TEST(Listas, TextosAlfanumericos) {
  // Whole entries are compared without regard to case, accented letters included; a part of an
  // entry, such as "ab" of "ABC", is not a match.
  EXPECT_TRUE(esta_en_alfanum("abc", TAlfaNum{"x", "ABC"}));
  EXPECT_TRUE(esta_en_alfanum("sección", TAlfaNum{"SECCIÓN"}));
  EXPECT_FALSE(esta_en_alfanum("ab", TAlfaNum{"ABC"}));

  // With true, an entry contained in the text is a hit; with false the two must be equal. The
  // search goes one way: the entry is looked for inside the text.
  EXPECT_TRUE(busca_en_alfanum("ABCD", TAlfaNum{"BC"}, true));
  EXPECT_FALSE(busca_en_alfanum("ABCD", TAlfaNum{"BC"}, false));
  EXPECT_TRUE(busca_en_alfanum("BC", TAlfaNum{"X", "BC"}, false));
  EXPECT_FALSE(busca_en_alfanum("ABCD", TAlfaNum{"bc"}, true));  // case counts
  EXPECT_FALSE(busca_en_alfanum("ABCD", TAlfaNum{""}, true));    // an empty entry never hits
  EXPECT_FALSE(busca_en_alfanum("", TAlfaNum{""}, false));
}

TEST(Listas, IndiceEnTextos) {
  const TAlfaNum t{"A", "B", "C", "B"};
  // The third argument is the last index looked at, itself included. The first match wins, so "B"
  // gives 1 and not 3, and 9999 stands for not found.
  EXPECT_EQ(indice_en_textos(t, "B", 3), 1);
  EXPECT_EQ(indice_en_textos(t, "Z", 3), 9999);
  EXPECT_EQ(indice_en_textos(t, "b", 3), 9999);
  EXPECT_EQ(indice_en_textos(t, "C", 1), 9999);   // past the last index
  EXPECT_EQ(indice_en_textos(t, "C", 50), 2);     // a last index past the end is safe
  EXPECT_EQ(indice_en_textos(TAlfaNum{}, "C", 5), 9999);
  const std::vector<std::string> v{"x", "y"};
  EXPECT_EQ(indice_en_textos(v, "y", 1), 1);

  // Here the last index comes before the first one: 3, 2 means the entries 2 to 3.
  EXPECT_TRUE(esta_en_textos_desde(t, "B", 3, 2));   // the second B
  EXPECT_FALSE(esta_en_textos_desde(t, "A", 3, 1));
  EXPECT_FALSE(esta_en_textos_desde(t, "C", 1, 0));
  // A range wider than the list on both sides is cut to the entries that exist.
  EXPECT_TRUE(esta_en_textos_desde(t, "A", 99, -5));
  EXPECT_FALSE(esta_en_textos_desde(t, "A", 0, 1));  // empty range
}

TEST(Listas, ExtremosDeReales) {
  // An empty list gives these limits and not an error, so a caller must know the list has entries
  // before using the result.
  EXPECT_EQ(maximo_reales(TReales{}), -1e30);
  EXPECT_EQ(minimo_reales(TReales{}), 1e30);
  EXPECT_EQ(maximo_reales(TReales{-5, -2, -9}), -2);
  EXPECT_EQ(minimo_reales(TReales{4, 2.5, 9}), 2.5);
}

TEST(Listas, OrdenaTablaXY) {
  TReales x{3, 1, 2};
  TReales y{30, 10, 20};
  // The values of y travel with their x. The flag chooses the order: false ascending, true
  // descending.
  ordena_tabla_xy(x, y, false);
  EXPECT_EQ(x, (TReales{1, 2, 3}));
  EXPECT_EQ(y, (TReales{10, 20, 30}));
  ordena_tabla_xy(x, y, true);
  EXPECT_EQ(x, (TReales{3, 2, 1}));
  EXPECT_EQ(y, (TReales{30, 20, 10}));

  // Exchange sort: equal x are never exchanged with each other, but an exchange with a third
  // entry can change their order.
  TReales xe{2, 2, 1};
  TReales ye{10, 20, 30};
  // The first 2 changes places with the 1, so its 10 ends behind the 20. A stable sort would have
  // left y as 30, 10, 20.
  ordena_tabla_xy(xe, ye, false);
  EXPECT_EQ(xe, (TReales{1, 2, 2}));
  EXPECT_EQ(ye, (TReales{30, 20, 10}));

  TReales vacio;
  TReales vacio2;
  ordena_tabla_xy(vacio, vacio2, false);
  EXPECT_TRUE(vacio.empty());

  TReales xc{3, 1};
  TReales yc{30};
  // Lengths that differ are refused before the first exchange, so the caller's lists stay as they
  // were.
  EXPECT_THROW(ordena_tabla_xy(xc, yc, false), ErrorRango);
  EXPECT_EQ(xc, (TReales{3, 1}));  // nothing half done
}

TEST(Listas, RotaListaAExtremo) {
  TReales x{1, 5, 3};
  TReales y{10, 50, 30};
  // The lists turn as a ring until the extreme is in front; they are not sorted. True looks for
  // the maximum and false for the minimum, and y turns along with x.
  rota_lista_a_extremo(x, y, true);
  EXPECT_EQ(x, (TReales{5, 3, 1}));
  EXPECT_EQ(y, (TReales{50, 30, 10}));
  rota_lista_a_extremo(x, y, false);
  EXPECT_EQ(x, (TReales{1, 5, 3}));
  EXPECT_EQ(y, (TReales{10, 50, 30}));

  // Several equal extremes: stops at the first one reached.
  TReales xe{1, 3, 2, 3};
  TReales ye{1, 2, 3, 4};
  // One turn brings the last entry to the front, so the final 3 arrives at once and y starts with
  // 4. Turning the other way would have given 3, 2, 3, 1.
  rota_lista_a_extremo(xe, ye, true);
  EXPECT_EQ(xe, (TReales{3, 1, 3, 2}));
  EXPECT_EQ(ye, (TReales{4, 1, 2, 3}));

  TReales vacio;
  TReales vacio2;
  rota_lista_a_extremo(vacio, vacio2, true);
  EXPECT_TRUE(vacio.empty());
  TReales xc{1, 2};
  TReales yc{1};
  EXPECT_THROW(rota_lista_a_extremo(xc, yc, true), ErrorRango);
}

TEST(Listas, ConvierteListaAConjunto) {
  // Blanks are dropped and a dash becomes two points. An item that is not a number, or a range
  // with one bad end such as "3-b", is left out whole. The ends of a range are not put in order:
  // "10-2" gives "10..2".
  const char* casos[][2] = {
      {"1,3-5,8", "(1,3..5,8)"},
      {"x", "()"},
      {"", "()"},
      {" 2 , 4 - 6 ,", "(2,4..6)"},
      {"1,a,3-b,,7", "(1,7)"},
      {"10-2", "(10..2)"},
  };
  for (const auto& c : casos) EXPECT_EQ(convierte_lista_a_conjunto(c[0]), c[1]) << c[0];

  // More items than a split line holds fields.
  std::string lista;
  std::string conjunto = "(";
  for (int i = 1; i <= 90; ++i) {
    lista += (i > 1 ? "," : "") + std::to_string(i);
    conjunto += (i > 1 ? "," : "") + std::to_string(i);
  }
  EXPECT_EQ(convierte_lista_a_conjunto(lista), conjunto + ")");
}

TEST(Listas, TextoALista) {
  struct Caso {
    const char* texto;
    const char* separador;
    TListaTextos lineas;
  };
  // Empty pieces are dropped except the first: ";;;A;" splits into three empty pieces, "A" and
  // another empty one, and leaves "" and "A". An empty text gives no lines at all. A separator of
  // two characters counts as one unit, and blanks are kept.
  const Caso casos[] = {
      {"A;;B", ";", {"A", "B"}},
      {"A;B;C", ";", {"A", "B", "C"}},
      {";A", ";", {"", "A"}},  // an empty first piece stays
      {";;;A;", ";", {"", "A"}},
      {"A;", ";", {"A"}},
      {"", ";", {}},
      {"A B", ";", {"A B"}},
      {"A||B||||C", "||", {"A", "B", "C"}},
      {" ; x", ";", {" ", " x"}},
  };
  for (const auto& c : casos) EXPECT_EQ(texto_a_lista(c.texto, c.separador), c.lineas) << c.texto;
}

TEST(Listas, RepiteTexto) {
  EXPECT_EQ(repite_texto(3, "ab"), "ababab");
  // The character takes two bytes in UTF-8, and the text is repeated as a unit, not by bytes.
  EXPECT_EQ(repite_texto(1, "Ø"), "Ø");
  EXPECT_EQ(repite_texto(0, "ab"), "");
  EXPECT_EQ(repite_texto(-2, "ab"), "");
}

}  // namespace
