// Window actions that write a section file and read it back leave an unchanged section unchanged
// and a transformed one transformed once, driven headlessly through the windows' own objects,
// each test re-reading the file the action wrote: the class page's button on a composite box built
// by its frame and on pier sections of the pier writer, "Trasl./Rotar" with each transform,
// "Recargar", "Borrar parte" and "Guardar" of the generic section editor on the shipped example
// beam (type "Gen", z upwards in its file; saved, and saved after two mirrors, with its origin
// and centroid) and on a rectangle with a circle over it, the parametric page and "Depuración".
//
// Hand values: the composite box's area from its dimensions, its slab as strips (b2 and b4
// haunches as trapezoids) and its steel plates (webs of thickness e2 measured square to their
// slope, the bottom flange a trapezoid under them), the steel weighed by Es / Ec; the hollow
// square 2 x 2 less 1 x 1 (3 m2, (2^4 - 1^4) / 12 = 1.25 m4) and the circular pier's shaft, the
// polygon of n sides ((n/2) R^2 sin(2 pi/n) and (n R^4/24) sin(2 pi/n) (2 + cos(2 pi/n))), each
// with its bars by the parallel-axis theorem; the beam 0.30 x 0.50 with 4 bars of 16 mm 0.045
// above its bottom and 2 of 12 mm 0.045 below its top; the plates of an I section, sum of b e.
// Lengths m.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/registros_puente.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/cajon_mixto_param.hpp"
#include "handbook/ventanas/secciones/enlaces_secciones.hpp"
#include "handbook/ventanas/secciones/herramientas_seccion.hpp"
#include "handbook/ventanas/secciones/pagina_secs_param.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "section/escritores_zeb.hpp"
#include "section/escritura_seccion.hpp"
#include "section/lectura_seccion.hpp"
#include "section/seccion.hpp"
#include "section/seccion_pila.hpp"
#include "section/tests/ayuda_seccion.hpp"
#include "section/ventanas/listas_seccion.hpp"
#include "ui/servicios.hpp"

namespace prueba_escritura_ventanas {

namespace fs = std::filesystem;
constexpr double kPi = std::numbers::pi;

// What the checks compare: homogenised area, second moments about the centroid and the depth of
// the centroid below the highest fibre (z downwards as the section is held).
struct Forma {
  double area, iy, iz, profundidad;
};

Forma forma(const TSeccion& s) {
  double ymin, ymax, zmin, zmax;
  s.CalculaLimites(ymin, ymax, zmin, zmax);
  return {s.CalculaArea(), s.CalculaInerciaY(), s.CalculaInerciaZ(),
          s.CalculaZg(0, 0, 0) - zmin};
}

void misma_forma(const Forma& a, const Forma& b) {
  EXPECT_NEAR(a.area, b.area, 1e-9);
  EXPECT_NEAR(a.iy, b.iy, 1e-9);
  EXPECT_NEAR(a.iz, b.iz, 1e-9);
  EXPECT_NEAR(a.profundidad, b.profundidad, 1e-9);
}

// The project raiz/obra: its laws (the program folder's), its "Secciones" with "Auxiliar", the
// program folder of the national parameters, the main window and the three section objects.
class EscrituraVentanas : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    CarpetaPrograma = sistema(copia_programa("normas"));
    prueba_app::textos_numerados(300, "T");
    obra = raiz / "obra";
    prueba_app::copia_leyes(obra / "Materiales",
                            {"HA-30.MAT", "B-500-S.MAT", "S-355.MAT", "ficticio.MAT"});
    fs::create_directories(obra / "Secciones" / "Auxiliar");
    // The window is made in the project, before the section objects it does not own.
    app::CarpetaProyectoActual = sistema(obra) + "\\";
    ventana = std::make_unique<app::TGOLTF1>();
    app::GOLTF1 = ventana.get();
    prueba_app::abre_proyecto_secciones(sistema(obra));
  }
  void TearDown() override {
    app::enlaces_paginas_seccion() = {};
    app::GOLTF1 = nullptr;
    ventana.reset();
    reinicia_lstcondp();
    PruebaApp::TearDown();
  }

  // The composite box of the frame's default data, HA-30 and S-355, built and stored by the frame
  // itself as SeccionPrincipal.
  static void construye_cajon_mixto() {
    app::TCajonMixtoParam marco;
    marco.DisposicionSecCajM();
    marco.TipoSeccionEditada = "X_CajonMixto";
    marco.ComboBox2->Text = "HA-30";
    marco.ComboBox3->Text = "S-355";
    marco.BitBtn1Click();
  }
  // The beam of the sectional analysis example ("Gen", z upwards in its file) copied into
  // Secciones as "Viga-Z1.sec".
  void copia_viga_ejemplo() const {
    fs::copy_file(prueba_app::carpeta_datos() / "ejemplos" / "analisis-seccional" / "Secciones" /
                      "Viga-Z1.sec",
                  obra / "Secciones" / "Viga-Z1.sec");
  }
  // Secciones\<nombre> read as the handbook reads it (centred, plate laws adjusted).
  // A section file of the project; "Auxiliar.SEC" is the editor's working file, in the
  // project's auxiliary folder.
  TSeccion lee(const std::string& nombre) const {
    return prueba_app::lee_seccion_proyecto(nombre == "Auxiliar.SEC" ? "Auxiliar\\" + nombre
                                                                     : nombre);
  }
  std::string bytes(const std::string& nombre) const {
    return prueba_app::lee(nombre == "Auxiliar.SEC" ? obra / "Secciones" / "Auxiliar" / nombre
                                                    : obra / "Secciones" / nombre);
  }
  // Es / Ec of two of the project's laws.
  double relacion_modulos(const std::string& acero, const std::string& hormigon) const {
    TMateriales m;
    m.carpeta = app::CarpetaProyectoActual + "Materiales\\";
    m.leyes[1].nombre = acero;
    m.LeeMaterial(1);
    m.leyes[2].nombre = hormigon;
    m.LeeMaterial(2);
    return m.leyes[1].modulo / m.leyes[2].modulo;
  }
  // A pier type section written by the pier writer into Secciones\<name>.SEC.
  static void escribe_pila(const std::string& nombre, const seccion_pila& pila) {
    TituloObra = nombre;
    seccion s;
    convierte_seccion_pila(pila, s, 300.0, 5100.0);
    escribe_seccion_pila_zeb(s);
  }

  fs::path obra;
  std::unique_ptr<app::TGOLTF1> ventana;
};

