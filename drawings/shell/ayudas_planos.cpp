// The drawing programs' file and header helpers: diagnostics go to the menu memo, never to a
// dialog, and the caller goes on.

#include "drawings/shell/ayudas_planos.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Reads lines from the current position until one equals `cabecera` or the file ends; the test is
// made on each line read, so a last line without a break is compared too.
bool busca_linea_igual(const std::string& cabecera, TArchivoTexto& f) {
  while (!f.fin_archivo()) {
    if (f.lee_linea() == cabecera) return true;
  }
  return false;
}

// A whole field as a number: blanks before it allowed, nothing after it.
bool es_numero_completo(const std::string& texto, double& x) {
  const auto p = texto.find_first_not_of(' ');
  return p != std::string::npos && convierte_real(std::string_view(texto).substr(p), x);
}

// The first word: from the first non-blank character up to the next blank or the end of the text,
// at most 255 characters; "" for an empty or all-blank text.
std::string primera_palabra(const std::string& texto) {
  const auto inicio = texto.find_first_not_of(' ');
  if (inicio == std::string::npos) return "";
  const auto fin = texto.find(' ', inicio);
  return copia(texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio), 1,
               255);
}

// x with three decimals and at most ten significant digits; beyond ten integer digits the
// general form (scientific).
std::string tres_decimales(double x) {
  const double ax = std::fabs(x);
  const int enteras = ax >= 1.0 ? static_cast<int>(std::floor(std::log10(ax))) + 1 : 0;
  if (!std::isfinite(x) || enteras > 10) return formatea_general(x, 10);
  const int decimales = std::min(3, 10 - enteras);
  std::string s = formatea_fijo(x, decimales);
  if (decimales == 0) s += '.';
  s.append(static_cast<std::size_t>(3 - decimales), '0');
  return s;
}

// The platform's integer conversion: blanks before the digits are allowed, none after them.
int entero_notacion(const std::string& pieza) {
  if (!pieza.empty() && pieza.back() == ' ') {
    throw ErrorConversion("'" + pieza + "' no es un valor entero válido");
  }
  return convierte_entero_sistema(pieza);
}

// Fields of `texto` split at `sep`.
TCampos parte(const std::string& texto, const std::string& sep) {
  TCampos campos;
  int n = 0;
  separa_campos(texto, sep, n, campos);
  return campos;
}

// Whether a piece holds a diameter sign.
bool tiene_signo(const std::string& pieza) { return contiene(pieza, "í") || contiene(pieza, "Ø"); }

// Splits `pieza` at each diameter sign it holds ("í", then "Ø"): the diameter after it and, when
// `numero` is given, the count before it.
void lee_signos(const std::string& pieza, int* numero, int& diametro) {
  for (const char* signo : {"í", "Ø"}) {
    if (!contiene(pieza, signo)) continue;
    const TCampos c = parte(pieza, signo);
    if (numero != nullptr) *numero = entero_notacion(c[1]);
    diametro = entero_notacion(c[2]);
  }
}

// One group of the notation.
void lee_grupo(const std::string& grupo, double& valor, int& numero, int& diametro,
               double& separacion) {
  if (contiene(grupo, "a")) {
    const TCampos c = parte(grupo, "a");
    separacion = convierte_real_sistema(c[2]);
    // The piece before the "a" loses its trailing blank when it is split at its sign.
    if (tiene_signo(c[1])) lee_signos(c[1], nullptr, diametro);
    return;
  }
  if (tiene_signo(grupo)) {
    lee_signos(grupo, &numero, diametro);
    return;
  }
  valor = convierte_real_sistema(parte(grupo, " ")[1]);
}

}  // namespace

