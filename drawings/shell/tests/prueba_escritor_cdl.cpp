// The CDL script writer: each line kind byte for byte (Windows-1252, CR LF), the number forms and
// their ties, the point blocks and their cutting at 74 points, the gamma glyph, the azimuth to text
// angle, the creators' failures, and a whole script translated to a DXF that ezdxf audits clean.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/tests/ayuda_guiones_cdl.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "drawings/shell/traductor_cdl.hpp"

namespace {

class EscritorCdl : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    BaseObra = sistema("OBRA");
  }

  // Attributes with a distinct value in every field, so that a field out of place shows.
  static Reg_AtribDXF atributos() {
    Reg_AtribDXF a;
    a.Entero1 = 11, a.Entero2 = 2, a.Entero3 = 3, a.Entero4 = 4, a.Entero5 = 5;
    a.Entero6 = 6, a.Entero7 = 7, a.Entero8 = 8, a.Entero9 = -3, a.Entero10 = 10;
    a.AnguloTexto = 90, a.AlturaTexto = 0.25, a.FactorAncho = 1, a.Directriz1 = 7,
    a.Directriz2 = 1, a.Radio = 1.5, a.AnguloInicio = 0, a.AnguloFin = 180;
    a.Capa = "NOTAS";
    return a;
  }

  // Writes a script "<BaseObra><parte>.CDL" through `dibuja` and gives its lines.
  template <class Dibujo>
  std::vector<std::string> guion(const std::string& parte, Dibujo dibuja) {
    TArchivoTexto f;
    abre_archivo_cdl(f, parte);
    dibuja(f);
    cierra_archivo_cdl(f);
    return lineas_host(host("OBRA" + parte + ".CDL"));
  }
};

TEST_F(EscritorCdl, CadaClaseDeLineaSeEscribeByteAByte) {
  Reg_AtribDXF a = atributos();
  TArchivoTexto f;
  abre_archivo_cdl(f, "-A1");
  escribe_rem_cdl(f, "SECCION-TIPO");
  escribe_texto_cdl(f, "P-1", a, 2, 3);
  EXPECT_EQ(a.Entero9, 0);  // never written: the fourth field is 0 whatever it held
  a.Entero9 = -3;
  escribe_texto_cdl(f, "4\u00ED12 a 0.20 \u00ED16", a, -1.25, 0.5);
  escribe_texto_cdl(f, "\u00ED\u00ED\u00ED", a, 0, 0);
  escribe_linea_cdl(f, a, 0, 0, 0, 1.5, -2.71828, 0);
  escribe_circulo_cdl(f, a, 3, 4, 0);
  escribe_directriz_cdl(f, a, 1, 1, 2, 2.5);
  EXPECT_EQ(a.Directriz1, 0.2);
  a.AnguloInicio = 90, a.AnguloFin = 270, a.Radio = 0.1;
  escribe_arco_cdl(f, a, 1.5, 2, 0);
  escribe_rem_final_cdl(f, "SECCION-TIPO");
  cierra_archivo_cdl(f);

  const std::string esperado =
      "VIEW 1,1,0,0,0,1,0,0,0,1\r\n"
      "REM SECCION-TIPO\r\n"
      "TEXT 2.0000,3.0000,\"P-1\",90.0000,0.2500,1.0000,11,2,3,0,5,6,7\r\n"
      "TEXT -1.2500,0.5000,`4\xD8" "12 a 0.20 \xD8" "16`,90.0000,0.2500,1.0000,11,2,3,0,5,6,7\r\n"
      "TEXT 0.0000,0.0000,`\xD8\xD8\xED`,90.0000,0.2500,1.0000,11,2,3,0,5,6,7\r\n"
      "LINE 0.0000,0.0000,0.0000,1.5000,-2.7183,0.0000,2,3,4,5,6,7,8\r\n"
      "CIRCLE 3.0000,4.0000,0.0000,1.5000,11,2,3,4,5,6,7,8\r\n"
      "LEADER 1.0000,1.0000,2.0000,2.5000,0.2000,1.0000,11,2,3,4,,5,6,7\r\n"
      "ARC 1.5000,2.0000,0.0000,0.1000,90.0000,270.0000,11,2,3,4,5,6,7,8\r\n"
      "REM FINAL.SECCION-TIPO\r\n"
      "AUTO\r\n"
      "REDRAW\r\n";
  EXPECT_EQ(lee_bytes("OBRA-A1.CDL"), esperado);
  EXPECT_EQ(a.Entero9, -3);  // a text with í leaves it
}

