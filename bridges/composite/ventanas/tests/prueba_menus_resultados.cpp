// The menus of the composite results window driven headlessly on a deck of one span of two points
// (N = 2): the menu tree and its silent items, the construction phases from a hand-made "PC.RES"
// (a modal pause between phases, a missing file said and ending nothing), the phase drawing's axis
// against its rule worked by hand, the slab-cracking items on hand-made summed files and their
// missing files, the plastification items (each one's files, limit and unit), the ultimate items
// wired to the per-point arrays (their listings absent: the readers say so and the arrays drawn
// are those in memory), and the section-analysis listings. Lines are located through the model
// window the graph left (DesplazamientoX/Y and its ranges).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/datos_posproceso.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/dibujo_escala.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/ventanas/graficos_tablero_zevu.hpp"
#include "bridges/composite/ventanas/menus_resultados_zevu.hpp"
#include "bridges/composite/ventanas/resultados_zevu.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

using namespace bridges::composite;

class mr_Menus : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    reinicia_modelo_tablero();
    reinicia_puntos_calculo();
    reinicia_datos_posproceso();
    NumeroVanos = 1;
    DivisionesVano = 2;
    LongitudVano[1] = 2.0;  // bars of 1 m: a station's abscissa is its number
    FckHormigon = 300.0;
    FyAcero = 2600.0;
    CarpetaProyecto = sistema() + "\\";
    NombreObra = "obra";
    BaseObra = sistema("obra");
    QVpZEVU2Res = &ventana;
  }
  void TearDown() override {
    QVpZEVU2Res = nullptr;
    reinicia_puntos_calculo();
    reinicia_datos_posproceso();
    reinicia_modelo_tablero();
    PruebaUi::TearDown();
  }

  void mr_escribe(const std::string& nombre, const std::vector<std::string>& lineas) {
    std::string bytes;
    for (const std::string& l : lineas) bytes += l + "\r\n";
    escribe_bytes(nombre, bytes);
  }
  // A summed concrete file as the top-slab readers take it: per point the start MIN and MAX rows,
  // a line, the end MIN and MAX rows; each row's two values (upper, lower fibre) are v and v + 1.
  void mr_escribe_losa(const std::string& nombre, double v) {
    std::vector<std::string> l(4, "cabecera");
    for (int p = 1; p <= 2; ++p)
      for (int lado = 0; lado < 2; ++lado) {
        const std::string a = std::to_string(v + p), b = std::to_string(v + p + 1);
        l.push_back("    " + std::to_string(p) + " " + std::string(9, '.') + " " + a + " " + b);
        l.push_back(std::string(15, '.') + " " + a + " " + b);
        l.push_back("");
      }
    mr_escribe(nombre, l);
  }

  ui::MenuItem* mr_item(const char* nombre) {
    ui::MenuItem* m = ventana.MainMenu1->Find(nombre);
    EXPECT_NE(m, nullptr) << nombre;
    return m;
  }
  std::vector<std::string> mr_textos() {
    std::vector<std::string> v;
    for (const ui::Trazo& t : ventana.Image1->Canvas()->trazos())
      if (t.orden == ui::Orden::TextOut) v.push_back(t.texto);
    return v;
  }
  bool mr_escrito(const std::string& texto) {
    for (const std::string& t : mr_textos())
      if (t == texto) return true;
    return false;
  }
  int mr_numero_trazos() { return static_cast<int>(ventana.Image1->Canvas()->trazos().size()); }
  // A model point of the window in force as a pixel of the results image.
  ui::Punto mr_pixel(double x, double y, double rx, double ry) {
    const double w = ventana.Image1->Width, h = ventana.Image1->Height;
    return ui::Point(static_cast<int>(std::nearbyint(w * (x + DesplazamientoX) / rx)),
                     static_cast<int>(std::nearbyint((1.0 - (y + DesplazamientoY) / ry) * h)));
  }
  // Whether a line between the two model points was drawn in that colour (either direction).
  bool mr_linea(double x1, double y1, double x2, double y2, double rx, double ry, ui::TColor color) {
    const ui::Punto a = mr_pixel(x1, y1, rx, ry), b = mr_pixel(x2, y2, rx, ry);
    for (const ui::Trazo& t : ventana.Image1->Canvas()->trazos())
      if (t.orden == ui::Orden::LineTo && t.pluma.Color == color &&
          ((t.puntos[0] == a && t.puntos[1] == b) || (t.puntos[0] == b && t.puntos[1] == a)))
        return true;
    return false;
  }

  TQVpZEVU2Res ventana;
};

