// "Trasladar/Rotar" and "Depuración", headless. The transformations are checked on points worked
// by hand (turns of 90 degrees, unit moves), the scopes on a section of three parts in two
// groups, the buttons on the file "Auxiliar.SEC" they write and read back. The failure check runs
// on a welded I of S235 (h 400, b 200, tf 10, tw 6 mm) under N = 0, whose plastic modulus is
// Wpl = 2 * 200 * 10 * 195 + 6 * 380^2 / 4 = 996600 mm3, so Mpl = Wpl fy = 234.2 kNm.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/secciones/herramientas_seccion.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "handbook/ventanas/tests/ayuda_secciones.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_estados_ultimos.hpp"
#include "section/tests/ayuda_seccion.hpp"
#include "ui/campos_numericos.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace fs = std::filesystem;

namespace {

using app::AlcanceTransformacion;
using app::DatosTransformacion;
using app::Transformacion;

// The points of part n as "(y,z)" texts rounded to 1e-9, in order.
std::string puntos(const parte& p) {
  const int n = (p.tipo == u'P' || p.tipo == u'p') ? p.num_barras : p.num_puntos;
  std::string r;
  for (int i = 1; i <= n; ++i) {
    const auto redondo = [](double v) {
      const double x = std::round(v * 1e9) / 1e9;
      return formatea_fijo(x == 0.0 ? 0.0 : x, 3);
    };
    r += "(" + redondo(p.y[i]) + "," + redondo(p.z[i]) + ")";
  }
  return r;
}

TEST(TransformaPartes, GirosTraslacionesYSusComposicionesMuevenLosPuntosComoSeEspera) {
  struct Caso {
    const char* nombre;
    Transformacion t;
    DatosTransformacion d;
    const char* esperado;  // the point (1, 0) and the point (2, 1)
  };
  const Caso casos[] = {
      {"giro 90 en el origen", Transformacion::Giro, {0, 0, 0, 0, 90},
       "(0.000,-1.000)(1.000,-2.000)"},
      {"giro 90 en (1, 1)", Transformacion::Giro, {0, 0, 1, 1, 90},
       "(0.000,1.000)(1.000,0.000)"},
      {"traslacion", Transformacion::Traslacion, {0.5, -2, 7, 7, 90},
       "(1.500,-2.000)(2.500,-1.000)"},
      // Turn, then move: (1, 0) -> (0, -1) -> (1, -1). Move, then turn: (2, 0) -> (0, -2).
      {"giro y traslacion", Transformacion::GiroYTraslacion, {1, 0, 0, 0, 90},
       "(1.000,-1.000)(2.000,-2.000)"},
      {"traslacion y giro", Transformacion::TraslacionYGiro, {1, 0, 0, 0, 90},
       "(0.000,-2.000)(1.000,-3.000)"},
      // Mirrors reverse the order of the points as well.
      {"espejo horizontal", Transformacion::EspejoHorizontal, {}, "(2.000,-1.000)(1.000,0.000)"},
      {"espejo vertical", Transformacion::EspejoVertical, {}, "(-2.000,1.000)(-1.000,0.000)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    seccion s;
    prueba_seccion::anade_parte(s, u'X', 1, {{1, 0}, {2, 1}});
    app::transforma_partes_seccion(s, 1, AlcanceTransformacion::Parte, c.t, c.d);
    EXPECT_EQ(puntos(s.partes[1]), c.esperado);
  }
}

TEST(TransformaPartes, UnEspejoConservaLaOrientacionYDosVecesDevuelveLaParte) {
  for (Transformacion t : {Transformacion::EspejoHorizontal, Transformacion::EspejoVertical}) {
    TSeccion s;
    prueba_seccion::fija_ley(s, 1, 2e8);
    prueba_seccion::anade_rectangulo(s, 1, 0.1, 0.2, 0.3, 0.5);
    const std::string antes = puntos(s.datos.partes[1]);
    const double area = s.CalculaAreaParte(1);
    ASSERT_GT(area, 0.0);
    app::transforma_partes_seccion(s.datos, 1, AlcanceTransformacion::Parte, t, {});
    EXPECT_NE(puntos(s.datos.partes[1]), antes);
    EXPECT_NEAR(s.CalculaAreaParte(1), area, 1e-12);
    app::transforma_partes_seccion(s.datos, 1, AlcanceTransformacion::Parte, t, {});
    EXPECT_EQ(puntos(s.datos.partes[1]), antes);
  }
}

TEST(TransformaPartes, ElAlcanceEligeLaParteSuGrupoOTodaLaSeccion) {
  struct Caso {
    AlcanceTransformacion alcance;
    bool movidas[3];
  };
  const Caso casos[] = {{AlcanceTransformacion::Parte, {false, true, false}},
                        {AlcanceTransformacion::Grupo, {true, true, false}},
                        {AlcanceTransformacion::Seccion, {true, true, true}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.alcance));
    seccion s;
    for (int grupo : {1, 1, 2}) prueba_seccion::anade_rectangulo(s, 1, 0, 0, 1, 1).grupo = grupo;
    app::transforma_partes_seccion(s, 2, c.alcance, Transformacion::Traslacion, {1, 0, 0, 0, 0});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.partes[i + 1].y[1], c.movidas[i] ? 1.0 : 0.0) << i;
  }
  // Without a current part "Parte" and "Grupo" move nothing.
  seccion s;
  prueba_seccion::anade_rectangulo(s, 1, 0, 0, 1, 1);
  app::transforma_partes_seccion(s, 0, AlcanceTransformacion::Grupo, Transformacion::Traslacion,
                                 {1, 0, 0, 0, 0});
  EXPECT_EQ(s.partes[1].y[1], 0.0);
}

