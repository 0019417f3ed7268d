// The part form and the properties table: the rows of a hand-built L section against its
// properties worked by hand (each modulus on its own fibre), the form per part kind, the part
// stepping at both ends, the deletion of parts and the rows of the part table. Lengths in m.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/errores.hpp"
#include "handbook/filas_propiedades.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "handbook/ventanas/secciones/formulario_parte.hpp"
#include "handbook/ventanas/secciones/seccion_generica.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "section/seccion.hpp"
#include "section/ventanas/listas_seccion.hpp"

namespace {

// A rectangle part of law `ley` over y0..y1, z0..z1 (counter-clockwise, closed).
void rectangulo(TSeccion& s, int n, const std::string& ley, double y0, double y1, double z0,
                double z1, int grupo) {
  parte& p = s.datos.partes[n];
  p = parte{};
  p.tipo = u'X';
  p.num_puntos = 5;
  const double y[] = {y0, y0, y1, y1, y0}, z[] = {z0, z1, z1, z0, z0};
  for (int i = 1; i <= 5; ++i) {
    p.y[i] = y[i - 1];
    p.z[i] = z[i - 1];
  }
  p.grupo = grupo;
  p.material = ley;
  p.archivo_material = ley + ".mat";
  s.materiales.leyes[n].nombre = ley;
  s.materiales.LeeMaterial(n);
  p.ley = n;
}

class PruebaFormularioParte : public PruebaAppObra {
 protected:
  void SetUp() override {
    PruebaAppObra::SetUp();
    prueba_app::copia_leyes(raiz / "obra" / "Materiales", {"HA-25.MAT", "B-500-S.MAT"});
    std::filesystem::create_directories(raiz / "obra" / "Secciones");
    app::SeccionGenerica = new TSeccion;
    app::SeccionPrincipal = new TSeccion;
    for (TSeccion* s : {app::SeccionGenerica, app::SeccionPrincipal}) {
      s->carpeta_seccion = app::CarpetaProyectoActual + "Secciones\\";
      s->materiales.carpeta = app::CarpetaProyectoActual + "Materiales\\";
    }
    v.ComboBoxEx2->Items.Add("B-500-S");
    v.ComboBoxEx2->Items.Add("HA-25");
  }
  // The L section: a flange 0.4 x 0.1 on top (z 0.4..0.5, group 1) and a web 0.1 x 0.4 at the
  // left (y 0..0.1, group 2), both HA-25, and, when asked, a row of 3 bars of 16 mm in B-500-S,
  // written as the page's working file "Auxiliar.SEC" of the project's auxiliary folder.
  TSeccion& seccion_l(bool barras = false) {
    TSeccion& s = *app::SeccionGenerica;
    s.datos.num_partes = barras ? 3 : 2;
    rectangulo(s, 1, "HA-25", 0.0, 0.4, 0.4, 0.5, 1);
    rectangulo(s, 2, "HA-25", 0.0, 0.1, 0.0, 0.4, 2);
    if (barras) {
      rectangulo(s, 3, "B-500-S", 0.0, 0.0, 0.0, 0.0, 3);
      parte& p = s.datos.partes[3];
      p.tipo = u'P';
      p.num_puntos = 0;
      p.num_barras = 3;
      p.diametro = 0.016;
      const double y[] = {0.05, 0.2, 0.35};
      for (int i = 1; i <= 3; ++i) {
        p.y[i] = y[i - 1];
        p.z[i] = 0.45;
      }
    }
    app::nombra_archivo_trabajo(s, app::kSeccionTrabajoGenerica);
    s.datos.tipo = "GEN";
    s.EscribeSeccionGolt(true, false);
    s.LeeArchivoSec(false, "", false, true);
    return s;
  }

