#include "ui/campos_numericos.hpp"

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

// A text of the number form whose value lies beyond a double ("1e400", "-1e400"): out of range,
// not "no number"; `valor` takes the infinity of its sign. ("+-1e400" is not of that form.)
bool desborda(std::string_view t, double& valor) {
  double v = 0;
  if (!es_real_valido(t) || convierte_real(t, v)) return false;
  valor = t.front() == '-' ? -HUGE_VAL : HUGE_VAL;
  return true;
}

// A text of the number form that names a number other than 0 whose magnitude a double holds only
// below its smallest normal value ("1e-400", "1e-310"): it reads as 0.
bool subdesborda(std::string_view t, double valor) {
  if (valor != 0.0 && std::fabs(valor) >= std::numeric_limits<double>::min()) return false;
  for (char c : t) {
    if (c == 'e' || c == 'E') break;
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

std::string numero(double x, int precision = 15) { return formatea_general(x, precision); }

// The bounds of a range as a refusal states them: a bound of the field's own always, and the
// hidden one (kLimiteCampo, or the 32-bit range of a whole number) when `valor` broke it.
std::string texto_rango(const Admite& a, double valor) {
  double minimo = a.minimo, maximo = a.maximo;
  bool excluye_min = a.excluye_minimo, excluye_max = a.excluye_maximo;
  bool min_propio = minimo > -kLimiteCampo, max_propio = maximo < kLimiteCampo;
  if (a.entero) {
    // The first and last whole numbers admitted, within the 32-bit integers.
    minimo = excluye_min ? std::floor(minimo) + 1 : std::ceil(minimo);
    maximo = excluye_max ? std::ceil(maximo) - 1 : std::floor(maximo);
    excluye_min = excluye_max = false;
    if (minimo <= kMinEntero) {
      minimo = kMinEntero;
      min_propio = false;
    }
    if (maximo >= kMaxEntero) {
      maximo = kMaxEntero;
      max_propio = false;
    }
  }
  const bool bajo = excluye_min ? !(valor > minimo) : !(valor >= minimo);
  const bool alto = excluye_max ? !(valor < maximo) : !(valor <= maximo);
  const bool con_min = min_propio || bajo;
  const bool con_max = max_propio || alto;
  if (a.entero) {
    if (con_min && con_max) return "de " + numero(minimo) + " a " + numero(maximo);
    if (con_min) return "mayor o igual que " + numero(minimo);
    if (con_max) return "menor o igual que " + numero(maximo);
    return "";
  }
  if (con_min && con_max && !excluye_min && !excluye_max)
    return "entre " + numero(minimo) + " y " + numero(maximo);
  std::string inferior, superior;
  if (con_min) inferior = (excluye_min ? "mayor que " : "mayor o igual que ") + numero(minimo);
  if (con_max) superior = (excluye_max ? "menor que " : "no mayor que ") + numero(maximo);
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

namespace {

// The text as the field reads it: blanks trimmed and the system's decimal comma taken for the
// point; false when a comma stands beside a point.
bool texto_numero(std::string_view texto, std::string& s) {
  s = std::string(sin_blancos_extremos(texto));
  if (separador_decimal_sistema() != ',') return true;
  if (s.find(',') != std::string::npos && s.find('.') != std::string::npos) return false;
  for (char& c : s)
    if (c == ',') c = '.';
  return true;
}

}  // namespace

LecturaCampo interpreta_campo(std::string_view texto, const Admite& admite, double& valor) {
  std::string s;
  const bool forma = texto_numero(texto, s);
  if (s.empty()) return LecturaCampo::Vacia;
  if (!forma) return LecturaCampo::NoNumero;
  double v = 0;
  if (!convierte_real(s, v)) {
    if (!desborda(s, v)) return LecturaCampo::NoNumero;
    valor = v;
    return LecturaCampo::FueraDeRango;
  }
  // "-0" is 0, and so is a number below the smallest a double holds at full precision: where 0
  // is admitted it is the value a computation would see; where it is not, the refusal says why
  // (mensaje_campo).
  if (subdesborda(s, v)) v = 0.0;
  valor = v == 0.0 ? 0.0 : v;
  return admite.contiene(valor) ? LecturaCampo::Valida : LecturaCampo::FueraDeRango;
}

std::string mensaje_rechazo(std::string_view campo, std::string_view texto, std::string_view admite) {
  // A control byte typed or pasted into the field (a NUL would end the message) shows escaped.
  const std::string nombre = "El campo \"" + texto_visible(campo) + "\"";
  const std::string_view t = sin_blancos_extremos(texto);
  if (t.empty()) return nombre + " está vacío: " + std::string(admite) + ".";
  return nombre + " no admite \"" + texto_visible(t) + "\": " + std::string(admite) + ".";
}

std::string mensaje_campo(std::string_view campo, std::string_view texto, LecturaCampo lectura,
                          const Admite& admite) {
  double valor = 0;
  bool pequeno = false;
  if (lectura == LecturaCampo::FueraDeRango) {
    interpreta_campo(texto, admite, valor);
    std::string s;
    pequeno = texto_numero(texto, s) && subdesborda(s, valor);
  }
  std::string admite_texto = "admite " + admite.descripcion(valor);
  if (lectura == LecturaCampo::NoNumero && separador_decimal_sistema() != ',' &&
      texto.find(',') != std::string_view::npos)
    admite_texto += " (el separador decimal es el punto)";
  if (pequeno)
    admite_texto += " (un número menor que " +
                    numero(std::numeric_limits<double>::min(), 2) +
                    " en valor absoluto se lee como 0)";
  return mensaje_rechazo(campo, lectura == LecturaCampo::Vacia ? std::string_view() : texto,
                         admite_texto);
}

std::string nombre_fila_lista(const ValueListEditor& lista, int fila) {
  return nombre_campo(lista.Keys(fila));
}

namespace {

// The row of a value list that a refusal names by its key; 0 when none does.
int fila_nombrada(const ValueListEditor& lista, std::string_view campo) {
  for (int f = 1; f <= lista.Strings.Count(); ++f)
    if (nombre_fila_lista(lista, f) == campo) return f;
  return 0;
}

void desmarca_fila(ValueListEditor& lista, int fila) {
  if (lista.CellColor(1, fila) == kColorCampoRechazado) lista.SetCellColor(1, fila, clDefault);
}

// The colour a marked control had before its mark, given back.
void devuelve_color(Control& control);

// A field read well loses its mark: a value list only at the row read (by the name the reader
// gave), so that another row's refusal stays in sight.
void desmarca_leido(Control& control, std::string_view campo) {
  if (auto* lista = dynamic_cast<ValueListEditor*>(&control)) {
    if (const int fila = fila_nombrada(*lista, campo); fila > 0) {
      desmarca_fila(*lista, fila);
      devuelve_color(control);
      return;
    }
  }
  desmarca_campo(control);
}

}  // namespace

double lee_fila_lista(ValueListEditor& lista, int fila, const Admite& admite) {
  const std::string campo = nombre_fila_lista(lista, fila);
  const std::string texto = lista.Cells(1, fila);
  double v = 0;
  const LecturaCampo l = interpreta_campo(texto, admite, v);
  if (l != LecturaCampo::Valida)
    rechaza_fila_lista(lista, fila, campo, mensaje_campo(campo, texto, l, admite));
  desmarca_fila(lista, fila);
  devuelve_color(lista);
  return v;
}

int lee_fila_lista_entera(ValueListEditor& lista, int fila, const Admite& admite) {
  Admite a = admite;
  a.entero = true;
  return static_cast<int>(lee_fila_lista(lista, fila, a));
}

void rechaza_fila_lista(ValueListEditor& lista, int fila, std::string_view campo,
                        const std::string& mensaje) {
  lista.SetFocus();
  lista.SetCellColor(1, fila, kColorCampoRechazado);
  lista.Row = fila;
  lista.Invalidate();
  throw CampoRechazado(std::string(campo), mensaje);
}

std::string nombre_celda(std::string_view titulo, int fila) {
  return recorta(titulo) + ", fila " + std::to_string(fila);
}

void rechaza_campo(Control& control, std::string_view campo, const std::string& mensaje) {
  // A value list marks the row the refusal names, when one does.
  if (auto* lista = dynamic_cast<ValueListEditor*>(&control))
    if (const int fila = fila_nombrada(*lista, campo); fila > 0)
      rechaza_fila_lista(*lista, fila, campo, mensaje);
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
  if (marca != nullptr) desmarca_leido(*marca, campo);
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

namespace {

void devuelve_color(Control& control) {
  if (control.Color != kColorCampoRechazado) return;
  auto& previos = colores_previos();
  const auto it = previos.find(&control);
  control.Color = it != previos.end() ? it->second : clWindow;
  if (it != previos.end()) previos.erase(it);
  control.Invalidate();
}

}  // namespace

void desmarca_campo(Control& control) {
  if (auto* rejilla = dynamic_cast<DBGrid*>(&control)) rejilla->desmarca_celda();
  if (auto* lista = dynamic_cast<ValueListEditor*>(&control)) {
    for (int f = 1; f <= lista->Strings.Count(); ++f) desmarca_fila(*lista, f);
    lista->Invalidate();
  }
  devuelve_color(control);
}

bool campo_marcado(const Control& control) {
  if (const auto* rejilla = dynamic_cast<const DBGrid*>(&control))
    if (rejilla->fila_rechazada() >= 0) return true;
  if (const auto* lista = dynamic_cast<const ValueListEditor*>(&control))
    for (int f = 1; f <= lista->Strings.Count(); ++f)
      if (lista->CellColor(1, f) == kColorCampoRechazado) return true;
  return control.Color == kColorCampoRechazado;
}

std::string nombre_campo(std::string_view caption) {
  std::string s = recorta(caption);
  while (!s.empty() && (s.back() == ':' || s.back() == '=' || s.back() == ' ')) s.pop_back();
  return s;
}

}  // namespace ui
