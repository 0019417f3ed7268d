// The envelope-definition frame and the load-kind table against data/motor_vigas/envolventes.CPA:
// the rows of a combination block with their ψ·γ products, the partial factors kept per load
// type (the last envelope that lists a type sets them), the presence and code rules, the bounds of
// a line, and the halts on a missing block.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridges/beam/marco_envolventes.hpp"
#include "bridges/beam/tipos_carga_puente.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "ui/color.hpp"

using namespace bridges::beam;

namespace {

class MarcoEnvolventes : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    copia_fixture("motor_vigas/envolventes.CPA");
    archivo = sistema("envolventes.CPA");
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
    ui::DataSet& t = *marco.ClientDataSet1;
    for (t.First(); !t.Eof(); t.Next()) {
      std::string s;
      for (int c = 0; c < t.FieldCount(); ++c) s += (c ? "|" : "") + t.Fields[c].AsString();
      r.push_back(s);
    }
    return r;
  }
  std::string archivo;
  ui::DataSet tipos;
  TFrameDefEnvolvente1 marco;
};

TEST_F(MarcoEnvolventes, TablaDeTiposYCoeficientes) {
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

TEST_F(MarcoEnvolventes, EjemploDeDosEnvolventes) {
  TMatriz presencia, factores;
  TReales fav, desf;
  marco.LeeEnvolvente(archivo, "**COMBINACION_EJEMPLO", tipos, presencia, factores, fav, desf);
  EXPECT_EQ(marco.NumEnvolventes, 2);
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

  marco.AsignaCoefsMaxMin(archivo, "**COMBINACION_EJEMPLO", tipos);
  EXPECT_EQ(filas(), (std::vector<std::string>{
                         "1|1|Peso Propio|0.910|1.110|Permanente",
                         "1|2|Pretensado|0.920|1.120|Permanente",
                         "2|1|Peso Propio|0.910|1.110|Permanente",
                         "2|3|Carga Muerta|0.214|0.260|Permanente",
                     }));
  EXPECT_FALSE(tipos.Filtered());
  // The grid: widths, alignments and colour.
  ASSERT_EQ(marco.DBGrid1->Columns.Count(), 6);
  EXPECT_EQ(marco.DBGrid1->Columns[0].Width, 60);
  EXPECT_EQ(marco.DBGrid1->Columns[2].Width, 150);
  EXPECT_EQ(marco.DBGrid1->Columns[5].Width, 80);
  EXPECT_EQ(marco.DBGrid1->Columns[2].Alignment, ui::AlineacionTexto::taLeftJustify);
  EXPECT_EQ(marco.DBGrid1->Columns[3].Alignment, ui::AlineacionTexto::taCenter);
  EXPECT_EQ(marco.DBGrid1->Columns[1].Title.Alignment, ui::AlineacionTexto::taCenter);
  EXPECT_EQ(marco.DBGrid1->Columns[4].Color, ui::clMenuBar);
}

TEST_F(MarcoEnvolventes, PresenciaLetrasYTipos) {
  // 1.7 and a word that is not a number are present; 0.99 and 2 are not.
  marco.AsignaCoefsMaxMin(archivo, "**COMBINACION_PRESENCIA", tipos);
  EXPECT_EQ(filas(), (std::vector<std::string>{"1|1|Peso Propio|1.010|1.310|Permanente",
                                               "1|4|Sobre Carga Repartida|1.040|1.340|Variable",
                                               "1|5|Vehículo Pesado|1.050|1.350|Variable"}));

  // Only upper-case letters choose ψ: "r" gives 1.
  TMatriz presencia, factores;
  TReales fav, desf;
  marco.LeeEnvolvente(archivo, "**COMBINACION_LETRAS", tipos, presencia, factores, fav, desf);
  const std::vector<double> psi = {1.0, 0.6, 0.5, 0.24, 0.4};
  for (int j = 0; j < 5; ++j) EXPECT_DOUBLE_EQ(factores.datos[0][j], psi[j]) << j;

  // An envelope of type 4 sets no partial factor: type 2, listed by it alone, shows 0.
  marco.AsignaCoefsMaxMin(archivo, "**COMBINACION_TIPO4", tipos);
  EXPECT_EQ(filas(), (std::vector<std::string>{"1|1|Peso Propio|1.010|1.310|Permanente",
                                               "2|2|Pretensado|0.000|0.000|Permanente"}));
}

TEST_F(MarcoEnvolventes, LimitesDeLineaYBloqueVacio) {
  // Words beyond the fifteenth are ignored: load type 16 never takes part.
  TMatriz presencia, factores;
  TReales fav, desf;
  marco.LeeEnvolvente(archivo, "**COMBINACION_LARGA", tipos, presencia, factores, fav, desf);
  EXPECT_EQ(presencia.columnas, 15);
  EXPECT_EQ(fav.size(), 15u);
  marco.AsignaCoefsMaxMin(archivo, "**COMBINACION_LARGA", tipos);
  const auto r = filas();
  ASSERT_EQ(r.size(), 15u);
  EXPECT_EQ(r.back(), "1|15|Teflones Tot.|1.150|1.450|Variable");

  // A load-type table with fewer records than words stops at its end.
  ui::DataSet pocos;
  define_tabla_coeficientes(pocos);
  anade_fila_coeficientes(pocos, 1, "Peso Propio", "P", CoeficientesCargaDefecto);
  marco.LeeEnvolvente(archivo, "**COMBINACION_LARGA", pocos, presencia, factores, fav, desf);
  EXPECT_DOUBLE_EQ(fav[0], 1.0);
  EXPECT_DOUBLE_EQ(fav[1], 0.0);

  // n = 0 empties the grid.
  marco.AsignaCoefsMaxMin(archivo, "**COMBINACION_VACIA", tipos);
  EXPECT_EQ(marco.NumEnvolventes, 0);
  EXPECT_TRUE(filas().empty());
}

TEST_F(MarcoEnvolventes, BloqueAusenteDetieneSinCambiarNada) {
  marco.AsignaCoefsMaxMin(archivo, "**COMBINACION_EJEMPLO", tipos);
  const auto antes = filas();
  EXPECT_EQ(detencion([&] { marco.AsignaCoefsMaxMin(archivo, "**NO_EXISTE", tipos); }),
            "No se encontró **NO_EXISTE");
  EXPECT_EQ(filas(), antes);
  EXPECT_EQ(marco.NumEnvolventes, 2);

  // A load type present in an envelope whose own block is missing: the same halt, the grid and
  // the load-type table's filter as they were.
  escribe_bytes("corto.CPA", "**COMB\r\n1 2\r\n1 1\r\nK K\r\n**PESO_PROPIO\r\nPermanente\r\n");
  EXPECT_EQ(detencion([&] { marco.AsignaCoefsMaxMin(sistema("corto.CPA"), "**COMB", tipos); }),
            "No se encontró **PRETENSADO");
  EXPECT_EQ(filas(), antes);
  EXPECT_EQ(marco.NumEnvolventes, 2);
  EXPECT_FALSE(tipos.Filtered());

  EXPECT_NE(detencion([&] { lee_tipo_carga(sistema("falta.CPA"), 1); }), "");
}

TEST_F(MarcoEnvolventes, CuentaDeEnvolventesFueraDeLoQueCabeEnLaLinea) {
  // A count the first line cannot describe is held to 79 (or 0): never a table of millions.
  TMatriz presencia, factores;
  TReales fav, desf;
  escribe_bytes("cuenta.CPA", "**ALTA\r\n2000000000 2\r\n1\r\nK\r\n**BAJA\r\n-5\r\n");
  marco.LeeEnvolvente(sistema("cuenta.CPA"), "**ALTA", tipos, presencia, factores, fav, desf);
  EXPECT_EQ(marco.NumEnvolventes, 79);
  EXPECT_EQ(presencia.filas, 79);
  marco.LeeEnvolvente(sistema("cuenta.CPA"), "**BAJA", tipos, presencia, factores, fav, desf);
  EXPECT_EQ(marco.NumEnvolventes, 0);
}

}  // namespace
