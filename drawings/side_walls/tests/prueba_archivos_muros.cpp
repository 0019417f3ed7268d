// The output files of a side-wall run: the formwork element file of a two-piece wall byte for
// byte against one written here by hand from its layout (head, face order, shifted coordinates)
// with the side edges it draws; the element of a one-piece wall (header only) and the Allplan
// header lines; the DXF assembly of a side (audited by a DXF reader) and a missing entity file;
// the point list files.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "drawings/side_walls/archivos_muros.hpp"

namespace {

class ArchivosMuros : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    BaseObra = sistema("obra");
    tabla_puntos_muro = puntos_muro{};
    AtributosDXF = Reg_AtribDXF{};
    reinicia_contador_entidades_dxf();
  }
  void TearDown() override {
    tabla_puntos_muro = puntos_muro{};
    AtributosDXF = Reg_AtribDXF{};
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    PruebaConCarpeta::TearDown();
  }
  bool existe(const std::string& nombre) const { return std::filesystem::exists(host(nombre)); }
};

// Point i of the two-piece wall: x = 260000 + i/2, y = 4800000 - i/4, z = 100 + i, so that each
// shifted value is exact and the index can be read back from a drawn x. Point 201 is the one of
// the layout's example: 12.5 and 3.25 beyond the shifts, z = 7.
void am_llena_puntos(puntos_muro& p) {
  for (int i = 201; i <= 240; ++i) {
    p.x[i] = 260000.0 + i * 0.5;
    p.y[i] = 4800000.0 - i * 0.25;
    p.z[i] = 100.0 + i;
  }
  p.x[201] = 260012.5;
  p.y[201] = 4800003.25;
  p.z[201] = 7.0;
  p.numero = 240;
}

std::string am_punto(const puntos_muro& p, int i) {
  if (i == 201)  // written out in full, as the layout's example gives it
    return "   12.5000         x       201\r\n"
           "    3.2500         y       201\r\n"
           "    7.0000         z       201\r\n";
  char s[128];
  std::snprintf(s, sizeof s,
                "%10.4f         x%10d\r\n%10.4f         y%10d\r\n%10.4f         z%10d\r\n",
                p.x[i] - 260000.0, i, p.y[i] - 4800000.0, i, p.z[i], i);
  return s;
}

// The 30 side faces of two pieces (outlines 201-210, 211-220, 221-230, 231-240): a, b, b+1-w,
// a+1-w, the tenth point of each outline closing back to its first.
const std::array<std::array<int, 4>, 30> kCarasLateralesAm = {{
    {201, 211, 212, 202}, {202, 212, 213, 203}, {203, 213, 214, 204}, {204, 214, 215, 205},
    {205, 215, 216, 206}, {206, 216, 217, 207}, {207, 217, 218, 208}, {208, 218, 219, 209},
    {209, 219, 220, 210}, {210, 220, 211, 201},
    {211, 221, 222, 212}, {212, 222, 223, 213}, {213, 223, 224, 214}, {214, 224, 225, 215},
    {215, 225, 226, 216}, {216, 226, 227, 217}, {217, 227, 228, 218}, {218, 228, 229, 219},
    {219, 229, 230, 220}, {220, 230, 221, 211},
    {221, 231, 232, 222}, {222, 232, 233, 223}, {223, 233, 234, 224}, {224, 234, 235, 225},
    {225, 235, 236, 226}, {226, 236, 237, 227}, {227, 237, 238, 228}, {228, 238, 239, 229},
    {229, 239, 240, 230}, {230, 240, 231, 221},
}};

// The LINE entities of an entity file as pairs of point indices, read back from their x.
std::vector<std::pair<int, int>> am_lineas_dibujadas(const std::vector<std::string>& lineas,
                                                     std::vector<std::string>* colores) {
  std::vector<std::pair<int, int>> r;
  auto indice = [](const std::string& x) {
    return static_cast<int>(std::lround((std::stod(x) - 260000.0) * 2.0));
  };
  // Group codes are right-aligned in three columns; codes and values alternate line by line.
  for (std::size_t k = 0; k + 1 < lineas.size(); k += 2) {
    const std::string codigo = lineas[k].substr(lineas[k].find_first_not_of(' '));
    const std::string& valor = lineas[k + 1];
    if (codigo == "0" && valor == "LINE") r.emplace_back(0, 0);
    if (r.empty()) continue;
    if (codigo == "10") r.back().first = indice(valor);
    if (codigo == "11") r.back().second = indice(valor);
    if (codigo == "62" && colores != nullptr) colores->push_back(valor);
  }
  return r;
}

