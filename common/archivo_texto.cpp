#include "common/archivo_texto.hpp"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"

namespace fs = std::filesystem;

namespace {

// The code of a failed open of `host`, from errno (the path layer tells a missing folder that
// could not be made for lack of access from a wrong path).
int codigo_apertura(int numero_errno, const fs::path& host) {
  return codigo_error_host(numero_errno, host);
}

// The platform marks the end of a text file with Ctrl-Z; what follows it is never read.
constexpr char fin_de_texto = '\x1a';

}  // namespace

TArchivoTexto::~TArchivoTexto() {
  try {
    cierra();
  } catch (const ErrorES& e) {
    fija_error_es(e.codigo());  // a destructor cannot throw: the failure stays pending
  }
}

TArchivoTexto::TArchivoTexto(TArchivoTexto&& otro) noexcept
    : nombre_(std::move(otro.nombre_)),
      modo_(std::exchange(otro.modo_, ModoArchivo::Cerrado)),
      contenido_(std::move(otro.contenido_)),
      pos_(std::exchange(otro.pos_, 0)),
      salida_(std::exchange(otro.salida_, nullptr)),
      host_salida_(std::exchange(otro.host_salida_, {})) {
  otro.contenido_.clear();
}

TArchivoTexto& TArchivoTexto::operator=(TArchivoTexto&& otro) noexcept {
  if (this != &otro) {
    try {
      cierra();
    } catch (const ErrorES& e) {
      fija_error_es(e.codigo());
    }
    nombre_ = std::move(otro.nombre_);
    modo_ = std::exchange(otro.modo_, ModoArchivo::Cerrado);
    contenido_ = std::move(otro.contenido_);
    otro.contenido_.clear();
    pos_ = std::exchange(otro.pos_, 0);
    salida_ = std::exchange(otro.salida_, nullptr);
    host_salida_ = std::exchange(otro.host_salida_, {});
  }
  return *this;
}

void TArchivoTexto::asigna(std::string_view nombre) {
  if (abierto()) {
    try {
      cierra();
    } catch (const ErrorES& e) {
      fija_error_es(e.codigo());
    }
  }
  nombre_ = std::string(nombre);
}

// Common first steps of every open: close the file if it is open (a failed close leaves its
// error pending), then refuse an empty name (2) and a folder (5: fopen would accept a folder for
// reading; the platform refuses it). On success `host` is the host path to open.
bool TArchivoTexto::prepara_apertura(fs::path& host) {
  try {
    cierra();
  } catch (const ErrorES& e) {
    fija_error_es(e.codigo());
  }
  if (nombre_.empty()) {
    fija_error_es(2);
    return false;
  }
  host = ruta_host(nombre_);
  if (tipo_host(host) == fs::file_type::directory) {
    fija_error_es(5);
    return false;
  }
  return true;
}

bool TArchivoTexto::abre_lectura() {
  fs::path host;
  if (!prepara_apertura(host)) return false;
  std::string bytes;
  if (const std::string* guardado = lectura_en_memoria(host)) {
    bytes = *guardado;  // read before in this step (AmbitoLecturasEnMemoria)
  } else {
    std::FILE* f = abre_fichero_host(host, "rb");
    if (f == nullptr) {
      fija_error_es(codigo_apertura(errno, host));
      return false;
    }
    // Read in large blocks straight into the text: no stdio buffer (nor the stat that sizes it).
    std::setvbuf(f, nullptr, _IONBF, 0);
    char bloque[65536];
    std::size_t n;
    while ((n = std::fread(bloque, 1, sizeof bloque, f)) > 0) {
      bytes.append(bloque, n);
      if (n < sizeof bloque) break;  // the end, or an error that ferror tells below
    }
    bool fallo = std::ferror(f) != 0;
    std::fclose(f);
    if (fallo) {
      fija_error_es(100);  // the platform's disk read error
      return false;
    }
    guarda_lectura_en_memoria(host, bytes);
  }
  std::size_t fin = bytes.find(fin_de_texto);
  if (fin != std::string::npos) bytes.resize(fin);
  contenido_ = decodifica_bytes_archivo(bytes);
  pos_ = 0;
  modo_ = ModoArchivo::Lectura;
  return true;
}

void TArchivoTexto::abre_lectura_texto(std::string_view nombre, std::string texto) {
  asigna(nombre);
  contenido_ = std::move(texto);
  pos_ = 0;
  modo_ = ModoArchivo::Lectura;
}

bool TArchivoTexto::abre_escritura(const char* modo_c) {
  fs::path host;
  if (!prepara_apertura(host)) return false;
  std::FILE* f = abre_fichero_host(host, modo_c);
  if (f == nullptr) {
    fija_error_es(codigo_apertura(errno, host));
    return false;
  }
  salida_ = f;
  host_salida_ = std::move(host);
  modo_ = ModoArchivo::Escritura;
  return true;
}

bool TArchivoTexto::crea() { return abre_escritura("wb"); }

bool TArchivoTexto::abre_anadir() {
  if (!nombre_.empty()) {
    fs::path host = ruta_host(nombre_);
    if (!fs::exists(fs::file_status(tipo_host(host)))) {
      // Appending never creates the file.
      if (abierto()) {
        try {
          cierra();
        } catch (const ErrorES& e) {
          fija_error_es(e.codigo());
        }
      }
      fija_error_es(codigo_apertura(ENOENT, host));
      return false;
    }
  }
  return abre_escritura("ab");
}

