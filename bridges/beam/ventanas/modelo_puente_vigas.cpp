// The beam-bridge window's model: opening it, the structure table, the bar-kind and span filters,
// the geometry picture and the mouse over it.

#include <cctype>
#include <memory>
#include <string>

#include "bridges/beam/archivo_datos_vigas.hpp"
#include "bridges/beam/filtros_puente_vigas.hpp"
#include "bridges/beam/tablas_puente_vigas.hpp"
#include "bridges/beam/ventanas/listas_archivos_vigas.hpp"
#include "bridges/beam/ventanas/marco_estructura.hpp"
#include "bridges/beam/ventanas/modulo_puente_vigas.hpp"
#include "bridges/beam/ventanas/ventana_puente_vigas.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"

namespace bridges::beam {

namespace {

// The structure grid: titles centred, cells right-aligned, 70 pixels wide (Nombre_Sec. 130), the
// kind, span and beam columns hidden, the coordinate titles with their units.
void formatea_rejilla_estructura(ui::DBGrid& rejilla) {
  rejilla.Columns.RebuildColumns();
  for (int i = 0; i < rejilla.Columns.Count(); ++i) {
    ui::Columna& c = rejilla.Columns[i];
    c.Title.Alignment = ui::AlineacionTexto::taCenter;
    c.Alignment = ui::AlineacionTexto::taRightJustify;
    c.Width = c.FieldName == "Nombre_Sec." ? 130 : 70;
    if (c.FieldName == "TipoBarra" || c.FieldName == "Vano" || c.FieldName == "NumViga")
      c.Visible = false;
    if (c.FieldName == "X_m") c.Title.Caption = "X [m]";
    if (c.FieldName == "Y_m") c.Title.Caption = "y [m]";
    if (c.FieldName == "Z_m") c.Title.Caption = "Z [m]";
  }
}

}  // namespace

bool es_modelo_estructura(const std::string& nombre) {
  const std::string extension = ".edat";
  if (nombre.size() <= extension.size()) return false;
  std::string final = nombre.substr(nombre.size() - extension.size());
  for (char& c : final) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return final == extension;
}

std::string mensaje_no_es_modelo(const std::string& archivo) {
  return "El archivo " + ruta_pantalla(archivo) +
         " no es un modelo de estructura (*.eDAT): no se abre. El modelo abierto no cambia.";
}

void TDUdUveasF::LeeEstructuraMemoria(const std::string& carpeta, const std::string& nombre,
                                      std::unique_ptr<TEstructura>& modelo) {
  if (modelo) modelo->LiberaModelo();
  modelo = std::make_unique<TEstructura>();
  modelo->Carpeta = carpeta;
  modelo->NombreArchivo = nombre;
  modelo->LeeEstructura(carpeta + nombre, CarpetaProyecto);
}

void TDUdUveasF::ToolButton1Click() {
  if (CarpetaProyecto.empty()) {
    muestra_mensaje(MensajeSinArchivoDatos);
    return;
  }
  lista_proyectos_en_combo(CarpetaProyecto, *ComboBoxEx2, true, "");
  PageControl1->SetActivePageIndex(0);

  OpenDialog1->InitialDir = CarpetaProyecto + "DATOS";
  OpenDialog1->FileName = "*.eDAT";
  OpenDialog1->Filter = "Estructuras (*.eDAT)|*.eDAT";
  if (OpenDialog1->Execute()) {
    std::string nombre, carpeta;
    separa_ruta_archivo(OpenDialog1->FileName, nombre, carpeta);
    if (!es_modelo_estructura(nombre)) {
      // A hypothesis, a listing or any other file is not read as a model (nor written beside):
      // the model open stays.
      muestra_mensaje(mensaje_no_es_modelo(OpenDialog1->FileName));
    } else {
      // Read whole before it replaces the model open: a file that cannot be read leaves it.
      auto modelo = std::make_unique<TEstructura>();
      modelo->NombreArchivo = nombre;
      modelo->Carpeta = carpeta;
      modelo->LeeEstructura(carpeta + nombre, CarpetaProyecto);
      if (Estructura) Estructura->LiberaModelo();
      Estructura = std::move(modelo);

      CheckListBox1Click();  // filters the table and draws the picture
      ClientDataSetProp1->SetFiltered(false);
      llena_tabla_estructura(*Estructura, *ClientDataSetProp1);
      formatea_rejilla_estructura(*DBGridProp1);
      Estructura->EnsamblaMatrizRigidez(true);
    }
  }
  // Without a model (a first opening cancelled or refused) the operations that need one keep
  // telling so; the hypotheses listed are those of the current folder.
  lista_hipotesis_en_combo(Estructura ? Estructura->Carpeta : std::string(), *ComboBoxEx1, true,
                           "");
}

void TDUdUveasF::ToolButton3Click() {
  if (CarpetaProyecto.empty()) {
    muestra_mensaje(MensajeSinArchivoDatos);
    return;
  }
  ToolButton1Click();
  ToolButton8Click();
  if (!Estructura) return;
  FrameEnvolELU->LabeledEditFiltro1->Text = Estructura->ListaGrupos;
  FrameCombRara->LabeledEditFiltro1->Text = Estructura->ListaGrupos;
}

void TDUdUveasF::FiltraPorTipoSeccion(ui::DataSet& tabla) {
  if (!Estructura) {
    muestra_mensaje(MensajeSinModelo);
    return;
  }
  aplica_filtro_tipo_seccion(*CheckListBox1, *LabeledEditVanos, tabla, SeccionesOcultas);
  RadioGroup1Click();
}

void TDUdUveasF::CheckListBox1Click() { FiltraPorTipoSeccion(*ClientDataSetProp1); }

void TDUdUveasF::CheckListBox2Click() {
  if (!Estructura) {
    muestra_mensaje(MensajeSinModelo);
    return;
  }
  if (DUdUveDataModule1 == nullptr) return;
  FiltraPorTipoSeccion(*DUdUveDataModule1->ClientDataSetHip1);
}

void TDUdUveasF::RadioGroup1Click() {
  if (!Estructura) {
    muestra_mensaje(MensajeSinModelo);
    return;
  }
  const char vista = letra_vista(*RadioGroup1);
  std::string campo1, campo2;
  coordenadas_vista(vista, campo1, campo2, LabeledEditX1->EditLabel.Caption,
                    LabeledEditY1->EditLabel.Caption);
  dibuja_modelo_vigas(*Estructura, *Image1, vista, *CheckListBox1, SeccionesOcultas);
}

void TDUdUveasF::Image1MouseDown(ui::BotonRaton, ui::EstadoTeclas, int x, int y) {
  if (!Estructura) return;
  const char vista = letra_vista(*RadioGroup1);
  double a = 0, b = 0;
  Estructura->ResaltaNudoCercano(x, y, *Image1, vista, a, b, true);
  ClientDataSetProp1->SetFiltered(false);
  ClientDataSetProp1->SetFilter(filtro_nudo(vista, a, b));
  ClientDataSetProp1->SetFiltered(true);
}

void TDUdUveasF::Image1MouseMove(ui::EstadoTeclas, int x, int y) {
  if (!Estructura) return;
  const char vista = letra_vista(*RadioGroup1);
  double h = 0, v = 0;
  Estructura->ConviertePixelACoord(*Image1, vista, x, y, h, v);
  muestra_par_en_edits(LabeledEditX1->Text, LabeledEditY1->Text, h, v);
  if (CheckBoxIdentifica->Checked) Estructura->ResaltaNudoCercano(x, y, *Image1, vista, h, v, true);
}

void TDUdUveasF::Image1MouseLeave() {
  if (!Estructura) return;
  ClientDataSetProp1->SetFiltered(false);
}

}  // namespace bridges::beam
