// The "Fuego" page driven headlessly: seeding of the protection cases, the adaptation factors,
// mu_0 and the critical temperature against hand computations (EN 1993-1-2 4.2.4, the table
// written with two decimals of mu_0 and whole degrees), the typed cells refused by name when they
// are no number within range, and the heating run with its time to the critical temperature.
// The section is a solid steel rectangle 0.2 m wide and 0.1 m deep of S275: heated on four faces
// Ap = 0.6 m²/m, V = 0.02 m³/m, Ap/V = 30 1/m.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/materiales/modulo_fuego.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_seccion.hpp"
#include "ui/aplicacion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/dbgrid.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace fs = std::filesystem;

namespace {

std::string campo(ui::DataSet& t, const char* nombre) { return t.FieldByName(nombre).AsString(); }

void escribe_campo(ui::DataSet& t, const char* nombre, const std::string& valor) {
  t.Edit();
  t.FieldByName(nombre).SetAsString(valor);
  t.Post();
}

// The main window and the fire data module of a program whose folder is the suite's data folder
// (the case sketches are there), no language texts and the headless services.
class PaginaFuego : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    CarpetaPrograma = sistema(prueba_app::carpeta_datos());
    app::DataModuleFuegoF1 = &modulo;
  }

  // SeccionPrincipal: the S275 rectangle (kind "Gen").
  void seccion_acero() {
    app::SeccionPrincipal = new TSeccion;
    ecuacion_constitutiva& ley = app::SeccionPrincipal->materiales.leyes[1];
    ley.nombre = "S275";
    ley.peso_especifico = 78.5;
    ley.resistencia = 275000.0;
    ley.modulo = 210e6;
    app::SeccionPrincipal->datos.tipo = "Gen";
    prueba_seccion::anade_rectangulo(*app::SeccionPrincipal, 1, -0.1, 0.0, 0.2, 0.1);
  }

  // One protection case of the given Id, current, with the materials the page's opening gives
  // every case (dp 15 mm, cp 1100 J/kgK, rhop 550 kg/m3, ca 600 J/kgK, rhoa 7850 kg/m3, lambdap
  // 0.12 W/mK).
  void caso(int id) {
    ui::DataSet& c = casos();
    c.EmptyDataSet();
    c.Append();
    c.FieldByName("Id").SetAsInteger(id);
    for (const auto& [campo, valor] :
         {std::pair{"dp [mm]", "15"}, {"cp [J/kgK]", "1100"}, {"rhop [kg/m3]", "550"},
          {"ca [J/kgK]", "600"}, {"rhoa [kg/m3]", "7850"}, {"lambdap [W/mK]", "0.12"}})
      c.FieldByName(campo).SetAsString(valor);
    c.Post();
  }

  ui::DataSet& casos() { return *modulo.ClientDataSetFuego1; }
  ui::DataSet& mu() { return *modulo.ClientDataSetMu01; }

  app::TDataModuleFuegoF1 modulo;
  app::TGOLTF1 ventana;
};

TEST_F(PaginaFuego, SiembraLosSieteCasosConSuDibujoYSuDescripcion) {
  modulo.SiembraCasosProteccion("C:\\Prog");
  ASSERT_EQ(casos().RecordCount(), 7);
  EXPECT_EQ(casos().FieldByName("Id").AsInteger(), 1);  // the first case is current
  for (int id = 1; id <= 7; ++id) {
    ASSERT_TRUE(casos().Locate("Id", {id}));
    EXPECT_EQ(campo(casos(), "DefProteccion"),
              "C:\\Prog\\Bitmaps\\Fuego\\ImgFuego" + std::to_string(id) + ".gif");
    EXPECT_EQ(campo(casos(), "Descripcion"), "");  // no language texts
  }

  // With a language that holds texts 208 to 212 only: cases 1 to 5 take them, 6 and 7 none.
  prueba_app::textos_numerados(213, "texto ");
  modulo.SiembraCasosProteccion("C:\\Prog");
  ASSERT_EQ(casos().RecordCount(), 7);
  std::vector<std::string> descripciones;
  for (casos().First(); !casos().Eof(); casos().Next())
    descripciones.push_back(campo(casos(), "Descripcion"));
  EXPECT_EQ(descripciones, (std::vector<std::string>{"texto 208", "texto 209", "texto 210",
                                                      "texto 211", "texto 212", "", ""}));
}

