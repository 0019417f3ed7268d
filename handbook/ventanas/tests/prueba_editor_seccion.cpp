// The section editor's controls and the section files, driven headlessly through the main window:
// the deletion question of "Gestor Secs." (order, blank line, Cancel, a file that cannot go), the
// column chooser, the help picture of each part type (the program folder's own pictures), the
// unlock and accept buttons (interface text 77, a refused new part not kept), the bar count and
// group a bar part takes as they were read (evenly spaced bars by hand), opening a section
// into the editor (its materials from its own project) and the editor end to end. The project
// raiz/obra holds the template laws; interface texts are "T0" ... so a message shows its number.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "common/ruta.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/editor_seccion.hpp"
#include "handbook/ventanas/secciones/enlaces_secciones.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "section/materiales.hpp"
#include "section/seccion.hpp"
#include "ui/aplicacion.hpp"
#include "ui/servicios.hpp"

namespace fs = std::filesystem;

namespace {

using Textos = std::vector<std::string>;
using prueba_app::dialogos;

ui::ServiciosRegistrados& servicios() { return ui::servicios_registrados(); }

// The main window over raiz/obra: "MATERIALES" with the template laws, "Secciones", the generic
// and the active section objects (the generic one writing into "Secciones").
class EditorSeccion : public PruebaAppObra {
 protected:
  void SetUp() override {
    PruebaAppObra::SetUp();
    escribe_materiales_plantilla(sistema(raiz / "obra" / "MATERIALES"));
    secciones = raiz / "obra" / "Secciones";
    fs::create_directories(secciones);
    app::SeccionGenerica = new TSeccion;
    app::SeccionGenerica->carpeta_seccion = app::CarpetaProyectoActual + "Secciones\\";
    app::SeccionPrincipal = new TSeccion;
    app::SeccionParametrica = new TSeccion;
    // The part form and the properties table recorded, unless the editor's module bound them.
    app::EnlacesPaginasSeccion& e = app::enlaces_paginas_seccion();
    if (!e.CargaDatosFormularioParte)
      e.CargaDatosFormularioParte = [this](TSeccion& sec, int parte, bool, bool ver) {
        formularios.push_back(sec.datos.nombre + ":" + std::to_string(parte) +
                              (ver ? ":ver" : ""));
      };
    if (!e.LlenaTablaPropiedades)
      e.LlenaTablaPropiedades = [](TSeccion&, ui::DataSet&, bool, bool) {};
  }
  void TearDown() override {
    app::enlaces_paginas_seccion() = {};
    PruebaAppObra::TearDown();
  }

  // The section manager's table holding these names, the rows `elegidas` (0-based) selected in
  // that order.
  void lista(const Textos& nombres, const std::vector<int>& elegidas) {
    ui::DataSet& t = *v.ClientDataSetSecs;
    for (const std::string& n : nombres) {
      t.Append();
      t.FieldByName("Nombre Seccion").SetAsString(n);
      t.Post();
    }
    for (int i : elegidas) {
      t.First();
      t.MoveBy(i);
      v.DBGridSecs->SelectedRows.SetCurrentRowSelected(true);
    }
  }

  // A rectangle from y = y0 to y = y1, 0.5 m deep, of HA-25 stored as a new part through the
  // editor's buttons.
  void rectangulo(const std::string& y0 = "0", const std::string& ancho = "0.3") {
    v.RadioGroup1->ItemIndex = 1;
    v.NuevaParte1Click();
    ui::DataSet& d = *v.ClientDataSet5;
    for (const auto& [y, z] : std::vector<std::pair<std::string, std::string>>{
             {y0, "0"}, {y0, "0.5"}, {ancho, "0.5"}, {ancho, "0"}}) {
      d.Append();
      d.Fields[1].SetAsString(y);
      d.Fields[2].SetAsString(z);
      d.Post();
    }
    v.ComboBoxEx2->Text = "HA-25";
    v.CheckInput1->Click();
  }

