#pragma once
// What the parts of the twin girder's model step share once the bars are written: the structure
// file and its writer, the bar listing, the deck's sizes and stations, and the step's status bars.
// The model step (modelo_3d_bj.hpp) fills it; the member sections (secciones_modelo_bj.hpp) and the
// stages (fases_modelo_bj.hpp) read it.

#include <functional>
#include <string>
#include <vector>

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/estructura_kalmor4_bj.hpp"
#include "bridges/twin_girder/etiquetas_barras_bj.hpp"
#include "bridges/twin_girder/listado_barras_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"

class SalidaEstado;

// What the parts of the model step share once the bars are written.
struct ModeloTableroBJ {
  std::string estructura;  // the structure file
  DestinoK4BJ destino() const { return DestinoK4BJ(estructura); }
  std::string listado;     // BaseObra + ".CBA"
  ListadoBarrasBJ barras;  // its rows, read once the bars are written

  int num_vigas = 2;
  int vanos = 1;
  int divisiones = 1;
  int num_perfiles = 0;  // diaphragm profiles
  int elementos() const { return vanos * divisiones; }  // N; stations 1 .. N + 1
  EtiquetasBJ etiquetas() const { return EtiquetasBJ(elementos()); }
  // Per station 1 .. N + 1 (slot 0 unused): true where the station carries no diaphragm profile
  // (its span has no intermediate diaphragm, estacion_con_diafragmas_bj); no diaphragm bar
  // exists there. Empty: every station carries them.
  std::vector<bool> sin_diafragmas;
  bool con_diafragmas(int k) const {
    return k < 0 || static_cast<std::size_t>(k) >= sin_diafragmas.size() ||
           !sin_diafragmas[static_cast<std::size_t>(k)];
  }

  bool con_losa_inferior = false;
  // Per station 1 .. N + 1 (slot 0 unused): in a bottom-slab stretch; connection bars per girder.
  std::vector<bool> losa_inferior;
  std::vector<int> NumeroConexiones;
  FustesApoyosBJ num_fustes{0};  // per interior support 1 .. vanos - 1
  const ProcesoConstructivo* proceso = nullptr;
  const TablaReplanteo* replanteo = nullptr;

  // Writes the support lines and the releases under the bearings, as every block restates them
  // ("Generando apoyos", "Generando rótulas en apoyos" included).
  std::function<void()> escribe_apoyos_y_rotulas;

  SalidaEstado* barra_paso = nullptr;    // the step and its stage
  SalidaEstado* barra_accion = nullptr;  // the current action
};
