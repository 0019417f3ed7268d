#pragma once
// Charts of the window layer: an ordered list of series of (x, y) points, four axes, the title and
// foot (lists of text lines) and the legend. The model holds what the suite's code sets and reads;
// the desktop draws it. Exports (picture files, clipboard, printer) go through the
// ExportadorGraficos in force: the desktop installs one that draws the chart (a vector picture is
// written as SVG, standing in for the metafile); without a screen every request is recorded and
// reported done. A failed export throws ErrorImagen, which ends the request with its message.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/cadenas.hpp"
#include "ui/color.hpp"
#include "ui/control.hpp"
#include "ui/lienzo.hpp"
#include "ui/raton.hpp"

namespace ui {

class Chart;

// Line series join their points (no markers by default); point series mark them (no line).
enum class TipoSerie { Linea, Puntos };

enum class EjeVertical { aLeftAxis, aRightAxis };
enum class EjeHorizontal { aBottomAxis, aTopAxis };

struct PuntoSerie {
  double X = 0;
  double Y = 0;
  std::string Label;
  TColor Color = clDefault;  // clDefault: the series colour
  bool operator==(const PuntoSerie&) const = default;
};

class Serie {
 public:
  Serie(const Serie&) = delete;
  Serie& operator=(const Serie&) = delete;

  TipoSerie tipo() const { return tipo_; }
  Chart* ParentChart() const { return grafico_; }

  std::string Name;
  std::string Title;
  bool Active = true;
  TColor SeriesColor = clRed;
  bool ShowInLegend = true;
  EjeVertical VertAxis = EjeVertical::aLeftAxis;
  EjeHorizontal HorizAxis = EjeHorizontal::aBottomAxis;
  struct Marcador {
    bool Visible = false;
    int HorizSize = 4, VertSize = 4;
    enum class Estilo { psRectangle, psCircle } Style = Estilo::psRectangle;
    TColor Color = clDefault;  // clDefault: the series colour
  } Pointer;
  struct Linea {
    bool Visible = true;
    int Width = 1;
    EstiloPluma Style = EstiloPluma::psSolid;
  } LinePen;

  // Appends a point; returns its index. Colour clDefault: the series colour.
  int AddXY(double x, double y, std::string_view etiqueta = "", TColor color = clDefault);
  void Clear();
  void Delete(int i);  // ErrorRango outside
  int Count() const { return static_cast<int>(puntos_.size()); }
  double XValue(int i) const { return punto(i).X; }
  double YValue(int i) const { return punto(i).Y; }
  const PuntoSerie& punto(int i) const;  // ErrorRango outside
  const std::vector<PuntoSerie>& puntos() const { return puntos_; }
  // Extremes of the points (0 when there are none).
  double MinXValue() const;
  double MaxXValue() const;
  double MinYValue() const;
  double MaxYValue() const;
  // The colour a point is drawn in.
  TColor color_punto(int i) const;
  // Repaint requests: the chart is redrawn at the desktop's next pass.
  void Repaint();
  void Refresh() { Repaint(); }

 private:
  friend class Chart;
  Serie(Chart* grafico, TipoSerie tipo);
  Chart* grafico_;
  TipoSerie tipo_;
  std::vector<PuntoSerie> puntos_;
};

struct TituloGrafico {
  Cadenas Text;  // one entry per line; a chart's title and foot start with one empty line
  bool Visible = true;
  Fuente Font;
  AlineacionTexto Alignment = AlineacionTexto::taCenter;
};

struct EjeGrafico {
  bool Visible = true;
  struct Titulo {
    std::string Caption;
    Fuente Font;
    int Angle = 0;  // degrees
  } Title;
  // Automatic: the range follows the points of the active series drawn against the axis;
  // otherwise Minimum to Maximum.
  bool Automatic = true;
  double Minimum = 0;
  double Maximum = 0;
  bool Logarithmic = false;
  double Increment = 0;  // 0: chosen by the desktop
  bool Inverted = false;
  struct Rejilla {
    bool Visible = true;
  } Grid;
  // Fixes the range (and switches the automatic range off).
  void SetMinMax(double minimo, double maximo);
};

struct Leyenda {
  bool Visible = true;
  enum class Posicion { laLeft, laRight, laTop, laBottom } Alignment = Posicion::laRight;
  struct Marco {
    bool Visible = true;
  } Frame;
  Fuente Font;
};

class Chart : public Control {
 public:
  Chart();
  ~Chart() override;
  Tipo tipo() const override { return Tipo::Chart; }