// kappa_1 by the case's Id and kappa_2 by the radio group. The cases the factors know are 1 to 8:
// another Id, typed into the cases grid or left there by other means, is refused naming its cell
// and those bounds, and nothing is written (the factors and the table stay as they were).
TEST_F(PaginaFuego, FactoresDeAdaptacionPorCasoYApoyo) {
  seccion_acero();
  struct Caso {
    int id;
    int apoyo;  // item of "kappa,2"
    const char* k1;
    const char* k2;
    const char* k;
  };
  const Caso casos_k[] = {{1, 1, "1.00", "1.00", "1.00"}, {2, 1, "1.00", "1.00", "1.00"},
                          {3, 1, "1.00", "1.00", "1.00"}, {4, 1, "0.70", "1.00", "0.70"},
                          {5, 0, "0.85", "0.85", "0.72"}, {6, 1, "0.85", "1.00", "0.85"},
                          {7, 0, "1.00", "0.85", "0.85"}, {8, 1, "1.00", "1.00", "1.00"}};
  for (const Caso& c : casos_k) {
    caso(c.id);
    ventana.RadioGroupFuego1->ItemIndex = c.apoyo;
    ventana.ActualizaDatosFuego();
    EXPECT_EQ(campo(mu(), "kappa,1"), c.k1) << c.id;
    EXPECT_EQ(campo(mu(), "kappa,2"), c.k2) << c.id;
    EXPECT_EQ(campo(mu(), "kappa"), c.k) << c.id;
  }
  ASSERT_EQ(modulo.ClientDataSetMu02->RecordCount(), 40);
  modulo.ClientDataSetMu02->First();
  const std::string primera = campo(*modulo.ClientDataSetMu02, "ThetaCrit [C]");

  ui::ServiciosRegistrados& registro = ui::servicios_registrados();
  const std::string casos_conocidos = "un número entero de 1 a 8";
  for (const char* id : {"0", "9", "-1"}) {
    SCOPED_TRACE(id);
    caso(std::stoi(id));
    registro.limpia();
    ui::despacha([&] { ventana.ActualizaDatosFuego(); });
    EXPECT_EQ(registro.avisos(), std::vector<std::string>{prueba_campos::rechazo(
                                     "Id, fila 1", id, casos_conocidos)});
    EXPECT_TRUE(ui::campo_marcado(*ventana.DBGridFuego1));
    EXPECT_EQ(campo(mu(), "kappa,1"), "1.00");  // case 8's, from the last run
    EXPECT_EQ(campo(mu(), "kappa"), "1.00");
    EXPECT_EQ(modulo.ClientDataSetMu02->RecordCount(), 40);
    modulo.ClientDataSetMu02->First();
    EXPECT_EQ(campo(*modulo.ClientDataSetMu02, "ThetaCrit [C]"), primera);
  }

  // Typed into the grid, the cases' ends are taken and the rest refused, the case keeping its Id.
  caso(4);
  ui::DBGrid& rejilla = *ventana.DBGridFuego1;
  const struct {
    const char* texto;
    std::string aviso;  // "" when taken
  } tecleados[] = {{"1", ""},
                   {"8", ""},
                   {"9", prueba_campos::rechazo("Id, fila 1", "9", casos_conocidos)},
                   {"0", prueba_campos::rechazo("Id, fila 1", "0", casos_conocidos)},
                   {"2.5", prueba_campos::rechazo("Id, fila 1", "2.5", casos_conocidos)}};
  for (const auto& t : tecleados) {
    SCOPED_TRACE(t.texto);
    const std::string antes = campo(casos(), "Id");
    registro.limpia();
    ui::despacha([&] {
      rejilla.escribe_celda(0, 0, t.texto);
      rejilla.confirma();
    });
    if (t.aviso.empty()) {
      EXPECT_EQ(registro.avisos(), std::vector<std::string>{});
      EXPECT_EQ(campo(casos(), "Id"), t.texto);
    } else {
      EXPECT_EQ(registro.avisos(), std::vector<std::string>{t.aviso});
      EXPECT_EQ(campo(casos(), "Id"), antes);
    }
  }
  registro.limpia();
  ventana.ActualizaDatosFuego();  // case 8 as typed
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{});
  EXPECT_EQ(campo(mu(), "kappa,1"), "1.00");
  EXPECT_FALSE(ui::campo_marcado(rejilla));
}

