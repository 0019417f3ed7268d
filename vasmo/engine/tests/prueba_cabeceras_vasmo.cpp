// Result files of the step-by-step analysis: every head byte for byte (Windows-1252, CR LF, the
// unit lines as the system writes them, "[d¡as]" as byte 0xA1), each one only with its switch on; a
// .CAR block with shown, cracked and inactive bars worked by hand (Ah 0.5 m2, Bh 0.25 m3, Ih 0.2
// m4: yg 0.5 m, Ihcdg 0.075 m4); .DEF lines with their accumulated strains (1e-6).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/cabeceras_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// Runs the writers of the analysis's result files and compares what they leave on disk with
// literal bytes, so a changed space, decimal or line end makes a test fail. The fixture gives each
// test a folder of its own and a freshly reset global model, since the writers take job title,
// switches, times, bars and accumulated strains from globals. Tests therefore set those globals
// first, call a writer, and then read the file back. Heads are checked from file creation, while
// the block and line writers append to a file that the test has put there beforehand.
const std::string kGuiones = std::string(80, '-') + "\r\n";

// Resets the global model both before and after each test, so switches, bars or strain totals set
// by one test do not reach the next. The job title is a path inside the test folder, which is why
// the results can be read back by bare names such as "obra.CAR".
class CabecerasVasmo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    TituloObra = sistema("obra");
    TituloTrabajo = "Puente de prueba";
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }
  // The banner's bytes, as the shared banner writer gives them.
  std::string banner() const {
    // The file is closed before it is read back, so that buffered text is on disk when the bytes
    // are compared.
    TArchivoTexto f;
    f.asigna(sistema("banner.txt"));
    f.crea();
    escribe_banner_vasmo(f, TituloTrabajo);
    f.cierra();
    return lee_bytes("banner.txt");
  }
};

// One head to check. A salida of 0 skips the switch-off half of the loop, because that writer runs
// without a switch.
struct CasoCabecera {
  void (*escribe)();
  int salida;  // switch of **RESULTADOS, 0 for none
  const char* archivo;
  bool con_archivo;
  std::string resto;  // bytes after the banner (and the "Archivo:" lines)
};

std::string cabecera(const std::string& titulo, const std::string& columnas,
                     const std::string& unidades) {
  // kGuiones already ends in CR LF, so nothing is added after either dashed line.
  return titulo + "\r\n\r\n" + kGuiones + columnas + "\r\n" + unidades + "\r\n" + kGuiones;
}

const std::string kColumnasDes = "      t       nudo          u               v             Theta";
const std::string kUnidadesDes = "   [dias]                  [m]             [m]            [rad]";

