#include "drawings/abutments/detalle_apoyo_estribo.hpp"

#include <cmath>

#include "common/numeros.hpp"
#include "drawings/abutments/lectura_hoja_estribo.hpp"
#include "drawings/abutments/marcas_estribo.hpp"
#include "drawings/shell/cotas_dxf.hpp"
#include "drawings/shell/simbolos_dxf.hpp"

namespace {

double X(const Ptos& p, int k) { return p.Ptos_x[k]; }
double Y(const Ptos& p, int k) { return p.Ptos_y[k]; }

// Title of a view with the scale and the millimetre note under it; leaves the notes height.
void titulo_detalle_apoyo(TArchivoTexto& f, Reg_AtribDXF& atrib, const char* titulo, double x,
                          double y) {
  atrib.AlturaTexto = altura_texto_titulo;
  escribe_texto_punto_dxf(f, titulo, atrib, x, y);
  atrib.AlturaTexto = altura_texto_notas;
  escribe_texto_punto_dxf(f, "ESCALA 1:50", atrib, x, y - 0.5);
  escribe_texto_punto_dxf(f, "(NOTA:TODAS LAS COTAS ESTAN EN MM.)", atrib, x, y - 1.0);
}

// Bedding mortar: a level mark at (x, y) with its label 0.5 right and below.
void mortero_detalle_apoyo(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y) {
  dibuja_marca_nivel(f, atrib, x, y, x + 0.5, y - 0.5);
  escribe_texto_punto_dxf(f, "MORTERO DE ASIENTO", atrib, x + 0.5, y - 0.5);
  escribe_texto_punto_dxf(f, "(fck>=45 N/mm2", atrib, x + 0.5, y - 0.8);
}

// Pad label: an inverted level mark at (x, y) whose leg ends at x + dx, 0.5 above, and three lines
// of text there.
void rotulo_detalle_apoyo(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& tipo,
                          const std::string& tamano, double x, double y, double dx) {
  dibuja_marca_nivel_invertida(f, atrib, x, y, x + dx, y + 0.5);
  escribe_texto_punto_dxf(f, "APOYO DE NEOPRENO", atrib, x + dx, y + 0.5);
  if (tipo == "0") escribe_texto_punto_dxf(f, "ANTIDESLIZANTE DE", atrib, x + dx, y + 0.2);
  if (tipo == "1") escribe_texto_punto_dxf(f, "ZUNCHADO DE", atrib, x + dx, y + 0.2);
  escribe_texto_punto_dxf(f, tamano, atrib, x + dx, y - 0.1);
}

}  // namespace

void acota_detalle_apoyo(TArchivoTexto& f, int n, Ptos& puntos, const TApoyosEstribos& apoyos,
                         Reg_AtribDXF& atrib, double x0, double y0) {
  const datos_geometria_apoyos& a = apoyos[n];
  const std::string& Lp = a.largo == "0" ? a.ancho : a.largo;
  const Ptos& p = puntos;
  atrib.Capa = "COTAS";
  const auto horizontal = [&](const std::string& texto, double L, double x, double y) {
    acota_horizontal_sup_texto(f, x0, y0, atrib, texto, L, x, y, 0.0, 0.0, 1);
  };
  const auto vertical = [&](const std::string& texto, double L, double x, double y) {
    acota_vertical_izq_texto(f, x0, y0, atrib, texto, L, x, y, 0.0, 0.0, 1);
  };
  // Elevation. The gross height runs from the pad's top on the axis (220): the corner 206 lies at
  // the bottom of a notch on a notched pad, which would leave the notch depth out.
  horizontal("50", std::fabs(X(p, 202) - X(p, 201)), X(p, 202), Y(p, 220));
  horizontal(Lp, std::fabs(X(p, 201) - X(p, 216)), X(p, 201), Y(p, 220));
  horizontal("50", std::fabs(X(p, 216) - X(p, 215)), X(p, 216), Y(p, 220));
  vertical(a.altura_bruta, std::fabs(Y(p, 220) - Y(p, 203)), X(p, 202), Y(p, 220));
  vertical("30 MIN.", std::fabs(Y(p, 203) - Y(p, 217)), X(p, 202), Y(p, 203));
  // Plan.
  horizontal("50", std::fabs(X(p, 230) - X(p, 234)), X(p, 230), Y(p, 230));
  horizontal(Lp, std::fabs(X(p, 237) - X(p, 234)), X(p, 234), Y(p, 230));
  horizontal("50", std::fabs(X(p, 237) - X(p, 233)), X(p, 237), Y(p, 230));
  vertical("50", std::fabs(Y(p, 230) - Y(p, 234)), X(p, 230), Y(p, 230));
  vertical(a.ancho, std::fabs(Y(p, 235) - Y(p, 234)), X(p, 230), Y(p, 234));
  vertical("50", std::fabs(Y(p, 235) - Y(p, 231)), X(p, 230), Y(p, 235));
}

std::string rotulo_tamano_neopreno(const datos_geometria_apoyos& a) {
  const double neta = lee_real_hoja(a.altura_neta, "altura neta");
  if (std::fabs(neta) > 1.0e15)
    throw DatoHojaNoValido{"altura neta fuera de rango (" + a.altura_neta + ")"};
  return a.ancho + "x" + a.largo + "x" + a.altura_bruta + "x" + "(" +
         std::to_string(redondea_par(neta)) + ").";
}

void dibuja_detalle_seccion_D_D(TArchivoTexto& f, Ptos& puntos, Reg_AtribDXF& atrib, int n,
                                const TApoyosEstribos& apoyos) {
  const datos_geometria_apoyos& a = apoyos[n];
  const std::string tamano = rotulo_tamano_neopreno(a);
  const Ptos& p = puntos;

  titulo_detalle_apoyo(f, atrib, "SECCION D-D", X(p, 202), Y(p, 202) - 2.0);
  mortero_detalle_apoyo(f, atrib, X(p, 216), Y(p, 215));
  rotulo_detalle_apoyo(f, atrib, a.tipo_definitivo, tamano, X(p, 212), Y(p, 212), 1.0);

  titulo_detalle_apoyo(f, atrib, "DETALLE DE NEOPRENO", X(p, 231), Y(p, 231) - 1.5);
  rotulo_detalle_apoyo(f, atrib, a.tipo_definitivo, tamano, X(p, 236), Y(p, 236), 2.0);
  mortero_detalle_apoyo(f, atrib, X(p, 232), Y(p, 232));
}
