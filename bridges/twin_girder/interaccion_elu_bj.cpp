/*
 * Places the design forces of both end sections of each bar on the moment-shear diagram and keeps
 * the outcome in a text listing, from which a second entry point later recovers zones and factors.
 * The writer walks the shear table and the moment table in step, takes two situations from each,
 * picks the resistances by the sign of the moment and prints one line per situation. Only the line
 * layout links writer and reader, so the length of the head, the blank lines and the last two
 * columns must change together in both.
 */
#include "bridges/twin_girder/interaccion_elu_bj.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "bridges/composite/comprobaciones/cabeceras_listados.hpp"
#include "bridges/composite/comprobaciones/interaccion_elu.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/kalmor2_bj.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"

namespace {

constexpr int kCodigoModuloBJ = 11;
constexpr int kSangriaCabeceraInteraccion = 5;
// Applied only when printing: zone and factor are computed with forces and resistances both still
// in t and m·t.
constexpr double kKnPorT = 10.0;
// A factor computed on the boundary may differ from 1 in its last bits: it is not marked.
constexpr double kToleranciaFactor = 1e-9;
constexpr const char* kTituloListado = "          ESFUERZOS CRÍTICOS DE LA VIGA PÉSIMA";
constexpr const char* kMensajeKalmor2 = "Error en lectura de archivo Kalmor2";

std::string itr_f2(double x, int ancho) { return formatea_fijo(x, 2, ancho); }

// A design situation: the forces as read (t, m·t).
struct itr_Situacion {
  double vd = 0.0;
  double md = 0.0;
};

// The next line of a table: its shear in field `kv` and its moment in field `km`.
itr_Situacion itr_lee_situacion(TArchivoTexto& f, int kv, int km, const std::string& ruta) {
  int n = 0;
  TCampos campos;
  separa_campos(f.lee_linea(), ' ', n, campos);
  itr_Situacion s;
  // Fields count from 1 and are split at blanks, so the caller's field numbers depend on what
  // precedes the forces in that line.
  lee_real(campos[kv], s.vd, kMensajeKalmor2 + ruta);
  lee_real(campos[km], s.md, kMensajeKalmor2 + ruta);
  return s;
}

// Filled by position in comprueba_interaccion_elu_bj. All six members have the same type, so a
// changed order would still compile and silently swap resistances. They are references: the
// caller's tables must outlive it.
struct itr_Resistencias {
  const TValoresBarraSeccion& VRd;
  const TValoresBarraSeccion& VcRd;
  const TValoresBarraSeccion& MrdPos;
  const TValoresBarraSeccion& MfrdPos;
  const TValoresBarraSeccion& MrdNeg;
  const TValoresBarraSeccion& MfrdNeg;
};

// One listing line from Md on: the situation placed on the diagram of its section.
std::string itr_resto_linea(int n, bool inicio, const itr_Situacion& s,
                            const itr_Resistencias& r) {
  double vrd = 0.0, vcrd = 0.0, mrd = 0.0, mfrd = 0.0;
  obten_resistencias_interaccion_bj(n, inicio, static_cast<int>(obten_signo(s.md)), r.VRd, r.VcRd,
                                    r.MrdPos, r.MfrdPos, r.MrdNeg, r.MfrdNeg, vrd, vcrd, mrd,
                                    mfrd);
  // The diagram covers one quadrant, so signs are dropped here, after the sign of Md has already
  // chosen the resistances; the printed columns keep them.
  const double m = std::fabs(s.md), v = std::fabs(s.vd);
  const int zona = clasifica_zona_interaccion(m, v, std::fabs(mfrd), std::fabs(mrd),
                                              std::fabs(vcrd), std::fabs(vrd));
  const double factor = calcula_factor_interaccion_bj(m, v, std::fabs(mfrd), std::fabs(mrd),
                                                      std::fabs(vcrd), std::fabs(vrd));
  // Zone and factor must stay the last two values, because the reader counts from the end of the
  // line. The mark carries its own leading blank so that it splits off as a separate field. It
  // follows the unrounded factor: 1.004 prints as 1.00 and is still marked.
  return itr_f2(s.md * kKnPorT, 11) + itr_f2(vrd * kKnPorT, 10) + itr_f2(vcrd * kKnPorT, 10) +
         itr_f2(mrd * kKnPorT, 11) + itr_f2(mfrd * kKnPorT, 11) +
         alinea_derecha(entero_a_texto(zona), 3) + itr_f2(factor, 6) +
         (factor > 1.0 + kToleranciaFactor ? " * " : "   ");
}

}  // namespace

