// Load-test data of the twin-girder program: the truck and the tests read from a small job data
// file, the listing "G.DAT" compared byte for byte (Windows-1252) with its layout written out by
// hand, the rear-overhang check and the refusals of counts beyond the records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridges/twin_girder/datos_prueba_carga_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/salida_estado.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

// Two axles of 20 and 12.5 t 4.00 m apart, wheels 1.80 m apart, 2.50 m wide, 7.00 m long, front
// overhang 1.00 m: D_tras = 7.00 - 1.00 - 4.00 = 2.00 m.
const std::string pdc_camion =
    "**CAMION_TIPO_PDC\r\n2\r\n20.0 12.5\r\n4.00\r\n1.80\r\n2.50\r\n7.00\r\n1.00\r\n";
// Test 1 of three positions (one "invertido"), test 2 of one with a name longer than 30.
const std::string pdc_pruebas =
    "**PRUEBA_DE_CARGA de la obra\r\n2\r\nPrueba A\r\n3\r\n0 12.5 -1.75\r\n1 30 0\r\n"
    "0 45.25 2.5\r\nNombre de la segunda prueba de carga, largo\r\n1\r\n2 100.0 -0.5\r\n";

// Keeps the status texts in the order they arrive, so a test can compare the whole sequence.
class pdc_Estado : public SalidaEstado {
 public:
  void muestra_estado(const std::string& texto) override { textos.push_back(texto); }
  std::vector<std::string> textos;
};

// The truck, the tests and the job paths are globals shared by the readers and the listing. The
// fixture therefore points them at the test folder and clears the records both before and after
// each test.
class DatosPruebaCargaBJ : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    // The listing takes its name from this base: "obra" becomes "obraG.DAT".
    BaseObra = sistema("obra");
    ArchivoDatos = sistema("obra.RUd");
    CarpetaProyecto = sistema() + "\\";
    TituloProyecto = "Viaducto de prueba";
    reinicia_datos_prueba_carga_bj();
  }
  void TearDown() override {
    reinicia_datos_prueba_carga_bj();
    PruebaConCarpeta::TearDown();
  }
  // Puts the two blocks under test into a small job file. The unrelated block between them makes
  // the reader of the tests search for its header instead of going on from the end of the truck.
  // Either text may be empty, to leave its block out.
  void escribe_datos(const std::string& camion, const std::string& pruebas) {
    escribe_bytes("obra.RUd", "Titulo del archivo de datos\r\n**DATOS_GENERALES\r\n3 10\r\n" +
                                  camion + "**OTRO_BLOQUE\r\n1\r\n" + pruebas);
  }
  // The listing header as the listing writes it, with the time line made fixed.
  std::vector<std::string> cabecera_esperada() const {
    // The header comes from the routine shared by the listings, written to a scratch file and read
    // back, so these tests fix the layout of the body and not that of the header.
    TArchivoTexto f;
    f.asigna(sistema("cabecera.txt"));
    f.crea();
    escribe_cabecera_listado(f, TituloProyecto, 5, 5);
    f.cierra();
    return sin_hora(lineas_host(host("cabecera.txt")));
  }
  static std::vector<std::string> sin_hora(std::vector<std::string> lineas) {
    // The time line depends on the moment of writing. Both the expected and the real lines go
    // through this replacement, so two writings a second apart still compare equal.
    for (std::string& l : lineas)
      if (l.starts_with("     Hora:  ")) l = "     Hora:  -";
    return lineas;
  }
};

