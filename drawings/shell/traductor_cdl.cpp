/*
 * Turns drawing scripts of comma-separated commands into DXF files, one script after another. A
 * script is loaded whole into memory, then walked again for each kind of command by readers that
 * rewind it and keep the fields as text. The DXF goes out in sequence: the base file's head with
 * the script's missing layers added, the entities kind by kind, then the base file's tail. One
 * handle counter passes by reference through all the writers, and the script object travels with
 * it so that an error can name file and line. Splines and polylines also need the point blocks
 * read together with them.
 */
#include "drawings/shell/traductor_cdl.hpp"

#include <algorithm>
#include <set>
#include <type_traits>

#include "common/bloques_clave.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"

namespace {

// Digits, the minus sign, blanks and "}" (code 125) fall outside the range, so point lines and
// block ends are never taken for command words. The few signs between "Z" and "a", such as the
// underscore, fall inside it.
bool es_letra_cdl(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 65 && u <= 122;
}

// The integer of a colour, line-type or count field (blanks at both ends allowed).
int entero_campo_cdl(const TGuionCdl& g, int linea, const std::string& campo, const char* que) {
  // A conversion failure is rethrown as a format error, because only here are the script line and
  // the field's role (`que`) known; traduce_archivos_cdl then shows that text to the user.
  int valor = 0;
  try {
    valor = convierte_entero_sistema(campo);
  } catch (const ErrorConversion&) {
    throw ErrorFormatoCdl(g.nombre(), linea, std::string(que) + " no válido: '" + campo + "'");
  }
  return valor;
}

// Only a field that is not an integer fails here; an integer with no entry in the colour table
// becomes 0.
int color_cdl(const TGuionCdl& g, int linea, const std::string& campo) {
  return color_dxf_cdl(entero_campo_cdl(g, linea, campo, "Color"));
}

// Stricter than the colour: an integer outside the table comes back as "" and is refused, so no
// entity is written with an empty line type.
std::string tipo_linea_cdl(const TGuionCdl& g, int linea, const std::string& campo) {
  const std::string tipo = tipo_linea_dxf_cdl(entero_campo_cdl(g, linea, campo, "Tipo de línea"));
  if (tipo.empty()) throw ErrorFormatoCdl(g.nombre(), linea, "Tipo de línea no válido: '" + campo + "'");
  return tipo;
}

// The head every entity shares: handle, the base file's block record as owner, layer; the line
// type and colour when the kind carries them.
EntidadDxf& cabeza_cdl(EntidadDxf& e, int manejador, const std::string& capa) {
  // The handle is written as decimal digits. The entity is changed in place and returned by
  // reference, so it must outlive the call.
  e.handle = std::to_string(manejador);
  e.propietario = "21";
  e.capa = capa;
  return e;
}

// For the kinds whose commands carry a line type and colour; points use the shorter form and leave
// both unset here.
EntidadDxf& cabeza_cdl(EntidadDxf& e, int manejador, const std::string& capa,
                       const std::string& tipo_linea, int color) {
  cabeza_cdl(e, manejador, capa);
  e.tipo_linea = tipo_linea;
  e.color = color;
  return e;
}

// A point of three fields as read.
PuntoDxf punto_cdl(const std::string& x, const std::string& y, const std::string& z) {
  return {texto_dxf(x), texto_dxf(y), texto_dxf(z)};
}

// One keyword's two passes. `ajusta` turns each field as read into the stored text.
template <class Elemento, class Ajuste>
void lee_clave_cdl(TGuionCdl& g, const std::string& clave, std::vector<Elemento>& a, Ajuste ajusta) {
  // Both passes must step through the script in the same way, word then rest of line, or the count
  // would not match the elements filled.
  g.reinicia();
  std::size_t n = 0;
  while (!g.fin_archivo()) {
    const std::string palabra = lee_palabra_cdl(g);
    // The whole word must match, so a longer word that merely begins with the keyword is not
    // counted.
    if (palabra == clave) ++n;
    salta_linea_cdl(g);
  }
  // Replaces whatever the array held. The size is final from here on, so the reference taken below
  // stays valid while its fields are read.
  a.assign(n, Elemento{});
  g.reinicia();
  std::size_t k = 0;
  // Stops as soon as the last counted command is read, without walking the rest of the script.
  while (!g.fin_archivo() && k < n) {
    const std::string palabra = lee_palabra_cdl(g);
    if (palabra == clave) {
      Elemento& e = a[k++];
      e.Linea = g.numero_linea();
      // Fields count from 1, and those a short line lacks stay empty. A comma ending the line adds
      // one more empty field, except on the script's last line, where the end-of-file test stops
      // the loop first.
      for (std::size_t i = 1;; ++i) {
        bool fin = false;
        std::string campo = lee_campo_cdl(g, fin);
        // Tested before storing, since index kCampos + 1 lies outside the array. A LINE holds 13
        // fields, so its 14th throws.
        if (i > Elemento::kCampos) {
          throw ErrorFormatoCdl(g.nombre(), e.Linea,
                                "La orden " + clave + " tiene más de " +
                                    std::to_string(Elemento::kCampos) + " campos");
        }
        e[i] = ajusta(campo);
        if (fin || g.fin_archivo()) break;
      }
    }
    salta_linea_cdl(g);
  }
}

// For the kinds that keep their fields whole, blanks included.
std::string tal_cual(std::string campo) { return campo; }

// CIRCLE fields: the first blank-separated word ("x" for an empty field).
std::string primera_palabra(const std::string& campo) {
  int n = 0;
  TCampos campos;
  separa_campos(campo, ' ', n, campos);
  return campos[1];
}

// A number of a point line without the blanks that align it.
std::string recorta_blancos_cdl(const std::string& s) {
  // Removes blanks only, not tabs. For " 12.5 " the first kept index is 1 and the last is 4, so 4
  // characters remain; a field of blanks alone gives "".
  const auto i = s.find_first_not_of(' ');
  if (i == std::string::npos) return std::string();
  return s.substr(i, s.find_last_not_of(' ') - i + 1);
}

// The first n points of a spline's or polyline's block (n the count field `cuenta`), as a block
// from 1: a count below 1 or beyond the points the block holds (no ARRAY before the line, a block
// cut short) cannot be drawn.
template <class Comando>
TVectorArray puntos_bloque_cdl(const TGuionCdl& g, const Comando& e, const std::string& cuenta,
                               const char* clave, const TArrayArray& bloques) {
  // The count is converted again here, from the stored field, so that the error carries the
  // command's own line.
  const int n = entero_campo_cdl(g, e.Linea, cuenta, "Número de puntos");
  if (n < 1) {
    throw ErrorFormatoCdl(g.nombre(), e.Linea,
                          "Número de puntos no válido: '" + recorta_blancos_cdl(cuenta) + "'");
  }
  // Field 0 was filled by the reader with a decimal block number, not by the script, so it always
  // converts. It is 0 when no ARRAY came before the command.
  const std::size_t b = static_cast<std::size_t>(std::stoul(e[0]));
  // Each block starts with an unused entry 0, so its size is at least 1 and the subtraction cannot
  // wrap. Block 0 holds only that entry, which makes `hay` 0 and any count too large.
  const std::size_t hay = b < bloques.size() ? bloques[b].size() - 1 : 0;
  if (static_cast<std::size_t>(n) > hay) {
    throw ErrorFormatoCdl(g.nombre(), e.Linea,
                          std::string("La orden ") + clave + " pide " + std::to_string(n) +
                              " puntos y su bloque ARRAY tiene " + std::to_string(hay));
  }
  // Copies entries 0 to n, keeping the numbering from 1: for n = 3 the result has 4 entries and
  // points 1 to 3 are the real ones.
  return TVectorArray(bloques[b].begin(), bloques[b].begin() + n + 1);
}

}  // namespace

