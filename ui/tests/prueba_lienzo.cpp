// Canvas display lists, bitmaps, pictures and the Image and PaintBox controls.

#include <gtest/gtest.h>

#include <string>

#include "common/tests/ayuda_pruebas.hpp"
#include "ui/lienzo.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace ui {
namespace {

// Covers drawing and pictures without a screen: a canvas turns its calls into a list of strokes,
// pixels are answered from that list, and pictures are recognised by the bytes of small files made
// here. Saving a drawing and copying to the clipboard go through an image service that records
// what it is given. That service is shared between tests, so SetUp reinstalls it, empties its
// records and makes it succeed again. The byte builders below give just enough of a header for the
// format and size to be read.
class PruebaLienzo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    instala_servicio_imagenes(nullptr);
    auto& s = servicio_imagenes_sin_pantalla();
    s.guardados.clear();
    s.portapapeles.clear();
    s.resultado = true;
  }
  ServicioImagenes& servicio() { return servicio_imagenes_sin_pantalla(); }

  // Fills the whole image white as the suite does: whiteness copy of the image onto itself.
  static void pinta_blanco(Image& imagen) {
    Canvas* c = imagen.Canvas();
    const Rectangulo r = Rect(0, 0, imagen.Width, imagen.Height);
    // In this mode the copy paints white whatever the source holds, so using the canvas as its own
    // source does no harm.
    c->CopyMode = cmWhiteness;
    c->CopyRect(r, *c, r);
    // The mode stays on the canvas until it is changed; without this line the next CopyRect would
    // paint white instead of copying.
    c->CopyMode = cmSrcCopy;
  }

  Image imagen_;
};

// Smallest headers that name a picture's format and size.
std::string le16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
// Low half first, so 54 becomes 36 00 00 00 in hex. The masks let negative values through in two's
// complement: -17 becomes EF FF FF FF.
std::string le32(int v) { return le16(v & 0xFFFF) + le16((v >> 16) & 0xFFFF); }
std::string be16(int v) { return {static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)}; }
// High half first, the order PNG uses: 13 becomes 00 00 00 0D.
std::string be32(int v) { return be16((v >> 16) & 0xFFFF) + be16(v & 0xFFFF); }

// Stored top-down (negative height), as many writers do.
std::string bmp(int w, long long h) {
  // The height comes as a long long so that 2147483648 can be negated before the cast to int,
  // giving the lowest int. The file header takes 14 bytes and the information header 40, which is
  // the pixel offset of 54 written here; the string ends there, with no pixels.
  return "BM" + le32(0) + le32(0) + le32(54) + le32(40) + le32(w) + le32(static_cast<int>(-h)) +
         std::string(28, '\0');
}
std::string png(int w, int h) {
  // The chunk length of 13 is the width and height, four bytes each, plus the five zero bytes at
  // the end.
  return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(w) + be32(h) +
         std::string(5, '\0');
}
// Width and height are two bytes each, low byte first; the three zeros complete the 13 bytes of
// signature and screen descriptor.
std::string gif(int w, int h) { return "GIF89a" + le16(w) + le16(h) + std::string(3, '\0'); }
// The segment lengths count their own two bytes, so the APP0 length of 4 leaves two bytes to skip
// before the frame header. In the frame the height comes before the width.
std::string jpeg(int w, int h) {
  // SOI, an APP0 segment, then a baseline frame header.
  return std::string("\xFF\xD8\xFF\xE0", 4) + be16(4) + std::string(2, '\0') +
         std::string("\xFF\xC0", 2) + be16(11) + std::string(1, 8) + be16(h) + be16(w) +
         std::string(6, '\0');
}
std::string emf(int w, int h) {
  // The bounds are inclusive, so a width of 81 is stored as a right edge of 80. The pieces add up
  // to 108 bytes, the value in the second field.
  return le32(1) + le32(108) + le32(0) + le32(0) + le32(w - 1) + le32(h - 1) + std::string(16, '\0') +
         le32(0x464D4520) + std::string(64, '\0');
}

