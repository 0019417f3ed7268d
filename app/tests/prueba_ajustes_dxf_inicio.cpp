// The program's start loads the DXF settings from "formato.had" in the current folder, and keeps
// the design values when there is none.

#include <gtest/gtest.h>

#include <string>

#include "app/inicio.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"

namespace {

using ArranqueAjustesDXF = PruebaAppArrancada;

TEST_F(ArranqueAjustesDXF, CargaFormatoHadDeLaCarpetaActual) {
  // A settings file written by the store itself, with a few values of its own.
  TAjustesDXF propios;
  propios.FijaTexto("Edit3", "AC1009");
  propios.FijaTexto("Edit181", "CAPA_0");
  propios.FijaTexto("ComboBox1", "Layer 0");
  propios.FijaTexto("Edit462", "7");
  propios.FijaMarcada(1, true);
  propios.Memo1 = {"cabecera", "CABECERA_ALLPLAN_FIN"};
  propios.Guarda("formato.had");
  reinicia_ajustes_dxf();

  app::arranca_programa();
  EXPECT_EQ(AjustesDXF.Edit1, "formato.had");
  EXPECT_EQ(AjustesDXF.Texto("Edit3"), "AC1009");
  EXPECT_EQ(AjustesDXF.Texto("Label445"), "CAPA_0");
  EXPECT_EQ(AjustesDXF.Texto("ComboBox1"), "Layer 0");
  EXPECT_EQ(AjustesDXF.Texto("Edit462"), "7");
  EXPECT_TRUE(AjustesDXF.Marcada(1));
  EXPECT_EQ(AjustesDXF.Memo1, propios.Memo1);
  EXPECT_TRUE(avisos_registrados().avisos.empty());
}

TEST_F(ArranqueAjustesDXF, SinFormatoHadQuedanLosValoresDeDiseno) {
  app::arranca_programa();
  EXPECT_EQ(AjustesDXF.Edit1, "formato.had");
  EXPECT_EQ(AjustesDXF.Texto("Edit3"), "");
  // The built-in layers are those of the shipped settings file.
  EXPECT_EQ(AjustesDXF.Texto("Label445"), "0");
  EXPECT_EQ(AjustesDXF.Texto("ComboBox1"), "Layer 1");
  EXPECT_EQ(AjustesDXF.Texto("ComboBox8"), "Layer 6");
  EXPECT_TRUE(AjustesDXF.Memo1.empty());
  EXPECT_TRUE(avisos_registrados().avisos.empty());
}

}  // namespace
