// The data file of the deck's two time-dependent models (".VMR"): its fixed settings, the
// hypothesis times and the three section blocks of every Vasmo bar.

#include <algorithm>
#include <string>
#include <vector>

#include "bridges/composite/escritos_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/modelos_vasmo_tablero.hpp"
#include "bridges/composite/proceso_constructivo.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "common/archivos.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

namespace {

// A slab whose top lies above this depth is the top slab; one deeper than the bottom-slab limit
// is the bottom slab (cm). A slab with b3 above the haunch limit has a haunch: the top slab.
constexpr double kCotaLosaSuperior = 0.01;
constexpr double kCotaLosaInferior = 0.1;
constexpr double kLimiteCartela = 0.01;
// Days from the last slab phase to the dead load.
constexpr double kDiasCargasMuertas = 10.0;

std::string f2(double x, int w) { return formatea_fijo(x, 2, w); }
std::string entero_ancho(int n, int w) { return formatea_fijo(n, 0, w); }

bool es_hormigon(const parte_mixta& p) { return p.tipo == "HO"; }

// The time the construction reference adds to every slab date: just past the last steel phase.
double origen_losas() { return 0.25 * (NumeroFasesMetalicas + 1); }

// The times (days of the analysis) at which a top and a bottom slab join a section whose first
// deck bar has the times ts, tb, tt.
double tiempo_losa(double ts, double fecha) { return origen_losas() - ts + 1.0 + fecha; }

// The label of the concrete count line: the start and end blocks write it with "ú" and "ó", the
// middle block with the bytes of an older code page that read "£" and "¢" in this one.
const std::string kEtiquetaHormigonesExtremo =
    "\t\tnúmero partes hormigón (1=tablero, 2=tablero+losafondo)";
const std::string kEtiquetaHormigonesMedia =
    "\t\tn£mero partes hormig¢n (1=tablero, 2=tablero+losafondo)";

// The concrete count line, the slabs chosen by the count, the steel profile and the reinforcement
// of a start, end or middle block. `superiores`, `inferiores`: the top and bottom slabs.
void escribe_hormigones(TArchivoTexto& f, int n, const std::string& etiqueta, bool fisurada,
                        double ts, double tb, double tt, const std::vector<parte_mixta>& superiores,
                        const std::vector<parte_mixta>& inferiores) {
  f.escribe_linea(" *HORMIGON");
  f.escribe_linea(entero_a_texto(n) + etiqueta);
  const auto superior = [&] {
    for (const parte_mixta& p : superiores) escribe_hormigon_vasmo(f, p, tiempo_losa(ts, tt));
  };
  const auto inferior = [&] {
    for (const parte_mixta& p : inferiores) escribe_rectangulo_vasmo(f, p, tiempo_losa(ts, tb));
  };
  if (n == 1) {
    // A cracked section over a support keeps its bottom slab only.
    if (fisurada)
      inferior();
    else
      superior();
  } else if (n == 2) {
    if (tb <= tt) {
      inferior();
      superior();
    } else {
      superior();
      inferior();
    }
  }
}

void escribe_acero_estructural(TArchivoTexto& f, double yg, double area, double inercia,
                               double d_sup, double d_inf) {
  f.escribe_linea(" *ACERO_ESTRUCTURAL");
  f.escribe_linea("2.1e+6\t\tEa");
  f.escribe_linea("1\t\tn_perfiles");
  f.escribe_linea(formatea_fijo(0.0, 1, 2) + f2(yg, 7) + f2(area, 10) + f2(inercia, 14) +
                  f2(d_sup, 7) + f2(d_inf, 7));
}

void escribe_acero_pasivo(TArchivoTexto& f, const seccion_mixta& s, double ts, double tb,
                          double tt, double espesor) {
  f.escribe_linea(" *ACERO_PASIVO");
  f.escribe_linea("2.1e+6\t\tEs");
  int capas = 0;
  for (int i = 1; i <= s.n_partes; ++i) capas += s.partes[i].tipo == "RP" ? 1 : 0;
  f.escribe_linea(entero_a_texto(capas) + "\t\tn_capas");
  for (int i = 1; i <= s.n_partes; ++i)
    if (s.partes[i].tipo == "RP") escribe_acero_vasmo(f, s.partes[i], ts, tb, tt, espesor);
}

// L's slab with the widths and depths of L's and R's slabs averaged.
parte_mixta losa_media(const parte_mixta& l, const parte_mixta& r) {
  parte_mixta m = l;
  m.b1 = (l.b1 + r.b1) / 2;
  m.b2 = (l.b2 + r.b2) / 2;
  m.b3 = (l.b3 + r.b3) / 2;
  m.b4 = (l.b4 + r.b4) / 2;
  m.e1 = (l.e1 + r.e1) / 2;
  m.e2 = (l.e2 + r.e2) / 2;
  m.e3 = (l.e3 + r.e3) / 2;
  m.ancho = m.b1;
  m.altura = m.e1;
  return m;
}

}  // namespace