// The step that writes the result files, after a missing one's name.
const std::string mr_paso = ": lo escribe Posproceso > ELS > Plastificaciones locales";

TEST_F(mr_Menus, ElArbolDeMenusConSusTextosYLosElementosSinAccion) {
  struct Caso {
    const char* nombre;
    const char* texto;
  };
  for (const Caso& c : {Caso{"Fisuracin1", "Fisuración"}, Caso{"LosaSuperiorQP1", "Losa Superior QP"},
                        Caso{"ModeloNofisurado1", "No fisurado (t0 y tinf) fibra-sup"},
                        Caso{"Nofisuradot0ytinffibrasup1", "No fisurado (t0 y tinf) fibra-inf"},
                        Caso{"ModeloFisurado1", "Fisurado (t0 y t inf) fibra_sup"},
                        Caso{"Fisuradot0ytinffibrainf1", "Fisurado (t0 y t inf) fibra-inf"},
                        Caso{"ensionesPC1", "Tensiones PC"},
                        Caso{"PlasfificacioneslocalesFRQ1", "Plasfificaciones locales FRQ"},
                        Caso{"ensionesHormQP1", "Tensiones Horm. QP"},
                        Caso{"ModFisurado1", "Mod. Fisurado"},
                        Caso{"ModeloNofisurado2", "Modelo NO fisurado"},
                        Caso{"SeccinMetlica1", "Sección Metálica"},
                        Caso{"EnvTorsores1", "Env. Torsores"}, Caso{"Mcurv1", "M-curv"},
                        Caso{"SeccinFisurada1", "Sección Fisurada"}}) {
    ui::MenuItem* m = mr_item(c.nombre);
    if (m != nullptr) {
      EXPECT_EQ(m->Caption, c.texto);
    }
  }
  ASSERT_EQ(ventana.MainMenu1->Items.Count(), 5);
  EXPECT_EQ(ventana.MainMenu1->Items.Items(4)->Caption, "Análisis Seccional");
  // "Fisuración FRQ": both models do nothing.
  ventana.Image1->Canvas()->MoveTo(0, 0);
  const int antes = mr_numero_trazos();
  mr_item("ModeloFisurado2")->Click();
  mr_item("ModeloNoFisurado3")->Click();
  EXPECT_EQ(mr_numero_trazos(), antes);
  EXPECT_TRUE(registro.avisos().empty());
}

// Without "PC.RES" the item says which file is missing and which step writes it, once.
TEST_F(mr_Menus, TensionesPCSinArchivoLoDiceSinDetenerNiDibujar) {
  NumFasesPC = 2;
  ventana.Image1->Canvas()->MoveTo(5, 5);
  ventana.Image1->Canvas()->LineTo(9, 9);
  EXPECT_NO_THROW(ventana.ensionesPC1Click());
  EXPECT_EQ(registro.avisos(),
            std::vector<std::string>{kNoSeEncuentraArchivoZevu +
                                     ruta_pantalla(CarpetaProyecto + "obraPC.RES") + mr_paso});
  // Only the clearing of the image is left: black, the background of its white axes.
  ASSERT_EQ(mr_numero_trazos(), 1);
  EXPECT_EQ(ventana.Image1->Canvas()->trazos()[0].orden, ui::Orden::CopyRect);
  EXPECT_EQ(ventana.Image1->Canvas()->trazos()[0].modo_copia, ui::cmBlackness);
}

