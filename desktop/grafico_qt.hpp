#pragma once
// Charts of the window layer drawn with Qt Charts: on screen, into picture files (raster, and SVG
// for the vector picture that stands in for the metafile), on the clipboard and on the printer.

#include <QImage>
#include <QRectF>
#include <cstdint>

#include "ui/grafico.hpp"

class QChart;
class QPainter;

namespace escritorio {

// Fills an empty Qt chart with the layer chart's series, axes, titles, foot and legend.
void construye_grafico(QChart& destino, const ui::Chart& grafico);
// A number that changes with anything the chart shows (the desktop rebuilds when it changes).
std::uint64_t huella_grafico(const ui::Chart& grafico);
// The chart drawn at a size, and drawn with a painter into a rectangle.
QImage imagen_de_grafico(const ui::Chart& grafico, QSize tamano);
void pinta_grafico(QPainter& pintor, const ui::Chart& grafico, const QRectF& destino);

class ExportadorGraficosQt : public ui::ExportadorGraficos {
 public:
  bool guarda(const ui::Chart& grafico, const std::filesystem::path& archivo,
              ui::FormatoImagen formato) override;
  bool copia_al_portapapeles(const ui::Chart& grafico, ui::FormatoImagen formato) override;
  bool imprime(const ui::Chart& grafico, bool proporcional) override;
};

}  // namespace escritorio
