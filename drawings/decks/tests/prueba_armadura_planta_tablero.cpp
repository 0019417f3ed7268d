// The transverse bars of the deck face plans against hand sketches of the joined test project: the
// middle section of a stretch, a bar and a distribution line on a skewed deck (ends on the skewed
// section line at the half width from the axis), one cantilever zone pass drawn by hand on the
// square deck, and the refusal of bar-list counts past their tables.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "drawings/decks/armadura_planta_tablero.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "drawings/decks/tests/obra_armado_tablero.hpp"

namespace {

constexpr double kTolApt = 1e-3;

// One drawing line of a script read back: its kind and its first numbers.
struct EntidadApt {
  std::string clase;  // "LINE", "CIRCLE", "TEXT", "REM" or "" for another line
  double v[6] = {0, 0, 0, 0, 0, 0};
  std::string linea;
};
std::vector<EntidadApt> entidades_apt(const std::vector<std::string>& lineas) {
  std::vector<EntidadApt> r;
  for (const auto& l : lineas) {
    EntidadApt e;
    e.linea = l;
    if (std::sscanf(l.c_str(), "LINE %lf,%lf,%lf,%lf,%lf,%lf", &e.v[0], &e.v[1], &e.v[2], &e.v[3],
                    &e.v[4], &e.v[5]) == 6) {
      e.clase = "LINE";
    } else if (std::sscanf(l.c_str(), "CIRCLE %lf,%lf,%lf,%lf", &e.v[0], &e.v[1], &e.v[2],
                           &e.v[3]) == 4) {
      e.clase = "CIRCLE";
    } else if (std::sscanf(l.c_str(), "TEXT %lf,%lf,", &e.v[0], &e.v[1]) == 2) {
      e.clase = "TEXT";
    } else if (l.rfind("REM", 0) == 0) {
      e.clase = "REM";
    }
    r.push_back(e);
  }
  return r;
}

class ArmaduraPlantaTablero : public PruebaObraArmadoTablero {
 protected:
  // The project's nine sections as the face routines read them.
  Reg_SeccionesTablero lee_secciones_apt() {
    Reg_SeccionesTablero s;
    inicializa_secciones_tablero(s, kSeccionesObraTablero);
    lee_secciones_tablero(kVanosObraTablero, kDivisionesObraTablero, s);
    return s;
  }
  // Opens a script in the folder, runs `dibuja` on it and returns its lines.
  template <class F>
  std::vector<EntidadApt> dibuja_apt(const std::string& nombre, F dibuja) {
    TArchivoTexto f;
    f.asigna(sistema(nombre));
    EXPECT_TRUE(f.crea());
    dibuja(f);
    f.cierra();
    return entidades_apt(lineas_host(host(nombre)));
  }
};

TEST_F(ArmaduraPlantaTablero, SeccionMediaRedondeaLaMitadAlPar) {
  struct Caso {
    int ia, ib, im;
  };
  const Caso casos[] = {{1, 2, 2}, {4, 5, 5}, {1, 3, 2}, {1, 4, 2}, {2, 5, 4},
                        {3, 6, 4}, {4, 7, 6}, {5, 5, 5}, {1, 9, 5}};
  for (const auto& c : casos) {
    EXPECT_EQ(calcula_seccion_media_planta(c.ia, c.ib), c.im) << c.ia << "-" << c.ib;
  }
}

// The skewed project (section lines at 220 grads on an axis due east): the end of a bar across the
// deck and the ends of a distribution line at the half width (6.00) lie on the section line through
// their axis point, 6.00 from the axis, that is on the deck edge.
TEST_F(ArmaduraPlantaTablero, ExtremosSobreLaLineaEsviadaALaMitadDelAncho) {
  prepara_obra_armado_tablero({.esviada = true});
  const Reg_SeccionesTablero s = lee_secciones_apt();
  const double semiancho = kValoresSeccionObraTablero[1] / 2.0;
  // The section line's drawing angle: (100 - 220) pi / 200.
  const double g = (100.0 - 220.0) * std::numbers::pi / 200.0;
  const auto sobre_linea = [&](double px, double py, double x, double y, const char* que) {
    SCOPED_TRACE(que);
    EXPECT_NEAR(std::fabs(y - py), semiancho,
                kTolApt);                                  // normal to the axis (along x)
    EXPECT_NEAR(std::fabs(y + 50.0), semiancho, kTolApt);  // on the deck edge
    // (x - px, y - py) parallel to the section line.
    EXPECT_NEAR((x - px) * std::sin(g) - (y - py) * std::cos(g), 0.0, kTolApt);
  };
  for (const char* lado : {"SUP", "INF"}) {
    SCOPED_TRACE(lado);
    // A bar of the skewed-diaphragm plan at section 3 (axis point (15, -50)), zone "CEN" side "INF"
    // has no label; on "SUP" the first line still runs from the start to the end.
    const auto e = dibuja_apt("barra.cdl", [&](TArchivoTexto& f) {
      Reg_AtribDXF atrib;
      dibuja_barra_planta(f, 3, s, true, "1", "í16", 'N', "CEN", lado, 0.0, semiancho, 0.0, 0.0,
                          atrib, 15.0, -50.0, 0.6, 0);
    });
    ASSERT_FALSE(e.empty());
    ASSERT_EQ(e[0].clase, "LINE");
    EXPECT_NEAR(e[0].v[0], 15.0,
                kTolApt);  // the start at offset 0: the axis point
    EXPECT_NEAR(e[0].v[1], -50.0, kTolApt);
    if (std::string(lado) == "INF") sobre_linea(15.0, -50.0, e[0].v[3], e[0].v[4], "barra");

    // A distribution line at one section: in the skewed-diaphragm plan along the section line at
    // section 3; in a face plan at the first deck section, on the skewed line through the axis
    // point moved back over the bearing seat to 0.05 short of the deck end (0.60 - 0.05).
    struct Caso {
      bool modo_esviado;
      int i;
      double px;
    };
    for (const Caso c : {Caso{true, 3, 15.0}, Caso{false, 1, -0.55}}) {
      double xa = c.i == 1 ? 0.0 : 15.0, ya = -50.0, xb = xa, yb = -50.0;
      const auto l = dibuja_apt("tramo.cdl", [&](TArchivoTexto& f) {
        Reg_AtribDXF atrib;
        dibuja_linea_tramo_planta(f, c.i, c.i, 1, 1, c.modo_esviado, 0.6, lado, semiancho, xa, ya,
                                  xb, yb, atrib, s);
      });
      ASSERT_EQ(l.size(), 1u);
      ASSERT_EQ(l[0].clase, "LINE");
      sobre_linea(c.px, -50.0, xa, ya, c.modo_esviado ? "riostra esviada" : "primera seccion");
      EXPECT_NEAR(l[0].v[0], xa, kTolApt);
      EXPECT_NEAR(l[0].v[1], ya, kTolApt);
    }

    // Over sections 2 to 4 in the skewed-diaphragm plan every polyline point (the two ends and
    // section 3 between them) stands at the half width from the axis: the section routine's own
    // stretch by the skew is not applied twice.
    double xa = 7.5, ya = -50.0, xb = 22.5, yb = -50.0;
    const auto pl = dibuja_apt("polilinea.cdl", [&](TArchivoTexto& f) {
      Reg_AtribDXF atrib;
      dibuja_linea_tramo_planta(f, 2, 4, 1, 1, true, 0.6, lado, semiancho, xa, ya, xb, yb, atrib,
                                s);
    });
    int puntos = 0;
    for (const auto& x : pl) {
      double px = 0, py = 0;
      if (x.linea.rfind(" ", 0) != 0 || std::sscanf(x.linea.c_str(), "%lf,%lf", &px, &py) != 2)
        continue;
      ++puntos;
      EXPECT_NEAR(std::fabs(py + 50.0), semiancho, kTolApt) << x.linea;
    }
    EXPECT_EQ(puntos, 3);
    sobre_linea(7.5, -50.0, xa, ya, "inicio de la polilinea");
    sobre_linea(22.5, -50.0, xb, yb, "fin de la polilinea");
  }
}

// The top-face cantilever pass ("VOL", "SUP", type 1, kind S) of one family A from 0.00 to 20.00
// with its bar 1 í16 on the square project, by hand. Sections 1 (0.00) to 3 (15.00, the stretch end
// carried on to (20, -50)); middle section 2 (G1 = 12, W1 = W6 = 4); label point at 10.00 + 0.1.
// The section line at 200 grads points to -y: offset o on "SUP" is (10.1, -50 - o).
TEST_F(ArmaduraPlantaTablero, PasadaDeVoladizoDibujadaAMano) {
  prepara_obra_armado_tablero({.aligeramientos = false});
  const Reg_SeccionesTablero s = lee_secciones_apt();
  Reg_ArmaduraPasivaTransversal arm;
  arm.secciones_intermedias[1] = {"A", 0.0, 20.0};
  Reg_ListaBarras lista;
  lista[1] = "1";
  lista[2] = "1,í16,20.00";
  TMarcasFamiliasPlanta marcas;
  Reg_AnchosPlanta anchos;
  Reg_AtribDXF atrib;
  atrib.Entero3 = 7;
  int tipo_posicion = 1;
  char clase = 'S';
  const double a = obten_anclaje_tablero(16, "SUP");
  const auto e = dibuja_apt("vol.cdl", [&](TArchivoTexto& f) {
    dibuja_armadura_transversal_planta(f, tipo_posicion, arm, lista, marcas, marcas, true, 0.6, s,
                                       false, false, 0, atrib, anchos, clase, "VOL", "SUP", "SUP");
  });
  EXPECT_EQ(atrib.Entero3, 7);  // the layer restored
  EXPECT_EQ(clase, 'S');
  struct Esperada {
    const char* clase;
    std::vector<double> v;
  };
  // The bar 6 -> 4.05, the run 3.95 -> 4, the dot, the anchorage from the label offset back by a;
  // the leader to H = (9.6, -57) (G = P(4) - 0.5 along the axis, then 3 = G1 / 4 along the section
  // line), the description 3 x 0.2 before H, its underline, the mark before it and its circle; then
  // the distribution line at 4 normal to the axis from the deck end over the bearing seat, through
  // section 2, to the stretch end, on the side of the bar (y = -54, like the bar's dot).
  const std::vector<Esperada> esperadas = {
      {"LINE", {10.1, -56.0, 0.0, 10.1, -54.05, 0.0}},
      {"LINE", {10.1, -53.95, 0.0, 10.1, -54.0, 0.0}},
      {"CIRCLE", {10.1, -54.0, 0.0, 0.05}},
      {"LINE", {10.1, -54.0, 0.0, 10.1, -54.0 + a, 0.0}},
      {"LINE", {10.1, -54.05, 0.0, 9.6, -57.0, 0.0}},
      {"TEXT", {9.0, -56.95}},
      {"LINE", {9.6, -57.0, 0.0, 9.0, -57.0, 0.0}},
      {"TEXT", {8.7, -57.05}},
      {"CIRCLE", {8.8, -56.9, 0.0, 0.22}},
      {"REM", {}},
  };
  ASSERT_GE(e.size(), esperadas.size());
  for (std::size_t k = 0; k < esperadas.size(); ++k) {
    SCOPED_TRACE(e[k].linea);
    ASSERT_EQ(e[k].clase, esperadas[k].clase);
    for (std::size_t j = 0; j < esperadas[k].v.size(); ++j)
      EXPECT_NEAR(e[k].v[j], esperadas[k].v[j], kTolApt) << j;
  }
  EXPECT_EQ(e[9].linea, "REM Longitudinal transversal");
  // The polyline: V, section 2, E.
  std::vector<std::string> resto;
  for (std::size_t k = 10; k < e.size(); ++k) resto.push_back(e[k].linea);
  const std::vector<std::string> puntos = {
      "  -0.5500,-54.0000,0.0000,", "   7.5000,-54.0000,0.0000,", "  20.0000,-54.0000,0.0000"};
  std::size_t p = 0;
  for (const auto& l : resto)
    if (p < puntos.size() && l == puntos[p]) ++p;
  std::string guion;
  for (const auto& l : resto) guion += l + "\n";
  EXPECT_EQ(p, puntos.size()) << guion;
  const auto fin = std::find(resto.begin(), resto.end(), "REM Final Longitudinal transversal");
  ASSERT_NE(fin, resto.end());
  EXPECT_GT(
      std::count_if(fin, resto.end(), [](const std::string& l) { return l.rfind("LINE", 0) == 0; }),
      0);  // the end marks
  EXPECT_EQ(std::count_if(e.begin(), e.end(),
                          [](const EntidadApt& x) { return x.linea.rfind("POLYLINE 3 ", 0) == 0; }),
            1);

  // The central pass on side "INF" (kind N) has no distribution line, no end marks, no label.
  clase = 'N';
  tipo_posicion = 2;
  const auto n = dibuja_apt("cen.cdl", [&](TArchivoTexto& f) {
    dibuja_armadura_transversal_planta(f, tipo_posicion, arm, lista, marcas, marcas, true, 0.6, s,
                                       false, false, 0, atrib, anchos, clase, "CEN", "INF", "SUP");
  });
  for (const auto& x : n) EXPECT_NE(x.clase, "REM") << x.linea;
  for (const auto& x : n) EXPECT_NE(x.clase, "TEXT") << x.linea;
  EXPECT_FALSE(n.empty());

  // A first family without bars (mark 0) draws nothing.
  lista[2] = "0, í0,20.00";
  clase = 'S';
  tipo_posicion = 1;
  const auto vacio = dibuja_apt("cero.cdl", [&](TArchivoTexto& f) {
    dibuja_armadura_transversal_planta(f, tipo_posicion, arm, lista, marcas, marcas, true, 0.6, s,
                                       false, false, 0, atrib, anchos, clase, "VOL", "SUP", "SUP");
  });
  EXPECT_TRUE(vacio.empty());
}

// The skewed-diaphragm parts on the skewed project: the face routines with the intermediate family
// count 0 draw only the three diaphragm families R (marks 13..18), every zone pass of the face, and
// no longitudinal block; the memo names the face.
TEST_F(ArmaduraPlantaTablero, CarasDeRiostraEsviadaSoloDibujanLasRiostras) {
  prepara_obra_armado_tablero({.esviada = true, .aligeramientos = false});
  Reg_ArmaduraPasivaTransversal arm;
  lee_situacion_secc_int(arm);
  lee_situacion_secc_riostra(arm);
  int tipologias = 0;
  lee_tipologia_secc_transversal(kGruposObraArmadoTablero, tipologias, arm);
  struct Caso {
    bool superior;
    const char* memo;
    std::vector<std::string> marcas;  // the mark texts in drawing order, per family
    int rems;                         // "REM Longitudinal transversal" lines
  };
  const Caso casos[] = {
      // VOL SUP 13, VOL INF 13, CEN SUP 14 (CEN INF: no label), 3 families each.
      {true,
       "Planta Superior Paramento Superior",
       {"13", "13", "13", "13", "13", "13", "14", "14", "14"},
       9},
      // VOL 15 twice, CEN SUP 16, LAT SUP and LAT INF 16 (diaphragm pass: group 4).
      {false,
       "Planta Superior Paramento Inferior",
       {"15", "15", "15", "15", "15", "15", "16", "16", "16", "16", "16", "16", "16", "16", "16"},
       15},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.memo);
    memo_tablero.clear();
    Reg_SeccionesTablero s;
    Reg_LucesTablero luces;
    Reg_AnchosPlanta anchos;
    Reg_ListaBarras lista;
    Reg_AtribDXF atrib;
    const auto e = dibuja_apt("cara.cdl", [&](TArchivoTexto& f) {
      if (c.superior) {
        dibuja_planta_paramento_superior(f, atrib, kVanosObraTablero, kDivisionesObraTablero, luces,
                                         s, anchos, arm, 0, 3, lista, 0.6, true, 0);
      } else {
        dibuja_planta_paramento_inferior(f, atrib, kVanosObraTablero, kDivisionesObraTablero, luces,
                                         s, anchos, arm, 0, 3, lista, 0.6, true, 0);
      }
    });
    EXPECT_TRUE(memo_tiene_tablero(c.memo));
    std::vector<std::string> marcas;
    int rems = 0;
    for (const auto& x : e) {
      if (x.linea == "REM Longitudinal transversal") ++rems;
      if (x.clase != "TEXT") continue;
      const auto a = x.linea.find('"');
      if (a == std::string::npos) continue;  // a description (written between backquotes)
      marcas.push_back(x.linea.substr(a + 1, x.linea.find('"', a + 1) - a - 1));
    }
    EXPECT_EQ(marcas, c.marcas);
    EXPECT_EQ(rems, c.rems);
    EXPECT_EQ(s.numero_secciones, 0);  // the tables reset at the end
  }
}

