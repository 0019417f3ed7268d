// The parametric section frame, driven headlessly: which controls each layout shows, the active
// section's properties against the closed forms of a rectangle and its part browsing, the forces
// read from the list, the stress analysis of a rectangle, the builders' failures (nothing written),
// the question before "Grabar Sección" replaces a file, the batch generator (count, first names,
// the steps and parameters that stop it) and the main window's three frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "handbook/constructores_parametricos.hpp"
#include "handbook/ventanas/secciones/cajon_mixto_param.hpp"
#include "handbook/ventanas/secciones/secciones_golt.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "section/esfuerzos.hpp"
#include "section/seccion.hpp"
#include "ui/aplicacion.hpp"
#include "ui/campos_numericos.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

// The files of a folder, sorted.
std::vector<std::string> archivos(const std::filesystem::path& carpeta) {
  std::vector<std::string> r;
  if (std::filesystem::exists(carpeta))
    for (const auto& e : std::filesystem::directory_iterator(carpeta))
      r.push_back(e.path().filename().string());
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace

// A project with its concrete and steel laws, the program folder of the repository, and an active
// section object pointed at the project's materials.
class CajonMixtoParam : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    CarpetaPrograma = sistema(prueba_app::carpeta_datos());
    prueba_app::copia_leyes(raiz / "obra" / "Materiales",
                            {"HA-30.MAT", "B-500-S.MAT", "S-355.MAT"});
    std::filesystem::create_directories(raiz / "obra" / "Secciones");
    app::CarpetaProyectoActual = sistema(raiz / "obra") + "\\";
    app::SeccionPrincipal = new TSeccion();
    app::SeccionPrincipal->materiales.carpeta = app::CarpetaProyectoActual + "Materiales\\";
    marco.ComboBox2->Text = "HA-30";
    marco.ComboBox3->Text = "B-500-S";
  }
  void TearDown() override {
    app::SeccionCargada = false;
    PruebaApp::TearDown();
  }
  std::vector<std::string> secciones() const { return archivos(raiz / "obra" / "Secciones"); }
  std::vector<std::string> avisos() const { return ui::servicios_registrados().avisos(); }

  // A stored section made active as opening it would.
  void activa(int n1, int n2) {
    app::ConstruyeSeccionbxh(*app::SeccionPrincipal, n1, n2, 0.30, 0.40, 0.03, 16, "", "HA-30",
                             "B-500-S");
    app::AlmacenaSeccionParametrica(*app::SeccionPrincipal, app::CarpetaProyectoActual);
    app::SeccionCargada = true;
  }

  app::TCajonMixtoParam marco;
};

TEST_F(CajonMixtoParam, CadaDisposicionMuestraYOcultaLosControlesDeSuTarea) {
  marco.DisposicionInicial();
  EXPECT_TRUE(marco.Image1->Visible);
  EXPECT_FALSE(marco.CMPanel2->Visible);
  EXPECT_FALSE(marco.CMPanel3->Visible);
  EXPECT_EQ(marco.CMPanel3->Width, 289);
  EXPECT_EQ(marco.ComboBox1->Text, "");

  marco.DisposicionSecCajM();
  EXPECT_TRUE(marco.ValueListEditor2->Visible);
  EXPECT_FALSE(marco.StringGrid1->Visible);
  EXPECT_TRUE(marco.BitBtn1->Visible);
  EXPECT_EQ(marco.ComboBox1->Text, "CajonMixto1");
  EXPECT_EQ(marco.Label3->Caption, "Acero Estructural");
  EXPECT_EQ(marco.CMPanel3->Width, 289);

  marco.DisposicionSecRectP();
  EXPECT_TRUE(marco.StringGrid1->Visible);
  EXPECT_FALSE(marco.ValueListEditor2->Visible);
  EXPECT_EQ(marco.CMPanel3->Width, 667);
  EXPECT_EQ(marco.CMPanel3->Height, 264);
  EXPECT_EQ(marco.Label3->Caption, "Acero Pasivo");
  // Refilled with the project's laws beginning with "H" and "B".
  EXPECT_EQ(marco.ComboBox2->Text, "HA-30");
  EXPECT_EQ(marco.ComboBox3->Text, "B-500-S");

  marco.DisposicionGeneraSecRect();
  EXPECT_TRUE(marco.PanelGen1->Visible);
  EXPECT_TRUE(marco.StringGrid2->Visible);
  EXPECT_FALSE(marco.StringGrid1->Visible);
  EXPECT_TRUE(marco.LabeledEdit1->Visible);
  EXPECT_EQ(marco.Label1->Caption, "Seccion");
  EXPECT_EQ(marco.ComboBox1->Text, "R");
  EXPECT_EQ(marco.StringGrid2->RowCount(), 9);
  EXPECT_EQ(marco.StringGrid2->Cells(0, 8), "fi [mm]");
  EXPECT_EQ(marco.StringGrid2->Cells(1, 8), "12,16");
  // The data panel keeps what the earlier layout left.
  EXPECT_TRUE(marco.CMPanel3->Visible);
  EXPECT_EQ(marco.CMPanel3->Width, 667);

  marco.DisposicionResSec();
  EXPECT_TRUE(marco.PanelResSec0->Visible);
  EXPECT_TRUE(marco.PanelResSec1->Visible);
  EXPECT_TRUE(marco.PanelResSec2->Visible);
  EXPECT_FALSE(marco.CMPanel3->Visible);
  EXPECT_FALSE(marco.ComboBox2->Visible);
  EXPECT_FALSE(marco.PanelGen1->Visible);
  EXPECT_TRUE(marco.StringGrid2->Visible);  // left as it was

  marco.DisposicionSecGen();
  EXPECT_TRUE(marco.PanelPropiedades->Visible);
  EXPECT_TRUE(marco.Image2->Visible);
  EXPECT_FALSE(marco.PanelResSec0->Visible);
  EXPECT_EQ(marco.Label2->Caption, "Parte Nº");
  EXPECT_EQ(marco.Label3->Caption, "Material");
}