  app::TGOLTF1 v;
  fs::path secciones;
  Textos formularios;
};

// ------------------------------------------------------------------------------------------------
// "Gestor Secs."

TEST_F(EditorSeccion, BorrarPreguntaPorLosArchivosEnElOrdenElegidoYCancelarNoBorraNada) {
  for (const char* n : {"A.SEC", "B.SEC", "C.SEC"}) prueba_app::escribe(secciones / n, "x");
  lista({"A", "B", "C"}, {2, 0});

  servicios().respuestas.push_back(ui::mrCancel);
  v.ToolButton10->Click();
  const std::string pregunta = "Se van a borrar los siguientes archivos: \r\rC.SEC\rA.SEC\r";
  ASSERT_EQ(dialogos(), Textos{pregunta});
  EXPECT_EQ(servicios().de_clase(ui::ClasePedido::DialogoMensaje)[0].tipo,
            ui::TipoMensaje::mtWarning);
  EXPECT_EQ(servicios().de_clase(ui::ClasePedido::DialogoMensaje)[0].botones, ui::mbOKCancel);
  for (const char* n : {"A.SEC", "B.SEC", "C.SEC"}) EXPECT_TRUE(fs::exists(secciones / n)) << n;
  EXPECT_EQ(v.DBGridSecs->SelectedRows.Count(), 2);  // Cancel keeps the selection

  servicios().respuestas.push_back(ui::mrOk);
  v.ToolButton10->Click();
  EXPECT_EQ(dialogos(), (Textos{pregunta, pregunta}));
  EXPECT_FALSE(fs::exists(secciones / "A.SEC"));
  EXPECT_TRUE(fs::exists(secciones / "B.SEC"));
  EXPECT_FALSE(fs::exists(secciones / "C.SEC"));
  EXPECT_EQ(v.DBGridSecs->SelectedRows.Count(), 0);
  EXPECT_TRUE(servicios().de_clase(ui::ClasePedido::Mensaje).empty());
}

TEST_F(EditorSeccion, UnArchivoQueNoSePuedeBorrarSeNombraYLosDemasSeBorran) {
  prueba_app::escribe(secciones / "B.SEC", "x");
  lista({"FALTA", "B"}, {0, 1});
  servicios().respuestas.push_back(ui::mrOk);
  v.ToolButton10->Click();
  // One path, with one separator between the project and its folder, in the host's form.
  const std::string ruta = ruta_pantalla(app::CarpetaProyectoActual + "secciones\\FALTA.SEC");
  EXPECT_EQ(servicios().de_clase(ui::ClasePedido::Mensaje).at(0).texto,
            "No se puede borrar el fichero: \r" + ruta);
  EXPECT_FALSE(fs::exists(secciones / "B.SEC"));
}

TEST_F(EditorSeccion, QuitarDiametroOcultaSoloSuColumna) {
  v.CheckListBox1->SetChecked(3, false);
  v.CheckListBox1ClickCheck();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(v.DBGridSecs->Columns[i].Visible, i != 4) << i;
  v.CheckListBox1->SetChecked(3, true);
  v.CheckListBox1ClickCheck();
  EXPECT_TRUE(v.DBGridSecs->Columns[4].Visible);
}

TEST_F(EditorSeccion, PulsarUnTituloOrdenaYVuelveAlPrimerRegistro) {
  lista({"B", "C", "A"}, {});
  v.ClientDataSetSecs->Last();
  v.DBGridSecsTitleClick(v.DBGridSecs->Columns[0]);
  EXPECT_EQ(v.ClientDataSetSecs->RecNo(), 1);
  EXPECT_EQ(v.ClientDataSetSecs->Fields[0].AsString(), "A");
}

// ------------------------------------------------------------------------------------------------
// The help picture

TEST_F(EditorSeccion, LaAyudaMuestraLaImagenDeCadaTipoYPulsadaOtraVezVuelveLaSeccion) {
  CarpetaPrograma = sistema(prueba_app::carpeta_datos());
  const char* imagenes[] = {"SecTrapecios.gif", "SecYZ.gif", "Armaduras.gif", "SecExistente.gif",
                            "ChapaDelgada.gif"};
  for (int item = 0; item < 5; ++item) {
    SCOPED_TRACE(item);
    EXPECT_EQ(app::archivo_ayuda_seccion(item),
              std::string("\\BitMaps\\AyudaSeccionGen\\") + imagenes[item]);
    v.RadioGroup1->ItemIndex = item;
    v.Image3->Picture.Clear();
    v.ToolButtonAyuda1->Click();  // through the editor's link
    EXPECT_TRUE(app::AyudaSeccionVisible);
    EXPECT_EQ(v.Image3->Picture.Graphic(), ui::FormatoImagen::GIF);
    EXPECT_TRUE(v.Image3->Proportional && v.Image3->Center);
    v.ToolButtonAyuda1->Click();
    EXPECT_FALSE(app::AyudaSeccionVisible);
    EXPECT_FALSE(v.Image3->Proportional || v.Image3->Center);
  }
  EXPECT_EQ(app::archivo_ayuda_seccion(-1), "");
  EXPECT_EQ(app::archivo_ayuda_seccion(5), "");

  // With a section, the second press draws it again.
  v.Genrica2Click();
  rectangulo();
  ASSERT_EQ(app::SeccionGenerica->datos.num_partes, 1);
  v.RadioGroup1->ItemIndex = 0;
  v.ToolButtonAyuda1Click();
  EXPECT_EQ(v.Image3->Picture.Graphic(), ui::FormatoImagen::GIF);
  v.ToolButtonAyuda1Click();
  EXPECT_NE(v.Image3->Picture.Graphic(), ui::FormatoImagen::GIF);
  EXPECT_FALSE(v.Image3->Picture.Empty());
}

// ------------------------------------------------------------------------------------------------
// Unlocking and accepting

TEST_F(EditorSeccion, EditarSinPartesDaElTexto77YNoDesbloquea) {
  v.Genrica2Click();
  v.Desproteger->Enabled = true;
  v.Desproteger->Click();
  EXPECT_EQ(servicios().avisos(), Textos{"T77"});
  EXPECT_FALSE(app::ModoEdicionParte);
  EXPECT_FALSE(v.CheckInput1->Enabled);
}

TEST_F(EditorSeccion, UnaParteNuevaRechazadaNoQuedaEnLaSeccion) {
  v.Genrica2Click();
  v.RadioGroup1->ItemIndex = 1;
  v.NuevaParte1Click();  // no points, no material
  v.CheckInput1->Click();
  EXPECT_EQ(servicios().avisos(), (Textos{"T58", "T57", "T59"}));
  EXPECT_EQ(app::SeccionGenerica->datos.num_partes, 0);
  EXPECT_EQ(app::ParteEdicion, 0);
  EXPECT_TRUE(v.Desproteger->Enabled);
}

// The bar count and the group typed for a part are read once, whole, and that reading is what
// the part takes: "3.0" bars are 3 bars spread evenly from the first to the last row, "1e1" is
// group 10; a count that is not whole is refused naming its field, and no part is added.
TEST_F(EditorSeccion, ElNumeroDeBarrasYElGrupoTecleadosSonLosQueTomaLaParte) {
  v.Genrica2Click();
  rectangulo();
  TSeccion& s = *app::SeccionGenerica;
  const struct {
    const char* barras;
    const char* grupo;
    int n, g;  // 0 bars: refused
    const char* aviso;
  } casos[] = {
      {"3.0", "1e1", 3, 10, nullptr},
      {" 5 ", "2.0", 5, 2, nullptr},
      {"3.5", "1", 0, 0,
       "El campo \"nº Barras\" no admite \"3.5\": admite un número entero mayor o igual que 1."},
      {"4", "1.5", 0, 0,
       "El campo \"Grp.\" no admite \"1.5\": admite un número entero mayor o igual que 1."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.barras) + " / " + c.grupo);
    servicios().limpia();
    const int partes = s.datos.num_partes;
    v.RadioGroup1->ItemIndex = 2;
    v.NuevaParte1Click();
    ui::DataSet& d = *v.ClientDataSet5;
    ASSERT_EQ(d.RecordCount(), 2);
    // From y 0.05 to y 0.25, 0.05 above the bottom.
    const char* filas[2][2] = {{"0.05", "0.45"}, {"0.25", "0.45"}};
    d.First();
    for (const auto& f : filas) {
      d.Edit();
      d.Fields[1].SetAsString(f[0]);
      d.Fields[2].SetAsString(f[1]);
      d.Post();
      d.Next();
    }
    v.GenLabeledEdit2->Text = "16";
    v.GenLabeledEdit3->Text = c.barras;
    v.LabeledEditGrp1->Text = c.grupo;
    v.ComboBoxEx2->Text = "B-500-S";
    ui::despacha([&] { v.CheckInput1->Click(); });
    if (c.aviso != nullptr) {
      EXPECT_EQ(servicios().avisos(), Textos{c.aviso});
      EXPECT_EQ(s.datos.num_partes, partes);
      continue;
    }
    EXPECT_EQ(servicios().avisos(), Textos{});
    ASSERT_EQ(s.datos.num_partes, partes + 1);
    const parte& p = s.datos.partes[partes + 1];
    EXPECT_EQ(p.num_barras, c.n);
    EXPECT_EQ(p.grupo, c.g);
    EXPECT_NEAR(p.diametro, 0.016, 1e-12);
    for (int k = 1; k <= c.n; ++k) EXPECT_NEAR(p.y[k], 0.05 + 0.2 * (k - 1) / (c.n - 1), 1e-12);
  }
}

