// The charts along the deck of both bridge examples on screen (offscreen), after each example has
// run as a user runs it: every result view read back as its user reads it (the numbers of its
// scales, ayuda_lectura_graficos.hpp) puts the supports where the spans of the job end (the
// twin-girder viaduct 36 + 48 + 36 m, the composite deck 40 + 50 + 40 m, data/README.md) and the
// values of its listing, with the listing's sign, at their stations; the title of each value axis
// stands whole in the picture, under no other text (the chart's titles); the pictures on screen
// show the support marks there; and the twin-girder moment-shear diagram at the centre of span 2 lists
// the hogging and sagging resistances of that section's row of the bending listing, every label
// whole within the picture.

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/composite/generacion_km.hpp"
#include "bridges/composite/numeracion_km.hpp"
#include "bridges/composite/ventanas/preproceso_zevu.hpp"
#include "bridges/composite/ventanas/resultados_zevu.hpp"
#include "bridges/composite/ventanas/tests/ayuda_lectura_graficos.hpp"
#include "bridges/composite/ventanas/ventana_zevu.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "desktop/arranque.hpp"
#include "desktop/conversion_qt.hpp"
#include "desktop/tests/ayuda_ejemplo_bijacena.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "vasmo/ventanas/vasmo_form1.hpp"

