// The span setting-out and the panel drawings of the precast type walls.

#include "drawings/culverts/replanteo_murotipo.hpp"

#include <algorithm>
#include <cmath>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/culverts/lectura_murotipo.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/cotas_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/simbolos_dxf.hpp"

// Two jobs share this code: placing the panels of a wall's span and annotating the panel drawings.
// The setting-out reads each entry's panel type, stores its length in the wall data and its
// footing widths in a table record; the placing step later interpolates between that record's
// start and end values, so the span must be set out first. The drawing half does not use the
// table: it dimensions corner points that the views have already left in their contours. Its
// helpers all write through the shared record AtributosDXF, whose layer, colour and text height
// stay as the last helper set them, so the order of calls decides how each item looks.
TablaReplanteoMurotipo tabla_replanteo_murotipo;

// Works in two passes because the widths at the span's ends can only be chosen once every type has
// been read. The first pass copies each type out of `geometria`, which the next read overwrites,
// and adds up the lengths; the second finds the extremes. Results go to two places, the record in
// `tabla` and `longitud` in `muros`, and coloca_cotas_panel_murotipo needs both.
void calcula_replanteo_tramo_murotipo(geometria_panel_prefabricado& geometria,
                                      DATOS_CANT_MURO_PREFABRICADO& muros, int tramo, int muro,
                                      TablaReplanteoMurotipo& tabla) {
  MURO_PREFABRICADO& m = muros.muros[muro];
  MURO_PREFABRICADO_TIPO& t = m.tramos[tramo];
  replanteo_tramo_murotipo& r = tabla[muro][tramo];
  const int n = t.numero_paneles;
  const int nt = m.numero_tramos;

  double total = 0.0;
  for (int i = 1; i <= n; ++i) {
    // A reference, so that the length computed below stays in the wall data.
    PANEL_PREFABRICADO_TIPO& panel = t.paneles[i];
    // A type that cannot be read leaves the previous type's values, which the entry then takes.
    lee_panel_tipo_murotipo(geometria, panel.archivo_tipo);
    replanteo_entrada_murotipo& e = r.entradas[i];
    e.Z1 = geometria.Z1;
    e.Z2 = geometria.Z2;
    e.suma_z = geometria.Z1 + geometria.Z2;
    e.B1 = geometria.B1;
    e.B2 = geometria.B2;
    e.BC = geometria.BC;
    e.HZ = geometria.HZ;

    // A joint on each side of every panel, half of it dropped at each free end of the wall.
    const double c = panel.cantidad;
    const double res = geometria.resguardo;
    const bool primera = tramo == 1 && i == 1;
    const bool ultima = tramo == nt && i == n;
    // One whole joint per panel before the wall's ends are considered. A single entry that is both
    // first and last loses two halves, hence the full `res` in the first branch.
    double holgura = c * res;
    if (primera && ultima) {
      holgura -= res;
    } else if (primera || ultima) {
      holgura -= res / 2.0;
    }
    // With B1 = 1, B2 = 1, BC = 0.5, a joint of 0.02 and 3 panels, the entry is 7.5 + 0.06 = 7.56
    // long inside the wall, 7.55 if it touches one end and 7.54 if it is the whole wall.
    panel.longitud = (geometria.B1 + geometria.B2 + geometria.BC) * c + holgura;
    total += panel.longitud;
  }
  r.longitud_total_tramo = total;

  // Starting bounds that any real width replaces on the first comparison. A span without entries
  // keeps them in its record, since the loop does not run.
  double z1_max = -100000.0, z2_max = -100000.0, z1_min = 100000.0, z2_min = 100000.0;
  for (int i = 1; i <= n; ++i) {
    const replanteo_entrada_murotipo& e = r.entradas[i];
    z1_max = std::max(z1_max, e.Z1);
    z2_max = std::max(z2_max, e.Z2);
    z1_min = std::min(z1_min, e.Z1);
    z2_min = std::min(z2_min, e.Z2);
  }
  r.referencia_tramo = z1_max;
  r.z2_max = z2_max;
  r.z1_min = z1_min;
  r.z2_min = z2_min;
  r.minimos_sustituidos = false;
  // Leaving here also avoids reading entries 1 and n below; the start and end widths of the record
  // are not written.
  if (n < 1) return;  // no entry: nothing to place

  // A small variation against the span's length: the widest footing throughout.
  if (std::fabs(r.referencia_tramo - r.z1_min) + std::fabs(r.z2_max - r.z2_min) <=
      t.longitud_tramo) {
    // The two variations are added and compared with the span's length. Z1 from 1.0 to 1.4 and Z2
    // from 2.0 to 2.6 vary by 0.4 + 0.6 = 1.0, so in a span of 20 both minimums become the
    // maximums. This has to come before the start and end are chosen: both ends then get equal
    // widths and the later interpolation is flat.
    r.z1_min = r.referencia_tramo;
    r.z2_min = r.z2_max;
    r.minimos_sustituidos = true;
  }
  // Only the first and last entries decide the direction, by Z1 + Z2; the widths assigned are
  // still the extremes of the whole span, which may belong to entries in between. Equal sums take
  // the other branch, with the widest footing at the start.
  if (r.entradas[n].suma_z > r.entradas[1].suma_z) {  // the span widens
    r.z1_inicio = r.z1_min;
    r.z2_inicio = r.z2_min;
    r.z1_fin = r.referencia_tramo;
    r.z2_fin = r.z2_max;
  } else {
    r.z1_inicio = r.referencia_tramo;
    r.z2_inicio = r.z2_max;
    r.z1_fin = r.z1_min;
    r.z2_fin = r.z2_min;
  }
}

