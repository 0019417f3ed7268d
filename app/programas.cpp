#include "app/programas.hpp"

#include <algorithm>
#include <array>
#include <filesystem>

#include "app/inicio.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/envolventes_nl.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "bridges/beam/archivo_datos_vigas.hpp"
#include "frame/nolineal/trabajo_nl.hpp"
#include "report/editor_texto.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"
#include "walls/ventana_muros.hpp"

namespace app {

namespace {

// One row per program; a program whose main window is built adds its row here.
constexpr std::array<ProgramaSuite, 42> TABLA{{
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
    {"rudgraficos", "QVpGraficosF", "RUdGraficos"},
    {"puente-pabellon", "PtePabellonF",
     "Puente Pabellón - Comprobación Tensiones de Von Mises Costilla-Ventana"},
    {"acortamiento-pilares", "TorreAcortPilares1", "Cálculo Acortamiento Diferido Pilares"},
    {"plano-deformacion", "PlanoDefF", "Evolución del plano de deformación"},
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
    {"zevu", "QVpZEVU1Form1", "RUd - Cálculo de Puentes - Módulo ZEVU ED1 25.11.2003"},
    {"suma-km2", "FormSumaKM2", "Suma KM2"},
    {"resultados-graficos", "ResRUd2", "ZIR3-V3 - RESULTADOS GRAFICOS"},
    {"bijacena", "FichaGeneralDIdOD", "SISTEMA RUd - ZIZIZODU RApBJ ED 1.03 - Fecha: 25.05.2005"},
    {"planos", "IntroForm1", "Brenal (Planos)"},
    {"traductor", "CDLToDXFForm1", "CDLtoDXF V2.0 --- TRADUCTOR DE CDLs"},
    {"dibujaxy", "QVpDibujaXYF", "RUdDibujaXY"},
    {"verseccion", "VerSeccion", "VerSeccion"},
    {"superficie", "SupCurvVar", "Superfice de Curvatura Variable apoyada en 2 Rectas"},
}};

// Programs that open a file named after them on the command line, and what they do with its name.
// The file is checked when it is given: one that is missing or cannot be read gets the program's
// own message, naming it as the user wrote it, and the program's window never takes its name.
// A program whose window also opens files itself opens empty after the message; the others are
// refused, as an unknown name is.
struct ArchivoDePrograma {
  std::string_view nombre;
  void (*fija)(const std::string& archivo);
  // The program's message for a file it cannot open: the error number (2 missing, 3 folder
  // missing, 5 access denied ...) and the name as the user gave it.
  std::string (*mensaje)(int codigo, const std::string& archivo);
  bool abre_vacia;  // true: the window opens without the file; false: the start is refused
};

// The time-dependent analysis names a missing file as its reader does.
std::string mensaje_vasmo(int codigo, const std::string& archivo) {
  if (codigo == 2 || codigo == 3) return "No existe el archivo " + ruta_pantalla(archivo);
  return mensaje_apertura_archivo(codigo, archivo);
}

// The editor's message for a file it cannot read.
std::string mensaje_editor(int codigo, const std::string& archivo) {
  return ErrorES(codigo, ruta_pantalla(archivo)).what();
}

// The refusal of a file given on the command line, shown by the window's program once it is up.
std::string AvisoPendiente;

// The windows' own opening of the file (checked again there, with the same result).
void abre_datos_proyecto(const std::string& archivo) {
  bridges::beam::abre_archivo_datos_proyecto(archivo);
}
void abre_datos_muros(const std::string& archivo) { walls::abre_archivo_datos_muros(archivo); }
void abre_modelo(const std::string& archivo) { abre_modelo_nl(archivo); }

// The time-dependent analysis's windows work on the job of a data file as its "Abrir" leaves it;
// the result windows that read the job through the non-linear model's base find it there too.
void fija_trabajo_vasmo_ordenes(const std::string& archivo) {
  fija_trabajo_vasmo(ruta_sistema(std::filesystem::absolute(archivo)));
  BaseModeloNL = TituloObra;
  CarpetaModeloNL = CarpetaVmr;
}

const std::array<ArchivoDePrograma, 17> ARCHIVOS{{
    {"editor", [](const std::string& archivo) { report::ArchivoLineaOrdenes = archivo; },
     mensaje_editor, true},
    {"replanteo", abre_datos_proyecto, mensaje_apertura_archivo, false},
    {"puente-vigas", abre_datos_proyecto, mensaje_apertura_archivo, false},
    {"muros", abre_datos_muros, mensaje_apertura_archivo, false},
    {"planos", abre_obra_planos, mensaje_apertura_archivo, false},
    {"matricial-no-lineal", abre_modelo, mensaje_modelo_nl, false},
    {"envolventes-no-lineal", abre_modelo, mensaje_modelo_nl, false},
    {"desplazamientos-nudo", abre_modelo, mensaje_modelo_nl, false},
    {"plano-deformacion", abre_modelo, mensaje_modelo_nl, false},
    {"convergencia", abre_modelo, mensaje_modelo_nl, false},
    {"deformaciones", abre_modelo, mensaje_modelo_nl, false},
    {"vasmo", fija_trabajo_vasmo_ordenes, mensaje_vasmo, true},
    {"tensiones-parte", fija_trabajo_vasmo_ordenes, mensaje_vasmo, false},
    {"desplazamientos-vasmo", fija_trabajo_vasmo_ordenes, mensaje_vasmo, false},
    {"tensiones-cable", fija_trabajo_vasmo_ordenes, mensaje_vasmo, false},
    {"tensiones-hormigon", fija_trabajo_vasmo_ordenes, mensaje_vasmo, false},
    {"contraflechas", fija_trabajo_vasmo_ordenes, mensaje_vasmo, false},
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
  AvisoPendiente.clear();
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
    if (destino != nullptr) {
      const std::string& archivo = argumentos[1];
      if (const int codigo = codigo_lectura_archivo(archivo); codigo != 0) {
        const std::string texto = destino->mensaje(codigo, archivo);
        if (!destino->abre_vacia) {
          r.error = "golt: " + texto + "\n";
          return r;
        }
        r.aviso = texto;
        AvisoPendiente = texto;
      } else {
        destino->fija(archivo);
      }
    }
    r.programa = &p;
    return r;
  }
  r.error = "golt: programa desconocido \"" + nombre + "\".\n" + uso(tabla);
  return r;
}

ui::Form* ventana_programa(const ProgramaSuite* p) {
  if (p == nullptr) return ui::Application().MainForm();
  ui::Form* ventana = instancia(p->variable);
  if (!AvisoPendiente.empty()) {
    const std::string aviso = std::move(AvisoPendiente);
    AvisoPendiente.clear();
    muestra_mensaje(aviso);
  }
  return ventana;
}

}  // namespace app
