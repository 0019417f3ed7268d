// The bolted joints reached from a new handbook project as a user reaches them: the program started
// as main() starts it over a copy of the shipped program folder, a project made with "Proyecto" >
// "Crear Proyecto", then "Uniones" > "Atornilladas" > "Frontales" and "Laterales" (the FB and L00B
// templates) and their result pages; again after the configuration has changed the code, and in a
// second new project. Checked by what the user sees: no message, the definition area enabled, the
// result tables filled, the report written into the project open, and a steel that is not there
// named with the table and the file it was looked for in.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "common/ruta.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/configuracion_golt.hpp"
#include "handbook/ventanas/dialogo_proyecto.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "joints/modulo_uniones.hpp"
#include "joints/ventanas/marco_uniones.hpp"
#include "ui/aplicacion.hpp"
#include "ui/servicios.hpp"

namespace fs = std::filesystem;

namespace {

class UnionesProyectoNuevo : public PruebaAppArrancada {
 protected:
  void SetUp() override {
    PruebaAppArrancada::SetUp();
    programa = raiz / "programa";
    fs::copy(prueba_app::carpeta_datos(), programa, fs::copy_options::recursive);
    CarpetaPrograma = sistema(programa);
    app::arranca_programa();
    ASSERT_NE(app::GOLTF1, nullptr);
    app::GOLTF1->Show();
  }

  // "Proyecto" > "Crear Proyecto" with the title `nombre`, in the folder obras/<nombre>.
  fs::path crea_proyecto(const std::string& nombre) {
    const fs::path obra = raiz / "obras" / nombre;
    fs::create_directories(obra.parent_path());
    ui::servicios_registrados().archivos.push_back(sistema(obra));
    ui::Application().acciones_modales.push_back([nombre](ui::Form& f) {
      auto& d = dynamic_cast<app::TGOLTProjectDialog1&>(f);
      d.Edit1->escribe(nombre);
      d.ToolButton3->Click();
    });
    ui::despacha([] { app::GOLTF1->CrearProyecto1->Click(); });
    ui::Application().acciones_modales.clear();
    return obra;
  }

  // A user's action, through the dispatch that shows what ends it.
  static void pulsa(ui::MenuItem* m) {
    ui::despacha([m] { m->Click(); });
  }
  static void muestra(ui::TabSheet* pagina) {
    ui::despacha([pagina] { joints::FrGoltUniones->PageControl1->elige(pagina->PageIndex()); });
  }

  // Whether the joint of the family is shown ready: its type, the definition area enabled, and
  // no message; then each result page in turn, each with its results and no message.
  void comprueba_union(int tipo, const std::vector<std::pair<ui::TabSheet*, ui::DataSet*>>& paginas) {
    joints::TFrGoltUniones& m = *joints::FrGoltUniones;
    EXPECT_EQ(prueba_app::mensajes_mostrados(), std::vector<std::string>{});
    EXPECT_EQ(m.TipoUnion(), tipo);
    EXPECT_TRUE(m.PageControl1->Enabled);
    EXPECT_TRUE(m.Panel4->Enabled);
    EXPECT_TRUE(m.ScrollBox1->Enabled);
    for (const auto& [pagina, tabla] : paginas) {
      SCOPED_TRACE(pagina->Name);
      muestra(pagina);
      EXPECT_EQ(prueba_app::mensajes_mostrados(), std::vector<std::string>{});
      EXPECT_GT(tabla->RecordCount(), 0);
    }
  }

  void comprueba_plantillas() {
    joints::TMiDM1& dm = *joints::MiDM1;
    joints::TFrGoltUniones& m = *joints::FrGoltUniones;
    ui::servicios_registrados().limpia();
    pulsa(app::GOLTF1->Frontales1);
    comprueba_union(joints::kUnionFB, {{m.ELU, dm.FB_ResistenciaTR}, {m.TabSheet4, dm.Chapa}});
    ui::servicios_registrados().limpia();
    pulsa(app::GOLTF1->Laterales1);
    comprueba_union(joints::kUnionL00B,
                    {{m.ELU, dm.FB_ResistenciaTR}, {m.CHAPA, dm.ChapaLateral}});
  }

  fs::path programa;
};

TEST_F(UnionesProyectoNuevo, LasPlantillasAtornilladasSeAlcanzanDesdeUnProyectoNuevo) {
  const fs::path nueva = crea_proyecto("Nueva");
  ASSERT_EQ(app::CarpetaProyectoActual, sistema(nueva) + "\\");
  pulsa(app::GOLTF1->Uniones1);
  ASSERT_NE(joints::FrGoltUniones, nullptr);
  comprueba_plantillas();

  // The configuration chooses the CTE, whose thickness classes the steel keys then carry: the
  // joint's steel list follows it.
  ui::despacha([] {
    app::ConfigF->SeleccionaNorma(1, 0);
    app::ConfigF->ToolButton1->Click();
  });
  ASSERT_EQ(app::CodigoCTE, 1);
  comprueba_plantillas();

  // A second new project: the page works on it, and its report goes into that project's
  // "Memoria", not the first's.
  const fs::path otra = crea_proyecto("Otra");
  pulsa(app::GOLTF1->Uniones1);
  comprueba_plantillas();
  const auto piezas = [](const fs::path& obra) {
    int n = 0;
    if (fs::exists(obra / "Memoria"))
      for ([[maybe_unused]] const auto& e : fs::directory_iterator(obra / "Memoria")) ++n;
    return n;
  };
  const int en_la_primera = piezas(nueva);
  joints::TFrGoltUniones& m = *joints::FrGoltUniones;
  muestra(m.TabSheet1);
  ui::despacha([&m] { m.ToolButton5->Click(); });
  EXPECT_GT(piezas(otra), 0);
  EXPECT_EQ(piezas(nueva), en_la_primera);

  // Back on the Eurocodes, a steel the list does not have is named, with the table and the file
  // it was looked for in.
  ui::despacha([] {
    app::ConfigF->SeleccionaNorma(0, -1);
    app::ConfigF->ToolButton1->Click();
  });
  ASSERT_EQ(app::CodigoCTE, 0);
  ui::servicios_registrados().limpia();
  pulsa(app::GOLTF1->Frontales1);
  // The plate's steel typed in its combo: its bolt bearing says so at once, and the check of the
  // page shown after it again.
  const std::string aviso =
      "No se encontró el acero \"S 999t40\" en los aceros estructurales de la tabla [EN 10025-2] "
      "de " + ruta_pantalla(CarpetaPrograma + "\\PropMat\\SteelGrades.txt") +
      " (grado y clase de espesor t40 o t80).";
  ui::despacha([&m] {
    m.ComboBoxEx3->Text = "S-999";
    m.ComboBoxEx3Change();
  });
  EXPECT_EQ(prueba_app::mensajes_mostrados(), std::vector<std::string>{aviso});
  ui::servicios_registrados().limpia();
  muestra(m.TabSheet4);
  EXPECT_EQ(prueba_app::mensajes_mostrados(), std::vector<std::string>{aviso});
}

}  // namespace
