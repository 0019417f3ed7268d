/*
 * Turns the reinforcement data and outline points of one wall entry into text definitions: every
 * bar position becomes a block in the .tMp1 file and a label line in the Barra.Aux file.
 * escribe_barras_murotipo opens both files, rejects counts that do not fit, and then builds
 * FamiliasBarrasMurotipo, whose constructor derives the lengths, angles and offsets that the bar
 * families share. The families run in order of position number, and each passes finished blocks to
 * ArchivosBarrasMurotipo::escribe. The outline tables must be filled beforehand; they are mostly
 * read, but the heel bars also store values in views 2 and 3.
 */
#include "drawings/culverts/barras_murotipo.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Shared by the data line and the heading line, so both stay aligned; changing it moves every
// column after the first in the two of them together.
constexpr int kAnchoColumnaMurotipo = 20;

// One column after the first: a blank and the value right-aligned in 20.
std::string columna_murotipo(std::string_view valor) {
  return " " + alinea_derecha(valor, kAnchoColumnaMurotipo);
}

}  // namespace

// Three decimals in a 20-wide field, with no blank of its own: callers that need a separator add
// it themselves.
std::string real_barras_murotipo(double x) {
  return formatea_fijo(x, 3, kAnchoColumnaMurotipo, Empate::AlPar);
}

// The two values are joined with no separator, so a point is a 40-character item in which x and y
// are told apart by width alone.
std::string punto_barras_murotipo(double x, double y) {
  return real_barras_murotipo(x) + real_barras_murotipo(y);
}

std::string texto_barras_murotipo(std::string_view texto) {
  return alinea_derecha(texto, kAnchoColumnaMurotipo);
}

std::string corto_barras_murotipo(double v) { return formatea_general(v); }

// Gives a length and a fixed zero direction as one item, in the form length>angle: 2.5 becomes
// "2.5>0.00", padded on the left to 20 characters.
std::string polar_barras_murotipo(double l) {
  return texto_barras_murotipo(corto_barras_murotipo(l) + ">0.00");
}

// The tag takes the first five characters and a comma precedes each item, so an empty list leaves
// just the padded tag.
std::string linea_items_murotipo(char tag, const std::vector<std::string>& items) {
  std::string s = alinea_derecha(std::string(1, tag), 5);
  for (const std::string& item : items) s += "," + item;
  return s;
}

// A fixed five-item line for bars that have no shape of their own in that view. It keeps the block
// at four lines per stretch, and nothing but the tag varies between callers.
std::string linea_constante_murotipo(char tag) {
  return linea_items_murotipo(
      tag, {texto_barras_murotipo("0.00 0.00"), texto_barras_murotipo("0.00 0.00"),
            texto_barras_murotipo("1000.00>0.00"), texto_barras_murotipo("1000.00 0.00"),
            texto_barras_murotipo("0.00 0.00")});
}

// The order is length and angle of the first hook, then length and angle of the second. Angles are
// in degrees, as in the 90, 180, 270 and 315 that the families pass; a hook that does not exist is
// written with length 0.
std::string linea_patillas_murotipo(double longitud1, double angulo1, double longitud2,
                                    double angulo2) {
  return real_barras_murotipo(longitud1) + " " + real_barras_murotipo(angulo1) + " " +
         real_barras_murotipo(longitud2) + " " + real_barras_murotipo(angulo2);
}

// The fields must follow the order of cabecera_columnas_murotipo: fifteen columns, the first 5
// wide and the others 21 with their blank. Three columns are constant here: SUP falls under the
// heading INF, CIM under H and 100 under Tipo. The two signs close the line.
std::string linea_datos_murotipo(const grupo_barras_prefabricado& g, char signo1, char signo2) {
  const auto entero = [](long long v) { return columna_murotipo(entero_a_texto(v)); };
  const auto real = [](double v) { return " " + real_barras_murotipo(v); };
  return alinea_derecha(entero_a_texto(g.PHI1), 5) + real(g.S1) + entero(g.N1) + real(g.L) +
         entero(g.CAPAS) + real(g.SEP_V) + columna_murotipo("SUP") + entero(g.PHI2) +
         real(g.S2) + entero(g.N2) + entero(g.VECES) + columna_murotipo("CIM") +
         columna_murotipo("100") + columna_murotipo(std::string(1, signo1)) +
         columna_murotipo(std::string(1, signo2));
}

std::string cabecera_titulos_murotipo() { return "[nro_posi]"; }

std::string cabecera_columnas_murotipo() {
  std::string s = alinea_derecha("PHI1", 5);
  for (const char* titulo : {"S1", "N1", "L", "CAPAS", "SEP_V", "INF", "PHI2", "S2", "N2",
                             "VECES", "H", "Tipo", "+/-", "+/-"})
    s += columna_murotipo(titulo);
  return s;
}