// ------------------------------------------------------------------------------------------------
// The class page

TEST_F(EscrituraVentanas, ElBotonDeLaPaginaDeClaseNoCambiaLaSeccionQueEscribe) {
  // The composite box of the frame's default data, built and stored by the frame itself.
  construye_cajon_mixto();
  ASSERT_EQ(app::SeccionPrincipal->datos.tipo, "Gen");
  const TSeccion cajon = *app::SeccionPrincipal;

  // By hand: slab b1 12, b2 2.825, b3 0.70, b4 2.240, h1 0.20, h2 0.30, h3 0.25 (one half:
  // haunch, strip under the flange, haunch, middle); steel hcaj 1.0, flanges 0.7 x 0.02 (two) and
  // 5.0 x 0.03, webs 0.015 thick from the flange axis at 2.825 down to the bottom flange's edge at
  // 2.5, a slope of t = 0.325 over the 1.0 of depth.
  const double losa = 2 * (2.825 * (0.20 + 0.30) / 2 + 0.70 * 0.30 + 2.240 * (0.30 + 0.25) / 2 +
                           (6.0 - 2.825 - 0.70 - 2.240) * 0.25);
  const double t = 0.325;
  const double acero = 2 * 0.7 * 0.02 + 0.03 * (5.0 + t * 0.03) +
                       2 * 0.015 * std::sqrt(1 + t * t) * (1.0 - 0.02 - 0.03);
  EXPECT_NEAR(cajon.CalculaArea(), losa + relacion_modulos("S-355", "HA-30") * acero, 1e-9);
  // The slab on top: the centroid lies within its own upper half-metre.
  EXPECT_GT(forma(cajon).profundidad, 0.0);
  EXPECT_LT(forma(cajon).profundidad, 0.5);

  // Pier sections of the pier writer, read as the handbook reads them. The hollow square has 4
  // bars of 25 mm on each outer width face, 2 more on each outer depth face, 3 on each inner width
  // face and 1 more on each inner depth face, 0.05 from the faces: about its axis the 8 outer
  // corner-row bars lie 0.95 away, the 4 depth-face bars 0.95 - 1.9/3, the 6 inner width-face
  // bars 0.55 and the 2 inner depth-face bars on it.
  seccion_pila cuadrado;
  cuadrado.tipo = 1;
  cuadrado.ancho = cuadrado.canto = 2.0;
  cuadrado.ancho_interior = cuadrado.canto_interior = 1.0;
  cuadrado.barras_exterior[1] = cuadrado.barras_exterior[2] = 4;
  cuadrado.barras_interior[1] = cuadrado.barras_interior[2] = 3;
  cuadrado.diametro_barras = 0.025;
  escribe_pila("Cuadrado", cuadrado);
  const double barra = kPi * 0.025 * 0.025 / 4;
  const double d_cara = 0.95 - 1.9 / 3;
  const double suma_d2 = 8 * 0.95 * 0.95 + 4 * d_cara * d_cara + 6 * 0.55 * 0.55;
  seccion_pila circular;
  circular.tipo = 0;
  circular.ancho = 1.2;
  circular.num_puntos_exterior = 20;
  circular.diametro_barras = 0.025;
  escribe_pila("Circular", circular);
  const double lados = 19, R = 0.6, a = 2 * kPi / lados;
  const double n = relacion_modulos("B-500-S", "HA-30");
  const double barras = 20 * barra;
  const double i_circular = lados * std::pow(R, 4) / 24 * std::sin(a) * (2 + std::cos(a)) +
                            n * barras * 0.55 * 0.55 / 2;
  struct Caso {
    const char* nombre;
    TSeccion seccion;
    double area, iy, iz;  // by hand; 0: the box, checked above
  };
  const Caso casos[] = {
      {"CajonMixto1", cajon, 0, 0, 0},
      {"Cuadrado", lee("Cuadrado"), 3.0 + n * 20 * barra, 1.25 + n * barra * suma_d2,
       1.25 + n * barra * suma_d2},
      {"Circular", lee("Circular"), lados / 2 * R * R * std::sin(a) + n * barras, i_circular,
       i_circular},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    *app::SeccionPrincipal = c.seccion;
    const Forma antes = forma(c.seccion);
    if (c.area != 0) {
      // The pier file keeps its bars to 0.01 mm.
      EXPECT_NEAR(antes.area, c.area, 1e-9);
      EXPECT_NEAR(antes.iy, c.iy, 2e-6);
      EXPECT_NEAR(antes.iz, c.iz, 2e-6);
    }
    std::string compacidad = "[COMPACIDAD]\n";
    for (int k = 1; k <= c.seccion.datos.num_partes; ++k)
      compacidad += "    " + std::to_string(k) + " C\n";
    prueba_app::escribe(obra / "Secciones" / "Auxiliar" / "COMPACIDAD.ACT", compacidad);

    std::string clase, archivo;
    for (int pulsacion = 1; pulsacion <= 3; ++pulsacion) {
      SCOPED_TRACE("pulsación " + std::to_string(pulsacion));
      ventana->ToolButtonELU1Click();
      // The page writes the section under its name line.
      const std::string nombre = std::string(c.nombre) + ".SEC";
      misma_forma(forma(lee(nombre)), antes);
      if (pulsacion == 1) {
        clase = ventana->LabelELU2->Caption;
        archivo = bytes(nombre);
      } else {
        EXPECT_EQ(ventana->LabelELU2->Caption, clase);
        EXPECT_EQ(bytes(nombre), archivo);
      }
    }
  }
}

