// Shear-lag coefficients of the deck, the effective sections at the bar ends and the readers of
// their characteristics into the bar-end tables.

#include "bridges/composite/arrastre_tablero.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "bridges/composite/dibujo_escala.hpp"
#include "bridges/composite/escritos_seccion_mixta.hpp"
#include "bridges/composite/escritura_seccion_mixta.hpp"
#include "bridges/composite/geometria_seccion_mixta.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "bridges/composite/propiedades_tablero.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "section/ancho_eficaz.hpp"

// Works out how much of the deck's slab and plate widths counts under shear lag, and turns that
// into section characteristics for both ends of the bars. Coefficients are found at mid-span and
// at the supports, interpolated to the bar ends and applied to sections read from the project data
// file. The resulting characteristics go to text tables, which the readers at the end load back
// into the bar-end tables. The stages share these global tables and those files, so they must run
// in order: calcula_arrastre_vano_apoyo, calcula_arrastre_secciones,
// calcula_secciones_eficaces_zevu, then a reader.
TablaFija<double, 1, kMaxVanosTablero> ArrastreVanoSuperior;
TablaFija<double, 1, kMaxVanosTablero> ArrastreVanoInferior;
// One entry more than the spans: span i starts at support i and ends at support i + 1.
TablaFija<double, 1, kMaxVanosTablero + 1> ArrastreApoyoSuperior;
TablaFija<double, 1, kMaxVanosTablero + 1> ArrastreApoyoInferior;
TTablaRealesVano ArrastreInicioSuperior;
TTablaRealesVano ArrastreFinSuperior;
TTablaRealesVano ArrastreInicioInferior;
TTablaRealesVano ArrastreFinInferior;
// Filled by the readers from the files on disk, not by the calculation itself: a change in the
// coefficients reaches these tables only after the effective sections are written and read again.
TTablaSeccionesVano SeccionInicioBarra;
TTablaSeccionesVano SeccionFinBarra;
TTablaRealesVano TorsionInicioBarra;
TTablaRealesVano TorsionFinBarra;