seccion_bloque_vasmo lee_seccion_bloque_vasmo(const std::string& archivo, int n) {
  seccion_bloque_vasmo b;
  lee_seccion_mixta_tipo(archivo, b.seccion, n);
  seccion_mixta acero = b.seccion;
  double cota_minima = 10000.0;
  double cota_maxima = 0.0;
  for (int i = 1; i <= acero.n_partes; ++i) {
    const parte_mixta& p = acero.partes[i];
    const bool es_acero = p.tipo == "AE";
    acero.activa[i] = es_acero ? 1 : 0;
    if (es_hormigon(p)) {
      ++b.partes_hormigon;
      if (p.b3 > kLimiteCartela) b.espesor_losa = p.e1;
    }
    if (es_acero) {
      cota_minima = std::min(cota_minima, p.cota);
      cota_maxima = std::max(cota_maxima, p.cota + p.altura);
    }
  }
  calcula_propiedades_seccion_mixta(acero, false, 0.0, 0.0);
  b.yg = acero.cdg;
  b.area = acero.area;
  b.inercia = acero.inercia_y;
  b.d_sup = b.yg - cota_minima;
  b.d_inf = cota_maxima - b.yg;
  return b;
}

void escribe_seccion_extremo_vasmo(const seccion_bloque_vasmo& s, TArchivoTexto& f, int k,
                                   bool fisurada, const std::string& nombre, double ts, double tb,
                                   double tt) {
  f.escribe_linea();
  f.escribe_linea("***  BARRA: " + entero_ancho(k, 2) + "  " + nombre + " ***");
  std::vector<parte_mixta> superiores;
  std::vector<parte_mixta> inferiores;
  for (int i = 1; i <= s.seccion.n_partes; ++i) {
    const parte_mixta& p = s.seccion.partes[i];
    if (!es_hormigon(p)) continue;
    if (p.cota < kCotaLosaSuperior) superiores.push_back(p);
    if (p.cota > kCotaLosaInferior) inferiores.push_back(p);
  }
  escribe_hormigones(f, s.partes_hormigon - (fisurada ? 1 : 0), kEtiquetaHormigonesExtremo,
                     fisurada, ts, tb, tt, superiores,
                     inferiores);
  escribe_acero_estructural(f, s.yg, 2 * s.area, 2 * s.inercia, s.d_sup, s.d_inf);
  escribe_acero_pasivo(f, s.seccion, ts, tb, tt, s.espesor_losa);
}

