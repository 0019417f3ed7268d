// Imposed strains and equivalent prestressing loads of a time step.

#include "vasmo/engine/cargas_impuestas_vasmo.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "vasmo/engine/hipotesis_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/pretensado_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// Anchorage forces of one family: H1, V1, M1 at anclaje 1 and H2, V2, M2 at anclaje 2.
// Tendon force P, tendon ordinate y and the angle between bar axis and tendon at x.
struct estado_tendon {
  double P = 0.0;
  double y = 0.0;
  double delta = 0.0;
};

estado_tendon estado_en(int f, double x, double angulo_barra) {
  estado_tendon e;
  double pendiente = 0.0;
  calcula_trazado_familia(f, x, e.y, pendiente);
  e.P = calcula_tension_inicial_familia(f, x);
  // The angle is measured from the tendon to the bar axis, so P * cos(delta) is the component
  // along the bar and P * sin(delta) the one across it.
  e.delta = angulo_barra - std::atan(pendiente);
  return e;
}

// The entry of bar b among CargasBarra[1..NumBarrasCargadas]; a new one (no load types yet)
// when it has none.
carga_barra& entrada_barra(int b) {
  // Each bar keeps a single entry, so several families crossing the same bar add their load types
  // to one list.
  for (int i = 1; i <= NumBarrasCargadas; ++i)
    if (CargasBarra[i].barra == b) return CargasBarra[i];
  carga_barra& nueva = CargasBarra[NumBarrasCargadas + 1];
  ++NumBarrasCargadas;
  nueva.barra = b;
  nueva.num_cargas = 0;
  return nueva;
}

// The load type of code 20 for bar b of family f, whose first bar is b1.
void carga_equivalente_barra(int f, int b, int b1, carga_tipo& ct) {
  const double G = NivelReferenciaPretensado;
  const auto& barras = Barras;
  const auto& nudos = Nudos;
  const barra& bb = barras[b];
  const nudo_vasmo& inicio = nudos[bb.nudo1];
  const nudo_vasmo& fin = nudos[bb.nudo2];
  const nudo_vasmo& origen = nudos[barras[b1].nudo1];
  const double L = LongitudBarra[b];
  // The negated comparison also rejects a length that is not a number. The areas of sections 1 and
  // 3 are divisors below, so the section characteristics must have been computed before this.
  if (!(L > 0.0) || bb.Ah[1] == 0.0 || bb.Ah[3] == 0.0)
    throw ErrorCalculo("Fuerzas equivalentes de pretensado. Familia: " + std::to_string(f) +
                       ". La barra " + std::to_string(b) +
                       " no tiene longitud o área homogeneizada");
  // The tendon abscissa is the straight distance from the first node of the family's first bar.
  // For the third of three aligned 5 m bars, xa = 10, xm = 12.5 and xe = 15.
  const double xa = std::hypot(inicio.x - origen.x, inicio.y - origen.y);
  const double xm = xa + L / 2.0;
  const double xe = xa + L;
  const double alfa = AnguloBarra[b];
  const estado_tendon a = estado_en(f, xa, alfa);
  const estado_tendon m = estado_en(f, xm, alfa);
  const estado_tendon e = estado_en(f, xe, alfa);
  // The transverse load of each half is the change of the tendon's transverse component divided by
  // the half length: from 10 t at the start to 0 at mid-span over 4 m gives p1 = -2.5 t/m.
  const double p1 = (std::sin(m.delta) * m.P - std::sin(a.delta) * a.P) / (xm - xa);
  const double p2 = (std::sin(e.delta) * e.P - std::sin(m.delta) * m.P) / (xe - xm);
  const double n = (std::cos(e.delta) * e.P - std::cos(a.delta) * a.P) / (xe - xa);
  const double c1 = bb.Bh[1] / bb.Ah[1];
  const double c3 = bb.Bh[3] / bb.Ah[3];
  // Moments are taken about the far end and spread over the length. The load of the first half
  // acts at 3/4 of the length from that end and that of the second at 1/4: with L = 8 the terms
  // are 24 * p1 and 8 * p2. The last two terms are the axial components times their eccentricity
  // from the section centroid at each end.
  const double momento =
      c1 * n +
      ((xe - xa) * std::sin(a.delta) * a.P + 0.75 * (xe - xa) * (xm - xa) * p1 +
       0.5 * (xe - xm) * (xe - xm) * p2 + (c1 - (G + a.y - inicio.y)) * std::cos(a.delta) * a.P -
       (c3 - (G + e.y - fin.y)) * std::cos(e.delta) * e.P) /
          (xe - xa);
  ct.tipo = kCodigoPretensadoEquivalente;
  // The moment goes in position 2, between the two transverse loads; filas_prt puts it last when
  // it lists the values.
  ct.valores[1] = p1;
  ct.valores[2] = momento;
  ct.valores[3] = p2;
  ct.valores[4] = n;
}

