/*
 * Steps through the construction phases of a composite deck, derives web shear and comparison
 * stresses at both end sections of every point, and writes one results file for all phases plus a
 * listing and a chart file per phase. In the phase loop the readers fill shared tables for the
 * phase's time, the shear step fills TensionTangencialVasmo, the block writer fills the comparison
 * tables and the listing writer prints them. These tables are refilled in each phase, so the steps
 * must keep this order. The flags of erected points, by contrast, accumulate from phase to phase.
 */
#include "bridges/composite/comprobaciones/tensiones_proceso.hpp"

#include <cmath>
#include <string>

#include "bridges/composite/comprobaciones/cabeceras_listados.hpp"
#include "bridges/composite/comprobaciones/datos_posproceso.hpp"
#include "bridges/composite/comprobaciones/tablas_tensiones.hpp"
#include "bridges/composite/lectura_seccion_calculo.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/proceso_constructivo.hpp"
#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"

// Shared between steps: calcula_tension_tangencial_vasmo fills it and both writers read it, so
// after the phase loop it holds the values of the last phase.
TablaPuntos TensionTangencialVasmo;

namespace {

constexpr int kModuloListado = 10;
constexpr int kSangriaCabecera = 5;
constexpr int kMargenPc = 3;
// Lines of the progress log blanked before the phase loop.
constexpr int kUltimaLineaProgreso = 50;
constexpr const char* kColumnasDplFase = "[x,s_coSup,s_coInf,fsk,-fsk MPa]";
constexpr const char* kMarcaAcero = "           +";
constexpr const char* kMarcaFisuracion = "    *";
constexpr const char* kMarcaCompresion = "!";
// Der comes first, so PC.RES gets the "ini" row of a point before its "fin" row.
constexpr LadoPunto kLados[] = {LadoPunto::Der, LadoPunto::Izq};

void muestra_estado(SalidaEstado* estado, const std::string& texto) {
  if (estado != nullptr) estado->muestra_estado("Mensaje: " + texto);
}

void crea_listado(TArchivoTexto& f, const std::string& nombre) {
  f.asigna(nombre);
  if (!f.crea()) throw ErrorES(resultado_es(), nombre);
}

std::string fijo2(double x, int ancho) { return formatea_fijo(x, 2, ancho); }

std::string base_listados() { return CarpetaProyecto + NombreObra; }

void escribe_cabecera_pc(TArchivoTexto& f) {
  escribe_blancos(f, kMargenPc);
  f.escribe_linea("Barra  Pos.    Sig_sup   Sig_inf   Tau    Sig_co_sup   Sig_co_inf");
  escribe_blancos(f, kMargenPc);
  f.escribe_linea("               [Kg/cm2]  [Kg/cm2] [Kg/cm2]  [Kg/cm2]     [Kg/cm2]");
  escribe_blancos(f, kMargenPc);
  subraya_linea(f, kMargenPc);
}

// The steel and the concrete mark of one section at station s.
void marcas_seccion(int s, int partes, double co_sup, double co_inf, std::string& acero,
                    std::string& hormigon) {
  const double fy = FyAcero;
  const double fck = FckHormigon;
  // One overstressed fibre is enough for the mark, in tension or compression. The comparison is
  // strict, so a stress exactly at fy stays unmarked.
  acero = std::fabs(co_sup) > fy || std::fabs(co_inf) > fy ? kMarcaAcero : "";
  // The string belongs to the caller and the crushing marks below are appended to it, so it must
  // start empty.
  hormigon.clear();
  // The station's last concrete part; a station without one (or an unreadable count) has no
  // part to crack.
  if (partes >= 1 && partes <= kMaxPartesHormigonPosproceso &&
      TensionesHormigonPC[s][partes][1] > resistencia_traccion_hormigon(fck))
    hormigon = kMarcaFisuracion;
  // Compression is negative, hence the test against -fck. Unlike the cracking test, this one
  // covers all parts and both fibres, whatever `partes` says. With three parts, the third cracked
  // at the top and the first two at -260 for fck = 250, the mark becomes "    *!!".
  for (int c = 1; c <= kMaxPartesHormigonPosproceso; ++c)
    if (TensionesHormigonPC[s][c][1] < -fck || TensionesHormigonPC[s][c][2] < -fck)
      hormigon += kMarcaCompresion;
}

// The steel line, the concrete line and the empty line of one section, and its chart row.
void escribe_seccion_fase(TArchivoTexto& listado, TArchivoTexto& grafico, int n, LadoPunto lado,
                          double x_tablero, bool losas,
                          const TablaFija<int, 1, kMaxEstacionesVasmoTablero>& partes,
                          const TablaPuntos& co_inf, const TablaPuntos& co_sup) {
  const bool der = lado == LadoPunto::Der;
  const int s = estacion_vasmo_punto(n, lado);
  std::string marca_acero, marca_hormigon;
  marcas_seccion(s, partes[s], co_sup[n][lado], co_inf[n][lado], marca_acero, marca_hormigon);

  // The span number is printed once, beside the first point. If that point is not erected yet, the
  // other rows of the span appear without a number.
  const std::string vano =
      der && indice_punto_vano(n) == 1 ? formatea_fijo(vano_punto(n), 0, 4) : std::string(4, ' ');
  listado.escribe_linea(vano + fijo2(abscisa_local_punto(n, lado), 8) + "   " +
                        (der ? "der" : "izq") + "     " + fijo2(TensionesAceroPC[s][1], 11) +
                        fijo2(TensionesAceroPC[s][2], 10) +
                        fijo2(TensionTangencialVasmo[n][lado], 10) + fijo2(co_sup[n][lado], 10) +
                        fijo2(co_inf[n][lado], 10) + marca_acero);
  // The steel line puts 23 characters before its 11-wide top stress, so 24 blanks before a 10-wide
  // value make both columns end at character 34.
  std::string hormigon(24, ' ');
  // The concrete mark is worked out in every phase but reaches the listing only once the slabs
  // exist; the steel mark is always written.
  if (losas) {
    for (int c = 1; c <= kMaxPartesHormigonPosproceso; ++c)
      hormigon += fijo2(TensionesHormigonPC[s][c][1], 10) + fijo2(TensionesHormigonPC[s][c][2], 10);
    hormigon += marca_hormigon;
  }
  listado.escribe_linea(hormigon);
  listado.escribe_linea();

  // The chart is in MPa while the listing stays in kg/cm2. Both limits are repeated on each row so
  // that they plot as constant lines.
  escribe_fila_dpl(grafico, x_tablero,
                   {co_sup[n][lado] / kKgcm2PorMpa, co_inf[n][lado] / kKgcm2PorMpa,
                    FyAcero / kKgcm2PorMpa, -FyAcero / kKgcm2PorMpa});
}

// Marks the points erected by the steel phases 1 .. q.
void marca_puntos_erigidos(const proceso_constructivo_leido& proceso, int q,
                           TActividadPuntos& activas) {
  // Flags are only ever set here, so marking phases 1 to q again, or blocks that overlap, changes
  // nothing. `q` must not exceed the number of steel phases, because it indexes that list.
  for (int fase = 1; fase <= q; ++fase)
    for (const auto& [primera, ultima] : proceso.metalicas[fase - 1].bloques)
      for (int n = primera; n <= ultima; ++n) activas[n] = true;
}

}  // namespace

