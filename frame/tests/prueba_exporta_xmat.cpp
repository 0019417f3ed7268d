// Export to the non-linear analysis: the whole model file of a generated simply supported chain
// (pin at the left, roller at the right, three load phases) byte for byte against a fixture
// written from the file's layout; supports gathered from every bar end at a node, springs and
// nodes without plane supports; models the analysis could not use, refused before any writing.
// (The released bar ends, read back by the analysis: formatos/tests, the table of file kinds.)

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "frame/estructura.hpp"
#include "frame/tests/ayuda_portico.hpp"

namespace {

class ExportaXmat : public PruebaConCarpeta {
 protected:
  static void carga(TBarra& b, char tipo, double qz1, double qz2, double a, double c) {
    TCargaP q;
    q.Tipo = tipo;
    q.Qz1 = qz1;
    q.Qz2 = qz2;
    q.PosicionInicial = a;
    q.LongitudCargada = c;
    b.Cargas.fija_longitud(b.NumCargas + 1);
    b.Cargas[b.NumCargas++] = q;
  }
  static std::string fixture(const std::string& ruta) {
    std::ifstream f(std::string(DATOS_PRUEBA) + "/" + ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  TEstructura e;
};

// A 10 m span in five bars of 2 m, named "1" to "5" by the generator; the end bars take the
// section "LE-Sec1V", the others "LE-SecBase". Pin at node 1 (ry free), roller at node 6 (ux and
// ry free). Every bar carries a uniform 'q' load over its length; bar 2 also a point load 'P',
// bar 3 a 'Q' load with qz = 0 (only qy), bar 4 a partial 'Q' load, bar 5 a load without a type
// letter: only the 'q' loads and the partial one are exported.
TEST_F(ExportaXmat, CadenaBiapoyadaConTresFasesByteAByte) {
  e.Carpeta = sistema() + "\\";
  e.NombreArchivo = "VigaBiApoyada.eDAT";
  e.GeneraModelo({10.0}, {0.0}, 2.0, {"x"}, {5});
  ASSERT_EQ(e.NumBarras, 5);
  for (int i = 0; i < 5; ++i) {
    const std::string seccion = i == 0 || i == 4 ? "LE-Sec1V" : "LE-SecBase";
    for (int k = 0; k < 3; ++k) {
      e.Barras[i].Secciones[k].nombre_archivo = seccion;
      e.Barras[i].Secciones[k].datos.nombre = seccion;
    }
    e.Barras[i].CalculaGeometria();
    carga(e.Barras[i], 'q', -10, -10, 0, 2);
  }
  TNudo& izquierdo = e.Barras[0].NudoI;
  TNudo& derecho = e.Barras[4].NudoF;
  for (int j = 0; j < 6; ++j) izquierdo.Muelles[j] = derecho.Muelles[j] = 1e30;
  izquierdo.Muelles[4] = derecho.Muelles[4] = derecho.Muelles[0] = 0.0;
  carga(e.Barras[1], 'P', -5, -5, 1, 0);
  carga(e.Barras[2], 'Q', 0, 0, 0, 2);
  e.Barras[2].Cargas[1].Qy1 = 3;
  carga(e.Barras[3], 'Q', -2, -4, 0.5, 1);
  carga(e.Barras[4], ' ', -1, -1, 0, 2);
  e.NombreArchivo = "VigaBiApoyada.XMAT";

  e.EscribeXmat("Calculo Límite de Esbeltez para una viga simplemente apoyada - rho [por mil]=1.50",
                3);
  const std::string esperado = fixture("xmat/VigaBiApoyada.XMAT");
  // The first phase's table ends the written file; the second is appended after it.
  const std::string segunda_fase = "6\r\n10    -20.000";
  const auto corte = esperado.rfind(segunda_fase);
  ASSERT_NE(corte, std::string::npos);
  EXPECT_EQ(lee_bytes("VigaBiApoyada.XMAT"), esperado.substr(0, corte));

  for (int i = 0; i < 5; ++i) e.Barras[i].Cargas[0].Qz1 = e.Barras[i].Cargas[0].Qz2 = -20;
  e.AnadeCargasXmat();
  EXPECT_EQ(lee_bytes("VigaBiApoyada.XMAT"), esperado);
  EXPECT_TRUE(avisos().avisos.empty());
}

// Two bars meeting at node 2 (numbered as the reader numbers them) with sections not read.
TEST_F(ExportaXmat, ApoyosDeTodosLosExtremosDelNudoYSecciones) {
  e.Carpeta = sistema() + "\\";
  e.NombreArchivo = "dos.xmat";
  const double puntos[3][2] = {{0.0, 0.0}, {3.0, 1.5}, {6.0, 1.5}};
  for (int i = 0; i < 2; ++i) {
    TBarra b =
        prueba_portico::barra_plano(puntos[i][0], puntos[i][1], puntos[i + 1][0], puntos[i + 1][1]);
    b.Nombre = std::to_string(i + 1);
    b.NudoI.Numero = i + 1;
    b.NudoF.Numero = i + 2;
    b.NumSecciones = 3;
    b.Secciones.fija_longitud(3);
    for (int k = 0; k < 3; ++k) b.Secciones[k].nombre_archivo = "RECT.SEC";
    e.Barras.push_back(std::move(b));
  }
  e.NumBarras = 2;
  // Node 1: a spring in ux, fixed uz. Node 2: fixed uz given only on bar 2's first end, written
  // where bar 1 first reaches the node. Node 3: supports out of the plane only.
  e.Barras[0].NudoI.Muelles[0] = 1234.5;
  e.Barras[0].NudoI.Muelles[2] = 1e99;
  e.Barras[1].NudoI.Muelles[2] = 1e30;
  for (int j : {1, 3, 5}) e.Barras[1].NudoF.Muelles[j] = 1e30;

  e.EscribeXmat("Dos barras", 1);
  const std::string escrito = lee_bytes("dos.xmat");
  EXPECT_NE(escrito.find("[NUDOS M]\r\n"
                         "K      0.000      0.000 K          1\r\n"
                         "K      3.000      1.500 K          2\r\n"
                         "K      6.000      1.500 K          3\r\n\r\n"),
            std::string::npos);
  EXPECT_NE(escrito.find("[APOYOS]\r\n"
                         "L   1234.500  B  L  K          1\r\n"
                         "L  L  B  L  K          2\r\n\r\n"),
            std::string::npos);
  // A section without a record name goes by its file name, without the extension.
  EXPECT_NE(escrito.find("[SECCIONES]\r\nQ RECT A   1 -   1\r\nQ RECT I   1 -   1\r\n"),
            std::string::npos);
  EXPECT_NE(escrito.find("[CARGAS kN m]\r\n0\r\n"), std::string::npos);
}

TEST_F(ExportaXmat, ModeloQueElAnalisisNoPuedeLeerNoSeEscribe) {
  e.Carpeta = sistema() + "\\";
  e.NombreArchivo = "cadena.eDAT";
  e.GeneraModelo({6.0}, {0.0}, 2.0, {"S"}, {3});
  e.NombreArchivo = "cadena.XMAT";
  const std::string ruta = sistema("cadena.XMAT");
  struct Caso {
    const char* nombre;
    void (*estropea)(TEstructura&);
    std::string motivo;
  };
  const Caso casos[] = {
      {"nombre con grupo", [](TEstructura& m) { m.Barras[1].Nombre = "2|G1"; },
       "la barra 2 se llama \"2|G1\" y el análisis no lineal necesita que cada barra se llame "
       "con su número de orden"},
      {"número que no es su posición", [](TEstructura& m) { m.Barras[2].Nombre = "7"; },
       "la barra 3 se llama \"7\" y el análisis no lineal necesita que cada barra se llame con "
       "su número de orden"},
      {"dos secciones",
       [](TEstructura& m) {
         m.Barras[0].NumSecciones = 2;
         m.Barras[0].Secciones.fija_longitud(2);
       },
       "la barra 1 no tiene las tres secciones (inicio, centro y final) que necesita el análisis "
       "no lineal"},
      {"unión elástica en el giro",
       [](TEstructura& m) { m.Barras[1].RigidezUniones[10] = 500.0; },
       "la barra 2 tiene en su extremo final una unión elástica en el giro (rigidez 500) y el "
       "análisis no lineal solo admite uniones articuladas o rígidas"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TEstructura m = e;
    c.estropea(m);
    escribe_bytes("cadena.XMAT", "anterior\r\n");
    avisos_registrados().limpia();
    EXPECT_THROW(m.EscribeXmat("T", 2), Detencion);
    EXPECT_EQ(avisos().textos(),
              std::vector<std::string>{"No se puede exportar el modelo a " + ruta + ": " +
                                       c.motivo + ". No se escribe el archivo."});
    EXPECT_EQ(lee_bytes("cadena.XMAT"), "anterior\r\n");  // an earlier export stays whole
  }
}

}  // namespace
