// The 2D sheet of a side wall: the section outlines of every piece against coordinates worked out
// by hand from the wall's dimensions (offsets t = height / batter), the points they leave in the
// point table, the unfolded elevation and its dimensions, the reinforcement steps' seam, and the
// whole drawing audited by the Python DXF reader.
//
// Hand table (wall 7, rows after "."): piece 1 from S (Y 50, crest 10, foot 2, h 8, Lt 4, Lp 1,
// Bs 0.4, P 10, Hz 1.2) to E (tipo 3, crest 9, foot 2.5, d 12, Lt 4.5, Lp 1.5, Bs 0.5, P 8); a pair
// with a negative Y; piece 2 from S (Y 60, crest 9, foot 2.5, h 6.5, Lt 4.5, Lp 1.5, Bs 0.5, P 8,
// Hz 1.2) to E (tipo 4, crest 7, foot 3, d 8, Lt 4, Lp 1, Bs 0.4, P 10); a last row alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/cabecera_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "drawings/side_walls/secciones_muro.hpp"
#include "drawings/side_walls/tests/ayuda_muros.hpp"

namespace {

struct LineaSeccionMuro {
  double x1, y1, x2, y2;
  std::string capa;
};

struct PuntoSeccionMuro {
  double x, z;
};

// One data row of the wall geometry table, written by hand in its column widths.
std::string fila_dto_secciones(int tipo, double y, double zs, double zi, double h, double d,
                               double lt, double lp, double bs, double p, double hz) {
  char b[256];
  std::snprintf(b, sizeof b,
                "  A,%3d,%15.3f,%15.3f,%10.3f,%10.3f,%10.3f,%10.3f,%10.3f,%10.3f,%10.3f,%10.3f,"
                "%10.3f,%10.3f",
                tipo, 100.0, y, zs, zi, h, d, lt, lp, bs, p, hz, 0.0);
  return b;
}

std::vector<std::string> cabecera_dto_secciones() {
  return {"Tolvex -DATOS", "", "GEOMETRIA DE MUROS", "",
          "muro,tipo,            X,              Y,     Z SUP,     Z INF,        h,        d,"
          "       Lt,       Lp,       Bs,        P,        Hz",
          "."};
}

std::vector<std::string> tabla_dos_piezas_secciones() {
  std::vector<std::string> l = cabecera_dto_secciones();
  l.push_back(fila_dto_secciones(1, 50, 10, 2, 8, 0, 4, 1, 0.4, 10, 1.2));
  l.push_back(fila_dto_secciones(3, 50, 9, 2.5, 6.5, 12, 4.5, 1.5, 0.5, 8, 1.2));
  l.push_back(fila_dto_secciones(2, -1, 99, 0, 99, 0, 9, 9, 9, 9, 9));
  l.push_back(fila_dto_secciones(2, -1, 99, 0, 99, 5, 9, 9, 9, 9, 9));
  l.push_back(fila_dto_secciones(3, 60, 9, 2.5, 6.5, 0, 4.5, 1.5, 0.5, 8, 1.2));
  l.push_back(fila_dto_secciones(4, 60, 7, 3, 4, 8, 4, 1, 0.4, 10, 1.2));
  l.push_back(fila_dto_secciones(4, 70, 7, 3, 4, 0, 4, 1, 0.4, 10, 1.2));
  return l;
}

}  // namespace

class PruebaSeccionesMuro : public PruebaMuros {
 protected:
  void SetUp() override {
    PruebaMuros::SetUp();
    AjustesDXF.Carga(ruta_sistema(std::string(RAIZ_FUENTES) + "/data/formato.had"));
    tabla_puntos_muro = puntos_muro{};
  }
  void TearDown() override {
    PasosArmaduraMuroIzq = PasosArmaduraMuro{};
    PasosArmaduraMuroDer = PasosArmaduraMuro{};
    reinicia_ajustes_dxf();
    PruebaMuros::TearDown();
  }

