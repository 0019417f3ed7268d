// Readers of the twin-girder job data: a small job of two spans read block by block, the
// defaults of unused definitions, the messages of malformed fields and of broken limits (each
// ending the request), the messages that let reading go on, and the partial factors.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

// A job of two spans with every block of the module.
const std::vector<std::string> dob_obra = {
    "Obra de prueba",
    "[TABLERO VIGAS BJ m]",
    "2",
    "1.5",
    "[DIAFRAGMA INTERMEDIO BJ mm]",
    "1",
    "2",
    "300 10 200 12 0 0 150/SUP",
    "310 11 210 13 0 0 160",
    "3 4",
    "linea sin leer",
    "100 10 50 8 5",
    "[DIAFRAGMA APOYOS BJ mm]",
    "1",
    "1",
    "400 12 300 15 0 0 200/INF",
    "101 11 51 9",
    "2",
    "1",
    "1",
    "500 12 300 15 0 0 250/s",
    "102 12 52 10 N",
    "[DINTEL TIPO BJ m]",
    "2",
    "1",
    "2.0 1.5",
    "3",
    "[DEFINICION DINTEL BJ m]",
    "2",
    "0.0 1",
    "4.0 2",
    "**CARACTERISTICAS_MATERIALES",
    "1.35 1.5 1.6",
    "150 300 250 250 1.5",
    "5100 1.15 2100000",
    "19000 1.15 2000000",
    "3600 1.1 2100000",
    "2750 3550",
    "350",
    "[LOSA SUPERIOR BJ m]",
    "1",
    "1 2 3 4 5 0 80",
    "[LOSA INFERIOR BJ m]",
    "0",
    "[ARMADURA PASIVA LOSA SUPERIOR BJ m]",
    "1",
    "2",
    "f16a0.20 0.05 0 40",
    "f20a0.15 0.06 40 80",
    "[ARMADURA PASIVA LOSA INFERIOR BJ m]",
    "0",
    "[CANTO m]",
    "3",
    "0 2.5 0 40",
    "1 2.5 40 3.0 60",
    "2 3.0 60 3.0 80 2.0 70",
    "[CHAPAS BJ mm, m]",
    "3",
    "7-Platabanda",
    "1",
    "600 40 0 0 80",
    "4-Fondo",
    "1",
    "800 20 0 0 80",
    "6-Rigidizador",
    "2",
    "200 15 100 50/INF 0 80",
    "200 15 100 50/SUP 0 80",
    "**PROCESO_CONSTRUCTIVO",
    "1",
    "2",
    "1 10 12 20",
    "1",
    "28",
    "1",
    "1 20",
    "1",
    "7",
    "0",
    "**VELOCIDAD_MAXIMA_KM/H",
    "120",
    "**DESCENSO_DE_APOYOS",
    "0.01",
};

// One hypothesis takes two rows of 15 fields, the switches and then the value types. The partial
// factors follow in a block of their own, with one row under "*ELS" and another under "*ELU". The
// two rows differ, so a factor taken from the wrong limit state shows up in the results.
const std::vector<std::string> dob_cpa = {
    "[COMBINACION ELU]",
    "1",
    "1 1 1 1 1 1 1 1 1 1 1 1 1 0 0",
    "P P P P P P P P P P P P P K K",
    "**PESO_PROPIO_MX",
    "*ELS",
    "1 1 1 1 1",
    "*ELU",
    "1.00 1.35 0.60 0.20 0.80",
};

// Line k after the header `cab` replaced by `nuevo` (k = 0 replaces the header itself).
struct DobCambio {
  // Compared with whole lines, and the first equal line is taken, so the text must repeat the
  // fixture line exactly, including units such as "mm, m".
  std::string cab;
  // Counts plain lines, not rows of a block, so a line that the reader skips counts too. After
  // "[DIAFRAGMA INTERMEDIO BJ mm]", k = 3 is the first profile row and k = 5 is the row "3 4" of
  // diaphragms per span.
  int k;
  std::string nuevo;
};

// Gives each test its own pair of job files, written afresh, so a test may spoil a line without
// touching the next one. The readers find the files through the globals ArchivoDatos and
// ArchivoCpa, which are set here.
class DatosObraBJ : public PruebaConCarpeta {
 protected:
  // The base set-up runs first because the paths and the writes below rely on the test folder. The
  // two globals must be set before reading: lee_velocidad_max_MX and lee_Descenso_de_Apoyos_MX
  // take no path from the test.
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    ArchivoDatos = sistema("obra.RUd");
    ArchivoCpa = sistema("obra.CPA");
    escribe("obra.RUd", dob_obra);
    escribe("obra.CPA", dob_cpa);
  }
  // The lines are taken by value, so the changes are made on a copy and the shared constants
  // dob_obra and dob_cpa stay intact for the next call.
  void escribe(const std::string& nombre, std::vector<std::string> lineas,
               const std::vector<DobCambio>& cambios = {}) {
    // Changes are applied in order on the same copy, and each one searches the lines as the
    // earlier ones left them. A header replaced with k = 0 can therefore no longer be found by a
    // later change in the list.
    for (const DobCambio& c : cambios) {
      std::size_t i = 0;
      while (i < lineas.size() && lineas[i] != c.cab) ++i;
      // A header that is not found leaves i at the size of the list, so even k = 0 fails here. The
      // assertion returns from this helper alone, before the file is written: the test goes on
      // with the previous contents, and the header in the failure text tells which change was
      // wrong.
      ASSERT_LT(i + c.k, lineas.size()) << c.cab;
      lineas[i + c.k] = c.nuevo;
    }
    std::string bytes;
    // Each line ends in CR LF, the last one included, and the bytes are written as they stand.
    for (const std::string& l : lineas) bytes += l + "\r\n";
    escribe_bytes(nombre, bytes);
  }
  // Starts again from dob_obra, so changes do not add up from one call to the next, and an empty
  // list restores the whole job.
  void cambia_obra(const std::vector<DobCambio>& cambios) { escribe("obra.RUd", dob_obra, cambios); }
  void cambia_cpa(const std::vector<DobCambio>& cambios) { escribe("obra.CPA", dob_cpa, cambios); }
};

