#pragma once
// Drawing the window layer's display lists with Qt: on screen, into raster images and into SVG
// (the vector picture that stands in for the metafile), and the picture service that the layer
// asks for text metrics, pixels, picture files and the clipboard.

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

#include "ui/lienzo.hpp"

class QPainter;
class QPaintDevice;

namespace escritorio {

// The picture of a file read into memory (null when it cannot be decoded).
QImage imagen_de_archivo(const ui::ArchivoImagen& archivo);
// The drawing rendered at its own size (base picture, then the list), in 32-bit colour.
QImage imagen_de_dibujo(const ui::Dibujo& dibujo);
// Draws the drawing with a painter (vector devices: flood fills and raster operations, which need
// the pixels, are left out).
void pinta_dibujo(QPainter& pintor, const ui::Dibujo& dibujo);

// True when the format is written as a vector picture (SVG, and the metafiles it stands for).
bool es_vectorial(ui::FormatoImagen formato);
// Writes a raster image in a raster format (BMP, JPEG, PNG, GIF); false when it failed.
bool guarda_imagen(const QImage& imagen, const QString& archivo, ui::FormatoImagen formato);
// Writes what `pinta` draws on a surface of the size as an SVG file; false when it failed.
bool guarda_svg(const QString& archivo, QSize tamano, const QString& titulo,
                const std::function<void(QPainter&)>& pinta);

// The picture service of the desktop: real text metrics, pixels of the rendered drawing, picture
// decoding, files and the clipboard.
class ServicioImagenesQt : public ui::ServicioImagenes {
 public:
  ui::Tamano mide_texto(const ui::Fuente& fuente, const std::string& texto) override;
  ui::TColor pixel(const ui::Dibujo& dibujo, int x, int y) override;
  bool reconoce(ui::ArchivoImagen& imagen) override;
  bool guarda(const ui::Dibujo& dibujo, const std::filesystem::path& archivo,
              ui::FormatoImagen formato) override;
  bool copia_al_portapapeles(const ui::Dibujo& dibujo, ui::FormatoImagen formato) override;

 private:
  // The last drawing rendered for pixel reads (pixel loops read many pixels of one drawing).
  const ui::Dibujo* cache_dibujo_ = nullptr;
  std::size_t cache_trazos_ = 0;
  int cache_ancho_ = -1, cache_alto_ = -1;
  const void* cache_base_ = nullptr;
  QImage cache_;
};

}  // namespace escritorio
