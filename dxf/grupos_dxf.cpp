// The shared DXF group emitter and its number forms.

#include "dxf/grupos_dxf.hpp"

#include "common/numeros.hpp"

void escribe_grupo_dxf(TArchivoTexto& f, const std::string& codigo, const std::string& valor) {
  f.escribe_linea(codigo);
  f.escribe_linea(valor);
}

std::string real_fijo_dxf(double valor, int decimales) {
  std::string s = formatea_fijo(valor, decimales);
  // The common formatter drops the sign of a value that rounds to zero; a drawing keeps it.
  if (valor < 0 && s.front() != '-') s.insert(0, 1, '-');
  return s;
}

std::string real_cientifico_dxf(double valor) { return formatea_cientifico(valor); }
