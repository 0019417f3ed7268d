// The reinforcement blocks of the abutments and the layout checks of the deck's transverse
// reinforcement blocks, on the shared two-abutment project with blocks appended to its point file.
// Checked against the block layouts by hand: the bar notation per line, the number lines and
// their rounding (halves to even), the pile counts npy/npz in VECES, the crossed wing blocks of
// abutment 1, the settings texts, the -1000 of items without a block, blocks in any order,
// lines that do not convert, and the memo texts of the checks to the character.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/lstcondp.hpp"
#include "drawings/abutments/armaduras_estribos.hpp"
#include "drawings/abutments/lectura_estribos.hpp"
#include "drawings/abutments/tests/ayuda_estribos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

using ArmLineas = std::vector<std::string>;

// Abutment 1 on a footing with wings 1 "ALE" and 2 "MVL"; abutment 2 on piles, 3 across and 2
// along, with wings 3 "A+M" and 4 "ALE" (the wings of the shared fixture).
class PruebaArmadurasEstribos : public PruebaEstribos {
 protected:
  void SetUp() override {
    PruebaEstribos::SetUp();
    geometria[1].tipo = "EC1";
    geometria[1].cimentacion = "DIR";
    geometria[2].tipo = "EAB";
    geometria[2].cimentacion = "PIL";
    geometria[2].npy = "3";
    geometria[2].npz = "2";
    aletas[1].tipo = "ALE";
    aletas[2].tipo = "MVL";
    aletas[3].tipo = "A+M";
    aletas[4].tipo = "ALE";
  }
  // The shared point file followed by `bloques`.
  void escribe_puntos_arm(const ArmLineas& bloques) {
    ArmLineas l = lineas_puntos_estribos();
    l.insert(l.end(), bloques.begin(), bloques.end());
    escribe_lineas_estribos("obra.dat", l);
  }
  void lee_todo_arm() {
    cabecera = "**ARMADURAS_ESTRIBOS";
    lee_armaduras_estribos(BaseObra, cabecera, armaduras, 2, aletas, geometria);
  }
  int cuenta_memo_arm(const std::string& texto) const {
    int n = 0;
    for (const auto& l : memo_estribos) n += l == texto ? 1 : 0;
    return n;
  }

  TGeometriaEstribos geometria;
  TAletasEstribos aletas;
  TArmadurasEstribos armaduras;
  std::string cabecera;
};

// The six bar fields of an item, in the order N1, PHI1, S1, N2, PHI2, S2.
struct BarrasEsperadas {
  int n1, phi1;
  double s1;
  int n2, phi2;
  double s2;
};
void compara_barras_arm(const grupo_barras& g, const BarrasEsperadas& e, const std::string& que) {
  SCOPED_TRACE(que);
  EXPECT_EQ(g.N1, e.n1);
  EXPECT_EQ(g.PHI1, e.phi1);
  EXPECT_DOUBLE_EQ(g.S1, e.s1);
  EXPECT_EQ(g.N2, e.n2);
  EXPECT_EQ(g.PHI2, e.phi2);
  EXPECT_DOUBLE_EQ(g.S2, e.s2);
}
constexpr int kNo = -1000;
constexpr double kNoS = -1000.0;