  TituloGrafico Title;
  TituloGrafico Foot;
  Leyenda Legend;
  EjeGrafico LeftAxis, RightAxis, TopAxis, BottomAxis;
  bool View3D = true;
  TColor BackColor = clDefault;
  // Printing keeps the chart's proportions on the page.
  bool PrintProportional = true;

  EventoRatonBoton OnMouseDown, OnMouseUp;
  EventoRatonMovimiento OnMouseMove;
  // The mouse activated the chart (a press on it); the suite notes the active element there.
  EventoRatonBoton OnMouseActivate;

  // Series in order, from 0.
  int SeriesCount() const { return static_cast<int>(series_.size()); }
  Serie* Series(int i) const;  // ErrorRango outside
  // Appends a series owned by the chart (the design's series are created this way in the form's
  // constructor).
  Serie* AddSeries(TipoSerie tipo, std::string_view nombre = "");
  // Destroys every series (pointers to them are no longer valid).
  void RemoveAllSeries();
  // Position of a series in the list; -1 when it is not the chart's.
  int IndexOf(const Serie* serie) const;

  // The range an axis shows: the fixed range, or, when automatic, the extremes of the points of
  // the active series drawn against it that the chart can show. False when an automatic axis has
  // no points to show.
  bool rango_eje(const EjeGrafico& eje, double& minimo, double& maximo) const;
  // Whether a point of a series can be drawn: both coordinates finite, and above 0 on a
  // logarithmic axis of the series.
  bool punto_visible(const Serie& serie, const PuntoSerie& punto) const;
  // A series holds data when it has at least one point that can be drawn. A series without data
  // is not drawn and has no entry in the legend; a legend without entries is not shown.
  bool con_datos(const Serie& serie) const;
  bool en_leyenda(const Serie& serie) const;

  // Exports through the ExportadorGraficos in force; ErrorImagen when it fails.
  void CopyToClipboardMetafile(bool mejorado = true);
  void CopyToClipboardBitmap();
  void SaveToMetafile(const std::string& archivo);     // vector picture (FormatoImagen::WMF)
  void SaveToMetafileEnh(const std::string& archivo);  // vector picture (FormatoImagen::EMF)
  void SaveToBitmapFile(const std::string& archivo);   // FormatoImagen::BMP
  // Any picture format (BMP, JPEG, PNG, GIF, WMF, EMF, SVG); the file is a system path.
  void exporta(const std::string& archivo, FormatoImagen formato);
  void Print();

 private:
  std::vector<std::unique_ptr<Serie>> series_;
};

// What the desktop supplies for charts. Without a screen every request is recorded in
// `solicitudes` and answered with `resultado` (true unless a test sets it false).
class ExportadorGraficos {
 public:
  virtual ~ExportadorGraficos() = default;
  // Draws the chart into a host file of the format (WMF and EMF: a vector picture).
  virtual bool guarda(const Chart& grafico, const std::filesystem::path& archivo,
                      FormatoImagen formato);
  // Puts the chart on the clipboard as a picture of the format (EMF/WMF vector, BMP raster).
  virtual bool copia_al_portapapeles(const Chart& grafico, FormatoImagen formato);
  // Prints the chart on the printer chosen in the printer set-up.
  virtual bool imprime(const Chart& grafico, bool proporcional);

  struct Solicitud {
    enum class Clase { Archivo, Portapapeles, Impresora } clase;
    std::string grafico;  // the chart's name
    std::filesystem::path archivo;
    FormatoImagen formato = FormatoImagen::Ninguno;
    bool proporcional = false;
  };
  std::vector<Solicitud> solicitudes;
  bool resultado = true;
};

// The exporter in force (the process's own recording one until another is installed).
ExportadorGraficos& exportador_graficos();
// Installs an exporter (the caller keeps it alive); nullptr goes back to the recording one.
void instala_exportador_graficos(ExportadorGraficos* exportador);
ExportadorGraficos& exportador_graficos_sin_pantalla();

}  // namespace ui