// The message is complete here, with path, line and reason, so a catcher can show what() as it
// stands.
ErrorFormatoCdl::ErrorFormatoCdl(const std::string& archivo, int linea, const std::string& motivo)
    : ErrorPeticion("Error en " + ruta_pantalla(archivo) + ", línea " + std::to_string(linea) +
                    ": " + motivo),
      linea_(linea) {}

void TGuionCdl::carga(TArchivoTexto& f) {
  // The name is copied because error messages need it long after the file has been read.
  nombre_ = f.nombre();
  lineas_.clear();
  while (!f.fin_archivo()) lineas_.push_back(f.lee_linea());
  reinicia();
}

bool TGuionCdl::fin_archivo() const {
  // Already true at the end of the last line, before that line is skipped. The readers depend on
  // this to stop after the last field, and an empty last line counts as the end too.
  return fila_ >= lineas_.size() || (fila_ + 1 == lineas_.size() && col_ >= lineas_[fila_].size());
}

bool TGuionCdl::fin_linea() const { return fila_ >= lineas_.size() || col_ >= lineas_[fila_].size(); }

std::string lee_palabra_cdl(TGuionCdl& g) {
  // To the next line that begins with a letter (a line is looked at from its start).
  if (g.col_ > 0) salta_linea_cdl(g);
  // Passes over empty lines, point lines and block ends. The column is 0 here, so moving the row
  // alone is enough.
  while (g.fila_ < g.lineas_.size() &&
         (g.lineas_[g.fila_].empty() || !es_letra_cdl(g.lineas_[g.fila_][0]))) {
    ++g.fila_;
  }
  if (g.fila_ >= g.lineas_.size()) return "";
  const std::string& l = g.lineas_[g.fila_];
  std::size_t fin = 0;
  while (fin < l.size() && es_letra_cdl(l[fin])) ++fin;
  g.col_ = std::min(fin + 1, l.size());
  return l.substr(0, fin);
}

