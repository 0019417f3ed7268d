// The reinforcement program's footing elevations over the pier fixture (ayuda_pilas.hpp): the
// label rows of both views, the title blocks, the .DES block headers, and the bar marks these
// routines take themselves (a footing's vertical bars, a pile cap's bars over the piles).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "drawings/piers/alzados_armadura_pilas.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/despiece_pilas.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/piers/marcas_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"
#include "drawings/piers/vistas_pilas.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// One TEXT line of a script: its insertion point and its text.
class PruebaAlzadosArmaduraPilas : public PruebaObraPilas {
 protected:
  void SetUp() override {
    PruebaObraPilas::SetUp();
    usa_programa_pilas(ProgramaPilas::Armadura);
    vacia_solidos_pila();
    ArchivoAuxiliarDespiece = "Nrodespi77.txt";
    TArchivoTexto r;
    crea_archivo_nro_despiece(r);
    cierra_archivo_nro_despiece(r);
    escribe_ultimo_despiece_pilas(10);
  }
  void TearDown() override {
    vacia_solidos_pila();
    PruebaObraPilas::TearDown();
  }

  // Support 2 on a 2 x 2 grid the model accepts; every record file the elevations read.
  void prepara_alzados(bool pilotes) {
    if (pilotes)
      cambia_datos_pilas({{"2 3                      NPY NPZ", "2 2"}});
    crea_intermedios_pilas();
    Creaf_f_ArmCim();
  }

  // A table whose footing is one outline of the view from x -3 to 3 at y_min, as the view builders
  // leave a footing of one step (its outline at the step's depth); its top and bottom are the
  // support's own (foundation level 0, the sum of its steps' depths below).
  Reg_PilaDibujo tabla_con_zapata(double y_min) {
    Reg_PilaDibujo tabla;
    tabla.zapata = nuevo_solido_pila();
    Reg_SolidoPila& z = solido_pila(tabla.zapata);
    z.num_caras = 1;
    Reg_CaraSolido& c = z.caras[1];
    c.visible = 1;
    c.num_puntos = 4;
    const double xy[4][2] = {{-3, y_min}, {3, y_min}, {3, y_min}, {-3, y_min}};
    for (int i = 0; i < 4; ++i) c.puntos[i + 1] = Reg_Punto3d{1, xy[i][0], xy[i][1], 0.0};
    return tabla;
  }

  // Runs one footing routine into a fresh script and bar data file; returns the script's lines.
  std::vector<std::string> dibuja_zapata(bool lateral, int s, const Reg_PilaDibujo& tabla,
                                         const std::string& nombre) {
    TArchivoTexto des;
    crea_archivo_des_pilas(des);
    Reg_AtribDXF atrib;
    const auto lineas = lineas_guion_pilas(sistema(nombre), host(nombre + ".cdl"),
                                           [&](TArchivoTexto& f) {
                                             if (lateral)
                                               Armadura_Lateral(f, s, tabla, des, atrib);
                                             else
                                               Armadura_Frontal(f, s, tabla, des, atrib);
                                           });
    des.cierra();
    return lineas;
  }

  static const TextoGuionPilas* busca_texto(const std::vector<TextoGuionPilas>& t,
                                                const std::string& texto) {
    for (const auto& x : t)
      if (x.texto == texto) return &x;
    return nullptr;
  }

  // The layers (I3) of the script's LINE, CIRCLE and TEXT lines.
  static std::set<int> capas(const std::vector<std::string>& lineas) {
    std::set<int> c;
    for (const auto& l : lineas) {
      std::string resto;
      int campo = 0;
      if (l.rfind("LINE ", 0) == 0) {
        resto = l.substr(5);
        campo = 7;
      } else if (l.rfind("CIRCLE ", 0) == 0) {
        resto = l.substr(7);
        campo = 6;
      } else if (l.rfind("TEXT ", 0) == 0) {
        resto = l.substr(l.rfind('"') + 2);
        campo = 5;
      } else {
        continue;
      }
      std::stringstream ss(resto);
      std::string v;
      for (int i = 0; i <= campo && std::getline(ss, v, ','); ++i) {}
      c.insert(std::stoi(v));
    }
    return c;
  }

  // Whether the script holds a bar's straight part across the footing (cover 0.05 each side of
  // -3 .. 3) at level y: the bending detail of a family drawn along the view on its label row.
  static bool hay_barra_en_fila(const std::vector<std::string>& lineas, double y) {
    return hay_linea_guion_pilas(lineas, -2.95, y, 2.95, y);
  }