TEST(TransformaPartes, LosTrapeciosPasanAPoligonoYLasBarrasSiguenSiendoBarrasGiradas) {
  seccion s;
  parte& t = prueba_seccion::anade_parte(s, u'T', 1, {{1, 0}});
  parte& b = prueba_seccion::anade_parte(s, u'P', 1, {{1, 0}, {2, 1}});
  b.num_puntos = 0;  // a bar part counts its bars, not its points
  app::transforma_partes_seccion(s, 1, AlcanceTransformacion::Seccion, Transformacion::Giro,
                                 {0, 0, 0, 0, 90});
  EXPECT_EQ(t.tipo, u'X');
  EXPECT_EQ(puntos(t), "(0.000,-1.000)");
  EXPECT_EQ(b.tipo, u'P');
  EXPECT_EQ(puntos(b), "(0.000,-1.000)(1.000,-2.000)");
}

// The window over a generic section of two parts in two groups, the page's working file in the
// project's auxiliary folder raiz/obra/Secciones/Auxiliar.
class VentanaTrasladarRotar : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    app::CarpetaProyectoActual = sistema(raiz / "obra") + "\\";
    carpeta = raiz / "obra" / "Secciones" / "Auxiliar";
    fs::create_directories(carpeta);
    fs::create_directories(raiz / "obra" / "Materiales");
    app::SeccionGenerica = new TSeccion;
    TSeccion& s = *app::SeccionGenerica;
    s.materiales.carpeta = sistema(raiz / "obra" / "Materiales") + "\\";
    ecuacion_constitutiva& ley = s.materiales.leyes[1];
    prueba_motor::ley_acero(ley, 2e8, 235000.0, 0.1);
    ley.nombre = "S235";
    s.materiales.EscribeMaterial(1);
    for (int i = 0; i < 2; ++i) {
      parte& p = prueba_seccion::anade_rectangulo(s, 1, 0.0, 0.5 * i, 0.2, 0.1);
      p.grupo = i + 1;
      p.material = "S235";
    }
    s.datos.nombre = "Auxiliar";
    s.datos.tipo = "GEN";
    s.carpeta_seccion = sistema(carpeta) + "\\";
    s.nombre_archivo = "Auxiliar.SEC";
    app::ParteEdicion = 2;
  }
  void TearDown() override {
    delete app::SeccionGenerica;
    app::SeccionGenerica = nullptr;
    app::CarpetaProyectoActual.clear();
    PruebaApp::TearDown();
  }
  fs::path carpeta;
  app::TTRForm1 ventana;
};