void escribe_leyenda_interaccion_bj(TArchivoTexto& f) {
  // Adds the three-blank margin, but leaves an empty text as a truly empty line. The number of
  // lines written by this function enters the fixed count that lee_interaccion_elu_bj skips.
  auto linea = [&f](const std::string& texto) {
    if (texto.empty()) {
      f.escribe_linea();
      return;
    }
    f.escribe_linea("   " + texto);
  };
  linea("ELU: INTERACCION.");
  linea("MODELO: Fisurado");
  linea("");
  linea("1ª Línea: Envolvente Vdmin y concomitantes");
  linea("2ª Línea: Envolvente Vdmax y concomitantes");
  linea("3ª Línea: Envolvente Mdmin y concomitantes");
  linea("4ª Línea: Envolvente Mdmax y concomitantes");
  linea("");
  linea("LEYENDA:");
  linea("Zona -5: Fuera del diagrama.");
  linea("Zona  1: Vd < 0.5Vcr       / Md < Mfrd");
  linea("Zona  2: Vd < 0.5Vcr       / Mfrd < Md < Mrd");
  linea("Zona  3: 0.5Vcr < Vd < Vcr / Md < Mfrd");
  linea("Zona  4: 0.5Vcr < Vd < Vcr / Mfrd < Md < Mrd / (Vd,Md) interior a tramo parabólico");
  linea("Zona  5: Vcr < Vd < Vcr    / Md < Mfrd");
  linea("");
  f.escribe("   ");
  escribe_separador_ancho_zevu(f, 3);
  linea("Vano x   der    Vdmin      Mdmin     Vrd       Vcr        Mrd        Mfrd  Zona Coef");
  linea("         izq    Vdmax      Mdmax     Vrd       Vcr        Mrd        Mfrd  Zona Coef");
  linea("    [m]          [kN]     [m.kN]    [kN]       [kN]     [m.kN]      [m.kN]     \t\t\t");
  f.escribe("   ");
  escribe_separador_ancho_zevu(f, 3);
}

void obten_resistencias_interaccion_bj(int barra, bool inicio, int signo,
                                       const TValoresBarraSeccion& VRd,
                                       const TValoresBarraSeccion& VcRd,
                                       const TValoresBarraSeccion& MrdPos,
                                       const TValoresBarraSeccion& mfrd_pos,
                                       const TValoresBarraSeccion& MrdNeg,
                                       const TValoresBarraSeccion& mfrd_neg, double& vrd,
                                       double& vcrd, double& mrd, double& mfrd) {
  const int extremo = inicio ? 1 : 2;
  vrd = VRd[barra][extremo];
  vcrd = VcRd[barra][extremo];
  // A zero moment takes the positive resistances.
  if (signo >= 0) {
    mrd = MrdPos[barra][extremo];
    mfrd = mfrd_pos[barra][extremo];
  } else {
    mrd = MrdNeg[barra][extremo];
    mfrd = mfrd_neg[barra][extremo];
  }
  // The message does not stop the calculation; calcula_factor_interaccion_bj has its own branch
  // for a zero Mfrd.
  if (mfrd == 0.0) muestra_mensaje("MFrd_red=0!");
}

