// Ultimate-limit-state charts of the twin-girder results window and the M–V
// interaction diagram.

#include "bridges/twin_girder/ventanas/graficos_elu_bj.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "bridges/composite/dibujo_escala.hpp"
#include "bridges/twin_girder/ventanas/graficos_bj.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"

namespace {

using ui::EstiloPluma;

// Pixels between the texts of the M-V diagram and the image's left edge, and after them before
// the first grid line.
constexpr double kMargenTextosMVBJ = 6.0;

// The first title line of a chart along the girder.
void elu_titulo(const MarcoGraficoBJ &marco, const std::string &titulo) {
  escribe_titulo_grafico_bj(marco, titulo, marco.tope + 0.5 * marco.paso);
}

} // namespace

void dibuja_flexion_seccion_mixta_bj(const TValoresBarraSeccion &MdInicio,
                                     const TValoresBarraSeccion &MdFin,
                                     const TValoresBarraSeccion &MrdPos,
                                     const TValoresBarraSeccion &MrdNeg,
                                     double &tope, double &paso,
                                     ui::Image &imagen) {
  MarcoGraficoBJ marco = inicia_grafico_viga_bj(imagen);
  RangoValoresBJ rango;
  for (const TValoresBarraSeccion *serie :
       {&MdInicio, &MdFin, &MrdPos, &MrdNeg})
    rango.amplia(*serie, marco.n, true);
  fija_escala_grafico_viga_bj(marco, rango);
  dibuja_ejes_grafico_viga_bj(marco, -0.7, 0, 5, false, kTituloEjeMomentosBJ, true);

  escribe_leyenda_grafico_bj(marco, {{"Msd max.", ui::clGreen},
                                     {"Msd min.", ui::clRed},
                                     {"Mrd pos.", ui::clLime},
                                     {"Mrd neg.", ui::clMaroon},
                                     {"Unidades: m.kN ", ui::clBlue}});

  // The maximum is the first real of a design-moment pair, the minimum the
  // second.
  for (int k = 1; k <= 2; ++k)
    dibuja_serie_viga_bj(
        marco, [&MdInicio, k](int i) { return -MdInicio[i][k]; },
        [&MdFin, k](int i) { return -MdFin[i][k]; },
        k == 1 ? ui::clGreen : ui::clRed,
        k == 1 ? EstiloPluma::psSolid : EstiloPluma::psDot, false);
  dibuja_serie_viga_bj(marco, MrdPos, ui::clLime, EstiloPluma::psDashDot, true,
                       true);
  dibuja_serie_viga_bj(marco, MrdNeg, ui::clMaroon, EstiloPluma::psDash, true,
                       true);

  elu_titulo(marco, "ELU: Momentos flectores solicitantes y "
                    "resistentes.Secciones mixtas. VIGA PÉSIMA");
  tope = marco.tope;
  paso = marco.paso;
}

void dibuja_flexion_seccion_metalica_bj(const TValoresBarraSeccion &MdMetal,
                                        const TValoresBarraSeccion &MrdMetPos,
                                        const TValoresBarraSeccion &MrdMetNeg,
                                        double &tope, double &paso,
                                        ui::Image &imagen) {
  MarcoGraficoBJ marco = inicia_grafico_viga_bj(imagen);
  RangoValoresBJ rango;
  for (const TValoresBarraSeccion *serie : {&MdMetal, &MrdMetPos, &MrdMetNeg})
    rango.amplia(*serie, marco.n, true);
  fija_escala_grafico_viga_bj(marco, rango);
  dibuja_ejes_grafico_viga_bj(marco, -0.7, 0, 5, false, kTituloEjeMomentosBJ, true);

  escribe_leyenda_grafico_bj(marco, {{"Msd metal", ui::clGreen},
                                     {"Mrd metal", ui::clRed},
                                     {"Unidades: m.kN", ui::clBlue}});

  dibuja_serie_viga_bj(marco, MdMetal, ui::clGreen, EstiloPluma::psSolid, true,
                       true);
  dibuja_serie_viga_bj(marco, MrdMetPos, ui::clRed, EstiloPluma::psDash, true,
                       true);
  dibuja_serie_viga_bj(marco, MrdMetNeg, ui::clRed, EstiloPluma::psDash, true,
                       true);

  elu_titulo(marco, "ELU: Momentos flectores solicitantes y "
                    "resistentes.Secciones metálicas. VIGA PÉSIMA");
  tope = marco.tope;
  paso = marco.paso;
}

