#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "drawings/piers/cercos_seccion_pilas.hpp"
#include "drawings/piers/lectura_armadura_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"

namespace {

// One ".DES" record: the mark line, the length and the piece line.
struct RegistroCercosPrueba {
  std::string marca, largo, tramo;
};

// The code letter of a piece line (its last character).
char codigo_cercos_prueba(const RegistroCercosPrueba& r) {
  return r.tramo.empty() ? '\0' : r.tramo.back();
}

bool empieza_cercos_prueba(const std::vector<std::string>& lineas, const std::string& inicio) {
  return std::any_of(lineas.begin(), lineas.end(),
                     [&](const std::string& l) { return l.rfind(inicio, 0) == 0; });
}

}  // namespace

TEST(LetraDireccionTramo, CodigoPorAnguloRedondeado) {
  struct Caso {
    double x, y;
    char letra;
  };
  const Caso casos[] = {
      {1, 0, 'A'},     {0, 1, 'D'},  {-1, 0, 'S'},      {0, -1, 'I'},     {1, 1, 'P'},
      {-1, 1, 'M'},    {-1, -1, 'N'}, {1, -1, 'O'},     {0, 0, 'A'},
      // Not exactly 0 but rounding to 0 or 360 degrees.
      {1, 0.001, '*'}, {1, -0.001, '*'},
      // 89.6 degrees rounds to the vertical.
      {0.007, 1, 'D'},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(letra_direccion_tramo(2.0 + c.x, 3.0 + c.y, 2.0, 3.0), c.letra)
        << c.x << " " << c.y;
}

class PruebaCercosSeccionPilas : public PruebaObraPilas {
 protected:
  void SetUp() override {
    PruebaObraPilas::SetUp();
    usa_programa_pilas(ProgramaPilas::Armadura);
  }
  void TearDown() override {
    vacia_solidos_pila();
    PruebaObraPilas::TearDown();
  }

  // Draws the stirrups of stretch 1, type 1, of support s (pieces 1 and 2, cut at the first
  // piece's height) into a fresh script and ".DES" file; the script's lines go to `guion`, the
  // records are appended to `registros`.
  void dibuja(int s, double e, double& h, int& marca) {
    TArchivoTexto des;
    des.asigna(sistema("prueba.DES"));
    ASSERT_TRUE(des.crea());
    const double E = altura_seccion_pila(s, 1);
    guion = lineas_guion_pilas(sistema("prueba"), host("prueba.cdl"), [&](TArchivoTexto& f) {
      Reg_AtribDXF atrib;
      inicializa_atributos_pilas(atrib);
      dibuja_despiece_cercos_tramo(f, atrib, fuste, marca, des, 1, 1, e, E,
                                   altura_seccion_pila(s, 2), E, 2, h, 1, s);
    });
    des.cierra();
    TArchivoTexto l;
    l.asigna(sistema("prueba.DES"));
    ASSERT_TRUE(l.abre_lectura());
    while (!l.fin_archivo()) {
      RegistroCercosPrueba r;
      r.marca = l.lee_linea();
      r.largo = l.lee_linea();
      r.tramo = l.lee_linea();
      registros.push_back(r);
    }
  }
  // Face 1 of the shaft: the points (x, y) moved by (dx, dy).
  void cara(const std::vector<std::pair<double, double>>& puntos, double dx, double dy) {
    fuste.num_caras = 2;
    Reg_CaraSolido& c = fuste.caras[1];
    c.visible = 1;
    c.num_puntos = static_cast<int>(puntos.size());
    for (int i = 1; i <= c.num_puntos; ++i)
      c.puntos[i] = Reg_Punto3d{1, puntos[i - 1].first + dx, puntos[i - 1].second + dy, 0.0};
  }

  Reg_SolidoPila fuste;
  std::vector<std::string> guion;
  std::vector<RegistroCercosPrueba> registros;
};

// Support 1's first piece is the circular type 1.20 wide, cover 0.05: stirrup radius 0.55.
TEST_F(PruebaCercosSeccionPilas, CircularRadioCroquisYRegistrosUnaVez) {
  crea_intermedios_pilas();
  escribe_lineas_pilas("DESCERCO.TMP", {"**DESPIECE_CERCO_TRAMO_1", "7 2.50", "8 2.50"});
  cara({{-0.6, 0.0}, {0.6, 0.0}}, 0.0, 0.0);
  double h = 0.0;
  int marca = 0;
  dibuja(1, 0.0, h, marca);

  // The stirrup in the section (radius R + 0.02) and its sketch 2.5 R below the centre.
  EXPECT_TRUE(empieza_cercos_prueba(guion, "CIRCLE 0.0000,0.0000,0.0000,0.5700,"));
  EXPECT_TRUE(empieza_cercos_prueba(guion, "CIRCLE 0.0000,-1.3750,0.0000,0.5500,"));
  EXPECT_TRUE(std::any_of(guion.begin(), guion.end(), [](const std::string& l) {
    return l.rfind("TEXT ", 0) == 0 && l.find("12a0.15\"") != std::string::npos;
  }));
  // Per family: two hooks (the starter hook length 0.30) and the whole stirrup 2 pi 0.55 =
  // 3.4558, listed to the millimetre so that the segments add up to the piece rounded once.
  ASSERT_EQ(registros.size(), 6u);
  const char codigos[] = {'Z', 'Z', 'X', 'Z', 'Z', 'X'};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(registros[i].marca, i < 3 ? "7 í12a0.15" : "8 í12a0.15");
    EXPECT_EQ(registros[i].largo, codigos[i] == 'Z' ? "0.30" : "3.456");
    EXPECT_EQ(codigo_cercos_prueba(registros[i]), codigos[i]);
  }
  EXPECT_EQ(registros[2].tramo.substr(0, 5), "0.00 ");
  EXPECT_EQ(marca, 8);
  // Below the sketches' text: ys - 2R - 3 x 0.18.
  EXPECT_NEAR(h, -1.375 - 1.10 - 0.54, 1e-9);

  // A later section of the same stretch labels the stirrups again but records neither family.
  registros.clear();
  dibuja(1, 0.0, h, marca);
  EXPECT_TRUE(registros.empty());
  EXPECT_EQ(marca, 8);
  EXPECT_TRUE(empieza_cercos_prueba(guion, "CIRCLE 0.0000,-1.3750,0.0000,0.5500,"));
}

