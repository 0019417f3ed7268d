// "Secs. Param." driven headlessly: the plate rows and the generator calls of the four kinds (a
// test double stands for the generator and records what it is handed), the proposed names, the
// provisional file, saving under an edited name, rebuilding; the stiffness window against the
// closed forms of a steel rectangle (A = EA / E, I = EI / E = b h³ / 12 with E = 200000 MPa);
// the parametric frames kept across activations and prepared by the menu entries.
//
// The project is raiz/obra with its "Secciones" and "Materiales" folders; its steels are the
// program folder's "S-355" and "S-275" laws.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <filesystem>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/cajon_mixto_param.hpp"
#include "handbook/ventanas/secciones/eif.hpp"
#include "handbook/ventanas/secciones/enlaces_secciones.hpp"
#include "handbook/ventanas/secciones/pagina_secs_param.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "section/seccion.hpp"
#include "section/ventanas/listas_seccion.hpp"
#include "ui/aplicacion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace fs = std::filesystem;

namespace {

// One call of the generator.
struct Llamada {
  int tipo;
  std::vector<double> b, e, dx;
  std::string material;
};

class PaginaSecsParam : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    CarpetaPrograma = sistema(prueba_app::carpeta_datos());
    fs::create_directories(raiz / "obra" / "Secciones" / "Auxiliar");
    prueba_app::copia_leyes(raiz / "obra" / "Materiales", {"S-355.MAT", "S-275.MAT"});
    app::CarpetaProyectoActual = sistema(raiz / "obra") + "\\";
    prueba_app::textos_numerados(300, "T");

    ventana = std::make_unique<app::TGOLTF1>();
    app::GOLTF1 = ventana.get();
    app::SeccionParametrica = new TSeccion();
    app::SeccionParametrica->carpeta_seccion = app::CarpetaProyectoActual + "Secciones\\";
    app::SeccionParametrica->materiales.carpeta = app::CarpetaProyectoActual + "Materiales\\";
    ventana->SecsParamComboBoxEx1->Text = "S-355";

    // The generator's stand-in: records the call and makes a rectangle of the first plate.
    app::enlaces_paginas_seccion().GeneraSeccionParametrica =
        [this](int tipo, const std::vector<double>& b, const std::vector<double>& e,
               const std::string& material, const std::vector<double>& dx) {
          llamadas.push_back({tipo, b, e, dx, material});
          app::SeccionParametrica->CreaRectangular(material, b.at(0), e.at(0));
        };
  }
  void TearDown() override {
    app::enlaces_paginas_seccion() = {};
    app::GOLTF1 = nullptr;
    app::EIF = nullptr;
    ventana.reset();
    PruebaApp::TearDown();
  }

  ui::DataSet& chapas() { return *ventana->SecsParamClientDataSet1; }
  void fila(int chapa, const std::string& b, const std::string& e, const std::string& dx = "0") {
    ui::DataSet& t = chapas();
    t.Append();
    t.FieldByName("Chapa").SetAsInteger(chapa);
    t.FieldByName("b [mm]").SetAsString(b);
    t.FieldByName("e [mm]").SetAsString(e);
    t.FieldByName("alpha ").SetAsString("0");
    t.FieldByName("dx [mm]").SetAsString(dx);
    t.Post();
  }
  std::vector<std::string> errores() const {
    std::vector<std::string> r;
    for (const ui::Pedido& p : ui::servicios_registrados().pedidos)
      if (p.clase == ui::ClasePedido::ErrorOk) r.push_back(p.texto);
    return r;
  }
  // The section file `nombre` of the project; the provisional section and the stiffness
  // window's "Auxiliar" are the pages' own, in the project's auxiliary folder.
  static bool de_trabajo(const std::string& nombre) {
    return nombre == app::NOMBRE_SECCION_PROVISIONAL || nombre == "Auxiliar";
  }
  fs::path seccion(const std::string& nombre) const {
    const fs::path secciones = raiz / "obra" / "Secciones";
    return (de_trabajo(nombre) ? secciones / "Auxiliar" : secciones) / (nombre + ".SEC");
  }
  // The section file `nombre` of the project read back into a fresh object.
  TSeccion lee(const std::string& nombre) const {
    return prueba_app::lee_seccion_proyecto(de_trabajo(nombre) ? "Auxiliar\\" + nombre : nombre);
  }

  std::unique_ptr<app::TGOLTF1> ventana;
  std::vector<Llamada> llamadas;
};

