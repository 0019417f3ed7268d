// The joint drawings on Image2 of the bolted-joint frame: the end plate with its service section,
// the splices and the pinned joint.
//
// End-plate joints are drawn as a cross-section at the end plate: the joint's service section,
// built anew in the data module at every drawing (TMiDM1::CreaSeccionServicio, in joints/
// seccion_servicio_union.cpp, which states its axes and laws), with the plate's outline and the
// bolts over it.
//
// Lateral joints are drawn in elevation in millimetres: x along the member (0 at the middle of
// the gap), depth downward (0 on the member's axis).

#include <string>

#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "joints/ventanas/dibujo_tornillo.hpp"
#include "joints/ventanas/marco_uniones.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/seccion.hpp"
#include "ventanas_comunes/dibujo_imagen.hpp"

namespace joints {

namespace {

// Margin fraction of every fit.
constexpr double kMargen = 0.15;
// Half size of the zigzag of a break symbol, mm.
constexpr double kZigzag = 12;
// How far a break symbol runs past the member, mm.
constexpr double kExcesoCorte = 60;

// The break symbol at abscissa x from depth p to depth q, its zigzag centred at depth c.
void dibuja_corte(ui::Image& imagen, double s, double ox, double oy, double x, double p, double q,
                  double c = 0) {
  const double puntos[6][2] = {{x, p},
                               {x, c - kZigzag},
                               {x - kZigzag, c - kZigzag},
                               {x + kZigzag, c + kZigzag},
                               {x, c + kZigzag},
                               {x, q}};
  for (int i = 0; i < 5; ++i)
    dibuja_linea_imagen(imagen, puntos[i][0], puntos[i][1], puntos[i + 1][0], puntos[i + 1][1],
                        s, ox, oy);
}

// Rectangle y1 … y2 by v1 … v2 as four lines (top, bottom, right, left).
void dibuja_caja(ui::Image& imagen, double s, double ox, double oy, double x1, double x2,
                 double v1, double v2) {
  dibuja_linea_imagen(imagen, x1, v1, x2, v1, s, ox, oy);
  dibuja_linea_imagen(imagen, x1, v2, x2, v2, s, ox, oy);
  dibuja_linea_imagen(imagen, x2, v1, x2, v2, s, ox, oy);
  dibuja_linea_imagen(imagen, x1, v1, x1, v2, s, ox, oy);
}

void pluma(ui::Image& imagen, ui::TColor color, ui::EstiloPluma estilo) {
  ui::Canvas& lienzo = *imagen.Canvas();
  lienzo.Pen.Color = color;
  lienzo.Pen.Style = estilo;
}

}  // namespace

void TFrGoltUniones::DibujaUnion() {
  Image2->Picture.Bitmap()->SetSize(Image2->Width, Image2->Height);
  TMiDM1* dm = MiDM1;
  if (dm == nullptr || !dm->UnionCargada) return;
  const int tipo = TipoUnion();
  if (tipo <= 0) return;
  const char familia = std::to_string(tipo).front();
  if (familia == '1')
    DibujaUnionFrontal();
  else if (familia == '2')
    DibujaUnionLateral();
}

void TFrGoltUniones::DibujaUnionFrontal() {
  AjustaEsquema();
  TMiDM1& dm = *MiDM1;
  if (dm.Distancias2->RecordCount() == 0) return;
  const int tipo = TipoUnion();
  const std::string proyecto =
      CarpetaProyectoActual.empty() ? ::CarpetaProyecto : CarpetaProyectoActual;

  const double z_ref =
      dm.CreaSeccionServicio(tipo, proyecto, ComboBoxEx2->Text, ComboBoxEx6->Text);
  TSeccion& s = *dm.SeccionUnion;

  // The section, z growing downward on the picture.
  DibujaSeccion(s, *Image2, 0, 0, false, true, false, ui::clWhite, true, kMargen);

  // The end plate's outline and the bolts, over the section.
  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  s.CalculaLimites(ymin, ymax, zmin, zmax);
  double e = 1, ox = 0, oy = 0;
  ajusta_escala_imagen(*Image2, e, ox, ymin, ymax, zmin, zmax, oy, kMargen);
  const double bp = dm.ChapaUnion.b / 2000, hp = dm.ChapaUnion.h / 1000;
  dibuja_linea_imagen(*Image2, -bp, -z_ref, bp, -z_ref, e, ox, oy);
  dibuja_linea_imagen(*Image2, bp, -z_ref, bp, hp - z_ref, e, ox, oy);
  dibuja_linea_imagen(*Image2, bp, hp - z_ref, -bp, hp - z_ref, e, ox, oy);
  dibuja_linea_imagen(*Image2, -bp, hp - z_ref, -bp, -z_ref, e, ox, oy);

  const int modo = RadioGroup1->ItemIndex;
  if (modo < 0) return;
  for (int i = 0; i < dm.ListaNivelesTR.Count(); ++i) {
    const TNivel_TR& nivel = *dm.ListaNivelesTR.GetItem(i);
    const TTornilloTR& tornillo = tornillo_de(nivel);
    for (int j = 0; j < nivel.Coordenadas.Count(); ++j) {
      const TXYZ& c = *nivel.Coordenadas.GetItem(j);
      dibuja_tornillo(tornillo, *Image2, modo, e, ox, oy, c.X, c.Y - 1000 * z_ref);
    }
  }
}

void TFrGoltUniones::DibujaUnionLateral() {
  AjustaEsquema();
  TMiDM1& dm = *MiDM1;
  ui::Image& im = *Image2;
  pinta_blanco_imagen(im);
  pluma(im, ui::clBlack, ui::EstiloPluma::psSolid);
  const TL_Cubrejuntas& chapas = dm.ListaCubrejuntas;
  const double MaxB = chapas.MaxValueB();
  const int modo = RadioGroup1->ItemIndex;
  double s = 1, ox = 0, oy = 0;

  if (TipoUnion() == kUnionP00P) {
    const TChapa& P0 = *chapas.GetItem(0);
    const TChapa& P1 = *chapas.GetItem(1);
    const TNivel_TR& R0 = *dm.ListaNivelesTR.GetItem(0);
    const TNivel_TR& R1 = *dm.ListaNivelesTR.GetItem(1);
    const double XL = -(R0.mx + R1.mx) / 2;
    ajusta_escala_imagen(im, s, ox, XL, -XL, -MaxB / 2, MaxB / 2, oy, kMargen);

    // The inner gusset, rounded about the pin.
    const double x1 = P0.h + XL - R0.ez;
    dibuja_arco_orientado_imagen(im, static_cast<int>(redondea_decimales(0, x1)), 1,
                                 ui::AD_CLOCKWISE, 0, s, ox, oy, 90, 270,
                                 redondea_decimales(0, R0.ez));
    dibuja_linea_imagen(im, XL, -MaxB / 2, x1, -MaxB / 2, s, ox, oy);
    dibuja_linea_imagen(im, x1, MaxB / 2, XL, MaxB / 2, s, ox, oy);

    // The outer gussets, rounded toward the other side.
    const double x2 = -XL - (R1.mx - R1.ez + R1.ex);
    dibuja_arco_orientado_imagen(im, static_cast<int>(redondea_decimales(0, x2)), 1,
                                 ui::AD_CLOCKWISE, 0, s, ox, oy, 270, 90,
                                 redondea_decimales(0, R1.ez));
    dibuja_linea_imagen(im, x2 - 2, P1.b / 2, -XL, P1.b / 2, s, ox, oy);
    dibuja_linea_imagen(im, x2, -P1.b / 2, -XL, -P1.b / 2, s, ox, oy);

    // The pin and its centre lines.
    const double d0 = tornillo_de(R0).d0;
    const double xp = XL + R0.mx;
    dibuja_circulo_imagen(im, false, ui::EstiloBrocha::bsClear, s, ox, oy, d0, xp, 0);
    pluma(im, ui::clGray, ui::EstiloPluma::psDashDot);
    dibuja_linea_imagen(im, xp, -d0, xp, d0, s, ox, oy);
    dibuja_linea_imagen(im, xp - d0, 0, xp + d0, 0, s, ox, oy);
    pluma(im, ui::clBlack, ui::EstiloPluma::psSolid);

    for (const double x : {XL, -XL})
      dibuja_corte(im, s, ox, oy, x, -MaxB / 2 - kExcesoCorte, MaxB / 2 + kExcesoCorte);
    return;
  }

  if (!es_empalme(TipoUnion())) return;
  // The spliced member: its flanges are tf thick.
  const TPerfil& perfil = dm.PerfilBaseExigido();
  const double h = perfil.h(), tf = perfil.tf(), g = dm.g;
  const TChapa& P0 = *chapas.GetItem(0);
  const TChapa* P1 = chapas.Count() > 1 ? chapas.GetItem(1) : nullptr;
  const TChapa* P2 = chapas.Count() > 2 ? chapas.GetItem(2) : nullptr;
  const double X = 2 * MaxB / 3;
  const double T = P2 != nullptr ? P2->t : 0;
  ajusta_escala_imagen(im, s, ox, -X, X, -h / 2, h / 2, oy, kMargen);

  // The member ends: both flanges (outer face, inner face, end), left and right of the gap.
  for (const double lado : {-1.0, 1.0}) {
    const double cara = lado * h / 2, interior = lado * (h / 2 - tf);
    for (const double x : {-1.0, 1.0}) {
      dibuja_linea_imagen(im, x * X, cara, x * g / 2, cara, s, ox, oy);
      dibuja_linea_imagen(im, x * X, interior, x * g / 2, interior, s, ox, oy);
    }
    for (const double x : {-1.0, 1.0})
      dibuja_linea_imagen(im, x * g / 2, cara, x * g / 2, interior, s, ox, oy);
  }
  // The web ends: above and below the web plate solid, behind it dotted grey.
  for (const double x : {-g / 2, g / 2})
    dibuja_linea_imagen(im, x, -h / 2 + tf + T, x, -P0.h / 2, s, ox, oy);
  pluma(im, ui::clGray, ui::EstiloPluma::psDot);
  for (const double x : {-g / 2, g / 2})
    dibuja_linea_imagen(im, x, -P0.h / 2, x, P0.h / 2, s, ox, oy);
  pluma(im, ui::clBlack, ui::EstiloPluma::psSolid);
  for (const double x : {-g / 2, g / 2})
    dibuja_linea_imagen(im, x, P0.h / 2, x, h / 2 - tf - T, s, ox, oy);

  // The web plate and the breaks.
  dibuja_caja(im, s, ox, oy, -P0.b / 2, P0.b / 2, -P0.h / 2, P0.h / 2);
  for (const double x : {-X, X})
    dibuja_corte(im, s, ox, oy, x, -h / 2 - kExcesoCorte, h / 2 + kExcesoCorte);

  // The flange plates, outside and inside.
  if (P1 != nullptr) {
    dibuja_caja(im, s, ox, oy, -P1->b / 2, P1->b / 2, -h / 2 - P1->t, -h / 2);
    dibuja_caja(im, s, ox, oy, -P1->b / 2, P1->b / 2, h / 2, h / 2 + P1->t);
  }
  if (P2 != nullptr) {
    dibuja_caja(im, s, ox, oy, -P2->b / 2, P2->b / 2, -h / 2 + tf, -h / 2 + tf + P2->t);
    dibuja_caja(im, s, ox, oy, -P2->b / 2, P2->b / 2, h / 2 - tf - P2->t, h / 2 - tf);
  }

  // The slab of a composite splice, above the top flange.
  if (TipoUnion() == kUnionL00BC) {
    const TArmaduraPasiva& a = dm.ArmaduraPasiva;
    const double H = a.h + a.h1 + 30;
    for (const double x : {-X, X})
      dibuja_corte(im, s, ox, oy, x, -(H + h / 2), -h / 2, -(h / 2 + H / 2));
    dibuja_linea_imagen(im, -X, -(a.h + a.h1 + h / 2), X, -(a.h + a.h1 + h / 2), s, ox, oy);
    pluma(im, ui::clGray, ui::EstiloPluma::psDot);
    dibuja_linea_imagen(im, -X, -(h / 2 + a.h1), X, -(h / 2 + a.h1), s, ox, oy);
    pluma(im, ui::clBlack, ui::EstiloPluma::psSolid);
    for (const double v : {-(h / 2 + a.z + a.Diametro / 2), -(h / 2 + a.z - a.Diametro / 2)})
      dibuja_linea_imagen(im, -X, v, X, v, s, ox, oy);
  }

  // The bolts: the first row seen end on, the second from the side.
  const double t1 = P1 != nullptr ? P1->t : 0;
  if (dm.ListaNivelesTR.Count() > 0 && modo >= 0) {
    const TNivel_TR& nivel = *dm.ListaNivelesTR.GetItem(0);
    const TTornilloTR& tornillo = tornillo_de(nivel);
    for (int j = 0; j < nivel.Coordenadas.Count(); ++j) {
      const TXYZ& c = *nivel.Coordenadas.GetItem(j);
      dibuja_tornillo(tornillo, im, modo, 1000 * s, ox, oy, c.X, c.Y);
    }
  }
  if (dm.ListaNivelesTR.Count() > 1) {
    const TNivel_TR& nivel = *dm.ListaNivelesTR.GetItem(1);
    const double d0 = tornillo_de(nivel).d0;
    for (int j = 0; j < nivel.Coordenadas.Count(); ++j) {
      const double xb = nivel.Coordenadas.GetItem(j)->X;
      for (const double x : {xb - d0 / 2, xb + d0 / 2})
        dibuja_linea_imagen(im, x, -h / 2 - t1, x, -h / 2 + tf + T, s, ox, oy);
      for (const double x : {xb - d0 / 2, xb + d0 / 2})
        dibuja_linea_imagen(im, x, h / 2 + t1, x, h / 2 - tf - T, s, ox, oy);
    }
  }
}

}  // namespace joints
