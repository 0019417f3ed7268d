#include <gtest/gtest.h>

#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/esfuerzos.hpp"
#include "section/seccion.hpp"

namespace {

class Esfuerzos : public PruebaConCarpeta {
 protected:
  void espera_componentes(const TEsfuerzos& e, int caso, const std::vector<double>& valores) {
    for (int k = 1; k <= 6; ++k)
      EXPECT_DOUBLE_EQ(e.esfuerzos[caso].componentes[k], valores[k - 1])
          << "caso " << caso << ", componente " << k;
  }
  TEsfuerzos preparado(const std::string& archivo) {
    TEsfuerzos e;
    e.archivo = sistema(archivo);
    e.filtro = "H";
    e.separador = u'|';
    e.columna = 2;
    return e;
  }
};

}  // namespace

// A result table of another program: only the lines holding the filter are cases, in file
// order; the components start at the given column.
TEST_F(Esfuerzos, TablaConFiltroYColumna) {
  escribe_bytes("tabla.txt",
                "Resultados|N|Vy|Vz|T|My|Mz\r\n"
                "H1|10|20|30|40|50|60\r\n"
                "----------------------\r\n"
                "H2 | -1.5 | 2e3 |abc| 4 | 5 | 6\r\n"
                "otra|1|2|3|4|5|6\r\n"
                "H3|7|8\n"
                "  \xC1rea H4|1|2|3|4|5|6|7|8");  // Windows-1252, last line without a break
  TEsfuerzos e = preparado("tabla.txt");
  e.LeeArchivo();
  ASSERT_EQ(e.num_esfuerzos, 4);
  ASSERT_EQ(e.esfuerzos.longitud(), 4);
  espera_componentes(e, 0, {10, 20, 30, 40, 50, 60});
  espera_componentes(e, 1, {-1.5, 2000, 0, 4, 5, 6});  // a text reads 0
  espera_componentes(e, 2, {7, 8, 0, 0, 0, 0});        // missing columns read 0
  espera_componentes(e, 3, {1, 2, 3, 4, 5, 6});
  EXPECT_TRUE(e.esfuerzos[0].nombre.empty());

  // Another column and separator.
  escribe_bytes("puntos.txt", "caso;x;H;1;2;3;4;5;6\r\nnada\r\n");
  e.archivo = sistema("puntos.txt");
  e.separador = u';';
  e.columna = 4;
  e.LeeArchivo();
  ASSERT_EQ(e.num_esfuerzos, 1);
  espera_componentes(e, 0, {1, 2, 3, 4, 5, 6});
  EXPECT_TRUE(avisos().avisos.empty());
}

// A new reading replaces the cases; a file without matching lines, an empty filter or a missing
// file leave none.
TEST_F(Esfuerzos, UnaNuevaLecturaSustituyeLosCasos) {
  escribe_bytes("a.txt", "H1|1|1|1|1|1|1\r\nH2|2|2|2|2|2|2\r\nH3|3|3|3|3|3|3\r\n");
  escribe_bytes("b.txt", "H9|9|9|9|9|9|9\r\n");
  escribe_bytes("c.txt", "sin casos\r\n");
  TEsfuerzos e = preparado("a.txt");
  e.LeeArchivo();
  ASSERT_EQ(e.num_esfuerzos, 3);
  e.archivo = sistema("b.txt");
  e.LeeArchivo();
  ASSERT_EQ(e.num_esfuerzos, 1);
  EXPECT_EQ(e.esfuerzos.longitud(), 1);
  espera_componentes(e, 0, {9, 9, 9, 9, 9, 9});
  e.archivo = sistema("c.txt");
  e.LeeArchivo();
  EXPECT_EQ(e.num_esfuerzos, 0);
  EXPECT_TRUE(e.esfuerzos.empty());

  e.archivo = sistema("a.txt");
  e.filtro = "";
  e.LeeArchivo();
  EXPECT_EQ(e.num_esfuerzos, 0);
  EXPECT_TRUE(avisos().avisos.empty());

  e.filtro = "H";
  e.archivo = sistema("falta.txt");
  e.LeeArchivo();
  EXPECT_EQ(e.num_esfuerzos, 0);
  ASSERT_EQ(avisos().avisos.size(), 1u);
  EXPECT_EQ(avisos().avisos[0].tipo, TipoAviso::ErrorOk);
  EXPECT_EQ(avisos().avisos[0].texto, "Error 2 (no existe el fichero) en la apertura del fichero " +
                                          ruta_pantalla(sistema("falta.txt")));
}

TEST_F(Esfuerzos, ColumnaFueraDeLasOchentaDeUnaLinea) {
  escribe_bytes("a.txt", "H1|1|1|1|1|1|1\r\n");
  TEsfuerzos e = preparado("a.txt");
  e.LeeArchivo();
  for (int columna : {0, 76}) {
    e.columna = columna;
    EXPECT_THROW(e.LeeArchivo(), ErrorRango) << columna;
    EXPECT_EQ(e.num_esfuerzos, 1);  // the cases held are kept
  }
  e.columna = 75;  // the last six of 80 fields: all missing here
  e.LeeArchivo();
  ASSERT_EQ(e.num_esfuerzos, 1);
  espera_componentes(e, 0, {0, 0, 0, 0, 0, 0});
}

// The section object owns its load cases.
TEST_F(Esfuerzos, LaSeccionLeeSusCasos) {
  escribe_bytes("a.txt", "H1|1|2|3|4|5|6\r\n");
  TSeccion s;
  s.esfuerzos.archivo = sistema("a.txt");
  s.esfuerzos.filtro = "H1";
  s.esfuerzos.separador = u'|';
  s.esfuerzos.columna = 2;
  s.esfuerzos.LeeArchivo();
  ASSERT_EQ(s.esfuerzos.num_esfuerzos, 1);
  EXPECT_DOUBLE_EQ(s.esfuerzos.esfuerzos[0].componentes[6], 6.0);
}
