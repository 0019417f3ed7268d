// Opening, saving and listing sections in the main window, driven headlessly: the active section
// opened from a project's "Secciones" folder (materials, "Ver Sección", the compactness file kept
// to one block), the generic section saved with the overwrite question, "Visualizar" of a
// profile's shear-area variant, the section lists and offers, the bar-group assignment per frame
// type, the shear-area variant, the section manager's name filter and name reader, and the page
// sent to the report. The project is built from the program folder's default section SEC0 (a
// one-part rolled steel profile) and sections written here; the section pages' form routines are
// replaced by recorders.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/cajon_mixto_param.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "handbook/ventanas/secciones/enlaces_secciones.hpp"
#include "handbook/ventanas/secciones/secciones_golt.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "handbook/ventanas/tests/ayuda_secciones.hpp"
#include "report/ventanas/arbol_memoria.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/seccion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/dbgrid.hpp"
#include "ui/lienzo.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace fs = std::filesystem;

namespace {

using Textos = std::vector<std::string>;
using prueba_app::dialogos;

ui::ServiciosRegistrados& servicios() { return ui::servicios_registrados(); }

// The main window over a project raiz/obra: "Secciones" with SEC0 (its "-V" variant in
// "Auxiliar"), "Materiales" with the program folder's laws; the three section objects; interface
// texts "T0" …; the form routines of the section pages recorded.
class SeccionesGolt : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    app::reinicia_secciones_golt();
    CarpetaPrograma = sistema(prueba_app::carpeta_datos());
    obra = raiz / "obra";
    secciones = obra / "Secciones";
    fs::create_directories(secciones / "Auxiliar");
    const fs::path datos = prueba_app::carpeta_datos();
    fs::copy_file(datos / "Secciones" / "SEC0.SEC", secciones / "SEC0.SEC");
    fs::copy_file(datos / "Secciones" / "SEC0-V.SEC", secciones / "Auxiliar" / "SEC0-V.SEC");
    materiales = prueba_app::copia_leyes(obra / "Materiales");
    app::CarpetaProyectoActual = sistema(obra) + "\\";
    prueba_app::textos_numerados(300, "T");
    app::SeccionPrincipal = new TSeccion;
    app::SeccionGenerica = new TSeccion;
    app::SeccionParametrica = new TSeccion;
    app::EnlacesPaginasSeccion& e = app::enlaces_paginas_seccion();
    e.CargaDatosFormularioParte = [this](TSeccion& s, int parte, bool, bool ver) {
      formularios.push_back(s.datos.nombre + ":" + std::to_string(parte) + (ver ? ":ver" : ""));
    };
    e.LlenaTablaPropiedades = [this](TSeccion& s, ui::DataSet&, bool, bool) {
      propiedades.push_back(s.datos.nombre);
    };
    e.CheckInput1Click = [this] { ++partes_guardadas; };
  }
  void TearDown() override {
    app::enlaces_paginas_seccion() = {};
    app::reinicia_secciones_golt();
    PruebaApp::TearDown();
  }

  // Answers the next open dialog with the file `archivo` (host path), or cancels it.
  void elige(const fs::path& archivo) { servicios().archivos.push_back(sistema(archivo)); }
  void cancela() { servicios().archivos.push_back(std::nullopt); }

  // SeccionPrincipal read from a section file of the project (centred, plate laws adapted).
  static void lee(TSeccion& s, const std::string& archivo, const fs::path& carpeta) {
    s.carpeta_seccion = sistema(carpeta) + "\\";
    s.nombre_archivo = archivo;
    s.materiales.carpeta = app::CarpetaProyectoActual + "Materiales\\";
    s.LeeArchivoSec(true, "", false, true);
  }

  // Writes SEC0 under a new name into `carpeta`: with `partes` copies of its part, and, with
  // `chapa`, the first part a slender thin plate.
  void escribe_variante(const std::string& nombre, int partes, bool chapa,
                        const fs::path& carpeta) {
    TSeccion s;
    lee(s, "SEC0.SEC", secciones);
    for (int i = 2; i <= partes; ++i) {
      TSeccion otra;
      lee(otra, "SEC0.SEC", secciones);
      s.AnadeSeccion(otra);
    }
    if (chapa) {
      s.datos.partes[1].es_chapa = true;
      s.datos.partes[1].chapa_compacta = false;
    }
    s.datos.nombre = nombre;
    s.carpeta_seccion = sistema(carpeta) + "\\";
    s.EscribeSeccionGolt(false, false);
  }

  std::string compacidad() const {
    return prueba_app::lee(obra / "Secciones" / "Auxiliar" / "COMPACIDAD.ACT");
  }

  app::TGOLTF1 ventana;
  fs::path obra, secciones;
  Textos formularios, propiedades;
  int partes_guardadas = 0;
  int materiales = 0;  // material files of the project
};