// gamma_G 1.35, gamma_Q 1.50, psi_2 0.30, Qk/Gk 0.50, FSd/FRd 0.80, fy/235 = 275/235 -> "1.17":
// mu_0 = 1.15 / 2.10 / 1.17 · 0.80 = 0.37444. The table rows around it: mu "0.37" 633 C and
// "0.39" 626 C, so theta_cr = 633 - 7 · 0.00444 / 0.02 = 631.4.
TEST_F(PaginaFuego, GradoDeUtilizacionYTemperaturaCritica) {
  seccion_acero();
  caso(1);
  ventana.ActualizaDatosFuego();  // adds the utilisation record with its defaults
  EXPECT_EQ(campo(mu(), "gamma,G"), "1.35");
  EXPECT_EQ(campo(mu(), "fy/235"), "1.17");
  escribe_campo(mu(), "FSd/FRd", "0.80");
  ventana.ActualizaDatosFuego();
  EXPECT_EQ(campo(mu(), "mu,0"), "0.37");
  EXPECT_EQ(campo(casos(), "Theta,cr [C]"), "631");

  // Chart: the table (40 points, no legend entry) and the marker of the case.
  const ui::Serie& tabla = *ventana.ChartFuego1->Series(0);
  EXPECT_EQ(tabla.Count(), 40);
  EXPECT_FALSE(tabla.ShowInLegend);
  EXPECT_DOUBLE_EQ(tabla.XValue(0), 0.02);
  EXPECT_DOUBLE_EQ(tabla.YValue(0), 1091.0);
  EXPECT_DOUBLE_EQ(tabla.XValue(39), 0.70);
  EXPECT_DOUBLE_EQ(tabla.YValue(39), 526.0);
  const ui::Serie& marca = *ventana.ChartFuego1->Series(4);
  const double mu0 = 1.15 / 2.10 / 1.17 * 0.80;
  ASSERT_EQ(marca.Count(), 3);
  EXPECT_FALSE(marca.ShowInLegend);
  EXPECT_TRUE(marca.Active);
  EXPECT_DOUBLE_EQ(marca.XValue(0), 0.0);
  EXPECT_NEAR(marca.YValue(0), 633.0 - 7.0 * (mu0 - 0.37) / 0.02, 1e-9);
  EXPECT_NEAR(marca.XValue(1), mu0, 1e-12);
  EXPECT_DOUBLE_EQ(marca.YValue(1), marca.YValue(0));
  EXPECT_NEAR(marca.XValue(2), mu0, 1e-12);
  EXPECT_DOUBLE_EQ(marca.YValue(2), 0.0);
  EXPECT_FALSE(ventana.ChartFuego1->Series(1)->Active);

  // Each typed factor whole and within its range: a slip is refused by its cell and mu_0 stays.
  using prueba_campos::CampoTecleado;
  const struct {
    const char* campo;
    CampoTecleado tipo;
    const char* bueno;
  } factores[] = {{"gamma,G", prueba_campos::positivo("gamma,G, fila 1"), "1.35"},
                  {"gamma,Q", prueba_campos::positivo("gamma,Q, fila 1"), "1.50"},
                  {"Qk/Gk", prueba_campos::no_negativo("Qk/Gk, fila 1"), "0.50"},
                  {"psi,2",
                   {"psi,2, fila 1", "un número entre 0 y 1", "un número entre 0 y 1", true},
                   "0.30"},
                  {"FSd/FRd", prueba_campos::positivo("FSd/FRd, fila 1"), "0.80"}};
  for (const auto& f : factores) {
    for (const auto& [texto, mensaje] : prueba_campos::deslices(f.tipo)) {
      SCOPED_TRACE(std::string(f.campo) + " = \"" + texto + "\"");
      escribe_campo(mu(), f.campo, texto);
      ui::servicios_registrados().limpia();
      ui::despacha([&] { ventana.ActualizaDatosFuego(); });
      EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{mensaje});
      EXPECT_EQ(campo(mu(), "mu,0"), "0.37");
      EXPECT_EQ(campo(casos(), "Theta,cr [C]"), "631");
    }
    escribe_campo(mu(), f.campo, f.bueno);
  }

  // mu_0 = 0.0047, below the first row: the first temperature of the table.
  escribe_campo(mu(), "FSd/FRd", "0.01");
  ventana.ActualizaDatosFuego();
  EXPECT_EQ(campo(casos(), "Theta,cr [C]"), "1091");

  // fy/235 follows the section: S355 gives 1.51.
  app::SeccionPrincipal->materiales.leyes[1].resistencia = 355000.0;
  ventana.ActualizaDatosFuego();
  EXPECT_EQ(campo(mu(), "fy/235"), "1.51");
}

