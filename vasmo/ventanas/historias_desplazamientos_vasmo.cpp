#include "vasmo/ventanas/historias_desplazamientos_vasmo.hpp"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "ui/campos_numericos.hpp"
#include "ventanas_comunes/llenado_graficos.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "vasmo/engine/columnas_vasmo.hpp"
#include "vasmo/engine/lectura_vmr.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"
#include "vasmo/ventanas/campos_vasmo.hpp"
#include "vasmo/ventanas/ficha_resultados_vasmo.hpp"
#include "vasmo/ventanas/series_vasmo.hpp"
#include "vasmo/ventanas/tensiones_parte_vasmo.hpp"

namespace vasmo_ventanas {

TVasmoForm3* VasmoForm3 = nullptr;
TVasmoForm8* VasmoForm8 = nullptr;
TVasmoForm4* VasmoForm4 = nullptr;

namespace {

// The head line of a node's table, with the unit of its displacements.
std::string cabecera_nudo(int nudo, const char* unidad) {
  return "Desplazamiento en Nudo " + entero_a_texto(nudo) + " [" + unidad + "]";
}

// The node typed in the window's field (1..NumNudos of the model read last).
int lee_nudo(ui::Edit& campo) {
  return lee_numero_modelo(campo, campo.Text, "Número del Nudo", NumNudos, "nudos");
}

ui::Button* boton(ui::Form& f) {
  ui::Button* b = f.crea<ui::Button>("Button1", nullptr, 16, 68, 220, 33);
  b->Caption = "Genera Resultados";
  return b;
}

// The node row and the button of the node history windows.
void crea_controles_nudo(ui::Form& f, ui::Label*& etiqueta, ui::Edit*& nudo,
                         ui::Button*& boton_genera) {
  std::tie(etiqueta, nudo) = crea_fila_campo(f, "Label1", "Número del Nudo -", "Edit1", 140, 16);
  boton_genera = boton(f);
}

}  // namespace

// ---- Node history from the corrected displacements ----

TVasmoForm3::TVasmoForm3() {
  Name = "VasmoForm3";
  Caption = "VasmoForm3";
  SetBounds(0, 0, 260, 140);
  Visible = false;
  crea_controles_nudo(*this, Label1, Edit1, Button1);
  Button1->OnClick = [this] { Button1Click(); };
}

void TVasmoForm3::Button1Click() {
  lee_datos_vmr(TituloObra);
  const int nudo = lee_nudo(*Edit1);
  const std::string n = entero_a_texto(nudo);
  const std::string tabla = CarpetaVmr + "DesNudo" + n + ".DES.CORR";
  // The table holds the horizontal displacement in mm against the time in thousands of days.
  const std::string cabecera = cabecera_nudo(nudo, "mm");
  extrae_serie_escalada(TituloObra + ".des.CORR", tabla, cabecera, nudo + 14, 0, 1, 9, 2, NumNudos,
                        0.001, 1000.0);
  const std::string titulo = "Despl. Horiz. en Nudo " + n + " [mm]";
  const SerieTabla serie{1, 2, ui::clGray, "Despl. Horizontal"};
  if (FichaResultadosVasmo != nullptr) {
    FichaResultadosVasmo->Label1->Caption = ruta_pantalla(tabla);
    carga_texto_archivo(*FichaResultadosVasmo->RichEdit1, tabla);
    // The chart beside the listing draws it too, so that the window shows the series it lists.
    ui::Chart& g = *FichaResultadosVasmo->Chart1;
    g.LeftAxis.Title.Caption = "dx [mm]";
    g.BottomAxis.Title.Caption = "tiempo [miles de días]";
    llena_grafico(g, tabla, cabecera, 0, {serie}, true, titulo);
  }
  Close();
  // The listing in the results menu window, the chart in the shared one: both shown, the chart
  // in front.
  muestra_ficha_resultados(TituloObra);
  ui::Chart* grafico = prepara_grafico_compartido(1, "dx [mm]", "tiempo [miles de días]");
  if (grafico == nullptr) return;
  ui::Chart& g = *grafico;
  muestra_serie_grafico(g, 0, "Despl. Horizontal", ui::clGray);
  llena_grafico(g, tabla, cabecera, 0, {serie}, true, titulo);
  muestra_pantalla_compartida(tabla, TituloObra);
}

// ---- Node history from the plain displacements ----

TVasmoForm8::TVasmoForm8() {
  Name = "VasmoForm8";
  Caption = "VasmoForm8";
  SetBounds(0, 0, 260, 140);
  Visible = false;
  crea_controles_nudo(*this, Label1, Edit1, Button1);
  Button1->OnClick = [this] { Button1Click(); };
}

void TVasmoForm8::Button1Click() {
  lee_datos_vmr(TituloObra);
  const int nudo = lee_nudo(*Edit1);
  const std::string tabla = "DesNudo" + entero_a_texto(nudo) + ".DES";
  extrae_serie_resultados(TituloObra + ".des", tabla, cabecera_nudo(nudo, "m"), nudo + 14, 0, 1, 9,
                          3, NumNudos);
  carga_tabla_pantalla_rud(tabla);
  Close();
  if (PantallaRUd == nullptr) return;
  muestra_paneles_acoplados();
  // The table holds the vertical displacement in m against the time in days. The chart says so
  // instead of keeping the title and captions of the chart shown before; the displacement changes
  // sign, so only the time is drawn on a logarithmic scale.
  ui::Chart& g = grafico_pantalla_rud(2);
  carga_serie_grafico_vasmo(tabla, cabecera_nudo(nudo, "m"), g, true);
  g.LeftAxis.Logarithmic = false;
  g.LeftAxis.Title.Caption = "dy [m]";
  g.BottomAxis.Title.Caption = "tiempo [días]";
  titula_grafico(g, "Despl. Vert. en Nudo " + entero_a_texto(nudo) + " [m]");
  muestra_pantalla_compartida(tabla, TituloObra);
}

// ---- Deflected shape at one time ----

TVasmoForm4::TVasmoForm4() {
  Name = "VasmoForm4";
  Caption = "VasmoForm4";
  SetBounds(0, 0, 260, 140);
  Visible = false;
  std::tie(Label1, ComboBox1) =
      crea_fila_campo<ui::ComboBox>(*this, "Label1", "Tiempo", "ComboBox1", 140, 16);
  Button1 = boton(*this);
  Button1->OnClick = [this] { Button1Click(); };
}

void TVasmoForm4::Button1Click() {
  lee_datos_vmr(TituloObra);
  const double t = lee_tiempo(*ComboBox1, ComboBox1->Text, ui::nombre_campo(Label1->Caption));
  // The time as typed names the table; blanks around it are no part of it.
  const std::string texto_t = recorta(ComboBox1->Text);
  bool ok = false;

  // The block of the time: its first line is the first one whose first field is within 0.01 of
  // t, and it holds one line per node.
  std::vector<std::string> filas;
  bool encontrado = false;
  {
    TArchivoTexto f;
    abre_lectura_vasmo(f, TituloObra + ".des.corr");
    while (f.abierto() && !f.fin_archivo()) {
      const std::string linea = f.lee_linea();
      if (!encontrado) {
        const CamposLinea c = separa_campos_blancos(linea);
        double t_linea = 0.0;
        bool es_numero = false;
        if (!c.empty()) lee_real_flag(c[0], t_linea, es_numero);
        if (!es_numero || std::fabs(t_linea - t) > 0.01) continue;
        encontrado = true;
      }
      filas.push_back(linea);
      if (static_cast<int>(filas.size()) >= NumNudos) break;
    }
    f.cierra();
  }
  if (!encontrado) {
    muestra_mensaje("No se encuentran resultados para el tiempo especificado");
    return;
  }

  std::vector<std::string> lineas_tabla;
  for (const std::string& fila : filas) {
    const CamposLinea c = separa_campos_blancos(fila);
    std::string campo_nudo = c.size() >= 2 ? c[1] : "";
    if (!campo_nudo.empty() && campo_nudo.back() == '*') campo_nudo.pop_back();
    int nudo = 0;
    lee_entero_flag(campo_nudo, nudo, ok);
    if (!ok || nudo < 1 || nudo > NumNudos) {
      muestra_mensaje("Error al leer el número del nudo");
      return;
    }
    double v = 0.0;
    if (c.size() >= 4) lee_real_flag(c[3], v, ok);
    lineas_tabla.push_back(formatea_fijo(std::as_const(Nudos)[nudo].x, 3, 10) +
                           formatea_fijo(v * 1000.0, 5, 10));
  }

  const std::string tabla = "DesTiempo" + texto_t + ".DES";
  TArchivoTexto f;
  crea_archivo_vasmo(f, tabla);
  if (!f.abierto()) return;
  f.escribe_linea("Deformada para tiempo " + texto_t + " días");
  f.escribe_linea("[x \\ flecha m mm]");
  for (const std::string& l : lineas_tabla) f.escribe_linea(l);
  f.cierra();

  if (PantallaRUd == nullptr) return;
  carga_texto_archivo(*PantallaRUd->RichEditResultados, tabla);
  muestra_paneles_acoplados();
  ui::Chart& g = grafico_pantalla_rud(6);
  limpia_grafico_series(g);
  g.LeftAxis.Title.Caption = "f [mm]";
  g.BottomAxis.Title.Caption = "x [m]";
  for (int i = 0; i < 6; ++i) g.Series(i)->Active = false;  // emptied just above
  muestra_serie_grafico(g, 0, "Flecha vertical", ui::clGray);
  llena_grafico(g, tabla, "[x \\ flecha m mm]", 0, {{1, 2, ui::clGray, ""}}, false,
                "Deformada en el Tiempo " + texto_t + " días");
  muestra_pantalla_compartida(tabla, TituloObra);
}

// ---- Items of the results menu window that open these windows ----------------------------------

void TFichaResultadosVasmo::Unnudo1Click() {
  if (VasmoForm3 != nullptr) VasmoForm3->Show();
}

void TFichaResultadosVasmo::Deformadaenuntiempo1Click() {
  if (VasmoForm4 != nullptr) VasmoForm4->Show();
}

}  // namespace vasmo_ventanas
