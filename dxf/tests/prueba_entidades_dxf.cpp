// The plain DXF entity writers, their number forms and the CDL arc line.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "dxf/grupos_dxf.hpp"

namespace {

using Lineas = std::vector<std::string>;

// The bytes of a file made of these lines.
std::string bytes_de(const Lineas& lineas) {
  // An empty entry still yields a bare CR LF, so a group with an empty value keeps its own line in
  // the expected bytes.
  std::string s;
  for (const std::string& l : lineas) s += l + "\r\n";
  return s;
}

// The layer settings and the handle counter are globals, so they are reset both before and after
// each test. The first entity of a test therefore gets handle 100001, and no mapping set by one
// test reaches the next.
class EntidadesDXF : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    PruebaConCarpeta::TearDown();
  }

  // The bytes that the calls leave in a fresh file `nombre`.
  std::string escrito(const std::string& nombre, const std::function<void(TArchivoTexto&)>& e) {
    TArchivoTexto f;
    f.asigna(nombre);
    EXPECT_TRUE(f.crea());
    e(f);
    // The file is closed before it is read back, so the comparison sees everything the calls
    // wrote.
    f.cierra();
    return lee_bytes(nombre);
  }
};

// Fixed form: negative zero loses its sign, but a negative value that rounds to zero keeps it
// (-0.00001 with 4 decimals gives -0.0000). An exact tie goes away from zero: 0.125 with 2
// decimals gives 0.13, where half-to-even rounding would give 0.12.
TEST(FormasNumericasDXF, FijoYCientifico) {
  const std::vector<std::pair<std::pair<double, int>, std::string>> fijos = {
      {{12.5, 4}, "12.5000"},
      {{-0.25, 4}, "-0.2500"},
      {{0.0, 4}, "0.0000"},
      {{-0.0, 4}, "0.0000"},
      {{-0.00001, 4}, "-0.0000"},
      {{-0.000001, 5}, "-0.00000"},
      {{-1234567.891, 4}, "-1234567.8910"},
      {{0.125, 2}, "0.13"},
  };
  for (const auto& [e, texto] : fijos) {
    EXPECT_EQ(real_fijo_dxf(e.first, e.second), texto) << e.first << " " << e.second;
  }
  // Scientific form: a blank stands where a negative number has its minus, then come 14 decimals
  // and a signed exponent of four digits. The last digit is rounded, so -2/3 ends in 667.
  const std::vector<std::pair<double, std::string>> cientificos = {
      {0.25, " 2.50000000000000E-0001"},
      {90.0, " 9.00000000000000E+0001"},
      {0.0, " 0.00000000000000E+0000"},
      {-90.0, "-9.00000000000000E+0001"},
      {1.0 / 3.0, " 3.33333333333333E-0001"},
      {-2.0 / 3.0, "-6.66666666666667E-0001"},
      {123456789012345678.0, " 1.23456789012346E+0017"},
      {1e-300, " 1.00000000000000E-0300"},
  };
  for (const auto& [v, texto] : cientificos) EXPECT_EQ(real_cientifico_dxf(v), texto) << v;
}

// Handles continue from the start-up counter whatever file they go to; the colour group appears
// only for a colour other than 0, negative ones included.
TEST_F(EntidadesDXF, HandlesEntreArchivosYColor) {
  Reg_AtribDXF a;
  a.Capa = "MURO";
  const std::string uno =
      escrito("uno.dxf", [&](TArchivoTexto& f) { escribe_linea_dxf(f, a, 0, 0, 0, 1.5, -2, 0); });
  EXPECT_EQ(uno, bytes_de({"  0", "LINE", "  5", "100001", "  8", "MURO", " 10", "0.0000", " 20",
                           "0.0000", " 30", "0.0000", " 11", "1.5000", " 21", "-2.0000", " 31",
                           "0.0000"}));
  // The same record goes on to a second file, whose first handle is 100002. A negative colour is
  // written as it is, under a code padded to four characters, one more than the other codes.
  a.Entero2 = -3;
  const std::string dos = escrito("dos.dxf", [&](TArchivoTexto& f) {
    escribe_circulo_dxf(f, a, 1, 2, 3, 0.5);
    // The colour is changed between two calls on one file, so only the arc carries 7.
    a.Entero2 = 7;
    escribe_arco_dxf(f, a, -0.00004, 2.25, 0, 1, -90, 270);
  });
  EXPECT_EQ(dos, bytes_de({"  0", "CIRCLE",   "  5", "100002",  "  8", "MURO",   "  62", "-3",
                           " 10", "1.0000",   " 20", "2.0000",  " 30", "3.0000", " 40",  "0.5000",
                           "  0", "ARC",      "  5", "100003",  "  8", "MURO",   "  62", "7",
                           " 10", "-0.0000",  " 20", "2.2500",  " 30", "0.0000", " 40",  "1.0000",
                           " 50", "-90.0000", " 51", "270.0000"}));
  // The counter holds the last handle given out, not the next one: it starts at 100000 and three
  // entities were written.
  EXPECT_EQ(ContadorEntidadesDXF, 100003);
}

