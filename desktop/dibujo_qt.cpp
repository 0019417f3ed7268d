/*
 * Turns the window layer's display lists into Qt output: a raster image, another painter, an image
 * or SVG file, or the clipboard. Pintor does the drawing for all of them: it lays down the
 * background, then the base image, then replays the strokes in order. Whether it holds a raster
 * image decides how much it can do, since flood fills and pixel operations read back what earlier
 * strokes left. The service methods at the end build on the same functions, and pixel reads share
 * one cached rendering that is redone when the drawing's key values change.
 */
#include "desktop/dibujo_qt.hpp"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <cmath>
#include <vector>

#include "desktop/conversion_qt.hpp"

namespace escritorio {

namespace {

// The canvas's fonts are sized in pixels, as the platform's were (|Height| pixels per em).
QFont fuente_lienzo(const ui::Fuente& f) {
  QFont q = fuente_qt(f);
  // Replaces the size set by fuente_qt with the font's own height. The sign is dropped and the
  // result kept at 1 or more, because QFont refuses a pixel size of zero or less.
  q.setPixelSize(std::max(1, std::abs(f.Height())));
  return q;
}

QColor color_o_negro(ui::TColor c) {
  QColor q = color_qt(c);
  // color_qt gives an invalid colour for clNone and clDefault; pens, brushes and text need a real
  // one, so they fall back to black.
  return q.isValid() ? q : QColor(Qt::black);
}

// Black and white pen modes are settled here through the colour, since modo_pluma has no raster
// operation for them and leaves them as plain painting. A clear pen or pmNop becomes no pen at
// all, so only a shape's filling is drawn.
QPen pluma_qt(const ui::Pluma& p) {
  if (p.Style == ui::EstiloPluma::psClear || p.Mode == ui::ModoPluma::pmNop) return QPen(Qt::NoPen);
  QColor c = color_o_negro(p.Color);
  if (p.Mode == ui::ModoPluma::pmBlack) c = Qt::black;
  if (p.Mode == ui::ModoPluma::pmWhite) c = Qt::white;
  QPen q(c);
  q.setWidth(std::max(1, p.Width));
  // Flat caps stop a thick line at its end points; Qt's default square cap would run past them by
  // half the width.
  q.setCapStyle(Qt::FlatCap);
  q.setJoinStyle(Qt::MiterJoin);
  switch (p.Style) {
    case ui::EstiloPluma::psDash:
      q.setStyle(Qt::DashLine);
      break;
    case ui::EstiloPluma::psDot:
      q.setStyle(Qt::DotLine);
      break;
    case ui::EstiloPluma::psDashDot:
      q.setStyle(Qt::DashDotLine);
      break;
    case ui::EstiloPluma::psDashDotDot:
      q.setStyle(Qt::DashDotDotLine);
      break;
    default:
      q.setStyle(Qt::SolidLine);
      break;
  }
  return q;
}

// The hatched styles paint only their lines in the brush colour; the gaps let the surface show
// through.
QBrush brocha_qt(const ui::Brocha& b) {
  const QColor c = color_o_negro(b.Color);
  switch (b.Style) {
    case ui::EstiloBrocha::bsClear:
      return QBrush(Qt::NoBrush);
    case ui::EstiloBrocha::bsHorizontal:
      return QBrush(c, Qt::HorPattern);
    case ui::EstiloBrocha::bsVertical:
      return QBrush(c, Qt::VerPattern);
    case ui::EstiloBrocha::bsFDiagonal:
      return QBrush(c, Qt::FDiagPattern);
    case ui::EstiloBrocha::bsBDiagonal:
      return QBrush(c, Qt::BDiagPattern);
    case ui::EstiloBrocha::bsCross:
      return QBrush(c, Qt::CrossPattern);
    case ui::EstiloBrocha::bsDiagCross:
      return QBrush(c, Qt::DiagCrossPattern);
    case ui::EstiloBrocha::bsSolid:
      break;
  }
  return QBrush(c);
}

// How the pen combines with the surface (raster surfaces only).
QPainter::CompositionMode modo_pluma(ui::ModoPluma m) {
  using ui::ModoPluma;
  // The mode is set on the painter, so it combines a shape's filling as well as its outline. With
  // pmXor, drawing the same line twice gives back the original pixels. Modes without a case here
  // paint normally.
  switch (m) {
    case ModoPluma::pmNot:
      return QPainter::RasterOp_NotDestination;
    case ModoPluma::pmNotCopy:
      return QPainter::RasterOp_NotSource;
    case ModoPluma::pmXor:
      return QPainter::RasterOp_SourceXorDestination;
    case ModoPluma::pmNotXor:
      return QPainter::RasterOp_NotSourceXorDestination;
    case ModoPluma::pmMerge:
      return QPainter::RasterOp_SourceOrDestination;
    case ModoPluma::pmMask:
      return QPainter::RasterOp_SourceAndDestination;
    case ModoPluma::pmNotMerge:
      return QPainter::RasterOp_NotSourceAndNotDestination;
    case ModoPluma::pmNotMask:
      return QPainter::RasterOp_NotSourceOrNotDestination;
    case ModoPluma::pmMergePenNot:
      return QPainter::RasterOp_SourceOrNotDestination;
    case ModoPluma::pmMaskPenNot:
      return QPainter::RasterOp_SourceAndNotDestination;
    case ModoPluma::pmMergeNotPen:
      return QPainter::RasterOp_NotSourceOrDestination;
    case ModoPluma::pmMaskNotPen:
      return QPainter::RasterOp_NotSourceAndDestination;
    default:
      return QPainter::CompositionMode_SourceOver;
  }
}

// Covers the modes that combine source and destination. The whiteness, blackness and
// destination-invert modes are dealt with in copia before this is called; a mode without a case
// simply overwrites.
QPainter::CompositionMode modo_copia(int modo) {
  switch (modo) {
    case ui::cmSrcAnd:
      return QPainter::RasterOp_SourceAndDestination;
    case ui::cmSrcPaint:
      return QPainter::RasterOp_SourceOrDestination;
    case ui::cmSrcInvert:
      return QPainter::RasterOp_SourceXorDestination;
    case ui::cmNotSrcCopy:
      return QPainter::RasterOp_NotSource;
    case ui::cmSrcErase:
      return QPainter::RasterOp_SourceAndNotDestination;
    case ui::cmNotSrcErase:
      return QPainter::RasterOp_NotSourceAndNotDestination;
    case ui::cmMergePaint:
      return QPainter::RasterOp_NotSourceOrDestination;
    default:
      return QPainter::CompositionMode_Source;
  }
}

// The box of the platform's shapes: right and bottom edges excluded.
QRect caja(const ui::Punto& a, const ui::Punto& b) {
  // The corners may come in any order. A one-pixel outline in Qt covers one pixel more than the
  // rectangle's width, hence the extra -1: corners (10,10) and (20,20) give a 9 by 9 rectangle
  // whose outline covers pixels 10 to 19. The minimum of 1 keeps a degenerate box drawable.
  const int x1 = std::min(a.X, b.X), x2 = std::max(a.X, b.X);
  const int y1 = std::min(a.Y, b.Y), y2 = std::max(a.Y, b.Y);
  return QRect(x1, y1, std::max(1, x2 - x1 - 1), std::max(1, y2 - y1 - 1));
}
QRect rect_relleno(const ui::Punto& a, const ui::Punto& b) {
  // For fills without an outline, so nothing is taken off: corners (10,10) and (20,20) give 10 by
  // 10, pixels 10 to 19, the same area that caja covers with its outline. Equal coordinates give
  // an empty rectangle.
  const int x1 = std::min(a.X, b.X), x2 = std::max(a.X, b.X);
  const int y1 = std::min(a.Y, b.Y), y2 = std::max(a.Y, b.Y);
  return QRect(x1, y1, x2 - x1, y2 - y1);
}

// The angle (degrees, counter-clockwise on screen) of the point of the ellipse in the box that the
// ray from its centre through (x, y) meets, as Qt's arc angles count it.
double angulo_arco(const QRectF& r, double x, double y) {
  const double a = r.width() / 2, b = r.height() / 2;
  const double dx = x - r.center().x(), dy = r.center().y() - y;
  if (a <= 0 || b <= 0) return 0;
  // Crossing the offsets with the half axes turns the ray's direction into the ellipse's parameter
  // angle. With a = 100, b = 50 and a ray at 45 degrees (dx = dy = 50), atan2(5000, 2500) gives
  // 63.4 degrees, whose point (44.7, 44.7) does lie on that ray. dy is taken upwards because
  // screen y grows downwards.
  return std::atan2(dy * a, dx * b) * 180.0 / M_PI;
}

// Needs four points: two corners of the box, then the points whose rays from the centre mark the
// start and the end. A closed path is a pie slice, an open one just the curve.
QPainterPath camino_arco(const ui::Trazo& t, bool cerrado) {
  const QRectF r = QRectF(caja(t.puntos[0], t.puntos[1]));
  const double inicio = angulo_arco(r, t.puntos[2].X, t.puntos[2].Y);
  const double fin = angulo_arco(r, t.puntos[3].X, t.puntos[3].Y);
  double barrido;
  if (t.sentido_arco == ui::AD_CLOCKWISE) {
    // Qt sweeps clockwise for negative angles. From 90 to 0 degrees this gives -90, while the
    // other branch gives 270. Adding 720 keeps the fmod argument positive, as the difference may
    // reach -360; equal angles mean the whole ellipse, not an empty arc.
    barrido = -std::fmod(inicio - fin + 720.0, 360.0);
    if (barrido == 0) barrido = -360;
  } else {
    barrido = std::fmod(fin - inicio + 720.0, 360.0);
    if (barrido == 0) barrido = 360;
  }
  QPainterPath camino;
  if (cerrado) {
    camino.moveTo(r.center());
    camino.arcTo(r, inicio, barrido);
    camino.closeSubpath();
  } else {
    // Moves to the start of the arc first; otherwise arcTo would join it by a line to the path's
    // origin.
    camino.arcMoveTo(r, inicio);
    camino.arcTo(r, inicio, barrido);
  }
  return camino;
}

// Flood fill of a raster image from a seed: the area of the colour (surface) or up to it
// (border), in the fill colour.
void rellena(QImage& img, int x, int y, QRgb referencia, bool superficie, QRgb relleno) {
  if (!img.rect().contains(x, y)) return;
  // Tells whether a pixel belongs to the area: equal to the reference for a surface fill,
  // different from it for a border fill. Alpha is forced to opaque on both sides so that only the
  // colour counts.
  auto entra = [&](int px, int py) {
    const QRgb c = img.pixel(px, py) | 0xFF000000u;
    return superficie ? c == (referencia | 0xFF000000u) : c != (referencia | 0xFF000000u);
  };
  // A seed outside the area, or one that already has the fill colour, leaves the image untouched.
  if (!entra(x, y) || (img.pixel(x, y) | 0xFF000000u) == (relleno | 0xFF000000u)) return;
  std::vector<QPoint> pila{QPoint(x, y)};
  const int w = img.width(), h = img.height();
  // In a border fill a painted pixel still differs from the border colour and would be accepted
  // again; these marks are what makes the loop end.
  std::vector<bool> visto(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), false);
  while (!pila.empty()) {
    const QPoint p = pila.back();
    pila.pop_back();
    int x1 = p.x();
    const int py = p.y();
    const auto idx = [&](int px) {
      return static_cast<std::size_t>(py) * static_cast<std::size_t>(w) +
             static_cast<std::size_t>(px);
    };
    // Several neighbours can push the same pixel before its run is painted; the later copies are
    // dropped here.
    if (visto[idx(x1)]) continue;
    while (x1 > 0 && !visto[idx(x1 - 1)] && entra(x1 - 1, py)) --x1;
    // Paints a horizontal run from its leftmost pixel to the right and pushes the accepted pixels
    // directly above and below. Diagonal neighbours are not pushed, so the fill does not leak
    // through a diagonal line one pixel wide.
    for (int px = x1; px < w && !visto[idx(px)] && entra(px, py); ++px) {
      visto[idx(px)] = true;
      img.setPixel(px, py, relleno);
      for (int dy : {-1, 1}) {
        const int ny = py + dy;
        if (ny < 0 || ny >= h) continue;
        const std::size_t j = static_cast<std::size_t>(ny) * static_cast<std::size_t>(w) +
                              static_cast<std::size_t>(px);
        if (!visto[j] && entra(px, ny)) pila.push_back(QPoint(px, ny));
      }
    }
  }
}

// Replays a display list. With a raster image as the device, flood fills, copies from the same
// surface and raster operations work on its pixels.
class Pintor {
 public:
  // Owns neither argument. When raster is given it must be the very image that p paints on,
  // because a flood fill closes the painter and reopens it on that image.
  Pintor(QPainter& p, QImage* raster) : p_(p), raster_(raster) {}

