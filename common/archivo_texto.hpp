#pragma once
// The text-file object of the suite, with the original platform's semantics: a file variable bound
// to a name, opened for reading, created or opened for appending, read line by line, character by
// character or number by number, and written.
//
// Files on disk are Windows-1252, every written line ended by CR LF; a file that is valid UTF-8 is
// read as UTF-8. Lines read end at LF, CR LF or CR, and the last line may lack its break. A Ctrl-Z
// (0x1A) ends the text, as the platform's end-of-file mark.
//
// Errors follow the original's two ways:
//  - opening (abre_lectura, crea, abre_anadir) never throws: a failure leaves the original error
//    number pending (see resultado_es) and the file closed;
//  - reading and writing throw ErrorES: a file not open (103), not open for input (104) or for
//    output (105), a malformed number (106), a failed write (101).
// A failed close of a written file throws 101 from cierra; the destructor and moves cannot throw,
// so there the 101 is left pending instead.
// The error numbers and the pending error: common/resultado_es.hpp.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/resultado_es.hpp"


enum class ModoArchivo { Cerrado, Lectura, Escritura };

class TArchivoTexto {
 public:
  TArchivoTexto() = default;
  ~TArchivoTexto();
  TArchivoTexto(const TArchivoTexto&) = delete;
  TArchivoTexto& operator=(const TArchivoTexto&) = delete;
  TArchivoTexto(TArchivoTexto&& otro) noexcept;
  TArchivoTexto& operator=(TArchivoTexto&& otro) noexcept;

  // Binds the variable to a name (system form); closes it first when it is open.
  void asigna(std::string_view nombre);
  const std::string& nombre() const { return nombre_; }

  // Open an assigned file. A file still open is closed first. On failure: false, an error left
  // pending, the file closed.
  bool abre_lectura();  // read from the start
  bool crea();          // create, emptying an existing file
  bool abre_anadir();   // write at the end of an existing file (missing file: error 2)
  // Opens for reading over `texto`, a file's text as an earlier reading decoded it (UTF-8, from
  // the file's start or from any of its lines), under the name `nombre`, without the disk: a
  // reader that keeps a file's text reads it again from there. A file still open is closed
  // first; it never fails.
  void abre_lectura_texto(std::string_view nombre, std::string texto);
  // Closes the file (writes what is buffered). Closing a closed file does nothing.
  void cierra();

  ModoArchivo modo() const { return modo_; }
  bool abierto() const { return modo_ != ModoArchivo::Cerrado; }

  // Reading. All throw ErrorES when the file is not open for reading.
  bool fin_archivo();            // no character left
  bool fin_linea();              // at a line break or at the end
  std::string lee_linea();       // the rest of the current line; moves past its break ("" at end)
  void salta_linea();            // skips the rest of the current line and its break
  void salta_lineas(int n);      // salta_linea n times (none for n <= 0)
  // One character (a line break is read as its characters "\r" and "\n"); at the end "\x1a".
  std::string lee_caracter();
  // A number: skips blanks and line breaks, reads up to the next blank or break. Nothing left
  // gives 0; a malformed number throws ErrorES 106.
  double lee_real();
  int lee_entero();

  // Writing. Throw ErrorES when the file is not open for writing or the write fails.
  void escribe(std::string_view texto);
  void escribe_linea(std::string_view texto = "");
  // Hands what is buffered to the system (the file stays open). Throws 101 on failure.
  void vacia();

 private:
  void comprueba_lectura();
  void comprueba_escritura();
  std::string lee_palabra_numerica();
  bool abre_escritura(const char* modo_c);
  bool prepara_apertura(std::filesystem::path& host);

  std::string nombre_;
  ModoArchivo modo_ = ModoArchivo::Cerrado;
  std::string contenido_;  // the whole file when reading, as UTF-8
  std::size_t pos_ = 0;
  std::FILE* salida_ = nullptr;
  std::filesystem::path host_salida_;  // the file salida_ writes, told to the path layer at close
};

// True when the file `nombre` (system form) holds exactly the bytes that creating it and writing
// `lineas` with escribe_linea would leave (Windows-1252, each line ended by CR LF): writing it
// again would change nothing. False when it is missing or cannot be read. Leaves no error
// pending.
bool archivo_tiene_lineas(std::string_view nombre, const std::vector<std::string>& lineas);
