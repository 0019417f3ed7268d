// Fuzz target of the twin-girder job file readers: the input is the job's data file
// "viaducto.RUd", beside the example job's project file "viaducto.CPA" and setting-out
// "viaducto.RE1" (data/ejemplos/bijacena). Every block reader of the job file runs as a request of
// its own, the combination and factor readers on the same bytes as the project file, then the
// section step of the pre-processor over the whole job. Records read whole must keep their counts
// within their tables.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "common/lstcondp.hpp"
#include "common/texto.hpp"
#include "fuzz/ayuda_fuzz.hpp"

namespace fs = std::filesystem;

namespace {

struct Registros {
  DatosTablero tablero;
  DiafragmaIntermedio diafragma;
  DiafragmasApoyo apoyos;
  DintelTipo dinteles;
  DefinicionDintel definicion_dintel;
  MaterialesBJ materiales;
  SeccionTableroBJ seccion;
  ProcesoConstructivo proceso;
  CombinacionBJ combinacion;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  const fs::path ejemplo = fuzz::raiz_fuentes() / "data" / "ejemplos" / "bijacena";
  for (const char* archivo : {"viaducto.CPA", "viaducto.RE1"})
    fuzz::copia_archivo(ejemplo / archivo, fuzz::carpeta_entrada() / archivo);
  CarpetaPrograma = fuzz::sistema_programa();
  CarpetaProyecto = fuzz::sistema_entrada() + "\\";
  CarpetaKalmor = CarpetaProyecto;
  CarpetaListado = CarpetaProyecto;
  NombreObra = "viaducto";
  TituloObra = "viaducto";
  BaseObra = fuzz::sistema_entrada("viaducto");
  ArchivoCpa = fuzz::sistema_entrada("viaducto.CPA");
  ArchivoDatos = fuzz::escribe_entrada("viaducto.RUd", datos, n);
  const std::string& a = ArchivoDatos;

  auto r = std::make_unique<Registros>();
  int vanos = 0, divisiones = 0;
  bool con_vanos = false;
  fuzz::como_peticion([&] {
    lee_divisiones_tablero_bj(vanos, divisiones);
    con_vanos = true;
  });
  if (con_vanos && (vanos < 1 || vanos > kMaxVanosBJ))
    fuzz::falla(entero_a_texto(vanos) + " vanos leídos");
  fuzz::como_peticion([&] { lee_tablero_vigas(a, r->tablero); });
  if (con_vanos) {
    fuzz::como_peticion([&] { lee_diafragma_intermedio(a, vanos, r->diafragma); });
    fuzz::como_peticion([&] { lee_diafragma_apoyos(a, vanos, r->apoyos); });
    fuzz::como_peticion([&] { lee_definicion_dintel_BJ(a, vanos, r->definicion_dintel); });
  }
  fuzz::como_peticion([&] { lee_dintel_tipo_BJ(a, r->dinteles); });
  fuzz::como_peticion([&] { lee_materiales_BJ(a, r->materiales); });
  fuzz::como_peticion([&] { lee_seccion_tablero_bj(r->seccion); });
  fuzz::como_peticion([&] { lee_proceso_constructivo_MX(a, r->proceso); });
  fuzz::como_peticion([&] {
    double v = 0.0;
    lee_velocidad_max_MX(v);
    lee_Descenso_de_Apoyos_MX(v);
  });
  // A reader stores a count before it refuses it and ends the request: only a read that
  // completes must leave its counts within the record.
  bool combinacion = false;
  fuzz::como_peticion([&] {
    lee_Combi_CPA(a, "ELU", r->combinacion);
    combinacion = true;
  });
  if (combinacion &&
      (r->combinacion.num_hipotesis < 0 || r->combinacion.num_hipotesis > kMaxHipotesisBJ))
    fuzz::falla(entero_a_texto(r->combinacion.num_hipotesis) + " hipótesis de combinación");
  fuzz::como_peticion([&] {
    std::string texto;
    ArchivoCpa = a;
    lee_coeficiente_cpa_bj("[COMBINACION ELU]", "1", "K1", texto);
    ArchivoCpa = fuzz::sistema_entrada("viaducto.CPA");
  });
  ArchivoCpa = fuzz::sistema_entrada("viaducto.CPA");
  if (con_vanos)
    fuzz::como_peticion([] {
      std::string barra;
      preproceso_secciones_bj(barra);
    });
  return 0;
}
