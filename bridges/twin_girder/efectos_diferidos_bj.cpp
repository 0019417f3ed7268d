/*
 * Turns the creep forces and the shrinkage of a twin-girder deck into strains and curvatures
 * imposed on the girder bars, written as a load file, and into a table of fibre stresses by
 * station. For each bar end, an ExtremoReologicoBJ gathers the forces that MomentosDiferidosBJ
 * finds in its listing and the section values of the tables, and the efectos_extremo functions
 * turn it into an EfectosReologicosBJ. The step writes both file heads first, then appends bar by
 * bar, and closes the load file before flushing. Depths are measured downwards from the top of the
 * top slab.
 */
#include "bridges/twin_girder/efectos_diferidos_bj.hpp"

#include <memory>

#include "bridges/twin_girder/cargas_kalmor4_bj.hpp"
#include "bridges/twin_girder/cargas_viento_bj.hpp"
#include "bridges/twin_girder/datos_cargas_bj.hpp"
#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/geometria_bj.hpp"
#include "bridges/twin_girder/listado_barras_bj.hpp"
#include "bridges/twin_girder/losa_estacion_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/bloques_clave.hpp"
#include "common/cpa_generales.hpp"
#include "common/lectura_numeros.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"

namespace {

// Structure code a job must have; the step stops on another one before it reads the materials.
constexpr int kTipoBijacena = 4;
constexpr int kColumnaCanto = 16;                // girder depth in ".CDG"

const char* const kTablaMomentos = "MOMENTOS_TrostDiferido.txt";

// The section values of girder g at station s.
void lee_secciones_extremo(const std::string& base, int s, int g, int num_vigas, bool con_inferior,
                           ExtremoReologicoBJ& x) {
  // k is the first of three consecutive fields (area, centroid, inertia), at the same position in
  // the time-infinity table SFF and the time-zero table S0F.
  const int k = campo_mixta_bj(g, num_vigas);
  x.A_inf = lee_valor_tabla_bj(base, "SFF", s, k);
  x.y_inf = lee_valor_tabla_bj(base, "SFF", s, k + 1);
  x.I_inf = lee_valor_tabla_bj(base, "SFF", s, k + 2);
  x.A0 = lee_valor_tabla_bj(base, "S0F", s, k);
  x.y0 = lee_valor_tabla_bj(base, "S0F", s, k + 1);
  x.I0 = lee_valor_tabla_bj(base, "S0F", s, k + 2);
  // The slabs' own values come from the girder's partial table: fields 6 to 8 for the top slab, 9
  // to 11 for the bottom one. Without con_inferior the bottom-slab members keep their initial
  // values.
  const std::string p = tabla_parcial_bj(g, num_vigas);
  x.Ac = lee_valor_tabla_bj(base, p, s, 6);
  x.yc = lee_valor_tabla_bj(base, p, s, 7);
  x.Ic = lee_valor_tabla_bj(base, p, s, 8);
  if (con_inferior) {
    x.Ai = lee_valor_tabla_bj(base, p, s, 9);
    x.yi = lee_valor_tabla_bj(base, p, s, 10);
    x.Ii = lee_valor_tabla_bj(base, p, s, 11);
  }
}

// Strain and curvature of the creep state on the time-zero section.
void estado_fluencia(const ExtremoReologicoBJ& x, double Ec, double& ec, double& kc) {
  // The strain of this state at depth y is ec + kc · (y0 - y), so a positive M gives a negative kc
  // and shortens the fibres above y0. Dividing by Ec means that A0 and I0 have to be in terms of
  // deck concrete.
  ec = x.N / (Ec * x.A0);
  kc = -x.M / (Ec * x.I0);
}

// Shrinkage of the top slab (free strain er).
void retraccion_losa_superior(const ExtremoReologicoBJ& x, double er, EfectosReologicosBJ& r) {
  // eps and kappa have the opposite sign to the section's real movement, and the fibre functions
  // negate them. With er = -0.0003 and Ac / A_inf = 0.5, eps is +0.00015 while the section
  // shortens by 0.00015; the slab fibres, starting at +0.0003, end at +0.00015 (tension) at the
  // centroid.
  r.eps = -x.Ac * er / x.A_inf;
  r.kappa = x.Ac * er * (x.y_inf - x.yc) / x.I_inf;
  r.e1 = r.e2 = -er;
}

// Creep of a slab of area A, centroid y and inertia I (times the factor m) moved to the
// time-infinity section.
void fluencia_losa(const ExtremoReologicoBJ& x, double chi, double m, double A, double y, double I,
                   double ec, double kc, EfectosReologicosBJ& r) {
  // d is the lever arm of the slab about the time-infinity centroid, positive for a slab above it
  // and negative for one below.
  const double d = x.y_inf - y;
  r.eps -= m * chi * A * (ec + kc * (x.y0 - y)) / x.A_inf;
  // First moment of the creep strain about y_inf. Writing y0 - y as (y_inf - y) - (y_inf - y0)
  // splits it in two: the part varying with depth gives kc · (A · d² + I), and the constant part,
  // ec - (y_inf - y0) · kc, gives its value times A · d.
  r.kappa += m * chi * (kc * (A * d * d + I) + A * (ec - (x.y_inf - x.y0) * kc) * d) / x.I_inf;
}

// Fibres of the top slab with the ε and κ of the moment.
void fibras_losa_superior(const ExtremoReologicoBJ& x, double chi, double ec, double kc,
                          EfectosReologicosBJ& r) {
  // Each slab fibre is the -er already stored, less its creep strain, less the section's eps + (y
  // - y_inf) · kappa, at y = 0 for e1 and y = h for e2. The shrinkage function must therefore have
  // run before, as it assigns e1 and e2.
  r.e1 = r.e1 - chi * (ec + kc * x.y0) - (r.eps - x.y_inf * r.kappa);
  r.e2 = r.e2 - chi * (ec + kc * (x.y0 - x.h)) - (r.eps + (x.h - x.y_inf) * r.kappa);
}

// The steel neither shrinks nor creeps, so its fibres only follow the section: e3 at the underside
// of the top slab (y = h) and e4 at the bottom of the girder (y = c). Call it once eps and kappa
// hold the contributions of the slabs.
void fibras_acero(const ExtremoReologicoBJ& x, EfectosReologicosBJ& r) {
  r.e3 = -(r.eps + (x.h - x.y_inf) * r.kappa);
  r.e4 = -(r.eps + (x.c - x.y_inf) * r.kappa);
}

// The numeric field `campo` of `linea` for bar `etiqueta`.
double valor_momentos(const std::string& linea, int campo, bool axil, int etiqueta) {
  TCampos c;
  int n = 0;
  separa_campos(linea, ' ', n, c);
  double v = 0.0;
  lee_real(c[campo], v,
           std::string("Error al leer valor de ") + (axil ? "axil" : "momento") + " en archivo " +
               kTablaMomentos + " en barra " + entero_a_texto(etiqueta));
  return v;
}

// Used to find where a bar's block ends: a line of a single field closes it.
int num_campos(const std::string& linea) {
  TCampos c;
  int n = 0;
  separa_campos(linea, ' ', n, c);
  return n;
}

// Index of the definition of the stretches `inicios`..`finales` (both ends held) at abscissa x.
int definicion_en(int vanos, int divisiones, const AbscisasTramos& inicios,
                  const AbscisasTramos& finales, double x) {
  // Stays 0 when no stretch is found, which the callers read as "no slab defined here".
  int n = 0;
  busca_tramo_abscisa_bj(vanos, divisiones, inicios, finales, x, n, false, false);
  return n;
}

}  // namespace

