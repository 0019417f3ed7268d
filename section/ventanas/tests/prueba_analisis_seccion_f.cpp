// The section-analysis window driven headlessly: a fixture section opened through a queued
// dialog answer, each command run through the dispatch, and its grids, charts, files and messages
// checked; what the window shows always belongs to the section its labels name, and a command
// that fails says so once and leaves no half file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "section/ventanas/analisis_seccion_f.hpp"
#include "section/ventanas/tests/ayuda_ventanas_seccion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/grafico.hpp"
#include "ui/lienzo.hpp"
#include "ui/tests/ayuda_ui.hpp"
#include "common/tests/con_depuracion.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace fs = std::filesystem;
using section_ventanas::TAnalisisSecF;

namespace {

fs::path raiz_repositorio() { return datos_seccion().parent_path().parent_path().parent_path(); }

// The texts written on a picture.
std::vector<std::string> textos_en(ui::Image& imagen) {
  std::vector<std::string> t;
  for (const ui::Trazo& tr : imagen.Canvas()->trazos())
    if (tr.orden == ui::Orden::TextOut) t.push_back(tr.texto);
  return t;
}

// The (group code, value) pairs of a DXF file's entities section, codes without their blanks.
std::vector<std::pair<std::string, std::string>> grupos_entidades(const fs::path& archivo);

std::vector<std::string> lineas(const fs::path& archivo) {
  std::ifstream f(archivo, std::ios::binary);
  std::vector<std::string> v;
  std::string l;
  while (std::getline(f, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    v.push_back(l);
  }
  return v;
}

std::vector<std::pair<std::string, std::string>> grupos_entidades(const fs::path& archivo) {
  const std::vector<std::string> l = lineas(archivo);
  std::vector<std::pair<std::string, std::string>> g;
  std::size_t i = 0;
  while (i < l.size() && l[i] != "ENTITIES") ++i;
  for (++i; i + 1 < l.size(); i += 2) {
    std::string codigo = l[i];
    codigo.erase(0, codigo.find_first_not_of(' '));
    if (codigo == "0" && l[i + 1] == "ENDSEC") break;
    g.emplace_back(codigo, l[i + 1]);
  }
  return g;
}

class AnalisisSecF : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    fs::create_directories(host("Proy/Secciones"));
    fs::create_directories(host("Proy/Materiales"));
    fs::create_directories(host("Prog/Materiales"));
    fs::copy_file(datos_seccion() / "Mixta.sec", host("Proy/Secciones/Mixta.sec"));
    for (const char* m : {"HA-30.MAT", "S355.MAT", "B-500-S.MAT"})
      fs::copy_file(datos_seccion() / m, host(std::string("Proy/Materiales/") + m));
    fs::copy_file(raiz_repositorio() / "data" / "Materiales" / "HA-25.MAT",
                  host("Prog/Materiales/HA-25.MAT"));
    for (const char* p : {"RUdCab.DXF", "RUdFinal.DXF"})
      fs::copy_file(raiz_repositorio() / "data" / p, host(std::string("Prog/") + p));
    CarpetaPrograma = sistema("Prog");
    ui::exportador_graficos_sin_pantalla().solicitudes.clear();
    ventana = std::make_unique<TAnalisisSecF>();
  }
  void TearDown() override {
    ventana.reset();
    PruebaUi::TearDown();
  }

  void ejecuta(ui::MenuItem* item) { item->Click(); }
  void abre() {
    registro.archivos.push_back(sistema("Proy\\Secciones\\Mixta.sec"));
    ejecuta(ventana->AbreSeccion1);
    // Forces within the fixture section's capacity.
    fija(1, "-500");
    fija(2, "100");
  }
  void fija(int fila, const std::string& valor) { ventana->ValueListEditor1->edita(1, fila, valor); }
  // Opens another section of the project's section folder through the dialog.
  void abre_otra(const std::string& nombre) {
    registro.archivos.push_back(sistema("Proy\\Secciones\\" + nombre));
    ejecuta(ventana->AbreSeccion1);
  }
  // Copies a fixture of the window's tests into the section folder, replacing `de` by `a` in it.
  void copia_seccion(const std::string& fixture, const std::string& nombre,
                     const std::string& de = "", const std::string& a = "") {
    std::ifstream f(fs::path(DATOS_PRUEBA) / fixture, std::ios::binary);
    std::string texto((std::istreambuf_iterator<char>(f)), {});
    if (!de.empty())
      for (std::size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + a.size()))
        texto.replace(p, de.size(), a);
    std::ofstream(host("Proy/Secciones/" + nombre), std::ios::binary) << texto;
  }
  // The example beam of data/ejemplos/analisis-seccional (0.30 x 0.50 m of HA-30, 4 bars of 16 mm
  // and 2 of 12 mm of B-500-S) in a project of its own, opened through the dialog.
  void abre_viga() {
    fs::copy(raiz_repositorio() / "data" / "ejemplos" / "analisis-seccional", host("Viga"),
             fs::copy_options::recursive);
    registro.archivos.push_back(sistema("Viga\\Secciones\\Viga-Z1.sec"));
    ejecuta(ventana->AbreSeccion1);
  }
  std::vector<std::string> mensajes() const { return registro.avisos(); }
  // A file of a project's auxiliary folder ("<proyecto>\Secciones\Auxiliar\"), found as the
  // programs find it, without regard to the case of its folders: its host path, absolute, which
  // lee_bytes and fs take as it is.
  std::string auxiliar(const std::string& proyecto, const std::string& archivo) const {
    return ruta_host(sistema(proyecto + "\\Secciones\\Auxiliar\\" + archivo)).string();
  }

  std::unique_ptr<TAnalisisSecF> ventana;
};

