#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "drawings/abutments/armadura_estribo.hpp"
#include "drawings/abutments/definicion_barras_est.hpp"
#include "drawings/abutments/dxf_estribos.hpp"
#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"
#include "drawings/detailing/cuadro_despiece.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

class PruebaArmaduraEstribo : public PruebaHojasEstribo {
 protected:
  // The project with the reinforcement blocks, read, and the sheets of abutment 1 drawn with
  // reinforcement, which fill the point table.
  void prepara_armadura_est() {
    std::vector<std::string> lineas = lineas_puntos_estribos();
    const auto fin = std::find(lineas.begin(), lineas.end(), "**FIN");
    const std::vector<std::string> barras = barras_armadura_hojas();
    lineas.insert(fin, barras.begin(), barras.end());
    escribe_lineas_estribos("obra.dat", lineas);
    lee_datos_hojas();
    bool encontrado = false;
    lee_datos_estribos(BaseObra, true, sistema(), *datos, encontrado);
    copia = std::make_unique<DatosEstribos>(*datos);
    ptos_est = Ptos{};
    dibuja_geometria_estribo(entidades, kOpcionPlanoEstribos, true, 1, 0.0, 0.0, sistema(),
                             *copia);
    memo_estribos.clear();
  }
};

TEST_F(PruebaArmaduraEstribo, CadenaCompletaYCuadros) {
  prepara_armadura_est();
  double x = 500.0, y = -100.0;
  genera_armadura_estribo(entidades, 1, copia->geometria, copia->aletas, x, y, copia->armadura);
  EXPECT_EQ(x, 700.0);

  for (const char* f : {"obra1Barra.Aux", "obraMed1.tMp1", "obraMed1.tmp", "obraMed1.des",
                        "obraMed1.med", "obraMed1.txt", "obra1.resum"})
    EXPECT_TRUE(std::filesystem::exists(host(f))) << f;

  // The listing against a hand count of the footing bars: the bottom main bars (20 mm at 0.20)
  // spread over the 6.364 m of the footing's width, 6.364 / 0.20 = 31.8, so 32 spaces and 33 bars,
  // lapped into a 12 m bar and the rest; the bottom distribution bars (12 mm at 0.25) over its
  // 18.852 m length, 18.852 / 0.25 = 75.4, so 75 spaces and 76 bars; the perimeter bars four of
  // each piece. Every total is the count times the bar length.
  struct FilaListadoArmaduraEst {
    const char* marca;
    int cantidad;
    int diametro;
  };
  const FilaListadoArmaduraEst filas[] = {
      {"1A", 33, 20}, {"1B", 33, 20}, {"3", 76, 12}, {"5A", 4, 16}, {"5E", 4, 16}};
  const std::string listado = lee_bytes("obraMed1.txt");
  for (const auto& f : filas) {
    SCOPED_TRACE(f.marca);
    const std::size_t i = listado.find(std::string("\r\n") + f.marca + " ");
    ASSERT_NE(i, std::string::npos);
    std::istringstream fila(listado.substr(i + 2, listado.find("\r\n", i + 2) - i - 2));
    std::string marca;
    int cantidad = 0, diametro = 0;
    double longitud = 0.0, total = 0.0;
    fila >> marca >> cantidad >> diametro >> longitud >> total;
    EXPECT_EQ(cantidad, f.cantidad);
    EXPECT_EQ(diametro, f.diametro);
    EXPECT_NEAR(total, cantidad * longitud, 0.01 * cantidad);
  }

  // The progress lines of the ten steps, in order.
  const std::vector<std::string> pasos = {
      "Generando armadura", "Generando ReplAnteo", "Generando Despiece", "Generando Medición",
      "Generando ArcHivos AuxiliAres", "Generando Cuadros de Despiece",
      "Generando Cuadros de Mediciones", "Generando Cuadros de Despiece",
      "Generando Cuadros de Mediciones"};
  std::vector<std::string> vistos;
  for (const std::string& l : memo_estribos)
    if (std::find(pasos.begin(), pasos.end(), l) != pasos.end()) vistos.push_back(l);
  EXPECT_EQ(vistos, pasos);

  // The four tables: rows at x 300 and 400 (every position), 600 and 700 (the foundation).
  const std::vector<EntidadDxfLeida> e = entidades_hoja();
  std::vector<double> columnas;
  for (const auto& ent : e)
    if (ent.capa == kCapaCuadroDespiece) columnas.push_back(ent.x1);
  ASSERT_FALSE(columnas.empty());
  for (double columna : {300.0, 400.0, 600.0, 700.0})
    EXPECT_TRUE(std::any_of(columnas.begin(), columnas.end(),
                            [&](double c) { return c >= columna && c < columna + 100.0; }))
        << columna;

  std::filesystem::copy_file(host("hoja.tmf"), host("obra-PLAArm.tmf"));
  completa_dxf_armadura_est(BaseObra);
  const AuditoriaDxf a = audita_dxf(host("obra-EstArm.dxf"));
  if (!a.disponible) GTEST_SKIP() << "python3-ezdxf is not installed";
  EXPECT_TRUE(a.limpio()) << a.informe;
  EXPECT_TRUE(a.capas_usadas.count(kCapaCuadroDespiece));
  std::string informe;
  const int distintos = pinta_dxf(host("obra-EstArm.dxf"), host("armadura.png"), &informe);
  if (distintos == -1) GTEST_SKIP() << "the drawing add-on is not installed";
  EXPECT_GT(distintos, 2000) << informe;
}

