// The .docx package: parts, content types, relationships and the zip; the document model's parts
// (document, styles, numbering, settings, headers and footers) are written from DocumentoDocx.
//
// The zip goes through libzip, which writes to a temporary file beside the target and renames it
// when closed, so an existing document is only replaced by a complete one.

#include "report/paquete_docx.hpp"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "common/archivo_texto.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/texto.hpp"

namespace report {

namespace {

// Each XML builder below starts its string with this, because an XML declaration is only valid as
// the very first bytes of a part.
constexpr const char* kCabeceraXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";

// Namespaces of the word-processing parts.
constexpr const char* kEspacios =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\""
    " xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\""
    " xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\"";

constexpr const char* kTipoDocumento =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
// A prefix, not a whole type: callers add the kind of part and "+xml", so "styles+xml" completes
// the type of word/styles.xml.
constexpr const char* kTipoWord = "application/vnd.openxmlformats-officedocument.wordprocessingml.";

// Header and footer distance from the page edge (the word processor's 1.25 cm).
constexpr double kDistanciaEncabezado = 1.25;

std::string num(long long n) { return std::to_string(n); }

// The result starts with a blank, so calls can be chained right after an element name. Only the
// value is escaped, so `nombre` has to be a valid attribute name already.
std::string atributo(const char* nombre, const std::string& valor) {
  return std::string(" ") + nombre + "=\"" + escapa_xml(valor) + "\"";
}

// With no stops it gives an empty string rather than an empty w:tabs, which the schema doesn't
// allow, so callers can add the result unconditionally.
std::string xml_tabulaciones(const std::vector<Tabulacion>& t) {
  if (t.empty()) return "";
  std::string x = "<w:tabs>";
  for (const Tabulacion& a : t)
    x += "<w:tab" + atributo("w:val", a.alineacion) + atributo("w:leader", a.relleno) +
         " w:pos=\"" + num(twips_de_cm(a.posicion_cm)) + "\"/>";
  return x + "</w:tabs>";
}

// Gives only the children of w:rPr, in the order the schema fixes; callers add the wrapper and
// leave it out when the result is empty. An unset field writes nothing, so the value is inherited
// from the style.
std::string xml_letra(const FormatoTexto& f) {
  std::string x;
  if (!f.fuente.empty()) {
    const std::string v = escapa_xml(f.fuente);
    x += "<w:rFonts w:ascii=\"" + v + "\" w:hAnsi=\"" + v + "\" w:cs=\"" + v + "\"/>";
  }
  // Three states: unset inherits, true turns bold on, and false needs the explicit val="0" to
  // cancel a bold that comes from the style.
  if (f.negrita) x += *f.negrita ? "<w:b/><w:bCs/>" : "<w:b w:val=\"0\"/><w:bCs w:val=\"0\"/>";
  if (f.cursiva) x += *f.cursiva ? "<w:i/><w:iCs/>" : "<w:i w:val=\"0\"/><w:iCs w:val=\"0\"/>";
  if (!f.color.empty()) x += "<w:color" + atributo("w:val", f.color) + "/>";
  if (f.tamano > 0) {
    // w:sz counts half points, so 10.5 points become 21; a size that isn't a multiple of one half
    // is rounded to the nearest one.
    const std::string m = num(std::lround(f.tamano * 2));
    x += "<w:sz w:val=\"" + m + "\"/><w:szCs w:val=\"" + m + "\"/>";
  }
  return x;
}

// Without xml:space="preserve" the blanks at either end of a run would be dropped, and words split
// over two runs would join.
std::string texto_ejecucion(std::string_view texto) {
  return "<w:t xml:space=\"preserve\">" + escapa_xml(texto) + "</w:t>";
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Units and text

long long twips_de_cm(double cm) { return std::llround(cm * 1440.0 / 2.54); }
// There are 360000 EMU in a centimetre, so 2.5 cm give 900000. Drawings use this unit, while
// pages, tabs and indents use twips.
long long emu_de_cm(double cm) { return std::llround(cm * 360000.0); }
// A twip is a twentieth of a point: 6.5 points give 130.
long long twips_de_puntos(double puntos) { return std::llround(puntos * 20.0); }

// Goes character by character, not byte by byte, so that multi-byte UTF-8 sequences are copied
// whole. It serves both element text and attribute values, which is why quotes are escaped as
// well. Text that is already escaped must not be passed again, or "&amp;" would become
// "&amp;amp;".
std::string escapa_xml(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size();) {
    const std::size_t n = largo_caracter_utf8(texto, i);
    const unsigned char c = static_cast<unsigned char>(texto[i]);
    if (n == 1 && c >= 0x80) {  // a stray byte: the Windows-1252 character of that byte
      r += escapa_xml(cp1252_a_utf8(texto.substr(i, 1)));
    } else if (n == 1) {
      switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        case '\'': r += "&apos;"; break;
        default:
          // XML 1.0 forbids the other control characters even as references, so they are dropped;
          // a single one left in would make the whole part unreadable.
          if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') r += static_cast<char>(c);
      }
    } else {
      const std::string_view s = texto.substr(i, n);
      // U+FFFE and U+FFFF are not XML characters either.
      if (s != "\xEF\xBF\xBE" && s != "\xEF\xBF\xBF") r += s;
    }
    i += n;
  }
  return r;
}

// 0 and any unknown number fall back to "left". Unlike the HTML alignment, 3 is a value of its own
// here, justified text ("both").
std::string alineacion_ooxml(int alineacion) {
  switch (alineacion) {
    case 1: return "right";
    case 2: return "center";
    case 3: return "both";
    default: return "left";
  }
}

// The gaps between columns are taken off before dividing: 16 cm of text in 2 columns with a 1 cm
// gap give (16 - 1) / 2 = 7.5 cm. The early return also keeps a count of 0 or less away from the
// division.
double SeccionDocx::ancho_columna() const {
  if (columnas <= 1) return ancho_texto();
  return (ancho_texto() - (columnas - 1) * espacio_columnas) / columnas;
}

// ------------------------------------------------------------------------------------------------
// The package

void PaqueteOpc::anade_parte(const std::string& nombre, const std::string& tipo,
                             std::string contenido) {
  // The name must be looked up before the assignment below inserts it. Adding a part again
  // replaces its type and content but keeps its first place in the order, so it is never listed
  // twice.
  if (!partes_.count(nombre)) orden_.push_back(nombre);
  partes_[nombre] = {tipo, std::move(contenido)};
}

// The first type given for an extension stays; later ones are ignored, because a package may not
// declare the same extension twice, and case doesn't tell extensions apart.
void PaqueteOpc::anade_tipo_defecto(const std::string& extension, const std::string& tipo) {
  for (const auto& [e, t] : defectos_)
    if (iguales_sin_mayusculas(e, extension)) return;
  defectos_.emplace_back(extension, tipo);
}

// Ids are numbered per origin: the first relationship of each part is "rId1", the next "rId2". An
// id therefore means something only inside the part it was made for. The same target related twice
// gets two ids. An empty `origen` stands for the package itself.
std::string PaqueteOpc::relaciona(const std::string& origen, const std::string& tipo,
                                  const std::string& destino, bool externo) {
  auto& lista = relaciones_[origen];
  Relacion r{"rId" + num(static_cast<long long>(lista.size()) + 1), tipo, destino, externo};
  lista.push_back(r);
  return r.id;
}

// The relationships of a part live in a "_rels" folder beside it: "word/document.xml" gives
// "word/_rels/document.xml.rels", and the empty origin of the package gives "_rels/.rels".
std::string PaqueteOpc::parte_relaciones(const std::string& origen) {
  const auto barra = origen.rfind('/');
  if (barra == std::string::npos) return "_rels/" + origen + ".rels";
  return origen.substr(0, barra) + "/_rels/" + origen.substr(barra + 1) + ".rels";
}

std::string PaqueteOpc::tipos_contenido() const {
  std::string x = kCabeceraXml;
  x += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">";
  x += "<Default Extension=\"rels\" "
       "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>";
  x += "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
  // "rels" and "xml" have just been written by hand, so they are skipped here to avoid a duplicate
  // extension.
  for (const auto& [e, t] : defectos_)
    if (!iguales_sin_mayusculas(e, "rels") && !iguales_sin_mayusculas(e, "xml"))
      x += "<Default" + atributo("Extension", e) + atributo("ContentType", t) + "/>";
  for (const std::string& n : orden_) {
    const std::string& t = partes_.at(n).first;
    // A part added with an empty type gets no Override and depends on the Default of its
    // extension, as the images do. Part names start with a slash here, but not in the zip.
    if (!t.empty()) x += "<Override" + atributo("PartName", "/" + n) + atributo("ContentType", t) + "/>";
  }
  return x + "</Types>";
}

// An external target, such as a hyperlink, is marked so that it isn't looked for as a part inside
// the package.
std::string PaqueteOpc::relaciones(const std::vector<Relacion>& lista) const {
  std::string x = kCabeceraXml;
  x += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  for (const Relacion& r : lista)
    x += "<Relationship" + atributo("Id", r.id) + atributo("Type", r.tipo) +
         atributo("Target", r.destino) + (r.externo ? " TargetMode=\"External\"" : "") + "/>";
  return x + "</Relationships>";
}

// Fixes the order of the zip entries: content types, package relationships, then each part
// followed by its own relationships. Relationships are listed only when their origin is the
// package or an added part, so the origin has to be added before saving, though it may come after
// its relationships.
std::vector<std::string> PaqueteOpc::partes() const {
  std::vector<std::string> r{"[Content_Types].xml"};
  if (relaciones_.count("")) r.push_back(parte_relaciones(""));
  for (const std::string& n : orden_) {
    r.push_back(n);
    if (relaciones_.count(n)) r.push_back(parte_relaciones(n));
  }
  return r;
}

// Content types and relationships aren't stored: they are built from the current state at each
// call. An unknown name gives an empty string, the same as a part without content.
std::string PaqueteOpc::contenido(const std::string& nombre) const {
  if (nombre == "[Content_Types].xml") return tipos_contenido();
  for (const auto& [origen, lista] : relaciones_)
    if (parte_relaciones(origen) == nombre) return relaciones(lista);
  const auto p = partes_.find(nombre);
  return p == partes_.end() ? std::string() : p->second.second;
}

// `ruta_host` is the path really written; `nombre_sistema` is used only in the errors thrown.
void PaqueteOpc::guarda(const std::string& ruta_host, const std::string& nombre_sistema) const {
  namespace fs = std::filesystem;
  const fs::path destino(ruta_host);
  std::error_code ec;
  // A bare file name has no parent path, so the current folder is tested instead. With `ec` the
  // test doesn't throw, and a folder that can't be queried counts as missing.
  if (!fs::is_directory(destino.has_parent_path() ? destino.parent_path() : fs::path("."), ec))
    throw ErrorES(3, nombre_sistema);
  int error = 0;
  // ZIP_TRUNCATE makes libzip ignore the entries of an existing file, so none of them survive into
  // the new package.
  zip_t* zip = zip_open(ruta_host.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (zip == nullptr) {
    zip_error_t e;
    // A failed open leaves no archive to ask, so the system error is recovered from the code. This
    // reads errno, so no other call that could change it may come between the open and this line.
    zip_error_init_with_code(&e, error);
    const int sistema = zip_error_code_system(&e);
    zip_error_fini(&e);
    throw ErrorES(sistema != 0 ? codigo_error_es(sistema, true) : 101, nombre_sistema);
  }
  // libzip reads the buffers when the archive is closed: keep every part alive until then.
  const std::vector<std::string> nombres = partes();
  std::vector<std::string> datos;
  datos.reserve(nombres.size());
  // All contents are built before the first pointer is handed to libzip, because a growing vector
  // could move its strings and leave earlier pointers dangling.
  for (const std::string& n : nombres) datos.push_back(contenido(n));
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    // The last 0 tells libzip not to free the buffer, which still belongs to `datos`.
    zip_source_t* fuente = zip_source_buffer(zip, datos[i].data(), datos[i].size(), 0);
    const zip_int64_t indice =
        fuente ? zip_file_add(zip, nombres[i].c_str(), fuente, ZIP_FL_ENC_UTF_8) : -1;
    // libzip takes over the source only when the add succeeds; after a failure it must be freed
    // here. zip_discard then drops the archive without writing anything to the target.
    if (indice < 0) {
      if (fuente) zip_source_free(fuente);
      zip_discard(zip);
      throw ErrorES(101, nombre_sistema);
    }
    zip_set_file_compression(zip, static_cast<zip_uint64_t>(indice), ZIP_CM_DEFLATE, 0);
  }
  // This is where the file is really written, so a full disk or a denied rename shows up here. A
  // failed close leaves the archive open: its error has to be read first and the archive discarded
  // afterwards.
  if (zip_close(zip) != 0) {
    const int sistema = zip_error_code_system(zip_get_error(zip));
    zip_discard(zip);
    throw ErrorES(sistema == EACCES || sistema == EPERM ? 5 : 101, nombre_sistema);
  }
}

// ------------------------------------------------------------------------------------------------
// Text with a cursor

std::string TextoDocx::ejecucion(const std::string& contenido) const {
  // Wraps ready-made XML in a run with the format in force now, so a later change of format
  // doesn't touch what is already written. The schema wants w:rPr first in the run. `contenido` is
  // not escaped here; callers do that.
  const std::string letra = xml_letra(formato_);
  return "<w:r>" + (letra.empty() ? std::string() : "<w:rPr>" + letra + "</w:rPr>") + contenido +
         "</w:r>";
}

// Besides setting the style, it removes the direct alignment, space after and tab stops, which
// would otherwise override those of the new style. The text already written in the paragraph stays
// and takes the new style too.
void TextoDocx::estilo(const std::string& id) {
  actual_.estilo = id;
  actual_.alineacion.clear();
  actual_.espacio_despues.reset();
  actual_.tabulaciones.clear();
}

// Works in two stages: plain characters gather in `pendiente`, which becomes a w:t inside `tramo`,
// and `tramo` becomes a single run. "a\tb\r\nc" gives one run with "a", a tab and "b", closes that
// paragraph, and leaves "c" in the open one. Cuts fall only on ASCII characters, so copying byte
// by byte never splits a UTF-8 sequence.
void TextoDocx::escribe(std::string_view texto) {
  std::string tramo;  // runs of the current paragraph not yet closed
  const auto cierra_texto = [&](std::string& pendiente) {
    if (!pendiente.empty()) tramo += texto_ejecucion(pendiente);
    pendiente.clear();
  };
  std::string pendiente;
  const auto vuelca = [&] {
    cierra_texto(pendiente);
    if (!tramo.empty()) actual_.contenido += ejecucion(tramo);
    tramo.clear();
  };
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '\r' || c == '\n') {
      // The text has to be flushed before the paragraph is closed, or it would land in the next
      // one.
      vuelca();
      fin_parrafo();
      // CR LF counts as one break, and a lone CR or LF as one each; without the skip each CR LF
      // would leave an extra empty paragraph.
      if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    } else if (c == '\t') {
      cierra_texto(pendiente);
      tramo += "<w:tab/>";
      actual_.texto += c;
    } else {
      pendiente += c;
      actual_.texto += c;
    }
  }
  // The last stretch is added but its paragraph stays open, so the next call goes on in the same
  // line.
  vuelca();
}

