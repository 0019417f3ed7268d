// The twin-girder main window, its pre-processor window and its two limit-state windows on
// screen (offscreen) after the program's own start-up ("golt bijacena") and a job opened from the
// dialog, and the results window with the example job's data: a picture of each window that is
// not blank, kept as a test artefact in the test's folder.

#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/twin_girder/ventanas/preproceso_bijacena.hpp"
#include "bridges/twin_girder/ventanas/resultados_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_bijacena.hpp"
#include "bridges/twin_girder/ventanas/ventana_els_bj.hpp"
#include "bridges/twin_girder/ventanas/ventana_elu_bj.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "desktop/arranque.hpp"
#include "desktop/tests/ayuda_ejemplo_bijacena.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"

namespace {

namespace fs = std::filesystem;

class VentanaBijacena : public prueba::EscritorioBijacena {
 protected:
  // The picture of a window, saved as `nombre` in the test's folder; false when it is blank.
  bool fotografia(ui::Form& ventana, const std::string& nombre) {
    espera(50);
    return prueba::foto_con_dibujo(ventana, carpeta / nombre);
  }

  // "golt bijacena" started as the program starts, with a job of one span of four bars written
  // into the test's folder "obra" and opened from the main window's dialog; null (after a failed
  // expectation) when the program does not start.
  bridges::twin_girder::TFichaGeneralDIdOD* arranca_con_obra() {
    const fs::path obra = carpeta / "obra" / "obra.RUd";
    fs::create_directories(obra.parent_path());
    std::ofstream(obra, std::ios::binary)
        << "Obra de prueba\r\n**DATOS_GENERALES\r\n1 4\r\n**OPC\r\n"
        << ruta_sistema(carpeta / "obra" / "proyecto.CPA") << "\r\n"
        << ruta_sistema(carpeta / "obra") << "\\\r\n";
    const app::PeticionPrograma peticion = app::interpreta_argumentos({"bijacena"});
    EXPECT_TRUE(peticion.error.empty()) << peticion.error;
    auto* v = dynamic_cast<bridges::twin_girder::TFichaGeneralDIdOD*>(
        escritorio::arranca(peticion.programa));
    EXPECT_NE(v, nullptr);
    if (v == nullptr) return nullptr;
    v->Show();
    esc().pasa();
    ui::servicios_registrados().archivos.push_back(ruta_sistema(obra));
    v->Abrir1->Click();
    return v;
  }
};

TEST_F(VentanaBijacena, LasDosVentanasSeFotografian) {
  auto* v = arranca_con_obra();
  ASSERT_NE(v, nullptr);
  v->RegistrodeEdiciones1->Click();
  esc().pasa();
  EXPECT_EQ(NombreObra, "obra");
  EXPECT_TRUE(v->Preproceso1->Enabled);
  EXPECT_TRUE(fotografia(*v, "bijacena.png"));

  bridges::twin_girder::TFichaPreproceso* p = bridges::twin_girder::FichaPreproceso;
  ASSERT_NE(p, nullptr);
  p->Show();
  esc().pasa();
  EXPECT_TRUE(fotografia(*p, "preproceso.png"));
  p->Hide();

  // The ultimate-limit-state window: not blank, no caption cut.
  bridges::twin_girder::TFichaELU* e = bridges::twin_girder::FichaELU;
  ASSERT_NE(e, nullptr);
  e->Show();
  esc().pasa();
  EXPECT_TRUE(fotografia(*e, "elu.png"));
  EXPECT_EQ(prueba::textos_recortados(*e), std::vector<std::string>{});
  e->Hide();

  // The serviceability window: not blank, no caption cut.
  bridges::twin_girder::TFichaELS* s = bridges::twin_girder::FichaELS;
  ASSERT_NE(s, nullptr);
  s->Show();
  esc().pasa();
  EXPECT_TRUE(fotografia(*s, "els.png"));
  EXPECT_EQ(prueba::textos_recortados(*s), std::vector<std::string>{});
  s->Hide();
}

// The results window with the crack-width chart of a hand-made ".FIS" (one span of four bars, its
// stations 6 m apart in the ".RE1" that places them along the chart): "Guardar imagen como"
// through a queued answer writes a real JPEG for ".jpg" and a real BMP for ".bmp", and the
// window's picture is not blank.
TEST_F(VentanaBijacena, ResultadosGuardaLaImagenEnSuFormato) {
  fs::create_directories(carpeta / "obra");
  // 20 head lines, then per bar a start and an end line, each followed by an empty line; the
  // first line of the span carries one field more in front. Crack widths in fields 7 and 8.
  std::string fis;
  for (int i = 0; i < 20; ++i) fis += "cabeza\r\n";
  for (int b = 1; b <= 4; ++b)
    for (int k = 1; k <= 2; ++k) {
      const std::string w = std::to_string(0.05 * (b + k)) + " " + std::to_string(0.02 * b);
      fis += std::string(b == 1 && k == 1 ? "1 " : "") + "1 2 3 4 5 6 " + w + " 9\r\n\r\n";
    }
  std::ofstream(carpeta / "obra" / "obra.FIS", std::ios::binary) << fis;
  std::string re1 = "Replanteo\r\n**REPLANTEO_EN_PLANTA\r\n";
  for (int k = 0; k <= 4; ++k)
    re1 += std::to_string(k + 1) + " " + std::to_string(1000 + 6 * k) +
           ".000 500.000 2000.000 0.0000 300.0000 12.000 0.000\r\n";
  std::ofstream(carpeta / "obra" / "obra.RE1", std::ios::binary) << re1;

  auto* v = arranca_con_obra();
  ASSERT_NE(v, nullptr);
  v->Resultados1->Click();
  esc().pasa();
  bridges::twin_girder::TFichaResultados* r = bridges::twin_girder::FichaResultados;
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->AberturadeFisura1->Enabled);
  r->AberturadeFisura1->Click();
  esc().pasa();
  EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{});
  EXPECT_TRUE(fotografia(*r, "resultados.png"));

  auto cabeza = [](const fs::path& p, size_t n) {
    std::ifstream f(p, std::ios::binary);
    std::string b(n, '\0');
    f.read(b.data(), static_cast<std::streamsize>(n));
    return f ? b : std::string();
  };
  ui::servicios_registrados().archivos.push_back(ruta_sistema(carpeta / "grafico.jpg"));
  r->guardarimagencomo1->Click();
  ui::servicios_registrados().archivos.push_back(ruta_sistema(carpeta / "grafico.bmp"));
  r->guardarimagencomo1->Click();
  EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{});
  EXPECT_EQ(cabeza(carpeta / "grafico.jpg", 3), std::string("\xFF\xD8\xFF"));
  EXPECT_EQ(cabeza(carpeta / "grafico.bmp", 2), "BM");
  // The pictures hold the chart: pixels that are far from white.
  for (const char* nombre : {"grafico.jpg", "grafico.bmp"}) {
    const QImage img(QString::fromStdString((carpeta / nombre).string()));
    ASSERT_FALSE(img.isNull()) << nombre;
    EXPECT_EQ(img.width(), r->Image1->Width) << nombre;
    int oscuros = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qGray(img.pixel(x, y)) < 128) ++oscuros;
    EXPECT_GT(oscuros, 100) << nombre;
  }
}

