// The general notes and materials table of the deck drawings, checked on the script they write:
// the notes' origin and the table's rules placed by hand from (50, 50), the cell texts and control
// levels of a small materials block and of the joined test project, and the zero cells of a job
// without that block.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "drawings/decks/cuadro_materiales_tablero.hpp"
#include "drawings/decks/tests/obra_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"

namespace {

// One TEXT of the script: its insertion point and its text.
struct TextoMaterialesPrueba {
  double x, y;
  std::string texto;
};

class CuadroMaterialesTablero : public PruebaObraTablero {
 protected:
  // Writes the data file with the given materials block (and the prestress and duct blocks the
  // reader also looks for), draws the table into "<BaseObra>-D3.CDL" and returns its lines.
  std::vector<std::string> dibuja(const std::vector<std::string>& bloque) {
    std::vector<std::string> datos = bloque;
    for (const char* l : {"**PRETENSADO", "0", "0.0 0.0 0", "**DIAMETRO_VAINA", "0.08", "**FIN"})
      datos.emplace_back(l);
    escribe_lineas_tablero("obra.dat", datos);
    return dibuja_obra();
  }
  // Draws the table from the data file in place.
  std::vector<std::string> dibuja_obra() {
    TArchivoTexto f;
    abre_archivo_cdl(f, "-D3");
    Reg_AtribDXF atrib;
    Reg_ExtremosDibujo extremos;
    std::unique_ptr<Reg_MaterialesTablero> materiales;
    memo_tablero.clear();
    dibuja_cuadro_materiales(f, atrib, materiales, extremos);
    EXPECT_EQ(materiales, nullptr);
    cierra_archivo_cdl(f);
    std::vector<std::string> ls = lineas_host(host("obra-D3.CDL"));
    for (std::string& l : ls) l = cp1252_a_utf8(l);
    return ls;
  }

