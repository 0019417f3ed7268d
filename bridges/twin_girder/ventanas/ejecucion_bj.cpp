#include "bridges/twin_girder/ventanas/ejecucion_bj.hpp"

#include <filesystem>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"
#include "ui/ejecucion_ventana.hpp"

namespace bridges::twin_girder {

namespace {

namespace fs = std::filesystem;

// Why a command stopped, for its closing line: the file of an I/O error, the message shown just
// before a halt, or the exception's own text.
std::string motivo_ejecucion_bj(const ErrorPeticion& e, const std::string& ultimo_mensaje) {
  if (const auto* es = dynamic_cast<const ErrorES*>(&e))
    return motivo_error_es(*es);
  const std::string texto = e.what();
  if (dynamic_cast<const Detencion*>(&e) != nullptr && texto == Detencion().what() &&
      !ultimo_mensaje.empty()) {
    // The message's first line, which names what was wrong.
    std::string primera = recorta(ultimo_mensaje);
    const auto salto = primera.find('\n');
    if (salto != std::string::npos) primera = recorta(primera.substr(0, salto));
    return primera;
  }
  return texto;
}

}  // namespace

std::string carpeta_kalmor_obra_bj() { return CarpetaKalmor + "/" + NombreObra + ".K4P/"; }

std::string salida_kalmor_bj(const std::string& nombre) {
  return carpeta_kalmor_obra_bj() + "OUT/" + nombre;
}

std::vector<ArchivoNecesarioBJ> tablas_secciones_bj(std::initializer_list<const char*> finales) {
  std::vector<ArchivoNecesarioBJ> r;
  for (const char* f : finales) r.push_back({BaseObra + f, kEscribeSeccionesBJ});
  return r;
}

std::vector<ArchivoNecesarioBJ> necesarios_rigideces_bj() {
  std::vector<ArchivoNecesarioBJ> r = {{carpeta_kalmor_obra_bj() + "RES/KMS.OUT",
                                        kEscribeListadoKalmorBJ}};
  for (const ArchivoNecesarioBJ& t : tablas_secciones_bj({".SPI", ".SPD", ".S0F", ".SFF", ".ULF"}))
    r.push_back(t);
  return r;
}

const ArchivoNecesarioBJ* primero_que_falta_bj(const std::vector<ArchivoNecesarioBJ>& archivos) {
  for (const ArchivoNecesarioBJ& a : archivos)
    if (!existe_archivo(a.ruta)) return &a;
  return nullptr;
}

void exige_archivos_bj(const std::string& orden, const std::vector<ArchivoNecesarioBJ>& archivos) {
  const ArchivoNecesarioBJ* falta = primero_que_falta_bj(archivos);
  if (falta == nullptr) return;
  const std::string archivo = ruta_pantalla(falta->ruta);
  muestra_mensaje(orden + ": falta el archivo " + archivo + "; " + falta->origen + ".");
  detiene_programa("falta " + archivo);
}

ArchivosCalculo archivos_orden_bj() {
  std::vector<fs::path> carpetas;
  if (!CarpetaProyecto.empty()) carpetas.push_back(ruta_host(CarpetaProyecto));
  if (!CarpetaKalmor.empty()) {
    for (const char* conjunto : {"tab", "svf", "pl"})
      carpetas.push_back(
          ruta_host(CarpetaKalmor + "/ZIR.$SG/" + NombreObra + conjunto + ".$KM"));
    carpetas.push_back(ruta_host(carpeta_kalmor_obra_bj() + "INP"));
    carpetas.push_back(ruta_host(carpeta_kalmor_obra_bj() + "INP/CODES"));
  }
  // The traces of the header searches and of the openings are the user's record of what was
  // looked for: they stay.
  return ArchivosCalculo(carpetas, [](const fs::path& archivo) {
    return !termina_en(mayusculas(archivo.filename().string()), ".LOG");
  });
}


void ejecuta_orden_bj(ui::Form& ventana, const std::string& orden, SalidaEstado* barra,
                      SalidaEstado* barra_accion, const std::function<void()>& cuerpo) {
  const ui::EjecucionEnVentana paso(ventana, orden);
  const ArchivosCalculo antes = archivos_orden_bj();
  UltimoAviso ultimo;
  try {
    AvisosAgrupados agrupados;
    cuerpo();
  } catch (const ErrorPeticion& e) {
    antes.descarta();
    if (barra_accion != nullptr) barra_accion->muestra_estado(" ");
    if (barra != nullptr)
      barra->muestra_estado(linea_ejecucion_detenida(orden, motivo_ejecucion_bj(e, ultimo.ultimo)));
    throw;
  }
}

}  // namespace bridges::twin_girder
