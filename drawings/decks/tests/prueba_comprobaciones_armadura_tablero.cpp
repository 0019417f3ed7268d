// The layout checks of the reinforcement blocks: the clean test deck gives no memo line; the
// separation and letter tests with their texts, cut and red font; a situation line with two
// blanks or a small letter; a typology with a seventh group line; the length sums just under,
// at and over the deck length; a missing block and a count that is not a number.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/texto.hpp"
#include "drawings/decks/reinforcement/comprobaciones_armadura_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"
#include "drawings/decks/tests/obra_comprobaciones_tablero.hpp"
#include "drawings/shell/ayudas_planos.hpp"

namespace {

using Memo_cat = std::vector<std::string>;

const std::string kRojo_cat = "<color 255>";
const std::string kTipologias_cat = "**TIPOLOGIA_SECCIONES_ARMADURA_PASIVA_TRANSVERSAL";
const std::string kSituacion_cat = "**SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL";
const std::string kRiostras_cat = "**SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA";
const std::string kBarras_cat = "**ZONA_CENTRAL_CARA_INFERIOR_LONGITUDINAL_SUP";

Reg_LucesTablero luces_cat(double total) {
  Reg_LucesTablero l;
  l.numero_vanos = 2;
  l.luces[1] = total / 2;
  l.luces[2] = total / 2;
  l.longitud_total = total;
  return l;
}

class ComprobacionesArmaduraTablero : public PruebaTablero {
 protected:
  // The data file: `bloque` between two blocks of another kind.
  void escribe_obra_cat(const std::vector<std::string>& bloque) {
    std::vector<std::string> l{"**DATOS_GENERALES", "2"};
    l.insert(l.end(), bloque.begin(), bloque.end());
    l.push_back("**ENTREGA");
    l.push_back("0.60 0.60");
    escribe_lineas_tablero("obra.dat", l);
  }
};

TEST_F(ComprobacionesArmaduraTablero, ObraCorrectaNoDejaNadaEnElMemo) {
  escribe_obra_cat(obra_bloques_comprobacion_tablero());
  comprueba_tipologia_secc_transversal(true);
  comprueba_situacion_secc_transversal();
  comprueba_situacion_secc_riostra();
  comprueba_bloque_armadura_longitudes(kBarras_cat, luces_cat(60.0));
  EXPECT_EQ(memo_tablero, Memo_cat{});
}

TEST_F(ComprobacionesArmaduraTablero, SeparacionDeCamposTextoCorteYColor) {
  struct Caso {
    std::string linea, caracter, letra, informe;  // informe "" = nothing reported
  };
  const std::vector<Caso> casos = {
      {"A 0.00 30.00", "0", "A", ""},
      {"A 0.00 30.00", "", "A", ""},
      {"A  0.00 30.00", " ", "A", "Sobran espacios intermedios. Texto: A  0.00 30.00 Letra A"},
      // first 20 characters of the line, then the whole cut to 60
      {"B  10.000   20.000 3", " ", "B",
       "Sobran espacios intermedios. Texto: B  10.000   20.000 3 Let"},
      {"11 í16  24.00", " ", "*", "Sobran espacios intermedios. Texto: 11 í16  24.00"},
  };
  for (const auto& c : casos) {
    memo_tablero.clear();
    comprueba_espacios_texto_armado(c.linea, c.caracter, c.letra, kSituacion_cat);
    const Memo_cat esperado =
        c.informe.empty() ? Memo_cat{} : Memo_cat{kRojo_cat, kSituacion_cat, c.informe};
    EXPECT_EQ(memo_tablero, esperado) << c.linea;
  }
}

TEST_F(ComprobacionesArmaduraTablero, LetraDeTipologia) {
  const std::string informe = "faltan o sobran renglones despu\u201As de la letra: C";
  for (const std::string letra : {"A", "Z", "M"}) {
    memo_tablero.clear();
    comprueba_codigo_tipologia(kTipologias_cat, "C", letra);
    EXPECT_EQ(memo_tablero, Memo_cat{}) << letra;
  }
  for (const std::string letra : {"", "5", "a", " ", "\u00C1", "["}) {
    memo_tablero.clear();
    comprueba_codigo_tipologia(kTipologias_cat, "C", letra);
    EXPECT_EQ(memo_tablero, (Memo_cat{kRojo_cat, kTipologias_cat, informe})) << "[" << letra << "]";
  }
}

TEST_F(ComprobacionesArmaduraTablero, LineaDeSituacionConDosBlancosOLetraPequena) {
  escribe_obra_cat({kSituacion_cat, "3", "A  0.00 30.00", "a 30.00 45.00", "B 45.00 60.00"});
  comprueba_situacion_secc_transversal();
  EXPECT_EQ(memo_tablero,
            (Memo_cat{kRojo_cat, kSituacion_cat,
                      "Sobran espacios intermedios. Texto: A  0.00 30.00 Letra A", kRojo_cat,
                      kSituacion_cat, "faltan o sobran renglones despu\u201As de la letra: A"}));

  // The diaphragms' block: two blanks before the end abscissa; past 25 characters nothing counts.
  escribe_obra_cat({kRiostras_cat, "2", "A 0.00  1.20", "B 29.40 30.60                 x  y"});
  memo_tablero.clear();
  comprueba_situacion_secc_riostra();
  EXPECT_EQ(memo_tablero,
            (Memo_cat{kRojo_cat, kRiostras_cat,
                      "Sobran espacios intermedios. Texto: A 0.00  1.20 Letra A"}));
}

TEST_F(ComprobacionesArmaduraTablero, TipologiaConUnRenglonDeMas) {
  auto b = obra_tipologias_comprobacion_tablero();
  b[1] = "3";
  b.push_back("7 í12 a 0.30");  // a seventh group line in B: read as the third letter line
  for (const char* l : {"C", "1 í12 a 0.20", "2 í12 a 0.20", "3 í12 a 0.20", "4 í12 a 0.20",
                        "5 í12 a 0.20", "6 í12 a 0.20"})
    b.push_back(l);
  b[3] = "1  í12 a 0.20";  // two blanks in a group line of A
  escribe_obra_cat(b);
  comprueba_tipologia_secc_transversal();
  EXPECT_EQ(memo_tablero,
            (Memo_cat{kRojo_cat, kTipologias_cat,
                      "Sobran espacios intermedios. Texto: 1  í12 a 0.20 Letra A", kRojo_cat,
                      kTipologias_cat, "faltan o sobran renglones despu\u201As de la letra: B"}));
}

TEST_F(ComprobacionesArmaduraTablero, SumaDeLongitudesFrenteALaLuzTotal) {
  struct Caso {
    std::string segunda;  // the second stretch after 30.00
    double luz;
    Memo_cat memo;
  };
  const std::string suma = "Suma total longitudes: ";
  const std::string error = "Error: total longitudes: ";
  const std::vector<Caso> casos = {
      {"29.95", 60.0,
       {"<borra>", kRojo_cat, kBarras_cat, suma + "59.9500  Luz total 60.0000"}},
      {"30.00", 60.0, {}},
      {"30.05", 60.0, {}},
      {"30.09", 60.0, {}},
      // 0.1 over, exactly as written with four decimals
      {"30.10", 60.0, {"<borra>", kRojo_cat, kBarras_cat, error + "60.1000  Luz total 60.0000"}},
      {"30.20", 60.0, {"<borra>", kRojo_cat, kBarras_cat, error + "60.2000  Luz total 60.0000"}},
      // whole lengths of three digits and three decimals are read, not cut
      {"100.125", 130.125, {}},
      // a length that is not a number counts as 0
      {"3O.00", 60.0, {"<borra>", kRojo_cat, kBarras_cat, suma + "30.0000  Luz total 60.0000"}},
  };
  for (const auto& c : casos) {
    escribe_obra_cat({kBarras_cat, "2", "11 í16 30.00", "12 í20 " + c.segunda});
    memo_tablero.clear();
    comprueba_bloque_armadura_longitudes(kBarras_cat, luces_cat(c.luz));
    EXPECT_EQ(memo_tablero, c.memo) << c.segunda;
  }
}

TEST_F(ComprobacionesArmaduraTablero, DosBlancosEnUnaLineaDeBarras) {
  escribe_obra_cat({kBarras_cat, "2", "11  í16 30.00", "12 í20  30.00"});
  comprueba_bloque_armadura_longitudes(kBarras_cat, luces_cat(30.0));
  EXPECT_TRUE(memo_tiene_tablero("Sobran espacios intermedios. Texto: 11  í16 30.00"));
  EXPECT_TRUE(memo_tiene_tablero("Sobran espacios intermedios. Texto: 12 í20  30.00"));
}

TEST_F(ComprobacionesArmaduraTablero, BloqueAusenteOCuentaMalEscrita) {
  const std::string falta = copia("Falta " + kRiostras_cat + std::string(20, ' '), 1, 66);
  escribe_obra_cat(obra_situacion_comprobacion_tablero());
  comprueba_situacion_secc_riostra();
  EXPECT_EQ(memo_tablero, (Memo_cat{"<borra>", kRojo_cat, falta, "Error", kRojo_cat,
                                    kRiostras_cat, "No EXISTE"}));

  // A missing bar block is not compared with the deck length.
  memo_tablero.clear();
  comprueba_bloque_armadura_longitudes(kBarras_cat, luces_cat(60.0));
  EXPECT_EQ(memo_tablero.back(), "No EXISTE");
  EXPECT_FALSE(memo_tiene_tablero("Suma total longitudes: 0.0000  Luz total 60.0000"));

  escribe_obra_cat({kTipologias_cat, "dos", "A"});
  memo_tablero.clear();
  comprueba_tipologia_secc_transversal();
  EXPECT_EQ(memo_tablero, (Memo_cat{"<borra>", kRojo_cat,
                                    texto_error_io(106) + " en " + kTipologias_cat + " del ",
                                    "Error"}));

  // No data file: reported, the run goes on.
  ArchivoDatos = sistema("otra.dat");
  memo_tablero.clear();
  EXPECT_NO_THROW(comprueba_situacion_secc_transversal());
  ASSERT_FALSE(memo_tablero.empty());
  EXPECT_EQ(memo_tablero.back(), "Error");
}

}  // namespace
