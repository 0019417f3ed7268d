// The CDL-to-DXF translator: readers, entity layouts, the base file and each file's result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/shell/tests/ayuda_guiones_cdl.hpp"
#include "drawings/shell/traductor_cdl.hpp"
#include "dxf/archivo_dib.hpp"
#include "dxf/entidad_dxf.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

// One command of each kind, lines that are no commands, quoted fields with commas.
const char* const kCdlCompleto =
    "REM dibujo de prueba\r\n"
    "AUTO\r\n"
    "LINE 1,2,0,3,4,0,2,5,3,0,0,0,0\r\n"
    "line 9,9,0,9,9,0,1,1,1,0,0,0,0\r\n"
    "  LINE 7,7,0,8,8,0,1,1,1,0,0,0,0\r\n"
    "PROMPT \"Obra: puente\"\r\n"
    "LINE 0,0,0,10,0,0,9,5,2,0,0,0,0\r\n"
    "TEXT 5,5,`A, B`,0,2.5,0,0,4,7,0,0,0,0\r\n"
    "CIRCLE  3 , 4 ,0, 1.5 ,0,8,6,1,0,0,0,0\r\n"
    "LEADER 0,0,5,5,0,0,0,1,7,4,0,0,0,0\r\n"
    "ARC 0,0,0,2,0,90,0,15,7,3,0,0,0,0\r\n"
    "POINT 1,1,0,0, 6 ,0,0,0\r\n"
    "ARRAY\r\n"
    "0,0\r\n"
    "1,1\r\n"
    "2,0\r\n"
    "3,1\r\n"
    "}\r\n"
    "SPLINE 0,0, 4 ,0,0,1,9,2,0,0,0,0\r\n"
    "TEXT 1,1,\"x,y\",0,1,0,0,0,9,0,0,0,0\r\n"
    "ARRAY PLNDAT [200]={\r\n"
    "   0.0000,0.0000,0.0000,\r\n"
    "  12.5000,-1.2500,0.0000,\r\n"
    "  12.5000,2.0000,0.0000\r\n"
    "}\r\n"
    "POLYLINE 3 , PLNDAT,0.0100,1,1,1,2,4,2,0,0,0,0\r\n"
    "REDRAW\r\n"
    "VIEW\r\n";

class TraductorCdl : public PruebaConCarpeta {
 protected:
  std::string base() const { return ruta_sistema(CARPETA_PROGRAMA_PRUEBA) + "\\baseDxf.dxf"; }

  // The lines of an entity of the written DXF, from its "0" line to the next "0".
  static std::vector<std::string> entidad(const std::vector<std::string>& l, const std::string& h) {
    for (std::size_t i = 2; i + 1 < l.size(); ++i) {
      if (l[i] == "5" && l[i + 1] == h && l[i - 2] == "0") {
        std::size_t fin = i + 2;
        while (fin + 1 < l.size() && l[fin] != "0" && l[fin] != "  0") fin += 2;
        return {l.begin() + static_cast<long>(i - 2), l.begin() + static_cast<long>(fin)};
      }
    }
    return {};
  }
};