// ------------------------------------------------------------------------------------------------
// The generic section editor

class EditorVentanas : public EscrituraVentanas {
 protected:
  void SetUp() override {
    EscrituraVentanas::SetUp();
    copia_viga_ejemplo();
    // The part form and the properties table are the editor module's; recorded here.
    app::EnlacesPaginasSeccion& e = app::enlaces_paginas_seccion();
    e.CargaDatosFormularioParte = [](TSeccion&, int, bool, bool) {};
    e.LlenaTablaPropiedades = [](TSeccion&, ui::DataSet&, bool, bool) {};
  }
  // Opens Secciones\<archivo> into the editor as "Abrir" does.
  void abre(const std::string& archivo) {
    ui::servicios_registrados().archivos.push_back(sistema(obra / "Secciones" / archivo));
    ventana->ToolButton18Click();
    ASSERT_GT(app::SeccionGenerica->datos.num_partes, 0);
  }
  // The depth below the highest fibre of the first bar of part k, as the file gives it back.
  static double profundidad_barra(const TSeccion& s, int k) {
    double ymin, ymax, zmin, zmax;
    s.CalculaLimites(ymin, ymax, zmin, zmax);
    return s.datos.partes[k].z[1] - zmin;
  }
};

TEST_F(EditorVentanas, TrasladarRotarConCerosNoCambiaNadaYCadaSimetriaSeAplicaUnaVez) {
  abre("Viga-Z1.sec");
  const double n = relacion_modulos("B-500-S", "HA-30");
  const double area =
      0.30 * 0.50 + n * (4 * kPi * 0.016 * 0.016 / 4 + 2 * kPi * 0.012 * 0.012 / 4);
  const Forma original = forma(lee("Viga-Z1.sec"));
  EXPECT_NEAR(original.area, area, 1e-9);
  EXPECT_NEAR(profundidad_barra(lee("Viga-Z1.sec"), 2), 0.455, 1e-9);  // 4 x 16 at the bottom

  app::TTRForm1 tr;
  tr.RadioGroup1->ItemIndex = static_cast<int>(app::AlcanceTransformacion::Seccion);
  struct Paso {
    const char* nombre;
    ui::ToolButton* boton;
    double profundidad_16;  // of the 4 x 16 bars afterwards
  };
  const Paso pasos[] = {
      {"R", tr.ToolButtonGiro1, 0.455},           {"T", tr.ToolButtonTraslada1, 0.455},
      {"R+T", tr.ToolButtonGirayTraslada1, 0.455}, {"T+R", tr.ToolButtonTrasladayGira1, 0.455},
      {"VS", tr.EspejoVertical1, 0.455},           {"HS", tr.EspejoHoriz1, 0.045},
      {"HS", tr.EspejoHoriz1, 0.455},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.nombre);
    p.boton->Click();
    ASSERT_TRUE(ui::servicios_registrados().avisos().empty());
    const TSeccion leida = lee("Auxiliar.SEC");
    misma_forma(forma(leida), Forma{original.area, original.iy, original.iz,
                                    p.profundidad_16 == 0.455 ? original.profundidad
                                                              : 0.5 - original.profundidad});
    EXPECT_NEAR(profundidad_barra(leida, 2), p.profundidad_16, 1e-9);
    // The editor holds what its file holds.
    EXPECT_NEAR(profundidad_barra(*app::SeccionGenerica, 2), p.profundidad_16, 1e-9);
  }

  // "Recargar" reads the auxiliary section and writes it again: the same file every time.
  const std::string antes = bytes("Auxiliar.SEC");
  for (int i = 0; i < 3; ++i) {
    tr.ToolButton5->Click();
    EXPECT_EQ(bytes("Auxiliar.SEC"), antes);
  }
  misma_forma(forma(*app::SeccionGenerica), forma(lee("Auxiliar.SEC")));
}