// ------------------------------------------------------------------------------------------------
// The four kinds

TEST_F(PaginaSecsParam, UnaRejillaVaciaYLaSeccionEnIDanTresChapasDe200x12YSuNombre) {
  ventana->SecParamIToolButton1->Click();
  EXPECT_EQ(prueba_app::filas(chapas()),
            (std::vector<std::string>{"1|200|12|0|0", "2|200|12|0|0", "3|200|12|0|0"}));
  ASSERT_EQ(llamadas.size(), 1u);
  EXPECT_EQ(llamadas[0].tipo, 0);
  EXPECT_EQ(llamadas[0].b, (std::vector<double>{0.2, 0.2, 0.2}));
  EXPECT_EQ(llamadas[0].e, (std::vector<double>{0.012, 0.012, 0.012}));
  EXPECT_EQ(llamadas[0].dx, (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(llamadas[0].material, "S-355");
  EXPECT_EQ(ventana->SecsParamLabeledEdit1->Text, "I-b200e12-b200e12-b200e12-S-355");
  EXPECT_EQ(app::TipoSecParam, 0);
  EXPECT_FALSE(ventana->SecsParamDBGrid1->Columns[4].Visible);
  // Columns 0 and 3 read-only on the menu-bar colour.
  for (int c = 0; c < 5; ++c)
    EXPECT_EQ(ventana->SecsParamDBGrid1->Columns[c].ReadOnly, c == 0 || c == 3) << c;
  // The provisional section, with its kind, written and read back in the auxiliary folder; the
  // user's sections folder gets nothing.
  ASSERT_TRUE(fs::exists(seccion("X-Provisional")));
  EXPECT_FALSE(fs::exists(raiz / "obra" / "Secciones" / "X-Provisional.SEC"));
  EXPECT_EQ(lee("X-Provisional").datos.tipo, "IPM");
  EXPECT_EQ(app::SeccionParametrica->datos.nombre, "X-Provisional");
  EXPECT_FALSE(ventana->SecsParamImage1->Picture.Bitmap()->Canvas()->dibujo().trazos.empty());
}

TEST_F(PaginaSecsParam, CadaTipoAjustaSusChapasLeeSusValoresYEscribeSuClase) {
  struct Caso {
    int tipo;
    std::vector<int> chapas_iniciales;
    std::vector<std::string> filas;
    std::vector<double> b, e, dx;
    std::string nombre, clase;
    bool columna_dx;
  };
  // Rows 1..n start as plate k, b = 100 k, e = 10 k, dx = k (mm).
  const std::vector<Caso> casos{
      {1, {1, 2, 3}, {"1|100|10|0|1", "2|200|20|0|2"}, {0.1, 0.2}, {0.01, 0.02}, {0.001, 0.002},
       "T-b100e10-b200e20-S-355", "TPM", false},
      {1, {1}, {"1|100|10|0|1", "2|200|12|0|0"}, {0.1, 0.2}, {0.01, 0.012}, {0.001, 0},
       "T-b100e10-b200e12-S-355", "TPM", false},
      {2, {1, 2}, {"1|100|10|0|1", "2|200|20|0|2", "3|200|12|0|0"}, {0.1, 0.2, 0.2},
       {0.01, 0.02, 0.012}, {0.001, 0.002, 0}, "2W-b100e10-b200e20-b200e12-S-355", "2APM", true},
      {3, {1, 2, 3}, {"1|100|10|0|1"}, {0.1}, {0.01}, {0.001}, "TC-b100e10-S-355", "APM", false},
      // A first row that is not plate 1 goes; the tube gets a plate of its own.
      {3, {2}, {"1|200|12|0|0"}, {0.2}, {0.012}, {0}, "TC-b200e12-S-355", "APM", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    vacia_dataset(chapas());
    llamadas.clear();
    for (int k : c.chapas_iniciales)
      fila(k, std::to_string(100 * k), std::to_string(10 * k), std::to_string(k));
    ventana->ConstruyeSeccionParametrica(c.tipo);
    EXPECT_EQ(prueba_app::filas(chapas()), c.filas);
    ASSERT_EQ(llamadas.size(), 1u);
    EXPECT_EQ(llamadas[0].tipo, c.tipo);
    ASSERT_EQ(llamadas[0].b.size(), c.b.size());
    for (std::size_t i = 0; i < c.b.size(); ++i) {
      EXPECT_DOUBLE_EQ(llamadas[0].b[i], c.b[i]);
      EXPECT_DOUBLE_EQ(llamadas[0].e[i], c.e[i]);
      EXPECT_DOUBLE_EQ(llamadas[0].dx[i], c.dx[i]);
    }
    EXPECT_EQ(ventana->SecsParamLabeledEdit1->Text, c.nombre);
    EXPECT_EQ(ventana->SecsParamDBGrid1->Columns[4].Visible, c.columna_dx);
    EXPECT_EQ(lee("X-Provisional").datos.tipo, c.clase);
  }
}

// A plate's width and thickness are typed numbers above 0, the offset of the two-web section one
// of either sign: a slip is refused by its cell before the generator runs or a file is written.
TEST_F(PaginaSecsParam, UnaChapaQueNoEsUnNumeroSeRechazaAntesDeGenerar) {
  const struct {
    int tipo;
    const char* campo;
    prueba_campos::CampoTecleado celda;
  } casos[] = {{1, "b [mm]", prueba_campos::positivo("b [mm], fila 2")},
               {1, "e [mm]", prueba_campos::positivo("e [mm], fila 2")},
               {2, "dx [mm]", prueba_campos::cualquiera("dx [mm], fila 2")}};
  for (const auto& c : casos)
    for (const auto& [texto, mensaje] : prueba_campos::deslices(c.celda)) {
      SCOPED_TRACE(std::string(c.campo) + " = \"" + texto + "\"");
      vacia_dataset(chapas());
      fila(1, "100", "10", "1");
      fila(2, "200", "20", "2");
      ui::DataSet& t = chapas();
      t.SetRecNo(2);
      t.Edit();
      t.FieldByName(c.campo).SetAsString(texto);
      t.Post();
      llamadas.clear();
      fs::remove(seccion("X-Provisional"));
      ui::servicios_registrados().limpia();
      ui::despacha([&] { ventana->ConstruyeSeccionParametrica(c.tipo); });
      EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{mensaje});
      EXPECT_TRUE(ui::campo_marcado(*ventana->SecsParamDBGrid1));
      EXPECT_TRUE(llamadas.empty());
      EXPECT_FALSE(fs::exists(seccion("X-Provisional")));
    }
}

// A plate is bounded by what the section can hold with the plates before it; a plate past the
// bound is refused by its cell, saying the bound and what sets it, before the generator runs. At
// the bound it is taken.
TEST_F(PaginaSecsParam, UnaChapaQueLaSeccionNoPuedeContenerSeRechazaDiciendoPorQue) {
  struct Fila {
    const char *b, *e, *dx;
  };
  const struct {
    int tipo;
    std::vector<Fila> filas;
    const char* aviso;  // nullptr: taken
  } casos[] = {
      // I section: the web no thicker than either flange is wide.
      {0, {{"200", "12", "0"}, {"400", "250", "0"}, {"200", "12", "0"}},
       "El campo \"e [mm], fila 2\" no admite \"250\": admite un número mayor que 0 y no mayor "
       "que 200, el ancho de la chapa 1, sobre la que apoya el alma."},
      {0, {{"200", "12", "0"}, {"400", "8", "0"}, {"6", "12", "0"}},
       "El campo \"b [mm], fila 3\" no admite \"6\": admite un número mayor o igual que 8, el "
       "espesor del alma que apoya sobre la chapa."},
      {0, {{"200", "12", "0"}, {"400", "200", "0"}, {"200", "12", "0"}}, nullptr},
      // Tube: both webs between the edges of plate 1.
      {1, {{"200", "12", "0"}, {"300", "101", "0"}},
       "El campo \"e [mm], fila 2\" no admite \"101\": admite un número mayor que 0 y no mayor "
       "que 100, la mitad del ancho de la chapa 1, entre cuyos bordes caben las dos almas."},
      {1, {{"200", "12", "0"}, {"300", "100", "0"}}, nullptr},
      // Two webs: set in from the edges of plate 1 by 0 to (100 - 2 x 20) / 2 = 30, plate 3 as
      // wide as the webs' outer faces are apart (100 - 2 x 2 = 96).
      {2, {{"100", "10", "0"}, {"200", "20", "31"}, {"200", "12", "0"}},
       "El campo \"dx [mm], fila 2\" no admite \"31\": admite un número entre 0 y 30, lo que "
       "deja las dos almas sobre la chapa 1."},
      {2, {{"100", "10", "0"}, {"200", "20", "-1"}, {"200", "12", "0"}},
       "El campo \"dx [mm], fila 2\" no admite \"-1\": admite un número entre 0 y 30, lo que "
       "deja las dos almas sobre la chapa 1."},
      {2, {{"100", "10", "0"}, {"200", "20", "2"}, {"90", "12", "0"}},
       "El campo \"b [mm], fila 3\" no admite \"90\": admite un número mayor o igual que 96, la "
       "distancia entre las caras exteriores de las almas."},
      {2, {{"100", "10", "0"}, {"200", "20", "30"}, {"40", "12", "0"}}, nullptr},
      // Circular tube: the wall no thicker than the radius.
      {3, {{"100", "51", "0"}},
       "El campo \"e [mm], fila 1\" no admite \"51\": admite un número mayor que 0 y no mayor "
       "que 50, el radio exterior."},
      {3, {{"100", "50", "0"}}, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.tipo) + ": " + (c.aviso ? c.aviso : "admitida"));
    vacia_dataset(chapas());
    int k = 0;
    for (const Fila& f : c.filas) fila(++k, f.b, f.e, f.dx);
    llamadas.clear();
    fs::remove(seccion("X-Provisional"));
    ui::servicios_registrados().limpia();
    ui::despacha([&] { ventana->ConstruyeSeccionParametrica(c.tipo); });
    if (c.aviso == nullptr) {
      EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{});
      EXPECT_EQ(llamadas.size(), 1u);
      continue;
    }
    EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{c.aviso});
    EXPECT_TRUE(ui::campo_marcado(*ventana->SecsParamDBGrid1));
    EXPECT_TRUE(llamadas.empty());
    EXPECT_FALSE(fs::exists(seccion("X-Provisional")));
  }
}

