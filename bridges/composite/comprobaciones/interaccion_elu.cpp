/*
 * Measures how close each end section of the deck comes to its limit when torsion, shear and
 * bending act together, and writes a listing and two charts of it. The three tables are read in
 * step: for a side, each pass takes the next block of its own table into the shared envelope
 * arrays, then reduces its two lines for torsion, classifies them and measures them. Points must
 * therefore be taken in rising order, the start side before the end side. The listing can be read
 * back later, and that reader depends on the column widths used here.
 */
#include "bridges/composite/comprobaciones/interaccion_elu.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "bridges/composite/comprobaciones/cabeceras_listados.hpp"
#include "bridges/composite/comprobaciones/cortante_elu.hpp"
#include "bridges/composite/comprobaciones/tablas_kalmor.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

namespace {

constexpr const char* kTablaTorsion = "TAB.$KM\\!GINT.004";
constexpr const char* kTablaCortante = "TAB.$KM\\!GINT.003";
constexpr const char* kTablaFlexionInteraccion = "TAB.$KM\\!GINT.005";
constexpr const char* kTituloInteraccion = "   ELU: INTERACCION.";
constexpr const char* kLogCabecera = "RUD.LOG";
constexpr int kCodigoModuloMixta = 10;
constexpr int kSangriaCabeceraListado = 5;
constexpr int kLineasCabeceraTabla = 12;
constexpr int kLineasTrasTituloInteraccion = 26;  // the rest of the 27-line head
// Width of what precedes the zone on a listing line: 3 + 21 up to T, then 8 + 9 + 8 + 8 + 9 + 9,
// in all 75. A width changed in resto_linea must be carried over here, or the zone is read from
// the wrong place.
constexpr int kCaracteresAntesZona = 75;
constexpr int kPasadas = 3;  // torsion, shear, bending

std::string fijo2(double x, int ancho) { return formatea_fijo(x, 2, ancho); }

void crea_listado_interaccion(TArchivoTexto& f, const std::string& nombre) {
  f.asigna(nombre);
  if (!f.crea()) throw ErrorES(resultado_es(), nombre);
}

// One envelope line placed on its diagram.
struct linea_interaccion {
  double t = 0.0, v = 0.0, m = 0.0;          // as the table gives them
  double vrd = 0.0, vcr = 0.0, mrd = 0.0, mfrd = 0.0;  // reduced
  int zona = 0;
  double factor = 0.0;
  const char* marca = "";  // why a point lies outside without a diagram
};

linea_interaccion situa_linea(int n, LadoPunto lado, int almas, const esfuerzos_envolvente& e) {
  linea_interaccion l;
  l.t = e.Mx;
  l.v = e.Vz;
  l.m = e.My;
  const double t = std::fabs(l.t), v = std::fabs(l.v), m = std::fabs(l.m);
  const int signo = static_cast<int>(obten_signo(l.m));
  if (!calcula_resistencias_reducidas_torsion(n, lado, signo, almas, t, l.vrd, l.vcr, l.mrd,
                                              l.mfrd)) {
    l.zona = -5;
    l.factor = kCoefFueraDiagrama;
    l.marca = kMarcaTorsionExcesiva;
    return l;
  }
  const double mfrd = std::fabs(l.mfrd), mrd = std::fabs(l.mrd);
  const double vcr = std::fabs(l.vcr), vrd = std::fabs(l.vrd);
  l.zona = clasifica_zona_interaccion(m, v, mfrd, mrd, vcr, vrd);
  l.factor = calcula_factor_interaccion(m, v, mfrd, mrd, vcr, vrd);
  // The factor is already kCoefFueraDiagrama here, but with Mfrd = 0 the classifier can still
  // answer 2 or 4 when Mrd is above M, so the zone is overwritten to agree.
  if (m > 0.0 && mfrd == 0.0) {
    l.zona = -5;
    l.marca = kMarcaMfrdNulo;
  }
  return l;
}

// Lines 1 and 2 from V on.
std::string resto_linea(const linea_interaccion& l) {
  return fijo2(l.v, 8) + fijo2(l.m, 9) + fijo2(l.vrd, 8) + fijo2(l.vcr, 8) + fijo2(l.mrd, 9) +
         fijo2(l.mfrd, 9) + alinea_derecha(entero_a_texto(l.zona), 3) + fijo2(l.factor, 6) +
         l.marca;
}

// What a side's passes leave for its chart rows.
struct resultado_lado {
  double inter[kPasadas] = {};  // InterTd, InterVd, InterMd
  double td = 0.0;
};

// The three passes of one side of point n: each reads the side from its table, places its MIN
// and MAX lines and writes its four listing lines.
resultado_lado comprueba_lado(int n, LadoPunto lado, TArchivoTexto (&tablas)[kPasadas],
                              TArchivoTexto& almas_f, TArchivoTexto& listado) {
  const bool der = lado == LadoPunto::Der;
  const auto& envolvente = der ? EnvolventeDer : EnvolventeIzq;
  const double trd = TrdSeccion[n][lado];
  resultado_lado r;
  int almas = 0;
  for (int pasada = 0; pasada < kPasadas; ++pasada) {
    lee_lado_envolvente_kalmor(tablas[pasada], der);
    const esfuerzos_envolvente minimo = envolvente[fila_min_envolvente(n)];
    const esfuerzos_envolvente maximo = envolvente[fila_max_envolvente(n)];
    const std::string m1 = std::fabs(minimo.Mx) > trd ? "!" : " ";
    const std::string m2 = std::fabs(maximo.Mx) > trd ? "*" : " ";
    if (pasada == 0) almas = lee_almas_seccion(almas_f, n, der);

    const linea_interaccion lmin = situa_linea(n, lado, almas, minimo);
    const linea_interaccion lmax = situa_linea(n, lado, almas, maximo);

    std::string inicio;
    if (pasada == 0) {
      const std::string vano = der && indice_punto_vano(n) == 1
                                   ? alinea_derecha(entero_a_texto(vano_punto(n)), 2)
                                   : std::string(2, ' ');
      // 2 + 6 + 1 + 3 + 9 = 21 characters, as wide as the lone T of the other lines, which keeps V
      // and what follows in one column.
      inicio = vano + fijo2(abscisa_local_punto(n, lado), 6) + " " + (der ? "der" : "izq") +
               fijo2(lmin.t, 9);
    } else {
      inicio = fijo2(lmin.t, 21);
    }
    listado.escribe_linea("   " + inicio + resto_linea(lmin));
    listado.escribe_linea("   " + fijo2(lmax.t, 21) + resto_linea(lmax));
    std::string linea3 = "   " + fijo2(trd, 46) + m1 + m2;
    if (pasada == 0) linea3 += fijo2(AtTorsion[n][lado], 33) + fijo2(AlhTorsion[n][lado], 6);
    listado.escribe_linea(linea3);
    listado.escribe_linea();

    r.inter[pasada] = std::max(lmin.factor, lmax.factor);
    if (pasada == 0) r.td = std::max(std::fabs(lmin.t), std::fabs(lmax.t));
  }
  return r;
}

void escribe_filas_graficos(TArchivoTexto& interaccion, TArchivoTexto& torsion, double x,
                            const resultado_lado& r, double trd) {
  const double maximo = std::max({r.inter[0], r.inter[1], r.inter[2]});
  escribe_fila_dpl(interaccion, x, {r.inter[0], r.inter[1], r.inter[2], maximo}, 10, 2,
                   "    1.00   0.00");
  escribe_fila_dpl(torsion, x, {r.td * kKnPorTonelada, trd * kKnPorTonelada});
}

}  // namespace

