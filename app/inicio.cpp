#include "app/inicio.hpp"

#include "bridges/beam/mensajes_calculo.hpp"
#include "bridges/beam/modulo_puente_vigas.hpp"
#include "bridges/beam/ventana_puente_vigas.hpp"
#include "bridges/beam/ventana_replanteo.hpp"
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
#include "common/texto.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "cracks/ventana_fisuras.hpp"
#include "drawings/abutments/dxf_estribos.hpp"
#include "drawings/culverts/crea_murotipo.hpp"
#include "drawings/culverts/paso_inferior.hpp"
#include "drawings/decks/armadura_planta_programa_tablero.hpp"
#include "drawings/decks/armadura_programa_tablero.hpp"
#include "drawings/decks/despiece_programa_tablero.hpp"
#include "drawings/decks/geometria_programa_tablero.hpp"
#include "drawings/decks/pretensado_programa_tablero.hpp"
#include "drawings/piers/armadura_pilas.hpp"
#include "drawings/piers/geometria_pilas.hpp"
#include "drawings/abutments/ventanas/archivos_estribos_ventana.hpp"
#include "drawings/abutments/ventanas/datos_estribos_ventana.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/ventanas/dibujo_xy_ventana.hpp"
#include "drawings/shell/ventanas/directorios_ventana.hpp"
#include "drawings/shell/ventanas/menu_planos_ventana.hpp"
#include "drawings/shell/ventanas/propiedades_dxf_ventana.hpp"
#include "drawings/shell/ventanas/seccion_superficie_ventana.hpp"
#include "drawings/shell/ventanas/traductor_cdl_ventana.hpp"
#include "drawings/side_walls/crea_muros.hpp"
#include "drawings/side_walls/ventanas/archivos_dxf_muros_ventana.hpp"
#include "drawings/side_walls/ventanas/ayuda_muros_ventana.hpp"
#include "frame/ventanas/matnl_form.hpp"
#include "frame/ventanas/resultados_nl_f.hpp"
#include "frame/ventanas/sistema_ecuaciones_f.hpp"
#include "frame/ventanas/vasmo_envol.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/arranque_golt.hpp"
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
#include "handbook/ventanas/secciones/pagina_secs_param.hpp"
#include "handbook/ventanas/secciones/secciones_golt.hpp"
#include "handbook/ventanas/ventanas_ayuda.hpp"
#include "joints/modulo_uniones.hpp"
#include "report/calibracion.hpp"
#include "report/editor_texto.hpp"
#include "report/gestor_memorias.hpp"
#include "report/visores_resultados.hpp"
#include "section/ventanas/analisis_seccion_f.hpp"
#include "section/ventanas/ventana_iz_zeb.hpp"
#include "tools/ventana_acortamiento_pilares.hpp"
#include "tools/ventana_estructuras_integrales.hpp"
#include "tools/ventana_graficos_rud.hpp"
#include "tools/ventana_inestabilidad.hpp"
#include "tools/ventana_plano_deformacion.hpp"
#include "tools/ventana_puente_pabellon.hpp"
#include "tools/ventana_riostras.hpp"
#include "tools/ventana_zapatas.hpp"
#include "ui/aplicacion.hpp"
#include "vasmo/ventanas/contraflechas_vasmo.hpp"
#include "vasmo/ventanas/ficha_resultados_vasmo.hpp"
#include "vasmo/ventanas/historias_desplazamientos_vasmo.hpp"
#include "vasmo/ventanas/historias_tensiones_vasmo.hpp"
#include "vasmo/ventanas/tensiones_parte_vasmo.hpp"
#include "vasmo/ventanas/vasmo_form1.hpp"
#include "walls/ventana_muros.hpp"