  void pinta(const ui::Dibujo& d) {
    // Lines without antialiasing keep a single colour; blended edge pixels would look like another
    // colour to a flood fill.
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setRenderHint(QPainter::TextAntialiasing, true);
    const QColor fondo = color_qt(d.fondo);
    if (fondo.isValid()) p_.fillRect(QRect(0, 0, d.ancho, d.alto), fondo);
    if (d.base) {
      const QImage base = imagen_de_archivo(*d.base);
      const ui::Rectangulo& r = d.recorte_base;
      if (!base.isNull()) {
        // The base is drawn unscaled at the origin. A crop rectangle without area means no
        // cropping, and the saved state keeps the crop from reaching the strokes.
        p_.save();
        if (r.Width() > 0 && r.Height() > 0)
          p_.setClipRect(QRect(r.Left, r.Top, r.Width(), r.Height()));
        p_.drawImage(0, 0, base);
        p_.restore();
      } else if (d.base->formato == ui::FormatoImagen::SVG) {
        QSvgRenderer svg(QByteArray(reinterpret_cast<const char*>(d.base->bytes.data()),
                                    static_cast<qsizetype>(d.base->bytes.size())));
        if (svg.isValid()) svg.render(&p_, QRectF(0, 0, d.base->ancho, d.base->alto));
      }
    }
    // Order matters: a flood fill or a copy from the same surface works on the pixels left by the
    // strokes before it.
    for (const ui::Trazo& t : d.trazos) traza(t);
  }

