// The graphic results window of the deck checks driven headlessly on hand-made tables of three
// intervals (NumTramosGrafico 3, NumDivisionesGrafico 1: N = 3, u = 1): the extents from the
// section geometry file worked by hand, the record order of the tables (curves, jumps at interior
// abscissae only, the record after the last end record unused), the text fields of the shear
// table, the value labels with their smallest step, the track bar and the phase dialog, printing,
// a missing table, and the window opened without a job. Drawn lines are located with the model window the graphs state: x from
// −7u to N + 7u, y from −1.4·Yn to 1.2·Yp, on the 609 × 297 image.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "bridges/composite/ventanas/fase_pc_zevu.hpp"
#include "bridges/composite/ventanas/resultados_graficos_zevu.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/tests/ayuda_ui.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

using namespace bridges::composite;

// One drawn line in pixels with its pen.
struct rg_Linea {
  ui::Punto a, b;
  ui::TColor color;
  ui::EstiloPluma estilo;
};

// A model segment as pixels, for comparison without regard to direction.
using rg_Segmento = std::tuple<int, int, int, int>;

rg_Segmento rg_ordena(ui::Punto a, ui::Punto b) {
  if (std::tie(b.X, b.Y) < std::tie(a.X, a.Y)) std::swap(a, b);
  return {a.X, a.Y, b.X, b.Y};
}

// A right-aligned number field of `ancho` characters.
std::string rg_campo(const std::string& texto, int ancho) { return alinea_derecha(texto, ancho); }

class rg_Graficos : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    reinicia_resultados_graficos();
    NumTramosGrafico = 3;
    NumDivisionesGrafico = 1;
    FckGrafico = 300.0;
    GammaGrafico = 1.5;
    TituloObra = sistema("obra");
    BaseObra = sistema("obra");
    ResRUd2 = &ventana;
  }
  void TearDown() override {
    ResRUd2 = nullptr;
    reinicia_resultados_graficos();
    PruebaUi::TearDown();
  }

  void rg_escribe(const std::string& nombre, const std::vector<std::string>& lineas) {
    std::string bytes;
    for (const std::string& l : lineas) bytes += l + "\r\n";
    escribe_bytes(nombre, bytes);
  }
  // The section geometry of every abscissa: bmax 2, hmax 2 (1.5 + 0.5), wmax 0.5 (0.3 + 2·0.5·0.2),
  // each greatest on a different line.
  void rg_escribe_int() {
    rg_escribe("obra.INT", {"cabecera",
                            "1 0 0 0 1.0 0 0.3 0.5 0.2",
                            "2 0 0 0 1.2 0 0.1 0.3 0.2",
                            "1 0 0 0 1.5 0 0.2 0.5 0.1",
                            "1 0 0 0 1.6 0 0.1 0.2 0.1"});
  }
  // R.TAB with one 7-line record per given value set (31 head lines).
  struct rg_FilaTabla {
    double a, b, ua, ub;                   // line 1
    double vrd;                            // line 3
    std::string vu1;                       // line 3, 10-character field
    double vcu, interaccion_v;             // line 3
    std::string at90;                      // line 4, 38-character field
    double td;                             // line 5
    std::string tu1;                       // line 5
    double tc, interaccion_t;              // line 5
    double at_eh, at_aci;                  // lines 6 and 7
  };
  void rg_escribe_tabla(const std::vector<rg_FilaTabla>& filas) {
    std::vector<std::string> l(31, "cabecera");
    auto num = [](double x) { return " " + formatea_general(x); };
    auto hasta55 = [](std::string s) {
      s.resize(55, ' ');
      return s;
    };
    for (const rg_FilaTabla& f : filas) {
      l.push_back("FLECTOR   " + num(f.a) + num(f.b) + num(f.ua) + num(f.ub));
      l.push_back("linea 2");
      l.push_back(hasta55("CORTANTE  " + num(f.vrd) + " 0.0" + rg_campo(f.vu1, 10) + " | " +
                          num(f.vcu)) +
                  num(f.interaccion_v));
      l.push_back(rg_campo(f.at90, 38));
      l.push_back(hasta55("TORSOR    " + std::string(" 0.0") + num(f.td) + rg_campo(f.tu1, 10) +
                          " | " + num(f.tc)) +
                  num(f.interaccion_t));
      l.push_back(num(f.at_eh) + " ignorado");
      l.push_back(num(f.at_aci) + " ignorado");
    }
    rg_escribe("obraR.TAB", l);
  }

  // Pixels of a model point in the window of extents yp, yn.
  ui::Punto rg_pixel(double x, double y, double yp, double yn) const {
    const double u = 1.0, n = 3.0;
    const double rx = n + 14.0 * u, ry = 1.2 * yp + 1.4 * yn;
    return ui::Point(static_cast<int>(std::nearbyint(609.0 * (x + 7.0 * u) / rx)),
                     static_cast<int>(std::nearbyint((1.0 - (y + 1.4 * yn) / ry) * 297.0)));
  }
  rg_Segmento rg_segmento(double x1, double y1, double x2, double y2, double yp,
                          double yn) const {
    return rg_ordena(rg_pixel(x1, y1, yp, yn), rg_pixel(x2, y2, yp, yn));
  }

  std::vector<rg_Linea> rg_lineas() {
    std::vector<rg_Linea> v;
    for (const ui::Trazo& t : ventana.Image1->Canvas()->trazos())
      if (t.orden == ui::Orden::LineTo)
        v.push_back({t.puntos[0], t.puntos[1], t.pluma.Color, t.pluma.Style});
    return v;
  }
  std::multiset<rg_Segmento> rg_de_pluma(ui::TColor color, ui::EstiloPluma estilo) {
    std::multiset<rg_Segmento> s;
    for (const rg_Linea& l : rg_lineas())
      if (l.color == color && l.estilo == estilo) s.insert(rg_ordena(l.a, l.b));
    return s;
  }
  std::vector<std::string> rg_textos() {
    std::vector<std::string> v;
    for (const ui::Trazo& t : ventana.Image1->Canvas()->trazos())
      if (t.orden == ui::Orden::TextOut) v.push_back(t.texto);
    return v;
  }
  bool rg_escrito(const std::string& texto) {
    for (const std::string& t : rg_textos())
      if (t == texto) return true;
    return false;
  }

  TResRUd2 ventana;
};

