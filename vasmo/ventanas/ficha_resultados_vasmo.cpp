#include "vasmo/ventanas/ficha_resultados_vasmo.hpp"

#include <string>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "ventanas_comunes/llenado_graficos.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"
#include "vasmo/ventanas/campos_vasmo.hpp"

namespace vasmo_ventanas {

TFichaResultadosVasmo* FichaResultadosVasmo = nullptr;

void nombre_en_ficha(const std::string& nombre) {
  if (FichaResultadosVasmo != nullptr)
    FichaResultadosVasmo->Label1->Caption = ruta_pantalla(nombre);
}

void muestra_ficha_resultados(const std::string& trabajo) {
  if (FichaResultadosVasmo == nullptr) return;
  FichaResultadosVasmo->Caption = titulo_trabajo(TFichaResultadosVasmo::kTitulo, trabajo);
  FichaResultadosVasmo->Show();
}

void olvida_resultados_vasmo() {
  olvida_pantalla_compartida();
  if (TFichaResultadosVasmo* f = FichaResultadosVasmo) {
    f->Label1->Caption.clear();
    f->RichEdit1->borra();
    for (int i = 0; i < f->Chart1->SeriesCount(); ++i) {
      f->Chart1->Series(i)->Clear();
      f->Chart1->Series(i)->Active = false;
    }
    titula_grafico(*f->Chart1, "");
    f->Caption = TFichaResultadosVasmo::kTitulo;
    f->Hide();
  }
}

TFichaResultadosVasmo::TFichaResultadosVasmo() {
  Name = "FichaResultadosVasmo";
  Caption = kTitulo;
  SetBounds(0, 0, 800, 600);
  Visible = false;
  Label1 = crea<ui::Label>("Label1", nullptr, 8, 8, 600, 13);
  RichEdit1 = crea<ui::RichEdit>("RichEdit1", nullptr, 8, 28, 380, 500);
  // The result tables are fixed-width columns.
  RichEdit1->Font.Name = "Courier New";
  RichEdit1->Font.Size = 9;
  RichEdit1->WordWrap = false;
  Chart1 = crea<ui::Chart>("Chart1", nullptr, 396, 28, 390, 500);
  // The first series carries the maximum function. The window gives it no source series, so the
  // function adds nothing of its own: the series holds exactly the points the fillers put in it.
  // Every series stays hidden until a command fills it and names it.
  for (int i = 1; i <= 9; ++i) {
    ui::Serie* s = Chart1->AddSeries(ui::TipoSerie::Linea);
    s->Name = "Series" + std::to_string(i);
    s->Active = false;
  }
  OpenDialog1 = crea_componente<ui::OpenDialog>("OpenDialog1");

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  Desplazamientos1 = MainMenu1->Items.Add("Desplazamientos1", "Desplazamientos");
  odoslosnudos1 = Desplazamientos1->Add("odoslosnudos1", "Todos los nudos");
  Unnudo1 = Desplazamientos1->Add("Unnudo1", "Un nudo - Evol. en el tiempo");
  Deformadaenuntiempo1 = Desplazamientos1->Add("Deformadaenuntiempo1", "Deformada en un tiempo");
  ensiones1 = MainMenu1->Items.Add("ensiones1", "Tensiones");
  odoslosnudos2 = ensiones1->Add("odoslosnudos2", "Todas las secciones");
  UnnudoEvoleneltiempo1 =
      ensiones1->Add("UnnudoEvoleneltiempo1", "Una seccion - Evol. en el tiempo");
  ensionesenuntiempo1 = ensiones1->Add("ensionesenuntiempo1", "Tensiones en un tiempo");
  Deformaciones1 = MainMenu1->Items.Add("Deformaciones1", "Deformaciones");
  Curvaturas1 = Deformaciones1->Add("Curvaturas1", "Curvaturas");
  Deformacindeunafibra1 = Deformaciones1->Add("Deformacindeunafibra1", "Deformación de una fibra");
  Abrirarchivo1 = MainMenu1->Items.Add("Abrirarchivo1", "Abrir archivo");
  ResultadosMatricial1 = MainMenu1->Items.Add("ResultadosMatricial1", "Resultados Matricial");
  Estructrura1 = ResultadosMatricial1->Add("Estructrura1", "Estructrura");

  odoslosnudos1->OnClick = [this] { odoslosnudos1Click(); };
  Unnudo1->OnClick = [this] { Unnudo1Click(); };
  Deformadaenuntiempo1->OnClick = [this] { Deformadaenuntiempo1Click(); };
  odoslosnudos2->OnClick = [this] { odoslosnudos2Click(); };
  UnnudoEvoleneltiempo1->OnClick = [this] { UnnudoEvoleneltiempo1Click(); };
  ensionesenuntiempo1->OnClick = [this] { ensionesenuntiempo1Click(); };
  Curvaturas1->OnClick = [this] { Curvaturas1Click(); };
  Abrirarchivo1->OnClick = [this] { Abrirarchivo1Click(); };
  Estructrura1->OnClick = [this] { Estructrura1Click(); };
}

bool TFichaResultadosVasmo::muestra_archivo(const std::string& nombre) {
  if (existe_archivo_vasmo(nombre) == 0) {
    muestra_mensaje("No se encuentra el archivo " + ruta_pantalla(nombre));
    return false;
  }
  Label1->Caption = ruta_pantalla(nombre);
  carga_texto_archivo(*RichEdit1, nombre);
  return true;
}

// The job's own files: the caption names the job.
void TFichaResultadosVasmo::odoslosnudos1Click() {
  if (muestra_archivo(TituloObra + ".des")) Caption = titulo_trabajo(kTitulo, TituloObra);
}

void TFichaResultadosVasmo::odoslosnudos2Click() {
  if (muestra_archivo(TituloObra + ".sig")) Caption = titulo_trabajo(kTitulo, TituloObra);
}

void TFichaResultadosVasmo::Abrirarchivo1Click() {
  // A cancelled dialog ends the command: nothing is shown and nothing changes.
  if (!OpenDialog1->Execute()) return;
  Label1->Caption = ruta_pantalla(OpenDialog1->FileName);
  muestra_archivo(OpenDialog1->FileName);
}

void TFichaResultadosVasmo::Estructrura1Click() {
  // One series per bar: the chart gets as many series as the table has lines at most, so that a
  // structure of more bars than the window's nine series is drawn whole.
  const std::string tabla = TituloObra + ".CoordB";
  int lineas = 0;
  {
    TArchivoTexto f;
    f.asigna(tabla);
    if (f.abre_lectura()) {
      while (!f.fin_archivo()) {
        f.salta_linea();
        ++lineas;
      }
      f.cierra();
    }
    resultado_es();
  }
  while (Chart1->SeriesCount() < lineas) Chart1->AddSeries(ui::TipoSerie::Linea);
  for (int i = 0; i < Chart1->SeriesCount(); ++i) Chart1->Series(i)->Clear();
  // The bars are drawn at their coordinates in m on linear axes (a bar starting at x = 0 would not
  // show on a logarithmic one), under a title and captions of their own rather than those of the
  // chart shown before.
  dibuja_estructura_grafico(tabla, *Chart1, ".", false, 1, 1, 0, "QVdc.LOG");
  Chart1->LeftAxis.Title.Caption = "y [m]";
  Chart1->BottomAxis.Title.Caption = "x [m]";
  titula_grafico(*Chart1, "Estructura");
  Caption = titulo_trabajo(kTitulo, TituloObra);
  // The bars are drawn, not named: each series shows while it holds its bar, none in the legend.
  for (int i = 0; i < Chart1->SeriesCount(); ++i) {
    ui::Serie& s = *Chart1->Series(i);
    s.Active = s.Count() > 0;
    s.ShowInLegend = false;
  }
}

}  // namespace vasmo_ventanas