TEST_F(PaginaSecsParam, DeLaSeccionEnIAlTuboSeConservanLasChapas1Y2) {
  vacia_dataset(chapas());
  fila(1, "300", "15");
  fila(2, "500", "8");
  fila(3, "250", "20");
  ventana->SecParamIToolButton1->Click();
  ventana->SecParamTubular1->Click();
  EXPECT_EQ(prueba_app::filas(chapas()),
            (std::vector<std::string>{"1|300|15|0|0", "2|500|8|0|0"}));
  EXPECT_EQ(ventana->SecsParamLabeledEdit1->Text, "T-b300e15-b500e8-S-355");
}

TEST_F(PaginaSecsParam, UnaRejillaConMasChapasDeLasQueAdmiteElTipoSeRechazaSinEscribir) {
  for (int k = 1; k <= 4; ++k) fila(k, "200", "12");
  ventana->SecParamIToolButton1->Click();
  EXPECT_EQ(errores().size(), 1u);
  EXPECT_TRUE(llamadas.empty());
  EXPECT_FALSE(fs::exists(seccion("X-Provisional")));
  EXPECT_EQ(app::TipoSecParam, -1);
}

TEST_F(PaginaSecsParam, SinGeneradorEnlazadoLaPeticionTerminaConSuAviso) {
  app::enlaces_paginas_seccion().GeneraSeccionParametrica = nullptr;
  EXPECT_THROW(ventana->SecParamTubCircClick(), Detencion);
  EXPECT_FALSE(fs::exists(seccion("X-Provisional")));
}

