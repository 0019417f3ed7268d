/*
 * Writes a pier's dimensions into its script as texts, lines and end marks, placed from element
 * extents held in one shared record. A dimension routine loads an attribute preset first, because
 * text widths and offsets are taken from the height it sets. The footing extents must already be
 * in the record, while the pile, shaft and bearing extents are refilled as the loops visit each
 * element, so code after a loop sees the last one visited. Routines that take the level y by
 * reference move it down, which lets the caller stack one row under another. End marks change the
 * current colour, so the order of the drawing calls decides the colour of what follows.
 */
#include "drawings/piers/cotas_elementos_pilas.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/numeros.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/cotas_pilas.hpp"
#include "drawings/piers/ocultos_pilas.hpp"

namespace {

constexpr double kAnguloHorizontalCota = std::numbers::pi / 2;  // end marks on horizontal lines
constexpr double kAnguloVerticalCota = 0.0;                     // end marks on vertical lines

// Needed after end marks or cut arrows, which leave colour 5 in the record; without it the next
// text or line would come out in that colour.
void color_cota_uno(Reg_AtribDXF& atrib) {
  fija_color_pilas(atrib, 1);
}

double centro_x(const ExtremosElementoPila& e) { return (e.x_min + e.x_max) / 2; }
double centro_y(const ExtremosElementoPila& e) { return (e.y_min + e.y_max) / 2; }

// A text above a horizontal line at level y, centred between x1 and x2.
void texto_sobre_linea(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& texto, double x1,
                       double x2, double y) {
  // The width depends on the attributes in force, so the preset must be loaded before. Only the
  // sum of x1 and x2 counts, so they may come in either order: a text 0.4 wide between 2 and 6
  // starts at 4 - 0.2 = 3.8.
  const double l = ancho_texto_pilas(atrib, texto);
  escribe_texto_cdl_pilas(f, texto, atrib, (x1 + x2) / 2 - l / 2, y + kSeparacionTextoCotaPilas);
}

// A measured length as the plan writes it: 2 decimals, no padding.
std::string valor_cota(double d) { return formatea_fijo(d, 2, 1); }

}  // namespace

// The level y is both input and output: with h = 0.18 each row drops 0.9, so y = 10 puts the
// halves at 9.1 and the whole at 8.2, and 8.2 goes back to the caller for the next row.
void acota_zapata_mitades(TArchivoTexto& f, Reg_AtribDXF& atrib,
                          const Reg_ExtremosCotaPila& extremos, const std::string& letra,
                          double& y) {
  prepara_atributos_cota_pila(atrib);
  const double h = atrib.AlturaTexto;
  const double xl = extremos.zapata.x_min;
  const double xr = extremos.zapata.x_max;
  const double xm = (xl + xr) / 2;
  const std::string mitad = letra + "/2";

  const double y1 = y - kAlturasPasoCotaPilas * h;
  texto_sobre_linea(f, atrib, mitad, xl, xm, y1);
  escribe_linea_cdl_pilas(f, atrib, xl - kProlongacionCotaPilas, y1, 0,
                          xr + kProlongacionCotaPilas, y1, 0);
  dibuja_marca_cota_geopil(f, atrib, xl, y1, kAnguloHorizontalCota, 1);
  dibuja_marca_cota_geopil(f, atrib, xm, y1, kAnguloHorizontalCota, 1);
  dibuja_marca_cota_geopil(f, atrib, xr, y1, kAnguloHorizontalCota, 1);
  // The three marks above changed the colour. This one call serves the second half's text and also
  // the text and line of the next row, since no mark is drawn in between.
  color_cota_uno(atrib);
  texto_sobre_linea(f, atrib, mitad, xm, xr, y1);
  y = y1;

  const double y2 = y1 - kAlturasPasoCotaPilas * h;
  texto_sobre_linea(f, atrib, letra, xl, xr, y2);
  escribe_linea_cdl_pilas(f, atrib, xl - kProlongacionCotaPilas, y2, 0,
                          xr + kProlongacionCotaPilas, y2, 0);
  dibuja_marca_cota_geopil(f, atrib, xl, y2, kAnguloHorizontalCota, 1);
  dibuja_marca_cota_geopil(f, atrib, xr, y2, kAnguloHorizontalCota, 1);
  y = y2;
}

