// The example jobs of the program folder (data/ejemplos, listed in the "Examples" table of
// data/README.md) run as a user runs them: each row's example is copied into a scratch folder, its
// program is started on it through the command line's path (the same start-up as `golt <name>
// <file>`, or `golt <name>` for a program that opens its data through its own dialogs, which the
// driver then answers with the example's files as a user would), and its buttons and menu items
// are pressed through the window layer's dispatch. Every
// row must run to its end: no error dialog, no message other than the ones the table says the user
// sees at the end (each of them seen, as a message or a status line), and every result file the
// table names written. A row whose program has no driver here fails, and so does a driver without
// its row, so that an example cannot be added or dropped without being run.
// The scratch folder's path has spaces and accents, as a user's folders have: no message, status
// line, log line, caption, field or list the user sees and no header of a text file the run writes
// may show a "\" (a name that missed the host form), and after the run the folder must hold the
// example's own files and exactly the files the README's second table lists for it (one missing,
// or one more, fails).

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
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
#include "desktop/tests/ayuda_ejemplos.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "drawings/shell/ventanas/menu_planos_ventana.hpp"
#include "frame/ventanas/matnl_form.hpp"
#include "frame/ventanas/resultados_nl_f.hpp"
#include "frame/ventanas/vasmo_envol.hpp"
#include "report/ventanas/editor_texto.hpp"
#include "tools/ventanas/ventana_plano_deformacion.hpp"
#include "ui/menu.hpp"
#include "vasmo/ventanas/vasmo_form1.hpp"
#include "walls/ventanas/ventana_muros.hpp"

