// The single-section windows of the composite-bridge program driven headlessly on the job of
// data/zevu (three section types; section 2 has six parts, its slab b1 = 300 cm) with the
// structural-steel line of the post-process (fy 3550 kg/cm2, γ 1.1, E 2100000 kg/cm2): their
// texts, the section read by "Continuar", every field refused by its caption when it is not a
// number of its range, a section that is not in the file leaving the analysis as it was, the
// concrete law chosen, the bending sense of the ultimate moment and the moment-curvature files.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/tests/ayuda_posproceso.hpp"
#include "bridges/composite/ventanas/dialogos_seccion_zevu.hpp"
#include "bridges/composite/ventanas/resultados_zevu.hpp"
#include "bridges/composite/ventanas/ventanas_motor_zevu.hpp"
#include "bridges/composite/ventanas_motor_mixta.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/tests/ayuda_ui.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

namespace bc = bridges::composite;

class DialogosSeccion : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    reinicia_modelo_tablero();
    ley_ = LeyHormigon;
    panel_ = LongitudPanel;
    numero_ = NumeroSeccionActual;
    seccion_ = SeccionMixtaActual;
    copia_fixture("zevu/obra.CPA", posproceso_cambios_datos());
    CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
    CarpetaProyecto = sistema() + "\\";
    NombreObra = "obra";
    BaseObra = sistema("obra");
    ArchivoDatos = sistema("obra.CPA");
    bc::QVpZEVU2Res = &resultados;
  }
  void TearDown() override {
    bc::QVpZEVU2Res = nullptr;
    bc::QVpZEVUForm6 = nullptr;
    LeyHormigon = ley_;
    LongitudPanel = panel_;
    NumeroSeccionActual = numero_;
    SeccionMixtaActual = seccion_;
    reinicia_modelo_tablero();
    PruebaUi::TearDown();
  }
  // "Elegir Sección" with section n and a panel length of 10 m, its message cleared.
  void dialogos_elige(const std::string& n) {
    bc::TQVpZEVU8Form8 f;
    f.Edit1->escribe(n);
    f.Button1->Click();
    ASSERT_EQ(registro.avisos(), std::vector<std::string>{bc::kMensajeSeccionLeidaZevu});
    registro.limpia();
  }

  bc::TQVpZEVU2Res resultados;

 private:
  char32_t ley_ = U'P';
  double panel_ = 0.0;
  int numero_ = 0;
  seccion_mixta seccion_;
};

