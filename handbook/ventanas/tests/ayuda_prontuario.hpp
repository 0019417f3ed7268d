#pragma once
// Shared fixture of the main window's tests: the common fixture (a fresh temporary folder that is
// also the current folder, no pending I/O error, the project globals, CarpetaPrograma among them,
// at their start values), the headless recording services installed and emptied, and the main
// window's state of a program that has just started (language texts, code switches, project,
// messages, window variables, no queued modal results), set before each test and again after it.
//
// Builders: a program folder copied from a fixture of tests/data, the repository's laws copied
// into a project, numbered language texts, whole files read and written, the captions of a menu,
// the code switches, a table of typed or text columns and its records as "a|b|..." texts, the
// title and cells of an HTML page, the windows the language applier titles. Paths are host
// paths; `sistema` gives the system form ("\...") the readers take. Fixtures add to it:
// PruebaAppArrancada, for the tests that start the program, destroys the application's windows
// around each test; PruebaEjemploProntuario starts it on copies of the shipped program folder and
// example project, which PruebaEjemploProntuarioAbierto also opens; PruebaAppObra, for the tests
// that write laws, gives a program folder and a project, and reads their laws back.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "common/tests/ayuda_solo_lectura.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/arranque_golt.hpp"
#include "handbook/ventanas/configuracion_golt.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/materiales/leyes_materiales.hpp"
#include "handbook/ventanas/materiales/modulo_fuego.hpp"
#include "handbook/ventanas/materiales/resistencia_material.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "handbook/ventanas/ventanas_ayuda.hpp"
#include "section/materiales.hpp"
#include "section/seccion.hpp"
#include "ui/aplicacion.hpp"
#include "ui/dataset.hpp"
#include "ui/menu.hpp"
#include "ui/servicios.hpp"

namespace prueba_app {

// The program folder as the repository ships it (data/).
inline std::filesystem::path carpeta_datos() {
  return (std::filesystem::path(RAIZ_FUENTES) / "data").lexically_normal();
}

// Copies the laws `leyes` (file names: "HA-30.MAT" ...) of the program folder the repository
// ships (data/Materiales) into `carpeta`, creating it; every law there when none is named. How
// many it copied.
inline int copia_leyes(const std::filesystem::path& carpeta,
                       const std::vector<std::string>& leyes = {}) {
  const std::filesystem::path origen = carpeta_datos() / "Materiales";
  std::filesystem::create_directories(carpeta);
  std::vector<std::filesystem::path> archivos;
  for (const std::string& l : leyes) archivos.push_back(origen / l);
  if (leyes.empty())
    for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(origen))
      archivos.push_back(e.path());
  for (const std::filesystem::path& a : archivos)
    std::filesystem::copy_file(a, carpeta / a.filename());
  return static_cast<int>(archivos.size());
}

// A number shown in a cell or a label, as the tests compare it.
inline double numero(const std::string& texto) { return std::stod(texto); }

// The whole file, as bytes ("" when missing).
inline std::string lee(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The section file `nombre` of the current project's Secciones folder read as the handbook reads
// it (centred, plate laws adjusted).
inline TSeccion lee_seccion_proyecto(const std::string& nombre) {
  TSeccion s;
  s.carpeta_seccion = app::CarpetaProyectoActual + "Secciones\\";
  s.materiales.carpeta = app::CarpetaProyectoActual + "Materiales\\";
  s.nombre_archivo = nombre;
  s.LeeArchivoSec(true, "", false, true);
  return s;
}

// The folder `obra` (in the host's form) as the current project, with the handbook's three section
// objects reading from its Secciones and Materiales.
inline void abre_proyecto_secciones(const std::string& obra) {
  app::CarpetaProyectoActual = obra + "\\";
  CarpetaProyecto = app::CarpetaProyectoActual;
  for (TSeccion** s : {&app::SeccionPrincipal, &app::SeccionGenerica, &app::SeccionParametrica}) {
    *s = new TSeccion;
    (*s)->carpeta_seccion = app::CarpetaProyectoActual + "Secciones\\";
    (*s)->materiales.carpeta = app::CarpetaProyectoActual + "Materiales\\";
  }
}

// Writes `texto` as the whole file, as bytes, creating its folders.
inline void escribe(const std::filesystem::path& p, const std::string& texto) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << texto;
}

