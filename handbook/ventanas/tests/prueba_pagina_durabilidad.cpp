// The "Durabilidad" page driven headlessly: the result row of the concrete page against the
// worked cases of EHE-08 article 37 (reinforced IIb, prestressed IIIc, Qb, mass concrete), the
// cement rule of prestressed concrete, the class filters and the design-detail counter over the
// program's own detail pictures.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"

namespace fs = std::filesystem;

namespace {

class PaginaDurabilidad : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    prueba_app::textos_numerados(260, "texto ");
    app::DataModule1 = &modulo;
  }

  std::vector<std::string> fila_resultado() {
    ui::DataSet& t = *modulo.DurabClientDataSet1;
    EXPECT_EQ(t.RecordCount(), 1);
    t.First();
    return {t.FieldByName("fck,Min [MPa]").AsString(), t.FieldByName("a/c,max").AsString(),
            t.FieldByName("c,min [kg/m3]").AsString(), t.FieldByName("r,min [mm]").AsString()};
  }

  // A program folder holding the detail pictures of the suite's data and a language file.
  void programa_con_detalles(const std::string& id_imagen) {
    const fs::path detalles = raiz / "BitMaps" / "Durabilidad" / "DisegnoDetalles";
    fs::create_directories(detalles);
    fs::copy(prueba_app::carpeta_datos() / "BitMaps" / "Durabilidad" / "DisegnoDetalles",
             detalles);
    // Neither another language's picture nor a second view of a detail counts.
    fs::copy_file(detalles / "ESP_1_1.GIF", detalles / "ENG_5_1.GIF");
    fs::copy_file(detalles / "ESP_1_1.GIF", detalles / "ESP_1_2.GIF");
    prueba_app::escribe(raiz / "IDIOMAS" / "textos.txt",
                        "[General]\r\nIdImg=" + id_imagen + "\r\n");
    CarpetaPrograma = sistema(raiz);
  }

  app::TDataModule1 modulo;
  app::TGOLTF1 v;
};

TEST_F(PaginaDurabilidad, LaFilaDeResultadosSigueLasTablasDeDurabilidad) {
  struct Caso {
    const char* descripcion;
    int tipo, general, especifica, cemento, control, vida;
    const char* fck;
    std::vector<std::string> fila;
  };
  const std::vector<Caso> casos{
      {"armado IIb CEM I control 1", 1, 2, 0, 0, 1, 0, "25", {"30.0", "0.55", "300", "25"}},
      {"armado I 100 años fck 40 control 2", 1, 0, 0, 0, 2, 1, "40",
       {"25.0", "0.65", "250", "35"}},
      {"pretensado IIIc CEM II/A-S", 2, 5, 0, 1, 1, 0, "25", {"35.0", "0.45", "350", "texto 224"}},
      {"armado I con Qb", 1, 0, 2, 0, 1, 0, "25", {"30.0", "0.50", "350", "texto 224"}},
      {"en masa IIa con Qb", 0, 1, 2, 0, 1, 0, "25", {"30.0", "0.50", "300", "texto 224"}},
      {"en masa IIa sin clase específica", 0, 1, 0, 0, 1, 0, "25", {"20.0", "0.65", "200", "-"}},
      // A strength that is not one (or beyond 90 MPa): the cover, which depends on it, empty.
      {"fck ilegible", 1, 2, 0, 0, 1, 0, "x", {"30.0", "0.55", "300", ""}},
      {"fck de dos números", 1, 2, 0, 0, 1, 0, "25 0", {"30.0", "0.55", "300", ""}},
      {"fck negativo", 1, 2, 0, 0, 1, 0, "-25", {"30.0", "0.55", "300", ""}},
      {"fck absurdo", 1, 2, 0, 0, 1, 0, "1e300", {"30.0", "0.55", "300", ""}},
  };
  for (const Caso& c : casos) {
    v.RadioGroup4->ItemIndex = c.tipo;
    v.ComboBoxEx4->ItemIndex = c.general;
    v.ComboBoxEx5->ItemIndex = c.especifica;
    v.ComboBoxEx6->ItemIndex = c.cemento;
    v.RadioGroup3->ItemIndex = c.control;
    v.RadioGroup2->ItemIndex = c.vida;
    v.ComboBoxEx7->Text = c.fck;
    v.CalculaDurabHormigon(*modulo.DurabClientDataSet1);
    EXPECT_EQ(fila_resultado(), c.fila) << c.descripcion;
    // The combo is marked while it holds no strength; it says nothing as the user types.
    EXPECT_EQ(ui::campo_marcado(*v.ComboBoxEx7), c.fila[3].empty()) << c.descripcion;
    EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
  }
}

