// The "Durabilidad" page driven headlessly: the result row of the concrete page against the
// worked cases of EHE-08 article 37 (reinforced IIb, prestressed IIIc, Qb, mass concrete), the
// cement rule of prestressed concrete, the class filters and the design-detail counter over the
// program's own detail pictures.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/estado_golt.hpp"
#include "app/golt_f1.hpp"
#include "app/modulo_datos1.hpp"
#include "app/tests/ayuda_app.hpp"
#include "common/lstcondp.hpp"
#include "ui/servicios.hpp"

namespace fs = std::filesystem;

namespace {

class PaginaDurabilidad : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    prueba_app::textos_numerados(240, "texto ");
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
      {"fck ilegible vale 25", 1, 2, 0, 0, 1, 0, "x", {"30.0", "0.55", "300", "25"}},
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

}  // namespace
