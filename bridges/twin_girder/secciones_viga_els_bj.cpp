#include "bridges/twin_girder/secciones_viga_els_bj.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "bridges/twin_girder/geometria_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "bridges/twin_girder/secciones_kalmor4_bj.hpp"
#include "common/avisos.hpp"

namespace {

constexpr int kMatLosa = 0;
constexpr int kMatArmadura = 1;
constexpr int kMatAcero = 3;
constexpr int kMatLosaInferior = 6;
constexpr int kMatLosaTinf = 8;
constexpr int kMatLosaInferiorTinf = 9;
constexpr double kTorsionEls = 100.0;




int busca_definicion_els(int n, auto&& inicio, auto&& final, double x) {
  AbscisasTramos inicios{kAbscisaSinDefinir};
  AbscisasTramos finales{kAbscisaSinDefinir};
  for (int k = 1; k <= n && k <= kMaxTramosAbscisa; ++k) {
    inicios[k] = inicio(k);
    finales[k] = final(k);
  }
  int indice = 0;
  busca_tramo_abscisa_bj(1, kMaxTramosAbscisa, inicios, finales, x, indice, false, false);
  return indice;
}

std::string nombre_els(const char* familia, int g, int s) {
  return familia + std::to_string(g) + "Sec" + std::to_string(s);
}

void anade_linea_els(const std::string& nombre, const char* linea) {
  anade_lineas_k4_bj(ruta_seccion_k4_bj(nombre), {linea});
}

}  // namespace

