// The text editor and the report preview on screen: pictures of both that are not blank, kept as
// test artefacts in the working folder; the editor's widget and model in step both ways (the
// model's attributes shown, the user's typing and undo back in the model); the preview's page
// decoded, and Escape closing the modal window.

#include <QFile>
#include <QImage>
#include <QPrinterInfo>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextEdit>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/ruta.hpp"
#include "desktop/servicios_qt.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "report/ventanas/editor_texto.hpp"
#include "report/ventanas/navegador_memoria.hpp"

namespace {

namespace fs = std::filesystem;

class EditorYVistaPrevia : public prueba::Escritorio {
 protected:
  void TearDown() override {
    report::MainForm = nullptr;
    prueba::Escritorio::TearDown();
  }
  // Saves the widget's picture in the test's folder and reads it back.
  QImage fotografia(QWidget* w, const char* nombre) {
    const QImage foto = w->grab().toImage();
    const fs::path archivo = carpeta / nombre;
    EXPECT_TRUE(foto.save(QString::fromStdString(archivo.string())));
    return QImage(QString::fromStdString(archivo.string()));
  }
};

TEST_F(EditorYVistaPrevia, ElEditorMuestraElTextoConSusAtributosYSeFotografia) {
  {
    std::ofstream f(carpeta / "listado.txt", std::ios::binary);
    f << "LISTADO DE C\xC1LCULO\r\n\r\n  Barra   N (kN)   M (kNm)\r\n      1    125.3     42.7\r\n"
         "      2   -310.0     18.2\r\n";
  }
  ui::Application().Title = "GOLT";
  ui::Application().CreateForm(report::MainForm);
  report::TMainForm* f = report::MainForm;
  ASSERT_NE(f, nullptr);
  f->AbreArchivo(ruta_sistema(carpeta / "listado.txt"));
  // The title in bold, red, centred.
  f->Editor->selecciona(0, 18);
  f->BoldButton->Click();
  f->CambiaCurrText([](ui::Fuente& a) { a.Color = ui::clRed; });
  f->CenterAlign->Click();
  f->Show();
  esc().pasa();
  espera(50);

  auto* edit = qobject_cast<QTextEdit*>(escritorio::widget_de(*f->Editor));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->toPlainText().toStdString(),
            "LISTADO DE CÁLCULO\n\n  Barra   N (kN)   M (kNm)\n      1    125.3     42.7\n"
            "      2   -310.0     18.2");
  const QTextBlock primero = edit->document()->begin();
  EXPECT_EQ(primero.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  const QTextCharFormat titulo = primero.begin().fragment().charFormat();
  EXPECT_TRUE(titulo.font().bold());
  EXPECT_EQ(titulo.foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(edit->lineWrapMode(), QTextEdit::NoWrap);

  QWidget* ventana = escritorio::widget_de(*f);
  ASSERT_NE(ventana, nullptr);
  for (const std::string& t : prueba::textos_recortados(*f)) ADD_FAILURE() << "recortado " << t;
  EXPECT_TRUE(prueba::tiene_dibujo(fotografia(ventana, "editor_texto.png"), 4));
  EXPECT_TRUE(prueba::tiene_dibujo(edit->grab().toImage(), 3));

  // The user types at the end of the fourth line: the model follows, marked modified.
  QTextCursor c = edit->textCursor();
  const QTextBlock cuarta = edit->document()->findBlockByNumber(3);
  c.setPosition(cuarta.position() + static_cast<int>(cuarta.length()) - 1);
  edit->setTextCursor(c);
  edit->insertPlainText(QStringLiteral(" total ñ"));
  esc().pasa();
  EXPECT_EQ(f->Editor->Lines()[3], "      1    125.3     42.7 total ñ");
  EXPECT_TRUE(f->Editor->Modified);
  EXPECT_EQ(f->StatusBar->Panels[1].Text, "Modified");
  EXPECT_EQ(f->Editor->SelStart(), 47 + 25 + 8);
  EXPECT_EQ(f->StatusBar->Panels[0].Text, "Line:   4   Col:  34");
  // The title kept its attributes through the widget; the typed text has the default ones.
  EXPECT_TRUE(f->Editor->Documento().parrafo(0).tramos[0].fuente->Bold);
  EXPECT_EQ(f->Editor->Documento().parrafo(0).tramos[0].fuente->Color, ui::clRed);
  EXPECT_EQ(f->Editor->Documento().parrafo(3).tramos.size(), 1u);
  EXPECT_FALSE(f->Editor->Documento().parrafo(3).tramos[0].fuente.has_value());

  // Undo is the window's: the typing goes back, in the model too.
  f->ActionList2Update();
  EXPECT_TRUE(f->EditUndoItem->Enabled);
  f->EditUndoItem->Click();
  esc().pasa();
  espera(20);
  EXPECT_EQ(f->Editor->Lines()[3], "      1    125.3     42.7");
  EXPECT_EQ(f->Editor->Lines()[0], "LISTADO DE CÁLCULO");
  f->Editor->Modified = false;  // no question when the window goes
}

TEST_F(EditorYVistaPrevia, LaVistaPreviaMuestraLaPiezaYEscapeLaCierra) {
  // A piece as the report writes it (Windows-1252) with a picture beside it.
  fs::create_directories(carpeta / "Memoria con blancos");
  QImage barra(120, 40, QImage::Format_RGB32);
  barra.fill(QColor(30, 90, 200));
  ASSERT_TRUE(
      barra.save(QString::fromStdString((carpeta / "Memoria con blancos" / "barra.png").string())));
  {
    std::ofstream f(carpeta / "Memoria con blancos" / "tabla.HTM", std::ios::binary);
    f << "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
         "charset=windows-1252\"></head><body><h2>C\xE1lculo de secciones</h2>"
         "<table border=1 cellspacing=0><tr><td bgcolor=\"#C0C0C0\">Secci\xF3n</td>"
         "<td bgcolor=\"#C0C0C0\">Md (kNm)</td></tr><tr><td>S-1</td><td>1250.0</td></tr>"
         "<tr><td>S-2</td><td>980.5</td></tr></table><p><img src=\"barra.png\"></p></body></html>";
  }
  std::string ruta = ruta_sistema(carpeta / "Memoria con blancos" / "tabla.HTM");
  for (char& ch : ruta)
    if (ch == '\\') ch = '/';
  while (!ruta.empty() && ruta.front() == '/') ruta.erase(0, 1);
  std::string direccion = "file:///";
  for (char ch : ruta) direccion += ch == ' ' ? std::string("%20") : std::string(1, ch);

  bool visto = false;
  QObject guarda;  // no timer of this test outlives it
  // Should the checks below stop early, the window still closes.
  // The preview is looked for among the forms, not as the active one: a loaded machine may not
  // have activated it yet.
  auto vista = [] () -> report::TQVnavigate* {
    for (ui::Form* f : ui::Application().formularios())
      if (auto* v = dynamic_cast<report::TQVnavigate*>(f); v != nullptr && v->Visible) return v;
    return nullptr;
  };
  // The checks once the preview is on screen: looked for after 300 ms, and again until it is (a
  // loaded machine may take longer to show it; one that never shows ends the preview's call).
  std::function<void()> comprueba = [&] {
    report::TQVnavigate* v = vista();
    if (v == nullptr) {
      QTimer::singleShot(50, &guarda, comprueba);
      return;
    }
    QTimer::singleShot(10000, &guarda, [&] {
      if (report::TQVnavigate* abierta = vista()) abierta->Close();
    });
    visto = true;
    EXPECT_EQ(v->Caption, "Vista de tabla");
    QWidget* ventana = escritorio::widget_de(*v);
    ASSERT_NE(ventana, nullptr);
    EXPECT_TRUE(ventana->isModal());
    EXPECT_TRUE(ventana->isMaximized() || ventana->width() >= 1500);
    auto* navegador = qobject_cast<QTextBrowser*>(escritorio::widget_de(*v->WebBrowser1));
    ASSERT_NE(navegador, nullptr);
    EXPECT_TRUE(navegador->toPlainText().contains(QStringLiteral("Cálculo de secciones")))
        << navegador->toPlainText().toStdString();
    EXPECT_TRUE(navegador->toPlainText().contains(QStringLiteral("Sección")));
    EXPECT_TRUE(prueba::tiene_dibujo(fotografia(ventana, "vista_previa.png"), 4));
    // The picture beside the page was loaded: its blue is on screen.
    const QImage pagina = navegador->viewport()->grab().toImage();
    bool azul = false;
    for (int y = 0; y < pagina.height() && !azul; y += 2)
      for (int x = 0; x < pagina.width() && !azul; x += 2)
        azul = pagina.pixelColor(x, y) == QColor(30, 90, 200);
    EXPECT_TRUE(azul);
    // Escape goes where a key goes: to the widget with the focus, the page's.
    // (A loaded machine may not have given the window the focus yet: then the key goes to the
    // page itself.)
    QWidget* foco = QApplication::focusWidget();
    if (foco != nullptr)
      EXPECT_TRUE(foco == navegador || navegador->isAncestorOf(foco));
    else
      foco = navegador;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(foco, &escape);
  };
  QTimer::singleShot(300, &guarda, comprueba);
  const std::size_t antes = ui::Application().formularios().size();
  EXPECT_TRUE(report::previsualiza_pieza(direccion));
  EXPECT_TRUE(visto);
  EXPECT_EQ(ui::Application().formularios().size(), antes);
}

TEST_F(EditorYVistaPrevia, SinImpresoraTextosYPaginasSeImprimenEnPdf) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "la máquina tiene impresora";
  fija_carpeta_actual(ruta_sistema(carpeta));
  auto es_pdf = [this](const char* nombre) {
    QFile pdf(QString::fromStdString((carpeta / nombre).string()));
    return pdf.open(QIODevice::ReadOnly) && pdf.read(5) == "%PDF-";
  };
  // Lines of a memo, in its font.
  escritorio::ServiciosQt servicios;
  ui::Fuente courier;
  courier.Name = "Courier New";
  courier.Size = 9;
  EXPECT_TRUE(servicios.imprime_texto({"Pila 1   125.3", "Pila 2    98.1"}, courier, "Pilas"));
  EXPECT_TRUE(es_pdf("Pilas.pdf"));

  // The editor's text, with the file name as the job's.
  ui::Application().CreateForm(report::MainForm);
  report::MainForm->Editor->escribe("Texto del editor");
  report::MainForm->Show();
  esc().pasa();
  EXPECT_TRUE(report::MainForm->Editor->Print("listado.txt"));
  EXPECT_TRUE(es_pdf("listado.txt.pdf"));
  report::MainForm->Editor->Modified = false;

  // The page of a preview.
  {
    std::ofstream f(carpeta / "pieza.htm", std::ios::binary);
    f << "<html><body><p>Pieza impresa</p></body></html>";
  }
  report::TQVnavigate v;
  v.inicia();
  v.WebBrowser1->Navigate(ruta_sistema(carpeta / "pieza.htm"));
  v.Show();
  esc().pasa();
  EXPECT_TRUE(v.WebBrowser1->Print());
  EXPECT_TRUE(es_pdf("pagina.pdf"));
  v.Hide();
  reinicia_carpeta_actual();
}

}  // namespace