void coloca_cotas_panel_murotipo(const TablaReplanteoMurotipo& tabla, int muro, int tramo,
                                 geometria_panel_prefabricado& geometria, bool inicio,
                                 const DATOS_CANT_MURO_PREFABRICADO& muros, int panel) {
  const replanteo_tramo_murotipo& r = tabla[muro][tramo];
  const MURO_PREFABRICADO_TIPO& t = muros.muros[muro].tramos[tramo];
  const double a = r.z1_inicio, b = r.z2_inicio, c = r.z1_fin, d = r.z2_fin;

  // The outer ends of the span take the recorded values exactly, with no interpolation. Returning
  // here for panel 1 also keeps the `panel - 1` lookup below from asking for entry 0, as entries
  // count from 1.
  if (inicio && panel == 1) {
    geometria.Z1 = geometria.cota_z1 = a;
    geometria.Z2 = geometria.cota_z2 = b;
    return;
  }
  if (!inicio && panel == t.numero_paneles) {
    geometria.Z1 = geometria.cota_z1 = c;
    geometria.Z2 = geometria.cota_z2 = d;
    return;
  }
  const double T = r.longitud_total_tramo;
  // Guards the divisions by T below. It comes after the two outer ends, which need no division and
  // are therefore set even when the length is 0.
  if (T == 0.0) {
    escribe_mensaje_menu("Error la longitud del tramo es 0");
    return;
  }
  // The length of one entry (the previous one for the start), as the drawings have always been
  // placed, not the abscissa along the span.
  const double L = t.paneles[inicio ? panel - 1 : panel].longitud;
  // Z1 and Z2 are taken at the full length L, while the cota values are taken at `eje`, which is
  // shorter by B2 and half of BC. With a = 1, c = 2, T = 20, L = 5, B2 = 1 and BC = 0.5, Z1 is 1 +
  // 5/20 = 1.25, `eje` is 3.75 and cota_z1 is 1 + 3.75/20 = 1.1875.
  const double eje = L - geometria.B2 - geometria.BC / 2.0;
  geometria.Z1 = a + (c - a) * L / T;
  geometria.Z2 = b + (d - b) * L / T;
  geometria.cota_z1 = a + eje * (c - a) / T;
  geometria.cota_z2 = b + eje * (d - b) / T;
}