// ------------------------------------------------------------------------------------------------
// Rebuild and save

TEST_F(PaginaSecsParam, RegenerarRepiteElUltimoTipoYNadaAntesDelPrimero) {
  ventana->ToolButton59->Click();
  EXPECT_TRUE(llamadas.empty());
  ventana->SecParamTubular1Click();
  ventana->ToolButton59->Click();
  ASSERT_EQ(llamadas.size(), 2u);
  EXPECT_EQ(llamadas[1].tipo, 1);
  EXPECT_EQ(app::SeccionParametrica->datos.nombre, "X-Provisional");
}

TEST_F(PaginaSecsParam, GrabarEscribeLaSeccionConElNombreEditadoYLaOfrece) {
  ventana->SecParamIToolButton1Click();
  ventana->SecsParamLabeledEdit1->Text = "MiViga";
  ventana->ToolButton57->Click();

  ASSERT_TRUE(fs::exists(seccion("MiViga")));
  EXPECT_EQ(lee("MiViga").datos.tipo, "IPM");
  const auto& pedidos = ui::servicios_registrados().pedidos;
  ASSERT_FALSE(pedidos.empty());
  EXPECT_EQ(pedidos.back().clase, ui::ClasePedido::DialogoMensaje);
  EXPECT_EQ(pedidos.back().texto, "T60 MiViga T61");
  EXPECT_EQ(pedidos.back().botones, ui::mbOK);
  // The list of section files has the saved section and not the provisional one.
  const ui::Cadenas& lista = ventana->ListaSeccionesProyecto;
  EXPECT_GE(lista.IndexOf("MiViga"), 0);
  EXPECT_LT(lista.IndexOf("X-Provisional"), 0);
}

