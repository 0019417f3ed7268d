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
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/tabla.hpp"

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
  std::filesystem::path escrito_;  // the file when opened for writing (told to the path layer)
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

// ---------------------------------------------------------------- record layouts
//
// A record's layout is written once, as the table of its fields beside the record type (the
// headers of archivos_pilas and archivos_cimentacion_pilas); the same table writes a record into
// its bytes and reads it back. A field is a member of the record type and the byte of its first
// value; the member's type gives the kind: std::int32_t an integer of 4 bytes, double a real of 8,
// std::string a short string of 1 + its capacity. A TablaFija member is a run of all its entries
// from its first index on (a table of tables row by row), `paso` bytes apart; a field may also
// name one entry of a table. Fields never overlap and lie within the record; the bytes between
// them stay zero.

// How a field's values are stored: texto is held as UTF-8 in memory and written in the system's
// code page, cadena is written as held.
enum class ClaseCampoPilas { entero, real, cadena, texto };

// Where a field's values lie in a record, apart from the member they come from.
struct FormaCampoPilas {
  ClaseCampoPilas clase;
  int desplazamiento;  // byte of value 1
  int valores;         // 1, or the entries of a table
  int paso;            // bytes from one value to the next
  int capacidad;       // characters of a short string; 0 for numbers

  // Bytes of one value.
  constexpr int ancho() const {
    if (clase == ClaseCampoPilas::entero) return 4;
    return clase == ClaseCampoPilas::real ? 8 : 1 + capacidad;
  }
  constexpr int desplazamiento_valor(int i) const { return desplazamiento + (i - 1) * paso; }
  // The byte after the field's last value.
  constexpr int fin() const { return desplazamiento_valor(valores) + ancho(); }
};

// Value i (from 1) of a field into a record's bytes, and back.
void pon_valor_pilas(RegistroPilas& b, const FormaCampoPilas& c, int i, std::int32_t v);
void pon_valor_pilas(RegistroPilas& b, const FormaCampoPilas& c, int i, double v);
void pon_valor_pilas(RegistroPilas& b, const FormaCampoPilas& c, int i, const std::string& v);
void toma_valor_pilas(const RegistroPilas& b, const FormaCampoPilas& c, int i, std::int32_t& v);
void toma_valor_pilas(const RegistroPilas& b, const FormaCampoPilas& c, int i, double& v);
void toma_valor_pilas(const RegistroPilas& b, const FormaCampoPilas& c, int i, std::string& v);

// One field of a record type R: where it lies, and the routines that move its member's values
// between a record and its bytes (made by campo_pilas / texto_pilas from the member).
template <class R>
struct CampoPilas {
  FormaCampoPilas forma;
  void (*pon)(RegistroPilas&, const FormaCampoPilas&, const R&);
  void (*toma)(const RegistroPilas&, const FormaCampoPilas&, R&);
};

// A record type's layout: its size in bytes and its fields.
template <class R>
struct DisposicionPilas {
  int tamano;
  std::span<const CampoPilas<R>> campos;
};

namespace campos_pilas_detalle {

// What a member holds: one value, or a table (of tables) of values.
template <class T>
struct Valores {
  static constexpr bool tabla = false;
  using Valor = T;
  static constexpr int cuantos = 1;
};
template <class T, int Min, int Max>
struct Valores<TablaFija<T, Min, Max>> {
  static constexpr bool tabla = true;
  using Valor = typename Valores<T>::Valor;
  static constexpr int cuantos = (Max - Min + 1) * Valores<T>::cuantos;
};

template <class M>
struct Miembro;
template <class R, class T>
struct Miembro<T R::*> {
  using Registro = R;
};

// The whole member, not one entry of it.
constexpr int kTodo = -2147483647 - 1;

template <auto M>
using Registro = typename Miembro<decltype(M)>::Registro;

template <auto M, int Entrada, class Q>
auto& miembro(Q& r) {
  if constexpr (Entrada == kTodo)
    return r.*M;
  else
    return (r.*M)[Entrada];
}

template <auto M, int Entrada>
using Tipo = std::remove_cvref_t<decltype(miembro<M, Entrada>(std::declval<Registro<M>&>()))>;

// Value i (from 1) of a member or of one entry: itself, or entry i of a table counted from its
// first index (a table of tables row by row).
template <class T>
auto& valor(T& m, int i) {
  using U = std::remove_const_t<T>;
  if constexpr (!Valores<U>::tabla) {
    return m;
  } else {
    constexpr int n = Valores<std::remove_cvref_t<decltype(m[U::minimo])>>::cuantos;
    return valor(m[U::minimo + (i - 1) / n], (i - 1) % n + 1);
  }
}

template <auto M, int Entrada>
void pon(RegistroPilas& b, const FormaCampoPilas& c, const Registro<M>& r) {
  auto& m = miembro<M, Entrada>(r);
  for (int i = 1; i <= c.valores; ++i) pon_valor_pilas(b, c, i, valor(m, i));
}

template <auto M, int Entrada>
void toma(const RegistroPilas& b, const FormaCampoPilas& c, Registro<M>& r) {
  auto& m = miembro<M, Entrada>(r);
  for (int i = 1; i <= c.valores; ++i) toma_valor_pilas(b, c, i, valor(m, i));
}

template <auto M, int Entrada>
constexpr CampoPilas<Registro<M>> campo(bool texto, int desplazamiento, int paso, int capacidad) {
  using V = typename Valores<Tipo<M, Entrada>>::Valor;
  ClaseCampoPilas clase;
  if constexpr (std::is_same_v<V, std::int32_t>)
    clase = ClaseCampoPilas::entero;
  else if constexpr (std::is_same_v<V, double>)
    clase = ClaseCampoPilas::real;
  else if constexpr (std::is_same_v<V, std::string>)
    clase = texto ? ClaseCampoPilas::texto : ClaseCampoPilas::cadena;
  else
    static_assert(std::is_same_v<V, std::int32_t>, "a record field holds int32, double or text");
  FormaCampoPilas forma{clase, desplazamiento, Valores<Tipo<M, Entrada>>::cuantos, 0, capacidad};
  forma.paso = paso > 0 ? paso : forma.ancho();
  return {forma, &pon<M, Entrada>, &toma<M, Entrada>};
}

}  // namespace campos_pilas_detalle

