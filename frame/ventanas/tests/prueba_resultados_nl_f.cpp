// The non-linear result windows driven offscreen on the fixtures of
// frame/nolineal/tests/data/ventanas, with the job globals set as a command line would set them,
// each field typed right and typed wrong (refused by name, nothing written);
// and the envelope and stress windows on the example job's run, against the beam's statics and a
// cracked-section calculation by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/envolventes_nl.hpp"
#include "common/tests/ayuda_solo_lectura.hpp"
#include "frame/nolineal/calculo_nl.hpp"
#include "frame/nolineal/tests/ayuda_ejemplo_viga_nl.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "frame/ventanas/resultados_nl_f.hpp"
#include "frame/ventanas/vasmo_envol.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/tests/ayuda_ui.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

using frame_ventanas::TConvergenciaMatF;
using frame_ventanas::TDeformacionesF;
using frame_ventanas::TMatNLDesplNudo1;
using Puntos = std::vector<std::pair<double, double>>;

// The fixtures of the non-linear engine's tests.
std::string datos_nolineal(const std::string& ruta) {
  return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
          "nolineal/tests/data" / ruta)
      .string();
}

class ResultadosNLF : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    for (const char* f : {"modelo.xmat", "modeloAcum.des", "modelo.PlDef", "modelo.Fase1.PlDefToT",
                          "modelo.Fase2.PlDefToT"})
      copia_fixture(datos_nolineal(std::string("ventanas/") + f));
    CarpetaModeloNL = sistema() + "\\";
    BaseModeloNL = sistema("modelo");
    ArchivoModeloNL = sistema("modelo.xmat");
    pantalla_ = std::make_unique<TPantallaRUd>();
    PantallaRUd = pantalla_.get();
  }
  void TearDown() override {
    PantallaRUd = nullptr;
    CarpetaModeloNL.clear();
    BaseModeloNL.clear();
    ArchivoModeloNL.clear();
    PruebaUi::TearDown();
  }
  ui::Chart& grafico() const { return *PantallaRUd->Grafico; }
  Puntos puntos(int i) const {
    Puntos p;
    for (const ui::PuntoSerie& q : grafico().Series(i)->puntos()) p.emplace_back(q.X, q.Y);
    return p;
  }

  std::unique_ptr<TPantallaRUd> pantalla_;
};

TEST_F(ResultadosNLF, DesplazamientosDeUnNudoSobreElModelo) {
  // The model has three nodes: the third is accepted, and the window says what it wrote (the
  // node's two phases, in the host's form). The window closes.
  {
    TMatNLDesplNudo1 w;
    w.Show();
    w.LabeledEdit1->Text = "3";
    w.Button1->Click();
    EXPECT_EQ(
        registro.avisos(),
        std::vector<std::string>{"Desplazamientos del nudo 3 en 2 fases: 1 archivo escrito en " +
                                 carpeta_.string() + " (modelo-Nudo-3.des)"});
    EXPECT_FALSE(w.Visible);
  }
  EXPECT_EQ(lineas_host(host("modelo-Nudo-3.des")).at(1),
            "3 0.003000 -0.001500 0.000300    Fase: 2");

  // Any other text than a node of the model is refused naming the field: nothing is written, the
  // field is marked, and the window closes all the same.
  const auto antes = listado_con_cambios(carpeta_);
  std::vector<std::pair<std::string, std::string>> casos =
      prueba_campos::deslices(prueba_campos::entero_de("Nº del Nudo", 1, 3));
  casos.emplace_back("4", prueba_campos::rechazo("Nº del Nudo", "4", "un número entero de 1 a 3"));
  for (const auto& [texto, mensaje] : casos) {
    SCOPED_TRACE(texto);
    registro.limpia();
    TMatNLDesplNudo1 w;
    w.Show();
    w.LabeledEdit1->Text = texto;
    w.Button1->Click();
    EXPECT_EQ(registro.avisos(), std::vector<std::string>{mensaje});
    EXPECT_TRUE(ui::campo_marcado(*w.LabeledEdit1));
    EXPECT_FALSE(w.Visible);
  }
  EXPECT_EQ(listado_con_cambios(carpeta_), antes);
}