namespace {

// The support band's straight line joins ψ = 1 at κ = 0.02 to ψ = 0.767 at κ = 0.05.
constexpr double kArrastreApoyoBanda = 0.767;
constexpr double kPendienteApoyoBanda = 0.233 / 0.03;
// A top plate narrower than this share of the span works whole.
constexpr double kAnchoRelativoAlaSuperior = 0.05;
// Joined straight to the job name, without a separator: it ends the folder's name and is not a
// folder of its own.
constexpr const char* kCarpetaSecciones = "tab.$KM";

// A negative zero compares equal to 0.0 and is replaced by it, so that no "-0.000" is printed for
// it.
std::string fijo(double x, int decimales, int ancho) {
  return formatea_fijo(x == 0.0 ? 0.0 : x, decimales, ancho);
}
std::string entero(int n, int ancho) { return alinea_derecha(entero_a_texto(n), ancho); }
std::string margen() { return std::string(kSangriaListadoTablero, ' '); }

// The default of 1 means the whole width works.
struct coeficientes {
  double superior = 1.0;
  double inferior = 1.0;
};

void escribe_linea_coeficientes(TArchivoTexto& f, int n, const coeficientes& c) {
  f.escribe_linea("\t" + entero_a_texto(n) + "\t" + fijo(c.superior, 3, 8) +
                  fijo(c.inferior, 3, 8));
}

// The situation text brings its own tabs ("\ti\t"), so none is added around it here.
void escribe_linea_arrastre_barra(TArchivoTexto& f, int barra, const char* sit, double sup,
                                  double inf, double luz) {
  f.escribe_linea("\t" + entero_a_texto(barra) + sit + fijo(sup, 3, 10) + fijo(inf, 3, 10) +
                  fijo(luz, 3, 8));
}

// Has to be repeated whenever the parts of the section change, since the results stay in the
// section itself.
void calcula_caracteristicas(seccion_mixta& s) {
  calcula_propiedades_seccion_mixta(s, false, 0.0, 0.0);
  calcula_inercia_transversal_mixta(s);
  calcula_torsion_bredt_seccion(s);
}

// Returned without a final separator; escribe_script adds it before the file name.
std::string ruta_scripts() {
  return CarpetaKalmor + "ZIR.$SG\\" + NombreObra + kCarpetaSecciones;
}

// The folder must exist already: calcula_secciones_eficaces_zevu creates it before its loop.
void escribe_script(const seccion_mixta& s, const char* prefijo, int vano, int barra) {
  TArchivoTexto f;
  crea_archivo_zir(f, ruta_scripts() + "\\" + prefijo + entero_a_texto(vano) +
                          entero_a_texto(barra) + ".qs");
  escribe_seccion_mix(s, f);
  f.cierra();
}

// One row of an effective-characteristics table, in the table's units.
struct fila_eficaz {
  double cdg = 0.0, area = 0.0, iy = 0.0, iz = 0.0, ix = 0.0;
};
// The two ends of a bar come on separate lines of the file; the flags tell an end that was read
// from one left at its zeros.
struct extremos_eficaces {
  fila_eficaz inicio, fin;
  bool hay_inicio = false, hay_fin = false;
};
using TTablaEficaz = std::map<int, extremos_eficaces>;

// The rows of an effective-characteristics table by global bar number. The head is passed by its
// three separator lines, so a header with or without the job title reads alike.
TTablaEficaz lee_tabla_eficaz(const std::string& ruta) {
  // If the file ends before the third separator the table comes back empty, and the first
  // busca_barra on it stops with its message.
  TArchivoTexto f;
  abre_lectura_zir(f, ruta);
  const std::string separador(kAnchoSeparadorMixta, '_');
  int separadores = 0;
  while (separadores < 3 && !f.fin_archivo())
    if (f.lee_linea().find(separador) != std::string::npos) ++separadores;
  TTablaEficaz tabla;
  while (!f.fin_archivo()) {
    // A data row has its numbers before the first tab and the bar end after it; lines without a
    // tab are passed over.
    const std::string linea = f.lee_linea();
    const auto tab = linea.find('\t');
    if (tab == std::string::npos) continue;
    const std::string sit = recorta(linea.substr(tab + 1));
    int n = 0;
    TCampos c;
    separa_campos(linea.substr(0, tab), ' ', n, c);
    // Built for each row so that a number that cannot be read is reported with its file and its
    // whole line.
    const std::string mensaje = "Error de lectura en " + ruta + " - linea: " + linea;
    int vano = 0, barra = 0;
    fila_eficaz r;
    lee_entero(c[1], vano, mensaje);
    lee_entero(c[2], barra, mensaje);
    lee_real(c[3], r.cdg, mensaje);
    lee_real(c[4], r.area, mensaje);
    lee_real(c[5], r.iy, mensaje);
    lee_real(c[6], r.iz, mensaje);
    lee_real(c[7], r.ix, mensaje);
    // With 10 divisions, span 2 bar 3 gets key 13. The key uses the present DivisionesVano, so the
    // file must come from a run with the same division: otherwise bars are missed or two of them
    // share a key. A repeated row replaces the earlier one.
    extremos_eficaces& e = tabla[(vano - 1) * DivisionesVano + barra];
    // Any mark other than "ini" is taken as the far end of the bar.
    if (sit == "ini") {
      e.inicio = r;
      e.hay_inicio = true;
    } else {
      e.fin = r;
      e.hay_fin = true;
    }
  }
  f.cierra();
  return tabla;
}

// Both ends must have been read, or the run is stopped. The last line relies on
// detiene_con_mensaje not returning, as the iterator may be the end of the map. The reference
// points into the table and is valid only while that table lives.
const extremos_eficaces& busca_barra(const TTablaEficaz& t, int k, const std::string& ruta) {
  const auto it = t.find(k);
  if (it == t.end() || !it->second.hay_inicio || !it->second.hay_fin)
    detiene_con_mensaje("No se encontró la barra " + entero_a_texto(k) + " en " + ruta);
  return it->second;
}

// Takes a row from the table's units to those of the bar tables: inertias are printed in E-02 m4,
// so 12.5 in the file becomes 0.125 m4. The centroid changes sign. Slots 2 and 6 are left as they
// were.
void asigna(TablaFija<double, 1, 6>& seccion, double& torsion, const fila_eficaz& r) {
  seccion[1] = r.area;
  seccion[3] = -r.cdg;
  seccion[4] = r.iy * 0.01;
  seccion[5] = r.iz * 0.01;
  torsion = r.ix * 0.01;
}

void asigna_inicio(int i, int j, const fila_eficaz& r) {
  asigna(SeccionInicioBarra[i][j], TorsionInicioBarra[i][j], r);
}
void asigna_fin(int i, int j, const fila_eficaz& r) {
  asigna(SeccionFinBarra[i][j], TorsionFinBarra[i][j], r);
}

// The writer and the readers both take the paths from these two functions, which keeps them on the
// same files.
std::string ruta_brutas() { return CarpetaProyecto + NombreObra + "EFBR.RES"; }
std::string ruta_fisuradas() { return CarpetaProyecto + NombreObra + "EFFS.RES"; }

// Covers all the bars of all the spans, so a single bar missing from the file stops the run.
void asigna_brutas(const TTablaEficaz& brutas) {
  for (int i = 1; i <= NumeroVanos; ++i)
    for (int j = 1; j <= DivisionesVano; ++j) {
      const extremos_eficaces& e = busca_barra(brutas, (i - 1) * DivisionesVano + j, ruta_brutas());
      asigna_inicio(i, j, e.inicio);
      asigna_fin(i, j, e.fin);
    }
}

}  // namespace