// Reads the blocks one after another from the same file, each reader looking up its own header.
// The numbers in the fixture differ within most rows, so a field stored in its neighbour's place
// gives a wrong value here. Arrays are indexed from 1, as in perfiles[1] for the first profile.
TEST_F(DatosObraBJ, LeeCadaBloqueDeLaObra) {
  const std::string& a = ArchivoDatos;
  DatosTablero t;
  lee_tablero_vigas(a, t);
  EXPECT_EQ(t.NumeroVigas, 2);
  EXPECT_DOUBLE_EQ(t.VoladizoIzquierdo, 1.5);
  EXPECT_DOUBLE_EQ(t.VoladizoDerecho, 1.5);  // one distance gives both

  DiafragmaIntermedio di;
  // The number of spans comes from the caller, not from the block. With 2 spans the row "3 4" must
  // give one count of diaphragms for each span.
  lee_diafragma_intermedio(a, 2, di);
  EXPECT_EQ(di.num_perfiles, 2);
  EXPECT_EQ(di.perfiles[1].d[4], 12);
  // The seventh field joins position and side: "150/SUP" gives position 150 and side 0, while
  // "200/INF" in the supports block gives side 1. A field without a slash, such as "160", is
  // accepted and gets side 1 as well.
  EXPECT_EQ(di.perfiles[1].posicion, 150);
  EXPECT_EQ(di.perfiles[1].lado, 0);  // "/SUP"
  EXPECT_EQ(di.perfiles[2].posicion, 160);
  EXPECT_EQ(di.perfiles[2].lado, 1);  // no side word
  EXPECT_EQ(di.diafragmas_por_vano[1], 3);
  EXPECT_EQ(di.diafragmas_por_vano[2], 4);
  // The stiffener row "100 10 50 8 5" comes after the line "linea sin leer", which the reader has
  // to pass over. If that line were taken as data, this value could not be 5.
  EXPECT_EQ(di.montante[5], 5);
  EXPECT_EQ(di.con_montante, 1);  // exactly five values

  DiafragmasApoyo da;
  // Two spans have three supports, and the block holds a group for each. Support 2 has just its
  // type line "2": the reader must go straight on to the group of support 3, or the rows after it
  // would be read out of step.
  lee_diafragma_apoyos(a, 2, da);
  EXPECT_EQ(da.apoyos[1].perfiles[1].posicion, 200);
  EXPECT_EQ(da.apoyos[1].perfiles[1].lado, 1);
  EXPECT_EQ(da.apoyos[1].montante[4], 9);
  // At a support four values are enough to set the flag, as in "101 11 51 9". In the row of
  // support 3 the extra field "N" clears it, although the values themselves are still stored.
  EXPECT_EQ(da.apoyos[1].con_montante, 1);
  EXPECT_EQ(da.apoyos[2].num_perfiles, 0);  // type 2: reported and skipped
  // The side is given here as "250/s": a single lower-case letter counts as the upper side, just
  // like "/SUP".
  EXPECT_EQ(da.apoyos[3].perfiles[1].lado, 0);
  EXPECT_EQ(da.apoyos[3].montante[1], 102);
  EXPECT_EQ(da.apoyos[3].con_montante, 0);  // fifth field "N"
  EXPECT_EQ(ultimo_aviso(), "Tipo de diafragma del apoyo 2 no válido. Sólo permitido tipo 1: Perfiles");

  DintelTipo dt;
  lee_dintel_tipo_BJ(a, dt);
  // The second type is 3, which is not supported. It brings a notice and reading goes on, and the
  // count still includes it.
  EXPECT_EQ(dt.num_tipos, 2);
  EXPECT_DOUBLE_EQ(dt.dimension_1[1], 2.0);
  EXPECT_DOUBLE_EQ(dt.dimension_2[1], 1.5);
  EXPECT_EQ(ultimo_aviso(), "Tipo de dintel no contemplado. Sólo dinteles rectangulares: Tipo 1");

  DefinicionDintel dd;
  // Two spans have one intermediate pier, so the block holds a single group: the number of
  // sections and then one row for each, with abscissa and type. The row "4.0 2" is the second
  // section.
  lee_definicion_dintel_BJ(a, 2, dd);
  EXPECT_EQ(dd.pilas[1].num_secciones, 2);
  EXPECT_DOUBLE_EQ(dd.pilas[1].abscisa[2], 4.0);
  EXPECT_EQ(dd.pilas[1].tipo[2], 2);

  MaterialesBJ m;
  lee_materiales_BJ(a, m);
  // Third value of "1.35 1.5 1.6". The checks below take one or two fields from each later row of
  // the block, so a row skipped or read twice would move all the values that follow.
  EXPECT_DOUBLE_EQ(m.coef_acciones_cimentaciones, 1.6);
  EXPECT_DOUBLE_EQ(m.hormigon_tablero, 300);
  EXPECT_DOUBLE_EQ(m.gamma_hormigon, 1.5);
  EXPECT_DOUBLE_EQ(m.modulo_armadura, 2100000);
  EXPECT_DOUBLE_EQ(m.fp_activo, 19000);
  EXPECT_DOUBLE_EQ(m.fy_estructural, 3600);
  EXPECT_DOUBLE_EQ(m.fy_rigidizadores, 3550);
  EXPECT_DOUBLE_EQ(m.hormigon_losa_inferior, 350);

  LosaSuperiorBJ ls;
  lee_losa_superior_BJ(a, ls);
  EXPECT_EQ(ls.num_definiciones, 1);
  // The row "1 2 3 4 5 0 80" has five dimensions followed by the start and end abscissas; e is the
  // fifth dimension.
  EXPECT_DOUBLE_EQ(ls.definiciones[1].e, 5);
  EXPECT_DOUBLE_EQ(ls.definiciones[1].x_final, 80);

  LosaInferiorBJ li;
  // Set to true beforehand, so the check below shows that the reader clears the flag itself and
  // does not just leave a default value.
  li.existe = true;
  lee_losa_inferior_BJ(a, li);
  EXPECT_FALSE(li.existe);  // a count of 0: no bottom slab

  ArmaduraLosaBJ as;
  lee_armadura_losa_superior_BJ(a, as);
  ASSERT_EQ(as.num_capas, 1);
  ASSERT_EQ(as.capas[1].num_definiciones, 2);
  // The row "f20a0.15 0.06 40 80" packs diameter and spacing into its first field: the digits
  // between "f" and "a" give 20, and what follows the "a" gives 0.15. Cover and the two abscissas
  // are separate fields.
  const DefinicionArmaduraBJ& b2 = as.capas[1].definiciones[2];
  EXPECT_EQ(b2.diametro, 20);
  EXPECT_DOUBLE_EQ(b2.separacion, 0.15);
  EXPECT_DOUBLE_EQ(b2.recubrimiento, 0.06);
  EXPECT_DOUBLE_EQ(b2.x_inicial, 40);
  EXPECT_EQ(as.capas[1].definiciones[1].diametro, 16);

  ArmaduraLosaBJ ai;
  lee_armadura_losa_inferior_BJ(a, ai);
  EXPECT_EQ(ai.num_capas, 0);

  CantoBJ c;
  lee_canto_BJ(a, c);
  EXPECT_EQ(c.definiciones[1].tipo, 0);
  EXPECT_DOUBLE_EQ(c.definiciones[1].h2, 2.5);  // constant depth: h2 = h1
  // The type decides how many fields a row has. Type 0 is "0 2.5 0 40", with one depth and two
  // abscissas. Type 1 is "1 2.5 40 3.0 60", with depth and abscissa in pairs. Type 2 adds a third
  // pair, here 2.0 at 70, which goes to hv and xv.
  EXPECT_DOUBLE_EQ(c.definiciones[1].x2, 40);
  EXPECT_DOUBLE_EQ(c.definiciones[2].h2, 3.0);
  EXPECT_DOUBLE_EQ(c.definiciones[3].hv, 2.0);
  EXPECT_DOUBLE_EQ(c.definiciones[3].xv, 70);

  int nch = 0;
  TablaChapasBJ ch;
  // The first index of the table is the plate in file order and the second is the definition
  // within that plate. The code before the dash, 7 for "7-Platabanda", is stored as data and does
  // not choose the index.
  lee_chapas_BJ(a, nch, ch);
  EXPECT_EQ(nch, 3);
  EXPECT_EQ(ch[1][1].nombre, "Platabanda");
  EXPECT_EQ(ch[1][1].codigo, 7);
  EXPECT_DOUBLE_EQ(ch[1][1].dimension_vertical, 40);
  EXPECT_DOUBLE_EQ(ch[1][1].x_final, 80);
  EXPECT_EQ(ch[2][1].codigo, 4);  // read and kept after its warning
  EXPECT_DOUBLE_EQ(ch[2][1].dimension_horizontal, 800);
  // The rows of code 6 have one field more than those of the other plates, and it joins y0 and the
  // side: "50/INF" gives 50 and superior = false.
  EXPECT_DOUBLE_EQ(ch[3][1].y0, 50);
  EXPECT_FALSE(ch[3][1].superior);  // "/INF"
  EXPECT_TRUE(ch[3][2].superior);   // "/SUP"
  EXPECT_TRUE(ch[3][2].nombre.empty());  // name and code in definition 1 only

  ProcesoConstructivo p;
  // The block runs through metal, bottom slab and top slab in turn. The slab phases have an age
  // line before their count of blocks, which the metal phase has not. Bars come in pairs: "1 10 12
  // 20" makes block 1 from bar 1 to 10 and block 2 from bar 12 to 20.
  lee_proceso_constructivo_MX(a, p);
  EXPECT_EQ(p.num_fases_metal, 1);
  EXPECT_EQ(p.fases_metal[1].num_bloques, 2);
  EXPECT_EQ(p.fases_metal[1].barra_inicial[2], 12);
  EXPECT_EQ(p.fases_metal[1].barra_final[2], 20);
  EXPECT_DOUBLE_EQ(p.fases_losa_fondo[1].edad_hormigonado, 28);
  EXPECT_EQ(p.fases_losa_fondo[1].barra_final[1], 20);
  EXPECT_DOUBLE_EQ(p.fases_losa_superior[1].edad_hormigonado, 7);
  // A phase may have no blocks. A count of 0 is followed by no row of bars, so the next line of
  // the file is already the next header.
  EXPECT_EQ(p.fases_losa_superior[1].num_bloques, 0);

  double v = 0, d = 0;
  lee_velocidad_max_MX(v);
  lee_Descenso_de_Apoyos_MX(d);
  EXPECT_DOUBLE_EQ(v, 120);
  EXPECT_DOUBLE_EQ(d, 0.01);

  CombinacionBJ k;
  // The readings above have left notices, among them those of support 2 and of the second
  // cross-beam type. Clearing them here lets the last check speak for the combination alone.
  avisos_registrados().limpia();
  lee_Combi_CPA(ArchivoCpa, "ELU", k);
  EXPECT_EQ(k.num_hipotesis, 1);
  EXPECT_EQ(k.conmutadores[1][13], "1");
  EXPECT_EQ(k.tipos_valor[1][15], "K");
  EXPECT_TRUE(avisos().textos().empty());
}

