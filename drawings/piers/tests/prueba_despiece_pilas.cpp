// The pier's bar data file (".DES") and its sorted schedule group files (".Ale" -> ".sor").

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "drawings/piers/despiece_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"

namespace {

// Ending that the expected P lines share, kept apart so that the lists below show just the
// coordinates and the sense letter, A or D.
const std::string kPDesp = " //X1,Y1,X2,Y2 LINEA Y SENTIDO";

// Each test writes a ".DES" through the same helpers, closes it, runs genera_despieces_pilas for a
// support and compares the resulting ".sor" files line by line. The support number decides whether
// a pile group exists: support 1 stands on a footing, support 2 on piles.
class DespiecePilas : public PruebaObraPilas {
 protected:
  void SetUp() override {
    PruebaObraPilas::SetUp();
    usa_programa_pilas(ProgramaPilas::Armadura);
  }
  // A file of the folder as UTF-8 lines.
  std::vector<std::string> lineas_desp(const std::string& nombre) const {
    // The files hold CP1252 bytes while the literals of this source are UTF-8, so the "í" of the
    // bar texts matches only after the conversion.
    std::vector<std::string> l;
    for (const auto& x : lineas_host(host(nombre))) l.push_back(cp1252_a_utf8(x));
    return l;
  }
  // A ".DES" as the views write it: a footing group (bar 3, then bar 1 in two pieces), a shaft
  // group (bar 2), the other elevation's footing group (bar 7), no hoop group.
  void escribe_des_desp() {
    TArchivoTexto f;
    crea_archivo_des_pilas(f);
    f.escribe_linea("**ZAPATA_LATERAL");
    escribe_posicion_des_pilas(f, "5í16a0.20", 3, 6.25, 1.0, 2.0, 7.25, 2.0, 'D');
    escribe_posicion_des_pilas(f, "í12a0.15", 1, 4.5, 0.0, 0.0, 4.5, 0.0, 'A');
    // Second piece of bar 1: it starts at (4.5, 0), where the first piece ends, and rises 0.3.
    // Repeating the number straight after the first piece keeps both under one bar.
    escribe_posicion_des_pilas(f, "í12a0.15", 1, 0.3, 4.5, 0.0, 4.5, 0.3, 'A');
    f.escribe_linea("**FUSTE_FRONTAL");
    escribe_posicion_des_pilas(f, "24í25", 2, 12.0, -0.5, 1.5, -0.5, 13.5, 'D');
    f.escribe_linea("**ZAPATA_FRONTAL");
    escribe_posicion_des_pilas(f, "í20", 7, 1.0, 0.0, 0.0, 1.0, 0.0, 'A');
    // The generator receives only the support number and reads the entries back from disk, so the
    // file has to be closed first.
    f.cierra();
  }
};

TEST_F(DespiecePilas, ArchivoDesConSusEntradasDeTresLineas) {
  escribe_des_desp();
  const auto l = lineas_desp("obra.DES");
  // Guards the iterator range below, which reaches up to l.begin() + 8.
  ASSERT_GE(l.size(), 8u);
  EXPECT_EQ(l[0], "DATOS PARA LA TABLA DE DESPIECE DE LAS PILAS(" + host("obra.DES").string() + ")");
  // After the title come the group mark and two entries. An entry is number and text, then length,
  // then both end points and the sense, with two decimals: 4.5 becomes "4.50".
  EXPECT_EQ(std::vector<std::string>(l.begin() + 1, l.begin() + 8),
            (std::vector<std::string>{"**ZAPATA_LATERAL", "3 5í16a0.20", "6.25",
                                      "1.00 2.00 7.25 2.00 D", "1 í12a0.15", "4.50",
                                      "0.00 0.00 4.50 0.00 A"}));
  // The group is found by the start of its mark, so "**ZA" gathers the lateral and the frontal
  // footing. Their four entries count as three bars (3, 1 and 7) because the two pieces of bar 1
  // are consecutive.
  EXPECT_EQ(cuenta_despieces_grupo_pilas("**ZA"), 3);
  EXPECT_EQ(cuenta_despieces_grupo_pilas("**FU"), 1);
  EXPECT_EQ(cuenta_despieces_grupo_pilas("**CE"), 0);
}

TEST_F(DespiecePilas, GruposOrdenadosSinPilotesNiAle) {
  escribe_des_desp();
  genera_despieces_pilas(1);  // support 1: a footing
  // File order 3, 1, 7 becomes 1, 3, 7. Bar 1 has one D and one T line followed by an L and P pair
  // for each piece, in the order written.
  EXPECT_EQ(lineas_desp("ZAPATA.sor"),
            (std::vector<std::string>{"3 //TOTAL DESPIECES", "D 1 //NRO.DESPIECE",
                                      "T í12a0.15 //TEXTO", "L 4.50 //LONG.",
                                      "P 0.00 0.00 4.50 0.00 A" + kPDesp, "L 0.30 //LONG.",
                                      "P 4.50 0.00 4.50 0.30 A" + kPDesp, "D 3 //NRO.DESPIECE",
                                      "T 5í16a0.20 //TEXTO", "L 6.25 //LONG.",
                                      "P 1.00 2.00 7.25 2.00 D" + kPDesp, "D 7 //NRO.DESPIECE",
                                      "T í20 //TEXTO", "L 1.00 //LONG.",
                                      "P 0.00 0.00 1.00 0.00 A" + kPDesp, "F //FINAL"}));
  EXPECT_EQ(lineas_desp("FUSTE.sor"),
            (std::vector<std::string>{"1 //TOTAL DESPIECES", "D 2 //NRO.DESPIECE",
                                      "T 24í25 //TEXTO", "L 12.00 //LONG.",
                                      "P -0.50 1.50 -0.50 13.50 D" + kPDesp, "F //FINAL"}));
  // A group without bars still gets its file, with a zero total and the final line.
  EXPECT_EQ(lineas_desp("CERCO.sor"),
            (std::vector<std::string>{"0 //TOTAL DESPIECES", "F //FINAL"}));
  // No ".Ale" file remains after the run, and a support on a footing gets no pile schedule at all.
  for (const char* n : {"ZAPATA.Ale", "FUSTE.Ale", "CERCO.Ale", "PILOTES.Ale", "PILOTES.sor"})
    EXPECT_FALSE(std::filesystem::exists(host(n))) << n;
}

TEST_F(DespiecePilas, ApoyoSobrePilotesTieneGrupoDePilotes) {
  TArchivoTexto f;
  crea_archivo_des_pilas(f);
  f.escribe_linea("**PILOTES_FRONTAL");
  // The pile bar runs downwards from the origin, so its end ordinate is negative while its length
  // stays positive.
  escribe_posicion_des_pilas(f, "12í25", 9, 11.5, 0.0, 0.0, 0.0, -11.5, 'D');
  f.cierra();
  genera_despieces_pilas(2);
  EXPECT_EQ(lineas_desp("PILOTES.sor"),
            (std::vector<std::string>{"1 //TOTAL DESPIECES", "D 9 //NRO.DESPIECE",
                                      "T 12í25 //TEXTO", "L 11.50 //LONG.",
                                      "P 0.00 0.00 0.00 -11.50 D" + kPDesp, "F //FINAL"}));
  EXPECT_FALSE(std::filesystem::exists(host("PILOTES.Ale")));
}

// A number met again after another keeps its own lines (each copy is sorted, none is lost or
// written twice).
TEST_F(DespiecePilas, NumeroRepetidoNoPierdeNiDuplicaLineas) {
  TArchivoTexto f;
  crea_archivo_des_pilas(f);
  f.escribe_linea("**CERCOS");
  escribe_posicion_des_pilas(f, "í12a0.15", 5, 1.0, 0, 0, 1, 0, 'A');
  escribe_posicion_des_pilas(f, "í10a0.20", 2, 2.0, 0, 0, 2, 0, 'A');
  // Bar 5 returns after bar 2, so it opens a new entry instead of joining the first: the total is
  // 3, and the sorted order is 2, 5, 5 with lengths 2.00, 1.00, 3.00.
  escribe_posicion_des_pilas(f, "í12a0.15", 5, 3.0, 0, 0, 3, 0, 'A');
  f.cierra();
  genera_despieces_pilas(1);
  EXPECT_EQ(lineas_desp("CERCO.sor"),
            (std::vector<std::string>{
                "3 //TOTAL DESPIECES", "D 2 //NRO.DESPIECE", "T í10a0.20 //TEXTO",
                "L 2.00 //LONG.", "P 0.00 0.00 2.00 0.00 A" + kPDesp, "D 5 //NRO.DESPIECE",
                "T í12a0.15 //TEXTO", "L 1.00 //LONG.", "P 0.00 0.00 1.00 0.00 A" + kPDesp,
                "D 5 //NRO.DESPIECE", "T í12a0.15 //TEXTO", "L 3.00 //LONG.",
                "P 0.00 0.00 3.00 0.00 A" + kPDesp, "F //FINAL"}));
}

TEST_F(DespiecePilas, MasDeTreintaDespiecesEsErrorDeRango) {
  TArchivoTexto f;
  crea_archivo_des_pilas(f);
  f.escribe_linea("**FUSTE_FRONTAL");
  // 31 different numbers in one group, one more than the thirty that the test's name gives as the
  // limit.
  for (int n = 31; n >= 1; --n) escribe_posicion_des_pilas(f, "í16", n, 1.0, 0, 0, 1, 0, 'D');
  f.cierra();
  EXPECT_THROW(genera_despieces_pilas(1), ErrorRango);
  // The error comes before the group's sorted file exists, so no partial schedule is left behind.
  EXPECT_FALSE(std::filesystem::exists(host("FUSTE.sor")));
}

TEST_F(DespiecePilas, SinArchivoDesLosGruposQuedanVacios) {
  genera_despieces_pilas(1);
  // The whole memo is compared: the missing file is reported once, although three groups are then
  // written empty.
  EXPECT_EQ(memo_pilas, std::vector<std::string>{"No existe Fichero: " +
                                                 ruta_pantalla(BaseObra + ".DES")});
  for (const char* n : {"ZAPATA.sor", "FUSTE.sor", "CERCO.sor"})
    EXPECT_EQ(lineas_desp(n), (std::vector<std::string>{"0 //TOTAL DESPIECES", "F //FINAL"}))
        << n;
}

}  // namespace
