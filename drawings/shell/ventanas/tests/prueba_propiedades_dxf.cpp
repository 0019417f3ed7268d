// The DXF settings window: "formato.had" loaded at creation, a file opened, a layer name and a
// text height typed, saved and loaded back; the lock states of "MODIFICAR"; the save's folder,
// its cancel and its error; "ATRAS" and "Salir".

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/ventanas/propiedades_dxf_ventana.hpp"
#include "ui/aplicacion.hpp"
#include "ui/servicios.hpp"

namespace {

class PruebaPropiedadesDxf : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_ajustes_dxf();
    reinicia_menu_planos();
    AlGuardarFormatoDXF = nullptr;
    CierraVentanasPlanos = nullptr;
    ui::instala_servicios(&srv);
  }
  void TearDown() override {
    ui::instala_servicios(nullptr);
    AlGuardarFormatoDXF = nullptr;
    CierraVentanasPlanos = nullptr;
    reinicia_ajustes_dxf();
    reinicia_menu_planos();
    PruebaConCarpeta::TearDown();
  }
  // The window as the suite creates it: OnCreate loads "formato.had" from the current folder.
  void crea_ventana() {
    ventana = std::make_unique<Tform_dxf_properties>();
    ventana->inicia();
  }
  ui::ServiciosRegistrados srv;
  std::unique_ptr<Tform_dxf_properties> ventana;
};

// A settings file with values of its own in a layer, a text height, a list, a check box and the
// Allplan part (a Windows-1252 byte among them).
TAjustesDXF pdx_ajustes_fixture() {
  TAjustesDXF a;
  a.FijaTexto("Edit2", "OBRA");
  a.FijaTexto("Edit375", "CAPA_EJES");
  a.FijaTexto("Edit377", "3");
  a.FijaTexto("Edit378", "CONTINUOUS");
  a.FijaTexto("Edit410", "0.35");
  a.FijaTexto("Edit488", "Hormigón");
  a.FijaTexto("ComboBox3", "Layer 3");
  a.FijaMarcada(1, true);
  a.Memo1 = {"ALLPLAN 1", "CABECERA_ALLPLAN_FIN"};
  return a;
}

// Every value the file holds, with the layer labels, as one list to compare.
std::vector<std::string> pdx_valores(const TAjustesDXF& a) {
  std::vector<std::string> v;
  for (const BloqueHad& b : bloques_had())
    for (const std::string& c : b.campos)
      if (c.rfind("CheckBox", 0) != 0) v.push_back(c + "=" + a.Texto(c));
  for (int n = 445; n <= 469; ++n) {
    const std::string etiqueta = "Label" + std::to_string(n);
    if (n != 453) v.push_back(etiqueta + "=" + a.Texto(etiqueta));
  }
  for (int n = 1; n <= 4; ++n) v.push_back(a.Marcada(n) ? "si" : "no");
  v.insert(v.end(), a.Memo1.begin(), a.Memo1.end());
  return v;
}

