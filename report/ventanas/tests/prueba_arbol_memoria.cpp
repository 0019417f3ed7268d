// The report tree frame: kinds of files, adding pieces under their titles, the include switch
// (clicks, space bar), editing with F2, Delete, the drop rules, and the ".Mem" file byte for byte
// against a stored fixture.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "report/ventanas/arbol_memoria.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

using report::TFrArbolMemoria;

class ArbolMemoria : public PruebaUi {
 protected:
  // A node by its shown text (the test fails when missing).
  ui::TreeNode* nodo(const std::string& texto) {
    ui::TreeNode* n = f.BuscaNodo(texto);
    EXPECT_NE(n, nullptr) << texto;
    return n;
  }
  // The tree, one node per line: indent by level, shown text, kind and state.
  std::string vuelca() const {
    std::string s;
    for (const ui::TreeNode* n : f.Nodos())
      s += std::string(static_cast<std::size_t>(2 * n->Level()), ' ') + n->Text + " (" +
           std::to_string(TFrArbolMemoria::Clase(n)) + "," + std::to_string(n->StateIndex) + ")\n";
    return s;
  }
  // The states of the nodes in tree order, as digits.
  std::string estados() const {
    std::string s;
    for (const ui::TreeNode* n : f.Nodos()) s += std::to_string(n->StateIndex);
    return s;
  }
  // A click of the user on a node: on its state icon, or on its label.
  void clic(ui::TreeNode* n, bool en_estado) {
    f.TreeView1->ImpactoEn = [n, en_estado](int, int) {
      ui::TreeView::Impacto i;
      i.nodo = n;
      i.en_estado = en_estado;
      i.en_elemento = !en_estado;
      return i;
    };
    f.TreeView1->elige(n);
  }
  void tecla_arriba(int k) {
    ASSERT_TRUE(f.TreeView1->OnKeyUp);
    f.TreeView1->OnKeyUp(k);
  }
  TFrArbolMemoria f;
};

TEST_F(ArbolMemoria, ClaseDeArchivoPorLosTextosQueContieneElNombre) {
  struct Caso {
    const char* archivo;
    int clase, imagen;
  };
  const Caso casos[] = {
      {"C:\\Obra\\Memoria\\Tabla.HTML", 101, 9}, {"Listado.zir", 8, 10},
      {"datos.txt", 7, 7},                        {"Informe.docx", 101, 9},
      {"Hoja.xls", 101, 9},                       {"Planos.pdf", 101, 9},
      {"Grafico.svg", 100, 8},                    {"Foto.JPG", 100, 8},
      {"Seccion.tiff", 100, 8},                   {"Foto.jpeg", 8, 10},
      {"C:\\Datos.TXT\\tabla.dat", 7, 7},         {"Resumen.rtf.jpg", 101, 9},
  };
  for (const Caso& c : casos) {
    int clase = -1, imagen = -1;
    TFrArbolMemoria::ClaseDeArchivo(c.archivo, clase, imagen);
    EXPECT_EQ(clase, c.clase) << c.archivo;
    EXPECT_EQ(imagen, c.imagen) << c.archivo;
  }
  EXPECT_EQ(TFrArbolMemoria::ClaseDeNivel(2), 2);
  EXPECT_EQ(TFrArbolMemoria::ClaseDeNivel(4), 0);
}

TEST_F(ArbolMemoria, AnadeApartadoCreaLosTitulosUnaVezYLosReutilizaEnTodoElArbol) {
  f.AnadeApartado({"Análisis", "Apoyos", "Tabla"}, "C:\\P\\Memoria\\Geom.html", 0, "");
  f.AnadeApartado({"Análisis", "Apoyos", "Tabla"}, "C:\\P\\Memoria\\Seccion.jpg", 0, "Sección");
  // An empty first level: the level-2 title goes to the root, still of kind 2.
  f.AnadeApartado({"", "Cargas", ""}, "C:\\P\\Memoria\\Cargas.txt", 0, "");
  // "Apoyos" stands under "Análisis" and is reused there, below another level-1 title's path.
  f.AnadeApartado({"Otro", "Apoyos", ""}, "C:\\P\\Memoria\\Apoyos.emf", 0, "");
  // A title that is already a file name takes the piece below that file.
  f.AnadeApartado({"Geom.html", "", ""}, "C:\\P\\Memoria\\Anexo.pdf", 0, "");
  f.AnadeApartado({"Análisis", "", ""}, "C:\\P\\Memoria\\Suelto.zir", 1, "");
  EXPECT_EQ(vuelca(),
            "Análisis (1,3)\n"
            "  Apoyos (2,3)\n"
            "    Tabla (3,3)\n"
            "      Geom.html (101,3)\n"
            "        Anexo.pdf (101,3)\n"
            "      Seccion.jpg (100,3)\n"
            "    Apoyos.emf (100,3)\n"
            "Cargas (2,3)\n"
            "  Cargas.txt (7,3)\n"
            "Otro (1,3)\n"
            "Suelto.zir (8,3)\n");
  const ui::TreeNode* imagen = nodo("Seccion.jpg");
  const report::TInfo* i = TFrArbolMemoria::Info(imagen);
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i->Estilo, 100);
  EXPECT_EQ(i->Ruta, "C:\\P\\Memoria\\Seccion.jpg");
  EXPECT_EQ(i->Descripcion, "Sección");
  EXPECT_EQ(imagen->ImageIndex, 8);
  EXPECT_EQ(TFrArbolMemoria::Ruta(nodo("Tabla")), "Tabla");
  EXPECT_EQ(nodo("Tabla")->ImageIndex, 3);
}

