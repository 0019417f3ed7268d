#include "desktop/grafico_qt.hpp"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "desktop/conversion_qt.hpp"
#include "desktop/dibujo_qt.hpp"
#include "desktop/servicios_qt.hpp"

namespace escritorio {

namespace {

// The share of the chart's width a legend beside the plot may take, and the room it needs
// besides its longest text (marker, gaps, frame; pixels).
constexpr double kFraccionLeyendaLateral = 0.2;
constexpr int kHolguraLeyenda = 24;

// Lines of a title or foot as one text, without the empty lines around it.
QString texto_titulo(const ui::TituloGrafico& t) {
  QStringList lineas;
  for (const std::string& s : t.Text) lineas << qs(s);
  while (!lineas.isEmpty() && lineas.front().trimmed().isEmpty()) lineas.pop_front();
  while (!lineas.isEmpty() && lineas.back().trimmed().isEmpty()) lineas.pop_back();
  return lineas.join('\n');
}

Qt::PenStyle estilo_linea(ui::EstiloPluma e) {
  switch (e) {
    case ui::EstiloPluma::psDash:
      return Qt::DashLine;
    case ui::EstiloPluma::psDot:
      return Qt::DotLine;
    case ui::EstiloPluma::psDashDot:
      return Qt::DashDotLine;
    case ui::EstiloPluma::psDashDotDot:
      return Qt::DashDotDotLine;
    case ui::EstiloPluma::psClear:
      return Qt::NoPen;
    default:
      return Qt::SolidLine;
  }
}

// How many powers of ten lie in [minimo, maximo] (both above 0).
int potencias_de_diez(double minimo, double maximo) {
  const double desde = std::ceil(std::log10(minimo) - 1e-9);
  const double hasta = std::floor(std::log10(maximo) + 1e-9);
  return hasta < desde ? 0 : static_cast<int>(hasta - desde) + 1;
}

// One axis of Qt Charts for an axis of the layer: its kind, title, range, grid and direction.
// An axis with nothing to show keeps its line and title but shows no numbers and no grid: the
// chart invents no range. A flat set of values (a line at 0 among them) is shown in the middle of
// a range around it.
QAbstractAxis* crea_eje(const ui::Chart& g, const ui::EjeGrafico& e) {
  double minimo = 0, maximo = 1;
  const bool con_rango = g.rango_eje(e, minimo, maximo);
  if (!con_rango || !std::isfinite(minimo) || !std::isfinite(maximo)) {
    minimo = e.Logarithmic ? 1 : 0;
    maximo = e.Logarithmic ? 10 : 1;
  }
  if (e.Logarithmic) {
    if (maximo <= 0) maximo = 10;
    if (minimo <= 0) minimo = maximo / 1000;
  }
  if (minimo > maximo) std::swap(minimo, maximo);
  if (maximo - minimo <= 1e-12 * std::max(std::abs(minimo), std::abs(maximo))) {
    const double centro = (minimo + maximo) / 2;
    if (e.Logarithmic) {
      minimo = centro / 2;
      maximo = centro * 2;
    } else {
      const double d = centro == 0 ? 1 : std::abs(centro) * 0.1;
      minimo = centro - d;
      maximo = centro + d;
    }
  }
  // A logarithmic axis numbers only the powers of ten within its range: one that holds fewer than
  // two of them (a time history of a few weeks, in days or thousands of days) is widened to the
  // decades around its data so that its scale can be read.
  if (e.Logarithmic && con_rango && potencias_de_diez(minimo, maximo) < 2) {
    minimo = std::pow(10.0, std::floor(std::log10(minimo) + 1e-9));
    maximo = std::pow(10.0, std::ceil(std::log10(maximo) - 1e-9));
  }
  // Qt numbers the powers from the ratio of natural logarithms, which puts a lower end exactly at
  // a power of ten (0.01, 0.001) a hair above it: that number would not be shown. The lower end
  // is taken a hair below instead.
  if (e.Logarithmic) minimo *= 1 - 1e-9;
  QAbstractAxis* eje = nullptr;
  if (e.Logarithmic) {
    auto* l = new QLogValueAxis;
    l->setBase(10);
    l->setLabelFormat("%g");
    l->setMinorTickCount(8);
    l->setRange(minimo, maximo);
    eje = l;
  } else {
    auto* v = new QValueAxis;
    v->setLabelFormat("%g");
    v->setRange(minimo, maximo);
    if (e.Increment > 0 && (maximo - minimo) / e.Increment <= 200) {
      v->setTickType(QValueAxis::TicksDynamic);
      v->setTickAnchor(minimo);
      v->setTickInterval(e.Increment);
    } else {
      v->applyNiceNumbers();
    }
    eje = v;
  }
  eje->setTitleText(qs(e.Title.Caption));
  if (!(e.Title.Font == ui::Fuente{})) eje->setTitleFont(fuente_qt(e.Title.Font));
  eje->setLabelsVisible(con_rango);
  eje->setGridLineVisible(con_rango && e.Grid.Visible);
  eje->setMinorGridLineVisible(con_rango && e.Grid.Visible);
  eje->setReverse(e.Inverted);
  eje->setVisible(e.Visible);
  return eje;
}

void mezcla(std::uint64_t& h, const void* datos, std::size_t n) {
  const auto* b = static_cast<const unsigned char*>(datos);
  for (std::size_t i = 0; i < n; ++i) {
    h ^= b[i];
    h *= 1099511628211ull;
  }
}
template <class T>
void mezcla(std::uint64_t& h, const T& v) {
  static_assert(std::is_trivially_copyable_v<T>);
  mezcla(h, &v, sizeof v);
}
void mezcla(std::uint64_t& h, const std::string& s) {
  mezcla(h, s.size());
  mezcla(h, s.data(), s.size());
}
void mezcla(std::uint64_t& h, const ui::Fuente& f) {
  mezcla(h, f.Name);
  mezcla(h, f.Size);
  mezcla(h, f.Color);
  mezcla(h, (f.Bold ? 1 : 0) | (f.Italic ? 2 : 0) | (f.Underline ? 4 : 0) | (f.StrikeOut ? 8 : 0));
  mezcla(h, f.Orientation);
}
void mezcla(std::uint64_t& h, const ui::TituloGrafico& t) {
  for (const std::string& s : t.Text) mezcla(h, s);
  mezcla(h, t.Visible);
  mezcla(h, t.Font);
  mezcla(h, t.Alignment);
}
void mezcla(std::uint64_t& h, const ui::EjeGrafico& e) {
  mezcla(h, e.Visible);
  mezcla(h, e.Title.Caption);
  mezcla(h, e.Title.Font);
  mezcla(h, e.Title.Angle);
  mezcla(h, e.Automatic);
  mezcla(h, e.Minimum);
  mezcla(h, e.Maximum);
  mezcla(h, e.Logarithmic);
  mezcla(h, e.Increment);
  mezcla(h, e.Inverted);
  mezcla(h, e.Grid.Visible);
}

// Renders a chart at a size: a scene holding a chart built for the purpose.
template <class F>
void con_grafico_temporal(const ui::Chart& g, QSize t, F&& usa) {
  QGraphicsScene escena;
  auto* chart = new QChart;
  construye_grafico(*chart, g);
  escena.addItem(chart);
  chart->setGeometry(QRectF(0, 0, t.width(), t.height()));
  escena.setSceneRect(0, 0, t.width(), t.height());
  // The chart lays itself out on a posted request.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QCoreApplication::sendPostedEvents(chart);
  usa(escena);
}

QSize tamano_de(const ui::Chart& g) { return QSize(std::max(g.Width, 16), std::max(g.Height, 16)); }

}  // namespace

void construye_grafico(QChart& q, const ui::Chart& g) {
  q.setAnimationOptions(QChart::NoAnimation);
  q.setTheme(QChart::ChartThemeLight);
  q.setMargins(QMargins(4, 4, 4, 4));
  q.setBackgroundRoundness(0);
  const QColor fondo = color_qt(g.BackColor);
  q.setBackgroundBrush(fondo.isValid() ? QBrush(fondo) : QBrush(Qt::white));
  if (g.Title.Visible) {
    q.setTitle(texto_titulo(g.Title));
    if (!(g.Title.Font == ui::Fuente{})) q.setTitleFont(fuente_qt(g.Title.Font));
  }
  // Legend.
  QLegend* leyenda = q.legend();
  // A legend without entries is not shown.
  bool con_entradas = false;
  for (int i = 0; i < g.SeriesCount(); ++i) con_entradas |= g.en_leyenda(*g.Series(i));
  leyenda->setVisible(g.Legend.Visible && con_entradas);
  switch (g.Legend.Alignment) {
    case ui::Leyenda::Posicion::laLeft:
      leyenda->setAlignment(Qt::AlignLeft);
      break;
    case ui::Leyenda::Posicion::laTop:
      leyenda->setAlignment(Qt::AlignTop);
      break;
    case ui::Leyenda::Posicion::laBottom:
      leyenda->setAlignment(Qt::AlignBottom);
      break;
    case ui::Leyenda::Posicion::laRight:
      leyenda->setAlignment(Qt::AlignRight);
      break;
  }
  leyenda->setFont(fuente_qt(g.Legend.Font));
  leyenda->setBackgroundVisible(g.Legend.Frame.Visible);
  leyenda->setBorderColor(Qt::black);

  // Axes: the bottom and left ones always, the top and right ones when a series with data uses
  // them.
  bool usa_arriba = false, usa_derecha = false;
  for (int i = 0; i < g.SeriesCount(); ++i) {
    const ui::Serie& s = *g.Series(i);
    if (!g.con_datos(s)) continue;
    usa_arriba |= s.HorizAxis == ui::EjeHorizontal::aTopAxis;
    usa_derecha |= s.VertAxis == ui::EjeVertical::aRightAxis;
  }
  QAbstractAxis* abajo = crea_eje(g, g.BottomAxis);
  QAbstractAxis* izquierda = crea_eje(g, g.LeftAxis);
  q.addAxis(abajo, Qt::AlignBottom);
  q.addAxis(izquierda, Qt::AlignLeft);
  QAbstractAxis* arriba = nullptr;
  QAbstractAxis* derecha = nullptr;
  if (usa_arriba) q.addAxis(arriba = crea_eje(g, g.TopAxis), Qt::AlignTop);
  if (usa_derecha) q.addAxis(derecha = crea_eje(g, g.RightAxis), Qt::AlignRight);

  for (int i = 0; i < g.SeriesCount(); ++i) {
    const ui::Serie& s = *g.Series(i);
    // A series without data is not drawn, and so has no entry in the legend.
    if (!g.con_datos(s)) continue;
    QXYSeries* xy = nullptr;
    const QColor color =
        color_qt(s.SeriesColor).isValid() ? color_qt(s.SeriesColor) : QColor(Qt::red);
    // A line series whose line is hidden shows its markers alone, as a point series does.
    const bool solo_marcas =
        s.tipo() == ui::TipoSerie::Puntos || (s.Pointer.Visible && !s.LinePen.Visible);
    if (solo_marcas) {
      const QColor marca = color_qt(s.Pointer.Color).isValid() ? color_qt(s.Pointer.Color) : color;
      auto* p = new QScatterSeries;
      p->setMarkerShape(s.Pointer.Style == ui::Serie::Marcador::Estilo::psCircle
                            ? QScatterSeries::MarkerShapeCircle
                            : QScatterSeries::MarkerShapeRectangle);
      p->setMarkerSize(std::max(2, 2 * s.Pointer.HorizSize));
      p->setColor(marca);
      p->setBorderColor(marca);
      xy = p;
    } else {
      auto* l = new QLineSeries;
      QPen pen(color);
      pen.setWidth(std::max(1, s.LinePen.Width));
      pen.setStyle(s.LinePen.Visible ? estilo_linea(s.LinePen.Style) : Qt::NoPen);
      l->setPen(pen);
      if (s.Pointer.Visible) {
        l->setPointsVisible(true);
        l->setMarkerSize(std::max(2, 2 * s.Pointer.HorizSize));
      }
      xy = l;
    }
    xy->setName(qs(s.Title.empty() ? s.Name : s.Title));
    QList<QPointF> puntos;
    std::vector<int> indices;
    for (int k = 0; k < s.Count(); ++k) {
      const ui::PuntoSerie& p = s.punto(k);
      // Neither a point off the numbers nor one at or below zero on a logarithmic axis is drawn.
      if (!g.punto_visible(s, p)) continue;
      puntos.append(QPointF(p.X, p.Y));
      indices.push_back(k);
    }
    xy->replace(puntos);
    q.addSeries(xy);
    for (std::size_t k = 0; k < indices.size(); ++k) {
      const ui::PuntoSerie& p = s.punto(indices[k]);
      if (p.Color == ui::clDefault) continue;
      const QColor c = color_qt(s.color_punto(indices[k]));
      if (c.isValid())
        xy->setPointConfiguration(static_cast<int>(k), QXYSeries::PointConfiguration::Color, c);
    }
    xy->attachAxis(s.HorizAxis == ui::EjeHorizontal::aTopAxis && arriba != nullptr ? arriba
                                                                                   : abajo);
    xy->attachAxis(s.VertAxis == ui::EjeVertical::aRightAxis && derecha != nullptr ? derecha
                                                                                   : izquierda);
    xy->setVisible(s.Active);
    for (QLegendMarker* m : leyenda->markers(xy)) m->setVisible(s.ShowInLegend && s.Active);
  }

  // A legend beside the plot is as wide as its longest text; one that would take more than a
  // fraction of the chart's width goes below the plot instead (it took a third of a narrow chart),
  // decided again whenever the chart's size changes.
  if (g.Legend.Alignment == ui::Leyenda::Posicion::laLeft ||
      g.Legend.Alignment == ui::Leyenda::Posicion::laRight) {
    const QFontMetrics m(leyenda->font());
    int texto = 0;
    for (int i = 0; i < g.SeriesCount(); ++i) {
      const ui::Serie& s = *g.Series(i);
      if (g.en_leyenda(s))
        texto = std::max(texto, m.horizontalAdvance(qs(s.Title.empty() ? s.Name : s.Title)));
    }
    // The marker, the gaps around it and the legend's frame.
    const int necesario = texto + m.height() + kHolguraLeyenda;
    const Qt::Alignment lado = leyenda->alignment();
    QChart* pq = &q;
    auto coloca = [leyenda, pq, lado, necesario] {
      const Qt::Alignment a =
          necesario > kFraccionLeyendaLateral * pq->size().width() ? Qt::AlignBottom : lado;
      if (leyenda->alignment() != a) leyenda->setAlignment(a);
    };
    QObject::connect(pq, &QGraphicsWidget::geometryChanged, pq, coloca);
    coloca();
  }

  // The foot: a text under the plot, centred.
  if (g.Foot.Visible) {
    const QString pie = texto_titulo(g.Foot);
    if (!pie.isEmpty()) {
      auto* texto = new QGraphicsSimpleTextItem(pie, &q);
      if (!(g.Foot.Font == ui::Fuente{})) texto->setFont(fuente_qt(g.Foot.Font));
      const QRectF caja = texto->boundingRect();
      QMargins m = q.margins();
      m.setBottom(m.bottom() + static_cast<int>(caja.height()) + 2);
      q.setMargins(m);
      QChart* pq = &q;
      auto coloca = [texto, pq] {
        const QRectF c = texto->boundingRect();
        texto->setPos((pq->size().width() - c.width()) / 2, pq->size().height() - c.height() - 4);
      };
      QObject::connect(pq, &QChart::plotAreaChanged, pq, coloca);
      coloca();
    }
  }
}

std::uint64_t huella_grafico(const ui::Chart& g) {
  std::uint64_t h = 1469598103934665603ull;
  mezcla(h, g.Title);
  mezcla(h, g.Foot);
  mezcla(h, g.Legend.Visible);
  mezcla(h, g.Legend.Alignment);
  mezcla(h, g.Legend.Frame.Visible);
  mezcla(h, g.Legend.Font);
  for (const ui::EjeGrafico* e : {&g.LeftAxis, &g.RightAxis, &g.TopAxis, &g.BottomAxis})
    mezcla(h, *e);
  mezcla(h, g.BackColor);
  mezcla(h, g.SeriesCount());
  for (int i = 0; i < g.SeriesCount(); ++i) {
    const ui::Serie& s = *g.Series(i);
    mezcla(h, s.tipo());
    mezcla(h, s.Name);
    mezcla(h, s.Title);
    mezcla(h, s.Active);
    mezcla(h, s.SeriesColor);
    mezcla(h, s.ShowInLegend);
    mezcla(h, s.VertAxis);
    mezcla(h, s.HorizAxis);
    mezcla(h, s.Pointer.Visible);
    mezcla(h, s.Pointer.HorizSize);
    mezcla(h, s.Pointer.VertSize);
    mezcla(h, s.Pointer.Style);
    mezcla(h, s.Pointer.Color);
    mezcla(h, s.LinePen.Visible);
    mezcla(h, s.LinePen.Width);
    mezcla(h, s.LinePen.Style);
    mezcla(h, s.Count());
    for (const ui::PuntoSerie& p : s.puntos()) {
      mezcla(h, p.X);
      mezcla(h, p.Y);
      mezcla(h, p.Color);
      mezcla(h, p.Label);
    }
  }
  return h;
}

QImage imagen_de_grafico(const ui::Chart& g, QSize t) {
  QImage img(t, QImage::Format_RGB32);
  img.fill(Qt::white);
  con_grafico_temporal(g, t, [&](QGraphicsScene& escena) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    escena.render(&p, QRectF(0, 0, t.width(), t.height()), QRectF(0, 0, t.width(), t.height()));
  });
  return img;
}

