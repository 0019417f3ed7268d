// The composite-bridge main window on screen (offscreen) after the program's own start-up
// ("golt zevu"), a job opened from the dialog and its whole pre-process run: a picture of the
// window that is not blank, kept as a test artefact in the test's folder. Then the example job of
// the program folder (data/ejemplos/zevu) from "golt zevu <archivo>" to the result windows, as a
// user goes: the pre-process, both time-dependent models run from the time-dependent program's
// own window ("golt vasmo <modelo>", "Cálculo" > "Vasmo"), every item of "Posproceso" and both
// result windows, with no message but the pre-process's closing one.

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/composite/generacion_km.hpp"
#include "bridges/composite/numeracion_km.hpp"
#include "bridges/composite/ventanas/menus_resultados_zevu.hpp"
#include "bridges/composite/ventanas/preproceso_zevu.hpp"
#include "bridges/composite/ventanas/resultados_zevu.hpp"
#include "bridges/composite/ventanas/ventana_zevu.hpp"
#include "bridges/composite/ventanas/visor_listados_zevu.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "desktop/arranque.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "vasmo/ventanas/vasmo_form1.hpp"

namespace {

namespace fs = std::filesystem;

// The items of a menu tree that have no sub-items.
std::vector<ui::MenuItem*> hojas_menu(ui::MenuItem& raiz) {
  std::vector<ui::MenuItem*> hojas;
  std::vector<ui::MenuItem*> pendientes = {&raiz};
  while (!pendientes.empty()) {
    ui::MenuItem* m = pendientes.back();
    pendientes.pop_back();
    for (int i = m->Count() - 1; i >= 0; --i)
      (m->Items(i)->Count() == 0 ? hojas : pendientes).push_back(m->Items(i));
  }
  return hojas;
}

// Whether the item lies under `menu`.
bool es_de(const ui::MenuItem* item, const ui::MenuItem* menu) {
  for (const ui::MenuItem* m = item; m != nullptr; m = m->Parent())
    if (m == menu) return true;
  return false;
}

class VentanaZevu : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
    fs::current_path(fs::temp_directory_path());
    // Opening a job made its (now removed) folder the current one.
    reinicia_carpeta_actual();
    reinicia_opciones_sobrecarga_zevu();
    reinicia_numeracion_km();
    ConsideraSismo = false;
    TrazaZir = false;
  }
};

TEST_F(VentanaZevu, ElPreprocesoTerminadoSeFotografia) {
  const fs::path datos = fs::path(__FILE__).parent_path().parent_path().parent_path() /
                         "bridges/composite/ventanas/tests/data/zevu";
  const fs::path obra = carpeta / "obra";
  fs::create_directories(obra);
  for (const char* f : {"obra.CPA", "hipotesis.CPA", "obra.re1", "obra.res", "obra.Canto"})
    fs::copy_file(datos / f, obra / f);

  const app::PeticionPrograma peticion = app::interpreta_argumentos({"zevu"});
  ASSERT_TRUE(peticion.error.empty()) << peticion.error;
  auto* zevu =
      dynamic_cast<bridges::composite::TQVpZEVU1Form1*>(escritorio::arranca(peticion.programa));
  ASSERT_NE(zevu, nullptr);
  zevu->Show();
  esc().pasa();

  ui::servicios_registrados().archivos.push_back(ruta_sistema(obra / "obra.CPA"));
  zevu->Abrir1->Click();
  zevu->Ejecutar1->Click();
  esc().pasa();
  EXPECT_EQ(ui::servicios_registrados().avisos(),
            std::vector<std::string>{kFinPreprocesoZevu});
  ASSERT_TRUE(fs::exists(obra / "obra.DAT"));
  ASSERT_NE(PantallaRUd, nullptr);
  EXPECT_EQ(PantallaRUd->RichEditResultados->Lines[6], kLineasPreprocesoZevu[6]);

  espera(50);
  EXPECT_TRUE(prueba::foto_con_dibujo(*zevu, carpeta / "zevu.png"));
}