TEST_F(ResultadosNLF, ConvergenciaEnLaVentanaDeResultados) {
  TConvergenciaMatF w;
  EXPECT_EQ(w.RadioGroup1->ItemIndex, 1);
  w.ComboBox1->escribe("2");
  w.ComboBox3->escribe("2");
  w.RadioGroup1->elige(0);
  w.Button1->Click();
  ASSERT_TRUE(registro.avisos().empty()) << registro.avisos().at(0);

  TPantallaRUd& p = *PantallaRUd;
  EXPECT_EQ(p.Caption, "Conv-Fase2-Barra1-Sec2.CONV");
  EXPECT_EQ(p.RichEditResultados->Lines.Count(), 5);
  EXPECT_EQ(p.RichEditResultados->Lines[1], "Parámetro estudiado: Axil [kN]");
  ASSERT_GE(grafico().SeriesCount(), 1);
  const ui::Serie& s = *grafico().Series(0);
  EXPECT_TRUE(s.Active);
  EXPECT_EQ(s.Title, "Barra 1 - Sección 2");
  EXPECT_EQ(s.SeriesColor, ui::clRed);
  EXPECT_EQ(puntos(0), (Puntos{{1, 201}, {2, 202}}));
  EXPECT_EQ(grafico().LeftAxis.Title.Caption, "Axil [kN]");
  EXPECT_EQ(grafico().BottomAxis.Title.Caption, "Iteración");
  EXPECT_TRUE(p.VentanaDeGraficos->Visible);

  // The phase is one of the model's two; bar and section are whole numbers from 1. A field typed
  // wrong is refused by name: no table is written and the results window keeps its table.
  using namespace prueba_campos;
  const auto antes = listado_con_cambios(carpeta_);
  const std::vector<std::pair<ui::ComboBox*, CampoTecleado>> campos = {
      {w.ComboBox1, entero_de("Fase de Carga", 1, 2)},
      {w.ComboBox2, entero_desde("Barra", 1)},
      {w.ComboBox3, entero_desde("Sección", 1)},
  };
  for (const auto& [combo, campo] : campos) {
    const std::string bueno = combo->Text;
    std::vector<std::pair<std::string, std::string>> casos = deslices(campo);
    if (combo == w.ComboBox1) casos.emplace_back("3", rechazo(campo.campo, "3", campo.admite));
    for (const auto& [texto, mensaje] : casos) {
      SCOPED_TRACE(campo.campo + " = " + texto);
      combo->escribe(texto);
      registro.limpia();
      w.Button1->Click();
      EXPECT_EQ(registro.avisos(), std::vector<std::string>{mensaje});
      EXPECT_TRUE(ui::campo_marcado(*combo));
      EXPECT_EQ(p.Caption, "Conv-Fase2-Barra1-Sec2.CONV");
    }
    combo->escribe(bueno);
  }
  EXPECT_EQ(listado_con_cambios(carpeta_), antes);
}

