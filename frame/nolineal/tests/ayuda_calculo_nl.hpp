#pragma once
// Model folder of the tests that run the non-linear analysis on a beam: the section and material
// fixtures of frame/nolineal/tests/data/calculo copied into it, and the model globals pointed at
// its model "viga".

#include <filesystem>
#include <string>

#include "common/envolventes_nl.hpp"
#include "common/lstcondp.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"

// Empties the model and its stiffnesses, fills the folder `obra` (host path; `obra_sistema` is the
// same folder as the program names it) and points the model globals at its beam.
inline void prepara_obra_viga_nl(const std::filesystem::path& obra,
                                 const std::string& obra_sistema) {
  namespace fs = std::filesystem;
  reinicia_modelo_vasmo();
  reinicia_rigideces_vasmo();
  const fs::path datos = fs::path(__FILE__).parent_path() / "data" / "calculo";
  fs::create_directories(obra);
  for (const char* c : {"secciones", "materiales"})
    fs::copy(datos / c, obra / c, fs::copy_options::recursive);
  CarpetaModeloNL = obra_sistema + "\\";
  BaseModeloNL = CarpetaModeloNL + "viga";
  ArchivoModeloNL = BaseModeloNL + ".xmat";
  TituloObra = BaseModeloNL;
  CarpetaVmr = CarpetaModeloNL;
}

// Empties the model and its stiffnesses again.
inline void limpia_obra_viga_nl() {
  reinicia_rigideces_vasmo();
  reinicia_modelo_vasmo();
}
