// Keyword-block data files: the header searches, field splitting and the small text helpers built
// on them.

#include "common/bloques_clave.hpp"

#include "common/archivos.hpp"

#include <string>
#include <string_view>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/proceso.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

namespace {

// Match rules of the searches: exact, case-sensitive comparisons of the whole line as read. An
// empty header is never contained in a line nor begins one (the platform's position search finds
// nothing for an empty text), while an equality search matches the empty buffer.
bool es_igual(const std::string& linea, const std::string& cab) { return linea == cab; }
bool contiene_cab(const std::string& linea, const std::string& cab) {
  return !cab.empty() && linea.find(cab) != std::string::npos;
}
bool empieza_cab(const std::string& linea, const std::string& cab) {
  return !cab.empty() && linea.starts_with(cab);
}

// Reads the pending I/O error; when there is one shows `antes + code + despues` (the code left out
// when `con_codigo` is false) as a plain message. Returns whether an error was pending.
bool avisa_error_pendiente(std::string_view antes, bool con_codigo) {
  const int codigo = resultado_es();
  if (codigo == 0) return false;
  std::string texto(antes);
  if (con_codigo) texto += std::to_string(codigo);
  texto += " antes de entrar en la subrutina 'cabecera'";
  muestra_mensaje(texto);
  return true;
}

// Pending-error texts of the searches.
void avisa_con_codigo() { avisa_error_pendiente("Error de I/O", true); }
void avisa_sin_codigo() { avisa_error_pendiente("Error de I/O", false); }

// Reads lines into the buffer until it matches or the file ends; the buffer is tested before each
// read. Returns whether the buffer matches when the search stops.
template <class Coincide>
bool busca(TArchivoTexto& f, const std::string& cab, std::string& buffer, Coincide coincide) {
  while (!coincide(buffer, cab) && !f.fin_archivo()) buffer = f.lee_linea();
  return coincide(buffer, cab);
}

// Appends one line to a text file; a failed open raises the I/O exception with its code.
void anade_linea(const std::string& nombre, const std::string& linea) {
  TArchivoTexto log;
  log.asigna(nombre);
  if (!log.abre_anadir()) throw ErrorES(resultado_es(), nombre);
  log.escribe_linea(linea);
  log.cierra();
}

// The not-found end of the halting searches: names the header and the file searched.
[[noreturn]] void no_encontrada(const std::string& cab, const TArchivoTexto& f) {
  muestra_error_ok("No se encontró " + cab + " en " + ruta_pantalla(f.nombre()));
  detiene_programa();
}

// The "ZIR.LOG" trace of a header found by the halting searches.
void traza_cabecera(const std::string& cab) {
  if (!TrazaZir) return;
  anade_linea(CarpetaListado + "ZIR.LOG",
              "Obra: " + TituloObra + " Buscando cabecera " + cab + "...");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Header searches

void cabecera_log(const std::string& cab, TArchivoTexto& f, const std::string& archivo_log) {
  avisa_error_pendiente("Error de I/O ", true);

  // The log only traces the program's own steps: it is written when the debug listings are asked
  // for, never beside the user's files otherwise.
  if (depuracion_pedida()) {
    // A log name without a folder lies in the current folder.
    std::string nombre = archivo_log;
    if (nombre.find('\\') == std::string::npos) {
      std::string carpeta = carpeta_actual();
      if (!carpeta.ends_with('\\')) carpeta += '\\';
      nombre = carpeta + nombre;
    }
    if (!existe_fichero(nombre)) {
      TArchivoTexto nuevo;
      nuevo.asigna(nombre);
      if (!nuevo.crea()) throw ErrorES(resultado_es(), nombre);
      nuevo.cierra();
    }
    anade_linea(nombre, "Buscando cabecera " + cab + "...");
  }

  // The buffer starts with a text no data line is expected to begin with.
  std::string buffer = "zigouty";
  if (!busca(f, cab, buffer, empieza_cab)) no_encontrada(cab, f);
}

void cabecera_exacta(const std::string& cab, TArchivoTexto& f, bool& encontrado) {
  avisa_con_codigo();
  std::string buffer;
  encontrado = busca(f, cab, buffer, es_igual);
}

void cabecera_contiene(const std::string& cab, TArchivoTexto& f, bool& encontrado) {
  avisa_con_codigo();
  std::string buffer;
  encontrado = busca(f, cab, buffer, contiene_cab);
}

void cabecera_contiene_linea(const std::string& cab, TArchivoTexto& f, bool& encontrado,
                             std::string& linea) {
  avisa_con_codigo();
  std::string buffer;
  encontrado = busca(f, cab, buffer, contiene_cab);
  linea = buffer;
}

void cabecera_contiene_copia(const std::string& cab, TArchivoTexto& entrada, TArchivoTexto& salida,
                             bool& encontrado, std::string& linea) {
  avisa_con_codigo();
  std::string buffer;
  while (!contiene_cab(buffer, cab) && !entrada.fin_archivo()) {
    buffer = entrada.lee_linea();
    if (!contiene_cab(buffer, cab)) salida.escribe_linea(buffer);
  }
  encontrado = contiene_cab(buffer, cab);
  linea = buffer;
}

void cabecera(const std::string& cab, TArchivoTexto& f, const std::string& /*archivo_log*/) {
  avisa_sin_codigo();
  std::string buffer;
  if (!busca(f, cab, buffer, es_igual)) no_encontrada(cab, f);
  traza_cabecera(cab);
}

void cabecera_contiene_zir(const std::string& cab, TArchivoTexto& f) {
  avisa_sin_codigo();
  std::string buffer;
  if (!busca(f, cab, buffer, contiene_cab)) no_encontrada(cab, f);
  traza_cabecera(cab);
}

void cabecera_opcional(const std::string& cab, TArchivoTexto& f, bool& encontrado) {
  avisa_con_codigo();
  std::string buffer;
  encontrado = busca(f, cab, buffer, es_igual);
}

void cabecera_caracteres(TArchivoTexto& f, const std::string& cab, bool& encontrado) {
  if (avisa_error_pendiente("Error de I/O", false)) detiene_programa();
  // Each line: read at most as many characters as the header has, without passing the line's
  // end; on a match stop there (the caller reads the rest of the header line), else skip the line.
  const int caracteres = longitud(cab);
  std::string buffer;
  while (buffer != cab && !f.fin_archivo()) {
    buffer.clear();
    for (int k = 0; k < caracteres && !f.fin_linea(); ++k) buffer += f.lee_caracter();
    if (buffer != cab) f.salta_linea();
  }
  encontrado = buffer == cab;
}

void comprueba_lectura_zir(const std::string& cab, const std::string& archivo) {
  const int codigo = resultado_es();
  if (codigo == 0) return;
  muestra_mensaje("Error de lectura numero " + alinea_derecha(entero_a_texto(codigo), 3) + " (" +
                  causa_error_es(codigo) + ") en " + cab + " de " + ruta_pantalla(archivo));
  detiene_programa();
}

// ---------------------------------------------------------------------------------------------
// Field and line helpers

void quita_blancos_iniciales(std::string& texto) {
  const auto p = texto.find_first_not_of(' ');
  texto.erase(0, p == std::string::npos ? texto.size() : p);
}

void quita_blanco_final(std::string& texto) {
  // Only the blank that closes a word: while the first blank is the last character.
  while (!texto.empty() && texto.find(' ') == texto.size() - 1) texto.pop_back();
}

void lee_linea_en_palabras(TArchivoTexto& f, std::string& linea, std::string& primer_caracter,
                           TCampos& palabras, int& n) {
  linea = f.lee_linea();
  linea += ' ';
  quita_blancos_iniciales(linea);
  primer_caracter = linea.empty() ? "V" : caracter(linea, 1);
  n = 0;
  while (!linea.empty()) {
    // The line always ends in a blank, so every word found here is closed by one.
    const auto p = linea.find(' ');
    std::string palabra = linea.substr(0, p + 1);
    linea.erase(0, p);
    quita_blancos_iniciales(linea);
    quita_blancos_iniciales(palabra);
    quita_blanco_final(palabra);
    palabras[n + 1] = std::move(palabra);  // a word beyond the table: ErrorRango
    ++n;
  }
}

std::string extrae_entre_caracteres(std::string_view texto, std::string_view c1,
                                    std::string_view c2) {
  std::string resultado(texto);
  const int p1 = posicion(c1, texto);
  if (p1 > 0) resultado = copia_desde(texto, p1 + longitud(c1));
  if (posicion(c2, texto) > 0) {
    const int p2 = posicion(c2, resultado);
    resultado = copia(resultado, 1, p2 - 1);
  }
  return resultado;
}

void lee_real_tras_separador(std::string_view texto, std::string_view separador, double& valor,
                             bool& ok) {
  TCampos campos;
  TCampos palabras;
  int n = 0;
  separa_campos(texto, separador, n, campos);
  separa_campos(campos[2], " ", n, palabras);
  lee_real_flag(palabras[1], valor, ok);
}

void cambia_separador_campos(std::string_view viejo, std::string_view nuevo, std::string& texto) {
  const std::string sep_nuevo(nuevo);
  TCampos campos;
  int n = 0;
  separa_campos(texto, viejo, n, campos);
  std::string resultado = campos[1];
  for (int i = 2; i <= n; ++i) resultado += sep_nuevo + campos[i];
  texto = std::move(resultado);
}

std::string quita_caracteres(std::string_view texto, std::string_view conjunto) {
  std::string resultado(texto);
  TCampos campos;
  const int total = longitud(conjunto);
  for (int k = 1; k <= total; ++k) {
    int n = 0;
    separa_campos(resultado, caracter(conjunto, k), n, campos);
    resultado.clear();
    for (int i = 1; i <= n; ++i) resultado += campos[i];
  }
  return resultado;
}

std::string obten_extension_mayusculas(std::string_view nombre) {
  TCampos campos;
  int n = 0;
  separa_campos(nombre, ".", n, campos);
  // An empty or all-blank name has no field to take.
  if (n == 0) return "";
  return mayusculas(campos[n]);
}

std::string mayusculas_ascii(std::string_view texto) { return mayusculas(texto); }

LecturaArchivo::LecturaArchivo(const std::string& archivo) { abre_lectura_zir(f, archivo); }

TCampos separa_linea(TArchivoTexto& f, int& n) {
  TCampos campos;
  separa_campos(f.lee_linea(), ' ', n, campos);
  return campos;
}

TCampos separa_linea(TArchivoTexto& f) {
  int n = 0;
  return separa_linea(f, n);
}

bool empieza_por_letra(std::string_view campo, char mayuscula, char minuscula) {
  return !campo.empty() && (campo.front() == mayuscula || campo.front() == minuscula);
}

double lee_real_linea(TArchivoTexto& f) {
  const double v = f.lee_real();
  f.salta_linea();
  return v;
}

int lee_entero_linea(TArchivoTexto& f) {
  const int v = f.lee_entero();
  f.salta_linea();
  return v;
}
