/*
 * Parses the text of a dataset filter into a tree and evaluates that tree against a record's
 * values. The parser is a recursive descent with a single cursor, p_, and one method per level of
 * precedence: "or", then "and", then "not", then parentheses and comparisons. Field names become
 * indices while parsing, so evaluation needs a field list and values in the same order as the list
 * parsed with. Evaluation turns each operand into a ValorFiltro and compares them in pairs. Bad
 * syntax and unknown fields throw ErrorDatos while parsing, not while records are tested.
 */
#include "ui/filtro_dataset.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "ui/dataset.hpp"

namespace ui {

// A node of the tree: "or", "and" (a, b), "not" (a), a comparison (izq op der), "in" (izq,
// elementos) or "is [not] null" (izq, negado).
struct detalle_dataset::NodoFiltro {
  enum class Clase { O, Y, No, Comparacion, En, EsNulo };
  enum class Operador { Igual, Distinto, Menor, Mayor, MenorIgual, MayorIgual };
  struct Operando {
    // The index is the sole sign of a field, so code that handles constants tests it before
    // reading the text or number.
    int campo = -1;  // a field, or a constant when -1
    bool es_texto = false;
    std::string texto;  // as written (numbers) or the text's value
    double numero = 0.0;
  };
  struct Elemento {
    Operando desde;
    bool rango = false;
    Operando hasta;
  };
  Clase clase = Clase::Comparacion;
  std::shared_ptr<const NodoFiltro> a, b;
  Operador op = Operador::Igual;
  Operando izq, der;
  std::vector<Elemento> elementos;
  bool negado = false;
};

bool detalle_dataset::lee_numero(std::string_view texto, double& x) {
  return convierte_real(recorta(texto), x) || intenta_real_sistema(texto, x);
}

std::string detalle_dataset::no_encontrado(std::string_view nombre) {
  return "Campo '" + std::string(nombre) + "' no encontrado";
}

int detalle_dataset::compara_numeros(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

int detalle_dataset::compara_textos(const std::string& a, const std::string& b) {
  // Only the sign of `compare` is guaranteed by the standard, so it is reduced to -1, 0 or 1.
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

namespace {

using Nodo = detalle_dataset::NodoFiltro;
using detalle_dataset::compara_numeros;
using detalle_dataset::compara_textos;
using detalle_dataset::no_encontrado;

class AnalizadorFiltro {
 public:
  AnalizadorFiltro(std::string_view texto, const ListaCampos& campos)
      : s_(texto), campos_(campos) {}

  std::shared_ptr<const Nodo> analiza() {
    blancos();
    // A blank filter gives a null tree, which the caller has to handle itself because `evalua`
    // takes a node by reference.
    if (p_ >= s_.size()) return nullptr;
    auto n = o();
    blancos();
    // Text left over after a complete expression is an error: in "A = 1 B = 2" the parser stops
    // before B.
    if (p_ < s_.size()) falla();
    return n;
  }

 private:
  [[noreturn]] void falla() const {
    throw ErrorDatos("Expresión de filtro incorrecta: " + std::string(s_));
  }
  void blancos() {
    while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t' || s_[p_] == '\r' || s_[p_] == '\n'))
      ++p_;
  }
  static bool letra_id(char c) {
    // Bytes from 0x80 up count as word characters, so an accented letter does not end a word.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
  }
  // A keyword as a whole word, without regard to case.
  bool palabra(std::string_view w) {
    blancos();
    if (p_ + w.size() > s_.size()) return false;
    if (!iguales_sin_mayusculas(s_.substr(p_, w.size()), w)) return false;
    // Without this test a name such as "order" would be taken for "or" followed by "der". On
    // failure the cursor has passed only blanks, so callers can try one keyword after another.
    if (p_ + w.size() < s_.size() && letra_id(s_[p_ + w.size()])) return false;
    p_ += w.size();
    return true;
  }
  bool simbolo(char c) {
    blancos();
    if (p_ < s_.size() && s_[p_] == c) {
      ++p_;
      return true;
    }
    return false;
  }

  std::shared_ptr<const Nodo> o() {
    auto izq = y();
    // Each operand is a whole "and" chain, so "a or b and c" groups as a or (b and c). Repeated
    // operators nest to the left.
    while (palabra("or")) {
      auto n = std::make_shared<Nodo>();
      n->clase = Nodo::Clase::O;
      n->a = izq;
      n->b = y();
      izq = n;
    }
    return izq;
  }
  std::shared_ptr<const Nodo> y() {
    auto izq = no();
    while (palabra("and")) {
      auto n = std::make_shared<Nodo>();
      n->clase = Nodo::Clase::Y;
      n->a = izq;
      n->b = no();
      izq = n;
    }
    return izq;
  }
  std::shared_ptr<const Nodo> no() {
    if (palabra("not")) {
      auto n = std::make_shared<Nodo>();
      n->clase = Nodo::Clase::No;
      // The call to itself accepts "not not x". As it sits below "and", "not A = 1 and B = 2"
      // negates only the first comparison.
      n->a = no();
      return n;
    }
    return primario();
  }
  std::shared_ptr<const Nodo> primario() {
    // Parentheses group conditions, not values: one opening here must hold a full expression, and
    // `operando` does not accept one.
    if (simbolo('(')) {
      auto n = o();
      if (!simbolo(')')) falla();
      return n;
    }
    return comparacion();
  }
  std::shared_ptr<const Nodo> comparacion() {
    auto n = std::make_shared<Nodo>();
    n->izq = operando();
    if (palabra("in")) {
      if (n->izq.campo < 0 || !simbolo('(')) falla();
      n->clase = Nodo::Clase::En;
      do {
        Nodo::Elemento e;
        e.desde = constante();
        blancos();
        // In "5..8" the number reader stops at 5, because it takes a point only when a digit
        // follows, so the two points are still here. Ranges are for numbers; a text at either end
        // is refused.
        if (s_.substr(p_, 2) == "..") {
          p_ += 2;
          e.rango = true;
          e.hasta = constante();
          if (e.desde.es_texto || e.hasta.es_texto) falla();
        }
        n->elementos.push_back(std::move(e));
      } while (simbolo(','));
      if (!simbolo(')')) falla();
      return n;
    }
    if (palabra("is")) {
      if (n->izq.campo < 0) falla();
      n->clase = Nodo::Clase::EsNulo;
      n->negado = palabra("not");
      if (!palabra("null")) falla();
      return n;
    }
    n->clase = Nodo::Clase::Comparacion;
    blancos();
    auto sigue = [&](std::string_view op) {
      // The cursor never passes the end of the text, so `substr` cannot throw here; at the very
      // end it gives an empty view and no operator matches.
      if (s_.substr(p_, op.size()) != op) return false;
      p_ += op.size();
      return true;
    };
    // The two-character operators are tried first; otherwise "<=" would be read as "<" and the "="
    // would fail as an operand.
    if (sigue("<>"))
      n->op = Nodo::Operador::Distinto;
    else if (sigue("<="))
      n->op = Nodo::Operador::MenorIgual;
    else if (sigue(">="))
      n->op = Nodo::Operador::MayorIgual;
    else if (sigue("="))
      n->op = Nodo::Operador::Igual;
    else if (sigue("<"))
      n->op = Nodo::Operador::Menor;
    else if (sigue(">"))
      n->op = Nodo::Operador::Mayor;
    else
      falla();
    // The right side may be a field as well as a constant, so two fields of one record can be
    // compared.
    n->der = operando();
    return n;
  }

  Nodo::Operando constante() {
    Nodo::Operando o = operando();
    if (o.campo >= 0) falla();
    return o;
  }

  Nodo::Operando operando() {
    blancos();
    Nodo::Operando o;
    if (p_ >= s_.size()) falla();
    char c = s_[p_];
    if (c == '\'') {
      ++p_;
      o.es_texto = true;
      for (;;) {
        if (p_ >= s_.size()) falla();
        if (s_[p_] == '\'') {
          // A doubled quote stands for one quote inside the text: 'a''b' reads as a'b. A text
          // without its closing quote is refused.
          if (p_ + 1 < s_.size() && s_[p_ + 1] == '\'') {
            o.texto += '\'';
            p_ += 2;
            continue;
          }
          ++p_;
          break;
        }
        o.texto += s_[p_++];
      }
      return o;
    }
    auto digito = [&](size_t i) { return i < s_.size() && s_[i] >= '0' && s_[i] <= '9'; };
    size_t q = p_;
    if (c == '-' || c == '+') ++q;
    // A number may start with a sign or a point, as in "-3" or ".5". A name that starts with a
    // digit is caught here too, so such a field can only be written in brackets.
    if (digito(q) || (q < s_.size() && s_[q] == '.' && digito(q + 1))) {
      while (digito(q)) ++q;
      if (q < s_.size() && s_[q] == '.' && digito(q + 1)) {
        ++q;
        while (digito(q)) ++q;
      }
      if (q < s_.size() && (s_[q] == 'e' || s_[q] == 'E')) {
        size_t r = q + 1;
        if (r < s_.size() && (s_[r] == '+' || s_[r] == '-')) ++r;
        // The exponent is taken only if it has digits. In "1e5" it is part of the number; in "1e"
        // the reader stops before the "e", which the next check refuses.
        if (digito(r)) {
          q = r;
          while (digito(q)) ++q;
        }
      }
      if (q < s_.size() && letra_id(s_[q])) falla();
      o.texto = std::string(s_.substr(p_, q - p_));
      if (!convierte_real(o.texto, o.numero)) falla();
      p_ = q;
      return o;
    }
    if (c == '[') {
      // This first closing bracket is used only for the error message; the match itself is made
      // against the known field names.
      size_t fin = s_.find(']', p_ + 1);
      // A bracketed name may itself end in "]" ("[X [m]]"): take the longest field that fits.
      std::string_view resto = s_.substr(p_ + 1);
      int mejor = -1;
      size_t largo = 0;
      for (int i = 0; i < campos_.Count(); ++i) {
        const std::string& n = campos_[i].FieldName();
        if (n.size() + 1 <= resto.size() && resto[n.size()] == ']' &&
            iguales_sin_mayusculas(resto.substr(0, n.size()), n) && n.size() >= largo) {
          mejor = i;
          largo = n.size();
        }
      }
      if (mejor >= 0) {
        // The 2 stands for the brackets around the name: "[X [m]]" has a 5-character name and
        // moves the cursor 7.
        p_ += largo + 2;
        o.campo = mejor;
        return o;
      }
      if (fin == std::string_view::npos) falla();
      throw ErrorDatos(no_encontrado(s_.substr(p_ + 1, fin - p_ - 1)));
    }
    // The longest field name of the dataset written here (names may hold blanks, points and
    // brackets), not followed by more of a word.
    int mejor = -1;
    size_t largo = 0;
    for (int i = 0; i < campos_.Count(); ++i) {
      const std::string& n = campos_[i].FieldName();
      if (n.empty() || n.size() < largo || p_ + n.size() > s_.size()) continue;
      if (!iguales_sin_mayusculas(s_.substr(p_, n.size()), n)) continue;
      // A name ending in a word character must not be followed by another, so "Q1" does not match
      // the start of "Q10". A name ending in "]" or another sign has no such limit.
      if (p_ + n.size() < s_.size() && letra_id(s_[p_ + n.size()]) && letra_id(n.back())) continue;
      mejor = i;
      largo = n.size();
    }
    if (mejor >= 0) {
      p_ += largo;
      o.campo = mejor;
      return o;
    }
    // Something that looks like a word is reported as an unknown field, with its points included;
    // anything else is a syntax error.
    if (letra_id(c)) {
      size_t r = p_;
      while (r < s_.size() && (letra_id(s_[r]) || s_[r] == '.')) ++r;
      throw ErrorDatos(no_encontrado(s_.substr(p_, r - p_)));
    }
    falla();
  }

  std::string_view s_;
  const ListaCampos& campos_;
  size_t p_ = 0;
};

// A value as the filter compares it.
struct ValorFiltro {
  bool nulo = false;
  bool es_numero = false;
  double numero = 0.0;
  std::string texto;
};

ValorFiltro valor_filtro(const Nodo::Operando& o, const std::vector<Valor>& valores,
                         const ListaCampos& campos) {
  ValorFiltro r;
  if (o.campo < 0) {
    // A constant is never null, and one not quoted is a number.
    r.es_numero = !o.es_texto;
    r.numero = o.numero;
    r.texto = o.texto;
    return r;
  }
  const Valor& v = valores[static_cast<size_t>(o.campo)];
  switch (campos[o.campo].DataType()) {
    case TipoCampo::ftString:
      // A null text is not flagged as null here, so comparisons on text fields still go ahead,
      // unlike those on null numbers. "is null" reads the stored value directly and can tell it
      // apart.
      r.texto = v.nulo ? "" : v.texto;
      break;
    case TipoCampo::ftInteger:
      r.nulo = v.nulo;
      r.es_numero = true;
      r.numero = v.entero;
      r.texto = entero_a_texto(v.entero);
      break;
    case TipoCampo::ftFloat:
      r.nulo = v.nulo;
      r.es_numero = true;
      r.numero = v.real;
      r.texto = formatea_general_sistema(v.real);
      break;
  }
  return r;
}

// -1, 0, 1; a number against a text compares as numbers when the text reads as one.
int compara_filtro(const ValorFiltro& a, const ValorFiltro& b, bool sin_mayusculas) {
  if (a.es_numero && b.es_numero) return compara_numeros(a.numero, b.numero);
  if (a.es_numero != b.es_numero) {
    double x;
    const ValorFiltro& t = a.es_numero ? b : a;
    // The text 10 against the number 9 gives 10 > 9, whereas compared as texts "10" would come
    // before "9". The arguments keep their sides so that the sign is right whichever one is the
    // number.
    if (detalle_dataset::lee_numero(t.texto, x))
      return a.es_numero ? compara_numeros(a.numero, x) : compara_numeros(x, b.numero);
  }
  // Reached by two texts, or by a number against a text that does not read as one; the number then
  // takes part in its written form.
  if (sin_mayusculas) return compara_textos(mayusculas_ansi(a.texto), mayusculas_ansi(b.texto));
  return compara_textos(a.texto, b.texto);
}

}  // namespace

std::shared_ptr<const Nodo> detalle_dataset::analiza_filtro(std::string_view texto,
                                                            const ListaCampos& campos) {
  return AnalizadorFiltro(texto, campos).analiza();
}

bool detalle_dataset::evalua(const Nodo& n, const std::vector<Valor>& valores,
                             const ListaCampos& campos, bool sin_mayusculas) {
  switch (n.clase) {
    case Nodo::Clase::O:
      return evalua(*n.a, valores, campos, sin_mayusculas) ||
             evalua(*n.b, valores, campos, sin_mayusculas);
    case Nodo::Clase::Y:
      return evalua(*n.a, valores, campos, sin_mayusculas) &&
             evalua(*n.b, valores, campos, sin_mayusculas);
    case Nodo::Clase::No:
      // A comparison with a null number is plainly false, so its negation is true: with A null,
      // "not (A = 1)" accepts the record while "A <> 1" rejects it.
      return !evalua(*n.a, valores, campos, sin_mayusculas);
    case Nodo::Clase::EsNulo: {
      // The parser refuses "is" and "in" after a constant, so the index is not -1 here.
      bool nulo = valores[static_cast<size_t>(n.izq.campo)].nulo;
      return n.negado ? !nulo : nulo;
    }
    case Nodo::Clase::En: {
      ValorFiltro v = valor_filtro(n.izq, valores, campos);
      if (v.nulo) return false;
      for (const auto& e : n.elementos) {
        ValorFiltro d = valor_filtro(e.desde, valores, campos);
        if (!e.rango) {
          if (compara_filtro(v, d, sin_mayusculas) == 0) return true;
          continue;
        }
        ValorFiltro h = valor_filtro(e.hasta, valores, campos);
        // Both ends belong to the range: 5..8 accepts 5 and 8. A range written backwards, 8..5,
        // accepts nothing.
        if (compara_filtro(v, d, sin_mayusculas) >= 0 && compara_filtro(v, h, sin_mayusculas) <= 0)
          return true;
      }
      return false;
    }
    case Nodo::Clase::Comparacion: {
      ValorFiltro a = valor_filtro(n.izq, valores, campos);
      ValorFiltro b = valor_filtro(n.der, valores, campos);
      // A null number on either side makes each of the six operators false, "<>" included.
      if (a.nulo || b.nulo) return false;
      int c = compara_filtro(a, b, sin_mayusculas);
      switch (n.op) {
        case Nodo::Operador::Igual:
          return c == 0;
        case Nodo::Operador::Distinto:
          return c != 0;
        case Nodo::Operador::Menor:
          return c < 0;
        case Nodo::Operador::Mayor:
          return c > 0;
        case Nodo::Operador::MenorIgual:
          return c <= 0;
        case Nodo::Operador::MayorIgual:
          return c >= 0;
      }
    }
  }
  return false;
}

}  // namespace ui
