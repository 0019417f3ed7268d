#include "app/programas.hpp"

#include <algorithm>
#include <array>
#include <filesystem>

#include "app/inicio.hpp"
#include "common/archivos.hpp"
#include "common/envolventes_nl.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "report/editor_texto.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"

namespace app {

namespace {

// One row per program; a program whose main window is built adds its row here.
constexpr std::array<ProgramaSuite, 29> TABLA{{
    {"analisis-seccional", "AnalisisSecF", "Análisis Seccional"},
    {"editor", "MainForm", "Editor ZOri8"},
    {"calibrar", "CalibrarForm", "Calibrar Archivos"},
    {"validacion", "QVpValidacion", "Validación"},
    {"resultados", "ResultadosRUdC", "RESULTADOS POR PANTALLA"},
    {"resultados-num", "ResultadpsNumRUd2F", "ResultadpsNumRUd2F"},
    {"zuzi", "ResRUdC", "ZUZI - RESULTADOS POR PANTALLA"},
    {"replanteo-vigas", "ResultadosDEz0Vigas", "Resultados Replanteo Puente de Vigas"},
    {"puente-losa", "ResultadosDEz0", "DUV0U3 - RESULTADOS POR PANTALLA - PUENTE LOSA"},
    {"memorias", "GestorDeMemorias", "Gestor de Memorias"},
    {"zapatas", "QVCimF", "DUVor - Cálculo de Cimentaciones"},
    {"replanteo", "QVp0RepUTLF", "DEz0UTL - Cálculo de Datos de Trazado"},
    {"muros", "QVpMurosForm1", "Programa MUROS."},
    {"riostras", "QVpRiostrasForm1", "Calculo de riostras dos apoyos"},
    {"inestabilidad", "InestabilidadF", "Estudio de Inestabilidad de Soportes"},
    {"estructuras-integrales", "EstrIntF", "Estructuras Integrales"},
    {"fisuras", "DBFDataSelect", "DBF - Base de Datos de Fisuración - Selección de Datos"},
    {"puente-vigas", "DUdUveasF",
     "Módulo DUdUve - Cálculo, Dibujo y Mediciones de Puentes de Vigas"},
    {"matricial-no-lineal", "MatNLForm1", "Matricial No Lineal"},
    {"envolventes-no-lineal", "VasmoEnvol", "VasmoEnvol"},
    {"desplazamientos-nudo", "MatNLDesplNudo1", "Desplazamientos de un nudo"},
    {"convergencia", "ConvergenciaMatF", "ESTUDIO DE LA CONVERGENCIA"},
    {"deformaciones", "DeformacionesF", "Deformaciones"},
    {"vasmo", "VasmoForm1",
     "PROGRAMA VASMO - Cálculo paso a paso de estructuras evolutivas planas ED 2.02 - Fecha: "
     "150404"},
    {"tensiones-parte", "Form5", "Form5"},
    {"desplazamientos-vasmo", "VasmoForm8", "VasmoForm8"},
    {"tensiones-cable", "VasmoForm9", "VasmoForm9"},
    {"tensiones-hormigon", "VasmoResTensHormF1", "VMR - Tensiones en el Hormigón"},
    {"contraflechas", "VasmoCTFf", "Contraflechas"},
}};

// Programs that open a file named after them on the command line, and what they do with its name.
struct ArchivoDePrograma {
  std::string_view nombre;
  void (*fija)(const std::string& archivo);
};

// The setting-out calculator, the beam-bridge program and the walls program work on the project
// data file named after them, in that file's folder.
void fija_archivo_datos(const std::string& archivo) {
  ArchivoDatos = ruta_sistema(std::filesystem::absolute(archivo));
  std::string nombre, carpeta;
  separa_ruta_archivo(ArchivoDatos, nombre, carpeta);
  CarpetaProyecto = carpeta;
}

// The walls program also names its result files after the data file (its folder and its name
// without the extension: the job's name) and works in that folder: its listing folder, where the
// item description file its data name is found, and the current folder.
void fija_archivo_muros(const std::string& archivo) {
  fija_archivo_datos(archivo);
  ArchivoCpa = ArchivoDatos;
  CarpetaListado = CarpetaProyecto;
  fija_carpeta_actual(CarpetaProyecto);
  const std::filesystem::path base = std::filesystem::absolute(archivo).replace_extension();
  BaseObra = ruta_sistema(base);
  NombreObra = base.filename().string();
}

// The windows of the non-linear analysis work on the job of a model file: its folder is the
// project's, its name without the extension the job's base, as a run started from the handbook
// leaves them.
void fija_modelo_nl(const std::string& archivo) {
  const std::filesystem::path ruta = std::filesystem::absolute(archivo);
  ArchivoModeloNL = ruta_sistema(ruta);
  std::string nombre;
  separa_ruta_archivo(ArchivoModeloNL, nombre, CarpetaModeloNL);
  BaseModeloNL = ruta_sistema(std::filesystem::path(ruta).replace_extension());
  TituloObra = BaseModeloNL;
}

// The time-dependent analysis's windows work on the job of a data file as its "Abrir" leaves it;
// the result windows that read the job through the non-linear model's base find it there too.
void fija_trabajo_vasmo_ordenes(const std::string& archivo) {
  fija_trabajo_vasmo(ruta_sistema(std::filesystem::absolute(archivo)));
  BaseModeloNL = TituloObra;
  CarpetaModeloNL = CarpetaVmr;
}

const std::array<ArchivoDePrograma, 15> ARCHIVOS{{
    {"editor", [](const std::string& archivo) { report::ArchivoLineaOrdenes = archivo; }},
    {"replanteo", fija_archivo_datos},
    {"puente-vigas", fija_archivo_datos},
    {"muros", fija_archivo_muros},
    {"matricial-no-lineal", fija_modelo_nl},
    {"envolventes-no-lineal", fija_modelo_nl},
    {"desplazamientos-nudo", fija_modelo_nl},
    {"convergencia", fija_modelo_nl},
    {"deformaciones", fija_modelo_nl},
    {"vasmo", fija_trabajo_vasmo_ordenes},
    {"tensiones-parte", fija_trabajo_vasmo_ordenes},
    {"desplazamientos-vasmo", fija_trabajo_vasmo_ordenes},
    {"tensiones-cable", fija_trabajo_vasmo_ordenes},
    {"tensiones-hormigon", fija_trabajo_vasmo_ordenes},
    {"contraflechas", fija_trabajo_vasmo_ordenes},
}};

const ArchivoDePrograma* archivo_de(std::string_view nombre) {
  for (const ArchivoDePrograma& a : ARCHIVOS)
    if (a.nombre == nombre) return &a;
  return nullptr;
}

constexpr std::size_t kAnchoNombre = 22;  // the column of the captions in the list of names

std::string uso(std::span<const ProgramaSuite> tabla) {
  return "Uso: golt [programa]\nSin programa se abre el prontuario. Programas:\n" +
         lista_programas(tabla);
}

}  // namespace

std::span<const ProgramaSuite> programas() { return TABLA; }

bool programa_construido(const ProgramaSuite& p) {
  // The last row of the variable is the instance it refers to.
  const ListaCreacion& lista = lista_creacion();
  for (auto it = lista.rbegin(); it != lista.rend(); ++it)
    if (iguales_sin_mayusculas(it->variable, p.variable)) return it->construida();
  return false;
}

std::string lista_programas(std::span<const ProgramaSuite> tabla) {
  std::string r;
  for (const ProgramaSuite& p : tabla) {
    if (!programa_construido(p)) continue;
    std::string nombre(p.nombre);
    nombre.resize(std::max(kAnchoNombre, nombre.size() + 2), ' ');
    r += "  " + nombre + std::string(p.descripcion) + "\n";
  }
  return r;
}

PeticionPrograma interpreta_argumentos(const std::vector<std::string>& argumentos,
                                       std::span<const ProgramaSuite> tabla) {
  PeticionPrograma r;
  if (argumentos.empty()) return r;
  const std::string& nombre = argumentos.front();
  // A program that opens a file takes its name after the program's.
  const ArchivoDePrograma* destino = argumentos.size() == 2 ? archivo_de(nombre) : nullptr;
  if (argumentos.size() > 1 && destino == nullptr) {
    r.error = "golt: sobran argumentos; se admite un solo nombre de programa.\n" + uso(tabla);
    return r;
  }
  for (const ProgramaSuite& p : tabla) {
    if (p.nombre != nombre) continue;
    if (!programa_construido(p)) {
      r.error = "golt: el programa \"" + nombre + "\" no está construido.\n" + uso(tabla);
      return r;
    }
    r.programa = &p;
    if (destino != nullptr) destino->fija(argumentos[1]);
    return r;
  }
  r.error = "golt: programa desconocido \"" + nombre + "\".\n" + uso(tabla);
  return r;
}

ui::Form* ventana_programa(const ProgramaSuite* p) {
  if (p == nullptr) return ui::Application().MainForm();
  return instancia(p->variable);
}

}  // namespace app
