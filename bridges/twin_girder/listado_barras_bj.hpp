#pragma once
// The bar listing of the 3D model, BaseObra + ".CBA", held in memory: every later step finds a
// bar's number in the frame program and its end points from its label. The listing is read once
// per step (the model step, which writes it, keeps its rows as it writes them); a bar is then
// found by its label without reading the file again.
//
// Rows (after the line "[LISTADO DE BARRAS]" and the head): blank-separated fields, 1 the label,
// 2 the order number, 3 to 8 the start point X, Y, Z and the end point X, Y, Z (m, 3 decimals).
// A bar is the row whose first field is its label; the first such row counts.

#include <string>
#include <string_view>
#include <cstdint>
#include <deque>
#include <vector>

#include "bridges/twin_girder/geometria_bj.hpp"

// One bar of the listing: its order number as written and its end points (a coordinate that does
// not read gives -1000, as lee_reales_linea_bj).
struct BarraListadoBJ {
  std::string numero;
  SeisReales puntos{0.0};
};

class ListadoBarrasBJ {
 public:
  // Reads the listing `archivo`; a file that cannot be opened is reported by the opener and reads
  // as a listing without bars.
  void lee(const std::string& archivo);
  // The same for a step that loads the model's bars: a listing without bars (missing, or not
  // written by the model step) halts with "No se encuentran las barras del modelo en archivo
  // <listing>" instead of reporting every bar the step asks for.
  void lee_modelo(const std::string& archivo);
  // The listing as its writer fills it, without reading the file back: `empieza` names the
  // listing and drops its rows; `anade_fila` takes one row written after the head, and keeps what
  // lee would read from it.
  void empieza(const std::string& archivo);
  void anade_fila(std::string_view linea);
  // A row the writer knows the fields of: what anade_fila keeps from a row whose first field is
  // `etiqueta` (0 or more), whose second is `numero`, and whose next six read as `puntos`.
  void anade_barra(int etiqueta, std::string numero, const SeisReales& puntos);
  const std::string& archivo() const { return archivo_; }

  // The bar labelled `etiqueta`, or null.
  const BarraListadoBJ* busca(int etiqueta) const;
  // The same, and when the listing lacks it a message naming the label and the listing
  // (avisa_barra_ausente_bj).
  const BarraListadoBJ* busca_avisando(int etiqueta) const;

  std::size_t num_barras() const { return filas_.size(); }

 private:
  // The rows in the order they came (a deque: a row found stays where it is), and an
  // open-addressing table of their labels: a power of two of slots, each the label and its row
  // number + 1 (0: a free slot), half full at most.
  struct RanuraListadoBJ {
    int etiqueta = 0;
    std::uint32_t fila = 0;
  };
  std::size_t ranura_de(int etiqueta) const;
  std::string archivo_;
  std::deque<BarraListadoBJ> filas_;
  std::vector<RanuraListadoBJ> ranuras_;
};

// "No se encuentra la barra <label> en el listado de barras <listing>": a load or section line
// of a bar the listing lacks is not written. The message is gathered (muestra_mensaje_agrupado):
// within a step, one box for every bar missing, with the count of the others.
void avisa_barra_ausente_bj(const std::string& archivo, int etiqueta);