  // Wall 1 of the point file: Longitud 20, Hmax 8, Hmin 5, Bs 0.30, P 10, Lt 5, Lp 1, Hz 1.5.
  static MURO muro_archivo_punto() {
    MURO m;
    m.desde_archivo_punto = true;
    m.n_tipos = 1;
    geometria_muros& g = m.muros[1];
    g.Longitud = 20;
    g.Hmax = 8;
    g.Hmin = 5;
    g.Bs = 0.30;
    g.P = 10;
    g.Lt = 5;
    g.Lp = 1;
    g.Hz = 1.5;
    return m;
  }

  // Runs a drawer into "sec.tmf" with the two answers queued (reinforcement, rectangular footing).
  void dibuja(bool izquierda, MURO& muro, int n, int armadura = ui::mrNo,
              int rectangular = ui::mrNo) {
    ui::servicios_registrados().respuestas = {armadura, rectangular};
    TArchivoTexto f, elemento;
    f.asigna(sistema("sec.tmf"));
    ASSERT_TRUE(f.crea());
    double xc = 0, yc = 0;
    MURO_armadura arm;
    if (izquierda) {
      dibuja_secciones_muro_izq(f, elemento, atrib, tabla_puntos_muro, xc, yc, n, muro, arm, 101);
    } else {
      dibuja_secciones_muro_der(f, elemento, atrib, tabla_puntos_muro, xc, yc, n, muro, arm, 102);
    }
    f.cierra();
  }

  // The lines of the entity file, without their breaks.
  std::vector<std::string> lineas_tmf() const {
    std::istringstream s(lee_bytes("sec.tmf"));
    std::vector<std::string> l;
    for (std::string x; std::getline(s, x);) {
      if (!x.empty() && x.back() == '\r') x.pop_back();
      l.push_back(x);
    }
    return l;
  }
  // The LINE entities of the outlines and the elevation (those on the first line's layer, not
  // the dimensions' own lines), in order.
  std::vector<LineaSeccionMuro> lineas_dxf() const {
    const auto l = lineas_tmf();
    std::vector<LineaSeccionMuro> r;
    for (size_t i = 0; i + 1 < l.size(); i += 2) {
      if (l[i] == "  0" && l[i + 1] == "LINE") {
        LineaSeccionMuro e{};
        for (size_t j = i + 2; j + 1 < l.size() && l[j] != "  0"; j += 2) {
          const std::string c = l[j];
          const double v = c == "  8" ? 0.0 : std::stod(l[j + 1]);
          if (c == "  8") e.capa = l[j + 1];
          if (c == "  8") continue;
          if (c == " 10") e.x1 = v;
          if (c == " 20") e.y1 = v;
          if (c == " 11") e.x2 = v;
          if (c == " 21") e.y2 = v;
        }
        if (r.empty() || e.capa == r.front().capa) r.push_back(e);
      }
    }
    return r;
  }
  std::vector<std::string> textos_dxf() const {
    const auto l = lineas_tmf();
    std::vector<std::string> r;
    for (size_t i = 0; i + 1 < l.size(); i += 2) {
      if (l[i] == "  0" && l[i + 1] == "TEXT") {
        for (size_t j = i + 2; j + 1 < l.size() && l[j] != "  0"; j += 2) {
          if (l[j] == "  1") r.push_back(l[j + 1]);
        }
      }
    }
    std::sort(r.begin(), r.end());
    return r;
  }

  // Points `primero` .. `primero` + 9 of the table against the hand values (y always 0).
  static void compara_puntos(int primero, const std::vector<PuntoSeccionMuro>& esperados) {
    for (size_t i = 0; i < esperados.size(); ++i) {
      const int p = primero + static_cast<int>(i);
      EXPECT_NEAR(tabla_puntos_muro.x[p], esperados[i].x, 1e-9) << "punto " << p;
      EXPECT_NEAR(tabla_puntos_muro.z[p], esperados[i].z, 1e-9) << "punto " << p;
      EXPECT_EQ(tabla_puntos_muro.y[p], 0.0) << "punto " << p;
    }
  }
  static void compara_linea(const LineaSeccionMuro& l, double x1, double y1, double x2,
                            double y2) {
    EXPECT_NEAR(l.x1, x1, 1e-4);
    EXPECT_NEAR(l.y1, y1, 1e-4);
    EXPECT_NEAR(l.x2, x2, 1e-4);
    EXPECT_NEAR(l.y2, y2, 1e-4);
  }

  Reg_AtribDXF atrib;
};

