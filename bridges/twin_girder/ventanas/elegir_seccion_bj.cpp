#include "bridges/twin_girder/ventanas/elegir_seccion_bj.hpp"

#include <array>
#include <memory>

#include "bridges/twin_girder/flexion_elu_bj.hpp"
#include "bridges/twin_girder/ventanas/fichas_bj.hpp"
#include "bridges/twin_girder/ventanas/graficos_elu_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/cpa_generales.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "ui/aplicacion.hpp"
#include "ui/campos_numericos.hpp"

namespace bridges::twin_girder {

TElegirSec* ElegirSec = nullptr;

namespace {

constexpr int kTeclaRetroceso = 8;
constexpr int kTeclaIntro = 13;

const char* const kEstribo = "Estribo";
const char* const kPila = "Pila ";
const char* const kCentroVano = "Centro de vano ";

bool empieza_por(const std::string& texto, const std::string& prefijo) {
  return texto.compare(0, prefijo.size(), prefijo) == 0;
}

// The integer of a text as the platform's conversion reads it (blanks at both ends allowed).
bool texto_entero(const std::string& texto, int& valor) {
  try {
    valor = convierte_entero_sistema(texto);
    return true;
  } catch (const ErrorConversion&) {
    return false;
  }
}

// The span count and span divisor of the job.
void datos_generales_elegir(int& vanos, int& divisiones) {
  std::string titulo;
  vanos = 0;
  divisiones = 0;
  lee_datos_generales(titulo, vanos, divisiones);
}

// One side of a section: situations 1 and 2, an empty line, 3 and 4, an empty line, into the
// records `primera` to `primera` + 3.
void lee_lado_seccion(TArchivoTexto& f, int primera, int tipo_primera, int division,
                      RegistroInteraccionBJ& registro) {
  lee_linea_itr(f.lee_linea(), tipo_primera, division, registro);
  lee_linea_itr(f.lee_linea(), primera + 1, division, registro);
  f.salta_linea();
  lee_linea_itr(f.lee_linea(), primera + 2, division, registro);
  lee_linea_itr(f.lee_linea(), primera + 3, division, registro);
  f.salta_linea();
}

// Records 1 and 2 carry the resistances the diagram draws and lists, its (−) lines the smaller.
// When they are not one hogging and one sagging pair (no situation of the section bends it the
// other way, or a moment of 0 counted as a sign), record 2 takes the other sign's Mrd and Mfrd of
// the section's first side from the bending listing ".FLX": the end of the bar before the section
// (the start of bar 1 for the deck's first section). Without the listing the records stay as
// read.
void completa_resistencias_opuestas(int vano, int seccion, int vanos, int divisiones,
                                    RegistroInteraccionBJ& registro) {
  constexpr int kMrd = 5, kMfrd = 6;
  if (registro[1][kMrd] * registro[2][kMrd] < 0.0) return;
  if (!existe_archivo(BaseObra + ".FLX")) return;
  auto t = std::make_unique<std::array<TValoresBarraSeccion, 9>>();
  TValoresBarraSeccion &MdMetal = (*t)[0], &MrdMetNeg = (*t)[1], &MdInicio = (*t)[2],
                       &MdFin = (*t)[3], &MrdNeg = (*t)[4], &MfrdNeg = (*t)[5],
                       &MrdMetPos = (*t)[6], &MrdPos = (*t)[7], &MfrdPos = (*t)[8];
  lee_flexion_elu_bj(vanos, divisiones, MdMetal, MrdMetNeg, MdInicio, MdFin, MrdNeg, MfrdNeg,
                     MrdMetPos, MrdPos, MfrdPos, false);
  const int s = (vano - 1) * divisiones + seccion;
  const int barra = s == 1 ? 1 : s - 1;
  const int lado = s == 1 ? 1 : 2;
  const bool quedan_negativas = registro[1][kMrd] >= 0.0;
  registro[2][kMrd] = (quedan_negativas ? MrdNeg : MrdPos)[barra][lado];
  registro[2][kMfrd] = (quedan_negativas ? MfrdNeg : MfrdPos)[barra][lado];
}

}  // namespace

std::vector<std::string> secciones_criticas_bj(int vanos) {
  std::vector<std::string> lista{"Estribo 1"};
  for (int i = 1; i <= vanos; ++i) {
    lista.push_back(kCentroVano + std::to_string(i));
    if (i < vanos) lista.push_back(kPila + std::to_string(i));
  }
  lista.push_back("Estribo 2");
  return lista;
}

void seccion_critica_bj(const std::string& entrada, int vanos, int divisiones,
                        std::string& texto_vano, std::string& texto_seccion) {
  texto_vano.clear();
  texto_seccion.clear();
  int vano = 0, seccion = 0;
  if (empieza_por(entrada, kEstribo)) {
    const bool primero = entrada.size() >= 9 && entrada[8] == '1';
    vano = primero ? 1 : vanos;
    seccion = primero ? 1 : divisiones + 1;
  } else if (empieza_por(entrada, kPila)) {
    int i = 0;
    if (!texto_entero(entrada.substr(std::string(kPila).size()), i)) return;
    vano = i + 1;
    seccion = 1;
  } else if (empieza_por(entrada, kCentroVano)) {
    int i = 0;
    if (!texto_entero(entrada.substr(std::string(kCentroVano).size()), i)) return;
    vano = i;
    seccion = divisiones / 2 + 1;
  } else {
    return;
  }
  texto_vano = std::to_string(vano);
  texto_seccion = std::to_string(seccion);
}

bool comprueba_seccion_elegida_bj(const std::string& texto_vano, const std::string& texto_seccion,
                                  int vanos, int divisiones, int& vano, int& seccion) {
  // Numbers below 1 would read the lines of another section: they are not valid.
  const bool vano_ok = texto_entero(texto_vano, vano) && vano >= 1;
  const bool seccion_ok = texto_entero(texto_seccion, seccion) && seccion >= 1;
  bool valida = vano_ok && seccion_ok;
  if (!vano_ok) muestra_mensaje(kVanoNoValidoBJ);
  if (!seccion_ok) muestra_mensaje(kSeccionNoValidaBJ);
  if (vano_ok && vano > vanos) {
    muestra_mensaje(kVanoMayorQueVanosBJ);
    valida = false;
  }
  if (seccion_ok && seccion > divisiones + 1) {
    muestra_mensaje(kSeccionFueraDeVanoBJ + texto_vano);
    valida = false;
  }
  return valida;
}

void lee_interaccion_seccion_bj(int vano, int seccion, RegistroInteraccionBJ& registro) {
  int vanos = 0, divisiones = 0;
  datos_generales_elegir(vanos, divisiones);
  if (vano < 1) detiene_con_mensaje(kVanoNoValidoBJ);
  if (vano > vanos) detiene_con_mensaje(kVanoMayorQueVanosBJ);
  if (seccion < 1) detiene_con_mensaje(kSeccionNoValidaBJ);
  if (seccion > divisiones + 1)
    detiene_con_mensaje(kSeccionFueraDeVanoBJ + std::to_string(vano));

  const bool primera = vano == 1 && seccion == 1;
  const bool ultima = vano == vanos && seccion == divisiones + 1;
  TArchivoTexto f;
  abre_lectura_zir(f, BaseObra + ".ITR");
  // The head of the listing as its writer wrote it.
  f.salta_lineas(TituloProyecto.empty() ? 28 : 32);
  if (!primera) {
    f.salta_lineas(6);
    f.salta_lineas(12 * ((vano - 1) * divisiones + seccion - 2));
  }
  lee_lado_seccion(f, 1, primera ? 0 : 1, seccion, registro);
  if (primera || ultima) {
    for (int k = 5; k <= 8; ++k) registro[k] = registro[1];
  } else {
    // The second side is the start of the next bar; its first line carries the span number (one
    // field more) when that bar starts a span, at section 1 and at section divisions + 1.
    // lee_linea_itr skips that field for the section number 1 (and 11).
    const bool empieza_vano = seccion == 1 || seccion == divisiones + 1;
    lee_lado_seccion(f, 5, 5, empieza_vano ? 1 : 2, registro);
  }
  f.cierra();

  bool cambia_signo = false;
  for (int k = 1; k <= 7; ++k)
    if (obten_signo_bj(registro[k][2]) != obten_signo_bj(registro[k + 1][2])) cambia_signo = true;
  if (cambia_signo) {
    const int signo1 = obten_signo_bj(registro[1][2]);
    for (int k = 2; k <= 8; ++k) {
      if (obten_signo_bj(registro[k][2]) == signo1) continue;
      for (int v = 3; v <= 6; ++v) registro[2][v] = registro[k][v];
      break;
    }
  }
  completa_resistencias_opuestas(vano, seccion, vanos, divisiones, registro);
}

TElegirSec::TElegirSec() {
  Name = "ElegirSec";
  Caption = kTituloElegirSeccionBJ;
  SetBounds(0, 0, 300, 230);
  // Only the close button on the border.
  BorderStyle = ui::BordeVentana::bsDialog;
  Position = ui::PosicionVentana::poScreenCenter;
  Visible = false;

  RadioGroup1 = crea<ui::RadioGroup>("RadioGroup1", nullptr, 16, 12, 260, 60);
  RadioGroup1->Caption = "Tipo de sección";
  RadioGroup1->Items.Add("Sección crítica");
  RadioGroup1->Items.Add("Sección cualquiera");
  RadioGroup1->ItemIndex = 0;
  ComboBox1 = crea<ui::ComboBox>("ComboBox1", nullptr, 16, 84, 260, 21);
  ComboBox1->Style = ui::ComboBox::Estilo::csDropDownList;
  Label1 = crea<ui::Label>("Label1", nullptr, 16, 120, 40, 13);
  Label1->Caption = "Vano";
  Edit1 = crea<ui::Edit>("Edit1", nullptr, 64, 116, 60, 21);
  Label2 = crea<ui::Label>("Label2", nullptr, 140, 120, 50, 13);
  Label2->Caption = "Sección";
  Edit2 = crea<ui::Edit>("Edit2", nullptr, 196, 116, 60, 21);
  for (ui::Control* c : {static_cast<ui::Control*>(Label1), static_cast<ui::Control*>(Edit1),
                         static_cast<ui::Control*>(Label2), static_cast<ui::Control*>(Edit2)})
    c->Enabled = false;
  Continuar = crea<ui::Button>("Continuar", nullptr, 108, 156, 75, 25);
  Continuar->Caption = "Continuar";

  OnShow = [this] { FormShow(); };
  RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
  Edit1->OnKeyPress = [this](int& tecla) { Edit1KeyPress(tecla); };
  Edit2->OnKeyPress = [this](int& tecla) { Edit2KeyPress(tecla); };
  ComboBox1->OnKeyPress = [this](int& tecla) { ComboBox1KeyPress(tecla); };
  Continuar->OnClick = [this] { ContinuarClick(); };
}

void TElegirSec::FormShow() {
  RadioGroup1->ItemIndex = 0;
  Label1->Enabled = false;
  Label2->Enabled = false;
  Edit1->Enabled = false;
  Edit2->Enabled = false;
  if (ComboBox1->Items.Count() > 0) ComboBox1->elige(0);
  ComboBox1->Enabled = true;
  ComboBox1->SetFocus();
}

void TElegirSec::RadioGroup1Click() {
  const bool cualquiera = RadioGroup1->ItemIndex == 1;
  Label1->Enabled = cualquiera;
  Label2->Enabled = cualquiera;
  Edit1->Enabled = cualquiera;
  Edit2->Enabled = cualquiera;
  ComboBox1->Enabled = !cualquiera;
  if (cualquiera)
    Edit1->SetFocus();
  else
    ComboBox1->SetFocus();
}

namespace {

// The edits keep digits and backspace only; Enter has moved the focus by then.
void filtra_tecla_numero(int& tecla) {
  const bool digito = tecla >= '0' && tecla <= '9';
  if (!digito && tecla != kTeclaRetroceso) tecla = 0;
}

}  // namespace

void TElegirSec::Edit1KeyPress(int& tecla) {
  if (tecla == kTeclaIntro) Edit2->SetFocus();
  filtra_tecla_numero(tecla);
}

void TElegirSec::Edit2KeyPress(int& tecla) {
  if (tecla == kTeclaIntro) Continuar->SetFocus();
  filtra_tecla_numero(tecla);
}

void TElegirSec::ComboBox1KeyPress(int& tecla) {
  if (tecla == kTeclaIntro) Continuar->SetFocus();
  tecla = 0;
}

void TElegirSec::ContinuarClick() {
  int vanos = 0, divisiones = 0;
  datos_generales_elegir(vanos, divisiones);
  std::string texto_vano, texto_seccion;
  if (RadioGroup1->ItemIndex == 0) {
    seccion_critica_bj(ComboBox1->Text, vanos, divisiones, texto_vano, texto_seccion);
  } else {
    // Typed (or pasted past the key filter): each number read whole and within the deck, refused
    // by its caption with the field marked.
    const int vano = ui::lee_campo_entero(*Edit1, ui::nombre_campo(Label1->Caption),
                                          ui::Admite::entero_entre(1, vanos));
    const int seccion = ui::lee_campo_entero(*Edit2, ui::nombre_campo(Label2->Caption),
                                             ui::Admite::entero_entre(1, divisiones + 1));
    texto_vano = std::to_string(vano);
    texto_seccion = std::to_string(seccion);
  }
  int vano = 0, seccion = 0;
  if (!comprueba_seccion_elegida_bj(texto_vano, texto_seccion, vanos, divisiones, vano, seccion))
    return;
  if (EnModal())
    ModalResult = ui::mrOk;
  else
    Hide();
  muestra_interaccion_seccion_bj(vano, seccion, texto_vano, texto_seccion);
}

void muestra_elegir_seccion_bj() {
  if (ElegirSec == nullptr) return;
  int vanos = 0, divisiones = 0;
  datos_generales_elegir(vanos, divisiones);
  TElegirSec& e = *ElegirSec;
  e.ComboBox1->Clear();
  for (const std::string& s : secciones_criticas_bj(vanos)) e.ComboBox1->Items.Add(s);
  e.Edit1->Clear();
  e.Edit2->Clear();
  e.ShowModal();
}

void muestra_interaccion_seccion_bj(int vano, int seccion, const std::string& texto_vano,
                                    const std::string& texto_seccion) {
  ui::Image* imagen = imagen_resultados_bj();
  if (imagen == nullptr) return;
  limpia_vista_resultados_bj();

  RegistroInteraccionBJ registros{};
  lee_interaccion_seccion_bj(vano, seccion, registros);
  double m_derecha = 0.0, v_tope = 0.0, paso_m = 0.0, paso_v = 0.0;
  dibuja_diagrama_interaccion_mv_bj(registros, texto_vano, texto_seccion, m_derecha, v_tope, paso_m,
                                    paso_v, *imagen);
}

}  // namespace bridges::twin_girder
