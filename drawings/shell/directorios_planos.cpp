#include "drawings/shell/directorios_planos.hpp"

#include <algorithm>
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
  CarpetaProyecto = carpeta_proyecto;
  CarpetaTrabajoPlanos = carpeta_proyecto;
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
  CarpetaTrabajoPlanos = CarpetaProyecto;
  CarpetaObraElegida = CarpetaProyecto;
}
