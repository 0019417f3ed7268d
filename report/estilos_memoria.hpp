#pragma once
// The report's paragraph styles and page margins, read from the styles file of the installation
// ("Estilos_Memoria_RUD.ini") before the report document is built, and the fixed set of styles
// used when the file's style values can't be used.
//
// Units and values:
//  - margins and indents in centimetres; font sizes in whole points;
//  - bold and italic 1 or 0; alignment 0 left, 1 right, 2 centred, 3 justified;
//  - base style: the number of the word processor's built-in style the style is based on: -1
//    normal, -2 -3 -4 headings 1 to 3, -7 to -10 headings 6 to 9, -20 -21 -22 table-of-contents
//    levels 1 to 3. It comes from the style's name, never from the file; that of "Normal" is never
//    applied.
//
// The styles file: sections of "key=value" lines. A section is a block of lines that starts at a
// line holding its name between square brackets anywhere in it (without regard to case) and ends
// at the first empty line; a later line naming the same section starts another block of it. Lines
// without "=" are skipped. The key is the text before the first "=" (case and blanks count); the
// value loses every "[" and "]" and is cut at commas into pieces (no trimming, empty pieces kept;
// an empty value is an empty list). Section "PORTADA DOCUMENTO" and "CUERPO DOCUMENTO" hold the
// margins ("MargenIzq", "MargenDer", "MargenSup", "MargenInf"); one section per style name holds
// "Fuente", "Tamaño", "Estilos" (NEGRITA, CURSIVA), "Alineacion" (IZQUIERDA, DERECHA, CENTRADA,
// JUSTIFICADA), "SangriaIzq" and "SangriaDer". Only the first piece of a value counts, except for
// "Estilos". A key missing from a style's section leaves the value of the style read before it.
//
// Failures: a file that can't be opened throws ErrorES (nothing is read); a size that is not a
// whole number ends the reading with the switch at 0 (the caller then uses the fixed set); a margin
// or an indent that is not a number takes its default (margins below, indents 0).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TArchivoTexto;

// One paragraph style of the report.
struct TStylesReg {
  std::string nombre;  // name in the document, e.g. "ST_TITULO_1"
  std::string fuente;  // font name
  std::int32_t tamano = 0;
  std::int32_t negrita = 0;
  std::int32_t cursiva = 0;
  std::int32_t alineacion = 0;
  double sangria_izq = 0.0;
  double sangria_der = 0.0;
  std::int32_t estilo_base = -1;
  bool operator==(const TStylesReg&) const = default;
};

using TVectStyles = std::vector<TStylesReg>;

// The styles of a complete reading and of the fixed set.
inline constexpr int kNumeroEstilosMemoria = 28;

// The file's name; the document looks for it beside the executable when no file is given.
inline constexpr const char* kArchivoEstilosMemoria = "Estilos_Memoria_RUD.ini";

// Page margins of the cover section and of the body sections, with their defaults.
struct TMargenesMemoria {
  double portada_sup = 3.0;
  double portada_izq = 4.75;
  double portada_inf = 3.0;
  double portada_der = 2.0;
  double cuerpo_sup = 3.0;
  double cuerpo_izq = 6.0;
  double cuerpo_inf = 3.0;
  double cuerpo_der = 2.0;
  bool operator==(const TMargenesMemoria&) const = default;
};

// The style array of the report and the switch telling whether it was read (1) or not (0); the
// reader fills them (passed as its outputs) and the document assembly uses them.
extern TVectStyles EstilosMemoria;
extern std::uint8_t EstilosMemoriaLeidos;
// Both back to empty and 0 (tests).
void reinicia_estilos_memoria();

// One key lookup: `f` is assigned to the styles file and reopened from its first line. `encontrada`
// is 1 when the key is in a block of the section (even with an empty value), else 0 and `piezas`
// empty. A file that can't be opened throws ErrorES.
void lee_clave_ini(TArchivoTexto& f, std::string_view seccion, std::string_view clave,
                   std::uint8_t& encontrada, std::vector<std::string>& piezas);

// Reads the margins and the 28 styles of the file. `leido` is 1 when the style list was read to
// its end; 0 when a size was not a whole number, with `estilos` holding the styles appended before
// it. Styles are appended in the file's order: "ST_TITULO_MEMORIA", "ST_SUBTITULO_MEMORIA",
// "ST_TIPO_PROYECTO", "ST_ANEJOYMEMORIA", "ST_INFO_PORTADA", "ST_ENCABEZADO", "ST_PIE",
// "ST_TITULO_1" to "_3", "ST_CUERPO", "ST_LISTADO", "ST_ANEJO_1" to "_3", the eight figure styles
// ("ST_FIGURAS_1" to "_4", "ST_FIG_ANE_1" to "_4", all from the section "ST_FIGURAS"),
// "ST_FECHA_Y_LOGO", "ST_TDC_1" to "_3", "Normal".
void LeeEstilos(const std::string& archivo, TVectStyles& estilos, std::uint8_t& leido,
                TMargenesMemoria& margenes);

// Fills one record (the argument order is the one the fixed set is written in).
void CreaEstilo(std::string_view nombre, std::string_view fuente, TStylesReg& estilo,
                std::int32_t estilo_base, double sangria_der, double sangria_izq,
                std::int32_t alineacion, std::int32_t cursiva, std::int32_t negrita,
                std::int32_t tamano);

// Replaces the array by the fixed set of 28 styles (the margins are not touched).
void asigna_estilos_fijos(TVectStyles& estilos);

// The default styles file: the executable's folder and kArchivoEstilosMemoria.
std::string archivo_estilos_por_defecto();