// Reading resets the records that the file does not fill, so an object that is used twice keeps
// nothing from the earlier job. Unused stretches get -1000 at both ends, which lies off the deck.
// The checks cover the first unused record, the last index, and whole layers and plates that are
// absent.
TEST_F(DatosObraBJ, DefinicionesSinUsarQuedanFueraDelTablero) {
  LosaSuperiorBJ ls;
  ls.definiciones[5].x_inicial = 12;  // left over from an earlier job
  lee_losa_superior_BJ(ArchivoDatos, ls);
  EXPECT_DOUBLE_EQ(ls.definiciones[5].x_inicial, -1000);
  // The arrays are indexed from 1, so kMaxDefinicionesBJ is itself a valid index and the reset
  // must reach it.
  EXPECT_DOUBLE_EQ(ls.definiciones[kMaxDefinicionesBJ].x_final, -1000);
  LosaInferiorBJ li;
  lee_losa_inferior_BJ(ArchivoDatos, li);
  EXPECT_DOUBLE_EQ(li.definiciones[1].x_inicial, -1000);
  ArmaduraLosaBJ as;
  lee_armadura_losa_superior_BJ(ArchivoDatos, as);
  EXPECT_DOUBLE_EQ(as.capas[1].definiciones[3].x_inicial, -1000);
  EXPECT_DOUBLE_EQ(as.capas[4].definiciones[1].x_final, -1000);
  int n = 0;
  TablaChapasBJ ch;
  lee_chapas_BJ(ArchivoDatos, n, ch);
  EXPECT_DOUBLE_EQ(ch[1][2].x_inicial, -1000);
  EXPECT_DOUBLE_EQ(ch[10][1].x_final, -1000);
}

