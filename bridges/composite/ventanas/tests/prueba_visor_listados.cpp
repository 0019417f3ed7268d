// The listing viewer of the composite-bridge program and its phase dialog, driven headlessly: every
// menu item against its place in the menus and the file it loads (job PUENTE), a listing that is
// missing leaving the one on screen, the phase dialog taking the phase as typed, and "Imprimir"
// handing the lines to the printer under the viewer's job title.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridges/composite/ventanas/visor_listados_zevu.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/tests/ayuda_ui.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

using bridges::composite::QVpZEVU4Form4;
using bridges::composite::QVpZEVU5Form5;
using bridges::composite::TQVpZEVU4Form4;
using bridges::composite::TQVpZEVU5Form5;

class VisorListados : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    QVpZEVU4Form4 = &visor;
    QVpZEVU5Form5 = &fase;
    CarpetaProyecto = sistema() + "\\";
    NombreObra = "PUENTE";
  }
  void TearDown() override {
    QVpZEVU4Form4 = nullptr;
    QVpZEVU5Form5 = nullptr;
    PruebaUi::TearDown();
  }
  // A listing of the job: its lines, CR LF.
  void visor_escribe(const std::string& nombre, const std::vector<std::string>& lineas) {
    std::string bytes;
    for (const std::string& l : lineas) bytes += l + "\r\n";
    escribe_bytes(nombre, bytes);
  }
  std::vector<std::string> visor_lineas() const { return visor.RichEdit1->Lines.lineas(); }
  // The captions of the menus above an item, " > " between them.
  static std::string visor_ruta(const ui::MenuItem& e) {
    std::string ruta;
    for (const ui::MenuItem* p = e.Parent(); p != nullptr && p->Parent() != nullptr;
         p = p->Parent())
      ruta = p->Caption + (ruta.empty() ? "" : " > " + ruta);
    return ruta;
  }

  TQVpZEVU4Form4 visor;
  TQVpZEVU5Form5 fase;
};

TEST_F(VisorListados, CadaElementoCargaElListadoDeSuSufijoYLoNombra) {
  struct Caso {
    const char* menu;
    const char* caption;
    const char* nombre;
    const char* sufijo;
  };
  const char* frecuente = "ELS > Plastificaciones locales > Combinación Frecuente";
  const char* poco_probable = "ELS > Plastificaciones locales > Combinación Poco Probable";
  const Caso casos[] = {
      {"Proceso Constructivo", "Contraflechas", "Contraflechas1", ".CON"},
      {frecuente, "NO Fis./t0", "NOFist01", "N.PF0"},
      {frecuente, "Fis. t0", "Fist01", "F.PF0"},
      {frecuente, "NO Fis. /tinf", "NOFistinf1", "N.PFI"},
      {frecuente, "Fis. /Tinf", "FisTinf1", "F.PFI"},
      {poco_probable, "NO Fis./t0", "NOFist02", "N.PP0"},
      {poco_probable, "Fis./t0", "Fist02", "F.PP0"},
      {poco_probable, "NO Fis./tinf", "NOFistinf2", "N.PPI"},
      {poco_probable, "Fis./tinf", "Fistinf2", "F.PPI"},
      {"ELS > Fisuración", "QP Fis./t0 - tensiones", "QPFist01", "F.FQ0"},
      {"ELS > Fisuración", "QP Fis./tinf - tensiones", "QPFistinf1", "F.FQI"},
      {"ELS > Fisuración", "PP NO Fis./t0 - tensiones", "PPFisTinf1", "N.FP0"},
      {"ELS > Fisuración", "PP NO Fis./tinf - tensiones", "PPNOFistinf1", "N.FPI"},
      {"ELS > Fisuración", "wk/t0", "wkt01", ".FS0"},
      {"ELS > Fisuración", "wk/tinf", "wktinf1", ".FSI"},
      {"ELS > Flechas", "Fisurado", "Fisurado1", "F.DEF"},
      {"ELS > Flechas", "No fisurado", "Nofisurado1", "N.DEF"},
      {"ELU", "Flexión", "Flexin1", ".FLX"},
      {"ELU", "Cortante", "Cortantew1", ".COR"},
      {"ELU", "Interacción", "Interaccin1", ".ITR"},
      {"Análisis seccional > Diagrama de Interacción", "Sección Bruta", "SeccinMruta1", ".MNB"},
      {"Análisis seccional > Diagrama de Interacción", "Sección Fisurada", "SeccinFisurada1",
       ".MNF"},
      {"Análisis seccional > Diagrama Momento-Curvatura", "Detalle", "Detalle1", ".MC"},
      {"Análisis seccional > Diagrama Momento-Curvatura", "Resumen", "Resumen1", ".MCV"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string archivo = std::string("PUENTE") + c.sufijo;
    visor_escribe(archivo, {"listado " + archivo, "segunda línea"});
    ui::MenuItem* e = visor.elemento(c.nombre);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Caption, c.caption);
    EXPECT_EQ(visor_ruta(*e), c.menu);
    e->Click();
    EXPECT_EQ(visor_lineas(), (std::vector<std::string>{"listado " + archivo, "segunda línea"}));
    EXPECT_EQ(visor.Label1->Caption, ruta_pantalla(sistema(archivo)));
  }
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{});
}

