// The configuration of the handbook: GOLT1.CFG, the configuration window's applier (language copy,
// code switches, national-parameter copy, code captions, analysis values, project-file rewrite)
// and the message texts given to the main window by HelpContext and HelpKeyword. Checked against
// the small language fixture of tests/data/idiomas (two languages, two national files), and, with
// the program folder read-only, against the shipped program folder and example project.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_solo_lectura.hpp"
#include "handbook/configuracion.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/configuracion_golt.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "ui/aplicacion.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace fs = std::filesystem;

namespace {

using prueba_app::escribe;
using prueba_app::lee;

// A fresh program folder copied from the language fixture; the main window, the configuration
// window and the messages module in their globals.
class Configuracion : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    programa = copia_programa("idiomas");
    CarpetaPrograma = sistema(programa);
    app::GOLTF1 = &ventana;
    app::ConfigF = &config;
    app::DMGolt1 = &modulo;
  }
  // How many times the message was shown.
  static int veces(const std::string& mensaje) {
    const auto avisos = ui::servicios_registrados().avisos();
    return static_cast<int>(std::count(avisos.begin(), avisos.end(), mensaje));
  }
  // The project "Puente" of raiz/obras, its folder made, as the current project titled `titulo`;
  // its folder.
  fs::path proyecto_puente(const std::string& titulo) const {
    const fs::path carpeta = raiz / "obras" / "Puente";
    fs::create_directories(carpeta);
    app::NombreProyecto = "Puente";
    app::CarpetaProyectoActual = ruta_sistema(carpeta) + "\\";
    app::TituloProyecto = titulo;
    return carpeta;
  }

  fs::path programa;
  app::TGOLTF1 ventana;
  app::TConfigF config;
  app::TDMGolt1 modulo;
};

TEST_F(Configuracion, Golt1CfgDaIdiomaFamiliaYSubentradaConSusValoresPorDefecto) {
  struct Caso {
    const char* texto;  // nullptr: no file
    int idioma, familia, subentrada;
  };
  const Caso casos[] = {
      {nullptr, 0, 0, -1},
      {"[IDIOMA]\r\n0\r\n[NORMA]\r\n0 -1\r\n", 0, 0, -1},
      {"[IDIOMA]\r\n2\r\n", 2, 0, -1},
      {"[NORMA]\r\n1\r\n", 0, 1, -1},
      {"[NORMA]\r\n1 0\r\n[IDIOMA]\r\n3 libre\r\n", 3, 1, 0},
      {"[IDIOMA]\r\nx\r\n[NORMA]\r\nx 3\r\n", 0, 0, 3},
      // the headers must be the whole line
      {" [IDIOMA]\r\n2\r\n[NORMA] \r\n1 1\r\n", 0, 0, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto ? c.texto : "(sin archivo)");
    fs::remove(programa / "GOLT1.CFG");
    if (c.texto) escribe(programa / "GOLT1.CFG", c.texto);
    int idioma = 9, familia = 9, subentrada = 9;
    app::lee_configuracion_golt(idioma, familia, subentrada);
    EXPECT_EQ(idioma, c.idioma);
    EXPECT_EQ(familia, c.familia);
    EXPECT_EQ(subentrada, c.subentrada);
  }
  EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
}

