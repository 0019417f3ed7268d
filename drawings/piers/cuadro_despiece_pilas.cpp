// The pier's bar schedule and quantities tables, and the quantities file.

#include "drawings/piers/cuadro_despiece_pilas.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/croquis_pilas.hpp"
#include "drawings/piers/despiece_pilas.hpp"
#include "drawings/piers/lectura_armadura_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/armadura_zapata_pilas.hpp"
#include "drawings/piers/planta_armadura_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// The quantities table: a diameter column 1.0 wide each from x = 2.4, then the remarks column.
constexpr double kFinDiametrosMediciones = 2.4 + 1.0 * kDiametrosMedicionesPila.size();
constexpr double kAnchoCuadroMediciones = kFinDiametrosMediciones + 2.5;  // right edge
constexpr double kAnchoCuadroDespiece = 10.25;   // right edge of the schedule
// The sketch cell begins 0.05 inside this edge and ends at 5.7 + 1.70 = 7.40, short of the remarks
// column at 7.75. Moving either edge means checking the cell limits of the sketch code.
constexpr double kColumnaCroquis = 5.7;          // left edge of the schedule's sketch column
constexpr double kColumnaObservaciones = 7.75;   // left edge of the remarks column
// Both the row position and the sketch position go down by this amount for each schedule row; if
// they differed, the sketches would drift away from their rows.
constexpr double kAltoFilaDespiece = 0.8;
constexpr double kAltoFilaMediciones = 0.3;

// Numbers of the tables and of the quantities file: fixed form, halves to even.
std::string fijo_cuadro(double x, int decimales, int ancho = 0) {
  return formatea_fijo(x, decimales, ancho, Empate::AlPar);
}

// The table's text attributes: 0.1 high, width factor 1, horizontal, colour 1.
void atributos_texto_cuadro(Reg_AtribDXF& a) {
  a.AlturaTexto = 0.1;
  a.FactorAncho = 1.0;
  a.AnguloTexto = 0.0;
  a.Entero9 = -3;
  fija_color_pilas(a, 1);
}

void linea_cuadro(TArchivoTexto& f, Reg_AtribDXF& a, double x1, double y1, double x2, double y2) {
  escribe_linea_cdl_pilas(f, a, x1, y1, 0.0, x2, y2, 0.0);
}

// A real of a group file or label; a text that does not read is 0.
double real_cuadro(const std::string& texto) {
  double v = 0.0;
  return convierte_real(recorta(texto), v) ? v : 0.0;
}

// ------------------------------------------------------------------ group files (".sor")

struct TramoSorPila {
  // Comes from the part's L record; it stays 0 for a part that was opened by a P record alone.
  double longitud = 0.0;
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  char codigo = ' ';
  bool con_puntos = false;  // its P line has been read
};

// One position, opened by a D record and filled by the T, L and P records that follow it.
// Positions keep the file's order, and a repeated number gives a second entry.
struct PosicionSorPila {
  int numero = 0;
  std::string rotulo;  // the 20 characters after the record letter T
  std::vector<TramoSorPila> tramos;
};

struct ArchivoSorPila {
  // Together with the positions really read, this limits the rows drawn. It stays 0 when the first
  // line holds no readable count, and then the group gets no rows.
  int declaradas = 0;  // the count of the first line
  std::vector<PosicionSorPila> posiciones;
};

// The blank-separated words of a record line after its letter.
std::vector<std::string> palabras_registro_sor(const std::string& linea) {
  std::vector<std::string> palabras;
  std::string actual;
  // Starting at 1 skips the record letter, so "D12" and "D 12" both give the word "12".
  for (std::size_t k = 1; k < linea.size(); ++k) {
    if (linea[k] == ' ' || linea[k] == '\t') {
      if (!actual.empty()) palabras.push_back(actual);
      actual.clear();
    } else {
      actual += linea[k];
    }
  }
  // The last word has no blank after it to close it, so it is added here.
  if (!actual.empty()) palabras.push_back(actual);
  return palabras;
}

// A missing word counts as 0, just like one that does not read, so short records need no checks in
// the caller.
double palabra_real_sor(const std::vector<std::string>& p, std::size_t k) {
  return k < p.size() ? real_cuadro(p[k]) : 0.0;
}

