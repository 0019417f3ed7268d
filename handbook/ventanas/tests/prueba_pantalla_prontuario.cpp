// The handbook's main window as a user of this host reads it, started on the program folder as
// shipped (data/) in a folder whose name has blanks and accents: after opening a project there,
// no text of the window (captions, status bar, fields, lists, menus and their hints) shows a
// path in the system's "\" form; the captions of the side panel, the loads grid and the steel
// page fit their controls (measured with the headless metrics, wider than the screen font's);
// the steel page names its three ductility values and its two page controls do not overlap.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/inicio.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "ui/controles.hpp"
#include "ui/dbgrid.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"

namespace fs = std::filesystem;

namespace {

using prueba_app::escribe;

// A text the window shows and the control or menu item that shows it.
using TextoVisto = std::pair<std::string, std::string>;

void anota(std::vector<TextoVisto>& r, const std::string& quien, const std::string& texto) {
  if (!texto.empty()) r.emplace_back(quien, texto);
}

// Every text of a control and its children: captions, edit texts, combo and list items, status
// panels, memo lines.
void textos_de(const ui::Control& c, std::vector<TextoVisto>& r) {
  anota(r, c.Name, c.Caption);
  if (const auto* e = dynamic_cast<const ui::Edit*>(&c)) anota(r, c.Name, e->Text);
  if (const auto* e = dynamic_cast<const ui::LabeledEdit*>(&c))
    anota(r, c.Name, e->EditLabel.Caption);
  if (const auto* cb = dynamic_cast<const ui::ComboBox*>(&c)) {
    anota(r, c.Name, cb->Text);
    for (const std::string& i : cb->Items) anota(r, c.Name, i);
  }
  if (const auto* lb = dynamic_cast<const ui::ListBox*>(&c))
    for (const std::string& i : lb->Items) anota(r, c.Name, i);
  if (const auto* sb = dynamic_cast<const ui::StatusBar*>(&c)) {
    anota(r, c.Name, sb->SimpleText);
    for (const ui::StatusPanel& p : sb->Panels) anota(r, c.Name, p.Text);
  }
  if (const auto* m = dynamic_cast<const ui::Memo*>(&c))
    for (const std::string& l : m->Lines) anota(r, c.Name, l);
  for (const ui::Control* h : c.Controls()) textos_de(*h, r);
}

// A menu item's caption, and its hint, which the status bar shows while the item is pointed at.
void textos_de(const ui::MenuItem& m, std::vector<TextoVisto>& r) {
  anota(r, m.Name, m.Caption);
  anota(r, m.Name, m.Hint);
  for (int i = 0; i < m.Count(); ++i) textos_de(*m.Items(i), r);
}

// Whether `texto` fits a box `ancho` × `alto` in `fuente`: one line, or the lines a word wrap
// makes when `ajuste` is set.
bool cabe(const std::string& texto, const ui::Fuente& fuente, int ancho, int alto, bool ajuste) {
  auto mide = [&fuente](const std::string& t) {
    return ui::servicio_imagenes().mide_texto(fuente, t).cx;
  };
  const int linea = std::abs(fuente.Height()) + 2;
  if (!ajuste) return mide(texto) <= ancho && linea <= alto + 2;
  std::istringstream palabras(texto);
  std::string palabra, actual;
  int lineas = 0;
  while (palabras >> palabra) {
    const std::string prueba = actual.empty() ? palabra : actual + " " + palabra;
    if (mide(prueba) <= ancho) {
      actual = prueba;
      continue;
    }
    if (mide(palabra) > ancho) return false;
    if (!actual.empty()) ++lineas;
    actual = palabra;
  }
  if (!actual.empty()) ++lineas;
  return lineas * linea <= alto + 2;
}

bool cabe(const ui::Label& l) { return cabe(l.Caption, l.Font, l.Width, l.Height, l.WordWrap); }

// The shipped program folder copied under a name with blanks and accents, a project beside it in
// such a folder too, named in the history of recent projects; the program started and its main
// window shown.
class PantallaProntuario : public PruebaAppArrancada {
 protected:
  void SetUp() override {
    PruebaAppArrancada::SetUp();
    programa = raiz / "Programas de cálculo" / "Golt Ñ";
    fs::create_directories(programa.parent_path());
    fs::copy(prueba_app::carpeta_datos(), programa, fs::copy_options::recursive);
    CarpetaPrograma = sistema(programa);
    obra = raiz / "Obras de puente" / "Puente Ñandú 1";
    escribe(obra / "Puente Ñandú 1.GOLT",
            "GOLT\r\n\r\n[TITULO]\r\nPuente sobre el río\r\n[IDIOMA]\r\n0\r\n[NORMA]\r\n0 -1\r\n");
    fs::create_directories(obra / "Secciones");
    escribe(ruta_host(CarpetaUsuario) / "PathHistGOLT.tmp",
            sistema(obra / "Puente Ñandú 1.GOLT") + "\r\n");
    app::arranca_programa();
    ASSERT_NE(app::GOLTF1, nullptr);
    app::GOLTF1->Show();
  }

