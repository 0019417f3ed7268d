// The handbook's section windows on files a user opens, driven headlessly through the main
// window: the generic editor's "Abrir", "Sección" > "Abrir" ("Ver Sección"), the class page.
//
// Opening: a hollow section (a hole 'H' run against its outline) opens in each with its area and
// inertias; a file that cannot be opened leaves the editor and the active section as they were
// and names the file and the cause; after "Abrir" the part form shows the opened section's first
// part, and a hole its points. Hand values: the square 2 x 2 m with a square hole 1 x 1 m, both
// centred: A = 4 - 1 = 3 m2, Iy = Iz = (2^4 - 1^4) / 12 = 1.25 m4; the outline alone 4 m2 and
// 16 / 12 m4, the hole alone -1 m2 and -1 / 12 m4. The tables show cm2 and cm4.
//
// Pictures: each stands as the section's own axes say, read from the canvas display list: along
// the drawn z arrow (from the origin's dot towards the "z" label) the parts come in the order of
// their z in the table beside the picture (the properties table's mid-depth zmin + h / 2, the
// class table's zg), and the example beam Viga-Z1, whose file (z upwards) puts its 4 bars of
// 16 mm 0.045 m above its bottom and its 2 bars of 12 mm 0.045 m below its top, shows the 16 mm
// bars under the 12 mm ones: on "Crear Sec. Gen.", "Ver Sección", the active section's picture
// and the class page alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/ruta.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/enlaces_secciones.hpp"
#include "handbook/ventanas/secciones/secciones_golt.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "section/materiales.hpp"
#include "section/seccion.hpp"
#include "ui/aplicacion.hpp"
#include "ui/lienzo.hpp"
#include "ui/servicios.hpp"

