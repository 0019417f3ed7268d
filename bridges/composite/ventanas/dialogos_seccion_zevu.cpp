#include "bridges/composite/ventanas/dialogos_seccion_zevu.hpp"

#include <algorithm>

#include "bridges/composite/comprobaciones/resultados_vasmo.hpp"
#include "bridges/composite/estado_seccion_mixta.hpp"
#include "bridges/composite/lectura_seccion_calculo.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "bridges/composite/ventanas/resultados_zevu.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "ui/aplicacion.hpp"
#include "ui/campos_numericos.hpp"

namespace bridges::composite {

TQVpZEVU8Form8* QVpZEVU8Form8 = nullptr;
TQVpZEVU9Form9* QVpZEVU9Form9 = nullptr;
TQVpZEVU10Form10* QVpZEVU10Form10 = nullptr;
TQVpZEVU11Form11* QVpZEVU11Form11 = nullptr;
TQVpZEVUForm6* QVpZEVUForm6 = nullptr;

namespace {

// A label and the edit to its right, the edit holding `texto`.
void crea_campo_seccion_zevu(ui::Form& f, ui::Label*& etiqueta, ui::Edit*& campo, int n, int top,
                             const char* caption, const char* texto) {
  const std::string sufijo = std::to_string(n);
  etiqueta = f.crea<ui::Label>("Label" + sufijo, nullptr, 16, top + 4, 230, 13);
  etiqueta->Caption = caption;
  campo = f.crea<ui::Edit>("Edit" + sufijo, nullptr, 250, top, 80, 21);
  campo->Text = texto;
}

// Bounds of the typed data: a panel length (m) and an axial force (t, either sign) beyond them are
// slips, no deck's.
constexpr double kMaxLongitudPanelZevu = 1000.0;
constexpr double kMaxAxilZevu = 1.0e6;

// A field read by the caption of the label beside it.
double lee_real_campo_zevu(ui::Edit& campo, const ui::Label& etiqueta, const ui::Admite& admite) {
  return ui::lee_campo(campo, ui::nombre_campo(etiqueta.Caption), admite);
}

int lee_entero_campo_zevu(ui::Edit& campo, const ui::Label& etiqueta, const ui::Admite& admite) {
  return ui::lee_campo_entero(campo, ui::nombre_campo(etiqueta.Caption), admite);
}

// The axial force, compression negative as its caption says.
double lee_axil_zevu(ui::Edit& campo, const ui::Label& etiqueta) {
  return lee_real_campo_zevu(campo, etiqueta, ui::Admite::cualquiera(kMaxAxilZevu));
}

// The bending sense: 1 sagging (positive), 2 hogging (negative), nothing else.
bool lee_flexion_positiva_zevu(ui::Edit& signo, const ui::Label& etiqueta) {
  return lee_entero_campo_zevu(signo, etiqueta, ui::Admite::entero_entre(1, 2)) == 1;
}

// Where the lines go when the program has no results window.
class ProgresoDescartadoZevu final : public SalidaProgreso {
 public:
  void limpia_progreso() override {}
  void anade_linea_progreso(const std::string&) override {}
  void cambia_linea_progreso(int, const std::string&) override {}
};

}  // namespace

// ------------------------------------------------------------------------------------------------

TQVpZEVU8Form8::TQVpZEVU8Form8() {
  Name = "QVpZEVU8Form8";
  // Titled by its command (its design's caption was "RUdZEVU8Form8"), over the main window.
  Caption = "Elegir Sección";
  Position = ui::PosicionVentana::poOwnerFormCenter;
  SetBounds(0, 0, 360, 150);
  Visible = false;
  crea_campo_seccion_zevu(*this, Label1, Edit1, 1, 16, "Número de la sección: ", "1");
  crea_campo_seccion_zevu(*this, Label2, Edit2, 2, 44, "Longitud entre panales [m] : ", "10");
  Button1 = crea<ui::Button>("Button1", nullptr, 250, 80, 80, 25);
  Button1->Caption = "Continuar";
  Button1->OnClick = [this] { Button1Click(); };
}

void TQVpZEVU8Form8::Button1Click() {
  // A section the data file lacks is told by its reader, naming the block it looked for.
  const int numero = lee_entero_campo_zevu(*Edit1, *Label1, ui::Admite::entero_desde(1));
  const double longitud =
      lee_real_campo_zevu(*Edit2, *Label2, ui::Admite::positivo(kMaxLongitudPanelZevu));
  // The panel length is in force while the properties are computed; the section of the analysis
  // and its number and panel length change together once the section has been read.
  const int numero_anterior = NumeroSeccionActual;
  const double longitud_anterior = LongitudPanel;
  seccion_mixta seccion;
  try {
    NumeroSeccionActual = numero;
    LongitudPanel = longitud * 100.0;
    lee_caracteristicas_materiales_posproceso(FyAcero, GammaAcero, ModuloAcero);
    lee_seccion_mixta_tipo_calculo(ArchivoDatos, seccion, NumeroSeccionActual, 2.0);
    calcula_propiedades_seccion_mixta(seccion, false, 0.0, 0.0);
  } catch (...) {
    NumeroSeccionActual = numero_anterior;
    LongitudPanel = longitud_anterior;
    throw;
  }
  SeccionMixtaActual = seccion;
  muestra_mensaje(kMensajeSeccionLeidaZevu);
  Close();
}

// ------------------------------------------------------------------------------------------------

TQVpZEVU9Form9::TQVpZEVU9Form9() {
  Name = "QVpZEVU9Form9";
  // Was "RUdZEVU9Form9".
  Caption = "Momento de agotamiento";
  Position = ui::PosicionVentana::poOwnerFormCenter;
  SetBounds(0, 0, 360, 150);
  Visible = false;
  crea_campo_seccion_zevu(*this, Label1, Edit1, 1, 16, "Axil de cálculo [t] (Comp.<0) :", "0");
  crea_campo_seccion_zevu(*this, Label2, Edit2, 2, 44, "¿Flexión Positiva (1) o negativa (2)?",
                          "1");
  Button1 = crea<ui::Button>("Button1", nullptr, 250, 80, 80, 25);
  Button1->Caption = "Calcular";
  Button1->OnClick = [this] { Button1Click(); };
}

void TQVpZEVU9Form9::Button1Click() {
  const double axil = lee_axil_zevu(*Edit1, *Label1);
  const bool positiva = lee_flexion_positiva_zevu(*Edit2, *Label2);
  ProgresoDescartadoZevu sin_ventana;
  SalidaProgreso& caja =
      QVpZEVU2Res != nullptr ? static_cast<SalidaProgreso&>(*QVpZEVU2Res->RichEdit1) : sin_ventana;
  escribe_resultado_agotamiento(SeccionMixtaActual, positiva, caja, axil);
  Close();
}

// ------------------------------------------------------------------------------------------------

TQVpZEVU10Form10::TQVpZEVU10Form10() {
  Name = "QVpZEVU10Form10";
  // Was "RUdZEVU10Form10".
  Caption = "Cambio Ec. Const. Hormigón";
  Position = ui::PosicionVentana::poOwnerFormCenter;
  SetBounds(0, 0, 260, 190);
  Visible = false;
  RadioGroup1 = crea<ui::RadioGroup>("RadioGroup1", nullptr, 16, 12, 220, 105);
  RadioGroup1->Caption = "Tipo de Diagrama del Hormigón";
  RadioGroup1->Items = {"Lineal", "Parabólico", "Hiperbólico"};
  Button1 = crea<ui::Button>("Button1", nullptr, 156, 124, 80, 25);
  Button1->Caption = "Continuar";
  Button1->OnClick = [this] { Button1Click(); };
}

void TQVpZEVU10Form10::Button1Click() {
  switch (RadioGroup1->ItemIndex) {
    case 0:
      LeyHormigon = U'L';
      break;
    case 1:
      LeyHormigon = U'P';
      break;
    case 2:
      LeyHormigon = U'H';
      break;
    default:
      break;
  }
  Close();
}

// ------------------------------------------------------------------------------------------------

TQVpZEVU11Form11::TQVpZEVU11Form11() {
  Name = "QVpZEVU11Form11";
  Caption = "RUd - Diagrama Momento Curvatura - Datos";
  Position = ui::PosicionVentana::poOwnerFormCenter;
  SetBounds(0, 0, 360, 180);
  Visible = false;
  crea_campo_seccion_zevu(*this, Label1, Edit1, 1, 16, "Axil de Cálculo [t] (Comp.<0) :", "0");
  crea_campo_seccion_zevu(*this, Label2, Edit2, 2, 44, "¿Flexión positiva (1) o negativa (2)?",
                          "1");
  crea_campo_seccion_zevu(*this, Label3, Edit3, 3, 72, "Sección parcial de referencia: ", "1");
  Button1 = crea<ui::Button>("Button1", nullptr, 250, 108, 80, 25);
  Button1->Caption = "Calcular";
  Button1->OnClick = [this] { Button1Click(); };
}

void TQVpZEVU11Form11::Button1Click() {
  const double axil = lee_axil_zevu(*Edit1, *Label1);
  const bool positiva = lee_flexion_positiva_zevu(*Edit2, *Label2);
  // A part of the section read (of the twenty a section may hold before one is read).
  const int partes = SeccionMixtaActual.n_partes >= 1
                         ? std::min(SeccionMixtaActual.n_partes, kMaxPartesSeccionMixta)
                         : kMaxPartesSeccionMixta;
  const int parte = lee_entero_campo_zevu(*Edit3, *Label3, ui::Admite::entero_entre(1, partes));
  calcula_diagrama_momento_curvatura(parte, positiva, SeccionMixtaActual, axil);
  Close();
}

// ------------------------------------------------------------------------------------------------

TQVpZEVUForm6::TQVpZEVUForm6() {
  Name = "QVpZEVUForm6";
  // Was "RUdZEVUForm6".
  Caption = "Curvatura de agotamiento";
  Position = ui::PosicionVentana::poOwnerFormCenter;
  SetBounds(0, 0, 420, 130);
  Visible = false;
  // The labels show the search's texts only: no caption of their own before it starts.
  Label1 = crea<ui::Label>("Label1", nullptr, 16, 16, 380, 13);
  Label2 = crea<ui::Label>("Label2", nullptr, 16, 40, 380, 13);
  Label3 = crea<ui::Label>("Label3", nullptr, 16, 64, 380, 13);
  Label3->Visible = false;
}

void TQVpZEVUForm6::muestra_progreso(const std::string& etiqueta1, const std::string& etiqueta2) {
  Show();
  // It goes with the request that runs the search (the command, the post-process item).
  ui::Application().oculta_al_terminar(this);
  Label1->Caption = etiqueta1;
  Label2->Caption = etiqueta2;
  Label1->Repaint();
  Label2->Repaint();
  Repaint();
}

}  // namespace bridges::composite
