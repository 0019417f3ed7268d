// Readers of the section file: the object reader TSeccion::LeeArchivoSec with its links block,
// inactive list, centring and plate values, and the two procedural readers.

#include "section/lectura_seccion.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "section/ayudas_motor.hpp"
#include "section/contornos_seccion.hpp"
#include "section/materiales.hpp"
#include "section/rutinas_seccion.hpp"
#include "section/seccion.hpp"

bool ConservaAbscisas = false;

bool tipo_con_z_hacia_arriba(const std::string& tipo) { return tipo == "Gen" || tipo == "Cir"; }

void reinicia_lectura_seccion() { ConservaAbscisas = false; }

namespace {

constexpr const char* kCabeceraSeccion = "**SECCION";
constexpr const char* kCabeceraCercos = "[CERCOS mm m]";
constexpr const char* kLogMotor = "QVdc.LOG";
// Two points closer than this in y and in z close an outline.
constexpr double kToleranciaCierre = 0.00001;

// The first character of a text as a kind letter (a character beyond 16 bits becomes "?").
char16_t primera_letra(std::string_view s) {
  if (s.empty()) return u' ';
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const std::size_t largo = largo_caracter_utf8(s, 0);
  char32_t cp = b(0);
  if (largo == 2) cp = ((b(0) & 0x1Fu) << 6) | (b(1) & 0x3Fu);
  if (largo == 3) cp = ((b(0) & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
  if (largo == 4) return u'?';
  return static_cast<char16_t>(cp);
}

bool es_tipo(char16_t tipo, std::u16string_view tipos) {
  return tipos.find(tipo) != std::u16string_view::npos;
}

// The number in a field, or `defecto` when the field is not one.
double real_o_defecto(std::string_view campo, double defecto) {
  double v = 0.0;
  bool ok = false;
  lee_real_flag(campo, v, ok);
  return ok ? v : defecto;
}

// The messages name the section as far as it has been read, with its file (designa_seccion): the
// name line shows every control byte as an escape, so that no byte cuts the message.
std::string de_la_seccion(const seccion& sec, const std::string& ruta) {
  return " de la sección" + designa_seccion(sec.nombre, ruta);
}

// The lines of a section file after its header, read as the text-file object reads them: whole
// lines, or numbers in free format (blanks and line breaks skipped, a number up to the next blank
// or break, nothing left reading as 0). The cursor keeps the line it reads in, so that a number
// that does not read is refused naming the section, its file and that line: the message, then the
// halt, as the readers of the fields do (lee_real with a message).
class LineasSeccion {
 public:
  explicit LineasSeccion(TArchivoTexto& f) : f_(f) {}

  // The rest of the line begun (the whole next line when none is) and past its break.
  std::string linea() {
    if (empezada_) {
      empezada_ = false;
      return actual_.substr(columna_);
    }
    actual_ = f_.lee_linea();
    columna_ = 0;
    return actual_;
  }
  void salta_linea() { linea(); }
  bool fin_archivo() { return !(empezada_ && columna_ < actual_.size()) && f_.fin_archivo(); }

  // The next character: a line break as one "\n", "\x1a" at the end of the file.
  std::string caracter() {
    if (!empieza_linea()) return "\x1a";
    if (columna_ >= actual_.size()) {
      empezada_ = false;
      return "\n";
    }
    const std::size_t n = largo_caracter_utf8(actual_, columna_);
    std::string c = actual_.substr(columna_, n);
    columna_ += n;
    return c;
  }

  // The next number; `mensaje()` gives the message of one that does not read, without its line.
  template <class Mensaje>
  double real(const Mensaje& mensaje) {
    const std::string p = palabra();
    double v = 0.0;
    if (!p.empty() && !convierte_real(p, v)) rechaza(mensaje());
    return v;
  }
  template <class Mensaje>
  int entero(const Mensaje& mensaje) {
    const std::string p = palabra();
    int v = 0;
    if (!p.empty() && !convierte_entero(p, v)) rechaza(mensaje());
    return v;
  }
  // A number and the rest of its line.
  template <class Mensaje>
  double real_linea(const Mensaje& mensaje) {
    const double v = real(mensaje);
    salta_linea();
    return v;
  }
  template <class Mensaje>
  int entero_linea(const Mensaje& mensaje) {
    const int v = entero(mensaje);
    salta_linea();
    return v;
  }

 private:
  // A line begun, the next one read when none is; false at the end of the file.
  bool empieza_linea() {
    if (empezada_) return true;
    if (f_.fin_archivo()) return false;
    actual_ = f_.lee_linea();
    columna_ = 0;
    empezada_ = true;
    return true;
  }
  // The next word up to a blank or a break, across line breaks; "" when nothing is left.
  std::string palabra() {
    const auto blanco = [&] { return static_cast<unsigned char>(actual_[columna_]) <= ' '; };
    while (true) {
      if (!empieza_linea()) return "";
      while (columna_ < actual_.size() && blanco()) ++columna_;
      if (columna_ < actual_.size()) break;
      empezada_ = false;  // the line's break
    }
    const std::size_t inicio = columna_;
    while (columna_ < actual_.size() && !blanco()) ++columna_;
    return actual_.substr(inicio, columna_ - inicio);
  }
  [[noreturn]] void rechaza(const std::string& mensaje) const {
    muestra_error_ok(mensaje + " . Linea: " + texto_visible(actual_));
    detiene_programa();
  }

  TArchivoTexto& f_;
  std::string actual_;
  std::size_t columna_ = 0;
  bool empezada_ = false;  // a number was read from actual_ and its break is still ahead
};

// The first `cuantos` fields of a text split at `separador` (separa_campos), the text after them
// dropped first: the reader uses no field beyond them, so that a line or a field of any length
// reads (the table of fields holds 70).
void primeros_campos(std::string_view texto, char separador, int cuantos, int& n,
                     TCampos& campos) {
  std::string t = recorta(texto);
  std::size_t desde = 0;
  for (int k = 1; k <= cuantos; ++k) {
    const std::size_t fin = t.find(separador, desde);
    if (fin == std::string::npos) break;
    if (k == cuantos) {
      t.resize(fin);
      break;
    }
    desde = fin + 1;
    while (desde < t.size() && static_cast<unsigned char>(t[desde]) <= ' ') ++desde;
  }
  separa_campos(t, separador, n, campos);
}

// The message of a value of part i that does not read (the cursor adds the line).
std::string valor_parte(const std::string& que, int i, const seccion& sec,
                        const std::string& ruta) {
  return "Error al leer " + que + " de la parte " + entero_a_texto(i) + " de la Sección" +
         designa_seccion(sec.nombre, ruta);
}

// Refuses a part whose points or bars would not fit the 500 of the table, before anything is
// written past it, and a negative count, which no file written by the suite holds and which would
// leave a part with a negative number of points or bars (a negative bar area among others).
void comprueba_puntos_parte(const seccion& sec, const std::string& ruta, int i, long long puntos) {
  if (puntos >= 0 && puntos <= kMaxPuntos) return;
  muestra_error_ok("La parte " + entero_a_texto(i) + de_la_seccion(sec, ruta) + " necesitaría " +
                   entero_a_texto(puntos) + " puntos; una parte admite de 1 a 500.");
  detiene_programa();
}

void comprueba_trapecios_parte(const seccion& sec, const std::string& ruta, int i, int n) {
  if (n >= 0 && n <= kMaxTrapecios) return;
  muestra_error_ok("La parte " + entero_a_texto(i) + de_la_seccion(sec, ruta) + " tiene " +
                   entero_a_texto(n) + " trapecios; una parte admite hasta 10.");
  detiene_programa();
}

// What the generation of a circle or a ring will ask of the table and of its radii, checked by the
// reader so that the message names the file: the circle's sides and closing point, the ring's
// sides on both circles with their three joining points, a side at least on each circle, and an
// area that the outer circle can hold.
void comprueba_generacion_parte(const seccion& sec, const std::string& ruta, int i) {
  const parte& p = sec.partes[i];
  if (p.tipo == u'C') {
    comprueba_puntos_parte(sec, ruta, i, static_cast<long long>(p.num_puntos) + 1);
  } else if (p.tipo == u'A') {
    const int m = p.num_puntos, q = p.num_lados_interior;
    if (m < 1 || q < 1) {
      muestra_error_ok("El anillo de la parte " + entero_a_texto(i) + de_la_seccion(sec, ruta) +
                       " necesita al menos un lado en cada círculo.");
      detiene_programa();
    }
    comprueba_puntos_parte(sec, ruta, i, static_cast<long long>(m) + q + 3);
    const double r_ext = p.radio - p.reduccion_radio;
    const double r2_int = r_ext * r_ext - p.area_anillo / std::numbers::pi;
    if (!(r_ext > 0.0) || !(r2_int >= 0.0) || !(p.area_anillo >= 0.0)) {
      muestra_error_ok("El área del anillo de la parte " + entero_a_texto(i) +
                       de_la_seccion(sec, ruta) + " (" + formatea_general(p.area_anillo) +
                       " m2) no es posible con un radio exterior de " + formatea_general(r_ext) +
                       " m.");
      detiene_programa();
    }
  }
}

template <class Mensaje>
void lee_par_linea(LineasSeccion& l, double& a, double& b, const Mensaje& mensaje) {
  a = l.real(mensaje);
  b = l.real(mensaje);
  l.salta_linea();
}

// Geometry lines of part i, kind by kind, for a count line's n. An outline given point by point
// (a polygon "X" or a hole "H") whose last point differs from the first gains a copy of the first,
// so that no edge is missing; `cierra_siempre`: a polygon always gains it (the procedural
// readers).
void lee_geometria(LineasSeccion& l, seccion& sec, const std::string& ruta, int i, int n,
                   bool cierra_siempre) {
  parte& p = sec.partes[i];
  const auto error = [&](std::string que) {
    return [&sec, &ruta, i, que = std::move(que)] { return valor_parte(que, i, sec, ruta); };
  };
  // Point j's message is made only when its numbers do not read.
  const auto puntos = [&](const char* que) {
    for (int j = 1; j <= n; ++j)
      lee_par_linea(l, p.y[j], p.z[j], [&, j] {
        return valor_parte(que + entero_a_texto(j), i, sec, ruta);
      });
  };
  switch (p.tipo) {
    case u'P':
    case u'f':
      comprueba_puntos_parte(sec, ruta, i, n);
      puntos("la barra ");
      p.num_barras = n;
      p.num_puntos = n;
      p.diametro = p.ysup;
      p.ysup = 0.0;
      p.num_trapecios = 0;
      break;
    case u'T':
      comprueba_trapecios_parte(sec, ruta, i, n);
      // Three numbers per trapezoid in free format: a line of two takes the depth from the next.
      for (int k = 1; k <= n; ++k) {
        const auto e = [&, k] {
          return valor_parte("el trapecio " + entero_a_texto(k), i, sec, ruta);
        };
        p.b_sup[k] = l.real(e);
        p.b_inf[k] = l.real(e);
        p.canto[k] = l.real(e);
        l.salta_linea();
      }
      p.num_trapecios = n;
      break;
    case u'X':
    case u'H': {
      comprueba_puntos_parte(sec, ruta, i, n);
      puntos("el punto ");
      p.num_puntos = n;
      if (n >= 1) {
        const bool abierto = std::fabs(p.y[n] - p.y[1]) > kToleranciaCierre ||
                             std::fabs(p.z[n] - p.z[1]) > kToleranciaCierre;
        if (abierto || (cierra_siempre && p.tipo == u'X')) {
          comprueba_puntos_parte(sec, ruta, i, static_cast<long long>(n) + 1);
          p.y[n + 1] = p.y[1];
          p.z[n + 1] = p.z[1];
          p.num_puntos = n + 1;
        }
      }
      break;
    }
    case u'C':
      p.radio = l.real_linea(error("el radio"));
      lee_par_linea(l, p.yc, p.zc, error("el centro"));
      p.num_puntos = n;
      break;
    case u'A':
      p.radio = l.real_linea(error("el radio"));
      p.reduccion_radio = l.real_linea(error("la reducción del radio"));
      p.num_puntos = l.entero_linea(error("el número de lados"));
      p.num_lados_interior = l.entero_linea(error("el número de lados interiores"));
      lee_par_linea(l, p.yc, p.zc, error("el centro"));
      p.area_anillo = l.real_linea(error("el área del anillo"));
      break;
    default:
      break;
  }
  comprueba_generacion_parte(sec, ruta, i);
}

// Lines 3 to 5: name, type and number of parts (at most 50: a range error otherwise).
void lee_cabeza_seccion(LineasSeccion& l, seccion& sec, const std::string& ruta) {
  sec.nombre = l.linea();
  sec.tipo = copia(l.linea(), 1, 4);
  const int n = l.entero_linea([&] {
    return "Error al leer el número de partes de la Sección" + designa_seccion(sec.nombre, ruta);
  });
  if (n < 0 || n > kMaxPartes)
    throw ErrorRango("La sección" + designa_seccion(sec.nombre, ruta) + " tiene " +
                     entero_a_texto(n) + " partes; una sección admite de 0 a 50.");
  sec.num_partes = n;
}

// The procedural reader's opening: a file that is not there halts after "No se encuentra el
// archivo <path>", one that is there but cannot be opened after the opener's code and cause.
void abre_seccion_o_termina(TArchivoTexto& f, const std::string& ruta) {
  f.asigna(ruta);
  if (f.abre_lectura()) return;
  const int codigo = resultado_es();
  const std::string archivo = texto_visible(ruta_pantalla(ruta));
  if (codigo == 2 || codigo == 3)
    muestra_error_ok("No se encuentra el archivo " + archivo);
  else
    muestra_error_ok("Error " + codigo_con_causa_es(codigo) + " en la apertura del fichero " +
                     archivo);
  detiene_programa();
}

// The procedural reader's header search: lines up to one that contains the header; at the end of
// the file "Cabecera <header> no encontrada en <file>." and the reading goes on there.
void busca_cabecera_o_avisa(TArchivoTexto& f, const std::string& ruta) {
  while (!f.fin_archivo())
    if (contiene(f.lee_linea(), kCabeceraSeccion)) return;
  const std::string archivo = texto_visible(ruta_pantalla(ruta));
  muestra_mensaje("Cabecera " + std::string(kCabeceraSeccion) + " no encontrada en " + archivo +
                  ".");
}

// A number of the part line or the count line that does not read: the number reader's message
// (which halts), naming the part, the section with its file and the line.
std::string mensaje_linea_parte(const std::string& que, int i, const seccion& sec,
                                const std::string& ruta, const std::string& linea) {
  return que + " de la parte " + entero_a_texto(i) + " de la Sección" +
         designa_seccion(sec.nombre, ruta) + " . Linea: " + texto_visible(linea);
}

// The seven reals and the closing line. The seven reals go to the slots 1, 6, 7, 8, 10, 9, 11.
void lee_lineas_cierre(LineasSeccion& l, seccion& sec, const std::string& ruta) {
  static constexpr int kHuecos[8] = {0, 1, 6, 7, 8, 10, 9, 11};
  const auto error = [&] {
    return "Error al leer las líneas de cierre de la Sección" + designa_seccion(sec.nombre, ruta);
  };
  for (int k = 1; k <= 7; ++k) sec.cierre_reales[kHuecos[k]] = l.real(error);
  l.salta_linea();
  sec.cierre_entero = l.entero(error);
  for (int k = 1; k <= 7; ++k) sec.cierre_opciones[k] = l.entero(error) == 1;
  sec.cierre_real = l.real(error);
}

// Plate field "c1-b1-c2-e1-bt-eInt1-<code>" (mm): the six values in order while they read; when all
// six read, the code decides: "B" a slender plate, "X" or nothing not a plate, any other letter
// a compact plate.
void lee_campo_chapa(std::string_view campo, parte& p) {
  int n = 0;
  TCampos piezas;
  primeros_campos(campo, '-', 7, n, piezas);
  double* const valores[6] = {&p.chapa_c1, &p.chapa_b1, &p.chapa_c2,
                              &p.chapa_e1, &p.chapa_bt, &p.chapa_eint1};
  for (int k = 0; k < 6; ++k) {
    double v = 0.0;
    bool ok = false;
    lee_real_flag(piezas[k + 1], v, ok);
    if (!ok) return;
    *valores[k] = v / 1000.0;
  }
  p.chapa_ancho_libre = p.chapa_bt - p.chapa_c1 - p.chapa_eint1 - p.chapa_b1 - p.chapa_c2;
  p.es_chapa = true;
  const char16_t codigo = primera_letra(piezas[7]);
  if (codigo == u'B' || codigo == u'b') {
    p.chapa_compacta = false;
    p.es_chapa = true;
  } else {
    p.chapa_compacta = true;
    p.es_chapa = codigo != u'X' && codigo != u'x';
  }
}

// Values of a comma list; false when one of them is not a number. An empty text is an empty
// list.
template <class T, class Convierte>
bool lee_lista(std::string_view texto, Arreglo<T>& lista, Convierte convierte) {
  lista.clear();
  if (recorta(texto).empty()) return true;
  std::size_t desde = 0;
  while (true) {
    const std::size_t coma = texto.find(',', desde);
    const std::string pieza =
        recorta(texto.substr(desde, coma == std::string_view::npos ? std::string_view::npos
                                                                    : coma - desde));
    T v{};
    if (!convierte(pieza, v)) return false;
    lista.push_back(v);
    if (coma == std::string_view::npos) return true;
    desde = coma + 1;
  }
}

// The value of a "label=value" line: the trimmed text after the first "=" (the whole line
// without one).
std::string valor_tras_igual(const std::string& linea) {
  return recorta(copia_desde(linea, posicion("=", linea) + 1));
}

// Block "[CERCOS mm m]", searched from the start of the file through a second opening. A number
// that does not read, or two lists of different lengths, leave num_cercos at 0.
void lee_cercos(const std::string& ruta, seccion& sec) {
  sec.num_cercos = 0;
  TArchivoTexto f;
  abre_lectura(f, ruta);
  if (!f.abierto()) return;
  bool encontrado = false;
  cabecera_contiene(kCabeceraCercos, f, encontrado);
  if (!encontrado) return;

  const std::string linea = f.lee_linea();
  const int igual = posicion("=", linea);
  int cuenta = 0;
  if (!convierte_entero(recorta(igual > 0 ? copia(linea, 1, igual - 1) : linea), cuenta)) return;
  // Six lines per link. A count that the rest of the file cannot hold is taken as unreadable, so
  // that a wrong count never sizes the array beyond what the file gives.
  std::vector<std::string> lineas;
  while (!f.fin_archivo()) lineas.push_back(f.lee_linea());
  if (cuenta < 0 || static_cast<long long>(cuenta) * 6 > static_cast<long long>(lineas.size()))
    return;
  sec.cercos.fija_longitud(cuenta);

  const auto real = [](const std::string& t, double& v) { return convierte_real(t, v); };
  const auto entero = [](const std::string& t, int& v) { return convierte_entero(t, v); };
  std::size_t l = 0;
  const auto valor = [&]() { return valor_tras_igual(lineas[l++]); };
  for (int c = 0; c < cuenta; ++c) {
    TCerco& cerco = sec.cercos[c];
    if (!real(valor(), cerco.valor_1)) return;
    if (!real(valor(), cerco.valor_2)) return;
    if (!lee_lista(valor(), cerco.indices, entero)) return;
    if (!lee_lista(valor(), cerco.lista_1, real)) return;
    if (!lee_lista(valor(), cerco.lista_2, real)) return;
    if (cerco.lista_1.size() != cerco.lista_2.size()) return;
    const std::string marca = valor();
    cerco.marca_h = contiene(marca, "H") || contiene(marca, "h");
  }
  sec.num_cercos = cuenta;
}

// A whole number in 1..50.
bool numero_parte(const std::string& texto, int& n) {
  return convierte_entero(recorta(texto), n) && n >= 1 && n <= kMaxPartes;
}

// The inactive list: a comma list marks its parts only when every element is a part number (false
// otherwise); a single part number marks that part; anything else marks nothing.
bool marca_inactivas(seccion& sec, const std::string& inactivas) {
  if (!contiene(inactivas, ",")) {
    int n = 0;
    if (numero_parte(inactivas, n)) sec.partes[n].inactiva = true;
    return true;
  }
  Arreglo<int> lista;
  if (!lee_lista(inactivas, lista, numero_parte)) return false;
  for (int n : lista) sec.partes[n].inactiva = true;
  return true;
}

// The two procedural readers; `motor` selects the engine's variant.
void lee_seccion_procedural(const std::string& carpeta, const std::string& carpeta_materiales,
                            const std::string& nombre, seccion& sec, ecuaciones& leyes,
                            bool motor) {
  if (motor)
    inicia_seccion_qvdc(sec);
  else
    inicia_seccion_procedural(sec);
  const std::string ruta = carpeta + "\\" + nombre + ".sec";
  TArchivoTexto f;
  if (motor) {
    abre_lectura(f, ruta);
    if (!f.abierto()) detiene_programa();  // the opener has said why
    cabecera_log(kCabeceraSeccion, f, kLogMotor);
  } else {
    abre_seccion_o_termina(f, ruta);
    busca_cabecera_o_avisa(f, ruta);
  }
  LineasSeccion l(f);
  lee_cabeza_seccion(l, sec, ruta);

  // Laws are shared by material name: entry j of the list is law j.
  TablaFija<std::string, 1, kMaxPartes> materiales;
  int num_materiales = 0;
  for (int i = 1; i <= sec.num_partes; ++i) {
    parte& p = sec.partes[i];
    if (motor) {
      p.tipo = primera_letra(l.caracter());
      p.ysup = l.real_linea([&] { return valor_parte("ysup", i, sec, ruta); });
    } else {
      const std::string linea = l.linea();
      int n = 0;
      TCampos campos;
      primeros_campos(linea, ' ', 2, n, campos);
      p.tipo = primera_letra(campos[1]);
      lee_real(campos[2], p.ysup, mensaje_linea_parte("Error al leer ysup", i, sec, ruta, linea));
    }
    const bool conocido = es_tipo(p.tipo, u"PfTXHCA");
    int n = 0;
    if (es_tipo(p.tipo, u"PfTXHC"))
      n = l.entero_linea([&] { return valor_parte("el número de puntos", i, sec, ruta); });
    lee_geometria(l, sec, ruta, i, n, true);
    if (conocido)
      lee_par_linea(l, p.predef_eps, p.predef_curv,
                    [&] { return valor_parte("las predeformaciones", i, sec, ruta); });

    int num_campos = 0;
    TCampos campos;
    primeros_campos(l.linea(), ' ', 1, num_campos, campos);
    p.material = campos[1];
    p.archivo_material = campos[1] + ".mat";
    int ley = 0;
    for (int j = 1; j <= num_materiales && ley == 0; ++j)
      if (materiales[j] == p.material) ley = j;
    if (ley == 0) {
      ley = ++num_materiales;
      materiales[ley] = p.material;
    }
    p.ley = ley;
    // The points stand as the file gives them until the section is turned over below.
    const bool z_hacia_arriba = tipo_con_z_hacia_arriba(sec.tipo);
    if (motor) {
      lee_material_qvdc(carpeta_materiales, p.archivo_material, leyes[ley]);
      genera_puntos_parte_qvdc(p, z_hacia_arriba);
    } else {
      lee_material_procedural(carpeta_materiales, p.archivo_material, leyes[ley]);
      genera_puntos_parte_procedural(p, z_hacia_arriba);
    }
  }

  lee_lineas_cierre(l, sec, ruta);
  const bool invertir = tipo_con_z_hacia_arriba(sec.tipo);
  if (motor) {
    if (invertir) invierte_seccion_vertical_qvdc(sec);
    desplaza_origen_y_seccion_qvdc(sec);
  } else {
    if (invertir) invierte_seccion_vertical(sec);
    desplaza_origen_y_seccion(sec);
  }
  f.cierra();
  comprueba_contornos_seccion(sec, ruta);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Object reader

bool TSeccion::LeeArchivoSec(bool centrar, const std::string& inactivas, bool auxiliar,
                             bool ajustar_espesores) {
  inicia_seccion_procedural(datos);
  // The points will be the file's, as this reader leaves them.
  origen_puntos = OrigenPuntos{};
  origen_puntos.leidos = true;
  for (int i = 1; i <= datos.partes.guardadas(); ++i) {  // the others read as a default part
    parte& p = datos.partes[i];
    p.es_chapa = false;
    p.chapa_c1 = p.chapa_b1 = p.chapa_c2 = p.chapa_e1 = p.chapa_bt = p.chapa_eint1 = 0.0;
    p.chapa_ancho_libre = 0.0;
  }

  // Folder with its "\", name with its extension; both fields keep the changes.
  if (!carpeta_seccion.empty() && !termina_en(carpeta_seccion, "\\")) carpeta_seccion += "\\";
  const auto ultimos_cuatro = [](const std::string& s) { return copia(s, longitud(s) - 3, 4); };
  if (!iguales_sin_mayusculas(ultimos_cuatro(nombre_archivo), ".sec")) nombre_archivo += ".sec";
  if (auxiliar && !contiene(nombre_archivo, "-V"))
    nombre_archivo = copia(nombre_archivo, 1, longitud(nombre_archivo) - 4) + "-V.SEC";
  const std::string ruta =
      auxiliar ? carpeta_seccion + "Auxiliar\\" + nombre_archivo : carpeta_seccion + nombre_archivo;

  archivo_leido = ruta;
  TArchivoTexto f;
  abre_lectura(f, ruta);
  if (!f.abierto()) detiene_programa();  // the opener has said why
  cabecera_log(kCabeceraSeccion, f, kLogMotor);
  LineasSeccion l(f);
  lee_cabeza_seccion(l, datos, ruta);
  origen_puntos.archivo_invertido = tipo_con_z_hacia_arriba(datos.tipo);

  int k = 0;  // laws are numbered by part
  for (int i = 1; i <= datos.num_partes; ++i) {
    parte& p = datos.partes[i];
    p.inactiva = false;
    p.chapa_compacta = true;
    p.chapa_entera = false;
    p.es_chapa = false;

    // Part line: kind, ysup (or bar diameter), optional plate field.
    std::string linea = l.linea();
    int n = 0;
    TCampos campos;
    primeros_campos(linea, ' ', 3, n, campos);
    p.tipo = primera_letra(campos[1]);
    if (n > 2) lee_campo_chapa(campos[3], p);
    lee_real(campos[2], p.ysup,
             mensaje_linea_parte("Error al leer ysup", i, datos, ruta, linea));

    // Count line: n, secondary letter, factor.
    linea = l.linea();
    primeros_campos(linea, ' ', 3, n, campos);
    int cuenta = 0;
    lee_entero(
        campos[1], cuenta,
        mensaje_linea_parte("Error en lectura del número de puntos", i, datos, ruta, linea));
    p.tipo_secundario = primera_letra(campos[2]);
    p.factor = real_o_defecto(campos[3], 1.0);

    lee_geometria(l, datos, ruta, i, cuenta, false);

    // Predeformation line: two reals and an optional "<label>|<group>".
    primeros_campos(l.linea(), ' ', 3, n, campos);
    p.predef_eps = real_o_defecto(campos[1], 0.0);
    p.predef_curv = real_o_defecto(campos[2], 0.0);
    p.grupo = 1;
    const int barra = posicion("|", campos[3]);
    if (barra > 0) {
      int grupo = 0;
      bool ok = false;
      lee_entero_flag(copia_desde(campos[3], barra + 1), grupo, ok);
      if (ok) p.grupo = grupo;
    }

    // Material line: the material and an extra word.
    primeros_campos(l.linea(), ' ', 2, n, campos);
    p.material = campos[1];
    p.archivo_material = campos[1] + ".mat";
    p.material_extra = n >= 2 ? campos[2] : "X";

    ++k;
    materiales.leyes[k].nombre = p.material;
    materiales.LeeMaterial(k);
    p.ley = k;
    if (i == 1)
      resistencia_parte1 = materiales.leyes[k].resistencia / 1000.0;
    else if (p.tipo == u'P' || p.tipo == u'p')
      resistencia_barras = materiales.leyes[k].resistencia / 1000.0;

    GeneraPuntosParte(i);

    // Direction of a plate: its longer edge of the first two.
    if (p.es_chapa) {
      const double d12 = distancia_puntos(p.y[1], p.z[1], p.y[2], p.z[2]);
      const double d23 = distancia_puntos(p.y[2], p.z[2], p.y[3], p.z[3]);
      p.angulo = d12 > d23 ? angulo_vector(p.y[2] - p.y[1], p.z[2] - p.z[1])
                           : angulo_vector(p.y[3] - p.y[2], p.z[3] - p.z[2]);
    }
    // Into (-pi/2, pi/2]: an edge direction from 0 to 2 pi needs at most two half turns.
    for (int vuelta = 0; vuelta < 2 && p.angulo > std::numbers::pi / 2; ++vuelta)
      p.angulo -= std::numbers::pi;
  }

  lee_cercos(ruta, datos);

  if (l.fin_archivo()) {
    datos.cierre_entero = 2;
    datos.cierre_opciones.llena(true);
    datos.cierre_real = 0.03;
    datos.cierre_reales.llena(0.0);
  } else {
    lee_lineas_cierre(l, datos, ruta);
  }
  f.cierra();

  if (tipo_con_z_hacia_arriba(datos.tipo)) InvierteOrdenadas();
  if (datos.tipo != "PDef" && datos.tipo != "Pten" && !ConservaAbscisas) CentraAbscisas();

  // The outlines are checked before any centroid is taken of them (the check does not depend on
  // where the origin stands).
  comprueba_contornos_seccion(datos, ruta);

  // Centring on the centroid moves every part alike, so that the section keeps its shape and its
  // properties about the centroid; a trapezoid stack also takes its new top level
  // (DesplazaPuntos). A section without area has no centroid: its message names the file.
  if (centrar) {
    if (CalculaArea() == 0.0) comprueba_area_seccion(*this, ruta);
    DesplazaPuntos(CalculaYg(0.0, 0.0, 0.0), CalculaZg(0.0, 0.0, 0.0));
  }

  // The first part's law is the reference of the homogenisation; a section without parts has none.
  modulo_referencia =
      datos.num_partes >= 1 ? materiales.leyes[datos.partes[1].ley].modulo : 0.0;

  const bool resultado = marca_inactivas(datos, inactivas);

  if (ajustar_espesores) AjustaLeyesEspesor();
  return resultado;
}

// ---------------------------------------------------------------------------------------------
// Procedural readers

void lee_seccion_y_materiales(const std::string& carpeta, const std::string& carpeta_materiales,
                              const std::string& nombre, seccion& sec, ecuaciones& leyes) {
  lee_seccion_procedural(carpeta, carpeta_materiales, nombre, sec, leyes, false);
}

void lee_seccion_y_materiales_qvdc(const std::string& carpeta,
                                   const std::string& carpeta_materiales,
                                   const std::string& nombre, seccion& sec, ecuaciones& leyes) {
  lee_seccion_procedural(carpeta, carpeta_materiales, nombre, sec, leyes, true);
}
