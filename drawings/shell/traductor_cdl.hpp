#pragma once
// The CDL-to-DXF translator: reads a CDL drawing script (one command per line, the command word
// first, then comma-separated fields) into one array per kind of entity, and writes a DXF file
// made of the head of a base DXF file, one entity with AutoCAD 2000 subclass markers per command,
// and the tail of the base file. The entities take handles from 50 up, written in decimal, and
// are owned by the block record "21" of the base file; leaders refer to its object "3A".
// Every drawing line the suite's script writers write is translated, kind by kind in this order:
// LINE, TEXT, CIRCLE, LEADER, ARC, POINT, SPLINE, POLYLINE (an LWPOLYLINE); the frame and comment
// lines (PROMPT, VIEW, REM, AUTO, REDRAW) draw nothing.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "dxf/entidad_dxf.hpp"

// One command: its fields as read (not converted), numbered from 1 (field 0 is only used by the
// splines: the number of the point block they use), and the script line it came from.
// `Clase` only tells the kinds apart.
template <std::size_t N, class Clase>
struct TComandoCdl {
  static constexpr std::size_t kCampos = N;
  std::array<std::string, N + 1> Campo;
  int Linea = 0;
  const std::string& operator[](std::size_t i) const { return Campo[i]; }
  std::string& operator[](std::size_t i) { return Campo[i]; }
};

using Tlinea = TComandoCdl<13, struct ClaseLineaCdl>;
using Ttexto = TComandoCdl<13, struct ClaseTextoCdl>;
using Tcirculo = TComandoCdl<12, struct ClaseCirculoCdl>;
using TLeader = TComandoCdl<14, struct ClaseLeaderCdl>;
using TArco = TComandoCdl<14, struct ClaseArcoCdl>;
using TPoint = TComandoCdl<8, struct ClasePointCdl>;
using TSpline = TComandoCdl<12, struct ClaseSplineCdl>;  // field 0: the point block; fields 1 to 12: the line's fields
// "POLYLINE n , PLNDAT,0.0100,1,1,1,colour,layer,line type,…": field 0 the point block, field 1
// the number of points, 7 to 9 colour, layer and line type; the others are carried and not drawn.
using TPolilinea = TComandoCdl<13, struct ClasePolilineaCdl>;

using TLineaArray = std::vector<Tlinea>;
using TTextoArray = std::vector<Ttexto>;
using TCirculoArray = std::vector<Tcirculo>;
using TLeaderArray = std::vector<TLeader>;
using TArcoArray = std::vector<TArco>;
using TPointArray = std::vector<TPoint>;
using TSplineArray = std::vector<TSpline>;  // from 1; entry 0 stays empty
using TPolilineaArray = std::vector<TPolilinea>;  // from 1; entry 0 stays empty

struct TVector {
  std::string x, y;
};
using TVectorArray = std::vector<TVector>;       // the points of one block as read, from 1
using TArrayArray = std::vector<TVectorArray>;  // all the blocks, from 1

// A command the translator cannot write: a colour or line-type field that is not an integer, a
// line-type code outside 0 to 4, a command line with more fields than its kind holds, or a spline
// or polyline whose number of points is not a whole number of at least 1 or is more than its
// point block holds. The message names the script and the line.
class ErrorFormatoCdl : public ErrorPeticion {
 public:
  ErrorFormatoCdl(const std::string& archivo, int linea, const std::string& motivo);
  int linea() const { return linea_; }

 private:
  int linea_;
};

// The script as the readers walk it: its lines and a position (line, character).
class TGuionCdl {
 public:
  // Reads every line of `f` (open for reading) and places the position at the start.
  void carga(TArchivoTexto& f);
  void reinicia() { fila_ = 0, col_ = 0; }
  bool fin_archivo() const;
  bool fin_linea() const;
  int numero_linea() const { return static_cast<int>(fila_) + 1; }
  const std::string& nombre() const { return nombre_; }

 private:
  friend std::string lee_palabra_cdl(TGuionCdl& g);
  friend std::string lee_campo_cdl(TGuionCdl& g, bool& fin_de_linea);
  friend void salta_linea_cdl(TGuionCdl& g);
  std::string nombre_;
  std::vector<std::string> lineas_;
  std::size_t fila_ = 0, col_ = 0;
};

// The word reader: skips lines until one begins with a character from "A" to "z" (codes 65 to
// 122) and collects the characters in that range; the character after the word is consumed
// (unless the word ends the line). At the end of the file: "".
std::string lee_palabra_cdl(TGuionCdl& g);
// The field reader: characters up to a comma (consumed), the end of the line or of the file;
// between a pair of quote marks (double quote or backquote, either closes) they are taken
// literally, commas included, and the marks are dropped. `fin_de_linea`: the field ended the line
// or the file.
std::string lee_campo_cdl(TGuionCdl& g, bool& fin_de_linea);
// Skips the rest of the current line and its break.
void salta_linea_cdl(TGuionCdl& g);

// The per-kind readers: two passes over the script; the first counts the lines whose word is the
// kind's keyword (exactly), the second reads their fields. Throws ErrorFormatoCdl for a line with
// more fields than the kind holds.
void lee_entidades_cdl(TGuionCdl& g, TLineaArray& lineas);  // "LINE"
void lee_entidades_cdl(TGuionCdl& g, TTextoArray& textos);      // "TEXT"
void lee_entidades_cdl(TGuionCdl& g, TCirculoArray& circulos);  // "CIRCLE" (first word only)
void lee_entidades_cdl(TGuionCdl& g, TLeaderArray& directrices);  // "LEADER"
void lee_entidades_cdl(TGuionCdl& g, TArcoArray& arcos);          // "ARC"
void lee_entidades_cdl(TGuionCdl& g, TPointArray& puntos);    // "POINT"
// The point blocks ("ARRAY" lines, each followed by "x,y" lines up to "}") and the splines and
// polylines that use them (each the last block read before it). A block keeps the points read, at
// most as many as the largest number of points a SPLINE (third field) or POLYLINE (first field)
// line names.
void lee_entidades_cdl(TGuionCdl& g, TArrayArray& bloques, TSplineArray& splines,
                       TPolilineaArray& polilineas);

