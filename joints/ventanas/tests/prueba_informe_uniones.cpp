// "Pasar a Informe" on joints loaded from the suite's templates: which pieces each page sends,
// their files in the project's "Memoria" folder, the three titles each is entered under, the linked
// pictures of the joint's series and the page shown afterwards. The joint messages are "m<n>", so
// the prefix of an F00B joint is "F00B m10 m32 ".

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "joints/tests/ayuda_uniones.hpp"
#include "joints/ventanas/marco_uniones.hpp"
#include "section/seccion.hpp"
#include "ui/dataset.hpp"
#include "ui/servicios.hpp"

namespace {

struct Pieza {
  report::TvTitulos ruta;
  std::string archivo, titulo;
};

class InformeUniones : public PruebaUniones {
 protected:
  void SetUp() override {
    PruebaUniones::SetUp();
    marco = std::make_unique<joints::TFrGoltUniones>();
    // The materials come from the program's folder; the pieces go to a project of their own.
    marco->CarpetaProyectoActual = CarpetaPrograma + "\\";
    marco->InicializaFrame();
    marco->AnadeAlInforme = [this](const report::TvTitulos& ruta, const std::string& archivo,
                                   const std::string& titulo) {
      piezas.push_back({ruta, archivo, titulo});
    };
    ui::servicios_registrados().limpia();
  }
  void TearDown() override {
    marco.reset();
    PruebaUniones::TearDown();
  }

  // Loads a joint type from the frame's menu; its pictures are forgotten, so that what the program
  // folder holds does not change the pieces.
  void elige(const std::string& item) {
    ui::MenuItem* m = marco->MainMenu1->Find(item);
    ASSERT_NE(m, nullptr) << item;
    m->Click();
    ASSERT_TRUE(dm->UnionCargada) << item;
    marco->Image3->HelpKeyword.clear();
    marco->Image4->HelpKeyword.clear();
  }
  void envia() {
    piezas.clear();
    const std::string materiales = marco->CarpetaProyectoActual;
    marco->CarpetaProyectoActual = sistema("proyecto") + "\\";
    marco->ToolButton5->Click();
    marco->CarpetaProyectoActual = materiales;
  }
  std::string memoria(const std::string& nombre) const {
    return sistema("proyecto") + "\\Memoria\\" + nombre;
  }
  std::vector<Pieza> de_pagina(const std::string& pagina) const {
    std::vector<Pieza> r;
    for (const Pieza& p : piezas)
      if (p.ruta[1] == pagina) r.push_back(p);
    return r;
  }