// Reads a whole group file (a missing one stops the run with the open's message).
ArchivoSorPila lee_archivo_sor_pila(const std::string& ruta) {
  TArchivoTexto f;
  abre_lectura_zir(f, ruta);
  ArchivoSorPila a;
  if (f.fin_archivo()) return a;
  {
    const std::string primera = f.lee_linea();
    // The first line has no record letter, so a blank is put in front for the splitter to skip;
    // without it the count would lose its first digit.
    const auto p = palabras_registro_sor(" " + primera);
    int n = 0;
    if (!p.empty() && convierte_entero(p[0], n)) a.declaradas = n;
  }
  PosicionSorPila* actual = nullptr;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    if (linea.empty()) continue;
    const char letra = linea[0];
    // An F record ends the file's data; whatever follows it is ignored.
    if (letra == 'F') break;
    if (letra == 'D') {
      a.posiciones.emplace_back();
      // Adding a position can move the whole vector, so the pointer is taken again after each one
      // and is not kept across additions.
      actual = &a.posiciones.back();
      const double numero = palabra_real_sor(palabras_registro_sor(linea), 0);
      // The number is read as a real and rounded, so both "3" and "3.0" give position 3.
      actual->numero = static_cast<int>(std::lround(numero));
      continue;
    }
    // T, L and P records that come before the first D belong to no position and are dropped.
    if (actual == nullptr) continue;
    if (letra == 'T') {
      actual->rotulo = copia(linea, 2, 20);
    } else if (letra == 'L') {
      TramoSorPila t;
      t.longitud = palabra_real_sor(palabras_registro_sor(linea), 0);
      actual->tramos.push_back(t);
    } else if (letra == 'P') {
      // A P record completes the part opened by the last L. If that part already has its points,
      // or there is none, a new part of length 0 is opened: L P P gives two parts, the second
      // without a length.
      if (actual->tramos.empty() || actual->tramos.back().con_puntos) actual->tramos.emplace_back();
      TramoSorPila& t = actual->tramos.back();
      const auto p = palabras_registro_sor(linea);
      t.x1 = palabra_real_sor(p, 0);
      t.y1 = palabra_real_sor(p, 1);
      t.x2 = palabra_real_sor(p, 2);
      t.y2 = palabra_real_sor(p, 3);
      // Only the first letter of the fifth word counts. Without one the code is a blank, which the
      // sketch draws as a line with its length below, as for 'A'.
      t.codigo = p.size() > 4 && !p[4].empty() ? p[4][0] : ' ';
      t.con_puntos = true;
    }
  }
  f.cierra();
  return a;
}

// ------------------------------------------------------------------ labels and counts

struct RotuloDespiecePila {
  std::string texto;        // the label kept for the count
  double diametro = 0.0;    // mm
  double separacion = 0.0;  // m, when the label holds a spacing
  bool espaciado = false;   // the label holds "a"
  // Stays 0 when there is no diameter sign or no readable number before it. With a spacing, the
  // count is worked out from lengths and a value above 1 here means bars per layer or pieces per
  // stirrup.
  int cantidad = 0;         // the count written before the diameter sign
};

// Splits a label into count, diameter and spacing. Positions are counted from 1, and 0 means not
// found. The first character is dropped: " 4í16a0.20/" is kept as "4í16a0.20" and gives count 4,
// diameter 16 and spacing 0.20, while " 12í16/" gives count 12, diameter 16 and no spacing.
RotuloDespiecePila interpreta_rotulo_despiece_pila(const std::string& original) {
  std::string t = original;
  // Layered pile-cap bars ("2CAPAS í16a0.20 S/PILOTES"): the bar notation after "CAPAS ".
  if (posicion("CAPAS", t) > 0) {
    // In "2CAPAS í16a0.20 S/PILOTES" the first "S" is character 6, so ten characters from the
    // eighth give "í16a0.20 S". The text is then cut before its own "S" and closed with "/", which
    // gives it the form of an ordinary label, leading blank included.
    t = " " + copia(t, posicion("S", t) + 2, 10);
    const int s = posicion("S", t);
    t = (s > 0 ? copia(t, 1, s - 1) : std::string()) + "/";
  }
  RotuloDespiecePila r;
  // Up to the first "/"; a label cut before its "/" (a long one) is kept to its end.
  const int barra = posicion("/", t);
  r.texto = barra > 0 ? copia(t, 2, barra - 2) : copia_desde(t, 2);
  const int signo = posicion("í", r.texto);
  std::string diametro = signo > 0 ? copia_desde(r.texto, signo + 1) : r.texto;
  const int a = posicion("a", diametro);
  if (a > 0) {
    const int blanco = posicion_desde(" ", diametro, a);
    // The spacing runs from the "a" to the next blank, or to the end when there is none. It has to
    // be taken before the next statement cuts the diameter text at the "a".
    r.separacion = real_cuadro(blanco > 0 ? copia(diametro, a + 1, blanco - a - 1)
                                          : copia_desde(diametro, a + 1));
    diametro = copia(diametro, 1, a - 1);
  } else {
    const int blanco = posicion(" ", diametro);
    if (blanco > 0) diametro = copia(diametro, 1, blanco - 1);
  }
  r.diametro = real_cuadro(copia(diametro, 1, 5));
  r.espaciado = posicion("a", r.texto) > 0;
  if (signo > 0) {
    int n = 0;
    if (convierte_entero(recorta(copia(r.texto, 1, signo - 1)), n)) r.cantidad = n;
  }
  return r;
}

// The kind of element decides how a position is counted. Shaft bars are multiplied by shafts and
// piers, pile bars by piers and piles, and the other two by piers; spaced stirrups have their
// shaft factor applied earlier.
enum class ElementoCuadroPila { Zapata, Fuste, Cerco, Pilotes };

// The multipliers and the cover shared by the rows of one table; they are read once, before the
// first group file.
struct DatosCuadroPila {
  int s = 0;
  // One less than s; it goes into the quantities file's name, so s = 3 writes a name ending in
  // "A2.Med".
  int p = 0;
  int fustes = 0;
  int pilas = 0;
  int pilotes = 0;
  double recubrimiento = 0.0;
};

