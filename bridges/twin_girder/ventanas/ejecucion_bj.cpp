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

// The first line of a message, which names what was wrong.
std::string primera_linea_bj(const std::string& mensaje) {
  std::string primera = recorta(mensaje);
  const auto salto = primera.find('\n');
  if (salto != std::string::npos) primera = recorta(primera.substr(0, salto));
  return primera;
}

// A write to a file that is not open (I/O error 103) right after the message that its opening
// failed, naming it: that message told the cause (access denied, a missing folder); the 103 only
// repeats that the file is not there to write.
bool escritura_tras_apertura_fallida_bj(const ErrorES& e, const std::string& ultimo_mensaje) {
  return e.codigo() == 103 && !ultimo_mensaje.empty() &&
         ultimo_mensaje.find(ruta_pantalla(e.archivo())) != std::string::npos;
}

// Why a command stopped, for its closing line: the file of an I/O error (or the message that its
// opening failed), the message shown just before a halt, or the exception's own text.
std::string motivo_ejecucion_bj(const ErrorPeticion& e, const std::string& ultimo_mensaje) {
  if (const auto* es = dynamic_cast<const ErrorES*>(&e)) {
    if (escritura_tras_apertura_fallida_bj(*es, ultimo_mensaje))
      return primera_linea_bj(ultimo_mensaje);
    return motivo_error_es(*es);
  }
  const std::string texto = e.what();
  if (dynamic_cast<const Detencion*>(&e) != nullptr && texto == Detencion().what() &&
      !ultimo_mensaje.empty())
    return primera_linea_bj(ultimo_mensaje);
  return texto;
}

// While a command runs: the messages of the file helpers that a file could not be created or
// added to ("… en la creación del fichero …", "… al añadir al fichero …") are gathered, one box a
// kind ("… (y N más)"), and the first is kept, so that a command whose writers go on past such a
// file ends as failed, naming it, and not as done.
class AperturasFallidasBJ : public ServicioAvisos {
 public:
  explicit AperturasFallidasBJ(AvisosAgrupados& agrupados)
      : agrupados_(agrupados), anterior_(servicio_avisos()) {
    instala_servicio_avisos(this);
  }
  ~AperturasFallidasBJ() override {
    instala_servicio_avisos(&anterior_ == &avisos_registrados() ? nullptr : &anterior_);
  }
  AperturasFallidasBJ(const AperturasFallidasBJ&) = delete;
  AperturasFallidasBJ& operator=(const AperturasFallidasBJ&) = delete;

  void mensaje(const std::string& texto) override {
    if (!anota(TipoAviso::Mensaje, texto)) anterior_.mensaje(texto);
  }
  void error_ok(const std::string& texto) override {
    if (!anota(TipoAviso::ErrorOk, texto)) anterior_.error_ok(texto);
  }
  void procesa_mensajes_pendientes() override { anterior_.procesa_mensajes_pendientes(); }

  std::string primera;  // the first such message ("" while none)

 private:
  bool anota(TipoAviso tipo, const std::string& texto) {
    for (const char* clase : {" en la creación del fichero ", " al añadir al fichero "}) {
      if (texto.find(clase) == std::string::npos) continue;
      if (primera.empty()) primera = texto;
      agrupados_.agrupa(tipo, clase, texto);
      return true;
    }
    return false;
  }

  AvisosAgrupados& agrupados_;
  ServicioAvisos& anterior_;
};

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
    // The text tables converted from the frame program's output (its rich-text files are never
    // changed by a command).
    carpetas.push_back(ruta_host(carpeta_kalmor_obra_bj() + "OUT"));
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
    AperturasFallidasBJ fallidas(agrupados);
    cuerpo();
    // Its writers went on past a file they could not make: the command did not do its work.
    if (!fallidas.primera.empty()) detiene_programa(primera_linea_bj(fallidas.primera));
  } catch (const ErrorPeticion& e) {
    antes.descarta();
    const std::string motivo = motivo_ejecucion_bj(e, ultimo.ultimo);
    if (barra_accion != nullptr) barra_accion->muestra_estado(" ");
    if (barra != nullptr) barra->muestra_estado(linea_ejecucion_detenida(orden, motivo));
    // The user has read why in the opening's message: no second box for the same file.
    const auto* es = dynamic_cast<const ErrorES*>(&e);
    if (es != nullptr && escritura_tras_apertura_fallida_bj(*es, ultimo.ultimo))
      throw Detencion(motivo);
    throw;
  }
}

}  // namespace bridges::twin_girder