// The example job from the command line to the result windows. Every step is what the user
// presses; between the programs the window of each is taken as `golt <name> <file>` gives it.
TEST_F(VentanaZevu, ElEjemploDesdeAbrirHastaLasVentanasDeResultados) {
  using namespace bridges::composite;
  const fs::path ejemplo = fs::path(__FILE__).parent_path().parent_path().parent_path() /
                           "data/ejemplos/zevu";
  const fs::path obra = carpeta / "zevu";
  fs::copy(ejemplo, obra, fs::copy_options::recursive);
  const auto errores = [] {
    std::vector<std::string> t;
    for (const ui::Pedido& p : ui::servicios_registrados().pedidos)
      if (p.clase == ui::ClasePedido::ErrorOk || p.clase == ui::ClasePedido::Mensaje ||
          p.clase == ui::ClasePedido::CajaMensaje || p.clase == ui::ClasePedido::DialogoMensaje)
        t.push_back(p.texto);
    ui::servicios_registrados().pedidos.clear();
    return t;
  };

  const app::PeticionPrograma peticion =
      app::interpreta_argumentos({"zevu", (obra / "obra.CPA").string()});
  ASSERT_TRUE(peticion.error.empty()) << peticion.error;
  auto* zevu = dynamic_cast<TQVpZEVU1Form1*>(escritorio::arranca(peticion.programa));
  ASSERT_NE(zevu, nullptr);
  zevu->Show();
  esc().pasa();
  ASSERT_TRUE(zevu->obra_abierta());
  EXPECT_EQ(zevu->Label1->Caption, "Obra: " + ruta_pantalla(ruta_sistema(obra / "obra.CPA")));

  zevu->Ejecutar1->Click();
  esc().pasa();
  ASSERT_EQ(errores(), std::vector<std::string>{kFinPreprocesoZevu});

  // The time-dependent runs of both deck models, each from its own window.
  for (const char* modelo : {"obraNF.$VM/obraN.VMR", "obraF.$VM/obraF.VMR"}) {
    SCOPED_TRACE(modelo);
    const app::PeticionPrograma p = app::interpreta_argumentos({"vasmo", (obra / modelo).string()});
    ASSERT_TRUE(p.error.empty()) << p.error;
    auto* vasmo = dynamic_cast<vasmo_ventanas::TVasmoForm1*>(app::ventana_programa(p.programa));
    ASSERT_NE(vasmo, nullptr);
    vasmo->Show();
    esc().pasa();
    vasmo->Vasmo1->Click();
    esc().pasa();
    EXPECT_EQ(errores(), std::vector<std::string>{});
    const std::string base = (obra / modelo).replace_extension().string();
    for (const char* sufijo : {".ESF", ".DES", ".AES", ".SIG", ".PSV"})
      EXPECT_TRUE(fs::exists(base + sufijo)) << base + sufijo;
  }

  // Back in the composite program: the whole sequence, then each group on its own.
  zevu->Show();
  zevu->Clculo1->Click();
  esc().pasa();
  ASSERT_EQ(errores(), std::vector<std::string>{});
  EXPECT_EQ(zevu->StatusBar2->Panels[0].Text,
            std::string("Mensaje: ") + kMensajeFinPosprocesoZevu +
                ruta_pantalla(ruta_sistema(obra) + "\\"));
  for (ui::MenuItem* m : {zevu->Flexin1, zevu->CortanteyTorsin1, zevu->ensiones1,
                          zevu->Fisuracin1, zevu->Deformaciones1, zevu->Contraflechas1}) {
    m->Click();
    esc().pasa();
    EXPECT_EQ(errores(), std::vector<std::string>{}) << m->Caption;
    EXPECT_NE(zevu->StatusBar2->Panels[0].Text.find("finalizado"), std::string::npos)
        << m->Caption << ": " << zevu->StatusBar2->Panels[0].Text;
  }
  for (const char* f : {"obra.FLX", "obra.COR", "obra.ITR", "obraN.FP0", "obraF.FQ0", "obraF.DEF",
                        "obraN.DEF", "obra.CON", "obraFR.HIP", "obraNR.HIP"})
    EXPECT_TRUE(fs::exists(obra / f)) << f;

  // The result windows: the graphs, and the listing viewer on a listing of every group.
  zevu->ResultadosGrficos1->Click();
  esc().pasa();
  EXPECT_EQ(errores(), std::vector<std::string>{});
  ASSERT_NE(QVpZEVU2Res, nullptr);
  EXPECT_TRUE(QVpZEVU2Res->Visible);
  // Every graph along the deck draws with no message but the pause between the construction
  // phases; those of "Análisis Seccional" draw the single-section analysis's files.
  int fases = 0;
  for (ui::MenuItem* h : hojas_menu(QVpZEVU2Res->MainMenu1->Items)) {
    if (es_de(h, QVpZEVU2Res->MainMenu1->Find("AnlisisSeccional1"))) continue;
    h->Click();
    esc().pasa();
    for (const std::string& t : errores()) {
      EXPECT_EQ(t, kIntroProximaFaseZevu) << h->Caption;
      ++fases;
    }
  }
  EXPECT_GT(fases, 0);
  QVpZEVU2Res->MainMenu1->Find("EnvFlectores1")->Click();
  espera(50);
  EXPECT_TRUE(prueba::foto_con_dibujo(*QVpZEVU2Res, carpeta / "zevu_flectores.png"));

  zevu->ResultadosNumricos1->Click();
  esc().pasa();
  ASSERT_NE(QVpZEVU4Form4, nullptr);
  EXPECT_TRUE(QVpZEVU4Form4->Visible);
  // Every listing of the deck checks loads; those of the single-section analysis, not run, are
  // named as missing.
  int vistos = 0;
  std::vector<std::string> faltan;
  for (ui::MenuItem* h : hojas_menu(QVpZEVU4Form4->MainMenu1->Items)) {
    if (h->Name == "ensiones1") continue;
    h->Click();
    esc().pasa();
    const std::vector<std::string> t = errores();
    if (t.empty()) {
      EXPECT_GT(QVpZEVU4Form4->RichEdit1->Lines.Count(), 0) << h->Caption;
      ++vistos;
    } else {
      ASSERT_EQ(t.size(), 1u);
      ASSERT_EQ(t[0].rfind(kMensajeListadoNoEncontradoZevu, 0), 0u) << t[0];
      faltan.push_back(t[0].substr(t[0].rfind("obra") + 4));
    }
  }
  std::sort(faltan.begin(), faltan.end());
  EXPECT_EQ(faltan, (std::vector<std::string>{".MC", ".MCV", ".MNB", ".MNF"}));
  EXPECT_EQ(vistos, 20);
  espera(50);
  EXPECT_TRUE(prueba::foto_con_dibujo(*QVpZEVU4Form4, carpeta / "zevu_listados.png"));
}

}  // namespace