namespace {

constexpr const char* kNotaMetrosMurotipo = "(NOTA:TODAS LAS COTAS ESTAN EN METROS).";
constexpr const char* kNotaCentimetrosMurotipo = "(NOTA:TODAS LAS COTAS ESTAN EN CENTIMETROS).";
constexpr double kLongitudMinimaCotaMurotipo = 0.01;

bool en_centimetros_murotipo() { return AjustesDXF.Marcada(1); }

// The dimension primitives with the panel drawings' argument order: the row, the reference line,
// the start and the length; lengths of 0.01 or less are not drawn. A horizontal stretch between
// two abscissas starts at the smaller one, so it spans them whichever comes first.
enum class LadoCotaMurotipo { Inferior, Superior, Izquierda, Derecha };

void cota_murotipo(TArchivoTexto& f, LadoCotaMurotipo lado, int fila, double referencia,
                   double inicio, double longitud) {
  // Written as a negated "greater than" so that a length that is not a number is dropped too;
  // "less or equal" would let it through.
  if (!(longitud > kLongitudMinimaCotaMurotipo)) return;
  Reg_AtribDXF& a = AtributosDXF;
  switch (lado) {
    case LadoCotaMurotipo::Inferior:
      // The primitives take x before y. In a horizontal dimension the start is the x and the
      // reference line the y; in the vertical ones below it is the other way round, which is why
      // the two arguments change places.
      acota_horizontal_inf(f, 0, 0, a, longitud, inicio, referencia, 0, 0, fila);
      break;
    case LadoCotaMurotipo::Superior:
      acota_horizontal_sup(f, 0, 0, a, longitud, inicio, referencia, 0, 0, fila);
      break;
    case LadoCotaMurotipo::Izquierda:
      acota_vertical_izq(f, 0, 0, a, longitud, referencia, inicio, 0, 0, fila);
      break;
    case LadoCotaMurotipo::Derecha:
      acota_vertical_der(f, 0, 0, a, longitud, referencia, inicio, 0, 0, fila);
      break;
  }
}

void cota_texto_murotipo(TArchivoTexto& f, LadoCotaMurotipo lado, int fila, double referencia,
                         double inicio, double longitud, const std::string& texto) {
  if (!(longitud > kLongitudMinimaCotaMurotipo)) return;
  Reg_AtribDXF& a = AtributosDXF;
  switch (lado) {
    case LadoCotaMurotipo::Inferior:
      acota_horizontal_inf_texto(f, 0, 0, a, texto, longitud, inicio, referencia, 0, 0, fila);
      break;
    case LadoCotaMurotipo::Superior:
      acota_horizontal_sup_texto(f, 0, 0, a, texto, longitud, inicio, referencia, 0, 0, fila);
      break;
    case LadoCotaMurotipo::Izquierda:
    case LadoCotaMurotipo::Derecha:
      acota_vertical_izq_texto(f, 0, 0, a, texto, longitud, referencia, inicio, 0, 0, fila);
      break;
  }
}

// Horizontal stretch between points p and q of a view.
void cota_entre_murotipo(TArchivoTexto& f, LadoCotaMurotipo lado, int fila, double referencia,
                         const ContornoVistaMurotipo& v, int p, int q) {
  cota_murotipo(f, lado, fila, referencia, std::min(v.x[p], v.x[q]), std::fabs(v.x[q] - v.x[p]));
}

// Vertical stretches of a view, each at the abscissa of point `en`, from the level of point `desde`
// over the height to the level of point `hasta`, in the order given.
struct CotaAltoMurotipo {
  LadoCotaMurotipo lado;
  int fila;
  // Point numbers, not coordinates: {Izquierda, 1, 1, 1, 3} stands at x[1], starts at y[1] and is
  // |y[1] - y[3]| long.
  int en, desde, hasta;
};

// The start passed on is the level of `desde` as it stands, not the lower of the two as in the
// horizontal helper, so swapping `desde` and `hasta` changes where the dimension starts even
// though its length stays the same.
void cotas_alto_murotipo(TArchivoTexto& f, const ContornoVistaMurotipo& v,
                         std::initializer_list<CotaAltoMurotipo> cotas) {
  for (const CotaAltoMurotipo& c : cotas)
    cota_murotipo(f, c.lado, c.fila, v.x[c.en], v.y[c.desde],
                  std::fabs(v.y[c.desde] - v.y[c.hasta]));
}

void cota_entre_texto_murotipo(TArchivoTexto& f, LadoCotaMurotipo lado, int fila,
                               double referencia, const ContornoVistaMurotipo& v, int p, int q,
                               const std::string& texto) {
  cota_texto_murotipo(f, lado, fila, referencia, std::min(v.x[p], v.x[q]),
                      std::fabs(v.x[q] - v.x[p]), texto);
}

// The layer holds until something else changes it. nota_murotipo moves it to "NOTAS", so a view
// has to call this again before it draws dimensions after its notes.
void pon_capa_murotipo(const char* capa) { AtributosDXF.Capa = capa; }

// A note on layer "NOTAS" with the given colour and height.
void nota_murotipo(TArchivoTexto& f, const std::string& texto, int color, double altura,
                   double x, double y) {
  // None of the three settings is restored afterwards. Later steps rely on that, reading
  // AlturaTexto to learn the height of the note just written.
  AtributosDXF.Capa = "NOTAS";
  AtributosDXF.Entero2 = color;
  AtributosDXF.AlturaTexto = altura;
  escribe_texto_punto_dxf(f, texto, AtributosDXF, x, y);
}

const char* nota_unidades_murotipo() {
  return en_centimetros_murotipo() ? kNotaCentimetrosMurotipo : kNotaMetrosMurotipo;
}

// A length to the dimensions' precision, whole centimetres (halves to even) or metres to the two
// decimals of the dimension texts, written as its shortest decimal text (0.40 as "0.4"): the bits
// a difference of coordinates leaves (4.80000000000001, 0.449999999999999) never reach the text.
std::string valor_variable_murotipo(double v) {
  // In centimetres 0.449999999999999 becomes 44.9999999999999 and is written as "45"; a tie such
  // as 0.125 gives 12.5 and goes to "12".
  if (en_centimetros_murotipo()) return entero_a_texto(redondea_par(v * 100.0));
  double redondeado = v;
  // Formatting to two decimals and reading the text back gives the number nearest to those
  // decimals, so the general format then prints 4.80000000000001 as "4.8".
  convierte_real(formatea_fijo(v, 2), redondeado);
  return formatea_general(redondeado);
}

}  // namespace

