// The page "Clase de la Sección" and the plate-buckling boxes, headless. The sections are I
// sections of three plate parts (bottom flange, web, top flange) and, where it matters, a fourth
// part that is not a plate, written to and read from a section file as the program keeps them.
// Part classes are worked by hand from EN 1993-1-1 Table 5.2 (eps = sqrt(235 / fy)):
//
// Welded I, h 400, b 200, tf 10, tw 6 (mm): web c/t = 380 / 6 = 63.33, outstand c/t = 97 / 10 =
// 9.7.
//   S235: compression: web > 42 -> 4, flanges 9 < 9.7 <= 10 -> 2; bending y-y: web <= 72 -> 1,
//         compressed flange 2, tension flange 1.
//   S355 (c/t / eps: web 77.84, flanges 11.92): compression: web 4, flanges <= 14 -> 3; bending
//         y-y: web 72 < 77.84 <= 83 -> 2, compressed flange 3, tension flange 1.
//   Bending z-z: each flange an outstand compressed to its tip (alpha 1): S235 2, S355 3.
// Rolled I, h 300, b 150, tw 7.1, tf 10.7, r 15 (mm): web c = 278.6 - 30 = 248.6, c/t = 35.01;
// outstand c = (150 - 7.1 - 30) / 2 = 56.45, c/t = 5.28.
//   S235: compression: web 33 < 35.01 <= 38 -> 2, flanges 1; bending y-y: all 1.
//   S355 (web 43.03, flanges 6.49): compression: web > 42 -> 4, flanges 1; bending y-y: all 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "common/errores.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_estados_ultimos.hpp"
#include "section/tests/ayuda_seccion.hpp"
#include "ui/dataset.hpp"

namespace fs = std::filesystem;

namespace {

struct DatosI {
  double h, b, tw, tf, r;  // mm
};
constexpr DatosI kSoldada{400.0, 200.0, 6.0, 10.0, 0.0};
constexpr DatosI kLaminada{300.0, 150.0, 7.1, 10.7, 15.0};

class ClaseSeccion : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    prueba_app::textos_numerados(90, "t");
    app::CarpetaProyectoActual = sistema(raiz / "obra") + "\\";
    fs::create_directories(raiz / "obra" / "Materiales");
    fs::create_directories(raiz / "obra" / "Secciones" / "Auxiliar");
  }

  // SeccionPrincipal: the I section of steel S<fy> as its file gives it back; `extra` adds a
  // solid part that is not a plate beside the section.
  TSeccion& seccion_i(const DatosI& d, double fy, bool extra = false) {
    delete app::SeccionPrincipal;
    app::SeccionPrincipal = new TSeccion;
    TSeccion& s = *app::SeccionPrincipal;
    s.materiales.carpeta = sistema(raiz / "obra" / "Materiales") + "\\";
    ecuacion_constitutiva& ley = s.materiales.leyes[1];
    prueba_motor::ley_acero(ley, 2e8, fy * 1000.0, 0.1);
    ley.resistencia = fy * 1000.0;
    ley.peso_especifico = 78.5;
    ley.nombre = "S" + std::to_string(static_cast<int>(fy));
    s.materiales.EscribeMaterial(1);

    const double h = d.h / 1000, b = d.b / 1000, tw = d.tw / 1000, tf = d.tf / 1000,
                 r = d.r / 1000, hw = h - 2 * tf;
    for (int i = 0; i < 3; ++i) {
      const bool alma = i == 1;
      parte& p = alma ? prueba_seccion::anade_rectangulo(s, 1, -tw / 2, tf, tw, hw)
                      : prueba_seccion::anade_rectangulo(s, 1, -b / 2, i == 0 ? 0.0 : h - tf, b,
                                                         tf);
      p.es_chapa = true;
      p.chapa_compacta = false;
      p.material = ley.nombre;
      if (alma) {
        p.chapa_e1 = tw;
        p.chapa_eint1 = r;
        p.chapa_b1 = hw - 2 * r;
        p.chapa_ancho_libre = r;
        p.chapa_bt = hw;
      } else {
        p.chapa_e1 = tf;
        p.chapa_c1 = p.chapa_c2 = (b - tw - 2 * r) / 2;
        p.chapa_eint1 = tw + 2 * r;
        p.chapa_bt = b;
      }
    }
    if (extra) prueba_seccion::anade_rectangulo(s, 1, b, 0.0, 0.02, 0.02).material = ley.nombre;
    s.datos.nombre = "I";
    s.datos.tipo = "Gen";  // z upwards: the outlines run to add their area so
    prueba_seccion::invierte_contornos(s);
    s.carpeta_seccion = sistema(raiz / "obra" / "Secciones") + "\\";
    s.nombre_archivo = "I.SEC";
    s.EscribeSeccionGolt(false, false);
    s.LeeArchivoSec(true, "", false, true);
    return s;
  }

  // Classifies for the item of "Esfuerzo"; the class and the classes of the rows.
  int clasifica(int item, std::vector<int>& clases) {
    ventana.RadioGroupELU1->ItemIndex = item;
    ventana.ClasedelaSeccion1Click();
    clases.clear();
    ui::DataSet& t = tabla();
    for (t.First(); !t.Eof(); t.Next()) clases.push_back(t.FieldByName("Clase").AsInteger());
    return std::stoi(ventana.LabelELU2->Caption);
  }

  ui::DataSet& tabla() { return *ventana.ClientDataSetELU1; }
  std::string campo(int fila, const char* nombre) {
    tabla().SetRecNo(fila);
    return tabla().FieldByName(nombre).AsString();
  }

  app::TGOLTF1 ventana;
};

