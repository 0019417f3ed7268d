// The result-summing window "Suma KM2": its controls, the loading and saving of the set-up file of
// the selected family and the run over the list of table names (bridges/composite/suma_tablas_km).

#include "bridges/composite/ventanas/suma_km2.hpp"

#include <string>
#include <vector>

#include "bridges/composite/suma_tablas_km.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

namespace bridges::composite {

// Lets the user pick folders, operators and table names, then hands them to the summing routine.
// Showing the window and changing family both go through one loading routine, which fills the
// fields and the list from the family's set-up file or falls back to the main folder. Handlers
// that change a field, an operator or the selection end by re-evaluating whether the run button
// may be pressed. A successful run writes the same set-up file, so the next load starts from it.
TFormSumaKM2* FormSumaKM2 = nullptr;

namespace {

const char* const kCalculoTerminado = "Cálculo terminado";

// The order of the captions matters: index 0 means unused to the click handlers and to
// actualiza_ejecutar, and the index itself is what the set-up file stores and operador_suma
// receives.
void llena_operadores(ui::RadioGroup& r) {
  for (const char* item : {"Nada", "Y", "O"}) r.Items.Add(item);
  r.ItemIndex = 0;
}

}  // namespace

TFormSumaKM2::TFormSumaKM2() {
  Name = "FormSumaKM2";
  Caption = "Suma KM2";
  SetBounds(0, 0, 580, 500);

  // The six path fields, one a row, each with its caption above; the operator of files 2 to 5
  // stands to the right of its field.
  const char* const rotulos[6] = {"Ruta principal", "Ruta archivo 2", "Ruta archivo 3",
                                  "Ruta archivo 4", "Ruta archivo 5", "Ruta archivo destino"};
  // Addresses of the member pointers, so that the loop sets the members themselves and not copies.
  ui::Label** etiquetas[6] = {&SumaLabel1, &SumaLabel2, &SumaLabel3,
                              &SumaLabel4, &SumaLabel5, &SumaLabel6};
  ui::Edit** campos[6] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6};
  for (int i = 0; i < 6; ++i) {
    const int y = 8 + 52 * i;
    *etiquetas[i] = crea<ui::Label>("SumaLabel" + std::to_string(i + 1), nullptr, 8, y, 200, 16);
    (*etiquetas[i])->Caption = rotulos[i];
    // Empty at start (the form's designer left the control names in them: "Edit1" … "Edit6").
    *campos[i] = crea<ui::Edit>("Edit" + std::to_string(i + 1), nullptr, 8, y + 18, 300, 22);
    (*campos[i])->Enabled = i == 0 || i == 5;
    // A copy of the pointer for the handler to capture: campos and i are gone once the constructor
    // returns.
    ui::Edit* campo = *campos[i];
    campo->OnChange = [this, campo] { EditChange(*campo); };
  }
  ui::RadioGroup** operadores[4] = {&RadioGroup1, &RadioGroup2, &RadioGroup3, &RadioGroup4};
  for (int i = 0; i < 4; ++i) {
    // One row further down than its index: RadioGroup1 (i = 0) gets y = 60, the row of Edit2.
    const int y = 8 + 52 * (i + 1);
    *operadores[i] =
        crea<ui::RadioGroup>("RadioGroup" + std::to_string(i + 1), nullptr, 316, y, 230, 42);
    (*operadores[i])->Columns = 3;
    llena_operadores(**operadores[i]);
  }
  RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
  RadioGroup2->OnClick = [this] { RadioGroup2Click(); };
  RadioGroup3->OnClick = [this] { RadioGroup3Click(); };
  RadioGroup4->OnClick = [this] { RadioGroup4Click(); };

  RadioGroup5 = crea<ui::RadioGroup>("RadioGroup5", nullptr, 316, 8, 230, 42);
  RadioGroup5->Caption = "Archivos tipo";
  RadioGroup5->Columns = 5;
  for (const char* familia : FamiliasSumaKm) RadioGroup5->Items.Add(familia);
  RadioGroup5->ItemIndex = 0;
  // RadioGroup5Click uses ListBox1 and SumaCalcula, which are created below, so this group must
  // not be clicked before the constructor ends.
  RadioGroup5->OnClick = [this] { RadioGroup5Click(); };

  SumaLabel7 = crea<ui::Label>("SumaLabel7", nullptr, 8, 320, 200, 16);
  SumaLabel7->Caption = "Selecciona archivos";
  ListBox1 = crea<ui::ListBox>("ListBox1", nullptr, 8, 338, 300, 116);
  ListBox1->MultiSelect = true;
  ListBox1->OnClick = [this] { ListBox1Click(); };

  SumaCalcula = crea<ui::Button>("SumaCalcula", nullptr, 316, 338, 120, 28);
  SumaCalcula->Caption = "Ejecutar";
  SumaCalcula->Enabled = false;
  SumaCalcula->OnClick = [this] { SumaCalculaClick(); };

  OnShow = [this] { FormShow(); };
}

namespace {

// Loading and saving both take the path from here, so they agree on the file. An index outside the
// list gives an empty family instead of a read out of bounds.
std::string ajuste_de(const ui::RadioGroup& familias) {
  const int i = familias.ItemIndex;
  const std::string familia = i >= 0 && i < familias.Items.Count() ? familias.Items[i] : "";
  return archivo_ajuste_suma_km(BaseObra, familia);
}

}  // namespace

void TFormSumaKM2::FormShow() { RadioGroup5Click(); }

