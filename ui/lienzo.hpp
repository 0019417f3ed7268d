#pragma once
// Canvases, bitmaps and pictures of the window layer, and the controls that show them (Image,
// PaintBox).
//
// A canvas does not rasterise: every drawing call is recorded, in order, as an entry of its
// display list together with the pen, brush and font in force, so that tests can check what was
// drawn and the desktop can replay the list on screen or into a file. A picture loaded from a file
// is kept as the file's bytes (the "base" of the drawing); the list is drawn over it. A fill of the
// whole surface (whiteness or blackness copy, solid FillRect, solid Rectangle with a solid pen)
// hides everything before it, so those entries and the base are dropped: lists of images redrawn
// on every mouse move stay short.
//
// Without a screen:
//  - texts are measured with a fixed metric: each character (not byte) is round(0.6 * p) pixels
//    wide and a text is p pixels high, p being |Font.Height()| (11 for 8 points);
//  - a pixel read answers from what the list states for certain, latest first: a pixel set there,
//    a solid FillRect holding it, a Rectangle (its one-pixel solid border in the pen colour, its
//    inside in a solid brush's colour), a whiteness or blackness fill; else the background (white),
//    or clNone over a picture read from a file (not decoded); other strokes are not rasterised;
//  - saving a drawn bitmap or putting a picture on the clipboard is recorded, not performed.
// The desktop installs a ServicioImagenes of its own (real text metrics, rendering, files,
// clipboard) with instala_servicio_imagenes.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/errores.hpp"
#include "ui/color.hpp"
#include "ui/control.hpp"
#include "ui/raton.hpp"

