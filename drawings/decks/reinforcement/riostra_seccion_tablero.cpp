#include "drawings/decks/reinforcement/riostra_seccion_tablero.hpp"

#include <cmath>
#include <string>

#include "common/texto.hpp"
#include "drawings/decks/reinforcement/cercos_seccion_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/decks/simbolos_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"

namespace {

// Whether the description starts with a non-zero count (leading blanks skipped): a bar group
// written without one (" í0" of a group without bars, or no digits) has nothing to draw.
bool tiene_numero_cercos_riostra(const std::string& descripcion) {
  std::size_t i = descripcion.find_first_not_of(' ');
  for (; i < descripcion.size() && descripcion[i] >= '0' && descripcion[i] <= '9'; ++i)
    if (descripcion[i] != '0') return true;
  return false;
}

}  // namespace

void dibuja_armado_seccion_riostra(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int entrada,
                                   double& /*x0*/, double& /*y0*/, const TContornoSeccion& X,
                                   const TContornoSeccion& Y, double x, Reg_ListaBarras& lista,
                                   Reg_ArmaduraPasivaTransversal& armadura,
                                   int familias_intermedias, int familias_riostra, int lineas,
                                   const std::string& codigo) {
  lista_barras_zona_en_abscisa(lista, armadura, familias_intermedias, x, codigo, lineas,
                               familias_riostra);
  std::string descripcion;
  std::string marca;
  obten_descripcion_barra_lista(lista, 6, descripcion);
  obten_marca_barra_lista(lista, 6, marca);
  if (!tiene_numero_cercos_riostra(descripcion)) {
    avisa_cercos_sin_numero(entrada, x, descripcion);
    return;
  }

  const double d = 0.05;
  const double yt = Y[1];
  const double h = std::fabs(Y[1] - Y[7]);
  const double ym = Y[1] - h / 2;
  const double w = X[6] - X[7];
  const double xc = X[7] + w / 2 - 0.5;
  const double yl = Y[1] + h / 3;
  const double xk = xc - w / 6;
  const double a = X[2] == X[1] ? 0.0 : std::atan((Y[2] - Y[1]) / (X[2] - X[1]));
  const int L = longitud(descripcion);
  const int M = longitud(marca);

  // The dot and the label: description ending at the knee, underline, leader to the dot.
  fija_atributos_rotulo_tablero(atrib, 0.05);
  escribe_circulo_cdl(cdl, atrib, xc, ym, 0);
  const double xt = xk - 0.1 * L;
  escribe_texto_cdl(cdl, descripcion, atrib, xt, yl + 0.05);
  escribe_linea_cdl(cdl, atrib, xt, yl, 0, xk, yl, 0);
  escribe_linea_cdl(cdl, atrib, xk, yl, 0, xc - d, ym, 0);
  // The mark circle, set back 0.25 from the start of the description along the top's slope.
  atrib.Radio = 0.17;
  const double cx = xt - 0.25 * std::cos(a);
  const double cy = yl - 0.25 * std::sin(a);
  escribe_circulo_cdl(cdl, atrib, cx, cy, 0);
  escribe_texto_cdl(cdl, marca, atrib, cx - 0.05 * M * std::cos(a),
                    cy - 0.05 * M * std::sin(a) - 0.05);

  // The distribution line across the bottom width, each end with an upright and an oblique tick.
  escribe_linea_cdl(cdl, atrib, X[7], ym, 0, xc - d, ym, 0);
  escribe_linea_cdl(cdl, atrib, X[7], ym + 0.05, 0, X[7], ym - 0.05, 0);
  atrib.Entero2 = 5;
  atrib.Entero7 = 5;
  escribe_linea_cdl(cdl, atrib, X[7] + 0.05, ym + 0.05, 0, X[7] - 0.05, ym - 0.05, 0);
  atrib.Entero2 = 1;
  atrib.Entero7 = 1;
  escribe_linea_cdl(cdl, atrib, xc + d, ym, 0, X[6], ym, 0);
  escribe_linea_cdl(cdl, atrib, X[6], ym + 0.05, 0, X[6], ym - 0.05, 0);
  atrib.Entero2 = 5;
  atrib.Entero7 = 5;
  escribe_linea_cdl(cdl, atrib, X[6] + 0.05, ym + 0.05, 0, X[6] - 0.05, ym - 0.05, 0);

  // The vertical leg through the dot, ending 0.05 inside the top and the bottom, and its hooks.
  atrib.Entero2 = 6;
  atrib.Entero7 = 6;
  escribe_linea_cdl(cdl, atrib, xc, yt - 0.05, 0, xc, ym + d, 0);
  escribe_linea_cdl(cdl, atrib, xc, ym - d, 0, xc, yt - h + 0.05, 0);
  escribe_linea_cdl(cdl, atrib, xc, yt - 0.05, 0, xc - 0.03, yt - 0.08, 0);
  escribe_linea_cdl(cdl, atrib, xc, yt - h + 0.05, 0, xc - 0.03, yt - h + 0.08, 0);
}