TEST_F(Configuracion, CadaNodoFijaLosIndicadoresCopiaSusParametrosYTitulaLaNormativa) {
  struct Caso {
    int familia, subentrada;
    unsigned char espanol, cte, eae;
    const char* ndp;  // content of NDPs.Txt afterwards
    bool aviso;       // the national file is missing
    const char* titulo1;
    const char* titulo2;
  };
  const char* const viejo = "[NDP]\r\nanterior\r\n";
  const char* const recomendados = "[NDP]\r\nrecomendados\r\n";
  const Caso casos[] = {
      {0, -1, 0, 0, 0, recomendados, false, "Eurocódigos", "- Recommended NDPs"},
      {0, 0, 0, 0, 0, recomendados, false, "Eurocódigos", "- Recommended NDPs"},
      {0, 1, 0, 0, 0, "[NDP]\r\nDeutschland\r\n", false, "Eurocódigos", "- Deutschland"},
      {0, 2, 0, 0, 0, viejo, true, "Eurocódigos", "- Recommended NDPs"},
      {0, 3, 0, 0, 0, viejo, true, "Eurocódigos", "- Recommended NDPs"},
      {0, 4, 0, 0, 0, viejo, true, "Eurocódigos", "- Recommended NDPs"},
      {0, 5, 0, 0, 0, viejo, true, "Eurocódigos", "- Recommended NDPs"},
      {1, -1, 1, 1, 0, viejo, false, "Norma Española", "- EHE + Código Técnico"},
      {1, 0, 1, 1, 0, viejo, false, "Norma Española", "- EHE + Código Técnico"},
      {1, 1, 1, 0, 1, viejo, false, "Norma Española", "- EHE + EAE"},
  };
  const std::string aviso = "No se encontró el archivo de parámetros nacionales";
  int avisos = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.familia) + " " + std::to_string(c.subentrada));
    escribe(programa / "Normas" / "NDPs.Txt", viejo);
    app::CodigoEspanol = app::CodigoCTE = app::CodigoEAE = 7;
    config.SeleccionaNorma(c.familia, c.subentrada);
    config.ToolButton1Click();
    EXPECT_EQ(app::CodigoEspanol, c.espanol);
    EXPECT_EQ(app::CodigoCTE, c.cte);
    EXPECT_EQ(app::CodigoEAE, c.eae);
    EXPECT_EQ(lee(programa / "Normas" / "NDPs.Txt"), c.ndp);
    if (c.aviso) ++avisos;
    EXPECT_EQ(veces(aviso), avisos);
    EXPECT_EQ(ventana.CodeStaticText1->Caption, c.titulo1);
    EXPECT_EQ(ventana.CodeStaticText2->Caption, c.titulo2);
  }

  // Without a recommended file the family copies nothing and says nothing.
  fs::remove(programa / "Normas" / "NDPs-EN_Std.Txt");
  escribe(programa / "Normas" / "NDPs.Txt", viejo);
  config.SeleccionaNorma(0, -1);
  config.ToolButton1Click();
  EXPECT_EQ(lee(programa / "Normas" / "NDPs.Txt"), viejo);
  EXPECT_EQ(veces(aviso), avisos);

  // No node selected: the first one is taken.
  config.TreeView1->Selected = nullptr;
  config.ToolButton1Click();
  EXPECT_EQ(config.TreeView1->Selected, config.TreeView1->Items.GetFirstNode());
}

// Every national annex the configuration offers is shipped in the program folder: choosing it
// copies its file over "NDPs.Txt" without a message and the side panel names it.
TEST_F(Configuracion, CadaAnejoNacionalOfrecidoCargaSuArchivoSinMensaje) {
  const fs::path normas = prueba_app::carpeta_datos() / "Normas";
  fs::remove_all(programa / "Normas");
  fs::copy(normas, programa / "Normas");
  fs::copy(prueba_app::carpeta_datos() / "PropMat", programa / "PropMat",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const char* const archivos[] = {"NDPs-EN_Std.Txt", "NDPs-DE.Txt", "NDPs-ES.Txt",
                                  "NDPs-FR.Txt",     "NDPs-IT.Txt", "NDPs-UK.Txt"};
  const ui::TreeNode* eurocodigos = config.TreeView1->Items.GetFirstNode();
  ASSERT_NE(eurocodigos, nullptr);
  ASSERT_EQ(eurocodigos->Count(), 6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(archivos[i]);
    escribe(programa / "Normas" / "NDPs.Txt", "[NDP]\r\nanterior\r\n");
    config.SeleccionaNorma(0, i);
    config.ToolButton1Click();
    EXPECT_EQ(lee(programa / "Normas" / "NDPs.Txt"), lee(normas / archivos[i]));
    EXPECT_EQ(ventana.CodeStaticText2->Caption, "- " + eurocodigos->Item(i)->Text);
  }
  const std::vector<std::string> avisos = ui::servicios_registrados().avisos();
  EXPECT_TRUE(avisos.empty()) << avisos.front();
}

// The concrete coefficients alpha_cc and alpha_ct come from the national file just chosen, on
// the first apply: switching between two files whose values differ, each click shows its own.
TEST_F(Configuracion, AlfaCcYAlfaCtSonLosDelArchivoNacionalRecienElegido) {
  const auto ndp = [](const char* alfa) {
    return std::string("[1992-1-1:2004 3.1.6]\r\nAlfaCC = ") + alfa + "\r\nAlfaCT = " + alfa +
           "\r\nEOCab\r\n";
  };
  escribe(programa / "Normas" / "NDPs-EN_Std.Txt", ndp("1.00"));
  escribe(programa / "Normas" / "NDPs-DE.Txt", ndp("0.85"));
  escribe(programa / "Normas" / "NDPs.Txt", ndp("0.70"));
  const struct {
    int subentrada;
    double alfa;
  } pasos[] = {{1, 0.85}, {0, 1.00}, {1, 0.85}};
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.subentrada);
    app::AlfaCC = app::AlfaCT = -1.0;
    config.SeleccionaNorma(0, p.subentrada);
    config.ToolButton1Click();
    EXPECT_DOUBLE_EQ(app::AlfaCC, p.alfa);
    EXPECT_DOUBLE_EQ(app::AlfaCT, p.alfa);
  }
}

