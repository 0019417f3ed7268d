/*
 * Writes drawing scripts as text, one command per line, with reals at four decimals and the
 * integer attributes taken from the caller's Reg_AtribDXF. escribe_parte_cdl frames a whole
 * script: it opens the file with its view line, lets the caller's function draw, adds the closing
 * commands, and deletes the file if anything throws. Splines and polylines share one
 * point-by-point block writer, driven by a ClaseBloque table that holds their differing text. That
 * writer keeps no state of its own, so the caller's counters must arrive in order.
 */
#include "drawings/shell/escritor_cdl.hpp"

#include <cstdint>
#include <initializer_list>

#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

namespace {

constexpr const char* kLineaVista = "VIEW 1,1,0,0,0,1,0,0,0,1";
constexpr int kLargoTextoCdl = 255;  // the texts are short strings
constexpr double kDirectrizCdl = 0.2;
constexpr const char* kI = "\u00ED";  // í
constexpr const char* kDiametro = "\u00D8";  // Ø

// Each value brings its own leading comma, so the list can only follow other fields: {1, 2} gives
// ",1,2". reales puts commas only between values and can therefore start a list.
std::string enteros(std::initializer_list<std::int32_t> valores) {
  std::string s;
  for (std::int32_t v : valores) s += "," + std::to_string(v);
  return s;
}

std::string reales(std::initializer_list<double> valores, Empate empate = Empate::LejosDeCero) {
  std::string s;
  for (double v : valores) s += (s.empty() ? "" : ",") + real_cdl_w1(v, empate);
  return s;
}

// One point line of a block: x in w9, y in w1, then what the kind adds.
std::string punto_bloque(double x, double y, const char* resto) {
  return real_cdl_w9(x) + "," + real_cdl_w1(y) + resto;
}

// The two block kinds differ only in their opening, point and closing lines.
struct ClaseBloque {
  std::string (*apertura)(int n);
  const char* resto_punto;   // after y on every point but the last
  const char* resto_ultimo;  // after y on the last point
  std::string (*cierre)(int k, int n, const Reg_AtribDXF& a);
};

// A block of one point is declared and closed with a count of 2, because escribe_punto_bloque
// writes that point twice, once as the first and once as the last.
const ClaseBloque kSpline = {
    [](int n) { return "ARRAY SPLTMP [" + std::to_string(n == 1 ? 2 : n) + "] [2] = {"; },
    ",",
    "",
    [](int k, int n, const Reg_AtribDXF& a) {
      return "SPLINE P2NN, SPLTMP, " + std::to_string(n == 1 ? 2 : k) + " , " +
             std::to_string(a.Entero10) +
             enteros({a.Entero1, a.Entero2, a.Entero3, a.Entero4, a.Entero5, a.Entero6,
                      a.Entero7, a.Entero8});
    }};

const ClaseBloque kPolilinea = {
    [](int) { return std::string("ARRAY PLNDAT [200]={"); },
    ",0.0000,",
    ",0.0000",
    [](int k, int, const Reg_AtribDXF& a) {
      return "POLYLINE " + std::to_string(k) + " , PLNDAT,0.0100,1,1,1" +
             enteros({a.Entero2, a.Entero3, a.Entero4, a.Entero5, a.Entero6, a.Entero7,
                      a.Entero8});
    }};

// Call it once per point with k rising from primero to n. For primero 1 and n 3, k = 1 writes the
// opening and a point, k = 2 a point, and k = 3 the last point, "}" and the command that uses the
// array. With primero not above n, a k outside that range writes nothing.
void escribe_punto_bloque(const ClaseBloque& c, TArchivoTexto& f, int primero, int k, double x,
                          double y, int n, const Reg_AtribDXF& atrib) {
  if (k == primero) {
    f.escribe_linea(c.apertura(n));
    f.escribe_linea(punto_bloque(x, y, c.resto_punto));
  }
  // Not an "else" of the test above: when primero equals n, the same call has to open and close
  // the block.
  if (k == n) {
    f.escribe_linea(punto_bloque(x, y, c.resto_ultimo));
    f.escribe_linea("}");
    f.escribe_linea(c.cierre(k, n, atrib));
  } else if (k > primero && k < n) {
    f.escribe_linea(punto_bloque(x, y, c.resto_punto));
  }
}

// k is the caller's counter within the current block. It is only set back to 1 here when a full
// block is closed, never advanced, so the caller must add 1 between points.
void escribe_punto_bloques(const ClaseBloque& c, TArchivoTexto& f, int& k, int j, int t, double x,
                           double y, const Reg_AtribDXF& atrib) {
  // A full block closes at this point and the point opens the next one when the path goes on.
  // "t > 75" is the path's own test (numbering with k = j - 1); "j < t" keeps a path numbered
  // otherwise from writing a point past a closed block.
  if (k == kPuntosBloqueCdl && (t > kPuntosBloqueCdl + 1 || j < t)) {
    // The point is written as the end of this block and again as the start of the next, which
    // keeps the curve joined across blocks. If it is also the last point of the path, the new
    // block holds it alone.
    escribe_punto_bloque(c, f, 1, kPuntosBloqueCdl, x, y, kPuntosBloqueCdl, atrib);
    k = 1;
  }
  // The real end is known only when j reaches t. Until then the block is taken as full, so a short
  // last block may declare more rows than it fills, while its closing command carries the true
  // count k.
  escribe_punto_bloque(c, f, 1, k, x, y, j == t ? k : kPuntosBloqueCdl, atrib);
}

// The writers' fixed point, with the sign of a negative value that rounds to zero kept.
std::string fijo_cdl(double x, int ancho, Empate empate) {
  std::string s = formatea_fijo(x, 4, 0, empate);
  // -0.00001 is written "-0.0000" whether or not the formatter kept the sign. This comes before
  // the padding so that the sign stays next to the digits.
  if (x < 0 && s.front() != '-') s.insert(0, 1, '-');
  const auto n = static_cast<std::size_t>(ancho);
  // The width is a minimum: 12.5 in width 9 gets two leading blanks, and a longer number is not
  // cut.
  if (s.size() < n) s.insert(0, n - s.size(), ' ');
  return s;
}

}  // namespace