TEST_F(PaginaDurabilidad, ElPretensadoSoloAdmiteSusCementos) {
  struct Caso {
    int cemento;
    int queda;
  };
  for (const Caso& c : {Caso{1, 0}, Caso{11, 0}, Caso{3, 3}, Caso{9, 9}}) {
    v.RadioGroup4->ItemIndex = 1;
    v.ComboBoxEx6->ItemIndex = c.cemento;
    v.RadioGroup4->elige(2);
    EXPECT_EQ(v.ComboBoxEx6->ItemIndex, c.queda) << c.cemento;
    if (c.queda == 0) {
      EXPECT_EQ(v.ComboBoxEx6->Text, "CEM-I");
    }
    EXPECT_EQ(modulo.DurabClientDataSet1->RecordCount(), 1);
  }
  // A reinforced concrete keeps any cement.
  v.ComboBoxEx6->ItemIndex = 11;
  v.RadioGroup4->elige(1);
  EXPECT_EQ(v.ComboBoxEx6->ItemIndex, 11);
}

TEST_F(PaginaDurabilidad, ElMenuMuestraLaPaginaFiltraLasClasesYCalcula) {
  ui::DataSet& gen = *modulo.ClaseGenClientDataSet1;
  for (const char* d : {"I", "IIa", "IIb"}) {
    gen.Append();
    gen.FieldByName("Designacion").SetAsString(d);
    gen.Post();
  }
  v.Durabilidad1->Click();
  EXPECT_EQ(v.PageControl1->ActivePage(), v.Durabilidad1_);
  EXPECT_EQ(v.ComboBoxEx4->Text, "IIa");
  EXPECT_EQ(v.ComboBoxEx5->ItemIndex, 0);
  ASSERT_EQ(gen.RecordCount(), 1);
  gen.First();
  EXPECT_EQ(gen.FieldByName("Designacion").AsString(), "IIa");
  EXPECT_EQ(fila_resultado(), (std::vector<std::string>{"25.0", "0.60", "275", "20"}));
  EXPECT_EQ(v.DurabDBGrid1->conjunto(), modulo.DurabClientDataSet1);
  EXPECT_EQ(v.Durabilidad1_->ImageIndex, 40);
  EXPECT_EQ(v.Hormign2->ImageIndex, 40);
  EXPECT_EQ(v.Acero4->ImageIndex, 41);
  EXPECT_EQ(v.TabSheetDurabAcero1_->ImageIndex, 40);
  EXPECT_EQ(v.AlternativaProteccion, 1);
  EXPECT_FALSE(v.DurabToolButton1->Enabled);

  // The specific class with no description table leaves the row as it was.
  v.ComboBoxEx5->elige(2);
  EXPECT_EQ(fila_resultado()[3], "20");

  v.Acero3->Click();
  EXPECT_EQ(v.PageControl5->ActivePage(), v.Acero4);
  EXPECT_EQ(v.Acero4->ImageIndex, 40);
  EXPECT_EQ(v.Hormign2->ImageIndex, 41);
}

TEST_F(PaginaDurabilidad, LasClasesDeCorrosividadSeverasLlevanLaNota) {
  struct Caso {
    int clase;
    const char* nota;
  };
  for (const Caso& c : {Caso{0, ""}, Caso{2, ""}, Caso{3, "texto 164"}, Caso{5, "texto 164"}}) {
    v.AlternativaProteccion = 4;
    v.DurabComboBoxEx2->elige(c.clase);
    EXPECT_EQ(v.DurabLabelNota1->Caption, c.nota) << c.clase;
    EXPECT_EQ(v.AlternativaProteccion, 1);
    EXPECT_EQ(modulo.DurabClientDataSet3->Filter(),
              "Clase='" + v.DurabComboBoxEx2->Text + "' and Alternativa=1");
  }
}

