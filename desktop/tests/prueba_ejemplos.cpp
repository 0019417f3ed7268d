// The example jobs of the program folder (data/ejemplos, listed in the "Examples" table of
// data/README.md) run as a user runs them: each row's example is copied into a scratch folder, its
// program is started on it through the command line's path (the same start-up as `golt <name>
// <file>`), and its buttons and menu items are pressed through the window layer's dispatch. Every
// row must run to its end: no error dialog, no message other than the ones the table says the user
// sees at the end (each of them seen, as a message or a status line), and every result file the
// table names written. A row whose program has no driver here fails, and so does a driver without
// its row, so that an example cannot be added or dropped without being run.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/beam/ventanas/ventana_puente_vigas.hpp"
#include "bridges/beam/ventanas/ventana_replanteo.hpp"
#include "bridges/composite/ventanas/ventana_zevu.hpp"
#include "bridges/twin_girder/ventanas/resultados_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_bijacena.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "desktop/arranque.hpp"
#include "desktop/tests/ayuda_ejemplo_bijacena.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "drawings/shell/ventanas/menu_planos_ventana.hpp"
#include "frame/ventanas/matnl_form.hpp"
#include "frame/ventanas/resultados_nl_f.hpp"
#include "frame/ventanas/vasmo_envol.hpp"
#include "report/ventanas/editor_texto.hpp"
#include "tools/ventanas/ventana_plano_deformacion.hpp"
#include "ui/menu.hpp"
#include "vasmo/ventanas/contraflechas_vasmo.hpp"
#include "vasmo/ventanas/historias_desplazamientos_vasmo.hpp"
#include "vasmo/ventanas/vasmo_form1.hpp"
#include "walls/ventanas/ventana_muros.hpp"

