// The view builders of a pier over the fixture project (ayuda_pilas.hpp): levels and placement of
// the faces in each view against values worked by hand, the pile grid, the plan's centre lines as
// written to the script, the refusal of a pile grid beyond the table, and the counts of the
// fixture's footing support in every view of both programs.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"
#include "drawings/piers/vistas_pilas.hpp"

namespace {

class PruebaVistasPilas : public PruebaObraPilas {
 protected:
  void SetUp() override {
    PruebaObraPilas::SetUp();
    vacia_solidos_pila();
  }
  void TearDown() override {
    vacia_solidos_pila();
    PruebaObraPilas::TearDown();
  }
  // The 2 x 2 pile grid of support 2: DPY 3, DPZ 2.4.
  void usa_cuatro_pilotes_vistas() {
    cambia_datos_pilas({{"2 3                      NPY NPZ", "2 2"},
                          {"3.00 2.50                DPY DPZ", "3.00 2.40"}});
  }

  // The LINE lines of a script.
  std::vector<std::string> lineas_line_vistas(const std::string& nombre) const {
    std::vector<std::string> salida;
    const std::string texto = lee_bytes(nombre);
    std::size_t i = 0;
    while (i < texto.size()) {
      std::size_t fin = texto.find("\r\n", i);
      if (fin == std::string::npos) fin = texto.size();
      const std::string l = texto.substr(i, fin - i);
      if (l.rfind("LINE ", 0) == 0) salida.push_back(l);
      i = fin + 2;
    }
    return salida;
  }
};

const Reg_SolidoPila& solido_vistas(std::int32_t h) { return solido_pila(h); }

// The middle of a face's points' box (x, y) and the face's common z.
struct CentroCaraVistas {
  double x, y;
};
CentroCaraVistas centro_cara_vistas(const Reg_CaraSolido& c) {
  double x0 = c.puntos[1].x, x1 = x0, y0 = c.puntos[1].y, y1 = y0;
  for (int i = 2; i <= c.num_puntos; ++i) {
    x0 = std::min(x0, c.puntos[i].x);
    x1 = std::max(x1, c.puntos[i].x);
    y0 = std::min(y0, c.puntos[i].y);
    y1 = std::max(y1, c.puntos[i].y);
  }
  return {(x0 + x1) / 2.0, (y0 + y1) / 2.0};
}

// The one value a coordinate takes over all points of a face (NaN when they differ).
double valor_comun_vistas(const Reg_CaraSolido& c, double Reg_Punto3d::*campo) {
  const double v = c.puntos[1].*campo;
  for (int i = 2; i <= c.num_puntos; ++i)
    if (std::fabs(c.puntos[i].*campo - v) > 1e-9) return std::nan("");
  return v;
}

// One circular shaft type with two sections at 0 and 10 on support 1, foundation level 100, the
// lowest bearing at z 112, no skew: H = 12, S = 10, so the faces stand at 0 and 12.
TEST_F(PruebaVistasPilas, UnFusteCircularEntreDosNivelesEnCadaVista) {
  cambia_datos_pilas({{"4.00 1", "0.00 1"}, {"8.00 2", "10.00 1"}, {"-2.00", "100.00"}});
  auto re1 = lineas_re1_pilas();
  re1[2] = "1   0.000  1000.000  2000.000  150.0000  50.0000";
  escribe_lineas_pilas("obra.RE1", re1);
  auto re3 = lineas_re3_pilas(ProgramaPilas::Geometria);
  for (auto& l : re3) {
    if (auto p = l.find("102.350"); p != std::string::npos) l.replace(p, 7, "112.000");
    if (auto p = l.find("102.400"); p != std::string::npos) l.replace(p, 7, "112.500");
  }
  escribe_lineas_pilas("obra.RE3", re3);
  crea_intermedios_pilas();

  struct Caso {
    void (*armar)(int, Reg_PilaDibujo&);
    double Reg_Punto3d::*nivel;  // where the level lands in the view
    std::uint8_t circular;
  };
  const Caso casos[] = {{Armar_Pila_3d, &Reg_Punto3d::z, 1},
                        {Armar_Planta, &Reg_Punto3d::z, 1},
                        {Armar_Frontal, &Reg_Punto3d::y, 0},
                        {Armar_Lateral, &Reg_Punto3d::y, 0}};
  const double niveles_planta[] = {0.0, 0.0};
  const double niveles[] = {0.0, 12.0};
  Reg_PilaDibujo tabla;
  for (const Caso& c : casos) {
    c.armar(1, tabla);
    const bool planta = c.armar == Armar_Planta;
    ASSERT_EQ(tabla.num_fustes, 3);
    for (int k = 1; k <= 3; ++k) {
      const Reg_SolidoPila& fuste = solido_vistas(tabla.fustes[k]);
      ASSERT_EQ(fuste.num_caras, 2);
      for (int j = 1; j <= 2; ++j) {
        const Reg_CaraSolido& cara = fuste.caras[j];
        EXPECT_EQ(cara.num_puntos, 35);
        EXPECT_EQ(cara.circular, c.circular);
        EXPECT_NEAR(valor_comun_vistas(cara, c.nivel), planta ? niveles_planta[j - 1] : niveles[j - 1],
                    1e-9)
            << "shaft " << k << " face " << j;
      }
    }
    // Shafts 5 m apart: side by side at 0, +5, -5 in the frontal elevation, on top of each other
    // in the lateral one (the circle's y range, 0.6 each side of the axis).
    const double esperados_x[] = {0.0, 5.0, -5.0};
    for (int k = 1; k <= 3; ++k) {
      const Reg_CaraSolido& cara = solido_vistas(tabla.fustes[k]).caras[1];
      if (c.armar == Armar_Frontal) {
        EXPECT_NEAR(cara.puntos[1].x, esperados_x[k - 1] + 0.6, 1e-9);
      }
      if (c.armar == Armar_Lateral) {
        EXPECT_NEAR(centro_cara_vistas(cara).x, 0.0, 1e-9);
      }
    }
  }
}

// Section values that add up to 0 give no scale for the levels: every face stays at level 0 instead
// of a division by zero (coordinates that are not numbers in the script).
TEST_F(PruebaVistasPilas, SeccionesDeSumaNulaQuedanEnElNivelCero) {
  cambia_datos_pilas({{"4.00 1", "0.00 1"}, {"8.00 2", "0.00 2"}});
  crea_intermedios_pilas();
  Reg_PilaDibujo tabla;
  Armar_Pila_3d(1, tabla);
  for (int k = 1; k <= tabla.num_fustes; ++k)
    for (int j = 1; j <= 2; ++j)
      EXPECT_EQ(valor_comun_vistas(solido_vistas(tabla.fustes[k]).caras[j], &Reg_Punto3d::z), 0.0);
}

// A bearing with C = 0 is a 35-point circle of diameter B (0.40), its plinth one of B + 0.06,
// both at the bearing's transverse position; flagged circular in 3D and plan only.
TEST_F(PruebaVistasPilas, UnApoyoSinDimensionCEsUnCirculo) {
  cambia_datos_pilas({{"2 1 300 400 50 42        apoyo 1: 2 neoprenos tipo 1", "2 1 300 400 0 42"}});
  crea_intermedios_pilas();
  Reg_PilaDibujo tabla;
  Armar_Pila_3d(1, tabla);
  const double p = posicion_transversal_apoyo(1, 1);
  for (void (*armar)(int, Reg_PilaDibujo&) : {Armar_Planta, Armar_Frontal}) {
    armar(1, tabla);
    const std::uint8_t circular = armar == Armar_Planta ? 1 : 0;
    const Reg_SolidoPila& apoyo = solido_vistas(tabla.apoyos[1]);
    const Reg_SolidoPila& cama = solido_vistas(tabla.plintos[1]);
    for (int f = 1; f <= 2; ++f) {
      EXPECT_EQ(apoyo.caras[f].num_puntos, 35);
      EXPECT_EQ(cama.caras[f].num_puntos, 35);
      EXPECT_EQ(apoyo.caras[f].circular, circular);
      EXPECT_EQ(cama.caras[f].circular, circular);
      // The first point of each circle lies on +x at its radius from the bearing's position.
      EXPECT_NEAR(apoyo.caras[f].puntos[1].x, p + 0.2, 1e-9);
      EXPECT_NEAR(cama.caras[f].puntos[1].x, p + 0.23, 1e-9);
    }
  }
}

// 2 x 2 piles, DPY 3 and DPZ 2.4, centred on the pier axis in the order of rows, x fastest; the
// reinforcement program's plan places them alike (its footing sizes cancel out).
TEST_F(PruebaVistasPilas, LaRejillaDePilotesSeCentraEnElEje) {
  usa_cuatro_pilotes_vistas();
  const CentroCaraVistas esperados[] = {{-1.5, -1.2}, {1.5, -1.2}, {-1.5, 1.2}, {1.5, 1.2}};
  for (ProgramaPilas programa : {ProgramaPilas::Geometria, ProgramaPilas::Armadura}) {
    usa_programa_pilas(programa);
    crea_intermedios_pilas();
    vacia_solidos_pila();
    Reg_PilaDibujo tabla;
    if (programa == ProgramaPilas::Geometria) {
      Armar_Pila_3d(2, tabla);
      // 3D: colour 2 on layer 1; head at the footing's bottom (-1.80), tip 9.5 deeper (terrain 2:
      // 2.00 + 3.50 + 4.00 x the 1.00 diameter).
      const Reg_SolidoPila& p = solido_vistas(tabla.pilotes[1]);
      EXPECT_EQ(p.color, 2);
      EXPECT_EQ(p.capa, 1);
      EXPECT_NEAR(p.caras[1].puntos[1].z, -1.8, 1e-9);
      EXPECT_NEAR(p.caras[2].puntos[1].z, -11.3, 1e-9);
    }
    Armar_Planta(2, tabla);
    ASSERT_EQ(tabla.num_pilotes, 4);
    for (int q = 1; q <= 4; ++q) {
      const Reg_SolidoPila& p = solido_vistas(tabla.pilotes[q]);
      EXPECT_EQ(p.num_caras, 2);
      EXPECT_EQ(p.tipo_linea, 3);
      EXPECT_EQ(p.color, 1);
      EXPECT_EQ(p.capa, 2);
      for (int f = 1; f <= 2; ++f) {
        const Reg_CaraSolido& cara = p.caras[f];
        EXPECT_EQ(cara.num_puntos, 35);
        EXPECT_EQ(cara.circular, 1);
        // The circle's first point lies on +x at the radius 0.5 from the centre.
        EXPECT_NEAR(cara.puntos[1].x, esperados[q - 1].x + 0.5, 1e-9);
        EXPECT_NEAR(cara.puntos[1].y, esperados[q - 1].y, 1e-9);
        EXPECT_NEAR(centro_cara_vistas(cara).y, esperados[q - 1].y, 1e-9);
      }
    }
  }
}

// The fixture's 2 x 3 grid has more piles than the table's 5: the pier is refused before any of
// its elements is built.
TEST_F(PruebaVistasPilas, UnaRejillaDeSeisPilotesSeRechaza) {
  crea_intermedios_pilas();
  Reg_PilaDibujo tabla;
  EXPECT_THROW(Armar_Pila_3d(2, tabla), ErrorRango);
  EXPECT_TRUE(memo_tiene_pilas("Pila 1: pilotes (6) supera el máximo de 5"));
  EXPECT_EQ(tabla.num_pilotes, 0);
  EXPECT_EQ(tabla.num_fustes, 0);
  EXPECT_EQ(solidos_pila_vivos(), 0);
}

// The plan's centre lines: the footing (8.00 x 5.50) with 0.2 of overhang, then two lines a
// pile; the attributes stay set for the routines that follow.
TEST_F(PruebaVistasPilas, EjesDeLaPlantaConSusAtributos) {
  usa_cuatro_pilotes_vistas();
  crea_intermedios_pilas();
  for (int s : {1, 2}) {
    Reg_PilaDibujo tabla;
    Armar_Pila_3d(s, tabla);
    Armar_Planta(s, tabla);
    Reg_AtribDXF atrib;
    inicializa_atributos_pilas(atrib);
    atrib.Entero4 = 7;
    atrib.Entero3 = 9;
    TArchivoTexto f;
    const std::string nombre = "ejes" + std::to_string(s);
    abre_archivo_cdl_pilas(sistema(nombre), f);
    Ejes_cent_Planta(f, s, tabla, atrib);
    cierra_archivo_cdl_pilas(f);
    EXPECT_EQ(atrib.Entero4, 3);
    EXPECT_EQ(atrib.Entero3, 2);
    EXPECT_EQ(atrib.Entero2, 1);
    EXPECT_EQ(atrib.Entero7, 1);
    EXPECT_EQ(atrib.Entero9, -3);
    EXPECT_EQ(atrib.AlturaTexto, 0.18);
    EXPECT_EQ(atrib.FactorAncho, 1.0);
    EXPECT_EQ(atrib.AnguloTexto, 0.0);
    EXPECT_TRUE(memo_tiene_pilas("Procedimiento : Ejes_cent_Planta"));
    const auto lineas = lineas_line_vistas(nombre + ".cdl");
    if (s == 1) {
      // Direct foundation, steps 6.00 x 4.00 and 5.00 x 3.00: the lines of the wider step only.
      ASSERT_EQ(lineas.size(), 2u);
      EXPECT_EQ(lineas[0], "LINE -3.2000,0.0000,0.0000,3.2000,0.0000,0.0000,1,2,3,0,0,1,0");
      EXPECT_EQ(lineas[1], "LINE 0.0000,-2.2000,0.0000,0.0000,2.2000,0.0000,1,2,3,0,0,1,0");
    } else {
      ASSERT_EQ(lineas.size(), 10u);
      EXPECT_EQ(lineas[0], "LINE -4.2000,0.0000,0.0000,4.2000,0.0000,0.0000,1,2,3,0,0,1,0");
      EXPECT_EQ(lineas[1], "LINE 0.0000,-2.9500,0.0000,0.0000,2.9500,0.0000,1,2,3,0,0,1,0");
      // Pile 1 at (-1.5, -1.2), radius 0.5: the 35-point circle reaches x -1.0 but on the left
      // only -1.5 + 0.5 cos(360 x 17/35) = -1.99799, so its line runs from -2.1980 to -0.8.
      EXPECT_EQ(lineas[2], "LINE -2.1980,-1.2000,0.0000,-0.8000,-1.2000,0.0000,1,2,3,0,0,1,0");
    }
  }
}

// Support 1 of the fixture (two rectangular shafts over a circular section, two rectangular
// bearings, a footing of two steps, no piles) in every view: counts worked by hand, the footing's
// colour, the levels of the first bearing, the memo lines of a view and the release of the pier.
TEST_F(PruebaVistasPilas, ElApoyoConZapataSeArmaEnCadaVista) {
  crea_intermedios_pilas();
  Reg_PilaDibujo tabla;
  Armar_Pila_3d(1, tabla);
  EXPECT_EQ(solidos_pila_vivos(), 2 + 2 + 2 + 1);
  // Bearing 1 in 3D (foundation level -2, bearing y 102.6 and z 102.35): plinth from z + 2 up to
  // the bearing's bottom, bearing up to y + 2.
  const double a = solido_vistas(tabla.apoyos[1]).caras[2].puntos[1].z -
                   solido_vistas(tabla.apoyos[1]).caras[1].puntos[1].z;
  EXPECT_NEAR(solido_vistas(tabla.plintos[1]).caras[1].puntos[1].z, 104.35, 1e-9);
  EXPECT_NEAR(solido_vistas(tabla.apoyos[1]).caras[2].puntos[1].z, 104.6, 1e-9);
  EXPECT_NEAR(solido_vistas(tabla.plintos[1]).caras[2].puntos[1].z, 104.6 - a, 1e-9);

  memo_pilas.clear();
  Armar_Frontal(1, tabla);
  const std::vector<std::string> memo_frontal = {
      "Procedimiento : Armar_Frontal",
      "LEYENDO TOTAL DE FUSTES",
      "LEYENDO TOTAL DE NEOPRENOS",
      "LEYENDO TOTAL DE PILOTES",
      "    Procedimiento : Armar_Fuste_Frontal",
      "ARMAR FUSTE FRONTAL",
      "ARMAR CAMA",
      "    Procedimiento : Armar_CamaFuste_Frontal",
      "ARMAR NEOPRENO",
      "    Procedimiento : Armar_Neop_Frontal",
      "ARMAR ZAPATA",
      "    Procedimiento : Armar_Zap_Frontal",
      "ARMAR PILOTES",
      "    Procedimiento : Armar_pilotes_Frontal"};
  EXPECT_EQ(memo_pilas, memo_frontal);

  struct Caso {
    ProgramaPilas programa;
    void (*armar)(int, Reg_PilaDibujo&);
    int capa;
    int puntos_circulo;  // of the first (circular) section
    int color_zapata;
  };
  const Caso casos[] = {{ProgramaPilas::Geometria, Armar_Pila_3d, 1, 35, 6},
                        {ProgramaPilas::Geometria, Armar_Planta, 2, 35, 6},
                        {ProgramaPilas::Geometria, Armar_Frontal, 3, 35, 6},
                        {ProgramaPilas::Geometria, Armar_Lateral, 4, 35, 6},
                        {ProgramaPilas::Armadura, Armar_Planta, 2, 2, 1}};
  for (const Caso& c : casos) {
    ProgramaPilasActivo activo(c.programa);
    Lib_pila_3d(1, tabla);
    memo_pilas.clear();
    Armar_Pila_3d(1, tabla);
    if (c.armar != Armar_Pila_3d) c.armar(1, tabla);
    SCOPED_TRACE(c.capa);
    ASSERT_EQ(tabla.num_fustes, 2);
    ASSERT_EQ(tabla.num_apoyos, 2);
    EXPECT_EQ(tabla.num_pilotes, 0);
    for (int k = 1; k <= 2; ++k) {
      const Reg_SolidoPila& e = solido_vistas(tabla.fustes[k]);
      EXPECT_EQ(e.num_caras, 2);
      EXPECT_EQ(e.caras[1].num_puntos, c.puntos_circulo);
      EXPECT_EQ(e.caras[2].num_puntos, 4);
      EXPECT_EQ(e.capa, c.capa);
      EXPECT_EQ(e.color, 1);
    }
    for (int i = 1; i <= 2; ++i)
      for (std::int32_t h : {tabla.plintos[i], tabla.apoyos[i]}) {
        const Reg_SolidoPila& e = solido_vistas(h);
        EXPECT_EQ(e.num_caras, 2);
        EXPECT_EQ(e.caras[1].num_puntos, 4);
        EXPECT_EQ(e.caras[2].num_puntos, 4);
      }
    // The footing's two steps: one face each in plan and in 3D; in elevation its section, a face
    // at the top and one at the bottom of each step, the first at 0 and each next one a step
    // deeper (1.50, then 1.00: 0, -1.50, -1.50, -2.50).
    const Reg_SolidoPila& zapata = solido_vistas(tabla.zapata);
    const bool alzado = c.capa == 3 || c.capa == 4;
    EXPECT_EQ(zapata.num_caras, alzado ? 4 : 2);
    if (alzado) {
      const double techos[] = {0.0, -1.50, -1.50, -2.50};
      for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= zapata.caras[j].num_puntos; ++i)
          EXPECT_NEAR(zapata.caras[j].puntos[i].y, techos[j - 1], 1e-12) << j;
    }
    EXPECT_EQ(zapata.color, c.color_zapata);
    EXPECT_EQ(zapata.capa, c.capa);
    // The reinforcement program's plan writes nothing to the memo.
    if (c.programa == ProgramaPilas::Armadura) {
      EXPECT_TRUE(memo_pilas.empty());
    }
  }

