#pragma once
// Model folder of the tests that run the non-linear analysis: a folder of sections, materials and
// perhaps a model copied into it, and the model globals pointed at its model.

#include <filesystem>
#include <string>

#include "common/envolventes_nl.hpp"
#include "common/lstcondp.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"

// Empties the model and its stiffnesses, copies the folder `fuente` (host path) into `obra` (host
// path; `obra_sistema` is the same folder as the program names it) and points the model globals
// at its model `nombre` + `extension`.
inline void prepara_obra_nl(const std::filesystem::path& obra, const std::string& obra_sistema,
                            const std::filesystem::path& fuente, const std::string& nombre,
                            const std::string& extension) {
  reinicia_modelo_vasmo();
  reinicia_rigideces_vasmo();
  std::filesystem::create_directories(obra);
  std::filesystem::copy(fuente, obra, std::filesystem::copy_options::recursive);
  CarpetaModeloNL = obra_sistema + "\\";
  BaseModeloNL = CarpetaModeloNL + nombre;
  ArchivoModeloNL = BaseModeloNL + extension;
  TituloObra = BaseModeloNL;
  CarpetaVmr = CarpetaModeloNL;
}

// The section and material fixtures of frame/nolineal/tests/data/calculo, and the model "viga".
inline void prepara_obra_viga_nl(const std::filesystem::path& obra,
                                 const std::string& obra_sistema) {
  prepara_obra_nl(obra, obra_sistema, std::filesystem::path(__FILE__).parent_path() / "data" / "calculo",
                  "viga", ".xmat");
}

// Empties the model and its stiffnesses again and forgets the job.
inline void limpia_obra_viga_nl() {
  CarpetaModeloNL.clear();
  BaseModeloNL.clear();
  ArchivoModeloNL.clear();
  reinicia_rigideces_vasmo();
  reinicia_modelo_vasmo();
}