  std::unique_ptr<joints::TFrGoltUniones> marco;
  std::vector<Pieza> piezas;
};

TEST_F(InformeUniones, SinUnionCargadaNoSeEnviaNada) {
  ASSERT_EQ(marco->TipoUnion(), 0);
  envia();
  EXPECT_TRUE(piezas.empty());
  EXPECT_FALSE(existe_carpeta(sistema("proyecto") + "\\Memoria"));
}

TEST_F(InformeUniones, ConElBotonDeTodasArribaSoloSeEnviaLaPaginaActivaQueSigueActiva) {
  elige("F00B1");
  marco->PageControl1->elige(marco->ELS->PageIndex());  // as the user: the page computes
  marco->GroupBox34->Caption = " Solicitaciones, servicio: ";
  marco->ToolButton6->Down = false;
  envia();

  const std::string prefijo = "F00B m10 m32 ";
  EXPECT_TRUE(ui::servicios_registrados().pedidos.empty());
  ASSERT_EQ(piezas.size(), 2u);
  EXPECT_EQ(piezas[0].ruta, (report::TvTitulos{"m35", "ELS", " Solicitaciones, servicio "}));
  EXPECT_EQ(piezas[0].archivo, memoria(prefijo + " Solicitaciones_ servicio .html"));
  EXPECT_EQ(piezas[0].titulo, "");
  EXPECT_EQ(piezas[1].ruta, (report::TvTitulos{"m35", "ELS", " m68 "}));
  EXPECT_EQ(piezas[1].archivo, memoria(prefijo + " m68 .html"));
  for (const Pieza& p : piezas) EXPECT_TRUE(existe_fichero(p.archivo)) << p.archivo;
  EXPECT_EQ(marco->PageControl1->ActivePage(), marco->ELS);
}

TEST_F(InformeUniones, ConElBotonDeTodasAbajoUnEmpalmeEnviaLasPaginasCeroACinco) {
  elige("L00B1");
  marco->ToolButton6->Down = true;
  envia();

  // Pages in order, each under its own caption; the cover plates' last page sends as page 5.
  std::vector<std::string> paginas;
  for (const Pieza& p : piezas) {
    EXPECT_EQ(p.ruta[0], "m41");
    // Without a screen pictures and charts are only recorded; the pages are written.
    if (p.archivo.ends_with(".html")) {
      EXPECT_TRUE(existe_fichero(p.archivo)) << p.archivo;
    }
    if (paginas.empty() || paginas.back() != p.ruta[1]) paginas.push_back(p.ruta[1]);
  }
  EXPECT_EQ(paginas, (std::vector<std::string>{"m4", "m5", "Nudo", "ELU", "ELS", "CHAPA"}));
  EXPECT_EQ(marco->PageControl1->ActivePageIndex(), 0);

  // One bolt-property table per bolt row, named after the row.
  std::vector<std::string> tornillos, esperados;
  for (const Pieza& p : de_pagina("m4"))
    if (p.ruta[2].starts_with("m28 - m27: ")) tornillos.push_back(p.archivo);
  ui::DataSet& filas = *dm->Tornillos;
  for (filas.First(); !filas.Eof(); filas.Next())
    esperados.push_back(memoria("m28 - " + filas.FieldByName("sDescrip").AsString() + " " +
                                recorta(filas.FieldByName("sId").AsString()) + ".html"));
  EXPECT_EQ(esperados.size(), 2u);
  EXPECT_EQ(tornillos, esperados);

  // Two bolt rows, four checks each; the joint's grids and its chart; the cover-plate table.
  EXPECT_EQ(de_pagina("m5").size(), 8u);
  const auto nudo = de_pagina("Nudo");
  ASSERT_EQ(nudo.size(), 3u);
  EXPECT_EQ(nudo[0].archivo, memoria(" m56 .html"));
  EXPECT_EQ(nudo[2].archivo, memoria("m58.svg"));
  EXPECT_EQ(nudo[2].ruta[2], " m57 ");
  EXPECT_EQ(nudo[2].titulo, " m58 ");
  const auto chapa = de_pagina("CHAPA");
  ASSERT_EQ(chapa.size(), 1u);
  EXPECT_EQ(chapa[0].ruta, (report::TvTitulos{"m41", "CHAPA", " m226 "}));
  EXPECT_EQ(chapa[0].archivo, memoria("L00B m10 m32  m226 .html"));

  // The cover plates' own page, shown alone, sends its table too.
  marco->ToolButton6->Down = false;
  marco->PageControl1->elige(marco->CHAPA->PageIndex());
  envia();
  ASSERT_EQ(piezas.size(), 1u);
  EXPECT_EQ(piezas[0].archivo, chapa[0].archivo);
  EXPECT_EQ(marco->PageControl1->ActivePage(), marco->CHAPA);
}

TEST_F(InformeUniones, LasImagenesDeLaSerieDelEsquemaSeEnlazanNumeradas) {
  elige("F00B1");
  for (const char* f : {"F00B_01.jpg", "F00B_02.jpg", "F00B_01.svg", "F00Bchapa.jpg", "FB_01.jpg"})
    escribe_bytes(std::string("prog/BitMaps/Uniones/") + f, "x");
  const std::string carpeta = sistema("prog") + "\\BitMaps\\Uniones\\";
  marco->Image3->HelpKeyword = carpeta + "F00B_01.jpg";
  envia();

  std::vector<std::string> archivos, titulos;
  for (const Pieza& p : de_pagina("m4"))
    if (p.ruta[2] == "m31" && !p.archivo.starts_with(memoria(""))) {
      archivos.push_back(p.archivo);
      titulos.push_back(p.titulo);
    }
  const std::string prefijo = "F00B m10 m32 ";
  EXPECT_EQ(archivos, (std::vector<std::string>{carpeta + "F00B_01.jpg", carpeta + "F00B_02.jpg",
                                                carpeta + "F00B_01.svg"}));
  EXPECT_EQ(titulos, (std::vector<std::string>{prefijo + "1", prefijo + "2", prefijo + "1"}));
}

TEST_F(InformeUniones, UnaImagenVaciaSeOmiteYUnaPaginaQueFallaDevuelveLaPaginaRecordada) {
  elige("F00B1");
  const std::string prefijo = "F00B m10 m32 ";
  const std::string perfil = sustituye_todo(recorta(marco->ComboBoxEx2->Text), " ", "_");
  // Without a profile picture the profile's table and the rest of the page still go.
  marco->Image1->Picture.Clear();
  marco->ToolButton6->Down = false;
  envia();
  EXPECT_TRUE(ui::servicios_registrados().pedidos.empty());
  bool imagen_perfil = false, tabla_perfil = false, discretizacion = false;
  for (const Pieza& p : piezas) {
    imagen_perfil |= p.archivo == memoria(prefijo + " " + perfil + ".jpg");
    tabla_perfil |= p.archivo == memoria("m21.html");
    discretizacion |= p.archivo == memoria("m22.html");
  }
  EXPECT_FALSE(imagen_perfil);
  EXPECT_TRUE(tabla_perfil);
  EXPECT_TRUE(discretizacion);

  // A result page that cannot be computed stops the run with its message; the pieces sent before
  // stay and the page the user had is shown again.
  marco->PageControl1->SetActivePage(marco->TabSheet3);
  dm->SeccionUnion.reset();
  marco->ToolButton6->Down = true;
  envia();
  EXPECT_FALSE(ui::servicios_registrados().pedidos.empty());
  EXPECT_FALSE(de_pagina("m4").empty());
  EXPECT_TRUE(de_pagina("ELS").empty());
  EXPECT_EQ(marco->PageControl1->ActivePage(), marco->TabSheet3);
}

}  // namespace