// ------------------------------------------------------------------------------------------------
// Opening

TEST_F(SeccionesGolt, AbrirHaceActivaLaSeccionYLaMuestraEnVerSeccion) {
  elige(secciones / "SEC0.SEC");
  ventana.Abrir1Click();

  const TSeccion& s = *app::SeccionPrincipal;
  EXPECT_TRUE(app::SeccionCargada);
  EXPECT_EQ(s.datos.nombre, "SEC0");
  EXPECT_EQ(s.datos.num_partes, 1);
  EXPECT_EQ(s.carpeta_seccion, sistema(secciones) + "\\");
  EXPECT_EQ(s.nombre_archivo, "SEC0.SEC");
  EXPECT_EQ(s.materiales.carpeta, app::CarpetaProyectoActual + "Materiales\\");
  EXPECT_EQ(CarpetaProyecto, app::CarpetaProyectoActual);
  EXPECT_EQ(app::ParteActual, 1);
  EXPECT_EQ(formularios, Textos{"SEC0:1:ver"});
  EXPECT_EQ(propiedades, Textos{"SEC0"});

  // The page, its controls and the panel of the active section.
  EXPECT_TRUE(ventana.VerSec1->TabVisible);
  EXPECT_EQ(ventana.PageControl1->ActivePage(), ventana.VerSec1);
  EXPECT_EQ(ventana.VerSec1->ImageIndex, app::TGOLTF1::IMAGEN_PESTANA_MARCADA);
  EXPECT_EQ(ventana.LabeledEditVerSec3->Text, "SEC0");
  EXPECT_FALSE(ventana.ParteSiguienteVerSec1->Enabled);  // one part: nowhere to step
  EXPECT_FALSE(ventana.ParteAnteriorVerSec1->Enabled);
  EXPECT_EQ(ventana.ComboBoxExVerSec1->Items.Count(), materiales);
  EXPECT_FALSE(ventana.RadioGroupVerSec1->Enabled);
  EXPECT_FALSE(ventana.ComboBoxExVerSec1->Enabled);
  EXPECT_FALSE(ventana.LabeledEditVerSecGrp1->Enabled);
  EXPECT_EQ(ventana.DBGridVerSec2->Height, 96);
  EXPECT_EQ(ventana.LabeledEditGrp1->Text, "1");
  EXPECT_EQ(ventana.StaticTextSeccionActiva1->Caption, "Sección Activa: SEC0");
  EXPECT_FALSE(ventana.ImageSeccionActiva1->Picture.Empty());
  EXPECT_TRUE(ventana.Panel8->Visible);
  EXPECT_EQ(ventana.ToolButton41->ImageIndex, 519);
  EXPECT_EQ(app::ReconstruirTablaChapas, 1);
  EXPECT_TRUE(ventana.ELU1->Enabled);          // a section enables the checks
  EXPECT_TRUE(ventana.DiagramaM1r1->Enabled);  // and the moment-curvature diagram
}

TEST_F(SeccionesGolt, UnaSeccionDeVariasPartesPermiteAvanzarYFueraDeSeccionesTomaSusMateriales) {
  // A folder of 9 letters: dropping 10 characters from "<obra>\Guardadas\" leaves "<obra>\".
  fs::create_directories(obra / "Guardadas");
  escribe_variante("DOS", 2, false, obra / "Guardadas");
  elige(obra / "Guardadas" / "DOS.SEC");
  ventana.Abrir1Click();

  EXPECT_EQ(app::SeccionPrincipal->materiales.carpeta, app::CarpetaProyectoActual + "Materiales\\");
  EXPECT_EQ(app::SeccionPrincipal->datos.num_partes, 2);
  EXPECT_TRUE(ventana.ParteSiguienteVerSec1->Enabled);
  EXPECT_FALSE(ventana.ParteAnteriorVerSec1->Enabled);
}