// The face plans of the square project: every family (three intermediate, three diaphragm) gets its
// distribution line in each zone pass of kind S, and the longitudinal blocks follow on layer 20
// (first pass) and on the face's layer 2 or 3 (second pass).
TEST_F(ArmaduraPlantaTablero, CarasDelTableroConSusBloquesLongitudinales) {
  prepara_obra_armado_tablero();
  Reg_ArmaduraPasivaTransversal arm;
  lee_situacion_secc_int(arm);
  lee_situacion_secc_riostra(arm);
  int tipologias = 0;
  lee_tipologia_secc_transversal(kGruposObraArmadoTablero, tipologias, arm);
  for (const bool superior : {true, false}) {
    SCOPED_TRACE(superior ? "superior" : "inferior");
    Reg_SeccionesTablero s;
    Reg_LucesTablero luces;
    Reg_AnchosPlanta anchos;
    Reg_ListaBarras lista;
    Reg_AtribDXF atrib;
    const auto e = dibuja_apt("cara.cdl", [&](TArchivoTexto& f) {
      (superior ? dibuja_planta_paramento_superior : dibuja_planta_paramento_inferior)(
          f, atrib, kVanosObraTablero, kDivisionesObraTablero, luces, s, anchos, arm, 3, 3, lista,
          0.6, false, 0);
    });
    int rems = 0, capa20 = 0, capa_cara = 0;
    const std::string cara = superior ? ",2," : ",3,";
    for (const auto& x : e) {
      if (x.linea == "REM Longitudinal transversal") ++rems;
      if (x.clase != "LINE") continue;
      // LINE x1,y1,z1,x2,y2,z2,I2,I3,...: the eighth field is the layer.
      std::size_t p = 0;
      for (int k = 0; k < 7; ++k) p = x.linea.find(',', p) + 1;
      const std::string capa = x.linea.substr(p - 1, x.linea.find(',', p) - p + 2);
      if (capa == ",20,") ++capa20;
      if (capa == cara) ++capa_cara;
    }
    EXPECT_EQ(rems, superior ? 18 : 30);
    EXPECT_GT(capa20, 0);
    EXPECT_GT(capa_cara, 0);
  }
}