// Both creations are attempted before giving up, so when both fail the user gets a warning for
// each. A constructor that returns normally leaves two open files, with the two heading lines
// already in .tMp1.
ArchivosBarrasMurotipo::ArchivosBarrasMurotipo(int n) {
  const std::string numero = entero_a_texto(n);
  // A failed creation leaves its error pending: it is taken here, where the warning reports it.
  resultado_es();
  aux_.asigna(BaseObra + numero + "Barra.Aux");
  if (!aux_.crea()) {
    resultado_es();
    muestra_error_ok("File access error; Asignando Archivo barra.aux");
  }
  tmp1_.asigna(BaseObra + "Med" + numero + ".tMp1");
  if (!tmp1_.crea()) {
    resultado_es();
    muestra_error_ok("File access error; Asignando Archivo .tmp1");
  }
  // Without either file the definitions cannot be written: the request ends here.
  if (!aux_.abierto() || !tmp1_.abierto()) {
    // The name is chosen before closing, because abierto() is what tells which file failed; if
    // both did, the label file is named. The file that did open is closed before the exception
    // leaves.
    const std::string nombre = aux_.abierto() ? tmp1_.nombre() : aux_.nombre();
    aux_.cierra();
    tmp1_.cierra();
    throw ErrorES(103, nombre);
  }
  tmp1_.escribe_linea(cabecera_titulos_murotipo());
  tmp1_.escribe_linea(cabecera_columnas_murotipo());
}

ArchivosBarrasMurotipo::~ArchivosBarrasMurotipo() = default;

// A block is "#" and the position, the data line, four lines per stretch (three views and the
// hooks) and a closing ".". The label file gets the position, ten blanks and the label, so both
// files list the positions in the same order.
void ArchivosBarrasMurotipo::escribe(const BloqueBarrasMurotipo& bloque) {
  const std::string p = entero_a_texto(bloque.p);
  aux_.escribe_linea(p + std::string(10, ' ') + bloque.etiqueta);
  tmp1_.escribe_linea("#" + p);
  tmp1_.escribe_linea(linea_datos_murotipo(bloque.grupo, bloque.signo1, bloque.signo2));
  for (const TramoBarrasMurotipo& t : bloque.tramos) {
    tmp1_.escribe_linea(t.linea1);
    tmp1_.escribe_linea(t.linea2);
    tmp1_.escribe_linea(t.linea3);
    tmp1_.escribe_linea(t.patillas);
  }
  tmp1_.escribe_linea(".");
}

void ArchivosBarrasMurotipo::cierra() {
  aux_.cierra();
  tmp1_.cierra();
}

