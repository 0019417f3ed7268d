#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "drawings/abutments/armadura_estribo.hpp"
#include "drawings/abutments/dibujo_armadura_estribo.hpp"
#include "drawings/abutments/dxf_estribos.hpp"
#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

// One drawer call as a recording drawer saw it.
struct LlamadaDibujoArmEst {
  std::string dibujante;
  int posicion = 0;
  std::string capa;
  std::string cara;
  std::vector<double> c;  // the coordinates passed (none for the position drawers)
  double r1 = 0.0, r2 = 0.0, r3 = 0.0;
  OpcionesDibujoBarra opciones;
};

// Drawers that only record their calls into `llamadas`.
DibujantesArmaduraEst grabadores_dibujo_arm_est(std::vector<LlamadaDibujoArmEst>& llamadas) {
  auto posicion = [&llamadas](const char* nombre) {
    return [&llamadas, nombre](TArchivoTexto&, int p, int, Reg_AtribDXF& a, double, double,
                               const std::string& cara, OpcionesDibujoBarra& o) {
      llamadas.push_back({nombre, p, a.Capa, cara, {}, 0, 0, 0, o});
    };
  };
  auto esquema = [&llamadas](const char* nombre) {
    return [&llamadas, nombre](TArchivoTexto&, int p, int, Reg_AtribDXF& a, double, double,
                               const std::string& cara) {
      llamadas.push_back({nombre, p, a.Capa, cara, {}, 0, 0, 0, {}});
    };
  };
  auto cuatro = [&llamadas](const char* nombre) {
    return [&llamadas, nombre](TArchivoTexto&, int p, int, Reg_AtribDXF& a, double xa, double ya,
                               double xb, double yb, double xc, double yc, double xd, double yd,
                               const TArmadurasEstribos&, double r1, double r2, double r3,
                               const std::string& cara) {
      llamadas.push_back({nombre, p, a.Capa, cara, {xa, ya, xb, yb, xc, yc, xd, yd}, r1, r2, r3,
                          {}});
    };
  };
  DibujantesArmaduraEst d;
  d.posicion_des = posicion("des");
  d.posicion_des_final = posicion("des_final");
  d.esquema_final_ultimo_punto = esquema("esq_fu");
  d.esquema_inicial_ultimo_punto = esquema("esq_iu");
  d.esquema_final_primer_punto = esquema("esq_fp");
  d.corte_despiece = [&llamadas](TArchivoTexto&, int p, int, Reg_AtribDXF& a,
                                 const TArmadurasEstribos&, const std::string& cara) {
    llamadas.push_back({"despiece", p, a.Capa, cara, {}, 0, 0, 0, {}});
  };
  d.corte_tramo = [&llamadas](TArchivoTexto&, int p, int, Reg_AtribDXF& a, double x1, double y1,
                              double x2, double y2, const TArmadurasEstribos&,
                              const std::string& cara) {
    llamadas.push_back({"tramo", p, a.Capa, cara, {x1, y1, x2, y2}, 0, 0, 0, {}});
  };
  d.distribucion_barra = cuatro("dis");
  d.distribucion_barra_abajo = cuatro("dis_abajo");
  d.distribucion_barra_fraccion = cuatro("dis_fraccion");
  d.linea_distribucion = cuatro("linea");
  d.linea_distribucion_abajo = cuatro("linea_abajo");
  return d;
}

// A point table where point k lies at (k, k + 0.5), so that a coordinate names its point.
Ptos puntos_numerados_arm_est() {
  Ptos p;
  for (int k = 1; k <= 2000; ++k) {
    p.Ptos_x[k] = k;
    p.Ptos_y[k] = k + 0.5;
  }
  return p;
}

