/*
 * Draws a pier shaft's longitudinal bars and its hoops in the view asked for. The longitudinal
 * drawer reads the bar lines, cuts each into stock pieces, draws them at every shaft and then
 * details the pieces in the order they were drawn, which fixes their marks. The hoop drawer climbs
 * the same shafts stretch by stretch and rewrites the scratch list of hoops. Both share the mark
 * register and the last-mark file, so for one pier the front view must run before the side view,
 * and the longitudinal bars before the hoops.
 */
#include "drawings/piers/armadura_fuste_pilas.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/armadura_zapata_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/despiece_pilas.hpp"
#include "drawings/piers/lectura_armadura_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/marcas_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/ocultos_pilas.hpp"
#include "drawings/piers/registros_pilas.hpp"
#include "drawings/piers/simbolos_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/piers/vistas_pilas.hpp"
#include "drawings/shell/anclajes_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Limits the bar lines read from the data, not the stock pieces they are cut into, which go to a
// growing vector.
constexpr int kMaxTramosFuste = 10;
constexpr double kDesvioBarraFuste = 0.05;  // lapped bars either side of the shaft's axis
constexpr double kRadioPuntoFuste = 0.03;
// Written by the longitudinal drawer in the front view and read by the hoop drawer in the side
// view, so both must use the same text.
constexpr const char* kClaveFusteFuste = "**ARMADURA_FUSTE_FRON";
constexpr const char* kClaveCercoFuste = "**ARMADURA_CERCO_FUSTE_LAT_FRON";
constexpr const char* kArchivoCercosFuste = "DESCERCO.TMP";  // in the current folder

std::string dos_decimales_fuste(double x) { return formatea_fijo(x, 2, 0, Empate::AlPar); }

// x extremes of face j of a solid.
void extremos_cara_fuste(const Reg_SolidoPila& solido, int j, double& xi, double& xd) {
  const Reg_CaraSolido& c = solido.caras[j];
  xi = calcula_x_minima(c.num_puntos, c.puntos);
  xd = calcula_x_maxima(c.num_puntos, c.puntos);
}

double x_alterna_fuste(double xm, int j) {
  return xm + (j % 2 == 1 ? kDesvioBarraFuste : -kDesvioBarraFuste);
}

// A run of a shaft's bars from `desde` up to `hasta` cut into stock bars: whole stock bars from
// the bottom, each lapping the next over `solape`, and the rest up to the top.
std::vector<std::pair<double, double>> piezas_tramo_fuste(double desde, double hasta,
                                                          double solape) {
  // Keeps rounding error from cutting a run of exactly one stock length into two pieces.
  constexpr double kTol = 1e-9;
  std::vector<std::pair<double, double>> piezas;
  double inicio = desde;
  // The second condition guarantees progress: a lap as long as the stock bar would leave `inicio`
  // where it is and loop for ever, so such a run stays in one piece. With 12 m stock and a lap of
  // 1, a run from 0 to 30 gives 0-12, 11-23 and 22-30.
  while (hasta - inicio > kLongitudComercialBarraPilas + kTol &&
         kLongitudComercialBarraPilas - solape > kTol) {
    piezas.emplace_back(inicio, inicio + kLongitudComercialBarraPilas);
    inicio += kLongitudComercialBarraPilas - solape;
  }
  piezas.emplace_back(inicio, hasta);
  return piezas;
}

// One line of the pier's longitudinal group.
struct LineaFuste {
  // Bar designation as read, without the count; the labels put the count in front of it.
  std::string texto;
  // Height the line covers, without laps; the last line's value is not used, since that line runs
  // to the shaft's top.
  double largo = 0.0;
  // Anchorage length for this line's diameter, used both as the extension past its stretch and as
  // the lap between stock pieces.
  double anclaje = 0.0;
};

}  // namespace

int numero_barras_fuste_pilas(int s, bool lateral) {
  // The first section's type decides the count for the whole shaft, even where later sections are
  // of another type.
  const int t = tipo_seccion_pila(s, 1);
  const RegistroGSF g = registro_gsf(t);
  switch (g.tipo_fuste) {
    case 0:
      return g.barras_exterior;
    case 1:
      // Only the rectangular shaft depends on the view; the other kinds give the same count in
      // both.
      return lateral ? g.barras_canto_exterior : g.barras_ancho_exterior;
    case 2:
      return cuenta_barras_contorno_pilas(g.nombre_seccion) - lee_numero_caras_pilas(t);
    default:
      return 0;
  }
}