bool calcula_resistencias_reducidas_torsion(int n, LadoPunto lado, int signo, int almas,
                                            double torsion, double& vrd, double& vcr, double& mrd,
                                            double& mfrd) {
  // The test for zero also avoids 0/0 when the arm is 0. With T = 100 and an arm of 5 the webs
  // lose 20 in all, not each: two webs of 300 leave 580.
  const double perdida_almas = torsion == 0.0 ? 0.0 : torsion / BrazoTorsionAlmas[n][lado];
  vrd = almas * VrdAlma[n][lado] - perdida_almas;
  vcr = almas * VcrdAlma[n][lado] - perdida_almas;
  const double trd_flexion = TrdFlexion[n][lado];
  // T equal to TrdFlexion is no excess: r becomes 0 and the result is true with Mfrd = 0, which
  // situa_linea marks when the moment is above 0. With T = 100 and TrdFlexion = 125 the quotient
  // is 0.8 and r = 0.6, so an Mrd of 1000 falls to 600.
  const bool excede = torsion > trd_flexion;
  double r = 0.0;
  if (torsion == 0.0) {
    r = 1.0;
  } else if (!excede) {
    const double cociente = torsion / trd_flexion;
    r = std::sqrt(1.0 - cociente * cociente);
  }
  const bool negativo = signo == -1;
  mrd = r * (negativo ? MrdMixtaNeg : MrdMixtaPos)[n][lado];
  mfrd = r * (negativo ? MfrdNeg : MfrdPos)[n][lado];
  if (excede) return false;
  if (mfrd == 0.0) muestra_mensaje("MFrd_red=0!");
  return true;
}

