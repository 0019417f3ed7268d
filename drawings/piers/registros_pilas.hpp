#pragma once
// Fixed-size binary records of the pier programs' intermediate files. A file is a plain sequence
// of records of one size, without header; record r (from 1) lies at byte (r - 1) x size. Fields
// are little-endian: int32 for integers, IEEE doubles for reals, and short strings as one length
// byte followed by their capacity in characters (255 unless a field says less). Every byte the
// writer does not set, alignment padding included, is written as zero.
//
// The files live in the project folder and are named through the suite's path service (the name
// is matched without regard to case, a relative folder resolves against the module's current
// folder). Reading or writing a file that is not open, or reading past its end, throws ErrorES
// with the platform's code (103 not open, 100 read past end, 101 write error).

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The system path of an intermediate file: CarpetaProyecto + "\" + nombre.
std::string ruta_archivo_pilas(std::string_view nombre);

// One record: `tamano` bytes, all zero to begin with. Offsets outside the record throw ErrorRango.
class RegistroPilas {
 public:
  explicit RegistroPilas(int tamano);

  int tamano() const { return static_cast<int>(bytes_.size()); }
  const std::vector<unsigned char>& bytes() const { return bytes_; }
  std::vector<unsigned char>& bytes() { return bytes_; }
  // Every byte back to zero.
  void limpia();

  void pon_entero(int desplazamiento, std::int32_t valor);
  std::int32_t entero(int desplazamiento) const;
  void pon_real(int desplazamiento, double valor);
  double real(int desplazamiento) const;
  // Short string: length byte + `capacidad` bytes; a longer text is cut to the capacity, the
  // bytes after the text are zero. Texts are single-byte (the system's code page) as stored.
  void pon_cadena(int desplazamiento, std::string_view texto, int capacidad = 255);
  std::string cadena(int desplazamiento, int capacidad = 255) const;

 private:
  void comprueba(int desplazamiento, int ancho) const;
  std::vector<unsigned char> bytes_;
};

// A file variable of records of one size, owned by its caller (the original's typed file).
class ArchivoRegistrosPilas {
 public:
  ArchivoRegistrosPilas() = default;
  ~ArchivoRegistrosPilas();
  ArchivoRegistrosPilas(const ArchivoRegistrosPilas&) = delete;
  ArchivoRegistrosPilas& operator=(const ArchivoRegistrosPilas&) = delete;

  // Binds the variable to `ruta` (system form) and creates the file, replacing one of that name.
  // A failure throws ErrorES (the platform's error on rewrite).
  void crea(const std::string& ruta, int tamano_registro);
  // Binds and opens an existing file for reading and writing at record 1; false (the variable
  // stays closed) when it cannot be opened.
  bool abre(const std::string& ruta, int tamano_registro);
  // Closes; nothing to do when closed.
  void cierra();

  bool abierto() const { return f_ != nullptr; }
  const std::string& ruta() const { return ruta_; }
  int tamano_registro() const { return tamano_; }
  // Number of whole records in the file (0 when closed).
  int numero_registros();

  // Positions at record r (from 1) and reads it; the record must have the file's record size.
  void lee(int r, RegistroPilas& registro);
  // Reads the record at the current position.
  void lee_siguiente(RegistroPilas& registro);
  // Writes the record at the current position (the creators append in order).
  void escribe(const RegistroPilas& registro);

 private:
  std::FILE* f_ = nullptr;
  std::string ruta_;
  int tamano_ = 0;
};

// One record file of the pier programs: its name in the project folder, its record size and how
// the not-found warning names it — the reinforcement program gives the name alone in lower case,
// the geometry program `aviso_geometria`, after the project folder when `aviso_con_carpeta`.
struct DescripcionArchivoPilas {
  const char* nombre;
  int tamano;
  const char* aviso_geometria;
  bool aviso_con_carpeta;
};

// Creates the file (replacing one of that name); a failure throws ErrorES.
void crea_archivo_pilas(ArchivoRegistrosPilas& f, const DescripcionArchivoPilas& d);
// Opens the file; when it cannot, shows "Archivo NO encontrado :" + the program's name of it and
// returns false (the variable stays closed, so the first read fails with the I/O error).
bool abre_archivo_pilas(ArchivoRegistrosPilas& f, const DescripcionArchivoPilas& d);

// One record file with its record type: a_bytes / de_bytes of the type give its layout.
template <class Registro>
struct FamiliaPilas {
  DescripcionArchivoPilas descripcion;

  void crea(ArchivoRegistrosPilas& f) const { crea_archivo_pilas(f, descripcion); }
  bool abre(ArchivoRegistrosPilas& f) const { return abre_archivo_pilas(f, descripcion); }
  void lee(ArchivoRegistrosPilas& f, int r, Registro& registro) const {
    RegistroPilas b(descripcion.tamano);
    f.lee(r, b);
    de_bytes(b, registro);
  }
  void escribe(ArchivoRegistrosPilas& f, const Registro& registro) const {
    f.escribe(a_bytes(registro));
  }
  // Record r of the file, opened and closed again. A file that does not open has shown its
  // warning; the read then fails with the I/O error.
  Registro registro(int r) const {
    ArchivoRegistrosPilas f;
    abre(f);
    Registro x{};
    lee(f, r, x);
    f.cierra();
    return x;
  }
};

// Defines, in a file family's source, the named routines its header declares: crea_tmp_<x>,
// abre_tmp_<x>, lee_tmp_<x>, escribe_tmp_<x>, cierra_tmp_<x> and registro_<x>.
#define DEFINE_FAMILIA_PILAS(sufijo, familia, Registro)                                          \
  void crea_tmp_##sufijo(ArchivoRegistrosPilas& f) { familia.crea(f); }                          \
  bool abre_tmp_##sufijo(ArchivoRegistrosPilas& f) { return familia.abre(f); }                   \
  void lee_tmp_##sufijo(ArchivoRegistrosPilas& f, int r, Registro& registro) {                   \
    familia.lee(f, r, registro);                                                                 \
  }                                                                                              \
  void escribe_tmp_##sufijo(ArchivoRegistrosPilas& f, const Registro& registro) {                \
    familia.escribe(f, registro);                                                                \
  }                                                                                              \
  void cierra_tmp_##sufijo(ArchivoRegistrosPilas& f) { f.cierra(); }                            \
  Registro registro_##sufijo(int r) { return familia.registro(r); }
