// Fuzz target of the beam-bridge deck and of its results window's readers. The input is the
// project data file "obra.CPA" beside the tests' deck job (bridges/beam/tests/data/tablero: its
// plan, elevation and beam-end setting-out, its edge elevations, its pavement file and the concrete
// law). The deck is read whole (TTablero::LeeDatosTablero, which writes the edge files and the
// beams' section files), then each beam block alone; the same bytes are then the setting-out files
// of a second job "replanteo" of 2 spans of 2 divisions, whose edge files are written and read
// back. For the results window, the same bytes are the project file of the load factors of the
// sixteen load kinds and of the seven combination blocks, the sub-case file "DATOS\NHipSC.AUX" and
// the end-force file of a hypothesis; the example job's five hypotheses of two bars (that one's
// forces, the others' zero) are combined into each block's envelopes, as the window does. A deck
// read whole must keep its counts within the deck's bounds and its per-section arrays one entry
// a section.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "bridges/beam/bordes_tablero.hpp"
#include "bridges/beam/definicion_envolventes.hpp"
#include "bridges/beam/lectores_vigas.hpp"
#include "bridges/beam/resultados_puente_vigas.hpp"
#include "bridges/beam/tablero_vigas.hpp"
#include "bridges/beam/tipos_carga_puente.hpp"
#include "common/lstcondp.hpp"
#include "common/matriz.hpp"
#include "common/texto.hpp"
#include "frame/resultados_hip.hpp"
#include "fuzz/ayuda_fuzz.hpp"
#include "ui/dataset.hpp"

namespace fs = std::filesystem;
using namespace bridges::beam;

