/*
 * Records drawing as a list of strokes instead of painting pixels. The drawing operations append
 * entries with their own copy of pen, brush, font and clip, and an image service measures text,
 * reads pixels, recognises files and saves the result. A bitmap owns one canvas; a picture adds a
 * format to a bitmap and loads files, whose bytes stay as the base under the strokes and can be
 * written back as they were while nothing is drawn or resized. The default service works without a
 * screen: it answers from the record and keeps the save and clipboard requests it gets.
 */
#include "ui/lienzo.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "ui/aplicacion.hpp"

namespace ui {

namespace {

// Rectangles that do not meet give an empty one, not a negative size: 0 to 10 against 20 to 30
// gives Left 20 and Right 10, which is raised to 20.
Rectangulo interseccion(const Rectangulo& a, const Rectangulo& b) {
  Rectangulo r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
               std::min(a.Bottom, b.Bottom)};
  if (r.Right < r.Left) r.Right = r.Left;
  if (r.Bottom < r.Top) r.Bottom = r.Top;
  return r;
}

// The rectangle between two corners given in any order.
Rectangulo normaliza(Punto a, Punto b) {
  return Rectangulo{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X),
                    std::max(a.Y, b.Y)};
}

bool es_raster(FormatoImagen f) {
  return f == FormatoImagen::BMP || f == FormatoImagen::JPEG || f == FormatoImagen::PNG ||
         f == FormatoImagen::GIF;
}

}  // namespace

FormatoImagen formato_por_extension(std::string_view archivo) {
  const auto punto = archivo.find_last_of('.');
  if (punto == std::string_view::npos) return FormatoImagen::Ninguno;
  const std::string_view barra = "\\/";
  // A dot before the last separator belongs to a directory: in "dir.v2/foto" the dot is at 3 and
  // the slash at 6, so there is no extension.
  if (const auto sep = archivo.find_last_of(barra); sep != std::string_view::npos && sep > punto)
    return FormatoImagen::Ninguno;
  const std::string ext = mayusculas(archivo.substr(punto + 1));
  if (ext == "BMP") return FormatoImagen::BMP;
  if (ext == "JPG" || ext == "JPEG") return FormatoImagen::JPEG;
  if (ext == "PNG") return FormatoImagen::PNG;
  if (ext == "GIF") return FormatoImagen::GIF;
  if (ext == "WMF") return FormatoImagen::WMF;
  if (ext == "EMF") return FormatoImagen::EMF;
  if (ext == "SVG") return FormatoImagen::SVG;
  return FormatoImagen::Ninguno;
}

// ------------------------------------------------------------------------------------------------
// Canvas

int Canvas::SetArcDirection(int sentido) {
  if (sentido != AD_COUNTERCLOCKWISE && sentido != AD_CLOCKWISE) return 0;
  const int anterior = sentido_arco_;
  sentido_arco_ = sentido;
  return anterior;
}

// Copies the drawing state into the entry, so later changes to Pen, Brush or Font do not alter
// what is already drawn. The reference points into the vector: callers fill in the remaining
// fields at once, because the next entry or cubre_todo can invalidate it.
Trazo& Canvas::anota(Orden orden, std::vector<Punto> puntos) {
  Trazo t;
  t.orden = orden;
  t.puntos = std::move(puntos);
  t.pluma = Pen;
  t.brocha = Brush;
  t.fuente = Font;
  t.sentido_arco = sentido_arco_;
  t.recorte = ClipRect();
  dibujo_.trazos.push_back(std::move(t));
  ++version_;
  return dibujo_.trazos.back();
}

// Must follow the anota call of the covering fill, since back() needs an entry and that entry is
// the one kept. This stops the list from growing in an image that is cleared again and again;
// dropping the base also makes sin_cambios false.
void Canvas::cubre_todo() {
  // Keep only the last entry (the fill itself): nothing drawn before it can show.
  Trazo ultimo = std::move(dibujo_.trazos.back());
  dibujo_.trazos.clear();
  dibujo_.trazos.push_back(std::move(ultimo));
  dibujo_.base.reset();
  dibujo_.recorte_base = Rectangulo{};
}

