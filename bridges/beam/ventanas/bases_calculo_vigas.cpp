// The beam-bridge window's basis of design: the load-case factors of the sixteen load kinds and
// the seven combination blocks of the project's ".CPA" file.

#include <string>

#include "bridges/beam/archivo_datos_vigas.hpp"
#include "bridges/beam/tipos_carga_puente.hpp"
#include "bridges/beam/ventanas/marco_envolventes.hpp"
#include "bridges/beam/ventanas/modulo_puente_vigas.hpp"
#include "bridges/beam/ventanas/ventana_puente_vigas.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "frame/resultados_hip.hpp"

namespace bridges::beam {

namespace {

// The factors grid: titles centred, NombreHip left-aligned and the rest centred, every column in
// the menu-bar colour; NombreHip 150 wide, Caracter 50 and the factors 80.
void formatea_rejilla_coeficientes(ui::DBGrid& rejilla) {
  rejilla.Columns.RebuildColumns();
  for (int i = 0; i < rejilla.Columns.Count(); ++i) {
    ui::Columna& c = rejilla.Columns[i];
    c.Title.Alignment = ui::AlineacionTexto::taCenter;
    c.Color = ui::clMenuBar;
    if (c.FieldName == "NombreHip") {
      c.Alignment = ui::AlineacionTexto::taLeftJustify;
      c.Width = 150;
    } else {
      c.Alignment = ui::AlineacionTexto::taCenter;
      if (c.FieldName == "Caracter")
        c.Width = 50;
      else if (c.FieldName != "IdNum")
        c.Width = 80;
    }
  }
}

}  // namespace

void TDUdUveasF::ToolButton8Click() {
  if (DUdUveDataModule1 == nullptr) return;
  if (CarpetaProyecto.empty()) {
    muestra_mensaje(MensajeSinArchivoDatos);
    return;
  }
  ui::DataSet& factores = *DUdUveDataModule1->ClientDataSetBC1;
  auto archivo = [this] { return CarpetaProyecto + ComboBoxEx2->Text + ".CPA"; };

  factores.SetFiltered(false);
  factores.EmptyDataSet();
  for (const TipoCargaPuente& tipo : TiposCargaPuente) {
    std::string caracter;
    TCoeficientesCarga coeficientes{};
    lee_coeficientes_log(archivo(), tipo.cabecera, caracter, coeficientes);
    anade_fila_coeficientes(factores, tipo.IdNum, tipo.NombreHip, caracter, coeficientes);
  }
  formatea_rejilla_coeficientes(*DBGridBC1);

  struct Bloque {
    const char* cabecera;
    TFrameDefEnvolvente1* marco;
  };
  for (const Bloque& b :
       {Bloque{"**COMBINACION_EELU", DefCombELU}, Bloque{"**COMBINACION_EELU_SISMO", DefSitSismica},
        Bloque{"**COMBINACION_ESTI", DefELSFrecuente},
        Bloque{"**COMBINACION_ESPE", DefELSCuasiPerm},
        Bloque{"**CARGA_PERMANENTE", DefCargaPermanente}, Bloque{"**ENV_SC", DefEnvSC},
        Bloque{"**COMBINACION_ECIM", DefCombRara}})
    if (b.marco != nullptr) b.marco->AsignaCoefsMaxMin(archivo(), b.cabecera, factores);
}

}  // namespace bridges::beam
