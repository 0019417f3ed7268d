// The main window's menu handlers of the constitutive laws: the dialogs that create laws, the
// law shown on "Materiales" and the point table of the generic law.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "estado_prontuario/tablas_normas.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/materiales/dialogo_aceros.hpp"
#include "handbook/ventanas/materiales/leyes_materiales.hpp"
#include "handbook/ventanas/materiales/resistencia_material.hpp"
#include "ui/campos_tabla.hpp"
#include "section/ventanas/listas_seccion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"

namespace app {

namespace {

// The law combo of "Materiales" filled with the laws of the project, showing the current law.
void lista_leyes(ui::ComboBox& combo) {
  llena_combo_materiales(CarpetaProyectoActual + "MATERIALES\\", combo, "ALL", NombreLeyActual,
                         materiales_excluidos(), true);
}

// "Materiales" shown (with its tab).
void muestra_pagina_materiales(TGOLTF1& v) {
  // The tab is made visible before its page is selected, since a menu can lead here while it is
  // still hidden.
  v.Materiales->TabVisible = true;
  v.PageControl1->SetActivePageIndex(TGOLTF1::IndicePagina::Materiales);
}

// The law the point table is applied as, and saved from.
const char* const kLeyAuxiliar = "Auxiliar";

// "Punto" 1, 2, 3 ... from the first record.
void numera_puntos(ui::DataSet& datos) {
  // Rewrites the number of each record in table order, so no gap is left after a point is added or
  // removed: 1, 3 becomes 1, 2. The cursor finishes at the end of the table, not on the record the
  // caller had current.
  int n = 0;
  for (datos.First(); !datos.Eof(); datos.Next()) {
    datos.Edit();
    datos.FieldByName("Punto").SetAsInteger(++n);
    datos.Post();
  }
}

// The material name of a chosen file: its last "\"-separated component less the extension.
std::string nombre_material_archivo(const std::string& archivo) {
  // Both separators are accepted, and the later of the two ends the folder part.
  const std::size_t barra = archivo.find_last_of("\\/");
  const std::string nombre = barra == std::string::npos ? archivo : archivo.substr(barra + 1);
  // Only the last point starts the extension, so a name with points of its own keeps them:
  // "S.1.MAT" gives "S.1".
  const std::size_t punto = nombre.rfind('.');
  // A name without an extension is taken whole.
  return punto == std::string::npos ? nombre : nombre.substr(0, punto);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Main-window handlers of the laws

void TGOLTF1::MuestraLeyCreada() {
  // The combo text has to be set before the law is drawn, because ToolButton1EcConstClick takes
  // the name of the law from that text and not from NombreLeyActual.
  lista_leyes(*ComboBoxEx1);
  ComboBoxEx1->Text = NombreLeyActual;
  muestra_pagina_materiales(*this);
  // After an error there is no law to draw.
  if (!NombreLeyActual.empty()) ToolButton1EcConstClick();
}

// Prepares the steel dialog for structural steel. Acero2Click uses the same dialog object for
// reinforcing steel, so captions, layout, enabled fields and the factor's label are set again at
// each opening; anything left out here would keep what the other handler put there.
void TGOLTF1::AceroEstr1Click() {
  TInputAcerosF1* d = InputAcerosF1;
  if (d == nullptr) return;
  ApagaBotonesGen();
  d->Caption = texto_idioma(226);
  dispone_dialogo_aceros(*d, true);
  lee_normas_acero(CarpetaPrograma, *d->ComboBoxEx1);
  d->LabeledEdit2->Enabled = false;
  d->LabeledEdit3->Enabled = false;
  d->LabeledEdit5->EditLabel.Caption = "Gamma,M0";
  // The partial factors are read from the program folder before GammaM0 is shown with two
  // decimals.
  lee_coeficientes_parciales(CarpetaPrograma);
  d->LabeledEdit5->Text = formatea_fijo(GammaM0, 2);
  lee_grados_estructurales(*d);
  d->ShowModal();
}

// Reinforcing-steel counterpart of AceroEstr1Click on the same dialog object. The grade table is
// read in its Spanish or Eurocode form according to CodigoEspanol.
void TGOLTF1::Acero2Click() {
  TInputAcerosF1* d = InputAcerosF1;
  if (d == nullptr) return;
  ApagaBotonesGen();
  d->Caption = texto_idioma(227);
  dispone_dialogo_aceros(*d, false);
  lee_tabla_aceros_armar(*d->EcConstAPClientDataSet1, *d->InputAcerosAPComboBoxEx1, CodigoEspanol);
  // With no grades listed there is no first entry to choose, so the selection is left alone.
  if (d->InputAcerosAPComboBoxEx1->Items.Count() > 0) d->InputAcerosAPComboBoxEx1->elige(0);
  d->LabeledEdit2->Enabled = false;
  d->LabeledEdit3->Enabled = false;
  d->LabeledEdit5->EditLabel.Caption = "Gamma,s";
  std::vector<std::string> valores;
  bool encontrado = false;
  lee_lista_bloque(CarpetaPrograma, "[1992-1-1:2004 2.3.2.4 Table 2.1N]", valores, encontrado);
  // The second value of the block is the one shown. The size test keeps valores[1] from being read
  // out of a shorter block, and 1.15 stands in when the block is missing or too short.
  d->LabeledEdit5->Text =
      encontrado && valores.size() >= 2 ? adapta_separador_decimal(valores[1]) : "1.15";
  d->ShowModal();
}

// Sargin1Click and ParbolaRectngulo1Click open one shared dialog, and its visible tool button
// decides which law can be created: ToolButton1 here, ToolButton3 there. The combo is filled again
// once the modal dialog closes, so that a law created in it is listed.
void TGOLTF1::Sargin1Click() {
  TResistenciaMaterial* d = ResistenciaMaterial;
  if (d == nullptr) return;
  d->Height = 240;
  d->LabeledEdit1->Text = "25";
  d->LabeledEdit2->Visible = true;
  d->LabeledEdit3->Visible = true;
  d->Caption = texto_idioma(3);
  d->ToolButton1->Visible = true;
  d->ToolButton2->Visible = false;
  d->ToolButton3->Visible = false;
  d->CheckBox1->Caption = "TS";
  d->CheckBox1->Visible = true;
  d->ShowModal();
  lista_leyes(*ComboBoxEx1);
}

void TGOLTF1::ParbolaRectngulo1Click() {
  TResistenciaMaterial* d = ResistenciaMaterial;
  if (d == nullptr) return;
  d->Height = 240;
  d->LabeledEdit1->Text = "25";
  d->LabeledEdit2->Text = adapta_separador_decimal("1.50");
  d->LabeledEdit3->Visible = true;
  d->Caption = texto_idioma(7);
  d->ToolButton1->Visible = false;
  d->ToolButton2->Visible = false;
  d->ToolButton3->Visible = true;
  d->CheckBox1->Visible = false;
  d->ShowModal();
  lista_leyes(*ComboBoxEx1);
}

// Works on a dialog of its own instead of the shared ResistenciaMaterial, so the steel labels and
// the hidden third field do not carry over to the concrete laws. The local object needs inicia
// before its controls are set and termina after its last use; the unique_ptr then frees it.
void TGOLTF1::Bilineal1Click() {
  auto d = std::make_unique<TResistenciaMaterial>();
  d->inicia();
  d->Height = 185;
  d->LabeledEdit3->Visible = false;
  d->LabeledEdit1->Text = "500";
  d->LabeledEdit1->EditLabel.Caption = "fa/fyk [MPa]";
  d->LabeledEdit2->EditLabel.Caption = "GammaA/GammaS";
  d->Caption = texto_idioma(4);
  d->ToolButton1->Visible = false;
  d->ToolButton2->Visible = true;
  d->ToolButton2->Left = 0;
  d->ToolButton3->Visible = false;
  d->CheckBox1->Caption = texto_idioma(6);
  d->ShowModal();
  lista_leyes(*ComboBoxEx1);
  d->termina();
}

void TGOLTF1::CrearEcConst1Click() { muestra_pagina_materiales(*this); }

// Starts a generic law from an empty point table, with the point buttons switched on; the handlers
// that open the steel dialogs or list the laws switch them off.
void TGOLTF1::Genrica1Click() {
  EnciendeBotonesGen();
  muestra_pagina_materiales(*this);
  DBGrid3EcConst->Visible = true;
  vacia_tabla(*ClientDataSet3EcConst);
}

void TGOLTF1::EcuacinConstitutiva1Click() {
  ApagaBotonesGen();
  lista_leyes(*ComboBoxEx1);
  muestra_pagina_materiales(*this);
  MarcaPestana(CodigoMarcas::PageControl1, *Materiales);
}

void TGOLTF1::ToolButton1EcConstClick() {
  muestra_ley_material(ComboBoxEx1->Text, *ClientDataSet3EcConst, *DBGrid3EcConst, *Chart2);
  PageControl1->SetActivePageIndex(IndicePagina::Materiales);
}

// The new record first takes the old record count as its number, and numera_puntos then gives the
// final one: added to three points, it is stored as 3 and renumbered 4. Its stress and strain are
// left for the user to type.
void TGOLTF1::Gen1Click() {
  ui::DataSet& d = *ClientDataSet3EcConst;
  const int n = d.RecordCount();
  d.Append();
  d.FieldByName("Punto").SetAsInteger(n);
  d.Post();
  numera_puntos(d);
}

// An empty table has no current record to delete, so only the renumbering runs, and that does
// nothing there.
void TGOLTF1::Gen2Click() {
  ui::DataSet& d = *ClientDataSet3EcConst;
  if (!d.IsEmpty()) d.Delete();
  numera_puntos(d);
}

void TGOLTF1::Gen3Click() {
  ui::OpcionesArchivo opciones;
  opciones.carpeta_inicial = CarpetaProyectoActual + "MATERIALES";
  opciones.extension_defecto = "MAT";
  const std::optional<std::string> archivo = ui::servicios().dialogo_abrir(opciones);
  // A cancelled dialog returns no value, and the table and chart stay as they are.
  if (!archivo) return;
  muestra_ley_material(nombre_material_archivo(*archivo), *ClientDataSet3EcConst, *DBGrid3EcConst,
                       *Chart2);
}

void TGOLTF1::Gen4Click() {
  // Every typed point first, each value whole (either sign: compression negative).
  ui::DataSet& puntos = *ClientDataSet3EcConst;
  // Posts a cell still being edited, so that the loop checks what the user last typed. The loop
  // discards the values it reads: it is there to have a bad cell refused by name before the law is
  // written.
  puntos.CheckBrowseMode();
  for (puntos.First(); !puntos.Eof(); puntos.Next())
    for (const char* campo : {"sigma_MPa", "eps_pormil"})
      ui::lee_celda_tabla(*DBGrid3EcConst, campo, ui::Admite::cualquiera());
  puntos.First();
  // The law is shown from what was written, not from the typed rows; when writing fails, the rows
  // remain for correction.
  if (crea_ley_generica(kLeyAuxiliar, *ClientDataSet3EcConst))
    muestra_ley_material(kLeyAuxiliar, *ClientDataSet3EcConst, *DBGrid3EcConst, *Chart2);
}

// Saves by copying the auxiliary law that Gen4Click wrote, not by reading the table: points
// changed since the last apply are not in the saved law.
void TGOLTF1::Gen5Click() {
  const std::string nombre = ComboBoxEx1->Text;
  if (nombre.empty()) {
    muestra_error_ok(texto_idioma(71));
    return;
  }
  const std::string auxiliar = CarpetaProyectoActual + "\\Materiales\\Auxiliar.MAT";
  // Without applied points there is nothing to save: the failed open is reported and no success
  // is announced.
  if (!existe_archivo(auxiliar)) {
    TArchivoTexto f;
    abre_lectura(f, auxiliar);
    return;
  }
  const std::string archivo = nombre + ".MAT";
  const std::string destino = CarpetaProyectoActual + "\\Materiales\\" + archivo;
  if (existe_archivo(destino)) {
    const int r =
        ui::servicios().dialogo_mensaje(texto_idioma(72) + archivo + texto_idioma(73),
                                        ui::TipoMensaje::mtInformation, ui::mbYesNoCancel);
    // Only Yes overwrites the existing law; No and Cancel both leave its file untouched.
    if (r == ui::mrYes) {
      copia_archivo(auxiliar, destino);
      muestra_mensaje(texto_idioma(74) + archivo + ")");
    }
  } else {
    copia_archivo(auxiliar, destino);
    muestra_mensaje(texto_idioma(74) + archivo + ")");
    if (ComboBoxEx2 != nullptr) ComboBoxEx2->Items.Add(nombre);
    // The section combo takes only names whose first two characters are "SS": SS-S-355-J2-YP is
    // added, RS-B-500B-YP is not.
    if (SecsParamComboBoxEx1 != nullptr && copia(nombre, 1, 2).find("SS") != std::string::npos)
      SecsParamComboBoxEx1->Items.Add(nombre);
  }
  ComboBoxEx1->Items.Add(nombre);
}

}  // namespace app
