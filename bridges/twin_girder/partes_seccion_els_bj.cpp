/*
 * Builds, for one station of the deck, the homogenised cross-section of the girders as sums of
 * area, first moment and inertia, with depths in metres measured downwards from the top of the
 * slab. calcula_partes_seccion_els_bj drives the work: it finds which definition of slab, depth,
 * plate and reinforcement holds at the station and adds the pieces to four sets per girder. In t0
 * and tinf the top slab enters with its plain area and steel is multiplied by its factor; acero
 * and acero_losa_inferior are in steel units. The order matters: plates write the web levels and
 * thickness that the bottom slab and its bars read. The last two functions turn a finished set
 * into area, centroid and inertia.
 */
#include "bridges/twin_girder/partes_seccion_els_bj.hpp"

#include <algorithm>
#include <numbers>
#include <string>

#include "bridges/twin_girder/geometria_bj.hpp"
#include "bridges/twin_girder/secciones_mixtas_bj.hpp"
#include "common/avisos.hpp"

namespace {

// The first of the definitions 1 .. vanos x divisiones that holds x (0: none).
template <typename Inicio, typename Final>
int definicion_en_abscisa(int vanos, int divisiones, double x, Inicio&& inicio, Final&& final) {
  AbscisasTramos inicios(kAbscisaSinDefinir);
  AbscisasTramos finales(kAbscisaSinDefinir);
  // At most kMaxTramosAbscisa definitions are copied; the remaining slots keep kAbscisaSinDefinir.
  const int n = std::min(vanos * divisiones, kMaxTramosAbscisa);
  for (int k = 1; k <= n; ++k) {
    inicios[k] = inicio(k);
    finales[k] = final(k);
  }
  int indice = 0;
  busca_tramo_abscisa_bj(vanos, divisiones, inicios, finales, x, indice, false, false);
  return indice;
}

// A rectangle of width `ancho` between depths y0 and y1 (y0 < y1) into a set.
void anade_rectangulo(AcumuladorSeccionBJ& conjunto, double ancho, double y0, double y1,
                      double factor) {
  // An empty or inverted piece is dropped silently, so a web whose two levels are not yet in order
  // adds nothing.
  if (ancho <= 0.0 || y1 <= y0) return;
  acumula_rectangulo_bj(conjunto, rectangulo_bj(0.0, ancho, y0, y1), factor);
}

// A bar area (m2) at depth z into a set: no own second moment.
void anade_barras(AcumuladorSeccionBJ& conjunto, double area, double z, double factor) {
  const double a = area * factor;
  acumula_parte_bj(conjunto, a, a * z, 0.0);
}

// Bar area (m2) of a layer over the width w.
double area_capa(const DefinicionArmaduraBJ& capa, double w) {
  // A layer without spacing counts as no bars, which also avoids dividing by zero.
  if (capa.separacion <= 0.0) return 0.0;
  const double phi = capa.diametro;
  // The diameter is in mm and phi * phi / 400 times pi gives cm2 per bar; w / separacion is the
  // number of bars and 1.0e4 turns cm2 into m2. With 20 mm bars at 0.20 m over 3 m: 3.1416 cm2 x
  // 15 = 47.12 cm2 = 0.004712 m2.
  return std::numbers::pi * phi * phi / 400.0 * w / capa.separacion / 1.0e4;
}

}  // namespace