// The window's fields are typed numbers: the translations and the centre of either sign, the
// angle from -360 to 360 degrees; a slip is refused by its label and the auxiliary section file
// is not written.
TEST_F(VentanaTrasladarRotar, LaVentanaNaceConSusTextosYCadaCampoSeLeeEntero) {
  EXPECT_EQ(ventana.RadioGroup1->ItemIndex, 1);
  EXPECT_EQ(ventana.RadioGroup1->Items[1], "Grupo");
  EXPECT_EQ(ventana.ToolButton5->Caption, "Recargar");
  for (ui::LabeledEdit* e : {ventana.LabeledEdit1, ventana.LabeledEdit2, ventana.LabeledEdit3,
                             ventana.LabeledEdit4, ventana.LabeledEdit5})
    EXPECT_EQ(e->Text, "0.00");
  ventana.LabeledEdit2->Text = " 0.25 ";
  ventana.LabeledEdit5->Text = "-90";
  const DatosTransformacion d = app::prepara_lectura_transformacion(ventana);
  EXPECT_EQ(d.dy, 0.0);
  EXPECT_EQ(d.dz, 0.25);
  EXPECT_EQ(d.theta, -90.0);

  ventana.LabeledEdit5->Text = "0";
  const prueba_campos::CampoTecleado angulo{"Theta [º]", "un número entre -360 y 360",
                                            "un número entre -360 y 360", true, true};
  const struct {
    ui::LabeledEdit* edit;
    prueba_campos::CampoTecleado campo;
  } campos[] = {{ventana.LabeledEdit1, prueba_campos::cualquiera("dy [m]")},
                {ventana.LabeledEdit4, prueba_campos::cualquiera("Z0 [m]")},
                {ventana.LabeledEdit5, angulo}};
  for (const auto& c : campos)
    prueba_campos::comprueba_deslices(ui::servicios_registrados(), *c.edit, c.campo, [&] {
      ventana.ToolButtonTraslada1->Click();
      EXPECT_FALSE(fs::exists(carpeta / "Auxiliar.SEC"));
    });
}

// At its opening size every control lies whole inside the window's client area (the desktop
// gives a captioned window 16 px less width and 39 px less height than its outer size), each
// inside the box that holds it, and "Aplicar a" has room for its three items.
TEST_F(VentanaTrasladarRotar, LaVentanaMuestraTodasSusOpcionesASuTamanoInicial) {
  constexpr int kMarcoAncho = 16, kMarcoAlto = 39;
  const int ancho = ventana.Width - kMarcoAncho, alto = ventana.Height - kMarcoAlto;
  const auto dentro = [](const ui::Control& c, int w, int h) {
    EXPECT_TRUE(c.Left >= 0 && c.Top >= 0 && c.Left + c.Width <= w && c.Top + c.Height <= h)
        << c.Name << " (" << c.Left << "," << c.Top << " " << c.Width << "x" << c.Height
        << ") en " << w << "x" << h;
  };
  for (const ui::Control* c : ventana.Controls()) {
    dentro(*c, ancho, alto);
    for (const ui::Control* h : c->Controls()) dentro(*h, c->Width, c->Height);
  }
  ASSERT_EQ(ventana.RadioGroup1->Items.Count(), 3);
  // The caption's line, then a line of 20 px an item.
  EXPECT_GE(ventana.RadioGroup1->Height, 16 + 3 * 20);
}