void reinicia_tensiones_proceso() { TensionTangencialVasmo.llena(valores_lados{}); }

double tension_tangencial_almas(double cortante, double area) {
  // This guard also keeps a zero area out of the division below.
  if (area <= kAreaAlmasMinima) return 0.0;
  // The factor 1000 turns tonnes into kilograms and the 2 doubles the half section's webs: 50 t
  // over 400 cm2 gives 50000 / 800 = 62.5 kg/cm2.
  return 1000.0 * cortante / (2.0 * area);
}

void calcula_tension_tangencial_vasmo() {
  const int p = numero_puntos_calculo();
  for (int n = 1; n <= p; ++n) {
    // Integer division pairs the points: 3 and 4 both give bar 2, whose stations are 4, 5 and 6.
    // Subtracting 3k - 3 = 3 leaves entries 1 and 2 for point 3, and 2 and 3 for point 4, so the
    // middle entry serves both.
    const int k = (n + 1) / 2;
    for (LadoPunto lado : kLados) {
      // Station 3k − 2 + i is entry i + 1 of bar k.
      const int estacion = estacion_vasmo_punto(n, lado) - (3 * k - 3);
      const double area = AreaAlmas[n][lado == LadoPunto::Der ? 1 : 2];
      TensionTangencialVasmo[n][lado] = tension_tangencial_almas(CortanteVasmo[k][estacion], area);
    }
  }
}

