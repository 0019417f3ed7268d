// Conversion of the frame program's rich-text result tables into the plain text tables of the
// post-processor. The input is read once, whole; the head gives the output's name, then every line
// is converted word by word (the rules are listed in the header).

#include "bridges/twin_girder/conversion_rtf_bj.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"

namespace {

constexpr int kMaxSalidasRtf = 1000;
// Characters no table name may hold: level separators of both forms and those a folder of the
// system cannot hold.
constexpr const char* kCaracteresNoValidosNombre = "\\/:*?\"<>|";
const char* const kCuatroBlancos = "    ";

// Fields of `texto` between the separator `sep`, as the suite's field splitting does (every
// character up to the blank is dropped at both ends and at the start of each field; a trailing
// separator adds no field), but without a limit on the number of fields: a line of the result
// tables may hold more words than the fixed field table.
std::vector<std::string> rtf_campos(std::string_view texto, std::string_view sep) {
  std::vector<std::string> campos;
  std::string resto = recorta(texto);
  for (auto p = resto.find(sep); p != std::string::npos; p = resto.find(sep)) {
    campos.push_back(resto.substr(0, p));
    resto = recorta_izquierda(std::string_view(resto).substr(p + sep.size()));
  }
  if (!resto.empty()) campos.push_back(std::move(resto));
  return campos;
}

std::vector<std::string> rtf_palabras(std::string_view linea) { return rtf_campos(linea, " "); }

std::string rtf_ultima_palabra(std::string_view linea) {
  const auto palabras = rtf_palabras(linea);
  return palabras.empty() ? std::string() : palabras.back();
}

// The text before the first "\" of `palabra`; "" when it holds none.
std::string rtf_antes_de_control(std::string_view palabra) {
  const auto p = palabra.find('\\');
  return p == std::string_view::npos ? std::string() : std::string(palabra.substr(0, p));
}

std::string rtf_traduce_nombre(const std::string& nombre) {
  if (nombre == "MOMENTS") return "MOMENTOS";
  if (nombre == "REACTIONS") return "REACCIONES";
  if (nombre == "DISPLACEMENTS") return "DESPLAZAMIENTOS";
  return nombre;
}

// Line k (1-based) of the file, "" past its end.
std::string rtf_linea(const std::vector<std::string>& lineas, std::size_t k) {
  return k <= lineas.size() ? lineas[k - 1] : std::string();
}

// NAME + "_" + CASE from the head of the table.
std::string rtf_nombre_tabla(const std::vector<std::string>& lineas) {
  const std::string titulo = rtf_linea(lineas, 4);
  bool envolvente = false, espanol = false, desplazamiento = false;
  for (const auto& w : rtf_palabras(titulo)) {
    if (w == "ENVOLVENTES") envolvente = espanol = true;
    if (w == "ENEVELOPE" || w == "ENVELOPE") envolvente = true;
    if (w == "DESPLAZAMIENTO" || w == "DISPLACEMENTS") desplazamiento = true;
  }
  const std::string ultima = rtf_ultima_palabra(titulo);
  std::string nombre;
  std::size_t linea_caso = 0;
  if (envolvente && !desplazamiento && espanol) {
    nombre = ultima;
    linea_caso = 8;
  } else if (envolvente && !desplazamiento) {
    nombre = rtf_antes_de_control(ultima);
    linea_caso = 7;
  } else {
    nombre = rtf_traduce_nombre(rtf_antes_de_control(ultima));
    linea_caso = desplazamiento ? 7 : 6;
  }
  const std::string caso = rtf_antes_de_control(rtf_ultima_palabra(rtf_linea(lineas, linea_caso)));
  return nombre + "_" + caso;
}

// Writes one word of the rich text to `f` (the rules of the header, in their order).
void rtf_escribe_palabra(TArchivoTexto& f, const std::string& w) {
  if (contiene(w, "}\\tab")) {
    for (const auto& parte : rtf_campos(w, "}"))
      f.escribe(parte == "\\tab" ? kCuatroBlancos : parte);
    return;
  }
  if (w.empty() || w[0] == '{' || w[0] == '}' || w == "VL" || contiene(w, "}") ||
      empieza_por(w, "\\w") || w == "Courier")
    return;
  const auto partes = rtf_campos(w, "\\");
  f.escribe((partes.empty() ? std::string() : partes[0]) + " ");
  if (partes.size() >= 2) {
    if (partes[1] == "tab") f.escribe(kCuatroBlancos);
    if (partes[1] == "par") f.escribe_linea();
  }
}

void rtf_convierte_linea(TArchivoTexto& f, const std::string& linea) {
  auto palabras = rtf_palabras(linea);
  for (std::size_t i = 0; i < palabras.size(); ++i) {
    if (palabras[i] == "{\\b\\ul") {
      // A bold underlined heading: its text, then a tab mark.
      if (i + 1 < palabras.size()) {
        const std::string& siguiente = palabras[i + 1];
        palabras[i + 1] = siguiente.substr(0, siguiente.find('}')) + "}\\tab";
      }
      continue;
    }
    rtf_escribe_palabra(f, palabras[i]);
  }
}

}  // namespace