// ------------------------------------------------------------------------------------------------
// Opening into the editor

TEST_F(EditorSeccion, AbrirEnElEditorTomaLosMaterialesDeLaObraDelArchivo) {
  // A section saved in another project "otra", while the active section lives elsewhere.
  const fs::path otra = raiz / "otra";
  fs::create_directories(otra / "Materiales");
  escribe_materiales_plantilla(sistema(otra / "Materiales"));
  TSeccion s;
  s.carpeta_seccion = sistema(otra / "Secciones") + "\\";
  s.materiales.carpeta = sistema(otra / "Materiales") + "\\";
  fs::create_directories(otra / "Secciones");
  {
    v.Genrica2Click();
    rectangulo();
    TSeccion& g = *app::SeccionGenerica;
    g.datos.nombre = "RECT";
    g.carpeta_seccion = s.carpeta_seccion;
    g.EscribeSeccionGolt(false, false);
  }
  app::SeccionPrincipal->carpeta_seccion = "C:\\Otro\\Sitio\\Lejano\\";
  app::EnlacesPaginasSeccion& e = app::enlaces_paginas_seccion();
  e.CargaDatosFormularioParte = [this](TSeccion& sec, int parte, bool, bool ver) {
    formularios.push_back(sec.datos.nombre + ":" + std::to_string(parte) + (ver ? ":ver" : ""));
  };

  formularios.clear();
  servicios().archivos.push_back(sistema(otra / "Secciones" / "RECT.SEC"));
  v.ToolButton18->Click();
  const TSeccion& g = *app::SeccionGenerica;
  EXPECT_EQ(g.materiales.carpeta, sistema(otra) + "\\Materiales\\");
  EXPECT_EQ(g.datos.num_partes, 1);
  EXPECT_EQ(v.LabeledEdit4->Text, "RECT");
  EXPECT_EQ(app::ParteEdicion, 1);
  EXPECT_EQ(formularios, Textos{"RECT:1:ver"});
  // The page's working copy in this project's auxiliary folder; the other project's folder
  // keeps only its own section.
  EXPECT_EQ(prueba_app::lee(secciones / "Auxiliar" / "Auxiliar.SEC"),
            prueba_app::lee(otra / "Secciones" / "RECT.SEC"));
  EXPECT_EQ(std::distance(fs::directory_iterator(otra / "Secciones"), fs::directory_iterator()),
            1);
  EXPECT_TRUE(v.Desproteger->Enabled);
  EXPECT_FALSE(v.ComboBoxEx2->Enabled);
  EXPECT_TRUE(v.DBGrid6->Columns[1].ReadOnly);
  EXPECT_TRUE(app::SeccionAbiertaEnEditor);

  // A cancelled dialog leaves the section as it was.
  servicios().archivos.push_back(std::nullopt);
  v.ToolButton18Click();
  EXPECT_EQ(app::SeccionGenerica->datos.nombre, "RECT");
  EXPECT_EQ(formularios.size(), 1u);
}