// The spread length of position k in a hoop stretch file: its line, or the last one read.
// A missing file shows its box and gives 0.
double longitud_tramo_cercos_cuadro(const std::string& archivo, int k) {
  TArchivoTexto f;
  f.asigna(archivo);
  if (!f.abre_lectura()) {
    resultado_es();
    muestra_error_ok("Archivo NO encontrado :" + archivo);
    return 0.0;
  }
  double longitud = 0.0;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    if (linea.empty() || linea[0] == '*') continue;
    const int blanco = posicion(" ", linea);
    int numero = 0;
    convierte_entero(recorta(blanco > 0 ? copia(linea, 1, blanco - 1) : linea), numero);
    // A line such as "3 4.25" gives number 3 and length 4.25; one without a blank gives length 0.
    // The value is stored before the number is compared, which is why the last line read remains
    // when k is not found.
    longitud = blanco > 0 ? real_cuadro(copia(linea, blanco + 1, 10)) : 0.0;
    if (numero == k) break;
  }
  f.cierra();
  return longitud;
}

// The group of the footing's ring in the bar data file.
constexpr const char* kGrupoAnilloCuadro = "**ZAPATA_PLANTA";
// A ring bar as long as a stock bar is one whole bar of stock, bent (a U or an L of two legs).
constexpr double kTolBarraComercialCuadro = 0.005;

// The last "*" line of the bar data file before the first line of position k (or before its
// end).
std::string cabecera_des_posicion_cuadro(int k) {
  TArchivoTexto f;
  abre_lectura_obra_pilas(f, ".DES");
  std::string cabecera;
  if (!f.abierto()) return cabecera;
  // The blank after the number keeps position 1 from matching a line that starts with "12".
  const std::string prefijo = std::to_string(k) + " ";
  // The title is skipped so that it cannot be taken for a group or for a position line.
  if (!f.fin_archivo()) f.salta_linea();  // its title line
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    if (!linea.empty() && linea[0] == '*') {
      // Callers compare this text exactly with the group names, so trailing blanks have to go.
      cabecera = recorta_derecha(linea);
    } else if (empieza_por(linea, prefijo)) {
      break;
    }
  }
  f.cierra();
  return cabecera;
}

// The bars of one position, before and after the multipliers of the drawing; `cabecera` is the
// group of the bar data file that holds a footing position (cabecera_des_posicion_cuadro).
// Counted in long long and refused beyond a million bars (no position of a pier has as many): a
// spacing of a hair over a long length, a deep footing or many piles overflowed the integer.
// A ring position ("**ZAPATA_PLANTA") whose label carries a count before the diameter sign has
// that many bars in each layer of the ring (planta_armadura_pilas.hpp).
int cuenta_barras_cuadro(ElementoCuadroPila e, const DatosCuadroPila& d,
                         const RotuloDespiecePila& r, int k, double longitud,
                         const std::string& cabecera) {
  // Passes a count through or stops with an error naming the position. It is applied after each
  // product, so the next multiplication starts from at most about a million and cannot overflow a
  // long long, and the final conversion to int fits.
  const auto acota = [&](long long n) {
    constexpr long long kMaxBarrasPosicion = 1000000;
    if (n >= -kMaxBarrasPosicion && n <= kMaxBarrasPosicion) return n;
    throw ErrorRango(nombre_pila(d.s) + ": posición " + std::to_string(k) + " con " +
                     std::to_string(n) + " barras, fuera de rango");
  };
  // Without a spacing, the number written in the label is the count, and only the multipliers at
  // the end change it.
  long long c = r.cantidad;
  if (r.espaciado) {
    // A spacing that does not read arrives here as 0 too. Leaving now avoids the division; the row
    // is still drawn, with 0 bars.
    if (r.separacion <= 0.0) {
      escribe_mensaje_menu(nombre_pila(d.s) + ": posición " + std::to_string(k) +
                           " con separación nula");
      return 0;
    }
    const double sp = r.separacion;
    // Gaps plus one: 4.00 m at 0.20 is 20 gaps and 21 bars. This count stands for shaft bars and
    // for footing groups not treated below; stirrups, rings and the frontal and lateral groups
    // replace it.
    c = acota(redondea_cuenta_barras(longitud / sp)) + 1;
    if (e == ElementoCuadroPila::Cerco || e == ElementoCuadroPila::Pilotes) {
      // Stirrups are spread along a stretch of the shaft or pile, not along their own length, so
      // the stretch is looked up by position number in the file for that element.
      const double tramo = longitud_tramo_cercos_cuadro(
          e == ElementoCuadroPila::Cerco ? "DESCERCO.TMP" : "CERPILOT.TMP", k);
      c = acota(redondea_cuenta_barras(tramo / sp)) + 1;
      // A 5.00 m stretch at 0.20 gives 26 stirrups; two shafts make 52, two pieces each make 104,
      // and two piers, applied at the end, make 208.
      if (e == ElementoCuadroPila::Cerco) c = acota(c) * d.fustes;
      // A stirrup or hoop cut into pieces: every piece of every one.
      if (r.cantidad > 1) c = acota(c * r.cantidad);
    } else if (e == ElementoCuadroPila::Zapata) {
      const double libre = 2.0 * d.recubrimiento;
      if (cabecera == kGrupoAnilloCuadro) {
        // The layers lie strictly between the two ends, so it is gaps minus one. With 1.50 between
        // levels, cover 0.05 and spacing 0.20 there are 7 gaps and 6 layers; 4 bars a layer then
        // make 24.
        c = acota(redondea_cuenta_barras((std::fabs(suma_cotas_sz(d.s)) - libre) / sp)) - 1;
        if (r.cantidad > 1) c = acota(c * r.cantidad);
      } else if (cabecera == "**ZAPATA_FRONTAL" || cabecera == "**ZAPATA_LATERAL") {
        double a = 0.0, b = 0.0;
        lee_zapata_tipo_pilas(d.s, a, b);
        // These bars are spread over one side of the footing, b for the frontal group and a for
        // the lateral one, less the cover at both ends. A side of 5.10 with cover 0.05 and spacing
        // 0.25 gives 20 gaps and 21 bars.
        const double lado = cabecera == "**ZAPATA_FRONTAL" ? b : a;
        c = acota(redondea_cuenta_barras((lado - libre) / sp)) + 1;
      }
    }
  }
  c = acota(c);
  switch (e) {
    case ElementoCuadroPila::Fuste: c = acota(acota(c * d.fustes) * d.pilas); break;
    case ElementoCuadroPila::Pilotes: c = acota(acota(c * d.pilas) * d.pilotes); break;
    default: c = acota(c * d.pilas); break;
  }
  return static_cast<int>(c);
}

