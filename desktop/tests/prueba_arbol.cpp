// Tree views on screen: the state images in their strip (a click there reaches the model as a
// click on the state icon), in-place editing opened by the model and ended by the user, drops
// handed to the model; and the report tree frame itself: its picture with its icons is not
// blank, a click on a switch excludes a piece, F2 renames it.

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeWidget>
#include <filesystem>

#include "common/lstcondp.hpp"
#include "desktop/escritorio.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "report/ventanas/arbol_memoria.hpp"
#include "ui/componentes.hpp"
#include "ui/controles.hpp"

namespace {

// A form with a tree that looks like the report tree: titles and pieces with their icons, and
// the include switch as state images (the program folder's icons).
class FormArbol : public ui::Form {
 public:
  FormArbol() {
    Caption = "Memoria";
    SetBounds(40, 40, 300, 260);
    Iconos = crea_componente<ui::ImageList>("Iconos");
    Estados = crea_componente<ui::ImageList>("Estados");
    const std::string carpeta = CarpetaPrograma + "\\BitMaps\\Memoria\\";
    for (const char* n : {"Titulo1", "Titulo2", "Titulo3", "Texto", "Imagen", "Documento"})
      Iconos->AddFile(n, carpeta + n + ".png");
    Estados->AddBitmap("", 0, 0, {});
    for (const char* n : {"Excluido", "Parcial", "Incluido"})
      Estados->AddFile(n, carpeta + n + ".png");
    Arbol = crea<ui::TreeView>("Arbol", nullptr, 0, 0, 10, 10);
    Arbol->Align = ui::Alineacion::alClient;
    Arbol->Images = Iconos;
    Arbol->StateImages = Estados;
    Arbol->ReadOnly = false;
    Arbol->DragMode = ui::TreeView::ModoArrastre::dmAutomatic;
    auto anade = [this](ui::TreeNode* padre, const char* texto, int imagen, int estado) {
      ui::TreeNode* n = Arbol->Items.AddChild(padre, texto);
      n->ImageIndex = imagen;
      n->StateIndex = estado;
      n->Expanded = true;
      return n;
    };
    Titulo = anade(nullptr, "Cálculo", 0, 2);
    ui::TreeNode* t2 = anade(Titulo, "Secciones", 1, 2);
    Tabla = anade(t2, "Geometría.html", 5, 3);
    anade(t2, "Sección.jpg", 4, 1);
    Listado = anade(Titulo, "Listado.txt", 3, 3);
  }
  ui::ImageList *Iconos, *Estados;
  ui::TreeView* Arbol;
  ui::TreeNode *Titulo, *Tabla, *Listado;
};

void raton(QWidget* w, QEvent::Type tipo, QPoint p) {
  const Qt::MouseButtons botones = tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent e(tipo, p, w->mapToGlobal(p), Qt::LeftButton, botones, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

class Arbol : public prueba::Escritorio {
 protected:
  void SetUp() override {
    prueba::Escritorio::SetUp();
    ui::Application().CreateForm(f);
    f->Show();
    esc().pasa();
    arbol = qobject_cast<QTreeWidget*>(escritorio::widget_de(*f->Arbol));
    ASSERT_NE(arbol, nullptr);
  }
  QTreeWidgetItem* item(const ui::TreeNode* n) const {
    for (QTreeWidgetItemIterator it(arbol); *it != nullptr; ++it)
      if ((*it)->text(0) == escritorio::qs(n->Text)) return *it;
    return nullptr;
  }
  // The editor open on the tree (closed ones may linger until they are deleted).
  QLineEdit* editor_abierto() const {
    for (QLineEdit* e : arbol->viewport()->findChildren<QLineEdit*>())
      if (e->isVisible()) return e;
    return nullptr;
  }
  FormArbol* f = nullptr;
  QTreeWidget* arbol = nullptr;
};

TEST_F(Arbol, SeVeConSusIconosYUnClicEnElEstadoLlegaAlModelo) {
  std::vector<std::string> clics;
  f->Arbol->OnClick = [&] {
    const ui::TreeView::Impacto i = f->Arbol->GetHitTestInfoAt(f->Arbol->RatonX, f->Arbol->RatonY);
    if (i.nodo == nullptr) return;
    clics.push_back(i.nodo->Text + (i.en_estado ? " estado" : "") + (i.en_elemento ? " elemento" : ""));
    if (i.en_estado) i.nodo->StateIndex = i.nodo->StateIndex == 3 ? 1 : 3;
  };
  espera(30);
  ASSERT_EQ(arbol->topLevelItemCount(), 1);
  QTreeWidgetItem* tabla = item(f->Tabla);
  ASSERT_NE(tabla, nullptr);
  const QRect caja = arbol->visualItemRect(tabla);
  ASSERT_TRUE(caja.isValid());

  const QImage foto = escritorio::widget_de(*f)->grab().toImage();
  const std::filesystem::path archivo = carpeta / "arbol_memoria.png";
  ASSERT_TRUE(foto.save(QString::fromStdString(archivo.string())));
  EXPECT_TRUE(prueba::tiene_dibujo(QImage(QString::fromStdString(archivo.string())), 5));
  // The state strip holds the switch's picture: not the background alone.
  const QImage fila = arbol->viewport()->grab(QRect(caja.left(), caja.top(), 18, caja.height())).toImage();
  EXPECT_TRUE(prueba::tiene_dibujo(fila, 3));

  // A click in the strip: the node is selected and the model hears a click on its state icon.
  QWidget* vista = arbol->viewport();
  const QPoint en_estado(caja.left() + 8, caja.center().y());
  raton(vista, QEvent::MouseButtonPress, en_estado);
  raton(vista, QEvent::MouseButtonRelease, en_estado);
  EXPECT_EQ(f->Arbol->Selected, f->Tabla);
  EXPECT_EQ(f->Tabla->StateIndex, 1);
  // Again on the selected node, then on its label.
  raton(vista, QEvent::MouseButtonPress, en_estado);
  raton(vista, QEvent::MouseButtonRelease, en_estado);
  EXPECT_EQ(f->Tabla->StateIndex, 3);
  const QPoint en_texto(caja.left() + 50, caja.center().y());
  raton(vista, QEvent::MouseButtonPress, en_texto);
  raton(vista, QEvent::MouseButtonRelease, en_texto);
  EXPECT_EQ(clics, (std::vector<std::string>{"Geometría.html estado", "Geometría.html estado",
                                             "Geometría.html elemento"}));
  espera(QApplication::doubleClickInterval() + 100);
  // The slow click on the selected label asks the model to edit it.
  EXPECT_EQ(f->Arbol->editando(), f->Tabla);
}

TEST_F(Arbol, LaEdicionLaAbreElModeloYLaTerminaElUsuario) {
  std::string editado;
  f->Arbol->OnEdited = [&](ui::TreeNode*, std::string& s) {
    editado = s;
    s = "[" + s + "]";
  };
  f->Listado->Text = "C:\\Obra\\Listado.txt";
  ASSERT_TRUE(f->Arbol->EditText(f->Listado));
  esc().pasa();
  QLineEdit* editor = editor_abierto();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "C:\\Obra\\Listado.txt");
  editor->setText("Otro.txt");
  QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(editor, &intro);
  espera(0);
  EXPECT_FALSE(f->Arbol->IsEditing());
  EXPECT_EQ(editado, "Otro.txt");
  EXPECT_EQ(f->Listado->Text, "[Otro.txt]");
  EXPECT_EQ(item(f->Listado)->text(0), "[Otro.txt]");

  // Escape cancels: no handler, the text stays.
  editado.clear();
  ASSERT_TRUE(f->Arbol->EditText(f->Tabla));
  esc().pasa();
  editor = editor_abierto();
  ASSERT_NE(editor, nullptr);
  editor->setText("Nada");
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(editor, &escape);
  espera(0);
  EXPECT_FALSE(f->Arbol->IsEditing());
  EXPECT_TRUE(editado.empty());
  EXPECT_EQ(item(f->Tabla)->text(0), "Geometría.html");

  // The model ends an editing by itself: the editor closes.
  ASSERT_TRUE(f->Arbol->EditText(f->Titulo));
  esc().pasa();
  ASSERT_NE(editor_abierto(), nullptr);
  f->Arbol->EndEdit("Cálculos");
  esc().pasa();
  espera(0);
  EXPECT_EQ(item(f->Titulo)->text(0), "[Cálculos]");
  EXPECT_EQ(editor_abierto(), nullptr);
}

TEST_F(Arbol, LoQueSeSueltaLoDecideElModelo) {
  EXPECT_TRUE(arbol->dragEnabled());
  std::string soltado;
  f->Arbol->OnDragOver = [&](ui::Control*, int, int y, bool& acepta) { acepta = y >= 0; };
  f->Arbol->OnDragDrop = [&](ui::Control*, int x, int y) {
    ui::TreeNode* n = f->Arbol->GetNodeAt(x, y);
    soltado = n != nullptr ? n->Text : "-";
  };
  esc().pasa();
  EXPECT_TRUE(arbol->viewport()->acceptDrops());
  const int cuenta = arbol->topLevelItem(0)->childCount();
  const QRect caja = arbol->visualItemRect(item(f->Listado));
  const QPointF punto(caja.left() + 30, caja.center().y());
  QMimeData datos;
  datos.setText("x");
  QDragEnterEvent entra(punto.toPoint(), Qt::CopyAction | Qt::MoveAction, &datos, Qt::LeftButton,
                        Qt::NoModifier);
  QApplication::sendEvent(arbol->viewport(), &entra);
  EXPECT_TRUE(entra.isAccepted());
  QDropEvent suelta(punto, Qt::CopyAction | Qt::MoveAction, &datos, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(arbol->viewport(), &suelta);
  EXPECT_EQ(suelta.dropAction(), Qt::CopyAction);  // Qt removes nothing from the source
  espera(0);
  EXPECT_EQ(soltado, "Listado.txt");
  EXPECT_EQ(arbol->topLevelItem(0)->childCount(), cuenta);
}

// A window holding the report tree frame, as the handbook's main window does.
class FormMemoria : public ui::Form {
 public:
  FormMemoria() {
    Caption = "Informe";
    SetBounds(60, 60, 320, 280);
    Frame = crea<report::TFrArbolMemoria>("FrameArbolMemoria", nullptr, 0, 0, 320, 280);
    Frame->Align = ui::Alineacion::alClient;
  }
  report::TFrArbolMemoria* Frame;
};

TEST_F(Arbol, ElArbolDeLaMemoriaSeVeYResponde) {
  FormMemoria* m = nullptr;
  ui::Application().CreateForm(m);
  report::TFrArbolMemoria& fr = *m->Frame;
  fr.AnadeApartado({"Cálculo", "Secciones", ""}, "C:\\Obra\\Memoria\\Geometría.html", 0, "");
  fr.AnadeApartado({"Cálculo", "Secciones", ""}, "C:\\Obra\\Memoria\\Sección.jpg", 0, "Sección");
  fr.AnadeApartado({"Cálculo", "", ""}, "C:\\Obra\\Memoria\\Listado.txt", 0, "");
  fr.AnadeApartado({"Anejo", "", ""}, "C:\\Obra\\Memoria\\Planos.pdf", 0, "");
  fr.TreeView1->FullExpand();
  m->Show();
  esc().pasa();
  espera(30);
  auto* t = qobject_cast<QTreeWidget*>(escritorio::widget_de(*fr.TreeView1));
  ASSERT_NE(t, nullptr);
  const QImage foto = escritorio::widget_de(*m)->grab().toImage();
  const std::filesystem::path archivo = carpeta / "frame_memoria.png";
  ASSERT_TRUE(foto.save(QString::fromStdString(archivo.string())));
  EXPECT_TRUE(prueba::tiene_dibujo(QImage(QString::fromStdString(archivo.string())), 5));

  // A click on the switch of a piece excludes it; its titles become partly included.
  ui::TreeNode* pieza = fr.BuscaNodo("Sección.jpg");
  QTreeWidgetItem* it = nullptr;
  for (QTreeWidgetItemIterator i(t); *i != nullptr; ++i)
    if ((*i)->text(0) == "Sección.jpg") it = *i;
  ASSERT_NE(it, nullptr);
  const QRect caja = t->visualItemRect(it);
  const QPoint en_estado(caja.left() + 8, caja.center().y());
  raton(t->viewport(), QEvent::MouseButtonPress, en_estado);
  raton(t->viewport(), QEvent::MouseButtonRelease, en_estado);
  EXPECT_EQ(pieza->StateIndex, report::EstadoExcluido);
  EXPECT_EQ(fr.BuscaNodo("Secciones")->StateIndex, report::EstadoParcial);
  EXPECT_EQ(fr.BuscaNodo("Cálculo")->StateIndex, report::EstadoParcial);

  // F2 edits the full path; Return renames the piece.
  QKeyEvent f2(QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier);
  t->setFocus();
  QApplication::sendEvent(t, &f2);
  esc().pasa();
  QLineEdit* editor = nullptr;
  for (QLineEdit* e : t->viewport()->findChildren<QLineEdit*>())
    if (e->isVisible()) editor = e;
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "C:\\Obra\\Memoria\\Sección.jpg");
  editor->setText("C:\\Obra\\Memoria\\Alzado.jpg");
  QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(editor, &intro);
  espera(0);
  EXPECT_EQ(pieza->Text, "Alzado.jpg");
  EXPECT_EQ(report::TFrArbolMemoria::Ruta(pieza), "C:\\Obra\\Memoria\\Alzado.jpg");
  EXPECT_EQ(it->text(0), "Alzado.jpg");
}

}  // namespace
