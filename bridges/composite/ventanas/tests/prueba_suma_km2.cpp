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
  // The fields start empty (not with the control names "Edit1" … "Edit6").
  for (ui::Edit* e : {ventana.Edit1, ventana.Edit2, ventana.Edit3, ventana.Edit4, ventana.Edit5,
                      ventana.Edit6})
    EXPECT_EQ(e->Text, "") << e->Name;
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

TEST_F(SumaVentana, CadaOperadorHabilitaSuRuta) {
  ventana.RadioGroup3->elige(2);
  EXPECT_TRUE(ventana.Edit4->Enabled);
  ventana.RadioGroup3->elige(0);
  EXPECT_FALSE(ventana.Edit4->Enabled);
}

// "Ejecutar" waits for a table and two jobs: the main folder, a file in use with its folder, and
// the destination; each case takes one of them away from the full choice.
TEST_F(SumaVentana, EjecutarSeHabilitaConUnaTablaYDosObras) {
  struct Caso {
    const char* que;
    bool tabla;
    const char* principal;
    int operador2;
    const char* carpeta2;
    int operador3;
    const char* carpeta3;
    const char* destino;
    bool habilitado;
  };
  const Caso casos[] = {
      {"todo elegido", true, "\\a\\", 1, "\\b\\", 0, "", "\\s\\", true},
      {"el archivo 3 con \"O\"", true, "\\a\\", 0, "", 2, "\\c\\", "\\s\\", true},
      {"sin tabla elegida", false, "\\a\\", 1, "\\b\\", 0, "", "\\s\\", false},
      {"sin ruta principal", true, " ", 1, "\\b\\", 0, "", "\\s\\", false},
      {"una sola obra", true, "\\a\\", 0, "\\b\\", 0, "", "\\s\\", false},
      {"un archivo en uso sin ruta", true, "\\a\\", 1, "\\b\\", 1, "", "\\s\\", false},
      {"sin destino", true, "\\a\\", 1, "\\b\\", 0, "", "", false},
  };
  // The list from a set-up file that names one table and chooses nothing else.
  BaseObra = sistema("Obra");
  escribe_bytes("Obra.sumTI-a", "\r\n\r\n\r\n\r\n\r\n\r\n0\r\n!GT.001\r\n0\r\n0\r\n0\r\n0\r\n");
  for (const Caso& c : casos) {
    TFormSumaKM2 v;
    v.FormShow();
    ASSERT_EQ(v.ListBox1->Items.Count(), 1);
    EXPECT_FALSE(v.SumaCalcula->Enabled);
    // In the order a user may take: the table first, the folders after.
    if (c.tabla) {
      v.ListBox1->ItemIndex = 0;
      v.ListBox1Click();
    }
    v.Edit1->escribe(c.principal);
    v.RadioGroup1->elige(c.operador2);
    v.Edit2->escribe(c.carpeta2);
    v.RadioGroup2->elige(c.operador3);
    v.Edit3->escribe(c.carpeta3);
    v.Edit6->escribe(c.destino);
    EXPECT_EQ(v.SumaCalcula->Enabled, c.habilitado) << c.que;
    // Unselecting the table disables it again.
    v.ListBox1->ItemIndex = -1;
    v.ListBox1Click();
    EXPECT_FALSE(v.SumaCalcula->Enabled) << c.que;
  }
}

// Without a set-up file the list holds the tables of a known kind ("G" or "Q" second) of the
// main folder, and follows that folder as it is typed; a set-up file's names stay.
TEST_F(SumaVentana, SinAjusteLaListaSonLasTablasDeLaRutaPrincipal) {
  BaseObra = sistema("Obra");
  for (const char* n : {"A/!GT.001", "A/LQ2.RES", "A/notas.txt", "A/!X.003", "B/!GT.009"})
    suma_ventana_escribe(n, {"x"});
  ventana.FormShow();
  EXPECT_EQ(ventana.ListBox1->Items.Count(), 0);
  ventana.Edit1->escribe(sistema("A") + "\\");
  ASSERT_EQ(ventana.ListBox1->Items.Count(), 2);
  EXPECT_EQ(ventana.ListBox1->Items[0], "!GT.001");
  EXPECT_EQ(ventana.ListBox1->Items[1], "LQ2.RES");
  ventana.Edit1->escribe(sistema("B") + "\\");
  ASSERT_EQ(ventana.ListBox1->Items.Count(), 1);
  EXPECT_EQ(ventana.ListBox1->Items[0], "!GT.009");

  escribe_bytes("Obra.sumTI-a",
                sistema("A") + "\\\r\n\r\n\r\n\r\n\r\n\r\n0\r\n!GT.777\r\n0\r\n0\r\n0\r\n0\r\n");
  ventana.FormShow();
  ventana.Edit1->escribe(sistema("B") + "\\");
  ASSERT_EQ(ventana.ListBox1->Items.Count(), 1);
  EXPECT_EQ(ventana.ListBox1->Items[0], "!GT.777");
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
            (std::vector<std::string>{a, b, "", "", "", s, "1", "!GT.001", "!GT.002", "2", "0",
                                      "0", "0"}));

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
  ventana.Edit1->Text = sistema("A") + "\\";
  ventana.Edit6->Text = sistema("S") + "\\";
  ventana.RadioGroup1->elige(1);
  ventana.Edit2->escribe(sistema("B") + "\\");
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
