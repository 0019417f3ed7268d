// The files of one calculation run: the job's folders noted before the run and compared after it.

#include "vasmo/engine/archivos_calculo_vasmo.hpp"

#include <algorithm>
#include <exception>
#include <new>
#include <string_view>
#include <system_error>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "vasmo/engine/calculo_en_curso_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"
#include "vasmo/engine/tiempos_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace fs = std::filesystem;

namespace {

// Names the closing line of a finished run shows before "…".
constexpr std::size_t kNombresEnCierre = 6;

// The folder part of a system path ("" when it has none).
std::string carpeta_de(const std::string& ruta) {
  const std::size_t p = ruta.find_last_of("\\/");
  return p == std::string::npos ? std::string() : ruta.substr(0, p + 1);
}

fs::path carpeta_host(const std::string& carpeta) {
  return ruta_host(carpeta.empty() ? carpeta_actual() : carpeta);
}

// The job's own name: the last level of TituloObra.
std::string nombre_trabajo() { return TituloObra.substr(carpeta_de(TituloObra).size()); }

// The job's data files: the user's, never the run's.
bool es_dato_del_trabajo(const fs::path& archivo) {
  const std::string ext = minusculas(archivo.extension().string());
  if (ext == ".vmr" || ext == ".mta") return true;
  if (ext != ".hip") return false;
  const std::string tronco = archivo.stem().string();
  for (const char* acumulada : {"996", "997"})
    if (iguales_sin_mayusculas(tronco, nombre_trabajo() + acumulada)) return false;
  return true;
}

// The run's scratch files: the listing of the temperature strains of every step, which nothing
// reads back and which grows with every step and section of the run.
bool es_auxiliar_calculo(const std::string& nombre) {
  return iguales_sin_mayusculas(nombre, "Temperaturas.TMP");
}

// Why the run stopped, for its status bar: the user's stop says so; a halt, the message shown
// just before it; else the exception's own text.
std::string motivo_de(std::exception_ptr e, const std::string& ultimo_aviso) {
  try {
    std::rethrow_exception(e);
  } catch (const DetencionPedida& d) {
    return d.what();
  } catch (const Detencion& d) {
    // A halt comes right after the message that says why.
    return ultimo_aviso.empty() ? std::string(d.what()) : ultimo_aviso;
  } catch (const ErrorES& d) {
    // The code, its cause in words and the file.
    return motivo_error_es(d);
  } catch (const std::bad_alloc&) {
    return "memoria insuficiente";
  } catch (const std::exception& d) {
    return d.what();
  } catch (...) {
    return "error desconocido";
  }
}

void muestra_cierre(SalidaEstado* barra, const std::string& texto) {
  if (barra != nullptr) barra->muestra_estado(texto);
  SalidaEstado* principal = salida_estado_principal();
  if (principal != nullptr && principal != barra) principal->muestra_estado(texto);
}

// The job's folders: its own and, when it is another, that of its data file.
std::vector<fs::path> carpetas_trabajo() {
  std::vector<fs::path> r;
  for (const std::string& carpeta : {carpeta_de(TituloObra), CarpetaVmr})
    r.push_back(carpeta_host(carpeta));
  return r;
}

}  // namespace

ArchivosCalculoVasmo::ArchivosCalculoVasmo()
    : archivos_(carpetas_trabajo(), [](const fs::path& p) { return !es_dato_del_trabajo(p); }) {}

std::vector<std::string> ArchivosCalculoVasmo::escritos() const {
  std::vector<std::string> r;
  for (const fs::path& archivo : archivos_.escritos()) r.push_back(ruta_sistema(archivo));
  std::sort(r.begin(), r.end());
  return r;
}

int ArchivosCalculoVasmo::descarta() const {
  return static_cast<int>(archivos_.descarta().size());
}

int ArchivosCalculoVasmo::descarta_auxiliares() const {
  int borrados = 0;
  for (const fs::path& archivo : archivos_.escritos())
    if (es_auxiliar_calculo(archivo.filename().string()) && borra_fichero(ruta_sistema(archivo)))
      ++borrados;
  return borrados;
}

std::string ArchivosCalculoVasmo::carpeta_pantalla() const {
  const std::vector<fs::path>& carpetas = archivos_.carpetas();
  return carpetas.empty() ? std::string() : ruta_pantalla(ruta_sistema(carpetas.front()));
}

std::string texto_calculo_terminado(const std::string& que, const ArchivosCalculoVasmo& archivos,
                                    const std::string& aviso) {
  std::vector<std::string> nombres;
  for (const std::string& archivo : archivos.escritos())
    nombres.push_back(ruta_host(archivo).filename().string());
  if (nombres.empty()) {
    const std::string cierre = que + " terminado: no ha escrito ningún archivo.";
    return aviso.empty() ? cierre : cierre + " " + aviso;
  }
  if (!aviso.empty()) {
    return que + " terminado: " + cuenta_escritos(nombres.size()) + " en " +
           archivos.carpeta_pantalla() + ". " + aviso;
  }
  // The job's own result files (<job>.<ext>) first, each group by name.
  const std::string propio = minusculas(nombre_trabajo()) + ".";
  std::stable_partition(nombres.begin(), nombres.end(), [&](const std::string& n) {
    return minusculas(n).rfind(propio, 0) == 0;
  });
  return linea_archivos_escritos(que + " terminado", archivos.carpeta_pantalla(), nombres,
                                 kNombresEnCierre);
}

namespace {

// The run in progress while it lives: the names of the folders it lists are kept for it, and
// what the run kept in memory for itself (the system dumps it had not written among it) goes with
// it, however the run ends, so that the next one starts without it.
class AmbitoCalculo {
 public:
  AmbitoCalculo() : anterior_(calculo_en_curso()) { fija_calculo_en_curso(true); }
  ~AmbitoCalculo() {
    fija_calculo_en_curso(anterior_);
    olvida_memoria_calculo();
    olvida_volcados_sistema();
  }
  AmbitoCalculo(const AmbitoCalculo&) = delete;
  AmbitoCalculo& operator=(const AmbitoCalculo&) = delete;

 private:
  const AmbitoRutasEnMemoria rutas_;
  bool anterior_;
};

}  // namespace

void ejecuta_calculo_con_cierre(const std::string& que, SalidaEstado* barra,
                                const std::function<void()>& calculo, const std::string* aviso) {
  const ArchivosCalculoVasmo archivos;
  std::string ultimo_aviso;
  try {
    UltimoAviso avisos;
    const AmbitoCalculo ambito;
    const DetencionSinCreacionVasmo sin_creacion;
    try {
      calculo();
      escribe_volcados_sistema();
    } catch (...) {
      ultimo_aviso = avisos.ultimo;
      throw;
    }
  } catch (...) {
    const std::exception_ptr e = std::current_exception();
    archivos.descarta();
    muestra_cierre(barra, linea_ejecucion_detenida(que, motivo_de(e, ultimo_aviso)));
    throw;
  }
  archivos.descarta_auxiliares();
  muestra_cierre(barra,
                 texto_calculo_terminado(que, archivos, aviso != nullptr ? *aviso : std::string()));
}