// TEXT: z always the integer 0, height and angle in the scientific form, the style, no alignment
// groups; the text in Windows-1252; an empty text and an empty layer are empty lines.
TEST_F(EntidadesDXF, Texto) {
  Reg_AtribDXF a;
  a.Capa = "NOTAS X";
  a.AlturaTexto = 0.25;
  a.AnguloTexto = -90;
  const std::string b = escrito("t.dxf", [&](TArchivoTexto& f) {
    escribe_texto_dxf(f, "Sección 1-1", a, 12.5, -0.00001);
    a.Capa = "";
    a.AlturaTexto = 0.175;
    a.AnguloTexto = 0;
    escribe_texto_dxf(f, "", a, 0, 0);
  });
  // The \xF3 escape ends at the "n" because that is not a hexadecimal digit; a letter from a to f
  // there would be taken into the escape and change the expected byte.
  EXPECT_EQ(b, bytes_de({"  0", "TEXT",
                         "  5", "100001",
                         "  8", "NOTAS X",
                         " 10", "12.5000",
                         " 20", "-0.0000",
                         " 30", "0",
                         " 40", " 2.50000000000000E-0001",
                         "  1", "Secci\xF3n 1-1",
                         "  7", "TOLVEX",
                         " 50", "-9.00000000000000E+0001",
                         "  0", "TEXT",
                         "  5", "100002",
                         "  8", "",
                         " 10", "0.0000",
                         " 20", "0.0000",
                         " 30", "0",
                         " 40", " 1.75000000000000E-0001",
                         "  1", "",
                         "  7", "TOLVEX",
                         " 50", " 0.00000000000000E+0000"}));
}

// The arc is one comma-separated line: centre, radius and both angles with four decimals, then
// eight integers. Entero1, Entero2, Entero7 and Entero8 land in places 1, 2, 7 and 8 of that tail,
// so the second call changes only its first and last integers to -1 and 12.
TEST_F(EntidadesDXF, ArcoCDL) {
  Reg_AtribDXF a;
  a.Radio = 0.1;
  a.AnguloInicio = 90;
  a.AnguloFin = 270;
  a.Entero2 = 5;
  a.Entero7 = 5;
  a.Entero9 = 9;  // not part of the line
  a.Capa = "EJES";
  // A slot is chosen for EJES so that the unchanged layer checked at the end is tested with a
  // mapping setting in place.
  AjustesDXF.FijaTexto("ComboBox3", "Layer 3");
  const std::string b = escrito("a.cdl", [&](TArchivoTexto& f) {
    escribe_arco_cdl(f, a, 1.5, 2, 0);
    a.Entero1 = -1;
    a.Entero8 = 12;
    escribe_arco_cdl(f, a, -0.00001, 0, 0);
  });
  EXPECT_EQ(b, bytes_de({"ARC 1.5000,2.0000,0.0000,0.1000,90.0000,270.0000,0,5,0,0,0,0,5,0",
                         "ARC -0.0000,0.0000,0.0000,0.1000,90.0000,270.0000,-1,5,0,0,0,0,5,12"}));
  // Neither the counter nor the layer is touched.
  EXPECT_EQ(ContadorEntidadesDXF, 100000);
  EXPECT_EQ(a.Capa, "EJES");
}