TEST_F(ArchivosMuros, TwoPieceElementMatchesTheLayoutByteForByteAndDrawsItsSideEdges) {
  am_llena_puntos(tabla_puntos_muro);
  TArchivoTexto entidades, elemento;
  crea_archivo(entidades, BaseObra + "1izq.tmf");
  crea_archivo(elemento, BaseObra + "l.a");
  escribe_elemento_encofrado(entidades, elemento, tabla_puntos_muro, 240, 4, 200, 4.0);
  entidades.cierra();
  elemento.cierra();

  std::string esperado =
      "Creado por Tolvex\r\n"
      "// Start Element 235 Schalung f\xFCr Polygonverlegung\r\n"
      "    235.000000\r\n"
      " 454.00000\r\n"
      "         0\r\n"
      "         0\r\n"
      "         1\r\n"
      "    32.000\r\n"
      "    10.000\r\n";
  for (int i = 201; i <= 210; ++i) esperado += am_punto(tabla_puntos_muro, i);
  for (const auto& cara : kCarasLateralesAm) {
    esperado += "     4.000\r\n";
    for (int i : cara) esperado += am_punto(tabla_puntos_muro, i);
  }
  esperado += "    10.000\r\n";
  for (int i = 231; i <= 240; ++i) esperado += am_punto(tabla_puntos_muro, i);
  EXPECT_EQ(lee_bytes("obral.a"), esperado);

  // Two side edges per face, a → b and a+1-w → b+1-w, in colour 4 (201's x is 12.5 beyond).
  std::vector<std::string> colores;
  const auto dibujadas = am_lineas_dibujadas(lineas_host(host("obra1izq.tmf")), &colores);
  std::vector<std::pair<int, int>> esperadas;
  auto leida = [](int i) { return i == 201 ? 25 : i; };
  for (const auto& c : kCarasLateralesAm) {
    esperadas.emplace_back(leida(c[0]), leida(c[1]));
    esperadas.emplace_back(leida(c[3]), leida(c[2]));
  }
  EXPECT_EQ(dibujadas, esperadas);
  EXPECT_EQ(colores, std::vector<std::string>(60, "4"));
  EXPECT_EQ(AtributosDXF.Entero2, 4);
}

TEST_F(ArchivosMuros, OnePieceWallGivesTheAllplanHeaderOnly) {
  AjustesDXF.Memo1 = {"// Elementos de encofrado", "// Obra: prueba", "CABECERA_ALLPLAN_FIN"};
  am_llena_puntos(tabla_puntos_muro);
  AtributosDXF.Entero2 = 7;
  TArchivoTexto entidades, elemento;
  crea_archivo(entidades, BaseObra + "1izq.tmf");
  crea_archivo(elemento, BaseObra + "l.a");
  copia_cabecera_allplan(elemento);
  escribe_elemento_encofrado(entidades, elemento, tabla_puntos_muro, 220, 2, 200, 4.0);
  entidades.cierra();
  elemento.cierra();
  EXPECT_EQ(lee_bytes("obral.a"), "// Elementos de encofrado\r\n// Obra: prueba\r\n");
  EXPECT_EQ(lee_bytes("obra1izq.tmf"), "");
  EXPECT_EQ(AtributosDXF.Entero2, 4);  // the colour of what the builder draws next
}

TEST_F(ArchivosMuros, AllplanHeaderDropsTheMemosLastLine) {
  struct Caso {
    std::vector<std::string> memo;
    std::string bytes;
  };
  const std::vector<Caso> casos = {
      {{}, ""},
      {{"CABECERA_ALLPLAN_FIN"}, ""},
      {{"// uno", "CABECERA_ALLPLAN_FIN"}, "// uno\r\n"},
  };
  for (const Caso& c : casos) {
    AjustesDXF.Memo1 = c.memo;
    TArchivoTexto elemento;
    crea_archivo(elemento, BaseObra + "r.a");
    copia_cabecera_allplan(elemento);
    elemento.cierra();
    EXPECT_EQ(lee_bytes("obrar.a"), c.bytes) << c.memo.size() << " lines";
  }
  // The shipped settings: the one line between the markers.
  AjustesDXF.Carga(ruta_sistema(std::string(RAIZ_FUENTES) + "/data/formato.had"));
  TArchivoTexto elemento;
  crea_archivo(elemento, BaseObra + "r.a");
  copia_cabecera_allplan(elemento);
  elemento.cierra();
  EXPECT_EQ(lee_bytes("obrar.a"), "// Elementos de encofrado\r\n");
}

TEST_F(ArchivosMuros, ElementWithPointsOutsideTheTableEndsTheRequestBeforeWriting) {
  TArchivoTexto entidades, elemento;
  crea_archivo(entidades, BaseObra + "1izq.tmf");
  crea_archivo(elemento, BaseObra + "l.a");
  EXPECT_THROW(escribe_elemento_encofrado(entidades, elemento, tabla_puntos_muro, 2010, 4, 1970,
                                          4.0),
               ErrorRango);
  EXPECT_THROW(escribe_elemento_encofrado(entidades, elemento, tabla_puntos_muro, 235, 4, 200,
                                          4.0),
               ErrorCalculo);
  entidades.cierra();
  elemento.cierra();
  EXPECT_EQ(lee_bytes("obral.a"), "");
}