// Length between points of zero moment: a 40 m end span gives 34 m, a 50 m interior span 35 m. A
// single span is both first and last and takes 0.85.
double longitud_eficaz_vano(int vano) {
  const double l = LongitudVano[vano];
  return vano == 1 || vano == NumeroVanos ? 0.85 * l : 0.7 * l;
}

// The end supports use the length of their end span; an interior one takes a quarter of its two
// neighbours, so spans of 40 m and 60 m give 25 m. The end cases come first because they have a
// span on one side only.
double longitud_eficaz_apoyo(int apoyo) {
  if (apoyo == 1) return 0.85 * LongitudVano[1];
  if (apoyo == NumeroVanos + 1) return 0.85 * LongitudVano[NumeroVanos];
  return 0.25 * (LongitudVano[apoyo - 1] + LongitudVano[apoyo]);
}

// Each coefficient is the deck's own law bounded by EN 1993-1-5 Table 3.1 for the same κ: the
// law alone (ψ = 1 below κ = 0.05 at mid-span, the straight band from 0.02 to 0.05 at an interior
// support) keeps more width than the code allows there.
double coeficiente_arrastre_vano(double kappa) {
  // κ is the width over the effective length. At κ = 0.1 the law gives 1 / 1.064 = 0.940.
  const double ley = kappa < kKappaVanoEntero ? 1.0 : 1.0 / (1.0 + 6.4 * kappa * kappa);
  return std::min(ley, beta_ancho_eficaz_vano_en(kappa));
}

// At κ = 0.035 the band gives 0.015 · 7.767 + 0.767 = 0.883. At κ = 0.05 the formula gives 1 /
// 1.304 = 0.767, the band's end value, so the law has no jump there; changing one constant alone
// would open one.
double coeficiente_arrastre_apoyo(double kappa) {
  double ley = 1.0;
  if (kappa > kKappaApoyoEntero && kappa < kKappaApoyoFormula)
    ley = (kKappaApoyoFormula - kappa) * kPendienteApoyoBanda + kArrastreApoyoBanda;
  else if (kappa >= kKappaApoyoFormula)
    ley = 1.0 / (1.0 + 6.0 * kappa + 1.6 * kappa * kappa);
  return std::min(ley, beta_ancho_eficaz_apoyo_en(kappa));
}