TEST_F(AnalisisSecF, DisenoDeLaVentana) {
  TAnalisisSecF& v = *ventana;
  EXPECT_EQ(v.Caption, "Análisis Seccional");
  EXPECT_EQ(v.WindowState, ui::EstadoVentana::wsMaximized);
  EXPECT_EQ(v.Label3->Caption, "Seccion|");
  EXPECT_EQ(v.ValueListEditor1->Cells(1, 1), "-1840");
  EXPECT_EQ(v.ValueListEditor1->Cells(1, 2), "466");
  EXPECT_EQ(v.ValueListEditor1->Cells(1, 3), "1.00");
  EXPECT_EQ(v.ValueListEditor1->Keys(3), "Factor Armaduras ");
  ASSERT_EQ(v.StatusBar1->Panels.size(), 2u);
  EXPECT_EQ(v.StatusBar1->Panels[0].Width, 350);
  EXPECT_EQ(v.PageControl1->PageCount(), 7);
  EXPECT_EQ(v.PageControl1->Pages(6)->Caption, "Optim. Armadura Ménsula");
  EXPECT_EQ(v.PageControlPartes->PageCount(), 25);
  EXPECT_EQ(v.PageControlPartes->Pages(24)->Caption, "Parte Nº25");
  EXPECT_EQ(v.ComboT1->Items.Count(), 9);
  EXPECT_EQ(v.ComboT1->Items[8], "Ficticio (F)");
  EXPECT_EQ(v.ValueListEditor2->Keys(9), "I,fis,cdg,h Nd [cm4] ");
  EXPECT_EQ(v.ValueListEditor3->Keys(2), "ymax[cm] ");
  EXPECT_NE(v.MainMenu1->Find("CurvaturaLinealparaMomentoLineal1"), nullptr);
  EXPECT_EQ(v.Chart2->PopupMenuControl, v.PopupMenuChart1);
  EXPECT_EQ(v.Chart1->PopupMenuControl, v.PopupMenuChart1);
  // No chart shows a series before a command fills it.
  for (ui::Chart* g : {v.ChartEcConst1, v.Chart1, v.Chart2})
    for (int i = 0; i < g->SeriesCount(); ++i) EXPECT_FALSE(g->Series(i)->Active) << g->Name;
}

TEST_F(AnalisisSecF, AbreSeccionMuestraEtiquetasPropiedadesYPartes) {
  const ConDepuracion depuracion;  // the header searches are traced
  abre();
  TAnalisisSecF& v = *ventana;
  // The folders as the user reads them on this host.
  EXPECT_EQ(v.Label1->Caption, "Dir.Secciones|" + host("Proy").string() + "/Secciones/");
  EXPECT_EQ(v.Label2->Caption, "Dir.Materiales|" + host("Proy").string() + "/Materiales/");
  EXPECT_EQ(v.Label3->Caption, "Seccion Actual|Mixta.sec");
  EXPECT_GT(std::stod(v.ValueListEditor2->Cells(1, 1)), 0.0);
  EXPECT_GT(std::stod(v.ValueListEditor2->Cells(1, 4)), 0.0);
  EXPECT_EQ(v.StringGrid3->Cells(1, 0), "Nu - Md=k");
  EXPECT_EQ(v.ValueListEditor4->Cells(1, 1), "5");
  EXPECT_TRUE(fs::exists(host("Proy/QVdc.LOG")));

  // Cancelling the dialog keeps the section shown: labels, properties, parts and pictures.
  const std::string antes = v.Label3->Caption;
  const std::string area = v.ValueListEditor2->Cells(1, 1);
  const std::string zmax = v.ValueListEditor3->Cells(1, 4);
  const std::size_t trazos_1 = v.Image1->Canvas()->trazos().size();
  const std::size_t trazos_2 = v.Image2->Canvas()->trazos().size();
  const auto previos = mensajes().size();
  ui::despacha([&] { v.FormActivate(); });
  EXPECT_EQ(mensajes().size(), previos);  // no error on the way
  EXPECT_EQ(v.Label3->Caption, antes);
  EXPECT_EQ(v.ValueListEditor2->Cells(1, 1), area);
  EXPECT_EQ(v.ValueListEditor3->Cells(1, 4), zmax);
  EXPECT_EQ(v.ValueListEditor4->Cells(1, 1), "5");
  EXPECT_TRUE(v.PaginasParte[4]->TabVisible);
  EXPECT_EQ(v.Image1->Canvas()->trazos().size(), trazos_1);
  EXPECT_EQ(v.Image2->Canvas()->trazos().size(), trazos_2);

  // A chosen file that is not there is named in the window's message and taken as a cancel: the
  // labels keep naming the section shown, which stays.
  const std::string carpeta_antes = v.Label1->Caption;
  abre_otra("No Está.sec");
  EXPECT_EQ(mensajes().size(), previos + 1);
  EXPECT_EQ(mensajes().back(),
            "No se encuentra el archivo " + host("Proy/Secciones/No Está.sec").string());
  EXPECT_EQ(v.Label1->Caption, carpeta_antes);
  EXPECT_EQ(v.Label3->Caption, antes);
  EXPECT_EQ(v.ValueListEditor2->Cells(1, 1), area);
}

