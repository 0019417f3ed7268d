// The XY plot in a CAD drawing: listings read after their header, plotted as a chain of lines in a
// DXF drawing that is then handed to the opener.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/shell/dibujo_xy.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

class DibujoXY : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    CarpetaPrograma = ruta_sistema(CARPETA_PROGRAMA_PRUEBA);
    abiertos.clear();
    AbreDocumentoCAD = [this](const std::string& archivo) {
      abiertos.push_back(archivo);
      return abre_ok;
    };
  }
  void TearDown() override {
    AbreDocumentoCAD = nullptr;
    PruebaConCarpeta::TearDown();
  }
  // A listing of CR LF lines in the temporary folder.
  void listado(const std::string& nombre, const std::vector<std::string>& lineas) {
    std::string s;
    for (const std::string& l : lineas) s += l + "\r\n";
    escribe_bytes(nombre, s);
  }
  // The start points of the drawing's LINE entities (groups 10 and 20), in order.
  std::vector<std::pair<std::string, std::string>> inicios_lineas(const std::string& dxf) {
    const std::vector<std::string> l = lineas_host(host(dxf));
    std::vector<std::pair<std::string, std::string>> r;
    for (std::size_t i = 0; i + 1 < l.size(); ++i) {
      if (l[i] != "  0" || l[i + 1] != "LINE") continue;
      std::size_t j = i + 2;
      while (j + 1 < l.size() && l[j] != " 10") ++j;
      r.emplace_back(l[j + 1], l[j + 3]);
    }
    return r;
  }

  std::vector<std::string> abiertos;
  bool abre_ok = true;
};

