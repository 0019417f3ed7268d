// The deck's passive reinforcement readers: bar lines turned into list lines; families and
// typologies read and turned into bar lists (group mark, description and stretch length; a group
// without a bar; a family ending at the abscissa asked); the counts and their presence test; the
// composite sections and their outline points; the skew test; a malformed number, a missing block
// and a count past its table.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/texto.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"
#include "drawings/decks/tests/obra_armadura_tablero.hpp"
#include "drawings/shell/ayudas_planos.hpp"

namespace {

// Joins the blocks in the order given, with no title or closing line added. An empty block
// contributes nothing.
std::vector<std::string> une_bloques_lat(const std::vector<std::vector<std::string>>& bloques) {
  std::vector<std::string> lineas;
  for (const auto& b : bloques) lineas.insert(lineas.end(), b.begin(), b.end());
  return lineas;
}

std::vector<std::string> lineas_lista_lat(const Reg_ListaBarras& lista, int hasta) {
  std::vector<std::string> l;
  for (int i = 1; i <= hasta; ++i) l.push_back(lista[i]);
  return l;
}

// Fixture whose tests write just the blocks they need, run a reader and compare registers, bar
// lists and memo. Reinforcement passes through two stages: the readers fill a register with
// families (a typology and its start and end abscissa) and typologies (group marks and raw bar
// text), and the list builders then turn that register into text lines. The builders also need the
// family counts, which is why lee_familias_lat leaves them in members.
class LecturaArmaduraTablero : public PruebaTablero {
 protected:
  // Replaces obra.dat whole, so blocks from an earlier call in the same test are gone.
  void escribe_datos_lat(const std::vector<std::vector<std::string>>& bloques) {
    escribe_lineas_tablero("obra.dat", une_bloques_lat(bloques));
  }
  // Situation and typologies of the fixture deck read as the reinforcement driver reads them.
  void lee_familias_lat() {
    escribe_datos_lat({bloque_situacion_int_armadura(), bloque_situacion_riostra_armadura(),
                       bloque_tipologias_armadura()});
    // Counts come first, then the two family tables, then the typologies, each into its own part
    // of the same register.
    lee_num_secc_arm_transversal(intermedias);
    lee_num_secc_arm_riostra(riostras);
    lee_situacion_secc_int(armadura);
    lee_situacion_secc_riostra(armadura);
    lee_tipologia_secc_transversal(2, tipologias, armadura);
  }
  Reg_ArmaduraPasivaTransversal armadura;
  // -1 is no possible count, so a reader that failed to write its result would be seen.
  int intermedias = -1, riostras = -1, tipologias = -1;
};

TEST_F(LecturaArmaduraTablero, LineasDeBarrasDeLosBloquesEnLineasDeLista) {
  escribe_datos_lat({bloque_zona_central_armadura(), bloque_torsion_lateral_armadura()});
  Reg_ListaBarras lista;
  lee_zona_central_cara_inferior(lista);
  EXPECT_EQ(lineas_lista_lat(lista, 4),
            (std::vector<std::string>{"2", "5,í12,a0.20", "6,í16,a0.25(sup)", ""}));
  EXPECT_EQ(memo_tablero,
            (std::vector<std::string>{"Lectura zona central cara inferior", "<borra>"}));

  memo_tablero.clear();
  Reg_ListaBarras otra;
  lee_lista_armaduras_bloque("**TORSION_LATERAL_LONGITUDINAL_SUP", otra);
  EXPECT_EQ(lineas_lista_lat(otra, 2), (std::vector<std::string>{"1", "14,í20,a0.30"}));
  // The general reader announces the header it was given, while the named ones have a progress
  // text of their own.
  EXPECT_EQ(memo_tablero.front(), "Lectura **TORSION_LATERAL_LONGITUDINAL_SUP");
}

TEST_F(LecturaArmaduraTablero, UnaLineaLargaSeCortaA40Caracteres) {
  escribe_datos_lat({{"**VOLADIZO_DERECHO_CARA_INFERIOR_LONGITUDINAL_SUP", "1",
                      "123 í16 a 0.20 desde el eje hasta la junta del voladizo"}});
  Reg_ListaBarras lista;
  lee_voladizo_derecho_cara_inferior(lista);
  // Counting the "í", 40 characters reach "junta d". Without their nine spaces 31 remain; the
  // comma after 16 makes 32 and the leading "123," brings the line to 36.
  EXPECT_EQ(lista[2], "123,í16,a0.20desdeelejehastalajuntad");
  EXPECT_EQ(longitud(lista[2]), 36);  // the text after "í" was cut to 40 first
}

TEST_F(LecturaArmaduraTablero, FamiliasYTipologiasEnListasDeBarras) {
  lee_familias_lat();
  EXPECT_EQ(intermedias, 3);
  EXPECT_EQ(riostras, 1);
  EXPECT_EQ(tipologias, 3);
  EXPECT_EQ(armadura.secciones_intermedias[2].tipologia, "B");
  EXPECT_DOUBLE_EQ(armadura.secciones_intermedias[2].abscisa_inicial, 15.5);
  EXPECT_DOUBLE_EQ(armadura.secciones_intermedias[2].abscisa_final, 24.5);
  EXPECT_EQ(armadura.diafragmas[1].tipologia, "R");
  EXPECT_EQ(armadura.tipologias[1].enteros[1], 7);
  // The register keeps the bar text as typed, leading space included; spaces and commas are dealt
  // with when a list is built.
  EXPECT_EQ(armadura.tipologias[1].barras[1], " í16 a 0.15");

  // x = 15.50 ends family 1 (A) and starts family 2 (B): both hold it.
  Reg_ListaBarras lista;
  lista_barras_zona_en_abscisa(lista, armadura, intermedias, 15.5, "A", 2, riostras);
  // The family's length is added straight after the spacing: "a0.15" and "12.50" give
  // "a0.1512.50". The 12.50 is the stretch from 3.00 to 15.50.
  EXPECT_EQ(lineas_lista_lat(lista, 3),
            (std::vector<std::string>{"2", "7,í16,a0.1512.50", "8,í12,a0.2012.50"}));
  lista_barras_zona_en_abscisa(lista, armadura, intermedias, 15.5, "B", 2, riostras);
  // Family B runs from 15.50 to 24.50, hence 9.00. A bar without spacing keeps a comma before the
  // length, as in "0,í0,9.00".
  EXPECT_EQ(lineas_lista_lat(lista, 3),
            (std::vector<std::string>{"2", "9,í20,a0.109.00", "0,í0,9.00"}));
  EXPECT_EQ(armadura.tipologias[2].barras[2], " í0");  // the group without a bar, kept
  // R is a diaphragm typology, so this family comes from the diaphragm table, searched with the
  // count in riostras.
  lista_barras_zona_en_abscisa(lista, armadura, intermedias, 20.0, "R", 2, riostras);
  EXPECT_EQ(lineas_lista_lat(lista, 3),
            (std::vector<std::string>{"2", "11,í25,a0.102.00", "12,2í10,2.00"}));

  Reg_ListaBarras todas;
  lista_barras_todas_familias(todas, armadura, intermedias, 1, riostras);
  EXPECT_EQ(lineas_lista_lat(todas, 5),
            (std::vector<std::string>{"4", "7,í16,a0.1512.50", "9,í20,a0.109.00",
                                      "7,í16,a0.1512.50", "11,í25,a0.102.00"}));

  Reg_ListaBarras despiece;
  anade_barras_lista_despiece(despiece, tipologias, 3.0, 2, "A", armadura.tipologias, 15.5);
  EXPECT_EQ(despiece[1], "2");
  Reg_ListaBarras seccion;
  anade_barras_lista_seccion(seccion, tipologias, 3.0, 2, "A", armadura.tipologias, 15.5);
  EXPECT_EQ(seccion[1], "");  // line 1 is the caller's
  EXPECT_EQ(seccion[3], "8,í12,a0.2012.50");

  std::string descripcion;
  // This lookup goes to the data file by typology and group, not to the register, and returns the
  // text unformatted.
  lee_tipologia_secc_transv_desp("A", 2, descripcion);
  EXPECT_EQ(descripcion, " í12 a 0.20");
}

TEST_F(LecturaArmaduraTablero, BloquesAusentesConPruebaDePresencia) {
  // The file holds just the section code block, so every block asked for below is absent.
  escribe_datos_lat({bloque_codigo_secciones_armadura()});
  Reg_ArmaduraPasivaTransversal a;
  int n1 = -1, n2 = -1, n3 = -1;
  lee_num_secc_arm_transversal(n1);
  lee_num_secc_arm_riostra(n2);
  lee_num_secc_dibujar_armado(n3);
  lee_situacion_secc_int(a);
  lee_situacion_secc_riostra(a);
  lee_tipologia_secc_transversal(2, n1, a);
  EXPECT_EQ(n1, 0);
  EXPECT_EQ(n2, 0);
  EXPECT_EQ(n3, 0);
  // A blank typology, not an empty string, marks a family that is not there.
  EXPECT_EQ(a.secciones_intermedias[1].tipologia, " ");
  EXPECT_DOUBLE_EQ(a.secciones_intermedias[1].abscisa_final, 0.0);
  // These readers check that their block exists first, so its absence is a normal case and is not
  // reported.
  EXPECT_TRUE(memo_tablero.empty());

  // Without the presence test the missing block is reported.
  int tipos = -1;
  lee_num_tipos_arm_transversal(tipos);
  EXPECT_EQ(tipos, 0);
  // "Falta " and the header take 55 characters and the padding 20, 75 in all; the memo line is cut
  // at 66.
  EXPECT_TRUE(memo_tiene_tablero(copia(
      std::string("Falta **TIPOLOGIA_SECCIONES_ARMADURA_PASIVA_TRANSVERSAL") + std::string(20, ' '),
      1, 66)));
  EXPECT_TRUE(memo_tiene_tablero("<color 255>"));

  // Blocks that must be present go on with zeros and empty lists.
  Reg_ListaBarras lista;
  lista[1] = "7";
  lee_zona_central_cara_inferior(lista);
  EXPECT_EQ(lista[1], "0");
  int n = -1;
  TAbscisasSeccionesDibujo x;
  lee_abscisas_secciones_dibujo(n, x);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(memo_tablero.back(), "Error");  // the report stays
}

TEST_F(LecturaArmaduraTablero, TipologiaDelPuenteSegunElCodigoDeSecciones) {
  const std::vector<std::pair<std::string, int>> casos = {{"2", 0}, {"3", 1}, {"7", 1}};
  for (const auto& [codigo, esperado] : casos) {
    escribe_datos_lat({bloque_codigo_secciones_armadura(codigo)});
    int t = -1;
    lee_tipologia_puente(t);
    EXPECT_EQ(t, esperado) << codigo;
  }
  // The memo gathers all three reads: its first entry belongs to the first and its last to the
  // third.
  EXPECT_EQ(memo_tablero.front(), "Lectura tipologia puente");
  EXPECT_EQ(memo_tablero.back(), "<borra>");
}

TEST_F(LecturaArmaduraTablero, NumeroMalFormadoSeInformaYParaElBloque) {
  escribe_datos_lat({{"**SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL", "3", "A 3.00 15.50",
                      "B 15.5x 24.50", "C 24.50 37.00"}});
  Reg_ArmaduraPasivaTransversal a;
  // The malformed number is reported and handled inside the reader. Unlike the supports reader,
  // which zeroes the field and goes on, this one gives up the rest of the block.
  EXPECT_NO_THROW(lee_situacion_secc_int(a));
  EXPECT_DOUBLE_EQ(a.secciones_intermedias[1].abscisa_final, 15.5);
  EXPECT_EQ(a.secciones_intermedias[3].tipologia, " ");  // reading stopped at the bad number
  const std::vector<std::string> esperado = {
      "Lectura situacion secc. int.", "<borra>", "<color 255>",
      texto_error_io(106) + " en **SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL del ", "Error"};
  EXPECT_EQ(memo_tablero, esperado);  // the report is not wiped by the progress line's clear
}

TEST_F(LecturaArmaduraTablero, CuentaMayorQueLaListaSeRehusa) {
  std::vector<std::string> bloque = {"**ZONA_CENTRAL_CARA_INFERIOR_LONGITUDINAL_SUP", "100"};
  // All 100 bar lines are present, so the refusal comes from the count and not from running out of
  // data.
  for (int i = 0; i < 100; ++i) bloque.push_back("5 í12 a 0.20");
  escribe_datos_lat({bloque});
  Reg_ListaBarras lista;
  EXPECT_THROW(lee_zona_central_cara_inferior(lista), Detencion);
  // The count is checked before anything is stored, so the list is left as it was.
  EXPECT_EQ(lista[1], "");
  EXPECT_TRUE(memo_tiene_tablero(
      "Error en **ZONA_CENTRAL_CARA_INFERIOR_LONGITUDINAL_SUP: 100 supera el máximo de 99"));
}

TEST_F(LecturaArmaduraTablero, CuentasMayoresQueSusTablasSeRehusan) {
  struct Caso {
    std::string cabecera, cuenta, limite;
    // The readers have different signatures; each lambda wraps one call and holds references to
    // the registers above, which must outlive the table.
    std::function<void()> lee;
  };
  Reg_ArmaduraPasivaTransversal a;
  int n = 0;
  TAbscisasSeccionesDibujo x;
  Reg_SeccionesDibujo s;
  Reg_LucesTablero luces;
  // Each count is one past its limit. The last two cases share a header but fill different tables,
  // so the same block is limited to 20 by one reader and 50 by the other.
  const std::vector<Caso> casos = {
      {kCabeceraSituacionTransversal, "81", "80", [&] { lee_situacion_secc_int(a); }},
      {kCabeceraSituacionRiostra, "26", "25", [&] { lee_situacion_secc_riostra(a); }},
      {kCabeceraTipologiaTransversal, "21", "20", [&] { lee_tipologia_secc_transversal(2, n, a); }},
      {kCabeceraSeccionesMixtasDibujo, "21", "20", [&] { lee_abscisas_secciones_dibujo(n, x); }},
      {kCabeceraSeccionesMixtasDibujo, "51", "50",
       [&] { lee_secciones_mixtas_dibujo(s, 4, 2, luces); }},
  };
  for (const auto& c : casos) {
    // One data line is enough, as the count is refused before the entries are read.
    escribe_datos_lat({{c.cabecera, c.cuenta, "A 0.00 1.00"}});
    // Without this, a report left by an earlier case could satisfy the check.
    memo_tablero.clear();
    EXPECT_THROW(c.lee(), Detencion) << c.cabecera;
    EXPECT_TRUE(memo_tiene_tablero("Error en " + c.cabecera + ": " + c.cuenta +
                                   " supera el máximo de " + c.limite))
        << c.cabecera;
  }
  EXPECT_EQ(a.secciones_intermedias[1].tipologia, " ");
  EXPECT_EQ(s.numero, 0);
}

TEST_F(LecturaArmaduraTablero, SeccionesMixtasADibujar) {
  escribe_datos_lat({{"**ANCHO_RIOSTRA", "1.00 2.00"}, bloque_secciones_mixtas_armadura()});
  Reg_LucesTablero luces;
  luces.numero_vanos = 2;
  luces.luces[1] = luces.luces[2] = 20.0;
  // The expected section is obtained with the same lookup, given 4 divisions and 2 spans, so the
  // test does not fix its number by hand.
  const int centro = busca_riostra_en_abscisa(10.0, 4, 2, luces);

  int n = 0;
  TAbscisasSeccionesDibujo x;
  // A leftover past the three abscissas in the file, which the reader must clear.
  x[5] = 7.0;
  lee_abscisas_secciones_dibujo(n, x);
  EXPECT_EQ(n, 3);
  EXPECT_DOUBLE_EQ(x[2], 10.0);
  EXPECT_DOUBLE_EQ(x[5], 0.0);

  Reg_SeccionesDibujo s;
  lee_secciones_mixtas_dibujo(s, 4, 2, luces);
  ASSERT_EQ(s.numero, 3);
  EXPECT_EQ(s.secciones[1].seccion, 1);
  EXPECT_EQ(s.secciones[2].seccion, centro);
  // The last of the 4 x 2 + 1 = 9 sections.
  EXPECT_EQ(s.secciones[3].seccion, 9);
  lee_secciones_mixtas_dibujo_armado(s, 4, 2, luces);
  // For the reinforcement drawings the two end sections move one inwards, 1 to 2 and 9 to 8, and
  // the one in between stays.
  EXPECT_EQ(s.secciones[1].seccion, 2);
  EXPECT_EQ(s.secciones[2].seccion, centro);
  EXPECT_EQ(s.secciones[3].seccion, 8);
}

TEST_F(LecturaArmaduraTablero, PuntosDeLasSeccionesMixtas) {
  escribe_lineas_tablero("obra.re7", archivo_re7_armadura());
  Reg_PuntosSeccionMixta p;

  p.numero_puntos = 2;
  lee_puntos_secciones_mixtas(p, 1, true, false, "**CSI");
  EXPECT_EQ(p.numero_puntos, 2);
  EXPECT_DOUBLE_EQ(p.y[2], -0.8);
  EXPECT_DOUBLE_EQ(p.z[2], -0.9);
  EXPECT_DOUBLE_EQ(p.tercera[1], 0.02);
  EXPECT_EQ(memo_tablero,
            (std::vector<std::string>{"<borra>", "Lectura puntos secciones mixtas", "<borra>"}));

  // The same record is used again on purpose, so values left from the previous part would be
  // noticed.
  lee_puntos_secciones_mixtas(p, 1, false, true, "**TABLERO");
  EXPECT_DOUBLE_EQ(p.y[1], -3.0);
  EXPECT_DOUBLE_EQ(p.tercera[1], 0.0);  // cleared, a part of three values

  // A part missing from the wanted section is not taken from the next section.
  lee_puntos_secciones_mixtas(p, 1, true, false, "**CSD");
  EXPECT_DOUBLE_EQ(p.y[1], 0.0);

  // A point number 0 ends the list.
  lee_puntos_secciones_mixtas(p, 5, true, false, "**CAJON");
  EXPECT_EQ(p.numero_puntos, 0);
  // The values of point 1 are still stored although the final count is 0, so numero_puntos and not
  // the arrays tells whether there is an outline.
  EXPECT_DOUBLE_EQ(p.y[1], -2.0);
}

TEST_F(LecturaArmaduraTablero, EsviajeDelTablero) {
  struct Caso {
    std::string a1, a2;
    bool esviado;
  };
  // Angles are in grads, with 100 to a right angle: 250 - 150 = 100 is square and 250 - 130 = 120
  // is 20 off. The last pair differs by 99.9999995 and still counts as square, so the comparison
  // has a tolerance.
  const std::vector<Caso> casos = {
      {"250", "150", false},  // square
      {"250", "130", true},   // 20 grads of skew
      {"390", "50", false},   // wrap-around: d = 340
      {"0", "300", false},    // d = 300, the bound
      {"100.0000005", "200", false},
  };
  for (const auto& c : casos) {
    // The check takes no arguments and reads its angles from the file, so this must be written
    // anew for each case.
    escribe_lineas_tablero("obra.RE1", archivo_re1_armadura(c.a1, c.a2));
    EXPECT_EQ(comprueba_esviaje_re1_tablero(), c.esviado) << c.a1 << " " << c.a2;
  }
}

}  // namespace