void escribe_seccion_media_vasmo(TArchivoTexto& f, const seccion_bloque_vasmo& izquierda,
                                 const seccion_bloque_vasmo& derecha, bool fisurada, int k,
                                 double ts, double tt, double tb) {
  f.escribe_linea();
  f.escribe_linea("*** BARRA: " + entero_ancho(k, 2) + "  Media ***");
  const seccion_mixta& l = izquierda.seccion;
  const seccion_mixta& r = derecha.seccion;
  const bool con_inferior_l = l.tiene_losa_inferior != 0;
  const bool con_inferior_r = r.tiene_losa_inferior != 0;
  int n = 1;
  if (con_inferior_l && con_inferior_r && !fisurada) n = 2;
  if (!con_inferior_l && !con_inferior_r && fisurada) n = 0;

  // L's top slab has a haunch (b3 above the limit), its bottom slab none.
  const parte_mixta* superior_l = nullptr;
  const parte_mixta* inferior_l = nullptr;
  for (int i = 1; i <= l.n_partes; ++i) {
    const parte_mixta& p = l.partes[i];
    if (!es_hormigon(p)) continue;
    if (p.b3 > kLimiteCartela) superior_l = &p;
    if (p.b3 < kLimiteCartela) inferior_l = &p;
  }
  // One slab per matching slab of R; R's own slab when L lacks that slab.
  std::vector<parte_mixta> superiores;
  std::vector<parte_mixta> inferiores;
  for (int i = 1; i <= r.n_partes; ++i) {
    const parte_mixta& p = r.partes[i];
    if (!es_hormigon(p)) continue;
    if (p.cota < kCotaLosaSuperior)
      superiores.push_back(superior_l != nullptr ? losa_media(*superior_l, p) : p);
    if (p.cota > kCotaLosaInferior)
      inferiores.push_back(inferior_l != nullptr ? losa_media(*inferior_l, p) : p);
  }
  escribe_hormigones(f, n, kEtiquetaHormigonesMedia, fisurada, ts, tb, tt, superiores, inferiores);
  escribe_acero_estructural(f, (izquierda.yg + derecha.yg) / 2, izquierda.area + derecha.area,
                            izquierda.inercia + derecha.inercia,
                            (izquierda.d_sup + derecha.d_sup) / 2,
                            (izquierda.d_inf + derecha.d_inf) / 2);
  escribe_acero_pasivo(f, l, ts, tb, tt, izquierda.espesor_losa);
}

void escribe_secciones_tipo_vasmo(TArchivoTexto& f, bool fisurado) {
  const std::string inicios = CarpetaProyecto + "SECINIEF.MIX";
  const std::string finales = CarpetaProyecto + "SECFINEF.MIX";
  const int d = DivisionesVano;
  const int nb = NumeroVanos * d / 2;
  for (int k = 1; k <= nb; ++k) {
    const int s = (k - 1) / (d / 2) + 1;
    const int j = 2 * k - 1 - (s - 1) * d;
    const double ts = TiempoFaseMetalica[2 * k - 1];
    const double tb = FechaLosaInferior[2 * k - 1];
    const double tt = FechaLosaTablero[2 * k - 1];
    // Cracked: the bars next to an interior support, the last bar of a span before it (first
    // deck bar at d − 1) and the first bar of the span after it, all three of their sections.
    // (Cracking only the sections from the bar's middle to the support, its start left whole,
    // made the bar softer than its cracked sections: see modelos_vasmo_tablero.hpp.)
    const bool fisurada = fisurado && ((j == d - 1 && s < NumeroVanos) || (j == 1 && s > 1));
    const seccion_bloque_vasmo p1 = lee_seccion_bloque_vasmo(inicios, 2 * k - 1);
    const seccion_bloque_vasmo p2 = lee_seccion_bloque_vasmo(finales, 2 * k);
    const seccion_bloque_vasmo p3 = lee_seccion_bloque_vasmo(inicios, 2 * k);
    const seccion_bloque_vasmo p4 = lee_seccion_bloque_vasmo(finales, 2 * k + 1);
    escribe_seccion_extremo_vasmo(p1, f, k, fisurada, "Inicio", ts, tb, tt);
    escribe_seccion_media_vasmo(f, p2, p3, fisurada, k, ts, tt, tb);
    escribe_seccion_extremo_vasmo(p4, f, k, fisurada, "Fin", ts, tb, tt);
  }
}