void Canvas::MoveTo(int x, int y) {
  anota(Orden::MoveTo, {Punto{x, y}});
  PenPos = Punto{x, y};
}

void Canvas::LineTo(int x, int y) {
  // The start point goes into the entry, so the line can be drawn without replaying earlier moves;
  // PenPos may change only afterwards.
  anota(Orden::LineTo, {PenPos, Punto{x, y}});
  PenPos = Punto{x, y};
}

void Canvas::Polyline(const std::vector<Punto>& puntos) { anota(Orden::Polyline, puntos); }

void Canvas::Polygon(const std::vector<Punto>& puntos) { anota(Orden::Polygon, puntos); }

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  anota(Orden::Rectangle, {Punto{x1, y1}, Punto{x2, y2}});
  // A solid rectangle over the whole surface (the suite's way of clearing an image) hides all.
  const Rectangulo n = normaliza(Punto{x1, y1}, Punto{x2, y2});
  // Another pen or brush could let older strokes show through, so those cases keep the full list.
  // On a surface of 100 by 50, corners (0,0) and (100,50) cover it in either order, while (0,0)
  // and (99,50) do not.
  if (Brush.Style == EstiloBrocha::bsSolid && Pen.Style == EstiloPluma::psSolid &&
      Pen.Mode == ModoPluma::pmCopy && n.Left <= 0 && n.Top <= 0 && n.Right >= ancho() &&
      n.Bottom >= alto())
    cubre_todo();
}

void Canvas::FillRect(const Rectangulo& r) {
  anota(Orden::FillRect, {Punto{r.Left, r.Top}, Punto{r.Right, r.Bottom}});
  const Rectangulo n = normaliza(Punto{r.Left, r.Top}, Punto{r.Right, r.Bottom});
  if (Brush.Style == EstiloBrocha::bsSolid && n.Left <= 0 && n.Top <= 0 && n.Right >= ancho() &&
      n.Bottom >= alto())
    cubre_todo();
}

void Canvas::FrameRect(const Rectangulo& r) {
  anota(Orden::FrameRect, {Punto{r.Left, r.Top}, Punto{r.Right, r.Bottom}});
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  anota(Orden::Ellipse, {Punto{x1, y1}, Punto{x2, y2}});
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  anota(Orden::Arc, {Punto{x1, y1}, Punto{x2, y2}, Punto{x3, y3}, Punto{x4, y4}});
}

void Canvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  anota(Orden::Pie, {Punto{x1, y1}, Punto{x2, y2}, Punto{x3, y3}, Punto{x4, y4}});
}

TColor Canvas::Pixels(int x, int y) const {
  if (!ClipRect().contiene(x, y)) return -1;
  return servicio_imagenes().pixel(dibujo_, x, y);
}

void Canvas::SetPixel(int x, int y, TColor color) {
  if (!ClipRect().contiene(x, y)) return;
  anota(Orden::Pixel, {Punto{x, y}}).color = color;
}

void Canvas::TextOut(int x, int y, const std::string& texto) {
  anota(Orden::TextOut, {Punto{x, y}}).texto = texto;
  PenPos = Punto{x + TextWidth(texto), y};
}

Tamano Canvas::TextExtent(const std::string& texto) const {
  return servicio_imagenes().mide_texto(Font, texto);
}

void Canvas::FloodFill(int x, int y, TColor color, EstiloRelleno estilo) {
  Trazo& t = anota(Orden::FloodFill, {Punto{x, y}});
  t.color = color;
  t.relleno = estilo;
}