TEST_F(EditorVentanas, BorrarParteQuitaSoloLaParteYGuardarConservaLaSeccion) {
  abre("Viga-Z1.sec");
  const Forma original = forma(lee("Viga-Z1.sec"));
  const double n = relacion_modulos("B-500-S", "HA-30");

  // "Guardar" under another name: the section as opened.
  ventana->LabeledEdit4->Text = "Copia";
  ventana->GrabaSec1Click();
  misma_forma(forma(lee("Copia.SEC")), original);
  EXPECT_NEAR(profundidad_barra(lee("Copia.SEC"), 2), 0.455, 1e-9);

  // Opened again: "Borrar parte" of the 2 x 12 at the top leaves the rest where it was, and
  // "Guardar" then keeps what is left.
  abre("Viga-Z1.sec");
  app::ParteEdicion = 3;
  ui::servicios_registrados().respuestas.push_back(ui::mrOk);
  ventana->BorrarParte1Click();
  const TSeccion sin_parte = lee("Auxiliar.SEC");
  ASSERT_EQ(sin_parte.datos.num_partes, 2);
  const double area = original.area - n * 2 * kPi * 0.012 * 0.012 / 4;
  EXPECT_NEAR(sin_parte.CalculaArea(), area, 1e-9);
  EXPECT_NEAR(profundidad_barra(sin_parte, 2), 0.455, 1e-9);
  ventana->LabeledEdit4->Text = "SinParte";
  ventana->GrabaSec1Click();
  misma_forma(forma(lee("SinParte.SEC")), forma(sin_parte));
  EXPECT_NEAR(profundidad_barra(lee("SinParte.SEC"), 2), 0.455, 1e-9);
}

