/*
 * Packs pier records into byte buffers and moves them to and from binary files. The
 * pon_valor_pilas and toma_valor_pilas overloads locate a field's value and use the RegistroPilas
 * accessors, which check bounds before touching bytes; ArchivoRegistrosPilas then transfers the
 * whole buffer at the file's current position. crea or abre must come first, since they fix the
 * record size that later reads and writes use. Numbers are assembled by shifts, so the stored byte
 * order does not depend on the machine.
 */
#include "drawings/piers/registros_pilas.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "common/archivo_texto.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/avisos.hpp"
#include "common/ruta.hpp"
#include "drawings/piers/programa_pilas.hpp"

std::string ruta_archivo_pilas(std::string_view nombre) {
  return CarpetaProyecto + "\\" + std::string(nombre);
}

// ---------------------------------------------------------------- RegistroPilas

RegistroPilas::RegistroPilas(int tamano)
    : bytes_(static_cast<std::size_t>(tamano > 0 ? tamano : 0), 0) {}

void RegistroPilas::limpia() { std::fill(bytes_.begin(), bytes_.end(), 0); }

void RegistroPilas::comprueba(int desplazamiento, int ancho) const {
  // The end may touch the record's size but not pass it: in 8 bytes, an integer at 4 fits (4 + 4 =
  // 8) and one at 5 throws.
  if (desplazamiento < 0 || desplazamiento + ancho > tamano())
    throw ErrorRango("Campo fuera del registro: desplazamiento " + std::to_string(desplazamiento) +
                     " en un registro de " + std::to_string(tamano()) + " bytes");
}

void RegistroPilas::pon_entero(int desplazamiento, std::int32_t valor) {
  comprueba(desplazamiento, 4);
  // Unsigned, so negative values shift as plain bits: 258 is stored as 2, 1, 0, 0 and -2 as 254,
  // 255, 255, 255.
  auto u = static_cast<std::uint32_t>(valor);
  for (int i = 0; i < 4; ++i) bytes_[desplazamiento + i] = static_cast<unsigned char>(u >> (8 * i));
}

std::int32_t RegistroPilas::entero(int desplazamiento) const {
  comprueba(desplazamiento, 4);
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i)
    u |= static_cast<std::uint32_t>(bytes_[desplazamiento + i]) << (8 * i);
  return static_cast<std::int32_t>(u);
}

void RegistroPilas::pon_real(int desplazamiento, double valor) {
  comprueba(desplazamiento, 8);
  std::uint64_t u = 0;
  // Copies the bit pattern without numeric conversion, so the value read back is bit for bit the
  // one stored.
  std::memcpy(&u, &valor, 8);
  for (int i = 0; i < 8; ++i) bytes_[desplazamiento + i] = static_cast<unsigned char>(u >> (8 * i));
}

double RegistroPilas::real(int desplazamiento) const {
  comprueba(desplazamiento, 8);
  std::uint64_t u = 0;
  for (int i = 0; i < 8; ++i)
    u |= static_cast<std::uint64_t>(bytes_[desplazamiento + i]) << (8 * i);
  double valor = 0.0;
  std::memcpy(&valor, &u, 8);
  return valor;
}

void RegistroPilas::pon_cadena(int desplazamiento, std::string_view texto, int capacidad) {
  // The length has a single byte, hence the limit of 255.
  if (capacidad < 0 || capacidad > 255) throw ErrorRango("Capacidad de cadena no valida");
  comprueba(desplazamiento, capacidad + 1);
  const std::size_t n = std::min<std::size_t>(texto.size(), static_cast<std::size_t>(capacidad));
  bytes_[desplazamiento] = static_cast<unsigned char>(n);
  // Runs over the whole capacity so that a shorter text leaves nothing of a longer earlier one:
  // "ABC" with capacity 5 gives 3, 65, 66, 67, 0, 0.
  for (int i = 0; i < capacidad; ++i)
    bytes_[desplazamiento + 1 + i] =
        static_cast<std::size_t>(i) < n ? static_cast<unsigned char>(texto[i]) : 0;
}

