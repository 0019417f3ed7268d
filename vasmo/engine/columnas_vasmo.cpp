// Result columns of the analysis's text files.

#include "vasmo/engine/columnas_vasmo.hpp"

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"

// A count of zero or less reads nothing, so a record whose columns start at its first character
// passes 0.
void salta_caracteres(TArchivoTexto& f, int n) {
  for (int i = 0; i < n; ++i) f.lee_caracter();
}

// The loop drops n - 1 reals and the last statement returns the next: n = 3 reads three reals and
// gives the third. With n below 1 the loop does not run, yet one real is still read.
double lee_columna(TArchivoTexto& f, int n) {
  for (int i = 1; i < n; ++i) f.lee_real();
  return f.lee_real();
}

namespace {

// Closes the file; false when closing failed or an error is left pending.
bool cierra_sin_error(TArchivoTexto& f) {
  try {
    f.cierra();
  } catch (const ErrorES&) {
    return false;
  }
  return true;
}

// The common body of the two extractors. `linea` formats one output line from x and y.
template <class Formato>
void extrae_serie_con_formato(const std::string& origen, const std::string& destino,
                              const std::string& titulo, int h, int cx, int kx, int cy, int ky,
                              int s, Formato linea) {
  resultado_es();
  TArchivoTexto entrada, salida;
  entrada.asigna(origen);
  salida.asigna(destino);
  // A source that does not open leaves an existing destination untouched.
  bool correcto = entrada.abre_lectura() && salida.crea();
  if (correcto) {
    try {
      salida.escribe_linea(titulo);
      entrada.salta_lineas(h);
      while (!entrada.fin_archivo()) {
        salta_caracteres(entrada, cx);
        const double x = lee_columna(entrada, kx);
        salta_caracteres(entrada, cy);
        // x has already been consumed, so the column of y is counted on from there: kx = 1 and ky
        // = 4 drop two more reals and return the fourth of the record.
        const double y = lee_columna(entrada, ky - kx);
        entrada.salta_linea();
        salida.escribe_linea(linea(x, y));
        entrada.salta_lineas(s);
      }
    } catch (const ErrorES&) {
      correcto = false;
    }
  }
  entrada.cierra();
  // The closing stands before the && so that the output is closed even when the reading has
  // already failed.
  correcto = cierra_sin_error(salida) && correcto;
  if (resultado_es() != 0) correcto = false;
  if (!correcto) muestra_mensaje("Error de lectura en " + ruta_pantalla(destino));
}

}  // namespace

void suma_columna_resultados(const std::string& nombre, int h, int c, double& total, int s, int k) {
  resultado_es();
  TArchivoTexto f;
  f.asigna(nombre);
  // Zeroed before the opening, so whatever the caller held in the variable does not enter the sum.
  total = 0.0;
  bool correcto = f.abre_lectura();
  if (correcto) {
    try {
      f.salta_lineas(h);
      while (!f.fin_archivo()) {
        salta_caracteres(f, c);
        total += lee_columna(f, k);
        f.salta_linea();
        f.salta_lineas(s);
      }
    } catch (const ErrorES&) {
      correcto = false;
    }
  }
  f.cierra();
  if (resultado_es() != 0) correcto = false;
  // A wrong sum would go on into the caller's results, so a failure ends the request here, whereas
  // the extractors show a message and return.
  if (!correcto) detiene_con_mensaje("Error de lectura en " + ruta_pantalla(nombre));
}

void extrae_serie_escalada(const std::string& origen, const std::string& destino,
                           const std::string& titulo, int h, int cx, int kx, int cy, int ky, int s,
                           double escala_x, double escala_y) {
  extrae_serie_con_formato(origen, destino, titulo, h, cx, kx, cy, ky, s, [&](double x, double y) {
    return formatea_fijo(x * escala_x, 5, 17) + " " + formatea_fijo(y * escala_y, 6, 17);
  });
}

void extrae_serie_resultados(const std::string& origen, const std::string& destino,
                             const std::string& titulo, int h, int cx, int kx, int cy, int ky,
                             int s) {
  extrae_serie_con_formato(origen, destino, titulo, h, cx, kx, cy, ky, s, [](double x, double y) {
    return formatea_fijo(x, 2, 17) + formatea_fijo(y, 6, 17);
  });
}