std::string lee_campo_cdl(TGuionCdl& g, bool& fin_de_linea) {
  std::string campo;
  // Stays true unless a comma ends the field, so running out of line or of script reports the
  // same.
  fin_de_linea = true;
  if (g.fila_ >= g.lineas_.size()) return campo;
  const std::string& l = g.lineas_[g.fila_];
  // Serves only as an "inside quotes" flag, since either mark closes the other. From "A,B",2 the
  // first field is A,B without its marks. An unclosed quote ends with the line.
  char comilla = 0;
  while (g.col_ < l.size()) {
    const char c = l[g.col_++];
    if (comilla) {
      if (c == '"' || c == '`') comilla = 0;
      else campo += c;
    } else if (c == '"' || c == '`') {
      comilla = c;
    } else if (c == ',') {
      fin_de_linea = false;
      return campo;
    } else {
      campo += c;
    }
  }
  return campo;
}

// Does not move past the end, so extra calls are harmless. Resetting the column matters:
// lee_palabra_cdl takes a column above 0 as a line already used and skips it.
void salta_linea_cdl(TGuionCdl& g) {
  if (g.fila_ < g.lineas_.size()) ++g.fila_;
  g.col_ = 0;
}

void lee_entidades_cdl(TGuionCdl& g, TLineaArray& a) { lee_clave_cdl(g, "LINE", a, tal_cual); }
void lee_entidades_cdl(TGuionCdl& g, TTextoArray& a) { lee_clave_cdl(g, "TEXT", a, tal_cual); }
void lee_entidades_cdl(TGuionCdl& g, TCirculoArray& a) {
  lee_clave_cdl(g, "CIRCLE", a, primera_palabra);
}
void lee_entidades_cdl(TGuionCdl& g, TLeaderArray& a) { lee_clave_cdl(g, "LEADER", a, tal_cual); }
void lee_entidades_cdl(TGuionCdl& g, TArcoArray& a) { lee_clave_cdl(g, "ARC", a, tal_cual); }
void lee_entidades_cdl(TGuionCdl& g, TPointArray& a) { lee_clave_cdl(g, "POINT", a, tal_cual); }