TEST_F(AnalisisSecF, OtraSeccionBorraLosResultadosDeLaAnterior) {
  abre();
  TAnalisisSecF& v = *ventana;
  fija(2, "20");
  ejecuta(v.CalculaSu1);
  ejecuta(v.PlanodeDeformacin1);
  ejecuta(v.DiagramaM1r1);
  ejecuta(v.MomentoLinealMnsula1);
  ASSERT_FALSE(v.StringGrid3->Cells(0, 1).empty());
  ASSERT_FALSE(v.StringGrid2->Cells(0, 1).empty());
  ASSERT_GT(v.Chart2->Series(0)->Count(), 0);
  ASSERT_GT(v.Chart1->Series(0)->Count(), 0);
  // What the window shows of the section and of each command's results.
  auto sin_resultados = [&](const std::string& caso) {
    for (int c = 0; c < 5; ++c) EXPECT_EQ(v.StringGrid3->Cells(c, 1), "") << caso << " " << c;
    for (int c = 0; c < 3; ++c) EXPECT_EQ(v.StringGrid2->Cells(c, 1), "") << caso << " " << c;
    EXPECT_EQ(v.Chart1->Series(0)->Count(), 0) << caso;
    EXPECT_EQ(v.Chart1->Series(0)->Title, "") << caso;
    EXPECT_EQ(v.Chart2->Series(0)->Count(), 0) << caso;
    // Emptied series are not shown: no line, no legend entry.
    for (ui::Chart* g : {v.Chart1, v.Chart2})
      for (int i = 0; i < g->SeriesCount(); ++i) EXPECT_FALSE(g->Series(i)->Active) << caso;
    EXPECT_EQ(v.Chart1->Foot.Text.Text().find("Mixta"), std::string::npos) << caso;
    EXPECT_EQ(v.Chart2->Foot.Text.Text().find("Mixta"), std::string::npos) << caso;
    EXPECT_EQ(v.Chart2->Title.Text.Text().find("DIAGRAMA"), std::string::npos) << caso;
    EXPECT_EQ(v.RichEdit1->Lines.Count(), 0) << caso;
    EXPECT_EQ(v.RichEdit2->Lines.Count(), 0) << caso;
    EXPECT_EQ(v.Label4->Caption, "Archivo: ") << caso;
    EXPECT_TRUE(textos_en(*v.DibPlDef).empty()) << caso;
  };

  // Another section that reads: the earlier results go, its own properties come.
  copia_seccion("SeccionT.sec", "SeccionT.sec");
  abre_otra("SeccionT.sec");
  EXPECT_EQ(v.Label3->Caption, "Seccion Actual|SeccionT.sec");
  sin_resultados("SeccionT");
  EXPECT_EQ(v.ValueListEditor4->Cells(1, 1), "3");
  // 1.0 x 0.2 + 0.3 x 0.6 m2 of concrete and three bars of 25 mm weighed by 200 / 28.58 GPa, in
  // cm2; centred on its centroid, 30.16 cm below the top fibre.
  EXPECT_EQ(v.ValueListEditor2->Cells(1, 1), "3903.06");
  EXPECT_EQ(v.ValueListEditor3->Cells(1, 3), "-30.16");
  EXPECT_EQ(v.ValueListEditor3->Cells(1, 4), "50");

  // A section that fails to read (its material is missing): its name with nothing of another.
  ejecuta(v.CalculaSu1);
  ASSERT_FALSE(v.StringGrid3->Cells(0, 1).empty());
  copia_seccion("SeccionT.sec", "Rota.sec", "HA-30", "NOEXISTE");
  const auto previos = mensajes().size();
  abre_otra("Rota.sec");
  EXPECT_GT(mensajes().size(), previos);
  EXPECT_EQ(v.Label3->Caption, "Seccion Actual|Rota.sec");
  sin_resultados("Rota");
  EXPECT_EQ(v.ValueListEditor2->Cells(1, 1), "");
  EXPECT_EQ(v.ValueListEditor3->Cells(1, 1), "");
  EXPECT_EQ(v.ValueListEditor4->Cells(1, 1), "0");
  EXPECT_FALSE(v.PaginasParte[0]->TabVisible);
  EXPECT_LE(v.Image1->Canvas()->trazos().size(), 1u);  // blank: at most the white fill
}

