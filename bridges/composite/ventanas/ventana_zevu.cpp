#include "bridges/composite/ventanas/ventana_zevu.hpp"

#include "bridges/composite/pesos_tablero.hpp"
#include "bridges/composite/ventanas/preproceso_zevu.hpp"
#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/cpa_cargas.hpp"
#include "common/ruta.hpp"

namespace bridges::composite {

TQVpZEVU1Form1* QVpZEVU1Form1 = nullptr;

TQVpZEVU1Form1::TQVpZEVU1Form1() {
  Name = "QVpZEVU1Form1";
  Caption = "RUd - Cálculo de Puentes - Módulo ZEVU ED1 25.11.2003";
  SetBounds(0, 0, 800, 600);
  Visible = false;

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  Archivo1 = MainMenu1->Items.Add("Archivo1", "Archivo");
  Abrir1 = Archivo1->Add("Abrir1", "Abrir");
  Preproceso1 = MainMenu1->Items.Add("Preproceso1", "Preproceso");
  Ejecutar1 = Preproceso1->Add("Ejecutar1", "Ejecutar");

  // The checks and the result windows: their items stand disabled until they are connected.
  Posproceso1 = MainMenu1->Items.Add("Posproceso1", "Posproceso");
  Clculo1 = Posproceso1->Add("Clculo1", "Calcular ELU+ELS+Contraflechas");
  ELS1 = Posproceso1->Add("ELS1", "ELS");
  ensiones1 = ELS1->Add("ensiones1", "Plastificaciones locales");
  Fisuracin1 = ELS1->Add("Fisuracin1", "Fisuración");
  Deformaciones1 = ELS1->Add("Deformaciones1", "Deformaciones");
  DeformacionesdelAlma1 = ELS1->Add("DeformacionesdelAlma1", "Deformaciones del Alma");
  Vibraciones1 = ELS1->Add("Vibraciones1", "Vibraciones");
  Todo1 = ELS1->Add("Todo1", "Todo");
  ELU1 = Posproceso1->Add("ELU1", "ELU");
  Flexin1 = ELU1->Add("Flexin1", "Flexión");
  CortanteyTorsin1 = ELU1->Add("CortanteyTorsin1", "Cortante y Torsión");
  Contraflechas1 = Posproceso1->Add("Contraflechas1", "Contraflechas");
  Anlisisdeunaseccin1 = Posproceso1->Add("Anlisisdeunaseccin1", "Análisis de una sección");
  ui::MenuItem* s = Anlisisdeunaseccin1;
  IntrroducirSeccin1 = s->Add("IntrroducirSeccin1", "Elegir Sección");
  N1 = s->Add("N1", "Inicializar Sección");
  Grficodelaseccin1 = s->Add("Grficodelaseccin1", "Gráfico de la sección");
  ClculoEstadoTensional1 = s->Add("ClculoEstadoTensional1", "Cálculo Estado Tensional");
  DiagramaMomentoCurvatura1 = s->Add("DiagramaMomentoCurvatura1", "Diagrama Momento-Curvatura");
  Anularelalma1 = s->Add("Anularelalma1", "Anular el alma");
  Seleccionarseccin1 = s->Add("Seleccionarseccin1", "Seleccionar sección");
  SeccinEntera1 = s->Add("SeccinEntera1", "Sección Entera");
  Cortanteltimo1 = s->Add("Cortanteltimo1", "Cortante Último");
  InteraccinNMy1 = s->Add("InteraccinNMy1", "Interacción N-My");
  VisualizareelEstadodelaSeccin1 =
      s->Add("VisualizareelEstadodelaSeccin1", "Visualizar el Estado de la Sección");
  ClculodelmomentodeagotamientodelaSeccin1 =
      s->Add("ClculodelmomentodeagotamientodelaSeccin1",
             "Cálculo del momento de agotamiento de la Sección");
  CambioEcConstHormign1 = s->Add("CambioEcConstHormign1", "Cambio Ec. Const. Hormigón");
  Resultados1 = MainMenu1->Items.Add("Resultados1", "Resultados");
  ResultadosGrficos1 = Resultados1->Add("ResultadosGrficos1", "Resultados Gráficos");
  ResultadosNumricos1 = Resultados1->Add("ResultadosNumricos1", "Resultados Numéricos");
  for (ui::MenuItem* m :
       {Clculo1, ensiones1, Fisuracin1, Deformaciones1, DeformacionesdelAlma1, Vibraciones1,
        Todo1, Flexin1, CortanteyTorsin1, Contraflechas1, IntrroducirSeccin1, N1,
        Grficodelaseccin1, ClculoEstadoTensional1, DiagramaMomentoCurvatura1, Anularelalma1,
        Seleccionarseccin1, SeccinEntera1, Cortanteltimo1, InteraccinNMy1,
        VisualizareelEstadodelaSeccin1, ClculodelmomentodeagotamientodelaSeccin1,
        CambioEcConstHormign1, ResultadosGrficos1, ResultadosNumricos1})
    m->Enabled = false;

  DBRichEdit1 = crea<ui::RichEdit>("DBRichEdit1", nullptr, 8, 32, 480, 330);
  OpenDialog1 = crea_componente<ui::OpenDialog>("OpenDialog1");
  SaveDialog1 = crea_componente<ui::SaveDialog>("SaveDialog1");
  StatusBar1 = crea<ui::StatusBar>("StatusBar1", nullptr, 0, 522, 792, 19);
  StatusBar1->Panels = {{"", 500}};
  Label1 = crea<ui::Label>("Label1", nullptr, 8, 8, 764, 13);
  Label1->Caption = "Obra: ";
  CheckBox1 = crea<ui::CheckBox>("CheckBox1", nullptr, 496, 32, 276, 17);
  CheckBox1->Caption = "Leer Datos de REJ en lugar de RE1";
  // No step consults it: the setting-out is always read from the job's ".RE1".
  CheckBox1->Enabled = false;
  Label6 = crea<ui::Label>("Label6", nullptr, 496, 56, 276, 13);
  Label5 = crea<ui::Label>("Label5", nullptr, 496, 72, 276, 13);
  Label4 = crea<ui::Label>("Label4", nullptr, 496, 88, 276, 13);
  StatusBar2 = crea<ui::StatusBar>("StatusBar2", nullptr, 0, 503, 792, 19);
  StatusBar2->Panels = {{"", 600}};
  Memo1 = crea<ui::Memo>("Memo1", nullptr, 496, 108, 276, 254);
  RichEdit1 = crea<ui::RichEdit>("RichEdit1", nullptr, 8, 370, 764, 112);

  Abrir1->OnClick = [this] { Abrir1Click(); };
  Ejecutar1->OnClick = [this] { Ejecutar1Click(); };
}

void TQVpZEVU1Form1::Abrir1Click() {
  resultado_es();
  OpenDialog1->DefaultExt = "CPA";
  OpenDialog1->Filter = "Datos de obra (*.CPA)|*.CPA|Todos (*.*)|*.*";
  // A cancelled dialog leaves the job that was open, with its options.
  if (!OpenDialog1->Execute()) return;
  // The job's names keep the system's form whichever form the name came in; its folder becomes
  // the current one, where a CPA file named without a folder in "**OPC" is found.
  const std::string archivo = ruta_sistema(ruta_host(OpenDialog1->FileName));
  reinicia_opciones_sobrecarga_zevu();
  obra_abierta_ = false;
  const std::size_t barra = archivo.find_last_of('\\');
  fija_carpeta_actual(barra == 0 ? "\\" : archivo.substr(0, barra));

  Label1->Caption = "Obra: " + ruta_pantalla(archivo);
  Label1->Repaint();
  DBRichEdit1->Lines.LoadFromFile(archivo);
  abre_trabajo_zevu(archivo);
  obra_abierta_ = true;
}

void TQVpZEVU1Form1::Ejecutar1Click() {
  if (!obra_abierta_) {
    muestra_mensaje(kMensajeSinObraZevu);
    return;
  }
  lee_impacto(TipoImpacto, SubtipoImpacto, ParametroImpacto1, ParametroImpacto2);
  ejecuta_preproceso_zevu(*StatusBar2, *RichEdit1);
}

}  // namespace bridges::composite
