/*
 * Describes the composite cross-section at both ends of every deck division as numbered text rows
 * and writes them to a pair of files, one for start sections and one for end sections. The job
 * data are read once and the limits of each definition are copied into search tables, which the
 * row builders then query by abscissa and side. Rows are made in a fixed order of top slab, its
 * reinforcement, plates, bottom slab and its reinforcement, because later rows use levels and
 * widths that earlier ones leave in the shared state. That state passes from one section to the
 * next. Plates over 40 mm are reduced through a factor that depends on steel grade and standard.
 */
#include "bridges/twin_girder/secciones_mixtas_bj.hpp"

#include <algorithm>
#include <numbers>

#include "bridges/twin_girder/losa_estacion_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"

namespace {

constexpr int kMaxRigidizadoresSeccion = 4;
constexpr double kEspesorChapaFina = 40.0;     // mm
constexpr double kEspesorChapaGruesa = 100.0;  // mm

// A real as w:d. A number wider than its field keeps a blank before it so that the fields of the
// line stay apart for the blank-separated reader.
std::string mx(double x, int ancho, int decimales) {
  std::string t = formatea_fijo(x, decimales, ancho);
  // For example 12345.678 with width 7 and two decimals takes eight characters and comes out as "
  // 12345.68".
  if (static_cast<int>(t.size()) > ancho) t.insert(t.begin(), ' ');
  return t;
}

// Follows the same rule for integers: in a width of 2, 7 gives " 7" and 123 gives " 123".
std::string entero_ancho(int n, int ancho) {
  std::string t = std::to_string(n);
  if (static_cast<int>(t.size()) < ancho) t.insert(0, ancho - t.size(), ' ');
  else if (static_cast<int>(t.size()) > ancho) t.insert(t.begin(), ' ');
  return t;
}

double pk(const TablaReplanteo& tabla, int p) { return tabla[p][kReplanteoPK]; }

// Plates with these codes are placed from the girder depth upwards, and their top face marks the
// lower end of the web.
bool chapa_colgada_canto(int codigo) {
  return codigo == 2 || codigo == 3 || codigo == 4 || codigo == 5 || codigo == 7;
}

// Girder depth (m) at station p, abscissa x; none defined halts.
double canto_en_abscisa(const DatosSeccionesMixtasBJ& d, int p, double x) {
  // Both ends of a depth stretch count here, whatever side the caller is working on.
  const int k = busca_definicion_lado_bj(d.vanos, d.divisiones, d.inicios_canto, d.finales_canto,
                                         x, LadoSeccionBJ::Ambos);
  if (k == 0) detiene_con_mensaje("No se ha definido canto en sección " + std::to_string(p));
  return interpola_canto_BJ(d.canto, k, x);
}

// Copies every entry up to kMaxTramosAbscisa, including those the job left unset, so the
// definition tables read by the callables must reach that index.
void rellena(AbscisasTramos& inicios, AbscisasTramos& finales, auto&& inicio, auto&& fin) {
  for (int k = 1; k <= kMaxTramosAbscisa; ++k) {
    inicios[k] = inicio(k);
    finales[k] = fin(k);
  }
}

}  // namespace

double beta_ancho_eficaz_estacion_bj(int p, int vanos, int divisiones, const TablaReplanteo& tabla,
                                     const DatosTablero& tablero) {
  const double s = tabla[p][kReplanteoSeparacion];
  const int n = tablero.NumeroVigas;
  // Each girder from its own half width; the factor kept is that of the last one.
  double beta = 1.0;
  for (int j = 1; j <= n; ++j) {
    double w = s;
    if (j == 1) w = s / 2.0 + tablero.VoladizoIzquierdo;
    // With a single girder both conditions hold and this assignment wins.
    if (j == n) w = s / 2.0 + tablero.VoladizoDerecho;
    // The function takes half of the girder's width: a spacing of 6 and a right overhang of 2 give
    // w = 5 and an argument of 2.5 for the last girder. The minimum keeps the factor from
    // exceeding 1.
    beta = std::min(1.0, calcula_beta_estacion_bj(p, vanos, divisiones, tabla, w / 2.0));
  }
  return beta;
}