// Each row of forces against the slips a careless user types, through every command that reads it:
// the refusal names the row, the list is marked, the command's page is cleared and no result file
// changes, byte for byte.
TEST_F(AnalisisSecF, CadaFilaRechazaLoQueNoEsUnNumeroDeSuRangoSinTocarArchivos) {
  abre();
  TAnalisisSecF& v = *ventana;
  fija(2, "20");
  for (ui::MenuItem* orden :
       {v.CalculaSu1, v.PlanodeDeformacin1, v.DiagramaM1r1, v.MomentoLinealMnsula1})
    ejecuta(orden);
  ASSERT_TRUE(mensajes().empty()) << mensajes().front();
  const std::vector<std::string> archivos = {
      "Proy/Secciones/Mixta.sec.Mcurv", "Proy/Secciones/Mixta.sec.DimCurvCte",
      auxiliar("Proy", "PlDefor.sec"), auxiliar("Proy", "PTENSION.sec"),
      auxiliar("Proy", "PTENSION2.sec")};
  auto contenidos = [&] {
    std::vector<std::string> c;
    for (const std::string& a : archivos) c.push_back(lee_bytes(a));
    return c;
  };
  const std::vector<std::string> antes = contenidos();
  for (const std::string& c : antes) ASSERT_FALSE(c.empty());

  struct Fila {
    int fila;
    prueba_campos::CampoTecleado campo;
    std::vector<ui::MenuItem*> ordenes;
  };
  const Fila filas[] = {
      {1, prueba_campos::cualquiera("Nd [kN] (Comp.<0)"),
       {v.CalculaSu1, v.PlanodeDeformacin1, v.DiagramaM1r1, v.MomentoLinealMnsula1}},
      {2, prueba_campos::cualquiera("Md [kNm]"),
       {v.CalculaSu1, v.PlanodeDeformacin1, v.MomentoLinealMnsula1}},
      {3, {"Factor Armaduras", "un número entre 0 y 10", "un número entre 0 y 10", true, false},
       {v.PlanodeDeformacin1, v.DiagramaM1r1}},
  };
  for (const Fila& f : filas) {
    const std::string bueno = v.ValueListEditor1->Cells(1, f.fila);
    auto casos = prueba_campos::deslices(f.campo);
    // Ten times the diameters is the factor's bound.
    if (f.fila == 3)
      casos.emplace_back("12", prueba_campos::rechazo(f.campo.campo, "12", f.campo.admite));
    for (const auto& [texto, mensaje] : casos) {
      fija(f.fila, texto);
      for (ui::MenuItem* orden : f.ordenes) {
        SCOPED_TRACE(f.campo.campo + " = \"" + texto + "\", " + orden->Caption);
        registro.limpia();
        ejecuta(orden);
        EXPECT_EQ(mensajes(), std::vector<std::string>{mensaje});
        EXPECT_TRUE(ui::campo_marcado(*v.ValueListEditor1));
      }
    }
    fija(f.fila, bueno);
  }
  EXPECT_EQ(contenidos(), antes);
  // Every command's results went with its refusal.
  EXPECT_EQ(v.StringGrid3->Cells(0, 1), "");
  EXPECT_EQ(v.StringGrid2->Cells(0, 1), "");
  EXPECT_EQ(v.Chart2->Series(0)->Count(), 0);
  EXPECT_EQ(v.RichEdit2->Lines.Count(), 0);
  EXPECT_EQ(v.Chart1->Series(0)->Count(), 0);
  EXPECT_EQ(v.RichEdit1->Lines.Count(), 0);
  EXPECT_EQ(v.Label4->Caption, "Archivo: ");

  // Zero reinforcement is a value like any other; a row read well loses its mark.
  fija(3, "0");
  registro.limpia();
  ejecuta(v.DiagramaM1r1);
  EXPECT_TRUE(mensajes().empty());
  EXPECT_FALSE(ui::campo_marcado(*v.ValueListEditor1));
  EXPECT_NE(lee_bytes(archivos[0]), antes[0]);
}

// Forces the section cannot take: no diagram beyond its axial capacity (the engine would give a
// row of zeros for every point), no plane and no cantilever table without the plane of the forces.
// Each says so naming the forces; the files of an earlier run stay as they were.
TEST_F(AnalisisSecF, EsfuerzosQueLaSeccionNoResisteNoCalculanNiEscriben) {
  abre_viga();
  TAnalisisSecF& v = *ventana;
  fija(1, "-200");
  fija(2, "80");
  for (ui::MenuItem* orden : {v.PlanodeDeformacin1, v.DiagramaM1r1, v.MomentoLinealMnsula1})
    ejecuta(orden);
  ASSERT_TRUE(mensajes().empty()) << mensajes().front();
  const std::vector<std::string> archivos = {"Viga/Secciones/Viga-Z1.sec.Mcurv",
                                             "Viga/Secciones/Viga-Z1.sec.DimCurvCte",
                                             auxiliar("Viga", "PlDefor.sec")};
  std::vector<std::string> antes;
  for (const std::string& a : archivos) antes.push_back(lee_bytes(a));

  // Tension beyond As fyd = 448 kN, compression beyond the whole section's.
  for (const char* nd : {"5000", "-3500"}) {
    SCOPED_TRACE(nd);
    fija(1, nd);
    registro.limpia();
    ejecuta(v.DiagramaM1r1);
    EXPECT_EQ(mensajes(), std::vector<std::string>{prueba_campos::rechazo(
                              "Nd [kN] (Comp.<0)", nd,
                              "un axil que la sección Viga-Z1.sec resista (compresión "
                              "negativa, tracción positiva); con este no hay diagrama "
                              "momento-curvatura")});
    EXPECT_TRUE(ui::campo_marcado(*v.ValueListEditor1));
    EXPECT_EQ(v.Chart2->Series(0)->Count(), 0);
    EXPECT_EQ(v.RichEdit2->Lines.Count(), 0);
  }

  // A moment beyond the beam's capacity (187 kNm sagging under 200 kN of compression).
  fija(1, "-200");
  fija(2, "400");
  const std::string sin_plano =
      "No se encuentra el plano de deformación de la sección Viga-Z1.sec con \"Nd [kN] "
      "(Comp.<0)\" = -200 y \"Md [kNm]\" = 400: la sección no resiste esos esfuerzos o la "
      "búsqueda no converge.";
  for (ui::MenuItem* orden : {v.PlanodeDeformacin1, v.MomentoLinealMnsula1}) {
    SCOPED_TRACE(orden->Caption);
    registro.limpia();
    ejecuta(orden);
    EXPECT_EQ(mensajes(), std::vector<std::string>{sin_plano});
  }
  EXPECT_EQ(v.StringGrid2->Cells(0, 1), "");
  EXPECT_EQ(v.StringGrid2->Cells(1, 1), "");
  EXPECT_EQ(v.StringGrid2->Cells(2, 1), "¡NC!");
  EXPECT_TRUE(textos_en(*v.DibPlDef).empty());
  EXPECT_EQ(v.RichEdit1->Lines.Count(), 0);
  for (std::size_t i = 0; i < archivos.size(); ++i)
    EXPECT_EQ(lee_bytes(archivos[i]), antes[i]) << archivos[i];
}