// The example job from its own start-up ("golt bijacena <file>", as main() takes the command
// line) through the pre-processor, the conversion, the checks and the pier tables, with no
// message on the way; then the results window with its data: each listing beside its chart along
// the worst girder (composite bending, shear, cambers, plastification, crack width) and the
// moment-shear diagram at the centre of span 2, each picture kept in the test's folder, not blank
// and with no caption cut.
TEST_F(VentanaBijacena, ResultadosDelEjemploConSusGraficos) {
  const fs::path ejemplo = fs::path(ruta_host(CarpetaPrograma)) / "ejemplos" / "bijacena";
  ASSERT_TRUE(fs::exists(ejemplo / "viaducto.RUd")) << ejemplo;
  fs::copy(ejemplo, carpeta / "viaducto", fs::copy_options::recursive);
  const app::PeticionPrograma peticion = app::interpreta_argumentos(
      {"bijacena", (carpeta / "viaducto" / "viaducto.RUd").string()});
  ASSERT_TRUE(peticion.error.empty()) << peticion.error;
  auto* v = dynamic_cast<bridges::twin_girder::TFichaGeneralDIdOD*>(
      escritorio::arranca(peticion.programa));
  ASSERT_NE(v, nullptr);
  v->Show();
  esc().pasa();
  EXPECT_EQ(NombreObra, "viaducto");
  ASSERT_TRUE(v->Posproceso1->Enabled);
  prueba::calcula_ejemplo_bijacena(*v, [] {});
  EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{});
  EXPECT_EQ(v->StatusBar2->SimpleText, "Posproceso acabado");

  v->Resultados1->Click();
  bridges::twin_girder::TFichaResultados* r = bridges::twin_girder::FichaResultados;
  ASSERT_NE(r, nullptr);
  // "Mostrar" opens on a view with its data, not on two empty panels.
  EXPECT_EQ(r->Label2->Caption, "Estado Límite Último:  Flexión de la Sección Mixta");
  EXPECT_GT(prueba::lineas_resultados_bj(*r), 10);
  EXPECT_GT(r->Memo1->Lines.Count(), 10);
  const std::pair<ui::MenuItem*, const char*> vistas[] = {
      {r->SeccinMixta1, "flexion_mixta.png"},
      {r->Cortante1, "cortante.png"},
      {r->Contraflechas1, "contraflechas.png"},
      {r->CombFrecuenteTiempocero1, "plastificacion.png"},
      {r->AberturadeFisura1, "fisuracion.png"},
  };
  for (const auto& [vista, foto] : vistas) {
    SCOPED_TRACE(foto);
    prueba::muestra_vista_bj(*r, *vista);
    esc().pasa();
    EXPECT_TRUE(fotografia(*r, foto));
    EXPECT_EQ(prueba::textos_recortados(*r), std::vector<std::string>{});
  }
  prueba::diagrama_interaccion_bj(*r, 3);
  esc().pasa();
  EXPECT_TRUE(fotografia(*r, "interaccion_centro_vano_2.png"));
  EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{});
}