const ArmLineas kBloquesCompletos = {
    "**ARMADURAS_ESTRIBOS",
    "*ZAPATA_E1",
    "Ø20a0.20", "Ø16a0.20", "Ø12a0.25", "Ø12a0.25", "4Ø16",
    "*MURO_E1",
    "Ø16a0.20 cara de tierras", "5Ø16a0.20", "3.25", "4Ø20", "4Ø20+3Ø16", "Ø12a0.20+Ø16a0.40",
    "í10a0.15", "6Ø25",
    "*MENSULA_LT_E1", "Ø12a0.15", "Ø10a0.30",
    "*MURETE_E1", "Ø12a0.20", "Ø10a0.20",
    "*APOYOS_E1", "Ø10a0.10", "Ø10a0.15", "0.075",
    "*ALETA_DERECHA_E1", "Ø12a0.20", "Ø12a0.25", "Ø10a0.30", "3Ø16", "3Ø20",
    "*ALETA_IZQUIERDA_E1", "Ø16a0.20", "Ø12a0.20", "Ø10a0.20", "Ø10a0.25", "Ø8a0.30",
    // Abutment 2: a pile cap of eleven lines, its piles, its wings (right ALE, left A+M).
    "*ZAPATA_E2",
    "Ø25a0.15", "2", "Ø20a0.15", "1", "Ø16a0.20", "Ø16a0.25", "Ø12a0.30", "7.5", "Ø16a0.20",
    "Ø16a0.20", "Ø12a0.30",
    "*MURO_E2",
    "Ø20a0.20", "Ø20a0.40", "1.5", "Ø16a0.20", "Ø12a0.20", "Ø12a0.25", "Ø10a0.30", "Ø10a0.35",
    "*PILOTES_E2", "12Ø25", "Ø12a0.20",
    "*CARGADERO_E2", "Ø8a0.20", "2.5", "5Ø20", "4Ø20", "2Ø12", "Ø8a0.30",
    "*FUSTE_E2", "Ø16a0.15", "Ø12a0.15", "Ø8a0.25",
    "*ALETA_DERECHA_E2", "Ø20a0.20", "Ø20a0.25", "Ø12a0.30", "4Ø16", "4Ø20",
    "*ALETA_IZQUIERDA_E2",
    "Ø10a0.10", "Ø10a0.20", "Ø10a0.30", "Ø10a0.40", "Ø10a0.50", "Ø12a0.10", "Ø12a0.20",
    "Ø12a0.30", "Ø12a0.40", "Ø12a0.50",
    "**FIN_ARMADURAS"};

TEST_F(PruebaArmadurasEstribos, BarLinesFillTheItemsAsTheNotationReads) {
  escribe_puntos_arm(kBloquesCompletos);
  lee_todo_arm();
  const auto& muro = armaduras[1].armadura_muro;
  // The rest of a bar line is a remark; a count before a spaced group is dropped.
  compara_barras_arm(muro[1], {kNo, 16, 0.20, kNo, kNo, kNoS}, "Ø16a0.20 with a remark");
  compara_barras_arm(muro[2], {kNo, 16, 0.20, kNo, kNo, kNoS}, "the waiting bars of line 1");
  compara_barras_arm(muro[3], {kNo, 16, 0.20, kNo, kNo, kNoS}, "5Ø16a0.20");
  compara_barras_arm(muro[4], {kNo, 16, 0.20, kNo, kNo, kNoS}, "the waiting bars of line 2");
  compara_barras_arm(muro[5], {4, 20, kNoS, kNo, kNo, kNoS}, "4Ø20");
  compara_barras_arm(muro[6], {4, 20, kNoS, 3, 16, kNoS}, "4Ø20+3Ø16");
  compara_barras_arm(muro[7], {kNo, 12, 0.20, kNo, 16, 0.40}, "Ø12a0.20+Ø16a0.40");
  compara_barras_arm(muro[8], {kNo, 10, 0.15, kNo, kNo, kNoS}, "í10a0.15");
  compara_barras_arm(muro[9], {6, 25, kNoS, kNo, kNo, kNoS}, "6Ø25");
  // Number line 3 is the length of the reinforcement only.
  EXPECT_DOUBLE_EQ(muro[3].L, 3.25);
  EXPECT_DOUBLE_EQ(muro[4].L, kNoS);
  // Abutment 2's body (EAB) has no wall: its *MURO_E2 block is not looked for.
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(armaduras[2].armadura_muro[i], grupo_barras{}) << i;

  // Footing of abutment 1 and the other single-abutment blocks.
  compara_barras_arm(armaduras[1].armadura_zapatas[1], {kNo, 20, 0.20, kNo, kNo, kNoS}, "zapata 1");
  compara_barras_arm(armaduras[1].armadura_zapatas[5], {4, 16, kNoS, kNo, kNo, kNoS}, "zapata 5");
  compara_barras_arm(armaduras[1].armadura_murete[2], {kNo, 10, 0.20, kNo, kNo, kNoS}, "murete");
  compara_barras_arm(armaduras[2].armadura_fuste[3], {kNo, 8, 0.25, kNo, kNo, kNoS}, "fuste");
  const auto& apoyos = armaduras[1].armadura_apoyos;
  EXPECT_DOUBLE_EQ(apoyos[1].SEP_V, 0.075);
  EXPECT_DOUBLE_EQ(apoyos[2].SEP_V, 0.075);
  EXPECT_EQ(apoyos[2].PHI1, 10);
  // Lintel: line 2 rounds 2.5 to the even 2 into both counts of the stirrups.
  const auto& cargadero = armaduras[2].armadura_cargadero;
  EXPECT_EQ(cargadero[1].N1, 2);
  EXPECT_EQ(cargadero[1].N2, 2);
  EXPECT_EQ(cargadero[1].PHI1, 8);
  compara_barras_arm(cargadero[5], {kNo, 8, 0.30, kNo, kNo, kNoS}, "cargadero 5");
}

