// Links of buttons, check boxes, radio buttons and groups, combo and list boxes, progress bars,
// track bars and up-down buttons.

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "desktop/conversion_qt.hpp"
#include "desktop/escritorio.hpp"
#include "desktop/vinculos.hpp"
#include "ui/controles.hpp"

namespace escritorio {

namespace {

QIcon icono_archivo(const std::string& archivo) {
  // A null icon tells VinculoBoton that there is no glyph, so that it can try the icon of the
  // button's kind.
  if (archivo.empty()) return {};
  return QIcon(ruta_qt(archivo));
}

QIcon icono_clase(ui::BitBtn::Clase k) {
  QStyle* s = QApplication::style();
  using K = ui::BitBtn::Clase;
  switch (k) {
    case K::bkOK:
      return s->standardIcon(QStyle::SP_DialogOkButton);
    case K::bkCancel:
      return s->standardIcon(QStyle::SP_DialogCancelButton);
    case K::bkYes:
      return s->standardIcon(QStyle::SP_DialogYesButton);
    case K::bkNo:
      return s->standardIcon(QStyle::SP_DialogNoButton);
    case K::bkHelp:
      return s->standardIcon(QStyle::SP_DialogHelpButton);
    case K::bkClose:
      return s->standardIcon(QStyle::SP_DialogCloseButton);
    case K::bkAbort:
      return s->standardIcon(QStyle::SP_DialogAbortButton);
    case K::bkRetry:
      return s->standardIcon(QStyle::SP_DialogRetryButton);
    case K::bkIgnore:
      return s->standardIcon(QStyle::SP_DialogIgnoreButton);
    default:
      // Kinds without a standard icon give a null one, and the button shows its text only.
      return {};
  }
}

// Buttons: the click is the model's Click (through a request).
class VinculoBoton : public Vinculo {
 public:
  VinculoBoton(ui::Button& c, Escritorio& e) : Vinculo(c, e), b_(c) {}
  void crea() override {
    // The clicked signal covers the mouse and the keyboard alike, so clicks are taken from it and
    // this flag is off.
    clic_por_raton = false;
    QAbstractButton* boton = nullptr;
    if (b_.tipo() == ui::Tipo::SpeedButton) {
      auto* t = new QToolButton;
      t->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
      boton = t;
    } else {
      boton = new QPushButton;
    }
    boton_ = boton;
    widget = boton;
    filtra(widget);
    ui::Button* b = &b_;
    Escritorio* esc_p = &esc;
    QObject::connect(boton, &QAbstractButton::clicked, contexto(), [b, esc_p] {
      esc_p->accion([b] {
        // The new Down state is set before Click, so the button's handler already sees which
        // button of the group is down. Both belong to the same action.
        if (b->tipo() == ui::Tipo::SpeedButton) pulsa_rapido(static_cast<ui::SpeedButton&>(*b));
        b->Click();
      });
    });
  }

 protected:
  void aplica_propio() override {
    if (primera() || b_.Caption != caption_) {
      boton_->setText(qs(b_.Caption));
      caption_ = b_.Caption;
    }
    // Only these two kinds have a Glyph; for a plain button the string stays empty and no icon is
    // loaded.
    std::string glifo;
    if (b_.tipo() == ui::Tipo::SpeedButton) glifo = static_cast<ui::SpeedButton&>(b_).Glyph;
    if (b_.tipo() == ui::Tipo::BitBtn) glifo = static_cast<ui::BitBtn&>(b_).Glyph;
    if (primera() || glifo != glifo_) {
      QIcon i = icono_archivo(glifo);
      // A glyph file takes precedence over the icon of the kind.
      if (i.isNull() && b_.tipo() == ui::Tipo::BitBtn)
        i = icono_clase(static_cast<ui::BitBtn&>(b_).Kind);
      boton_->setIcon(i);
      glifo_ = glifo;
    }
    if (b_.tipo() == ui::Tipo::SpeedButton) {
      auto& s = static_cast<ui::SpeedButton&>(b_);
      auto* t = static_cast<QToolButton*>(boton_);
      // A button of group 0 without AllowAllUp cannot stay down, so it is not checkable.
      const bool marcable = s.GroupIndex > 0 || s.AllowAllUp;
      // This comes before setChecked, which Qt ignores on a button that is not checkable.
      if (t->isCheckable() != marcable) t->setCheckable(marcable);
      // Qt toggles a checkable button by itself when it is clicked. Comparing with the widget's
      // real state, and not with a remembered one, brings it back to Down when the model decided
      // otherwise. setChecked does not raise clicked, so nothing returns to the model.
      if (marcable && t->isChecked() != s.Down) t->setChecked(s.Down);
      if (t->autoRaise() != s.Flat) t->setAutoRaise(s.Flat);
    } else {
      auto* p = static_cast<QPushButton*>(boton_);
      if (p->isDefault() != b_.Default) p->setDefault(b_.Default);
    }
  }