// Messages that leave reading going on.
TEST_F(DatosObraBJ, AvisosQueNoDetienenLaLectura) {
  // One changed line, the reader to run on it, and the notice that must be among those it leaves.
  struct Caso {
    DobCambio cambio;
    std::function<void()> lectura;
    std::string aviso;
  };
  const std::string& a = ArchivoDatos;
  // Each case spoils one field and leaves the rest of its block readable. The first drops the
  // seventh field of the second profile, the next gives a depth type of 3, and the last turns
  // "4-Fondo" into "5-Cajon", where the notice quotes the new name and code.
  const std::vector<Caso> casos = {
      {{"[DIAFRAGMA INTERMEDIO BJ mm]", 4, "310 11 210 13 0 0"},
       [&] { DiafragmaIntermedio d; lee_diafragma_intermedio(a, 2, d); },
       "Faltan datos en la definición del perfil 2 del diafragma intermedio en [DIAFRAGMA "
       "INTERMEDIO BJ mm] Rutina: lee_diafragma_intermedio - Unidad: DIdODLee"},
      {{"[CANTO m]", 3, "3 2.5 40 3.0 60"},
       [&] { CantoBJ c; lee_canto_BJ(a, c); },
       "Tipo de variación de canto definido como 3 no es válido. Tipo 0: Constante. Tipo 1: "
       "Variación lineal. Tipo 2: Variación parabólica."},
      {{"[CHAPAS BJ mm, m]", 5, "5-Cajon"},
       [&] { int n; TablaChapasBJ ch; lee_chapas_BJ(a, n, ch); },
       "Chapa Cajon definida como fondo de cajón metálico (código 5) y no como platabanda de "
       "viga metálica (código 7)"},
  };
  for (const Caso& c : casos) {
    cambia_obra({c.cambio});
    // The notices pile up over readings, so without this a case could pass on a message left by
    // the one before.
    avisos_registrados().limpia();
    EXPECT_NO_THROW(c.lectura()) << c.aviso;
    const auto textos = avisos().textos();
    // Looks for the text anywhere in the list, so further notices from the same reading do not
    // fail the case. The next test compares the whole list.
    EXPECT_NE(std::find(textos.begin(), textos.end(), c.aviso), textos.end()) << c.aviso;
  }
}