  app::TGOLTF1& v() { return *app::GOLTF1; }

  fs::path programa, obra;
};

TEST_F(PantallaProntuario, TrasAbrirUnProyectoNingunTextoMuestraRutasDelSistema) {
  v().AbreProyecto(sistema(obra / "Puente Ñandú 1.GOLT"));
  ASSERT_EQ(app::ProyectoAbierto, 1);

  std::vector<TextoVisto> textos;
  anota(textos, v().Name, v().Caption);
  textos_de(v(), textos);
  textos_de(v().MainMenu1->Items, textos);

  // The project's file shows in the host's form, in the status bar and in the recent projects.
  const std::string archivo = (obra / "Puente Ñandú 1.GOLT").string();
  EXPECT_EQ(v().StatusBar1->Panels.at(1).Text, "Archivo: " + archivo);
  int vistos = 0;
  for (const auto& [quien, texto] : textos) {
    EXPECT_EQ(texto.find('\\'), std::string::npos) << quien << ": " << texto;
    vistos += texto.find(archivo) != std::string::npos;
  }
  EXPECT_EQ(vistos, 3);  // the status bar, the recent project's item and its hint
}

TEST_F(PantallaProntuario, LosTitulosDelPanelLateralDeLasCargasYDelAceroCabenEnSusControles) {
  v().AbreProyecto(sistema(obra / "Puente Ñandú 1.GOLT"));

  // The side panel names the recommended parameters in Spanish, on two lines if need be.
  EXPECT_EQ(v().CodeStaticText2->Caption, "- Parámetros recomendados");
  for (const ui::Label* l : {v().CodeStaticText1, v().CodeStaticText2}) {
    EXPECT_TRUE(cabe(*l)) << l->Name << ": " << l->Caption;
    EXPECT_LE(l->Top + l->Height, v().GroupBoxNormativa1->Height) << l->Name;
  }

  // Every title of the loads grid shows whole.
  const ui::DBGrid& cargas = *v().DBGridLoads1;
  ASSERT_GT(cargas.Columns.Count(), 4);
  EXPECT_EQ(cargas.Columns[4].titulo(), "P/M o q1/m1 [kN,m]");
  for (int i = 0; i < cargas.Columns.Count(); ++i) {
    const ui::Columna& c = cargas.Columns[i];
    EXPECT_TRUE(cabe(c.titulo(), c.Title.Font, c.Width - 6, 100, false))
        << i << ": " << c.titulo() << " in " << c.Width;
  }

  // The steel page: each ductility value after its name, the picture pages beside the panel.
  v().PropiedadesdelAceroEstructural1->Click();
  const struct {
    const ui::Label* nombre;
    const ui::Label* valor;
    const char* texto;
    const char* cifra;
  } filas[] = {{v().PropAELabel5, v().PropAELabel2, "fu/fy ≥", "1.10"},
               {v().PropAELabel6, v().PropAELabel3, "Alargamiento de rotura ≥", "15%"},
               {v().PropAELabel7, v().PropAELabel4, "εu/εy ≥", "15"}};
  for (const auto& f : filas) {
    ASSERT_NE(f.nombre, nullptr);
    EXPECT_EQ(f.nombre->Caption, f.texto);
    EXPECT_EQ(f.valor->Caption, f.cifra);
    EXPECT_EQ(f.nombre->Parent(), f.valor->Parent());
    EXPECT_EQ(f.nombre->Top, f.valor->Top);
    EXPECT_LE(f.nombre->Left + f.nombre->Width, f.valor->Left);
    EXPECT_TRUE(cabe(*f.nombre)) << f.texto;
    EXPECT_TRUE(cabe(*f.valor)) << f.cifra;
  }
  const ui::Control& panel = *v().PropAEPanel1;
  const ui::Control& imagenes = *v().PropAEPageControl2;
  EXPECT_EQ(panel.Parent(), imagenes.Parent());
  EXPECT_GE(imagenes.Left, panel.Left + panel.Width);
  EXPECT_LE(imagenes.Left + imagenes.Width, v().PropAEDBGrid1->Width);
  EXPECT_LE(v().PropAEImage2->Width, imagenes.Width);
}

}  // namespace
