// The envelope definitions and the load-kind table against data/motor_vigas/envolventes.CPA: the
// rows of a combination block with their ψ·γ products, the partial factors kept per load type (the
// last envelope that lists a type sets them), the presence and code rules, the bounds of a line,
// and the halts on a missing block.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridges/beam/definicion_envolventes.hpp"
#include "bridges/beam/tipos_carga_puente.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "ui/dataset.hpp"

using namespace bridges::beam;

namespace {

class DefinicionEnvolventes : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    copia_fixture("motor_vigas/envolventes.CPA");
    archivo = sistema("envolventes.CPA");
    define_tabla_definicion_envolvente(tabla);
    define_tabla_coeficientes(tipos);
    // Factors that tell the load types apart: type i adds i/100 to most of them.
    for (const TipoCargaPuente& t : TiposCargaPuente) {
      const double d = t.IdNum / 100.0;
      anade_fila_coeficientes(
          tipos, t.IdNum, t.NombreHip, "P",
          {1 + d, 1.3 + d, 0.6, 0.5, 0.2 + d, 0.4, 0.9 + d, 1.1 + d, 0.7 + d, 0.8 + d});
    }
  }
  // "Alt.|IdNum|Hipotesis|PsixGf|PsixGd|Tipo Carga" of every row.
  std::vector<std::string> filas() {
    std::vector<std::string> r;
    ui::DataSet& t = tabla;
    for (t.First(); !t.Eof(); t.Next()) {
      std::string s;
      for (int c = 0; c < t.FieldCount(); ++c) s += (c ? "|" : "") + t.Fields[c].AsString();
      r.push_back(s);
    }
    return r;
  }
  std::string archivo;
  ui::DataSet tipos;
  ui::DataSet tabla;    // the envelope-definition table
  int envolventes = 0;  // its number of envelopes
};

TEST_F(DefinicionEnvolventes, TablaDeTiposYCoeficientes) {
  ASSERT_EQ(tipos.RecordCount(), 16);
  tipos.Last();
  EXPECT_EQ(tipos.FieldByName("IdNum").AsInteger(), 16);
  EXPECT_EQ(tipos.FieldByName("NombreHip").AsString(), "Tierras");
  EXPECT_EQ(tipos.FieldByName("GammaFavELU").AsString(), "1.16");
  EXPECT_EQ(tipos.FieldByName("Psi0").AsString(), "0.60");
  EXPECT_EQ(tipos.FieldByName("GammaDesfACC").AsString(), "0.96");
  EXPECT_EQ(tipos.FieldDefs[1].Size, 40);

  EXPECT_EQ(lee_tipo_carga(archivo, 5), "Variable");
  EXPECT_EQ(lee_tipo_carga(archivo, 2), "Permanente");
  // Outside 1..16: the first line's first word.
  EXPECT_EQ(lee_tipo_carga(archivo, 0), "PROYECTO");
  EXPECT_EQ(lee_tipo_carga(archivo, 17), "PROYECTO");
}

TEST_F(DefinicionEnvolventes, EjemploDeDosEnvolventes) {
  TMatriz presencia, factores;
  TReales fav, desf;
  lee_definicion_envolvente(archivo, "**COMBINACION_EJEMPLO", tipos, envolventes, presencia,
                            factores, fav, desf);
  EXPECT_EQ(envolventes, 2);
  ASSERT_EQ(presencia.filas, 2);
  ASSERT_EQ(presencia.columnas, 15);
  EXPECT_DOUBLE_EQ(presencia.datos[1][2], 1.0);
  EXPECT_DOUBLE_EQ(factores.datos[1][1], 0.6);   // R: Psi0
  EXPECT_DOUBLE_EQ(factores.datos[1][2], 0.23);  // P: Psi2 of type 3
  ASSERT_EQ(fav.size(), 15u);
  // The serviceability envelope, read last, set the factors of types 1 to 3.
  EXPECT_DOUBLE_EQ(fav[0], 0.91);
  EXPECT_DOUBLE_EQ(desf[2], 1.13);
  EXPECT_DOUBLE_EQ(fav[3], 0.0);

  asigna_definicion_envolvente(archivo, "**COMBINACION_EJEMPLO", tipos, envolventes, tabla);
  EXPECT_EQ(filas(), (std::vector<std::string>{
                         "1|1|Peso Propio|0.910|1.110|Permanente",
                         "1|2|Pretensado|0.920|1.120|Permanente",
                         "2|1|Peso Propio|0.910|1.110|Permanente",
                         "2|3|Carga Muerta|0.214|0.260|Permanente",
                     }));
  EXPECT_FALSE(tipos.Filtered());
}