std::string texto_error_io(int codigo) {
  switch (codigo) {
    case 100:
      return "Error de lectura";
    case 101:
      return "Error de escritura";
    case 102:
      return "Fichero no asignado";
    case 103:
      return "Fichero no abierto";
    case 104:
      return "Fichero no es de entrada";
    case 105:
      return "Fichero no es de salida";
    case 106:
      return "Formato no valido";
    case 200:
      return "Divisi¢n por cero";
    case 0:
      return "";
    default:
      // A code the table does not name (a missing file or folder, access denied): its cause.
      return "Error " + codigo_con_causa_es(codigo);
  }
}

bool existe_archivo_planos(const std::string& carpeta, const std::string& nombre,
                           const std::string& extension) {
  const std::string ruta = carpeta + "\\" + nombre + "." + extension;
  if (existe_archivo(ruta)) return true;
  if (extension != "opc" && extension != "OPC" && extension != "Opc") {
    escribe_mensaje_menu("No existe el archivo :" + ruta);
  }
  return false;
}

void abre_lectura_planos(TArchivoTexto& f, const std::string& carpeta, const std::string& nombre) {
  const std::string ruta = carpeta + nombre;
  f.asigna(ruta);
  if (f.abre_lectura()) return;
  const int codigo = resultado_es();
  escribe_mensaje_menu("Error");
  if (codigo == 4) {
    escribe_mensaje_menu("Demasiados archivos abiertos o falta Close");
  } else if (codigo == 103) {
    escribe_mensaje_menu("Archivo " + ruta + " No abierto");
  } else {
    escribe_mensaje_menu("Fichero " + ruta + " No existe");
  }
}

void busca_cabecera_planos(const std::string& cabecera, TArchivoTexto& f) {
  if (!busca_linea_igual(cabecera, f)) avisa_falta_cabecera_planos(cabecera);
}

void avisa_falta_cabecera_planos(const std::string& cabecera) {
  escribe_mensaje_menu("Error");
  escribe_mensaje_menu("Falta " + cabecera);
}

void comprueba_cabecera_datos(const std::string& cabecera, bool& encontrada) {
  TArchivoTexto f;
  f.asigna(ArchivoDatos);
  if (!f.abre_lectura()) throw ErrorES(resultado_es(), ArchivoDatos);
  encontrada = busca_linea_igual(cabecera, f);
  f.cierra();
  if (!encontrada) escribe_mensaje_menu("No existe la cabecera " + cabecera);
}

void comprueba_cabecera_archivo(const std::string& cabecera, bool& encontrada,
                                const std::string& carpeta, const std::string& nombre) {
  TArchivoTexto f;
  f.asigna(carpeta + nombre);
  if (!f.abre_lectura()) {
    resultado_es();
    encontrada = false;
    return;
  }
  encontrada = busca_linea_igual(cabecera, f);
  f.cierra();
  if (!encontrada) escribe_mensaje_menu("No existe la cabecera " + cabecera);
}

void informa_error_io_planos(const std::string& archivo) {
  const int codigo = resultado_es();
  if (codigo == 0) return;
  const std::string linea = copia(texto_error_io(codigo) + " en " + archivo, 1, 255);
  escribe_mensaje_menu("Error");
  escribe_mensaje_menu(linea);
  escribe_mensaje_menu(linea);
}

void separa_campos_linea_planos(const std::string& linea, char separador, int& n, TCampos& campos) {
  separa_campos(linea, separador, n, campos);
}

void convierte_formato_dato(std::string& valor, const std::string& nombre) {
  escribe_mensaje_menu("Convirtiendo formato :" + nombre);
  double x = 0.0;
  if (!es_numero_completo(valor, x)) {
    const std::string palabra = primera_palabra(valor);
    if (!palabra.empty() && convierte_real(palabra, x)) {
      valor = palabra;
    } else {
      x = 0.0;
      // A pending I/O error met here is taken and traced, so that it does not surface later.
      if (resultado_es() != 0) escribe_mensaje_menu("dato no numérico en " + nombre + ": " + valor);
      if (!palabra.empty()) {
        escribe_mensaje_menu("dato no numérico en " + nombre + ": " + valor);
        escribe_mensaje_menu("asignaré un valor a " + nombre + "=0");
      }
    }
  }
  valor = tres_decimales(x);
  const auto punto = valor.find('.');
  if (punto != std::string::npos && valor.substr(punto) == ".000") valor = formatea_general(x);
  escribe_mensaje_menu("dato ;" + nombre + ": " + valor);
  escribe_mensaje_menu("Formato correcto :" + valor);
}

