/*
 * Keeps the chart model in memory and passes exports to a replaceable exporter. A chart creates
 * and owns its series, and each series holds a plain pointer back, so a change to its points asks
 * the chart to repaint. One visibility test decides which points count for the legend and for the
 * automatic axis ranges. The export methods turn a false answer from the exporter into an
 * ErrorImagen; the base exporter only notes the request and gives a preset answer.
 */
#include "ui/grafico.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "common/errores.hpp"
#include "common/ruta.hpp"

namespace ui {

namespace {

// Colours given to new series in turn.
constexpr std::array<TColor, 15> kPaleta = {clRed,  clGreen,   clYellow, clBlue,   clGray,
                                            clFuchsia, clTeal, clNavy,   clMaroon, clLime,
                                            clOlive,   clPurple, clSilver, clAqua,  clBlack};

[[noreturn]] void fuera_de_rango(const char* que, int i) {
  throw ErrorRango(std::string("Índice de ") + que + " fuera de límites (" + std::to_string(i) +
                   ")");
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Series

Serie::Serie(Chart* grafico, TipoSerie tipo) : grafico_(grafico), tipo_(tipo) {
  if (tipo == TipoSerie::Puntos) {
    Pointer.Visible = true;
    LinePen.Visible = false;
  }
}

int Serie::AddXY(double x, double y, std::string_view etiqueta, TColor color) {
  puntos_.push_back(PuntoSerie{x, y, std::string(etiqueta), color});
  Repaint();
  return Count() - 1;
}

void Serie::Clear() {
  puntos_.clear();
  Repaint();
}

const PuntoSerie& Serie::punto(int i) const {
  if (i < 0 || i >= Count()) fuera_de_rango("punto", i);
  return puntos_[static_cast<std::size_t>(i)];
}

void Serie::Delete(int i) {
  // Called only for its range check: erase with an index outside the vector would be undefined
  // behaviour.
  punto(i);
  puntos_.erase(puntos_.begin() + i);
  Repaint();
}

namespace {
// Starts from the first value and replaces it only when another is strictly better: less gives the
// minimum, greater the maximum. All stored points take part, also those that punto_visible
// rejects, so the result can differ from the range of rango_eje.
template <class Campo, class Comparacion>
double extremo(const std::vector<PuntoSerie>& puntos, Campo campo, Comparacion mejor) {
  if (puntos.empty()) return 0;
  double v = campo(puntos.front());
  for (const auto& p : puntos)
    if (mejor(campo(p), v)) v = campo(p);
  return v;
}
double px(const PuntoSerie& p) { return p.X; }
double py(const PuntoSerie& p) { return p.Y; }
}  // namespace

double Serie::MinXValue() const { return extremo(puntos_, px, std::less<double>()); }
double Serie::MaxXValue() const { return extremo(puntos_, px, std::greater<double>()); }
double Serie::MinYValue() const { return extremo(puntos_, py, std::less<double>()); }
double Serie::MaxYValue() const { return extremo(puntos_, py, std::greater<double>()); }

// The series colour is looked up at the time of the call, so a later change of SeriesColor also
// recolours the points left at clDefault.
TColor Serie::color_punto(int i) const {
  const TColor c = punto(i).Color;
  return c == clDefault ? SeriesColor : c;
}

void Serie::Repaint() {
  if (grafico_) grafico_->Repaint();
}

// ------------------------------------------------------------------------------------------------
// Axes and chart

void EjeGrafico::SetMinMax(double minimo, double maximo) {
  Automatic = false;
  Minimum = minimo;
  Maximum = maximo;
}

Chart::Chart() {
  Color = clBtnFace;
  // One empty line each, so that the suite's "first line of the title/foot" always exists.
  Title.Text.Add("");
  Foot.Text.Add("");
  LeftAxis.Title.Angle = 90;
  RightAxis.Title.Angle = 270;
}

Chart::~Chart() = default;

Serie* Chart::Series(int i) const {
  if (i < 0 || i >= SeriesCount()) fuera_de_rango("serie", i);
  return series_[static_cast<std::size_t>(i)].get();
}

Serie* Chart::AddSeries(TipoSerie tipo, std::string_view nombre) {
  // The constructor is private and open to Chart as a friend, but not to make_unique, so the
  // object is made with new and wrapped at once.
  auto s = std::unique_ptr<Serie>(new Serie(this, tipo));
  s->Name = std::string(nombre);
  // The count before the push picks the colour: the first series gets entry 0, clRed, and the
  // sixteenth, with 15 already there, gets 15 % 15 = 0, clRed again.
  s->SeriesColor = kPaleta[series_.size() % kPaleta.size()];
  series_.push_back(std::move(s));
  Repaint();
  return series_.back().get();
}

void Chart::RemoveAllSeries() {
  series_.clear();
  Repaint();
}

int Chart::IndexOf(const Serie* serie) const {
  for (std::size_t i = 0; i < series_.size(); ++i)
    if (series_[i].get() == serie) return static_cast<int>(i);
  return -1;
}

bool Chart::punto_visible(const Serie& s, const PuntoSerie& p) const {
  if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return false;
  const EjeGrafico& x = s.HorizAxis == EjeHorizontal::aTopAxis ? TopAxis : BottomAxis;
  const EjeGrafico& y = s.VertAxis == EjeVertical::aRightAxis ? RightAxis : LeftAxis;
  // Only the two axes this series is drawn against are asked. A coordinate of exactly 0 fails on a
  // logarithmic axis, as a negative one does.
  return !(x.Logarithmic && !(p.X > 0)) && !(y.Logarithmic && !(p.Y > 0));
}

bool Chart::con_datos(const Serie& s) const {
  for (const auto& p : s.puntos())
    if (punto_visible(s, p)) return true;
  return false;
}

bool Chart::en_leyenda(const Serie& s) const {
  return s.Active && s.ShowInLegend && con_datos(s);
}

// The axis must be one of the chart's own four members: it is told apart by its address, and a
// copy would be taken for the top axis. When the answer is false the output arguments stay
// untouched.
bool Chart::rango_eje(const EjeGrafico& eje, double& minimo, double& maximo) const {
  if (!eje.Automatic) {
    minimo = eje.Minimum;
    maximo = eje.Maximum;
    return true;
  }
  const bool vertical = &eje == &LeftAxis || &eje == &RightAxis;
  bool hay = false;
  // The reversed infinities let the first visible value set both ends. For X values 0, 2 and 50 on
  // a logarithmic axis, 0 is skipped and the range is 2 to 50.
  double lo = std::numeric_limits<double>::infinity();
  double hi = -std::numeric_limits<double>::infinity();
  for (const auto& s : series_) {
    if (!s->Active) continue;
    const bool suya = vertical ? ((&eje == &LeftAxis) == (s->VertAxis == EjeVertical::aLeftAxis))
                               : ((&eje == &BottomAxis) ==
                                  (s->HorizAxis == EjeHorizontal::aBottomAxis));
    if (!suya) continue;
    for (const auto& p : s->puntos()) {
      // Only what is drawn counts: a point the chart leaves out does not stretch the axis.
      if (!punto_visible(*s, p)) continue;
      const double v = vertical ? p.Y : p.X;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
      hay = true;
    }
  }
  if (!hay) return false;
  minimo = lo;
  maximo = hi;
  return true;
}

namespace {
// Throws when the flag is false: the callers pass the exporter's success answer directly.
void falla_si(bool ok, const std::string& texto) {
  if (!ok) throw ErrorImagen(texto);
}
}  // namespace

void Chart::CopyToClipboardMetafile(bool mejorado) {
  falla_si(exportador_graficos().copia_al_portapapeles(
               *this, mejorado ? FormatoImagen::EMF : FormatoImagen::WMF),
           "No se pudo copiar el gráfico al portapapeles");
}

void Chart::CopyToClipboardBitmap() {
  falla_si(exportador_graficos().copia_al_portapapeles(*this, FormatoImagen::BMP),
           "No se pudo copiar el gráfico al portapapeles");
}

void Chart::SaveToMetafile(const std::string& archivo) { exporta(archivo, FormatoImagen::WMF); }
void Chart::SaveToMetafileEnh(const std::string& archivo) { exporta(archivo, FormatoImagen::EMF); }
void Chart::SaveToBitmapFile(const std::string& archivo) { exporta(archivo, FormatoImagen::BMP); }

// The format argument alone decides what is written; the extension of the file is not looked at.
// The exporter gets the path converted by ruta_host, while the messages show it as the caller gave
// it.
void Chart::exporta(const std::string& archivo, FormatoImagen formato) {
  if (formato == FormatoImagen::Ninguno)
    throw ErrorImagen("Formato de imagen no válido para " + archivo);
  falla_si(exportador_graficos().guarda(*this, ruta_host(archivo), formato),
           "No se pudo guardar el gráfico en " + archivo);
}

void Chart::Print() {
  falla_si(exportador_graficos().imprime(*this, PrintProportional),
           "No se pudo imprimir el gráfico");
}

// ------------------------------------------------------------------------------------------------
// Recording exporter

bool ExportadorGraficos::guarda(const Chart& grafico, const std::filesystem::path& archivo,
                                FormatoImagen formato) {
  solicitudes.push_back(
      Solicitud{Solicitud::Clase::Archivo, grafico.Name, archivo, formato, false});
  return resultado;
}

bool ExportadorGraficos::copia_al_portapapeles(const Chart& grafico, FormatoImagen formato) {
  solicitudes.push_back(Solicitud{Solicitud::Clase::Portapapeles, grafico.Name, {}, formato, false});
  return resultado;
}

bool ExportadorGraficos::imprime(const Chart& grafico, bool proporcional) {
  solicitudes.push_back(Solicitud{Solicitud::Clase::Impresora, grafico.Name, {},
                                  FormatoImagen::Ninguno, proporcional});
  return resultado;
}

namespace {
ExportadorGraficos& propio() {
  static ExportadorGraficos exportador;
  return exportador;
}
// Borrowed, not owned: an installed exporter has to be taken out with nullptr before it is
// destroyed, or the next export would use a dead object.
ExportadorGraficos* instalado = nullptr;
}  // namespace

ExportadorGraficos& exportador_graficos() { return instalado ? *instalado : propio(); }
void instala_exportador_graficos(ExportadorGraficos* exportador) { instalado = exportador; }
// Gives the recording exporter even while another is installed, so its solicitudes can still be
// read.
ExportadorGraficos& exportador_graficos_sin_pantalla() { return propio(); }

}  // namespace ui
