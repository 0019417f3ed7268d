// The shear buckling check of the shear frame and its arithmetic, against a welded I girder worked
// by hand from EN 1993-1-5 section 5 (units kN, m; fy of the laws in kPa):
//
// h 400, b 200, tf 10, tw 6 mm, S355, gamma_M1 1.1, panel length a = 1.0 m, hw = 380 mm.
//   k_tau  = 5.34 + 4 (hw/a)^2 = 5.34 + 4 * 0.38^2 = 5.9176                      (Annex A.3)
//   lambda_w = 0.76 sqrt(fy / (k_tau 190000 (tw/hw)^2)) = 0.855284                 (5.3(3))
//   chi_w  = 0.83 / lambda_w = 0.970438 (lambda_w >= 0.83/eta, eta 1 and 1.2)       (Table 5.1)
//   Vbw,Rd = chi_w fy hw tw / (sqrt 3 gamma_M1) = 0.970438 * 355000 * 0.00228 / 1.905256
//          = 412.266 kN                                                          (5.2(1))
//   F = bf tf^2 fyf = 0.2 * 0.0001 * 355000 = 7.1; W = tw hw^2 fyw = 307.572
//   c = a (0.25 + 1.6 F / W) = 0.286934 m                                        (5.4(1))
//   Vbf,Rd (MEd = 0) = F / (c gamma_M1) = 22.4948 kN
//   Mf,Rd = Af fy (h - tf) = 710 * 0.39 = 276.9 kN m (plastic, both flanges)
//   Vbf,Rd (MEd = 100) = (1 - (100 / 276.9)^2) * 22.4948 = 19.561 kN
//   Vb,Rd (MEd = 0) = 412.266 + 22.4948 = 434.761 kN, within eta fy hw tw / (sqrt 3 gamma_M1)
//          = 1.2 * 424.825 = 509.790 kN; with eta = 1 the limit 424.825 kN governs     (5.1)
// The same girder with a 12 mm web (stocky): lambda_w = 0.427642 < 0.83/1.2, chi_w = eta = 1.2,
//   Vbw,Rd = 1.2 * 355000 * 0.00456 / 1.905256 = 1019.580 kN, W = 615.144, c = 0.268467 m,
//   Vbf,Rd (MEd = 0) = 7.1 / (0.268467 * 1.1) = 24.0422 kN, Vb,Rd = the limit 1019.580 kN.
// The girder with a 100 mm bottom flange: the flange of the smaller axial resistance gives
//   F = 0.1 * 0.0001 * 355000 = 3.55, c = 0.25 + 1.6 * 3.55 / 307.572 = 0.268467 m,
//   Vbf,Rd (MEd = 0) = 3.55 / (0.268467 * 1.1) = 12.0211 kN (the 200 mm flange gave 22.4948).
// Interface texts are numbered "t<n>" (98 web, 99 flange, 245 tube) and messages "m<n>".

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "handbook/cortante_elu.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/elu_els/frame_cortante.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "handbook/ventanas/secciones/tabla_chapas.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "handbook/ventanas/tests/ayuda_secciones.hpp"
#include "report/ventanas/arbol_memoria.hpp"
#include "section/abolladura.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_estados_ultimos.hpp"
#include "section/tests/ayuda_seccion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/lienzo.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace fs = std::filesystem;

