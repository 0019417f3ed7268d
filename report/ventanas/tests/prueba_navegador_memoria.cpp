// The preview of report pieces: titles by kind, the page each piece makes (HTML read as
// Windows-1252, pictures, a missing file), addresses with "file:///" and "%20", the window's
// title rule, Escape, printing, and the window freed after each preview.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/texto.hpp"
#include "report/ventanas/navegador_memoria.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

using report::TQVnavigate;

// The fixture adds no state of its own; it names the suite and takes over the set-up that PruebaUi
// gives each test.
class NavegadorMemoria : public PruebaUi {};

// The kind comes from the extension without regard to case, so "t1.HTM" and "t2.html" get the same
// title. An empty title marks a piece with no preview, and "plano.png" is one of those although it
// is a picture.
TEST_F(NavegadorMemoria, ElTituloDependeDeLaClaseDePieza) {
  struct Caso {
    const char* archivo;
    const char* titulo;
  };
  for (const Caso& c :
       {Caso{"t1.HTM", "Vista de tabla"}, Caso{"Mem\\t2.html", "Vista de tabla"},
        Caso{"foto.jpg", "Vista de Imagen"}, Caso{"graf.SVG", "Vista de Imagen"},
        Caso{"graf.EMF", "Vista de Gráfico"}, Caso{"texto.txt", ""}, Caso{"plano.png", ""}}) {
    EXPECT_EQ(report::titulo_vista_previa(c.archivo), c.titulo) << c.archivo;
  }
  // The number of forms is compared before and after, so a refused piece must not leave a window
  // behind.
  const std::size_t antes = ui::Application().formularios().size();
  EXPECT_FALSE(report::previsualiza_pieza("texto.txt"));
  EXPECT_EQ(ui::Application().formularios().size(), antes);
}

TEST_F(NavegadorMemoria, LasPaginasDeCadaPieza) {
  // The byte E1 is "á" in Windows-1252 and the page is expected back in UTF-8. The entities must
  // come through untouched.
  escribe_bytes("Mi Memoria/tabla 1.HTM", "<html><body>C\xE1lculo &lt;1&gt;</body></html>");
  // This page declares UTF-8, so its bytes C3 A1 are already "á". Read as Windows-1252 they would
  // turn into two characters.
  escribe_bytes("Mi Memoria/utf8.htm",
                "<html><head><meta charset=\"UTF-8\"></head><body>C\xC3\xA1lculo</body></html>");
  // Four bytes are enough, because the expected page only refers to the picture by name.
  escribe_bytes("Mi Memoria/foto 1.jpg", "\xFF\xD8\xFF\xE0");
  const std::string carpeta = sistema("Mi Memoria");

  const ui::WebBrowser::Pagina tabla = ui::pagina_de_archivo(carpeta + "\\tabla 1.HTM");
  EXPECT_TRUE(tabla.encontrada);
  EXPECT_EQ(tabla.html, "<html><body>Cálculo &lt;1&gt;</body></html>");
  EXPECT_EQ(tabla.carpeta_base, carpeta);
  EXPECT_TRUE(contiene(ui::pagina_de_archivo(carpeta + "\\utf8.htm").html, "<body>Cálculo<"));
  const ui::WebBrowser::Pagina foto = ui::pagina_de_archivo(carpeta + "\\foto 1.jpg");
  // The address is relative to carpeta_base, which is why the folder is checked as well.
  EXPECT_EQ(foto.html, "<html><body><img src=\"foto%201.jpg\"></body></html>");
  EXPECT_EQ(foto.carpeta_base, carpeta);
  // The angle brackets must reach the message as entities, or the name would be read as a tag.
  const ui::WebBrowser::Pagina falta = ui::pagina_de_archivo(carpeta + "\\no <esta>.htm");
  EXPECT_FALSE(falta.encontrada);
  EXPECT_TRUE(
      contiene(falta.html, "No se encontró el archivo " + carpeta + "\\no &lt;esta&gt;.htm"));

  ui::WebBrowser w;
  w.Navigate("about:blank");
  EXPECT_EQ(w.pagina().html, "");
  const int version = w.version();
  w.Navigate(carpeta + "\\tabla 1.HTM");
  EXPECT_GT(w.version(), version);
  EXPECT_TRUE(contiene(w.pagina().html, "Cálculo"));
}