// A left run of both steps: the 3D entity file holds one line, the 2D one is empty. Both drawings
// are read and audited clean (the empty one with an empty ENTITIES section, no stray line), both
// entity files are gone, and nothing of the right side is made.
TEST_F(ArchivosMuros, AssemblesBothDrawingsOfTheSideAndDeletesTheEntityFiles) {
  AjustesDXF.Carga(ruta_sistema(std::string(RAIZ_FUENTES) + "/data/formato.had"));
  {
    TArchivoTexto tmf;
    crea_archivo(tmf, BaseObra + "3izq.tmf");
    AtributosDXF.Capa = "CONTORNO";
    escribe_linea_dxf(tmf, AtributosDXF, 0, 0, 0, 5, 2, 1);
    tmf.cierra();
    crea_archivo(tmf, BaseObra + "3izq2d.tmf");
    tmf.cierra();
  }
  const std::string entidad = lee_bytes("obra3izq.tmf");
  ensambla_dxf_muros_estribo(3, 101);

  EXPECT_FALSE(existe("obra3izq.tmf"));
  EXPECT_FALSE(existe("obra3izq2d.tmf"));
  EXPECT_FALSE(existe("obra3der.dxf"));
  EXPECT_FALSE(existe("obra3der2d.dxf"));
  const std::string abre = "0\r\nSECTION\r\n2\r\nENTITIES\r\n";
  const std::string cierra = "0\r\nENDSEC\r\n0\r\nEOF\r\n";
  const std::string dxf = lee_bytes("obra3izq.dxf");
  EXPECT_NE(dxf.find(abre + entidad + cierra), std::string::npos);
  EXPECT_EQ(dxf.substr(dxf.size() - cierra.size()), cierra);
  const std::string dxf2d = lee_bytes("obra3izq2d.dxf");
  EXPECT_EQ(dxf2d.substr(dxf2d.size() - abre.size() - cierra.size()), abre + cierra);

  const AuditoriaDxf a = audita_dxf(host("obra3izq.dxf"));
  if (!a.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
  EXPECT_TRUE(a.limpio()) << a.informe;
  EXPECT_EQ(a.cuenta("LINE"), 1) << a.informe;
  const AuditoriaDxf b = audita_dxf(host("obra3izq2d.dxf"));
  EXPECT_TRUE(b.limpio()) << b.informe;
  EXPECT_EQ(b.total, 0) << b.informe;
}

TEST_F(ArchivosMuros, MissingEntityFileWarnsEndsTheRunAndLeavesTheDrawing) {
  escribe_bytes("obra2der.dxf", "dibujo anterior");
  EXPECT_THROW(ensambla_dxf_muros_estribo(2, 105), ErrorES);
  EXPECT_EQ(ultimo_aviso(), "File access error; Asignando Archivo der.tmf");
  EXPECT_EQ(lee_bytes("obra2der.dxf"), "dibujo anterior");
  EXPECT_FALSE(existe("obra2der2d.dxf"));
}

TEST_F(ArchivosMuros, PointListsHold2000LinesUnderTheJobBase) {
  tabla_puntos_muro.x[1] = 1.5;
  tabla_puntos_muro.y[1] = -2.0;
  tabla_puntos_muro.x[2000] = 1234567.25;
  tabla_puntos_muro.numero = 1;
  escribe_bytes("obra_l4.pto", "un archivo anterior, más largo que una línea\r\n");
  escribe_puntos_pto_izq(BaseObra, sistema("otra"), tabla_puntos_muro, 4);
  EXPECT_FALSE(existe("obra_r4.pto"));
  escribe_puntos_pto_der(BaseObra, sistema("otra"), tabla_puntos_muro, 4);

  for (const std::string nombre : {"obra_l4.pto", "obra_r4.pto"}) {
    const auto lineas = lineas_host(host(nombre));
    ASSERT_EQ(lineas.size(), 2000u) << nombre;
    EXPECT_EQ(lineas[0], "    1,               1.500,              -2.000");
    EXPECT_EQ(lineas[0].size(), 47u);
    EXPECT_EQ(lineas[1], "    2,               0.000,               0.000");
    EXPECT_EQ(lineas[1999], " 2000,         1234567.250,               0.000");
  }
  EXPECT_EQ(lee_bytes("obra_l4.pto"), lee_bytes("obra_r4.pto"));
  EXPECT_FALSE(std::filesystem::exists(host("otra")));
}

}  // namespace
