// The results menu window of the time-dependent analysis and the history windows it opens, driven
// offscreen on a small job (tests/data/resultados): two beam bars and a column on four nodes, the
// displacements at a few times and the concrete stresses of the beam bars, section 2 of bar 1 with
// two parts.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_solo_lectura.hpp"
#include "ui/tests/ayuda_ui.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/ventanas/campos_vasmo.hpp"
#include "vasmo/ventanas/ficha_resultados_vasmo.hpp"
#include "vasmo/ventanas/historias_desplazamientos_vasmo.hpp"
#include "vasmo/ventanas/tensiones_parte_vasmo.hpp"
#include "vasmo/ventanas/tests/ayuda_ventanas_vasmo.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

using namespace vasmo_ventanas;
using namespace vasmo_ventanas_pruebas;

// The lines as the bytes of a Windows-1252 CR LF file.
std::string crlf(const std::vector<std::string>& lineas) {
  std::string s;
  for (const std::string& l : lineas) s += l + "\r\n";
  return utf8_a_cp1252(s);
}

class FichaResultadosPrueba : public PruebaVentanasVasmo {
 protected:
  void SetUp() override {
    PruebaVentanasVasmo::SetUp();
    for (const char* f : {"obra.VMR", "obra.MTA", "obra.des", "obra.des.corr", "obra.SIG"})
      copia_fixture(std::string("resultados/") + f);
    fija_obra();
  }
  void TearDown() override {
    VasmoForm3 = nullptr;
    VasmoForm4 = nullptr;
    VasmoForm5 = nullptr;
    PruebaVentanasVasmo::TearDown();
  }
  TFichaResultadosVasmo& ficha() { return *ficha_; }
};

// ---- Stress history of one part ----

