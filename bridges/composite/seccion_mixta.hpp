#pragma once
// The composite (steel-concrete) section record and its reader.
//
// A section record describes HALF of a section that is symmetric about a vertical axis: widths of
// slabs and flanges are half widths, stiffener and bar counts are halved where the data give them
// for the whole section, and the writers double areas and second moments when they report the
// whole section.
//
// Units inside the record: kg, cm, kg/cm2; strains are pure numbers (tension positive,
// compression negative); angles in radians (entered in degrees). Depths (cota, limits, y of the
// width law) are measured DOWNWARDS from the top fibre of the section; horizontal offsets from the
// symmetry axis.
//
// Parts and marks are numbered 1 to 20, in file order.
//
// Section block of the data file, blank-separated fields, "." as decimal separator, cm:
//   *SEC_MIX_<n>                       the head, alone on its line (n: the section number, whole)
//   <parts> [<webs>]                   1 to 20 parts; the number of webs, 2 when absent or unreadable
//   then one line per part, by its material number:
//   2 b/e h angle(degrees) yo xo kind [kind's fields]          "AE" structural-steel plate
//   1 b1 b2 b3 b4 h1 h2 h3 yo xo                               "HO" concrete slab
//   3 bar_area number_of_bars yo                               "RP" reinforcement layer
//   0 kind(16 half, 17 whole) number_of_profiles name          "PR" rolled profile of "IH.PER"
// Further fields of the "AE" kinds (stiffness class / buckling case set by the reader):
//   0, 3, 4, 5   none                                     "CO" / not set
//   1, 7         none                                     "ME" / 'b'
//   2            stiffener count                          "ME" / 'b'
//   6            stiffener count (the horizontal width is multiplied by count/2)   "CO" / not set
//   8, 9, 10     none (anything after the kind is skipped) not set / not set
//   11           buckling case letter                     "ME" / as read
//   12, 13, 14   stiffener count, buckling case letter    "ME" / as read
// The stiffener count is 0 for kinds 0, 1, 3, 4, 5, 7 and 11.
//
// Material numbers and their values, from the deck's materials (modelo_tablero.hpp):
//   0 "PR": FyAcero, GammaAcero, ModuloAcero      1 "HO": FckHormigon, GammaHormigon, Ec (below)
//   2 "AE": FyAcero, GammaAcero, ModuloAcero      3 "RP": FykArmadura, GammaArmadura, ModuloAcero
// Strain limits (compression, tension): "HO" -0.0035, 0.02; "RP" -0.004, 0.01; "PR" -0.05, 0.01;
// "AE" -1.2 fy/E, 5.8 fy/E.
//
// "IH.PER", the rolled-profile table: line pairs, a profile name, then c1 c2 c3 c4 c5 (c1 to c3
// in mm, c4 and c5 taken as they are). It is looked for in the current folder, then in the program
// folder (CarpetaPrograma); data/README.md gives its columns.
//
// Failures end the request: a missing block through cabecera, a bad part count with
// "Error leyendo el número de partes dela sección - linea: <line>", a profile missing from the
// table or a missing table with a message that names both, a malformed number with the I/O error
// of the text file, more than 20 parts with a range error, a measure beyond
// kMedidaMaximaSeccionMixta with medida_fuera_de_rango_parte_mixta's message.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"

inline constexpr int kMaxPartesSeccionMixta = 20;

// Kinds of an "AE" plate that the engine singles out: 1 web; 2 to 4 the flange plates of the
// bottom width. "PR" parts: 16 half profile, 17 whole profile.
inline constexpr int kClaseAlma = 1;
inline constexpr int kClasePerfilMitad = 16;
inline constexpr int kClasePerfilEntero = 17;

// The largest magnitude of a part's measures (cm): widths, thicknesses, depths, heights,
// offsets, bar areas and counts. A deck section is at most a few metres deep and a few tens of
// metres wide, and the section engine cuts concrete into up to 100 slices a centimetre, so a
// larger value (or one that is not a number) is a faulty file, not a section; the readers end the
// request before the engine sizes anything by it.
inline constexpr double kMedidaMaximaSeccionMixta = 5000.0;

