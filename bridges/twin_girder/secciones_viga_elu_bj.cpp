/*
 * Builds the section files of each girder at a station and sums, from the same shapes, the area,
 * first moment and second moment of their parts. The walk in escribe_secciones_viga_bj serves
 * whatever family of files it is given, and calcula_secciones_viga_elu_bj hands it a family of one
 * file and turns the sums into centroids and uncracked values. Order matters in the walk: the
 * plates leave the web thickness and the flange levels in NivelesAlmaBJ, and the bottom slab and
 * its bars are then placed from them. The sums only grow, so a caller must pass them in at zero.
 */
#include "bridges/twin_girder/secciones_viga_elu_bj.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bridges/twin_girder/geometria_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "bridges/twin_girder/secciones_kalmor4_bj.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"

namespace {

constexpr double kTorsion = 100.0;

// busca_tramo_abscisa_bj (both ends held) over the stretches of the first n definitions, the rest
// unset, without building the tables: a station asks it for every plate of every girder.
int busca_definicion(int n, auto&& inicio, auto&& final, double x) {
  // The clamp keeps k inside the table's range even when the data give a negative or too large
  // count.
  const int m = std::clamp(n, 0, kMaxTramosAbscisa);
  for (int k = 1; k <= m; ++k)
    if (abscisa_en_tramo_bj(x, inicio(k), final(k))) return k;
  // Entry m + 1 stands for the first unset row of a full table, so a match there returns an index
  // just past the defined ones instead of 0.
  if (m < kMaxTramosAbscisa && abscisa_en_tramo_bj(x, kAbscisaSinDefinir, kAbscisaSinDefinir))
    return m + 1;
  return 0;
}

}  // namespace

// Moves both second moments to the new common centroid with the parallel-axis rule. Example: A =
// 2, S = 2 (depth 1) plus a = 2, s = 6 (depth 3), both with no second moment of their own, gives y
// = 8 / 4 = 2 and I = 2 x 1 + 2 x 1 = 4.
void acumula_parte_bj(AcumuladorSeccionBJ& acc, double a, double s, double i0) {
  // A part without area (a web with no flange levels yet) adds nothing; its mean depth is 0/0.
  if (a == 0.0) return;
  const double A = acc.A + a;
  const double S = acc.S + s;
  const double y = S / A;
  const double ym = s / a;
  double I;
  // True for the first part, when acc.A is still 0 and acc.S / acc.A below would be 0/0.
  if (a == A)
    I = i0 + a * (ym - y) * (ym - y);
  else
    I = acc.I + acc.A * (acc.S / acc.A - y) * (acc.S / acc.A - y) + i0 + a * (ym - y) * (ym - y);
  acc.A = A;
  acc.S = S;
  acc.I = I;
}

FactoresHomogeneizacionBJ calcula_factores_homogeneizacion_bj(const MaterialesBJ& materiales,
                                                             int modelo_ec, double phi,
                                                             double chi) {
  // Common denominator of the factors, so the top-slab concrete itself has factor 1. The
  // multipliers 10 and 100 must stay in step with the units of the moduli they scale.
  const double ec = calcula_modulo_Ec(modelo_ec, materiales.hormigon_tablero) * 10.0;
  FactoresHomogeneizacionBJ f;
  f.n_a = materiales.modulo_estructural * 100.0 / ec;
  f.n_s = materiales.modulo_armadura * 100.0 / ec;
  f.n_c = calcula_modulo_Ec(modelo_ec, materiales.hormigon_losa_inferior) * 10.0 / ec;
  // Creep enters as a larger steel factor, not as a smaller concrete one: phi = 2 and chi = 0.8
  // multiply n_a by 2.6. The bottom slab has no factor of its own for time infinity.
  f.n_a_inf = (1.0 + phi * chi) * f.n_a;
  f.n_s_inf = (1.0 + phi * chi) * f.n_s;
  return f;
}

int busca_definicion_chapa_bj(const TablaChapasBJ& chapas, int v, double x) {
  return busca_definicion(
      kMaxDefinicionesBJ, [&](int k) { return chapas[v][k].x_inicial; },
      [&](int k) { return chapas[v][k].x_final; }, x);
}

