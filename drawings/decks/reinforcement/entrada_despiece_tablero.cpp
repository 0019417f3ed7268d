// Stretch condensation, typology look-ups, the skew adjustment, the grouping of the bar list by
// position and the "Otros" schedule. See the header for what each routine writes.

#include "drawings/decks/reinforcement/entrada_despiece_tablero.hpp"

#include <climits>
#include <cmath>
#include <string_view>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/decks/reinforcement/cuadro_despiece_tablero.hpp"
#include "drawings/decks/reinforcement/formas_barra_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Each heading serves twice: it is searched for in the deck data file, and it names the table in
// the message when a limit is exceeded.
constexpr const char* kBloqueTramosIntermedios =
    "**SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL";
constexpr const char* kBloqueTramosRiostras = "**SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA";
constexpr const char* kArchivoDespiece = "despiece.txt";
constexpr const char* kArchivoAgrupado = "despiagr.txt";
constexpr const char* kArchivoErrorOtros = "error.txt";

// The result is a view into the caller's characters, so the string behind it must outlive the
// view. Carriage returns are dropped at the end only, which covers lines that end in CR LF.
std::string_view sin_blancos_entrada(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// A real read as far as it goes: leading blanks skipped, the longest prefix
// [sign] digits [. digits] [exponent]; 0.0 when there is none.
double real_prefijo_entrada(std::string_view s) {
  s = sin_blancos_entrada(s);
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  // Digits are counted on both sides of the point, so "5." and ".5" are accepted, while a lone
  // sign or point counts none and yields 0.0.
  std::size_t digitos = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digitos;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digitos;
  }
  if (digitos == 0) return 0.0;
  std::size_t fin = i;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    // The exponent is taken only when at least one digit follows it. With "2.5e+x" the end stays
    // after "2.5", so the broken exponent is left out instead of spoiling the number.
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t inicio_exp = j;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
    if (j > inicio_exp) fin = j;
  }
  double valor = 0.0;
  convierte_real(s.substr(0, fin), valor);
  return valor;
}

// Reads a whole line and takes its number (0 for none).
double lee_numero_linea_entrada(TArchivoTexto& f) { return real_prefijo_entrada(f.lee_linea()); }

using TablaTramos80 = decltype(Reg_ArmaduraPasivaTransversal::secciones_intermedias);
using TablaTramos25 = decltype(Reg_ArmaduraPasivaTransversal::diafragmas);

// The work is done in place in two passes: the first collects the codes with their summed lengths,
// the second writes them back from slot 1. Stretches A 0-2, B 2-5, A 5-6 become A 0-3 and B 0-3,
// with numero = 2.
template <typename Tabla>
void agrupa_tramos_entrada(Tabla& tramos, int& numero, int maximo, const char* bloque,
                           const char* archivo) {
  // This check comes first because both loops below index the table up to numero.
  comprueba_limite_tablero(bloque, numero, maximo);
  struct Condensado {
    std::string codigo;
    double longitud;
  };
  std::vector<Condensado> lista;
  for (int i = 1; i <= numero; ++i) {
    const std::string c = tramos[i].tipologia;
    // The code is copied before its slot is overwritten. The "*" marks a stretch as already
    // counted, so a stretch that arrives with "*" is skipped too and its length is not added
    // anywhere.
    tramos[i].tipologia = "*";
    if (c == "*") continue;
    double L = tramos[i].abscisa_final - tramos[i].abscisa_inicial;
    // Looking forward is enough: an earlier stretch with the same code would have absorbed this
    // one and left "*" here. The whole code is compared, unlike in the file look-ups, which
    // compare its first character.
    for (int j = i + 1; j <= numero; ++j) {
      if (tramos[j].tipologia != c) continue;
      L += tramos[j].abscisa_final - tramos[j].abscisa_inicial;
      tramos[j].tipologia = "*";
    }
    // A code past the table is refused before anything is written beyond it.
    comprueba_limite_tablero(bloque + std::string(" (tipologías)"),
                             static_cast<int>(lista.size()) + 1, kMaxCodigosTramosTablero);
    lista.push_back({c, L});
  }
  TArchivoTexto f;
  f.asigna(archivo);
  f.crea();
  // Writing back waits until the list is complete, since these slots are the input of the pass
  // above. Slots past the new count keep "*" and their old abscissas, so callers must go by
  // numero.
  for (std::size_t k = 0; k < lista.size(); ++k) {
    const int i = static_cast<int>(k) + 1;
    tramos[i].tipologia = lista[k].codigo;
    tramos[i].abscisa_inicial = 0.0;
    tramos[i].abscisa_final = lista[k].longitud;
    f.escribe_linea(std::to_string(i) + " " + lista[k].codigo + " " +
                    formatea_fijo(lista[k].longitud, 2));
  }
  f.cierra();
  numero = static_cast<int>(lista.size());
}