namespace prueba_ventanas_secciones {

namespace fs = std::filesystem;
using Textos = std::vector<std::string>;

// The hollow square of the example: the hole's points run against the outline's.
constexpr const char* kCuadradoHueco =
    "Zeb 3.0\r\n"
    "**SECCION\r\n"
    "HuecoOpuesto cuadrado 2x2 con hueco 1x1 en sentido opuesto\r\n"
    "Gen\r\n"
    "2 Numero de partes\r\n"
    "X 0.00\r\n"
    "5 puntos\r\n"
    "    -1.000     -1.000\r\n"
    "     1.000     -1.000\r\n"
    "     1.000      1.000\r\n"
    "    -1.000      1.000\r\n"
    "    -1.000     -1.000\r\n"
    " 0   0   Predeformaciones\r\n"
    "HA-30\r\n"
    "H 0.00\r\n"
    "5 puntos\r\n"
    "    -0.500     -0.500\r\n"
    "    -0.500      0.500\r\n"
    "     0.500      0.500\r\n"
    "     0.500     -0.500\r\n"
    "    -0.500     -0.500\r\n"
    " 0   0   Predeformaciones\r\n"
    "HA-30\r\n"
    "1.0 2.0 3.0 4.0 5.0 6.0 7.0\r\n"
    "1 1 0 1 0 1 0 1 0.05\r\n";

// A rectangle whose outline encloses nothing: its points lie on one line.
constexpr const char* kSinArea =
    "Zeb 3.0\r\n"
    "**SECCION\r\n"
    "Plana\r\n"
    "Gen\r\n"
    "1 Numero de partes\r\n"
    "X 0.00\r\n"
    "3 puntos\r\n"
    "     0.000      0.000\r\n"
    "     1.000      0.000\r\n"
    "     0.000      0.000\r\n"
    " 0   0   Predeformaciones\r\n"
    "HA-30\r\n"
    "1.0 2.0 3.0 4.0 5.0 6.0 7.0\r\n"
    "1 1 0 1 0 1 0 1 0.05\r\n";

// A square of a law the project does not hold.
constexpr const char* kSinLey =
    "Zeb 3.0\r\n"
    "**SECCION\r\n"
    "SinLey\r\n"
    "Gen\r\n"
    "1 Numero de partes\r\n"
    "X 0.00\r\n"
    "5 puntos\r\n"
    "     0.000      0.000\r\n"
    "     1.000      0.000\r\n"
    "     1.000      1.000\r\n"
    "     0.000      1.000\r\n"
    "     0.000      0.000\r\n"
    " 0   0   Predeformaciones\r\n"
    "HA-99\r\n"
    "1.0 2.0 3.0 4.0 5.0 6.0 7.0\r\n"
    "1 1 0 1 0 1 0 1 0.05\r\n";

// The project raiz/obra with its laws (the program folder's) and "Secciones", holding the hollow
// square, the example beam Viga-Z1 of the sectional analysis and a section without area; the main
// window with its own part form and properties table; the three section objects.
class VentanasSecciones : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    CarpetaPrograma = sistema(copia_programa("normas"));
    prueba_app::textos_numerados(300, "T");
    obra = raiz / "obra";
    prueba_app::copia_leyes(obra / "Materiales", {"HA-30.MAT", "B-500-S.MAT"});
    secciones = obra / "Secciones";
    fs::create_directories(secciones / "Auxiliar");
    prueba_app::escribe(secciones / "HuecoOpuesto.sec", kCuadradoHueco);
    prueba_app::escribe(secciones / "Plana.sec", kSinArea);
    prueba_app::escribe(secciones / "SinLey.sec", kSinLey);
    fs::copy_file(prueba_app::carpeta_datos() / "ejemplos" / "analisis-seccional" / "Secciones" /
                      "Viga-Z1.sec",
                  secciones / "Viga-Z1.sec");
    prueba_app::abre_proyecto_secciones(sistema(obra));
    ventana = std::make_unique<app::TGOLTF1>();
    app::GOLTF1 = ventana.get();
  }
  void TearDown() override {
    app::calculo_general_elu() = nullptr;
    app::FrameDatosGenerales = nullptr;
    app::enlaces_paginas_seccion() = {};
    app::reinicia_secciones_golt();
    app::GOLTF1 = nullptr;
    ventana.reset();
    PruebaApp::TearDown();
  }

  // Answers the next open dialog with Secciones\<nombre>.
  void elige(const std::string& nombre) {
    ui::servicios_registrados().archivos.push_back(sistema(secciones / nombre));
  }
  // The editor's "Abrir" and "Sección" > "Abrir" on Secciones\<nombre>, each as one request.
  void abre_en_editor(const std::string& nombre) {
    elige(nombre);
    ui::despacha([&] { ventana->ToolButton18->Click(); });
  }
  void abre_activa(const std::string& nombre) {
    elige(nombre);
    ui::despacha([&] { ventana->Abrir1Click(); });
  }

  // The value of column `campo` in row `fila` (from 1) of a properties table.
  static double valor(ui::DataSet& t, int fila, const char* campo) {
    t.SetRecNo(fila);
    return t.FieldByName(campo).AsFloat();
  }

  // The properties table of the hollow square: outline, hole and total, against the hand values.
  static void tabla_cuadrado_hueco(ui::DataSet& t) {
    ASSERT_EQ(t.RecordCount(), 3);
    const struct {
      int fila;
      double area, inercia;  // m2, m4
    } filas[] = {{1, 4.0, 16.0 / 12}, {2, -1.0, -1.0 / 12}, {3, 3.0, (16.0 - 1.0) / 12}};
    for (const auto& f : filas) {
      SCOPED_TRACE(f.fila);
      EXPECT_NEAR(valor(t, f.fila, "A [cm2]"), f.area * 1e4, 0.005);
      EXPECT_NEAR(valor(t, f.fila, "Iy [cm4]"), f.inercia * 1e8, 0.005);
      EXPECT_NEAR(valor(t, f.fila, "Iz [cm4]"), f.inercia * 1e8, 0.005);
    }
    EXPECT_NEAR(valor(t, 3, "h [cm]"), 200.0, 1e-9);
  }

  static void forma_cuadrado_hueco(const TSeccion& s) {
    EXPECT_NEAR(s.CalculaArea(), 3.0, 1e-12);
    EXPECT_NEAR(s.CalculaInerciaY(), 1.25, 1e-12);
    EXPECT_NEAR(s.CalculaInerciaZ(), 1.25, 1e-12);
  }

  std::unique_ptr<app::TGOLTF1> ventana;
  fs::path obra, secciones;
};