double coeficiente_arrastre_apoyo_extremo(double longitud_eficaz, double ancho,
                                          double coeficiente_vano) {
  // The factor passes 1 when the effective length exceeds 18 widths; the minimum then keeps the
  // span's coefficient. With 34 m and 2 m it is 0.55 + 0.025 · 17 = 0.975.
  const double ley =
      std::min(coeficiente_vano, (0.55 + 0.025 * longitud_eficaz / ancho) * coeficiente_vano);
  // The bound divides by the effective length, so a null length keeps the law alone.
  if (longitud_eficaz <= 0.0) return ley;
  return std::min(ley, beta_ancho_eficaz_extremo_en(ancho / longitud_eficaz));
}

// Straight line over the first quarter of the span, constant over the middle half, straight line
// over the last quarter. With l = 40, 0.8 at the support and 1.0 at mid-span, x = 5 gives 0.8 +
// 0.2 · 5 / 10 = 0.9. Both lines reach the mid-span value at the quarter points, so the branches
// meet.
double coeficiente_arrastre_posicion(double x, double l, double apoyo_inicio, double centro_vano,
                                     double apoyo_fin) {
  if (x <= l / 4.0) return apoyo_inicio + (centro_vano - apoyo_inicio) * x / (l / 4.0);
  if (x < 0.75 * l) return centro_vano;
  return apoyo_fin + (centro_vano - apoyo_fin) * (l - x) / (l / 4.0);
}

// The spans go first because the end supports are derived from the coefficients of their end
// spans. Needs the gross sections and the section type of each bar end already loaded.
void calcula_arrastre_vano_apoyo() {
  const int d = DivisionesVano;
  TArchivoTexto vano, apoyo;
  crea_archivo_zir(vano, BaseObra + "ARCP.RES");
  escribe_cabeza_tabla_tablero(vano, "COEFICIENTES DE ARRASTRE EN CENTRO DE VANO",
                               {"Vano         Superior Inferior"});
  crea_archivo_zir(apoyo, BaseObra + "ARAP.RES");
  escribe_cabeza_tabla_tablero(apoyo, "COEFICIENTES DE ARRASTRE EN APOYOS",
                               {"Apoyo        Superior Inferior"});
  for (int i = 1; i <= NumeroVanos; ++i) {
    const double le = longitud_eficaz_vano(i);
    double bs = 0.0, bi = 0.0;
    // The far end of this bar is mid-span when the division is even: bar 5 of 10. With an odd
    // division it is the first bar end past the middle: bar 3 of 5, at 0.6 of the span.
    calcula_anchos_torsion_mixta(SeccionesBrutas[TipoSeccionFinBarra[i][d / 2 + d % 2]], bs, bi);
    ArrastreVanoSuperior[i] = coeficiente_arrastre_vano(bs / le);
    ArrastreVanoInferior[i] = coeficiente_arrastre_vano(bi / le);
    escribe_linea_coeficientes(vano, i, {ArrastreVanoSuperior[i], ArrastreVanoInferior[i]});
  }
  vano.cierra();
  for (int s = 1; s <= NumeroVanos + 1; ++s) {
    const double le = longitud_eficaz_apoyo(s);
    double bs = 0.0, bi = 0.0;
    if (s == 1) {
      // The end supports take their widths at the inner end of the end bar: here the far end of
      // the first bar, and at the last support the near end of the last bar.
      calcula_anchos_torsion_mixta(SeccionesBrutas[TipoSeccionFinBarra[1][1]], bs, bi);
      ArrastreApoyoSuperior[s] = coeficiente_arrastre_apoyo_extremo(le, bs, ArrastreVanoSuperior[1]);
      ArrastreApoyoInferior[s] = coeficiente_arrastre_apoyo_extremo(le, bi, ArrastreVanoInferior[1]);
    } else if (s == NumeroVanos + 1) {
      const int n = NumeroVanos;
      calcula_anchos_torsion_mixta(SeccionesBrutas[TipoSeccionInicioBarra[n][d]], bs, bi);
      ArrastreApoyoSuperior[s] = coeficiente_arrastre_apoyo_extremo(le, bs, ArrastreVanoSuperior[n]);
      ArrastreApoyoInferior[s] = coeficiente_arrastre_apoyo_extremo(le, bi, ArrastreVanoInferior[n]);
    } else {
      // An interior support takes its widths from the start of the span to its right.
      calcula_anchos_torsion_mixta(SeccionesBrutas[TipoSeccionInicioBarra[s][1]], bs, bi);
      ArrastreApoyoSuperior[s] = coeficiente_arrastre_apoyo(bs / le);
      ArrastreApoyoInferior[s] = coeficiente_arrastre_apoyo(bi / le);
    }
    escribe_linea_coeficientes(apoyo, s, {ArrastreApoyoSuperior[s], ArrastreApoyoInferior[s]});
  }
  apoyo.cierra();
}