double calcula_factor_interaccion_bj(double m, double v, double mfrd, double mrd, double vcrd,
                                     double vrd) {
  // With M = 0 the general routine also serves for a zero Mfrd, and leaving here keeps the
  // division by m below away from zero.
  if (mfrd != 0.0 || m <= 0.0) return calcula_factor_interaccion(m, v, mfrd, mrd, vcrd, vrd);
  // The web's resistance may govern below VcRd (VRd is the smaller of the tension-field value
  // and the code's): the diagram never reaches above it.
  vcrd = std::min(vcrd, vrd);
  // No flange-only resistance: the straight piece shrinks to the point (0, VRd) and the
  // parabola runs from (Mrd, 0.5 VcRd) to (0, VcRd).
  muestra_mensaje("¡Mfr_r=0!");
  // Slope of the ray from the origin through the point. The factor is how far along this ray the
  // point lies compared with the boundary, so only the crossing (mb, vb) has to be found.
  const double s = v / m;
  double mb = 0.0, vb = 0.0;
  // A flat ray leaves through the plateau. With Mrd = 100 and VcRd = 40 the limit slope is 0.2;
  // the point (80, 8) has slope 0.1, crosses at (100, 10) and gives 0.8.
  if (mrd > 0.0 && s <= 0.5 * vcrd / mrd) {
    mb = mrd;
    vb = s * mrd;
  } else if (mrd > 0.0 && vcrd > 0.0) {
    // Mrd (2V/VcRd − 1)² + V/s − Mrd = 0, whose root other than V = 0.
    const double a = 4.0 * mrd / (vcrd * vcrd);
    // The constant terms cancel because Mfrd is 0, which leaves V = 0 and V = -b/a. In this branch
    // 1/s is below 2 Mrd/VcRd, so b is negative and the root positive. With Mrd = 100, VcRd = 40
    // and the point (50, 30): s = 0.6, a = 0.25, b = -8.33, crossing (55.56, 33.33), factor 0.9.
    const double b = 1.0 / s - 4.0 * mrd / vcrd;
    vb = -b / a;
    mb = vb / s;
  } else {
    return kCoefFueraDiagrama;
  }
  const double frontera = std::hypot(mb, vb);
  // Written as a negated comparison so that a NaN is rejected too, besides a crossing at the
  // origin.
  if (!(frontera > 0.0) || !std::isfinite(frontera)) return kCoefFueraDiagrama;
  return std::hypot(m, v) / frontera;
}