TEST_F(VisorListados, LaCarpetaConUnidadSeLeeComoLaUsaElSistema) {
  // "Flexión" of the job PUENTE in a folder written with a drive letter; "Fisurado" adds the
  // model's letter before the extension.
  CarpetaProyecto = "C:" + sistema() + "\\";
  visor_escribe("PUENTE.FLX", {"FLEXION"});
  visor_escribe("PUENTEF.DEF", {"FLECHAS"});
  visor.elemento("Flexin1")->Click();
  EXPECT_EQ(visor_lineas(), std::vector<std::string>{"FLEXION"});
  EXPECT_EQ(visor.Label1->Caption, ruta_pantalla(sistema("PUENTE.FLX")));
  visor.elemento("Fisurado1")->Click();
  EXPECT_EQ(visor_lineas(), std::vector<std::string>{"FLECHAS"});
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{});
}

TEST_F(VisorListados, UnListadoQueFaltaAvisaYDejaElAnteriorEnPantalla) {
  // Written in the suite's code page: "último" with 0xFA.
  escribe_bytes("PUENTE.FLX", "Momento \xFAltimo\r\n  12.50\r\n");
  visor.elemento("Flexin1")->Click();
  const std::vector<std::string> flexion{"Momento último", "  12.50"};
  ASSERT_EQ(visor_lineas(), flexion);
  const std::string etiqueta = visor.Label1->Caption;

  visor.elemento("Cortantew1")->Click();
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{"No se encontró en fichero " +
                                                        ruta_pantalla(sistema("PUENTE.COR"))});
  EXPECT_EQ(visor_lineas(), flexion);
  EXPECT_EQ(visor.Label1->Caption, etiqueta);
}

TEST_F(VisorListados, ElDialogoDeFaseBuscaElListadoDeLaFaseLeida) {
  visor.elemento("ensiones1")->Click();
  EXPECT_TRUE(fase.Visible);
  EXPECT_EQ(fase.Label1->Caption, "Fase Nº ");
  // Titled in Spanish and opened over the viewer that shows it.
  EXPECT_EQ(fase.Caption, "Tensiones por fase");
  EXPECT_EQ(fase.Position, ui::PosicionVentana::poOwnerFormCenter);
  EXPECT_EQ(fase.Button1->Caption, "Ejecutar");

  struct Caso {
    const char* texto;    // typed in the dialog
    const char* archivo;  // the file it loads
  };
  const Caso casos[] = {{"3", "PUENTER.F3"}, {" 3 ", "PUENTER.F3"}, {"12", "PUENTER.F12"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    visor_escribe(c.archivo, {std::string("fase ") + c.archivo});
    fase.Edit1->escribe(c.texto);
    fase.Button1->Click();
    EXPECT_EQ(visor_lineas(), std::vector<std::string>{std::string("fase ") + c.archivo});
    EXPECT_EQ(visor.Label1->Caption, "Archivo: " + ruta_pantalla(sistema(c.archivo)));
    EXPECT_TRUE(fase.Visible);
  }
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{});

  // A phase that is not one is refused naming the field; the viewer keeps its listing.
  prueba_campos::comprueba_deslices(registro, *fase.Edit1,
                                    prueba_campos::entero_desde("Fase Nº", 1),
                                    [&] { fase.Button1->Click(); });
  EXPECT_EQ(visor_lineas(), std::vector<std::string>{"fase PUENTER.F12"});
  EXPECT_TRUE(fase.Visible);

  // A phase without its listing.
  registro.limpia();
  fase.Edit1->escribe("7");
  fase.Button1->Click();
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{"No se encontró en fichero " +
                                                        ruta_pantalla(sistema("PUENTER.F7"))});
  EXPECT_EQ(visor_lineas(), std::vector<std::string>{"fase PUENTER.F12"});
  EXPECT_TRUE(fase.Visible);
}

TEST_F(VisorListados, ImprimirEntregaLasLineasConElTituloDelVisor) {
  visor_escribe("PUENTE.ITR", {"INTERACCION", "  barra 1   0.85"});
  visor.elemento("Interaccin1")->Click();
  visor.Button1->Click();
  const std::vector<ui::Pedido> impresos = registro.de_clase(ui::ClasePedido::ImprimeTexto);
  ASSERT_EQ(impresos.size(), 1u);
  EXPECT_EQ(impresos[0].titulo, "RUd - Agosto 2002");
  EXPECT_EQ(impresos[0].lineas, (std::vector<std::string>{"INTERACCION", "  barra 1   0.85"}));
  ASSERT_TRUE(impresos[0].fuente.has_value());
  EXPECT_EQ(impresos[0].fuente->Name, "Courier New");
}

}  // namespace