void recorre_chapas_estacion_bj(const DatosVigasBJ& datos, double x, double canto, int nv,
                                const RealesVigasBJ& ancho, NivelesAlmaBJ& niv, bool fija_niveles,
                                int& parte, const RectanguloChapaBJ& rectangulo) {
  for (int v = 1; v <= datos.num_chapas; ++v) {
    const int k = busca_definicion_chapa_bj(*datos.chapas, v, x);
    if (k == 0) continue;
    // A reference, not a copy, because y0 is written back into the job's table below.
    DatosChapas& c = (*datos.chapas)[v][k];
    // The kind is read from the plate's first definition, whichever definition k holds x; only the
    // dimensions and the level come from k.
    const int tipo = (*datos.chapas)[v][1].codigo;
    const double b = c.dimension_horizontal / 1000.0;
    const double tv = c.dimension_vertical / 1000.0;
    // A depth of 2.0 m and a 30 mm plate store y0 = 1.97, the depth of the plate's upper face.
    if (chapa_fondo_bj(tipo)) c.y0 = canto - tv;
    const double Yo = c.y0;
    if (chapa_horizontal_bj(tipo)) {
      ++parte;
      for (int g = 1; g <= nv; ++g) {
        const double W = ancho[g];
        rectangulo(g, rectangulo_bj((W - b) / 2.0, (W + b) / 2.0, -Yo - tv, -Yo), kMaterialAceroBJ);
      }
      // Underside of the top flange, where the web starts: a flange at 0.30 m that is 20 mm thick
      // gives 0.32.
      if (fija_niveles && tipo == 0) niv.Ysup = Yo + tv;
      // Upper face of the bottom flange, where the web ends. Kinds 4 and 5 also hang from the
      // bottom but leave the level alone.
      if (fija_niveles && (tipo == 2 || tipo == 3 || tipo == 7)) niv.Yinf = Yo;
    } else if (tipo == 1) {
      ++parte;
      if (fija_niveles) niv.tw = c.dimension_horizontal;
      const double tw = niv.tw / 1000.0;
      for (int g = 1; g <= nv; ++g) {
        const double W = ancho[g];
        // The web uses the levels as they stand at this point of the data order, so a web listed
        // before its flanges takes the levels left by earlier plates or by the previous station.
        rectangulo(g, rectangulo_bj((W - tw) / 2.0, (W + tw) / 2.0, -niv.Yinf, -niv.Ysup),
                   kMaterialAceroBJ);
      }
    } else {
      // Yo counts from the top for an upper stiffener and from the bottom for the rest; both
      // become a depth from the top.
      const double prof = c.superior ? Yo : canto - Yo;
      const double tw = niv.tw / 1000.0;
      // The girder loop runs once per half so that a half has the same part number in the files of
      // every girder.
      ++parte;
      for (int g = 1; g <= nv; ++g) {
        const double xi = (ancho[g] - tw) / 2.0;
        rectangulo(g, rectangulo_bj(xi - b / 2.0, xi, -prof - tv, -prof), kMaterialRigidizadorBJ);
      }
      ++parte;
      for (int g = 1; g <= nv; ++g) {
        const double xd = (ancho[g] + tw) / 2.0;
        rectangulo(g, rectangulo_bj(xd, xd + b / 2.0, -prof - tv, -prof), kMaterialRigidizadorBJ);
      }
    }
  }
}

