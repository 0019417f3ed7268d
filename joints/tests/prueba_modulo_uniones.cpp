// The joint data module's tables: their fields, the master-detail link of the bolt distances, and
// the empty images that reset them.

#include "joints/tests/ayuda_uniones.hpp"

namespace {

using PruebaModuloUniones = PruebaUniones;

TEST_F(PruebaModuloUniones, TieneSusCuarentaYTresTablasAbiertasVaciasYConSusCampos) {
  const auto tablas = dm->Tablas();
  // A wrong count ends the test here, before the loop and the field checks.
  ASSERT_EQ(tablas.size(), 43u);
  for (ui::DataSet* t : tablas) {
    EXPECT_TRUE(t->Active()) << t->Name;
    EXPECT_TRUE(t->IsEmpty()) << t->Name;
  }
  EXPECT_EQ(dm->Distancias1->FieldCount(), 27);
  EXPECT_EQ(dm->Distancias2->FieldCount(), 13);
  EXPECT_EQ(dm->PerfilBase->FieldByName("sValor").Size(), 10);
  EXPECT_EQ(dm->ChapaLateral->FieldCount(), 8);
  // The space at the end of this name, and the one at the start of the next, are part of the names
  // looked up.
  EXPECT_NE(dm->FB_Aplastamiento->FindField("FV,Ed/Fb,Rd "), nullptr);
  EXPECT_NE(dm->FB_Solicitaciones->FindField(" As [mm2]"), nullptr);
  EXPECT_EQ(dm->sPerfilbase->Name, "sPerfilbase");
  EXPECT_FALSE(dm->Timer1->Enabled);
  EXPECT_EQ(dm->Timer1->Interval, 100);
}

TEST_F(PruebaModuloUniones, LasDistanciasMuestranSoloLasDeLaFilaDeTornillosElegida) {
  filas_valor(*dm->Tornillos, {{"TR fila 1", "M20"}, {"TR fila 2", "M16"}});
  // Selecting the bolt row before appending ties the new distance to it. The order 1, 2, 1 leaves
  // two distances for the first row and one for the second, not stored side by side.
  for (const char* fila : {"TR fila 1", "TR fila 2", "TR fila 1"}) {
    dm->Tornillos->Locate("sDescrip", {fila});
    dm->DistTR->Append();
    dm->DistTR->FieldByName("sDato").SetAsString("ny");
    dm->DistTR->FieldByName("sValor").SetAsString("2");
    dm->DistTR->Post();
  }
  dm->Tornillos->Locate("sDescrip", {"TR fila 1"});
  EXPECT_EQ(dm->DistTR->RecordCount(), 2);
  dm->Tornillos->Locate("sDescrip", {"TR fila 2"});
  EXPECT_EQ(dm->DistTR->RecordCount(), 1);
  // All rows stay in the order they were appended.
  EXPECT_EQ(dm->DistTR->Data().registros.size(), 3u);
}

TEST_F(PruebaModuloUniones, CargarLaTablaVaciaLaDejaComoAlGuardarLasImagenes) {
  // The images must be taken while the tables are still empty, before the next line adds a row.
  dm->GuardaTablasVacias();
  filas_valor(*dm->ChapaFrontal, {{"b [mm]", "200"}});
  // The edit is left unposted on purpose: loading the empty image must also drop a pending change
  // and return the table to browse state.
  dm->ChapaFrontal->Edit();
  dm->ChapaFrontal->FieldByName("sValor").SetAsString("250");
  dm->CargaTablaVacia(*dm->ChapaFrontal);
  EXPECT_TRUE(dm->ChapaFrontal->IsEmpty());
  EXPECT_EQ(dm->ChapaFrontal->State(), ui::EstadoDataSet::dsBrowse);
  // Resetting removes the rows but keeps the two columns.
  EXPECT_EQ(dm->ChapaFrontal->FieldCount(), 2);
}

}  // namespace