// "VAR u A w" when the two lengths differ to the dimensions' precision, u alone otherwise.
std::string texto_variable_murotipo(double u, double w) {
  const std::string tu = valor_variable_murotipo(u);
  const std::string tw = valor_variable_murotipo(w);
  // The texts are compared, not the lengths, so 4.8 and 4.80000000000001 give plain "4.8", while
  // 4.8 and 5.1 give "VAR 4.8 A 5.1". The order is that of the arguments; the larger one may come
  // first.
  return tu == tw ? tu : "VAR " + tu + " A " + tw;
}

namespace {

void linea_murotipo(TArchivoTexto& f, double x1, double y1, double x2, double y2) {
  escribe_linea_dxf(f, AtributosDXF, x1, y1, 0.0, x2, y2, 0.0);
}

// A broken line through the points given as x, y pairs.
void poligonal_murotipo(TArchivoTexto& f, std::initializer_list<double> xy) {
  const double* p = xy.begin();
  // Eight numbers are four points and give three segments. The line is not closed unless the
  // caller repeats the first point, and a single point draws nothing.
  for (std::size_t i = 2; i + 1 < xy.size(); i += 2) {
    linea_murotipo(f, p[i - 2], p[i - 1], p[i], p[i + 1]);
  }
}

// `texto` is a copy, so callers can pass literals and temporaries whatever the primitive does with
// its argument.
void pendiente_murotipo(TArchivoTexto& f, std::string texto, double xa, double ya, double xb,
                        double yb) {
  dibuja_simbolo_pendiente_dxf(f, AtributosDXF, texto, xa, ya, xb, yb);
}

// The first line of the panel-type file, taken where the reader took it (the project folder
// unless the name is a full path); empty with the warning box when it cannot be opened.
std::string titulo_tipo_murotipo(const std::string& archivo_tipo) {
  // A leading slash of either kind or a colon in second place marks a full path; a name such as
  // "tipos\a.tmf" has neither and is looked for under the project folder.
  const bool completo = !archivo_tipo.empty() &&
                        (archivo_tipo[0] == '\\' || archivo_tipo[0] == '/' ||
                         (archivo_tipo.size() > 1 && archivo_tipo[1] == ':'));
  const std::string ruta = completo ? archivo_tipo : CarpetaProyecto + "\\" + archivo_tipo;
  TArchivoTexto tipo;
  tipo.asigna(ruta);
  if (!tipo.abre_lectura()) {
    resultado_es();  // the failure is told here and ends nothing
    // The drawing goes on after the box: the caller puts the empty result behind "MURO ", so the
    // title is left without a name.
    muestra_error_ok("File access error; Asignando Archivo .tmf");
    return {};
  }
  std::string linea = tipo.lee_linea();
  tipo.cierra();
  return linea;
}

void vista_frontal_murotipo(TArchivoTexto& f, const ContornoVistaMurotipo& v) {
  using L = LadoCotaMurotipo;
  const auto& x = v.x;
  const auto& y = v.y;
  // Only the layer is set here. The colour of these first dimensions is the one the shared record
  // holds on entry.
  pon_capa_murotipo("COTAS");
  // Each row is {first point, second point, dimension row}. Row 1 is the chain of partial lengths
  // and row 2 the overall one from 3 to 12; all hang from the level of point 3 so that they line
  // up.
  const int abajo[][3] = {{3, 4, 1}, {4, 5, 1},  {5, 6, 1},   {6, 8, 1},
                          {8, 10, 1}, {10, 11, 1}, {3, 12, 2}, {11, 12, 1}};
  for (const auto& c : abajo) cota_entre_murotipo(f, L::Inferior, c[2], y[3], v, c[0], c[1]);
  const double medio = (y[14] + y[1]) / 2.0;
  cotas_alto_murotipo(f, v, {{L::Izquierda, 1, 1, 1, 3}, {L::Derecha, 2, 14, 14, 12},
                             {L::Derecha, 1, 14, 10, 11}});
  // This height starts halfway between points 14 and 1, a level that is no corner of the contour,
  // so it cannot go through the list of point numbers above.
  cota_murotipo(f, L::Derecha, 1, x[14], medio, std::fabs(y[16] - medio));
  const int arriba[][3] = {{1, 15, 1}, {15, 16, 1}, {16, 14, 1}, {1, 14, 2}};
  for (const auto& c : arriba) cota_entre_murotipo(f, L::Superior, c[2], y[1], v, c[0], c[1]);

  const double y_titulo = y[3] - 2.0;
  nota_murotipo(f, "ELEVACION PANEL", 4, AlturaTexto4, x[3], y_titulo);
  nota_murotipo(f, "ESCALA 1:50", 0, AlturaTexto3, x[3], y_titulo - AlturaTexto4 - 0.15);
  nota_murotipo(f, nota_unidades_murotipo(), 0, AlturaTexto3, x[3],
                y_titulo - AlturaTexto4 - AlturaTexto3 / 2.0 - 0.3);

  // The mark of the side view: "A" and the hatched arrow pointing at the panel.
  const double yA = (y[1] + y[3]) / 2.0 - AlturaTexto4 / 2.0;
  nota_murotipo(f, "A", 4, AlturaTexto4, x[1] - 2.0 + 0.05, yA);
  // Has to follow the note "A": before it the record still holds the smaller height of the unit
  // note, and the arrow would not be centred on the letter.
  const double h = AtributosDXF.AlturaTexto * EscalaDibujo;  // the height the "A" was drawn with
  dibuja_simbolo_rayado_dxf(f, AtributosDXF, x[1] - 2.0, yA + h / 2.0);
  AtributosDXF.Entero2 = 0;
  pon_capa_murotipo("COTAS");
}

// The top stretches of a side view: 16-15, 15-12 and 12-10 in row 1, 16-10 in row 2.
void cotas_superiores_lateral_murotipo(TArchivoTexto& f, const ContornoVistaMurotipo& v) {
  using L = LadoCotaMurotipo;
  cota_entre_murotipo(f, L::Superior, 1, v.y[16], v, 16, 15);
  cota_entre_murotipo(f, L::Superior, 1, v.y[15], v, 15, 12);
  cota_entre_murotipo(f, L::Superior, 1, v.y[15], v, 12, 10);
  cota_entre_murotipo(f, L::Superior, 2, v.y[16], v, 16, 10);
}

void vista_lateral_murotipo(TArchivoTexto& f, const ContornoVistaMurotipo& v,
                            const geometria_panel_prefabricado& g) {
  using L = LadoCotaMurotipo;
  const auto& x = v.x;
  const auto& y = v.y;
  pon_capa_murotipo("COTAS");
  AtributosDXF.Entero2 = 0;
  cotas_superiores_lateral_murotipo(f, v);
  cotas_alto_murotipo(f, v, {{L::Derecha, 2, 10, 12, 11}, {L::Derecha, 2, 10, 11, 10},
                             {L::Derecha, 2, 10, 10, 4}, {L::Izquierda, 1, 16, 16, 1},
                             {L::Izquierda, 1, 16, 1, 3}});
  // Each partial length hangs from the level of its own first point, so the row follows the steps
  // of the underside; the overall length below hangs from point 3.
  cota_entre_murotipo(f, L::Inferior, 1, y[3], v, 3, 4);
  cota_entre_murotipo(f, L::Inferior, 1, y[4], v, 4, 7);
  cota_entre_murotipo(f, L::Inferior, 1, y[7], v, 7, 8);
  cota_entre_murotipo(f, L::Inferior, 1, y[8], v, 8, 10);
  cota_entre_murotipo(f, L::Inferior, 2, y[3], v, 3, 10);
  pon_capa_murotipo("COTAS");
  AtributosDXF.Entero2 = 0;
  pendiente_murotipo(f, formatea_general(g.P3), x[11], y[11], x[10], y[10]);

  const double y_titulo = y[3] - 2.0;
  nota_murotipo(f, "VISTA POR A", 4, AlturaTexto4, x[3], y_titulo);
  nota_murotipo(f, "ESCALA 1:50", 3, AlturaTexto3, x[3], y_titulo - 0.15 - AlturaTexto4);
  nota_murotipo(f, nota_unidades_murotipo(), 3, AlturaTexto3, x[3],
                y_titulo - 0.3 - AlturaTexto4 - AlturaTexto3 / 2.0);
  pon_capa_murotipo("COTAS");
}

void linea_emplantillado_murotipo(TArchivoTexto& f, const ContornoVistaMurotipo& v, double hd) {
  const auto& x = v.x;
  const auto& y = v.y;
  pon_capa_murotipo("COTAS");
  // This test and the next compare coordinates exactly, so they hold only when the view gave both
  // points the same number; a key of any depth, however small, counts as a key. Without one the
  // line is a single straight stroke from 32 to 36.
  if (y[33] == y[32]) {  // no key
    dibuja_linea_corte_dxf(f, x[32], y[32], x[36], y[36], 0, 0, 0, AtributosDXF);
  } else if (x[32] == x[39]) {  // key at the toe
    poligonal_murotipo(f, {x[33], y[33], x[33] - 0.1, y[33], x[33], y[33] - 0.1, x[34] + 0.1,
                           y[34] - 0.1});
    poligonal_murotipo(f, {x[33] + 0.1, y[33] - 0.1, x[33] - 0.1, y[33] - 0.1, x[34] + 0.1,
                           y[34] - 0.1, x[35] + hd / 3.0, y[35] - 0.1, x[36], y[36] - 0.1,
                           x[36] + 0.1, y[36], x[36], y[36]});
  } else {
    // Runs 0.1 below the footing, down around the key and up again, with a small slanted tick at
    // each end. The corners at 39 and 35 are moved sideways by a third of HD, 0.2 for an HD of
    // 0.6, and those at 33 and 34 by 0.1.
    poligonal_murotipo(f, {x[32], y[32], x[32] - 0.1, y[32], x[32], y[32] - 0.1,
                           x[39] - hd / 3.0, y[39] - 0.1, x[33] - 0.1, y[33] - 0.1, x[34] + 0.1,
                           y[34] - 0.1, x[35] + hd / 3.0, y[35] - 0.1, x[36], y[36] - 0.1,
                           x[36] + 0.1, y[36], x[36], y[36]});
  }
}

// `v2` is the side view already drawn and serves only for comparison; everything is placed on the
// points of `v`. Where a length differs between the two ends of the panel, one dimension is drawn
// with a text that gives both values.
void vista_otra_cara_murotipo(TArchivoTexto& f, const ContornoVistaMurotipo& v2,
                              const ContornoVistaMurotipo& v, int panel,
                              const std::string& archivo_tipo,
                              const geometria_panel_prefabricado& g, double y0) {
  using L = LadoCotaMurotipo;
  const auto& x = v.x;
  const auto& y = v.y;
  pon_capa_murotipo("COTAS");
  AtributosDXF.Entero2 = 3;
  cota_entre_murotipo(f, L::Superior, 1, y[31], v, 31, 2);
  cotas_superiores_lateral_murotipo(f, v);

  cotas_alto_murotipo(f, v, {{L::Izquierda, 1, 31, 12, 11}});
  cota_murotipo(f, L::Izquierda, 1, x[2], y[2], std::fabs(y[10] - y[38]));
  cotas_alto_murotipo(f, v, {{L::Izquierda, 1, 31, 31, 34}});
  // The drawn stretch is fixed at 0.1, the same depth at which the blinding line runs, but its
  // text is whatever the setting says and does not alter the drawing.
  cota_texto_murotipo(f, L::Izquierda, 1, x[31], y[34], 0.1, AjustesDXF.Texto("Edit493"));
  // The dimension is drawn to the higher of the two tops, while its text gives both heights, point
  // 16 first: 5.2 and 4.8 above point 38 are drawn 5.2 high and labelled "VAR 5.2 A 4.8".
  const double alto = std::max(y[1], y[16]);
  cota_texto_murotipo(f, L::Izquierda, 1, x[31], alto, alto - y[38],
                      texto_variable_murotipo(std::fabs(y[16] - y[38]), std::fabs(y[1] - y[38])));

  cota_murotipo(f, L::Derecha, 1, x[37], y[16], std::fabs(y0 - y[12]));
  cotas_alto_murotipo(f, v, {{L::Derecha, 1, 37, 12, 38}, {L::Derecha, 1, 37, 31, 32},
                             {L::Derecha, 1, 37, 32, 33}});

  // The footing's lower lengths: the side view's value and the one measured 10 higher here.
  const int tramos[][4] = {{32, 33, 42, 43}, {33, 34, 43, 44}, {34, 36, 44, 46}};
  for (const auto& t : tramos) {
    // For the first row, u is the distance 32-33 in the side view and w the distance 42-43 in this
    // one, while the stretch itself is drawn over this view's own 32-33. Values of 0.4 and 0.5
    // give "VAR 0.4 A 0.5".
    const double u = std::fabs(v2.x[t[0]] - v2.x[t[1]]);
    const double w = std::fabs(x[t[2]] - x[t[3]]);
    cota_entre_texto_murotipo(f, L::Inferior, 1, y[34], v, t[0], t[1],
                              texto_variable_murotipo(u, w));
  }
  cota_entre_murotipo(f, L::Inferior, 2, y[34], v, 32, 36);

  AtributosDXF.Entero2 = 3;
  linea_emplantillado_murotipo(f, v, g.HD);

  const std::string j = entero_a_texto(panel);
  nota_murotipo(f, "MURO " + titulo_tipo_murotipo(archivo_tipo), 4, AlturaTexto4, x[33],
                y[34] - 2.0);
  nota_murotipo(f, "CORTE B" + j + "-B" + j, 4, AlturaTexto4, x[33],
                y[33] - 2.0 - 0.15 - AlturaTexto4);
  nota_murotipo(f, "ESCALA 1:50", 3, AlturaTexto3, x[33],
                y[33] - 2.0 - 0.3 - AlturaTexto4 - AlturaTexto3);
  nota_murotipo(f, nota_unidades_murotipo(), 3, AlturaTexto3, x[33],
                y[33] - 2.0 - 0.45 - AlturaTexto4 - AlturaTexto3);

  // The blinding concrete: a level mark under the footing's heel and its label.
  dibuja_marca_nivel(f, AtributosDXF, x[36], y[36] - 0.1, x[36] - 0.25, y[36] - 0.6);
  // Takes the height left by the unit note, AlturaTexto3, and turns it into drawing units; a note
  // of another height placed in between would change both the size and the position of the label.
  const double h = AtributosDXF.AlturaTexto * EscalaDibujo;
  const std::string emplantillado = "EMPLANTILLADO";
  // Aligns the label's right end with the level mark by counting each letter as wide as it is
  // high: 13 letters at 0.15 move the start 1.95 to the left.
  nota_murotipo(f, emplantillado, 3, AtributosDXF.AlturaTexto,
                x[36] - 0.25 - static_cast<double>(emplantillado.size()) * h,
                y[36] - 0.6 - h / 2.0);

  // Sets the record directly because the section marks need a layer and a text height that neither
  // helper gives; the layer goes back to "COTAS" before the slope marks.
  AtributosDXF.Capa = "EJES";
  AtributosDXF.AlturaTexto = AlturaTexto2;
  AtributosDXF.Entero2 = 3;
  dibuja_marcas_extremos_sup(f, AtributosDXF, "C" + j, x[11] - 3.0, y[12] - 2.0, x[11] + 3.0,
                             y[12] - 2.0, 0);

  pon_capa_murotipo("COTAS");
  AtributosDXF.Entero2 = 3;
  // The slope under the footing carries a fixed "3", unlike the upper one, whose text comes from
  // the panel type's P3.
  pendiente_murotipo(f, "3", x[34] + 0.25, y[34], x[35] + 0.25, y[35]);
  pon_capa_murotipo("COTAS");
  pendiente_murotipo(f, formatea_general(g.P3), x[11], y[11], x[10], y[10]);
  pon_capa_murotipo("COTAS");
}

void corte_c_murotipo(TArchivoTexto& f, const ContornoVistaMurotipo& v) {
  using L = LadoCotaMurotipo;
  const auto& x = v.x;
  const auto& y = v.y;
  pon_capa_murotipo("COTAS");
  AtributosDXF.Entero2 = 3;
  // The three heights 1-7, 7-4 and 4-2 form the first row, and 1-2 repeats their whole extent in
  // the second.
  cotas_alto_murotipo(f, v, {{L::Izquierda, 1, 1, 1, 7}, {L::Izquierda, 1, 1, 7, 4},
                             {L::Izquierda, 1, 1, 4, 2}, {L::Izquierda, 2, 1, 1, 2}});
  cota_entre_murotipo(f, L::Superior, 1, y[1], v, 1, 8);
  cota_entre_murotipo(f, L::Superior, 1, y[1], v, 8, 11);
  // The two widths that reach point 6 carry a word in place of a figure. The length drawn still
  // comes from the points, so a stretch of 0.01 or less is left out here as well.
  cota_entre_texto_murotipo(f, L::Superior, 1, y[8], v, 11, 6, "VARIABLE");
  cota_entre_texto_murotipo(f, L::Superior, 2, y[1], v, 1, 6, "VARIABLE");
  cotas_alto_murotipo(f, v, {{L::Derecha, 2, 6, 6, 5}});

  const double y_titulo = y[2] - 2.0;
  nota_murotipo(f, "CORTE C-C", 4, AlturaTexto4, x[2], y_titulo);
  nota_murotipo(f, "ESCALA 1:25", 3, AlturaTexto3, x[2], y_titulo - AlturaTexto4 / 2.0 - 0.075);
  nota_murotipo(f, nota_unidades_murotipo(), 3, AlturaTexto3, x[2],
                y_titulo - AlturaTexto4 / 2.0 - AlturaTexto3 / 4.0 - 0.15);
  pon_capa_murotipo("COTAS");
}

void planta_murotipo(TArchivoTexto& f, const ContornoVistaMurotipo& v) {
  using L = LadoCotaMurotipo;
  const auto& y = v.y;
  pon_capa_murotipo("COTAS");
  AtributosDXF.Entero2 = 3;
  // On each side two partial depths stand in row 1 and their total in row 2: 1-2 and 2-3 with 1-3
  // on the left, 6-5 and 5-4 with 6-4 on the right. Each partial one stands at the abscissa of its
  // own first point.
  cotas_alto_murotipo(f, v, {{L::Izquierda, 1, 1, 1, 2}, {L::Izquierda, 1, 2, 2, 3},
                             {L::Izquierda, 2, 1, 1, 3}, {L::Derecha, 1, 6, 6, 5},
                             {L::Derecha, 1, 5, 5, 4}, {L::Derecha, 2, 6, 6, 4}});
  cota_entre_murotipo(f, L::Inferior, 2, y[3], v, 3, 4);
}

}  // namespace

// Only adds annotations, so the contours must already hold the points of this same panel. The
// third view is the one that needs the second beside it, for the lengths that vary. `y0` is read
// and not changed, although it arrives as a reference that could be written.
void dibuja_alzado_panel_murotipo(TArchivoTexto& f, const ContornoVistaMurotipo& v1,
                                  const ContornoVistaMurotipo& v2,
                                  const ContornoVistaMurotipo& v3,
                                  const ContornoVistaMurotipo& v4,
                                  const ContornoVistaMurotipo& v6, int panel,
                                  const std::string& archivo_tipo,
                                  const geometria_panel_prefabricado& geometria, double& y0) {
  vista_frontal_murotipo(f, v1);
  vista_lateral_murotipo(f, v2, geometria);
  vista_otra_cara_murotipo(f, v2, v3, panel, archivo_tipo, geometria, y0);
  corte_c_murotipo(f, v4);
  planta_murotipo(f, v6);
}