void escribe_secciones_viga_bj(int s, int num_vigas, const LosaEstacionBJ& geo,
                               const DatosVigasBJ& datos, double n_c,
                               const FamiliaSeccionesVigaBJ& familia, NivelesAlmaBJ& niv,
                               PartesSeccionVigaBJ& res) {
  const int nv = num_vigas;
  const double x = geo.abscisa;
  const double h = geo.a + geo.b;
  const double d = geo.d;
  const RealesVigasBJ& ancho = *familia.ancho;
  const std::vector<ArchivoSeccionVigaBJ>& archivos = familia.archivos;
  auto nombre = [s](const ArchivoSeccionVigaBJ& a, int g) {
    return a.familia + std::to_string(g) + "Sec" + std::to_string(s);
  };
  auto con_losa = [](const ArchivoSeccionVigaBJ& a) { return a.material_losa != kSinParteBJ; };
  auto con_losa_inferior = [](const ArchivoSeccionVigaBJ& a) {
    return a.material_losa_inferior != kSinParteBJ;
  };
  auto con_armadura = [&](const ArchivoSeccionVigaBJ& a) {
    return con_losa(a) || con_losa_inferior(a);
  };
  auto anade_linea = [&](int g, const char* linea, auto&& en_archivo) {
    for (const ArchivoSeccionVigaBJ& a : archivos)
      if (en_archivo(a)) anade_lineas_k4_bj(ruta_seccion_k4_bj(nombre(a, g)), {linea});
  };

  // A station without plates has no steel section: its centroid would be 0/0.
  bool hay_chapa = false;
  // Checked before a head is opened, so a station that stops here has no section file begun by
  // this call.
  for (int v = 1; v <= datos.num_chapas; ++v)
    if (busca_definicion_chapa_bj(*datos.chapas, v, x) != 0) hay_chapa = true;
  if (!hay_chapa)
    detiene_con_mensaje("No se ha definido ninguna chapa en sección " + std::to_string(s));

  for (int g = 1; g <= nv; ++g)
    for (const ArchivoSeccionVigaBJ& a : archivos) {
      if (familia.referencia_x != nullptr)
        abre_seccion_torsion_area_bj(nombre(a, g), a.material_cabecera, (*familia.referencia_x)[g],
                                     (*familia.referencia_y)[g], kTorsion);
      else
        abre_seccion_torsion_bj(nombre(a, g), a.material_cabecera, kTorsion);
    }
  if (familia.comprueba_losa_superior && geo.definicion_losa == 0)
    detiene_con_mensaje("No se ha definido losa superior en sección " + std::to_string(s));
  // Number 1 belongs to the top slab even in files without it, so a plate has the same part number
  // in each file of the family.
  int parte = 1;
  int linea = 0;

  // Top slab.
  for (int g = 1; g <= nv; ++g) {
    const double W = ancho[g];
    const double t = (*familia.espesor)[g];
    PuntosContorno p;
    int puntos = 4;
    if (!geo.ZonaApoyo) {
      // Outline of a slab of thickness t at the edges that deepens to h over the central width d,
      // which sits over the web.
      const double px[] = {0.0, (W - d) / 2.0, (W + d) / 2.0, W, W, 0.0};
      const double py[] = {-t, -h, -h, -t, 0.0, 0.0};
      for (int k = 1; k <= 6; ++k) { p.x[k] = px[k - 1]; p.y[k] = py[k - 1]; }
      puntos = 6;
    } else {
      // In a support zone a strip 1 cm high at the bottom of the slab depth takes the place of
      // part 1, and its area is not added to the section.
      p = rectangulo_bj((W - d) / 2.0, (W + d) / 2.0, -h, -h + 0.01);
    }
    for (const ArchivoSeccionVigaBJ& a : archivos) {
      if (!con_losa(a)) continue;
      anade_contorno_seccion_bj(nombre(a, g), parte, puntos, a.material_losa, 1.0, p);
      // An assignment, not a sum: it must come before the plates, or it would wipe out what they
      // added.
      if (!geo.ZonaApoyo && a.seccion != nullptr) (*a.seccion)[g] = (*familia.losa)[g];
    }
  }

  // Steel plates in the order of the data.
  auto rect_acero = [&](int g, const PuntosContorno& r, int material) {
    for (const ArchivoSeccionVigaBJ& a : archivos) {
      anade_contorno_seccion_bj(nombre(a, g), parte, 4, material, a.n_acero, r);
      if (a.seccion != nullptr) acumula_rectangulo_bj((*a.seccion)[g], r, a.n_acero);
    }
    // Outside the file loop and with factor 1, so the bare steel counts once however many files
    // the family has.
    acumula_rectangulo_bj(res.acero[g], r, 1.0);
  };
  recorre_chapas_estacion_bj(datos, x, geo.CantoEstacion, nv, ancho, niv, familia.fija_niveles,
                             parte, rect_acero);

  // Bottom slab: two halves beside the web.
  const LosaInferiorBJ& li = *datos.losa_inferior;
  const int kli = busca_definicion(
      li.num_definiciones, [&](int k) { return li.definiciones[k].x_inicial; },
      [&](int k) { return li.definiciones[k].x_final; }, x);
  res.con_losa_inferior = kli != 0;
  int parte_izq = 0;
  // Read after the plate walk, which may just have changed it.
  const double tw = niv.tw / 1000.0;
  if (res.con_losa_inferior) {
    const double fl = li.definiciones[kli].f;
    res.espesor_losa_inferior = fl;
    for (int g = 1; g <= nv; ++g) {
      // An edge girder gets half the clear width between webs, an inner one half from each side.
      // With a spacing of 6 m and a 20 mm web that is 2.99 m and 5.98 m before the reduction.
      const double B = (g == 1 || g == nv) ? (geo.separacion - tw) / 2.0 : geo.separacion - tw;
      res.ancho_losa_inferior[g] = B * familia.reduccion_losa_inferior;
    }
    for (int lado = 0; lado < 2; ++lado) {
      ++parte;
      // Kept as host of the left-hand bars; the right half is the next part, parte_izq + 1.
      if (lado == 0) parte_izq = parte;
      for (int g = 1; g <= nv; ++g) {
        const double B = res.ancho_losa_inferior[g];
        const double xi = (ancho[g] - tw) / 2.0;
        const double xd = (ancho[g] + tw) / 2.0;
        const PuntosContorno r = lado == 0
                                     ? rectangulo_bj(xi - B / 2.0, xi, -niv.Yinf, -niv.Yinf + fl)
                                     : rectangulo_bj(xd, xd + B / 2.0, -niv.Yinf, -niv.Yinf + fl);
        for (const ArchivoSeccionVigaBJ& a : archivos) {
          if (!con_losa_inferior(a)) continue;
          anade_contorno_seccion_bj(nombre(a, g), parte, 4, a.material_losa_inferior, n_c, r);
          if (a.seccion != nullptr) acumula_rectangulo_bj((*a.seccion)[g], r, n_c);
        }
        acumula_rectangulo_bj(res.losa_inferior[g], r, 1.0);
      }
    }
  }

  // A bar line of the top or the bottom slab: to the files with that slab, at their factor.
  auto barra = [&](bool inferior, int g, int num, int host, double area, const PuntosContorno& p,
                   double parte_area) {
    // Depth of the middle of the line, which is also right for the sloping bars under the top
    // slab.
    const double ym = std::fabs((p.y[1] + p.y[2]) / 2.0);
    for (const ArchivoSeccionVigaBJ& a : archivos) {
      if (!(inferior ? con_losa_inferior(a) : con_losa(a))) continue;
      anade_armadura_seccion_bj(nombre(a, g), num, host, kMaterialArmaduraBJ, area, a.n_armadura,
                                p);
      if (a.seccion == nullptr) continue;
      // parte_area is in m2, while the file receives the same bars in cm2. Their second moment
      // about their own axis is taken as 0.
      const double an = parte_area * a.n_armadura;
      acumula_parte_bj((*a.seccion)[g], an, an * ym, 0.0);
    }
  };

  // The layers of bars of a slab defined at x, in order, each with the numbers of its two lines
  // (taken whether it writes one, two or none).
  auto capas_en_x = [&](const ArmaduraLosaBJ& armadura, auto&& capa_en_x) {
    for (int i = 1; i <= armadura.num_capas && i <= kMaxCapasArmaduraBJ; ++i) {
      const CapaArmaduraBJ& capa = armadura.capas[i];
      const int k = busca_definicion(
          capa.num_definiciones, [&](int j) { return capa.definiciones[j].x_inicial; },
          [&](int j) { return capa.definiciones[j].x_final; }, x);
      if (k == 0) continue;
      // Both numbers are used up even if the layer draws one line or none, so a layer's cover does
      // not shift the numbers of the layers after it.
      const int l1 = ++linea;
      const int l2 = ++linea;
      capa_en_x(i, capa.definiciones[k], l1, l2);
    }
  };

  // Top-slab reinforcement.
  capas_en_x(*datos.armadura_superior, [&](int i, const DefinicionArmaduraBJ& def, int l1, int l2) {
    const double phi = def.diametro;
    const double c = def.recubrimiento;
    for (int g = 1; g <= nv; ++g) {
      if (i == 1) anade_linea(g, "&Standard", con_armadura);
      const double W = ancho[g];
      const double t = (*familia.espesor)[g];
      // Area in cm2 from a diameter in mm, with width and spacing in the same unit: 16 mm bars
      // every 0.20 m over 10 m give 2.011 x 50 = 100.5 cm2.
      const double A = phi * std::numbers::pi * phi / 400.0 * W / def.separacion;
      // In a support zone part 1 is only the thin strip, so the bars are written without a host
      // contour.
      const int host = geo.ZonaApoyo ? kArmaduraSinContornoBJ : 1;
      // A positive cover counts down from the top face and gives one straight line. Zero or a
      // negative one counts up from the underside, which slopes, so the area is split over two
      // lines: t = 0.25 and c = -0.04 start at y = -0.21.
      if (c > 0.0) {
        barra(false, g, l1, host, A, segmento_bj(0.0, -c, W, -c), A / 10000.0);
      } else {
        barra(false, g, l1, host, A / 2.0, segmento_bj(0.0, -t - c, (W - d) / 2.0, -h - c),
              A / 20000.0);
        barra(false, g, l2, host, A / 2.0, segmento_bj((W + d) / 2.0, -h - c, W, -t - c),
              A / 20000.0);
      }
    }
  });

  // Bottom-slab reinforcement, then the block end.
  if (res.con_losa_inferior) {
    const ArmaduraLosaBJ& ai = *datos.armadura_inferior;
    const double fl = res.espesor_losa_inferior;
    capas_en_x(ai, [&](int, const DefinicionArmaduraBJ& def, int l1, int l2) {
      const double phi = def.diametro;
      const double c = def.recubrimiento;
      // Zero cover means a layer without bars here, unlike in the top slab; its two line numbers
      // are already taken.
      if (c == 0.0) return;
      for (int g = 1; g <= nv; ++g) {
        const double B = res.ancho_losa_inferior[g];
        const double A = phi * std::numbers::pi * phi / 400.0 * B / def.separacion;
        // With Yinf = 1.97 and fl = 0.30, a cover of 0.05 gives y = -1.72, measured from the
        // slab's top face, and -0.05 gives y = -1.92, measured from its bottom face.
        const double y = c > 0.0 ? -niv.Yinf + fl - c : -niv.Yinf - c;
        const double xi = (ancho[g] - tw) / 2.0;
        const double xd = (ancho[g] + tw) / 2.0;
        barra(true, g, l1, parte_izq, A / 2.0, segmento_bj(xi - B / 2.0, y, xi, y), A / 20000.0);
        barra(true, g, l2, parte_izq + 1, A / 2.0, segmento_bj(xd, y, xd + B / 2.0, y),
              A / 20000.0);
      }
    });
    // Data without bottom-slab layers close no block here.
    if (ai.num_capas > 0)
      for (int g = 1; g <= nv; ++g) anade_linea(g, "&&", con_armadura);
  } else {
    for (int g = 1; g <= nv; ++g) anade_linea(g, "&&", con_losa);
  }
  for (int g = 1; g <= nv; ++g)
    for (const ArchivoSeccionVigaBJ& a : archivos) cierra_seccion_bj(nombre(a, g));
}

