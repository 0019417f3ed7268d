// The model file given to the non-linear windows is checked when it is given: a file that exists
// opens the job (its folder, base and title), a missing one or one that cannot be read is told at
// once by the name the user gave and leaves no job; the windows' commands refuse an empty job.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/envolventes_nl.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "frame/nolineal/trabajo_nl.hpp"

namespace {

class TrabajoNL : public PruebaConCarpeta {
 protected:
  void TearDown() override {
    for (std::string* g : {&ArchivoModeloNL, &CarpetaModeloNL, &BaseModeloNL, &TituloObra})
      g->clear();
    PruebaConCarpeta::TearDown();
  }
};

TEST_F(TrabajoNL, UnModeloQueExisteAbreSuTrabajo) {
  escribe_bytes("Mi obra/Pórtico 1.xmat", "Pórtico\r\n");
  ASSERT_TRUE(abre_modelo_nl(host("Mi obra/Pórtico 1.xmat").string()));
  EXPECT_EQ(ArchivoModeloNL, sistema("Mi obra\\Pórtico 1.xmat"));
  EXPECT_EQ(CarpetaModeloNL, sistema("Mi obra") + "\\");
  EXPECT_EQ(BaseModeloNL, sistema("Mi obra\\Pórtico 1"));
  EXPECT_EQ(TituloObra, BaseModeloNL);
  EXPECT_TRUE(avisos().textos().empty());
  EXPECT_TRUE(hay_modelo_nl());
}

TEST_F(TrabajoNL, UnModeloQueFaltaOQueNoSePuedeLeerSeDiceAlDarloYNoAbreNada) {
  std::filesystem::create_directories(host("Mi obra/carpeta.xmat"));
  struct Caso {
    std::string archivo, mensaje;
  };
  const std::string falta = host("Mi obra/falta.xmat").string();
  const std::string carpeta = host("Mi obra/carpeta.xmat").string();
  for (const Caso& c : {Caso{falta, "No existe el archivo " + falta},
                        Caso{carpeta, "No se puede leer el archivo " + carpeta}}) {
    SCOPED_TRACE(c.archivo);
    ArchivoModeloNL = CarpetaModeloNL = BaseModeloNL = TituloObra = "de antes";
    avisos_registrados().limpia();
    EXPECT_FALSE(abre_modelo_nl(c.archivo));
    EXPECT_EQ(avisos().textos(), std::vector<std::string>{c.mensaje});
    for (const std::string* g : {&ArchivoModeloNL, &CarpetaModeloNL, &BaseModeloNL, &TituloObra})
      EXPECT_EQ(*g, "");
    avisos_registrados().limpia();
    EXPECT_FALSE(hay_modelo_nl());
    EXPECT_EQ(avisos().textos(), std::vector<std::string>{"No se ha abierto ningún modelo"});
  }
}

}  // namespace