TEST_F(DialogosSeccion, LasVentanasEmpiezanConSusTextos) {
  bc::TQVpZEVU8Form8 f8;
  bc::TQVpZEVU9Form9 f9;
  bc::TQVpZEVU10Form10 f10;
  bc::TQVpZEVU11Form11 f11;
  bc::TQVpZEVUForm6 f6;
  struct Caso {
    const std::string& texto;
    const char* esperado;
  };
  const Caso casos[] = {
      {f8.Caption, "Elegir Sección"},
      {f8.Label1->Caption, "Número de la sección: "},
      {f8.Edit1->Text, "1"},
      {f8.Label2->Caption, "Longitud entre panales [m] : "},
      {f8.Edit2->Text, "10"},
      {f8.Button1->Caption, "Continuar"},
      {f9.Caption, "Momento de agotamiento"},
      {f9.Label1->Caption, "Axil de cálculo [t] (Comp.<0) :"},
      {f9.Edit1->Text, "0"},
      {f9.Label2->Caption, "¿Flexión Positiva (1) o negativa (2)?"},
      {f9.Edit2->Text, "1"},
      {f9.Button1->Caption, "Calcular"},
      {f10.Caption, "Cambio Ec. Const. Hormigón"},
      {f10.RadioGroup1->Caption, "Tipo de Diagrama del Hormigón"},
      {f10.RadioGroup1->Items[0], "Lineal"},
      {f10.RadioGroup1->Items[1], "Parabólico"},
      {f10.Button1->Caption, "Continuar"},
      {f11.Caption, "RUd - Diagrama Momento Curvatura - Datos"},
      {f11.Label1->Caption, "Axil de Cálculo [t] (Comp.<0) :"},
      {f11.Edit1->Text, "0"},
      {f11.Label2->Caption, "¿Flexión positiva (1) o negativa (2)?"},
      {f11.Edit2->Text, "1"},
      {f11.Label3->Caption, "Sección parcial de referencia: "},
      {f11.Edit3->Text, "1"},
      {f11.Button1->Caption, "Calcular"},
      {f6.Caption, "Curvatura de agotamiento"},
      // The progress window shows the search's texts only, never the names of its labels.
      {f6.Label1->Caption, ""},
      {f6.Label2->Caption, ""},
      {f6.Label3->Caption, ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(c.texto, c.esperado);
  EXPECT_FALSE(f6.Label3->Visible);
  // Each opens over the window that shows it, not at the screen's corner.
  for (const ui::Form* f : std::initializer_list<const ui::Form*>{&f8, &f9, &f10, &f11, &f6})
    EXPECT_EQ(f->Position, ui::PosicionVentana::poOwnerFormCenter) << f->Name;
  EXPECT_EQ(f10.RadioGroup1->Items.Count(), 3);
  EXPECT_EQ(f10.RadioGroup1->ItemIndex, -1);
}

TEST_F(DialogosSeccion, ContinuarLeeLaSeccionConSusMaterialesYSeCierra) {
  bc::TQVpZEVU8Form8 f;
  f.Show();
  f.Edit1->escribe("2");
  f.Edit2->escribe("10");
  f.Button1->Click();
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{"Sección leida con éxito."});
  EXPECT_FALSE(f.Visible);
  EXPECT_EQ(NumeroSeccionActual, 2);
  EXPECT_DOUBLE_EQ(LongitudPanel, 1000.0);
  EXPECT_DOUBLE_EQ(FyAcero, 3550.0);
  EXPECT_DOUBLE_EQ(GammaAcero, 1.1);
  EXPECT_DOUBLE_EQ(ModuloAcero, 2100000.0);
  EXPECT_EQ(SeccionMixtaActual.n_partes, 6);
  // The slab factor 2: the whole width of the slab.
  EXPECT_DOUBLE_EQ(SeccionMixtaActual.ancho_losa_superior, 600.0);
  // Its properties computed.
  EXPECT_GT(SeccionMixtaActual.area, 0.0);
  EXPECT_GT(SeccionMixtaActual.inercia_y, 0.0);
}

TEST_F(DialogosSeccion, UnaSeccionQueNoEstaDejaLaDelAnalisisComoEstaba) {
  dialogos_elige("1");
  const seccion_mixta antes = SeccionMixtaActual;
  bc::TQVpZEVU8Form8 f;
  f.Show();
  f.Edit1->escribe("9");
  f.Edit2->escribe("4");
  f.Button1->Click();
  ASSERT_FALSE(registro.avisos().empty());
  EXPECT_EQ(registro.avisos().back(),
            "No se encontró *SEC_MIX_9 en " + ruta_pantalla(sistema("obra.CPA")));
  EXPECT_TRUE(f.Visible);
  EXPECT_EQ(NumeroSeccionActual, 1);
  EXPECT_DOUBLE_EQ(LongitudPanel, 1000.0);
  EXPECT_EQ(SeccionMixtaActual.n_partes, antes.n_partes);
  EXPECT_DOUBLE_EQ(SeccionMixtaActual.area, antes.area);
}

// Every field of the three windows against the slips a careless user types: each refused by its
// caption and marked, the window open, the analysis, the results box and the files untouched.
TEST_F(DialogosSeccion, CadaCampoRechazaLoQueNoEsUnNumeroDeSuRango) {
  dialogos_elige("1");
  const int partes = SeccionMixtaActual.n_partes;
  ASSERT_GE(partes, 2);
  bc::TQVpZEVU8Form8 f8;
  bc::TQVpZEVU9Form9 f9;
  bc::TQVpZEVU11Form11 f11;
  using prueba_campos::CampoTecleado;
  using prueba_campos::rechazo;
  const CampoTecleado axil{"", "un número entre -1000000 y 1000000",
                           "un número entre -1000000 y 1000000", true, true};
  auto con_nombre = [](CampoTecleado c, const std::string& nombre) {
    c.campo = nombre;
    return c;
  };
  struct Caso {
    ui::Form& ventana;
    ui::Edit& campo;
    CampoTecleado tecleado;
    ui::Button& boton;
    std::vector<std::pair<std::string, std::string>> mas;
  };
  const CampoTecleado signo9 =
      prueba_campos::entero_de("¿Flexión Positiva (1) o negativa (2)?", 1, 2);
  const CampoTecleado signo11 =
      prueba_campos::entero_de("¿Flexión positiva (1) o negativa (2)?", 1, 2);
  const CampoTecleado parte = prueba_campos::entero_de("Sección parcial de referencia", 1, partes);
  const CampoTecleado longitud{"Longitud entre panales [m]",
                               "un número mayor que 0 y no mayor que 1000",
                               "un número mayor que 0 y no mayor que 1000"};
  const Caso casos[] = {
      {f8,
       *f8.Edit1,
       prueba_campos::entero_desde("Número de la sección", 1),
       *f8.Button1,
       {{"1.5", rechazo("Número de la sección", "1.5", "un número entero mayor o igual que 1")}}},
      {f8, *f8.Edit2, longitud, *f8.Button1, {}},
      {f9, *f9.Edit1, con_nombre(axil, "Axil de cálculo [t] (Comp.<0)"), *f9.Button1, {}},
      {f9, *f9.Edit2, signo9, *f9.Button1, {{"3", rechazo(signo9.campo, "3", signo9.admite)}}},
      {f11, *f11.Edit1, con_nombre(axil, "Axil de Cálculo [t] (Comp.<0)"), *f11.Button1, {}},
      {f11,
       *f11.Edit2,
       signo11,
       *f11.Button1,
       {{"3", rechazo(signo11.campo, "3", signo11.admite)}}},
      {f11,
       *f11.Edit3,
       parte,
       *f11.Button1,
       {{std::to_string(partes + 1),
         rechazo(parte.campo, std::to_string(partes + 1), parte.admite)}}},
  };
  const double momento = SeccionMixtaActual.momento_ultimo;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado.campo);
    c.ventana.Show();
    prueba_campos::comprueba_deslices(
        registro, c.campo, c.tecleado, [&] { c.boton.Click(); }, c.mas);
    EXPECT_TRUE(c.ventana.Visible);
  }
  EXPECT_EQ(NumeroSeccionActual, 1);
  EXPECT_DOUBLE_EQ(LongitudPanel, 1000.0);
  EXPECT_DOUBLE_EQ(SeccionMixtaActual.momento_ultimo, momento);
  EXPECT_TRUE(resultados.RichEdit1->Lines.lineas().empty());
  EXPECT_FALSE(std::filesystem::exists(host("obra.MC")));
  EXPECT_FALSE(std::filesystem::exists(host("obra.MCV")));
}