TEST_F(CajonMixtoParam, LasPropiedadesDeLaSeccionActivaSonLasDelRectangulo) {
  marco.DisposicionInicial();
  marco.MuestraSeccionActiva();  // nothing opened yet: nothing shown
  EXPECT_FALSE(marco.PanelPropiedades->Visible);

  activa(3, 0);  // the concrete rectangle alone, 0.30 × 0.40
  app::TextoPanelPropiedades = "Propiedades";
  marco.MuestraSeccionActiva();
  EXPECT_EQ(marco.PanelPropiedadesLabel1->Caption, "Propiedades");
  EXPECT_EQ(marco.Image1->Width, 865);
  const std::vector<std::string> esperado = {
      "1200.00",   // A = b h
      "-20.00", "20.00", "-15.00", "15.00",
      "160000.00", "90000.00",  // b h³ / 12, h b³ / 12
      "8000.00", "8000.00", "6000.00", "6000.00",
      "11.55", "8.66"};  // h / √12, b / √12
  for (int fila = 1; fila <= 13; ++fila)
    EXPECT_EQ(marco.ValueListEditor5->Cells(1, fila), esperado[fila - 1])
        << marco.ValueListEditor5->Keys(fila);
  // One part: "previous" and "next" are off, and "next" changes nothing.
  EXPECT_FALSE(marco.BitBtn5->Enabled);
  EXPECT_FALSE(marco.BitBtn6->Enabled);
  marco.BitBtn6Click();
  EXPECT_EQ(app::SeccionPrincipal->parte_activa, 1);
}

TEST_F(CajonMixtoParam, LasPartesSeRecorrenHastaLosExtremos) {
  activa(3, 2);  // concrete and two rows: three parts
  marco.MuestraSeccionActiva();
  EXPECT_TRUE(marco.BitBtn6->Enabled);
  marco.BitBtn5Click();  // from part 1 it only disables itself
  EXPECT_EQ(app::SeccionPrincipal->parte_activa, 1);
  EXPECT_FALSE(marco.BitBtn5->Enabled);
  marco.BitBtn6Click();
  marco.BitBtn6Click();
  EXPECT_EQ(app::SeccionPrincipal->parte_activa, 3);
  EXPECT_EQ(marco.Label2->Caption, "Parte Nº");
  EXPECT_EQ(marco.Label3->Caption, "Material");
  EXPECT_FALSE(marco.BitBtn6->Enabled);
  EXPECT_TRUE(marco.BitBtn5->Enabled);
  marco.BitBtn6Click();  // from the last part nothing changes
  EXPECT_EQ(app::SeccionPrincipal->parte_activa, 3);
  marco.BitBtn5Click();
  marco.BitBtn5Click();
  EXPECT_EQ(app::SeccionPrincipal->parte_activa, 1);
  EXPECT_FALSE(marco.BitBtn5->Enabled);
  EXPECT_TRUE(marco.BitBtn6->Enabled);
}