TEST_F(TraductorCdl, UnaOrdenDeCadaClaseDaUnDxfLimpio) {
  escribe_bytes("dibujo.cdl", kCdlCompleto);
  const auto r = traduce_archivos_cdl({sistema("dibujo.cdl")}, base());
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Estado, 0) << r[0].Texto;
  EXPECT_EQ(r[0].Texto, kTraduccionCorrecta);
  EXPECT_EQ(r[0].ArchivoDxf, sistema("dibujo.dxf"));

  const auto l = lineas_host(host("dibujo.dxf"));
  // The head and tail of the base file, without its marker lines.
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l.front(), "  0");
  EXPECT_EQ(l.back(), "EOF");
  for (const auto& linea : l) {
    EXPECT_EQ(linea.find("seccion"), std::string::npos) << linea;
  }
  // Lower case, indented, and unknown words gave nothing: the two LINEs are handles 50 and 51.
  const std::vector<std::string> linea50 = {
      "0",  "LINE", "5",  "50", "330", "21", "100", "AcDbEntity", "8",  "5",  "6", "CENTER",
      "62", "1",    "100", "AcDbLine", "10", "1", "20", "2", "30", "0", "11", "3", "21", "4",
      "31", "0"};
  EXPECT_EQ(entidad(l, "50"), linea50);
  const auto linea51 = entidad(l, "51");
  ASSERT_EQ(linea51.size(), 28u);
  EXPECT_EQ(linea51[13], "0") << "colour code 9 gives DXF colour 0";
  const std::vector<std::string> texto52 = {
      "0",  "TEXT", "5",  "52", "330", "21", "100", "AcDbEntity", "8",  "7",  "6", "Continuous",
      "62", "2",    "100", "AcDbText", "10", "5", "20", "5", "1", "A, B", "40", "2.5", "50", "0",
      "100", "AcDbText"};
  EXPECT_EQ(entidad(l, "52"), texto52);
  EXPECT_EQ(entidad(l, "53")[21], "x,y");
  // The circle's fields are their first word; the point's layer an integer.
  const auto circulo = entidad(l, "54");
  ASSERT_EQ(circulo.size(), 24u);
  EXPECT_EQ(std::vector<std::string>(circulo.begin() + 8, circulo.end()),
            (std::vector<std::string>{"8", "6", "6", "Continuous", "62", "5", "100", "AcDbCircle",
                                      "10", "3", "20", "4", "30", "0", "40", "1.5"}));
  EXPECT_EQ(entidad(l, "55").back(), "3A");
  EXPECT_EQ(entidad(l, "57")[9], "6");
  // The spline takes the four points of the block before it.
  const auto spline = entidad(l, "58");
  ASSERT_GE(spline.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(spline.end() - 6, spline.end()),
            (std::vector<std::string>{"11", "3", "21", "1", "31", "0.0"}));

  // The polyline last, through the points of its own block, without the aligning blanks.
  EXPECT_EQ(entidad(l, "59"),
            (std::vector<std::string>{"0",  "LWPOLYLINE", "5",  "59", "330", "21", "100",
                                      "AcDbEntity", "8", "4", "6", "DASHED", "62", "1", "100",
                                      "AcDbPolyline", "90", "3", "70", "0", "10", "0.0000", "20",
                                      "0.0000", "10", "12.5000", "20", "-1.2500", "10", "12.5000",
                                      "20", "2.0000"}));

  const std::map<std::string, int> esperadas = {
      {"LINE", 2}, {"TEXT", 2},  {"CIRCLE", 1}, {"LEADER", 1},
      {"ARC", 1},  {"POINT", 1}, {"SPLINE", 1}, {"LWPOLYLINE", 1}};
  EXPECT_EQ(entidades_guion_cdl(host("dibujo.cdl")), esperadas);
  const AuditoriaDxf a = audita_dxf(host("dibujo.dxf"));
  if (!a.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado: no se lee el DXF";
  EXPECT_TRUE(a.limpio()) << a.informe;
  EXPECT_EQ(a.version, "AC1015");
  EXPECT_EQ(a.entidades, esperadas) << a.informe;
  EXPECT_EQ(a.capas_usadas, (std::set<std::string>{"4", "5", "6", "7", "9"}));
  // Every layer drawn on is in the layer table, besides the base's own.
  EXPECT_EQ(a.capas, (std::set<std::string>{"0", "Defpoints", "4", "5", "6", "7", "9"}));
}

// Each file gets its own result; a bad field or line fails that file alone, naming it and the
// line, and the next file goes on.
TEST_F(TraductorCdl, CadaArchivoTieneSuResultado) {
  const std::string buena = "LINE 0,0,0,1,1,0,1,1,1,0,0,0,0\r\n";
  escribe_bytes("color.cdl", buena + "LINE 0,0,0,1,1,0,x,1,1,0,0,0,0\r\n");
  escribe_bytes("tipo.cdl", "REM\r\n" + buena + "ARC 0,0,0,2,0,90,0,1,7,5,0,0,0,0\r\n");
  escribe_bytes("larga.cdl", "POINT 1,1,0,0,6,0,0,0,9\r\n");
  escribe_bytes("buena.cdl", buena);
  // Splines and polylines whose points are not all in their block: none before the line, a block
  // cut short, a count of none, a count too large to hold (the tables hold what is read).
  const std::string cola = ",1,1,1,2,4,1,0,0,0,0\r\n";
  const std::string dos = "ARRAY\r\n0,0\r\n1,1\r\n}\r\n";
  escribe_bytes("sinbloque.cdl", buena + "POLYLINE 3 , PLNDAT,0.0100" + cola);
  escribe_bytes("corto.cdl", dos + "SPLINE P2NN, SPLTMP, 4 , 0,0,1,9,2,0,0,0,0\r\n");
  escribe_bytes("cero.cdl", dos + "POLYLINE 0 , PLNDAT,0.0100" + cola);
  escribe_bytes("enorme.cdl", dos + "SPLINE P2NN, SPLTMP, 2000000000 , 0,0,1,9,2,0,0,0,0\r\n");
  const std::vector<std::string> archivos = {
      sistema("color.cdl"),  sistema("falta.cdl"), sistema("tipo.cdl"),
      sistema("larga.cdl"),  sistema("sinbloque.cdl"), sistema("corto.cdl"),
      sistema("cero.cdl"),   sistema("enorme.cdl"), sistema("buena.cdl")};
  const auto r = traduce_archivos_cdl(archivos, base());
  ASSERT_EQ(r.size(), archivos.size());
  struct Caso {
    int estado;
    std::string contiene;
  };
  const std::vector<Caso> casos = {
      {1, host("color.cdl").string() + ", línea 2: Color no válido: 'x'"},
      {1, kErrorCreandoDxf},
      {1, host("tipo.cdl").string() + ", línea 3: Tipo de línea no válido: '5'"},
      {1, host("larga.cdl").string() + ", línea 1: La orden POINT tiene más de 8 campos"},
      {1, host("sinbloque.cdl").string() +
              ", línea 2: La orden POLYLINE pide 3 puntos y su bloque ARRAY tiene 0"},
      {1, host("corto.cdl").string() +
              ", línea 5: La orden SPLINE pide 4 puntos y su bloque ARRAY tiene 2"},
      {1, host("cero.cdl").string() + ", línea 5: Número de puntos no válido: '0'"},
      {1, host("enorme.cdl").string() +
              ", línea 5: La orden SPLINE pide 2000000000 puntos y su bloque ARRAY tiene 2"},
      {0, kTraduccionCorrecta},
  };
  for (std::size_t i = 0; i < casos.size(); ++i) {
    EXPECT_EQ(r[i].Estado, casos[i].estado) << archivos[i];
    EXPECT_NE(r[i].Texto.find(casos[i].contiene), std::string::npos) << r[i].Texto;
  }
  const AuditoriaDxf a = audita_dxf(host("buena.dxf"));
  if (a.disponible) {
    EXPECT_TRUE(a.limpio()) << a.informe;
    EXPECT_EQ(a.cuenta("LINE"), 1);
  }
  // A base file that cannot be opened fails the file too.
  const auto sin_base = traduce_archivos_cdl({sistema("buena.cdl")}, sistema("nobase.dxf"));
  EXPECT_EQ(sin_base.at(0).Estado, 1);
  EXPECT_EQ(sin_base.at(0).Texto, kErrorCreandoDxf);
}

