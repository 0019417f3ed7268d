// The numeric DXF settings of the settings window.

#include "drawings/shell/ventanas/numeros_ajustes_dxf.hpp"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string_view>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/cabecera_dxf.hpp"

namespace {

// What a numeric setting is, as the drawing code uses it or the DXF files hold it.
enum class Clase {
  Tamano,     // a text height, a table width or row height, a spacing, a scale: > 0
  Longitud,   // an offset, overshoot, gap, tick or radius: >= 0
  Color,      // a DXF colour number, whole from 0 to 256
  ColorReal,  // a colour the label drawer rounds: a real from 0 to 256
  Trazos,     // the dash count of a line type, whole from 0 to 8
  ColorCapa,  // a layer's colour, whole from -255 to 255 (negative: the layer is off)
  Real,       // a DXF real: a coordinate, an angle, a signed length
  Entero16,   // a DXF 16-bit integer: a flag, a mode, a count
  Entero32,   // a DXF 32-bit integer
};

struct Definicion {
  Clase clase;
  const char* rotulo;  // "" : the caption of the page table
};

// The fields by number. A field the drawing code reads as a number and the page leaves without a
// caption gets one here.
const std::map<int, Definicion>& definiciones() {
  using C = Clase;
  static const std::map<int, Definicion> d = {
      // CONTROL_ALT: text heights.
      {410, {C::Tamano, ""}}, {411, {C::Tamano, ""}}, {412, {C::Tamano, ""}},
      {413, {C::Tamano, ""}}, {423, {C::Tamano, ""}}, {424, {C::Tamano, ""}},
      {425, {C::Tamano, ""}}, {426, {C::Tamano, ""}}, {427, {C::Tamano, ""}},
      {428, {C::Tamano, ""}},
      // CONTROL_COTA: AV_0, AV_1, AV_2, SP_0, AV_3, ALT_0, CLR_0, CLR_1, CLR_T.
      {414, {C::Longitud, ""}}, {415, {C::Longitud, ""}}, {416, {C::Longitud, ""}},
      {417, {C::Longitud, ""}}, {418, {C::Longitud, ""}}, {419, {C::Tamano, ""}},
      {420, {C::Color, ""}}, {421, {C::Color, ""}}, {422, {C::Color, ""}},
      // CONTROL_FLECHA: FL_0 … FL_3, CLR_0, LF_0, LF_1.
      {429, {C::Longitud, ""}}, {430, {C::Longitud, ""}}, {431, {C::Longitud, ""}},
      {432, {C::Longitud, ""}}, {433, {C::Color, ""}}, {434, {C::Longitud, ""}},
      {435, {C::Longitud, ""}},
      // CONTROL_CUADRO_1: CDR_0 … CDR_5 (column widths, row and title heights), ALT_0, ALT_1,
      // CLR_0, CLR_1; TXT_0 is a text.
      {436, {C::Tamano, ""}}, {437, {C::Tamano, ""}}, {438, {C::Tamano, ""}},
      {439, {C::Tamano, ""}}, {440, {C::Tamano, ""}}, {441, {C::Tamano, ""}},
      {442, {C::Tamano, ""}}, {443, {C::Tamano, ""}}, {444, {C::Color, ""}},
      {445, {C::Color, ""}},
      // CONTROL_CUADRO_2: CDR_0 … CDR_3, ALT_0, ALT_1, CLR_0, CLR_1.
      {447, {C::Tamano, ""}}, {448, {C::Tamano, ""}}, {449, {C::Tamano, ""}},
      {450, {C::Tamano, ""}}, {451, {C::Tamano, ""}}, {452, {C::Tamano, ""}},
      {453, {C::Color, ""}}, {454, {C::Color, ""}},
      // CONTROL_COTA_ARMADURA.
      {456, {C::Tamano, ""}}, {457, {C::Color, ""}}, {458, {C::Color, ""}},
      {459, {C::Longitud, ""}}, {460, {C::Color, ""}}, {461, {C::Longitud, ""}},
      // CONTROL_VARIABLE: the bar drawings' colours and text heights, then the leader of the
      // point labels (run, shoulder, rise, gap, circle radius) and the section label (apex
      // distance, stem, shoulder run, gap, circle radius).
      {462, {C::Color, "Color barras"}}, {463, {C::Color, "Color textos"}},
      {464, {C::Color, "Color círculos"}}, {465, {C::Tamano, "Altura etiquetas"}},
      {466, {C::Tamano, "Altura medidas"}}, {467, {C::Color, "Color flechas"}},
      {468, {C::Longitud, "Marca: avance"}}, {469, {C::Longitud, "Marca: hombro"}},
      {470, {C::Longitud, "Marca: subida"}}, {471, {C::Longitud, "Marca: separación"}},
      {472, {C::Longitud, "Marca: radio"}}, {473, {C::Longitud, "Corte: vértice"}},
      {474, {C::Longitud, "Corte: tallo"}}, {475, {C::Longitud, "Corte: hombro"}},
      {476, {C::Longitud, "Corte: separación"}}, {477, {C::Longitud, "Corte: radio"}},
      // CONTROL_FLECHA_VISTA: FL_a … FL_d, FL_e (colour), FL_g (hatch spacing); FL_f is a layer.
      {478, {C::Longitud, ""}}, {479, {C::Longitud, ""}}, {480, {C::Longitud, ""}},
      {481, {C::Longitud, ""}}, {482, {C::Color, ""}}, {484, {C::Tamano, ""}},
      // CONTROL_FLECHA_DISPOSICION: arrowhead width and length, colour.
      {485, {C::Longitud, ""}}, {486, {C::Longitud, ""}}, {487, {C::ColorReal, ""}},
      // SPRACHE: the wall height without starter bars, m.
      {494, {C::Longitud, ""}},
      // LINETYPE_1 … LINETYPE_4: the number of dash length items, then the total pattern length.
      {174, {C::Trazos, ""}}, {341, {C::Trazos, ""}}, {349, {C::Trazos, ""}},
      {357, {C::Trazos, ""}},
      {175, {C::Longitud, ""}}, {342, {C::Longitud, ""}}, {350, {C::Longitud, ""}},
      {358, {C::Longitud, ""}},
      // The DXF header and tables, where the group code alone says too little. HEADER: $LTSCALE,
      // $TEXTSIZE, $DIMTXT > 0; $TRACEWID, $DIMSCALE (0: computed), $DIMASZ, $PLINEWID >= 0;
      // $DIMCLRD, $DIMCLRE, $DIMCLRT colours (written under 70).
      {20, {C::Tamano, ""}}, {23, {C::Tamano, ""}}, {38, {C::Tamano, ""}},
      {24, {C::Longitud, ""}}, {29, {C::Longitud, ""}}, {30, {C::Longitud, ""}},
      {96, {C::Longitud, ""}},
      {67, {C::Color, ""}}, {68, {C::Color, ""}}, {69, {C::Color, ""}},
      // VPORT: view height, aspect ratio, lens length; VIEW: height, width, lens length.
      {222, {C::Tamano, ""}}, {223, {C::Tamano, ""}}, {224, {C::Tamano, ""}},
      {202, {C::Tamano, ""}}, {239, {C::Tamano, ""}}, {248, {C::Tamano, ""}},
      // LAYER_1 … LAYER_8: the colour.
      {183, {C::ColorCapa, ""}}, {363, {C::ColorCapa, ""}}, {370, {C::ColorCapa, ""}},
      {377, {C::ColorCapa, ""}}, {367, {C::ColorCapa, ""}}, {379, {C::ColorCapa, ""}},
      {343, {C::ColorCapa, ""}}, {408, {C::ColorCapa, ""}},
      // STYLE_1 … STYLE_4: fixed text height (0: not fixed), width factor, last height used.
      {190, {C::Longitud, ""}}, {383, {C::Longitud, ""}}, {392, {C::Longitud, ""}},
      {401, {C::Longitud, ""}},
      {191, {C::Tamano, ""}}, {384, {C::Tamano, ""}}, {393, {C::Tamano, ""}},
      {402, {C::Tamano, ""}},
      {194, {C::Tamano, ""}}, {387, {C::Tamano, ""}}, {396, {C::Tamano, ""}},
      {405, {C::Tamano, ""}},
      // DIMSTYLE: dimscale, dimasz >= 0; dimtxt > 0; dimclrd, dimclre, dimclrt colours.
      {282, {C::Longitud, ""}}, {283, {C::Longitud, ""}}, {291, {C::Tamano, ""}},
      {313, {C::Color, ""}}, {314, {C::Color, ""}}, {315, {C::Color, ""}}};
  return d;
}

// What a value written under DXF group `codigo` is: reals 10 to 59 and 140 to 149, the colour
// 62, 16-bit integers 60 to 79 and 170 to 179, 32-bit integers 90 to 99. Any other code (names,
// texts, handles) holds a text: none.
std::optional<Clase> clase_de_codigo(int codigo) {
  if (codigo == 62) return Clase::Color;
  if ((codigo >= 10 && codigo <= 59) || (codigo >= 140 && codigo <= 149)) return Clase::Real;
  if ((codigo >= 60 && codigo <= 79) || (codigo >= 170 && codigo <= 179)) return Clase::Entero16;
  if (codigo >= 90 && codigo <= 99) return Clase::Entero32;
  return std::nullopt;
}

constexpr int kMaxColorDXF = 256;
constexpr int kMaxTrazos = 8;
constexpr int kMaxColorCapa = 255;

ui::Admite admite_de(Clase c) {
  switch (c) {
    case Clase::Tamano:
      return ui::Admite::positivo();
    case Clase::Longitud:
      return ui::Admite::no_negativo();
    case Clase::Color:
      return ui::Admite::entero_entre(0, kMaxColorDXF);
    case Clase::ColorReal:
      return ui::Admite::entre(0, kMaxColorDXF);
    case Clase::Trazos:
      return ui::Admite::entero_entre(0, kMaxTrazos);
    case Clase::ColorCapa:
      return ui::Admite::entero_entre(-kMaxColorCapa, kMaxColorCapa);
    case Clase::Real:
      return ui::Admite::cualquiera();
    case Clase::Entero16:
      return ui::Admite::entero_entre(std::numeric_limits<std::int16_t>::min(),
                                      std::numeric_limits<std::int16_t>::max());
    case Clase::Entero32:
      return ui::Admite::entero_entre(std::numeric_limits<int>::min(),
                                      std::numeric_limits<int>::max());
  }
  return ui::Admite::cualquiera();
}

// True when another column of `pagina` holds a caption of column `col`: the fields of both are
// then named with their column.
bool columna_ambigua(const PaginaAjustesDXF& pagina, std::size_t col) {
  for (const FilaAjustesDXF& f : pagina.columnas[col]) {
    if (f.rotulo.empty()) continue;
    for (std::size_t otra = 0; otra < pagina.columnas.size(); ++otra) {
      if (otra == col) continue;
      for (const FilaAjustesDXF& g : pagina.columnas[otra])
        if (g.rotulo == f.rotulo) return true;
    }
  }
  return false;
}

// Which of the values of a row a field is, when the row has more than one: X, Y or Z of a point
// (by its group code), else its place from 1.
std::string valor_de_fila(int codigo, std::size_t lugar) {
  if (codigo >= 10 && codigo <= 39) return std::string(1, "XYZ"[codigo / 10 - 1]);
  return std::to_string(lugar + 1);
}

std::vector<NumeroAjusteDXF> construye() {
  std::vector<NumeroAjusteDXF> v;
  for (const PaginaAjustesDXF& pagina : paginas_ajustes_dxf()) {
    for (std::size_t col = 0; col < pagina.columnas.size(); ++col) {
      const bool con_columna = columna_ambigua(pagina, col);
      for (const FilaAjustesDXF& fila : pagina.columnas[col]) {
        for (std::size_t i = 0; i < fila.campos.size(); ++i) {
          const std::string& campo = fila.campos[i];
          const int numero = numero_campo_ajuste(campo, "Edit");
          const int codigo = numero > 0 ? codigo_grupo_ajuste_dxf(campo) : -1;
          const auto d = definiciones().find(numero);
          std::optional<Clase> clase = clase_de_codigo(codigo);
          if (d != definiciones().end()) clase = d->second.clase;
          if (!clase) continue;
          const std::string rotulo =
              fila.rotulo.empty() && d != definiciones().end() ? d->second.rotulo : fila.rotulo;
          NumeroAjusteDXF n{campo, admite_de(*clase), rotulo, "", codigo};
          n.nombre = n.rotulo;
          if (fila.campos.size() > 1) n.nombre += " (" + valor_de_fila(codigo, i) + ")";
          n.nombre += ", página " + pagina.titulo;
          if (con_columna) n.nombre += ", columna " + std::to_string(col + 1);
          v.push_back(std::move(n));
        }
      }
    }
  }
  return v;
}

std::string_view sin_espacios(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

}  // namespace

int numero_campo_ajuste(const std::string& nombre, const std::string& prefijo) {
  if (nombre.rfind(prefijo, 0) != 0 || nombre.size() == prefijo.size()) return 0;
  int n = 0;
  for (std::size_t i = prefijo.size(); i < nombre.size(); ++i) {
    if (nombre[i] < '0' || nombre[i] > '9') return 0;
    n = n * 10 + (nombre[i] - '0');
  }
  return n;
}

const std::vector<NumeroAjusteDXF>& numeros_ajustes_dxf() {
  static const std::vector<NumeroAjusteDXF> v = construye();
  return v;
}

const NumeroAjusteDXF* numero_ajuste_dxf(const std::string& campo) {
  static const std::map<std::string, const NumeroAjusteDXF*> indice = [] {
    std::map<std::string, const NumeroAjusteDXF*> m;
    for (const NumeroAjusteDXF& n : numeros_ajustes_dxf()) m[n.campo] = &n;
    return m;
  }();
  const auto it = indice.find(campo);
  return it == indice.end() ? nullptr : it->second;
}

std::string texto_ajuste_numerico(const NumeroAjusteDXF& n, const std::string& texto,
                                  double valor) {
  const std::string_view limpio = sin_espacios(texto);
  if (n.admite.entero) {
    const int entero = static_cast<int>(valor);
    int leido = 0;
    if (convierte_entero(limpio, leido) && leido == entero)
      return n.codigo >= 0 ? std::string(limpio) : texto;
    return entero_a_texto(entero);
  }
  double leido = 0.0;
  if (n.codigo >= 0) {
    // A DXF value line: the point as separator whatever the system's, no blanks around.
    if (convierte_real(limpio, leido) && leido == valor) return std::string(limpio);
    return formatea_general(valor);
  }
  if (intenta_real_sistema(texto, leido) && leido == valor) return texto;
  return formatea_general_sistema(valor);
}
