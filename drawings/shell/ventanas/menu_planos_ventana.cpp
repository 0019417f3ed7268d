// The drawing suite's intro and menu windows.

#include "drawings/shell/ventanas/menu_planos_ventana.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string_view>
#include <utility>

#include "common/archivos.hpp"
#include "common/archivos_calculo.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/anclajes_planos.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/ventanas/propiedades_dxf_ventana.hpp"
#include "report/ventanas/editor_texto.hpp"
#include "ui/aplicacion.hpp"
#include "ui/color.hpp"
#include "ui/ejecucion_ventana.hpp"
#include "ui/servicios.hpp"

TIntroForm1* IntroForm1 = nullptr;
TFormMenu* FormMenu = nullptr;
std::function<void(bool, const std::string&)> MuestraDirectoriosPlanos;
std::function<void()> MuestraDatosEstribosPlanos;
std::string DireccionRedPlanos;

const std::array<const char*, 12> kPestanasMenuPlanos = {
    "Geometría  del Pretensado             ",
    "Armadura del Tablero I                   ",
    "Geometría  del Tablero                  ",
    "Armadura    del Tablero II              ",
    "Geometría  de  Pilas                       ",
    "Armadura    de  Pilas                       ",
    "Despiece    de  Tablero                 ",
    "Geometría y Armadura de Estribos ",
    "Configuración                                ",
    "Geometría y Armadura de Muros \"in situ\"   ",
    "Geometría y Armadura de Cajones    ",
    "Geometría y Armadura de Muros  \"prefabricados\"  ",
};

const std::array<const char*, 12> kDescripcionesMenuPlanos = {
    "Genera los planos del Pretensado",
    "Genera los planos de Armadura en alzado y secciones",
    "Genera los planos de Definición geométrica",
    "Genera los planos de Armadura en planta",
    "Genera los planos de Pilas",
    "Genera los planos de Armadura de pilas",
    "Genera los planos de Despiece",
    "Genera los planos de Geometría y Armadura de Estribos",
    "Configuración",
    "Genera los planos de Geometría y Armadura de Muros in situ",
    "Genera los planos de Geometría y Armadura de Cajones",
    "Genera los planos de Geometría y Armadura de Muros Prefabricados",
};