// A tension is a tension: with Md = 0 the ray is the N axis and the beam fails in tension where its
// diagram meets M = 0. Its bars all yield at As fyd = (4 pi 8^2 + 2 pi 6^2) mm2 x 500 / 1.15 MPa =
// 448.02 kN, but lying off the centroid they carry 49.5 kNm about it there; the force that
// carries no moment is 203.45 kN (the strip integration of prueba_agotamiento_seccion_f), a
// factor of 1.02 for Nd = +200 kN, on the N column as on the radial one.
TEST_F(AnalisisSecF, CalculaSuDeUnaTraccionEsElAgotamientoDeLasBarras) {
  abre_viga();
  TAnalisisSecF& v = *ventana;
  fija(1, "200");
  fija(2, "0");
  ejecuta(v.CalculaSu1);
  ASSERT_TRUE(mensajes().empty()) << mensajes().front();
  const std::string nu = "203.45 (1.02)";
  EXPECT_EQ(v.StringGrid3->Cells(1, 1), nu);
  // Md = 0: the moment has no factor, and the grid says so instead of a sentinel.
  EXPECT_EQ(v.StringGrid3->Cells(2, 1).substr(v.StringGrid3->Cells(2, 1).find(" (")),
            " (sin factor)");
  EXPECT_EQ(v.StringGrid3->Cells(3, 1), nu);
  EXPECT_EQ(v.StringGrid3->Cells(0, 1), "1.02");
}

// A force of 0 has no factor: its row says so, and no cell shows the 9999 of an undefined factor.
TEST_F(AnalisisSecF, CalculaSuFactoresYErrores) {
  abre_viga();
  TAnalisisSecF& v = *ventana;
  fija(1, "-200");
  fija(2, "80");
  ejecuta(v.CalculaSu1);
  EXPECT_EQ(v.PageControl1->ActivePage(), v.TabSheetEsfUltimos);
  EXPECT_FALSE(v.StringGrid3->Cells(0, 1).empty());
  EXPECT_NE(v.StringGrid3->Cells(1, 1).find(" ("), std::string::npos);

  struct Caso {
    std::string nd, md;
    int columna;
    std::string esperado;  // text inside the cell, or the message
  };
  const Caso casos[] = {
      {"0", "80", 1, "(sin factor)"},
      {"-200", "0", 2, "(sin factor)"},
  };
  for (const Caso& c : casos) {
    fija(1, c.nd);
    fija(2, c.md);
    ejecuta(v.CalculaSu1);
    EXPECT_NE(v.StringGrid3->Cells(c.columna, 1).find(c.esperado), std::string::npos)
        << c.nd << " " << c.md << ": " << v.StringGrid3->Cells(c.columna, 1);
    for (int col = 0; col < 5; ++col)
      EXPECT_EQ(v.StringGrid3->Cells(col, 1).find("9999"), std::string::npos) << col;
  }
}

TEST_F(AnalisisSecF, DiagramaMomentoCurvaturaTodosLosPuntosYFactor) {
  abre();
  TAnalisisSecF& v = *ventana;
  ejecuta(v.DiagramaM1r1);
  const fs::path archivo = host("Proy/Secciones/Mixta.sec.Mcurv");
  const auto base = lineas(archivo);
  ASSERT_EQ(base.size(), 2u + 41u);  // every computed point, the last included
  EXPECT_EQ(base[0], "[M|1/r mkN,km-1]");
  EXPECT_EQ(base[1], ".");
  EXPECT_EQ(base[2].size(), 20u);
  EXPECT_LT(std::stod(base[2].substr(10)), 0.0);  // first point: negative ultimate curvature
  EXPECT_GT(std::stod(base.back().substr(10)), 0.0);
  EXPECT_EQ(v.Chart2->LeftAxis.Title.Caption, "Momento [kNm]");
  EXPECT_EQ(v.Chart2->BottomAxis.Title.Caption, "Curvatura [km-1]");
  EXPECT_EQ(v.Chart2->Foot.Text[0], "Mixta.sec");
  EXPECT_EQ(v.Chart2->Series(0)->Count(), 41 - 2);
  EXPECT_TRUE(v.Chart2->Series(0)->Active);
  EXPECT_EQ(v.Chart2->Series(0)->Title, "M-1/r");
  EXPECT_NE(v.Chart2->Title.Text.Text().find("DIAGRAMA MOMENTO - CURVATURA N=-500.00"),
            std::string::npos);
  EXPECT_EQ(v.RichEdit2->Lines.Count(), 43);

  // The reinforcement factor holds at every point, not only at the first. Half the bars: the
  // fixture's plate, drawn the way of a hole, takes its area away, so that more bars would leave
  // -500 kN beyond what the section carries.
  fija(3, "0.5");
  ejecuta(v.DiagramaM1r1);
  const auto doble = lineas(archivo);
  ASSERT_EQ(doble.size(), base.size());
  int distintos = 0;
  for (std::size_t i = 2; i < base.size(); ++i)
    if (base[i] != doble[i]) ++distintos;
  EXPECT_GT(distintos, 30);
}

