// Number readers and their failure policies, the locale retry, rounding, tolerant comparison,
// display formatting and the reinforcement notation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

// The separators are global state shared by the readers and formatters, so each test starts and
// ends with detection not run and a point as the system's separator. Otherwise a test that sets a
// comma would change the results of the next one.
class PruebaLecturaNumeros : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_separadores();
    fija_separador_decimal_sistema('.');
  }
  void TearDown() override {
    reinicia_separadores();
    fija_separador_decimal_sistema('.');
    PruebaConCarpeta::TearDown();
  }
  // A machine whose locale writes decimals with `separador`, after the main window's detection.
  void maquina_detectada(char separador) {
    // The system separator has to be set first, because detection copies it into SeparadorDecimal.
    // Setting it alone leaves the readers' retry off.
    fija_separador_decimal_sistema(separador);
    detecta_separador_decimal();
  }
  // Comparing with this whole list checks the kind, the text and that exactly one notice was
  // given.
  std::vector<Aviso> mensajes(const std::string& texto) const {
    return {Aviso{TipoAviso::Mensaje, texto}};
  }
};

struct CasoReal {
  const char* texto;
  double valor;
  bool ok;
};

TEST_F(PruebaLecturaNumeros, LeeRealFlagTomaElPrimerCampoEstricto) {
  // The field ends at a blank and must be a number as a whole: " 2.5 kN" reads 2.5, while "1.5kN"
  // fails. A failure leaves -1000 in the value.
  const CasoReal casos[] = {
      {" 2.5 kN", 2.5, true},  {"-3", -3.0, true},       {"1.5e3", 1500.0, true},
      {"1E-2 x", 0.01, true},  {"", -1000.0, false},     {"   ", -1000.0, false},
      {"abc", -1000.0, false}, {"2,5", -1000.0, false},  {"1.5kN", -1000.0, false},
      {"inf", -1000.0, false}, {"0x10", -1000.0, false}, {"-123456.789", -123456.789, true},
  };
  for (const auto& c : casos) {
    // Both outputs start with wrong contents, the flag as the opposite of what is expected, so a
    // reader that left either one untouched would fail the test.
    double v = 99.0;
    bool ok = !c.ok;
    lee_real_flag(c.texto, v, ok);
    EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
    EXPECT_EQ(ok, c.ok) << c.texto;
  }
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(PruebaLecturaNumeros, ReintentoConSeparadorLocal) {
  double v = 0.0;
  bool ok = true;

  // Before the detection the retry is off, whatever the locale.
  fija_separador_decimal_sistema(',');
  lee_real_flag("2,5", v, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(v, -1000.0);

  // Comma machine, detection done: the locale's form is accepted, the file form still is.
  maquina_detectada(',');
  EXPECT_EQ(SeparadorDecimal, U',');
  lee_real_flag("2,5", v, ok);
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(v, 2.5);
  lee_real_flag("2.5", v, ok);
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(v, 2.5);
  // The retry's own sentinel cannot be told from a failure.
  lee_real_flag("-123456,789", v, ok);
  // The same number written with a point reads correctly, since the first attempt succeeds and the
  // retry is not needed.
  EXPECT_FALSE(ok);
  EXPECT_EQ(v, -1000.0);
  lee_real_flag("abc", v, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(v, -1000.0);
  // The default reader shares the retry and also cuts at the blank: "7,25 m" gives 7.25, not the
  // default 7.
  lee_real_defecto("7,25 m", v, ok, 7.0);
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(v, 7.25);
  lee_real_defecto("", v, ok, 7.0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(v, 7.0);

  // Point machine: a comma never reads.
  maquina_detectada('.');
  EXPECT_EQ(SeparadorDecimal, U'.');
  // Detection has run here too, but the retry uses the machine's own separator, which is now a
  // point.
  lee_real_flag("2,5", v, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(v, -1000.0);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(PruebaLecturaNumeros, LeeRealDefecto) {
  double v = 0.0;
  bool ok = true;
  // On failure the caller's default takes the place of -1000; the flag still tells a default from
  // a number that was read.
  lee_real_defecto("abc", v, ok, 7.0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(v, 7.0);
  lee_real_defecto(" 3.5", v, ok, 7.0);
  EXPECT_TRUE(ok);
  EXPECT_EQ(v, 3.5);
}

TEST_F(PruebaLecturaNumeros, LeeRealDetieneYLimpiaElErrorPendiente) {
  double v = 0.0;
  // An error left by earlier I/O must not make a good number fail, so one is planted before the
  // read.
  fija_error_es(106);
  lee_real("4.5", v, "no se lee");
  EXPECT_EQ(v, 4.5);
  EXPECT_EQ(error_es_pendiente(), 0);  // cleared on success too
  EXPECT_TRUE(avisos().avisos.empty());

  const std::string msg =
      "Error al leer el Voladizo Mínimo Derecho en **DEFINICION_TABLERO_VIGAS. Linea:7";
  fija_error_es(100);
  // The halting reader gives its message once, clears the pending error and then throws, so
  // whoever catches Detencion finds no error left over.
  EXPECT_THROW(lee_real("4,5", v, msg), Detencion);
  EXPECT_EQ(error_es_pendiente(), 0);
  EXPECT_EQ(avisos().avisos, mensajes(msg));

  // The halting reader never takes the locale's form.
  avisos_registrados().limpia();
  maquina_detectada(',');
  EXPECT_THROW(lee_real("4,5", v, "coma"), Detencion);
  // The list was emptied after the previous halt; otherwise the earlier message would still be in
  // it and the comparison would fail.
  EXPECT_EQ(avisos().avisos, mensajes("coma"));
}

TEST_F(PruebaLecturaNumeros, LeeEnteroDetieneSinLimpiarElError) {
  int n = 0;
  lee_entero(" 12 piezas", n, "no");
  EXPECT_EQ(n, 12);
  // Unlike lee_real, the integer reader leaves the pending error as it was when it halts: 106 is
  // still there after the throw.
  fija_error_es(106);
  EXPECT_THROW(lee_entero("12.0", n, "Error al leer el número de vanos"), Detencion);
  EXPECT_EQ(avisos().avisos, mensajes("Error al leer el número de vanos"));
  EXPECT_EQ(error_es_pendiente(), 106);
}

TEST_F(PruebaLecturaNumeros, LectoresConAviso) {
  double v = 0.0;
  bool ok = false;
  lee_real_aviso("1.25", v, "mal real", ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(v, 1.25);
  EXPECT_TRUE(avisos().avisos.empty());
  // These readers report and carry on: the caller gets the notice, a false flag and -1000, with no
  // exception.
  lee_real_aviso("1,25", v, "mal real", ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(v, -1000.0);

  int n = 0;
  lee_entero_aviso("8", n, "mal entero", ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(n, 8);
  lee_entero_aviso("8.5", n, "mal entero", ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(n, -1000);
  // The two good reads added nothing, so the list holds just the two failures in the order they
  // happened.
  EXPECT_EQ(avisos().textos(), (std::vector<std::string>{"mal real", "mal entero"}));
  EXPECT_EQ(avisos().avisos[0].tipo, TipoAviso::Mensaje);
  EXPECT_EQ(avisos().avisos[1].tipo, TipoAviso::Mensaje);
}

TEST_F(PruebaLecturaNumeros, LectoresDeEnteros) {
  struct Caso {
    const char* texto;
    int valor;
    bool ok;
  };
  // "12.0" and "1e2" are rejected although their values are whole. The int limits are accepted and
  // 2147483648, one past the top, fails instead of wrapping. The lowest int is written as a
  // subtraction because 2147483648 does not fit an int literal.
  const Caso casos[] = {
      {"-3", -3, true},           {"  42  7", 42, true},       {"12.0", -1000, false},
      {"", -1000, false},         {"1e2", -1000, false},       {"2147483647", 2147483647, true},
      {"2147483648", -1000, false}, {"-2147483648", -2147483647 - 1, true},
  };
  for (const auto& c : casos) {
    int n = 5;
    bool ok = !c.ok;
    lee_entero_flag(c.texto, n, ok);
    EXPECT_EQ(n, c.valor) << c.texto;
    EXPECT_EQ(ok, c.ok) << c.texto;
  }
  int n = 0;
  bool ok = true;
  // The default comes before the outputs here, whereas lee_real_defecto takes it last. With two
  // int variables, swapping them would still compile.
  lee_entero_defecto("abc", 5, n, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(n, 5);
  lee_entero_defecto("9", 5, n, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(n, 9);
  // Flag readers never look at the locale: no retry for integers.
  maquina_detectada(',');
  lee_entero_flag("2,0", n, ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(PruebaLecturaNumeros, DeteccionYConversionLocal) {
  // A separator that matches no machine in these tests is planted to show that detection
  // overwrites the format setting with the system's.
  AjustesFormato.separador_decimal = ';';
  EXPECT_EQ(detecta_separador_decimal(), U'.');
  EXPECT_EQ(AjustesFormato.separador_decimal, '.');
  EXPECT_DOUBLE_EQ(convierte_real_local("2.5", -1.0), 2.5);
  EXPECT_DOUBLE_EQ(convierte_real_local("2,5", -1.0), -1.0);
  // Empty text converts to 0, not to the fallback, so a caller cannot use the fallback to notice a
  // blank field.
  EXPECT_DOUBLE_EQ(convierte_real_local("", -1.0), 0.0);
  EXPECT_EQ(adapta_separador_decimal("1.50 y 2.5"), "1.50 y 2.5");

  maquina_detectada(',');
  EXPECT_DOUBLE_EQ(convierte_real_local("2.5", -1.0), 2.5);  // first point becomes the comma
  EXPECT_DOUBLE_EQ(convierte_real_local("2,5", -1.0), 2.5);
  // Only the first point is changed, giving "1,2.3", which is no number, so the fallback returns.
  EXPECT_DOUBLE_EQ(convierte_real_local("1.2.3", -1.0), -1.0);
  EXPECT_DOUBLE_EQ(convierte_real_local("abc", 999.999), 999.999);
  EXPECT_DOUBLE_EQ(convierte_real_local("", -1.0), 0.0);
  // The text adapter changes both points, unlike the conversion above, which stops at the first.
  EXPECT_EQ(adapta_separador_decimal("1.50 y 2.5"), "1,50 y 2,5");
}

TEST_F(PruebaLecturaNumeros, SinDeteccionSeUsaElSeparadorDelSistema) {
  // Programs that never run the detection still convert the texts of their own machine.
  ASSERT_EQ(SeparadorDecimal, 0u);
  EXPECT_DOUBLE_EQ(convierte_real_local("2.5", -1.0), 2.5);
  EXPECT_EQ(adapta_separador_decimal("1.50"), "1.50");
  // No detection follows: the conversions take the system's separator directly while
  // SeparadorDecimal is still 0.
  fija_separador_decimal_sistema(',');
  EXPECT_DOUBLE_EQ(convierte_real_local("2.5", -1.0), 2.5);
  EXPECT_EQ(adapta_separador_decimal("1.50"), "1,50");
  EXPECT_EQ(SeparadorDecimal, 0u);  // the readers' retry stays off
}

TEST_F(PruebaLecturaNumeros, Redondeos) {
  struct Caso {
    double obtenido;
    double esperado;
  };
  // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. A negative count of decimals rounds
  // to the left of the point, so -1 takes 1234 to 1230. The "exceso" form rounds up, 2.01 to 2.1
  // with one decimal, but leaves an exact 2.0 alone.
  const Caso casos[] = {
      {redondea_entero(2.5), 3.0},
      {redondea_entero(-2.5), -3.0},
      {redondea_entero(2.49), 2.0},
      {redondea_entero(-0.4), 0.0},
      {redondea_entero(0.0), 0.0},
      {redondea_decimales(2, 3.14159), 3.14},
      {redondea_decimales(2, -3.145001), -3.15},
      {redondea_decimales(0, 7.5), 8.0},
      {redondea_decimales(-1, 1234.0), 1230.0},
      {redondea_decimales_exceso(1, 2.01), 2.1},
      {redondea_decimales_exceso(1, 2.0), 2.0},
      {redondea_decimales_exceso(2, 1.001), 1.01},
      {redondea_decimales_exceso(0, 3.2), 4.0},
  };
  // The cases hold results already computed, with no text of their own, so the index is what
  // identifies a failure.
  for (std::size_t i = 0; i < std::size(casos); ++i)
    EXPECT_DOUBLE_EQ(casos[i].obtenido, casos[i].esperado) << "caso " << i;
}

TEST_F(PruebaLecturaNumeros, ComparacionTolerante) {
  struct Caso {
    const char* op;
    double a, b, tol;
    bool esperado;
  };
  // Values within the tolerance count as equal: 1.0 and 1.0000001 differ by 1e-7, below 1e-6, so
  // ">=" holds and ">" does not. A strict comparison needs a gap larger than the tolerance: 2 > 1
  // holds with 0.5 but not with 1.0. An empty operator gives false.
  const Caso casos[] = {
      {">=", 1.0, 1.0000001, 1e-6, true}, {">", 1.0, 1.0000001, 1e-6, false},
      {"<", 1.0, 1.0000001, 1e-6, false}, {"=", 1.0, 1.0000001, 1e-6, true},
      {"=", 1.0, 1.1, 1e-6, false},       {"<", 1.0, 2.0, 1e-6, true},
      {"<=", 2.0, 1.0, 1e-6, false},      {"<=", 1.0, 1.0, 0.0, true},
      {">", 2.0, 1.0, 0.5, true},         {">", 2.0, 1.0, 1.0, false},
      {"<>", 1.0, 2.0, 0.0, false},       {"<>", 2.0, 1.0, 0.0, true},
      {"", 1.0, 1.0, 0.0, false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(compara_valores(c.op, c.a, c.b, c.tol), c.esperado)
        << c.op << " " << c.a << " " << c.b << " " << c.tol;
}

TEST_F(PruebaLecturaNumeros, FormateaReal) {
  EXPECT_EQ(formatea_real(3, 2, 0.00012), "1.20E-04");
  EXPECT_EQ(formatea_real(3, 2, -0.03), "-3.00E-02");  // below 1/(10 n) = 1/30
  // Above the limit of 1/30 the fixed form is used. The first argument sets that limit and is no
  // field width: this text is not padded and 1234.57 is not cut.
  EXPECT_EQ(formatea_real(3, 2, 0.05), "0.05");
  // Zero lies below the limit too, but keeps the fixed form.
  EXPECT_EQ(formatea_real(3, 2, 0.0), "0.00");
  EXPECT_EQ(formatea_real(3, 2, 1234.5678), "1234.57");
  EXPECT_EQ(formatea_real(1, 0, 0.5), "1");
  // More integer digits than a real holds: exponent form, never a 21-digit fixed text.
  EXPECT_NE(formatea_real(3, 2, 1e20).find("E+"), std::string::npos);

  fija_separador_decimal_sistema(',');
  EXPECT_EQ(formatea_real(3, 2, 1234.5678), "1234,57");
  EXPECT_EQ(formatea_real(3, 2, 0.00012), "1,20E-04");
}

TEST_F(PruebaLecturaNumeros, MuestraParEnEdits) {
  std::string a = "viejo";
  std::string b;
  muestra_par_en_edits(a, b, 1.5, -2.0);
  EXPECT_EQ(a, "1.500");
  EXPECT_EQ(b, "-2.000");
  fija_separador_decimal_sistema(',');
  // Three fixed decimals whatever the size: 0.0004 shows as "0,000", where formatea_real would
  // turn to an exponent for so small a value.
  muestra_par_en_edits(a, b, 0.0004, 12.3456);
  EXPECT_EQ(a, "0,000");
  EXPECT_EQ(b, "12,346");
}

TEST_F(PruebaLecturaNumeros, NotacionDeArmadura) {
  struct Caso {
    const char* texto;
    double valor;
    int n1, d1;
    double s1;
    int n2, d2;
    double s2;
  };
  const double v0 = 77.0;  // the plain value stays as the caller had it
  // -1000 marks a part the notation does not give. A spacing after "a" drops the count, so
  // "2Ø16a20" reads like "Ø16a20". The letter í is taken as Ø, and the text after "+" fills the
  // second group by the same rules. A plain number such as "12" goes to the value alone.
  const Caso casos[] = {
      {"5Ø16", v0, 5, 16, -1000, -1000, -1000, -1000},
      {"Ø16a20", v0, -1000, 16, 20, -1000, -1000, -1000},
      {"2Ø16a20", v0, -1000, 16, 20, -1000, -1000, -1000},
      {"4Ø20+2Ø12", v0, 4, 20, -1000, 2, 12, -1000},
      {"4í20+í12a15", v0, 4, 20, -1000, -1000, 12, 15},
      {"3í10", v0, 3, 10, -1000, -1000, -1000, -1000},
      {"12", 12, -1000, -1000, -1000, -1000, -1000, -1000},
      {" 12.5 m", 12.5, -1000, -1000, -1000, -1000, -1000, -1000},
      {"Ø12a0.15", v0, -1000, 12, 0.15, -1000, -1000, -1000},
  };
  for (const auto& c : casos) {
    double v = v0;
    // Starting from 0 shows that the -1000 marks are written by the parser and not left over from
    // the caller.
    int n1 = 0, d1 = 0, n2 = 0, d2 = 0;
    double s1 = 0, s2 = 0;
    interpreta_notacion_armadura(c.texto, v, n1, d1, s1, n2, d2, s2);
    EXPECT_EQ(v, c.valor) << c.texto;
    EXPECT_EQ(n1, c.n1) << c.texto;
    EXPECT_EQ(d1, c.d1) << c.texto;
    EXPECT_EQ(s1, c.s1) << c.texto;
    EXPECT_EQ(n2, c.n2) << c.texto;
    EXPECT_EQ(d2, c.d2) << c.texto;
    EXPECT_EQ(s2, c.s2) << c.texto;
  }
}

TEST_F(PruebaLecturaNumeros, NotacionDeArmaduraConvierteConElSeparadorDelSistema) {
  double v = 0;
  int n1 = 0, d1 = 0, n2 = 0, d2 = 0;
  double s1 = 0, s2 = 0;
  // Each text lacks a number where one is due, before or after Ø, after "a" or after "+". Empty
  // text throws too, although convierte_real_local turns it into 0.
  for (const char* malo : {"5Øx", "aØ16", "Ø16a", "", "4Ø20+", "abc"}) {
    EXPECT_THROW(interpreta_notacion_armadura(malo, v, n1, d1, s1, n2, d2, s2), ErrorConversion)
        << malo;
  }
  fija_separador_decimal_sistema(',');
  interpreta_notacion_armadura("Ø12a0,15", v, n1, d1, s1, n2, d2, s2);
  EXPECT_EQ(d1, 12);
  EXPECT_DOUBLE_EQ(s1, 0.15);
  // On a comma machine the point is refused here, while convierte_real_local would accept it.
  EXPECT_THROW(interpreta_notacion_armadura("Ø12a0.15", v, n1, d1, s1, n2, d2, s2),
               ErrorConversion);
  // Bad notation is reported by the exception alone; showing a message is left to the caller.
  EXPECT_TRUE(avisos().avisos.empty());
}

}  // namespace
