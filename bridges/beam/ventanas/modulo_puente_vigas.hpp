#pragma once
// The data module of the beam-bridge program: the results tables of the computed hypothesis, the
// load-case factors, the design moments per beam and the table the diagrams currently read.
// Created at start-up after the window (see ventana_puente_vigas.hpp), so the window binds its
// grids to these tables when they exist, not in its own constructor.
//
// Every numeric value of the text columns is held already formatted with a fixed number of
// decimals and the point; filters on these tables compare texts.

#include <functional>

#include "ui/dataset.hpp"
#include "ui/form.hpp"

namespace bridges::beam {

class TDUdUveDataModule1 : public ui::ModuloDatos {
 public:
  TDUdUveDataModule1();
  ~TDUdUveDataModule1() override;

  // Forces of the computed hypothesis, two rows a bar: "Barra" (integer), "Seccion" (integer),
  // "N_kN", "Vy_kN", "Vz_kN", "Mx_kNm", "My_kNm", "Mz_kNm", "Nombre_Sec", "X_m", "Y_m", "Z_m",
  // "TipoBarra", "Vano" (integer), "NumViga", "Grupo".
  ui::DataSet* ClientDataSetHip1;
  ui::DataSource* DataSourceHip1;
  // Node displacements: "Nudo" (integer), "X [m]", "Y [m]", "Z [m]", "ux [mm]", "uy [mm]",
  // "uz [mm]", "ThetaX [mrad]", "ThetaY [mrad]", "ThetaZ [mrad]".
  ui::DataSet* ClientDataSetDesplV1;
  ui::DataSource* DataSourceDesplV1;
  // Support reactions: "Apoyo" (integer), "Nudo" (integer), "X [m]", "Y [m]", "Z [m]", "Fx [kN]",
  // "Fy [kN]", "Fz [kN]", "Mx [kNm]", "My [kNm]", "Mz [kNm]".
  ui::DataSet* ClientDataSetRea1;
  ui::DataSource* DataSourceRea1;
  // Load-case factors: "IdNum" (integer), "NombreHip" (40), "Caracter", "GammaFavELU",
  // "GammaDesfELU", "Psi0", "Psi1", "Psi2", "FactAdd", "GammaFavELS", "GammaDesfELS",
  // "GammaFavACC", "GammaDesfACC".
  ui::DataSet* ClientDataSetBC1;
  ui::DataSource* DataSourceBC1;
  // Design moments per beam: "Viga" (integer), "x [m]" (real), "Md (+) [kNm]", "Md (-) [kNm]",
  // "Vano" (integer).
  ui::DataSet* ClientDataSetELUVigas1;
  ui::DataSource* DataSourceELUVigas1;

  // The results table that the diagrams of the structure-drawing frames and their mouse read-out
  // currently use; none until a diagram is drawn.
  ui::DataSet* DataSetDibujado = nullptr;
};

extern TDUdUveDataModule1* DUdUveDataModule1;

// Called by the module's constructor once its tables exist: the program's window sets it when it
// is created, to bind its grids to them (ventana_puente_vigas.cpp). Unset, nothing is bound.
std::function<void()>& al_crear_modulo_puente_vigas();

}  // namespace bridges::beam