void acota_canto_zapata(TArchivoTexto& f, Reg_AtribDXF& atrib,
                        const Reg_ExtremosCotaPila& extremos, double x_derecha) {
  prepara_atributos_cota_pila(atrib);
  const double h = atrib.AlturaTexto;
  // The line stands 0.54 right of the footing's edge and the letter a further 0.18. Taking h/2 off
  // the middle level centres the letter on the line by its height.
  const double x = x_derecha + 3 * h;
  const double yb = extremos.zapata.y_min;
  const double yt = extremos.zapata.y_max;
  escribe_texto_cdl_pilas(f, "C", atrib, x + h, (yb + yt) / 2 - h / 2);
  escribe_linea_cdl_pilas(f, atrib, x, yb - kProlongacionCotaPilas, 0, x,
                          yt + kProlongacionCotaPilas, 0);
  dibuja_marca_cota_geopil(f, atrib, x, yb, kAnguloVerticalCota, 1);
  dibuja_marca_cota_geopil(f, atrib, x, yt, kAnguloVerticalCota, 1);
}

void acota_separacion_pilotes(TArchivoTexto& f, Reg_AtribDXF& atrib,
                              Reg_ExtremosCotaPila& extremos, const std::string& letra, double& y,
                              const ListaPilotesPila& pilotes, int m, int k) {
  prepara_atributos_cota_pila(atrib);
  const double h = atrib.AlturaTexto;
  const std::string espaciado = letra == "G" ? "F" : "E";
  const double yd = y - kAlturasPasoCotaPilas * h;

  // Pile 1 is located before the loop because its centre starts the chain and is needed again for
  // the left edge dimension, when the record already holds another pile.
  calcula_extremos_pilote(pilotes, extremos, 1);
  const double x1 = centro_x(extremos.pilote);
  dibuja_marca_cota_geopil(f, atrib, x1, yd, kAnguloHorizontalCota, 1);

  // The further piles of the chain; a single pile gives one zero-length spacing at pile 1.
  double x_anterior = x1;
  // At least one pass is forced, so a single pile still gets its spacing text and a line from x1
  // to x1.
  const int pilotes_cadena = std::max(m, 2);
  for (int j = 1; j < pilotes_cadena; ++j) {
    // With m = 3 and k = 4 the chain visits piles 1, 5 and 9. With m below 2 the index stays at 1,
    // so no pile beyond the first is looked up.
    const int p = m < 2 ? 1 : 1 + j * k;
    calcula_extremos_pilote(pilotes, extremos, p);
    const double x = centro_x(extremos.pilote);
    dibuja_marca_cota_geopil(f, atrib, x, yd, kAnguloHorizontalCota, 1);
    // The mark is drawn before the text and line of its span, so the colour has to be restored on
    // each pass.
    color_cota_uno(atrib);
    texto_sobre_linea(f, atrib, espaciado, x_anterior, x, yd);
    escribe_linea_cdl_pilas(f, atrib, x_anterior, yd, 0, x, yd, 0);
    x_anterior = x;
  }

  const double xl = extremos.zapata.x_min;
  dibuja_marca_cota_geopil(f, atrib, xl, yd, kAnguloHorizontalCota, 1);
  color_cota_uno(atrib);
  texto_sobre_linea(f, atrib, letra, xl, x1, yd);
  escribe_linea_cdl_pilas(f, atrib, xl - kProlongacionCotaPilas, yd, 0, x1, yd, 0);

  const double xr = extremos.zapata.x_max;
  // The record still holds the last pile of the chain here, so this must stay after the loop and
  // before any other pile is located.
  const double xm = centro_x(extremos.pilote);
  dibuja_marca_cota_geopil(f, atrib, xr, yd, kAnguloHorizontalCota, 1);
  color_cota_uno(atrib);
  // The span runs from right to left. The centring is unaffected, and the overhang is added to xr
  // so that it still points away from the footing.
  texto_sobre_linea(f, atrib, letra, xr, xm, yd);
  escribe_linea_cdl_pilas(f, atrib, xr + kProlongacionCotaPilas, yd, 0, xm, yd, 0);
  y = yd;
}

