// Reading the walls program's input blocks with the place of every number.

#include "walls/bloque_datos_muros.hpp"

#include <string>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/resultado_es.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

namespace walls {

namespace {

// The log name handed to the header search (not used by it).
const std::string kLogBloqueMuros = "RUD.LOG";

// The cast keeps bytes of 0x80 and above, such as those of accented letters, from turning negative
// where char is signed and passing as blanks. Tabs and carriage returns do count as blanks.
bool es_blanco(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Takes the value already written as text, so the real and the integer checks share one message.
// lugar.detalle brings its own leading blank, so none is added before it.
[[noreturn]] void rechaza_dato(const std::string& que, const std::string& valor,
                               const RangoDato& rango, const LugarDato& lugar) {
  detiene_con_mensaje(que + " " + valor + " fuera de rango (" + rango.texto() + ")" +
                      lugar.detalle + " en " + lugar.bloque + ", línea " +
                      entero_a_texto(lugar.linea) + " de " + ruta_pantalla(lugar.archivo));
}

RangoDato rango(double minimo, RangoDato::Extremo tipo_minimo, double maximo,
                RangoDato::Extremo tipo_maximo) {
  RangoDato r;
  r.minimo = minimo;
  r.tipo_minimo = tipo_minimo;
  r.maximo = maximo;
  r.tipo_maximo = tipo_maximo;
  return r;
}

}  // namespace

// An absent end tests v == v, which is false just for NaN; without it a range with both ends
// absent would let NaN through. Infinity passes wherever the end on its side is absent.
bool RangoDato::admite(double v) const {
  // NaN is admitted by no range.
  const bool sobre = tipo_minimo == Extremo::Ninguno ? v == v
                     : tipo_minimo == Extremo::Cerrado ? v >= minimo
                                                         : v > minimo;
  const bool bajo = tipo_maximo == Extremo::Ninguno ? v == v
                    : tipo_maximo == Extremo::Cerrado ? v <= maximo
                                                        : v < maximo;
  return sobre && bajo;
}

// Needs at least one end present. The absent ends are dealt with first, because their stored bound
// is a mere 0.0 that must not be printed.
std::string RangoDato::texto() const {
  const std::string a = formatea_general(minimo), b = formatea_general(maximo);
  const bool cierra_a = tipo_minimo == Extremo::Cerrado, cierra_b = tipo_maximo == Extremo::Cerrado;
  if (tipo_maximo == Extremo::Ninguno) return cierra_a ? a + " o más" : "mayor que " + a;
  if (tipo_minimo == Extremo::Ninguno) return cierra_b ? b + " o menos" : "menor que " + b;
  if (cierra_a) return cierra_b ? a + " a " + b : a + " a menos de " + b;
  return "mayor que " + a + (cierra_b ? " y hasta " : " y menor que ") + b;
}

RangoDato desde(double minimo) {
  return rango(minimo, RangoDato::Extremo::Cerrado, 0.0, RangoDato::Extremo::Ninguno);
}
RangoDato mayor_que(double minimo) {
  return rango(minimo, RangoDato::Extremo::Abierto, 0.0, RangoDato::Extremo::Ninguno);
}
RangoDato entre(double minimo, double maximo) {
  return rango(minimo, RangoDato::Extremo::Cerrado, maximo, RangoDato::Extremo::Cerrado);
}
RangoDato desde_y_menor_que(double minimo, double maximo) {
  return rango(minimo, RangoDato::Extremo::Cerrado, maximo, RangoDato::Extremo::Abierto);
}
RangoDato mayor_que_y_menor_que(double minimo, double maximo) {
  return rango(minimo, RangoDato::Extremo::Abierto, maximo, RangoDato::Extremo::Abierto);
}

// Hands the value back so that a read can be checked inside the assignment that keeps it; on
// refusal the assignment is not reached.
double dato_en_rango(double valor, const std::string& que, const RangoDato& rango,
                     const LugarDato& lugar) {
  if (!rango.admite(valor)) rechaza_dato(que, formatea_general(valor), rango, lugar);
  return valor;
}

int dato_en_rango(int valor, const std::string& que, const RangoDato& rango,
                  const LugarDato& lugar) {
  if (!rango.admite(valor)) rechaza_dato(que, entero_a_texto(valor), rango, lugar);
  return valor;
}

// Compares whole lines, so a header followed by a trailing blank does not match. It reads through
// its own file object and leaves the caller's position alone.
int linea_cabecera(const std::string& archivo, const std::string& cab) {
  TArchivoTexto f;
  f.asigna(archivo);
  if (!f.abre_lectura()) {
    resultado_es();  // the reader that opened it first has said what was wrong
    return 0;
  }
  for (int n = 1; !f.fin_archivo(); ++n)
    if (f.lee_linea() == cab) return n;
  return 0;
}

BloqueDatos::BloqueDatos(const std::string& archivo, const std::string& cab)
    : archivo_(archivo), bloque_(cab) {
  // These two calls come first because they halt on a missing file or header; the line search
  // after them, which has no message of its own, then has something to find.
  abre_lectura_zir(f_, archivo);
  cabecera(cab, f_, kLogBloqueMuros);
  linea_ = linea_cabecera(archivo, cab) + 1;
  linea_dato_ = linea_;
}

std::string BloqueDatos::palabra() {
  for (;;) {
    if (!en_linea_) {
      if (f_.fin_archivo()) return {};
      resto_ = f_.lee_linea();
      pos_ = 0;
      en_linea_ = true;
    }
    while (pos_ < resto_.size() && es_blanco(resto_[pos_])) ++pos_;
    if (pos_ < resto_.size()) break;
    en_linea_ = false;  // a line end skipped as a blank
    ++linea_;
  }
  const std::size_t inicio = pos_;
  while (pos_ < resto_.size() && !es_blanco(resto_[pos_])) ++pos_;
  // The line stays open even when this word was its last, so a following salta_linea drops the
  // rest of this line and not the next one. For "3 4.5", the second word leaves pos_ at 5 and
  // en_linea_ true.
  linea_dato_ = linea_;
  return resto_.substr(inicio, pos_ - inicio);
}

double BloqueDatos::real() {
  const std::string p = palabra();
  double v = 0.0;
  // An empty word comes only from the end of the file, and leaves v at 0.
  if (!p.empty() && !convierte_real(p, v)) throw ErrorES(106, archivo_);
  return v;
}

int BloqueDatos::entero() {
  const std::string p = palabra();
  int v = 0;
  if (!p.empty() && !convierte_entero(p, v)) throw ErrorES(106, archivo_);
  return v;
}

double BloqueDatos::real_linea() {
  const double v = real();
  salta_linea();
  return v;
}

int BloqueDatos::entero_linea() {
  const int v = entero();
  salta_linea();
  return v;
}

// After a number the text starts at the blank that ended it: reading 3 from "3 abc" leaves " abc".
std::string BloqueDatos::linea() {
  std::string l;
  if (en_linea_) {
    l = resto_.substr(pos_);
    en_linea_ = false;
  } else {
    l = f_.lee_linea();
  }
  // The line is noted before the count moves on, so a check made after a "_linea" read still names
  // the line of its number.
  linea_dato_ = linea_++;
  return l;
}

void BloqueDatos::salta_linea() { linea(); }

bool BloqueDatos::fin_archivo() {
  // Blanks left in the open line count as content, but its bare line end does not.
  return (!en_linea_ || pos_ >= resto_.size()) && f_.fin_archivo();
}

LugarDato BloqueDatos::lugar(const std::string& detalle) const {
  return {archivo_, bloque_, linea_dato_, detalle};
}

// The place is built here, after the argument has been read, so b.en_rango(b.real(), ...) names
// the right line. Reading another number before checking the first could name a later one.
double BloqueDatos::en_rango(double valor, const std::string& que, const RangoDato& rango,
                             const std::string& detalle) const {
  return dato_en_rango(valor, que, rango, lugar(detalle));
}

int BloqueDatos::en_rango(int valor, const std::string& que, const RangoDato& rango,
                          const std::string& detalle) const {
  return dato_en_rango(valor, que, rango, lugar(detalle));
}

}  // namespace walls
