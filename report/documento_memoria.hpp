#pragma once
// Helpers of the report document (written by TFrArbolMemoria::GeneraDocumento and its writers, in
// report/ventanas/documento_arbol_memoria.cpp): the date the document shows, the platform's date
// formats, the caption style of a picture by its place in the tree, the size of a picture file,
// the names of the style codes, the file name of a path and the target of a link.
//
// Style codes (the numbers the writers pass for a style): 1..3 "ST_TITULO_1".."_3", 4..6
// "ST_ANEJO_1".."_3", 7 "ST_CUERPO", 8 "ST_LISTADO", 9 "ST_ENCABEZADO", 10 "ST_PIE",
// 11 "ST_TITULO_MEMORIA", 12 "ST_SUBTITULO_MEMORIA", 13 "ST_TIPO_PROYECTO", 14 "ST_ANEJOYMEMORIA",
// 15..18 "ST_FIGURAS_1".."_4", 19..22 "ST_FIG_ANE_1".."_4", 23 "ST_INFO_PORTADA",
// 24 "ST_FECHA_Y_LOGO"; any other code is the normal style.

#include <string>
#include <string_view>

namespace report {

// The style name of a style code; "" for a code outside the table.
std::string nombre_estilo_codigo(int codigo);

// The caption style code of a picture: from its tree level (0 at the root) and its parent's style
// code: level 1 gives 16 under a level-1 title (code 1), else 20; level 2, 17 under code 2, else
// 21; level 3, 18 under code 3, else 22; any other level 0 (the normal style).
int codigo_pie_figura(int nivel, int codigo_padre);

// A date by the platform's format: "d"/"dd" day, "m"/"mm" month, "mmm"/"mmmm" the short and long
// Spanish month names ("ene", "enero"), "yy"/"yyyy" year; text between double or single quotes is
// copied (an unclosed quote copies to the end); any other character is copied.
std::string formatea_fecha(std::string_view formato, int dia, int mes, int anio);

// The date the document shows: today's, unless a test fixed one.
void fecha_memoria(int& dia, int& mes, int& anio);
void fija_fecha_memoria(int dia, int mes, int anio);
void reinicia_fecha_memoria();

// The kind of a picture file from its bytes, as the document stores it ("jpeg", "png", "gif",
// "bmp", "tiff", "emf", "wmf", "svg"), and its size in pixels (0 when its header states none).
// False when the bytes are no picture the document can hold.
bool mide_imagen(const std::string& bytes, std::string& extension, int& ancho, int& alto);

// The file name of a path without its folder (cut at the last "\" or "/").
std::string nombre_sin_carpeta(const std::string& ruta);

// The target of a link from a document in `carpeta_documento` to the file `archivo` (both in the
// system's form): the file's name when it lies in that folder, else a "file:" address of its host
// path; characters outside the unreserved set are percent-encoded.
std::string destino_vinculo(const std::string& carpeta_documento, const std::string& archivo);

// The company mark of the cover and footer: name, a square of the symbol font in its colour, then
// the descriptor.
inline constexpr const char* kNombreEmpresa = "Ingeniería de Estructuras";
inline constexpr const char* kDescriptorEmpresa = "Proyectos y Cálculo";
inline constexpr const char* kFuenteSimbolo = "Wingdings";
inline constexpr int kCodigoCuadrado = 0x6E;  // the filled square of the symbol font
// The colour 10040115 is stored blue-green-red (0x993333): red 33, green 33, blue 99.
inline constexpr const char* kColorMarca = "333399";

}  // namespace report