  memo_pilas.clear();
  Lib_pila_3d(1, tabla);
  EXPECT_EQ(solidos_pila_vivos(), 0);
  EXPECT_EQ(tabla.num_fustes, 0);
  EXPECT_EQ(tabla.zapata, 0);
  EXPECT_TRUE(memo_tiene_pilas("Procedimiento: Lib_pila_3d"));
}

}  // namespace

namespace {

// The reinforcement program's elevations on support 2 with a 2 x 2 grid of piles (DPY 3, DPZ 2.4,
// diameter 1) and support 1's circular shaft section: a circle is the two ends of its diameter in
// the view plane, not flagged; the piles hang from the footing's bottom (-1.80) to the falsework
// level less the foundation level and the terrain depth (0.75 + 3.50 - 9.50 = -5.25); the footing
// is drawn in colour 1 in the elevations, in colour 6 and the piles in colour 2 in the 3D model.
TEST_F(PruebaVistasPilas, LosAlzadosDeLaArmaduraVenCadaCirculoComoSuDiametro) {
  usa_cuatro_pilotes_vistas();
  usa_programa_pilas(ProgramaPilas::Armadura);
  crea_intermedios_pilas();
  Reg_PilaDibujo tabla;
  Armar_Pila_3d(2, tabla);
  ASSERT_EQ(tabla.num_pilotes, 4);
  EXPECT_EQ(solido_vistas(tabla.zapata).color, 6);
  const Reg_SolidoPila& p3d = solido_vistas(tabla.pilotes[1]);
  EXPECT_EQ(p3d.color, 2);
  EXPECT_EQ(p3d.capa, 1);
  EXPECT_EQ(p3d.caras[1].num_puntos, 35);
  EXPECT_EQ(p3d.caras[1].circular, 1);
  EXPECT_NEAR(p3d.caras[1].puntos[1].z, -1.8, 1e-9);
  EXPECT_NEAR(p3d.caras[2].puntos[1].z, -5.25, 1e-9);

  // Pile centres along the view: x for the front elevation, y for the side one.
  struct Caso {
    void (*armar)(int, Reg_PilaDibujo&);
    int capa;
    double centros[4];
  };
  const Caso casos[] = {{Armar_Frontal, 3, {-1.5, 1.5, -1.5, 1.5}},
                        {Armar_Lateral, 4, {-1.2, -1.2, 1.2, 1.2}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.capa);
    c.armar(2, tabla);
    const Reg_SolidoPila& zapata = solido_vistas(tabla.zapata);
    EXPECT_EQ(zapata.color, 1);
    EXPECT_EQ(zapata.capa, c.capa);
    ASSERT_EQ(tabla.num_pilotes, 4);
    for (int q = 1; q <= 4; ++q) {
      const Reg_SolidoPila& p = solido_vistas(tabla.pilotes[q]);
      EXPECT_EQ(p.color, 1);
      EXPECT_EQ(p.capa, c.capa);
      const double niveles[] = {-1.8, -5.25};
      for (int f = 1; f <= 2; ++f) {
        const Reg_CaraSolido& cara = p.caras[f];
        ASSERT_EQ(cara.num_puntos, 2);
        EXPECT_EQ(cara.circular, 0);
        EXPECT_NEAR(cara.puntos[1].x, c.centros[q - 1] + 0.5, 1e-9) << q;
        EXPECT_NEAR(cara.puntos[2].x, c.centros[q - 1] - 0.5, 1e-9) << q;
        EXPECT_NEAR(cara.puntos[1].y, niveles[f - 1], 1e-9);
        EXPECT_NEAR(cara.puntos[2].y, niveles[f - 1], 1e-9);
      }
    }
  }
}

// Support 1's circular section (diameter 1.20, three shafts 5 m apart) in the reinforcement
// program: (r, 0), (-r, 0) flagged circular in 3D; a band 1.20 wide in both elevations, around
// each shaft's position (5 m apart, skewed) in the front view and around the axis in the side view.
TEST_F(PruebaVistasPilas, ElFusteCircularDeLaArmaduraEsUnaBandaEnCadaAlzado) {
  usa_programa_pilas(ProgramaPilas::Armadura);
  cambia_datos_pilas({{"4.00 1", "0.00 1"}, {"8.00 2", "10.00 1"}});
  crea_intermedios_pilas();
  Reg_PilaDibujo tabla;
  Armar_Pila_3d(1, tabla);
  ASSERT_EQ(tabla.num_fustes, 3);
  const Reg_CaraSolido& c3d = solido_vistas(tabla.fustes[2]).caras[1];
  ASSERT_EQ(c3d.num_puntos, 2);
  EXPECT_EQ(c3d.circular, 1);
  const double o = calcula_posicion_fuste(1, 2, 3);
  EXPECT_NEAR(c3d.puntos[1].x, o + 0.6, 1e-9);
  EXPECT_NEAR(c3d.puntos[2].x, o - 0.6, 1e-9);
  EXPECT_NEAR(c3d.puntos[1].y, 0.0, 1e-9);

  for (void (*armar)(int, Reg_PilaDibujo&) : {Armar_Frontal, Armar_Lateral}) {
    armar(1, tabla);
    const bool lateral = armar == Armar_Lateral;
    for (int k = 1; k <= 3; ++k) {
      for (int j = 1; j <= 2; ++j) {
        const Reg_CaraSolido& c = solido_vistas(tabla.fustes[k]).caras[j];
        ASSERT_EQ(c.num_puntos, 2);
        EXPECT_EQ(c.circular, 0);
        const double centro = lateral ? 0.0 : calcula_posicion_fuste(1, k, 3);
        EXPECT_NEAR(c.puntos[1].x, centro + 0.6, 1e-9) << lateral << k;
        EXPECT_NEAR(c.puntos[2].x, centro - 0.6, 1e-9) << lateral << k;
      }
    }
  }
}

}  // namespace