// The page's working file lives in the project's auxiliary folder: a user's own section
// "Auxiliar" is saved without being told it exists, and neither a stored part nor opening another
// section into the editor changes it; the sections folder holds the user's files only.
TEST_F(EditorSeccion, ElArchivoDeTrabajoNoEstaEntreLasSeccionesNiPisaLaAuxiliarDelUsuario) {
  const auto graba = [this](const std::string& nombre, const std::string& ancho) {
    v.Genrica2Click();
    rectangulo("0", ancho);
    v.LabeledEdit4->Text = nombre;
    v.GrabaSec1Click();
  };
  graba("RECT", "0.3");
  servicios().limpia();
  graba("Auxiliar", "0.6");
  // Saved as new: no question.
  EXPECT_EQ(servicios().de_clase(ui::ClasePedido::DialogoMensaje).size(), 1u);  // "guardada"
  const std::string usuario = prueba_app::lee(secciones / "Auxiliar.SEC");
  ASSERT_FALSE(usuario.empty());
  const fs::path trabajo = secciones / "Auxiliar" / "Auxiliar.SEC";

  rectangulo("1", "1.2");  // a part stored: the working file
  EXPECT_TRUE(fs::exists(trabajo));
  EXPECT_EQ(prueba_app::lee(secciones / "Auxiliar.SEC"), usuario);

  servicios().archivos.push_back(sistema(secciones / "RECT.SEC"));
  v.ToolButton18->Click();  // "Abrir" of the page
  EXPECT_EQ(prueba_app::lee(trabajo), prueba_app::lee(secciones / "RECT.SEC"));
  EXPECT_EQ(prueba_app::lee(secciones / "Auxiliar.SEC"), usuario);
  rectangulo("1", "1.2");
  EXPECT_EQ(prueba_app::lee(secciones / "Auxiliar.SEC"), usuario);

  std::vector<std::string> archivos;
  for (const fs::directory_entry& e : fs::directory_iterator(secciones))
    if (e.is_regular_file()) archivos.push_back(e.path().filename().string());
  std::sort(archivos.begin(), archivos.end());
  EXPECT_EQ(archivos, (Textos{"Auxiliar.SEC", "RECT.SEC"}));

  // Saving over the user's own file asks, as a question, and No keeps it.
  servicios().limpia();
  servicios().respuestas.push_back(ui::mrNo);
  v.LabeledEdit4->Text = "Auxiliar";
  v.GrabaSec1Click();
  const auto preguntas = servicios().de_clase(ui::ClasePedido::DialogoMensaje);
  ASSERT_EQ(preguntas.size(), 1u);
  EXPECT_EQ(preguntas[0].botones, ui::mbYesNoCancel);
  EXPECT_EQ(preguntas[0].titulo, "Confirmar");
  EXPECT_EQ(prueba_app::lee(secciones / "Auxiliar.SEC"), usuario);
}