TEST_F(DefinicionEnvolventes, PresenciaLetrasYTipos) {
  // 1.7 and a word that is not a number are present; 0.99 and 2 are not.
  asigna_definicion_envolvente(archivo, "**COMBINACION_PRESENCIA", tipos, envolventes, tabla);
  EXPECT_EQ(filas(), (std::vector<std::string>{"1|1|Peso Propio|1.010|1.310|Permanente",
                                               "1|4|Sobre Carga Repartida|1.040|1.340|Variable",
                                               "1|5|Vehículo Pesado|1.050|1.350|Variable"}));

  // Only upper-case letters choose ψ: "r" gives 1.
  TMatriz presencia, factores;
  TReales fav, desf;
  lee_definicion_envolvente(archivo, "**COMBINACION_LETRAS", tipos, envolventes, presencia,
                            factores, fav, desf);
  const std::vector<double> psi = {1.0, 0.6, 0.5, 0.24, 0.4};
  for (int j = 0; j < 5; ++j) EXPECT_DOUBLE_EQ(factores.datos[0][j], psi[j]) << j;

  // An envelope of type 4 sets no partial factor: type 2, listed by it alone, shows 0.
  asigna_definicion_envolvente(archivo, "**COMBINACION_TIPO4", tipos, envolventes, tabla);
  EXPECT_EQ(filas(), (std::vector<std::string>{"1|1|Peso Propio|1.010|1.310|Permanente",
                                               "2|2|Pretensado|0.000|0.000|Permanente"}));
}

TEST_F(DefinicionEnvolventes, LimitesDeLineaYBloqueVacio) {
  // Words beyond the fifteenth are ignored: load type 16 never takes part.
  TMatriz presencia, factores;
  TReales fav, desf;
  lee_definicion_envolvente(archivo, "**COMBINACION_LARGA", tipos, envolventes, presencia, factores,
                            fav, desf);
  EXPECT_EQ(presencia.columnas, 15);
  EXPECT_EQ(fav.size(), 15u);
  asigna_definicion_envolvente(archivo, "**COMBINACION_LARGA", tipos, envolventes, tabla);
  const auto r = filas();
  ASSERT_EQ(r.size(), 15u);
  EXPECT_EQ(r.back(), "1|15|Teflones Tot.|1.150|1.450|Variable");

  // A load-type table with fewer records than words stops at its end.
  ui::DataSet pocos;
  define_tabla_coeficientes(pocos);
  anade_fila_coeficientes(pocos, 1, "Peso Propio", "P", CoeficientesCargaDefecto);
  lee_definicion_envolvente(archivo, "**COMBINACION_LARGA", pocos, envolventes, presencia, factores,
                            fav, desf);
  EXPECT_DOUBLE_EQ(fav[0], 1.0);
  EXPECT_DOUBLE_EQ(fav[1], 0.0);

  // n = 0 empties the table.
  asigna_definicion_envolvente(archivo, "**COMBINACION_VACIA", tipos, envolventes, tabla);
  EXPECT_EQ(envolventes, 0);
  EXPECT_TRUE(filas().empty());
}

TEST_F(DefinicionEnvolventes, BloqueAusenteDetieneSinCambiarNada) {
  asigna_definicion_envolvente(archivo, "**COMBINACION_EJEMPLO", tipos, envolventes, tabla);
  const auto antes = filas();
  EXPECT_EQ(detencion([&] {
              asigna_definicion_envolvente(archivo, "**NO_EXISTE", tipos, envolventes, tabla);
            }),
            "No se encontró **NO_EXISTE en " + ruta_pantalla(archivo));
  EXPECT_EQ(filas(), antes);
  EXPECT_EQ(envolventes, 2);

  // A load type present in an envelope whose own block is missing: the same halt, the table and
  // the load-type table's filter as they were.
  escribe_bytes("corto.CPA", "**COMB\r\n1 2\r\n1 1\r\nK K\r\n**PESO_PROPIO\r\nPermanente\r\n");
  EXPECT_EQ(detencion([&] {
              asigna_definicion_envolvente(sistema("corto.CPA"), "**COMB", tipos, envolventes,
                                           tabla);
            }),
            "No se encontró **PRETENSADO en " + ruta_pantalla(sistema("corto.CPA")));
  EXPECT_EQ(filas(), antes);
  EXPECT_EQ(envolventes, 2);
  EXPECT_FALSE(tipos.Filtered());

  EXPECT_NE(detencion([&] { lee_tipo_carga(sistema("falta.CPA"), 1); }), "");
}

TEST_F(DefinicionEnvolventes, CuentaDeEnvolventesFueraDeLoQueCabeEnLaLinea) {
  // A count the first line cannot describe is held to 79 (or 0): never a table of millions.
  TMatriz presencia, factores;
  TReales fav, desf;
  escribe_bytes("cuenta.CPA", "**ALTA\r\n2000000000 2\r\n1\r\nK\r\n**BAJA\r\n-5\r\n");
  lee_definicion_envolvente(sistema("cuenta.CPA"), "**ALTA", tipos, envolventes, presencia,
                            factores, fav, desf);
  EXPECT_EQ(envolventes, 79);
  EXPECT_EQ(presencia.filas, 79);
  lee_definicion_envolvente(sistema("cuenta.CPA"), "**BAJA", tipos, envolventes, presencia,
                            factores, fav, desf);
  EXPECT_EQ(envolventes, 0);
}

}  // namespace