// The forces are typed numbers of either sign (the list says that a compression is negative): a
// row that is not one is refused by its key and the forces are left as they were.
TEST_F(CajonMixtoParam, UnEsfuerzoQueNoEsUnNumeroSeRechazaPorSuClave) {
  TEsfuerzo e;
  e.componentes[2] = 7.0;
  app::lee_esfuerzos_lista({true, false, false, false, true, true}, *marco.ValueListEditor3, e);
  EXPECT_EQ(e.componentes[1], -100.0);
  EXPECT_EQ(e.componentes[5], 60.0);
  EXPECT_EQ(e.componentes[2], 0.0);  // components switched off are 0
  for (const auto& [texto, mensaje] :
       prueba_campos::deslices(prueba_campos::cualquiera("Mdy [kNm]"))) {
    SCOPED_TRACE(texto);
    marco.ValueListEditor3->SetCell(1, 2, texto);
    e.componentes[5] = 1.5;
    try {
      app::lee_esfuerzos_lista({true, false, false, false, true, true}, *marco.ValueListEditor3, e);
      ADD_FAILURE() << "read";
    } catch (const ui::CampoRechazado& r) {
      EXPECT_EQ(std::string(r.what()), mensaje);
    }
    EXPECT_EQ(e.componentes[5], 1.5);
    EXPECT_TRUE(ui::campo_marcado(*marco.ValueListEditor3));
  }
}

TEST_F(CajonMixtoParam, ElAnalisisTensionalConLasFuerzasPorDefectoDibujaYRellenaElPlano) {
  // N = -100 kN, My = 60 kNm, Mz = 0 on a 0.30 × 0.40 concrete rectangle: bending about y only,
  // so the neutral axis stays horizontal (beta 0); the strain at the top is a shortening, at the
  // bottom a lengthening. The plane itself is the section model's.
  activa(3, 0);
  marco.DisposicionResSec();
  marco.SpeedButton1Click();
  EXPECT_NE(marco.ValueListEditor4->Cells(1, 1), "No Conv.");
  EXPECT_EQ(marco.ValueListEditor4->Cells(1, 3), "0.000");
  EXPECT_LT(std::stod(marco.ValueListEditor4->Cells(1, 4)), 0.0);
  EXPECT_GT(std::stod(marco.ValueListEditor4->Cells(1, 5)), 0.0);
  EXPECT_TRUE(ui::servicios_registrados().de_clase(ui::ClasePedido::CajaMensaje).empty());
  for (ui::Image* imagen : {marco.ImageSec, marco.ImagePlDef, marco.ImageSigma})
    EXPECT_FALSE(imagen->Canvas()->trazos().empty()) << imagen->Name;
  // The plotting sections are working files: in the auxiliary folder, none among the user's.
  EXPECT_EQ(secciones(), std::vector<std::string>({"AUXILIAR", "R30x40-3_0-16.SEC"}));
  EXPECT_EQ(archivos(raiz / "obra" / "Secciones" / "AUXILIAR"),
            std::vector<std::string>({"PTENSION.sec", "PlDefor.sec"}));
}

TEST_F(CajonMixtoParam, GrabarSeccionSinTipoConocidoNoHaceNada) {
  for (const char* tipo : {"", "Q_Otra"}) {
    marco.TipoSeccionEditada = tipo;
    marco.BitBtn1Click();
  }
  EXPECT_TRUE(secciones().empty());
  EXPECT_TRUE(avisos().empty());
}

