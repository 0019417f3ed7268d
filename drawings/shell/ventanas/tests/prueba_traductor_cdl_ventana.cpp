// The CDL translator's windows driven headlessly: files chosen in the dialog are listed, each is
// translated beside itself, the result window reports every file, and its buttons go back to the
// translator or close both windows.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "drawings/shell/ventanas/traductor_cdl_ventana.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

class TraductorCdlVentana : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    const std::filesystem::path datos = std::filesystem::path(__FILE__).parent_path() / "../../../../data";
    CarpetaPrograma = ruta_sistema(std::filesystem::canonical(datos));
    f1 = std::make_unique<TCDLToDXFForm1>();
    f2 = std::make_unique<TCDLToDXFForm2>();
    CDLToDXFForm1 = f1.get();
    CDLToDXFForm2 = f2.get();
  }
  void TearDown() override {
    CDLToDXFForm1 = nullptr;
    CDLToDXFForm2 = nullptr;
    f2.reset();
    f1.reset();
    PruebaUi::TearDown();
  }
  std::unique_ptr<TCDLToDXFForm1> f1;
  std::unique_ptr<TCDLToDXFForm2> f2;
};

TEST_F(TraductorCdlVentana, TraduceCadaArchivoYMuestraSuResultado) {
  EXPECT_EQ(f1->Caption, "CDLtoDXF V2.0 --- TRADUCTOR DE CDLs");
  EXPECT_EQ(f1->Button1->Caption, "TRADUCIR ARCHIVOS");
  EXPECT_EQ(f1->OpenDialog1->Filter, "*.cdl|*.cdl");
  EXPECT_EQ(f1->OpenDialog1->Title, "hola");
  escribe_bytes("malo.cdl", "CIRCLE 0,0,0,1,0,x,1,1,0,0,0,0\r\n");
  escribe_bytes("bueno.cdl", "CIRCLE 0,0,0,1,0,8,1,1,0,0,0,0\r\nTEXT 0,0,`a, b`,0,1,0,0,2,1,0,0,0,0\r\n");

  f1->Show();
  // Both files chosen at once in one dialog that allows several; the list shows host paths.
  registro.selecciones.push_back({sistema("malo.cdl"), sistema("bueno.cdl")});
  f1->BitBtn1->Click();
  ASSERT_EQ(registro.pedidos.size(), 1u);
  EXPECT_TRUE(registro.pedidos[0].archivo.varios);
  EXPECT_EQ(f1->Memo1->Lines.Count(), 2);
  EXPECT_EQ(f1->Memo1->Lines[0], host("malo.cdl").string());
  EXPECT_EQ(f1->Memo1->Lines[1], host("bueno.cdl").string());

  f1->Button1->Click();
  EXPECT_FALSE(f1->Visible);
  ASSERT_TRUE(f2->Visible);
  // How many went well on top; below, each file by its host path, the drawing written named.
  EXPECT_EQ(f2->Label1->Caption,
            "1 de 2 archivos traducidos correctamente; los demás dicen por qué en la lista");
  ASSERT_TRUE(f2->Memo1->Visible);
  ASSERT_EQ(f2->Memo1->Lines.Count(), 2);
  EXPECT_EQ(f2->Memo1->Lines[0], host("malo.cdl").string() + ": Error en " +
                                     host("malo.cdl").string() + ", línea 1: Color no válido: 'x'");
  EXPECT_EQ(f2->Memo1->Lines[1], host("bueno.cdl").string() + ": " + kTraduccionCorrecta + ": " +
                                     host("bueno.dxf").string());
  EXPECT_FALSE(std::filesystem::exists(host("malo.dxf")) &&
               std::filesystem::file_size(host("malo.dxf")) > 0 &&
               audita_dxf(host("malo.dxf")).limpio())
      << "a failed file is not a clean drawing";
  const AuditoriaDxf a = audita_dxf(host("bueno.dxf"));
  if (a.disponible) {
    EXPECT_TRUE(a.limpio()) << a.informe;
    EXPECT_EQ(a.total, 2);
  }

  // "Nueva traducción": back to an empty list.
  f2->Button2->Click();
  EXPECT_FALSE(f2->Visible);
  ASSERT_TRUE(f1->Visible);
  EXPECT_EQ(f1->Memo1->Lines.Count(), 0);

  // One file: its own text and its drawing; "Finalizar" closes both windows.
  registro.archivos.push_back(sistema("bueno.cdl"));
  f1->BitBtn1->Click();
  f1->Button1->Click();
  EXPECT_EQ(f2->Label1->Caption,
            std::string(kTraduccionCorrecta) + ": " + host("bueno.dxf").string());
  EXPECT_FALSE(f2->Memo1->Visible);
  f1->Show();
  f2->Button1->Click();
  EXPECT_FALSE(f2->Visible);
  EXPECT_FALSE(f1->Visible);
}

}  // namespace