TEST_F(Configuracion, ElIdiomaElegidoSeCopiaYSeAplicaConSusTextos) {
  config.SeleccionaIdioma(1);
  config.SeleccionaNorma(0, 3);  // "France": no national file
  config.ToolButton1Click();
  EXPECT_EQ(app::ArchivoTextos, CarpetaPrograma + "\\IDIOMAS\\textos.txt");
  EXPECT_EQ(lee(programa / "IDIOMAS" / "textos.txt"), lee(programa / "IDIOMAS" / "textos.eng.txt"));
  EXPECT_EQ(ventana.Caption, "GOLT Handbook (09.12.2009 V 1.0.0.5 Beta)");
  EXPECT_EQ(config.Caption, "Configuration");
  EXPECT_EQ(config.Label1->Caption, "Language");
  EXPECT_EQ(config.TreeView1->Items.todos()[2]->Text, "Germany");
  // The message and the captions are those of the language just applied.
  EXPECT_EQ(ui::servicios_registrados().avisos().back(), "National parameters file not found");
  EXPECT_EQ(ventana.CodeStaticText1->Caption, "Eurocodes");
  EXPECT_EQ(ventana.CodeStaticText2->Caption, "- Recommended NDPs");
  EXPECT_EQ(app::MensajesUniones.Count(), 5);
  EXPECT_EQ(app::MensajesUniones[2], "Apply");

  // Back to Spanish.
  config.SeleccionaIdioma(0);
  config.ToolButton1Click();
  EXPECT_EQ(config.Label1->Caption, "Idioma");
  EXPECT_EQ(app::MensajesUniones[2], "Aplicar");
  EXPECT_EQ(ventana.MainMenu1->Find("IdiomaNorma1")->Caption, "Idioma,Norma");

  // No button chosen: the first language, which the window then shows chosen.
  config.SeleccionaIdioma(1);
  config.ToolButton1Click();
  config.ButtonGroup2->ItemIndex = -1;
  config.ToolButton1Click();
  EXPECT_EQ(config.ButtonGroup2->ItemIndex, 0);
  EXPECT_EQ(lee(programa / "IDIOMAS" / "textos.txt"), lee(programa / "IDIOMAS" / "textos.esp.txt"));
}

// A bar length the project file keeps with more than two decimals is shown as kept, so that
// applying the configuration untouched writes it back the same (not 0.13 for 0.125).
TEST_F(Configuracion, LaLongitudDeBarrasSeMuestraYSeGuardaComoLaGuardaElProyecto) {
  const fs::path carpeta = proyecto_puente("Puente");
  app::ProyectoAbierto = 1;
  for (const auto& [longitud, texto] : {std::pair{0.125, "0.125"}, {2.5, "2.50"}}) {
    SCOPED_TRACE(texto);
    config.MuestraValoresAnalisis(longitud, 30, 60);
    EXPECT_EQ(config.LabeledEdit1->Text, texto);
    config.ToolButton1Click();
    EXPECT_DOUBLE_EQ(app::LongitudBarrasAnalisis, longitud);
    EXPECT_NE(lee(carpeta / "Puente.GOLT").find(std::string("\r\n") + texto + "\r\n30\r\n60\r\n"),
              std::string::npos);
  }
}

