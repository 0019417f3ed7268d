// Keeping a form and its widgets in step: model changes reach the widgets at the next pass, user
// actions on the widgets reach the model's handlers as requests of their own.

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QWheelEvent>

#include "common/errores.hpp"
#include "desktop/escritorio.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/componentes.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/controles.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"

namespace {

class FormPrueba : public ui::Form {
 public:
  FormPrueba() {
    Caption = "Prueba";
    SetBounds(20, 20, 520, 420);
    MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
    Menu = MainMenu1;
    Archivo1 = MainMenu1->Items.Add("Archivo1", "&Archivo");
    Abrir1 = Archivo1->Add("Abrir1", "&Abrir");
    Archivo1->Add("N1", "-");
    Salir1 = Archivo1->Add("Salir1", "&Salir");
    Ayuda1 = MainMenu1->Items.Add("Ayuda1", "Ay&uda");
    Ayuda1->Add("AcercaDe1", "Acerca de");
    Arriba = crea<ui::Panel>("Arriba", nullptr, 0, 0, 100, 41);
    Arriba->Align = ui::Alineacion::alTop;
    Edit1 = crea<ui::Edit>("Edit1", Arriba, 8, 8, 120, 21);
    Etiqueta1 = crea<ui::Label>("Etiqueta1", Arriba, 140, 10, 80, 13);
    Casilla1 = crea<ui::CheckBox>("Casilla1", Arriba, 240, 8, 100, 17);
    Boton1 = crea<ui::Button>("Boton1", Arriba, 360, 6, 75, 25);
    Boton1->Caption = "Calcular";
    Paginas = crea<ui::PageControl>("Paginas", nullptr, 0, 0, 100, 100);
    Paginas->Align = ui::Alineacion::alClient;
    for (const char* n : {"Hoja1", "Hoja2", "Hoja3"}) {
      auto* h = crea<ui::TabSheet>(n, Paginas, 0, 0, 10, 10);
      h->Caption = n;
      h->SetPageControl(Paginas);
    }
    Rejilla1 = crea<ui::StringGrid>("Rejilla1", Paginas->Pages(0), 4, 4, 300, 150);
    Rejilla1->Editing = true;
  }
  ui::MainMenu* MainMenu1;
  ui::MenuItem *Archivo1, *Abrir1, *Salir1, *Ayuda1;
  ui::Panel* Arriba;
  ui::Edit* Edit1;
  ui::Label* Etiqueta1;
  ui::CheckBox* Casilla1;
  ui::Button* Boton1;
  ui::PageControl* Paginas;
  ui::StringGrid* Rejilla1;
};

template <class W>
W* de(const ui::Control* c) {
  return qobject_cast<W*>(escritorio::widget_de(*c));
}

class Sincronia : public prueba::Escritorio {
 protected:
  void SetUp() override {
    prueba::Escritorio::SetUp();
    ui::Application().Title = "Suite";
    ui::Application().CreateForm(f);
    f->Show();
  }
  FormPrueba* f = nullptr;
};

TEST_F(Sincronia, LosCambiosDelModeloLleganALosWidgetsEnLaPasadaSiguiente) {
  auto* ventana = qobject_cast<QMainWindow*>(escritorio::widget_de(*f));
  ASSERT_NE(ventana, nullptr);
  EXPECT_TRUE(ventana->isVisible());
  // The main form shows the application's title until its caption changes.
  EXPECT_EQ(ventana->windowTitle(), "Suite");

  f->Edit1->Text = "2,5";
  f->Etiqueta1->Caption = "&Canto";
  f->Casilla1->Checked = true;
  f->Rejilla1->SetRowCount(4);
  f->Rejilla1->SetCell(1, 2, "HA-30");
  f->Rejilla1->SetColWidth(1, 90);
  f->Paginas->Pages(1)->TabVisible = false;
  f->Paginas->SetActivePageIndex(2);
  f->Paginas->TabPosition = ui::PageControl::PosicionPestanas::tpLeft;
  f->Abrir1->Enabled = false;
  f->Ayuda1->Visible = false;
  f->Archivo1->Add("Reciente1", "proyecto.cpa");  // an item added at run time
  f->Caption = "Prueba 2";
  esc().pasa();

  EXPECT_EQ(ventana->windowTitle(), "Prueba 2");
  EXPECT_EQ(de<QLineEdit>(f->Edit1)->text(), "2,5");
  EXPECT_EQ(de<QLabel>(f->Etiqueta1)->text(), "Canto");
  EXPECT_TRUE(de<QCheckBox>(f->Casilla1)->isChecked());
  auto* tabla = de<QTableView>(f->Rejilla1);
  ASSERT_NE(tabla, nullptr);
  EXPECT_EQ(tabla->model()->rowCount(), 4);
  EXPECT_EQ(tabla->model()->index(2, 1).data().toString(), "HA-30");
  EXPECT_EQ(tabla->columnWidth(1), 90);
  // The fixed row is shown in the fixed colour.
  EXPECT_EQ(tabla->model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>(),
            QColor(240, 240, 240));
  auto* pestanas = de<QTabWidget>(f->Paginas);
  EXPECT_FALSE(pestanas->isTabVisible(1));
  EXPECT_EQ(pestanas->currentIndex(), 2);
  // Tabs on the left: the sheets lie right of the tab bar.
  EXPECT_EQ(pestanas->tabPosition(), QTabWidget::West);
  EXPECT_GE(f->Paginas->Pages(2)->Left, pestanas->tabBar()->width());

  const QList<QAction*> titulos = ventana->menuWidget()->actions();
  ASSERT_EQ(titulos.size(), 2);
  EXPECT_EQ(titulos[0]->text(), "&Archivo");
  EXPECT_FALSE(titulos[1]->isVisible());
  const QList<QAction*> archivo = titulos[0]->menu()->actions();
  ASSERT_EQ(archivo.size(), 4);
  EXPECT_FALSE(archivo[0]->isEnabled());
  EXPECT_TRUE(archivo[1]->isSeparator());
  EXPECT_EQ(archivo[3]->text(), "proyecto.cpa");

  // Aligned controls take their bounds from the client area.
  EXPECT_EQ(f->Arriba->Top, 0);
  EXPECT_EQ(f->Paginas->Top, 41);
  EXPECT_EQ(f->Paginas->Width, f->Arriba->Width);
  EXPECT_GT(f->Paginas->Height, 100);
}

TEST_F(Sincronia, LasAccionesDelUsuarioLleganALosManejadores) {
  std::string visto;
  int clics = 0, cambios = 0;
  std::pair<int, int> editada{-1, -1};
  f->Edit1->OnChange = [&] { visto = f->Edit1->Text; };
  f->Boton1->OnClick = [&] { ++clics; };
  f->Abrir1->OnClick = [&] { f->Etiqueta1->Caption = "abierto"; };
  f->Paginas->OnChange = [&] { ++cambios; };
  f->Rejilla1->OnSetEditText = [&](int c, int r, const std::string&) { editada = {c, r}; };
  esc().pasa();

  // Typing into the edit.
  QLineEdit* edit = de<QLineEdit>(f->Edit1);
  for (const char* t : {"1", "2"}) {
    QKeyEvent k(QEvent::KeyPress, t[0], Qt::NoModifier, QString::fromLatin1(t));
    QApplication::sendEvent(edit, &k);
  }
  EXPECT_EQ(f->Edit1->Text, "12");
  EXPECT_EQ(visto, "12");

  de<QPushButton>(f->Boton1)->click();
  EXPECT_EQ(clics, 1);

  // A menu command, whose handler changes the model: the label follows at once.
  auto* ventana = qobject_cast<QMainWindow*>(escritorio::widget_de(*f));
  ventana->menuWidget()->actions()[0]->menu()->actions()[0]->trigger();
  EXPECT_EQ(de<QLabel>(f->Etiqueta1)->text(), "abierto");

  // The user's page choice goes through OnChanging: a refusal puts the page back.
  auto* pestanas = de<QTabWidget>(f->Paginas);
  pestanas->setCurrentIndex(2);
  EXPECT_EQ(f->Paginas->ActivePageIndex(), 2);
  EXPECT_EQ(cambios, 1);
  f->Paginas->OnChanging = [](bool& permite) { permite = false; };
  pestanas->setCurrentIndex(0);
  EXPECT_EQ(f->Paginas->ActivePageIndex(), 2);
  EXPECT_EQ(pestanas->currentIndex(), 2);

  // A cell typed into the grid.
  auto* tabla = de<QTableView>(f->Rejilla1);
  tabla->model()->setData(tabla->model()->index(2, 3), "7.5");
  EXPECT_EQ(f->Rejilla1->Cells(3, 2), "7.5");
  EXPECT_EQ(editada, std::make_pair(3, 2));

  // A click on a roll-out's header folds it away with its children; the wheel over a picture
  // reaches its handler, and the picture shows its cursor.
  auto* plegable = f->crea<ui::RollOut>("JvRollOut1", f->Paginas->Pages(2), 320, 4, 150, 120);
  auto* dentro = f->crea<ui::Edit>("Dentro", plegable, 4, 30, 100, 21);
  auto* imagen = f->crea<ui::Image>("Image3", f->Paginas->Pages(2), 320, 130, 60, 60);
  imagen->Cursor = ui::crSizeNS;
  int giro = 0;
  imagen->OnMouseWheel = [&](ui::EstadoTeclas, int d, int, int, bool& atendido) {
    giro = d;
    atendido = true;
  };
  esc().pasa();
  EXPECT_TRUE(de<QLineEdit>(dentro)->isVisible());
  QMouseEvent pulsa(QEvent::MouseButtonPress, QPointF(40, 10), QPointF(40, 10), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(escritorio::widget_de(*plegable)->childAt(40, 10), &pulsa);
  EXPECT_TRUE(plegable->Collapsed());
  EXPECT_EQ(escritorio::widget_de(*plegable)->height(), ui::RollOut::TamanoCabecera);
  EXPECT_FALSE(de<QLineEdit>(dentro)->isVisible());
  QWheelEvent rueda(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(escritorio::widget_de(*imagen), &rueda);
  EXPECT_EQ(giro, 120);
  EXPECT_EQ(escritorio::widget_de(*imagen)->cursor().shape(), Qt::SizeVerCursor);
}

TEST_F(Sincronia, UnManejadorQueFallaTerminaSuPeticionYElProgramaSigue) {
  f->Boton1->OnClick = [] { throw ErrorRango("Índice fuera de rango"); };
  int clics = 0;
  f->Casilla1->OnClick = [&] { ++clics; };
  esc().pasa();
  de<QPushButton>(f->Boton1)->click();
  EXPECT_EQ(ui::servicios_registrados().avisos(),
            std::vector<std::string>{"Índice fuera de rango"});
  de<QCheckBox>(f->Casilla1)->click();
  EXPECT_EQ(clics, 1);
  EXPECT_TRUE(f->Casilla1->Checked);
}

TEST_F(Sincronia, UnFormModalTerminaConElResultadoDeSuBoton) {
  FormPrueba* dialogo = nullptr;
  ui::Application().CreateForm(dialogo);
  dialogo->Boton1->ModalResult = ui::mrOk;
  int resultado = ui::mrNone;
  f->Boton1->OnClick = [&] { resultado = dialogo->ShowModal(); };
  esc().pasa();
  // While the modal loop runs, the user presses the dialog's button.
  QTimer::singleShot(0, [dialogo] {
    auto* b = de<QPushButton>(dialogo->Boton1);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(escritorio::widget_de(*dialogo)->isModal());
    b->click();
  });
  de<QPushButton>(f->Boton1)->click();
  EXPECT_EQ(resultado, ui::mrOk);
  EXPECT_FALSE(dialogo->Visible);
  EXPECT_FALSE(escritorio::widget_de(*dialogo)->isVisible());
}

TEST_F(Sincronia, ElClicDerechoAbreElMenuEmergenteDelControl) {
  auto* emergente = f->crea_componente<ui::PopupMenu>("PopupMenu1");
  emergente->Items.Add("Copiar1", "Copiar");
  std::string copiado;
  emergente->Items.Items(0)->OnClick = [&] { copiado = emergente->PopupComponent->Name; };
  f->Etiqueta1->PopupMenuControl = emergente;
  esc().pasa();
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), "Copiar");
    menu->actions()[0]->trigger();
    menu->close();
  });
  QWidget* w = escritorio::widget_de(*f->Etiqueta1);
  QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(w, &clic);
  EXPECT_EQ(copiado, "Etiqueta1");
}