namespace {

// The labels spell the path of the field the data come from; the families append the field name to
// one of these two prefixes.
constexpr char kEtiquetaZapataMurotipo[] =
    "MURO_armadura_prefabricado.armadura_zapatas_PREFABRICADO.";
constexpr char kEtiquetaMuroMurotipo[] = "MURO_armadura_prefabricado.armadura_muro_prefabricado.";

// The points of one outline table as the families read them.
struct VistaBarrasMurotipo {
  // A reference, not a copy: the outline table must outlive this object, and changes made to the
  // table through another reference are seen here.
  const ContornoVistaMurotipo& v;
  double x(int i) const { return v.x.at(i); }
  double y(int i) const { return v.y.at(i); }
  std::string P(int i) const { return punto_barras_murotipo(x(i), y(i)); }
  double dist(int i, int j) const { return calcula_distancia_puntos(x(i), y(i), x(j), y(j)); }
  // Direction from point i to point j in degrees; swapping the indices turns it by 180.
  double ang(int i, int j) const { return calcula_angulo_grados(x(i), y(i), x(j), y(j)); }
  // An item line of points of this table.
  std::string linea(char tag, std::initializer_list<int> puntos) const {
    std::vector<std::string> items;
    for (int i : puntos) items.push_back(P(i));
    return linea_items_murotipo(tag, items);
  }
};

struct PuntoBarrasMurotipo {
  double x = 0.0, y = 0.0;
  std::string item() const { return punto_barras_murotipo(x, y); }
  // Same point moved by (dx, dy). The families use it to add a stub one metre long at the end of a
  // bar.
  std::string item(double dx, double dy) const { return punto_barras_murotipo(x + dx, y + dy); }
};

PuntoBarrasMurotipo polar_murotipo(double longitud, double x0, double y0, double angulo) {
  PuntoBarrasMurotipo p;
  calcula_punto_polar(p.x, p.y, longitud, x0, y0, angulo);
  return p;
}

std::string linea_puntos_murotipo(char tag, std::initializer_list<PuntoBarrasMurotipo> puntos) {
  std::vector<std::string> items;
  for (const PuntoBarrasMurotipo& p : puntos) items.push_back(p.item());
  return linea_items_murotipo(tag, items);
}

// The item line of a length at direction 0 written twice.
std::string linea_extension_murotipo(double l) {
  return linea_items_murotipo('1', {polar_barras_murotipo(l), polar_barras_murotipo(l)});
}

// What every family of one entry reads.
class FamiliasBarrasMurotipo {
 public:
  // Views 2 and 3 are kept twice, as V2 and V3 for reading and as c2_ and c3_ for the values
  // linea_talon stores; each pair refers to the same table. The reinforcement and the geometry are
  // also held by reference, so they must live as long as this object.
  FamiliasBarrasMurotipo(ContornoVistaMurotipo& v1, ContornoVistaMurotipo& v2,
                         ContornoVistaMurotipo& v3, const ContornoVistaMurotipo& v4,
                         const ContornoVistaMurotipo& v6,
                         const datos_muros_ARMADURA_prefabricado& armadura,
                         const geometria_panel_prefabricado& g)
      : V1{v1}, V2{v2}, V3{v3}, V4{v4}, V6{v6}, c2_(v2), c3_(v3), a_(armadura),
        z_(armadura.armadura_zapatas_PREFABRICADO), m_(armadura.armadura_muro_prefabricado),
        g_(g) {
    // Three quarters of the distance between points 36 and 37; used for both hooks of the four
    // main footing bars.
    h_ = 0.75 * V3.dist(36, 37);
    // Horizontal run of the sloped face over the height HZ, with P3 as rise per unit of run: HZ =
    // 0.6 and P3 = 12 give 0.05. P3 = 0 counts as no slope and avoids the division.
    t_ = g.P3 != 0.0 ? g.HZ / g.P3 : 0.0;
    a_cara_ = V3.ang(10, 11);
    // With a cover of 0.03 the inset is 0.09 + 0.024 = 0.114; forma_cerco subtracts it from the x
    // of the stirrup corners.
    d_cerco_ = 3.0 * armadura.recubrimiento_3 + 0.024;
    hm_ = (g.H1 + g.H2) / 2.0 + g.R2;
    // A separation not given (-1000) would move the earth-face and side bars about 1000 m: it
    // counts as 0, told on the memo.
    const int N = std::max(m_.numero_refuerzo_cara_tierras, 1);
    // Sized for at least one row even when the count is 0, since cara_tierras and laterales both
    // ask for D(1). The extra slot lets rows be indexed from 1.
    offsets_cara_.assign(N + 1, 0.0);
    for (int i = 1; i <= N; ++i) {
      double sep = m_.refuerzo_cara_tierras[i].SEP_V;
      if (sep == kSeparacionAusente) {
        escribe_mensaje_menu("refuerzo_cara_tierras[" + entero_a_texto(i) +
                             "] sin separación, se toma 0");
        sep = 0.0;
      }
      // With separations 0.08, 0.10 and 0.10 and a cover of 0.03, the offsets are 0.05, 0.15 and
      // 0.25. A missing first separation gives minus the cover; a missing later one repeats the
      // offset of the row before.
      offsets_cara_[i] = i == 1 ? sep - armadura.recubrimiento_2 : offsets_cara_[i - 1] + sep;
    }
  }

  // The position numbers rise through this sequence: footing 1 to 6, earth face from 20, stirrups
  // from 30, horizontals from 40, verticals 45 to 48, legs 50 to 52 and sides 55 and 56.
  void escribe(ArchivosBarrasMurotipo& f) {
    zapata(f);
    cara_tierras(f);
    cercos(f);
    horizontales(f);
    verticales(f);
    patas(f);
    laterales(f);
  }

  // Earth-face offset Dn: D1 = SEP_V(1) - cover, Dn = Dn-1 + SEP_V(n).
  double D(int n) const { return offsets_cara_.at(n); }

 private:
  // Builds a block with a single stretch, which is how every family here writes its positions.
  static BloqueBarrasMurotipo bloque(int p, std::string etiqueta,
                                     const grupo_barras_prefabricado& g, char s1, char s2,
                                     TramoBarrasMurotipo tramo) {
    BloqueBarrasMurotipo b;
    b.p = p;
    b.etiqueta = std::move(etiqueta);
    b.grupo = g;
    b.signo1 = s1;
    b.signo2 = s2;
    b.tramos.push_back(std::move(tramo));
    return b;
  }