// Replaces the real slab of each girder by a rectangle over a trapezoid that narrows to d, first
// at full width with the same area, then at the effective width, and stores the properties of that
// shape.
void calcula_losa_seccion_els_bj(int v, int vanos, int divisiones, const TablaReplanteo& tabla,
                                 const DatosTablero& tablero, const DefinicionLosaSuperiorBJ& def,
                                 LosaSeccionELSBJ& losa) {
  const double a = def.a, b = def.b, c = def.c, d = def.d, e = def.e;
  losa.a = a;
  losa.b = b;
  losa.c = c;
  losa.d = d;
  losa.e = e;
  const double s = tabla[v][kReplanteoSeparacion];
  losa.separacion = s;
  const int nv = tablero.NumeroVigas;
  const double h = a + b;

  RealesVigasBJ anchos(0.0);
  for (int g = 2; g <= nv - 1; ++g) {
    anchos[g] = s;
    // The slab of depth h - e spans the whole spacing, and the deepening e adds a trapezoid of
    // mean width c + d. With s = 6, h = 0.4, e = 0.1, c = 0.2 and d = 1: 1.8 + 0.12 = 1.92 m2.
    losa.area_losa[g] = (h - e) * s + (c + d) * e;
  }
  // Girder 1 first, girder NV second: with a single girder the right edge stands.
  anchos[1] = s / 2.0 + tablero.VoladizoIzquierdo;
  // An edge girder takes half a bay on its inner side; beyond d / 2 on the outer side the
  // cantilever tapers from a + b to a, hence the mean thickness (2a + b) / 2.
  losa.area_losa[1] = (s + d) / 2.0 * (h - e) + (c / 2.0 + d) * e +
                      (2.0 * a + b) / 2.0 * (tablero.VoladizoIzquierdo - d / 2.0);
  anchos[nv] = s / 2.0 + tablero.VoladizoDerecho;
  losa.area_losa[nv] = (s + d) / 2.0 * (h - e) + (c / 2.0 + d) * e +
                       (2.0 * a + b) / 2.0 * (tablero.VoladizoDerecho - d / 2.0);

  losa.ZonaApoyo = es_zona_apoyo_bj(v, vanos, divisiones, tabla);
  losa.beta = std::min(1.0, beta_ancho_eficaz_estacion_bj(v, vanos, divisiones, tabla, tablero));
  const double beta = losa.beta;

  for (int g = 1; g <= nv; ++g) {
    const double B = anchos[g];
    // Solves B T + (B + d) / 2 (h - T) = area for the thickness T of the rectangle, so B must
    // differ from d. With B = 6, d = 1, h = 0.4 and an area of 1.8: (1.8 - 1.4) / 2.5 = 0.16.
    const double T = (losa.area_losa[g] - h * (B + d) / 2.0) / ((B - d) / 2.0);
    const double Tr = T + (h - T) * (1.0 - beta) * (B / 2.0) / (B / 2.0 - d);
    const double Br = beta * B;
    const double ht = h - Tr;
    const double As = Br * Tr + (Br + d) / 2.0 * ht;
    // First moment about the top face: the rectangle, the two side triangles with their centroid
    // at a third of ht, and the central block of width d.
    const double Ss = Br * Tr * Tr / 2.0 + (Br - d) / 2.0 * ht * (Tr + ht / 3.0) +
                      d * ht * (Tr + ht / 2.0);
    const double zs = Ss / As;
    const double zt = Tr + (ht / 3.0) * (2.0 * d + Br) / (d + Br);
    // Own inertia about zs: rectangle and trapezoid, each with its transfer term; zt is the
    // centroid depth of the trapezoid.
    const double Is = Br * Tr * Tr * Tr / 12.0 + Br * Tr * (Tr / 2.0 - zs) * (Tr / 2.0 - zs) +
                      ht * ht * ht * (Br * Br + 4.0 * Br * d + d * d) / (36.0 * (Br + d)) +
                      (Br + d) / 2.0 * ht * (zt - zs) * (zt - zs);
    losa.ancho[g] = Br;
    losa.espesor[g] = Tr;
    losa.area[g] = As;
    losa.momento[g] = Ss;
    losa.centroide[g] = zs;
    losa.inercia[g] = Is;
  }
}

void anade_losa_superior_els_bj(const LosaSeccionELSBJ& losa, int num_vigas,
                                ConjuntosSeccionELSBJ& conjuntos) {
  // Over the supports the slab concrete stays out of t0 and tinf; seccion_no_fisurada_els_bj adds
  // it back for the uncracked section.
  if (losa.ZonaApoyo) return;
  for (int g = 1; g <= num_vigas; ++g)
    for (AcumuladorSeccionBJ* conjunto : {&conjuntos.t0[g], &conjuntos.tinf[g]})
      acumula_parte_bj(*conjunto, losa.area[g], losa.momento[g], losa.inercia[g]);
}

