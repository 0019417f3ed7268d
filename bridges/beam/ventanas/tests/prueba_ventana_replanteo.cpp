// The setting-out calculator driven headless on a project of twelve upper straight axes and one
// lower axis: the controls as created, the axis list sorted as text, the chainage range of the
// chosen axis, "Actualizar" filling the results against the geometry worked by hand, the result
// file written byte for byte over two presses (the stamp masked), and every typed field refused by
// its caption before anything is computed or written.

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
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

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
            "P.K. del Eje  =\r\nd (Dcha.>0) = 0.00\r\nX =\r\nY =\r\nZ, eje =\r\nAz =\r\nZ [d] =\r\n"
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

// Axis 10 runs north from (1000, 0) with its chainages from 100: at P.K. 150 it is at (1000, 50),
// azimuth 0; 2.5 m to its right is x = 1002.5. The alignment climbs 1 % from 100 m at chainage 0:
// 100 + 0.01 x 150 = 101.5. A cross-fall rises away from the axis: the right one of 3 % lifts the
// point 2.5 m to the right by 2.5 x 0.03 = 0.075 m, the left one of 2 % the point 1 m to the left
// by 0.02 m.
TEST_F(VentanaReplanteo, ActualizarCalculaElPuntoDelEjeElegido) {
  v->RadioGroup1Click();
  elige_eje("10");
  v->ValueListEditor1->SetCell(1, 1, "150");
  v->ValueListEditor1->SetCell(1, 2, "2.5");
  v->BitBtn1->Click();
  EXPECT_TRUE(mensajes().empty());
  EXPECT_EQ(resultados(), (std::vector<std::string>{"1002.500", "50.000", "101.500", "0.000",
                                                    "101.575", "1.00", "2.00", "3.00"}));
  v->ValueListEditor1->SetCell(1, 2, " -1 ");
  v->BitBtn1->Click();
  EXPECT_EQ(resultados(), (std::vector<std::string>{"999.000", "50.000", "101.500", "0.000",
                                                    "101.520", "1.00", "2.00", "3.00"}));
  // Another axis chosen: the results of this one go.
  elige_eje("2");
  EXPECT_EQ(resultados(), std::vector<std::string>(8, ""));
  EXPECT_TRUE(mensajes().empty());
}

TEST_F(VentanaReplanteo, MandarAArchivoEscribeLosTitulosUnaVezYUnaLineaPorPulsacion) {
  v->RadioGroup1Click();
  elige_eje("10");
  v->ValueListEditor1->SetCell(1, 1, "150");
  v->ValueListEditor1->SetCell(1, 2, "2.5");
  v->BitBtn1->Click();
  v->Button1->Click();
  // The second press writes the point of the offset it reads, "Actualizar" or not.
  v->ValueListEditor1->SetCell(1, 2, "-1");
  v->Button1->Click();
  EXPECT_EQ(archivo_enmascarado("Replanteo.DAT"),
            std::string(kTitulos) +
                "  SUP  10     150.000   1002.500     50.000      0.000  101.500    2.500  101.575"
                "    1.000    2.000    3.000     <fecha> <hora>\r\n"
                "  SUP  10     150.000    999.000     50.000      0.000  101.500   -1.000  101.520"
                "    1.000    2.000    3.000     <fecha> <hora>\r\n");
  EXPECT_EQ(v->ValueListEditor1->Cells(1, 7), "101.520");
  EXPECT_TRUE(mensajes().empty());

  // Another name gives another file, with its titles; a result typed over is computed again.
  v->Edit1->Text = "Otro.DAT";
  v->ValueListEditor1->SetCell(1, 3, "123456789.5");
  v->Button1->Click();
  EXPECT_EQ(archivo_enmascarado("Otro.DAT"),
            std::string(kTitulos) +
                "  SUP  10     150.000    999.000     50.000      0.000  101.500   -1.000  "
                "101.520    1.000    2.000    3.000     <fecha> <hora>\r\n");
}

