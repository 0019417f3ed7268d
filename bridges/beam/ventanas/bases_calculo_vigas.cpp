// The beam-bridge window's basis of design: the load-case factors of the sixteen load kinds and
// the seven combination blocks of the project's ".CPA" file.
//
// The envelope definitions hold products ψ·γ of the factors table as it was when they were read.
// A factor typed into the table afterwards reaches them before the next envelope: each factor is
// read as a number (or refused naming its cell), and the seven definitions are derived again from
// their blocks and the table as it now is.

#include <string>

#include "bridges/beam/archivo_datos_vigas.hpp"
#include "bridges/beam/tipos_carga_puente.hpp"
#include "bridges/beam/ventanas/marco_envolventes.hpp"
#include "bridges/beam/ventanas/modulo_puente_vigas.hpp"
#include "bridges/beam/ventanas/ventana_puente_vigas.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "frame/resultados_hip.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/campos_tabla.hpp"
#include "ui/dataset.hpp"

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

  AsignaDefinicionesEnvolventes();
}

std::string TDUdUveasF::TextoCoeficientes() const {
  if (DUdUveDataModule1 == nullptr) return std::string();
  ui::DataSet& t = *DUdUveDataModule1->ClientDataSetBC1;
  if (t.IsEmpty()) return std::string();
  const bool filtrada = t.Filtered();
  t.SetFiltered(false);
  const ui::Marca actual = t.GetBookmark();
  std::string texto;
  for (t.First(); !t.Eof(); t.Next()) {
    texto += t.FieldByName("IdNum").AsString();
    for (const char* campo : CamposFactores) texto += '|' + t.FieldByName(campo).AsString();
    texto += '\n';
  }
  t.GotoBookmark(actual);
  t.SetFiltered(filtrada);
  return texto;
}

void TDUdUveasF::AplicaCoeficientesTecleados() {
  if (DUdUveDataModule1 == nullptr) return;
  ui::DataSet& t = *DUdUveDataModule1->ClientDataSetBC1;
  t.CheckBrowseMode();
  if (TextoCoeficientes() == CoeficientesDefiniciones) return;
  // Every factor whole and a number from 0, before any definition changes.
  t.SetFiltered(false);
  const ui::Marca actual = t.GetBookmark();
  for (t.First(); !t.Eof(); t.Next())
    for (const char* campo : CamposFactores)
      ui::lee_celda_tabla(*DBGridBC1, campo, ui::Admite::no_negativo());
  DBGridBC1->desmarca_celda();
  t.GotoBookmark(actual);
  AsignaDefinicionesEnvolventes();
}

void TDUdUveasF::AsignaDefinicionesEnvolventes() {
  if (DUdUveDataModule1 == nullptr) return;
  ui::DataSet& factores = *DUdUveDataModule1->ClientDataSetBC1;
  auto archivo = [this] { return CarpetaProyecto + ComboBoxEx2->Text + ".CPA"; };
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
  CoeficientesDefiniciones = TextoCoeficientes();
}

}  // namespace bridges::beam
