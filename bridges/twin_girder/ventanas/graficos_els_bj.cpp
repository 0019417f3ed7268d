// Serviceability-limit-state charts of the twin-girder results window.

#include "bridges/twin_girder/ventanas/graficos_els_bj.hpp"

#include <cmath>
#include <string>

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/ventanas/graficos_bj.hpp"
#include "common/lstcondp.hpp"

namespace {

// Draws three charts along the girder for serviceability checks: cambers of each girder, stress
// envelopes with their limits, and crack widths or the stresses of the cracking check. Each one
// starts a frame, widens a range over its series, and fixes the scale before drawing axes, legend,
// curves and titles, since every height depends on that scale. Short material codes choose titles,
// units and limit lines. `tope` and `paso` are outputs, written at the end, so a halt on the way
// leaves the caller's values unchanged.
std::string gels_modelo(bool fisurado) {
  return std::string("MODELO:") + (fisurado ? "Fisurado" : "NO Fisurado");
}

} // namespace

double traccion_limite_hormigon_bj(double resistencia) {
  // fctk,0.05 = 0.21·fck^(2/3) with fck = r/10 in MPa; no strength, no tension.
  if (resistencia <= 0.0)
    return 0.0;
  // A strength of 300 gives fck = 30 and 0.21 · 9.65 = 2.03 MPa. The test above must come first,
  // since std::pow of a negative base with this exponent is NaN; the exponent needs real operands,
  // as 2 / 3 in integers is 0.
  return 0.21 * std::pow(resistencia / 10.0, 2.0 / 3.0);
}

void dibuja_contraflechas_bj(const TablaContraflechasBJ &contraflechas,
                             double &tope, double &paso, ui::Image &imagen) {
  MarcoGraficoBJ marco = inicia_grafico_viga_bj(imagen);
  DatosTablero tablero;
  lee_tablero_vigas(ArchivoDatos, tablero);
  // Girders are numbered from 1 in the table: 1 is drawn as the left one, g as the right one, and
  // those between as central.
  const int g = tablero.NumeroVigas;
  RangoValoresBJ rango;
  for (int v = 1; v <= g; ++v)
    rango.amplia(contraflechas[v], marco.n);
  fija_escala_grafico_viga_bj(marco, rango);
  dibuja_ejes_grafico_viga_bj(marco, -6.0, 0, 5, true, "Contraflecha [mm]");

  escribe_leyenda_grafico_bj(marco,
                             {{"Contraflecha Viga Izquierda", ui::clGreen},
                              {"Contraflecha Viga Derecha", ui::clRed}});
  // Factor 0.9 is the third row, just under the two entries above. Without central girders that
  // row stays blank and the units keep their place at 0.8.
  if (g > 2) escribe_leyenda_grafico_bj(marco, "Contraflecha Vigas Centrales", ui::clRed, 0.9);
  escribe_leyenda_grafico_bj(marco, "Unidades: mm ", ui::clBlue, 0.8);

  dibuja_serie_viga_bj(marco, contraflechas[1], ui::clGreen,
                       ui::EstiloPluma::psSolid, true);
  dibuja_serie_viga_bj(marco, contraflechas[g], ui::clRed,
                       ui::EstiloPluma::psDot, true);
  // With 4 girders this draws 2 and 3; with 1 or 2 the loop is empty. They share the red of the
  // right girder, so the stroke, dash-dot against dotted, is what tells them apart.
  for (int v = 2; v <= g - 1; ++v)
    dibuja_serie_viga_bj(marco, contraflechas[v], ui::clRed,
                         ui::EstiloPluma::psDashDot, true);

  escribe_titulo_grafico_bj(marco, "ELS: Deformaciones. Contraflechas",
                            marco.tope + 0.5 * marco.paso);
  tope = marco.tope;
  paso = marco.paso;
}

