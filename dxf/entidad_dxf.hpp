#pragma once
// The one DXF entity model of the suite and the one writer of its group codes. Every entity a
// drawing writes (the plain entities of the drawing programs, the drawings built from the head
// and tail templates, the CDL translator's) is an EntidadDxf written by an EscritorDxf; the
// writers differ only in the FormatoDxf their files fix and in where their handles come from.
//
// An entity is its common head, then its own groups in order:
//   0 kind, 5 handle, [330 owner, 100 "AcDbEntity"], 8 layer, [6 line type], [48 line-type
//   scale], [62 colour], own groups.
// The bracketed owner and entity marker are written only in a format with subclass markers; the
// line type, its scale and the colour only when the entity carries them (a line type given
// empty is written, as its caller gave it). In a format without
// subclass markers (the plain layout) the own groups of code 100 are dropped too, so one kind's
// groups serve both layouts.
//
// Values: a real is written in the format's fixed form (real_fijo_dxf: the point, exactly its
// decimals, "-" before every negative value); a text as it is (an integer's decimal digits, a
// script's field as read, a number already formatted). Group codes are right-aligned in the
// format's width (0: their digits alone); a group may fix its own width.
//
// Sinks: a text file open for writing (each line through escribe_grupo_dxf, so a failing write
// throws ErrorES with the lines before it written) or a list of lines.

#include <optional>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"

// The number and code forms of one kind of DXF file.
struct FormatoDxf {
  int ancho_codigo = 3;   // group codes right-aligned in this many characters; 0: digits alone
  int ancho_color = 3;    // the width of the colour code 62
  int decimales = 5;      // the decimals of the reals
  bool subclases = true;  // owner, entity marker and the subclass markers (100) written
};

// The plain entities of the drawing programs: no subclass markers, codes in three characters
// but the colour's in four ("  62"), reals with four decimals.
inline constexpr FormatoDxf kFormatoDxfPlano{3, 4, 4, false};
// The drawings built from the head and tail templates: subclass markers, codes in three
// characters, reals with five decimals.
inline constexpr FormatoDxf kFormatoDxfSubclases{3, 3, 5, true};
// The CDL translator: subclass markers, codes as their digits alone. Its values are the script's
// own texts; a real would take five decimals, as in the drawings built from the templates.
inline constexpr FormatoDxf kFormatoDxfGuion{0, 0, 5, true};

// One value of a group: a real (the format's fixed form) or a text written as it is.
struct ValorDxf {
  bool es_real = false;
  double real = 0.0;
  std::string texto;
};
ValorDxf real_dxf(double valor);
ValorDxf texto_dxf(std::string texto);
ValorDxf entero_dxf(long long valor);

struct GrupoDxf {
  int codigo = 0;
  ValorDxf valor;
  int ancho = -1;  // the code's width; -1: the format's
};

// The three coordinates of a point (groups c, c + 10, c + 20).
struct PuntoDxf {
  ValorDxf x, y, z;
};
PuntoDxf punto_dxf(double x, double y, double z);

struct EntidadDxf {
  std::string tipo;                       // "LINE", "CIRCLE" ...
  std::string handle;                     // group 5, as written
  std::string propietario;                // group 330 (formats with subclass markers)
  std::string capa;                       // group 8
  std::optional<std::string> tipo_linea;  // group 6 when present (an empty name too)
  std::string escala_tipo_linea;          // group 48 when not empty
  std::optional<int> color;               // group 62 when present
  std::vector<GrupoDxf> grupos;           // the kind's own groups, subclass markers included

  // The own groups, appended in the order of the calls.
  EntidadDxf& real(int codigo, double valor);
  EntidadDxf& texto(int codigo, std::string valor);
  EntidadDxf& entero(int codigo, long long valor);
  EntidadDxf& valor(int codigo, ValorDxf valor, int ancho = -1);
  EntidadDxf& subclase(std::string marca);  // group 100
  // The point under `codigo`, `codigo` + 10 and `codigo` + 20 (10/20/30, 11/21/31 ...).
  EntidadDxf& punto(int codigo, const PuntoDxf& p);
};

// The kinds whose groups every writer shares; the caller fills the head.
// LINE from `a` to `b`.
EntidadDxf linea_dxf(const PuntoDxf& a, const PuntoDxf& b);
// CIRCLE of centre `c`.
EntidadDxf circulo_dxf(const PuntoDxf& c, ValorDxf radio);
// ARC of centre `c`, angles in degrees counter-clockwise from `inicio` to `fin`.
EntidadDxf arco_dxf(const PuntoDxf& c, ValorDxf radio, ValorDxf inicio, ValorDxf fin);
// POINT at `p`.
EntidadDxf punto_entidad_dxf(const PuntoDxf& p);

// The writer of groups and entities in one format to one sink (which must outlive it).
class EscritorDxf {
 public:
  EscritorDxf(TArchivoTexto& f, const FormatoDxf& formato);
  EscritorDxf(std::vector<std::string>& lineas, const FormatoDxf& formato);

  void grupo(int codigo, const ValorDxf& valor, int ancho = -1);
  void texto(int codigo, const std::string& valor) { grupo(codigo, texto_dxf(valor)); }
  void real(int codigo, double valor) { grupo(codigo, real_dxf(valor)); }
  void entero(int codigo, long long valor) { grupo(codigo, entero_dxf(valor)); }
  void entidad(const EntidadDxf& e);

  // The code and value lines as this writer writes them.
  std::string codigo(int codigo, int ancho = -1) const;
  std::string valor(const ValorDxf& valor) const;

 private:
  TArchivoTexto* archivo_ = nullptr;
  std::vector<std::string>* lineas_ = nullptr;
  FormatoDxf formato_;
};