namespace {

constexpr double kGamma = 1.1;
constexpr double kVbw = 412.266, kF = 7.1, kW = 307.572, kC = 0.286934, kVbf0 = 22.4948,
                 kMf = 276.9;

class FrameCortante : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    prueba_app::textos_numerados(250, "t");
    app::MensajesUniones.Clear();
    for (int i = 0; i <= 250; ++i) app::MensajesUniones.Add("m" + std::to_string(i));
    app::GammaM1 = kGamma;
    app::CarpetaProyectoActual = sistema(raiz / "obra") + "\\";
    fs::create_directories(raiz / "obra" / "Materiales");
    fs::create_directories(raiz / "obra" / "Secciones");
    fs::create_directories(raiz / "obra" / "Memoria");
    seccion_i();
    app::ReconstruirTablaChapas = 1;
  }
  void TearDown() override {
    delete app::SeccionPrincipal;
    app::SeccionPrincipal = nullptr;
    PruebaApp::TearDown();
  }

  // SeccionPrincipal: the welded I girder of S355, as its section file gives it back.
  TSeccion& seccion_i(prueba_secciones::SeccionI i = {}) {
    delete app::SeccionPrincipal;
    app::SeccionPrincipal = new TSeccion;
    TSeccion& s = *app::SeccionPrincipal;
    i.anchos_libres = true;
    prueba_secciones::escribe_y_lee_i_soldada(s, raiz / "obra", "I400-V", i);
    return s;
  }

  // The plate-part table of the section, filled, with the flanges' type optionally taken away.
  void llena_tabla(ui::DataSet& t, bool con_alas = true) {
    app::define_campos_tabla_chapas(t);
    unsigned char reconstruir = 1;
    app::actualiza_tabla_chapas(t, reconstruir, 1.0);
    if (con_alas) return;
    for (int fila : {1, 3}) {
      t.SetRecNo(fila);
      t.Edit();
      t.FieldByName("Tipo").SetAsString("-");
      t.Post();
    }
  }

  void escribe_entradas(const std::string& m, const std::string& n, const std::string& a) {
    ui::DataSet& r = *frame.ClientDataSet2;
    r.First();
    r.Edit();
    r.FieldByName("MEd [kNm]").SetAsString(m);
    r.FieldByName("NEd [kN]").SetAsString(n);
    r.FieldByName("a [m]").SetAsString(a);
    r.Post();
  }
  double resultado(const char* campo) {
    frame.ClientDataSet2->First();
    return std::stod(frame.ClientDataSet2->FieldByName(campo).AsString());
  }

  static std::vector<std::string> mensajes() {
    std::vector<std::string> r;
    for (const ui::Pedido& p : ui::servicios_registrados().de_clase(ui::ClasePedido::Mensaje))
      r.push_back(p.texto);
    return r;
  }

  app::TFrame3 frame;
};

TEST_F(FrameCortante, LosFactoresDeAbolladuraDelAlmaSonLosDeLaNorma) {
  EXPECT_NEAR(calcula_k_tau(1000.0, 380.0), 5.9176, 1e-9);
  EXPECT_NEAR(calcula_esbeltez_alma(1000.0, 380.0, 6.0, 355.0), 0.855284, 1e-6);
  EXPECT_NEAR(calcula_chi_w(false, 1.0, 1000.0, 380.0, 6.0, 355.0), 0.970438, 1e-6);
}

TEST_F(FrameCortante, ElRecorridoDeLaTablaSumaLasAlmasYSeparaLasAlas) {
  ui::DataSet t;
  llena_tabla(t);
  const TSeccion& s = *app::SeccionPrincipal;
  const double z_g = s.CalculaZg(0.0, 0.0, 0.0);
  const app::SumasAlmas r = app::recorre_tabla_almas(s, t, 1.0, kGamma, z_g, true);
  EXPECT_NEAR(r.vbw_1, kVbw, 1e-3);
  EXPECT_NEAR(r.vbw_rd(), kVbw, 1e-3);  // eta 1.2 without the parameter file: the same chi_w
  EXPECT_NEAR(r.area_almas, 0.00228, 1e-12);
  EXPECT_NEAR(r.area_alas, 0.004, 1e-12);
  EXPECT_NEAR(r.axil_almas + r.axil_alas, 0.00628 * 355000 / kGamma, 1e-6);
  EXPECT_EQ(r.almas, TEnteros{2});
  // One flange on each side of the centroid.
  EXPECT_EQ(r.alas_1.longitud() + r.alas_2.longitud(), 2);
  EXPECT_EQ(r.alas_1.longitud(), 1);
  EXPECT_EQ(prueba_app::filas(t, {"Parte", "ksi,W", "Av [mm2]"}),
            (std::vector<std::string>{"1|-|-", "2|0.970|2280.0", "3|-|-"}));
}

TEST_F(FrameCortante, LaContribucionDeLasAlasSegunElMomento) {
  EXPECT_NEAR(app::longitud_anclaje_alas(1.0, kF, kW), kC, 1e-6);
  struct Caso {
    double m_ed, mf_rd, esperado;
  } casos[] = {
      {0.0, kMf, kVbf0},                          // the full F s / (c gamma_M1)
      {100.0, kMf, 19.561},                       // (1 - (MEd/Mf,Rd)^2) of it
      {-100.0, -kMf, 19.561},                     // a hogging moment smaller than Mf,Rd keeps it
      {-100.0, kMf, 19.561},  {300.0, kMf, 0.0},  // beyond Mf,Rd the flanges carry no shear
      {kMf, kMf, 0.0},        {50.0, 0.0, 0.0},   // no flange moment
  };
  for (const Caso& c : casos)
    EXPECT_NEAR(app::cortante_alas(c.m_ed, c.mf_rd, kF, 1.0, kC, kGamma), c.esperado, 1e-3)
        << c.m_ed << " " << c.mf_rd;
  // Without flanges (F = 0) c is a quarter of the panel and the flanges give nothing.
  EXPECT_DOUBLE_EQ(app::longitud_anclaje_alas(2.0, 0.0, kW), 0.5);
  EXPECT_DOUBLE_EQ(app::longitud_anclaje_alas(2.0, kF, 0.0), 0.5);
  EXPECT_EQ(app::cortante_alas(0.0, kMf, 0.0, 1.0, 0.5, kGamma), 0.0);
}