TEST_F(PruebaPropiedadesDxf, CargaEditaGuardaYReleeLoMismo) {
  pdx_ajustes_fixture().Guarda("formato.had");
  crea_ventana();
  // Created hidden with the pages hidden and locked; "formato.had" already in the fields.
  EXPECT_FALSE(ventana->Visible);
  EXPECT_FALSE(ventana->TabbedNotebook1->Visible);
  EXPECT_FALSE(ventana->TabbedNotebook1->Enabled);
  EXPECT_EQ(ventana->Edit1->Text, "formato.had");
  EXPECT_EQ(ventana->CampoEdit("Edit375")->Text, "CAPA_EJES");
  EXPECT_EQ(ventana->Etiqueta("Label448")->Caption, "CAPA_EJES");
  EXPECT_EQ(ventana->Etiqueta("Label457")->Caption, "CONTINUOUS");
  EXPECT_EQ(ventana->Etiqueta("Label465")->Caption, "3");
  EXPECT_EQ(ventana->CampoEdit("Edit488")->Text, "Hormigón");
  EXPECT_TRUE(static_cast<ui::CheckBox*>(ventana->Campo("CheckBox1"))->Checked);
  EXPECT_EQ(static_cast<ui::Memo*>(ventana->Campo("Memo1"))->Lines.lineas(),
            pdx_ajustes_fixture().Memo1);

  // Another file through "ABRIR": its name goes to Edit1, its values replace the fields.
  TAjustesDXF otro = pdx_ajustes_fixture();
  otro.FijaTexto("Edit375", "OTRA");
  otro.Guarda("otro.had");
  srv.archivos.push_back(sistema("otro.had"));
  ventana->SpeedButton1->Click();
  EXPECT_EQ(srv.ultimo().archivo.titulo, "ABRIR HEADER");
  EXPECT_EQ(ventana->Edit1->Text, ruta_pantalla(sistema("otro.had")));
  EXPECT_EQ(ventana->Etiqueta("Label448")->Caption, "OTRA");

  // Typing a layer name changes its label at once, and the entity writers use it before saving.
  ventana->CampoEdit("Edit375")->escribe("EJES_NUEVOS");
  ventana->CampoEdit("Edit410")->escribe("0.25");
  EXPECT_EQ(ventana->Etiqueta("Label448")->Caption, "EJES_NUEVOS");
  EXPECT_EQ(AjustesDXF.Texto("Edit410"), "0.25");
  {
    TArchivoTexto f;
    f.asigna("entidades.txt");
    ASSERT_TRUE(f.crea());
    Reg_AtribDXF atrib;
    atrib.Capa = "EJES";
    escribe_linea_dxf(f, atrib, 0, 0, 0, 1, 1, 0);
    f.cierra();
    EXPECT_EQ(atrib.Capa, "EJES_NUEVOS");
  }

  // "GUARDAR": the file is byte for byte what the store writes; Edit1 shows the name with ".had"
  // added, the directories window is told, and the saved text covers the pages.
  std::string avisado;
  AlGuardarFormatoDXF = [&](const std::string& n) { avisado = n; };
  srv.archivos.push_back(sistema("salida.HAD"));
  ventana->SpeedButton2->Click();
  const ui::Pedido guardar = srv.ultimo();
  EXPECT_EQ(guardar.archivo.titulo, "SALVAR HEADER");
  EXPECT_EQ(guardar.archivo.nombre, "FORMATO");
  AjustesDXF.Guarda("esperado.had");
  EXPECT_EQ(lee_bytes("salida.HAD"), lee_bytes("esperado.had"));
  EXPECT_NE(lee_bytes("salida.HAD").find("Hormig\xF3n"), std::string::npos);
  EXPECT_EQ(avisado, sistema("salida.HAD") + ".had");
  EXPECT_EQ(ventana->Edit1->Text, ruta_pantalla(sistema("salida.HAD") + ".had"));
  EXPECT_TRUE(ventana->RichEdit1->Visible);
  EXPECT_TRUE(ventana->SpeedButton3->Visible);
  EXPECT_EQ(ventana->RichEdit1->Lines.Count(),
            static_cast<int>(lineas_host(host("salida.HAD")).size()));
  EXPECT_GE(ventana->RichEdit1->Lines.IndexOf("Hormigón"), 0);
  // The pages still hidden: "SALIR" leaves the saved text in sight.
  ventana->SpeedButton3->Click();
  EXPECT_FALSE(ventana->SpeedButton3->Visible);
  EXPECT_TRUE(ventana->RichEdit1->Visible);

  // Loaded back into fresh settings, every value is the one saved.
  const std::vector<std::string> guardados = pdx_valores(AjustesDXF);
  reinicia_ajustes_dxf();
  srv.archivos.push_back(sistema("salida.HAD"));
  ventana->Abrir1->Click();
  EXPECT_EQ(pdx_valores(AjustesDXF), guardados);
  EXPECT_EQ(ventana->CampoEdit("Edit375")->Text, "EJES_NUEVOS");
  EXPECT_EQ(ventana->CampoEdit("Edit410")->Text, "0.25");
  EXPECT_EQ(ventana->Etiqueta("Label448")->Caption, "EJES_NUEVOS");
}

