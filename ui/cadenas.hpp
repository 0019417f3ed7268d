#pragma once
// A list of texts (the original's string lists): the items of combo boxes, list boxes and radio
// groups, the lines of memos, the values of settings. Indices from 0; out of range throws
// ErrorRango.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Cadenas {
 public:
  Cadenas() = default;
  Cadenas(std::initializer_list<std::string> lineas) : lineas_(lineas) {}

  int Count() const { return static_cast<int>(lineas_.size()); }
  const std::string& operator[](int i) const;
  std::string& operator[](int i);
  int Add(std::string_view s);  // returns the new index
  void Insert(int i, std::string_view s);
  void Delete(int i);
  void Clear();
  // Index of the first line equal to the text without regard to case; -1 when none.
  int IndexOf(std::string_view s) const;
  // All lines joined, each ended by CR LF (the original's Text); setting it splits at line breaks.
  std::string Text() const;
  void SetText(std::string_view texto);
  // Loads or saves through the suite's text files (Windows-1252, CR LF). False when the file could
  // not be opened; loading then leaves the list unchanged.
  bool LoadFromFile(const std::string& archivo);
  bool SaveToFile(const std::string& archivo) const;
  // Lines of "name=value" pairs.
  std::string Names(int i) const;
  std::string Values(std::string_view nombre) const;
  void SetValue(std::string_view nombre, std::string_view valor);

  const std::vector<std::string>& lineas() const { return lineas_; }
  std::vector<std::string>::const_iterator begin() const { return lineas_.begin(); }
  std::vector<std::string>::const_iterator end() const { return lineas_.end(); }
  bool operator==(const Cadenas& o) const { return lineas_ == o.lineas_; }

  // Called after every change (controls use it to keep their selection sound).
  std::function<void()> OnChange;

 private:
  void cambiado() {
    if (OnChange) OnChange();
  }
  std::vector<std::string> lineas_;
};

}  // namespace ui