namespace {

namespace fs = std::filesystem;

// A row of a listing along the deck: its span, x within the span, side ("der", "izq"), the values
// after the side on its first line and those of its second line.
struct gte_Fila {
  int vano = 0;
  double x = 0.0;
  std::string lado;
  std::vector<double> primera, segunda;
};

std::vector<std::string> gte_campos(const std::string& linea) {
  std::istringstream s(linea);
  std::vector<std::string> c;
  for (std::string t; s >> t;) c.push_back(t);
  return c;
}

bool gte_numeros(const std::vector<std::string>& campos, std::size_t desde,
                 std::vector<double>& v) {
  v.clear();
  for (std::size_t k = desde; k < campos.size(); ++k) {
    char* fin = nullptr;
    v.push_back(std::strtod(campos[k].c_str(), &fin));
    if (*fin != '\0') return false;
  }
  return !v.empty();
}

// The rows of a listing along the deck (".FLX", ".COR"): a line with "der" or "izq" after x, and
// the span number before x where a span starts; its next line of numbers.
std::vector<gte_Fila> gte_filas(const fs::path& archivo) {
  std::ifstream f(archivo, std::ios::binary);
  std::vector<std::string> lineas;
  for (std::string l; std::getline(f, l);) lineas.push_back(l);
  std::vector<gte_Fila> filas;
  int vano = 0;
  for (std::size_t i = 0; i + 1 < lineas.size(); ++i) {
    const std::vector<std::string> c = gte_campos(lineas[i]);
    std::size_t lado = 0;
    while (lado < c.size() && c[lado] != "der" && c[lado] != "izq") ++lado;
    if (lado == 0 || lado > 2 || lado == c.size()) continue;
    gte_Fila r;
    if (lado == 2) vano = std::stoi(c[0]);
    r.vano = vano;
    r.x = std::stod(c[lado - 1]);
    r.lado = c[lado];
    if (!gte_numeros(c, lado + 1, r.primera)) continue;
    if (!gte_numeros(gte_campos(lineas[i + 1]), 0, r.segunda)) continue;
    filas.push_back(r);
  }
  return filas;
}

const gte_Fila& gte_fila(const std::vector<gte_Fila>& filas, int vano, double x,
                         const std::string& lado) {
  for (const gte_Fila& f : filas)
    if (f.vano == vano && std::abs(f.x - x) < 1e-6 && f.lado == lado) return f;
  throw std::runtime_error("sin fila " + std::to_string(vano) + " " + std::to_string(x) + lado);
}

// The supports read on a chart, against the span ends of the job. (The two "Fisuración QP" graphs
// are drawn one over the other on the image as it was: their marks fall on one another.)
void gte_apoyos(LecturaGraficoTablero& g, const std::vector<double>& esperados) {
  ASSERT_TRUE(g.valida());
  std::vector<double> apoyos;
  for (double a : g.apoyos())
    if (apoyos.empty() || a - apoyos.back() > 2.0 * g.metros_pixel()) apoyos.push_back(a);
  ASSERT_EQ(apoyos.size(), esperados.size());
  for (std::size_t k = 0; k < apoyos.size(); ++k)
    EXPECT_NEAR(apoyos[k], esperados[k], 1.5 * g.metros_pixel()) << k;
}

// The picture of an image on screen shows each support mark: the middle of every triangle of
// its display list is drawn in the triangle's colour.
void gte_apoyos_en_pantalla(ui::Image& imagen) {
  QWidget* w = escritorio::widget_de(imagen);
  ASSERT_NE(w, nullptr);
  const QImage foto = w->grab().toImage();
  int triangulos = 0;
  for (const ui::Trazo& t : imagen.Canvas()->trazos()) {
    if (t.orden != ui::Orden::Polygon || t.puntos.size() != 3) continue;
    ++triangulos;
    const int x = (t.puntos[0].X + t.puntos[1].X + t.puntos[2].X) / 3;
    const int y = (t.puntos[0].Y + t.puntos[1].Y + t.puntos[2].Y) / 3;
    ASSERT_TRUE(foto.rect().contains(x, y)) << x << "," << y;
    const QColor c = foto.pixelColor(x, y);
    const QColor esperado = escritorio::color_qt(t.brocha.Color);
    EXPECT_LE(std::abs(c.red() - esperado.red()) + std::abs(c.green() - esperado.green()) +
                  std::abs(c.blue() - esperado.blue()),
              60)
        << x << "," << y;
  }
  EXPECT_GE(triangulos, 4);
}

// ------------------------------------------------------------------------------------------------
// The twin-girder viaduct

class GraficosBijacena : public prueba::EscritorioBijacena {};

TEST_F(GraficosBijacena, CadaVistaASuEscalaConLosValoresDeSuListado) {
  const fs::path ejemplo = fs::path(ruta_host(CarpetaPrograma)) / "ejemplos" / "bijacena";
  fs::copy(ejemplo, carpeta / "viaducto", fs::copy_options::recursive);
  const app::PeticionPrograma peticion = app::interpreta_argumentos(
      {"bijacena", (carpeta / "viaducto" / "viaducto.RUd").string()});
  ASSERT_TRUE(peticion.error.empty()) << peticion.error;
  auto* v = dynamic_cast<bridges::twin_girder::TFichaGeneralDIdOD*>(
      escritorio::arranca(peticion.programa));
  ASSERT_NE(v, nullptr);
  v->Show();
  esc().pasa();
  prueba::calcula_ejemplo_bijacena(*v, [] {});
  v->Resultados1->Click();
  bridges::twin_girder::TFichaResultados* r = bridges::twin_girder::FichaResultados;
  ASSERT_NE(r, nullptr);
  const std::vector<double> apoyos = {0.0, 36.0, 84.0, 120.0};

  // Every view with a chart along the girder, all plastification items included.
  std::vector<ui::MenuItem*> vistas = prueba::vistas_con_grafico_bj(*r);
  for (ui::MenuItem* m : {r->CombFrecuenteTiempoinfinito1, r->CombPocoprobableTiempocero1,
                          r->CombPocoprobableTiempoinfinito1, r->CombFrecuenteTiempocero2,
                          r->CombFrecuenteTiempoinfinito2, r->CombPocoProbableTiempocero2})
    vistas.push_back(m);
  for (ui::MenuItem* vista : vistas) {
    SCOPED_TRACE(vista->Name);
    prueba::muestra_vista_bj(*r, *vista);
    LecturaGraficoTablero g(*r->Image1);
    gte_apoyos(g, apoyos);
    esc().pasa();
    EXPECT_TRUE(prueba::foto_con_dibujo(*r, carpeta / ("bijacena_" + vista->Name + ".png")));
  }

  // Composite bending against its listing: span 1, x = 12 m, the design moment and the sagging
  // resistance read as the listing prints them (positive), the hogging resistance negative.
  const std::vector<gte_Fila> flx = gte_filas(carpeta / "viaducto" / "viaducto.FLX");
  const gte_Fila& f12 = gte_fila(flx, 1, 12.0, "izq");
  prueba::muestra_vista_bj(*r, *r->SeccinMixta1);
  esc().pasa();
  {
    LecturaGraficoTablero g(*r->Image1);
    ASSERT_TRUE(g.valida());
    const double md_max = f12.segunda[1], mrd_pos = f12.segunda[2], mrd_neg = f12.primera[3];
    EXPECT_GT(mrd_pos, 0.0);
    EXPECT_TRUE(g.muestra(g.valores_en(ui::clGreen, ui::EstiloPluma::psSolid, 12.0), md_max))
        << md_max;
    EXPECT_TRUE(g.muestra(g.valores_en(ui::clLime, ui::EstiloPluma::psDashDot, 12.0), mrd_pos))
        << mrd_pos;
    EXPECT_TRUE(g.muestra(g.valores_en(ui::clMaroon, ui::EstiloPluma::psDash, 12.0), mrd_neg))
        << mrd_neg;
    gte_apoyos_en_pantalla(*r->Image1);
    EXPECT_TRUE(prueba::foto_con_dibujo(*r, carpeta / "bijacena_flexion_mixta.png"));
  }
  // Shear against its listing: the maximum design shear at span 2, x = 8 m (36 + 8 = 44 m).
  const std::vector<gte_Fila> cor = gte_filas(carpeta / "viaducto" / "viaducto.COR");
  const gte_Fila& c8 = gte_fila(cor, 2, 8.0, "izq");
  prueba::muestra_vista_bj(*r, *r->Cortante1);
  esc().pasa();
  {
    LecturaGraficoTablero g(*r->Image1);
    ASSERT_TRUE(g.valida());
    EXPECT_TRUE(g.muestra(g.valores_en(ui::clGreen, ui::EstiloPluma::psSolid, 44.0),
                          c8.segunda[0]))
        << c8.segunda[0];
    EXPECT_TRUE(prueba::foto_con_dibujo(*r, carpeta / "bijacena_cortante.png"));
  }

  // The diagram at the centre of span 2 (section 4 of 6, x = 24 m): its (−) lines the hogging
  // resistances of that section in the bending listing, its (+) lines the sagging ones.
  prueba::diagrama_interaccion_bj(*r, 3);
  esc().pasa();
  const gte_Fila& f24 = gte_fila(flx, 2, 24.0, "izq");
  const auto valor = [](double m) { return formatea_fijo(m, 2, 8); };
  const std::vector<std::string> esperados = {
      "Mfrd (-) = " + valor(f24.primera[4]) + " mkN",
      "Mrd (-)  = " + valor(f24.primera[3]) + " mkN",
      "Mfrd (+) = " + valor(f24.segunda[3]) + " mkN",
      "Mrd (+)  = " + valor(f24.segunda[2]) + " mkN"};
  std::vector<const ui::Trazo*> rotulos;
  for (const ui::Trazo& t : r->Image1->Canvas()->trazos())
    if (t.orden == ui::Orden::TextOut && t.texto.rfind("M", 0) == 0 &&
        t.texto.find(" = ") != std::string::npos)
      rotulos.push_back(&t);
  ASSERT_EQ(rotulos.size(), esperados.size());
  for (std::size_t k = 0; k < rotulos.size(); ++k) EXPECT_EQ(rotulos[k]->texto, esperados[k]);
  // On screen every text of the diagram stands whole within the picture, drawn, apart from the
  // others.
  QWidget* w = escritorio::widget_de(*r->Image1);
  ASSERT_NE(w, nullptr);
  const QImage foto = w->grab().toImage();
  std::vector<QRect> cajas;
  for (const ui::Trazo& t : r->Image1->Canvas()->trazos()) {
    if (t.orden != ui::Orden::TextOut || t.texto.find(" = ") == std::string::npos) continue;
    const ui::Tamano tam = r->Image1->Canvas()->TextExtent(t.texto);
    const QRect caja(t.puntos[0].X, t.puntos[0].Y, tam.cx, tam.cy);
    EXPECT_TRUE(foto.rect().contains(caja)) << t.texto;
    int tinta = 0;
    for (int y = caja.top(); y <= caja.bottom(); ++y)
      for (int x = caja.left(); x <= caja.right(); ++x)
        if (foto.rect().contains(x, y) && qGray(foto.pixel(x, y)) < 160) ++tinta;
    EXPECT_GT(tinta, 2 * static_cast<int>(t.texto.size())) << t.texto;
    for (const QRect& otra : cajas) EXPECT_FALSE(otra.intersects(caja)) << t.texto;
    cajas.push_back(caja);
  }
  EXPECT_EQ(cajas.size(), 6u);
  EXPECT_TRUE(prueba::foto_con_dibujo(*r, carpeta / "bijacena_interaccion.png"));
}

// ------------------------------------------------------------------------------------------------
// The composite deck

std::vector<ui::MenuItem*> gte_hojas(ui::MenuItem& raiz) {
  std::vector<ui::MenuItem*> hojas;
  std::vector<ui::MenuItem*> pendientes = {&raiz};
  while (!pendientes.empty()) {
    ui::MenuItem* m = pendientes.back();
    pendientes.pop_back();
    for (int i = m->Count() - 1; i >= 0; --i)
      (m->Items(i)->Count() == 0 ? hojas : pendientes).push_back(m->Items(i));
  }
  return hojas;
}

// The box a text of the picture takes, as the desktop draws it: from its point right and down, or,
// written upwards (orientation 900), from its point up and right by its height.
QRect gte_caja_texto(const ui::Trazo& t) {
  const ui::Tamano m = ui::servicio_imagenes().mide_texto(t.fuente, t.texto);
  const ui::Punto p = t.puntos[0];
  return t.fuente.Orientation == 900 ? QRect(p.X, p.Y - m.cx, m.cy, m.cx)
                                     : QRect(p.X, p.Y, m.cx, m.cy);
}

// The title of the value axis (the one text written upwards) lies whole within the picture and
// no other text of the graph stands on it. Returns the number of such titles found.
int gte_titulo_eje_entero(ui::Image& imagen) {
  std::vector<const ui::Trazo*> textos;
  for (const ui::Trazo& t : imagen.Canvas()->trazos())
    if (t.orden == ui::Orden::TextOut && !t.texto.empty()) textos.push_back(&t);
  int titulos = 0;
  for (const ui::Trazo* eje : textos) {
    if (eje->fuente.Orientation != 900) continue;
    ++titulos;
    const QRect caja = gte_caja_texto(*eje);
    EXPECT_TRUE(QRect(0, 0, imagen.Width, imagen.Height).contains(caja))
        << eje->texto << " fuera de la imagen";
    for (const ui::Trazo* otro : textos)
      if (otro != eje && otro->fuente.Orientation == 0) {
        EXPECT_FALSE(gte_caja_texto(*otro).intersects(caja))
            << eje->texto << " bajo \"" << otro->texto << "\"";
      }
  }
  return titulos;
}

class GraficosZevu : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
    fs::current_path(fs::temp_directory_path());
    reinicia_carpeta_actual();
    reinicia_opciones_sobrecarga_zevu();
    reinicia_numeracion_km();
    ConsideraSismo = false;
    TrazaZir = false;
  }
};