TEST_F(FrameCortante, ElAlmaBajoUnMomentoMayorQueElDeLasAlas) {
  app::SumasAlmas s;
  s.area_almas = 0.00228;
  s.area_alas = 0.004;
  s.axil_almas = 0.00228 * 355000 / kGamma;
  s.axil_alas = 0.004 * 355000 / kGamma;
  const double mpl = 353.793;  // Mf,Rd + tw hw^2 / 4 fy
  // (1 + sqrt((1 - 300/Mpl) / (1 - Mf/Mpl))) / 2 of Vbw,Rd.
  EXPECT_NEAR(app::cortante_almas_con_momento(kVbw, 300.0, kMf, mpl, 0.0, s), 378.545, 1e-3);
  // Below Mf,Rd the web keeps its resistance.
  EXPECT_EQ(app::cortante_almas_con_momento(kVbw, 100.0, kMf, mpl, 0.0, s), kVbw);
  // No flange moment: the axial force and the area ratio come in; half the plastic axial force
  // with MEd = Mpl/2: 0.5 * Vbw (1 + sqrt(0.5)) / 2 * 6.28 / 2.28.
  EXPECT_NEAR(app::cortante_almas_con_momento(100.0, 100.0, 0.0, 200.0,
                                              -0.5 * (s.axil_almas + s.axil_alas), s),
              0.5 * 100.0 * (1 + std::sqrt(0.5)) / 2 * 6.28 / 2.28, 1e-9);
  // No web, Mf,Rd equal to Mpl,Rd, or MEd beyond Mpl,Rd: no web resistance, never NaN.
  app::SumasAlmas sin_alma = s;
  sin_alma.area_almas = 0.0;
  EXPECT_EQ(app::cortante_almas_con_momento(kVbw, 300.0, 0.0, mpl, 0.0, sin_alma), 0.0);
  EXPECT_EQ(app::cortante_almas_con_momento(kVbw, 300.0, 200.0, 200.0, 0.0, s), 0.0);
  EXPECT_EQ(app::cortante_almas_con_momento(kVbw, 400.0, kMf, mpl, 0.0, s), 0.0);
}

TEST_F(FrameCortante, SinAlasLaLongitudEsUnCuartoDelPanelYLasAlasNoContribuyen) {
  ui::DataSet t;
  llena_tabla(t, false);
  TSeccion& s = *app::SeccionPrincipal;
  const app::SumasAlmas sumas = app::recorre_tabla_almas(s, t, 1.0, kGamma, 0.0, false);
  EXPECT_TRUE(sumas.alas_1.empty() && sumas.alas_2.empty());
  const app::ResultadoCortante r =
      app::calcula_cortante_seccion(s, sumas, 1.0, 1, 0.0, 0.0, kGamma, false);
  EXPECT_DOUBLE_EQ(r.c, 0.25);
  EXPECT_EQ(r.vbf_rd, 0.0);
  EXPECT_NEAR(r.vbw_rd, kVbw, 1e-3);
}