// The include switch: each row acts on one node and gives the states of the whole tree after it,
// in tree order: T1, T2, a.html, b.jpg, c.txt, T2b, d.txt.
TEST_F(ArbolMemoria, ElInterruptorDeInclusionCiclaYPropagaAbajoYArriba) {
  f.AnadeApartado({"T1", "T2", ""}, "a.html", 0, "");
  f.AnadeApartado({"T1", "T2", ""}, "b.jpg", 0, "");
  f.AnadeApartado({"T1", "", ""}, "c.txt", 0, "");
  f.AnadeApartado({"T1", "T2b", ""}, "d.txt", 0, "");
  ASSERT_EQ(estados(), "3333333");
  enum Accion { Estado, Etiqueta, Espacio };
  struct Paso {
    const char* nodo;
    Accion accion;
    const char* estados;
  };
  const Paso pasos[] = {
      {"T2", Estado, "2111333"},     // excludes T2 and all below it; T1 partly
      {"T2", Estado, "2211333"},     // T2 at 2 with children unchanged, kept at 2 (it has some)
      {"T2", Estado, "3333333"},     // includes everything below
      {"a.html", Estado, "2213333"},  // one leaf out: its titles partly included
      {"a.html", Etiqueta, "2213333"},  // a click on the label changes nothing
      {"a.html", Estado, "3333333"},  // a leaf never stays at 2
      {"d.txt", Espacio, "2333321"},  // the space bar works as the switch
      {"T1", Estado, "3333333"},     // from partly included to included, all below too
      {"T1", Estado, "1111111"},
      {"T1", Estado, "2111111"},
      {"T1", Estado, "3333333"},
      {"T2b", Estado, "2333311"},
      {"T2b", Estado, "2333321"},
      {"T2b", Estado, "3333333"},
  };
  for (const Paso& p : pasos) {
    ui::TreeNode* n = nodo(p.nodo);
    if (p.accion == Espacio) {
      f.TreeView1->ImpactoEn = nullptr;
      f.TreeView1->elige(n);
      int k = 32;
      f.TreeView1->OnKeyDown(k);
    } else {
      clic(n, p.accion == Estado);
    }
    EXPECT_EQ(estados(), p.estados) << p.nodo << " " << p.accion;
    EXPECT_EQ(n->SelectedIndex, n->ImageIndex);
  }
}

TEST_F(ArbolMemoria, F2EditaLaRutaCompletaYSuprimirBorraElNodoConLoQueCuelga) {
  f.AnadeApartado({"Título", "", ""}, "C:\\P\\Memoria\\Tabla.html", 0, "");
  ui::TreeNode* pieza = nodo("Tabla.html");
  f.TreeView1->elige(pieza);
  tecla_arriba(113);  // F2
  ASSERT_TRUE(f.TreeView1->IsEditing());
  EXPECT_EQ(pieza->Text, "C:\\P\\Memoria\\Tabla.html");
  tecla_arriba(46);  // Delete does nothing while a text is edited
  ASSERT_EQ(f.Nodos().size(), 2u);
  f.TreeView1->EndEdit("C:\\P\\Otra\\Nueva.html");
  EXPECT_EQ(pieza->Text, "Nueva.html");
  EXPECT_EQ(TFrArbolMemoria::Ruta(pieza), "C:\\P\\Otra\\Nueva.html");
  EXPECT_EQ(TFrArbolMemoria::Nombre(pieza), "Nueva.html");

  // A title edited keeps its text as path and name.
  ui::TreeNode* titulo = nodo("Título");
  f.TreeView1->elige(titulo);
  tecla_arriba(113);
  f.TreeView1->EndEdit("Cálculo");
  EXPECT_EQ(TFrArbolMemoria::Ruta(titulo), "Cálculo");
  EXPECT_EQ(titulo->Text, "Cálculo");

  tecla_arriba(46);
  EXPECT_TRUE(f.Nodos().empty());
  EXPECT_EQ(f.TreeView1->Selected, nullptr);
  tecla_arriba(46);  // nothing selected: nothing happens
}

