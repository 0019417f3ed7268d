// The setting-out calculator driven headless on a project of twelve upper straight axes and one
// lower axis: the controls as created, the axis list sorted as text, the chainage range of the
// chosen axis, "Actualizar" filling the results, the result file written byte for byte over two
// presses (the stamp masked), and the presses refused before anything is written.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "bridges/beam/archivo_datos_vigas.hpp"
#include "bridges/beam/ventanas/ventana_replanteo.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "ui/servicios.hpp"

using bridges::beam::TQVp0RepUTLF;

namespace {

// Upper axis k runs north from (100 k, 0), 200 m long, its chainages starting at 10 k; every axis
// goes with one straight alignment of grade 1 % and cross-falls of 2 % (left) and 3 % (right)
// between chainages 100 and 300. The lower family has one axis.
std::string proyecto() {
  std::vector<std::string> l{"Obra de prueba del replanteo", "**DEF_EJES_PLANTA_SUP", "12"};
  for (int k = 1; k <= 12; ++k) {
    const std::string x = std::to_string(100 * k) + ".0";
    for (const std::string& s :
         {"Eje " + std::to_string(k), std::to_string(10 * k) + ".0", std::string("1"), x + " 0.0",
          x + " 200.0", std::string("0"), std::string("1"), std::string("0")})
      l.push_back(s);
  }
  l.push_back(R"(**TRAZADO_ALZADO_SUP
1
Rasante
2
0.0 100.0
1000.0 110.0
2
100.0 2.0
300.0 2.0
2
100.0 3.0
300.0 3.0
**DEF_EJES_PLANTA_INF
1
Eje inferior
0.0
1
0.0 0.0
50.0 0.0
0
1
0
**TRAZADO_ALZADO_INF
1
Rasante inferior
2
0.0 5.0
100.0 5.0
0
0
**FIN)");
  std::string bytes;
  for (const std::string& s : l) bytes += s + "\n";
  return std::regex_replace(bytes, std::regex("\n"), "\r\n");
}

const char* const kTitulos =
    " S/I N\xBA EJE    P.K.       X        Y             AZ      Z,eje      d      z[d]      "
    "z'[%]  PerIzq[%] PerDer[%]    Fecha/Hora\r\n[DATOS REPLANTEO m %]\r\n";

class VentanaReplanteo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    ui::instala_servicios(nullptr);
    ui::servicios_registrados().limpia();
    escribe_bytes("obra.CPA", proyecto());
    ArchivoDatos = sistema("obra.CPA");
    CarpetaProyecto = sistema() + "\\";
    v = std::make_unique<TQVp0RepUTLF>();
  }
  void TearDown() override {
    v.reset();
    ui::servicios_registrados().limpia();
    PruebaConCarpeta::TearDown();
  }
  std::vector<std::string> mensajes() { return ui::servicios_registrados().avisos(); }
  std::vector<std::string> items() {
    std::vector<std::string> r;
    for (int i = 0; i < v->ComboBox1->Items.Count(); ++i) r.push_back(v->ComboBox1->Items[i]);
    return r;
  }
  void elige_eje(const std::string& texto) {
    v->ComboBox1->elige(v->ComboBox1->Items.IndexOf(texto));
  }
  std::vector<std::string> resultados() {
    std::vector<std::string> r;
    for (int fila = 3; fila <= 10; ++fila) r.push_back(v->ValueListEditor1->Cells(1, fila));
    return r;
  }
  // The result file with every stamp replaced by "<fecha> <hora>".
  std::string archivo_enmascarado(const std::string& nombre) {
    static const std::regex sello(R"(\d\d/\d\d/\d\d\d\d \d\d:\d\d:\d\d\r\n)");
    return std::regex_replace(lee_bytes(nombre), sello, "<fecha> <hora>\r\n");
  }

  std::unique_ptr<TQVp0RepUTLF> v;
};

using ReplanteoSinArchivo = PruebaConCarpeta;

}  // namespace

