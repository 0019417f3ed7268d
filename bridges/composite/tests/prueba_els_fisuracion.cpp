// The cracking checks of the top slab, from hand-made summed stress files in their row layout:
// the strict test against fct = 3·(fck/10)^(2/3) (32.0996 kg/cm2 for fck = 350), the crack width
// wk = σs·255/2 100 000 mm worked by hand, the three listings and the width chart byte for byte,
// the positions along the deck for any span divisor, the missing-file path and bad files.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/fisuracion.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/tests/ayuda_obra.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/salida_estado.hpp"

namespace {

// Right-aligned fixed notation, as the summed files and the listings write numbers.
std::string fis_f(double x, int ancho = 10, int decimales = 2) {
  char b[64];
  std::snprintf(b, sizeof b, "%*.*f", ancho, decimales, x);
  return b;
}

// One section of a summed file: the six values of its MIN and of its MAX row, and the text the
// writer may leave after the values (the concrete marks).
struct fis_Bloque {
  std::array<double, 6> min{}, max{};
  std::string marca_min, marca_max;
};

class fis_Estado : public SalidaEstado {
 public:
  void muestra_estado(const std::string& texto) override { textos.push_back(texto); }
  std::vector<std::string> textos;
};

class ElsFisuracion : public obra_EnCarpeta {
 protected:
  void SetUp() override {
    obra_EnCarpeta::SetUp();
    reinicia_fisuracion();
    TituloProyecto = "Puente de prueba";
    FckHormigon = 350.0;
    fis_tablero({20.0}, 2);
  }
  void TearDown() override {
    reinicia_fisuracion();
    obra_EnCarpeta::TearDown();
  }

  static void fis_tablero(const std::vector<double>& luces, int d) {
    NumeroVanos = static_cast<int>(luces.size());
    DivisionesVano = d;
    for (std::size_t i = 0; i < luces.size(); ++i) LongitudVano[static_cast<int>(i) + 1] = luces[i];
  }

  // A summed file: its head lines, then per section (two per point, in order) the MIN row, the
  // MAX row and, for concrete, the empty line.
  void fis_suma(const std::string& nombre, int cabeza, bool hormigon,
                const std::vector<fis_Bloque>& bloques) {
    std::string s;
    for (int i = 0; i < cabeza; ++i) s += "   cabeza " + std::to_string(i + 1) + "\r\n";
    for (std::size_t i = 0; i < bloques.size(); ++i) {
      const fis_Bloque& b = bloques[i];
      s += fis_f(static_cast<double>(i / 2 + 1), 5, 0) + (i % 2 == 0 ? "  ini" : "  fin") + "  MIN";
      for (double v : b.min) s += fis_f(v);
      s += b.marca_min + "\r\n" + "            MAX";
      for (double v : b.max) s += fis_f(v);
      s += b.marca_max + "\r\n";
      if (hormigon) s += "\r\n";
    }
    escribe_bytes(nombre, s);
  }
  void fis_hormigon(const std::string& tiempo, const std::vector<fis_Bloque>& b) {
    fis_suma("HMPPMYN" + tiempo + ".RES", 4, true, b);
  }
  void fis_armadura(const std::string& tiempo, const std::vector<fis_Bloque>& b) {
    fis_suma("PVCPMYF" + tiempo + ".RES", 3, false, b);
  }