class PruebaDibujoArmaduraEst : public PruebaEstribos {
 protected:
  // Runs the dispatcher for abutment n with the given codes and the recording drawers.
  void ejecuta_arm_est(int n, const std::string& cimentacion, const std::string& cuerpo,
                       const std::string& izquierda, const std::string& derecha) {
    armaduras[n].tipo_cimentacion = cimentacion;
    armaduras[n].tipo_estribo = cuerpo;
    armaduras[n].tipo_aleta_izquierda = izquierda;
    armaduras[n].tipo_aleta_derecha = derecha;
    llamadas.clear();
    memo_estribos.clear();
    dibuja_armadura_estribo(archivo, n, atributos, puntos, armaduras,
                            grabadores_dibujo_arm_est(llamadas));
  }
  // The positions of the memo lines, in order; every line must be an announcement.
  std::vector<int> posiciones_memo_arm_est() const {
    std::vector<int> p;
    const std::string prefijo = "Dibujando Barra  :  ";
    for (const std::string& l : memo_estribos) {
      EXPECT_EQ(l.rfind(prefijo, 0), 0u) << l;
      p.push_back(std::stoi(l.substr(prefijo.size())));
    }
    return p;
  }
  // The rows in section along a segment: position and the numbers of its two ends.
  std::vector<std::vector<int>> tramos_arm_est() const {
    std::vector<std::vector<int>> t;
    for (const auto& l : llamadas)
      if (l.dibujante == "tramo")
        t.push_back({l.posicion, static_cast<int>(l.c[0]), static_cast<int>(l.c[2])});
    return t;
  }

  TArchivoTexto archivo;
  Reg_AtribDXF atributos;
  Ptos puntos = puntos_numerados_arm_est();
  TArmadurasEstribos armaduras;
  std::vector<LlamadaDibujoArmEst> llamadas;
};

// Abutment 3 on a footing with an "EAB" body: every foundation step in order, its layers and empty
// face text, no wing footing; the options of the first position already at their defaults.
TEST_F(PruebaDibujoArmaduraEst, ZapataDelEstribo3) {
  ejecuta_arm_est(3, "DIR", "EAB", "", "");
  EXPECT_EQ(posiciones_memo_arm_est(),
            (std::vector<int>{1, 1, 2, 2, 3, 4, 5, 1, 2, 3, 4, 5, 5}));
  std::vector<std::string> vistos;
  for (const auto& l : llamadas) {
    vistos.push_back(l.dibujante + " " + std::to_string(l.posicion) + " " + l.capa);
    EXPECT_EQ(l.cara, "");
  }
  const std::vector<std::string> esperados = {
      "des 1 Def_Longitudinal",  "esq_fu 1 Def_Longitudinal", "des 2 Def_Longitudinal",
      "esq_fu 2 Def_Longitudinal", "des 3 Def_Longitudinal",   "des 4 Def_Longitudinal",
      "des 5 Def_Longitudinal",  "despiece 1 Def_Transversal", "despiece 2 Def_Transversal",
      "despiece 3 Def_Transversal", "despiece 4 Def_Transversal", "tramo 5 Def_Transversal",
      "tramo 5 Def_Transversal"};
  EXPECT_EQ(vistos, esperados);
  EXPECT_EQ(tramos_arm_est(), (std::vector<std::vector<int>>{{5, 1018, 1019}, {5, 1016, 1017}}));
  EXPECT_DOUBLE_EQ(llamadas.back().c[1], 1016.5);
  EXPECT_DOUBLE_EQ(llamadas.back().c[3], 1017.5);
  EXPECT_EQ(atributos.Capa, "Def_Transversal");

  const OpcionesDibujoBarra defecto{};
  const OpcionesDibujoBarra& o = llamadas.front().opciones;
  EXPECT_EQ(o.dibuja_rotulo, defecto.dibuja_rotulo);
  EXPECT_EQ(o.dibuja_doblados, defecto.dibuja_doblados);
  EXPECT_EQ(o.rotulo_arriba, defecto.rotulo_arriba);
  EXPECT_EQ(o.fraccion_rotulo, defecto.fraccion_rotulo);
  EXPECT_EQ(o.escala_barra, defecto.escala_barra);

  // With wing codes set abutment 3 still has no wing footing, but its wing walls are drawn.
  ejecuta_arm_est(3, "DIR", "EAB", "ALE", "MVL");
  EXPECT_EQ(tramos_arm_est(), (std::vector<std::vector<int>>{{5, 1018, 1019}, {5, 1016, 1017}}));
  EXPECT_TRUE(std::any_of(llamadas.begin(), llamadas.end(),
                          [](const auto& l) { return l.posicion >= 51; }));
}

