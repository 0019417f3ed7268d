// The active section's plates as the ULS pages take them, driven from the main window's buttons as
// a user does, against EN 1993-1-1 Table 5.2 and EN 1993-1-5 worked by hand; and what the pages
// write: the project's auxiliary folder only, never a section file of the user.
//
// IPE 300 of the shipped table (h 300, b 150, tw 7.1, tf 10.7, r 15 mm; A 53.81 cm2,
// Wpl,z 125.2 cm3), made the active section from the profile page:
//   S-355 (eps = 0.8136): outstands (150 - 7.1 - 30) / 2 / 10.7 / eps = 6.48 <= 9; web
//   248.6 / 7.1 / eps = 43.0. In compression the web is an internal part past 42: class 4. Bent
//   about z the web lies on the bending axis and carries nothing along its width; the outstands,
//   wholly compressed or in tension, make the section class 1, and Mz,Rd is the plastic moment
//   Wpl,z fy = 44.45 kNm less the elastic core the class 1 strain limit (5 eps_y) keeps, +-15 mm
//   about the web: the flanges 2 fy tf c^2 / 3 = 0.57 kNm, the web fy hw tw^2 / 12 = 0.42 kNm,
//   43.46 kNm.
//   S-275 in tension: its law ends at 19.64 per thousand; NRd (+) = A fy = 1479.8 kN on the plane
//   of that strain, every part at fy = 275 MPa.
// Welded I, h 500, b 250, tf 12, tw 8 mm, S355: outstands 121 / 12 / eps = 12.39 (between 10 and
//   14: class 3), web in bending 476 / 8 / eps = 73.1 (<= 83: class 2): class 3 about y.
//   Iy = 2 (250 12^3 / 12 + 3000 244^2) + 8 476^3 / 12 = 429.19e6 mm4, Wel = Iy / 250 =
//   1716.8 cm3, Wel fy = 609.45 kNm with local buckling considered; left out, the plastic moment
//   (2 3000 244 + 8 476^2 / 4) 355 = 680.59 kNm less the core +-50 mm of the web,
//   fy tw c^2 / 3 = 2.37 kNm: 678.22 kNm.
// Welded I, h 1000, b 200, tf 10, tw 6 mm, S355, shear panel a: hw = 980 mm, k_tau = 5.34 +
//   4 (hw / a)^2, lambda_w = hw / (37.4 tw eps sqrt(k_tau)), chi_w = 0.83 / lambda_w (non-rigid end
//   post, lambda_w >= 1.08): 0.371 for a = 3 m, 0.359 for 10 m (EN 1993-1-5 5.3, Annex A.3).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "common/lectura_numeros.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/elu_els/frame_cortante.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/tests/ayuda_elu.hpp"
#include "handbook/ventanas/tests/ayuda_secciones.hpp"
#include "section/seccion.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/menu.hpp"
#include "ui/servicios.hpp"

namespace fs = std::filesystem;

namespace {

using prueba_app::numero;
using prueba_elu::resultado;

constexpr const char* kSinAbolladura = "Resultado sin considerar la abolladura de chapas delgadas";

class AbolladuraSeccionActiva : public PruebaELU {
 protected:
  AbolladuraSeccionActiva()
      : PruebaELU({.carpetas = {"Secciones/Auxiliar"}, .modulo_datos = true}) {}

  void SetUp() override {
    PruebaELU::SetUp();
    CarpetaPrograma = sistema(prueba_app::carpeta_datos());
    prueba_app::copia_leyes(obra / "Materiales", {"S-275.MAT", "S-355.MAT"});
  }

  void activa_perfil(const std::string& designacion, const std::string& acero) {
    prueba_elu::activa_perfil(ventana, designacion, acero);
  }

  // The class page for the load case `item` of "Esfuerzo", as its menu item shows it.
  std::string clase(int item) {
    ventana.RadioGroupELU1->ItemIndex = item;
    ventana.ClasedelaSeccion1->OnClick();
    return ventana.LabelELU2->Caption;
  }

  // The notice beside a buckling box.
  std::string aviso(const ui::CheckBox* casilla) const {
    auto* l = dynamic_cast<ui::Label*>(ventana.FindControl("Aviso" + casilla->Name));
    return l != nullptr ? l->Caption : "(sin aviso)";
  }