  // Item line 2 (side view) or 3 (side view from the other face) of the heel bars; `c` holds
  // the end point R and its length while the line is built.
  std::string linea_talon(const VistaBarrasMurotipo& V, ContornoVistaMurotipo& c, int k) const {
    const double lr = 0.75 * V.dist(36, 37) + V.dist(34, 35);
    // k shifts the point numbers to where the view keeps the same outline: 0 for view 2, where R
    // is measured from point 34 towards 35, and 10 for view 3, where it goes from 44 towards 45.
    const PuntoBarrasMurotipo R =
        polar_murotipo(lr, V.x(34 + k), V.y(34 + k), V.ang(34 + k, 35 + k));
    // c is the caller's own outline table, so these three values remain in it after the line is
    // returned; position 6 writes them again after position 3.
    c.dato1 = R.x;
    c.dato2 = R.y;
    c.dato3 = lr;
    // The second term joins two points with the same x, so it is just the difference in height
    // between points 33 + k and 39 + k, even when the line between them is inclined.
    const double lq = V.dist(36 + k, 37 + k) +
                      calcula_distancia_puntos(V.x(33 + k), V.y(33 + k), V.x(33 + k), V.y(39 + k));
    const PuntoBarrasMurotipo Q =
        polar_murotipo(lq, V.x(33 + k), V.y(33 + k), V.ang(33 + k, 39 + k));
    return linea_items_murotipo('1', {V.P(37 + k), Q.item(), V.P(33 + k), V.P(34 + k), R.item(),
                                      R.item(-1.0, 0.0)});
  }

  void zapata(ArchivosBarrasMurotipo& f) {
    const std::string base = kEtiquetaZapataMurotipo;
    const std::string l1_a = linea_puntos_murotipo(
        '1', {{V1.x(5), V1.y(5)}, {V1.x(5), V1.y(6)}, {V1.x(6), V1.y(6)}, {V1.x(5), V1.y(5)}});
    const std::string l1_b = V1.linea('1', {9, 10, 10, 9});
    // Bottom and top bars run through the same four points with the two pairs exchanged. The
    // numbers in view 3 are those of view 2 plus 10, the same shift linea_talon receives as k.
    const std::string inf2 = V2.linea('1', {31, 32, 36, 37});
    const std::string inf3 = V3.linea('1', {41, 42, 46, 47});
    const std::string sup2 = V2.linea('1', {36, 37, 31, 32});
    const std::string sup3 = V3.linea('1', {46, 47, 41, 42});
    // When points 104 and 100 of view 6 are at the same height, positions 3 and 6 are left out.
    // The other positions keep their numbers, so the files then have gaps.
    const bool talon = V6.y(104) != V6.y(100);

    // Both ends get the same hook length and direction: 90 degrees turns the bottom bars up, 270
    // turns the top bars down.
    const auto principal = [&](int p, const char* nombre, const grupo_barras_prefabricado& g,
                               const std::string& l1, const std::string& l2,
                               const std::string& l3, double dir) {
      f.escribe(bloque(p, base + nombre, g, '+', '-',
                       {l1, l2, l3, linea_patillas_murotipo(h_, dir, h_, dir)}));
    };
    // The first hook has the anchorage length at 0 degrees. The second has length 0 and
    // contributes just its angle, taken from points 34 and 35 of the view passed as Vh.
    const auto talon_bloque = [&](int p, const char* nombre, const grupo_barras_prefabricado& g,
                                  const std::string& l1, const VistaBarrasMurotipo& Vh) {
      const std::string l2 = linea_talon(V2, c2_, 0);
      const std::string l3 = linea_talon(V3, c3_, 10);
      f.escribe(bloque(p, base + nombre, g, '+', '-',
                       {l1, l2, l3,
                        linea_patillas_murotipo(lee_anclaje_estribo(g.PHI1, "INF"), 0.0, 0.0,
                                                Vh.ang(34, 35))}));
    };
    principal(1, "principal_inferior", z_.principal_inferior, l1_a, inf2, inf3, 90.0);
    principal(2, "principal_superior", z_.principal_superior, l1_a, sup2, sup3, 270.0);
    if (talon) talon_bloque(3, "principal_talon", z_.principal_talon, l1_a, V3);
    principal(4, "principal_inferior2", z_.principal_inferior2, l1_b, inf2, inf3, 90.0);
    principal(5, "principal_superior2", z_.principal_superior2, l1_b, sup2, sup3, 270.0);
    if (talon) talon_bloque(6, "principal_talon2", z_.principal_talon2, l1_b, V6);
  }

