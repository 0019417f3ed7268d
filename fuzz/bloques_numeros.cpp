// Fuzz target of the keyword-block helpers and of number reading, on one data file: every header
// search with the file's first line as the header, the line and field splitters, the text file's
// own number, character and line reading, and every field through the number readers and
// converters. A field that reads as a number must come back from its written forms: the general
// form with 17 digits as the very same value, the shorter forms as some number.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "fuzz/ayuda_fuzz.hpp"

namespace {

using fuzz::como_peticion;
using fuzz::falla;

// A written form of v that must read back as a number.
void comprueba_legible(const std::string& campo, const std::string& escrito) {
  double w = 0.0;
  if (!convierte_real(escrito, w))
    falla("'" + campo + "' se escribe '" + escrito + "', que no se lee como número");
}

// One field through every number reader.
void comprueba_campo(const std::string& campo) {
  double v = 0.0;
  if (convierte_real(campo, v)) {
    const std::string general = formatea_general(v, 17);
    double w = 0.0;
    if (!convierte_real(general, w) || w != v)
      falla("'" + campo + "' se escribe '" + general + "' y no se lee el mismo valor");
    // The shorter forms may round a value next to the largest double beyond it.
    if (std::fabs(v) < 1e308) {
      comprueba_legible(campo, formatea_general(v));
      comprueba_legible(campo, recorta(formatea_fijo(v, 3, 10)));
      comprueba_legible(campo, recorta(formatea_cientifico(v)));
      comprueba_legible(campo, formatea_exponente(v, 6, 2));
    }
    como_peticion([&] { redondea_par(v); });
    como_peticion([&] { trunca(v); });
    formatea_real(8, 3, v);
    redondea_decimales(2, v);
  }
  int i = 0;
  if (convierte_entero(campo, i)) {
    int j = 0;
    if (!convierte_entero(entero_a_texto(i), j) || j != i)
      falla("'" + campo + "' se lee " + entero_a_texto(i) + ", que no vuelve a leerse igual");
  }

  bool ok = false;
  lee_real_flag(campo, v, ok);
  lee_real_defecto(campo, v, ok, 1.0);
  lee_real_aviso(campo, v, "Error en el valor", ok);
  lee_entero_flag(campo, i, ok);
  lee_entero_aviso(campo, i, "Error en el valor", ok);
  lee_entero_defecto(campo, 1, i, ok);
  como_peticion([&] { lee_real(campo, v, "Error en el valor"); });
  como_peticion([&] { lee_entero(campo, i, "Error en el valor"); });
  como_peticion([&] { convierte_real_sistema(campo); });
  como_peticion([&] { convierte_entero_sistema(campo); });
  convierte_real_local(campo, 0.0);
  como_peticion([&] {
    int n1 = 0, d1 = 0, n2 = 0, d2 = 0;
    double s1 = 0.0, s2 = 0.0;
    interpreta_notacion_armadura(campo, v, n1, d1, s1, n2, d2, s2);
  });
}

// One line through the splitters and text helpers; its blank-separated fields through the number
// readers.
void comprueba_linea(const std::string& linea) {
  TCampos campos;
  int n = 0;
  for (char separador : {'|', ',', ';'})
    como_peticion([&] { separa_campos(linea, separador, n, campos); });
  como_peticion([&] {
    double v = 0.0;
    bool ok = false;
    lee_real_tras_separador(linea, "|", v, ok);
  });
  extrae_entre_caracteres(linea, "[", "]");
  como_peticion([&] { quita_caracteres(linea, "|,"); });
  como_peticion([&] {
    std::string copia_linea = linea;
    cambia_separador_campos(",", ";", copia_linea);
  });
  como_peticion([&] { obten_extension_mayusculas(linea); });
  como_peticion([&] {
    separa_campos(linea, ' ', n, campos);
    for (int k = 1; k <= n; ++k) comprueba_campo(campos[k]);
  });
}

// The input file open for reading from its start.
bool abre(TArchivoTexto& f, const std::string& ruta) {
  f.asigna(ruta);
  return f.abre_lectura();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  const std::string ruta = fuzz::escribe_entrada("B.DAT", datos, n);
  // The halting searches also trace to "ZIR.LOG".
  TrazaZir = true;
  CarpetaListado = fuzz::sistema_entrada() + "\\";
  TArchivoTexto f;

  // Lines, fields and numbers.
  if (!abre(f, ruta)) fuzz::falla("no se abre la entrada");
  como_peticion([&] {
    while (!f.fin_archivo()) comprueba_linea(f.lee_linea());
  });
  // Words.
  abre(f, ruta);
  como_peticion([&] {
    std::string linea, primero;
    TCampos palabras;
    int k = 0;
    while (!f.fin_archivo())
      como_peticion([&] { lee_linea_en_palabras(f, linea, primero, palabras, k); });
  });
  // The file's own number reading, to the first malformed number.
  abre(f, ruta);
  como_peticion([&] {
    while (!f.fin_archivo()) f.lee_real();
  });
  abre(f, ruta);
  como_peticion([&] {
    while (!f.fin_archivo()) f.lee_entero();
  });
  // Characters and line ends.
  abre(f, ruta);
  como_peticion([&] {
    while (!f.fin_archivo()) {
      if (f.fin_linea())
        f.salta_linea();
      else
        f.lee_caracter();
    }
  });

  // Header searches for the first line in the rest of the file; after a header, its data line.
  std::string cab;
  abre(f, ruta);
  como_peticion([&] { cab = f.lee_linea(); });
  const auto busca = [&](auto&& buscar) {
    if (!abre(f, ruta)) return;
    como_peticion([&] {
      f.salta_linea();
      buscar();
      if (!f.fin_archivo()) f.lee_linea();
    });
  };
  bool hallada = false;
  std::string linea;
  busca([&] { cabecera_exacta(cab, f, hallada); });
  busca([&] { cabecera_contiene(cab, f, hallada); });
  busca([&] { cabecera_contiene_linea(cab, f, hallada, linea); });
  busca([&] { cabecera_opcional(cab, f, hallada); });
  busca([&] { cabecera_caracteres(f, cab, hallada); });
  busca([&] { cabecera(cab, f, "B.LOG"); });
  busca([&] { cabecera_contiene_zir(cab, f); });
  busca([&] { cabecera_log(cab, f, "B.LOG"); });
  busca([&] {
    TArchivoTexto copia;
    copia.asigna(fuzz::sistema_entrada("COPIA.DAT"));
    if (!copia.crea()) fuzz::falla("no se crea la copia");
    cabecera_contiene_copia(cab, f, copia, hallada, linea);
    copia.cierra();
  });
  como_peticion([&] { comprueba_lectura_zir(cab, f.nombre()); });
  return 0;
}
