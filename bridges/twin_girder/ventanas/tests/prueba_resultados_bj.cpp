// The twin-girder results window after the program's own start-up ("golt bijacena") and a job
// opened from the main window, on the listings the ULS and SLS windows write for the small deck
// of the shared results fixture: every view shows its listing and draws its chart, the main
// window enables the items by their files, the memo's popup and the picture saved in the format
// its name asks for.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_resultados_bj.hpp"
#include "bridges/twin_girder/ventanas/resultados_bj.hpp"
#include "bridges/twin_girder/ventanas/tests/ayuda_ventanas_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_bijacena.hpp"
#include "bridges/twin_girder/ventanas/ventana_els_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_elu_bj.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "ui/cadenas.hpp"
#include "ui/lienzo.hpp"
#include "ui/servicios.hpp"

namespace {

namespace fs = std::filesystem;
using bridges::twin_girder::FichaResultados;
using bridges::twin_girder::TFichaGeneralDIdOD;
using bridges::twin_girder::TFichaResultados;

class rbj_Ventana : public PruebaAppArrancada {
 protected:
  // "golt bijacena" with the job of the window tests opened from the main window (the span's
  // vertical stiffeners in the diaphragm block, as the ULS steps read them).
  TFichaGeneralDIdOD* rbj_arranca() {
    TFichaGeneralDIdOD* v = arranca_bijacena_bj();
    if (v == nullptr) return nullptr;
    obra_ = carpeta_ / "obra";
    k4p_ = abre_obra_rigidizada_bj(*v, obra_);
    return v;
  }

  // The ULS listings (".FLX", ".COR", ".ITR", ".DFG") and the SLS ones ("F.FR0" … ".FIS",
  // ".CON"), written by both windows' "Ejecutar Todo" on the frame program's texts of the shared
  // fixture; then the load-test listings, hand-made.
  void rbj_escribe_listados() {
    escribe_secciones_y_modelo_bj();
    DatosResultadosBJ d;
    escribe_envolventes_km4_bj(k4p_, d, {5, 3, 1});
    escribe_peso_propio_km4_bj(k4p_, d, 1, "Fase 1 del metal", 1.0);
    d.envolvente = "ELUDISTORSION";
    escribe_envolventes_km4_bj(k4p_, d, {5});
    bridges::twin_girder::TFichaELU* elu = bridges::twin_girder::FichaELU;
    ASSERT_NE(elu, nullptr);
    elu->CheckBox6->marca(false);
    elu->CheckBox1->marca(true);
    elu->Button1->Click();
    // The fixture's texts hold the girders only: the diaphragms are told once as not computed,
    // and ".DFG" lists what there is.
    ASSERT_EQ(ui::servicios_registrados().avisos(),
              std::vector<std::string>{"No se ha calculado el diafragma 1 (y 13 más)"});
    ui::servicios_registrados().limpia();

    escribe_entradas_els_bj(obra_, k4p_);
    // A deck that bends down 1 mm at mid-span under both camber loadings.
    std::string flechas = "DESPLAZAMIENTOS\r\nBarra Caso x ux uy uz rx ry rz\r\n\r\n";
    for (int g = 1; g <= 2; ++g)
      for (int b = 1; b <= 4; ++b) {
        const double z0 = -0.001 * (b == 1 || b == 4 ? 0.0 : 1.0);
        flechas += " " + std::to_string(100000 + 1000 * g + b) + " CASO 0.000 0.0000 0.0000 " +
                   std::to_string(z0) + " 0.0000 0.0000 0.0000\r\n";
        flechas += " CASO 10.000 0.0000 0.0000 " + std::to_string(z0) + " 0.0000 0.0000 0.0000\r\n";
        flechas += "\r\n";
      }
    for (const char* n : {"DESPLAZAMIENTOS_FlechasTcero.txt",
                          "DESPLAZAMIENTOS_FlechasTinfinito.txt", "Dz_ELSSCFR.txt"})
      std::ofstream(k4p_ / "OUT" / n, std::ios::binary) << flechas;
    fs::remove(obra_ / "SECINIEF.MIX");
    bridges::twin_girder::TFichaELS* els = bridges::twin_girder::FichaELS;
    ASSERT_NE(els, nullptr);
    els->CheckBox5->marca(false);
    els->CheckBox1->marca(true);
    els->Button1->Click();

    for (const char* f : {"obraG.DAT", "obra.PDC", "obra.DCR"})
      std::ofstream(obra_ / f, std::ios::binary) << "PRUEBA DE CARGA\r\n" << f << "\r\n";
  }