TEST_F(AnalisisSecF, ArmaduraMensulaCurvaturaConstanteYLineal) {
  abre();
  TAnalisisSecF& v = *ventana;
  fija(2, "40");
  ejecuta(v.MomentoLinealMnsula1);
  const fs::path cte = host("Proy/Secciones/Mixta.sec.DimCurvCte");
  const auto l = lineas(cte);
  ASSERT_EQ(l.size(), 6u + 1u + 20u);
  EXPECT_EQ(l[0], "DIMENSIONAMIENTO DE ARMADURA PARA MANTENER LA CURVATURA CONSTANTE. C=8");
  EXPECT_EQ(l[1].rfind("Nd [kN] = -500.000 Axil", 0), 0u);
  EXPECT_EQ(l[5], ".");
  EXPECT_EQ(l[6].substr(10, 10), "      1.00");
  EXPECT_EQ(l.back().substr(0, 20), "      0.00      0.00");
  for (std::size_t i = 7; i < l.size(); ++i) {
    EXPECT_EQ(l[i].substr(50), "   ") << l[i];
    // The factor never grows along the cantilever.
    EXPECT_LE(std::stod(l[i].substr(20, 10)), std::stod(l[i - 1].substr(20, 10)) + 1e-9);
  }
  EXPECT_EQ(v.Chart1->Series(0)->Count(), 21);
  EXPECT_EQ(v.Chart1->Series(0)->Title, "Nd=-500kN Md=40kNm");
  EXPECT_EQ(v.Chart1->Foot.Text[0], "Sección: Mixta.sec");
  EXPECT_EQ(v.Label4->Caption, host("Proy/Secciones/Mixta.sec.DimCurvCte").string());
  // The points went to the line series; the point series holds none and is not shown.
  EXPECT_TRUE(v.Chart1->Series(0)->Active);
  EXPECT_FALSE(v.Chart1->Series(1)->Active);
  // The status bar ends with the run's end and the file it wrote.
  EXPECT_EQ(v.StatusBar1->Panels[0].Text,
            "Dimensionamiento finalizado. Archivo: Mixta.sec.DimCurvCte");
  EXPECT_EQ(v.StatusBar1->Panels[1].Text, "");

  // Linear mode with a negative moment on the example beam: the bounded target keeps the sign of
  // the base curvature.
  abre_viga();
  fija(1, "-200");
  fija(2, "-40");
  ejecuta(v.CurvaturaLinealparaMomentoLineal1);
  ASSERT_TRUE(mensajes().empty()) << mensajes().front();
  const auto lin = lineas(host("Viga/Secciones/Viga-Z1.sec.DimCurvLineal"));
  ASSERT_EQ(lin.size(), 27u);
  EXPECT_LT(std::stod(lin[6].substr(40, 10)), 0.0);
  EXPECT_EQ(lin.back().substr(40, 10), "    -0.001");
  EXPECT_NE(v.Chart1->Title.Text.Text().find("Curvatura Lineal"), std::string::npos);
}

TEST_F(AnalisisSecF, PlanoDeDeformacionRejillaYDiagramas) {
  abre();
  TAnalisisSecF& v = *ventana;
  fija(2, "20");
  ejecuta(v.PlanodeDeformacin1);
  EXPECT_EQ(v.StringGrid2->Cells(0, 0), "Curvatura [km-1]");
  EXPECT_EQ(v.StringGrid2->Cells(2, 1), "OK");
  EXPECT_FALSE(v.StringGrid2->Cells(0, 1).empty());
  // The plotting sections are working files: in the project's auxiliary folder, made for them.
  for (const char* f : {"PlDefor", "PTENSION", "PTENSION2"}) {
    EXPECT_TRUE(existe_fichero(sistema(std::string("Proy\\Secciones\\Auxiliar\\") + f + ".sec")))
        << f;
    EXPECT_FALSE(existe_fichero(sistema(std::string("Proy\\Secciones\\") + f + ".sec"))) << f;
  }
  EXPECT_TRUE(fs::exists(host("Proy/Materiales/DUMMY.MAT")));

  // Each diagram names the unit of its labels: strains in per mille, stresses in MPa.
  struct Caso {
    ui::Image* imagen;
    std::string unidades;
  };
  for (const Caso& c : {Caso{v.DibPlDef, "Deformación [‰]"}, Caso{v.DibSigma, "Tensión [MPa]"},
                        Caso{v.DibSigma2, "Tensión armadura [MPa]"}}) {
    const auto t = textos_en(*c.imagen);
    EXPECT_NE(std::find(t.begin(), t.end(), c.unidades), t.end()) << c.imagen->Name;
  }
}

// After every command the user's section folder holds the user's files, as they were, and the
// results named after the analysed section; nothing else. The user's own sections called as the
// plotting sections (in another case too) are neither overwritten nor drawn in their place: the
// diagrams are written and read back in the project's auxiliary folder.
TEST_F(AnalisisSecF, LasSeccionesDelUsuarioSoloGuardanSusArchivosTrasElAnalisis) {
  abre();
  TAnalisisSecF& v = *ventana;
  fija(2, "20");
  // The diagrams as drawn while the user's folder holds none of their names.
  ejecuta(v.PlanodeDeformacin1);
  ASSERT_EQ(v.StringGrid2->Cells(2, 1), "OK");
  // What a picture shows: each entry's order, points and text.
  auto dibujo = [](ui::Image& imagen) {
    std::vector<std::tuple<ui::Orden, std::vector<ui::Punto>, std::string>> d;
    for (const ui::Trazo& tr : imagen.Canvas()->trazos()) d.emplace_back(tr.orden, tr.puntos, tr.texto);
    return d;
  };
  const auto plano = dibujo(*v.DibPlDef);
  const auto tensiones = dibujo(*v.DibSigma);
  ASSERT_FALSE(plano.empty());
  const std::string diagrama = lee_bytes(auxiliar("Proy", "PlDefor.sec"));
  ASSERT_FALSE(diagrama.empty());

  copia_seccion("SeccionT.sec", "PlDefor.sec");
  copia_seccion("SeccionT.sec", "Ptension.SEC");
  auto archivos_usuario = [&] {
    std::map<std::string, std::string> a;
    for (const auto& e : fs::directory_iterator(host("Proy/Secciones")))
      if (e.is_regular_file())
        a[e.path().filename().string()] = lee_bytes("Proy/Secciones/" + e.path().filename().string());
    return a;
  };
  const std::map<std::string, std::string> antes = archivos_usuario();
  for (ui::MenuItem* orden : {v.CalculaSu1, v.PlanodeDeformacin1, v.DiagramaM1r1,
                              v.MomentoLinealMnsula1, v.SeccionenDXF1})
    ejecuta(orden);
  EXPECT_TRUE(mensajes().empty()) << mensajes().front();

  const std::map<std::string, std::string> despues = archivos_usuario();
  for (const auto& [nombre, bytes] : antes) {
    ASSERT_TRUE(despues.count(nombre)) << nombre;
    EXPECT_EQ(despues.at(nombre), bytes) << nombre;
  }
  for (const auto& [nombre, bytes] : despues) {
    if (!antes.count(nombre)) {
      EXPECT_EQ(nombre.rfind("Mixta.sec.", 0), 0u) << nombre << " entre las secciones del usuario";
    }
  }
  // The same diagrams, from the same working files.
  EXPECT_TRUE(dibujo(*v.DibPlDef) == plano);
  EXPECT_TRUE(dibujo(*v.DibSigma) == tensiones);
  EXPECT_EQ(lee_bytes(auxiliar("Proy", "PlDefor.sec")), diagrama);
}