TEST_F(CabecerasVasmo, EachHeadIsWrittenByteForByteOnlyWithItsSwitchOn) {
  // A literal is split after an escape such as "\xA1" because C++ lets a hex escape run on through
  // every following hex digit: the "a" of "as" would otherwise become part of the character code.
  const CasoCabecera casos[] = {
      {inicia_archivo_incesf, 0, "obra.INCESF", false,
       cabecera(
           "INCREMENTO DE ESFUERZOS POR DISTINTOS CONCEPTOS",
           "   t  barra  sec        dNret     dMRet       dNfl     dMfl       dNrel       dMrel ",
           " [dias]                  [t]       [mt]       [t]      [mt]        [t]        [mt] ")},
      {inicia_archivo_car, 1, "obra.CAR", false,
       cabecera("EVOLUCION DE LAS CARACTERISTICAS HOMOGENEIZADAS",
                "   t  barra  sec   Ecref        Ah       Bh       yg        Ih        Ihcdg ",
                " [dias]            [t/m2]      [m2]     [m3]      [m]      [m4]        [m4] ")},
      {inicia_archivo_des, 9, "obra.DES", true,
       cabecera("DESPLAZAMIENTOS", kColumnasDes, kUnidadesDes)},
      {inicia_archivo_des, 9, "obra.DESPARC", true,
       cabecera("DESPLAZAMIENTOS PARCIALES Y TOTALES", kColumnasDes, kUnidadesDes)},
      {inicia_archivo_esf, 10, "obra.ESF", true,
       cabecera("ESFUERZOS", "barra      nudo        N          V          M_ref        M_cdg ",
                "                      [Mp]       [Mp]        [Mpm]        [Mpm]")},
      {inicia_archivo_rea, 11, "obra.REA", true,
       cabecera("REACCIONES", "nudo             N               V                M",
                "                [Mp]            [Mp]            [Mpm] ")},
      {inicia_archivo_def, 2, "obra.DEF", true,
       cabecera("DEFORMACIONES",
                "      t     seccion     inc_eps      eps        inc_shi        shi",
                "   [d\xA1"
                "as]               [1E-6]      [1E-6]      [1E-6]       [1E-6/m]")},
      {inicia_archivo_act, 6, "obra.ACT", true,
       cabecera("TENSIONES ACERO ACTIVO",
                "      t            seccion         familia          S_act ",
                "   [dias]                                          [kg/cm2]")},
      {inicia_archivo_rel, 7, "obra.REL", true,
       cabecera("PERDIDAS POR RELAJACION ACERO ACTIVO",
                "      t        t_fic   sec   fam    Srel_reo  Srel_tot          Inc_Srel ",
                "   [dias]     [dias]                [kg/cm2]  [kg/cm2]          [kg/cm2]")},
      {inicia_archivo_psv, 3, "obra.PSV", true,
       cabecera("TENSIONES ACERO PASIVO",
                "      t            seccion           capa           S_pas ",
                "   [dias]                                          [kg/cm2]")},
      {inicia_archivo_aes, 4, "obra.AES", true,
       cabecera("TENSIONES ACERO ESTRUCTURAL",
                "      t            seccion           perfil     S_as         S_ai",
                "   [dias]                                      [kg/cm2]    [kg/cm2]")},
      {inicia_archivo_sig, 5, "obra.SIG", true,
       cabecera("TENSIONES EN EL HORMIGON",
                "       t        barra     seccion    parte     y_fibra   sigma_c ",
                "    [dias]                                      [cm]      kg/cm2]")},
  };
  const std::string archivo = "Archivo: " + ruta_pantalla(TituloObra + ".VMR") + "\r\n\r\n";
  for (const auto& c : casos) {
    SCOPED_TRACE(c.archivo);
    // Each switched head is tried twice, first with all switches off and then with just its own
    // on. Clearing them all again matters for the two displacement files, which share switch 9:
    // the second would otherwise start with it already on.
    if (c.salida != 0) {
      // Switch off: an old file keeps its contents.
      escribe_bytes(c.archivo, "anterior\r\n");
      SalidaResultados.llena(false);
      c.escribe();
      EXPECT_EQ(lee_bytes(c.archivo), "anterior\r\n");
      SalidaResultados[c.salida] = true;
    }
    c.escribe();
    // The expected bytes do not contain "anterior", so this also proves that an existing file is
    // replaced and not appended to.
    EXPECT_EQ(lee_bytes(c.archivo), banner() + (c.con_archivo ? archivo : "") + c.resto);
  }
}

TEST_F(CabecerasVasmo, TemperatureFileHasItsColumnLineAndAPointWithoutBanner) {
  CarpetaVmr = sistema() + "\\";
  inicia_archivo_temperaturas();
  EXPECT_EQ(lee_bytes("Temperaturas.TMP"),
            "[t [d\xED"
            "as]|Barra|Seccion|Temp [\xBA"
            "C]|DT [\xBA"
            "C]|Def. DT [1e-6]|Def. Imp [1e-6]|Def. DT+Def. Imp [1e-6]]\r\n.\r\n");
}

TEST_F(CabecerasVasmo, AHeadThatCannotBeCreatedStopsTheRun) {
  // The folder "no_existe" is not there, so creating the file fails. The .CAR head needs its
  // switch on to get as far as creating it; the .INCESF head has none.
  TituloObra = sistema("no_existe\\obra");
  SalidaResultados[1] = true;
  EXPECT_THROW(inicia_archivo_car(), ErrorES);
  EXPECT_THROW(inicia_archivo_incesf(), ErrorES);
}