  // The entries drawn on the results image since it was last cleared.
  static const std::vector<ui::Trazo>& rbj_trazos() {
    return FichaResultados->Image1->Canvas()->dibujo().trazos;
  }
  static int rbj_lineas() {
    int n = 0;
    for (const ui::Trazo& t : rbj_trazos())
      if (t.orden == ui::Orden::LineTo || t.orden == ui::Orden::Polyline) ++n;
    return n;
  }

  static std::string rbj_texto(const fs::path& archivo) {
    ui::Cadenas l;
    EXPECT_TRUE(l.LoadFromFile(ruta_sistema(archivo))) << archivo;
    return l.Text();
  }

  fs::path obra_, k4p_;
};

// Every view: its titles, the file's full name in the status bar, the file's text in the memo and
// a chart on the image (the diaphragms a blank image); the load-test views leave the chart that
// was there. The main window's "Mostrar" enables each item by its file and shows the window.
TEST_F(rbj_Ventana, CadaVistaMuestraSuListadoYSuGrafico) {
  TFichaGeneralDIdOD* v = rbj_arranca();
  ASSERT_NE(v, nullptr);
  TFichaResultados* r = FichaResultados;
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Caption, "Resultados");
  EXPECT_EQ(r->Label1->Caption, "Resultados numéricos");
  EXPECT_EQ(r->Label2->Caption, "Resultados Gráficos");
  EXPECT_FALSE(r->Copiar1->Enabled);

  // Before any listing exists "Mostrar" leaves the file items disabled, the load test's too, and
  // the memo says where the results come from.
  v->Resultados1->Click();
  EXPECT_TRUE(r->Visible);
  EXPECT_FALSE(r->SeccinMetlica1->Enabled);
  EXPECT_FALSE(r->Diagramadeinteraccin1->Enabled);
  EXPECT_FALSE(r->Datosgenerales1->Enabled);
  EXPECT_EQ(r->Memo1->Text(), std::string(bridges::twin_girder::kSinResultadosBJ) + "\r\n");

  rbj_escribe_listados();
  ASSERT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{});
  v->Resultados1->Click();

  const std::string elu = "Estado Límite Último:  ";
  const std::string plas = "ELS:Plastificaciones Locales. Comb. ";
  const std::string fis = "ELS:Fisuración. Comb. CP. T=Infinito";
  struct Vista {
    ui::MenuItem* item;
    std::string titulo, subtitulo, final;
    bool grafico;
  };
  const Vista vistas[] = {
      {r->SeccinMetlica1, elu + "Flexión", elu + "Flexión de la Sección Metálica", ".FLX", true},
      {r->SeccinMixta1, elu + "Flexión", elu + "Flexión de la Sección Mixta", ".FLX", true},
      {r->Cortante1, elu + "Cortante", elu + "Cortante", ".COR", true},
      {r->EnvolventeMomentos1, elu + "Interacción Momento-Cortante",
       elu + "Interacción Momento-Cortante. Envolvente de momentos", ".ITR", true},
      {r->EnvolventeCortantes1, elu + "Interacción Momento-Cortante",
       elu + "Interacción Momneto-Cortante. Envolvente de cortantes", ".ITR", true},
      {r->Diafragmas1, elu + "Diafragmas", elu + "Diafragmas", ".DFG", false},
      {r->Contraflechas1, "Estado Límite de Servicio:  Deformaciones. Contraflechas", "", ".CON",
       true},
      {r->CombFrecuenteTiempocero1, plas + "FR T=Cero", "", "F.FR0", true},
      {r->CombFrecuenteTiempoinfinito1, plas + "FR. T=Infinito", "", "F.FRI", true},
      {r->CombPocoprobableTiempocero1, plas + "PP. T=Cero", "", "F.PP0", true},
      {r->CombPocoprobableTiempoinfinito1, plas + "PP. T=Infinito", "", "F.PPI", true},
      {r->CombFrecuenteTiempocero2, plas + "FR T=Cero", "", "F.FR0", true},
      {r->CombFrecuenteTiempoinfinito2, plas + "FR. T=Infinito", "", "F.FRI", true},
      {r->CombPocoProbableTiempocero2, plas + "PP. T=Cero", "", "F.PP0", true},
      {r->CombPocoProbableTiempoinfinito2, plas + "PP. T=Infinito", "", "F.PPI", true},
      {r->CombCuasipermanenteTiempoinfinito1, fis, "", ".FIS", true},
      {r->ensionesArmaduraPasiva1, fis, "", ".FIS", true},
      {r->AberturadeFisura1, fis, "", ".FIS", true},
  };
  for (const Vista& x : vistas) {
    SCOPED_TRACE(x.item->Name);
    EXPECT_TRUE(x.item->Enabled);
    x.item->Click();
    EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{});
    EXPECT_EQ(r->Label1->Caption, x.titulo);
    EXPECT_EQ(r->Label2->Caption, x.subtitulo);
    EXPECT_EQ(r->StatusBar1->SimpleText, ruta_pantalla(BaseObra + x.final));
    EXPECT_EQ(r->Memo1->Text(), rbj_texto(obra_ / ("obra" + x.final)));
    if (x.grafico)
      EXPECT_GT(rbj_lineas(), 10);
    else
      EXPECT_EQ(rbj_lineas(), 0);
  }

  // "Diagrama de interacción" opens the section chooser.
  EXPECT_TRUE(r->Diagramadeinteraccin1->Enabled);
  std::string elegida;
  ui::Application().acciones_modales.push_back([&elegida](ui::Form& f) {
    elegida = f.Name;
    f.Close();
  });
  r->Diagramadeinteraccin1->Click();
  EXPECT_EQ(elegida, "ElegirSec");

  // A chart, then the load-test views: their listings, the chart left as it was.
  r->Cortante1->Click();
  const size_t trazos = rbj_trazos().size();
  ASSERT_GT(rbj_lineas(), 10);
  const std::pair<ui::MenuItem*, std::pair<std::string, std::string>> prueba[] = {
      {r->Datosgenerales1, {"Prueba de carga:  Datos generales", "G.DAT"}},
      {r->Esfuerzos1, {"Prueba de carga:  Esfuerzos alcanzados", ".PDC"}},
      {r->Desplazamientos1, {"Prueba de carga:  Desplazamientos en cdv", ".DCR"}},
  };
  for (const auto& [item, vista] : prueba) {
    SCOPED_TRACE(item->Name);
    item->Click();
    EXPECT_EQ(r->Label1->Caption, vista.first);
    EXPECT_EQ(r->Label2->Caption, "");
    EXPECT_EQ(r->StatusBar1->SimpleText, ruta_pantalla(BaseObra + vista.second));
    EXPECT_EQ(r->Memo1->Text(), rbj_texto(obra_ / ("obra" + vista.second)));
    EXPECT_EQ(rbj_trazos().size(), trazos);
  }
}