  app::TGOLTF1 v;
};

TEST_F(PruebaFormularioParte, LasFilasDePropiedadesDeUnaSeccionEnLSonLasCalculadasAMano) {
  TSeccion& s = seccion_l();
  app::LlenaTablaPropiedades(s, *v.ClientDataSetProp1, false, false);
  const double E = s.materiales.leyes[1].modulo / 1000.0;
  // Parte|A|ymin|zmin|Iy|Iz|Wy,sup|Wy,inf|Wz,izq|Wz,der|b|h|Grupo. The whole L: A 800 cm2,
  // zg 32.5 cm, yg 12.5 cm; Iy 181666.67 cm4 over 32.5 (the top fibre, zmin = 0 as z runs down
  // the picture) and 17.5 (the bottom one, zmax = 50); Iz 101666.67 cm4 over 12.5 (left) and
  // 27.5 (right).
  struct Fila {
    std::string parte;
    double A, ymin, zmin, Iy, Iz, Wys, Wyi, Wzi, Wzd, b, h;
    std::string grupo;
  };
  const Fila esperadas[] = {
      {"1", 400, 0, 40, 3333.33, 53333.33, 666.67, 666.67, 2666.67, 2666.67, 40, 10, "1"},
      {"2", 400, 0, 0, 53333.33, 3333.33, 2666.67, 2666.67, 666.67, 666.67, 10, 40, "2"},
      {"T11", 800, 0, 0, 181666.67, 101666.67, 5589.74, 10380.95, 8133.33, 3696.97, 40, 50, ""},
  };
  ui::DataSet& t = *v.ClientDataSetProp1;
  ASSERT_EQ(t.RecordCount(), 3);
  t.First();
  for (const Fila& f : esperadas) {
    SCOPED_TRACE(f.parte);
    EXPECT_EQ(t.FieldByName("Parte").AsString(), f.parte);
    EXPECT_NEAR(t.FieldByName("E [MPa]").AsFloat(), std::round(E), 1e-9);
    EXPECT_NEAR(t.FieldByName("n").AsFloat(), 1.0, 1e-12);
    const char* campos[] = {"A [cm2]",      "ymin [cm]",    "zmin [cm]",    "Iy [cm4]",
                            "Iz [cm4]",     "Wy,sup [cm3]", "Wy,inf [cm3]", "Wz,izq [cm3]",
                            "Wz,der [cm3]", "b [cm]",       "h [cm]"};
    const double valores[] = {f.A, f.ymin, f.zmin, f.Iy, f.Iz, f.Wys, f.Wyi, f.Wzi, f.Wzd, f.b, f.h};
    for (int k = 0; k < 11; ++k)
      EXPECT_NEAR(t.FieldByName(campos[k]).AsFloat(), valores[k], 0.011) << campos[k];
    EXPECT_EQ(t.FieldByName("Grupo").AsString(), f.grupo);
    t.Next();
  }
  // Every part is included again.
  for (int i = 1; i <= s.datos.num_partes; ++i) EXPECT_FALSE(s.datos.partes[i].inactiva);
}

// The L's file with its type line "Gen" where its points were written with z downwards: turned
// over by the reader, its first outline runs the way that takes area away, with no part that
// adds area about it. The table is not filled: the reader's message names the file, the part and
// the mend.
TEST_F(PruebaFormularioParte, UnaSeccionDeAreaNegativaNoLlenaLaTablaYNombraSuArchivo) {
  TSeccion& s = seccion_l();
  const std::filesystem::path archivo = raiz / "obra" / "Secciones" / "Auxiliar" / "Auxiliar.SEC";
  std::string bytes = prueba_app::lee(archivo);
  bytes.replace(bytes.find("\r\nGEN\r\n"), 7, "\r\nGen\r\n");
  prueba_app::escribe(archivo, bytes);
  ui::servicios_registrados().limpia();
  EXPECT_THROW(app::LlenaTablaPropiedades(s, *v.ClientDataSetProp1, false, false), Detencion);
  const std::string mensaje =
      "La sección Auxiliar del archivo " + ruta_pantalla(s.ArchivoSeccion()) +
      " no se puede leer: la parte 1 resta área: sus puntos van en sentido horario, dibujados con "
      "y hacia la derecha y z hacia arriba como los da una sección de tipo \"Gen\"; y no está "
      "entera dentro de una parte que sume área (queda fuera de todas las que suman). Si es "
      "maciza, invierta el orden de sus puntos (en sentido antihorario suma área); si ha de "
      "quitar área, hágala un hueco de tipo H.";
  EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{mensaje});
  EXPECT_EQ(v.ClientDataSetProp1->RecordCount(), 0);
}

