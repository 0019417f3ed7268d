// Charts on screen show what their command put in them: only the series that hold data are drawn
// and named in the legend, the axes are scaled to that data, and a chart without data shows no
// legend and no numbers on its axes.

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>
#include <QtCharts/QXYSeries>
#include <cmath>
#include <functional>
#include <limits>

#include "desktop/grafico_qt.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "ui/grafico.hpp"

namespace {

// A window with one chart of nine line series, as the result windows are designed.
class FormGraficoDatos : public ui::Form {
 public:
  FormGraficoDatos() {
    Caption = "Gráfico";
    SetBounds(40, 40, 640, 480);
    Chart1 = crea<ui::Chart>("Chart1", nullptr, 8, 8, 600, 420);
    for (int i = 1; i <= 9; ++i) Chart1->AddSeries(ui::TipoSerie::Linea, "Series" + std::to_string(i));
  }
  ui::Chart* Chart1;
};

class Graficos : public prueba::Escritorio {};

TEST_F(Graficos, SoloSeDibujanYNombranLasSeriesConDatosEscaladasASusDatos) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Caso {
    const char* nombre;
    std::function<void(ui::Chart&)> llena;
    QStringList leyenda;  // names of the series drawn, all in the legend
    bool numeros;         // the axes show numbers
    double y_min, y_max;  // data the left axis must show (when it shows numbers)
  };
  const Caso casos[] = {
      {"sin datos", [](ui::Chart&) {}, {}, false, 0, 0},
      {"una serie de catorce puntos entre nueve vacías",
       [](ui::Chart& g) {
         ui::Serie* s = g.Series(2);
         s->Title = "Desplazamiento X";
         for (int k = 0; k < 14; ++k) s->AddXY(10.0 * k, -2 + 0.5 * k);
       },
       {"Desplazamiento X"}, true, -2, 4.5},
      {"línea plana en cero",
       [](ui::Chart& g) {
         for (int k = 0; k <= 10; ++k) g.Series(0)->AddXY(k, 0);
       },
       {"Series1"}, true, 0, 0},
      {"valores que no son números, y una serie vacía en el eje derecho",
       [](ui::Chart& g) {
         g.Series(1)->AddXY(0, 3);
         g.Series(1)->AddXY(1, nan);
         g.Series(1)->AddXY(inf, 5);
         g.Series(1)->AddXY(2, 7);
         g.Series(4)->VertAxis = ui::EjeVertical::aRightAxis;
         g.Series(5)->AddXY(nan, nan);  // nothing to draw: as empty
       },
       {"Series2"}, true, 3, 7},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ui::Application().destruye_todo();
    FormGraficoDatos* ventana = nullptr;
    ui::Application().CreateForm(ventana);
    c.llena(*ventana->Chart1);
    ventana->Show();
    esc().pasa();
    auto* vista = qobject_cast<QChartView*>(escritorio::widget_de(*ventana->Chart1));
    ASSERT_NE(vista, nullptr);
    QChart* q = vista->chart();

    QStringList dibujadas;
    for (QAbstractSeries* s : q->series()) dibujadas << s->name();
    EXPECT_EQ(dibujadas, c.leyenda);
    EXPECT_EQ(q->legend()->isVisible(), !c.leyenda.isEmpty());
    QStringList en_leyenda;
    for (QLegendMarker* m : q->legend()->markers())
      if (m->isVisible()) en_leyenda << m->label();
    EXPECT_EQ(en_leyenda, c.leyenda);

    // One vertical axis: a series without data brings in no axis of its own.
    const QList<QAbstractAxis*> verticales = q->axes(Qt::Vertical);
    ASSERT_EQ(verticales.size(), 1);
    for (QAbstractAxis* e : q->axes()) {
      EXPECT_EQ(e->labelsVisible(), c.numeros);
      EXPECT_EQ(e->isGridLineVisible(), c.numeros);
      if (auto* v = qobject_cast<QValueAxis*>(e)) {
        EXPECT_TRUE(std::isfinite(v->min()) && std::isfinite(v->max()));
      }
    }
    if (!c.numeros) continue;
    auto* y = qobject_cast<QValueAxis*>(verticales.front());
    ASSERT_NE(y, nullptr);
    ASSERT_TRUE(std::isfinite(y->min()) && std::isfinite(y->max()));
    EXPECT_LT(y->min(), y->max());
    EXPECT_LE(y->min(), c.y_min);
    EXPECT_GE(y->max(), c.y_max);
    // Scaled to the data: no more than about twice its span, a flat line in the middle of a
    // range of a few units around it.
    const double dato = c.y_max - c.y_min;
    if (dato > 0) {
      EXPECT_LE(y->max() - y->min(), 2.5 * dato);
    } else {
      EXPECT_LT(y->min(), c.y_min);
      EXPECT_GT(y->max(), c.y_max);
      EXPECT_LE(y->max() - y->min(), 4.0);
    }
  }
}