TEST_F(SeccionesGolt, ElArchivoDeCompacidadGuardaSoloElBloqueDeLaSeccionActiva) {
  escribe_variante("CHAPA", 2, true, secciones);

  // A slender plate and a compact part.
  elige(secciones / "CHAPA.SEC");
  ventana.Abrir1Click();
  EXPECT_EQ(compacidad(), "[COMPACIDAD]\r\n    1 B\r\n    2 C\r\n");

  // A rolled profile replaces the block with its shear-area variant's, whose five plates the
  // checks classify (the profile itself is one part that is no plate).
  elige(secciones / "SEC0.SEC");
  ventana.Abrir1Click();
  const std::string variante =
      "[COMPACIDAD]\r\n    1 B\r\n    2 B\r\n    3 B\r\n    4 B\r\n    5 B\r\n";
  EXPECT_EQ(compacidad(), variante);

  // A cancelled open leaves the active section and writes its block again, once.
  cancela();
  ventana.Abrir1Click();
  EXPECT_EQ(app::SeccionPrincipal->datos.nombre, "SEC0");
  EXPECT_EQ(compacidad(), variante);
  EXPECT_EQ(formularios.size(), 2u);  // nothing shown for the cancel

  // The reader finds the active section's choices.
  TSeccion leida;
  lee(leida, "CHAPA.SEC", secciones);
  leida.datos.partes[1].chapa_compacta = true;
  fija_carpeta_actual(app::CarpetaProyectoActual);
  leida.LeeCompacidad("SECCIONES\\AUXILIAR\\COMPACIDAD.ACT");
  EXPECT_FALSE(leida.datos.partes[1].chapa_compacta);
}

TEST_F(SeccionesGolt, ElBotonDeVerSeccionAbreComoElMenu) {
  elige(secciones / "SEC0.SEC");
  ventana.AbreSeccionVerSec1->Click();
  EXPECT_TRUE(app::SeccionCargada);
  EXPECT_EQ(servicios().de_clase(ui::ClasePedido::Abrir).at(0).archivo.nombre, "*.sec");
}

// ------------------------------------------------------------------------------------------------
// Saving

class GrabaSeccion : public SeccionesGolt {
 protected:
  void SetUp() override {
    SeccionesGolt::SetUp();
    lee(*app::SeccionGenerica, "SEC0.SEC", secciones);
    ventana.CheckInput1->Enabled = false;
  }
  fs::path archivo(const std::string& nombre) const { return secciones / (nombre + ".SEC"); }
};

TEST_F(GrabaSeccion, GrabaLaSeccionGenericaConSuNombreYRefrescaLasListas) {
  ventana.LabeledEdit4->Text = "NUEVA";
  ventana.GrabaSec1Click();

  ASSERT_TRUE(fs::exists(archivo("NUEVA")));
  EXPECT_EQ(app::SeccionGenerica->datos.tipo, "GEN");
  EXPECT_EQ(app::SeccionGenerica->datos.nombre, "NUEVA");
  EXPECT_EQ(app::SeccionGenerica->nombre_archivo, "NUEVA.SEC");
  EXPECT_EQ(dialogos(), Textos{"T60 NUEVA T61"});
  EXPECT_EQ(partes_guardadas, 0);
  EXPECT_EQ(ventana.ListaSeccionesProyecto.Count(), 2);
  EXPECT_EQ(ventana.ListaSeccionesProyecto.IndexOf("NUEVA"), 0);

  // Read back: the written section is the generic one.
  TSeccion leida;
  lee(leida, "NUEVA.SEC", secciones);
  EXPECT_EQ(leida.datos.tipo, "GEN");
  EXPECT_EQ(leida.datos.num_partes, 1);
}