TEST_F(CabecerasVasmo, CarBlockShowsActiveCrackedAndInactiveBars) {
  SalidaResultados[1] = true;
  NumBarras = 3;
  for (int i = 1; i <= 3; ++i) {
    barra& b = Barras[i];
    for (int k = 1; k <= 3; ++k) {
      // With these values yg = Bh/Ah = 0.25/0.5 = 0.5 and Ihcdg = Ih - Bh²/Ah = 0.2 - 0.0625/0.5 =
      // 0.075.
      b.Ah[k] = 0.5;
      b.Bh[k] = 0.25;
      b.Ih[k] = 0.2;
    }
    b.t_fin = 1e30;
  }
  Barras[1].t_ini = 0.0;
  Barras[2].t_ini = 28.0;   // activated at the current time
  Barras[3].t_ini = 100.0;  // not yet active
  // The index runs over the sections of all bars, three to a bar, so 2 is the middle section of
  // bar 1. It gets its "f" in the case with marca true and a blank in the other.
  SeccionFisurada[2] = true;
  TiempoActual = 28.0;
  const std::string activa = "300000000  0.50000    0.250    0.500   0.200000   0.075000\r\n";
  // An inactive bar keeps its Ah, Bh and Ih but shows yg and Ihcdg as zero. The number format
  // differs too: Ih has five decimals here and six in an active line.
  const std::string inactiva = " 30000000  0.50000    0.250   0.000    0.20000   0.000000\r\n";
  const struct {
    double referencia;  // TiempoReferencia
    bool marca;
    std::string bloque;
  } casos[] = {
      {28.0, true,
       "   28.00   1   1 " + activa + "   28.00   1   2f" + activa + "   28.00   1   3 " + activa +
           "   28.00   2   1 " + activa + "   28.00   2   2 " + activa + "   28.00   2   3 " +
           activa + "   28.00   3   1*" + inactiva + "   28.00   3   2*" + inactiva +
           "   28.00   3   3*" + inactiva + "\r\n"},
      {10.0, false,
       "   28.00   1   1 " + activa + "   28.00   1   2 " + activa + "   28.00   1   3 " + activa +
           "   28.00   2   1*" + inactiva + "   28.00   2   2*" + inactiva + "   28.00   2   3*" +
           inactiva + "   28.00   3   1*" + inactiva + "   28.00   3   2*" + inactiva +
           "   28.00   3   3*" + inactiva + "\r\n"},
  };
  for (const auto& c : casos) {
    // Written anew for each case, so the blocks do not pile up and the surviving first line shows
    // that the block is appended.
    escribe_bytes("obra.CAR", "cabecera\r\n");
    TiempoReferencia = c.referencia;
    escribe_caracteristicas_car(c.marca);
    EXPECT_EQ(lee_bytes("obra.CAR"), "cabecera\r\n" + c.bloque) << c.referencia;
  }
}

// With Ah = 0 the quotient Bh/Ah would be 0/0. The line must show yg as 0 and Ihcdg equal to Ih,
// 0.2.
TEST_F(CabecerasVasmo, CarLineOfASectionWithoutAreaHasNoNaN) {
  SalidaResultados[1] = true;
  NumBarras = 1;
  Barras[1].t_fin = 1e30;
  Barras[1].Ih[1] = 0.2;
  TiempoActual = 5.0;
  escribe_bytes("obra.CAR", "");
  escribe_caracteristicas_car(true);
  // The first line is 75 characters plus CR LF, 77 bytes; the lines of the other two sections are
  // not compared.
  EXPECT_EQ(lee_bytes("obra.CAR").substr(0, 77),
            "    5.00   1   1 300000000  0.00000    0.000    0.000   0.200000   0.200000\r\n");
}