// "Grabar" saves the section the editor holds under the type "GEN" (z downwards in the file): read
// back uncentred, the example beam (0.30 x 0.50, 4 bars of 16 mm 0.045 from its bottom face, 2 of
// 12 mm 0.045 from its top, z upwards in its file, y from its middle) has its top left corner at
// the origin as the editor opened it (y 0 to 0.30, z 0 to 0.50), the 16 mm bars 0.455 down, and
// its centroid below the top by hand, the rectangle and the bars weighed by
// n = Es / Ec = 200000000 / 32836568.031 (B-500-S.MAT and HA-30.MAT of the project):
// zg = (0.15 x 0.25 + n (A16 x 0.455 + A12 x 0.045)) / (0.15 + n (A16 + A12)) = 0.2546 m.
// "Espejo horizontal" (z to -z, written to the auxiliary file and read back, as the editor does)
// saved: the same section above the origin, zg and the bars of the other sign. A second one and
// "Grabar" again: the origin, the centroid and the bars where they were.
TEST_F(EditorVentanas, GrabarConservaElOrigenYElCentroTambienTrasDosEspejos) {
  abre("Viga-Z1.sec");
  const double n = relacion_modulos("B-500-S", "HA-30");
  ASSERT_NEAR(n, 200000000.0 / 32836568.031, 1e-12);
  const double a16 = 4 * kPi * 0.016 * 0.016 / 4, a12 = 2 * kPi * 0.012 * 0.012 / 4;
  const double zg = (0.15 * 0.25 + n * (a16 * 0.455 + a12 * 0.045)) / (0.15 + n * (a16 + a12));
  EXPECT_NEAR(zg, 0.2546, 5e-5);

  app::TTRForm1 tr;
  tr.RadioGroup1->ItemIndex = static_cast<int>(app::AlcanceTransformacion::Seccion);
  int hechos = 0;
  for (const int espejos : {0, 1, 2}) {
    SCOPED_TRACE(std::to_string(espejos) + " espejos");
    for (; hechos < espejos; ++hechos) tr.EspejoHoriz1->Click();
    const double signo = espejos % 2 == 0 ? 1.0 : -1.0;
    const std::string nombre = "Grabada" + std::to_string(espejos);
    ventana->LabeledEdit4->Text = nombre;
    ventana->GrabaSec1Click();
    TSeccion s;
    s.carpeta_seccion = app::CarpetaProyectoActual + "Secciones\\";
    s.materiales.carpeta = app::CarpetaProyectoActual + "Materiales\\";
    s.nombre_archivo = nombre + ".SEC";
    ASSERT_TRUE(s.LeeArchivoSec(false, "", false, true));
    double ymin, ymax, zmin, zmax;
    s.CalculaLimites(ymin, ymax, zmin, zmax);
    EXPECT_NEAR(ymin, 0.0, 1e-12);
    EXPECT_NEAR(ymax, 0.3, 1e-12);
    EXPECT_NEAR(zmin, signo > 0 ? 0.0 : -0.5, 1e-12);
    EXPECT_NEAR(zmax, signo > 0 ? 0.5 : 0.0, 1e-12);
    EXPECT_NEAR(s.CalculaZg(0, 0, 0), signo * zg, 1e-9);
    EXPECT_NEAR(s.CalculaArea(), 0.15 + n * (a16 + a12), 1e-9);
    EXPECT_NEAR(s.datos.partes[2].z[1], signo * 0.455, 1e-9);
    EXPECT_NEAR(s.datos.partes[3].z[1], signo * 0.045, 1e-9);
  }
}