// An abutment whose wing type the families do not know is left out whole: a memo line names it,
// no file of the chain is written and no table is drawn.
TEST_F(PruebaArmaduraEstribo, TipoDeAletaDesconocidoOmiteElEstribo) {
  prepara_armadura_est();
  copia->armadura[1].tipo_aleta_izquierda = "AL";
  double x = 500.0, y = -100.0;
  genera_armadura_estribo(entidades, 1, copia->geometria, copia->aletas, x, y, copia->armadura);
  EXPECT_EQ(x, 500.0);
  EXPECT_EQ(y, -100.0);
  EXPECT_EQ(memo_estribos, std::vector<std::string>{
                               "Estribo 1: tipo de aleta izquierda \"AL\" no contemplado, no se "
                               "genera su armadura"});
  EXPECT_FALSE(std::filesystem::exists(host("obraMed1.tMp1")));
  EXPECT_FALSE(std::filesystem::exists(host("obra1Barra.Aux")));
  for (const auto& ent : entidades_hoja()) EXPECT_NE(ent.capa, kCapaCuadroDespiece);
}


// The reinforcement blocks of both abutments (2: "EAB" on piles, right wing ALE, left wing A+M),
// each family's blocks in abutment order.
const std::vector<std::string> kBarrasDosEstribosEst = {
    "**ARMADURAS_ESTRIBOS",
    "*ZAPATA_E1", "Ø20a0.20", "Ø16a0.20", "Ø12a0.25", "Ø12a0.25", "4Ø16",
    "*ZAPATA_E2", "Ø20a0.15", "3", "Ø20a0.15", "3", "Ø16a0.20", "Ø16a0.20", "Ø12a0.20", "4",
    "Ø12a0.30", "Ø12a0.30", "Ø12a0.30",
    "*MURO_E1", "Ø16a0.20", "Ø16a0.20", "3.25", "Ø16a0.20", "Ø20a0.20", "Ø12a0.20",
    "Ø12a0.20", "Ø10a0.15", "4Ø12",
    "*MENSULA_LT_E1", "Ø16a0.20", "Ø12a0.20",
    "*MENSULA_LT_E2", "Ø16a0.20", "Ø12a0.20",
    "*MURETE_E1", "Ø12a0.20", "Ø12a0.20",
    "*MURETE_E2", "Ø12a0.20", "Ø12a0.20",
    "*APOYOS_E1", "4Ø12", "3Ø16", "0.5",
    "*APOYOS_E2", "4Ø12", "3Ø16", "1",
    "*PILOTES_E2", "12Ø20", "Ø10a0.20",
    "*CARGADERO_E2", "Ø12a0.15", "2", "Ø20a0.15", "Ø20a0.15", "Ø12a0.20", "Ø12a0.20",
    "*FUSTE_E2", "Ø16a0.20", "Ø16a0.20", "Ø10a0.20",
    "*ALETA_DERECHA_E1", "Ø16a0.20", "Ø16a0.20", "Ø12a0.20", "Ø12a0.20", "Ø10a0.20",
    "*ALETA_DERECHA_E2", "Ø16a0.20", "Ø16a0.20", "Ø12a0.20", "Ø12a0.20", "Ø10a0.20",
    "*ALETA_IZQUIERDA_E1", "Ø16a0.20", "Ø16a0.20", "Ø12a0.20", "Ø12a0.20", "Ø10a0.20",
    "*ALETA_IZQUIERDA_E2", "Ø16a0.20", "Ø16a0.20", "Ø12a0.20", "Ø12a0.20", "Ø10a0.20",
    "Ø16a0.20", "Ø16a0.20", "Ø12a0.20", "Ø12a0.20", "Ø10a0.20",
    "**FIN_ARMADURAS"};