void lee_entidades_cdl(TGuionCdl& g, TArrayArray& bloques, TSplineArray& splines,
                       TPolilineaArray& polilineas) {
  // First pass: blocks, splines, polylines and the largest number of points they name.
  g.reinicia();
  std::size_t n_bloques = 0, n_splines = 0, n_polilineas = 0;
  // Starts at 0, so negative counts do not affect it here; they are refused when the entity is
  // built.
  int mayor = 0;
  while (!g.fin_archivo()) {
    const std::string palabra = lee_palabra_cdl(g);
    if (palabra == "ARRAY") {
      ++n_bloques;
    } else if (palabra == "SPLINE" || palabra == "POLYLINE") {
      // The count: a spline's third field, a polyline's first.
      const bool es_spline = palabra == "SPLINE";
      (es_spline ? n_splines : n_polilineas)++;
      const int linea = g.numero_linea();
      bool fin = false;
      std::string campo;
      for (int i = 1; i <= (es_spline ? 3 : 1); ++i) {
        // Once the line has ended the missing fields count as empty, so a SPLINE with two fields
        // hands an empty count to the conversion.
        campo = fin ? std::string() : lee_campo_cdl(g, fin);
      }
      // Converting here means a count that is not an integer stops the reading before any table is
      // filled.
      mayor = std::max(mayor, entero_campo_cdl(g, linea, campo, "Número de puntos"));
    }
    salta_linea_cdl(g);
  }
  // The blocks keep the points they hold, not the largest count each: a wrong count cannot make
  // the tables grow.
  bloques.assign(n_bloques + 1, TVectorArray(1));
  // One extra entry at the front lets numbering start at 1 and leaves 0 free to mean "no block
  // before this command".
  splines.assign(n_splines + 1, TSpline{});
  polilineas.assign(n_polilineas + 1, TPolilinea{});
  // Second pass.
  g.reinicia();
  // Each index is the next entry to fill, so `bloque - 1` is the block read last.
  std::size_t bloque = 1, spline = 1, polilinea = 1;
  // Same field rules as lee_clave_cdl, and the position must be just after the command word. Field
  // 0 is left alone, as the caller sets it.
  const auto lee_campos = [&g](auto& e, const char* clave) {
    using Elemento = std::remove_reference_t<decltype(e)>;
    e.Linea = g.numero_linea();
    for (std::size_t i = 1;; ++i) {
      bool fin = false;
      std::string campo = lee_campo_cdl(g, fin);
      if (i > Elemento::kCampos) {
        throw ErrorFormatoCdl(g.nombre(), e.Linea,
                              std::string("La orden ") + clave + " tiene más de " +
                                  std::to_string(Elemento::kCampos) + " campos");
      }
      e[i] = std::move(campo);
      if (fin || g.fin_archivo()) break;
    }
  };
  while (!g.fin_archivo()) {
    const std::string palabra = lee_palabra_cdl(g);
    if (palabra == "ARRAY" && bloque <= n_bloques) {
      salta_linea_cdl(g);
      // Reads at most `mayor` points. With a largest count of 3 and a block of 5 points, the other
      // two lines and the "}" are left for lee_palabra_cdl, which passes over them because they do
      // not begin with a letter.
      for (int j = 1; j <= mayor && !g.fin_archivo(); ++j) {
        bool fin = false;
        std::string x = lee_campo_cdl(g, fin);
        // Leaves the position after the "}", at a column above 0, so the next word search moves on
        // to the following line.
        if (x == "}") break;
        // A point line without a comma gives an empty y. Further fields on the line are dropped
        // when the line is skipped.
        std::string y = lee_campo_cdl(g, fin);
        bloques[bloque].push_back(TVector{std::move(x), std::move(y)});
        salta_linea_cdl(g);
      }
      // Advances even for a block without points, keeping block numbers in step with the ARRAY
      // lines.
      ++bloque;
      continue;  // the position is at a point line's end or the next line's start
    }
    if (palabra == "SPLINE" && spline <= n_splines) {
      TSpline& s = splines[spline++];
      // Ties the spline to the nearest block above it: after two ARRAY blocks `bloque` is 3, so
      // the spline stores "2".
      s[0] = std::to_string(bloque - 1);
      lee_campos(s, "SPLINE");
    } else if (palabra == "POLYLINE" && polilinea <= n_polilineas) {
      TPolilinea& p = polilineas[polilinea++];
      p[0] = std::to_string(bloque - 1);
      lee_campos(p, "POLYLINE");
    }
    salta_linea_cdl(g);
  }
}

// Codes 9 to 14 have no entry and fall to the default, giving the same 0 as code 0.
int color_dxf_cdl(int codigo) {
  switch (codigo) {
    case 0: return 0;
    case 1: return 3;
    case 2: return 1;
    case 3: return 44;
    case 4: return 2;
    case 5: return 4;
    case 6: return 6;
    case 7: return 251;
    case 8: return 5;
    case 15: return 7;
    default: return 0;
  }
}

// The empty result is the signal tipo_linea_cdl turns into an error, so a new code needs its own
// case here.
std::string tipo_linea_dxf_cdl(int codigo) {
  switch (codigo) {
    case 0:
    case 1: return "Continuous";
    case 2: return "DASHED";
    case 3: return "CENTER";
    case 4: return "PHANTOM";
    default: return "";
  }
}

// Fields 1 to 3 and 4 to 6 are the two end points, 7 the colour, 8 the layer and 9 the line type.
// The codes are checked before the entity is built.
EntidadDxf entidad_dxf_cdl(const TGuionCdl& g, const Tlinea& e, int manejador) {
  const std::string tipo = tipo_linea_cdl(g, e.Linea, e[9]);
  const int color = color_cdl(g, e.Linea, e[7]);
  EntidadDxf d = linea_dxf(punto_cdl(e[1], e[2], e[3]), punto_cdl(e[4], e[5], e[6]));
  cabeza_cdl(d, manejador, e[8], tipo, color);
  return d;
}

