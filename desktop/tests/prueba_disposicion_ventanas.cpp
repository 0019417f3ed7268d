// The run windows of the composite-bridge and time-dependent programs on screen (offscreen),
// after the program's own start-up: at their default size every control and every status panel
// lies inside the window; maximised, the boxes grow with it and the controls along the right and
// bottom sides follow them, back again when the window is restored. The text boxes open a text
// given whole at its top (the job's data file, results written into a box blanked first) and
// follow a log that grows line by line.

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/composite/numeracion_km.hpp"
#include "bridges/composite/ventanas/preproceso_zevu.hpp"
#include "bridges/composite/ventanas/ventana_zevu.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "desktop/arranque.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/ventanas/vasmo_form1.hpp"

namespace {

namespace fs = std::filesystem;

// The controls of a window whose widgets reach outside their parent's area, or whose status
// panels reach outside their bar: "<name> (<x>,<y> <w>x<h> en <W>x<H>)".
std::vector<std::string> dv_fuera(const ui::Control& raiz) {
  std::vector<std::string> r;
  for (const ui::Control* c : raiz.Controls()) {
    for (const std::string& t : dv_fuera(*c)) r.push_back(t);
    QWidget* w = escritorio::widget_de(*c);
    if (w == nullptr || !w->isVisible() || w->parentWidget() == nullptr) continue;
    const auto anota = [&](const std::string& que, const QRect& g, const QSize& area) {
      r.push_back(que + " (" + std::to_string(g.x()) + "," + std::to_string(g.y()) + " " +
                  std::to_string(g.width()) + "x" + std::to_string(g.height()) + " en " +
                  std::to_string(area.width()) + "x" + std::to_string(area.height()) + ")");
    };
    // Controls placed off the window on purpose (hidden helpers at negative positions) are left
    // out.
    const QRect g = w->geometry();
    const QSize area = w->parentWidget()->size();
    if (g.left() >= 0 && g.top() >= 0 &&
        (g.right() >= area.width() || g.bottom() >= area.height()))
      anota(c->Name, g, area);
    // A status panel, and the text it shows (a longer one ends in "…").
    if (auto* barra = qobject_cast<QStatusBar*>(w))
      for (QLabel* l : barra->findChildren<QLabel*>())
        if (l->isVisible() &&
            (l->geometry().right() >= barra->width() ||
             l->geometry().bottom() >= barra->height() ||
             l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width()))
          anota(c->Name + " panel", l->geometry(), barra->size());
  }
  return r;
}

QRect dv_geometria(const ui::Control& c) {
  QWidget* w = escritorio::widget_de(c);
  return w != nullptr ? w->geometry() : QRect();
}

class DisposicionVentanas : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
    fs::current_path(fs::temp_directory_path());
    reinicia_carpeta_actual();
    reinicia_opciones_sobrecarga_zevu();
    reinicia_numeracion_km();
    for (std::string* g : {&ArchivoVmr, &CarpetaVmr, &NombreVmr, &TituloObra}) g->clear();
  }
  ui::Form* dv_arranca(const std::vector<std::string>& argumentos) {
    const app::PeticionPrograma p = app::interpreta_argumentos(argumentos);
    EXPECT_TRUE(p.error.empty()) << p.error;
    ui::Form* f = escritorio::arranca(p.programa);
    if (f == nullptr) return nullptr;
    f->Show();
    esc().pasa();
    espera(30);
    esc().pasa();
    return f;
  }
  // The window maximised (or restored) as the user does it on its frame.
  void dv_maximiza(ui::Form& f, bool maximizada) {
    QWidget* w = esc().ventana_de(f);
    ASSERT_NE(w, nullptr);
    if (maximizada)
      w->showMaximized();
    else
      w->showNormal();
    espera(50);
    esc().pasa();
  }
  void dv_comprueba(const struct dv_Caso& c);
  static fs::path dv_fuente(const char* carpeta) {
    return fs::path(__FILE__).parent_path().parent_path().parent_path() / carpeta;
  }
};