 private:
  // A speed button of a group goes down and raises the others of its group; with AllowAllUp a
  // button that is down goes up.
  static void pulsa_rapido(ui::SpeedButton& s) {
    if (s.GroupIndex <= 0) return;
    // Example in group 1 with A down: a click on B puts B down and raises A. A second click on B
    // raises it only with AllowAllUp; otherwise B stays down.
    if (s.Down) {
      if (s.AllowAllUp) s.Down = false;
      return;
    }
    s.Down = true;
    // Only the direct children of the same parent are searched, so equal group numbers under
    // another parent are independent.
    if (ui::Control* p = s.Parent())
      for (ui::Control* h : p->Controls())
        if (h != &s && h->tipo() == ui::Tipo::SpeedButton) {
          auto& o = static_cast<ui::SpeedButton&>(*h);
          if (o.GroupIndex == s.GroupIndex) o.Down = false;
        }
  }
  ui::Button& b_;
  QAbstractButton* boton_ = nullptr;
  std::string caption_, glifo_;
};

class VinculoCasilla : public Vinculo {
 public:
  VinculoCasilla(ui::CheckBox& c, Escritorio& e) : Vinculo(c, e), c_(c) {}
  void crea() override {
    clic_por_raton = false;
    const bool radio = c_.tipo() == ui::Tipo::RadioButton;
    if (radio) {
      auto* r = new QRadioButton;
      r->setAutoExclusive(false);  // the model decides
      boton_ = r;
    } else {
      boton_ = new QCheckBox;
    }
    widget = boton_;
    filtra(widget);
    ui::CheckBox* c = &c_;
    Escritorio* esc_p = &esc;
    QObject::connect(boton_, &QAbstractButton::clicked, contexto(),
                     [c, radio, esc_p](bool marcada) {
                       esc_p->accion([c, radio, marcada] {
                         if (!radio) {
                           // For a check box, the state that Qt has just given the widget is
                           // passed on to the model.
                           c->marca(marcada);
                           return;
                         }
                         // With automatic exclusion off, Qt has already unchecked the clicked
                         // button on screen. The model stays checked, and the comparison in
                         // aplica_propio checks the widget again.
                         if (c->Checked) return;  // a radio button is not unchecked by clicking it
                         // Checking a radio button unchecks the others of its parent.
                         if (ui::Control* p = c->Parent())
                           for (ui::Control* h : p->Controls())
                             if (h != c && h->tipo() == ui::Tipo::RadioButton)
                               static_cast<ui::CheckBox*>(h)->Checked = false;
                         // Called after the others are cleared, so that code run by marca finds a
                         // single button checked. The others were changed by plain assignment,
                         // without marca.
                         c->marca(true);
                       });
                     });
  }

