/*
 * Runs the whole generation of the segmental-bridge model, from the job's data file to the
 * generated files. It first refuses output paths that would overwrite the input, then reads the
 * layout and checks the number of bars, and only then fills one shared model that the later
 * readers and writers work on. The sequence matters: later steps use tables and counts left by
 * earlier ones, and several writers add to the same two files.
 */
#include "vasmo/dovelas/pte_voladizos.hpp"

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>

#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "vasmo/dovelas/aligeramientos_dovelas.hpp"
#include "vasmo/dovelas/datos_vmr_dovelas.hpp"
#include "vasmo/dovelas/estructura_dovelas.hpp"
#include "vasmo/dovelas/hipotesis_dovelas.hpp"
#include "vasmo/dovelas/losa_inferior_dovelas.hpp"
#include "vasmo/dovelas/pilas_dovelas.hpp"
#include "vasmo/dovelas/pretensado_dovelas.hpp"
#include "vasmo/dovelas/registros_dovelas.hpp"
#include "vasmo/dovelas/seccion_parametrica_dovelas.hpp"
#include "vasmo/dovelas/secciones_tipo_vmr_dovelas.hpp"
#include "vasmo/dovelas/tablero_dovelas.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

// A path as the file system matches it: "\" as the folder separator, without regard to case.
std::string ruta_comparable(const std::string& ruta) {
  std::string texto = ruta;
  for (char& c : texto) {
    if (c == '\\') c = '/';
  }
  // The normalisation works on the text alone, so a generated file that does not exist yet can be
  // compared too; "datos/./D-A.VMR" and "datos/D-A.VMR" come out equal.
  texto = std::filesystem::path(texto).lexically_normal().generic_string();
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // accented letters can give where char is signed.
  for (char& c : texto) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return texto;
}

bool misma_ruta(const std::string& a, const std::string& b) {
  return ruta_comparable(a) == ruta_comparable(b);
}

}  // namespace

void ejecuta_pte_voladizos() {
  const std::string base = CarpetaVmr + "D-" + NombreVmr;
  const std::string archivo_vmr = base + ".VMR";
  const std::string archivo_mta = base + ".MTA";
  const std::string entrada = TituloObra + ".VMR";

  // The generated files never take the place of the user's own data.
  for (const std::string& salida : {archivo_vmr, archivo_mta}) {
    // Both inputs are compared: the block readers take their data from ArchivoVmr, while entrada
    // is handed to escribe_datos_vmr_dovelas further down.
    if (misma_ruta(salida, ArchivoVmr) || misma_ruta(salida, entrada)) {
      muestra_mensaje("El archivo generado " + ruta_pantalla(salida) +
                      " sería el propio archivo de datos. No se genera el modelo.");
      return;
    }
  }

  // The model is owned here and released on every way out, including a reader's Detencion.
  auto modelo = std::make_unique<modelo_dovelas>();
  definicion_dovelas& def = modelo->definicion;

  lee_definicion_dovelas(def);
  const int N = def.num_barras_tablero();
  // The deck table would hold 600 bars, but the segment table holds only 250. With 5 + 5 falsework
  // bars and 3 piers, 40 segments give 240 + 10 = 250 and pass, while 41 give 256 and are refused.
  if (N > kMaxDovelas) {
    muestra_mensaje("El tablero tiene " + std::to_string(N) + " barras; el máximo es " +
                    std::to_string(kMaxDovelas) + ". No se genera el modelo.");
    return;
  }
  const int z1 = def.barras_cimbra_1;
  const int z2 = def.barras_cimbra_2;
  const int n = def.num_dovelas;
  const int P = def.num_pilas;

  // This call also sets the start and centre abscissae of the deck bars, which the tendon reader
  // needs later for the tendon lengths.
  lee_valores_constantes(def, modelo->tablero);
  lee_espesor_losa_inferior(def, modelo->tablero);
  lee_aligeramientos(def, modelo->tablero);
  lee_pilas_pte_dovelas(P, modelo->pilas);
  lee_secciones_tipo_pilas(modelo->num_secciones_pila, modelo->secciones_pila);
  lee_proceso_constructivo_dovelas(def, modelo->pilas, modelo->dovelas, modelo->carga_cimbra_1,
                                   modelo->carga_cimbra_2);

  escribe_secciones_tipo_dovelas(archivo_vmr, *modelo);
  int num_secciones = 0;
  escribe_secciones_dovelas(archivo_vmr, N, z1, num_secciones, modelo->pilas, P, n);
  agrupa_dovelas_por_tiempo(N, modelo->dovelas, modelo->num_hipotesis, modelo->hipotesis);
  int num_nudos = 0;
  int num_barras = 0;
  int num_apoyos = 0;
  escribe_estructura_dovelas(archivo_mta, archivo_vmr, N, modelo->dovelas, z1, modelo->pilas, n, P,
                             modelo->tablero, num_nudos, num_barras, num_apoyos);
  // Only this grouping, made with the bar numbers of the structure, is used.
  agrupa_dovelas_por_tiempo(N, modelo->dovelas, modelo->num_hipotesis, modelo->hipotesis);
  escribe_datos_vmr_dovelas(entrada, archivo_vmr, 0, num_secciones);

  asigna_fases_dovelas(n, z1, z2, modelo->dovelas, N);
  // The tendon reader looks bars up by segment and T and copies their casting times and nodes, so
  // it must follow the calls that fill those fields of the segment table.
  lee_pretensado_voladizo(def, N, modelo->dovelas, modelo->tablero, modelo->familias,
                          modelo->num_familias);
  // This appends to the generated .VMR, so moving the call moves the block within the file.
  escribe_pretensado_dovelas(archivo_vmr, modelo->num_familias, modelo->familias);
  anade_tesados_hipotesis_dovelas(modelo->num_familias, modelo->familias, modelo->num_hipotesis,
                                  modelo->hipotesis);
  // The head of the structure goes after the tensioning hypotheses have been added, so that it
  // counts them; it still precedes the load types in the file.
  escribe_cabecera_obra_dovelas(archivo_mta, num_nudos, num_barras, num_apoyos, 2 * N,
                                modelo->num_hipotesis);
  // Written only now because num_hipotesis is final once the tensioning hypotheses are in.
  escribe_hipotesis_carga_dovelas(archivo_vmr, modelo->num_hipotesis, modelo->hipotesis);
  escribe_cargas_tipo_dovelas(archivo_mta, N, modelo->dovelas);
  escribe_hipotesis_dovelas(modelo->num_hipotesis, modelo->hipotesis, N, modelo->dovelas, z1, z2,
                            modelo->carga_cimbra_1, modelo->carga_cimbra_2);
}