TEST_F(PruebaArmadurasEstribos, PileCapReadsElevenLinesWithCountsAndPileNumbers) {
  escribe_puntos_arm(kBloquesCompletos);
  lee_todo_arm();
  const auto& p = armaduras[2].armadura_zapatas_pilotes;
  EXPECT_EQ(p[1].PHI1, 25);
  EXPECT_EQ(p[1].CAPAS, 2);
  EXPECT_EQ(p[1].VECES, 3);  // npy
  EXPECT_EQ(p[2].CAPAS, 1);
  EXPECT_EQ(p[2].VECES, 2);  // npz
  EXPECT_EQ(p[3].VECES, 3);
  EXPECT_EQ(p[4].VECES, 2);
  EXPECT_DOUBLE_EQ(p[4].S1, 0.25);
  EXPECT_EQ(p[5].N1, 8);  // 7.5 rounds to the even 8
  EXPECT_EQ(p[5].N2, 8);
  EXPECT_EQ(p[5].PHI1, 12);
  EXPECT_DOUBLE_EQ(p[8].S1, 0.30);
  EXPECT_EQ(p[8].VECES, kNo);
  compara_barras_arm(armaduras[2].armadura_pilotes[1], {12, 25, kNoS, kNo, kNo, kNoS}, "pilotes");
  // A footing reads no pile-cap items and no pile block; the pile cap no footing items.
  EXPECT_EQ(armaduras[1].armadura_zapatas_pilotes[1], grupo_barras{});
  EXPECT_EQ(armaduras[2].armadura_zapatas[1], grupo_barras{});
  EXPECT_FALSE(memo_tiene_estribos("leyendo cabecera *PILOTES_E1"));
  EXPECT_TRUE(memo_tiene_estribos("leyendo cabecera *PILOTES_E2"));
}

TEST_F(PruebaArmadurasEstribos, OtherFoundationReadsAPileCapWithoutPilesAndRoundsHalfToEven) {
  geometria[1].cimentacion = "OTRA";
  escribe_puntos_arm({"**ARMADURAS_ESTRIBOS", "*ZAPATA_E1", "Ø25a0.15", "2.5", "Ø20a0.15",
                      "3.5", "Ø16a0.20", "Ø16a0.25", "Ø12a0.30", "6.5", "Ø16a0.20", "Ø16a0.20",
                      "Ø12a0.30", "*PILOTES_E1", "12Ø25", "Ø12a0.20"});
  geometria[1].npy = "4";
  geometria[1].npz = "1";
  lee_todo_arm();
  const auto& p = armaduras[1].armadura_zapatas_pilotes;
  EXPECT_EQ(p[1].CAPAS, 2);
  EXPECT_EQ(p[2].CAPAS, 4);
  EXPECT_EQ(p[5].N1, 6);
  EXPECT_EQ(p[3].VECES, 4);
  EXPECT_EQ(p[4].VECES, 1);
  EXPECT_EQ(armaduras[1].armadura_pilotes[1], grupo_barras{});
  EXPECT_FALSE(memo_tiene_estribos("leyendo cabecera *PILOTES_E1"));
}