// ------------------------------------------------------------------------------------------------
// End to end: two parts stored, stepped through, one deleted, the section saved and reopened.

TEST_F(EditorSeccion, ElEditorGuardaRecorreBorraYReabreUnaSeccion) {
  v.Genrica2Click();
  rectangulo("0", "0.3");
  rectangulo("1", "1.2");
  TSeccion& s = *app::SeccionGenerica;
  ASSERT_EQ(s.datos.num_partes, 2);
  EXPECT_EQ(app::ParteEdicion, 2);
  EXPECT_TRUE(servicios().avisos().empty());
  EXPECT_EQ(v.ClientDataSetProp1->RecordCount(), 3);  // two parts and the total
  EXPECT_TRUE(fs::exists(secciones / "Auxiliar" / "Auxiliar.SEC"));
  EXPECT_FALSE(fs::exists(secciones / "Auxiliar.SEC"));
  EXPECT_FALSE(v.CheckInput1->Enabled);
  EXPECT_TRUE(v.BorrarParte1->Enabled && v.Desproteger->Enabled);
  EXPECT_TRUE(v.DBGrid6->Columns[1].ReadOnly);

  // Stepping stops at both ends with texts 9 and 10.
  v.ParteAnterior->Click();
  EXPECT_EQ(app::ParteEdicion, 1);
  v.ParteAnterior->Click();
  EXPECT_EQ(app::ParteEdicion, 1);
  v.ParteSiguiente->Click();
  v.ParteSiguiente->Click();
  EXPECT_EQ(app::ParteEdicion, 2);
  EXPECT_EQ(servicios().avisos(), (Textos{"T9", "T10"}));

  // Unlocking and accepting the current part keeps the count.
  v.Desproteger->Click();
  EXPECT_TRUE(app::ModoEdicionParte);
  EXPECT_TRUE(v.CheckInput1->Enabled);
  EXPECT_FALSE(v.DBGrid6->Columns[1].ReadOnly);
  v.CheckInput1->Click();
  EXPECT_EQ(s.datos.num_partes, 2);
  EXPECT_FALSE(app::ModoEdicionParte);

  // Deleting part 2, then refusing to delete the last one.
  servicios().respuestas.push_back(ui::mrOk);
  v.BorrarParte1->Click();
  EXPECT_EQ(s.datos.num_partes, 1);
  EXPECT_EQ(app::ParteEdicion, 1);
  EXPECT_EQ(v.ClientDataSetProp1->RecordCount(), 2);
  servicios().respuestas.push_back(ui::mrOk);
  v.BorrarParte1->Click();
  EXPECT_EQ(s.datos.num_partes, 1);
  EXPECT_EQ(servicios().avisos().back(), "T56");

  // Saved under its name, then opened again into a fresh editor.
  v.LabeledEdit4->Text = "E2E";
  v.GrabaSec1->Click();
  ASSERT_TRUE(fs::exists(secciones / "E2E.SEC"));
  v.Genrica2Click();
  EXPECT_EQ(s.datos.num_partes, 0);
  servicios().archivos.push_back(sistema(secciones / "E2E.SEC"));
  v.ToolButton18->Click();
  EXPECT_EQ(s.datos.num_partes, 1);
  EXPECT_EQ(v.LabeledEdit4->Text, "E2E");
  EXPECT_NEAR(s.CalculaAreaParte(1), 0.15, 1e-9);
  EXPECT_EQ(s.materiales.carpeta, app::CarpetaProyectoActual + "Materiales\\");
  EXPECT_EQ(v.ClientDataSetProp1->RecordCount(), 2);
  EXPECT_EQ(v.ClientDataSet5->RecordCount(), s.datos.partes[1].num_puntos);
  EXPECT_TRUE(v.Desproteger->Enabled);
  EXPECT_FALSE(v.CheckInput1->Enabled);
}

}  // namespace