// A file that disappeared after the window was shown ends the view at the memo: the open error is
// reported, the labels and the status text name the view, the memo and the image keep what they
// showed. The SLS limits handed to the charts.
TEST_F(rbj_Ventana, ArchivoQueFaltaYLimites) {
  TFichaGeneralDIdOD* v = rbj_arranca();
  ASSERT_NE(v, nullptr);
  TFichaResultados* r = FichaResultados;
  ASSERT_NE(r, nullptr);
  std::ofstream(obra_ / "obraG.DAT", std::ios::binary) << "DATOS\r\n";
  r->Datosgenerales1->Click();
  ASSERT_EQ(r->Memo1->Text(), "DATOS\r\n");
  const size_t trazos = rbj_trazos().size();
  r->Esfuerzos1->Click();
  EXPECT_EQ(ui::servicios_registrados().avisos().size(), 1u);
  EXPECT_EQ(r->Label1->Caption, "Prueba de carga:  Esfuerzos alcanzados");
  EXPECT_EQ(r->StatusBar1->SimpleText, ruta_pantalla(BaseObra + ".PDC"));
  EXPECT_EQ(r->Memo1->Text(), "DATOS\r\n");
  EXPECT_EQ(rbj_trazos().size(), trazos);

  using bridges::twin_girder::limite_fisuracion_bj;
  using bridges::twin_girder::limite_plastificacion_bj;
  // fy 3550 and fck 300 kp/cm², as the materials block holds them.
  struct Caso {
    const char* material;
    const char* combinacion;
    double limite;
  };
  for (const Caso& c : {Caso{"AE", "FR", 266.25}, Caso{"AE", "PP", 319.5},
                        Caso{"HMG", "FR", 15.0}, Caso{"HMG", "PP", 18.75}})
    EXPECT_NEAR(limite_plastificacion_bj(c.material, c.combinacion, 3550.0, 300.0), c.limite,
                1e-9)
        << c.material << c.combinacion;
  // 0.3 · 30^(2/3) = 2.8965 MPa.
  EXPECT_NEAR(limite_fisuracion_bj("HMG", 300.0), 2.896468, 1e-6);
  EXPECT_EQ(limite_fisuracion_bj("AE", 300.0), 0.0);
  EXPECT_EQ(limite_fisuracion_bj("WK", 300.0), 0.3);
}

