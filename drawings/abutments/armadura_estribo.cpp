#include "drawings/abutments/armadura_estribo.hpp"

#include "drawings/abutments/barras_zapata_est.hpp"
#include "drawings/abutments/definicion_barras_est.hpp"
#include "drawings/abutments/lectura_estribos.hpp"
#include "drawings/detailing/cuadro_despiece.hpp"
#include "drawings/detailing/despiece_barras.hpp"
#include "drawings/detailing/mediciones_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// One schedule table at (x, y) of the given kind and code.
void dibuja_cuadro_armadura_est(TArchivoTexto& entidades, int k, double& x, double& y,
                                const char* tipo, const char* mensaje, const char* codigo) {
  borra_memo_menu();
  TipoCuadro = tipo;
  escribe_mensaje_menu(mensaje);
  genera_cuadro_despiece(k, x, y, codigo, entidades);
}

}  // namespace

void genera_armadura_estribo(TArchivoTexto& entidades, int k, TGeometriaEstribos geometria,
                             TAletasEstribos aletas, double& origen_x, double& origen_y,
                             TArmadurasEstribos& armadura) {
  // The families choose their lines by the wing types; with an unknown one no line would fit.
  if (!comprueba_tipos_aleta_est(k, armadura[k])) return;

  escribe_mensaje_menu("Generando armadura");
  borra_memo_menu();
  escribe_definicion_barras_est(k, geometria, aletas, ptos_est, armadura);

  escribe_mensaje_menu("Generando ReplAnteo");
  borra_memo_menu();
  genera_replanteo_estribo(k, armadura);

  escribe_mensaje_menu("Generando Despiece");
  borra_memo_menu();
  genera_despiece_des(k);

  escribe_mensaje_menu("Generando Medición");
  borra_memo_menu();
  genera_medicion_med(k);

  escribe_mensaje_menu("Generando ArcHivos AuxiliAres");
  genera_listado_medicion_txt(k);

  // Cutting schedule and measurements of every position, one below the other.
  origen_x = 300.0;
  const double y0 = origen_y;
  dibuja_cuadro_armadura_est(entidades, k, origen_x, origen_y, "DESPIECE",
                             "Generando Cuadros de Despiece", "T");
  origen_x = 400.0;
  dibuja_cuadro_armadura_est(entidades, k, origen_x, origen_y, "MEDICIONES",
                             "Generando Cuadros de Mediciones", "T");

  genera_resumen_barras_resum(k);
  borra_memo_menu();

  // The same two tables for the foundation positions, side by side from the row's origin.
  origen_x = 600.0;
  origen_y = y0;
  dibuja_cuadro_armadura_est(entidades, k, origen_x, origen_y, "DESPIECE",
                             "Generando Cuadros de Despiece", "C");
  origen_x = 700.0;
  origen_y = y0;
  dibuja_cuadro_armadura_est(entidades, k, origen_x, origen_y, "MEDICIONES",
                             "Generando Cuadros de Mediciones", "C");
}