TEST_F(EscritorCdl, FormasW1YW9ConSusEmpates) {
  struct Caso {
    double x;
    const char* w1;
    const char* w9;
  };
  const Caso casos[] = {
      {3, "3.0000", "   3.0000"},
      {2.71828, "2.7183", "   2.7183"},
      {0.5, "0.5000", "   0.5000"},
      {-12.34567, "-12.3457", " -12.3457"},
      {12.5, "12.5000", "  12.5000"},
      {12345.5, "12345.5000", "12345.5000"},
      {-1234.5, "-1234.5000", "-1234.5000"},
      {-0.00001, "-0.0000", "  -0.0000"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(real_cdl_w1(c.x), c.w1) << c.x;
    EXPECT_EQ(real_cdl_w9(c.x), c.w9) << c.x;
  }
  // Exact ties (x/32): away from zero for the deck programs, to even on request.
  EXPECT_EQ(real_cdl_w1(0.15625), "0.1563");
  EXPECT_EQ(real_cdl_w1(-0.03125), "-0.0313");
  EXPECT_EQ(real_cdl_w1(0.15625, Empate::AlPar), "0.1562");
  EXPECT_EQ(real_cdl_w9(-0.03125, Empate::AlPar), "  -0.0312");
}

// The blocks of a script: the ARRAY line, the x of each point line, the closing command.
struct BloqueCdlPrueba {
  std::string array;
  std::vector<std::string> xs;
  std::string orden;
};

std::vector<BloqueCdlPrueba> bloques_cdl_prueba(const std::vector<std::string>& l) {
  std::vector<BloqueCdlPrueba> b;
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (l[i].rfind("ARRAY", 0) != 0) continue;
    BloqueCdlPrueba x{l[i], {}, ""};
    for (++i; i < l.size() && l[i] != "}"; ++i) x.xs.push_back(l[i].substr(0, l[i].find(',')));
    if (i + 1 < l.size()) x.orden = l[++i];
    b.push_back(x);
  }
  return b;
}

TEST_F(EscritorCdl, UnPuntoSoloDaUnBloqueConElPuntoDosVeces) {
  Reg_AtribDXF a = atributos();
  const auto l = guion("-S", [&](TArchivoTexto& f) {
    int k = 1;
    escribe_punto_spline_bloques(f, k, 2, 2, 12.5, -1, a);
    k = 1;
    escribe_punto_polilinea_bloques(f, k, 2, 2, 12.5, -1, a);
  });
  const std::vector<std::string> esperado = {
      "VIEW 1,1,0,0,0,1,0,0,0,1",
      "ARRAY SPLTMP [2] [2] = {",
      "  12.5000,-1.0000,",
      "  12.5000,-1.0000",
      "}",
      "SPLINE P2NN, SPLTMP, 2 , 10,11,2,3,4,5,6,7,8",
      "ARRAY PLNDAT [200]={",
      "  12.5000,-1.0000,0.0000,",
      "  12.5000,-1.0000,0.0000",
      "}",
      "POLYLINE 1 , PLNDAT,0.0100,1,1,1,2,3,4,5,6,7,8",
      "AUTO",
      "REDRAW"};
  EXPECT_EQ(l, esperado);
}

