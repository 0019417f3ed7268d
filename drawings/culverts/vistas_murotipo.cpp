// The views of a panel entry: front view, the two side views, the sections E and the plan with
// the span's elevation and panel point file. Every view computes its numbered points first,
// stores them in its outline record and then draws the lines between them, so the record always
// holds what was drawn.
#include "drawings/culverts/vistas_murotipo.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/numeros.hpp"
#include "drawings/culverts/lectura_murotipo.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/cotas_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/simbolos_dxf.hpp"

namespace {

constexpr const char* kCapaContorno = "CONTORNO";
constexpr const char* kCapaOculto = "CONTORNO OCULTO";
constexpr const char* kCapaEjes = "EJES";
constexpr const char* kCapaNotas = "NOTAS";
constexpr const char* kNotaCentimetros = "(NOTA:TODAS LAS COTAS ESTAN EN CENTIMETROS).";
constexpr const char* kNotaMetros = "(NOTA:TODAS LAS COTAS ESTAN EN METROS).";

// Points are one-based in the views: slot 0 stays empty so that an index equals the point's number
// on the drawing. The sections E are the exception and start at 0. y grows upwards, so going down
// subtracts.
struct PuntoVista {
  double x = 0.0;
  double y = 0.0;
};

// The logical layer of the entities being written. The writers replace the record's layer by
// the DXF name it maps to, so it is set again before every entity.
std::string CapaVistaMurotipo = kCapaContorno;

// Sets the remembered layer together with the record's, and the colour. Callers that want a new
// layer but the same colour pass AtributosDXF.Entero2 back in.
void fija_capa_vista(const std::string& capa, int color) {
  CapaVistaMurotipo = capa;
  AtributosDXF.Capa = capa;
  AtributosDXF.Entero2 = color;
}

void fija_color_vista(int color) { AtributosDXF.Entero2 = color; }

// Restores the layer but not the colour: a line takes whatever colour was set last, also one left
// behind by a text. The drawing is flat, hence both z values at 0.
void linea_vista(TArchivoTexto& f, double x1, double y1, double x2, double y2) {
  AtributosDXF.Capa = CapaVistaMurotipo;
  escribe_linea_dxf(f, AtributosDXF, x1, y1, 0.0, x2, y2, 0.0);
}

void linea_vista(TArchivoTexto& f, const PuntoVista& a, const PuntoVista& b) {
  linea_vista(f, a.x, a.y, b.x, b.y);
}

// Leaves its colour and text height in the shared record, so the colour has to be set again before
// drawing more outline.
void texto_vista(TArchivoTexto& f, const std::string& texto, int color, double altura, double x,
                 double y) {
  AtributosDXF.Capa = CapaVistaMurotipo;
  AtributosDXF.Entero2 = color;
  AtributosDXF.AlturaTexto = altura;
  escribe_texto_dxf(f, texto, AtributosDXF, x, y);
}

// A quotient that counts only when its slope is not zero.
double cociente_si(double numerador, double pendiente) {
  // A slope is height over horizontal run, and 0 stands for a vertical edge. A height of 0.30 with
  // slope 10 gives a run of 0.03; with slope 0 the run is 0 instead of a division by zero.
  return pendiente != 0.0 ? numerador / pendiente : 0.0;
}

// Height of the top stirrup level.
double altura_cerco_superior(const geometria_panel_prefabricado& g) {
  // Measured from the panel's base, with the mean of the two end heights. H1 = 3.0, H2 = 2.6, R1 =
  // 0.2 and H4 = 0.1 give 2.8 - 0.2 - 0.1 = 2.5.
  return (g.H1 + g.H2) / 2.0 - g.R1 - g.H4;
}

// Copies from slot 1 to the end of the vector, so numbers a view leaves unassigned are stored as
// 0,0 and replace what the record held there. at() throws if the record is too short for the
// highest number.
void guarda_puntos(ContornoVistaMurotipo& contorno, const std::vector<PuntoVista>& p,
                   int desplazamiento = 0) {
  for (std::size_t i = 1; i < p.size(); ++i) {
    contorno.x.at(i + desplazamiento) = p[i].x;
    contorno.y.at(i + desplazamiento) = p[i].y;
  }
}

// An empty folder gives the bare name, without a leading separator that would turn it into a path
// from the root.
std::string une_carpeta_vista(const std::string& carpeta, const std::string& nombre) {
  if (carpeta.empty() || carpeta.back() == '\\' || carpeta.back() == '/') return carpeta + nombre;
  return carpeta + "\\" + nombre;
}

// A panel-type file name as given (a full path) or inside the drawing folder.
std::string ruta_tipo_vista(const std::string& archivo_tipo) {
  // Full means starting with a slash of either kind or having a colon as second character, as in a
  // drive letter. The size checks come first, so an empty or one-letter name is never indexed out
  // of range.
  const bool completa =
      (!archivo_tipo.empty() && (archivo_tipo[0] == '\\' || archivo_tipo[0] == '/')) ||
      (archivo_tipo.size() > 1 && archivo_tipo[1] == ':');
  return completa ? archivo_tipo : une_carpeta_vista(CarpetaTrabajoPlanos, archivo_tipo);
}

// The first two words of the panel-type file's first line; when the file does not open the
// warning is shown and the splitter's end markers stand for them.
std::string titulo_tipo_vista(const std::string& archivo_tipo) {
  // Stays empty when the file cannot be opened or has no lines. The splitter then runs on an empty
  // line, and in the second case no warning is shown.
  std::string linea;
  TArchivoTexto t;
  t.asigna(ruta_tipo_vista(archivo_tipo));
  if (t.abre_lectura()) {
    if (!t.fin_archivo()) linea = t.lee_linea();
    t.cierra();
  } else {
    muestra_error_ok("File access error; Asignando Archivo .tmf");
  }
  int n = 0;
  TCampos campos;
  separa_campos_linea_planos(linea, ' ', n, campos);
  return campos[1] + " " + campos[2];
}

std::string nota_unidades_vista() {
  return AjustesDXF.Marcada(1) ? kNotaCentimetros : kNotaMetros;
}

// The joint margins of panel m of entry j of span s: half the allowance at each end, none at the
// wall's free ends.
void calcula_resguardos_vista(geometria_panel_prefabricado& g,
                              const DATOS_CANT_MURO_PREFABRICADO& muros, int muro, int tramo,
                              int panel, int m) {
  // Walls, spans, entries and panels count from 1. With an allowance of 0.02 a panel gets 0.01 at
  // each end. The first panel of span 1 loses its start margin and the last panel of the last span
  // its end margin. The last panel of span 1 in a wall of two spans keeps its end margin, because
  // another panel follows it.
  const MURO_PREFABRICADO& w = muros.muros[muro];
  const MURO_PREFABRICADO_TIPO& t = w.tramos[tramo];
  const int cantidad = t.paneles[panel].cantidad;
  // Both margins are set afresh for each panel, since g is reused along the entry and would
  // otherwise carry a zero over from the panel before.
  g.resguardo_inicio = g.resguardo / 2.0;
  g.resguardo_fin = g.resguardo / 2.0;
  if (m == 1 && panel == 1 && tramo == 1) g.resguardo_inicio = 0.0;
  if (w.numero_tramos == 1 && t.numero_paneles == 1 && cantidad == 1) {
    g.resguardo_inicio = 0.0;
    g.resguardo_fin = 0.0;
  }
  if (w.numero_tramos == tramo && t.numero_paneles == panel && m == cantidad) g.resguardo_fin = 0.0;
}

// The points of the side view at x0 + desplazamiento. The view from the other face starts its
// back edge at H2 and its top at H1 and places the footing with cota_z1, cota_z2.
std::vector<PuntoVista> puntos_lateral(const geometria_panel_prefabricado& g, double x0, double y0,
                                       bool oculto) {
  // Forty slots for numbers 1 to 39; 17 to 30 are not assigned and stay at 0,0.
  std::vector<PuntoVista> p(40);
  // The two side views stand 30 and 60 to the right of the front view's origin, so the three do
  // not overlap.
  const double xp = x0 + (oculto ? 60.0 : 30.0);
  const double alt = altura_cerco_superior(g);
  // Horizontal run of the rib's sloping face P10-P11, which rises alt + R2 from its foot to the
  // top stirrup level. With alt = 2.5, R2 = 0.1 and P3 = 10 the run is 0.26.
  const double t = cociente_si(alt + g.R2, g.P3);
  const double z1 = oculto ? g.cota_z1 : g.Z1;
  const double z2 = oculto ? g.cota_z2 : g.Z2;
  p[1] = {xp, y0};
  p[2] = {xp, y0 - (oculto ? g.H2 : g.H1)};
  p[3] = {xp, p[2].y - g.HZ};
  p[4] = {xp + g.E, p[3].y};
  p[5] = {p[4].x, p[4].y + g.HZ - g.R2};
  // P6 is found by going back from the foot of the slope: B6 and B7 are taken off here and added
  // again in P8 and P10, which puts P10 exactly B5 + t beyond P5.
  p[6] = {p[5].x + g.B5 + t - g.B6 - g.B7, p[5].y};
  p[7] = {p[6].x, p[4].y};
  p[8] = {p[7].x + g.B6, p[4].y};
  p[9] = {p[8].x, p[5].y};
  p[10] = {p[9].x + g.B7, p[5].y};
  // P13, P12 and P11 are computed from the top down because each one takes its coordinates from
  // the one before. P11 ends up at the top stirrup level, measured from P2.
  p[13] = {xp + g.E, p[2].y + (g.H1 + g.H2) / 2.0 - g.R1};
  p[12] = {p[13].x + g.B5, p[13].y};
  p[11] = {p[12].x, p[12].y - g.H4};
  p[14] = {xp + g.E, y0};
  // The R2 that P5 lies below the panel's base is added back, so P15 stands the other end's height
  // above P2: H2 here, H1 in the view from the other face.
  p[15] = {p[5].x, p[5].y + (oculto ? g.H1 : g.H2) + g.R2};
  p[16] = {p[15].x - g.E, p[15].y};
  p[31] = {xp - z1, p[2].y};
  p[32] = {p[31].x, p[31].y - g.HZ};
  // P39 has to come before P33, which starts from it. The key is walked from its near top corner
  // down HD, across BD and up HD again, with the slopes P5 and P4 shifting its sides.
  p[39] = {p[2].x - g.Xt, p[32].y};
  p[33] = {p[39].x + cociente_si(g.HD, g.P5), p[32].y - g.HD};
  p[34] = {p[33].x + g.BD, p[33].y};
  p[35] = {p[34].x + cociente_si(g.HD, g.P4), p[34].y + g.HD};
  p[36] = {p[32].x + z1 + z2, p[32].y};
  p[37] = {p[36].x, p[31].y};
  // The point where the rib's sloping face crosses the top of the footing: from P10 up R2 and in
  // by the run that belongs to R2, so it lies on the line P10-P11.
  p[38] = {p[10].x - cociente_si(g.R2, g.P3), p[10].y + g.R2};
  return p;
}

// The footing of a side view, P31 round to P38.
void dibuja_zapata_lateral(TArchivoTexto& f, const std::vector<PuntoVista>& p) {
  // The outline stays open from P38 over P2 to P31. The callers close it themselves, because the
  // view from the other face needs the stretch under the panel on the hidden layer.
  linea_vista(f, p[31], p[32]);
  linea_vista(f, p[32], p[39]);
  linea_vista(f, p[39], p[33]);
  linea_vista(f, p[33], p[34]);
  linea_vista(f, p[34], p[35]);
  linea_vista(f, p[35], p[36]);
  linea_vista(f, p[36], p[37]);
  linea_vista(f, p[37], p[38]);
}

// The footing's cross-section beside an end of the elevation, from its top corner f1, numbered
// as the footing of the side view: 31 top and 32 bottom of the near side, 39, 33, 34 and 35 the
// key's corners (top near, bottom near, bottom far, top far), 36 bottom and 37 top of the far
// side. Slots 38 and below stay unused.
std::vector<PuntoVista> puntos_seccion_zapata_alzado(const geometria_panel_prefabricado& g,
                                                     PuntoVista f1, double ancho,
                                                     double posicion_llave) {
  // ancho is the footing's whole width and posicion_llave the distance from its near side to the
  // key. The numbers match those of the side view, so a reader of the outline finds the same
  // corner under the same number.
  std::vector<PuntoVista> p(40);
  p[31] = f1;
  p[32] = {f1.x, f1.y - g.HZ};
  p[39] = {f1.x + posicion_llave, p[32].y};
  p[33] = {p[39].x + cociente_si(g.HD, g.P5), p[32].y - g.HD};
  p[34] = {p[33].x + g.BD, p[33].y};
  p[35] = {p[34].x + cociente_si(g.HD, g.P4), p[32].y};
  p[36] = {f1.x + ancho, p[32].y};
  p[37] = {p[36].x, f1.y};
  return p;
}

void dibuja_seccion_zapata_alzado(TArchivoTexto& f, const std::vector<PuntoVista>& p) {
  // The pairs are point numbers and form a closed loop from 31 back to 31, in the order of the
  // walk round the footing and its key.
  for (const auto& [a, b] : {std::pair{31, 32}, {32, 39}, {39, 33}, {33, 34}, {34, 35},
                             {35, 36}, {36, 37}, {37, 31}})
    linea_vista(f, p[a], p[b]);
}

// Title, scale and units note of the plan and the elevation, below `base`.
void titulos_planta_vista(TArchivoTexto& f, const std::string& titulo, PuntoVista base) {
  // Leaves the notes layer, colour 3 and the small text height set; whatever is drawn next must
  // choose its own layer and colour.
  fija_capa_vista(kCapaNotas, 4);
  texto_vista(f, titulo, 4, AlturaTexto4, base.x, base.y - 2.0);
  texto_vista(f, "ESCALA 1:50", 3, AlturaTexto3, base.x, base.y - 2.0 - 0.15 - AlturaTexto4);
  // With text heights 0.3 and 0.2 the three lines start 2.0, 2.45 and 2.70 below base.
  texto_vista(f, nota_unidades_vista(), 3, AlturaTexto3, base.x,
              base.y - 2.0 - 0.3 - AlturaTexto4 - AlturaTexto3 / 2.0);
}

std::string real_punto_vista(double v) { return formatea_fijo(v, 3, 5, Empate::AlPar); }

// The panels of every entry of the span in elevation, and the span's panel point file.
void dibuja_paneles_alzado(TArchivoTexto& f, const DATOS_CANT_MURO_PREFABRICADO& muros, int modo,
                           int tramo, int muro, PuntoVista e100, PuntoVista e101,
                           PuntoVista e104) {
  // Walks the entries from left to right with xs as the running left edge. Each panel is computed,
  // written to the point file and drawn in the same pass, so file and drawing share the same
  // coordinates.
  TArchivoTexto pf;
  pf.asigna(archivo_puntos_murotipo(muro, tramo));
  if (pf.crea()) {
    pf.escribe_linea(".");
  } else {
    muestra_error_ok("File access error; Asignando Archivo .tmP");
  }
  const MURO_PREFABRICADO_TIPO& t = muros.muros[muro].tramos[tramo];
  const double yb = e100.y;
  const double yt = e101.y;
  // xs moves on panel by panel, while fin_anterior stays at the start of the current entry so that
  // its length can be dimensioned at the end.
  double xs = e101.x;
  double fin_anterior = e101.x;
  for (int k = 1; k <= t.numero_paneles; ++k) {
    const PANEL_PREFABRICADO_TIPO& entrada = t.paneles[k];
    // Every entry is read from its own panel-type file into a local geometry, so the one belonging
    // to the caller's entry is not disturbed.
    geometria_panel_prefabricado g;
    lee_panel_tipo_murotipo(g, entrada.archivo_tipo);
    // Level of the panel's underside between its feet, R2 below the top of this entry's footing.
    // Points 1 to 4 lie here and 5 to 8 at the bottom of the footing.
    const double yo = yb + g.HZ - g.R2;
    for (int m = 1; m <= entrada.cantidad; ++m) {
      calcula_resguardos_vista(g, muros, muro, tramo, k, m);
      const double ri = g.resguardo_inicio;
      // The panel's place along the wall includes its joint margins. With margins 0 and 0.01, B1 =
      // 1.0, BC = 0.3 and B2 = 1.1 it takes 2.41, and the next panel starts there.
      const double xe = xs + ri + g.B1 + g.B2 + g.BC + g.resguardo_fin;
      std::vector<PuntoVista> q(9);
      q[1] = {xs + ri + g.B3 + cociente_si(g.HZ - g.R2, g.P2), yo};
      q[2] = {xs + ri + g.B1, yo};
      q[3] = {q[2].x + g.BC, yo};
      // For a positive P1 the sloping run and B4 are taken off B2. With B2 = 1.0, B4 = 0.2 and a
      // run of 0.03 the point lies 0.77 beyond the rib; adding the run again puts point 8 at 0.80.
      q[4] = {g.P1 > 0.0 ? q[3].x + g.B2 - std::abs(cociente_si(g.HZ - g.R2, g.P1) + g.B4)
                         : q[3].x + g.B2 + g.B4,
              yo};
      q[5] = {xs + ri + g.B3, yb};
      q[6] = {q[2].x, yb};
      q[7] = {q[3].x, yb};
      q[8] = {q[4].x + cociente_si(g.HZ - g.R2, g.P1), yb};

      // One line per panel: wall, span, a fixed 1, entry and panel number, then the eight points,
      // each after a comma with x and y split by a space. Wall 2, span 1, entry 3, panel 2 begins
      // "2 1 1 3 2,".
      std::string renglon = std::to_string(muro) + " " + std::to_string(tramo) + " 1 " +
                            std::to_string(k) + " " + std::to_string(m);
      for (int i = 1; i <= 8; ++i)
        renglon += "," + real_punto_vista(q[i].x) + " " + real_punto_vista(q[i].y);
      pf.escribe_linea(renglon);

      fija_capa_vista(kCapaContorno, modo == 101 ? 1 : 0);
      // Only the part above the footing goes on the visible layer. The sides stand at xs and xe,
      // margins included, so neighbouring panels share an edge; the top slopes from H1 down or up
      // to H2.
      linea_vista(f, xs, yt, xs, yt + g.H1);
      linea_vista(f, xe, yt + g.H2, xs, yt + g.H1);
      linea_vista(f, xe, yt + g.H2, xe, yt);

      // Top of the rib, R1 below the mean panel height, and a line H4 lower that marks the top
      // stirrup level.
      const PuntoVista c1{q[2].x, yt + (g.H1 + g.H2) / 2.0 - g.R1};
      const PuntoVista c2{c1.x + g.BC, c1.y};
      const PuntoVista c3{c1.x, c1.y - g.H4};
      const PuntoVista c4{c2.x, c3.y};
      fija_capa_vista(kCapaOculto, AtributosDXF.Entero2);
      linea_vista(f, q[5], q[1]);
      linea_vista(f, q[1], q[2]);
      linea_vista(f, q[2], q[6]);
      linea_vista(f, q[6], q[7]);
      linea_vista(f, q[7], q[3]);
      linea_vista(f, q[3], q[4]);
      linea_vista(f, q[4], q[8]);
      // The panel's edges go on through the depth of the footing, where they are covered, so they
      // belong with the feet and the rib on the hidden layer.
      linea_vista(f, xs, yt, xs, yb);
      linea_vista(f, xe, yb, xe, yt);
      linea_vista(f, q[2], c1);
      linea_vista(f, c1, c2);
      linea_vista(f, c2, q[3]);
      linea_vista(f, c3, c4);
      xs = xe;
    }
    // Length of the whole entry. An entry without panels leaves xs where it was and gets no
    // dimension.
    const double largo = xs - fin_anterior;
    if (std::abs(largo) > 0.01)
      acota_horizontal_sup(f, 0.0, 0.0, AtributosDXF, largo, fin_anterior, yt + g.H1, 0.0, 0.0, 1);
    fin_anterior = xs;
  }
  // The overall length is placed at the bottom of the key, so it does not cross the footing drawn
  // above it.
  const double total = xs - e101.x;
  if (std::abs(total) > 0.01) {
    AtributosDXF.Capa = CapaVistaMurotipo;
    acota_horizontal_inf(f, 0.0, 0.0, AtributosDXF, total, e101.x, e104.y, 0.0, 0.0, 2);
  }
  if (pf.abierto()) pf.cierra();
  fija_capa_vista(kCapaContorno, AtributosDXF.Entero2);
}

}  // namespace

