// The single-section windows of the composite-bridge program driven headlessly on the job of
// data/zevu (three section types; section 2 has six parts, its slab b1 = 300 cm) with the
// structural-steel line of the post-process (fy 3550 kg/cm2, γ 1.1, E 2100000 kg/cm2): their
// texts, the section read by "Continuar", the input that does not convert, a section that is not
// in the file leaving the analysis as it was, the concrete law chosen, the bending sense of the
// ultimate moment and the moment-curvature files.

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
#include "ui/tests/ayuda_ui.hpp"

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
      {f9.Label1->Caption, "Axil de cálculo [t] :"},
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
      {f11.Label1->Caption, "Axil de Cálculo [t] :"},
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

TEST_F(DialogosSeccion, UnCampoQueNoEsNumeroAvisaYNoEjecutaNada) {
  dialogos_elige("1");
  bc::TQVpZEVU8Form8 f8;
  bc::TQVpZEVU9Form9 f9;
  bc::TQVpZEVU11Form11 f11;
  struct Caso {
    const char* descripcion;
    ui::Form& ventana;
    ui::Edit& campo;
    const char* texto;
    ui::Button& boton;
  };
  const Caso casos[] = {
      {"número de sección con decimales", f8, *f8.Edit1, "1.5", *f8.Button1},
      {"número de sección vacío", f8, *f8.Edit1, "", *f8.Button1},
      {"longitud con coma", f8, *f8.Edit2, "10,5", *f8.Button1},
      {"axil del momento último", f9, *f9.Edit1, "abc", *f9.Button1},
      {"axil del diagrama momento-curvatura", f11, *f11.Edit1, "1e", *f11.Button1},
      {"parte de referencia", f11, *f11.Edit3, "x", *f11.Button1},
  };
  const double momento = SeccionMixtaActual.momento_ultimo;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descripcion);
    registro.limpia();
    const std::string antes = c.campo.Text;
    c.ventana.Show();
    c.campo.escribe(c.texto);
    c.boton.Click();
    EXPECT_EQ(registro.avisos(), std::vector<std::string>{"¡Error en las introducción de datos!"});
    EXPECT_TRUE(c.ventana.Visible);
    c.campo.escribe(antes);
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

TEST_F(DialogosSeccion, SoloUnDosEnElSignoEsFlexionNegativa) {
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
  const Caso casos[] = {{"1", true}, {"3", true}, {"", true}, {" 2", true}, {"2", false}};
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
