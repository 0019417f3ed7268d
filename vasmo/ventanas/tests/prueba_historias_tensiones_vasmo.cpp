// The history windows of curvatures, stresses along the structure, active-steel
// stresses and concrete part stresses, driven offscreen on the small job of
// tests/data/historias (three bars, the third activated at 100 days) with
// hand-written result files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "common/envolventes_nl.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_solo_lectura.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "ui/tests/ayuda_ui.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/ventanas/ficha_resultados_vasmo.hpp"
#include "vasmo/ventanas/historias_tensiones_vasmo.hpp"
#include "vasmo/ventanas/tests/ayuda_ventanas_vasmo.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

using namespace vasmo_ventanas;
using namespace vasmo_ventanas_pruebas;

class HistoriasTensiones : public PruebaVentanasVasmo {
 protected:
  void SetUp() override {
    PruebaVentanasVasmo::SetUp();
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(DATOS_PRUEBA) + "/historias"))
      std::filesystem::copy_file(e.path(), host(e.path().filename().string()));
    fija_obra();
  }
};

TEST(CodigoSeccion, LaUltimaCifraEsLaSeccion) {
  struct Caso {
    int codigo, barra, seccion;
  };
  for (const Caso& c : {Caso{123, 12, 3}, Caso{12, 1, 2}, Caso{31, 3, 1}, Caso{1002, 100, 2}}) {
    int b = 0, s = 0;
    separa_codigo_seccion(c.codigo, b, s);
    EXPECT_EQ(b, c.barra) << c.codigo;
    EXPECT_EQ(s, c.seccion) << c.codigo;
  }
}

TEST_F(HistoriasTensiones, CurvaturaDeUnaSeccion) {
  TVasmoForm6 w;
  VasmoForm6 = &w;
  w.Show();
  w.Edit1->Text = "1";
  w.Edit2->Text = "2";
  w.Button1->Click();
  VasmoForm6 = nullptr;
  EXPECT_TRUE(registro.avisos().empty());
  // Code 12 only: the lines of codes 11, 13 and 21 around it are not taken.
  EXPECT_EQ(
      lineas("DefBarra1Sec2.DEF"),
      (Lineas{"Curvatura - Barra 1 - Seccion 2 - ", "Tiempo -  epsFibraRef[10-6] - Curv[10-6/m] ",
              "     28.00     12.50    125.00", "     42.00     24.50    245.00"}));
  EXPECT_EQ(puntos_serie(compartido(), 0), (Puntos{{28, 125}, {42, 245}}));
  EXPECT_EQ(compartido().Series(0)->Title, "Curv");
  EXPECT_EQ(compartido().Series(0)->SeriesColor, ui::clRed);
  EXPECT_TRUE(compartido().BottomAxis.Logarithmic);
  EXPECT_EQ(compartido().LeftAxis.Title.Caption, "1/r [10-6/m]");  // as the table's column
  EXPECT_EQ(compartido().Title.Text[0], "EVOLUCION DE LA CURVATURA EN EL TIEMPO");
  EXPECT_EQ(PantallaRUd->RichEditResultados->Lines.Count(), 4);
  EXPECT_FALSE(w.Visible);
}

// Bar and section typed as anything but one of the model's three bars and a bar's three
// sections: refused by caption, no table written.
TEST_F(HistoriasTensiones, CurvaturaRechazaBarraYSeccion) {
  using namespace prueba_campos;
  const auto antes = listado_con_cambios(carpeta_);
  TVasmoForm6 w;
  w.Edit1->Text = "1";
  w.Edit2->Text = "1";
  const auto pulsa = [&] { w.Button1->Click(); };
  comprueba_deslices(registro, *w.Edit1, entero_de("Barra [<=n_barras]", 1, 3), pulsa,
                     {{"4", rechazo("Barra [<=n_barras]", "4", "un número entero de 1 a 3")}});
  comprueba_deslices(registro, *w.Edit2, entero_de("Sección [1..3]", 1, 3), pulsa,
                     {{"4", rechazo("Sección [1..3]", "4", "un número entero de 1 a 3")}});
  EXPECT_EQ(listado_con_cambios(carpeta_), antes);
}

