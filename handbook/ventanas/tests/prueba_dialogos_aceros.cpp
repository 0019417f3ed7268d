// The steel and concrete law dialogs driven from the main window's menu handlers, headless: the
// modal dialog is answered by a queued action that presses its create button. Checked: the
// material file written (read back), its name, thickness table, partial factor and unit weight,
// the typed values read whole and within range or refused by their label before a law is
// written, and the law shown afterwards on "Materiales".

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/ruta.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/materiales/dialogo_aceros.hpp"
#include "handbook/ventanas/materiales/leyes_materiales.hpp"
#include "handbook/ventanas/materiales/resistencia_material.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "section/materiales.hpp"
#include "ui/aplicacion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

// The main window and the dialogs in their globals.
class DialogosAceros : public PruebaAppObra {
 protected:
  void SetUp() override {
    PruebaAppObra::SetUp();
    app::GOLTF1 = &ventana;
    app::DataModule1 = &modulo;
    app::InputAcerosF1 = &aceros;
    app::ResistenciaMaterial = &resistencia;
  }
  // The next modal dialog runs `accion` on itself.
  template <class Dialogo>
  void al_mostrar(std::function<void(Dialogo&)> accion) {
    ui::Application().acciones_modales.push_back(
        [accion](ui::Form& f) { accion(dynamic_cast<Dialogo&>(f)); });
  }

  // How many laws the project holds.
  int leyes() const {
    int n = 0;
    for (const auto& a : std::filesystem::directory_iterator(raiz / "obra" / "MATERIALES"))
      n += a.is_regular_file();
    return n;
  }

  app::TGOLTF1 ventana;
  app::TDataModule1 modulo;
  app::TInputAcerosF1 aceros;
  app::TResistenciaMaterial resistencia;
};