TEST_F(GrabaSeccion, UnArchivoQueExisteSeSustituyeSoloConSi) {
  ventana.LabeledEdit4->Text = "SEC0";
  const std::string antes = prueba_app::lee(archivo("SEC0"));
  for (int respuesta : {ui::mrNo, ui::mrCancel}) {
    servicios().limpia();
    servicios().respuestas.push_back(respuesta);
    ventana.GrabaSec1Click();
    EXPECT_EQ(prueba_app::lee(archivo("SEC0")), antes);
    EXPECT_EQ(dialogos(), Textos{"T72SEC0.SECT73"});
    EXPECT_EQ(servicios().de_clase(ui::ClasePedido::DialogoMensaje).at(0).botones,
              ui::mbYesNoCancel);
  }

  servicios().limpia();
  servicios().respuestas.push_back(ui::mrYes);
  ventana.GrabaSec1Click();
  EXPECT_NE(prueba_app::lee(archivo("SEC0")), antes);
  EXPECT_EQ(dialogos(), (Textos{"T72SEC0.SECT73", "T60 SEC0 T61"}));
}

// The host finds a file whatever the case of its name: the question names the file it replaces
// as it is spelt on disk, and Yes replaces that file, with no second one beside it.
TEST_F(GrabaSeccion, LaPreguntaNombraElArchivoComoEstaEnElDiscoYSiLoSustituye) {
  fs::copy_file(secciones / "SEC0.SEC", secciones / "Armada.sec");
  const std::string antes = prueba_app::lee(secciones / "Armada.sec");
  ventana.LabeledEdit4->Text = "Armada";
  servicios().respuestas.push_back(ui::mrNo);
  ventana.GrabaSec1Click();
  EXPECT_EQ(dialogos(), Textos{"T72Armada.secT73"});
  EXPECT_EQ(prueba_app::lee(secciones / "Armada.sec"), antes);

  servicios().limpia();
  servicios().respuestas.push_back(ui::mrYes);
  ventana.GrabaSec1Click();
  EXPECT_EQ(dialogos(), (Textos{"T72Armada.secT73", "T60 Armada T61"}));
  std::vector<std::string> archivos;
  for (const fs::directory_entry& e : fs::directory_iterator(secciones))
    if (e.is_regular_file()) archivos.push_back(e.path().filename().string());
  std::sort(archivos.begin(), archivos.end());
  EXPECT_EQ(archivos, (Textos{"Armada.sec", "SEC0.SEC"}));
  TSeccion leida;
  lee(leida, "Armada.sec", secciones);
  EXPECT_EQ(leida.datos.nombre, "Armada");
  EXPECT_EQ(leida.datos.tipo, "GEN");
}

TEST_F(GrabaSeccion, SinNombreOConLaParteFallidaNoSeEscribeNada) {
  ventana.LabeledEdit4->Text = "";
  ventana.GrabaSec1Click();
  EXPECT_EQ(dialogos(), Textos{"T8"});
  EXPECT_EQ(servicios().de_clase(ui::ClasePedido::DialogoMensaje).at(0).tipo,
            ui::TipoMensaje::mtError);

  // A part that failed to store: nothing written, nothing said, the lists refreshed anyway.
  servicios().limpia();
  app::ErrorCargaParte = true;
  ventana.LabeledEdit4->Text = "OTRA";
  ventana.GrabaSec1Click();
  EXPECT_FALSE(fs::exists(archivo("OTRA")));
  EXPECT_TRUE(dialogos().empty());
  EXPECT_EQ(ventana.ListaSeccionesProyecto.Count(), 1);

  // A pending part is stored first.
  app::ErrorCargaParte = false;
  ventana.CheckInput1->Enabled = true;
  ventana.GrabaSec1Click();
  EXPECT_EQ(partes_guardadas, 1);
  EXPECT_TRUE(fs::exists(archivo("OTRA")));
}

// ------------------------------------------------------------------------------------------------
// Lists and offers

TEST_F(SeccionesGolt, LaListaDeSeccionesDejaFueraLasDeTrabajo) {
  for (const char* n : {"PLDEFOR.SEC", "PTENSION_3.SEC", "X-Provisional.SEC", "B.sec"})
    prueba_app::escribe(secciones / n, "");
  ventana.ActualizaListaDeSecciones();
  ASSERT_EQ(ventana.ListaSeccionesProyecto.Count(), 2);
  EXPECT_EQ(ventana.ListaSeccionesProyecto[0], "B");
  EXPECT_EQ(ventana.ListaSeccionesProyecto[1], "SEC0");
}

