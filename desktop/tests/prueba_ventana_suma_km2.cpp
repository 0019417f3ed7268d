// The result-summing window on screen (offscreen) after the program's own start-up
// ("golt suma-km2"): shown on a job whose set-up file of the first table family holds folders,
// two table names and an operator, then a name picked and a second operator chosen as the user
// would; its captions fit their controls and a picture of the window, saved in the test's folder,
// is not blank.

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "bridges/composite/ventanas/suma_km2.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "desktop/arranque.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"

namespace {

namespace fs = std::filesystem;
using bridges::composite::TFormSumaKM2;

class VentanaSumaKm2 : public prueba::Escritorio {
 protected:
  void TearDown() override {
    prueba::Escritorio::TearDown();
    app::reinicia_arranque();
    fs::current_path(fs::temp_directory_path());
    BaseObra.clear();
  }
};

TEST_F(VentanaSumaKm2, LaVentanaConSuAjusteCargadoSeFotografia) {
  // The set-up file of family "TI-a" of the job "obra": the six folders, the index of the last
  // name, the two names, the operators of files 2 to 5 ("Y" for file 2).
  std::ofstream(carpeta / "obra.sumTI-a", std::ios::binary)
      << "\\obras\\puente\\kmr\\\r\n\\obras\\puente\\kmr2\\\r\n\r\n\r\n\r\n"
         "\\obras\\puente\\suma\\\r\n1\r\nLG1.RES\r\nLQ2.RES\r\n1\r\n0\r\n0\r\n0\r\n";
  BaseObra = ruta_sistema(carpeta / "obra");

  const app::PeticionPrograma peticion = app::interpreta_argumentos({"suma-km2"});
  ASSERT_TRUE(peticion.error.empty()) << peticion.error;
  auto* suma = dynamic_cast<TFormSumaKM2*>(escritorio::arranca(peticion.programa));
  ASSERT_NE(suma, nullptr);
  suma->Show();
  esc().pasa();
  EXPECT_EQ(prueba::textos_recortados(*suma), std::vector<std::string>{});
  // Showing the window loaded the family's set-up.
  EXPECT_EQ(suma->Edit1->Text, "\\obras\\puente\\kmr\\");
  EXPECT_EQ(suma->Edit6->Text, "\\obras\\puente\\suma\\");
  ASSERT_EQ(suma->ListBox1->Items.Count(), 2);
  EXPECT_TRUE(suma->Edit2->Enabled);
  EXPECT_FALSE(suma->SumaCalcula->Enabled);

  // A name picked with two jobs chosen enables "Ejecutar"; "O" for file 3 enables its folder,
  // and "Ejecutar" waits for that folder to be typed.
  esc().accion([&] {
    suma->ListBox1->ItemIndex = 1;
    suma->ListBox1->Selected[1] = true;
    suma->ListBox1Click();
  });
  EXPECT_TRUE(suma->SumaCalcula->Enabled);
  esc().accion([&] { suma->RadioGroup2->elige(2); });
  EXPECT_TRUE(suma->Edit3->Enabled);
  EXPECT_FALSE(suma->SumaCalcula->Enabled);
  esc().accion([&] { suma->Edit3->escribe("\\obras\\puente\\kmr3\\"); });
  EXPECT_TRUE(suma->SumaCalcula->Enabled);
  EXPECT_TRUE(ui::servicios_registrados().avisos().empty());

  espera(50);
  EXPECT_TRUE(prueba::foto_con_dibujo(*suma, carpeta / "suma_km2.png"));
}

}  // namespace