namespace {

struct EntradaMenu {
  const char* texto;
  int codigo;  // the option code passed to the driver (0: the entry passes none)
};

struct GrupoMenu {
  const char* caption;
  std::vector<EntradaMenu> entradas;
};

// The radio groups 1 to 11 (index 0 unused), as stored.
const std::array<GrupoMenu, 12>& grupos_menu() {
  static const std::array<GrupoMenu, 12> g = {{
      {"", {}},
      {"Geometría del Pretensado (Crea archivos cdl, antiguo Zize1)",
       {{"Crear Todo", 21},
        {"Crear Alzado", 22},
        {"Crear Secciones", 24},
        {"Crear Cuadro Materiales", 25},
        {"Crear Tabla de Cables", 26},
        {"Crear Planta", 27}}},
      {"Armadura del Tablero (Crea archivos cdl, antiguo Zize2)",
       {{"Crear Todo", 21},
        {"Crear Alzado", 22},
        {"Crear Secciones", 23},
        {"Crear Cuadro de Materiales", 25}}},
      {"Geometría del Tablero (Crea archivos cdl, antiguo Zize3)",
       {{"Crear Todo", 21},
        {"Crear Replanteo", 22},
        {"Crear Secciones", 23},
        {"Crear Detalles", 26},
        {"Crear Planta", 25},
        {"Crear Cuadro deMateriales", 24}}},
      {"Armadura del Tablero en planta(Crea archivos cdl, antiguo Zize4)",
       {{"Crear Todo", 21},
        {"Crear Planta Superior", 22},
        {"Crear Planta Inferior", 23},
        {"Crear Riostra Esviada Superior", 24},
        {"Crear Riostra Esviada Inferior", 25}}},
      {"Geometría de Pilas (Crea archivos cdl, antiguo Rida5)",
       {{"Crear Todo", 21},
        {"Crear Vista Tridimensional", 22},
        {"Crear Planta", 23},
        {"Craer Frontal", 24},
        {"Crear Lateral", 25},
        {"Crear Cuadro Replanteo", 26},
        {"Crear Detalles", 27}}},
      {"Armadura de Pilas (Crea archivos cdl, antiguo Dode6)", {{"Crear Armadura de Pilas", 21}}},
      {"Despiece del Tablero (Crea archivos cdl, antiguo Zorizud)",
       {{"Crear Mixtas", 22}, {"Crear Losas", 23}, {"Otros", 24}}},
      {"Geometría y Armadura de Estribos(Crea archivos dxf, nuevo programa)",
       {{"Crear Geometría Estribos", 0},
        {"Crear Armadura Estribos", 0},
        {"Ver  Plano Geometría", 0},
        {"Ver  Plano Armadura", 0},
        {"Ver  Datos", 0},
        {"Ver  Archivos Internos", 0}}},
      {"Geometría y Armado de Muros",
       {{"Crear Muros IZQUIERDO Todo", 101},
        {"Crear Muros IZQUIERDO 3D", 103},
        {"Crear Muros IZQUIERDO 2D y Armado", 104},
        {"Crear Muros DERECHO Todo", 102},
        {"Crear Muros DERECHO 3D", 105},
        {"Crear Muros DERECHO 2D y Armado", 106},
        {"Ver Lista de Planos (Tridimensional y 2d con Armadura)", 0},
        {"Ayuda", 0}}},
      {"Geometría y Armado de Pasos Inferiores", {{"Crear Geometría", 0}, {"Crear Armadura", 0}}},
      {"Muros Tipo", {{"Crea Geometría", 100}, {"Crea Armadura", 101}, {"Ver dxf", 0}}},
  }};
  return g;
}

// Whether a driver of the table is there; one that is not says so in the memo.
template <class F>
bool conductor_construido(const F& conductor, const char* nombre) {
  if (conductor) return true;
  escribe_mensaje_menu(mensaje_programa_no_construido(nombre));
  return false;
}

// The files one run of a drawing program owns in the job's folder (CarpetaProyecto), the
// programs' working folder (CarpetaTrabajoPlanos, the same once a job is chosen) and their "Med"
// folders: every file the run makes there, and of the files there before it those of the kinds the
// programs write and rewrite on every run — the drawings (".dxf", the ".tmf" pieces they are made of, ".cdl"), the
// detailing chain's files (BaseObra + "Med1.txt", ".med", ".des", ".tmp", ".tMp1", ".pto",
// ".resum", "Barra.Aux"), the listings (".lst", ".res", ".ale", ".rc1", ".p01"…) and the
// auxiliary bar lists ("Nrodespi….txt"). Never the user's inputs, which a run reads or may even
// rewrite: the point file, the project data file, the setting-out files (".re0" to ".re9",
// ".A0n"), "Tesado.txt" and every other file of the job there before the run; nor the tracking
// log, which records every run (it is made by the run's first memo line).
ArchivosCalculo archivos_ejecucion_planos() {
  namespace fs = std::filesystem;
  std::vector<fs::path> carpetas;
  for (const std::string* c : {&CarpetaProyecto, &CarpetaTrabajoPlanos})
    if (!c->empty()) carpetas.push_back(ruta_host(*c));
  // The side walls put their part schedules in the job's "Med" folder.
  for (std::size_t i = 0, n = carpetas.size(); i < n; ++i) carpetas.push_back(carpetas[i] / "Med");
  std::set<std::string> previos;
  for (const fs::path& c : carpetas)
    for (const EntradaCarpeta& e : lista_carpeta(ruta_sistema(c), "*.*", 0))
      if ((e.atributos & faDirectory) == 0) previos.insert(minusculas(e.nombre));
  for (const std::string* a : {&ArchivoDatos, &ArchivoCpa})
    if (!a->empty()) previos.insert(minusculas(ruta_host(*a).filename().string()));
  const auto de_los_programas = [](const std::string& nombre) {
    for (const char* ext : {".dxf", ".tmf", ".cdl", ".med", ".des", ".tmp", ".tmp1", ".pto",
                            ".resum", ".aux", ".lst", ".res", ".ale", ".rc1"})
      if (termina_en(nombre, ext)) return true;
    if (nombre == "toto.txt" || nombre == "totorio.txt") return true;
    const auto punto = nombre.rfind('.');
    const std::string ext = punto == std::string::npos ? std::string() : nombre.substr(punto);
    if (ext.size() == 4 && ext[1] == 'p' && std::isdigit(static_cast<unsigned char>(ext[2])) &&
        std::isdigit(static_cast<unsigned char>(ext[3])))
      return true;
    return ext == ".txt" && (nombre.find("med") != std::string::npos ||
                             empieza_por(nombre, "nrodespi"));
  };
  return ArchivosCalculo(carpetas, [previos, de_los_programas](const fs::path& a) {
    const std::string nombre = minusculas(a.filename().string());
    if (empieza_por(nombre, "seguimiento") && termina_en(nombre, ".err")) return false;
    return previos.count(nombre) == 0 || de_los_programas(nombre);
  });
}

// The files a run of the drawing programs writes for itself and reads again before it ends, which
// it removes when it ends well (one that stops removes all its files): the detailing chain's bar
// definitions and their setting-out (BaseObra + "Med" + n + ".tMp1" and ".tmp") and its label
// files (BaseObra + n + "Barra.Aux"), the deck's condensed stretches ("toto.txt", "totorio.txt")
// and the pier reinforcement's bar-mark file ("Nrodespi" + a number + ".txt"). `nombre` is in
// lower case.
bool es_auxiliar_planos(const std::string& nombre) {
  if (termina_en(nombre, "barra.aux")) return true;
  if (nombre == "toto.txt" || nombre == "totorio.txt") return true;
  if (empieza_por(nombre, "nrodespi") && termina_en(nombre, ".txt")) return true;
  for (const char* ext : {".tmp", ".tmp1"}) {
    if (!termina_en(nombre, ext)) continue;
    std::string tronco = nombre.substr(0, nombre.size() - std::string_view(ext).size());
    std::size_t cifras = 0;
    while (cifras < tronco.size() &&
           std::isdigit(static_cast<unsigned char>(tronco[tronco.size() - 1 - cifras])))
      ++cifras;
    tronco.resize(tronco.size() - cifras);
    if (cifras > 0 && termina_en(tronco, "med")) return true;
  }
  return false;
}

// The closing memo line of a run that ended well: where its files are and how many it wrote.
std::string linea_ejecucion_terminada(const std::string& entrada, const std::string& carpeta,
                                      std::size_t escritos) {
  return entrada + " terminado: archivos en " + ruta_pantalla(carpeta) + " (" +
         cuenta_escritos(escritos, true) + ")";
}

// Why a run stopped, for its memo line: the text of the exception, the file of an I/O error in
// the host's form with its cause, or, for a plain halt, the message shown just before it, else
// the run's last memo line (the memo is cleared when a run starts, so its lines are the run's).
// A write or read on a file that is not open follows a failed opening, whose message (the file
// and the cause) is the reason.
std::string motivo_detencion(const std::exception& e, const std::string& ultimo_mensaje) {
  if (const auto* es = dynamic_cast<const ErrorES*>(&e)) {
    const bool sin_abrir = es->codigo() == 103 || es->codigo() == 104 || es->codigo() == 105;
    if (sin_abrir && !ultimo_mensaje.empty()) return ultimo_mensaje;
    return motivo_error_es(*es);
  }
  const std::string texto = e.what();
  if (dynamic_cast<const Detencion*>(&e) == nullptr || texto != Detencion().what()) return texto;
  if (!ultimo_mensaje.empty()) return ultimo_mensaje;
  if (!LineasMenu.empty() && !recorta(LineasMenu.back()).empty()) return LineasMenu.back();
  return texto;
}

// One run of an entry of the menu: the project's anchorage table read afresh, the run's messages
// of one kind gathered into one box, and its end in the memo. A run that ends the request removes
// the files it wrote and says "<entrada> detenido (<motivo>): no queda ningún archivo de esta
// ejecución."; the request then ends as the desktop ends it (a message already shown is not shown
// again). A run that returns removes its scratch files (es_auxiliar_planos; not with
// `guarda_auxiliares`, the abutments', whose window shows them) and says "<entrada> terminado:
// archivos en <job folder> (<n> escritos)", n the files it wrote that stay. Without a job nothing
// runs: the same stop line says so. While it runs, "Detener" and the window's close box
// ask whether to stop it (ui/ejecucion_ventana.hpp): it stops at its next memo line, with the
// reason "a petición del usuario".
void ejecuta_entrada_planos(TFormMenu& ventana, const std::string& entrada,
                            const std::function<void()>& cuerpo, bool guarda_auxiliares = false) {
  if (!hay_obra_planos()) {
    const std::string motivo = "no hay obra elegida";
    escribe_mensaje_menu(linea_ejecucion_detenida(entrada, motivo));
    muestra_mensaje("No hay obra elegida: elige una Obra en la lista de obras del proyecto.");
    return;
  }
  // A job's folder the user cannot write into: its tracking log, the first file a run writes,
  // says so once (the memo's clearing before the run may have told it already), and the run
  // does not begin.
  if (const int codigo = codigo_escritura_seguimiento(); codigo != 0) {
    const ErrorES error(codigo, archivo_seguimiento());
    const bool avisado = seguimiento_fallido_avisado();
    {
      const SeguimientoSuspendido sin_seguimiento;
      escribe_mensaje_menu(linea_ejecucion_detenida(entrada, motivo_error_es(error)));
    }
    if (avisado) throw Detencion(motivo_error_es(error));
    throw error;
  }
  const ui::EjecucionEnVentana paso(ventana, entrada, ventana.Detener);
  olvida_tabla_anclajes_planos();
  UltimoAviso ultimo;
  const ArchivosCalculo archivos = archivos_ejecucion_planos();
  std::string carpeta = CarpetaProyecto;
  try {
    AvisosAgrupados avisos;
    cuerpo();
  } catch (const std::exception& e) {
    archivos.descarta();
    escribe_mensaje_menu(linea_ejecucion_detenida(entrada, motivo_detencion(e, ultimo.ultimo)));
    // A message the run showed itself is not shown a second time by the desktop.
    if (dynamic_cast<const Detencion*>(&e) == nullptr && !ultimo.ultimo.empty() &&
        ultimo.ultimo == e.what())
      throw Detencion(e.what());
    throw;
  } catch (...) {
    archivos.descarta();
    escribe_mensaje_menu(linea_ejecucion_detenida(entrada, "Error desconocido"));
    throw;
  }
  std::size_t escritos = 0;
  for (const std::filesystem::path& archivo : archivos.escritos()) {
    if (!guarda_auxiliares && es_auxiliar_planos(minusculas(archivo.filename().string())) &&
        borra_fichero(ruta_sistema(archivo)))
      continue;
    ++escritos;
  }
  while (carpeta.size() > 1 && carpeta.back() == '\\') carpeta.pop_back();
  escribe_mensaje_menu(linea_ejecucion_terminada(entrada, carpeta, escritos));
}

// A window of the suite by its instance variable's name (the second one when created twice);
// nullptr when none is there or it is a stand-in without controls.
ui::Form* ventana_planos(std::string_view nombre) {
  ui::Form* r = nullptr;
  for (ui::Form* f : ui::Application().formularios())
    if (iguales_sin_mayusculas(f->Name, nombre)) r = f;
  if (r != nullptr && r->controles_propios().empty()) return nullptr;
  return r;
}

// Shows a window of the suite and brings it to the front; a window not built yet is reported in
// the memo.
ui::Form* muestra_ventana_planos(std::string_view nombre) {
  ui::Form* f = ventana_planos(nombre);
  if (f == nullptr) {
    escribe_mensaje_menu("La ventana " + std::string(nombre) + " no está construida");
    return nullptr;
  }
  f->Show();
  f->BringToFront();
  return f;
}

// The abutment data window, as "Ver  Datos" shows it: through its own hook (notebook shown,
// maximised) or, without one, the window of that name maximised.
void muestra_datos_estribos() {
  if (MuestraDatosEstribosPlanos) {
    MuestraDatosEstribosPlanos();
  } else if (ui::Form* f = muestra_ventana_planos("form_secc_bmp")) {
    f->WindowState = ui::EstadoVentana::wsMaximized;
  }
}

// Opens a document with the desktop's program for it; says so when nothing could open it.
void abre_documento_planos(const std::string& archivo) {
  if (!ui::servicios().abre_documento(archivo))
    muestra_mensaje("No se pudo abrir " + ruta_pantalla(archivo));
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Intro

TIntroForm1::TIntroForm1() {
  Name = "IntroForm1";
  Caption = "Brenal (Planos)";
  BorderStyle = ui::BordeVentana::bsSingle;
  Position = ui::PosicionVentana::poScreenCenter;
  Color = ui::clTeal;
  // Sized to its buttons: a client area of 228 × 151 inside the frame (16 wide, 39 high).
  SetBounds(0, 0, 228 + 16, 151 + 39);
  SpeedButton2 = crea<ui::SpeedButton>("SpeedButton2", nullptr, 0, 0, 228, 50);
  SpeedButton2->Caption = "           Abrir Proyecto del OPC";
  SpeedButton3 = crea<ui::SpeedButton>("SpeedButton3", nullptr, 0, 50, 228, 50);
  SpeedButton3->Caption = "                    Buscar Proyecto";
  SpeedButton4 = crea<ui::SpeedButton>("SpeedButton4", nullptr, 0, 100, 228, 51);
  SpeedButton4->Caption = "                                     Salir";
  for (ui::SpeedButton* b : {SpeedButton2, SpeedButton3, SpeedButton4}) b->Flat = true;
  SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
  SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
  SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
}

void TIntroForm1::SpeedButton2Click() {
  if (FormMenu == nullptr) return;
  FormMenu->Enabled = true;
  FormMenu->Show();
  FormMenu->AbrirProyecto1->Click();
  FormMenu->BringToFront();
  FormMenu->TabControl1->Show();
  FormMenu->Memo1->Show();
}

void TIntroForm1::SpeedButton3Click() {
  if (FormMenu == nullptr) return;
  FormMenu->Enabled = true;
  FormMenu->Show();
  FormMenu->BuscarProyecto1->Click();
  FormMenu->TabControl1->Show();
  FormMenu->Memo1->Show();
}

void TIntroForm1::SpeedButton4Click() { cierra_ventanas_planos(); }

// ------------------------------------------------------------------------------------------------
// Menu

TFormMenu::TFormMenu() {
  Name = "FormMenu";
  Caption = "Brenal (Planos) ED 1.00 - 040604";
  WindowState = ui::EstadoVentana::wsMaximized;
  FormStyle = ui::EstiloVentana::fsMDIForm;
  Enabled = false;
  SetBounds(0, 0, 1000, 600);

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  Proyecto1 = MainMenu1->Items.Add("Proyecto1", "Proyecto");
  NuevoProyecto1 = Proyecto1->Add("NuevoProyecto1", "     Nuevo Proyecto");
  AbrirProyecto1 = Proyecto1->Add("AbrirProyecto1", "     Abrir Proyecto");
  BuscarProyecto1 = Proyecto1->Add("BuscarProyecto1", "     Buscar Proyecto");
  Salir1 = Proyecto1->Add("Salir1", "     Salir");
  TolvexNet1 = MainMenu1->Items.Add("TolvexNet1", "TolvexNet");
  Info1 = MainMenu1->Items.Add("Info1", "Info.");
  NuevoProyecto1->OnClick = [this] { NuevoProyecto1Click(); };
  AbrirProyecto1->OnClick = [this] { AbrirProyecto1Click(); };
  BuscarProyecto1->OnClick = [this] { BuscarProyecto1Click(); };
  Salir1->OnClick = [this] { Salir1Click(); };
  TolvexNet1->OnClick = [this] { TolvexNet1Click(); };
  Info1->OnClick = [this] { Info1Click(); };

  TabControl1 = crea<ui::PageControl>("TabControl1", nullptr, 0, 0, 1000, 161);
  TabControl1->Align = ui::Alineacion::alTop;
  TabControl1->MultiLine = true;
  TabControl1->TabPosition = ui::PageControl::PosicionPestanas::tpBottom;
  for (int i = 0; i < 12; ++i) {
    Pestanas[i] = crea<ui::TabSheet>("TabSheet" + std::to_string(i + 1), TabControl1, 0, 0, 1000,
                                     120);
    Pestanas[i]->Caption = kPestanasMenuPlanos[i];
    Pestanas[i]->SetPageControl(TabControl1);
  }
  TabControl1->SetActivePageIndex(0);
  TabControl1->OnChange = [this] { TabControl1Change(); };

  // The controls shared by the tabs sit on the tab shown.
  ui::TabSheet* hoja = Pestanas[0];
  Panel1 = crea<ui::Panel>("Panel1", hoja, 0, 0, 185, 100);
  Panel1->Align = ui::Alineacion::alLeft;
  ComboBox1 = crea<ui::ComboBox>("ComboBox1", Panel1, 4, 4, 177, 21);
  ComboBox1->Text = "RUdNombre";
  ComboBox1->OnChange = [this] { ComboBox1Change(); };
  const char* pistas[] = {"Abrir Archivo PUNTO",    "Salir",
                          "Abrir EDITOR de textos", "Ver Manual Losa",
                          "Seguimiento de la Obra", "Detener el programa de planos en curso"};
  // No pictures ship with the suite for these buttons: each shows a short text of its own, the
  // hint saying the rest.
  const char* rotulos[] = {"Punto", "Salir", "Editor", "Manual", "Obra", "Detener"};
  ui::SpeedButton** botones[] = {&SpeedButton1, &SpeedButton2, &SpeedButton3,
                                 &SpeedButton4, &SpeedButton5, &Detener};
  const char* nombres[] = {"SpeedButton1", "SpeedButton2", "SpeedButton3",
                           "SpeedButton4", "SpeedButton5", "Detener"};
  // Two rows under the job list, wide enough for their texts.
  for (int i = 0; i < 6; ++i) {
    *botones[i] = crea<ui::SpeedButton>(nombres[i], Panel1, 4 + 59 * (i % 3), 32 + 32 * (i / 3),
                                        58, 28);
    (*botones[i])->Caption = rotulos[i];
    (*botones[i])->Hint = pistas[i];
    (*botones[i])->ShowHint = true;
    (*botones[i])->Flat = true;
  }
  SpeedButton1->Enabled = false;
  SpeedButton2->OnClick = [this] { Salir1Click(); };
  SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
  SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
  SpeedButton5->OnClick = [this] { SpeedButton5Click(); };
  // Enabled while a drawing program runs.
  Detener->Enabled = false;
  Detener->OnClick = [this] { ui::pregunta_detencion(*this); };

  const auto& grupos = grupos_menu();
  for (int g = 1; g <= 11; ++g) {
    RadioGroup[g] = crea<ui::RadioGroup>("RadioGroup" + std::to_string(g), hoja, 185, 0, 800, 100);
    RadioGroup[g]->Caption = grupos[g].caption;
    RadioGroup[g]->Columns = 3;
    for (const EntradaMenu& e : grupos[g].entradas) RadioGroup[g]->Items.Add(e.texto);
    RadioGroup[g]->Visible = false;
    RadioGroup[g]->OnClick = [this, g] { RadioGroupClick(g); };
  }

  GroupBox1 = crea<ui::GroupBox>("GroupBox1", hoja, 185, 0, 800, 100);
  GroupBox1->Caption = "Configuración";
  GroupBox1->Visible = false;
  CheckBox3 = crea<ui::CheckBox>("CheckBox3", GroupBox1, 8, 16, 420, 17);
  CheckBox3->Caption = "Quieres modificar la configuración del archivo dxf?";
  CheckBox1 = crea<ui::CheckBox>("CheckBox1", GroupBox1, 8, 36, 420, 17);
  CheckBox1->Caption = "Quieres forzar los cercos extremos a una geometría rectangular?";
  CheckBox2 = crea<ui::CheckBox>("CheckBox2", GroupBox1, 8, 56, 420, 17);
  CheckBox2->Caption = "Quieres configurar los estribos?";
  Label1 = crea<ui::Label>("Label1", GroupBox1, 440, 16, 200, 13);
  Label1->Caption = "Archivo CPA";
  Label2 = crea<ui::Label>("Label2", GroupBox1, 440, 36, 200, 13);
  Label2->Caption = "Directorio CPA";
  CheckBox3->OnClick = [this] { CheckBox3Click(); };
  CheckBox2->OnClick = [this] { CheckBox2Click(); };
  // The engine reads the stirrup switch through the menu global, never through the window.
  CheckBox1->OnClick = [this] { CercosExtremosRectangularesMenu = CheckBox1->Checked; };

  StaticText1 = crea<ui::Label>("StaticText1", hoja, 0, 100, 1000, 17);
  StaticText1->Align = ui::Alineacion::alBottom;
  StaticText1->AutoSize = false;
  StaticText1->Caption = "Seleccione el Proyecto";

  StatusBar1 = crea<ui::StatusBar>("StatusBar1", nullptr, 0, 581, 1000, 19);
  for (const char* t : {"Obra", "Directorio Obras", "Directorio Actual"})
    StatusBar1->Panels.push_back({t, 333});

  Memo1 = crea<ui::Memo>("Memo1", nullptr, 0, 523, 1000, 58);
  Memo1->Align = ui::Alineacion::alBottom;
  Memo1->ScrollBars = ui::Memo::Barras::ssVertical;
  Memo1->ReadOnly = true;
  Memo1->Font.Color = ColorFuenteMemoMenu;
  for (const std::string& l : LineasMenu) Memo1->Lines.Add(l);

  WebBrowser1 = crea<ui::Panel>("WebBrowser1", nullptr, 0, 161, 1000, 362);
  WebBrowser1->Align = ui::Alineacion::alClient;
  WebBrowser1->Color = ui::clWhite;
  WebBrowser1->BevelOuter = ui::Panel::Bisel::bvNone;

  DriveComboBox1 = crea<ui::ComboBox>("DriveComboBox1", nullptr, 0, 0, 145, 21);
  DriveComboBox1->Items.Add("\\");
  DriveComboBox1->ItemIndex = 0;
  DriveComboBox1->Text = "\\";
  DirectoryListBox1 = crea<ui::ListBox>("DirectoryListBox1", nullptr, 0, 0, 145, 97);
  FileListBox1 = crea<ui::ListBox>("FileListBox1", nullptr, 0, 0, 145, 97);
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{DriveComboBox1, DirectoryListBox1, FileListBox1})
    c->Visible = false;

  // The memo follows the memo services.
  AlEscribirMensajeMenu = [this](const std::string& t) {
    Memo1->Lines.Add(t);
    Memo1->Repaint();
  };
  AlBorrarMemoMenu = [this] {
    Memo1->Clear();
    Memo1->Repaint();
  };
  AlCambiarColorMemoMenu = [this](std::int32_t c) {
    Memo1->Font.Color = c;
    Memo1->Repaint();
  };
  // The settings window's "Salir" closes the suite's windows.
  CierraVentanasPlanos = cierra_ventanas_planos;
  EscalaDibujo = 1.0;
  reinicia_contador_entidades_dxf();
  // The first tab is the active one from the start: its page shows at once, not only after
  // another tab has been chosen.
  muestra_pagina(0);
  // A job given on the command line is the one chosen.
  muestra_obra_abierta();
}

TFormMenu::~TFormMenu() {
  AlEscribirMensajeMenu = nullptr;
  AlBorrarMemoMenu = nullptr;
  AlCambiarColorMemoMenu = nullptr;
  CierraVentanasPlanos = nullptr;
  if (FormMenu == this) FormMenu = nullptr;
}

void TFormMenu::TabControl1Change() {
  for (int g = 11; g >= 1; --g) {
    RadioGroup[g]->ItemIndex = -1;
  }
  GrupoMenuPlanos = 0;
  EntradaMenuPlanos = -1;
  borra_memo_menu();
  for (int g = 1; g <= 11; ++g) RadioGroup[g]->Hide();
  GroupBox1->Hide();
  borra_memo_menu();
  Memo1->Show();
  const int i = TabControl1->ActivePageIndex();
  if (i < 0 || i > 11) return;
  muestra_pagina(i);
  StaticText1->Caption = kDescripcionesMenuPlanos[i];
}

void TFormMenu::muestra_pagina(int i) {
  // The shared controls move to the tab shown.
  ui::TabSheet* hoja = Pestanas[i];
  for (ui::Control* c : std::initializer_list<ui::Control*>{Panel1, GroupBox1, StaticText1})
    c->SetParent(hoja);
  for (int g = 1; g <= 11; ++g) RadioGroup[g]->SetParent(hoja);
  ui::Control* pagina = i == 8 ? static_cast<ui::Control*>(GroupBox1)
                               : RadioGroup[i < 8 ? i + 1 : i];
  pagina->Align = ui::Alineacion::alClient;
  pagina->Show();
}

void TFormMenu::RadioGroupClick(int g) {
  ui::RadioGroup* grupo = RadioGroup[g];
  const int k = grupo->ItemIndex;
  if (k < 0) return;
  GrupoMenuPlanos = g;
  EntradaMenuPlanos = k;
  CercosExtremosRectangularesMenu = CheckBox1->Checked;
  const EntradaMenu& entrada = grupos_menu()[g].entradas[k];
  const int codigo = entrada.codigo;
  const std::string nombre = recorta(entrada.texto);
  auto& c = ConductoresPlanos;
  // A run of the entry's driver (see ejecuta_entrada_planos).
  // The abutments' window shows their detailing chain's files: their runs keep them.
  const bool guarda_auxiliares = g == 8;
  const auto corre = [this, &nombre, guarda_auxiliares](const auto& conductor, const char* que,
                                                        auto&&... argumentos) {
    if (!conductor_construido(conductor, que)) return;
    ejecuta_entrada_planos(
        *this, nombre, [&] { conductor(argumentos...); }, guarda_auxiliares);
  };
  // The entry is over: the groups that can be repeated at once lose their selection, also when
  // the run stopped.
  auto suelta = [this, grupo] {
    grupo->ItemIndex = -1;
    GrupoMenuPlanos = 0;
    EntradaMenuPlanos = -1;
    Memo1->Show();
  };
  struct Suelta {
    const std::function<void()> f;
    ~Suelta() {
      if (f) f();
    }
  } al_terminar{g == 8 || g == 9 || g == 11 ? std::function<void()>(suelta) : nullptr};
  Memo1->Show();
  switch (g) {
    case 1:
      borra_memo_menu();
      corre(c.crea_cdl_pretensado_tablero, "crea_cdl_pretensado_tablero", codigo);
      break;
    case 2:
      borra_memo_menu();
      corre(c.crea_cdl_armadura_tablero, "crea_cdl_armadura_tablero", codigo);
      break;
    case 3:
      borra_memo_menu();
      corre(c.crea_cdl_geometria_tablero, "crea_cdl_geometria_tablero", codigo);
      break;
    case 4:
      borra_memo_menu();
      corre(c.crea_cdl_armadura_planta_tablero, "crea_cdl_armadura_planta_tablero", codigo);
      break;
    case 5: {
      borra_memo_menu();
      int opcion = codigo;
      corre(c.crea_cdl_geometria_pilas, "crea_cdl_geometria_pilas", opcion);
      break;
    }
    case 6:
      borra_memo_menu();
      if (!conductor_construido(c.crea_cdl_armadura_pilas, "crea_cdl_armadura_pilas")) break;
      ejecuta_entrada_planos(*this, nombre, [&] {
        if (codigo == 21)
          escribe_mensaje_menu("archivo auxiliar " + nuevo_archivo_auxiliar_despiece());
        c.crea_cdl_armadura_pilas(codigo);
      });
      break;
    case 7: {
      borra_memo_menu();
      int opcion = codigo;
      corre(c.crea_despiece_tablero, "crea_despiece_tablero", opcion);
      break;
    }
    case 8:
      if (k == 0 || k == 1) {
        borra_memo_menu();
        corre(c.crea_dxf_estribos, "crea_dxf_estribos", BaseObra, CarpetaProyecto, std::string(),
              CarpetaTrabajoPlanos, 0, k == 1);
      } else if (k == 2) {
        abre_documento_planos(BaseObra + "-Est.dxf");
      } else if (k == 3) {
        abre_documento_planos(BaseObra + "-EstArm.dxf");
      } else if (k == 4) {
        muestra_datos_estribos();
      } else {
        muestra_ventana_planos("QVpdForm3");
      }
      break;
    case 9:
      borra_memo_menu();
      if (codigo != 0) {
        corre(c.crea_muros_estribo, "crea_muros_estribo", BaseObra, CarpetaProyecto, std::string(),
              CarpetaTrabajoPlanos, codigo);
      } else if (k == 6) {
        muestra_ventana_planos("QVpdForm7");
      } else {
        muestra_ventana_planos("FormMuro");
      }
      break;
    case 10: {
      borra_memo_menu();
      // Both entries make the same run: the data reading, then the setting-out.
      if (!conductor_construido(c.lee_datos_paso_inferior, "lee_datos_paso_inferior") ||
          !conductor_construido(c.genera_replanteo_paso_inferior,
                                "genera_replanteo_paso_inferior"))
        break;
      ejecuta_entrada_planos(*this, nombre, [&] {
        std::string a = NombreObra, b = CarpetaProyecto, d = CarpetaProyecto,
                    e = CarpetaProyecto;
        c.lee_datos_paso_inferior(a, b, d, e);
        c.genera_replanteo_paso_inferior();
      });
      break;
    }
    case 11:
      borra_memo_menu();
      if (codigo != 0) {
        int opcion = codigo;
        corre(c.crea_muros_tipo, "crea_muros_tipo", opcion);
      } else {
        muestra_ventana_planos("QVpdForm7");
      }
      break;
    default:
      break;
  }
}

void TFormMenu::CheckBox3Click() { muestra_ventana_planos("form_dxf_properties"); }

void TFormMenu::CheckBox2Click() {
  if (!CheckBox2->Checked) return;
  muestra_datos_estribos();
  // It acts as a button.
  CheckBox2->marca(false);
}

void TFormMenu::NuevoProyecto1Click() {
  ComboBox1->Show();
  ComboBox1->Text = "Nombre de la Obra";
  StaticText1->Caption = "Seleccione la Obra";
}

void TFormMenu::abre_proyecto(bool alterna_directorios) {
  // A job already open (chosen before, or given on the command line) stays shown.
  if (!hay_obra_planos()) {
    ComboBox1->Text = "Nombre de la Obra";
    StaticText1->Caption = "Seleccione la Obra";
  }
  ComboBox1->Show();
  const std::string carpeta = carpeta_actual();
  StatusBar1->Panels[0].Text = ruta_pantalla(carpeta);
  StatusBar1->Repaint();
  if (MuestraDirectoriosPlanos) MuestraDirectoriosPlanos(alterna_directorios, carpeta);
}

void TFormMenu::AbrirProyecto1Click() { abre_proyecto(false); }
void TFormMenu::BuscarProyecto1Click() { abre_proyecto(true); }

void TFormMenu::Salir1Click() {
  ComboBox1->Text = "Nombre de la Obra";
  cierra_ventanas_planos();
}

void TFormMenu::TolvexNet1Click() {
  if (DireccionRedPlanos.empty()) {
    muestra_mensaje("No hay carpeta de red configurada");
    return;
  }
  abre_documento_planos(DireccionRedPlanos);
}

void TFormMenu::Info1Click() {
  if (report::AboutBox != nullptr) report::AboutBox->ShowModal();
}

void TFormMenu::ComboBox1Change() {
  // The work chosen opens by its point file: every tab then works on it.
  const std::string obra = ComboBox1->Text;
  const std::string archivo = archivo_puntos_obra(CarpetaObrasPlanos, obra);
  if (archivo.empty()) {
    olvida_obra_planos();
    StatusBar1->Panels[2].Text = kEligeUnaObra;
    StatusBar1->Repaint();
    std::string falta = CarpetaObrasPlanos;
    if (!falta.empty() && falta.back() != '\\') falta += "\\";
    falta += obra + "\\" + obra.substr(0, obra.find('.')) + ".dat";
    const std::string texto = "Falta el archivo de puntos " + ruta_pantalla(falta) +
                              " de la obra " + obra + ": no hay obra elegida.";
    escribe_mensaje_menu(texto);
    muestra_mensaje(texto);
    return;
  }
  abre_obra_planos(ruta_host(archivo).string());
  StatusBar1->Panels[2].Text = NombreObra;
  StatusBar1->Repaint();
  CarpetaObraElegida = CarpetaProyecto;
  CarpetaTrabajoPlanos = CarpetaProyecto;
}

void TFormMenu::muestra_obra_abierta() {
  if (!hay_obra_planos()) return;
  std::string carpeta_obra = CarpetaProyecto;
  while (!carpeta_obra.empty() && carpeta_obra.back() == '\\') carpeta_obra.pop_back();
  const std::string obra = carpeta_obra.substr(carpeta_obra.find_last_of('\\') + 1);
  ComboBox1->Clear();
  ComboBox1->Text = NombreObra;
  if (!CarpetaObrasPlanos.empty()) {
    for (const std::string& o : lista_obras_planos(CarpetaObrasPlanos)) ComboBox1->Items.Add(o);
    for (int i = 0; i < ComboBox1->Items.Count(); ++i) {
      if (ComboBox1->Items[i] != obra) continue;
      ComboBox1->ItemIndex = i;
      ComboBox1->Text = obra;
    }
    StatusBar1->Panels[1].Text = ruta_pantalla(CarpetaObrasPlanos);
  }
  StatusBar1->Panels[2].Text = NombreObra;
  StaticText1->Caption = kDescripcionesMenuPlanos[static_cast<std::size_t>(
      std::clamp(TabControl1->ActivePageIndex(), 0, 11))];
  StatusBar1->Repaint();
  ComboBox1->Repaint();
}

void TFormMenu::SpeedButton3Click() {
  if (report::MainForm == nullptr) return;
  report::MainForm->Show();
  report::MainForm->BringToFront();
}

void TFormMenu::SpeedButton4Click() {
  abre_documento_planos(CarpetaPrograma + "\\manuallosa.html");
}

void TFormMenu::SpeedButton5Click() {
  const std::string log = archivo_seguimiento();
  if (!existe_archivo(log)) {
    muestra_mensaje(mensaje_apertura_archivo(2, log));
    return;
  }
  if (report::MainForm != nullptr) report::abre_archivo_en_editor(log);
}

void cierra_ventanas_planos() {
  // While a drawing program runs, closing asks whether to stop it instead.
  if (FormMenu != nullptr && ui::pregunta_detencion(*FormMenu)) return;
  // The settings and directory windows first; the intro last, as it may be the window the
  // application was started with (closing it then ends the program).
  for (const char* nombre : {"form_dxf_properties", "QVpdForm2"})
    if (ui::Form* f = ventana_planos(nombre); f != nullptr && f->Visible) f->Hide();
  for (ui::Form* f : {static_cast<ui::Form*>(FormMenu), static_cast<ui::Form*>(IntroForm1)})
    if (f != nullptr && f->Visible) f->Close();
}
