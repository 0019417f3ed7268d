/*
 * Dimensions and labels the detail of a neoprene-teflon bearing: sections A-A (points 3xx) and B-B
 * (4xx) and a plan (5xx). One function turns the points and the bearing's texts into a list of
 * dimensions without writing anything, a second writes that list to the entity file, and a third
 * adds titles, a leader and the cut marks. They share the sheet's points, which must be filled
 * beforehand, and its attribute record, whose layer and text height each writer changes and leaves
 * changed.
 */
#include "drawings/abutments/notas_teflon_estribo.hpp"

#include <cmath>

#include "drawings/abutments/lectura_hoja_estribo.hpp"
#include "drawings/abutments/marcas_estribo.hpp"
#include "drawings/shell/cotas_dxf.hpp"
#include "drawings/shell/simbolos_dxf.hpp"

// Labels carry the bearing's texts as they stand, while section lengths are measured between
// points, so a label and its drawn length are never compared. The order of the list is the order
// of writing.
std::vector<cota_detalle_teflon> cotas_detalle_neopreno_teflon(const datos_hoja_estribo& hoja) {
  const Ptos& p = hoja.puntos;
  const datos_geometria_apoyos& a = hoja.apoyos[hoja.k];
  const auto X = [&](int n) { return p.Ptos_x[n]; };
  const auto Y = [&](int n) { return p.Ptos_y[n]; };
  const auto dX = [&](int m, int n) { return std::fabs(X(m) - X(n)); };
  const auto dY = [&](int m, int n) { return std::fabs(Y(m) - Y(n)); };
  // The plan's diameters and bolt square, enlarged five times, centred on X513.
  const double di = 5 * lee_real_hoja(a.di, "Di") / 1000;
  // A D0 text of 300 gives 5 · 300 / 1000 = 1.5 drawing units.
  const double d0 = 5 * lee_real_hoja(a.d0, "D0") / 1000;
  const double da = 5 * lee_real_hoja(a.da, "Da") / 1000;
  const double bp = 5 * lee_real_hoja(a.bp, "Bp") / 1000;
  // An exact text comparison: type "3" loses the Dt and t6 dimensions, and any other text, even an
  // empty one, keeps them.
  const bool con_bloque = a.tipo_definitivo != "3";

  std::vector<cota_detalle_teflon> c;
  // Section A-A.
  c.push_back({'T', "50", dX(387, 383), X(387), Y(387), 2});
  // Shares Y387 and row 2 with the two "50" margins, so the three form one chain.
  c.push_back({'T', "WS:=" + a.ws, dX(384, 383), X(383), Y(387), 2});
  c.push_back({'T', "50", dX(388, 384), X(384), Y(387), 2});
  if (con_bloque) {
    c.push_back({'T', "Dt:=" + a.dt, dX(390, 392), X(390), Y(387), 1});
    c.push_back({'L', "t6:=" + a.t6, dY(395, 394), X(387), Y(395), 1});
  }
  c.push_back({'L', "Tl:=" + a.tl, dY(394, 393), X(387), Y(394), 2});
  c.push_back({'L', "Tr:=" + a.tr, dY(393, 370), X(387), Y(393), 2});
  c.push_back({'L', "Tb:=" + a.tb, dY(398, 370), X(387), Y(370), 2});
  c.push_back({'L', "Tp:=" + a.tp, dY(373, 398), X(387), Y(373), 3});
  c.push_back({'L', "ta:=" + a.ta, dY(369, 398), X(387), Y(398), 3});
  c.push_back({'L', "Th:=" + a.th, dY(396, 369), X(387), Y(385), 3});
  c.push_back({'B', "Di:=" + a.di, dX(380, 379), X(380), Y(367), 1});
  c.push_back({'B', "D0:=" + a.d0, dX(373, 374), X(373), Y(367), 2});
  c.push_back({'B', "Da:=" + a.da, dX(354, 363), X(354), Y(367), 3});
  // The margins beside Da take its row 3, lining up with it below the narrower Di and D0 rows.
  c.push_back({'B', "50", dX(353, 354), X(353), Y(367), 3});
  c.push_back({'B', "50", dX(363, 364), X(363), Y(367), 3});
  // Section B-B.
  c.push_back({'T', "50", dX(487, 483), X(487), Y(487), 2});
  c.push_back({'T', "Ls:=" + a.ls, dX(484, 483), X(483), Y(487), 2});
  c.push_back({'T', "50", dX(488, 484), X(484), Y(487), 2});
  if (con_bloque) c.push_back({'T', "Dt:=" + a.dt, dX(490, 492), X(490), Y(487), 1});
  c.push_back({'L', "Th:=" + a.th, dY(496, 469), X(487), Y(485), 1});
  c.push_back({'B', "Di:=" + a.di, dX(480, 479), X(480), Y(467), 1});
  c.push_back({'B', "D0:=" + a.d0, dX(473, 474), X(473), Y(467), 2});
  c.push_back({'B', "Da:=" + a.da, dX(454, 463), X(454), Y(467), 3});
  c.push_back({'B', "50", dX(453, 454), X(453), Y(467), 3});
  c.push_back({'B', "50", dX(463, 464), X(463), Y(467), 3});
  // Plan.
  c.push_back({'B', "Di:=" + a.di, di, X(513) - di / 2, Y(515), 1});
  // Plan widths come from the converted texts, not from points: a D0 of 1.5 units starts 0.75 left
  // of X513.
  c.push_back({'B', "D0:=" + a.d0, d0, X(513) - d0 / 2, Y(515), 2});
  c.push_back({'B', "Da:=" + a.da, da, X(513) - da / 2, Y(515), 3});
  c.push_back({'T', "Bp:=" + a.bp, bp, X(513) - bp / 2, Y(533), 1});
  c.push_back({'L', "L1:=" + a.L1, dY(513, 515), X(515), Y(513), 2});
  c.push_back({'L', "L2:=" + a.L2, dY(513, 520), X(515), Y(520), 2});
  c.push_back({'L', a.ls, dY(520, 513), X(515), Y(520), 3});
  return c;
}