// The deeper-than test of the concrete width law: a depth difference not above this counts as
// level (cm).
inline constexpr double kToleranciaCotaHormigon = 1e-8;

struct parte_mixta {
  std::string tipo;           // "AE", "HO", "RP", "PR"
  double resistencia = 0.0;   // fk: fck ("HO"), fy ("AE", "PR"), fyk ("RP"), kg/cm2
  double modulo = 0.0;        // E, kg/cm2
  std::string estado;         // "el" as read; the engine writes "pl", "ab", "fi"
  double gamma = 0.0;         // material factor
  double constante_hormigon_1 = 0.0;  // 2.6 for "HO" (kept, not used)
  double constante_hormigon_2 = 0.0;  // 0.65 for "HO" (kept, not used)
  double espesor = 0.0;  // "AE": width of a flange or thickness of a web as entered
  // Horizontal width: "AE" espesor/cos(angulo) (kind 6: × count/2); "HO" b1; "RP" area of one
  // bar (cm2); "PR" area from the profile table (cm2).
  double ancho = 0.0;
  double b1 = 0.0, b2 = 0.0, b3 = 0.0, b4 = 0.0;  // half widths of a slab; "PR" b1, b2 of the table
  // Vertical extent: "AE" as entered; "HO" e1; "RP" number of bars (a count, not a depth: the
  // layer's bars lie at its cota, see fondo_parte_mixta); "PR" 1.
  double altura = 0.0;
  double e1 = 0.0, e2 = 0.0, e3 = 0.0;  // slab depths; "PR" e1 of the table, e2 from the name
  double cota = 0.0;  // yo: depth of the part's top below the section's top fibre
  double axil = 0.0;     // kg, last stress state
  double momento = 0.0;  // kg·cm about the top fibre, last stress state
  // Depths bounding the ineffective zone of a buckled web; both cota after reading.
  double limite_eficaz_inferior = 0.0;
  double limite_eficaz_superior = 0.0;
  double curvatura_inicial = 0.0;       // 1/cm, accumulated curvature of the part's strain plane
  double deformacion_inicial = 0.0;     // accumulated strain at depth 0 of that plane
  double deformacion_referencia = 0.0;  // strain at which the part carries no stress
  int clase = 0;  // "AE" plate kind; "PR" 16 or 17; 0 for "HO" and "RP"
  char32_t caso_abolladura = U' ';  // 'a', 'b' or 'c'; blank when not set
  double valor_adicional = 0.0;     // stiffener count ("AE" 2, 6, 12 to 14) or profile count ("PR")
  double separacion_rigidizadores = 0.0;  // fraction of the web depth; not set by this reader
  double angulo = 0.0;                      // radians
  double deformacion_limite_traccion = 0.0;
  double deformacion_limite_compresion = 0.0;  // negative
  std::string rigidez;  // "CO" or "ME"; empty when not set
  double desplazamiento = 0.0;  // xo, horizontal offset (cm); 0 for "RP" and "PR"
  double tension_superior = 0.0;  // kg/cm2 at the part's top and bottom
  double tension_inferior = 0.0;
  // "PR": the profile name as read (trimmed), so that a writer names the same profile; empty for
  // the other parts.
  std::string nombre_perfil;
};

// Whether the part is a steel plate of the bottom width: an "AE" plate of kind 2, 3 or 4.
inline bool es_chapa_fondo(const parte_mixta& p) {
  return p.tipo == "AE" && p.clase >= 2 && p.clase <= 4;
}

struct seccion_mixta {
  int n_partes = 0;
  TablaFija<std::uint8_t, 1, kMaxPartesSeccionMixta> activa;  // 1: the part takes part
  TablaFija<parte_mixta, 1, kMaxPartesSeccionMixta> partes;
  double cdg = 0.0;              // cm below the top fibre, active parts
  double area = 0.0;             // cm2 homogenised to structural steel
  double inercia_y = 0.0;        // cm4 about the centroid
  double inercia_z = 0.0;        // about the vertical axis
  double inercia_torsion = 0.0;  // Bredt constant of the closed cell, 0 when none
  double momento_ultimo = 0.0;   // m·t
  double incremento_momento_maximo = 0.0;  // kg·cm, last moment-curvature run
  std::uint8_t tiene_losa_inferior = 0;    // 1 when a concrete part lies deeper than 0.1 cm
  double ancho_losa_superior = 0.0;  // 2·b1 of the last slab with b3 > 0.01 (full width, cm)
  double valor_barra = 0.0;
  double canto = 0.0;  // m; set by the deck model, left alone here
  int n_almas = 2;     // second number of the part-count line; 2 when absent or unreadable
};