TEST_F(SeccionesGolt, UnNombreSeOfreceALosPorticosSinRepetir) {
  ui::ComboBoxEx pilares, dinteles;
  ui::DBGrid rejilla;
  for (int i = 0; i < 5; ++i) rejilla.Columns.Add();
  ventana.ComboBoxExSecs1 = &pilares;
  ventana.ComboBoxExSecs2 = &dinteles;
  ventana.DBGridGeom1 = &rejilla;
  pilares.Items.Add("HEB200");

  ventana.ActualizaSeccionesDisponibles("IPE300");
  ventana.ActualizaSeccionesDisponibles("HEB");     // an item already contains it
  ventana.ActualizaSeccionesDisponibles("IPE300");  // already there
  EXPECT_EQ(pilares.Items.Count(), 2);
  EXPECT_EQ(pilares.Items[1], "IPE300");
  EXPECT_EQ(dinteles.Items.Count(), 2);  // HEB was new here
  EXPECT_EQ(rejilla.Columns[3].PickList.Count(), 2);
  EXPECT_EQ(rejilla.Columns[3].PickList[0], "IPE300");
  EXPECT_EQ(rejilla.Columns[2].PickList.Count(), 0);
}

// The frame geometry table with groups 1 to 4, every section "-".
class GruposPortico : public SeccionesGolt {
 protected:
  void SetUp() override {
    SeccionesGolt::SetUp();
    prueba_app::abre_tabla(geometria, {{"GrupoBarras", ui::TipoCampo::ftInteger},
                                       {"Inc. X [m]"},
                                       {"Inc. Z [m]"},
                                       {"Seccion", ui::TipoCampo::ftString, 50},
                                       {"EI [kNm2]"}});
    for (int g = 1; g <= 4; ++g) {
      geometria.Append();
      geometria.FieldByName("GrupoBarras").SetAsInteger(g);
      geometria.FieldByName("Seccion").SetAsString("-");
      geometria.Post();
    }
    ventana.ClientDataSetGeom1 = &geometria;
  }
  ui::DataSet geometria;
};

TEST_F(GruposPortico, LaSeccionVaALosPilaresOALosDintelesSegunElTipo) {
  struct Caso {
    int tipo;
    char letra;
    std::string secciones;  // groups 1 to 4
  };
  const Caso casos[] = {
      {0, 'P', "S|-|-|-"}, {1, 'd', "-|S|S|S"}, {2, 'P', "S|-|S|-"},
      {5, 'D', "-|S|-|S"}, {7, 'p', "S|-|-|S"}, {7, 'D', "-|S|S|-"},
      {6, 'P', "-|-|-|-"}, {9, 'D', "S|S|S|S"}, {2, 'X', "-|-|-|-"},
  };
  ui::Edit texto;
  texto.Text = "  S ";
  for (const Caso& c : casos) {
    for (geometria.First(); !geometria.Eof(); geometria.Next()) {
      geometria.Edit();
      geometria.FieldByName("Seccion").SetAsString("-");
      geometria.Post();
    }
    ventana.TipoPortico = c.tipo;
    ventana.AsignaSeccionesGrupos(texto, c.letra);
    std::vector<std::string> leidas;
    ventana.LeeSecciones(leidas);
    std::string r;
    for (const std::string& s : leidas) r += (r.empty() ? "" : "|") + s;
    EXPECT_EQ(r, c.secciones) << "tipo " << c.tipo << " letra " << c.letra;
  }

  // A combo's text serves the same; an empty table reads no section.
  ui::ComboBoxEx combo;
  combo.Text = "HEB200";
  ventana.TipoPortico = 0;
  ventana.AsignaSeccionesGrupos(combo, 'P');
  geometria.First();
  EXPECT_EQ(geometria.FieldByName("Seccion").AsString(), "HEB200");
  geometria.EmptyDataSet();
  std::vector<std::string> leidas{"resto"};
  ventana.LeeSecciones(leidas);
  EXPECT_TRUE(leidas.empty());
}