// Adds one plate to the sets of all girders. Plates must come in an order that puts the flanges
// before the web, because codes 0, 2, 3 and 7 set the levels Ysup and Yinf between which code 1
// places the web.
void anade_chapa_els_bj(const TablaChapasBJ& chapas, int chapa, double x, double canto,
                        bool hay_canto, int num_vigas, bool con_losa_inferior,
                        const FactoresHomogeneizacionBJ& factores, NivelesAlmaBJ& niveles,
                        ConjuntosSeccionELSBJ& conjuntos) {
  const int k = busca_definicion_chapa_bj(chapas, chapa, x);
  if (k == 0) return;
  const DatosChapas& def = chapas[chapa][k];
  // The code is read from the plate's first definition, whichever stretch holds x; the dimensions
  // come from stretch k.
  const int codigo = chapas[chapa][1].codigo;
  const double b = def.dimension_horizontal / 1000.0;
  const double t = def.dimension_vertical / 1000.0;

  // Pieces per girder: count, width, top and bottom depths.
  int piezas = 1;
  double ancho = b;
  double y0 = 0.0;
  double y1 = 0.0;
  switch (codigo) {
    case 0:
      y0 = def.y0;
      y1 = y0 + t;
      niveles.Ysup = y1;
      break;
    case 2:
    case 3:
    case 7:
    case 4:
    case 5:
      if (!hay_canto) return;
      // Bottom plates hang from the girder depth: canto 2.00 and t 0.04 give 1.96 to 2.00. Codes 4
      // and 5 leave Yinf as it is.
      y0 = canto - t;
      y1 = canto;
      if (codigo != 4 && codigo != 5) niveles.Yinf = y0;
      break;
    case 8:
      y0 = def.y0;
      y1 = y0 + t;
      break;
    case 1:
      // Kept in mm, unlike the levels; the bottom slab divides it by 1000.
      niveles.tw = def.dimension_horizontal;
      y0 = niveles.Ysup;
      y1 = niveles.Yinf;
      break;
    default:
      // Stiffeners beside the web: from the top face as entered, or from the underside, h - Yo.
      piezas = 2;
      // dimension_horizontal covers both pieces, so the two halves add up to the area b x t.
      ancho = b / 2.0;
      if (codigo == 6 && def.superior) {
        y0 = def.y0;
      } else {
        if (!hay_canto) return;
        y0 = canto - def.y0;
      }
      y1 = y0 + t;
      break;
  }

  for (int g = 1; g <= num_vigas; ++g) {
    for (int p = 1; p <= piezas; ++p) {
      anade_rectangulo(conjuntos.t0[g], ancho, y0, y1, factores.n_a);
      anade_rectangulo(conjuntos.tinf[g], ancho, y0, y1, factores.n_a_inf);
      anade_rectangulo(conjuntos.acero[g], ancho, y0, y1, 1.0);
    }
    // This copy overwrites the whole set after each plate, so the bottom slab and its bars must be
    // added once the last plate is in, or they would be lost.
    if (con_losa_inferior) conjuntos.acero_losa_inferior[g] = conjuntos.acero[g];
  }
}

void anade_losa_inferior_els_bj(double f, const LosaSeccionELSBJ& losa, int num_vigas,
                                const FactoresHomogeneizacionBJ& factores,
                                const NivelesAlmaBJ& niveles, RealesVigasBJ& anchos,
                                ConjuntosSeccionELSBJ& conjuntos) {
  // Clear width between webs. An edge girder gets half of it, having slab on one side: a spacing
  // of 6 m and a 20 mm web give 5.98 m inside and 2.99 m at the edge, before beta.
  const double libre = losa.separacion - niveles.tw / 1000.0;
  // Converts concrete to steel units for acero_losa_inferior; a zero n_a gives 0, and the slab
  // then adds nothing to that set.
  const double a_acero = factores.n_a != 0.0 ? factores.n_c / factores.n_a : 0.0;
  const double y1 = niveles.Yinf;
  // The slab rests on the upper face of the bottom flange and grows upwards by f.
  const double y0 = y1 - f;
  for (int g = 1; g <= num_vigas; ++g) {
    const double bi = (g == 1 || g == num_vigas ? libre / 2.0 : libre) * losa.beta;
    // Handed back to the caller, which passes it on as the width for the bottom reinforcement.
    anchos[g] = bi;
    for (int p = 1; p <= 2; ++p) {
      anade_rectangulo(conjuntos.t0[g], bi / 2.0, y0, y1, factores.n_c);
      anade_rectangulo(conjuntos.tinf[g], bi / 2.0, y0, y1, factores.n_c);
      anade_rectangulo(conjuntos.acero_losa_inferior[g], bi / 2.0, y0, y1, a_acero);
    }
  }
}