// Reads section number n from the data file `archivo` (block "*SEC_MIX_<n>").
void lee_seccion_mixta_tipo(const std::string& archivo, seccion_mixta& seccion, int n);
// Reads the part-count line and the part lines from the file's current line. `bloque`, the
// section's block head, names it in the messages.
void lee_partes_seccion_mixta(seccion_mixta& seccion, TArchivoTexto& f,
                              const std::string& bloque = {});
// "" when every measure of part i lies within ±kMedidaMaximaSeccionMixta; otherwise the message
// that names the measure, its value, the part, the block (when given) and the file (host form):
// "Medida fuera de rango en la parte <i> de la sección: <measure> = <value> (hasta
// ±5000) en el bloque <block> del fichero <file>".
std::string medida_fuera_de_rango_parte_mixta(const parte_mixta& parte, int i,
                                              const std::string& bloque,
                                              const std::string& archivo);
// The material of a part: its code ("AE", "HO", "RP", "PR"), strength, partial factor and
// modulus.
void fija_material_parte_mixta(parte_mixta& parte, const char* tipo, double resistencia,
                               double gamma, double modulo);
// Reads one part line, whole: the part starts as new, so nothing of an earlier part remains.
void lee_parte_seccion_mixta(parte_mixta& parte, TArchivoTexto& f);
// A part as read, before any load: no forces, no accumulated strain plane, no stress-free strain,
// both effective limits at its top depth.
void inicia_estado_parte_mixta(parte_mixta& parte);
// The rest of a concrete ("HO") part line, b1 b2 b3 b4 h1 h2 h3 yo xo, and its end; the
// horizontal width b1, the height h1 and the concrete's strain limits.
void lee_campos_losa_mixta(parte_mixta& parte, TArchivoTexto& f);
// Looks the profile up in "IH.PER" and fills the part by its kind (16 or 17; other kinds leave
// it as it was).
void lee_perfil_ih(const std::string& nombre, parte_mixta& parte);
// The text without its leading and trailing blanks (character 32 only).
std::string quita_blancos_extremos(std::string_view texto);
// The number formed by the trimmed name from its fourth character on ("HEB300" gives 300); 0
// when that is not a number.
double lee_numero_perfil(std::string_view nombre);
// Sets marks 1 to n to 1 (n at most 20).
void activa_partes_iniciales(TablaFija<std::uint8_t, 1, kMaxPartesSeccionMixta>& marcas, int n);
// The path (system form) the profile table is read from: "IH.PER" of the current folder, else of
// the program folder; "" when neither exists.
std::string ruta_tabla_perfiles_ih();

// Concrete modulus of the deck's model (kg/cm2, whole number): 1: 19000 √fck; 2: 14500 √fck;
// 3: 10 · 8500 · ∛(fck/10 + 8); any other model: `modulo_acero`.
double calcula_modulo_hormigon_mixta(int modelo, double fck, double modulo_acero);

// A reinforcement layer ("RP"): its bars lie at their own level, the part's cota, and its area
// is the bar area (ancho) times the number of bars (altura). The number of bars is no height:
// taking it as one would put the layer's force at cota + bars/2 (20 bars at 5 cm below the top
// of a slab would act at 15 cm), so every routine that needs a layer's depth takes its cota.
bool es_capa_armadura(const parte_mixta& parte);
// The depth of a part's lowest fibre (cm): cota + altura, and the cota itself for a
// reinforcement layer.
double fondo_parte_mixta(const parte_mixta& parte);

// Half width of a concrete part at depth y (cm, downwards from the section's top fibre):
// b1 above both t2 = yo + e2 and t3 = yo + e3; the cantilever taper below t3; the inner haunch
// below t2; both below both.
double ancho_hormigon_mixta(const parte_mixta& parte, double y);
