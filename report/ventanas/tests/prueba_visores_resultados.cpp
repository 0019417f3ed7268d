// The result viewers: every menu item of the five windows loads the file of its suffix (named
// from the project globals) and labels the file it loaded in the host's form; submenu headers do
// nothing; a missing file's message names it and leaves no name in the label; "Abrir Archivo",
// printing and the font of the foundations window.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common/lstcondp.hpp"
#include "common/texto.hpp"
#include "report/ventanas/visores_resultados.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

using report::FilaVisor;
using report::VisorResultados;

class VisoresResultados : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    // The project "Obra" in the folder "Proy"; the deck window's job string in "Titulo".
    CarpetaProyecto = sistema("Proy") + "\\";
    NombreObra = "Obra";
    BaseObra = CarpetaProyecto + "Obra";
    TituloObra = sistema("Titulo") + "\\Obra";
  }
  // The captions from the menu bar down to an item.
  static std::string ruta(const ui::MenuItem* m) {
    std::string r = m->Caption;
    for (const ui::MenuItem* p = m->Parent(); p != nullptr && p->Parent() != nullptr;
         p = p->Parent())
      r = p->Caption + " > " + r;
    return r;
  }
};

TEST_F(VisoresResultados, CadaElementoCargaElArchivoDeSuSufijoYLoNombra) {
  struct Ventana {
    std::function<std::unique_ptr<VisorResultados>()> crea;
    std::string caption;
    std::string carpeta;   // where its files are (inside the test folder)
    std::string etiqueta;  // the label's text before the file's name ("-" : no label)
    std::size_t filas;
  };
  const Ventana ventanas[] = {
      {[] { return std::make_unique<report::TResultadosRUdC>(); }, "RESULTADOS POR PANTALLA",
       "Proy", "ARCHIVO: ", 30},
      {[] { return std::make_unique<report::TResultadpsNumRUd2F>(); }, "ResultadpsNumRUd2F",
       "Titulo", "-", 12},
      {[] { return std::make_unique<report::TResRUdC>(); }, "ZUZI - RESULTADOS POR PANTALLA",
       "Proy", "ARCHIVO: ", 8},
      {[] { return std::make_unique<report::TResultadosDEz0Vigas>(); },
       "Resultados Replanteo Puente de Vigas", "Proy", "", 17},
      {[] { return std::make_unique<report::TResultadosDEz0>(); },
       "DUV0U3 - RESULTADOS POR PANTALLA - PUENTE LOSA", "Proy", "", 16},
  };
  for (const Ventana& v : ventanas) {
    std::unique_ptr<VisorResultados> w = v.crea();
    EXPECT_EQ(w->Caption, v.caption);
    ASSERT_EQ(w->filas().size(), v.filas) << v.caption;
    EXPECT_EQ(w->Label1 == nullptr, v.etiqueta == "-") << v.caption;
    for (std::size_t i = 0; i < w->filas().size(); ++i) {
      const FilaVisor& f = w->filas()[i];
      ui::MenuItem* e = w->elemento(i);
      const std::string donde = v.caption + ": " + ruta(e);
      EXPECT_EQ(ruta(e), f.menu.empty() ? std::string(f.elemento)
                                        : std::string(f.menu) + " > " + std::string(f.elemento));
      if (f.archivo.empty()) continue;  // "Abrir Archivo"
      const std::string archivo = v.carpeta + "/Obra" + std::string(f.archivo);
      escribe_bytes(archivo, "contenido de Obra" + std::string(f.archivo) + "\r\n");
      registro.limpia();
      const int pintado = w->version_pintado();
      e->Click();
      EXPECT_TRUE(registro.avisos().empty()) << donde;
      EXPECT_EQ(w->lineas(), std::vector<std::string>{"contenido de Obra" + std::string(f.archivo)})
          << donde;
      if (w->Label1 != nullptr) {
        EXPECT_EQ(w->Label1->Caption,
                  v.etiqueta + (carpeta_ / "Proy").string() + "/Obra" + std::string(f.etiqueta))
            << donde;
        // The label names the file loaded (letter case aside).
        EXPECT_TRUE(iguales_sin_mayusculas(f.etiqueta, f.archivo)) << donde;
      }
      EXPECT_EQ(w->version_pintado() > pintado, f.repinta) << donde;
      std::filesystem::remove(host(archivo));
    }
  }
}