  static double resistencia(app::TFrameELU1* marco) {
    return std::fabs(numero(resultado(marco, "NRd (-) [kN]")));
  }
};

TEST_F(AbolladuraSeccionActiva, UnIPE300DeS355EsClase1BajoMzYSuClaseNoLaCambiaUnaCasilla) {
  activa_perfil("IPE 200", "S-355");
  const std::string antes = ventana.StaticTextSeccionActiva1->Caption;
  activa_perfil("IPE 300", "S-355");
  // The label and "Ver Sección" name the section the checks use, and its picture is drawn.
  const std::string nombre = app::SeccionPrincipal->datos.nombre;
  EXPECT_NE(nombre.find("300"), std::string::npos) << nombre;
  EXPECT_NE(ventana.StaticTextSeccionActiva1->Caption, antes);
  EXPECT_EQ(ventana.StaticTextSeccionActiva1->Caption, "Sección Activa: " + mayusculas(nombre));
  EXPECT_EQ(ventana.LabeledEditVerSec3->Text, nombre);
  EXPECT_FALSE(ventana.ImageSeccionActiva1->Picture.Empty());

  abre_elu();
  EXPECT_EQ(clase(3), "1");  // "Flexión z-z (+)"
  EXPECT_EQ(clase(4), "1");
  EXPECT_EQ(clase(0), "4");  // "Compresión pura"

  ventana.ToolButtonELU6MzPos->OnClick();
  const double mz = resistencia(ventana.FrameMzPos);
  EXPECT_LT(mz, 125.2e-6 * 355000.0 * 1.001);
  EXPECT_NEAR(mz, 43.46, 0.03 * 43.46);
  EXPECT_EQ(aviso(ventana.CheckBoxMzuPos1), "");

  // NRd (-) with its box unticked: every plate compact for that run, which says so; the class
  // page still gives the section's class, right after the run and asked again.
  EXPECT_TRUE(ventana.CheckBoxNNeg1->Checked);
  ventana.CheckBoxNNeg1->marca(false);
  ventana.ToolButton73->OnClick();
  EXPECT_EQ(aviso(ventana.CheckBoxNNeg1), kSinAbolladura);
  EXPECT_EQ(ventana.LabelELU2->Caption, "4");
  EXPECT_EQ(clase(0), "4");
  ventana.CheckBoxNNeg1->marca(true);
  ventana.ToolButton73->OnClick();
  EXPECT_EQ(aviso(ventana.CheckBoxNNeg1), "");
  EXPECT_EQ(clase(0), "4");
}

TEST_F(AbolladuraSeccionActiva, UnaIArmadaDeClase3DaSuMomentoElasticoSalvoSinAbolladura) {
  prueba_secciones::SeccionI o;
  o.h = 500;
  o.b = 250;
  o.tf = 12;
  o.tw = 8;
  o.fy = 355;
  o.anchos_libres = true;
  prueba_elu::seccion_i(obra, "I500", o, "Sold");
  abre_elu();
  EXPECT_EQ(clase(1), "3");

  // The boxes start ticked: the elastic moment of class 3.
  for (const ui::CheckBox* c : {ventana.CheckBoxNNeg1, ventana.CheckBoxMyuPos1,
                                ventana.CheckBoxMyuNeg1, ventana.CheckBoxMzuPos1,
                                ventana.CheckBoxMzuNeg1})
    EXPECT_TRUE(c->Checked) << c->Name;
  ventana.ToolButtonELU4MuPos->OnClick();
  EXPECT_NEAR(resistencia(ventana.FrameMyPos), 609.45, 0.005 * 609.45);
  EXPECT_EQ(aviso(ventana.CheckBoxMyuPos1), "");

  // Unticked, the plastic moment, and the notice beside the box; the class stays 3.
  ventana.CheckBoxMyuPos1->marca(false);
  ventana.ToolButtonELU4MuPos->OnClick();
  EXPECT_NEAR(resistencia(ventana.FrameMyPos), 678.22, 0.005 * 678.22);
  EXPECT_EQ(aviso(ventana.CheckBoxMyuPos1), kSinAbolladura);
  EXPECT_EQ(clase(1), "3");
}

TEST_F(AbolladuraSeccionActiva, NRdMasMuestraElPlanoQueLaDaDentroDeLaLey) {
  activa_perfil("IPE 300", "S-275");
  abre_elu();
  ventana.Nu1->OnClick();
  EXPECT_NEAR(resistencia(ventana.FrameNRdTraccion), 53.81e-4 * 275000.0, 0.005 * 1479.8);
  ui::DataSet& t = *ventana.FrameNRdTraccion->ClientDataSetELU2;
  ASSERT_GT(t.RecordCount(), 0);
  for (t.First(); !t.Eof(); t.Next()) {
    SCOPED_TRACE(t.FieldByName("Parte").AsString());
    for (const char* eps : {"eps,sup [x1000]", "eps,inf [x1000]"}) {
      EXPECT_LE(numero(t.FieldByName(eps).AsString()), 19.643 + 1e-3);
      EXPECT_GT(numero(t.FieldByName(eps).AsString()), 275.0 / 210.0);  // yielded
    }
    for (const char* sigma : {"Sigma,sup [MPa]", "Sigma,inf [MPa]"})
      EXPECT_NEAR(numero(t.FieldByName(sigma).AsString()), 275.0, 0.01);
  }
}

TEST_F(AbolladuraSeccionActiva, NingunaPaginaEscribeEnLasSeccionesDelUsuario) {
  // The user's "Cuadrado.sec", whose title line is "SEC0", and the project's own SEC0.SEC (a
  // welded I).
  prueba_elu::seccion_rectangular(obra);
  std::string cuadrado = prueba_app::lee(obra / "Secciones" / "R200x400.SEC");
  const std::size_t titulo = cuadrado.find("\r\nR200x400\r\n");
  ASSERT_NE(titulo, std::string::npos);
  cuadrado.replace(titulo, 12, "\r\nSEC0\r\n");
  fs::remove(obra / "Secciones" / "R200x400.SEC");
  prueba_app::escribe(obra / "Secciones" / "Cuadrado.sec", cuadrado);
  prueba_secciones::SeccionI o;
  o.anchos_libres = true;
  prueba_elu::seccion_i(obra, "SEC0", o, "Sold");
  const std::string sec0 = prueba_app::lee(obra / "Secciones" / "SEC0.SEC");
  const auto archivos_usuario = [&] {
    std::vector<std::string> r;
    for (const fs::directory_entry& e : fs::directory_iterator(obra / "Secciones"))
      if (e.is_regular_file()) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  };

  ui::servicios_registrados().archivos.push_back(sistema(obra / "Secciones" / "Cuadrado.sec"));
  ventana.Abrir1Click();
  ASSERT_EQ(app::SeccionPrincipal->datos.nombre, "SEC0");
  ASSERT_EQ(app::SeccionPrincipal->datos.num_partes, 1);

  // "Diagrama M-1/r", the ULS checks and the class page, the SLS stresses.
  app::PuntosDiagramaMCurvatura = 8;
  auto* axiles = dynamic_cast<ui::LabeledEdit*>(ventana.FindControl("LabeledEdit1"));
  ASSERT_NE(axiles, nullptr);
  axiles->Text = "0";
  ventana.DiagramaM1r1Click();
  abre_elu();
  ventana.ToolButton73->OnClick();
  ventana.ToolButtonELU4MuPos->OnClick();
  ventana.ClasedelaSeccion1->OnClick();
  ventana.ToolButtonELS1->Click();

  EXPECT_EQ(prueba_app::lee(obra / "Secciones" / "Cuadrado.sec"), cuadrado);
  EXPECT_EQ(prueba_app::lee(obra / "Secciones" / "SEC0.SEC"), sec0);
  EXPECT_EQ(archivos_usuario(), (std::vector<std::string>{"Cuadrado.sec", "SEC0.SEC"}));
  // The pages' copy of the square is in the auxiliary folder.
  TSeccion copia;
  copia.carpeta_seccion = sistema(obra / "Secciones" / "Auxiliar") + "\\";
  copia.materiales.carpeta = sistema(obra / "Materiales") + "\\";
  copia.nombre_archivo = "SEC0.SEC";
  copia.LeeArchivoSec(true, "", false, true);
  EXPECT_EQ(copia.datos.num_partes, 1);
}

// A section opened from another folder (another project's) gets its working copy in this
// project's auxiliary folder: its own folder keeps its file alone, no "Auxiliar" made there.
TEST_F(AbolladuraSeccionActiva, UnaSeccionDeOtraCarpetaTrabajaEnLaCarpetaAuxiliarDelProyecto) {
  prueba_elu::seccion_rectangular(obra);
  const fs::path otra = raiz / "otra";
  fs::create_directories(otra / "Secciones");
  fs::copy(obra / "Materiales", otra / "Materiales");
  fs::rename(obra / "Secciones" / "R200x400.SEC", otra / "Secciones" / "R200x400.SEC");
  const std::string archivo = prueba_app::lee(otra / "Secciones" / "R200x400.SEC");

  ui::servicios_registrados().archivos.push_back(sistema(otra / "Secciones" / "R200x400.SEC"));
  ventana.Abrir1Click();
  ASSERT_EQ(app::SeccionPrincipal->datos.num_partes, 1);
  abre_elu();
  ventana.ToolButton73->OnClick();
  ventana.ToolButtonELU4MuPos->OnClick();
  ventana.ClasedelaSeccion1->OnClick();

  EXPECT_EQ(prueba_app::lee(otra / "Secciones" / "R200x400.SEC"), archivo);
  EXPECT_EQ(std::distance(fs::directory_iterator(otra / "Secciones"), fs::directory_iterator()),
            1);
  EXPECT_TRUE(fs::exists(obra / "Secciones" / "Auxiliar" / "R200x400.SEC"));
  EXPECT_TRUE(fs::exists(obra / "Secciones" / "Auxiliar" / "X-Provisional.SEC"));
}

// A profile made active on "Perfiles" is the active section of every page: "Diagrama M-1/r" is
// offered, and draws the diagram at the axial force typed.
TEST_F(AbolladuraSeccionActiva, UnPerfilActivadoEnPerfilesOfreceElDiagramaM1r) {
  EXPECT_FALSE(ventana.DiagramaM1r1->Enabled);
  activa_perfil("IPE 300", "S-355");
  EXPECT_TRUE(ventana.DiagramaM1r1->Enabled);
  app::PuntosDiagramaMCurvatura = 8;
  auto* axiles = dynamic_cast<ui::LabeledEdit*>(ventana.FindControl("LabeledEdit1"));
  ASSERT_NE(axiles, nullptr);
  axiles->Text = "-200";
  ui::servicios_registrados().limpia();
  ventana.DiagramaM1r1->Click();
  EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
  EXPECT_GT(ventana.Chart1->Series(0)->Count(), 0);
  EXPECT_NE(ventana.Chart1->Title.Text[0].find("-200.00"), std::string::npos);
}

TEST_F(AbolladuraSeccionActiva, LaTablaDeAlmasDelCortanteMuestraChiWDeSuPropiaLongitud) {
  prueba_secciones::SeccionI o;
  o.h = 1000;
  o.anchos_libres = true;
  prueba_elu::seccion_i(obra, "I1000", o, "Sold");
  app::ReconstruirTablaChapas = 1;
  abre_elu();
  ventana.Cortante1->OnClick();
  app::TFrame3& m = *ventana.FrameCortante;
  ui::DataSet& r = *m.ClientDataSet2;
  r.First();
  r.Edit();
  r.FieldByName("a [m]").SetAsString("3.00");
  r.Post();
  m.ToolButton1->OnClick();
  // The general data (a = 10 m) fill the shared web table again; the shear tab chosen again shows
  // the frame's own.
  ventana.PageControlELU1->elige(ventana.TabSheetELU0->PageIndex());
  app::FrameDatosGenerales->ToolButton2Click();
  ventana.PageControlELU1->elige(ventana.TabSheetELU8->PageIndex());

  const auto chi_w = [](double a) {
    const double hw = 980.0, tw = 6.0, eps = std::sqrt(235.0 / 355.0);
    const double k_tau = 5.34 + 4.0 * std::pow(hw / (a * 1000.0), 2);
    return 0.83 / (hw / (37.4 * tw * eps * std::sqrt(k_tau)));
  };
  ASSERT_NEAR(chi_w(3.0), 0.371, 0.001);
  ui::DataSet& almas = m.TablaAlmas();
  int webs = 0;
  for (almas.First(); !almas.Eof(); almas.Next()) {
    if (almas.FieldByName("Tipo").AsString() != app::texto_idioma(98)) continue;
    ++webs;
    EXPECT_NEAR(numero(almas.FieldByName("ksi,W").AsString()), chi_w(3.0), 0.0015);
  }
  EXPECT_EQ(webs, 1);
}

}  // namespace