// Wall 1 of the point file drawn on either side: one piece, points 201 to 220; the right wall
// mirrors every offset about the section's origin.
TEST_F(PruebaSeccionesMuro, UnMuroDelArchivoDePuntosDaUnaPiezaConSusVeinteVertices) {
  const std::vector<PuntoSeccionMuro> izquierda = {
      {0, 8},     {0.8, 0},   {5.8, 0},    {5.8, -1.5},  {0.95, -1.5}, {-0.3, -1.5}, {-1.3, -1.5},
      {-1.3, 0},  {-0.3, 0},  {-0.3, 8},   {40, 5},      {40.5, 0},    {45.5, 0},    {45.5, -1.5},
      {40.65, -1.5}, {39.7, -1.5}, {38.7, -1.5}, {38.7, 0}, {39.7, 0},  {39.7, 5}};
  for (const bool izq : {true, false}) {
    SCOPED_TRACE(izq ? "izquierdo" : "derecho");
    tabla_puntos_muro = puntos_muro{};
    MURO m = muro_archivo_punto();
    dibuja(izq, m, 1);
    std::vector<PuntoSeccionMuro> esperados = izquierda;
    for (size_t i = 0; i < esperados.size(); ++i) {
      const double x0 = i < 10 ? 0.0 : 40.0;
      if (!izq) esperados[i].x = x0 - (esperados[i].x - x0);
    }
    compara_puntos(201, esperados);
    EXPECT_EQ(tabla_puntos_muro.x[221], 0.0);
    EXPECT_FALSE(m.zapata_rectangular);

    // Ten lines per outline in the band of piece 1 (y = level − 100), each vertex to the one
    // before and the last back to the first; then the six lines of the elevation.
    const auto l = lineas_dxf();
    ASSERT_EQ(l.size(), 26u);
    for (int o = 0; o < 2; ++o) {
      for (int m2 = 2; m2 <= 10; ++m2) {
        const auto& a = esperados[o * 10 + m2 - 1];
        const auto& b = esperados[o * 10 + m2 - 2];
        compara_linea(l[o * 10 + m2 - 2], a.x, a.z - 100, b.x, b.z - 100);
      }
      const auto& a = esperados[o * 10 + 9];
      const auto& b = esperados[o * 10];
      compara_linea(l[o * 10 + 9], a.x, a.z - 100, b.x, b.z - 100);
    }
    compara_linea(l[20], 100, 8, 100, -1.5);
    compara_linea(l[21], 120, 5, 120, -1.5);
    compara_linea(l[22], 100, 8, 120, 5);
    compara_linea(l[23], 100, 0, 120, 0);
    compara_linea(l[24], 100, 0, 120, 0);
    compara_linea(l[25], 100, -1.5, 120, -1.5);
    // The length 20, the heights 8 and 1.5 at the start and 5 and 1.5 at the end.
    EXPECT_EQ(textos_dxf(), (std::vector<std::string>{"1.50", "1.50", "20.00", "5.00", "8.00"}));
  }
}

// A batter so steep that the offset is 0.0005: the left drawer takes it as none, the right one
// keeps it; a batter of 0 draws a vertical face on both sides (no infinite coordinate). A count
// of entries left at 0: the left drawer makes it 1; the right one leaves it and still forms the
// piece from the first entry.
TEST_F(PruebaSeccionesMuro, DesplomesMinimosONulosYNumeroDeTiposNulo) {
  struct Caso {
    bool izquierda;
    double P;
    double x2;
    double x5;
    int n_tipos_despues;
  };
  const Caso casos[] = {{true, 1000, 0.0, 0.0015, 1},
                        {false, 1000, -0.0005, -0.002, 0},
                        {true, 0, 0.0, 0.0, 1},
                        {false, 0, 0.0, 0.0, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.izquierda) + " P " + std::to_string(c.P));
    tabla_puntos_muro = puntos_muro{};
    MURO m = muro_archivo_punto();
    m.n_tipos = 0;
    m.muros[1].Hmax = 0.5;
    m.muros[1].P = c.P;
    dibuja(c.izquierda, m, 1);
    EXPECT_NEAR(tabla_puntos_muro.x[202], c.x2, 1e-12);
    EXPECT_NEAR(tabla_puntos_muro.z[202], 0.0, 1e-12);
    EXPECT_NEAR(tabla_puntos_muro.x[205], c.x5, 1e-12);
    EXPECT_EQ(m.n_tipos, c.n_tipos_despues);
    for (const auto& l : lineas_dxf()) {
      EXPECT_TRUE(std::isfinite(l.x1) && std::isfinite(l.x2));
    }
  }
}