// No line type is taken from the command; it is fixed as continuous. Fields 1 and 2 are the
// position, 3 the string, 4 the rotation (group 50) and 5 the height (group 40).
EntidadDxf entidad_dxf_cdl(const TGuionCdl& g, const Ttexto& e, int manejador) {
  const int color = color_cdl(g, e.Linea, e[8]);
  EntidadDxf d;
  d.tipo = "TEXT";
  cabeza_cdl(d, manejador, e[9], "Continuous", color);
  d.subclase("AcDbText").texto(10, e[1]).texto(20, e[2]).texto(1, e[3]);
  // DXF puts the AcDbText marker twice in a TEXT entity, so the second one is not a repetition to
  // remove.
  d.texto(40, e[5]).texto(50, e[4]).subclase("AcDbText");
  return d;
}

// Fields 1 to 3 are the centre, 4 the radius, 6 the colour, 7 the layer and 8 the line type; field
// 5 is not used.
EntidadDxf entidad_dxf_cdl(const TGuionCdl& g, const Tcirculo& e, int manejador) {
  const std::string tipo = tipo_linea_cdl(g, e.Linea, e[8]);
  const int color = color_cdl(g, e.Linea, e[6]);
  EntidadDxf d = circulo_dxf(punto_cdl(e[1], e[2], e[3]), texto_dxf(e[4]));
  cabeza_cdl(d, manejador, e[7], tipo, color);
  return d;
}

EntidadDxf entidad_dxf_cdl(const TGuionCdl& g, const TLeader& e, int manejador) {
  const std::string tipo = tipo_linea_cdl(g, e.Linea, e[10]);
  const int color = color_cdl(g, e.Linea, e[8]);
  EntidadDxf d;
  d.tipo = "LEADER";
  cabeza_cdl(d, manejador, e[9], tipo, color);
  d.subclase("AcDbLeader").texto(3, "Standard");
  // Group 76 is the number of vertices and must agree with the two points added below.
  d.texto(73, "3").texto(74, "0").texto(75, "1").texto(76, "2");
  // The vertices: the command's second point, then its first.
  d.punto(10, punto_cdl(e[3], e[4], "0.0")).punto(10, punto_cdl(e[1], e[2], "0.0"));
  d.texto(340, "3A");
  return d;
}

EntidadDxf entidad_dxf_cdl(const TGuionCdl& g, const TArco& e, int manejador) {
  const std::string tipo = tipo_linea_cdl(g, e.Linea, e[10]);
  const int color = color_cdl(g, e.Linea, e[8]);
  EntidadDxf d =
      arco_dxf(punto_cdl(e[1], e[2], e[3]), texto_dxf(e[4]), texto_dxf(e[5]), texto_dxf(e[6]));
  cabeza_cdl(d, manejador, e[9], tipo, color);
  return d;
}

// The layer goes through an integer, so " 7 " becomes "7". capas_guion_cdl converts it the same
// way; if only one of them changed, a point could lie on a layer that is not defined.
EntidadDxf entidad_dxf_cdl(const TGuionCdl& g, const TPoint& e, int manejador) {
  const std::string capa = std::to_string(entero_campo_cdl(g, e.Linea, e[5], "Capa"));
  EntidadDxf d = punto_entidad_dxf(punto_cdl(e[1], e[2], e[3]));
  cabeza_cdl(d, manejador, capa);
  return d;
}

EntidadDxf entidad_dxf_cdl(const TGuionCdl& g, const TSpline& e, const TArrayArray& bloques,
                           int manejador) {
  const std::string tipo = tipo_linea_cdl(g, e.Linea, e[8]);
  const int color = color_cdl(g, e.Linea, e[6]);
  const TVectorArray bloque = puntos_bloque_cdl(g, e, e[3], "SPLINE", bloques);
  EntidadDxf d;
  d.tipo = "SPLINE";
  cabeza_cdl(d, manejador, e[7], tipo, color);
  d.subclase("AcDbSpline").texto(210, "0.0").texto(220, "0.0").texto(230, "1.0");
  // Groups 72 and 73 declare no knots and no control points: the curve is given only by its fit
  // points, whose number is group 74. That field was already checked by puntos_bloque_cdl, so it
  // agrees with the points written below.
  d.texto(70, "8").texto(71, "3").texto(72, "0").texto(73, "0").texto(74, e[3]);
  // The tolerances' codes are right-aligned in three characters, unlike the others.
  for (int codigo : {42, 43, 44}) d.valor(codigo, texto_dxf("0.0000000001"), 3);
  for (std::size_t j = 1; j < bloque.size(); ++j) {
    d.punto(11, punto_cdl(bloque[j].x, bloque[j].y, "0.0"));
  }
  return d;
}

