/*
 * Works out the serviceability sections of the girders at one station. Each girder's slab becomes
 * a rectangle over a trapezoid, narrowed by beta, and goes with the heads' reference points to
 * escribe_secciones_viga_bj, which fills the totals for time zero and infinity. Centroids and
 * uncracked sections are derived from those totals, so the order is fixed. The
 * ultimate-limit-state results elu and niv are inputs and have to be ready beforehand.
 */
#include "bridges/twin_girder/secciones_viga_els_bj.hpp"

#include <cmath>

#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"

void calcula_secciones_viga_els_bj(int s, int num_vigas, const DatosTablero& tablero,
                                   const LosaEstacionBJ& geo, const DatosVigasBJ& datos,
                                   const FactoresHomogeneizacionBJ& f,
                                   const ProcesoConstructivo& proceso, const NivelesAlmaBJ& niv,
                                   const ResultadosELUVigasBJ& elu, ResultadosELSVigasBJ& res) {
  const int nv = num_vigas;
  res = ResultadosELSVigasBJ{};

  // Slab widths from the data, then reduced with beta.
  const double beta = geo.beta;
  const double a = geo.a, b = geo.b, c = geo.c, d = geo.d, e = geo.e;
  const double h = a + b;
  const double se = geo.separacion;
  RealesVigasBJ ancho{0.0}, espesor{0.0}, area{0.0}, inercia{0.0};
  AcumuladoresVigasBJ losa;
  for (int g = 1; g <= nv; ++g) {
    double W, A;
    if (g == 1 || g == nv) {
      const double vol = g == 1 ? tablero.VoladizoIzquierdo : tablero.VoladizoDerecho;
      W = se / 2.0 + vol;
      // An outer girder adds three pieces: the slab above depth h - e, the strip of depth e below
      // it, and the cantilever beyond d / 2, counted at its mean depth a + b / 2.
      A = (se / 2.0 + d / 2.0) * (h - e) + (c / 2.0 + d) * e + (a + b / 2.0) * (vol - d / 2.0);
    } else {
      W = se;
      A = se * (h - e) + (c + d) * e;
    }
    // t solves A = W t + (h - t)(W + d) / 2, so rectangle plus trapezoid keep the area A. With W =
    // 6, d = 1, h = 0.4 and A = 2, t = 0.6 / 2.5 = 0.24. W must differ from d.
    const double t = (A - h * (W + d) / 2.0) / ((W - d) / 2.0);
    const double t2 = t + (h - t) * (1.0 - beta) * (W / 2.0) / (W / 2.0 - d);
    const double W2 = beta * W;
    ancho[g] = W2;
    espesor[g] = t2;
    area[g] = A;
    const double y = geo.centroide[g];
    // ytr is the depth of the trapezoid's centroid. The inertia then adds, for both shapes, their
    // own inertia and their area times the squared distance to y.
    const double ytr = (h - t2) * (2.0 * d + W2) / (3.0 * (d + W2)) + t2;
    inercia[g] = W2 * t2 * t2 * t2 / 12.0 + (t2 / 2.0 - y) * (t2 / 2.0 - y) * W2 * t2 +
                 std::pow(h - t2, 3) * (W2 * W2 + 4.0 * W2 * d + d * d) / (36.0 * (W2 + d)) +
                 (ytr - y) * (ytr - y) * (W2 + d) * (h - t2) / 2.0;
    // The first moment is taken about the top face, with the trapezoid split into its side
    // triangles (centroid at a third) and a rectangle of width d (at half).
    losa[g] = {W2 * t2 + (W2 + d) * (h - t2) / 2.0,
               W2 * t2 * t2 / 2.0 + ((W2 - d) / 2.0) * (h - t2) * ((h - t2) / 3.0 + t2) +
                   d * (h - t2) * ((h - t2) / 2.0 + t2),
               inercia[g]};
  }

  // The heads' reference point: on the girder axis at the composite centroid (cm).
  RealesVigasBJ xr{0.0}, yr{0.0};
  for (int g = 1; g <= nv; ++g) {
    xr[g] = 100.0 * (beta / geo.relacion) * geo.AnchoTributario[g] / 2.0;
    // Depths are positive downward, hence the sign: y_H = 0.8 gives -80.
    yr[g] = -100.0 * elu.y_H[g];
  }

  // Time zero and infinity with the whole section; the construction phases with the steel (and
  // the bottom slab with its bars), when the process has them.
  FamiliaSeccionesVigaBJ familia;
  familia.archivos = {{"ELST0Viga", kMaterialLosaBJ, kMaterialLosaBJ, kMaterialLosaInferiorBJ,
                       f.n_a, f.n_s, &res.t0},
                      {"ELSTINFViga", kMaterialLosaTinfBJ, kMaterialLosaTinfBJ,
                       kMaterialLosaInferiorTinfBJ, f.n_a_inf, f.n_s_inf, &res.tinf}};
  if (proceso.num_fases_metal > 0)
    familia.archivos.push_back(
        {"PC1Viga", kMaterialAceroBJ, kSinParteBJ, kSinParteBJ, f.n_a, f.n_s});
  if (proceso.num_fases_losa_fondo > 0)
    familia.archivos.push_back(
        {"PC2Viga", kMaterialAceroBJ, kSinParteBJ, kMaterialLosaInferiorBJ, f.n_a, f.n_s});
  // familia keeps addresses of local arrays and of res, so the arrays must be filled before the
  // call below and familia cannot outlive this function.
  familia.ancho = &ancho;
  familia.espesor = &espesor;
  familia.losa = &losa;
  familia.reduccion_losa_inferior = beta;
  familia.referencia_x = &xr;
  familia.referencia_y = &yr;
  familia.comprueba_losa_superior = true;
  NivelesAlmaBJ niveles = niv;  // only read: the ultimate-limit-state plates set them
  PartesSeccionVigaBJ partes;
  escribe_secciones_viga_bj(s, nv, geo, datos, f.n_c, familia, niveles, partes);

  // Centroids and the uncracked sections.
  for (int g = 1; g <= nv; ++g) {
    res.ancho[g] = ancho[g];
    res.espesor[g] = espesor[g];
    res.area_losa[g] = area[g];
    res.cdg_losa[g] = geo.centroide[g];
    res.inercia_losa[g] = inercia[g];
    res.pc[g] = {partes.acero[g].A, partes.acero[g].S, 0.0};
    res.y0[g] = res.t0[g].S / res.t0[g].A;
    res.yi[g] = res.tinf[g].S / res.tinf[g].A;
    res.ypc[g] = res.pc[g].S / res.pc[g].A;
    seccion_no_fisurada_bj(geo.ZonaApoyo, res.t0[g], res.y0[g], area[g], geo.centroide[g],
                           inercia[g], res.A0N[g], res.y0N[g], res.I0N[g]);
    seccion_no_fisurada_bj(geo.ZonaApoyo, res.tinf[g], res.yi[g], area[g], geo.centroide[g],
                           inercia[g], res.AiN[g], res.yiN[g], res.IiN[g]);
  }
}