void dibuja_cortante_elu_bj(const TValoresBarraSeccion &VdInicio,
                            const TValoresBarraSeccion &VdFin,
                            const TValoresBarraSeccion &VRd, double &tope,
                            double &paso, ui::Image &imagen) {
  MarcoGraficoBJ marco = inicia_grafico_viga_bj(imagen);
  RangoValoresBJ rango;
  // The range takes every series drawn, −VRd too. (The first design left −VRd out of it, and its
  // line ran below the chart.)
  for (const TValoresBarraSeccion *serie : {&VdInicio, &VdFin, &VRd})
    rango.amplia(*serie, marco.n);
  rango.amplia(VRd, marco.n, true);
  fija_escala_grafico_viga_bj(marco, rango);
  dibuja_ejes_grafico_viga_bj(marco, -0.7, 0, 5, false, "V [kN]");

  escribe_leyenda_grafico_bj(marco, {{"Vsd max.", ui::clGreen},
                                     {"Vsd min.", ui::clRed},
                                     {"Vrd", ui::clMaroon},
                                     {"Unidades: kN ", ui::clBlue}});

  for (int k = 1; k <= 2; ++k)
    dibuja_serie_viga_bj(
        marco, [&VdInicio, k](int i) { return VdInicio[i][k]; },
        [&VdFin, k](int i) { return VdFin[i][k]; },
        k == 1 ? ui::clGreen : ui::clRed, EstiloPluma::psSolid, true);
  dibuja_serie_viga_bj(marco, VRd, ui::clMaroon, EstiloPluma::psDashDot, true);
  dibuja_serie_viga_bj(marco, VRd, ui::clMaroon, EstiloPluma::psDashDot, true,
                       true);

  elu_titulo(marco, "ELU: Cortantes solicitantes y resistentes. VIGA PÉSIMA");
  tope = marco.tope;
  paso = marco.paso;
}

void dibuja_coeficientes_envolvente_bj(
    const TablaFija<double, 1, kMaxBarrasValorSeccion> &MinInicio,
    const TablaFija<double, 1, kMaxBarrasValorSeccion> &MinFin,
    const TablaFija<double, 1, kMaxBarrasValorSeccion> &MaxInicio,
    const TablaFija<double, 1, kMaxBarrasValorSeccion> &MaxFin, double &tope,
    double &paso, ui::Image &imagen, const std::string &titulo) {
  MarcoGraficoBJ marco = inicia_grafico_viga_bj(imagen);
  // Only the maximum envelope enters the range, which always starts at 0.
  RangoValoresBJ rango;
  for (int i = 1; i <= marco.n; ++i) {
    rango.amplia(MaxInicio[i]);
    rango.amplia(MaxFin[i]);
  }
  rango.vmin = 0.0;
  fija_escala_grafico_viga_bj(marco, rango);
  dibuja_ejes_grafico_viga_bj(marco, -5.5, 2, 3, true, "Coeficiente [adimensional]");
  dibuja_linea_limite_bj(marco, 1.0, false);

  escribe_leyenda_grafico_bj(marco,
                             {{"Coef.env. max.", ui::clGreen},
                              {"Coef.env. min.", ui::clRed},
                              {"Coef.= 1.00", ui::clFuchsia}},
                             0.9);

  dibuja_serie_viga_bj(
      marco, [&MaxInicio](int i) { return MaxInicio[i]; },
      [&MaxFin](int i) { return MaxFin[i]; }, ui::clGreen, EstiloPluma::psSolid,
      true);
  dibuja_serie_viga_bj(
      marco, [&MinInicio](int i) { return MinInicio[i]; },
      [&MinFin](int i) { return MinFin[i]; }, ui::clRed, EstiloPluma::psDash,
      true, 0.1);

  elu_titulo(marco, titulo);
  tope = marco.tope;
  paso = marco.paso;
}