TEST_F(VentanasSecciones, ElCuadradoHuecoSeAbreEnElEditorYEnVerSeccionConSuAreaYSusInercias) {
  abre_en_editor("HuecoOpuesto.sec");
  EXPECT_EQ(ui::servicios_registrados().avisos(), Textos{});
  forma_cuadrado_hueco(*app::SeccionGenerica);
  EXPECT_EQ(ventana->LabeledEdit4->Text,
            "HuecoOpuesto cuadrado 2x2 con hueco 1x1 en sentido opuesto");
  tabla_cuadrado_hueco(*ventana->ClientDataSetProp1);
  // Both parts are drawn: the outline and the hole.
  const auto& trazos = ventana->Image3->Picture.Bitmap()->Canvas()->dibujo().trazos;
  EXPECT_EQ(std::count_if(trazos.begin(), trazos.end(),
                          [](const ui::Trazo& t) { return t.orden == ui::Orden::Polyline; }),
            2);

  abre_activa("HuecoOpuesto.sec");
  EXPECT_EQ(ui::servicios_registrados().avisos(), Textos{});
  forma_cuadrado_hueco(*app::SeccionPrincipal);
  tabla_cuadrado_hueco(*ventana->ClientDataSetVerSec1);
  EXPECT_TRUE(ventana->VerSec1->TabVisible);
  EXPECT_EQ(ventana->LabeledEditVerSec3->Text,
            "HuecoOpuesto cuadrado 2x2 con hueco 1x1 en sentido opuesto");

  // The class page classifies it (one row a part, each centroid on the axes) and the "ELU"
  // checks take it: the squash load is 3 m2 at the plateau stress of the concrete's law (the
  // section is 2 m deep: no buckling reduction over the general data's lengths).
  ASSERT_TRUE(ui::despacha([&] { ventana->ClasedelaSeccion1Click(); }));
  EXPECT_EQ(ui::servicios_registrados().avisos(), Textos{});
  EXPECT_EQ(ventana->ClientDataSetELU1->RecordCount(), 2);
  EXPECT_EQ(prueba_app::filas(*ventana->ClientDataSetELU1, {"Parte", "yg [mm]", "zg [mm]"}),
            (Textos{"1|0.00|0.00", "2|0.00|0.00"}));
  forma_cuadrado_hueco(*app::SeccionPrincipal);

  app::ArchivoTextos = sistema(prueba_app::carpeta_datos() / "IDIOMAS" / "textos.esp.txt");
  ventana->ELU1->OnClick();
  app::calculo_general_elu() = [] { app::FrameDatosGenerales->ToolButton2Click(); };
  ASSERT_TRUE(ui::despacha([&] { ventana->ToolButton73->OnClick(); }));
  EXPECT_EQ(ui::servicios_registrados().avisos(), Textos{});
  ASSERT_NE(ventana->FrameNRdCompresion, nullptr);
  TMateriales leyes;
  leyes.carpeta = app::CarpetaProyectoActual + "Materiales\\";
  leyes.leyes[1].nombre = "HA-30";
  leyes.LeeMaterial(1);
  const ecuacion_constitutiva& ha30 = leyes.leyes[1];
  double meseta = 0.0;  // kPa, the law's largest compressive stress
  for (int i = 1; i <= ha30.num_puntos_compresion; ++i)
    meseta = std::max(meseta, std::fabs(ha30.tensiones_compresion[i]));
  ui::DataSet& r = *ventana->FrameNRdCompresion->ClientDataSetELU4;
  r.First();
  EXPECT_NEAR(std::fabs(prueba_app::numero(r.FieldByName("NRd (-) [kN]").AsString())),
              3.0 * meseta, 0.01 * 3.0 * meseta);
}

