#pragma once
// The bar drawing of one abutment: fixed lists of steps, chosen by the abutment's foundation, body
// and wing-wall types, each naming a position of the cutting schedule BaseObra + "Med" + n +
// ".des", the drawer that draws it, the layer, the face text and, for the drawers that need them,
// points of the abutment's point table and three factors. The drawers read the position from the
// schedule themselves; the runner only sets the layer and face text, writes the memo line
// "Dibujando Barra  :  " + position and calls the drawer.
//
// Order of one abutment: foundation ("DIR" footing or "PIL" pile cap, with the wing footings of
// abutments 1 and 2), body ("EC1", "EC2", "EFL"), right wing, left wing
// (pasos_dibujo_armadura_est.hpp holds the body and wing lists).

#include <functional>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "drawings/abutments/paso_armadura_est.hpp"
#include "drawings/detailing/dibujo_barras_despiece.hpp"
#include "drawings/detailing/mediciones_despiece.hpp"
#include "drawings/detailing/replanteo_barras.hpp"
#include "dxf/entidades_dxf.hpp"

// The drawers a run calls; dibujantes_armadura_est() gives the real ones, tests put recorders in
// their place.
struct DibujantesArmaduraEst {
  using Posicion = std::function<void(TArchivoTexto&, int posicion, int n, Reg_AtribDXF&,
                                      double dx, double dy, const std::string& texto_cara,
                                      OpcionesDibujoBarra&)>;
  using Esquema = std::function<void(TArchivoTexto&, int posicion, int n, Reg_AtribDXF&, double dx,
                                     double dy, const std::string& texto_cara)>;
  using CorteDespiece = std::function<void(TArchivoTexto&, int posicion, int n, Reg_AtribDXF&,
                                           const TArmadurasEstribos&, const std::string&)>;
  using CorteTramo = std::function<void(TArchivoTexto&, int posicion, int n, Reg_AtribDXF&,
                                        double x1, double y1, double x2, double y2,
                                        const TArmadurasEstribos&, const std::string&)>;
  using CuatroPuntos = std::function<void(
      TArchivoTexto&, int posicion, int n, Reg_AtribDXF&, double xA, double yA, double xB,
      double yB, double xC, double yC, double xD, double yD, const TArmadurasEstribos&, double r1,
      double r2, double r3, const std::string& texto_cara)>;

  Posicion posicion_des;
  Posicion posicion_des_final;
  Esquema esquema_final_ultimo_punto;
  Esquema esquema_inicial_ultimo_punto;
  Esquema esquema_final_primer_punto;
  CorteDespiece corte_despiece;
  CorteTramo corte_tramo;
  CuatroPuntos distribucion_barra;
  CuatroPuntos distribucion_barra_abajo;
  CuatroPuntos distribucion_barra_fraccion;
  CuatroPuntos linea_distribucion;
  CuatroPuntos linea_distribucion_abajo;
};

// The real drawers. The two position drawers pass over, silently, a position the abutment's bar
// schedule does not hold (a position of another arrangement of the body's steps).
DibujantesArmaduraEst dibujantes_armadura_est();

// What a run carries from step to step: the face text in effect and the drawing options handed to
// the position drawers (they start at their defaults).
struct EstadoArmaduraEst {
  std::string texto_cara;
  OpcionesDibujoBarra opciones{};
};

// Runs the steps in order for abutment n. A drawer whose entry is empty is announced and skipped.
void ejecuta_pasos_armadura_est(TArchivoTexto& entidades, int n, Reg_AtribDXF& atributos,
                                const Ptos& puntos, const TArmadurasEstribos& armaduras,
                                const PasosArmaduraEst& pasos, const DibujantesArmaduraEst& d,
                                EstadoArmaduraEst& estado);

// The foundation steps of abutment n: footing on ground ("DIR") or pile cap ("PIL") with the wing
// footings of abutments 1 and 2; empty for any other foundation code.
PasosArmaduraEst pasos_cimentacion_armadura_est(int n, const datos_ARMADURA& datos);

// Every step of abutment n in its order: foundation, body, right wing, left wing.
PasosArmaduraEst pasos_armadura_estribo(int n, const TArmadurasEstribos& armaduras);

// The whole bar drawing of abutment n with the given drawers.
void dibuja_armadura_estribo(TArchivoTexto& entidades, int n, Reg_AtribDXF& atributos,
                             const Ptos& puntos, const TArmadurasEstribos& armaduras,
                             const DibujantesArmaduraEst& d);
// The same with the real drawers. Entries 1 to 10 of `armaduras`; n from 1 to 10.
void dibuja_armadura_estribo(TArchivoTexto& entidades, int n, Reg_AtribDXF& atributos,
                             const Ptos& puntos, const TArmadurasEstribos& armaduras);