TEST_F(PruebaLienzo, DibujoRegistraEstadoDePlumaBrochaYFuente) {
  imagen_.SetBounds(0, 0, 400, 200);
  Canvas* c = imagen_.Canvas();
  EXPECT_EQ(c->ancho(), 400);
  EXPECT_EQ(c->alto(), 200);
  // MoveTo is recorded as a stroke of its own and also sets the point where the next LineTo
  // starts.
  c->MoveTo(10, 20);
  c->Pen.Color = clRed;
  c->Pen.Width = 2;
  c->Pen.Style = EstiloPluma::psDash;
  c->LineTo(30, 40);
  c->Brush.Style = EstiloBrocha::bsDiagCross;
  c->Brush.Color = clBlack;
  c->Ellipse(5, 5, 15, 15);
  c->Pen.Mode = ModoPluma::pmXor;
  c->Polyline({Point(0, 0), Point(1, 1), Point(2, 0)});

  const auto& t = c->trazos();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].orden, Orden::MoveTo);
  // A stroke keeps a copy of the pen as it was when drawn: the red set afterwards does not reach
  // back to this one.
  EXPECT_EQ(t[0].pluma, Pluma{});
  EXPECT_EQ(t[1].orden, Orden::LineTo);
  // LineTo stores both ends, so the stroke can be drawn without looking at the MoveTo before it.
  EXPECT_EQ(t[1].puntos, (std::vector<Punto>{Point(10, 20), Point(30, 40)}));
  EXPECT_EQ(t[1].pluma, (Pluma{clRed, 2, EstiloPluma::psDash, ModoPluma::pmCopy}));
  // The brush was changed after this line was drawn, so the stroke still has the default one.
  EXPECT_EQ(t[1].brocha, Brocha{});
  EXPECT_EQ(t[2].orden, Orden::Ellipse);
  EXPECT_EQ(t[2].brocha, (Brocha{clBlack, EstiloBrocha::bsDiagCross}));
  EXPECT_EQ(t[3].pluma.Mode, ModoPluma::pmXor);
  EXPECT_EQ(t[3].puntos.size(), 3u);
  // Polyline leaves the pen where LineTo put it.
  EXPECT_EQ(c->PenPos, Point(30, 40));
}

TEST_F(PruebaLienzo, SentidoDelArcoSeAnotaYSeRestaura) {
  imagen_.SetBounds(0, 0, 100, 100);
  Canvas* c = imagen_.Canvas();
  EXPECT_EQ(c->ArcDirection(), AD_COUNTERCLOCKWISE);
  c->Arc(0, 0, 10, 10, 10, 5, 5, 0);
  // The call returns the direction that was in force, which lets a caller put it back later.
  EXPECT_EQ(c->SetArcDirection(AD_CLOCKWISE), AD_COUNTERCLOCKWISE);
  c->Arc(0, 0, 10, 10, 10, 5, 5, 0);
  EXPECT_EQ(c->SetArcDirection(7), 0);  // not a direction: refused, nothing changes
  // The answer is still clockwise, which shows that the refused value 7 left the direction alone.
  EXPECT_EQ(c->SetArcDirection(AD_COUNTERCLOCKWISE), AD_CLOCKWISE);
  c->Pie(0, 0, 10, 10, 10, 5, 5, 0);

  const auto& t = c->trazos();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].sentido_arco, AD_COUNTERCLOCKWISE);
  EXPECT_EQ(t[1].sentido_arco, AD_CLOCKWISE);
  // The first two points are the corners of the bounding box, the last two mark where the arc
  // starts and ends.
  EXPECT_EQ(t[1].puntos, (std::vector<Punto>{Point(0, 0), Point(10, 10), Point(10, 5),
                                             Point(5, 0)}));
  EXPECT_EQ(t[2].orden, Orden::Pie);
  EXPECT_EQ(t[2].sentido_arco, AD_COUNTERCLOCKWISE);
}

