// The side-wall program's windows after the suite's own start-up: the help window's texts, picture
// and button; the DXF list window listing the drawings folder and opening the chosen drawing; the
// menu's "Geometría y Armado de Muros" entries reaching both windows and the installed run.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/ventanas/menu_planos_ventana.hpp"
#include "drawings/side_walls/ventanas/archivos_dxf_muros_ventana.hpp"
#include "drawings/side_walls/ventanas/ayuda_muros_ventana.hpp"
#include "drawings/shell/ventanas/tests/ayuda_menu_arrancado.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "ui/servicios.hpp"

namespace {

class vm_Ventanas : public PruebaMenuPlanosArrancado {
 protected:
  std::vector<std::string> vm_abiertos() const {
    std::vector<std::string> r;
    for (const ui::Pedido& p : ui::servicios_registrados().pedidos)
      if (p.clase == ui::ClasePedido::AbreDocumento) r.push_back(p.texto);
    return r;
  }
};

}  // namespace

TEST_F(vm_Ventanas, TheHelpWindowShowsTheBlocksThePictureAndCloses) {
  ASSERT_NE(FormMuro, nullptr);
  TFormMuro& v = *FormMuro;
  EXPECT_EQ(v.Caption, "Forma de llenado de Cabeceras del Archivo Punto");
  EXPECT_FALSE(v.Visible);
  EXPECT_EQ(v.Label1->Caption, "Cimentación Directa");
  EXPECT_EQ(v.Label2->Caption, "Actualmente solo dibuja Muros sin pilotes");
  EXPECT_EQ(v.Image1->Picture.Graphic(), ui::FormatoImagen::BMP);
  EXPECT_GT(v.Image1->Picture.Width(), 0);
  // The direct-foundation examples shown, the pile ones kept hidden.
  EXPECT_EQ(v.Memo1->Lines[0], "**ESTRIBOS");
  EXPECT_EQ(v.Memo2->Lines[2], "5.0 1.0 1.5 20.00   LT, LP, Hz, Lomgitud");
  EXPECT_EQ(v.Memo3->Lines[1], "*ZAPATA_T(n)");
  EXPECT_EQ(v.Memo3->Lines[14], "Ø12a0.20                          piel ");
  for (ui::Memo* m : {v.Memo1, v.Memo2, v.Memo3, v.Memo7}) EXPECT_TRUE(m->Visible);
  for (ui::Memo* m : {v.Memo4, v.Memo5, v.Memo6}) EXPECT_FALSE(m->Visible);
  EXPECT_EQ(v.Memo5->Lines[3],
            "5 2 1.0 1.0                      No pilotes, No filas, Diámetro, Voladizo");
  EXPECT_EQ(v.Memo6->Lines[v.Memo6->Lines.Count() - 3], "*PILOTES_E(n)");
  ASSERT_EQ(v.Memo7->Lines.Count(), 18);
  EXPECT_EQ(v.Memo7->Lines[0], "Es posible crear muros a partir del programa muros; ");
  EXPECT_EQ(v.Memo7->Lines[4], "");
  EXPECT_EQ(v.Memo7->Lines[17], "Resumen de armado  en el archivo    `barra.aux.");

  // The menu's "Ayuda" shows it; "Continuar" closes it.
  ASSERT_NE(FormMenu, nullptr);
  FormMenu->RadioGroup[9]->elige(7);
  EXPECT_TRUE(v.Visible);
  EXPECT_EQ(FormMenu->RadioGroup[9]->ItemIndex, -1);
  v.Button1->Click();
  EXPECT_FALSE(v.Visible);
}

TEST_F(vm_Ventanas, TheDxfListShowsTheDrawingsFolderAndOpensTheChosenOne) {
  ASSERT_NE(QVpdForm7, nullptr);
  TQVpdForm7& v = *QVpdForm7;
  EXPECT_EQ(v.Caption, "Archivos DXF");
  EXPECT_EQ(v.FileListBox1->Mask, "*.dxf");
  EXPECT_EQ(v.BitBtn1->Caption, "Ver");
  for (const char* n : {"obra1izq.dxf", "obra1DER2D.DXF", "obra_l1.pto", "obra1l.a"})
    escribe_bytes(n, "x");
  CarpetaTrabajoPlanos = ruta_sistema(raiz);

  // "Ver Lista de Planos" shows the list of the drawings folder of the moment.
  ASSERT_NE(FormMenu, nullptr);
  FormMenu->RadioGroup[9]->elige(6);
  EXPECT_TRUE(v.Visible);
  ASSERT_EQ(v.FileListBox1->Items.Count(), 2);
  EXPECT_EQ(v.FileListBox1->Items[0], "obra1DER2D.DXF");
  EXPECT_EQ(v.FileListBox1->Items[1], "obra1izq.dxf");

  // Nothing chosen: nothing opened. The chosen drawing goes to the desktop's program for it.
  v.BitBtn1->Click();
  EXPECT_TRUE(vm_abiertos().empty());
  v.FileListBox1->ItemIndex = 1;
  v.BitBtn1->Click();
  EXPECT_EQ(vm_abiertos(), std::vector<std::string>{ruta_sistema(raiz) + "\\obra1izq.dxf"});
}

TEST_F(vm_Ventanas, TheStartInstallsTheRunTheMenuCalls) {
  EXPECT_TRUE(ConductoresPlanos.crea_muros_estribo);
  // A run on a project without a point file: the missing file is told and nothing is asked.
  ArchivoDatos = ruta_sistema(raiz / "nada.dat");
  BaseObra = ruta_sistema(raiz / "nada");
  ASSERT_NE(FormMenu, nullptr);
  FormMenu->RadioGroup[9]->elige(0);
  EXPECT_EQ(FormMenu->RadioGroup[9]->ItemIndex, -1);
  const std::vector<std::string> avisos = ui::servicios_registrados().avisos();
  ASSERT_FALSE(avisos.empty());
  EXPECT_EQ(avisos.front(), "Error no existe archivo   " + ruta_pantalla(ArchivoDatos));
  for (const ui::Pedido& p : ui::servicios_registrados().pedidos)
    EXPECT_EQ(p.texto.find("Quieres"), std::string::npos) << p.texto;
}