TEST_F(mr_Menus, TensionesPCPausaEntreFasesYDejaLaUltima) {
  // Phase k: point p's start stresses (−10k·p, 5k), end stresses (−10k·p − 1, 5k + 1), σco,sup
  // and σco,inf in their fields of 10 from column 45.
  std::vector<std::string> l;
  for (int k = 1; k <= 2; ++k) {
    l.push_back("   FASE: " + std::to_string(k));
    l.push_back("cabecera de columnas");
    for (int p = 1; p <= 2; ++p) {
      for (int fin = 0; fin < 2; ++fin)
        l.push_back("    " + std::to_string(p) + " " + std::string(37, '.') + " " +
                    alinea_derecha(std::to_string(-10 * k * p - fin), 10) +
                    alinea_derecha(std::to_string(5 * k + fin), 10));
      l.push_back("");
    }
  }
  mr_escribe("obraPC.RES", l);
  NombreFase[1] = "Acero vano 1";
  NombreFase[2] = "Losa";

  NumFasesPC = 0;
  ventana.ensionesPC1Click();
  EXPECT_EQ(mr_numero_trazos(), 1);  // cleared, nothing drawn

  NumFasesPC = 2;
  ventana.ensionesPC1Click();
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{kIntroProximaFaseZevu});
  EXPECT_EQ(ventana.StatusBar1->Panels[0].Text, "Mensaje: Leyendo...");
  EXPECT_TRUE(mr_escrito("PLASTIFICACIONES LOCALES: Losa"));
  EXPECT_FALSE(mr_escrito("PLASTIFICACIONES LOCALES: Acero vano 1"));
  // The axis reaches the limits ±2600: range 5200, step 800, four steps each way.
  for (const char* t : {"s_cosup", "s_coinf", "(kg/cm²)", " 3200", "-3200"})
    EXPECT_TRUE(mr_escrito(t)) << t;
}

TEST_F(mr_Menus, ElEjeDeUnaFaseSegunSuRegla) {
  TTablaGraficoPuntos superior, inferior;
  // Point 1: upper 10 → 50, lower 20 → 30; point 2: upper 40 → 45, lower 0 → 0 (all ≥ 0).
  superior[1] = 10, superior[1 + 1290] = 50, superior[2] = 40, superior[2 + 1290] = 45;
  inferior[1] = 20, inferior[1 + 1290] = 30;
  // Without limits: max 50, min 0; step of 50 is 8 (k = 50 in 10..99 → 0.8·10); 7 steps up, one
  // below zero all the same.
  escala_tensiones_fase e = dibuja_tensiones_fase(superior, inferior, 100, "s", "u", "f", false);
  EXPECT_DOUBLE_EQ(e.paso, 8.0);
  EXPECT_DOUBLE_EQ(e.tope, 56.0);
  EXPECT_TRUE(mr_escrito("   -8"));
  EXPECT_TRUE(mr_escrito("   56"));
  EXPECT_FALSE(mr_escrito("  -16"));
  // Upper fibre green: the point's segment and the joint to the next point's start.
  EXPECT_TRUE(mr_linea(0, 10, 1, 50, e.rango_x, e.rango_y, ui::clGreen));
  EXPECT_TRUE(mr_linea(1, 50, 1, 40, e.rango_x, e.rango_y, ui::clGreen));
  EXPECT_FALSE(mr_linea(2, 45, 2, 0, e.rango_x, e.rango_y, ui::clGreen));
  EXPECT_TRUE(mr_linea(0, 20, 1, 30, e.rango_x, e.rango_y, ui::clRed));

  // With the limits ±100 the axis reaches them: range 200, step 40, three steps each way. Their
  // labels stand 0.7 bar after the deck's end, inside the window (up to 1.25·L) once N is 4.
  DivisionesVano = 4;
  LongitudVano[1] = 4.0;
  borra_imagen_resultados();
  e = dibuja_tensiones_fase(superior, inferior, 100, "s", "u", "f", true);
  EXPECT_DOUBLE_EQ(e.paso, 40.0);
  EXPECT_DOUBLE_EQ(e.tope, 120.0);
  for (const char* t : {" -120", "  120", "  100.00", " -100.00"}) EXPECT_TRUE(mr_escrito(t)) << t;
  EXPECT_TRUE(mr_linea(0, -100, 4, -100, e.rango_x, e.rango_y, ui::clFuchsia));

  // A limit of exactly 1 gives labels of 2 decimals and no limit labels.
  borra_imagen_resultados();
  e = dibuja_tensiones_fase(TTablaGraficoPuntos{}, TTablaGraficoPuntos{}, 1, "s", "u", "f", true);
  EXPECT_TRUE(mr_escrito(" 1.20"));
  EXPECT_FALSE(mr_escrito("    1.00"));
}