TEST_F(Configuracion, ConProyectoAbiertoReescribeElArchivoConElTituloYLosValores) {
  const fs::path carpeta = proyecto_puente("Puente: tramo 2");
  // The status bar says something else; the title is the project's.
  ventana.StatusBar1->Panels[0].Text = "Proyecto: otro";

  struct Caso {
    int familia, subentrada, idioma;
    const char* longitud;
    const char* nm;
    const char* mc;
    const char* esperado;
  };
  const Caso casos[] = {
      {1, 1, 1, "2.5", "30", "60", "[NORMA]\r\n1 1\r\n\r\n[AN\xC1LISIS]\r\n2.50\r\n30\r\n60\r\n"},
      {0, -1, 0, "1", " 45 ", "75",
       "[NORMA]\r\n0  -1\r\n\r\n[AN\xC1LISIS]\r\n1.00\r\n45\r\n75\r\n"},
  };
  app::ProyectoAbierto = 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.longitud);
    config.SeleccionaNorma(c.familia, c.subentrada);
    config.SeleccionaIdioma(c.idioma);
    config.LabeledEdit1->Text = c.longitud;
    config.LabeledEdit2->Text = c.nm;
    config.LabeledEdit3->Text = c.mc;
    config.ToolButton1Click();
    EXPECT_EQ(lee(carpeta / "Puente.GOLT"), "GOLT\r\n\r\n\r\n[TITULO]\r\nPuente: tramo 2\r\n\r\n"
                                            "[IDIOMA]\r\n" +
                                                std::to_string(c.idioma) + "\r\n\r\n" +
                                                c.esperado);
  }
  EXPECT_DOUBLE_EQ(app::LongitudBarrasAnalisis, 1.0);
  EXPECT_EQ(app::PuntosDiagramaNM, 45);
  EXPECT_EQ(app::PuntosDiagramaMCurvatura, 75);

  // A value that is not one the project file keeps is refused by its label before anything is
  // applied: the project file, the active language and the values stay.
  const std::string proyecto = lee(carpeta / "Puente.GOLT");
  config.SeleccionaIdioma(1);
  const auto etiqueta = [](const ui::LabeledEdit* e) { return e->EditLabel.Caption; };
  const prueba_campos::CampoTecleado longitud{etiqueta(config.LabeledEdit1),
                                              "un número entre 0.01 y 100",
                                              "un número entre 0.01 y 100"};
  const prueba_campos::CampoTecleado nm =
      prueba_campos::entero_de(etiqueta(config.LabeledEdit2), 0, 10000);
  const prueba_campos::CampoTecleado mc =
      prueba_campos::entero_de(etiqueta(config.LabeledEdit3), 0, 10000);
  for (const auto& [edit, campo] : {std::pair{config.LabeledEdit1, longitud},
                                    {config.LabeledEdit2, nm}, {config.LabeledEdit3, mc}})
    prueba_campos::comprueba_deslices(
        ui::servicios_registrados(), *edit, campo,
        [&] {
          config.ToolButton1->Click();
          EXPECT_EQ(lee(carpeta / "Puente.GOLT"), proyecto);
          EXPECT_EQ(app::PuntosDiagramaNM, 45);
          EXPECT_DOUBLE_EQ(app::LongitudBarrasAnalisis, 1.0);
        },
        edit == config.LabeledEdit1
            ? std::vector<std::pair<std::string, std::string>>{{"0.005", prueba_campos::rechazo(
                                                                             campo.campo, "0.005",
                                                                             campo.admite)}}
            : std::vector<std::pair<std::string, std::string>>{
                  {"10001", prueba_campos::rechazo(campo.campo, "10001", campo.admite)},
                  {"2.5", prueba_campos::rechazo(campo.campo, "2.5", campo.admite)}});

  // No project open: nothing is written.
  app::ProyectoAbierto = 0;
  fs::remove(carpeta / "Puente.GOLT");
  config.ToolButton1Click();
  EXPECT_FALSE(fs::exists(carpeta / "Puente.GOLT"));
}

TEST_F(Configuracion, LaVentanaPrincipalTomaLosMensajesPorHelpContextYHelpKeyword) {
  auto* casilla = ventana.crea<ui::CheckBox>("CheckBoxPrueba", ventana.Panel2, 0, 0, 50, 17);
  casilla->HelpContext = 4;
  ventana.ToolButton41->HelpContext = 2;
  ventana.ToolButton41->HelpKeyword = "3";
  ventana.ImageLogo2->HelpKeyword = "1";
  ventana.ImageLogo2->HelpContext = 2;  // images take no caption
  ventana.GroupBox1->HelpContext = 1;   // nor group boxes
  ventana.MainMenu1->Find("Ayuda1")->HelpContext = 4;
  ventana.x1->HelpContext = 1;  // items of the popup menus too

  config.ToolButton1Click();
  EXPECT_EQ(ventana.ToolButton41->Caption, "Aplicar");
  EXPECT_EQ(ventana.ToolButton41->Hint, "Pista del botón¬¬segunda línea");
  EXPECT_EQ(casilla->Caption, "Ayuda");
  EXPECT_EQ(ventana.ImageLogo2->Hint, "Cerrar");
  EXPECT_EQ(ventana.ImageLogo2->Caption, "");
  EXPECT_EQ(ventana.GroupBox1->Caption, " Informe ");
  EXPECT_EQ(ventana.MainMenu1->Find("Ayuda1")->Caption, "Ayuda");
  EXPECT_EQ(ventana.x1->Caption, "Cerrar");
  // Shown with its line break.
  EXPECT_EQ(app::mensaje_uniones(3), "Pista del botón\nsegunda línea");

  // A keyword that is no number ends the request.
  ventana.ToolButton4->HelpKeyword = "x";
  EXPECT_THROW(ventana.AplicaIdioma(), ErrorConversion);
}

