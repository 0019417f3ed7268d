// The dimensions of a pier's elevations and plan: the title blocks and the plan's setting-out note
// at hand-worked positions, the chainage arrow for several azimuth pairs, the plan's longitudinal
// pile chain worked by hand on hand-built piles, and the three views of the fixture project
// (ayuda_pilas.hpp) dimensioned after being built: the stacking under each view with and without
// piles, the labels and the tracking lines.
//
// Script lines are parsed into their command, their text (TEXT) and their numbers: TEXT x, y, then
// angle, height, width factor, I1, colour, layer ...; LINE x1, y1, z1, x2, y2, z2, colour, layer,
// line type ...; LEADER x1, y1, x2, y2, R4, R5, I1, colour, layer, line type.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/cotas_vistas_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/ocultos_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"
#include "drawings/piers/vistas_pilas.hpp"

namespace {

struct LineaCvp {
  std::string orden;
  std::string texto;        // TEXT only, as written (í texts with Ø)
  std::vector<double> num;  // the numeric fields in order (an empty field is skipped)
};

std::vector<double> numeros_cvp(const std::string& s) {
  std::vector<double> v;
  std::size_t i = 0;
  while (i <= s.size()) {
    std::size_t fin = s.find(',', i);
    if (fin == std::string::npos) fin = s.size();
    const std::string campo = s.substr(i, fin - i);
    if (!campo.empty()) v.push_back(std::strtod(campo.c_str(), nullptr));
    i = fin + 1;
  }
  return v;
}

LineaCvp analiza_linea_cvp(const std::string& l) {
  LineaCvp r;
  const std::size_t b = l.find(' ');
  r.orden = l.substr(0, b);
  std::string resto = b == std::string::npos ? "" : l.substr(b + 1);
  if (r.orden == "TEXT") {
    const std::size_t a = resto.find_first_of("\"`");
    const std::size_t c = resto.find_last_of(resto[a]);
    r.texto = resto.substr(a + 1, c - a - 1);
    resto = resto.substr(0, a) + resto.substr(c + 1);
  }
  r.num = numeros_cvp(resto);
  return r;
}

// The lines of a script, without its frame (PROMPT, VIEW, AUTO, REDRAW).
std::vector<LineaCvp> lineas_cvp(const std::string& bytes) {
  std::vector<LineaCvp> v;
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t fin = bytes.find("\r\n", i);
    if (fin == std::string::npos) fin = bytes.size();
    const std::string l = bytes.substr(i, fin - i);
    i = fin + 2;
    const LineaCvp p = analiza_linea_cvp(l);
    if (p.orden == "PROMPT" || p.orden == "VIEW" || p.orden == "AUTO" || p.orden == "REDRAW")
      continue;
    v.push_back(p);
  }
  return v;
}

std::vector<LineaCvp> de_orden_cvp(const std::vector<LineaCvp>& v, const std::string& orden) {
  std::vector<LineaCvp> r;
  for (const auto& l : v)
    if (l.orden == orden) r.push_back(l);
  return r;
}

// The TEXT line of a text (the first one; orden empty when none).
LineaCvp texto_cvp(const std::vector<LineaCvp>& v, const std::string& texto) {
  for (const auto& l : v)
    if (l.orden == "TEXT" && l.texto == texto) return l;
  return {};
}

// Whether a TEXT line of that text starts at level y.
bool texto_en_nivel_cvp(const std::vector<LineaCvp>& v, const std::string& texto, double y) {
  for (const auto& l : v)
    if (l.orden == "TEXT" && l.texto == texto && std::fabs(l.num[1] - y) < 1e-4) return true;
  return false;
}

int cuenta_texto_cvp(const std::vector<LineaCvp>& v, const std::string& texto) {
  int n = 0;
  for (const auto& l : v)
    if (l.orden == "TEXT" && l.texto == texto) ++n;
  return n;
}

