// Load cases of a section read from a text table.

#include "section/esfuerzos.hpp"

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/texto.hpp"
#include "section/ayudas_motor.hpp"

namespace {

// One UTF-16 unit as UTF-8 text.
std::string texto_de_caracter(char16_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

}  // namespace

void TEsfuerzos::LeeArchivo() {
  // The six components must lie within the 80 fields of a line.
  if (columna < 1 || columna > 75) lanza_fuera_de_rango(columna, 1, 75);
  num_esfuerzos = 0;
  esfuerzos.clear();
  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) return;  // the opener has shown its error
  const std::string sep = texto_de_caracter(separador);
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    // An empty filter matches no line.
    if (filtro.empty() || !contiene(linea, filtro)) continue;
    TCampos campos{std::string("x")};
    int n = 0;
    separa_campos(linea, sep, n, campos);
    TEsfuerzo caso;
    for (int k = 1; k <= 6; ++k) caso.componentes[k] = lee_real_o_cero(campos[columna + k - 1]);
    esfuerzos.push_back(caso);
    ++num_esfuerzos;
  }
  f.cierra();
}
