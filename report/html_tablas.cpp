// HTML pages of the report pieces and the rules their tables are written with.
//
// The page is the template below with its four placeholders replaced one after another; after
// each replacement the text is split into lines and joined again with CR LF, which is why the
// saved page ends with CR LF.

#include "report/html_tablas.hpp"

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/texto.hpp"
#include "ui/cadenas.hpp"
#include "ui/lienzo.hpp"

namespace {

constexpr const char* kPlantillaPagina =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
    "<HTML>\r\n"
    "<HEAD>\r\n"
    "<TITLE> \u00AC#TITLE#\u00AC </TITLE>\r\n"
    "\u00AC#STYLE#\u00AC</HEAD>\r\n"
    "<BODY>\r\n"
    "\u00AC#TABLE#\u00AC<BR>\r\n"
    "</BODY>\r\n"
    "</HTML>";

constexpr const char* kMarcaTitulo = "\u00AC#TITLE#\u00AC";
constexpr const char* kMarcaEstilo = "\u00AC#STYLE#\u00AC";
constexpr const char* kMarcaArchivoCss = "\u00AC#FILE_CSS#\u00AC";
constexpr const char* kMarcaTabla = "\u00AC#TABLE#\u00AC";

// Replaces every occurrence, then reads the text back as lines joined with CR LF.
std::string reemplaza_en_lineas(std::string_view texto, std::string_view de, std::string_view a) {
  ui::Cadenas lineas;
  lineas.SetText(sustituye_todo(texto, de, a));
  return lineas.Text();
}

// Creates `ruta` and writes the lines, ended by CR LF; a failure removes the half-written file and
// throws ErrorES.
void guarda_lineas(const std::string& ruta, const ui::Cadenas& lineas) {
  resultado_es();
  TArchivoTexto f;
  f.asigna(ruta);
  if (!f.crea()) throw ErrorES(resultado_es(), ruta);
  escribe_o_descarta(ruta, f, [&] {
    for (const std::string& l : lineas) f.escribe_linea(l);
    f.cierra();
  });
}

// The folder part of a path, with its final separator ("" when there is none).
std::string carpeta_de(const std::string& ruta) {
  const std::size_t barra = ruta.find_last_of("\\/:");
  return barra == std::string::npos ? std::string() : ruta.substr(0, barra + 1);
}

}  // namespace

std::string color_a_html(ui::TColor color) {
  const ui::TColor c = ui::color_plano(color);
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string s;
  for (int parte : {ui::rojo(c), ui::verde(c), ui::azul(c)}) {
    s += kHex[(parte >> 4) & 0xF];
    s += kHex[parte & 0xF];
  }
  return s;
}

void texto_alineacion(int alineacion, std::string& texto) {
  switch (alineacion) {
    case 0: texto = "Left"; break;
    case 1: texto = "Right"; break;
    case 2: texto = "Center"; break;
    default: break;
  }
}

bool existe_campo_en_lista(std::string_view campo, const std::vector<std::string>& lista) {
  for (const std::string& nombre : lista)
    if (nombre == campo) return true;
  return false;
}

std::string espacios_a_nbsp(std::string_view texto) {
  if (texto.empty()) return "&nbsp;";
  return sustituye_todo(texto, " ", "&nbsp;");
}

std::string escapa_html(std::string_view texto) {
  std::string s;
  std::size_t i = 0;
  while (i < texto.size()) {
    const std::size_t n = largo_caracter_utf8(texto, i);
    const std::string_view ch = texto.substr(i, n);
    i += n;
    if (ch == "&") {
      s += "&amp;";
    } else if (ch == "<") {
      s += "&lt;";
    } else if (ch == ">") {
      s += "&gt;";
    } else if (n > 1 && utf8_a_cp1252(ch) == "?") {
      // Decode the sequence to write its code point.
      const auto b0 = static_cast<unsigned char>(ch[0]);
      char32_t cp = n == 2 ? (b0 & 0x1F) : n == 3 ? (b0 & 0x0F) : (b0 & 0x07);
      for (std::size_t k = 1; k < n; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(ch[k]) & 0x3F);
      s += "&#" + entero_a_texto(static_cast<long long>(cp)) + ";";
    } else {
      s += ch;
    }
  }
  return s;
}

void escribe_pagina_html(const std::string& archivo, const std::string& titulo,
                         const std::string& estilo, std::uint8_t en_linea,
                         const std::string& tabla) {
  std::string pagina = reemplaza_en_lineas(kPlantillaPagina, kMarcaTitulo, escapa_html(titulo));
  if (en_linea == 1) {
    pagina = reemplaza_en_lineas(pagina, kMarcaEstilo, kBloqueEstiloEnLinea);
    pagina = reemplaza_en_lineas(pagina, kMarcaEstilo, estilo);
  } else {
    pagina = reemplaza_en_lineas(pagina, kMarcaEstilo, kLineaEnlaceCss);
    pagina = reemplaza_en_lineas(pagina, kMarcaArchivoCss, kArchivoCssRejilla);
    ui::Cadenas hoja;
    hoja.SetText(estilo);
    guarda_lineas(carpeta_de(archivo) + kArchivoCssRejilla, hoja);
  }
  ui::Cadenas lineas;
  lineas.SetText(sustituye_todo(pagina, kMarcaTabla, tabla));
  guarda_lineas(archivo, lineas);
}

void guarda_imagen_jpeg(const ui::Picture& imagen, const std::string& archivo) {
  ui::Picture copia;
  copia.Assign(imagen);
  const ui::FormatoImagen f = copia.Graphic();
  if (f != ui::FormatoImagen::JPEG && f != ui::FormatoImagen::BMP) copia.Bitmap();
  copia.SaveToFile(archivo, ui::FormatoImagen::JPEG);
}
