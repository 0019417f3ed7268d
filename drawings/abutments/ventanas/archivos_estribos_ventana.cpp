/*
 * Builds a small window of radio items and buttons, each of which opens one output or data file of
 * the current job in the text editor. A click handler passes the selected index to
 * archivo_armadura or archivo_datos, which turn it into a file name, and abre_en_editor opens that
 * name unless it is empty. The four separate buttons go through elige_boton instead, which also
 * keeps them mutually exclusive. Names are built at the click from the shared BaseObra and
 * ArchivoDatos, so they follow whatever job those hold at that moment.
 */
#include "drawings/abutments/ventanas/archivos_estribos_ventana.hpp"

#include <array>
#include <string>

#include "common/lstcondp.hpp"
#include "report/ventanas/editor_texto.hpp"

TQVpdForm3* QVpdForm3 = nullptr;

namespace {

// Same order as the six items the constructor adds per abutment, because archivo_armadura picks
// the suffix by position (i % 6). Reorder both together.
constexpr std::array<const char*, 6> kSufijosArmadura = {".tmp1", ".tmp", ".des",
                                                         ".med",  ".txt", ".pto"};

// An empty name means no item or no file, and is ignored.
void abre_en_editor(const std::string& archivo) {
  if (!archivo.empty()) report::abre_archivo_en_editor(archivo);
}

}  // namespace

TQVpdForm3::TQVpdForm3() {
  Name = "QVpdForm3";
  Caption = "Archivos Auxiliares";
  SetBounds(0, 0, 560, 420);
  Position = ui::PosicionVentana::poScreenCenter;
  Visible = false;

  RadioGroup1 = crea<ui::RadioGroup>("RadioGroup1", nullptr, 8, 8, 260, 330);
  RadioGroup1->Caption = "Archivos de Armadura";
  for (const char* e : {"Estribo 1", "Estribo 2"}) {
    const std::string n(e);
    for (const char* resto : {"   tmp1  (Asignación)", "   tmp    (Replanteo)",
                              "   des    (Despiece)", "   med   (Medición)",
                              "   txt        (Resumen)"})
      RadioGroup1->Items.Add(n + resto);
    RadioGroup1->Items.Add(n + "  ptos    (Geometría)");
  }
  RadioGroup2 = crea<ui::RadioGroup>("RadioGroup2", nullptr, 276, 8, 260, 230);
  RadioGroup2->Caption = "Archivos de Datos";
  RadioGroup2->Items.Add("Archivo       (Punto)");
  for (int i = 0; i <= 6; ++i) RadioGroup2->Items.Add("Replanteo   (RE" + std::to_string(i) + ")");

  const auto boton = [this](const char* nombre, int t, const char* texto) {
    auto* b = crea<ui::RadioButton>(nombre, nullptr, 284, t, 200, 17);
    b->Caption = texto;
    return b;
  };
  RadioButton1 = boton("RadioButton1", 248, "Armadura Estribo 1");
  RadioButton2 = boton("RadioButton2", 270, "Armadura Estribo 2");
  RadioButton3 = boton("RadioButton3", 292, "Resumen 1");
  RadioButton4 = boton("RadioButton4", 314, "Resumen 2");
  Button1 = crea<ui::Button>("Button1", nullptr, 236, 350, 90, 25);
  Button1->Caption = "Continuar";

  RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
  RadioGroup2->OnClick = [this] { RadioGroup2Click(); };
  RadioButton1->OnClick = [this] { RadioButton1Click(); };
  RadioButton2->OnClick = [this] { RadioButton2Click(); };
  RadioButton3->OnClick = [this] { RadioButton3Click(); };
  RadioButton4->OnClick = [this] { RadioButton4Click(); };
  Button1->OnClick = [this] { Button1Click(); };
}

// Items 0 to 5 belong to abutment 1 and 6 to 11 to abutment 2. Item 8 gives k = 8 / 6 + 1 = 2 and
// suffix 8 % 6 = 2, so BaseObra + "med2.des"; item 11 gives BaseObra + "_2.pto", the one suffix
// without "med".
std::string TQVpdForm3::archivo_armadura(int i) {
  if (i < 0 || i >= 12) return {};
  const std::string k = std::to_string(i / 6 + 1);
  const std::string sufijo = kSufijosArmadura[static_cast<std::size_t>(i % 6)];
  return sufijo == ".pto" ? BaseObra + "_" + k + sufijo : BaseObra + "med" + k + sufijo;
}

// Item 0 is the point file, so the numbered files are shifted by one: item 3 opens ".re2".
std::string TQVpdForm3::archivo_datos(int i) {
  if (i == 0) return ArchivoDatos;
  if (i >= 1 && i <= 7) return BaseObra + ".re" + std::to_string(i - 1);
  return {};
}

void TQVpdForm3::RadioGroup1Click() { abre_en_editor(archivo_armadura(RadioGroup1->ItemIndex)); }
void TQVpdForm3::RadioGroup2Click() { abre_en_editor(archivo_datos(RadioGroup2->ItemIndex)); }
// The four buttons are one choice: the one ticked unticks the others, then opens its file.
void TQVpdForm3::elige_boton(ui::RadioButton* boton, const std::string& sufijo) {
  // A button that is being unticked opens nothing, even if the change reaches its click handler.
  if (!boton->Checked) return;
  for (ui::RadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4})
    if (b != boton) b->Checked = false;
  abre_en_editor(BaseObra + sufijo);
}

void TQVpdForm3::RadioButton1Click() { elige_boton(RadioButton1, "1barra.aux"); }
void TQVpdForm3::RadioButton2Click() { elige_boton(RadioButton2, "2barra.aux"); }
void TQVpdForm3::RadioButton3Click() { elige_boton(RadioButton3, "1.resum"); }
void TQVpdForm3::RadioButton4Click() { elige_boton(RadioButton4, "2.resum"); }
void TQVpdForm3::Button1Click() { Hide(); }