// One bar end without bottom slab. In a support zone the top slab is not counted, and as nothing
// else shrinks or creeps the result is returned as constructed.
EfectosReologicosBJ efectos_extremo_reologico_bj(const ExtremoReologicoBJ& x, double er,
                                                 double chi, double Ec) {
  EfectosReologicosBJ r;
  if (x.zona_apoyo) return r;
  retraccion_losa_superior(x, er, r);
  double ec = 0.0, kc = 0.0;
  estado_fluencia(x, Ec, ec, kc);
  fluencia_losa(x, chi, 1.0, x.Ac, x.yc, x.Ic, ec, kc, r);
  fibras_losa_superior(x, chi, ec, kc, r);
  fibras_acero(x, r);
  return r;
}

// One bar end with bottom slab. ni, the modulus of the bottom slab over that of the deck, converts
// the bottom slab's area and inertia to deck concrete. A support zone drops only the top slab's
// terms; the bottom slab still acts there.
EfectosReologicosBJ efectos_extremo_reologico_li_bj(const ExtremoReologicoBJ& x, double er,
                                                    double chi, double Ec, double ni) {
  EfectosReologicosBJ r;
  // This has to come first: it assigns eps and kappa, whereas the bottom slab's terms below are
  // added to them.
  if (!x.zona_apoyo) retraccion_losa_superior(x, er, r);
  // Shrinkage of the bottom slab.
  r.eps -= ni * x.Ai * er / x.A_inf;
  r.kappa += ni * x.Ai * er * (x.y_inf - x.yi) / x.I_inf;
  // Starting value of both bottom-slab fibres, completed at the end once eps and kappa are final.
  r.e5 = r.e6 = -er;
  double ec = 0.0, kc = 0.0;
  estado_fluencia(x, Ec, ec, kc);
  if (!x.zona_apoyo) {
    fluencia_losa(x, chi, 1.0, x.Ac, x.yc, x.Ic, ec, kc, r);
    fibras_losa_superior(x, chi, ec, kc, r);
  }
  fluencia_losa(x, chi, ni, x.Ai, x.yi, x.Ii, ec, kc, r);
  fibras_acero(x, r);
  const double ci = x.c - x.f;  // top of the bottom slab
  // Same rule as for the top slab, at the depths of the bottom slab's two faces. With c = 2.50 and
  // f = 0.25 they are ci = 2.25 for e5 and 2.50 for e6.
  r.e5 = r.e5 - chi * (ec + kc * (x.y0 - ci)) - (r.eps + (ci - x.y_inf) * r.kappa);
  r.e6 = r.e6 - chi * (ec + kc * (x.y0 - x.c)) - (r.eps + (x.c - x.y_inf) * r.kappa);
  return r;
}

