#pragma once
// The steps of one abutment's drawing, in the order the driver runs them (dxf_estribos.cpp): the
// front elevation, the wing walls with their two lateral elevations, the plan, the setting-out
// tables, the sections and the bearings sheet; with reinforcement, the reinforcement generator
// (armadura_estribo.hpp) and the bar drawing of the abutment (dibujo_armadura_estribo.hpp).
//
// Every sheet works on the drawing's copies of the records (datos_hoja_estribo): what a sheet
// writes into them (seat heights he1..he3, angulo_peralte and the bearing positions along the front
// face, separacion_neoprenos, Bi of EAB and SAB bodies) is seen by the sheets that follow and
// never reaches the driver's data set. A sheet stores its construction points in `puntos` at fixed
// point numbers, writes its box into `extremos`, and appends its entities to the open entity file.
// Drawing units are metres; the sheet origin (x0, y0) is in drawing units; the skew cosine is 1 for
// a square abutment.

#include "common/archivo_texto.hpp"
#include "drawings/abutments/datos_estribos.hpp"
#include "drawings/detailing/mediciones_despiece.hpp"
#include "dxf/entidades_dxf.hpp"

// What every sheet of an abutment receives. All references are to the drawing's copies.
struct datos_hoja_estribo {
  TArchivoTexto& entidades;               // the open entity file of the run
  double& x0;                             // sheet origin
  double& y0;
  bool con_armadura;                      // the reinforcement drawing (some sheets are left out)
  Reg_AtribDXF& atributos;                // layer, colour and text height of the next entities
  replanteo_1& re1;
  replanteo_3& re3;
  TReplanteo5& re5;
  TReplanteo6& re6;
  TApoyosTableroEst& apoyos_tablero;      // the deck supports table
  TCotasCimentacion& cotas;
  int k;                                  // abutment number
  peralte& peralte_losa;
  tabla_replanteo_apoyos& tabla_apoyos;
  tabla_replanteo_estribos& tabla_estribos;
  TApoyosEstribos& apoyos;
  TAletasEstribos& aletas;
  TGeometriaEstribos& geometria;
  TExtremosDibujoEst& extremos;
  Ptos& puntos;
  TSeccionesTableroEst& secciones;
  int seccion;                            // the abutment's deck section in `secciones`
  double& cos_esvi;                       // skew cosine of the abutment
};

// Front elevation; `A03` is its own copy of the deck's elevation setting-out.
void dibuja_alzado_frontal_estribo(datos_hoja_estribo& hoja, replanteo_A03& A03);
// Wing walls with the first and second lateral elevations.
void dibuja_aletas_estribo(datos_hoja_estribo& hoja);
// Plan.
void dibuja_planta_estribo(datos_hoja_estribo& hoja);
// Setting-out tables of the abutment and of its bearings (geometry drawing only).
void dibuja_cuadros_replanteo_estribo(datos_hoja_estribo& hoja);
// Cross sections; placed at x0 = 400 of the abutment's row whatever x0 it receives.
void dibuja_secciones_estribo(datos_hoja_estribo& hoja);
// Bearings sheet (geometry drawing only).
void dibuja_neoprenos_estribo(datos_hoja_estribo& hoja);