  static std::vector<TextoMaterialesPrueba> textos(const std::vector<std::string>& ls) {
    std::vector<TextoMaterialesPrueba> r;
    for (const std::string& l : ls) {
      TextoMaterialesPrueba t{};
      if (std::sscanf(l.c_str(), "TEXT %lf,%lf,", &t.x, &t.y) != 2) continue;
      const auto a = l.find('"');
      const auto b = l.find('"', a + 1);
      t.texto = l.substr(a + 1, b - a - 1);
      r.push_back(t);
    }
    return r;
  }
  // The TEXT whose text is `texto` at level y, or a blank record.
  static TextoMaterialesPrueba busca(const std::vector<TextoMaterialesPrueba>& ts,
                                     const std::string& texto, double y) {
    for (const auto& t : ts)
      if (t.texto == texto && std::abs(t.y - y) < 1e-6) return t;
    return {0.0, 0.0, ""};
  }
  static std::size_t fila_textos(const std::vector<TextoMaterialesPrueba>& ts, double y) {
    return static_cast<std::size_t>(std::count_if(
        ts.begin(), ts.end(), [y](const auto& t) { return std::abs(t.y - y) < 1e-6; }));
  }
  // Level of material row k (1..8): the heading at 37.95, then 0.6 per row.
  static double fila(int k) { return 37.95 - 0.6 * k; }
};

const std::vector<std::string> kMaterialesPrueba = {"**CARACTERISTICAS_MATERIALES",
                                                    "350 kp/cm2 hormigon", "100 350 300 250 1.5",
                                                    "5100 1.15", "17000 1.15 2000000"};

TEST_F(CuadroMaterialesTablero, NotasYTablaEnSuSitio) {
  const auto ls = dibuja(kMaterialesPrueba);
  ASSERT_GE(ls.size(), 5u);
  EXPECT_EQ(ls[0], "VIEW 1,1,0,0,0,1,0,0,0,1");
  EXPECT_EQ(ls[1], "REM CUADRO.MATERIALES");
  EXPECT_EQ(ls[ls.size() - 3], "REM FINAL.CUADRO.MATERIALES");

  // The notes from (50, 50): the first heading, a text line, the two underlined headings.
  EXPECT_EQ(ls[2], "TEXT 50.0000,50.0000,\"NOTAS:\",0.0000,0.2500,1.0000,0,1,1,0,0,0,1");
  const auto ts = textos(ls);
  ASSERT_EQ(ts.size(), 22u + 4u + 8u + 8u + 7u + 7u);
  EXPECT_EQ(
      busca(ts, "-   PARA ANCLAJES Y SOLAPES SE SEGUIRÁN LAS PRESCRIPCIONES CONTENIDAS", 49.2).x,
      50.0);
  EXPECT_EQ(busca(ts, "    Y EL CONTENIDO DE CEMENTO MINIMO SERA 300 Kg/m3", 39.6).x, 50.0);
  EXPECT_EQ(busca(ts, "    LIMITACION DEL CONTENIDO DE AGUA Y CEMENTO INDICADOS EN LA ", 41.6).x,
            50.0);
  auto esta = [&](const std::string& l) { return std::find(ls.begin(), ls.end(), l) != ls.end(); };
  EXPECT_TRUE(
      esta("TEXT 50.0000,47.2000,\"CONDICIONES DE DURABILIDAD\",0.0000,0.2500,1.0000,0,1,1,"
           "0,0,0,1"));
  EXPECT_TRUE(esta("LINE 49.9500,47.1500,0.0000,56.5500,47.1500,0.0000,1,1,0,0,0,1,0"));
  EXPECT_TRUE(
      esta("TEXT 50.0000,38.8000,\"CUADRO DE MATERIALES\",0.0000,0.2500,1.0000,0,1,1,0,0,"
           "0,1"));
  EXPECT_TRUE(esta("LINE 49.9500,38.7500,0.0000,55.0500,38.7500,0.0000,5,1,0,0,0,5,0"));

  // The table from (50, 38.4): the top rule, the heading, the closing rule 0.4 under the last row,
  // and the five vertical rules down to it.
  EXPECT_TRUE(esta("LINE 49.9500,38.3500,0.0000,66.8500,38.3500,0.0000,5,1,0,0,0,5,0"));
  EXPECT_EQ(busca(ts, "  MATERIALES", 37.95).x, 50.0);
  EXPECT_DOUBLE_EQ(busca(ts, "CALIDAD", 37.95).x, 57.5);
  EXPECT_DOUBLE_EQ(busca(ts, "NIVEL DE CONTROL", 37.95).x, 60.5);
  EXPECT_DOUBLE_EQ(busca(ts, "C.SEG.", 37.95).x, 64.7);
  EXPECT_TRUE(esta("LINE 49.9500,37.7500,0.0000,66.8500,37.7500,0.0000,5,1,0,0,0,5,0"));
  EXPECT_TRUE(esta("LINE 49.9500,37.1500,0.0000,66.8500,37.1500,0.0000,1,1,0,0,0,1,0"));
  EXPECT_TRUE(esta("LINE 49.9500,32.7500,0.0000,66.8500,32.7500,0.0000,5,1,0,0,0,5,0"));
  for (const char* l : {"LINE 49.9500,38.3500,0.0000,49.9500,32.7500,0.0000,5,1,0,0,0,5,0",
                        "LINE 55.9500,38.3500,0.0000,55.9500,32.7500,0.0000,3,1,0,0,0,3,0",
                        "LINE 60.3500,38.3500,0.0000,60.3500,32.7500,0.0000,3,1,0,0,0,3,0",
                        "LINE 63.7500,38.3500,0.0000,63.7500,32.7500,0.0000,3,1,0,0,0,3,0",
                        "LINE 66.8500,38.3500,0.0000,66.8500,32.7500,0.0000,5,1,0,0,0,5,0"})
    EXPECT_TRUE(esta(l)) << l;
  EXPECT_TRUE(memo_tiene_tablero("Cuadro Materiales"));
  EXPECT_EQ(memo_tablero.back(), "<borra>");
}

TEST_F(CuadroMaterialesTablero, CeldasDeCalidadYCoeficientes) {
  const auto ts = textos(dibuja(kMaterialesPrueba));
  struct Celda {
    int fila;
    std::string texto;
    double x;
  };
  const Celda celdas[] = {
      {1, "  HORMIGON DE LIMPIEZA", 50.0},
      {1, "HM-10.0", 57.5},
      {2, "HA-25.0", 57.5},
      {3, "HA-30.0", 57.5},
      {4, "  HORMIGON EN TABLERO", 50.0},
      {4, "HP-35.0", 57.5},
      {5, "B-500 S", 57.5},
      {6, "Fpyk >= 1700.0 Mpa", 56.4},
      {7, "DANOS MEDIOS", 57.0},
      {8, "  EJECUCION RESTO OBRA", 50.0},
      {2, "c= 1.50", 64.6},
      {5, "s= 1.15", 64.6},
      {6, "p= 1.15", 64.6},
      {7, "f= 1.50", 64.6},
  };
  for (const Celda& c : celdas)
    EXPECT_NEAR(busca(ts, c.texto, fila(c.fila)).x, c.x, 1e-9) << c.texto;
}

TEST_F(CuadroMaterialesTablero, ObraCompletaCeldasYNiveles) {
  prepara_obra_tablero();
  const auto ts = textos(dibuja_obra());
  struct Celda {
    int fila;
    const char* calidad;
    const char* control;
  };
  const Celda celdas[] = {{1, "HM-10.0", ""},
                          {2, "HA-25.0", "NORMAL"},
                          {3, "HA-30.0", "NORMAL"},
                          {4, "HP-35.0", "NORMAL"},
                          {5, "B-500 S", "NORMAL"},
                          {6, "Fpyk >= 1710.0 Mpa", "NORMAL"},
                          {7, "DANOS MEDIOS", "INTENSO"},
                          {8, "DANOS MEDIOS", "INTENSO"}};
  for (const Celda& c : celdas) {
    EXPECT_FALSE(busca(ts, c.calidad, fila(c.fila)).texto.empty()) << c.fila;
    if (*c.control != '\0') {
      EXPECT_FALSE(busca(ts, c.control, fila(c.fila)).texto.empty()) << c.fila;
    }
  }
  EXPECT_EQ(fila_textos(ts, fila(1)), 1u + 1u);  // no level, no factor for lean concrete
  // A clean read: the memo is left empty.
  EXPECT_EQ(memo_tablero.back(), "<borra>");
}

TEST_F(CuadroMaterialesTablero, NivelesDeControlPorCoeficiente) {
  // Structural concretes against 1.5, execution against 1.6, steels against 1.15.
  struct Caso {
    std::string gc, gs;
    const char* hormigon;
    const char* ejecucion;
    const char* acero;
  };
  const Caso casos[] = {{"1.5", "1.15", "NORMAL", "INTENSO", "NORMAL"},
                        {"1.6", "1.1", "REDUCIDO", "NORMAL", "INTENSO"},
                        {"1.7", "1.2", "REDUCIDO", "REDUCIDO", "REDUCIDO"}};
  for (const Caso& c : casos) {
    const auto ts = textos(dibuja({"**CARACTERISTICAS_MATERIALES", "350", "100 350 300 250 " + c.gc,
                                   "5100 " + c.gs, "17000 " + c.gs + " 2000000"}));
    for (int k : {2, 3, 4})
      EXPECT_FALSE(busca(ts, c.hormigon, fila(k)).texto.empty()) << c.gc << " row " << k;
    for (int k : {7, 8})
      EXPECT_FALSE(busca(ts, c.ejecucion, fila(k)).texto.empty()) << c.gc << " row " << k;
    for (int k : {5, 6})
      EXPECT_FALSE(busca(ts, c.acero, fila(k)).texto.empty()) << c.gs << " row " << k;
  }
}

TEST_F(CuadroMaterialesTablero, GammaDelanteDeCadaCoeficienteYTildeDeLaEnye) {
  const auto ls = dibuja(kMaterialesPrueba);
  // Every factor TEXT is followed by the four arcs and the stroke of the gamma.
  int coeficientes = 0;
  for (std::size_t i = 0; i + 1 < ls.size(); ++i) {
    if (ls[i].rfind("TEXT 64.6000,", 0) != 0) continue;
    ++coeficientes;
    int arcos = 0;
    for (std::size_t k = 1; k <= 5 && i + k < ls.size(); ++k)
      arcos += ls[i + k].rfind("ARC ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(arcos, 4) << ls[i];
  }
  EXPECT_EQ(coeficientes, 7);
  // The stroke over the third letter of "DANOS MEDIOS" at (57.0, row 7): 0.27 above the text.
  EXPECT_NE(std::find(ls.begin(), ls.end(),
                      "LINE 57.4000,34.0200,0.0000,57.6000,34.0200,0.0000,1,1,0,0,0,1,0"),
            ls.end());
}

TEST_F(CuadroMaterialesTablero, SinBloqueDeMaterialesCeldasACero) {
  const auto ts = textos(dibuja({}));
  EXPECT_NEAR(busca(ts, "HM-0.0", fila(1)).x, 57.6, 1e-9);
  EXPECT_FALSE(busca(ts, "HP-0.0", fila(4)).texto.empty());
  EXPECT_FALSE(busca(ts, "Fpyk >=   0.0 Mpa", fila(6)).texto.empty());
  for (int k = 2; k <= 8; ++k) EXPECT_FALSE(busca(ts, "INTENSO", fila(k)).texto.empty()) << k;
  EXPECT_FALSE(busca(ts, "c= 0.00", fila(2)).texto.empty());
  EXPECT_FALSE(busca(ts, "f= 0.00", fila(8)).texto.empty());
}

TEST_F(CuadroMaterialesTablero, TildeDeLaEnyeSobreLaTerceraLetra) {
  TArchivoTexto f;
  abre_archivo_cdl(f, "-X");
  Reg_AtribDXF atrib;
  atrib.Entero2 = 2;
  dibuja_tilde_enye(f, atrib, 1.0, 2.0, 0.25, 0.3);
  cierra_archivo_cdl(f);
  const auto ls = lineas_host(host("obra-X.CDL"));
  ASSERT_EQ(ls.size(), 4u);
  EXPECT_EQ(ls[1].substr(0, 46), "LINE 1.5000,2.3700,0.0000,1.7500,2.3700,0.0000");
}

}  // namespace
