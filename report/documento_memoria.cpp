// Helpers of the report document: the names of the style codes, the caption style of a picture,
// the platform's date formats and the date the document shows, the kind and size of a picture
// file, and the target of a link. The document itself is written by the report tree frame
// (report/ventanas/documento_arbol_memoria.cpp) into a .docx package (paquete_docx.hpp).

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include "common/ruta.hpp"
#include "report/documento_memoria.hpp"
#include "ui/lienzo.hpp"

namespace report {

namespace {

// Lower-case month names; formatea_fecha indexes them with mes - 1 and cuts their first three
// letters for "mmm".
const char* const kMeses[] = {"enero", "febrero", "marzo",     "abril",   "mayo",      "junio",
                              "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};

// While true, fecha_memoria returns the three values below instead of the system clock's date.
bool fecha_fijada = false;
int dia_fijo = 1, mes_fijo = 1, anio_fijo = 2000;

std::string dos_cifras(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Builds the number from its least significant byte up, so only the index depends on the byte
// order: bytes 01 00 give 1 when intel is true and 256 when it is false. The caller must make sure
// that i + bytes stays within b.
std::uint32_t lee_tiff(const std::string& b, std::size_t i, int bytes, bool intel) {
  std::uint32_t v = 0;
  for (int k = 0; k < bytes; ++k) {
    const std::uint32_t c = static_cast<unsigned char>(b[i + (intel ? k : bytes - 1 - k)]);
    v |= c << (8 * k);
  }
  return v;
}

// Width and height of a TIFF picture from its first directory.
bool mide_tiff(const std::string& b, int& ancho, int& alto) {
  if (b.size() < 8) return false;
  // The explicit length 4 is needed because the signature holds a zero byte, which would end a
  // plain C string comparison.
  const bool intel = b.compare(0, 4, "II*\0", 4) == 0;
  if (!intel && b.compare(0, 4, "MM\0*", 4) != 0) return false;
  const std::size_t dir = lee_tiff(b, 4, 4, intel);
  if (dir + 2 > b.size()) return false;
  const std::size_t n = lee_tiff(b, dir, 2, intel);
  // The entry count n comes from the file, so each 12-byte entry must also end within b; a
  // truncated directory just ends the loop.
  for (std::size_t e = 0; e < n && dir + 2 + 12 * (e + 1) <= b.size(); ++e) {
    const std::size_t p = dir + 2 + 12 * e;
    const std::uint32_t etiqueta = lee_tiff(b, p, 2, intel), tipo = lee_tiff(b, p + 2, 2, intel);
    // A type 3 value takes only the first two bytes of the four-byte value field. Reading all four
    // in "MM" order would turn a width of 640 into 640 * 65536.
    const std::uint32_t valor = tipo == 3 ? lee_tiff(b, p + 8, 2, intel) : lee_tiff(b, p + 8, 4, intel);
    if (etiqueta == 256) ancho = static_cast<int>(valor);
    if (etiqueta == 257) alto = static_cast<int>(valor);
  }
  return ancho > 0 && alto > 0;
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Helpers

std::string nombre_sin_carpeta(const std::string& ruta) {
  // Both separators count, so Windows and host paths work alike; a path ending in a separator
  // gives an empty name.
  const auto barra = ruta.find_last_of("\\/");
  return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}

// Codes count from 1 and follow the order of the table; a code outside 1 to 24 gives an empty
// string.
std::string nombre_estilo_codigo(int codigo) {
  static const char* const nombres[] = {
      "ST_TITULO_1",       "ST_TITULO_2",          "ST_TITULO_3",      "ST_ANEJO_1",
      "ST_ANEJO_2",        "ST_ANEJO_3",           "ST_CUERPO",        "ST_LISTADO",
      "ST_ENCABEZADO",     "ST_PIE",               "ST_TITULO_MEMORIA", "ST_SUBTITULO_MEMORIA",
      "ST_TIPO_PROYECTO",  "ST_ANEJOYMEMORIA",     "ST_FIGURAS_1",     "ST_FIGURAS_2",
      "ST_FIGURAS_3",      "ST_FIGURAS_4",         "ST_FIG_ANE_1",     "ST_FIG_ANE_2",
      "ST_FIG_ANE_3",      "ST_FIG_ANE_4",         "ST_INFO_PORTADA",  "ST_FECHA_Y_LOGO"};
  return codigo >= 1 && codigo <= 24 ? nombres[codigo - 1] : "";
}

// The parent's code equals the level only for the plain titles (1 to 3), which give ST_FIGURAS_2
// to ST_FIGURAS_4; any other parent gives the ST_FIG_ANE style of the same number. Level 2 under
// code 2 gives 17, under code 5 it gives 21. Other levels give 0, which has no style name.
int codigo_pie_figura(int nivel, int codigo_padre) {
  switch (nivel) {
    case 1: return codigo_padre == 1 ? 16 : 20;
    case 2: return codigo_padre == 2 ? 17 : 21;
    case 3: return codigo_padre == 3 ? 18 : 22;
    default: return 0;
  }
}

// Runs of d, m or y in either case are replaced according to their length, and quoted text is
// copied without its quotes: "d 'de' mmmm" for 5 March gives "5 de marzo".
std::string formatea_fecha(std::string_view formato, int dia, int mes, int anio) {
  std::string r;
  const auto cuenta = [&](std::size_t i, char c) {
    std::size_t n = 0;
    while (i + n < formato.size() && (formato[i + n] | 0x20) == c) ++n;
    return n;
  };
  for (std::size_t i = 0; i < formato.size();) {
    const char c = formato[i];
    if (c == '"' || c == '\'') {
      const auto fin = formato.find(c, i + 1);
      // A quote that is never closed takes the rest of the format as literal text.
      r += formato.substr(i + 1, fin == std::string_view::npos ? std::string_view::npos : fin - i - 1);
      i = fin == std::string_view::npos ? formato.size() : fin + 1;
    } else if ((c | 0x20) == 'd') {
      const std::size_t n = cuenta(i, 'd');
      r += n >= 2 ? dos_cifras(dia) : std::to_string(dia);
      i += n;
    } else if ((c | 0x20) == 'm') {
      const std::size_t n = cuenta(i, 'm');
      const std::string largo = mes >= 1 && mes <= 12 ? kMeses[mes - 1] : "";
      r += n >= 4 ? largo : n == 3 ? largo.substr(0, 3) : n == 2 ? dos_cifras(mes) : std::to_string(mes);
      i += n;
    } else if ((c | 0x20) == 'y') {
      const std::size_t n = cuenta(i, 'y');
      r += n >= 3 ? std::to_string(anio) : dos_cifras(anio % 100);
      i += n;
    } else {
      r += c;
      ++i;
    }
  }
  return r;
}

void fecha_memoria(int& dia, int& mes, int& anio) {
  if (fecha_fijada) {
    dia = dia_fijo, mes = mes_fijo, anio = anio_fijo;
    return;
  }
  const std::time_t ahora = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm t{};
  localtime_r(&ahora, &t);
  // The C library counts months from 0 and years from 1900.
  dia = t.tm_mday, mes = t.tm_mon + 1, anio = t.tm_year + 1900;
}

void fija_fecha_memoria(int dia, int mes, int anio) {
  fecha_fijada = true;
  dia_fijo = dia, mes_fijo = mes, anio_fijo = anio;
}

void reinicia_fecha_memoria() { fecha_fijada = false; }

bool mide_imagen(const std::string& bytes, std::string& extension, int& ancho, int& alto) {
  ancho = alto = 0;
  // TIFF is measured here from its own bytes; any other content goes to the image service, and
  // extension is set only on success, without a dot.
  if (mide_tiff(bytes, ancho, alto)) {
    extension = "tiff";
    return true;
  }
  ui::ArchivoImagen imagen;
  imagen.bytes.assign(bytes.begin(), bytes.end());
  if (!ui::servicio_imagenes_sin_pantalla().reconoce(imagen)) return false;
  switch (imagen.formato) {
    case ui::FormatoImagen::JPEG: extension = "jpeg"; break;
    case ui::FormatoImagen::PNG: extension = "png"; break;
    case ui::FormatoImagen::GIF: extension = "gif"; break;
    case ui::FormatoImagen::BMP: extension = "bmp"; break;
    case ui::FormatoImagen::EMF: extension = "emf"; break;
    case ui::FormatoImagen::WMF: extension = "wmf"; break;
    case ui::FormatoImagen::SVG: extension = "svg"; break;
    default: return false;
  }
  ancho = imagen.ancho;
  alto = imagen.alto;
  return true;
}

std::string destino_vinculo(const std::string& carpeta_documento, const std::string& archivo) {
  const auto barra = archivo.find_last_of("\\/");
  const std::string carpeta = barra == std::string::npos ? "" : archivo.substr(0, barra);
  // A file in the document's own folder is linked by its bare name, so the link still holds when
  // the folder is moved as a whole.
  const bool junto = ruta_host(carpeta) == ruta_host(carpeta_documento);
  const std::string ruta = junto ? nombre_sin_carpeta(archivo) : ruta_host(archivo).generic_string();
  std::string r = junto ? "" : "file://";
  // The unsigned type keeps bytes above 127 valid for isalnum and limits the escape to two hex
  // digits; a space becomes %20.
  for (const unsigned char c : ruta) {
    if (std::isalnum(c) || std::string_view("-._~/").find(static_cast<char>(c)) != std::string_view::npos) {
      r += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      r += hex;
    }
  }
  return r;
}

}  // namespace report