TEST_F(VentanaReplanteo, ControlesAlCrearse) {
  EXPECT_EQ(v->Caption, "DEz0UTL - Cálculo de Datos de Trazado");
  EXPECT_EQ(v->RadioGroup1->Caption, "Elegir Eje Sup o Eje Inf");
  EXPECT_EQ(v->RadioGroup1->Items.Text(), "EJE SUPERIOR\r\nEJE INFERIOR\r\n");
  EXPECT_EQ(v->RadioGroup1->ItemIndex, 0);
  EXPECT_EQ(v->StaticText1->Caption, "Nº del EJE");
  EXPECT_EQ(v->ComboBox1->Items.Count(), 0);
  EXPECT_EQ(v->Label1->Caption, "PK Min =  |  PK Max =");
  EXPECT_EQ(v->ValueListEditor1->Cells(0, 0), "Variable");
  EXPECT_EQ(v->ValueListEditor1->Cells(1, 0), "Valor");
  EXPECT_EQ(v->ValueListEditor1->Strings.Text(),
            "P.K. del Eje  =\r\nd = 0.00\r\nX =\r\nY =\r\nZ, eje =\r\nAz =\r\nZ [d] =\r\n"
            "Z' [%] =\r\nPerIzq[%] =\r\nPerDer[%] =\r\n");
  EXPECT_EQ(v->BitBtn1->Caption, "Actualizar");
  EXPECT_EQ(v->Button1->Caption, "Mandar a archivo");
  EXPECT_EQ(v->Label2->Caption, "Archivo de Resultados");
  EXPECT_EQ(v->Edit1->Text, "Replanteo.DAT");
}

// The window opens with "EJE SUPERIOR" chosen and that family's axes listed; shown again, an
// axis chosen stays; without a data file it opens with an empty list and no message.
TEST_F(VentanaReplanteo, AlMostrarseListaLosEjesDeLaFamiliaElegida) {
  v->Show();
  EXPECT_EQ(v->RadioGroup1->ItemIndex, 0);
  EXPECT_EQ(items().size(), 12u);
  elige_eje("10");
  v->Hide();
  v->Show();
  EXPECT_EQ(v->ComboBox1->Text, "10");
  EXPECT_EQ(items().size(), 12u);
  EXPECT_TRUE(mensajes().empty());

  ArchivoDatos.clear();
  TQVp0RepUTLF sin_datos;
  sin_datos.Show();
  EXPECT_EQ(sin_datos.ComboBox1->Items.Count(), 0);
  EXPECT_TRUE(mensajes().empty());
}

TEST_F(VentanaReplanteo, ListaDeEjesOrdenadaComoTextoYRangoDelEje) {
  v->RadioGroup1Click();
  EXPECT_EQ(items(), (std::vector<std::string>{"1", "10", "11", "12", "2", "3", "4", "5", "6", "7",
                                               "8", "9"}));
  elige_eje("10");
  EXPECT_EQ(v->Label1->Caption, "PK Min = 100.000 | PK Max = 300.000");
  EXPECT_TRUE(v->BitBtn1->Enabled);
  // A typed text that is no axis number leaves "Actualizar" disabled.
  v->ComboBox1->escribe("x");
  EXPECT_FALSE(v->BitBtn1->Enabled);
  v->ComboBox1->escribe("13");
  EXPECT_FALSE(v->BitBtn1->Enabled);

  // The lower family.
  v->RadioGroup1->elige(1);
  EXPECT_EQ(items(), std::vector<std::string>{"1"});
  elige_eje("1");
  EXPECT_EQ(v->Label1->Caption, "PK Min = 0.000 | PK Max = 50.000");
  EXPECT_TRUE(mensajes().empty());
}

TEST_F(VentanaReplanteo, ActualizarCalculaElPuntoDelEjeElegido) {
  v->RadioGroup1Click();
  elige_eje("10");
  v->ValueListEditor1->SetCell(1, 1, "150");
  v->ValueListEditor1->SetCell(1, 2, "2.5");
  v->BitBtn1Click();
  EXPECT_EQ(resultados(), (std::vector<std::string>{"1002.500", "50.000", "101.500", "0.000",
                                                    "101.575", "1.00", "2.00", "3.00"}));
  // Before the axis and outside both cross-fall tables: no plan point, 0 % on each side, and the
  // elevation of the alignment still given; no offset: the axis elevation.
  v->ValueListEditor1->SetCell(1, 1, "20");
  v->ValueListEditor1->SetCell(1, 2, "0.00");
  v->BitBtn1Click();
  EXPECT_EQ(resultados(),
            (std::vector<std::string>{"-1000.000", "-1000.000", "100.200", "-1000.000", "100.200",
                                      "1.00", "0.00", "0.00"}));
  // A chainage that is not a number: nothing computed, nothing said.
  v->ValueListEditor1->SetCell(1, 1, "abc");
  v->BitBtn1Click();
  EXPECT_EQ(v->ValueListEditor1->Cells(1, 5), "100.200");
  EXPECT_TRUE(mensajes().empty());
  // No axis chosen.
  v->ComboBox1->escribe("");
  v->BitBtn1Click();
  EXPECT_EQ(mensajes(), std::vector<std::string>{"El número del eje no es válido."});
}