void Canvas::CopyRect(const Rectangulo& destino, const Canvas& origen,
                      const Rectangulo& rect_origen) {
  const bool relleno = CopyMode == cmWhiteness || CopyMode == cmBlackness;
  std::shared_ptr<const Dibujo> copia;
  // Takes a snapshot of the source, so later drawing there does not change this copy. The pointer
  // stays null for the white and black fills, which need no source, and for a copy within the same
  // canvas.
  if (!relleno && &origen != this) copia = std::make_shared<const Dibujo>(origen.dibujo_);
  Trazo& t = anota(Orden::CopyRect, {Punto{destino.Left, destino.Top},
                                     Punto{destino.Right, destino.Bottom},
                                     Punto{rect_origen.Left, rect_origen.Top},
                                     Punto{rect_origen.Right, rect_origen.Bottom}});
  t.modo_copia = CopyMode;
  t.origen = std::move(copia);
  const Rectangulo n =
      normaliza(Punto{destino.Left, destino.Top}, Punto{destino.Right, destino.Bottom});
  if (relleno && n.Left <= 0 && n.Top <= 0 && n.Right >= ancho() && n.Bottom >= alto())
    cubre_todo();
}

void Canvas::fija_tamano(int ancho, int alto) {
  ancho = std::max(ancho, 0);
  alto = std::max(alto, 0);
  if (ancho < dibujo_.ancho || alto < dibujo_.alto) {
    // What falls outside the smaller surface is lost for good, also if it grows again.
    const Rectangulo nuevo = Rect(0, 0, ancho, alto);
    for (Trazo& t : dibujo_.trazos) t.recorte = interseccion(t.recorte, nuevo);
    dibujo_.recorte_base = interseccion(dibujo_.recorte_base, nuevo);
  }
  dibujo_.ancho = ancho;
  dibujo_.alto = alto;
  ++version_;
}

void Canvas::fija_base(std::shared_ptr<const ArchivoImagen> base) {
  dibujo_.trazos.clear();
  dibujo_.base = std::move(base);
  // From here on the member is read, because the parameter has been moved from. A null base gives
  // an empty clip and leaves the size as it was.
  dibujo_.recorte_base =
      dibujo_.base ? Rect(0, 0, dibujo_.base->ancho, dibujo_.base->alto) : Rectangulo{};
  if (dibujo_.base) {
    dibujo_.ancho = dibujo_.base->ancho;
    dibujo_.alto = dibujo_.base->alto;
  }
  ++version_;
}

void Canvas::fija_dibujo(const Dibujo& dibujo) {
  dibujo_ = dibujo;
  ++version_;
}

void Canvas::borra(TColor fondo) {
  dibujo_.trazos.clear();
  dibujo_.base.reset();
  dibujo_.recorte_base = Rectangulo{};
  dibujo_.fondo = fondo;
  ++version_;
}

// ------------------------------------------------------------------------------------------------
// Bitmap

Bitmap::Bitmap() : lienzo_(std::make_unique<ui::Canvas>()) {}

void Bitmap::SetSize(int ancho, int alto) { lienzo_->fija_tamano(ancho, alto); }

void Bitmap::Assign(const Bitmap& otro) {
  if (&otro != this) lienzo_->fija_dibujo(otro.lienzo_->dibujo());
}

// True only while the drawing is exactly the loaded file; the base is then not null, which the
// SaveToFile methods rely on. The clip test catches a shrink that was undone: 100 by 80 cut to 50
// by 80 and enlarged again has the right size, but its base clip still ends at 50.
bool Bitmap::sin_cambios() const {
  const Dibujo& d = lienzo_->dibujo();
  return d.base && d.trazos.empty() && d.ancho == d.base->ancho && d.alto == d.base->alto &&
         d.recorte_base == Rect(0, 0, d.ancho, d.alto);
}

namespace {

void escribe_bytes(const std::string& archivo, const std::vector<std::uint8_t>& bytes) {
  std::ofstream f(ruta_host(archivo), std::ios::binary | std::ios::trunc);
  if (f)
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!f) throw ErrorImagen("No se puede escribir el archivo de imagen " + archivo);
}