 protected:
  void aplica_propio() override {
    if (primera() || c_.Caption != caption_) {
      boton_->setText(qs(c_.Caption));
      caption_ = c_.Caption;
    }
    // The widget's own state is compared, since a click changes it before the model has decided.
    if (primera() || boton_->isChecked() != c_.Checked) boton_->setChecked(c_.Checked);
    // Reversing the layout direction moves the box to the right of its caption.
    const Qt::LayoutDirection d =
        c_.Alignment == ui::AlineacionTexto::taLeftJustify ? Qt::RightToLeft : Qt::LeftToRight;
    if (boton_->layoutDirection() != d) boton_->setLayoutDirection(d);
  }

 private:
  ui::CheckBox& c_;
  QAbstractButton* boton_ = nullptr;
  std::string caption_;
};

class VinculoGrupoRadio : public Vinculo {
 public:
  VinculoGrupoRadio(ui::RadioGroup& c, Escritorio& e) : Vinculo(c, e), g_(c) {}
  void crea() override {
    caja_ = new QGroupBox;
    grupo_ = new QButtonGroup(caja_);
    grupo_->setExclusive(true);
    widget = caja_;
    filtra(widget);
    clic_por_raton = false;
    ui::RadioGroup* g = &g_;
    Escritorio* esc_p = &esc;
    QObject::connect(grupo_, &QButtonGroup::idClicked, contexto(), [g, esc_p](int i) {
      esc_p->accion([g, i] {
        // The buttons may be older than the items, so an index past the present list is dropped.
        if (i < g->Items.Count()) g->elige(i);
      });
    });
  }

 protected:
  void aplica_propio() override {
    if (primera() || g_.Caption != caption_) {
      caja_->setTitle(qs(g_.Caption));
      caption_ = g_.Caption;
    }
    // A change of items or of columns rebuilds all the buttons, as both decide the cell each one
    // takes.
    if (primera() || g_.Items.lineas() != items_ || g_.Columns != columnas_) {
      // buttons() returns a list of its own, so removing buttons from the group does not disturb
      // the loop.
      for (QAbstractButton* b : grupo_->buttons()) {
        grupo_->removeButton(b);
        delete b;
      }
      // A widget holds a single layout, and a new one is not installed while the old one is there.
      delete caja_->layout();
      auto* rejilla = new QGridLayout(caja_);
      rejilla->setContentsMargins(8, 4, 4, 4);
      rejilla->setSpacing(0);
      const int n = g_.Items.Count();
      // At least one column, because the next line divides by it.
      const int columnas = std::max(1, g_.Columns);
      // Rounded up, and filled column by column: 5 items in 2 columns give (5 + 1) / 2 = 3 rows,
      // so item 3 goes to row 0 of column 1.
      const int filas = (n + columnas - 1) / columnas;
      for (int i = 0; i < n; ++i) {
        auto* b = new QRadioButton(qs(g_.Items[i]), caja_);
        grupo_->addButton(b, i);
        rejilla->addWidget(b, filas > 0 ? i % filas : 0, filas > 0 ? i / filas : 0);
      }
      items_ = g_.Items.lineas();
      columnas_ = g_.Columns;
      // -2 differs from -1 and from any real index, so the block below always marks the new
      // buttons.
      indice_ = -2;
    }
    if (g_.ItemIndex != indice_) {
      if (QAbstractButton* b = grupo_->button(g_.ItemIndex)) {
        b->setChecked(true);
      } else if (QAbstractButton* marcado = grupo_->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked. The rule is lifted for
        // this one change, so that an index without a button shows none marked.
        grupo_->setExclusive(false);
        marcado->setChecked(false);
        grupo_->setExclusive(true);
      }
      indice_ = g_.ItemIndex;
    }
  }

