// The report document of the report tree frame: TFrArbolMemoria::GeneraDocumento and its steps,
// and the writers of the cover, the table of contents, every kind of node and the header and
// footer. The helpers they share with the rest of the suite are in report/documento_memoria.cpp.
//
// The document is written as a .docx package (paquete_docx.hpp) instead of through a word
// processor. The steps keep their order and effects:
//  - styles and the two seven-level numberings "TM_TITULO" and "TM_ANEJOS", each level linked to
//    its style, so titles and captions take their numbers from the one list of their template;
//  - RenumeraListas: with every title and caption in that one list nothing has to be restarted by
//    hand; it works out the number each of them shows, for the table of contents;
//  - ActualizaIndice: writes the contents (levels 1 to 3) into the TOC field from the titles, each
//    entry a link to its title, and marks the document to update its fields when opened, which
//    fills in the page numbers;
//  - a page break before a level-1 title is the paragraph's own "page break before", so that its
//    number stays with its text;
//  - documents of the kinds the package can carry as alternative-format chunks (RTF, DOCX, HTML,
//    MHT) go in as they are; any other (XLS, PDF, the binary DOC ...) as a paragraph linking the
//    file;
//  - an SVG picture goes in as SVG with a PNG fallback drawn by the desktop's picture service
//    (a blank pixel where no screen draws it).

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "report/documento_memoria.hpp"
#include "report/estilos_memoria.hpp"
#include "report/paquete_docx.hpp"
#include "report/ventanas/arbol_memoria.hpp"
#include "ui/lienzo.hpp"
#include "ui/servicios.hpp"

