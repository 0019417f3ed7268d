/*
 * Keeps an ordered list of text lines in one vector, with operations by index, by whole text, by
 * file and by "name=value" pair. The methods that add, remove or replace lines end in cambiado(),
 * which runs OnChange once the vector already holds its new content. Index checks share one helper
 * that throws, and pair lookups scan from the top, so the first match wins.
 */
#include "ui/cadenas.hpp"

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/texto.hpp"

namespace ui {

namespace {
[[noreturn]] void fuera_de_limites(int i) {
  throw ErrorRango("Índice de lista fuera de límites (" + std::to_string(i) + ")");
}
}  // namespace

const std::string& Cadenas::operator[](int i) const {
  // The negative test must come before the cast, since -1 as a size_t would become a huge index.
  if (i < 0 || i >= Count()) fuera_de_limites(i);
  return lineas_[static_cast<std::size_t>(i)];
}

std::string& Cadenas::operator[](int i) {
  if (i < 0 || i >= Count()) fuera_de_limites(i);
  return lineas_[static_cast<std::size_t>(i)];
}

int Cadenas::Add(std::string_view s) {
  lineas_.emplace_back(s);
  cambiado();
  return Count() - 1;
}

void Cadenas::Insert(int i, std::string_view s) {
  // Unlike Delete, i equal to Count() is accepted and appends: with 3 lines, 3 is valid here.
  if (i < 0 || i > Count()) fuera_de_limites(i);
  lineas_.insert(lineas_.begin() + i, std::string(s));
  cambiado();
}

void Cadenas::Delete(int i) {
  if (i < 0 || i >= Count()) fuera_de_limites(i);
  lineas_.erase(lineas_.begin() + i);
  cambiado();
}

void Cadenas::Clear() {
  // Clearing an empty list changes nothing, so OnChange does not run.
  if (lineas_.empty()) return;
  lineas_.clear();
  cambiado();
}

int Cadenas::IndexOf(std::string_view s) const {
  for (int i = 0; i < Count(); ++i)
    if (iguales_sin_mayusculas(lineas_[static_cast<std::size_t>(i)], s)) return i;
  return -1;
}

std::string Cadenas::Text() const {
  std::string r;
  for (const auto& l : lineas_) {
    r += l;
    r += "\r\n";
  }
  return r;
}

void Cadenas::SetText(std::string_view texto) {
  // Lines end at CR LF, LF or CR; a break at the very end does not start another line.
  std::vector<std::string> nuevas;
  std::size_t inicio = 0;
  std::size_t i = 0;
  while (i < texto.size()) {
    const char c = texto[i];
    if (c == '\r' || c == '\n') {
      nuevas.emplace_back(texto.substr(inicio, i - inicio));
      // CR LF counts as one break: in "a\r\nb" the CR at 1 moves i to 2, and the next line starts
      // at 3.
      if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
      inicio = ++i;
    } else {
      ++i;
    }
  }
  if (inicio < texto.size()) nuevas.emplace_back(texto.substr(inicio));
  // Replaced only after the parse, so `texto` may be a view of one of this list's own lines.
  lineas_ = std::move(nuevas);
  cambiado();
}

bool Cadenas::LoadFromFile(const std::string& archivo) {
  TArchivoTexto f;
  f.asigna(archivo);
  if (!f.abre_lectura()) {
    resultado_es();  // the failure is the return value; leave no error pending
    return false;
  }
  std::vector<std::string> nuevas;
  while (!f.fin_archivo()) nuevas.push_back(f.lee_linea());
  f.cierra();
  // Swapped in after the whole read, so an exception while reading leaves the old lines in place.
  lineas_ = std::move(nuevas);
  cambiado();
  return true;
}

bool Cadenas::SaveToFile(const std::string& archivo) const {
  TArchivoTexto f;
  f.asigna(archivo);
  if (!f.crea()) {
    resultado_es();
    return false;
  }
  for (const auto& l : lineas_) f.escribe_linea(l);
  f.cierra();
  return true;
}

std::string Cadenas::Names(int i) const {
  const std::string& l = (*this)[i];
  // Only the first '=' separates: "a=b=c" has the name "a".
  const auto p = l.find('=');
  return p == std::string::npos ? std::string() : l.substr(0, p);
}

std::string Cadenas::Values(std::string_view nombre) const {
  for (const auto& l : lineas_) {
    const auto p = l.find('=');
    if (p != std::string::npos && iguales_sin_mayusculas(std::string_view(l).substr(0, p), nombre))
      return l.substr(p + 1);
  }
  return {};
}

void Cadenas::SetValue(std::string_view nombre, std::string_view valor) {
  // An empty value removes the pair, as the original's lists did.
  for (int i = 0; i < Count(); ++i) {
    const auto& l = lineas_[static_cast<std::size_t>(i)];
    const auto p = l.find('=');
    if (p != std::string::npos && iguales_sin_mayusculas(std::string_view(l).substr(0, p), nombre)) {
      if (valor.empty())
        lineas_.erase(lineas_.begin() + i);
      else
        lineas_[static_cast<std::size_t>(i)] = std::string(nombre) + "=" + std::string(valor);
      cambiado();
      // Leaving at once matters: after the erase `l` no longer refers to a valid line, and later
      // duplicates of the name stay untouched.
      return;
    }
  }
  if (valor.empty()) return;
  lineas_.push_back(std::string(nombre) + "=" + std::string(valor));
  cambiado();
}

}  // namespace ui