// Opens the deck data file on the stretch block of the kind and gives its number of lines.
int abre_bloque_tramos_entrada(TArchivoTexto& f, int tipo) {
  // On return the file is open and placed on the first stretch line, and the caller has to close
  // it. A count line without a number gives 0, so the callers' loops do not run.
  abre_lectura_zir(f, ArchivoDatos);
  busca_cabecera_tablero_planos(tipo % 2 != 0 ? kBloqueTramosIntermedios : kBloqueTramosRiostras,
                                f);
  return static_cast<int>(std::lround(lee_numero_linea_entrada(f)));
}

// Only the first character decides, so "A1" and "A2" count as the same code here. An empty line or
// an empty code matches nothing.
bool mismo_codigo_entrada(const std::string& linea, const std::string& codigo) {
  return !linea.empty() && !codigo.empty() && linea[0] == codigo[0];
}

// One entry of the grouping table.
struct EntradaAgrupada {
  // Zero marks a slot that no line has reached, and the writing loop skips it. In the fields
  // below, quantities and total lengths accumulate over the lines of a position, while the others
  // keep what the last line gave.
  int posicion = 0;
  double cant = 0.0;
  double diam = 0.0;
  double longitud = 0.0;
  double long_tot = 0.0;
  double tipo = 0.0;
  double anclaje = 0.0;
  int n_valores = 0;
  double cant2 = 0.0;
  double diam2 = 0.0;
  double long2 = 0.0;
  double long2_tot = 0.0;
  double anclaje2 = 0.0;
  double valores[10] = {};
};

// The numbers of one line, blank-separated; a field that is not a number ends the run with
// the input/output error 106, as a read of the file would.
std::vector<double> numeros_linea_entrada(const std::string& linea, const std::string& archivo) {
  std::vector<double> v;
  std::size_t i = 0;
  while (i < linea.size()) {
    while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t' || linea[i] == '\r')) ++i;
    std::size_t j = i;
    while (j < linea.size() && linea[j] != ' ' && linea[j] != '\t' && linea[j] != '\r') ++j;
    // The two indices are equal only when the line ended in blanks; without this test an empty
    // field would go to the conversion and raise the error. A blank line therefore returns an
    // empty vector.
    if (j > i) {
      double x = 0.0;
      if (!convierte_real(std::string_view(linea).substr(i, j - i), x)) throw ErrorES(106, archivo);
      v.push_back(x);
    }
    i = j;
  }
  return v;
}

// A field as a whole number, held to the integers' range: a position of 4,294,967,303 read as 7
// (the cast kept its low bits) and was merged into position 7.
int entero_entrada(double x) {
  // NaN is the one value that differs from itself. It has to be caught first, because both range
  // comparisons are false for it and it would reach lround, whose result is then unspecified.
  if (!(x == x)) return 0;
  if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(std::lround(x));
}

}  // namespace

void agrupa_tramos_transversales(Reg_ArmaduraPasivaTransversal& armadura, int& numero) {
  agrupa_tramos_entrada(armadura.secciones_intermedias, numero, 80, kBloqueTramosIntermedios,
                        "toto.txt");
}