// "Copiar" is enabled by "Seleccionar Todo" and disabled again by a click that drops the
// selection; it copies the whole text. "Guardar imagen como" writes the picture in the format its
// name asks for (a cancelled dialog writes nothing); the layout keeps image and memo of one size,
// 10 pixels apart, after a resize.
TEST_F(rbj_Ventana, PopupsYDisposicion) {
  ASSERT_NE(rbj_arranca(), nullptr);
  TFichaResultados* r = FichaResultados;
  ASSERT_NE(r, nullptr);
  std::ofstream(obra_ / "obra.DFG", std::ios::binary) << "DIAFRAGMAS\r\n";
  r->Diafragmas1->Click();
  EXPECT_FALSE(r->Copiar1->Enabled);
  r->Copiar1->Click();
  EXPECT_FALSE(ui::servicios_registrados().portapapeles_texto.has_value());
  r->SeleccionarTodo1->Click();
  EXPECT_TRUE(r->Copiar1->Enabled);
  r->Copiar1->Click();
  EXPECT_EQ(ui::servicios_registrados().portapapeles_texto, "DIAFRAGMAS\r\n");
  r->Memo1->OnClick();
  EXPECT_FALSE(r->Copiar1->Enabled);

  ui::ServicioImagenes& imagenes = ui::servicio_imagenes_sin_pantalla();
  imagenes.guardados.clear();
  auto& archivos = ui::servicios_registrados().archivos;
  archivos.push_back((carpeta_ / "grafico.jpg").string());
  archivos.push_back((carpeta_ / "grafico.BMP").string());
  archivos.push_back(std::nullopt);
  for (int i = 0; i < 3; ++i) r->guardarimagencomo1->Click();
  ASSERT_EQ(imagenes.guardados.size(), 2u);
  EXPECT_EQ(imagenes.guardados[0].archivo.filename(), "grafico.jpg");
  EXPECT_EQ(imagenes.guardados[0].formato, ui::FormatoImagen::JPEG);
  EXPECT_EQ(imagenes.guardados[1].archivo.filename(), "grafico.BMP");
  EXPECT_EQ(imagenes.guardados[1].formato, ui::FormatoImagen::BMP);
  EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{});

  for (int ancho : {1024, 801}) {
    r->SetBounds(0, 0, ancho, 600);
    r->AjustarControles();
    EXPECT_EQ(r->Image1->Width, r->Memo1->Width);
    EXPECT_EQ(r->Image1->Height, r->Memo1->Height);
    EXPECT_EQ(r->Memo1->Left, r->Image1->Left + r->Image1->Width + 10);
    EXPECT_EQ(r->Image1->Top, r->Label1->Top + r->Label1->Height + 5);
    EXPECT_EQ(r->Label2->Left, r->Memo1->Left + 8);
    EXPECT_EQ(r->StatusBar1->Top - 10, r->Image1->Top + r->Image1->Height);
    // The picture follows the image, so that the next chart is drawn whole.
    EXPECT_EQ(r->Image1->Picture.Width(), r->Image1->Width);
    EXPECT_EQ(r->Image1->Picture.Height(), r->Image1->Height);
  }
}

// The main window's load-test items on a job without the load-test blocks: one message names the
// job file, the block missing and what it holds, and the step bar says the command stopped (not
// the bare "No se encontró **CAMION_TIPO_PDC en <file>" with the bar left at the command's
// title). With the truck but no tests, the second block is the one named.
TEST_F(rbj_Ventana, PruebaDeCargaDesdeLaVentanaPrincipal) {
  TFichaGeneralDIdOD* v = rbj_arranca();
  ASSERT_NE(v, nullptr);
  const std::string obra = ruta_pantalla(ArchivoDatos);
  const std::string camion =
      " no tiene el bloque **CAMION_TIPO_PDC (el camión de la prueba: número de ejes, sus pesos y "
      "separaciones, y sus dimensiones).";
  const std::string pruebas =
      " no tiene el bloque **PRUEBA_DE_CARGA (las pruebas: su número y, para cada una, su nombre "
      "y las posiciones de los camiones).";
  for (const bool con_camion : {false, true}) {
    if (con_camion)
      std::ofstream(obra_ / "obra.RUd", std::ios::binary | std::ios::app)
          << "**CAMION_TIPO_PDC\r\n2\r\n10 10\r\n3\r\n2\r\n2.5\r\n6\r\n1.5\r\n";
    for (ui::MenuItem* item : {v->Acciones1, v->Clculo1}) {
      SCOPED_TRACE(item->Name + (con_camion ? " con camión" : ""));
      ui::servicios_registrados().limpia();
      item->Click();
      const std::string orden =
          item == v->Acciones1 ? "Generador de acciones de PDC" : "Cálculo de PDC";
      const std::string bloque = con_camion ? "**PRUEBA_DE_CARGA" : "**CAMION_TIPO_PDC";
      EXPECT_EQ(ui::servicios_registrados().avisos(),
                std::vector<std::string>{orden + ": la obra " + obra + (con_camion ? pruebas : camion)});
      EXPECT_EQ(v->StatusBar2->SimpleText,
                orden + " detenido (falta el bloque " + bloque +
                    "): no queda ningún archivo de esta ejecución.");
    }
  }
}

}  // namespace