void busca_secciones_altura_pilas(int& superior, int& inferior, int n, int s, double h) {
  superior = 0;
  inferior = 0;
  for (int k = 1; k <= n - 1; ++k) {
    // Both ends are inclusive and the loop goes on after a match, so a height shared by several
    // sections resolves to the highest pair: heights 0, 5, 5, 10 with h = 5 give inferior 3 and
    // superior 4. With n below 2 nothing is compared and both stay 0.
    if (altura_seccion_pila(s, k) <= h && h <= altura_seccion_pila(s, k + 1)) {
      superior = k + 1;
      inferior = k;
    }
  }
}

void dibuja_armadura_longitudinal_fuste_pilas(TArchivoTexto& f, int s, const Reg_PilaDibujo& modelo,
                                              TArchivoTexto& des, const std::string& vista,
                                              int posicion, Reg_AtribDXF& atrib) {
  const bool frontal = vista == "FRONTAL";
  // The side view draws a single shaft, the first of the table.
  const int fustes = frontal ? numero_fustes_pila(s) : 1;
  comprueba_limite_pila(s, "fustes", fustes, kMaxFustesPila);
  // The loop below indexes the model's handles up to `fustes`, so the count must fit the shafts in
  // the model as well as the table's limit.
  comprueba_limite_pila(s, "fustes", fustes, modelo.num_fustes);
  const int m = lee_lineas_armadura_longitudinal_pilas(posicion);
  comprueba_limite_pila(s, "tramos de armadura longitudinal", m, kMaxTramosFuste);
  if (m < 1) return;
  const double r = lee_recubrimiento_armadura_pilas();
  const int hormigon = lee_hormigon_pilas();
  // One extra element, so that indices 1 to m match the line numbers of the data; element 0 stays
  // unused.
  std::vector<LineaFuste> lineas(m + 1);
  for (int j = 1; j <= m; ++j) {
    lee_texto_armadura_longitudinal_pilas(j, posicion, lineas[j].texto);
    lineas[j].largo = lee_valor_armadura_longitudinal_pilas(j, posicion);
    lineas[j].anclaje =
        busca_anclaje_diametro(hormigon, diametro_texto_barra(lineas[j].texto), 'I');
  }
  // Front view counts the bars along the width, side view those along the depth.
  const std::string cuenta = std::to_string(numero_barras_fuste_pilas(s, !frontal));
  ExtremosElementoPila z;
  extension_zapata_alzado(s, modelo, z);
  const double canto = z.y_max - z.y_min;
  // The foundation level is the footing's top; the bars stop a cover below the lowest bearing.
  const double cima = z.y_max + (cota_minima_apoyos(s) - cota_cimentacion_pila(s)) - r;
  const double patilla = lee_patilla_esperas_pilas();

  // First mark less one. The side view shows the marks the front view registered: the starter
  // bars' entry when there is one, else the footing's "**F1" (the last mark on piles).
  int inicial = 0;
  if (frontal) {
    inicial = lee_ultimo_despiece_pilas();
  } else if (const int z1 = busca_marca_registro_pilas("**Z1"); z1 > 0) {
    // Each mark is incremented before it is drawn, so a starter mark registered as 12 needs a
    // start of 11 to show 12 again.
    inicial = z1 - 1;
  } else if (lee_pilotes_cimentacion_pilas(s) > 0) {
    inicial = lee_ultimo_despiece_pilas();
  } else {
    inicial = busca_marca_registro_pilas("**F1");
  }

  // Declared outside the shaft loop because the last shaft's final value is registered after it.
  int marca = inicial;
  for (int i = 1; i <= fustes; ++i) {
    // Marks are registered once, at the last shaft, while the bar list is written at the first;
    // all shafts carry the same marks, so doing either for each shaft would repeat entries.
    const bool registra = frontal && i == fustes;
    const bool anota_des = frontal && i == 1;
    const Reg_SolidoPila& fuste = solido_pila(modelo.fustes[i]);
    double xi = 0.0, xd = 0.0;
    extremos_cara_fuste(fuste, 1, xi, xd);
    const double xm = ((xi + r) + (xd - r)) / 2.0;
    // Back to the same start, so that every shaft shows the same marks.
    marca = inicial;

    // Elevation: starter bars, the stretches, the top stretch.
    fija_color_pilas(atrib, 6);
    atrib.Entero4 = 1;
    const double la1 = lineas[1].anclaje;
    // Left of the axis, because piece 1 goes to the right and the two lap above the footing.
    const double x_esperas = xm - kDesvioBarraFuste;
    const double tope_esperas = z.y_max + 2.0 * la1;
    escribe_linea_cdl_pilas(f, atrib, x_esperas, z.y_min + r, 0.0, x_esperas, tope_esperas, 0.0);
    // The bars of each line, cut into stock bars lapped over the line's anchorage (a piece of
    // its own each, side by side with the next one).
    struct Tramo {
      // One drawn piece, kept so that its detail can be placed level with it; `linea` leads back
      // to the designation.
      double x, desde, hasta;
      int linea;
    };
    std::vector<Tramo> tramos;
    const auto traza = [&](int j, double desde, double hasta) {
      const auto piezas = piezas_tramo_fuste(desde, hasta, lineas[j].anclaje);
      for (std::size_t k = 0; k < piezas.size(); ++k) {
        // Moving the index on by k puts consecutive pieces of one line on opposite sides of the
        // axis.
        const double x = x_alterna_fuste(xm, j + static_cast<int>(k));
        // Set again for each piece, since the direction symbols and letters drawn between lines
        // use the same record and leave another colour in it.
        fija_color_pilas(atrib, 6);
        atrib.Entero4 = 1;
        escribe_linea_cdl_pilas(f, atrib, x, piezas[k].first, 0.0, x, piezas[k].second, 0.0);
        tramos.push_back({x, piezas[k].first, piezas[k].second, j});
      }
    };
    double y = z.y_max;
    for (int j = 1; j <= m - 1; ++j) {
      const double la = lineas[j].anclaje;
      const double barra = lineas[j].largo + la;
      const double desde = j > 1 ? y - la : y;
      traza(j, desde, y + barra);
      if (i == 1) {
        const double ys = y + lineas[j].largo / 2.0;
        dibuja_simbolo_sentido_pilas(f, xi, ys, 0.0, xi - 0.8, ys, atrib);
        dibuja_simbolo_sentido_inverso_pilas(f, xd, ys, std::numbers::pi, xd + 0.8, ys, atrib);
        fija_color_pilas(atrib, 5);
        atrib.AnguloTexto = 0.0;
        const std::string letra = letra_tipo_pilas(j, "");
        escribe_texto_cdl_pilas(f, letra, atrib, xi - 0.9, ys + 0.9);
        escribe_texto_cdl_pilas(f, letra, atrib, xd + 0.5, ys + 0.9);
      }
      // Advances by the stretch alone; adding the lap would shift every later stretch upwards.
      y += lineas[j].largo;
    }
    {
      // The last line ignores its own length: it starts an anchorage below the height reached and
      // ends at `cima`.
      const double desde = y - lineas[m].anclaje;
      if (cima > desde) {
        traza(m, desde, cima);
      } else if (i == 1) {
        // The stretches below already reach the top: a last bar would have no length.
        escribe_mensaje_menu(nombre_pila(s) +
                             ": la armadura longitudinal supera la altura del fuste; no se dibuja "
                             "su último tramo");
      }
    }

    // Bending details left of the footing.
    atrib.AnguloTexto = 0.0;
    ++marca;
    {
      const double xs = z.x_min - 3.5;
      // Equals the length drawn in the elevation, from a cover above the footing's bottom to the
      // starters' top: depth 2, cover 0.05 and anchorage 0.8 give 2 - 0.05 + 1.6 = 3.55.
      const double recto = canto - r + 2.0 * la1;
      const double pie = tope_esperas - recto;
      const std::string rotulo = cuenta + lineas[1].texto;
      acota_barra_vertical_pilas(f, atrib, marca, xs, tope_esperas, recto, rotulo, tope_esperas,
                                 x_esperas, true);
      acota_barra_horizontal_pilas(f, atrib, marca, xs, pie, patilla, rotulo, pie, 0.0, "I", vista,
                                   false);
      if (anota_des) {
        escribe_posicion_des_pilas(des, rotulo, marca, recto, xs, tope_esperas, xs, pie, 'D');
        escribe_posicion_des_pilas(des, rotulo, marca, patilla, xs, pie, xs + patilla, pie, 'A');
      }
      if (registra) anota_marca_registro_pilas("**Z1", marca);
    }
    // Top of the bar below the current one. Piece 1 is dimensioned against the starters, and each
    // later piece from its own foot to the top of the piece before it.
    double solape_desde = z.y_max;
    double solape_hasta = tope_esperas;
    for (int j = 1; j <= static_cast<int>(tramos.size()); ++j) {
      // Stretches 1 to m - 1, then the top stretch (of line m).
      const Tramo& t = tramos[j - 1];
      ++marca;
      // Neighbouring details alternate between two columns, because their lapped ends share the
      // same heights; the starters use 3.5, so piece 1 takes 3.0.
      const double xdet = z.x_min - (j % 2 == 1 ? 3.0 : 3.5);
      const double largo = t.hasta - t.desde;
      const std::string rotulo = cuenta + lineas[t.linea].texto;
      acota_barra_vertical_pilas(f, atrib, marca, xdet, t.hasta, largo, rotulo, t.hasta, t.x, true);
      fija_color_pilas(atrib, 6);
      atrib.Radio = kRadioPuntoFuste;
      escribe_circulo_cdl_pilas(f, atrib, t.x, t.hasta - largo / 2.0, 0.0);
      fija_color_pilas(atrib, 1);
      solape_desde = t.desde;
      acota_vertical_pilas(f, atrib, std::numbers::pi / 2.0, 2, solape_desde, solape_hasta,
                           z.x_min - 2.5);
      solape_hasta = t.hasta;
      if (anota_des)
        escribe_posicion_des_pilas(des, rotulo, marca, largo, xdet, t.hasta, xdet, t.desde, 'I');
      // Key 1 belongs to the starters, so piece 1 is registered under "**Z2".
      if (registra) anota_marca_registro_pilas("**Z" + std::to_string(j + 1), marca);
    }
  }
  fija_color_pilas(atrib, 1);
  if (frontal) {
    anota_marca_registro_pilas(kClaveFusteFuste, marca);
    escribe_ultimo_despiece_pilas(marca);
  }
}

