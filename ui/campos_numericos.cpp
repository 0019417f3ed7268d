#include "ui/campos_numericos.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "ui/controles.hpp"
#include "ui/dbgrid.hpp"

namespace ui {

namespace {

constexpr double kMinEntero = std::numeric_limits<int>::min();
constexpr double kMaxEntero = std::numeric_limits<int>::max();

bool es_blanco(char c) { return c == ' ' || c == '\t'; }

std::string_view sin_blancos_extremos(std::string_view t) {
  while (!t.empty() && es_blanco(t.front())) t.remove_prefix(1);
  while (!t.empty() && es_blanco(t.back())) t.remove_suffix(1);
  return t;
}

// A text of number syntax whose value lies beyond a double ("1e400"): out of range, not "no
// number".
bool desborda(std::string_view t, double& valor) {
  for (char c : t)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' ||
          c == 'e' || c == 'E'))
      return false;
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  double v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  if (r.ec != std::errc::result_out_of_range || r.ptr != t.data() + t.size()) return false;
  // Underflow reads as 0 in convierte_real, so only overflow is left here.
  valor = (!t.empty() && t.front() == '-') ? -HUGE_VAL : HUGE_VAL;
  return true;
}

std::string numero(double x) { return formatea_general(x); }

bool es_limite(double x) { return std::fabs(x) >= kLimiteCampo; }

std::string texto_rango(const Admite& a, double valor) {
  const bool con_min = !es_limite(a.minimo) || a.minimo > 0;
  const bool max_propio = !es_limite(a.maximo) || a.maximo < 0;
  const bool con_max = max_propio || (std::isfinite(valor) ? valor > a.maximo : valor > 0);
  const bool min_roto = !con_min && (std::isfinite(valor) ? valor < a.minimo : valor < 0);
  if (a.entero) {
    if (con_min && con_max) return "de " + numero(a.minimo) + " a " + numero(a.maximo);
    if (con_min) return "mayor o igual que " + numero(a.minimo);
    if (con_max) return "menor o igual que " + numero(a.maximo);
    return "";
  }
  std::string inferior, superior;
  if (con_min) inferior = (a.excluye_minimo ? "mayor que " : "mayor o igual que ") + numero(a.minimo);
  if (min_roto) inferior = "mayor o igual que " + numero(a.minimo);
  if (con_max) superior = (a.excluye_maximo ? "menor que " : "no mayor que ") + numero(a.maximo);
  if (con_min && con_max && !a.excluye_minimo && !a.excluye_maximo)
    return "entre " + numero(a.minimo) + " y " + numero(a.maximo);
  if (!inferior.empty() && !superior.empty()) return inferior + " y " + superior;
  return inferior.empty() ? superior : inferior;
}

void marca_celda(StringGrid& rejilla, int col, int fila) {
  rejilla.SetCellColor(col, fila, kColorCampoRechazado);
  rejilla.Col = col;
  rejilla.Row = fila;
  rejilla.SetFocus();
}

// The colour each marked control had before its mark, given back when the mark goes.
std::unordered_map<const Control*, TColor>& colores_previos() {
  static std::unordered_map<const Control*, TColor> colores;
  return colores;
}

}  // namespace

Admite Admite::cualquiera(double limite) {
  Admite a;
  a.minimo = -limite;
  a.maximo = limite;
  return a;
}

Admite Admite::positivo(double maximo) { return mayor_que(0.0, maximo); }

Admite Admite::no_negativo(double maximo) { return desde(0.0, maximo); }

Admite Admite::mayor_que(double minimo, double maximo) {
  Admite a = desde(minimo, maximo);
  a.excluye_minimo = true;
  return a;
}

Admite Admite::menor_que(double maximo, double minimo) {
  Admite a = desde(minimo, maximo);
  a.excluye_maximo = true;
  return a;
}

Admite Admite::desde(double minimo, double maximo) {
  Admite a;
  a.minimo = minimo;
  a.maximo = maximo;
  return a;
}

Admite Admite::entre(double minimo, double maximo) { return desde(minimo, maximo); }

Admite Admite::entero_entre(int minimo, int maximo) {
  Admite a = desde(minimo, maximo);
  a.entero = true;
  return a;
}

Admite Admite::entero_desde(int minimo) { return entero_entre(minimo, static_cast<int>(kMaxEntero)); }

bool Admite::contiene(double x) const {
  if (!std::isfinite(x)) return false;
  if (excluye_minimo ? !(x > minimo) : !(x >= minimo)) return false;
  if (excluye_maximo ? !(x < maximo) : !(x <= maximo)) return false;
  if (entero && (x != std::floor(x) || x < kMinEntero || x > kMaxEntero)) return false;
  return true;
}

std::string Admite::descripcion(double valor) const {
  const std::string rango = texto_rango(*this, valor);
  const std::string base = entero ? "un número entero" : "un número";
  return rango.empty() ? base : base + " " + rango;
}

LecturaCampo interpreta_campo(std::string_view texto, const Admite& admite, double& valor) {
  const std::string_view t = sin_blancos_extremos(texto);
  if (t.empty()) return LecturaCampo::Vacia;
  std::string s(t);
  if (separador_decimal_sistema() == ',') {
    // The comma is the system's separator: it stands for the point, and one text holds one of them.
    if (s.find(',') != std::string::npos && s.find('.') != std::string::npos)
      return LecturaCampo::NoNumero;
    for (char& c : s)
      if (c == ',') c = '.';
  }
  double v = 0;
  if (!convierte_real(s, v)) {
    if (!desborda(s, v)) return LecturaCampo::NoNumero;
    valor = v;
    return LecturaCampo::FueraDeRango;
  }
  valor = v == 0.0 ? 0.0 : v;  // "-0" is 0
  return admite.contiene(valor) ? LecturaCampo::Valida : LecturaCampo::FueraDeRango;
}

