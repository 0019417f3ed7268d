// The summing window driven headlessly: its controls at start, the operators enabling their path
// fields, "Ejecutar" following the list's selection, the set-up file of the chosen family loaded
// and saved with the names up to the selected one, and a run over hand-made G tables.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bridges/composite/suma_tablas_km.hpp"
#include "bridges/composite/ventanas/suma_km2.hpp"
#include "common/lstcondp.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

using bridges::composite::TFormSumaKM2;

class SumaVentana : public PruebaUi {
 protected:
  void suma_ventana_escribe(const std::string& nombre, const std::vector<std::string>& lineas) {
    std::string bytes;
    for (const std::string& l : lineas) bytes += l + "\r\n";
    escribe_bytes(nombre, bytes);
  }
  static std::vector<std::string> suma_ventana_tabla(const std::string& cuerpo) {
    std::vector<std::string> l(12, "cabecera");
    l.push_back(cuerpo);
    return l;
  }
  // The last message the window showed ("" when none).
  std::string suma_ventana_aviso() const {
    const std::vector<std::string> textos = registro.avisos();
    return textos.empty() ? std::string() : textos.back();
  }
  TFormSumaKM2 ventana;
};

TEST_F(SumaVentana, LosControlesEmpiezanConSusTextosYEstados) {
  EXPECT_EQ(ventana.Caption, "Suma KM2");
  EXPECT_EQ(ventana.SumaLabel1->Caption, "Ruta principal");
  EXPECT_EQ(ventana.SumaLabel5->Caption, "Ruta archivo 5");
  EXPECT_EQ(ventana.SumaLabel6->Caption, "Ruta archivo destino");
  EXPECT_EQ(ventana.SumaLabel7->Caption, "Selecciona archivos");
  EXPECT_EQ(ventana.Edit1->Text, "Edit1");
  EXPECT_EQ(ventana.Edit6->Text, "Edit6");
  EXPECT_TRUE(ventana.Edit1->Enabled);
  for (ui::Edit* e : {ventana.Edit2, ventana.Edit3, ventana.Edit4, ventana.Edit5})
    EXPECT_FALSE(e->Enabled) << e->Name;
  for (ui::RadioGroup* r :
       {ventana.RadioGroup1, ventana.RadioGroup2, ventana.RadioGroup3, ventana.RadioGroup4}) {
    ASSERT_EQ(r->Items.Count(), 3);
    EXPECT_EQ(r->Items[0], "Nada");
    EXPECT_EQ(r->Items[1], "Y");
    EXPECT_EQ(r->Items[2], "O");
    EXPECT_EQ(r->ItemIndex, 0);
  }
  EXPECT_EQ(ventana.RadioGroup5->Caption, "Archivos tipo");
  ASSERT_EQ(ventana.RadioGroup5->Items.Count(), 5);
  EXPECT_EQ(ventana.RadioGroup5->Items[4], "CR");
  EXPECT_TRUE(ventana.ListBox1->MultiSelect);
  EXPECT_EQ(ventana.ListBox1->Items.Count(), 0);
  EXPECT_EQ(ventana.SumaCalcula->Caption, "Ejecutar");
  EXPECT_FALSE(ventana.SumaCalcula->Enabled);
}

TEST_F(SumaVentana, CadaOperadorHabilitaSuRutaYElBotonSigueALaSeleccion) {
  ventana.RadioGroup3->elige(2);
  EXPECT_TRUE(ventana.Edit4->Enabled);
  ventana.RadioGroup3->elige(0);
  EXPECT_FALSE(ventana.Edit4->Enabled);
  ventana.ListBox1->Items.Add("!GT.001");
  ventana.ListBox1->ItemIndex = 0;
  ventana.ListBox1Click();
  EXPECT_TRUE(ventana.SumaCalcula->Enabled);
  ventana.ListBox1->ItemIndex = -1;
  ventana.ListBox1Click();
  EXPECT_FALSE(ventana.SumaCalcula->Enabled);
}