void agrupa_tramos_riostras(Reg_ArmaduraPasivaTransversal& armadura, int& numero) {
  agrupa_tramos_entrada(armadura.diafragmas, numero, 25, kBloqueTramosRiostras, "totorio.txt");
}

double obten_abscisa_media_tipologia(const std::string& codigo, int tipo) {
  TArchivoTexto f;
  const int lineas = abre_bloque_tramos_entrada(f, tipo);
  for (int i = 1; i <= lineas && !f.fin_archivo(); ++i) {
    const std::string linea = f.lee_linea().substr(0, 30);
    if (!mismo_codigo_entrada(linea, codigo)) continue;
    // Column 0 holds the code and the next 18 characters hold the two abscissas. A line with
    // nothing but the code leaves this empty, and the result is 0.0.
    std::string_view numeros = linea.size() > 1 ? std::string_view(linea).substr(1, 18) : "";
    while (!numeros.empty() && numeros.front() == ' ') numeros.remove_prefix(1);
    // The first blank after the first number splits the pair: "A 0.00 12.50" gives "0.00" and "
    // 12.50", hence 6.25. The second part may keep its leading blanks, as the number reader skips
    // them. A missing second number counts as 0.
    const std::size_t blanco = numeros.find(' ');
    const std::string_view primero = numeros.substr(0, blanco);
    const std::string_view segundo =
        blanco == std::string_view::npos ? std::string_view() : numeros.substr(blanco);
    f.cierra();
    return (real_prefijo_entrada(primero) + real_prefijo_entrada(segundo)) / 2.0;
  }
  f.cierra();
  return 0.0;
}

int cuenta_tramos_tipologia(const std::string& codigo, int tipo) {
  TArchivoTexto f;
  const int lineas = abre_bloque_tramos_entrada(f, tipo);
  int cuenta = 0;
  // The end-of-file test covers a block that announces more lines than the file holds. The match
  // is by first character, as in the middle-abscissa look-up, but every matching line is counted.
  for (int i = 1; i <= lineas && !f.fin_archivo(); ++i)
    if (mismo_codigo_entrada(f.lee_linea().substr(0, 20), codigo)) ++cuenta;
  f.cierra();
  return cuenta;
}

void ajusta_longitudes_esviaje(double entrega, Reg_ListaBarras& lista, int grupos,
                               const Reg_LucesTablero& luces, int tipo, bool esviado,
                               double factor) {
  double total = 0.0;
  for (int v = 1; v <= luces.numero_vanos; ++v) total += luces.luces[v];
  // Each part keeps its comma; a missing comma leaves the rest empty.
  const auto corta = [](std::string& resto) {
    // Each call takes one field with its comma and leaves the rest for the next: "12,viga,10.00"
    // yields "12,", then "viga,", and "10.00" remains as the length. The 20-character limit
    // includes the comma.
    const std::size_t coma = resto.find(',');
    std::string parte = coma == std::string::npos ? resto : resto.substr(0, coma + 1);
    resto = coma == std::string::npos ? std::string() : resto.substr(coma + 1);
    return parte.substr(0, 20);
  };
  for (int i = 2; i <= grupos; ++i) {
    std::string resto = lista[i];
    const std::string marca = corta(resto);
    const std::string descripcion = corta(resto);
    double L = real_prefijo_entrada(resto);
    std::string texto = formatea_fijo(L, 2).substr(0, 6);
    // A length that is not a number was read as 0.0, so on a skewed deck it is adjusted as well.
    // The tolerance is needed because the list holds lengths rounded to two decimals, while the
    // total is a sum of spans.
    if (esviado && (L == 0.0 || std::fabs(L - total) < 0.01)) {
      double s = entrega;
      // With a seat of 0.50, a length of 20.00 and a factor of 1.25, an odd tipo gives 2 × 0.40 +
      // 25.00 = 25.80 and an even one gives 21.00. The factor must not be zero for an odd tipo.
      if (tipo % 2 != 0) {
        s = s / factor;
        L = L * factor;
      }
      texto = formatea_fijo(2.0 * s + L, 2).substr(0, 6);
    }
    lista[i] = (marca + descripcion + texto).substr(0, 40);
  }
}

