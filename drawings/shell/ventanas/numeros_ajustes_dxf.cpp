// The numeric DXF settings of the settings window.

#include "drawings/shell/ventanas/numeros_ajustes_dxf.hpp"

#include <map>
#include <string_view>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "dxf/ajustes_dxf.hpp"

namespace {

// What a numeric setting is, as the drawing code uses it.
enum class Clase {
  Tamano,     // a text height, a table width or row height, a spacing: > 0
  Longitud,   // an offset, overshoot, gap, tick or radius: >= 0
  Color,      // a DXF colour number, whole from 0 to 256
  ColorReal,  // a colour the label drawer rounds: a real from 0 to 256
  Trazos,     // the dash count of a line type, whole from 0 to 8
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
      // LINETYPE_1 … LINETYPE_4: the number of dash length items.
      {174, {C::Trazos, ""}}, {341, {C::Trazos, ""}}, {349, {C::Trazos, ""}},
      {357, {C::Trazos, ""}}};
  return d;
}

constexpr int kMaxColorDXF = 256;
constexpr int kMaxTrazos = 8;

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
  }
  return ui::Admite::cualquiera();
}

// The number of an "EditN" field, or 0.
int numero_edit(const std::string& campo) {
  if (campo.rfind("Edit", 0) != 0 || campo.size() == 4) return 0;
  int n = 0;
  for (std::size_t i = 4; i < campo.size(); ++i) {
    if (campo[i] < '0' || campo[i] > '9') return 0;
    n = n * 10 + (campo[i] - '0');
  }
  return n;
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

std::vector<NumeroAjusteDXF> construye() {
  std::vector<NumeroAjusteDXF> v;
  for (const PaginaAjustesDXF& pagina : paginas_ajustes_dxf()) {
    for (std::size_t col = 0; col < pagina.columnas.size(); ++col) {
      const bool con_columna = columna_ambigua(pagina, col);
      for (const FilaAjustesDXF& fila : pagina.columnas[col]) {
        for (const std::string& campo : fila.campos) {
          const auto d = definiciones().find(numero_edit(campo));
          if (d == definiciones().end()) continue;
          NumeroAjusteDXF n{campo, admite_de(d->second.clase),
                            fila.rotulo.empty() ? d->second.rotulo : fila.rotulo, ""};
          n.nombre = n.rotulo + ", página " + pagina.titulo;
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
  if (n.admite.entero) {
    const int entero = static_cast<int>(valor);
    int leido = 0;
    if (convierte_entero(sin_espacios(texto), leido) && leido == entero) return texto;
    return entero_a_texto(entero);
  }
  double leido = 0.0;
  if (intenta_real_sistema(texto, leido) && leido == valor) return texto;
  return formatea_general_sistema(valor);
}