// "Grabar" saves the section the grid shows: a plate changed after the build is built into it,
// a cell the build refuses refuses the save by its name, and nothing is written.
TEST_F(PaginaSecsParam, GrabarGuardaLaSeccionDeLaTablaYRechazaLaCeldaQueLaConstruccionRechaza) {
  ventana->SecParamIToolButton1Click();
  ventana->SecsParamLabeledEdit1->Text = "MiViga";
  ui::DataSet& t = chapas();
  t.First();
  t.Edit();
  t.FieldByName("b [mm]").SetAsString("-17.2");
  t.Post();
  ui::servicios_registrados().limpia();
  llamadas.clear();
  ui::despacha([&] { ventana->ToolButton57->Click(); });
  EXPECT_EQ(ui::servicios_registrados().avisos(),
            std::vector<std::string>{
                "El campo \"b [mm], fila 1\" no admite \"-17.2\": admite un número mayor que 0."});
  EXPECT_TRUE(ui::campo_marcado(*ventana->SecsParamDBGrid1));
  EXPECT_FALSE(fs::exists(seccion("MiViga")));
  EXPECT_TRUE(llamadas.empty());

  t.First();
  t.Edit();
  t.FieldByName("b [mm]").SetAsString("300");
  t.Post();
  ventana->ToolButton57->Click();
  ASSERT_EQ(llamadas.size(), 1u);
  EXPECT_EQ(llamadas[0].b, (std::vector<double>{0.3, 0.2, 0.2}));
  // The stand-in builds a rectangle of the first plate: 300 x 12 mm.
  EXPECT_NEAR(lee("MiViga").CalculaArea(), 0.3 * 0.012, 1e-12);
  EXPECT_EQ(lee("MiViga").datos.tipo, "IPM");
  EXPECT_EQ(ventana->SecsParamLabeledEdit1->Text, "MiViga");
}