TEST_F(FichaResultadosPrueba, TensionesDeUnaParteEnLasTresSecciones) {
  // Each section of a bar is found in every time block, once; the second line's stress comes
  // first, both in MPa; the chart draws the chosen part against time on logarithmic axes.
  struct Caso {
    std::string barra, seccion, parte;
    std::vector<std::string> filas;
    Puntos sup, inf;
  };
  const std::vector<Caso> casos{
      {"1",
       "1",
       "1",
       {"   28.50    1    1     -2.50      2.50", "   60.00    1    1     -5.00      5.00"},
       {{28.5, -2.5}, {60, -5}},
       {{28.5, 2.5}, {60, 5}}},
      {"1",
       "2",
       "2",
       {"   28.50    2    1      1.25     -1.25    2      3.10     -3.00",
        "   60.00    2    1      2.50     -2.50    2      6.20     -6.00"},
       {{28.5, 3.1}, {60, 6.2}},
       {{28.5, -3}, {60, -6}}},
      {"1",
       "3",
       "1",
       {"   28.50    1    1     -1.00      1.00", "   60.00    1    1     -2.00      2.00"},
       {{28.5, -1}, {60, -2}},
       {{28.5, 1}, {60, 2}}},
      {"2",
       "1",
       "1",
       {"   28.50    1    1     -1.10      1.10", "   60.00    1    1     -2.20      2.20"},
       {{28.5, -1.1}, {60, -2.2}},
       {{28.5, 1.1}, {60, 2.2}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.barra + "/" + c.seccion);
    TForm5 w;
    w.Show();
    w.Edit1->Text = c.barra;
    w.Edit2->Text = c.seccion;
    w.Edit3->Text = c.parte;
    w.Button1->Click();
    EXPECT_TRUE(registro.avisos().empty());
    const std::string tabla = "THbarra" + c.barra + "Sec" + c.seccion + ".SIG";
    std::vector<std::string> lineas{
        "Tensiones el en hormigón - Barra " + c.barra + " - Seccion " + c.seccion + " - ",
        "Tiempo - Número de Partes Total - Parte -  SigmaSup[MPa] - SigmaMin [MPa] "};
    lineas.insert(lineas.end(), c.filas.begin(), c.filas.end());
    EXPECT_EQ(lee_bytes(tabla), crlf(lineas));
    EXPECT_EQ(ficha().RichEdit1->Lines.Count(), 4);
    EXPECT_EQ(puntos_serie(*ficha().Chart1, 0), c.sup);
    EXPECT_EQ(puntos_serie(*ficha().Chart1, 1), c.inf);
    EXPECT_EQ(ficha().Chart1->Series(0)->SeriesColor, ui::clRed);
    EXPECT_EQ(ficha().Chart1->Series(1)->SeriesColor, ui::clBlue);
    // Named after the table's columns; only the two series drawn show.
    EXPECT_EQ(ficha().Chart1->Series(0)->Title, "SigmaSup[MPa]");
    EXPECT_EQ(ficha().Chart1->Series(1)->Title, "SigmaMin [MPa]");
    for (int i = 0; i < ficha().Chart1->SeriesCount(); ++i)
      EXPECT_EQ(ficha().Chart1->Series(i)->Active, i < 2) << i;
    EXPECT_TRUE(ficha().Chart1->BottomAxis.Logarithmic);
    EXPECT_EQ(
        ficha().Chart1->Title.Text.Text().find("Tensiones en el Hormigón") != std::string::npos,
        true);
    EXPECT_FALSE(w.Visible);
  }
}

TEST_F(FichaResultadosPrueba, LasDosVentanasGemelasSoloDifierenEnElTitulo) {
  ficha().Chart1->Title.Text.Clear();
  ficha().Chart1->Title.Text.Add("");
  ficha().Chart1->Title.Text.Add("previo");
  TVasmoForm5 w;
  EXPECT_EQ(w.Caption, "VasmoForm5");
  EXPECT_EQ(TForm5().Caption, "Form5");
  w.Edit1->Text = "1";
  w.Edit2->Text = "2";
  w.Button1->Click();
  EXPECT_EQ(puntos_serie(*ficha().Chart1, 0), (Puntos{{28.5, 1.25}, {60, 2.5}}));
  // Its own title replaces that of the chart shown before.
  EXPECT_EQ(ficha().Chart1->Title.Text[0], "Tensiones en el Hormigón [MPa]");
}

// Bar (of three), section (of three) and part (of the two that section 2 of bar 1 has) typed
// wrong: each is refused by its caption, no table is written and the window stays.
TEST_F(FichaResultadosPrueba, DatosNoValidosDeLaParteBarraYSeccion) {
  using namespace prueba_campos;
  const auto antes = listado_con_cambios(carpeta_);
  TForm5 w;
  w.Show();
  w.Edit1->Text = "1";
  w.Edit2->Text = "2";
  w.Edit3->Text = "1";
  const auto pulsa = [&] { w.Button1->Click(); };
  comprueba_deslices(registro, *w.Edit1, entero_de("Barra [<=n_barras]", 1, 3), pulsa,
                     {{"4", rechazo("Barra [<=n_barras]", "4", "un número entero de 1 a 3")}});
  comprueba_deslices(registro, *w.Edit2, entero_de("Seccion [1..3]", 1, 3), pulsa,
                     {{"4", rechazo("Seccion [1..3]", "4", "un número entero de 1 a 3")}});
  comprueba_deslices(registro, *w.Edit3, entero_de("Parte No", 1, 2), pulsa,
                     {{"3", rechazo("Parte No", "3", "un número entero de 1 a 2")}});
  EXPECT_EQ(listado_con_cambios(carpeta_), antes);
  EXPECT_TRUE(w.Visible);

  // Part 2 as typed: its stresses are drawn.
  w.Edit3->Text = "2";
  registro.limpia();
  w.Button1->Click();
  EXPECT_TRUE(registro.avisos().empty());
  EXPECT_FALSE(ui::campo_marcado(*w.Edit3));
  EXPECT_FALSE(w.Visible);
}

TEST_F(FichaResultadosPrueba, SeccionAusenteDaSoloLasDosLineasDeCabecera) {
  // Bar 2 cut out of the stress file.
  std::string sig = lee_bytes("obra.SIG");
  sig = sig.substr(0, sig.find("     28.50         2"));
  escribe_bytes("obra.SIG", sig);
  TForm5 w;
  w.Edit1->Text = "2";
  w.Edit2->Text = "3";
  w.Button1->Click();
  EXPECT_TRUE(registro.avisos().empty());
  EXPECT_EQ(lee_bytes("THbarra2Sec3.SIG"),
            crlf({"Tensiones el en hormigón - Barra 2 - Seccion 3 - ",
                  "Tiempo - Número de Partes Total - Parte -  SigmaSup[MPa] - SigmaMin [MPa] "}));
  EXPECT_EQ(ficha().Chart1->Series(0)->Count(), 0);
}

TEST(LeeTensionesPartesSeccion, PartesHastaOtroNumeroDeCampos) {
  std::vector<CamposLinea> l;
  for (const char* t : {"28 1 1 1 0 5", "100 -5", "28 1 1 2 0 7", "100 -7", "1 2 3 4 5 6 7", "9 9",
                        "28 1 1 3 0 8", "100 -8"})
    l.push_back(separa_campos_blancos(t));
  const std::vector<TensionParte> p = lee_tensiones_partes_seccion(l, 0);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[1].primera, 7);
  EXPECT_EQ(p[1].segunda, -7);
  // Ten parts at most.
  std::vector<CamposLinea> muchas;
  for (int i = 0; i < 12; ++i) {
    muchas.push_back(separa_campos_blancos("28 1 1 1 0 1"));
    muchas.push_back(separa_campos_blancos("100 2"));
  }
  EXPECT_EQ(lee_tensiones_partes_seccion(muchas, 0).size(), 10u);
  EXPECT_TRUE(lee_tensiones_partes_seccion(l, 8).empty());
}