  void cara_tierras(ArchivosBarrasMurotipo& f) {
    const int N = m_.numero_refuerzo_cara_tierras;
    const std::string l1 = V4.linea('1', {7, 4, 6, 5});
    // The first row is written even with a count of 0, so position 20 is always present. Three
    // rows give positions 20, 21 and 22; the stirrups begin at 30, which leaves numbers for ten
    // rows.
    for (int n = 1; n == 1 || n <= N; ++n) {
      const grupo_barras_prefabricado& g = m_.refuerzo_cara_tierras[n];
      const double Dn = D(n);
      // Each row starts further in than the one before: a larger Dn moves the start left and up by
      // the same amount, so the rows do not overlap.
      const PuntoBarrasMurotipo S{V3.x(38) + t_ - Dn, V3.y(3) + Dn};
      PuntoBarrasMurotipo E;
      if (n == 1) {
        // The first row is measured from point 38 along the face and then moved left by its
        // offset. Later rows are measured from their own start S, which already includes the
        // offset, so they need no such move.
        E = polar_murotipo(lee_anclaje_estribo(g.PHI1, "INF") + g.L, V3.x(38), V3.y(38), a_cara_);
        E.x -= Dn;
      } else {
        // The later rows start lower, at the height of point 3 plus Dn, so the height HZ times the
        // sine of the face angle is added to anchorage and length. The angle is in degrees and sin
        // needs radians.
        const double l = lee_anclaje_estribo(g.PHI1, "SUP") + g.L +
                         g_.HZ * std::sin(a_cara_ * M_PI / 180.0);
        E = polar_murotipo(l, S.x, S.y, a_cara_);
      }
      const std::string l2 = linea_items_murotipo(
          '1', {S.item(-1.0, 0.0), S.item(), E.item(), E.item(-1.0, 0.0)});
      // The label carries the literal letter n from the second row on; the row is identified by
      // its position number, 19 + n.
      f.escribe(bloque(19 + n,
                       std::string(kEtiquetaMuroMurotipo) + "refuerzo_cara_tierras[" +
                           (n == 1 ? "1" : "n") + "]",
                       g, '+', '+',
                       {l1, l2, linea_constante_murotipo('1'),
                        linea_patillas_murotipo(lee_anclaje_estribo(g.PHI1, "SUP"), 180.0, 0.0,
                                                0.0)}));
    }
  }

  // Point i of the stirrup block j of section E.
  PuntoBarrasMurotipo pe(int j, int i) const {
    // Block j starts at point kPuntosBloqueCercoMurotipo * j + 1. With 40 points per block, pe(2,
    // 5) is point 86, and block 3 starts at 121, the last that fits in 150 points.
    const int b = kPuntosBloqueCercoMurotipo * j + 1;
    return {V4.x(b + i), V4.y(b + i)};
  }
  // The stirrup shapes A, B and C on block j.
  std::string forma_cerco(char forma, int j) const {
    const double d = d_cerco_;
    const double x2 = pe(j, 2).x - d;
    const double y3 = pe(j, 3).y;
    const double y6 = pe(j, 6).y;
    // Shape A closes on points 5 and 4 of its block, shapes B and C on 9 and 10. C also differs
    // from B in the height of its second point and in ending at the x of point 0 less the inset.
    const PuntoBarrasMurotipo a = forma == 'A' ? pe(j, 5) : pe(j, 9);
    const PuntoBarrasMurotipo b = forma == 'A' ? pe(j, 4) : pe(j, 10);
    const double y2 = forma == 'C' ? pe(j, 9).y : pe(j, 5).y;
    const double x_final = forma == 'C' ? pe(j, 0).x - d : x2;
    return linea_puntos_murotipo('4', {a, {x2, y2}, {x2, y3}, b, a, {x2, y6}, {x_final, y3}});
  }
  double z(int k) const {
    // cotas_cercos holds accumulated heights, so a level's own height is the difference from the
    // one below: 1.5, 3.0 and 5.0 give 1.5, 1.5 and 2.0. Level 1 has nothing below and is taken as
    // it stands.
    return k == 1 ? g_.cotas_cercos[1] : g_.cotas_cercos[k] - g_.cotas_cercos[k - 1];
  }

