// The deck readers' file and keyword helpers.

#include "drawings/decks/archivos_tablero.hpp"

#include <string>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Clears the memo, turns it red and writes the explanation and "Error".
void informa_error_tablero(const std::string& linea) {
  // Clearing also drops the reader's progress line. With "Error" as the last line,
  // termina_lectura_tablero finds no match and leaves the report on screen.
  borra_memo_menu();
  fija_color_memo_menu(kRojoMemoTablero);
  escribe_mensaje_menu(linea);
  escribe_mensaje_menu("Error");
}

}  // namespace

void abre_lectura_halt_tablero(TArchivoTexto& f, const std::string& carpeta,
                               const std::string& nombre) {
  const std::string ruta = carpeta + nombre;
  f.asigna(ruta);
  if (f.abre_lectura()) return;
  // resultado_es() clears the code as it returns it, so it is called once, straight into the text.
  const std::string texto = "Error I/O numero " + codigo_con_causa_es(resultado_es()) +
                            " al abrir el fichero " + ruta_pantalla(ruta);
  muestra_mensaje(texto);
  detiene_programa(texto);
}

bool existe_archivo_tablero(const std::string& carpeta, const std::string& nombre,
                            const std::string& extension) {
  TArchivoTexto f;
  // The separator is added here, so the folder comes without one, unlike in
  // abre_lectura_halt_tablero.
  f.asigna(carpeta + "\\" + nombre + "." + extension);
  const bool abre = f.abre_lectura();
  f.cierra();
  // A failed open leaves a code pending. It is discarded so that a later muestra_error_io_tablero
  // does not report a file that was merely absent.
  resultado_es();
  return abre;
}

void busca_cabecera_tablero_planos(const std::string& cabecera, TArchivoTexto& f) {
  while (!f.fin_archivo()) {
    // The search goes forward from the current position, so a block above it is not found.
    if (f.lee_linea() == cabecera) break;
  }
  // A header on the last line has no data after it: it counts as missing.
  if (!f.fin_archivo()) return;
  // "Falta " takes 6 of the 66 characters: a header of up to 40 keeps all twenty blanks, and one
  // longer than 60 loses its own end.
  informa_error_tablero(copia("Falta " + cabecera + std::string(20, ' '), 1, 66));
  finaliza_error_tablero();
}

void muestra_error_io_tablero(const std::string& contexto, const std::string& /*no_usado*/) {
  const int codigo = resultado_es();
  if (codigo == 0) return;
  informa_error_tablero(texto_error_io(codigo) + " en " + contexto + " del ");
  finaliza_error_tablero();
}

void comprueba_limite_tablero(const std::string& bloque, int cuenta, int limite) {
  // A full table is accepted: 80 entries pass a limit of 80 and 81 end the run. There is no lower
  // bound here; comprueba_cuenta_tablero has one.
  if (cuenta <= limite) return;
  const std::string linea = "Error en " + bloque + ": " + std::to_string(cuenta) +
                            " supera el máximo de " + std::to_string(limite);
  informa_error_tablero(linea);
  detiene_programa(linea);
}

void comprueba_cuenta_tablero(const std::string& bloque, const std::string& archivo,
                              const std::string& que, long long cuenta, long long minimo,
                              long long maximo) {
  if (cuenta >= minimo && cuenta <= maximo) return;
  const std::string linea = "Error en " + bloque + " de " + ruta_pantalla(archivo) + ": " + que +
                            " " + std::to_string(cuenta) + " fuera de " + std::to_string(minimo) +
                            ".." + std::to_string(maximo);
  informa_error_tablero(linea);
  detiene_programa(linea);
}

void finaliza_error_tablero() {}

void termina_lectura_tablero(const std::string& progreso) {
  // The empty test comes first because back() on an empty container is undefined.
  if (!LineasMenu.empty() && LineasMenu.back() == progreso) borra_memo_menu();
}
