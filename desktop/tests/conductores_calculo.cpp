// The example drivers of design tools, sections and the crack database (data/README.md,
// "Examples"). Each driver checks the one value of its example that data/README works out by
// hand, against the figure written in its comment.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "cracks/ventanas/ventana_fisuras.hpp"
#include "desktop/tests/ayuda_ejemplos.hpp"
#include "section/ventanas/analisis_seccion_f.hpp"
#include "tools/ventanas/ventana_acortamiento_pilares.hpp"
#include "tools/ventanas/ventana_estructuras_integrales.hpp"
#include "tools/ventanas/ventana_inestabilidad.hpp"
#include "tools/ventanas/ventana_puente_pabellon.hpp"
#include "tools/ventanas/ventana_riostras.hpp"
#include "tools/ventanas/ventana_zapatas.hpp"
#include "ui/grafico.hpp"
#include "ui/servicios.hpp"

namespace {

using prueba::anota_lo_visto;
using prueba::RecorridoEjemplo;
using prueba::responde_con_archivo;

// A value the window shows must be the one worked out by hand.
void exige_valor_calculo(const std::string& que, const std::string& visto,
                         const std::string& a_mano) {
  if (visto != a_mano)
    throw std::runtime_error(que + ": la ventana da " + visto + ", a mano " + a_mano);
}

// A result the window shows in a field beside its label, noted as the user reads it: "<label> =
// <value>" (the run's end for a window with no status bar, log or value list).
void anota_campo_calculo(RecorridoEjemplo& r, const ui::Label& etiqueta, const ui::Edit& campo) {
  std::string nombre = etiqueta.Caption;
  while (!nombre.empty() && nombre.back() == ' ') nombre.pop_back();
  r.vistos.push_back(nombre + " = " + campo.Text);
}

// The foot of a chart (the models' mean error), as the user reads it under the chart.
void anota_pie_grafico(RecorridoEjemplo& r, const ui::Chart& grafico) {
  if (grafico.Foot.Text.Count() > 0) r.vistos.push_back(grafico.Foot.Text[0]);
}

// Field `campo` (from 0, blanks between fields) of the row of test `ensayo` of a table of the
// crack database's analysis folder.
std::string campo_tabla_modelos(const std::filesystem::path& tabla, int ensayo, int campo) {
  std::ifstream f(tabla);
  for (std::string linea; std::getline(f, linea);) {
    std::istringstream l(linea);
    std::vector<std::string> campos;
    for (std::string c; l >> c;) campos.push_back(c);
    if (campos.size() > static_cast<std::size_t>(campo) && campos[0] == std::to_string(ensayo))
      return campos[campo];
  }
  throw std::runtime_error("sin fila del ensayo " + std::to_string(ensayo) + " en " +
                           tabla.string());
}

}  // namespace

