// Readers of section parts, environment lines and prestressing families, against the small data
// files in tests/data/pretensado: values stored, the exposed perimeter of a concrete part, the
// family coefficient, and the messages and ends of request for a missing file, a missing header,
// a malformed number and family values beyond the model's limits.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/lectores_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/pretensado_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

class LectoresVasmo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    reinicia_avisos_pretensado();
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }

  // Opens a copied fixture and moves past `cabecera`.
  void abre(TArchivoTexto& f, const std::string& nombre, const std::string& cabecera) {
    abre_lectura_vasmo(f, sistema(nombre));
    ASSERT_TRUE(f.abierto()) << ultimo_aviso();
    busca_cabecera_vasmo(f, cabecera);
  }

  // Reads the head of **PRETENSADO and family 1 of familias.vmr with the given coefficients.
  void lee_primera_familia(const TablaFija<double, 1, kMaxFamilias>& coefs) {
    TArchivoTexto f;
    abre(f, "familias.vmr", "**PRETENSADO");
    f.salta_lineas(3);  // count, reference level, friction coefficients
    lee_familia_pretensado_vmr(f, 1, coefs);
  }
};

TEST_F(LectoresVasmo, SectionPartsAndEnvironmentLineAreStoredInOrder) {
  copia_fixture("pretensado/seccion.vmr");
  TArchivoTexto f;
  abre(f, "seccion.vmr", " *HORMIGON");
  EXPECT_EQ(f.lee_entero(), 1);
  f.salta_linea();
  parte_hormigon parte;
  lee_parte_hormigon_vmr(f, parte);
  EXPECT_EQ(parte.niveles, 2);
  EXPECT_DOUBLE_EQ(parte.E28, 350000);
  EXPECT_DOUBLE_EQ(parte.edad_secado, 7);
  EXPECT_DOUBLE_EQ(parte.ordenada_superior, 1.5);
  EXPECT_EQ(parte.composicion, 2);
  EXPECT_DOUBLE_EQ(parte.ancho_superior[1], 2);
  EXPECT_DOUBLE_EQ(parte.ancho_inferior[2], 1);
  // Sloping sides 2·√(0.25 + 1) and 2·1, bottom of level 2 and top of level 1.
  EXPECT_NEAR(parte.perimetro, 2 * std::sqrt(1.25) + 2 + 1 + 2, 1e-12);

  // The file is left after the part: the next header follows at once.
  EXPECT_EQ(f.lee_linea(), " *ACERO_ESTRUCTURAL");
  f.salta_lineas(2);
  parte_acero_estructural perfil;
  lee_parte_acero_estructural_vmr(f, perfil);
  EXPECT_EQ((std::vector<double>{perfil.retraso, perfil.y, perfil.area, perfil.inercia}),
            (std::vector<double>{10, 0.25, 120, 4500}));

  busca_cabecera_vasmo(f, " *ACERO_PASIVO");
  f.salta_lineas(2);
  capa_acero_pasivo capas[2];
  lee_capa_acero_pasivo_vmr(f, capas[0]);
  lee_capa_acero_pasivo_vmr(f, capas[1]);
  EXPECT_EQ((std::vector<double>{capas[1].retraso, capas[1].y, capas[1].area}),
            (std::vector<double>{14, 1.45, 8.25}));

  busca_cabecera_vasmo(f, "**HISTORIA_AMBIENTAL");
  f.salta_linea();
  medida_ambiental medida;
  lee_medida_ambiental_vmr(f, medida);
  EXPECT_EQ((std::vector<double>{medida.tiempo, medida.temperatura, medida.humedad}),
            (std::vector<double>{28, 20, 70}));
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(LectoresVasmo, RectangularPartOfOneLevelHasPerimeterOfItsOutline) {
  escribe_bytes("rect.vmr", "1 300000 7 0 0 0 1\r\n1 1 0.5\r\n");
  TArchivoTexto f;
  abre_lectura_vasmo(f, sistema("rect.vmr"));
  parte_hormigon parte;
  lee_parte_hormigon_vmr(f, parte);
  EXPECT_DOUBLE_EQ(parte.perimetro, 3.0);
}

TEST_F(LectoresVasmo, FamilyKeepsBarsAboveTheByteRangeAndTakesItsCoefficient) {
  copia_fixture("pretensado/familias.vmr");
  TablaFija<double, 1, kMaxFamilias> coefs(1.0);
  coefs[1] = 2.0;
  lee_primera_familia(coefs);
  const familia_pretensado& fam = Familias[1];
  EXPECT_DOUBLE_EQ(fam.t_tesado, 28);
  EXPECT_DOUBLE_EQ(fam.Ep, 1950000);
  EXPECT_EQ(fam.tipo, 1);
  ASSERT_EQ(fam.num_barras, 3);
  EXPECT_EQ(fam.barras[3], 300);
  EXPECT_EQ(fam.anclaje1, 1);
  EXPECT_EQ(fam.anclaje2, 550);
  ASSERT_EQ(fam.num_puntos, 3);
  EXPECT_DOUBLE_EQ(fam.y[2], -1);
  EXPECT_DOUBLE_EQ(fam.pendiente[3], 0.2);
  EXPECT_EQ((std::vector<double>{fam.P1, fam.P2, fam.Ap}), (std::vector<double>{200, 180, 20}));

  // Default coefficients leave the values as read; the next family follows in the file.
  reinicia_modelo_vasmo();
  lee_primera_familia(TablaFija<double, 1, kMaxFamilias>(1.0));
  EXPECT_EQ((std::vector<double>{Familias[1].P1, Familias[1].P2, Familias[1].Ap}),
            (std::vector<double>{100, 90, 10}));
}

TEST_F(LectoresVasmo, FamilyValuesBeyondTheModelLimitsEndTheRequestNamingFamilyAndValue) {
  struct Caso {
    std::string linea;
    std::string nueva;
    std::string mensaje;
  };
  const Caso casos[] = {
      {"3", "601", "Familia nº 1: número de barras 601 fuera de los límites del modelo (0..600)."},
      {"1 2 300", "1 2 601", "Familia nº 1: barra 601 fuera de los límites del modelo (1..600)."},
      {"1 2 300", "1 0 3", "Familia nº 1: barra 0 fuera de los límites del modelo (1..600)."},
      {"1 550", "1 551",
       "Familia nº 1: nudo de anclaje 551 fuera de los límites del modelo (0..550)."},
      // The point count is the "3" before the first point.
      {"3\r\n0 0 0", "51\r\n0 0 0",
       "Familia nº 1: número de puntos 51 fuera de los límites del modelo (0..50)."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nueva);
    reinicia_modelo_vasmo();
    copia_fixture("pretensado/familias.vmr", {{c.linea, c.nueva}});
    EXPECT_EQ(detencion([&] { lee_primera_familia(TablaFija<double, 1, kMaxFamilias>(1.0)); }),
              c.mensaje);
    EXPECT_LE(Familias[1].num_puntos, kMaxPuntosFamilia);
    EXPECT_LE(Familias[1].num_barras, kMaxBarrasFamilia);
  }
  EXPECT_THROW(
      {
        TArchivoTexto f;
        lee_familia_pretensado_vmr(f, 151, TablaFija<double, 1, kMaxFamilias>(1.0));
      },
      ErrorRango);
}

TEST_F(LectoresVasmo, MissingFileMissingHeaderAndMalformedNumberNeverReadGarbage) {
  // Missing file: the open's message; the unopened file then fails at the first read.
  TArchivoTexto f;
  abre_lectura_vasmo(f, sistema("falta.vmr"));
  EXPECT_EQ(ultimo_aviso(), "Error 2 (no existe el fichero) en la apertura del archivo " +
                                host("falta.vmr").string());
  medida_ambiental medida;
  EXPECT_THROW(lee_medida_ambiental_vmr(f, medida), ErrorES);

  // The section sub-blocks carry a leading blank: without it the header is missing, the file is
  // left at its end and a part read there has 0 levels, a range error rather than a part.
  copia_fixture("pretensado/seccion.vmr");
  abre_lectura_vasmo(f, sistema("seccion.vmr"));
  busca_cabecera_vasmo(f, "*HORMIGON");
  EXPECT_EQ(ultimo_aviso(), "Cabecera *HORMIGON no encontrada.");
  parte_hormigon parte;
  EXPECT_THROW(lee_parte_hormigon_vmr(f, parte), ErrorRango);

  // A comma in a number: the platform's I/O error 106.
  copia_fixture("pretensado/seccion.vmr", {{"1 1 1", "1 1,5 1"}});
  abre_lectura_vasmo(f, sistema("seccion.vmr"));
  busca_cabecera_vasmo(f, " *HORMIGON");
  f.salta_linea();
  try {
    lee_parte_hormigon_vmr(f, parte);
    FAIL() << "no error";
  } catch (const ErrorES& e) {
    EXPECT_EQ(e.codigo(), 106);
    EXPECT_EQ(std::string(e.what()),
              "Error de E/S 106 (formato numérico no válido) en el fichero " +
                  ruta_pantalla(sistema("seccion.vmr")));
  }

  // More levels than a part holds: nothing is read past the table.
  escribe_bytes("niveles.vmr", "61 300000 7 0 0 0 1\r\n1 1 0.5\r\n");
  abre_lectura_vasmo(f, sistema("niveles.vmr"));
  EXPECT_THROW(lee_parte_hormigon_vmr(f, parte), ErrorRango);
}

}  // namespace