// The end outline of piece 1 for each answer to the footing question and each kind of wall: a
// rectangular footing keeps the start row's heel, toe and top width and takes the end row's
// batter (unless stepped); a stepped wall's end stem stands on the start row's foot.
TEST_F(PruebaSeccionesMuro, SeccionFinalSegunZapataRectangularYEscalonado) {
  struct Caso {
    int respuesta;
    bool escalonado;
    std::vector<PuntoSeccionMuro> final_;
  };
  const std::vector<Caso> casos = {
      {ui::mrNo, false,
       {{40, 9}, {40.65, 2.5}, {45.15, 2.5}, {45.15, 1.3}, {40.77, 1.3}, {39.5, 1.3}, {38, 1.3},
        {38, 2.5}, {39.5, 2.5}, {39.5, 9}}},
      {ui::mrYes, false,
       {{40, 9}, {40.8125, 2.5}, {44.8125, 2.5}, {44.8125, 1.3}, {40.9325, 1.3}, {39.6, 1.3},
        {38.6, 1.3}, {38.6, 2.5}, {39.6, 2.5}, {39.6, 9}}},
      {ui::mrNo, true,
       {{40, 9}, {40.7, 2}, {45.2, 2}, {45.2, 0.8}, {40.82, 0.8}, {39.5, 0.8}, {38, 0.8}, {38, 2},
        {39.5, 2}, {39.5, 9}}},
      {ui::mrYes, true,
       {{40, 9}, {40.7, 2}, {44.7, 2}, {44.7, 0.8}, {40.82, 0.8}, {39.6, 0.8}, {38.6, 0.8},
        {38.6, 2}, {39.6, 2}, {39.6, 9}}},
  };
  escribe_lineas_muros("obra7m.dto", tabla_dos_piezas_secciones());
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.respuesta) + (c.escalonado ? " escalonado" : ""));
    tabla_puntos_muro = puntos_muro{};
    MURO m;
    m.escalonado = c.escalonado;
    dibuja(true, m, 7, ui::mrNo, c.respuesta);
    EXPECT_EQ(m.zapata_rectangular, c.respuesta == ui::mrYes);
    compara_puntos(201, {{0, 10}, {0.8, 2}, {4.8, 2}, {4.8, 0.8}, {0.92, 0.8}, {-0.4, 0.8},
                         {-1.4, 0.8}, {-1.4, 2}, {-0.4, 2}, {-0.4, 10}});
    compara_puntos(211, c.final_);
  }
}

// Two drawable pairs among a skipped one and a row left alone: points 201 to 240, piece 2 in the
// band 200 below its levels, and the elevation of both pieces one after the other from x = 100
// with the start dimensions only at x = 100.
TEST_F(PruebaSeccionesMuro, TablaDeDosPiezasYSuAlzadoDesarrollado) {
  escribe_lineas_muros("obra7m.dto", tabla_dos_piezas_secciones());
  MURO m;
  dibuja(true, m, 7);
  compara_puntos(221, {{0, 9}, {0.8125, 2.5}, {5.3125, 2.5}, {5.3125, 1.3}, {0.9625, 1.3},
                       {-0.5, 1.3}, {-2, 1.3}, {-2, 2.5}, {-0.5, 2.5}, {-0.5, 9}});
  compara_puntos(231, {{40, 7}, {40.5, 3}, {44.5, 3}, {44.5, 1.8}, {40.65, 1.8}, {39.6, 1.8},
                       {38.6, 1.8}, {38.6, 3}, {39.6, 3}, {39.6, 7}});
  EXPECT_EQ(tabla_puntos_muro.x[241], 0.0);

  const auto l = lineas_dxf();
  ASSERT_EQ(l.size(), 52u);
  compara_linea(l[20], 0.8125, -197.5, 0, -191);
  // Piece 1 from x 100 to 112, piece 2 from 112 to 120.
  compara_linea(l[40], 100, 10, 100, 0.8);
  compara_linea(l[41], 112, 9, 112, 1.3);
  compara_linea(l[42], 100, 10, 112, 9);
  compara_linea(l[46], 112, 9, 112, 1.3);
  compara_linea(l[47], 120, 7, 120, 1.8);
  compara_linea(l[51], 112, 1.3, 120, 1.8);
  EXPECT_EQ(textos_dxf(), (std::vector<std::string>{"1.20", "1.20", "1.20", "12.00", "4.00",
                                                    "6.50", "8.00", "8.00"}));
}