void calcula_tensiones_proceso_constructivo(SalidaEstado* estado, SalidaProgreso* progreso) {
  if (progreso != nullptr)
    for (int i = 0; i <= kUltimaLineaProgreso; ++i) progreso->cambia_linea_progreso(i, "");
  // Declared outside the loop because the slab phases add no points and rely on the flags left by
  // the last steel phase.
  TActividadPuntos activas;
  activas.llena(false);

  lee_partes_hormigon_vasmo();
  // The limits are those of the data file now: no section has to have been loaded before.
  lee_caracteristicas_materiales_posproceso(FyAcero, GammaAcero, ModuloAcero);

  TArchivoTexto pc;
  crea_listado(pc, base_listados() + "PC.RES");
  escribe_cabecera_pc(pc);

  muestra_estado(estado, "Calculando tensiones del proceso constructivo...");
  muestra_estado(estado, "Lectura de proceso constructivo... ");
  const proceso_constructivo_leido proceso = lee_fases_proceso_constructivo();
  const int metalicas = static_cast<int>(proceso.metalicas.size());

  TablaPuntos co_inf, co_sup;
  for (int q = 1; q <= NumFasesPC; ++q) {
    muestra_estado(estado, "Fase nº" + std::to_string(q) + " del proceso constr.");
    bool losas = false;
    // With three steel phases out of five, phases 4 and 5 list concrete stresses for the points
    // erected by phase 3.
    if (q > metalicas)
      losas = true;
    else
      marca_puntos_erigidos(proceso, q, activas);
    if (progreso != nullptr)
      progreso->cambia_linea_progreso(q, "Fase: " + std::to_string(q) + "  " + NombreFase[q]);

    const double t = TiempoFase[q];
    muestra_estado(estado, "Leyendo Cortante del Vasmo");
    lee_cortantes_vasmo(t);
    muestra_estado(estado, "Cálculo Tensión Tangencial");
    calcula_tension_tangencial_vasmo();
    muestra_estado(estado, "Lectura de tensión normal en el acero de VASMO");
    lee_tensiones_acero_vasmo(false, t);
    muestra_estado(estado, "Lectura de tensiones en el Hormigón de VASMO");
    lee_tensiones_hormigon_vasmo(t);
    muestra_estado(estado, "Cálculo Tensión decomparación");
    // The tables go in as bottom, then top. They share one type, so swapping them would still
    // compile and would exchange the two columns in the listing and the chart.
    escribe_tensiones_fase_pc(pc, q, NombreFase[q], co_inf, co_sup);
    muestra_estado(estado, "Generando Fichero deResultados");
    escribe_listado_fase_pc(q, NombreFase[q], activas, losas, PartesHormigonVasmo, co_inf, co_sup);
  }
  pc.cierra();
}

void escribe_tensiones_fase_pc(TArchivoTexto& f, int q, const std::string& fase,
                               TablaPuntos& comparacion_inferior,
                               TablaPuntos& comparacion_superior) {
  f.escribe_linea("   FASE: " + formatea_fijo(q, 0, 2) + "  " + fase);
  f.escribe_linea();
  const int p = numero_puntos_calculo();
  for (int n = 1; n <= p; ++n) {
    for (LadoPunto lado : kLados) {
      const int s = estacion_vasmo_punto(n, lado);
      const double sup = TensionesAceroPC[s][1];
      const double inf = TensionesAceroPC[s][2];
      const double tau = TensionTangencialVasmo[n][lado];
      // Both fibres are combined with the same web shear stress, so their comparison stresses
      // differ only through the normal stress.
      comparacion_superior[n][lado] = calcula_tension_comparacion(sup, tau);
      comparacion_inferior[n][lado] = calcula_tension_comparacion(inf, tau);
      f.escribe_linea(formatea_fijo(n, 0, 6) + (lado == LadoPunto::Der ? "    ini" : "    fin") +
                      fijo2(sup, 11) + fijo2(inf, 10) + fijo2(tau, 10) +
                      fijo2(comparacion_superior[n][lado], 10) +
                      fijo2(comparacion_inferior[n][lado], 10));
    }
    f.escribe_linea();
  }
}

void escribe_listado_fase_pc(int q, const std::string& fase, const TActividadPuntos& activas,
                             bool losas,
                             const TablaFija<int, 1, kMaxEstacionesVasmoTablero>& partes,
                             const TablaPuntos& comparacion_inferior,
                             const TablaPuntos& comparacion_superior) {
  const std::string nombre = base_listados() + "R.F" + std::to_string(q);
  TArchivoTexto listado;
  crea_listado(listado, nombre);
  escribe_cabecera_listado(listado, TituloProyecto, kModuloListado, kSangriaCabecera);
  escribe_cabecera_proceso_constructivo(listado, fase);
  TArchivoTexto grafico;
  crea_archivo_dpl(grafico, nombre + ".DPL", kColumnasDplFase);

  // Running abscissa of the chart, unlike the listing's, which is measured within each span.
  double x = 0.0;
  const int p = numero_puntos_calculo();
  for (int n = 1; n <= p; ++n) {
    // Skipped before `x` advances, so an unerected point leaves no gap in the chart: the next
    // erected point starts where the previous one ended.
    if (!activas[n]) continue;
    escribe_seccion_fase(listado, grafico, n, LadoPunto::Der, x, losas, partes,
                         comparacion_inferior, comparacion_superior);
    // Advancing between the two calls puts the sections at the two ends of the bar. In a 40 m span
    // with 10 divisions the first point is drawn at 0 and 4, the second at 4 and 8, so a shared
    // abscissa appears twice and can show a jump in stress.
    x += LongitudVano[vano_punto(n)] / DivisionesVano;
    escribe_seccion_fase(listado, grafico, n, LadoPunto::Izq, x, losas, partes,
                         comparacion_inferior, comparacion_superior);
  }
  listado.cierra();
  grafico.cierra();
}
