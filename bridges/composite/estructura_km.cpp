// The structure file of deck and piers and the bar-end sections of the ultimate-limit-state deck.
//
// The writer reads everything it needs first (the job's general data, pier types and pier
// definitions, bearings, concrete model and strengths, the setting-out azimuths and support-line
// directions) and only then creates the file, which escribe_archivo_km writes whole or removes.

#include "bridges/composite/estructura_km.hpp"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "bridges/composite/arrastre_tablero.hpp"
#include "bridges/composite/geometria_seccion_mixta.hpp"
#include "bridges/composite/pilas_km.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/bloques_clave.hpp"
#include "common/cpa_apoyos.hpp"
#include "common/cpa_generales.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "section/pilas_secciones_tipo.hpp"

// Computes the bar-end sections of the ultimate-limit-state deck and writes the frame program's
// structure file. calcula_secciones_elu_tablero fills global bar-end tables from gross or cracked
// section records; the file writer takes node levels and deck sections from those same tables, so
// they must hold the wanted sections before it runs. The writer gathers its other input in one
// DatosEstructura, with the setting-out turned so that the deck follows the x axis, and passes it
// unchanged through six block writers in file order. The blocks are tied together by number alone,
// so a numbering formula changed in one must change in the others.
int NumeroFases = 0;

// ---- Sections of the ultimate-limit-state deck -------------------------------------------------

namespace {

// Bar-end values of one section record: A, spare, c, Iy, Iz, h and the torsion constant.
void asigna_extremo(const seccion_mixta& r, TablaFija<double, 1, 6>& valores, double& torsion) {
  double cota_minima = 0.0, cota_maxima = 0.0, ancho = 0.0;
  // Of the three results the highest level alone is kept, as the depth; the lowest level and the
  // width are dropped.
  calcula_extension_seccion_mixta(r, cota_minima, cota_maxima, ancho);
  // The record holds cm units of half a section, hence the factor 2 here and on Iy: 5000 cm2 gives
  // 2 x 5000 / 10000 = 1.0 m2. Iz and the torsion constant are converted without doubling.
  valores[1] = 2.0 * r.area / 1.0e4;
  valores[2] = 0.0;
  // The sign turns a depth below the top into a level: cdg = 80 gives c = -0.80, which later puts
  // the deck node at 100 - 0.80 = 99.20.
  valores[3] = -r.cdg / 100.0;
  valores[4] = 2.0 * r.inercia_y / 1.0e8;
  valores[5] = r.inercia_z / 1.0e8;
  valores[6] = cota_maxima / 100.0;
  torsion = r.inercia_torsion / 1.0e8;
}

}  // namespace

// Chooses a section for both ends of every bar separately, so the change from gross to cracked
// falls inside one bar instead of at a node. The section type tables and both sets of section
// records must be filled beforehand.
void calcula_secciones_elu_tablero() {
  const int n = NumeroVanos, d = DivisionesVano;
  // With d = 10, p = 2 and q = 9: in a span between two others, bar 1 is cracked, bar 2 goes from
  // cracked to gross, bars 3 to 8 are gross, bar 9 goes from gross to cracked and bar 10 is
  // cracked.
  const int p = static_cast<int>(trunca(0.2 * d));
  const int q = static_cast<int>(trunca(0.8 * d)) + 1;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= d; ++j) {
      // Whether the start and the end of the bar take the cracked section.
      bool fisurado_inicio = false, fisurado_fin = false;
      // The first span has its interior support at the far end, so cracking is confined to the
      // bars from q on; the near end stays gross.
      if (i == 1) {
        fisurado_inicio = j > q;
        fisurado_fin = j >= q;
      } else if (i == n) {
        // The last span mirrors the first: its interior support is at the start, and the bars
        // after p are gross.
        fisurado_inicio = j <= p;
        fisurado_fin = j < p;
      } else if (j < p || j > q) {
        fisurado_inicio = fisurado_fin = true;
      } else if (j == p) {
        fisurado_inicio = true;
      } else if (j == q) {
        fisurado_fin = true;
      }
      // The start and the end can have different section types, and the same type index is used in
      // the gross and the cracked table, so the two must be numbered alike.
      const int ti = TipoSeccionInicioBarra[i][j], tf = TipoSeccionFinBarra[i][j];
      asigna_extremo(fisurado_inicio ? SeccionesBrutasFisuradas[ti] : SeccionesBrutas[ti],
                     SeccionInicioBarra[i][j], TorsionInicioBarra[i][j]);
      asigna_extremo(fisurado_fin ? SeccionesBrutasFisuradas[tf] : SeccionesBrutas[tf],
                     SeccionFinBarra[i][j], TorsionFinBarra[i][j]);
    }
  }
}