TEST_F(Configuracion, ElMenuIdiomaNormaMuestraLaVentanaSinEsperar) {
  EXPECT_FALSE(config.Visible);
  ventana.IdiomaNorma1->Click();
  EXPECT_TRUE(config.Visible);
}

// Applying another language or national annex with the program folder read-only, as a
// system-wide install keeps it: the shipped program folder and the example project
// (data/ejemplos/prontuario, Spanish and the recommended values), the program started, the project
// opened from its menu, the choice applied and the project opened again, all as a user the program
// folder refuses. Checked against what the user sees (the messages, the language button and the
// code captions) and the project file's lines.
class ConfiguracionSoloLectura : public PruebaEjemploProntuario {
 protected:
  // The messages `paso` shows, then the language button with the window's "Idioma" label, the
  // code captions of the main window, and the project file's language and code lines.
  std::vector<std::string> tras(const std::function<void()>& paso) const {
    ui::servicios_registrados().limpia();
    ui::despacha(paso);
    std::vector<std::string> r = mensajes_mostrados();
    const app::TConfigF& c = *app::ConfigF;
    r.push_back("idioma " + std::to_string(c.ButtonGroup2->ItemIndex) + " " + c.Label1->Caption);
    r.push_back("normativa " + app::GOLTF1->CodeStaticText1->Caption + " " +
                app::GOLTF1->CodeStaticText2->Caption);
    const std::vector<std::string> lineas = lineas_host(obra / "Nave.GOLT");
    for (const char* bloque : {"[IDIOMA]", "[NORMA]"}) {
      const auto b = std::find(lineas.begin(), lineas.end(), bloque);
      r.push_back(std::string(bloque) + " " + (b != lineas.end() && b + 1 != lineas.end() ? *(b + 1) : "?"));
    }
    return r;
  }
  // "Proyecto" > "Abrir Proyecto" on the example.
  void abre_nave() const {
    ui::servicios_registrados().archivos.push_back(sistema(obra / "Nave.GOLT"));
    app::GOLTF1->AbrirProyecto1->Click();
  }
};

TEST_F(ConfiguracionSoloLectura, UnaEleccionQueLaCarpetaRechazaNoSeGuardaYNoSeRepite) {
  struct Caso {
    const char* eleccion;
    std::function<void(app::TConfigF&)> elige;
    fs::path activo;  // the active file that cannot be written
  };
  const Caso casos[] = {
      {"inglés", [](app::TConfigF& c) { c.SeleccionaIdioma(1); },
       programa / "IDIOMAS" / "textos.txt"},
      {"anejo alemán", [](app::TConfigF& c) { c.SeleccionaNorma(0, 1); },
       programa / "Normas" / "NDPs.Txt"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.eleccion);
    fs::copy_file(prueba_app::carpeta_datos() / "ejemplos" / "prontuario" / "Nave.GOLT",
                  obra / "Nave.GOLT", fs::copy_options::overwrite_existing);
    abre_a_todos(obra);
    const std::optional<std::vector<std::string>> vistos =
        textos_con_carpeta_de_solo_lectura(programa, [&] {
          std::vector<std::string> r = tras([this] { abre_nave(); });
          for (const std::string& t : tras([&] {
                 c.elige(*app::ConfigF);
                 app::ConfigF->ToolButton1->Click();
               }))
            r.push_back(t);
          for (const std::string& t : tras([this] { abre_nave(); })) r.push_back(t);
          return r;
        });
    if (!vistos)
      GTEST_SKIP() << "no se pudo aplicar la configuración como un usuario sin permiso de "
                      "escritura en la carpeta del programa";
    // Spanish and the recommended values, as the install has them, before and after; the
    // refusal is told once, when the choice is applied.
    const std::vector<std::string> en_vigor = {
        "idioma 0 Idioma", "normativa Eurocódigos - Parámetros recomendados", "[IDIOMA] 0"};
    std::vector<std::string> esperado = en_vigor;
    esperado.push_back("[NORMA] 0 -1");
    esperado.push_back("mensaje: Error numero 5 (acceso denegado) en la creación del fichero " +
                       c.activo.string());
    for (int vez = 0; vez < 2; ++vez) {
      esperado.insert(esperado.end(), en_vigor.begin(), en_vigor.end());
      esperado.push_back("[NORMA] 0  -1");
    }
    EXPECT_EQ(*vistos, esperado);
  }
}

}  // namespace