  // The register's entries (key, mark) in order.
  std::vector<std::pair<std::string, int>> registro() const {
    std::vector<std::pair<std::string, int>> e;
    const auto l = lineas_texto(lee_bytes(ArchivoAuxiliarDespiece));
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
      if (l[i].rfind("**", 0) == 0 && !l[i + 1].empty() && l[i + 1][0] != '*') {
        e.emplace_back(l[i], std::stoi(l[i + 1]));
        ++i;
      }
    return e;
  }
  static std::vector<std::string> lineas_texto(const std::string& texto) {
    std::vector<std::string> l;
    std::size_t i = 0;
    while (i < texto.size()) {
      std::size_t fin = texto.find('\n', i);
      if (fin == std::string::npos) fin = texto.size();
      std::string x = texto.substr(i, fin - i);
      if (!x.empty() && x.back() == '\r') x.pop_back();
      l.push_back(x);
      i = fin + 1;
    }
    return l;
  }
};

// The label rows from the start row e0 = -5.5 (a footing whose lowest point is at -3.0): the side
// view labels items 3 and 1 along the view, 4 and 2 end-on, the front view the other way round;
// a pile cap's layers label goes 1.8 below its between-piles label.
TEST(FilasRotulosZapataPilas, CadaVistaBajaSusFilasComoSeDibuja) {
  struct Caso {
    bool lateral, encepado;
    double fila[5];  // items 1 to 5
    double titulo;
  };
  const Caso casos[] = {
      {true, false, {-8.5, -8.0, -6.0, -5.5, -8.0}, -9.8},
      {false, false, {-8.0, -8.5, -5.5, -6.0, -8.5}, -10.0},
      {true, true, {-8.5, -10.3, -6.0, -5.5, -10.3}, -12.1},
      {false, true, {-8.5, -10.3, -5.5, -6.0, -10.3}, -11.8},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.lateral) + std::to_string(c.encepado));
    const FilasRotulosZapataPilas f = filas_rotulos_zapata_pilas(c.lateral, c.encepado, -5.5);
    for (int k = 1; k <= 5; ++k) EXPECT_NEAR(f.fila[k], c.fila[k - 1], 1e-9) << "item " << k;
    EXPECT_NEAR(f.titulo, c.titulo, 1e-9);
  }
}

// The footing of support 1 (steps 1.50 and 1.00 deep) with its lowest point at -2.50, whatever the
// depth of its outlines: the rows start at e0 = -5.0, 0.5 above those of a footing down to -3.0
// (CadaVistaBajaSusFilasComoSeDibuja); the title starts 5 text heights below the last row (side
// -9.3 - 0.9, front -9.5 - 0.9), its lines 0.35 and 0.36 apart at the footing's left edge, and
// each view opens its block in the bar data file.
TEST_F(PruebaAlzadosArmaduraPilas, TituloYCabeceraDeCadaAlzadoDeUnaZapata) {
  prepara_alzados(false);
  const Reg_PilaDibujo tabla = tabla_con_zapata(-1.0);
  struct Caso {
    bool lateral;
    const char* titulo;
    double y;
    const char* cabecera;
  };
  // Both views draw their two families along the view on rows -5.5 (top bars: item 4 in the
  // front, item 3 in the side view) and -8.0 (bottom bars: item 2, item 1).
  const Caso casos[] = {{false, "ALZADO FRONTAL", -10.4, "**ZAPATA_FRONTAL"},
                        {true, "ALZADO LATERAL", -10.2, "**ZAPATA_LATERAL"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo);
    const auto guion = dibuja_zapata(c.lateral, 1, tabla, "alzado");
    // Everything of the side view on layer 4, of the front view on layer 3.
    EXPECT_EQ(capas(guion), std::set<int>{c.lateral ? 4 : 3});
    EXPECT_TRUE(hay_barra_en_fila(guion, -5.5));
    EXPECT_TRUE(hay_barra_en_fila(guion, -8.0));
    const auto t = textos_guion_pilas(guion);
    const TextoGuionPilas* titulo = busca_texto(t, c.titulo);
    const TextoGuionPilas* escala = busca_texto(t, "ESCALA 1:100");
    const TextoGuionPilas* nota = busca_texto(t, "(NOTA: TODAS LAS COTAS ESTAN EN METROS)");
    ASSERT_NE(titulo, nullptr);
    ASSERT_NE(escala, nullptr);
    ASSERT_NE(nota, nullptr);
    EXPECT_NEAR(titulo->x, -3.0, 1e-4);
    EXPECT_NEAR(titulo->y, c.y, 1e-4);
    EXPECT_NEAR(escala->y, c.y - 0.35, 1e-4);
    EXPECT_NEAR(nota->y, c.y - 0.71, 1e-4);
    const auto des = lineas_texto(lee_bytes("obra.DES"));
    ASSERT_GE(des.size(), 2u);
    EXPECT_EQ(des[1], c.cabecera);
  }
}

