// The one entity writer: each shared kind in each file format against its group lines written
// out by hand (the DXF reference codes: 0 kind, 5 handle, 330 owner, 100 subclass, 8 layer,
// 6 line type, 48 its scale, 62 colour, 10/20/30 first point, 11/21/31 second, 40 radius,
// 50/51 angles), and the same lines whether the sink is a file or a list of lines.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "dxf/entidad_dxf.hpp"

namespace {

using Lineas = std::vector<std::string>;

// Every entity of the table carries this head: handle 12, owner "1F", layer "L", the dashed line
// type with its scale, colour -2.
EntidadDxf con_cabeza(EntidadDxf e) {
  e.handle = "12";
  e.propietario = "1F";
  e.capa = "L";
  e.tipo_linea = "DASHED";
  e.escala_tipo_linea = "0.1";
  e.color = -2;
  return e;
}

struct CasoEntidad {
  const char* que;
  EntidadDxf entidad;
  Lineas plano, subclases, guion;
};

std::vector<CasoEntidad> casos_entidades() {
  const PuntoDxf a = punto_dxf(1.0, -2.5, 0.0);
  const PuntoDxf b = punto_dxf(-0.000001, 3.14159265, 10.0);
  return {
      {"LINE",
       con_cabeza(linea_dxf(a, b)),
       {"  0", "LINE",   "  5",  "12",      "  8", "L",      "  6", "DASHED",
        " 48", "0.1",    "  62", "-2",      " 10", "1.0000", " 20", "-2.5000",
        " 30", "0.0000", " 11",  "-0.0000", " 21", "3.1416", " 31", "10.0000"},
       {"  0", "LINE",     "  5", "12",      "330", "1F",       "100", "AcDbEntity",
        "  8", "L",        "  6", "DASHED",  " 48", "0.1",      " 62", "-2",
        "100", "AcDbLine", " 10", "1.00000", " 20", "-2.50000", " 30", "0.00000",
        " 11", "-0.00000", " 21", "3.14159", " 31", "10.00000"},
       {"0",   "LINE",     "5",  "12",      "330", "1F",       "100", "AcDbEntity",
        "8",   "L",        "6",  "DASHED",  "48",  "0.1",      "62",  "-2",
        "100", "AcDbLine", "10", "1.00000", "20",  "-2.50000", "30",  "0.00000",
        "11",  "-0.00000", "21", "3.14159", "31",  "10.00000"}},
      {"CIRCLE",
       con_cabeza(circulo_dxf(a, real_dxf(0.125))),
       {"  0",  "CIRCLE", "  5", "12",     "  8", "L",       "  6", "DASHED", " 48", "0.1",
        "  62", "-2",     " 10", "1.0000", " 20", "-2.5000", " 30", "0.0000", " 40", "0.1250"},
       {"  0", "CIRCLE",  "  5",    "12",       "330", "1F",      "100", "AcDbEntity", "  8",
        "L",   "  6",     "DASHED", " 48",      "0.1", " 62",     "-2",  "100",        "AcDbCircle",
        " 10", "1.00000", " 20",    "-2.50000", " 30", "0.00000", " 40", "0.12500"},
       {"0",  "CIRCLE",  "5",      "12",       "330", "1F",      "100", "AcDbEntity", "8",
        "L",  "6",       "DASHED", "48",       "0.1", "62",      "-2",  "100",        "AcDbCircle",
        "10", "1.00000", "20",     "-2.50000", "30",  "0.00000", "40",  "0.12500"}},
      {"ARC",
       con_cabeza(arco_dxf(a, real_dxf(2.0), real_dxf(-90.0), real_dxf(270.0))),
       {"  0", "ARC",    "  5",  "12",     "  8", "L",        "  6", "DASHED",
        " 48", "0.1",    "  62", "-2",     " 10", "1.0000",   " 20", "-2.5000",
        " 30", "0.0000", " 40",  "2.0000", " 50", "-90.0000", " 51", "270.0000"},
       {"  0", "ARC",        "  5", "12",      "330", "1F",        "100", "AcDbEntity",
        "  8", "L",          "  6", "DASHED",  " 48", "0.1",       " 62", "-2",
        "100", "AcDbCircle", " 10", "1.00000", " 20", "-2.50000",  " 30", "0.00000",
        " 40", "2.00000",    "100", "AcDbArc", " 50", "-90.00000", " 51", "270.00000"},
       {"0",   "ARC",        "5",   "12",      "330", "1F",        "100", "AcDbEntity",
        "8",   "L",          "6",   "DASHED",  "48",  "0.1",       "62",  "-2",
        "100", "AcDbCircle", "10",  "1.00000", "20",  "-2.50000",  "30",  "0.00000",
        "40",  "2.00000",    "100", "AcDbArc", "50",  "-90.00000", "51",  "270.00000"}},
      {"POINT",
       con_cabeza(punto_entidad_dxf(b)),
       {"  0", "POINT", "  5", "12", "  8", "L", "  6", "DASHED", " 48", "0.1", "  62", "-2", " 10",
        "-0.0000", " 20", "3.1416", " 30", "10.0000"},
       {"  0", "POINT",     "  5", "12",       "330", "1F",      "100", "AcDbEntity",
        "  8", "L",         "  6", "DASHED",   " 48", "0.1",     " 62", "-2",
        "100", "AcDbPoint", " 10", "-0.00000", " 20", "3.14159", " 30", "10.00000"},
       {"0",   "POINT",     "5",  "12",       "330", "1F",      "100", "AcDbEntity",
        "8",   "L",         "6",  "DASHED",   "48",  "0.1",     "62",  "-2",
        "100", "AcDbPoint", "10", "-0.00000", "20",  "3.14159", "30",  "10.00000"}},
  };
}

class EntidadDxfEscrita : public PruebaConCarpeta {
 protected:
  // The bytes the writer leaves in a fresh file.
  std::string en_archivo(const EntidadDxf& e, const FormatoDxf& formato) {
    TArchivoTexto f;
    f.asigna("e.dxf");
    EXPECT_TRUE(f.crea());
    EscritorDxf(f, formato).entidad(e);
    f.cierra();
    return lee_bytes("e.dxf");
  }
  // The bytes of a file of these lines.
  static std::string bytes_crlf(const Lineas& lineas) {
    std::string b;
    for (const std::string& l : lineas) b += l + "\r\n";
    return b;
  }
};

TEST_F(EntidadDxfEscrita, CadaClaseEnCadaFormatoDaSusGruposEscritosAMano) {
  for (const CasoEntidad& c : casos_entidades()) {
    const std::pair<const FormatoDxf*, const Lineas*> formatos[] = {
        {&kFormatoDxfPlano, &c.plano},
        {&kFormatoDxfSubclases, &c.subclases},
        {&kFormatoDxfGuion, &c.guion},
    };
    int n = 0;
    for (const auto& [formato, esperadas] : formatos) {
      EXPECT_EQ(en_archivo(c.entidad, *formato), bytes_crlf(*esperadas))
          << c.que << " formato " << n;
      Lineas lista;
      EscritorDxf(lista, *formato).entidad(c.entidad);
      EXPECT_EQ(lista, *esperadas) << c.que << " formato " << n << " en lista";
      ++n;
    }
  }
}

// Without line type, scale or colour the head ends at the layer; a line type given empty is
// written; texts pass as they are in every format (a script's field keeps its own digits); a
// group may fix its own code width.
TEST_F(EntidadDxfEscrita, CabezaMinimaTextosYAnchoPropio) {
  EntidadDxf e;
  e.tipo = "SPLINE";
  e.handle = "50";
  e.propietario = "21";
  e.subclase("AcDbSpline").texto(74, " 4 ").valor(42, texto_dxf("0.0000000001"), 3);
  e.punto(11, {texto_dxf("1.5"), texto_dxf("-2"), texto_dxf("0.0")}).entero(90, -7);
  Lineas lista;
  EscritorDxf(lista, kFormatoDxfGuion).entidad(e);
  EXPECT_EQ(lista, (Lineas{"0",  "SPLINE", "5",   "50",         "330", "21",  "100", "AcDbEntity",
                           "8",  "",       "100", "AcDbSpline", "74",  " 4 ", " 42", "0.0000000001",
                           "11", "1.5",    "21",  "-2",         "31",  "0.0", "90",  "-7"}));
  lista.clear();
  EscritorDxf(lista, kFormatoDxfPlano).entidad(e);
  EXPECT_EQ(lista, (Lineas{"  0", "SPLINE", "  5", "50", "  8", "", " 74", " 4 ", " 42",
                           "0.0000000001", " 11", "1.5", " 21", "-2", " 31", "0.0", " 90", "-7"}));

  e.tipo_linea = "";
  e.color = 0;
  e.grupos.clear();
  lista.clear();
  EscritorDxf(lista, kFormatoDxfSubclases).entidad(e);
  EXPECT_EQ(lista, (Lineas{"  0", "SPLINE", "  5", "50", "330", "21", "100", "AcDbEntity", "  8",
                           "", "  6", "", " 62", "0"}));
}

// A write to a file that is not open throws, as every write of the file helpers does.
TEST_F(EntidadDxfEscrita, EscrituraFallidaLanza) {
  TArchivoTexto cerrado;
  EXPECT_THROW(EscritorDxf(cerrado, kFormatoDxfSubclases).texto(0, "LINE"), ErrorES);
}

}  // namespace