// Eleven data lines give ten lines; X is the third field; a total line ends the curve and the
// points after it are not plotted.
TEST_F(DibujoXY, CurvaDeLasColumnasHastaLaLineaCorta) {
  std::vector<std::string> l = {"Listado de prueba", "  N   Y   X  -- TABLA DE FLECHAS --"};
  for (int i = 0; i <= 10; ++i)
    l.push_back("  " + std::to_string(i) + "  " + std::to_string(i * i) + ".5  " +
                std::to_string(2 * i) + ".25");
  l.insert(l.end(), {"Total 11", "  99  99.0  99.0"});
  listado("flechas.txt", l);

  const std::string dxf =
      dibuja_xy_autocad(sistema() + "\\", "flechas.txt", "TABLA DE FLECHAS", "dibujaXY2.DWG", 3, 2);
  EXPECT_EQ(dxf, sistema("dibujaXY2.dxf"));
  EXPECT_EQ(abiertos, std::vector<std::string>{dxf});
  EXPECT_TRUE(avisos().textos().empty());

  const auto inicios = inicios_lineas("dibujaXY2.dxf");
  ASSERT_EQ(inicios.size(), 10u);
  EXPECT_EQ(inicios.front(), std::make_pair(std::string("0.25000"), std::string("0.50000")));
  EXPECT_EQ(inicios.back(), std::make_pair(std::string("18.25000"), std::string("81.50000")));

  const AuditoriaDxf a = audita_dxf(host("dibujaXY2.dxf"));
  if (!a.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
  EXPECT_TRUE(a.limpio()) << a.informe;
  EXPECT_EQ(a.cuenta("LINE"), 10);
  EXPECT_EQ(a.total, 10);
}

TEST_F(DibujoXY, TituloDeColumnaDesdeLaLineaDeCabecera) {
  struct Caso {
    std::string linea, cabecera;
    int columna;
    std::string titulo;
  };
  const std::vector<Caso> casos = {
      {"** FLECHAS **  NUDO   ABSCISA     FLECHA    GIRO", "** FLECHAS **", 2, "ABSCISA"},
      {"** FLECHAS **  NUDO   ABSCISA     FLECHA    GIRO", "** FLECHAS **", 4, "GIRO"},
      {"RESULTADOS  x  y", "", 2, "x"},
      // A column the header line does not title, or no header line at all.
      {"** FLECHAS **  NUDO", "** FLECHAS **", 3, "Columna 3"},
      {"", "** FLECHAS **", 1, "Columna 1"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(titulo_columna_xy(c.linea, c.cabecera, c.columna), c.titulo) << c.linea;
}

TEST_F(DibujoXY, NumeroDeColumnaTrasElUltimoIgual) {
  const std::string m = "Error Leyendo la columna de las X:";
  EXPECT_EQ(lee_columna_xy("ColumnaX=3", m), 3);
  EXPECT_EQ(lee_columna_xy("X=Y=4", m), 4);
  EXPECT_EQ(lee_columna_xy("ColumnaX=80", m), 80);
  // A text that gives no usable column ends the command with the message and the text.
  for (const std::string texto : {"ColumnaX=abc", "ColumnaX=0", "ColumnaX=81", "", "ColumnaX=-2"})
    EXPECT_EQ(detencion([&] { lee_columna_xy(texto, m); }), m + texto) << texto;
}

// Failures before the drawing: no drawing is made and nothing is opened.
TEST_F(DibujoXY, SinCabeceraOSinProgramaNoHayDibujo) {
  listado("xy.txt", {"CABECERA", "1 2", "3 4"});
  struct Caso {
    std::string cabecera;
    bool con_abridor;
    std::string aviso;
  };
  const std::vector<Caso> casos = {
      {"OTRA", true, "No se encontró la cabecera OTRA"},
      // The default header text counts as no header, which the header search never finds.
      {"", true, "No se encontró la cabecera "},
      {"CABECERA", false, "No se pudo abrir AutCAD"},
  };
  for (const Caso& c : casos) {
    avisos_registrados().limpia();
    if (!c.con_abridor) AbreDocumentoCAD = nullptr;
    EXPECT_EQ(dibuja_xy_autocad(sistema(), "xy.txt", c.cabecera, "d.dwg", 1, 2), "");
    EXPECT_EQ(avisos().textos(), std::vector<std::string>{c.aviso});
    EXPECT_FALSE(std::filesystem::exists(host("d.dxf"))) << c.aviso;
  }
  EXPECT_TRUE(abiertos.empty());
}

// The drawing is written whole even when nothing can open it; the user is told.
TEST_F(DibujoXY, DibujoQueNoSePuedeAbrirSeAvisa) {
  listado("xy.txt", {"CABECERA", "1 2", "3 4", "5 6"});
  abre_ok = false;
  const std::string dxf = dibuja_xy_autocad(sistema(), "xy.txt", "CABECERA", "d.dwg", 1, 2);
  EXPECT_EQ(avisos().textos(), std::vector<std::string>{"No se pudo abrir AutCAD"});
  EXPECT_EQ(inicios_lineas("d.dxf").size(), 2u);
  EXPECT_EQ(lineas_host(host("d.dxf")).back(), "EOF");
}

// A coordinate that is not a number ends the command with the reader's message; the drawing keeps
// the lines drawn before it, closed, and a second plot runs normally.
TEST_F(DibujoXY, TextoQueNoEsNumeroTerminaLaOrden) {
  listado("xy.txt", {"CABECERA", "1 2", "3 4", "5 zz", "7 8"});
  EXPECT_EQ(detencion([&] { dibuja_xy_autocad(sistema(), "xy.txt", "CABECERA", "d.dwg", 1, 2); }),
            "Error Leyendo ordenada en archivo xy.txt Linea: 5 zz");
  EXPECT_TRUE(abiertos.empty());
  EXPECT_EQ(inicios_lineas("d.dxf").size(), 1u);
  const AuditoriaDxf a = audita_dxf(host("d.dxf"));
  if (a.disponible) {
    EXPECT_TRUE(a.limpio()) << a.informe;
  }

  listado("xy.txt", {"CABECERA", "x1 2", "3 4"});
  EXPECT_EQ(detencion([&] { dibuja_xy_autocad(sistema(), "xy.txt", "CABECERA", "d.dwg", 1, 2); }),
            "Error Leyendo abscisa en archivo xy.txt Linea: x1 2");

  listado("xy.txt", {"CABECERA", "1 2", "3 4"});
  avisos_registrados().limpia();
  EXPECT_EQ(dibuja_xy_autocad(sistema(), "xy.txt", "CABECERA", "d.dwg", 1, 2), sistema("d.dxf"));
  EXPECT_TRUE(avisos().textos().empty());
  EXPECT_EQ(inicios_lineas("d.dxf").size(), 1u);
}

}  // namespace