void guarda_dibujo(const Dibujo& dibujo, const std::string& archivo, FormatoImagen formato) {
  if (!servicio_imagenes().guarda(dibujo, ruta_host(archivo), formato))
    throw ErrorImagen("No se puede escribir el archivo de imagen " + archivo);
}

}  // namespace

void Bitmap::SaveToFile(const std::string& archivo) const {
  const Dibujo& d = lienzo_->dibujo();
  if (sin_cambios() && d.base->formato == FormatoImagen::BMP) {
    escribe_bytes(archivo, d.base->bytes);
    return;
  }
  guarda_dibujo(d, archivo, FormatoImagen::BMP);
}

// ------------------------------------------------------------------------------------------------
// Picture

ui::Bitmap* Picture::Bitmap() {
  // Asking for the bitmap turns the picture into a BMP, even if the caller only reads it. The
  // strokes and the base stay, so a loaded JPEG keeps its JPEG base while formato_ says BMP.
  if (formato_ != FormatoImagen::BMP) {
    formato_ = FormatoImagen::BMP;
    cambiado();
  }
  return &bitmap_;
}

// The checks that throw come before the picture is touched, so a rejected file leaves the old
// image in place. The extension only has to be a known one; the format comes from the content, so
// a PNG named .jpg loads as PNG.
void Picture::LoadFromFile(const std::string& archivo) {
  if (formato_por_extension(archivo) == FormatoImagen::Ninguno)
    throw ErrorImagen("Extensión de archivo de imagen desconocida: " + archivo);
  std::ifstream f;
  if (existe_fichero(archivo)) f.open(ruta_host(archivo), std::ios::binary);
  if (!f.is_open())
    throw ErrorImagen("No se puede abrir el archivo de imagen " + archivo);
  auto imagen = std::make_shared<ArchivoImagen>();
  imagen->archivo = archivo;
  imagen->bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  if (!servicio_imagenes().reconoce(*imagen))
    throw ErrorImagen("El archivo " + archivo + " no contiene una imagen válida");
  // Read before the move below empties the pointer.
  formato_ = imagen->formato;
  bitmap_.Canvas()->fija_base(std::move(imagen));
  cambiado();
}

void Picture::SaveToFile(const std::string& archivo) const {
  if (Empty()) throw ErrorImagen("No hay imagen que guardar en " + archivo);
  // Saves in the picture's current format, whatever the extension of the file says.
  SaveToFile(archivo, formato_);
}

bool Picture::convertible_a(FormatoImagen formato) const {
  if (Empty() || formato == FormatoImagen::Ninguno) return false;
  if (formato == formato_) return true;
  // BMP is the hub: raster formats convert only to or from it, so PNG to GIF is refused until
  // Bitmap() has turned the picture into a BMP. A vector picture can be saved only in its own
  // format until then.
  if (formato_ == FormatoImagen::BMP) return es_raster(formato);
  return formato == FormatoImagen::BMP && es_raster(formato_);
}

void Picture::SaveToFile(const std::string& archivo, FormatoImagen formato) const {
  if (!convertible_a(formato))
    throw ErrorImagen("La imagen no se puede convertir para guardarla en " + archivo);
  const Dibujo& d = bitmap_.Canvas()->dibujo();
  // The base's format counts here, not formato_: after Bitmap() on a loaded JPEG, saving as BMP
  // goes through the service, while saving as JPEG still writes the original bytes.
  if (bitmap_.sin_cambios() && d.base->formato == formato) {
    escribe_bytes(archivo, d.base->bytes);
    return;
  }
  guarda_dibujo(d, archivo, formato);
}

void Picture::CopyToClipboard() const {
  if (Empty()) throw ErrorImagen("No hay imagen que copiar al portapapeles");
  if (!servicio_imagenes().copia_al_portapapeles(bitmap_.Canvas()->dibujo(), formato_))
    throw ErrorImagen("No se pudo copiar la imagen al portapapeles");
}

void Picture::Assign(const Picture& otra) {
  if (&otra == this) return;
  formato_ = otra.formato_;
  bitmap_.Assign(otra.bitmap_);
  cambiado();
}