// The layer mapping on the settings current at each call.
TEST_F(EntidadesDXF, MapeoDeCapas) {
  // `ajustes` are field and value pairs applied over fresh settings; `esperada` must appear both
  // in the file and in the record after the call.
  struct Caso {
    const char* que;
    std::vector<std::pair<std::string, std::string>> ajustes;
    std::string capa, esperada;
  };
  // A combo picks the slot for one logical layer, and the slot's edit field gives the new name.
  // Names and slots match exactly, so a trailing blank or another letter case leaves the layer
  // alone. CONTORNO is tried before EJES on the already changed name: CONTORNO becomes EJES and
  // then EJES_DXF, whereas EJES turned into CONTORNO stays there.
  const std::vector<Caso> casos = {
      {"mapeada", {{"ComboBox3", "Layer 3"}, {"Edit375", "EJES_DXF"}}, "EJES", "EJES_DXF"},
      {"slot 0", {{"ComboBox1", "Layer 0"}, {"Edit181", "PERFIL"}}, "CONTORNO", "PERFIL"},
      {"slot 7", {{"ComboBox8", "Layer 7"}, {"Edit351", "APOYOS"}}, "NEOPRENOS", "APOYOS"},
      {"blanco final", {{"ComboBox4", "Layer 1"}, {"Edit361", "C1"}}, "COTAS ", "COTAS "},
      {"minúsculas", {{"ComboBox4", "Layer 1"}, {"Edit361", "C1"}}, "cotas", "cotas"},
      {"slot vacío", {{"ComboBox8", ""}, {"Edit373", "L5"}}, "NEOPRENOS", "NEOPRENOS"},
      {"slot desconocido", {{"ComboBox5", "layer 1"}, {"Edit361", "C1"}}, "NOTAS", "NOTAS"},
      {"no lógica", {{"ComboBox1", "Layer 1"}, {"Edit361", "C1"}}, "MURO", "MURO"},
      {"mapeada otra vez",
       {{"ComboBox1", "Layer 0"},
        {"Edit181", "EJES"},
        {"ComboBox3", "Layer 3"},
        {"Edit375", "EJES_DXF"}},
       "CONTORNO",
       "EJES_DXF"},
      {"sin volver atrás",
       {{"ComboBox3", "Layer 3"},
        {"Edit375", "CONTORNO"},
        {"ComboBox1", "Layer 0"},
        {"Edit181", "PERFIL"}},
       "EJES",
       "CONTORNO"},
  };
  for (const Caso& c : casos) {
    // Settings are cleared for each case but the counter is not, so handles keep rising through
    // the loop and the expected one is read from the counter.
    reinicia_ajustes_dxf();
    for (const auto& [campo, valor] : c.ajustes) AjustesDXF.FijaTexto(campo, valor);
    Reg_AtribDXF a;
    a.Capa = c.capa;
    const std::string b =
        escrito("m.dxf", [&](TArchivoTexto& f) { escribe_circulo_dxf(f, a, 0, 0, 0, 1); });
    // Only the head is compared: cutting at the first coordinate group leaves the kind, handle and
    // layer. The record has no colour, so the layer is the last group before the cut.
    EXPECT_EQ(
        b.substr(0, b.find(" 10\r\n")),
        bytes_de({"  0", "CIRCLE", "  5", std::to_string(ContadorEntidadesDXF), "  8", c.esperada}))
        << c.que;
    // The writer stores the mapped name back in the caller's record, which is why the record is
    // built anew for each case.
    EXPECT_EQ(a.Capa, c.esperada) << c.que;
  }
}

// A new layer name takes effect from the next entity; a record that already carries the mapped
// name keeps it.
TEST_F(EntidadesDXF, MapeoLeeLosAjustesDeCadaLlamada) {
  AjustesDXF.FijaTexto("ComboBox4", "Layer 1");
  AjustesDXF.FijaTexto("Edit361", "ACOT");
  Reg_AtribDXF a, b;
  a.Capa = b.Capa = "COTAS";
  // The bytes are not compared here; the names left in the two records tell which setting each
  // call used. After the first line `a` holds ACOT, which is no logical layer, so the new setting
  // reaches only `b`, still COTAS.
  escrito("c.dxf", [&](TArchivoTexto& f) {
    escribe_linea_dxf(f, a, 0, 0, 0, 1, 1, 0);
    AjustesDXF.FijaTexto("Edit361", "ACOTACION");
    escribe_linea_dxf(f, a, 0, 0, 0, 1, 1, 0);
    escribe_linea_dxf(f, b, 0, 0, 0, 1, 1, 0);
  });
  EXPECT_EQ(a.Capa, "ACOT");
  EXPECT_EQ(b.Capa, "ACOTACION");
}

// Past the 32-bit limit the request ends and nothing of the entity is written; a failing write
// ends it too, with the counter already incremented.
TEST_F(EntidadesDXF, DesbordamientoYErrorDeEscritura) {
  // One handle is left: the circle takes 2147483647 and the line would need one more.
  ContadorEntidadesDXF = std::numeric_limits<std::int32_t>::max() - 1;
  Reg_AtribDXF a;
  const std::string b = escrito("d.dxf", [&](TArchivoTexto& f) {
    escribe_circulo_dxf(f, a, 0, 0, 0, 1);
    EXPECT_THROW(escribe_linea_dxf(f, a, 0, 0, 0, 1, 1, 0), ErrorCalculo);
  });
  EXPECT_EQ(b, bytes_de({"  0", "CIRCLE", "  5", "2147483647", "  8", "", " 10", "0.0000", " 20",
                         "0.0000", " 30", "0.0000", " 40", "1.0000"}));
  // The refused entity leaves the counter at the limit instead of wrapping to a negative handle.
  EXPECT_EQ(ContadorEntidadesDXF, std::numeric_limits<std::int32_t>::max());

  reinicia_contador_entidades_dxf();
  // This file is never assigned a name or opened, so writing fails after the handle 100001 has
  // been taken.
  TArchivoTexto cerrado;
  EXPECT_THROW(escribe_texto_dxf(cerrado, "x", a, 0, 0), ErrorES);
  EXPECT_EQ(ContadorEntidadesDXF, 100001);
}

}  // namespace