// A file that cannot be opened leaves what the editor and the active section held, their tables
// and the auxiliary file as they were, and its message names the file and the cause.
TEST_F(VentanasSecciones, UnaSeccionQueNoSePuedeAbrirDejaLoQueHabiaYDiceArchivoYCausa) {
  abre_en_editor("Viga-Z1.sec");
  abre_activa("Viga-Z1.sec");
  const seccion editor = app::SeccionGenerica->datos;
  const seccion activa = app::SeccionPrincipal->datos;
  const Textos propiedades = prueba_app::filas(*ventana->ClientDataSetProp1);
  const Textos vista = prueba_app::filas(*ventana->ClientDataSetVerSec1);
  const Textos parte = prueba_app::filas(*ventana->ClientDataSet5);
  const std::string auxiliar = prueba_app::lee(secciones / "Auxiliar" / "Auxiliar.SEC");
  ASSERT_EQ(propiedades.size(), 4u);

  // The file named, and the cause: an outline that encloses nothing (the section's file), a law
  // that is not there (the law's file, as the reader names it).
  const struct {
    const char* archivo;
    std::string nombrado, causa;
  } casos[] = {{"Plana.sec", ruta_pantalla(sistema(secciones / "Plana.sec")), "área"},
               {"SinLey.sec", "HA-99.MAT", "no existe"}};
  for (const auto& c : casos) {
    for (bool en_editor : {true, false}) {
      SCOPED_TRACE(std::string(c.archivo) + (en_editor ? " editor" : " Sección > Abrir"));
      ui::servicios_registrados().limpia();
      if (en_editor)
        abre_en_editor(c.archivo);
      else
        abre_activa(c.archivo);
      const Textos avisos = ui::servicios_registrados().avisos();
      ASSERT_EQ(avisos.size(), 1u) << ::testing::PrintToString(avisos);
      EXPECT_NE(avisos[0].find(c.nombrado), std::string::npos) << avisos[0];
      EXPECT_NE(avisos[0].find(c.causa), std::string::npos) << avisos[0];

      EXPECT_EQ(app::SeccionGenerica->datos, editor);
      EXPECT_EQ(app::SeccionPrincipal->datos, activa);
      EXPECT_EQ(ventana->LabeledEdit4->Text, "Viga-Z1 Viga de atado 0.30 x 0.50");
      EXPECT_EQ(ventana->LabeledEditVerSec3->Text, "Viga-Z1 Viga de atado 0.30 x 0.50");
      EXPECT_EQ(prueba_app::filas(*ventana->ClientDataSetProp1), propiedades);
      EXPECT_EQ(prueba_app::filas(*ventana->ClientDataSetVerSec1), vista);
      EXPECT_EQ(prueba_app::filas(*ventana->ClientDataSet5), parte);
      EXPECT_EQ(prueba_app::lee(secciones / "Auxiliar" / "Auxiliar.SEC"), auxiliar);
    }
  }
}

// After "Abrir" the part form shows the opened section's first part, whatever the part shown
// before: its kind, material and group; a part without bars leaves no diameter or bar count.
TEST_F(VentanasSecciones, TrasAbrirElFormularioMuestraLaPrimeraParteDeLaSeccionAbierta) {
  abre_en_editor("Viga-Z1.sec");
  ventana->ParteSiguiente->Click();  // the 4 bars of 16 mm, B-500-S
  ASSERT_EQ(app::ParteEdicion, 2);
  EXPECT_EQ(ventana->ComboBoxEx2->Text, "B-500-S");
  EXPECT_EQ(ventana->GenLabeledEdit2->Text, "16.00");
  EXPECT_EQ(ventana->GenLabeledEdit3->Text, "4");

  abre_en_editor("HuecoOpuesto.sec");
  EXPECT_EQ(app::ParteEdicion, 1);
  EXPECT_EQ(ventana->RadioGroup1->ItemIndex, 1);  // points
  EXPECT_EQ(ventana->ComboBoxEx2->Text, "HA-30");
  EXPECT_EQ(ventana->LabeledEditGrp1->Text, "1");
  EXPECT_EQ(ventana->GenLabeledEdit2->Text, "");
  EXPECT_EQ(ventana->GenLabeledEdit3->Text, "");
  EXPECT_EQ(ventana->ClientDataSet5->RecordCount(), 5);

  // The hole is shown by its points too, and edited and accepted it stays a hole.
  ventana->ParteSiguiente->Click();
  ASSERT_EQ(app::ParteEdicion, 2);
  EXPECT_EQ(ventana->RadioGroup1->ItemIndex, 1);
  EXPECT_EQ(ventana->ClientDataSet5->RecordCount(), 5);
  ventana->Desproteger->Click();
  ventana->CheckInput1->Click();
  EXPECT_EQ(ui::servicios_registrados().avisos(), Textos{});
  EXPECT_EQ(app::SeccionGenerica->datos.partes[2].tipo, u'H');
  forma_cuadrado_hueco(*app::SeccionGenerica);
}