// The next paragraph inherits style, alignment, space after and tab stops, but not the text,
// bookmark, page break or section end. These copies must be made before `actual_` is moved into
// the block list.
void TextoDocx::fin_parrafo() {
  ParrafoDocx siguiente;
  siguiente.estilo = actual_.estilo;
  siguiente.alineacion = actual_.alineacion;
  siguiente.espacio_despues = actual_.espacio_despues;
  siguiente.tabulaciones = actual_.tabulaciones;
  bloques_.push_back(BloqueDocx{BloqueDocx::Clase::Parrafo, std::move(actual_), {}});
  actual_ = std::move(siguiente);
}

// The break travels in a run of the current paragraph, so that paragraph continues in the next
// column.
void TextoDocx::salto_columna() { actual_.contenido += ejecucion("<w:br w:type=\"column\"/>"); }

// Works on a copy of the format, so the colour applies to this symbol alone; an empty colour keeps
// the current one. The symbol isn't added to the paragraph's plain text.
void TextoDocx::simbolo(const std::string& fuente, int codigo, const std::string& color) {
  FormatoTexto f = formato_;
  if (!color.empty()) f.color = color;
  char hex[8];
  // Symbol fonts are addressed in the private range F000 to F0FF, so only the low byte counts:
  // 0xFC gives "F0FC".
  std::snprintf(hex, sizeof hex, "F0%02X", codigo & 0xFF);
  const std::string letra = xml_letra(f);
  actual_.contenido += "<w:r>" + (letra.empty() ? std::string() : "<w:rPr>" + letra + "</w:rPr>") +
                       "<w:sym" + atributo("w:font", fuente) + " w:char=\"" + hex + "\"/></w:r>";
}