// ---- Structure file ------------------------------------------------------------------------------

namespace {

constexpr double kPi = std::numbers::pi;
// A support line whose deck direction has |dx| not above this gets the fixed rotation line.
constexpr double kDireccionNula = 0.00001;
// The second vector's y component below this is replaced by 1 (a straight deck along x).
constexpr double kComponenteMinima = 0.01;
// Steel shear modulus of the deck material (t/m2).
constexpr double kModuloCortanteAcero = 8100000.0;

std::string f1(double x) { return formatea_fijo(x, 1); }
std::string f2_estructura(double x) { return formatea_fijo(x, 2); }
std::string f3(double x) { return formatea_fijo(x, 3); }
std::string w(double x, int decimales) { return formatea_fijo(x, decimales, 10); }
// One digit, the point, one digit and a four-digit exponent after a blank or the minus sign.
std::string e10(double x) {
  const std::string t = formatea_exponente(x, 2, 4);
  // A positive value gets a blank where a negative one has its sign, so both take the same width:
  // 0.52 gives " 5.2E-0001".
  return t[0] == '-' ? t : " " + t;
}
std::string ent(int n) { return std::to_string(n); }
std::string ent2(int n) {
  std::string t = std::to_string(n);
  // Pads a single digit to two characters; longer numbers are left as they are and simply take
  // more room.
  return t.size() < 2 ? " " + t : t;
}

// What the writer reads before it writes.
struct DatosEstructura {
  int n = 0, d = 0;
  // The struct owns these tables, and they are freed with it once the file has been written.
  std::unique_ptr<TSeccionesPila> tipos = std::make_unique<TSeccionesPila>();
  std::unique_ptr<TDefinicionesPilas> pilas = std::make_unique<TDefinicionesPilas>();
  std::unique_ptr<TApoyosCpa> apoyos = std::make_unique<TApoyosCpa>();
  double modulo_hormigon_pilas = 0.0;  // Ec of the piers (t/m2)
  TablaReplanteoKm x, y;               // rotated setting-out
  TablaReplanteoKm b;                  // support-line direction of each point (grads)