namespace {

namespace fs = std::filesystem;
using prueba::abre_programa;
using prueba::anota_lo_visto;
using prueba::ConductorEjemplo;
using prueba::pulsa_boton;
using prueba::RecorridoEjemplo;

// One row of the "Examples" table.
struct FilaEjemplo {
  // The example's file, relative to the program folder; a folder (ending in "/") for a program
  // that opens its data through its own dialogs.
  std::string archivo;
  std::string programa;      // the `golt` name that opens it (empty: `golt` alone, the handbook)
  std::string clave;         // the example's folder under ejemplos/: its driver and its files' row
  bool sin_archivo = false;  // the command names no file: the driver answers the dialogs
  std::vector<std::string> al_final;           // the texts the user sees at the end
  std::vector<std::string> resultados;         // files the run leaves in the example's folder
  std::vector<std::string> tras_la_ejecucion;  // every file the run adds to it (with braces)
  bool con_lista = false;                      // the second table has the example's row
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
// (`ejemplos/<folder>/...`), the command (`golt <name> data/ejemplos/...`, or `golt <name>` or
// `golt` alone when the program opens its data through its dialogs, and the steps), what the user
// sees at the end ("..." texts; one ending in "…" stands for any text that begins so) and the
// result files (`name`). The section's second table gives, by the example's folder, every file the
// run adds to the example's folder (`name`, relative to the folder, "/" between levels, an empty
// folder ending in "/"; braces as expande_llaves reads them).
std::vector<FilaEjemplo> lee_tabla_ejemplos(const fs::path& readme) {
  std::ifstream f(readme);
  std::vector<FilaEjemplo> filas;
  std::map<std::string, std::vector<std::string>> listas;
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
    if (celdas.size() == 2) {
      const auto programa = citas_celda(celdas[0], '`');
      if (programa.size() != 1 || listas.count(programa[0]) != 0)
        ADD_FAILURE() << "Fila de archivos sin su programa, o repetida: " << linea;
      else
        listas[programa[0]] = citas_celda(celdas[1], '`');
      continue;
    }
    if (celdas.size() != 4) {
      ADD_FAILURE() << "Fila de ejemplo sin sus cuatro columnas: " << linea;
      continue;
    }
    FilaEjemplo fila;
    const auto ejemplo = citas_celda(celdas[0], '`');
    const auto orden = citas_celda(celdas[1], '`');
    fila.archivo = ejemplo.empty() ? "" : ejemplo[0];
    std::smatch m;
    const bool carpeta_valida =
        std::regex_match(fila.archivo, m, std::regex(R"(^ejemplos/([^/]+)/.*$)"));
    if (carpeta_valida) fila.clave = m[1];
    bool orden_valida = false;
    if (carpeta_valida && !orden.empty() &&
        std::regex_match(orden[0], m, std::regex(R"(^golt(?: (\S+))?(?: data/(\S+))?$)"))) {
      fila.programa = m[1];
      fila.sin_archivo = !m[2].matched;
      // A file after the name is the example's; a row without one names its example's folder or
      // the file its dialogs open.
      orden_valida = fila.sin_archivo ? !fila.programa.empty() || fila.clave == "prontuario"
                                      : m[2] == fila.archivo && fila.archivo.back() != '/';
    }
    if (!orden_valida) fila.clave.clear();
    EXPECT_TRUE(orden_valida) << "La orden de la fila no es `golt <nombre> data/" << fila.archivo
                              << "`, `golt <nombre>` ni `golt`: " << linea;
    fila.al_final = citas_celda(celdas[2], '"');
    fila.resultados = citas_celda(celdas[3], '`');
    filas.push_back(fila);
  }
  for (FilaEjemplo& fila : filas) {
    const auto lista = listas.find(fila.clave);
    if (lista == listas.end()) continue;
    fila.tras_la_ejecucion = lista->second;
    fila.con_lista = true;
    listas.erase(lista);
  }
  for (const auto& [programa, lista] : listas)
    ADD_FAILURE() << "Archivos de un ejemplo sin su fila: " << programa;
  return filas;
}

// The names an entry of the files' table stands for, as a shell expands braces: "{a,b}" is "a"
// then "b", "{1..3}" is 1, 2 and 3 ("{002..006}": numbers of that width, zeros in front), and
// the groups of one name combine ("x{1,2}.{A,B}": four names). Groups do not nest; a brace
// without its pair stays as written.
std::vector<std::string> expande_llaves(const std::string& entrada) {
  const std::size_t abre = entrada.find('{');
  const std::size_t cierra = entrada.find('}', abre);
  if (abre == std::string::npos || cierra == std::string::npos) return {entrada};
  const std::string dentro = entrada.substr(abre + 1, cierra - abre - 1);
  std::vector<std::string> opciones;
  std::smatch m;
  if (std::regex_match(dentro, m, std::regex(R"((\d+)\.\.(\d+))"))) {
    const std::string desde = m[1];
    const std::size_t ancho = desde.size() > 1 && desde[0] == '0' ? desde.size() : 0;
    for (int n = std::stoi(desde); n <= std::stoi(m[2]); ++n) {
      const std::string cifras = std::to_string(n);
      opciones.push_back(std::string(ancho > cifras.size() ? ancho - cifras.size() : 0, '0') +
                         cifras);
    }
  } else {
    for (std::size_t p = 0, q; p <= dentro.size(); p = q + 1) {
      q = std::min(dentro.find(',', p), dentro.size());
      opciones.push_back(dentro.substr(p, q - p));
    }
  }
  std::vector<std::string> r;
  for (const std::string& resto : expande_llaves(entrada.substr(cierra + 1)))
    for (const std::string& o : opciones) r.push_back(entrada.substr(0, abre) + o + resto);
  std::sort(r.begin(), r.end());
  return r;
}

// A file as the run finds it: its size and the time it was last written.
struct HuellaArchivo {
  std::uintmax_t bytes = 0;
  fs::file_time_type escrito;
  bool operator==(const HuellaArchivo&) const = default;
};

// The files below a folder (its subfolders' too), by their path relative to it with "/" between
// levels; an empty folder counts as its name and a "/".
std::map<std::string, HuellaArchivo> archivos_bajo(const fs::path& raiz) {
  std::map<std::string, HuellaArchivo> r;
  for (const auto& e : fs::recursive_directory_iterator(raiz)) {
    const std::string nombre = fs::relative(e.path(), raiz).generic_string();
    if (e.is_directory()) {
      if (fs::is_empty(e.path())) r[nombre + "/"] = {};
    } else {
      r[nombre] = {e.file_size(), e.last_write_time()};
    }
  }
  return r;
}

}  // namespace