// Gives the diameter's place in the table, or -1 when it has no column. The small tolerance is
// there because diameters are compared as reals.
int indice_diametro_mediciones(double diametro) {
  for (std::size_t k = 0; k < kDiametrosMedicionesPila.size(); ++k)
    if (std::fabs(diametro - kDiametrosMedicionesPila[k]) < 1e-6) return static_cast<int>(k);
  return -1;
}

}  // namespace

// ------------------------------------------------------------------ schedule ("DESPIECE")

void dibuja_cabecera_despiece_pila(TArchivoTexto& f, Reg_AtribDXF& atrib, double& x, int n,
                                   const std::string& lista, double& y) {
  atributos_texto_cuadro(atrib);
  escribe_texto_cdl_pilas(f, "        Elementos         Pos   Cant  Ø    Long.  Total- ", atrib,
                          0.0, 0.0);
  escribe_texto_cdl_pilas(f, "   Observaciones         ", atrib, kColumnaObservaciones, 0.0);
  const double y1 = 0.0 - 0.1 - 0.07;
  // The list is padded and then cut to 25 characters, so the headings after it keep their place
  // whatever its length; a longer list loses its end.
  const std::string pilas = copia((n > 1 ? " Pilas " : " Pila ") + lista + std::string(25, ' '),
                                  1, 25);
  escribe_texto_cdl_pilas(f, pilas + " Nro " + std::string(9, ' ') + std::string(5, ' ') +
                                 "  m  " + "  Long. ",
                          atrib, 0.0, y1);
  escribe_texto_cdl_pilas(f, "     AEH500        ", atrib, kColumnaObservaciones, y1);
  fija_color_pilas(atrib, 5);
  linea_cuadro(f, atrib, 0.0, 0.2, kAnchoCuadroDespiece, 0.2);
  linea_cuadro(f, atrib, 0.0, -0.25, kAnchoCuadroDespiece, -0.25);
  x = 0.0;
  // Both x and y are results only: the heading is drawn at height 0 whatever they held. The caller
  // goes down 0.8 from here, so the first row is at -0.17 - 0.8 = -0.97.
  y = y1;
}

void dibuja_fila_despiece_pila(TArchivoTexto& f, Reg_AtribDXF& atrib, double x,
                               const std::string& titulo, const std::string& total,
                               const std::string& longitud, const std::string& diametro,
                               const std::string& cantidad, const std::string& posicion,
                               double y) {
  atributos_texto_cuadro(atrib);
  // Texts start 0.15 inside their columns: the offsets 2.5, 3.1, 3.7, 4.1 and 4.9 are the x values
  // of the vertical lines in dibuja_marco_despiece_pila, so the two have to change together.
  const double x0 = x + 0.15;
  if (!titulo.empty()) escribe_texto_cdl_pilas(f, " " + titulo, atrib, x0, y);
  escribe_texto_cdl_pilas(f, posicion, atrib, x0 + 2.5, y);
  escribe_texto_cdl_pilas(f, cantidad, atrib, x0 + 3.1, y);
  escribe_texto_cdl_pilas(f, diametro, atrib, x0 + 3.7, y);
  escribe_texto_cdl_pilas(f, longitud, atrib, x0 + 4.1, y);
  escribe_texto_cdl_pilas(f, total, atrib, x0 + 4.9, y);
  atrib.Entero4 = 1;
  // The rule stops at the sketch column, which stays open between rows. The remarks column gets
  // its own rule separately, at the same height.
  linea_cuadro(f, atrib, 0.0, y - 0.45, kColumnaCroquis, y - 0.45);
}

void dibuja_observaciones_anillo_despiece(TArchivoTexto& f, Reg_AtribDXF& atrib, bool entera,
                                          double solape, double y) {
  atributos_texto_cuadro(atrib);
  const double x = kColumnaObservaciones + 0.15;
  // The overlap note takes the second line only when the whole-bar note occupies the first;
  // otherwise it moves up to y.
  if (entera) escribe_texto_cdl_pilas(f, "Barra de 12 m", atrib, x, y);
  escribe_texto_cdl_pilas(f, "solapes de " + fijo_cuadro(solape, 2) + " m", atrib, x,
                          entera ? y - 0.2 : y);
}