TEST_F(HistoriasTensiones, HormigonALoLargoDeLaEstructura) {
  {
    TVasmoForm7 w;
    w.RadioGroup1->ItemIndex = 0;
    w.Edit1->Text = "28";
    w.Edit2->Text = "1";
    w.Button1->Click();
    EXPECT_TRUE(registro.avisos().empty());
    const Lineas l = lineas("TensAtTime28.sig");
    ASSERT_EQ(l.size(), 13u);
    EXPECT_EQ(l[0], "Tensiones in Concrete at Time 28 days");
    EXPECT_EQ(l[1],
              "element nu/X coordinate/number of parts/part "
              "number/SigmaSup/SigmaInf");
    EXPECT_EQ(l[2], "");
    EXPECT_EQ(l[3], "    1    0.00    1    1    -11.50    -11.00");
    EXPECT_EQ(l[4], "    2    5.00    2    1    -21.50    -21.00    2    -22.50    -22.00");
    EXPECT_EQ(l[8], "    6   20.00    1    1    -61.50    -61.00");
    // The third bar exists from 100 days on.
    EXPECT_EQ(l[9], "    *   20.00    2    1      0.00      0.00    2      0.00      0.00");
    EXPECT_EQ(l[12], "* ... beam element not activated yet");
    const ui::Chart& g = *FichaResultadosVasmo->Chart1;
    const Puntos sup = puntos_serie(g, 0);
    ASSERT_EQ(sup.size(), 9u);
    EXPECT_EQ(sup[1], std::make_pair(5.0, -21.5));
    EXPECT_EQ(sup[8], std::make_pair(20.0, 0.0));
    EXPECT_EQ(puntos_serie(g, 1)[0], std::make_pair(0.0, -11.0));
    EXPECT_FALSE(g.BottomAxis.Logarithmic);
    EXPECT_EQ(g.Title.Text[0], "Tensiones en el Hormigón Tiempo 28 días");
    EXPECT_EQ(FichaResultadosVasmo->RichEdit1->Lines.Count(), 13);
  }
}

// The time (days, >= 0) and the part (at most the two parts the sections have) typed wrong, for
// the concrete and for the structural steel: refused by caption, no table written.
TEST_F(HistoriasTensiones, HormigonRechazaTiempoYParte) {
  using namespace prueba_campos;
  const auto antes = listado_con_cambios(carpeta_);
  TVasmoForm7 w;
  w.RadioGroup1->ItemIndex = 0;
  w.Edit1->Text = "42";
  w.Edit2->Text = "1";
  const auto pulsa = [&] { w.Button1->Click(); };
  comprueba_deslices(registro, *w.Edit1, no_negativo("Tiempo"), pulsa);
  comprueba_deslices(registro, *w.Edit2, entero_desde("Part No", 1), pulsa,
                     {{"3", rechazo("Part No", "3", "un número entero de 1 a 2")}});
  w.RadioGroup1->ItemIndex = 1;
  w.ComboBox1->Text = "42";
  comprueba_deslices(registro, *w.ComboBox1, no_negativo("Tiempo"), pulsa);
  EXPECT_EQ(listado_con_cambios(carpeta_), antes);

  // Part 2 as typed.
  w.RadioGroup1->ItemIndex = 0;
  w.Edit2->Text = "2";
  registro.limpia();
  w.Button1->Click();
  EXPECT_TRUE(registro.avisos().empty());
  EXPECT_EQ(lineas("TensAtTime42.sig")[4].substr(0, 18), "    2    5.00    2");
}

TEST_F(HistoriasTensiones, AceroEstructuralEnUnTiempo) {
  TVasmoForm7 w;
  w.RadioGroup1->ItemIndex = 1;
  w.ComboBox1->Text = "42";
  w.Button1->Click();
  EXPECT_TRUE(registro.avisos().empty());
  // Profile 1 of each section of the block of 42 days, at the section's node
  // coordinates.
  EXPECT_EQ(lineas("obra-42-.AES.DPL"),
            (Lineas{"Tensiones en el Acero en el tiempo: 42", "Perfil nº: 1",
                    "[Barra\\Seccion\\Xs\\Ys\\perfil\\sigmaAES,sup\\sigmaAES,inf MPa m]",
                    "    1     0.000     0.000      1    -20.00     40.00",
                    "    2     5.000     0.000      1    -40.00     80.00",
                    "    3    10.000     0.000      1    -60.00    120.00"}));
  EXPECT_EQ(puntos_serie(compartido(), 0), (Puntos{{0, -20}, {5, -40}, {10, -60}}));
  EXPECT_EQ(puntos_serie(compartido(), 1), (Puntos{{0, 40}, {5, 80}, {10, 120}}));
  EXPECT_EQ(compartido().Series(1)->Title, "Tensión Fibra Inf");
  EXPECT_FALSE(compartido().BottomAxis.Logarithmic);
  EXPECT_EQ(compartido().Title.Text[0], "Tensiones en el Acero Tiempo 42 días");
}