void dibuja_cercos_fuste_pilas(TArchivoTexto& f, int s, const Reg_PilaDibujo& modelo, int posicion,
                               const std::string& vista, Reg_AtribDXF& atrib) {
  const bool frontal = vista == "FRONTAL";
  const RegistroTRAMOPIL tramopil = registro_tramopil(posicion < 2 ? 1 : posicion);
  TArchivoTexto cercos;
  cercos.asigna(kArchivoCercosFuste);
  // Creating the file discards the previous list, so it holds the hoops of the latest call only.
  if (!cercos.crea()) throw ErrorES(resultado_es(), kArchivoCercosFuste);
  // The side view starts from the last longitudinal mark, not from the last-mark file, which the
  // front view's hoops have already moved on.
  const int inicial =
      frontal ? lee_ultimo_despiece_pilas() : busca_marca_registro_pilas(kClaveFusteFuste);
  const int fustes = frontal ? numero_fustes_pila(s) : 1;
  comprueba_limite_pila(s, "fustes", fustes, kMaxFustesPila);
  comprueba_limite_pila(s, "fustes", fustes, modelo.num_fustes);
  const int tramos = lee_tramos_armadura_transversal_pilas(posicion);
  // Must come before the loop, which indexes the record's lengths by stretch number.
  comprueba_limite_pila(s, "tramos de armadura transversal", tramos, kMaxTramosPil);
  const int secciones = numero_secciones_pila(s);
  comprueba_limite_pila(s, "secciones", secciones, kMaxCarasSolido);
  const double r = lee_recubrimiento_armadura_pilas();
  ExtremosElementoPila z;
  extension_zapata_alzado(s, modelo, z);

  int marca = inicial;
  for (int i = 1; i <= fustes; ++i) {
    const Reg_SolidoPila& fuste = solido_pila(modelo.fustes[i]);
    // Section numbers also serve as face numbers of the solid, so the search stays within the
    // smaller of the two counts.
    const int caras = std::min<int>(secciones, fuste.num_caras);
    marca = inicial;
    double y = z.y_max;
    // The stretches with their lengths, then the last one, which runs to the shaft's top: its
    // hoops are drawn, numbered and listed like the others (the plan sections and the schedule
    // take them from here).
    const double cima = z.y_max + (cota_minima_apoyos(s) - cota_cimentacion_pila(s));
    for (int k = 1; k <= tramos; ++k) {
      // The last stretch takes what is left: with the shaft's top 10 above the footing and earlier
      // stretches of 4 and 3, it is 3 long. If nothing is left it is skipped, with its heading and
      // marks.
      const double hk = k < tramos ? tramopil.longitud[k] : cima - y;
      if (k == tramos && hk <= 0.0) break;
      // The outline at the stretch's own mid-height above the foundation, between the two
      // sections that bracket it (the first or last section outside them).
      const double h = (y - z.y_max) + hk / 2.0;
      int superior = 0, inferior = 0;
      busca_secciones_altura_pilas(superior, inferior, caras, s, h);
      double xi = 0.0, xd = 0.0;
      if (superior > 0) {
        double xi1 = 0.0, xd1 = 0.0, xi2 = 0.0, xd2 = 0.0;
        extremos_cara_fuste(fuste, inferior, xi1, xd1);
        extremos_cara_fuste(fuste, superior, xi2, xd2);
        const double a = altura_seccion_pila(s, inferior);
        const double b = altura_seccion_pila(s, superior);
        // Two sections at the same height would make the interpolation divide by zero, so the
        // lower one's outline is used. Otherwise left extremes of -1 at height 0 and -2 at height
        // 10 give -1.5 at h = 5.
        xi = b != a ? interpola_pilas(xi1, xi2, a, h, b) : xi1;
        xd = b != a ? interpola_pilas(xd1, xd2, a, h, b) : xd1;
      } else {
        const int j = caras < 1 || h < altura_seccion_pila(s, 1) ? 1 : caras;
        extremos_cara_fuste(fuste, j, xi, xd);
      }
      // The hoops lie a cover inside the concrete on each side.
      xi += r;
      xd -= r;
      const double ym = y + hk / 2.0;
      dibuja_zona_cercos_pilas(f, atrib, xi, xd, y, hk);

      // The heading is written even for a stretch without hoops, so the block numbers follow the
      // stretch numbers.
      if (i == 1) cercos.escribe_linea("**DESPIECE_CERCO_TRAMO_" + std::to_string(k));
      // Every hoop type listed for the stretch (the types are read only for the stretches whose
      // entries the record holds).
      const int entradas = k <= kMaxTramosConEntradas ? tramopil.num_entradas[k] : 0;
      double yt = ym + 0.07;
      for (int e = 1; e <= std::min(entradas, kMaxEntradasTramo); ++e) {
        const int tipo = tramopil.entrada[e][k];
        // An entry without a type takes no mark and no label line.
        if (tipo <= 0) continue;
        const int cuantos = lee_grupos_transv_pilas(tipo);
        const std::string rotulo = std::to_string(cuantos) + "cí" +
                                   std::to_string(lee_diametro_transv_pilas(tipo)) + "a" +
                                   dos_decimales_fuste(lee_separacion_transv_pilas(tipo));
        fija_color_pilas(atrib, 1);
        atrib.AnguloTexto = 0.0;
        atrib.AlturaTexto = 0.18;
        const double xt = xd + 0.3;
        escribe_texto_cdl_pilas(f, rotulo, atrib, xt, yt);
        double xb = xt + ancho_texto_pilas(atrib, rotulo) + 2.5 * atrib.AlturaTexto;
        // Each hoop of the group has its own mark and list line: a group of 2 after mark 7 takes 8
        // and 9, both with this stretch's length.
        for (int c = 1; c <= cuantos; ++c) {
          ++marca;
          if (i == 1) cercos.escribe_linea(std::to_string(marca) + " " + dos_decimales_fuste(hk));
          double cx = 0.0, cy = 0.0;
          dibuja_marca_barra_pilas(f, atrib, marca, xb, yt, cx, cy);
          xb += 2.5 * atrib.Radio;
        }
        yt += 2.5 * atrib.AlturaTexto;
      }
      y += hk;
    }
  }
  cercos.cierra();
  fija_color_pilas(atrib, 1);
  if (frontal) {
    anota_marca_registro_pilas(kClaveCercoFuste, marca);
    // Later families of the pier number on from the hoops.
    if (lee_ultimo_despiece_pilas() < marca) escribe_ultimo_despiece_pilas(marca);
  }
}