// One window's case: the program's command line, the boxes that grow both ways, those that grow
// only across, the controls that stay by the right side and those that stay by the bottom.
struct dv_Caso {
  std::vector<std::string> argumentos;
  std::vector<std::string> crecen, ensanchan, derecha, abajo;
};

void DisposicionVentanas::dv_comprueba(const dv_Caso& c) {
  ui::Form* f = dv_arranca(c.argumentos);
  ASSERT_NE(f, nullptr);
  QWidget* ventana = esc().ventana_de(*f);
  ASSERT_NE(ventana, nullptr);
  // A status text longer than the window (a closing line with a long folder) stays in its bar.
  for (const auto& ctl : f->controles_propios())
    if (ctl->tipo() == ui::Tipo::StatusBar)
      static_cast<ui::StatusBar&>(*ctl).muestra_estado(
          "Mensaje: Cálculo ELU+ELS+Contraflechas terminado: archivos en " +
          std::string(12, 'x') + "/una/carpeta/de/proyecto/bastante/larga/para/una/obra/de/"
                                 "puente/mixto/con/muchos/niveles/de/carpetas/");
  esc().pasa();
  EXPECT_EQ(dv_fuera(*f), std::vector<std::string>{});
  EXPECT_EQ(prueba::textos_recortados(*f), std::vector<std::string>{});
  const auto control = [f](const std::string& n) {
    ui::Control* ctl = f->FindControl(n);
    EXPECT_NE(ctl, nullptr) << n;
    return ctl;
  };
  std::vector<QRect> antes;
  std::vector<std::string> todos;
  for (const auto* lista : {&c.crecen, &c.ensanchan, &c.derecha, &c.abajo})
    for (const std::string& n : *lista) todos.push_back(n);
  for (const std::string& n : todos) antes.push_back(dv_geometria(*control(n)));

  dv_maximiza(*f, true);
  ASSERT_GT(ventana->width(), f->Width - 100);
  ASSERT_GT(ventana->width(), 1000);  // the screen is larger than the window
  EXPECT_EQ(dv_fuera(*f), std::vector<std::string>{});
  std::size_t i = 0;
  for (const std::string& n : c.crecen) {
    const QRect g = dv_geometria(*control(n)), a = antes[i++];
    EXPECT_GT(g.width(), a.width() + 200) << n;
    EXPECT_GT(g.height(), a.height() + 200) << n;
    EXPECT_EQ(g.topLeft(), a.topLeft()) << n;
  }
  for (const std::string& n : c.ensanchan) {
    const QRect g = dv_geometria(*control(n)), a = antes[i++];
    EXPECT_GT(g.width(), a.width() + 200) << n;
    EXPECT_EQ(g.height(), a.height()) << n;
  }
  for (const std::string& n : c.derecha) {
    const QRect g = dv_geometria(*control(n)), a = antes[i++];
    EXPECT_GT(g.left(), a.left() + 200) << n;
  }
  for (const std::string& n : c.abajo) {
    const QRect g = dv_geometria(*control(n)), a = antes[i++];
    EXPECT_GT(g.top(), a.top() + 200) << n;
  }
  // The status bar stays at the bottom, across the whole window.
  QWidget* barra = esc().widget_de(*control("StatusBar1"));
  ASSERT_NE(barra, nullptr);
  EXPECT_EQ(barra->width(), barra->parentWidget()->width());
  EXPECT_EQ(barra->geometry().bottom(), barra->parentWidget()->height() - 1);
  espera(30);
  prueba::foto_con_dibujo(*f, carpeta / (c.argumentos[0] + "_maximizada.png"));

  // Restored, every control is back where it was.
  dv_maximiza(*f, false);
  i = 0;
  for (const std::string& n : todos) EXPECT_EQ(dv_geometria(*control(n)), antes[i++]) << n;
  EXPECT_EQ(dv_fuera(*f), std::vector<std::string>{});
  espera(30);
  prueba::foto_con_dibujo(*f, carpeta / (c.argumentos[0] + ".png"));
}