TEST_F(ClaseSeccion, LasClasesDeSeccionesEnIArmadasYLaminadasPorCasoDeCarga) {
  // Rows: bottom flange, web, top flange. Bending y-y: one flange compressed, the other in
  // tension, swapping between (+) and (-); the flanges are given as {compressed, tension}.
  struct Caso {
    const char* nombre;
    DatosI d;
    double fy;
    int compresion_alma, compresion_ala, clase_compresion;
    int flexion_alma, ala_comprimida, flexion_y;
    int ala_zz;
  };
  const Caso casos[] = {
      {"soldada S235", kSoldada, 235.0, 4, 2, 4, 1, 2, 2, 2},
      {"soldada S355", kSoldada, 355.0, 4, 3, 4, 2, 3, 3, 3},
      {"laminada S235", kLaminada, 235.0, 2, 1, 2, 1, 1, 1, 1},
      {"laminada S355", kLaminada, 355.0, 4, 1, 4, 1, 1, 1, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    seccion_i(c.d, c.fy);
    std::vector<int> k;
    EXPECT_EQ(clasifica(0, k), c.clase_compresion);
    EXPECT_EQ(k, (std::vector<int>{c.compresion_ala, c.compresion_alma, c.compresion_ala}));

    std::vector<int> mas, menos;
    EXPECT_EQ(clasifica(1, mas), c.flexion_y);
    EXPECT_EQ(clasifica(2, menos), c.flexion_y);
    ASSERT_EQ(mas.size(), 3u);
    ASSERT_EQ(menos.size(), 3u);
    EXPECT_EQ(mas[1], c.flexion_alma);
    EXPECT_EQ(menos[1], c.flexion_alma);
    EXPECT_EQ(std::max(mas[0], mas[2]), c.ala_comprimida);
    EXPECT_EQ(std::min(mas[0], mas[2]), 1);
    // The compressed flange of (+) is the tension flange of (-).
    EXPECT_EQ(mas[0], menos[2]);
    EXPECT_EQ(mas[2], menos[0]);

    for (int item : {3, 4}) {
      std::vector<int> zz;
      clasifica(item, zz);
      EXPECT_EQ(zz[0], c.ala_zz) << item;
      EXPECT_EQ(zz[2], c.ala_zz) << item;
    }
  }
}

TEST(CasoClasificacion, CasoDeCargaDeCadaOpcion) {
  constexpr double kPi = std::numbers::pi;
  const struct {
    int item, modo;
    double angulo;
  } casos[] = {{0, 0, 0.0}, {1, 1, 0.0}, {2, 1, kPi}, {3, 1, 3 * kPi / 2}, {4, 1, kPi / 2},
               {-1, 0, 0.0}};
  for (const auto& c : casos) {
    const app::CasoClasificacion k = app::caso_clasificacion(c.item);
    EXPECT_EQ(k.modo, c.modo) << c.item;
    EXPECT_DOUBLE_EQ(k.angulo, c.angulo) << c.item;
  }
}

TEST_F(ClaseSeccion, LasFilasLlevanChapaResistenciaCentroPropioYTextoDeAbolladura) {
  TSeccion& s = seccion_i(kLaminada, 355.0, true);
  std::vector<int> k;
  clasifica(0, k);
  ASSERT_EQ(tabla().RecordCount(), 4);

  // Plate data in mm, no decimals; the part that is not a plate has "-" and class 0.
  EXPECT_EQ(campo(1, "c1 [mm]"), "56");
  EXPECT_EQ(campo(1, "b [mm]"), "0");
  EXPECT_EQ(campo(1, "e [mm]"), "11");
  EXPECT_EQ(campo(2, "b [mm]"), "249");
  EXPECT_EQ(campo(2, "e [mm]"), "7");
  for (const char* f : {"c1 [mm]", "b [mm]", "c2 [mm]", "e [mm]"}) EXPECT_EQ(campo(4, f), "-");
  EXPECT_EQ(k[3], 0);
  for (int fila = 1; fila <= 4; ++fila) {
    EXPECT_EQ(campo(fila, "Parte"), std::to_string(fila));
    EXPECT_EQ(campo(fila, "fy [MPa]"), "355");
    EXPECT_EQ(campo(fila, "Pos. Aboll.?"), fila == 4 ? "t84" : "t83");
  }

  // Each part's centroid with the others left out: the flanges 144.65 mm from the web's, all on
  // one vertical line; the square 10 mm above the bottom, 160 mm right of the web's axis.
  const double yg2 = std::stod(campo(2, "yg [mm]")), zg2 = std::stod(campo(2, "zg [mm]"));
  for (int f : {1, 3}) {
    EXPECT_NEAR(std::stod(campo(f, "yg [mm]")), yg2, 0.011);
    EXPECT_NEAR(std::abs(std::stod(campo(f, "zg [mm]")) - zg2), 144.65, 0.011);
  }
  EXPECT_NEAR(std::abs(std::stod(campo(4, "yg [mm]")) - yg2), 160.0, 0.011);
  EXPECT_NEAR(std::abs(std::stod(campo(4, "zg [mm]")) - std::stod(campo(1, "zg [mm]"))), 4.65,
              0.011);

  // No part is left out afterwards, the section keeps its name and its file, and the section as
  // classified is in the auxiliary folder.
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(s.datos.partes[n].inactiva);
  EXPECT_EQ(s.datos.nombre, "I");
  EXPECT_TRUE(fs::exists(raiz / "obra" / "Secciones" / "Auxiliar" / "X-Provisional.SEC"));

  // Only "Pos. Aboll.?" can be edited.
  for (int i = 0; i < ventana.DBGridELU1->Columns.Count(); ++i)
    EXPECT_EQ(ventana.DBGridELU1->Columns[i].ReadOnly, i != 1) << i;
  EXPECT_EQ(ventana.LabelELU2->Caption, "4");
  EXPECT_EQ(ventana.PageControlELU1->ActivePageIndex(), 0);
  EXPECT_EQ(ventana.ELUTabSheet1->ImageIndex, app::TGOLTF1::IMAGEN_PESTANA_MARCADA);
}

// A bar row without bars (a face of a pier that holds none) has no centroid: its row shows "-",
// class 0, and the other rows are classified as without it. A hole in the bottom flange, 40 x 4 mm
// with its centre 40 mm from the flange's edge, lists the centre of what it takes away: 60 mm
// from the flange's centroid across, at the flange's own depth.
TEST_F(ClaseSeccion, UnaFilaDeBarrasSinBarrasNoTieneCentroYUnHuecoSi) {
  TSeccion& s = seccion_i(kSoldada, 235.0);
  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  s.CalculaLimitesParte(1, ymin, ymax, zmin, zmax);
  const double zc = (zmin + zmax) / 2;
  parte& hueco = prueba_seccion::anade_rectangulo(s, 1, ymin + 0.02, zc - 0.002, 0.04, 0.004);
  hueco.tipo = u'H';
  hueco.material = s.datos.partes[1].material;
  parte& barras = prueba_seccion::anade_parte(s, u'P', 1, {});
  barras.diametro = 0.02;
  barras.material = s.datos.partes[1].material;
  s.EscribeSeccionGolt(false, false);
  s.LeeArchivoSec(true, "", false, true);
  ASSERT_EQ(s.datos.num_partes, 5);
  ASSERT_EQ(s.datos.partes[5].num_barras, 0);

  std::vector<int> k;
  EXPECT_EQ(clasifica(0, k), 4);
  EXPECT_EQ(k, (std::vector<int>{2, 4, 2, 0, 0}));
  EXPECT_EQ(campo(5, "yg [mm]"), "-");
  EXPECT_EQ(campo(5, "zg [mm]"), "-");
  EXPECT_NEAR(std::abs(std::stod(campo(4, "yg [mm]")) - std::stod(campo(1, "yg [mm]"))), 60.0,
              0.011);
  EXPECT_NEAR(std::stod(campo(4, "zg [mm]")), std::stod(campo(1, "zg [mm]")), 0.011);
}

TEST_F(ClaseSeccion, SinMostrarLaClaseLaPaginaNoCambiaYNadaSeDibuja) {
  seccion_i(kSoldada, 235.0);
  app::MostrarClase = false;
  ventana.PageControlELU1->SetActivePageIndex(3);
  std::vector<int> k;
  EXPECT_EQ(clasifica(0, k), 4);
  EXPECT_EQ(k.size(), 3u);
  EXPECT_EQ(ventana.PageControlELU1->ActivePageIndex(), 3);
  EXPECT_TRUE(ventana.ImageELU1->Picture.Empty());
}

TEST_F(ClaseSeccion, LasCasillasDeAbolladuraMarcanLasFilasSinCambiarLaSeccion) {
  seccion_i(kSoldada, 235.0, true);
  // A result frame's parts table: the parts by number.
  ui::DataSet partes;
  partes.FieldDefs.Add("Parte", ui::TipoCampo::ftString, 20);
  partes.FieldDefs.Add("Pos. Aboll.?", ui::TipoCampo::ftString, 20);
  partes.CreateDataSet();
  for (int p = 1; p <= 4; ++p) {
    partes.Append();
    partes.FieldByName("Parte").SetAsString(std::to_string(p));
    partes.Post();
  }
  auto marcas = [&] {
    std::vector<std::string> r;
    for (partes.First(); !partes.Eof(); partes.Next())
      r.push_back(partes.FieldByName("Pos. Aboll.?").AsString());
    return r;
  };
  // The section as its working copy holds it.
  auto compactas = [&] {
    TSeccion leida;
    leida.materiales.carpeta = app::SeccionPrincipal->materiales.carpeta;
    leida.carpeta_seccion = app::SeccionPrincipal->carpeta_seccion;
    leida.nombre_archivo = app::SeccionPrincipal->nombre_archivo;
    leida.LeeArchivoSec(true, "", false, true);
    std::vector<bool> r;
    for (int n = 1; n <= 3; ++n) r.push_back(leida.datos.partes[n].chapa_compacta);
    return r;
  };

  // A box marks the rows its page's next run applies; the section keeps its own marks, and the
  // class page its class.
  ui::CheckBox casilla;
  casilla.Checked = false;
  ventana.CheckBoxNNeg1Click(casilla, partes);
  EXPECT_EQ(marcas(), (std::vector<std::string>{"t84", "t84", "t84", "-"}));
  EXPECT_EQ(compactas(), (std::vector<bool>{false, false, false}));
  std::vector<int> k;
  clasifica(0, k);
  EXPECT_EQ(k, (std::vector<int>{2, 4, 2, 0}));
  EXPECT_EQ(campo(1, "Pos. Aboll.?"), "t83");

  casilla.Checked = true;
  ventana.CheckBoxELS1Click(casilla, partes);
  EXPECT_EQ(marcas(), (std::vector<std::string>{"t83", "t83", "t83", "-"}));
  EXPECT_EQ(compactas(), (std::vector<bool>{false, false, false}));

  // The diagrams' boxes act when their diagram runs.
  casilla.Checked = false;
  ventana.CheckBoxMomCurv1Click(casilla);
  ventana.CheckBoxIntMyMz1Click(casilla);
  EXPECT_EQ(compactas(), (std::vector<bool>{false, false, false}));
}

// A run whose start throws (the section's file missing) ends as a run: the next one is the
// outermost again and puts the section's own marks back into its copy when it ends.
TEST_F(ClaseSeccion, UnaEjecucionQueFallaAlEmpezarNoDejaInterioresLasSiguientes) {
  TSeccion& s = seccion_i(kSoldada, 235.0);
  const std::string archivo = s.nombre_archivo;
  s.nombre_archivo = "Falta.SEC";
  EXPECT_THROW(app::AbolladuraDeEjecucion ejecucion(ventana), ErrorPeticion);
  s.nombre_archivo = archivo;

  {
    const app::AbolladuraDeEjecucion ejecucion(ventana);
    for (int n = 1; n <= 3; ++n) s.datos.partes[n].chapa_compacta = true;  // the run's marks
    app::escribe_seccion_clase(s);
  }
  TSeccion copia;
  copia.materiales.carpeta = s.materiales.carpeta;
  copia.carpeta_seccion = s.carpeta_seccion;
  copia.nombre_archivo = s.nombre_archivo;
  copia.LeeArchivoSec(true, "", false, true);
  ASSERT_EQ(copia.datos.num_partes, 3);
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(copia.datos.partes[n].chapa_compacta) << n;
}

}  // namespace