// A run over three names with the second selected: the first two are summed, the set-up keeps
// only them, and loading it again fills the window with no selection, "Ejecutar" disabled.
TEST_F(SumaVentana, UnaEjecucionSumaHastaLaSeleccionYGuardaElAjusteQueLuegoSeCarga) {
  BaseObra = sistema("Obra");
  suma_ventana_escribe("A/!GT.001", suma_ventana_tabla("1 2 3 4 5 6"));
  suma_ventana_escribe("B/!GT.001", suma_ventana_tabla("1 1 1 1 1 -9"));
  suma_ventana_escribe("A/!GT.002", suma_ventana_tabla("1 2 3 4 5 6"));
  suma_ventana_escribe("B/!GT.002", suma_ventana_tabla("-7 1 1 1 1 1"));
  std::filesystem::create_directories(host("S"));
  ventana.RadioGroup5->elige(2);  // "PL": no set-up file yet, nothing changes
  ventana.Edit1->Text = sistema("A") + "\\";
  ventana.Edit2->Text = sistema("B") + "\\";
  ventana.Edit6->Text = sistema("S") + "\\";
  ventana.RadioGroup1->elige(2);
  for (const char* n : {"!GT.001", "!GT.002", "!GT.003"}) ventana.ListBox1->Items.Add(n);
  ventana.ListBox1->ItemIndex = 1;
  ventana.ListBox1Click();
  ventana.SumaCalculaClick();
  EXPECT_EQ(suma_ventana_aviso(), "Cálculo terminado");
  EXPECT_EQ(lineas_host(host("S") / "!GT.001").back(),
            std::string(13, ' ') + "     1.000     2.000     3.000     4.000     5.000     9.000");
  EXPECT_EQ(lineas_host(host("S") / "!GT.002").back(),
            std::string(13, ' ') + "     7.000     2.000     3.000     4.000     5.000     6.000");
  EXPECT_FALSE(std::filesystem::exists(host("S") / "!GT.003"));
  const std::string a = sistema("A") + "\\", b = sistema("B") + "\\", s = sistema("S") + "\\";
  EXPECT_EQ(lineas_host(host("Obra.sumPL")),
            (std::vector<std::string>{a, b, "Edit3", "Edit4", "Edit5", s, "1", "!GT.001",
                                      "!GT.002", "2", "0", "0", "0"}));

  TFormSumaKM2 otra;
  otra.RadioGroup5->ItemIndex = 2;
  otra.FormShow();
  EXPECT_EQ(otra.Edit1->Text, a);
  EXPECT_EQ(otra.Edit6->Text, s);
  ASSERT_EQ(otra.ListBox1->Items.Count(), 2);
  EXPECT_EQ(otra.ListBox1->Items[1], "!GT.002");
  EXPECT_EQ(otra.ListBox1->ItemIndex, -1);
  EXPECT_FALSE(otra.SumaCalcula->Enabled);
  EXPECT_EQ(otra.RadioGroup1->ItemIndex, 2);
  EXPECT_TRUE(otra.Edit2->Enabled);
  EXPECT_FALSE(otra.Edit3->Enabled);
}

// Another family reloads the list: the old selection is gone, and "Ejecutar" with it.
TEST_F(SumaVentana, CambiarDeFamiliaVaciaLaListaYDeshabilitaEjecutar) {
  BaseObra = sistema("Obra");
  ventana.ListBox1->Items.Add("!GT.001");
  ventana.ListBox1->ItemIndex = 0;
  ventana.ListBox1Click();
  ASSERT_TRUE(ventana.SumaCalcula->Enabled);
  ventana.RadioGroup5->elige(1);
  EXPECT_EQ(ventana.ListBox1->Items.Count(), 0);
  EXPECT_FALSE(ventana.SumaCalcula->Enabled);
}

// A destination that is the main folder is refused, naming it; the set-up is not saved.
TEST_F(SumaVentana, UnDestinoIgualALaRutaPrincipalNoSeEjecuta) {
  BaseObra = sistema("Obra");
  suma_ventana_escribe("A/!GT.001", suma_ventana_tabla("1 2 3 4 5 6"));
  ventana.Edit1->Text = sistema("A") + "\\";
  ventana.Edit6->Text = sistema("A") + "\\";
  ventana.ListBox1->Items.Add("!GT.001");
  ventana.ListBox1->ItemIndex = 0;
  ventana.SumaCalculaClick();
  EXPECT_EQ(suma_ventana_aviso(),
            bridges::composite::MensajeDestinoEsEntrada + ruta_pantalla(sistema("A") + "\\"));
  EXPECT_EQ(lineas_host(host("A") / "!GT.001").back(), "1 2 3 4 5 6");
  EXPECT_FALSE(std::filesystem::exists(host("Obra.sumTI-a")));
}

}  // namespace