TEST_F(EscritorCdl, LosCaminosLargosSeCortanEnBloquesDe74Continuos) {
  struct Caso {
    int j0, k0, t;               // first running number, its block number, last running number
    std::vector<int> puntos;     // points of each block
  };
  const Caso casos[] = {
      {2, 1, 75, {74}},            // 74 points: one full block
      {2, 1, 76, {74, 2}},         // one past the limit: the 74th point also opens the next block
      {2, 1, 150, {74, 74, 3}},
      {2, 1, 148, {74, 74, 2}},    // a later block full at the last point: a block of that point
      {1, 1, 75, {74, 2}},         // numbered k = j: still continuous, no point past a block
      {1, 1, 74, {74}},
  };
  for (const bool polilinea : {false, true}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(::testing::Message() << (polilinea ? "polyline" : "spline") << " t=" << c.t
                                        << " j0=" << c.j0);
      Reg_AtribDXF a = atributos();
      const auto l = guion("-B", [&](TArchivoTexto& f) {
        int k = c.k0 - 1;
        for (int j = c.j0; j <= c.t; ++j) {
          ++k;
          if (polilinea) escribe_punto_polilinea_bloques(f, k, j, c.t, j, 0, a);
          else escribe_punto_spline_bloques(f, k, j, c.t, j, 0, a);
        }
      });
      const auto b = bloques_cdl_prueba(l);
      ASSERT_EQ(b.size(), c.puntos.size());
      int siguiente = c.j0;
      for (std::size_t i = 0; i < b.size(); ++i) {
        const int n = c.puntos[i];
        ASSERT_EQ(static_cast<int>(b[i].xs.size()), n);
        const bool un_punto = n == 2 && b[i].xs[0] == b[i].xs[1];  // its point stands twice
        EXPECT_EQ(b[i].array, polilinea  ? "ARRAY PLNDAT [200]={"
                              : un_punto ? "ARRAY SPLTMP [2] [2] = {"
                                         : "ARRAY SPLTMP [74] [2] = {");
        EXPECT_EQ(b[i].orden, polilinea ? "POLYLINE " + std::to_string(un_punto ? 1 : n) +
                                              " , PLNDAT,0.0100,1,1,1,2,3,4,5,6,7,8"
                                        : "SPLINE P2NN, SPLTMP, " + std::to_string(n) +
                                              " , 10,11,2,3,4,5,6,7,8");
        // Each block starts with the point that closed the previous one.
        EXPECT_EQ(b[i].xs.front(), real_cdl_w9(i == 0 ? c.j0 : siguiente));
        siguiente = std::stoi(b[i].xs.back());
      }
      EXPECT_EQ(siguiente, c.t);
      EXPECT_EQ(l.back(), "REDRAW");
    }
  }
}

TEST_F(EscritorCdl, LaGammaCabeEnSuCajaYDejaElUltimoArco) {
  Reg_AtribDXF a = atributos();
  const double x0 = 10, y0 = 20;
  const auto l = guion("-G", [&](TArchivoTexto& f) { dibuja_letra_gamma_cdl(f, a, x0, y0); });
  ASSERT_EQ(l.size(), 8u);
  int arcos = 0, lineas = 0;
  for (const std::string& linea : l) {
    if (linea.rfind("ARC ", 0) != 0 && linea.rfind("LINE ", 0) != 0) continue;
    std::vector<double> v;
    std::stringstream ss(linea.substr(linea.find(' ') + 1));
    for (std::string campo; std::getline(ss, campo, ',');) v.push_back(std::stod(campo));
    if (linea.rfind("ARC ", 0) == 0) {
      ++arcos;
      ASSERT_EQ(v.size(), 14u);
      EXPECT_EQ(v[2], 0);
      EXPECT_TRUE(linea.ends_with(",11,2,3,4,5,6,7,8")) << linea;
      for (const double ang : {v[4], v[5]}) {  // both ends of the arc lie on the glyph
        const double px = v[0] + v[3] * std::cos(ang * std::numbers::pi / 180);
        const double py = v[1] + v[3] * std::sin(ang * std::numbers::pi / 180);
        EXPECT_NEAR(px, x0, 0.08) << linea;
        EXPECT_GE(py, y0 - 0.01) << linea;
        EXPECT_LE(py, y0 + 0.32) << linea;
      }
    } else if (linea.rfind("LINE ", 0) == 0) {
      ++lineas;
      EXPECT_EQ(linea, "LINE 9.9268,20.2613,0.0000,9.9337,20.3026,0.0000,2,3,4,5,6,7,8");
    }
  }
  EXPECT_EQ(arcos, 4);
  EXPECT_EQ(lineas, 1);
  EXPECT_EQ(a.Radio, 0.0126);
  EXPECT_EQ(a.AnguloInicio, 20.4398);
  EXPECT_EQ(a.AnguloFin, 170.4491);
}