// A logarithmic axis numbers the powers of ten in its range: one whose data lie within a decade
// (a history of a few weeks in thousands of days) still shows at least two of them, around the
// data; one that already holds two keeps the range of its data.
TEST_F(Graficos, EjeLogaritmicoConDatosMuestraSusNumeros) {
  struct Caso {
    double x0, x1;    // the data on the bottom axis
    double min, max;  // the range it shows
  };
  const Caso casos[] = {
      {0.028, 0.06, 0.01, 0.1}, {28.5, 60, 10, 100},     {0.5, 5, 0.1, 10},
      {1, 10, 1, 10},           {0.03, 0.03, 0.01, 0.1}, {3, 3000, 3, 3000},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.x0) + " - " + std::to_string(c.x1));
    ui::Chart g;
    g.BottomAxis.Logarithmic = true;
    ui::Serie* s = g.AddSeries(ui::TipoSerie::Linea, "Tiempo");
    s->AddXY(c.x0, 1);
    s->AddXY(c.x1, 2);
    QChart q;
    escritorio::construye_grafico(q, g);
    const QList<QAbstractAxis*> horizontales = q.axes(Qt::Horizontal);
    ASSERT_EQ(horizontales.size(), 1);
    auto* x = qobject_cast<QLogValueAxis*>(horizontales.front());
    ASSERT_NE(x, nullptr);
    EXPECT_TRUE(x->labelsVisible());
    EXPECT_NEAR(x->min(), c.min, 1e-9 * c.max);
    EXPECT_NEAR(x->max(), c.max, 1e-9 * c.max);
    // Qt numbers the powers of ten from the first one it finds with natural logarithms: that
    // must be the first one in the range, or the number at the lower end is not shown.
    EXPECT_EQ(std::ceil(std::log(x->min()) / std::log(10.0)), std::ceil(std::log10(c.min) - 1e-9));
  }
}

// A legend beside the plot is as wide as its texts; one whose texts would take more than a fifth
// of the chart goes below the plot: the plot keeps most of the width whatever the series are
// called, on the results window's narrow chart (400 pixels) and on wider ones.
TEST_F(Graficos, LaLeyendaDejaAlDibujoLaMayorParteDelAncho) {
  struct Caso {
    int ancho;
    const char* nombre;
    Qt::Alignment lado;
  };
  const Caso casos[] = {
      {600, "S", Qt::AlignRight},
      {400, "Desplazamiento vertical del nudo ", Qt::AlignBottom},
      {600, "Envolvente de momentos máximos de la sección ", Qt::AlignBottom},
      {1400, "Desplazamiento vertical ", Qt::AlignRight},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nombre) + std::to_string(c.ancho));
    ui::Chart g;
    g.Width = c.ancho;
    g.Height = 420;
    g.Legend.Alignment = ui::Leyenda::Posicion::laRight;
    for (int k = 1; k <= 3; ++k) {
      ui::Serie* s = g.AddSeries(ui::TipoSerie::Linea, c.nombre + std::to_string(k));
      s->AddXY(0, k);
      s->AddXY(10, 2 * k);
    }
    QGraphicsScene escena;
    auto* q = new QChart;
    escritorio::construye_grafico(*q, g);
    escena.addItem(q);
    q->setGeometry(QRectF(0, 0, c.ancho, 420));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_TRUE(q->legend()->isVisible());
    EXPECT_EQ(q->legend()->alignment(), c.lado);
    EXPECT_GE(q->plotArea().width(), 0.7 * c.ancho);
  }
}

}  // namespace