namespace ui {

// ------------------------------------------------------------------------------------------------
// Geometry

struct Punto {
  int X = 0;
  int Y = 0;
  bool operator==(const Punto&) const = default;
};

struct Rectangulo {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  // True when the pixel lies inside (right and bottom edges excluded, as the platform's).
  bool contiene(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  bool operator==(const Rectangulo&) const = default;
};

struct Tamano {
  int cx = 0;
  int cy = 0;
  bool operator==(const Tamano&) const = default;
};

inline Punto Point(int x, int y) { return Punto{x, y}; }
inline Rectangulo Rect(int left, int top, int right, int bottom) {
  return Rectangulo{left, top, right, bottom};
}

// ------------------------------------------------------------------------------------------------
// Pen, brush, modes

enum class EstiloPluma { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
// Raster operation of the pen (how its colour combines with the surface).
enum class ModoPluma {
  pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot, pmMergeNotPen,
  pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor,
};

struct Pluma {
  TColor Color = clBlack;
  int Width = 1;
  EstiloPluma Style = EstiloPluma::psSolid;
  ModoPluma Mode = ModoPluma::pmCopy;
  bool operator==(const Pluma&) const = default;
};

// Brush styles: solid, none (bsClear) and the hatch patterns.
enum class EstiloBrocha {
  bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross,
};

struct Brocha {
  TColor Color = clWhite;
  EstiloBrocha Style = EstiloBrocha::bsSolid;
  bool operator==(const Brocha&) const = default;
};

// Arc directions with the platform's values.
constexpr int AD_COUNTERCLOCKWISE = 1;
constexpr int AD_CLOCKWISE = 2;

// Copy modes (raster operations of CopyRect) with the platform's values.
constexpr int cmBlackness = 0x00000042;
constexpr int cmDstInvert = 0x00550009;
constexpr int cmMergeCopy = 0x00C000CA;
constexpr int cmMergePaint = 0x00BB0226;
constexpr int cmNotSrcCopy = 0x00330008;
constexpr int cmNotSrcErase = 0x001100A6;
constexpr int cmPatCopy = 0x00F00021;
constexpr int cmPatInvert = 0x005A0049;
constexpr int cmPatPaint = 0x00FB0A09;
constexpr int cmSrcAnd = 0x008800C6;
constexpr int cmSrcCopy = 0x00CC0020;
constexpr int cmSrcErase = 0x00440328;
constexpr int cmSrcInvert = 0x00660046;
constexpr int cmSrcPaint = 0x00EE0086;
constexpr int cmWhiteness = 0x00FF0062;

// Flood fill: fill the area of the given colour (surface) or up to the given colour (border).
enum class EstiloRelleno { fsSurface, fsBorder };

// ------------------------------------------------------------------------------------------------
// Picture files

enum class FormatoImagen { Ninguno, BMP, JPEG, PNG, GIF, WMF, EMF, SVG };

// The format named by a file's extension, without regard to case (.bmp, .jpg/.jpeg, .png, .gif,
// .wmf, .emf, .svg); Ninguno for any other.
FormatoImagen formato_por_extension(std::string_view archivo);

// A picture file read into memory.
struct ArchivoImagen {
  std::string archivo;  // the name it was read from (system form)
  FormatoImagen formato = FormatoImagen::Ninguno;
  std::vector<std::uint8_t> bytes;
  int ancho = 0, alto = 0;  // its size in pixels
};

// The platform's picture error: a picture file that cannot be read, decoded or written.
class ErrorImagen : public ErrorPeticion {
 public:
  using ErrorPeticion::ErrorPeticion;
};

// ------------------------------------------------------------------------------------------------
// Display list

enum class Orden {
  MoveTo,     // puntos: {to}
  LineTo,     // puntos: {from, to}
  Polyline,   // puntos: the vertices
  Polygon,    // puntos: the vertices (closed by the platform)
  Rectangle,  // puntos: {top-left, bottom-right}
  FillRect,   // puntos: {top-left, bottom-right}; brush only
  FrameRect,  // puntos: {top-left, bottom-right}; drawn with the brush colour
  Ellipse,    // puntos: {top-left, bottom-right} of the bounding box
  Arc,        // puntos: {top-left, bottom-right, start point, end point}; sentido_arco
  Pie,        // as Arc, closed by the two radii and filled with the brush
  Pixel,      // puntos: {the pixel}; color
  TextOut,    // puntos: {top-left corner}; texto
  FloodFill,  // puntos: {seed}; color; relleno; with the brush
  CopyRect,   // puntos: {dest top-left, dest bottom-right, source top-left, source bottom-right};
              // modo_copia; origen (nullptr: this same canvas)
};

struct Dibujo;

// One entry of a display list: the operation, its geometry, and the state it was drawn with.
struct Trazo {
  Orden orden = Orden::MoveTo;
  std::vector<Punto> puntos;
  std::string texto;
  Pluma pluma;
  Brocha brocha;
  Fuente fuente;
  int sentido_arco = AD_COUNTERCLOCKWISE;
  TColor color = clNone;
  EstiloRelleno relleno = EstiloRelleno::fsSurface;
  int modo_copia = cmSrcCopy;
  Rectangulo recorte;  // where the entry may draw: the surface when drawn, cut if it shrank since
  std::shared_ptr<const Dibujo> origen;
};

// What a surface holds: its size, the picture it started from (nullptr: blank in the background
// colour) and the display list drawn over it.
struct Dibujo {
  int ancho = 0, alto = 0;
  TColor fondo = clWhite;
  std::shared_ptr<const ArchivoImagen> base;
  Rectangulo recorte_base;  // the part of the base still shown (cut when the surface shrank)
  std::vector<Trazo> trazos;
};

// ------------------------------------------------------------------------------------------------
// Canvas

class Canvas {
 public:
  Canvas() = default;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Pluma Pen;
  Brocha Brush;
  Fuente Font;
  Punto PenPos;  // setting it is a move without an entry
  int CopyMode = cmSrcCopy;

  // The platform's arc direction of this canvas: AD_COUNTERCLOCKWISE (the default) or
  // AD_CLOCKWISE. Setting returns the previous direction; any other value returns 0 and changes
  // nothing.
  int ArcDirection() const { return sentido_arco_; }
  int SetArcDirection(int sentido);

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Polyline(const std::vector<Punto>& puntos);
  void Polygon(const std::vector<Punto>& puntos);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const Rectangulo& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void FillRect(const Rectangulo& r);
  void FrameRect(const Rectangulo& r);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const Rectangulo& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  // Elliptic arc in the box (x1, y1)-(x2, y2) from the ray through (x3, y3) to the ray through
  // (x4, y4), in the canvas's arc direction.
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // Pixels: reading outside the surface gives -1 (the platform's invalid colour); setting outside
  // draws nothing.
  TColor Pixels(int x, int y) const;
  void SetPixel(int x, int y, TColor color);
  // Writes the text with its top-left corner at (x, y); the pen position moves to the text's end.
  void TextOut(int x, int y, const std::string& texto);
  Tamano TextExtent(const std::string& texto) const;
  int TextWidth(const std::string& texto) const { return TextExtent(texto).cx; }
  int TextHeight(const std::string& texto) const { return TextExtent(texto).cy; }
  void FloodFill(int x, int y, TColor color, EstiloRelleno estilo);
  // Copies a rectangle of a canvas (this one too) with the copy mode in force. cmWhiteness and
  // cmBlackness ignore the source and fill the destination white or black.
  void CopyRect(const Rectangulo& destino, const Canvas& origen, const Rectangulo& rect_origen);
  // The clip rectangle: the whole surface.
  Rectangulo ClipRect() const { return Rect(0, 0, dibujo_.ancho, dibujo_.alto); }
  // Repaint request (the desktop redraws the surface at its next pass).
  void Refresh() { ++version_; }