// Language texts 0 to n - 1, each `prefijo` followed by its number.
inline void textos_numerados(int n, const std::string& prefijo) {
  for (int i = 0; i < n; ++i) app::TextosIdioma.Add(prefijo + std::to_string(i));
}

// The texts of the message dialogs shown so far, in order.
inline std::vector<std::string> dialogos() {
  std::vector<std::string> r;
  for (const ui::Pedido& p : ui::servicios_registrados().de_clase(ui::ClasePedido::DialogoMensaje))
    r.push_back(p.texto);
  return r;
}

// The texts of every message shown so far (plain messages, error boxes, message boxes and
// dialogs), in order.
inline std::vector<std::string> mensajes_mostrados() {
  std::vector<std::string> r;
  for (const ui::Pedido& p : ui::servicios_registrados().pedidos)
    if (p.clase == ui::ClasePedido::Mensaje || p.clase == ui::ClasePedido::ErrorOk ||
        p.clase == ui::ClasePedido::CajaMensaje || p.clase == ui::ClasePedido::DialogoMensaje)
      r.push_back(p.texto);
  return r;
}

// The captions of a menu item's items, in order.
inline std::vector<std::string> titulos(const ui::MenuItem& m) {
  std::vector<std::string> r;
  for (int i = 0; i < m.Count(); ++i) r.push_back(m.Items(i)->Caption);
  return r;
}

// The code switches the readers consult: Spanish codes, EAE, CTE (0 or 1 each).
inline void codigo(int espanol, int eae, int cte) {
  app::CodigoEspanol = static_cast<unsigned char>(espanol);
  app::CodigoEAE = static_cast<unsigned char>(eae);
  app::CodigoCTE = static_cast<unsigned char>(cte);
}

// A column of a test table: its name, its type and, for a text, its characters.
struct CampoTabla {
  std::string nombre;
  ui::TipoCampo tipo = ui::TipoCampo::ftString;
  int caracteres = 20;
};

// Opens `t` with the columns, in order.
inline void abre_tabla(ui::DataSet& t, const std::vector<CampoTabla>& campos) {
  for (const CampoTabla& c : campos)
    t.FieldDefs.Add(c.nombre, c.tipo, c.tipo == ui::TipoCampo::ftString ? c.caracteres : 0);
  t.CreateDataSet();
}

// Opens `t` with one text column of 20 characters per name, in order.
inline void abre_tabla_texto(ui::DataSet& t, const std::vector<std::string>& nombres) {
  std::vector<CampoTabla> campos;
  for (const std::string& n : nombres) campos.push_back({n});
  abre_tabla(t, campos);
}

// The records of a table, first to last, each as "a|b|..." over the named columns (all the
// columns, in order, when none are named). Moves the table's cursor to its end.
inline std::vector<std::string> filas(ui::DataSet& t,
                                      const std::vector<std::string>& nombres = {}) {
  const std::size_t n = nombres.empty() ? static_cast<std::size_t>(t.FieldCount()) : nombres.size();
  std::vector<std::string> r;
  for (t.First(); !t.Eof(); t.Next()) {
    std::string fila;
    for (std::size_t i = 0; i < n; ++i) {
      const ui::Campo& campo =
          nombres.empty() ? t.Fields[static_cast<int>(i)] : t.FieldByName(nombres[i]);
      fila += (i ? "|" : "") + campo.AsString();
    }
    r.push_back(fila);
  }
  return r;
}

// Whether python3 with its html.parser is on the machine (lee_html needs it).
inline bool hay_python() {
  return std::system("python3 -c 'import html.parser' >/dev/null 2>&1") == 0;
}

