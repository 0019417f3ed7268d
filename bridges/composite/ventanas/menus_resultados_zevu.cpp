// The menus of the composite results window: the menu tree, the graphs of the post-process result
// files (slab cracking, construction phases, local plastification, the ultimate checks) and the
// section-analysis listings.

#include "bridges/composite/ventanas/menus_resultados_zevu.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "bridges/composite/comprobaciones/cortante_elu.hpp"
#include "bridges/composite/comprobaciones/datos_posproceso.hpp"
#include "bridges/composite/comprobaciones/flexion_elu.hpp"
#include "bridges/composite/comprobaciones/interaccion_elu.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/comprobaciones/tablas_tensiones.hpp"
#include "bridges/composite/dibujo_escala.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/ventanas/graficos_tablero_zevu.hpp"
#include "bridges/composite/ventanas/resultados_zevu.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "ventanas_comunes/mensajes_progreso.hpp"

namespace bridges::composite {

namespace {

// The unit of the stresses on screen. The first design wrote "(Kg/cm2)" for some graphs and
// "(Kg/cmý)" for others, the "²" of the old DOS code page read in the Windows one; both are
// kg/cm².
constexpr const char* kUnidadTensiones = "(kg/cm²)";

// The summed stress files and the phase listing are written by the stresses step of the
// post-process.
constexpr const char* kPasoTensionesZevu =
    ": lo escribe Posproceso > ELS > Plastificaciones locales";

// A result file that is not there, as the user reads its name, and the step that writes it.
std::string falta_resultado(const std::string& archivo) {
  // The step named at the end of the text is fixed, so this message fits files written by that
  // step and no others.
  return kNoSeEncuentraArchivoZevu + ruta_pantalla(archivo) + kPasoTensionesZevu;
}

// The number of points N, the upper bound of the loops here over the one-based point tables. With
// 3 spans of 20 bars there are 60 points, between the stations 0 and 60.
int puntos_grafico() { return NumeroVanos * DivisionesVano; }

// A title line of a graph, alignment 1 at x = −0.45·L (L the deck's length, the graphs' abscissa
// being in metres).
void escribe_titulo(const std::string& texto, double y, double rango_x, double rango_y) {
  // The results image hangs from the global window pointer, so without a window the title is
  // dropped silently.
  if (QVpZEVU2Res == nullptr) return;
  // The height and both ranges must come from the graph just drawn, and the text relies on the
  // origin offsets that graph left in DesplazamientoX and DesplazamientoY. A title written before
  // its graph would be placed with the previous scale. On a 100 m deck the text goes to x = −45,
  // just inside the window, whose left edge is −50.
  escribe_texto_escala(texto, 1, *QVpZEVU2Res->Image1,
                       -0.45 * estaciones_tablero_zevu().longitud(), y, rango_x, rango_y);
}

// The start-side and end-side values of every point of a two-row table, as two single arrays.
void separa_lados(const TTablaGraficoPuntos& t, TValoresGrafico& inicio, TValoresGrafico& fin) {
  // Positions beyond N are left as the caller had them. The band graph draws points 1 to N, so
  // they are not used.
  const int n = puntos_grafico();
  for (int i = 1; i <= n; ++i) {
    inicio[i] = t[i];
    // The end row lies kDesplazamientoFinGrafico places after the start row: with 1290, the end of
    // point 5 is read from position 1295. The same offset is applied in dibuja_tensiones_fase, so
    // a change in the table's layout touches both.
    fin[i] = t[i + kDesplazamientoFinGrafico];
  }
}

// The MIN and MAX tables of one summed stress file.
struct tablas_min_max {
  TTablaGraficoPuntos minimo, maximo;
};
// The MIN and MAX of the upper and the lower value of one summed stress file.
struct tablas_superior_inferior {
  TTablaGraficoPuntos minimo_superior, minimo_inferior, maximo_superior, maximo_inferior;
};

// The top slab's stresses of one fibre from a summed concrete file.
tablas_min_max lee_losa(const std::string& archivo, bool fibra_superior) {
  // The caller has to check that the file exists before coming here. Unlike lee_plastificacion,
  // this function has no message of its own for a missing file.
  tablas_min_max t;
  TArchivoTexto f;
  abre_lectura_zir(f, archivo);
  // Both readers take the same file and the same pair of tables, and the flag chooses which fibre
  // they are filled with.
  if (fibra_superior)
    lee_tensiones_losa_superior(f, t.minimo, t.maximo);
  else
    lee_tensiones_losa_superior_inf(f, t.minimo, t.maximo);
  f.cierra();
  return t;
}

// The band graph of the slab stresses at time 0 and at infinite time, MIN and MAX of each.
EscalaGraficoTablero dibuja_bandas_losa(const tablas_min_max& t0, const tablas_min_max& tinf,
                                        double fct, const std::string& t1, const std::string& t2,
                                        const std::string& unidad) {
  // The graph takes eight one-side arrays instead of two-row tables. In these names the digit is
  // the time (1 for zero, 2 for infinite), a is the MIN curve, b the MAX curve, and the last
  // letter tells the start side from the end side.
  TValoresGrafico a1i, a1f, b1i, b1f, a2i, a2f, b2i, b2f;
  separa_lados(t0.minimo, a1i, a1f);
  separa_lados(t0.maximo, b1i, b1f);
  separa_lados(tinf.minimo, a2i, a2f);
  separa_lados(tinf.maximo, b2i, b2f);
  // Each band runs between the MIN and the MAX of one time. The upper limit is fct and the lower
  // one 0, and a limit of 0 gets no line, so the tensile strength is the one limit drawn. The
  // window pointer is used here without a test: the callers make it first.
  return dibuja_grafico_bandas_tablero(a1i, a1f, b1i, b1f, a2i, a2f, b2i, b2f, fct, 0.0, t1, t2,
                                       unidad, true, *QVpZEVU2Res->Image1);
}

// The four "Losa Superior QP" items: the QP slab stresses of a model at time 0 and at infinite
// time, of the upper or the lower fibre.
void dibuja_fisuracion_qp(bool fisurado, bool fibra_superior) {
  if (QVpZEVU2Res == nullptr) return;
  // The band graph draws over whatever the image holds, so it is cleared here. As this comes
  // before the search for the files, a missing file leaves an empty image and not the previous
  // graph.
  borra_imagen_resultados();
  const std::string modelo = fisurado ? "F" : "N";
  // The names are built from the model letter and the time: the cracked model gives HMCPMYF0.RES
  // and HMCPMYFI.RES. The folder is joined with no separator, so CarpetaProyecto has to end with
  // its own.
  const std::string archivo0 = CarpetaProyecto + "HMCPMY" + modelo + "0.RES";
  const std::string archivo_inf = CarpetaProyecto + "HMCPMY" + modelo + "I.RES";
  // Both times are needed for the two bands, so one missing file is enough to draw nothing.
  if (!existe_archivo_zir(archivo0) || !existe_archivo_zir(archivo_inf)) {
    muestra_mensaje(kEstosDatosNoCalculadosZevu);
    return;
  }
  const tablas_min_max t0 = lee_losa(archivo0, fibra_superior);
  const tablas_min_max tinf = lee_losa(archivo_inf, fibra_superior);
  // The returned scale is kept because the titles below are placed with it.
  const EscalaGraficoTablero e =
      dibuja_bandas_losa(t0, tinf, resistencia_traccion_hormigon(FckHormigon), "sig_t0",
                         "sig_tinf.", kUnidadTensiones);
  // The legend is written in several colours through this same font, so the colour is set again
  // before the titles.
  QVpZEVU2Res->Image1->Canvas()->Font.Color = ui::clBlue;
  // The titles hang from the top of the value axis, one step apart. With a top of 40 and a step of
  // 10 they are at 45 and 35.
  escribe_titulo("FISURACION: TENSIONES EN LOSA SUPERIOR. COMBINACION: QP", e.tope + e.paso / 2,
                 e.rango_x, e.rango_y);
  escribe_titulo(fisurado ? "MODELO: Fisurado" : "MODELO:No fisurado", e.tope - e.paso / 2,
                 e.rango_x, e.rango_y);
}

// A summed stress file of a material: steel comparison stresses ("AE") or concrete stresses.
// A missing file is said and its tables stay at 0.
tablas_superior_inferior lee_plastificacion(const std::string& archivo,
                                            const std::string& material) {
  tablas_superior_inferior t;
  // The caller goes on after the message, so a graph with one file missing is still drawn, with
  // that file's curves lying on the zero axis.
  if (!existe_archivo_zir(archivo)) {
    muestra_mensaje(falta_resultado(archivo));
    return t;
  }
  TArchivoTexto f;
  abre_lectura_zir(f, archivo);
  // The material chooses the reader, and any text other than "AE" is read as concrete. Both
  // readers receive the tables in the same order: MIN upper, MIN lower, MAX upper, MAX lower.
  if (material == "AE")
    lee_tensiones_comparacion_acero(f, t.minimo_superior, t.minimo_inferior, t.maximo_superior,
                                    t.maximo_inferior);
  else
    lee_tensiones_hormigon_res(f, t.minimo_superior, t.minimo_inferior, t.maximo_superior,
                               t.maximo_inferior);
  f.cierra();
  return t;
}

// Draws the upper and lower stresses of one material, combination, model and time, from the MY
// file and the VZ file, as four bands against the limits ±datos.limite. The image is not cleared
// here because the four-band graph does it itself.
void dibuja_plastificacion(const std::string& combinacion, const std::string& material,
                           const datos_plastificacion& datos, bool fisurado, bool tiempo_cero,
                           const std::string& unidad) {
  if (QVpZEVU2Res == nullptr) return;
  const std::string base = CarpetaProyecto + material + combinacion;
  // The std::string around the first choice is needed: two plain text pointers cannot be added.
  // Steel, PP, cracked, time zero gives AEPPMYF0.RES and AEPPVZF0.RES.
  const std::string sufijo = std::string(fisurado ? "F" : "N") + (tiempo_cero ? "0" : "I") + ".RES";
  const tablas_superior_inferior my = lee_plastificacion(base + "MY" + sufijo, material);
  const tablas_superior_inferior vz = lee_plastificacion(base + "VZ" + sufijo, material);
  // The order of the tables fixes pen and legend: MY upper, MY lower, VZ upper, VZ lower, each as
  // a MIN and MAX pair. Exchanging two pairs would still compile and would put the wrong label on
  // a band.
  const EscalaGraficoTablero e = dibuja_grafico_cuatro_bandas(
      my.minimo_superior, my.maximo_superior, my.minimo_inferior, my.maximo_inferior,
      vz.minimo_superior, vz.maximo_superior, vz.minimo_inferior, vz.maximo_inferior, datos.limite,
      -datos.limite, datos.etiqueta_superior, datos.etiqueta_inferior, unidad, true,
      *QVpZEVU2Res->Image1);
  // The ranges must be taken from the returned scale. The four-band graph does not store them in
  // RangoEscalaX and RangoEscalaY, which may still hold those of an earlier graph.
  escribe_titulo("PLASTIFICACIONES LOCALES, TENSIONES EN " + datos.material + ".COMBINACION " +
                     combinacion,
                 e.tope + e.paso / 2, e.rango_x, e.rango_y);
  escribe_titulo(fisurado ? "MODELO:Fisurado" : "MODELO:No fisurado", e.tope - e.paso / 2,
                 e.rango_x, e.rango_y);
  // Third title line, two steps below the first. With a top of 4000 and a step of 1000 the three
  // lines are at 4500, 3500 and 2500.
  escribe_titulo(tiempo_cero ? "TIEMPO CERO" : "TIEMPO INFINITO", e.tope - 1.5 * e.paso, e.rango_x,
                 e.rango_y);
}

// A plastification item: its material and combination, then the graph of its model and time.
using GraficoPlastificacion = void (*)(const std::string&, const std::string&,
                                       const datos_plastificacion&);
void item_plastificacion(const std::string& material, const std::string& combinacion,
                         GraficoPlastificacion grafico) {
  // The order of the two texts changes here: the graph functions take the combination first, while
  // this function and prepara_plastificacion take the material first. Both are strings, so the
  // compiler does not notice an exchange.
  grafico(combinacion, material, prepara_plastificacion(material, combinacion));
}

// Each point's maximum and minimum of one component of an envelope side.
TExtremosPuntos extremos_envolvente(
    const TablaFija<esfuerzos_envolvente, 1, kMaxFilasEnvolvente>& e,
    double esfuerzos_envolvente::*componente) {
  TExtremosPuntos r;
  // Entries are filled for points 1 to N. An envelope holds two rows per point, one for the
  // maximum and one for the minimum, and the two fila functions give their positions.
  const int n = puntos_grafico();
  for (int k = 1; k <= n; ++k) {
    // The component is a pointer to a member, so the same loop serves My for bending and Vz for
    // shear.
    r[k].maximo = e[fila_max_envolvente(k)].*componente;
    r[k].minimo = e[fila_min_envolvente(k)].*componente;
  }
  return r;
}

// The interaction graph of one envelope: slots s (MIN) and s + 1 (MAX) of the start side and
// s + 6, s + 7 of the end side.
void dibuja_interaccion(int ranura, const std::string& titulo) {
  if (QVpZEVU2Res == nullptr) return;
  borra_imagen_resultados();
  // The listing is read before the loop below copies the zones and coefficients out of the global
  // tables.
  lee_listado_interaccion_elu();
  TZonasGrafico zmin_i, zmin_f, zmax_i, zmax_f;
  TValoresGrafico cmin_i, cmin_f, cmax_i, cmax_f;
  const int n = puntos_grafico();
  for (int k = 1; k <= n; ++k) {
    // Each of the twelve slots of a point belongs to one envelope, side and extreme. For shear
    // (slot 3) the start side takes 3 for MIN and 4 for MAX, and the end side 9 and 10.
    zmin_i[k] = ZonaInteraccion[k][ranura];
    zmax_i[k] = ZonaInteraccion[k][ranura + 1];
    zmin_f[k] = ZonaInteraccion[k][ranura + 6];
    zmax_f[k] = ZonaInteraccion[k][ranura + 7];
    cmin_i[k] = CoefInteraccion[k][ranura];
    cmax_i[k] = CoefInteraccion[k][ranura + 1];
    cmin_f[k] = CoefInteraccion[k][ranura + 6];
    cmax_f[k] = CoefInteraccion[k][ranura + 7];
  }
  // The graph wants the minimum envelope first and the start side before the end side. It writes
  // the title itself, so its returned scale is not needed.
  dibuja_grafico_interaccion_elu(zmin_i, zmin_f, zmax_i, zmax_f, cmin_i, cmin_f, cmax_i, cmax_f,
                                 titulo, *QVpZEVU2Res->Image1);
}

// Slots of the interaction lines of a side: torsion, shear, bending (MIN, then MAX).
constexpr int kRanuraTorsores = 1;
// These are the MIN slots of the start side, and dibuja_interaccion derives the other three by
// adding 1, 6 and 7. Bending therefore uses 5, 6, 11 and 12, the last slots of the tables.
constexpr int kRanuraCortantes = 3;
constexpr int kRanuraFlectores = 5;

}  // namespace

// ------------------------------------------------------------------------------------------------
// Menu tree

void TQVpZEVU2Res::crea_menus_resultados() {
  // The items are added straight to the main menu's root, and the order of the calls is the order
  // in which they are added. A second call would add the whole tree again.
  ui::MenuItem& raiz = MainMenu1->Items;
  // Adds one item under its parent and returns it, so that it can be the parent of further items.
  // Without an action the item gets an empty function, as the submenus do.
  auto item = [](ui::MenuItem* padre, const char* nombre, const char* texto,
                 std::function<void()> accion = {}) {
    ui::MenuItem* m = padre->Add(nombre, texto);
    m->OnClick = std::move(accion);
    return m;
  };

  ui::MenuItem* fisuracion = item(&raiz, "Fisuracin1", "Fisuración");
  ui::MenuItem* losa = item(fisuracion, "LosaSuperiorQP1", "Losa Superior QP");
  item(losa, "ModeloNofisurado1", "No fisurado (t0 y tinf) fibra-sup",
       [this] { ModeloNofisurado1Click(); });
  item(losa, "Nofisuradot0ytinffibrasup1", "No fisurado (t0 y tinf) fibra-inf",
       [this] { Nofisuradot0ytinffibrasup1Click(); });
  item(losa, "ModeloFisurado1", "Fisurado (t0 y t inf) fibra_sup",
       [this] { ModeloFisurado1Click(); });
  item(losa, "Fisuradot0ytinffibrainf1", "Fisurado (t0 y t inf) fibra-inf",
       [this] { Fisuradot0ytinffibrainf1Click(); });

  item(&raiz, "ensionesPC1", "Tensiones PC", [this] { ensionesPC1Click(); });

  ui::MenuItem* els = item(&raiz, "ELS1", "ELS");
  // The four plastification menus, each with its cracked and uncracked graphs at both times.
  struct ItemsPlastificacion {
    const char* nombre;
    const char* texto;
    // The positions of nombres, acciones and textos_plastificacion go together: cracked at time
    // zero, cracked at infinite time, uncracked at time zero, uncracked at infinite time. A change
    // of order in one of them must be made in all three.
    const char* nombres[4];
    void (TQVpZEVU2Res::*acciones[4])();
  };
  const ItemsPlastificacion plastificaciones[4] = {
      {"PlastificacionesLocalesPP1",
       "Plastificaciones Locales PP",
       {"SecFist01", "SecFisTinf1", "SecNOFist01", "SecNOFisTinf1"},
       {&TQVpZEVU2Res::SecFist01Click, &TQVpZEVU2Res::SecFisTinf1Click,
        &TQVpZEVU2Res::SecNOFist01Click, &TQVpZEVU2Res::SecNOFisTinf1Click}},
      {"PlasfificacioneslocalesFRQ1",
       "Plasfificaciones locales FRQ",
       {"SecFist02", "SecFistinf2", "SecNOFist02", "SecNOFisTinf2"},
       {&TQVpZEVU2Res::SecFist02Click, &TQVpZEVU2Res::SecFistinf2Click,
        &TQVpZEVU2Res::SecNOFist02Click, &TQVpZEVU2Res::SecNOFisTinf2Click}},
      {"ensionesHormQP1",
       "Tensiones Horm. QP",
       {"SecFist03", "SecFisTinf3", "SecNofist03", "SecNofisTinf3"},
       {&TQVpZEVU2Res::SecFist03Click, &TQVpZEVU2Res::SecFisTinf3Click,
        &TQVpZEVU2Res::SecNofist03Click, &TQVpZEVU2Res::SecNofisTinf3Click}},
      {"ensionesHormFRQ1",
       "Tensiones Horm. FRQ",
       {"SeFist01", "SecFistinf4", "SecNOFist04", "SecNOFistinf4"},
       {&TQVpZEVU2Res::SeFist01Click, &TQVpZEVU2Res::SecFistinf4Click,
        &TQVpZEVU2Res::SecNOFist04Click, &TQVpZEVU2Res::SecNOFistinf4Click}},
  };
  const char* const textos_plastificacion[4] = {"Sec. Fis. t0", "Sec. Fis. tinf",
                                                "Sec. NO Fis. t0", "Sec. NO Fis. tinf"};
  for (const ItemsPlastificacion& p : plastificaciones) {
    ui::MenuItem* menu = item(els, p.nombre, p.texto);
    for (int k = 0; k < 4; ++k) {
      // The member pointer is copied out of the table and captured by value. The table is local to
      // this function, so a reference to it would be dead by the time the user picks the item.
      auto accion = p.acciones[k];
      item(menu, p.nombres[k], textos_plastificacion[k], [this, accion] { (this->*accion)(); });
    }
  }
  ui::MenuItem* fisuracion_qp = item(els, "FisuracinQP1", "Fisuración QP");
  item(fisuracion_qp, "ModFisurado1", "Mod. Fisurado", [this] { ModFisurado1Click(); });
  item(fisuracion_qp, "ModeloNofisurado2", "Modelo NO fisurado",
       [this] { ModeloNofisurado2Click(); });
  ui::MenuItem* fisuracion_frq = item(els, "FisuracinFRQ1", "Fisuración FRQ");
  item(fisuracion_frq, "ModeloFisurado2", "Modelo Fisurado");
  item(fisuracion_frq, "ModeloNoFisurado3", "Modelo No Fisurado");

  ui::MenuItem* elu = item(&raiz, "ELU1", "ELU");
  ui::MenuItem* flexion = item(elu, "Flexin1", "Flexión");
  item(flexion, "SeccinMetlica1", "Sección Metálica", [this] { SeccinMetlica1Click(); });
  item(flexion, "SeccinMixta1", "Sección Mixta", [this] { SeccinMixta1Click(); });
  item(elu, "Cortante1", "Cortante", [this] { Cortante1Click(); });
  ui::MenuItem* interaccion = item(elu, "Interaccin1", "Interacción");
  item(interaccion, "EnvFlectores1", "Env. Flectores", [this] { EnvFlectores1Click(); });
  item(interaccion, "EnvCortantes1", "Env. Cortantes", [this] { EnvCortantes1Click(); });
  item(interaccion, "EnvTorsores1", "Env. Torsores", [this] { EnvTorsores1Click(); });

  ui::MenuItem* seccional = item(&raiz, "AnlisisSeccional1", "Análisis Seccional");
  item(seccional, "Mcurv1", "M-curv", [this] { Mcurv1Click(); });
  ui::MenuItem* diagrama = item(seccional, "DiagramaNM1", "Diagrama NM");
  item(diagrama, "SeccinBruta1", "Sección Bruta", [this] { SeccinBruta1Click(); });
  item(diagrama, "SeccinFisurada1", "Sección Fisurada", [this] { SeccinFisurada1Click(); });
}

// ------------------------------------------------------------------------------------------------
// Slab cracking

void TQVpZEVU2Res::ModeloNofisurado1Click() { dibuja_fisuracion_qp(false, true); }
// The name ends in "sup", but this handler draws the lower fibre, as its menu text says.
void TQVpZEVU2Res::Nofisuradot0ytinffibrasup1Click() { dibuja_fisuracion_qp(false, false); }
void TQVpZEVU2Res::ModeloFisurado1Click() { dibuja_fisuracion_qp(true, true); }
void TQVpZEVU2Res::Fisuradot0ytinffibrainf1Click() { dibuja_fisuracion_qp(true, false); }

// These two items go through dibuja_fisuracion_losa, which draws the upper fibre alone, and not
// through dibuja_fisuracion_qp.
void TQVpZEVU2Res::ModFisurado1Click() { dibuja_fisuracion_losa("F"); }
void TQVpZEVU2Res::ModeloNofisurado2Click() { dibuja_fisuracion_losa("N"); }

void dibuja_fisuracion_losa(const std::string& letra) {
  if (QVpZEVU2Res == nullptr) return;
  // The letter goes into the file names and the title in capitals, so "f" and "F" ask for the same
  // files.
  const std::string modelo = mayusculas(letra);
  // Computed once because both combinations are drawn against the same tensile strength.
  const double fct = resistencia_traccion_hormigon(FckHormigon);
  // Combination PP: the uncracked model's files, whatever the model asked.
  const std::string pp0 = CarpetaProyecto + "HMPPMYN0.RES";
  const std::string pp_inf = CarpetaProyecto + "HMPPMYNI.RES";
  // Missing PP files do not end the function: after the message it still tries the QP combination.
  if (!existe_archivo_zir(pp0) || !existe_archivo_zir(pp_inf)) {
    muestra_mensaje(kDatosNoCalculadosZevu);
  } else {
    const EscalaGraficoTablero e = dibuja_bandas_losa(lee_losa(pp0, true), lee_losa(pp_inf, true),
                                                      fct, "s_t0", "stinf.", kUnidadTensiones);
    escribe_titulo("FISURACION: TENSIONES EN LOSA SUPERIOR. COMBINACION: PP", e.tope + e.paso / 2,
                   e.rango_x, e.rango_y);
    escribe_titulo("MODELO: " + modelo, e.tope - e.paso / 2, e.rango_x, e.rango_y);
  }
  // Combination QP of the model, over the same image.
  const std::string qp0 = CarpetaProyecto + "HMCPMY" + modelo + "0.RES";
  const std::string qp_inf = CarpetaProyecto + "HMCPMY" + modelo + "I.RES";
  if (!existe_archivo_zir(qp0) || !existe_archivo_zir(qp_inf)) {
    // The message names both files, since the test does not tell which of them is missing. Any PP
    // graph already drawn stays on the image.
    muestra_mensaje("No se encuentra uno de los siguientes archivos: " + ruta_pantalla(qp0) +
                    " o " + ruta_pantalla(qp_inf) + kPasoTensionesZevu);
    return;
  }
  const EscalaGraficoTablero e = dibuja_bandas_losa(lee_losa(qp0, true), lee_losa(qp_inf, true),
                                                    fct, "s_t0", "s_tinf.", kUnidadTensiones);
  // These titles use the scale returned by the QP graph. Its top and step depend on the QP
  // stresses and can differ from those of the PP graph.
  escribe_titulo("FISURACION: TENSIONES EN LOSA SUPERIOR. COMBINACION: QP", e.tope + e.paso / 2,
                 e.rango_x, e.rango_y);
  escribe_titulo("MODELO: " + modelo, e.tope - e.paso / 2, e.rango_x, e.rango_y);
}

// ------------------------------------------------------------------------------------------------
// Construction phases

// The phase graph's axes, ticks and limit labels are white: it is drawn on a black image.
void TQVpZEVU2Res::ensionesPC1Click() {
  // The image is darkened before the file is looked for, so a missing file leaves it dark and
  // empty. The white axes would not show on a light image.
  oscurece_imagen_resultados();
  const std::string archivo = CarpetaProyecto + NombreObra + "PC.RES";
  if (!existe_archivo_zir(archivo)) {
    // Without the file there is nothing to draw; opening it would only end the request. (The
    // wording without the file's name went to escribe_aviso, which shows nothing.)
    muestra_mensaje(falta_resultado(archivo));
    return;
  }
  // One yield stress serves all the phases, as the limit at +fy and at −fy.
  const double fy = FyAcero;
  for (int k = 1; k <= NumFasesPC; ++k) {
    // From the second phase on, the message is raised while the previous phase's graph is still on
    // the image, and the image is darkened afterwards. The other order would wipe that graph
    // before the message.
    if (k > 1) {
      muestra_mensaje(kIntroProximaFaseZevu);
      oscurece_imagen_resultados();
    }
    TArchivoTexto f;
    // The file is opened again for every phase, so each reading starts from its beginning and
    // finds phase k by its number, without depending on where the previous one stopped.
    abre_lectura_zir(f, archivo);
    escribe_mensaje_estado("Leyendo...", *StatusBar1);
    TTablaGraficoPuntos superior, inferior;
    lee_tensiones_fase_pc(k, f, superior, inferior);
    f.cierra();
    // The title below needs this scale, which comes back with the ranges of this phase's window.
    const escala_tensiones_fase e =
        dibuja_tensiones_fase(superior, inferior, fy, "s_co", kUnidadTensiones, NombreFase[k], true);
    escribe_titulo("PLASTIFICACIONES LOCALES: " + NombreFase[k], e.tope + e.paso / 2, e.rango_x,
                   e.rango_y);
  }
}

// Draws the upper and lower stresses of one phase along the deck with white axes. It fixes the
// scale first, then draws the axes, the legends, the limits and the curves, and returns the scale
// for the title. It does not darken the image, which is left to the caller.
escala_tensiones_fase dibuja_tensiones_fase(const TTablaGraficoPuntos& superior,
                                            const TTablaGraficoPuntos& inferior, double fy,
                                            const std::string& raiz, const std::string& unidad,
                                            const std::string& nombre_fase, bool con_limites) {
  (void)nombre_fase;  // the caller writes it in the title
  // Without a results window the scale goes back with its default values and nothing is drawn.
  escala_tensiones_fase e;
  if (QVpZEVU2Res == nullptr) return e;
  EjesTablero g(*QVpZEVU2Res->Image1, estaciones_tablero_zevu());
  const int n = g.barras();
  // The four series as functions of the point: s1 and s2 are the start and end of the upper fibre,
  // s3 and s4 those of the lower one.
  auto s1 = [&](int i) { return superior[i]; };
  auto s2 = [&](int i) { return superior[i + kDesplazamientoFinGrafico]; };
  auto s3 = [&](int i) { return inferior[i]; };
  auto s4 = [&](int i) { return inferior[i + kDesplazamientoFinGrafico]; };

  // Starting from 0 keeps the zero axis inside the chart even when all the stresses have the same
  // sign.
  double maximo = 0.0, minimo = 0.0;
  for (int i = 1; i <= n; ++i)
    for (double v : {s1(i), s2(i), s3(i), s4(i)}) {
      maximo = std::max(maximo, v);
      minimo = std::min(minimo, v);
    }
  // The extremes are widened until both limit lines fit. With fy = 3550 and stresses from −4000 to
  // 1200, the maximum becomes 3550 and the minimum stays at −4000. fy is expected as a positive
  // magnitude.
  if (con_limites) {
    if (maximo < fy) maximo = fy;
    if (std::fabs(minimo) < fy) minimo = -fy;
  }
  // The scale has to be fixed before anything is drawn, because every later coordinate is in model
  // units.
  g.fija_escala(maximo, minimo);
  // The offsets are left in the globals for the titles the caller writes afterwards through
  // escribe_titulo.
  DesplazamientoX = g.desplazamiento_x();
  DesplazamientoY = g.desplazamiento_y();
  e.rango_x = g.rango_x();
  e.rango_y = g.rango_y();
  const double l = g.longitud(), u = g.u();

  // Axes in white with a solid sky-blue grid; labels without decimals unless fy is exactly 1.
  EstiloEjesTablero estilo;
  estilo.color_ejes = ui::clWhite;
  estilo.estilo_rejilla = ui::EstiloPluma::psSolid;
  estilo.decimales = fy == 1.0 ? (con_limites ? 2 : 4) : 0;
  estilo.titulo_valores = "Tensión " + unidad;
  g.dibuja_ejes(estilo);

  // Legends (their texts keep the font's colour).
  const double total = static_cast<double>(g.kmax() + g.kmin());
  const double paso = g.paso();
  fija_color_lapiz(ui::clGreen);
  g.texto(raiz + "sup", 1, -0.45 * l, (total * 1.1 / 2 - g.kmin()) * paso);
  fija_color_lapiz(ui::clRed);
  g.texto(raiz + "inf", 1, -0.45 * l, (total / 2 - g.kmin()) * paso);
  g.texto(unidad, 1, -0.45 * l, (total * 0.9 / 2 - g.kmin()) * paso);

  if (con_limites) {
    fija_color_lapiz(ui::clFuchsia);
    g.linea(0, fy, l, fy);
    g.linea(0, -fy, l, -fy);
    // When fy is exactly 1 the two limit lines are drawn without stub or value.
    if (fy != 1.0) {
      fija_color_lapiz(ui::clWhite);
      for (double lim : {fy, -fy}) {
        g.linea(l, lim, l + 0.5 * u, lim);
        // The value is written with 2 decimals in 8 characters, the full width of −3550.00.
        g.texto(formatea_fijo(lim, 2, 8), 1, l + 0.7 * u, lim);
      }
    }
  }

  // Upper fibre green, lower fibre red dotted, each joined to the next point's start.
  auto curva = [&](auto inicio, auto fin) {
    // Each point gives a line from station i − 1 to station i. At station i an upright line then
    // joins its end value to the start value of the next point, which shows any jump there. The
    // last point has no next one, so 3 points give 3 lines and 2 joins.
    for (int i = 1; i <= n; ++i) {
      g.linea(g.x(i - 1), inicio(i), g.x(i), fin(i));
      if (i < n) g.linea(g.x(i), fin(i), g.x(i), inicio(i + 1));
    }
  };
  fija_color_lapiz(ui::clGreen);
  fija_estilo_lapiz(ui::EstiloPluma::psSolid, 1);
  curva(s1, s2);
  fija_color_lapiz(ui::clRed);
  fija_estilo_lapiz(ui::EstiloPluma::psDot, 1);
  curva(s3, s4);
  // The pen is left white, solid and 1 wide, so the dotted red of the lower fibre does not carry
  // over to what is drawn next.
  fija_color_lapiz(ui::clWhite);
  fija_estilo_lapiz(ui::EstiloPluma::psSolid, 1);

  e.tope = g.tope();
  e.paso = paso;
  return e;
}

// ------------------------------------------------------------------------------------------------
// Local plastification

datos_plastificacion prepara_plastificacion(const std::string& material,
                                            const std::string& combinacion) {
  datos_plastificacion d;
  // Any combination other than "PP" takes the lower of the two factors, and any material other
  // than "AE" is treated as concrete.
  const bool pp = combinacion == "PP";
  if (material == "AE") {
    d.limite = (pp ? 0.9 : 0.75) * FyAcero;
    d.etiqueta_superior = "s_co_sup";
    d.etiqueta_inferior = "s_co_inf";
    d.material = "ACERO";
  } else {
    // With FckHormigon = 350 the limit is 218.75 for PP and 175 for the others. The caller draws
    // it on both sides of zero.
    d.limite = (pp ? 0.625 : 0.5) * FckHormigon;
    d.etiqueta_superior = "s_sup";
    d.etiqueta_inferior = "s_inf";
    d.material = "HORMIGON";
  }
  return d;
}

// This function and the three after it fix the model and the time, cracked or not and zero or
// infinite. They share the signature of GraficoPlastificacion so that an item can pass them as a
// pointer.
void dibuja_plastificacion_fisurado_t0(const std::string& combinacion, const std::string& material,
                                       const datos_plastificacion& datos) {
  dibuja_plastificacion(combinacion, material, datos, true, true, kUnidadTensiones);
}
void dibuja_plastificacion_fisurado_tinf(const std::string& combinacion,
                                         const std::string& material,
                                         const datos_plastificacion& datos) {
  dibuja_plastificacion(combinacion, material, datos, true, false, kUnidadTensiones);
}
void dibuja_plastificacion_no_fisurado_t0(const std::string& combinacion,
                                          const std::string& material,
                                          const datos_plastificacion& datos) {
  dibuja_plastificacion(combinacion, material, datos, false, true, kUnidadTensiones);
}
void dibuja_plastificacion_no_fisurado_tinf(const std::string& combinacion,
                                            const std::string& material,
                                            const datos_plastificacion& datos) {
  dibuja_plastificacion(combinacion, material, datos, false, false, kUnidadTensiones);
}

// The steel items with PP take 0.9·FyAcero as their limit.
void TQVpZEVU2Res::SecFist01Click() {
  item_plastificacion("AE", "PP", dibuja_plastificacion_fisurado_t0);
}
void TQVpZEVU2Res::SecFisTinf1Click() {
  item_plastificacion("AE", "PP", dibuja_plastificacion_fisurado_tinf);
}
void TQVpZEVU2Res::SecNOFist01Click() {
  item_plastificacion("AE", "PP", dibuja_plastificacion_no_fisurado_t0);
}
// This item carries the uncracked graph at infinite time itself (the first design gave it the unit
// text of the cracked ones).
void TQVpZEVU2Res::SecNOFisTinf1Click() {
  dibuja_plastificacion("PP", "AE", prepara_plastificacion("AE", "PP"), false, false, kUnidadTensiones);
}
// The steel items with FR: the limit falls to 0.75·FyAcero and the files begin with AEFR.
void TQVpZEVU2Res::SecFist02Click() {
  item_plastificacion("AE", "FR", dibuja_plastificacion_fisurado_t0);
}
void TQVpZEVU2Res::SecFistinf2Click() {
  item_plastificacion("AE", "FR", dibuja_plastificacion_fisurado_tinf);
}
void TQVpZEVU2Res::SecNOFist02Click() {
  item_plastificacion("AE", "FR", dibuja_plastificacion_no_fisurado_t0);
}
void TQVpZEVU2Res::SecNOFisTinf2Click() {
  item_plastificacion("AE", "FR", dibuja_plastificacion_no_fisurado_tinf);
}
void TQVpZEVU2Res::SecFist03Click() {
  item_plastificacion("HM", "PP", dibuja_plastificacion_fisurado_t0);
}
void TQVpZEVU2Res::SecFisTinf3Click() {
  item_plastificacion("HM", "PP", dibuja_plastificacion_fisurado_tinf);
}
void TQVpZEVU2Res::SecNofist03Click() {
  item_plastificacion("HM", "PP", dibuja_plastificacion_no_fisurado_t0);
}
void TQVpZEVU2Res::SecNofisTinf3Click() {
  item_plastificacion("HM", "PP", dibuja_plastificacion_no_fisurado_tinf);
}
void TQVpZEVU2Res::SeFist01Click() {
  item_plastificacion("HM", "FR", dibuja_plastificacion_fisurado_t0);
}
void TQVpZEVU2Res::SecFistinf4Click() {
  item_plastificacion("HM", "FR", dibuja_plastificacion_fisurado_tinf);
}
void TQVpZEVU2Res::SecNOFist04Click() {
  item_plastificacion("HM", "FR", dibuja_plastificacion_no_fisurado_t0);
}
void TQVpZEVU2Res::SecNOFistinf4Click() {
  item_plastificacion("HM", "FR", dibuja_plastificacion_no_fisurado_tinf);
}

// ------------------------------------------------------------------------------------------------
// Ultimate checks

void TQVpZEVU2Res::SeccinMetlica1Click() {
  // The image is cleared before the reading, so if the listing cannot be read no old graph stays
  // under the new request. The ultimate graphs write their own titles, which is why none is added
  // here.
  borra_imagen_resultados();
  lee_listado_flexion_elu();
  dibuja_grafico_flexion_metalica_elu(MomentoMetalico, MrdMetalPos, MrdMetalNeg, *Image1);
}

void TQVpZEVU2Res::SeccinMixta1Click() {
  borra_imagen_resultados();
  lee_listado_flexion_elu();
  // "Der" is the start side of a point and "Izq" its end side, so they are passed in that order.
  // Exchanging them would reverse the values within every bar.
  dibuja_grafico_flexion_mixta_elu(extremos_envolvente(EnvolventeDer, &esfuerzos_envolvente::My),
                                   extremos_envolvente(EnvolventeIzq, &esfuerzos_envolvente::My),
                                   MrdMixtaPos, MrdMixtaNeg, *Image1);
}

void TQVpZEVU2Res::Cortante1Click() {
  borra_imagen_resultados();
  lee_listado_cortante_elu();
  // Built as the composite bending, with Vz in place of My. The resistance is passed once, and the
  // graph draws its negative as well.
  dibuja_grafico_cortante_elu(extremos_envolvente(EnvolventeDer, &esfuerzos_envolvente::Vz),
                              extremos_envolvente(EnvolventeIzq, &esfuerzos_envolvente::Vz),
                              VrdAlma, *Image1);
}

void TQVpZEVU2Res::EnvFlectores1Click() {
  dibuja_interaccion(kRanuraFlectores, kTituloInteraccionFlectores);
}
void TQVpZEVU2Res::EnvCortantes1Click() {
  dibuja_interaccion(kRanuraCortantes, kTituloInteraccionCortantes);
}
void TQVpZEVU2Res::EnvTorsores1Click() {
  dibuja_interaccion(kRanuraTorsores, kTituloInteraccionTorsores);
}

// ------------------------------------------------------------------------------------------------
// Section analysis listings (a missing one is said and the box keeps its text)

void TQVpZEVU2Res::Mcurv1Click() {
  // The two listings go to different boxes, so with one file missing the other can still be shown.
  carga_archivo_memo(BaseObra + ".MC", *Memo1);
  carga_archivo_memo(BaseObra + ".MCV", *RichEdit1);
}

// This listing, the cracked one and the .MCV listing share RichEdit1, while Memo1 is used by the
// .MC listing alone.
void TQVpZEVU2Res::SeccinBruta1Click() { carga_archivo_memo(BaseObra + ".MNB", *RichEdit1); }

void TQVpZEVU2Res::SeccinFisurada1Click() { carga_archivo_memo(BaseObra + ".MNF", *RichEdit1); }

}  // namespace bridges::composite