EntidadDxf entidad_dxf_cdl(const TGuionCdl& g, const TPolilinea& e, const TArrayArray& bloques,
                           int manejador) {
  const std::string tipo = tipo_linea_cdl(g, e.Linea, e[9]);
  const int color = color_cdl(g, e.Linea, e[7]);
  const TVectorArray bloque = puntos_bloque_cdl(g, e, e[1], "POLYLINE", bloques);
  EntidadDxf d;
  d.tipo = "LWPOLYLINE";
  cabeza_cdl(d, manejador, e[8], tipo, color);
  // The vertex count comes from the copied block, less its unused entry 0, so it matches the
  // vertices written below. Group 70 as 0 leaves the polyline open.
  d.subclase("AcDbPolyline").entero(90, static_cast<long long>(bloque.size() - 1)).texto(70, "0");
  for (std::size_t j = 1; j < bloque.size(); ++j) {
    d.texto(10, recorta_blancos_cdl(bloque[j].x)).texto(20, recorta_blancos_cdl(bloque[j].y));
  }
  return d;
}

namespace {

// Every element of `a` from `desde` on, each entity taking the next handle.
template <class Arreglo, class... Bloques>
void escribe_arreglo_cdl(TArchivoTexto& f, const TGuionCdl& g, const Arreglo& a, std::size_t desde,
                         int& manejador, const Bloques&... bloques) {
  // `bloques` is empty for the simple kinds and holds the block table for splines and polylines,
  // which selects the matching entidad_dxf_cdl overload.
  EscritorDxf escritor(f, kFormatoDxfGuion);
  for (std::size_t k = desde; k < a.size(); ++k) {
    // A bad field throws from here, when earlier entities have already been handed to the writer.
    escritor.entidad(entidad_dxf_cdl(g, a[k], bloques..., manejador));
    // The counter belongs to the caller, so the next kind carries on from it: 12 lines starting at
    // 50 leave 62 for the first text.
    ++manejador;
  }
}

}  // namespace

// The kinds read by lee_clave_cdl have no unused first entry, so writing starts at 0.
void escribe_entidades_dxf_cdl(TArchivoTexto& f, const TGuionCdl& g, const TLineaArray& a,
                               int& manejador) {
  escribe_arreglo_cdl(f, g, a, 0, manejador);
}
void escribe_entidades_dxf_cdl(TArchivoTexto& f, const TGuionCdl& g, const TTextoArray& a,
                               int& manejador) {
  escribe_arreglo_cdl(f, g, a, 0, manejador);
}
void escribe_entidades_dxf_cdl(TArchivoTexto& f, const TGuionCdl& g, const TCirculoArray& a,
                               int& manejador) {
  escribe_arreglo_cdl(f, g, a, 0, manejador);
}
void escribe_entidades_dxf_cdl(TArchivoTexto& f, const TGuionCdl& g, const TLeaderArray& a,
                               int& manejador) {
  escribe_arreglo_cdl(f, g, a, 0, manejador);
}
void escribe_entidades_dxf_cdl(TArchivoTexto& f, const TGuionCdl& g, const TArcoArray& a,
                               int& manejador) {
  escribe_arreglo_cdl(f, g, a, 0, manejador);
}
void escribe_entidades_dxf_cdl(TArchivoTexto& f, const TGuionCdl& g, const TPointArray& a,
                               int& manejador) {
  escribe_arreglo_cdl(f, g, a, 0, manejador);
}
// Splines and polylines are numbered from 1.
void escribe_entidades_dxf_cdl(TArchivoTexto& f, const TGuionCdl& g, const TSplineArray& a,
                               const TArrayArray& bloques, int& manejador) {
  // Starting at 1 skips the empty entry the reader leaves at the front, which must not become an
  // entity.
  escribe_arreglo_cdl(f, g, a, 1, manejador, bloques);
}
void escribe_entidades_dxf_cdl(TArchivoTexto& f, const TGuionCdl& g, const TPolilineaArray& a,
                               const TArrayArray& bloques, int& manejador) {
  escribe_arreglo_cdl(f, g, a, 1, manejador, bloques);
}