// A pile as the plan draws it, reduced to one square face of side 1 around (x, y).
std::int32_t pilote_cvp(double x, double y) {
  const std::int32_t h = nuevo_solido_pila();
  Reg_SolidoPila& s = solido_pila(h);
  s.num_caras = 1;
  Reg_CaraSolido& c = s.caras[1];
  c.visible = 1;
  c.num_puntos = 4;
  const double dx[] = {-0.5, 0.5, 0.5, -0.5};
  const double dy[] = {-0.5, -0.5, 0.5, 0.5};
  for (int i = 1; i <= 4; ++i) {
    c.puntos[i].visible = 1;
    c.puntos[i].x = x + dx[i - 1];
    c.puntos[i].y = y + dy[i - 1];
  }
  return h;
}

class CotasVistasPilas : public PruebaObraPilas {
 protected:
  void SetUp() override {
    PruebaObraPilas::SetUp();
    vacia_solidos_pila();
    atrib.Capa = "0";
    inicializa_atributos_pilas(atrib);
  }
  void TearDown() override {
    vacia_solidos_pila();
    PruebaObraPilas::TearDown();
  }

  // Writes a script through `dibuja` and gives its lines.
  template <class Dibujo>
  std::vector<LineaCvp> guion_cvp(Dibujo dibuja) {
    TArchivoTexto f;
    abre_archivo_cdl_pilas(BaseObra + "CV", f);
    dibuja(f);
    cierra_archivo_cdl_pilas(f);
    return lineas_cvp(lee_bytes("obraCV.cdl"));
  }
  // Support 2 on a 2 x 2 pile grid (DPY 3, DPZ 2.4), within the model's five piles; `otros`: more
  // lines of the data file changed with it.
  void usa_cuatro_pilotes_cvp(std::vector<std::pair<std::string, std::string>> otros = {}) {
    otros.insert(otros.begin(), {{"2 3                      NPY NPZ", "2 2"},
                                 {"3.00 2.50                DPY DPZ", "3.00 2.40"}});
    cambia_datos_pilas(otros);
  }

  // The memo's tracking lines of the dimension routines ("Procedimiento : ..."), in order.
  std::vector<std::string> seguimiento_cvp() const {
    std::vector<std::string> r;
    for (const auto& l : memo_pilas)
      if (l.find("Procedimiento : ") != std::string::npos) r.push_back(l);
    return r;
  }

  Reg_AtribDXF atrib;
};

constexpr double kTolCvp = 1e-4;  // the script's 4 decimals

// ---------------------------------------------------------------------------------------------
// Title blocks and the plan's note

// Footing from x = -3; running level -2.4: title 0.9 lower, the scale 0.35 under it, the note
// 0.36 under that; three texts and nothing else.
TEST_F(CotasVistasPilas, TitulosDeLasTresVistas) {
  using Titulo = void (*)(TArchivoTexto&, Reg_AtribDXF&, const Reg_ExtremosCotaPila&, double);
  const struct {
    Titulo escribe;
    const char* titulo;
  } casos[] = {{escribe_titulo_alzado_lateral, "ALZADO LATERAL"},
               {escribe_titulo_alzado_frontal, "ALZADO FRONTAL"},
               {escribe_titulo_planta, "PLANTA"}};
  Reg_ExtremosCotaPila e;
  e.zapata = {-3.0, -1.5, 3.0, 0.0};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.titulo);
    const auto v = guion_cvp([&](TArchivoTexto& f) { c.escribe(f, atrib, e, -2.4); });
    ASSERT_EQ(v.size(), 3u);
    const struct {
      const char* texto;
      double y, altura, color;
    } esperados[] = {{c.titulo, -3.3, 0.35, 5},
                     {"ESCALA 1:100", -3.65, 0.18, 1},
                     {"(NOTA: TODAS LAS COTAS ESTAN EN METROS)", -4.01, 0.18, 1}};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(v[i].texto, esperados[i].texto);
      EXPECT_NEAR(v[i].num[0], -3.0, kTolCvp);
      EXPECT_NEAR(v[i].num[1], esperados[i].y, kTolCvp);
      EXPECT_NEAR(v[i].num[2], 0.0, kTolCvp);  // angle
      EXPECT_NEAR(v[i].num[3], esperados[i].altura, kTolCvp);
      EXPECT_EQ(v[i].num[6], esperados[i].color);
    }
  }
}