void Picture::Clear() {
  formato_ = FormatoImagen::Ninguno;
  bitmap_.Canvas()->borra();
  // borra keeps the size, so the surface is reduced separately; cambiado comes last, when format,
  // content and size agree.
  bitmap_.SetSize(0, 0);
  cambiado();
}

// ------------------------------------------------------------------------------------------------
// Controls

Image::Image() {
  // The handler keeps a pointer to this control. A picture without a size, such as a plain
  // metafile, leaves the control's size alone even with AutoSize.
  Picture.OnChange = [this] {
    if (AutoSize && Picture.Width() > 0 && Picture.Height() > 0) {
      Width = Picture.Width();
      Height = Picture.Height();
    }
    Repaint();
  };
}

ui::Canvas* Image::Canvas() {
  if (Picture.Empty()) {
    // Copied first because Picture.Bitmap() calls cambiado, and the change handler can resize the
    // control; the new surface takes the size the control had before.
    const int ancho = Width, alto = Height;
    ui::Bitmap* b = Picture.Bitmap();
    b->SetSize(ancho, alto);
    return b->Canvas();
  }
  return Picture.Bitmap()->Canvas();
}

bool Image::gira_rueda(EstadoTeclas estado, int delta, int x, int y) {
  bool atendido = false;
  if (OnMouseWheel) despacha([&] { OnMouseWheel(estado, delta, x, y, atendido); });
  return atendido;
}

void PaintBox::pinta() {
  // Each paint starts from an empty record, otherwise the strokes of earlier paints would pile up.
  // The size is set before the handler runs, so it draws on a surface as large as the control.
  lienzo_.borra(Color);
  lienzo_.fija_tamano(Width, Height);
  if (OnPaint) despacha(OnPaint);
}

// ------------------------------------------------------------------------------------------------
// Headless service

Tamano ServicioImagenes::mide_texto(const Fuente& fuente, const std::string& texto) {
  // An estimate that needs no real font: each character is 0.6 of the height wide. A Height of -13
  // gives 13, and 0.6 * 13 = 7.8 rounds to 8, so "hola" measures 32 by 13.
  const int p = std::abs(fuente.Height());
  const int por_caracter = static_cast<int>(std::lround(0.6 * p));
  return Tamano{por_caracter * longitud(texto), p};
}

// Goes from the newest stroke to the oldest, and the first one that settles the point gives the
// colour. Lines, ellipses, text and other orders without a case are passed over, and the answer
// comes from what lies below them.
TColor ServicioImagenes::pixel(const Dibujo& dibujo, int x, int y) {
  for (auto it = dibujo.trazos.rbegin(); it != dibujo.trazos.rend(); ++it) {
    const Trazo& t = *it;
    if (!t.recorte.contiene(x, y)) continue;
    switch (t.orden) {
      case Orden::Pixel:
        if (t.puntos[0] == Punto{x, y}) return t.color;
        break;
      case Orden::FillRect:
        if (t.brocha.Style == EstiloBrocha::bsSolid &&
            normaliza(t.puntos[0], t.puntos[1]).contiene(x, y))
          return t.brocha.Color;
        break;
      case Orden::Rectangle: {
        const Rectangulo r = normaliza(t.puntos[0], t.puntos[1]);
        if (!r.contiene(x, y)) break;
        // Right and Bottom lie just outside: for corners (0,0) and (10,10) the border is at 0 and
        // 9. A border point under a thick or non-solid pen gets no answer here, and the search
        // goes on to older strokes.
        const bool borde = x == r.Left || y == r.Top || x == r.Right - 1 || y == r.Bottom - 1;
        const bool pluma_simple = t.pluma.Style == EstiloPluma::psSolid && t.pluma.Width <= 1 &&
                                  t.pluma.Mode == ModoPluma::pmCopy;
        if (borde && pluma_simple) return t.pluma.Color;
        if (!borde && t.brocha.Style == EstiloBrocha::bsSolid) return t.brocha.Color;
        break;
      }
      case Orden::CopyRect:
        if ((t.modo_copia == cmWhiteness || t.modo_copia == cmBlackness) &&
            normaliza(t.puntos[0], t.puntos[1]).contiene(x, y))
          return t.modo_copia == cmWhiteness ? clWhite : clBlack;
        break;
      default:
        break;
    }
  }
  // The loaded file is not decoded here, so a point that falls on it has no known colour and gives
  // clNone instead of the background.
  if (dibujo.base && dibujo.recorte_base.contiene(x, y)) return clNone;
  return dibujo.fondo;
}