TEST_F(PaginaSecsParam, GrabarSinSeccionGeneradaLoDiceYNoEscribeNada) {
  ventana->SecsParamLabeledEdit1->Text = "Nada";
  ventana->ToolButton57->Click();
  EXPECT_EQ(errores().size(), 1u);
  EXPECT_FALSE(fs::exists(seccion("Nada")));
}

// ------------------------------------------------------------------------------------------------
// The stiffness window

class SeccionPorRigidez : public PaginaSecsParam {
 protected:
  void SetUp() override {
    PaginaSecsParam::SetUp();
    app::EIF = &eif;
    // A section file already in the project: the list is refilled whatever the input.
    prueba_app::escribe(seccion("Otra"), "");
  }
  void construye(const std::string& ea, const std::string& ei) {
    eif.LabeledEdit1->Text = ea;
    eif.LabeledEdit2->Text = ei;
    eif.ToolButton1->Click();
  }
  app::TEIF eif;
};

TEST_F(SeccionPorRigidez, LosValoresPorDefectoDanElRectangulo250x500) {
  EXPECT_EQ(eif.LabeledEdit1->Text, "25000");
  EXPECT_EQ(eif.LabeledEdit2->Text, "520.833");
  ventana->SecsParamDBGrid1->Columns[4].Visible = true;
  eif.ToolButton1->Click();
  EXPECT_EQ(ventana->SecsParamLabeledEdit1->Text, "EA25000_EI521");
  EXPECT_EQ(ventana->SecsParamComboBoxEx1->Text, "S-275");
  EXPECT_EQ(prueba_app::filas(chapas()), (std::vector<std::string>{"1|250|500|0.00|0.00"}));
  EXPECT_FALSE(ventana->SecsParamDBGrid1->Columns[4].Visible);
  EXPECT_TRUE(errores().empty());
  EXPECT_TRUE(fs::exists(seccion("Auxiliar")));
  EXPECT_FALSE(fs::exists(raiz / "obra" / "Secciones" / "Auxiliar.SEC"));
  EXPECT_GE(ventana->ListaSeccionesProyecto.IndexOf("Otra"), 0);
  EXPECT_LT(ventana->ListaSeccionesProyecto.IndexOf("Auxiliar"), 0);
}

TEST_F(SeccionPorRigidez, ElRectanguloTieneLaRigidezPedida) {
  constexpr double E = 200000.0;  // MN/m2
  struct Caso {
    double EA, EI;
  };
  for (const Caso& c : {Caso{25000, 520.833}, Caso{1000, 10}, Caso{3.5e5, 2.0e4}}) {
    SCOPED_TRACE(c.EA);
    construye(formatea_fijo(c.EA, 3), formatea_fijo(c.EI, 3));
    TSeccion s = lee("Auxiliar");
    ASSERT_EQ(s.datos.num_partes, 1);
    EXPECT_EQ(s.datos.partes[1].material, "S-275");
    const double h = std::sqrt(12 * c.EI / c.EA);
    const double b = c.EA / h / E;
    // The section file holds the corners to a few parts in 1e9.
    constexpr double tol = 1e-7;
    EXPECT_NEAR(s.CalculaArea(), c.EA / E, tol * c.EA / E);
    EXPECT_NEAR(s.CalculaArea(), b * h, tol * b * h);
    EXPECT_NEAR(s.CalculaInerciaY(), c.EI / E, tol * c.EI / E);
    EXPECT_NEAR(s.CalculaInerciaY(), b * h * h * h / 12, tol * c.EI / E);
    EXPECT_NEAR(s.CalculaInerciaZ(), h * b * b * b / 12, tol * h * b * b * b / 12);
    EXPECT_EQ(app::SeccionParametrica->datos.nombre, "Auxiliar");
  }
}