TEST_F(PaginaDurabilidad, ElContadorDeDetallesDaLaVueltaEnAmbosSentidos) {
  programa_con_detalles("");  // no id: "ESP"
  std::vector<int> adelante;
  for (int i = 0; i < 4; ++i) {
    v.CambiaImagenDetalle(true);
    adelante.push_back(v.DetalleDurabilidad);
  }
  EXPECT_EQ(adelante, (std::vector<int>{2, 3, 4, 1}));
  std::vector<int> atras;
  for (int i = 0; i < 2; ++i) {
    v.CambiaImagenDetalle(false);
    atras.push_back(v.DetalleDurabilidad);
  }
  EXPECT_EQ(atras, (std::vector<int>{4, 3}));

  // The button steps and shows the picture of the detail.
  EXPECT_TRUE(v.ImageDisegnoDet1_1->Picture.Empty());
  v.ToolButtonDisegnoDet2->Click();
  EXPECT_EQ(v.DetalleDurabilidad, 4);
  EXPECT_FALSE(v.ImageDisegnoDet1_1->Picture.Empty());
}

TEST_F(PaginaDurabilidad, ConUnaSolaImagenElContadorNoSeMueve) {
  programa_con_detalles("ENG");  // only ENG_5_1.GIF
  v.CambiaImagenDetalle(true);
  EXPECT_EQ(v.DetalleDurabilidad, 1);
  v.CambiaImagenDetalle(false);
  EXPECT_EQ(v.DetalleDurabilidad, 1);
}

// Choosing the cement of a prestressed concrete: a cement it does not admit is refused with text
// 225 and becomes "CEM-I"; an admitted one, or any under reinforced concrete, stays silently. The
// result row follows the strength chosen.
TEST_F(PaginaDurabilidad, ElCementoElegidoEnPretensadoSeRechazaConSuMensaje) {
  auto& pedidos = ui::servicios_registrados().pedidos;
  struct Caso {
    int tipo, cemento, queda;
    bool aviso;
  };
  for (const Caso& c : {Caso{2, 1, 0, true}, Caso{2, 15, 0, true}, Caso{2, 4, 4, false},
                        Caso{2, 6, 6, false}, Caso{1, 15, 15, false}, Caso{0, 12, 12, false}}) {
    pedidos.clear();
    v.RadioGroup4->ItemIndex = c.tipo;
    v.ComboBoxEx6->elige(c.cemento);
    EXPECT_EQ(v.ComboBoxEx6->ItemIndex, c.queda) << c.cemento;
    ASSERT_EQ(pedidos.size(), c.aviso ? 1u : 0u) << c.cemento;
    if (c.aviso) {
      EXPECT_EQ(pedidos[0].texto, "texto 225");
      EXPECT_EQ(pedidos[0].tipo, ui::TipoMensaje::mtError);
      EXPECT_EQ(v.ComboBoxEx6->Text, "CEM-I");
    }
    EXPECT_EQ(modulo.DurabClientDataSet1->RecordCount(), 1);
  }
  // fck 40 for reinforced I, 100 years, control 2: the cover of 35 mm (EHE-08 table 37.2.4.1.a).
  v.RadioGroup4->ItemIndex = 1;
  v.ComboBoxEx4->ItemIndex = 0;
  v.RadioGroup3->ItemIndex = 2;
  v.RadioGroup2->ItemIndex = 1;
  v.ComboBoxEx6->ItemIndex = 0;
  v.ComboBoxEx7->elige(3);
  EXPECT_EQ(fila_resultado()[3], "35");
}