void dibuja_diagrama_interaccion_mv_bj(const RegistroInteraccionBJ &registros,
                                       const std::string &vano,
                                       const std::string &seccion,
                                       double &m_derecha, double &v_tope,
                                       double &paso_m, double &paso_v,
                                       ui::Image &imagen) {
  // Fields of a record.
  constexpr int kVd = 1, kMd = 2, kVcr = 3, kVrd = 4, kMrd = 5, kMfrd = 6;
  ui::Canvas &lienzo = *imagen.Canvas();
  const auto linea = [&imagen](double x1, double y1, double x2, double y2) {
    dibuja_linea_escala_bj(imagen, x1, y1, x2, y2, AnchoVentana, AltoVentana);
  };
  const auto texto = [&imagen](const std::string &t, int alineacion, double x,
                               double y) {
    escribe_texto_escala_bj(t, alineacion, imagen, x, y, AnchoVentana,
                            AltoVentana);
  };
  const auto color = [&lienzo](ui::TColor c) {
    fija_color_lapiz_bj(c);
    lienzo.Font.Color = c;
  };

  borra_imagen_resultados_bj();

  double mmax = 0.0, mmin = 0.0, vmax = 0.0;
  for (int r = 1; r <= 8; ++r) {
    for (double m : {registros[r][kMd], registros[r][kMrd]}) {
      if (m > mmax)
        mmax = m;
      if (m < mmin)
        mmin = m;
    }
    for (double v : {std::abs(registros[r][kVd]), std::abs(registros[r][kVrd])})
      if (v > vmax)
        vmax = v;
  }

  const double tM = calcula_paso_escala_bj(mmax - mmin);
  const double tV = calcula_paso_escala_bj(vmax);
  const int iMr = static_cast<int>(trunca(mmax / tM)) + 1;
  const int iMl = static_cast<int>(trunca(std::abs(mmin) / tM)) + 2;
  const int iVt = static_cast<int>(trunca(vmax / tV)) + 3;
  const int iVb = 1;
  const double Mr = iMr * tM, Ml = iMl * tM, Vt = iVt * tV, Vb = iVb * tV;
  m_derecha = Mr;
  v_tope = Vt;
  paso_m = tM;
  paso_v = tV;

  // The texts at the left of the diagram: the legend and the resistances.
  const auto valor = [](double v) { return formatea_fijo(v, 2, 8); };
  const double mfrd_menor =
      minimo_real(registros[1][kMfrd], registros[2][kMfrd]);
  const double mfrd_mayor =
      maximo_real(registros[1][kMfrd], registros[2][kMfrd]);
  const double mrd_menor = minimo_real(registros[1][kMrd], registros[2][kMrd]);
  const double mrd_mayor = maximo_real(registros[1][kMrd], registros[2][kMrd]);
  const struct {
    double f;
    std::string texto;
  } lineas[] = {
      {1.0,
       "Diagrama de interacción M-V. Vano " + vano + ". Sección " + seccion},
      {0.95, "Mfrd (-) = " + valor(mfrd_menor) + " mkN"},
      {0.9, "Mrd (-)  = " + valor(mrd_menor) + " mkN"},
      {0.85, "Mfrd (+) = " + valor(mfrd_mayor) + " mkN"},
      {0.8, "Mrd (+)  = " + valor(mrd_mayor) + " mkN"},
      {0.75, "Vcr      = " + valor(std::abs(registros[1][kVcr])) + " kN"},
      {0.7, "Vrd      = " + valor(std::abs(registros[1][kVrd])) + " kN"},
  };
  const char *const leyenda[] = {"Diagrama de", "interacción", "Esfuerzos",
                                 "Unidades: kN, m"};

  // The window reaches left as far as its texts need to be read whole before the first grid
  // line (at -(iMl - 1) tM): a text wider than the two ticks left of the V axis would start
  // outside the image and be cut.
  double x_min = -1.2 * Ml;
  const double x_max = 1.2 * Mr;
  const double x_rejilla = -(iMl - 1) * tM;
  int ancho_textos = 0;
  for (const auto &l : lineas)
    ancho_textos = std::max(ancho_textos, lienzo.TextWidth(l.texto));
  for (const char *t : leyenda)
    ancho_textos = std::max(ancho_textos, lienzo.TextWidth(t));
  const double f = imagen.Width > 0
                       ? (ancho_textos + 2.0 * kMargenTextosMVBJ) / imagen.Width
                       : 0.0;
  if (f > 0.0 && f < 0.9)
    x_min = std::min(x_min, (x_rejilla - f * x_max) / (1.0 - f));

  double relacion = 0.0;
  calcula_escala_imagen_bj(OrigenX, OrigenY, AnchoVentana, x_min, -1.2 * Vb,
                           x_max, 1.2 * Vt, AltoVentana, relacion, imagen);

  // Axes, ticks, grid and labels.
  color(ui::clBlue);
  fija_estilo_lapiz_bj(ui::EstiloPluma::psSolid, 1);
  linea(-Ml, 0.0, Mr, 0.0);
  linea(0.0, -Vb, 0.0, Vt);
  // Every tick of M numbered where the numbers have the room, else every second, third… tick from
  // 0 (a diagram of both signs of moment on a narrow image would write them over one another).
  int ancho_numero = 0;
  for (int k = -iMl + 1; k <= iMr; ++k)
    ancho_numero = std::max(ancho_numero, lienzo.TextWidth(formatea_fijo(k * tM, 0, 5)));
  const double pixeles_tick = imagen.Width * tM / AnchoVentana;
  const int cada =
      pixeles_tick > 0.0
          ? std::max(1, static_cast<int>(std::ceil((ancho_numero + kMargenTextosMVBJ) /
                                                   pixeles_tick)))
          : 1;
  for (int k = -iMl + 1; k <= iMr; ++k) {
    const double m = k * tM;
    linea(m, -0.5, m, 0.0);
    if (k != 0) {
      fija_color_lapiz_bj(ui::clSkyBlue);
      linea(m, 0.0, m, (iVt - 2) * tV);
      fija_color_lapiz_bj(ui::clBlue);
    }
    if (k % cada == 0) texto(formatea_fijo(m, 0, 5), kAlineacionCentroBJ, m, -20.0);
  }
  // The title of M under the numbers, ending where the axis's last number ends. (At (Mr, −40),
  // centred, it was written over that number.)
  {
    const ui::Punto fin =
        pixel_escala(imagen, Mr, -20.0, AnchoVentana, AltoVentana, OrigenX, OrigenY);
    const int medio = iMr % cada == 0 ? lienzo.TextWidth(formatea_fijo(Mr, 0, 5)) / 2 : 0;
    const int alto = lienzo.TextHeight(kEjeMomentosMVBJ);
    lienzo.TextOut(fin.X + medio - lienzo.TextWidth(kEjeMomentosMVBJ), fin.Y + alto / 2 + 2,
                   kEjeMomentosMVBJ);
  }
  for (int k = 0; k <= iVt - 2; ++k) {
    const double v = k * tV;
    linea(-0.5, v, 0.0, v);
    if (k != 0) {
      fija_color_lapiz_bj(ui::clSkyBlue);
      linea((-iMl + 1) * tM, v, Mr, v);
      fija_color_lapiz_bj(ui::clBlue);
      texto(formatea_fijo(v, 0, 5), kAlineacionCentroBJ, -20.0, v);
    }
  }
  texto(kEjeCortantesMVBJ, kAlineacionCentroBJ, -20.0, Vt);

  // Legend and text lines at the left of the diagram, a few pixels in from the image's edge
  // (-Ml - 0.5 tM in the original layout, outside the window when the texts need the room).
  const double x_borde =
      imagen.Width > 0 ? x_min + kMargenTextosMVBJ * (x_max - x_min) / imagen.Width : x_min;
  const double x_textos =
      x_min < -1.2 * Ml ? x_borde : std::max(-Ml - 0.5 * tM, x_borde);
  const auto altura = [iVt, tV](double v) { return (v * iVt - 1.0) * tV; };
  color(ui::clMaroon);
  texto(leyenda[0], kAlineacionInicioBJ, x_textos, altura(0.5));
  texto(leyenda[1], kAlineacionInicioBJ, x_textos, altura(0.45));
  color(ui::clFuchsia);
  texto(leyenda[2], kAlineacionInicioBJ, x_textos, altura(0.35));
  color(ui::clBlue);
  texto(leyenda[3], kAlineacionInicioBJ, x_textos, altura(0.25));

  // The boundary of the resistances of records 1 and 2: the straight line from
  // (0, |Vrd|) to (Mfrd, |Vcr|), the vertical below (Mrd, |Vcr|/2) and the
  // parabola between them in ten segments. The parabola is built on |Vcr| so
  // that it joins those two points whatever the sign the listing gives the
  // resistance; a section without Vcr has none.
  fija_color_lapiz_bj(ui::clMaroon);
  fija_estilo_lapiz_bj(ui::EstiloPluma::psSolid, 1);
  for (int r = 1; r <= 2; ++r) {
    const double vcr = std::abs(registros[r][kVcr]);
    const double vrd = std::abs(registros[r][kVrd]);
    const double mrd = registros[r][kMrd];
    const double mfrd = registros[r][kMfrd];
    linea(0.0, vrd, mfrd, vcr);
    linea(mrd, 0.5 * vcr, mrd, 0.0);
    if (vcr == 0.0)
      continue;
    const auto punto_m = [&](double v) {
      const double u = 2.0 * v / vcr - 1.0;
      return mfrd + (mrd - mfrd) * (1.0 - u * u);
    };
    for (int j = 0; j <= 9; ++j) {
      const double v0 = vcr - j * 0.05 * vcr;
      const double v1 = vcr - (j + 1) * 0.05 * vcr;
      linea(punto_m(v0), v0, punto_m(v1), v1);
    }
  }

  // The design points as crosses.
  fija_color_lapiz_bj(ui::clFuchsia);
  fija_estilo_lapiz_bj(ui::EstiloPluma::psSolid, 3);
  for (int r = 1; r <= 8; ++r) {
    const double md = registros[r][kMd];
    const double vd = std::abs(registros[r][kVd]);
    linea(md - tM / 20.0, vd, md + tM / 20.0, vd);
    linea(md, vd - tV / 20.0, md, vd + tV / 20.0);
  }

  // The resistances as text lines.
  color(ui::clBlue);
  fija_estilo_lapiz_bj(ui::EstiloPluma::psSolid, 1);
  for (const auto &l : lineas)
    texto(l.texto, kAlineacionInicioBJ, x_textos, altura(l.f));
}