TEST_F(PruebaFormularioParte, ElFormularioPorTipoDeParte) {
  TSeccion& s = seccion_l(true);
  const double n_barras = s.materiales.leyes[3].modulo / s.materiales.leyes[1].modulo;
  app::LlenaTablaPropiedades(s, *v.ClientDataSetProp1, false, false);
  v.ClientDataSetProp1->Last();
  v.ClientDataSetProp1->Prior();
  EXPECT_NEAR(v.ClientDataSetProp1->FieldByName("n").AsFloat(), std::round(n_barras * 100) / 100,
              1e-12);

  // Polygon: one row a point; group and material shown; the properties on the part's row.
  app::CargaDatosFormularioParte(v, s, 2, false, false, app::controles_formulario_editor(v));
  EXPECT_EQ(v.RadioGroup1->ItemIndex, 1);
  EXPECT_EQ(prueba_app::filas(*v.ClientDataSet5, {"Punto", "b1 [m]", "b2 [m]"}),
            (std::vector<std::string>{"1|0.000|0.000", "2|0.000|0.400", "3|0.100|0.400",
                                      "4|0.100|0.000", "5|0.000|0.000"}));
  EXPECT_EQ(v.LabeledEditGrp1->Text, "2");
  EXPECT_EQ(v.ComboBoxEx2->Text, "HA-25");
  EXPECT_EQ(v.ClientDataSetProp1->RecNo(), 2);

  // Bars: the first and the last bar, the diameter in mm and the count.
  app::CargaDatosFormularioParte(v, s, 3, false, false, app::controles_formulario_editor(v));
  EXPECT_EQ(v.RadioGroup1->ItemIndex, 2);
  EXPECT_EQ(prueba_app::filas(*v.ClientDataSet5, {"Punto", "b1 [m]", "b2 [m]"}),
            (std::vector<std::string>{"T252|0.050|0.450", "T253|0.350|0.450"}));
  EXPECT_EQ(v.GenLabeledEdit2->Text, "16.00");
  EXPECT_EQ(v.GenLabeledEdit3->Text, "3");
  EXPECT_EQ(v.ComboBoxEx2->Text, "B-500-S");
  // A single bar gives one row; on the viewer the count goes to its own edit.
  s.datos.partes[3].num_barras = 1;
  app::CargaDatosFormularioParte(v, s, 3, false, true, app::controles_formulario_visor(v));
  EXPECT_EQ(v.RadioGroupVerSec1->ItemIndex, 2);
  EXPECT_EQ(prueba_app::filas(*v.ClientDataSetVerSec2, {"Punto"}),
            (std::vector<std::string>{"T252"}));
  EXPECT_EQ(v.LabeledEditVerSec3_->Text, "1");

  // Trapezoids: z0 and one row a trapezoid.
  parte& t = s.datos.partes[1];
  t.tipo = u'T';
  t.ysup = 0.5;
  t.num_trapecios = 2;
  t.b_sup[1] = 0.4, t.b_inf[1] = 0.4, t.canto[1] = 0.1;
  t.b_sup[2] = 0.1, t.b_inf[2] = 0.2, t.canto[2] = 0.4;
  app::CargaDatosFormularioParte(v, s, 1, false, false, app::controles_formulario_editor(v));
  EXPECT_EQ(v.RadioGroup1->ItemIndex, 0);
  EXPECT_EQ(v.GenLabeledEdit1->Text, "0.500");
  EXPECT_EQ(prueba_app::filas(*v.ClientDataSet5, {"Punto", "b1 [m]", "b2 [m]", "h [m]"}),
            (std::vector<std::string>{"1|0.400|0.400|0.100", "2|0.100|0.200|0.400"}));
}

