// The envelope-definition frame over a small combination block: its table filled with the rows of
// the block's load types and its grid formatted (widths, alignments, colour); the reading and the
// rows themselves are checked in the engine's tests (prueba_definicion_envolventes.cpp).

#include <gtest/gtest.h>

#include <string>

#include "bridges/beam/tipos_carga_puente.hpp"
#include "bridges/beam/ventanas/marco_envolventes.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "ui/color.hpp"

namespace bridges::beam {
namespace {

using MarcoDefinicionEnvolventes = PruebaConCarpeta;

TEST_F(MarcoDefinicionEnvolventes, LlenaSuTablaYFormateaSuRejilla) {
  // One ultimate envelope of the first two load types, both with ψ = 1.
  escribe_bytes("obra.CPA",
                "**COMB\r\n1 2\r\n1 1\r\nK K\r\n**PESO_PROPIO\r\nPermanente\r\n**PRETENSADO\r\n"
                "Permanente\r\n");
  ui::DataSet tipos;
  define_tabla_coeficientes(tipos);
  for (const TipoCargaPuente& t : TiposCargaPuente)
    anade_fila_coeficientes(tipos, t.IdNum, t.NombreHip, "P", CoeficientesCargaDefecto);

  TFrameDefEnvolvente1 marco;
  marco.AsignaCoefsMaxMin(sistema("obra.CPA"), "**COMB", tipos);
  EXPECT_EQ(marco.NumEnvolventes, 1);
  ui::DataSet& t = *marco.ClientDataSet1;
  ASSERT_EQ(t.RecordCount(), 2);
  EXPECT_EQ(t.FieldByName("Hipotesis").AsString(), "Peso Propio");
  EXPECT_EQ(t.FieldByName("Tipo Carga").AsString(), "Permanente");

  ASSERT_EQ(marco.DBGrid1->Columns.Count(), 6);
  EXPECT_EQ(marco.DBGrid1->Columns[0].Width, 60);
  EXPECT_EQ(marco.DBGrid1->Columns[2].Width, 150);
  EXPECT_EQ(marco.DBGrid1->Columns[5].Width, 80);
  EXPECT_EQ(marco.DBGrid1->Columns[2].Alignment, ui::AlineacionTexto::taLeftJustify);
  EXPECT_EQ(marco.DBGrid1->Columns[3].Alignment, ui::AlineacionTexto::taCenter);
  EXPECT_EQ(marco.DBGrid1->Columns[1].Title.Alignment, ui::AlineacionTexto::taCenter);
  EXPECT_EQ(marco.DBGrid1->Columns[4].Color, ui::clMenuBar);

  // A block that is missing halts with the frame as it was.
  EXPECT_EQ(detencion([&] { marco.AsignaCoefsMaxMin(sistema("obra.CPA"), "**NO_EXISTE", tipos); }),
            "No se encontró **NO_EXISTE en " + ruta_pantalla(sistema("obra.CPA")));
  EXPECT_EQ(marco.NumEnvolventes, 1);
  EXPECT_EQ(t.RecordCount(), 2);
}

}  // namespace
}  // namespace bridges::beam