// Rusting grade and preparation grade: the lists by rusting grade, and the picture of each pair
// found by its name in the program folder; a missing picture leaves the one shown.
TEST_F(PaginaDurabilidad, GradosDePreparacionSuperficialYSusImagenes) {
  CarpetaPrograma = sistema(prueba_app::carpeta_datos());
  v.ComboBoxExPrepSup1->elige(3);  // "D"
  EXPECT_EQ(v.ComboBoxExPrepSup2->Items.Count(), 5);
  EXPECT_EQ(v.ComboBoxExPrepSup2->Text, "St 2");
  EXPECT_EQ(v.ImagePrepSup1->Picture.Graphic(), ui::FormatoImagen::JPEG);
  EXPECT_EQ(v.ImagePrepSup2->Picture.Graphic(), ui::FormatoImagen::JPEG);  // D_St2.jpg
  v.ComboBoxExPrepSup1->elige(0);  // "A"
  EXPECT_EQ(v.ComboBoxExPrepSup2->Items.Count(), 2);
  EXPECT_EQ(v.ComboBoxExPrepSup2->Text, "Sa 2(1/2)");

  // Each pair against a program folder holding only the picture of its name.
  const fs::path carpeta = raiz / "BitMaps" / "Durabilidad" / "PrepSup";
  CarpetaPrograma = sistema(raiz);
  struct Caso {
    const char* oxidacion;
    const char* grado;
    const char* imagen;
  };
  const Caso casos[] = {{"A", "Sa 2(1/2)", "A_Sa2.5.jpg"}, {"A", "Sa 3", "A_Sa3.jpg"},
                        {"b", "St 2", "B_St2.jpg"},       {"C", "St 3", "C_St3.jpg"},
                        {"D", "Sa 2", "D_Sa2.jpg"},       {"D", "sA 3", "D_Sa3.jpg"}};
  for (const Caso& c : casos) {
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    fs::copy_file(prueba_app::carpeta_datos() / "BitMaps" / "Durabilidad" / "PrepSup" / c.imagen,
                  carpeta / c.imagen);
    v.ImagePrepSup2->Picture.Clear();
    v.ComboBoxExPrepSup1->Text = c.oxidacion;
    v.ComboBoxExPrepSup2->Text = c.grado;
    v.ComboBoxExPrepSup2Change();
    EXPECT_FALSE(v.ImagePrepSup2->Picture.Empty()) << c.imagen;
    // Another grade has no picture here: the one shown stays.
    v.ComboBoxExPrepSup2->Text = std::string(c.grado) == "St 2" ? "St 3" : "St 2";
    v.ComboBoxExPrepSup2Change();
    EXPECT_FALSE(v.ImagePrepSup2->Picture.Empty()) << c.imagen;
  }

  // A rusting grade that is not A to D: text 259, the lists unchanged.
  auto& pedidos = ui::servicios_registrados().pedidos;
  pedidos.clear();
  v.ComboBoxExPrepSup1->Text = "E";
  v.ComboBoxExPrepSup1Change();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].texto, "texto 259");
  EXPECT_EQ(v.ComboBoxExPrepSup2->Items.Count(), 2);
}

// Coating alternatives of class C3: 1 to 3. Neither end can be passed; past the last one the
// "next" button is disabled and the number stays.
TEST_F(PaginaDurabilidad, AlternativasDeProteccionConSusLimites) {
  ui::DataSet& capas = *modulo.DurabClientDataSet3;
  for (int n : {1, 2, 3}) {
    capas.Append();
    capas.FieldByName("Clase").SetAsString("C3");
    capas.FieldByName("Alternativa").SetAsInteger(n);
    capas.Post();
  }
  v.DurabComboBoxEx2->elige(2);  // "C3"
  ASSERT_EQ(v.AlternativaProteccion, 1);
  v.DurabToolButton1->Click();
  EXPECT_EQ(v.AlternativaProteccion, 1);
  EXPECT_FALSE(v.DurabToolButton1->Enabled);
  v.DurabToolButton2->Click();
  v.DurabToolButton2->Click();
  EXPECT_EQ(v.AlternativaProteccion, 3);
  EXPECT_TRUE(v.DurabToolButton1->Enabled);
  EXPECT_TRUE(v.DurabToolButton2->Enabled);
  v.DurabToolButton2->Click();
  EXPECT_EQ(v.AlternativaProteccion, 3);
  EXPECT_FALSE(v.DurabToolButton2->Enabled);
  EXPECT_EQ(capas.Filter(), "Clase='C3' and Alternativa=3");
  EXPECT_EQ(modulo.DurabClientDataSet4->Filter(), "Clase='C3' and Alternativa=3");
  ASSERT_EQ(capas.RecordCount(), 1);
  v.DurabToolButton1->Click();
  EXPECT_EQ(v.AlternativaProteccion, 2);
  EXPECT_TRUE(v.DurabToolButton2->Enabled);
  EXPECT_EQ(capas.Filter(), "Clase='C3' and Alternativa=2");
}

// The surface-preparation halves follow the tabs' sizes.
TEST_F(PaginaDurabilidad, LasMitadesSiguenAlTamanoDeLaPestana) {
  v.TabSheetDurabAcero4_->Width = 801;
  v.TabSheetDurabAcero4_Resize();
  EXPECT_EQ(v.PanelPrepSup1->Width, 400);
  v.TabSheetDurabAcero5_->Width = 600;
  v.TabSheetDurabAcero5_->Height = 501;
  v.TabSheetDurabAcero5_Resize();
  EXPECT_EQ(v.DisegnoDet2->Width, 300);
  EXPECT_EQ(v.DisegnoDet2_1->Height, 250);
  v.DisegnoDet2->Width = 0;  // a hidden panel stays hidden
  v.TabSheetDurabAcero5_Resize();
  EXPECT_EQ(v.DisegnoDet2->Width, 0);
}

}  // namespace