// Footing (-3, -2) to (3, 2): note point (-1, 4/3), texts ending 0.07 before it, "Az" h before the
// footing's left edge at mid-height.
TEST_F(CotasVistasPilas, NotaDeReplanteoYAcimutDeLaPlanta) {
  Reg_ExtremosCotaPila e;
  e.zapata = {-3.0, -2.0, 3.0, 2.0};
  const auto v = guion_cvp([&](TArchivoTexto& f) { Cota_Notas_zap(f, atrib, e); });
  ASSERT_EQ(v.size(), 5u);
  EXPECT_EQ(v[0].orden, "LEADER");
  const double leader[] = {-1.0, 4.0 / 3.0, 0.0, 0.0, 0.2, 1.0};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(v[0].num[i], leader[i], kTolCvp) << i;
  const struct {
    const char* texto;
    double x, y;
  } textos[] = {{"PUNTO BASICO DE", -1.0 - 15 * 0.18 - 0.07, 4.0 / 3.0 + 0.07},
                {"REPLANTEO(X,Y)", -1.0 - 14 * 0.18 - 0.07, 4.0 / 3.0 - 0.36},
                {"Az", -3.0 - 2 * 0.18 - 0.18, 0.0}};
  for (const auto& t : textos) {
    const LineaCvp l = texto_cvp(v, t.texto);
    ASSERT_EQ(l.orden, "TEXT") << t.texto;
    EXPECT_NEAR(l.num[0], t.x, kTolCvp) << t.texto;
    EXPECT_NEAR(l.num[1], t.y, kTolCvp) << t.texto;
  }
  EXPECT_EQ(v[2].orden, "LINE");
  EXPECT_NEAR(v[2].num[0], -1.07, kTolCvp);
  EXPECT_NEAR(v[2].num[3], -1.0, kTolCvp);
}

// The arrow from the centre of the footing (-3, -2)-(3, 2), r = sqrt(13), at the angle of
// (axis - support line + 300) grads: equal azimuths point along +x; 200 grads apart along -x;
// 300 apart straight down; 90, 100 and 110 apart it would pass the footing's top (y 2) and is
// lowered to 2h above it.
TEST_F(CotasVistasPilas, FlechaDeAvanceDelPkSegunLosAcimutes) {
  const double r = std::sqrt(13.0);
  const double c90 = r * std::cos(0.45 * M_PI);  // 90 grads from straight up
  const struct {
    double apoyo, eje, xs, ys;
  } casos[] = {{50, 50, r, 0},       {50, 250, -r, 0},   {50, 350, 0, -r},
               {50, 140, c90, 2.36}, {50, 150, 0, 2.36}, {50, 160, -c90, 2.36}};
  Reg_ExtremosCotaPila e;
  e.zapata = {-3.0, -2.0, 3.0, 2.0};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.apoyo << " / " << c.eje);
    const auto v =
        guion_cvp([&](TArchivoTexto& f) { Cota_Avance_pk(f, atrib, e, c.apoyo, c.eje); });
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].orden, "LEADER");
    const double leader[] = {0.0, 0.0, c.xs, c.ys, 0.2, 1.0};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(v[0].num[i], leader[i], kTolCvp) << i;
    EXPECT_EQ(v[0].num[9], 3);  // line type
    EXPECT_EQ(v[1].texto, "AVANCE DEL PK");
    EXPECT_NEAR(v[1].num[0], c.xs + 0.07, kTolCvp);
    EXPECT_NEAR(v[1].num[1], c.ys, kTolCvp);
  }
}

// ---------------------------------------------------------------------------------------------
// The plan's longitudinal pile chain