TEST_F(rg_Graficos, LaVentanaEmpiezaConSusControlesYSuMenu) {
  EXPECT_EQ(ventana.Caption, "ZIR3-V3 - RESULTADOS GRAFICOS");
  EXPECT_EQ(ventana.WindowState, ui::EstadoVentana::wsMaximized);
  EXPECT_EQ(ventana.Image1->Width, 609);
  EXPECT_EQ(ventana.Image1->Height, 297);
  EXPECT_EQ(ventana.Image1->Parent(), ventana.Panel1);
  EXPECT_FALSE(ventana.TrackBar1->Visible);
  EXPECT_EQ(ventana.TrackBar1->Position, 1);
  EXPECT_EQ(ventana.Button1->Caption, "Imprimir gráfico");
  const std::vector<std::string> menu = {
      "Proceso constructivo", "Servicio a tiempo cero", "Cargas Cuasi-permanentes",
      "Servicio a tiempo infinito", "ELU Tablero", "Cortante", "Torsión", "Interacción Vd-Td"};
  ASSERT_EQ(ventana.MainMenu1->Items.Count(), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(ventana.MainMenu1->Items.Items(i)->Caption, menu[i]);

  TFasePCQVp2F dialogo;
  EXPECT_EQ(dialogo.Caption, "Fase PC");
  EXPECT_EQ(dialogo.Position, ui::PosicionVentana::poOwnerFormCenter);
  EXPECT_EQ(dialogo.Label1->Caption, "¿Nº de la  Fase?");
}

TEST_F(rg_Graficos, LasCotasSalenDeLaGeometriaConElTopeDeTorsion) {
  rg_escribe_int();
  struct Caso {
    double fck, gamma, momento, cortante, torsor;
  };
  // f = fck/gamma; M = 0.25·2·2·f·10, V = 0.3·f·10·0.5·2, T = 2·min(0.36·f, 90)·2²·0.5.
  for (const Caso& c : {Caso{300, 1.5, 2000, 600, 288}, Caso{600, 1.0, 6000, 1800, 360}}) {
    FckGrafico = c.fck;
    GammaGrafico = c.gamma;
    const cotas_seccion_int cotas = lee_cotas_seccion_int();
    EXPECT_NEAR(cotas.momento, c.momento, 1e-9) << c.fck;
    EXPECT_NEAR(cotas.cortante, c.cortante, 1e-9) << c.fck;
    EXPECT_NEAR(cotas.torsor, c.torsor, 1e-9) << c.fck;
  }
  GammaGrafico = 0.0;
  EXPECT_THROW(lee_cotas_seccion_int(), ErrorCalculo);
}

TEST_F(rg_Graficos, ElPasoDeEtiquetasEsMedioPotenciaYNuncaMenorQueUno) {
  struct Caso {
    double extension, paso;
  };
  // 2000: 10^3 (2000/10^4 rounds to 0); 5000: 5000/10^4 = 0.5 rounds to even 0, so 10^3; 150:
  // 10^2; 7: 10; 5 and 0.3: powers of 1 and 0.1 whose halves round to 0 take 1; 0: none.
  for (const Caso& c : {Caso{2000, 500}, Caso{5000, 500}, Caso{15000, 5000}, Caso{150, 50},
                        Caso{7, 5}, Caso{5, 1}, Caso{0.3, 1}, Caso{0, 0}}) {
    double r = 1e10;
    EXPECT_EQ(paso_etiquetas_grafico(c.extension, r), c.paso) << c.extension;
  }
}

TEST_F(rg_Graficos, LasEscalasPequenasTerminanYLaNulaNoSeEtiqueta) {
  double rx = 0, ry = 0;
  calcula_escala_grafico(ventana, -7, -1.4 * 3, 10, 1.2 * 3, rx, ry);
  escribe_escala_momentos(ventana, 1.0, 3.0, 3.0, rx, ry);
  // Step 1: above the axis the moments −1 … −3, below it 1 … 3.
  EXPECT_EQ(rg_textos(), (std::vector<std::string>{"   -1", "   -2", "   -3", "    1", "    2",
                                                   "    3"}));
  borra_grafico(ventana);
  escribe_escala_momentos(ventana, 1.0, 0.0, 0.0, rx, ry);
  EXPECT_TRUE(rg_textos().empty());
}

TEST_F(rg_Graficos, FlectoresSiguenElOrdenDeRegistrosConSaltosInterioresYEscala) {
  rg_escribe_int();
  // Records: x = 0; end 1, start 2 (x = 1); end 2, start 3 (x = 2); end 3; one more, not used.
  const double a[7] = {100, 200, 300, 400, 500, 600, 9999};
  std::vector<rg_FilaTabla> filas;
  for (double v : a) filas.push_back({v, v + 50, -1500, 1200, 0, "0", 0, 0, "0", 0, "0", 0, 0, 0, 0});
  rg_escribe_tabla(filas);
  ventana.ELUTablero1->Click();
  const double m = 2000;  // the moment extent of the geometry file
  // Envelope a, plotted −a: three segments and the jumps at 1 and 2 (none at N = 3).
  const auto plata = rg_de_pluma(ui::clSilver, ui::EstiloPluma::psSolid);
  for (const rg_Segmento& s :
       {rg_segmento(0, -100, 1, -200, m, m), rg_segmento(1, -200, 1, -300, m, m),
        rg_segmento(1, -300, 2, -400, m, m), rg_segmento(2, -400, 2, -500, m, m),
        rg_segmento(2, -500, 3, -600, m, m),
        // the vertical from −a to −b at each end record
        rg_segmento(3, -600, 3, -650, m, m)})
    EXPECT_EQ(plata.count(s), 1u) << std::get<0>(s) << "," << std::get<1>(s);
  // Ultimate b plotted with its own sign, above the axis.
  const auto rojo = rg_de_pluma(ui::clRed, ui::EstiloPluma::psSolid);
  EXPECT_EQ(rojo.count(rg_segmento(0, 1200, 1, 1200, m, m)), 1u);
  EXPECT_EQ(rojo.count(rg_segmento(0, 1500, 1, 1500, m, m)), 1u);
  // The unused record draws nothing.
  for (const rg_Linea& l : rg_lineas())
    EXPECT_NE(l.b, rg_pixel(3, -9999, m, m));
  for (const char* t : {"MOMENTOS FLECTORES", "[mt]", " -500", "-2000", "  500", " 2000",
                        "Env. Momentos Ultimos", "Env. Momentos Mayorados"})
    EXPECT_TRUE(rg_escrito(t)) << t;
  EXPECT_EQ(ventana.Image1->Canvas()->Pen.Color, ui::clBlack);
  EXPECT_EQ(ventana.Image1->Canvas()->Pen.Style, ui::EstiloPluma::psSolid);
}

TEST_F(rg_Graficos, CortantesLeenSusCamposDeTextoYMarcanLaArmadura) {
  rg_escribe_int();
  // Vu1 fields: a number right-aligned, and one of asterisks (taken as 0).
  const std::vector<std::string> vu1 = {"100", "110", "120", "130", "*********", "150", "999"};
  std::vector<rg_FilaTabla> filas;
  for (int k = 0; k < 7; ++k)
    filas.push_back({0, 0, 0, 0, -40.0 - k, vu1[k], 30, 0, k == 0 ? "----" : "10.5", 0, "0", 0, 0,
                     0, 0});
  rg_escribe_tabla(filas);
  ventana.Cortante1->Click();
  const double v = 600, s = 600 / 150.0;
  const std::multiset<rg_Segmento> esperado = {
      rg_segmento(0, 100, 1, 110, v, v), rg_segmento(1, 110, 1, 120, v, v),
      rg_segmento(1, 120, 2, 130, v, v), rg_segmento(2, 130, 2, 0, v, v),
      rg_segmento(2, 0, 3, 150, v, v),
      // the legend's line
      rg_segmento(2, -1.1 * v, 4, -1.1 * v, v, v)};
  EXPECT_EQ(rg_de_pluma(ui::clGreen, ui::EstiloPluma::psDashDot), esperado);
  // |Vrd| in red; At90 of "----" taken as 0, then 10.5 plotted as −10.5·s.
  const auto rojo = rg_de_pluma(ui::clRed, ui::EstiloPluma::psSolid);
  EXPECT_EQ(rojo.count(rg_segmento(0, 40, 1, 41, v, v)), 1u);
  const auto azul = rg_de_pluma(ui::clBlue, ui::EstiloPluma::psSolid);
  EXPECT_EQ(azul.count(rg_segmento(0, 0, 1, -10.5 * s, v, v)), 1u);
  // Reinforcement lines after the curves, in black, with their labels.
  const auto negro = rg_de_pluma(ui::clBlack, ui::EstiloPluma::psSolid);
  EXPECT_EQ(negro.count(rg_segmento(0, -150 * s, 3, -150 * s, v, v)), 1u);
  for (const char* t : {"ESFUERZOS CORTANTES", "[t]", "[cm2/m]", "50 cm2", "150 cm2", " Vu1 ",
                        "  500", "   50", "  150"})
    EXPECT_TRUE(rg_escrito(t)) << t;
  // Texts at or beyond the window's right edge (N + 7u = 10: the legends from 12u on) or its top
  // (1.2·Yp = 720: the label 1000) are not written.
  for (const char* t : {" Vrd ", " Vcu ", " At90 ", " 1000"}) EXPECT_FALSE(rg_escrito(t)) << t;
}

TEST_F(rg_Graficos, InteraccionDibujaElMayorDeLosDosValores) {
  std::vector<rg_FilaTabla> filas;
  const double vt[7][2] = {{0.4, 0.9}, {1.1, 0.2}, {0.3, 0.3}, {0.5, 0.6}, {0.7, 0.1},
                           {0.2, 0.8}, {5, 5}};
  for (const auto& p : vt)
    filas.push_back({0, 0, 0, 0, 0, "0", 0, p[0], "0", 0, "0", 0, p[1], 0, 0});
  rg_escribe_tabla(filas);
  ventana.InteraccinVdTd1->Click();
  const auto verde = rg_de_pluma(ui::clGreen, ui::EstiloPluma::psSolid);
  for (const rg_Segmento& s :
       {rg_segmento(0, 0.9, 1, 1.1, 1.5, 0.5), rg_segmento(1, 1.1, 1, 0.3, 1.5, 0.5),
        rg_segmento(1, 0.3, 2, 0.6, 1.5, 0.5), rg_segmento(2, 0.7, 3, 0.8, 1.5, 0.5)})
    EXPECT_EQ(verde.count(s), 1u) << std::get<1>(s) << "," << std::get<3>(s);
  for (const char* t : {"INTERACCION CORTANTE-TORSION", "1.0", "0.5", "0.75", "1.25", "0.25",
                        "Vrd/Vu1+Td/Tu1"})
    EXPECT_TRUE(rg_escrito(t)) << t;
}

TEST_F(rg_Graficos, TensionesDeServicioConDiagonalesYLimitesDelHormigon) {
  DesplazamientoEtiquetas = 0.5;
  std::vector<std::string> l(20, "cabecera");
  for (int k = 0; k < 7; ++k) {
    l.push_back(std::string(46, '.') + " " + std::to_string(-10 * k) + " | " + std::to_string(k));
    l.push_back(std::string(46, '.') + " " + std::to_string(-10 * k - 5) + " | " +
                std::to_string(k + 1));
  }
  rg_escribe("obraR.STO", l);
  ventana.Servicioatiempocero2Click();
  // Top fibre: both bounds and both diagonals per interval, jumps of both bounds at 1 and 2; the
  // bottom fibre: one diagonal; one legend line each.
  EXPECT_EQ(rg_de_pluma(ui::clGreen, ui::EstiloPluma::psSolid).size(), 3u * 4 + 2 * 2 + 1);
  EXPECT_EQ(rg_de_pluma(ui::clSilver, ui::EstiloPluma::psDash).size(), 3u * 3 + 2 * 2 + 1);
  const double yp = 60, yn = 300 / 1.6;
  const auto verde = rg_de_pluma(ui::clGreen, ui::EstiloPluma::psSolid);
  EXPECT_EQ(verde.count(rg_segmento(0, 0, 1, -15, yp, yn)), 1u);   // bound 1 to bound 2
  EXPECT_EQ(verde.count(rg_segmento(0, -5, 1, -10, yp, yn)), 1u);  // bound 2 to bound 1
  // The limits of FckGrafico: 0.45·300^(2/3), 0.68·300^(2/3), −300/1.6.
  const double c23 = std::cbrt(300.0 * 300.0);
  EXPECT_EQ(rg_de_pluma(ui::clRed, ui::EstiloPluma::psSolid)
                .count(rg_segmento(0, 0.45 * c23, 3, 0.45 * c23, yp, yn)),
            1u);
  EXPECT_EQ(rg_de_pluma(ui::clTeal, ui::EstiloPluma::psSolid)
                .count(rg_segmento(0, -187.5, 3, -187.5, yp, yn)),
            1u);
  for (const char* t : {"max trac", "fis (BS)", "max comp",
                        "TENSIONES ESTADO LIMITE DE SERVICIO A TIEMPO CERO", "[kg/cm2]",
                        "Env. tensión fibra inferior", "Env. tensión fibra superior"})
    EXPECT_TRUE(rg_escrito(t)) << t;
}

TEST_F(rg_Graficos, LaBarraDeFasesSeMuestraSoloConProcesoConstructivo) {
  NumFasesGrafico = 4;
  ventana.Procesoconstructivo1->Click();
  EXPECT_TRUE(ventana.TrackBar1->Visible);
  EXPECT_EQ(ventana.TrackBar1->Min, 1);
  EXPECT_EQ(ventana.TrackBar1->Max, 4);
  EXPECT_TRUE(rg_lineas().empty());
  // "Servicio a tiempo infinito" leaves it (its table is missing: the request ends there).
  EXPECT_THROW(ventana.Servicioatiempoinfinito1Click(), Detencion);
  EXPECT_TRUE(ventana.TrackBar1->Visible);
  EXPECT_EQ(registro.avisos().back(), "Error 2 (no existe el fichero) en la apertura del fichero " +
                                          ruta_pantalla(TituloObra + "R.ELS"));
  EXPECT_THROW(ventana.Servicioatiempocero2Click(), Detencion);
  EXPECT_FALSE(ventana.TrackBar1->Visible);
}

TEST_F(rg_Graficos, LaFaseDeLaBarraBorraYLaDelDialogoDibujaEncima) {
  NumFasesGrafico = 2;
  std::vector<std::string> l(19, "cabecera");
  for (int k = 0; k < 7; ++k) {
    // concrete strength 0 at the first point: the limits of 0.01 kg/cm2
    l.push_back(std::string(43, '.') + " -10 | 3 | " + std::to_string(k == 0 ? 0 : 100 * k));
    l.push_back(std::string(43, '.') + " -12 | 4");
  }
  rg_escribe("obraR.F2", l);
  const double yp = 80, yn = 300;
  auto marca = [&] { ventana.Image1->Canvas()->MoveTo(1, 1), ventana.Image1->Canvas()->LineTo(2, 2); };
  auto con_marca = [&] {
    for (const rg_Linea& x : rg_lineas())
      if (x.a == ui::Point(1, 1) && x.b == ui::Point(2, 2)) return true;
    return false;
  };

  marca();
  ventana.TrackBar1->Position = 2;
  ventana.TrackBar1Change();
  EXPECT_FALSE(con_marca());
  EXPECT_TRUE(rg_escrito("CONTROL DE TENSIONES FASE 2 DEL PROCESO CONSTRUCTIVO"));
  // Each point's compression limit −c/1.6 in black: from 0 (c read 0, taken 0.01) to −100/1.6.
  EXPECT_EQ(rg_de_pluma(ui::clBlack, ui::EstiloPluma::psSolid)
                .count(rg_segmento(0, -0.01 / 1.6, 1, -100 / 1.6, yp, yn)),
            1u);

  // The dialog's phase, typed wrong, is refused naming it; nothing is drawn and the dialog stays.
  TFasePCQVp2F dialogo;
  dialogo.Show();
  borra_grafico(ventana);
  marca();
  const prueba_campos::CampoTecleado fase = prueba_campos::entero_de("¿Nº de la  Fase?", 1, 2);
  dialogo.Edit1->Text = "2";
  prueba_campos::comprueba_deslices(
      registro, *dialogo.Edit1, fase, [&] { dialogo.BitBtn1->Click(); },
      {{"3", prueba_campos::rechazo(fase.campo, "3", fase.admite)},
       {"2 0", prueba_campos::rechazo(fase.campo, "2 0", fase.admite)}});
  EXPECT_TRUE(dialogo.Visible);
  EXPECT_FALSE(rg_escrito("CONTROL DE TENSIONES FASE 2 DEL PROCESO CONSTRUCTIVO"));
  // Without phases the dialog only closes, whatever it holds.
  registro.limpia();
  NumFasesGrafico = 0;
  dialogo.Edit1->Text = "abc";
  dialogo.BitBtn1->Click();
  EXPECT_TRUE(registro.avisos().empty());
  EXPECT_FALSE(dialogo.Visible);
  // A phase of the job draws over what the image holds.
  NumFasesGrafico = 2;
  dialogo.Show();
  dialogo.Edit1->Text = " 2 ";
  dialogo.BitBtn1->Click();
  EXPECT_TRUE(registro.avisos().empty());
  EXPECT_FALSE(dialogo.Visible);
  EXPECT_TRUE(con_marca());
  EXPECT_TRUE(rg_escrito("CONTROL DE TENSIONES FASE 2 DEL PROCESO CONSTRUCTIVO"));
}

// Opened without a job, or with a job but no intervals, every graph item says so once and opens
// nothing (no ".INT", no "R.STO" of an empty name) and draws nothing.
TEST_F(rg_Graficos, SinObraOSinTramosCadaGraficoLoDiceSinAbrirNiDibujar) {
  ui::MenuItem* const items[] = {ventana.Procesoconstructivo1, ventana.Servicioatiempocero2,
                                 ventana.CargasCuasipermanentes1,
                                 ventana.Servicioatiempoinfinito1, ventana.ELUTablero1,
                                 ventana.Cortante1, ventana.Torsin1, ventana.InteraccinVdTd1};
  struct Caso {
    const char* obra;
    int tramos;
    const char* mensaje;
  };
  for (const Caso& c : {Caso{"", 3, kMensajeSinObraGraficos},
                        Caso{"obra", 0, kMensajeSinTramosGraficos}}) {
    TituloObra = *c.obra ? sistema(c.obra) : std::string();
    NumTramosGrafico = c.tramos;
    for (ui::MenuItem* item : items) {
      registro.limpia();
      item->Click();
      EXPECT_EQ(registro.avisos(), std::vector<std::string>{c.mensaje}) << item->Caption;
    }
    registro.limpia();
    ventana.TrackBar1Change();
    EXPECT_EQ(registro.avisos(), std::vector<std::string>{c.mensaje});
    EXPECT_FALSE(ventana.TrackBar1->Visible);
    EXPECT_TRUE(ventana.Image1->Canvas()->trazos().empty());
  }
}

TEST_F(rg_Graficos, ImprimirEnviaLaImagenALaImpresora) {
  ventana.Image1->Canvas()->MoveTo(0, 0);
  ventana.Image1->Canvas()->LineTo(10, 10);
  ventana.Button1->Click();
  ASSERT_EQ(registro.impresiones.size(), 1u);
  ASSERT_TRUE(registro.impresiones[0].dibujo);
  EXPECT_EQ(registro.impresiones[0].dibujo->ancho, 609);
  EXPECT_EQ(registro.impresiones[0].dibujo->trazos.size(),
            ventana.Image1->Canvas()->trazos().size());
}

}  // namespace