// The title and the cell texts of an HTML page read as cp1252, as python3's html.parser reads
// them: "title=...|td=...|th=...", in order ("" or python3's error when python3 is missing).
inline std::string lee_html(const std::filesystem::path& archivo) {
  const std::string orden =
      "python3 -c \"import html.parser,sys\n"
      "class P(html.parser.HTMLParser):\n"
      "  def __init__(s): super().__init__(); s.en=None; s.r=[]\n"
      "  def handle_starttag(s,t,a): s.en=t if t in ('title','td','th') else s.en\n"
      "  def handle_endtag(s,t): s.en=None if t==s.en else s.en\n"
      "  def handle_data(s,d):\n"
      "    if s.en and d.strip(): s.r.append(s.en+'='+d.strip())\n"
      "p=P(); p.feed(open(sys.argv[1],encoding='cp1252').read()); p.close(); "
      "print('|'.join(p.r))\" '" +
      archivo.string() + "' 2>&1";
  std::string salida;
  if (FILE* f = popen(orden.c_str(), "r")) {
    char b[512];
    while (fgets(b, sizeof b, f) != nullptr) salida += b;
    pclose(f);
  }
  while (!salida.empty() && (salida.back() == '\n' || salida.back() == '\r')) salida.pop_back();
  return salida;
}

// The main window's state back to that of a program that has just started. The window variables
// are forgotten, not destroyed: the instances belong to the test or to the application.
inline void reinicia_estado_app() {
  app::reinicia_arranque();
  ui::Application().acciones_modales.clear();
}

// The windows the language applier titles, owned by the test: the main window, the
// configuration window, the data modules, the material-strength window, the help windows and the
// messages module. `apunta` points the application globals at them; call it after the state is
// reset (the reset forgets the globals, it does not destroy what they point at).
struct VentanasTituladas {
  void apunta() {
    app::GOLTF1 = &ventana;
    app::ConfigF = &config;
    app::DataModule1 = &datos;
    app::DataModuleFuegoF1 = &fuego;
    app::ResistenciaMaterial = &resistencia;
    app::AcercaDe1 = &acerca;
    app::Creditos1F = &creditos;
    app::RegistroEdiciones1 = &registro;
    app::DMGolt1 = &modulo_mensajes;
  }

  app::TGOLTF1 ventana;
  app::TConfigF config;
  app::TDataModule1 datos;
  app::TDataModuleFuegoF1 fuego;
  app::TResistenciaMaterial resistencia;
  app::TAcercaDe1 acerca;
  app::TCreditos1F creditos;
  app::TRegistroEdiciones1 registro;
  app::TDMGolt1 modulo_mensajes;
};

// A project raiz/obra for the frame pages, from the program folder: the default sections in
// "Secciones", their steel "S-275" in "Materiales", the project and program folders set, 100
// numbered interface texts and the fixed and free support words. Returns the project folder.
inline std::filesystem::path prepara_obra_porticos(const std::filesystem::path& raiz) {
  CarpetaPrograma = ruta_sistema(carpeta_datos());
  const std::filesystem::path obra = raiz / "obra";
  std::filesystem::create_directories(obra / "Secciones");
  for (const char* s : {"SEC0.SEC", "PilarTipo.SEC", "DintelTipo.SEC"})
    std::filesystem::copy_file(carpeta_datos() / "Secciones" / s, obra / "Secciones" / s);
  copia_leyes(obra / "Materiales", {"S-275.MAT"});
  app::CarpetaProyectoActual = ruta_sistema(obra) + "\\";
  textos_numerados(100, "T");
  app::TextoApoyoDefecto = "Fijo";
  app::TextoApoyoLibre = "Libre";
  return obra;
}

}  // namespace prueba_app

class PruebaApp : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    ui::instala_servicios(nullptr);
    ui::servicios_registrados().limpia();
    prueba_app::reinicia_estado_app();
  }
  void TearDown() override {
    prueba_app::reinicia_estado_app();
    ui::servicios_registrados().limpia();
    PruebaConCarpeta::TearDown();
  }

  // Copies the program folder of a fixture, tests/data/<fixture>/programa, into raiz/programa
  // (adding to what is there already); its host path.
  std::filesystem::path copia_programa(const std::string& fixture) const {
    const std::filesystem::path programa = raiz / "programa";
    std::filesystem::copy(std::filesystem::path(DATOS_PRUEBA) / fixture / "programa", programa,
                          std::filesystem::copy_options::recursive);
    return programa;
  }
  // System form of a host path.
  static std::string sistema(const std::filesystem::path& p) { return ruta_sistema(p); }

  // The temporary folder: root of the program and project folders the tests build.
  const std::filesystem::path& raiz = carpeta_;
};