  void cercos(ArchivosBarrasMurotipo& f) {
    const std::string base = kEtiquetaMuroMurotipo;
    const int m = m_.numero_h_cara_tierras;
    const auto patillas = [&](int p, const grupo_barras_prefabricado& g) {
      const double l = obten_longitud_patilla(g.PHI1, t_, entero_a_texto(p));
      return linea_patillas_murotipo(l, 315.0, l, 315.0);
    };
    {
      // Position 30 reuses the data of the first stirrup group for the stretch of length H4, and
      // it is written whatever the number of levels.
      const grupo_barras_prefabricado& g = m_.cercos[1];
      f.escribe(bloque(30, base + "cercos[1]", g, '+', '+',
                       {linea_extension_murotipo(g_.H4), forma_cerco('C', 0),
                        linea_constante_murotipo('4'), patillas(30, g)}));
    }
    for (int k = 1; k <= m_.numero_cercos; ++k) {
      const grupo_barras_prefabricado& g = m_.cercos[k];
      // Blocks are used from the highest down: with three levels, k = 1 takes blocks 3 and 2, k =
      // 2 takes 2 and 1, and k = 3 takes 1 and then shape B on block 0.
      // rechaza_cantidades_murotipo holds numero_cercos to at most m, so m - k does not go below
      // 0.
      const std::string l3 =
          k == m_.numero_cercos ? forma_cerco('B', 0) : forma_cerco('A', m - k);
      f.escribe(bloque(30 + k, base + "cercos[k]", g, '+', '-',
                       {linea_extension_murotipo(z(k)), forma_cerco('A', m - k + 1), l3,
                        patillas(30 + k, g)}));
    }
  }

  void horizontales(ArchivosBarrasMurotipo& f) {
    const int m = m_.numero_h_cara_tierras;
    const std::string l2 = linea_puntos_murotipo(
        '4', {{V4.x(3) - 1.0, V4.y(3)}, {V4.x(3), V4.y(3)}, {V4.x(8), V4.y(8)},
              {V4.x(8) - 1.0, V4.y(8)}});
    for (int k = 1; k <= m; ++k) {
      // The last level also covers H4 and R1: with z = 2.0, H4 = 0.5 and R1 = 0.2 it extends 2.7.
      // The loop runs to the horizontal count, so cotas_cercos needs a value for each of those
      // levels, even those without stirrups.
      const double w = k < m ? z(k) : z(k) + g_.H4 + g_.R1;
      f.escribe(bloque(39 + k, std::string(kEtiquetaMuroMurotipo) + "h_cara_tierras[k]",
                       m_.h_cara_tierras[k], '+', '+',
                       {linea_extension_murotipo(w), l2, linea_constante_murotipo('4'),
                        linea_patillas_murotipo(0.0, 0.0, 0.0, 0.0)}));
    }
  }

  // The counterfort line of the side view from the other face.
  std::string linea_contrafuerte() const {
    const PuntoBarrasMurotipo p1_13{V3.x(1), V3.y(13)};
    const PuntoBarrasMurotipo p2{V3.x(2), V3.y(2)};
    const PuntoBarrasMurotipo p11{V3.x(11), V3.y(11)};
    const PuntoBarrasMurotipo p12{V3.x(12), V3.y(12)};
    // The exact equality decides first: with points 11 and 12 level, the second hook is not looked
    // at and point 11 is left out. Otherwise a zero contrafuerte_valor_2 carries the line on to
    // point 2, while any other value ends it with a stub upwards at point 12, matching the 90
    // degree hook of position 47.
    if (V3.y(11) == V3.y(12))
      return linea_puntos_murotipo('1', {{p12.x, p12.y - 1.0}, p12, p1_13, p2});
    if (m_.contrafuerte_valor_2 == 0.0)
      return linea_puntos_murotipo('1', {{p11.x, p11.y - 1.0}, p11, p12, p1_13, p2});
    return linea_puntos_murotipo('1', {{p11.x, p11.y - 1.0}, p11, p12, {p12.x, p12.y + 1.0}});
  }

