// The line that names the data file in the heads of the non-linear run's listings: the model
// file the run reads (not a ".VMR" the job does not have), as the host writes its name.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/cp1252.hpp"
#include "common/envolventes_nl.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "frame/nolineal/resultados_nl.hpp"
#include "frame/nolineal/trabajo_nl.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"

namespace {

class ArchivoCabecerasNL : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    ArchivoModeloNL.clear();
    CarpetaModeloNL.clear();
    BaseModeloNL.clear();
    TituloObra.clear();
    ArchivoDatosListados.clear();
    PruebaConCarpeta::TearDown();
  }
};

}  // namespace

// The strain-plane file and the linear-solution files of a model in "Mi obra ñ": their heads
// name "Pórtico 1.xmat" with "/" between levels.
TEST_F(ArchivoCabecerasNL, LasCabecerasNombranElModeloLeido) {
  escribe_bytes("Mi obra ñ/Pórtico 1.xmat", "Pórtico\r\n");
  ASSERT_TRUE(abre_modelo_nl(host("Mi obra ñ/Pórtico 1.xmat").string()));
  for (int i = 1; i <= kNumSalidasResultados; ++i) SalidaResultados[i] = true;
  inicia_archivo_pldef(BaseModeloNL);
  inicia_resultados_lineales_nl(BaseModeloNL);
  for (const std::string& t : avisos().textos()) ADD_FAILURE() << t;

  const std::string esperada = "Archivo: " + host("Mi obra ñ/Pórtico 1.xmat").string();
  int cabeceras = 0;
  for (const char* extension : {".PlDef", ".DES", ".ESF", ".REA"}) {
    int en_archivo = 0;
    for (const std::string& l : lineas_host(host(std::string("Mi obra ñ/Pórtico 1") + extension)))
      if (l.rfind("Archivo: ", 0) == 0) {
        EXPECT_EQ(cp1252_a_utf8(l), esperada) << extension;
        ++en_archivo;
      }
    EXPECT_EQ(en_archivo, 1) << extension;
    cabeceras += en_archivo;
  }
  EXPECT_EQ(cabeceras, 4);
}