 private:
  ui::RadioGroup& g_;
  QGroupBox* caja_ = nullptr;
  QButtonGroup* grupo_ = nullptr;
  std::string caption_;
  std::vector<std::string> items_;
  int columnas_ = 1, indice_ = -2;
};

// A combo whose list opening and closing are the model's events.
class ComboQt : public QComboBox {
 public:
  std::function<void()> al_abrir, al_cerrar;
  void showPopup() override {
    // Called before the list is shown, so OnDropDown runs while it is still closed; al_cerrar is
    // called after it is hidden.
    if (al_abrir) al_abrir();
    QComboBox::showPopup();
  }
  void hidePopup() override {
    QComboBox::hidePopup();
    if (al_cerrar) al_cerrar();
  }
};

class VinculoCombo : public Vinculo {
 public:
  VinculoCombo(ui::ComboBox& c, Escritorio& e) : Vinculo(c, e), c_(c) {}
  void crea() override {
    combo_ = new ComboQt;
    // Pressing Enter in an editable combo must not add the text to the widget's list, which is a
    // copy of the model's Items.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    widget = combo_;
    filtra(widget);
    clic_por_raton = false;
    ui::ComboBox* c = &c_;
    Escritorio* esc_p = &esc;
    // activated is raised by the user's choice and not by setCurrentIndex, so this link needs no
    // guard against its own changes.
    QObject::connect(combo_, &QComboBox::activated, contexto(), [this, c, esc_p](int i) {
      // The widget already shows this row. If the model accepts it, the next pass finds the index
      // equal and does not set it again.
      indice_ = i;
      esc_p->accion([c, i] {
        if (i < c->Items.Count()) c->elige(i);
      });
    });
    combo_->al_abrir = [c, esc_p] {
      if (c->OnDropDown) esc_p->accion([c] { c->OnDropDown(); });
    };
    combo_->al_cerrar = [c, esc_p] {
      if (c->OnCloseUp) esc_p->accion([c] { c->OnCloseUp(); });
    };
  }
  ~VinculoCombo() override {
    // combo_ is a plain pointer, so it is used only while widget is still set.
    if (combo_ != nullptr && widget) {
      combo_->al_abrir = nullptr;
      combo_->al_cerrar = nullptr;
    }
  }

 protected:
  void aplica_propio() override {
    const bool editable = c_.Style != ui::ComboBox::Estilo::csDropDownList;
    if (primera() || combo_->isEditable() != editable) {
      combo_->setEditable(editable);
      if (editable) {
        // Making the combo editable creates a new line edit, so the filter and the connection are
        // made again each time. textEdited is raised by typing only, not by setEditText.
        filtra(combo_->lineEdit());
        ui::ComboBox* c = &c_;
        Escritorio* esc_p = &esc;
        QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, contexto(),
                         [this, c, esc_p](const QString& t) {
                           const std::string s = ss(t);
                           // Remembered before the action, so that the pass finds Text equal to it
                           // and does not rewrite the field, which would move the cursor while the
                           // user types.
                           texto_ = s;
                           esc_p->accion([c, s] { c->escribe(s); });
                         });
      }
      // After a change of style neither the row nor the text on screen can be relied on; the
      // forgotten values make the steps below set them again.
      texto_.clear();
      indice_ = -2;
    }
    if (primera() || c_.Items.lineas() != items_) {
      combo_->clear();
      for (const std::string& s : c_.Items) combo_->addItem(qs(s));
      items_ = c_.Items.lineas();
      indice_ = -2;
      texto_ = "\x01";  // the text is set again below
    }
    if (c_.ItemIndex != indice_) {
      // An index past the end of the list shows no selection.
      combo_->setCurrentIndex(c_.ItemIndex < combo_->count() ? c_.ItemIndex : -1);
      indice_ = c_.ItemIndex;
      // setCurrentIndex writes the row's text into the edit field. The remembered text is made
      // invalid so that the model's Text, which may differ from the item, is written after it.
      if (editable) texto_ = "\x01";
    }
    if (editable && c_.Text != texto_) {
      combo_->setEditText(qs(c_.Text));
      texto_ = c_.Text;
    }
    // At least one row, whatever the model asks for.
    if (combo_->maxVisibleItems() != std::max(1, c_.DropDownCount))
      combo_->setMaxVisibleItems(std::max(1, c_.DropDownCount));
  }
  ui::TColor color_defecto() const override { return ui::clWindow; }
  void aplica_color(const QColor&) override {}