TEST(EscritorCdlAngulos, AcimutAAnguloDeTexto) {
  const std::pair<double, double> casos[] = {{0, 90},   {50, 45},  {100, 360}, {150, 315},
                                             {200, 270}, {300, 180}, {400, 90}, {350, 135}};
  for (const auto& [acimut, grados] : casos) {
    EXPECT_NEAR(convierte_acimut_a_grados(acimut), grados, 1e-9) << acimut;
  }
  EXPECT_EQ(convierte_acimut_a_grados(100), 360.0);
}

TEST_F(EscritorCdl, UnGuionQueNoSePuedeCrear) {
  BaseObra = sistema("no_existe\\OBRA");
  TArchivoTexto f;
  try {
    abre_archivo_cdl(f, "-A1");
    ADD_FAILURE() << "no error";
  } catch (const ErrorES& e) {
    EXPECT_EQ(e.codigo(), 3);
    EXPECT_NE(std::string(e.what()).find(ruta_pantalla(sistema("no_existe\\OBRA-A1.CDL"))),
              std::string::npos)
        << e.what();
  }
  EXPECT_FALSE(f.abierto());

  // The deck creator tells the user and returns; the first write then ends the run.
  TArchivoTexto g;
  EXPECT_NO_THROW(crea_fichero_cdl_tablero(g, "-P1"));
  EXPECT_FALSE(g.abierto());
  EXPECT_NE(ultimo_aviso().find("en la creación del fichero"), std::string::npos)
      << ultimo_aviso();
  Reg_AtribDXF a = atributos();
  EXPECT_THROW(escribe_linea_cdl(g, a, 0, 0, 0, 1, 1, 0), ErrorES);
  EXPECT_FALSE(std::filesystem::exists(host("no_existe")));
}