TEST_F(VentanaTrasladarRotar, UnBotonEscribeLaSeccionAuxiliarYLaVuelveALeer) {
  ventana.LabeledEdit2->Text = "0.3";
  ventana.ToolButtonTraslada1->Click();
  ASSERT_TRUE(fs::exists(carpeta / "Auxiliar.SEC"));
  EXPECT_TRUE(prueba_app::mensajes_mostrados().empty());
  // Group 2 (the current part's) moved 0.3 down, group 1 stayed: the parts are 0.8 apart now.
  TSeccion leida;
  leida.carpeta_seccion = sistema(carpeta) + "\\";
  leida.nombre_archivo = "Auxiliar.SEC";
  leida.materiales.carpeta = app::SeccionGenerica->materiales.carpeta;
  leida.LeeArchivoSec(false, "", false, true);
  ASSERT_EQ(leida.datos.num_partes, 2);
  EXPECT_NEAR(leida.datos.partes[2].z[1] - leida.datos.partes[1].z[1], 0.8, 1e-9);
  EXPECT_EQ(leida.datos.partes[2].tipo, u'X');
  EXPECT_EQ(app::SeccionGenerica->datos.partes[2].z[1], leida.datos.partes[2].z[1]);
}

TEST_F(VentanaTrasladarRotar, RecargarLeeAuxiliarSecYSinElNoEscribeNada) {
  // With the file: the section in memory takes what the file holds, and the file is written again.
  app::SeccionGenerica->EscribeSeccionGolt(false, false);
  app::SeccionGenerica->datos.partes[1].y[1] = 9.0;
  ventana.ToolButton5->Click();
  EXPECT_TRUE(prueba_app::mensajes_mostrados().empty());
  EXPECT_NE(app::SeccionGenerica->datos.partes[1].y[1], 9.0);
  EXPECT_EQ(prueba_app::lee(carpeta / "Auxiliar.SEC").find("9.0"), std::string::npos);

  // No file: the reader's message ends the request; nothing named "&Auxiliar" or "Auxiliar.SEC"
  // appears.
  fs::remove(carpeta / "Auxiliar.SEC");
  ventana.ToolButton5->Click();
  EXPECT_FALSE(prueba_app::mensajes_mostrados().empty());
  for (const fs::directory_entry& e : fs::directory_iterator(carpeta))
    ADD_FAILURE() << "escrito: " << e.path();
}

// "Depuración" on the welded I of S235, plates as the class page's tests build them.
class VentanaDepuracion : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    CarpetaPrograma = sistema(copia_programa("normas"));
    prueba_app::textos_numerados(300, "T");
    const fs::path obra = raiz / "obra";
    fs::create_directories(obra / "Materiales");
    fs::create_directories(obra / "Secciones");
    app::SeccionPrincipal = new TSeccion;
    app::SeccionParametrica = new TSeccion;
    prueba_secciones::SeccionI i;
    i.fy = 235;
    i.anchos_libres = true;
    prueba_secciones::escribe_y_lee_i_soldada(*app::SeccionPrincipal, obra, "I", i);
  }
  void TearDown() override {
    delete app::SeccionPrincipal;
    delete app::SeccionParametrica;
    app::SeccionPrincipal = app::SeccionParametrica = nullptr;
    PruebaApp::TearDown();
  }
  // The number that follows `tras` in the text.
  static double valor(const std::string& texto, const std::string& tras) {
    const std::size_t i = texto.find(tras);
    EXPECT_NE(i, std::string::npos) << texto;
    return i == std::string::npos ? 0.0 : std::stod(texto.substr(i + tras.size()));
  }
  app::TDepurar1 ventana;
};