void comprueba_interaccion_elu_bj(const TablaVanosEluBJ& longitudes,
                                  const TValoresBarraSeccion& VRd,
                                  const TValoresBarraSeccion& VcRd,
                                  const TValoresBarraSeccion& MrdNeg,
                                  const TValoresBarraSeccion& mfrd_neg,
                                  const TValoresBarraSeccion& MrdPos,
                                  const TValoresBarraSeccion& mfrd_pos,
                                  SalidaEstado* barra_accion) {
  // The main status output may be null as well, hence the second test before it is used.
  if (barra_accion == nullptr) barra_accion = salida_estado_principal();
  int vanos = 0, divisiones = 0;
  lee_divisiones_tablero_bj(vanos, divisiones);

  TArchivoTexto listado, cortantes, momentos;
  crea_archivo_zir(listado, BaseObra + ".ITR");
  escribe_cabecera_listado(listado, TituloProyecto, kCodigoModuloBJ, kSangriaCabeceraInteraccion);
  listado.escribe_linea();
  listado.escribe_linea(kTituloListado);
  listado.escribe_linea();
  escribe_leyenda_interaccion_bj(listado);

  // Component 3 is Vz and component 5 is My, in the numbering of the component table of
  // kalmor2_bj.cpp.
  const std::string ruta_v = ruta_tabla_km2_bj("tab", "GTELU", 3);
  const std::string ruta_m = ruta_tabla_km2_bj("tab", "GTELU", 5);
  abre_lectura_zir(cortantes, ruta_v);
  abre_lectura_zir(momentos, ruta_m);
  cortantes.salta_lineas(kLineasCabezaKm2BJ);
  momentos.salta_lineas(kLineasCabezaKm2BJ);
  if (barra_accion != nullptr) barra_accion->muestra_estado("Calculando diagramas de interacción");

  const itr_Resistencias r{VRd, VcRd, MrdPos, mfrd_pos, MrdNeg, mfrd_neg};
  const int barras = vanos * divisiones;
  for (int n = 1; n <= barras; ++n) {
    // Bars are numbered span after span: with 10 divisions, bar 13 is in span 2 as its bar number
    // 3.
    const int vano = (n - 1) / divisiones + 1;
    const int f = (n - 1) % divisiones + 1;
    for (int extremo = 1; extremo <= 2; ++extremo) {
      const bool inicio = extremo == 1;
      // After minima and maxima the start section leaves one line to skip, the decisive-envelope
      // line; the end section leaves that line and the closing dot. That makes 3 + 4 = 7 lines a
      // bar, and both tables must advance equally or every later bar is read out of step.
      const int saltos = inicio ? 1 : 2;
      itr_Situacion s[4];
      // The minima line begins with element number and distance, which puts Vz in field 5 and My
      // in field 7; the maxima line begins directly with the forces, two fields earlier.
      s[0] = itr_lee_situacion(cortantes, 5, 7, ruta_v);
      s[1] = itr_lee_situacion(cortantes, 3, 5, ruta_v);
      cortantes.salta_lineas(saltos);
      s[2] = itr_lee_situacion(momentos, 5, 7, ruta_m);
      s[3] = itr_lee_situacion(momentos, 3, 5, ruta_m);
      momentos.salta_lineas(saltos);

      // Distance from the start of the span: for 30 m in 10 divisions, bar 3 gives 6.00 at its
      // start and 9.00 at its end.
      const double x = (inicio ? f - 1 : f) * longitudes[vano] / divisiones;
      const std::string vano_txt = inicio && f == 1 ? alinea_derecha(entero_a_texto(vano), 2)
                                                    : std::string(2, ' ');
      for (int k = 0; k < 4; ++k) {
        // Both forms are 22 characters wide (2 + 6 + 1 + 3 + 10 in the first), so the columns that
        // follow line up.
        const std::string principio =
            k == 0 ? vano_txt + itr_f2(x, 6) + " " + (inicio ? "der" : "izq") +
                         itr_f2(s[k].vd * kKnPorT, 10)
                   : itr_f2(s[k].vd * kKnPorT, 22);
        listado.escribe_linea("   " + principio + itr_resto_linea(n, inicio, s[k], r));
        // These separators are skipped one by one in lee_interaccion_elu_bj.
        if (k == 1 || k == 3) listado.escribe_linea();
      }
    }
  }
  listado.escribe_linea();
  listado.cierra();
  cortantes.cierra();
  momentos.cierra();
}

void lee_interaccion_elu_bj(int vanos, int divisiones, TZonasInteraccionBJ& zonas,
                            TFactoresInteraccionBJ& factores) {
  const std::string nombre = BaseObra + ".ITR";
  if (!existe_archivo(nombre)) detiene_con_mensaje("ELU no calculado");
  TArchivoTexto f;
  abre_lectura_zir(f, nombre);
  // The writer puts 24 lines after the listing header: an empty line, the title, an empty line and
  // the 21 of the legend. The remaining 4, or 8 with a project title, belong to the header, so the
  // title must be the same as when the listing was written.
  f.salta_lineas(TituloProyecto.empty() ? 28 : 32);
  const std::string mensaje = "Error al leer de archivo " + ruta_pantalla(nombre);
  const int barras = vanos * divisiones;
  for (int n = 1; n <= barras; ++n) {
    for (int k = 1; k <= kSituacionesInteraccionBJ; ++k) {
      int c = 0;
      TCampos campos;
      separa_campos(f.lee_linea(), ' ', c, campos);
      // Without the optional mark the factor is the last field and the zone the one before it.
      // Counting from the end also makes the first line of a section, with its abscissa and side,
      // read like the others.
      if (c > 0 && campos[c] == "*") --c;
      // A line past the end of the listing has no fields: its zone reads as "x".
      int zona = 0;
      double factor = 0.0;
      // The "x" stands in for an absent field, so that a short listing ends in the reading error
      // and not in a zone of 0.
      lee_entero(c >= 2 ? campos[c - 1] : std::string("x"), zona, mensaje);
      lee_real(c >= 1 ? campos[c] : std::string("x"), factor, mensaje);
      zonas[k][n] = zona;
      factores[k][n] = factor;
      if (k % 2 == 0) f.salta_linea();
    }
  }
  f.cierra();
}