namespace {

// The layers a script's entities are drawn on, as each entity's layer group writes them.
std::set<std::string> capas_guion_cdl(const TGuionCdl& g, const TLineaArray& lineas,
                                      const TTextoArray& textos, const TCirculoArray& circulos,
                                      const TLeaderArray& directrices, const TArcoArray& arcos,
                                      const TPointArray& puntos, const TSplineArray& splines,
                                      const TPolilineaArray& polilineas) {
  // The set drops repeated names and fixes the order in which new layers are written. Each field
  // index below must be the one entidad_dxf_cdl uses as the layer of that kind.
  std::set<std::string> capas;
  for (const auto& e : lineas) capas.insert(e[8]);
  for (const auto& e : textos) capas.insert(e[9]);
  for (const auto& e : circulos) capas.insert(e[7]);
  for (const auto& e : directrices) capas.insert(e[9]);
  for (const auto& e : arcos) capas.insert(e[9]);
  for (const auto& e : puntos) capas.insert(std::to_string(entero_campo_cdl(g, e.Linea, e[5], "Capa")));
  // Entry 0 is skipped, as it would add an empty layer name.
  for (std::size_t k = 1; k < splines.size(); ++k) capas.insert(splines[k][7]);
  for (std::size_t k = 1; k < polilineas.size(); ++k) capas.insert(polilineas[k][8]);
  return capas;
}

// Copies the base head (without its marker line) and adds to its layer table one record for
// each layer of the script it does not hold, so that every layer drawn on is defined. The added
// records take handles "CD0", "CD1" … (the entities' are all digits, the base's below them), are
// owned by the layer table and drawn continuous in white.
void copia_cabeza_base_cdl(TArchivoTexto& base, TArchivoTexto& dxf, std::set<std::string> capas) {
  // Group codes may be padded with blanks, so they are compared trimmed, while values are compared
  // exactly as read.
  const auto codigo = [](const std::string& l) { return recorta_blancos_cdl(l); };
  // Holds "?" between a TABLE line and the name that follows it in group 2.
  std::string tabla;        // the table being copied ("LAYER" …), empty outside tables
  std::string dueno = "0";  // the handle of the layer table
  std::string anterior;     // the line before, to pair group codes with their values
  bool es_codigo = true;    // the next line is a group code
  std::string linea = base.lee_linea();
  while (linea.find(kFinSeccionInicialCdl) == std::string::npos && !base.fin_archivo()) {
    if (!es_codigo) {
      const std::string c = codigo(anterior);
      // Traced on a layer table: the value TABLE sets "?", the value LAYER under code 2 sets the
      // table, the first handle under code 5 becomes the owner, and each later name under code 2
      // is removed from the layers still to add.
      if (c == "2" && tabla == "?") tabla = linea;
      else if (c == "0" && linea == "TABLE") tabla = "?";
      else if (tabla == "LAYER" && c == "2") capas.erase(linea);
      else if (tabla == "LAYER" && c == "5" && dueno == "0") dueno = linea;
    }
    // Here the value must be known before the code is written, because new records have to go
    // ahead of the whole "0 / ENDTAB" pair.
    if (es_codigo && codigo(linea) == "0" && tabla == "LAYER") {
      // A record or the table's end: the pair's value decides.
      const std::string valor = base.lee_linea();
      if (valor == "ENDTAB") {
        EscritorDxf escritor(dxf, kFormatoDxfGuion);
        int n = 0;
        for (const std::string& capa : capas) {
          // A blank name gets no record and uses up no handle number.
          if (recorta_blancos_cdl(capa).empty()) continue;
          escritor.texto(0, "LAYER");
          escritor.texto(5, "CD" + std::to_string(n++));
          escritor.texto(330, dueno);
          escritor.texto(100, "AcDbSymbolTableRecord");
          escritor.texto(100, "AcDbLayerTableRecord");
          escritor.texto(2, capa);
          escritor.texto(70, "0");
          escritor.texto(62, "7");
          escritor.texto(6, "Continuous");
        }
        // Outside the layer table again, so later names in the head no longer count as layers.
        tabla.clear();
      }
      // Code and value go out together, so `es_codigo` stays true for the line read next.
      dxf.escribe_linea(linea);
      dxf.escribe_linea(valor);
      anterior = valor;
      linea = base.lee_linea();
      continue;
    }
    dxf.escribe_linea(linea);
    anterior = linea;
    es_codigo = !es_codigo;
    linea = base.lee_linea();
  }
}

}  // namespace

// Each reader rewinds the script itself, so none depends on where the last one stopped. The order
// does decide which error is reported first: by kind, not by line.
void lee_entidades_cdl(TGuionCdl& g, EntidadesCdl& e) {
  lee_entidades_cdl(g, e.lineas);
  lee_entidades_cdl(g, e.textos);
  lee_entidades_cdl(g, e.circulos);
  lee_entidades_cdl(g, e.directrices);
  lee_entidades_cdl(g, e.arcos);
  lee_entidades_cdl(g, e.puntos);
  lee_entidades_cdl(g, e.bloques, e.splines, e.polilineas);
}

