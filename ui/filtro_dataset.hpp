#pragma once
// The dataset's filter expressions (DataSet::SetFilter): the parser, which turns the text into a
// tree that names the fields by their index, and the evaluation of a tree against a record.
// The grammar, loosest first; keywords and field names without regard to case:
//   expresion   := termino {"or" termino}
//   termino     := negacion {"and" negacion}
//   negacion    := "not" negacion | "(" expresion ")" | comparacion
//   comparacion := operando ("=" | "<>" | "<" | ">" | "<=" | ">=") operando
//                | campo "in" "(" elemento {"," elemento} ")"
//                | campo "is" ["not"] "null"
//   elemento    := constante | numero ".." numero
//   operando    := campo | constante        constante := 'texto' ('' for a quote) | numero
//   campo       := a field name of the dataset, blanks, points and brackets included (the longest
//                  that fits) | "[" name "]"
// A number against a text compares as numbers when the text reads as one (lee_numero); texts
// compare as written or, when asked, without regard to case. A null number field makes any
// comparison and "in" false; a null text field compares as "".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class ListaCampos;
struct Valor;

namespace detalle_dataset {

struct NodoFiltro;

// The tree of a filter over these fields; nullptr for a text of blanks only (no filter). A text
// that does not parse, or names a field that is not there, throws ErrorDatos.
std::shared_ptr<const NodoFiltro> analiza_filtro(std::string_view texto, const ListaCampos& campos);

// Whether a record (its values, in the order of the fields the tree was made over) passes.
bool evalua(const NodoFiltro& filtro, const std::vector<Valor>& valores, const ListaCampos& campos,
            bool sin_mayusculas);

// A number in a text as the filter and the searches read it: the suite's own form ("." and no
// blanks) or the platform's (locale separator, blanks at the ends).
bool lee_numero(std::string_view texto, double& x);

// What the dataset and its filter share: the message of a name that is no field, and the
// three-way comparisons of numbers and of texts (-1, 0, 1).
std::string no_encontrado(std::string_view nombre);
int compara_numeros(double a, double b);
int compara_textos(const std::string& a, const std::string& b);

}  // namespace detalle_dataset
}  // namespace ui