// Support 1's footing, 2.50 deep (steps of 1.50 and 1.00) under its top at the foundation level,
// drawn from a table whose outline lies at -1.00, as a view builder leaves a step: in both views
// the bottom bars run a cover above its bottom (-2.45) with their hooks 0.75 x 2.50 = 1.875 up,
// the top bars a cover below its top (-0.05) with theirs down, both 6.00 - 2 x 0.05 = 5.90 long;
// the bar data file lists each family's straight part and both hooks.
TEST_F(PruebaAlzadosArmaduraPilas, LasBarrasDeLaZapataVanDeSuFondoASuCara) {
  prepara_alzados(false);
  const Reg_PilaDibujo tabla = tabla_con_zapata(-1.0);
  const double h = 1.50 + 1.00, r = 0.05, gancho = 0.75 * h, x = 3.0 - r;
  for (const bool lateral : {false, true}) {
    SCOPED_TRACE(lateral ? "lateral" : "frontal");
    const auto guion = dibuja_zapata(lateral, 1, tabla, lateral ? "lateral" : "frontal");
    for (const auto& [y, punta] : {std::pair{-h + r, -h + r + gancho}, std::pair{-r, -r - gancho}}) {
      SCOPED_TRACE(y);
      EXPECT_TRUE(hay_linea_guion_pilas(guion, -x, y, x, y));
      EXPECT_TRUE(hay_linea_guion_pilas(guion, -x, y, -x, punta));
      EXPECT_TRUE(hay_linea_guion_pilas(guion, x, y, x, punta));
    }
    // The bar data file: after its title and the view's block line, three lines an entry, the
    // length in the second.
    const auto des = lineas_texto(lee_bytes("obra.DES"));
    int rectos = 0, ganchos = 0;
    for (std::size_t k = 3; k < des.size(); k += 3) {
      const double l = std::stod(des[k]);
      rectos += std::fabs(l - 2 * x) < 1e-9;
      ganchos += std::fabs(l - gancho) < 0.005 + 1e-9;
    }
    EXPECT_EQ(rectos, 2);
    EXPECT_EQ(ganchos, 4);
  }
}

// A footing's vertical bars and links get the next free mark in the front view, saved as the last
// mark and registered; the side view shows the same mark and takes no new one. A side view drawn
// without its front view still gets a mark of its own instead of none.
TEST_F(PruebaAlzadosArmaduraPilas, LasBarrasVerticalesDeLaZapataLlevanUnaMarcaPropia) {
  prepara_alzados(false);
  const Reg_PilaDibujo tabla = tabla_con_zapata(-2.5);
  const auto frontal = textos_guion_pilas(dibuja_zapata(false, 1, tabla, "frontal"));
  const int m = busca_marca_registro_pilas(kClaveVerticalesZapataPilas);
  EXPECT_NE(busca_texto(frontal, std::to_string(m)), nullptr);
  EXPECT_GT(m, 10);
  EXPECT_GE(lee_ultimo_despiece_pilas(), m);
  // No other family of the front view carries it.
  for (const auto& [clave, marca] : registro()) {
    if (clave != kClaveVerticalesZapataPilas) {
      EXPECT_NE(marca, m) << clave;
    }
  }

  const int ultimo = lee_ultimo_despiece_pilas();
  const auto antes = registro().size();
  const auto lateral = textos_guion_pilas(dibuja_zapata(true, 1, tabla, "lateral"));
  EXPECT_NE(busca_texto(lateral, std::to_string(m)), nullptr);
  EXPECT_EQ(lee_ultimo_despiece_pilas(), ultimo);
  int veces = 0;
  for (const auto& [clave, marca] : registro()) veces += clave == kClaveVerticalesZapataPilas;
  EXPECT_EQ(veces, 1);
  EXPECT_EQ(registro().size(), antes);

  // Side view alone, on an empty register.
  TArchivoTexto r;
  crea_archivo_nro_despiece(r);
  cierra_archivo_nro_despiece(r);
  escribe_ultimo_despiece_pilas(40);
  dibuja_zapata(true, 1, tabla, "solo");
  EXPECT_EQ(busca_marca_registro_pilas(kClaveVerticalesZapataPilas), 41);
  EXPECT_GE(lee_ultimo_despiece_pilas(), 41);
}

