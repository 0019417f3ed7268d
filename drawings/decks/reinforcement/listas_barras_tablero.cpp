// The deck bar lists and the reinforcement utilities of the deck drawings.

#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"

#include <climits>
#include <cmath>
#include <string>
#include <string_view>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/shell/anclajes_planos.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Slack of the running total of stretch lengths against an abscissa: sums of two-decimal lengths
// land a few ulps off the decimal value (0.7 + 0.1 < 0.8), far below a millimetre.
constexpr double kHolguraSumaTramos = 1e-9;
// Slack of the centimetre comparison, for the same reason (1.01 - 1.00 > 0.01 in binary).
constexpr double kHolguraCm = 1e-9;

// The three comma-separated fields of a bar line.
struct CamposLineaBarra {
  std::string marca, descripcion, longitud;
};

// Positions count from 1 and 0 means not found, so each early return leaves the fields not yet
// reached empty. "12,5í16,3.45" splits at p = 3 into "12" and the rest "5í16,3.45", which splits
// at q = 5 into "5í16" and "3.45".
CamposLineaBarra separa_linea_barra(const std::string& s) {
  CamposLineaBarra c;
  const int p = posicion(",", s);
  // Without any comma even the mark stays empty; the text is not taken as a mark.
  if (p == 0) return c;
  c.marca = copia(s, 1, p - 1);
  const std::string resto = copia(s, p + 1, 80);
  const int q = posicion(",", resto);
  if (q == 0) return c;
  c.descripcion = copia(resto, 1, q - 1);
  c.longitud = copia_desde(resto, q + 1);
  return c;
}

// Clears the memo and turns its font red, ahead of an error line.
void memo_en_rojo_lista() {
  borra_memo_menu();
  fija_color_memo_menu(kRojoMemoTablero);
}

}  // namespace