// The materials the page's opening gives (protection cp 1100 J/kgK, ρp 550 kg/m³, 15 mm):
// phi = (1100 · 550)/(600 · 7850) · 0.015 · 30 = 0.0578, Pmod = 30 · 0.12 / 15 · 1000 /
// (1 + 0.0578/3) = 235.46 W/m³K. A material that is no number above 0 (the board 0 or more) is
// refused by its cell, the case and the heating table left as they were.
TEST_F(PaginaFuego, CalentamientoConValoresPorDefectoYTiempoHastaTemperaturaCritica) {
  seccion_acero();
  caso(1);
  for (const char* material : {"dp [mm]", "cp [J/kgK]", "rhop [kg/m3]", "ca [J/kgK]",
                               "rhoa [kg/m3]", "lambdap [W/mK]"}) {
    const std::string bueno = campo(casos(), material);
    const std::string nombre = std::string(material) + ", fila 1";
    // The board's thickness may be 0 (no board).
    const prueba_campos::CampoTecleado c = std::string(material) == "dp [mm]"
                                               ? prueba_campos::no_negativo(nombre)
                                               : prueba_campos::positivo(nombre);
    for (const auto& [texto, mensaje] : prueba_campos::deslices(c)) {
      SCOPED_TRACE(std::string(material) + " = \"" + texto + "\"");
      escribe_campo(casos(), material, texto);
      ui::servicios_registrados().limpia();
      ui::despacha([&] { ventana.ToolButton108Click(); });
      EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{mensaje});
      EXPECT_EQ(campo(casos(), "Pmod [W/m3K]"), "");
      EXPECT_TRUE(modulo.TiempoTemp1->IsEmpty());
    }
    escribe_campo(casos(), material, bueno);
  }
  ui::servicios_registrados().limpia();
  ventana.ActualizaDatosFuego();
  ventana.ToolButton108Click();

  EXPECT_EQ(campo(casos(), "dp [mm]"), "15");
  EXPECT_EQ(campo(casos(), "cp [J/kgK]"), "1100");
  EXPECT_EQ(campo(casos(), "rhop [kg/m3]"), "550");
  EXPECT_EQ(campo(casos(), "ca [J/kgK]"), "600");
  EXPECT_EQ(campo(casos(), "rhoa [kg/m3]"), "7850");
  EXPECT_EQ(campo(casos(), "lambdap [W/mK]"), "0.12");
  EXPECT_EQ(campo(casos(), "Ap [m2/m]"), "0.60");
  EXPECT_EQ(campo(casos(), "V [m3/m]"), "0.0200");
  EXPECT_EQ(campo(casos(), "P [1/m]"), "30");
  EXPECT_EQ(campo(casos(), "fi"), "0.06");
  EXPECT_EQ(campo(casos(), "Pmod [W/m3K]"), "235.46");
  EXPECT_TRUE(ui::servicios_registrados().pedidos.empty());

  // A row a minute from 0 to 120; the three curves charted.
  ui::DataSet& tabla = *modulo.TiempoTemp1;
  ASSERT_EQ(tabla.RecordCount(), 121);
  tabla.Last();
  EXPECT_EQ(campo(tabla, "tiempo [min]"), "120");
  EXPECT_EQ(campo(tabla, "Theta,g [C]"), "1049");  // ISO 834 at 120 min
  for (int s : {0, 2, 3}) {
    EXPECT_EQ(ventana.ChartFuego2->Series(s)->Count(), 121) << s;
    EXPECT_TRUE(ventana.ChartFuego2->Series(s)->Active) << s;
  }
  EXPECT_DOUBLE_EQ(ventana.ChartFuego2->Series(0)->YValue(120), 1049.0);

  // The massive section under 15 mm never reaches theta_cr in two hours: said as more than the
  // curve's last time.
  EXPECT_EQ(campo(casos(), "t [min]"), "> 120");

  // Under 1 mm it does: "t [min]" lies between the two rows whose protected temperatures
  // bracket theta_cr.
  escribe_campo(casos(), "dp [mm]", "1");
  ventana.ToolButton108Click();
  const double theta_cr = convierte_real_sistema(campo(casos(), "Theta,cr [C]"));
  const double t = convierte_real_sistema(campo(casos(), "t [min]"));
  double t_antes = 0.0, t_despues = -1.0;
  for (tabla.First(); !tabla.Eof(); tabla.Next()) {
    const double theta = convierte_real_sistema(campo(tabla, "Theta,a,Pr [C]"));
    const double minuto = convierte_real_sistema(campo(tabla, "tiempo [min]"));
    if (theta < theta_cr) t_antes = minuto;
    else if (t_despues < 0) t_despues = minuto;
  }
  ASSERT_GT(t_despues, 0.0) << "the protected steel reaches theta_cr within two hours";
  EXPECT_GT(t, 0.0);
  EXPECT_GE(t, t_antes - 0.5);
  EXPECT_LE(t, t_despues + 0.5);

}