// These bars are added in support zones too, where the concrete of the slab is left out.
void anade_armadura_superior_els_bj(const DefinicionArmaduraBJ& capa, const LosaSeccionELSBJ& losa,
                                    int num_vigas, const FactoresHomogeneizacionBJ& factores,
                                    ConjuntosSeccionELSBJ& conjuntos) {
  for (int g = 1; g <= num_vigas; ++g) {
    const double As = area_capa(capa, losa.ancho[g]);
    if (capa.recubrimiento > 0.0) {
      anade_barras(conjuntos.t0[g], As, capa.recubrimiento, factores.n_s);
      anade_barras(conjuntos.tinf[g], As, capa.recubrimiento, factores.n_s_inf);
    } else {
      // A cover of zero or less is measured from the mean depth of the slab's underside, halfway
      // between the rectangle's thickness and the full depth a + b. With 0.16, 0.40 and -0.05:
      // 0.28 - 0.05 = 0.23.
      const double z = (losa.espesor[g] + losa.a + losa.b) / 2.0 + capa.recubrimiento;
      for (int p = 1; p <= 2; ++p) {
        anade_barras(conjuntos.t0[g], As / 2.0, z, factores.n_s);
        anade_barras(conjuntos.tinf[g], As / 2.0, z, factores.n_s_inf);
      }
    }
  }
}

void anade_armadura_inferior_els_bj(const DefinicionArmaduraBJ& capa, double f,
                                    const RealesVigasBJ& anchos, int num_vigas,
                                    const FactoresHomogeneizacionBJ& factores,
                                    const NivelesAlmaBJ& niveles, ConjuntosSeccionELSBJ& conjuntos) {
  const double c = capa.recubrimiento;
  if (c == 0.0) return;
  // A positive cover counts down from the slab's top face, a negative one up from its underside.
  // With Yinf = 1.96 and f = 0.25, 0.05 gives 1.76 and -0.05 gives 1.91.
  const double z = c > 0.0 ? niveles.Yinf - f + c : niveles.Yinf + c;
  for (int g = 1; g <= num_vigas; ++g) {
    const double As = area_capa(capa, anchos[g]);
    for (int p = 1; p <= 2; ++p) {
      anade_barras(conjuntos.t0[g], As / 2.0, z, factores.n_s);
      anade_barras(conjuntos.tinf[g], As / 2.0, z, factores.n_s_inf);
      anade_barras(conjuntos.acero_losa_inferior[g], As / 2.0, z, 1.0);
    }
  }
}

SeccionELSBJ seccion_conjunto_els_bj(const AcumuladorSeccionBJ& conjunto) {
  SeccionELSBJ s;
  // An empty set returns the default section instead of dividing by zero.
  if (conjunto.A == 0.0) return s;
  s.area = conjunto.A;
  s.centroide = conjunto.S / conjunto.A;
  s.inercia = conjunto.I;
  return s;
}

SeccionELSBJ seccion_no_fisurada_els_bj(const SeccionELSBJ& fisurada, const LosaSeccionELSBJ& losa,
                                        int g) {
  // Outside the support zones the slab is already part of the set, and adding it again would count
  // it twice.
  if (!losa.ZonaApoyo) return fisurada;
  const double Ac = fisurada.area;
  const double zc = fisurada.centroide;
  const double A = losa.area_losa[g];
  const double zs = losa.centroide[g];
  SeccionELSBJ u;
  u.area = Ac + A;
  u.centroide = (zc * Ac + zs * A) / u.area;
  u.inercia = (u.centroide - zc) * (u.centroide - zc) * Ac + fisurada.inercia + losa.inercia[g] +
              (zs - u.centroide) * (zs - u.centroide) * A;
  return u;
}