namespace {

// This reader and the three after it do not check bounds: the caller must have tested that the
// last byte read exists.
std::uint32_t le16(const std::vector<std::uint8_t>& b, std::size_t i) {
  return b[i] | (b[i + 1] << 8);
}
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t i) {
  // The top byte is widened first: a value of 0x80 or more shifted by 24 would not fit the int it
  // is promoted to.
  return b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (static_cast<std::uint32_t>(b[i + 3]) << 24);
}
std::uint32_t be16(const std::vector<std::uint8_t>& b, std::size_t i) {
  return (b[i] << 8) | b[i + 1];
}
std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t i) {
  return (static_cast<std::uint32_t>(b[i]) << 24) | (b[i + 1] << 16) | (b[i + 2] << 8) | b[i + 3];
}

bool empieza(const std::vector<std::uint8_t>& b, std::string_view firma) {
  return b.size() >= firma.size() && std::equal(firma.begin(), firma.end(), b.begin(),
                                                [](char c, std::uint8_t u) {
                                                  return static_cast<std::uint8_t>(c) == u;
                                                });
}

// Size of a JPEG from its first frame header; false when none is found.
bool mide_jpeg(const std::vector<std::uint8_t>& b, int& ancho, int& alto) {
  std::size_t i = 2;
  while (i + 4 <= b.size()) {
    if (b[i] != 0xFF) return false;
    const std::uint8_t m = b[i + 1];
    if (m == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {  // markers without a length
      i += 2;
      continue;
    }
    // The length counts its own two bytes but not the marker, so less than 2 is invalid, and a
    // segment at 2 with length 16 is followed by the one at 2 + 2 + 16 = 20.
    const std::size_t largo = be16(b, i + 2);
    if (largo < 2) return false;
    const bool sof = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
    if (sof) {
      if (i + 9 > b.size()) return false;
      alto = static_cast<int>(be16(b, i + 5));
      ancho = static_cast<int>(be16(b, i + 7));
      return true;
    }
    if (m == 0xD9 || m == 0xDA) return false;  // end of image or scan before any frame
    i += 2 + largo;
  }
  return false;
}

// A length attribute of an SVG root in pixels ("120", "120px", "120.5"); false for other units.
bool atributo_svg(std::string_view cabeza, std::string_view nombre, double& valor) {
  std::size_t i = 0;
  while ((i = cabeza.find(nombre, i)) != std::string_view::npos) {
    // Only a whole attribute name counts: in stroke-width="2" width="120px" the first match
    // follows a hyphen and is skipped, and the second gives 120.
    const bool aislado = i == 0 || cabeza[i - 1] == ' ' || cabeza[i - 1] == '\t' ||
                         cabeza[i - 1] == '\n' || cabeza[i - 1] == '\r';
    std::size_t j = i + nombre.size();
    while (j < cabeza.size() && cabeza[j] == ' ') ++j;
    if (!aislado || j >= cabeza.size() || cabeza[j] != '=') {
      i += nombre.size();
      continue;
    }
    ++j;
    while (j < cabeza.size() && cabeza[j] == ' ') ++j;
    if (j >= cabeza.size() || (cabeza[j] != '"' && cabeza[j] != '\'')) return false;
    const char comilla = cabeza[j];
    const std::size_t fin = cabeza.find(comilla, j + 1);
    if (fin == std::string_view::npos) return false;
    std::string_view texto = cabeza.substr(j + 1, fin - j - 1);
    if (texto.size() > 2 && texto.substr(texto.size() - 2) == "px")
      texto = texto.substr(0, texto.size() - 2);
    return convierte_real(texto, valor);
  }
  return false;
}

// Largest side accepted for a picture, in pixels.
constexpr std::int64_t kLadoMaximo = 1'000'000;

bool mide_svg(const std::vector<std::uint8_t>& b, int& ancho, int& alto) {
  const std::string texto(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(
                                                     b.size(), 4096)));
  const auto raiz = texto.find("<svg");
  if (raiz == std::string::npos) return false;
  const auto cierre = texto.find('>', raiz);
  const std::string_view cabeza =
      std::string_view(texto).substr(raiz + 4, cierre == std::string::npos
                                                   ? std::string::npos
                                                   : cierre - raiz - 4);
  double w = 0, h = 0;
  // Tested before the conversion to int, which could not hold a huge value; NaN fails the
  // comparisons and is rejected too.
  const auto valido = [](double v) { return v >= 0 && v <= kLadoMaximo; };
  if (atributo_svg(cabeza, "width", w) && atributo_svg(cabeza, "height", h) && valido(w) &&
      valido(h)) {
    ancho = static_cast<int>(std::lround(w));
    alto = static_cast<int>(std::lround(h));
    return true;
  }
  // Without both sizes in pixels: the view box's width and height.
  const auto vb = cabeza.find("viewBox");
  if (vb != std::string_view::npos) {
    const auto a = cabeza.find_first_of("\"'", vb);
    const auto c = a == std::string_view::npos ? a : cabeza.find(cabeza[a], a + 1);
    if (c != std::string_view::npos) {
      std::string valores(cabeza.substr(a + 1, c - a - 1));
      // With commas turned into blanks, "0,0,640,480" and "0 0 640 480" split alike; the third and
      // fourth numbers, 640 and 480, are the size.
      std::replace(valores.begin(), valores.end(), ',', ' ');
      std::vector<double> v;
      std::size_t k = 0;
      while (k < valores.size()) {
        while (k < valores.size() && valores[k] == ' ') ++k;
        std::size_t e = valores.find(' ', k);
        if (e == std::string::npos) e = valores.size();
        double x = 0;
        if (e > k && convierte_real(std::string_view(valores).substr(k, e - k), x)) v.push_back(x);
        k = e;
      }
      if (v.size() == 4 && valido(v[2]) && valido(v[3])) {
        ancho = static_cast<int>(std::lround(v[2]));
        alto = static_cast<int>(std::lround(v[3]));
        return true;
      }
    }
  }
  return false;
}

}  // namespace