std::string mensaje_rechazo(std::string_view campo, std::string_view texto, std::string_view admite) {
  const std::string nombre = "El campo \"" + std::string(campo) + "\"";
  const std::string_view t = sin_blancos_extremos(texto);
  if (t.empty()) return nombre + " está vacío: " + std::string(admite) + ".";
  return nombre + " no admite \"" + std::string(t) + "\": " + std::string(admite) + ".";
}

std::string mensaje_campo(std::string_view campo, std::string_view texto, LecturaCampo lectura,
                          const Admite& admite) {
  double valor = 0;
  if (lectura == LecturaCampo::FueraDeRango) interpreta_campo(texto, admite, valor);
  std::string admite_texto = "admite " + admite.descripcion(valor);
  if (lectura == LecturaCampo::NoNumero && separador_decimal_sistema() != ',' &&
      texto.find(',') != std::string_view::npos)
    admite_texto += " (el separador decimal es el punto)";
  return mensaje_rechazo(campo, lectura == LecturaCampo::Vacia ? std::string_view() : texto,
                         admite_texto);
}

std::string nombre_fila_lista(const ValueListEditor& lista, int fila) {
  return nombre_campo(lista.Keys(fila));
}

double lee_fila_lista(ValueListEditor& lista, int fila, const Admite& admite) {
  return lee_texto_campo(lista.Cells(1, fila), nombre_fila_lista(lista, fila), admite, &lista);
}

int lee_fila_lista_entera(ValueListEditor& lista, int fila, const Admite& admite) {
  return lee_texto_campo_entero(lista.Cells(1, fila), nombre_fila_lista(lista, fila), admite,
                                &lista);
}

std::string nombre_celda(std::string_view titulo, int fila) {
  return recorta(titulo) + ", fila " + std::to_string(fila);
}

void rechaza_campo(Control& control, std::string_view campo, const std::string& mensaje) {
  marca_campo(control);
  control.SetFocus();
  throw CampoRechazado(std::string(campo), mensaje);
}

void rechaza_celda(StringGrid& rejilla, int col, int fila, std::string_view campo,
                   const std::string& mensaje) {
  marca_celda(rejilla, col, fila);
  throw CampoRechazado(std::string(campo), mensaje);
}

double lee_texto_campo(std::string_view texto, std::string_view campo, const Admite& admite,
                       Control* marca) {
  double v = 0;
  const LecturaCampo l = interpreta_campo(texto, admite, v);
  if (l != LecturaCampo::Valida) {
    const std::string mensaje = mensaje_campo(campo, texto, l, admite);
    if (marca != nullptr) rechaza_campo(*marca, campo, mensaje);
    throw CampoRechazado(std::string(campo), mensaje);
  }
  if (marca != nullptr) desmarca_campo(*marca);
  return v;
}

int lee_texto_campo_entero(std::string_view texto, std::string_view campo, const Admite& admite,
                           Control* marca) {
  Admite a = admite;
  a.entero = true;
  return static_cast<int>(lee_texto_campo(texto, campo, a, marca));
}

double lee_campo(Edit& edit, std::string_view campo, const Admite& admite) {
  return lee_texto_campo(edit.Text, campo, admite, &edit);
}

int lee_campo_entero(Edit& edit, std::string_view campo, const Admite& admite) {
  return lee_texto_campo_entero(edit.Text, campo, admite, &edit);
}

double lee_celda(StringGrid& rejilla, int col, int fila, std::string_view campo,
                 const Admite& admite) {
  const std::string& texto = rejilla.Cells(col, fila);
  double v = 0;
  const LecturaCampo l = interpreta_campo(texto, admite, v);
  if (l != LecturaCampo::Valida) rechaza_celda(rejilla, col, fila, campo, mensaje_campo(campo, texto, l, admite));
  if (rejilla.CellColor(col, fila) == kColorCampoRechazado) rejilla.SetCellColor(col, fila, clDefault);
  return v;
}

int lee_celda_entera(StringGrid& rejilla, int col, int fila, std::string_view campo,
                     const Admite& admite) {
  Admite a = admite;
  a.entero = true;
  return static_cast<int>(lee_celda(rejilla, col, fila, campo, a));
}

void marca_campo(Control& control) {
  if (control.Color != kColorCampoRechazado) {
    colores_previos()[&control] = control.Color;
    control.Color = kColorCampoRechazado;
  }
  control.Invalidate();
}

void desmarca_campo(Control& control) {
  if (auto* rejilla = dynamic_cast<DBGrid*>(&control)) rejilla->desmarca_celda();
  if (control.Color != kColorCampoRechazado) return;
  auto& previos = colores_previos();
  const auto it = previos.find(&control);
  control.Color = it != previos.end() ? it->second : clWindow;
  if (it != previos.end()) previos.erase(it);
  control.Invalidate();
}

bool campo_marcado(const Control& control) {
  if (const auto* rejilla = dynamic_cast<const DBGrid*>(&control))
    if (rejilla->fila_rechazada() >= 0) return true;
  return control.Color == kColorCampoRechazado;
}

std::string nombre_campo(std::string_view caption) {
  std::string s = recorta(caption);
  while (!s.empty() && (s.back() == ':' || s.back() == '=' || s.back() == ' ')) s.pop_back();
  return s;
}

}  // namespace ui