// Loads the listing and indexes its labels, so that each bar is found without another search
// through the text. The previous content is dropped first, so a false return leaves the object
// empty.
bool MomentosDiferidosBJ::lee(const std::string& archivo) {
  lineas_.clear();
  primera_linea_.clear();
  if (!existe_archivo(archivo)) return false;
  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) return false;
  while (!f.fin_archivo()) lineas_.push_back(f.lee_linea());
  f.cierra();
  // Every whole number with a blank on both sides (the labels), at its first line. The file's last
  // line is left out: a search that reaches the end of the file finds nothing.
  for (std::size_t i = 0; i + 1 < lineas_.size(); ++i) {
    const std::string& l = lineas_[i];
    std::size_t p = 0;
    while (p < l.size()) {
      if (l[p] == ' ') {
        ++p;
        continue;
      }
      std::size_t fin = p;
      while (fin < l.size() && l[fin] != ' ') ++fin;
      bool entero = true;
      for (std::size_t k = p; k < fin; ++k) entero = entero && l[k] >= '0' && l[k] <= '9';
      // A label needs a blank before and after it and digits only: in " 101 2.50 7" only "101" is
      // indexed, as "2.50" has a point and "7" ends the line. try_emplace keeps the first line
      // when a number appears again.
      if (entero && p > 0 && fin < l.size()) primera_linea_.try_emplace(l.substr(p, fin - p), i);
      p = fin;
    }
  }
  return true;
}