// A field is a sequence of runs: begin, code, separator, result, end. `resultado` is what is shown
// until the field is updated; when it is empty its run is left out but the separator stays.
// Neither code nor result goes into the paragraph's plain text.
void TextoDocx::campo(const std::string& codigo, const std::string& resultado) {
  actual_.contenido += ejecucion("<w:fldChar w:fldCharType=\"begin\"/>") +
                       ejecucion("<w:instrText xml:space=\"preserve\">" + escapa_xml(codigo) +
                                 "</w:instrText>") +
                       ejecucion("<w:fldChar w:fldCharType=\"separate\"/>") +
                       (resultado.empty() ? "" : ejecucion(texto_ejecucion(resultado))) +
                       ejecucion("<w:fldChar w:fldCharType=\"end\"/>");
}

// The block goes before the paragraph still open, even if that one already has text, because the
// open paragraph is written last. Call fin_parrafo first to place the block after that text. The
// XML is copied as it is, so it must be complete block-level markup.
void TextoDocx::inserta_bloque(const std::string& xml) {
  bloques_.push_back(BloqueDocx{BloqueDocx::Clase::Xml, {}, xml});
}

// Only marks the place: the entries are read when the text is turned into XML, so the index can be
// filled in after this call.
void TextoDocx::marca_indice() { bloques_.push_back(BloqueDocx{BloqueDocx::Clase::Indice, {}, {}}); }