TEST_F(PruebaLienzo, RellenoBlancoTapaLoAnteriorYQuedaAnotado) {
  imagen_.SetBounds(0, 0, 50, 40);
  Canvas* c = imagen_.Canvas();
  c->LineTo(10, 10);
  c->SetPixel(3, 3, clRed);
  pinta_blanco(imagen_);
  // The line and the pixel lie under the white, so they leave the list and the copy is the one
  // stroke left.
  ASSERT_EQ(c->trazos().size(), 1u);
  const Trazo& t = c->trazos()[0];
  EXPECT_EQ(t.orden, Orden::CopyRect);
  EXPECT_EQ(t.modo_copia, cmWhiteness);
  // The second point is the right and bottom limit of the rectangle, which equals the size of the
  // image.
  EXPECT_EQ(t.puntos[1], Point(50, 40));
  EXPECT_EQ(c->CopyMode, cmSrcCopy);
  EXPECT_EQ(c->Pixels(3, 3), clWhite);

  // A partial whiteness keeps what lies outside it.
  c->SetPixel(1, 1, clRed);
  c->CopyMode = cmWhiteness;
  c->CopyRect(Rect(10, 10, 20, 20), *c, Rect(10, 10, 20, 20));
  // The full white copy, the red pixel and the partial copy: nothing is dropped, because the last
  // one covers a part of the image.
  EXPECT_EQ(c->trazos().size(), 3u);
  EXPECT_EQ(c->Pixels(1, 1), clRed);
  EXPECT_EQ(c->Pixels(15, 15), clWhite);
}

TEST_F(PruebaLienzo, RectanguloSolidoDeTodaLaImagenLaVacia) {
  imagen_.SetBounds(0, 0, 50, 40);
  Canvas* c = imagen_.Canvas();
  c->LineTo(10, 10);
  c->Brush.Style = EstiloBrocha::bsClear;  // a clear brush does not hide what is inside
  c->Rectangle(0, 0, 50, 40);
  EXPECT_EQ(c->trazos().size(), 2u);
  c->Brush.Style = EstiloBrocha::bsSolid;
  // At 49 of 50 columns the earlier strokes could still show, so they stay and the count goes from
  // 2 to 3.
  c->Rectangle(0, 0, 49, 40);  // one column short
  EXPECT_EQ(c->trazos().size(), 3u);
  // Solid and as large as the image, this rectangle hides the three strokes before it, so the list
  // shrinks to it alone.
  c->Rectangle(0, 0, 50, 40);
  ASSERT_EQ(c->trazos().size(), 1u);
  EXPECT_EQ(c->trazos()[0].orden, Orden::Rectangle);
}

TEST_F(PruebaLienzo, PixelesLeidosDeLoQueLaListaAfirma) {
  imagen_.SetBounds(0, 0, 20, 20);
  Canvas* c = imagen_.Canvas();
  EXPECT_EQ(c->Pixels(0, 0), clWhite);  // a new bitmap is white
  // Outside the bitmap the answer is -1, which tells it apart from a white pixel inside.
  EXPECT_EQ(c->Pixels(20, 0), -1);      // outside
  EXPECT_EQ(c->Pixels(-1, 5), -1);
  c->SetPixel(25, 5, clRed);  // outside: nothing drawn
  EXPECT_TRUE(c->trazos().empty());

  c->Brush.Color = clYellow;
  // The right and bottom edges are left out: (4, 4) is the last pixel filled and (5, 5) stays
  // white.
  c->FillRect(Rect(0, 0, 5, 5));
  c->Pen.Color = clBlue;
  c->Brush.Color = clLime;
  // The pen draws the border and the brush the inside. With limits 10 and 15 the border lies on 10
  // and 14, so (14, 14) is blue, (12, 12) is lime and (15, 15) is outside.
  c->Rectangle(10, 10, 15, 15);
  // Drawn over the yellow fill, so the later stroke decides the colour at (2, 2).
  c->SetPixel(2, 2, clMaroon);
  struct Caso {
    int x, y;
    TColor esperado;
  };
  for (const Caso& k : {Caso{2, 2, clMaroon}, Caso{4, 4, clYellow}, Caso{5, 5, clWhite},
                        Caso{10, 12, clBlue}, Caso{14, 14, clBlue}, Caso{12, 12, clLime},
                        Caso{15, 15, clWhite}})
    EXPECT_EQ(c->Pixels(k.x, k.y), k.esperado) << k.x << "," << k.y;

  // A clear brush leaves the inside as it was.
  c->Brush.Style = EstiloBrocha::bsClear;
  c->Rectangle(0, 0, 5, 5);
  EXPECT_EQ(c->Pixels(3, 3), clYellow);
  // The pen is still blue and draws the border, so column 0 changes while (3, 3) keeps its yellow.
  EXPECT_EQ(c->Pixels(0, 3), clBlue);
}