TEST_F(PruebaArmadurasEstribos, WingBlocksOfAbutmentOneCrossSides) {
  escribe_puntos_arm(kBloquesCompletos);
  lee_todo_arm();
  EXPECT_EQ(armaduras[1].tipo_aleta_derecha, "ALE");    // wing 1
  EXPECT_EQ(armaduras[1].tipo_aleta_izquierda, "MVL");  // wing 2
  EXPECT_EQ(armaduras[2].tipo_aleta_derecha, "ALE");    // wing 4
  EXPECT_EQ(armaduras[2].tipo_aleta_izquierda, "A+M");  // wing 3
  EXPECT_EQ(armaduras[2].tipo_estribo, "EAB");
  EXPECT_EQ(armaduras[2].tipo_cimentacion, "PIL");

  const auto& der1 = armaduras[1].armadura_aleta_der;  // ALE: items 1 to 5
  compara_barras_arm(der1[1], {kNo, 12, 0.20, kNo, kNo, kNoS}, "E1 right ALE 1");
  compara_barras_arm(der1[5], {3, 20, kNoS, kNo, kNo, kNoS}, "E1 right ALE 5");
  EXPECT_EQ(der1[6], grupo_barras{});
  const auto& izq1 = armaduras[1].armadura_aleta_izq;  // MVL: items 6 to 10
  EXPECT_EQ(izq1[5], grupo_barras{});
  compara_barras_arm(izq1[6], {kNo, 16, 0.20, kNo, kNo, kNoS}, "E1 left MVL 1");
  compara_barras_arm(izq1[10], {kNo, 8, 0.30, kNo, kNo, kNoS}, "E1 left MVL 5");
  const auto& izq2 = armaduras[2].armadura_aleta_izq;  // A+M: items 11 to 20
  EXPECT_EQ(izq2[10], grupo_barras{});
  compara_barras_arm(izq2[11], {kNo, 10, 0.10, kNo, kNo, kNoS}, "E2 left A+M 1");
  compara_barras_arm(izq2[20], {kNo, 12, 0.50, kNo, kNo, kNoS}, "E2 left A+M 10");
  // The last header looked for stays in the text passed in.
  EXPECT_EQ(cabecera, "*ALETA_IZQUIERDA_E2");
}

TEST_F(PruebaArmadurasEstribos, SettingsTextsAndMissingBlocksKeepTheirPlaces) {
  AjustesEstribos.refuerzo_mensula = "Ø16a0.10";
  escribe_puntos_arm(kBloquesCompletos);
  lee_todo_arm();
  // The corbel reinforcement only where its block stands (abutment 1), once.
  const auto& mensula1 = armaduras[1].armadura_mensula;
  compara_barras_arm(mensula1[3], {kNo, 16, 0.10, kNo, kNo, kNoS}, "refuerzo");
  EXPECT_EQ(mensula1[3].VECES, 1);
  EXPECT_EQ(armaduras[2].armadura_mensula[3], grupo_barras{});
  // The transition slab of both abutments from the settings' defaults.
  for (int k = 1; k <= 2; ++k) {
    const auto& losa = armaduras[k].armadura_losa_transicion;
    compara_barras_arm(losa[1], {kNo, 12, 0.20, kNo, kNo, kNoS}, "long_sup");
    compara_barras_arm(losa[2], {kNo, 20, 0.20, kNo, kNo, kNoS}, "long_inf");
    compara_barras_arm(losa[3], {kNo, 12, 0.20, kNo, kNo, kNoS}, "trans");
    compara_barras_arm(losa[4], {kNo, 20, 1.00, kNo, kNo, kNoS}, "ancla");
  }
  EXPECT_EQ(armaduras[3].armadura_losa_transicion[1], grupo_barras{});
  // Blocks abutment 2 lacks: -1000 everywhere, reported by the header test.
  for (const auto& g : {armaduras[2].armadura_apoyos[1], armaduras[2].armadura_murete[1]}) {
    EXPECT_EQ(g, grupo_barras{});
  }
  EXPECT_TRUE(memo_tiene_estribos("No existe la cabecera *APOYOS_E2"));
  // Blocks of an element the body lacks are not looked for: no wall for the open abutment 2, no
  // bearing beam nor columns for the closed abutment 1.
  for (const char* c : {"*MURO_E2", "*CARGADERO_E1", "*FUSTE_E1"})
    EXPECT_FALSE(memo_tiene_estribos(std::string("No existe la cabecera ") + c)) << c;
  for (const auto& g : {armaduras[1].armadura_cargadero[1], armaduras[1].armadura_fuste[1]})
    EXPECT_EQ(g, grupo_barras{});
  EXPECT_TRUE(memo_tiene_estribos("Comienzo de lectura de datos de Armadura**ARMADURAS_ESTRIBOS"));
  EXPECT_EQ(cuenta_memo_arm("Lectura concluida"), 10);
  EXPECT_FALSE(memo_tiene_estribos("Error"));

  // The corbel default reads as diameter 0 at spacing 0.
  AjustesEstribos = AjustesDatosEstribos{};
  armaduras = TArmadurasEstribos{};
  lee_todo_arm();
  compara_barras_arm(armaduras[1].armadura_mensula[3], {kNo, 0, 0.0, kNo, kNo, kNoS}, "Ø0a0.00");
}