  // The bytes of a listing after its `cabeza` head lines.
  std::string fis_cuerpo(const std::string& nombre, int cabeza) const {
    const std::string b = lee_bytes(nombre);
    std::size_t p = 0;
    for (int i = 0; i < cabeza && p != std::string::npos; ++i) {
      p = b.find("\r\n", p);
      if (p != std::string::npos) p += 2;
    }
    return p == std::string::npos ? "(sin cuerpo)" : b.substr(p);
  }
};

// Listing header (8 lines) and the heads of the three listings.
constexpr int fis_kCabezaFp = 8 + 11;
constexpr int fis_kCabezaFq = 8 + 10;
constexpr int fis_kCabezaFs = 8 + 7 + 9;

std::string fis_lineas(const std::vector<std::string>& lineas) {
  std::string s;
  for (const auto& l : lineas) s += l + "\r\n";
  return s;
}

// Concrete rows of the deck of two bars used below: r1 r2 of the top slab, then the bottom
// slab and the haunch (which never count).
fis_Bloque fis_h(double a, double b, double c, double d, const std::string& marca_min = "",
                 const std::string& marca_max = "") {
  return {{a, b, 1.0, 2.0, 3.0, 4.0}, {c, d, 50.0, 60.0, 70.0, 80.0}, marca_min, marca_max};
}
fis_Bloque fis_a(double a, double b, double c, double d) {
  return {{a, b, 5.0, 6.0, 7.0, 8.0}, {c, d, 15.0, 16.0, 17.0, 18.0}, "", ""};
}

// Point 1: der MIN 32.09 (below fct) / MAX 32.10 (above); izq MIN cracks on its bottom fibre,
// MAX only in the bottom slab (not checked). Point 2: der nothing; izq both rows.
std::vector<fis_Bloque> fis_hormigon_comun() {
  return {fis_h(32.09, -5.0, 32.10, -5.0), fis_h(-5.0, 32.10, 10.0, 12.0),
          fis_h(-20.0, -30.0, 0.0, 0.0, "  !", "  ! *"), fis_h(40.0, 0.0, 33.0, 33.0)};
}
// Reinforcement: point 1 der MIN unflagged (2000), MAX flagged 1000 (0.121); izq MIN flagged but
// both layers compressive, MAX unflagged; point 2 der unflagged; izq MIN 1200 (0.146 listed,
// 0.15 charted) and MAX 0 (0.000).
std::vector<fis_Bloque> fis_armadura_comun() {
  return {fis_a(2000.0, 100.0, 840.0, 1000.0), fis_a(-100.0, -50.0, 500.0, 600.0),
          fis_a(3000.0, 3000.0, 3000.0, 3000.0), fis_a(1200.0, 300.0, 0.0, -10.0)};
}

TEST(ElsFisuracionAncho, ElAnchoDeFisuraSaleDeLaMayorTensionDeLasDosCapas) {
  struct Caso {
    double capa_1, capa_2, wk;
  } casos[] = {
      {1200.0, 300.0, 0.1457142857},  // 1200·255/2 100 000
      {300.0, 1200.0, 0.1457142857},  // the larger layer, whichever it is
      {2470.59, 0.0, 0.3000002143},   // about the admissible 0.30 mm
      {0.0, -10.0, 0.0},
      {-100.0, -50.0, -0.0060714286},  // both compressive: negative
  };
  for (const Caso& c : casos)
    EXPECT_NEAR(calcula_ancho_fisura(c.capa_1, c.capa_2), c.wk, 1e-9)
        << c.capa_1 << " " << c.capa_2;
}

TEST_F(ElsFisuracion, LaCombinacionPocoProbableMarcaYRecuerdaLasFilasPorEncimaDeFct) {
  fis_hormigon("0", fis_hormigon_comun());
  fis_hormigon("I",
               {fis_h(0, 0, 0, 0), fis_h(0, 0, 0, 0), fis_h(0, 0, 0, 0), fis_h(0, 0, 32.1, 0)});
  fis_Estado estado;
  comprueba_fisuracion_poco_probable(&estado);

  EXPECT_EQ(estado.textos, std::vector<std::string>{"Mensaje: Comprobando fisuración..."});
  EXPECT_TRUE(avisos().avisos.empty());
  const std::string t = "      1.00      2.00      3.00      4.00";
  const std::string u = "     50.00     60.00     70.00     80.00";
  const std::string m = "                   Mmax";
  EXPECT_EQ(
      fis_cuerpo("obraN.FP0", fis_kCabezaFp),
      fis_lineas({"   1    0.00   der Mmin     32.09     -5.00" + t,
                  m + "     32.10     -5.00" + u + " *", "",
                  "       10.00   izq Mmin     -5.00     32.10" + t + " *",
                  m + "     10.00     12.00" + u, "",
                  "       10.00   der Mmin    -20.00    -30.00" + t, m + "      0.00      0.00" + u,
                  "", "       20.00   izq Mmin     40.00      0.00" + t + " *",
                  m + "     33.00     33.00" + u + " *", ""}));
  const auto fis = [](bool a, bool b) { return filas_fisuradas{a, b}; };
  EXPECT_EQ(LosaFisuradaT0Der[1], fis(false, true));
  EXPECT_EQ(LosaFisuradaT0Izq[1], fis(true, false));
  EXPECT_EQ(LosaFisuradaT0Der[2], fis(false, false));
  EXPECT_EQ(LosaFisuradaT0Izq[2], fis(true, true));
  EXPECT_EQ(LosaFisuradaTinfIzq[2], fis(false, true));
  EXPECT_EQ(LosaFisuradaTinfDer[1], fis(false, false));
  const auto cabeza = lineas_host(host("obraN.FPI"));
  ASSERT_GT(cabeza.size(), 8u);
  EXPECT_EQ(cabeza[8], "   COMPROBACION DE FISURACION PARA COMBINACION POCO PROBABLE / t = inf");
}

TEST_F(ElsFisuracion, UnaTensionQueLlenaSuCampoEnLaFilaMaxConservaSuSigno) {
  // −123456.78 fills its 10 characters from column 16: read from column 17 it would be
  // +123456.78, far above fct, and the row would be taken as cracked.
  const fis_Bloque cero = fis_h(0.0, 0.0, 0.0, 0.0);
  fis_hormigon("0", {fis_h(0.0, 0.0, -123456.78, 0.0), cero, cero, cero});
  fis_hormigon("I", {cero, cero, cero, cero});
  fis_Estado estado;
  comprueba_fisuracion_poco_probable(&estado);
  EXPECT_EQ(LosaFisuradaT0Der[1], (filas_fisuradas{false, false}));
  EXPECT_NE(lee_bytes("obraN.FP0").find("Mmax-123456.78      0.00"), std::string::npos);
}

TEST_F(ElsFisuracion, ElAnchoCuasiPermanenteSoloSeCalculaEnLasFilasFisuradas) {
  fis_hormigon("0", fis_hormigon_comun());
  fis_hormigon("I", fis_hormigon_comun());
  fis_armadura("0", fis_armadura_comun());
  fis_armadura("I", fis_armadura_comun());
  comprueba_fisuracion_poco_probable(nullptr);
  calcula_ancho_fisura_cuasi_permanente();

  const std::string m = "                   Mmax";
  const std::string g = "             -- ";
  EXPECT_EQ(fis_cuerpo("obraF.FQ0", fis_kCabezaFq),
            fis_lineas({"   1    0.00   der Mmin     2000.00          100.00" + g,
                        m + "      840.00         1000.00           0.121", "",
                        "       10.00   izq Mmin     -100.00          -50.00" + g,
                        m + "      500.00          600.00" + g, "",
                        "       10.00   der Mmin     3000.00         3000.00" + g,
                        m + "     3000.00         3000.00" + g, "",
                        "       20.00   izq Mmin     1200.00          300.00           0.146",
                        m + "        0.00          -10.00           0.000", ""}));
  // A block charts the largest width of its flagged rows, 0 when none is flagged or none is
  // non-negative; the end of one bar and the start of the next share their abscissa.
  EXPECT_EQ(lee_bytes("obraF.FQ0.DPL"),
            fis_lineas({"[x,wk,wadm mm]", "      0.00         0.12     0.30",
                        "     10.00         0.00     0.30", "     10.00         0.00     0.30",
                        "     20.00         0.15     0.30"}));
  EXPECT_EQ(lee_bytes("obraF.FQI.DPL"), lee_bytes("obraF.FQ0.DPL"));
}

TEST_F(ElsFisuracion, ElListadoConjuntoDaElAnchoDondeLaLosaFisuraYNuncaUnAnchoNegativo) {
  fis_hormigon("0", fis_hormigon_comun());
  fis_hormigon("I", fis_hormigon_comun());
  fis_armadura("0", fis_armadura_comun());
  fis_armadura("I", fis_armadura_comun());
  fis_Estado estado;
  comprueba_fisuracion_losa(&estado);

  EXPECT_EQ(estado.textos, std::vector<std::string>{"Mensaje: Comprobando fisuración..."});
  const std::string m = "                   Mmax";
  const std::string g = "             -- ";
  // The concrete decides (no flags involved); point 1 izq MIN cracks with both layers
  // compressed, which is no width.
  const std::string cuerpo = fis_lineas(
      {"   1    0.00   der Mmin     32.09     -5.00     2000.00    100.00" + g,
       m + "     32.10     -5.00 *    840.00   1000.00           0.121", "",
       "       10.00   izq Mmin     -5.00     32.10 *   -100.00    -50.00" + g,
       m + "     10.00     12.00      500.00    600.00" + g, "",
       "       10.00   der Mmin    -20.00    -30.00     3000.00   3000.00" + g,
       m + "      0.00      0.00     3000.00   3000.00" + g, "",
       "       20.00   izq Mmin     40.00      0.00 *   1200.00    300.00           0.146",
       m + "     33.00     33.00 *      0.00    -10.00           0.000", ""});
  EXPECT_EQ(fis_cuerpo("obra.FS0", fis_kCabezaFs), cuerpo);
  EXPECT_EQ(fis_cuerpo("obra.FSI", fis_kCabezaFs), cuerpo);
  // The flags are the rare check's alone.
  EXPECT_EQ(LosaFisuradaT0Izq[2], filas_fisuradas{});
}

TEST_F(ElsFisuracion, UnTiempoSinArchivoDejaSoloLaCabezaYSigueConElOtro) {
  // Flags of an earlier run are cleared even for the time whose file is missing.
  LosaFisuradaT0Der[1] = {true, true};
  fis_hormigon("I", fis_hormigon_comun());
  fis_armadura("0", fis_armadura_comun());
  comprueba_fisuracion_poco_probable(nullptr);
  calcula_ancho_fisura_cuasi_permanente();
  comprueba_fisuracion_losa(nullptr);

  EXPECT_EQ(avisos().textos(), std::vector<std::string>(4, "Falta archivos de resultados"));
  // Heads only where a file was missing; the other time was written whole.
  EXPECT_EQ(lineas_host(host("obraN.FP0")).size(), static_cast<std::size_t>(fis_kCabezaFp));
  EXPECT_EQ(lineas_host(host("obraN.FPI")).size(), fis_kCabezaFp + 12u);
  EXPECT_EQ(lineas_host(host("obraF.FQI")).size(), static_cast<std::size_t>(fis_kCabezaFq));
  EXPECT_EQ(lee_bytes("obraF.FQI.DPL"), "[x,wk,wadm mm]\r\n");
  EXPECT_EQ(lineas_host(host("obra.FS0")).size(), static_cast<std::size_t>(fis_kCabezaFs));
  EXPECT_EQ(lineas_host(host("obra.FSI")).size(), static_cast<std::size_t>(fis_kCabezaFs));
  // With no flag at t = 0 every width there is "--" and the chart all zeros.
  EXPECT_EQ(LosaFisuradaT0Der[1], filas_fisuradas{});
  const auto fq0 = lineas_host(host("obraF.FQ0"));
  ASSERT_EQ(fq0.size(), fis_kCabezaFq + 12u);
  for (std::size_t i = fis_kCabezaFq; i < fq0.size(); ++i) {
    if (!fq0[i].empty()) {
      EXPECT_EQ(fq0[i].substr(fq0[i].size() - 16), "             -- ");
    }
  }
  const auto dpl = lineas_host(host("obraF.FQ0.DPL"));
  ASSERT_EQ(dpl.size(), 5u);
  for (std::size_t i = 1; i < dpl.size(); ++i)
    EXPECT_EQ(dpl[i].substr(10), "         0.00     0.30");
}

TEST_F(ElsFisuracion, ElVanoYLaAbscisaSalenDelNumeroDePuntoParaCualquierDivisor) {
  struct Caso {
    int d;
    const char* ultimo_der;  // the start of the last bar of span 2 (luz 40 m)
  } casos[] = {{10, "       36.00   der Mmin"}, {8, "       35.00   der Mmin"}};
  for (const Caso& c : casos) {
    fis_tablero({30.0, 40.0}, c.d);
    const int p = 2 * c.d;
    fis_hormigon("0", std::vector<fis_Bloque>(2 * p, fis_h(0, 0, 0, 0)));
    fis_armadura("0", std::vector<fis_Bloque>(2 * p, fis_a(0, 0, 0, 0)));
    comprueba_fisuracion_poco_probable(nullptr);
    calcula_ancho_fisura_cuasi_permanente();
    const auto l = lineas_host(host("obraN.FP0"));
    ASSERT_EQ(l.size(), fis_kCabezaFp + 6u * p) << c.d;
    const auto linea = [&](int punto, int lado) {
      return l[fis_kCabezaFp + 6 * (punto - 1) + 3 * lado];
    };
    // The span number only on the start block of the first bar of each span.
    EXPECT_EQ(linea(1, 0).substr(0, 23), "   1    0.00   der Mmin") << c.d;
    EXPECT_EQ(linea(c.d + 1, 0).substr(0, 23), "   2    0.00   der Mmin") << c.d;
    EXPECT_EQ(linea(c.d + 1, 1).substr(0, 4), "    ") << c.d;
    EXPECT_EQ(linea(2, 0).substr(0, 4), "    ") << c.d;
    EXPECT_EQ(linea(p, 0).substr(0, 23), c.ultimo_der) << c.d;
    EXPECT_EQ(linea(p, 1).substr(0, 23), "       40.00   izq Mmin") << c.d;
    // The chart: 2P + 1 lines, the deck abscissa ending at 70 m.
    const auto dpl = lineas_host(host("obraF.FQ0.DPL"));
    ASSERT_EQ(dpl.size(), 2u * p + 1u) << c.d;
    EXPECT_EQ(dpl[2].substr(0, 10), dpl[3].substr(0, 10)) << c.d;
    EXPECT_EQ(dpl.back().substr(0, 10), "     70.00") << c.d;
  }
}

TEST_F(ElsFisuracion, UnArchivoMalEscritoOCortoTerminaConErrorDeEntradaSalida) {
  struct Caso {
    const char* nombre;
    std::string de, a;  // a replacement in the t = 0 concrete file
    int codigo;
  } casos[] = {
      {"numero mal escrito", "     32.09", "     3x.09", 106},
      {"archivo corto", "    2  fin", "", 100},  // the file cut before point 2's end block
  };
  for (const Caso& c : casos) {
    fis_hormigon("0", fis_hormigon_comun());
    std::string b = lee_bytes("HMPPMYN0.RES");
    const auto p = b.find(c.de);
    ASSERT_NE(p, std::string::npos) << c.nombre;
    b = c.a.empty() ? b.substr(0, p) : b.replace(p, c.de.size(), c.a);
    escribe_bytes("HMPPMYN0.RES", b);
    try {
      comprueba_fisuracion_poco_probable(nullptr);
      ADD_FAILURE() << c.nombre;
    } catch (const ErrorES& e) {
      EXPECT_EQ(e.codigo(), c.codigo) << c.nombre;
    }
  }
}

}  // namespace