// Appends the family's lines to <job>.PRT: its anchorage forces, then each bar with the load type
// the family has just given it (tipos[j] for the j-th bar of its list).
std::vector<fila_prt> filas_prt(int f, const std::vector<int>& tipos) {
  const familia_pretensado& fam = Familias[f];
  std::vector<fila_prt> filas;
  for (int j = 1; j <= fam.num_barras; ++j) {
    const int b = fam.barras[j];
    // The values are read back from the stored load type, so the listing shows what was applied.
    // The bar list starts at 1 and tipos at 0, hence the shift.
    const carga_tipo& ct = CargasTipo[tipos[static_cast<std::size_t>(j - 1)]];
    filas.push_back(
        {b, LongitudBarra[b], ct.valores[1], ct.valores[3], ct.valores[4], ct.valores[2]});
  }
  return filas;
}

}  // namespace

void anade_familia_prt(int f, const fuerzas_anclaje& an, const std::vector<fila_prt>& filas) {
  TArchivoTexto prt;
  prt.asigna(TituloObra + ".PRT");
  // The file is opened for appending, so the heading written by inicia_archivo_prt and the
  // families already listed are kept.
  if (!prt.abre_anadir()) throw ErrorES(resultado_es(), prt.nombre());
  prt.escribe_linea();
  prt.escribe_linea();
  prt.escribe_linea(formatea_fijo(f, 0, 10) + formatea_fijo(an.H1, 2, 10) +
                    formatea_fijo(an.V1, 2, 10) + formatea_fijo(an.M1, 2, 10) +
                    formatea_fijo(an.H2, 2, 10) + formatea_fijo(an.V2, 2, 10) +
                    formatea_fijo(an.M2, 2, 10));
  prt.escribe_linea();
  for (const fila_prt& c : filas)
    prt.escribe_linea(std::string(10, ' ') + formatea_fijo(c.barra, 0, 10) +
                      formatea_fijo(c.L, 2, 10) + formatea_fijo(c.p1, 2, 10) +
                      formatea_fijo(c.p2, 2, 10) + formatea_fijo(c.n, 2, 10) +
                      formatea_fijo(c.m, 2, 10));
  prt.cierra();
}

void genera_deformaciones_impuestas() {
  const double t = TiempoActual;
  // Node loads and both counters start from zero, so the loads of the previous solution do not mix
  // with the imposed strains of this one.
  for (int i = 1; i <= NumNudos; ++i) CargasNudo[i] = carga_nudo{};
  NumBarrasCargadas = 0;
  NumCargasNudo = 0;
  const auto& barras = Barras;
  const auto& cdg = CdgSeccion;
  const auto& def2 = IncDeformacion2;
  const auto& cur2 = IncCurvatura2;
  const auto& impuesta = IncDeformacionImpuesta;
  for (int i = 1; i <= NumBarras; ++i) {
    // Bars without a computed section are skipped as well: the limit of 0.001 m2 is 10 cm2 of
    // homogenised area.
    if (!esta_barra_activa(i, t) || !(barras[i].Ah[1] > 0.001)) continue;
    ++NumBarrasCargadas;
    carga_barra& cb = CargasBarra[NumBarrasCargadas];
    // Each bar owns two fixed places after the model's load types, by its number and not by its
    // order among the loaded bars. With NumCargasTipo = 12, bar 3 uses 17 and 18 even if bars 1
    // and 2 are inactive.
    const int tipo_deformacion = NumCargasTipo + 2 * i - 1;
    const int tipo_curvatura = NumCargasTipo + 2 * i;
    cb.barra = i;
    cb.num_cargas = 2;
    cb.cargas[1] = tipo_deformacion;
    cb.cargas[2] = tipo_curvatura;
    carga_tipo& d = CargasTipo[tipo_deformacion];
    carga_tipo& c = CargasTipo[tipo_curvatura];
    d.tipo = kCodigoDeformacionImpuesta;
    c.tipo = kCodigoCurvaturaImpuesta;
    for (int k = 1; k <= 3; ++k) {
      const int s = 3 * (i - 1) + k;
      // The strain increment is moved to the section centroid by adding curvature times centroid
      // ordinate, and the imposed strain of the interval is added to it.
      d.valores[k] = cur2[s] * cdg[i][k] + def2[s] + impuesta[s];
      c.valores[k] = cur2[s];
    }
    d.valores[4] = 0.0;
    c.valores[4] = 0.0;
  }
}

