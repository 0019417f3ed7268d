#include "common/campos.hpp"

#include <string>
#include <utility>

#include "common/texto.hpp"

void separa_campos(std::string_view texto, std::string_view separador, int& n, TCampos& campos) {
  // Own copies: the caller may pass one of the fields of `campos` as the text or the separator.
  const std::string sep(separador);
  std::string resto = recorta(texto);
  n = 0;
  if (!sep.empty()) {
    for (auto p = resto.find(sep); p != std::string::npos; p = resto.find(sep)) {
      campos[n + 1] = resto.substr(0, p);  // beyond the table: ErrorRango, nothing written
      ++n;
      resto = recorta_izquierda(std::string_view(resto).substr(p + sep.size()));
    }
  }
  if (!resto.empty()) {
    campos[n + 1] = std::move(resto);
    ++n;
  }
  for (int i = n + 1; i <= n + 10; ++i) campos[i] = "x";
}