// A base file without the markers: its head is all but its last line, its tail nothing.
TEST_F(TraductorCdl, BaseSinMarcas) {
  escribe_bytes("base.txt", "A\r\nB\r\nC\r\n");
  escribe_bytes("uno.cdl", "POINT 1,2,3,0,4,0,0,0\r\n");
  const auto r = traduce_archivos_cdl({sistema("uno.cdl")}, sistema("base.txt"));
  ASSERT_EQ(r.at(0).Estado, 0) << r[0].Texto;
  EXPECT_EQ(lineas_host(host("uno.dxf")),
            (std::vector<std::string>{"A", "B", "0", "POINT", "5", "50", "330", "21", "100",
                                      "AcDbEntity", "8", "4", "100", "AcDbPoint", "10", "1", "20",
                                      "2", "30", "3"}));
  EXPECT_EQ(archivo_dxf_de_cdl("\\obra.v1\\plano"), "\\obra.v1\\plano.dxf");
}

// The translator and the drawings built from the templates write one entity model: a script LINE
// whose fields carry five decimals and a drawing LINE of the same points, colour, layer and
// handle give the same lines once the two take the same owner and line-type name (each base
// file's own), in the translator's format and in the drawings' one.
TEST_F(TraductorCdl, LaMismaLineaDaLosMismosBytesQueElDibujo) {
  escribe_bytes("l.cdl",
                "LINE 1.00000,2.50000,0.00000,-3.25000,-0.00000,100.12500,2,Capa,1,0,0,0,0\r\n");
  const auto r = traduce_archivos_cdl({sistema("l.cdl")}, base());
  ASSERT_EQ(r.at(0).Estado, 0) << r[0].Texto;
  const std::vector<std::string> escrita = entidad(lineas_host(host("l.dxf")), "50");

  // Colour code 2 is DXF colour 1; line style 1 the continuous line.
  EntidadDxf dibujo =
      entidad_linea_dxf_acdb(1, 1, 1.0, 2.5, 0.0, -3.25, -0.000001, 100.125, "Capa", 50);
  dibujo.propietario = "21";
  dibujo.tipo_linea = "Continuous";
  std::vector<std::string> del_dibujo;
  EscritorDxf(del_dibujo, kFormatoDxfGuion).entidad(dibujo);
  EXPECT_EQ(escrita, del_dibujo);

  TArchivoTexto f;
  f.asigna("l.cdl");
  ASSERT_TRUE(f.abre_lectura());
  TGuionCdl g;
  g.carga(f);
  f.cierra();
  TLineaArray lineas;
  lee_entidades_cdl(g, lineas);
  ASSERT_EQ(lineas.size(), 1u);
  std::vector<std::string> del_guion;
  del_dibujo.clear();
  EscritorDxf(del_guion, kFormatoDxfSubclases).entidad(entidad_dxf_cdl(g, lineas[0], 50));
  EscritorDxf(del_dibujo, kFormatoDxfSubclases).entidad(dibujo);
  EXPECT_EQ(del_guion, del_dibujo);
  EXPECT_EQ(del_guion.at(24), " 21");
  EXPECT_EQ(del_guion.at(25), "-0.00000");
}

}  // namespace