TEST_F(DisposicionVentanas, LaVentanaMixtaCabeYCreceAlMaximizar) {
  const fs::path zevu = carpeta / "zevu";
  fs::copy(dv_fuente("data/ejemplos/zevu"), zevu, fs::copy_options::recursive);
  dv_comprueba({{"zevu", (zevu / "obra.CPA").string()},
                {"DBRichEdit1"},
                {"Label1", "RichEdit1", "StatusBar1", "StatusBar2"},
                {"CheckBox1", "Memo1", "Detener"},
                {"RichEdit1", "StatusBar1", "StatusBar2"}});
}

TEST_F(DisposicionVentanas, LaVentanaDeVasmoCabeYCreceAlMaximizar) {
  const fs::path vasmo = carpeta / "vasmo";
  fs::copy(dv_fuente("data/ejemplos/vasmo"), vasmo, fs::copy_options::recursive);
  dv_comprueba({{"vasmo", (vasmo / "viga.VMR").string()},
                {"Memo1"},
                {"Label1", "Edit1", "RichEdit1", "StatusBar1"},
                {"Button1", "Detener"},
                {"RichEdit1", "StatusBar1"}});
}

// A text given whole opens at its top, also when the box showed nothing before; results written
// into a box blanked first open at their top too, the blank lines appended one at a time
// notwithstanding; a log written line by line follows its last line.
TEST_F(DisposicionVentanas, LasCajasAbrenUnTextoEnteroPorArribaYSiguenUnRegistro) {
  const fs::path zevu = carpeta / "zevu";
  fs::copy(dv_fuente("data/ejemplos/zevu"), zevu, fs::copy_options::recursive);
  auto* v = dynamic_cast<bridges::composite::TQVpZEVU1Form1*>(
      dv_arranca({"zevu", (zevu / "obra.CPA").string()}));
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(v->obra_abierta());
  const auto barra = [](const ui::Control& c) -> QScrollBar* {
    QWidget* w = escritorio::widget_de(c);
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->verticalScrollBar();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->verticalScrollBar();
    return nullptr;
  };
  // The data file, longer than its box.
  QScrollBar* datos = barra(*v->DBRichEdit1);
  ASSERT_NE(datos, nullptr);
  EXPECT_GT(datos->maximum(), 0);
  EXPECT_EQ(datos->value(), 0);
  auto* texto = qobject_cast<QTextEdit*>(escritorio::widget_de(*v->DBRichEdit1));
  EXPECT_EQ(texto->textCursor().position(), 0);

  // Results written into a box blanked first, a pass after every line as the engine's progress
  // lines make them: at their top, in a memo and in a rich edit alike.
  for (ui::Memo* caja : {static_cast<ui::Memo*>(v->Memo1), static_cast<ui::Memo*>(v->RichEdit1)}) {
    SCOPED_TRACE(caja->Name);
    for (int i = 0; i <= 50; ++i) {
      caja->cambia_linea_progreso(i, "");
      esc().pasa();
    }
    for (int i = 2; i <= 4; ++i) {
      caja->cambia_linea_progreso(i, "Resultado " + std::to_string(i));
      esc().pasa();
    }
    QScrollBar* b = barra(*caja);
    ASSERT_NE(b, nullptr);
    EXPECT_GT(b->maximum(), 0);
    EXPECT_EQ(b->value(), 0);
    // A log written afterwards, line by line, follows its last line.
    caja->limpia_progreso();
    esc().pasa();
    for (int i = 1; i <= 80; ++i) {
      caja->anade_linea_progreso("Línea " + std::to_string(i));
      esc().pasa();
    }
    EXPECT_GT(b->maximum(), 0);
    EXPECT_EQ(b->value(), b->maximum());
  }
}

}  // namespace