void acota_empotramiento_pilotes(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                 Reg_ExtremosCotaPila& extremos, int k,
                                 const ListaPilotesPila& pilotes, int ultimo) {
  prepara_atributos_cota_pila(atrib);
  // A step below 1 would walk the same pile for ever.
  if (k < 1) return;
  const double e = kEmpotramientoPilotesCota;
  const std::string texto = "0.15";
  const double yb = extremos.zapata.y_min;
  bool primero = true;
  // The end test comes after the drawing, so pile k is drawn whatever `ultimo` is, and the walk
  // ends on the first index that reaches it. With k = 3 and ultimo = 10 it draws piles 3, 6, 9 and
  // 12; with k = 1 and ultimo = 4, piles 1 to 4.
  for (int p = k;; p += k) {
    // Set on each pass because the dimension at the first head switches to line type 1 and its
    // marks change the colour. After a walk of several piles the record keeps line type 2 until a
    // preset is loaded.
    atrib.Entero4 = 2;
    color_cota_uno(atrib);
    calcula_extremos_pilote(pilotes, extremos, p);
    const double xa = extremos.pilote.x_min;
    const double xb = extremos.pilote.x_max;
    // Three strokes only: the bottom side of the head would lie on the footing's lower edge.
    escribe_linea_cdl_pilas(f, atrib, xa, yb, 0, xa, yb + e, 0);
    escribe_linea_cdl_pilas(f, atrib, xa, yb + e, 0, xb, yb + e, 0);
    escribe_linea_cdl_pilas(f, atrib, xb, yb, 0, xb, yb + e, 0);
    if (primero) {
      primero = false;
      atrib.Entero4 = 1;
      color_cota_uno(atrib);
      // The line is pulled back by half the text width from one diameter right of the head. For a
      // head from 1 to 2 and a text 0.4 wide, xd = 2 + 1 - 0.2 = 2.8, and the text starts 0.07
      // further right.
      const double xd = xb + std::abs(xb - xa) - ancho_texto_pilas(atrib, texto) / 2;
      escribe_texto_cdl_pilas(f, texto, atrib, xd + kSeparacionTextoCotaPilas,
                              (yb + yb + e) / 2 + kSeparacionTextoCotaPilas);
      escribe_linea_cdl_pilas(f, atrib, xd, yb, 0, xd, yb + e, 0);
      dibuja_marca_cota_geopil(f, atrib, xd, yb, kAnguloVerticalCota, 3);
      dibuja_marca_cota_geopil(f, atrib, xd, yb + e, kAnguloVerticalCota, 3);
    }
    if (p >= ultimo) break;
  }
}

namespace {

// The width of each shaft's last face at nivel + 3h (sobre_nivel), or of its first face 3h below
// that face's least y.
void acota_ancho_caras_fuste(TArchivoTexto& f, Reg_AtribDXF& atrib, int n,
                             const ListaFustesPila& fustes, bool ultima_cara, bool sobre_nivel,
                             double nivel, const std::string& etiqueta) {
  for (int i = 1; i <= n; ++i) {
    // Reloaded for each shaft, since the marks of the previous dimension left another colour in
    // the record.
    prepara_atributos_cota_pila(atrib);
    atrib.Entero4 = 1;
    const double h = atrib.AlturaTexto;
    const Reg_SolidoPila& fuste = solido_pila(fustes[i]);
    // Faces are numbered from 1, so `num_caras` is itself the index of the last one.
    const Reg_CaraSolido& cara = fuste.caras[ultima_cara ? fuste.num_caras : 1];
    const double xa = calcula_x_minima(cara.num_puntos, cara.puntos);
    const double xb = calcula_x_maxima(cara.num_puntos, cara.puntos);
    // Above, all the shafts share the caller's level; below, each dimension follows its own
    // shaft's face, so shafts with different feet get different levels.
    const double y = sobre_nivel ? nivel + 3 * h
                                 : calcula_y_minima(cara.num_puntos, cara.puntos) - 3 * h;
    color_cota_uno(atrib);
    acota_horizontal_pila(f, atrib, etiqueta, xb, xa, y, 1);
  }
}

}  // namespace