// Uses the span and support coefficients left by calcula_arrastre_vano_apoyo, so it must run after
// it.
void calcula_arrastre_secciones() {
  const int d = DivisionesVano;
  TArchivoTexto f;
  crea_archivo_zir(f, BaseObra + "ARRAS.RES");
  escribe_cabeza_tabla_tablero(f, "COEFICIENTES DE ARRASTRE EN LAS SECCIONES DE CALCULO",
                               {"Barra     Sit.       Superior   Inferior Luz"});
  for (int i = 1; i <= NumeroVanos; ++i) {
    const double l = LongitudVano[i];
    for (int j = 1; j <= d; ++j) {
      // With a 40 m span in 10 bars, bar 3 goes from 8 m to 12 m. The end of one bar and the start
      // of the next are the same x, hence the same coefficients.
      const double x0 = (j - 1) * l / d;
      const double x1 = j * l / d;
      ArrastreInicioSuperior[i][j] = coeficiente_arrastre_posicion(
          x0, l, ArrastreApoyoSuperior[i], ArrastreVanoSuperior[i], ArrastreApoyoSuperior[i + 1]);
      ArrastreInicioInferior[i][j] = coeficiente_arrastre_posicion(
          x0, l, ArrastreApoyoInferior[i], ArrastreVanoInferior[i], ArrastreApoyoInferior[i + 1]);
      ArrastreFinSuperior[i][j] = coeficiente_arrastre_posicion(
          x1, l, ArrastreApoyoSuperior[i], ArrastreVanoSuperior[i], ArrastreApoyoSuperior[i + 1]);
      ArrastreFinInferior[i][j] = coeficiente_arrastre_posicion(
          x1, l, ArrastreApoyoInferior[i], ArrastreVanoInferior[i], ArrastreApoyoInferior[i + 1]);
      const int k = (i - 1) * d + j;
      escribe_linea_arrastre_barra(f, k, "\ti\t", ArrastreInicioSuperior[i][j],
                                   ArrastreInicioInferior[i][j], l);
      escribe_linea_arrastre_barra(f, k, "\tf\t", ArrastreFinSuperior[i][j],
                                   ArrastreFinInferior[i][j], l);
    }
  }
  f.cierra();
}