// Opening the page with no section: it opens with the defaults and the critical temperature, the
// heating is left empty and the user is told why.
TEST_F(PaginaFuego, AbrirSinSeccionMuestraLosDatosYAvisaDelCalentamiento) {
  ventana.Fuego1->Click();

  EXPECT_EQ(ventana.PageControl1->ActivePageIndex(), 17);
  EXPECT_TRUE(ventana.Fuego1_->TabVisible);
  EXPECT_EQ(ventana.Fuego1_->ImageIndex, app::TGOLTF1::IMAGEN_PESTANA_MARCADA);
  EXPECT_EQ(ventana.TabSheetFuego1->ImageIndex, app::TGOLTF1::IMAGEN_PESTANA_MARCADA);
  EXPECT_EQ(ventana.TabSheetFuego2->ImageIndex, app::TGOLTF1::IMAGEN_PESTANA_NORMAL);

  ASSERT_EQ(casos().RecordCount(), 7);
  for (casos().First(); !casos().Eof(); casos().Next()) {
    EXPECT_EQ(campo(casos(), "cp [J/kgK]"), "1100");
    EXPECT_EQ(campo(casos(), "rhop [kg/m3]"), "550");
    EXPECT_EQ(campo(casos(), "dp [mm]"), "15");
    EXPECT_EQ(campo(casos(), "lambdap [W/mK]"), "0.12");
  }
  EXPECT_FALSE(ventana.ImageFuego1->Picture.Empty());  // ImgFuego1.gif of the program folder
  EXPECT_EQ(ventana.ImageFuego1->Picture.Graphic(), ui::FormatoImagen::GIF);

  EXPECT_EQ(campo(mu(), "fy/235"), "1.00");
  EXPECT_EQ(campo(mu(), "mu,0"), "0.55");
  casos().First();
  EXPECT_FALSE(campo(casos(), "Theta,cr [C]").empty());
  EXPECT_EQ(modulo.TiempoTemp1->RecordCount(), 0);
  EXPECT_EQ(campo(casos(), "t [min]"), "");
  ASSERT_EQ(ui::servicios_registrados().pedidos.size(), 1u);

  // The grids show the datasets with the page's columns.
  EXPECT_EQ(ventana.DBGridFuego1->conjunto(), modulo.ClientDataSetFuego1);
  EXPECT_EQ(ventana.DBGridFuego6->conjunto(), modulo.ClientDataSetMu02);
  EXPECT_EQ(ventana.DBGridFuego1->columnas_visibles(),
            (std::vector<int>{0, 3, 4, 5, 6, 7, 12}));
  EXPECT_EQ(ventana.DBGridFuego2->columnas_visibles(),
            (std::vector<int>{0, 8, 9, 10, 11, 13, 14, 15}));
  EXPECT_EQ(ventana.DBGridFuego5->Columns[9].titulo(), "m0");
}