namespace app {

namespace {

constexpr TipoFila V = TipoFila::Ventana;
constexpr TipoFila M = TipoFila::ModuloDatos;

// Rows 22, 27, 53 and 75 are created a second time (rows 80, 85, 76 and 78) into the same variable,
// which then holds the second instance; the first one lives on, hidden, until the end.
constexpr ListaCreacion LISTA{{
    fila_construida<TGOLTF1, GOLTF1>(1, "TGOLTF1", "GOLTF1", V),
    fila_construida<TGOLTProjectDialog1, GOLTProjectDialog1>(2, "TGOLTProjectDialog1",
                                                             "GOLTProjectDialog1", V),
    fila_construida<tools::TPtePabellonF, tools::PtePabellonF>(3, "TPtePabellonF", "PtePabellonF",
                                                               V),
    fila_pendiente(4, "TPantallaResTipo", "PantallaResTipo", V),
    fila_construida<class section_ventanas::RURuRarevaviDada, section_ventanas::RURuRarevaviDada>(
        5, "RURuRarevaviDada", "RURuRarevaviDada", V),
    fila_construida<tools::TPlanoDefF, tools::PlanoDefF>(6, "TPlanoDefF", "PlanoDefF", V),
    fila_construida<frame_ventanas::TSistEcLinF, frame_ventanas::SistEcLinF>(7, "TSistEcLinF",
                                                                             "SistEcLinF", V),
    fila_construida<report::TResultadosRUdC, report::ResultadosRUdC>(8, "TResultadosRUdC",
                                                                     "ResultadosRUdC", V),
    fila_construida<report::TResultadosDEz0, report::ResultadosDEz0>(9, "TResultadosDEz0",
                                                                     "ResultadosDEz0", V),
    fila_construida<report::TResultadosDEz0Vigas, report::ResultadosDEz0Vigas>(
        10, "TResultadosDEz0Vigas", "ResultadosDEz0Vigas", V),
    fila_construida<report::TResRUdC, report::ResRUdC>(11, "TResRUdC", "ResRUdC", V),
    fila_construida<bridges::composite::TResRUd2, bridges::composite::ResRUd2>(12, "TResRUd2",
                                                                             "ResRUd2", V),
    fila_construida<bridges::composite::TFasePCQVp2F, bridges::composite::FasePCQVp2F>(
        13, "TFasePCQVp2F", "FasePCQVp2F", V),
    fila_construida<report::TResultadpsNumRUd2F, report::ResultadpsNumRUd2F>(
        14, "TResultadpsNumRUd2F", "ResultadpsNumRUd2F", V),
    fila_construida<report::TCalibrarForm, report::CalibrarForm>(15, "TCalibrarForm",
                                                                 "CalibrarForm", V),
    fila_construida<report::TQVpValidacion, report::QVpValidacion>(16, "TQVpValidacion",
                                                                   "QVpValidacion", V),
    fila_construida<bridges::composite::TQVpZEVU1Form1, bridges::composite::QVpZEVU1Form1>(
        17, "TQVpZEVU1Form1", "QVpZEVU1Form1", V),
    fila_construida<bridges::composite::TQVpZEVUForm3, bridges::composite::QVpZEVUForm3>(
        18, "TQVpZEVUForm3", "QVpZEVUForm3", V),
    fila_construida<bridges::composite::TQVpZEVUForm6, bridges::composite::QVpZEVUForm6>(
        19, "TQVpZEVUForm6", "QVpZEVUForm6", V),
    fila_construida<bridges::composite::TQVpZEVU2Res, bridges::composite::QVpZEVU2Res>(
        20, "TQVpZEVU2Res", "QVpZEVU2Res", V),
    fila_construida<bridges::composite::TQVpZEVU8Form8, bridges::composite::QVpZEVU8Form8>(
        21, "TQVpZEVU8Form8", "QVpZEVU8Form8", V),
    fila_construida<bridges::composite::TQVpZEVU9Form9, bridges::composite::QVpZEVU9Form9>(
        22, "TQVpZEVU9Form9", "QVpZEVU9Form9", V),
    fila_construida<bridges::composite::TQVpZEVU10Form10, bridges::composite::QVpZEVU10Form10>(
        23, "TQVpZEVU10Form10", "QVpZEVU10Form10", V),
    fila_construida<bridges::composite::TQVpZEVU11Form11, bridges::composite::QVpZEVU11Form11>(
        24, "TQVpZEVU11Form11", "QVpZEVU11Form11", V),
    fila_construida<bridges::composite::TQVpZEVU4Form4, bridges::composite::QVpZEVU4Form4>(
        25, "TQVpZEVU4Form4", "QVpZEVU4Form4", V),
    fila_construida<bridges::composite::TQVpZEVU5Form5, bridges::composite::QVpZEVU5Form5>(
        26, "TQVpZEVU5Form5", "QVpZEVU5Form5", V),
    fila_construida<bridges::twin_girder::TFichaGeneralDIdOD,
                    bridges::twin_girder::FichaGeneralDIdOD>(27, "TFichaGeneralDIdOD",
                                                             "FichaGeneralDIdOD", V),
    fila_construida<bridges::twin_girder::TFichaPreproceso, bridges::twin_girder::FichaPreproceso>(
        28, "TFichaPreproceso", "FichaPreproceso", V),
    fila_construida<bridges::twin_girder::TFichaELU, bridges::twin_girder::FichaELU>(
        29, "TFichaELU", "FichaELU", V),
    fila_construida<bridges::twin_girder::TFichaResultados, bridges::twin_girder::FichaResultados>(
        30, "TFichaResultados", "FichaResultados", V),
    fila_construida<bridges::twin_girder::TFichaELS, bridges::twin_girder::FichaELS>(
        31, "TFichaELS", "FichaELS", V),
    fila_construida<bridges::twin_girder::TElegirSec, bridges::twin_girder::ElegirSec>(
        32, "TElegirSec", "ElegirSec", V),
    fila_construida<TFormMenu, FormMenu>(33, "TFormMenu", "FormMenu", V),
    fila_construida<TQVpdForm2, QVpdForm2>(34, "TQVpdForm2", "QVpdForm2", V),
    fila_construida<TQVpdForm3, QVpdForm3>(35, "TQVpdForm3", "QVpdForm3", V),
    fila_pendiente(36, "TQVpdForm6", "QVpdForm6", V),
    fila_pendiente(37, "TQVpdForm4", "QVpdForm4", V),
    fila_construida<TQVpdForm7, QVpdForm7>(38, "TQVpdForm7", "QVpdForm7", V),
    fila_construida<Tform_dxf_properties, form_dxf_properties>(39, "Tform_dxf_properties",
                                                               "form_dxf_properties", V),
    fila_construida<Tform_secc_bmp, form_secc_bmp>(40, "Tform_secc_bmp", "form_secc_bmp", V),
    fila_construida<report::TMainForm, report::MainForm>(41, "TMainForm", "MainForm", V),
    fila_construida<report::TAboutBox, report::AboutBox>(42, "TAboutBox", "AboutBox", V),
    fila_construida<TFormMuro, FormMuro>(43, "TFormMuro", "FormMuro", V),
    fila_construida<TIntroForm1, IntroForm1>(44, "TIntroForm1", "IntroForm1", V),
    fila_construida<TCDLToDXFForm1, CDLToDXFForm1>(45, "TCDLToDXFForm1", "CDLToDXFForm1", V),
    fila_construida<TCDLToDXFForm2, CDLToDXFForm2>(46, "TCDLToDXFForm2", "CDLToDXFForm2", V),
    fila_construida<tools::TQVpRiostrasForm1, tools::QVpRiostrasForm1>(47, "TQVpRiostrasForm1",
                                                                       "QVpRiostrasForm1", V),
    fila_construida<bridges::composite::TFormSumaKM2, bridges::composite::FormSumaKM2>(
        48, "TFormSumaKM2", "FormSumaKM2", V),
    fila_construida<vasmo_ventanas::TVasmoForm8, vasmo_ventanas::VasmoForm8>(49, "TVasmoForm8",
                                                                             "VasmoForm8", V),
    fila_construida<vasmo_ventanas::TVasmoForm4, vasmo_ventanas::VasmoForm4>(50, "TVasmoForm4",
                                                                             "VasmoForm4", V),
    fila_construida<vasmo_ventanas::TVasmoForm9, vasmo_ventanas::VasmoForm9>(51, "TVasmoForm9",
                                                                             "VasmoForm9", V),
    fila_construida<vasmo_ventanas::TVasmoForm3, vasmo_ventanas::VasmoForm3>(52, "TVasmoForm3",
                                                                             "VasmoForm3", V),
    fila_construida<vasmo_ventanas::TFichaResultadosVasmo, vasmo_ventanas::FichaResultadosVasmo>(
        53, "TFichaResultadosVasmo", "FichaResultadosVasmo", V),
    fila_construida<vasmo_ventanas::TVasmoForm1, vasmo_ventanas::VasmoForm1>(54, "TVasmoForm1",
                                                                             "VasmoForm1", V),
    fila_construida<vasmo_ventanas::TVasmoForm6, vasmo_ventanas::VasmoForm6>(55, "TVasmoForm6",
                                                                             "VasmoForm6", V),
    fila_construida<tools::TQVpGraficosF, tools::QVpGraficosF>(56, "TQVpGraficosF", "QVpGraficosF",
                                                               V),
    fila_construida<TQVpDibujaXYF, QVpDibujaXYF>(57, "TQVpDibujaXYF", "QVpDibujaXYF", V),
    fila_construida<report::TGestorDeMemorias, report::GestorDeMemorias>(58, "TGestorDeMemorias",
                                                                         "GestorDeMemorias", V),
    fila_construida<vasmo_ventanas::TVasmoForm7, vasmo_ventanas::VasmoForm7>(59, "TVasmoForm7",
                                                                             "VasmoForm7", V),
    fila_construida<frame_ventanas::TVasmoEnvol, frame_ventanas::VasmoEnvol>(60, "TVasmoEnvol",
                                                                             "VasmoEnvol", V),
    fila_construida<frame_ventanas::TConvergenciaMatF, frame_ventanas::ConvergenciaMatF>(
        61, "TConvergenciaMatF", "ConvergenciaMatF", V),
    fila_construida<cracks::TDBFDataSelect, cracks::DBFDataSelect>(62, "TDBFDataSelect",
                                                                   "DBFDataSelect", V),
    fila_pendiente(63, "TSeleccionaSecF", "SeleccionaSecF", V),
    fila_construida<bridges::beam::TQVp0RepUTLF, bridges::beam::QVp0RepUTLF>(64, "TQVp0RepUTLF",
                                                                             "QVp0RepUTLF", V),
    fila_construida<vasmo_ventanas::TVasmoCTFf, vasmo_ventanas::VasmoCTFf>(65, "TVasmoCTFf",
                                                                           "VasmoCTFf", V),
    fila_construida<frame_ventanas::TDeformacionesF, frame_ventanas::DeformacionesF>(
        66, "TDeformacionesF", "DeformacionesF", V),
    fila_construida<cracks::TAboutF, cracks::AboutF>(67, "TAboutF", "AboutF", V),
    fila_construida<TSupCurvVar, SupCurvVar>(68, "TSupCurvVar", "SupCurvVar", V),
    fila_construida<TVerSeccion, VerSeccion>(69, "TVerSeccion", "VerSeccion", V),
    fila_construida<tools::TEstrIntF, tools::EstrIntF>(70, "TEstrIntF", "EstrIntF", V),
    fila_pendiente(71, "TGraficoXYF", "GraficoXYF", V),
    fila_construida<tools::TInestabilidadF, tools::InestabilidadF>(72, "TInestabilidadF",
                                                                   "InestabilidadF", V),
    fila_construida<section_ventanas::TAnalisisSecF, section_ventanas::AnalisisSecF>(
        73, "TAnalisisSecF", "AnalisisSecF", V),
    fila_construida<tools::TQVCimF, tools::QVCimF>(74, "TQVCimF", "QVCimF", V),
    fila_construida<vasmo_ventanas::TForm5, vasmo_ventanas::Form5>(75, "TForm5", "Form5", V),
    fila_construida<vasmo_ventanas::TFichaResultadosVasmo, vasmo_ventanas::FichaResultadosVasmo>(
        76, "TFichaResultadosVasmo", "FichaResultadosVasmo", V),
    fila_construida<vasmo_ventanas::TVasmoForm5, vasmo_ventanas::VasmoForm5>(77, "TVasmoForm5",
                                                                             "VasmoForm5", V),
    fila_construida<vasmo_ventanas::TForm5, vasmo_ventanas::Form5>(78, "TForm5", "Form5", V),
    fila_construida<tools::TTorreAcortPilares1, tools::TorreAcortPilares1>(
        79, "TTorreAcortPilares1", "TorreAcortPilares1", V),
    fila_construida<bridges::composite::TQVpZEVU9Form9, bridges::composite::QVpZEVU9Form9>(
        80, "TQVpZEVU9Form9", "QVpZEVU9Form9", V),
    fila_construida<TConfigF, ConfigF>(81, "TConfigF", "ConfigF", V),
    fila_construida<TResistenciaMaterial, ResistenciaMaterial>(82, "TResistenciaMaterial",
                                                               "ResistenciaMaterial", V),
    fila_construida<vasmo_ventanas::TVasmoResTensHormF1, vasmo_ventanas::VasmoResTensHormF1>(
        83, "TVasmoResTensHormF1", "VasmoResTensHormF1", V),
    fila_construida<frame_ventanas::TMatNLDesplNudo1, frame_ventanas::MatNLDesplNudo1>(
        84, "TMatNLDesplNudo1", "MatNLDesplNudo1", V),
    fila_construida<bridges::twin_girder::TFichaGeneralDIdOD,
                    bridges::twin_girder::FichaGeneralDIdOD>(85, "TFichaGeneralDIdOD",
                                                             "FichaGeneralDIdOD", V),
    fila_pendiente(86, "TForm1", "Form1", V),
    fila_construida<walls::TQVpMurosForm1, walls::QVpMurosForm1>(87, "TQVpMurosForm1",
                                                                 "QVpMurosForm1", V),
    fila_construida<walls::TQVpMurosForm2, walls::QVpMurosForm2>(88, "TQVpMurosForm2",
                                                                 "QVpMurosForm2", V),
    fila_construida<TTRForm1, TRForm1>(89, "TTRForm1", "TRForm1", V),
    fila_construida<TInputAcerosF1, InputAcerosF1>(90, "TInputAcerosF1", "InputAcerosF1", V),
    fila_construida<TDataModule1, DataModule1>(91, "TDataModule1", "DataModule1", M),
    fila_construida<bridges::beam::TDUdUveasF, bridges::beam::DUdUveasF>(92, "TDUdUveasF",
                                                                         "DUdUveasF", V),
    fila_construida<TEIF, EIF>(93, "TEIF", "EIF", V),
    fila_construida<frame_ventanas::TMatNLForm1, frame_ventanas::MatNLForm1>(94, "TMatNLForm1",
                                                                             "MatNLForm1", V),
    fila_construida<joints::TMiDM1, joints::MiDM1>(95, "TMiDM1", "MiDM1", M),
    fila_construida<TDataModuleFuegoF1, DataModuleFuegoF1>(96, "TDataModuleFuegoF1",
                                                           "DataModuleFuegoF1", M),
    fila_construida<bridges::beam::TDUdUveDataModule1, bridges::beam::DUdUveDataModule1>(
        97, "TDUdUveDataModule1", "DUdUveDataModule1", M),
    fila_construida<bridges::beam::TMensajes1, bridges::beam::Mensajes1>(98, "TMensajes1",
                                                                         "Mensajes1", V),
    fila_construida<TAcercaDe1, AcercaDe1>(99, "TAcercaDe1", "AcercaDe1", V),
    fila_construida<TDMGolt1, DMGolt1>(100, "TDMGolt1", "DMGolt1", M),
    fila_construida<TCreditos1F, Creditos1F>(101, "TCreditos1F", "Creditos1F", V),
    fila_construida<TDepurar1, Depurar1>(102, "TDepurar1", "Depurar1", V),
    fila_pendiente(103, "TImageGrande1", "ImageGrande1", V),
    fila_pendiente(104, "TRepPasoInferior1", "RepPasoInferior1", V),
    fila_pendiente(105, "TDataModuleCajF1", "DataModuleCajF1", M),
    fila_pendiente(106, "TFuncionalidades1", "Funcionalidades1", V),
    fila_construida<TRegistroEdiciones1, RegistroEdiciones1>(107, "TRegistroEdiciones1",
                                                             "RegistroEdiciones1", V),
}};

std::vector<ui::Form*> creadas;

template <class T>
ui::Form* crea_sustituto(const FilaCreacion& fila) {
  T* p = nullptr;
  ui::Application().CreateForm(p);
  p->Name = std::string(fila.variable);
  p->Clase = std::string(fila.clase);
  return p;
}

}  // namespace

const ListaCreacion& lista_creacion() { return LISTA; }

int filas_construidas() {
  int n = 0;
  for (const FilaCreacion& f : LISTA)
    if (f.construida()) ++n;
  return n;
}

void arranca_programa() {
  ui::Aplicacion& aplicacion = ui::Application();
  aplicacion.Title = std::string(TITULO_APLICACION);
  // The drawing programs built so far join the drawing suite's menu.
  instala_programa_estribos();
  instala_programa_muros();
  instala_programa_murotipo();
  instala_programa_paso_inferior();
  instala_programa_geometria_pilas();
  instala_programa_geometria_tablero();
  instala_programa_pretensado_tablero();
  instala_programa_armadura_tablero();
  instala_programa_armadura_planta_tablero();
  instala_programa_despiece_tablero();
  instala_programa_armadura_pilas();
  creadas.clear();
  creadas.reserve(LISTA.size());
  for (const FilaCreacion& fila : LISTA) {
    ui::Form* f = nullptr;
    if (fila.construida())
      f = fila.fabrica();
    else if (fila.tipo == TipoFila::ModuloDatos)
      f = crea_sustituto<ModuloDatosPendiente>(fila);
    else
      f = crea_sustituto<VentanaPendiente>(fila);
    creadas.push_back(f);
  }
  // The shared results window of the calculation programs stands outside the list: one instance
  // for the whole program, created with the others.
  aplicacion.CreateForm(PantallaRUd);
}

ui::Form* instancia(std::string_view variable) {
  // The last row that names the variable is the one it refers to.
  for (std::size_t i = creadas.size(); i-- > 0;)
    if (iguales_sin_mayusculas(LISTA[i].variable, variable)) return creadas[i];
  return nullptr;
}

const std::vector<ui::Form*>& instancias_creadas() { return creadas; }

void reinicia_arranque() {
  for (const FilaCreacion& f : LISTA)
    if (f.olvida != nullptr) f.olvida();
  creadas.clear();
  PantallaRUd = nullptr;
  // The handbook's state lives with its windows: a new start finds it as the first did.
  reinicia_estado_golt();
  reinicia_arranque_golt();
  reinicia_pagina_secs_param();
  reinicia_secciones_golt();
  reinicia_ajustes_dxf();
  NombreProyecto.clear();
  CarpetaProyectoActual.clear();
  TituloProyecto.clear();
  ProyectoAbierto = 0;
  EtiquetaProyecto = "Proyecto:";
  EtiquetaArchivo = "Archivo: ";
  MensajesUniones.Clear();
}

}  // namespace app