// The blocks of the two abutments read alike in either order (*MURO_E2 before *MURO_E1, and
// *ZAPATA_E2 before *ZAPATA_E1): every item of each from its own block, no "Falta" line and no
// line reported.
TEST_F(PruebaArmadurasEstribos, BlocksAreFoundWhateverTheirOrder) {
  // Both bodies closed, so that both look for their wall; abutment 2 on piles.
  geometria[2].tipo = "EC2";
  const ArmLineas muro1 = {"*MURO_E1", "Ø16a0.20", "Ø16a0.40", "2.0", "Ø12a0.20",
                           "Ø12a0.25", "Ø12a0.30", "Ø10a0.20", "Ø10a0.25"};
  const ArmLineas muro2 = {"*MURO_E2", "Ø20a0.20", "Ø20a0.40", "1.5", "Ø14a0.20",
                           "Ø14a0.25", "Ø14a0.30", "Ø8a0.20",  "Ø8a0.25"};
  const ArmLineas zapata1 = {"*ZAPATA_E1", "Ø20a0.20", "Ø16a0.20", "Ø12a0.25", "Ø12a0.25",
                             "4Ø16"};
  const ArmLineas zapata2 = {"*ZAPATA_E2", "Ø25a0.15", "3",        "Ø25a0.15", "3",
                             "Ø16a0.20",   "Ø16a0.20", "Ø12a0.20", "4",        "Ø12a0.30",
                             "Ø12a0.30",   "Ø12a0.30"};
  for (const bool invertido : {false, true}) {
    SCOPED_TRACE(invertido ? "E2 antes que E1" : "E1 antes que E2");
    ArmLineas l = {"**ARMADURAS_ESTRIBOS"};
    for (const ArmLineas* b : invertido ? std::vector<const ArmLineas*>{&zapata2, &zapata1, &muro2,
                                                                        &muro1}
                                        : std::vector<const ArmLineas*>{&zapata1, &zapata2, &muro1,
                                                                        &muro2})
      l.insert(l.end(), b->begin(), b->end());
    escribe_puntos_arm(l);
    inicializa_datos_armadura(armaduras);
    memo_estribos.clear();
    EXPECT_NO_THROW(lee_todo_arm());
    EXPECT_EQ(armaduras[1].armadura_muro[1].PHI1, 16);
    EXPECT_EQ(armaduras[1].armadura_muro[3].L, 2.0);
    EXPECT_EQ(armaduras[1].armadura_muro[9].PHI1, 10);
    EXPECT_EQ(armaduras[2].armadura_muro[1].PHI1, 20);
    EXPECT_EQ(armaduras[2].armadura_muro[3].L, 1.5);
    EXPECT_EQ(armaduras[2].armadura_muro[5].PHI1, 14);
    EXPECT_EQ(armaduras[2].armadura_muro[9].PHI1, 8);
    EXPECT_EQ(armaduras[1].armadura_zapatas[1].PHI1, 20);
    EXPECT_EQ(armaduras[1].armadura_zapatas[5].N1, 4);
    EXPECT_EQ(armaduras[2].armadura_zapatas_pilotes[1].PHI1, 25);
    EXPECT_EQ(armaduras[2].armadura_zapatas_pilotes[1].CAPAS, 3);
    EXPECT_EQ(armaduras[2].armadura_zapatas_pilotes[8].S1, 0.30);
    for (const std::string& m : memo_estribos) {
      EXPECT_EQ(m.find("Falta "), std::string::npos) << m;
      EXPECT_EQ(m.find("Dato de armadura no válido"), std::string::npos) << m;
    }
  }
}

