// Reading numbers from fields with a fixed failure policy, the locale helpers, rounding and
// tolerant comparison, display formatting and the reinforcement notation.

#include "common/lectura_numeros.hpp"

#include "common/cp1252.hpp"

#include <cmath>
#include <exception>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/campos.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

char32_t SeparadorDecimal = 0;
TAjustesFormato AjustesFormato;

void reinicia_separadores() {
  SeparadorDecimal = 0;
  AjustesFormato = TAjustesFormato{};
}

namespace {

// UTF-8 text of one character.
std::string texto_caracter(char32_t c) {
  std::string s;
  anade_utf8(s, c);
  return s;
}

// Value given by the flag and warning readers on failure.
constexpr double kFalloLectura = -1000.0;
constexpr int kFalloEntero = -1000;
// Default passed to the locale retry; a result this close to it counts as a failure.
constexpr double kCentinelaReintento = -123456.789;

// The first blank-separated field of a text ("x" for an empty or all-blank text).
std::string primer_campo(std::string_view texto) {
  int n = 0;
  TCampos campos;
  separa_campos(texto, ' ', n, campos);
  return campos[1];
}


// The separator the locale conversions expect: the detected one, or, before the detection has run,
// what the detection would find (the global itself stays 0, so the readers' retry stays off).
char32_t separador_efectivo() {
  if (SeparadorDecimal != 0) return SeparadorDecimal;
  double v = 0.0;
  return intenta_real_sistema("1.1", v) ? U'.' : U',';
}

// After a failed strict conversion: a field written with the locale's separator (such as 2,5 on a
// machine with the comma) is accepted once the separator has been detected.
void reintenta_con_separador_local(const std::string& campo, double& valor, bool& ok) {
  if (SeparadorDecimal == 0 || campo == "x") return;
  const double r = convierte_real_local(campo, kCentinelaReintento);
  if (!compara_valores("=", r, kCentinelaReintento, 1e-6)) {
    valor = r;
    ok = true;
  }
}

// Fixed notation with the locale's separator, as the platform's fixed format with `precision`
// significant digits: a value with more integer digits than a real holds goes to exponent form.
std::string formatea_fijo_sistema(double x, int decimales) {
  if (decimales < 0) decimales = 0;
  if (decimales > 18) decimales = 18;
  std::string s;
  if (std::isfinite(x) && std::fabs(x) >= 1e18) {
    s = formatea_exponente(x, 18, 0);
  } else {
    s = formatea_fijo(x, decimales);
  }
  return sustituye_primero(s, ".", std::string(1, separador_decimal_sistema()));
}

// One group of the reinforcement notation: "5Ø16", "Ø16a20", "4í12" or a plain number.
void lee_grupo_armadura(std::string_view grupo, double& valor, int& n, int& d, double& s) {
  static const std::string kDiametro = "Ø";
  static const std::string kDiametroAlt = "í";
  const int pa = posicion("a", grupo);
  if (pa > 0) {
    s = convierte_real_sistema(copia_desde(grupo, pa + 1));
    const std::string antes = copia(grupo, 1, pa - 1);
    const int pi = posicion(kDiametroAlt, antes);
    if (pi > 0) d = convierte_entero_sistema(copia_desde(antes, pi + 1));
    const int po = posicion(kDiametro, antes);
    if (po > 0) {
      d = convierte_entero_sistema(copia_desde(antes, po + 1));
      n = kFalloEntero;  // a spaced group has no count
    }
    return;
  }
  const int pi = posicion(kDiametroAlt, grupo);
  if (pi > 0) {
    n = convierte_entero_sistema(copia(grupo, 1, pi - 1));
    d = convierte_entero_sistema(copia_desde(grupo, pi + 1));
  }
  const int po = posicion(kDiametro, grupo);
  if (po > 0) {
    n = convierte_entero_sistema(copia(grupo, 1, po - 1));
    d = convierte_entero_sistema(copia_desde(grupo, po + 1));
  }
  if (pi == 0 && po == 0) valor = convierte_real_sistema(primer_campo(grupo));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Field readers

void lee_real(std::string_view texto, double& valor, const std::string& mensaje) {
  const bool ok = convierte_real(primer_campo(texto), valor);
  resultado_es();  // a pending I/O error is cleared whether the field read or not
  if (!ok) {
    muestra_mensaje(mensaje);
    detiene_programa();
  }
}

void lee_real_flag(std::string_view texto, double& valor, bool& ok) {
  ok = true;
  const std::string campo = primer_campo(texto);
  if (convierte_real(campo, valor)) return;
  ok = false;
  valor = kFalloLectura;
  reintenta_con_separador_local(campo, valor, ok);
}

void lee_real_defecto(std::string_view texto, double& valor, bool& ok, double defecto) {
  ok = true;
  const std::string campo = primer_campo(texto);
  if (convierte_real(campo, valor)) return;
  ok = false;
  valor = defecto;
  reintenta_con_separador_local(campo, valor, ok);
}

void lee_real_aviso(std::string_view texto, double& valor, const std::string& mensaje, bool& ok) {
  ok = true;
  if (convierte_real(primer_campo(texto), valor)) return;
  ok = false;
  valor = kFalloLectura;
  muestra_mensaje(mensaje);
}

void lee_entero(std::string_view texto, int& valor, const std::string& mensaje) {
  if (convierte_entero(primer_campo(texto), valor)) return;
  muestra_mensaje(mensaje);
  detiene_programa();
}

void lee_entero_flag(std::string_view texto, int& valor, bool& ok) {
  ok = true;
  if (convierte_entero(primer_campo(texto), valor)) return;
  ok = false;
  valor = kFalloEntero;
}

void lee_entero_aviso(std::string_view texto, int& valor, const std::string& mensaje, bool& ok) {
  ok = true;
  if (convierte_entero(primer_campo(texto), valor)) return;
  ok = false;
  valor = kFalloEntero;
  muestra_mensaje(mensaje);
}

void lee_entero_defecto(std::string_view texto, int defecto, int& valor, bool& ok) {
  ok = true;
  if (convierte_entero(primer_campo(texto), valor)) return;
  ok = false;
  valor = defecto;
}

// ---------------------------------------------------------------------------------------------
// Locale helpers

char32_t detecta_separador_decimal() {
  AjustesFormato.separador_decimal = '.';
  double v = 0.0;
  SeparadorDecimal = intenta_real_sistema("1.1", v) ? U'.' : U',';
  return SeparadorDecimal;
}

double convierte_real_local(std::string_view texto, double defecto) {
  if (texto.empty()) return 0.0;
  std::string t(texto);
  if (separador_efectivo() != U'.') t = sustituye_primero(t, ".", ",");
  try {
    return convierte_real_sistema(t);
  } catch (const std::exception&) {
    return defecto;
  }
}

std::string adapta_separador_decimal(std::string_view texto) {
  return sustituye_todo(texto, std::string(1, AjustesFormato.separador_decimal),
                        texto_caracter(separador_efectivo()));
}

// ---------------------------------------------------------------------------------------------
// Rounding and comparison

double redondea_entero(double x) {
  return x >= 0.0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5);
}

double redondea_decimales(int n, double x) {
  const double escala = std::pow(10.0, n);
  return redondea_entero(x * escala) / escala;
}

double redondea_decimales_exceso(int n, double x) {
  return redondea_decimales(n, x + 0.49 / std::pow(10.0, n));
}

bool compara_valores(std::string_view operador, double a, double b, double tolerancia) {
  // -1 less, 0 equal (within the tolerance), 1 greater.
  const int orden = std::fabs(a - b) <= tolerancia ? 0 : (a < b ? -1 : 1);
  bool resultado = false;
  if (operador.find('>') != std::string_view::npos) {
    resultado = orden > 0;
  } else if (operador.find('<') != std::string_view::npos) {
    resultado = orden < 0;
  }
  if (operador.find('=') != std::string_view::npos && orden == 0) resultado = true;
  return resultado;
}

// ---------------------------------------------------------------------------------------------
// Display

std::string formatea_real(int n, int d, double x) {
  if (n < 1) n = 1;
  if (std::fabs(x) < 1.0 / (10.0 * n) && x != 0.0) {
    return sustituye_primero(formatea_exponente(x, n, 2), ".",
                             std::string(1, separador_decimal_sistema()));
  }
  return formatea_fijo_sistema(x, d);
}

void muestra_par_en_edits(std::string& texto1, std::string& texto2, double valor1, double valor2) {
  texto1 = formatea_fijo_sistema(valor1, 3);
  texto2 = formatea_fijo_sistema(valor2, 3);
}

void interpreta_notacion_armadura(std::string_view texto, double& valor, int& n1, int& d1,
                                  double& s1, int& n2, int& d2, double& s2) {
  n1 = d1 = n2 = d2 = kFalloEntero;
  s1 = s2 = kFalloLectura;
  const int pm = posicion("+", texto);
  if (pm > 0) {
    lee_grupo_armadura(copia(texto, 1, pm - 1), valor, n1, d1, s1);
    lee_grupo_armadura(copia_desde(texto, pm + 1), valor, n2, d2, s2);
  } else {
    lee_grupo_armadura(texto, valor, n1, d1, s1);
  }
}