TEST_F(PruebaLienzo, RellenoPorInundacionQuedaAnotado) {
  imagen_.SetBounds(0, 0, 30, 30);
  Canvas* c = imagen_.Canvas();
  c->Brush.Color = clSilver;
  c->FloodFill(12, 13, clWhite, EstiloRelleno::fsSurface);
  const Trazo& t = c->trazos().back();
  EXPECT_EQ(t.orden, Orden::FloodFill);
  EXPECT_EQ(t.puntos[0], Point(12, 13));
  // Two colours are kept apart: this one is the surface the fill spreads over, and the brush holds
  // the one it paints with.
  EXPECT_EQ(t.color, clWhite);
  EXPECT_EQ(t.relleno, EstiloRelleno::fsSurface);
  EXPECT_EQ(t.brocha.Color, clSilver);
}

TEST_F(PruebaLienzo, TextoSeMideConLaMetricaFijaYMueveLaPluma) {
  imagen_.SetBounds(0, 0, 200, 100);
  Canvas* c = imagen_.Canvas();
  c->Font.Size = 8;  // 11 pixels high, 7 per character
  // Three characters at 7 pixels give 21.
  EXPECT_EQ(c->TextExtent("abc"), (Tamano{21, 11}));
  // Five characters give 5 * 7 = 35; counting the 7 bytes of its UTF-8 form would give 49.
  EXPECT_EQ(c->TextWidth("Ñandú"), 35);  // characters, not bytes
  EXPECT_EQ(c->TextHeight(""), 11);
  c->Font.Size = -8;  // a negative size is a height in pixels
  // Here a character is 6 pixels wide, so two give 12, and the line is 10 high.
  EXPECT_EQ(c->TextExtent("ab"), (Tamano{12, 10}));

  c->Font.Orientation = 900;
  c->Font.Name = "Romans";
  c->TextOut(10, 20, "y");
  const Trazo& t = c->trazos().back();
  EXPECT_EQ(t.orden, Orden::TextOut);
  EXPECT_EQ(t.texto, "y");
  EXPECT_EQ(t.fuente.Orientation, 900);
  EXPECT_EQ(t.fuente.Name, "Romans");
  // The pen moves right by the width of one character, 10 + 6 = 16, and keeps its y, even with the
  // font orientation at 900.
  EXPECT_EQ(c->PenPos, Point(16, 20));

  // The desktop's measure replaces the metric.
  struct Medidor : ServicioImagenes {
    Tamano mide_texto(const Fuente&, const std::string&) override { return Tamano{3, 4}; }
  } medidor;
  instala_servicio_imagenes(&medidor);
  EXPECT_EQ(c->TextExtent("abc"), (Tamano{3, 4}));
  // Puts the headless service back before the local one goes out of scope.
  instala_servicio_imagenes(nullptr);
}

TEST_F(PruebaLienzo, EncogerRecortaParaSiempre) {
  Bitmap b;
  b.SetSize(100, 80);
  b.Canvas()->LineTo(90, 70);
  // Shrinking clips the strokes already drawn to 50 by 80. The later growth to 120 does not bring
  // back what was cut: the line to x = 90 keeps its old clip.
  b.SetWidth(50);
  b.SetSize(120, 80);
  EXPECT_EQ(b.Width(), 120);
  EXPECT_EQ(b.Canvas()->trazos()[0].recorte, Rect(0, 0, 50, 80));
  // A negative width leaves the bitmap empty and raises no error.
  b.SetSize(-5, 10);
  EXPECT_TRUE(b.Empty());
}