const prueba::TablaConductores& prueba::conductores_calculo() {
  static const TablaConductores tabla = {
      // The loads file opened from the menu, its two blocks loaded into the SLS and ULS grids,
      // the footings sized and reinforced, and the plan of the first one drawn.
      {"zapatas",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<tools::TQVCimF&>(w);
         responde_con_archivo(r.archivo);
         v.ArchivoASCII1->Click();
         v.ValueListEditor1->SetCell(1, 2, ";");
         v.ComboBox1->elige(0);
         v.ValueListEditor1->SetCell(1, 1, "CARGAS ELS");
         v.BitBtn1->Click();
         v.ComboBox1->elige(1);
         v.ValueListEditor1->SetCell(1, 1, "CARGAS ELU");
         v.BitBtn1->Click();
         v.BitBtn2->Click();
         v.DimELUZap->Click();
         v.PageControl1->elige(v.PageControl1->IndexOf(v.TabSheet1));
         if (v.TabSheet1->OnEnter) v.TabSheet1->OnEnter();
         // Footing 1, combination 1: 1500 kN centred on a 2.50 x 2.50 x 0.65 m footing, whose
         // own weight is 25 x 2.50 x 2.50 x 0.65 = 101.6 kN: (1500 + 101.6) / 6.25 = 256.25
         // kN/m2.
         exige_valor_calculo("Smed de la zapata 1, combinación 1", v.TensionesELS->Cells(14, 2),
                             "256");
         exige_valor_calculo("A de la zapata 1, combinación 1", v.TensionesELS->Cells(9, 2),
                             "2.50");
         anota_lo_visto(r);
       }},
      // The data of the cross-beam typed in, two supports, "Calcular".
      {"riostras",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<tools::TQVpRiostrasForm1&>(w);
         v.Edit2->escribe("riostra de pila 3");
         v.RadioButton1->marca(false);
         v.RadioButton2->marca(true);
         v.ComboBox1->elige(1);
         const std::pair<ui::Edit*, const char*> datos[] = {
             {v.Edit3, "3600"}, {v.Edit4, "1.0"},  {v.Edit5, "3.0"}, {v.Edit6, "6.0"},
             {v.Edit7, "1.10"}, {v.Edit8, "1.20"}, {v.Edit18, "30"}, {v.Edit17, "500"}};
         for (const auto& [campo, texto] : datos) campo->escribe(texto);
         v.Button1->Click();
         // q = (3600 - 900) / 6.0 = 450 kN/m; the cantilevers of (6.0 - 3.0) / 2 = 1.5 m give
         // 450 x 1.5^2 / 2 = 506.25 kNm, and the wheel line 1.0 + 1.0 - 3.0 / 2 = 0.5 m past the
         // support 450 x 0.5 = 225 kNm: 731.25 kNm.
         exige_valor_calculo("momento negativo", v.Edit10->Text, "731.25");
         anota_campo_calculo(r, *v.Label21, *v.Edit9);
         anota_campo_calculo(r, *v.Label10, *v.Edit10);
       }},
      // The column's data typed in, the casting times of the storeys, then "Calculo".
      {"acortamiento-pilares",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<tools::TTorreAcortPilares1&>(w);
         const char* datos[] = {"12", "7", "10", "4", "0.45", "0.45", "3.20", "32.2", "35"};
         for (int fila = 1; fila <= 9; ++fila)
           v.ValueListEditor1->SetCell(1, fila, datos[fila - 1]);
         v.GeneraTiempos1->Click();
         v.Calculo1->Click();
         // Storey 7 is cast 6 slabs of 10 days after the first, 4 days after its column:
         // 6 x 10 + 4 = 64 days; the last storey 11 x 10 + 4 = 114 days.
         exige_valor_calculo("tiempo de la planta 7", v.StringGrid1->Cells(1, 7), "64.00");
         exige_valor_calculo("tiempo de la planta 12", v.StringGrid1->Cells(1, 12), "114.00");
         anota_lo_visto(r);
       }},
      // "Archivos": the forces table, then the sections table; "Calculo" > "Tensiones una
      // Seccion" on the rib's section and load cases.
      {"puente-pabellon",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<tools::TPtePabellonF&>(w);
         responde_con_archivo(r.carpeta / "esfuerzos.txt");
         responde_con_archivo(r.carpeta / "secciones.txt");
         v.Archivos1->Click();
         v.ValueListEditor1->SetCell(1, 3, "CAJON-400");
         v.ValueListEditor1->SetCell(1, 6, "COST");
         v.ensionesunaSeccion1->Click();
         anota_lo_visto(r);
       }},
      // The stepwise analysis over five top displacements, then the section's page under a
      // moment of 150 kNm.
      {"estructuras-integrales",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<tools::TEstrIntF&>(w);
         v.ValueListEditor1->SetCell(1, 8, "0.002-0.012");
         v.ValueListEditor1->SetCell(1, 9, "5");
         v.BitBtn3->Click();
         v.PageControl1->elige(v.PageControl1->IndexOf(v.TabSheet2));
         v.ValueListEditor2->SetCell(1, 1, "150");
         v.EjecutaCalculoSec1->Click();
         // The layers the stepwise run leaves, 34.57 cm2 at 0.04 and at 0.26 m, n = 200000 /
         // 30891 = 6.474, the axial force 637.5 kN at e = 150 / 637.5 = 0.2353 m: the cracked
         // section's stresses k (x - y) balance N and M about mid-depth when
         // (0.3 x^2 / 2 (0.15 - x / 3) + n As ((x - 0.04) 0.11 - (x - 0.26) 0.11)) /
         // (0.3 x^2 / 2 + n As (2 x - 0.30)) = 0.2353, at x = 0.155 m (solved by bisection).
         exige_valor_calculo("x,fis", v.ValueListEditor3->Cells(1, 1), "0.155");
         anota_lo_visto(r);
       }},
      // The simplified method chosen, the design forces typed in, "Cálculo" > "Excentricidad
      // Total" on the column's section.
      {"inestabilidad",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<tools::TInestabilidadF&>(w);
         v.RadioGroup1->elige(1);
         v.ValueListEditor2->SetCell(1, 2, "0.05");
         v.ValueListEditor2->SetCell(1, 3, "30");
         v.ValueListEditor3->SetCell(1, 1, "-1800");
         v.ValueListEditor3->SetCell(1, 2, "135");
         v.ValueListEditor3->SetCell(1, 3, "7.5");
         responde_con_archivo(r.carpeta / "Secciones" / "P-7.sec");
         v.ExcentricidadTotal1->Click();
         // Simplified method: ee = 135 / 1800 = 0.075 m, h = 0.45, ic = 0.45 / sqrt(12) = 0.1299,
         // beta = 1 (bars at two faces), Ncp / Ntot = 0.7 takes eps = 4 per mille:
         // etot = 0.075 + 1.12 (2.17 + 4) / 1000 x (0.45 + 20 x 0.075) / (0.45 + 10 x 0.075)
         //        x 7.5^2 / (50 x 0.1299) = 0.075 + 0.0973 = 0.172 m.
         exige_valor_calculo("eTot", v.ValueListEditor3->Cells(1, 4), "0.172");
         anota_lo_visto(r);
       }},
      // The beam's section opened, its ultimate forces, the moment-curvature diagram and the
      // reinforcement along a cantilever under its design forces.
      {"analisis-seccional",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<section_ventanas::TAnalisisSecF&>(w);
         // `golt analisis-seccional` starts with no project: the folder above the section's becomes
         // it (the rows run before this one leave theirs behind).
         CarpetaProyecto.clear();
         responde_con_archivo(r.archivo);
         v.AbreSeccion1->Click();
         v.ValueListEditor1->SetCell(1, 1, "-200");
         v.ValueListEditor1->SetCell(1, 2, "80");
         v.CalculaSu1->Click();
         v.DiagramaM1r1->Click();
         v.MomentoLinealMnsula1->Click();
         // The concrete 30 x 50 = 1500 cm2 and the bars, 4 x 2.0106 + 2 x 1.1310 = 10.304 cm2,
         // at n = Es / Ec = 200000 / 32836.6 = 6.0908 (holes not taken off): 1562.76 cm2. The
         // centroid 6.0908 (2.2619 - 8.0425) 20.5 / 1562.76 = -0.462 cm from mid-depth, so
         // Iy = 30 x 50^3 / 12 + 1500 x 0.462^2 + 6.0908 (8.0425 x 20.04^2 + 2.2619 x 20.96^2)
         // = 338542 cm4.
         exige_valor_calculo("A,h", v.ValueListEditor2->Cells(1, 1), "1562.76");
         exige_valor_calculo("Iy,h", v.ValueListEditor2->Cells(1, 4), "338542");
         anota_lo_visto(r);
       }},
      // The database's own configuration chosen, every kind of test preselected and all of them
      // taken to the analysis list, then "Modelos" > "Modelos sm" > "EN1992".
      {"fisuras",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<cracks::TDBFDataSelect&>(w);
         for (int criterio : {0, 1, 2, 3, 5, 6, 7}) v.CheckListBox1->marca(criterio, true);
         responde_con_archivo(r.archivo);
         v.Button1->Click();
         v.Button2->Click();
         v.SpeedButton1->Click();
         v.EN19921->Click();
         anota_pie_grafico(r, *v.ChartDBF1);
         anota_lo_visto(r);
         // Test 1 at its last step, 320 MPa and a mean crack width of 0.20 mm: a crack every
         // Es wm / sigma = 200000 x 0.20 / 320 = 125.00 mm.
         exige_valor_calculo("Es wm / sigma del ensayo 1",
                             campo_tabla_modelos(r.carpeta / "Analisis" / "ModelosSm.DB", 1, 1),
                             "125.00");
       }},
  };
  return tabla;
}