TEST_F(VisoresResultados, CabecerasArchivoQueFaltaAbrirImprimirYFuente) {
  report::TResultadosRUdC pilas;
  // A submenu header opens its submenu and does nothing else.
  ui::MenuItem* resumen = pilas.MainMenu1->Items.Items(1)->Items(3);
  EXPECT_EQ(resumen->Caption, "Resumen Dim");
  EXPECT_EQ(resumen->Count(), 3);
  resumen->Click();
  EXPECT_TRUE(registro.pedidos.empty());

  // A missing file: the loader's message naming it as the user reads it, an empty box, and a
  // label that names no file (not the one before, not the missing one).
  escribe_bytes("Proy/ObraP.ES2", "fustes\r\n");
  pilas.elemento(1)->Click();
  ASSERT_EQ(pilas.Label1->Caption, "ARCHIVO: " + host("Proy/ObraP.ES2").string());
  pilas.elemento(0)->Click();
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{"No se encuentra el archivo " +
                                                        host("Proy/ObraP.ES1").string()});
  EXPECT_EQ(pilas.Memo1->Lines.Count(), 0);
  EXPECT_EQ(pilas.Label1->Caption, "ARCHIVO: ");

  report::TResultadpsNumRUd2F tablero;
  registro.limpia();
  tablero.elemento(0)->Click();
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{"No se encontró el archivo " +
                                                        host("Titulo/ObraR.STO").string()});

  // The same for the setting-out windows' rich box and their label without prefix.
  report::TResultadosDEz0Vigas vigas;
  escribe_bytes("Proy/Obra.re1", "losa\r\n");
  vigas.elemento(0)->Click();
  ASSERT_EQ(vigas.Label1->Caption, host("Proy/Obra.RE1").string());
  registro.limpia();
  vigas.elemento(1)->Click();
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{"No se encontró el archivo " +
                                                        host("Proy/Obra.re2").string()});
  EXPECT_TRUE(vigas.lineas().empty());
  EXPECT_EQ(vigas.Label1->Caption, "");

  // Printing the piers' memo: its lines in its font, then the message.
  escribe_bytes("Proy/ObraP.DIN", "linea 1\r\nlinea 2\r\n");
  pilas.elemento(29)->Click();
  registro.limpia();
  pilas.BitBtn1->Click();
  const auto impresos = registro.de_clase(ui::ClasePedido::ImprimeTexto);
  ASSERT_EQ(impresos.size(), 1u);
  EXPECT_EQ(impresos[0].lineas, (std::vector<std::string>{"linea 1", "linea 2"}));
  EXPECT_EQ(impresos[0].fuente->Name, "Courier New");
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{"Impresión Finalizada"});

  // "Abrir Archivo": the file chosen, the label unchanged.
  report::TResultadosDEz0 losa;
  escribe_bytes("otro/elegido.txt", "elegido\r\n");
  losa.Label1->Caption = "antes";
  registro.archivos.push_back(sistema("otro/elegido.txt"));
  losa.elemento(15)->Click();
  EXPECT_EQ(losa.lineas(), std::vector<std::string>{"elegido"});
  EXPECT_EQ(losa.Label1->Caption, "antes");
  // Cancelled: nothing.
  losa.elemento(15)->Click();
  EXPECT_EQ(losa.lineas(), std::vector<std::string>{"elegido"});
  // A chosen file that is not there: its name in the message, nothing shown as loaded.
  registro.limpia();
  registro.archivos.push_back(sistema("otro/no_esta.txt"));
  losa.elemento(15)->Click();
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{"No se encontró el archivo " +
                                                        host("otro/no_esta.txt").string()});
  EXPECT_TRUE(losa.lineas().empty());
  EXPECT_EQ(losa.Label1->Caption, "");

  // The foundations' popup changes the font of the whole text.
  report::TResRUdC cimentaciones;
  escribe_bytes("Proy/ObraC.PIL", "pilotes\r\n");
  cimentaciones.elemento(4)->Click();
  ui::Fuente f;
  f.Name = "Arial";
  f.Size = 12;
  registro.fuentes.push_back(f);
  cimentaciones.CambiarFuente1->Click();
  EXPECT_EQ(cimentaciones.RichEdit1->Font, f);
  EXPECT_EQ(cimentaciones.RichEdit1->atributos(0), f);
  EXPECT_EQ(cimentaciones.lineas(), std::vector<std::string>{"pilotes"});
}

}  // namespace