void agrupa_despiece_posiciones() {
  // One extra slot lets a position number index the table directly; slot 0 stays unused.
  std::vector<EntradaAgrupada> tabla(kMaxPosicionesDespieceTablero + 1);
  TArchivoTexto f;
  f.asigna(kArchivoDespiece);
  if (!f.abre_lectura()) {
    resultado_es();
    muestra_error_ok(std::string("Archivo NO encontrado :") + kArchivoDespiece);
  }
  // A file that did not open ends the run here, at its first read.
  f.salta_lineas(2);
  while (!f.fin_archivo()) {
    const std::vector<double> a = numeros_linea_entrada(f.lee_linea(), kArchivoDespiece);
    if (a.empty()) continue;  // a blank line between pairs
    // A short line is accepted: fields missing at its end read as 0.
    const auto campo = [&a](std::size_t k) { return k < a.size() ? a[k] : 0.0; };
    const int p = entero_entrada(campo(0));
    if (p == 0) {
      // The second line of the pair must be consumed as well, or it would be taken for the first
      // line of the next bar and every later pair would be read out of step.
      f.salta_linea();
      continue;
    }
    if (p < 1 || p > kMaxPosicionesDespieceTablero) {
      // The message prints the number as read, not p, because p may have been clamped to the
      // integer range.
      escribe_mensaje_menu("Posición " + formatea_general(std::round(campo(0))) + " fuera de 1.." +
                           std::to_string(kMaxPosicionesDespieceTablero) + ": línea descartada");
      f.salta_linea();
      continue;
    }
    EntradaAgrupada& e = tabla[static_cast<std::size_t>(p)];
    e.posicion = p;
    // Two pairs for position 7 with quantities 4 and 6 and total lengths 20 and 30 leave 10 and
    // 50, while diameter, length and type come from the second pair.
    e.cant += campo(1);
    e.diam = campo(2);
    e.longitud = campo(3);
    e.long_tot += campo(4);
    e.tipo = campo(5);
    e.anclaje = campo(6);
    e.n_valores = entero_entrada(campo(7));
    // A negative second quantity adds nothing, so it cannot reduce what earlier lines summed.
    e.cant2 += campo(8) < 0.0 ? 0.0 : campo(8);
    e.diam2 = campo(9);
    e.long2 = campo(10);
    e.long2_tot += campo(11);
    e.anclaje2 = campo(12);
    const std::vector<double> b = numeros_linea_entrada(f.lee_linea(), kArchivoDespiece);
    // Three bounds apply: the announced count, the ten slots and the numbers really present. Slots
    // not covered by this line keep what an earlier pair of the same position left, or zero.
    for (int k = 0; k < e.n_valores && k < 10 && static_cast<std::size_t>(k) < b.size(); ++k)
      e.valores[k] = b[static_cast<std::size_t>(k)];
  }
  f.cierra();

  TArchivoTexto g;
  g.asigna(kArchivoAgrupado);
  g.crea();
  const auto dos = [](double x) { return formatea_fijo(x, 2) + " "; };
  // Output follows the position number, not the order of the input file.
  for (int p = 1; p <= kMaxPosicionesDespieceTablero; ++p) {
    const EntradaAgrupada& e = tabla[static_cast<std::size_t>(p)];
    if (e.posicion == 0) continue;
    g.escribe_linea(dos(e.posicion) + dos(e.cant) + dos(e.diam) + dos(e.longitud) +
                    dos(e.long_tot) + dos(e.tipo) + dos(e.anclaje) + dos(e.n_valores) +
                    dos(e.cant2) + dos(e.diam2) + dos(e.long2) + dos(e.long2_tot) +
                    dos(e.anclaje2));
    std::string b;
    for (int k = 0; k < e.n_valores && k < 10; ++k) b += dos(e.valores[k]);
    // This line is written even when there are no values, to keep the output in pairs.
    g.escribe_linea(b);
  }
  g.cierra();
}