TEST_F(DatosPruebaCargaBJ, ReadsTheTruckAndTheTestsAndListsThemByteForByte) {
  escribe_datos(pdc_camion, pdc_pruebas);
  pdc_Estado estado;
  lee_datos_prueba_carga_bj(&estado);
  EXPECT_EQ(estado.textos, std::vector<std::string>{"Mensaje: Lectura prueba de carga..."});
  EXPECT_EQ(TituloPDC, "Titulo del archivo de datos");
  EXPECT_EQ(NumVanosPDC, 3);
  EXPECT_EQ(DivisionesPDC, 10);
  EXPECT_EQ(CamionPDC.num_ejes, 2);
  EXPECT_DOUBLE_EQ(CamionPDC.carga_eje[2], 12.5);
  // The spacings are stored from index 0, the one before the first axle, which is 0. Spacing 1
  // thus belongs to axle 2, and the listing can print one distance per axle.
  EXPECT_DOUBLE_EQ(CamionPDC.separacion_eje[0], 0.0);
  EXPECT_DOUBLE_EQ(CamionPDC.separacion_eje[1], 4.0);
  EXPECT_DOUBLE_EQ(CamionPDC.D_tras, 2.0);
  ASSERT_EQ(NumPruebasCarga, 2);
  EXPECT_EQ(PruebasCarga[1].nombre, "Prueba A");
  // The name is cut to its first 30 characters, which here end just after "prueba de".
  EXPECT_EQ(PruebasCarga[2].nombre, "Nombre de la segunda prueba de");
  EXPECT_EQ(PruebasCarga[1].num_posiciones, 3);
  EXPECT_EQ(PruebasCarga[1].sentido[2], 1);
  EXPECT_DOUBLE_EQ(PruebasCarga[1].excentricidad[1], -1.75);

  escribe_datos_prueba_carga_bj();
  const std::vector<std::string> cab = cabecera_esperada();
  const std::string raya(79, '-');
  std::vector<std::string> esperadas = cab;
  // The accented letters are written as single Windows-1252 bytes. A hexadecimal escape takes in
  // all the hexadecimal digits that follow it; here an "n" or a space comes next, so each escape
  // ends where it should.
  for (const std::string& l : std::vector<std::string>{
           "", "DATOS DEL CAMION DE LA PRUEBA DE CARGA", "",
           "N\xBA de ejes del cami\xF3n                      : 2",
           "Dist. transv entre ruedas [m]              : 1.80",
           "Ancho total del cami\xF3n [m]                 : 2.50",
           "Longitud Total del cami\xF3n [m]              : 7.00",
           "Dist eje trasero al borde del cami\xF3n [m]   : 2.00",
           "Dist eje delentero al borde del cami\xF3n [m] : 1.00", "", raya,
           "Eje           Peso     Dist al eje anterior  ", "              [t]              [m]   ",
           raya, "", "  1          20.00             0.00", "  2          12.50             4.00",
           "\f"})
    esperadas.push_back(l);
  // The form feed closes the truck page, and the page of the tests opens with the same header
  // again.
  esperadas.insert(esperadas.end(), cab.begin(), cab.end());
  // Direction 0 is listed as "normal", while 1 and 2 both come out as "invertido". The test number
  // stands on the first row of its group alone, and a blank line closes each group.
  for (const std::string& l : std::vector<std::string>{
           "",
           "DATOS DE LA PRUEBA DE CARGA",
           "",
           "LEYENDA: posici\xF3n -> normal    = el cami\xF3n avanza seg\xFAn el sentido de los "
           "P.K.",
           "                  -> invertido = el cami\xF3n avanza en el sentido contrario ",
           "                                 al avance de los P.K.",
           "         Exc = excentricidad del eje del cami\xF3n respecto del eje del puente",
           "               Exc>0 -> Cami\xF3n situado a la derecha seg\xFAn avance de P.K.",
           "               Exc<0 -> Cami\xF3n situado a la izquierda seg\xFAn avance de P.K.",
           raya,
           "Hip      Camion   Posici\xF3n    Distancia al origen    Exc.  ",
           "                                     [m]             [m]",
           raya,
           "",
           "  1         1      normal          12.50            -1.75",
           "            2      invertido       30.00             0.00",
           "            3      normal          45.25             2.50",
           "",
           "  2         1      invertido      100.00            -0.50",
           "",
           "\f"})
    esperadas.push_back(l);
  EXPECT_EQ(sin_hora(lineas_host(host("obraG.DAT"))), esperadas);
  // Comparing lines says nothing about how they end, so the raw bytes are checked for the final CR
  // LF.
  const std::string bytes = lee_bytes("obraG.DAT");
  EXPECT_TRUE(bytes.ends_with("\f\r\n"));
}

TEST_F(DatosPruebaCargaBJ, RearOverhangIsCheckedAndOneAxleHasNoSpacing) {
  struct Caso {
    std::string camion;
    double d_tras;
    std::string mensaje;  // "" when accepted
  };
  const std::string error =
      "\nExiste un error en la definición del camión tipo"
      "\nLa distancia del eje trasero al borde del camión es negativa\nD_tras = ";
  // The other two values follow the same sum: 6.00 - 1.00 - (4.00 + 1.50) = -0.50 is refused, and
  // 3.00 - 1.20 with no spacings gives 1.80. The one-axle truck must stay last, because the
  // listing after the loop uses the truck that the loop leaves behind.
  const std::vector<Caso> casos = {
      // Length = front overhang + spacings: D_tras = 0 is accepted.
      {"**CAMION_TIPO_PDC\r\n2\r\n20 20\r\n4.00\r\n1.80\r\n2.50\r\n5.00\r\n1.00\r\n", 0.0, ""},
      {"**CAMION_TIPO_PDC\r\n3\r\n20 20 10\r\n4.00 1.50\r\n1.80\r\n2.50\r\n6.00\r\n1.00\r\n", -0.5,
       error + "-0.50Se aborta la ejecución. Corrija el error"},
      // One axle: an empty spacings line.
      {"**CAMION_TIPO_PDC\r\n1\r\n30\r\n\r\n1.80\r\n2.50\r\n3.00\r\n1.20\r\n", 1.8, ""},
  };
  for (const Caso& c : casos) {
    escribe_datos(c.camion, "**PRUEBA_DE_CARGA\r\n1\r\nP\r\n1\r\n0 10 0\r\n");
    EXPECT_EQ(detencion([] { lee_camion_tipo_pdc_bj(); }), c.mensaje) << c.camion;
    // Checked for the refused truck too: the negative distance is already stored when the reading
    // halts.
    EXPECT_NEAR(CamionPDC.D_tras, c.d_tras, 1e-12) << c.camion;
  }
  // The one-axle truck lists one row with spacing 0.00.
  lee_pruebas_carga_bj(nullptr);
  escribe_datos_prueba_carga_bj();
  const std::vector<std::string> l = lineas_host(host("obraG.DAT"));
  const std::vector<std::string> filas = {"  1          30.00             0.00", "\f"};
  // Finds the heading of the axle table. The units, a rule and a blank line follow it, so the
  // first axle row is at p + 4 and the form feed right after the single row is at p + 5.
  std::size_t p = 0;
  while (p < l.size() && !l[p].starts_with("Eje ")) ++p;
  // Also stops the test when the heading is missing, before iterators are formed past the end of
  // the list.
  ASSERT_LT(p + 6, l.size());
  EXPECT_EQ(std::vector<std::string>(l.begin() + p + 4, l.begin() + p + 6), filas);
}

