// The pier drawing model: the solid store, the circular shaft outline of each program, the deck
// cross-section, the point transforms, and the CDL lines of faces, edges and whole piers byte for
// byte (circle faces, one- and two-point faces, hidden points and faces, the drawing order, the
// footing layer rule, the bounds refused per pier), and the bearings' level marks.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/con_depuracion.hpp"
#include "common/lstcondp.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/dibujo_3d_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"

namespace {

class ModeloPilas : public PruebaObraPilas {
 protected:
  void SetUp() override {
    PruebaObraPilas::SetUp();
    vacia_solidos_pila();
    inicializa_atributos_pilas(atrib);
  }
  void TearDown() override {
    vacia_solidos_pila();
    PruebaObraPilas::TearDown();
  }

  // The body of the script written by `dibuja` (the PROMPT/VIEW and AUTO/REDRAW frame left out),
  // one string a line without its CR LF.
  template <class Dibujo>
  std::vector<std::string> cuerpo_modelo_pilas(Dibujo dibuja) {
    TArchivoTexto f;
    abre_archivo_cdl_pilas(BaseObra + "P9", f);
    dibuja(f);
    cierra_archivo_cdl_pilas(f);
    const std::string bytes = lee_bytes("obraP9.cdl");
    std::vector<std::string> lineas;
    std::size_t i = 0;
    while (i < bytes.size()) {
      const std::size_t fin = bytes.find("\r\n", i);
      lineas.push_back(bytes.substr(i, fin - i));
      i = fin + 2;
    }
    EXPECT_GE(lineas.size(), 4u);
    return std::vector<std::string>(lineas.begin() + 2, lineas.end() - 2);
  }

