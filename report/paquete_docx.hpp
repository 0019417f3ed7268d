#pragma once
// Writing a word-processing document as an Office Open XML package (.docx), without any word
// processor: the package (parts, their content types, relationships, the zip through libzip) and
// the document model that fills its parts (styles, multilevel numbering, sections with page size,
// margins and columns, body text written at a cursor, headers and footers, pictures, text boxes,
// fields, alternative-format chunks and links).
//
// Conventions:
//  - Texts are UTF-8. Escaping (escapa_xml) writes &, <, >, " and ' as entities and drops what XML
//    1.0 cannot hold (control characters other than tab, CR and LF); a byte that is not part of
//    well-formed UTF-8 is taken as the Windows-1252 character of that byte, as the suite's codec does.
//  - Lengths are given in centimetres and points and written in the units of the format: twips
//    (1/20 point) for pages, indents and tab stops, half points for font sizes, EMU (360000 per cm)
//    for drawings. Colours: "auto" or six hexadecimal digits red-green-blue.
//  - Part names have no leading "/" ("word/document.xml"); relationship targets are relative to the
//    folder of the part that holds the relationship. Relationship ids are "rId1", "rId2" ... per
//    source part, in the order they were asked for.
//  - The cursor model (TextoDocx) is that of a word processor's selection: there is always a
//    current paragraph; typed text goes into it; a paragraph end closes it and opens the next one
//    with the same style and direct paragraph formatting; setting a style drops the direct
//    paragraph formatting. Text is written in the character formatting in force (formato).
//
// Errors: a package that can't be written throws ErrorES (code 2, 3 or 5 from the system, 101 for a
// failed write) and leaves no half-written file; nothing here shows messages.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace report {

// ---- Units and text ----

// Twips (1/20 point) of a length in centimetres, rounded.
long long twips_de_cm(double cm);
// EMU of a length in centimetres (360000 per centimetre), rounded.
long long emu_de_cm(double cm);
// Twips of a length in points, rounded.
long long twips_de_puntos(double puntos);

// The text as XML character data or attribute value (see the head of the file).
std::string escapa_xml(std::string_view texto);

// Relationship types and content types used by the document.
namespace tipos_opc {
inline constexpr const char* kDocumento =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr const char* kEstilos =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr const char* kNumeracion =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering";
inline constexpr const char* kAjustes =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings";
inline constexpr const char* kEncabezado =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/header";
inline constexpr const char* kPie =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer";
inline constexpr const char* kImagen =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
inline constexpr const char* kTrozoAlternativo =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/aFChunk";
inline constexpr const char* kHipervinculo =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink";
inline constexpr const char* kPropiedadesBasicas =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
}  // namespace tipos_opc

// ---- The package ----

class PaqueteOpc {
 public:
  // Adds (or replaces) a part. `tipo` is its content type; "" leaves it to the default of its
  // extension (anade_tipo_defecto).
  void anade_parte(const std::string& nombre, const std::string& tipo, std::string contenido);
  // The content type of every part whose name ends in ".<extension>" (without regard to case).
  void anade_tipo_defecto(const std::string& extension, const std::string& tipo);
  // A relationship from the part `origen` ("" for the package itself) to `destino`; returns its id.
  // An external one (a link to a file or address) keeps `destino` as written.
  std::string relaciona(const std::string& origen, const std::string& tipo,
                        const std::string& destino, bool externo = false);
  bool tiene_parte(const std::string& nombre) const { return partes_.count(nombre) != 0; }
  // Every part that the zip holds, "[Content_Types].xml" and the relationship parts included, in
  // the order they are written.
  std::vector<std::string> partes() const;
  // The bytes of a part as written (the generated ones included); "" for an unknown name.
  std::string contenido(const std::string& nombre) const;
  // Writes the zip to a host path; replaces an existing file only when the whole package was
  // written. ErrorES on failure, naming `nombre_sistema`.
  void guarda(const std::string& ruta_host, const std::string& nombre_sistema) const;

 private:
  struct Relacion {
    std::string id, tipo, destino;
    bool externo = false;
  };
  std::string tipos_contenido() const;
  std::string relaciones(const std::vector<Relacion>& r) const;
  static std::string parte_relaciones(const std::string& origen);

  std::vector<std::string> orden_;  // parts in the order they were added
  std::map<std::string, std::pair<std::string, std::string>> partes_;  // name -> type, bytes
  std::vector<std::pair<std::string, std::string>> defectos_;         // extension, type
  std::map<std::string, std::vector<Relacion>> relaciones_;           // source part -> list
};