TEST_F(VentanaDepuracion, MomentoPositivoSinAxilDaElMomentoPlasticoYEscribeLosResultados) {
  EXPECT_EQ(ventana.RadioGroup1->ItemIndex, 0);
  EXPECT_EQ(ventana.Label1->Caption, "1/r, u  [km-1] =");
  EXPECT_EQ(ventana.LabeledEdit1->Text, "0.00");
  ventana.ToolButton1->Click();
  ASSERT_TRUE(prueba_app::mensajes_mostrados().empty());

  const double mu = valor(ventana.Label3->Caption, "(Mu(angulo)[kNm]=");
  EXPECT_NEAR(std::fabs(mu), 234.2, 0.1 * 234.2) << ventana.Label3->Caption;
  // With the angle 0 the moment in the section's axes is Mu itself.
  EXPECT_EQ(valor(ventana.Label3->Caption, "My [kNm] = "), mu);
  EXPECT_EQ(ventana.Label1->Caption.rfind("1/r [km-1] = ", 0), 0u);
  EXPECT_GT(std::fabs(valor(ventana.Label1->Caption, "= ")), 0.0);
  EXPECT_EQ(ventana.Label2->Caption.rfind("xm [cm] = ", 0), 0u);
  EXPECT_EQ(ventana.Label4->Caption.rfind("eps,sup [mm/m]= ", 0), 0u);
  EXPECT_EQ(ventana.Label5->Caption.rfind("eps,inf [mm/m]= ", 0), 0u);
  // Opposite signs at the two faces: the neutral axis lies inside the section.
  EXPECT_LT(valor(ventana.Label4->Caption, "= ") * valor(ventana.Label5->Caption, "= "), 0.0);
  EXPECT_EQ(ventana.Label6->Caption.rfind("Clase: ", 0), 0u);
  EXPECT_NEAR(valor(ventana.Label7->Caption, "Mz [kNm] = "), 0.0, 0.01);
  EXPECT_TRUE(app::MostrarClase);
  EXPECT_TRUE(fs::exists(raiz / "obra" / "Secciones" / "IGirada.SEC"));
  EXPECT_EQ(app::SeccionParametrica->datos.nombre, "IGirada");
}

// The strains name the fibres as the picture draws them, z down: "sup" the top fibre. Without
// an axial force the symmetric I fails with its neutral axis at mid-depth, 20 cm above the
// bottom fibre (xm = -20), so the faces take -+kappa h / 2 (kappa in 1/km times 0.2 m gives
// mm/m): a positive moment shortens the top fibre, a negative one lengthens it.
TEST_F(VentanaDepuracion, LasDeformacionesNombranLaFibraDibujadaArribaYLaDeAbajo) {
  for (int sentido : {0, 1}) {
    SCOPED_TRACE(sentido == 0 ? "Momento Positivo" : "Momento Negativo");
    ventana.RadioGroup1->ItemIndex = sentido;
    ventana.ToolButton1->Click();
    ASSERT_TRUE(prueba_app::mensajes_mostrados().empty());
    const double kappa = valor(ventana.Label1->Caption, "= ");
    const double sup = valor(ventana.Label4->Caption, "= ");
    const double inf = valor(ventana.Label5->Caption, "= ");
    EXPECT_NEAR(valor(ventana.Label2->Caption, "= "), -20.0, 0.01);
    EXPECT_NEAR(sup, -0.2 * kappa, 0.002);
    EXPECT_NEAR(inf, 0.2 * kappa, 0.002);
    if (sentido == 0)
      EXPECT_LT(sup, 0.0);
    else
      EXPECT_GT(sup, 0.0);
  }
}

TEST_F(VentanaDepuracion, UnAxilQueNoEsNumeroDetieneElCalculo) {
  ventana.LabeledEdit2->Text = "cien";
  ventana.ToolButton1->Click();
  EXPECT_FALSE(prueba_app::mensajes_mostrados().empty());
  EXPECT_EQ(ventana.Label3->Caption, "Mu [kNm] =");
}

}  // namespace