void dibuja_raya_observaciones_despiece(TArchivoTexto& f, Reg_AtribDXF& atrib, double y) {
  atrib.Entero2 = 5;
  linea_cuadro(f, atrib, kColumnaObservaciones, y - 0.45, kAnchoCuadroDespiece, y - 0.45);
}

void dibuja_marco_despiece_pila(TArchivoTexto& f, Reg_AtribDXF& atrib, double /*x*/,
                                double y_inicio, double& y) {
  atrib.AlturaTexto = 0.1;
  atrib.FactorAncho = 1.0;
  atrib.AnguloTexto = 0.0;
  atrib.Entero9 = -3;
  const double ya = y_inicio + 0.2;
  // By now y is one row below the last one. With the last row at -0.97, y is -1.77 and yz is
  // -1.42, exactly the rule drawn 0.45 under that row.
  const double yz = y + 0.35;
  fija_color_pilas(atrib, 5);
  linea_cuadro(f, atrib, kColumnaCroquis, yz, kColumnaObservaciones, yz);
  for (double xv : {0.0, 2.5}) linea_cuadro(f, atrib, xv, ya, xv, yz);
  fija_color_pilas(atrib, 1);
  for (double xv : {3.1, 3.7, 4.1, 4.9, kColumnaCroquis, kColumnaObservaciones})
    linea_cuadro(f, atrib, xv, ya, xv, yz);
  fija_color_pilas(atrib, 5);
  linea_cuadro(f, atrib, kAnchoCuadroDespiece, ya, kAnchoCuadroDespiece, yz);
  y = yz;
}

// ------------------------------------------------------------------ quantities ("MEDICIONES")

void dibuja_raya_cuadro_mediciones(TArchivoTexto& f, Reg_AtribDXF& atrib, double y) {
  atrib.Entero4 = 1;
  fija_color_pilas(atrib, 1);
  atrib.AlturaTexto = 0.1;
  atrib.FactorAncho = 1.0;
  linea_cuadro(f, atrib, 0.0, y - 0.1, kAnchoCuadroMediciones, y - 0.1);
}

void dibuja_raya_fila_mediciones(TArchivoTexto& f, Reg_AtribDXF& atrib, double y) {
  dibuja_raya_cuadro_mediciones(f, atrib, y);
}

void dibuja_cabecera_mediciones_pila(TArchivoTexto& f, Reg_AtribDXF& atrib, double& x,
                                     double& y) {
  const double y0 = y;
  atributos_texto_cuadro(atrib);
  escribe_texto_cdl_pilas(f, " Pos   Cant  Ø    Long. ", atrib, 0.0, y0);
  escribe_texto_cdl_pilas(
      f, "              Long. total (m) AEH500                          ", atrib, 2.4, y0);
  const double y1 = y0 - 0.1 - 0.08;
  escribe_texto_cdl_pilas(f,
                          " Nro                 m      Ø6        Ø8       Ø10       Ø12       Ø14"
                          "       Ø16       Ø20       Ø25       Ø32    ",
                          atrib, 0.0, y1);
  escribe_texto_cdl_pilas(f, "   Observaciones         ", atrib, kFinDiametrosMediciones, y1);
  dibuja_raya_cuadro_mediciones(f, atrib, y0 + 0.2);
  dibuja_raya_cuadro_mediciones(f, atrib, y0 - 0.25);
  // This short rule separates the caption over the diameter columns from the diameter names; the
  // frame's column lines start at the same height.
  linea_cuadro(f, atrib, 2.4, y0 - 0.05, kFinDiametrosMediciones, y0 - 0.05);
  x = 0.0;
  // The caller goes down another 0.3, so the first row lies 0.8 below the incoming y.
  y = y0 - 0.5;
}

std::string columna_diametro_mediciones(double diametro) {
  const int k = indice_diametro_mediciones(diametro);
  // The number of blanks serves as a distance, at 0.1 for each character: the first column gives 8
  // and the third 28. As a real column never gives fewer than 8, an empty result can only mean
  // that the diameter has none.
  return k < 0 ? std::string() : std::string(static_cast<std::size_t>(8 + 10 * k), ' ');
}

void suma_longitud_diametro(double diametro, TotalesMedicionesPila& totales, double longitud) {
  const int k = indice_diametro_mediciones(diametro);
  if (k >= 0) totales[static_cast<std::size_t>(k)] += longitud;
}