// Ns and Ms, at the start of the bar, come from the line of its label; Ne and Me, at its end, from
// the last line of its block.
void MomentosDiferidosBJ::fuerzas(int etiqueta, double& Ns, double& Ms, double& Ne,
                                  double& Me) const {
  const std::string texto = entero_a_texto(etiqueta);
  // The iterator is dereferenced below, so the stop on a missing label must not return.
  const auto it = primera_linea_.find(texto);
  if (it == primera_linea_.end())
    detiene_con_mensaje("No se encuentra la barra " + texto + " en archivo " + kTablaMomentos);
  std::size_t i = it->second;
  Ns = valor_momentos(lineas_[i], 4, true, etiqueta);
  Ms = valor_momentos(lineas_[i], 8, false, etiqueta);
  // The line after it, then every line of more than one field up to one of a single field.
  ++i;
  // The line after the label is the fallback for a block with no further lines. It exists because
  // the index leaves out the file's last line. With the label at index 10 and a single field at
  // 15, the saved line moves from 11 to 14.
  std::size_t guardada = i;
  bool fin_bloque = false;
  for (++i; i < lineas_.size(); ++i) {
    const int n = num_campos(lineas_[i]);
    if (n == 1) {
      fin_bloque = true;
      break;
    }
    // A line without fields neither ends the block nor replaces the saved line.
    if (n > 1) guardada = i;
  }
  if (!fin_bloque)
    muestra_mensaje(std::string("Fin de archivo ") + kTablaMomentos + " en barra " + texto);
  // When the file ends before the block does, the last saved line is still the one used, after the
  // message.
  Ne = valor_momentos(lineas_[guardada], 2, true, etiqueta);
  Me = valor_momentos(lineas_[guardada], 6, false, etiqueta);
}

// Creates the load file afresh and returns its path in ruta, to which the step appends the loads
// and the closing ENDE.
void escribe_cabecera_reologicas_bj(std::string& ruta) {
  ruta = carpeta_k4p_bj() + "/INP/KMB_Reolog_Recovery.LIN";
  TArchivoTexto f;
  crea_archivo(f, ruta);
  if (!f.abierto()) return;  // reported by the opener; the first append ends the step
  f.escribe_linea("L 'REOLOGICAS' B 'Modelo de ELSTINF' E 4 A A T G");
  f.escribe_linea();
  f.cierra();
}

std::vector<std::string> lineas_cabecera_reologicas_bj(bool con_losa_inferior) {
  // The head of the temperature table but for its second title line.
  std::vector<std::string> l = lineas_cabecera_temperatura_bj(con_losa_inferior);
  // Only the title changes; the column heads must keep matching the rows, which are written with
  // fila_temperatura_bj.
  l[1] = std::string(32, ' ') + "Acciones reológicas";
  return l;
}

namespace {

// The two ends of girder g's bar n: creep forces, section values, support-zone flags, girder
// depths and slab centroids.
void extremos_reologicos(const std::string& base, const MomentosDiferidosBJ& momentos, int n,
                         int g, int num_vigas, bool con_inferior, bool zona_ini, bool zona_fin,
                         double h_ini, double h_fin, double c_ini, double c_fin,
                         ExtremoReologicoBJ& a, ExtremoReologicoBJ& b) {
  // Bar n runs from station n to station n + 1, so one lookup fills the forces of both ends while
  // the section values are read at two stations.
  momentos.fuerzas(momentos.etiquetas().viga(g, n), a.N, a.M, b.N, b.M);
  lee_secciones_extremo(base, n, g, num_vigas, con_inferior, a);
  lee_secciones_extremo(base, n + 1, g, num_vigas, con_inferior, b);
  a.zona_apoyo = zona_ini;
  b.zona_apoyo = zona_fin;
  a.h = h_ini;
  b.h = h_fin;
  a.c = c_ini;
  b.c = c_fin;
}

}  // namespace

