// The program's start-up: the creation list (107 rows in order, the data modules, the classes
// created twice), the start that creates every row hidden under the application's title with the
// main window as the main form, the message loop, forgetting the variables, a file named on the
// command line after the editor, and creations that fail. Checked against the creation list and
// the instances the application holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/beam/ventanas/mensajes_calculo.hpp"
#include "bridges/beam/ventanas/modulo_puente_vigas.hpp"
#include "bridges/beam/ventanas/ventana_puente_vigas.hpp"
#include "bridges/beam/ventanas/ventana_replanteo.hpp"
#include "bridges/composite/ventanas/dialogos_seccion_zevu.hpp"
#include "bridges/composite/ventanas/fase_pc_zevu.hpp"
#include "bridges/composite/ventanas/form3_zevu.hpp"
#include "bridges/composite/ventanas/resultados_graficos_zevu.hpp"
#include "bridges/composite/ventanas/resultados_zevu.hpp"
#include "bridges/composite/ventanas/suma_km2.hpp"
#include "bridges/composite/ventanas/ventana_zevu.hpp"
#include "bridges/composite/ventanas/visor_listados_zevu.hpp"
#include "bridges/twin_girder/ventanas/elegir_seccion_bj.hpp"
#include "bridges/twin_girder/ventanas/preproceso_bijacena.hpp"
#include "bridges/twin_girder/ventanas/resultados_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_bijacena.hpp"
#include "bridges/twin_girder/ventanas/ventana_els_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_elu_bj.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "cracks/ventanas/ventana_fisuras.hpp"
#include "drawings/abutments/ventanas/archivos_estribos_ventana.hpp"
#include "drawings/abutments/ventanas/datos_estribos_ventana.hpp"
#include "drawings/shell/ventanas/dibujo_xy_ventana.hpp"
#include "drawings/shell/ventanas/directorios_ventana.hpp"
#include "drawings/shell/ventanas/menu_planos_ventana.hpp"
#include "drawings/shell/ventanas/propiedades_dxf_ventana.hpp"
#include "drawings/shell/ventanas/seccion_superficie_ventana.hpp"
#include "drawings/shell/ventanas/traductor_cdl_ventana.hpp"
#include "drawings/side_walls/ventanas/archivos_dxf_muros_ventana.hpp"
#include "drawings/side_walls/ventanas/ayuda_muros_ventana.hpp"
#include "frame/ventanas/matnl_form.hpp"
#include "frame/ventanas/resultados_nl_f.hpp"
#include "frame/ventanas/sistema_ecuaciones_f.hpp"
#include "frame/ventanas/vasmo_envol.hpp"
#include "handbook/ventanas/configuracion_golt.hpp"
#include "handbook/ventanas/dialogo_proyecto.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/materiales/dialogo_aceros.hpp"
#include "handbook/ventanas/materiales/modulo_fuego.hpp"
#include "handbook/ventanas/materiales/resistencia_material.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "handbook/ventanas/secciones/eif.hpp"
#include "handbook/ventanas/secciones/herramientas_seccion.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "handbook/ventanas/ventanas_ayuda.hpp"
#include "joints/modulo_uniones.hpp"
#include "report/ventanas/calibracion.hpp"
#include "report/ventanas/editor_texto.hpp"
#include "report/ventanas/gestor_memorias.hpp"
#include "report/ventanas/visores_resultados.hpp"
#include "section/ventanas/analisis_seccion_f.hpp"
#include "section/ventanas/ventana_iz_zeb.hpp"
#include "tools/ventanas/ventana_acortamiento_pilares.hpp"
#include "tools/ventanas/ventana_estructuras_integrales.hpp"
#include "tools/ventanas/ventana_graficos_rud.hpp"
#include "tools/ventanas/ventana_inestabilidad.hpp"
#include "tools/ventanas/ventana_plano_deformacion.hpp"
#include "tools/ventanas/ventana_puente_pabellon.hpp"
#include "tools/ventanas/ventana_riostras.hpp"
#include "tools/ventanas/ventana_zapatas.hpp"
#include "ui/aplicacion.hpp"
#include "vasmo/ventanas/contraflechas_vasmo.hpp"
#include "vasmo/ventanas/ficha_resultados_vasmo.hpp"
#include "vasmo/ventanas/historias_desplazamientos_vasmo.hpp"
#include "vasmo/ventanas/historias_tensiones_vasmo.hpp"
#include "vasmo/ventanas/tensiones_parte_vasmo.hpp"
#include "vasmo/ventanas/vasmo_form1.hpp"
#include "walls/ventanas/ventana_muros.hpp"