void seccion_no_fisurada_bj(bool zona_apoyo, const AcumuladorSeccionBJ& m, double y,
                            double area_losa, double y_losa, double inercia_losa, double& A_N,
                            double& y_N, double& I_N) {
  if (!zona_apoyo) {
    A_N = m.A;
    y_N = y;
    I_N = m.I;
    return;
  }
  // Area-weighted mean of the two depths: 0.5 m2 at 1.0 m and 1.5 m2 at 0.2 m give 0.8 / 2 = 0.4
  // m. The second moments are then moved to this new centroid, so y_N must be computed first.
  y_N = (y * m.A + y_losa * area_losa) / (m.A + area_losa);
  I_N = (y_N - y) * (y_N - y) * m.A + m.I + inercia_losa +
        (y_losa - y_N) * (y_losa - y_N) * area_losa;
  A_N = m.A + area_losa;
}

void calcula_secciones_viga_elu_bj(int s, int num_vigas, const LosaEstacionBJ& geo,
                                   const DatosVigasBJ& datos,
                                   const FactoresHomogeneizacionBJ& f, NivelesAlmaBJ& niv,
                                   ResultadosELUVigasBJ& res) {
  // Clears the sums of the previous station, since the walk adds to whatever they hold.
  res = ResultadosELUVigasBJ{};
  // One file a girder: the slab of the effective width, the data's factors.
  AcumuladoresVigasBJ losa;
  // The first moment is rebuilt as centroid depth times area, the form the accumulators use.
  for (int g = 1; g <= num_vigas; ++g)
    losa[g] = {geo.area[g], geo.centroide[g] * geo.area[g], geo.inercia[g]};
  FamiliaSeccionesVigaBJ familia;
  familia.archivos = {{"ELUViga", kMaterialLosaBJ, kMaterialLosaBJ, kMaterialLosaInferiorBJ, f.n_a,
                       f.n_s, &res.mixta}};
  familia.ancho = &geo.AnchoTributario;
  familia.espesor = &geo.EspesorEquivalente;
  familia.losa = &losa;
  familia.reduccion_losa_inferior = geo.relacion;
  // This family sets the levels; niv then keeps them for the sections computed later at the same
  // station.
  familia.fija_niveles = true;
  escribe_secciones_viga_bj(s, num_vigas, geo, datos, f.n_c, familia, niv, res);

  // Centroids and the uncracked composite section.
  for (int g = 1; g <= num_vigas; ++g) {
    // Neither division meets a zero area from a station without plates, since the walk has stopped
    // by then.
    const AcumuladorSeccionBJ& m = res.mixta[g];
    res.y_H[g] = m.S / m.A;
    res.y_M[g] = res.acero[g].S / res.acero[g].A;
    res.y_LI[g] = res.con_losa_inferior ? res.losa_inferior[g].S / res.losa_inferior[g].A : 0.0;
    seccion_no_fisurada_bj(geo.ZonaApoyo, m, res.y_H[g], geo.area[g], geo.centroide[g],
                           geo.inercia[g], res.A_N[g], res.y_N[g], res.I_N[g]);
  }
}

// For a rectangle of no area s / a is not a number, but acumula_parte_bj returns before it uses
// the second moment.
void acumula_rectangulo_bj(AcumuladorSeccionBJ& acc, const PuntosContorno& r, double factor) {
  const double a = calcula_area_rect_bj(r, factor);
  const double s = calcula_momento_est_rect_bj(r, factor);
  acumula_parte_bj(acc, a, s, calcula_inercia_rect_bj(r, factor, s / a));
}

bool chapa_fondo_bj(int tipo) {
  return tipo == 2 || tipo == 3 || tipo == 4 || tipo == 5 || tipo == 7;
}

// Kind 8 is drawn flat like a flange but keeps the level given in the data. Kind 1 is the web, and
// any other kind is drawn as a stiffener.
bool chapa_horizontal_bj(int tipo) { return tipo == 0 || tipo == 8 || chapa_fondo_bj(tipo); }

// The result points into `seccion`, which must outlive it.
DatosVigasBJ datos_vigas_bj(SeccionTableroBJ& seccion) {
  return {seccion.num_chapas, &seccion.chapas, &seccion.losa_inferior, &seccion.armadura_superior,
          &seccion.armadura_inferior};
}