// The section's properties go in its last paragraph, so the index is set before that paragraph is
// closed. The new open paragraph belongs to the next section and starts unmarked. `seccion` is a
// 0-based index into `secciones`.
void TextoDocx::termina_seccion(int seccion) {
  actual_.fin_seccion = seccion;
  fin_parrafo();
  actual_.fin_seccion = -1;
}

// ------------------------------------------------------------------------------------------------
// The document

DocumentoDocx::DocumentoDocx() {
  // Images are added without a type of their own, so their extension has to be one of these. "jpg"
  // isn't in the list: JPEG files must come as "jpeg".
  paquete_.anade_tipo_defecto("jpeg", "image/jpeg");
  paquete_.anade_tipo_defecto("png", "image/png");
  paquete_.anade_tipo_defecto("gif", "image/gif");
  paquete_.anade_tipo_defecto("bmp", "image/bmp");
  paquete_.anade_tipo_defecto("tiff", "image/tiff");
  paquete_.anade_tipo_defecto("emf", "image/x-emf");
  paquete_.anade_tipo_defecto("wmf", "image/x-wmf");
  paquete_.anade_tipo_defecto("svg", "image/svg+xml");
}

// The pointer goes into the `estilos` vector, so it is no longer valid once a style is added or
// removed. With repeated ids the first one wins.
EstiloDocx* DocumentoDocx::estilo(const std::string& id) {
  for (EstiloDocx& e : estilos)
    if (e.id == id) return &e;
  return nullptr;
}

const EstiloDocx* DocumentoDocx::estilo(const std::string& id) const {
  // Casting const away is sound here because the other overload only searches and changes nothing.
  return const_cast<DocumentoDocx*>(this)->estilo(id);
}

// The style's own level wins, otherwise the nearest one up the chain of bases: a style without a
// level, based on one with level 1, gives 1. A base that doesn't exist, as at the end of the
// chain, gives no level.
std::optional<int> DocumentoDocx::nivel_esquema_de(const std::string& id) const {
  std::string actual = id;
  for (std::size_t vueltas = 0; vueltas <= estilos.size(); ++vueltas) {  // a loop of bases ends
    const EstiloDocx* e = estilo(actual);
    if (e == nullptr) return std::nullopt;
    if (e->nivel_esquema) return e->nivel_esquema;
    actual = e->basado_en;
  }
  return std::nullopt;
}

// Returns the id to embed, valid only in XML that ends up in word/document.xml. Identical bytes
// added twice are stored twice.
std::string DocumentoDocx::anade_imagen(const std::string& bytes, const std::string& extension) {
  const std::string nombre = "word/media/imagen" + num(++medios_) + "." + extension;
  paquete_.anade_parte(nombre, "", bytes);
  // Targets are relative to the folder of the origin, so the five characters of "word/" are cut:
  // "word/media/imagen1.png" becomes "media/imagen1.png".
  return paquete_.relaciona("word/document.xml", tipos_opc::kImagen, nombre.substr(5));
}

// Unlike an image, the chunk has a type of its own, which is written as an Override for this part.
std::string DocumentoDocx::anade_trozo(const std::string& bytes, const std::string& extension,
                                       const std::string& tipo) {
  const std::string nombre = "word/trozo" + num(++trozos_) + "." + extension;
  paquete_.anade_parte(nombre, tipo, bytes);
  return paquete_.relaciona("word/document.xml", tipos_opc::kTrozoAlternativo, nombre.substr(5));
}

std::string DocumentoDocx::anade_vinculo(const std::string& destino) {
  return paquete_.relaciona("word/document.xml", tipos_opc::kHipervinculo, destino, true);
}