 private:
  ui::ComboBox& c_;
  ComboQt* combo_ = nullptr;
  std::vector<std::string> items_;
  int indice_ = -2;
  std::string texto_;
};

class VinculoLista : public Vinculo {
 public:
  VinculoLista(ui::ListBox& c, Escritorio& e) : Vinculo(c, e), l_(c) {}
  void crea() override {
    lista_ = new QListWidget;
    widget = lista_;
    filtra(widget);
    // Mouse events of a list arrive at its viewport, so both widgets are watched.
    filtra(lista_->viewport());
    marcas_ = l_.tipo() == ui::Tipo::CheckListBox;
    ui::ListBox* l = &l_;
    Escritorio* esc_p = &esc;
    QObject::connect(lista_, &QListWidget::currentRowChanged, contexto(),
                     [this, l, esc_p](int fila) {
                       // Qt raises this signal for changes made by the program too; while
                       // aplica_propio works they are not the user's.
                       if (poniendo_) return;
                       indice_ = fila;
                       esc_p->accion([l, fila] {
                         // A row of -1, sent when no row is current, passes this test and clears
                         // ItemIndex.
                         if (fila < l->Items.Count()) l->ItemIndex = fila;
                       });
                     });
    QObject::connect(lista_, &QListWidget::itemSelectionChanged, contexto(), [this, l, esc_p] {
      if (poniendo_ || !l->MultiSelect) return;
      // The whole selection is rebuilt, one entry per row, and remembered before the action so
      // that the pass does not write it back.
      std::vector<bool> sel(static_cast<std::size_t>(lista_->count()), false);
      for (int i = 0; i < lista_->count(); ++i)
        sel[static_cast<std::size_t>(i)] = lista_->item(i)->isSelected();
      seleccion_ = sel;
      esc_p->accion([l, sel] { l->Selected = sel; });
    });
    if (marcas_) {
      QObject::connect(lista_, &QListWidget::itemChanged, contexto(),
                       [this, esc_p](QListWidgetItem* it) {
                         if (poniendo_) return;
                         auto* cl = static_cast<ui::CheckListBox*>(&l_);
                         const int i = lista_->row(it);
                         const bool v = it->checkState() == Qt::Checked;
                         // The mark is remembered first, so that the pass does not set it again;
                         // the test covers a row that is not in the list.
                         if (i >= 0 && static_cast<std::size_t>(i) < marcados_.size())
                           marcados_[static_cast<std::size_t>(i)] = v;
                         esc_p->accion([cl, i, v] {
                           if (i >= 0 && i < cl->Items.Count()) cl->marca(i, v);
                         });
                       });
    }
  }