// A text holding a quote would end its field early (the translator ends a quoted field at either
// quote character), and an odd count swallows the rest of the line: each quote is written as the
// apostrophes the format can carry, a backslash as it is, and every text reaches the DXF whole,
// its line whole (the attributes after it in their places: all texts on layer 3, colour 2).
TEST_F(EscritorCdl, LasComillasDeUnTextoNoRompenSuLinea) {
  struct Caso {
    const char* texto;
    const char* campo;   // texto_campo_cdl
    const char* en_dxf;  // the drawing's text (the first two í as Ø)
  };
  const Caso casos[] = {
      {R"(PILA "NORTE" \ 2)", R"(PILA ''NORTE'' \ 2)", R"(PILA ''NORTE'' \ 2)"},
      {R"(P-5")", R"(P-5'')", R"(P-5'')"},
      {R"(VANO `A`, C:\OBRAS\T1)", R"(VANO 'A', C:\OBRAS\T1)", R"(VANO 'A', C:\OBRAS\T1)"},
      {"4\u00ED12 \"SUP\" \\", "4\u00ED12 ''SUP'' \\", "4\u00D812 ''SUP'' \\"},
  };
  for (const Caso& c : casos) EXPECT_EQ(texto_campo_cdl(c.texto), c.campo);
  Reg_AtribDXF a = atributos();
  const auto lineas = guion("-Q", [&](TArchivoTexto& f) {
    for (const Caso& c : casos) escribe_texto_cdl(f, c.texto, a, 1, 2);
  });
  ASSERT_EQ(lineas.size(), 7u);
  EXPECT_EQ(lineas[1], "TEXT 1.0000,2.0000,\"PILA ''NORTE'' \\ 2\",90.0000,0.2500,1.0000,11,2,3,"
                       "0,5,6,7");
  const auto r = traduce_archivos_cdl({sistema("OBRA-Q.CDL")},
                                      ruta_sistema(CARPETA_PROGRAMA_PRUEBA) + "\\baseDxf.dxf");
  ASSERT_EQ(r.size(), 1u);
  ASSERT_EQ(r[0].Estado, 0) << r[0].Texto;
  std::vector<std::string> esperados;
  for (const Caso& c : casos) esperados.push_back(c.en_dxf);
  EXPECT_EQ(textos_dxf_cdl(host("OBRA-Q.dxf")), esperados);
  const AuditoriaDxf d = audita_dxf(host("OBRA-Q.dxf"));
  if (!d.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
  EXPECT_TRUE(d.limpio()) << d.informe;
  EXPECT_EQ(d.cuenta("TEXT"), 4);
}

TEST_F(EscritorCdl, ElCreadorDelTableroEscribeLaVista) {
  TArchivoTexto f;
  crea_fichero_cdl_tablero(f, "-P1");
  cierra_archivo_cdl(f);
  EXPECT_EQ(lee_bytes("OBRA-P1.CDL"), "VIEW 1,1,0,0,0,1,0,0,0,1\r\nAUTO\r\nREDRAW\r\n");
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(EscritorCdl, UnGuionConTodasLasClasesSeTraduceAUnDxfLimpio) {
  Reg_AtribDXF a = atributos();
  a.Entero4 = 1;  // a line type the translator knows
  guion("-T", [&](TArchivoTexto& f) {
    escribe_rem_cdl(f, "PRUEBA");
    escribe_texto_cdl(f, "TABLERO", a, 0, 0);
    escribe_texto_cdl(f, "4\u00ED12", a, 0, 1);
    escribe_linea_cdl(f, a, 0, 0, 0, 5, 5, 0);
    escribe_circulo_cdl(f, a, 3, 3, 0);
    escribe_directriz_cdl(f, a, 1, 1, 2, 3);
    dibuja_letra_gamma_cdl(f, a, 4, 4);
    int k = 0;
    for (int j = 2; j <= 81; ++j) {  // 80 points: blocks of 74 and 7
      ++k;
      escribe_punto_spline_bloques(f, k, j, 81, j * 0.5, std::sin(j * 0.1), a);
    }
    k = 0;
    for (int j = 1; j <= 5; ++j) escribe_punto_polilinea_bloques(f, ++k, j, 5, j, -j, a);
    escribe_rem_final_cdl(f, "PRUEBA");
  });
  const auto r = traduce_archivos_cdl({sistema("OBRA-T.CDL")},
                                      ruta_sistema(CARPETA_PROGRAMA_PRUEBA) + "\\baseDxf.dxf");
  ASSERT_EQ(r.size(), 1u);
  ASSERT_EQ(r[0].Estado, 0) << r[0].Texto;
  const AuditoriaDxf d = audita_dxf(host("OBRA-T.dxf"));
  if (!d.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
  EXPECT_TRUE(d.limpio()) << d.informe;
  EXPECT_EQ(d.cuenta("TEXT"), 2);
  EXPECT_EQ(d.cuenta("LINE"), 2);  // the line and the gamma's stroke
  EXPECT_EQ(d.cuenta("CIRCLE"), 1);
  EXPECT_EQ(d.cuenta("LEADER"), 1);
  EXPECT_EQ(d.cuenta("ARC"), 4);
  EXPECT_EQ(d.cuenta("SPLINE"), 2);
  EXPECT_EQ(d.cuenta("LWPOLYLINE"), 1);
  EXPECT_EQ(d.total, 13);
}

}  // namespace
