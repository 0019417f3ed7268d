#include "drawings/shell/directorios_planos.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/cpa_generales.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Whether a folder line of the system names a folder by itself: a separator or a drive letter
// first, the blanks before it aside.
bool dpl_carpeta_absoluta(const std::string& linea) {
  const auto p = linea.find_first_not_of(' ');
  if (p == std::string::npos) return false;
  const char c = linea[p];
  if (c == '\\' || c == '/') return true;
  return p + 1 < linea.size() && linea[p + 1] == ':' && std::isalpha(static_cast<unsigned char>(c));
}

}  // namespace

LecturaZirOpc lee_directorio_zir_opc(const std::string& carpeta, std::string& carpeta_proyecto) {
  carpeta_proyecto.clear();
  if (!existe_archivo_planos(carpeta, "ZIR", "OPC") &&
      !existe_archivo_planos(carpeta, "zir", "opc"))
    return LecturaZirOpc::SinArchivo;
  TArchivoTexto f;
  f.asigna(carpeta + "\\" + kArchivoZirOpc);
  if (!f.abre_lectura()) {
    resultado_es();  // the warning of the caller's window says it
    return LecturaZirOpc::NoLegible;
  }
  busca_cabecera_planos(kBloqueDirectorioZir, f);
  // After a missing block the file is at its end and the line read is empty.
  carpeta_proyecto = f.lee_linea();
  f.cierra();
  // A relative folder is ZIR.OPC's own folder or one below or beside it.
  if (!carpeta_proyecto.empty() && !dpl_carpeta_absoluta(carpeta_proyecto))
    carpeta_proyecto = ruta_sistema(ruta_host(carpeta + "\\" + carpeta_proyecto)) + "\\";
  CarpetaObrasPlanos = carpeta_proyecto;
  olvida_obra_planos();
  return LecturaZirOpc::Leida;
}

bool es_carpeta_obra(const std::string& nombre) {
  // Only the first two pieces matter: the name is cut after its third point, so that a name of
  // many points never goes past the field table of separa_campos.
  std::string::size_type corte = std::string::npos;
  for (int puntos = 0, i = 0; i < static_cast<int>(nombre.size()); ++i) {
    if (nombre[static_cast<std::size_t>(i)] == '.' && ++puntos == 3) {
      corte = static_cast<std::string::size_type>(i) + 1;
      break;
    }
  }
  TCampos campos;
  int n = 0;
  separa_campos(nombre.substr(0, corte), '.', n, campos);
  if (n < 2) return false;
  const std::string& segunda = campos[2];
  return segunda == "ZIR" || segunda == "zir" || segunda == "Zir";
}

std::vector<std::string> lista_obras_planos(const std::string& carpeta) {
  std::vector<std::string> obras;
  if (carpeta.empty()) return obras;
  for (const EntradaCarpeta& e : lista_carpeta(carpeta, "*.*", faDirectory)) {
    if ((e.atributos & faDirectory) == 0 || e.nombre == "." || e.nombre == "..") continue;
    if (es_carpeta_obra(e.nombre)) obras.push_back(e.nombre);
  }
  return obras;
}

void abre_obra_planos(const std::string& archivo) {
  ArchivoDatos = ruta_sistema(std::filesystem::absolute(archivo));
  std::string nombre;
  separa_ruta_archivo(ArchivoDatos, nombre, CarpetaProyecto);
  NombreObra = nombre.substr(0, nombre.find('.'));
  BaseObra = CarpetaProyecto + NombreObra;
  std::string carpeta_analisis;
  lee_opciones_cpa(ArchivoDatos, ArchivoCpa, carpeta_analisis, false, false);
  // The project data file named without a folder lies beside the point file.
  if (!ArchivoCpa.empty() && !dpl_carpeta_absoluta(ArchivoCpa))
    ArchivoCpa = CarpetaProyecto + ArchivoCpa;
  CarpetaTrabajoPlanos = CarpetaProyecto;
  CarpetaObraElegida = CarpetaProyecto;
  // A job of a works folder: the work list of the menu is that folder's.
  std::string carpeta_obra = CarpetaProyecto;
  while (!carpeta_obra.empty() && carpeta_obra.back() == '\\') carpeta_obra.pop_back();
  std::string obra;
  std::string carpeta_obras;
  separa_ruta_archivo(carpeta_obra, obra, carpeta_obras);
  if (es_carpeta_obra(obra) && !carpeta_obras.empty()) CarpetaObrasPlanos = carpeta_obras;
}

std::string archivo_puntos_obra(const std::string& carpeta_obras, const std::string& obra) {
  if (carpeta_obras.empty() || obra.empty()) return {};
  std::string carpeta = carpeta_obras;
  if (carpeta.back() != '\\') carpeta += "\\";
  carpeta += obra;
  const std::string nombre = obra.substr(0, obra.find('.')) + ".dat";
  for (const EntradaCarpeta& e : lista_carpeta(carpeta, nombre, 0))
    if ((e.atributos & faDirectory) == 0) return carpeta + "\\" + e.nombre;
  return {};
}

void olvida_obra_planos() {
  ArchivoDatos.clear();
  NombreObra.clear();
  BaseObra.clear();
  ArchivoCpa.clear();
  CarpetaProyecto = CarpetaObrasPlanos;
  CarpetaTrabajoPlanos = CarpetaObrasPlanos;
}

bool hay_obra_planos() { return !BaseObra.empty(); }