void dibuja_alzado_frontal_murotipo(TArchivoTexto& f, ContornoVistaMurotipo& contorno, double& x0,
                                    double& y0, geometria_panel_prefabricado& g,
                                    DATOS_CANT_MURO_PREFABRICADO& /*muros*/, int modo) {
  // Points 1 to 14 run round the panel, down its left side, along the feet and up the right side;
  // 15 to 18 are the rib's top and the top stirrup level.
  std::vector<PuntoVista> p(19);
  const double xp = x0;
  p[1] = {xp, y0};
  p[2] = {xp, y0 - g.H1};
  p[3] = {xp, p[2].y - g.HZ};
  p[4] = {xp + g.B3, p[3].y};
  p[5] = {p[4].x + cociente_si(g.HZ - g.R2, g.P2), p[4].y + g.HZ - g.R2};
  p[6] = {xp + g.B1, p[5].y};
  p[7] = {p[6].x, p[4].y};
  p[8] = {p[7].x + g.BC, p[4].y};
  p[9] = {p[8].x, p[5].y};
  // Mirrors the left foot for a positive P1: the foot's bottom is B4 wide and P12 lands B2 beyond
  // the rib, on the panel's right edge.
  p[10] = {g.P1 > 0.0 ? p[9].x + g.B2 - std::abs(cociente_si(g.HZ - g.R2, g.P1) + g.B4)
                      : p[9].x + g.B2 + g.B4,
           p[5].y};
  p[11] = {p[10].x + cociente_si(g.HZ - g.R2, g.P1), p[4].y};
  p[12] = {p[11].x + g.B4, p[4].y};
  p[13] = {p[12].x, p[2].y};
  p[14] = {p[12].x, p[2].y + g.H2};
  p[15] = {p[6].x, p[2].y + (g.H1 + g.H2) / 2.0 - g.R1};
  p[16] = {p[15].x + g.BC, p[15].y};
  p[17] = {p[6].x, p[15].y - g.H4};
  p[18] = {p[16].x, p[17].y};
  guarda_puntos(contorno, p);

  fija_capa_vista(kCapaContorno, modo == 101 ? 3 : 0);
  // The walk passes P6 to P9 as well, the part of the rib that reaches down to the bottom of the
  // feet; the lines after it carry the rib up to P15 and P16.
  for (int i = 1; i < 14; ++i) linea_vista(f, p[i], p[i + 1]);
  linea_vista(f, p[14], p[1]);
  linea_vista(f, p[6], p[15]);
  linea_vista(f, p[15], p[16]);
  linea_vista(f, p[16], p[9]);
  linea_vista(f, p[17], p[18]);
}