// Each typed field against the slips a careless user types, through both presses: the refusal
// names the field by its caption and marks it, the results shown go and the result file keeps its
// bytes. The chainage must lie between the "PK Min" and "PK Max" shown for the axis.
TEST_F(VentanaReplanteo, CadaCampoRechazaLoQueNoEsUnNumeroDeSuRangoSinEscribir) {
  v->RadioGroup1Click();
  elige_eje("10");
  v->ValueListEditor1->SetCell(1, 1, "150");
  v->Button1->Click();
  ASSERT_TRUE(mensajes().empty());
  const std::string antes = lee_bytes("Replanteo.DAT");
  ASSERT_FALSE(antes.empty());
  ASSERT_EQ(v->Label1->Caption, "PK Min = 100.000 | PK Max = 300.000");

  using prueba_campos::rechazo;
  struct Fila {
    int fila;
    prueba_campos::CampoTecleado campo;
    std::vector<std::pair<std::string, std::string>> mas;
  };
  const prueba_campos::CampoTecleado pk{"P.K. del Eje", "un número entre 100 y 300",
                                        "un número entre 100 y 300"};
  const prueba_campos::CampoTecleado d{"d (Dcha.>0)", "un número entre -1000 y 1000",
                                       "un número entre -1000 y 1000", true, true};
  const Fila filas[] = {
      {1, pk,
       {{"12 0", rechazo(pk.campo, "12 0", pk.admite)},
        {"-50", rechazo(pk.campo, "-50", pk.admite)},
        {"99.999", rechazo(pk.campo, "99.999", pk.admite)},
        {"300.5", rechazo(pk.campo, "300.5", pk.admite)}}},
      {2, d, {{"1500", rechazo(d.campo, "1500", d.admite)}}},
  };
  auto pulsa_ambos = [&](const std::string& mensaje, const ui::Control& marcado) {
    for (ui::Button* boton : {static_cast<ui::Button*>(v->BitBtn1), v->Button1}) {
      SCOPED_TRACE(boton->Caption);
      v->ValueListEditor1->SetCell(1, 3, "1002.500");
      ui::servicios_registrados().limpia();
      boton->Click();
      EXPECT_EQ(mensajes(), std::vector<std::string>{mensaje});
      EXPECT_TRUE(ui::campo_marcado(marcado));
      EXPECT_EQ(resultados(), std::vector<std::string>(8, ""));
    }
  };
  for (const Fila& f : filas) {
    const std::string bueno = v->ValueListEditor1->Cells(1, f.fila);
    auto casos = prueba_campos::deslices(f.campo);
    casos.insert(casos.end(), f.mas.begin(), f.mas.end());
    for (const auto& [texto, mensaje] : casos) {
      SCOPED_TRACE(f.campo.campo + " = \"" + texto + "\"");
      v->ValueListEditor1->SetCell(1, f.fila, texto);
      pulsa_ambos(mensaje, *v->ValueListEditor1);
    }
    v->ValueListEditor1->SetCell(1, f.fila, bueno);
  }
  // The axis, typed in its box: a whole number among the twelve listed.
  const prueba_campos::CampoTecleado eje = prueba_campos::entero_de("Nº del EJE", 1, 12);
  auto casos = prueba_campos::deslices(eje);
  casos.emplace_back("13", rechazo(eje.campo, "13", eje.admite));
  casos.emplace_back("1 0", rechazo(eje.campo, "1 0", eje.admite));
  for (const auto& [texto, mensaje] : casos) {
    SCOPED_TRACE("eje \"" + texto + "\"");
    v->ComboBox1->escribe(texto);
    pulsa_ambos(mensaje, *v->ComboBox1);
  }
  EXPECT_EQ(lee_bytes("Replanteo.DAT"), antes);

  // Read well again, each field loses its mark and the press writes.
  v->ComboBox1->escribe(" 10 ");
  ui::servicios_registrados().limpia();
  v->Button1->Click();
  EXPECT_TRUE(mensajes().empty());
  EXPECT_FALSE(ui::campo_marcado(*v->ComboBox1));
  EXPECT_FALSE(ui::campo_marcado(*v->ValueListEditor1));
  EXPECT_EQ(lee_bytes("Replanteo.DAT").size(), 2 * antes.size() - std::string(kTitulos).size());
}

TEST_F(VentanaReplanteo, SinEleccionDeFamiliaNiPuntoDeLaRasanteNoSeEscribe) {
  v->RadioGroup1Click();
  elige_eje("1");
  v->ValueListEditor1->SetCell(1, 1, "20");
  // No family chosen.
  v->RadioGroup1->ItemIndex = -1;
  v->Button1->Click();
  EXPECT_EQ(mensajes(), std::vector<std::string>{"Elija el eje superior o el inferior."});
  // The upper family's alignment cut short at chainage 15: axis 1 (chainages 10 to 210) has a
  // plan point at 20 but no elevation.
  v->RadioGroup1->ItemIndex = 0;
  escribe_bytes("obra.CPA", std::regex_replace(proyecto(), std::regex("1000\\.0 110\\.0"),
                                               "15.0 100.15"));
  ui::servicios_registrados().limpia();
  v->Button1->Click();
  EXPECT_EQ(mensajes(), std::vector<std::string>{
                            "La rasante del eje 1 no llega al P.K. 20.000: no hay cota ni "
                            "pendiente."});
  EXPECT_EQ(resultados(), std::vector<std::string>(8, ""));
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