TEST_F(AnalisisSecF, PlanoSinMaterialFicticioAvisaUnaVezYNoEscribeDiagramas) {
  abre();
  fija(2, "20");
  // The program folder has no materials to copy the dummy one from.
  CarpetaPrograma = sistema("Vacia");
  const auto previos = mensajes().size();
  ejecuta(ventana->PlanodeDeformacin1);
  const auto m = mensajes();
  ASSERT_EQ(m.size(), previos + 1);
  EXPECT_EQ(m.back(), "Error 3 (no existe la carpeta) en la apertura del fichero " +
                          ruta_pantalla(sistema("Vacia") + "\\Materiales\\HA-25.MAT"));
  for (const char* f : {"PlDefor", "PTENSION", "PTENSION2"})
    for (const char* carpeta : {"Proy\\Secciones\\", "Proy\\Secciones\\Auxiliar\\"})
      EXPECT_FALSE(existe_fichero(sistema(carpeta + std::string(f) + ".sec"))) << carpeta << f;
}

TEST_F(AnalisisSecF, SeccionEnDxfYDialogoCancelado) {
  // Nothing chosen: no drawing at all (no ".dxf" in the current folder).
  ejecuta(ventana->SeccionenDXF1);
  EXPECT_FALSE(fs::exists(host(".dxf")));
  abre();
  ejecuta(ventana->SeccionenDXF1);
  const auto l = lineas(host("Proy/Secciones/Mixta.sec.dxf"));
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l.back(), "EOF");
}

TEST_F(AnalisisSecF, SeccionEnDxfDeDerechas) {
  // A T with its bars at the bottom of the web, read centred on its centroid: in the drawing the
  // flange is on top and the bars lie below the middle of the section's height.
  copia_seccion("SeccionT.sec", "SeccionT.sec");
  registro.archivos.push_back(sistema("Proy\\Secciones\\SeccionT.sec"));
  ejecuta(ventana->AbreSeccion1);
  ejecuta(ventana->SeccionenDXF1);
  std::vector<double> ala, vertices, barras;
  int polilinea = 0;
  std::string entidad;
  for (const auto& [codigo, valor] : grupos_entidades(host("Proy/Secciones/SeccionT.sec.dxf"))) {
    if (codigo == "0") {
      entidad = valor;
      if (entidad == "POLYLINE") ++polilinea;
    } else if (codigo == "20" && entidad == "VERTEX") {
      vertices.push_back(std::stod(valor));
      if (polilinea == 1) ala.push_back(std::stod(valor));
    } else if (codigo == "20" && entidad == "CIRCLE") {
      barras.push_back(std::stod(valor));
    }
  }
  ASSERT_EQ(polilinea, 2);
  ASSERT_EQ(barras.size(), 3u);
  const double arriba = *std::max_element(vertices.begin(), vertices.end());
  const double abajo = *std::min_element(vertices.begin(), vertices.end());
  EXPECT_NEAR(arriba - abajo, 0.8, 1e-5);
  EXPECT_NEAR(*std::max_element(ala.begin(), ala.end()), arriba, 1e-5);  // the flange on top
  for (double b : barras) EXPECT_NEAR(b, abajo + 0.05, 1e-5);  // 0.05 above the bottom fibre
}

TEST_F(AnalisisSecF, SeccionEnDxfSinPlantillasAvisaUnaVezYNoDejaArchivo) {
  abre();
  ejecuta(ventana->SeccionenDXF1);
  const fs::path dxf = host("Proy/Secciones/Mixta.sec.dxf");
  const auto bueno = lineas(dxf);
  ASSERT_FALSE(bueno.empty());

  // A program folder without the drawing templates: one message, the earlier drawing kept, and
  // no empty drawing where there was none.
  CarpetaPrograma = sistema("Vacia");
  const std::string esperado = "Error 3 (no existe la carpeta) en la apertura del fichero " +
                               ruta_pantalla(sistema("Vacia") + "\\RUdCab.DXF");
  for (bool habia : {true, false}) {
    if (!habia) fs::remove(dxf);
    const auto previos = mensajes().size();
    ejecuta(ventana->SeccionenDXF1);
    const auto m = mensajes();
    ASSERT_EQ(m.size(), previos + 1) << habia;
    EXPECT_EQ(m.back(), esperado);
    if (habia)
      EXPECT_EQ(lineas(dxf), bueno);
    else
      EXPECT_FALSE(fs::exists(dxf));
  }
}