void dibuja_alzado_lateral_murotipo(TArchivoTexto& f, ContornoVistaMurotipo& contorno, double& x0,
                                    double& y0, geometria_panel_prefabricado& g,
                                    DATOS_CANT_MURO_PREFABRICADO& /*muros*/, int modo,
                                    int /*panel*/, int /*tramo*/, int /*muro*/,
                                    TablaReplanteoMurotipo& /*tabla*/) {
  // Kept in the caller's geometry, not just used here, so the value outlives this view.
  g.altura_ultimo_cerco = altura_cerco_superior(g);
  const std::vector<PuntoVista> p = puntos_lateral(g, x0, y0, false);
  // The footing's points are stored in every mode, although the footing is drawn only in mode 101.
  guarda_puntos(contorno, p);

  fija_capa_vista(kCapaContorno, modo == 101 ? 1 : 0);
  for (int i = 1; i < 14; ++i) linea_vista(f, p[i], p[i + 1]);
  linea_vista(f, p[14], p[1]);
  // P15 and P16 mark the height of the panel's other end, so with H1 different from H2 these lines
  // show the sloping top edge seen from the side.
  linea_vista(f, p[14], p[15]);
  linea_vista(f, p[15], p[16]);
  linea_vista(f, p[16], p[1]);
  linea_vista(f, p[5], p[15]);
  linea_vista(f, p[14], p[15]);
  if (modo == 101) {
    fija_color_vista(3);
    dibuja_zapata_lateral(f, p);
    linea_vista(f, p[38], p[2]);
    linea_vista(f, p[2], p[31]);
  }
}