std::string DocumentoDocx::anade_encabezado(const TextoDocx& texto) {
  return anade_margen(texto, "header", "hdr", ++encabezados_, tipos_opc::kEncabezado);
}

std::string DocumentoDocx::anade_pie(const TextoDocx& texto) {
  return anade_margen(texto, "footer", "ftr", ++pies_, tipos_opc::kPie);
}

// `parte` names the file and completes the content type, while `raiz` is the root element:
// "header" and "hdr" give word/header1.xml with w:hdr. The text is turned into XML right now, so
// later changes to `texto` don't reach the part. The id returned is the one a section's header or
// footer field expects.
std::string DocumentoDocx::anade_margen(const TextoDocx& texto, const std::string& parte,
                                        const std::string& raiz, int numero,
                                        const char* tipo_relacion) {
  const std::string nombre = "word/" + parte + num(numero) + ".xml";
  paquete_.anade_parte(nombre, std::string(kTipoWord) + parte + "+xml",
                       kCabeceraXml + std::string("<w:") + raiz + kEspacios + ">" +
                           xml_texto(texto) + "</w:" + raiz + ">");
  return paquete_.relaciona("word/document.xml", tipo_relacion, nombre.substr(5));
}

// Returns a complete run that flows with the text, with width and height in centimetres. The ids
// go in unescaped, so they must be those returned by anade_imagen.
std::string DocumentoDocx::imagen_en_linea(const std::string& rid, double ancho, double alto,
                                           const std::string& nombre, const std::string& rid_svg) {
  const int id = siguiente_dibujo();
  const std::string cx = num(emu_de_cm(ancho)), cy = num(emu_de_cm(alto));
  std::string blip = "<a:blip r:embed=\"" + rid + "\"";
  if (rid_svg.empty()) {
    blip += "/>";
  } else {
    // The image in `rid` stays as the fallback; programs that know this extension draw the SVG in
    // its place, and the others skip it.
    blip += "><a:extLst><a:ext uri=\"{96DAC541-7B7A-43D3-8B79-37D633B846F1}\">"
            "<asvg:svgBlip xmlns:asvg=\"http://schemas.microsoft.com/office/drawing/2016/SVG/main\""
            " r:embed=\"" + rid_svg + "\"/></a:ext></a:extLst></a:blip>";
  }
  return "<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
         "<wp:extent cx=\"" + cx + "\" cy=\"" + cy + "\"/>"
         "<wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/>"
         "<wp:docPr id=\"" + num(id) + "\" name=\"Imagen " + num(id) + "\"" +
         atributo("descr", nombre) + "/>"
         "<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>"
         "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
         "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"0\"" + atributo("name", nombre) + "/><pic:cNvPicPr/>"
         "</pic:nvPicPr><pic:blipFill>" + blip + "<a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
         "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" + cx + "\" cy=\"" + cy + "\"/>"
         "</a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
         "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
}

// Returns a run with a white, borderless box that floats in front of the text, placed in
// centimetres from the page margins. Its text is converted here, so it must be finished before the
// call.
std::string DocumentoDocx::cuadro_texto(const TextoDocx& texto, double izq, double sup,
                                        double ancho, double alto) {
  const int id = siguiente_dibujo();
  // The size is needed twice below, for the anchor and for the shape itself, and both must agree.
  // The stacking order grows with the drawing id, so a box with a higher id covers one with a
  // lower id.
  const std::string cx = num(emu_de_cm(ancho)), cy = num(emu_de_cm(alto));
  return "<w:r><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:drawing>"
         "<wp:anchor distT=\"0\" distB=\"0\" distL=\"114300\" distR=\"114300\" simplePos=\"0\""
         " relativeHeight=\"" + num(251659264 + id) + "\" behindDoc=\"0\" locked=\"0\""
         " layoutInCell=\"1\" allowOverlap=\"1\"><wp:simplePos x=\"0\" y=\"0\"/>"
         "<wp:positionH relativeFrom=\"margin\"><wp:posOffset>" + num(emu_de_cm(izq)) +
         "</wp:posOffset></wp:positionH><wp:positionV relativeFrom=\"margin\"><wp:posOffset>" +
         num(emu_de_cm(sup)) + "</wp:posOffset></wp:positionV>"
         "<wp:extent cx=\"" + cx + "\" cy=\"" + cy + "\"/>"
         "<wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/><wp:wrapNone/>"
         "<wp:docPr id=\"" + num(id) + "\" name=\"Cuadro de texto " + num(id) + "\"/>"
         "<wp:cNvGraphicFramePr/><a:graphic>"
         "<a:graphicData uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
         "<wps:wsp><wps:cNvSpPr txBox=\"1\"/><wps:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/>"
         "<a:ext cx=\"" + cx + "\" cy=\"" + cy + "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/>"
         "</a:prstGeom><a:solidFill><a:srgbClr val=\"FFFFFF\"/></a:solidFill>"
         "<a:ln><a:noFill/></a:ln></wps:spPr><wps:txbx><w:txbxContent>" + xml_texto(texto) +
         "</w:txbxContent></wps:txbx><wps:bodyPr rot=\"0\" vert=\"horz\" wrap=\"square\""
         " lIns=\"91440\" tIns=\"45720\" rIns=\"91440\" bIns=\"45720\" anchor=\"t\" anchorCtr=\"0\">"
         "<a:noAutofit/></wps:bodyPr></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing>"
         "</mc:Choice></mc:AlternateContent></w:r>";
}

// ------------------------------------------------------------------------------------------------
// Numbers by construction