TEST_F(PruebaPropiedadesDxf, ModificarPasaPorLaAdvertencia) {
  struct Caso {
    const char* nombre;
    std::vector<int> respuestas;
    int pulsaciones;
    bool habilitado;
    std::vector<std::string> textos;
  };
  const std::vector<Caso> casos = {
      {"acepta", {ui::mrOk}, 1, true,
       {"ADVERTENCIA : Quieres modificar alguna propiedad de salida?",
        "Conoces los parámetros a modificar y los rangos?"}},
      {"cancela", {ui::mrCancel}, 1, false,
       {"ADVERTENCIA : Quieres modificar alguna propiedad de salida?", "OPERACIÓN CANCELADA"}},
      // A second press locks the pages without a question.
      {"acepta y bloquea", {ui::mrOk}, 2, false,
       {"ADVERTENCIA : Quieres modificar alguna propiedad de salida?",
        "Conoces los parámetros a modificar y los rangos?"}},
      // Locked again, a third press asks again.
      {"vuelve a preguntar", {ui::mrOk, ui::mrCancel}, 3, false,
       {"ADVERTENCIA : Quieres modificar alguna propiedad de salida?",
        "Conoces los parámetros a modificar y los rangos?",
        "ADVERTENCIA : Quieres modificar alguna propiedad de salida?", "OPERACIÓN CANCELADA"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    crea_ventana();
    srv.limpia();
    for (int r : c.respuestas) srv.respuestas.push_back(r);
    for (int i = 0; i < c.pulsaciones; ++i) ventana->BitBtn4->Click();
    EXPECT_TRUE(ventana->TabbedNotebook1->Visible);
    EXPECT_EQ(ventana->TabbedNotebook1->Enabled, c.habilitado);
    std::vector<std::string> textos;
    for (const ui::Pedido& p : srv.pedidos) textos.push_back(p.texto);
    EXPECT_EQ(textos, c.textos);
    const ui::Pedido& primero = srv.pedidos.front();
    EXPECT_EQ(primero.titulo, "ADVERTENCIA");
    EXPECT_EQ(primero.botones, ui::mbOKCancel);
    EXPECT_EQ(primero.tipo, ui::TipoMensaje::mtWarning);
  }
}

TEST_F(PruebaPropiedadesDxf, GuardarEnLaCarpetaDeLaObraOLaActual) {
  crea_ventana();
  // Before a work is chosen the dialog opens in the current folder and the file is written there.
  srv.archivos.push_back(std::string("SIN_OBRA.HAD"));
  ventana->Guardar1->Click();
  EXPECT_EQ(srv.ultimo().archivo.carpeta_inicial, sistema());
  EXPECT_TRUE(std::filesystem::exists(host("SIN_OBRA.HAD")));

  // With a work chosen, its folder becomes the current one.
  std::filesystem::create_directories(host("obra"));
  CarpetaObraElegida = sistema("obra");
  srv.archivos.push_back(std::string("CON_OBRA.HAD"));
  ventana->Guardar1->Click();
  EXPECT_EQ(carpeta_actual(), sistema("obra"));
  EXPECT_TRUE(std::filesystem::exists(host("obra") / "CON_OBRA.HAD"));

  // Cancelled: nothing written, fields and Edit1 as they were.
  const std::string edit1 = ventana->Edit1->Text;
  const std::vector<std::string> antes = pdx_valores(AjustesDXF);
  srv.archivos.push_back(std::nullopt);
  ventana->Guardar1->Click();
  EXPECT_EQ(ventana->Edit1->Text, edit1);
  EXPECT_EQ(pdx_valores(AjustesDXF), antes);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(host("obra")),
                          std::filesystem::directory_iterator{}), 1);

  // A work folder that does not exist: the I/O error, no dialog, nothing written.
  CarpetaObraElegida = sistema("no_existe");
  srv.limpia();
  srv.archivos.push_back(std::string("NADA.HAD"));
  ventana->Guardar1->Click();  // the request ends after the error message
  EXPECT_TRUE(srv.de_clase(ui::ClasePedido::Guardar).empty());
  EXPECT_FALSE(srv.avisos().empty());
  EXPECT_FALSE(std::filesystem::exists(host("obra") / "NADA.HAD"));
  EXPECT_EQ(carpeta_actual(), sistema("obra"));
}