void dibuja_alzado_lateral_oculto_murotipo(TArchivoTexto& f, ContornoVistaMurotipo& contorno,
                                           double& x0, double& y0,
                                           geometria_panel_prefabricado& g,
                                           DATOS_CANT_MURO_PREFABRICADO& /*muros*/, int modo,
                                           int /*panel*/, int /*tramo*/, int /*muro*/,
                                           TablaReplanteoMurotipo& /*tabla*/) {
  g.altura_ultimo_cerco = altura_cerco_superior(g);
  const std::vector<PuntoVista> p = puntos_lateral(g, x0, y0, true);
  guarda_puntos(contorno, p);
  // The footing points once more ten places up, where the panel drawings compare them with the
  // side view's.
  for (int i = 31; i <= 39; ++i) {
    // 31 goes to 41 and 39 to 49. The record then holds the footing twice, and the copy survives
    // if another view writes 31 to 39 again.
    contorno.x.at(i + 10) = p[i].x;
    contorno.y.at(i + 10) = p[i].y;
  }
  const int color_panel = modo == 101 ? 3 : 0;
  const int color_zapata = modo == 101 ? 1 : 4;

  // Back edge above the footing is visible; P2 to P10, down in the footing, and the stretch up to
  // its top surface go on the hidden layer. From P38 upwards the panel is visible again.
  fija_capa_vista(kCapaContorno, color_panel);
  linea_vista(f, p[1], p[2]);
  fija_capa_vista(kCapaOculto, 0);
  for (int i = 2; i < 10; ++i) linea_vista(f, p[i], p[i + 1]);
  linea_vista(f, p[10], p[38]);
  linea_vista(f, p[38], p[2]);
  fija_capa_vista(kCapaContorno, color_panel);
  linea_vista(f, p[38], p[11]);
  linea_vista(f, p[11], p[12]);
  linea_vista(f, p[12], p[13]);
  linea_vista(f, p[13], p[14]);
  linea_vista(f, p[14], p[1]);
  linea_vista(f, p[14], p[15]);
  linea_vista(f, p[15], p[16]);
  linea_vista(f, p[16], p[1]);
  linea_vista(f, p[5], p[15]);
  linea_vista(f, p[14], p[15]);
  fija_capa_vista(kCapaContorno, color_zapata);
  dibuja_zapata_lateral(f, p);
  // The top of the footing under the panel is covered by it, so just this stretch changes layer
  // before the outline is closed from P2 to P31.
  fija_capa_vista(kCapaOculto, color_zapata);
  linea_vista(f, p[38], p[2]);
  fija_capa_vista(kCapaContorno, color_zapata);
  linea_vista(f, p[2], p[31]);
  fija_color_vista(0);
}