void DocumentoDocx::numera_parrafos() {
  // Counters of every list, nine levels each, at start - 1 until used.
  std::vector<std::vector<int>> contadores(listas.size());
  for (std::size_t l = 0; l < listas.size(); ++l) {
    // The row has nine counters whatever the list defines, so a list may have at most nine levels.
    // Starting one below `inicio` makes the first increment give exactly `inicio`.
    contadores[l].assign(9, 0);
    for (std::size_t k = 0; k < listas[l].niveles.size(); ++k)
      contadores[l][k] = listas[l].niveles[k].inicio - 1;
  }
  // Works out as text the numbers that the word processor will show by itself; the labels aren't
  // written to the document, and guarda doesn't call this. Only closed paragraphs of the body are
  // numbered, not the open one. Each label is cleared first and the counters are local, so the
  // pass can be repeated.
  for (BloqueDocx& b : cuerpo.bloques()) {
    if (b.clase != BloqueDocx::Clase::Parrafo) continue;
    ParrafoDocx& p = b.parrafo;
    p.etiqueta.clear();
    const EstiloDocx* e = estilo(p.estilo);
    // Lists are numbered from 1 in the styles, with 0 or less meaning none, the same numbers
    // xml_numeracion writes as w:numId.
    if (e == nullptr || e->lista <= 0 || e->lista > static_cast<int>(listas.size())) continue;
    const ListaDocx& lista = listas[e->lista - 1];
    const int k = e->nivel_lista;
    if (k < 0 || k >= static_cast<int>(lista.niveles.size())) continue;
    std::vector<int>& c = contadores[e->lista - 1];
    // Deeper levels restart after this one when their restart level allows it: by default after
    // any higher level, never with 0, else after the levels up to the one named (1-based).
    for (int j = k + 1; j < static_cast<int>(lista.niveles.size()); ++j) {
      // With `reinicia` 1 on the third level (j = 2), a first-level paragraph (k = 0) restarts it
      // since 1 <= 1, but a second-level one (k = 1) doesn't, since 2 > 1.
      const int r = lista.niveles[j].reinicia;
      if (r < 0 ? k < j : (r > 0 && k + 1 <= r)) c[j] = lista.niveles[j].inicio - 1;
    }
    // With two levels starting at 1, paragraphs of levels 1, 2, 2, 1, 2 count 1, 1.1, 1.2, 2, 2.1:
    // the fourth put the second counter back to 0 in the loop above.
    ++c[k];
    std::string t = lista.niveles[k].texto;
    // "%1" to "%9" stand for the counters of the levels: "%1.%2" with counters 2 and 3 gives
    // "2.3". A level the list doesn't define gives 0.
    for (int n = 9; n >= 1; --n)
      t = sustituye_todo(t, "%" + num(n), num(n <= static_cast<int>(lista.niveles.size()) ? c[n - 1] : 0));
    p.etiqueta = t;
  }
}

// ------------------------------------------------------------------------------------------------
// Parts

std::string DocumentoDocx::xml_parrafo(const ParrafoDocx& p) const {
  // The children of w:pPr must follow the schema's order, from the style to the section
  // properties, so a new property has to go in its proper place and not at the end.
  std::string pp;
  if (!p.estilo.empty()) pp += "<w:pStyle" + atributo("w:val", p.estilo) + "/>";
  if (p.salto_pagina_antes) pp += "<w:pageBreakBefore/>";
  pp += xml_tabulaciones(p.tabulaciones);
  if (p.espacio_despues)
    pp += "<w:spacing w:after=\"" + num(twips_de_puntos(*p.espacio_despues)) + "\"/>";
  if (!p.alineacion.empty()) pp += "<w:jc" + atributo("w:val", p.alineacion) + "/>";
  // -1 means that no section ends here, and an index beyond the list is ignored.
  if (p.fin_seccion >= 0 && p.fin_seccion < static_cast<int>(secciones.size()))
    pp += xml_seccion(secciones[p.fin_seccion]);
  std::string x = "<w:p>";
  if (!pp.empty()) x += "<w:pPr>" + pp + "</w:pPr>";
  // Start and end are paired by the id, not by the name, so each bookmark needs its own id in the
  // document.
  if (!p.marcador.empty())
    x += "<w:bookmarkStart w:id=\"" + num(p.id_marcador) + "\"" + atributo("w:name", p.marcador) + "/>";
  x += p.contenido;
  if (!p.marcador.empty()) x += "<w:bookmarkEnd w:id=\"" + num(p.id_marcador) + "\"/>";
  return x + "</w:p>";
}

// The open paragraph is written last, even when empty. This gives the body, headers, footers and
// text boxes the closing paragraph that the format expects, so an empty text is still valid.
std::string DocumentoDocx::xml_texto(const TextoDocx& t) const {
  std::string x;
  for (const BloqueDocx& b : t.bloques()) {
    switch (b.clase) {
      case BloqueDocx::Clase::Parrafo: x += xml_parrafo(b.parrafo); break;
      case BloqueDocx::Clase::Xml: x += b.xml; break;
      case BloqueDocx::Clase::Indice: x += xml_indice(); break;
    }
  }
  return x + xml_parrafo(t.actual());
}

std::string DocumentoDocx::xml_indice() const {
  // One field over the entry paragraphs: it begins in the first and ends in the last.
  std::vector<ParrafoDocx> entradas = indice;
  // An empty index still gets one paragraph, so that the field has a place to live and front() and
  // back() exist.
  if (entradas.empty()) entradas.emplace_back();
  const std::string inicio =
      "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\">" +
      escapa_xml(codigo_indice) + "</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>";
  // With a single entry, first and last are the same paragraph, and the field still opens before
  // its content and closes after it. The changes go to a copy, so `indice` can be written again.
  entradas.front().contenido = inicio + entradas.front().contenido;
  entradas.back().contenido += "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
  std::string x;
  for (const ParrafoDocx& p : entradas) x += xml_parrafo(p);
  return x;
}