// Tries the binary signatures first and SVG last, since that one is only a search for a tag in the
// text. The binary branches test the length before they read at fixed offsets. The format and size
// are written to imagen only on success, so a rejected file leaves them as they were.
bool ServicioImagenes::reconoce(ArchivoImagen& imagen) {
  const auto& b = imagen.bytes;
  std::int64_t ancho = 0, alto = 0;
  FormatoImagen formato = FormatoImagen::Ninguno;
  if (empieza(b, "BM") && b.size() >= 26) {
    formato = FormatoImagen::BMP;
    if (le32(b, 14) == 12) {  // the old core header: 16-bit sizes
      ancho = le16(b, 18);
      alto = le16(b, 20);
    } else {
      // Read as signed, so a height of -200 becomes 200 below. The 64-bit variable can hold the
      // negation of even the lowest 32-bit value.
      ancho = static_cast<std::int32_t>(le32(b, 18));
      alto = static_cast<std::int32_t>(le32(b, 22));
      if (alto < 0) alto = -alto;  // rows stored top-down
    }
  } else if (empieza(b, "\x89PNG\r\n\x1a\n") && b.size() >= 24) {
    formato = FormatoImagen::PNG;
    ancho = be32(b, 16);
    alto = be32(b, 20);
  } else if ((empieza(b, "GIF87a") || empieza(b, "GIF89a")) && b.size() >= 10) {
    formato = FormatoImagen::GIF;
    ancho = le16(b, 6);
    alto = le16(b, 8);
  } else if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
    int w = 0, h = 0;
    if (!mide_jpeg(b, w, h)) return false;
    formato = FormatoImagen::JPEG;
    ancho = w;
    alto = h;
  } else if (b.size() >= 44 && le32(b, 0) == 1 && le32(b, 40) == 0x464D4520) {
    formato = FormatoImagen::EMF;  // bounds in device units, both ends included
    // Widened to 64 bits so that the difference plus one cannot overflow. Bounds 0 to 99 give 100
    // pixels; reversed bounds give 0.
    const std::int64_t l = static_cast<std::int32_t>(le32(b, 8));
    const std::int64_t t = static_cast<std::int32_t>(le32(b, 12));
    const std::int64_t r = static_cast<std::int32_t>(le32(b, 16));
    const std::int64_t d = static_cast<std::int32_t>(le32(b, 20));
    ancho = r >= l ? r - l + 1 : 0;
    alto = d >= t ? d - t + 1 : 0;
  } else if (b.size() >= 22 && le32(b, 0) == 0x9AC6CDD7) {
    formato = FormatoImagen::WMF;  // placeable: bounds in units of 1/inch, shown at 96 dpi
    const int l = static_cast<std::int16_t>(le16(b, 6));
    const int t = static_cast<std::int16_t>(le16(b, 8));
    const int r = static_cast<std::int16_t>(le16(b, 10));
    const int d = static_cast<std::int16_t>(le16(b, 12));
    const int pulgada = static_cast<int>(le16(b, 14));
    // Guards the division; with 0 units per inch the size stays 0. A width of 2880 units at 1440
    // per inch gives 2880 * 96 / 1440 = 192 pixels.
    if (pulgada > 0) {
      ancho = std::abs(r - l) * 96 / pulgada;
      alto = std::abs(d - t) * 96 / pulgada;
    }
  } else if (b.size() >= 18 && (le16(b, 0) == 1 || le16(b, 0) == 2) && le16(b, 2) == 9) {
    formato = FormatoImagen::WMF;  // a plain metafile states no size
  } else if (int w = 0, h = 0; mide_svg(b, w, h)) {
    formato = FormatoImagen::SVG;
    ancho = w;
    alto = h;
  } else {
    return false;
  }
  // A size no picture has means a damaged header.
  if (ancho < 0 || alto < 0 || ancho > kLadoMaximo || alto > kLadoMaximo) return false;
  imagen.formato = formato;
  imagen.ancho = static_cast<int>(ancho);
  imagen.alto = static_cast<int>(alto);
  return true;
}

bool ServicioImagenes::guarda(const Dibujo& dibujo, const std::filesystem::path& archivo,
                              FormatoImagen formato) {
  // Keeps a copy of the drawing, so later strokes do not change the record; nothing is written to
  // disk.
  guardados.push_back(Guardado{archivo, formato, dibujo});
  return resultado;
}

bool ServicioImagenes::copia_al_portapapeles(const Dibujo& dibujo, FormatoImagen formato) {
  portapapeles.push_back(Copia{formato, dibujo});
  return resultado;
}

namespace {
ServicioImagenes& servicio_propio() {
  static ServicioImagenes servicio;
  return servicio;
}
// Not owned: whoever installs a service keeps it alive until nullptr or another one replaces it,
// because servicio_imagenes hands it out without a check.
ServicioImagenes* servicio_instalado = nullptr;
}  // namespace

ServicioImagenes& servicio_imagenes() {
  return servicio_instalado ? *servicio_instalado : servicio_propio();
}
void instala_servicio_imagenes(ServicioImagenes* servicio) { servicio_instalado = servicio; }
ServicioImagenes& servicio_imagenes_sin_pantalla() { return servicio_propio(); }

}  // namespace ui