// ---- The document model ----

// Character formatting of typed text; empty or unset fields take the paragraph style's.
struct FormatoTexto {
  std::string fuente;
  double tamano = 0;              // points; 0 the style's
  std::optional<bool> negrita;
  std::optional<bool> cursiva;
  std::string color;              // "auto" or "RRGGBB"; "" the style's
};

struct Tabulacion {
  double posicion_cm = 0;
  std::string alineacion = "right";  // "left", "right", "center"
  std::string relleno = "none";      // leader: "none", "dot" ...
};

// Paragraph alignments by the word processor's values: 0 left, 1 right, 2 centred, 3 justified.
std::string alineacion_ooxml(int alineacion);

struct ParrafoDocx {
  std::string estilo;                    // style id ("" the normal style)
  std::string alineacion;                // direct alignment ("" the style's)
  std::optional<double> espacio_despues;  // points
  bool salto_pagina_antes = false;
  std::vector<Tabulacion> tabulaciones;
  std::string contenido;                 // runs, as XML
  std::string texto;                     // what was typed into it (tabs as tab characters)
  int fin_seccion = -1;                  // index of the section this paragraph closes
  std::string marcador;                  // bookmark around its contents ("" none)
  int id_marcador = 0;                   // its id, unique in the document
  std::string etiqueta;                  // the list number it shows (numera_parrafos)
};

// A block of the body: a paragraph, a block written as it is (an alternative-format chunk), or the
// place of the table of contents.
struct BloqueDocx {
  enum class Clase { Parrafo, Xml, Indice } clase = Clase::Parrafo;
  ParrafoDocx parrafo;
  std::string xml;
};

// Text with a cursor: the body, a header, a footer or a text box.
class TextoDocx {
 public:
  TextoDocx() = default;
  // The current paragraph takes the style and loses its direct paragraph formatting.
  void estilo(const std::string& id);
  void alinea(const std::string& alineacion) { actual_.alineacion = alineacion; }
  void espacio_despues(double puntos) { actual_.espacio_despues = puntos; }
  void salto_pagina_antes() { actual_.salto_pagina_antes = true; }
  void tabulacion(const Tabulacion& t) { actual_.tabulaciones.push_back(t); }
  // The character formatting of what is typed from now on.
  void formato(const FormatoTexto& f) { formato_ = f; }
  const FormatoTexto& formato() const { return formato_; }
  // Types a text: CR LF, a lone CR or a lone LF end the paragraph; a tab is a tab character.
  void escribe(std::string_view texto);
  // Ends the current paragraph; the next one keeps its style and direct formatting.
  void fin_parrafo();
  void salto_columna();
  // A symbol of a font (the character code in that font), in a colour ("" the formatting's).
  void simbolo(const std::string& fuente, int codigo, const std::string& color);
  // A field at the cursor: its code and the result shown until it is updated.
  void campo(const std::string& codigo, const std::string& resultado);
  // Runs written as they are (a picture, an anchored shape) into the current paragraph.
  void anade_ejecucion(const std::string& xml) { actual_.contenido += xml; }
  // A block before the current paragraph (which stays the current one).
  void inserta_bloque(const std::string& xml);
  // The place of the table of contents, before the current paragraph.
  void marca_indice();
  // The current paragraph closes section `seccion`; the next one starts the following section.
  void termina_seccion(int seccion);

  ParrafoDocx& actual() { return actual_; }
  const ParrafoDocx& actual() const { return actual_; }
  // The blocks written so far, without the current paragraph.
  std::vector<BloqueDocx>& bloques() { return bloques_; }
  const std::vector<BloqueDocx>& bloques() const { return bloques_; }

 private:
  std::string ejecucion(const std::string& contenido) const;
  std::vector<BloqueDocx> bloques_;
  ParrafoDocx actual_;
  FormatoTexto formato_;
};

struct EstiloDocx {
  std::string id, nombre;
  std::string basado_en;          // style id ("" none)
  bool actualiza = false;         // updates automatically
  bool oculto_en_galeria = false;
  // Paragraph: "" / nullopt leave the base style's.
  std::string alineacion;
  std::optional<double> antes, despues;  // points
  bool interlineado_sencillo = false;
  std::optional<bool> mantener_con_siguiente;
  std::optional<double> sangria_izq, sangria_der, sangria_francesa;  // cm
  std::optional<int> nivel_esquema;  // 0 for level 1 ... 8
  std::vector<Tabulacion> tabulaciones;
  int lista = 0, nivel_lista = 0;    // numbering link (lista > 0): numId and level from 0
  // Character.
  FormatoTexto letra;
};