TEST_F(ResultadosNLF, TensionesEnLaVentanaDeResultados) {
  TDeformacionesF w;
  EXPECT_EQ(w.ComboBox1->Text, "0.05");
  w.ComboBox2->escribe("1");
  w.ComboBox3->escribe("2");
  w.Button1->Click();
  ASSERT_TRUE(registro.avisos().empty()) << registro.avisos().at(0);

  // Both phases of the model: e against the top and the bottom steel stress.
  EXPECT_EQ(PantallaRUd->Caption, ruta_pantalla(BaseModeloNL + ".Tens.B-1S-2"));
  EXPECT_EQ(PantallaRUd->RichEditResultados->Lines.Count(), 3);
  ASSERT_GE(grafico().SeriesCount(), 2);
  EXPECT_EQ(grafico().Series(0)->Title, "SigmaSup");
  EXPECT_EQ(grafico().Series(1)->Title, "SigmaMin");
  EXPECT_EQ(puntos(0), (Puntos{{0.1, -300}, {20, -30}}));
  EXPECT_EQ(puntos(1), (Puntos{{0.1, 100}, {20, 70}}));
  EXPECT_EQ(grafico().LeftAxis.Title.Caption, "Tensión en las armaduras [MPa]");

  // A field typed wrong is refused by name, and a cover as deep as the section (0.6 m) cannot
  // give the stresses: either way the table stays as it was.
  using namespace prueba_campos;
  const auto antes = listado_con_cambios(carpeta_);
  const std::vector<std::pair<ui::ComboBox*, CampoTecleado>> campos = {
      {w.ComboBox1, no_negativo("Recubrimiento [m]")},
      {w.ComboBox2, entero_desde("Barra", 1)},
      {w.ComboBox3, entero_desde("Sección", 1)},
  };
  for (const auto& [combo, campo] : campos) {
    const std::string bueno = combo->Text;
    std::vector<std::pair<std::string, std::string>> casos = deslices(campo);
    if (combo == w.ComboBox1)
      casos.emplace_back("0.6",
                         "No se puede calcular la tensión de las armaduras de la barra 1, sección "
                         "2: el recubrimiento 0.6 m no es menor que el canto de la sección 0.6 m.");
    for (const auto& [texto, mensaje] : casos) {
      SCOPED_TRACE(campo.campo + " = " + texto);
      combo->escribe(texto);
      registro.limpia();
      w.Button1->Click();
      EXPECT_EQ(registro.avisos(), std::vector<std::string>{mensaje});
    }
    combo->escribe(bueno);
  }
  EXPECT_EQ(listado_con_cambios(carpeta_), antes);
}

}  // namespace

namespace {

// Without a job (the model given on the command line was missing) every window's command says so
// instead of naming files of an empty job, and writes nothing.
TEST_F(ResultadosNLF, SinModeloCadaVentanaLoDiceSinNombrarArchivos) {
  ArchivoModeloNL = CarpetaModeloNL = BaseModeloNL = "";
  TMatNLDesplNudo1 nudo;
  TConvergenciaMatF convergencia;
  TDeformacionesF deformaciones;
  frame_ventanas::TVasmoEnvol envolventes;
  int i = 0;
  for (ui::Button* b : {nudo.Button1, convergencia.Button1, deformaciones.Button1,
                        envolventes.Button1}) {
    SCOPED_TRACE(i++);
    registro.limpia();
    b->Click();
    EXPECT_EQ(registro.avisos(), std::vector<std::string>{"No se ha abierto ningún modelo"});
  }
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// The stress window on the example job (frame/nolineal/tests/ayuda_ejemplo_viga_nl.hpp): the
// mid-span section, bar 4 section 3, at the cover 0.05 of its bars. Each phase's stresses are
// checked against the cracked section by hand under that phase's accumulated M = q L^2 / 8:
// 200 GPa times the strain of the hand plane at the depths 0.05 and 0.55, tension positive.

namespace {

class EjemploNoLinealF : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    prueba_ejemplo_nl::prepara_ejemplo_nl(host("obra"), sistema("obra"));
    pantalla_ = std::make_unique<TPantallaRUd>();
    PantallaRUd = pantalla_.get();
  }
  void TearDown() override {
    PantallaRUd = nullptr;
    prueba_ejemplo_nl::limpia_ejemplo_nl();
    PruebaUi::TearDown();
  }
  std::unique_ptr<TPantallaRUd> pantalla_;
};

// The envelope window on the example after its run: the component chosen gives its file, whose
// shear at the pin is the permanent hypothesis's V = -q L / 2 = -18 kN with 1.00 on Max and 1.35
// on Min.
TEST_F(EjemploNoLinealF, EnvolventeDelComponenteElegido) {
  ASSERT_TRUE(calcula_no_lineal(nullptr).convergido);
  frame_ventanas::TVasmoEnvol w;
  EXPECT_EQ(w.RadioGroup1->Items.Count(), 4);
  w.Show();
  // Nothing chosen: nothing written, and the window says so.
  w.Button1->Click();
  EXPECT_EQ(w.Label1->Caption, "Elija el esfuerzo en \"- Material -\": ningún archivo escrito");

  w.RadioGroup1->elige(1);
  w.Button1->Click();
  EXPECT_TRUE(registro.avisos().empty());
  const std::vector<std::string> env = lineas_host(host("obra/VigaBiApoyada.ENV1-V"));
  ASSERT_EQ(env.size(), 6u + 8u * 3u);  // head, one definition line, eight bars of three sections
  EXPECT_EQ(env[0], "Envolvente de Cortante");
  EXPECT_EQ(env[6],
            "    1    1 max      0.000     -18.00       0.00       0.00  min      0.000     -24.30"
            "       0.00       0.00 ");
  // The window names the file it wrote, in the host's form.
  const std::string obra = host("obra").string();
  EXPECT_EQ(w.Label1->Caption,
            "Envolvente de Cortante: 1 archivo escrito en " + obra + " (VigaBiApoyada.ENV1-V)");

  // Without the hypothesis's results the generation stops at its first line: the window says why
  // and which file it left incomplete.
  std::filesystem::remove(host("obra/VigaBiApoyada.Hip1.ESF"));
  registro.limpia();
  w.RadioGroup1->elige(0);
  w.Button1->Click();
  const std::string sin_hipotesis =
      "Hipótesis 1 no calculada. No se puede obtener la envolvente solicitada.";
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{sin_hipotesis});
  EXPECT_EQ(w.Label1->Caption, "Envolvente de Axiles detenida (" + sin_hipotesis + "): " + obra +
                                   "/VigaBiApoyada.ENV1-N queda incompleto");
}