// Returns false when no top-slab definition holds the station; the sets are then empty and losa
// and niveles are as the caller passed them.
bool calcula_partes_seccion_els_bj(int v, int vanos, int divisiones, const TablaReplanteo& tabla,
                                   const DatosTablero& tablero, const LosaSuperiorBJ& losa_superior,
                                   const CantoBJ& canto, const DatosVigasBJ& datos,
                                   const FactoresHomogeneizacionBJ& factores,
                                   NivelesAlmaBJ& niveles, LosaSeccionELSBJ& losa,
                                   ConjuntosSeccionELSBJ& conjuntos) {
  // The pieces accumulate, so the sets start empty at each call. niveles is not cleared: a level
  // that no plate sets keeps the caller's value.
  conjuntos = ConjuntosSeccionELSBJ{};
  const int nv = tablero.NumeroVigas;
  // The definitions are measured from the first station: a station at 1250 on a deck that starts
  // at 1200 gives x = 50.
  const double x = tabla[v][kReplanteoPK] - tabla[1][kReplanteoPK];

  const int kl = definicion_en_abscisa(
      vanos, divisiones, x, [&](int k) { return losa_superior.definiciones[k].x_inicial; },
      [&](int k) { return losa_superior.definiciones[k].x_final; });
  if (kl == 0) return false;
  calcula_losa_seccion_els_bj(v, vanos, divisiones, tabla, tablero, losa_superior.definiciones[kl],
                              losa);
  anade_losa_superior_els_bj(losa, nv, conjuntos);

  const int kc = definicion_en_abscisa(
      vanos, divisiones, x, [&](int k) { return canto.definiciones[k].x1; },
      [&](int k) { return canto.definiciones[k].x2; });
  // A girder needs its depth (the plates hung from it): a station outside every depth stretch is
  // refused, as the section step refuses it.
  if (kc == 0) detiene_con_mensaje("No se ha definido canto en sección " + std::to_string(v));
  const double h = interpola_canto_BJ(canto, kc, x);

  const bool con_losa_inferior = datos.losa_inferior != nullptr && datos.losa_inferior->existe;
  if (datos.chapas != nullptr)
    for (int c = 1; c <= datos.num_chapas && c <= kMaxChapasBJ; ++c)
      anade_chapa_els_bj(*datos.chapas, c, x, h, kc != 0, nv, con_losa_inferior, factores, niveles,
                         conjuntos);

  // Stays 0 without a bottom slab at this station, which skips both the slab and its
  // reinforcement.
  int ki = 0;
  if (con_losa_inferior)
    ki = definicion_en_abscisa(
        vanos, divisiones, x, [&](int k) { return datos.losa_inferior->definiciones[k].x_inicial; },
        [&](int k) { return datos.losa_inferior->definiciones[k].x_final; });
  RealesVigasBJ anchos(0.0);
  double f = 0.0;
  if (ki != 0) {
    f = datos.losa_inferior->definiciones[ki].f;
    anade_losa_inferior_els_bj(f, losa, nv, factores, niveles, anchos, conjuntos);
  }

  // Runs anade on each layer that has a definition at x; a null table or a layer without one adds
  // nothing.
  auto capas = [&](const ArmaduraLosaBJ* armadura, auto&& anade) {
    if (armadura == nullptr) return;
    for (int i = 1; i <= armadura->num_capas && i <= kMaxCapasArmaduraBJ; ++i) {
      const CapaArmaduraBJ& capa = armadura->capas[i];
      const int k = definicion_en_abscisa(
          vanos, divisiones, x, [&](int j) { return capa.definiciones[j].x_inicial; },
          [&](int j) { return capa.definiciones[j].x_final; });
      if (k != 0) anade(capa.definiciones[k]);
    }
  };
  capas(datos.armadura_superior, [&](const DefinicionArmaduraBJ& d) {
    anade_armadura_superior_els_bj(d, losa, nv, factores, conjuntos);
  });
  // Must follow the bottom slab, which fills anchos and f.
  if (ki != 0)
    capas(datos.armadura_inferior, [&](const DefinicionArmaduraBJ& d) {
      anade_armadura_inferior_els_bj(d, f, anchos, nv, factores, niveles, conjuntos);
    });
  return true;
}