// Alike faults of one block make one message of each kind, the first with the count of the
// others: three switches and two value types of a combination, two depth definitions, two plates
// given as box bottoms (the fixture's "4-Fondo" and a "5-Cajon").
TEST_F(DatosObraBJ, FallosIgualesDeUnBloqueEnUnSoloMensaje) {
  // The preparation is a function and not a list of changes because the first case alters the
  // combination file while the others alter the job file.
  struct Caso {
    std::function<void()> prepara;
    std::function<void()> lectura;
    std::vector<std::string> avisos;
  };
  const std::string& a = ArchivoDatos;
  // The number in brackets leaves out the fault that is quoted. Switches "1 2 2 2" are wrong at
  // positions 2, 3 and 4, so the message names position 2 and adds "(y 2 más)". Types X at 14 and
  // 15 give position 14 and "(y 1 más)".
  const std::vector<Caso> casos = {
      {[&] {
         cambia_cpa({{"[COMBINACION ELU]", 2, "1 2 2 2 1 1 1 1 1 1 1 1 1 0 0"},
                     {"[COMBINACION ELU]", 3, "P P P P P P P P P P P P P X X"}});
       },
       [] { CombinacionBJ k; lee_Combi_CPA(ArchivoCpa, "ELU", k); },
       {"Error en definición de hipótesis 1 posición 2 (y 2 más)",
        "Error en definición del valor de la hipótesis 1 posición 14 (y 1 más)"}},
      {[&] { cambia_obra({{"[CANTO m]", 2, "3 2.5 0 40"}, {"[CANTO m]", 3, "5 2.5 40 3.0 60"}}); },
       [&] { CantoBJ c; lee_canto_BJ(a, c); },
       {"Tipo de variación de canto definido como 3 no es válido. Tipo 0: Constante. Tipo 1: "
        "Variación lineal. Tipo 2: Variación parabólica. (y 1 más)"}},
      {[&] { cambia_obra({{"[CHAPAS BJ mm, m]", 2, "5-Cajon"}}); },
       [&] { int n; TablaChapasBJ ch; lee_chapas_BJ(a, n, ch); },
       {"Chapa Cajon definida como fondo de cajón metálico (código 5) y no como platabanda de "
        "viga metálica (código 7) (y 1 más)"}},
  };
  for (const Caso& c : casos) {
    c.prepara();
    avisos_registrados().limpia();
    EXPECT_NO_THROW(c.lectura());
    // The whole list is compared, so a second message for the same kind of fault fails, and so
    // does a change in the order of the two kinds.
    EXPECT_EQ(avisos().textos(), c.avisos);
  }
}

// A single fault of a kind has no count after it. Positions are numbered from 1 along the row: the
// 2 stands third among the switches and the X fifteenth among the types.
TEST_F(DatosObraBJ, HipotesisMalDefinidasSeAvisanPorPosicion) {
  cambia_cpa({{"[COMBINACION ELU]", 2, "1 1 2 1 1 1 1 1 1 1 1 1 1 0 0"},
              {"[COMBINACION ELU]", 3, "P P P P P P P P P P P P P K X"}});
  CombinacionBJ k;
  avisos_registrados().limpia();
  lee_Combi_CPA(ArchivoCpa, "ELU", k);
  EXPECT_EQ(avisos().textos(),
            (std::vector<std::string>{"Error en definición de hipótesis 1 posición 3",
                                      "Error en definición del valor de la hipótesis 1 posición 15"}));
  // The notice does not correct the data: the refused switch is stored as it was read.
  EXPECT_EQ(k.conmutadores[1][3], "2");
}

