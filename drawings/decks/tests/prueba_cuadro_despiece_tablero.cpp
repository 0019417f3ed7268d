// The deck bar schedule tables, checked on the script lines they write: the headings' texts and
// rules with and without a steel designation, a two-line schedule row and a row without position,
// a small measurement table (Ø12 and Ø20 rows and a diameter without a column) with its totals
// worked by hand, the printed weights per metre of the eight diameters, the value counts and
// length corrections by shape type, and the quantity file's line.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "drawings/decks/reinforcement/cuadro_despiece_tablero.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "drawings/shell/traductor_cdl.hpp"

namespace {

struct TextoCuadroDespPrueba {
  double x, y;
  std::string texto;
  int color;  // integer attribute 2
};
struct LineaCuadroDespPrueba {
  double x1, y1, x2, y2;
  int color, regla;  // integer attributes 2 and 4
};

// Characters of a UTF-8 text.
int caracteres_cuadro_desp(const std::string& t) {
  int n = 0;
  for (unsigned char c : t)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

class CuadroDespieceTablero : public PruebaTablero {
 protected:
  void SetUp() override {
    PruebaTablero::SetUp();
    TipoAcero.clear();
    ObservacionDespiece.clear();
    SumaLongitudDiametroTablero.llena(0.0);
  }
  void TearDown() override {
    TipoAcero.clear();
    PruebaTablero::TearDown();
  }

  // Draws into "<BaseObra>DES.CDL" and keeps its TEXT and LINE lines.
  void dibuja(const std::function<void(TArchivoTexto&, Reg_AtribDXF&)>& d) {
    TArchivoTexto f;
    abre_archivo_cdl(f, "DES");
    Reg_AtribDXF a;
    d(f, a);
    cierra_archivo_cdl(f);
    textos.clear();
    lineas.clear();
    for (std::string l : lineas_host(host("obraDES.CDL"))) {
      l = cp1252_a_utf8(l);
      TextoCuadroDespPrueba t{};
      LineaCuadroDespPrueba r{};
      if (std::sscanf(l.c_str(), "TEXT %lf,%lf,", &t.x, &t.y) == 2) {
        const auto a1 = l.find('"');
        const auto a2 = l.find('"', a1 + 1);
        t.texto = l.substr(a1 + 1, a2 - a1 - 1);
        double r1, r2, r3;
        int i1;
        std::sscanf(l.c_str() + a2 + 1, ",%lf,%lf,%lf,%d,%d", &r1, &r2, &r3, &i1, &t.color);
        textos.push_back(t);
      } else if (std::sscanf(l.c_str(), "LINE %lf,%lf,%*f,%lf,%lf,%*f,%d,%*d,%d", &r.x1, &r.y1,
                             &r.x2, &r.y2, &r.color, &r.regla) == 6) {
        lineas.push_back(r);
      }
    }
  }
  // The text drawn at (x, y), or "<none>".
  std::string texto_en(double x, double y) const {
    for (const auto& t : textos)
      if (std::abs(t.x - x) < 1e-6 && std::abs(t.y - y) < 1e-6) return t.texto;
    return "<none>";
  }
  bool hay_linea(double x1, double y1, double x2, double y2) const {
    for (const auto& r : lineas)
      if (std::abs(r.x1 - x1) < 1e-6 && std::abs(r.y1 - y1) < 1e-6 &&
          std::abs(r.x2 - x2) < 1e-6 && std::abs(r.y2 - y2) < 1e-6)
        return true;
    return false;
  }

  std::vector<TextoCuadroDespPrueba> textos;
  std::vector<LineaCuadroDespPrueba> lineas;
};

TEST_F(CuadroDespieceTablero, CabecerasSinYConDesignacionDelAcero) {
  for (const std::string acero : {"", "B 500 S"}) {
    SCOPED_TRACE(acero);
    TipoAcero = acero;
    double x = 3.0, y = 7.0, xm = 1.0, ym = -10.0;
    dibuja([&](TArchivoTexto& f, Reg_AtribDXF& a) {
      dibuja_cabecera_despiece(f, a, x, y);
      dibuja_cabecera_mediciones(f, a, xm, ym);
    });
    // The schedule heading starts at (0, 0) whatever came in.
    const std::string l1 = texto_en(0, 0), l2 = texto_en(0, -0.17);
    EXPECT_EQ(l1, "        Elementos          Pos   Cant  Ø     Long.  Total- ");
    EXPECT_EQ(caracteres_cuadro_desp(l1), 59);
    EXPECT_EQ(l2, "                          Nro                  m    Long. ");
    EXPECT_EQ(caracteres_cuadro_desp(l2), 58);
    EXPECT_EQ(texto_en(7.95, 0), "   Observaciones         ");
    EXPECT_EQ(texto_en(7.85, -0.17), acero);
    EXPECT_TRUE(hay_linea(0, 0.03, 10.45, 0.03));
    EXPECT_TRUE(hay_linea(0, -0.42, 10.45, -0.42));
    EXPECT_EQ(x, 0.0);
    EXPECT_DOUBLE_EQ(y, -0.17);

    const std::string m1 = texto_en(0, -10), m2 = texto_en(0, -10.18);
    EXPECT_EQ(m1, " Pos   Cant  Ø    Long. ");
    EXPECT_EQ(caracteres_cuadro_desp(m1), 24);
    EXPECT_EQ(caracteres_cuadro_desp(m2), 113);
    EXPECT_EQ(m2,
              " Nro                 m      Ø6        Ø8       Ø10       Ø12       Ø14       Ø16  "
              "     Ø20       Ø25       Ø32   ");
    EXPECT_EQ(texto_en(2.4, -10),
              acero.empty() ? "" : "                   Long. total (m)  B 500 S" + std::string(23, ' '));
    EXPECT_EQ(texto_en(11.3, -10.18), "   Observaciones         ");
    EXPECT_TRUE(hay_linea(0, -9.8, 13.9, -9.8));
    EXPECT_TRUE(hay_linea(0, -10.25, 13.9, -10.25));
    EXPECT_TRUE(hay_linea(2.4, -10.05, 11.4, -10.05));
    EXPECT_EQ(xm, 0.0);
    EXPECT_DOUBLE_EQ(ym, -10.5);
  }
}

TEST_F(CuadroDespieceTablero, FilasDeDespieceConSegundoGrupoYSinPosicion) {
  double y = -0.97, y_sin = -3.0, y_una = -5.0;
  ObservacionDespiece = "ver detalle";
  dibuja([&](TArchivoTexto& f, Reg_AtribDXF& a) {
    dibuja_fila_despiece(f, a, 0.0, y, "12", "40", "16", "11.50", "460.00", "Tablero", "8", "12",
                         "4.20", "33.60");
    dibuja_fila_despiece(f, a, 0.0, y_sin, "-1", "3", "10", "1.00", "3.00", "Riostra", "2", "8",
                         "1.00", "2.00");
    dibuja_fila_despiece(f, a, 0.0, y_una, "7", "10", "20", "2.00", "20.00", "", "0", "8", "1.00",
                         "0.00");
    dibuja_observacion_despiece(f, a, -0.97);
  });
  // The first line, then the second group 0.8 lower with the same position.
  const struct {
    double x;
    const char* primera;
    const char* segunda;
  } columnas[] = {{0.15, "Tablero ", "<none>"}, {2.65, "12", "12"}, {3.25, "40", "8"},
                  {3.85, "16", "12"},           {4.25, "11.50", "4.20"}, {5.05, "460.00", "33.60"}};
  for (const auto& c : columnas) {
    EXPECT_EQ(texto_en(c.x, -0.97), c.primera) << c.x;
    EXPECT_EQ(texto_en(c.x, -1.77), c.segunda) << c.x;
  }
  EXPECT_DOUBLE_EQ(y, -1.77);
  // A row without position: its label and its rule only, and the table does not move further.
  EXPECT_EQ(texto_en(0.15, -3.0), "Riostra ");
  for (double xc : {2.65, 3.25, 3.85, 4.25, 5.05}) {
    EXPECT_EQ(texto_en(xc, -3.0), "<none>");
    EXPECT_EQ(texto_en(xc, -3.8), "<none>");
  }
  EXPECT_DOUBLE_EQ(y_sin, -3.0);
  // A second quantity of 0 draws no second line.
  EXPECT_EQ(texto_en(2.65, -5.8), "<none>");
  EXPECT_DOUBLE_EQ(y_una, -5.0);
  // Row rules end at 5.7 in set C; the observation rule starts at 7.75, the sketch column between
  // them has none.
  for (double yr : {-1.42, -3.45, -5.45}) EXPECT_TRUE(hay_linea(0, yr, 5.7, yr)) << yr;
  EXPECT_TRUE(hay_linea(7.75, -1.42, 10.25, -1.42));
  for (const auto& r : lineas) {
    EXPECT_EQ(r.regla, 1);
    EXPECT_FALSE(r.x2 > 5.7 + 1e-9 && r.x1 < 7.75 - 1e-9);
  }
  EXPECT_EQ(texto_en(7.75, -0.97), "ver detalle ");
}

TEST_F(CuadroDespieceTablero, MarcoDelDespiece) {
  double y = -4.0;
  dibuja([&](TArchivoTexto& f, Reg_AtribDXF& a) { dibuja_marco_despiece(f, a, 0.0, y, 0.0); });
  EXPECT_DOUBLE_EQ(y, -3.65);
  EXPECT_TRUE(hay_linea(0, -3.65, 10.25, -3.65));
  const struct {
    double x;
    int color;
  } verticales[] = {{0, 5}, {2.5, 5}, {3.1, 1}, {3.7, 1}, {4.1, 1},
                    {4.9, 1}, {5.7, 1}, {7.75, 1}, {10.25, 5}};
  for (const auto& v : verticales) {
    bool vista = false;
    for (const auto& r : lineas)
      if (std::abs(r.x1 - v.x) < 1e-6 && std::abs(r.x2 - v.x) < 1e-6 &&
          std::abs(r.y1 - 0.2) < 1e-6 && std::abs(r.y2 + 3.65) < 1e-6) {
        vista = true;
        EXPECT_EQ(r.color, v.color) << v.x;
      }
    EXPECT_TRUE(vista) << v.x;
  }
}

// Ø12, Ø14 and Ø20 rows (and a Ø40 row, which has no column): totals by hand.
//   Ø12: 10.00 + 2.50 = 12.50 m × 0.8878 kg/m = 11.0973 kg
//   Ø14: 6.00 m × 1.2084 kg/m = 7.2505 kg (a Ø14 bar once had no column: neither placed nor
//        totalled)
//   Ø20: 5.00 m × 2.4662 kg/m = 12.3308 kg; overall 30.6786 kg.
TEST_F(CuadroDespieceTablero, MedicionesTotalesYPesosPorDiametro) {
  double y = -2.0;
  dibuja([&](TArchivoTexto& f, Reg_AtribDXF& a) {
    dibuja_fila_mediciones(f, a, 0.0, -1.0, "1", "4", "12", "2.50", "10.00");
    dibuja_fila_mediciones(f, a, 0.0, -1.3, "2", "2", "20", "2.50", "5.00");
    dibuja_fila_mediciones(f, a, 0.0, -1.6, "3", "1", "12", "2.50", "2.50");
    dibuja_fila_mediciones(f, a, 0.0, -1.9, "4", "1", "40", "7.00", "7.00");
    dibuja_fila_mediciones(f, a, 0.0, -2.2, "5", "2", "14", "3.00", "6.00");
    dibuja_totales_diametro(f, a, y);
  });
  EXPECT_EQ(texto_en(0.15, -1.0), "1");
  EXPECT_EQ(texto_en(0.75, -1.0), "4");
  EXPECT_EQ(texto_en(1.35, -1.0), "12");
  EXPECT_EQ(texto_en(1.75, -1.0), "2.50");
  EXPECT_EQ(texto_en(5.55, -1.0), "10.00");  // column k = 3
  EXPECT_EQ(texto_en(8.55, -1.3), "5.00");   // column k = 6
  EXPECT_EQ(texto_en(1.75, -1.9), "7.00");   // the length only: Ø40 has no column
  EXPECT_EQ(texto_en(6.55, -2.2), "6.00");   // column k = 4
  EXPECT_TRUE(hay_linea(0, -1.1, 13.9, -1.1));
  for (int k = 1; k <= kColumnasCuadroTablero; ++k)
    EXPECT_DOUBLE_EQ(SumaLongitudDiametroTablero[k],
                     k == 4 ? 12.5 : k == 5 ? 6.0 : k == 7 ? 5.0 : 0.0)
        << k;

  const struct {
    double x;
    const char* suma;
    const char* kg_m;
    const char* kg;
  } totales[] = {{5.55, "12.50", "0.89", "11.10"},
                 {6.55, "6.00", "1.21", "7.25"},
                 {8.55, "5.00", "2.47", "12.33"}};
  for (const auto& t : totales) {
    EXPECT_EQ(texto_en(t.x, -2.0), t.suma);
    EXPECT_EQ(texto_en(t.x, -2.3), t.kg_m);
    EXPECT_EQ(texto_en(t.x, -2.6), t.kg);
  }
  for (double xc : {2.55, 3.55, 4.55, 7.55, 9.55, 10.55}) EXPECT_EQ(texto_en(xc, -2.0), "<none>");
  EXPECT_EQ(texto_en(0.15, -2.0), "  Suma L por Ø (m)   ");
  EXPECT_EQ(texto_en(0.15, -2.3), "  Kg / m             ");
  EXPECT_EQ(texto_en(0.15, -2.6), "  Suma Kg por Ø      ");
  EXPECT_EQ(texto_en(0.15, -3.2), "  Suma  :            ");
  EXPECT_EQ(texto_en(2.25, -3.2), "30.68  Kg  AEH500");
  EXPECT_TRUE(hay_linea(0, -3.0, 13.9, -3.0));
  EXPECT_DOUBLE_EQ(y, -2.6);
}

TEST_F(CuadroDespieceTablero, PesoPorMetroImpresoDeLosNueveDiametros) {
  SumaLongitudDiametroTablero.llena(1.0);
  double y = 0.0;
  dibuja([&](TArchivoTexto& f, Reg_AtribDXF& a) { dibuja_totales_diametro(f, a, y); });
  const char* kg_m[] = {"0.22", "0.39", "0.62", "0.89", "1.21", "1.58", "2.47", "3.85", "6.31"};
  for (int k = 0; k < kColumnasCuadroTablero; ++k)
    EXPECT_EQ(texto_en(2.55 + k, -0.3), kg_m[k]) << k;
  EXPECT_EQ(texto_en(2.25, -1.2), "17.54  Kg  AEH500");
}

TEST_F(CuadroDespieceTablero, MarcoDeMediciones) {
  double y = -5.0;
  dibuja([&](TArchivoTexto& f, Reg_AtribDXF& a) { dibuja_marco_mediciones(f, a, y, 0.0); });
  EXPECT_DOUBLE_EQ(y, -5.1);
  for (double xv : {0.0, 11.4, 13.9}) EXPECT_TRUE(hay_linea(xv, 0.2, xv, -5.1)) << xv;
  for (double xv : {0.6, 1.2, 1.6, 2.4}) EXPECT_TRUE(hay_linea(xv, 0.2, xv, -4.2)) << xv;
  for (int k = 1; k <= 8; ++k) EXPECT_TRUE(hay_linea(2.4 + k, -0.05, 2.4 + k, -5.1)) << k;
  EXPECT_EQ(lineas.size(), 15u);
}

// A whole schedule pass and measurement pass as the schedule program lays them out, the empty
// steel designation and heading tail included, translate to a DXF that audits clean.
TEST_F(CuadroDespieceTablero, PasadaCompletaSeTraduceADxf) {
  dibuja([&](TArchivoTexto& f, Reg_AtribDXF& a) {
    escribe_rem_cdl(f, "DESPIECE");
    double x = 0.0, y = 0.0;
    dibuja_cabecera_despiece(f, a, x, y);
    const double superior = y;
    y -= 0.8;
    dibuja_fila_despiece(f, a, x, y, "1", "40", "16", "11.50", "460.00", "Tablero", "8", "12",
                         "4.20", "33.60");
    dibuja_observacion_despiece(f, a, y);
    y -= 0.8;
    dibuja_marco_despiece(f, a, x, y, superior);
    y -= 5.0;
    const double tope = y;
    dibuja_cabecera_mediciones(f, a, x, y);
    dibuja_fila_mediciones(f, a, x, y, "1", "40", "16", "11.50", "460.00");
    y -= 0.3;
    dibuja_totales_diametro(f, a, y);
    dibuja_marco_mediciones(f, a, y, tope);
    escribe_rem_final_cdl(f, "DESPIECE");
  });
  EXPECT_EQ(texto_en(7.85, -0.17), "");
  const auto r = traduce_archivos_cdl({sistema("obraDES.CDL")},
                                      ruta_sistema(RAIZ_FUENTES) + "\\data\\baseDxf.dxf");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Estado, 0) << r[0].Texto;
  const AuditoriaDxf d = audita_dxf(host("obraDES.dxf"));
  if (!d.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
  EXPECT_TRUE(d.limpio()) << d.informe;
}

TEST(CuadroDespieceTableroFormas, ValoresPorTipoDeForma) {
  const struct {
    int tipo, valores;
  } casos[] = {{3, 1},  {12, 1}, {1, 2},  {25, 2}, {10, 3}, {51, 3}, {52, 3}, {16, 4}, {23, 4},
               {11, 5}, {27, 5}, {34, 5}, {6, 6},  {8, 6},  {7, 7},  {9, 7},  {35, 0}, {0, 0},
               {50, 0}};
  for (const auto& c : casos) EXPECT_EQ(obten_num_valores_forma(c.tipo), c.valores) << c.tipo;
}

TEST(CuadroDespieceTableroFormas, CorreccionDeLongitudPorTipo) {
  ValoresForma v;
  // Two inclined legs of 0.3 × 0.4 and 0.4 × 0.3: 5.0 − 1.4 + 0.5 + 0.5 = 4.6.
  v[1] = 0.3;
  v[2] = 2.0;
  v[3] = 0.7;
  v[4] = 0.4;
  v[5] = 0.4;
  v[6] = 0.3;
  const double pi = std::numbers::pi;
  const struct {
    int tipo;
    double esperada;
  } casos[] = {{6, 4.6},  {9, 4.6},
               {11, 5.4}, {12, pi * 0.3 + 2.0},
               {14, 7.0}, {15, 7.0 + pi * 0.3 / 4},
               {16, 6.1}, {17, 5.0 + 2.0 + pi * 0.3 / 2 + 0.7},
               {5, 5.0},  {18, 5.0}};
  for (const auto& c : casos) {
    double l = 5.0;
    corrige_longitud_forma(c.tipo, l, v);
    EXPECT_NEAR(l, c.esperada, 1e-12) << c.tipo;
  }
  // Type 12 replaces the length whatever it was.
  ValoresForma w;
  w[1] = 0.5;
  w[2] = 0.3;
  double l = 123.0;
  corrige_longitud_forma(12, l, w);
  EXPECT_DOUBLE_EQ(l, pi * 0.5 + 0.3);
}

TEST_F(CuadroDespieceTablero, LineaDelArchivoDeMediciones) {
  TArchivoTexto med;
  med.asigna(sistema("obra.Med"));
  ASSERT_TRUE(med.crea());
  escribe_linea_med(med, 7, 51, 3.45, 12);
  escribe_linea_med(med, 123, 4, 12.34567, 8);
  escribe_linea_med(med, 12345, 250, 0.0, 32);
  med.cierra();
  const std::vector<std::string> l = lineas_host(host("obra.Med"));
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0], "AEH500        ,    7,   51,12.00 ,     3.450,");
  EXPECT_EQ(l[1], "AEH500        ,  123,    4, 8.00 ,    12.346,");
  EXPECT_EQ(l[2], "AEH500        ,12345,  250,32.00 ,     0.000,");
}

}  // namespace
