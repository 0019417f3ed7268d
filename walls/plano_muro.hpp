#pragma once
// The whole DXF drawing of a wall (dxf_muros.hpp): the head template, the wall in elevation and in
// plan, the associated-axis listings rewritten and the road axes drawn from them
// (listados_ejes_muros.hpp), and the tail template.

#include <string>

#include "walls/aviso_texto_muros.hpp"
#include "walls/dxf_muros.hpp"

namespace walls {

// The whole drawing of wall n. `eje_superior`: the wall is referred to its upper axis (the
// elevation's abscissa is the chainage on the upper axis, else on the lower one); `escalonado`:
// stepped wall (stations from "M.EM1" instead of "M.LM1"). `registro` is the run's progress log,
// `estado` its status line; `descripcion_obra` heads the associated-axis listings rewritten for
// the axes drawing; `opciones` the concrete's and the labels' colours and the labels' height.
void genera_dxf_muro(int n, bool eje_superior, const AvisoTexto& registro, const AvisoTexto& estado,
                     bool escalonado, const std::string& descripcion_obra,
                     const OpcionesDibujoMuros& opciones = {});

}  // namespace walls