TEST_F(PruebaArmadurasEstribos, LinesThatDoNotConvertAreReportedAndTheReadingGoesOn) {
  AjustesEstribos.losa_ancla = "Ø2xa1.00";
  escribe_puntos_arm({"**ARMADURAS_ESTRIBOS", "*MURO_E1", "Ø16a0.20", "", "tres", "Ø1.5a0.20",
                      "4Ø20", "Ø12a0.2.5", "Ø10a0.30", "Ø10a0.35", "*APOYOS_E1", "Ø10a0.10",
                      "Ø10a0.15", "Ø10"});
  EXPECT_NO_THROW(lee_todo_arm());
  const auto& m = armaduras[1].armadura_muro;
  EXPECT_EQ(m[1].PHI1, 16);
  EXPECT_EQ(m[3], grupo_barras{});  // the empty line 2 and the number line 3
  EXPECT_EQ(m[4], grupo_barras{});
  EXPECT_EQ(m[5], grupo_barras{});  // a diameter that is not whole
  EXPECT_EQ(m[6].N1, 4);
  EXPECT_EQ(m[7], grupo_barras{});
  EXPECT_DOUBLE_EQ(m[9].S1, 0.35);
  EXPECT_DOUBLE_EQ(armaduras[1].armadura_apoyos[1].SEP_V, kNoS);
  EXPECT_EQ(armaduras[1].armadura_apoyos[2].PHI1, 10);
  for (const char* linea : {"Dato de armadura no válido en *MURO_E1, línea 2: ",
                            "Dato de armadura no válido en *MURO_E1, línea 3: tres",
                            "Dato de armadura no válido en *MURO_E1, línea 4: Ø1.5a0.20",
                            "Dato de armadura no válido en *MURO_E1, línea 6: Ø12a0.2.5",
                            "Dato de armadura no válido en *APOYOS_E1, línea 3: Ø10",
                            "Dato de armadura no válido en Ancla, texto: Ø2xa1.00"}) {
    EXPECT_TRUE(memo_tiene_estribos(linea)) << linea;
  }
  EXPECT_EQ(armaduras[1].armadura_losa_transicion[4], grupo_barras{});
  EXPECT_EQ(armaduras[1].armadura_losa_transicion[1].PHI1, 12);
}

TEST_F(PruebaArmadurasEstribos, PileNumbersThatAreNotWholeAreReported) {
  geometria[2].npy = "2.5";
  escribe_puntos_arm(kBloquesCompletos);
  EXPECT_NO_THROW(lee_todo_arm());
  const auto& p = armaduras[2].armadura_zapatas_pilotes;
  EXPECT_EQ(p[1].VECES, kNo);
  EXPECT_EQ(p[1].CAPAS, 2);
  EXPECT_EQ(p[2].VECES, 2);
  EXPECT_TRUE(memo_tiene_estribos("Dato de armadura no válido en *ZAPATA_E2, npy: 2.5"));
}

TEST_F(PruebaArmadurasEstribos, PointFileThatDoesNotOpenReadsNothing) {
  ArchivoDatos = sistema("falta.dat");
  EXPECT_NO_THROW(lee_todo_arm());
  EXPECT_TRUE(memo_tiene_estribos("Fichero " + sistema("falta.dat") + " No existe"));
  EXPECT_EQ(armaduras[1].armadura_zapatas[1], grupo_barras{});
  EXPECT_EQ(armaduras[1].armadura_losa_transicion[1].PHI1, 12);
  EXPECT_NO_THROW(comprueba_situacion_riostra());
}

// ---- Layout checks ----