void descompone_notacion_armadura(const std::string& texto, double& valor, int& numero1,
                                  int& diametro1, double& separacion1, int& numero2, int& diametro2,
                                  double& separacion2) {
  numero1 = diametro1 = numero2 = diametro2 = kNotacionAusente;
  separacion1 = separacion2 = kSeparacionAusente;
  if (!contiene(texto, "+")) {
    lee_grupo(texto, valor, numero1, diametro1, separacion1);
    return;
  }
  // A third group and further ones are ignored.
  const TCampos grupos = parte(texto, "+");
  lee_grupo(grupos[1], valor, numero1, diametro1, separacion1);
  lee_grupo(grupos[2], valor, numero2, diametro2, separacion2);
}

double calcula_angulo_complementario(double a, double b) {
  return (100.0 - (a - b)) * std::numbers::pi / 200.0;
}

int calcula_indice_punto_estribo(double pk_estribo, int divisiones, int vanos,
                                 const TLongitudesVanos& /*longitudes*/) {
  if (pk_estribo == 0.0) return 1;
  return vanos * divisiones + 1;
}

void redondea_a_centesimas(double& x) {
  const double y = 100.0 * x;
  const double entera = std::trunc(y);
  // The half-millimetre tie decided on the length's own decimals, as counts are: an excess
  // computed a few bits below 0.05 (the same length at other levels) is the tie itself.
  x = (y - entera < 0.05 - kToleranciaCuentaBarras ? entera : entera + 1.0) / 100.0;
}

long long redondea_cuenta_barras(double cociente) {
  if (std::isfinite(cociente)) {
    const double mitad = std::floor(cociente) + 0.5;
    if (std::fabs(cociente - mitad) <= kToleranciaCuentaBarras) return redondea_par(mitad);
  }
  return redondea_par(cociente);
}

long long trunca_cuenta_barras(double cociente) {
  if (std::isfinite(cociente)) {
    const double entero = std::round(cociente);
    if (std::fabs(cociente - entero) <= kToleranciaCuentaBarras) return trunca(entero);
  }
  return trunca(cociente);
}

void limpia_tablas_estribo(Reg_ArmaduraPasivaTransversal& armadura, int& secciones, int& diafragmas,
                           int& tipologias) {
  armadura.numero_tipologias = 0;
  for (int i = 1; i <= secciones; ++i) armadura.secciones_intermedias[i] = {};
  for (int i = 1; i <= diafragmas; ++i) armadura.diafragmas[i] = {};
  for (int i = 1; i <= tipologias; ++i) {
    auto& t = armadura.tipologias[i];
    t.codigo = " ";
    for (int k = 1; k <= 8; ++k) {
      t.enteros[k] = 0;
      t.barras[k] = "";
    }
  }
}

void avisa_archivo_no_encontrado_planos(const std::string& archivo) {
  muestra_error_ok("Archivo NO encontrado :" + ruta_pantalla(archivo));
}

bool abre_lectura_avisando_planos(TArchivoTexto& f, const std::string& archivo) {
  f.asigna(archivo);
  if (f.abre_lectura()) return true;
  resultado_es();
  avisa_archivo_no_encontrado_planos(archivo);
  return false;
}

TCampos campos_linea_planos(const std::string& linea, int& n) {
  TCampos campos;
  separa_campos_linea_planos(linea, ' ', n, campos);
  return campos;
}

double real_normalizado_planos(std::string valor, const std::string& nombre) {
  convierte_formato_dato(valor, nombre);
  double v = 0.0;
  if (!convierte_real(valor, v)) v = 0.0;
  return v;
}