  void verticales(ArchivosBarrasMurotipo& f) {
    const std::string base = kEtiquetaMuroMurotipo;
    const std::string nula = linea_patillas_murotipo(0.0, 0.0, 0.0, 0.0);
    // Drawn about its own origin rather than at outline coordinates: from 0 down to -hm_, with
    // one-metre stubs to the right. Positions 45 and 46 share it.
    const std::string exterior3 =
        linea_puntos_murotipo('4', {{1.0, 0.0}, {0.0, 0.0}, {0.0, -hm_}, {1.0, -hm_}});
    f.escribe(bloque(45, base + "vertical_cara_exterior_izq", m_.vertical_cara_exterior_izq, '+',
                     '-',
                     {linea_extension_murotipo(g_.B1),
                      linea_puntos_murotipo('4', {{V1.x(2) - 1.0, V1.y(2)},
                                                  {V1.x(2), V1.y(2)},
                                                  {V1.x(1), V1.y(1)},
                                                  {V1.x(1) - 1.0, V1.y(1)}}),
                      exterior3, nula}));
    f.escribe(bloque(46, base + "vertical_cara_exterior_der", m_.vertical_cara_exterior_der, '+',
                     '-',
                     {linea_extension_murotipo(g_.B2),
                      linea_puntos_murotipo('4', {{V1.x(10), V1.y(10)},
                                                  {V1.x(14), V1.y(10)},
                                                  {V1.x(14), V1.y(14)},
                                                  {V1.x(1), V1.y(1)}}),
                      exterior3, nula}));
    {
      // Uses the same level test on points 11 and 12 as linea_contrafuerte; a change to one must
      // be made in the other, or the hook and the line would describe different bars.
      const double c = V3.y(11) == V3.y(12) ? V3.ang(11, 10) : 270.0;
      f.escribe(bloque(47, base + "vertical_contrafuerte", m_.vertical_contrafuerte, '+', '+',
                       {V1.linea('1', {15, 16, 16, 15}), linea_contrafuerte(),
                        linea_constante_murotipo('1'),
                        linea_patillas_murotipo(m_.contrafuerte_valor_1, c,
                                                m_.contrafuerte_valor_2, 90.0)}));
    }
    {
      // The central bars stop halfway between the heights of points 14 and 1: heights of 0.4 and
      // 6.4 end them at 3.4.
      const double ym = (V1.y(14) + V1.y(1)) / 2.0;
      f.escribe(bloque(48, base + "vertical_cara_exterior_CEN", m_.vertical_cara_exterior_CEN,
                       '+', '-',
                       {linea_extension_murotipo(g_.BC),
                        linea_puntos_murotipo('4', {{V1.x(13) - 1.0, V1.y(13)},
                                                    {V1.x(13), V1.y(13)},
                                                    {V1.x(13), ym},
                                                    {V1.x(13) - 1.0, ym}}),
                        linea_constante_murotipo('1'), nula}));
    }
  }

  void patas(ArchivosBarrasMurotipo& f) {
    const std::string base = kEtiquetaMuroMurotipo;
    const std::string K = linea_constante_murotipo('1');
    {
      // Here the anchorage is built into the line by raising its upper points above point 2, so
      // the hooks are written with length 0. Position 51 does the opposite: it keeps the outline
      // points and gives the anchorage as a 90 degree hook.
      const double s = lee_anclaje_estribo(m_.patas.PHI1, "SUP");
      f.escribe(bloque(50, base + "patas", m_.patas, '+', '+',
                       {V1.linea('1', {3, 4, 4, 3}),
                        linea_puntos_murotipo('1', {{V3.x(5), V3.y(2) + s},
                                                    {V3.x(2), V3.y(2) + s},
                                                    {V3.x(3), V3.y(3)},
                                                    {V3.x(4), V3.y(4)}}),
                        K, linea_patillas_murotipo(0.0, 90.0, 0.0, 90.0)}));
    }
    f.escribe(bloque(51, base + "patas2", m_.patas2, '+', '+',
                     {V1.linea('1', {6, 9, 9, 6}), V3.linea('1', {9, 6, 7, 8}), K,
                      linea_patillas_murotipo(lee_anclaje_estribo(m_.patas2.PHI1, "SUP"), 90.0,
                                              0.0, 0.0)}));
    // Both legs of the U have this length: BC = 0.50 with a cover of 0.03 gives 0.47.
    const double bc = g_.BC - a_.recubrimiento_2;
    f.escribe(bloque(52, base + "u", m_.u, '+', '+',
                     {V1.linea('1', {6, 7, 7, 6}), V3.linea('1', {6, 7, 8, 9}), K,
                      linea_patillas_murotipo(bc, 90.0, bc, 90.0)}));
  }

  void laterales(ArchivosBarrasMurotipo& f) {
    const double W = (V2.x(10) - V2.x(2)) - m_.v_laterales_descuento_1;
    const int N = m_.numero_refuerzo_cara_tierras;
    // Takes the offset of the innermost earth-face row; with no rows or one it is D(1), so the
    // index stays valid.
    const double Dl = D(N < 2 ? 1 : N);
    const double X = V2.x(10) - W;
    const double y5 = V2.y(5);
    // Height reached by the slope over the available width, added to the level of point 5. With W
    // = 2, Dl = 0.25, a cover of 0.03 and P3 = 3, it is 1.81 * 3 = 5.43 above y5.
    const double Y = ((W - Dl) + 2.0 * a_.recubrimiento_2) * g_.P3 + y5;
    const double W2 = W - m_.v_laterales_descuento_2 - m_.v_laterales_descuento_3;
    // Height at the narrower width W2, measured from 0 because its line is drawn about its own
    // origin. W2 = 1.6 with the same values gives 1.32 * 3 = 3.96.
    const double Y2 = ((W2 - Dl) - a_.recubrimiento_2) * g_.P3;
    const TramoBarrasMurotipo tramo{
        linea_extension_murotipo(W),
        linea_puntos_murotipo('4', {{X + 1.0, y5}, {X, y5}, {X, Y}, {X + 1.0, Y}}),
        linea_puntos_murotipo('4', {{1.0, 0.0}, {0.0, 0.0}, {0.0, Y2}, {1.0, Y2}}),
        linea_patillas_murotipo(0.0, 0.0, 0.0, 0.0)};
    const std::string etiqueta = std::string(kEtiquetaMuroMurotipo) + "v_laterales";
    // The two sides have identical data, label and shape; they differ just in the position number.
    f.escribe(bloque(55, etiqueta, m_.v_laterales, '+', '-', tramo));
    f.escribe(bloque(56, etiqueta, m_.v_laterales, '+', '-', tramo));
  }