TEST_F(GraficosZevu, CadaGraficoASuEscalaConLosValoresDeSuListado) {
  using namespace bridges::composite;
  const fs::path ejemplo = fs::path(ruta_host(CarpetaPrograma)) / "ejemplos" / "zevu";
  const fs::path obra = carpeta / "zevu";
  fs::copy(ejemplo, obra, fs::copy_options::recursive);
  const app::PeticionPrograma peticion =
      app::interpreta_argumentos({"zevu", (obra / "obra.CPA").string()});
  ASSERT_TRUE(peticion.error.empty()) << peticion.error;
  auto* zevu = dynamic_cast<TQVpZEVU1Form1*>(escritorio::arranca(peticion.programa));
  ASSERT_NE(zevu, nullptr);
  zevu->Show();
  esc().pasa();
  zevu->Ejecutar1->Click();
  esc().pasa();
  for (const char* modelo : {"obraNF.$VM/obraN.VMR", "obraF.$VM/obraF.VMR"}) {
    const app::PeticionPrograma p = app::interpreta_argumentos({"vasmo", (obra / modelo).string()});
    ASSERT_TRUE(p.error.empty()) << p.error;
    auto* vasmo = dynamic_cast<vasmo_ventanas::TVasmoForm1*>(app::ventana_programa(p.programa));
    ASSERT_NE(vasmo, nullptr);
    vasmo->Show();
    esc().pasa();
    vasmo->Vasmo1->Click();
    esc().pasa();
  }
  zevu->Show();
  zevu->Clculo1->Click();
  esc().pasa();
  zevu->ResultadosGrficos1->Click();
  esc().pasa();
  ASSERT_NE(QVpZEVU2Res, nullptr);
  TQVpZEVU2Res& r = *QVpZEVU2Res;
  const std::vector<double> apoyos = {0.0, 40.0, 90.0, 130.0};

  // Every graph along the deck ("Análisis Seccional" lists text; "Fisuración FRQ" draws nothing).
  int graficos = 0;
  for (ui::MenuItem* h : gte_hojas(r.MainMenu1->Items)) {
    const std::string n = h->Name;
    if (n == "Mcurv1" || n == "SeccinBruta1" || n == "SeccinFisurada1" ||
        n == "ModeloFisurado2" || n == "ModeloNoFisurado3")
      continue;
    SCOPED_TRACE(n);
    h->Click();
    esc().pasa();
    LecturaGraficoTablero g(*r.Image1);
    gte_apoyos(g, apoyos);
    // The two "Fisuración QP" items draw their two graphs (PP, then QP, each to its own scale)
    // over what the image holds, texts over texts.
    if (n != "ModFisurado1" && n != "ModeloNofisurado2") {
      EXPECT_EQ(gte_titulo_eje_entero(*r.Image1), 1);
    }
    EXPECT_TRUE(prueba::foto_con_dibujo(r, carpeta / ("zevu_" + n + ".png")));
    ++graficos;
  }
  EXPECT_EQ(graficos, 1 + 4 + 16 + 2 + 6);
  // The construction phases: white marks on black, on screen where the spans end.
  r.MainMenu1->Find("ensionesPC1")->Click();
  esc().pasa();
  gte_apoyos_en_pantalla(*r.Image1);

  // Composite bending against its listing (m·t): span 1, x = 20 m.
  const std::vector<gte_Fila> flx = gte_filas(obra / "obra.FLX");
  const gte_Fila& f20 = gte_fila(flx, 1, 20.0, "izq");
  r.MainMenu1->Find("SeccinMixta1")->Click();
  esc().pasa();
  {
    LecturaGraficoTablero g(*r.Image1);
    ASSERT_TRUE(g.valida());
    EXPECT_GT(f20.segunda[2], 0.0);
    EXPECT_TRUE(g.muestra(g.valores_en(ui::clGreen, ui::EstiloPluma::psSolid, 20.0),
                          f20.segunda[1]))
        << f20.segunda[1];
    EXPECT_TRUE(g.muestra(g.valores_en(ui::clLime, ui::EstiloPluma::psDashDot, 20.0),
                          f20.segunda[2]))
        << f20.segunda[2];
    EXPECT_TRUE(g.muestra(g.valores_en(ui::clRed, ui::EstiloPluma::psDash, 20.0), f20.primera[3]))
        << f20.primera[3];
    gte_apoyos_en_pantalla(*r.Image1);
    EXPECT_TRUE(prueba::foto_con_dibujo(r, carpeta / "zevu_flexion_mixta.png"));
  }
  // Web shear against its listing (t): span 2, x = 10 m (40 + 10 = 50 m); −Vrd within the chart.
  const std::vector<gte_Fila> cor = gte_filas(obra / "obra.COR");
  const gte_Fila& c10 = gte_fila(cor, 2, 10.0, "izq");
  r.MainMenu1->Find("Cortante1")->Click();
  esc().pasa();
  {
    LecturaGraficoTablero g(*r.Image1);
    ASSERT_TRUE(g.valida());
    EXPECT_TRUE(g.muestra(g.valores_en(ui::clGreen, ui::EstiloPluma::psSolid, 50.0),
                          c10.segunda[0]))
        << c10.segunda[0];
    for (const auto& [a, b] : g.serie(ui::clRed, ui::EstiloPluma::psDashDot))
      for (double v : {a.valor, b.valor})
        EXPECT_GE(v, g.valor_de(r.Image1->Height)) << v;
    EXPECT_TRUE(prueba::foto_con_dibujo(r, carpeta / "zevu_cortante.png"));
  }
}

}  // namespace