// The fixture of the tests that start the program: the windows the application owns (those the
// start created, the dialogs shown) destroyed before each test and after it, before the state
// above is reset.
class PruebaAppArrancada : public PruebaApp {
 protected:
  void SetUp() override {
    ui::Application().destruye_todo();
    PruebaApp::SetUp();
  }
  void TearDown() override {
    ui::Application().destruye_todo();
    PruebaApp::TearDown();
  }
};

// The shipped program folder copied to raiz/programa and the example project (data/ejemplos/
// prontuario) to raiz/obras/Nave, both the user's own until a test hands the program folder to a
// user it refuses; the program started and its main window shown.
class PruebaEjemploProntuario : public PruebaAppArrancada {
 protected:
  void SetUp() override {
    PruebaAppArrancada::SetUp();
    programa = raiz / "programa";
    std::filesystem::copy(prueba_app::carpeta_datos(), programa,
                          std::filesystem::copy_options::recursive);
    CarpetaPrograma = sistema(programa);
    obra = raiz / "obras" / "Nave";
    std::filesystem::create_directories(obra);
    std::filesystem::copy(prueba_app::carpeta_datos() / "ejemplos" / "prontuario", obra,
                          std::filesystem::copy_options::recursive);
    // The job and the user's folder are the user's own.
    abre_a_todos(obra);
    abre_a_todos(ruta_host(CarpetaUsuario));
    app::arranca_programa();
    ASSERT_NE(app::GOLTF1, nullptr);
    app::GOLTF1->Show();
  }
  // The texts of every message the services were asked to show, each after "mensaje: ".
  static std::vector<std::string> mensajes_mostrados() {
    std::vector<std::string> r;
    for (const std::string& m : prueba_app::mensajes_mostrados()) r.push_back("mensaje: " + m);
    return r;
  }

  std::filesystem::path programa, obra;
};

// The same with the example project opened through "Abrir Proyecto", as a user starts work on
// it; `v` is the main window.
class PruebaEjemploProntuarioAbierto : public PruebaEjemploProntuario {
 protected:
  void SetUp() override {
    PruebaEjemploProntuario::SetUp();
    v = app::GOLTF1;
    ui::servicios_registrados().archivos.push_back(sistema(obra / "Nave.GOLT"));
    v->AbrirProyecto1->Click();
    ASSERT_EQ(app::ProyectoAbierto, 1);
  }

  app::TGOLTF1* v = nullptr;
};

// The fixture of the tests that write laws: the program folder of tests/data/normas (national
// parameters, steel grades) as CarpetaPrograma, a current project raiz/obra with its MATERIALES
// and Secciones/Auxiliar folders, and 300 numbered language texts ("T0" ...), so that a message
// shows its number. The logs of the header searches go to the current folder.
class PruebaAppObra : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    CarpetaPrograma = sistema(copia_programa("normas"));
    std::filesystem::create_directories(raiz / "obra" / "MATERIALES");
    // The auxiliary folder a project is created with: the pages' working files.
    std::filesystem::create_directories(raiz / "obra" / "Secciones" / "Auxiliar");
    app::CarpetaProyectoActual = sistema(raiz / "obra") + "\\";
    prueba_app::textos_numerados(300, "T");
  }
  // Whether the project holds the law `nombre`.
  bool existe_ley(const std::string& nombre) const {
    return std::filesystem::exists(raiz / "obra" / "MATERIALES" / (nombre + ".MAT"));
  }
  // The law `nombre` read back from the project's materials.
  static ecuacion_constitutiva lee_ley(const std::string& nombre) {
    TMateriales m;
    app::prepara_materiales_proyecto(m);
    m.leyes[1].nombre = nombre;
    m.LeeMaterial(1);
    return m.leyes[1];
  }
};