// ------------------------------------------------------------------------------------------------
// Pictures


struct Punto {
  double x = 0, y = 0;  // pixels, y down the image
};

// What a picture of a section with its axes shows: where the origin's dot is, which way the z
// arrow points (a unit vector in pixels) and the drawn centre of each part (index 0 for part 1):
// the middle of an outline's box or the mean of a bar row's circles. The parts are taken in the
// order they are drawn, part 1 first, each outline one polyline and each bar row one circle a
// bar, before the origin's dot.
struct Dibujada {
  Punto origen, z;
  std::vector<Punto> partes;
};

Dibujada lee_dibujo(const ui::Image& imagen, const TSeccion& s) {
  const std::vector<ui::Trazo>& trazos =
      const_cast<ui::Image&>(imagen).Picture.Bitmap()->Canvas()->dibujo().trazos;
  Dibujada d;
  std::vector<const ui::Trazo*> figuras;
  Punto etiqueta_z;
  bool con_origen = false, con_z = false;
  for (const ui::Trazo& t : trazos) {
    if (t.orden == ui::Orden::FloodFill && !con_origen) {
      d.origen = {static_cast<double>(t.puntos[0].X), static_cast<double>(t.puntos[0].Y)};
      con_origen = true;
    }
    if (!con_origen && (t.orden == ui::Orden::Polyline || t.orden == ui::Orden::Ellipse))
      figuras.push_back(&t);
    if (t.orden == ui::Orden::TextOut && t.texto == "z") {
      etiqueta_z = {static_cast<double>(t.puntos[0].X), static_cast<double>(t.puntos[0].Y)};
      con_z = true;
    }
  }
  EXPECT_TRUE(con_origen && con_z) << "sin ejes";
  if (!figuras.empty()) figuras.pop_back();  // the origin's dot
  const double dx = etiqueta_z.x - d.origen.x, dy = etiqueta_z.y - d.origen.y;
  const double l = std::hypot(dx, dy);
  d.z = {dx / l, dy / l};

  std::size_t k = 0;
  for (int i = 1; i <= s.datos.num_partes; ++i) {
    const parte& p = s.datos.partes[i];
    const bool barras = p.tipo == u'P' || p.tipo == u'p';
    const int n = barras ? p.num_barras : 1;
    Punto c;
    for (int j = 0; j < n; ++j, ++k) {
      if (k >= figuras.size()) {
        ADD_FAILURE() << "faltan figuras de la parte " << i;
        return d;
      }
      const std::vector<ui::Punto>& q = figuras[k]->puntos;
      int x0 = q[0].X, x1 = q[0].X, y0 = q[0].Y, y1 = q[0].Y;
      for (const ui::Punto& r : q) {
        x0 = std::min(x0, r.X), x1 = std::max(x1, r.X);
        y0 = std::min(y0, r.Y), y1 = std::max(y1, r.Y);
      }
      c.x += (x0 + x1) / 2.0 / n;
      c.y += (y0 + y1) / 2.0 / n;
    }
    d.partes.push_back(c);
  }
  EXPECT_EQ(k, figuras.size()) << "figuras que no son de ninguna parte";
  return d;
}