// Variant without bottom slab: the two ends of bar n are worked out independently, each with its
// own section, depths and support flag.
void calcula_efectos_reologicos_bj(const std::string& base, const MomentosDiferidosBJ& momentos,
                                   int n, int g, int num_vigas, double er, double chi, double Ec,
                                   bool zona_ini, bool zona_fin, double h_ini, double h_fin,
                                   double c_ini, double c_fin, EfectosReologicosBJ& ini,
                                   EfectosReologicosBJ& fin) {
  ExtremoReologicoBJ a, b;
  extremos_reologicos(base, momentos, n, g, num_vigas, false, zona_ini, zona_fin, h_ini, h_fin,
                      c_ini, c_fin, a, b);
  ini = efectos_extremo_reologico_bj(a, er, chi, Ec);
  fin = efectos_extremo_reologico_bj(b, er, chi, Ec);
}

void calcula_efectos_reologicos_li_bj(const std::string& base, const MomentosDiferidosBJ& momentos,
                                      int n, int g, int num_vigas, double er, double chi, double Ec,
                                      bool zona_ini, bool zona_fin, double h_ini, double h_fin,
                                      double c_ini, double c_fin, double ni, double f_ini,
                                      double f_fin, EfectosReologicosBJ& ini,
                                      EfectosReologicosBJ& fin) {
  ExtremoReologicoBJ a, b;
  extremos_reologicos(base, momentos, n, g, num_vigas, true, zona_ini, zona_fin, h_ini, h_fin,
                      c_ini, c_fin, a, b);
  // The bottom slab's thickness is not set by extremos_reologicos and has to be in place before
  // the effects are computed, since it locates the slab's top face.
  a.f = f_ini;
  b.f = f_fin;
  ini = efectos_extremo_reologico_li_bj(a, er, chi, Ec, ni);
  fin = efectos_extremo_reologico_li_bj(b, er, chi, Ec, ni);
}