namespace {

// A fresh current folder; the windows the program creates are destroyed after each test.
using Arranque = PruebaAppArrancada;

// The class a created instance stands for: the placeholder's record, or the built class.
std::string clase_de(ui::Form* f) {
  if (auto* v = dynamic_cast<app::VentanaPendiente*>(f)) return v->Clase;
  if (auto* m = dynamic_cast<app::ModuloDatosPendiente*>(f)) return m->Clase;
  if (dynamic_cast<app::TGOLTF1*>(f) != nullptr) return "TGOLTF1";
  if (dynamic_cast<app::TGOLTProjectDialog1*>(f) != nullptr) return "TGOLTProjectDialog1";
  if (dynamic_cast<section_ventanas::TAnalisisSecF*>(f) != nullptr) return "TAnalisisSecF";
  if (dynamic_cast<class section_ventanas::RURuRarevaviDada*>(f) != nullptr)
    return "RURuRarevaviDada";
  if (dynamic_cast<frame_ventanas::TSistEcLinF*>(f) != nullptr) return "TSistEcLinF";
  if (dynamic_cast<frame_ventanas::TVasmoEnvol*>(f) != nullptr) return "TVasmoEnvol";
  if (dynamic_cast<frame_ventanas::TConvergenciaMatF*>(f) != nullptr) return "TConvergenciaMatF";
  if (dynamic_cast<frame_ventanas::TDeformacionesF*>(f) != nullptr) return "TDeformacionesF";
  if (dynamic_cast<frame_ventanas::TMatNLDesplNudo1*>(f) != nullptr) return "TMatNLDesplNudo1";
  if (dynamic_cast<frame_ventanas::TMatNLForm1*>(f) != nullptr) return "TMatNLForm1";
  if (dynamic_cast<bridges::composite::TQVpZEVU1Form1*>(f) != nullptr) return "TQVpZEVU1Form1";
  if (dynamic_cast<bridges::twin_girder::TFichaGeneralDIdOD*>(f) != nullptr)
    return "TFichaGeneralDIdOD";
  if (dynamic_cast<bridges::twin_girder::TFichaPreproceso*>(f) != nullptr)
    return "TFichaPreproceso";
  if (dynamic_cast<bridges::twin_girder::TFichaELU*>(f) != nullptr) return "TFichaELU";
  if (dynamic_cast<bridges::twin_girder::TFichaELS*>(f) != nullptr) return "TFichaELS";
  if (dynamic_cast<bridges::twin_girder::TFichaResultados*>(f) != nullptr)
    return "TFichaResultados";
  if (dynamic_cast<bridges::twin_girder::TElegirSec*>(f) != nullptr) return "TElegirSec";
  if (dynamic_cast<TFormMenu*>(f) != nullptr) return "TFormMenu";
  if (dynamic_cast<TIntroForm1*>(f) != nullptr) return "TIntroForm1";
  if (dynamic_cast<TQVpdForm2*>(f) != nullptr) return "TQVpdForm2";
  if (dynamic_cast<TQVpdForm3*>(f) != nullptr) return "TQVpdForm3";
  if (dynamic_cast<TQVpdForm7*>(f) != nullptr) return "TQVpdForm7";
  if (dynamic_cast<TFormMuro*>(f) != nullptr) return "TFormMuro";
  if (dynamic_cast<Tform_secc_bmp*>(f) != nullptr) return "Tform_secc_bmp";
  if (dynamic_cast<Tform_dxf_properties*>(f) != nullptr) return "Tform_dxf_properties";
  if (dynamic_cast<TCDLToDXFForm1*>(f) != nullptr) return "TCDLToDXFForm1";
  if (dynamic_cast<TCDLToDXFForm2*>(f) != nullptr) return "TCDLToDXFForm2";
  if (dynamic_cast<TQVpDibujaXYF*>(f) != nullptr) return "TQVpDibujaXYF";
  if (dynamic_cast<TSupCurvVar*>(f) != nullptr) return "TSupCurvVar";
  if (dynamic_cast<TVerSeccion*>(f) != nullptr) return "TVerSeccion";
  if (dynamic_cast<bridges::composite::TFormSumaKM2*>(f) != nullptr) return "TFormSumaKM2";
  if (dynamic_cast<bridges::composite::TResRUd2*>(f) != nullptr) return "TResRUd2";
  if (dynamic_cast<bridges::composite::TFasePCQVp2F*>(f) != nullptr) return "TFasePCQVp2F";
  if (dynamic_cast<bridges::composite::TQVpZEVUForm3*>(f) != nullptr) return "TQVpZEVUForm3";
  if (dynamic_cast<bridges::composite::TQVpZEVUForm6*>(f) != nullptr) return "TQVpZEVUForm6";
  if (dynamic_cast<bridges::composite::TQVpZEVU2Res*>(f) != nullptr) return "TQVpZEVU2Res";
  if (dynamic_cast<bridges::composite::TQVpZEVU8Form8*>(f) != nullptr) return "TQVpZEVU8Form8";
  if (dynamic_cast<bridges::composite::TQVpZEVU9Form9*>(f) != nullptr) return "TQVpZEVU9Form9";
  if (dynamic_cast<bridges::composite::TQVpZEVU10Form10*>(f) != nullptr) return "TQVpZEVU10Form10";
  if (dynamic_cast<bridges::composite::TQVpZEVU11Form11*>(f) != nullptr) return "TQVpZEVU11Form11";
  if (dynamic_cast<bridges::composite::TQVpZEVU4Form4*>(f) != nullptr) return "TQVpZEVU4Form4";
  if (dynamic_cast<bridges::composite::TQVpZEVU5Form5*>(f) != nullptr) return "TQVpZEVU5Form5";
  if (dynamic_cast<vasmo_ventanas::TVasmoForm1*>(f) != nullptr) return "TVasmoForm1";
  if (dynamic_cast<vasmo_ventanas::TFichaResultadosVasmo*>(f) != nullptr)
    return "TFichaResultadosVasmo";
  if (dynamic_cast<vasmo_ventanas::TVasmoForm3*>(f) != nullptr) return "TVasmoForm3";
  if (dynamic_cast<vasmo_ventanas::TVasmoForm4*>(f) != nullptr) return "TVasmoForm4";
  if (dynamic_cast<vasmo_ventanas::TVasmoForm5*>(f) != nullptr) return "TVasmoForm5";
  if (dynamic_cast<vasmo_ventanas::TVasmoForm6*>(f) != nullptr) return "TVasmoForm6";
  if (dynamic_cast<vasmo_ventanas::TVasmoForm7*>(f) != nullptr) return "TVasmoForm7";
  if (dynamic_cast<vasmo_ventanas::TVasmoForm8*>(f) != nullptr) return "TVasmoForm8";
  if (dynamic_cast<vasmo_ventanas::TVasmoForm9*>(f) != nullptr) return "TVasmoForm9";
  if (dynamic_cast<vasmo_ventanas::TForm5*>(f) != nullptr) return "TForm5";
  if (dynamic_cast<vasmo_ventanas::TVasmoResTensHormF1*>(f) != nullptr)
    return "TVasmoResTensHormF1";
  if (dynamic_cast<vasmo_ventanas::TVasmoCTFf*>(f) != nullptr) return "TVasmoCTFf";
  if (dynamic_cast<report::TResultadosRUdC*>(f) != nullptr) return "TResultadosRUdC";
  if (dynamic_cast<report::TResultadosDEz0*>(f) != nullptr) return "TResultadosDEz0";
  if (dynamic_cast<report::TResultadosDEz0Vigas*>(f) != nullptr) return "TResultadosDEz0Vigas";
  if (dynamic_cast<report::TResRUdC*>(f) != nullptr) return "TResRUdC";
  if (dynamic_cast<report::TResultadpsNumRUd2F*>(f) != nullptr) return "TResultadpsNumRUd2F";
  if (dynamic_cast<report::TCalibrarForm*>(f) != nullptr) return "TCalibrarForm";
  if (dynamic_cast<report::TQVpValidacion*>(f) != nullptr) return "TQVpValidacion";
  if (dynamic_cast<report::TMainForm*>(f) != nullptr) return "TMainForm";
  if (dynamic_cast<report::TAboutBox*>(f) != nullptr) return "TAboutBox";
  if (dynamic_cast<report::TGestorDeMemorias*>(f) != nullptr) return "TGestorDeMemorias";
  if (dynamic_cast<tools::TQVCimF*>(f) != nullptr) return "TQVCimF";
  if (dynamic_cast<tools::TInestabilidadF*>(f) != nullptr) return "TInestabilidadF";
  if (dynamic_cast<tools::TEstrIntF*>(f) != nullptr) return "TEstrIntF";
  if (dynamic_cast<tools::TQVpRiostrasForm1*>(f) != nullptr) return "TQVpRiostrasForm1";
  if (dynamic_cast<tools::TQVpGraficosF*>(f) != nullptr) return "TQVpGraficosF";
  if (dynamic_cast<tools::TPtePabellonF*>(f) != nullptr) return "TPtePabellonF";
  if (dynamic_cast<tools::TTorreAcortPilares1*>(f) != nullptr) return "TTorreAcortPilares1";
  if (dynamic_cast<tools::TPlanoDefF*>(f) != nullptr) return "TPlanoDefF";
  if (dynamic_cast<cracks::TDBFDataSelect*>(f) != nullptr) return "TDBFDataSelect";
  if (dynamic_cast<cracks::TAboutF*>(f) != nullptr) return "TAboutF";
  if (dynamic_cast<bridges::beam::TQVp0RepUTLF*>(f) != nullptr) return "TQVp0RepUTLF";
  if (dynamic_cast<bridges::beam::TDUdUveasF*>(f) != nullptr) return "TDUdUveasF";
  if (dynamic_cast<bridges::beam::TDUdUveDataModule1*>(f) != nullptr) return "TDUdUveDataModule1";
  if (dynamic_cast<bridges::beam::TMensajes1*>(f) != nullptr) return "TMensajes1";
  if (dynamic_cast<walls::TQVpMurosForm1*>(f) != nullptr) return "TQVpMurosForm1";
  if (dynamic_cast<walls::TQVpMurosForm2*>(f) != nullptr) return "TQVpMurosForm2";
  if (dynamic_cast<joints::TMiDM1*>(f) != nullptr) return "TMiDM1";
  if (dynamic_cast<app::TConfigF*>(f) != nullptr) return "TConfigF";
  if (dynamic_cast<app::TResistenciaMaterial*>(f) != nullptr) return "TResistenciaMaterial";
  if (dynamic_cast<app::TInputAcerosF1*>(f) != nullptr) return "TInputAcerosF1";
  if (dynamic_cast<app::TDataModule1*>(f) != nullptr) return "TDataModule1";
  if (dynamic_cast<app::TEIF*>(f) != nullptr) return "TEIF";
  if (dynamic_cast<app::TTRForm1*>(f) != nullptr) return "TTRForm1";
  if (dynamic_cast<app::TDepurar1*>(f) != nullptr) return "TDepurar1";
  if (dynamic_cast<app::TDataModuleFuegoF1*>(f) != nullptr) return "TDataModuleFuegoF1";
  if (dynamic_cast<app::TAcercaDe1*>(f) != nullptr) return "TAcercaDe1";
  if (dynamic_cast<app::TDMGolt1*>(f) != nullptr) return "TDMGolt1";
  if (dynamic_cast<app::TCreditos1F*>(f) != nullptr) return "TCreditos1F";
  if (dynamic_cast<app::TRegistroEdiciones1*>(f) != nullptr) return "TRegistroEdiciones1";
  return "?";
}

TEST(ListaCreacion, FilasEnOrdenConSusModulosDeDatosYDoblesCreaciones) {
  const auto& lista = app::lista_creacion();
  ASSERT_EQ(lista.size(), 107u);
  std::map<std::string, std::vector<int>> filas_por_clase;
  std::set<int> modulos;
  for (std::size_t i = 0; i < lista.size(); ++i) {
    const auto& f = lista[i];
    EXPECT_EQ(f.posicion, static_cast<int>(i) + 1);
    filas_por_clase[std::string(f.clase)].push_back(f.posicion);
    if (f.tipo == app::TipoFila::ModuloDatos) modulos.insert(f.posicion);
    // The variable is the class without its leading "T".
    const std::string_view sin_t = f.clase.front() == 'T' ? f.clase.substr(1) : f.clase;
    EXPECT_EQ(f.variable, sin_t) << f.clase;
  }
  EXPECT_EQ(modulos, (std::set<int>{91, 95, 96, 97, 100, 105}));
  const std::map<std::string, std::vector<int>> dobles{{"TQVpZEVU9Form9", {22, 80}},
                                                       {"TFichaGeneralDIdOD", {27, 85}},
                                                       {"TFichaResultadosVasmo", {53, 76}},
                                                       {"TForm5", {75, 78}}};
  for (const auto& [clase, filas] : filas_por_clase) {
    auto d = dobles.find(clase);
    if (d != dobles.end())
      EXPECT_EQ(filas, d->second) << clase;
    else
      EXPECT_EQ(filas.size(), 1u) << clase;
  }
  EXPECT_EQ(filas_por_clase.size(), 103u);
  EXPECT_EQ(lista[0].clase, "TGOLTF1");
  EXPECT_TRUE(lista[0].construida());
  EXPECT_EQ(lista[4].clase, "RURuRarevaviDada");
  EXPECT_EQ(lista[38].variable, "form_dxf_properties");
  EXPECT_EQ(lista[106].clase, "TRegistroEdiciones1");
}

TEST_F(Arranque, CreaLas107FilasEnOrdenOcultasConElTituloYLaVentanaPrincipal) {
  EXPECT_EQ(app::instancia("GOLTF1"), nullptr);
  app::arranca_programa();
  ui::Aplicacion& aplicacion = ui::Application();
  EXPECT_EQ(aplicacion.Title, "GOLT beta V.1.0.0.5");

  const auto& creadas = app::instancias_creadas();
  ASSERT_EQ(creadas.size(), 107u);
  // The application holds them in the same order, then the shared results window, and no other.
  std::vector<ui::Form*> esperadas = creadas;
  ASSERT_NE(PantallaRUd, nullptr);
  esperadas.push_back(PantallaRUd);
  EXPECT_EQ(aplicacion.formularios(), esperadas);
  const auto& lista = app::lista_creacion();
  for (std::size_t i = 0; i < creadas.size(); ++i) {
    ui::Form* f = creadas[i];
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(clase_de(f), lista[i].clase) << "fila " << i + 1;
    EXPECT_EQ(f->Name, lista[i].variable) << "fila " << i + 1;
    EXPECT_FALSE(f->Visible) << "fila " << i + 1;
    const bool es_modulo = dynamic_cast<ui::ModuloDatos*>(f) != nullptr;
    EXPECT_EQ(es_modulo, lista[i].tipo == app::TipoFila::ModuloDatos) << "fila " << i + 1;
  }

  // The first window is the main form, though 106 more were created after it.
  ASSERT_NE(app::GOLTF1, nullptr);
  EXPECT_EQ(aplicacion.MainForm(), app::GOLTF1);
  EXPECT_EQ(app::instancia("GOLTF1"), app::GOLTF1);
  EXPECT_EQ(app::instancia("goltf1"), app::GOLTF1);
  EXPECT_EQ(app::instancia("DMGolt1"), creadas[99]);
  EXPECT_EQ(app::instancia("TGOLTF1"), nullptr);
  EXPECT_EQ(app::instancia(""), nullptr);
}

TEST_F(Arranque, LasClasesCreadasDosVecesGuardanLaSegundaInstanciaYLaPrimeraSigueViva) {
  app::arranca_programa();
  const auto& creadas = app::instancias_creadas();
  const auto& todas = ui::Application().formularios();
  struct Caso {
    const char* variable;
    int primera, segunda;
  };
  for (const Caso& c : {Caso{"FichaResultadosVasmo", 53, 76}, Caso{"Form5", 75, 78},
                        Caso{"QVpZEVU9Form9", 22, 80}, Caso{"FichaGeneralDIdOD", 27, 85}}) {
    ui::Form* primera = creadas[c.primera - 1];
    ui::Form* segunda = creadas[c.segunda - 1];
    EXPECT_NE(primera, segunda) << c.variable;
    EXPECT_EQ(app::instancia(c.variable), segunda) << c.variable;
    EXPECT_NE(std::find(todas.begin(), todas.end(), primera), todas.end()) << c.variable;
    EXPECT_EQ(primera->Name, c.variable);
  }
}

TEST_F(Arranque, ElBucleDeMensajesMuestraSoloLaVentanaPrincipalMaximizada) {
  app::arranca_programa();
  ui::Application().Run();  // without a screen the loop returns at once
  for (ui::Form* f : app::instancias_creadas()) EXPECT_EQ(f->Visible, f == app::GOLTF1) << f->Name;
  EXPECT_EQ(app::GOLTF1->WindowState, ui::EstadoVentana::wsMaximized);
}

TEST_F(Arranque, ReiniciarOlvidaLasVariables) {
  app::arranca_programa();
  ui::Application().destruye_todo();
  app::reinicia_arranque();
  EXPECT_EQ(app::GOLTF1, nullptr);
  EXPECT_EQ(app::instancia("GOLTF1"), nullptr);
  EXPECT_TRUE(app::instancias_creadas().empty());
}

TEST_F(Arranque, ElEditorAbreElArchivoQueSigueASuNombreEnLaLineaDeOrdenes) {
  const std::filesystem::path archivo = raiz / "editor.txt";
  prueba_app::escribe(archivo, "primera\r\nsegunda\r\n");
  app::arranca_programa();
  // Only a program that opens files takes a name after its own.
  EXPECT_NE(app::interpreta_argumentos({"calibrar", archivo.string()}).error.find("sobran"),
            std::string::npos);
  EXPECT_TRUE(report::ArchivoLineaOrdenes.empty());
  const app::PeticionPrograma p = app::interpreta_argumentos({"editor", archivo.string()});
  ASSERT_TRUE(p.error.empty()) << p.error;
  ui::Form* ventana = app::ventana_programa(p.programa);
  ASSERT_EQ(ventana, report::MainForm);
  ventana->Show();
  EXPECT_EQ(report::MainForm->Editor->Lines(), (std::vector<std::string>{"primera", "segunda"}));
  EXPECT_EQ(report::MainForm->FFileName, archivo.string());
  EXPECT_TRUE(report::ArchivoLineaOrdenes.empty());
}

TEST_F(Arranque, LasZapatasSeAbrenEnModoZapatasConSuDisposicion) {
  app::arranca_programa();
  const app::PeticionPrograma p = app::interpreta_argumentos({"zapatas"});
  ASSERT_TRUE(p.error.empty()) << p.error;
  ui::Form* ventana = app::ventana_programa(p.programa);
  ASSERT_NE(tools::QVCimF, nullptr);
  ASSERT_EQ(ventana, tools::QVCimF);
  EXPECT_TRUE(tools::QVCimF->ModoZapatas);
  EXPECT_FALSE(tools::QVCimF->ModoLote);
  ventana->Show();
  EXPECT_EQ(tools::QVCimF->WindowState, ui::EstadoVentana::wsMaximized);
  EXPECT_EQ(tools::QVCimF->PageControl1->ActivePage(), tools::QVCimF->InspArchDat);
  EXPECT_FALSE(tools::QVCimF->SpeedButton1->Visible);
  EXPECT_EQ(tools::QVCimF->TensionesELS->Cells(16, 1), "(17)");
}

// Built classes whose creation fails: in the creation handler, and in the constructor.
class VentanaQueFallaAlCrear : public ui::Form {
 public:
  VentanaQueFallaAlCrear() {
    OnCreate = [] { throw ErrorPeticion("Fallo al crear"); };
  }
};
class VentanaSinConstruir : public ui::Form {
 public:
  VentanaSinConstruir() { throw ErrorPeticion("Fallo al construir"); }
};
VentanaQueFallaAlCrear* VentanaQueFalla1 = nullptr;
VentanaSinConstruir* VentanaSinConstruir1 = nullptr;

TEST_F(Arranque, UnaCreacionQueFallaAvisaYElArranqueSigue) {
  AvisosRegistrados avisos;
  instala_servicio_avisos(&avisos);
  ui::Form* creada = nullptr;
  EXPECT_NO_THROW((creada = app::crea_en_variable<VentanaQueFallaAlCrear, VentanaQueFalla1>()));
  // The handler's failure ends with its message; the window exists and is the variable's.
  ASSERT_NE(creada, nullptr);
  EXPECT_EQ(creada, VentanaQueFalla1);
  EXPECT_EQ(ui::Application().MainForm(), creada);

  EXPECT_EQ((app::crea_en_variable<VentanaSinConstruir, VentanaSinConstruir1>()), nullptr);
  EXPECT_EQ(VentanaSinConstruir1, nullptr);
  EXPECT_EQ(ui::Application().formularios().size(), 1u);
  instala_servicio_avisos(nullptr);
  EXPECT_EQ(avisos.textos(), (std::vector<std::string>{"Fallo al crear", "Fallo al construir"}));
  app::olvida_variable<VentanaQueFallaAlCrear, VentanaQueFalla1>();
  EXPECT_EQ(VentanaQueFalla1, nullptr);
}

}  // namespace