void dibuja_fila_mediciones_pila(TArchivoTexto& f, Reg_AtribDXF& atrib, double x,
                                 TotalesMedicionesPila& totales, const std::string& total,
                                 const std::string& longitud, const std::string& diametro,
                                 const std::string& cantidad, const std::string& posicion,
                                 double y) {
  atributos_texto_cuadro(atrib);
  const double x0 = x + 0.15;
  escribe_texto_cdl_pilas(f, posicion, atrib, x0, y);
  escribe_texto_cdl_pilas(f, cantidad, atrib, x0 + 0.6, y);
  escribe_texto_cdl_pilas(f, diametro, atrib, x0 + 1.2, y);
  escribe_texto_cdl_pilas(f, longitud, atrib, x0 + 1.6, y);
  const double d = real_cuadro(diametro);
  // A diameter without a column has nowhere to go: its total is not written nor added.
  const std::string columna = columna_diametro_mediciones(d);
  if (!columna.empty()) {
    // The leading :: is needed because the parameter longitud hides the function of that name. In
    // the third column the text starts at 0.15 + 1.6 + 2.8 = 4.55, which is 0.15 inside the
    // column's edge at 4.4.
    escribe_texto_cdl_pilas(f, total, atrib, x0 + 1.6 + 0.1 * ::longitud(columna), y);
    // The figure added is the printed text read back, so the column total is the sum of the
    // rounded values shown.
    suma_longitud_diametro(d, totales, real_cuadro(total));
  }
  dibuja_raya_fila_mediciones(f, atrib, y);
}

void dibuja_totales_mediciones_pila(TArchivoTexto& f, Reg_AtribDXF& atrib, double& y,
                                    const TotalesMedicionesPila& totales) {
  atributos_texto_cuadro(atrib);
  escribe_texto_cdl_pilas(f, "  Suma L por Ø (m)   ", atrib, 0.15, y);
  escribe_texto_cdl_pilas(f, "  Kg / m             ", atrib, 0.15, y - 0.3);
  escribe_texto_cdl_pilas(f, "  Suma Kg por Ø      ", atrib, 0.15, y - 0.6);
  double suma = 0.0;
  for (std::size_t k = 0; k < kDiametrosMedicionesPila.size(); ++k) {
    const double t = totales[k];
    if (!(t > 0.0)) continue;
    const double d = kDiametrosMedicionesPila[k];
    // Bar area in mm2 times 0.00785 gives kg per metre: a diameter of 16 has 201.06 mm2 and 1.578
    // kg/m. The unrounded value is used for the weights, so 100 m shows 157.83 and not 100 times
    // the printed 1.58.
    const double w = std::numbers::pi * d * d / 4.0 * 0.785 / 100.0;
    // The 16 characters stand for the 1.6 taken by the first columns, so the sums line up with the
    // row totals above them.
    const double xc = 0.15 + 0.1 * (16 + longitud(columna_diametro_mediciones(d)));
    atributos_texto_cuadro(atrib);
    escribe_texto_cdl_pilas(f, fijo_cuadro(t, 2), atrib, xc, y);
    dibuja_raya_fila_mediciones(f, atrib, y);
    atributos_texto_cuadro(atrib);
    escribe_texto_cdl_pilas(f, fijo_cuadro(w, 2), atrib, xc, y - 0.3);
    dibuja_raya_fila_mediciones(f, atrib, y - 0.3);
    atributos_texto_cuadro(atrib);
    escribe_texto_cdl_pilas(f, fijo_cuadro(w * t, 2), atrib, xc, y - 0.6);
    dibuja_raya_fila_mediciones(f, atrib, y - 0.6);
    suma += w * t;
  }
  // The frame needs y left at the weight line, so the grand total below is placed relative to it
  // without moving y again.
  y -= 0.6;
  dibuja_raya_fila_mediciones(f, atrib, y - 0.3);
  atributos_texto_cuadro(atrib);
  escribe_texto_cdl_pilas(f, "  Suma  :            ", atrib, 0.15, y - 0.6);
  escribe_texto_cdl_pilas(f, fijo_cuadro(suma, 2) + "  Kg  AEH500", atrib, 2.25, y - 0.6);
}

void dibuja_marco_mediciones_pila(TArchivoTexto& f, Reg_AtribDXF& atrib, double& y,
                                  double y_inicio) {
  fija_color_pilas(atrib, 1);
  const double arriba = y_inicio + 0.2;
  const double abajo = y - 0.1;
  linea_cuadro(f, atrib, 0.0, arriba, 0.0, abajo);
  // These lines end at the rule under the last row: y is 0.6 below the first totals line and that
  // line is 0.3 below the last row, whose rule is 0.1 lower, which leaves 0.8.
  for (double xv : {0.6, 1.2, 1.6, 2.4}) linea_cuadro(f, atrib, xv, arriba, xv, y + 0.8);
  for (std::size_t k = 1; k < kDiametrosMedicionesPila.size(); ++k) {
    const double xv = 2.4 + 1.0 * static_cast<double>(k);
    linea_cuadro(f, atrib, xv, y_inicio - 0.05, xv, abajo);
  }
  for (double xv : {kFinDiametrosMediciones, kAnchoCuadroMediciones})
    linea_cuadro(f, atrib, xv, arriba, xv, abajo);
  y = abajo;
}

void escribe_linea_med_pila(TArchivoTexto& med, int posicion, int cantidad, double diametro,
                            double longitud) {
  // Fixed widths, with the length of one bar and not the total: position 3 with 21 bars of 16 and
  // 4.35 m gives "AEH500        ,    3,   21,16.00 ,     4.350,".
  med.escribe_linea("AEH500        ," + alinea_derecha(std::to_string(posicion), 5) + "," +
                    alinea_derecha(std::to_string(cantidad), 5) + "," +
                    fijo_cuadro(diametro, 2, 5) + " ," + fijo_cuadro(longitud, 3, 10) + ",");
}

