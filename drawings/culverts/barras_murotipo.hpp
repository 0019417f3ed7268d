#pragma once
// The bar definitions of a precast type wall: the two files that the setting-out of the
// reinforcement chain reads, and the writer of the wall's bar families.
//
// Files (rewritten by every panel entry of wall n; the footing writer writes the same names
// earlier in the span):
//   - label file      BaseObra + n + "Barra.Aux": per written block the position, ten blanks and
//                     the family's label;
//   - definition file BaseObra + "Med" + n + ".tMp1": "[nro_posi]", the column titles, then per
//                     block "#<p>", the data line of its bar group, one or more tramos (three item
//                     lines and the hook line) and ".".
//
// Layout: the data line is PHI1 in 5, then each after one blank and right-aligned in 20: S1
// (3 decimals), N1, L, CAPAS, SEP_V, "SUP", PHI2, S2, N2, VECES, "CIM", "100" and the two sign
// characters. A not-given real is "-1000.000" after eleven blanks. An item line is its tag ('1' or
// '4') in 5, then "," + item for every item: a point item is x and y in 20 with 3 decimals (40
// characters), a text item is the text right-aligned in 20. The hook line is four reals in 20 with
// 3 decimals, one blank between them. Every fixed number rounds exact halves to even. Lines end
// with CR LF (Windows-1252).
//
// Limits: the outline tables hold points 1 to 150, the stirrup outlines of section E come in
// blocks of 40 points (block j from point 40 j + 1, read to 40 j + 11), so at most three stirrup
// levels fit; the bar arrays hold 10 items. The wall writer refuses larger counts with a memo line
// naming the limit ("Armadura no generada: ... supera el máximo de ...") and leaves both files
// with their heading lines only.

#include <string>
#include <string_view>
#include <vector>

#include "common/archivo_texto.hpp"
#include "drawings/culverts/contornos_murotipo.hpp"
#include "drawings/culverts/datos_murotipo.hpp"

inline constexpr int kPuntosContornoMurotipo = 150;
inline constexpr int kPuntosBloqueCercoMurotipo = 40;
inline constexpr int kMaxNivelesCercosSeccionMurotipo = 3;

// ---- Items and lines of the definition file ----

// A real in 20 with 3 decimals, halves to even.
std::string real_barras_murotipo(double x);
// A point item: x and y as real_barras_murotipo, nothing between them (40 characters).
std::string punto_barras_murotipo(double x, double y);
// A text item: the text right-aligned in 20 (a longer text whole).
std::string texto_barras_murotipo(std::string_view texto);
// The shortest decimal text of v, up to 15 significant digits ("2.5", "0.35", "3").
std::string corto_barras_murotipo(double v);
// The polar text item of a length at direction 0: corto(l) + ">0.00", right-aligned in 20.
std::string polar_barras_murotipo(double l);
// An item line: the tag right-aligned in 5, then "," + item for every item.
std::string linea_items_murotipo(char tag, const std::vector<std::string>& items);
// The constant item line: the tag and "0.00 0.00", "0.00 0.00", "1000.00>0.00", "1000.00 0.00",
// "0.00 0.00".
std::string linea_constante_murotipo(char tag);
// The hook line: start length, start direction, end length, end direction (m, degrees).
std::string linea_patillas_murotipo(double longitud1, double angulo1, double longitud2,
                                    double angulo2);
// The data line of a bar group with its two sign characters ('+' or '-').
std::string linea_datos_murotipo(const grupo_barras_prefabricado& g, char signo1, char signo2);
// The two heading lines of the definition file.
std::string cabecera_titulos_murotipo();   // "[nro_posi]"
std::string cabecera_columnas_murotipo();  // the column titles

// ---- Blocks ----

// One tramo of a block: three item lines and the hook line.
struct TramoBarrasMurotipo {
  std::string linea1;
  std::string linea2;
  std::string linea3;
  std::string patillas;
};

// One position block as written.
struct BloqueBarrasMurotipo {
  int p = 0;
  // The whole label, e.g. "MURO_armadura_prefabricado.armadura_muro_prefabricado.u".
  std::string etiqueta;
  grupo_barras_prefabricado grupo;
  char signo1 = '+';
  char signo2 = '-';
  std::vector<TramoBarrasMurotipo> tramos;
};

// The two files of wall n, created anew and headed. A file that cannot be created gets the warning
// box ("File access error; Asignando Archivo barra.aux" / "... .tmp1") and then ends the request
// with ErrorES (the definitions cannot be written); the other file is closed first.
class ArchivosBarrasMurotipo {
 public:
  explicit ArchivosBarrasMurotipo(int n);
  ~ArchivosBarrasMurotipo();
  ArchivosBarrasMurotipo(const ArchivosBarrasMurotipo&) = delete;
  ArchivosBarrasMurotipo& operator=(const ArchivosBarrasMurotipo&) = delete;

  // The label line, "#p", the data line, the tramos and ".". A failed write throws ErrorES.
  void escribe(const BloqueBarrasMurotipo& bloque);
  // Closes both files (also done by the destructor).
  void cierra();

  TArchivoTexto& etiquetas() { return aux_; }
  TArchivoTexto& definiciones() { return tmp1_; }

 private:
  TArchivoTexto aux_;
  TArchivoTexto tmp1_;
};

// ---- The wall writer ----

// The bar definitions of one panel entry of wall n: the memo line of 26 asterisks, both files
// created anew and headed, then the blocks 1-6 (footing main bars), 20+ (earth face), 30+
// (stirrups), 40+ (horizontal earth-face bars), 45-48 (exterior and counterfort verticals),
// 50-52 (feet and u) and 55-56 (side bars), computed from the outline points of the views drawn
// for the entry. Overwrites dato1..dato3 of `vista_2` and `vista_3` (working storage).
// `vista_5` and `nombre_entrada` are not used. Counts beyond the tables (more than 10 earth-face
// bars, more than three stirrup levels, more stirrup levels than horizontal bars) give a memo line
// naming the limit and no block is written.
void escribe_barras_murotipo(ContornoVistaMurotipo& vista_1, ContornoVistaMurotipo& vista_2,
                             ContornoVistaMurotipo& vista_3, ContornoVistaMurotipo& vista_4,
                             ContornoVistaMurotipo& vista_5, ContornoVistaMurotipo& vista_6,
                             const std::string& nombre_entrada,
                             const datos_muros_ARMADURA_prefabricado& armadura, int n,
                             const geometria_panel_prefabricado& geometria);