// The results memo opens each listing at its top: "Mostrar" after a first look without results
// (a short text, all of it in view), and another view after the user scrolled a listing to its
// end. Two load-test listings of 200 lines, longer than the memo.
TEST_F(VentanaBijacena, LaMemoriaDeResultadosAbreCadaListadoPorSuPrincipio) {
  auto* v = arranca_con_obra();
  ASSERT_NE(v, nullptr);
  esc().accion([&] { v->Resultados1->Click(); });
  bridges::twin_girder::TFichaResultados* r = bridges::twin_girder::FichaResultados;
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Memo1->Text(), std::string(bridges::twin_girder::kSinResultadosBJ) + "\r\n");
  esc().accion([&] { r->Close(); });

  for (const char* final : {"G.DAT", ".PDC"}) {
    std::ofstream f(carpeta / "obra" / (std::string("obra") + final), std::ios::binary);
    for (int i = 1; i <= 200; ++i) f << final << " linea " << i << "\r\n";
  }
  esc().accion([&] { v->Resultados1->Click(); });
  auto* memo = qobject_cast<QPlainTextEdit*>(escritorio::widget_de(*r->Memo1));
  ASSERT_NE(memo, nullptr);
  QScrollBar* barra = memo->verticalScrollBar();
  EXPECT_EQ(r->Memo1->Lines[0], "G.DAT linea 1");
  EXPECT_GT(barra->maximum(), 0);
  EXPECT_EQ(barra->value(), 0);

  barra->setValue(barra->maximum());
  ASSERT_TRUE(r->Esfuerzos1->Enabled);
  esc().accion([&] { r->Esfuerzos1->Click(); });
  EXPECT_EQ(r->Memo1->Lines[0], ".PDC linea 1");
  EXPECT_GT(barra->maximum(), 0);
  EXPECT_EQ(barra->value(), 0);
  EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{});
}

}  // namespace