// The drop rules: each row drags one node onto another and gives where the dragged node ends
// (its parent, or "-" for the root, and its place), or that nothing moved.
TEST_F(ArbolMemoria, LasReglasDeSoltarMuevenSegunLasClasesDeAmbos) {
  struct Caso {
    const char* arrastrado;
    const char* destino;
    const char* resultado;  // "parent/index", or "" when nothing moves
  };
  const Caso casos[] = {
      {"B1", "A1", "-/0"},       {"B2", "A1", "A1/0"},   {"B2", "A2", "A1/0"},
      {"B3", "A2", "A2/0"},      {"B3", "A3", "A2/0"},   {"A3", "B1", ""},
      {"M1", "N1", "-/2"},       {"M2", "N1", "N1/0"},   {"M2", "N2", "N1/0"},
      {"M3", "N2", "N2/0"},      {"M3", "N3", "N2/0"},   {"N3", "M1", ""},
      {"p.jpg", "B1", "B1/0"},   {"p.jpg", "N3", "N3/0"}, {"p.jpg", "q.txt", "M3/0"},
      {"B1", "N1", ""},          {"B2", "p.jpg", ""},    {"N1", "A1", ""},
      {"A2", "A1", "A1/0"},      {"A1", "A1", ""},
      // A piece that holds a title (a reused file name) cannot go below itself.
      {"q.txt", "Hijo", ""},
  };
  for (const Caso& c : casos) {
    TFrArbolMemoria a;
    a.AnadeApartado({"A1", "A2", "A3"}, "p.jpg", 0, "");
    a.AnadeApartado({"B1", "B2", "B3"}, "r.html", 0, "");
    for (const char* t : {"N", "M"}) {
      const std::string s(t);
      a.AnadeApartado({s + "1", s + "2", s + "3"}, s == "M" ? "q.txt" : "s.html", 0, "");
    }
    a.AnadeApartado({"q.txt", "Hijo", ""}, "h.html", 0, "");
    for (ui::TreeNode* n : a.Nodos()) {
      const std::string& t = n->Text;
      if (t == "N1" || t == "M1") TFrArbolMemoria::Info(n)->Clase = 4;
      if (t == "N2" || t == "M2") TFrArbolMemoria::Info(n)->Clase = 5;
      if (t == "N3" || t == "M3") TFrArbolMemoria::Info(n)->Clase = 6;
    }
    ui::TreeNode* arrastrado = a.BuscaNodo(c.arrastrado);
    ui::TreeNode* destino = a.BuscaNodo(c.destino);
    ASSERT_TRUE(arrastrado != nullptr && destino != nullptr) << c.arrastrado;
    a.TreeView1->ImpactoEn = [destino](int, int) {
      ui::TreeView::Impacto i;
      i.nodo = destino;
      i.en_elemento = true;
      return i;
    };
    const ui::TreeNode* padre_antes = arrastrado->Parent();
    const int indice_antes = arrastrado->Index();
    const int version = a.TreeView1->Items.version();
    a.TreeView1->Selected = arrastrado;
    ASSERT_TRUE(a.TreeView1->suelta(a.TreeView1, 10, 10));
    const ui::TreeNode* p = arrastrado->Parent();
    const std::string donde = (p == nullptr ? std::string("-") : p->Text) + "/" +
                              std::to_string(arrastrado->Index());
    if (std::string(c.resultado).empty()) {
      EXPECT_EQ(a.TreeView1->Items.version(), version) << c.arrastrado << " > " << c.destino;
      EXPECT_EQ(arrastrado->Parent(), padre_antes);
      EXPECT_EQ(arrastrado->Index(), indice_antes);
    } else {
      EXPECT_EQ(donde, c.resultado) << c.arrastrado << " > " << c.destino;
    }
  }
}

TEST_F(ArbolMemoria, SoloSeAceptaArrastrarDesdeUnArbolYSoloSeMueveLoPropio) {
  f.AnadeApartado({"A1", "", ""}, "p.jpg", 0, "");
  f.AnadeApartado({"B1", "", ""}, "q.jpg", 0, "");
  ui::TreeNode* b1 = nodo("B1");
  ui::TreeNode* a1 = nodo("A1");
  f.TreeView1->ImpactoEn = [a1](int, int) {
    ui::TreeView::Impacto i;
    i.nodo = a1;
    return i;
  };
  f.TreeView1->Selected = b1;
  ui::Form otra;
  auto* edit = otra.crea<ui::Edit>("Edit1", nullptr, 0, 0, 10, 10);
  auto* arbol = otra.crea<ui::TreeView>("Arbol", nullptr, 0, 0, 10, 10);
  EXPECT_FALSE(f.TreeView1->suelta(edit, 1, 1));
  // Another tree is welcome, but its drop does not move this tree's selected node.
  EXPECT_TRUE(f.TreeView1->suelta(arbol, 1, 1));
  EXPECT_EQ(b1->Index(), 1);
  // Nothing under the mouse: nothing moves.
  f.TreeView1->ImpactoEn = nullptr;
  EXPECT_TRUE(f.TreeView1->suelta(f.TreeView1, 1, 1));
  EXPECT_EQ(b1->Index(), 1);
}