 protected:
  void aplica_propio() override {
    // Held for the whole method: clearing, moving the current row, selecting and marking all raise
    // signals connected in crea.
    poniendo_ = true;
    if (primera() || l_.Items.lineas() != items_) {
      lista_->clear();
      for (const std::string& s : l_.Items) {
        auto* it = new QListWidgetItem(qs(s), lista_);
        if (marcas_) {
          it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
          // Qt draws the box only for an item that has a check state, so one is given here, to
          // agree with the marks forgotten below.
          it->setCheckState(Qt::Unchecked);
        }
      }
      items_ = l_.Items.lineas();
      indice_ = -2;
      // The new rows are all unmarked and this list says so; the last step then writes only those
      // that differ. With three items and the second checked, only row 1 is set, except in the
      // first pass, which sets all.
      marcados_.assign(items_.size(), false);
      seleccion_.clear();
    }
    if (primera() || l_.MultiSelect != multiple_) {
      lista_->setSelectionMode(l_.MultiSelect ? QAbstractItemView::ExtendedSelection
                                              : QAbstractItemView::SingleSelection);
      multiple_ = l_.MultiSelect;
    }
    // The current row goes before the selection because setCurrentRow can change which rows are
    // selected.
    if (l_.ItemIndex != indice_) {
      lista_->setCurrentRow(l_.ItemIndex < lista_->count() ? l_.ItemIndex : -1);
      indice_ = l_.ItemIndex;
    }
    // Rows beyond the end of Selected are deselected.
    if (l_.MultiSelect && l_.Selected != seleccion_) {
      for (int i = 0; i < lista_->count(); ++i)
        lista_->item(i)->setSelected(static_cast<std::size_t>(i) < l_.Selected.size() &&
                                     l_.Selected[static_cast<std::size_t>(i)]);
      seleccion_ = l_.Selected;
    }
    if (marcas_) {
      auto& cl = static_cast<ui::CheckListBox&>(l_);
      // Bounded by both lists, so neither the widget nor the model is asked for a row it does not
      // have.
      for (int i = 0; i < lista_->count() && i < cl.Items.Count(); ++i) {
        const bool v = cl.Checked(i);
        if (marcados_[static_cast<std::size_t>(i)] != v || primera()) {
          lista_->item(i)->setCheckState(v ? Qt::Checked : Qt::Unchecked);
          marcados_[static_cast<std::size_t>(i)] = v;
        }
      }
    }
    poniendo_ = false;
  }
  ui::TColor color_defecto() const override { return ui::clWindow; }
  void aplica_color(const QColor&) override {}

 private:
  ui::ListBox& l_;
  QListWidget* lista_ = nullptr;
  bool marcas_ = false, poniendo_ = false, multiple_ = false;
  std::vector<std::string> items_;
  std::vector<bool> marcados_, seleccion_;
  int indice_ = -2;
};

class VinculoProgreso : public Vinculo {
 public:
  VinculoProgreso(ui::ProgressBar& c, Escritorio& e) : Vinculo(c, e), p_(c) {}
  void crea() override {
    barra_ = new QProgressBar;
    barra_->setTextVisible(false);
    widget = barra_;
    filtra(widget);
  }

 protected:
  void aplica_propio() override {
    // The range goes before the value, because a progress bar ignores a value outside its range. A
    // Max below Min gives a range of the single value Min.
    if (barra_->minimum() != p_.Min || barra_->maximum() != p_.Max)
      barra_->setRange(p_.Min, std::max(p_.Min, p_.Max));
    // Position is brought into the range for display only: 15 in a range of 0 to 10 shows as 10,
    // and the model keeps 15.
    if (barra_->value() != p_.Position)
      barra_->setValue(std::clamp(p_.Position, p_.Min, std::max(p_.Min, p_.Max)));
  }

 private:
  ui::ProgressBar& p_;
  QProgressBar* barra_ = nullptr;
};

class VinculoDeslizador : public Vinculo {
 public:
  VinculoDeslizador(ui::TrackBar& c, Escritorio& e) : Vinculo(c, e), t_(c) {}
  void crea() override {
    barra_ = new QSlider(Qt::Horizontal);
    barra_->setTickPosition(QSlider::TicksBelow);
    widget = barra_;
    filtra(widget);
    ui::TrackBar* t = &t_;
    Escritorio* esc_p = &esc;
    QObject::connect(barra_, &QSlider::valueChanged, contexto(), [this, t, esc_p](int v) {
      // valueChanged also follows setRange and setValue, so changes made by aplica_propio are
      // filtered out here.
      if (poniendo_) return;
      esc_p->accion([t, v] {
        // Position is stored before OnChange runs, so the handler reads the new value; an equal
        // value raises no event.
        if (t->Position == v) return;
        t->Position = v;
        if (t->OnChange) t->OnChange();
      });
    });
  }

 protected:
  void aplica_propio() override {
    // A narrower range can pull the slider's value in. Without the guard that value would
    // overwrite Position and raise OnChange with no action by the user.
    poniendo_ = true;
    if (barra_->minimum() != t_.Min || barra_->maximum() != t_.Max)
      barra_->setRange(t_.Min, std::max(t_.Min, t_.Max));
    if (barra_->value() != t_.Position) barra_->setValue(t_.Position);
    poniendo_ = false;
  }

