// The twin-girder main window opens only job files: the project's ".CPA" (or any other file) is
// refused and the job open stays; another job starts its own message pane, named after it, and
// the results window shows the new job.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bridges/twin_girder/ventanas/fichas_bj.hpp"
#include "bridges/twin_girder/ventanas/resultados_bj.hpp"
#include "bridges/twin_girder/ventanas/tests/ayuda_ventanas_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_bijacena.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "ui/servicios.hpp"

namespace {

namespace fs = std::filesystem;
using bridges::twin_girder::es_archivo_obra_bj;
using bridges::twin_girder::FichaResultados;
using bridges::twin_girder::TFichaGeneralDIdOD;

class ObrasBJ : public PruebaAppArrancada {
 protected:
  static void abre(TFichaGeneralDIdOD& v, const fs::path& archivo) {
    ui::servicios_registrados().archivos.push_back(archivo.string());
    v.Abrir1->Click();
  }
};

TEST_F(ObrasBJ, UnCpaNoEsUnaObraYCadaObraTieneSusMensajes) {
  const struct {
    const char* nombre;
    bool obra;
  } nombres[] = {{"C:\\obras\\puente.RUd", true}, {"puente.rev2.rud", true},
                 {"viaducto.CPA", false},         {"obra.RUd.bak", false},
                 {"RUd", false},                  {"C:\\obras.RUd\\puente", false}};
  for (const auto& n : nombres) EXPECT_EQ(es_archivo_obra_bj(n.nombre), n.obra) << n.nombre;

  TFichaGeneralDIdOD* v = arranca_bijacena_bj();
  ASSERT_NE(v, nullptr);
  const fs::path obra = escribe_obra_ventanas_bj(carpeta_ / "obra", "obra.RUd");
  abre(*v, obra);
  EXPECT_EQ(v->Label2->Caption, "Mensajes de la obra: " + obra.string());
  v->ToolButton5->Click();  // a step that writes its message
  ASSERT_EQ(v->Memo2->Lines.Count(), 1);
  v->Resultados1Click();
  ASSERT_NE(FichaResultados, nullptr);
  EXPECT_EQ(FichaResultados->StatusBar1->SimpleText, (carpeta_ / "obra" / "obra").string());

  // The project's ".CPA" of the job: refused by name, nothing of the job changes.
  const std::string memo = v->Memo1->Text(), obra_abierta = ArchivoDatos;
  const std::string etiqueta = v->Label1->Caption;
  ui::servicios_registrados().limpia();
  const fs::path cpa = carpeta_ / "obra" / "proyecto.CPA";
  abre(*v, cpa);
  EXPECT_EQ(ui::servicios_registrados().avisos(),
            std::vector<std::string>{"El archivo " + cpa.string() +
                                     " no es un archivo de datos de bijácena (*.RUd): no se "
                                     "abre. La obra abierta no cambia."});
  EXPECT_EQ(v->Memo1->Text(), memo);
  EXPECT_EQ(v->Label1->Caption, etiqueta);
  EXPECT_EQ(ArchivoDatos, obra_abierta);
  EXPECT_EQ(v->Memo2->Lines.Count(), 1);

  // Another job: the pane starts empty and names it; the results window shows it.
  const fs::path otra = escribe_obra_ventanas_bj(carpeta_ / "otra", "otra.RUd");
  abre(*v, otra);
  EXPECT_EQ(v->Memo2->Lines.Count(), 0);
  EXPECT_EQ(v->Label2->Caption, "Mensajes de la obra: " + otra.string());
  EXPECT_EQ(FichaResultados->StatusBar1->SimpleText, (carpeta_ / "otra" / "otra").string());
}

}  // namespace