void convierte_cdl_a_dxf(TArchivoTexto& cdl, TArchivoTexto& dxf, TArchivoTexto& base) {
  // The one counter for the whole file; sharing it between the writers keeps entity handles from
  // repeating.
  int manejador = 50;
  // The script.
  TGuionCdl g;
  g.carga(cdl);
  EntidadesCdl e;
  // Commands with too many fields are refused here, before anything is written to the DXF.
  lee_entidades_cdl(g, e);
  // Binds by position, following the member order of EntidadesCdl, so the two lists must change
  // together.
  auto& [lineas, textos, circulos, directrices, arcos, puntos, bloques, splines, polilineas] = e;
  // The base head, its layer table holding every layer of the script.
  if (!base.abre_lectura()) throw ErrorES(resultado_es(), base.nombre());
  // The layers are collected before the copy starts, so a point with a bad layer field also fails
  // before the head is written.
  copia_cabeza_base_cdl(base, dxf,
                        capas_guion_cdl(g, lineas, textos, circulos, directrices, arcos, puntos,
                                        splines, polilineas));
  escribe_entidades_dxf_cdl(dxf, g, lineas, manejador);
  escribe_entidades_dxf_cdl(dxf, g, textos, manejador);
  escribe_entidades_dxf_cdl(dxf, g, circulos, manejador);
  escribe_entidades_dxf_cdl(dxf, g, directrices, manejador);
  escribe_entidades_dxf_cdl(dxf, g, arcos, manejador);
  escribe_entidades_dxf_cdl(dxf, g, puntos, manejador);
  escribe_entidades_dxf_cdl(dxf, g, splines, bloques, manejador);
  escribe_entidades_dxf_cdl(dxf, g, polilineas, bloques, manejador);
  // The base tail, after its marker line.
  if (!base.abre_lectura()) throw ErrorES(resultado_es(), base.nombre());
  // Reads past the head again, since the file was reopened. The marker must be the entire line
  // here, while the head's marker may stand anywhere in its line; it is consumed and not copied.
  while (!base.fin_archivo() && base.lee_linea() != kComienzoSeccionFinalCdl) {
  }
  while (!base.fin_archivo()) dxf.escribe_linea(base.lee_linea());
}

std::string archivo_dxf_de_cdl(const std::string& archivo_cdl) {
  const std::size_t barra = archivo_cdl.find_last_of("\\/");
  const std::size_t punto = archivo_cdl.find_last_of('.');
  // A dot before the last separator belongs to a folder: "v1.2/plano" becomes "v1.2/plano.dxf",
  // while "plano.cdl" becomes "plano.dxf".
  if (punto == std::string::npos || (barra != std::string::npos && punto < barra)) {
    return archivo_cdl + ".dxf";
  }
  return archivo_cdl.substr(0, punto) + ".dxf";
}

std::vector<ResultadoCdl> traduce_archivos_cdl(const std::vector<std::string>& archivos_cdl,
                                               const std::string& archivo_base) {
  std::vector<ResultadoCdl> resultados;
  for (const std::string& archivo : archivos_cdl) {
    ResultadoCdl r;
    r.ArchivoCdl = archivo;
    r.ArchivoDxf = archivo_dxf_de_cdl(archivo);
    // New file objects for each script, so nothing carries over from a failed one.
    TArchivoTexto cdl, dxf, base;
    cdl.asigna(archivo);
    dxf.asigna(r.ArchivoDxf);
    base.asigna(archivo_base);
    try {
      if (!cdl.abre_lectura()) throw ErrorES(resultado_es(), archivo);
      if (!dxf.crea()) throw ErrorES(resultado_es(), r.ArchivoDxf);
      convierte_cdl_a_dxf(cdl, dxf, base);
      // Closed inside the try, so a failure on closing marks the translation as failed instead of
      // being ignored below.
      dxf.cierra();
      r.Estado = 0;
      r.Texto = kTraduccionCorrecta;
    } catch (const ErrorFormatoCdl& e) {
      r.Estado = 1;
      r.Texto = e.what();
    } catch (const ErrorES&) {
      r.Estado = 1;
      // Every input or output failure gives this same text, a script or base file that cannot be
      // opened included.
      r.Texto = kErrorCreandoDxf;
    }
    // The three files are closed, failures ignored.
    for (TArchivoTexto* f : {&cdl, &dxf, &base}) {
      // Each file has its own try, so one failing to close does not leave the others open.
      try {
        f->cierra();
      } catch (const ErrorES&) {
      }
    }
    resultado_es();
    // Added for failures too, so results match the scripts in number and order.
    resultados.push_back(std::move(r));
  }
  return resultados;
}