 private:
  void traza(const ui::Trazo& t) {
    // Each stroke sets its clip, mode, pen and brush between this save and the restore at the end,
    // so none of them carries over to the next one. As in the base, a clip rectangle without area
    // means no clip.
    p_.save();
    const ui::Rectangulo& r = t.recorte;
    if (r.Width() > 0 && r.Height() > 0)
      p_.setClipRect(QRect(r.Left, r.Top, r.Width(), r.Height()));
    if (raster_ != nullptr) p_.setCompositionMode(modo_pluma(t.pluma.Mode));
    p_.setPen(pluma_qt(t.pluma));
    p_.setBrush(brocha_qt(t.brocha));
    const auto& pt = t.puntos;
    switch (t.orden) {
      // Moving draws nothing and no current position is kept here, as a LineTo stroke carries its
      // own start in the first point.
      case ui::Orden::MoveTo:
        break;
      case ui::Orden::LineTo:
        if (pt.size() >= 2) p_.drawLine(pt[0].X, pt[0].Y, pt[1].X, pt[1].Y);
        break;
      case ui::Orden::Polyline:
      case ui::Orden::Polygon: {
        QPolygon pol;
        for (const auto& q : pt) pol << QPoint(q.X, q.Y);
        if (t.orden == ui::Orden::Polyline)
          p_.drawPolyline(pol);
        else
          p_.drawPolygon(pol, Qt::OddEvenFill);
        break;
      }
      case ui::Orden::Rectangle:
        if (pt.size() >= 2) {
          // Without an outline the full box must be filled; the rectangle from caja would leave
          // the last row and column unpainted.
          if (t.pluma.Style == ui::EstiloPluma::psClear)
            p_.fillRect(rect_relleno(pt[0], pt[1]), p_.brush());
          else
            p_.drawRect(caja(pt[0], pt[1]));
        }
        break;
      case ui::Orden::FillRect:
        if (pt.size() >= 2) p_.fillRect(rect_relleno(pt[0], pt[1]), brocha_qt(t.brocha));
        break;
      case ui::Orden::FrameRect:
        if (pt.size() >= 2) {
          // The frame takes its colour from the brush, not from the stroke's pen, and is one pixel
          // wide.
          p_.setPen(QPen(color_o_negro(t.brocha.Color), 1));
          p_.setBrush(Qt::NoBrush);
          p_.drawRect(caja(pt[0], pt[1]));
        }
        break;
      case ui::Orden::Ellipse:
        if (pt.size() >= 2) p_.drawEllipse(caja(pt[0], pt[1]));
        break;
      case ui::Orden::Arc:
        if (pt.size() >= 4) {
          // drawPath would also fill an open curve with the current brush.
          p_.setBrush(Qt::NoBrush);
          p_.drawPath(camino_arco(t, false));
        }
        break;
      case ui::Orden::Pie:
        if (pt.size() >= 4) p_.drawPath(camino_arco(t, true));
        break;
      case ui::Orden::Pixel:
        if (!pt.empty()) {
          // A single pixel takes its colour as given, whatever the pen's mode.
          p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
          p_.fillRect(QRect(pt[0].X, pt[0].Y, 1, 1), color_o_negro(t.color));
        }
        break;
      case ui::Orden::TextOut:
        if (!pt.empty()) texto(t);
        break;
      case ui::Orden::FloodFill:
        if (!pt.empty() && raster_ != nullptr) {
          // The fill writes to the image directly, so the painter has to be closed first, with its
          // saved state popped. Reopening gives it default settings, which is enough because the
          // following strokes set their own. On a device without a raster the order is skipped.
          p_.restore();
          p_.end();
          const bool superficie = t.relleno == ui::EstiloRelleno::fsSurface;
          rellena(*raster_, pt[0].X, pt[0].Y, color_o_negro(t.color).rgb(), superficie,
                  color_o_negro(t.brocha.Color).rgb());
          p_.begin(raster_);
          p_.setRenderHint(QPainter::Antialiasing, false);
          p_.save();  // balanced by the restore below
        }
        break;
      case ui::Orden::CopyRect:
        if (pt.size() >= 4) copia(t);
        break;
    }
    p_.restore();
  }