void genera_fuerzas_equiv_pretensado(int f, bool escribir) {
  escribe_mensaje_estado_vasmo("Generando fuerzas equivalentes de pretensado. Familia: " +
                               std::to_string(f));
  // The heading is created for the first family even when escribir is false, so that later
  // families have a file to append to.
  if (PrimeraFamilia) inicia_archivo_prt();
  const auto& familias = Familias;
  const familia_pretensado& fam = familias[f];
  const auto& nudos = Nudos;
  const double G = NivelReferenciaPretensado;
  const int b1 = fam.barras[1];
  const int bn = fam.barras[fam.num_barras];

  fuerzas_anclaje an;
  double y = 0.0;
  double pendiente = 0.0;
  calcula_trazado_familia(f, 0.0, y, pendiente);
  double theta = std::atan(pendiente);
  double P = calcula_tension_inicial_familia(f, 0.0);
  an.H1 = P * std::cos(theta);
  an.V1 = P * std::sin(theta);
  // The moment is the horizontal force times the height of the tendon over the node. With P = 100
  // t, slope 0.1 and a tendon 0.4 m below the node of a horizontal bar, H1 = 99.5, V1 = 9.95 and
  // M1 = -39.8.
  an.M1 = (y + G - nudos[fam.anclaje1].y) * an.H1 * std::cos(AnguloBarra[b1]);

  const double xn = fam.x[fam.num_puntos];
  calcula_trazado_familia(f, xn, y, pendiente);
  theta = std::atan(pendiente);
  P = calcula_tension_inicial_familia(f, xn);
  // The far anchorage pushes in the opposite direction, hence the changed signs; the moment takes
  // its sign from H2.
  an.H2 = -P * std::cos(theta);
  an.V2 = -P * std::sin(theta);
  an.M2 = (y + G - nudos[fam.anclaje2].y) * an.H2 * std::cos(AnguloBarra[bn]);

  // Anchorage entries, anclaje 1 first; a node without one gets a new entry.
  suma_carga_nudo(fam.anclaje1, 1, an.H1);
  suma_carga_nudo(fam.anclaje1, 2, an.V1);
  suma_carga_nudo(fam.anclaje1, 3, an.M1);
  suma_carga_nudo(fam.anclaje2, 1, an.H2);
  suma_carga_nudo(fam.anclaje2, 2, an.V2);
  suma_carga_nudo(fam.anclaje2, 3, an.M2);

  // Entries past the count lose their bar number, so none stays from an earlier, longer list.
  for (int i = NumBarrasCargadas + 1; i <= kMaxBarrasVasmo; ++i) CargasBarra[i].barra = 0;

  std::vector<int> tipos;
  for (int j = 1; j <= fam.num_barras; ++j) {
    const int b = fam.barras[j];
    carga_barra& cb = entrada_barra(b);
    // The counter moves on before use, so it must hold the last occupied load type on entry.
    // Starting from 40, a family of three bars takes 41, 42 and 43, and tipos keeps them in the
    // order of fam.barras.
    ++UltimaCargaTipo;
    cb.cargas[cb.num_cargas + 1] = UltimaCargaTipo;
    ++cb.num_cargas;
    carga_equivalente_barra(f, b, b1, CargasTipo[UltimaCargaTipo]);
    tipos.push_back(UltimaCargaTipo);
  }

  // Without `escribir` the family is not being tensioned now: its lines are not listed.
  if (escribir) anade_familia_prt(f, an, filas_prt(f, tipos));
}

void inicia_archivo_prt() {
  TArchivoTexto f;
  crea_archivo_vasmo(f, TituloObra + ".PRT");
  if (!f.abierto()) return;  // reported by the creation
  escribe_banner_vasmo(f, TituloTrabajo);
  f.escribe_linea(linea_archivo_listado(TituloObra));
  f.escribe_linea();
  f.escribe_linea("FUERZAS EQUIVALENTES DE PRETENSADO");
  f.escribe_linea();
  escribe_guiones_vasmo(f, 85);
  f.escribe_linea("   familia      H1       V1        M1        H2         V2      M2");
  f.escribe_linea("              barra     lb         p1        p2          n       m ");
  f.escribe_linea("              nudo    M[nudo]");
  f.escribe_linea("                [t]     [t]       [tm]       [t]        [t]    [tm]  ");
  f.escribe_linea("                        [m]       [t/m]     [t/m]      [t/m]    [tm/m]");
  f.escribe_linea("                        [tm]");
  escribe_guiones_vasmo(f, 85);
  f.cierra();
}
