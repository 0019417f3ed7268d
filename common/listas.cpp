// Integer and text lists, real arrays, and texts turned into lists and back.

#include "common/listas.hpp"

#include <algorithm>

#include "common/lectura_numeros.hpp"
#include "common/texto.hpp"

namespace {

// The paired array of an x-y table must hold an entry for every x.
void comprueba_pareja(const TReales& x, const TReales& y) {
  // A longer `y` passes and its extra entries are ignored by the callers' loops. With 4 entries in
  // `x` and 2 in `y` the error names index 3 against the range 0 to 1.
  if (y.size() < x.size())
    lanza_fuera_de_rango(static_cast<long long>(x.size()) - 1, 0,
                         static_cast<long long>(y.size()) - 1);
}

// Indices `primero`..`ultimo` limited to the entries the array has.
bool busca_exacto(std::span<const std::string> textos, std::string_view texto, int primero,
                  int ultimo, int& indice) {
  const long long desde = std::max(primero, 0);
  // The size turns signed before the subtraction, so an empty array gives -1 and the loop below
  // does not run; an unsigned 0 - 1 would wrap to a huge limit.
  const long long hasta = std::min<long long>(ultimo, static_cast<long long>(textos.size()) - 1);
  for (long long i = desde; i <= hasta; ++i) {
    if (textos[static_cast<std::size_t>(i)] == texto) {
      // Written only on a hit: after a miss the caller's own value is still there, which is how
      // indice_en_textos gets its 9999.
      indice = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

// The platform's string-list loading: lines end at CR LF, LF or CR; a final break adds no line.
TListaTextos carga_lineas(std::string_view texto) {
  TListaTextos lineas;
  std::size_t i = 0;
  while (i < texto.size()) {
    std::size_t j = i;
    while (j < texto.size() && texto[j] != '\r' && texto[j] != '\n') ++j;
    lineas.emplace_back(texto.substr(i, j - i));
    // Steps over the LF of a CR LF pair, which would otherwise count as an empty line. In "a\r\nb"
    // the CR is at 1, j moves to 2 and the next line starts at 3.
    if (j < texto.size() && texto[j] == '\r' && j + 1 < texto.size() && texto[j + 1] == '\n') ++j;
    i = j + 1;
  }
  return lineas;
}

// The list's text: every line followed by a line break.
std::string texto_de_lineas(const TListaTextos& lineas) {
  std::string s;
  for (const auto& l : lineas) {
    s += l;
    s += '\n';
  }
  return s;
}

}  // namespace

bool esta_en_enteros(int n, const TEnteros& lista) {
  return std::find(lista.begin(), lista.end(), n) != lista.end();
}

// `hay` lets the first candidate in: `mejor` starts as n, and no entry above n could be smaller
// than it. For n = 4 and {9, 2, 6} the result goes from 4 to 9 and then to 6.
int siguiente_entero_mayor(int n, const TEnteros& lista) {
  bool hay = false;
  int mejor = n;
  for (int v : lista) {
    if (v > n && (!hay || v < mejor)) {
      mejor = v;
      hay = true;
    }
  }
  return mejor;
}

// Mirror of siguiente_entero_mayor: for n = 5 and {1, 3, 7} the result goes from 5 to 1 and then
// to 3.
int anterior_entero_menor(int n, const TEnteros& lista) {
  bool hay = false;
  int mejor = n;
  for (int v : lista) {
    if (v < n && (!hay || v > mejor)) {
      mejor = v;
      hay = true;
    }
  }
  return mejor;
}

bool esta_en_alfanum(std::string_view texto, const TAlfaNum& lista) {
  for (const auto& e : lista)
    if (iguales_sin_mayusculas(e, texto)) return true;
  return false;
}

bool busca_en_alfanum(std::string_view texto, const TAlfaNum& lista, bool contenido) {
  for (const auto& e : lista) {
    if (e.empty() || !contiene(texto, e)) continue;
    // An entry found inside the text and as long as it is the text itself, so comparing the sizes
    // is enough for the equality mode.
    if (contenido || e.size() == texto.size()) return true;
  }
  return false;
}

int indice_en_textos(std::span<const std::string> textos, std::string_view texto, int ultimo) {
  int indice = 9999;
  busca_exacto(textos, texto, 0, ultimo, indice);
  return indice;
}

bool esta_en_textos_desde(std::span<const std::string> textos, std::string_view texto, int ultimo,
                          int primero) {
  int indice = 0;
  return busca_exacto(textos, texto, primero, ultimo, indice);
}

double maximo_reales(const TReales& v) {
  // Start value below the expected data; it is also the result when no entry exceeds it.
  double m = -1e30;
  for (double e : v) m = std::max(m, e);
  return m;
}

double minimo_reales(const TReales& v) {
  double m = 1e30;
  for (double e : v) m = std::min(m, e);
  return m;
}

void ordena_tabla_xy(TReales& x, TReales& y, bool descendente) {
  comprueba_pareja(x, y);
  const int n = x.longitud();
  // After turn i, position i holds the extreme of what was left, and each exchange moves `y` along
  // so that the pairs stay together. Ascending, {3, 1, 2} becomes {1, 3, 2} in the first turn and
  // {1, 2, 3} in the second.
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const bool cambia = descendente ? x[j] > x[i] : x[j] < x[i];
      if (cambia) {
        std::swap(x[i], x[j]);
        std::swap(y[i], y[j]);
      }
    }
  }
}

void rota_lista_a_extremo(TReales& x, TReales& y, bool mayor) {
  comprueba_pareja(x, y);
  const int n = x.longitud();
  // True while some x beats the first one. A tie does not count, so a list that already starts
  // with one of several equal extremes is not turned.
  auto fuera_de_extremo = [&] {
    for (int i = 1; i < n; ++i)
      if (mayor ? x[i] > x[0] : x[i] < x[0]) return true;
    return false;
  };
  // Each turn moves the last point to the front; n turns bring every point there once.
  for (int vuelta = 0; vuelta < n && fuera_de_extremo(); ++vuelta) {
    std::rotate(x.begin(), x.end() - 1, x.end());
    // Only the first n entries of `y` turn, in step with `x`; a longer `y` keeps its tail in
    // place. Looking for the largest, x = {1, 5, 2} goes to {2, 1, 5} and then to {5, 2, 1}.
    std::rotate(y.begin(), y.begin() + (n - 1), y.begin() + n);
  }
}

std::string convierte_lista_a_conjunto(std::string_view lista) {
  std::string resultado = "(";
  bool primero = true;
  std::size_t inicio = 0;
  // The last item has no comma after it: `fin` becomes the size and `inicio` one more, which ends
  // the loop.
  while (inicio <= lista.size()) {
    std::size_t fin = lista.find(',', inicio);
    if (fin == std::string_view::npos) fin = lista.size();
    const std::string_view item = lista.substr(inicio, fin - inicio);
    inicio = fin + 1;

    std::string escrito;
    bool ok = false;
    const std::size_t guion = item.find('-');
    if (guion == std::string_view::npos) {
      int n = 0;
      lee_entero_flag(item, n, ok);
      if (ok) escrito = entero_a_texto(n);
    } else {
      int a = 0;
      int b = 0;
      bool ok_b = false;
      lee_entero_flag(item.substr(0, guion), a, ok);
      lee_entero_flag(item.substr(guion + 1), b, ok_b);
      ok = ok && ok_b;
      // A range is written only when both halves read, with its bounds in the order given: "3-5"
      // becomes "3..5".
      if (ok) escrito = entero_a_texto(a) + ".." + entero_a_texto(b);
    }
    if (ok) {
      // The comma goes before every written item but the first, so a left-out item leaves no gap;
      // with nothing written the result is "()".
      if (!primero) resultado += ',';
      resultado += escrito;
      primero = false;
    }
  }
  return resultado + ")";
}

TListaTextos texto_a_lista(std::string_view texto, std::string_view separador) {
  // Separators become line breaks so that one splitter serves for both; breaks already in the text
  // therefore split it too.
  const std::string con_saltos =
      separador.empty() ? std::string(texto) : sustituye_todo(texto, separador, "\n");
  TListaTextos lineas = carga_lineas(con_saltos);
  std::string s = texto_de_lineas(lineas);
  // Each turn shortens the runs of breaks until none is double. "a;;b" with ";" gives the lines
  // "a", "" and "b", then "a\n\nb\n", which shrinks to "a\nb\n" and leaves two pieces.
  while (s.find("\n\n") != std::string::npos) {
    lineas = carga_lineas(sustituye_todo(s, "\n\n", "\n"));
    s = texto_de_lineas(lineas);
  }
  return lineas;
}

std::string repite_texto(int n, std::string_view texto) {
  std::string s;
  for (int i = 0; i < n; ++i) s += texto;
  return s;
}