void calcula_secciones_viga_els_bj(int s, int num_vigas, const DatosTablero& tablero,
                                   const LosaEstacionBJ& geo, const DatosVigasBJ& datos,
                                   const FactoresHomogeneizacionBJ& f,
                                   const ProcesoConstructivo& proceso, const NivelesAlmaBJ& niv,
                                   const ResultadosELUVigasBJ& elu, ResultadosELSVigasBJ& res) {
  const int nv = num_vigas;
  const double x = geo.abscisa;
  res = ResultadosELSVigasBJ{};
  const bool con_pc1 = proceso.num_fases_metal > 0;
  const bool con_pc2 = proceso.num_fases_losa_fondo > 0;
  auto t0 = [&](int g) { return nombre_els("ELST0Viga", g, s); };
  auto ti = [&](int g) { return nombre_els("ELSTINFViga", g, s); };
  auto pc1 = [&](int g) { return nombre_els("PC1Viga", g, s); };
  auto pc2 = [&](int g) { return nombre_els("PC2Viga", g, s); };

  bool hay_chapa = false;
  for (int v = 1; v <= datos.num_chapas; ++v)
    if (busca_definicion_chapa_bj(*datos.chapas, v, x) != 0) hay_chapa = true;
  if (!hay_chapa) detiene_con_mensaje("No se ha definido ninguna chapa en sección " + std::to_string(s));

  // Heads, with the reference point on the girder axis at the composite centroid (cm).
  const double beta = geo.beta;
  for (int g = 1; g <= nv; ++g) {
    const double xr = 100.0 * (beta / geo.relacion) * geo.AnchoTributario[g] / 2.0;
    const double yr = -100.0 * elu.y_H[g];
    abre_seccion_torsion_area_bj(t0(g), kMatLosa, xr, yr, kTorsionEls);
    abre_seccion_torsion_area_bj(ti(g), kMatLosaTinf, xr, yr, kTorsionEls);
    if (con_pc1) abre_seccion_torsion_area_bj(pc1(g), kMatAcero, xr, yr, kTorsionEls);
    if (con_pc2) abre_seccion_torsion_area_bj(pc2(g), kMatAcero, xr, yr, kTorsionEls);
  }

  if (geo.definicion_losa == 0)
    detiene_con_mensaje("No se ha definido losa superior en sección " + std::to_string(s));

  // Slab widths from the data, then reduced with beta.
  const double a = geo.a, b = geo.b, c = geo.c, d = geo.d, e = geo.e;
  const double h = a + b;
  const double se = geo.separacion;
  for (int g = 1; g <= nv; ++g) {
    double W, A;
    if (g == 1 || g == nv) {
      const double vol = g == 1 ? tablero.VoladizoIzquierdo : tablero.VoladizoDerecho;
      W = se / 2.0 + vol;
      A = (se / 2.0 + d / 2.0) * (h - e) + (c / 2.0 + d) * e + (a + b / 2.0) * (vol - d / 2.0);
    } else {
      W = se;
      A = se * (h - e) + (c + d) * e;
    }
    const double t = (A - h * (W + d) / 2.0) / ((W - d) / 2.0);
    const double t2 = t + (h - t) * (1.0 - beta) * (W / 2.0) / (W / 2.0 - d);
    const double W2 = beta * W;
    res.ancho[g] = W2;
    res.espesor[g] = t2;
    res.area_losa[g] = A;
    res.cdg_losa[g] = geo.centroide[g];
    const double y = geo.centroide[g];
    const double ytr = (h - t2) * (2.0 * d + W2) / (3.0 * (d + W2)) + t2;
    res.inercia_losa[g] = W2 * t2 * t2 * t2 / 12.0 + (t2 / 2.0 - y) * (t2 / 2.0 - y) * W2 * t2 +
                          std::pow(h - t2, 3) * (W2 * W2 + 4.0 * W2 * d + d * d) / (36.0 * (W2 + d)) +
                          (ytr - y) * (ytr - y) * (W2 + d) * (h - t2) / 2.0;
  }

  int parte = 1;
  int linea = 0;

  // Top slab: time-zero and time-infinity files only.
  for (int g = 1; g <= nv; ++g) {
    const double W = res.ancho[g];
    const double t = res.espesor[g];
    if (geo.ZonaApoyo) {
      const PuntosContorno p = rectangulo_bj((W - d) / 2.0, (W + d) / 2.0, -h, -h + 0.01);
      anade_contorno_seccion_bj(t0(g), parte, 4, kMatLosa, 1.0, p);
      anade_contorno_seccion_bj(ti(g), parte, 4, kMatLosaTinf, 1.0, p);
    } else {
      PuntosContorno p;
      const double px[] = {0.0, (W - d) / 2.0, (W + d) / 2.0, W, W, 0.0};
      const double py[] = {-t, -h, -h, -t, 0.0, 0.0};
      for (int k = 1; k <= 6; ++k) { p.x[k] = px[k - 1]; p.y[k] = py[k - 1]; }
      anade_contorno_seccion_bj(t0(g), parte, 6, kMatLosa, 1.0, p);
      anade_contorno_seccion_bj(ti(g), parte, 6, kMatLosaTinf, 1.0, p);
      const AcumuladorSeccionBJ losa{
          W * t + (W + d) * (h - t) / 2.0,
          W * t * t / 2.0 + ((W - d) / 2.0) * (h - t) * ((h - t) / 3.0 + t) +
              d * (h - t) * ((h - t) / 2.0 + t),
          res.inercia_losa[g]};
      res.t0[g] = losa;
      res.tinf[g] = losa;
    }
  }

  // Steel plates with the levels of the ultimate-limit-state sections of this station.
  const double tw = niv.tw / 1000.0;
  auto rect_acero = [&](int g, const PuntosContorno& r, int material) {
    anade_contorno_seccion_bj(t0(g), parte, 4, material, f.n_a, r);
    anade_contorno_seccion_bj(ti(g), parte, 4, material, f.n_a_inf, r);
    if (con_pc1) anade_contorno_seccion_bj(pc1(g), parte, 4, material, f.n_a, r);
    if (con_pc2) anade_contorno_seccion_bj(pc2(g), parte, 4, material, f.n_a, r);
    acumula_rectangulo_bj(res.t0[g], r, f.n_a);
    acumula_rectangulo_bj(res.tinf[g], r, f.n_a_inf);
    res.pc[g].A += calcula_area_rect_bj(r, 1.0);
    res.pc[g].S += calcula_momento_est_rect_bj(r, 1.0);
  };
  NivelesAlmaBJ niveles = niv;  // only read: the ultimate-limit-state plates set them
  recorre_chapas_estacion_bj(datos, x, geo.CantoEstacion, nv, res.ancho, niveles, false, parte,
                             rect_acero);

  // Bottom slab, its widths reduced with beta.
  const LosaInferiorBJ& li = *datos.losa_inferior;
  const int kli = busca_definicion_els(
      li.num_definiciones, [&](int k) { return li.definiciones[k].x_inicial; },
      [&](int k) { return li.definiciones[k].x_final; }, x);
  RealesVigasBJ B{0.0};
  int parte_izq = 0;
  const double fl = kli != 0 ? li.definiciones[kli].f : 0.0;
  if (kli != 0) {
    for (int g = 1; g <= nv; ++g)
      B[g] = ((g == 1 || g == nv) ? (se - tw) / 2.0 : se - tw) * beta;
    for (int lado = 0; lado < 2; ++lado) {
      ++parte;
      if (lado == 0) parte_izq = parte;
      for (int g = 1; g <= nv; ++g) {
        const double xi = (res.ancho[g] - tw) / 2.0;
        const double xd = (res.ancho[g] + tw) / 2.0;
        const PuntosContorno r = lado == 0 ? rectangulo_bj(xi - B[g] / 2.0, xi, -niv.Yinf, -niv.Yinf + fl)
                                           : rectangulo_bj(xd, xd + B[g] / 2.0, -niv.Yinf, -niv.Yinf + fl);
        anade_contorno_seccion_bj(t0(g), parte, 4, kMatLosaInferior, f.n_c, r);
        anade_contorno_seccion_bj(ti(g), parte, 4, kMatLosaInferiorTinf, f.n_c, r);
        if (con_pc2) anade_contorno_seccion_bj(pc2(g), parte, 4, kMatLosaInferior, f.n_c, r);
        acumula_rectangulo_bj(res.t0[g], r, f.n_c);
        acumula_rectangulo_bj(res.tinf[g], r, f.n_c);
      }
    }
  }

  // A bar line: to the serviceability files (and PC2 when asked), accumulated at both times.
  auto barra = [&](int g, int num, int host, double area, const PuntosContorno& p,
                   double parte_area, bool en_pc2) {
    anade_armadura_seccion_bj(t0(g), num, host, kMatArmadura, area, f.n_s, p);
    anade_armadura_seccion_bj(ti(g), num, host, kMatArmadura, area, f.n_s_inf, p);
    if (en_pc2 && con_pc2) anade_armadura_seccion_bj(pc2(g), num, host, kMatArmadura, area, f.n_s, p);
    const double ym = std::fabs((p.y[1] + p.y[2]) / 2.0);
    const double a0 = parte_area * f.n_s;
    const double ai = parte_area * f.n_s_inf;
    acumula_parte_bj(res.t0[g], a0, a0 * ym, 0.0);
    acumula_parte_bj(res.tinf[g], ai, ai * ym, 0.0);
  };

  // Top-slab reinforcement.
  const ArmaduraLosaBJ& as = *datos.armadura_superior;
  for (int i = 1; i <= as.num_capas && i <= kMaxCapasArmaduraBJ; ++i) {
    const CapaArmaduraBJ& capa = as.capas[i];
    const int k = busca_definicion_els(
        capa.num_definiciones, [&](int j) { return capa.definiciones[j].x_inicial; },
        [&](int j) { return capa.definiciones[j].x_final; }, x);
    if (k == 0) continue;
    const DefinicionArmaduraBJ& def = capa.definiciones[k];
    const int l1 = ++linea;
    const int l2 = ++linea;
    const double phi = def.diametro;
    const double cov = def.recubrimiento;
    for (int g = 1; g <= nv; ++g) {
      if (i == 1) {
        anade_linea_els(t0(g), "&Standard");
        anade_linea_els(ti(g), "&Standard");
        if (con_pc2) anade_linea_els(pc2(g), "&Standard");
      }
      const double W = res.ancho[g];
      const double t = res.espesor[g];
      const double A = phi * std::numbers::pi * phi / 400.0 * W / def.separacion;
      const int host = geo.ZonaApoyo ? kArmaduraSinContornoBJ : 1;
      if (cov > 0.0) {
        barra(g, l1, host, A, segmento_bj(0.0, -cov, W, -cov), A / 10000.0, false);
      } else {
        barra(g, l1, host, A / 2.0, segmento_bj(0.0, -t - cov, (W - d) / 2.0, -h - cov),
              A / 20000.0, false);
        barra(g, l2, host, A / 2.0, segmento_bj((W + d) / 2.0, -h - cov, W, -t - cov),
              A / 20000.0, false);
      }
    }
  }

  // Bottom-slab reinforcement and the block end.
  if (kli != 0) {
    const ArmaduraLosaBJ& ai = *datos.armadura_inferior;
    for (int i = 1; i <= ai.num_capas && i <= kMaxCapasArmaduraBJ; ++i) {
      const CapaArmaduraBJ& capa = ai.capas[i];
      const int k = busca_definicion_els(
          capa.num_definiciones, [&](int j) { return capa.definiciones[j].x_inicial; },
          [&](int j) { return capa.definiciones[j].x_final; }, x);
      if (k == 0) continue;
      const DefinicionArmaduraBJ& def = capa.definiciones[k];
      const int l1 = ++linea;
      const int l2 = ++linea;
      const double phi = def.diametro;
      const double cov = def.recubrimiento;
      if (cov == 0.0) continue;
      for (int g = 1; g <= nv; ++g) {
        const double A = phi * std::numbers::pi * phi / 400.0 * B[g] / def.separacion;
        const double y = cov > 0.0 ? -niv.Yinf + fl - cov : -niv.Yinf - cov;
        const double xi = (res.ancho[g] - tw) / 2.0;
        const double xd = (res.ancho[g] + tw) / 2.0;
        barra(g, l1, parte_izq, A / 2.0, segmento_bj(xi - B[g] / 2.0, y, xi, y), A / 20000.0, true);
        barra(g, l2, parte_izq + 1, A / 2.0, segmento_bj(xd, y, xd + B[g] / 2.0, y), A / 20000.0,
              true);
      }
    }
    // Data without bottom-slab layers close no block here.
    if (ai.num_capas > 0)
      for (int g = 1; g <= nv; ++g) {
        anade_linea_els(t0(g), "&&");
        anade_linea_els(ti(g), "&&");
        if (con_pc2) anade_linea_els(pc2(g), "&&");
      }
  } else {
    for (int g = 1; g <= nv; ++g) {
      anade_linea_els(t0(g), "&&");
      anade_linea_els(ti(g), "&&");
    }
  }
  for (int g = 1; g <= nv; ++g) {
    cierra_seccion_bj(t0(g));
    cierra_seccion_bj(ti(g));
    if (con_pc1) cierra_seccion_bj(pc1(g));
    if (con_pc2) cierra_seccion_bj(pc2(g));
  }

  // Centroids and the uncracked sections.
  auto no_fisurado = [&](int g, const AcumuladorSeccionBJ& m, double y, double& AN, double& yN,
                         double& IN) {
    if (!geo.ZonaApoyo) {
      AN = m.A; yN = y; IN = m.I;
      return;
    }
    const double Ag = res.area_losa[g], yg = res.cdg_losa[g], Ig = res.inercia_losa[g];
    yN = (y * m.A + yg * Ag) / (m.A + Ag);
    IN = (yN - y) * (yN - y) * m.A + m.I + Ig + (yg - yN) * (yg - yN) * Ag;
    AN = m.A + Ag;
  };
  for (int g = 1; g <= nv; ++g) {
    res.y0[g] = res.t0[g].S / res.t0[g].A;
    res.yi[g] = res.tinf[g].S / res.tinf[g].A;
    res.ypc[g] = res.pc[g].S / res.pc[g].A;
    no_fisurado(g, res.t0[g], res.y0[g], res.A0N[g], res.y0N[g], res.I0N[g]);
    no_fisurado(g, res.tinf[g], res.yi[g], res.AiN[g], res.yiN[g], res.IiN[g]);
  }
}
