// The example drivers of the handbook's main window (data/README.md, "Examples").

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/archivos_usuario.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "desktop/tests/ayuda_ejemplos.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/menu.hpp"
#include "ui/servicios.hpp"

namespace {

// A number of a result table's cell.
double numero_celda_prontuario(ui::DataSet& t, const char* campo) {
  return std::stod(t.FieldByName(campo).AsString());
}

// Fails the run with `que` when `valor` is not `esperado` within the relative tolerance `tol`.
void exige_cerca_prontuario(const std::string& que, double valor, double esperado, double tol) {
  prueba::exige_a_mano(que, valor, esperado, tol * std::abs(esperado));
}

// The value of the general ULS data row `fila` (1 on) typed as the user types it.
void escribe_dato_elu_prontuario(ui::DataSet& datos, int fila, const std::string& valor) {
  datos.SetRecNo(fila);
  datos.Edit();
  datos.FieldByName("Valor").SetAsString(valor);
  datos.Post();
}

// The handbook keeps its recent projects in the user's folder of the suite (the history and the
// last folder; the tests' scratch one): opening the example's project writes them. The run gives
// them back as it found them, so that the rows after it start without that history.
class HistorialProntuario {
 public:
  HistorialProntuario() {
    const std::filesystem::path usuario = ruta_host(CarpetaUsuario);
    for (const char* nombre : {app::HISTORIAL_PROYECTOS, "PathRecentGOLT.tmp"}) {
      const std::filesystem::path archivo = usuario / nombre;
      std::ifstream f(archivo, std::ios::binary);
      archivos_.push_back(
          {archivo, f.is_open(), std::string(std::istreambuf_iterator<char>(f), {})});
    }
  }
  ~HistorialProntuario() {
    for (const Archivo& a : archivos_) {
      if (!a.existia) {
        std::error_code e;
        std::filesystem::remove(a.ruta, e);
        continue;
      }
      std::ofstream(a.ruta, std::ios::binary) << a.texto;
    }
  }
  HistorialProntuario(const HistorialProntuario&) = delete;
  HistorialProntuario& operator=(const HistorialProntuario&) = delete;

 private:
  struct Archivo {
    std::filesystem::path ruta;
    bool existia = false;
    std::string texto;
  };
  std::vector<Archivo> archivos_;
};

}  // namespace