// The list is complete before the record is touched. On return the layer is still COTAS.
void acota_detalle_neopreno_teflon(datos_hoja_estribo& hoja) {
  const std::vector<cota_detalle_teflon> cotas = cotas_detalle_neopreno_teflon(hoja);
  Reg_AtribDXF& r = hoja.atributos;
  TArchivoTexto& f = hoja.entidades;
  r.Capa = "COTAS";
  r.AlturaTexto = altura_texto_cotas;
  for (const cota_detalle_teflon& c : cotas) {
    switch (c.clase) {
      case 'T':
        acota_horizontal_sup_texto(f, 0.0, 0.0, r, c.texto, c.L, c.x, c.y, 0.0, 0.0, c.fila);
        break;
      case 'L':
        acota_vertical_izq_texto(f, 0.0, 0.0, r, c.texto, c.L, c.x, c.y, 0.0, 0.0, c.fila);
        break;
      // Takes 'B', and would take any letter other than 'T' and 'L'.
      default:
        acota_horizontal_inf_texto(f, 0.0, 0.0, r, c.texto, c.L, c.x, c.y, 0.0, 0.0, c.fila);
        break;
    }
  }
}

// The first texts and the leader go on the layer the caller left, since none is set until the cut
// marks. On return the layer is NOTAS and the height that of the notes.
void dibuja_notas_detalle_neopreno_teflon(datos_hoja_estribo& hoja) {
  const Ptos& p = hoja.puntos;
  const auto X = [&](int n) { return p.Ptos_x[n]; };
  const auto Y = [&](int n) { return p.Ptos_y[n]; };
  Reg_AtribDXF& r = hoja.atributos;
  TArchivoTexto& f = hoja.entidades;
  // The height stays in the record after the call, so whatever is drawn next inherits it.
  const auto texto = [&](const std::string& t, double altura, double x, double y) {
    r.AlturaTexto = altura;
    escribe_texto_punto_dxf(f, t, r, x, y);
  };

  texto("SECCION A-A", altura_texto_titulo, X(352), Y(367) - 4.5);
  dibuja_marca_nivel(f, r, X(389), Y(373), X(389) - 5.0, Y(352));
  // Passing the record's own height keeps the one in force after the leader, so this line depends
  // on following it.
  texto("NEOPRENO TEFLON", r.AlturaTexto, X(389) - 5.0, Y(352) - 0.5);
  texto("SECCION B-B", altura_texto_titulo, X(452), Y(467) - 4.5);
  texto("PLANTA", altura_texto_titulo, X(515), Y(515) - 4.5);

  r.Capa = "EJES";
  r.AlturaTexto = altura_texto_corte;
  dibuja_extremos_ejes_sup(f, r, "A", X(520) - 3.0, Y(513), X(519) + 3.0, Y(513));
  r.Capa = "NOTAS";

  r.Capa = "EJES";
  // Set again because the axis-end marks of cut "A" can leave another height.
  r.AlturaTexto = altura_texto_corte;
  dibuja_extremos_ejes_izq(f, r, "B", X(513), Y(519) + 3.0, X(513), Y(516) - 3.0);
  r.Capa = "NOTAS";

  // Only "3" and "4" have their own titles; any other type is labelled LIBRE.
  const std::string& tipo = hoja.apoyos[hoja.k].tipo_definitivo;
  const char* titulo = tipo == "3"   ? "DETALLE NEOPRENO-TEFLON FIJO"
                       : tipo == "4" ? "DETALLE NEOPRENO-TEFLON GUIADO"
                                     : "DETALLE NEOPRENO-TEFLON LIBRE";
  texto(titulo, altura_texto_titulo, X(515), Y(515) - 7.0);
  texto("ESCALA 1:50", altura_texto_notas, X(515), Y(515) - 7.5);
  texto("(NOTA.- Todas las cotas están en mm).", altura_texto_notas, X(515), Y(515) - 8.0);
}