// EA and EI are typed numbers above 0: a slip is refused by its label before anything changes,
// the section object and the project's files as they were.
TEST_F(SeccionPorRigidez, UnValorQueNoEsPositivoSeRechazaYNoHaceNingunaSeccion) {
  app::SeccionParametrica->datos.num_partes = 1;
  for (ui::LabeledEdit* e : {eif.LabeledEdit1, eif.LabeledEdit2})
    prueba_campos::comprueba_deslices(
        ui::servicios_registrados(), *e, prueba_campos::positivo(e->EditLabel.Caption), [&] {
          eif.ToolButton1->Click();
          EXPECT_FALSE(fs::exists(seccion("Auxiliar")));
          EXPECT_EQ(app::SeccionParametrica->datos.num_partes, 1);
        });
}

// The rectangle's one plate row is its width and depth: a width edited to a negative value is
// refused by "Grabar" naming its cell (the former section is not saved), a width edited to 300 mm
// saves the rectangle 300 x 500 mm (A = b h, Iy = b h^3 / 12).
TEST_F(SeccionPorRigidez, GrabarGuardaElRectanguloDeLaTablaOLaRechaza) {
  eif.ToolButton1->Click();
  ventana->SecsParamLabeledEdit1->Text = "Rigidez";
  ui::DataSet& t = chapas();
  t.First();
  t.Edit();
  t.FieldByName("b [mm]").SetAsString("-17.2");
  t.Post();
  ui::servicios_registrados().limpia();
  ui::despacha([&] { ventana->ToolButton57->Click(); });
  EXPECT_EQ(ui::servicios_registrados().avisos(),
            std::vector<std::string>{
                "El campo \"b [mm], fila 1\" no admite \"-17.2\": admite un número mayor que 0."});
  EXPECT_FALSE(fs::exists(seccion("Rigidez")));

  t.First();
  t.Edit();
  t.FieldByName("b [mm]").SetAsString("300");
  t.Post();
  ventana->ToolButton57->Click();
  const TSeccion s = lee("Rigidez");
  ASSERT_EQ(s.datos.num_partes, 1);
  EXPECT_EQ(s.datos.partes[1].material, "S-275");
  EXPECT_NEAR(s.CalculaArea(), 0.3 * 0.5, 1e-9);
  EXPECT_NEAR(s.CalculaInerciaY(), 0.3 * 0.5 * 0.5 * 0.5 / 12, 1e-9);
}

TEST_F(SeccionPorRigidez, ElBotonEIYElMenuMuestranLaVentanaModal) {
  int vistas = 0;
  for (int i = 0; i < 2; ++i)
    ui::Application().acciones_modales.push_back([&vistas](ui::Form& f) {
      vistas += &f == app::EIF;
      f.ModalResult = ui::mrCancel;
    });
  ventana->ToolButton66->Click();
  ventana->Seccindefinidaporsurigidez1->Click();
  EXPECT_EQ(vistas, 2);
}

// ------------------------------------------------------------------------------------------------
// The parametric frames

class MarcosParametricos : public PaginaSecsParam {
 protected:
  void SetUp() override {
    PaginaSecsParam::SetUp();
    // The language texts are applied already: the activation leaves them be.
    app::TextoPanelPropiedades = "Propiedades";
    prueba_app::copia_leyes(raiz / "obra" / "Materiales",
                            {"HA-30.MAT", "HA-25.MAT", "B-500-S.MAT"});
  }
};