TEST_F(AnalisisSecF, MenuEmergenteActuaSobreSuGrafico) {
  abre();
  TAnalisisSecF& v = *ventana;
  ejecuta(v.DiagramaM1r1);
  auto& sol = ui::exportador_graficos_sin_pantalla().solicitudes;
  v.PopupMenuChart1->Popup(v.Chart2);
  ejecuta(v.MenuItem4);
  ejecuta(v.GrabarMetaFile1);
  ASSERT_EQ(sol.size(), 2u);
  EXPECT_EQ(sol[0].grafico, "Chart2");
  EXPECT_TRUE(sol[0].proporcional);
  EXPECT_EQ(mensajes().back(), "Impresión Finalizada");
  EXPECT_EQ(sol[1].grafico, "Chart2");
  EXPECT_EQ(sol[1].formato, ui::FormatoImagen::EMF);
  EXPECT_EQ(sol[1].archivo.filename().string(), "DIAGRAMA MOMENTO - CURVATURA N=-500.00.emf");
}

TEST_F(AnalisisSecF, VerEcuacionConstitutiva) {
  TAnalisisSecF& v = *ventana;
  registro.archivos.push_back(sistema("Proy\\Materiales\\HA-30.MAT"));
  ejecuta(v.VerEcConstitutiva1);
  EXPECT_EQ(v.PageControl1->ActivePage(), v.TabSheetEcConst);
  EXPECT_GT(v.ChartEcConst1->Series(0)->Count(), 2);
  EXPECT_TRUE(v.ChartEcConst1->Series(0)->Active);
  EXPECT_FALSE(v.ChartEcConst1->Series(1)->Active);
  EXPECT_EQ(v.ChartEcConst1->LeftAxis.Title.Caption, "Tensión[MPa]");
  EXPECT_EQ(v.ChartEcConst1->BottomAxis.Title.Caption, "Deformación x 1000");
  EXPECT_GT(v.StringGridComp->RowCount(), 2);
  EXPECT_TRUE(fs::exists(host("Proy/Materiales/LOG.LOG")));

  // Cancelling the dialog keeps the law shown: chart and tables alike.
  const int puntos = v.ChartEcConst1->Series(0)->Count();
  const int filas = v.StringGridComp->RowCount();
  const std::string celda = v.StringGridTracc->Cells(1, 2);
  ejecuta(v.VerEcConstitutiva1);
  EXPECT_EQ(v.ChartEcConst1->Series(0)->Count(), puntos);
  EXPECT_EQ(v.StringGridComp->RowCount(), filas);
  EXPECT_EQ(v.StringGridTracc->Cells(1, 2), celda);
  EXPECT_EQ(v.PageControl1->ActivePage(), v.TabSheetEcConst);
}

// The T section's file with "Gen" typed for "PDef": turned over as a section given with z
// upwards, its outline runs the way that takes area away, with no part that adds area about it.
// Opening it, and "Calcula Su" on it, end with the reader's message naming its file, the part and
// the mend, and no property is shown.
TEST_F(AnalisisSecF, UnaSeccionDeAreaNegativaNoMuestraPropiedades) {
  abre();
  TAnalisisSecF& v = *ventana;
  copia_seccion("SeccionT.sec", "Vuelta.sec", "PDef", "Gen");
  const std::string mensaje =
      "La sección Asimetrica Seccion en T con armadura inferior del archivo " +
      host("Proy/Secciones/Vuelta.sec").string() +
      " no se puede leer: la parte 1 resta área: sus puntos van en sentido horario, dibujados con "
      "y hacia la derecha y z hacia arriba como los da una sección de tipo \"Gen\"; y no está "
      "entera dentro de una parte que sume área (queda fuera de todas las que suman). Si es "
      "maciza, invierta el orden de sus puntos (en sentido antihorario suma área); si ha de "
      "quitar área, hágala un hueco de tipo H.";
  const auto previos = mensajes().size();
  abre_otra("Vuelta.sec");
  ASSERT_EQ(mensajes().size(), previos + 1);
  EXPECT_EQ(mensajes().back(), mensaje);
  EXPECT_EQ(v.Label3->Caption, "Seccion Actual|Vuelta.sec");
  for (int fila = 1; fila <= 5; ++fila) EXPECT_EQ(v.ValueListEditor2->Cells(1, fila), "") << fila;

  ejecuta(v.CalculaSu1);
  ASSERT_EQ(mensajes().size(), previos + 2);
  EXPECT_EQ(mensajes().back(), mensaje);
  for (int c = 0; c < 5; ++c) EXPECT_EQ(v.StringGrid3->Cells(c, 1), "") << c;
}

TEST_F(AnalisisSecF, ModificarSeccionYTrapecios) {
  TAnalisisSecF& v = *ventana;
  v.BitBtn1->Click();
  EXPECT_TRUE(v.ComboT1->Enabled && v.ComboU1->Enabled && v.ParteStringGrid1->Enabled &&
              v.ParteValueListEditor1->Enabled);
  v.ComboT1->elige(0);
  EXPECT_EQ(v.ParteValueListEditor1->Cells(1, 1), "1");
  EXPECT_EQ(v.ParteValueListEditor1->Cells(1, 2), "0.000");
  EXPECT_EQ(v.ParteStringGrid1->ColCount(), 4);
  EXPECT_EQ(v.ParteStringGrid1->Cells(3, 0), "Canto Nº [m]");
  EXPECT_EQ(v.ParteStringGrid1->Cells(2, 1), "0.000");
  v.ParteStringGrid1->SetCell(2, 1, "x");
  v.ComboT1->elige(1);  // another kind: nothing prepared
  EXPECT_EQ(v.ParteStringGrid1->Cells(2, 1), "x");
}

}  // namespace