// Along the drawn z arrow the parts stand in the order of `z_tabla` (index 0 for part 1).
void orden_segun_tabla(const Dibujada& d, const std::vector<double>& z_tabla) {
  ASSERT_EQ(d.partes.size(), z_tabla.size());
  const auto a_lo_largo = [&](const Punto& p) {
    return (p.x - d.origen.x) * d.z.x + (p.y - d.origen.y) * d.z.y;
  };
  for (std::size_t i = 0; i < z_tabla.size(); ++i)
    for (std::size_t j = 0; j < z_tabla.size(); ++j)
      if (z_tabla[i] > z_tabla[j] + 1e-6) {
        EXPECT_GT(a_lo_largo(d.partes[i]), a_lo_largo(d.partes[j]))
            << "parte " << i + 1 << " (z " << z_tabla[i] << ") y parte " << j + 1 << " (z "
            << z_tabla[j] << ")";
      }
}

// The mid-depth of each part, zmin + h / 2 (cm), from a properties table (the total row left
// out).
std::vector<double> z_propiedades(ui::DataSet& t) {
  std::vector<double> z;
  for (int fila = 1; fila < t.RecordCount(); ++fila) {
    t.SetRecNo(fila);
    z.push_back(t.FieldByName("zmin [cm]").AsFloat() + t.FieldByName("h [cm]").AsFloat() / 2);
  }
  return z;
}

// The class table's zg (mm) of each part.
std::vector<double> z_clase(ui::DataSet& t) {
  std::vector<double> z;
  for (t.First(); !t.Eof(); t.Next()) z.push_back(prueba_app::numero(t.FieldByName("zg [mm]").AsString()));
  return z;
}

TEST_F(VentanasSecciones, CadaDibujoDeVigaZ1SigueLaZDeSuTablaYDejaLasBarrasDe16Abajo) {
  ui::servicios_registrados().archivos.push_back(sistema(secciones / "Viga-Z1.sec"));
  ventana->ToolButton18->Click();
  ui::servicios_registrados().archivos.push_back(sistema(secciones / "Viga-Z1.sec"));
  ventana->Abrir1Click();
  app::MostrarClase = true;
  ventana->ClasedelaSeccion1Click();
  ASSERT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{});

  const struct {
    const char* pagina;
    ui::Image* imagen;
    const TSeccion* seccion;
    std::vector<double> z;
  } dibujos[] = {
      {"Crear Sec. Gen.", ventana->Image3, app::SeccionGenerica,
       z_propiedades(*ventana->ClientDataSetProp1)},
      {"Ver Sección", ventana->ImageVerSec1, app::SeccionPrincipal,
       z_propiedades(*ventana->ClientDataSetVerSec1)},
      {"Sección Activa", ventana->ImageSeccionActiva1, app::SeccionPrincipal,
       z_propiedades(*ventana->ClientDataSetVerSec1)},
      {"Clase de la Sección", ventana->ImageELU1, app::SeccionPrincipal,
       z_clase(*ventana->ClientDataSetELU1)},
  };
  for (const auto& d : dibujos) {
    SCOPED_TRACE(d.pagina);
    ASSERT_EQ(d.z.size(), 3u);
    const Dibujada dibujada = lee_dibujo(*d.imagen, *d.seccion);
    ASSERT_EQ(dibujada.partes.size(), 3u);
    orden_segun_tabla(dibujada, d.z);
    // The 4 bars of 16 mm (part 2) are the bottom ones, the 2 of 12 mm (part 3) the top ones,
    // with the concrete between them; the z arrow points down the picture.
    EXPECT_GT(dibujada.partes[1].y, dibujada.partes[0].y);
    EXPECT_GT(dibujada.partes[0].y, dibujada.partes[2].y);
    EXPECT_GT(dibujada.z.y, 0.99);
  }
}

}  // namespace prueba_ventanas_secciones