TEST_F(DialogosAceros, ElAceroEstructuralLlevaLaTablaDeEspesoresDeSuCodigo) {
  struct Caso {
    const char* nombre;
    int eae;
    double gamma_m0;                       // of the fixture's block for the code
    std::vector<double> espesores_m;       // as read back from the file
    std::vector<double> resistencias_kpa;  // idem
    const char* linea_tabla;               // the file's strength line, in mm and MPa
  };
  const std::vector<Caso> casos = {
      {"eurocodigos", 0, 1.05, {0.040, 0.080}, {275000.0, 255000.0},
       "\r\n275000.000 40.00|275.00 80.00|255.00 \r\n"},
      // The EAE steps are 16, 40 and 63 mm, from fy_40, fu_40 and fy_80.
      {"EAE", 1, 1.10, {0.016, 0.040, 0.063}, {275000.0, 430000.0, 255000.0},
       "\r\n275000.000 16.00|275.00 40.00|430.00 63.00|255.00 \r\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    app::CodigoEAE = static_cast<unsigned char>(c.eae);
    app::CodigoEspanol = static_cast<unsigned char>(c.eae);
    al_mostrar<app::TInputAcerosF1>([](app::TInputAcerosF1& d) {
      d.ComboBoxEx1->Text = "EN 10025-2";
      d.ComboBoxEx1Change();
      d.InputAcerosAEComboBoxEx1->elige(0);  // "S 275"
      d.AEToolButton1Click();
    });
    ventana.AceroEstr1Click();

    EXPECT_EQ(aceros.Caption, "T226");
    EXPECT_EQ(aceros.Height, 331);
    EXPECT_EQ(aceros.LabeledEdit5->EditLabel.Caption, "Gamma,M0");
    EXPECT_EQ(app::NombreLeyActual, "SS-S-275-YP");
    const ecuacion_constitutiva ley = lee_ley("SS-S-275-YP");
    EXPECT_DOUBLE_EQ(ley.resistencia, 275000.0);
    EXPECT_DOUBLE_EQ(ley.coef_parcial, c.gamma_m0);
    EXPECT_DOUBLE_EQ(ley.peso_especifico, 78.5);
    EXPECT_DOUBLE_EQ(ley.modulo, 200000000.0);
    ASSERT_EQ(ley.tabla_espesores.size(), c.espesores_m.size());
    for (std::size_t i = 0; i < c.espesores_m.size(); ++i) {
      EXPECT_NEAR(ley.tabla_espesores[i], c.espesores_m[i], 1e-12);
      EXPECT_NEAR(ley.tabla_resistencias[i], c.resistencias_kpa[i], 1e-6);
    }
    // The file keeps the table in mm and MPa, and a law read and written again is the same file.
    TMateriales materiales;
    app::prepara_materiales_proyecto(materiales);
    const auto archivo = ruta_host(materiales.carpeta + "\\SS-S-275-YP.MAT");
    const std::string escrito = prueba_app::lee(archivo);
    EXPECT_NE(escrito.find(c.linea_tabla), std::string::npos) << escrito;
    materiales.leyes[1].nombre = "SS-S-275-YP";
    materiales.LeeMaterial(1);
    materiales.EscribeMaterial(1);
    EXPECT_EQ(prueba_app::lee(archivo), escrito);
    // Shown on "Materiales".
    EXPECT_EQ(ventana.ComboBoxEx1->Text, "SS-S-275-YP");
    EXPECT_EQ(ventana.PageControl1->ActivePageIndex(), 5);
    EXPECT_GT(ventana.ClientDataSet3EcConst->RecordCount(), 0);
  }
}

TEST_F(DialogosAceros, LaArmaduraSeNombraPorSuFykYSuClaseYTomaGammaSDeLosParametros) {
  al_mostrar<app::TInputAcerosF1>([](app::TInputAcerosF1& d) {
    EXPECT_EQ(d.LabeledEdit5->Text, "1.20");
    EXPECT_EQ(d.LabeledEdit1->Text, "500");  // first grade "B" selected
    EXPECT_FALSE(d.LabeledEdit2->Enabled);
    d.APToolButton1Click();
  });
  ventana.Acero2Click();
  EXPECT_EQ(aceros.Height, 281);
  EXPECT_EQ(app::NombreLeyActual, "RS-B-500B-YP");
  const ecuacion_constitutiva ley = lee_ley("RS-B-500B-YP");
  EXPECT_DOUBLE_EQ(ley.coef_parcial, 1.20);
  EXPECT_DOUBLE_EQ(ley.resistencia, 500000.0);
  // Elasto-plastic: yield at fyd = 500 / 1.20 up to eps_uk = 5 % (50 per mille).
  EXPECT_NEAR(ley.tensiones_traccion[2], 500000.0 / 1.20, 1e-3);  // 3 decimals on file
  EXPECT_NEAR(ley.deformaciones_traccion[2], 0.05, 1e-12);
}

// Every edit of the bilinear reinforcing steel is read whole and within its range: a slip is
// refused naming its label, no law is written and the edits keep what the user typed. fuk/fyk
// from 1, the strains in %, eps_ud not above eps_uk (a rule naming both). The good bilinear law:
// fyd = 500 / 1.15 at eps_yd = fyd / Es, then the line to k fyd at eps_uk = 5 % read at eps_ud =
// 4.5 %.
TEST_F(DialogosAceros, CadaValorDelAceroSeLeeEnteroYEnSuRangoAntesDeEscribirLaLey) {
  const int antes = leyes();
  al_mostrar<app::TInputAcerosF1>([this, antes](app::TInputAcerosF1& d) {
    d.RadioGroup1->ItemIndex = 1;
    d.RadioGroup1Click();
    d.LabeledEdit1->Text = "500";
    d.LabeledEdit2->Text = "1.08";
    d.LabeledEdit3->Text = "4.5";
    d.LabeledEdit5->Text = "1.15";
    d.LabeledEdit6->Text = "5";
    using prueba_campos::CampoTecleado;
    const std::string fyk = "un número mayor que 0 y no mayor que 2000";
    const std::string eps = "un número mayor que 0 y no mayor que 100";
    const std::string gamma = "un número mayor que 0 y no mayor que 10";
    const std::string k = "un número entre 1 y 10";
    const struct {
      ui::LabeledEdit* edit;
      CampoTecleado campo;
      std::vector<std::pair<std::string, std::string>> mas;
    } edits[] = {
        {d.LabeledEdit1, {"fyk [MPa]", fyk, fyk}, {}},
        {d.LabeledEdit2, {"k=fuk/fyk", k, k},
         {{"0.9", prueba_campos::rechazo("k=fuk/fyk", "0.9", k)}}},
        {d.LabeledEdit3, {"eps_ud [%]", eps, eps},
         {{"6", prueba_campos::rechazo("eps_ud [%]", "6",
                                       "un número no mayor que \"eps_uk [%]\" (5)")}}},
        {d.LabeledEdit5, {"Gamma,s", gamma, gamma}, {}},
        {d.LabeledEdit6, {"eps_uk [%]", eps, eps}, {}},
    };
    for (const auto& e : edits)
      prueba_campos::comprueba_deslices(
          ui::servicios_registrados(), *e.edit, e.campo,
          [&] {
            d.APToolButton1->Click();
            EXPECT_EQ(leyes(), antes);
          },
          e.mas);
    d.APToolButton1->Click();
  });
  ventana.Acero2Click();
  const ecuacion_constitutiva ley = lee_ley(app::NombreLeyActual);
  EXPECT_DOUBLE_EQ(ley.coef_parcial, 1.15);
  const double fyd = 500000.0 / 1.15, eyd = fyd / 200000000.0;  // kPa
  EXPECT_NEAR(ley.tensiones_traccion[1], fyd, 1e-3);
  EXPECT_NEAR(ley.deformaciones_traccion[1], eyd, 1e-6);  // 6 decimals on file
  // The hardening line from yield to k fyd at eps_uk, at eps_ud: 465 928.85 kPa.
  const double s = fyd * (1.0 + 0.08 * (0.045 - eyd) / (0.05 - eyd));
  EXPECT_NEAR(ley.tensiones_traccion[2], s, 1e-2);
  EXPECT_NEAR(ley.deformaciones_traccion[2], 0.045, 1e-12);
}

// The reinforcing grades the program ships, under either code, lie within the ranges their fields
// give a value typed there, which are those of the dialog's edits: fyk above 0 up to 2000 MPa, k
// from 1 to 10, eps_ud above 0 up to 100 %. The ranges refuse none of the grades.
TEST_F(DialogosAceros, LosGradosDeArmaduraDelProgramaCabenEnLosRangosDeSusCampos) {
  ui::DataSet& grados = *aceros.EcConstAPClientDataSet1;
  const std::pair<const char*, std::string> rangos[] = {
      {"fyk", "un número mayor que 0 y no mayor que 2000"},
      {"k", "un número entre 1 y 10"},
      {"epsud", "un número mayor que 0 y no mayor que 100"}};
  for (const auto& [campo, admite] : rangos)
    EXPECT_EQ(grados.FieldByName(campo).rango().descripcion(), admite) << campo;
  for (int codigo : {0, 1}) {
    app::lee_tabla_aceros_armar(grados, *aceros.InputAcerosAPComboBoxEx1, codigo);
    ASSERT_GT(grados.RecordCount(), 0) << codigo;
    for (grados.First(); !grados.Eof(); grados.Next())
      for (const auto& [campo, admite] : rangos) {
        const ui::Campo& c = grados.FieldByName(campo);
        EXPECT_TRUE(c.rango().contiene(c.AsFloat()))
            << codigo << " " << grados.FieldByName("Calidad").AsString() << " " << campo << " = "
            << c.AsString();
      }
  }
}

TEST_F(DialogosAceros, LasLeyesDeHormigonYSusLimites) {
  // Parabola-rectangle "HA-30": coefficient alphacc, partial factor gammaC, unit weight 25.
  al_mostrar<app::TResistenciaMaterial>([](app::TResistenciaMaterial& d) {
    EXPECT_EQ(d.Caption, "T7");
    EXPECT_FALSE(d.CheckBox1->Visible);
    d.LabeledEdit1->Text = "30";
    d.LabeledEdit3->Text = "0.85";
    d.ToolButton3Click();
  });
  ventana.ParbolaRectngulo1Click();
  EXPECT_EQ(app::NombreLeyActual, "HA-30");
  ecuacion_constitutiva ley = lee_ley("HA-30");
  EXPECT_DOUBLE_EQ(ley.peso_especifico, 25.0);
  EXPECT_DOUBLE_EQ(ley.coef_auxiliar, 0.85);
  EXPECT_DOUBLE_EQ(ley.coef_parcial, 1.5);
  EXPECT_EQ(ventana.ComboBoxEx1->Text, "HA-30");

  // Sargin with tension stiffening.
  al_mostrar<app::TResistenciaMaterial>([](app::TResistenciaMaterial& d) {
    EXPECT_EQ(d.CheckBox1->Caption, "TS");
    d.ToolButton1Click();
  });
  ventana.Sargin1Click();
  EXPECT_EQ(app::NombreLeyActual, "H-25SARGIN-TS");
  ley = lee_ley("H-25SARGIN-TS");
  EXPECT_DOUBLE_EQ(ley.peso_especifico, 25.0);
  EXPECT_DOUBLE_EQ(ley.coef_parcial, 1.0);

  // Every edit of the concrete laws read whole and within its range: a slip refused by its label,
  // no law written and the current law kept. Above 90 MPa the laws have no formula.
  al_mostrar<app::TResistenciaMaterial>([this](app::TResistenciaMaterial& d) {
    d.LabeledEdit1->Text = "30";
    d.LabeledEdit2->Text = "1.5";
    d.LabeledEdit3->Text = "0.85";
    using prueba_campos::CampoTecleado;
    const std::string fck = "un número mayor que 0 y no mayor que 90";
    const std::string gamma = "un número mayor que 0 y no mayor que 10";
    const std::string alfa = "un número mayor que 0 y no mayor que 1";
    const struct {
      ui::LabeledEdit* edit;
      CampoTecleado campo;
      std::vector<std::pair<std::string, std::string>> mas;
    } edits[] = {
        {d.LabeledEdit1, {"fck [MPa]", fck, fck},
         {{"95", prueba_campos::rechazo("fck [MPa]", "95", fck)}}},
        {d.LabeledEdit2, {"gammaC", gamma, gamma}, {}},
        {d.LabeledEdit3, {"alphacc", alfa, alfa}, {}},
    };
    for (const auto& e : edits)
      prueba_campos::comprueba_deslices(
          ui::servicios_registrados(), *e.edit, e.campo,
          [&] {
            d.ToolButton3->Click();
            EXPECT_EQ(app::NombreLeyActual, "H-25SARGIN-TS");
          },
          e.mas);
  });
  ventana.ParbolaRectngulo1Click();
  EXPECT_FALSE(existe_ley("HA-95"));
  EXPECT_EQ(app::NombreLeyActual, "H-25SARGIN-TS");

  // The simple reinforcing steel.
  resistencia.LabeledEdit1->Text = "500";
  resistencia.LabeledEdit2->Text = "1.15";
  resistencia.CheckBox1->Checked = false;
  resistencia.ToolButton2Click();
  EXPECT_EQ(app::NombreLeyActual, "B-500-S");
  EXPECT_DOUBLE_EQ(lee_ley("B-500-S").peso_especifico, 78.5);
}

// How each law command prepares its dialog: the window's dialog for the two concrete laws, a dialog
// of its own for the bilinear steel, which leaves the window's dialog as it was.
TEST_F(DialogosAceros, CadaLeyDisponeSuDialogo) {
  struct Vista {
    std::string caption;
    int height = 0;
    bool alpha_visible = false;
    std::string edit1, etiqueta1, edit2, etiqueta2;
    bool casilla_visible = false;
    std::string casilla;
    bool b1 = false, b2 = false, b3 = false;
    int izquierda_b2 = -1;
    bool propio = false;  // not the window's dialog
  };
  Vista v;
  auto observa = [&v, this](app::TResistenciaMaterial& d) {
    v = {d.Caption, d.Height, d.LabeledEdit3->Visible, d.LabeledEdit1->Text,
         d.LabeledEdit1->EditLabel.Caption, d.LabeledEdit2->Text,
         d.LabeledEdit2->EditLabel.Caption, d.CheckBox1->Visible, d.CheckBox1->Caption,
         d.ToolButton1->Visible, d.ToolButton2->Visible, d.ToolButton3->Visible,
         d.ToolButton2->Left, &d != &resistencia};
  };
  resistencia.LabeledEdit2->Text = "1.00";

  al_mostrar<app::TResistenciaMaterial>(observa);
  ventana.ParbolaRectngulo1Click();
  EXPECT_EQ(v.caption, "T7");
  EXPECT_EQ(v.height, 240);
  EXPECT_TRUE(v.alpha_visible);
  EXPECT_EQ(v.edit1, "25");
  EXPECT_EQ(v.edit2, "1.50");
  EXPECT_FALSE(v.casilla_visible);
  EXPECT_TRUE(!v.b1 && !v.b2 && v.b3);
  EXPECT_FALSE(v.propio);

  // Sargin after the parabola-rectangle: its check box comes back.
  al_mostrar<app::TResistenciaMaterial>(observa);
  ventana.Sargin1Click();
  EXPECT_EQ(v.caption, "T3");
  EXPECT_EQ(v.height, 240);
  EXPECT_TRUE(v.alpha_visible);
  EXPECT_TRUE(v.casilla_visible);
  EXPECT_EQ(v.casilla, "TS");
  EXPECT_TRUE(v.b1 && !v.b2 && !v.b3);
  EXPECT_FALSE(v.propio);

  // The bilinear steel: its own dialog, creating its law; the law is listed afterwards.
  al_mostrar<app::TResistenciaMaterial>([&](app::TResistenciaMaterial& d) {
    observa(d);
    d.CheckBox1->Checked = true;
    d.ToolButton2Click();
  });
  ventana.Bilineal1Click();
  EXPECT_EQ(v.caption, "T4");
  EXPECT_EQ(v.height, 185);
  EXPECT_FALSE(v.alpha_visible);
  EXPECT_EQ(v.edit1, "500");
  EXPECT_EQ(v.etiqueta1, "fa/fyk [MPa]");
  EXPECT_EQ(v.etiqueta2, "GammaA/GammaS");
  EXPECT_EQ(v.casilla, "T6");
  EXPECT_TRUE(!v.b1 && v.b2 && !v.b3);
  EXPECT_EQ(v.izquierda_b2, 0);
  EXPECT_TRUE(v.propio);
  EXPECT_TRUE(existe_ley("S-500"));
  EXPECT_EQ(ventana.ComboBoxEx1->Text, "S-500");
  EXPECT_EQ(resistencia.LabeledEdit1->EditLabel.Caption, "fck [MPa]");
  EXPECT_TRUE(resistencia.LabeledEdit3->Visible);
}

// After a law is created the combo lists the project's laws but the placeholder ones, the new law
// chosen.
TEST_F(DialogosAceros, ElComboDeLeyesDejaFueraLosMaterialesFicticios) {
  for (const char* n : {"HA-ficticio", "DUMMY-1", "Auxiliar"})
    prueba_app::escribe(raiz / "obra" / "MATERIALES" / (std::string(n) + ".MAT"), "x\n");
  ventana.ComboBoxEx1->Items.Add("viejo");
  al_mostrar<app::TResistenciaMaterial>([](app::TResistenciaMaterial& d) {
    d.CheckBox1->Checked = false;
    d.ToolButton1Click();
  });
  ventana.Sargin1Click();
  std::vector<std::string> items = ventana.ComboBoxEx1->Items.lineas();
  std::sort(items.begin(), items.end());
  EXPECT_EQ(items, (std::vector<std::string>{"Auxiliar", "H-25SARGIN"}));
  EXPECT_EQ(ventana.ComboBoxEx1->Text, "H-25SARGIN");
}

TEST_F(DialogosAceros, LasPestanasDePropiedadesLeenSusTablas) {
  ventana.PropiedadesdelAceroEstructural1Click();
  EXPECT_EQ(ventana.PropAEStaticText5->Caption, "T36");
  EXPECT_EQ(ventana.PropAELabel4->Caption, "15");
  EXPECT_EQ(ventana.PropAEClientDataSet1->RecordCount(), 2);
  EXPECT_EQ(ventana.PageControl1->ActivePageIndex(), 11);
  ventana.PropAEComboBoxEx1->elige(1);
  EXPECT_EQ(ventana.PropAEStaticText5->Caption, "T37");
  EXPECT_EQ(ventana.PropAEClientDataSet1->RecordCount(), 1);

  ventana.PropiedadesdelAceroparaArmar1Click();
  EXPECT_TRUE(ventana.PropAPPanel1->Visible);
  EXPECT_EQ(ventana.PropAPLabel3->Caption, "1.1");
  EXPECT_EQ(ventana.PropAPClientDataSet1->RecordCount(), 2);
  ventana.PropAPClientDataSet1->First();
  EXPECT_EQ(ventana.PropAPClientDataSet1->Fields[1].AsString(), "Barras(P)");

  app::TDMGolt1 mensajes;
  app::DMGolt1 = &mensajes;
  ventana.PropAEImage2MouseActivate(*ventana.PropAPImageEC1);
  EXPECT_EQ(mensajes.ImagenActiva, ventana.PropAPImageEC1);
  app::DMGolt1 = nullptr;
}

}  // namespace
