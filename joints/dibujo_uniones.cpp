// The joint drawings on Image2 of the bolted-joint frame: the end plate with its service section,
// the splices and the pinned joint.
//
// End-plate joints are drawn as a cross-section at the end plate, built as a section object that
// stays in the data module as the joint's service section (MiDM1->SeccionUnion, replaced at every
// drawing): metres, y across the plate (0 on the web axis), z down the depth (growing toward the
// plate's bottom edge). A depth v measured in the joint from the plate's top edge (mm, downward)
// lies at z = v/1000 - z_ref, with z_ref = Zsup/1000 + half the profile depth. Its laws:
//   1 "elsPerfil": the profile steel in compression only (to -0.04, -8 000 000 kN/m²);
//   2 "elsTR":     the bolts and bars, linear both ways (to ±0.04, ±8 000 000 kN/m²);
//   3 "elsHORM":   the slab concrete, linear in compression with Ecm, no tension (slab only).
// Laws 1 and 2 start from the material file "S-275" of the project's materials folder.
//
// Lateral joints are drawn in elevation in millimetres: x along the member (0 at the middle of
// the gap), depth downward (0 on the member's axis).

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "ventanas_comunes/dibujo_imagen.hpp"
#include "joints/marco_uniones.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/hormigon.hpp"
#include "section/seccion.hpp"

namespace joints {

namespace {

// Margin fraction of every fit.
constexpr double kMargen = 0.15;
// Half size of the zigzag of a break symbol, mm.
constexpr double kZigzag = 12;
// How far a break symbol runs past the member, mm.
constexpr double kExcesoCorte = 60;
// The material file every part of the service section starts from.
constexpr const char* kMaterialBase = "S-275";
// End points of the service laws (strain, stress kN/m²) and their reference stress.
constexpr double kDeformacionCompresion = -0.04;
constexpr double kTensionReferencia = 8000000;
constexpr double kDeformacionTraccionTR = 0.04;
constexpr double kDeformacionTraccionPerfil = 0.1;
// Strength given to the concrete's linear law (MPa): far beyond any service stress.
constexpr double kResistenciaHormigonServicio = 1000;
constexpr int kLeyPerfil = 1, kLeyTornillos = 2, kLeyHormigon = 3;

// The service law of a steel read from its file: two points a branch, only the end points set.
void ley_servicio_acero(ecuacion_constitutiva& ley, const std::string& nombre,
                        double deformacion_traccion, double tension_traccion) {
  ley.nombre = nombre;
  ley.num_puntos_compresion = 2;
  ley.num_puntos_traccion = 2;
  ley.deformaciones_compresion[1] = kDeformacionCompresion;
  ley.tensiones_compresion[1] = -kTensionReferencia;
  ley.deformaciones_traccion[1] = deformacion_traccion;
  ley.tensiones_traccion[1] = tension_traccion;
  ley.resistencia = kTensionReferencia;
  ley.coef_auxiliar = 1.0;
  ley.coef_parcial = 1.0;
}

// A fresh section with the project's folders.
void prepara_seccion(TSeccion& s, const std::string& proyecto) {
  s.carpeta_seccion = proyecto + "Secciones\\";
  s.materiales.carpeta = proyecto + "Materiales\\";
}

// The next free part of the section; a section that already holds the most parts ends the request.
parte& nueva_parte(TSeccion& s) {
  if (s.datos.num_partes >= kMaxPartes)
    throw ErrorRango("La sección de servicio de la unión no admite más de " +
                     std::to_string(kMaxPartes) + " partes");
  ++s.datos.num_partes;
  parte& p = s.datos.partes[s.datos.num_partes];
  p = parte{};
  return p;
}

// One bar of diameter d (m) at (y, z) of the bolt and bar law.
void anade_barra(TSeccion& s, double d, double y, double z) {
  parte& p = nueva_parte(s);
  p.tipo = u'P';
  p.num_barras = 1;
  p.num_puntos = 1;  // the engine integrates bars over their points, as the reader leaves them
  p.inactiva = false;
  p.diametro = d;
  p.y[1] = y;
  p.z[1] = z;
  p.material = "elsTR";
  p.archivo_material = p.material + ".MAT";
  p.ley = kLeyTornillos;
  s.GeneraPuntosParte(s.datos.num_partes);
}

// Appends part n of `otra` moved by (dy, dz), keeping its law index; a rectangle becomes a plain
// polygon so that no later point generation puts it back where it was built.
parte& anade_parte_movida(TSeccion& s, const TSeccion& otra, int n, double dy, double dz) {
  parte& p = nueva_parte(s);
  p = otra.datos.partes[n];
  const int puntos = std::clamp(std::max(p.num_puntos, p.num_barras), 0, kMaxPuntos);
  for (int j = 1; j <= puntos; ++j) {
    p.y[j] += dy;
    p.z[j] += dz;
  }
  if (p.tipo == u'T') p.tipo = u'X';
  return p;
}

// fck of a concrete named "<kind>-<fck>" ("HA-30" gives 30): the whole number after the first "-".
int fck_hormigon(const std::string& nombre) {
  const auto guion = nombre.find('-');
  const std::string numero =
      guion == std::string::npos ? std::string() : nombre.substr(guion + 1);
  return convierte_entero_sistema(numero);
}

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

std::string mayusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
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

  // The old service section goes first: a drawing that fails half-way leaves none, never a stale
  // one for the joint calculation.
  dm.SeccionUnion.reset();
  auto seccion = std::make_unique<TSeccion>();
  TSeccion& s = *seccion;
  prepara_seccion(s, proyecto);