// ------------------------------------------------------------------------------------------------
// Shear-area variant

TEST_F(SeccionesGolt, ElPerfilPasaASuVarianteDeCortanteUnaSolaVez) {
  lee(*app::SeccionPrincipal, "SEC0.SEC", secciones);
  int calculos = 0;
  app::calculo_general_elu() = [&] { ++calculos; };

  ventana.DividePerfilesMetalicos();
  TSeccion& s = *app::SeccionPrincipal;
  EXPECT_EQ(s.datos.nombre, "SEC0-V");
  EXPECT_EQ(s.nombre_archivo, "SEC0-V.SEC");
  EXPECT_EQ(app::ReconstruirTablaChapas, 1);
  EXPECT_EQ(calculos, 1);
  EXPECT_GT(s.datos.num_partes, 1);  // the plate section of the variant

  app::ReconstruirTablaChapas = 0;
  ventana.DividePerfilesMetalicos();
  EXPECT_EQ(s.datos.nombre, "SEC0-V");
  EXPECT_EQ(s.nombre_archivo, "SEC0-V.SEC");
  EXPECT_EQ(app::ReconstruirTablaChapas, 0);
  EXPECT_EQ(calculos, 2);

  // Without the limit-state frame the request ends with its message.
  app::calculo_general_elu() = nullptr;
  EXPECT_THROW(ventana.DividePerfilesMetalicos(), Detencion);
}

// ------------------------------------------------------------------------------------------------
// Section manager

TEST(NombresSecciones, ElFiltroPideUnaXSeguidaDeDosGuiones) {
  const std::pair<const char*, bool> casos[] = {
      {"R30x50-4_2-16.SEC", true},
      {"PreR25x40-2_3-12.SEC", true},
      {"x--", true},
      {"SEC0.SEC", false},
      {"R30x50-4.SEC", false},
      {"-x-", false},
      {"x-", false},
      {"Ax-B-", true},
  };
  for (const auto& [nombre, pasa] : casos)
    EXPECT_EQ(app::filtra_nombre_seccion(nombre, "x/-/-"), pasa) << nombre;
}

TEST(NombresSecciones, ElNombreDaLasMedidasDeLaSeccionRectangular) {
  struct Caso {
    const char* nombre;
    double ancho, canto, diametro;
    int nb_ancho, nb_canto;
  };
  const Caso casos[] = {
      {"R30x50-4_2-16.SEC", 30, 50, 16, 4, 2},
      {"PreR25.5x40-2_3-12.SEC", 25.5, 40, 12, 2, 3},
      {"SEC0.SEC", 0, -1000, -1000, -1000, -1000},
      {"Rax50-4_b-16.SEC", 0, 50, 16, 4, -1000},
  };
  for (const Caso& c : casos) {
    const app::NombreSeccionRectangular m = app::lee_nombre_seccion_rectangular(c.nombre);
    EXPECT_DOUBLE_EQ(m.ancho, c.ancho) << c.nombre;
    EXPECT_DOUBLE_EQ(m.canto, c.canto) << c.nombre;
    EXPECT_DOUBLE_EQ(m.diametro, c.diametro) << c.nombre;
    EXPECT_EQ(m.barras_ancho, c.nb_ancho) << c.nombre;
    EXPECT_EQ(m.barras_canto, c.nb_canto) << c.nombre;
  }
}

TEST_F(SeccionesGolt, ElGestorListaLasSeccionesRectangularesGeneradas) {
  for (const char* n : {"R30x50-4_2-16.SEC", "PreR25x40-2_3-12.SEC", "Otra.SEC"})
    prueba_app::escribe(secciones / n, "");
  ventana.ClientDataSetSecs->Append();
  ventana.ClientDataSetSecs->FieldByName("Nombre Seccion").SetAsString("vieja");
  ventana.ClientDataSetSecs->Post();

  ventana.ToolButton9->Click();
  EXPECT_EQ(ventana.ClientDataSetSecs->RecNo(), 1);
  EXPECT_EQ(prueba_app::filas(*ventana.ClientDataSetSecs),
            (Textos{"PreR25x40-2_3-12|Rec2|25|40|12|2|3", "R30x50-4_2-16|Rec2|30|50|16|4|2"}));
  EXPECT_EQ(ventana.DBGridSecs->Columns[4].Title.Caption, "Diámetro");
  EXPECT_FALSE(ventana.LabeledEditSeparadores1->Visible);
}