// ---- Displacement windows ----

TEST_F(FichaResultadosPrueba, HistoriaDeUnNudoCorregida) {
  TVasmoForm3 w;
  w.Show();
  w.Edit1->Text = "2";
  w.Button1->Click();
  EXPECT_TRUE(registro.avisos().empty());
  EXPECT_EQ(lee_bytes("DesNudo2.DES.CORR"),
            crlf({"Desplazamiento en Nudo 2 [mm]", "          0.02800          1.000000",
                  "          0.02850          1.500000", "          0.06000          2.000000"}));
  EXPECT_EQ(ficha().Label1->Caption, host("DesNudo2.DES.CORR").string());
  EXPECT_EQ(ficha().RichEdit1->Lines.Count(), 4);
  EXPECT_FALSE(w.Visible);
  // The chart beside the listing draws what it lists: that one series alone, named, on its axes.
  const ui::Chart& h = *ficha().Chart1;
  EXPECT_EQ(puntos_serie(h, 0), (Puntos{{0.028, 1.0}, {0.0285, 1.5}, {0.06, 2.0}}));
  EXPECT_TRUE(h.Series(0)->Active && h.Series(0)->ShowInLegend);
  EXPECT_EQ(h.Series(0)->Title, "Despl. Horizontal");
  for (int i = 1; i < h.SeriesCount(); ++i) EXPECT_FALSE(h.Series(i)->Active) << i;
  EXPECT_EQ(h.LeftAxis.Title.Caption, "dx [mm]");
  EXPECT_EQ(h.BottomAxis.Title.Caption, "tiempo [miles de días]");
  EXPECT_EQ(h.Title.Text[0], "Despl. Horiz. en Nudo 2 [mm]");
  ui::Chart& g = compartido();
  EXPECT_EQ(puntos_serie(g, 0), (Puntos{{0.028, 1.0}, {0.0285, 1.5}, {0.06, 2.0}}));
  EXPECT_EQ(g.Series(0)->Title, "Despl. Horizontal");
  EXPECT_EQ(g.Series(0)->SeriesColor, ui::clGray);
  EXPECT_EQ(g.LeftAxis.Title.Caption, "dx [mm]");
  EXPECT_EQ(g.BottomAxis.Title.Caption, "tiempo [miles de días]");
  EXPECT_TRUE(g.BottomAxis.Logarithmic);
  EXPECT_EQ(g.Title.Text[0], "Despl. Horiz. en Nudo 2 [mm]");

  // The last node, marked "*" in the file.
  w.Edit1->Text = "3";
  w.Button1->Click();
  EXPECT_EQ(puntos_serie(g, 0), (Puntos{{0.028, 0}, {0.0285, 0}, {0.06, 0.5}}));
}