// With a steel section the page opens with its heating and no message; a second opening keeps
// the cases (and their results) instead of seeding them again.
TEST_F(PaginaFuego, AbrirConSeccionDeAceroCalculaElCalentamiento) {
  seccion_acero();
  ventana.Fuego1Click();
  EXPECT_TRUE(ui::servicios_registrados().pedidos.empty());
  EXPECT_EQ(campo(mu(), "fy/235"), "1.17");
  EXPECT_EQ(modulo.TiempoTemp1->RecordCount(), 121);
  casos().First();
  EXPECT_FALSE(campo(casos(), "t [min]").empty());

  escribe_campo(casos(), "Descripcion", "propia");
  ventana.Fuego1Click();
  casos().First();
  EXPECT_EQ(campo(casos(), "Descripcion"), "propia");
  EXPECT_EQ(casos().RecordCount(), 7);

  // A sketch that is not there leaves the image empty and the page computed.
  escribe_campo(casos(), "DefProteccion", CarpetaPrograma + "\\Bitmaps\\Fuego\\NoEsta.gif");
  ventana.Fuego1Click();
  EXPECT_TRUE(ventana.ImageFuego1->Picture.Empty());
  EXPECT_EQ(modulo.TiempoTemp1->RecordCount(), 121);
}

// A rolled profile is read again through its shear-area variant: the name loses "-V" and the
// reader looks for "Auxiliar\<name>-V.SEC"; a missing file ends the request after its message.
TEST_F(PaginaFuego, PerfilLaminadoSeReleeDeSuVariante) {
  seccion_acero();
  const fs::path carpeta = raiz / "secciones";
  fs::create_directories(carpeta);
  app::SeccionPrincipal->datos.tipo = "PMet";
  app::SeccionPrincipal->datos.nombre = "IPE300-V";
  app::SeccionPrincipal->carpeta_seccion = ruta_sistema(carpeta) + "\\";
  app::SeccionPrincipal->nombre_archivo = "otro.sec";
  EXPECT_THROW(ventana.Fuego1Click(), Detencion);
  EXPECT_EQ(app::SeccionPrincipal->nombre_archivo, "IPE300-V.SEC");
  const auto avisos = ui::servicios_registrados().avisos();
  ASSERT_FALSE(avisos.empty());
  EXPECT_NE(avisos.back().find(ruta_pantalla("Auxiliar\\IPE300-V.SEC")), std::string::npos)
      << avisos.back();
}

// The section factor follows the case's exposure: four heated faces for cases 1, 2, 3, 7 and 8
// (Ap = 0.6 m²/m, P = 30 1/m), three under a slab for 4, 5 and 6 (the top face left out:
// Ap = 0.4 m²/m, P = 20 1/m).
TEST_F(PaginaFuego, FactorDeSeccionSegunLaExposicionDelCaso) {
  seccion_acero();
  const std::pair<int, const char*> esperados[] = {{1, "30"}, {2, "30"}, {3, "30"}, {4, "20"},
                                                   {5, "20"}, {6, "20"}, {7, "30"}, {8, "30"}};
  for (const auto& [id, P] : esperados) {
    caso(id);
    ventana.ToolButton108Click();
    EXPECT_EQ(campo(casos(), "P [1/m]"), P) << id;
    EXPECT_EQ(campo(casos(), "Ap [m2/m]"), std::string(P) == "30" ? "0.60" : "0.40") << id;
  }
}

