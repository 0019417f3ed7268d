// The report buttons of the ULS checks: each check's pictures and tables into the report.
//
// Every piece goes to the project's "Memoria" folder (CarpetaProyectoActual + "Memoria\") and is
// entered in the report tree under a three-level path. A result tab's button sends its frame
// (ImprimeELU): the pieces are named after the full section name, a ".", the check's suffix and
// the piece's ending. The class page and the N-My page name theirs after the section without its
// shear-area mark "-V", and take the first levels of their paths from the captions of the tabs
// that hold the button: its own tab and the "ELU" page above it.

#include <algorithm>
#include <string>
#include <utility>

#include "common/ruta.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/informe/piezas_informe.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "section/seccion.hpp"
#include "ui/controles.hpp"
#include "ui/dbgrid.hpp"
#include "ui/grafico.hpp"
#include "ui/lienzo.hpp"

namespace app {

namespace {

// Interface texts of the report paths and titles.
constexpr int kTextoSeccion = 231;         // first level: this text, a blank and the section name
constexpr int kTextoComprobaciones = 230;  // second level
constexpr int kTextoNRdTraccion = 232;
constexpr int kTextoNRdCompresion = 233;
constexpr int kTextoMomento = 234;  // followed by " Myu(+)" ...
constexpr int kTextoImagenSeccion = 60;
constexpr int kTextoImagenEjes = 243;
constexpr int kTextoImagenPlano = 244;
// Messages of the class and N-My pages.
constexpr int kMensajeImagenClase = 31;
constexpr int kMensajeClase = 111;
constexpr int kMensajeDiagrama = 115;
constexpr int kMensajePandeo = 277;

// Caption and width of the report buttons.
constexpr const char* kTituloBotonInforme = "Informe";
constexpr int kAnchoBotonInforme = 60;

std::string nombre_seccion_activa() {
  return SeccionPrincipal != nullptr ? SeccionPrincipal->datos.nombre : std::string();
}

// The report button `nombre` at the right end of `barra`, after the buttons already there.
ui::ToolButton* anade_boton_informe(TGOLTF1& ventana, ui::ToolBar* barra, const char* nombre) {
  if (barra == nullptr) return nullptr;
  int izquierda = 0;
  for (const ui::ToolButton* c : barra->Buttons())
    izquierda = std::max(izquierda, c->Left + c->Width);
  auto* b = ventana.crea<ui::ToolButton>(nombre, barra, izquierda, ARRIBA_BOTON_BARRA,
                                         kAnchoBotonInforme, ALTO_BOTON_BARRA);
  b->Caption = kTituloBotonInforme;
  return b;
}

std::string sin_dos_puntos(std::string texto) {
  std::erase(texto, ':');
  return texto;
}

}  // namespace

void TGOLTF1::DisenaInformesELU() {
  // The class page's button sits beside the one that saves the buckling choices.
  ui::Control* junto_a_81 = ToolButton81 != nullptr ? ToolButton81->Parent() : nullptr;
  ui::ToolBar* barra_clase = junto_a_81 != nullptr && junto_a_81->tipo() == ui::Tipo::ToolBar
                                 ? static_cast<ui::ToolBar*>(junto_a_81)
                                 : nullptr;
  const struct {
    ui::ToolButton** boton;
    ui::ToolBar* barra;
    const char* nombre;
    void (TGOLTF1::*accion)();
  } botones[] = {
      {&ToolButton85, ToolBarELU2, "ToolButton85", &TGOLTF1::ToolButton85Click},
      {&ToolButton88, ToolBarELU3, "ToolButton88", &TGOLTF1::ToolButton88Click},
      {&ToolButton89, ToolBarELU4, "ToolButton89", &TGOLTF1::ToolButton89Click},
      {&ToolButton91, ToolBarELU5, "ToolButton91", &TGOLTF1::ToolButton91Click},
      {&ToolButton93, ToolBarELU6, "ToolButton93", &TGOLTF1::ToolButton93Click},
      {&ToolButton96, ToolBarELU7, "ToolButton96", &TGOLTF1::ToolButton96Click},
      {&ToolButton98, ToolBarELU10, "ToolButton98", &TGOLTF1::ToolButton98Click},
      {&ToolButton80, barra_clase, "ToolButton80", &TGOLTF1::ToolButton80Click}};
  for (const auto& b : botones) {
    *b.boton = anade_boton_informe(*this, b.barra, b.nombre);
    const auto accion = b.accion;
    if (*b.boton != nullptr) (*b.boton)->OnClick = [this, accion] { (this->*accion)(); };
  }
}

void TGOLTF1::ImprimeELU(TFrameELU1& marco, const std::string& titulo, const std::string& sufijo) {
  if (!existe_carpeta(CarpetaProyectoActual + "Memoria"))
    crea_carpeta(CarpetaProyectoActual + "MEMORIA");
  const std::string nombre = nombre_seccion_activa();
  const report::TvTitulos ruta = {texto_idioma(kTextoSeccion) + " " + nombre,
                                  texto_idioma(kTextoComprobaciones), titulo};
  const std::string raiz = carpeta_memoria() + nombre + "." + sufijo;

  const auto imagen = [&](const ui::Image& i, const std::string& final, int texto) {
    const std::string archivo = raiz + final + ".jpg";
    guarda_imagen_jpeg(i.Picture, archivo);
    registra_en_informe(ruta, archivo, texto_idioma(texto), GroupBox1);
  };
  const auto rejilla = [&](const ui::DBGrid& g, const std::string& final) {
    const std::string archivo = raiz + final + ".html";
    escribe_rejilla_html(g, archivo, nombre + "." + sufijo + final);
    registra_en_informe(ruta, archivo, "", GroupBox1);
  };
  imagen(*marco.ImageELUN1, "4", kTextoImagenSeccion);
  rejilla(*marco.DBGridELU4, "_1");
  rejilla(*marco.DBGridELU3, "_2");
  imagen(*marco.ImageELUN2, "_5", kTextoImagenEjes);
  imagen(*marco.ImageELUN3, "_6", kTextoImagenPlano);
  rejilla(*marco.DBGridELU2, "_3");
  GroupBox1->Visible = true;
}

void TGOLTF1::ToolButton85Click() {
  if (FrameNRdTraccion != nullptr)
    ImprimeELU(*FrameNRdTraccion, texto_idioma(kTextoNRdTraccion), "NuTrac");
}
void TGOLTF1::ToolButton88Click() {
  if (FrameNRdCompresion != nullptr)
    ImprimeELU(*FrameNRdCompresion, texto_idioma(kTextoNRdCompresion), "NuComp");
}
void TGOLTF1::ToolButton89Click() {
  if (FrameMyPos != nullptr)
    ImprimeELU(*FrameMyPos, texto_idioma(kTextoMomento) + " Myu(+)", "MyuPos");
}
void TGOLTF1::ToolButton91Click() {
  if (FrameMyNeg != nullptr)
    ImprimeELU(*FrameMyNeg, texto_idioma(kTextoMomento) + " Myu(-)", "MyuNeg");
}
void TGOLTF1::ToolButton93Click() {
  if (FrameMzPos != nullptr)
    ImprimeELU(*FrameMzPos, texto_idioma(kTextoMomento) + " Mzu(+)", "MzuPos");
}
void TGOLTF1::ToolButton96Click() {
  if (FrameMzNeg != nullptr)
    ImprimeELU(*FrameMzNeg, texto_idioma(kTextoMomento) + " Mzu(-)", "MzuNeg");
}

void TGOLTF1::ToolButton80Click() {
  if (ToolButton80 == nullptr) return;
  const std::string base = nombre_base_informe(nombre_seccion_activa());
  const auto [pestana, pagina] = pestanas_del_control(*ToolButton80);
  const report::TvTitulos ruta = {pagina + " - " + base, pestana + " = " + LabelELU2->Caption, ""};
  const std::string pieza = mensaje_uniones(kMensajeClase) + base;
  const std::string archivo = carpeta_memoria() + pieza;

  const ui::RadioGroup& esfuerzo = *RadioGroupELU1;
  const std::string caso = esfuerzo.ItemIndex >= 0 && esfuerzo.ItemIndex < esfuerzo.Items.Count()
                               ? esfuerzo.Items[esfuerzo.ItemIndex]
                               : std::string();
  guarda_imagen_jpeg(ImageELU1->Picture, archivo + ".jpg");
  registra_en_informe(ruta, archivo + ".jpg",
                      mensaje_uniones(kMensajeImagenClase) + " - " + esfuerzo.Caption + ": " + caso,
                      GroupBox1);
  escribe_rejilla_html(*DBGridELU1, archivo + ".html", pieza);
  registra_en_informe(ruta, archivo + ".html", "", GroupBox1);
}

void TGOLTF1::ToolButton98Click() {
  if (FrameInteraccion == nullptr || ToolButton98 == nullptr) return;
  TFrameELU_2& marco = *FrameInteraccion;
  const InformeMarco informe = informe_de_pestanas(*ToolButton98);

  envia_rejilla_marco(informe, *marco.DBGrid3, mensaje_uniones(kMensajePandeo),
                      mensaje_uniones(kMensajePandeo));
  // The chart as a vector picture named after the first line of its title.
  envia_grafico_marco(informe, *marco.ChartNM1, mensaje_uniones(kMensajeDiagrama));
  // The diagram table goes under the chart's path and title.
  const std::string diagrama = mensaje_uniones(kMensajeDiagrama) + informe.nombre;
  const std::string archivo = informe.carpeta + diagrama + ".html";
  escribe_rejilla_html(*marco.DBGridIntNM1, archivo, diagrama);
  registra_en_informe({informe.raiz, informe.pestana, mensaje_uniones(kMensajeDiagrama)}, archivo,
                      sin_dos_puntos(mensaje_uniones(kMensajeDiagrama)), GroupBox1);
}

}  // namespace app
