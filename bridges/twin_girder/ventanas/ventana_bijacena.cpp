#include "bridges/twin_girder/ventanas/ventana_bijacena.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>

#include "bridges/twin_girder/adaptacion_pilas_bj.hpp"
#include "bridges/twin_girder/conversion_rtf_bj.hpp"
#include "bridges/twin_girder/datos_prueba_carga_bj.hpp"
#include "bridges/twin_girder/medicion_acero_bj.hpp"
#include "bridges/twin_girder/prueba_carga_bj.hpp"
#include "bridges/twin_girder/ventanas/ejecucion_bj.hpp"
#include "bridges/twin_girder/ventanas/fichas_bj.hpp"
#include "bridges/twin_girder/ventanas/preproceso_bijacena.hpp"
#include "bridges/twin_girder/ventanas/resultados_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_els_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_elu_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/cpa_generales.hpp"
#include "common/lstcondp.hpp"
#include "common/proceso.hpp"
#include "common/ruta.hpp"
#include "ui/servicios.hpp"

namespace bridges::twin_girder {

TFichaGeneralDIdOD* FichaGeneralDIdOD = nullptr;
std::string ArchivoAyuda;

const std::vector<std::string> kRegistroEdicionesBJ = {
    "ED 1.00",
    "Versión para implantación.",
    "",
    "ED 1.01",
    "Se corrige la adaptación de VIv3 para desplazamientos.",
    "Se corrige la adaptación de VIv3 para estribos (My=0).",
    "Se permite que OPC tenga \\ al final o no.",
    "",
    "ED 1.02",
    "Se corrige el modelo de proceso constructivo cuando existen varias fases del metal.",
    "",
    "ED 1.03",
    "Se implementa el cálculo de la prueba de carga.",
    "",
};

namespace {

// The folder without the empty last part after `separador`, its fields joined with "\".
std::string quita_parte_vacia(const std::string& carpeta, char separador) {
  int n = 0;
  TCampos campos;
  separa_campos(carpeta, separador, n, campos);
  if (n < 2 || !campos[n].empty()) return carpeta;
  std::string r = campos[1];
  for (int i = 2; i <= n - 1; ++i) r += "\\" + campos[i];
  return r;
}

}  // namespace

std::string normaliza_carpeta_kalmor_bj(const std::string& carpeta) {
  return quita_parte_vacia(quita_parte_vacia(carpeta, '/'), '\\');
}

void relee_opciones_obra_bj() {
  // The trace of the program's own steps is kept only when asked for.
  const bool traza = depuracion_pedida();
  if (traza) {
    TArchivoTexto log;
    crea_archivo(log, CarpetaProyecto + "ZIR.LOG");
    if (log.abierto()) {
      log.escribe_linea(kCabeceraLogBJ);
      log.escribe_linea();
      log.cierra();
    }
  }
  lee_opciones_cpa(ArchivoDatos, ArchivoCpa, CarpetaKalmor, CpaImbricado, true);
  CarpetaKalmor = normaliza_carpeta_kalmor_bj(CarpetaKalmor);
  CarpetaTrabajoKalmor = CarpetaKalmor;
  ArchivoCpaZir = ArchivoCpa;
  // From here on the shared readers trace their openings and header searches to "ZIR.LOG".
  TrazaZir = traza;
}

void abre_obra_bj(const std::string& archivo) {
  ArchivoDatos = archivo;
  std::string nombre, carpeta;
  separa_ruta_archivo(archivo, nombre, carpeta);
  int n = 0;
  TCampos campos;
  separa_campos(nombre, '.', n, campos);
  BaseObra = carpeta + (n > 0 ? campos[1] : std::string());
  CarpetaProyecto = carpeta;
  // Names without a folder in the job ("**OPC") are the job folder's, as after the open dialog.
  if (!CarpetaProyecto.empty()) fija_carpeta_actual(CarpetaProyecto);
  separa_campos(BaseObra, '\\', n, campos);
  NombreObra = n > 0 ? campos[n] : std::string();
  TituloObra = NombreObra;
  CarpetaListado = CarpetaProyecto;
  // This program gives its listings no title: one left by another program would change the
  // number of head lines the readers of its tables skip.
  TituloProyecto.clear();
  relee_opciones_obra_bj();
}

std::string pagina_ayuda_bj() { return CarpetaPrograma + "\\" + kPaginaAyudaBJ; }

namespace {

// The job named on the command line, waiting for the main window.
std::string ObraOrdenBJ;

// The commands of this window that run as every command of the program (ejecucion_bj.hpp).
constexpr const char* kOrdenVIv3BJ = "Posproceso VIv3";
constexpr const char* kOrdenAccionesPdcBJ = "Generador de acciones de PDC";
constexpr const char* kOrdenCalculoPdcBJ = "Cálculo de PDC";
constexpr const char* kCamionPdcBJ = "**CAMION_TIPO_PDC";
constexpr const char* kPruebasPdcBJ = "**PRUEBA_DE_CARGA";

// Whether the job data file holds a line that is the header (as the load-test readers find it).
bool obra_tiene_bloque_bj(const std::string& cabecera) {
  TArchivoTexto f;
  f.asigna(ArchivoDatos);
  if (!f.abre_lectura()) {
    resultado_es();
    return false;
  }
  bool encontrado = false;
  cabecera_opcional(cabecera, f, encontrado);
  f.cierra();
  return encontrado;
}

// The load test's blocks of the job: one missing ends the request with one message naming the
// job file and what the block holds.
void exige_bloques_pdc_bj(const std::string& orden) {
  const struct {
    const char* cabecera;
    const char* contenido;
  } bloques[] = {
      {kCamionPdcBJ,
       "el camión de la prueba: número de ejes, sus pesos y separaciones, y sus dimensiones"},
      {kPruebasPdcBJ,
       "las pruebas: su número y, para cada una, su nombre y las posiciones de los camiones"}};
  for (const auto& b : bloques) {
    if (obra_tiene_bloque_bj(b.cabecera)) continue;
    muestra_mensaje(orden + ": la obra " + ruta_pantalla(ArchivoDatos) + " no tiene el bloque " +
                    b.cabecera + " (" + b.contenido + ").");
    detiene_programa(std::string("falta el bloque ") + b.cabecera);
  }
}

// The texts of the frame program the pier tables are made from.
std::vector<ArchivoNecesarioBJ> necesarios_viv3_bj() {
  std::vector<ArchivoNecesarioBJ> r;
  for (const char* c : {"Nx_", "Vy_", "Vz_", "My_", "Mz_"})
    r.push_back({salida_kalmor_bj(std::string(c) + "ELU.txt"), kEscribeKalmorBJ});
  for (const char* c : {"Nx_", "Vy_", "Vz_", "Tx_", "My_", "Mz_"})
    r.push_back({salida_kalmor_bj(std::string(c) + "ELSPPIF.txt"), kEscribeKalmorBJ});
  return r;
}

// Whether a key typed in the job's text changes it: a character, or a control key the memo edits
// with (Backspace, Tab, Enter, Ctrl+V, Ctrl+X, Ctrl+Y, Ctrl+Z). Ctrl+C, Ctrl+A, Escape and the
// other control keys leave the text as it was.
bool tecla_edita_memo_bj(int tecla) {
  if (tecla >= 32) return true;
  for (int editora : {8, 9, 10, 13, 22, 24, 25, 26})
    if (tecla == editora) return true;
  return false;
}

}  // namespace

void fija_obra_orden_bj(const std::string& archivo) {
  ObraOrdenBJ = ruta_sistema(std::filesystem::absolute(archivo));
}

std::string salida_rtf_bj(int i) {
  return CarpetaKalmor + "/" + NombreObra + ".K4P/OUT/Output_" + std::to_string(i) + ".rtf";
}

SalidasFichaBJ salidas_ficha_general_bj() {
  SalidasFichaBJ s;
  if (FichaGeneralDIdOD != nullptr) {
    s.paso = FichaGeneralDIdOD->StatusBar2;
    s.accion = FichaGeneralDIdOD->StatusBar1;
    s.memo = FichaGeneralDIdOD->Memo2;
    s.estado = &FichaGeneralDIdOD->StatusBar1->SimpleText;
  }
  return s;
}

void escribe_mensaje_bj(const std::string& texto) {
  if (FichaGeneralDIdOD == nullptr) return;
  FichaGeneralDIdOD->Memo2->Lines.Add(texto);
  FichaGeneralDIdOD->Memo2->Repaint();
}

TFichaGeneralDIdOD::TFichaGeneralDIdOD() {
  Name = "FichaGeneralDIdOD";
  Caption = kTituloFichaGeneralBJ;
  SetBounds(0, 0, 1024, 740);
  WindowState = ui::EstadoVentana::wsMaximized;
  Visible = false;

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  auto item = [](ui::MenuItem* padre, const char* nombre, const char* titulo,
                 const char* atajo = "") {
    ui::MenuItem* m = padre->Add(nombre, titulo);
    m->ShortCut = atajo;
    return m;
  };
  ui::MenuItem& barra = MainMenu1->Items;
  Archivo1 = item(&barra, "Archivo1", "Archivo");
  Abrir1 = item(Archivo1, "Abrir1", "&Abrir", "Ctrl+A");
  // "Guardar" answers its own key and the desktop's usual one; "Salir" has no key, so that
  // Ctrl+S, which once quit here, can never close the window by accident.
  Guardar1 = item(Archivo1, "Guardar1", "&Guardar", kAtajosGuardarBJ);
  Guardarcomo1 = item(Archivo1, "Guardarcomo1", "Guardar como");
  Salir1 = item(Archivo1, "Salir1", "&Salir");
  Preproceso1 = item(&barra, "Preproceso1", "Preproceso");
  Ejecutar1 = item(Preproceso1, "Ejecutar1", "Ejecutar", "F5");
  ConvertirRTFaTXT1 = item(Preproceso1, "ConvertirRTFaTXT1", "Convertir RTF a TXT", "F4");
  Posproceso1 = item(&barra, "Posproceso1", "Posproceso");
  // The same command as in "Preproceso": one key for both (a key given twice would run neither).
  ConvertirRTFaTXT2 = item(Posproceso1, "ConvertirRTFaTXT2", "Convertir RTF a TXT");
  Ejecutar2 = item(Posproceso1, "Ejecutar2", "Ejecutar");
  ELU1 = item(Ejecutar2, "ELU1", "ELU", "F6");
  ELS1 = item(Ejecutar2, "ELS1", "ELS", "F7");
  RUd31 = item(Posproceso1, "RUd31", "VIv3", "F8");
  PruebadeCarga1 = item(&barra, "PruebadeCarga1", "Prueba de Carga");
  Acciones1 = item(PruebadeCarga1, "Acciones1", "Acciones");
  Opcionesdeclculo1 = item(PruebadeCarga1, "Opcionesdeclculo1", "Opciones de cálculo");
  Concargamuerta2 = item(Opcionesdeclculo1, "Concargamuerta2", "Con carga muerta");
  Sincargamuerta2 = item(Opcionesdeclculo1, "Sincargamuerta2", "Sin carga muerta");
  Clculo1 = item(PruebadeCarga1, "Clculo1", "Cálculo");
  Resultados2 = item(&barra, "Resultados2", "Resultados");
  Resultados1 = item(Resultados2, "Resultados1", "Mostrar", "Ctrl+R");
  // Ctrl+U (cUantías), not Ctrl+C: that key copies the text of the memos (the design had Ctrl+C).
  Cuantas1 = item(Resultados2, "Cuantas1", "&Cuantías", "Ctrl+U");
  Ayuda1 = item(&barra, "Ayuda1", "Ayuda");
  Ayuda2 = item(Ayuda1, "Ayuda2", "Ayuda", "F1");
  Acercade1 = item(Ayuda1, "Acercade1", "Acerca de");
  RegistrodeEdiciones1 = item(Ayuda1, "RegistrodeEdiciones1", "Registro de Ediciones");
  Concargamuerta2->Checked = true;
  Guardar1->Enabled = Guardarcomo1->Enabled = false;
  Preproceso1->Enabled = Posproceso1->Enabled = PruebadeCarga1->Enabled = false;
  Resultados2->Enabled = false;

  PopupMenu1 = crea_componente<ui::PopupMenu>("PopupMenu1");
  Copiar1 = item(&PopupMenu1->Items, "Copiar1", "Copiar");
  Pegar1 = item(&PopupMenu1->Items, "Pegar1", "Pegar");
  Fuente1 = item(&PopupMenu1->Items, "Fuente1", "Fuente");
  Seleccionartodo1 = item(&PopupMenu1->Items, "Seleccionartodo1", "Seleccionar todo");
  Copiar1->Enabled = Pegar1->Enabled = false;
  PopupMenu2 = crea_componente<ui::PopupMenu>("PopupMenu2");
  Abrirarchivo1 = item(&PopupMenu2->Items, "Abrirarchivo1", "Abrir archivo");
  Fuente2 = item(&PopupMenu2->Items, "Fuente2", "Fuente");
  SeleccionarTodo2 = item(&PopupMenu2->Items, "SeleccionarTodo2", "Seleccionar Todo");
  Copiar2 = item(&PopupMenu2->Items, "Copiar2", "Copiar");
  Copiar2->Enabled = false;

  ImageList1 = crea_componente<ui::ImageList>("ImageList1");
  ToolBar1 = crea<ui::ToolBar>("ToolBar1", nullptr, 5, 0, kAnchoBarraBJ, 33);
  ToolBar1->Align = ui::Alineacion::alNone;
  ToolBar1->Images = ImageList1;
  ToolBar1->ShowCaptions = true;
  ToolBar1->ButtonWidth = 60;
  int x = 0;
  int separadores = 0;
  auto boton = [&](const char* nombre, const char* titulo, const char* pista) {
    ui::ToolButton* b = crea<ui::ToolButton>(nombre, ToolBar1, x, 0, 60, 30);
    b->Caption = titulo;
    b->Hint = pista;
    b->ShowHint = true;
    x += 60;
    return b;
  };
  auto separador = [&] {
    ui::ToolButton* b = crea<ui::ToolButton>("Separador" + std::to_string(++separadores),
                                             ToolBar1, x, 0, 8, 30);
    b->Style = ui::ToolButton::Estilo::tbsSeparator;
    x += 8;
  };
  ToolButton1 = boton("ToolButton1", "Abrir", "Abrir");
  ToolButton3 = boton("ToolButton3", "Guardar", "Guardar");
  separador();
  ToolButton5 = boton("ToolButton5", "RTF a TXT", "Convertir RTF a TXT");
  separador();
  ToolButton7 = boton("ToolButton7", "Preproceso", "Preproceso");
  separador();
  ToolButton9 = boton("ToolButton9", "ELU", "Posproceso ELU");
  ToolButton10 = boton("ToolButton10", "ELS", "Posproceso ELS");
  ToolButton11 = boton("ToolButton11", "VIv3", "Adaptación VIv3");
  separador();
  ToolButton13 = boton("ToolButton13", "Cuantías", "Cuantías");
  ToolButton14 = boton("ToolButton14", "Resultados", "Mostrar resultados");
  separador();
  ToolButton16 = boton("ToolButton16", "Ayuda", "Ayuda");
  for (ui::ToolButton* b : {ToolButton3, ToolButton5, ToolButton7, ToolButton9, ToolButton10,
                            ToolButton11, ToolButton13, ToolButton14})
    b->Enabled = false;

  Label1 = crea<ui::Label>("Label1", nullptr, 10, 43, 35, 15);
  Label1->Caption = "Obra: ";
  Memo1 = crea<ui::Memo>("Memo1", nullptr, 0, 63, 507, 500);
  Memo1->ScrollBars = ui::Memo::Barras::ssBoth;
  Memo1->WordWrap = false;
  Memo1->Font.Name = "Courier New";
  Memo1->Font.Size = 9;
  Memo1->PopupMenuControl = PopupMenu1;
  Label2 = crea<ui::Label>("Label2", nullptr, 517, 43, 35, 15);
  Label2->Caption = "Archivo: ";
  Memo2 = crea<ui::Memo>("Memo2", nullptr, 517, 63, 507, 500);
  Memo2->ReadOnly = true;
  Memo2->ScrollBars = ui::Memo::Barras::ssBoth;
  Memo2->WordWrap = false;
  Memo2->Font.Name = "Courier New";
  Memo2->Font.Size = 9;
  Memo2->PopupMenuControl = PopupMenu2;
  StatusBar2 = crea<ui::StatusBar>("StatusBar2", nullptr, 0, 0, 1024, 18);
  StatusBar2->SimplePanel = true;
  StatusBar1 = crea<ui::StatusBar>("StatusBar1", nullptr, 0, 0, 1024, 18);
  StatusBar1->SimplePanel = true;
  Image1 = crea<ui::Image>("Image1", nullptr, 5, 600, 200, 13);
  Image1->Stretch = true;
  Image2 = crea<ui::Image>("Image2", nullptr, 600, 560, 218, 90);
  Image2->Stretch = true;
  // Scratch control of the load test, out of sight.
  RichEdit1 = crea<ui::RichEdit>("RichEdit1", nullptr, -2000, -2000, 100, 50);
  OpenDialog1 = crea_componente<ui::OpenDialog>("OpenDialog1");
  SaveDialog1 = crea_componente<ui::SaveDialog>("SaveDialog1");

  Abrir1->OnClick = ToolButton1->OnClick = [this] { Abrir1Click(); };
  Guardar1->OnClick = ToolButton3->OnClick = [this] { Guardar1Click(); };
  Guardarcomo1->OnClick = [this] { Guardarcomo1Click(); };
  Salir1->OnClick = [this] { Salir1Click(); };
  Ejecutar1->OnClick = ToolButton7->OnClick = [this] { Ejecutar1Click(); };
  ConvertirRTFaTXT1->OnClick = ConvertirRTFaTXT2->OnClick = ToolButton5->OnClick = [this] {
    ConvertirRTFaTXT1Click();
  };
  ELU1->OnClick = ToolButton9->OnClick = [this] { ELU1Click(); };
  ELS1->OnClick = ToolButton10->OnClick = [this] { ELS1Click(); };
  RUd31->OnClick = ToolButton11->OnClick = [this] { RUd31Click(); };
  Acciones1->OnClick = [this] { Acciones1Click(); };
  Concargamuerta2->OnClick = [this] { Concargamuerta2Click(); };
  Sincargamuerta2->OnClick = [this] { Sincargamuerta2Click(); };
  Clculo1->OnClick = [this] { Clculo1Click(); };
  Resultados1->OnClick = ToolButton14->OnClick = [this] { Resultados1Click(); };
  Cuantas1->OnClick = ToolButton13->OnClick = [this] { Cuantas1Click(); };
  Ayuda2->OnClick = ToolButton16->OnClick = [this] { Ayuda2Click(); };
  Acercade1->OnClick = [this] { Acercade1Click(); };
  RegistrodeEdiciones1->OnClick = [this] { RegistrodeEdiciones1Click(); };
  Memo1->OnKeyPress = [this](int& tecla) {
    if (tecla_edita_memo_bj(tecla)) Memo1KeyPress();
  };
  Memo1->OnClick = [this] { Memo1Click(); };
  Memo2->OnClick = [this] { Memo2Click(); };
  Copiar1->OnClick = [this] { Copiar1Click(); };
  Pegar1->OnClick = [this] { Pegar1Click(); };
  Fuente1->OnClick = [this] { Fuente1Click(); };
  Seleccionartodo1->OnClick = [this] { Seleccionartodo1Click(); };
  Abrirarchivo1->OnClick = [this] { Abrirarchivo1Click(); };
  Fuente2->OnClick = [this] { Fuente2Click(); };
  SeleccionarTodo2->OnClick = [this] { SeleccionarTodo2Click(); };
  Copiar2->OnClick = [this] { Copiar2Click(); };
  // Quitting (the menu, the close box) with edits not saved asks first.
  OnCloseQuery = [this](bool& puede) { puede = pregunta_guardar(); };
  OnShow = [this] {
    carga_imagenes();
    AjustarControles();
    abre_obra_pendiente();
  };
  OnResize = [this] { AjustarControles(); };
  AjustarControles();
}

void TFichaGeneralDIdOD::habilita_pasos() {
  for (ui::MenuItem* m : {Preproceso1, Posproceso1, PruebadeCarga1, Resultados2}) m->Enabled = true;
  for (ui::ToolButton* b : {ToolButton5, ToolButton7, ToolButton9, ToolButton10, ToolButton11,
                            ToolButton13, ToolButton14})
    b->Enabled = true;
}

void TFichaGeneralDIdOD::habilita_guardar(bool si) {
  Guardar1->Enabled = Guardarcomo1->Enabled = ToolButton3->Enabled = si;
  cambios_sin_guardar_ = si;
}

bool TFichaGeneralDIdOD::pregunta_guardar() {
  if (!cambios_sin_guardar_) return true;
  const std::string texto = ArchivoDatos.empty()
                                ? std::string(kPreguntaGuardarNuevoBJ)
                                : kPreguntaGuardarBJ + ruta_pantalla(ArchivoDatos) + "?";
  switch (ui::servicios().pregunta_si_no_cancelar(Caption, texto)) {
    case ui::mrYes:
      return guarda();
    case ui::mrNo:
      return true;
    default:
      return false;
  }
}

bool TFichaGeneralDIdOD::carga_memo(ui::Memo& memo, const std::string& archivo) {
  if (memo.Lines.LoadFromFile(archivo)) return true;
  muestra_mensaje("No se puede leer el archivo " + ruta_pantalla(archivo));
  return false;
}

void TFichaGeneralDIdOD::Abrir1Click() {
  // Another job would replace the text being edited.
  if (!pregunta_guardar()) return;
  OpenDialog1->FileName = "*.RUd";
  OpenDialog1->DefaultExt = "RUd";
  OpenDialog1->Filter = "Datos de bijácena (*.RUd)|*.RUd|Todos (*.*)|*.*";
  if (!OpenDialog1->Execute()) return;
  abre_obra(ruta_sistema(ruta_host(OpenDialog1->FileName)));
}

bool es_archivo_obra_bj(const std::string& archivo) {
  std::string nombre, carpeta;
  separa_ruta_archivo(archivo, nombre, carpeta);
  const std::size_t punto = nombre.rfind('.');
  if (punto == std::string::npos) return false;
  std::string extension = nombre.substr(punto + 1);
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension == "RUD";
}

void TFichaGeneralDIdOD::abre_obra(const std::string& archivo) {
  if (!es_archivo_obra_bj(archivo)) {
    muestra_mensaje(kNoEsObraBJ + ruta_pantalla(archivo) + kNoEsObraFinBJ);
    return;
  }
  Label1->Caption = "Obra: " + ruta_pantalla(archivo);
  Label1->Repaint();
  if (!carga_memo(*Memo1, archivo)) return;
  // The text shown is the file's now: nothing is left to save (edits of another job included).
  habilita_guardar(false);
  abre_obra_bj(archivo);
  // The messages and files shown were the former job's: the pane starts again for this one.
  Memo2->Clear();
  Label2->Caption = kMensajesObraBJ + ruta_pantalla(archivo);
  Label2->Repaint();
  habilita_pasos();
  // So does the results window when it is open (closed, "Mostrar resultados" shows it afresh).
  if (FichaResultados != nullptr && FichaResultados->Visible) {
    FichaResultados->habilita_elementos_bj();
    FichaResultados->muestra_primera_vista_bj();
  }
}

void TFichaGeneralDIdOD::abre_obra_pendiente() {
  if (ObraOrdenBJ.empty() || this != FichaGeneralDIdOD) return;
  const std::string archivo = std::move(ObraOrdenBJ);
  ObraOrdenBJ.clear();
  abre_obra(archivo);
}

void TFichaGeneralDIdOD::Memo1KeyPress() { habilita_guardar(true); }

void TFichaGeneralDIdOD::Guardar1Click() { guarda(); }

bool TFichaGeneralDIdOD::guarda() {
  // Text typed before any job was opened has no file yet: it is saved under a name chosen.
  if (ArchivoDatos.empty()) return guarda_como();
  if (!Memo1->Lines.SaveToFile(ArchivoDatos)) {
    muestra_mensaje("No se puede escribir el archivo " + ruta_pantalla(ArchivoDatos));
    return false;
  }
  habilita_guardar(false);
  carga_memo(*Memo1, ArchivoDatos);
  relee_opciones_obra_bj();
  return true;
}

void TFichaGeneralDIdOD::Guardarcomo1Click() { guarda_como(); }

bool TFichaGeneralDIdOD::guarda_como() {
  SaveDialog1->DefaultExt = "RUd";
  SaveDialog1->Filter = "Datos de bijácena (*.RUd)|*.RUd";
  SaveDialog1->FileName = ArchivoDatos;
  if (!SaveDialog1->Execute()) return false;
  const std::string archivo = ruta_sistema(ruta_host(SaveDialog1->FileName));
  Label1->Caption = "Obra: " + ruta_pantalla(archivo);
  if (!Memo1->Lines.SaveToFile(archivo)) {
    muestra_mensaje("No se puede escribir el archivo " + ruta_pantalla(archivo));
    return false;
  }
  carga_memo(*Memo1, archivo);
  abre_obra_bj(archivo);
  habilita_guardar(false);
  return true;
}

void TFichaGeneralDIdOD::Salir1Click() { Close(); }

void TFichaGeneralDIdOD::Ejecutar1Click() {
  if (!Preproceso1->Enabled) return;
  if (FichaPreproceso != nullptr) FichaPreproceso->Muestra();
}

void TFichaGeneralDIdOD::ConvertirRTFaTXT1Click() {
  if (!Preproceso1->Enabled) return;
  StatusBar2->muestra_estado(kEstadoConversionBJ);
  // Only the tables written are counted; one that cannot be written ends the command, which takes
  // away what it wrote and says why in the step bar.
  int n = 0;
  ejecuta_orden_bj(*this, kOrdenConversionBJ, StatusBar2, StatusBar1,
                   [&] { n = convierte_salidas_rtf_bj(StatusBar1); });
  escribe_mensaje_bj(std::to_string(n) + kConvertidosBJ);
  StatusBar1->muestra_estado(" ");
  StatusBar2->muestra_estado(kEstadoPosprocesoAcabadoBJ);
}

void TFichaGeneralDIdOD::ELU1Click() {
  if (Posproceso1->Enabled && FichaELU != nullptr) FichaELU->Muestra();
}

void TFichaGeneralDIdOD::ELS1Click() {
  if (Posproceso1->Enabled && FichaELS != nullptr) FichaELS->Muestra();
}

void TFichaGeneralDIdOD::RUd31Click() {
  if (!Posproceso1->Enabled) return;
  ejecuta_orden_bj(*this, kOrdenVIv3BJ, StatusBar2, StatusBar1, [this] {
    exige_archivos_bj(kOrdenVIv3BJ, necesarios_viv3_bj());
    adapta_resultados_pilas_bj(StatusBar2, StatusBar1);
  });
}

void TFichaGeneralDIdOD::Acciones1Click() {
  if (!PruebadeCarga1->Enabled) return;
  StatusBar2->muestra_estado(kEstadoAccionesPdcBJ);
  ejecuta_orden_bj(*this, kOrdenAccionesPdcBJ, StatusBar2, StatusBar1, [this] {
    exige_bloques_pdc_bj(kOrdenAccionesPdcBJ);
    // The trucks are placed by the deck's setting-out at the level of the slab's centroid.
    exige_archivos_bj(kOrdenAccionesPdcBJ, {{BaseObra + ".RE1", kEscribeReplanteoBJ},
                                            {BaseObra + ".CDG", kEscribeSeccionesBJ}});
    genera_acciones_prueba_carga(StatusBar1);
  });
  StatusBar2->muestra_estado(kEstadoAccionesPdcAcabadoBJ);
}

void TFichaGeneralDIdOD::Concargamuerta2Click() {
  Concargamuerta2->Checked = true;
  Sincargamuerta2->Checked = false;
}

void TFichaGeneralDIdOD::Sincargamuerta2Click() {
  Concargamuerta2->Checked = false;
  Sincargamuerta2->Checked = true;
}

void TFichaGeneralDIdOD::Clculo1Click() {
  if (!PruebadeCarga1->Enabled) return;
  StatusBar2->muestra_estado(kEstadoCalculoPdcBJ);
  const bool sin_cm = sin_carga_muerta();
  ejecuta_orden_bj(*this, kOrdenCalculoPdcBJ, StatusBar2, StatusBar1, [this, sin_cm] {
    exige_bloques_pdc_bj(kOrdenCalculoPdcBJ);
    lee_datos_prueba_carga_bj(StatusBar1);
    // The design envelope of the live loads, the dead load when the test is made without it, and
    // the frame program's results of each case of the test (written by "Acciones").
    std::vector<ArchivoNecesarioBJ> textos = {
        {BaseObra + ".RE1", kEscribeReplanteoBJ},
        {salida_kalmor_bj("My_ELSSCFR.txt"), kEscribeKalmorBJ},
        {salida_kalmor_bj("Vz_ELSSCFR.txt"), kEscribeKalmorBJ}};
    if (sin_cm) textos.push_back({salida_kalmor_bj("MOMENTOS_CargaMuerta.txt"), kEscribeKalmorBJ});
    for (int t = 1; t <= NumPruebasCarga; ++t)
      for (const char* tabla : {"MOMENTOS_PDC", "DESPLAZAMIENTOS_PDC"})
        textos.push_back(
            {salida_kalmor_bj(tabla + std::to_string(t) + ".txt"), kEscribeKalmorBJ});
    exige_archivos_bj(kOrdenCalculoPdcBJ, textos);
    calcula_prueba_carga(StatusBar1, sin_cm);
  });
  StatusBar2->muestra_estado(kEstadoCalculoPdcAcabadoBJ);
}

void TFichaGeneralDIdOD::Resultados1Click() {
  if (!Resultados2->Enabled || FichaResultados == nullptr) return;
  FichaResultados->habilita_elementos_bj();
  FichaResultados->Show();
  // A listing and its chart on view at once, not two empty panels.
  FichaResultados->muestra_primera_vista_bj();
}

void TFichaGeneralDIdOD::Cuantas1Click() {
  if (!Resultados2->Enabled) return;
  if (!existe_archivo(BaseObra + ".ARE")) {
    muestra_mensaje(kMensajeSinSeccionesBJ);
    return;
  }
  escribe_medicion_acero_bj([](const std::string& l) { escribe_mensaje_bj(l); });
}

void TFichaGeneralDIdOD::Ayuda2Click() {
  // The page of the program folder in force now (the start-up may set it after the creation).
  ArchivoAyuda = pagina_ayuda_bj();
  if (!existe_archivo(ArchivoAyuda)) {
    muestra_mensaje(kSinAyudaBJ + ruta_pantalla(ArchivoAyuda) + ")");
    return;
  }
  if (!ui::servicios().abre_documento(ArchivoAyuda, ""))
    muestra_mensaje(kAyudaNoSeAbreBJ + ruta_pantalla(ArchivoAyuda) +
                    ": el sistema no tiene un programa que muestre páginas HTML");
}

void TFichaGeneralDIdOD::Acercade1Click() {
  muestra_mensaje(std::string(kTituloFichaGeneralBJ) +
                  "\nCálculo de tableros mixtos de vigas metálicas bajo losa de hormigón.");
}

void TFichaGeneralDIdOD::RegistrodeEdiciones1Click() {
  Memo2->Clear();
  for (const std::string& l : kRegistroEdicionesBJ) Memo2->Lines.Add(l);
  Memo2->Repaint();
}

void TFichaGeneralDIdOD::Memo1Click() {
  seleccion_memo1_ = false;
  Copiar1->Enabled = seleccion_memo1_;
}

void TFichaGeneralDIdOD::Memo2Click() {
  seleccion_memo2_ = false;
  Copiar2->Enabled = seleccion_memo2_;
}

void TFichaGeneralDIdOD::Copiar1Click() {
  if (!seleccion_memo1_) return;
  ui::servicios().copia_texto(Memo1->Text());
  Pegar1->Enabled = true;
}

void TFichaGeneralDIdOD::Pegar1Click() {
  const std::string texto = ui::servicios().texto_portapapeles();
  // The selection, when there is one, is replaced; otherwise the text goes at the end.
  Memo1->Lines.SetText(seleccion_memo1_ ? texto : Memo1->Text() + texto);
  seleccion_memo1_ = false;
  Copiar1->Enabled = false;
  habilita_guardar(true);
}

void TFichaGeneralDIdOD::Fuente1Click() {
  if (const auto f = ui::servicios().dialogo_fuente(Memo1->Font)) Memo1->Font = *f;
}

void TFichaGeneralDIdOD::Seleccionartodo1Click() {
  seleccion_memo1_ = true;
  Copiar1->Enabled = true;
}

void TFichaGeneralDIdOD::Abrirarchivo1Click() {
  OpenDialog1->FileName = "*.*";
  OpenDialog1->Filter = "Todos (*.*)|*.*";
  if (!OpenDialog1->Execute()) return;
  const std::string archivo = ruta_sistema(ruta_host(OpenDialog1->FileName));
  Label2->Caption = "Archivo: " + ruta_pantalla(archivo);
  carga_memo(*Memo2, archivo);
}

void TFichaGeneralDIdOD::Fuente2Click() {
  if (const auto f = ui::servicios().dialogo_fuente(Memo2->Font)) Memo2->Font = *f;
}

void TFichaGeneralDIdOD::SeleccionarTodo2Click() {
  seleccion_memo2_ = true;
  Copiar2->Enabled = true;
}

void TFichaGeneralDIdOD::Copiar2Click() {
  if (seleccion_memo2_) ui::servicios().copia_texto(Memo2->Text());
}

void TFichaGeneralDIdOD::carga_imagenes() {
  if (CarpetaPrograma.empty()) return;
  const std::string carpeta = CarpetaPrograma + "\\BitMaps\\Bijacena\\";
  // The pictures are decoration: one that is missing or cannot be read leaves its place empty.
  auto carga = [](ui::Image& imagen, const std::string& archivo) {
    if (!imagen.Picture.Empty() || !existe_archivo(archivo)) return;
    try {
      imagen.Picture.LoadFromFile(archivo);
    } catch (const std::exception&) {
    }
  };
  carga(*Image1, carpeta + "logo.svg");
  carga(*Image2, carpeta + "puente.svg");
}

void TFichaGeneralDIdOD::AjustarControles() {
  ArchivoAyuda = pagina_ayuda_bj();
  // The client area: the window less its frame and menu bar, so that nothing falls outside it.
  const int H = std::max(0, Height - kMarcoAltoBJ);
  const int W = std::max(0, Width - kMarcoAnchoBJ);
  ToolBar1->SetBounds(5, 0, kAnchoBarraBJ, 33);
  StatusBar1->SetBounds(0, H - 18, W, 18);
  StatusBar2->SetBounds(0, H - 36, W, 18);
  Image1->Height = H / 55;
  Image1->Width = 15 * Image1->Height;
  Image1->Top = StatusBar2->Top - Image1->Height - 5;
  Image1->Left = 5;
  Label1->SetBounds(10, ToolBar1->Top + ToolBar1->Height + 10, 35, 15);
  Memo1->Left = 0;
  Memo1->Top = Label1->Top + Label1->Height + 5;
  Memo1->Width = W / 2 - 5;
  Memo1->Height = Image1->Top - Memo1->Top - 5;
  Image2->Height = H / 8;
  Image2->Width = static_cast<int>(Image2->Height * 2.4285);
  Image2->Top = StatusBar2->Top - Image2->Height - 5;
  Image2->Left = Memo1->Width + (W - Memo1->Width - Image2->Width) / 2;
  Label2->SetBounds(Memo1->Width + 10, Label1->Top, 35, 15);
  Memo2->Top = Memo1->Top;
  Memo2->Left = Memo1->Width + 10;
  Memo2->Width = Memo1->Width;
  Memo2->Height = Image2->Top - Memo2->Top - 5;
}

}  // namespace bridges::twin_girder