TEST_F(MarcosParametricos, LasActivacionesNoLiberanLosMarcosYElCierreSi) {
  ventana->FormActivate();
  app::TCajonMixtoParam* marcos[] = {ventana->CajonSeccion1, ventana->CajonGenSecRect,
                                     ventana->CajonELS};
  for (auto* m : marcos) ASSERT_NE(m, nullptr);
  // A frame made anew (even at the same address) would not keep this.
  for (auto* m : marcos) m->TipoSeccionEditada = "marca";
  ventana->FormActivate();
  ventana->FormActivate();
  EXPECT_EQ(ventana->CajonSeccion1, marcos[0]);
  EXPECT_EQ(ventana->CajonGenSecRect, marcos[1]);
  EXPECT_EQ(ventana->CajonELS, marcos[2]);
  for (auto* m : marcos) EXPECT_EQ(m->TipoSeccionEditada, "marca");
  // Still the window's own, alive: a menu entry works on them.
  EXPECT_EQ(ventana->FindControl("CajonMixtoParam1"), marcos[0]);
  ventana->CajnMixto1Click();
  EXPECT_EQ(marcos[0]->TipoSeccionEditada, "X_CajonMixto");
  EXPECT_TRUE(marcos[0]->BitBtn1->Visible);
  EXPECT_FALSE(marcos[0]->BitBtn2->Visible);

  ui::AccionCierre accion = ui::AccionCierre::caHide;
  ventana->FormClose(accion);
  EXPECT_EQ(ventana->CajonSeccion1, nullptr);
  EXPECT_EQ(ventana->CajonGenSecRect, nullptr);
  EXPECT_EQ(ventana->CajonELS, nullptr);
  EXPECT_EQ(ventana->FindControl("CajonMixtoParam1"), nullptr);
}

TEST_F(MarcosParametricos, RectangularPreparaElMarcoDeSeccion1ConSusCapasYDimensiones) {
  ventana->Rectangular1->Click();
  app::TCajonMixtoParam* m = ventana->CajonSeccion1;
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(ventana->PageControl1->ActivePage(), ventana->TabSheet1);
  EXPECT_EQ(m->TipoSeccionEditada, "R_RectangularP");
  EXPECT_FALSE(m->ValueListEditor2->Visible);
  EXPECT_EQ(m->Label3->Caption, "Acero Pasivo");
  const ui::StringGrid& capas = *m->StringGrid1;
  ASSERT_EQ(capas.ColCount(), 4);
  ASSERT_EQ(capas.RowCount(), 3);
  EXPECT_EQ(capas.Rows(0),
            (std::vector<std::string>{"Capa Nº", "Diam [mm]", "Nº Barras", "z [m]"}));
  EXPECT_EQ(capas.Rows(1), (std::vector<std::string>{"1", "12", "2", "0.46"}));
  EXPECT_EQ(capas.Rows(2), (std::vector<std::string>{"2", "25", "3", "0.04"}));
  EXPECT_EQ(capas.Height, 120);
  EXPECT_TRUE(capas.Visible && m->BitBtn2->Visible && m->BitBtn3->Visible);
  EXPECT_EQ(m->ComboBox1->Text, "Rectangular1");
  EXPECT_EQ(m->ComboBox2->Text, "HA-30");
  EXPECT_EQ(m->ComboBox3->Text, "B-500-S");
  EXPECT_EQ(m->ValueListEditor1->Strings.lineas(),
            (std::vector<std::string>{"b [m]=0.25", "h [m]=0.50", "r [m]=0.04"}));
  EXPECT_EQ(m->ValueListEditor1->Height, 120);
}

TEST_F(MarcosParametricos, ElGeneradorRecreaSuMarcoLiberadoYListaHormigonesYAceros) {
  ventana->FormActivate();
  ventana->LiberaFormularioSecParam();
  ASSERT_EQ(ventana->CajonGenSecRect, nullptr);
  ventana->SeccionesRectangulares1->Click();
  app::TCajonMixtoParam* m = ventana->CajonGenSecRect;
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(ventana->PageControl1->ActivePage(), ventana->TabSheet2);
  EXPECT_EQ(m->ComboBox2->Items.lineas(), (std::vector<std::string>{"HA-25", "HA-30"}));
  EXPECT_EQ(m->ComboBox2->Text, "HA-25");
  EXPECT_EQ(m->ComboBox3->Items.lineas(), (std::vector<std::string>{"B-500-S"}));
  EXPECT_EQ(m->ComboBox3->Text, "B-500-S");
}

}  // namespace