void pinta_grafico(QPainter& pintor, const ui::Chart& g, const QRectF& destino) {
  const QSize t = tamano_de(g);
  con_grafico_temporal(g, t, [&](QGraphicsScene& escena) {
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    escena.render(&pintor, destino, QRectF(0, 0, t.width(), t.height()), Qt::KeepAspectRatio);
    pintor.restore();
  });
}

bool ExportadorGraficosQt::guarda(const ui::Chart& g, const std::filesystem::path& archivo,
                                  ui::FormatoImagen formato) {
  const QString ruta = QString::fromStdString(archivo.string());
  const QSize t = tamano_de(g);
  if (es_vectorial(formato))
    return guarda_svg(ruta, t, qs(g.Name),
                      [&](QPainter& p) { pinta_grafico(p, g, QRectF(QPointF(0, 0), t)); });
  return guarda_imagen(imagen_de_grafico(g, t), ruta, formato);
}

bool ExportadorGraficosQt::copia_al_portapapeles(const ui::Chart& g, ui::FormatoImagen formato) {
  QClipboard* portapapeles = QApplication::clipboard();
  if (portapapeles == nullptr) return false;
  const QSize t = tamano_de(g);
  auto* datos = new QMimeData;
  datos->setImageData(imagen_de_grafico(g, t));
  if (es_vectorial(formato)) {
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    QSvgGenerator gen;
    gen.setOutputDevice(&b);
    gen.setSize(t);
    gen.setViewBox(QRect(QPoint(0, 0), t));
    QPainter p(&gen);
    pinta_grafico(p, g, QRectF(QPointF(0, 0), t));
    p.end();
    datos->setData("image/svg+xml", b.data());
  }
  portapapeles->setMimeData(datos);
  return true;
}

bool ExportadorGraficosQt::imprime(const ui::Chart& g, bool proporcional) {
  QPrinter& impresora = impresora_qt();
  prepara_impresion(impresora, qs(g.Name.empty() ? std::string("grafico") : g.Name));
  QPainter p;
  if (!p.begin(&impresora)) return false;
  const QRectF pagina = impresora.pageLayout().paintRectPixels(impresora.resolution());
  QRectF destino(QPointF(0, 0), pagina.size());
  if (proporcional) {
    QSizeF t = QSizeF(tamano_de(g));
    t.scale(destino.size(), Qt::KeepAspectRatio);
    destino = QRectF(QPointF(0, 0), t);
  }
  pinta_grafico(p, g, destino);
  return p.end();
}

}  // namespace escritorio