  // What was drawn.
  const std::vector<Trazo>& trazos() const { return dibujo_.trazos; }
  const Dibujo& dibujo() const { return dibujo_; }
  int ancho() const { return dibujo_.ancho; }
  int alto() const { return dibujo_.alto; }
  // Changes with every entry and repaint request (the desktop redraws when it changes).
  int version() const { return version_; }

  // For the owners of the surface (bitmaps, paint boxes).
  void fija_tamano(int ancho, int alto);
  void fija_base(std::shared_ptr<const ArchivoImagen> base);
  void fija_dibujo(const Dibujo& dibujo);
  // Forgets every entry and the base: a blank surface of the background colour.
  void borra(TColor fondo = clWhite);

 private:
  Trazo& anota(Orden orden, std::vector<Punto> puntos);
  // Drops the entries (and the base) that a fill of the whole surface has covered.
  void cubre_todo();
  Dibujo dibujo_;
  int sentido_arco_ = AD_COUNTERCLOCKWISE;
  int version_ = 0;
};

// ------------------------------------------------------------------------------------------------
// Bitmap and picture

class Bitmap {
 public:
  Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  int Width() const { return lienzo_->ancho(); }
  int Height() const { return lienzo_->alto(); }
  // Resizing keeps what was drawn (cut at the new edges); negative sizes count as 0.
  void SetWidth(int ancho) { SetSize(ancho, Height()); }
  void SetHeight(int alto) { SetSize(Width(), alto); }
  void SetSize(int ancho, int alto);
  bool Empty() const { return Width() == 0 || Height() == 0; }
  ui::Canvas* Canvas() const { return lienzo_.get(); }
  // Takes a copy of the other bitmap's picture and drawing (not its pen, brush or font).
  void Assign(const Bitmap& otro);
  // Writes the bitmap as a BMP file (system path); ErrorImagen when it cannot be written.
  void SaveToFile(const std::string& archivo) const;
  // True when nothing was drawn over the base picture since it was read, at its own size.
  bool sin_cambios() const;

 private:
  std::unique_ptr<ui::Canvas> lienzo_;
};

// A picture: nothing, or one graphic — a bitmap (drawn on, or read from a .bmp file) or a picture
// file of another format (JPEG, PNG, GIF, metafile, SVG) held as it was read.
class Picture {
 public:
  Picture() = default;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // The graphic's format: Ninguno when empty, BMP for a bitmap.
  FormatoImagen Graphic() const { return formato_; }
  bool Empty() const { return formato_ == FormatoImagen::Ninguno; }
  int Width() const { return bitmap_.Width(); }
  int Height() const { return bitmap_.Height(); }
  // The picture as a bitmap. An empty picture becomes an empty bitmap; a picture of another
  // format becomes a bitmap that starts from it (drawing goes over the picture).
  ui::Bitmap* Bitmap();
  // Reads a picture file (system path); its format comes from the extension. ErrorImagen when the
  // file is missing, its extension is not a picture's or it cannot be decoded; the picture is then
  // unchanged.
  void LoadFromFile(const std::string& archivo);
  // Writes the graphic to a file in its own format: a picture read from a file and not drawn on
  // is written back byte for byte; a bitmap is written as BMP. ErrorImagen on failure or when
  // the picture is empty.
  void SaveToFile(const std::string& archivo) const;
  // Writes the graphic converted to the given format (a JPEG image assigned the picture's graphic
  // and saved). ErrorImagen when the graphic cannot be converted (see convertible_a) or written.
  void SaveToFile(const std::string& archivo, FormatoImagen formato) const;
  // True when the graphic can be assigned to an image of that format: a bitmap, or a picture
  // already in that format. An empty picture, or a metafile for a raster format, cannot.
  bool convertible_a(FormatoImagen formato) const;
  // Puts the graphic on the clipboard as it is; ErrorImagen on failure or when empty.
  void CopyToClipboard() const;
  // Copies the other picture's graphic.
  void Assign(const Picture& otra);
  // Empties the picture.
  void Clear();