TEST_F(PruebaLienzo, CopiaDeOtroLienzoGuardaSuContenido) {
  Bitmap origen, destino;
  origen.SetSize(10, 10);
  destino.SetSize(10, 10);
  origen.Canvas()->SetPixel(1, 1, clRed);
  // The stroke carries a snapshot of the source drawing, so the pixel drawn next on the source is
  // missing from it.
  destino.Canvas()->CopyRect(Rect(0, 0, 10, 10), *origen.Canvas(), Rect(0, 0, 10, 10));
  origen.Canvas()->SetPixel(2, 2, clRed);  // later drawing on the source is not copied
  const Trazo& t = destino.Canvas()->trazos().back();
  ASSERT_NE(t.origen, nullptr);
  // One stroke, although the source has two by now.
  EXPECT_EQ(t.origen->trazos.size(), 1u);
  EXPECT_EQ(t.modo_copia, cmSrcCopy);

  Bitmap copia;
  copia.Assign(origen);
  EXPECT_EQ(copia.Width(), 10);
  // Assign takes the drawing as it stands at the call, both pixels included.
  EXPECT_EQ(copia.Canvas()->trazos().size(), 2u);
}

TEST_F(PruebaLienzo, FormatoYTamanoSeLeenDelContenido) {
  struct Caso {
    std::string nombre, bytes;
    FormatoImagen formato;
    int ancho, alto;
  };
  // The size checks cover several spellings: a BMP height stored negative reads back positive, an
  // SVG width may carry px, and an SVG without width and height takes them from its viewBox. The
  // extension in capitals shows that case does not matter.
  const Caso casos[] = {
      {"a.bmp", bmp(31, 17), FormatoImagen::BMP, 31, 17},
      {"a.PNG", png(640, 480), FormatoImagen::PNG, 640, 480},
      {"a.gif", gif(12, 34), FormatoImagen::GIF, 12, 34},
      {"a.jpg", jpeg(300, 200), FormatoImagen::JPEG, 300, 200},
      {"a.emf", emf(81, 41), FormatoImagen::EMF, 81, 41},
      // A vector picture written under a metafile's name is taken for what it holds.
      {"b.emf", "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                "width=\"120px\" height=\"60\">", FormatoImagen::SVG, 120, 60},
      {"c.svg", "<svg viewBox=\"0 0 50 25\">", FormatoImagen::SVG, 50, 25},
  };
  for (const Caso& k : casos) {
    escribe_bytes(k.nombre, k.bytes);
    Picture p;
    p.LoadFromFile(k.nombre);
    EXPECT_EQ(p.Graphic(), k.formato) << k.nombre;
    EXPECT_EQ(p.Width(), k.ancho) << k.nombre;
    EXPECT_EQ(p.Height(), k.alto) << k.nombre;
  }
}

TEST_F(PruebaLienzo, ImagenQueNoSeLeeLanzaErrorYNoCambiaNada) {
  escribe_bytes("basura.jpg", "no es una imagen");
  // The bytes are a valid PNG, yet the load is refused, so good content is not enough under this
  // extension.
  escribe_bytes("texto.txt", png(1, 1));
  escribe_bytes("ok.png", png(5, 6));
  // Cut off right after the opening bytes, before any frame header gives a size.
  escribe_bytes("corta.jpg", std::string("\xFF\xD8\xFF", 3));
  escribe_bytes("enorme.bmp", bmp(2000000, 1));
  // The height has no positive counterpart in an int, so flipping its sign would overflow; the
  // load must end in ErrorImagen instead.
  escribe_bytes("minimo.bmp", bmp(1, 2147483648LL));  // stored as the lowest int
  // Recognised by content, an SVG can still be refused for its size: one side is negative and the
  // other far beyond an int.
  escribe_bytes("svg.png", "<svg width=\"-3\" height=\"1e300\">");
  Picture p;
  // A good picture goes in first, so that the checks in the loop can tell whether a failed load
  // disturbed it.
  p.LoadFromFile("ok.png");
  for (const char* nombre : {"basura.jpg", "texto.txt", "falta.png", "corta.jpg", "enorme.bmp",
                             "minimo.bmp", "svg.png"}) {
    EXPECT_THROW(p.LoadFromFile(nombre), ErrorImagen) << nombre;
    EXPECT_EQ(p.Graphic(), FormatoImagen::PNG);
    EXPECT_EQ(p.Width(), 5);
  }
}