// The manager's number columns take, typed, what a rectangle's sizes allow: its width and depth
// above 0 [cm] (a 30 m wall included), its bars' diameter [mm] and counts from 0; the rest is
// refused naming the cell by its column's title, the record keeping its value.
TEST_F(SeccionesGolt, LasMedidasTecleadasEnElGestorTomanSuRango) {
  prueba_app::escribe(secciones / "R30x50-4_2-16.SEC", "");
  ventana.ToolButton9->Click();
  ui::DBGrid& g = *ventana.DBGridSecs;
  ui::DataSet& t = *ventana.ClientDataSetSecs;
  ui::ServiciosRegistrados& registro = ui::servicios_registrados();
  const std::string tamano = "un número mayor que 0";
  const std::string diametro = "un número mayor o igual que 0";
  const std::string barras = "un número entero mayor o igual que 0";
  using prueba_campos::rechazo;
  const struct {
    int columna;
    const char* texto;
    std::string aviso;  // "" when taken
  } casos[] = {
      {2, "0.5", ""},
      {2, "3000", ""},
      {2, "0", rechazo("Ancho, fila 1", "0", tamano)},
      {3, "-50", rechazo("Canto, fila 1", "-50", tamano)},
      {4, "0", ""},
      {4, "-16", rechazo("Diámetro, fila 1", "-16", diametro)},
      {5, "0", ""},
      {5, "-1", rechazo("nº barras ancho, fila 1", "-1", barras)},
      {6, "2.5", rechazo("nº barras canto, fila 1", "2.5", barras)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.columna) + " = " + c.texto);
    const std::string campo = g.Columns[c.columna].FieldName;
    const std::string antes = t.FieldByName(campo).AsString();
    registro.limpia();
    ui::despacha([&] {
      g.escribe_celda(0, c.columna, c.texto);
      g.confirma();
    });
    if (c.aviso.empty()) {
      EXPECT_EQ(registro.avisos(), Textos{});
      EXPECT_EQ(t.FieldByName(campo).AsString(), c.texto);
    } else {
      EXPECT_EQ(registro.avisos(), Textos{c.aviso});
      EXPECT_EQ(t.FieldByName(campo).AsString(), antes);
    }
  }
}

// ------------------------------------------------------------------------------------------------
// Report, "Visualizar" and the menu