void dibuja_cortes_e_murotipo(TArchivoTexto& f, ContornoVistaMurotipo& contorno, double& x0,
                              double& y0, geometria_panel_prefabricado& g,
                              DATOS_CANT_MURO_PREFABRICADO& muros, int panel, int tramo, int muro) {
  datos_muros_ARMADURA_prefabricado armadura;
  inicializa_armadura_murotipo(armadura);
  lee_armadura_murotipo(armadura, "MURO", g, muros);

  const int m = g.numero_cercos;
  // The outline holds seven sections and the depth list needs a top level: anything else would
  // end the run halfway through the span, so the entry goes without its sections E.
  if (m < 1 || m > 3) {
    escribe_mensaje_menu("Cortes E no dibujados: " +
                         muros.muros[muro].tramos[tramo].paneles[panel].archivo_tipo + " tiene " +
                         std::to_string(m) + " niveles de cercos (1 a 3)");
    return;
  }
  const double alt = altura_cerco_superior(g);
  // The top level is replaced by the height derived from the geometry, so the depths below and the
  // other views refer to the same level.
  g.cotas_cercos[m] = alt;
  g.altura_ultimo_cerco = alt;

  // Depths below the top stirrup level: each level and the midpoint to the next, then the top.
  // Slot 2m, which the list does not give, is the top level itself (depth 0).
  std::vector<double> profundidad(2 * m + 1, 0.0);
  // With levels at 0.5, 1.5 and 2.5 the list becomes 0.5, 1.0, 1.5, 2.0, 2.5, and after the
  // subtraction 2.0, 1.5, 1.0, 0.5, 0. That fills 2m - 1 slots.
  int n = 0;
  for (int i = 2; i <= m; ++i) {
    const double c = g.cotas_cercos[i - 1];
    profundidad[++n] = c;
    profundidad[++n] = c + std::abs(g.cotas_cercos[i] - c) / 2.0;
  }
  profundidad[++n] = g.cotas_cercos[m];
  for (int i = 1; i <= n; ++i) profundidad[i] = std::abs(profundidad[i] - alt);

  const int secciones = 2 * m + 1;
  for (int k = 1; k <= secciones; ++k) {
    const int cuenta_atras = secciones + 1 - k;
    // The first section is cut at the panel's base, the full alt below the top level. The others
    // read the list backwards, from slot 2m to slot 1, so they start at the top and go deeper. For
    // m = 3, section 2 reads slot 6 and section 7 slot 1.
    const double d = k == 1 ? alt : profundidad[2 * m + 2 - k];
    const double t = cociente_si(d + g.R2, g.P3);
    std::vector<PuntoVista> s(11);
    // Sections stand 5 apart, starting 90 to the right of x0. The slab of thickness E is cut
    // across its whole width B1 + BC + B2, and the rib, BC wide, sticks out to the right by B5 +
    // t.
    s[0] = {x0 + 90.0 + 5.0 * (k - 1), y0};
    s[1] = {s[0].x, y0 - g.B1 - g.BC - g.B2};
    s[2] = {s[1].x + g.E, s[1].y};
    s[3] = {s[2].x, s[2].y + g.B2};
    s[4] = {s[3].x + g.B5 + t, s[3].y};
    s[5] = {s[4].x, s[4].y + g.BC};
    s[6] = {s[3].x, s[5].y};
    s[7] = {s[3].x, y0};
    s[9] = {s[6].x + g.B5, s[6].y};
    s[10] = {s[3].x + g.B5, s[3].y};
    for (int i = 0; i <= 10; ++i) {
      // Each section owns a block of 20 slots and fills the first 11 of it, so section 7 ends at
      // slot 131. Point 8 is never assigned and is stored as 0,0.
      contorno.x.at(20 * (k - 1) + i + 1) = s[i].x;
      contorno.y.at(20 * (k - 1) + i + 1) = s[i].y;
    }
    fija_capa_vista(kCapaContorno, 0);
    for (int i = 0; i < 7; ++i) linea_vista(f, s[i], s[i + 1]);
    linea_vista(f, s[7], s[0]);
    // The rib's width at its top, B5, seen inside the wider cut; the next line separates rib and
    // slab.
    linea_vista(f, s[9], s[10]);
    linea_vista(f, s[3], s[6]);
    // The numbers count back from the right. With three levels the titles E3, E2 and E1 go to
    // sections 2, 4 and 6, the last being the cut midway between the two lowest levels.
    if (cuenta_atras == 2 || cuenta_atras == 4 || cuenta_atras == 6) {
      const std::string nro = std::to_string(cuenta_atras / 2);
      const double yt = s[1].y - 2.0;
      texto_vista(f, "CORTE E" + nro + "-E" + nro, 4, AlturaTexto4, s[0].x,
                  yt - 0.15 - AlturaTexto4);
      texto_vista(f, "ESCALA 1:50", 3, AlturaTexto3, s[0].x,
                  yt - 0.3 - AlturaTexto4 - AlturaTexto3);
      // The sections carry the centimetre note whatever the units setting says, unlike the plan
      // and the elevation.
      texto_vista(f, kNotaCentimetros, 3, AlturaTexto3, s[0].x,
                  yt - 0.45 - AlturaTexto4 - AlturaTexto3);
      // The texts left their own colour in the record.
      fija_color_vista(0);
    }
  }
}