void reduce_losa_superior(parte_mixta& p, double psi, double& cota_losa) {
  // The two checks keep b1 - b3 - b4 and b3 - b2, which divide below, away from zero. A refused
  // slab keeps its full width, leaves cota_losa as it came in, and the calculation goes on.
  if (std::fabs(p.b1 - (p.b3 + p.b4)) <= kToleranciaLosaArrastre) {
    muestra_mensaje("Hay un error al definir la losa superior: b1=b3+b4 ?");
    return;
  }
  if (std::fabs(p.b3 - p.b2) <= kToleranciaLosaArrastre) {
    muestra_mensaje("Hay un error al definir la losa superior: b2=b3 ?");
    return;
  }
  // The widths on both sides are reduced from the web centre, while the web keeps b4. For b1 = 6,
  // b2 = 2, b3 = 3, b4 = 0.4 and ψ = 0.8: f = 0.2, g = 2.56, l = 2.24, and the new values are b2 =
  // 1.36, b3 = 2.36, b1 = 4.8.
  const double f = p.b4 / 2.0;
  const double g = psi * (p.b3 + f);            // inner width to the web centre
  const double l = psi * (p.b1 - p.b3 - f);     // cantilever from the web centre
  // The haunch keeps its length and the flat part loses the width. Once the flat part is used up,
  // b2 stays at 0 and the cut falls in the haunch, where e2 is interpolated on its slope.
  const double b2 = std::max(0.0, g - (p.b3 - p.b2 + f));
  double e2 = p.e2;
  if (b2 == 0.0) e2 = p.e1 - (g - f) * (p.e1 - p.e2) / (p.b3 - p.b2);
  // The tip is cut back along the cantilever's slope, so its thickness moves towards e1. This and
  // e2 need the old widths and must come before the fields are overwritten.
  const double e3 = p.e1 - (l - f) * (p.e1 - p.e3) / (p.b1 - p.b3 - p.b4);
  // Moves the part by what the inner side loses (0.64 in the example), so that the web centre
  // stays in place. It must come before b3 changes.
  p.desplazamiento += (p.b3 + f) - g;
  p.b2 = b2;
  p.b3 = g - f;
  p.b1 = g + l;
  p.e2 = e2;
  p.e3 = e3;
  // Level that separates what follows the upper slab from what follows the bottom: parts with this
  // cota or a greater one take the lower coefficient.
  cota_losa = p.cota + p.e1;
}

// The offset becomes the width lost: 3 m at ψ = 0.8 leaves 2.4 m and an offset of 0.6 m.
void reduce_losa_inferior(parte_mixta& p, double psi) {
  const double anterior = p.b1;
  p.b1 = psi * p.b1;
  p.desplazamiento = anterior - p.b1;
}

void reduce_ancho_parte(parte_mixta& p, double psi) { p.ancho *= psi; }

void reduce_ancho_armadura(parte_mixta& p, double cota_losa, double inferior, double superior) {
  p.ancho *= p.cota >= cota_losa ? inferior : superior;
}

// Reduces the section in place, so a second call on the same section would reduce it twice.
// cota_losa is set on reaching the upper slab; reinforcement and profiles listed before it are
// compared with the value passed in. The lower coefficient comes before the upper one in the
// arguments.
void aplica_arrastre_seccion(seccion_mixta& s, int vano, double& cota_losa, double inferior,
                             double superior) {
  for (int k = 1; k <= s.n_partes; ++k) {
    parte_mixta& p = s.partes[k];
    if (p.tipo == "HO") {
      if (p.b3 < kAnchoCartelaLosaSuperior)
        reduce_losa_inferior(p, inferior);
      else
        reduce_losa_superior(p, superior, cota_losa);
    } else if (p.tipo == "AE") {
      // The width is in cm and the span in m: on a 40 m span a 250 cm plate gives 0.0625 and is
      // reduced, while one of 150 cm gives 0.0375 and is not. Plates that meet neither test, such
      // as webs, keep their width.
      if (p.clase == 0 && p.ancho / 100.0 / LongitudVano[vano] > kAnchoRelativoAlaSuperior)
        reduce_ancho_parte(p, superior);
      else if (es_chapa_fondo(p))
        reduce_ancho_parte(p, inferior);
    } else {
      // A profile's width is rebuilt from its count whenever its line is read again (the table's
      // area times count/2): the count takes the width's factor, so that the effective-section
      // files keep the reduction.
      if (p.tipo == "PR") p.valor_adicional *= p.cota >= cota_losa ? inferior : superior;
      reduce_ancho_armadura(p, cota_losa, inferior, superior);
    }
  }
}