TEST_F(SeccionesGolt, VerSeccionPasaAlInformeSuDibujoYSusPropiedades) {
  app::GOLTF1 = &ventana;
  ventana.inicia();
  // The properties routine draws the section and fills one row, as the section pages do.
  app::enlaces_paginas_seccion().LlenaTablaPropiedades = [this](TSeccion& s, ui::DataSet& t, bool,
                                                                bool) {
    t.EmptyDataSet();
    t.Append();
    t.Fields[0].SetAsString("1");
    t.Post();
    DibujaSeccion(s, *ventana.ImageVerSec1, 0, 0.0, false, true, true, ui::clWhite, true, 0.2);
  };
  elige(secciones / "SEC0.SEC");
  ventana.Abrir1Click();
  ui::servicio_imagenes_sin_pantalla().guardados.clear();
  ventana.GroupBox1->Visible = false;

  ventana.ImprimeSec();

  const fs::path memoria = obra / "MEMORIA";
  ASSERT_TRUE(fs::is_directory(memoria));
  const auto& guardados = ui::servicio_imagenes_sin_pantalla().guardados;
  ASSERT_EQ(guardados.size(), 1u);
  EXPECT_EQ(guardados[0].archivo, memoria / "SEC0.DefSec.jpg");
  EXPECT_EQ(guardados[0].formato, ui::FormatoImagen::JPEG);
  EXPECT_FALSE(guardados[0].dibujo.trazos.empty());
  const fs::path pagina = memoria / "SEC0.PropSec.html";
  ASSERT_TRUE(fs::exists(pagina));
  if (prueba_app::hay_python()) {
    // The titles of the properties grid (blanks written as non-breaking ones) and its one row.
    std::string leido = prueba_app::lee_html(pagina);
    for (auto p = leido.find("\u00A0"); p != std::string::npos; p = leido.find("\u00A0"))
      leido.replace(p, 2, " ");
    EXPECT_EQ(leido,
              "title=SEC0.PropSec|th=Parte|th=E [MPa]|th=n|th=A [cm2]|th=ymin [cm]|th=zmin [cm]|"
              "th=Iy [cm4]|th=Iz [cm4]|th=Wy,sup [cm3]|th=Wy,inf [cm3]|th=Wz,izq [cm3]|"
              "th=Wz,der [cm3]|th=b [cm]|th=h [cm]|th=Grupo|td=1");
  }

  const auto nodos = app::FrameArbolMemoria->Nodos();
  std::vector<std::string> piezas, descripciones;
  for (const ui::TreeNode* n : nodos) {
    if (!report::TFrArbolMemoria::Ruta(n).empty() && n->Count() == 0) {
      piezas.push_back(report::TFrArbolMemoria::Ruta(n));
      descripciones.push_back(report::TFrArbolMemoria::Descripcion(n));
    }
  }
  const std::string en_memoria = app::CarpetaProyectoActual + "Memoria\\";
  EXPECT_EQ(piezas, (Textos{en_memoria + "SEC0.DefSec.jpg", en_memoria + "SEC0.PropSec.html"}));
  EXPECT_EQ(descripciones, (Textos{"T60", ""}));
  EXPECT_EQ(nodos.front()->Text, "T231 SEC0");
  EXPECT_TRUE(ventana.GroupBox1->Visible);
}

TEST_F(SeccionesGolt, VisualizarSoloActuaConUnaSeccionAbierta) {
  ventana.Visualizar3Click();
  EXPECT_EQ(ventana.CajonSeccion1, nullptr);

  elige(secciones / "SEC0.SEC");
  ventana.Abrir1Click();
  ventana.Visualizar1Click();
  EXPECT_NE(ventana.CajonSeccion1, nullptr);  // a released frame is made again

  ventana.Anlisis1->Enabled = false;
  ventana.Seccin1->Enabled = true;  // as a project leaves it
  ventana.Seccin1->Click();
  EXPECT_TRUE(ventana.Anlisis1->Enabled);
}

// Once the checks have switched a rolled profile to its shear-area variant, "Visualizar" shows
// the variant they work on, in the auxiliary folder, not an older file of its name in the section
// folder (here a welded I 400 x 200 x 6 x 10, A = 2 * 200 * 10 + 380 * 6 = 6280 mm2). SEC0 is an
// IPE 200 (b 100, h 200, tw 5.6, tf 8.5, root radius 12 mm) whose fillets are drawn in six chords
// of 15 degrees: A = 2 b tf + (h - 2 tf) tw + 4 r^2 (1 - 3 sin 15) = 2853.56 mm2.
TEST_F(SeccionesGolt, VisualizarMuestraLaVarianteDelPerfilDeLaCarpetaAuxiliar) {
  TSeccion vieja;
  prueba_secciones::escribe_y_lee_i_soldada(vieja, obra, "SEC0-V");
  elige(secciones / "SEC0.SEC");
  ventana.Abrir1Click();
  app::relee_seccion_clase(*app::SeccionPrincipal);
  ASSERT_EQ(app::SeccionPrincipal->nombre_archivo, "SEC0-V.SEC");

  servicios().limpia();
  ventana.Visualizar3Click();
  EXPECT_TRUE(prueba_app::mensajes_mostrados().empty());
  const double b = 100, h = 200, tw = 5.6, tf = 8.5, r = 12;
  const double area = 2 * b * tf + (h - 2 * tf) * tw +
                      4 * r * r * (1 - 3 * std::sin(15 * std::numbers::pi / 180));
  ASSERT_NE(ventana.CajonSeccion1, nullptr);
  EXPECT_EQ(ventana.CajonSeccion1->ValueListEditor5->Cells(1, 1), formatea_fijo(area / 100, 2));
  EXPECT_EQ(app::SeccionPrincipal->datos.num_partes, 5);
}

}  // namespace
