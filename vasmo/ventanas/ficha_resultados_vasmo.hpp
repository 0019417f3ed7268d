#pragma once
// The results menu window of the time-dependent analysis: whole result files of the job listed in
// its text box, the structure drawn in its chart, and the history windows opened from its menu.

#include <string>

#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/grafico.hpp"
#include "ui/menu.hpp"

namespace vasmo_ventanas {

class TFichaResultadosVasmo : public ui::Form {
 public:
  TFichaResultadosVasmo();

  ui::Label* Label1;        // name of the file shown
  ui::RichEdit* RichEdit1;  // the file's text
  ui::Chart* Chart1;        // nine line series; the first carries the maximum function
  ui::OpenDialog* OpenDialog1;

  ui::MainMenu* MainMenu1;
  ui::MenuItem* Desplazamientos1;       // "Desplazamientos"
  ui::MenuItem* odoslosnudos1;          // "Todos los nudos"
  ui::MenuItem* Unnudo1;                // "Un nudo - Evol. en el tiempo"
  ui::MenuItem* Deformadaenuntiempo1;   // "Deformada en un tiempo"
  ui::MenuItem* ensiones1;              // "Tensiones"
  ui::MenuItem* odoslosnudos2;          // "Todas las secciones"
  ui::MenuItem* UnnudoEvoleneltiempo1;  // "Una seccion - Evol. en el tiempo"
  ui::MenuItem* ensionesenuntiempo1;    // "Tensiones en un tiempo"
  ui::MenuItem* Deformaciones1;         // "Deformaciones"
  ui::MenuItem* Curvaturas1;            // "Curvaturas"
  ui::MenuItem* Deformacindeunafibra1;  // "Deformación de una fibra" (no action)
  ui::MenuItem* Abrirarchivo1;          // "Abrir archivo"
  ui::MenuItem* ResultadosMatricial1;   // "Resultados Matricial"
  ui::MenuItem* Estructrura1;           // "Estructrura"

  void odoslosnudos1Click();
  // The items that open a window are defined with that window (historias_desplazamientos_vasmo,
  // historias_tensiones_vasmo, tensiones_parte_vasmo); with no window they do nothing.
  void Unnudo1Click();
  void Deformadaenuntiempo1Click();
  void odoslosnudos2Click();
  void UnnudoEvoleneltiempo1Click();
  void ensionesenuntiempo1Click();
  void Curvaturas1Click();
  void Abrirarchivo1Click();
  void Estructrura1Click();

  // The caption the window is created with.
  static constexpr const char* kTitulo = "Vasmo V2.01 - Módulo de Resultados";

  // Lists the file in RichEdit1 with its name in Label1; a file that does not open shows
  // "No se encuentra el archivo <name>" and changes nothing. True when it was listed.
  bool muestra_archivo(const std::string& nombre);
};

// The window's one instance (created with the program's windows; nullptr until then).
extern TFichaResultadosVasmo* FichaResultadosVasmo;

// The results menu window's Label1 takes the name, as the user reads it (when the
// window exists).
void nombre_en_ficha(const std::string& nombre);
// The results menu window shown and brought to the front with what a history window has just
// listed and drawn in it from the results of the job `trabajo` (a window opened by its own name,
// without the menu window on screen, would otherwise put its results out of sight), its caption
// naming the job (titulo_trabajo). Nothing when the window does not exist.
void muestra_ficha_resultados(const std::string& trabajo);

// A job is about to run: the results menu window and the shared results window forget what they
// show of the job run before (name, listing, chart, the job in their captions) and close, so that
// no former result is taken for one of the new run; a history window's button then shows the new
// run's.
void olvida_resultados_vasmo();

}  // namespace vasmo_ventanas