// Every kind of a script, each read by its reader above.
struct EntidadesCdl {
  TLineaArray lineas;
  TTextoArray textos;
  TCirculoArray circulos;
  TLeaderArray directrices;
  TArcoArray arcos;
  TPointArray puntos;
  TArrayArray bloques;
  TSplineArray splines;
  TPolilineaArray polilineas;
};
void lee_entidades_cdl(TGuionCdl& g, EntidadesCdl& e);

// The DXF colour of a CDL colour code (0 for an unknown code).
int color_dxf_cdl(int codigo);
// The DXF line type of a CDL line-type code; "" outside 0 to 4.
std::string tipo_linea_dxf_cdl(int codigo);

// The entity of one command, with `manejador` as its handle, in the suite's one entity model: the
// fields go into the groups as read (text values), the colour and line-type codes turned into
// their DXF values. Throws ErrorFormatoCdl for a field it cannot turn (and for a spline or
// polyline whose points are not in its block).
EntidadDxf entidad_dxf_cdl(const TGuionCdl& g, const Tlinea& e, int manejador);
EntidadDxf entidad_dxf_cdl(const TGuionCdl& g, const Ttexto& e, int manejador);
EntidadDxf entidad_dxf_cdl(const TGuionCdl& g, const Tcirculo& e, int manejador);
EntidadDxf entidad_dxf_cdl(const TGuionCdl& g, const TLeader& e, int manejador);
EntidadDxf entidad_dxf_cdl(const TGuionCdl& g, const TArco& e, int manejador);
EntidadDxf entidad_dxf_cdl(const TGuionCdl& g, const TPoint& e, int manejador);
EntidadDxf entidad_dxf_cdl(const TGuionCdl& g, const TSpline& e, const TArrayArray& bloques,
                           int manejador);
EntidadDxf entidad_dxf_cdl(const TGuionCdl& g, const TPolilinea& e, const TArrayArray& bloques,
                           int manejador);

// The per-kind writers: every element of the array as one DXF entity (entidad_dxf_cdl) written
// in the format kFormatoDxfGuion, each taking `manejador` as its handle, which then grows by one.
void escribe_entidades_dxf_cdl(TArchivoTexto& f, const TGuionCdl& g, const TLineaArray& a, int& manejador);
void escribe_entidades_dxf_cdl(TArchivoTexto& f, const TGuionCdl& g, const TTextoArray& a, int& manejador);
void escribe_entidades_dxf_cdl(TArchivoTexto& f, const TGuionCdl& g, const TCirculoArray& a,
                               int& manejador);
void escribe_entidades_dxf_cdl(TArchivoTexto& f, const TGuionCdl& g, const TLeaderArray& a,
                               int& manejador);
void escribe_entidades_dxf_cdl(TArchivoTexto& f, const TGuionCdl& g, const TArcoArray& a, int& manejador);
void escribe_entidades_dxf_cdl(TArchivoTexto& f, const TGuionCdl& g, const TPointArray& a,
                               int& manejador);
void escribe_entidades_dxf_cdl(TArchivoTexto& f, const TGuionCdl& g, const TSplineArray& a,
                               const TArrayArray& bloques, int& manejador);
// A polyline as an LWPOLYLINE through the first n points of its block (n its first field; a
// polyline of one point is a single vertex), blanks around the numbers dropped.
void escribe_entidades_dxf_cdl(TArchivoTexto& f, const TGuionCdl& g, const TPolilineaArray& a,
                               const TArrayArray& bloques, int& manejador);

// The marker lines of the base file.
inline constexpr const char* kFinSeccionInicialCdl = "Fin seccion inicial";
inline constexpr const char* kComienzoSeccionFinalCdl = "Comienzo seccion final";
// The base DXF file's name, in the translator's start folder.
inline constexpr const char* kArchivoBaseCdl = "baseDxf.dxf";

// Translates one script: `cdl` open for reading, `dxf` open for writing, `base` assigned (it is
// opened here). Throws ErrorES for an input/output failure (base file missing included) and
// ErrorFormatoCdl for a command it cannot write.
void convierte_cdl_a_dxf(TArchivoTexto& cdl, TArchivoTexto& dxf, TArchivoTexto& base);

// The result texts of one file.
inline constexpr const char* kTraduccionCorrecta = "El archivo ha sido traducido correctamente";
inline constexpr const char* kErrorCreandoDxf =
    "Error al crear el archivo DXF, es posible que se encuentre en uso";

// The result of translating one file: state 0 (done) or 1 (failed), and the text that tells it.
struct ResultadoCdl {
  std::string ArchivoCdl;
  std::string ArchivoDxf;
  int Estado = 0;
  std::string Texto;
};
// The DXF name of a script: its extension changed to ".dxf".
std::string archivo_dxf_de_cdl(const std::string& archivo_cdl);
// Translates each script in order into its ".dxf" beside it, with the base file `archivo_base`;
// a failing file gets state 1 (its files closed) and the next one goes on.
std::vector<ResultadoCdl> traduce_archivos_cdl(const std::vector<std::string>& archivos_cdl,
                                               const std::string& archivo_base);