TEST_F(NavegadorMemoria, LaVistaPreviaEsModalMaximizadaYEscapeLaCierra) {
  escribe_bytes("Mi Memoria/tabla 1.HTM", "<html><body>C\xE1lculo</body></html>");
  // The piece as an address: "file:///", its folders with "/", its blanks as "%20".
  std::string ruta = sustituye_todo(sistema("Mi Memoria/tabla 1.HTM"), "\\", "/");
  while (!ruta.empty() && ruta.front() == '/') ruta.erase(0, 1);
  // The leading slashes were removed above so that exactly three follow "file:", whether the path
  // starts with "/" or with a drive letter.
  const std::string direccion = "file:///" + sustituye_todo(ruta, " ", "%20");

  const std::size_t antes = ui::Application().formularios().size();
  bool visto = false;
  // The action is queued before the call because it has to run while the preview is modal. The
  // flag visto proves that it ran; without it, the checks inside could be skipped unnoticed.
  ui::Application().acciones_modales.push_back([&](ui::Form& form) {
    auto& v = dynamic_cast<TQVnavigate&>(form);
    visto = true;
    EXPECT_EQ(v.Caption, "Vista de tabla");
    EXPECT_EQ(v.WindowState, ui::EstadoVentana::wsMaximized);
    EXPECT_TRUE(v.WebBrowser1->pagina().encontrada) << v.WebBrowser1->LocationURL();
    EXPECT_TRUE(contiene(v.WebBrowser1->pagina().html, "Cálculo"));
    EXPECT_FALSE(v.Panel1->Visible);
    int tecla = 27;
    v.OnKeyDown(tecla);
  });
  EXPECT_TRUE(report::previsualiza_pieza(direccion));
  EXPECT_TRUE(visto);
  // Closed by Escape (nothing else was queued) and freed.
  EXPECT_TRUE(ui::Application().acciones_modales.empty());
  EXPECT_EQ(ui::Application().formularios().size(), antes);
}

TEST_F(NavegadorMemoria, TituloEscapeEImpresion) {
  struct Caso {
    std::vector<std::string> parametros;
    const char* caption;
  };
  // The first parameter is the title, trimmed: blanks alone give an empty caption, while an empty
  // string or no parameter keeps "QVnavigate".
  for (const Caso& c : {Caso{{"  Vista de tabla  "}, "Vista de tabla"}, Caso{{"   "}, ""},
                        Caso{{""}, "QVnavigate"}, Caso{{}, "QVnavigate"}}) {
    TQVnavigate v;
    v.inicia();
    v.Parametros = c.parametros;
    v.Show();
    EXPECT_EQ(v.Caption, c.caption);
    EXPECT_TRUE(v.WebBrowser1->Focused());
  }
  TQVnavigate v;
  v.inicia();
  v.Show();
  // Printing: the print dialog, then the page.
  registro.respuestas = {ui::mrCancel, ui::mrOk};
  // The queued answers are used in order: this click gets mrCancel and prints nothing, the next
  // gets mrOk and prints once.
  v.ToolButton1->Click();
  EXPECT_EQ(v.WebBrowser1->impresiones, 0);
  v.ToolButton1->Click();
  EXPECT_EQ(v.WebBrowser1->impresiones, 1);
  // Escape released closes it too; once closed, Escape does nothing more.
  int tecla = 27;
  v.OnKeyUp(tecla);
  EXPECT_FALSE(v.Visible);
  EXPECT_FALSE(v.GanchoEscape);
  // Showing the window again does not bring back the Escape hook that closing emptied, so the key
  // leaves it open.
  v.Show();
  v.OnKeyDown(tecla);
  EXPECT_TRUE(v.Visible);
  tecla = 13;
  v.OnKeyDown(tecla);
  EXPECT_TRUE(v.Visible);
}

}  // namespace