TEST_F(PruebaFormularioParte, UnaChapaDelgadaSeSituaEnElPuntoMedioDeUnLadoLargo) {
  // Plates 0.3 long and 0.02 thick, corners listed 1, 4, 3, 2, 1: along y (d23 long) and
  // along z (d12 long).
  struct Caso {
    const char* nombre;
    std::vector<double> y, z;
    const char* fila;  // y0|z0|alpha
  };
  const Caso casos[] = {
      {"horizontal", {0, 0, 0.3, 0.3, 0}, {0, 0.02, 0.02, 0, 0}, "0.150|0.000|360.000"},
      {"vertical", {0, 0, 0.02, 0.02, 0}, {0, 0.3, 0.3, 0, 0}, "0.020|0.150|270.000"},
  };
  TSeccion& s = *app::SeccionGenerica;
  s.datos.num_partes = 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The part is taken afresh each time: the form shares the section's tables with its copies,
    // so a reference held across the call could point to cells that have moved.
    parte& p = s.datos.partes[1];
    p.tipo = u'X';
    p.es_chapa = true;
    p.num_puntos = 5;
    p.chapa_bt = 0.3, p.chapa_e1 = 0.02, p.chapa_c1 = 0.01, p.chapa_b1 = 0.2, p.chapa_c2 = 0.015,
    p.chapa_eint1 = 0.05;
    for (int i = 1; i <= 5; ++i) p.y[i] = c.y[i - 1], p.z[i] = c.z[i - 1];
    app::CargaDatosFormularioParte(v, s, 1, false, false, app::controles_formulario_editor(v));
    EXPECT_EQ(v.RadioGroup1->ItemIndex, 4);
    EXPECT_EQ(prueba_app::filas(*v.ClientDataSet5, {"y0 [m]", "z0 [m]", "alpha [º]"}),
              (std::vector<std::string>{c.fila}));
  }
  // Millimetres, and eInt2 = 300 - 10 - 200 - 15 - 50 = 25 mm.
  EXPECT_EQ(prueba_app::filas(*v.ClientDataSet5, {"bt [mm]", "e1 [mm]", "c1 [mm]", "b1 [mm]",
                                                  "c2 [mm]", "eInt1 [mm]", "eInt2 [mm]"}),
            (std::vector<std::string>{"300.0|20.0|10.0|200.0|15.0|50.0|25.0"}));
  // The viewer's thin plate is its item 3.
  app::CargaDatosFormularioParte(v, s, 1, false, true, app::controles_formulario_visor(v));
  EXPECT_EQ(v.RadioGroupVerSec1->ItemIndex, 3);
}

TEST_F(PruebaFormularioParte, ElPasoDeParteSeDetieneEnLosExtremos) {
  seccion_l(true);
  app::ParteEdicion = 3;
  v.ParteSiguienteClick();
  EXPECT_EQ(app::ParteEdicion, 3);
  v.ParteAnteriorClick();
  v.ParteAnteriorClick();
  EXPECT_EQ(app::ParteEdicion, 1);
  EXPECT_EQ(v.RadioGroup1->ItemIndex, 1);
  EXPECT_EQ(v.ClientDataSetProp1->RecordCount(), 4);
  v.ParteAnteriorClick();
  EXPECT_EQ(app::ParteEdicion, 1);
  EXPECT_EQ(ui::servicios_registrados().avisos(), (std::vector<std::string>{"T10", "T9"}));

  // The viewer disables the button of the end it reaches.
  *app::SeccionPrincipal = *app::SeccionGenerica;
  app::ParteActual = 1;
  v.ParteSiguienteVerSec1Click();
  EXPECT_TRUE(v.ParteAnteriorVerSec1->Enabled);
  EXPECT_TRUE(v.ParteSiguienteVerSec1->Enabled);
  v.ParteSiguienteVerSec1Click();
  EXPECT_EQ(app::ParteActual, 3);
  EXPECT_FALSE(v.ParteSiguienteVerSec1->Enabled);
  EXPECT_EQ(v.RadioGroupVerSec1->ItemIndex, 2);
  v.ParteAnteriorVerSec1Click();
  v.ParteAnteriorVerSec1Click();
  EXPECT_FALSE(v.ParteAnteriorVerSec1->Enabled);
  EXPECT_TRUE(v.ParteSiguienteVerSec1->Enabled);
}

