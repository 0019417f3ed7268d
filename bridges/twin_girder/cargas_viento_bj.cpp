/*
 * Writes the wind, settlement and temperature cases of the frame program. The wind cases load the
 * girder bars with values taken at both ends of the bar, and two of them add the pier shafts; the
 * settlement cases displace nodes at the supports. The temperature case sends the free strains
 * through the section calculation for every bar and girder, imposes the resulting curvature and
 * strain, and lists the stresses in a table of its own. Girder depths and centroids are read from
 * the job's centroid table, which must exist before these functions are called.
 */
#include "bridges/twin_girder/cargas_viento_bj.hpp"

#include <vector>

#include "bridges/twin_girder/cargas_kalmor4_bj.hpp"
#include "bridges/twin_girder/geometria_bj.hpp"
#include "bridges/twin_girder/losa_estacion_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/cpa_generales.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/texto.hpp"

namespace {

constexpr int kTipoBijacena = 4;

// Free strain of concrete and of steel per degree.
constexpr double kDilatacionHormigon = 1e-5;
constexpr double kDilatacionAcero = 1.2e-5;

// Centroid-table columns: girder depth and centroid of the left girder's ULS section.
constexpr int kColumnaCanto = 16;
constexpr int kColumnaCdgVigaIzquierda = 3;


// Reads the table under the global BaseObra, so that name must already point at the current job.
double canto_estacion(int s) { return lee_valor_cdg_bj(BaseObra, s, kColumnaCanto); }

// One uniform line load on every shaft of every pier: q = presion x the dimension of the type of
// the pier's first section (pier j stands on support j + 1).
void cargas_fustes(const DatosCargasBJ& d, const std::string& ruta, double presion, bool canto,
                   const std::string& direccion) {
  // Piers stand on interior supports only, so a single span has none. The pier table is indexed by
  // support (j + 1), the shaft counts and bar labels by pier (j).
  for (int j = 1; j <= d.vanos - 1; ++j) {
    const int t = (*d.pilas)[j + 1].tipo_seccion[1];
    if (t < 1 || t > kMaxSeccionesPila) continue;  // a pier without a type section carries no wind
    const seccion_pila& tipo = (*d.tipos_pila)[t];
    for (int k = 1; k <= d.num_fustes[j]; ++k) {
      carga_bj carga;
      if (!coordenadas_barra_bj(d, EtiquetasBJ::pila(j, k), carga)) continue;
      // The division by 100 turns kg/m2 into kN/m2: 200 kg/m2 on a 1.5 m dimension gives 3 kN/m.
      carga.q1 = presion / 100.0 * (canto ? tipo.canto : tipo.ancho);
      escribe_carga_lineal_bj(ruta, carga, false, direccion);
    }
  }
}

// Goes last in a case, since the writers append and the end line has to follow the loads.
void cierra_caso(const std::string& ruta) { anade_lineas_k4_bj(ruta, {"ENDE"}); }

// n must not be negative: the cast would turn it into a huge length.
std::string blancos(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The definition of `inicios`/`finales` (both ends held) that holds abscissa x; 0 when none.
int definicion_viento_en(const DatosCargasBJ& d, const AbscisasTramos& inicios,
                         const AbscisasTramos& finales, double x) {
  // Used below for the slab definitions. x is measured from the first station, not as a chainage.
  int n = 0;
  busca_tramo_abscisa_bj(d.vanos, d.divisiones, inicios, finales, x, n, false, false);
  return n;
}

}  // namespace

// The whole deck wind goes on girder 1, as a force and a moment about its axis; a missing bar
// loses both lines, but the rest of the case is written.
void genera_viento_transversal_bj(const DatosCargasBJ& d) {
  const TCargasCpa& c = d.cargas;
  std::string ruta;
  escribe_cabecera_viento_transversal_bj(ruta, c.viento_transversal_pila, c.viento_tablero);
  const double petos = c.altura_peto_1 + c.altura_peto_2;
  for (int i = 1; i <= d.elementos(); ++i) {
    carga_bj carga;
    if (!coordenadas_barra_bj(d, d.etiquetas().viga(1, i), carga)) continue;
    const double h1 = canto_estacion(i);
    const double h2 = canto_estacion(i + 1);
    const double c1 = lee_valor_cdg_bj(BaseObra, i, kColumnaCdgVigaIzquierda);
    const double c2 = lee_valor_cdg_bj(BaseObra, i + 1, kColumnaCdgVigaIzquierda);
    // Example: depth 2 m, parapets adding up to 1.5 m and 150 kg/m2 give 3.5 x 1.5 = 5.25 kN/m.
    // The values stay in q1 and q2 because the load's own fields are overwritten by the moments.
    const double q1 = (h1 + petos) * c.viento_tablero / 100.0;
    const double q2 = (h2 + petos) * c.viento_tablero / 100.0;
    carga.q1 = q1;
    carga.q2 = q2;
    escribe_carga_variable_bj(ruta, carga, false, "Y");
    // Lever of the wind about the girder centroid. The resultant is put at 0.6 of the height of
    // girder plus first parapet, from the bottom; the centroid lies at h - c, with c taken from
    // the top. Example: h = 2, parapet 1 and c = 0.8 give 1.8 - 1.2 = 0.6 m.
    carga.q1 = ((h1 + c.altura_peto_1) * 0.6 - h1 + c1) * q1;
    carga.q2 = ((h2 + c.altura_peto_1) * 0.6 - h2 + c2) * q2;
    escribe_momento_variable_bj(ruta, carga, false, "X");
  }
  // Transverse wind takes the `canto` of the shaft section and direction Y; the longitudinal case
  // takes `ancho` and Z.
  cargas_fustes(d, ruta, c.viento_transversal_pila, true, "Y");
  cierra_caso(ruta);
}

void genera_viento_longitudinal_bj(const DatosCargasBJ& d) {
  const TCargasCpa& c = d.cargas;
  std::string ruta;
  escribe_cabecera_viento_longitudinal_bj(ruta, c.viento_longitudinal_pila, c.viento_tablero);
  const double petos = c.altura_peto_1 + c.altura_peto_2;
  for (int i = 1; i <= d.elementos(); ++i) {
    // A quarter of the deck pressure, shared equally by the girders. Example: 150 kg/m2, 4 m of
    // depth and parapets and 2 girders give 0.25 x 1.5 x 4 / 2 = 0.75 kN/m on each.
    const double q1 = 0.25 * c.viento_tablero / 100.0 * (canto_estacion(i) + petos) / d.num_vigas;
    const double q2 =
        0.25 * c.viento_tablero / 100.0 * (canto_estacion(i + 1) + petos) / d.num_vigas;
    for (int g = 1; g <= d.num_vigas; ++g) {
      carga_bj carga;
      // Skips this girder alone; its share is not passed on to the others.
      if (!coordenadas_barra_bj(d, d.etiquetas().viga(g, i), carga)) continue;
      carga.q1 = q1;
      carga.q2 = q2;
      escribe_carga_variable_bj(ruta, carga, false, "X");
    }
  }
  cargas_fustes(d, ruta, c.viento_longitudinal_pila, false, "Z");
  cierra_caso(ruta);
}

void genera_viento_vertical_bj(const DatosCargasBJ& d) {
  const TCargasCpa& c = d.cargas;
  std::string ruta;
  escribe_cabecera_viento_vertical_bj(ruta, c.viento_vertical_tablero);
  const double a0 = d.tablero.VoladizoIzquierdo;
  for (int n = 1; n <= d.elementos(); ++n) {
    carga_bj carga;
    if (!coordenadas_barra_bj(d, d.etiquetas().viga(1, n), carga)) continue;
    const double w1 = ancho_recto_bj(d, n);
    const double w2 = ancho_recto_bj(d, n + 1);
    // Uplift per metre of deck on the full square width, placed on girder 1. Its offset from that
    // girder is made up by the moment below.
    const double q1 = c.viento_vertical_tablero / 100.0 * w1;
    const double q2 = c.viento_vertical_tablero / 100.0 * w2;
    carga.q1 = q1;
    carga.q2 = q2;
    escribe_carga_variable_bj(ruta, carga, true, "Z");
    // The resultant acts at a quarter of the width from the left edge and the girder line lies a0
    // from that edge. With w = 12 and a0 = 2.5 the lever is 3 - 2.5 = 0.5 m. The force is written
    // in global axes, the moment in local ones.
    carga.q1 = -(0.25 * w1 - a0) * q1;
    carga.q2 = -(0.25 * w2 - a0) * q2;
    escribe_momento_variable_bj(ruta, carga, false, "X");
  }
  cierra_caso(ruta);
}

void genera_descensos_apoyos_bj(const DatosCargasBJ& d) {
  // Without settlement no case file is created, not even an empty one.
  if (d.descenso == 0.0) return;
  const int ultima = d.elementos() + 1;
  // The node at the start (punto 1) or at the end (punto 2) of the bar labelled `etiqueta`.
  const auto desplaza = [&](const std::string& ruta, int etiqueta, int punto) {
    carga_bj carga;
    // A support bar that is not found leaves out its displacement line; the other nodes of the
    // support are still written.
    if (!coordenadas_barra_bj(d, etiqueta, carga)) return;
    carga.q1 = d.descenso;
    escribe_desplazamiento_nudo_bj(ruta, carga, punto);
  };
  for (int i = 1; i <= d.vanos + 1; ++i) {
    std::string ruta;
    // One case per support, with supports numbered from 1: for 3 spans, i = 1..4 gives E-1, P-1,
    // P-2 and E-2.
    if (i == 1 || i == d.vanos + 1) {
      const int s = i == 1 ? 1 : ultima;
      escribe_cabecera_descenso_apoyo_bj(ruta, i == 1 ? "E-1" : "E-2", d.descenso);
      // The lowest connection of each girder: the bar over its bearing.
      for (int g = 1; g <= d.num_vigas; ++g) desplaza(ruta, d.etiquetas().conexion(1, g, s), 1);
    } else {
      const int j = i - 1;
      escribe_cabecera_descenso_apoyo_bj(ruta, "P-" + entero_a_texto(j), d.descenso);
      // A pier moves as a whole: the second point of each of its shafts gets the same settlement.
      for (int k = 1; k <= d.num_fustes[j]; ++k) desplaza(ruta, EtiquetasBJ::pila(j, k), 2);
    }
    cierra_caso(ruta);
  }
}

// The flag must be the one given to fila_temperatura_bj, or the two bottom-slab columns of head
// and rows no longer match.
std::vector<std::string> lineas_cabecera_temperatura_bj(bool con_losa_inferior) {
  const std::string raya = blancos(5) + std::string(con_losa_inferior ? 119 : 86, '_');
  return {
      "     Tensiones isostáticas en la sección por efecto de la compatibilidad [MPa]",
      blancos(con_losa_inferior ? 21 : 19) + "Acciones de temperatura. Valores reversibles",
      "[TENSIONES EN LA SECCIÓN]",
      raya,
      con_losa_inferior
          ? "                         -------- Losa superior --------    ------ Sección metálica "
            "-----    -------- Losa inferior ------ "
          : "                         -------- Losa superior --------    ------ Sección metálica "
            "----- ",
      con_losa_inferior
          ? "     Sección     pK      fibra superior   fibra inferior    fibra superior fibra "
            "inferior    fibra superior fibra inferior"
          : "     Sección     pK      fibra superior   fibra inferior    fibra superior fibra "
            "inferior ",
      raya,
      "",
  };
}

// One row per station: number, chainage, then top and bottom stress of top slab, steel and, with
// the flag set, bottom slab. The gaps are fitted to the column heads above.
std::string fila_temperatura_bj(int s, double pk, bool con_losa_inferior,
                                const TensionesTemperaturaBJ& t) {
  const auto r = [](double v) { return real_tabla_bj(v, 8, 3); };
  std::string fila = blancos(6) + entero_tabla_bj(s, 3) + "  " + real_tabla_bj(pk, 10, 3) +
                     r(t.sup_losa) + blancos(10) + r(t.inf_losa) + blancos(10) + r(t.sup_acero) +
                     blancos(7) + r(t.inf_acero);
  if (con_losa_inferior) fila += blancos(10) + r(t.sup_losa_inf) + blancos(7) + r(t.inf_losa_inf);
  return fila;
}

// Works in a fixed order: checks and materials, title of the load file, head of the table, slab
// data per station, then bar by bar the strains, load lines and table rows. Both output files stay
// open to appending until the last bar.
void genera_temperatura_bj(const DatosCargasBJ& d) {
  // The structure type first: a job of another type has no twin-girder materials, and its case
  // would come from zero moduli.
  int modelo_ec = 0;
  lee_modelo_Ec(modelo_ec);
  int tipo = 0, codigo = 0;
  std::string estado;
  lee_tipo_de_puente(ArchivoDatos, tipo, codigo,
                     d.BarraEstado != nullptr ? *d.BarraEstado : estado);
  if (tipo != kTipoBijacena) detiene_con_mensaje("Tipo de estructura no válida: Debe ser BIJACENA");
  MaterialesBJ materiales;
  lee_materiales_BJ(ArchivoDatos, materiales);

  const TCargasCpa& c = d.cargas;
  std::string ruta;
  escribe_cabecera_temperatura_bj(ruta, c.temperatura_acero, c.temperatura_hormigon);
  // Free strains before the section restrains them: 20 degrees in the concrete give 2e-4, 30
  // degrees in the steel 3.6e-4.
  const double ec = c.temperatura_hormigon * kDilatacionHormigon;
  const double es = c.temperatura_acero * kDilatacionAcero;
  const double Ec_tablero = calcula_modulo_Ec(modelo_ec, materiales.hormigon_tablero);
  const double Ec10 = 10.0 * Ec_tablero;
  const double Ea = materiales.modulo_estructural;

  // The table and its head.
  const bool con_li = d.con_losa_inferior;
  const std::string archivo_tem = BaseObra + ".TEM";
  {
    // The table is created afresh and closed before the bar loop, which reopens it by name to
    // append rows; a table left from an earlier run is replaced.
    TArchivoTexto f;
    crea_archivo(f, archivo_tem);
    if (f.abierto()) {
      escribe_cabecera_listado(f, TituloProyecto, kModuloListadosBJ, 5);
      f.escribe_linea();
      for (const std::string& l : lineas_cabecera_temperatura_bj(con_li)) f.escribe_linea(l);
      f.cierra();
    }
  }

  const TablaReplanteo& replanteo = *d.replanteo;
  const double pk1 = replanteo[1][kReplanteoPK];
  const int ultima = d.elementos() + 1;

  // Top-slab thickness a + b of every station.
  AbscisasTramos inicios(kAbscisaSinDefinir), finales(kAbscisaSinDefinir);
  // Definitions are copied into plain start and end arrays because the search takes those, not the
  // slab records.
  for (int i = 1; i <= kMaxDefinicionesBJ; ++i) {
    inicios[i] = d.losa_superior->definiciones[i].x_inicial;
    finales[i] = d.losa_superior->definiciones[i].x_final;
  }
  // One element more than there are stations, so that the vectors can be indexed from 1 like the
  // station table; element 0 is unused.
  std::vector<double> losa(static_cast<std::size_t>(ultima) + 1, 0.0);
  for (int s = 1; s <= ultima; ++s) {
    // Slab definitions count from the start of the deck, so the chainage of station 1 is taken off
    // first.
    const int n = definicion_viento_en(d, inicios, finales, replanteo[s][kReplanteoPK] - pk1);
    // The top slab is needed at every station, so a gap in its definitions stops the program. A
    // gap in the bottom slab is allowed and stays 0.
    if (n == 0)
      detiene_con_mensaje("No se ha definido losa superior en sección " + entero_a_texto(s));
    losa[static_cast<std::size_t>(s)] =
        d.losa_superior->definiciones[n].a + d.losa_superior->definiciones[n].b;
  }
  // Bottom-slab definition of every station (0: none).
  std::vector<int> def_inferior(static_cast<std::size_t>(ultima) + 1, 0);
  double ratio_inferior = 1.0;
  if (con_li) {
    // The two arrays are reused; the loop overwrites the same range as before, so no top-slab
    // limits remain.
    for (int i = 1; i <= kMaxDefinicionesBJ; ++i) {
      inicios[i] = d.losa_inferior->definiciones[i].x_inicial;
      finales[i] = d.losa_inferior->definiciones[i].x_final;
    }
    for (int s = 1; s <= ultima; ++s)
      def_inferior[static_cast<std::size_t>(s)] =
          definicion_viento_en(d, inicios, finales, replanteo[s][kReplanteoPK] - pk1);
    // Relative to the deck concrete, which serves as reference with ratio 1. The bottom slab's own
    // modulus enters the calculation just through this ratio.
    ratio_inferior = calcula_modulo_Ec(modelo_ec, materiales.hormigon_losa_inferior) / Ec_tablero;
  }

  const auto tensiones = [&](const DeformacionesTemperaturaBJ& x) {
    TensionesTemperaturaBJ t;
    // Ec10 / 1000 amounts to Ec / 100 for the slabs, against Ea / 10 for the steel. These scalings
    // lead to the MPa of the table head, so they depend on the units of the moduli.
    t.sup_losa = x.sup_losa * Ec10 / 1000.0;
    t.inf_losa = x.inf_losa * Ec10 / 1000.0;
    t.sup_acero = x.sup_acero * Ea / 10.0;
    t.inf_acero = x.inf_acero * Ea / 10.0;
    t.sup_losa_inf = x.sup_losa_inf * Ec10 / 1000.0;
    t.inf_losa_inf = x.inf_losa_inf * Ec10 / 1000.0;
    return t;
  };

  // Bar v runs from station v to v + 1. Depth, slab and support-zone flag are taken at both ends,
  // so the imposed strains may vary along the bar.
  for (int v = 1; v <= d.elementos(); ++v) {
    const auto sv = static_cast<std::size_t>(v);
    const bool zona_a = es_zona_apoyo_bj(v, d.vanos, d.divisiones, replanteo);
    const bool zona_b = es_zona_apoyo_bj(v + 1, d.vanos, d.divisiones, replanteo);
    const double h_a = canto_estacion(v);
    const double h_b = canto_estacion(v + 1);
    const int li_a = def_inferior[sv];
    const int li_b = def_inferior[sv + 1];
    // A bar with bottom slab at one end only is calculated as having none, since the other end has
    // no definition to read.
    const bool con_li_tramo = con_li && li_a != 0 && li_b != 0;
    DeformacionesTemperaturaBJ ini, fin;
    for (int g = 1; g <= d.num_vigas; ++g) {
      if (con_li_tramo) {
        calcula_tensiones_temperatura_li_bj(BaseObra, v, d.num_vigas, g, losa[sv], h_a,
                                            d.losa_inferior->definiciones[li_a].f, losa[sv + 1],
                                            h_b, d.losa_inferior->definiciones[li_b].f, zona_a,
                                            zona_b, es, ec, 1.0, ratio_inferior, ini, fin);
      } else {
        calcula_tensiones_temperatura_bj(BaseObra, v, d.num_vigas, g, losa[sv], h_a, losa[sv + 1],
                                         h_b, zona_a, zona_b, es, ec, 1.0, ini, fin);
      }
      carga_bj carga;
      // The lookup comes after the calculation, so a missing bar loses its load lines but the
      // table rows still get values.
      if (!coordenadas_barra_bj(d, d.etiquetas().viga(g, v), carga)) continue;
      // Each girder bar gets two lines, first the curvature and then the axial strain, from the
      // same pair of results for start and end.
      carga.q1 = ini.kappa;
      carga.q2 = fin.kappa;
      escribe_curvatura_impuesta_bj(ruta, carga);
      carga.q1 = ini.e0;
      carga.q2 = fin.e0;
      escribe_deformacion_impuesta_bj(ruta, carga);
    }
    // The rows carry the last girder's values; without bottom slab at both ends its two columns
    // are 0.
    TensionesTemperaturaBJ t_ini = tensiones(ini), t_fin = tensiones(fin);
    if (!con_li_tramo) {
      t_ini.sup_losa_inf = t_ini.inf_losa_inf = 0.0;
      t_fin.sup_losa_inf = t_fin.inf_losa_inf = 0.0;
    }
    // The row of a station comes from the bar that starts there. The last bar adds a second row
    // from its end values, so 20 bars give 21 rows.
    std::vector<std::string> filas = {
        fila_temperatura_bj(v, replanteo[v][kReplanteoPK], con_li, t_ini)};
    if (v == d.elementos())
      filas.push_back(fila_temperatura_bj(v + 1, replanteo[v + 1][kReplanteoPK], con_li, t_fin));
    anade_lineas_k4_bj(archivo_tem, filas);
  }
  // This case ends with an empty line before the end line, unlike the cases closed by cierra_caso.
  anade_lineas_k4_bj(ruta, {"", "ENDE"});
}