TEST_F(PruebaLienzo, GuardarCopiaLosBytesOPasaPorElServicio) {
  escribe_bytes("foto.jpg", jpeg(8, 4));
  escribe_bytes("logo.gif", gif(3, 3));
  Picture p;
  p.LoadFromFile("foto.jpg");
  // Nothing was drawn on the picture, so the bytes read from the file are written again and the
  // service is not called.
  p.SaveToFile("copia.jpg");
  EXPECT_EQ(lee_bytes("copia.jpg"), jpeg(8, 4));
  EXPECT_TRUE(servicio().guardados.empty());

  // Drawn on, the picture becomes a bitmap over the photo, written by the service.
  imagen_.Picture.Assign(p);
  imagen_.Canvas()->LineTo(3, 3);
  EXPECT_EQ(imagen_.Picture.Graphic(), FormatoImagen::BMP);
  imagen_.Picture.SaveToFile(sistema("dibujo.jpg"), FormatoImagen::JPEG);
  ASSERT_EQ(servicio().guardados.size(), 1u);
  const auto& g = servicio().guardados[0];
  EXPECT_EQ(g.archivo, host("dibujo.jpg"));
  EXPECT_EQ(g.formato, FormatoImagen::JPEG);
  // The photo travels as the base of the drawing, with the single line kept apart as a stroke on
  // top of it.
  ASSERT_NE(g.dibujo.base, nullptr);
  EXPECT_EQ(g.dibujo.base->formato, FormatoImagen::JPEG);
  EXPECT_EQ(g.dibujo.trazos.size(), 1u);

  // A graphic that cannot become a JPEG is refused; saved as it is, it keeps its bytes.
  Picture logo;
  logo.LoadFromFile("logo.gif");
  EXPECT_FALSE(logo.convertible_a(FormatoImagen::JPEG));
  EXPECT_THROW(logo.SaveToFile("logo.jpg", FormatoImagen::JPEG), ErrorImagen);
  // With no format given no conversion is tried: the GIF bytes are written even under a name
  // ending in emf.
  logo.SaveToFile("logo.emf");
  EXPECT_EQ(lee_bytes("logo.emf"), gif(3, 3));

  // Makes the service answer false, which SaveToFile must turn into an exception.
  servicio().resultado = false;
  EXPECT_THROW(imagen_.Picture.SaveToFile("otro.bmp"), ErrorImagen);
  EXPECT_THROW(Picture().SaveToFile("vacia.bmp"), ErrorImagen);
}

TEST_F(PruebaLienzo, ConversionesPosibles) {
  escribe_bytes("m.emf", emf(10, 10));
  escribe_bytes("f.jpg", jpeg(10, 10));
  Picture vacia, metafile, foto, mapa;
  metafile.LoadFromFile("m.emf");
  foto.LoadFromFile("f.jpg");
  // Asking an empty picture for its Bitmap makes it a bitmap picture, the fourth kind compared
  // below.
  mapa.Bitmap()->SetSize(4, 4);
  EXPECT_FALSE(vacia.convertible_a(FormatoImagen::JPEG));
  EXPECT_FALSE(metafile.convertible_a(FormatoImagen::JPEG));
  EXPECT_TRUE(metafile.convertible_a(FormatoImagen::EMF));
  EXPECT_TRUE(foto.convertible_a(FormatoImagen::JPEG));
  EXPECT_TRUE(foto.convertible_a(FormatoImagen::BMP));
  // Being a raster image is not enough: a photo can go to JPEG or BMP but not to PNG.
  EXPECT_FALSE(foto.convertible_a(FormatoImagen::PNG));
  EXPECT_TRUE(mapa.convertible_a(FormatoImagen::JPEG));
  EXPECT_FALSE(mapa.convertible_a(FormatoImagen::EMF));
}

