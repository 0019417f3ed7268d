// The deflection-history window over a range of nodes, driven offscreen on the
// small job of tests/data/historias (hypothesis times 28 and 42 days,
// calculation time 60 days).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/envolventes_nl.hpp"
#include "common/errores.hpp"
#include "common/tests/ayuda_solo_lectura.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "ui/tests/ayuda_ui.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/ventanas/contraflechas_vasmo.hpp"
#include "vasmo/ventanas/ficha_resultados_vasmo.hpp"
#include "vasmo/ventanas/tests/ayuda_ventanas_vasmo.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

using vasmo_ventanas::TVasmoCTFf;
using vasmo_ventanas_pruebas::Lineas;

class Contraflechas : public vasmo_ventanas_pruebas::PruebaVentanasVasmo {
 protected:
  void SetUp() override {
    PruebaVentanasVasmo::SetUp();
    for (const char* f : {"obra.VMR", "obra.MTA", "obra.DES.CORR"})
      std::filesystem::copy_file(std::string(DATOS_PRUEBA) + "/historias/" + f, host(f));
    // The data file of the job in force, whose blocks the model reading also
    // takes.
    ArchivoVmr = sistema("obra.VMR");
    BaseModeloNL = sistema("obra");
    CarpetaModeloNL = sistema() + "\\";
  }
};

TEST_F(Contraflechas, RangoDeNudosEnLosTiemposDeCarga) {
  // The listing also holds 35 days, which is neither a load time nor the
  // calculation time. The range given backwards runs over the same nodes.
  for (const auto& [primero, ultimo] : {std::pair{"1", "2"}, std::pair{"2", "1"}}) {
    SCOPED_TRACE(std::string(primero) + "-" + ultimo);
    std::filesystem::remove(host("obra.1-2.EvolFlecha"));
    TVasmoCTFf w;
    w.Show();
    w.RadioGroup1->ItemIndex = 0;
    w.ComboBox1->Text = primero;
    w.ComboBox2->Text = ultimo;
    w.Button1->Click();
    EXPECT_TRUE(registro.avisos().empty());
    EXPECT_EQ(lineas("obra.1.EvolFlecha"),
              (Lineas{"     28.00      0.0010     -0.0048      0.0001",
                      "     42.00      0.0010     -0.0062      0.0001",
                      "     60.00      0.0010     -0.0080      0.0001"}));
    EXPECT_EQ(lineas("obra.1-2.EvolFlecha"),
              (Lineas{"[Tiempo (días) / Flecha Nudo1 [mm] /Flecha Nudo 2 [mm] /(etc.)]",
                      "  Nudo  =        1       2", "  x [m] =    0.000  10.000", ".",
                      "   28.00    -4.80    -6.80", "   42.00    -6.20    -8.20",
                      "   60.00    -8.00   -10.00"}));
    EXPECT_EQ(vasmo_ventanas::FichaResultadosVasmo->Label1->Caption,
              host("obra.1-2.EvolFlecha").string());
    EXPECT_EQ(PantallaRUd->RichEditResultados->Lines.Count(), 7);
    EXPECT_FALSE(w.Visible);
    // The table is shown: the shared window, created hidden, in front.
    EXPECT_TRUE(PantallaRUd->Visible);
    EXPECT_EQ(ui::Application().ActiveForm(), PantallaRUd);
    PantallaRUd->Hide();
  }
}

// Either node typed as anything but a node of the model (four) is refused by its caption: no
// history is written and the window stays.
TEST_F(Contraflechas, UnNudoFueraDelModeloSeRechazaPorSuNombre) {
  using namespace prueba_campos;
  const auto antes = listado_con_cambios(carpeta_);
  TVasmoCTFf w;
  w.Show();
  w.ComboBox1->Text = "1";
  w.ComboBox2->Text = "2";
  for (const auto& [combo, nombre] :
       {std::pair{w.ComboBox1, "Nudo Inicial"}, std::pair{w.ComboBox2, "Nudo Final"}})
    comprueba_deslices(registro, *combo, entero_de(nombre, 1, 4), [&] { w.Button1->Click(); },
                       {{"5", rechazo(nombre, "5", "un número entero de 1 a 4")}});
  EXPECT_EQ(listado_con_cambios(carpeta_), antes);
  EXPECT_TRUE(w.Visible);
}

}  // namespace