// The side selects how the ends of a stretch are treated, so a station where one definition ends
// and another begins can be looked up from either side. Callers take an index of 0 as no
// definition at x.
int busca_definicion_lado_bj(int vanos, int divisiones, const AbscisasTramos& inicios,
                             const AbscisasTramos& finales, double x, LadoSeccionBJ lado) {
  int indice = 0;
  switch (lado) {
    case LadoSeccionBJ::Inicio:
      busca_tramo_abscisa_bj(vanos, divisiones, inicios, finales, x, indice, true, true);
      break;
    case LadoSeccionBJ::Fin:
      busca_tramo_abscisa_bj(vanos, divisiones, inicios, finales, x, indice, true, false);
      break;
    case LadoSeccionBJ::Ambos:
      busca_tramo_abscisa_bj(vanos, divisiones, inicios, finales, x, indice, false, false);
      break;
  }
  return indice;
}

AceroChapasBJ lee_acero_chapas_bj() {
  const std::string cab = "**CARACTERISTICAS_MATERIALES";
  TArchivoTexto f;
  abre_lectura_zir(f, ArchivoDatos);
  cabecera_log(cab, f, "ZIR.LOG");
  // The steel data are on the fifth line from where the header search leaves the file.
  f.salta_lineas(4);
  const std::string linea = f.lee_linea();
  f.cierra();
  int n = 0;
  TCampos campos;
  separa_campos(linea, ' ', n, campos);
  AceroChapasBJ acero;
  // Only the first four characters of the field form the grade, so any text after them is ignored.
  lee_entero(campos[1].substr(0, 4), acero.grado,
             "Error en lectura de límite elástico de acero estructural en " + cab);
  acero.norma = n >= 4 ? campos[4] : std::string();
  return acero;
}

// The grade is ten times the nominal strength, so 3550 selects the S355 row. The upper limits
// belong to their range: for S355, 40 mm gives 345 and 41 mm gives 335. A grade without a row,
// such as 4600, returns 0, which the caller takes as unknown.
double limite_elastico_espesor_bj(int grado, double t) {
  // EN 10025-2's minimum yield strengths ReH (MPa) of S235, S275 and S355 by nominal thickness;
  // upper limits of the thickness ranges in mm, past the last one its value is kept.
  static constexpr double kLimites[] = {16, 40, 63, 80, 100, 150, 200, 250, 400};
  static constexpr double kS235[] = {235, 225, 215, 215, 215, 195, 185, 175, 165};
  static constexpr double kS275[] = {275, 265, 255, 245, 235, 225, 215, 205, 195};
  static constexpr double kS355[] = {355, 345, 335, 325, 315, 295, 285, 275, 265};
  const double* fila = nullptr;
  switch (grado) {
    case 2350: fila = kS235; break;
    case 2750: fila = kS275; break;
    case 3550: fila = kS355; break;
    default: return 0.0;
  }
  int i = 0;
  while (i < 8 && t > kLimites[i]) ++i;
  return fila[i];
}

