#include "desktop/tests/ayuda_ejemplos.hpp"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/ruta.hpp"
#include "ui/controles.hpp"
#include "ui/servicios.hpp"

namespace prueba {

namespace {

// Lines a listing's header may take: its banner, title and the names of the files it comes from.
constexpr int kLineasCabecera = 12;

// Upper case of the ASCII letters, for names the system matches without regard to case.
std::string en_mayusculas(std::string t) {
  for (char& c : t)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return t;
}

// The first lines of a text file (nothing for a binary file: one with a NUL in those lines).
std::vector<std::string> cabecera_texto(const std::filesystem::path& archivo) {
  std::ifstream f(archivo, std::ios::binary);
  std::vector<std::string> r;
  for (std::string l; r.size() < kLineasCabecera && std::getline(f, l);) {
    if (l.find('\0') != std::string::npos) return {};
    r.push_back(l.substr(0, l.find('\r')));
  }
  return r;
}

}  // namespace

bool nombra_ruta_sistema(const std::string& linea, const std::set<std::string>& nombres) {
  const std::string t = en_mayusculas(linea);
  for (std::size_t p = t.find('\\'); p != std::string::npos; p = t.find('\\', p + 1))
    for (const std::string& n : nombres)
      if (t.compare(p + 1, n.size(), n) == 0 ||
          (p >= n.size() && t.compare(p - n.size(), n.size(), n) == 0))
        return true;
  return false;
}

std::vector<std::string> cabeceras_con_ruta_sistema(const std::filesystem::path& carpeta,
                                                    const std::vector<std::string>& todos,
                                                    const std::vector<std::string>& revisar) {
  std::set<std::string> niveles;
  for (const auto& nivel : carpeta) niveles.insert(en_mayusculas(nivel.string()));
  for (const std::string& nombre : todos)
    for (const auto& nivel : std::filesystem::path(nombre))
      niveles.insert(en_mayusculas(nivel.string()));
  niveles.erase("");
  niveles.erase("/");
  std::vector<std::string> r;
  for (const std::string& nombre : revisar) {
    const std::vector<std::string> cabecera = cabecera_texto(carpeta / nombre);
    for (std::size_t i = 0; i < cabecera.size(); ++i)
      if (nombra_ruta_sistema(cabecera[i], niveles))
        r.push_back(nombre + ", línea " + std::to_string(i + 1) + ": " + cabecera[i]);
  }
  return r;
}

void anota_lo_visto(RecorridoEjemplo& r) {
  for (ui::Form* f : ui::Application().formularios()) {
    if (f == nullptr || !f->Visible) continue;
    for (const auto& c : f->controles_propios()) {
      const auto* barra = dynamic_cast<const ui::StatusBar*>(c.get());
      if (barra == nullptr) continue;
      if (!barra->SimpleText.empty()) r.vistos.push_back(barra->SimpleText);
      for (const auto& panel : barra->Panels)
        if (!panel.Text.empty()) r.vistos.push_back(panel.Text);
    }
    // The rows of its value lists ("key=value").
    for (const auto& c : f->controles_propios())
      if (const auto* lista = dynamic_cast<const ui::ValueListEditor*>(c.get()))
        for (int i = 0; i < lista->Strings.Count(); ++i) r.vistos.push_back(lista->Strings[i]);
    // Its caption, its labels' and panels' captions, the text of its fields and its lists (those
    // on screen).
    r.en_pantalla.push_back(f->Name + ": " + f->Caption);
    for (const auto& c : f->controles_propios()) {
      if (!c->Visible) continue;
      const std::string donde = f->Name + "." + c->Name + ": ";
      if (c->tipo() == ui::Tipo::Label || c->tipo() == ui::Tipo::Panel) {
        r.en_pantalla.push_back(donde + c->Caption);
        // A label that reports the end of a run is what the user reads there.
        if (!c->Caption.empty()) r.vistos.push_back(c->Caption);
      }
      if (const auto* campo = dynamic_cast<const ui::Edit*>(c.get()))
        r.en_pantalla.push_back(donde + campo->Text);
      if (const auto* lista = dynamic_cast<const ui::ComboBox*>(c.get())) {
        r.en_pantalla.push_back(donde + lista->Text);
        for (int i = 0; i < lista->Items.Count(); ++i)
          r.en_pantalla.push_back(donde + lista->Items[i]);
      }
      if (const auto* lista = dynamic_cast<const ui::ListBox*>(c.get()))
        for (int i = 0; i < lista->Items.Count(); ++i)
          r.en_pantalla.push_back(donde + lista->Items[i]);
    }
    // The last line of its logs, and all their lines.
    for (const auto& c : f->controles_propios())
      if (const auto* registro = dynamic_cast<const ui::Memo*>(c.get())) {
        for (int i = registro->Lines.Count() - 1; i >= 0; --i)
          if (!registro->Lines[i].empty()) {
            r.vistos.push_back(registro->Lines[i]);
            break;
          }
        for (int i = 0; i < registro->Lines.Count(); ++i)
          r.en_pantalla.push_back(f->Name + ": " + registro->Lines[i]);
      }
  }
}

void pulsa_boton(ui::Form& w, const std::string& nombre) {
  ui::Control* c = w.FindControl(nombre);
  if (auto* b = dynamic_cast<ui::ToolButton*>(c)) return b->Click();
  if (auto* b = dynamic_cast<ui::Button*>(c)) return b->Click();
  throw std::runtime_error(w.Name + " no tiene el botón " + nombre);
}

void exige_a_mano(const std::string& que, double leido, double a_mano, double tolerancia) {
  if (std::abs(leido - a_mano) <= tolerancia) return;
  std::ostringstream m;
  m << que << ": " << leido << " leído, " << a_mano << " a mano";
  throw std::runtime_error(m.str());
}

void responde_con_archivo(const std::filesystem::path& archivo) {
  ui::servicios_registrados().archivos.push_back(ruta_sistema(archivo));
}

}  // namespace prueba