// Every malformed field and every broken limit shows its message and ends the request.
TEST_F(DatosObraBJ, DatoMalFormadoOLimiteDetieneConSuMensaje) {
  // The list of changes may be empty, for limits that depend on the number of spans passed by the
  // caller. An empty message does not mean that the reading is accepted: it sends the case to the
  // looser check in the loop below.
  struct Caso {
    std::vector<DobCambio> cambios;
    std::function<void()> lectura;
    std::string mensaje;
  };
  const std::string& a = ArchivoDatos;
  auto tablero = [&] { DatosTablero t; lee_tablero_vigas(a, t); };
  // Returns the reader to be run later. The number of spans is captured by value because the
  // parameter no longer exists when the loop calls the returned function.
  auto intermedio = [&](int vanos) {
    return [&, vanos] { DiafragmaIntermedio d; lee_diafragma_intermedio(a, vanos, d); };
  };
  auto apoyos = [&](int vanos) {
    return [&, vanos] { DiafragmasApoyo d; lee_diafragma_apoyos(a, vanos, d); };
  };
  auto dinteles = [&](int vanos) {
    return [&, vanos] { DefinicionDintel d; lee_definicion_dintel_BJ(a, vanos, d); };
  };
  auto tipos = [&] { DintelTipo d; lee_dintel_tipo_BJ(a, d); };
  auto materiales = [&] { MaterialesBJ m; lee_materiales_BJ(a, m); };
  auto losa = [&] { LosaSuperiorBJ l; lee_losa_superior_BJ(a, l); };
  auto armadura = [&] { ArmaduraLosaBJ x; lee_armadura_losa_superior_BJ(a, x); };
  auto canto = [&] { CantoBJ c; lee_canto_BJ(a, c); };
  auto chapas = [&] { int n; TablaChapasBJ ch; lee_chapas_BJ(a, n, ch); };
  auto proceso = [&] { ProcesoConstructivo p; lee_proceso_constructivo_MX(a, p); };
  auto combinacion = [&] { CombinacionBJ k; lee_Combi_CPA(ArchivoCpa, "ELU", k); };
  // The endings shared by several messages, kept once per reader. The comparison is exact, so
  // spaces count, such as the one inside "lee_definicion_ dintel_BJ".
  const std::string tv = " en [TABLERO VIGAS BJ m] Rutina: lee_tablero_vigas - Unidad: DIdODLee";
  const std::string di =
      " en [DIAFRAGMA INTERMEDIO BJ mm] Rutina: lee_diafragma_intermedio - Unidad: DIdODLee";
  const std::string ap = " en [DIAFRAGMA APOYOS BJ mm] Rutina: lee_diafragma_apoyos - Unidad: DIdODLee";
  const std::string dd =
      " en [DEFINICION DINTEL BJ m] Rutina: lee_definicion_ dintel_BJ - Unidad: DIdODLee";
  // Begins without "en", unlike the others: the message about the deck concrete has no such word,
  // and the one about the stiffeners carries it in its own text.
  const std::string cm =
      " **CARACTERISTICAS_MATERIALES Rutina: lee_materiales_BJ - Unidad: DIdODLee";
  const std::string as =
      " en [ARMADURA PASIVA LOSA SUPERIOR BJ m] Rutina: lee_armadura_losa_superior_BJ - Unidad: "
      "DIdODLee";
  const std::string ch = " en [CHAPAS BJ mm, m] Rutina: lee_chapas_BJ - Unidad: DIdODLee";
  const std::string pc =
      " en **PROCESO_CONSTRUCTIVO Rutina: lee_proceso_constructivo_MX - Unidad: DIdODLee";
  // Limits are tried one above the maximum, as with 21 girders against 20. The three span limits
  // agree with one another: 44 spans exceed 43, make 45 supports against 44, and leave 43 piers
  // against 42. Several malformed numbers have the letter O in place of a zero, as in "2OO", which
  // must be refused as a whole and not read as 2.
  const std::vector<Caso> casos = {
      {{{"[TABLERO VIGAS BJ m]", 1, "dos"}}, tablero, "Error en lectura de número de vigas" + tv},
      {{{"[TABLERO VIGAS BJ m]", 1, "21"}},
       tablero,
       "El número de vigas definido (21) es mayor que el máximo permitido (20)" + tv},
      {{{"[TABLERO VIGAS BJ m]", 1, "1"}},
       tablero,
       "El número de vigas definido (1) es menor que el mínimo permitido (2)" + tv},
      {{{"[TABLERO VIGAS BJ m]", 2, ""}},
       tablero,
       "No se han definido las distancias de las vigas al borde del tablero" + tv},
      {{{"[TABLERO VIGAS BJ m]", 2, "1.5 1,x"}},
       tablero,
       "Error en lectura de distancia a borde derecho" + tv},
      {{{"[DIAFRAGMA INTERMEDIO BJ mm]", 1, "2"}},
       intermedio(2),
       "Tipo de diafragma no válido" + di},
      {{{"[DIAFRAGMA INTERMEDIO BJ mm]", 2, "5"}},
       intermedio(2),
       "Número de perfiles que conforman el diafragma intermedio (5 es superior al límite "
       "permitido (4)" + di},
      {{{"[DIAFRAGMA INTERMEDIO BJ mm]", 3, "300 10 200 12 0 0 150/X"}},
       intermedio(2),
       "No se ha definido correctamente (SUP o INF) la posición del perfil 1 del diafragma "
       "intermedio" + di},
      {{{"[DIAFRAGMA INTERMEDIO BJ mm]", 3, "300 10 2OO 12 0 0 150"}},
       intermedio(2),
       "Error en lectura de dato 3 del perfil 1 del diafragma intermedio" + di},
      {{{"[DIAFRAGMA INTERMEDIO BJ mm]", 5, "3"}},
       intermedio(2),
       "El número diafragmas por vano introducido es menor que el número de vanos" + di},
      {{},
       intermedio(44),
       "Número de vanos (44) en [DIAFRAGMA INTERMEDIO BJ mm] es superior al límite permitido (43) "
       "Rutina: lee_diafragma_intermedio - Unidad: DIdODLee"},
      {{{"[DIAFRAGMA APOYOS BJ mm]", 3, "400 12 300 15 0 0 x/INF"}},
       apoyos(2),
       "Error en lectura de la posición en mm del perfil 1 del diafragma del apoyo 1 " + ap},
      {{{"[DIAFRAGMA APOYOS BJ mm]", 4, "101 11 5x 9"}},
       apoyos(2),
       "Error en lectura de dato 3 del montante  del diafragma de apoyo 1" + ap},
      {{},
       apoyos(44),
       "Número de apoyos (45) en [DIAFRAGMA APOYOS BJ mm] es superior al límite permitido (44) "
       "Rutina: lee_diafragma_apoyos - Unidad: DIdODLee"},
      {{{"[DINTEL TIPO BJ m]", 1, "11"}},
       tipos,
       "Número de tipos de dintel (11) en [DINTEL TIPO BJ m] es superior al límite permitido (10) "
       "Rutina: lee_dintel_tipo_BJ - Unidad: DIdODLee"},
      {{{"[DEFINICION DINTEL BJ m]", 1, "11"}},
       dinteles(2),
       "Número de secciones del dintel de pila 1 (11) en [DEFINICION DINTEL BJ m] es superior "
       "al límite permitido (10) Rutina: lee_definicion_ dintel_BJ - Unidad: DIdODLee"},
      {{{"[DEFINICION DINTEL BJ m]", 3, "4.0 dos"}},
       dinteles(2),
       "Error en lectura de tipo de sección 2 en pila 1" + dd},
      {{},
       dinteles(44),
       "Número de pilas (43) en [DEFINICION DINTEL BJ m] es superior al límite permitido (42) "
       "Rutina: lee_definicion_ dintel_BJ - Unidad: DIdODLee"},
      {{{"**CARACTERISTICAS_MATERIALES", 2, "150 3OO 250 250 1.5"}},
       materiales,
       "Error en lectura de tipo de hormigón en tablero" + cm},
      {{{"**CARACTERISTICAS_MATERIALES", 6, "2750 x"}},
       materiales,
       "Error en lectura de límite elástico de rigidizadores en" + cm},
      {{{"[LOSA SUPERIOR BJ m]", 2, "1 2 3 4 5 0 ochenta"}},
       losa,
       "Error en lectura de parámetro Xfinal de losa superior en definición 1 en [LOSA SUPERIOR "
       "BJ m] Rutina: lee_losa_superior_BJ - Unidad: DIdODLee"},
      {{{"[LOSA SUPERIOR BJ m]", 1, "1291"}},
       losa,
       "Número de definiciones de losa superior (1291) en [LOSA SUPERIOR BJ m] es superior al "
       "límite permitido (1290) Rutina: lee_losa_superior_BJ - Unidad: DIdODLee"},
      {{{"[ARMADURA PASIVA LOSA SUPERIOR BJ m]", 1, "5"}},
       armadura,
       "El número de capas de armadura definidas en losa superior (5) es superior a las "
       "permitidas (4)"},
      {{{"[ARMADURA PASIVA LOSA SUPERIOR BJ m]", 3, "fXXa0.20 0.05 0 40"}},
       armadura,
       "Error en lectura de diámetro de armadura de losa superior en definición 1" + as},
      {{{"[ARMADURA PASIVA LOSA SUPERIOR BJ m]", 3, "f16 0.05 0 40"}},
       armadura,
       "Error en lectura de separación de armadura de losa superior en definición 1" + as},
      {{{"[CANTO m]", 3, "1 2.5 40 tres 60"}},
       canto,
       "Error al leer el valor del canto final en definición 2. - Rutina lee_canto_BJ - Unidad "
       "DIdODLee"},
      {{{"[CHAPAS BJ mm, m]", 1, "11"}},
       chapas,
       "Número de chapas definidas (11) es mayor que el límite permitido (10)"},
      {{{"[CHAPAS BJ mm, m]", 2, "X-Platabanda"}},
       chapas,
       "Error en lectura de tipo de chapa Platabanda" + ch},
      {{{"[CHAPAS BJ mm, m]", 3, "1291"}},
       chapas,
       "Número de definiciones de chapa Platabanda (1291) en [CHAPAS BJ mm, m] es superior al "
       "límite permitido (1290) Rutina: lee_chapas_BJ - Unidad: DIdODLee"},
      {{{"[CHAPAS BJ mm, m]", 4, "600 40 0 cero 80"}},
       chapas,
       "Error en lectura de parámetro Xinicial de chapa de Platabanda en definición 1" + ch},
      {{{"[CHAPAS BJ mm, m]", 10, "200 15 100 y/INF 0 80"}},
       chapas,
       "Error en lectura de posición Yo de chapa de Rigidizador en definición 3" + ch},
      {{{"**PROCESO_CONSTRUCTIVO", 1, "45"}},
       proceso,
       "Número de fases del metal (45)" + pc + ""},
      {{{"**PROCESO_CONSTRUCTIVO", 2, "41"}}, proceso, ""},
      {{{"**PROCESO_CONSTRUCTIVO", 3, "1 10 12 x"}},
       proceso,
       "Error en lectura de bloques de barras activas del metal" + pc},
      {{{"**PROCESO_CONSTRUCTIVO", 5, "veintiocho"}},
       proceso,
       "Error en lectura de edad de hormigonado de la losa de fondo" + pc},
      {{{"**VELOCIDAD_MAXIMA_KM/H", 1, "rapida"}},
       [] { double v; lee_velocidad_max_MX(v); },
       "Error en lectura de velocidad máxima en **VELOCIDAD_MAXIMA_KM/H Rutina: "
       "lee_velocidad_max_MX - Unidad: DIdODLee"},
      {{{"[CANTO m]", 0, "[CANTOS]"}},
       canto,
       "No se encontró [CANTO m] en " + ruta_pantalla(sistema("obra.RUd"))},
  };
  for (const Caso& c : casos) {
    cambia_obra(c.cambios);
    // The text shown when the reading halts, or an empty string if it ran to its end. That is why
    // emptiness is checked first, with the expected message in the failure text.
    const std::string visto = detencion(c.lectura);
    EXPECT_FALSE(visto.empty()) << "no halt: " << c.mensaje;
    // The phase limits name the phase kind; the blocks one is checked by its content below.
    if (c.mensaje.empty()) {
      EXPECT_NE(visto.find("bloques de barras activas del metal (41)"), std::string::npos) << visto;
      EXPECT_NE(visto.find("(40)"), std::string::npos) << visto;
    } else if (c.mensaje.starts_with("Número de fases")) {
      EXPECT_NE(visto.find("(45)"), std::string::npos) << visto;
      EXPECT_NE(visto.find("(44)"), std::string::npos) << visto;
      EXPECT_NE(visto.find("**PROCESO_CONSTRUCTIVO"), std::string::npos) << visto;
    } else {
      EXPECT_EQ(visto, c.mensaje);
    }
  }
  // A negative plate code cannot pass as "code-name": it is refused, never kept.
  cambia_obra({{"[CHAPAS BJ mm, m]", 2, "-2-Negativa"}});
  EXPECT_FALSE(detencion(chapas).empty());
  // Puts the unchanged job file back before the cases that alter the combination file.
  cambia_obra({});

  const std::string lc = " en [COMBINACION ELU BJ] Rutina: lee_Combi_CPA - Unidad: DIdODLee";
  cambia_cpa({{"[COMBINACION ELU]", 1, "una"}});
  EXPECT_EQ(detencion(combinacion), "Error en lectura de número de hipótesis" + lc);
  // The file still has the rows of a single hypothesis, so the expected message shows that the
  // count is refused before the reader looks for the missing rows.
  cambia_cpa({{"[COMBINACION ELU]", 1, "6"}});
  EXPECT_EQ(detencion(combinacion),
            "Número de hipótesis (6) en [COMBINACION ELU] es superior al límite permitido (5) "
            "Rutina: lee_Combi_CPA - Unidad: DIdODLee");
}