TEST_F(PruebaPropiedadesDxf, AtrasOcultaYSalirCierraSoloLasVentanasDePlanos) {
  crea_ventana();
  srv.respuestas.push_back(ui::mrOk);
  ventana->BitBtn4->Click();
  ventana->Show();
  ventana->TabbedNotebook1->SetActivePageIndex(3);
  ventana->BitBtn1->Click();
  EXPECT_FALSE(ventana->Visible);
  ventana->Show();
  EXPECT_EQ(ventana->TabbedNotebook1->ActivePageIndex(), 3);
  EXPECT_TRUE(ventana->TabbedNotebook1->Enabled);

  ventana->Exit1->Click();
  EXPECT_FALSE(ventana->Visible);
  EXPECT_FALSE(ui::Application().terminada());
  int cierres = 0;
  CierraVentanasPlanos = [&] { ++cierres; };
  ventana->Show();
  ventana->Exit1->Click();
  EXPECT_EQ(cierres, 1);
  EXPECT_FALSE(ui::Application().terminada());
}

TEST_F(PruebaPropiedadesDxf, PaginasDesdeLaTablaDeBloques) {
  crea_ventana();
  // Every field of the file has its control, on the page the table names.
  for (const BloqueHad& b : bloques_had())
    for (const std::string& c : b.campos) EXPECT_NE(ventana->Campo(c), nullptr) << c;
  ASSERT_EQ(ventana->TabbedNotebook1->PageCount(), 23);
  EXPECT_EQ(ventana->TabbedNotebook1->Pages(0)->Caption, "Hoja 1");
  EXPECT_EQ(ventana->TabbedNotebook1->Pages(22)->Caption, "ALLPLAN");
  // The HEADER variables over four pages; the label of $USERI5 lacks its "$".
  const std::vector<PaginaAjustesDXF>& paginas = paginas_ajustes_dxf();
  EXPECT_EQ(paginas[0].columnas[0].front().rotulo, "NAME");
  EXPECT_EQ(paginas[0].columnas[0].back().rotulo, "$DIMSE2");
  EXPECT_EQ(paginas[1].columnas[0].front().rotulo, "$DIMTAD");
  EXPECT_EQ(paginas[1].columnas[0].back().rotulo, "$LIMCHECK");
  EXPECT_EQ(paginas[2].columnas[0].front().rotulo, "$BLIPMODE");
  EXPECT_EQ(paginas[2].columnas[0].back().rotulo, "$PUCSNAME");
  EXPECT_EQ(paginas[3].columnas[0].front().rotulo, "$PUCSORG");
  EXPECT_EQ(paginas[3].columnas[0].back().rotulo, "$PSLTSCALE");
  bool useri5 = false;
  for (const FilaAjustesDXF& f : paginas[3].columnas[0]) useri5 = useri5 || f.rotulo == "USERI5";
  EXPECT_TRUE(useri5);
  // "Información" shows and hides the picture of the dimension codes.
  EXPECT_FALSE(ventana->Image1->Visible);
  ventana->BitBtn2->Click();
  EXPECT_TRUE(ventana->Image1->Visible);
  ventana->BitBtn2->Click();
  EXPECT_FALSE(ventana->Image1->Visible);
}

}  // namespace