TEST_F(DialogosSeccion, ElTipoDeDiagramaFijaLaLeyDelHormigon) {
  struct Caso {
    int elegido;
    char32_t ley;
  };
  // 'B' at start shows which choice leaves the law alone.
  const Caso casos[] = {{0, U'L'}, {1, U'P'}, {2, U'H'}, {-1, U'B'}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.elegido);
    LeyHormigon = U'B';
    bc::TQVpZEVU10Form10 f;
    f.Show();
    if (c.elegido >= 0) f.RadioGroup1->elige(c.elegido);
    f.Button1->Click();
    EXPECT_EQ(LeyHormigon, c.ley);
    EXPECT_FALSE(f.Visible);
  }
}

TEST_F(DialogosSeccion, UnoEnElSignoEsFlexionPositivaYDosNegativa) {
  dialogos_elige("1");
  const seccion_mixta descargada = SeccionMixtaActual;
  // The engine's windows as the program installs them: the search shows its progress window.
  bc::TQVpZEVUForm6 progreso;
  bc::QVpZEVUForm6 = &progreso;
  int muestras = 0;
  progreso.OnShow = [&muestras] { ++muestras; };
  bc::VentanasMotorZevu ventanas(resultados);
  VentanasMotorMixtaInstaladas instaladas(&ventanas);
  struct Caso {
    const char* signo;
    bool positiva;
  };
  const Caso casos[] = {{"1", true}, {" 1 ", true}, {" 2", false}, {"2", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string("signo \"") + c.signo + "\"");
    SeccionMixtaActual = descargada;
    resultados.RichEdit1->borra();
    bc::TQVpZEVU9Form9 f;
    f.Show();
    f.Edit2->escribe(c.signo);
    muestras = 0;
    f.Button1->Click();
    EXPECT_EQ(registro.avisos(), std::vector<std::string>{});
    EXPECT_FALSE(f.Visible);
    // Sagging gives a positive ultimate moment, hogging a negative one.
    EXPECT_EQ(SeccionMixtaActual.momento_ultimo > 0.0, c.positiva)
        << SeccionMixtaActual.momento_ultimo;
    // The result is written in the results window's box.
    EXPECT_GE(resultados.RichEdit1->Lines.Count(), 5);
    // The search showed its progress window while it ran; the command's end closed it.
    EXPECT_EQ(muestras, 1);
    EXPECT_FALSE(progreso.Visible);
    EXPECT_EQ(progreso.Label1->Caption, c.positiva
                                            ? "Flexión positiva: Calculando Estado Límite Último"
                                            : "Flexión negativa: Calculando Estado Límite Último");
    EXPECT_EQ(progreso.Label2->Caption.rfind("1/r = ", 0), 0u) << progreso.Label2->Caption;
  }
}

TEST_F(DialogosSeccion, CalcularEscribeElDiagramaMomentoCurvatura) {
  dialogos_elige("1");
  bc::TQVpZEVU11Form11 f;
  f.Show();
  f.Edit1->escribe("-50");
  f.Edit2->escribe("2");
  f.Edit3->escribe("1");
  f.Button1->Click();
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{"Diagrama Momento-curvatura finalizado"});
  EXPECT_FALSE(f.Visible);
  // 21 points after the head of the summary.
  EXPECT_GE(lineas_host(host("obra.MCV")).size(), 21u);
  EXPECT_FALSE(lineas_host(host("obra.MC")).empty());
  EXPECT_GT(SeccionMixtaActual.incremento_momento_maximo, 0.0);
}

}  // namespace