TEST_F(EditorVentanas, UnaSeccionConUnCirculoSeGuardaSinCambiarSuTorsion) {
  // A rectangle 1.0 x 0.6 with a circle of radius 0.2 on it, centred 0.2 above its top, as the
  // handbook writes a "Gen" section (z upwards in the file).
  TSeccion s;
  s.carpeta_seccion = app::CarpetaProyectoActual + "Secciones\\";
  s.materiales.carpeta = app::CarpetaProyectoActual + "Materiales\\";
  s.datos.nombre = "RectCirculo";
  s.datos.tipo = "Gen";
  parte& r = prueba_seccion::anade_parte(
      s, u'X', 1, {{-0.5, 0.0}, {0.5, 0.0}, {0.5, 0.6}, {-0.5, 0.6}, {-0.5, 0.0}});
  r.material = "HA-30";
  parte& c = prueba_seccion::anade_parte(s, u'C', 2, {});
  c.material = "HA-30";
  c.num_puntos = 36;
  c.radio = 0.2;
  c.yc = 0.3;
  c.zc = 0.8;
  for (int k = 1; k <= 2; ++k) {
    s.materiales.leyes[k].nombre = "HA-30";
    s.materiales.LeeMaterial(k);
  }
  s.GeneraPuntosParte(2);
  s.EscribeSeccionGolt(false, false);

  const TSeccion original = lee("RectCirculo.SEC");
  const Forma antes = forma(original);
  // The circle sits on the rectangle, off its axis: Iz takes its 0.3 m offset.
  EXPECT_NEAR(antes.area, 0.6 + 18 * 0.04 * std::sin(kPi / 18), 1e-9);
  abre("RectCirculo.SEC");
  ventana->LabeledEdit4->Text = "RectCirculo2";
  ventana->GrabaSec1Click();
  const TSeccion guardada = lee("RectCirculo2.SEC");
  misma_forma(forma(guardada), antes);
  // Saved as the editor saves ("GEN", z downwards in the file) the circle, turned over with the
  // section, keeps its 36 sides as a polygon of its points, run as the rest of the section.
  ASSERT_EQ(guardada.datos.partes[2].num_puntos, 37);
  for (int i = 1; i <= 37; ++i) {
    EXPECT_NEAR(guardada.datos.partes[2].y[i], original.datos.partes[2].y[i], 1e-9);
    EXPECT_NEAR(guardada.datos.partes[2].z[i], original.datos.partes[2].z[i], 1e-9);
  }
  EXPECT_NEAR(guardada.CalculaConstanteTorsion(), original.CalculaConstanteTorsion(),
              1e-6 * original.CalculaConstanteTorsion());
}

// ------------------------------------------------------------------------------------------------
// The parametric page and "Depuración"

TEST_F(EscrituraVentanas, LaPaginaParametricaGuardaLaSeccionQueMuestra) {
  // The page's own generator, over an object that held a "Gen" section read from its file.
  ventana->EnlazaGeneradorParametrico();
  copia_viga_ejemplo();
  app::SeccionParametrica->nombre_archivo = "Viga-Z1.sec";
  app::SeccionParametrica->LeeArchivoSec(true, "", false, true);

  ventana->SecsParamComboBoxEx1->Text = "S-355";
  ui::DataSet& t = *ventana->SecsParamClientDataSet1;
  vacia_dataset(t);
  const double b[] = {300, 500, 200}, e[] = {20, 10, 15};  // mm: top flange, web, bottom flange
  for (int i = 0; i < 3; ++i) {
    t.Append();
    t.FieldByName("Chapa").SetAsInteger(i + 1);
    t.FieldByName("b [mm]").SetAsString(std::to_string(static_cast<int>(b[i])));
    t.FieldByName("e [mm]").SetAsString(std::to_string(static_cast<int>(e[i])));
    t.Post();
  }
  ventana->ConstruyeSeccionParametrica(0);
  const TSeccion provisional = *app::SeccionParametrica;
  EXPECT_NEAR(provisional.CalculaArea(), (300 * 20 + 500 * 10 + 200 * 15) * 1e-6, 1e-12);

  ventana->SecsParamLabeledEdit1->Text = "IGuardada";
  ventana->ToolButton57Click();
  misma_forma(forma(lee("IGuardada.SEC")), forma(provisional));
  const std::string archivo = bytes("IGuardada.SEC");
  ventana->ToolButton57Click();
  EXPECT_EQ(bytes("IGuardada.SEC"), archivo);
}

TEST_F(EscrituraVentanas, DepuracionEscribeLaSeccionGiradaUnaSolaVez) {
  construye_cajon_mixto();
  const Forma cajon = forma(*app::SeccionPrincipal);

  app::TDepurar1 depuracion;
  for (const double grados : {0.0, 90.0}) {
    SCOPED_TRACE(grados);
    depuracion.LabeledEdit1->Text = grados == 0 ? "0" : "90";
    depuracion.ToolButton1->Click();
    const TSeccion girada = lee("CajonMixto1Girada.SEC");
    EXPECT_NEAR(girada.CalculaArea(), cajon.area, 1e-9);
    EXPECT_NEAR(girada.CalculaInerciaY(), grados == 0 ? cajon.iy : cajon.iz, 1e-9);
    EXPECT_NEAR(girada.CalculaInerciaZ(), grados == 0 ? cajon.iz : cajon.iy, 1e-9);
    if (grados == 0) {
      EXPECT_NEAR(forma(girada).profundidad, cajon.profundidad, 1e-9);
    }
  }
}

}  // namespace prueba_escritura_ventanas