TEST_F(Sincronia, ElBuclePrincipalTerminaAlCerrarLaVentanaPrincipal) {
  bool preguntado = false;
  f->OnCloseQuery = [&](bool& puede) { preguntado = puede = true; };
  QTimer::singleShot(0, [this] { escritorio::widget_de(*f)->close(); });
  ui::Application().Run();
  EXPECT_TRUE(preguntado);
  EXPECT_TRUE(ui::Application().terminada());
}

TEST_F(Sincronia, LosTemporizadoresLlamanASuManejador) {
  auto* t = f->crea_componente<ui::Timer>("Timer1");
  t->Interval = 5;
  int ticks = 0;
  t->OnTimer = [&] {
    if (++ticks == 3) t->Enabled = false;
  };
  esc().pasa();
  espera(200);
  EXPECT_EQ(ticks, 3);
}

TEST_F(Sincronia, UnControlDestruidoPierdeSuWidget) {
  esc().pasa();
  QPointer<QWidget> w = escritorio::widget_de(*f->Etiqueta1);
  ASSERT_TRUE(w);
  f->destruye(f->Etiqueta1);
  f->Etiqueta1 = nullptr;
  esc().pasa();
  espera(0);
  EXPECT_FALSE(w);
}

// A mouse event of the left button on a widget.
void raton(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButtons botones) {
  const Qt::MouseButton boton = tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(tipo, p, w->mapToGlobal(p), boton, botones, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST_F(Sincronia, ElUsuarioCambiaElAnchoDeLasColumnasYElModeloLoGuarda) {
  // A string grid: the edge of a column is dragged within the fixed row.
  esc().pasa();
  auto* tabla = de<QTableView>(f->Rejilla1);
  ASSERT_NE(tabla, nullptr);
  QWidget* vista = tabla->viewport();
  const int ancho = f->Rejilla1->ColWidths(1);
  const int borde = tabla->columnViewportPosition(1) + tabla->columnWidth(1);
  const int y = tabla->rowViewportPosition(0) + tabla->rowHeight(0) / 2;
  raton(vista, QEvent::MouseButtonPress, {borde, y}, Qt::LeftButton);
  raton(vista, QEvent::MouseMove, {borde + 40, y}, Qt::LeftButton);
  raton(vista, QEvent::MouseButtonRelease, {borde + 40, y}, Qt::NoButton);
  EXPECT_EQ(f->Rejilla1->ColWidths(1), ancho + 40);
  EXPECT_EQ(tabla->columnWidth(1), ancho + 40);
  esc().pasa();
  EXPECT_EQ(tabla->columnWidth(1), ancho + 40);  // the pass keeps it
  // In the cells below the fixed row a drag selects, it does not resize.
  const int y2 = tabla->rowViewportPosition(2) + 2;
  raton(vista, QEvent::MouseButtonPress, {borde + 40, y2}, Qt::LeftButton);
  raton(vista, QEvent::MouseMove, {borde + 80, y2}, Qt::LeftButton);
  raton(vista, QEvent::MouseButtonRelease, {borde + 80, y2}, Qt::NoButton);
  EXPECT_EQ(f->Rejilla1->ColWidths(1), ancho + 40);

  // A value-list editor: its key column is resized by its title; every row shows without
  // scrolling.
  auto* valores = f->crea<ui::ValueListEditor>("Valores1", f->Paginas->Pages(0), 320, 4, 180, 76);
  valores->Strings.Add("Nd [kN] =-1840");
  valores->Strings.Add("Md [kNm] =466");
  valores->Strings.Add("Factor Armaduras =1.00");
  esc().pasa();
  auto* lista = de<QTableView>(valores);
  ASSERT_NE(lista, nullptr);
  lista->horizontalHeader()->resizeSection(0, 120);
  EXPECT_EQ(valores->ColWidths[0], 120);
  esc().pasa();
  EXPECT_EQ(lista->columnWidth(0), 120);
  EXPECT_LE(lista->rowViewportPosition(2) + lista->rowHeight(2), lista->viewport()->height());
  EXPECT_EQ(lista->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// The colour a widget shows behind its text.
QColor fondo(QWidget* w) { return w->palette().color(QPalette::Base); }

// A refused row of a value list is shown marked alone, on its value, and selected; the list's
// other rows keep the list's colour. A field the user types into loses its mark on screen at once,
// before any command reads it again.
TEST_F(Sincronia, SoloLaFilaRechazadaSeMarcaYLaCorreccionQuitaLaMarca) {
  const QColor rosa = escritorio::color_qt(ui::kColorCampoRechazado);
  auto* valores = f->crea<ui::ValueListEditor>("Valores1", f->Paginas->Pages(0), 320, 4, 180, 76);
  for (const char* l : {"L [m]=12", "h [m]=-0.8", "b [m]=0.4"}) valores->Strings.Add(l);
  f->Edit1->Text = "abc";
  esc().pasa();
  auto* lista = de<QTableWidget>(valores);
  ASSERT_NE(lista, nullptr);
  const QColor normal = fondo(lista);

  EXPECT_FALSE(ui::despacha([&] { ui::lee_fila_lista(*valores, 2, ui::Admite::positivo()); }));
  EXPECT_FALSE(ui::despacha([&] { ui::lee_campo(*f->Edit1, "fck", ui::Admite::positivo()); }));
  esc().pasa();
  const auto marcada = [&](int fila, int col) {
    const QBrush b = lista->item(fila, col)->background();
    return b.style() != Qt::NoBrush && b.color() == rosa;
  };
  EXPECT_TRUE(marcada(1, 1));
  EXPECT_FALSE(marcada(1, 0));
  EXPECT_FALSE(marcada(0, 1));
  EXPECT_FALSE(marcada(2, 1));
  EXPECT_EQ(fondo(lista), normal) << "the list as a whole keeps its colour";
  EXPECT_EQ(lista->currentRow(), 1);
  EXPECT_EQ(fondo(de<QLineEdit>(f->Edit1)), rosa);

  // The user corrects the row and the edit: the marks go with the first change.
  lista->item(1, 1)->setText("0.8");
  EXPECT_EQ(valores->Cells(1, 2), "0.8");
  QKeyEvent k(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
  QApplication::sendEvent(de<QLineEdit>(f->Edit1), &k);
  esc().pasa();
  EXPECT_FALSE(marcada(1, 1));
  EXPECT_FALSE(ui::campo_marcado(*valores));
  EXPECT_FALSE(ui::campo_marcado(*f->Edit1));
  EXPECT_NE(fondo(de<QLineEdit>(f->Edit1)), rosa);

  // The user picks another row: the list knows it.
  lista->setCurrentCell(2, 1);
  EXPECT_EQ(valores->Row, 3);
}

// The mean grey of a rectangle of a picture.
double gris_medio(const QImage& img, const QRect& r) {
  double suma = 0;
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x, ++n) suma += qGray(img.pixel(x, y));
  return n > 0 ? suma / n : 0.0;
}

// A data grid a little wider than its box (the handbook's property grids) scrolls the usual way,
// and its bar says so: with the first columns in sight the handle stands at the left, with the
// last ones at the right, and the handle reads as the handle, raised and darker than the track
// beside it (a handle lighter than its track, filling most of the bar, read as the track).
TEST_F(Sincronia, LaBarraHorizontalDeUnaRejillaDeDatosCorreComoSusColumnas) {
  auto* datos = f->crea_componente<ui::DataSet>("Propiedades");
  for (int i = 0; i < 15; ++i)
    datos->FieldDefs.Add("Propiedad " + std::to_string(i + 1), ui::TipoCampo::ftFloat);
  datos->CreateDataSet();
  for (int r = 0; r < 3; ++r) {
    datos->Append();
    for (int i = 0; i < 15; ++i) datos->Fields[i].SetAsFloat(r * 100 + i);
    datos->Post();
  }
  auto* rejilla = f->crea<ui::DBGrid>("DBGridProp1", f->Paginas->Pages(0), 0, 160, 300, 120);
  rejilla->EnlazaConjunto(datos);
  esc().pasa();
  auto* tabla = de<QTableView>(rejilla);
  ASSERT_NE(tabla, nullptr);
  // One column short of room.
  rejilla->Width = tabla->horizontalHeader()->length() + tabla->verticalHeader()->width() -
                   tabla->columnWidth(14) / 2;
  esc().pasa();
  espera(0);
  QScrollBar* barra = tabla->horizontalScrollBar();
  ASSERT_TRUE(barra->isVisible());
  const int ultima = tabla->model()->columnCount() - 1;
  const auto se_ve = [tabla](int c) {
    const int x = tabla->columnViewportPosition(c);
    return x >= 0 && x + tabla->columnWidth(c) <= tabla->viewport()->width();
  };
  const auto parte = [barra](QStyle::SubControl sc) {
    QStyleOptionSlider o;
    o.initFrom(barra);
    o.orientation = Qt::Horizontal;
    o.minimum = barra->minimum();
    o.maximum = barra->maximum();
    o.sliderPosition = o.sliderValue = barra->value();
    o.singleStep = barra->singleStep();
    o.pageStep = barra->pageStep();
    o.subControls = QStyle::SC_All;
    return barra->style()->subControlRect(QStyle::CC_ScrollBar, &o, sc, barra);
  };

  barra->setValue(barra->minimum());
  esc().pasa();
  espera(0);
  EXPECT_TRUE(se_ve(0));
  EXPECT_FALSE(se_ve(ultima));
  const QRect asa = parte(QStyle::SC_ScrollBarSlider), pista = parte(QStyle::SC_ScrollBarAddPage);
  EXPECT_GT(asa.width(), barra->width() / 2) << "the case that misread";
  EXPECT_LT(asa.left(), pista.left());
  const QImage foto = barra->grab().toImage();
  EXPECT_LT(gris_medio(foto, asa), gris_medio(foto, pista))
      << "the handle looks lighter than the track it leaves";

  barra->setValue(barra->maximum());
  esc().pasa();
  espera(0);
  EXPECT_FALSE(se_ve(0));
  EXPECT_TRUE(se_ve(ultima));
  EXPECT_GT(parte(QStyle::SC_ScrollBarSlider).left(), parte(QStyle::SC_ScrollBarSubPage).left());
}

}  // namespace