// Without the marks file the stirrups are drawn with mark 0 and nothing is recorded.
TEST_F(PruebaCercosSeccionPilas, SinArchivoDeMarcasAvisaYNoRegistra) {
  crea_intermedios_pilas();
  cara({{-0.6, 0.0}, {0.6, 0.0}}, 0.0, 0.0);
  UltimoAviso aviso;
  double h = 0.0;
  int marca = 3;
  dibuja(1, 0.0, h, marca);
  EXPECT_EQ(aviso.ultimo, "Archivo NO encontrado :descerco.tmp");
  EXPECT_TRUE(registros.empty());
  EXPECT_EQ(marca, 3);
  EXPECT_TRUE(empieza_cercos_prueba(guion, "CIRCLE 0.0000,-1.3750,0.0000,0.5500,"));
  EXPECT_NEAR(h, -1.375 - 1.10 - 0.54, 1e-9);
  // The failed open leaves nothing pending: the view's next reader opens its file.
  EXPECT_DOUBLE_EQ(lee_recubrimiento_armadura_pilas(), 0.05);
}

// Support 2's first piece is the polygon PILA_A (2.00 x 1.00, bars 0.05 inside), whose plan
// outline is moved by its section's two reference values (1.25, 0.48): the bars move with it.
// Type 1's first stirrup goes round the four corner bars (contour k, bar 1); its second has a bar
// that the contour does not hold. Everything is moved by (0.002, -0.002) so no value falls on a
// tie.
TEST_F(PruebaCercosSeccionPilas, PoligonalRegistrosDelCroquis) {
  cambia_datos_pilas({{"3 3", "3 9"}});
  crea_intermedios_pilas();
  // An earlier type's stirrup heads the stretch's block; the next stretch's block follows.
  escribe_lineas_pilas("DESCERCO.TMP", {"**DESPIECE_CERCO_TRAMO_1", "4 3.00", "5 3.00", "6 3.00",
                                        "**DESPIECE_CERCO_TRAMO_2", "9 1.00"});
  cara({{-1.0, -0.5}, {1.0, -0.5}, {1.0, 0.5}, {-1.0, 0.5}}, 0.002 - 1.25, -0.002 - 0.48);
  double h = -0.002;
  int marca = 0;
  dibuja(2, 0.002, h, marca);

  // The sketch is the stirrup moved by (2 X0, -1.5 Hd) = (1.504, -1.5); the first point is
  // pulled back and the last pushed forward 0.01 along their sides.
  ASSERT_EQ(registros.size(), 6u);
  const RegistroCercosPrueba esperado[] = {
      {"5 í12a0.15", "1.96", "-0.73 -2.46 1.23 -2.46 A"},
      {"5 í12a0.15", "0.95", "1.23 -2.46 1.23 -1.51 D"},
      {"5 í12a0.15", "1.95", "1.23 -1.51 -0.72 -1.52 S"},
  };
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(registros[i].marca, esperado[i].marca);
    EXPECT_EQ(registros[i].largo, esperado[i].largo);
    EXPECT_EQ(registros[i].tramo, esperado[i].tramo);
  }
  // The two hooks at the closing corner, then the closing leg (from the last point to the first).
  for (int i = 3; i < 5; ++i) {
    EXPECT_EQ(registros[i].largo, "0.30");
    EXPECT_EQ(registros[i].tramo.substr(0, 11), "-0.73 -2.46");
    EXPECT_EQ(codigo_cercos_prueba(registros[i]), 'Z');
  }
  EXPECT_EQ(registros[5].largo, "0.94");
  EXPECT_EQ(registros[5].tramo, "-0.72 -1.52 -0.73 -2.46 N");
  EXPECT_EQ(marca, 5);

  // In the section: the first leg and the closing point.
  EXPECT_TRUE(empieza_cercos_prueba(guion, "LINE -2.2330,-0.9570,0.0000,-0.2730,-0.9570,0.0000,"));
  EXPECT_TRUE(empieza_cercos_prueba(guion, "POINT -2.2330,-0.9570,0.0000,"));
  // The second stirrup keeps a single point: not drawn, no record, a memo line.
  EXPECT_TRUE(memo_tiene_pilas("Entrada Erronea en **ARMADURA_TRANSV_TIPO"));
  // Three section depths below the start of the last point's side (-0.998, 0.498) as moved.
  EXPECT_NEAR(h, 0.498 - 0.48 - 3.0, 1e-9);
}