TEST_F(HistoriasTensiones, TensionDeUnCable) {
  TVasmoForm9 w;
  w.Edit1->Text = "1";
  w.Edit2->Text = "2";
  w.Button1->Click();
  EXPECT_TRUE(registro.avisos().empty());
  EXPECT_EQ(lineas("Cable1-Sec2.ACT"),
            (Lineas{"[Tiempo, Tensión días,MPa]", "          28.00       1187.200",
                    "          42.00       1185.800", "          60.00       1184.000"}));
  EXPECT_EQ(FichaResultadosVasmo->Label1->Caption, "Cable1-Sec2.ACT");
  EXPECT_EQ(PantallaRUd->RichEditResultados->Lines.Count(), 4);
  EXPECT_EQ(puntos_serie(compartido(), 0), (Puntos{{28, 1187.2}, {42, 1185.8}, {60, 1184}}));
  EXPECT_EQ(compartido().Title.Text[0], "TENSIONES CABLE 1 SECCION: 2");
  EXPECT_EQ(PantallaRUd->BarraEstado->Panels.at(0).Text.rfind("Leyendo: ", 0), 0u);
}

TEST_F(HistoriasTensiones, CableRechazaDatosYCamposMalos) {
  // The family (from 1) and the section (of the nine of three bars) typed wrong: refused by
  // caption, no table written.
  {
    using namespace prueba_campos;
    const auto antes = listado_con_cambios(carpeta_);
    TVasmoForm9 w;
    w.Edit1->Text = "1";
    w.Edit2->Text = "2";
    const auto pulsa = [&] { w.Button1->Click(); };
    comprueba_deslices(registro, *w.Edit1, entero_desde("Famila Nº", 1), pulsa);
    comprueba_deslices(registro, *w.Edit2, entero_de("Seccion Nº", 1, 9), pulsa,
                       {{"10", rechazo("Seccion Nº", "10", "un número entero de 1 a 9")}});
    EXPECT_EQ(listado_con_cambios(carpeta_), antes);
  }
  // A malformed field of the .ACT ends the request after its message.
  struct Malo {
    std::string linea, aviso;
  };
  for (const Malo& c : std::vector<Malo>{
           {"28.00 2 x 1 2", "Error Leyendo Número de la Familia  en archivo .ACT: x"},
           {"28.00 2.0 1 1 2", "Error Leyendo Número de sección en archivo .ACT: 2.0"},
           {"2a 2 1 1 2", "Error Leyendo el tiempo en archivo .ACT: 2a"},
           {"28.00 2 1 1 --", "Error Leyendo la tension en archivo .ACT: --"}}) {
    SCOPED_TRACE(c.linea);
    registro.limpia();
    {
      std::ofstream f(host("obra.ACT"), std::ios::binary);
      f << "TENSIONES ACERO ACTIVO\r\n\r\n-\r\nc\r\nu\r\n-\r\n" << c.linea << "\r\n";
    }
    TVasmoForm9 w;
    w.Edit1->Text = "1";
    w.Edit2->Text = "2";
    EXPECT_THROW(w.Button1Click(), Detencion);
    EXPECT_EQ(registro.avisos(), Lineas{c.aviso});
  }
}

TEST_F(HistoriasTensiones, HistoriaDeUnaParte) {
  TVasmoResTensHormF1 w;
  EXPECT_EQ(w.Caption, "VMR - Tensiones en el Hormigón");
  w.LabeledEdit1->Text = "1";
  w.LabeledEdit2->Text = "2";
  w.LabeledEdit3->Text = "2";
  w.Button1->Click();
  EXPECT_TRUE(registro.avisos().empty());
  // The stresses of each time are those of the part's two lines (not the fibre
  // ordinates).
  EXPECT_EQ(lineas("obra-B1-S2-P2.SIG"), (Lineas{"Barra nº: 1", "Sección nº: 2", "Parte nº: 2",
                                                 "[Tiempo|SigmaSup|SigmaInf días*E-3, MPa]", ".",
                                                 "   0.02800        -22.000        -22.500",
                                                 "   0.04200        -44.000        -45.000"}));
  EXPECT_GE(compartido().SeriesCount(), 6);
  EXPECT_EQ(compartido().Series(0)->Title, "Tensión Fibra Sup.");
  EXPECT_EQ(puntos_serie(compartido(), 1), (Puntos{{0.028, -22.5}, {0.042, -45}}));
  EXPECT_TRUE(compartido().BottomAxis.Logarithmic);
  EXPECT_EQ(compartido().BottomAxis.Title.Caption, "tiempo [miles de días]");
}