// The children follow the schema's order. Width and height are written as given: `apaisada` only
// adds the orientation mark, so a landscape page must already come with its width greater than its
// height.
std::string DocumentoDocx::xml_seccion(const SeccionDocx& s) const {
  std::string x = "<w:sectPr>";
  if (!s.encabezado.empty())
    x += "<w:headerReference w:type=\"default\"" + atributo("r:id", s.encabezado) + "/>";
  if (!s.pie.empty()) x += "<w:footerReference w:type=\"default\"" + atributo("r:id", s.pie) + "/>";
  x += "<w:type w:val=\"nextPage\"/>";
  x += "<w:pgSz w:w=\"" + num(twips_de_cm(s.ancho)) + "\" w:h=\"" + num(twips_de_cm(s.alto)) + "\"" +
       (s.apaisada ? " w:orient=\"landscape\"" : "") + "/>";
  // 1.25 cm are 708.66 twips, written as 709.
  const std::string d = num(twips_de_cm(kDistanciaEncabezado));
  x += "<w:pgMar w:top=\"" + num(twips_de_cm(s.sup)) + "\" w:right=\"" + num(twips_de_cm(s.der)) +
       "\" w:bottom=\"" + num(twips_de_cm(s.inf)) + "\" w:left=\"" + num(twips_de_cm(s.izq)) +
       "\" w:header=\"" + d + "\" w:footer=\"" + d + "\" w:gutter=\"0\"/>";
  x += "<w:cols" + (s.columnas > 1 ? " w:num=\"" + num(s.columnas) + "\"" : std::string()) +
       " w:space=\"" + num(twips_de_cm(s.espacio_columnas)) + "\"/>";
  return x + "</w:sectPr>";
}

std::string DocumentoDocx::xml_documento() const {
  std::string x = kCabeceraXml + std::string("<w:document") + kEspacios + "><w:body>";
  x += xml_texto(cuerpo);
  // The last section has no closing paragraph: its properties are the last child of w:body. Only
  // the sections before it need termina_seccion.
  if (!secciones.empty()) x += xml_seccion(secciones.back());
  return x + "</w:body></w:document>";
}

std::string DocumentoDocx::xml_estilos() const {
  std::string x = kCabeceraXml + std::string("<w:styles") + kEspacios + ">";
  x += "<w:docDefaults><w:rPrDefault><w:rPr><w:lang w:val=\"es-ES\"/></w:rPr></w:rPrDefault>"
       "<w:pPrDefault/></w:docDefaults>";
  for (const EstiloDocx& e : estilos) {
    x += "<w:style w:type=\"paragraph\"";
    // Paragraphs without a style of their own take the default one, and this relies on the id
    // being exactly "Normal".
    if (e.id == "Normal") x += " w:default=\"1\"";
    x += atributo("w:styleId", e.id) + "><w:name" + atributo("w:val", e.nombre) + "/>";
    if (!e.basado_en.empty()) x += "<w:basedOn" + atributo("w:val", e.basado_en) + "/>";
    if (e.actualiza) x += "<w:autoRedefine/>";
    if (e.oculto_en_galeria) x += "<w:semiHidden/><w:unhideWhenUsed/>";
    x += "<w:qFormat/>";
    std::string pp;
    if (e.mantener_con_siguiente)
      pp += *e.mantener_con_siguiente ? "<w:keepNext/>" : "<w:keepNext w:val=\"0\"/>";
    // w:numId is the list's number counted from 1, which has to match the w:num elements of
    // xml_numeracion.
    if (e.lista > 0)
      pp += "<w:numPr><w:ilvl w:val=\"" + num(e.nivel_lista) + "\"/><w:numId w:val=\"" +
            num(e.lista) + "\"/></w:numPr>";
    pp += xml_tabulaciones(e.tabulaciones);
    // Space before, space after and line height are attributes of one element, so it is opened if
    // any of them is set. With the "auto" rule the line height counts in 240ths of a line, which
    // makes 240 single spacing.
    if (e.antes || e.despues || e.interlineado_sencillo) {
      pp += "<w:spacing";
      if (e.antes) pp += " w:before=\"" + num(twips_de_puntos(*e.antes)) + "\"";
      if (e.despues) pp += " w:after=\"" + num(twips_de_puntos(*e.despues)) + "\"";
      if (e.interlineado_sencillo) pp += " w:line=\"240\" w:lineRule=\"auto\"";
      pp += "/>";
    }
    if (e.sangria_izq || e.sangria_der || e.sangria_francesa) {
      pp += "<w:ind";
      if (e.sangria_izq) pp += " w:left=\"" + num(twips_de_cm(*e.sangria_izq)) + "\"";
      if (e.sangria_der) pp += " w:right=\"" + num(twips_de_cm(*e.sangria_der)) + "\"";
      if (e.sangria_francesa) pp += " w:hanging=\"" + num(twips_de_cm(*e.sangria_francesa)) + "\"";
      pp += "/>";
    }
    if (!e.alineacion.empty()) pp += "<w:jc" + atributo("w:val", e.alineacion) + "/>";
    // Outline levels count from 0, so 0 is the top level.
    if (e.nivel_esquema) pp += "<w:outlineLvl w:val=\"" + num(*e.nivel_esquema) + "\"/>";
    if (!pp.empty()) x += "<w:pPr>" + pp + "</w:pPr>";
    const std::string letra = xml_letra(e.letra);
    if (!letra.empty()) x += "<w:rPr>" + letra + "</w:rPr>";
    x += "</w:style>";
  }
  return x + "</w:styles>";
}