TEST_F(VentanaReplanteo, MandarAArchivoEscribeLosTitulosUnaVezYUnaLineaPorPulsacion) {
  v->RadioGroup1Click();
  elige_eje("10");
  v->ValueListEditor1->SetCell(1, 1, "150");
  v->ValueListEditor1->SetCell(1, 2, "2.5");
  v->BitBtn1Click();
  v->Button1Click();
  v->ValueListEditor1->SetCell(1, 2, "-1");
  v->BitBtn1Click();
  v->Button1Click();
  EXPECT_EQ(archivo_enmascarado("Replanteo.DAT"),
            std::string(kTitulos) +
                "  SUP  10     150.000   1002.500     50.000      0.000  101.500    2.500  101.575"
                "    1.000    2.000    3.000     <fecha> <hora>\r\n"
                "  SUP  10     150.000    999.000     50.000      0.000  101.500   -1.000  101.520"
                "    1.000    2.000    3.000     <fecha> <hora>\r\n");
  EXPECT_TRUE(mensajes().empty());

  // Another name gives another file, with its titles; a number wider than its column widens it.
  v->Edit1->Text = "Otro.DAT";
  v->ValueListEditor1->SetCell(1, 3, "123456789.5");
  v->Button1Click();
  EXPECT_EQ(archivo_enmascarado("Otro.DAT"),
            std::string(kTitulos) +
                "  SUP  10     150.000 123456789.500     50.000      0.000  101.500   -1.000  "
                "101.520    1.000    2.000    3.000     <fecha> <hora>\r\n");
}

TEST_F(VentanaReplanteo, MandarAArchivoRechazaSinEscribirNada) {
  v->RadioGroup1Click();
  // No axis chosen.
  v->Button1Click();
  EXPECT_EQ(mensajes(), std::vector<std::string>{"El número del eje no es válido."});
  // An axis but no chainage, then no results yet.
  elige_eje("2");
  ui::servicios_registrados().limpia();
  v->Button1Click();
  EXPECT_EQ(mensajes(),
            std::vector<std::string>{"El valor de \"P.K. del Eje\" no es un número válido."});
  v->ValueListEditor1->SetCell(1, 1, "100");
  ui::servicios_registrados().limpia();
  v->Button1Click();
  EXPECT_EQ(mensajes(), std::vector<std::string>{"El valor de \"X\" no es un número válido."});
  // Results, then one cell spoilt.
  v->BitBtn1Click();
  v->ValueListEditor1->SetCell(1, 10, "3,0x");
  ui::servicios_registrados().limpia();
  v->Button1Click();
  EXPECT_EQ(mensajes(),
            std::vector<std::string>{"El valor de \"PerDer[%]\" no es un número válido."});
  // An axis number beyond the table.
  v->ValueListEditor1->SetCell(1, 10, "3.00");
  v->ComboBox1->escribe("31");
  ui::servicios_registrados().limpia();
  v->Button1Click();
  EXPECT_EQ(mensajes(), std::vector<std::string>{"El número del eje no es válido."});
  EXPECT_FALSE(std::filesystem::exists(host("Replanteo.DAT")));
}

// The calculator without a data file: each press that reads it says so, and nothing is written.
TEST_F(ReplanteoSinArchivo, CadaPulsacionLoDice) {
  ArchivoDatos.clear();
  CarpetaProyecto.clear();
  auto v = std::make_unique<TQVp0RepUTLF>();
  v->ComboBox1->Text = "1";
  for (auto manejador : {&TQVp0RepUTLF::RadioGroup1Click, &TQVp0RepUTLF::BitBtn1Click,
                         &TQVp0RepUTLF::Button1Click}) {
    avisos_registrados().limpia();
    EXPECT_NO_THROW(((*v).*manejador)());
    EXPECT_EQ(avisos().textos(), std::vector<std::string>{bridges::beam::MensajeSinArchivoDatos});
  }
  EXPECT_FALSE(std::filesystem::exists("Replanteo.DAT"));
}