// Bar (of three), section (of three) and part (of at most ten) typed wrong: refused by caption,
// no table written.
TEST_F(HistoriasTensiones, HistoriaDeUnaParteRechazaDatos) {
  using namespace prueba_campos;
  const auto antes = listado_con_cambios(carpeta_);
  TVasmoResTensHormF1 w;
  w.LabeledEdit1->Text = "1";
  w.LabeledEdit2->Text = "2";
  w.LabeledEdit3->Text = "1";
  const auto pulsa = [&] { w.Button1->Click(); };
  comprueba_deslices(registro, *w.LabeledEdit1, entero_de("Barra", 1, 3), pulsa,
                     {{"4", rechazo("Barra", "4", "un número entero de 1 a 3")}});
  comprueba_deslices(registro, *w.LabeledEdit2, entero_de("Sección", 1, 3), pulsa,
                     {{"4", rechazo("Sección", "4", "un número entero de 1 a 3")}});
  comprueba_deslices(registro, *w.LabeledEdit3, entero_de("Parte", 1, 10), pulsa,
                     {{"11", rechazo("Parte", "11", "un número entero de 1 a 10")}});
  EXPECT_EQ(listado_con_cambios(carpeta_), antes);
}

// Each window brings to the front the window it left its results in, which nothing else shows
// (both are created hidden): the shared results window for a section's curvatures, the steel
// stresses at a time, a tendon's stresses and a part's stresses; the results menu window for the
// concrete stresses along the structure.
TEST_F(HistoriasTensiones, CadaVentanaMuestraDondeDejoSusResultados) {
  TVasmoForm6 curvatura;
  curvatura.Edit1->Text = "1";
  curvatura.Edit2->Text = "1";
  TVasmoForm7 hormigon;
  hormigon.Edit1->Text = "28";
  TVasmoForm7 acero;
  acero.RadioGroup1->ItemIndex = 1;
  acero.ComboBox1->Text = "28";
  TVasmoForm9 cable;
  cable.Edit1->Text = "2";
  cable.Edit2->Text = "2";
  TVasmoResTensHormF1 parte;
  parte.LabeledEdit1->Text = "2";
  parte.LabeledEdit2->Text = "1";
  parte.LabeledEdit3->Text = "1";
  struct Caso {
    const char* nombre;
    ui::Form& ventana;
    ui::Button& boton;
    ui::Form& resultados;
  };
  const Caso casos[] = {
      {"curvatura", curvatura, *curvatura.Button1, *pantalla_},
      {"hormigón en un tiempo", hormigon, *hormigon.Button1, *ficha_},
      {"acero en un tiempo", acero, *acero.Button1, *pantalla_},
      {"cable", cable, *cable.Button1, *pantalla_},
      {"parte", parte, *parte.Button1, *pantalla_},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    pulsa_y_mira_delante(c.ventana, c.boton, c.resultados);
  }
}

TEST_F(HistoriasTensiones, SinVentanasDeResultadosSoloEscribeLasTablas) {
  // Windows created before the results windows exist: the tables are written,
  // nothing is shown.
  FichaResultadosVasmo = nullptr;
  PantallaRUd = nullptr;
  TVasmoForm6 w6;
  w6.Edit1->Text = "1";
  w6.Edit2->Text = "1";
  w6.Button1->Click();
  TVasmoForm7 w7;
  w7.Edit1->Text = "28";
  w7.Button1->Click();
  w7.RadioGroup1->ItemIndex = 1;
  w7.ComboBox1->Text = "28";
  w7.Button1->Click();
  TVasmoForm9 w9;
  w9.Edit1->Text = "2";
  w9.Edit2->Text = "2";
  w9.Button1->Click();
  TVasmoResTensHormF1 w1;
  w1.LabeledEdit1->Text = "2";
  w1.LabeledEdit2->Text = "1";
  w1.LabeledEdit3->Text = "1";
  w1.Button1->Click();
  EXPECT_TRUE(registro.avisos().empty());
  for (const char* tabla : {"DefBarra1Sec1.DEF", "TensAtTime28.sig", "obra-28-.AES.DPL",
                            "Cable2-Sec2.ACT", "obra-B2-S1-P1.SIG"})
    EXPECT_GT(lineas(tabla).size(), 3u) << tabla;
}

}  // namespace