void preproceso_efectos_diferidos_bj(SalidaEstado* barra_paso, SalidaEstado* barra_accion) {
  // Folder names and section tables are kept for the whole step.
  const AmbitoRutasEnMemoria rutas;
  // The lines appended to the table and the load file are held by the step (or where it stops).
  const AmbitoEscrituraK4BJ escritura;
  const AmbitoTablasSeccionesBJ tablas;
  // A bar the listing lacks is told once for all the bars alike.
  const AvisosAgrupados avisos;
  if (barra_accion == nullptr) barra_accion = salida_estado_principal();

  // 1. The bridge.
  muestra_en_salida(barra_paso, "Ejecutando Preproceso Efectos Diferidos");
  muestra_en_salida(barra_accion, "Leyendo datos del puente");
  double retraccion = 0.0, fluencia = 0.0, envejecimiento = 0.0;
  lee_parametros_reologicos(retraccion, fluencia, envejecimiento);
  int vanos = 1, divisiones = 10;
  lee_divisiones_tablero_bj(vanos, divisiones);
  DatosTablero tablero;
  lee_tablero_vigas(ArchivoDatos, tablero);
  const int num_vigas = tablero.NumeroVigas;
  auto losa_inferior = std::make_unique<LosaInferiorBJ>();
  lee_losa_inferior_BJ(ArchivoDatos, *losa_inferior);
  auto losa_superior = std::make_unique<LosaSuperiorBJ>();
  lee_losa_superior_BJ(ArchivoDatos, *losa_superior);
  auto replanteo = std::make_unique<TablaReplanteo>();
  lee_replanteo_planta_bj(BaseObra, vanos, divisiones, *replanteo);
  int modelo_ec = 0;
  lee_modelo_Ec(modelo_ec);
  int tipo = 0, codigo = 0;
  std::string estado;
  lee_tipo_de_puente(ArchivoDatos, tipo, codigo, estado);
  if (!estado.empty()) muestra_en_salida(barra_accion, estado);
  // Another structure has no twin-girder materials: nothing would come from data.
  if (tipo != kTipoBijacena) detiene_con_mensaje("Tipo de estructura no válida: Debe ser BIJACENA");
  MaterialesBJ materiales;
  lee_materiales_BJ(ArchivoDatos, materiales);
  const double Ec_tablero = calcula_modulo_Ec(modelo_ec, materiales.hormigon_tablero);
  const double Ec = 10.0 * Ec_tablero;
  const double Es = materiales.modulo_estructural;
  // The shrinkage is entered in millionths as a positive number and becomes a negative strain: 300
  // gives -0.0003.
  const double er = -retraccion * 1e-6;
  const double chi = envejecimiento;
  const bool con_li = losa_inferior->existe;

  // 2. The table's head.
  const std::string archivo_tns = BaseObra + ".TNS";
  {
    // Created anew on each run and closed here, because the rows are appended later by path.
    TArchivoTexto f;
    crea_archivo(f, archivo_tns);
    if (f.abierto()) {
      escribe_cabecera_listado(f, TituloProyecto, kModuloListadosBJ, 5);
      f.escribe_linea();
      for (const std::string& l : lineas_cabecera_reologicas_bj(con_li)) f.escribe_linea(l);
      f.cierra();
    }
  }

  // 3. The load file.
  std::string ruta;
  escribe_cabecera_reologicas_bj(ruta);

  MomentosDiferidosBJ momentos(EtiquetasBJ(vanos * divisiones));
  // False also covers a listing that exists but could not be opened; either way the step stops
  // before any load is appended.
  if (!momentos.lee(carpeta_k4p_bj() + "/OUT/" + kTablaMomentos))
    detiene_con_mensaje(std::string("No existe archivo ") + kTablaMomentos + " en carpeta OUT");
  ListadoBarrasBJ barras;
  barras.lee_modelo(BaseObra + ".CBA");

  // Per station: top-slab thickness, girder depth, bottom-slab definition (0 none), support zone.
  const int N = vanos * divisiones;
  const double pk1 = (*replanteo)[1][kReplanteoPK];
  // Slab stretches are located by distance from the first station, not by its chainage: with pk1 =
  // 1000, a station at 1012 has abscissa 12.
  const auto abscisa = [&](int s) { return (*replanteo)[s][kReplanteoPK] - pk1; };
  // Entries start as undefined and positions 1 to kMaxDefinicionesBJ are then copied from the slab
  // definitions, so an index found in these arrays is also valid in definiciones.
  AbscisasTramos inicios_sup(kAbscisaSinDefinir), finales_sup(kAbscisaSinDefinir);
  AbscisasTramos inicios_inf(kAbscisaSinDefinir), finales_inf(kAbscisaSinDefinir);
  for (int i = 1; i <= kMaxDefinicionesBJ; ++i) {
    inicios_sup[i] = losa_superior->definiciones[i].x_inicial;
    finales_sup[i] = losa_superior->definiciones[i].x_final;
    inicios_inf[i] = losa_inferior->definiciones[i].x_inicial;
    finales_inf[i] = losa_inferior->definiciones[i].x_final;
  }
  // The total thickness a + b is the depth h of the slab's underside. Every station needs a top
  // slab, support zones included: a gap in the definitions stops the step.
  const auto espesor_superior = [&](int s) {
    const int d = definicion_en(vanos, divisiones, inicios_sup, finales_sup, abscisa(s));
    if (d == 0)
      detiene_con_mensaje("No se ha definido losa superior en sección " + entero_a_texto(s));
    return losa_superior->definiciones[d].a + losa_superior->definiciones[d].b;
  };
  // The ratio is taken between two results of calcula_modulo_Ec, so the factor of 10 in Ec does
  // not enter it.
  const double ni =
      con_li ? calcula_modulo_Ec(modelo_ec, materiales.hormigon_losa_inferior) / Ec_tablero : 0.0;

  const auto tensiones = [&](const EfectosReologicosBJ& e) {
    TensionesTemperaturaBJ t;
    // Age-adjusted modulus of the concrete, Ec / (1 + χ · φ): with fluencia = 2 and chi = 0.8 the
    // divisor is 2.6. The steel stresses below use Es without that reduction.
    const double fh = Ec / (fluencia * chi + 1.0) / 1000.0;
    t.sup_losa = e.e1 * fh;
    t.inf_losa = e.e2 * fh;
    t.sup_acero = e.e3 * Es / 10.0;
    t.inf_acero = e.e4 * Es / 10.0;
    t.sup_losa_inf = e.e5 * fh;
    t.inf_losa_inf = e.e6 * fh;
    return t;
  };

  // 4. The bars.
  for (int n = 1; n <= N; ++n) {
    muestra_en_salida(barra_accion,
                      "Calculando Efectos Reológicos en sección " + entero_a_texto(n));
    const double h_ini = espesor_superior(n);
    const double h_fin = espesor_superior(n + 1);
    const double c_ini = lee_valor_cdg_bj(BaseObra, n, kColumnaCanto);
    const double c_fin = lee_valor_cdg_bj(BaseObra, n + 1, kColumnaCanto);
    const bool zona_ini = es_zona_apoyo_bj(n, vanos, divisiones, *replanteo);
    const bool zona_fin = es_zona_apoyo_bj(n + 1, vanos, divisiones, *replanteo);
    int li_ini = 0, li_fin = 0;
    if (con_li) {
      li_ini = definicion_en(vanos, divisiones, inicios_inf, finales_inf, abscisa(n));
      li_fin = definicion_en(vanos, divisiones, inicios_inf, finales_inf, abscisa(n + 1));
    }
    EfectosReologicosBJ ini, fin;
    for (int g = 1; g <= num_vigas; ++g) {
      // The bottom slab counts only if both ends of the bar lie in a stretch that has it. A bar
      // with one end outside is computed without it at both ends, which also keeps index 0 out of
      // definiciones.
      if (li_ini != 0 && li_fin != 0) {
        calcula_efectos_reologicos_li_bj(BaseObra, momentos, n, g, num_vigas, er, chi, Ec,
                                         zona_ini, zona_fin, h_ini, h_fin, c_ini, c_fin, ni,
                                         losa_inferior->definiciones[li_ini].f,
                                         losa_inferior->definiciones[li_fin].f, ini, fin);
      } else {
        calcula_efectos_reologicos_bj(BaseObra, momentos, n, g, num_vigas, er, chi, Ec, zona_ini,
                                      zona_fin, h_ini, h_fin, c_ini, c_fin, ini, fin);
      }
      const BarraListadoBJ* barra = barras.busca_avisando(momentos.etiquetas().viga(g, n));
      // Only the loads of this bar are skipped. Its effects are already in ini and fin, so the
      // table row does not depend on the bar being in the model.
      if (barra == nullptr) continue;
      carga_bj carga;
      extremos_barra_bj(*barra, carga);
      // The same load record is used twice, first with the curvatures and then with the strains,
      // so each write must come before q1 and q2 are overwritten.
      carga.q1 = ini.kappa;
      carga.q2 = fin.kappa;
      escribe_curvatura_impuesta_bj(ruta, carga);
      carga.q1 = ini.eps;
      carga.q2 = fin.eps;
      escribe_deformacion_impuesta_bj(ruta, carga);
    }
    // The rows carry the last girder's stresses.
    std::vector<std::string> filas = {
        fila_temperatura_bj(n, (*replanteo)[n][kReplanteoPK], con_li, tensiones(ini))};
    // Each bar writes the row of its starting station; the last bar adds the closing station,
    // which no other bar starts from.
    if (n == N)
      filas.push_back(
          fila_temperatura_bj(n + 1, (*replanteo)[n + 1][kReplanteoPK], con_li, tensiones(fin)));
    anade_lineas_k4_bj(archivo_tns, filas);
  }

  // 5-6.
  anade_lineas_k4_bj(ruta, {"", "ENDE"});
  // Every file on the disk before the step says it is done: one that could not be written ends
  // it here with its I/O error (the scope's end could only show the message).
  vacia_archivos_k4_bj();
  muestra_en_salida(barra_accion, " ");
  muestra_en_salida(barra_paso, "Preproceso acabado");
}