// Returns the factor that turns a plate dimension from mm into cm and lowers it for the reduced
// yield strength of thick plates. Without reduction it is plain 0.1, so 0.0944 means 94.4 % of the
// nominal strength.
double factor_espesor_chapa_bj(double t, int grado, const std::string& norma) {
  if (t <= kEspesorChapaFina) return 0.1;
  // The user's declared choice: the nominal yield strength at every thickness.
  if (norma == "0") return 0.1;
  // Columns: grades 2350, 2750, 3550, 4600 and any other.
  auto columna = [&](double g2350, double g2750, double g3550, double g4600, double otro) {
    switch (grado) {
      case 2350: return g2350;
      case 2750: return g2750;
      case 3550: return g3550;
      case 4600: return g4600;
      default: return otro;
    }
  };
  // Only these three spellings select the EC3 column set; any other text takes this branch. The
  // two sets differ between 40 and 100 mm and agree above that.
  if (norma != "EC3" && norma != "ec3" && norma != "Ec3") {
    if (t > kEspesorChapaGruesa) return columna(0.083, 0.0818, 0.0831, 0.087, 0.0818);
    return columna(0.0915, 0.0855, 0.0887, 0.0891, 0.0855);
  }
  const double tabla = t > kEspesorChapaGruesa ? columna(0.083, 0.0818, 0.0831, 0.087, 0.0818)
                                               : columna(0.0915, 0.0927, 0.0944, 0.0935, 0.0915);
  // The table takes one yield strength for 40 to 100 mm and one beyond; the strength for the
  // actual thickness is lower in the thicker ranges. The table's factor is kept where it is that
  // strength rounded (within 1 %), and for grades the table of strengths does not hold.
  const double fy = limite_elastico_espesor_bj(grado, t);
  if (fy <= 0.0) return tabla;
  // For grade 3550 at 90 mm the strength is 315, so this is 0.1 x 315 / 355 = 0.0887; the table's
  // 0.0944 is over 1 % higher and gives way. At 50 mm the strength is 335, the factor 0.09437, and
  // the table's value stays.
  const double factor = 0.1 * fy / (grado / 10.0);
  return tabla > 1.01 * factor ? factor : tabla;
}

std::string nota_espesor_chapas_bj(const std::string& norma) {
  if (norma == "0")
    return "Norma 0: chapas de más de 40 mm con el límite elástico nominal, sin reducción por "
           "espesor";
  return std::string();
}

// The searches work on these copies and not on the definitions, so this must run after the job is
// read and again if a stretch limit is changed later.
void prepara_datos_secciones_mixtas_bj(DatosSeccionesMixtasBJ& d) {
  rellena(d.inicios_losa, d.finales_losa,
          [&](int k) { return d.losa_superior.definiciones[k].x_inicial; },
          [&](int k) { return d.losa_superior.definiciones[k].x_final; });
  rellena(d.inicios_losa_inferior, d.finales_losa_inferior,
          [&](int k) { return d.losa_inferior.definiciones[k].x_inicial; },
          [&](int k) { return d.losa_inferior.definiciones[k].x_final; });
  for (int i = 1; i <= kMaxCapasArmaduraBJ; ++i) {
    const CapaArmaduraBJ& sup = d.armadura_superior.capas[i];
    const CapaArmaduraBJ& inf = d.armadura_inferior.capas[i];
    rellena(d.inicios_armadura_superior[i], d.finales_armadura_superior[i],
            [&](int k) { return sup.definiciones[k].x_inicial; },
            [&](int k) { return sup.definiciones[k].x_final; });
    rellena(d.inicios_armadura_inferior[i], d.finales_armadura_inferior[i],
            [&](int k) { return inf.definiciones[k].x_inicial; },
            [&](int k) { return inf.definiciones[k].x_final; });
  }
  for (int c = 1; c <= kMaxChapasBJ; ++c)
    rellena(d.inicios_chapas[c], d.finales_chapas[c],
            [&](int k) { return d.chapas[c][k].x_inicial; },
            [&](int k) { return d.chapas[c][k].x_final; });
  rellena(d.inicios_canto, d.finales_canto, [&](int k) { return d.canto.definiciones[k].x1; },
          [&](int k) { return d.canto.definiciones[k].x2; });
}