TEST_F(EjemploNoLinealF, TensionesDeLaSeccionCentralComoLasDeUnaSeccionFisuradaAMano) {
  namespace ej = prueba_ejemplo_nl;
  ASSERT_TRUE(calcula_no_lineal(nullptr).convergido);

  TDeformacionesF w;
  w.ComboBox1->escribe("0.05");
  w.ComboBox2->escribe("4");
  w.ComboBox3->escribe("3");
  w.Button1->Click();
  ASSERT_TRUE(registro.avisos().empty()) << registro.avisos().at(0);

  // The table: one row a phase with the forces of the section; the chart: both stresses.
  const std::vector<std::string> tabla = lineas_host(host("obra/VigaBiApoyada.Tens.B-4S-3"));
  ASSERT_EQ(tabla.size(), 4u);
  const ui::Chart& g = *PantallaRUd->Grafico;
  ASSERT_GE(g.SeriesCount(), 2);
  ASSERT_EQ(g.Series(0)->puntos().size(), 3u);
  ASSERT_EQ(g.Series(1)->puntos().size(), 3u);
  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE(p + 1);
    std::istringstream fila(tabla[p + 1]);
    int fase = 0, barra = 0, seccion = 0;
    double N = 0.0, M = 0.0;
    fila >> fase >> barra >> seccion >> N >> M;
    EXPECT_EQ(fase, p + 1);
    EXPECT_NEAR(M, ej::kCargaAcumulada[p] * ej::kLuz * ej::kLuz / 8.0, 0.05);  // statics
    const ej::PlanoEjemplo plano = ej::plano_seccion_ejemplo(M);
    const double sigma_sup = 2.0e5 * plano.deformacion(ej::kCapaSuperior);  // MPa
    const double sigma_inf = 2.0e5 * plano.deformacion(ej::kCapaInferior);
    EXPECT_LT(sigma_sup, 0.0);
    EXPECT_GT(sigma_inf, 0.0);
    EXPECT_NEAR(g.Series(0)->puntos()[p].Y, sigma_sup, 0.01 * std::abs(sigma_sup) + 0.2);
    EXPECT_NEAR(g.Series(1)->puntos()[p].Y, sigma_inf, 0.01 * sigma_inf + 0.2);
  }
}

}  // namespace