TEST_F(FichaResultadosPrueba, HistoriaDeUnNudoSinCorregirEnLaVentanaCompartida) {
  TVasmoForm8 w;
  w.Edit1->Text = "2";
  w.Button1->Click();
  EXPECT_EQ(lee_bytes("DesNudo2.DES"),
            crlf({"Desplazamiento en Nudo 2 [m]", "            28.00        -0.003000",
                  "            60.00        -0.006000"}));
  // The table and the job whose results it holds.
  EXPECT_EQ(PantallaRUd->Caption, "DesNudo2.DES - Trabajo " + host("obra").string());
  EXPECT_EQ(PantallaRUd->RichEditResultados->Lines.Count(), 3);
  EXPECT_EQ(puntos_serie(compartido(), 0), (Puntos{{28, -0.003}, {60, -0.006}}));
  EXPECT_TRUE(compartido().BottomAxis.Logarithmic);
  // The displacement is negative: on a logarithmic axis nothing of it would be drawn.
  EXPECT_FALSE(compartido().LeftAxis.Logarithmic);
}

// The unit a caption states: the text between its last brackets ("" without them).
std::string unidad_rotulo(const std::string& texto) {
  const std::size_t a = texto.rfind('['), b = texto.rfind(']');
  return a == std::string::npos || b == std::string::npos || b < a ? ""
                                                                   : texto.substr(a + 1, b - a - 1);
}

// A node's history is read off its chart: the title and the value axis state the unit of the
// values plotted (mm for the corrected table, m for the plain one), the time axis the unit of
// the times, whatever chart was shown before.
TEST_F(FichaResultadosPrueba, HistoriaDeUnNudoTituloYEjesEnLaUnidadDibujada) {
  struct Caso {
    const char* ventana;
    std::function<void()> genera;
    ui::Chart* grafico;
    double y;  // the displacement of node 2 at 28 days in the unit plotted
    std::string valores, tiempo;
  };
  TVasmoForm3 w3;
  TVasmoForm8 w8;
  const Caso casos[] = {
      {"corregida, junto al listado", [&] { w3.Button1->Click(); }, ficha().Chart1, 1.0, "mm",
       "miles de días"},
      {"corregida, ventana compartida", [&] { w3.Button1->Click(); }, &compartido(), 1.0, "mm",
       "miles de días"},
      {"sin corregir", [&] { w8.Button1->Click(); }, &compartido(), -0.003, "m", "días"},
  };
  w3.Edit1->Text = w8.Edit1->Text = "2";
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ventana);
    for (ui::Chart* g : {ficha().Chart1, &compartido()}) {
      titula_grafico(*g, "Gráfico anterior [kN]");
      g->LeftAxis.Title.Caption = "N [kN]";
      g->BottomAxis.Title.Caption = "x [m]";
    }
    c.genera();
    const ui::Chart& g = *c.grafico;
    EXPECT_EQ(g.Series(0)->YValue(0), c.y);
    EXPECT_EQ(unidad_rotulo(g.Title.Text[0]), c.valores) << g.Title.Text[0];
    EXPECT_EQ(unidad_rotulo(g.LeftAxis.Title.Caption), c.valores) << g.LeftAxis.Title.Caption;
    EXPECT_EQ(unidad_rotulo(g.BottomAxis.Title.Caption), c.tiempo) << g.BottomAxis.Title.Caption;
  }
}

