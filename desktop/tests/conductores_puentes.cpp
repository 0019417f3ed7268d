// The example drivers of the time-dependent analysis and the deck results (data/README.md,
// "Examples").

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bridges/composite/ventanas/resultados_graficos_zevu.hpp"
#include "bridges/composite/ventanas/suma_km2.hpp"
#include "desktop/tests/ayuda_ejemplos.hpp"
#include "tools/ventanas/ventana_graficos_rud.hpp"
#include "vasmo/ventanas/contraflechas_vasmo.hpp"
#include "vasmo/ventanas/historias_desplazamientos_vasmo.hpp"
#include "vasmo/ventanas/historias_tensiones_vasmo.hpp"
#include "vasmo/ventanas/tensiones_parte_vasmo.hpp"
#include "vasmo/ventanas/vasmo_form1.hpp"

namespace {

namespace fs = std::filesystem;

// The numbers of the first line of a table whose first fields are `claves` (blank-separated
// fields, compared as written, the whole line then read as numbers); a missing table or line stops
// the driver with what is missing.
std::vector<double> fila_tabla_puentes(const fs::path& tabla,
                                       const std::vector<std::string>& claves) {
  std::ifstream f(tabla, std::ios::binary);
  if (!f) throw std::runtime_error("no se escribe " + tabla.filename().string());
  for (std::string linea; std::getline(f, linea);) {
    std::istringstream campos(linea);
    bool es_la_fila = true;
    for (std::string campo; const std::string& clave : claves)
      es_la_fila = es_la_fila && campos >> campo && campo == clave;
    if (!es_la_fila) continue;
    std::vector<double> r;
    std::istringstream numeros(linea);
    for (double v; numeros >> v;) r.push_back(v);
    return r;
  }
  throw std::runtime_error(tabla.filename().string() + " no tiene la fila " + claves.front());
}

}  // namespace