  void texto(const ui::Trazo& t) {
    const QFont f = fuente_lienzo(t.fuente);
    const QFontMetrics m(f);
    const QString s = qs(t.texto);
    p_.setFont(f);
    // The origin moves to the text's top left corner before turning, so the text rotates about
    // that point. Orientation counts tenths of a degree counter-clockwise and Qt turns clockwise,
    // hence the sign: 900 becomes -90 and the text reads upwards.
    p_.translate(t.puntos[0].X, t.puntos[0].Y);
    if (t.fuente.Orientation != 0) p_.rotate(-t.fuente.Orientation / 10.0);
    const QRect caja_texto(0, 0, m.horizontalAdvance(s), m.height());
    if (t.brocha.Style != ui::EstiloBrocha::bsClear)
      p_.fillRect(caja_texto, color_o_negro(t.brocha.Color));
    p_.setPen(color_o_negro(t.fuente.Color));
    // drawText places the baseline, so the ascent is added to make the given point the top of the
    // text.
    p_.drawText(0, m.ascent(), s);
  }

  void copia(const ui::Trazo& t) {
    // The first two points are the destination and the last two the source; drawImage scales when
    // their sizes differ.
    const QRect destino = rect_relleno(t.puntos[0], t.puntos[1]);
    const QRect fuente = rect_relleno(t.puntos[2], t.puntos[3]);
    if (t.modo_copia == ui::cmWhiteness || t.modo_copia == ui::cmBlackness) {
      p_.setCompositionMode(QPainter::CompositionMode_Source);
      p_.fillRect(destino, t.modo_copia == ui::cmWhiteness ? Qt::white : Qt::black);
      return;
    }
    // Without pixels to combine, a separate source is drawn plainly whatever its mode, and a copy
    // from the same surface draws nothing.
    if (raster_ == nullptr) {
      if (t.origen) p_.drawImage(destino, imagen_de_dibujo(*t.origen), fuente);
      return;
    }
    if (t.modo_copia == ui::cmDstInvert) {
      p_.setCompositionMode(QPainter::RasterOp_NotDestination);
      // The operation inverts what is already there and ignores the source, so the black has no
      // effect.
      p_.fillRect(destino, Qt::black);
      return;
    }
    // A stroke without its own source copies from this surface. The copy of the pixels is needed
    // because source and destination may overlap.
    const QImage origen = t.origen ? imagen_de_dibujo(*t.origen) : raster_->copy();
    p_.setCompositionMode(modo_copia(t.modo_copia));
    p_.drawImage(destino, origen, fuente);
  }