const prueba::TablaConductores& prueba::conductores_prontuario() {
  static const TablaConductores tabla = {
      // The project opened from "Proyecto"; IPE 300 of S-275 made the active section from the
      // profile tables; its ULS checks; the portal frame of its template with IPE 300 columns
      // and beam, a uniform load on the beam, calculated; the checks and the frame's pages sent
      // to the report, and the report document written.
      {"prontuario",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<app::TGOLTF1&>(w);
         const HistorialProntuario historial;
         prueba::responde_con_archivo(r.archivo);
         v.AbrirProyecto1->Click();
         anota_lo_visto(r);
         if (app::ProyectoAbierto != 1) throw std::runtime_error("el proyecto no se abre");

         // "Sección" > "Perfil Laminado" > "IPE", the row "IPE 300", its button.
         v.PerfilLaminado1->Click();
         v.IPE2->Click();
         ui::DataSet& perfiles = *v.ClientDataSet1;
         for (perfiles.First(); !perfiles.Eof(); perfiles.Next())
           if (perfiles.Fields[0].AsString() == "IPE 300") break;
         if (perfiles.Eof()) throw std::runtime_error("la tabla IPE no tiene el IPE 300");
         pulsa_boton(v, "ToolButton7");
         if (app::SeccionPrincipal == nullptr)
           throw std::runtime_error("el IPE 300 no es la sección activa");
         const std::string seccion = app::SeccionPrincipal->datos.nombre;

         // "ELU" > "Datos Gen.": the columns' buckling lengths, 6 m about both axes (curves a
         // and b of a rolled I), then the checks.
         v.ELU1->Click();
         if (app::FrameDatosGenerales == nullptr)
           throw std::runtime_error("\"ELU\" no muestra sus datos generales");
         ui::DataSet& datos = *app::FrameDatosGenerales->ClientDataSetELU0;
         escribe_dato_elu_prontuario(datos, 2, "6.00");
         escribe_dato_elu_prontuario(datos, 3, "a");
         escribe_dato_elu_prontuario(datos, 4, "6.00");
         escribe_dato_elu_prontuario(datos, 5, "b");
         datos.First();
         for (ui::ToolButton* b : {v.Nu1, v.ToolButton73, v.ToolButtonELU4MuPos, v.ToolButton77})
           b->Click();
         // By hand: IPE 300 (Wpl,y = 628.4 cm3 in its table) of S-275, class 1, gamma_M0 1:
         // Mpl,Rd = Wpl,y fy / gamma_M0 = 628.4e-6 · 275000 = 172.8 kNm; the check keeps the
         // elastic core of the class 1 strain limit (about 0.6 kNm less) and the outline's
         // fillets, within 1 %.
         ui::DataSet& flexion = *v.FrameMyPos->ClientDataSetELU4;
         flexion.First();
         exige_cerca_prontuario("My,Rd", numero_celda_prontuario(flexion, "NRd (-) [kN]"),
                                628.4e-6 * 275000.0 / app::GammaM0, 0.01);
         v.RadioGroupELU1->ItemIndex = 1;  // class under bending about y
         v.ClasedelaSeccion1->Click();
         anota_lo_visto(r);
         v.ToolButton89->Click();  // "My,Rd (+)" to the report

         // "Análisis" > "Pórtico Plano": span 12 m, height 6 m, IPE 300 everywhere, 10 kN/m
         // on the beam, "Calcular".
         v.PrticoPlano1->Click();
         v.ValueListEditorLi1->SetValue("L1", "12");
         v.ValueListEditorhi1->SetValue("H1", "6");
         v.ActualizaGeom0->Click();
         ui::DataSet& grupos = *v.ClientDataSetGeom1;
         for (grupos.First(); !grupos.Eof(); grupos.Next()) {
           grupos.Edit();
           grupos.FieldByName("Seccion").SetAsString(seccion);
           grupos.Post();
         }
         v.TBCargaUniforme1->Click();
         ui::DataSet& cargas = *v.ClientDataSetLoads1;
         cargas.Last();
         cargas.Edit();
         cargas.FieldByName("P/M  o q1/m1 [kN,m]").SetAsString("10");
         cargas.FieldByName("q2/m2 [kN,m]").SetAsString("10");
         cargas.Post();
         v.ToolButton43->Click();
         anota_lo_visto(r);

         // By hand (same section in columns and beam, k = (Ib/Ic)(h/L) = 0.5, axial shortening
         // neglected): corner moment qL²/(6(k+2)) = 10 · 144 / 15 = 96 kNm, foot moment 48 kNm,
         // horizontal reactions qL²/(4h(k+2)) = 1440 / 60 = 24 kN, vertical reactions qL/2 =
         // 60 kN; the columns take H h = 144 = 96 + 48 kNm.
         ui::DataSet& reacciones = *v.ClientDataSetRea1;
         if (reacciones.RecordCount() != 2)
           throw std::runtime_error("el pórtico no tiene sus dos reacciones");
         for (reacciones.First(); !reacciones.Eof(); reacciones.Next()) {
           exige_cerca_prontuario("Fz", numero_celda_prontuario(reacciones, "Fz [kN]"), 60.0,
                                  0.001);
           exige_cerca_prontuario("|Fx|", std::abs(numero_celda_prontuario(reacciones, "Fx [kN]")),
                                  24.0, 0.02);
           exige_cerca_prontuario("|M|", std::abs(numero_celda_prontuario(reacciones, "M [kNm]")),
                                  48.0, 0.02);
         }

         v.ToolButton112->Click();  // every page of "Análisis"
         v.ToolButton111->Click();
         ui::servicios_registrados().respuestas.push_back(ui::mrOk);
         v.ToolButton71->Click();
         anota_lo_visto(r);
       }},
  };
  return tabla;
}
