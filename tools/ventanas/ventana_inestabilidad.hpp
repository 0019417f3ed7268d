#pragma once
// The column instability window: interaction tables of slender reinforced-concrete columns (one
// per bar diameter, charted and saved as a picture beside the table), the total eccentricity of
// one column under design forces (formula methods or the model column), and the section-series
// commands. The arithmetic and the files are the engine's (tools/inestabilidad.hpp).
//
// Value lists: ValueListEditor2 holds the data of the studies (rows 1..6: yield strain, cover,
// fck, Ncp/Ntot, creep coefficient, method); ValueListEditor3 the design forces (rows 1..3) and
// the results (rows 4..7), cleared when a study starts. Units kN, kNm, m; compression negative.

#include <memory>
#include <string>

#include "tools/inestabilidad.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/grafico.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"

namespace tools {

class TInestabilidadF : public ui::Form {
 public:
  TInestabilidadF();
  ~TInestabilidadF() override;

  ui::MainMenu* MainMenu1;
  ui::MenuItem* Calculo1;  // "Cálculo"
  ui::MenuItem* AbreSeccion1;
  ui::MenuItem* DiagramaInteraccin1;
  ui::MenuItem* ExcentricidadTotal1;
  ui::MenuItem* DimensionaForte1;
  ui::MenuItem* Secciones1;  // "Secciones"
  ui::MenuItem* GeneraSecsFORTE1;
  ui::MenuItem* ArmaduraSecciones1;
  ui::PopupMenu* PopupImagen;
  ui::MenuItem* CargarFichero1;
  ui::MenuItem* CopiarImagen1;
  ui::MenuItem* ImprimirImagen1;
  ui::MenuItem* AjustesImpresora1;
  ui::PopupMenu* PopupGrafico;
  ui::MenuItem* MenuItem2;  // "Copiar al Porta Papeles"
  ui::MenuItem* GrabarMetaFile1;
  ui::MenuItem* MenuItem4;  // "Imprimir"
  ui::MenuItem* AjustesImpresora2;

  ui::Label* Label1;
  ui::Edit* Edit1;
  ui::Label* Label2;
  ui::Label* Label3;
  ui::ValueListEditor* ValueListEditor1;
  ui::ValueListEditor* ValueListEditor2;
  ui::ValueListEditor* ValueListEditor3;
  ui::StringGrid* StringGrid1;
  ui::StringGrid* StringGrid2;
  ui::RadioGroup* RadioGroup1;
  ui::RadioGroup* RadioGroup2;
  ui::Chart* Chart1;
  ui::Image* Image1;
  ui::TrackBar* TrackBar1;

  void FormActivate();
  void AbreSeccion1Click();
  void DiagramaInteraccin1Click();
  void ExcentricidadTotal1Click();
  void RadioGroup1Click();
  void TrackBar1Change();
  void CargarFichero1Click();
  void AjustesImpresora1Click();
  void MenuItem2Click();
  void GrabarMetaFile1Click();
  void MenuItem4Click();
  // The section-series commands (tools/ventanas/secciones_pilares.cpp).
  void GeneraSecsFORTE1Click();
  void DimensionaForte1Click();

  // The column of "Abre Seccion" (created on first use, kept between commands).
  std::unique_ptr<TPilar> Pilar;

 private:
  // The typed data, each read whole and within its range (a refusal names the row): the data of
  // the studies (ValueListEditor2) and the design forces (ValueListEditor3, Nd negative: only a
  // compression has second-order effects). A cover that is not less than half the depth of the
  // section studied is refused naming the cover and the section.
  DatosDiagrama lee_datos_diagrama();
  void lee_esfuerzos(double& Nd, double& Md, double& l0);
  void comprueba_recubrimiento(double r, double h, const std::string& seccion);
  // Empties what the studies show in the lists: the result rows 4..7 of ValueListEditor3, the
  // section's properties in ValueListEditor1 and the walk's reinforcement area (Label3).
  void limpia_resultados();
  // A study's column without a total eccentricity: the row of the eccentricity says so in a few
  // words, the rows of its moment, load factor and convergence stay empty, and a message gives
  // the whole reason.
  void muestra_sin_excentricidad(const SinExcentricidad& motivo);
  // Empties the chart (its series' points, shown no more, and its title) and the picture.
  void limpia_grafico();
  // Opens a section chosen with the dialog into `pilar` (name, folder, materials, label); false
  // when the dialog was cancelled, or when the file chosen is not a section file (said, naming it).
  bool abre_seccion(TPilar& pilar, const std::string& patron);
  void muestra_propiedades(const TPilar& pilar, double h, double r);
};

extern TInestabilidadF* InestabilidadF;

}  // namespace tools
