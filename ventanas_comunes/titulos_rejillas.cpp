/*
 * Puts captions on the columns of a grid from a block of a text file. The header search leaves the
 * file at the first line of the block, and from there each line read is split in two and goes to
 * the next column, so the order of the lines decides which column gets which title.
 */
#include "ventanas_comunes/titulos_rejillas.hpp"

#include <string_view>

#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/texto.hpp"

namespace {

constexpr std::string_view LOG_CABECERAS = "RUd.LOG";
constexpr std::string_view FIN_BLOQUE = "EOCab";

}  // namespace

void lee_clave_valor(TArchivoTexto& f, std::string& clave, std::string& valor) {
  const std::string linea = recorta(f.lee_linea());
  const auto igual = linea.find('=');
  if (igual == std::string::npos) {
    clave = linea;
    valor.clear();
    return;
  }
  clave = linea.substr(0, igual);
  valor.clear();
  // Starts true because the first "=" has just been passed: "K= a =  b" gives "a =b".
  bool tras_igual = true;
  for (std::size_t i = igual + 1; i < linea.size(); ++i) {
    const char c = linea[i];
    if (tras_igual && c == ' ') continue;
    valor += c;
    tras_igual = c == '=';
  }
}

void lee_tabla_a_dbgrid(const std::string& archivo, const std::string& bloque,
                        ui::DBGrid& rejilla) {
  TArchivoTexto f;
  abre_lectura(f, archivo);
  cabecera_log(bloque, f, std::string(LOG_CABECERAS));
  // Checked after the search, so a missing block is reported even for a grid without columns.
  if (rejilla.Columns.Count() == 0) return;
  // The block ends at a value "EOCab" or at the end of the file.
  for (int i = 0; !f.fin_archivo(); ++i) {
    std::string clave, valor;
    lee_clave_valor(f, clave, valor);
    if (valor == FIN_BLOQUE) break;
    ui::Columna& columna = rejilla.Columns[i];  // beyond the grid: range error
    columna.Title.Caption = valor;
    if (termina_en(clave, "C") || termina_en(clave, "c"))
      columna.Title.Alignment = ui::AlineacionTexto::taCenter;
  }
}