// A bar-list count past the list, or past the family table of the pass, is refused with the red
// memo line naming the limit, before anything is drawn.
TEST_F(ArmaduraPlantaTablero, CuentasMayoresQueSusTablasSeRehusan) {
  prepara_obra_armado_tablero({.aligeramientos = false});
  const Reg_SeccionesTablero s = lee_secciones_apt();
  Reg_ArmaduraPasivaTransversal arm;
  TMarcasFamiliasPlanta marcas;
  Reg_AnchosPlanta anchos;
  struct Caso {
    const char* cuenta;
    bool riostra;
    std::string linea;
  };
  const Caso casos[] = {
      {"100", false, "Error en Lista de barras: 100 supera el máximo de 99"},
      {"81", false,
       "Error en **SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL: 81 supera "
       "el máximo de 80"},
      {"26", true,
       "Error en **SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA: 26 supera el "
       "máximo de 25"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linea);
    Reg_ListaBarras lista;
    lista[1] = c.cuenta;
    lista[2] = "1,í16,20.00";
    memo_tablero.clear();
    int tipo_posicion = 1;
    char clase = 'S';
    Reg_AtribDXF atrib;
    std::vector<EntidadApt> e;
    EXPECT_THROW(e = dibuja_apt("limite.cdl",
                                [&](TArchivoTexto& f) {
                                  dibuja_armadura_transversal_planta(
                                      f, tipo_posicion, arm, lista, marcas, marcas, true, 0.6, s,
                                      false, c.riostra, 0, atrib, anchos, clase, "VOL", "SUP",
                                      "SUP");
                                }),
                 Detencion);
    EXPECT_TRUE(memo_tiene_tablero("<color 255>"));
    EXPECT_TRUE(memo_tiene_tablero(c.linea));
  }
  // A face whose families would not fit the bar list (80 intermediate + 25 diaphragm lines).
  memo_tablero.clear();
  Reg_SeccionesTablero s2;
  Reg_LucesTablero luces;
  Reg_ListaBarras lista;
  Reg_AtribDXF atrib;
  EXPECT_THROW(dibuja_apt("cara.cdl",
                          [&](TArchivoTexto& f) {
                            dibuja_planta_paramento_superior(
                                f, atrib, kVanosObraTablero, kDivisionesObraTablero, luces, s2,
                                anchos, arm, 80, 25, lista, 0.6, false, 0);
                          }),
               Detencion);
  EXPECT_TRUE(memo_tiene_tablero("Error en Lista de barras: 105 supera el máximo de 99"));
}

}  // namespace