void dibuja_planta_murotipo(TArchivoTexto& f, ContornoVistaMurotipo& contorno, double& x0,
                            double& y0, geometria_panel_prefabricado& g,
                            DATOS_CANT_MURO_PREFABRICADO& muros, int modo,
                            const std::string& /*nombre_panel*/, const std::string& archivo_tipo,
                            int panel, int tramo, int muro, TablaReplanteoMurotipo& tabla,
                            double& acumulado_x, double& acumulado_y) {
  // Called once per entry, in order and with the same accumulators. Each call draws its own panels
  // in plan; the call for entry 1 also draws what belongs to the whole span.
  const replanteo_tramo_murotipo& rt = tabla[muro][tramo];
  const MURO_PREFABRICADO_TIPO& t = muros.muros[muro].tramos[tramo];
  const PANEL_PREFABRICADO_TIPO& entrada = t.paneles[panel];
  const double xp = x0 + 200.0;
  const std::string capa_planta = modo == 101 ? kCapaOculto : kCapaContorno;

  std::vector<PuntoVista> p(9);
  p[1] = {xp, y0};
  p[2] = {xp, y0 - rt.z1_inicio};
  p[3] = {xp, p[2].y - rt.z2_inicio};
  // P5 comes before P4, which is measured from it. The start and end widths are read separately,
  // so the footing may be wider at one end. P2-P5 is the wall's line and P7-P8 lies one panel
  // thickness E below it.
  p[5] = {xp + rt.longitud_total_tramo, p[2].y};
  p[4] = {p[5].x, p[5].y - rt.z2_fin};
  p[6] = {p[5].x, p[5].y + rt.z1_fin};
  p[7] = {xp, p[2].y - g.E};
  p[8] = {p[5].x, p[7].y};
  guarda_puntos(contorno, p);

  // The span's footing in elevation (100 bottom and 101 top at the start, 102 top and 103 bottom
  // at the end, 104 the key's depth below 100) and its section beside the start (31 to 39). The
  // footing's and the wall's bar definitions take them from the outline: every entry keeps them,
  // though only the first draws them.
  const PuntoVista e100{xp, y0 + 4.0 * rt.referencia_tramo};
  const PuntoVista e101{xp, e100.y + rt.entradas[1].HZ};
  const PuntoVista e103{xp + rt.longitud_total_tramo, e100.y};
  // Keeps the index at 1 or more when the span has no entries. The top of the footing runs from
  // the first entry's HZ to the last one's, so it slopes if they differ.
  const int ultima = t.numero_paneles >= 1 ? t.numero_paneles : 1;
  const PuntoVista e102{e103.x, e100.y + rt.entradas[ultima].HZ};
  const PuntoVista e104{xp, e100.y - g.HD};
  // With Z1 + Z2 = 3 the sections start 6 before and 6 after the elevation. A start section 3 wide
  // then leaves a gap of 3.
  const double separacion = 2.0 * std::abs(g.Z1 + g.Z2);
  const std::vector<PuntoVista> seccion_inicio =
      puntos_seccion_zapata_alzado(g, {e101.x - separacion, e101.y},
                                   rt.z1_inicio + rt.z2_inicio, rt.z1_inicio - g.Xt);
  const std::vector<PuntoVista> seccion_fin =
      puntos_seccion_zapata_alzado(g, {e102.x + separacion, e102.y}, rt.z1_fin + rt.z2_fin,
                                   rt.z1_fin - g.Xt);
  for (int i = 31; i <= 39; ++i) {
    // 38 is not computed for this section; copying it would put 0,0 over the slot.
    if (i == 38) continue;
    contorno.x.at(i) = seccion_inicio[i].x;
    contorno.y.at(i) = seccion_inicio[i].y;
  }
  const PuntoVista alzado[] = {e100, e101, e102, e103, e104};
  for (int i = 0; i < 5; ++i) {
    contorno.x.at(100 + i) = alzado[i].x;
    contorno.y.at(100 + i) = alzado[i].y;
  }

  // The entry's panels, one beside the other.
  const double alt = altura_cerco_superior(g);
  const double tc = cociente_si(alt + g.R2, g.P3);
  // The first entry starts at the wall's line at the beginning of the span, later ones where the
  // previous call stopped. Calling them out of order would put the panels in the wrong place.
  const double x_inicio = panel == 1 ? p[2].x : acumulado_x;
  const double ys = panel == 1 ? p[2].y : acumulado_y;
  double xs = x_inicio;
  double xe = xs;
  for (int m = 1; m <= entrada.cantidad; ++m) {
    calcula_resguardos_vista(g, muros, muro, tramo, panel, m);
    const double ri = g.resguardo_inicio;
    const double rf = g.resguardo_fin;
    xe = xs + ri + g.B1 + g.B2 + g.BC + rf;
    const double xc = xs + ri + g.B1;
    fija_capa_vista(capa_planta, modo == 101 ? 1 : 13);
    linea_vista(f, xs, ys, xe, ys);
    // Panel edges and joint margins across the slab's thickness. Where a margin is 0 its line
    // falls on the edge.
    for (const double x : {xe, xs, xs + ri, xe, xe - rf}) linea_vista(f, x, ys, x, ys - g.E);
    fija_color_vista(0);
    // The rib in plan: B5 out from the slab at its top, then the further run tc that its sloping
    // face gains down to the base.
    const double yb = ys - g.E - g.B5;
    linea_vista(f, xc, yb, xc + g.BC, yb);
    linea_vista(f, xc, ys - g.E, xc, yb);
    linea_vista(f, xc, yb, xc, yb - tc);
    linea_vista(f, xc, yb - tc, xc + g.BC, yb - tc);
    linea_vista(f, xc + g.BC, yb - tc, xc + g.BC, yb);
    linea_vista(f, xc + g.BC, yb, xc + g.BC, ys - g.E);
    xs = xe;
  }
  if (modo != 101) {
    // Centre of the last panel's rib, found back from its right end, plus 0.4 to the side. The end
    // margin is still that of the last panel in the loop.
    const double xa = xe - g.B2 - g.BC / 2.0 - g.resguardo_fin + 0.4;
    fija_capa_vista(kCapaEjes, AtributosDXF.Entero2);
    AtributosDXF.AlturaTexto = AlturaTexto4;
    dibuja_marcas_extremos_izq(f, AtributosDXF, "B" + std::to_string(panel), xa, ys + 2.0 + g.Z1,
                               xa, ys - 2.0 - g.Z2, 0.0);
    fija_capa_vista(kCapaContorno, 0);
  }
  const std::string texto = std::to_string(entrada.cantidad) + " PANELES" + " " +
                            titulo_tipo_vista(archivo_tipo);
  AtributosDXF.Capa = CapaVistaMurotipo;
  acota_horizontal_sup_texto(f, 0.0, 0.0, AtributosDXF, texto, xe - x_inicio, x_inicio, ys, 0.0,
                             0.0, 1);
  // Stored before the return below, since every entry must hand its end on to the next one.
  acumulado_x = xe;
  acumulado_y = ys;

  if (panel != 1) return;

  // The span in plan.
  fija_capa_vista(capa_planta, 0);
  for (int i = 1; i < 6; ++i) linea_vista(f, p[i], p[i + 1]);
  linea_vista(f, p[6], p[1]);
  linea_vista(f, p[7], p[8]);
  linea_vista(f, p[2], p[5]);
  linea_vista(f, p[2], p[7]);
  linea_vista(f, p[5], p[8]);
  if (modo != 101) titulos_planta_vista(f, "PLANTA", p[3]);

  // The span in elevation.
  fija_capa_vista(kCapaContorno, modo == 101 ? 3 : 13);
  linea_vista(f, e100, e101);
  linea_vista(f, e101, e102);
  linea_vista(f, e102, e103);
  if (g.HD != 0.0) {
    fija_capa_vista(kCapaOculto, AtributosDXF.Entero2);
    // Bottom of the key at the far end, the one corner that is not among the stored points 100 to
    // 104.
    const PuntoVista esquina{e103.x, e104.y};
    linea_vista(f, e100, e103);
    linea_vista(f, e100, e104);
    linea_vista(f, esquina, e104);
    linea_vista(f, esquina, e103);
  }
  if (modo != 101) {
    // Footing height and key depth share the first row and their sum goes on the second. HZ = 0.5
    // and HD = 0.4 give 0.5, 0.4 and 0.9. Without a key the second length is 0 and is left out.
    const struct {
      double arriba, abajo;
      int fila;
    } verticales[] = {{e101.y, e100.y, 1}, {e100.y, e104.y, 1}, {e101.y, e104.y, 2}};
    for (const auto& v : verticales) {
      const double largo = std::abs(v.arriba - v.abajo);
      if (largo > 0.01) {
        AtributosDXF.Capa = CapaVistaMurotipo;
        acota_vertical_izq(f, 0.0, 0.0, AtributosDXF, largo, xp, std::max(v.arriba, v.abajo), 0.0,
                           0.0, v.fila);
      }
    }
  }
  fija_capa_vista(kCapaOculto, AtributosDXF.Entero2);
  dibuja_seccion_zapata_alzado(f, seccion_inicio);
  dibuja_seccion_zapata_alzado(f, seccion_fin);
  if (modo != 101) titulos_planta_vista(f, "ALZADO", e104);

  // Goes through all entries of the span by itself, so it runs once, in the first entry's call;
  // running it again would create the point file anew.
  dibuja_paneles_alzado(f, muros, modo, tramo, muro, e100, e101, e104);
}

// Wall 2, span 3 gives PTOSM2T3 in the drawing folder. The T keeps wall 1, span 12 apart from wall
// 11, span 2.
std::string archivo_puntos_murotipo(int muro, int tramo) {
  return une_carpeta_vista(CarpetaTrabajoPlanos,
                           "PTOSM" + std::to_string(muro) + "T" + std::to_string(tramo));
}
