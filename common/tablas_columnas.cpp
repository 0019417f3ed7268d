#include "common/tablas_columnas.hpp"

#include <cmath>
#include <string_view>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

namespace {

const std::string kFinBloque = "EOD";
// Start value of the header search of ordena_bloques_eod.
constexpr std::string_view kBufferInicial = "XXXYYYZZZ";

bool contiene_fin(const std::string& linea) { return linea.find(kFinBloque) != std::string::npos; }

// Opens the data file. When it cannot be opened, abre_lectura has already shown its error; the
// error is taken as dealt with (cleared) and there is nothing to read.
bool abre_datos(TArchivoTexto& f, const std::string& archivo) {
  abre_lectura(f, archivo);
  if (f.abierto()) return true;
  resultado_es();
  return false;
}

// Opens the data file and moves past the first line that contains the header. False (and the
// file closed) when the file cannot be opened or holds no such line.
bool abre_bloque(TArchivoTexto& f, const std::string& archivo, const std::string& cab) {
  if (!abre_datos(f, archivo)) return false;
  bool encontrado = false;
  cabecera_contiene(cab, f, encontrado);
  if (!encontrado) f.cierra();
  return encontrado;
}

// Reads field `columna` of an already split line into `valor` (-1000 when it is not a number).
void lee_campo(const TCampos& campos, int columna, double& valor) {
  bool ok = false;
  lee_real_flag(campos[columna], valor, ok);
}

// Sort key of a data line: the value of its field `columna`, 0 when the line is shorter.
double clave_de(const std::string& linea, int columna) {
  TCampos campos;
  int n = 0;
  separa_campos(linea, ' ', n, campos);
  double clave = 0.0;
  if (n >= columna) lee_campo(campos, columna, clave);
  return clave;
}

// Stable sort by key built on the comparison-and-exchange step: each line moves up past the
// earlier lines whose keys are out of order with its own and stops at the first that is not, so
// lines with equal keys keep their order in the file.
void ordena_por_clave(TListaTextos& lineas, TReales& claves, bool ascendente) {
  for (int j = 1; j < claves.longitud(); ++j) {
    int k = j;
    while (k > 0 && intercambia_lineas_por_clave(lineas, claves, ascendente, k, k - 1)) --k;
  }
}

// The header was not found, so nothing was sorted: the copy would only repeat the data file under
// a name that says "sorted", so it is closed and removed.
void descarta_copia(TArchivoTexto& copia, const std::string& nombre) {
  copia.cierra();
  borra_fichero(nombre);
}

// Opens the data file and creates its sorted copy; false (both closed) when either fails, after
// the helper's error message.
bool abre_para_ordenar(TArchivoTexto& datos, TArchivoTexto& copia, const std::string& archivo,
                       const std::string& nombre_copia) {
  if (!abre_datos(datos, archivo)) return false;
  crea_archivo(copia, nombre_copia);
  if (copia.abierto()) return true;
  resultado_es();
  datos.cierra();
  return false;
}

void fija_longitudes(long long n, TMatrizX& a, TMatrizX& b, TMatrizX& c) {
  a.fija_longitud(n);
  b.fija_longitud(n);
  c.fija_longitud(n);
}

}  // namespace

void lee_columnas_hasta_eod(const std::string& archivo, const std::string& cab, int columna_a,
                            int columna_b, int columna_c, TMatrizX& a, TMatrizX& b, TMatrizX& c) {
  TArchivoTexto f;
  if (!abre_bloque(f, archivo, cab)) return;
  // The arrays hold only the rows of this block: without emptying them first, old entries would
  // stand in for the zeros of a short row, and a block without rows would return the old arrays.
  fija_longitudes(0, a, b, c);
  TCampos campos;
  int nc = 0;
  int n = 0;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    if (contiene_fin(linea)) break;
    separa_campos(linea, ' ', nc, campos);
    if (nc < columna_a) break;
    ++n;
    fija_longitudes(n, a, b, c);
    lee_campo(campos, columna_a, a[n - 1]);
    if (nc < columna_b) break;
    lee_campo(campos, columna_b, b[n - 1]);
    if (nc < columna_c) break;
    lee_campo(campos, columna_c, c[n - 1]);
  }
  f.cierra();
}