TEST_F(mr_Menus, LosaSuperiorQPFaltandoSusArchivosYConEllos) {
  // The uncracked items say the data are missing; the cracked ones too (with the same words).
  for (const char* item : {"ModeloNofisurado1", "Fisuradot0ytinffibrainf1"}) {
    registro.limpia();
    mr_item(item)->Click();
    EXPECT_EQ(registro.avisos(), std::vector<std::string>{kEstosDatosNoCalculadosZevu}) << item;
  }
  mr_escribe_losa("HMCPMYN0.RES", 10);
  mr_escribe_losa("HMCPMYNI.RES", 20);
  registro.limpia();
  mr_item("ModeloNofisurado1")->Click();
  EXPECT_TRUE(registro.avisos().empty());
  for (const char* t : {"FISURACION: TENSIONES EN LOSA SUPERIOR. COMBINACION: QP",
                        "MODELO:No fisurado", "sig_t0", "sig_tinf.", "(kg/cm²)"})
    EXPECT_TRUE(mr_escrito(t)) << t;
  EXPECT_EQ(ventana.Image1->Canvas()->Font.Color, ui::clBlue);
  // Upper fibre (the first value): point 1's MIN at time 0 from 11 to 11, as read.
  EXPECT_TRUE(mr_linea(0, 11, 1, 11, RangoEscalaX, RangoEscalaY, ui::clGreen));
  // Lower fibre: the second value of each row.
  borra_imagen_resultados();
  mr_item("Nofisuradot0ytinffibrasup1")->Click();
  EXPECT_TRUE(mr_linea(0, 12, 1, 12, RangoEscalaX, RangoEscalaY, ui::clGreen));
}

TEST_F(mr_Menus, FisuracionQPDibujaPPYQPSobreLaImagen) {
  ventana.Image1->Canvas()->MoveTo(3, 3);
  ventana.Image1->Canvas()->LineTo(4, 4);
  // No PP files: said, then the QP graph of the model; no QP files either: said too.
  mr_item("ModFisurado1")->Click();
  EXPECT_EQ(registro.avisos(),
            (std::vector<std::string>{
                kDatosNoCalculadosZevu,
                "No se encuentra uno de los siguientes archivos: " +
                    ruta_pantalla(CarpetaProyecto + "HMCPMYF0.RES") + " o " +
                    ruta_pantalla(CarpetaProyecto + "HMCPMYFI.RES") + mr_paso}));
  for (const char* n : {"HMPPMYN0.RES", "HMPPMYNI.RES", "HMCPMYF0.RES", "HMCPMYFI.RES"})
    mr_escribe_losa(n, 10);
  registro.limpia();
  mr_item("ModFisurado1")->Click();
  EXPECT_TRUE(registro.avisos().empty());
  // Not cleared: the mark drawn before is still there, under both graphs.
  EXPECT_EQ(ventana.Image1->Canvas()->trazos()[1].puntos[1], ui::Point(4, 4));
  for (const char* t : {"FISURACION: TENSIONES EN LOSA SUPERIOR. COMBINACION: PP",
                        "FISURACION: TENSIONES EN LOSA SUPERIOR. COMBINACION: QP", "MODELO: F",
                        "stinf.", "s_tinf.", "(kg/cm²)", "(kg/cm²)"})
    EXPECT_TRUE(mr_escrito(t)) << t;
}