void dibuja_plastificaciones_locales_bj(
    const std::string &material, bool fisurado, const std::string &combinacion,
    const std::string &tiempo, double limite,
    const TValoresBarraSeccion &m_min_sup,
    const TValoresBarraSeccion &m_min_inf,
    const TValoresBarraSeccion &m_max_sup,
    const TValoresBarraSeccion &m_max_inf,
    const TValoresBarraSeccion &v_min_sup,
    const TValoresBarraSeccion &v_min_inf,
    const TValoresBarraSeccion &v_max_sup,
    const TValoresBarraSeccion &v_max_inf, double &tope, double &paso,
    ui::Image &imagen, double resistencia) {
  MarcoGraficoBJ marco = inicia_grafico_viga_bj(imagen);
  const bool hormigon = material == "HMG";
  const double traccion = traccion_limite_hormigon_bj(resistencia);
  RangoValoresBJ rango;
  rango.vmax = resistencia != 0.0 ? traccion : limite;
  // The range starts from the limits and the series can only widen it, so the lower limit line
  // stays in view when the stresses are small: with `limite` 200 and a least stress of −80, vmin
  // remains −200.
  rango.vmin = -limite;
  // The order matters: entries 2c and 2c + 1 are the upper and lower fibre of envelope c, and
  // colores, estilos and the legend follow the same order. For c = 2 they are v_min_sup and
  // v_min_inf, both lime and dashed.
  const TValoresBarraSeccion *series[8] = {&m_min_sup, &m_min_inf, &m_max_sup,
                                           &m_max_inf, &v_min_sup, &v_min_inf,
                                           &v_max_sup, &v_max_inf};
  for (const TValoresBarraSeccion *s : series)
    rango.amplia(*s, marco.n);
  fija_escala_grafico_viga_bj(marco, rango);
  dibuja_ejes_grafico_viga_bj(marco, -0.7, 0, 5, false, "Tensión [MPa]");

  escribe_leyenda_grafico_bj(marco, {{"Env. My Min", ui::clGreen},
                                     {"Env. My Max", ui::clRed},
                                     {"Env. Vz Min", ui::clLime},
                                     {"Env. Vz Max", ui::clMaroon},
                                     {"Unidades: MPa", ui::clBlue}});

  const ui::TColor colores[4] = {ui::clGreen, ui::clRed, ui::clLime,
                                 ui::clMaroon};
  const ui::EstiloPluma estilos[4] = {
      ui::EstiloPluma::psSolid, ui::EstiloPluma::psSolid,
      ui::EstiloPluma::psDash, ui::EstiloPluma::psDash};
  for (int c = 0; c < 4; ++c) {
    dibuja_serie_viga_bj(marco, *series[2 * c], colores[c], estilos[c], true);
    dibuja_serie_viga_bj(marco, *series[2 * c + 1], colores[c], estilos[c],
                         true);
  }

  // Built from parts: "HMG" with "PP" gives "TENSIONES EN HORMIGÓN EN COMBINACIÓN POCO PROBABLE.
  // VIGA PÉSIMA". A code matching no test adds nothing.
  std::string titulo;
  if (material == "AE")
    titulo = "PLASTIFICACIONES LOCALES. TENSIONES EN ACERO EN COMBINACIÓN";
  if (hormigon)
    titulo = "TENSIONES EN HORMIGÓN EN COMBINACIÓN";
  if (combinacion == "FR")
    titulo += " FRECUENTE";
  if (combinacion == "PP")
    titulo += " POCO PROBABLE";
  titulo += ". VIGA PÉSIMA";
  escribe_titulo_grafico_bj(marco, titulo, marco.tope + 0.5 * marco.paso);
  escribe_titulo_grafico_bj(marco, gels_modelo(fisurado), marco.tope);
  escribe_titulo_grafico_bj(marco, "TIEMPO " + tiempo,
                            marco.tope - 0.5 * marco.paso);

  // Drawn after the titles because the values are written in the font colour found on the canvas,
  // here the titles' blue.
  dibuja_linea_limite_bj(marco, hormigon ? traccion : limite);
  dibuja_linea_limite_bj(marco, -limite);
  tope = marco.tope;
  paso = marco.paso;
}

void dibuja_fisuracion_bj(const std::string &material, bool fisurado,
                          const TValoresBarraSeccion &superior, double limite,
                          const TValoresBarraSeccion &inferior, double &tope,
                          double &paso, ui::Image &imagen) {
  MarcoGraficoBJ marco = inicia_grafico_viga_bj(imagen);
  const bool abertura = material == "WK";
  RangoValoresBJ rango;
  rango.vmax = limite;
  rango.amplia(superior, marco.n);
  rango.amplia(inferior, marco.n);
  fija_escala_grafico_viga_bj(marco, rango);
  // Crack widths are fractions of a millimetre: without decimals a label of 0.2 would read 0.
  dibuja_ejes_grafico_viga_bj(marco, -0.7, abertura ? 2 : 0, 5, false,
                              abertura ? "Abertura de fisura [mm]" : "Tensión [MPa]");

  if (abertura) {
    escribe_leyenda_grafico_bj(marco, {{"Fisura cara sup.", ui::clGreen},
                                       {"Fisura cara inf.", ui::clRed},
                                       {"Unidades: mm", ui::clBlue}});
  } else {
    escribe_leyenda_grafico_bj(marco, {{"Tensión fibra sup.", ui::clGreen},
                                       {"Tensión fibra inf.", ui::clRed},
                                       {"Unidades: MPa", ui::clBlue}});
  }

  dibuja_serie_viga_bj(marco, superior, ui::clGreen, ui::EstiloPluma::psSolid,
                       true);
  dibuja_serie_viga_bj(marco, inferior, ui::clRed, ui::EstiloPluma::psSolid,
                       true);

  std::string titulo;
  if (material == "AE")
    titulo = "FISURACIÓN. TENSIONES EN ARMADURA PASIVA EN COMBINACIÓN "
             "CUASIPERMANENTE";
  if (material == "HMG")
    titulo = "FISURACIÓN. TENSIONES EN HORMIGÓN EN COMBINACIÓN CUASIPERMANENTE";
  if (abertura)
    titulo = "FISURACIÓN. ABERTURA DE FISURA EN COMBINACIÓN CUASIPERMANENTE";
  titulo += ". VIGA PÉSIMA";
  escribe_titulo_grafico_bj(marco, titulo, marco.tope + 0.5 * marco.paso);
  escribe_titulo_grafico_bj(marco, gels_modelo(fisurado), marco.tope);
  escribe_titulo_grafico_bj(marco, "TIEMPO INFINITO",
                            marco.tope - 0.5 * marco.paso);
  escribe_titulo_grafico_bj(marco, "Envolvente My Mínimo",
                            marco.tope - marco.paso);

  // For "AE" no line is drawn, although `limite` still sets the least top of the scale through
  // rango.vmax.
  if (material == "HMG" || abertura)
    dibuja_linea_limite_bj(marco, limite);
  tope = marco.tope;
  paso = marco.paso;
}