TEST_F(FrameCortante, LaComprobacionEscribeLasResistenciasYDejaLaSeccionComoEstaba) {
  frame.FormateaRejillas();
  escribe_entradas("100", "0", "1.0");
  frame.ToolButton1Click();
  // The part kinds written by the table's update stay; the class laws and inactive webs go.
  const seccion antes = app::SeccionPrincipal->datos;
  frame.ToolButton1Click();
  EXPECT_TRUE(mensajes().empty());
  const double mf = std::fabs(resultado("Mf,Rd [kNm]"));  // the engine's sense of the moment
  // The girder is class 3 (compressed flange c / t = 9.7 = 11.9 eps): its flanges alone reach fy
  // at their outer fibres (the steel's own yield strain) and stay elastic inside,
  // Mf,Rd = 2 b fy ((h/2)^3 - (h/2 - tf)^3) / (3 h/2) = 2 * 0.2 * 355000 * (0.2^3 - 0.19^3) / 0.6
  // = 270.04 kN m.
  EXPECT_NEAR(mf, 2 * 0.2 * 355000.0 * (0.008 - 0.19 * 0.19 * 0.19) / 0.6, 0.01);
  EXPECT_NEAR(resultado("Vbw,Rd [kN]"), kVbw, 0.01);
  EXPECT_NEAR(resultado("Vbf,Rd [kN]"), (1 - (100 / mf) * (100 / mf)) * kVbf0, 0.01);
  EXPECT_NEAR(resultado("Vb,Rd [kN]"), resultado("Vbw,Rd [kN]") + resultado("Vbf,Rd [kN]"), 0.011);
  EXPECT_EQ(app::SeccionPrincipal->datos, antes);
  EXPECT_EQ(frame.TablaAlmas().RecordCount(), 3);

  // With MEd = 0 the flanges give their full part.
  escribe_entradas("0", "0", "1.0");
  frame.ToolButton1Click();
  EXPECT_NEAR(resultado("Vbf,Rd [kN]"), kVbf0, 0.01);

  // The report: three pictures (recorded by the picture layer without a screen) and two tables
  // under the base name without "-V", each a leaf of the report tree.
  report::TFrArbolMemoria arbol;
  app::FrameArbolMemoria = &arbol;
  ui::servicio_imagenes().guardados.clear();
  frame.ToolButton3Click();
  app::FrameArbolMemoria = nullptr;
  std::vector<std::string> imagenes;
  for (const auto& g : ui::servicio_imagenes().guardados)
    imagenes.push_back(g.archivo.filename().string());
  EXPECT_EQ(imagenes, (std::vector<std::string>{"m105I400.jpg", "m113I400.jpg", "m114I400.jpg"}));
  for (const char* archivo : {"m108I400.html", "m109I400.html"})
    EXPECT_TRUE(fs::exists(raiz / "obra" / "Memoria" / archivo)) << archivo;
  int hojas = 0;
  for (ui::TreeNode* n : arbol.Nodos())
    if (n->Text.find('.') != std::string::npos) ++hojas;
  EXPECT_EQ(hojas, 5);
}

TEST_F(FrameCortante, LasResistenciasDelDiagramaMyVzUsanLaTablaDelModuloDeDatos) {
  app::TDataModule1 datos;
  app::DataModule1 = &datos;
  llena_tabla(*datos.ClientDataSetAlmas1);
  app::TFrameELU_2 interaccion;
  double vbw = 0.0, vbf0 = 0.0, mpl = 0.0, mf = 0.0;
  interaccion.CalculaResistenciasCortante(true, vbw, 0.0, 1.0, vbf0, mpl, mf);
  app::DataModule1 = nullptr;
  EXPECT_NEAR(vbw, kVbw, 1e-3);
  EXPECT_NEAR(vbf0, kVbf0, 1e-3);  // the flanges split at the origin (the centroid here)
  EXPECT_NEAR(std::fabs(mf), kMf, 0.02 * kMf);
  EXPECT_GT(std::fabs(mpl), std::fabs(mf));
}