std::unique_ptr<DatosSeccionesMixtasBJ> lee_datos_secciones_mixtas_bj() {
  auto d = std::make_unique<DatosSeccionesMixtasBJ>();
  lee_tablero_vigas(ArchivoDatos, d->tablero);
  // Spans and divisions have to be known before the setting-out is read, as that reader takes
  // both.
  lee_divisiones_tablero_bj(d->vanos, d->divisiones);
  lee_losa_superior_BJ(ArchivoDatos, d->losa_superior);
  lee_losa_inferior_BJ(ArchivoDatos, d->losa_inferior);
  lee_chapas_BJ(ArchivoDatos, d->num_chapas, d->chapas);
  lee_canto_BJ(ArchivoDatos, d->canto);
  lee_armadura_losa_superior_BJ(ArchivoDatos, d->armadura_superior);
  lee_armadura_losa_inferior_BJ(ArchivoDatos, d->armadura_inferior);
  // Without the setting-out the reader shows its message; sections at made-up stations would be
  // read by the checks as if they were the deck's, so the request ends there.
  const bool con_replanteo = existe_fichero(BaseObra + ".RE1");
  lee_replanteo_planta_bj(BaseObra, d->vanos, d->divisiones, d->replanteo);
  if (!con_replanteo) detiene_programa();
  prepara_datos_secciones_mixtas_bj(*d);
  return d;
}

// Adds one row per plate found at x, or several for a split web. The web row depends on what
// earlier plates left in e: plate code 0 sets its upper level, the hanging plates its lower level
// and code 6 its stiffeners. The web therefore has to come after them in the plate order. Only the
// stiffener list is cleared here; the two levels keep their last values.
void lineas_chapas_seccion_mixta_bj(DatosSeccionesMixtasBJ& d, int p, double x,
                                    LadoSeccionBJ lado, EstadoSeccionMixtaBJ& e,
                                    std::vector<std::string>& lineas) {
  e.rigidizadores.clear();
  for (int c = 1; c <= d.num_chapas && c <= kMaxChapasBJ; ++c) {
    const int k = busca_definicion_lado_bj(d.vanos, d.divisiones, d.inicios_chapas[c],
                                           d.finales_chapas[c], x, lado);
    if (k == 0) continue;
    const DatosChapas& def = d.chapas[c][k];
    // The code is read from the plate's first definition while the dimensions come from definition
    // k, so a plate keeps one code along the whole deck.
    const int codigo = d.chapas[c][1].codigo;
    const double hd = def.dimension_horizontal;
    const double vd = def.dimension_vertical;

    // Ordinate below the top face (m).
    double yo = def.y0;
    // The depth is to the underside, so the plate's own height is taken off to reach its top face:
    // depth 2.50 m and a 40 mm plate give 2.46.
    if (chapa_colgada_canto(codigo)) yo = canto_en_abscisa(d, p, x) - vd / 1000.0;
    // A stiffener not marked as superior has its y0 measured up from the bottom of the girder.
    if (codigo == 6 && !def.superior) yo = canto_en_abscisa(d, p, x) - def.y0;
    if (codigo == 8) yo = 0.0;

    // The web's thickness is its horizontal dimension; for the other plates it is the vertical
    // one.
    const double t = codigo == 1 ? hd : vd;
    double phi = 0.1;
    if (t > kEspesorChapaFina) {
      // The steel data are read when the first thick plate turns up and then kept in d, so a job
      // without plates over 40 mm never opens the file for them.
      if (!d.acero_leido) {
        d.acero = lee_acero_chapas_bj();
        d.acero_leido = true;
      }
      phi = factor_espesor_chapa_bj(t, d.acero.grado, d.acero.norma);
    }

    if (codigo == 1) {
      // The web, split at the stiffeners written before it.
      const int m = static_cast<int>(e.rigidizadores.size());
      // m stiffeners cut the web into m + 1 pieces. A web from 4 to 246 cm with a stiffener at 100
      // gives pieces of 96 and 146. The levels are used in the order the stiffeners were written,
      // so they must run downwards for the heights to be positive.
      for (int j = 1; j <= m + 1; ++j) {
        const double inicio = j == 1 ? e.nivel_inicio_alma : e.rigidizadores[j - 2];
        const double fin = j <= m ? e.rigidizadores[j - 1] : e.nivel_fin_alma;
        lineas.push_back("2 " + mx(hd * phi, 7, 2) + mx(fin - inicio, 7, 2) + " 0.00 " +
                         mx(inicio, 7, 2) + mx(100.0 * def.x0, 7, 2) + entero_ancho(1, 2) + " 0");
      }
      continue;
    }
    // The factor acts on the horizontal dimension and the height is only converted to cm, so
    // levels stay true. An 800 x 60 mm plate with a factor of 0.0944 is written as 75.52 by 6.00.
    std::string linea = "2 " + mx(hd * phi, 7, 2) + mx(vd / 10.0, 7, 2) + " 0.00 " +
                        mx(100.0 * yo, 7, 2) + mx(100.0 * def.x0, 7, 2);
    // Code 8 goes out as 7, so in the file the two codes cannot be told apart.
    linea += codigo == 8 ? " 7" : entero_ancho(codigo, 2);
    linea += codigo == 6 ? " " + entero_ancho(d.tablero.NumeroVigas, 2) : std::string(" 0");
    lineas.push_back(linea);
    // The web starts at the lower face of this plate, in cm: a top face at 0.30 m and 40 mm of
    // height give 34.
    if (codigo == 0) e.nivel_inicio_alma = 100.0 * yo + vd / 10.0;
    if (chapa_colgada_canto(codigo)) e.nivel_fin_alma = 100.0 * yo;
    if (codigo == 6) {
      // The test precedes the insertion, so four stiffeners pass and the fifth halts.
      if (static_cast<int>(e.rigidizadores.size()) == kMaxRigidizadoresSeccion)
        detiene_con_mensaje("Más de 4 rigidizadores longitudinales en sección " +
                            std::to_string(p));
      e.rigidizadores.push_back(100.0 * yo);
    }
  }
}