TEST_F(mr_Menus, CadaPlastificacionLeeSusArchivosConSuLimiteYSuUnidad) {
  struct Caso {
    const char* item;
    const char* archivo;  // its My file; the Vz file has "VZ" in place of "MY"
    const char* unidad;
    const char* modelo;
    const char* tiempo;
  };
  const Caso casos[] = {
      {"SecFist01", "AEPPMYF0", "(kg/cm²)", "MODELO:Fisurado", "TIEMPO CERO"},
      {"SecFisTinf1", "AEPPMYFI", "(kg/cm²)", "MODELO:Fisurado", "TIEMPO INFINITO"},
      {"SecNOFist01", "AEPPMYN0", "(kg/cm²)", "MODELO:No fisurado", "TIEMPO CERO"},
      {"SecNOFisTinf1", "AEPPMYNI", "(kg/cm²)", "MODELO:No fisurado", "TIEMPO INFINITO"},
      {"SecFist02", "AEFRMYF0", "(kg/cm²)", "MODELO:Fisurado", "TIEMPO CERO"},
      {"SecFistinf2", "AEFRMYFI", "(kg/cm²)", "MODELO:Fisurado", "TIEMPO INFINITO"},
      {"SecNOFist02", "AEFRMYN0", "(kg/cm²)", "MODELO:No fisurado", "TIEMPO CERO"},
      {"SecNOFisTinf2", "AEFRMYNI", "(kg/cm²)", "MODELO:No fisurado", "TIEMPO INFINITO"},
      {"SecFist03", "HMPPMYF0", "(kg/cm²)", "MODELO:Fisurado", "TIEMPO CERO"},
      {"SecFisTinf3", "HMPPMYFI", "(kg/cm²)", "MODELO:Fisurado", "TIEMPO INFINITO"},
      {"SecNofist03", "HMPPMYN0", "(kg/cm²)", "MODELO:No fisurado", "TIEMPO CERO"},
      {"SecNofisTinf3", "HMPPMYNI", "(kg/cm²)", "MODELO:No fisurado", "TIEMPO INFINITO"},
      {"SeFist01", "HMFRMYF0", "(kg/cm²)", "MODELO:Fisurado", "TIEMPO CERO"},
      {"SecFistinf4", "HMFRMYFI", "(kg/cm²)", "MODELO:Fisurado", "TIEMPO INFINITO"},
      {"SecNOFist04", "HMFRMYN0", "(kg/cm²)", "MODELO:No fisurado", "TIEMPO CERO"},
      {"SecNOFistinf4", "HMFRMYNI", "(kg/cm²)", "MODELO:No fisurado", "TIEMPO INFINITO"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item);
    registro.limpia();
    mr_item(c.item)->Click();
    std::string vz = c.archivo;
    vz.replace(4, 2, "VZ");
    // Neither file exists: each is said and the graph is drawn with its series at 0.
    EXPECT_EQ(registro.avisos(),
              (std::vector<std::string>{
                  kNoSeEncuentraArchivoZevu + ruta_pantalla(CarpetaProyecto + c.archivo + ".RES") +
                      mr_paso,
                  kNoSeEncuentraArchivoZevu + ruta_pantalla(CarpetaProyecto + vz + ".RES") +
                      mr_paso}));
    const bool acero = c.archivo[0] == 'A';
    const std::string comb = std::string(c.archivo).substr(2, 2);
    for (const std::string& t :
         {"PLASTIFICACIONES LOCALES, TENSIONES EN " + std::string(acero ? "ACERO" : "HORMIGON") +
              ".COMBINACION " + comb,
          std::string(c.modelo), std::string(c.tiempo), std::string(c.unidad),
          std::string(acero ? "s_co_sup My" : "s_sup My")})
      EXPECT_TRUE(mr_escrito(t)) << t;
  }
  struct Limite {
    const char* material;
    const char* comb;
    double limite;
  };
  for (const Limite& l : {Limite{"AE", "PP", 0.9 * 2600}, Limite{"AE", "FR", 0.75 * 2600},
                          Limite{"HM", "PP", 0.625 * 300}, Limite{"HM", "FR", 0.5 * 300}})
    EXPECT_DOUBLE_EQ(prepara_plastificacion(l.material, l.comb).limite, l.limite) << l.material
                                                                                     << l.comb;
}