void escribe_datos_vasmo_zevu(bool fisurado) {
  const int S = NumeroFasesMetalicas;
  const int B = NumeroFasesLosaInferior;
  const int T = NumeroFasesTablero;
  const int tipos = 3 * NumeroVanos * DivisionesVano / 2;
  const double t0 = origen_losas();
  TArchivoTexto f;
  crea_archivo_zir(f, base_modelo_vasmo(fisurado) + ".VMR");
  const auto l = [&](const std::string& texto) { f.escribe_linea(texto); };
  l("TITULO DE LA OBRA:");
  for (const char* t : {"**DATOS_GENERALES", "4\t\ttipo_modelo", "4\t\tn_terminos",
                        "1\t\tlambda[1]", "0.1", "0.01", "0.001\t\tlambda[5]", "0.00\t\ty_ref",
                        "10000\t\ttiempo_de_calculo"})
    l(t);
  l(entero_a_texto(tipos) + "\t\tn_secciones_tipo");
  for (const char* t :
       {"**TIEMPO", "2\t\tmodelo_tiempo", "0.2 5\t\tct1,ct2", "1\t\tvuelve_a_empezar (1=si)",
        "**MODULO_DEFORMACION", "3\tmodelo_Ec", "**FLUENCIA",
        "3\t\tmodelo_fl (0=BAZANT; 1=ACI; 2=EH;3=CEB)", "**RETRACCION",
        "3\t\tmodelo_retraccion (0=BAZANT; 1=ACI; 2=EH;3=CEB)", "**COMPOSICION_HORMIGON",
        "1\tNº de composiciones diferentes"})
    l(t);
  l("375 175 1250 700" + formatea_fijo(FckHormigon, 0, 4) +
    " 0 1\tc w ar_g ar_f fck alfa_1 alfa_2");
  for (const char* t : {"1 1 1 1", "**RELAJACION", "2\t\tmodelo_ceb", "19000 1.00\tfpu,rel_inf",
                        "**RESULTADOS"})
    l(t);
  for (int i = 1; i <= 11; ++i)
    l(std::string(i >= 6 && i <= 8 ? "0" : "1") + "\t\tResultados_" + entero_a_texto(i));
  l("**RESULTADOS_SI_T_CARGA");
  l("1\tresultados en puesta en carga y tiempo infinito");

  l("**HIPOTESIS_DE_CARGA");
  for (int k = 1; k <= S; ++k)
    l(f2(0.25 * k, 2) + "\tFase " + entero_a_texto(k) + " de la estructura metalica");
  for (const hipotesis_losas_vasmo& h : hipotesis_losas_modelo())
    l(f2(t0 + h.fecha, 2) + "\t" + nombre_hipotesis_losas(h, " "));
  // The dead load follows the last slab phase that exists.
  const double ultima = T > 0 ? FechasFaseTablero[T] : B > 0 ? FechasFaseLosaInferior[B] : 0.0;
  l(f2(t0 + kDiasCargasMuertas + ultima, 2) + "\tAplicación de cargas muertas");

  for (const char* t : {"**HISTORIA_AMBIENTAL", "2\t\tn_medidasth", "0 20 70\t\tM1:tm,temp,hr",
                        "999999999 20 70 M4:tm,temp;hr", "**SECCIONES TIPO"})
    l(t);
  escribe_secciones_tipo_vasmo(f, fisurado);
  l("**PRETENSADO");
  l("0\tn_familias");
  l("**SECCIONES");
  for (int i = 1; i <= tipos; ++i) l(entero_ancho(i, 2));
  for (const char* t : {"**DATOS_NO_LINEALIDAD", "0", "", "**FISURACION", "0", ""}) l(t);
  f.cierra();
}