// Appends the rows of one section to lineas without clearing it. The first number of a row tells
// its kind: 1 top slab, 2 plate, 3 reinforcement layer, 4 bottom slab. Abscissas are measured from
// the first station, so the chainage may start at any value.
void lineas_seccion_mixta_bj(DatosSeccionesMixtasBJ& d, int p, LadoSeccionBJ lado, bool esELS,
                             EstadoSeccionMixtaBJ& e, std::vector<std::string>& lineas) {
  const TablaReplanteo& tabla = d.replanteo;
  const double x = pk(tabla, p) - pk(tabla, 1);
  const double s = tabla[p][kReplanteoSeparacion];

  const int ks = busca_definicion_lado_bj(d.vanos, d.divisiones, d.inicios_losa, d.finales_losa, x,
                                          lado);
  // Outside ELS the full width counts. In ELS a section without a top slab leaves beta as the
  // previous section set it, and the bottom slab below then uses that value.
  if (!esELS)
    e.beta = 1.0;
  else if (ks != 0)
    e.beta = beta_ancho_eficaz_estacion_bj(p, d.vanos, d.divisiones, tabla, d.tablero);

  // Top slab and its layers (the layers need the slab's parameters).
  if (ks != 0) {
    const DefinicionLosaSuperiorBJ& l = d.losa_superior.definiciones[ks];
    // The slab width of a girder is half the spacing plus the smaller overhang, and with three or
    // more girders no more than the spacing. Spacing 3 and overhangs of 2 and 2.5 give 3.5 for two
    // girders and 3 for three.
    double bt = std::min(s / 2.0 + d.tablero.VoladizoIzquierdo, s / 2.0 + d.tablero.VoladizoDerecho);
    if (d.tablero.NumeroVigas >= 3) bt = std::min(bt, s);
    // The lost width is halved because it is shared between both sides: beta = 0.8 and bt = 5
    // leave 4 effective and 0.5 on each side.
    e.ancho_no_eficaz = (1.0 - e.beta) * bt / 2.0;
    e.ancho_eficaz = e.beta * bt;
    const double m = 100.0 * s / 2.0;
    // The inner minimum stops both distances at zero when the haunch is wider than half the
    // spacing. With a spacing of 6, c = 0.3 and d = 0.5 they are 245 and 275 cm.
    lineas.push_back("1 " + mx(100.0 * e.ancho_eficaz, 7, 1) +
                     mx(m - std::min(m, 100.0 * l.c + 100.0 * l.d / 2.0), 7, 1) +
                     mx(m - std::min(m, 100.0 * l.d / 2.0), 7, 1) + mx(100.0 * l.d, 7, 1) +
                     mx(100.0 * l.a + 100.0 * l.b, 7, 1) +
                     mx(100.0 * l.a + 100.0 * l.b - 100.0 * l.e, 7, 1) + mx(100.0 * l.a, 7, 1) +
                     " 0.0 " + mx(100.0 * e.ancho_no_eficaz, 4, 1));
    for (int i = 1; i <= d.armadura_superior.num_capas && i <= kMaxCapasArmaduraBJ; ++i) {
      const int k = busca_definicion_lado_bj(d.vanos, d.divisiones, d.inicios_armadura_superior[i],
                                             d.finales_armadura_superior[i], x, lado);
      if (k == 0) continue;
      const DefinicionArmaduraBJ& a = d.armadura_superior.capas[i].definiciones[k];
      const double phi = a.diametro / 1000.0;
      // Area of one bar times the bars in the effective width, in cm2: 16 mm bars every 0.15 m
      // over 4 m give 53.62. The bar spacing must not be zero.
      const double area = phi * phi * (e.ancho_eficaz / a.separacion) * std::numbers::pi / 4.0 * 1e4;
      // A positive cover is the depth from the top face. Zero or a negative one is an offset from
      // a + b - e / 2: with a = 0.07, b = 0.20, e = 0.05 and a cover of -0.04 the level is 20.50
      // cm.
      const std::string nivel = a.recubrimiento > 0.0
                                    ? mx(100.0 * a.recubrimiento, 7, 1)
                                    : mx(100.0 * (l.a + l.b - l.e / 2.0 + a.recubrimiento), 7, 2);
      lineas.push_back("3 " + mx(area, 7, 2) + " 1.0 " + nivel);
    }
  }

  // Must run before the bottom slab, which takes its position from the lower web level set here.
  lineas_chapas_seccion_mixta_bj(d, p, x, lado, e, lineas);

  if (!d.losa_inferior.existe) return;
  const int kb = busca_definicion_lado_bj(d.vanos, d.divisiones, d.inicios_losa_inferior,
                                          d.finales_losa_inferior, x, lado);
  if (kb == 0) return;
  const double f = d.losa_inferior.definiciones[kb].f;
  const double bb = s / 2.0;
  // Overwrites the top slab's value, whose row is already written; the bottom slab uses the same
  // beta on half the spacing.
  e.ancho_no_eficaz = (1.0 - e.beta) * bb / 2.0;
  e.ancho_eficaz_inferior = e.beta * bb;
  const double lfin = e.nivel_fin_alma;
  // The slab stands on the bottom plate, so its top is one thickness above the end of the web: 246
  // cm and f = 0.30 give 216.
  lineas.push_back("4 " + mx(100.0 * e.ancho_eficaz_inferior, 7, 1) + mx(100.0 * s / 2.0, 7, 1) +
                   "    0.0" + "    0.0" + mx(100.0 * f, 7, 1) + mx(100.0 * f, 7, 1) +
                   mx(100.0 * f, 7, 1) + mx(lfin - 100.0 * f, 6, 1) +
                   mx(100.0 * e.ancho_no_eficaz, 5, 1));
  for (int i = 1; i <= d.armadura_inferior.num_capas && i <= kMaxCapasArmaduraBJ; ++i) {
    const int k = busca_definicion_lado_bj(d.vanos, d.divisiones, d.inicios_armadura_inferior[i],
                                           d.finales_armadura_inferior[i], x, lado);
    if (k == 0) continue;
    const DefinicionArmaduraBJ& a = d.armadura_inferior.capas[i].definiciones[k];
    const double phi = a.diametro / 1000.0;
    const double area =
        phi * phi * (e.ancho_eficaz_inferior / a.separacion) * std::numbers::pi / 4.0 * 1e4;
    // A positive cover runs down from the slab's top face, any other runs from its underside. With
    // the web ending at 246 and f = 0.30, a cover of 0.05 gives 221 and -0.05 gives 241.
    const double nivel = a.recubrimiento > 0.0 ? (lfin - 100.0 * f) + 100.0 * a.recubrimiento
                                               : 100.0 * a.recubrimiento + lfin;
    lineas.push_back("3 " + mx(area, 7, 2) + " 1.0 " + mx(nivel, 7, 1));
  }
}

