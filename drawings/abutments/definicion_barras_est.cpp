#include "drawings/abutments/definicion_barras_est.hpp"

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/barras_aleta_est.hpp"
#include "drawings/abutments/barras_apoyos_losa_est.hpp"
#include "drawings/abutments/barras_cargadero_est.hpp"
#include "drawings/abutments/barras_encepado_est.hpp"
#include "drawings/abutments/barras_fuste_est.hpp"
#include "drawings/abutments/barras_mensula_est.hpp"
#include "drawings/abutments/barras_muro_est.hpp"
#include "drawings/abutments/barras_zapata_est.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

void escribe_definicion_barras_est(int n, TGeometriaEstribos geometria, TAletasEstribos aletas,
                                   Ptos& puntos, TArmadurasEstribos& armadura) {
  (void)aletas;  // the wing types the families test are the copies in the reinforcement data
  const std::string numero = entero_a_texto(n);
  datos_ARMADURA& datos = armadura[n];
  const std::string tipo = datos.tipo_estribo;

  TArchivoTexto aux;
  TArchivoTexto tmp1;
  aux.asigna(BaseObra + numero + "Barra.Aux");
  if (!aux.crea()) throw ErrorES(resultado_es(), aux.nombre());
  tmp1.asigna(BaseObra + "Med" + numero + ".tMp1");
  if (!tmp1.crea()) throw ErrorES(resultado_es(), tmp1.nombre());
  tmp1.escribe_linea(cabecera_titulos_est());
  tmp1.escribe_linea(cabecera_columnas_est());

  salida_barras_est salida{aux, tmp1, 1};

  // Foundation, positions from 1: the footing, or the pile cap with its piles (which announces
  // its own start).
  if (tipo != "EFL") {
    salida.posicion = 1;
    if (datos.tipo_cimentacion == "DIR") {
      anuncia_posicion_barras_est(salida.posicion);
      escribe_barras_zapata_est(salida, geometria[n], puntos, datos);
    } else {
      escribe_barras_encepado_est(salida, n, geometria, puntos, datos);
    }
  }
  // Positions from 21: the wall of EC1 and EC2 bodies (which announces its own start; it leaves
  // the counter at 21 for the other bodies), then the bearing beam of EAB, SAB and EFL bodies.
  const datos_geometria& estribo = geometria[n];
  escribe_barras_muro_est(salida, estribo, puntos, datos);
  escribe_barras_cargadero_est(salida, n, estribo, puntos, datos);
  // The right wing from 51 and the left wing from 65, each by its type.
  escribe_barras_aletas_est(salida, n, puntos, datos);
  // The corbel and parapet from 80, then the shaft of EAB and SAB bodies.
  escribe_barras_mensula_est(salida, estribo, puntos, datos);
  escribe_barras_fuste_est(salida, estribo, puntos, datos);
  // The bearing plinths from 98 (by the switches of the data form as they stand now), the corbel
  // reinforcement at 100 and the transition slab from 110.
  escribe_barras_apoyos_est(salida, estribo, puntos, datos, AjustesEstribos.armado_con_cercos,
                            AjustesEstribos.armado_con_barras);
  escribe_refuerzo_mensula_est(salida, puntos, datos);
  escribe_barras_losa_transicion_est(salida, puntos, datos);

  aux.cierra();
  tmp1.cierra();
}