namespace {

namespace fs = std::filesystem;

// One row of the "Examples" table.
struct FilaEjemplo {
  std::string archivo;                 // the example's file, relative to the program folder
  std::string programa;                // the `golt` name that opens it
  std::vector<std::string> al_final;   // the texts the user sees at the end
  std::vector<std::string> resultados; // files the run leaves in the example's folder
};

// The quoted pieces of a cell: between backticks, or between double quotes.
std::vector<std::string> citas_celda(const std::string& celda, char marca) {
  std::vector<std::string> r;
  std::size_t p = 0;
  while ((p = celda.find(marca, p)) != std::string::npos) {
    const std::size_t q = celda.find(marca, p + 1);
    if (q == std::string::npos) break;
    r.push_back(celda.substr(p + 1, q - p - 1));
    p = q + 1;
  }
  return r;
}

// The rows of the "Examples" table of the README beside the executable. Columns: the example
// (`ejemplos/...`), the command (`golt <name> data/ejemplos/...` and the steps), what the user
// sees at the end ("..." texts; one ending in "…" stands for any text that begins so) and the
// result files (`name`).
std::vector<FilaEjemplo> lee_tabla_ejemplos(const fs::path& readme) {
  std::ifstream f(readme);
  std::vector<FilaEjemplo> filas;
  std::string linea;
  bool en_seccion = false;
  while (std::getline(f, linea)) {
    if (linea.rfind("## ", 0) == 0) {
      en_seccion = linea == "## Examples";
      continue;
    }
    if (!en_seccion || linea.rfind("| `", 0) != 0) continue;
    std::vector<std::string> celdas;
    std::size_t p = 1;
    for (std::size_t q; (q = linea.find(" |", p)) != std::string::npos; p = q + 2)
      celdas.push_back(linea.substr(p, q - p));
    if (celdas.size() != 4) {
      ADD_FAILURE() << "Fila de ejemplo sin sus cuatro columnas: " << linea;
      continue;
    }
    FilaEjemplo fila;
    const auto ejemplo = citas_celda(celdas[0], '`');
    const auto orden = citas_celda(celdas[1], '`');
    fila.archivo = ejemplo.empty() ? "" : ejemplo[0];
    if (!orden.empty()) {
      std::smatch m;
      if (std::regex_search(orden[0], m, std::regex(R"(^golt (\S+) data/(\S+)$)")) &&
          m[2] == fila.archivo)
        fila.programa = m[1];
    }
    EXPECT_FALSE(fila.programa.empty())
        << "La orden de la fila no es `golt <nombre> data/" << fila.archivo << "`: " << linea;
    fila.al_final = citas_celda(celdas[2], '"');
    fila.resultados = citas_celda(celdas[3], '`');
    filas.push_back(fila);
  }
  return filas;
}

// What a driver works with: the example's copy and what it has seen on the way.
struct RecorridoEjemplo {
  fs::path archivo;                 // the example's file in the scratch folder
  std::vector<std::string> vistos;  // status lines and logs read on the way
};

// Opens another program of the suite on a file, as `golt <name> <file>` would after the same
// start-up (the windows exist already): the file is taken by the program's own opening and the
// window is shown.
template <class Ventana>
Ventana& abre_programa(const std::string& nombre, const fs::path& archivo) {
  const app::PeticionPrograma p = app::interpreta_argumentos({nombre, archivo.string()});
  if (!p.error.empty() || p.programa == nullptr)
    throw std::runtime_error("golt " + nombre + ": " + p.error);
  auto* v = dynamic_cast<Ventana*>(app::ventana_programa(p.programa));
  if (v == nullptr) throw std::runtime_error("golt " + nombre + ": no abre su ventana");
  v->Show();
  return *v;
}

// The texts of the status bars and the last line of the logs of every window on screen.
void anota_lo_visto(RecorridoEjemplo& r) {
  for (ui::Form* f : ui::Application().formularios()) {
    if (f == nullptr || !f->Visible) continue;
    for (const auto& c : f->controles_propios()) {
      const auto* barra = dynamic_cast<const ui::StatusBar*>(c.get());
      if (barra == nullptr) continue;
      if (!barra->SimpleText.empty()) r.vistos.push_back(barra->SimpleText);
      for (const auto& panel : barra->Panels)
        if (!panel.Text.empty()) r.vistos.push_back(panel.Text);
    }
    // The rows of its value lists ("key=value").
    for (const auto& c : f->controles_propios())
      if (const auto* lista = dynamic_cast<const ui::ValueListEditor*>(c.get()))
        for (int i = 0; i < lista->Strings.Count(); ++i) r.vistos.push_back(lista->Strings[i]);
    // The last line of its logs.
    for (const auto& c : f->controles_propios())
      if (const auto* registro = dynamic_cast<const ui::Memo*>(c.get()))
        for (int i = registro->Lines.Count() - 1; i >= 0; --i)
          if (!registro->Lines[i].empty()) {
            r.vistos.push_back(registro->Lines[i]);
            break;
          }
  }
}

// Presses the window's button of that name as the user does (through the dispatch).
void pulsa_boton(ui::Form& w, const std::string& nombre) {
  ui::Control* c = w.FindControl(nombre);
  if (auto* b = dynamic_cast<ui::ToolButton*>(c)) return b->Click();
  if (auto* b = dynamic_cast<ui::Button*>(c)) return b->Click();
  throw std::runtime_error(w.Name + " no tiene el botón " + nombre);
}

using ConductorEjemplo = std::function<void(ui::Form&, RecorridoEjemplo&)>;

// The drivers, by program: what a user does from the window that the command opens.
const std::map<std::string, ConductorEjemplo>& conductores() {
  static const std::map<std::string, ConductorEjemplo> tabla = {
      // The run from its button, then each result window on the same model.
      {"matricial-no-lineal",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& calculo = dynamic_cast<frame_ventanas::TMatNLForm1&>(w);
         calculo.ToolButton1->Click();
         anota_lo_visto(r);
         auto& envolvente =
             abre_programa<frame_ventanas::TVasmoEnvol>("envolventes-no-lineal", r.archivo);
         for (int componente = 0; componente < 4; ++componente) {
           envolvente.RadioGroup1->elige(componente);
           envolvente.Button1->Click();
         }
         auto& nudo =
             abre_programa<frame_ventanas::TMatNLDesplNudo1>("desplazamientos-nudo", r.archivo);
         nudo.LabeledEdit1->Text = "5";
         nudo.Button1->Click();
         auto& convergencia =
             abre_programa<frame_ventanas::TConvergenciaMatF>("convergencia", r.archivo);
         convergencia.Button1->Click();
         auto& deformaciones =
             abre_programa<frame_ventanas::TDeformacionesF>("deformaciones", r.archivo);
         deformaciones.Button1->Click();
         auto& plano = abre_programa<tools::TPlanoDefF>("plano-deformacion", r.archivo);
         plano.LabeledEdit1->Text = "4";
         plano.RadioGroup1->elige(2);
         plano.Button1->Click();
       }},
      // The model opened from the "DATOS" folder (with the basis of design of the project's
      // ".CPA"), every hypothesis run, then the four envelopes.
      {"puente-vigas",
       [](ui::Form& w, RecorridoEjemplo&) {
         auto& v = dynamic_cast<bridges::beam::TDUdUveasF&>(w);
         ui::servicios_registrados().archivos.push_back(ruta_sistema(
             fs::path(ruta_host(CarpetaProyecto)) / "DATOS" / "TableroV.eDAT"));
         for (const char* boton : {"ToolButton3", "ToolButton5", "ToolButton9", "ToolButton10",
                                   "ToolButtonEnvFrec1", "ToolButtonEnvCP1"})
           pulsa_boton(v, boton);
       }},
      // The step-by-step run from the menu, then the histories of the first span's midpoint.
      {"vasmo",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<vasmo_ventanas::TVasmoForm1&>(w);
         v.Vasmo1->Click();
         anota_lo_visto(r);
         auto& desplazamientos =
             abre_programa<vasmo_ventanas::TVasmoForm8>("desplazamientos-vasmo", r.archivo);
         desplazamientos.Edit1->Text = "2";
         desplazamientos.Button1->Click();
         auto& flechas = abre_programa<vasmo_ventanas::TVasmoCTFf>("contraflechas", r.archivo);
         flechas.ComboBox1->escribe("1");
         flechas.ComboBox2->escribe("5");
         flechas.Button1->Click();
       }},
      // The placement, the drawings and the design, each from the radio group and "Ejecutar".
      {"muros",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<walls::TQVpMurosForm1&>(w);
         for (int opcion : {0, 1, 2}) {
           v.RadioGroup1->elige(opcion);
           v.Button1->Click();
           anota_lo_visto(r);
         }
       }},
      // A line typed at the end of the listing, then "File" > "Save" (as plain text: yes); the
      // file on disk must then hold the new line.
      {"editor",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<report::TMainForm&>(w);
         const std::string nueva = "Total     25.01";
         v.Editor->selecciona(v.Editor->Documento().longitud(), 0);
         v.Editor->escribe("\n" + nueva);
         ui::servicios_registrados().respuestas.push_back(ui::mrYes);
         v.FileSaveItem->Click();
         anota_lo_visto(r);
         std::ifstream guardado(r.archivo);
         std::vector<std::string> lineas;
         for (std::string l; std::getline(guardado, l);)
           lineas.push_back(l.substr(0, l.find('\r')));
         if (std::find(lineas.begin(), lineas.end(), nueva) == lineas.end())
           throw std::runtime_error("el archivo guardado no tiene la línea escrita");
       }},
      // The pre-process; both time-dependent deck models run from their own program's window;
      // then, back in the composite program, the whole calculation sequence.
      {"zevu",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<bridges::composite::TQVpZEVU1Form1&>(w);
         v.Ejecutar1->Click();
         anota_lo_visto(r);
         for (const char* modelo : {"obraNF.$VM/obraN.VMR", "obraF.$VM/obraF.VMR"}) {
           auto& vasmo = abre_programa<vasmo_ventanas::TVasmoForm1>(
               "vasmo", r.archivo.parent_path() / modelo);
           vasmo.Vasmo1->Click();
           anota_lo_visto(r);
         }
         v.Clculo1->Click();
         anota_lo_visto(r);
       }},
      // The twin-girder job from the command line through every command of its main window:
      // the pre-processor, the conversion, the checks, the pier tables, each view of the results
      // with its chart and a section's interaction diagram, the quantities and the load test.
      {"bijacena",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<bridges::twin_girder::TFichaGeneralDIdOD&>(w);
         prueba::calcula_ejemplo_bijacena(v, [&r] { anota_lo_visto(r); });
         v.Resultados1->Click();
         bridges::twin_girder::TFichaResultados& res = *bridges::twin_girder::FichaResultados;
         for (ui::MenuItem* vista : prueba::vistas_con_grafico_bj(res))
           prueba::muestra_vista_bj(res, *vista);
         prueba::diagrama_interaccion_bj(res, 3);
         v.Cuantas1->Click();
         v.Acciones1->Click();
         v.Clculo1->Click();
         anota_lo_visto(r);
       }},
      // The drawing suite on the job of the command line, the menu's chosen work from the start:
      // the menu opened from the intro, then the abutments' geometry and reinforcement from their
      // tab.
      {"planos",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& intro = dynamic_cast<TIntroForm1&>(w);
         intro.SpeedButton2->Click();
         if (FormMenu == nullptr) throw std::runtime_error("golt planos: sin ventana de menú");
         FormMenu->TabControl1->elige(7);
         for (int entrada : {0, 1}) FormMenu->RadioGroup[8]->elige(entrada);
         anota_lo_visto(r);
       }},
      // One point of the upper axis computed and sent to the result file.
      {"replanteo",
       [](ui::Form& w, RecorridoEjemplo& r) {
         auto& v = dynamic_cast<bridges::beam::TQVp0RepUTLF&>(w);
         v.RadioGroup1->elige(1);
         v.RadioGroup1->elige(0);
         v.ComboBox1->elige(0);
         v.ValueListEditor1->SetCell(1, 1, "120");
         v.ValueListEditor1->SetCell(1, 2, "2.5");
         v.BitBtn1->Click();
         v.Button1->Click();
         anota_lo_visto(r);
       }},
  };
  return tabla;
}