void escribe_secciones_mixtas_bj(DatosSeccionesMixtasBJ& d, bool esELS) {
  const std::string ini = CarpetaProyecto + (esELS ? "SECINIEF.MIX" : "SECELUINI.MIX");
  const std::string fin = CarpetaProyecto + (esELS ? "SECFINEF.MIX" : "SECELUFIN.MIX");
  TArchivoTexto fi, ff;
  crea_archivo(fi, ini);
  if (!fi.abierto()) return;
  crea_archivo(ff, fin);
  if (!ff.abierto()) {
    // The first file has been created by now and remains without sections; it is only closed.
    fi.cierra();
    return;
  }
  const int D = d.divisiones;
  const int P = d.vanos * D + 1;
  // One state serves both files, and the loop alternates between them, so a value that a section
  // does not set comes from the section written just before, perhaps in the other file.
  EstadoSeccionMixtaBJ estado;
  std::vector<std::string> lineas;
  auto escribe = [&](TArchivoTexto& f, int p, LadoSeccionBJ lado, int m, bool cabeza) {
    lineas.clear();
    lineas_seccion_mixta_bj(d, p, lado, esELS, estado, lineas);
    if (cabeza) {
      f.escribe_linea();
      f.escribe_linea();
      // The first file opens a span at its first station and the second one station later, and
      // both get the same number: with D = 10, p = 11 and p = 12 both give span 2.
      f.escribe_linea("    VANO:" + entero_ancho(p / D + 1, 2));
      f.escribe_linea();
      f.escribe_linea();
    }
    f.escribe_linea("*SEC_MIX_" + std::to_string(m));
    // The row count goes ahead of the rows, which is why they are gathered in lineas first.
    f.escribe_linea(entero_ancho(static_cast<int>(lineas.size()), 2));
    for (const std::string& l : lineas) f.escribe_linea(l);
  };
  for (int p = 1; p <= P; ++p) {
    // Division m runs from station m to m + 1, so its start section and its end section carry the
    // same number in the two files. With 21 stations each file holds 20 sections; the last station
    // starts no division and the first ends none.
    if (p < P) escribe(fi, p, LadoSeccionBJ::Inicio, p, p % D == 1);
    if (p > 1) escribe(ff, p, LadoSeccionBJ::Fin, p - 1, p % D == 2);
  }
  ff.cierra();
  fi.cierra();
}

// Reads the whole job again on each call. To write both sets from one reading, load the data once
// and use the overload above, which also keeps the steel data already read.
void escribe_secciones_mixtas_bj(bool esELS) {
  auto d = lee_datos_secciones_mixtas_bj();
  escribe_secciones_mixtas_bj(*d, esELS);
}