  bool tiene_pila(int i) const { return (*pilas)[i].altura != 0.0; }
  // The type of the pier's first (base) and last (top) section.
  const seccion_pila& tipo_base(int i) const { return (*tipos)[(*pilas)[i].tipo_seccion[1]]; }
  // The top section is the one at index num_secciones, so a pier with a height needs at least one
  // section in its definition.
  const seccion_pila& tipo_cabeza(int i) const {
    return (*tipos)[(*pilas)[i].tipo_seccion[(*pilas)[i].num_secciones]];
  }
  // The shaft count, like the shaft spacing, is taken from the base type. The head type supplies
  // section properties only, so both types should describe the same row of shafts.
  int fustes(int i) const { return tipo_base(i).num_fustes; }
  // Consecutive supports are d nodes apart: with d = 10, support 3 stands at node 21.
  int nudo(int i) const { return (i - 1) * d + 1; }
};

// The sixth value of every setting-out line 1 .. puntos (the direction of the support line
// through the point, grads).
void lee_direcciones_re1(int puntos, TablaReplanteoKm& b) {
  TArchivoTexto f;
  abre_lectura_zir(f, BaseObra + ".RE1");
  cabecera("**REPLANTEO_EN_PLANTA", f, "ZIR.LOG");
  // Lines are matched to points by order alone, the first line after the heading being point 1.
  for (int k = 1; k <= puntos; ++k) {
    // Tested before each read, so a file with too few lines stops with the number of the first
    // point that has none.
    if (f.fin_archivo())
      detiene_con_mensaje("Error al leer la dirección de la línea de apoyo del punto " + ent(k) +
                          " en el archivo .RE1: el archivo termina antes");
    int campos = 0;
    const TCampos c = separa_linea(f, campos);
    lee_real(c[6], b[k],
             "Error al leer la dirección de la línea de apoyo del punto " + ent(k) +
                 " en el archivo .RE1");
  }
  f.cierra();
}

// Fills e in an order that matters: the spans and bars per span come first because the later
// readers and the point count need them, and the turn comes last because it needs the mean azimuth
// and the support-line directions.
void lee_datos(DatosEstructura& e, const TablaReplanteoKm& X, const TablaReplanteoKm& Y) {
  std::string titulo;
  lee_datos_generales(titulo, e.n, e.d);
  // The pier-type reader names the job after the last type read; the structure file leaves the
  // job's name as it found it.
  const std::string titulo_obra = TituloObra;
  int num_tipos = 0;
  lee_pilas_secciones_tipo(ArchivoDatos, num_tipos, *e.tipos);
  TituloObra = titulo_obra;
  for (int t = 1; t <= num_tipos; ++t) {
    seccion_pila& s = (*e.tipos)[t];
    // These two kinds have their properties computed from their dimensions; the other kinds bring
    // them ready from the data file.
    if (s.tipo == 0 || s.tipo == 1) {
      calcula_propiedades_seccion_pila(s);
    } else {
      // The table's values are those of one shaft.
      s.area_fuste = s.area;
      s.inercia_torsion_fuste = s.inercia_torsion;
      s.inercia_y_fuste = s.inercia_y;
      s.inercia_z_fuste = s.inercia_z;
    }
  }
  lee_definicion_pilas(ArchivoDatos, *e.pilas, e.n);
  Lee_Geometria_apoyos(ArchivoDatos, e.n, *e.apoyos);

  // One point more than there are bars: 3 spans of 10 bars have 31 points.
  const int puntos = e.n * e.d + 1;
  double azimut = 0.0;
  azimut_medio_re1(titulo, e.n, e.d, azimut);
  int modelo = 0;
  lee_modelo_Ec(modelo);
  TablaFija<double, 1, 13> materiales;
  lee_caracteristicas_materiales(materiales);
  e.modulo_hormigon_pilas = calcula_modulo_Ec(modelo, materiales[5]);
  lee_direcciones_re1(puntos, e.b);

  // Turning by the azimuth less 100 grads brings the deck onto the x axis. With azimuth 130 the
  // turn is 30, and a support line at 30 grads becomes 0, which the node block lays along y,
  // square to the deck.
  const double giro = azimut - 100.0;
  for (int k = 1; k <= puntos; ++k) {
    // The turn works on copies, since the caller's coordinates serve for further files.
    e.x[k] = X[k];
    e.y[k] = Y[k];
    // The directions must turn by the same angle as the coordinates, or the shafts would be spread
    // along a wrong line.
    e.b[k] -= giro;
  }
  gira_replanteo(e.n, e.d, e.x, e.y, giro);
}

// Centroid ordinate c (m, negative) of deck node k of span i, position j (j = d + 1: the end).
double ordenada_nudo(int n, int d, int i, int j) {
  // The first node has no bar before it and the last has none after it, so these two cases are
  // settled before any average is taken.
  if (i == 1 && j == 1) return SeccionInicioBarra[1][1][3];
  if (i > n) return SeccionFinBarra[n][d][3];
  // Two bars meeting at a node may have different sections; the node takes the mean of their
  // centroids. Ordinates -0.80 and -0.90 give -0.85, a level of 99.15.
  if (j > 1) return (SeccionFinBarra[i][j - 1][3] + SeccionInicioBarra[i][j][3]) / 2.0;
  // The first node of a later span has its preceding bar in the span before, as that span's bar d.
  return (SeccionFinBarra[i - 1][d][3] + SeccionInicioBarra[i][1][3]) / 2.0;
}

// Depth of the deck over support i: at the start of the span's first bar, at the end of the last
// bar for the last support.
double canto_apoyo(int n, int d, int i) {
  return i <= n ? SeccionInicioBarra[i][1][6] : SeccionFinBarra[n][d][6];
}

void escribe_nudos(TArchivoTexto& f, const DatosEstructura& e, const std::string& titulo) {
  const int n = e.n, d = e.d, ultimo = n * d + 1;
  auto linea = [&f](const std::string& t) { f.escribe_linea(t); };
  linea("");
  linea(titulo);
  linea("");
  linea("/ definición nudos del tablero");
  linea("");
  // Levels are kept by node number because the two skew nodes below are placed from the first and
  // the last of them.
  TablaFija<double, 1, kMaxPuntosReplanteo> z;
  for (int i = 1; i <= n + 1; ++i) {
    // The last support adds a single node, as no span starts there.
    for (int j = 1; j <= (i <= n ? d : 1); ++j) {
      const int k = (i - 1) * d + j;
      z[k] = 100.0 + ordenada_nudo(n, d, i, j);
      linea("K " + f3(e.x[k]) + " " + f3(e.y[k]) + " " + f3(z[k]) + " " + " K " + ent(k));
    }
  }
  linea("");
  linea("/definición nudos para tener en cuenta el esviaje");
  // Both skew nodes are written whether or not the end supports have piers; the bars and support
  // conditions that use them depend on that.
  linea("K " + f3(e.x[1]) + " " + f3(e.y[1]) + " " + f3(z[1] - 1.0) + " K 2001");
  linea("K " + f3(e.x[ultimo]) + " " + f3(e.y[ultimo]) + " " + f3(z[ultimo] - 1.0) + " K 2002");

  linea("");
  linea("/ definición nudos de las pilas");
  linea("");
  for (int i = 1; i <= n + 1; ++i) {
    if (!e.tiene_pila(i)) continue;
    const int k = e.nudo(i), ns = e.fustes(i);
    // The pier head lies at the underside of the deck: with a depth of 2.5 m and a pier of 20 m,
    // the head is at 97.5 and the base at 77.5.
    const double cabeza = 100.0 - canto_apoyo(n, d, i);
    const double base = cabeza - (*e.pilas)[i].altura;
    const double separacion = e.tipo_base(i).separacion_fustes;
    // Grads to radians: 200 grads make pi.
    const double beta = e.b[k] * kPi / 200.0;
    linea("K " + f3(e.x[k]) + " " + f3(e.y[k]) + " " + f3(cabeza) + " " + " K " + ent(1000 + i));
    for (int s = 1; s <= ns; ++s) {
      // Places the shafts symmetrically about the deck node, in half spacings: three shafts give m
      // = 2, 0, -2 and two give 1, -1. With a spacing of 4 m that is 4, 0, -4 m and 2, -2 m. The
      // middle shaft of an odd row thus stands right under the deck node.
      const int m = ns - 2 * (s - 1) - 1;
      const double xs = e.x[k] + std::sin(beta) * separacion / 2.0 * m;
      const double ys = e.y[k] + std::cos(beta) * separacion / 2.0 * m;
      // Ten numbers are set aside for each support, so a row can have at most ten shafts: shaft 11
      // of support 1 would be 10021, the number of shaft 1 of support 2.
      linea("K " + f3(xs) + " " + f3(ys) + " " + f3(cabeza) + " " + " K " +
            ent(10000 + 10 * i + s));
      linea("K " + f3(xs) + " " + f3(ys) + " " + f3(base) + " " + " K " +
            ent(12000 + 10 * i + s));
    }
  }
}

void escribe_giros_y_condiciones(TArchivoTexto& f, const DatosEstructura& e) {
  const int n = e.n;
  auto linea = [&f](const std::string& t) { f.escribe_linea(t); };
  linea("");
  linea("/ giro de los apoyos en pilas y estribos");
  linea("");
  for (int i = 1; i <= n + 1; ++i) {
    const int k = e.nudo(i);
    // The deck direction at a support comes from the neighbouring nodes: the one after at the
    // first support, the one before at the last, and half the distance between both elsewhere,
    // which follows the curve of the deck.
    double dx = 0.0, dy = 0.0;
    if (i == 1) {
      dx = e.x[2] - e.x[1];
      dy = e.y[2] - e.y[1];
    } else if (i == n + 1) {
      dx = e.x[k] - e.x[k - 1];
      dy = e.y[k] - e.y[k - 1];
    } else {
      dx = (e.x[k + 1] - e.x[k - 1]) / 2.0;
      dy = (e.y[k + 1] - e.y[k - 1]) / 2.0;
    }
    // The two vectors of the line must not be parallel. On a straight deck dy = 0 and doubling it
    // would repeat the first vector; with 1 instead, dx = 5 gives (5, 0, 0) and (5, 1, 0). A
    // negative dy also falls below the limit and takes 1.
    const double dy2 = 2.0 * dy < kComponenteMinima ? 1.0 : 2.0 * dy;
    // Without an x component, (0, dy) and (0, 2dy) would be parallel whatever dy is, so a fixed
    // pair along y and x is written.
    if (std::fabs(dx) > kDireccionNula)
      linea("R " + f3(dx) + " " + f3(dy) + " " + f3(0.0) + " " + f3(dx) + " " + f3(dy2) + " " +
            f3(0.0) + " K " + ent(k));
    else
      linea("R " + f3(0.0) + " " + f3(10.0) + " " + f3(0.0) + " " + f3(10.0) + " " + f3(0.0) +
            " " + f3(0.0) + " K " + ent(k));
  }

  linea("");
  linea("/ definición condiciones de apoyo pilas");
  linea("");
  // Piers are held at the base node of each shaft, the same 12000 numbers that the node block
  // wrote.
  for (int i = 1; i <= n + 1; ++i)
    if (e.tiene_pila(i))
      for (int s = 1; s <= e.fustes(i); ++s) linea("L A K " + ent(12000 + 10 * i + s));
  // An end support without a pier is held at its skew node, 1 m below the deck node.
  if (!e.tiene_pila(1)) linea("L A K 2001 ");
  if (!e.tiene_pila(n + 1)) linea("L A K 2002 ");
}

void escribe_barras(TArchivoTexto& f, const DatosEstructura& e) {
  const int n = e.n, barras = n * e.d;
  auto linea = [&f](const std::string& t) { f.escribe_linea(t); };
  linea("");
  linea("");
  linea("/ definición barras del tablero");
  linea("");
  // One line generates all the deck bars: 3 spans of 10 bars give "I 1 2 G 30 S 1 S 1 - 30".
  linea("I 1 2 G " + ent(barras) + " S 1 S 1 - " + ent(barras));

  linea("");
  linea("/ definición barras de las pilas");
  linea("");
  for (int i = 1; i <= n + 1; ++i) {
    if (!e.tiene_pila(i)) continue;
    // For an even row h and h + 1 are the two middle shafts; for an odd row h + 1 is the middle
    // one, so 3 shafts have h = 1 and the middle shaft is 2.
    const int ns = e.fustes(i), h = ns / 2, k = e.nudo(i);
    const int cabeza = 1000 + i;
    auto fuste = [i](int s) { return 10000 + 10 * i + s; };
    auto union_fustes = [&linea, i](int a, int b, int s) {
      linea("I " + ent(a) + " " + ent(b) + " S " + ent(11000 + 10 * i + s));
    };
    // Shaft bars run from top to base. The section block relies on this when it gives the head
    // section to end A and the base section to end E.
    for (int s = 1; s <= ns; ++s)
      linea("I " + ent(fuste(s)) + " " + ent(12000 + 10 * i + s) + " S " + ent(fuste(s)));
    // The deck rests on the pier-head node between the two middle shafts of an even row, on the
    // middle shaft of an odd one.
    if (es_par(ns))
      linea("I " + ent(k) + " " + ent(cabeza) + " " + " S " + ent(cabeza));
    else
      linea("I " + ent(k) + " " + ent(fuste(h + 1)) + " " + " S " + ent(cabeza));
    linea("");
    linea("/ barras de unión de fustes pila " + ent(i));
    if (!es_par(ns)) {
      // An odd row needs one joint fewer than it has shafts, and a single shaft has none.
      for (int s = 1; s <= ns - 1; ++s) union_fustes(fuste(s), fuste(s + 1), s);
    } else {
      // In an even row the head node sits between the middle shafts, which adds one joint. With 4
      // shafts the bars are 1-2, 2-head, head-3 and 3-4, so there are ns of them; the material and
      // section blocks add the same extra bar for even rows.
      for (int s = 1; s <= ns; ++s) {
        if (s < h)
          union_fustes(fuste(s), fuste(s + 1), s);
        else if (s == h)
          union_fustes(fuste(h), cabeza, s);
        else if (s == h + 1)
          union_fustes(cabeza, fuste(h + 1), s);
        else
          union_fustes(fuste(s - 1), fuste(s), s);
      }
    }
    linea("");
  }

  linea("");
  linea("/ barras para tener en cuenta el esviaje");
  // The skew bar links the end deck node to the held node below it and carries the bearing where
  // there is no pier.
  if (!e.tiene_pila(1)) linea("I 1 2001 S 2001");
  if (!e.tiene_pila(n + 1)) linea("I " + ent(barras + 1) + " 2002 S 2002");

  linea("");
  linea("/ definición orientaci¢n barras de las pilas");
  linea("");
  for (int i = 1; i <= n + 1; ++i) {
    if (!e.tiene_pila(i)) continue;
    // The factor 0.9 turns grads into degrees, since 100 grads are 90 degrees: 30 grads are
    // written as 27.00.
    const std::string b = f2_estructura(0.9 * e.b[e.nudo(i)]);
    linea("O " + b + " S " + ent(1000 + i));
    for (int s = 1; s <= e.fustes(i); ++s) linea("O " + b + " S " + ent(10000 + 10 * i + s));
  }
  if (!e.tiene_pila(1)) linea("O " + f2_estructura(0.9 * e.b[1]) + " S 2001");
  if (!e.tiene_pila(n + 1)) linea("O " + f2_estructura(0.9 * e.b[barras + 1]) + " S 2002");
}

void escribe_apoyos(TArchivoTexto& f, const DatosEstructura& e, int fase, bool dinamica) {
  const int n = e.n;
  const TApoyosCpa& a = *e.apoyos;
  auto linea = [&f](const std::string& t) { f.escribe_linea(t); };
  auto apoyo = [&](int i, int barra) {
    // The definitive bearing type is used in the last phase and the provisional one before it, so
    // NumeroFases must be set before this runs.
    const int tipo = fase == NumeroFases ? a.tipo[i] : a.tipo_provisional[i];
    escribe_apoyo_km(f, i, tipo, a.altura, a.dimension_longitudinal, a.dimension_transversal,
                     a.num_neoprenos, dinamica, barra);
  };
  linea("");
  linea("/ definición apoyos del tablero sobre las pilas");
  linea("");
  for (int i = 1; i <= n + 1; ++i) {
    if (!((*e.pilas)[i].altura > 0.0)) continue;
    // The bearing belongs to the link bar between deck and pier, not to a shaft.
    apoyo(i, 1000 + i);
    const int ns = e.fustes(i);
    // A single shaft, or bearing type 6, gets no hinges.
    if (a.tipo[i] != 6 && ns > 1) {
      linea("/articulación de fustes para Mz");
      for (int s = 1; s <= ns; ++s) linea("G A R Z S " + ent(10000 + 10 * i + s));
    }
  }
  if (!e.tiene_pila(1)) apoyo(1, 2001);
  if (!e.tiene_pila(n + 1)) apoyo(n + 1, 2002);
}

void escribe_materiales(TArchivoTexto& f, const DatosEstructura& e) {
  const int n = e.n, barras = n * e.d;
  auto linea = [&f](const std::string& t) { f.escribe_linea(t); };
  linea("");
  linea("/ definición del material");
  linea("/ se tiene en cuenta que el tablero y las pilas tienen hormigones distintos");
  linea("");
  // The factor 10 turns kg/cm2 into t/m2: 2100000 becomes 21000000. The skew bars take the steel
  // of the deck.
  linea("M " + f1(10.0 * ModuloAcero) + " " + f1(kModuloCortanteAcero) + " S 1 - " +
        ent(barras) + " 2001 - 2002");
  // The pier concrete, over every pier bar, only when there is a pier to carry it: the line is
  // left open, the section block's first line end closes it.
  bool alguna_pila = false;
  for (int i = 1; i <= n + 1; ++i) alguna_pila = alguna_pila || (*e.pilas)[i].altura > 0.0;
  if (alguna_pila) {
    const double ec = e.modulo_hormigon_pilas;
    // Ec / 2.4 is the shear modulus for a Poisson ratio of 0.2, as G = E / (2 x 1.2): 3000000
    // gives 1250000.
    f.escribe("M " + f1(ec) + " " + f1(ec / 2.4) + " S     ");
    // Ends the line in progress with a slash, which carries the statement on, and puts the number
    // on the next line. The last number is therefore left without a slash.
    auto barra = [&f](int numero) {
      f.escribe(" /");
      f.escribe_linea();
      f.escribe(std::string(24, ' ') + ent(numero));
    };
    for (int i = 1; i <= n + 1; ++i) {
      if (!((*e.pilas)[i].altura > 0.0)) continue;
      const int ns = e.fustes(i);
      barra(1000 + i);
      for (int s = 1; s <= ns; ++s) barra(10000 + 10 * i + s);
      for (int s = 1; s <= ns - 1; ++s) barra(11000 + 10 * i + s);
      // The extra joint of an even row; its number has to match the bar block.
      if (es_par(ns)) barra(11000 + 10 * i + ns);
    }
  }
  // After the pier list the first line end closes the open statement and the second leaves an
  // empty line; without piers both are empty lines.
  f.escribe_linea();
  f.escribe_linea();
}

void escribe_secciones(TArchivoTexto& f, const DatosEstructura& e) {
  const int n = e.n, d = e.d;
  auto linea = [&f](const std::string& t) { f.escribe_linea(t); };
  linea("/ definición secciones del tablero");
  linea("");
  linea("/            Area        Iy         Iz          Ix");
  // Values 3 and 6, the centroid and the depth, are left out here: they have already served for
  // the node levels.
  auto seccion = [&linea](const TablaFija<double, 1, 6>& v, double ix) {
    linea("Q " + e10(v[1]) + " " + e10(v[4]) + " " + e10(v[5]) + " " + e10(ix) + " /");
  };
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= d; ++j) {
      const int k = (i - 1) * d + j;
      seccion(SeccionInicioBarra[i][j], TorsionInicioBarra[i][j]);
      linea(" A S " + ent2(k));
      seccion(SeccionFinBarra[i][j], TorsionFinBarra[i][j]);
      linea(" E S " + ent2(k));
    }
  }

  linea("");
  linea("/ definición secciones de las pilas");
  linea("");
  // High fixed values make the joints and the deck link act as rigid bars beside the shafts.
  const std::string rigida = "Q 10.0 10.0 10.0 10.0 K S ";
  // Writes the properties of one shaft, not of the whole pier, because each shaft has a bar of its
  // own.
  auto fuste = [&linea](const seccion_pila& t, const char* extremo, int barra) {
    linea("Q " + w(t.area_fuste, 3) + " " + w(t.inercia_y_fuste, 6) + " " +
          w(t.inercia_z_fuste, 6) + " " + w(t.inercia_torsion_fuste, 6) + extremo + ent(barra));
  };
  for (int i = 1; i <= n + 1; ++i) {
    if (!e.tiene_pila(i)) continue;
    const int ns = e.fustes(i);
    // The head sections of all shafts come first and their base sections after the rigid bars, so
    // a tapered shaft has its two ends in separate lines.
    for (int s = 1; s <= ns; ++s) fuste(e.tipo_cabeza(i), " A S ", 10000 + 10 * i + s);
    for (int s = 1; s <= ns - 1; ++s) linea(rigida + ent(11000 + 10 * i + s));
    if (es_par(ns)) linea(rigida + ent(11000 + 10 * i + ns));
    linea(rigida + ent(1000 + i));
    for (int s = 1; s <= ns; ++s) fuste(e.tipo_base(i), " E S ", 10000 + 10 * i + s);
  }

  linea("");
  linea("/ barras infinitamente r¡gidas para tener en cuenta esviaje");
  linea("Q 1e+5 1e+5 1e+5 1e+5 K S 2001 - 2002");
  linea("");
  linea("");
  linea("E");
}

}  // namespace

// The phase and the dynamic flag affect the bearing block alone; nodes, bars, materials and
// sections come out the same for both kinds of structure.
void escribe_estructura_km(int fase, const std::string& carpeta, const std::string& archivo,
                           const std::string& titulo, bool dinamica, const TablaReplanteoKm& X,
                           const TablaReplanteoKm& Y) {
  DatosEstructura e;
  lee_datos(e, X, Y);
  // The lambda uses e by reference, which holds because the file is written before this call
  // returns. The material block leaves its line end to itself, so the section block can start on a
  // fresh line.
  escribe_archivo_km(carpeta, archivo, [&](TArchivoTexto& f) {
    escribe_nudos(f, e, titulo);
    escribe_giros_y_condiciones(f, e);
    escribe_barras(f, e);
    escribe_apoyos(f, e, fase, dinamica);
    escribe_materiales(f, e);
    escribe_secciones(f, e);
  });
}