  Reg_AtribDXF atrib;
};

// A face of points (x, y, z, visible).
struct PuntoModeloPilas {
  double x, y, z;
  int visible = 1;
};
Reg_CaraSolido cara_modelo_pilas(const std::vector<PuntoModeloPilas>& p, int visible = 1,
                                 int circular = 0) {
  Reg_CaraSolido c;
  c.visible = static_cast<std::uint8_t>(visible);
  c.circular = static_cast<std::uint8_t>(circular);
  c.num_puntos = static_cast<std::int32_t>(p.size());
  for (std::size_t i = 0; i < p.size(); ++i)
    c.puntos[static_cast<int>(i) + 1] =
        Reg_Punto3d{static_cast<std::uint8_t>(p[i].visible), p[i].x, p[i].y, p[i].z};
  return c;
}

// A stored solid of the faces given, with its attributes (line type, I7, colour, layer).
std::int32_t solido_modelo_pilas(const std::vector<Reg_CaraSolido>& caras, int tipo = 1, int a7 = 1,
                                 int color = 1, int capa = 1) {
  const std::int32_t h = nuevo_solido_pila();
  Reg_SolidoPila& s = solido_pila(h);
  s.num_caras = static_cast<std::int32_t>(caras.size());
  s.tipo_linea = tipo;
  s.atributo_7 = a7;
  s.color = color;
  s.capa = capa;
  for (std::size_t i = 0; i < caras.size(); ++i) s.caras[static_cast<int>(i) + 1] = caras[i];
  return h;
}

// A unit square at level z.
Reg_CaraSolido cuadrado_modelo_pilas(double z, int visible = 1) {
  return cara_modelo_pilas({{0, 0, z}, {1, 0, z}, {1, 1, z}, {0, 1, z}}, visible);
}

TEST_F(ModeloPilas, AlmacenDeSolidosPorReferencia) {
  const std::int32_t a = nuevo_solido_pila();
  const std::int32_t b = nuevo_solido_pila();
  EXPECT_EQ(a, 1);  // the fixture emptied the store
  EXPECT_EQ(b, a + 1);
  solido_pila(b).color = 5;
  EXPECT_EQ(solido_pila(b).color, 5);
  EXPECT_EQ(solido_pila(a).color, 0);
  EXPECT_EQ(solidos_pila_vivos(), 2);
  libera_solido_pila(a);
  EXPECT_EQ(solidos_pila_vivos(), 1);
  EXPECT_THROW(solido_pila(a), ErrorRango);
  EXPECT_THROW(solido_pila(0), ErrorRango);
  // Handles are not reused after a release.
  EXPECT_EQ(nuevo_solido_pila(), b + 1);
}

TEST_F(ModeloPilas, ContornoCircularDelFustePorPrograma) {
  Creaf_f_Gsf();  // type 1: circular, outer diameter 1.20
  struct Caso {
    ProgramaPilas programa;
    int n;
    std::vector<std::pair<double, double>> puntos;
  };
  const double r = 0.6;
  const double a = 2.0 * std::numbers::pi / 35.0;
  for (const Caso& c :
       {Caso{ProgramaPilas::Geometria, 4, {{r, 0}, {0, r}, {-r, 0}, {0, -r}}},
        Caso{ProgramaPilas::Geometria, 35, {{r, 0}, {r * std::cos(a), r * std::sin(a)}}},
        // The reinforcement program: two ends of a diameter whatever n.
        Caso{ProgramaPilas::Armadura, 4, {{r, 0}, {-r, 0}, {0, 0}}}}) {
    ProgramaPilasActivo activo(c.programa);
    PuntosContornoPilas p;
    genera_contorno_fuste_circular(1, c.n, p);
    for (std::size_t i = 0; i < c.puntos.size(); ++i) {
      SCOPED_TRACE(std::to_string(c.n) + " punto " + std::to_string(i + 1));
      const Reg_Punto3d& q = p[static_cast<int>(i) + 1];
      EXPECT_NEAR(q.x, c.puntos[i].first, 1e-12);
      EXPECT_NEAR(q.y, c.puntos[i].second, 1e-12);
      EXPECT_EQ(q.z, 0.0);
      EXPECT_EQ(q.visible, i < 2 || c.programa == ProgramaPilas::Geometria ? 1 : 0);
    }
  }
  PuntosContornoPilas p;
  EXPECT_THROW(genera_contorno_fuste_circular(1, 101, p), ErrorRango);
}

TEST_F(ModeloPilas, SeccionDelTableroDeDiezPuntos) {
  struct Caso {
    double x0, y0, k;
    std::vector<double> x, y;
  };
  TablaFija<double, 1, 10> g;
  const double v[] = {12, 6, 0.25, 0.5, 2.5, 0.2, 4, 0.3, 1};
  for (int i = 1; i <= 9; ++i) g[i] = v[i - 1];
  const std::vector<double> y = {0, -0.25, -0.5, -2.5, -2.8, -2.8, -2.5, -0.5, -0.25, 0};
  for (const Caso& c :
       {Caso{0, 0, 1, {0, 0, 3, 3.4, 3.7, 7.1, 7.4, 7.8, 10.8, 10.8}, y},
        // The divisor shortens the horizontal values only; the first point moves the whole.
        Caso{1,
             5,
             2,
             {1, 1, 2.5, 2.7, 2.85, 4.55, 4.7, 4.9, 6.4, 6.4},
             {5, 4.75, 4.5, 2.5, 2.2, 2.2, 2.5, 4.5, 4.75, 5}}}) {
    TablaFija<double, 1, kPuntosTableroPilas> X, Y;
    calcula_contorno_tablero_geopil(X, Y, g, c.x0, c.y0, c.k);
    for (int i = 1; i <= 10; ++i) {
      EXPECT_NEAR(X[i], c.x[i - 1], 1e-12) << "k " << c.k << " punto " << i;
      EXPECT_NEAR(Y[i], c.y[i - 1], 1e-12) << "k " << c.k << " punto " << i;
    }
  }
}

TEST_F(ModeloPilas, TransformacionesDeLosPrimerosPuntos) {
  struct Caso {
    const char* nombre;
    void (*aplica)(int, PuntosContornoPilas&);
    Reg_Punto3d primero;
  };
  const std::vector<Caso> casos = {
      {"asigna_z",
       [](int n, PuntosContornoPilas& p) { asigna_z_puntos(n, p, 7.5); },
       {0, 1, 2, 7.5}},
      {"anula_x", [](int n, PuntosContornoPilas& p) { anula_x_puntos(n, p); }, {0, 0, 2, 3}},
      {"anula_y", [](int n, PuntosContornoPilas& p) { anula_y_puntos(n, p); }, {0, 1, 0, 3}},
      {"x_z", [](int n, PuntosContornoPilas& p) { intercambia_x_z_puntos(n, p); }, {0, 3, 2, 1}},
      {"y_z", [](int n, PuntosContornoPilas& p) { intercambia_y_z_puntos(n, p); }, {0, 1, 3, 2}},
      {"suma_y",
       [](int n, PuntosContornoPilas& p) { suma_y_contorno(n, p, -0.5); },
       {0, 1, 1.5, 3}}};
  for (const Caso& c : casos) {
    PuntosContornoPilas p;
    p[1] = Reg_Punto3d{0, 1, 2, 3};  // a hidden point stays hidden
    p[2] = Reg_Punto3d{1, 1, 2, 3};
    c.aplica(1, p);
    EXPECT_EQ(p[1], c.primero) << c.nombre;
    EXPECT_EQ(p[2], (Reg_Punto3d{1, 1, 2, 3})) << c.nombre << ": only the first n points";
    EXPECT_THROW(c.aplica(101, p), ErrorRango) << c.nombre;
  }
}

TEST_F(ModeloPilas, CarasYAristasByteAByte) {
  struct Caso {
    const char* que;
    Reg_CaraSolido cara;
    std::vector<std::string> lineas;
  };
  const std::string a = ",1,1,1,0,0,1,0";  // I2, I3, I4, I5, I6, I7, I8 of the defaults
  const std::vector<Caso> casos = {
      {"circular, hidden points, radius from x",
       cara_modelo_pilas({{-0.5, 2, 4, 0}, {0.5, 3, 4, 0}, {0, 2.2, 9, 0}}, 1, 1),
       {"CIRCLE 0.0000,2.5000,4.0000,0.5000,0" + a}},
      {"one point: the closing line to itself",
       cara_modelo_pilas({{1, 2, 3}}),
       {"LINE 1.0000,2.0000,3.0000,1.0000,2.0000,3.0000" + a}},
      {"two points: the segment twice",
       cara_modelo_pilas({{0, 0, 0}, {2, 0, 0}}),
       {"LINE 0.0000,0.0000,0.0000,2.0000,0.0000,0.0000" + a,
        "LINE 0.0000,0.0000,0.0000,2.0000,0.0000,0.0000" + a}},
      {"a hidden point drops its two sides",
       cara_modelo_pilas({{0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0}, {0, 1, 0}}),
       {"LINE 1.0000,1.0000,0.0000,0.0000,1.0000,0.0000" + a,
        "LINE 0.0000,0.0000,0.0000,0.0000,1.0000,0.0000" + a}},
  };
  for (const Caso& c : casos) {
    const auto lineas = cuerpo_modelo_pilas([&](TArchivoTexto& f) {
      dibuja_cara_3d(f, atrib, c.cara.num_puntos, c.cara.circular, c.cara.puntos);
    });
    EXPECT_EQ(lineas, c.lineas) << c.que;
  }
  EXPECT_DOUBLE_EQ(atrib.Radio, 0.5);  // left at the last circle's radius

  // Edges: point i of face 1 to point i of face 2 when both are visible.
  CarasSolidoPila caras;
  caras[1] = cara_modelo_pilas({{0, 0, 0}, {1, 0, 0}, {1, 1, 0, 0}});
  caras[2] = cara_modelo_pilas({{0, 0, 2}, {1, 0, 2, 0}, {1, 1, 2}});
  caras[2].visible = 0;  // the face's own flag does not count for its edges
  const auto aristas =
      cuerpo_modelo_pilas([&](TArchivoTexto& f) { dibuja_aristas_3d(f, atrib, caras, 1); });
  EXPECT_EQ(aristas,
            (std::vector<std::string>{"LINE 0.0000,0.0000,0.0000,0.0000,0.0000,2.0000" + a}));
  EXPECT_THROW(
      cuerpo_modelo_pilas([&](TArchivoTexto& f) { dibuja_aristas_3d(f, atrib, caras, 10); }),
      ErrorRango);
}

TEST_F(ModeloPilas, PilaCompletaEnSuOrdenConSusAtributos) {
  ConDepuracion depuracion;  // the tracking file is written
  // Each solid one face of one point at a distinct x, so each line names its solid; the shaft
  // has three faces, its second hidden.
  const auto punto = [](double x) { return cara_modelo_pilas({{x, 0, 0}}); };
  Reg_PilaDibujo t;
  t.num_fustes = 1;
  t.fustes[1] = solido_modelo_pilas(
      {cara_modelo_pilas({{0, 0, 0}, {1, 0, 0}}), cara_modelo_pilas({{0, 0, 1}, {1, 0, 1}}, 0),
       cara_modelo_pilas({{0, 0, 2}, {1, 0, 2}})},
      2, 3, 4, 5);
  t.num_apoyos = 1;
  t.plintos[1] = solido_modelo_pilas({punto(10)}, 1, 1, 6, 2);
  t.apoyos[1] = solido_modelo_pilas({punto(20)}, 1, 1, 7, 3);
  t.zapata = solido_modelo_pilas({punto(30)}, 1, 1, 8, 4);
  t.num_pilotes = 1;
  t.pilotes[1] = solido_modelo_pilas({punto(40)}, 1, 1, 9, 5);
  t.pilotes[2] = 999;  // beyond the pile count: never looked at

  for (ProgramaPilas programa : {ProgramaPilas::Geometria, ProgramaPilas::Armadura}) {
    SCOPED_TRACE(static_cast<int>(programa));
    ProgramaPilasActivo activo(programa);
    std::remove(host("Error.err").c_str());
    memo_pilas.clear();
    inicializa_atributos_pilas(atrib);
    const auto lineas = cuerpo_modelo_pilas([&](TArchivoTexto& f) { Dib_pila_3d(f, 1, t, atrib); });
    const bool geo = programa == ProgramaPilas::Geometria;
    // I2 colour, I3 layer, I4 line type, I5, I6, I7, I8.
    const std::string fuste = ",4,5,2,0,0,3,0";
    const std::vector<std::string> esperado = {
        // Shaft: faces 1 and 3 (two points each: twice), edges 1-2 only.
        "LINE 0.0000,0.0000,0.0000,1.0000,0.0000,0.0000" + fuste,
        "LINE 0.0000,0.0000,0.0000,1.0000,0.0000,0.0000" + fuste,
        "LINE 0.0000,0.0000,2.0000,1.0000,0.0000,2.0000" + fuste,
        "LINE 0.0000,0.0000,2.0000,1.0000,0.0000,2.0000" + fuste,
        "LINE 0.0000,0.0000,0.0000,0.0000,0.0000,1.0000" + fuste,
        "LINE 1.0000,0.0000,0.0000,1.0000,0.0000,1.0000" + fuste,
        "LINE 10.0000,0.0000,0.0000,10.0000,0.0000,0.0000,6,2,1,0,0,1,0",
        "LINE 20.0000,0.0000,0.0000,20.0000,0.0000,0.0000,7,3,1,0,0,1,0",
        "LINE 30.0000,0.0000,0.0000,30.0000,0.0000,0.0000,8,4,1,0,0,1,0",
        "LINE 40.0000,0.0000,0.0000,40.0000,0.0000,0.0000,9,5,1,0,0,1,0"};
    EXPECT_EQ(lineas, esperado);

    // A piles plan (footing and piles only) drawn with layer 7 set first: the reinforcement
    // program keeps it for both, the geometry program takes the solids' layers.
    Reg_PilaDibujo plano;
    plano.zapata = t.zapata;
    plano.num_pilotes = 1;
    plano.pilotes[1] = t.pilotes[1];
    atrib.Entero3 = 7;
    const auto capas =
        cuerpo_modelo_pilas([&](TArchivoTexto& f) { Dib_pila_3d(f, 1, plano, atrib); });
    EXPECT_EQ(capas,
              (std::vector<std::string>{"LINE 30.0000,0.0000,0.0000,30.0000,0.0000,0.0000,8" +
                                            std::string(geo ? ",4" : ",7") + ",1,0,0,1,0",
                                        "LINE 40.0000,0.0000,0.0000,40.0000,0.0000,0.0000,9" +
                                            std::string(geo ? ",5" : ",7") + ",1,0,0,1,0"}));
    EXPECT_EQ(memo_tiene_pilas("Procedimiento: Dib_pila_3d"), geo);
    EXPECT_EQ(lee_bytes("Error.err"),
              geo ? "Procedimiento: Dib_pila_3d\r\n\r\nProcedimiento: Dib_pila_3d\r\n\r\n" : "");
  }
}

TEST_F(ModeloPilas, CuentasFueraDelModeloSeRechazanPorPila) {
  struct Caso {
    const char* que;
    void (*prepara)(Reg_PilaDibujo&);
    std::string memo;
  };
  const std::vector<Caso> casos = {
      {"shafts", [](Reg_PilaDibujo& t) { t.num_fustes = 21; },
       "Pila 2: fustes (21) supera el máximo de 20"},
      {"bearings", [](Reg_PilaDibujo& t) { t.num_apoyos = 11; },
       "Pila 2: apoyos (11) supera el máximo de 10"},
      {"piles", [](Reg_PilaDibujo& t) { t.num_pilotes = 6; },
       "Pila 2: pilotes (6) supera el máximo de 5"},
      {"faces", [](Reg_PilaDibujo& t) { solido_pila(t.zapata).num_caras = 11; },
       "Pila 2: caras de un elemento (11) supera el máximo de 10"},
      {"points", [](Reg_PilaDibujo& t) { solido_pila(t.zapata).caras[1].num_puntos = 101; },
       "Pila 2: puntos de una cara (101) supera el máximo de 100"},
      {"a visible face without points",
       [](Reg_PilaDibujo& t) { solido_pila(t.zapata).caras[1].num_puntos = 0; },
       "Pila 2: cara visible sin puntos"},
  };
  for (const Caso& c : casos) {
    vacia_solidos_pila();
    memo_pilas.clear();
    Reg_PilaDibujo t;
    t.num_fustes = 1;
    t.fustes[1] = solido_modelo_pilas({cuadrado_modelo_pilas(0)});
    t.zapata = solido_modelo_pilas({cuadrado_modelo_pilas(0)});
    c.prepara(t);
    std::vector<std::string> lineas;
    EXPECT_THROW(lineas = cuerpo_modelo_pilas([&](TArchivoTexto& f) {
                   try {
                     Dib_pila_3d(f, 3, t, atrib);
                   } catch (...) {
                     cierra_archivo_cdl_pilas(f);
                     throw;
                   }
                 }),
                 ErrorRango)
        << c.que;
    EXPECT_TRUE(memo_tiene_pilas(c.memo)) << c.que;
    // Refused before anything of the pier is drawn.
    EXPECT_EQ(lee_bytes("obraP9.cdl").find("LINE"), std::string::npos) << c.que;
  }
}

TEST_F(ModeloPilas, MarcasDeCotaDeLosApoyos) {
  // Support 1: foundation at -2.00, bearings at 102.35 and 102.40 (heights 104.35 and 104.40).
  Creaf_f_Z_pilas();
  Creaf_f_Z_Cim();
  TablaFija<std::int32_t, 1, kMaxFustesPila> fustes;
  fustes[1] = solido_modelo_pilas({cara_modelo_pilas({{-1, 0, 0}, {1, 9, 0}})});
  fustes[2] = solido_modelo_pilas({cara_modelo_pilas({{4, 0, 0}, {6, 9, 0}})});
  const auto textos = [&](int ns, const std::string& vista) {
    std::vector<std::string> t;
    Reg_ExtremosCotaPila e;
    for (const std::string& l : cuerpo_modelo_pilas(
             [&](TArchivoTexto& f) { dibuja_cotas_apoyos(f, atrib, e, 2, ns, 1, fustes, vista); }))
      if (l.rfind("TEXT ", 0) == 0) t.push_back(l.substr(0, l.find(",0.0000,0.1800")));
    return t;
  };
  // One shaft, two bearings: Z2 on the left, Z3 on the right, each at its bearing's level
  // (the label 3 x 0.18 above it, the text 0.07 higher).
  EXPECT_EQ(textos(1, "A"), (std::vector<std::string>{"TEXT -1.5400,104.9600,\"Z2\"",
                                                      "TEXT 1.5400,105.0100,\"Z3\""}));
  // As many shafts as bearings: one mark a shaft at bearing 1's level; the last shaft's on its
  // right only in view B.
  EXPECT_EQ(textos(2, "A"), (std::vector<std::string>{"TEXT -1.5400,104.9600,\"Z2\"",
                                                      "TEXT 3.4600,104.9600,\"Z3\""}));
  EXPECT_EQ(textos(2, "B"), (std::vector<std::string>{"TEXT -1.5400,104.9600,\"Z2\"",
                                                      "TEXT 6.5400,104.9600,\"Z3\""}));

  // One mark whole: text, underline of the label's length, stem, leader and level tick. One shaft
  // and one bearing count as one mark a shaft: on the left outside view B.
  Reg_ExtremosCotaPila e;
  const auto marca = cuerpo_modelo_pilas(
      [&](TArchivoTexto& f) { dibuja_cotas_apoyos(f, atrib, e, 1, 1, 1, fustes, "A"); });
  const std::string a = ",1,1,1,0,0,1,0";
  EXPECT_EQ(marca, (std::vector<std::string>{
                       "TEXT -1.5400,104.9600,\"Z2\",0.0000,0.1800,1.0000,0,1,1,-3,0,0,1",
                       "LINE -1.5400,104.8900,0.0000,-1.1800,104.8900,0.0000" + a,
                       "LINE -1.5400,104.3500,0.0000,-1.5400,104.8900,0.0000" + a,
                       "LEADER -1.5400,104.8900,-1.5400,104.3500,0.2000,1.0000,0,1,1,1,,0,0,1",
                       "LINE -1.6400,104.3500,0.0000,-1.4400,104.3500,0.0000" + a}));
  EXPECT_DOUBLE_EQ(e.fuste.x_max, 1.0);
}

}  // namespace