TEST_F(mr_Menus, LosElementosELUDibujanLosValoresEnMemoria) {
  // No listings: each reader says so and leaves the arrays; the graphs draw what they hold.
  EnvolventeDer[fila_max_envolvente(1)].My = 100;
  EnvolventeIzq[fila_max_envolvente(1)].My = 120;
  // Resistances that lift the axis enough for the title (written only below the window's top).
  MrdMixtaNeg[1].der = -200;
  MrdMetalNeg[1].der = -200;
  mr_item("SeccinMixta1")->Click();
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{"ELU no calculado"});
  EXPECT_TRUE(mr_escrito(kTituloFlexionMixtaElu));
  EXPECT_TRUE(mr_linea(0, -100, 1, -120, RangoEscalaX, RangoEscalaY, ui::clGreen));

  EnvolventeDer[fila_max_envolvente(1)].Vz = 30;
  EnvolventeIzq[fila_max_envolvente(1)].Vz = 35;
  mr_item("Cortante1")->Click();
  EXPECT_TRUE(mr_escrito(kTituloCortanteElu));
  EXPECT_TRUE(mr_linea(0, 30, 1, 35, RangoEscalaX, RangoEscalaY, ui::clGreen));

  mr_item("SeccinMetlica1")->Click();
  EXPECT_TRUE(mr_escrito(kTituloFlexionMetalicaElu));

  // Interaction: each envelope takes its own slots; the zone of the maximum envelope of the
  // start side is a green bar at 0, of the end side at 1. Slot s of point 1 holds s % 5 + 1.
  for (int s = 1; s <= 12; ++s) ZonaInteraccion[1][s] = s % 5 + 1;
  struct Caso {
    const char* item;
    const char* titulo;
    int maximo_inicio, maximo_fin;  // slots
  };
  for (const Caso& c : {Caso{"EnvTorsores1", kTituloInteraccionTorsores, 2, 8},
                        Caso{"EnvCortantes1", kTituloInteraccionCortantes, 4, 10},
                        Caso{"EnvFlectores1", kTituloInteraccionFlectores, 6, 12}}) {
    mr_item(c.item)->Click();
    EXPECT_TRUE(mr_escrito(c.titulo)) << c.item;
    EXPECT_TRUE(mr_linea(0, 0, 0, c.maximo_inicio % 5 + 1, RangoEscalaX, RangoEscalaY,
                         ui::clGreen))
        << c.item;
    EXPECT_TRUE(mr_linea(1, 0, 1, c.maximo_fin % 5 + 1, RangoEscalaX, RangoEscalaY, ui::clGreen))
        << c.item;
  }
}

TEST_F(mr_Menus, LosListadosSeccionalesSeMuestranYUnoQueFaltaLoDice) {
  mr_escribe("obra.MC", {"momento curvatura"});
  mr_escribe("obra.MCV", {"valores", "de la curva"});
  mr_escribe("obra.MNF", {"diagrama fisurado"});
  mr_item("Mcurv1")->Click();
  ASSERT_EQ(ventana.Memo1->Lines.Count(), 1);
  EXPECT_EQ(ventana.Memo1->Lines[0], "momento curvatura");
  EXPECT_EQ(ventana.RichEdit1->Lines.Count(), 2);
  mr_item("SeccinFisurada1")->Click();
  EXPECT_EQ(ventana.RichEdit1->Lines[0], "diagrama fisurado");
  // ".MNB" missing: said, and the box keeps what it showed.
  mr_item("SeccinBruta1")->Click();
  ASSERT_EQ(registro.avisos().size(), 1u);
  EXPECT_NE(registro.avisos()[0].find("obra.MNB"), std::string::npos);
  EXPECT_EQ(ventana.RichEdit1->Lines[0], "diagrama fisurado");
}

}  // namespace