std::string real_cdl_w1(double x, Empate empate) { return fijo_cdl(x, 0, empate); }
std::string real_cdl_w9(double x, Empate empate) { return fijo_cdl(x, 9, empate); }

std::string nombre_archivo_cdl(const std::string& parte) { return BaseObra + parte + ".CDL"; }

void abre_archivo_cdl(TArchivoTexto& f, const std::string& parte) {
  const std::string nombre = nombre_archivo_cdl(parte);
  // The result is read and dropped before the creation, so that the code given to ErrorES is the
  // one left by crea.
  resultado_es();
  f.asigna(nombre);
  if (!f.crea()) throw ErrorES(resultado_es(), nombre);
  f.escribe_linea(kLineaVista);
}

void crea_fichero_cdl_tablero(TArchivoTexto& f, const std::string& parte) {
  crea_archivo(f, nombre_archivo_cdl(parte));
  // crea_archivo has told the user; the caller's first write into the closed file ends the run.
  if (f.abierto()) f.escribe_linea(kLineaVista);
}

void cierra_archivo_cdl(TArchivoTexto& f) {
  f.escribe_linea("AUTO");
  f.escribe_linea("REDRAW");
  f.cierra();
}

// abre runs outside the try, so when it throws no file is removed. The name is built again from
// BaseObra for the removal, so dibuja must not change BaseObra.
void escribe_parte_cdl(const std::string& parte,
                       void (*abre)(TArchivoTexto&, const std::string&),
                       const std::function<void(TArchivoTexto&)>& dibuja) {
  TArchivoTexto f;
  abre(f, parte);
  // Noted before drawing because f may be closed by the time an error arrives. It keeps a file
  // that this call could not create from being deleted.
  const bool creado = f.abierto();
  try {
    dibuja(f);
    cierra_archivo_cdl(f);
  } catch (...) {
    if (creado) {
      try {
        f.cierra();
      } catch (const ErrorES&) {
        // The script is removed next: nothing of it is kept.
      }
      borra_fichero(nombre_archivo_cdl(parte));
    }
    // Rethrows the error that stopped the drawing, not one from the close above, which has already
    // been handled.
    throw;
  }
}

void escribe_rem_cdl(TArchivoTexto& f, const std::string& marca) {
  f.escribe_linea("REM " + marca);
}

void escribe_rem_final_cdl(TArchivoTexto& f, const std::string& marca) {
  f.escribe_linea("REM FINAL." + marca);
}

// Both characters serve as text delimiters in escribe_texto_cdl, so neither may remain inside the
// field: 3/4" becomes 3/4''.
std::string texto_campo_cdl(const std::string& texto) {
  std::string t;
  t.reserve(texto.size());
  for (const char c : texto) {
    if (c == '"')
      t += "''";
    else if (c == '`')
      t += '\'';
    else
      t += c;
  }
  return t;
}

void escribe_texto_cdl(TArchivoTexto& f, const std::string& texto, Reg_AtribDXF& atrib, double x,
                       double y) {
  // The cut to 255 comes before the replacement, so quotes turned into two apostrophes can make
  // the written field longer than that.
  std::string t = texto_campo_cdl(
      longitud(texto) > kLargoTextoCdl ? copia(texto, 1, kLargoTextoCdl) : texto);
  std::string abre = ",\"", cierra = "\",";
  // Any í also switches the delimiters from quotes to backquotes. A third í stays as it is: "íí 12
  // í" becomes "ØØ 12 í". Entero9 is cleared only for a text without í.
  if (t.find(kI) == std::string::npos) {
    atrib.Entero9 = 0;
  } else {
    // The first two í stand for the diameter sign.
    for (int n = 0; n < 2; ++n) {
      const auto p = t.find(kI);
      if (p == std::string::npos) break;
      t.replace(p, std::string(kI).size(), kDiametro);
    }
    abre = ",`";
    cierra = "`,";
  }
  // The fourth integer is a fixed 0, so the record's Entero4 has no effect on texts.
  f.escribe_linea("TEXT " + real_cdl_w1(x) + "," + real_cdl_w1(y) + abre + t + cierra +
                  reales({atrib.AnguloTexto, atrib.AlturaTexto, atrib.FactorAncho}) +
                  enteros({atrib.Entero1, atrib.Entero2, atrib.Entero3, 0, atrib.Entero5,
                           atrib.Entero6, atrib.Entero7}));
}