  // Called after every change of graphic (the image adjusts its size when AutoSize).
  std::function<void()> OnChange;

 private:
  void cambiado() {
    if (OnChange) OnChange();
  }
  FormatoImagen formato_ = FormatoImagen::Ninguno;
  ui::Bitmap bitmap_;
};

// ------------------------------------------------------------------------------------------------
// Controls

class Image : public Control {
 public:
  Image();
  Tipo tipo() const override { return Tipo::Image; }

  ui::Picture Picture;
  bool Stretch = false;
  bool Proportional = false;
  bool Center = false;
  bool AutoSize = false;
  bool Transparent = false;

  EventoRatonBoton OnMouseDown, OnMouseUp;
  EventoRatonMovimiento OnMouseMove;
  // The pointer entered or left the control.
  Evento OnMouseEnter, OnMouseLeave;
  EventoRatonRueda OnMouseWheel;
  // The mouse activated the control (a press on it); the suite notes the active element there.
  EventoRatonBoton OnMouseActivate;

  // The user turning the wheel over the picture: OnMouseWheel runs through the dispatch. True
  // when the handler used the turn (false without a handler, or when the handler failed before
  // saying so).
  bool gira_rueda(EstadoTeclas estado, int delta, int x, int y);

  // The canvas of the picture's bitmap. An empty picture first gets a bitmap of the control's
  // size; a picture of another format becomes a bitmap that starts from it.
  ui::Canvas* Canvas();
};

// A surface drawn by its OnPaint handler each time it is shown; nothing is kept between passes.
class PaintBox : public Control {
 public:
  Tipo tipo() const override { return Tipo::PaintBox; }
  ui::Canvas* Canvas() { return &lienzo_; }
  Evento OnPaint;
  EventoRatonBoton OnMouseDown, OnMouseUp;
  EventoRatonMovimiento OnMouseMove;
  // One painting pass (the desktop calls it when the box must be drawn): the canvas is cleared to
  // the control's size and colour, then OnPaint runs through the dispatch.
  void pinta();

 private:
  ui::Canvas lienzo_;
};

// ------------------------------------------------------------------------------------------------
// What the desktop supplies

class ServicioImagenes {
 public:
  virtual ~ServicioImagenes() = default;

  // Size of a text in a font. Without a screen: round(0.6 * p) per character by p, with
  // p = |fuente.Height()|.
  virtual Tamano mide_texto(const Fuente& fuente, const std::string& texto);
  // Colour of a pixel of a drawing (inside it). Without a screen: see the head of this file.
  virtual TColor pixel(const Dibujo& dibujo, int x, int y);
  // Recognises a picture file read into memory: sets its format (from its contents, whatever its
  // extension) and its size in pixels; false when it is not a picture it can read. Without a
  // screen the headers of BMP, PNG, GIF, JPEG, WMF (size 0 unless placeable), EMF and SVG (width
  // and height attributes, else the view box) are read.
  virtual bool reconoce(ArchivoImagen& imagen);
  // Writes a drawing to a host file in a format; false when it could not be written. Without a
  // screen the request is recorded in `guardados` and reported done.
  virtual bool guarda(const Dibujo& dibujo, const std::filesystem::path& archivo,
                      FormatoImagen formato);
  // Puts a picture on the clipboard. Without a screen it is recorded in `portapapeles`.
  virtual bool copia_al_portapapeles(const Dibujo& dibujo, FormatoImagen formato);

  struct Guardado {
    std::filesystem::path archivo;
    FormatoImagen formato;
    Dibujo dibujo;
  };
  std::vector<Guardado> guardados;
  struct Copia {
    FormatoImagen formato;
    Dibujo dibujo;
  };
  std::vector<Copia> portapapeles;
  // What the recording answers to guarda and copia_al_portapapeles (tests set false to see the
  // failure path).
  bool resultado = true;
};

// The service in force (the process's own headless one until another is installed).
ServicioImagenes& servicio_imagenes();
// Installs a service (the caller keeps it alive); nullptr goes back to the headless one.
void instala_servicio_imagenes(ServicioImagenes* servicio);
// The process's own headless service (tests clear its records).
ServicioImagenes& servicio_imagenes_sin_pantalla();

}  // namespace ui