struct NivelLista {
  std::string texto;        // "%1.%2", "Figura %1-"
  double posicion_texto = 0;  // cm
  std::string estilo;       // linked style id
  int reinicia = -1;        // restart after level (1-based), 0 never, -1 the format's default
  int inicio = 1;
};

struct ListaDocx {
  std::string nombre;
  std::vector<NivelLista> niveles;
};

struct SeccionDocx {
  double ancho = 21.0, alto = 29.7;  // cm
  bool apaisada = false;
  double sup = 2.5, izq = 3.0, inf = 2.5, der = 3.0;  // margins, cm
  int columnas = 1;
  double espacio_columnas = 1.25;  // cm
  std::string encabezado, pie;     // relationship ids ("" inherits the previous section's)
  // Width of the text: the page less the side margins; of one column when there are several.
  double ancho_texto() const { return ancho - izq - der; }
  double ancho_columna() const;
};

class DocumentoDocx {
 public:
  DocumentoDocx();

  std::vector<EstiloDocx> estilos;
  std::vector<ListaDocx> listas;  // numId = index + 1
  std::vector<SeccionDocx> secciones;
  TextoDocx cuerpo;
  bool actualiza_campos = false;  // the word processor updates every field when it opens it
  bool revisado = false;          // spelling and grammar marked as checked
  std::string titulo;             // document property

  // The style with that id, nullptr when there is none.
  EstiloDocx* estilo(const std::string& id);
  const EstiloDocx* estilo(const std::string& id) const;

  // The outline level of a style (0 for level 1), through the styles it is based on.
  std::optional<int> nivel_esquema_de(const std::string& id) const;

  // Parts referenced from the body. Each returns the relationship id.
  std::string anade_imagen(const std::string& bytes, const std::string& extension);
  std::string anade_trozo(const std::string& bytes, const std::string& extension,
                          const std::string& tipo);
  std::string anade_vinculo(const std::string& destino);
  // A header or footer part holding the text; returns its relationship id.
  std::string anade_encabezado(const TextoDocx& texto);
  std::string anade_pie(const TextoDocx& texto);

  // Runs of an inline picture `ancho` x `alto` cm; `rid_svg` adds the vector picture of which `rid`
  // is the raster fallback.
  std::string imagen_en_linea(const std::string& rid, double ancho, double alto,
                              const std::string& nombre, const std::string& rid_svg = "");
  // Runs of a text box anchored to the paragraph, placed from the margins (cm), without outline.
  std::string cuadro_texto(const TextoDocx& texto, double izq, double sup, double ancho,
                           double alto);

  // The number each list paragraph of the body shows, from the styles' links to the lists and the
  // levels' texts and restarts, written into ParrafoDocx::etiqueta.
  void numera_parrafos();
  // Paragraph XML (for the table of contents built by the caller).
  std::string xml_parrafo(const ParrafoDocx& p) const;

  // Builds every part and writes the package.
  void guarda(const std::string& ruta_host, const std::string& nombre_sistema);
  // The package as it stands (after guarda: every part).
  const PaqueteOpc& paquete() const { return paquete_; }

  // The table of contents, written where the body marked it (TextoDocx::marca_indice): the field
  // code and the entries it shows until it is updated (the caller's paragraphs).
  std::vector<ParrafoDocx> indice;
  std::string codigo_indice;

 private:
  std::string xml_documento() const;
  std::string xml_estilos() const;
  std::string xml_numeracion() const;
  std::string xml_ajustes() const;
  std::string xml_seccion(const SeccionDocx& s) const;
  std::string xml_texto(const TextoDocx& t) const;
  std::string xml_indice() const;
  // A header or footer part: "word/<parte><numero>.xml" with root element <w:raiz>.
  std::string anade_margen(const TextoDocx& texto, const std::string& parte,
                           const std::string& raiz, int numero, const char* tipo_relacion);
  int siguiente_dibujo() { return ++dibujos_; }

  PaqueteOpc paquete_;
  int medios_ = 0, trozos_ = 0, encabezados_ = 0, pies_ = 0, dibujos_ = 0;
};

}  // namespace report