namespace {

// The combination blocks the window reads, in its order.
const char* const kBloquesCombinacion[] = {
    "**COMBINACION_EELU", "**COMBINACION_EELU_SISMO", "**COMBINACION_ESTI",
    "**COMBINACION_ESPE", "**CARGA_PERMANENTE",       "**ENV_SC",
    "**COMBINACION_ECIM"};

// The example job's hypotheses (data/ejemplos/puente-vigas/DATOS).
const char* const kHipotesis[] = {"1", "3", "4", "5.1", "5.2"};
constexpr int kBarras = 2;

void dentro_vigas(bool cumple, const std::string& que, long long valor) {
  if (!cumple) fuzz::falla(que + " fuera de su límite: " + entero_a_texto(valor));
}

// The tests' deck job beside the input, its concrete law in "Materiales".
void copia_obra_vigas() {
  const fs::path origen = fuzz::raiz_fuentes() / "bridges" / "beam" / "tests" / "data" / "tablero";
  for (const char* archivo : {"obra.EJETRZ", "obra.RE0", "obra.RE0.RECTO", "obra.RE1", "obra.RE3",
                              "obra.RUd", "obra.Z0EjeRep"})
    fuzz::copia_archivo(origen / archivo, fuzz::carpeta_entrada() / archivo);
  fs::create_directories(fuzz::carpeta_entrada() / "Materiales");
  fuzz::copia_archivo(origen / "Materiales" / "HA-30.MAT",
                      fuzz::carpeta_entrada() / "Materiales" / "HA-30.MAT");
}

void comprueba_tablero(const TTablero& t) {
  dentro_vigas(t.NumVanos >= 1 && t.NumVanos <= kMaxVanosTablero, "vanos", t.NumVanos);
  const long long secciones = static_cast<long long>(t.NumVanos) * t.DivisionesVano + 1;
  dentro_vigas(t.DivisionesVano >= 1 && secciones <= kMaxSeccionesTablero, "secciones",
               secciones);
  dentro_vigas(static_cast<long long>(t.Losa->Orientacion.size()) == secciones + 1,
               "secciones de replanteo leídas", static_cast<long long>(t.Losa->Orientacion.size()));
  for (int i = 1; i <= t.NumVanos; ++i)
    dentro_vigas(t.VigasPorVano[i] >= 1 && t.VigasPorVano[i] <= kMaxVigasVano, "vigas del vano",
                 t.VigasPorVano[i]);
}

void lee_tablero_vigas() {
  fuzz::como_peticion([] {
    TTablero t;
    t.LeeDatosTablero(true, false);
    comprueba_tablero(t);
  });
  fuzz::como_peticion([] {
    bool pos = false, cat = false;
    lee_tipo_viga(ArchivoDatos, pos, cat);
  });
  fuzz::como_peticion([] { TTablero().LeeMateriales(); });
  fuzz::como_peticion([] {
    std::string tipo;
    double separacion = 0.0;
    auto geometria = std::make_unique<TGeometriaSeccionesViga>();
    lee_definicion_viga(tipo, *geometria, separacion, true);
  });
  for (const char letra : {'A', 'V', 'C'}) {
    fuzz::como_peticion([&] {
      int tipos = 0;
      std::string mensaje;
      auto geometria = std::make_unique<TGeometriaSeccionesViga>();
      lee_geometria_seccion_viga(ArchivoDatos, letra, tipos, mensaje, *geometria);
      dentro_vigas(tipos >= 0 && tipos <= kMaxTiposSeccionViga, "tipos de sección", tipos);
    });
  }
}

// The input as the setting-out files of a deck of 2 spans of 2 divisions.
void lee_bordes_vigas(const std::uint8_t* datos, std::size_t n) {
  const std::string base = fuzz::sistema_entrada("replanteo");
  for (const char* e : {".RE1", ".RE0", ".RE0.RECTO", ".Z0EjeRep"})
    fuzz::escribe_entrada(std::string("replanteo") + e, datos, n);
  const std::string obra = BaseObra;
  BaseObra = base;
  fuzz::como_peticion([] { genera_bordes_tablero(2, 2); });
  fuzz::como_peticion([&] {
    TLosaV losa;
    lee_bordes_tablero(losa, base, 2, 2);
  });
  BaseObra = obra;
}

// The results window: factors, combination blocks, continuity, sub-cases, end forces and the
// envelopes of each block.
void lee_resultados_vigas() {
  ui::DataSet factores;
  define_tabla_coeficientes(factores);
  for (const TipoCargaPuente& tipo : TiposCargaPuente) {
    std::string caracter;
    TCoeficientesCarga coeficientes = CoeficientesCargaDefecto;
    fuzz::como_peticion(
        [&] { lee_coeficientes_log(ArchivoDatos, tipo.cabecera, caracter, coeficientes); });
    anade_fila_coeficientes(factores, tipo.IdNum, tipo.NombreHip, caracter, coeficientes);
  }
  fuzz::como_peticion([] { lee_continuidad_tablero(); });
  int subcasos = 0;
  fuzz::como_peticion([&] { subcasos = lee_num_subcasos(true); });

  TResultadosHips hipotesis;
  hipotesis.Resultados.assign(std::size(kHipotesis), TResultadosHip{});
  for (std::size_t i = 0; i < std::size(kHipotesis); ++i) {
    TResultadosHip& r = hipotesis.Resultados[i];
    rellena_resultado_hip(r, kHipotesis[i], static_cast<int>(i) + 1, kBarras);
  }
  fuzz::como_peticion([&] {
    lee_esf(carpeta_resultados() + "1.ESF", kBarras, hipotesis.Resultados[0]);
  });
  hipotesis.Resultados[0].NumBarras = kBarras;

  THipotesisAdmitidas admitidas;
  for (const int id : {1, 3, 4, 5}) admitidas.set(id);
  for (const char* bloque : kBloquesCombinacion) {
    ui::DataSet definicion;
    define_tabla_definicion_envolvente(definicion);
    int envolventes = 0;
    fuzz::como_peticion([&] {
      asigna_definicion_envolvente(ArchivoDatos, bloque, factores, envolventes, definicion);
      for (const int componente : {1, 5}) {
        TMatriz maxima, minima;
        hipotesis.CalculaEnvolvente(componente, definicion, envolventes, maxima, minima, subcasos,
                                    admitidas);
      }
    });
  }
  for (int tipo = 1; tipo <= static_cast<int>(TiposCargaPuente.size()); ++tipo)
    fuzz::como_peticion([&] { lee_tipo_carga(ArchivoDatos, tipo); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::prepara_entrada();
  copia_obra_vigas();
  CarpetaPrograma = fuzz::sistema_programa();
  CarpetaProyecto = fuzz::sistema_entrada() + "\\";
  NombreObra = "obra";
  TituloObra = "obra";
  BaseObra = fuzz::sistema_entrada("obra");
  ArchivoDatos = fuzz::escribe_entrada("obra.CPA", datos, n);
  fs::create_directories(fuzz::carpeta_entrada() / "DATOS");
  fs::create_directories(fuzz::carpeta_entrada() / "Resultados");
  fuzz::escribe_entrada("DATOS/NHipSC.AUX", datos, n);
  fuzz::escribe_entrada("Resultados/1.ESF", datos, n);

  lee_tablero_vigas();
  lee_bordes_vigas(datos, n);
  lee_resultados_vigas();
  return 0;
}