  VistaBarrasMurotipo V1, V2, V3, V4, V6;
  ContornoVistaMurotipo& c2_;
  ContornoVistaMurotipo& c3_;
  const datos_muros_ARMADURA_prefabricado& a_;
  const ARMADURA_ZAPATA_PREFABRICADO& z_;
  const ARMADURA_MURO_PREFABRICADO& m_;
  const geometria_panel_prefabricado& g_;
  double h_ = 0.0;        // footing hook length
  double t_ = 0.0;        // batter offset
  double a_cara_ = 0.0;   // earth-face direction
  double d_cerco_ = 0.0;  // stirrup inset
  double hm_ = 0.0;       // mid height
  std::vector<double> offsets_cara_;  // D1 ... DN (slot 0 unused)
};

// The first count that the tables cannot hold, as a memo line; false when there is none.
bool rechaza_cantidades_murotipo(const ARMADURA_MURO_PREFABRICADO& m) {
  // Writes the memo line itself when the count is over the limit. The calls are joined with ||, so
  // the first excess is the one reported and later checks are skipped.
  const auto rechaza = [](const char* que, int cantidad, int maximo) {
    if (cantidad <= maximo) return false;
    escribe_mensaje_menu("Armadura no generada: " + std::string(que) + " (" +
                         entero_a_texto(cantidad) + ") supera el máximo de " +
                         entero_a_texto(maximo));
    return true;
  };
  // Section E holds the stirrup outlines of three levels only (blocks of 40 points up to 150);
  // the stirrups take their outlines from the levels counted by the horizontal bars, so there
  // cannot be more stirrup levels than those.
  const int niveles = std::max(m.numero_cercos, m.numero_h_cara_tierras);
  if (rechaza("la cantidad de refuerzos de cara de tierras", m.numero_refuerzo_cara_tierras,
              kMaxBarrasMuroMurotipo) ||
      rechaza("la cantidad de niveles de cercos", niveles, kMaxNivelesCercosSeccionMurotipo))
    return true;
  if (m.numero_cercos > m.numero_h_cara_tierras) {
    escribe_mensaje_menu("Armadura no generada: la cantidad de niveles de cercos (" +
                         entero_a_texto(m.numero_cercos) +
                         ") supera la de barras horizontales de cara de tierras (" +
                         entero_a_texto(m.numero_h_cara_tierras) + ")");
    return true;
  }
  return false;
}

}  // namespace

void escribe_barras_murotipo(ContornoVistaMurotipo& vista_1, ContornoVistaMurotipo& vista_2,
                             ContornoVistaMurotipo& vista_3, ContornoVistaMurotipo& vista_4,
                             ContornoVistaMurotipo& /*vista_5*/, ContornoVistaMurotipo& vista_6,
                             const std::string& /*nombre_entrada*/,
                             const datos_muros_ARMADURA_prefabricado& armadura, int n,
                             const geometria_panel_prefabricado& geometria) {
  escribe_mensaje_menu(std::string(26, '*'));
  // Throws when either file cannot be created, before any bar is worked out.
  ArchivosBarrasMurotipo archivos(n);
  // Data the tables cannot hold leave both files with their heading lines only, so that the
  // chain does not take an earlier entry's or the footing's definitions for this entry's.
  if (!rechaza_cantidades_murotipo(armadura.armadura_muro_prefabricado)) {
    // Built after the count check, because the constructor already reads the separation of every
    // earth-face row.
    FamiliasBarrasMurotipo familias(vista_1, vista_2, vista_3, vista_4, vista_6, armadura,
                                    geometria);
    familias.escribe(archivos);
  }
  // Closed here rather than left to the destructor, so the definitions are complete on return: the
  // caller goes straight on to the setting-out of the same wall number.
  archivos.cierra();
}