void lee_columnas_filtradas_eod(const std::string& archivo, const std::string& cab, int columna_x,
                                int columna_y, int columna_w, double sin_dato_x,
                                double sin_dato_y, TMatrizX& x, TMatrizX& y, TMatrizX& w) {
  TArchivoTexto f;
  if (!abre_bloque(f, archivo, cab)) return;
  fija_longitudes(0, x, y, w);  // only the rows of this block (see lee_columnas_hasta_eod)
  TCampos campos;
  int nc = 0;
  int n = 0;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    if (contiene_fin(linea)) break;
    separa_campos(linea, ' ', nc, campos);
    if (nc < columna_x) continue;
    ++n;
    fija_longitudes(n, x, y, w);
    lee_campo(campos, columna_x, x[n - 1]);
    if (nc < columna_w)
      w[n - 1] = 1.0;
    else
      lee_campo(campos, columna_w, w[n - 1]);
    // A row without column y keeps y = 0 and is the last one read; like every row it is dropped
    // when it holds a no-data value.
    const bool ultima = nc < columna_y;
    if (!ultima) lee_campo(campos, columna_y, y[n - 1]);
    if (std::fabs(x[n - 1] - sin_dato_x) <= 1e-6 || std::fabs(y[n - 1] - sin_dato_y) <= 1e-6) {
      --n;
      fija_longitudes(n, x, y, w);
    }
    if (ultima) break;
  }
  f.cierra();
}

void ordena_archivo_por_campo(const std::string& archivo, const std::string& cab, int columna,
                              bool salta_linea, bool ascendente) {
  const std::string nombre_copia = archivo + ".ORD";
  TArchivoTexto datos;
  TArchivoTexto copia;
  if (!abre_para_ordenar(datos, copia, archivo, nombre_copia)) return;
  bool encontrado = false;
  std::string linea;
  cabecera_contiene_copia(cab, datos, copia, encontrado, linea);
  if (!encontrado) {
    datos.cierra();
    descarta_copia(copia, nombre_copia);
    return;
  }
  if (salta_linea && !datos.fin_archivo()) datos.lee_linea();
  TListaTextos lineas;
  TReales claves;
  while (!datos.fin_archivo()) {
    lineas.push_back(datos.lee_linea());
    claves.push_back(clave_de(lineas.back(), columna));
  }
  datos.cierra();
  ordena_por_clave(lineas, claves, ascendente);
  // The header line is written as the header text searched for (the analysis tables' "..").
  copia.escribe_linea(cab);
  for (const auto& l : lineas) copia.escribe_linea(l);
  copia.cierra();
}

void ordena_bloques_eod(const std::string& archivo, const std::string& cab, int columna,
                        bool ascendente) {
  const std::string nombre_copia = archivo + ".ORD";
  TArchivoTexto datos;
  TArchivoTexto copia;
  if (!abre_para_ordenar(datos, copia, archivo, nombre_copia)) return;
  // The search for the header starts from the buffer "XXXYYYZZZ": a header contained in it is
  // found before any line is read, and the block then starts at the first line of the file.
  bool encontrado = contiene(kBufferInicial, cab);
  std::string linea;
  if (!encontrado) cabecera_contiene_copia(cab, datos, copia, encontrado, linea);
  if (!encontrado) {
    datos.cierra();
    descarta_copia(copia, nombre_copia);
    return;
  }
  copia.escribe_linea(cab);
  // The block: the rows after the header up to the end mark. The end mark itself is not a row and
  // takes no part in the sort; it is written once, after the sorted rows, followed by the rest of
  // the file as it is. (The end mark is the first one after the header: a line containing "EOD"
  // before the header belongs to the title part, which has been copied already.)
  TListaTextos lineas;
  TReales claves;
  bool hay_fin = false;
  while (!datos.fin_archivo()) {
    linea = datos.lee_linea();
    if (contiene_fin(linea)) {
      hay_fin = true;
      break;
    }
    lineas.push_back(linea);
    claves.push_back(clave_de(linea, columna));
  }
  TListaTextos resto;
  while (!datos.fin_archivo()) resto.push_back(datos.lee_linea());
  datos.cierra();
  ordena_por_clave(lineas, claves, ascendente);
  for (const auto& l : lineas) copia.escribe_linea(l);
  if (hay_fin) {
    copia.escribe_linea(kFinBloque);
    for (const auto& l : resto) copia.escribe_linea(l);
  }
  copia.cierra();
}

bool intercambia_lineas_por_clave(TListaTextos& lineas, TReales& claves, bool ascendente,
                                  int posterior, int anterior) {
  const long long ultima = static_cast<long long>(lineas.size()) - 1;
  if (posterior < 0 || posterior > ultima) lanza_fuera_de_rango(posterior, 0, ultima);
  if (anterior < 0 || anterior > ultima) lanza_fuera_de_rango(anterior, 0, ultima);
  const bool fuera_de_orden = ascendente ? claves[anterior] > claves[posterior]
                                         : claves[anterior] < claves[posterior];
  if (!fuera_de_orden) return false;
  std::swap(claves[anterior], claves[posterior]);
  std::swap(lineas[static_cast<std::size_t>(anterior)],
            lineas[static_cast<std::size_t>(posterior)]);
  return true;
}
