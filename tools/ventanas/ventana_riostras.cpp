#include "tools/ventanas/ventana_riostras.hpp"

#include "common/numeros.hpp"
#include "tools/riostras.hpp"
#include "ui/campos_numericos.hpp"

namespace tools {

TQVpRiostrasForm1* QVpRiostrasForm1 = nullptr;

namespace {

const std::string kMinima = "Cuantía mínima";

// Upper bounds of the entries, far beyond any cross-beam of a pier head: lengths (m), the beam's
// depth and width (m), the axial force (kN) and the strengths (MPa).
constexpr double kMaxLongitudRiostra = 100.0;
constexpr double kMaxCantoRiostra = 20.0;
constexpr double kMaxAxilRiostra = 1e6;
constexpr double kMaxFckRiostra = 150.0;
constexpr double kMaxFykRiostra = 1000.0;

}  // namespace

TQVpRiostrasForm1::TQVpRiostrasForm1() {
  Name = "QVpRiostrasForm1";
  Caption = "Calculo de riostras dos apoyos";
  SetBounds(0, 0, 656, 600);  // the controls fill a client area of 640 x 560

  auto etiqueta = [this](const char* nombre, int y, const char* texto) {
    ui::Label* l = crea<ui::Label>(nombre, nullptr, 16, y + 4, 330, 16);
    l->Caption = texto;
    return l;
  };
  auto entrada = [this](const char* nombre, int y, const char* texto) {
    ui::Edit* e = crea<ui::Edit>(nombre, nullptr, 350, y, 120, 22);
    e->Text = texto;
    return e;
  };

  Label1 = etiqueta("Label1", 8, "Nombre riostra");
  Edit2 = entrada("Edit2", 8, "riostra de pila 2");
  Label2 = etiqueta("Label2", 36, "Número de apoyos");
  RadioButton1 = crea<ui::RadioButton>("RadioButton1", nullptr, 350, 38, 50, 18);
  RadioButton1->Caption = "1";
  RadioButton1->Checked = true;
  RadioButton2 = crea<ui::RadioButton>("RadioButton2", nullptr, 410, 38, 50, 18);
  RadioButton2->Caption = "2";
  Label3 = etiqueta("Label3", 64, "Tipo de pila");
  ComboBox1 = crea<ui::ComboBox>("ComboBox1", nullptr, 350, 64, 120, 22);
  ComboBox1->Style = ui::ComboBox::Estilo::csDropDownList;
  ComboBox1->Items.Add("Apoyada");
  ComboBox1->Items.Add("Empotrada");
  ComboBox1->ItemIndex = 1;
  ComboBox1->Text = "Empotrada";
  Label4 = etiqueta("Label4", 92, "Nd [kN]");
  Edit3 = entrada("Edit3", 92, "2600");
  Edit1 = crea<ui::Edit>("Edit1", nullptr, 480, 92, 120, 22);
  Label5 = etiqueta("Label5", 120, "Excentricidad del carro [m]");
  Edit4 = entrada("Edit4", 120, "1.5");
  Label6 = etiqueta("Label6", 148, "Distancia entre apoyos [m]");
  Edit5 = entrada("Edit5", 148, "3.4");
  Label7 = etiqueta("Label7", 176, "Ancho del núcleo [m]");
  Edit6 = entrada("Edit6", 176, "5");
  Label8 = etiqueta("Label8", 204, "Canto útil de la riostra [m]");
  Edit7 = entrada("Edit7", 204, "0.90");
  Label9 = etiqueta("Label9", 232, "Ancho de la riostra [m]");
  Edit8 = entrada("Edit8", 232, "1");
  Label16 = etiqueta("Label16", 260, "Fck [Mpa]");
  Edit18 = entrada("Edit18", 260, "30");
  Label17 = etiqueta("Label17", 288, "Fyk [Mpa]");
  Edit17 = entrada("Edit17", 288, "500");

  Button1 = crea<ui::Button>("Button1", nullptr, 16, 320, 100, 25);
  Button1->Caption = "Calcular";
  Button1->OnClick = [this] { Button1Click(); };

  Label21 = etiqueta("Label21", 356, "Carga actuante en riostra sin el carro [kN/ml]");
  Edit9 = entrada("Edit9", 356, "");
  Label10 = etiqueta("Label10", 384, "Maximo Momento negativo [kN.m]");
  Edit10 = entrada("Edit10", 384, "");
  Label11 = etiqueta("Label11", 412, "Maximo Momento positivo [kN.m]");
  Edit11 = entrada("Edit11", 412, "");
  Label12 = etiqueta("Label12", 440, "Maximo Cortante [kN.m]");
  Edit12 = entrada("Edit12", 440, "");
  Label13 = etiqueta("Label13", 468, "Armadura superior [cm2]");
  Edit13 = entrada("Edit13", 468, "");
  Label14 = etiqueta("Label14", 496, "Armadura inferior [cm2]");
  Edit14 = entrada("Edit14", 496, "");
  Label15 = etiqueta("Label15", 524, "Armadura transversal (cortante+cuelgue) [cm2] ");
  Edit16 = entrada("Edit16", 524, "");
  Label18 = crea<ui::Label>("Label18", nullptr, 480, 472, 120, 16);
  Label19 = crea<ui::Label>("Label19", nullptr, 480, 500, 120, 16);
  Label20 = crea<ui::Label>("Label20", nullptr, 480, 528, 120, 16);
}

void TQVpRiostrasForm1::Button1Click() {
  // The results of an earlier run go first: a run refused below shows none beside new data.
  for (ui::Edit* resultado : {Edit9, Edit10, Edit11, Edit12, Edit13, Edit14, Edit16, Edit1})
    resultado->Text.clear();
  for (ui::Label* minima : {Label18, Label19, Label20}) minima->Caption.clear();

  TRiostra r;
  r.apoyos = 0;  // neither button selected: refused by the checks
  if (RadioButton1->Checked)
    r.apoyos = 1;
  else if (RadioButton2->Checked)
    r.apoyos = 2;
  r.nombre = Edit2->Text;
  r.tipo_pila = ComboBox1->Text;
  // Every entry is read whole and within its range before anything is computed; the first that
  // is not ends the command naming it, and keeps what was typed. Nd is the pier's load on the
  // cross-beam, vehicle included (positive downwards): below the vehicle's own 900 kN the load
  // without it would pull the beam upwards. The vehicle's eccentricity is measured from the
  // pier's axis towards the side it stands on. The effective depth must exceed the depth of the
  // compression steel (kRecubrimientoRiostra) that the flexural design takes off it.
  const struct {
    ui::Edit* edit;
    ui::Label* etiqueta;
    double* valor;
    ui::Admite admite;
  } campos[] = {
      {Edit3, Label4, &r.Nd, ui::Admite::desde(kCarroRiostra, kMaxAxilRiostra)},
      {Edit4, Label5, &r.e, ui::Admite::no_negativo(kMaxLongitudRiostra)},
      {Edit5, Label6, &r.L, ui::Admite::positivo(kMaxLongitudRiostra)},
      {Edit6, Label7, &r.B, ui::Admite::positivo(kMaxLongitudRiostra)},
      {Edit7, Label8, &r.d, ui::Admite::mayor_que(kRecubrimientoRiostra, kMaxCantoRiostra)},
      {Edit8, Label9, &r.bw, ui::Admite::positivo(kMaxCantoRiostra)},
      {Edit18, Label16, &r.fck, ui::Admite::positivo(kMaxFckRiostra)},
      {Edit17, Label17, &r.fyk, ui::Admite::positivo(kMaxFykRiostra)},
  };
  for (const auto& c : campos)
    *c.valor = ui::lee_campo(*c.edit, ui::nombre_campo(c.etiqueta->Caption), c.admite);

  r.Calcula();

  Edit9->Text = formatea_fijo(r.q, 2);
  Edit10->Text = formatea_fijo(r.Mneg, 2);
  Edit11->Text = formatea_fijo(r.Mpos, 2);
  Edit12->Text = formatea_fijo(r.V, 2);
  Edit13->Text = formatea_fijo(r.As_sup, 2);
  Edit14->Text = formatea_fijo(r.As_inf, 2);
  Edit16->Text = formatea_fijo(r.As_t, 2);
  Label18->Caption = r.minima[0] == 1 ? kMinima : "";
  Label19->Caption = r.minima[1] == 1 ? kMinima : "";
  Label20->Caption = r.minima[2] == 1 ? kMinima : "";
  Edit1->Text = Edit3->Text;
}

}  // namespace tools