namespace report {

namespace {

// Screen resolution that a picture's pixels are shown at.
constexpr double kPuntosPorPulgada = 96.0;
// Contents: indent of each level and room for the number before the title (cm).
constexpr double kSangriaIndice = 0.39;
constexpr double kNumeroIndice = 1.5;
// A picture whose file states no size takes the column's width and this height ratio.
constexpr double kProporcionSinTamano = 0.75;

// A blank 1 x 1 PNG: the fallback of an SVG picture where no screen can draw one.
const unsigned char kPngBlanco[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
    0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9C, 0x63, 0xF8, 0xFF, 0xFF, 0x3F, 0x00, 0x05, 0xFE, 0x02, 0xFE, 0x0D, 0xEF, 0x46,
    0xB8, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// The bytes of a file (system path); nothing when it can't be read.
std::optional<std::string> lee_bytes(const std::string& archivo) {
  std::ifstream f(ruta_host(archivo), std::ios::binary);
  if (!f) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The extension of a path, upper-cased, with its point ("" without one).
std::string extension_mayusculas(const std::string& ruta) {
  const auto punto = ruta.rfind('.');
  const auto barra = ruta.find_last_of("\\/");
  if (punto == std::string::npos || (barra != std::string::npos && punto < barra)) return "";
  return mayusculas(ruta.substr(punto));
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Generation

void TFrArbolMemoria::GeneraDocumento(const std::string& carpeta, unsigned char portada,
                                      const std::string& archivo_estilos,
                                      unsigned char encabezados, unsigned char indice) {
  // Styles and margins; the fixed set when the file's styles can't be used.
  TMargenesMemoria m;
  LeeEstilos(archivo_estilos.empty() ? archivo_estilos_por_defecto() : archivo_estilos,
             EstilosMemoria, EstilosMemoriaLeidos, m);
  if (EstilosMemoriaLeidos == 0) asigna_estilos_fijos(EstilosMemoria);
  MargenSupPortada = m.portada_sup, MargenIzqPortada = m.portada_izq;
  MargenInfPortada = m.portada_inf, MargenDerPortada = m.portada_der;
  MargenSupCuerpo = m.cuerpo_sup, MargenIzqCuerpo = m.cuerpo_izq;
  MargenInfCuerpo = m.cuerpo_inf, MargenDerCuerpo = m.cuerpo_der;

  ArchivoDocumento = carpeta + "\\Memoria\\" + CodigoDocumento + ".docx";
  Documento = std::make_shared<DocumentoDocx>();
  Documento->titulo = TituloMemoria;
  if (TamanoPagina.empty()) TamanoPagina = "A4";

  CreaEstilosWord();
  PreparaPaginas(portada);
  if (portada) EscribePortada();
  if (indice) EscribeIndice();
  for (ui::TreeNode* nodo : Nodos()) {
    const int codigo = CodigoEstilo(nodo);
    if (codigo >= 1 && codigo <= 6) EscribeTitulo(nodo);
    else if (codigo == 7 || codigo == 8 || (codigo >= 15 && codigo <= 22)) EscribeArchivoTexto(nodo);
    else if (codigo == 100) EscribeImagen(nodo);
    else if (codigo == 101) EscribeDocumento(nodo);
  }
  if (encabezados) EscribeEncabezadoPie();
  RenumeraListas();
  if (indice) ActualizaIndice();

  Documento->revisado = true;
  Documento->guarda(ruta_host(ArchivoDocumento).string(), ArchivoDocumento);
  muestra_mensaje("Memoria generada y guardada en :\r\n" + ruta_pantalla(ArchivoDocumento));
  ui::servicios().abre_documento(ArchivoDocumento);
}

std::string TFrArbolMemoria::EstiloWord(int codigo) const {
  const std::string nombre = nombre_estilo_codigo(codigo);
  if (nombre.empty() || !Documento || Documento->estilo(nombre) == nullptr) return "Normal";
  return nombre;
}

void TFrArbolMemoria::CreaEstilosWord() {
  DocumentoDocx& d = *Documento;
  // The built-in styles the report's styles are based on, as a new document has them.
  const auto interno = [&](const std::string& id, const std::string& nombre,
                           std::optional<int> esquema, bool oculto) -> EstiloDocx& {
    EstiloDocx e;
    e.id = id, e.nombre = nombre, e.nivel_esquema = esquema, e.oculto_en_galeria = oculto;
    if (id != "Normal") e.basado_en = "Normal";
    if (esquema) e.mantener_con_siguiente = true;
    d.estilos.push_back(e);
    return d.estilos.back();
  };
  interno("Normal", "Normal", std::nullopt, false);
  for (int n : {1, 2, 3, 6, 7, 8, 9})
    interno("Heading" + std::to_string(n), "heading " + std::to_string(n), n - 1, n > 3);
  for (int n : {1, 2, 3}) {
    EstiloDocx& toc = interno("TOC" + std::to_string(n), "toc " + std::to_string(n), std::nullopt, true);
    toc.sangria_izq = kSangriaIndice * (n - 1);
    toc.letra.fuente = "Calibri", toc.letra.tamano = 11, toc.letra.color = "auto";
  }
  const auto base = [](int b) -> std::string {
    if (b >= -4 && b <= -2) return "Heading" + std::to_string(-b - 1);
    if (b >= -10 && b <= -7) return "Heading" + std::to_string(-b - 1);
    if (b >= -22 && b <= -20) return "TOC" + std::to_string(-b - 19);
    return "Normal";
  };

  for (const TStylesReg& r : EstilosMemoria) {
    EstiloDocx* e = nullptr;
    if (r.nombre == "Normal") {
      e = d.estilo("Normal");
    } else {
      if (r.nombre.empty() || d.estilo(r.nombre) != nullptr) continue;  // one style per name
      d.estilos.emplace_back();
      e = &d.estilos.back();
      e->id = e->nombre = r.nombre;
      e->basado_en = base(r.estilo_base);
    }
    e->alineacion = alineacion_ooxml(r.alineacion);
    static const std::set<std::string> titulos = {"ST_TITULO_1", "ST_TITULO_2", "ST_TITULO_3",
                                                  "ST_ANEJO_1",  "ST_ANEJO_2",  "ST_ANEJO_3"};
    const bool figura = empieza_por(r.nombre, "ST_FIGURAS_") || empieza_por(r.nombre, "ST_FIG_ANE_");
    const bool titulo = titulos.count(r.nombre) != 0;
    e->interlineado_sencillo = true;
    e->despues = figura || titulo ? 12.0 : 0.0;
    e->antes = figura ? 6.0 : titulo ? 12.0 : 0.0;
    e->mantener_con_siguiente = false;
    e->letra.fuente = r.fuente;
    e->letra.tamano = r.tamano;
    e->letra.negrita = r.negrita == 1;
    e->letra.cursiva = r.cursiva == 1;
    e->letra.color = "auto";
    e->sangria_izq = r.sangria_izq;
    e->sangria_der = r.sangria_der;
    e->actualiza = true;
  }
  CreaNumeracionWord();
  // The normal style's spacing once more, as the last step.
  if (EstiloDocx* normal = d.estilo("Normal")) {
    normal->interlineado_sencillo = true;
    normal->despues = 0.0, normal->antes = 0.0;
    normal->mantener_con_siguiente = false;
  }
}

void TFrArbolMemoria::CreaNumeracionWord() {
  struct Fila {
    const char* texto;
    double posicion;
    const char* estilo;
  };
  static const Fila titulo[7] = {{"%1", 0.8, "ST_TITULO_1"},
                                 {"%1.%2", 0.95, "ST_TITULO_2"},
                                 {"%1.%2.%3", 1.15, "ST_TITULO_3"},
                                 {"Figura %1-", 1.9, "ST_FIGURAS_1"},
                                 {"Figura %1.%5-", 2.0, "ST_FIGURAS_2"},
                                 {"Figura %1.%2.%6-", 2.1, "ST_FIGURAS_3"},
                                 {"Figura %1.%2.%3.%7-", 2.2, "ST_FIGURAS_4"}};
  static const Fila anejos[7] = {{"A%1", 0.9, "ST_ANEJO_1"},
                                 {"A%1.%2", 1.15, "ST_ANEJO_2"},
                                 {"A%1.%2.%3", 1.35, "ST_ANEJO_3"},
                                 {"Figura A%4-", 1.85, "ST_FIG_ANE_1"},
                                 {"Figura A%1.%5-", 1.95, "ST_FIG_ANE_2"},
                                 {"Figura A%1.%2.%6-", 2.05, "ST_FIG_ANE_3"},
                                 {"Figura A%1.%2.%3.%7-", 2.15, "ST_FIG_ANE_4"}};
  static const int reinicio[7] = {0, 1, 2, 0, 1, 2, 3};
  DocumentoDocx& d = *Documento;
  for (const auto& [nombre, filas] : {std::pair{"TM_TITULO", titulo}, std::pair{"TM_ANEJOS", anejos}}) {
    ListaDocx lista;
    lista.nombre = nombre;
    d.listas.push_back(lista);
    const int id = static_cast<int>(d.listas.size());
    for (int k = 0; k < 7; ++k) {
      NivelLista n;
      n.texto = filas[k].texto;
      n.posicion_texto = filas[k].posicion;
      n.reinicia = reinicio[k];
      // A level is linked to its style when the document has it; the style then takes the level's
      // number and indents (its own left indent gives way to the number's).
      if (EstiloDocx* e = d.estilo(filas[k].estilo)) {
        n.estilo = e->id;
        e->lista = id;
        e->nivel_lista = k;
        e->sangria_izq.reset();
      }
      d.listas.back().niveles.push_back(n);
    }
  }
}

void TFrArbolMemoria::PreparaPaginas(unsigned char portada) {
  DocumentoDocx& d = *Documento;
  const bool a3 = TamanoPagina == "A3";
  constexpr double kAnchoColumnaA3 = 14.0;
  SeccionDocx pagina;
  if (a3) {
    pagina.ancho = 42.0, pagina.alto = 29.7, pagina.apaisada = true, pagina.columnas = 2;
  } else {
    pagina.ancho = 21.0, pagina.alto = 29.7;
  }
  SeccionDocx cuerpo = pagina;
  cuerpo.izq = MargenIzqCuerpo, cuerpo.sup = MargenSupCuerpo;
  cuerpo.der = MargenDerCuerpo, cuerpo.inf = MargenInfCuerpo;
  if (a3) cuerpo.espacio_columnas = cuerpo.izq;
  d.secciones.clear();
  if (portada) {
    SeccionDocx tapa = pagina;
    tapa.izq = MargenIzqPortada, tapa.der = MargenDerPortada;
    tapa.sup = MargenSupPortada, tapa.inf = MargenInfPortada;
    // The cover keeps columns of 14 cm: what is left of its text width separates them.
    if (a3) tapa.espacio_columnas = std::max(0.0, tapa.ancho_texto() - 2 * kAnchoColumnaA3);
    d.secciones.push_back(tapa);
  }
  d.secciones.push_back(cuerpo);
  // The cursor stands at the start of the first section (the cover, when there is one); the
  // column break takes a paragraph of its own, so the text after it keeps its style and number.
  if (a3) {
    d.cuerpo.salto_columna();
    d.cuerpo.fin_parrafo();
  }
}

void TFrArbolMemoria::RenumeraListas() { Documento->numera_parrafos(); }

void TFrArbolMemoria::ActualizaIndice() {
  DocumentoDocx& d = *Documento;
  const auto& bloques = d.cuerpo.bloques();
  if (std::none_of(bloques.begin(), bloques.end(),
                   [](const BloqueDocx& b) { return b.clase == BloqueDocx::Clase::Indice; }))
    return;
  const SeccionDocx& s = d.secciones.back();
  d.indice.clear();
  int marcas = 0;
  const auto entrada = [&](ParrafoDocx& t, int nivel) {
    t.marcador = "_Toc" + std::to_string(100000 + ++marcas);
    t.id_marcador = marcas;
    ParrafoDocx e;
    e.estilo = "TOC" + std::to_string(nivel + 1);
    // The title after its number, the page number at the right edge.
    e.tabulaciones.push_back(Tabulacion{kSangriaIndice * nivel + kNumeroIndice, "left", "none"});
    e.tabulaciones.push_back(Tabulacion{s.ancho_columna(), "right", "none"});
    TextoDocx x;  // the runs of the entry, in the contents' font
    x.formato(FormatoTexto{"Calibri", 11, std::nullopt, std::nullopt, "auto"});
    x.escribe(t.etiqueta.empty() ? t.texto : t.etiqueta + "\t" + t.texto);
    x.escribe("\t");
    x.campo(" PAGEREF " + t.marcador + " \\h ", "");
    e.contenido = "<w:hyperlink w:anchor=\"" + t.marcador + "\" w:history=\"1\">" +
                  x.actual().contenido + "</w:hyperlink>";
    e.texto = x.actual().texto;
    d.indice.push_back(e);
  };
  for (BloqueDocx& b : d.cuerpo.bloques()) {
    if (b.clase != BloqueDocx::Clase::Parrafo || b.parrafo.texto.empty()) continue;
    const auto nivel = d.nivel_esquema_de(b.parrafo.estilo.empty() ? "Normal" : b.parrafo.estilo);
    if (nivel && *nivel <= 2) entrada(b.parrafo, *nivel);
  }
  d.actualiza_campos = true;
}

// ------------------------------------------------------------------------------------------------
// Writers

void TFrArbolMemoria::EscribeParrafo(const std::string& texto, int codigo) {
  TextoDocx& t = Documento->cuerpo;
  t.estilo(EstiloWord(codigo));
  if (codigo == 1 || codigo == 4) t.salto_pagina_antes();
  t.escribe(texto);
  if (codigo == 7 || codigo == 8 || codigo == 100 || codigo == 101) t.espacio_despues(16);
  t.fin_parrafo();
  t.estilo(EstiloWord(7));
}

void TFrArbolMemoria::EscribeTitulo(ui::TreeNode* nodo) {
  if (Excluido(nodo)) return;
  EscribeParrafo(nodo->Text, Clase(nodo));
}

void TFrArbolMemoria::EscribeArchivoTexto(ui::TreeNode* nodo) {
  if (Excluido(nodo)) return;
  TArchivoTexto f;
  f.asigna(Ruta(nodo));
  if (!f.abre_lectura()) {
    resultado_es();  // a file that can't be opened writes nothing
    return;
  }
  std::string texto;
  while (!f.fin_archivo()) texto += f.lee_linea() + "\r\n";
  f.cierra();
  EscribeParrafo(sustituye_todo(texto, "\f", "\r\n"), Clase(nodo));
}

void TFrArbolMemoria::EscribeImagen(ui::TreeNode* nodo) {
  if (Excluido(nodo)) return;
  InsertaImagen(nodo);
  const std::string descripcion = Descripcion(nodo);
  if (!descripcion.empty())
    EscribeParrafo(descripcion, codigo_pie_figura(nodo->Level(), CodigoEstilo(nodo->Parent())));
}

void TFrArbolMemoria::InsertaImagen(ui::TreeNode* nodo) {
  DocumentoDocx& d = *Documento;
  const std::string ruta = Ruta(nodo);
  const std::optional<std::string> bytes = lee_bytes(ruta);
  if (!bytes) throw ErrorES(2, ruta);
  std::string extension;
  int px_ancho = 0, px_alto = 0;
  if (!mide_imagen(*bytes, extension, px_ancho, px_alto))
    throw ui::ErrorImagen("El archivo " + ruta + " no contiene una imagen válida");

  std::string rid, rid_svg;
  if (extension == "svg") {
    // The vector picture with a raster copy for readers that don't draw SVG.
    rid_svg = d.anade_imagen(*bytes, "svg");
    std::string png(reinterpret_cast<const char*>(kPngBlanco), sizeof kPngBlanco);
    auto dibujo = ui::Dibujo{};
    auto base = std::make_shared<ui::ArchivoImagen>();
    base->archivo = ruta, base->formato = ui::FormatoImagen::SVG;
    base->bytes.assign(bytes->begin(), bytes->end());
    base->ancho = px_ancho, base->alto = px_alto;
    dibujo.ancho = px_ancho, dibujo.alto = px_alto, dibujo.base = base;
    dibujo.recorte_base = ui::Rectangulo{0, 0, px_ancho, px_alto};
    std::error_code ec;
    const auto temporal = std::filesystem::temp_directory_path(ec) /
                          ("memoria_svg_" + std::to_string(reinterpret_cast<std::uintptr_t>(nodo)) + ".png");
    if (px_ancho > 0 && px_alto > 0 && !ec &&
        ui::servicio_imagenes().guarda(dibujo, temporal, ui::FormatoImagen::PNG)) {
      std::ifstream f(temporal, std::ios::binary);
      std::string dibujado(std::istreambuf_iterator<char>(f), {});
      std::string ext;
      int w = 0, h = 0;
      if (mide_imagen(dibujado, ext, w, h) && ext == "png") png = std::move(dibujado);
    }
    std::filesystem::remove(temporal, ec);
    rid = d.anade_imagen(png, "png");
  } else {
    rid = d.anade_imagen(*bytes, extension);
  }

  // Its size at the screen's resolution, brought down to the column and the page when larger.
  const SeccionDocx& s = d.secciones.back();
  const double maximo_ancho = s.ancho_columna(), maximo_alto = s.alto - s.sup - s.inf;
  double ancho = px_ancho * 2.54 / kPuntosPorPulgada, alto = px_alto * 2.54 / kPuntosPorPulgada;
  if (ancho <= 0 || alto <= 0) ancho = maximo_ancho, alto = maximo_ancho * kProporcionSinTamano;
  const double escala = std::min({1.0, maximo_ancho / ancho, maximo_alto / alto});
  d.cuerpo.anade_ejecucion(
      d.imagen_en_linea(rid, ancho * escala, alto * escala, nombre_sin_carpeta(ruta), rid_svg));
  d.cuerpo.fin_parrafo();
}

void TFrArbolMemoria::EscribeDocumento(ui::TreeNode* nodo) {
  if (Excluido(nodo)) return;
  DocumentoDocx& d = *Documento;
  TextoDocx& t = d.cuerpo;
  t.estilo(EstiloWord(7));
  const std::string ruta = Ruta(nodo);
  const std::string ext = extension_mayusculas(ruta);
  struct Trozo {
    const char* extension;
    const char* guardada;
    const char* tipo;
  };
  static const Trozo trozos[] = {
      {".RTF", "rtf", "application/rtf"},
      {".DOCX", "docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"},
      {".HTM", "html", "text/html"},
      {".HTML", "html", "text/html"},
      {".MHT", "mht", "message/rfc822"}};
  const Trozo* trozo = nullptr;
  for (const Trozo& x : trozos)
    if (ext == x.extension) trozo = &x;
  if (trozo != nullptr) {
    std::optional<std::string> bytes = lee_bytes(ruta);
    if (!bytes) throw ErrorES(2, ruta);
    // The pages are Windows-1252 without a charset: they go in as UTF-8 with its mark.
    if (std::string_view(trozo->guardada) == "html")
      *bytes = "\xEF\xBB\xBF" + decodifica_bytes_archivo(*bytes);
    t.inserta_bloque("<w:altChunk r:id=\"" + d.anade_trozo(*bytes, trozo->guardada, trozo->tipo) + "\"/>");
  } else if (!existe_fichero(ruta)) {
    muestra_mensaje("No se ha podido abrir el archivo :\r\n\"" + ruta + "\"");
  } else {
    const auto barra = ArchivoDocumento.find_last_of("\\/");
    const std::string rid =
        d.anade_vinculo(destino_vinculo(ArchivoDocumento.substr(0, barra == std::string::npos ? 0 : barra), ruta));
    t.anade_ejecucion("<w:hyperlink r:id=\"" + rid + "\" w:history=\"1\"><w:r><w:rPr><w:color "
                      "w:val=\"0000FF\"/><w:u w:val=\"single\"/></w:rPr><w:t xml:space=\"preserve\">" +
                      escapa_xml(nombre_sin_carpeta(ruta)) + "</w:t></w:r></w:hyperlink>");
    t.actual().texto += nombre_sin_carpeta(ruta);
  }
  t.espacio_despues(16);
  t.fin_parrafo();
}

void TFrArbolMemoria::EscribePortada() {
  TextoDocx& t = Documento->cuerpo;
  const auto lineas = [&](int codigo, const std::string& texto, int finales) {
    t.estilo(EstiloWord(codigo));
    t.escribe(texto);
    for (int i = 0; i < finales; ++i) t.fin_parrafo();
  };
  lineas(7, "", 14);
  lineas(12, Subtitulo, 4);
  lineas(13, TipoProyecto, 1);
  lineas(11, TituloMemoria, 3);
  lineas(14, AnejoYMemoria, 2);
  int dia = 0, mes = 0, anio = 0;
  fecha_memoria(dia, mes, anio);
  lineas(24, formatea_fecha("d\" de \" mmmm \" de \"yyyy\"", dia, mes, anio), 1);
  t.estilo(EstiloWord(24));
  t.escribe(std::string(kNombreEmpresa) + " ");
  t.simbolo(kFuenteSimbolo, kCodigoCuadrado, kColorMarca);
  t.formato(FormatoTexto{"", 0, std::nullopt, std::nullopt, "auto"});
  t.escribe(std::string(" ") + kDescriptorEmpresa);
  t.formato(FormatoTexto{});
  t.fin_parrafo();
  EscribeCuadroPortada();
  t.termina_seccion(0);
}

void TFrArbolMemoria::EscribeCuadroPortada() {
  DocumentoDocx& d = *Documento;
  const SeccionDocx& s = d.secciones.front();
  constexpr double kAltoCuadro = 2.54;
  TextoDocx caja;
  caja.estilo(EstiloWord(23));
  caja.escribe("Documento: " + CodigoDocumento + "\r\nEdición nº: " + Edicion + "\r\nPreparado: " +
               Preparado + "\r\nComprobado: " + Comprobado + "\r\nAprobado: " + Aprobado);
  d.cuerpo.anade_ejecucion(d.cuadro_texto(caja, 2.0 - s.izq, s.alto - s.sup - s.inf - kAltoCuadro,
                                          TamanoPagina == "A3" ? 38.0 : 17.0, kAltoCuadro));
}

void TFrArbolMemoria::EscribeIndice() {
  TextoDocx& t = Documento->cuerpo;
  t.estilo(EstiloWord(7));
  t.formato(FormatoTexto{"", 0, true, std::nullopt, ""});
  t.escribe("ÍNDICE");
  for (int i = 0; i < 3; ++i) t.fin_parrafo();
  t.formato(FormatoTexto{});
  t.marca_indice();
  Documento->codigo_indice = " TOC \\o \"1-3\" \\h \\z \\u ";
}

void TFrArbolMemoria::EscribeEncabezadoPie() {
  DocumentoDocx& d = *Documento;
  SeccionDocx& s = d.secciones.back();
  const Tabulacion tope{s.ancho - s.izq - s.der, "right", "none"};

  TextoDocx encabezado;
  encabezado.estilo(EstiloWord(9));
  encabezado.escribe(TextoEncabezado);
  encabezado.tabulacion(tope);
  encabezado.escribe("\t");
  encabezado.alinea("right");
  // The page number, a backslash and the page count.
  encabezado.campo(" PAGE  \\* MERGEFORMAT ", "1");
  encabezado.campo(" QUOTE \\\\ \\* MERGEFORMAT ", "\\");
  encabezado.campo(" NUMPAGES  \\* MERGEFORMAT ", "1");

  TextoDocx pie;
  pie.estilo(EstiloWord(10));
  pie.escribe("Doc. : " + CodigoDocumento + "\t");
  if (SinMarca == 0) {
    pie.alinea("right");
    pie.escribe(std::string(kNombreEmpresa) + " ");
    pie.simbolo(kFuenteSimbolo, kCodigoCuadrado, kColorMarca);
    pie.formato(FormatoTexto{"DTLCaspariST", 0, std::nullopt, std::nullopt, "auto"});
    pie.escribe(std::string(" ") + kDescriptorEmpresa);
    pie.formato(FormatoTexto{});
  }
  pie.tabulacion(tope);
  pie.fin_parrafo();
  int dia = 0, mes = 0, anio = 0;
  fecha_memoria(dia, mes, anio);
  pie.escribe("Fecha: " + formatea_fecha("d\"/\"mm\"/\"yyyy\"", dia, mes, anio));
  pie.fin_parrafo();

  s.encabezado = d.anade_encabezado(encabezado);
  s.pie = d.anade_pie(pie);
}

}  // namespace report