const char* const MensajeNombreTablaRtf = "El título no da un nombre de tabla válido en ";
const char* const MensajeTablaRtfNoEscrita = "No se pudo escribir la tabla ";

namespace {

// A table that could not be written: its message, gathered with the other tables' (kind
// MensajeTablaRtfNoEscrita), and what the loop counts.
TablaRtfBJ tabla_no_escrita(const std::string& tabla, int codigo) {
  muestra_error_ok_agrupado(MensajeTablaRtfNoEscrita,
                            MensajeTablaRtfNoEscrita + ruta_pantalla(tabla) + ": " +
                                causa_error_es(codigo) + " (error " + std::to_string(codigo) + ")");
  return {false, tabla, codigo};
}

}  // namespace

TablaRtfBJ convierte_rtf_resultados_txt(const std::string& ruta) {
  std::vector<std::string> lineas;
  {
    TArchivoTexto entrada;
    abre_lectura(entrada, ruta);
    if (!entrada.abierto()) return {};
    while (!entrada.fin_archivo()) lineas.push_back(entrada.lee_linea());
  }
  const auto barra = ruta.rfind('/');
  const std::string carpeta =
      barra == std::string::npos ? std::string() : ruta.substr(0, barra + 1);
  // The name comes from the file's own text: one that would name another folder (a "\" or "/"
  // in the title's last word of a Spanish envelope, "..\..\x") or that no folder can hold is
  // refused, so that a table is never written outside the folder of its input.
  const std::string nombre = rtf_nombre_tabla(lineas);
  if (nombre.find_first_of(kCaracteresNoValidosNombre) != std::string::npos ||
      std::any_of(nombre.begin(), nombre.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 32; })) {
    muestra_mensaje(std::string(MensajeNombreTablaRtf) + ruta_pantalla(ruta) + ": " + nombre);
    return {};
  }
  const std::string tabla = carpeta + nombre + ".txt";
  TArchivoTexto salida;
  resultado_es();
  salida.asigna(tabla);
  if (!salida.crea()) return tabla_no_escrita(tabla, resultado_es());
  try {
    for (const auto& linea : lineas) rtf_convierte_linea(salida, linea);
    salida.cierra();
  } catch (const ErrorES& e) {
    // A write that failed (a full disk): the table is not left half written.
    salida = TArchivoTexto();
    resultado_es();
    borra_fichero(tabla);
    return tabla_no_escrita(tabla, e.codigo());
  }
  return {true, tabla, 0};
}

int convierte_salidas_rtf_bj(SalidaEstado* barra_accion) {
  int convertidos = 0;
  int fallidas = 0;
  TablaRtfBJ primera;
  for (int i = 1; i <= kMaxSalidasRtf; ++i) {
    const std::string f =
        CarpetaKalmor + "/" + NombreObra + ".K4P/OUT/Output_" + std::to_string(i) + ".rtf";
    if (barra_accion) barra_accion->muestra_estado("Archivo " + ruta_pantalla(f));
    if (!existe_archivo(f)) break;
    const TablaRtfBJ t = convierte_rtf_resultados_txt(f);
    if (t.escrita)
      ++convertidos;
    else if (t.codigo != 0 && fallidas++ == 0)
      primera = t;
  }
  if (fallidas > 0) {
    const std::string causa = ruta_pantalla(primera.tabla) + ": " + causa_error_es(primera.codigo);
    detiene_programa(fallidas == 1 ? "no se pudo escribir " + causa
                                   : "no se pudieron escribir " + std::to_string(fallidas) +
                                         " tablas; la primera, " + causa);
  }
  return convertidos;
}