// A node typed as anything but one of the model's four is refused by its caption in both node
// windows, and no history is written.
TEST_F(FichaResultadosPrueba, NudoNoValido) {
  using namespace prueba_campos;
  const auto antes = listado_con_cambios(carpeta_);
  const CampoTecleado nudo = entero_de("Número del Nudo", 1, 4);
  const std::vector<std::pair<std::string, std::string>> quinto = {
      {"5", rechazo(nudo.campo, "5", nudo.admite)}};
  TVasmoForm3 w3;
  comprueba_deslices(
      registro, *w3.Edit1, nudo, [&] { w3.Button1->Click(); }, quinto);
  TVasmoForm8 w8;
  comprueba_deslices(
      registro, *w8.Edit1, nudo, [&] { w8.Button1->Click(); }, quinto);
  EXPECT_EQ(listado_con_cambios(carpeta_), antes);
}

TEST_F(FichaResultadosPrueba, DeformadaEnUnTiempo) {
  TVasmoForm4 w;
  w.ComboBox1->Text = "60";
  w.Button1->Click();
  EXPECT_TRUE(registro.avisos().empty());
  EXPECT_EQ(lee_bytes("DesTiempo60.DES"),
            crlf({"Deformada para tiempo 60 días", "[x \\ flecha m mm]", "     0.000   0.00000",
                  "    10.000  -4.00000", "    20.000   0.00000", "    20.000   0.00000"}));
  ui::Chart& g = compartido();
  EXPECT_EQ(puntos_serie(g, 0), (Puntos{{0, 0}, {10, -4}, {20, 0}, {20, 0}}));
  EXPECT_EQ(g.Series(0)->Title, "Flecha vertical");
  EXPECT_EQ(g.LeftAxis.Title.Caption, "f [mm]");
  EXPECT_FALSE(g.BottomAxis.Logarithmic);
  EXPECT_NE(g.Title.Text.Text().find("Deformada en el Tiempo 60 días"), std::string::npos);

  // A time without results: the message, no table, the chart as it was.
  const auto antes = listado_con_cambios(carpeta_);
  registro.limpia();
  w.ComboBox1->Text = "61";
  w.Button1->Click();
  EXPECT_EQ(registro.avisos(),
            std::vector<std::string>{"No se encuentran resultados para el tiempo especificado"});
  EXPECT_EQ(g.Series(0)->Count(), 4);
  // A time typed wrong is refused by its caption: no table, the chart as it was.
  w.ComboBox1->Text = "60";
  prueba_campos::comprueba_deslices(registro, *w.ComboBox1, prueba_campos::no_negativo("Tiempo"),
                                    [&] { w.Button1->Click(); });
  EXPECT_EQ(g.Series(0)->Count(), 4);
  EXPECT_EQ(listado_con_cambios(carpeta_), antes);
}