TEST_F(CabecerasVasmo, DefLinesAccumulateTheStrainsOfEachSection) {
  SalidaResultados[2] = true;
  NumBarras = 1;
  escribe_bytes("obra.DEF", "");
  TiempoActual = 28.0;
  // Each call writes two lines, one for each pair of strain and curvature increments, and adds
  // each pair to the section's total before printing it: -10 and then -5 give -10 and -15, and
  // curvatures 2 and 1 give 2 and 3.
  escribe_deformacion_seccion_def(1, 1, true, -10e-6, 2e-6, -5e-6, 1e-6);
  // Passing false leaves the time column blank. Section 3 has totals of its own, starting from
  // zero, and as the last section of the single bar it is followed by an empty line.
  escribe_deformacion_seccion_def(3, 3, false, 1e-6, 0.0, 2e-6, -1e-6);
  TiempoActual = 35.5;
  // The totals carry over from day 28: -15 - 2.5 = -17.5, and the curvature goes from 3 to 3.5
  // with the second pair.
  escribe_deformacion_seccion_def(1, 1, true, -2.5e-6, 0.0, 0.0, 0.5e-6);
  EXPECT_EQ(
      lee_bytes("obra.DEF"),
      "   28.00       1        -10.000    -10.000       2.000        2.000\r\n                     "
      "    -5.000    -15.000       1.000        3.000\r\n               3          1.000      "
      "1.000       0.000        0.000\r\n                          2.000      3.000      -1.000    "
      "   -1.000\r\n\r\n   35.50       1         -2.500    -17.500       0.000        3.000\r\n    "
      "                      0.000    -17.500       0.500        3.500\r\n");
  EXPECT_THROW(escribe_deformacion_seccion_def(1, 1801, true, 0, 0, 0, 0), ErrorRango);
}

// A step that is not an output time writes nothing, and the next lines written carry its
// increments in their totals (their own increments are their step's).
TEST_F(CabecerasVasmo, DefTotalsIncludeTheStepsNotWritten) {
  SalidaResultados[2] = true;
  NumBarras = 1;
  escribe_bytes("obra.DEF", "");
  TiempoActual = 28.0;
  escribe_deformacion_seccion_def(1, 1, true, -10e-6, 2e-6, -5e-6, 1e-6);
  acumula_deformacion_seccion_def(1, -1e-6, 0.25e-6, -3e-6, 0.75e-6);
  acumula_deformacion_seccion_def(1, 0.0, 0.0, -2e-6, 0.5e-6);
  // Two lines of 69 bytes each, so the two accumulating calls wrote nothing. The same 138 is the
  // offset at which the day 35.5 lines begin below.
  EXPECT_EQ(lee_bytes("obra.DEF").size(), 138u);  // the two lines of day 28 only
  TiempoActual = 35.5;
  escribe_deformacion_seccion_def(1, 1, true, -2.5e-6, 0.0, 0.0, 0.5e-6);
  // -15 - 1 - 3 - 2 = -21 before the step, 3 + 0.25 + 0.75 + 0.5 = 4.5.
  EXPECT_EQ(lee_bytes("obra.DEF").substr(138),
            "   35.50       1         -2.500    -23.500       0.000        4.500\r\n               "
            "           0.000    -23.500       0.500        5.000\r\n");
  EXPECT_THROW(acumula_deformacion_seccion_def(1801, 0, 0, 0, 0), ErrorRango);
}

// The switch is never set here, so the test relies on the reset in SetUp leaving it off.
TEST_F(CabecerasVasmo, DefWithItsSwitchOffWritesAndAccumulatesNothing) {
  NumBarras = 1;
  escribe_bytes("obra.DEF", "anterior\r\n");
  escribe_deformacion_seccion_def(1, 1, true, 1e-6, 1e-6, 1e-6, 1e-6);
  acumula_deformacion_seccion_def(1, 1e-6, 1e-6, 1e-6, 1e-6);
  EXPECT_EQ(lee_bytes("obra.DEF"), "anterior\r\n");
  // Exact zero is expected because nothing may be added to the reset totals, not even a rounding
  // residue.
  EXPECT_EQ(std::as_const(DeformacionAcumulada)[1], 0.0);
  EXPECT_EQ(std::as_const(CurvaturaAcumulada)[1], 0.0);
}

}  // namespace