// dp = 0: phi = 0 and Pmod with dp = 0.01 mm: 30 · 0.12 / 0.01 · 1000 = 360000 W/m³K. The others
// by hand (EN 1993-1-2 4.2.5.2) with cp 1000, ρp 800, dp 20, λp 0.2:
// phi = (1000 · 800)/(600 · 7850) · 0.020 · 30 = 0.10191; Pmod = 30 · 0.2 / 20 · 1000 /
// (1 + 0.10191/3) = 290.14.
TEST_F(PaginaFuego, FactoresDeProteccionPorMano) {
  seccion_acero();
  caso(1);
  escribe_campo(casos(), "dp [mm]", "0");
  ventana.ToolButton108Click();
  EXPECT_EQ(campo(casos(), "dp [mm]"), "0");
  EXPECT_EQ(campo(casos(), "fi"), "0.00");
  EXPECT_EQ(campo(casos(), "Pmod [W/m3K]"), "360000.00");

  casos().Edit();
  casos().FieldByName("dp [mm]").SetAsString("20");
  casos().FieldByName("cp [J/kgK]").SetAsString("1000");
  casos().FieldByName("rhop [kg/m3]").SetAsString("800");
  casos().FieldByName("lambdap [W/mK]").SetAsString("0.2");
  casos().Post();
  ventana.ToolButton108Click();
  const double phi = 1000.0 * 800.0 / (600.0 * 7850.0) * 0.020 * 30.0;
  EXPECT_EQ(campo(casos(), "fi"), formatea_fijo(phi, 2));
  EXPECT_EQ(campo(casos(), "Pmod [W/m3K]"), formatea_fijo(30.0 * 0.2 / 20.0 * 1000.0 /
                                                          (1.0 + phi / 3.0), 2));
  EXPECT_EQ(campo(casos(), "Pmod [W/m3K]"), "290.14");
}

// The time to theta_cr against an interpolation done here from the heating table, and the
// marker of the chart at that time.
TEST_F(PaginaFuego, TiempoCriticoContraInterpolacionPropia) {
  seccion_acero();
  caso(1);
  escribe_campo(casos(), "dp [mm]", "1");
  ventana.ToolButton108Click();
  const double theta_cr = convierte_real_sistema(campo(casos(), "Theta,cr [C]"));
  ui::DataSet& tabla = *modulo.TiempoTemp1;
  double t_prev = 0.0, th_prev = -1.0, t_esperado = -1.0;
  for (tabla.First(); !tabla.Eof() && t_esperado < 0; tabla.Next()) {
    const double t = convierte_real_sistema(campo(tabla, "tiempo [min]"));
    const double th = convierte_real_sistema(campo(tabla, "Theta,a,Pr [C]"));
    if (th >= theta_cr) t_esperado = t_prev + (theta_cr - th_prev) / (th - th_prev) * (t - t_prev);
    t_prev = t;
    th_prev = th;
  }
  ASSERT_GT(t_esperado, 0.0);
  EXPECT_EQ(campo(casos(), "t [min]"), formatea_fijo(t_esperado, 0));

  const ui::Serie& marca = *ventana.ChartFuego2->Series(4);
  ASSERT_EQ(marca.Count(), 3);
  EXPECT_TRUE(marca.Active);
  EXPECT_FALSE(marca.ShowInLegend);
  EXPECT_DOUBLE_EQ(marca.YValue(0), theta_cr);
  EXPECT_NEAR(marca.XValue(1), t_esperado, 1e-9);
  EXPECT_DOUBLE_EQ(marca.YValue(2), 0.0);
}