void acota_ancho_fuste_superior(TArchivoTexto& f, Reg_AtribDXF& atrib, int n,
                                const ListaFustesPila& fustes, double nivel,
                                const std::string& etiqueta) {
  acota_ancho_caras_fuste(f, atrib, n, fustes, true, true, nivel, etiqueta);
}

void acota_ancho_fuste_inferior(TArchivoTexto& f, Reg_AtribDXF& atrib, int n,
                                const ListaFustesPila& fustes, const std::string& etiqueta) {
  // The level passed here is not used, because the lower dimension takes its height from the face.
  acota_ancho_caras_fuste(f, atrib, n, fustes, false, false, 0.0, etiqueta);
}

void Cota_Fuste(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosCotaPila& extremos, int n,
                const ListaFustesPila& fustes, double x_derecha, const std::string& letra) {
  for (int i = 1; i <= n; ++i) {
    prepara_atributos_letra_pila(atrib);
    atrib.Entero4 = 1;
    const double h = atrib.AlturaTexto;
    calcula_extremos_fuste(fustes, extremos, i);
    const double xa = extremos.fuste.x_min;
    const double ya = extremos.fuste.y_min;
    const double xb = extremos.fuste.x_max;
    const double yb = extremos.fuste.y_max;
    // Several shafts in the frontal view need each height beside its own shaft, as a common
    // position right of the footing would draw them on top of one another.
    const bool junto_a_zapata = letra == "B" || (letra == "A" && n == 1);
    const double x_altura = (junto_a_zapata ? x_derecha : xb) + 3 * h;
    // For a shaft from 0 to 10 with h = 0.35 the cut is at 5 + 1.05 = 6.05.
    const double y_corte = (ya + yb) / 2 + 3 * h;
    const double l = ancho_texto_pilas(atrib, "A");

    // The cut letters stay in the arrows' colour.
    dibuja_flecha_corte_sup(f, xa - 2 * h, y_corte, std::numbers::pi / 2, atrib);
    // The left letter is moved by its own width as well, so that it ends 4h before its arrow's
    // insertion point, matching the 4h gap before the right letter.
    escribe_texto_cdl_pilas(f, "A", atrib, xa - 2 * h - (4 * h + l), y_corte - h / 2 + 0.9);
    dibuja_flecha_corte_inf(f, xb + 3 * h, y_corte, std::numbers::pi / 2, atrib);
    escribe_texto_cdl_pilas(f, "A", atrib, xb + 3 * h + 4 * h, y_corte - h / 2 + 0.9);

    // The arrows above left colour 5; the height dimension goes back to colour 1.
    color_cota_uno(atrib);
    escribe_texto_cdl_pilas(f, "H", atrib, x_altura + h, (ya + yb) / 2 - h / 2);
    escribe_linea_cdl_pilas(f, atrib, x_altura, yb + kProlongacionCotaPilas, 0, x_altura,
                            ya - kProlongacionCotaPilas, 0);
    dibuja_marca_cota_geopil(f, atrib, x_altura, yb, kAnguloVerticalCota, 1);
    dibuja_marca_cota_geopil(f, atrib, x_altura, ya, kAnguloVerticalCota, 1);
  }
}

void acota_ancho_fuste_planta(TArchivoTexto& f, Reg_AtribDXF& atrib,
                              const Reg_ExtremosCotaPila& extremos) {
  prepara_atributos_cota_pila(atrib);
  const double a = (extremos.fuste.y_min + extremos.zapata.y_min) / 2;
  // With the footing's edge at 0 and the shaft's at 4, a = 2 and q = 1, so this line falls at 1.
  // The bearing spacings use a + q = 3, which keeps the two dimensions apart.
  const double q = std::abs(a - extremos.zapata.y_min) / 2;
  const double y = a - q;
  const double xa = extremos.fuste.x_min;
  const double xb = extremos.fuste.x_max;
  texto_sobre_linea(f, atrib, valor_cota(xb - xa), xa, xb, y);
  escribe_linea_cdl_pilas(f, atrib, xa - kProlongacionCotaPilas, y, 0,
                          xb + kProlongacionCotaPilas, y, 0);
  dibuja_marca_cota_geopil(f, atrib, xa, y, kAnguloHorizontalCota, 1);
  dibuja_marca_cota_geopil(f, atrib, xb, y, kAnguloHorizontalCota, 1);
}

