// The result viewers started without a job (`golt puente-losa` alone): an item loads the file of
// its bare suffix when the folder holds one; otherwise it says that no job is open and which file
// of a job it shows, instead of "No se encontró el archivo .re0" alone; the box and the label stay.
// With the job, a missing file is named with the job.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "report/ventanas/visores_resultados.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

using report::VisorResultados;

class VisoresSinObra : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    CarpetaProyecto = sistema("Proy") + "\\";
    NombreObra.clear();
    BaseObra.clear();
    TituloObra.clear();
  }
};

TEST_F(VisoresSinObra, CadaElementoDiceQueNoHayObraYQueArchivoMuestra) {
  const std::string elegir = " Elija el archivo con «Abrir Archivo».";
  const struct {
    std::function<std::unique_ptr<VisorResultados>()> crea;
    std::size_t fila;
    std::string aviso;
  } casos[] = {
      {[] { return std::make_unique<report::TResultadosDEz0>(); }, 0,
       "No se encontró el archivo .re0: no hay ninguna obra abierta, y «Replanteo en Alzado» "
       "muestra el archivo <obra>.re0 de una obra." +
           elegir},
      {[] { return std::make_unique<report::TResultadosDEz0Vigas>(); }, 2,
       "No se encontró el archivo .re0: no hay ninguna obra abierta, y «Replanteo en Alzado > "
       "Losa» muestra el archivo <obra>.re0 de una obra." +
           elegir},
      {[] { return std::make_unique<report::TResRUdC>(); }, 0,
       "No se encontró el archivo C.TEN: no hay ninguna obra abierta, y «Compr. Tensiones > TEN "
       "(Servicio)» muestra el archivo <obra>C.TEN de una obra."},
      {[] { return std::make_unique<report::TResultadpsNumRUd2F>(); }, 0,
       "No se encontró el archivo R.STO: no hay ninguna obra abierta, y «ELS > ELS a tiempo cero» "
       "muestra el archivo <obra>R.STO de una obra."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.aviso);
    const std::unique_ptr<VisorResultados> v = c.crea();
    if (v->Label1 != nullptr) v->Label1->Caption = "antes";
    registro.limpia();
    v->elemento(c.fila)->Click();
    EXPECT_EQ(registro.avisos(), std::vector<std::string>{c.aviso});
    EXPECT_TRUE(v->lineas().empty());
    if (v->Label1 != nullptr) EXPECT_EQ(v->Label1->Caption, "antes");
  }

  // The piers' window names its files after NombreObra: without it, the same.
  report::TResultadosRUdC pilas;
  registro.limpia();
  pilas.elemento(0)->Click();
  ASSERT_EQ(registro.avisos().size(), 1u);
  EXPECT_EQ(registro.avisos()[0].rfind("No se encontró el archivo P.ES1: no hay ninguna obra "
                                       "abierta, y «",
                                       0),
            0u)
      << registro.avisos()[0];

  // A folder of files named by their suffix alone: the item shows its file.
  const std::string carpeta_antes = carpeta_actual();
  fija_carpeta_actual(CarpetaProyecto);
  escribe_bytes("Proy/.re0", "replanteo\r\n");
  report::TResultadosDEz0 sin_nombre;
  registro.limpia();
  sin_nombre.elemento(0)->Click();
  EXPECT_TRUE(registro.avisos().empty()) << registro.avisos()[0];
  EXPECT_EQ(sin_nombre.lineas(), std::vector<std::string>{"replanteo"});
  fija_carpeta_actual(carpeta_antes);

  // With the job, the missing file is named with it.
  BaseObra = CarpetaProyecto + "Obra";
  report::TResultadosDEz0 losa;
  registro.limpia();
  losa.elemento(0)->Click();
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{"No se encontró el archivo " +
                                                        host("Proy/Obra.re0").string()});
}

}  // namespace