// The rows in section of the foundations by abutment number, foundation, body and wing types.
TEST_F(PruebaDibujoArmaduraEst, FilasEnCorteDeLaCimentacion) {
  using T = std::vector<std::vector<int>>;
  struct Caso {
    int n;
    const char *cimentacion, *cuerpo, *izquierda, *derecha;
    T tramos;
  };
  const Caso casos[] = {
      // Abutment 1: the left wing first; 2: the right one first.
      {1, "DIR", "EC1", "ALE", "MVL",
       {{5, 46, 47}, {5, 59, 60}, {5, 89, 88}, {5, 76, 75}, {4, 88, 76}, {3, 75, 89},
        {5, 1038, 1039}, {5, 1036, 1037}}},
      {2, "DIR", "EC1", "ALE", "MVL",
       {{5, 89, 88}, {5, 76, 75}, {4, 88, 76}, {3, 75, 89}, {5, 46, 47}, {5, 59, 60},
        {5, 1038, 1039}, {5, 1036, 1037}}},
      {1, "DIR", "EC2", "MVL", "ALE",
       {{5, 45, 46}, {5, 59, 60}, {5, 77, 76}, {5, 79, 78}, {4, 76, 79}, {3, 78, 77},
        {5, 1038, 1039}, {5, 1036, 1037}}},
      {2, "DIR", "SAB", "A+M", "A+M",
       {{5, 79, 78}, {5, 76, 75}, {4, 78, 76}, {3, 75, 79}, {5, 46, 47}, {5, 59, 60},
        {5, 1018, 1019}, {5, 1016, 1017}}},
      // Piles: abutment 1's left "ALE" wing has two more rows.
      {1, "PIL", "EC1", "ALE", "A+M",
       {{2, 587, 588}, {4, 1037, 1038}, {7, 46, 47}, {7, 59, 60}, {3, 46, 60}, {5, 59, 47},
        {7, 79, 78}, {7, 76, 75}, {7, 1038, 1039}, {7, 1036, 1037}}},
      {2, "PIL", "EAB", "ALE", "MVL",
       {{2, 587, 588}, {4, 1017, 1018}, {7, 89, 88}, {7, 76, 75}, {7, 46, 47}, {7, 59, 60},
        {7, 1018, 1019}, {7, 1016, 1017}}},
      {2, "PIL", "EC2", "MVL", "ALE",
       {{2, 587, 588}, {4, 1017, 1018}, {7, 77, 76}, {7, 79, 78}, {7, 45, 46}, {7, 59, 60},
        {7, 1038, 1039}, {7, 1036, 1037}}},
      {3, "PIL", "SAB", "ALE", "ALE",
       {{2, 587, 588}, {4, 1017, 1018}, {7, 1018, 1019}, {7, 1016, 1017}}},
      {1, "PIL", "EFL", "", "", {{2, 587, 588}}},
      // The codes are compared whole and case-sensitive.
      {1, "dir", "EC1", "ALE", "MVL", {}},
      {1, "", "EAB", "ALE", "MVL", {}},
      {1, "DIR", "EAB", "ale", "MVL ",
       {{5, 1018, 1019}, {5, 1016, 1017}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.n) + " " + c.cimentacion + " " + c.cuerpo + " " + c.izquierda +
                 "|" + c.derecha);
    ejecuta_arm_est(c.n, c.cimentacion, c.cuerpo, c.izquierda, c.derecha);
    EXPECT_EQ(tramos_arm_est(), c.tramos);
  }
}