// The builders' data are typed numbers read whole and within range before a section is built or
// written: a slip is refused by its row or cell, nothing is written and the active section stays.
TEST_F(CajonMixtoParam, DatosQueNoSonNumerosDeLosConstructoresNoEscribenNada) {
  app::SeccionPrincipal->datos.nombre = "Anterior";
  marco.DisposicionSecCajM();
  marco.TipoSeccionEditada = "X_CajonMixto";
  const auto graba = [this] { ui::despacha([this] { marco.BitBtn1Click(); }); };
  struct Caso {
    ui::ValueListEditor* lista;
    int fila;
    prueba_campos::CampoTecleado campo;
  };
  const Caso caja[] = {{marco.ValueListEditor1, 6, prueba_campos::positivo("h1 [m]")},
                       {marco.ValueListEditor1, 1, prueba_campos::no_negativo("b1 [m]")},
                       {marco.ValueListEditor2, 4, prueba_campos::positivo("e#1 [mm]")}};
  for (const Caso& c : caja) {
    const std::string bueno = c.lista->Cells(1, c.fila);
    for (const auto& [texto, mensaje] : prueba_campos::deslices(c.campo)) {
      SCOPED_TRACE(c.campo.campo + " = \"" + texto + "\"");
      c.lista->SetCell(1, c.fila, texto);
      ui::servicios_registrados().limpia();
      graba();
      EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{mensaje});
    }
    c.lista->SetCell(1, c.fila, bueno);
  }
  // The rectangle: its cover below its depth, its layer's bar count a whole number.
  marco.ValueListEditor1->Strings = {"b [m]=0.25", "h [m]=0.50", "r [m]=0.50"};
  marco.StringGrid1->SetColCount(4);
  marco.StringGrid1->SetRowCount(2);
  marco.StringGrid1->SetCell(1, 1, "12");
  marco.StringGrid1->SetCell(2, 1, "2.5");
  marco.StringGrid1->SetCell(3, 1, "0.46");
  marco.TipoSeccionEditada = "R_RectangularP";
  ui::servicios_registrados().limpia();
  graba();
  marco.ValueListEditor1->SetCell(1, 3, "0.04");
  graba();
  EXPECT_EQ(ui::servicios_registrados().avisos(),
            (std::vector<std::string>{
                prueba_campos::rechazo("r [m]", "0.50", "un número menor que \"h [m]\" (0.5)"),
                prueba_campos::rechazo("Nº Barras, fila 1", "2.5",
                                       "un número entero mayor o igual que 1")}));
  EXPECT_TRUE(secciones().empty());
  EXPECT_EQ(app::SeccionPrincipal->datos.nombre, "Anterior");

  // Read, the rectangle is written under the name of the box.
  marco.StringGrid1->SetCell(2, 1, "2");
  marco.ComboBox1->Text = "Viga";
  marco.BitBtn1Click();
  EXPECT_EQ(secciones(), std::vector<std::string>{"Viga.SEC"});
  EXPECT_EQ(app::SeccionPrincipal->datos.num_partes, 2);
}

TEST_F(CajonMixtoParam, ElCajonMixtoPorDefectoSeGrabaConSeisPartes) {
  marco.DisposicionSecCajM();
  marco.TipoSeccionEditada = "X_CajonMixto";
  marco.ComboBox3->Text = "S-355";
  marco.BitBtn1Click();
  EXPECT_TRUE(prueba_app::dialogos().empty());  // no file of its name: nothing asked
  EXPECT_EQ(secciones(), std::vector<std::string>{"CajonMixto1.SEC"});
  EXPECT_EQ(app::SeccionPrincipal->datos.num_partes, 6);
  EXPECT_FALSE(marco.Image1->Canvas()->trazos().empty());
}

// "Grabar Sección" replaces a file of the section's name only after Yes to the question that
// names it as it is on disk; on No or Cancel nothing is written and the active section stays.
TEST_F(CajonMixtoParam, GrabarSeccionPreguntaAntesDeSustituirUnArchivo) {
  prueba_app::textos_numerados(100, "T");
  const std::filesystem::path archivo = raiz / "obra" / "Secciones" / "cajonmixto1.sec";
  prueba_app::escribe(archivo, "sección del usuario\r\n");
  app::SeccionPrincipal->datos.nombre = "Anterior";
  marco.DisposicionSecCajM();
  marco.TipoSeccionEditada = "X_CajonMixto";
  marco.ComboBox3->Text = "S-355";
  for (int respuesta : {ui::mrNo, ui::mrCancel}) {
    ui::servicios_registrados().limpia();
    ui::servicios_registrados().respuestas.push_back(respuesta);
    marco.BitBtn1Click();
    EXPECT_EQ(prueba_app::dialogos(), std::vector<std::string>{"T72cajonmixto1.secT73"});
    EXPECT_EQ(prueba_app::lee(archivo), "sección del usuario\r\n");
    EXPECT_EQ(app::SeccionPrincipal->datos.nombre, "Anterior");
    EXPECT_TRUE(marco.Image1->Canvas()->trazos().empty());
  }

  ui::servicios_registrados().limpia();
  ui::servicios_registrados().respuestas.push_back(ui::mrYes);
  marco.BitBtn1Click();
  EXPECT_EQ(prueba_app::dialogos(), std::vector<std::string>{"T72cajonmixto1.secT73"});
  EXPECT_EQ(secciones(), std::vector<std::string>{"cajonmixto1.sec"});
  EXPECT_EQ(app::SeccionPrincipal->datos.nombre, "CajonMixto1");
  EXPECT_EQ(app::SeccionPrincipal->datos.num_partes, 6);
  TSeccion leida;
  leida.carpeta_seccion = app::CarpetaProyectoActual + "Secciones\\";
  leida.materiales.carpeta = app::CarpetaProyectoActual + "Materiales\\";
  leida.nombre_archivo = "cajonmixto1.sec";
  leida.LeeArchivoSec(true, "", false, true);
  EXPECT_EQ(leida.datos.num_partes, 6);
}