// A pile cap (support 2 on 2 x 2 piles): the front view numbers the bars over the piles from the
// last mark (the first registered under "**E") and the vertical bars after the families along the
// view; the side view quotes the front's marks from "**F1" on and leaves the higher last mark of
// the front view's later families alone.
TEST_F(PruebaAlzadosArmaduraPilas, LasMarcasDelEncepadoSiguenAlRegistro) {
  prepara_alzados(true);
  // The cap 1.80 deep with its top at 0: the labels start at the piles' tips, 0.75 + 3.50 - 9.50
  // = -5.25, so the side title's first line is at -5.25 - 0.5 - 2.5 - 1.8 - 1.8 - 0.9 = -12.75.
  const Reg_PilaDibujo tabla = tabla_con_zapata(-1.8);
  escribe_ultimo_despiece_pilas(20);
  dibuja_zapata(false, 2, tabla, "frontal");
  // Items 3 and 4 took 21 ("**C") and 22 ("**D1"); the bars over the piles 23 and 24, the two
  // families along the view 25 and 26, the vertical bars between the piles 27.
  EXPECT_EQ(busca_marca_registro_pilas("**E"), 23);
  EXPECT_EQ(lee_ultimo_despiece_pilas(), 27);
  EXPECT_EQ(busca_marca_registro_pilas(kClaveVerticalesZapataPilas), 0);

  TArchivoTexto r;
  crea_archivo_nro_despiece(r);
  r.escribe_linea("**F1");
  r.escribe_linea("7");
  cierra_archivo_nro_despiece(r);
  escribe_ultimo_despiece_pilas(30);
  const auto t = textos_guion_pilas(dibuja_zapata(true, 2, tabla, "lateral"));
  EXPECT_EQ(lee_ultimo_despiece_pilas(), 30);
  const TextoGuionPilas* titulo = busca_texto(t, "ALZADO LATERAL");
  ASSERT_NE(titulo, nullptr);
  EXPECT_NEAR(titulo->y, -12.75, 1e-4);
  // The bars over the piles in the side view: 7, 8 and 9.
  for (const char* m : {"7", "8", "9"}) EXPECT_NE(busca_texto(t, m), nullptr) << m;
}

// The shaft and pile bars of support 2 on its piles, drawn on the views' own models: the front view
// opens the shaft group and then the pile group of the bar data file, the side view neither;
// each view keeps to its layer.
TEST_F(PruebaAlzadosArmaduraPilas, FusteYPilotesAbrenSusGruposSoloEnElFrontal) {
  prepara_alzados(true);
  int pilas = 0;
  crea_tramos_armadura_transversal_pilas(pilas);
  Reg_PilaDibujo tabla;
  Armar_Pila_3d(2, tabla);
  TArchivoTexto des;
  crea_archivo_des_pilas(des);
  Reg_AtribDXF atrib;
  inicializa_atributos_pilas(atrib);
  Armar_Frontal(2, tabla);
  const auto frontal = lineas_guion_pilas(sistema("fr"), host("fr.cdl"), [&](TArchivoTexto& f) {
    dibuja_armadura_fuste_frontal(f, 2, tabla, des, 1, atrib);
  });
  des.escribe_linea("**LATERAL");
  Armar_Lateral(2, tabla);
  const auto lateral = lineas_guion_pilas(sistema("la"), host("la.cdl"), [&](TArchivoTexto& f) {
    dibuja_armadura_fuste_lateral(f, 2, tabla, des, 1, atrib);
  });
  des.cierra();
  EXPECT_EQ(capas(frontal), std::set<int>{3});
  EXPECT_EQ(capas(lateral), std::set<int>{4});
  std::vector<std::string> grupos;
  for (const auto& l : lineas_texto(lee_bytes("obra.DES")))
    if (l.rfind("**", 0) == 0) grupos.push_back(l);
  const std::vector<std::string> esperados = {"**FUSTE_FRONTAL", "**PILOTES_FRONTAL",
                                              "**LATERAL"};
  EXPECT_EQ(grupos, esperados);
  Lib_pila_3d(2, tabla);
}

}  // namespace