std::string RegistroPilas::cadena(int desplazamiento, int capacidad) const {
  if (capacidad < 0 || capacidad > 255) throw ErrorRango("Capacidad de cadena no valida");
  comprueba(desplazamiento, capacidad + 1);
  // A length byte beyond the capacity (a damaged file) reads as the whole capacity.
  const int n = std::min<int>(bytes_[desplazamiento], capacidad);
  return std::string(reinterpret_cast<const char*>(bytes_.data()) + desplazamiento + 1,
                     static_cast<std::size_t>(n));
}

// ---------------------------------------------------------------- record layouts

void pon_valor_pilas(RegistroPilas& b, const FormaCampoPilas& c, int i, std::int32_t v) {
  // For a field at byte 8 with a step of 4, value 3 goes to 8 + 2 x 4 = 16.
  b.pon_entero(c.desplazamiento_valor(i), v);
}

void pon_valor_pilas(RegistroPilas& b, const FormaCampoPilas& c, int i, double v) {
  b.pon_real(c.desplazamiento_valor(i), v);
}

void pon_valor_pilas(RegistroPilas& b, const FormaCampoPilas& c, int i, const std::string& v) {
  // Converted before pon_cadena cuts it, so the capacity counts code page bytes: "ó" takes two
  // bytes in UTF-8 but one here.
  b.pon_cadena(c.desplazamiento_valor(i), c.clase == ClaseCampoPilas::texto ? utf8_a_cp1252(v) : v,
               c.capacidad);
}

void toma_valor_pilas(const RegistroPilas& b, const FormaCampoPilas& c, int i, std::int32_t& v) {
  v = b.entero(c.desplazamiento_valor(i));
}

void toma_valor_pilas(const RegistroPilas& b, const FormaCampoPilas& c, int i, double& v) {
  v = b.real(c.desplazamiento_valor(i));
}

void toma_valor_pilas(const RegistroPilas& b, const FormaCampoPilas& c, int i, std::string& v) {
  const std::string bytes = b.cadena(c.desplazamiento_valor(i), c.capacidad);
  v = c.clase == ClaseCampoPilas::texto ? cp1252_a_utf8(bytes) : bytes;
}

// ---------------------------------------------------------------- ArchivoRegistrosPilas

ArchivoRegistrosPilas::~ArchivoRegistrosPilas() {
  // Does not call cierra(), which throws when closing fails; a caller that must learn of that
  // error has to close explicitly.
  if (f_ != nullptr) std::fclose(f_);
  if (!escrito_.empty()) cierre_escritura_host(escrito_);
}

void ArchivoRegistrosPilas::crea(const std::string& ruta, int tamano_registro) {
  // Comes before ruta_ changes, so an error while closing the previous file still names that file.
  cierra();
  ruta_ = ruta;
  tamano_ = tamano_registro;
  const std::filesystem::path host = ruta_host(ruta);
  // Cleared so that an older error is not taken for this one; code 5 stands in when errno is zero.
  errno = 0;
  f_ = abre_fichero_host(host, "w+b");
  if (f_ != nullptr) escrito_ = host;
  if (f_ == nullptr) {
    const bool carpeta = existe_carpeta(ruta_sistema(host.parent_path()));
    throw ErrorES(errno != 0 ? codigo_error_es(errno, carpeta) : 5, ruta_);
  }
}

bool ArchivoRegistrosPilas::abre(const std::string& ruta, int tamano_registro) {
  cierra();
  ruta_ = ruta;
  tamano_ = tamano_registro;
  const std::filesystem::path host = ruta_host(ruta);
  // Refuses folders and other special files before opening, as some systems let a folder be opened
  // for reading.
  if (tipo_host(host) != std::filesystem::file_type::regular) return false;
  // Tries read and write without truncating, then falls back to reading alone; escrito_ stays
  // empty in that case, so closing sends no write notice.
  f_ = abre_fichero_host(host, "r+b");
  if (f_ != nullptr)
    escrito_ = host;
  else
    f_ = abre_fichero_host(host, "rb");
  return f_ != nullptr;
}