const prueba::TablaConductores& prueba::conductores_puentes() {
  static const TablaConductores tabla = {
      // The step-by-step run from the menu, then the histories of the first span's midpoint.
      {"vasmo",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<vasmo_ventanas::TVasmoForm1&>(w);
         v.Vasmo1->Click();
         anota_lo_visto(r);
         auto& desplazamientos =
             abre_programa<vasmo_ventanas::TVasmoForm8>("desplazamientos-vasmo", r.archivo);
         desplazamientos.Edit1->Text = "2";
         desplazamientos.Button1->Click();
         auto& flechas = abre_programa<vasmo_ventanas::TVasmoCTFf>("contraflechas", r.archivo);
         flechas.ComboBox1->escribe("1");
         flechas.ComboBox2->escribe("5");
         flechas.Button1->Click();
       }},
      // The same beam post-tensioned: the step-by-step run from the menu, then, over the pier
      // (bar 2, section 3: section 6 of the frame), the stress histories of the concrete and of
      // the tendon.
      {"vasmo-postesada",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<vasmo_ventanas::TVasmoForm1&>(w);
         v.Vasmo1->Click();
         anota_lo_visto(r);
         auto& parte = abre_programa<vasmo_ventanas::TForm5>("tensiones-parte", r.archivo);
         parte.Edit1->Text = "2";
         parte.Edit2->Text = "3";
         parte.Button1->Click();
         auto& cable = abre_programa<vasmo_ventanas::TVasmoForm9>("tensiones-cable", r.archivo);
         cable.Edit1->Text = "1";
         cable.Edit2->Text = "6";
         cable.Button1->Click();
         auto& hormigon =
             abre_programa<vasmo_ventanas::TVasmoResTensHormF1>("tensiones-hormigon", r.archivo);
         hormigon.LabeledEdit1->Text = "2";
         hormigon.LabeledEdit2->Text = "3";
         hormigon.LabeledEdit3->Text = "1";
         hormigon.Button1->Click();
         anota_lo_visto(r);
         // Half a day after the transfer at 28 days (the tables list kg/cm2 / 10). The tendon,
         // 140 t on 10 cm2 jacked at node 1, straight at the centroid: wobble over 10 m leaves
         // 1400 e^(-0.002 x 10) = 1372.3, which a post-tensioned tendon keeps through the
         // shortening of its own transfer; the half day's relaxation, 0.78 r(0.5) 1372.3
         // (1372.3 / 1900 - 0.4)² with r(0.5) = 0.0625 ln(12 / 10 + 1), takes 5.5 of it:
         // 1366.8 (within 1 %).
         const std::vector<double> acero =
             fila_tabla_puentes(r.carpeta / "Cable1-Sec6.ACT", {"28.50"});
         prueba::exige_a_mano("tensión del cable en la sección 6", acero.at(1), 1366.8, 13.7);
         // The concrete: -P/A +- M/W, P = 1366.8 x 10 cm2 = 136.7 t over 0.50 m2 (2.734) and the
         // self weight's moment over the pier, qL²/8 = 1.25 x 10² / 8 = 15.625 m·t, over
         // W = 0.50 x 1.00² / 6 = 0.0833 m3 (1.875): top -0.859, bottom -4.609.
         const std::vector<double> sigma =
             fila_tabla_puentes(r.carpeta / "viga-B2-S3-P1.SIG", {"0.02850"});
         prueba::exige_a_mano("tensión de la fibra superior", sigma.at(1), -0.859, 0.03);
         prueba::exige_a_mano("tensión de la fibra inferior", sigma.at(2), -4.609, 0.03);
       }},
      // The main folder (the first job's), the second job's folder added ("Y") and the example's
      // folder as the destination typed in, the job's table chosen in the list, then "Ejecutar".
      {"suma-km2",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<bridges::composite::TFormSumaKM2&>(w);
         v.Edit1->escribe((r.carpeta / "fase1.$KM").string() + "/");
         v.RadioGroup1->elige(1);
         v.Edit2->escribe((r.carpeta / "fase2.$KM").string() + "/");
         v.Edit6->escribe(r.carpeta.string() + "/");
         if (v.ListBox1->Items.Count() != 1 || v.ListBox1->Items[0] != "!GSVPP.002")
           throw std::runtime_error("la lista no ofrece la tabla !GSVPP.002 de la carpeta");
         v.ListBox1->ItemIndex = 0;
         v.ListBox1->Selected[0] = true;
         v.ListBox1->OnClick();
         if (!v.SumaCalcula->Enabled) throw std::runtime_error("\"Ejecutar\" no se habilita");
         v.SumaCalcula->Click();
         anota_lo_visto(r);
         // At mid-span (bar 2, 5 m) the two phases' weights, 2 + 5 t/m over 30 m:
         // wL²/8 = 7 x 30² / 8 = 787.5 m·t; at the first support the shear wL/2 = 105 t.
         const std::vector<double> centro =
             fila_tabla_puentes(r.carpeta / "!GSVPP.002", {"2", "5.000"});
         if (centro.size() < 8) throw std::runtime_error("!GSVPP.002: fila incompleta");
         prueba::exige_a_mano("My en el centro del vano", centro.at(6), 787.5, 0.001);
         const std::vector<double> apoyo =
             fila_tabla_puentes(r.carpeta / "!GSVPP.002", {"1", "0.000"});
         prueba::exige_a_mano("Vz en el apoyo", apoyo.at(4), 105.0, 0.001);
       }},
      // The track bar moved, as the user looks for a type section: nothing is open to show.
      {"rudgraficos",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<tools::TQVpGraficosF&>(w);
         v.TrackBar1->Position = 1;
         v.TrackBar1->OnChange();
         anota_lo_visto(r);
       }},
      // Each graph of the menu chosen with no job open: each says so.
      {"resultados-graficos",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<bridges::composite::TResRUd2&>(w);
         for (ui::MenuItem* grafico : {v.Procesoconstructivo1, v.Servicioatiempocero2,
                                       v.CargasCuasipermanentes1, v.Servicioatiempoinfinito1,
                                       v.ELUTablero1, v.Cortante1, v.Torsin1, v.InteraccinVdTd1})
           grafico->Click();
         anota_lo_visto(r);
       }},
  };
  return tabla;
}