// A text the user sees matches a text of the table: the same, or beginning with a text of the
// table that ends in "…".
bool coincide_con_fila(const std::string& visto, const std::string& esperado) {
  static const std::string puntos = "…";
  if (esperado.size() >= puntos.size() &&
      esperado.compare(esperado.size() - puntos.size(), puntos.size(), puntos) == 0)
    return visto.rfind(esperado.substr(0, esperado.size() - puntos.size()), 0) == 0;
  return visto == esperado;
}

class Ejemplos : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
    fs::current_path(fs::temp_directory_path());
    reinicia_carpeta_actual();
  }

  // Runs one row and returns what went wrong, one line a fault (nothing: it ran to its end).
  std::vector<std::string> ejecuta(const FilaEjemplo& fila) {
    std::vector<std::string> fallos;
    const fs::path programa = ruta_host(CarpetaPrograma);
    const fs::path origen = programa / fila.archivo;
    if (!fs::exists(origen)) return {"no existe " + origen.string()};
    const fs::path destino = carpeta / fila.programa;
    fs::create_directories(destino);
    fs::copy(origen.parent_path(), destino, fs::copy_options::recursive);
    RecorridoEjemplo r{destino / origen.filename(), {}};
    // Started from the job's folder: what a program writes in the current folder (the
    // convergence tables) stays with the job.
    fs::current_path(destino);
    reinicia_carpeta_actual();

    const auto conductor = conductores().find(fila.programa);
    if (conductor == conductores().end()) return {"sin conductor para " + fila.programa};

    ui::servicios_registrados().limpia();
    const app::PeticionPrograma peticion =
        app::interpreta_argumentos({fila.programa, r.archivo.string()});
    if (!peticion.error.empty()) return {peticion.error};
    ui::Form* ventana = escritorio::arranca(peticion.programa);
    if (ventana == nullptr) return {"la orden no abre ninguna ventana"};
    ventana->Show();
    try {
      conductor->second(*ventana, r);
    } catch (const std::exception& e) {
      fallos.push_back(std::string("detenido: ") + e.what());
    }
    anota_lo_visto(r);
    // The message loop runs once more, as it does before the user closes the program: the
    // windows on screen take the state the run left.
    esc().pasa();
    espera(0);

    // Error dialogs, and any message the table does not give as the end of the run.
    std::vector<std::string> mensajes;
    for (const ui::Pedido& p : ui::servicios_registrados().pedidos) {
      const bool error = p.clase == ui::ClasePedido::ErrorOk ||
                         ((p.clase == ui::ClasePedido::CajaMensaje ||
                           p.clase == ui::ClasePedido::DialogoMensaje) &&
                          p.tipo == ui::TipoMensaje::mtError);
      if (error) {
        fallos.push_back("error: " + p.texto);
        continue;
      }
      if (p.clase != ui::ClasePedido::Mensaje && p.clase != ui::ClasePedido::CajaMensaje &&
          p.clase != ui::ClasePedido::DialogoMensaje)
        continue;
      mensajes.push_back(p.texto);
      if (std::none_of(fila.al_final.begin(), fila.al_final.end(),
                       [&](const std::string& e) { return coincide_con_fila(p.texto, e); }))
        fallos.push_back("mensaje: " + p.texto);
    }
    // Every text of the end seen, as a message or a status line.
    for (const std::string& e : fila.al_final) {
      const auto visto = [&](const std::string& t) { return coincide_con_fila(t, e); };
      if (std::none_of(mensajes.begin(), mensajes.end(), visto) &&
          std::none_of(r.vistos.begin(), r.vistos.end(), visto)) {
        std::string vistos;
        for (const std::string& t : r.vistos) vistos += "\n  " + t;
        fallos.push_back("no se ve al final: " + e + "; se ve:" + vistos);
      }
    }
    for (const std::string& resultado : fila.resultados)
      if (!fs::exists(destino / resultado)) fallos.push_back("falta el resultado " + resultado);

    ui::Application().destruye_todo();
    app::reinicia_arranque();
    return fallos;
  }
};

TEST_F(Ejemplos, CadaEjemploDeLaTablaLlegaAlFinalConSusResultados) {
  const fs::path readme = fs::path(ruta_host(CarpetaPrograma)) / "README.md";
  const std::vector<FilaEjemplo> filas = lee_tabla_ejemplos(readme);
  ASSERT_FALSE(filas.empty()) << "sin tabla de ejemplos en " << readme;
  for (const FilaEjemplo& fila : filas) {
    SCOPED_TRACE(fila.archivo);
    EXPECT_FALSE(fila.al_final.empty()) << "la fila no dice qué se ve al final";
    EXPECT_FALSE(fila.resultados.empty()) << "la fila no nombra sus archivos de resultados";
    for (const std::string& fallo : ejecuta(fila)) ADD_FAILURE() << fallo;
  }
  // Every driver has its row.
  for (const auto& [programa, conductor] : conductores())
    EXPECT_TRUE(std::any_of(filas.begin(), filas.end(),
                            [&](const FilaEjemplo& f) { return f.programa == programa; }))
        << "conductor sin fila de ejemplo: " << programa;
}

}  // namespace