TEST_F(DatosObraBJ, CoeficienteParcialPorCodigo) {
  // With the row "1.00 1.35 0.60 0.20 0.80", K1 and K2 give the first two factors. The other codes
  // give the second one reduced: F is 1.35 x 0.60 = 0.81, P is 1.35 x 0.20 = 0.27 and R is 1.35 x
  // 0.80 = 1.08. An unknown code such as Z leaves the text as it was.
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"K1", "1.00"}, {"K2", "1.35"}, {"F", "0.81"}, {"P", "0.27"}, {"R", "1.08"}, {"Z", "sin"}};
  for (const auto& [codigo, esperado] : casos) {
    // Set again for each code, so that the untouched text of Z can be told from a result left by
    // the code before.
    std::string texto = "sin";
    lee_coeficiente_cpa_bj("**PESO_PROPIO_MX", "ELU", codigo, texto);
    EXPECT_EQ(texto, esperado) << codigo;
  }
  // Large values keep every digit; an unreadable field counts as -1000 without stopping.
  cambia_cpa({{"*ELU", 1, "10.5 x 1 1 1"}});
  std::string texto;
  lee_coeficiente_cpa_bj("**PESO_PROPIO_MX", "ELU", "K1", texto);
  EXPECT_EQ(texto, "10.50");
  lee_coeficiente_cpa_bj("**PESO_PROPIO_MX", "ELU", "K2", texto);
  EXPECT_EQ(texto, "-1000.00");
}

}  // namespace