// When the set-up file can't be read, the folders and operators stay as they are and only the list
// is rebuilt.
void TFormSumaKM2::RadioGroup5Click() {
  ListBox1->Clear();
  lista_de_ajuste_ = false;
  AjusteSumaKm ajuste;
  if (lee_ajuste_suma_km(ajuste_de(*RadioGroup5), ajuste)) {
    ui::Edit* campos[6] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
    for (int i = 0; i < 6; ++i) campos[i]->Text = ajuste.carpetas[i];
    for (const std::string& nombre : ajuste.nombres) ListBox1->Items.Add(nombre);
    lista_de_ajuste_ = !ajuste.nombres.empty();
    RadioGroup1->ItemIndex = ajuste.operadores[0];
    // Called by hand after the index is set, so that Edit2 is enabled or disabled to match the
    // loaded operator.
    RadioGroup1Click();
    RadioGroup2->ItemIndex = ajuste.operadores[1];
    RadioGroup2Click();
    RadioGroup3->ItemIndex = ajuste.operadores[2];
    RadioGroup3Click();
    RadioGroup4->ItemIndex = ajuste.operadores[3];
    RadioGroup4Click();
  }
  // Comes after the folders are loaded, because the list is then read from the text now in Edit1.
  if (!lista_de_ajuste_) llena_lista_carpeta();
  ListBox1->Selected.assign(ListBox1->Items.Count(), false);
  // The list has lost its selection: "Ejecutar" waits for a new one.
  actualiza_ejecutar();
}

// A blank folder leaves the list empty. The button is not updated here; both callers do that
// afterwards.
void TFormSumaKM2::llena_lista_carpeta() {
  ListBox1->Clear();
  if (!recorta(Edit1->Text).empty())
    for (const EntradaCarpeta& e : lista_carpeta(Edit1->Text, "*", 0))
      if (clase_tabla_km(e.nombre)) ListBox1->Items.Add(e.nombre);
  ListBox1->Selected.assign(ListBox1->Items.Count(), false);
}

void TFormSumaKM2::RadioGroup1Click() {
  // Only the enabling changes: the text of a disabled field is kept, and a run still saves it.
  Edit2->Enabled = RadioGroup1->ItemIndex != 0;
  actualiza_ejecutar();
}
void TFormSumaKM2::RadioGroup2Click() {
  Edit3->Enabled = RadioGroup2->ItemIndex != 0;
  actualiza_ejecutar();
}
void TFormSumaKM2::RadioGroup3Click() {
  Edit4->Enabled = RadioGroup3->ItemIndex != 0;
  actualiza_ejecutar();
}
void TFormSumaKM2::RadioGroup4Click() {
  Edit5->Enabled = RadioGroup4->ItemIndex != 0;
  actualiza_ejecutar();
}

void TFormSumaKM2::ListBox1Click() { actualiza_ejecutar(); }

void TFormSumaKM2::EditChange(ui::Edit& campo) {
  // Names that came from the set-up file survive a change of main folder, so the same tables can
  // be summed for another job.
  if (&campo == Edit1 && !lista_de_ajuste_) llena_lista_carpeta();
  actualiza_ejecutar();
}

// A selected item alone used to enable the button: with no folders chosen a run read and wrote
// the bare table names in the current folder.
void TFormSumaKM2::actualiza_ejecutar() {
  auto elegida = [](const ui::Edit* e) { return !recorta(e->Text).empty(); };
  const int k = ListBox1->ItemIndex;
  bool listo = k >= 0 && k < ListBox1->Items.Count() && elegida(Edit1) && elegida(Edit6);
  const ui::RadioGroup* grupos[4] = {RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup4};
  const ui::Edit* carpetas[4] = {Edit2, Edit3, Edit4, Edit5};
  // Stays false while all four operators are "Nada", which keeps the button disabled even with
  // every folder filled in.
  bool otra = false;
  for (int i = 0; i < 4; ++i) {
    if (grupos[i]->ItemIndex == 0) continue;
    otra = true;
    // A folder counts only if its file is in use: "Y" in RadioGroup1 with a blank Edit2 blocks the
    // run, "Nada" does not.
    listo = listo && elegida(carpetas[i]);
  }
  SumaCalcula->Enabled = listo && otra;
}

void TFormSumaKM2::SumaCalculaClick() {
  AjusteSumaKm ajuste;
  ui::Edit* campos[6] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
  for (int i = 0; i < 6; ++i) ajuste.carpetas[i] = campos[i]->Text;
  const int k = ListBox1->ItemIndex;
  // ItemIndex alone sets the range, whatever else is marked: k = 2 takes items 0, 1 and 2. With k
  // = -1 no name is taken.
  for (int j = 0; j <= k && j < ListBox1->Items.Count(); ++j)
    ajuste.nombres.push_back(ListBox1->Items[j]);
  ui::RadioGroup* grupos[4] = {RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup4};
  OperadoresSuma ops{};
  for (int i = 0; i < 4; ++i) {
    // The raw index goes to the set-up file, to be put back in the group on loading; the converted
    // operator goes to the sum.
    ajuste.operadores[i] = grupos[i]->ItemIndex;
    ops[i] = operador_suma(grupos[i]->ItemIndex);
  }
  // The set-up is saved only after the sum succeeds, so a failed run leaves the previous file as
  // it was and shows no closing message.
  if (!suma_tablas_km(ajuste.carpetas, ops, ajuste.nombres)) return;
  escribe_ajuste_suma_km(ajuste_de(*RadioGroup5), ajuste);
  muestra_mensaje(kCalculoTerminado);
}

}  // namespace bridges::composite