bool dibuja_despiece_otros(TArchivoTexto& cdl, Reg_AtribDXF& atrib, Reg_ListaBarras& /*lista*/,
                           double& x0, double& y0, const std::string& titulo,
                           ValoresForma& valores) {
  const bool despiece = titulo == "DESPIECE";
  TArchivoTexto error;
  error.asigna(kArchivoErrorOtros);
  error.crea();
  // y0 moves down with each row, so the starting height is kept: each element begins there again,
  // and the frames need it as their top edge.
  const double superior = y0;
  valores.llena(0.0);

  TArchivoTexto f;
  abre_lectura_zir(f, ArchivoDatos);
  escribe_mensaje_menu("Lectura Despiece");
  busca_cabecera_tablero_planos("**DESPIECE", f);
  const int elementos = entero_entrada(lee_numero_linea_entrada(f));
  TArchivoTexto med;
  for (int e = 1; e <= elementos; ++e) {
    x0 = 0.0;
    y0 = superior;
    const std::string elemento = f.lee_linea();
    error.escribe_linea("Fichero " + elemento);
    if (despiece) {
      // This pass creates the element's script, while the other branch opens the same script to
      // append to it. The "DESPIECE" pass therefore has to run before the measurement pass.
      crea_fichero_cdl_tablero(cdl, elemento);
      escribe_mensaje_menu("Dibujando Cuadro de Despiece");
      cdl.escribe_linea("REM DESPIECE Y MEDICIONES");
      dibuja_cabecera_despiece(cdl, atrib, x0, y0);
      y0 -= 0.8;
    } else {
      med.asigna(BaseObra + elemento + ".Med");
      med.crea();
      cdl.asigna(nombre_archivo_cdl(elemento));
      cdl.abre_anadir();
      escribe_mensaje_menu("Dibujando Cuadro Mediciones de Despiece");
      cdl.escribe_linea("REM DESPIECE Y MEDICIONES");
      dibuja_cabecera_mediciones(cdl, atrib, x0, y0);
      // This table is global and outlives an element, so it is cleared here; otherwise sums from
      // the previous element would still be in it.
      SumaLongitudDiametroTablero.llena(0.0);
      y0 -= 0.3;
    }
    const int bloques = entero_entrada(lee_numero_linea_entrada(f));
    for (int b = 1; b <= bloques; ++b) {
      std::string etiqueta = f.lee_linea();
      error.escribe_linea("Elemento " + etiqueta);
      const int barras = entero_entrada(lee_numero_linea_entrada(f));
      for (int k = 1; k <= barras; ++k) {
        const std::string linea = f.lee_linea();
        int n = 0;
        TCampos campos;
        separa_campos(linea, ' ', n, campos);
        int posicion = 0;
        double cantidad_real = 0.0, diametro = 0.0, tipo_real = 0.0;
        bool ok = true;
        // The bar line holds position, quantity, diameter, the typology behind one leading
        // character, then the shape values from field 5. After the first field that fails, the
        // later ones are not read and stay at zero.
        lee_entero_flag(campos[1], posicion, ok);
        if (ok) lee_real_flag(campos[2], cantidad_real, ok);
        if (ok) lee_real_flag(campos[3], diametro, ok);
        if (ok) lee_real_flag(campos[4].size() > 1 ? campos[4].substr(1) : "", tipo_real, ok);
        error.escribe_linea("Cantidad " + formatea_fijo(cantidad_real, 1));
        const int cantidad = entero_entrada(cantidad_real);
        const int tipo = entero_entrada(tipo_real);
        const int nv = obten_num_valores_forma(tipo);
        error.escribe_linea("Tipologia " + std::to_string(tipo) + " tope " + std::to_string(nv));
        // The same table serves all bars, so it is emptied first; a shape with fewer values would
        // otherwise show leftovers of the previous bar.
        valores.llena(0.0);
        double L = 0.0;
        for (int j = 1; j <= nv; ++j) {
          double v = 0.0;
          if (ok) lee_real_flag(campos[4 + j], v, ok);
          if (!ok) break;
          valores[j] = v;
          L += v;
        }
        // A bar line that does not read is reported and the bar is still drawn with what was
        // obtained. Only an unreadable diameter line, below, stops the run.
        if (!ok) muestra_mensaje("Error de lectura de datos en: " + linea);
        corrige_longitud_forma(tipo, L, valores);

        bool ok_diametro = true;
        double d = 0.0;
        lee_real_flag(sin_blancos_entrada(f.lee_linea()), d, ok_diametro);
        if (!ok_diametro) {
          // The trail in error.txt names the element, block and bar; the run stops here.
          borra_memo_menu();
          escribe_mensaje_menu("Creado fichero Error.txt");
          error.cierra();
          f.cierra();
          if (!despiece) med.cierra();
          cdl.cierra();
          return false;
        }
        // The diameter on its own line replaces the one read from the bar line.
        diametro = d;
        const std::string observacion = f.lee_linea();
        error.escribe_linea("Observa " + observacion);
        const std::string_view obs = sin_blancos_entrada(observacion);
        // A lone "N" in either case, ignoring blanks around it, stands for no remark. Other text
        // is stored untrimmed in this global, before the row is drawn.
        ObservacionDespiece = obs == "N" || obs == "n" ? std::string() : observacion;

        const std::string t_pos = std::to_string(posicion);
        const std::string t_cant = std::to_string(cantidad);
        const std::string t_diam = formatea_fijo(diametro, 0);
        const std::string t_long = formatea_fijo(L, 2);
        // The total uses the unrounded length and the rounded quantity: 3 bars of 1.234 give 3.70,
        // although the printed length 1.23 would suggest 3.69.
        const std::string t_total = formatea_fijo(cantidad * L, 2);
        if (despiece) {
          dibuja_fila_despiece(cdl, atrib, x0, y0, t_pos, t_cant, t_diam, t_long, t_total,
                               etiqueta, "", "", "", "");
          atrib.Entero2 = 1;
          atrib.Entero7 = 1;
          atrib.Entero9 = -3;
          atrib.AnguloTexto = 0.0;
          atrib.AlturaTexto = 0.1;
          atrib.FactorAncho = 1.0;
          x0 = x0 + 57 * 0.1 + 0.55;
          // The sketch is drawn with a = 0.5 and h = 0.15, and the anchorage is 0.0, so its texts
          // show the shape values as they stand.
          dibuja_forma_barra_tablero(cdl, atrib, tipo, x0, y0, 0.5, 0.15, valores, 0.0);
          dibuja_observacion_despiece(cdl, atrib, y0);
          y0 -= 0.8;
        } else {
          escribe_linea_med(med, posicion, cantidad, L, diametro);
          dibuja_fila_mediciones(cdl, atrib, x0, y0, t_pos, t_cant, t_diam, t_long, t_total);
          y0 -= 0.3;
        }
        // The block's label belongs to its first row only.
        etiqueta.clear();
        x0 = 0.0;
      }
    }
    if (despiece) {
      dibuja_marco_despiece(cdl, atrib, x0, y0, superior);
    } else {
      dibuja_totales_diametro(cdl, atrib, y0);
      dibuja_marco_mediciones(cdl, atrib, y0, superior);
    }
    cdl.escribe_linea("REM FINAL.DESPIECE");
    // The script is closed per element because the same file object is assigned to the next
    // element's script.
    cierra_archivo_cdl(cdl);
    if (!despiece) med.cierra();
    borra_memo_menu();
  }
  f.cierra();
  error.cierra();
  // The trail is removed only after a complete pass; the early return above leaves it on disk.
  borra_fichero(kArchivoErrorOtros);
  return true;
}