// The field of member M (of its entry `Entrada` when given) from byte `desplazamiento`, a table's
// values `paso` bytes apart (0: side by side). A string member is a short string of 255, written
// as held.
template <auto M, int Entrada = campos_pilas_detalle::kTodo>
constexpr auto campo_pilas(int desplazamiento, int paso = 0) {
  return campos_pilas_detalle::campo<M, Entrada>(false, desplazamiento, paso, 255);
}
// A string field of `capacidad` characters in the system's code page.
template <auto M, int Entrada = campos_pilas_detalle::kTodo>
constexpr auto texto_pilas(int desplazamiento, int capacidad) {
  return campos_pilas_detalle::campo<M, Entrada>(true, desplazamiento, 0, capacidad);
}

// A record into the bytes of its layout (unset bytes zero), and back.
template <class R>
RegistroPilas a_bytes(const DisposicionPilas<R>& d, const R& r) {
  RegistroPilas b(d.tamano);
  for (const CampoPilas<R>& c : d.campos) c.pon(b, c.forma, r);
  return b;
}
template <class R>
void de_bytes(const DisposicionPilas<R>& d, const RegistroPilas& b, R& r) {
  for (const CampoPilas<R>& c : d.campos) c.toma(b, c.forma, r);
}

// ---------------------------------------------------------------- record files

// One record file with its layout: its name in the project folder, how the not-found warning
// names it (DescripcionArchivoPilas), its record size and its fields.
template <class Registro>
struct FamiliaPilas {
  DescripcionArchivoPilas descripcion;
  DisposicionPilas<Registro> disposicion;

  constexpr FamiliaPilas(const char* nombre, const char* aviso_geometria, bool aviso_con_carpeta,
                         int tamano, std::span<const CampoPilas<Registro>> campos)
      : descripcion{nombre, tamano, aviso_geometria, aviso_con_carpeta},
        disposicion{tamano, campos} {}

  void crea(ArchivoRegistrosPilas& f) const { crea_archivo_pilas(f, descripcion); }
  bool abre(ArchivoRegistrosPilas& f) const { return abre_archivo_pilas(f, descripcion); }
  void lee(ArchivoRegistrosPilas& f, int r, Registro& registro) const {
    RegistroPilas b(descripcion.tamano);
    f.lee(r, b);
    de_bytes(disposicion, b, registro);
  }
  void escribe(ArchivoRegistrosPilas& f, const Registro& registro) const {
    f.escribe(a_bytes(disposicion, registro));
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

// The named routines of a file family, beside it in the header of its record type (x the
// suffix): create (replacing), open for reading (false after the warning box "Archivo NO
// encontrado :" + the program's form of the name), read record r (from 1), write at the current
// position, close; and registro_<x>(r), record r of the file opened, read and closed again (the
// not-found warning, then the I/O error, when it is missing).
#define FAMILIA_PILAS(sufijo, Registro, familia)                                               \
  inline void crea_tmp_##sufijo(ArchivoRegistrosPilas& f) { familia.crea(f); }                 \
  inline bool abre_tmp_##sufijo(ArchivoRegistrosPilas& f) { return familia.abre(f); }          \
  inline void lee_tmp_##sufijo(ArchivoRegistrosPilas& f, int r, Registro& registro) {          \
    familia.lee(f, r, registro);                                                               \
  }                                                                                            \
  inline void escribe_tmp_##sufijo(ArchivoRegistrosPilas& f, const Registro& registro) {       \
    familia.escribe(f, registro);                                                              \
  }                                                                                            \
  inline void cierra_tmp_##sufijo(ArchivoRegistrosPilas& f) { f.cierra(); }                   \
  inline Registro registro_##sufijo(int r) { return familia.registro(r); }