TEST_F(PruebaLienzo, ImagenAjustaTamanoYCopiaAlPortapapeles) {
  escribe_bytes("p.png", png(64, 32));
  imagen_.SetBounds(5, 5, 10, 10);
  imagen_.AutoSize = true;
  // AutoSize is already on, but the bitmap created here copies the control's size, so the control
  // stays at 10.
  EXPECT_EQ(imagen_.Canvas()->ancho(), 10);  // a new bitmap takes the control's size
  EXPECT_EQ(imagen_.Width, 10);
  // Loading through the Picture member resizes the control too, from 10 by 10 to the 64 by 32 of
  // the file.
  imagen_.Picture.LoadFromFile("p.png");
  EXPECT_EQ(imagen_.Width, 64);
  EXPECT_EQ(imagen_.Height, 32);
  imagen_.Picture.CopyToClipboard();
  ASSERT_EQ(servicio().portapapeles.size(), 1u);
  EXPECT_EQ(servicio().portapapeles[0].formato, FormatoImagen::PNG);
  imagen_.Picture.Clear();
  EXPECT_TRUE(imagen_.Picture.Empty());
  // The service would accept the copy, so the error comes from the picture being empty.
  EXPECT_THROW(imagen_.Picture.CopyToClipboard(), ErrorImagen);
}

TEST_F(PruebaLienzo, CajaDePinturaSeVaciaEnCadaPasada) {
  PaintBox caja;
  caja.SetBounds(0, 0, 30, 20);
  int pasadas = 0;
  caja.OnPaint = [&] {
    ++pasadas;
    caja.Canvas()->Rectangle(0, 0, caja.Width, caja.Height);
  };
  // A call to pinta runs OnPaint once on a canvas sized like the control; after two calls the list
  // holds one rectangle, not two.
  caja.pinta();
  caja.pinta();
  EXPECT_EQ(pasadas, 2);
  EXPECT_EQ(caja.Canvas()->trazos().size(), 1u);
  EXPECT_EQ(caja.Canvas()->ancho(), 30);
}

// Built on PruebaUi because the last check needs its registro to see the message shown.
class RuedaImagen : public PruebaUi {};

// The wheel reaches the picture's handler with its turn and position; the turn counts as used
// only when the handler says so, and a failing handler ends its request with its message.
TEST_F(RuedaImagen, LaRuedaLlegaAlManejadorQueDiceSiLaUso) {
  Image imagen;
  EXPECT_FALSE(imagen.gira_rueda(0, 120, 5, 6));  // no handler
  std::vector<int> vistos;
  imagen.OnMouseWheel = [&](EstadoTeclas estado, int delta, int x, int y, bool& atendido) {
    vistos.insert(vistos.end(), {static_cast<int>(estado), delta, x, y});
    // Set before the throw, so a turn of 0 leaves it false as well.
    atendido = delta > 0;
    if (delta == 0) throw ErrorRango("Índice fuera de límites");
  };
  EXPECT_TRUE(imagen.gira_rueda(ssCtrl, 120, 5, 6));
  EXPECT_FALSE(imagen.gira_rueda(0, -240, 7, 8));
  // Four values per turn that reached the handler; the first call came before it was assigned and
  // left no trace.
  EXPECT_EQ(vistos, (std::vector<int>{static_cast<int>(ssCtrl), 120, 5, 6, 0, -240, 7, 8}));
  // The handler throws here. The exception does not reach the caller: the turn comes back as not
  // used and the text goes to the notices.
  EXPECT_FALSE(imagen.gira_rueda(0, 0, 0, 0));
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{"Índice fuera de límites"});
}

}  // namespace
}  // namespace ui
