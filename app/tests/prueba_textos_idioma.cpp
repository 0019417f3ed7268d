// The language-file readers: key and value lines, the texts applied to the main window and the
// configuration window, the rich-text blocks and the message list of the data module. Checked
// against the Spanish file of tests/data/idiomas and small files written by the tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/configuracion_golt.hpp"
#include "app/estado_golt.hpp"
#include "app/golt_f1.hpp"
#include "app/mensajes_golt.hpp"
#include "app/proyectos_golt.hpp"
#include "app/tests/ayuda_app.hpp"
#include "app/textos_idioma.hpp"
#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "ui/servicios.hpp"

namespace fs = std::filesystem;

namespace {

using prueba_app::escribe;
using prueba_app::lee;

class TextosDeIdioma : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    espanol = sistema(fs::path(DATOS_PRUEBA) / "idiomas" / "programa" / "IDIOMAS" /
                      "textos.esp.txt");
    app::GOLTF1 = &ventana;
    app::ConfigF = &config;
  }

  std::string espanol;
  app::TGOLTF1 ventana;
  app::TConfigF config;
};

TEST_F(TextosDeIdioma, LaLineaSeParteEnClaveYValor) {
  struct Caso {
    const char* linea;
    const char* clave;
    const char* valor;
  };
  const Caso casos[] = {
      {"1=Proyecto", "1", "Proyecto"},
      {"  Titulo =   Propiedades  ", "Titulo ", "Propiedades"},
      {"7=Crear=  Proyecto = x", "7", "Crear=Proyecto =x"},
      {"sin signo", "sin signo", ""},
      {"clave=", "clave", ""},
      {"", "", ""},
  };
  std::string texto;
  for (const Caso& c : casos) texto += std::string(c.linea) + "\r\n";
  escribe(raiz / "lineas.txt", texto);
  TArchivoTexto f;
  abre_lectura(f, sistema(raiz / "lineas.txt"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    std::string clave, valor;
    app::lee_clave_valor(f, clave, valor);
    EXPECT_EQ(clave, c.clave);
    EXPECT_EQ(valor, c.valor);
  }
}

TEST_F(TextosDeIdioma, ElArchivoTitulaVentanaMenusTextosEstadoYArbolDeNormas) {
  ventana.StatusBar1->Panels[0].Text = "Project: Obra: 1";
  ventana.StatusBar1->Panels[1].Text = "File: \\obras\\a.GOLT";
  app::aplica_textos_ventana_principal(espanol, "");

  EXPECT_EQ(ventana.Caption, "GOLT Prontuario (09.12.2009 V 1.0.0.5 Beta)");
  EXPECT_EQ(app::TextoPanelPropiedades, "Propiedades");
  // Only the text between the first and the second "=".
  EXPECT_EQ(ventana.Proyecto1->Caption, "Proyecto");
  EXPECT_EQ(ventana.CrearProyecto1->Caption, "Opción 2");
  EXPECT_EQ(ventana.IdiomaNorma1->Caption, "Idioma,Norma");
  EXPECT_EQ(ventana.RegistrodeEdiciones1->Caption, "Registro de Ediciones");
  EXPECT_EQ(ventana.HEB1->Caption, "Opción 48");
  // Items the file does not title keep their design caption.
  EXPECT_EQ(ventana.Visualizar3->Caption, "Visualizar");
  EXPECT_EQ(ventana.SeccionEficaz1->Caption, "Sección Eficaz");

  ASSERT_EQ(app::TextosIdioma.Count(), 100);
  EXPECT_EQ(app::texto_idioma(0), "Texto 0");
  EXPECT_EQ(app::texto_idioma(52), "No se encontró el archivo de parámetros nacionales");

  EXPECT_EQ(app::EtiquetaProyecto, "Proyecto:");
  EXPECT_EQ(app::EtiquetaArchivo, "Archivo:");
  EXPECT_EQ(ventana.StatusBar1->Panels[0].Text, "Proyecto: Obra: 1");
  EXPECT_EQ(ventana.StatusBar1->Panels[1].Text, "Archivo: \\obras\\a.GOLT");

  EXPECT_EQ(config.Caption, "Configuración");
  EXPECT_EQ(config.Label2->Caption, "Norma");
  EXPECT_EQ(config.LabeledEdit1->EditLabel.Caption, "Análisis: Longitud Barras");
  EXPECT_EQ(config.LabeledEdit3->EditLabel.Caption, "Nº Ptos. Diag. M-1/r");

  std::vector<std::string> nodos;
  for (const ui::TreeNode* n : config.TreeView1->Items.todos()) nodos.push_back(n->Text);
  EXPECT_EQ(nodos, (std::vector<std::string>{"Eurocódigos", "Recommended NDPs", "Deutschland",
                                             "España", "France", "Italia", "U.K.",
                                             "Norma Española", "Código Técnico", "EAE"}));
  EXPECT_EQ(app::TextosNormas.Count(), 10);
  EXPECT_EQ(ventana.CodeStaticText1->Caption, "Eurocódigos");
  EXPECT_EQ(ventana.CodeStaticText2->Caption, "- Recommended NDPs");
}

TEST_F(TextosDeIdioma, BloquesSinLineaFinalOAusentes) {
  const std::string comun =
      "[Titulo]\r\nT\r\n[PanelPropiedades]\r\nP=p\r\n[MainMenu1]\r\n[StatusBar1.Panels[0]]\r\n"
      "0=A:\r\n1=B:\r\n[TreeView1]\r\n0=E\r\n";
  // "[Messages]" without its end line stops at the end of the file.
  std::string mensajes = "[Messages]\r\n";
  for (int i = 0; i < 100; ++i) mensajes += std::to_string(i) + "=m" + std::to_string(i) + "\r\n";
  escribe(raiz / "sin_fin.txt", comun + mensajes);
  app::aplica_textos_ventana_principal(sistema(raiz / "sin_fin.txt"), "");
  EXPECT_EQ(app::TextosIdioma.Count(), 100);
  EXPECT_EQ(app::texto_idioma(99), "m99");
  EXPECT_EQ(config.TreeView1->Items.GetFirstNode()->Text, "E");

  // A missing block ends the request after its message and the logged search.
  escribe(raiz / "sin_arbol.txt",
          "[Titulo]\r\nT\r\n[PanelPropiedades]\r\nP=p\r\n[MainMenu1]\r\n[StatusBar1.Panels[0]]\r\n"
          "0=A:\r\n1=B:\r\n" + mensajes);
  EXPECT_THROW(app::aplica_textos_ventana_principal(sistema(raiz / "sin_arbol.txt"), ""),
               Detencion);
  EXPECT_EQ(ui::servicios_registrados().avisos().back(), "No se encontró [TreeView1]");
  EXPECT_NE(lee(raiz / "RUd.LOG").find("Buscando cabecera [TreeView1]..."), std::string::npos);
}

TEST_F(TextosDeIdioma, ElTextoRicoUneLineasYMarcaLasVacias) {
  ui::RichEdit caja;
  caja.Lines.Add("anterior");
  app::lee_texto_richedit(espanol, "[AcercaDe.RichEdit1]", caja);
  EXPECT_EQ(caja.Lines.lineas(),
            (std::vector<std::string>{"GOLT es un prontuario de estructuras.", " ", "Versión 1.0"}));
  EXPECT_EQ(caja.atributos(0).Name, "Verdana");
  EXPECT_EQ(caja.atributos(2).Size, 8);

  // A continued line at the end of the file, without an end line.
  escribe(raiz / "rico.txt", "[R]\r\nuno/\r\ndos/\r\ntres");
  app::lee_texto_richedit(sistema(raiz / "rico.txt"), "[R]", caja);
  EXPECT_EQ(caja.Lines.lineas(), (std::vector<std::string>{"uno dos tres"}));
}

TEST_F(TextosDeIdioma, LosMensajesDelModuloLleganHastaLaPrimeraClaveVacia) {
  app::TDMGolt1 modulo;
  app::ArchivoTextos = espanol;
  modulo.CargaMensajesUniones();
  ASSERT_EQ(app::MensajesUniones.Count(), 5);
  EXPECT_EQ(app::MensajesUniones[0], "");
  EXPECT_EQ(app::MensajesUniones[4], "Ayuda");

  escribe(raiz / "hueco.txt", "[MessagesUnions]\r\n1=uno\r\n2=\r\n3=tres\r\n");
  app::ArchivoTextos = sistema(raiz / "hueco.txt");
  modulo.CargaMensajesUniones();
  EXPECT_EQ(app::MensajesUniones.Count(), 2);
  EXPECT_THROW(app::mensaje_uniones(2), ErrorRango);
}

}  // namespace