// A flat stretch at theta_cr takes the time it is first reached (no division by zero); a
// temperature never reached gives the last time; reached at once, the first.
TEST(TiempoTemperaturaCritica, TramoPlanoExtremosYTablaVacia) {
  const TReales t{0, 1, 2, 3, 4};
  const TReales th{20, 300, 500, 500, 700};
  EXPECT_DOUBLE_EQ(app::tiempo_temperatura_critica(t, th, 500.0), 2.0);
  EXPECT_DOUBLE_EQ(app::tiempo_temperatura_critica(t, th, 400.0), 1.5);
  EXPECT_DOUBLE_EQ(app::tiempo_temperatura_critica(t, th, 600.0), 3.5);
  EXPECT_DOUBLE_EQ(app::tiempo_temperatura_critica(t, th, 900.0), 4.0);
  EXPECT_DOUBLE_EQ(app::tiempo_temperatura_critica(t, th, 10.0), 0.0);
  const TReales plano{20, 20, 20, 20, 20};
  EXPECT_DOUBLE_EQ(app::tiempo_temperatura_critica(t, plano, 20.0), 0.0);
  EXPECT_DOUBLE_EQ(app::tiempo_temperatura_critica(TReales{}, TReales{}, 500.0), 0.0);
}

// Without a section factor, text 216 and nothing else: the materials are not read (an unreadable
// cell keeps its text), the heating and the time are emptied.
TEST_F(PaginaFuego, SinFactorDeSeccionSeDetieneTrasElMensaje) {
  prueba_app::textos_numerados(230, "texto ");
  caso(1);
  escribe_campo(casos(), "dp [mm]", "abc");
  ventana.ToolButton108Click();
  const auto& pedidos = ui::servicios_registrados().pedidos;
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].texto, "texto 216");
  EXPECT_EQ(pedidos[0].tipo, ui::TipoMensaje::mtError);
  EXPECT_EQ(campo(casos(), "dp [mm]"), "abc");
  EXPECT_EQ(campo(casos(), "fi"), "");
  EXPECT_EQ(modulo.TiempoTemp1->RecordCount(), 0);
  EXPECT_EQ(campo(casos(), "t [min]"), "");
}

// Stepping through the seven cases: each step filters to its Id, shows its sketch and computes
// it; past either end the button is disabled and the end case computed again.
TEST_F(PaginaFuego, PasoEntreCasosYSusLimites) {
  seccion_acero();
  ventana.Fuego1Click();
  for (int id = 2; id <= 7; ++id) {
    ventana.ToolButton106Click();
    EXPECT_EQ(casos().Filter(), "Id=" + std::to_string(id));
    ASSERT_EQ(casos().RecordCount(), 1);
    EXPECT_EQ(casos().FieldByName("Id").AsInteger(), id);
    EXPECT_FALSE(campo(casos(), "t [min]").empty()) << id;
    EXPECT_EQ(ventana.ImageFuego1->Picture.Graphic(), ui::FormatoImagen::GIF) << id;
    EXPECT_TRUE(ventana.ToolButton107->Enabled);
  }
  EXPECT_TRUE(ventana.ToolButton106->Enabled);
  escribe_campo(casos(), "t [min]", "");
  ventana.ToolButton106Click();
  EXPECT_FALSE(ventana.ToolButton106->Enabled);
  EXPECT_EQ(casos().FieldByName("Id").AsInteger(), 7);
  EXPECT_FALSE(campo(casos(), "t [min]").empty());  // computed again

  for (int id = 6; id >= 1; --id) {
    ventana.ToolButton107Click();
    EXPECT_EQ(casos().FieldByName("Id").AsInteger(), id);
    EXPECT_TRUE(ventana.ToolButton106->Enabled);
  }
  EXPECT_TRUE(ventana.ToolButton107->Enabled);
  ventana.ToolButton107Click();
  EXPECT_FALSE(ventana.ToolButton107->Enabled);
  EXPECT_EQ(casos().FieldByName("Id").AsInteger(), 1);
  EXPECT_TRUE(ui::servicios_registrados().pedidos.empty());
}

}  // namespace