TEST_F(PruebaFormularioParte, BorrarPartesHastaLaUltima) {
  seccion_l(true);
  TSeccion& s = *app::SeccionGenerica;
  // Cancel keeps the part.
  app::ParteEdicion = 1;
  ui::servicios_registrados().respuestas.push_back(ui::mrCancel);
  v.BorrarParte1Click();
  EXPECT_EQ(s.datos.num_partes, 3);
  // Part 1 of 3: the others move down, with their laws.
  ui::servicios_registrados().respuestas.push_back(ui::mrOk);
  v.BorrarParte1Click();
  ASSERT_EQ(s.datos.num_partes, 2);
  EXPECT_EQ(app::ParteEdicion, 1);
  EXPECT_EQ(s.datos.partes[1].grupo, 2);
  EXPECT_EQ(s.datos.partes[2].tipo, u'P');
  EXPECT_EQ(s.datos.partes[2].material, "B-500-S");
  EXPECT_EQ(v.ClientDataSetProp1->RecordCount(), 3);
  // The last of two: the current part becomes the one left.
  app::ParteEdicion = 2;
  ui::servicios_registrados().respuestas.push_back(ui::mrOk);
  v.BorrarParte1Click();
  EXPECT_EQ(s.datos.num_partes, 1);
  EXPECT_EQ(app::ParteEdicion, 1);
  // The only part stays, with message 56.
  ui::servicios_registrados().respuestas.push_back(ui::mrOk);
  v.BorrarParte1Click();
  EXPECT_EQ(s.datos.num_partes, 1);
  EXPECT_EQ(ui::servicios_registrados().avisos().back(), "T56");
  // What is left was written and reads back.
  TSeccion leida;
  leida.carpeta_seccion = s.carpeta_seccion;
  leida.materiales.carpeta = s.materiales.carpeta;
  leida.nombre_archivo = "Auxiliar.SEC";
  leida.LeeArchivoSec(false, "", false, true);
  EXPECT_EQ(leida.datos.num_partes, 1);
  EXPECT_EQ(leida.datos.partes[1].grupo, 2);
}

TEST_F(PruebaFormularioParte, FilasDeLaTablaDeParte) {
  ui::DataSet& t = *v.ClientDataSet5;
  v.BorraLinea1Click();  // empty: only read-only
  EXPECT_TRUE(v.DBGrid6->ReadOnly);
  for (int i = 0; i < 3; ++i) v.AgnadeLinea1Click();
  EXPECT_FALSE(v.DBGrid6->ReadOnly);
  t.First();
  t.Next();
  v.BorraLinea1Click();
  EXPECT_EQ(prueba_app::filas(t, {"Punto"}), (std::vector<std::string>{"1", "2"}));
  v.BorraLinea1Click();
  v.BorraLinea1Click();
  EXPECT_EQ(t.RecordCount(), 0);
  EXPECT_TRUE(v.DBGrid6->ReadOnly);
}

TEST_F(PruebaFormularioParte, LasRespuestasDeAbolladuraPasanALasChapasYAlArchivo) {
  TSeccion& s = *app::SeccionPrincipal;
  s.datos.num_partes = 2;
  rectangulo(s, 1, "HA-25", 0.0, 0.3, 0.0, 0.02, 1);
  rectangulo(s, 2, "HA-25", 0.0, 0.02, 0.02, 0.3, 1);
  for (int i = 1; i <= 2; ++i) {
    s.datos.partes[i].es_chapa = true;
    s.datos.partes[i].chapa_compacta = i == 1;
  }
  s.datos.nombre = "CHAPAS";
  ui::DataSet tabla;
  prueba_app::abre_tabla_texto(tabla, {"Parte", "Pos. Aboll.?"});
  for (const auto& [parte, respuesta] : {std::pair{"1", "T84"}, {"2", "T83"}, {"X", "T84"}}) {
    tabla.Append();
    tabla.Fields[0].SetAsString(parte);
    tabla.Fields[1].SetAsString(respuesta);
    tabla.Post();
  }
  v.AplicaPosicionAbolladura(tabla);
  EXPECT_FALSE(s.datos.partes[1].chapa_compacta);
  EXPECT_TRUE(s.datos.partes[2].chapa_compacta);
  // Written as the section's working copy, in the project's auxiliary folder.
  EXPECT_TRUE(std::filesystem::exists(raiz / "obra" / "Secciones" / "Auxiliar" / "CHAPAS.SEC"));
  EXPECT_FALSE(std::filesystem::exists(raiz / "obra" / "Secciones" / "CHAPAS.SEC"));
}

}  // namespace