// One position of a measurement file: the count and diameter of its first piece (mark p or pA,
// a bar longer than the stock length is cut into pieces A, B ...) and the sum of that piece's MED
// lines, with their number.
struct MedicionPosicionEst {
  int cantidad = 0;
  int diametro = 0;
  double longitud = 0.0;
  int lineas_med = 0;
  double suma_med = 0.0;
};

std::vector<std::string> campos_med_est(const std::string& linea) {
  std::vector<std::string> campos;
  std::string campo;
  std::istringstream s(linea);
  while (std::getline(s, campo, ',')) {
    const auto i = campo.find_first_not_of(' ');
    const auto j = campo.find_last_not_of(' ');
    campos.push_back(i == std::string::npos ? "" : campo.substr(i, j - i + 1));
  }
  return campos;
}

MedicionPosicionEst medicion_posicion_est(const std::vector<std::string>& med, int posicion) {
  MedicionPosicionEst m;
  const std::string p = std::to_string(posicion);
  for (const std::string& l : med) {
    const std::vector<std::string> c = campos_med_est(l);
    if (c.size() >= 5 && c[0] == "AEH500" && (c[1] == p || c[1] == p + "A") &&
        m.cantidad == 0) {
      m.cantidad = std::stoi(c[2]);
      m.diametro = std::stoi(c[3]);
      m.longitud = std::stod(c[4]);
    } else if (c.size() >= 4 && c[0] == "MED" && c[1] == p && c[2] == "A") {
      ++m.lineas_med;
      m.suma_med += std::stod(c[3]);
    }
  }
  return m;
}