// The reinforcement steps: with "Yes" the pipeline and the bar drawer run once per piece (the
// "Med" folder made before the drawer), with the piece's values, and the tables once after the
// last piece; with "No" none runs and no folder is made.
TEST_F(PruebaSeccionesMuro, PasosDeArmaduraPorPiezaYCuadrosAlFinal) {
  escribe_lineas_muros("obra7m.dto", tabla_dos_piezas_secciones());
  struct Llamada {
    std::string paso;
    int k, contador, tipo;
    double z1, z2, d, y_cuadro;
    bool med;
  };
  for (const bool izq : {true, false}) {
    SCOPED_TRACE(izq ? "izquierdo" : "derecho");
    std::vector<Llamada> llamadas;
    auto anota = [&](const std::string& paso, const PiezaArmaduraMuro& p) {
      llamadas.push_back({paso, p.k, p.contador_puntos, p.tipo, p.z1, p.z2, p.d, p.y_cuadro,
                          existe_carpeta(sistema("Med"))});
    };
    PasosArmaduraMuro pasos;
    pasos.crea_armadura = [&](TArchivoTexto&, puntos_muro&, int n, MURO&, MURO_armadura&,
                              PiezaArmaduraMuro& p) {
      EXPECT_EQ(n, 7);
      anota("armadura", p);
    };
    pasos.dibuja_barras = [&](TArchivoTexto&, int, Reg_AtribDXF&, puntos_muro&, MURO_armadura&,
                              PiezaArmaduraMuro& p) { anota("barras", p); };
    pasos.genera_cuadros = [&](TArchivoTexto&, puntos_muro&, int, MURO&, MURO_armadura&,
                               PiezaArmaduraMuro& p) { anota("cuadros", p); };
    (izq ? PasosArmaduraMuroIzq : PasosArmaduraMuroDer) = pasos;

    MURO m;
    dibuja(izq, m, 7, ui::mrNo);
    EXPECT_TRUE(llamadas.empty());
    EXPECT_FALSE(existe_carpeta(sistema("Med")));

    dibuja(izq, m, 7, ui::mrYes);
    // The tables go at the crest of the battered face (left) or of the vertical face at the
    // end (right), 100·k below.
    const double y1 = izq ? 10 - 100 : 9 - 100;
    const double y2 = izq ? 9 - 200 : 7 - 200;
    ASSERT_EQ(llamadas.size(), 5u);
    const std::vector<Llamada> esperadas = {
        {"armadura", 1, 220, 3, 10, 9, 12, y1, false}, {"barras", 1, 220, 3, 10, 9, 12, y1, true},
        {"armadura", 2, 240, 4, 9, 7, 8, y2, true},   {"barras", 2, 240, 4, 9, 7, 8, y2, true},
        {"cuadros", 2, 240, 4, 9, 7, 8, y2, true}};
    for (size_t i = 0; i < esperadas.size(); ++i) {
      const Llamada& a = llamadas[i];
      const Llamada& e = esperadas[i];
      EXPECT_EQ(a.paso, e.paso) << i;
      EXPECT_EQ(a.k, e.k) << i;
      EXPECT_EQ(a.contador, e.contador) << i;
      EXPECT_EQ(a.tipo, e.tipo) << i;
      EXPECT_DOUBLE_EQ(a.z1, e.z1) << i;
      EXPECT_DOUBLE_EQ(a.z2, e.z2) << i;
      EXPECT_DOUBLE_EQ(a.d, e.d) << i;
      EXPECT_DOUBLE_EQ(a.y_cuadro, e.y_cuadro) << i;
      if (i > 0) {
        EXPECT_EQ(a.med, e.med) << i;
      }
    }
    std::filesystem::remove_all(host("Med"));
  }
}