TEST_F(CajonMixtoParam, ElGeneradorPorDefectoEscribe288Secciones) {
  marco.DisposicionGeneraSecRect();
  marco.ComboBox2->Text = "HA-30";
  marco.ComboBox3->Text = "B-500-S";
  marco.ComboBox1->Text = "";  // no prefix for the first width and depth
  marco.LabeledEdit1->Text = "P*";
  marco.GeneraSecsRectClick();
  const std::vector<std::string> escritas = secciones();
  EXPECT_EQ(escritas.size(), 288u);
  for (const char* primera : {"R25x25-2_2-12.SEC", "R25x25-2_2-16.SEC", "R25x25-2_3-12.SEC",
                              "R25x25-2_3-16.SEC", "R25x25-3_2-12.SEC", "PR25x30-2_2-12.SEC",
                              "PR40x40-6_6-16.SEC"})
    EXPECT_TRUE(std::binary_search(escritas.begin(), escritas.end(), primera)) << primera;
  EXPECT_EQ(marco.ComboBox1->Text, "PR40x40-6_6-16");
  EXPECT_TRUE(avisos().empty());
}

// The generator's parameters are typed numbers read before any file is written: sizes and steps
// above 0, each maximum not below its minimum, the cover 0 or more, the diameters above 0, and a
// batch of at most 10000 pairs b x h.
TEST_F(CajonMixtoParam, ElGeneradorSeDetieneAntesDeEscribirConParametrosInvalidos) {
  const std::string mayor_que_0 = "un número mayor que 0";
  struct Caso {
    int fila;
    std::string valor, aviso;
  } casos[] = {
      {3, "0", prueba_campos::rechazo("Incr. b [m]", "0", mayor_que_0)},
      {6, "-0.05", prueba_campos::rechazo("Incr. h [m]", "-0.05", mayor_que_0)},
      {1, "abc", prueba_campos::rechazo("bmin [m]", "abc", mayor_que_0)},
      {1, "0.25 0", prueba_campos::rechazo("bmin [m]", "0.25 0", mayor_que_0)},
      {7, "", prueba_campos::vacio("c [m]", "un número mayor o igual que 0")},
      {2, "0.20", prueba_campos::rechazo("bmax [m]", "0.20",
                                         "un número no menor que \"bmin [m]\" (0.25)")},
      {8, "12,x", prueba_campos::rechazo("fi [mm]", "x", mayor_que_0)},
      {8, "",
       prueba_campos::vacio("fi [mm]", "uno o más números mayores que 0 separados por \",\"")},
      {3, "0.00001", prueba_campos::rechazo("Incr. b [m]", "0.00001",
                                            "un paso que con \"Incr. h [m]\" dé como mucho 10000 "
                                            "pares b x h")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.aviso);
    marco.DisposicionGeneraSecRect();
    marco.StringGrid2->SetCell(1, c.fila, c.valor);
    ui::servicios_registrados().limpia();
    ui::despacha([this] { marco.GeneraSecsRectClick(); });
    EXPECT_EQ(avisos(), std::vector<std::string>{c.aviso});
    EXPECT_TRUE(secciones().empty());
  }
}

TEST_F(CajonMixtoParam, LaVentanaCreaSusTresMarcosUnaVezYRehaceElQueFalta) {
  app::TGOLTF1 ventana;
  ventana.CreaCajonesParametricos();
  ASSERT_NE(ventana.CajonSeccion1, nullptr);
  ASSERT_NE(ventana.CajonGenSecRect, nullptr);
  ASSERT_NE(ventana.CajonELS, nullptr);
  EXPECT_EQ(ventana.CajonSeccion1->Parent(), ventana.TabSheet1);
  EXPECT_EQ(ventana.CajonGenSecRect->Parent(), ventana.TabSheet2);
  EXPECT_EQ(ventana.CajonELS->Parent(), ventana.TabSheet10);
  EXPECT_FALSE(ventana.CajonELS->CMPanel2->Visible);  // the start layout
  app::TCajonMixtoParam* primero = ventana.CajonSeccion1;
  ventana.destruye(ventana.CajonGenSecRect);
  ventana.CajonGenSecRect = nullptr;
  ventana.CreaCajonesParametricos();
  EXPECT_EQ(ventana.CajonSeccion1, primero);
  ASSERT_NE(ventana.CajonGenSecRect, nullptr);
  EXPECT_EQ(ventana.CajonGenSecRect->Parent(), ventana.TabSheet2);
}