// A pile cap announces 1 to 9 and 11, never 10; an unknown foundation code leaves the body steps.
TEST_F(PruebaDibujoArmaduraEst, EncepadoYCodigoDesconocido) {
  ejecuta_arm_est(2, "PIL", "EAB", "", "");
  EXPECT_EQ(posiciones_memo_arm_est(),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 2, 4, 5, 6, 7, 7}));

  ejecuta_arm_est(1, "dir", "EC1", "", "");
  const std::vector<int> p = posiciones_memo_arm_est();
  ASSERT_FALSE(p.empty());
  EXPECT_EQ(p.front(), 21);
  EXPECT_TRUE(std::none_of(llamadas.begin(), llamadas.end(),
                           [](const auto& l) { return l.posicion < 21; }));
}

// The runner over a hand-made list: layers fixed, in effect or the position's text; face texts
// set or in effect; announcements that set nothing; "announce, then draw"; mean coordinates and
// the factors; drawing options carried from call to call; an empty drawer is only announced.
TEST_F(PruebaDibujoArmaduraEst, EjecucionDePasos) {
  PasosArmaduraEst pasos(7);
  pasos[0].posiciones = {7};
  pasos[0].dibujante = DibujanteArmaduraEst::posicion_des;
  pasos[0].tipo_capa = CapaPasoEst::fija;
  pasos[0].capa = "Def_Dis_Horizontal_Interior";
  pasos[0].texto_cara = "EXT";
  pasos[1].posiciones = {8};  // announce only: sets nothing
  pasos[1].tipo_capa = CapaPasoEst::fija;
  pasos[1].capa = "Otra";
  pasos[1].texto_cara = "INT";
  pasos[2].posiciones = {9};  // layer and face in effect
  pasos[2].dibujante = DibujanteArmaduraEst::posicion_des_final;
  pasos[2].segundo = DibujanteArmaduraEst::esquema_inicial_ultimo_punto;
  pasos[2].cara_vigente = true;
  pasos[3].posiciones = {33, 34};
  pasos[3].dibujante = DibujanteArmaduraEst::distribucion_barra_fraccion;
  pasos[3].tipo_capa = CapaPasoEst::texto_posicion;
  pasos[3].texto_cara = "INT";
  pasos[3].con_puntos = true;
  pasos[3].puntos[0] = pto_est(coord_est(1016), media_est(1022, 1023));
  pasos[3].puntos[1] = pto_est(1016);
  pasos[3].puntos[2] = pto_est(media_est(72, 93), coord_est(92));
  pasos[3].puntos[3] = pto_est(94, 80);
  pasos[3].r1 = 0.8;
  pasos[4].posiciones = {71, 72};
  pasos[4].segundo = DibujanteArmaduraEst::linea_distribucion;
  pasos[4].tipo_capa = CapaPasoEst::fija;
  pasos[4].capa = "Def_Dis_Vertical_Interior";
  pasos[5].posiciones = {66};
  pasos[5].dibujante = DibujanteArmaduraEst::posicion_des;
  pasos[5].cara_vigente = true;
  pasos[6].posiciones = {40};
  pasos[6].dibujante = DibujanteArmaduraEst::corte_despiece;
  pasos[6].tipo_capa = CapaPasoEst::fija;
  pasos[6].capa = "Def_Transversal";

  DibujantesArmaduraEst d = grabadores_dibujo_arm_est(llamadas);
  d.posicion_des = [this](TArchivoTexto&, int p, int, Reg_AtribDXF& a, double, double,
                          const std::string& cara, OpcionesDibujoBarra& o) {
    llamadas.push_back({"des", p, a.Capa, cara, {}, 0, 0, 0, o});
    o.dibuja_rotulo = !o.dibuja_rotulo;  // an in-out variable: the next call sees it
  };
  d.corte_despiece = nullptr;
  atributos.Capa = "CONTORNO";
  EstadoArmaduraEst estado;
  ejecuta_pasos_armadura_est(archivo, 1, atributos, puntos, armaduras, pasos, d, estado);

  EXPECT_EQ(posiciones_memo_arm_est(),
            (std::vector<int>{7, 8, 9, 9, 33, 34, 71, 71, 72, 72, 66, 40}));
  std::vector<std::string> vistos;
  for (const auto& l : llamadas)
    vistos.push_back(l.dibujante + " " + std::to_string(l.posicion) + " " + l.capa + " " + l.cara);
  const std::vector<std::string> esperados = {
      "des 7 Def_Dis_Horizontal_Interior EXT",  "des_final 9 Def_Dis_Horizontal_Interior EXT",
      "esq_iu 9 Def_Dis_Horizontal_Interior EXT", "dis_fraccion 33 33 INT",
      "dis_fraccion 34 34 INT",                 "linea 71 Def_Dis_Vertical_Interior ",
      "linea 72 Def_Dis_Vertical_Interior ",     "des 66 Def_Dis_Vertical_Interior "};
  EXPECT_EQ(vistos, esperados);
  EXPECT_EQ(atributos.Capa, "Def_Transversal");

  // (x1016, (y1022 + y1023) / 2), P1016, ((x72 + x93) / 2, y92), (x94, y80).
  const std::vector<double> c = {1016, 1023.0, 1016, 1016.5, 82.5, 92.5, 94, 80.5};
  EXPECT_EQ(llamadas[3].c, c);
  EXPECT_EQ(llamadas[3].r1, 0.8);
  EXPECT_EQ(llamadas[3].r2, 1.0);
  EXPECT_EQ(llamadas[3].r3, 1.0);
  // Without points all eight coordinates are 0.
  EXPECT_EQ(llamadas[5].c, std::vector<double>(8, 0.0));

  // The options: the defaults at the first call, then what the drawer left.
  EXPECT_TRUE(llamadas[0].opciones.dibuja_rotulo);
  EXPECT_FALSE(llamadas[1].opciones.dibuja_rotulo);
  EXPECT_FALSE(llamadas[7].opciones.dibuja_rotulo);
}