void ArchivoRegistrosPilas::cierra() {
  if (f_ == nullptr) return;
  // fclose flushes buffered data, so writes that seemed to succeed can still fail here.
  const bool bien = std::fclose(f_) == 0;
  // Cleared before anything can throw, so the destructor does not close the file twice; escrito_
  // is emptied below for the same reason.
  f_ = nullptr;
  if (!escrito_.empty()) cierre_escritura_host(std::exchange(escrito_, {}));
  if (!bien) throw ErrorES(101, ruta_);
}

int ArchivoRegistrosPilas::numero_registros() {
  if (f_ == nullptr || tamano_ <= 0) return 0;
  const long actual = std::ftell(f_);
  std::fseek(f_, 0, SEEK_END);
  const long fin = std::ftell(f_);
  // Puts the position back, so counting does not disturb a sequence of reads or writes.
  std::fseek(f_, actual, SEEK_SET);
  // A trailing partial record is not counted: 250 bytes in records of 100 give 2.
  return static_cast<int>(fin / tamano_);
}

void ArchivoRegistrosPilas::lee(int r, RegistroPilas& registro) {
  if (f_ == nullptr) throw ErrorES(103, ruta_);
  if (r < 1) throw ErrorES(100, ruta_);
  // Record 3 of size 100 starts at byte 200. Seeking past the end normally succeeds, and the short
  // read that follows raises the error.
  if (std::fseek(f_, static_cast<long>(r - 1) * tamano_, SEEK_SET) != 0) throw ErrorES(100, ruta_);
  lee_siguiente(registro);
}

void ArchivoRegistrosPilas::lee_siguiente(RegistroPilas& registro) {
  if (f_ == nullptr) throw ErrorES(103, ruta_);
  // A buffer of another size is replaced here, whereas escribe refuses one.
  if (registro.tamano() != tamano_) registro = RegistroPilas(tamano_);
  // Switching from writing to reading needs a positioning call.
  std::fseek(f_, 0, SEEK_CUR);
  if (std::fread(registro.bytes().data(), 1, static_cast<std::size_t>(tamano_), f_) !=
      static_cast<std::size_t>(tamano_))
    throw ErrorES(100, ruta_);
}

void ArchivoRegistrosPilas::escribe(const RegistroPilas& registro) {
  if (f_ == nullptr) throw ErrorES(103, ruta_);
  // A record of another size would shift the start of those written after it.
  if (registro.tamano() != tamano_)
    throw ErrorRango("Registro de " + std::to_string(registro.tamano()) +
                     " bytes en un archivo de " + std::to_string(tamano_));
  // Needed when switching from reading to writing. The position itself stays put, so after lee(2,
  // ...) this writes record 3, not record 2.
  std::fseek(f_, 0, SEEK_CUR);
  if (std::fwrite(registro.bytes().data(), 1, static_cast<std::size_t>(tamano_), f_) !=
      static_cast<std::size_t>(tamano_))
    throw ErrorES(101, ruta_);
}

void crea_archivo_pilas(ArchivoRegistrosPilas& f, const DescripcionArchivoPilas& d) {
  f.crea(ruta_archivo_pilas(d.nombre), d.tamano);
}

bool abre_archivo_pilas(ArchivoRegistrosPilas& f, const DescripcionArchivoPilas& d) {
  if (f.abre(ruta_archivo_pilas(d.nombre), d.tamano)) return true;
  std::string nombre;
  if (es_armadura_pilas()) {
    nombre = d.nombre;
    // Lowers ASCII letters alone, independently of the locale.
    for (char& c : nombre)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  } else if (d.aviso_con_carpeta) {
    // No separator is inserted here, unlike in ruta_archivo_pilas; any backslash has to come from
    // the two parts.
    nombre = ruta_pantalla(CarpetaProyecto + d.aviso_geometria);
  } else {
    nombre = d.aviso_geometria;
  }
  muestra_error_ok("Archivo NO encontrado :" + nombre);
  return false;
}