// The integers start at Entero2; Entero1 is not written for a line, though it is for a circle.
void escribe_linea_cdl(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1, double z1,
                       double x2, double y2, double z2, Empate empate) {
  f.escribe_linea("LINE " + reales({x1, y1, z1, x2, y2, z2}, empate) +
                  enteros({atrib.Entero2, atrib.Entero3, atrib.Entero4, atrib.Entero5,
                           atrib.Entero6, atrib.Entero7, atrib.Entero8}));
}

// The radius comes from atrib.Radio, so the caller must set it before the call.
void escribe_circulo_cdl(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double z,
                         Empate empate) {
  f.escribe_linea("CIRCLE " + reales({x, y, z, atrib.Radio}, empate) +
                  enteros({atrib.Entero1, atrib.Entero2, atrib.Entero3, atrib.Entero4,
                           atrib.Entero5, atrib.Entero6, atrib.Entero7, atrib.Entero8}));
}

void escribe_directriz_cdl(TArchivoTexto& f, Reg_AtribDXF& atrib, double x1, double y1, double x2,
                           double y2) {
  // Overwrites the caller's Directriz1 and leaves the new value in the record; Directriz2 is
  // written as the caller set it.
  atrib.Directriz1 = kDirectrizCdl;
  f.escribe_linea("LEADER " + reales({x1, y1, x2, y2, atrib.Directriz1, atrib.Directriz2}) +
                  enteros({atrib.Entero1, atrib.Entero2, atrib.Entero3, atrib.Entero4}) + "," +
                  enteros({atrib.Entero5, atrib.Entero6, atrib.Entero7}));
}

void escribe_spline_cdl(TArchivoTexto& f, int primero, int k, double x, double y, int n,
                        Reg_AtribDXF& atrib) {
  escribe_punto_bloque(kSpline, f, primero, k, x, y, n, atrib);
}

void escribe_polilinea_cdl(TArchivoTexto& f, int primero, int k, double x, double y, int n,
                           Reg_AtribDXF& atrib) {
  escribe_punto_bloque(kPolilinea, f, primero, k, x, y, n, atrib);
}

void escribe_punto_spline_bloques(TArchivoTexto& f, int& k, int j, int t, double x, double y,
                                  Reg_AtribDXF& atrib) {
  escribe_punto_bloques(kSpline, f, k, j, t, x, y, atrib);
}

void escribe_punto_polilinea_bloques(TArchivoTexto& f, int& k, int j, int t, double x, double y,
                                     Reg_AtribDXF& atrib) {
  escribe_punto_bloques(kPolilinea, f, k, j, t, x, y, atrib);
}

// Draws the letter at a fixed size from offsets to (x, y), and leaves Radio, AnguloInicio and
// AnguloFin holding the last arc's values.
void dibuja_letra_gamma_cdl(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y) {
  // Arcs: centre offset, radius, start and end angle (degrees).
  struct Arco {
    double dx, dy, radio, inicio, fin;
  };
  const auto arco = [&](const Arco& a) {
    atrib.Radio = a.radio;
    atrib.AnguloInicio = a.inicio;
    atrib.AnguloFin = a.fin;
    escribe_arco_cdl(f, atrib, x + a.dx, y + a.dy, 0);
  };
  // The pieces meet end to end, so offsets, radii and angles must change together. This arc ends
  // at about (x - 0.0421, y + 0.3049), where the last one begins.
  arco({-0.8697, -0.0035, 0.8832, 1.0741, 20.4398});
  arco({0.6123, 0.0248, 0.6257, 152.5643, 181.1282});
  arco({0.0001, 0.0128, 0.0133, 181.1282, 361.0741});
  escribe_linea_cdl(f, atrib, x - 0.0732, y + 0.2613, 0, x - 0.0663, y + 0.3026, 0);
  arco({-0.0539, 0.3005, 0.0126, 20.4398, 170.4491});
}

// Turns an angle of 400 units per turn, measured clockwise from the vertical axis, into degrees
// counterclockwise from the horizontal one: 0 gives 450, then 90, and 200 gives 270. One
// subtraction is enough for inputs from 0 to 400; 100 gives 360, not 0.
double convierte_acimut_a_grados(double acimut) {
  double a = (500.0 - acimut) * 0.9;
  if (a > 360.0) a -= 360.0;
  return a;
}