TEST_F(PruebaArmadurasEstribos, ExtraBlanksMessageIsCutToSixtyCharacters) {
  const std::string cab = "**SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL";
  struct Caso {
    std::string linea, tras_blanco, letra, esperado;
  };
  const std::vector<Caso> casos = {
      {"A  5.00 12.00", " ", "A", "Sobran espacios intermedios. Texto: A  5.00 12.00 Letra A"},
      {"B  10.000   20.000 30", " ", "B",
       "Sobran espacios intermedios. Texto: B  10.000   20.000 3 Let"},
      {"1234567890123456", " ", "C", "Sobran espacios intermedios. Texto: 1234567890123456 Letra C"},
      {"**OTRA  CABECERA", " ", "*", "Sobran espacios intermedios. Texto: **OTRA  CABECERA"},
  };
  for (const auto& c : casos) {
    memo_estribos.clear();
    avisa_espacios_intermedios(c.linea, c.tras_blanco, c.letra, cab);
    EXPECT_EQ(memo_estribos, (std::vector<std::string>{cab, c.esperado})) << c.linea;
  }
  memo_estribos.clear();
  avisa_espacios_intermedios("A 5.00", "5", "A", cab);
  EXPECT_TRUE(memo_estribos.empty());
}

TEST_F(PruebaArmadurasEstribos, MissingLinesMessageOnlyForLettersOutsideAToZ) {
  const std::string cab = "**TIPOLOGIA_SECCIONES_ARMADURA_PASIVA_TRANSVERSAL";
  memo_estribos.clear();
  for (const char* letra : {"A", "M", "Z"}) {
    avisa_renglones_letra(cab, "A", letra);
    EXPECT_TRUE(memo_estribos.empty()) << letra;
  }
  for (const char* letra : {"1", "a", "*", "", "[", "Ñ"}) {
    memo_estribos.clear();
    avisa_renglones_letra(cab, "B", letra);
    EXPECT_EQ(memo_estribos,
              (std::vector<std::string>{cab, "faltan o sobran renglones después de la letra: B"}))
        << letra;
  }
}

TEST_F(PruebaArmadurasEstribos, ChecksReadTheDeckBlocksOfThePointFile) {
  const std::string tipo = "**TIPOLOGIA_SECCIONES_ARMADURA_PASIVA_TRANSVERSAL";
  const std::string trans = "**SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL";
  const std::string rio = "**SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA";
  // Typology A has one group line too few, so B's letter line is read as A's sixth group line.
  escribe_puntos_arm({tipo, "2 tipologias", "A", "1 Ø12a0.20", "2 Ø16a0.20", "3 Ø12a0.30",
                      "4 Ø10a0.20", "5 Ø10a0.30", "B", "1 Ø12a0.20", "2 Ø16a0.20", "3 Ø12a0.30",
                      "4 Ø10a0.20", "5 Ø10a0.30", "6 Ø8a0.20", trans, "2", "A  5.00 12.00",
                      "B 12.00 20.00"});
  memo_estribos.clear();
  comprueba_tipologia_transversal();
  EXPECT_EQ(memo_estribos,
            (std::vector<std::string>{tipo, "faltan o sobran renglones después de la letra: A"}));

  memo_estribos.clear();
  comprueba_situacion_transversal();
  EXPECT_EQ(memo_estribos,
            (std::vector<std::string>{
                trans, "Sobran espacios intermedios. Texto: A  5.00 12.00 Letra A"}));

  memo_estribos.clear();
  comprueba_situacion_riostra();
  EXPECT_EQ(memo_estribos, (std::vector<std::string>{"Error", "Falta " + rio,
                                                      "No existe la cabecera " + rio, rio,
                                                      "No EXISTE"}));
}

TEST_F(PruebaArmadurasEstribos, ChecksReportAMalformedCountUnderTheHeader) {
  const std::string rio = "**SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA";
  escribe_puntos_arm({rio, "dos", "A 0.00 1.00"});
  memo_estribos.clear();
  EXPECT_NO_THROW(comprueba_situacion_riostra());
  EXPECT_EQ(memo_estribos, (std::vector<std::string>{"Error", "Formato no valido en " + rio,
                                                      "Formato no valido en " + rio}));
}

}  // namespace