// The drivers of the first examples.
const prueba::TablaConductores& prueba::conductores_bases() {
  static const TablaConductores tabla = {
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
         anota_lo_visto(r);
         // ENV1 combines load table 1 (q = 4.5 kN/m) with 1.35 / 1.00: at the pin V = -q L / 2 =
         // -18 kN, at mid span M = q L^2 / 8 = 36 kNm, no axial force.
         const double q = 4.5, L = 8.0;
         const auto fuerzas = [&](const std::string& sufijo, const std::string& barra_seccion) {
           std::ifstream f(r.archivo.parent_path() / ("VigaBiApoyada.ENV1" + sufijo));
           for (std::string l; std::getline(f, l);)
             if (l.rfind(barra_seccion, 0) == 0) {
               std::istringstream in(l.substr(barra_seccion.size()));
               std::string palabra;
               std::vector<double> v(8);
               in >> palabra >> v[0] >> v[1] >> v[2] >> v[3] >> palabra >> v[4] >> v[5] >> v[6] >>
                   v[7];
               return v;  // max N V M_ref M_cdg, min N V M_ref M_cdg
             }
           throw std::runtime_error("ENV1" + sufijo + " sin la línea " + barra_seccion);
         };
         const std::vector<double> apoyo = fuerzas("-V", "    1    1");
         prueba::exige_a_mano("ENV1-V máximo en el apoyo", apoyo[1], -q * L / 2, 0.005);
         prueba::exige_a_mano("ENV1-V mínimo en el apoyo", apoyo[5], -1.35 * q * L / 2, 0.005);
         const std::vector<double> centro = fuerzas("-Mfr", "    4    3");
         prueba::exige_a_mano("ENV1-Mfr máximo en el centro", centro[2], 1.35 * q * L * L / 8,
                              0.005);
         prueba::exige_a_mano("ENV1-Mfr mínimo en el centro", centro[6], q * L * L / 8, 0.005);
         prueba::exige_a_mano("ENV1-Mfr axil", centro[0], 0.0, 0.0005);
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
         ui::servicios_registrados().archivos.push_back(
             ruta_sistema(fs::path(ruta_host(CarpetaProyecto)) / "DATOS" / "TableroV.eDAT"));
         for (const char* boton : {"ToolButton3", "ToolButton5", "ToolButton9", "ToolButton10",
                                   "ToolButtonEnvFrec1", "ToolButtonEnvCP1"})
           pulsa_boton(v, boton);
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

namespace {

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

  // Runs one row with its driver and returns what went wrong, one line a fault (nothing: it ran
  // to its end).
  std::vector<std::string> ejecuta(const FilaEjemplo& fila, const ConductorEjemplo& conductor) {
    std::vector<std::string> fallos;
    const fs::path programa = ruta_host(CarpetaPrograma);
    const fs::path origen = programa / fila.archivo;
    if (!fs::exists(origen)) return {"no existe " + origen.string()};
    // A user's folder: spaces and accents on the way.
    const fs::path destino = carpeta / "Obras de puente" / "Año 2026 ñ" / ("Ejemplo " + fila.clave);
    fs::create_directories(destino);
    // The example's folder: the folder of the file the command names, or, for a program that
    // opens its data through its dialogs, the whole of ejemplos/<folder>.
    const fs::path carpeta_ejemplo =
        fila.sin_archivo ? programa / "ejemplos" / fila.clave : origen.parent_path();
    fs::copy(carpeta_ejemplo, destino, fs::copy_options::recursive);
    const std::map<std::string, HuellaArchivo> del_ejemplo = archivos_bajo(destino);
    RecorridoEjemplo r{destino / fs::relative(origen, carpeta_ejemplo), destino, {}, {}};
    // Started from the job's folder: what a program writes in the current folder (the
    // convergence tables) stays with the job.
    fs::current_path(destino);
    reinicia_carpeta_actual();

    // A new process: no job open from an earlier row, the program folder where it was.
    const std::string carpeta_programa = CarpetaPrograma;
    reinicia_lstcondp();
    CarpetaPrograma = carpeta_programa;
    ui::servicios_registrados().limpia();
    std::vector<std::string> argumentos;
    if (!fila.programa.empty()) argumentos.push_back(fila.programa);
    if (!fila.sin_archivo) argumentos.push_back(r.archivo.string());
    const app::PeticionPrograma peticion = app::interpreta_argumentos(argumentos);
    if (!peticion.error.empty()) return {peticion.error};
    ui::Form* ventana = escritorio::arranca(peticion.programa);
    if (ventana == nullptr) return {"la orden no abre ninguna ventana"};
    ventana->Show();
    try {
      conductor(*ventana, r);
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
      const bool error =
          p.clase == ui::ClasePedido::ErrorOk || ((p.clase == ui::ClasePedido::CajaMensaje ||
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

    // File names reach the screen in host form: no "\" in a message or in a window's text (each
    // text once).
    std::set<std::string> ya_vistos;
    const auto con_barra = [&ya_vistos](const std::string& t) {
      return t.find('\\') != std::string::npos && ya_vistos.insert(t).second;
    };
    for (const ui::Pedido& p : ui::servicios_registrados().pedidos) {
      const bool al_usuario =
          p.clase == ui::ClasePedido::Mensaje || p.clase == ui::ClasePedido::ErrorOk ||
          p.clase == ui::ClasePedido::CajaMensaje || p.clase == ui::ClasePedido::DialogoMensaje ||
          p.clase == ui::ClasePedido::Entrada;
      if (!al_usuario) continue;
      for (const std::string& t : {p.titulo, p.texto, p.propuesto})
        if (con_barra(t)) fallos.push_back("\"\\\" en un mensaje: " + t);
    }
    for (const std::string& t : r.vistos)
      if (con_barra(t)) fallos.push_back("\"\\\" en pantalla: " + t);
    for (const std::string& t : r.en_pantalla)
      if (con_barra(t)) fallos.push_back("\"\\\" en una ventana: " + t);

    // What the run leaves in the folder: the example's files (none removed), and exactly the
    // files of the README's list; each text file it wrote names its files in host form in its
    // header.
    const std::map<std::string, HuellaArchivo> despues = archivos_bajo(destino);
    if (!fila.con_lista) fallos.push_back("sin fila en la tabla de archivos tras la ejecución");
    std::set<std::string> esperados;
    for (const std::string& entrada : fila.tras_la_ejecucion)
      for (const std::string& nombre : expande_llaves(entrada)) esperados.insert(nombre);
    for (const auto& [nombre, huella] : del_ejemplo)
      if (despues.count(nombre) == 0) fallos.push_back("la ejecución borra " + nombre);
    bool otra_lista = false;
    for (const std::string& nombre : esperados)
      if (del_ejemplo.count(nombre) != 0) {
        fallos.push_back("la lista nombra un archivo del ejemplo: " + nombre);
      } else if (despues.count(nombre) == 0) {
        fallos.push_back("falta el archivo " + nombre);
        otra_lista = true;
      }
    std::vector<std::string> todos, escritos;  // every file after the run; those it wrote
    std::string anadidos;  // as the list writes them
    for (const auto& [nombre, huella] : despues) {
      const auto antes = del_ejemplo.find(nombre);
      if (antes == del_ejemplo.end()) anadidos += (anadidos.empty() ? "`" : ", `") + nombre + "`";
      if (antes == del_ejemplo.end() && fila.con_lista && esperados.count(nombre) == 0) {
        fallos.push_back("archivo de más: " + nombre);
        otra_lista = true;
      }
      todos.push_back(nombre);
      if (antes != del_ejemplo.end() && antes->second == huella) continue;
      if (nombre.back() != '/') escritos.push_back(nombre);
    }
    for (const std::string& l : prueba::cabeceras_con_ruta_sistema(destino, todos, escritos))
      fallos.push_back("\"\\\" en la cabecera de " + l);
    // When they differ, every file the run added, to compare with the list.
    if (otra_lista)
      fallos.push_back("la ejecución añade: " + (anadidos.empty() ? "nada" : anadidos));

    ui::Application().destruye_todo();
    app::reinicia_arranque();
    return fallos;
  }
};

// The lists of files are read as the shell expands braces, so that one entry stands for exactly
// the names it shows.
TEST(ListaArchivosEjemplo, LasLlavesSeExpandenComoEnLaConsola) {
  const struct {
    std::string entrada;
    std::vector<std::string> nombres;
  } casos[] = {
      {"viga.DES", {"viga.DES"}},
      {"Resultados/", {"Resultados/"}},
      {"obra{F,N}R.HIP", {"obraFR.HIP", "obraNR.HIP"}},
      {"R.DB{0..2}", {"R.DB0", "R.DB1", "R.DB2"}},
      {"!DDESP.{002..004}", {"!DDESP.002", "!DDESP.003", "!DDESP.004"}},
      {"L{9..10}", {"L10", "L9"}},
      {"a{1,2}.{X,Y}", {"a1.X", "a1.Y", "a2.X", "a2.Y"}},
      {"5.{1,2}{.,.R}ESF", {"5.1.ESF", "5.1.RESF", "5.2.ESF", "5.2.RESF"}},
      {"ZIR.$SG/obra.$KM/{kml,kms}.inp", {"ZIR.$SG/obra.$KM/kml.inp", "ZIR.$SG/obra.$KM/kms.inp"}},
      {"sin{pareja", {"sin{pareja"}},
  };
  for (const auto& c : casos) EXPECT_EQ(expande_llaves(c.entrada), c.nombres) << c.entrada;
}

// A header names a file in system form when a "\" stands next to a level of the job's folder or
// of its files, whatever their case; a "\" between the words of a column heading does not.
TEST(ListaArchivosEjemplo, UnaBarraJuntoAUnNivelDeLaObraEsUnaRutaDelSistema) {
  const std::set<std::string> niveles = {"TMP",      "OBRAS DE PUENTE", "EJEMPLO VASMO",
                                         "VIGA.VMR", "OBRANF.$VM",      "OBRAN.VMR"};
  const struct {
    std::string linea;
    bool ruta;
  } casos[] = {
      {"Archivo: \\tmp\\Obras de puente\\Ejemplo vasmo\\viga.VMR", true},
      {"Archivo: D:\\tmp\\x", true},
      {"Modelo obranf.$vm\\obraN.VMR", true},
      {"Archivo: \\VIGA.VMR", true},
      {"Archivo: /tmp/Obras de puente/Ejemplo vasmo/viga.VMR", false},
      {"[Carácter Hip\\Num. Hip.\\gamma desfav\\gamma fav]", false},
      {"1\\ENV1\\1-8", false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(prueba::nombra_ruta_sistema(c.linea, niveles), c.ruta) << c.linea;
}

// The groups of drivers, each run as one test.
const std::vector<std::pair<std::string, const prueba::TablaConductores*>>& grupos() {
  static const std::vector<std::pair<std::string, const prueba::TablaConductores*>> g = {
      {"bases", &prueba::conductores_bases()},
      {"calculo", &prueba::conductores_calculo()},
      {"resultados", &prueba::conductores_resultados()},
      {"puentes", &prueba::conductores_puentes()},
      {"prontuario", &prueba::conductores_prontuario()},
      {"dibujo", &prueba::conductores_dibujo()},
  };
  return g;
}

fs::path readme_programa() { return fs::path(ruta_host(CarpetaPrograma)) / "README.md"; }

// Every row has one driver and every driver its row.
TEST_F(Ejemplos, CadaFilaTieneSuConductorYCadaConductorSuFila) {
  const std::vector<FilaEjemplo> filas = lee_tabla_ejemplos(readme_programa());
  ASSERT_FALSE(filas.empty()) << "sin tabla de ejemplos en " << readme_programa();
  for (const FilaEjemplo& fila : filas) {
    int conductores = 0;
    for (const auto& [grupo, tabla] : grupos())
      conductores += static_cast<int>(tabla->count(fila.clave));
    EXPECT_EQ(conductores, 1) << "conductores de " << fila.archivo;
    // A tool that only writes its drawing shows nothing at the end: its row names the file.
    EXPECT_FALSE(fila.al_final.empty() && fila.resultados.empty())
        << fila.archivo << ": la fila no dice qué se ve al final ni qué archivos deja";
  }
  for (const auto& [grupo, tabla] : grupos())
    for (const auto& [clave, conductor] : *tabla)
      EXPECT_TRUE(std::any_of(filas.begin(), filas.end(),
                              [&](const FilaEjemplo& f) { return f.clave == clave; }))
          << "conductor sin fila de ejemplo: " << clave;
}

// The rows of one group of drivers run to their end.
class EjemplosGrupo : public Ejemplos {
 protected:
  void ejecuta_grupo(const std::string& nombre) {
    const prueba::TablaConductores* tabla = nullptr;
    for (const auto& [grupo, t] : grupos())
      if (grupo == nombre) tabla = t;
    ASSERT_NE(tabla, nullptr);
    for (const FilaEjemplo& fila : lee_tabla_ejemplos(readme_programa())) {
      const auto conductor = tabla->find(fila.clave);
      if (conductor == tabla->end()) continue;
      SCOPED_TRACE(fila.archivo);
      for (const std::string& fallo : ejecuta(fila, conductor->second)) ADD_FAILURE() << fallo;
    }
  }
};

// One suite a group, so that the groups run side by side.
class EjemplosBases : public EjemplosGrupo {};
class EjemplosCalculo : public EjemplosGrupo {};
class EjemplosResultados : public EjemplosGrupo {};
class EjemplosPuentes : public EjemplosGrupo {};
class EjemplosProntuario : public EjemplosGrupo {};
class EjemplosDibujo : public EjemplosGrupo {};

TEST_F(EjemplosBases, LleganAlFinalConSusResultados) { ejecuta_grupo("bases"); }
TEST_F(EjemplosCalculo, LleganAlFinalConSusResultados) { ejecuta_grupo("calculo"); }
TEST_F(EjemplosResultados, LleganAlFinalConSusResultados) { ejecuta_grupo("resultados"); }
TEST_F(EjemplosPuentes, LleganAlFinalConSusResultados) { ejecuta_grupo("puentes"); }
TEST_F(EjemplosProntuario, LleganAlFinalConSusResultados) { ejecuta_grupo("prontuario"); }
TEST_F(EjemplosDibujo, LleganAlFinalConSusResultados) { ejecuta_grupo("dibujo"); }

}  // namespace