void TArchivoTexto::cierra() {
  if (modo_ == ModoArchivo::Escritura) {
    std::FILE* f = std::exchange(salida_, nullptr);
    modo_ = ModoArchivo::Cerrado;
    bool fallo = std::fflush(f) != 0;
    fallo = std::fclose(f) != 0 || fallo;
    cierre_escritura_host(std::exchange(host_salida_, {}));
    if (fallo) throw ErrorES(101, nombre_);
  } else if (modo_ == ModoArchivo::Lectura) {
    modo_ = ModoArchivo::Cerrado;
    contenido_.clear();
    contenido_.shrink_to_fit();
    pos_ = 0;
  }
}

void TArchivoTexto::comprueba_lectura() {
  if (modo_ == ModoArchivo::Cerrado) throw ErrorES(103, nombre_);
  if (modo_ != ModoArchivo::Lectura) throw ErrorES(104, nombre_);
}

void TArchivoTexto::comprueba_escritura() {
  if (modo_ == ModoArchivo::Cerrado) throw ErrorES(103, nombre_);
  if (modo_ != ModoArchivo::Escritura) throw ErrorES(105, nombre_);
}

bool TArchivoTexto::fin_archivo() {
  comprueba_lectura();
  return pos_ >= contenido_.size();
}

bool TArchivoTexto::fin_linea() {
  comprueba_lectura();
  return pos_ >= contenido_.size() || contenido_[pos_] == '\r' || contenido_[pos_] == '\n';
}

std::string TArchivoTexto::lee_linea() {
  comprueba_lectura();
  std::size_t inicio = pos_;
  std::size_t fin = contenido_.find_first_of("\r\n", pos_);
  if (fin == std::string::npos) fin = contenido_.size();
  std::string linea = contenido_.substr(inicio, fin - inicio);
  pos_ = fin;
  if (pos_ < contenido_.size()) {
    bool crlf = contenido_[pos_] == '\r' && pos_ + 1 < contenido_.size() &&
                contenido_[pos_ + 1] == '\n';
    pos_ += crlf ? 2 : 1;
  }
  return linea;
}

void TArchivoTexto::salta_linea() { lee_linea(); }

void TArchivoTexto::salta_lineas(int n) {
  for (int i = 0; i < n; ++i) salta_linea();
}

std::string TArchivoTexto::lee_caracter() {
  comprueba_lectura();
  if (pos_ >= contenido_.size()) return std::string(1, fin_de_texto);
  // The content is valid UTF-8: the lead byte gives the length of the character.
  auto b = static_cast<unsigned char>(contenido_[pos_]);
  std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  if (pos_ + n > contenido_.size()) n = contenido_.size() - pos_;
  std::string c = contenido_.substr(pos_, n);
  pos_ += n;
  return c;
}

std::string TArchivoTexto::lee_palabra_numerica() {
  comprueba_lectura();
  while (pos_ < contenido_.size() && static_cast<unsigned char>(contenido_[pos_]) <= ' ') ++pos_;
  std::size_t inicio = pos_;
  while (pos_ < contenido_.size() && static_cast<unsigned char>(contenido_[pos_]) > ' ') ++pos_;
  return contenido_.substr(inicio, pos_ - inicio);
}

double TArchivoTexto::lee_real() {
  std::string palabra = lee_palabra_numerica();
  if (palabra.empty()) return 0.0;
  double valor = 0.0;
  if (!convierte_real(palabra, valor)) throw ErrorES(106, nombre_);
  return valor;
}

int TArchivoTexto::lee_entero() {
  std::string palabra = lee_palabra_numerica();
  if (palabra.empty()) return 0;
  int valor = 0;
  if (!convierte_entero(palabra, valor)) throw ErrorES(106, nombre_);
  return valor;
}

void TArchivoTexto::escribe(std::string_view texto) {
  comprueba_escritura();
  if (texto.empty()) return;
  std::string bytes = utf8_a_cp1252(texto);
  if (std::fwrite(bytes.data(), 1, bytes.size(), salida_) != bytes.size())
    throw ErrorES(101, nombre_);
}

void TArchivoTexto::vacia() {
  comprueba_escritura();
  if (std::fflush(salida_) != 0) throw ErrorES(101, nombre_);
}

void TArchivoTexto::escribe_linea(std::string_view texto) {
  comprueba_escritura();
  std::string linea(texto);
  linea += "\r\n";
  escribe(linea);
}

bool archivo_tiene_lineas(std::string_view nombre, const std::vector<std::string>& lineas) {
  std::string esperado;
  for (const std::string& l : lineas) {
    esperado += utf8_a_cp1252(l);
    esperado += "\r\n";
  }
  const fs::path host = ruta_host(nombre);
  if (tipo_host(host) != fs::file_type::regular) return false;
  std::FILE* f = abre_fichero_host(host, "rb");
  if (f == nullptr) return false;
  // One byte more than expected is enough to tell a longer file.
  std::string bytes(esperado.size() + 1, '\0');
  const std::size_t leidos = std::fread(bytes.data(), 1, bytes.size(), f);
  const bool fallo = std::ferror(f) != 0;
  std::fclose(f);
  return !fallo && leidos == esperado.size() && bytes.compare(0, leidos, esperado) == 0;
}