// Signs are not accepted, so "-3" gives 0.
int entero_inicial_lista(std::string_view s) {
  std::size_t k = 0;
  while (k < s.size() && s[k] == ' ') ++k;
  long long v = 0;
  for (; k < s.size() && s[k] >= '0' && s[k] <= '9'; ++k) {
    // Once v passes INT_MAX it stops growing while the remaining digits are still consumed. It
    // therefore never exceeds ten times INT_MAX plus 9, which fits a long long however many digits
    // follow.
    if (v <= INT_MAX) v = v * 10 + (s[k] - '0');
  }
  return v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

double real_inicial_lista(std::string_view s) {
  std::size_t k = 0;
  while (k < s.size() && s[k] == ' ') ++k;
  const std::size_t inicio = k;
  // Moves j past a run of digits and returns how many there were, so the caller can tell an empty
  // run from a real one.
  auto digitos = [&](std::size_t& j) {
    const std::size_t desde = j;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
    return j - desde;
  };
  if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
  std::size_t cifras = digitos(k);
  if (k < s.size() && s[k] == '.') {
    std::size_t j = k + 1;
    const std::size_t decimales = digitos(j);
    // The point joins the number only with a digit on one side of it: "5." and ".5" are taken, a
    // lone "." leaves cifras at 0 and the result 0.
    if (cifras + decimales > 0) {
      cifras += decimales;
      k = j;
    }
  }
  if (cifras == 0) return 0.0;
  if (k < s.size() && (s[k] == 'e' || s[k] == 'E')) {
    std::size_t j = k + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    // k moves past the exponent only when it has digits; in "3.45e" the number ends before the "e"
    // and 3.45 is still read.
    if (digitos(j) > 0) k = j;
  }
  double v = 0.0;
  if (!convierte_real(s.substr(inicio, k - inicio), v)) return 0.0;  // out of a double's range
  return v;
}

int obten_diametro_barra_lista(const Reg_ListaBarras& lista, int i) {
  const std::string& s = lista[i];
  if (entero_inicial_lista(caracter(s, 1)) == 0) return 0;
  const std::string descripcion = copia(separa_linea_barra(s).descripcion, 1, 15);
  const int signo = posicion("í", descripcion);
  // Without the sign signo is 0 and the cut starts at character 1, so one expression serves both
  // cases. "5í16" has signo = 2 and reads "16"; "5í8 a" reads "8 ", which gives 8.
  return entero_inicial_lista(copia(descripcion, signo + 1, 2));
}

double obten_longitud_barra_lista(const Reg_ListaBarras& lista, int i) {
  return real_inicial_lista(separa_linea_barra(lista[i]).longitud);
}

void obten_descripcion_barra_lista(const Reg_ListaBarras& lista, int i, std::string& descripcion) {
  descripcion = copia(separa_linea_barra(lista[i]).descripcion, 1, 17);
}

void obten_marca_barra_lista(const Reg_ListaBarras& lista, int i, std::string& marca) {
  const std::string s = copia(lista[i], 1, 25);
  const int coma = posicion(",", s);
  marca = copia(s, 1, coma - 1);  // empty without a comma in the first 25 characters
  marca = copia(marca, 1, 10);
  const int blanco = posicion(" ", s);
  // The blank is searched in the whole cut line, so it counts only when it falls inside the mark;
  // one in the description lies beyond its length and changes nothing.
  if (blanco > 0 && blanco <= longitud(marca)) marca = copia(marca, 1, blanco - 1);
}

int busca_tramo_armadura_abscisa(const Reg_ListaBarras& lista, double x) {
  const int n = entero_inicial_lista(lista[1]);
  double total = 0.0;
  for (int i = 2; i <= n + 1; ++i) {
    total += obten_longitud_barra_lista(lista, i);
    if (total >= x - kHolguraSumaTramos) return i;
  }
  memo_en_rojo_lista();
  escribe_mensaje_menu("X de la secc. a dibujar es mayor a la Long. total de las armaduras");
  borra_memo_menu();
  escribe_mensaje_menu("Long.total armaduras " + formatea_fijo(total, 4) + " x seccion " +
                       formatea_fijo(x, 4));
  return 0;
}

void descarta_lineas_lista_barras(Reg_ListaBarras& lista, int k, int nuevo_conteo) {
  if (k < 0) lanza_fuera_de_rango(k, 0, 99);
  const int n = entero_inicial_lista(lista[1]);
  for (int j = k + 2; j <= n + 1; ++j) lista[j - k] = lista[j];
  // The new count comes from the caller and is not checked against n - k; it decides which lines
  // later readers reach.
  lista[1] = std::to_string(nuevo_conteo);
}

void libera_lista_barras(Reg_ListaBarras&) {}

void finaliza_lista_barras(Reg_ListaBarras&) {}

double obten_anclaje_tablero(int diametro, const std::string& posicion) {
  TArchivoTexto f;
  f.asigna(ArchivoDatos);
  if (!f.abre_lectura()) throw ErrorES(resultado_es(), ArchivoDatos);
  busca_cabecera_tablero_planos("**CARACTERISTICAS_MATERIALES", f);
  f.salta_linea();
  // The first real of the line is read only to step over it; fc is the second.
  f.lee_real();
  const double fc = f.lee_real();
  f.salta_linea();
  f.cierra();
  if (fc < 250.0) {
    memo_en_rojo_lista();
    escribe_mensaje_menu("Material tablero no contemplado <250");
  }
  const char letra = posicion == "SUP" ? 'S' : 'I';
  // The strength is truncated for the lookup but compared whole above: 250.9 looks up 250, while
  // 249.9 gives the warning and looks up 249.
  return busca_anclaje_diametro(static_cast<int>(trunca(fc)), diametro, letra);
}

void existe_cabecera_en_fichero(const std::string& cabecera, bool& encontrada,
                                const std::string& archivo) {
  TArchivoTexto f;
  f.asigna(archivo);
  if (!f.abre_lectura()) throw ErrorES(resultado_es(), archivo);
  bool igual = false;
  while (!igual && !f.fin_archivo()) igual = f.lee_linea() == cabecera;
  // Found only with something after it: a header on the last line leads to no data.
  encontrada = igual && !f.fin_archivo();
  f.cierra();
}

// This equality does not chain: 1.00 equals 1.01 and 1.01 equals 1.02, but 1.00 does not equal
// 1.02.
bool es_igual_cm(double a, double b) { return std::fabs(a - b) <= kToleranciaCm + kHolguraCm; }

// The tests are separate ifs, not an else chain, because a later match must replace an earlier
// one; reordering them changes the class of outlines that meet several.
int clasifica_forma_seccion(const TContornoSeccion& x, const TContornoSeccion& y) {
  auto eq = [](double u, double v) { return es_igual_cm(u, v); };
  int clase = 0;
  if (eq(y[8], y[9]) && eq(y[8], y[7]) && !eq(x[9], x[10]) && eq(x[9], x[7])) clase = 1;
  if (eq(x[4], x[3]) && eq(y[4], y[3])) clase = 2;
  if (!eq(x[9], x[8]) && eq(x[8], x[7]) && eq(y[8], y[7])) clase = 3;
  if (eq(x[9], x[8]) && eq(x[8], x[7]) && eq(y[8], y[7])) clase = 4;
  if (!eq(y[5], y[6])) {
    const bool vertical = eq(x[5], x[6]);
    const bool sin_cartela = eq(x[5], x[4]);
    // The two flags add 1 and 2 to the base 5, so a vertical web without haunch gives 5 + 1 + 2 =
    // 8.
    clase = 5 + (vertical ? 1 : 0) + (sin_cartela ? 2 : 0);
  }
  return clase;
}

void dibuja_linea_anclaje_zona(TArchivoTexto& cdl, double L, double x0, double y0, double a,
                               Reg_AtribDXF& atrib, const std::string& zona, double& x1,
                               double& y1) {
  atrib.Entero2 = 6;
  atrib.Entero4 = 1;
  atrib.Entero7 = 6;
  double sx = 1.0, sy = 1.0;
  if (zona == "VoDrInTr" || zona == "AnclaIzq" || zona == "VoDrSuTr") {
    sx = -1.0;
    sy = -1.0;
  } else if (zona == "LatIzqIn") {
    sy = -1.0;
  }
  // For a = 0, L = 0.5 and x0 = 10, "AnclaIzq" ends at x1 = 9.5 and an unlisted zone at 10.5. Both
  // signs negative turn the stroke half a circle; sy alone mirrors it about the horizontal.
  x1 = x0 + sx * std::cos(a) * L;
  y1 = y0 + sy * std::sin(a) * L;
  escribe_linea_cdl(cdl, atrib, x0, y0, 0.0, x1, y1, 0.0);
}