void acota_neoprenos_planta(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_ExtremosCotaPila& extremos,
                            const ListaApoyosPila& apoyos, int n, bool nota) {
  // Done before the early return so that the caller finds bearing 1 in the record even when
  // nothing is drawn.
  calcula_extremos_neopreno(apoyos, extremos, 1);
  if (n <= 1) return;
  const double a = (extremos.fuste.y_min + extremos.zapata.y_min) / 2;
  const double q = std::abs(a - extremos.zapata.y_min) / 2;
  const double y = a + q;

  prepara_atributos_cota_pila(atrib);
  const double h = atrib.AlturaTexto;
  // The centre of bearing 1 is kept because the loop overwrites the record, and both the first
  // spacing and the first leader need it.
  const double x1 = centro_x(extremos.neopreno);
  const double y1 = centro_y(extremos.neopreno);
  double x_anterior = x1;
  for (int j = 2; j <= n; ++j) {
    calcula_extremos_neopreno(apoyos, extremos, j);
    const double x = centro_x(extremos.neopreno);
    // The absolute value keeps the written spacing positive when bearings are numbered from right
    // to left.
    texto_sobre_linea(f, atrib, valor_cota(std::abs(x - x_anterior)), x_anterior, x, y);
    escribe_linea_cdl_pilas(f, atrib, x_anterior - kProlongacionCotaPilas, y, 0,
                            x + kProlongacionCotaPilas, y, 0);
    dibuja_marca_cota_geopil(f, atrib, x_anterior, y, kAnguloHorizontalCota, 1);
    dibuja_marca_cota_geopil(f, atrib, x, y, kAnguloHorizontalCota, 1);
    x_anterior = x;
  }
  if (!nota) return;

  color_cota_uno(atrib);
  const double xn = centro_x(extremos.neopreno);
  const double yn = centro_y(extremos.neopreno);
  const double xm = (x1 + xn) / 2;
  // The note starts half-way between the middle of the bearing row and the last bearing's right
  // edge: with centres at 2 and 6 and that edge at 6.4, xm = 4, d = 2.4 and xt = 5.2.
  const double d = std::abs(extremos.neopreno.x_max - xm);
  const double ym = centro_y(extremos.zapata);
  const double e = (extremos.zapata.y_max - extremos.zapata.y_min) / 2;
  const double xt = xm + d / 2;
  // As e is half the footing's plan height, the note sits three quarters of the way up: for a
  // footing from 0 to 8, 4 + 2 = 6.
  const double yt = ym + e / 2;
  const double y_raya = yt - kSeparacionTextoCotaPilas;
  escribe_texto_cdl_pilas(f, "APOYOS DE NEOPRENOS", atrib, xt, yt);
  escribe_linea_cdl_pilas(f, atrib, xt - kProlongacionCotaPilas, y_raya, 0, xt, y_raya, 0);
  // The second line drops 0.27 with h = 0.18, so its top is at yt - 0.09, just under the rule at
  // yt - 0.07.
  escribe_texto_cdl_pilas(f, "(VER DETALLE)", atrib, xt, yt - 1.5 * h);
  // Set before the two leaders; the dimension preset does not reset these fields, so they stay in
  // the record afterwards.
  atrib.Directriz1 = 0.2;
  atrib.Directriz2 = 1.0;
  escribe_directriz_cdl_geopil(f, atrib, xt - kProlongacionCotaPilas, y_raya, x1, y1);
  escribe_directriz_cdl_geopil(f, atrib, xt - kProlongacionCotaPilas, y_raya, xn, yn);
}