// The tree written byte for byte under the name chosen: ".Mem" is added to a name typed without
// an extension and not again to one that has it; an existing file, found under any letter case,
// is replaced only after Yes.
TEST_F(ArbolMemoria, ElArchivoMemSeEscribeByteAByteYPreguntaAntesDeReemplazar) {
  f.AnadeApartado({"Cálculo", "Secciones", "Tablas"}, "C:\\Obra\\Memoria\\Geometría.html", 0, "");
  f.AnadeApartado({"Cálculo", "Secciones", "Tablas"}, "C:\\Obra\\Memoria\\Sec.jpg", 0,
                  "Sección tipo");
  f.AnadeApartado({"Cálculo", "", ""}, "C:\\Obra\\Memoria\\Listado.zir", 0, "");
  f.AnadeApartado({"Anejo de cálculo", "Reacciones", ""}, "C:\\Obra\\Memoria\\Reac.txt", 0, "");
  f.AnadeApartado({"", "", ""}, "C:\\Obra\\Memoria\\Planos.pdf", 1, "Planos");
  f.AnadeApartado({"", "", ""}, "C:\\Obra\\Memoria\\Pie.txt", 1, "");
  f.AnadeApartado({"", "", ""}, "C:\\Obra\\Memoria\\Otro.dat", 1, "");
  TFrArbolMemoria::Info(nodo("Anejo de cálculo"))->Clase = 4;
  TFrArbolMemoria::Info(nodo("Reacciones"))->Clase = 5;
  TFrArbolMemoria::Info(nodo("Pie.txt"))->Clase = 15;  // a figure caption
  TFrArbolMemoria::Info(nodo("Otro.dat"))->Clase = 9;  // a kind that writes no line
  clic(nodo("Listado.zir"), true);                     // excluded: "|N"

  std::ifstream esperado(std::filesystem::path(DATOS_PRUEBA) / "arbol" / "Memoria1.Mem",
                         std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(esperado), {});
  ASSERT_FALSE(bytes.empty());
  registro.archivos.push_back(sistema("Memoria1.Mem"));
  f.GuardaMemoria();
  const ui::Pedido& p = registro.ultimo();
  EXPECT_EQ(p.clase, ui::ClasePedido::Guardar);
  EXPECT_EQ(p.archivo.filtro, "Archivos de memoria (*.Mem)|*.Mem");
  EXPECT_FALSE(p.archivo.carpeta_inicial.empty());
  EXPECT_EQ(lee_bytes("Memoria1.Mem"), bytes);
  EXPECT_FALSE(std::filesystem::exists(host("Memoria1.Mem.Mem")));

  // Typed again, with or without the extension, in any case: No (the dialog again, then
  // cancelled) and Cancel keep the file; Yes replaces it.
  escribe_bytes("Memoria1.Mem", "del usuario");
  const struct {
    const char* tecleado;
    int respuesta;
    const char* queda;
  } casos[] = {{"Memoria1", ui::mrNo, "del usuario"},
               {"MEMORIA1.mem", ui::mrCancel, "del usuario"},
               {"memoria1", ui::mrYes, nullptr}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    registro.limpia();
    registro.archivos.push_back(sistema(c.tecleado));
    registro.respuestas.push_back(c.respuesta);
    f.GuardaMemoria();
    const auto preguntas = registro.de_clase(ui::ClasePedido::CajaMensaje);
    ASSERT_EQ(preguntas.size(), 1u);
    EXPECT_EQ(preguntas[0].texto, "«Memoria1.Mem» ya existe. ¿Desea reemplazarlo?");
    EXPECT_EQ(lee_bytes("Memoria1.Mem"), c.queda != nullptr ? std::string(c.queda) : bytes);
  }

  // Cancelling writes nothing; a folder that does not exist ends the request after the message.
  f.GuardaMemoria();
  EXPECT_FALSE(std::filesystem::exists(host(".Mem")));
  EXPECT_THROW(f.EscribeMemoria(sistema("NoHay\\M.Mem")), ErrorPeticion);
  ASSERT_FALSE(registro.avisos().empty());
  EXPECT_NE(registro.avisos().back().find("NoHay"), std::string::npos);
}

}  // namespace