TEST_F(FrameCortante, LaSumaDeAlmaYAlasNoPasaDelCortantePlasticoDelAlma) {
  constexpr double kTopeEta1 = 424.825, kVbwRobusta = 1019.580;
  struct Caso {
    double tw;
    const char* eta;  // nullptr: the table's own (1.2)
    double vbw, vbf, vb;
  } casos[] = {
      {6.0, nullptr, kVbw, kVbf0, kVbw + kVbf0},           // slender web: the limit 509.790 is far
      {6.0, "1.00", kVbw, kVbf0, kTopeEta1},               // eta 1: the limit governs
      {12.0, nullptr, kVbwRobusta, 24.0422, kVbwRobusta},  // stocky web: chi_w = eta
  };
  for (const Caso& c : casos) {
    prueba_secciones::SeccionI i;
    i.tw = c.tw;
    TSeccion& s = seccion_i(i);
    ui::DataSet t;
    llena_tabla(t);
    if (c.eta != nullptr) {
      t.SetRecNo(2);
      t.Edit();
      t.FieldByName("eta_").SetAsString(c.eta);
      t.Post();
    }
    const app::SumasAlmas sumas = app::recorre_tabla_almas(s, t, 1.0, kGamma, 0.0, false);
    const app::ResultadoCortante r =
        app::calcula_cortante_seccion(s, sumas, 1.0, 1, 0.0, 0.0, kGamma, false);
    EXPECT_NEAR(r.vbw_rd, c.vbw, 1e-3) << c.tw;
    EXPECT_NEAR(r.vbf_rd, c.vbf, 1e-3) << c.tw;
    EXPECT_NEAR(r.vb_rd(), c.vb, 1e-3) << c.tw;
  }

  // The frame shows the limited value for the stocky web (its table's eta is 1.2).
  frame.FormateaRejillas();
  escribe_entradas("0", "0", "1.0");
  frame.ToolButton1Click();
  EXPECT_NEAR(resultado("Vbw,Rd [kN]"), kVbwRobusta, 0.01);
  EXPECT_NEAR(resultado("Vbf,Rd [kN]"), 24.0422, 0.01);
  EXPECT_NEAR(resultado("Vb,Rd [kN]"), kVbwRobusta, 0.01);

  // The My-Vz diagram: nothing is left for the flanges above the stocky web.
  app::TDataModule1 datos;
  app::DataModule1 = &datos;
  llena_tabla(*datos.ClientDataSetAlmas1);
  app::TFrameELU_2 interaccion;
  double vbw = 0.0, vbf0 = -1.0, mpl = 0.0, mf = 0.0;
  interaccion.CalculaResistenciasCortante(true, vbw, 0.0, 1.0, vbf0, mpl, mf);
  app::DataModule1 = nullptr;
  EXPECT_NEAR(vbw, kVbwRobusta, 1e-3);
  EXPECT_NEAR(vbf0, 0.0, 1e-6);
}

TEST_F(FrameCortante, LasAlasContribuyenConLaDeMenorResistenciaAxil) {
  // The bottom flange (part 1) narrowed to 100 mm about the web.
  TSeccion& s = *app::SeccionPrincipal;
  parte& ala = s.datos.partes[1];
  for (int k = 1; k <= ala.num_puntos; ++k) ala.y[k] *= 0.5;
  ala.chapa_c1 = ala.chapa_c2 = (0.1 - 0.006) / 2;
  ui::DataSet t;
  llena_tabla(t);
  const double z_g = s.CalculaZg(0.0, 0.0, 0.0);
  const app::SumasAlmas sumas = app::recorre_tabla_almas(s, t, 1.0, kGamma, z_g, false);
  ASSERT_EQ(sumas.alas_1.longitud(), 1);
  ASSERT_EQ(sumas.alas_2.longitud(), 1);
  const app::ResultadoCortante r =
      app::calcula_cortante_seccion(s, sumas, 1.0, 1, 0.0, 0.0, kGamma, false);
  EXPECT_NEAR(r.termino_alas, 3.55, 1e-9);
  EXPECT_NEAR(r.c, 0.268467, 1e-6);
  EXPECT_NEAR(r.vbf0, 12.0211, 1e-3);
  EXPECT_NEAR(r.vbf_rd, 12.0211, 1e-3);
  EXPECT_NEAR(r.vb_rd(), kVbw + 12.0211, 1e-3);
}

// Each entry read whole: the panel length above 0, the forces of either sign. A slip is refused
// naming its cell, nothing is written.
TEST_F(FrameCortante, UnValorQueNoEsUnNumeroSeNombraYNoSeEscribeNada) {
  const struct {
    const char* campo;
    prueba_campos::CampoTecleado tipo;
  } entradas[] = {{"MEd [kNm]", prueba_campos::cualquiera("MEd [kNm], fila 1")},
                  {"NEd [kN]", prueba_campos::cualquiera("NEd [kN], fila 1")},
                  {"a [m]", prueba_campos::positivo("a [m], fila 1")}};
  for (const auto& e : entradas)
    for (const auto& [texto, mensaje] : prueba_campos::deslices(e.tipo)) {
      SCOPED_TRACE(std::string(e.campo) + " = \"" + texto + "\"");
      escribe_entradas("0", "0", "1");
      ui::DataSet& r = *frame.ClientDataSet2;
      r.First();
      r.Edit();
      r.FieldByName(e.campo).SetAsString(texto);
      r.Post();
      ui::servicios_registrados().limpia();
      frame.ToolButton1->Click();
      EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{mensaje});
      EXPECT_TRUE(ui::campo_marcado(*frame.DBGrid2));
      frame.ClientDataSet2->First();
      EXPECT_EQ(frame.ClientDataSet2->FieldByName("Vb,Rd [kN]").AsString(), "");
      EXPECT_EQ(frame.TablaAlmas().RecordCount(), 0);
    }
}

}  // namespace
