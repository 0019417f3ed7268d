// The deformation-plane window over the three-node model of the engine's tests: the file of the
// section chosen written and told, the window closed, and its refusals of the number given,
// naming the field, with the window left open and nothing written.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/envolventes_nl.hpp"
#include "tools/tests/ayuda_plano_deformacion.hpp"
#include "tools/ventanas/ventana_plano_deformacion.hpp"
#include "ui/campos_numericos.hpp"

using namespace tools;

namespace {

TEST_F(PlanoDeformacion, LaVentanaEscribeElArchivoDeLaSeccionElegidaYSeCierra) {
  fases({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  TPlanoDefF v;
  v.Show();
  v.LabeledEdit1->Text = "3";
  v.RadioGroup1->ItemIndex = 0;
  v.Button1Click();
  EXPECT_FALSE(v.Visible);
  const std::vector<std::string> l = lineas_host(host("M-Nudo-3-Sec-1.PlDefTot"));
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(l[9], "    3    1    -10.00 10.00    Fase: 10");
  // Before it closes, the window says what it wrote, in the host's form.
  EXPECT_EQ(mensajes(), std::vector<std::string>{
                            "Plano de deformación de la barra 3, sección 1 en 10 fases: 1 archivo "
                            "escrito en " + carpeta_.string() + " (M-Nudo-3-Sec-1.PlDefTot)"});
}

TEST_F(PlanoDeformacion, UnNumeroNoValidoSeRechazaNombrandoloYNoEscribeNada) {
  fases({1});
  const std::string admite = ": admite un número entero de 1 a 3.";
  struct Caso {
    std::string texto, mensaje;
  };
  for (const Caso& c : std::vector<Caso>{
           {"tres", "El campo \"Barra Nº\" no admite \"tres\"" + admite},
           {"2.5", "El campo \"Barra Nº\" no admite \"2.5\"" + admite},
           {"4", "El campo \"Barra Nº\" no admite \"4\"" + admite},
           {"3 0", "El campo \"Barra Nº\" no admite \"3 0\"" + admite},
           {"0", "El campo \"Barra Nº\" no admite \"0\"" + admite},
           {"", "El campo \"Barra Nº\" está vacío" + admite}}) {
    SCOPED_TRACE(c.texto);
    TPlanoDefF v;
    v.Show();
    v.LabeledEdit1->Text = c.texto;
    v.Button1->Click();
    // Left open, so that the marked number can be put right.
    EXPECT_TRUE(v.Visible);
    EXPECT_TRUE(ui::campo_marcado(*v.LabeledEdit1));
    EXPECT_EQ(mensajes(), std::vector<std::string>{c.mensaje});
  }
  for (const char* n :
       {"M-Nudo-4-Sec-1.PlDefTot", "M-Nudo-3-Sec-1.PlDefTot", "M-Nudo-0-Sec-1.PlDefTot"})
    EXPECT_FALSE(std::filesystem::exists(host(n))) << n;

  // Without a model the analysis's own message, and the window closes too.
  BaseModeloNL.clear();
  CarpetaModeloNL.clear();
  ArchivoModeloNL.clear();
  TPlanoDefF v;
  v.Show();
  v.LabeledEdit1->Text = "1";
  v.Button1Click();
  EXPECT_FALSE(v.Visible);
  EXPECT_EQ(mensajes(), std::vector<std::string>{"No se ha abierto ningún modelo"});
}

}  // namespace