// For each bar end the section is read, written gross, reduced, written effective, and its
// characteristics computed with the upper slab and then without it. The order matters because all
// these steps change the same section object.
void calcula_secciones_eficaces_zevu() {
  TArchivoTexto canto, ini_br, fin_br, ini_ef, fin_ef, almas, fisuradas, brutas;
  crea_archivo_zir(canto, BaseObra + ".Canto");
  canto.escribe_linea("[CANTOS m]");
  crea_archivo_zir(ini_br, CarpetaProyecto + "SECINIBR.MIX");
  crea_archivo_zir(fin_br, CarpetaProyecto + "SECFINBR.MIX");
  crea_archivo_zir(ini_ef, CarpetaProyecto + "SECINIEF.MIX");
  crea_archivo_zir(fin_ef, CarpetaProyecto + "SECFINEF.MIX");
  crea_archivo_zir(almas, CarpetaProyecto + "Almas.Dat");
  almas.escribe_linea("[Sección, nº de Almas]");
  // Both tables share these headings and the same row layout, which lets lee_tabla_eficaz read
  // either.
  const std::initializer_list<const char*> columnas = {
      " Vano Barra   cdg        Ar        Iy        Iz         Ix  Sit",
      "               m         m2       E-02m4    E-02m4     E-02m4"};
  crea_archivo_zir(fisuradas, ruta_fisuradas());
  escribe_cabeza_tabla_tablero(
      fisuradas, "CARACTERISTICAS MECANICAS DE LAS SECCIONES EFICACES FISURADAS", columnas);
  crea_archivo_zir(brutas, ruta_brutas());
  escribe_cabeza_tabla_tablero(
      brutas, "CARACTERISTICAS MECANICAS DE LAS SECCIONES EFICACES BRUTAS", columnas);
  crea_ruta_carpetas(ruta_scripts());

  const int d = DivisionesVano;
  // Kept outside the loops: a section that sets no slab level of its own works with the last one
  // set.
  double cota_losa = 0.0;
  const auto linea_canto = [&](int i, int j, const seccion_mixta& s) {
    canto.escribe_linea(entero(i, 5) + " " + entero(j, 5) + " " + fijo(s.canto, 2, 10));
  };
  const auto linea_almas = [&](int k, const seccion_mixta& s) {
    almas.escribe_linea(entero(k, 5) + entero(s.n_almas, 10));
  };
  for (int i = 1; i <= NumeroVanos; ++i) {
    ini_ef.escribe_linea(margen() + "VANO: " + entero_a_texto(i));
    fin_ef.escribe_linea(margen() + "VANO:\t" + entero_a_texto(i));
    for (int j = 1; j <= d; ++j) {
      const int k = (i - 1) * d + j;
      seccion_mixta s;
      // Read afresh from the data file for each bar end, since the previous pass left its section
      // reduced and without the upper slab.
      lee_seccion_mixta_tipo(ArchivoDatos, s, TipoSeccionInicioBarra[i][j]);
      linea_almas(k, s);
      escribe_seccion_mixta(ini_br, s, i, j);
      aplica_arrastre_seccion(s, i, cota_losa, ArrastreInicioInferior[i][j],
                              ArrastreInicioSuperior[i][j]);
      escribe_seccion_mixta(ini_ef, s, i, j);
      calcula_caracteristicas(s);
      // The last argument marks the start row of the bar; the far end passes false.
      escribe_caracteristicas_seccion_res_fase(brutas, s, i, j, true);
      escribe_script(s, "SXIEF", i, j);
      // From here the section is the cracked one. The gross row and the script must be written
      // before this, and the characteristics computed again after it.
      anula_losa_superior(s);
      calcula_propiedades_seccion_mixta(s, false, 0.0, 0.0);
      calcula_canto_seccion(s);
      linea_canto(i, j, s);
      calcula_inercia_transversal_mixta(s);
      calcula_torsion_bredt_seccion(s);
      escribe_caracteristicas_seccion_res_fase(fisuradas, s, i, j, true);

      seccion_mixta e;
      lee_seccion_mixta_tipo(ArchivoDatos, e, TipoSeccionFinBarra[i][j]);
      linea_almas(k, e);
      // In the section files the far end of bar j is position j + 1, so with 10 bars the far ends
      // run from 2 to 11; the characteristics tables keep j for both ends.
      escribe_seccion_mixta(fin_br, e, i, j + 1);
      aplica_arrastre_seccion(e, i, cota_losa, ArrastreFinInferior[i][j],
                              ArrastreFinSuperior[i][j]);
      escribe_seccion_mixta(fin_ef, e, i, j + 1);
      calcula_propiedades_seccion_mixta(e, false, 0.0, 0.0);
      calcula_canto_seccion(e);
      linea_canto(i, j, e);
      calcula_inercia_transversal_mixta(e);
      calcula_torsion_bredt_seccion(e);
      escribe_caracteristicas_seccion_res_fase(brutas, e, i, j, false);
      escribe_script(e, "SXFEF", i, j);
      anula_losa_superior(e);
      calcula_caracteristicas(e);
      escribe_caracteristicas_seccion_res_fase(fisuradas, e, i, j, false);
    }
  }
  // The readers open the two characteristics tables again by name, so they have to be closed here.
  canto.cierra();
  ini_br.cierra();
  fin_br.cierra();
  ini_ef.cierra();
  fin_ef.cierra();
  almas.cierra();
  fisuradas.cierra();
  brutas.cierra();
}

