#include "ui/navegador.hpp"

#include <fstream>
#include <iterator>

#include "common/cp1252.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

namespace ui {

namespace {

// Escapes a text for the inside of an HTML page.
std::string escapa_html(std::string_view s) {
  std::string r;
  for (char c : s) {
    switch (c) {
      case '&':
        r += "&amp;";
        break;
      case '<':
        r += "&lt;";
        break;
      case '>':
        r += "&gt;";
        break;
      case '"':
        r += "&quot;";
        break;
      default:
        r += c;
    }
  }
  return r;
}

// A file name as the relative address of a link: every byte but letters, digits and "-._~"
// percent-encoded.
std::string direccion_relativa(std::string_view nombre) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : nombre) {
    const bool libre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    if (libre) {
      r += static_cast<char>(c);
    } else {
      r += '%';
      r += kHex[c >> 4];
      r += kHex[c & 15];
    }
  }
  return r;
}

// True when the page declares UTF-8 as its encoding in its head.
bool declara_utf8(std::string_view bytes) {
  const std::string cabeza = minusculas(bytes.substr(0, 2048));
  return contiene(cabeza, "charset=utf-8") || contiene(cabeza, "charset=\"utf-8") ||
         contiene(cabeza, "charset='utf-8");
}

// The system path of an address: "file:///" taken away, "%20" read as a blank.
std::string archivo_de_direccion(const std::string& direccion) {
  std::string a = direccion;
  if (empieza_por(minusculas(a), "file:///")) {
    a = sustituye_todo(a.substr(8), "%20", " ");
    // An address of a file is absolute: a drive letter, or the root.
    const bool unidad = a.size() >= 2 && a[1] == ':';
    if (!unidad) a = "\\" + a;
  }
  return a;
}

}  // namespace

WebBrowser::Pagina pagina_de_archivo(const std::string& archivo) {
  WebBrowser::Pagina p;
  std::string nombre, carpeta;
  {
    const std::string::size_type barra = archivo.find_last_of("\\/");
    nombre = barra == std::string::npos ? archivo : archivo.substr(barra + 1);
    carpeta = barra == std::string::npos ? carpeta_actual() : archivo.substr(0, barra);
  }
  p.carpeta_base = carpeta;
  std::ifstream f(ruta_host(archivo), std::ios::binary);
  if (!existe_fichero(archivo) || !f) {
    p.encontrada = false;
    p.html =
        "<html><body><p>No se encontró el archivo " + escapa_html(archivo) + "</p></body></html>";
    return p;
  }
  const std::string ext = mayusculas(nombre.substr(std::min(nombre.size(), nombre.rfind('.'))));
  if (ext == ".JPG" || ext == ".JPEG" || ext == ".PNG" || ext == ".GIF" || ext == ".BMP" ||
      ext == ".SVG") {
    p.html = "<html><body><img src=\"" + direccion_relativa(nombre) + "\"></body></html>";
    return p;
  }
  const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (declara_utf8(bytes) && es_utf8_valido(bytes))
    p.html = bytes;
  else
    p.html = cp1252_a_utf8(bytes);
  return p;
}

void WebBrowser::Navigate(const std::string& direccion) {
  direccion_ = direccion;
  if (direccion.empty() || iguales_sin_mayusculas(direccion, "about:blank"))
    pagina_ = Pagina{};
  else
    pagina_ = pagina_de_archivo(archivo_de_direccion(direccion));
  ++version_;
}

bool WebBrowser::Print() {
  if (ImprimeEn) return ImprimeEn();
  ++impresiones;
  return true;
}

}  // namespace ui