  QPainter& p_;
  QImage* raster_;
};

}  // namespace

QImage imagen_de_archivo(const ui::ArchivoImagen& archivo) {
  if (archivo.bytes.empty()) return {};
  if (archivo.formato == ui::FormatoImagen::SVG) {
    QSvgRenderer svg(QByteArray(reinterpret_cast<const char*>(archivo.bytes.data()),
                                static_cast<qsizetype>(archivo.bytes.size())));
    if (!svg.isValid()) return {};
    // The size stored with the file wins over the SVG's own, but only if both its dimensions are
    // positive. The page is made white first because this format has no transparency.
    QSize t = svg.defaultSize();
    if (archivo.ancho > 0 && archivo.alto > 0) t = QSize(archivo.ancho, archivo.alto);
    QImage img(t, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    svg.render(&p);
    return img;
  }
  QImage img;
  // Qt recognises the format from the bytes; if it can't read them the image stays null, which
  // callers test.
  img.loadFromData(reinterpret_cast<const uchar*>(archivo.bytes.data()),
                   static_cast<int>(archivo.bytes.size()));
  return img;
}

QImage imagen_de_dibujo(const ui::Dibujo& dibujo) {
  if (dibujo.ancho <= 0 || dibujo.alto <= 0) return {};
  QImage img(dibujo.ancho, dibujo.alto, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so a drawing without a background colour of its own comes
  // out on white.
  img.fill(Qt::white);
  QPainter p(&img);
  Pintor(p, &img).pinta(dibujo);
  p.end();
  return img;
}

void pinta_dibujo(QPainter& pintor, const ui::Dibujo& dibujo) {
  // Gives the caller back its painter with the clip, pen and render hints it had.
  pintor.save();
  Pintor(pintor, nullptr).pinta(dibujo);
  pintor.restore();
}

bool es_vectorial(ui::FormatoImagen formato) {
  return formato == ui::FormatoImagen::SVG || formato == ui::FormatoImagen::WMF ||
         formato == ui::FormatoImagen::EMF;
}

bool guarda_imagen(const QImage& imagen, const QString& archivo, ui::FormatoImagen formato) {
  const char* f = nullptr;
  switch (formato) {
    case ui::FormatoImagen::BMP:
      f = "BMP";
      break;
    case ui::FormatoImagen::JPEG:
      f = "JPEG";
      break;
    case ui::FormatoImagen::PNG:
      f = "PNG";
      break;
    case ui::FormatoImagen::GIF:
      f = "GIF";
      break;
    default:
      return false;
  }
  if (imagen.isNull()) return false;
  QImageWriter w(archivo, f);
  // Refuses a format for which the installed Qt has no writer; stock Qt, for one, reads GIF but
  // does not write it.
  if (!w.canWrite()) return false;
  if (formato == ui::FormatoImagen::JPEG) w.setQuality(90);
  return w.write(imagen.convertToFormat(QImage::Format_RGB32));
}

bool guarda_svg(const QString& archivo, QSize tamano, const QString& titulo,
                const std::function<void(QPainter&)>& pinta) {
  // The picture is built in memory and the file opened only afterwards, so a failure to start
  // painting does not empty an existing file.
  if (tamano.isEmpty()) return false;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator gen;
  gen.setOutputDevice(&buffer);
  gen.setSize(tamano);
  gen.setViewBox(QRect(QPoint(0, 0), tamano));
  gen.setTitle(titulo);
  {
    QPainter p;
    if (!p.begin(&gen)) return false;
    pinta(p);
    // Ending the painter makes the generator write out the document; the buffer is complete only
    // after this.
    p.end();
  }
  QFile f(archivo);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(buffer.data()) == buffer.data().size();
}

// ------------------------------------------------------------------------------------------------

ui::Tamano ServicioImagenesQt::mide_texto(const ui::Fuente& fuente, const std::string& texto) {
  // Uses the same font and metrics as Pintor::texto, so the measured size is that of the
  // background box drawn behind the text.
  const QFontMetrics m(fuente_lienzo(fuente));
  return ui::Tamano{m.horizontalAdvance(qs(texto)), m.height()};
}

ui::TColor ServicioImagenesQt::pixel(const ui::Dibujo& dibujo, int x, int y) {
  if (x < 0 || y < 0 || x >= dibujo.ancho || y >= dibujo.alto) return -1;
  // Rendering a whole drawing for each pixel would be slow: reading a 100 by 100 area makes 10,000
  // calls but a single rendering. An added stroke, another size or another base image changes the
  // key and renders again. Points outside the drawing and drawings without an image give -1.
  if (cache_dibujo_ != &dibujo || cache_trazos_ != dibujo.trazos.size() ||
      cache_ancho_ != dibujo.ancho || cache_alto_ != dibujo.alto ||
      cache_base_ != dibujo.base.get()) {
    cache_ = imagen_de_dibujo(dibujo);
    cache_dibujo_ = &dibujo;
    cache_trazos_ = dibujo.trazos.size();
    cache_ancho_ = dibujo.ancho;
    cache_alto_ = dibujo.alto;
    cache_base_ = dibujo.base.get();
  }
  if (cache_.isNull()) return -1;
  return color_ui(QColor(cache_.pixel(x, y)));
}

bool ServicioImagenesQt::reconoce(ui::ArchivoImagen& imagen) {
  QByteArray datos(reinterpret_cast<const char*>(imagen.bytes.data()),
                   static_cast<qsizetype>(imagen.bytes.size()));
  QBuffer buffer(&datos);
  buffer.open(QIODevice::ReadOnly);
  QImageReader lector(&buffer);
  // Format and size are asked of the reader without decoding the picture, and the format comes
  // from the content, not from a file name.
  const QByteArray f = lector.format().toLower();
  const QSize t = lector.size();
  ui::FormatoImagen formato = ui::FormatoImagen::Ninguno;
  if (f == "bmp")
    formato = ui::FormatoImagen::BMP;
  else if (f == "png")
    formato = ui::FormatoImagen::PNG;
  else if (f == "jpeg" || f == "jpg")
    formato = ui::FormatoImagen::JPEG;
  else if (f == "gif")
    formato = ui::FormatoImagen::GIF;
  // The record is changed only when both format and size are known; otherwise it goes on to the
  // base class as it came.
  if (formato != ui::FormatoImagen::Ninguno && t.isValid()) {
    imagen.formato = formato;
    imagen.ancho = t.width();
    imagen.alto = t.height();
    return true;
  }
  // Metafiles and SVG: the layer's own header reading.
  return ui::ServicioImagenes::reconoce(imagen);
}

bool ServicioImagenesQt::guarda(const ui::Dibujo& dibujo, const std::filesystem::path& archivo,
                                ui::FormatoImagen formato) {
  const QString ruta = QString::fromStdString(archivo.string());
  // WMF and EMF are written with SVG content too, under the name given; the other formats go
  // through a raster image.
  if (es_vectorial(formato))
    return guarda_svg(ruta, QSize(dibujo.ancho, dibujo.alto), QString(),
                      [&](QPainter& p) { pinta_dibujo(p, dibujo); });
  return guarda_imagen(imagen_de_dibujo(dibujo), ruta, formato);
}

bool ServicioImagenesQt::copia_al_portapapeles(const ui::Dibujo& dibujo,
                                               ui::FormatoImagen formato) {
  QClipboard* destino = QApplication::clipboard();
  if (destino == nullptr) return false;
  const QImage img = imagen_de_dibujo(dibujo);
  if (img.isNull()) return false;
  // Created after the checks that can return early, because from setMimeData on the clipboard owns
  // it; it must not be deleted here.
  auto* datos = new QMimeData;
  datos->setImageData(img);
  // For vector formats the SVG goes along with the raster image, so a program that pastes can take
  // whichever it understands.
  if (es_vectorial(formato)) {
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    QSvgGenerator gen;
    gen.setOutputDevice(&b);
    gen.setSize(img.size());
    gen.setViewBox(img.rect());
    QPainter p(&gen);
    pinta_dibujo(p, dibujo);
    p.end();
    datos->setData("image/svg+xml", b.data());
  }
  destino->setMimeData(datos);
  return true;
}

}  // namespace escritorio