int clasifica_zona_interaccion(double m, double v, double mfrd, double mrd, double vcr,
                               double vrd) {
  vcr = std::min(vcr, vrd);
  if (m < mfrd) {
    if (v < 0.5 * vcr) return 1;
    if (v < vcr) return 3;
    // M below Mfrd, with M ≥ 0, means Mfrd is above 0, so the division is defined. With Vcr = 400,
    // Vrd = 600, Mfrd = 1000 and M = 500 the limit is 500: V = 480 is zone 5, V = 500 is already
    // −5.
    if (v < vcr + (vrd - vcr) * (mfrd - m) / mfrd) return 5;
    return -5;
  }
  if (m >= mrd) return -5;
  if (v < 0.5 * vcr) return 2;
  // a is 0 at half of Vcr and 1 at Vcr; beyond that the bound drops below Mfrd, so a larger shear
  // falls outside without a test of its own. With Vcr = 400, Mfrd = 1000, Mrd = 1400 and V = 300,
  // a is 0.5 and the bound 1300, so M = 1200 is zone 4.
  const double a = 2.0 * v / vcr - 1.0;
  if (m < mfrd + (1.0 - a * a) * (mrd - mfrd)) return 4;
  return -5;
}

double calcula_factor_interaccion(double m, double v, double mfrd, double mrd, double vcr,
                                  double vrd) {
  vcr = std::min(vcr, vrd);
  const double distancia = std::sqrt(m * m + v * v);
  if (distancia == 0.0) return 0.0;
  double mb = 0.0, vb = 0.0;
  if (m <= 0.0) {
    vb = vrd;
  } else {
    if (mfrd == 0.0) {
      muestra_mensaje("¡Mfr_r=0!");
      return kCoefFueraDiagrama;
    }
    // The slope of the ray, compared with the slopes to the corners (Mfrd, Vcr) and (Mrd,
    // 0.5·Vcr), picks the stretch it crosses. With Vcr = 400, Mfrd = 1000 and Mrd = 1400 these are
    // 0.4 and about 0.143.
    const double s = v / m;
    if (s >= vcr / mfrd) {
      // Where V = s·M meets the straight line. With Vrd = 600 and the resistances above, M = 500
      // and V = 480 give s = 0.96, Mb = 600/1.16 ≈ 517, Vb ≈ 497 and a factor of about 0.97.
      mb = vrd / (s + (vrd - vcr) / mfrd);
      vb = s * mb;
    } else if (s > 0.5 * vcr / mrd) {
      // A·Vb² + B·Vb + C = 0 with C = −Mfrd, its positive root written as 2·Mfrd/(B + √(B² +
      // 4·A·Mfrd)): the same value as (−B + √(B² − 4AC))/(2A), and still defined when
      // Mrd = Mfrd makes A = 0 (the parabola is then the vertical M = Mfrd).
      const double a = 4.0 * (mrd - mfrd) / (vcr * vcr);
      // For M = 1200 and V = 300 with the same resistances, s = 0.25, a = 0.01 and b = 4 − 4 = 0,
      // so Vb = 2000/√40 ≈ 316 and the factor is about 0.95.
      const double b = 1.0 / s - 4.0 * (mrd - mfrd) / vcr;
      vb = 2.0 * mfrd / (b + std::sqrt(b * b + 4.0 * a * mfrd));
      mb = vb / s;
    } else {
      mb = mrd;
      vb = s * mrd;
    }
  }
  const double frontera = std::sqrt(mb * mb + vb * vb);
  // The negated comparison catches a NaN as well as 0; an infinite boundary, which would give a
  // factor of 0, is turned away too.
  if (!(frontera > 0.0) || !std::isfinite(frontera)) return kCoefFueraDiagrama;
  return distancia / frontera;
}