// The real drawers with no cutting schedule and an empty point table: every step announced, each
// drawer finds nothing and the run goes on to the end.
TEST_F(PruebaDibujoArmaduraEst, SinDespieceNiPuntos) {
  crea_archivo(archivo, sistema("vacio.tmf"));
  ASSERT_TRUE(archivo.abierto());
  puntos = Ptos{};
  for (const char* cimentacion : {"DIR", "PIL"}) {
    SCOPED_TRACE(cimentacion);
    armaduras[1].tipo_cimentacion = cimentacion;
    armaduras[1].tipo_estribo = "EC1";
    armaduras[1].tipo_aleta_izquierda = "ALE";
    armaduras[1].tipo_aleta_derecha = "A+M";
    memo_estribos.clear();
    EXPECT_NO_THROW(dibuja_armadura_estribo(archivo, 1, atributos, puntos, armaduras));
    EXPECT_TRUE(memo_tiene_estribos("Dibujando Barra  :  1"));
    // The last step of the left "ALE" wing.
    EXPECT_TRUE(memo_tiene_estribos("Dibujando Barra  :  71"));
  }
  archivo.cierra();
}

// The bar drawing of the fixture project's abutment 1 (EC1 on a footing, right wing ALE, left wing
// MVL) into the reinforcement drawing, after its sheets and its cutting schedule.
class PruebaDibujoArmaduraCompletaEst : public PruebaHojasEstribo {};