 private:
  ui::TrackBar& t_;
  QSlider* barra_ = nullptr;
  bool poniendo_ = false;
};

// Up and down arrows: they move the position within its range and write it into the associated
// edit.
class VinculoUpDown : public Vinculo {
 public:
  VinculoUpDown(ui::UpDown& c, Escritorio& e) : Vinculo(c, e), u_(c) {}
  void crea() override {
    widget = new QWidget;
    auto* caja = new QVBoxLayout(widget);
    caja->setContentsMargins(0, 0, 0, 0);
    caja->setSpacing(0);
    clic_por_raton = false;
    // The up arrow is made first and stands on top; each button keeps its own step, 1 or -1.
    for (int paso : {1, -1}) {
      auto* b = new QToolButton(widget);
      b->setArrowType(paso > 0 ? Qt::UpArrow : Qt::DownArrow);
      // Holding the arrow down repeats the clicked signal, and each repetition is an action of its
      // own.
      b->setAutoRepeat(true);
      b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
      caja->addWidget(b);
      ui::UpDown* u = &u_;
      Escritorio* esc_p = &esc;
      QObject::connect(b, &QToolButton::clicked, contexto(), [u, paso, esc_p] {
        esc_p->accion([u, paso] {
          // With Position 9, Increment 5 and a range of 0 to 10, the up arrow gives 14, held at
          // 10. Another click leaves 10 and ends here, with no text written and no OnClick. The
          // upper limit is never below Min, as std::clamp requires.
          const int p =
              std::clamp(u->Position + paso * u->Increment, u->Min, std::max(u->Min, u->Max));
          if (p == u->Position) return;
          u->Position = p;
          // Only these two kinds are written to, as the cast to Edit is valid for them; with
          // another associate just the position changes. Position is already set when the text is
          // written, and OnClick comes last.
          if (u->Associate != nullptr && (u->Associate->tipo() == ui::Tipo::Edit ||
                                          u->Associate->tipo() == ui::Tipo::LabeledEdit))
            static_cast<ui::Edit*>(u->Associate)->escribe(std::to_string(p));
          if (u->OnClick) u->OnClick();
        });
      });
    }
    filtra(widget);
  }

 private:
  ui::UpDown& u_;
};

}  // namespace

// Related kinds share a link, which asks tipo() again where they differ. Null means that this
// group has no link for the control.
std::unique_ptr<Vinculo> vinculo_eleccion(ui::Control& c, Escritorio& e) {
  switch (c.tipo()) {
    case ui::Tipo::Button:
    case ui::Tipo::SpeedButton:
    case ui::Tipo::BitBtn:
      return std::make_unique<VinculoBoton>(static_cast<ui::Button&>(c), e);
    case ui::Tipo::CheckBox:
    case ui::Tipo::RadioButton:
      return std::make_unique<VinculoCasilla>(static_cast<ui::CheckBox&>(c), e);
    case ui::Tipo::RadioGroup:
      return std::make_unique<VinculoGrupoRadio>(static_cast<ui::RadioGroup&>(c), e);
    case ui::Tipo::ComboBox:
      return std::make_unique<VinculoCombo>(static_cast<ui::ComboBox&>(c), e);
    case ui::Tipo::ListBox:
    case ui::Tipo::CheckListBox:
      return std::make_unique<VinculoLista>(static_cast<ui::ListBox&>(c), e);
    case ui::Tipo::ProgressBar:
      return std::make_unique<VinculoProgreso>(static_cast<ui::ProgressBar&>(c), e);
    case ui::Tipo::TrackBar:
      return std::make_unique<VinculoDeslizador>(static_cast<ui::TrackBar&>(c), e);
    case ui::Tipo::UpDown:
      return std::make_unique<VinculoUpDown>(static_cast<ui::UpDown&>(c), e);
    default:
      return nullptr;
  }
}

}  // namespace escritorio