// The temporary table lives until the call ends, which is long enough for the references
// busca_barra returns.
void lee_secciones_eficaces_brutas() { asigna_brutas(lee_tabla_eficaz(ruta_brutas())); }

// Starts with all the bars gross, then puts cracked values around the interior supports. With 3
// spans of 10 bars, bars 10, 11, 20 and 21 are cracked at both ends, 9 and 19 at their far end,
// and 12 and 22 at their start.
void lee_secciones_eficaces_fisuradas_apoyos() {
  const TTablaEficaz brutas = lee_tabla_eficaz(ruta_brutas());
  const TTablaEficaz fisuradas = lee_tabla_eficaz(ruta_fisuradas());
  asigna_brutas(brutas);
  const int d = DivisionesVano;
  const int total = NumeroVanos * d;
  for (int i = 1; i <= NumeroVanos; ++i)
    for (int j = 1; j <= d; ++j) {
      const int k = (i - 1) * d + j;
      // Bar next to the last of a span: its far end touches the cracked bar at the support. At
      // least four divisions are needed for this bar and bar 2 to be different ones; with three,
      // both cases would fall on the same bar.
      if (d >= 4 && j == d - 1 && i < NumeroVanos) {
        asigna_inicio(i, j, busca_barra(brutas, k, ruta_brutas()).inicio);
        asigna_fin(i, j, busca_barra(fisuradas, k, ruta_fisuradas()).fin);
      }
      // The mirror case past a support: the start is cracked and the far end gross.
      if (d >= 4 && j == 2 && i > 1) {
        asigna_inicio(i, j, busca_barra(fisuradas, k, ruta_fisuradas()).inicio);
        asigna_fin(i, j, busca_barra(brutas, k, ruta_brutas()).fin);
      }
      // The last and first bars of the spans, on either side of an interior support. Bar 1 and the
      // last bar of the deck rest on the end supports and stay gross.
      if ((k % d == 0 || k % d == 1) && k >= 2 && k < total) {
        const extremos_eficaces& e = busca_barra(fisuradas, k, ruta_fisuradas());
        asigna_inicio(i, j, e.inicio);
        asigna_fin(i, j, e.fin);
      }
    }
}
