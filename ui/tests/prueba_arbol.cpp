// Tree views: moving nodes (and refusing to move one below itself), deleting the selected or edited
// node, in-place editing with its two handlers, and drops.

#include <gtest/gtest.h>

#include <string>

#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

class Arbol : public PruebaUi {
 protected:
  // Every test starts from the same tree, A with the children A1 and A2, then B, which textos()
  // would give as "A -A1 -A2 B ".
  Arbol() {
    t = f.crea<ui::TreeView>("Arbol", nullptr, 0, 0, 100, 100);
    a = t->Items.AddChild(nullptr, "A");
    a1 = t->Items.AddChild(a, "A1");
    a2 = t->Items.AddChild(a, "A2");
    b = t->Items.AddChild(nullptr, "B");
  }
  std::string textos() const {
    std::string s;
    for (const ui::TreeNode* n : t->Items.todos())
      s += std::string(static_cast<std::size_t>(n->Level()), '-') + n->Text + " ";
    return s;
  }
  ui::Form f;
  ui::TreeView* t;
  ui::TreeNode *a, *a1, *a2, *b;
};

TEST_F(Arbol, MoverNodosConSusHijosSegunElModo) {
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(a1->Parent(), a);
  // naInsert takes the place and the level of the target, so B leaves the root and lands between
  // A1 and A2.
  EXPECT_TRUE(t->Items.MoveTo(b, a2, ui::ModoNodo::naInsert));
  EXPECT_EQ(textos(), "A -A1 -B -A2 ");
  EXPECT_TRUE(t->Items.MoveTo(a2, b, ui::ModoNodo::naAddChildFirst));
  EXPECT_EQ(textos(), "A -A1 -B --A2 ");
  // With a null target the node goes to the root, and its subtree follows: A2 drops from level 2
  // to level 1 along with B.
  EXPECT_TRUE(t->Items.MoveTo(b, nullptr, ui::ModoNodo::naAdd));
  EXPECT_EQ(textos(), "A -A1 B -A2 ");
  EXPECT_TRUE(t->Items.MoveTo(b, a, ui::ModoNodo::naAddChild));
  EXPECT_EQ(textos(), "A -A1 -B --A2 ");
  // Below itself or onto itself: refused, nothing moves.
  const int version = t->Items.version();
  // A2 is under B, which is under A, so the refusal has to look at more ancestors than the direct
  // parent.
  EXPECT_FALSE(t->Items.MoveTo(a, a2, ui::ModoNodo::naInsert));
  EXPECT_FALSE(t->Items.MoveTo(b, b, ui::ModoNodo::naAddChildFirst));
  EXPECT_EQ(t->Items.version(), version);
  EXPECT_EQ(textos(), "A -A1 -B --A2 ");
}

TEST_F(Arbol, BorrarOlvidaElNodoElegidoYElQueSeEdita) {
  t->Selected = a2;
  // The selected node is not the one deleted but a child of it, so the selection has to be dropped
  // for the whole subtree.
  t->Items.Delete(a);
  EXPECT_EQ(t->Selected, nullptr);
  EXPECT_EQ(textos(), "B ");
  t->ReadOnly = false;
  ASSERT_TRUE(t->EditText(b));
  t->Items.Clear();
  EXPECT_FALSE(t->IsEditing());
  t->EndEdit("nada");  // nothing is edited: nothing happens
}

TEST_F(Arbol, EdicionEnSitioConSusManejadores) {
  EXPECT_FALSE(t->EditText(a));  // read-only
  t->ReadOnly = false;
  std::string traza;
  bool permite = false;
  // IsEditing() is already true while this handler runs, hence "(editando)" in the trace; leaving
  // p false makes EditText return false and ends the edit.
  t->OnEditing = [&](ui::TreeNode* n, bool& p) {
    traza += "editing " + n->Text + (t->IsEditing() ? " (editando) " : " ");
    p = permite;
  };
  // The node still has its old text here, and s is what it will receive: "Nuevo" comes out as
  // "Nuevo!".
  t->OnEdited = [&](ui::TreeNode* n, std::string& s) {
    traza += "edited " + n->Text + ">" + s + " ";
    s += "!";
  };
  EXPECT_FALSE(t->EditText(a));
  EXPECT_FALSE(t->IsEditing());
  permite = true;
  ASSERT_TRUE(t->EditText(a));
  EXPECT_EQ(t->editando(), a);
  t->EndEdit("Nuevo");
  EXPECT_EQ(a->Text, "Nuevo!");
  ASSERT_TRUE(t->EditText(b));
  t->EndEdit("Otro", true);  // cancelled: no handler, text kept
  EXPECT_EQ(b->Text, "B");
  EXPECT_EQ(traza, "editing A (editando) editing A (editando) edited A>Nuevo editing B (editando) ");
  // A handler that deletes the node it edits.
  t->OnEdited = [&](ui::TreeNode* n, std::string&) { t->Items.Delete(n); };
  ASSERT_TRUE(t->EditText(b));
  // The node is gone once the handler returns, so EndEdit must not write "x" into it afterwards.
  t->EndEdit("x");
  EXPECT_EQ(textos(), "Nuevo! -A1 -A2 ");
}

TEST_F(Arbol, SoltarPreguntaYSoloSiSeAceptaEntrega) {
  std::string traza;
  EXPECT_FALSE(t->suelta(t, 1, 2));  // no handler: not accepted
  // Acceptance depends on x alone: the drop at 0,5 stops after the question, the one at 3,4 goes
  // on to OnDragDrop.
  t->OnDragOver = [&](ui::Control* o, int x, int y, bool& acepta) {
    traza += "over " + o->Name + " " + std::to_string(x) + "," + std::to_string(y) + " ";
    acepta = x > 0;
  };
  t->OnDragDrop = [&](ui::Control* o, int x, int y) {
    traza += "drop " + o->Name + " " + std::to_string(x) + "," + std::to_string(y) + " ";
  };
  EXPECT_FALSE(t->suelta(t, 0, 5));
  EXPECT_TRUE(t->suelta(t, 3, 4));
  EXPECT_EQ(traza, "over Arbol 0,5 over Arbol 3,4 drop Arbol 3,4 ");
}

}  // namespace