void carga_envolvente_interaccion(int tipo) {
  limpia_envolventes_kalmor();
  // These numbers do not follow the pass order of the check: here 2 is bending and 3 shear, there
  // pass 1 is shear and pass 2 bending.
  const char* tabla = tipo == 1   ? kTablaTorsion
                      : tipo == 2 ? kTablaFlexionInteraccion
                      : tipo == 3 ? kTablaCortante
                                  : nullptr;
  if (tabla == nullptr) return;
  TArchivoTexto f;
  abre_tabla_kalmor(f, tabla);
  f.salta_lineas(kLineasCabeceraTabla);
  const int p = numero_puntos_calculo();
  for (int n = 1; n <= p; ++n) lee_bloque_envolvente_kalmor(f);
  f.cierra();
}

void comprueba_interaccion_elu_tablero(SalidaEstado* estado) {
  TArchivoTexto listado, grafico_interaccion, grafico_torsion, almas;
  crea_listado_interaccion(listado, BaseObra + ".ITR");
  crea_archivo_dpl(grafico_interaccion, BaseObra + ".ITR.DPL",
                   "[x,InterTd,InterVd,InterMd,InterMax,LimInter,0.00]");
  crea_archivo_dpl(grafico_torsion, BaseObra + ".TOR.DPL", "[x,Td,TRd kNm]");
  escribe_cabecera_listado(listado, TituloProyecto, kCodigoModuloMixta, kSangriaCabeceraListado);
  escribe_cabecera_interaccion_elu(listado);

  limpia_envolventes_kalmor();
  // The index is the pass. Torsion must be 0, because comprueba_lado writes the section label and
  // the reinforcement, and takes Td, in that pass only.
  TArchivoTexto tablas[kPasadas];
  abre_tabla_kalmor(tablas[0], kTablaTorsion);
  tablas[0].salta_lineas(kLineasCabeceraTabla);
  abre_tabla_kalmor(tablas[1], kTablaCortante);
  tablas[1].salta_lineas(kLineasCabeceraTabla);
  abre_tabla_kalmor(tablas[2], kTablaFlexionInteraccion);
  tablas[2].salta_lineas(kLineasCabeceraTabla);

  if (estado != nullptr) estado->muestra_estado("Mensaje: Calculando diagramas de interacción.");
  abre_lectura_zir(almas, CarpetaProyecto + "Almas.Dat");
  cabecera(kCabeceraAlmas, almas, kLogCabecera);

  double x = 0.0;
  const int p = numero_puntos_calculo();
  for (int n = 1; n <= p; ++n) {
    const resultado_lado der = comprueba_lado(n, LadoPunto::Der, tablas, almas, listado);
    escribe_filas_graficos(grafico_interaccion, grafico_torsion, x, der,
                           TrdSeccion[n][LadoPunto::Der]);
    // Moved between the two sides, so the end row of a point and the start row of the next share
    // an abscissa: a span of 40 in 20 divisions gives 0, 2, 2, 4 and so on.
    x += LongitudVano[vano_punto(n)] / DivisionesVano;
    const resultado_lado izq = comprueba_lado(n, LadoPunto::Izq, tablas, almas, listado);
    escribe_filas_graficos(grafico_interaccion, grafico_torsion, x, izq,
                           TrdSeccion[n][LadoPunto::Izq]);
  }
  listado.escribe_linea();
  for (TArchivoTexto& t : tablas) t.cierra();
  listado.cierra();
  grafico_interaccion.cierra();
  grafico_torsion.cierra();
  almas.cierra();
}

void lee_listado_interaccion_elu() {
  const std::string nombre = BaseObra + ".ITR";
  if (!existe_archivo_zir(nombre)) {
    muestra_mensaje("ELU no calculado");
    return;
  }
  TArchivoTexto f;
  abre_lectura_zir(f, nombre);
  cabecera(kTituloInteraccion, f, kLogCabecera);
  f.salta_lineas(kLineasTrasTituloInteraccion);
  const int p = numero_puntos_calculo();
  for (int n = 1; n <= p; ++n) {
    int hueco = 1;
    // Runs over both sides, three passes each, so the slot is 1 + 2·pasada + linea: the bending
    // MAX line of the end side is pasada 5, linea 1, slot 12. The point count comes from the model
    // in memory, so the listing must belong to the same points.
    for (int pasada = 0; pasada < 2 * kPasadas; ++pasada) {
      for (int linea = 0; linea < 2; ++linea, ++hueco) {
        for (int c = 0; c < kCaracteresAntesZona; ++c) f.lee_caracter();
        ZonaInteraccion[n][hueco] = f.lee_entero();
        CoefInteraccion[n][hueco] = f.lee_real();
        f.salta_linea();
      }
      f.salta_lineas(2);
    }
  }
  f.cierra();
}