ExtremosBarraSor lee_extremos_barra_sor(const std::string& archivo, int posicion) {
  ExtremosBarraSor e;
  const ArchivoSorPila a = lee_archivo_sor_pila(archivo);
  for (const auto& p : a.posiciones) {
    if (p.numero != posicion) continue;
    bool primero = true;
    for (const auto& t : p.tramos) {
      if (!t.con_puntos) continue;
      if (primero) {
        // The box starts at the first real point. Starting from the zero default would pull the
        // origin in, so a bar from x = 3 to 5 would get a box from 0 to 5 and a sketch that is too
        // small.
        e = {t.x1, t.y1, t.x1, t.y1};
        primero = false;
      }
      e.x_min = std::min({e.x_min, t.x1, t.x2});
      e.x_max = std::max({e.x_max, t.x1, t.x2});
      e.y_min = std::min({e.y_min, t.y1, t.y2});
      e.y_max = std::max({e.y_max, t.y1, t.y2});
    }
    // Only the first position with this number counts. If there is none, or it has no points, the
    // box stays all zeros.
    break;
  }
  return e;
}

// ------------------------------------------------------------------ the tables

void dibuja_cuadro_despiece_pila(TArchivoTexto& f, Reg_AtribDXF& atrib, double& x, int i, int s,
                                 const std::string& titulo, double& y) {
  // Any other title selects the quantities table, which also writes the quantities file.
  const bool despiece = titulo == "DESPIECE";
  atrib.Entero3 = 5;
  DatosCuadroPila d;
  d.s = s;
  d.p = s - 1;
  d.fustes = numero_fustes_pila(s);
  d.pilas = lee_numero_elementos_dibujo(i);
  std::string lista;
  lee_elementos_dibujo(i, lista);
  d.recubrimiento = lee_recubrimiento_armadura_pilas();
  d.pilotes = lee_pilotes_cimentacion_pilas(s);
  // Kept because y moves down with the rows, while the frame at the end needs the starting height.
  const double y0 = y;

  struct Elemento {
    ElementoCuadroPila tipo;
    const char* archivo;
    std::string titulo;
  };
  std::vector<Elemento> elementos = {
      {ElementoCuadroPila::Zapata, "ZAPATA", d.pilotes != 0 ? " ENCEPADO" : "   ZAPATA"},
      {ElementoCuadroPila::Fuste, "FUSTE", "   ALZADO"},
      {ElementoCuadroPila::Cerco, "CERCO", std::string(9, ' ')}};
  // The pile group is listed only when there are piles, since a group file that is missing stops
  // the run.
  if (d.pilotes != 0) elementos.push_back({ElementoCuadroPila::Pilotes, "PILOTES", "  PILOTES"});

  TArchivoTexto med;
  TotalesMedicionesPila totales{};
  double xb = kColumnaCroquis;
  double yb = y;
  bool primero = true;
  for (Elemento& e : elementos) {
    const std::string ruta = CarpetaProyecto + "\\" + e.archivo + ".sor";
    // Reading comes before the heading, so a missing first group stops the run before the heading
    // is drawn or the quantities file is created.
    const ArchivoSorPila sor = lee_archivo_sor_pila(ruta);
    borra_memo_menu();
    escribe_mensaje_menu("Lectura Despiece");
    if (primero) {
      primero = false;
      borra_memo_menu();
      if (despiece) {
        escribe_mensaje_menu("Dibujando Cuadro de Despiece");
        escribe_rem_cdl(f, "DESPIECE Y MEDICIONES");
        dibuja_cabecera_despiece_pila(f, atrib, x, d.pilas, lista, y);
        y -= 0.8;
      } else {
        const std::string ruta_med = BaseObra + "A" + std::to_string(d.p) + ".Med";
        med.asigna(ruta_med);
        if (!med.crea()) throw ErrorES(resultado_es(), ruta_med);
        escribe_mensaje_menu("Dibujando Cuadro Mediciones de Despiece");
        escribe_rem_cdl(f, "DESPIECE Y MEDICIONES");
        y = y0;
        dibuja_cabecera_mediciones_pila(f, atrib, x, y);
        totales.fill(0.0);
        y -= 0.3;
      }
      // The sketch is placed from the row's bottom rule, 0.45 under its text. The cell, 0.05 to
      // 0.45 above that point, therefore reaches from y - 0.40 up to y.
      yb = y - 0.45;
    }
    if (!admite_cantidad_pilas(nombre_pila(d.s),
                               std::string("posiciones de ") + e.archivo + ".sor",
                               sor.declaradas, kMaxDespiecesGrupoPilas))
      continue;
    // The declared count and the positions found both limit the rows: 5 declared but 3 found gives
    // 3.
    const std::size_t n =
        std::min(sor.posiciones.size(), static_cast<std::size_t>(sor.declaradas));
    for (std::size_t q = 0; q < n; ++q) {
      const PosicionSorPila& pos = sor.posiciones[q];
      const int k = pos.numero;
      atributos_texto_cuadro(atrib);
      xb = kColumnaCroquis;
      const ExtremosBarraSor caja = despiece ? lee_extremos_barra_sor(ruta, k) : ExtremosBarraSor{};
      const RotuloDespiecePila r = interpreta_rotulo_despiece_pila(pos.rotulo);
      double lb = 0.0;
      for (const auto& t : pos.tramos) lb += t.longitud;
      const std::string cabecera = e.tipo == ElementoCuadroPila::Zapata && r.espaciado
                                       ? cabecera_des_posicion_cuadro(k)
                                       : std::string();
      const int c = cuenta_barras_cuadro(e.tipo, d, r, k, lb, cabecera);
      // A ring family of several equal bars a layer, or a stirrup cut into several equal pieces:
      // its records are those of every bar or piece in turn; the row gives one bar's length and
      // sketches the first bar (a stirrup's first piece: the records that make its length).
      const bool anillo = cabecera == kGrupoAnilloCuadro;
      // The label's count means pieces only when there is a spacing; without one it is simply the
      // number of stirrups.
      const bool cerco_en_piezas =
          (e.tipo == ElementoCuadroPila::Cerco || e.tipo == ElementoCuadroPila::Pilotes) &&
          r.espaciado && r.cantidad > 1;
      const int barras = (anillo || cerco_en_piezas) && r.cantidad > 1 ? r.cantidad : 1;
      std::size_t tramos = pos.tramos.size();
      if (barras > 1) {
        // Four ring bars with 12 parts and 24.00 m in all become one bar of 6.00 m, sketched with
        // the first 3 parts.
        lb /= barras;
        tramos = std::max<std::size_t>(1, tramos / static_cast<std::size_t>(barras));
        if (cerco_en_piezas) {
          double suma = 0.0;
          tramos = 0;
          // Pieces may have different numbers of parts, so parts are taken until they reach one
          // piece's length. With parts 1, 2, 1 and 4 in two pieces, lb is 4 and three parts are
          // taken, where halving the number would give two. The tolerance absorbs rounding in the
          // sum.
          while (tramos < pos.tramos.size() && suma < lb - 1e-6)
            suma += pos.tramos[tramos++].longitud;
        }
      }
      // The piece: its segments summed, rounded once.
      lb = redondea_longitud_despiece_pilas(lb);
      const std::string t_pos = std::to_string(k);
      const std::string t_cant = std::to_string(c);
      const std::string t_diam = fijo_cuadro(r.diametro, 0);
      const std::string t_long = fijo_cuadro(lb, 2);
      // The length is already rounded here, so the total agrees with the printed figures: 21 bars
      // of 4.35 give 91.35.
      const std::string t_total = fijo_cuadro(c * lb, 2);
      if (despiece) {
        // Each piece is sketched with its own length; the row goes in before the last piece.
        const std::size_t m = tramos;
        // Written as j + 1 < m because m is unsigned: with no parts, m - 1 would wrap round to a
        // huge number.
        for (std::size_t j = 0; j + 1 < m; ++j) {
          const TramoSorPila& t = pos.tramos[j];
          atributos_texto_cuadro(atrib);
          if (t.con_puntos)
            dibuja_tramo_croquis_pilas(f, atrib, caja.x_min, caja.y_min, caja.x_max, caja.y_max,
                                       t.codigo, t.longitud, t.x1, t.y1, t.x2, t.y2, xb, yb);
        }
        dibuja_fila_despiece_pila(f, atrib, x, e.titulo, t_total, t_long, t_diam, t_cant, t_pos,
                                  y);
        // Only the element's first row carries its title. The loop holds the element by reference,
        // so the cleared title stays empty for the next rows.
        e.titulo.clear();
        if (m > 0 && pos.tramos[m - 1].con_puntos) {
          const TramoSorPila& t = pos.tramos[m - 1];
          atributos_texto_cuadro(atrib);
          dibuja_tramo_croquis_pilas(f, atrib, caja.x_min, caja.y_min, caja.x_max, caja.y_max,
                                     t.codigo, t.longitud, t.x1, t.y1, t.x2, t.y2, xb, yb);
        }
        if (anillo) {
          dibuja_observaciones_anillo_despiece(
              f, atrib, std::fabs(lb - kLongitudComercialBarraPilas) < kTolBarraComercialCuadro,
              solape_anillo_zapata_pilas(static_cast<int>(std::lround(r.diametro))), y);
        }
        dibuja_raya_observaciones_despiece(f, atrib, y);
        y -= kAltoFilaDespiece;
      } else {
        // Only a message: the row and the line of the quantities file are still written, but the
        // total is neither printed nor added to any column.
        if (indice_diametro_mediciones(real_cuadro(t_diam)) < 0)
          escribe_mensaje_menu(nombre_pila(d.s) + ": posición " + t_pos +
                               ", diámetro " + t_diam + " sin columna en MEDICIONES");
        escribe_linea_med_pila(med, k, c, r.diametro, lb);
        dibuja_fila_mediciones_pila(f, atrib, x, totales, t_total, t_long, t_diam, t_cant, t_pos,
                                    y);
        y -= kAltoFilaMediciones;
      }
      yb -= kAltoFilaDespiece;
    }
  }
  if (despiece) {
    // The frame comes after the rows because its vertical lines need the height at which the last
    // row ended.
    dibuja_marco_despiece_pila(f, atrib, x, y0, y);
  } else {
    dibuja_totales_mediciones_pila(f, atrib, y, totales);
    dibuja_marco_mediciones_pila(f, atrib, y, y0);
    med.cierra();
  }
  borra_memo_menu();
  escribe_rem_final_cdl(f, "DESPIECE");
  x = 0.0;
}