// Footing x from -4, y from -2.75 to 2.75; the chain stands 0.9 left of x (-4.9). End marks are
// the LINEs across the chain (horizontal strokes), the dimension lines the LINEs along it; texts
// at 90 degrees, 0.07 left of the line, centred on their span (length 0.18).
TEST_F(CotasVistasPilas, CadenaLongitudinalDePilotesPorFilas) {
  struct Caso {
    const char* nombre;
    int npy, npz;
    std::vector<std::pair<double, double>> centros;  // piles 1..
    std::vector<double> marcas;                      // levels of the end marks, in order
    std::vector<std::pair<double, double>> lineas;   // dimension lines (from, to), in order
    std::vector<std::pair<std::string, double>> textos;
  };
  const Caso casos[] = {
      // 2 x 2: rows start at piles 1 and 3; one F between them, G from each edge.
      {"2x2",
       2,
       2,
       {{-1.5, -1.2}, {1.5, -1.2}, {-1.5, 1.2}, {1.5, 1.2}},
       {-1.2, 1.2, -2.75, 2.75},
       {{-1.2, 1.2}, {-2.95, -1.2}, {1.2, 2.95}},
       {{"F", -0.09}, {"G", -1.975 - 0.09}, {"G", 1.975 - 0.09}}},
      // One pile across, three along: the chain visits piles 1, 2 and 3; the far G from pile 3.
      {"1x3",
       1,
       3,
       {{0, -2.4}, {0, 0}, {0, 2.4}},
       {-2.4, 0, 2.4, -2.75, 2.75},
       {{-2.4, 0}, {0, 2.4}, {-2.95, -2.4}, {2.4, 2.95}},
       {{"F", -1.2 - 0.09}, {"F", 1.2 - 0.09}, {"G", -2.575 - 0.09}, {"G", 2.575 - 0.09}}},
      // A single row: one zero-length F at pile 1, both G to pile 1.
      {"2x1",
       2,
       1,
       {{-1.5, 0}, {1.5, 0}},
       {0, 0, -2.75, 2.75},
       {{0, 0}, {-2.95, 0}, {0, 2.95}},
       {{"F", -0.09}, {"G", -1.375 - 0.09}, {"G", 1.375 - 0.09}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    vacia_solidos_pila();
    ListaPilotesPila pilotes;
    for (std::size_t i = 0; i < c.centros.size(); ++i)
      pilotes[static_cast<int>(i) + 1] = pilote_cvp(c.centros[i].first, c.centros[i].second);
    Reg_ExtremosCotaPila e;
    e.zapata = {-4.0, -2.75, 4.0, 2.75};
    double x = -4.0;
    const auto v = guion_cvp(
        [&](TArchivoTexto& f) { Armar_cota_pilotes_long(f, atrib, e, x, pilotes, c.npz, c.npy); });
    EXPECT_NEAR(x, -4.9, 1e-12);

    std::vector<double> marcas;
    std::vector<std::pair<double, double>> lineas;
    for (const auto& l : de_orden_cvp(v, "LINE")) {
      const double x1 = l.num[0], y1 = l.num[1], x2 = l.num[3], y2 = l.num[4];
      if (std::fabs(y1 - y2) < 1e-9 && std::fabs(std::fabs(x1 - x2) - 0.6) < 1e-9) {
        EXPECT_NEAR((x1 + x2) / 2, -4.9, kTolCvp);
        marcas.push_back(y1);
      } else if (std::fabs(x1 + 4.9) < 1e-9 && std::fabs(x2 + 4.9) < 1e-9) {
        lineas.emplace_back(y1, y2);
      }
    }
    ASSERT_EQ(marcas.size(), c.marcas.size());
    for (std::size_t i = 0; i < marcas.size(); ++i) EXPECT_NEAR(marcas[i], c.marcas[i], kTolCvp);
    ASSERT_EQ(lineas.size(), c.lineas.size());
    for (std::size_t i = 0; i < lineas.size(); ++i) {
      EXPECT_NEAR(lineas[i].first, c.lineas[i].first, kTolCvp) << i;
      EXPECT_NEAR(lineas[i].second, c.lineas[i].second, kTolCvp) << i;
    }
    const auto textos = de_orden_cvp(v, "TEXT");
    ASSERT_EQ(textos.size(), c.textos.size());
    for (std::size_t i = 0; i < textos.size(); ++i) {
      EXPECT_EQ(textos[i].texto, c.textos[i].first);
      EXPECT_NEAR(textos[i].num[0], -4.97, kTolCvp);
      EXPECT_NEAR(textos[i].num[1], c.textos[i].second, kTolCvp) << i;
      EXPECT_NEAR(textos[i].num[2], 90.0, kTolCvp);
      EXPECT_EQ(textos[i].num[6], 1);  // colour, reset after each end mark
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The views of the fixture project

// The level the title of a view starts at, and the footing's extents in that view.
double nivel_titulo_cvp(const std::vector<LineaCvp>& v, const std::string& titulo) {
  const LineaCvp l = texto_cvp(v, titulo);
  return l.orden == "TEXT" ? l.num[1] : std::nan("");
}

// Support 1 stands on a footing of two steps, 1.50 (type 1, 6.00 x 4.00) and 1.00 (type 2, 5.00 x
// 3.00) deep: from the foundation level 0 down to -2.50, 6.00 wide in the frontal view and 4.00 in
// the lateral one (each step's outline lies at its own depth, -1.50 and -1.00, neither of them the
// footing's top or bottom). No pile dimension; the footing's depth "C" and its top label "Z1"
// (comprueba_cotas_zapata_alzado_pilas); the halves 0.9 and the whole 1.8 below the footing's
// bottom, the title 2.7 below it. Its two bearings stand at different levels: the lateral upper
// shaft width (D1) stands 3h above the higher bearing top; the frontal one (D3) 3h above the
// higher of the labels Zn1 and Zn2, which stand 3h above their bearings.
TEST_F(CotasVistasPilas, AlzadosSinPilotesApilanLaZapataYElTitulo) {
  crea_intermedios_pilas(1);
  Reg_PilaDibujo tabla;
  Armar_Pila_3d(1, tabla);
  const struct {
    void (*arma)(int, Reg_PilaDibujo&);
    void (*cota)(TArchivoTexto&, int, const Reg_PilaDibujo&, Reg_AtribDXF&);
    const char* titulo;
    const char* letra;  // of the footing's width
    const char* ancho_superior;
    bool frontal;
    int capa;
    double semiancho;  // of the footing in the view
  } casos[] = {{Armar_Lateral, Cota_Lateral, "ALZADO LATERAL", "B", "D1", false, 4, 2.00},
               {Armar_Frontal, Cota_Frontal, "ALZADO FRONTAL", "A", "D3", true, 3, 3.00}};
  const double fondo = -(1.50 + 1.00);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.titulo);
    c.arma(1, tabla);
    ASSERT_EQ(tabla.num_apoyos, 2);
    std::vector<double> techos;
    for (int r = 1; r <= 2; ++r) {
      ExtremosElementoPila a;
      extension_objeto(solido_pila(tabla.apoyos[r]), a);
      techos.push_back(a.y_max);
    }
    ASSERT_GT(std::fabs(techos[0] - techos[1]), 0.01);
    const auto v = guion_cvp([&](TArchivoTexto& f) { c.cota(f, 1, tabla, atrib); });
    comprueba_cotas_zapata_alzado_pilas(lineas_host(host("obraCV.cdl")), -c.semiancho,
                                        c.semiancho, fondo, std::nan(""));
    EXPECT_EQ(cuenta_texto_cvp(v, "0.15"), 0);
    EXPECT_EQ(cuenta_texto_cvp(v, std::string(c.letra) + "/2"), 2);
    EXPECT_TRUE(texto_en_nivel_cvp(v, std::string(c.letra) + "/2", fondo - 0.9 + 0.07));
    EXPECT_TRUE(texto_en_nivel_cvp(v, c.letra, fondo - 1.8 + 0.07));
    EXPECT_NEAR(nivel_titulo_cvp(v, c.titulo), fondo - 2.7, kTolCvp);
    EXPECT_EQ(texto_cvp(v, c.titulo).num[7], c.capa);
    double referencia = std::max(techos[0], techos[1]);
    if (c.frontal) {
      EXPECT_TRUE(texto_en_nivel_cvp(v, "Zn1", techos[0] + 0.54 + 0.07));
      EXPECT_TRUE(texto_en_nivel_cvp(v, "Zn2", techos[1] + 0.54 + 0.07));
      referencia += 0.54;
    } else {
      EXPECT_EQ(cuenta_texto_cvp(v, "Zn1"), 0);
    }
    // acota_horizontal_pila puts its text h/3 above the line.
    EXPECT_TRUE(texto_en_nivel_cvp(v, c.ancho_superior, referencia + 0.54 + 0.06));
  }
}

// Support 2 on a 2 x 2 grid under a pile cap of two steps, 1.20 (type 3, 8.00 x 5.50) and 0.60
// (type 1) deep: from 0 down to -1.80, where the pile heads stand (the steps' outlines lie at -1.20
// and -0.60), 8.00 wide in the frontal view and 5.50 in the lateral one. The piles reach 9.5
// below the cap's bottom (terrain 2: 2.00 + 3.50 + 4.00 x the 1.00 diameter); the cap's depth, its
// top label and the piles' length from their heads to their tips (comprueba_cotas_zapata_alzado_
// pilas); the pile heads' 0.15 at the cap's bottom; under the tips the pile chain, the halves, the
// whole and the title, 0.9 apart. The frontal elevation labels its one bearing "Zn1"; the pile
// diameter text ends h before the first pile's left side; the tracking lines come in the
// routine's order.
TEST_F(CotasVistasPilas, AlzadosConPilotesApilanBajoLasPuntas) {
  // The cap's one step "1.80 3" becomes two.
  usa_cuatro_pilotes_cvp({{"1                        apoyo 2", "2                        apoyo 2"},
                          {"1.80 3", "1.20 3\r\n0.60 1"}});
  crea_intermedios_pilas(2);
  Reg_PilaDibujo tabla;
  Armar_Pila_3d(2, tabla);
  const struct {
    void (*arma)(int, Reg_PilaDibujo&);
    void (*cota)(TArchivoTexto&, int, const Reg_PilaDibujo&, Reg_AtribDXF&);
    const char* nombre;
    const char* titulo;
    const char* borde;  // edge letter of the pile chain
    const char* pilotes;
    const char* zapata;
    int zn;  // "Zn" labels
    double semiancho;  // of the cap in the view
  } casos[] = {{Armar_Lateral, Cota_Lateral, "Lateral", "ALZADO LATERAL", "G",
                "Armar_cota_pilotes_Long", "Armar_cota_Zap_Long.", 0, 2.75},
               {Armar_Frontal, Cota_Frontal, "Frontal", "ALZADO FRONTAL", "D",
                "Armar_cota_pilotes_transv", "Armar_cota_Zap_transv.", 1, 4.00}};
  const double fondo = -(1.20 + 0.60);
  const double puntas = fondo - 9.5;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.titulo);
    c.arma(2, tabla);
    ExtremosElementoPila p;
    extension_objeto(solido_pila(tabla.pilotes[1]), p);
    memo_pilas.clear();
    const auto v = guion_cvp([&](TArchivoTexto& f) { c.cota(f, 2, tabla, atrib); });
    comprueba_cotas_zapata_alzado_pilas(lineas_host(host("obraCV.cdl")), -c.semiancho,
                                        c.semiancho, fondo, puntas);
    const LineaCvp d = texto_cvp(v, "\xD8.PILOTES");
    ASSERT_EQ(d.orden, "TEXT");
    EXPECT_NEAR(d.num[0] + 9 * 0.18, p.x_min - 0.18, kTolCvp);
    EXPECT_TRUE(texto_en_nivel_cvp(v, c.borde, puntas - 0.9 + 0.07));
    EXPECT_EQ(cuenta_texto_cvp(v, "0.15"), 1);
    EXPECT_TRUE(texto_en_nivel_cvp(v, "0.15", fondo + 0.15 / 2 + 0.07));
    EXPECT_NEAR(nivel_titulo_cvp(v, c.titulo), puntas - 3.6, kTolCvp);
    EXPECT_EQ(cuenta_texto_cvp(v, "Zn1"), c.zn);
    const std::string n = c.nombre;
    const std::vector<std::string> seguimiento = {"Procedimiento : Cota_" + n,
                                                  "    Procedimiento : Cota_Fuste_" + n,
                                                  "    Procedimiento : Cotas_Zn_neoprenos",
                                                  "    Procedimiento : Cota_Fuste",
                                                  "    Procedimiento : Cotas_Z_apoyos",
                                                  std::string("    Procedimiento : ") + c.pilotes,
                                                  std::string("    Procedimiento : ") + c.zapata,
                                                  "    Procedimiento : Titulo del plano."};
    EXPECT_EQ(seguimiento_cvp(), seguimiento);
  }
}

// The plan of support 2 on its 2 x 2 grid: the transverse chain D/E/D, the footing halves and the
// whole A below it and the title 0.9 under that; left of it the chain G/F/G and the columns B/2
// and B; the note, the azimuth label and the arrow (support 2's azimuths 160 / 50).
TEST_F(CotasVistasPilas, PlantaConPilotesNotasYTitulo) {
  usa_cuatro_pilotes_cvp();
  crea_intermedios_pilas(2);
  Reg_PilaDibujo tabla;
  Armar_Pila_3d(2, tabla);
  Armar_Planta(2, tabla);
  ExtremosElementoPila z;
  extension_objeto(solido_pila(tabla.zapata), z);
  memo_pilas.clear();
  const auto v = guion_cvp([&](TArchivoTexto& f) { Cota_Planta(f, 2, tabla, atrib); });
  const double yb = z.y_min;
  EXPECT_EQ(cuenta_texto_cvp(v, "D"), 2);
  EXPECT_TRUE(texto_en_nivel_cvp(v, "D", yb - 0.9 + 0.07));
  EXPECT_TRUE(texto_en_nivel_cvp(v, "E", yb - 0.9 + 0.07));
  EXPECT_TRUE(texto_en_nivel_cvp(v, "A/2", yb - 1.8 + 0.07));
  EXPECT_TRUE(texto_en_nivel_cvp(v, "A", yb - 2.7 + 0.07));
  EXPECT_NEAR(nivel_titulo_cvp(v, "PLANTA"), yb - 3.6, kTolCvp);
  EXPECT_EQ(cuenta_texto_cvp(v, "G"), 2);
  EXPECT_EQ(cuenta_texto_cvp(v, "F"), 1);
  EXPECT_NEAR(texto_cvp(v, "G").num[0], z.x_min - 0.9 - 0.07, kTolCvp);
  EXPECT_NEAR(texto_cvp(v, "B/2").num[0], z.x_min - 1.8 - 0.07, kTolCvp);
  EXPECT_NEAR(texto_cvp(v, "B").num[0], z.x_min - 2.7 - 0.07, kTolCvp);
  for (const char* t : {"PUNTO BASICO DE", "REPLANTEO(X,Y)", "Az", "AVANCE DEL PK"})
    EXPECT_EQ(cuenta_texto_cvp(v, t), 1) << t;
  // 110 grads between the axis and the support line: the arrow leans left and is lowered.
  const LineaCvp pk = texto_cvp(v, "AVANCE DEL PK");
  EXPECT_LT(pk.num[0] - 0.07, (z.x_min + z.x_max) / 2);
  EXPECT_NEAR(pk.num[1], z.y_max + 0.36, kTolCvp);
  EXPECT_EQ(texto_cvp(v, "PLANTA").num[7], 2);
  const auto seguimiento = seguimiento_cvp();
  ASSERT_FALSE(seguimiento.empty());
  EXPECT_EQ(seguimiento.front(), "Procedimiento : Cota_Planta");
  EXPECT_EQ(seguimiento.back(), "    Procedimiento : Titulo del plano.");
}

}  // namespace
