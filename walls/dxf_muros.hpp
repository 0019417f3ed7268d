#pragma once
// The DXF drawing of a wall: BaseObra + n + "M.DXF", made of the head template of the program
// folder, an ENTITIES section with the wall in elevation (crest and toe lines against the
// chainage, a column of labels under each station), the wall's earth face in plan and the road
// axes of the project, and the shared tail template (which closes the section and the file).
//
// Handles: each drawing step counts its own, written in decimal: the wall elevation from 10000,
// the wall plan from 100000, the road axes from 200000.
//
// Failures: missing listings, templates or header lines stop the run through the file helpers and
// the header search; a malformed number in a listing raises the input/output error.

#include <string>

#include "common/archivo_texto.hpp"
#include "geometry/ejes_planta.hpp"
#include "walls/aviso_texto_muros.hpp"
#include "walls/ejes_muros.hpp"

namespace walls {

constexpr int kHandleAlzadoMuro = 10000;

// The options of the wall drawings ("Ver opciones"): the height of the station labels under the
// elevation (the setting-out table), the colour of the wall's concrete (elevation and plan lines)
// and the colour of those labels, as DXF colour numbers.
struct OpcionesDibujoMuros {
  double altura_textos = 0.5;
  int color_hormigon = 1;
  int color_textos = 2;
};
// Their ranges: a label from 0.01 to 100 m high, a colour of the DXF palette (1 to 255; 0 and 256
// are "by block" and "by layer", which these drawings do not use).
constexpr double kAlturaTextosMinimaMuros = 0.01;
constexpr double kAlturaTextosMaximaMuros = 100.0;
constexpr int kColorMinimoMuros = 1;
constexpr int kColorMaximoMuros = 255;
constexpr int kHandlePlantaMuro = 100000;
constexpr int kHandleEjes = 200000;

// Wall elevation: both polylines and the end lines in the concrete colour, and the station labels
// in the labels' colour and height.
void dibuja_alzado_muro(int n, TArchivoTexto& dxf, const std::string& archivo_datos,
                        const AvisoTexto& registro, bool escalonado, bool eje_superior,
                        const OpcionesDibujoMuros& opciones = {});
// Wall plan: the earth face of "M.LM2" as one 3D polyline in the concrete colour.
void dibuja_planta_muro(int n, TArchivoTexto& dxf, const std::string& archivo_datos,
                        const OpcionesDibujoMuros& opciones = {});

// The road axes of both groups (upper group first in each step), handles from kHandleEjes: the
// associated axes read back from their listings, the chainage ticks and labels, then the marks at
// the ends of every plan element.
void dibuja_ejes_muros(TArchivoTexto& dxf, const std::string& base_obra,
                       const datos_plano_general& plano, const TEjesPlanta& ejes_sup, int num_sup,
                       const TEjesPlanta& ejes_inf, int num_inf, const AvisoTexto& estado);

// Associated axes of one group as 3D polylines through the points of their listings (a level of
// -1000 is left out). `handle_polilinea` receives each polyline's handle.
void dibuja_ejes_asociados(TArchivoTexto& dxf, const std::string& base_obra, int num_ejes,
                           const TEjesPlanta& ejes, int& handle, int& handle_polilinea,
                           const AvisoTexto& estado, int color, bool superior);
// Chainage ticks every r2 m along every plan axis, with a kilometre label every r3 m.
void dibuja_ejes_replanteo(TArchivoTexto& dxf, int num_ejes, const TEjesPlanta& ejes, int& handle,
                           const datos_plano_general& plano, int color);
// A mark, a circle and the R and A labels at both ends of every plan element.
void dibuja_puntos_singulares_planta(TArchivoTexto& dxf, int num_ejes, const TEjesPlanta& ejes,
                                     int& handle, const datos_plano_general& plano);

// The kilometre label of a chainage: 1009 gives "1+009", 2000 "2+000".
std::string rotulo_pk(double pk);

}  // namespace walls