// Each window brings to the front the window it left its results in, which nothing else shows
// (both are created hidden): a node's corrected history lists in the results menu window and
// draws in the shared one (both shown, the chart in front), the plain history and the deflected
// shape go to the shared window, a part's stresses to the results menu window.
TEST_F(FichaResultadosPrueba, CadaVentanaMuestraDondeDejoSusResultados) {
  TVasmoForm3 corregida;
  corregida.Edit1->Text = "2";
  TVasmoForm8 sin_corregir;
  sin_corregir.Edit1->Text = "2";
  TVasmoForm4 deformada;
  deformada.ComboBox1->Text = "60";
  TVasmoForm5 parte;
  parte.Edit1->Text = "1";
  parte.Edit2->Text = "2";
  struct Caso {
    const char* nombre;
    ui::Form& ventana;
    ui::Button& boton;
    ui::Form& delante;
    ui::Form* tambien;  // another window shown with it
  };
  const Caso casos[] = {
      {"historia corregida", corregida, *corregida.Button1, *pantalla_, ficha_.get()},
      {"historia sin corregir", sin_corregir, *sin_corregir.Button1, *pantalla_, nullptr},
      {"deformada", deformada, *deformada.Button1, *pantalla_, nullptr},
      {"tensiones de una parte", parte, *parte.Button1, *ficha_, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    pulsa_y_mira_delante(c.ventana, c.boton, c.delante);
    if (c.tambien != nullptr) {
      EXPECT_TRUE(c.tambien->Visible);
    }
  }
}

// ---- The menu window ----

TEST_F(FichaResultadosPrueba, MenuConSusElementos) {
  EXPECT_EQ(ficha().Caption, "Vasmo V2.01 - Módulo de Resultados");
  EXPECT_EQ(ficha().Chart1->SeriesCount(), 9);
  const std::vector<std::pair<std::string, std::string>> elementos{
      {"Desplazamientos1", "Desplazamientos"},
      {"odoslosnudos1", "Todos los nudos"},
      {"Unnudo1", "Un nudo - Evol. en el tiempo"},
      {"Deformadaenuntiempo1", "Deformada en un tiempo"},
      {"ensiones1", "Tensiones"},
      {"odoslosnudos2", "Todas las secciones"},
      {"UnnudoEvoleneltiempo1", "Una seccion - Evol. en el tiempo"},
      {"ensionesenuntiempo1", "Tensiones en un tiempo"},
      {"Deformaciones1", "Deformaciones"},
      {"Curvaturas1", "Curvaturas"},
      {"Deformacindeunafibra1", "Deformación de una fibra"},
      {"Abrirarchivo1", "Abrir archivo"},
      {"ResultadosMatricial1", "Resultados Matricial"},
      {"Estructrura1", "Estructrura"}};
  for (const auto& [nombre, caption] : elementos) {
    ui::MenuItem* m = ficha().MainMenu1->Find(nombre);
    ASSERT_NE(m, nullptr) << nombre;
    EXPECT_EQ(m->Caption, caption);
  }
  // The history windows open from the menu; a window not created is skipped.
  ficha().MainMenu1->Find("Unnudo1")->Click();
  TVasmoForm3 w3;
  TVasmoForm4 w4;
  TVasmoForm5 w5;
  VasmoForm3 = &w3;
  VasmoForm4 = &w4;
  VasmoForm5 = &w5;
  ficha().MainMenu1->Find("Unnudo1")->Click();
  ficha().MainMenu1->Find("Deformadaenuntiempo1")->Click();
  ficha().MainMenu1->Find("UnnudoEvoleneltiempo1")->Click();
  ficha().MainMenu1->Find("Curvaturas1")->Click();
  ficha().MainMenu1->Find("ensionesenuntiempo1")->Click();
  ficha().MainMenu1->Find("Deformacindeunafibra1")->Click();
  EXPECT_TRUE(w3.Visible && w4.Visible && w5.Visible);
}

TEST_F(FichaResultadosPrueba, MuestraLosArchivosDelTrabajo) {
  ficha().MainMenu1->Find("odoslosnudos1")->Click();
  EXPECT_EQ(ficha().Label1->Caption, host("obra.des").string());
  EXPECT_EQ(ficha().RichEdit1->Lines.Count(), 24);
  ficha().MainMenu1->Find("odoslosnudos2")->Click();
  EXPECT_EQ(ficha().Label1->Caption, host("obra.sig").string());
  EXPECT_EQ(ficha().RichEdit1->Lines[15],
            "     28.50         1          1        1       0.00      25.00");

  std::filesystem::remove(host("obra.des"));
  ficha().MainMenu1->Find("odoslosnudos1")->Click();
  EXPECT_EQ(registro.avisos(),
            std::vector<std::string>{"No se encuentra el archivo " + host("obra.des").string()});
  EXPECT_EQ(ficha().Label1->Caption, host("obra.sig").string());
}

TEST_F(FichaResultadosPrueba, AbrirArchivoCanceladoNoCambiaNada) {
  escribe_bytes("otro.txt", "uno\r\ndos\r\n");
  ficha().Label1->Caption = "antes";
  ficha().RichEdit1->Lines.Add("texto previo");
  registro.archivos.push_back(std::nullopt);
  ficha().MainMenu1->Find("Abrirarchivo1")->Click();
  EXPECT_EQ(ficha().Label1->Caption, "antes");
  EXPECT_EQ(ficha().RichEdit1->Lines.Text(), "texto previo\r\n");
  EXPECT_TRUE(registro.avisos().empty());

  registro.archivos.push_back(sistema("otro.txt"));
  ficha().MainMenu1->Find("Abrirarchivo1")->Click();
  EXPECT_EQ(ficha().Label1->Caption, host("otro.txt").string());
  EXPECT_EQ(ficha().RichEdit1->Lines.Count(), 2);
}

// A chart shows only what a command put in it: before any, no series at all (so no legend).
TEST_F(FichaResultadosPrueba, SinOrdenElGraficoNoMuestraSeries) {
  const ui::Chart& g = *ficha().Chart1;
  ASSERT_EQ(g.SeriesCount(), 9);
  for (int i = 0; i < g.SeriesCount(); ++i) {
    EXPECT_FALSE(g.Series(i)->Active) << i;
    EXPECT_EQ(g.Series(i)->Count(), 0) << i;
  }
}

TEST_F(FichaResultadosPrueba, EstructuraDibujaLasBarras) {
  escribe_bytes("obra.CoordB", ".\r\ncolumnas\r\n1 0 0 10 0\r\n2 10 0 20 0\r\n");
  ficha().MainMenu1->Find("Estructrura1")->Click();
  EXPECT_EQ(puntos_serie(*ficha().Chart1, 0), (Puntos{{0, 0}, {10, 0}}));
  EXPECT_EQ(puntos_serie(*ficha().Chart1, 1), (Puntos{{10, 0}, {20, 0}}));
  // On linear axes in m, whatever chart was shown before: the bar from x = 0 shows too.
  EXPECT_FALSE(ficha().Chart1->BottomAxis.Logarithmic);
  EXPECT_EQ(ficha().Chart1->BottomAxis.Title.Caption, "x [m]");
  EXPECT_EQ(ficha().Chart1->LeftAxis.Title.Caption, "y [m]");
  EXPECT_EQ(ficha().Chart1->Title.Text[0], "Estructura");
  // The bars show, unnamed, and nothing else: the other series are hidden and empty.
  for (int i = 0; i < ficha().Chart1->SeriesCount(); ++i) {
    const ui::Serie& s = *ficha().Chart1->Series(i);
    EXPECT_EQ(s.Active, i < 2) << i;
    EXPECT_FALSE(s.ShowInLegend && s.Active) << i;
  }

  // More bars than the window's nine series: every bar is drawn.
  std::string texto = ".\r\ncolumnas\r\n";
  for (int i = 1; i <= 12; ++i)
    texto += std::to_string(i) + " " + std::to_string(i - 1) + " 0 " + std::to_string(i) + " 0\r\n";
  escribe_bytes("obra.CoordB", texto);
  ficha().MainMenu1->Find("Estructrura1")->Click();
  EXPECT_EQ(puntos_serie(*ficha().Chart1, 11), (Puntos{{11, 0}, {12, 0}}));
}

}  // namespace