  // The profile, centred on the origin, of law 1.
  const TPerfil& perfil = dm.PerfilBaseExigido();
  const std::string texto_perfil = recorta(ComboBoxEx2->Text);
  const bool ipn = mayusculas(texto_perfil.substr(0, 3)) == "IPN";
  s.CreaPerfilMetalico(perfil.Nombre, kMaterialBase, perfil.Real[2], perfil.Real[3],
                       perfil.Real[4], perfil.Real[5], perfil.Real[6], perfil.Real[10],
                       perfil.Real[7], ipn ? 1 : 0);
  {
    // The builder closes the outline on its first point; one that came back open is closed here.
    parte& p = s.datos.partes[s.datos.num_partes];
    const int n = p.num_puntos;
    if (n > 0 && n < kMaxPuntos && (p.y[n] != p.y[1] || p.z[n] != p.z[1])) {
      p.y[n + 1] = p.y[1];
      p.z[n + 1] = p.z[1];
      p.num_puntos = n + 1;
    }
  }
  ley_servicio_acero(s.materiales.leyes[kLeyPerfil], "elsPerfil", kDeformacionTraccionPerfil, 0);

  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  s.CalculaLimites(ymin, ymax, zmin, zmax);
  const double z_ref = dm.Zsup / 1000 + zmax;

  s.materiales.leyes[kLeyTornillos].nombre = kMaterialBase;
  s.materiales.LeeMaterial(kLeyTornillos);
  ley_servicio_acero(s.materiales.leyes[kLeyTornillos], "elsTR", kDeformacionTraccionTR,
                     kTensionReferencia);

  // The bolts: one bar each, of the diameter of the stress area.
  for (int i = 0; i < dm.ListaNivelesTR.Count(); ++i) {
    const TNivel_TR& nivel = *dm.ListaNivelesTR.GetItem(i);
    const double d = tornillo_de(nivel).CalculaDiametroResistente() / 1000;
    for (int j = 0; j < nivel.Coordenadas.Count(); ++j) {
      const TXYZ& c = *nivel.Coordenadas.GetItem(j);
      anade_barra(s, d, c.X / 1000, c.Y / 1000 - z_ref);
    }
  }

  // The stiffener or the haunch.
  const TRefuerzoChapa& refuerzo = dm.RefuerzoChapa;
  if (refuerzo.t != 0) {
    TSeccion rectangulo;
    prepara_seccion(rectangulo, proyecto);
    const double b = perfil.b(), tw = perfil.tw(), r = perfil.r(), hi = perfil.hi();
    const double t = refuerzo.t, zc = refuerzo.z, hc = refuerzo.hc;
    if (tipo == kUnionF10B) {
      rectangulo.CreaRectangular(kMaterialBase, t / 1000, (hi - 2 * r) / 1000);
      rectangulo.GeneraPuntosParte(1);
      anade_parte_movida(s, rectangulo, 1, -tw / 1000, -(hi - 2 * r) / 2000);
    } else if (tipo == kUnionF20B) {
      rectangulo.CreaRectangular(kMaterialBase, t / 1000, hc / 1000);
      rectangulo.GeneraPuntosParte(1);
      anade_parte_movida(s, rectangulo, 1, 0, -z_ref + zc / 1000).material = "elsPerfil";
    } else {
      rectangulo.CreaRectangular(kMaterialBase, (b - tw) / 2000, t / 1000);
      rectangulo.GeneraPuntosParte(1);
      for (const double lado : {-1.0, 1.0})
        anade_parte_movida(s, rectangulo, 1, lado * (b + tw) / 4000, -z_ref + zc / 1000)
            .material = "elsPerfil";
    }
  }

  // The slab and its bars, directly above the plate's top edge.
  const TArmaduraPasiva& armadura = dm.ArmaduraPasiva;
  const bool con_losa = armadura.b != 0;
  if (con_losa) {
    TSeccion losa;
    prepara_seccion(losa, proyecto);
    const double bs = armadura.b, hs = armadura.h, N = armadura.n;
    losa.CreaRectangular(kMaterialBase, bs / 1000, hs / 1000);
    losa.GeneraPuntosParte(1);
    const long long barras = std::isfinite(N) && N > 0 ? static_cast<long long>(N) : 0;
    for (long long k = 0; k < barras; ++k)
      anade_barra(losa, armadura.Diametro / 1000,
                  (bs / (2 * N) - bs / 2 + static_cast<double>(k) * bs / N) / 1000,
                  (hs - armadura.z) / 1000);
    for (int j = 1; j <= losa.datos.num_partes; ++j) {
      parte& p = anade_parte_movida(s, losa, j, 0, -z_ref - hs / 1000);
      if (j == 1) p.ley = kLeyHormigon;
    }

    // The concrete's linear law.
    const std::string hormigon = recorta(ComboBoxEx6->Text);
    THormigon h;
    h.fck = fck_hormigon(hormigon);
    h.tipo = 0;
    h.clase_cemento = u'N';
    const double Ecm = h.CalculaEcm(28);
    if (!(Ecm > 0)) throw ErrorConversion("'" + hormigon + "' no es un hormigón válido");
    ecuacion_constitutiva& ley = s.materiales.leyes[kLeyHormigon];
    ley.nombre = "elsHORM";
    ley.coef_auxiliar = 1.0;
    s.materiales.DefineAceroElastoplastico(kLeyHormigon, false, 1000 * Ecm,
                                           kResistenciaHormigonServicio);
  }

  dm.SeccionUnion = std::move(seccion);

  // The section, z growing downward on the picture.
  DibujaSeccion(s, *Image2, 0, 0, false, true, false, ui::clWhite, true, kMargen);

  // The end plate's outline and the bolts, over the section.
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
      tornillo.Dibuja(*Image2, modo, e, ox, oy, c.X, c.Y - 1000 * z_ref);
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
      tornillo.Dibuja(im, modo, 1000 * s, ox, oy, c.X, c.Y);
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