// With no tests the file is still created but has no bytes at all: neither the header nor the
// truck page is written, although a valid truck was read.
TEST_F(DatosPruebaCargaBJ, NoTestsGiveAnEmptyListing) {
  escribe_datos(pdc_camion, "**PRUEBA_DE_CARGA\r\n0\r\n");
  lee_datos_prueba_carga_bj(nullptr);
  EXPECT_EQ(NumPruebasCarga, 0);
  escribe_datos_prueba_carga_bj();
  ASSERT_TRUE(std::filesystem::exists(host("obraG.DAT")));
  EXPECT_EQ(lee_bytes("obraG.DAT"), "");
}

// Counts beyond the records, malformed numbers and missing blocks halt with their message and
// leave nothing stored past the records.
TEST_F(DatosPruebaCargaBJ, BadBlocksHaltWithTheirMessage) {
  // The block is complete for 31 axles, with 31 loads and 30 spacings, so nothing but the count
  // can be the reason for the halt. The texts with 21 tests and 41 positions are built in the same
  // way.
  std::string ejes_31 = "**CAMION_TIPO_PDC\r\n31\r\n";
  for (int i = 0; i < 31; ++i) ejes_31 += "1 ";
  ejes_31 += "\r\n";
  for (int i = 0; i < 30; ++i) ejes_31 += "0.5 ";
  ejes_31 += "\r\n1.8\r\n2.5\r\n40\r\n1\r\n";
  std::string pruebas_21 = "**PRUEBA_DE_CARGA\r\n21\r\n";
  for (int t = 0; t < 21; ++t) pruebas_21 += "P\r\n1\r\n0 10 0\r\n";
  std::string posiciones_41 = "**PRUEBA_DE_CARGA\r\n1\r\nP\r\n41\r\n";
  for (int j = 0; j < 41; ++j) posiciones_41 += "0 10 0\r\n";
  struct Caso {
    std::string camion, pruebas, mensaje;
  };
  const std::string obra = ruta_pantalla(sistema("obra.RUd"));
  const std::vector<Caso> casos = {
      {ejes_31, pdc_pruebas,
       "El número de ejes del camión tipo (31) supera el máximo permitido (30)"},
      {pdc_camion, pruebas_21,
       "El número de pruebas de carga (21) supera el máximo permitido (20)"},
      {pdc_camion, posiciones_41,
       "El número de posiciones del camión en la prueba 1 (41) supera el máximo permitido (40)"},
      {"**CAMION_TIPO_PDC\r\n2\r\n20 x20\r\n4\r\n1.8\r\n2.5\r\n7\r\n1\r\n", pdc_pruebas,
       "Error de lectura numero 106 (formato numérico no válido) en CAMION_TIPO_PDC de " + obra},
      {pdc_camion, "**PRUEBA_DE_CARGA\r\n1\r\nP\r\n1\r\n0 1O 0\r\n",
       "Error de lectura numero 106 (formato numérico no válido) en **PRUEBA_DE_CARGAS de " + obra},
      {pdc_camion, "", "No se encontró **PRUEBA_DE_CARGA en " + obra},
  };
  for (const Caso& c : casos) {
    // Clears what the case before has stored, so that the zero checks below concern this reading.
    reinicia_datos_prueba_carga_bj();
    escribe_datos(c.camion, c.pruebas);
    EXPECT_EQ(detencion([] { lee_datos_prueba_carga_bj(nullptr); }), c.mensaje);
    // Holds also for the cases that halt inside the first test, after its name or its count of
    // positions has been read: a halted reading must not leave a test counted.
    EXPECT_EQ(NumPruebasCarga, 0) << c.mensaje;
    EXPECT_EQ(PruebasCarga[1].num_posiciones, 0) << c.mensaje;
  }
}

}  // namespace
