/*
 * Writes the dimensions, labels and title blocks of a pier's lateral elevation, frontal elevation
 * and plan to a DXF text file. Both elevations run one routine fed by a constant table of what
 * tells them apart; the plan has its own sequence. Each view gathers the extents of its parts in
 * one Reg_ExtremosCotaPila and hands a running level from row to row (y downwards and, in the
 * plan, x leftwards), so the order of the calls fixes where the rows land. The attribute record is
 * shared too: the layer is set once per view, and a new group of texts starts from a preset
 * because earlier writers leave their colour, height or angle behind.
 */
#include "drawings/piers/cotas_vistas_pilas.hpp"

#include <cmath>
#include <numbers>

#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/cotas_elementos_pilas.hpp"
#include "drawings/piers/cotas_pilas.hpp"
#include "drawings/piers/dibujo_3d_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/ocultos_pilas.hpp"
#include "drawings/piers/seguimiento_pilas.hpp"

namespace {

constexpr double kMitadPiCotas = std::numbers::pi / 2.0;
// Leader values written before every LEADER of the labels and notes.
constexpr double kDirectriz1Cotas = 0.2;
constexpr double kDirectriz2Cotas = 1.0;
// Overshoot of the pile diameter line beyond the pile's sides.
constexpr double kProlongacionDiametroCotas = 0.1;
// Title block: the title's height and colour, then the scale and note lines in colour 1.
constexpr double kAlturaTituloCotas = 0.35;
constexpr int kColorTituloCotas = 5;
constexpr const char* kEscalaCotas = "ESCALA 1:100";
constexpr const char* kNotaMetrosCotas = "(NOTA: TODAS LAS COTAS ESTAN EN METROS)";
// An arrow end higher than this above the footing's top is lowered.
constexpr double kToleranciaAvanceCotas = 0.001;

// Reads the height in force at the moment of the call, so a distance in h has to be taken after
// the preset and before the height is changed for a title.
double h_cotas(const Reg_AtribDXF& atrib) { return atrib.AlturaTexto; }


// The dimension preset does not list these two values, so a routine that writes a leader calls
// this as well, after its preset.
void directriz_cotas(Reg_AtribDXF& atrib) {
  atrib.Directriz1 = kDirectriz1Cotas;
  atrib.Directriz2 = kDirectriz2Cotas;
}

double centro_x_cotas(const ExtremosElementoPila& e) { return (e.x_min + e.x_max) / 2.0; }
double centro_y_cotas(const ExtremosElementoPila& e) { return (e.y_min + e.y_max) / 2.0; }

// A level label: TEXT at (x, yt + 0.07), its underline from (x, yt) along the text's drawn
// length, with `con_vertical` a LINE from the labelled level up to the label, and a LEADER from
// (x, yt) down to y_objeto.
void etiqueta_nivel_cotas(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& texto, double x,
                          double yt, double y_objeto, bool con_vertical) {
  // The width is measured with the record's present height, so the underline matches the text only
  // while the height stays the same between the two.
  const double l = ancho_texto_pilas(atrib, texto);
  escribe_texto_cdl_pilas(f, texto, atrib, x, yt + kSeparacionTextoCotaPilas);
  escribe_linea_cdl_pilas(f, atrib, x, yt, 0, x + l, yt, 0);
  if (con_vertical) escribe_linea_cdl_pilas(f, atrib, x, y_objeto, 0, x, yt, 0);
  escribe_directriz_cdl_geopil(f, atrib, x, yt, x, y_objeto);
}

// c runs from the footing's top to the pile tips, so it holds the footing's depth plus the pile
// length. With the top at 0, the bottom at -1.5 and piles of 20, c is 21.5: the dimension spans
// -1.5 to -21.5 and the text starts at -11.5 - 0.09 = -11.59.
void longitud_pilotes_cotas(TArchivoTexto& f, Reg_AtribDXF& atrib,
                            const Reg_ExtremosCotaPila& extremos, double x_derecha, double c) {
  prepara_atributos_cota_pila(atrib);
  const double h = h_cotas(atrib);
  const double X = x_derecha + 3 * h;
  const double yb = extremos.zapata.y_min;
  const double yp = extremos.zapata.y_max - c;  // the pile tips
  escribe_texto_cdl_pilas(f, "L.PILOTES", atrib, X + h, (yb + yp) / 2.0 - h / 2.0);
  // The footing's bottom is the upper end here, so the overshoot is added at yb and taken off at
  // yp. The line comes before the marks, which would leave it in colour 5.
  escribe_linea_cdl_pilas(f, atrib, X, yb + kProlongacionCotaPilas, 0, X,
                          yp - kProlongacionCotaPilas, 0);
  dibuja_marca_cota_geopil(f, atrib, X, yb, 0.0, 1);
  dibuja_marca_cota_geopil(f, atrib, X, yp, 0.0, 1);
}

// Refills the pile extents from pile 1. If that slot is empty they stay as the caller left them,
// and the dimension is drawn over those.
void diametro_pilotes_cotas(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosCotaPila& extremos,
                            double c, const ListaPilotesPila& pilotes) {
  prepara_atributos_cota_pila(atrib);
  const double h = h_cotas(atrib);
  calcula_extremos_pilote(pilotes, extremos, 1);
  const double xa = extremos.pilote.x_min;
  const double xb = extremos.pilote.x_max;
  const double ym = (extremos.zapata.y_min + (extremos.zapata.y_max - c)) / 2.0 - h / 2.0;
  const std::string texto = "\u00ED.PILOTES";  // the script writer turns í into the diameter sign
  const double l = ancho_texto_pilas(atrib, texto);
  // The text starts its own length plus h to the left of the pile, so it stands outside the
  // diameter line, which passes the pile's sides by only 0.1.
  escribe_texto_cdl_pilas(f, texto, atrib, xa - (h + l), ym + kSeparacionTextoCotaPilas);
  escribe_linea_cdl_pilas(f, atrib, xa - kProlongacionDiametroCotas, ym, 0,
                          xb + kProlongacionDiametroCotas, ym, 0);
  dibuja_marca_cota_geopil(f, atrib, xa, ym, kMitadPiCotas, 1);
  dibuja_marca_cota_geopil(f, atrib, xb, ym, kMitadPiCotas, 1);
}

// The label starts h inside the footing's left edge and 3h above its top. Only the leader joins it
// to the footing; the extra vertical line is left out.
void cota_z1_cotas(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_ExtremosCotaPila& extremos) {
  prepara_atributos_cota_pila(atrib);
  directriz_cotas(atrib);
  const double h = h_cotas(atrib);
  etiqueta_nivel_cotas(f, atrib, "Z1", extremos.zapata.x_min + h, extremos.zapata.y_max + 3 * h,
                       extremos.zapata.y_max, false);
}

// The title block of a view at the footing's least x, starting 5h below y.
void titulo_vista_cotas(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_ExtremosCotaPila& extremos,
                        double y, const std::string& titulo) {
  prepara_atributos_cota_pila(atrib);
  const double x = extremos.zapata.x_min;
  // The 5h drop is taken while the height is still 0.18, which gives 0.9; read after the next line
  // it would be 1.75. For y = 0 the title stands at -0.9, the scale at -1.25 and the note at
  // -1.61.
  double t = y - kAlturasPasoCotaPilas * h_cotas(atrib);
  atrib.AlturaTexto = kAlturaTituloCotas;
  fija_color_pilas(atrib, kColorTituloCotas);
  escribe_texto_cdl_pilas(f, titulo, atrib, x, t);
  t -= kAlturaTituloCotas;
  // Has to come back to 0.18 before the scale is written, both for the text itself and for the 2h
  // step down to the note.
  atrib.AlturaTexto = kAlturaTextoCotaPilas;
  fija_color_pilas(atrib, 1);
  escribe_texto_cdl_pilas(f, kEscalaCotas, atrib, x, t);
  t -= 2 * h_cotas(atrib);
  escribe_texto_cdl_pilas(f, kNotaMetrosCotas, atrib, x, t);
}

// What tells the two elevations apart.
struct AlzadoCotas {
  // Chooses the source of the level the upper shaft widths stand on, and whether the pile chain
  // runs over the longitudinal rows or along the first transverse row.
  bool lateral;
  const char* nombre;          // "Lateral" / "Frontal" in the tracking texts
  int capa;                    // Entero3
  const char* letra;           // view letter of Cota_Fuste and the footing halves
  const char* ancho_superior;  // shaft width labels
  const char* ancho_inferior;
  const char* seguimiento_pilotes;
  const char* letra_pilotes;  // edge letter of the pile chain
  const char* seguimiento_zapata;
  const char* titulo;
};

// The values are matched to the fields of AlzadoCotas by position. Several neighbours are plain
// strings, so two swapped entries would still compile and put the wrong letter or tracking text on
// the view.
constexpr AlzadoCotas kLateralCotas{true,
                                    "Lateral",
                                    4,
                                    "B",
                                    "D1",
                                    "D2",
                                    "    Procedimiento : Armar_cota_pilotes_Long",
                                    "G",
                                    "    Procedimiento : Armar_cota_Zap_Long.",
                                    "ALZADO LATERAL"};
constexpr AlzadoCotas kFrontalCotas{false,
                                    "Frontal",
                                    3,
                                    "A",
                                    "D3",
                                    "D4",
                                    "    Procedimiento : Armar_cota_pilotes_transv",
                                    "D",
                                    "    Procedimiento : Armar_cota_Zap_transv.",
                                    "ALZADO FRONTAL"};

// Draws one elevation from top to bottom: bearings and shafts first, then the pile rows, the
// footing rows and the title. The extents record is filled as it goes; the footing's are set first
// because the later steps measure from them.
void cota_alzado_cotas(TArchivoTexto& f, int s, const Reg_PilaDibujo& tabla, Reg_AtribDXF& atrib,
                       const AlzadoCotas& v) {
  Reg_ExtremosCotaPila extremos;
  escribe_seguimiento(std::string("Procedimiento : Cota_") + v.nombre);
  prepara_atributos_cota_pila(atrib);
  // Set once, after the preset. Later presets leave the layer alone, so the whole view stays on
  // it.
  atrib.Entero3 = v.capa;

  escribe_seguimiento(std::string("    Procedimiento : Cota_Fuste_") + v.nombre);
  // The footing's depth, its top label and everything stacked under it (the pile tips and the
  // rows below them) take its real top and bottom, not its step outlines.
  extension_zapata_alzado(s, tabla, extremos.zapata);
  const double x_derecha = extremos.zapata.x_max;

  // The level the upper shaft widths stand on: the highest bearing top (lateral) or the highest
  // bearing label (frontal).
  escribe_seguimiento("    Procedimiento : Cotas_Zn_neoprenos");
  // Starts at 0, and both branches can only raise it, so a pier without bearings hands level 0 to
  // the upper width labels. For a highest bearing top at 8.00 the lateral view gets 8.00 and the
  // frontal one 8.54, the level of its label.
  double zn = 0.0;
  if (v.lateral)
    zn = calcula_cota_neoprenos(extremos, tabla.apoyos, tabla.num_apoyos);
  else
    Cotas_Zn_neoprenos(f, atrib, extremos, zn, tabla.num_apoyos, tabla.apoyos);

  escribe_seguimiento("    Procedimiento : Cota_Fuste");
  Cota_Fuste(f, atrib, extremos, tabla.num_fustes, tabla.fustes, x_derecha, v.letra);
  acota_ancho_fuste_superior(f, atrib, tabla.num_fustes, tabla.fustes, zn, v.ancho_superior);
  acota_ancho_fuste_inferior(f, atrib, tabla.num_fustes, tabla.fustes, v.ancho_inferior);

  escribe_seguimiento("    Procedimiento : Cotas_Z_apoyos");
  dibuja_cotas_apoyos(f, atrib, extremos, tabla.num_apoyos, tabla.num_fustes, s, tabla.fustes,
                      v.letra);

  // Level from which the rows under the view are stacked. It stays at the footing's bottom when
  // there are no piles and moves to the pile tips when there are.
  double y = extremos.zapata.y_min;

  escribe_seguimiento(v.seguimiento_pilotes);
  const int npy = lee_pilotes_x_pilas(s);
  const int npz = lee_pilotes_y_pilas(s);
  if ((v.lateral ? npz : npy) > 0) {
    // The absolute value puts the tips below the footing whichever sign the length comes with.
    const double lp = std::fabs(calcula_longitud_pilote(s));
    const double c = (extremos.zapata.y_max - extremos.zapata.y_min) + lp;
    // Equals the footing's bottom less the pile length: with the top at 0, the bottom at -1.5 and
    // piles of 20 it gives -21.5. The pile chain, drawn next, starts from here.
    y = extremos.zapata.y_max - c;
    if (v.lateral) {
      acota_longitud_pilotes_lateral(f, atrib, extremos, x_derecha, c);
      acota_diametro_pilotes_lateral(f, atrib, extremos, c, tabla.pilotes);
      // Seen from the side, the row is the first pile of each transverse row, so the count is npz
      // and the step npy. With npy = 3 and npz = 4 these are piles 1, 4, 7 and 10, and (npz - 1) *
      // npy + 1 gives the last one, 10.
      acota_separacion_pilotes(f, atrib, extremos, v.letra_pilotes, y, tabla.pilotes, npz, npy);
      acota_empotramiento_pilotes(f, atrib, extremos, npy, tabla.pilotes, (npz - 1) * npy + 1);
    } else {
      acota_longitud_pilotes_frontal(f, atrib, extremos, x_derecha, c);
      acota_diametro_pilotes_frontal(f, atrib, extremos, c, tabla.pilotes);
      // Seen from the front, the row is the first transverse one, piles 1 to npy one after
      // another, so the step is 1 and the last pile is npy.
      acota_separacion_pilotes(f, atrib, extremos, v.letra_pilotes, y, tabla.pilotes, npy, 1);
      acota_empotramiento_pilotes(f, atrib, extremos, 1, tabla.pilotes, npy);
    }
  }

  escribe_seguimiento(v.seguimiento_zapata);
  acota_zapata_mitades(f, atrib, extremos, v.letra, y);
  acota_canto_zapata(f, atrib, extremos, x_derecha);
  cota_z1_cotas(f, atrib, extremos);

  escribe_seguimiento("    Procedimiento : Titulo del plano.");
  // Comes last because it hangs from y, which by now has passed through the rows stacked above the
  // title.
  titulo_vista_cotas(f, atrib, extremos, y, v.titulo);
}

// Start level of a text at 90 degrees centred between y1 and y2.
double y_texto_vertical_cotas(const Reg_AtribDXF& atrib, const std::string& texto, double y1,
                              double y2) {
  // Text at 90 degrees runs upwards from its start point, so the start lies half the text's length
  // below the middle. Between 0 and 4, a text 1 long starts at 1.5.
  return (y1 + y2) / 2.0 - ancho_texto_pilas(atrib, texto) / 2.0;
}

// One vertical dimension of the plan's left columns: end mark at (X, y_marca), then in colour 1
// the text between y1 and y2 (0.07 left of the line) and the line from y_desde to y_hasta.
void cota_vertical_planta_cotas(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& texto,
                                double X, double y_marca, double y1, double y2, double y_desde,
                                double y_hasta) {
  // Here the mark is written before its text and line, so colour 1 has to be set again straight
  // after it; otherwise both would come out in colour 5.
  dibuja_marca_cota_geopil(f, atrib, X, y_marca, 0.0, 1);
  fija_color_pilas(atrib, 1);
  escribe_texto_cdl_pilas(f, texto, atrib, X - kSeparacionTextoCotaPilas,
                          y_texto_vertical_cotas(atrib, texto, y1, y2));
  escribe_linea_cdl_pilas(f, atrib, X, y_desde, 0, X, y_hasta, 0);
}

// The dimension preset with the text turned to 90 degrees (the plan's left columns).
void prepara_columna_planta_cotas(Reg_AtribDXF& atrib) {
  prepara_atributos_cota_pila(atrib);
  // Must follow the preset, which puts the angle back to 0. The next plain preset ends the
  // vertical writing in the same way.
  atrib.AnguloTexto = 90.0;
  atrib.Entero4 = 1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Elevations

void Cota_Lateral(TArchivoTexto& f, int s, const Reg_PilaDibujo& tabla, Reg_AtribDXF& atrib) {
  cota_alzado_cotas(f, s, tabla, atrib, kLateralCotas);
}

// Shares its whole sequence with Cota_Lateral, so a change made in cota_alzado_cotas shows in both
// elevations unless it tests v.lateral.
void Cota_Frontal(TArchivoTexto& f, int s, const Reg_PilaDibujo& tabla, Reg_AtribDXF& atrib) {
  cota_alzado_cotas(f, s, tabla, atrib, kFrontalCotas);
}

double calcula_cota_neoprenos(Reg_ExtremosCotaPila& extremos, const ListaApoyosPila& apoyos,
                              int n) {
  double z = 0.0;
  for (int r = 1; r <= n; ++r) {
    calcula_extremos_neopreno(apoyos, extremos, r);
    if (extremos.neopreno.y_max > z) z = extremos.neopreno.y_max;
  }
  return z;
}

void Cotas_Zn_neoprenos(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosCotaPila& extremos,
                        double& nivel, int n, const ListaApoyosPila& apoyos) {
  for (int r = 1; r <= n; ++r) {
    // Renewed for every bearing, so each label starts from the same height, colour and leader
    // values whatever the previous one left in the record.
    prepara_atributos_cota_pila(atrib);
    directriz_cotas(atrib);
    calcula_extremos_neopreno(apoyos, extremos, r);
    const double xc = centro_x_cotas(extremos.neopreno);
    const double yt = extremos.neopreno.y_max + 3 * h_cotas(atrib);
    etiqueta_nivel_cotas(f, atrib, "Zn" + std::to_string(r), xc, yt, extremos.neopreno.y_max, true);
    // nivel is only raised, never lowered, so it ends at the highest label line or at the caller's
    // starting value if that is higher. The caller uses it to place the upper shaft widths.
    if (yt > nivel) nivel = yt;
  }
}

// The lateral and frontal versions forward to the same helper, so an edit there reaches both
// views; a difference between them would have to be made in these wrappers.
void acota_longitud_pilotes_lateral(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                    const Reg_ExtremosCotaPila& extremos, double x_derecha,
                                    double c) {
  longitud_pilotes_cotas(f, atrib, extremos, x_derecha, c);
}

void acota_longitud_pilotes_frontal(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                    const Reg_ExtremosCotaPila& extremos, double x_derecha,
                                    double c) {
  longitud_pilotes_cotas(f, atrib, extremos, x_derecha, c);
}

void acota_diametro_pilotes_lateral(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                    Reg_ExtremosCotaPila& extremos, double c,
                                    const ListaPilotesPila& pilotes) {
  diametro_pilotes_cotas(f, atrib, extremos, c, pilotes);
}

void acota_diametro_pilotes_frontal(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                    Reg_ExtremosCotaPila& extremos, double c,
                                    const ListaPilotesPila& pilotes) {
  diametro_pilotes_cotas(f, atrib, extremos, c, pilotes);
}

void marca_cota_z1_lateral(TArchivoTexto& f, Reg_AtribDXF& atrib,
                           const Reg_ExtremosCotaPila& extremos) {
  cota_z1_cotas(f, atrib, extremos);
}

void marca_cota_z1_frontal(TArchivoTexto& f, Reg_AtribDXF& atrib,
                           const Reg_ExtremosCotaPila& extremos) {
  cota_z1_cotas(f, atrib, extremos);
}

// The same title text stands in kLateralCotas, which the elevation itself reads, so the two must
// be changed together. The frontal title is paired in the same way.
void escribe_titulo_alzado_lateral(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                   const Reg_ExtremosCotaPila& extremos, double y) {
  titulo_vista_cotas(f, atrib, extremos, y, "ALZADO LATERAL");
}

void escribe_titulo_alzado_frontal(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                   const Reg_ExtremosCotaPila& extremos, double y) {
  titulo_vista_cotas(f, atrib, extremos, y, "ALZADO FRONTAL");
}

// ---------------------------------------------------------------------------------------------
// Plan

void Cota_Planta(TArchivoTexto& f, int s, const Reg_PilaDibujo& tabla, Reg_AtribDXF& atrib) {
  // Draws the plan's dimensions: shafts and bearings first, then the rows under the footing and
  // the columns to its left, then the notes, the chainage arrow and the title. A single extents
  // record serves all the steps.
  Reg_ExtremosCotaPila extremos;
  escribe_seguimiento("Procedimiento : Cota_Planta");
  // The presets used by the steps below do not touch the layer, so setting it here holds for the
  // whole plan.
  atrib.Entero3 = 2;
  // Handle 0 means the pier has no footing solid; the extents then keep their initial values and
  // the solid is not looked up.
  if (tabla.zapata != 0) calcula_extremos_zapata(solido_pila(tabla.zapata), extremos);

  // The bearing chain and note come once per shaft, each time over all the pier's bearings.
  for (int r = 1; r <= tabla.num_fustes; ++r) {
    escribe_seguimiento("    Procedimiento : Armar_Cota_Fuste");
    calcula_extremos_fuste(tabla.fustes, extremos, r);
    acota_ancho_fuste_planta(f, atrib, extremos);
    acota_neoprenos_planta(f, atrib, extremos, tabla.apoyos, tabla.num_apoyos, true);
  }

  // Two running levels: x for the columns stacked leftwards and y for the rows stacked downwards.
  // Each starts at the footing's own edge.
  double x = extremos.zapata.x_min;
  double y = extremos.zapata.y_min;

  escribe_seguimiento("    Procedimiento : Armar_cota_pilotes_transv");
  const int npy = lee_pilotes_x_pilas(s);
  if (npy > 0) acota_separacion_pilotes(f, atrib, extremos, "D", y, tabla.pilotes, npy, 1);

  escribe_seguimiento("    Procedimiento : Armar_cota_pilotes_long");
  const int npz = lee_pilotes_y_pilas(s);
  if (npy > 0) Armar_cota_pilotes_long(f, atrib, extremos, x, tabla.pilotes, npz, npy);

  escribe_seguimiento("    Procedimiento : Armar_cota_Zap_transv.");
  acota_zapata_mitades(f, atrib, extremos, "A", y);

  escribe_seguimiento("    Procedimiento : Armar_cota_Zap_Long.");
  // Uses x as the pile chain left it, so the footing's columns stand further left. Without piles x
  // is still the footing's edge and they move up against it.
  Armar_cota_Zap_Long(f, atrib, extremos, x);

  escribe_seguimiento("    Procedimiento : Cota_Notas_zap.");
  Cota_Notas_zap(f, atrib, extremos);

  // Both azimuths travel as plain doubles, support line first and deck axis second. Swapping them
  // would compile and reverse the sign of the arrow's angle.
  const double acimut_apoyo = lee_azimut_6_pilas(s);
  const double acimut_eje = lee_azimut_5_pilas(s);
  escribe_seguimiento("    Procedimiento : Cota_Avance_pk.");
  Cota_Avance_pk(f, atrib, extremos, acimut_apoyo, acimut_eje);

  escribe_seguimiento("    Procedimiento : Titulo del plano.");
  escribe_titulo_planta(f, atrib, extremos, y);
}

void Armar_cota_pilotes_long(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosCotaPila& extremos,
                             double& x, const ListaPilotesPila& pilotes, int npz, int npy) {
  prepara_columna_planta_cotas(atrib);
  // The chain stands 0.9 left of the x received, since the preset above has just set h to 0.18.
  const double X = x - kAlturasPasoCotaPilas * h_cotas(atrib);

  calcula_extremos_pilote(pilotes, extremos, 1);
  // Kept until the end: it is also the inner end of the lower "G", after the pile extents have
  // moved on to other piles.
  const double y1 = centro_y_cotas(extremos.pilote);
  dibuja_marca_cota_geopil(f, atrib, X, y1, 0.0, 1);

  // The first pile of every further transverse row; a single row gives one zero-length "F" at
  // pile 1.
  double yprev = y1;
  // With npy = 3 and npz = 4 the loop runs over piles 4, 7 and 10, each closing a span that began
  // at the row before, which makes three "F" dimensions.
  const int primero = npz > 1 ? 1 + npy : 1;
  const int ultimo = npz > 1 ? 1 + (npz - 1) * npy : 1;
  // The step is at least 1, so the loop still ends when npy is 0.
  for (int p = primero; p <= ultimo; p += (npy > 0 ? npy : 1)) {
    // An empty pile slot leaves the extents of the pile before it, so that span comes out with
    // zero length and the next one starts from the same level.
    calcula_extremos_pilote(pilotes, extremos, p);
    const double yp = centro_y_cotas(extremos.pilote);
    cota_vertical_planta_cotas(f, atrib, "F", X, yp, yprev, yp, yprev, yp);
    yprev = yp;
  }

  const double yb = extremos.zapata.y_min;
  const double yt = extremos.zapata.y_max;
  // Closes the chain at both edges, taking pile 1 as the lowest row and the last pile visited as
  // the highest. For a footing from 0 to 10 with rows at 1, 5 and 9 the spans are G 0-1, F 1-5, F
  // 5-9 and G 9-10, and the lines together run from -0.2 to 10.2.
  cota_vertical_planta_cotas(f, atrib, "G", X, yb, yb, y1, yb - kProlongacionCotaPilas, y1);
  cota_vertical_planta_cotas(f, atrib, "G", X, yt, yt, yprev, yprev, yt + kProlongacionCotaPilas);
  // Hands the chain's position back so that the next column is stacked to the left of it.
  x = X;
}

// Draws two columns, the halves and then the whole length, each 0.9 further left. If x comes in at
// -0.9 they stand at -1.8 and -2.7, and x goes back as -2.7.
void Armar_cota_Zap_Long(TArchivoTexto& f, Reg_AtribDXF& atrib,
                         const Reg_ExtremosCotaPila& extremos, double& x) {
  prepara_columna_planta_cotas(atrib);
  const double paso = kAlturasPasoCotaPilas * h_cotas(atrib);
  const double t = kSeparacionTextoCotaPilas;
  const double e = kProlongacionCotaPilas;
  const double yb = extremos.zapata.y_min;
  const double yt = extremos.zapata.y_max;
  const double ym = (yb + yt) / 2.0;

  const double X1 = x - paso;
  escribe_texto_cdl_pilas(f, "B/2", atrib, X1 - t, y_texto_vertical_cotas(atrib, "B/2", yb, ym));
  // One line serves both halves; the three marks at the bottom, middle and top divide it.
  escribe_linea_cdl_pilas(f, atrib, X1, yb - e, 0, X1, yt + e, 0);
  for (double yy : {yb, ym, yt}) dibuja_marca_cota_geopil(f, atrib, X1, yy, 0.0, 1);
  // The marks have just left colour 5. This covers the second "B/2" and also the text and line of
  // "B", as no mark is drawn in between.
  fija_color_pilas(atrib, 1);
  escribe_texto_cdl_pilas(f, "B/2", atrib, X1 - t, y_texto_vertical_cotas(atrib, "B/2", ym, yt));
  x = X1;

  const double X2 = X1 - paso;
  escribe_texto_cdl_pilas(f, "B", atrib, X2 - t, y_texto_vertical_cotas(atrib, "B", yb, yt));
  escribe_linea_cdl_pilas(f, atrib, X2, yb - e, 0, X2, yt + e, 0);
  dibuja_marca_cota_geopil(f, atrib, X2, yb, 0.0, 1);
  dibuja_marca_cota_geopil(f, atrib, X2, yt, 0.0, 1);
  x = X2;
}

void Cota_Notas_zap(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_ExtremosCotaPila& extremos) {
  prepara_atributos_cota_pila(atrib);
  directriz_cotas(atrib);
  const double h = h_cotas(atrib);
  const double t = kSeparacionTextoCotaPilas;
  const ExtremosElementoPila& z = extremos.zapata;
  const double xc = centro_x_cotas(z);
  const double yc = centro_y_cotas(z);
  // The note stands up and to the left of the footing's centre, its text ending at the point.
  const double xn = xc - std::fabs(xc - z.x_min) / 3.0;
  const double yn = yc + std::fabs(z.y_max - yc) / 1.5;

  escribe_directriz_cdl_geopil(f, atrib, xn, yn, xc, yc);
  const std::string punto = "PUNTO BASICO DE";
  // Each text is set back by its own width plus 0.07, so the two lines end at the same x although
  // their lengths differ.
  escribe_texto_cdl_pilas(f, punto, atrib, xn - (ancho_texto_pilas(atrib, punto) + t), yn + t);
  // A stub 0.07 long that bridges the gap between the end of the text and the start of the leader.
  escribe_linea_cdl_pilas(f, atrib, xn - t, yn, 0, xn, yn, 0);
  const std::string replanteo = "REPLANTEO(X,Y)";
  escribe_texto_cdl_pilas(f, replanteo, atrib, xn - (ancho_texto_pilas(atrib, replanteo) + t),
                          yn - 2 * h);
  // Set back by its width plus h, so it ends h clear of the footing's left edge, at the level of
  // the centre.
  escribe_texto_cdl_pilas(f, "Az", atrib, z.x_min - (ancho_texto_pilas(atrib, "Az") + h), yc);
}

void Cota_Avance_pk(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_ExtremosCotaPila& extremos,
                    double acimut_apoyo, double acimut_eje) {
  prepara_atributos_cota_pila(atrib);
  // Has to follow the preset, which writes 1 here. The value stays in the record until the next
  // preset, the one in the title block.
  atrib.Entero4 = 3;
  directriz_cotas(atrib);
  const ExtremosElementoPila& z = extremos.zapata;
  const double xc = centro_x_cotas(z);
  const double yc = centro_y_cotas(z);
  // Half the footing's diagonal, so the arrow's end falls on or outside the footing's outline in
  // any direction.
  const double r = std::hypot(std::fabs(z.x_max - xc), std::fabs(z.y_max - yc));
  // With d the deck azimuth less the support's, this gives -(200 + d) * pi / 200. The minus on the
  // cosine below cancels the half turn, so the end lies at angle d from +x: d = 0 points right,
  // and d = 50 points up and right at 45 degrees.
  const double a = convierte_acimut_a_radianes_pila(acimut_eje - acimut_apoyo + 300.0);
  const double xs = xc - r * std::cos(a);
  double ys = yc + r * std::sin(a);
  // Only an end above the footing's top is moved, and xs is not worked out again, so the arrow's
  // slope changes. For a 6 by 6 footing centred on the origin and a difference of 100 grads, ys
  // goes from 4.24 to 3.36.
  if (ys - z.y_max > kToleranciaAvanceCotas) ys = z.y_max + 2 * h_cotas(atrib);
  escribe_directriz_cdl_geopil(f, atrib, xc, yc, xs, ys);
  escribe_texto_cdl_pilas(f, "AVANCE DEL PK", atrib, xs + kSeparacionTextoCotaPilas, ys);
}

void escribe_titulo_planta(TArchivoTexto& f, Reg_AtribDXF& atrib,
                           const Reg_ExtremosCotaPila& extremos, double y) {
  titulo_vista_cotas(f, atrib, extremos, y, "PLANTA");
}
