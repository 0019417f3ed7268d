#pragma once
// Keyword-block data files: the header searches, field splitting and the small text helpers built
// on them.

#include <string>
#include <string_view>

#include "common/archivo_texto.hpp"
#include "common/campos.hpp"
#include "common/tabla.hpp"

// Header searches: read an open text file forward from its current position.
// cabecera_log traces "Buscando cabecera <cab>..." into `archivo_log` (a bare name: in the current
// folder) only when the debug listings are asked for (depuracion_pedida); without them no log.
// cabecera_log, cabecera and cabecera_contiene_zir halt when the file ends without the header,
// after "No se encontró <cab> en <file>" (the file as shown on screen, ruta_pantalla).
void cabecera_log(const std::string& cab, TArchivoTexto& f, const std::string& archivo_log);
void cabecera_exacta(const std::string& cab, TArchivoTexto& f, bool& encontrado);
void cabecera_contiene(const std::string& cab, TArchivoTexto& f, bool& encontrado);
void cabecera_contiene_linea(const std::string& cab, TArchivoTexto& f, bool& encontrado,
                             std::string& linea);
void cabecera_contiene_copia(const std::string& cab, TArchivoTexto& entrada, TArchivoTexto& salida,
                             bool& encontrado, std::string& linea);
void cabecera(const std::string& cab, TArchivoTexto& f, const std::string& archivo_log);
void cabecera_contiene_zir(const std::string& cab, TArchivoTexto& f);
void cabecera_opcional(const std::string& cab, TArchivoTexto& f, bool& encontrado);
void cabecera_caracteres(TArchivoTexto& f, const std::string& cab, bool& encontrado);
// With a pending I/O error, shows "Error de lectura numero NNN (<causa>) en <cab> de <archivo>"
// (the code 3 wide, its cause in words, the file as shown on screen) and halts; the file is the
// one the block was read from.
void comprueba_lectura_zir(const std::string& cab, const std::string& archivo);

// Field and line helpers (separa_campos: common/campos.hpp).
// Reads the next line and splits it at blanks (code 32 only) into words 1 to n (more than 80:
// ErrorRango); the first character of the line after its blanks, "V" for an empty line; the line
// variable is left empty.
void lee_linea_en_palabras(TArchivoTexto& f, std::string& linea, std::string& primer_caracter,
                           TCampos& palabras, int& n);
void quita_blancos_iniciales(std::string& texto);
void quita_blanco_final(std::string& texto);
std::string extrae_entre_caracteres(std::string_view texto, std::string_view c1, std::string_view c2);
void lee_real_tras_separador(std::string_view texto, std::string_view separador, double& valor,
                             bool& ok);
void cambia_separador_campos(std::string_view viejo, std::string_view nuevo, std::string& texto);
std::string quita_caracteres(std::string_view texto, std::string_view conjunto);
std::string obten_extension_mayusculas(std::string_view nombre);
std::string mayusculas_ascii(std::string_view texto);

// What the readers of the project data files share.
// A data file open for reading while the reader runs (a missing file halts, as abre_lectura_zir);
// closed with the object.
struct LecturaArchivo {
  TArchivoTexto f;
  explicit LecturaArchivo(const std::string& archivo);
};
// The next line of `f` split at blanks into fields 1..n (separa_campos).
TCampos separa_linea(TArchivoTexto& f, int& n);
TCampos separa_linea(TArchivoTexto& f);
// Whether a field begins with one of the two letters.
bool empieza_por_letra(std::string_view campo, char mayuscula, char minuscula);
// A number read in free format (across blanks and line breaks), then the rest of its line skipped.
double lee_real_linea(TArchivoTexto& f);
int lee_entero_linea(TArchivoTexto& f);