// With the reinforcement asked for, a "Med" that is a file and not a folder ends the call with
// the platform's message, before any bar is drawn.
TEST_F(PruebaSeccionesMuro, CarpetaMedQueNoSePuedeCrear) {
  escribe_bytes("Med", "no soy una carpeta");
  bool dibujadas = false;
  PasosArmaduraMuroIzq.dibuja_barras = [&](TArchivoTexto&, int, Reg_AtribDXF&, puntos_muro&,
                                           MURO_armadura&, PiezaArmaduraMuro&) {
    dibujadas = true;
  };
  MURO m = muro_archivo_punto();
  try {
    dibuja(true, m, 1, ui::mrYes);
    ADD_FAILURE() << "no se detuvo";
  } catch (const ErrorPeticion& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create " + ruta_pantalla(sistema("Med")));
  }
  EXPECT_FALSE(dibujadas);
}

// "Generando Armadura" once, when the left drawer begins its 25th piece; never from the right.
TEST_F(PruebaSeccionesMuro, AvisoDeLaPiezaVeinticinco) {
  std::vector<std::string> t = cabecera_dto_secciones();
  for (int i = 0; i < 25; ++i) {
    t.push_back(fila_dto_secciones(1, 50, 10, 2, 8, 0, 4, 1, 0.4, 10, 1.2));
    t.push_back(fila_dto_secciones(1, 50, 9, 2.5, 6.5, 2, 4.5, 1.5, 0.5, 8, 1.2));
  }
  escribe_lineas_muros("obra3m.dto", t);
  for (const bool izq : {true, false}) {
    memo_muros.clear();
    tabla_puntos_muro = puntos_muro{};
    MURO m;
    dibuja(izq, m, 3);
    EXPECT_EQ(std::count(memo_muros.begin(), memo_muros.end(), "Generando Armadura"),
              izq ? 1 : 0);
    EXPECT_NEAR(tabla_puntos_muro.z[700], 9.0, 1e-12);
    EXPECT_EQ(lineas_dxf().size(), 500u + 6u * 25u);
  }
}

// A table without its "." line draws nothing and says so; a missing table and a column that is
// not a number end the call.
TEST_F(PruebaSeccionesMuro, TablaSinCabeceraAusenteOMalFormada) {
  MURO m;
  escribe_lineas_muros("obra1m.dto", {"Tolvex -DATOS", "sin punto"});
  dibuja(true, m, 1);
  EXPECT_TRUE(memo_tiene_muros("Falta ."));
  EXPECT_TRUE(lineas_dxf().empty());

  EXPECT_THROW(dibuja(true, m, 2), ErrorES);
  EXPECT_THROW(dibuja(false, m, 2), ErrorES);

  std::vector<std::string> t = cabecera_dto_secciones();
  t.push_back(fila_dto_secciones(1, 50, 10, 2, 8, 0, 4, 1, 0.4, 10, 1.2));
  t.push_back("  A,  1,  100.000,  50.000,  9.000,  2.500, 6.500");
  escribe_lineas_muros("obra4m.dto", t);
  EXPECT_THROW(dibuja(true, m, 4), ErrorConversion);
}

// The sheet of a two-piece wall as a whole DXF file: it opens in the Python reader with a clean
// audit, its lines and dimension texts all there.
TEST_F(PruebaSeccionesMuro, DibujoCompletoPasaLaAuditoriaDxf) {
  escribe_lineas_muros("obra7m.dto", tabla_dos_piezas_secciones());
  MURO m;
  dibuja(false, m, 7);
  TArchivoTexto dxf;
  escribe_cabecera_dxf(dxf, sistema("sec.dxf"));
  completa_archivo_dxf(dxf, sistema("sec.tmf"));
  const AuditoriaDxf a = audita_dxf(host("sec.dxf"));
  if (!a.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
  EXPECT_TRUE(a.limpio()) << a.informe;
  EXPECT_EQ(a.cuenta("TEXT"), 8);
  EXPECT_GE(a.cuenta("LINE"), 52);
}