// "Crear Armadura Estribos" over the whole project, with abutment 2 of each open body type: both
// abutments get every family in its range, the measurements of the bearing plinths, the corbel
// reinforcement and the transition slab match a hand count, the last shaft stirrup has the lower
// width the sheets work out, and the reinforcement drawing audits clean.
TEST_F(PruebaArmaduraEstribo, CrearArmaduraEstribosDelProyecto) {
  bool sin_auditoria = false;
  for (const char* cuerpo : {"EAB", "SAB"}) {
    SCOPED_TRACE(cuerpo);
    // The foundations of both abutments 4.5 to 7 m under the bearings and a box-girder deck, so
    // that the bodies have their real proportions.
    std::vector<std::string> lineas;
    const std::vector<std::string> proyecto = lineas_puntos_estribos();
    for (std::size_t i = 0; i < proyecto.size(); ++i) {
      const std::string& l = proyecto[i];
      if (i >= 1 && (proyecto[i - 1] == "**COTAS_CIMENTACION" ||
                     (i >= 3 && proyecto[i - 3] == "**COTAS_CIMENTACION"))) {
        lineas.push_back(proyecto[i - 1] == "**COTAS_CIMENTACION" ? "93.5" : "94.25");
        continue;
      }
      if (l == "**CIMENTACION") {
        // The body block: abutment 1 as the project has it, abutment 2 of this body type.
        while (lineas.back() != "**GEOMETRIA_ESTRIBOS_EST") lineas.pop_back();
        for (const auto& c : {cuerpo_hojas("EC1", 1, "DIR", 1), cuerpo_hojas(cuerpo, 2, "PIL", 2)})
          lineas.insert(lineas.end(), c.begin(), c.end());
      }
      if (l == "**FIN")
        lineas.insert(lineas.end(), kBarrasDosEstribosEst.begin(), kBarrasDosEstribosEst.end());
      lineas.push_back(l);
    }
    escribe_lineas_estribos("obra.dat", lineas);
    escribe_lineas_estribos("obra.RIO", tablero_realista_hojas());
    AjustesEstribos.refuerzo_mensula = "Ø16a0.20";
    memo_estribos.clear();
    std::filesystem::remove(host("obra-EstArm.dxf"));
    crea_dxf_estribos(BaseObra, true, sistema());

    // Every family from its first number; the shaft only for the open body.
    for (int k : {1, 2}) {
      SCOPED_TRACE(k);
      std::vector<int> posiciones;
      for (const std::string& l : lineas_host(host("obra" + std::to_string(k) + "Barra.Aux")))
        posiciones.push_back(std::stoi(l.substr(0, l.find(' '))));
      for (int p : {1, 21, 51, 65, 80, 98, 99, 100, 110, 111, 112, 113})
        EXPECT_NE(std::find(posiciones.begin(), posiciones.end(), p), posiciones.end()) << p;
      EXPECT_EQ(std::find(posiciones.begin(), posiciones.end(), 88) != posiciones.end(), k == 2);
      EXPECT_TRUE(std::none_of(posiciones.begin(), posiciones.end(),
                               [](int p) { return p > 100 && p < 110; }));
    }

    // Abutment 1 (2 bearings, stirrups, SEP_V 0.5 so every plinth stirrup comes twice):
    //   98: 4 stirrups Ø12 × 2 bearings × 2 = 16; 99: 3 Ø16 × 2 × 2 = 12;
    //   100: Ø16 at 0.20 along the footing's 6.364 m, 6.364 / 0.20 = 31.8, so 32 spaces, 33 bars;
    //   110, 111: Ø12 and Ø20 at 0.20 across the slab's 15.414 m between the wings (P117 to
    //   P118), 77.07 so 77 spaces and 78 bars (VECES not given: once);
    //   112: Ø12 at 0.20 along the slab's 7.071 m edge (5 m at 45°), 35.4 so 35 spaces and 36
    //   bars, VECES 2 = 72 (each cut into a 12 m stock bar and the rest);
    //   113: Ø20 at 1.00 across the 15.414 m, 15 spaces and 16 bars.
    struct FilaMedicionEst {
      int posicion, cantidad, diametro;
    };
    const FilaMedicionEst filas[] = {{98, 16, 12},  {99, 12, 16},  {100, 33, 16},
                                     {110, 78, 12}, {111, 78, 20}, {112, 72, 12},
                                     {113, 16, 20}};
    const std::vector<std::string> med = lineas_host(host("obraMed1.med"));
    for (const auto& f : filas) {
      SCOPED_TRACE(f.posicion);
      const MedicionPosicionEst m = medicion_posicion_est(med, f.posicion);
      EXPECT_EQ(m.cantidad, f.cantidad);
      EXPECT_EQ(m.diametro, f.diametro);
      // The record's length is the mean of the position's MED lines (one more than its bars).
      EXPECT_EQ(m.lineas_med, m.cantidad + 1);
      EXPECT_NEAR(m.longitud, m.suma_med / m.lineas_med, 0.0005);
    }

    // The last shaft stirrup of abutment 2 is CF × Bi with Bi = Bs + (he1 − Hc) / P, he1 the
    // front elevation's of the same sheets (drawn again here on a copy).
    lee_datos_hojas();
    copia = std::make_unique<DatosEstribos>(*datos);
    ptos_est = Ptos{};
    dibuja_geometria_estribo(entidades, kOpcionPlanoEstribos, true, 2, 0.0, 0.0, sistema(),
                             *copia);
    const datos_geometria& g = copia->geometria[2];
    const double Bi = std::stod(g.Bs) + (g.he1 - std::stod(g.Hc)) / std::stod(g.P);
    const double CF = std::stod(g.CF);
    EXPECT_GT(Bi, 0.1);
    std::string cerco = "    1";
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{
             {20, 20}, {20 - CF, 20}, {20 - CF, 20 - Bi}, {20, 20 - Bi}, {20, 20}, {20 - CF, 20},
             {20 - CF, 20 - Bi}})
      cerco += "," + exponencial_barra_est(x) + exponencial_barra_est(y);
    const std::vector<std::string> tmp1 = lineas_host(host("obraMed2.tMp1"));
    const auto i88 = std::find(tmp1.begin(), tmp1.end(), "#88");
    ASSERT_NE(i88, tmp1.end());
    const auto fin88 = std::find(i88, tmp1.end(), ".");
    // The last stirrup is the final polyline of the block's last line group.
    ASSERT_GE(fin88 - i88, 6);
    EXPECT_EQ(*(fin88 - 2), cerco);

    const AuditoriaDxf a = audita_dxf(host("obra-EstArm.dxf"));
    sin_auditoria = !a.disponible;
    if (a.disponible) {
      EXPECT_TRUE(a.limpio()) << a.informe;
    }
  }
  if (sin_auditoria) GTEST_SKIP() << "python3-ezdxf is not installed";
}

}  // namespace