std::string DocumentoDocx::xml_numeracion() const {
  std::string x = kCabeceraXml + std::string("<w:numbering") + kEspacios + ">";
  for (std::size_t l = 0; l < listas.size(); ++l) {
    char nsid[16];
    // Gives each list a distinct eight-digit hexadecimal id that is the same at every save: the
    // first list gets 5A3C0001.
    std::snprintf(nsid, sizeof nsid, "5A3C%04X", static_cast<unsigned>(l + 1));
    x += "<w:abstractNum w:abstractNumId=\"" + num(static_cast<long long>(l)) + "\"><w:nsid w:val=\"" +
         nsid + "\"/><w:multiLevelType w:val=\"multilevel\"/><w:name" +
         atributo("w:val", listas[l].nombre) + "/>";
    for (std::size_t k = 0; k < listas[l].niveles.size(); ++k) {
      const NivelLista& n = listas[l].niveles[k];
      // The same value serves as left indent and as hanging indent, so the number starts at the
      // margin and the text at this position: 1 cm gives 567 twips for both.
      const std::string pos = num(twips_de_cm(n.posicion_texto));
      x += "<w:lvl w:ilvl=\"" + num(static_cast<long long>(k)) + "\"><w:start w:val=\"" +
           num(n.inicio) + "\"/><w:numFmt w:val=\"decimal\"/>";
      // A negative value leaves the element out, which means the default restart after any higher
      // level, while 0 is written and means never. numera_parrafos applies the same rule.
      if (n.reinicia >= 0) x += "<w:lvlRestart w:val=\"" + num(n.reinicia) + "\"/>";
      // This ties the level to its paragraph style; the style points back with its w:numPr, and
      // the two have to agree.
      if (!n.estilo.empty()) x += "<w:pStyle" + atributo("w:val", n.estilo) + "/>";
      x += "<w:suff w:val=\"tab\"/><w:lvlText" + atributo("w:val", n.texto) +
           "/><w:lvlJc w:val=\"left\"/><w:pPr><w:ind w:left=\"" + pos + "\" w:hanging=\"" + pos +
           "\"/></w:pPr></w:lvl>";
    }
    x += "</w:abstractNum>";
  }
  // A second loop is needed because all the w:num elements must follow all the w:abstractNum ones.
  // Their ids start at 1, since 0 means a paragraph without numbering.
  for (std::size_t l = 0; l < listas.size(); ++l)
    x += "<w:num w:numId=\"" + num(static_cast<long long>(l) + 1) + "\"><w:abstractNumId w:val=\"" +
         num(static_cast<long long>(l)) + "\"/></w:num>";
  return x + "</w:numbering>";
}

std::string DocumentoDocx::xml_ajustes() const {
  std::string x = kCabeceraXml + std::string("<w:settings") + kEspacios + ">";
  x += "<w:zoom w:percent=\"100\"/>";
  // Marks spelling and grammar as already checked.
  if (revisado) x += "<w:proofState w:spelling=\"clean\" w:grammar=\"clean\"/>";
  x += "<w:defaultTabStop w:val=\"708\"/><w:characterSpacingControl w:val=\"doNotCompress\"/>";
  // Asks the word processor to update the fields when it opens the document, so index and page
  // numbers don't stay at the results written here.
  if (actualiza_campos) x += "<w:updateFields w:val=\"true\"/>";
  // Without this setting Word would open the document in compatibility mode.
  x += "<w:compat><w:compatSetting w:name=\"compatibilityMode\""
       " w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/></w:compat>";
  return x + "</w:settings>";
}

void DocumentoDocx::guarda(const std::string& ruta_host, const std::string& nombre_sistema) {
  const std::string documento = "word/document.xml";
  // The document part exists only after a first save, so its absence tells that the relationships
  // are still to be made; repeating them would leave duplicates. The one for the numbering is
  // decided here too, so the lists have to be in place before the first save.
  if (!paquete_.tiene_parte(documento)) {
    paquete_.relaciona("", tipos_opc::kDocumento, documento);
    paquete_.relaciona("", tipos_opc::kPropiedadesBasicas, "docProps/core.xml");
    paquete_.relaciona(documento, tipos_opc::kEstilos, "styles.xml");
    if (!listas.empty()) paquete_.relaciona(documento, tipos_opc::kNumeracion, "numbering.xml");
    paquete_.relaciona(documento, tipos_opc::kAjustes, "settings.xml");
  }
  // Unlike the relationships, the parts are rebuilt at every save and replace the earlier ones, so
  // changes made between two saves reach the file.
  paquete_.anade_parte(documento, kTipoDocumento, xml_documento());
  paquete_.anade_parte("word/styles.xml", std::string(kTipoWord) + "styles+xml", xml_estilos());
  if (!listas.empty())
    paquete_.anade_parte("word/numbering.xml", std::string(kTipoWord) + "numbering+xml",
                         xml_numeracion());
  paquete_.anade_parte("word/settings.xml", std::string(kTipoWord) + "settings+xml", xml_ajustes());
  paquete_.anade_parte(
      "docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml",
      kCabeceraXml +
          std::string("<cp:coreProperties"
                      " xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\""
                      " xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>") +
          escapa_xml(titulo) + "</dc:title></cp:coreProperties>");
  paquete_.guarda(ruta_host, nombre_sistema);
}

}  // namespace report