TEST_F(PruebaDibujoArmaduraCompletaEst, DibujoDelEstribo1) {
  const std::vector<std::string> bloques = barras_armadura_hojas();
  std::vector<std::string> lineas = lineas_puntos_estribos();
  lineas.insert(std::find(lineas.begin(), lineas.end(), "**FIN"), bloques.begin(), bloques.end());
  escribe_lineas_estribos("obra.dat", lineas);
  lee_datos_hojas();
  bool encontrado = false;
  lee_datos_estribos(BaseObra, true, sistema(), *datos, encontrado);
  ASSERT_TRUE(encontrado);
  copia = std::make_unique<DatosEstribos>(*datos);
  ptos_est = Ptos{};
  dibuja_geometria_estribo(entidades, kOpcionPlanoEstribos, true, 1, 0.0, 0.0, sistema(), *copia);
  double x = 500.0, y = -100.0;
  genera_armadura_estribo(entidades, 1, copia->geometria, copia->aletas, x, y, copia->armadura);
  ASSERT_TRUE(std::filesystem::exists(host("obraMed1.des")));
  ASSERT_EQ(copia->armadura[1].tipo_aleta_derecha, "ALE");

  // The row of position 4 of the right wing footing (Ø12 at 0.25) goes on a layer of its own.
  DibujantesArmaduraEst d = dibujantes_armadura_est();
  const auto tramo = d.corte_tramo;
  d.corte_tramo = [tramo](TArchivoTexto& f, int p, int n, Reg_AtribDXF& a, double x1, double y1,
                          double x2, double y2, const TArmadurasEstribos& arm,
                          const std::string& cara) {
    if (p == 4) a.Capa = "Fila_Prueba";
    tramo(f, p, n, a, x1, y1, x2, y2, arm, cara);
  };
  memo_estribos.clear();
  dibuja_armadura_estribo(entidades, 1, AtributosDXF, ptos_est, copia->armadura, d);

  // Hand count: trunc(L / 0.25) + 2 bars along the footing edge P76-P79 of length L.
  const double L = std::hypot(ptos_est.Ptos_x[79] - ptos_est.Ptos_x[76],
                              ptos_est.Ptos_y[79] - ptos_est.Ptos_y[76]);
  ASSERT_GT(L, 0.5);
  const int barras = static_cast<int>(std::trunc(L / 0.25 + 1e-9)) + 2;
  const std::vector<EntidadDxfLeida> e = entidades_hoja();
  const int circulos = static_cast<int>(std::count_if(e.begin(), e.end(), [](const auto& ent) {
    return ent.tipo == "CIRCLE" && ent.capa == "Fila_Prueba" &&
           std::abs(ent.altura - 0.006) < 1e-9;
  }));
  EXPECT_EQ(circulos, barras) << "L = " << L;
  for (const std::string capa : {"Def_Longitudinal", "Def_Transversal", "Def_Dis_Vertical_Interior",
                                 "Def_Dis_Horizontal_Exterior"})
    EXPECT_TRUE(std::any_of(e.begin(), e.end(), [&](const auto& ent) { return ent.capa == capa; }))
        << capa;

  std::filesystem::copy_file(host("hoja.tmf"), host("obra-PLAArm.tmf"));
  completa_dxf_armadura_est(BaseObra);
  const AuditoriaDxf a = audita_dxf(host("obra-EstArm.dxf"));
  if (!a.disponible) GTEST_SKIP() << "python3-ezdxf is not installed";
  EXPECT_TRUE(a.limpio()) << a.informe;
  EXPECT_TRUE(a.capas_usadas.count("Def_Longitudinal"));
  std::string informe;
  const int distintos = pinta_dxf(host("obra-EstArm.dxf"), host("armadura.png"), &informe);
  if (distintos == -1) GTEST_SKIP() << "the drawing add-on is not installed";
  EXPECT_GT(distintos, 2000) << informe;
}

}  // namespace
