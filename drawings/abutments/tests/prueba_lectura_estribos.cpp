// The reading sequence of the abutment data on the shared two-abutment project: the data set
// dumped and compared with the values worked out by hand (see ayuda_estribos.hpp), the guard of
// the optional steps, the reinforcement block and the clearing steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "drawings/abutments/lectura_estribos.hpp"
#include "drawings/abutments/tests/ayuda_estribos.hpp"

namespace {

std::string lec_real(double x) {
  char b[32];
  std::snprintf(b, sizeof b, "%.4f", x);
  return b;
}

// The fields of the data set the fixture fills, one "name = value" line each.
std::string lec_volcado(DatosEstribos& d) {
  // The dump is compared whole with kVolcadoEstribos, so the order of the calls below and the
  // names they write must match that text line by line. A field added here needs its line there,
  // at the same place.
  std::string s;
  // Writes text fields just as they are stored, so their normalised form is part of the check:
  // "8.500" and "9" are both lengths, but a change from one form to the other would fail.
  const auto t = [&](const std::string& nombre, const std::string& valor) {
    s += nombre + " = " + valor + "\n";
  };
  // Reals go through lec_real first and then through t, which gives them four decimals and tells
  // them apart from the text fields, as in entrega "0.7000" against Bt "0.300".
  const auto r = [&](const std::string& nombre, double valor) { t(nombre, lec_real(valor)); };
  t("numero_estribos", std::to_string(d.numero_estribos));
  // The tables are read from index 1: abutments 1 and 2 are the two of the project.
  for (int e = 1; e <= 2; ++e) {
    const datos_geometria& g = d.geometria[e];
    const std::string p = "geometria[" + std::to_string(e) + "].";
    t(p + "tipo", g.tipo);
    t(p + "cimentacion", g.cimentacion);
    t(p + "Lt", g.Lt);
    t(p + "Bz", g.Bz);
    t(p + "Bt", g.Bt);
    t(p + "bl", g.bl);
    t(p + "npy", g.npy);
    t(p + "dpz", g.dpz);
    t(p + "diametro", g.diametro);
    r(p + "entrega", g.entrega);
    r(p + "junta", g.junta);
    r(p + "entrega_mas_junta", g.entrega_mas_junta);
    r(p + "excentricidad", g.excentricidad);
    r(p + "resguardo_transversal", g.resguardo_transversal);
    r(p + "resguardo_longitudinal", g.resguardo_longitudinal);
    r(p + "ancho_losa_transicion", g.ancho_losa_transicion);
    r(p + "espesor_losa_transicion", g.espesor_losa_transicion);
    r(p + "cajeado", g.cajeado);
    r(p + "cama", g.cama);
    r(p + "resguardo_neoprenos", g.resguardo_neoprenos);
    t(p + "numero_apoyos", std::to_string(g.numero_apoyos));
  }
  // An abutment beyond the project's count of 2 has to keep the cleared value "0".
  t("geometria[3].tipo", d.geometria[3].tipo);
  t("aletas[1].tipo", d.aletas[1].tipo);
  t("aletas[1].Cf", d.aletas[1].Cf);
  t("aletas[3].tipo", d.aletas[3].tipo);
  // The project's wings are numbered 1 to 4, two for each abutment, so entry 5 shows that nothing
  // is written after the last one.
  t("aletas[5].tipo", d.aletas[5].tipo);
  // The three counts share one line, "2 3 0": two bearings, three bearings, and nothing for the
  // abutment that the project does not have.
  t("numero_apoyos", std::to_string(d.numero_apoyos[1]) + " " +
                         std::to_string(d.numero_apoyos[2]) + " " +
                         std::to_string(d.numero_apoyos[3]));
  t("apoyos[2].d[3]", d.apoyos[2].d[3]);
  t("peralte", d.peralte_losa.peralte);
  t("cotas", d.cotas[1].cota + " " + d.cotas[2].cota);
  r("armadura[2].recubrimiento", d.armadura[2].recubrimiento);
  r("armadura[3].recubrimiento", d.armadura[3].recubrimiento);
  // Without reinforcement asked for, this length must hold -1000, the mark that
  // inicializa_datos_armadura leaves in the bars it clears.
  r("armadura[3].armadura_muro[9].L", d.armadura[3].armadura_muro[9].L);
  r("re0.inicio.pendiente", d.re0.inicio().pendiente);
  r("re0.final.pendiente", d.re0.final_().pendiente);
  t("re0.final.numero", std::to_string(d.re0.final_().numero));
  r("re1.inicio.esviaje", d.re1.inicio().esviaje);
  r("re1.final.esviaje", d.re1.final_().esviaje);
  r("re3[2][1].PK", d.re3.estribo[2][1].PK);
  r("re3[2][3].apoyo", d.re3.estribo[2][3].apoyo);
  // The same level appears again below as text: 99.04 here and "99.040" in
  // tabla_apoyos.INF[2].ZAP[3]. If both lines change the setting-out reading is the place to look,
  // if just the second, the table step.
  r("re3[2][3].ZAP", d.re3.estribo[2][3].ZAP);
  r("re3[1][2].ZNeopS", d.re3.estribo[1][2].ZNeopS);
  t("re5[1].puntos[3].longitud", d.re5[1].puntos[3].longitud);
  t("re5[2].puntos[4].estribo", d.re5[2].puntos[4].estribo);
  t("re6[2].estribo", d.re6[2].estribo);
  t("A03.final.numero", std::to_string(d.A03.final.numero));
  r("A03.final.linea_3_1", d.A03.final.linea_3_1);
  r("A03.inicio.linea_2[1]", d.A03.inicio.linea_2[1]);
  // From here on several values come from globals and not from d, so the dump describes the last
  // reading done and has to be taken before another one. The expected "2 2 3 5 0" is two spans,
  // two divisions in a span, three supports and five deck sections, which agrees with 2 × 2 + 1 =
  // 5; the last count is 0.
  t("tamanos", std::to_string(numero_vanos) + " " + std::to_string(divisiones_vano) + " " +
                   std::to_string(numero_soportes) + " " +
                   std::to_string(numero_secciones_tablero) + " " +
                   std::to_string(numero_secciones_dibujar));
  t("numero_luces", std::to_string(luces_tablero_est.numero_luces));
  r("luz[1]", luces_tablero_est.luz[1]);
  r("luz[2]", luces_tablero_est.luz[2]);
  // The total must agree with the two spans above it: 10 + 15 = 25.
  r("longitud_total", luces_tablero_est.longitud_total);
  t("numero_secciones", std::to_string(secciones_tablero_est.numero_secciones));
  t("seccion[2].riostra", secciones_tablero_est.seccion[2].riostra ? "si" : "no");
  r("seccion[2].geometria[2]", secciones_tablero_est.seccion[2].geometria[2]);
  t("seccion[3].riostra", secciones_tablero_est.seccion[3].riostra ? "si" : "no");
  r("seccion[3].geometria[2]", secciones_tablero_est.seccion[3].geometria[2]);
  r("seccion[5].azimut", secciones_tablero_est.seccion[5].azimut);
  r("seccion[5].cota_1", secciones_tablero_est.seccion[5].cota_1);
  // The number of sections to draw is taken from the table itself, which holds 2 (points 1 and 5),
  // while the global numero_secciones_dibujar in the sizes line is expected to be 0. The two
  // counts are not interchangeable.
  t("secciones_dibujar", std::to_string(secciones_dibujar_est.numero) + " " +
                             std::to_string(secciones_dibujar_est.seccion[1].punto) + " " +
                             std::to_string(secciones_dibujar_est.seccion[2].punto));
  t("tablero_esviado_est", tablero_esviado_est ? "si" : "no");
  t("tabla_estribos.CO[1].z", d.tabla_estribos.CO[1].z);
  t("tabla_apoyos.INF[2].ZAP[3]", d.tabla_apoyos.INF[2].ZAP[3]);
  // Hm comes from values of two different steps, the mean bearing level in tabla_estribos and the
  // foundation level in cotas, so it also shows that both were ready when it was worked out. It
  // may be negative, as in this project.
  t("geometria[1].Hm", d.geometria[1].Hm);
  return s;
}

// What the fixture gives, worked out by hand from its files.
const char* const kVolcadoEstribos =
    "numero_estribos = 2\n"
    "geometria[1].tipo = EC1\n"
    "geometria[1].cimentacion = DIR\n"
    "geometria[1].Lt = 8.500\n"
    "geometria[1].Bz = 4.500\n"
    "geometria[1].Bt = 0.300\n"
    "geometria[1].bl = 0.300\n"
    "geometria[1].npy = 0\n"
    "geometria[1].dpz = 0\n"
    "geometria[1].diametro = 0\n"
    "geometria[1].entrega = 0.7000\n"
    "geometria[1].junta = 0.1000\n"
    "geometria[1].entrega_mas_junta = 0.8000\n"
    "geometria[1].excentricidad = 0.0500\n"
    "geometria[1].resguardo_transversal = 0.5000\n"
    "geometria[1].resguardo_longitudinal = 0.7500\n"
    "geometria[1].ancho_losa_transicion = 5.0000\n"
    "geometria[1].espesor_losa_transicion = 0.3000\n"
    "geometria[1].cajeado = 0.1000\n"
    "geometria[1].cama = 0.0500\n"
    "geometria[1].resguardo_neoprenos = 0.1500\n"
    "geometria[1].numero_apoyos = 0\n"
    "geometria[2].tipo = EAB\n"
    "geometria[2].cimentacion = PIL\n"
    "geometria[2].Lt = 9\n"
    // "CPA" taken from the deck: 2 × 0.50 + 5, the first value of the last section.
    "geometria[2].Bz = 6\n"
    "geometria[2].Bt = 0.350\n"
    "geometria[2].bl = 0.300\n"
    "geometria[2].npy = 3\n"
    "geometria[2].dpz = 2\n"
    "geometria[2].diametro = 0.850\n"
    "geometria[2].entrega = 0.7000\n"
    "geometria[2].junta = 0.1000\n"
    "geometria[2].entrega_mas_junta = 0.8000\n"
    "geometria[2].excentricidad = 0.0500\n"
    "geometria[2].resguardo_transversal = 0.5000\n"
    "geometria[2].resguardo_longitudinal = 0.7500\n"
    "geometria[2].ancho_losa_transicion = 5.0000\n"
    "geometria[2].espesor_losa_transicion = 0.3000\n"
    "geometria[2].cajeado = 0.1000\n"
    "geometria[2].cama = 0.0500\n"
    "geometria[2].resguardo_neoprenos = 0.1500\n"
    "geometria[2].numero_apoyos = 0\n"
    "geometria[3].tipo = 0\n"
    "aletas[1].tipo = ALE\n"
    "aletas[1].Cf = 0.800\n"
    "aletas[3].tipo = A+M\n"
    "aletas[5].tipo = 0\n"
    "numero_apoyos = 2 3 0\n"
    "apoyos[2].d[3] = 3\n"
    "peralte = 2\n"
    "cotas = 100.500 101.250\n"
    "armadura[2].recubrimiento = 0.0500\n"
    "armadura[3].recubrimiento = 0.0000\n"
    "armadura[3].armadura_muro[9].L = -1000.0000\n"
    "re0.inicio.pendiente = 0.0200\n"
    "re0.final.pendiente = 0.1000\n"
    "re0.final.numero = 5\n"
    "re1.inicio.esviaje = 0.7850\n"
    "re1.final.esviaje = 0.0000\n"
    "re3[2][1].PK = 25.0000\n"
    "re3[2][3].apoyo = 3.0000\n"
    "re3[2][3].ZAP = 99.0400\n"
    "re3[1][2].ZNeopS = 100.5200\n"
    "re5[1].puntos[3].longitud = 12.500 (I)\n"
    "re5[2].puntos[4].estribo = 2\n"
    "re6[2].estribo = E-2\n"
    "A03.final.numero = 5\n"
    "A03.final.linea_3_1 = 4.0000\n"
    "A03.inicio.linea_2[1] = 0.0200\n"
    "tamanos = 2 2 3 5 0\n"
    "numero_luces = 2\n"
    "luz[1] = 10.0000\n"
    "luz[2] = 15.0000\n"
    "longitud_total = 25.0000\n"
    "numero_secciones = 5\n"
    "seccion[2].riostra = no\n"
    "seccion[2].geometria[2] = 1.1000\n"
    "seccion[3].riostra = si\n"
    "seccion[3].geometria[2] = 4.1000\n"
    "seccion[5].azimut = 100.0000\n"
    "seccion[5].cota_1 = 101.5000\n"
    "secciones_dibujar = 2 1 5\n"
    "tablero_esviado_est = si\n"
    // The mean ZAP of abutment 1's two bearings, 98.000 and 98.020; abutment 2's third ZAP.
    "tabla_estribos.CO[1].z = 98.010\n"
    "tabla_apoyos.INF[2].ZAP[3] = 99.040\n"
    // Z(CO) - foundation level: 98.010 - 100.5.
    "geometria[1].Hm = -2.490\n";

// Shared base of the tests below: they change the project's files or the globals and then call
// lee() or one single step. The reader leaves its results in datos, in the deck globals, in the
// memo and in the list of warnings, and the tests look at all four.
class LecturaEstribos : public PruebaEstribos {
 protected:
  // Runs the whole reading sequence. encontrado starts as false, so a true result has to come from
  // the reader. When the reading is stopped the exception goes through this method and no value is
  // returned.
  bool lee(bool con_armadura = false) {
    bool encontrado = false;
    lee_datos_estribos(BaseObra, con_armadura, sistema(), datos, encontrado);
    return encontrado;
  }
  // Lives as long as the test, so a test that reads several times must assign a new DatosEstribos
  // before each reading, or values of the previous one could pass as read.
  DatosEstribos datos;
};

}  // namespace

TEST_F(LecturaEstribos, FixtureDataSetMatchesHandValues) {
  // A reading that fails ends the test here, before a half-filled data set is dumped.
  ASSERT_TRUE(lee());
  EXPECT_EQ(lec_volcado(datos), kVolcadoEstribos);
  EXPECT_TRUE(avisos().avisos.empty()) << ultimo_aviso();
  // The memo frame and one line of each kind of step.
  ASSERT_GE(memo_estribos.size(), 3u);
  // The three lines of the frame are checked by position; the lines in the loop below are looked
  // for anywhere in the memo, so their order is not checked.
  EXPECT_EQ(memo_estribos[0], std::string(91, '*'));
  EXPECT_EQ(memo_estribos[1], "LECTURA DE DATOS");
  EXPECT_EQ(memo_estribos[2], std::string(91, '*'));
  for (const char* linea :
       {"leyendo cabecera **ESTRIBOS", "cabecera **ESTRIBOS leida",
        "cabecera **RECUBRIMIENTO leida", "leyendo re0 ", "re0   leidO", "A03   leidO",
        "CABECERA  **COTAS_CIMENTACION leida", "leyendo cabecera **RESGUARDO_NEOPRENOS",
        "CABECERA  **RESGUARDO_NEOPRENOS leida", "Inicializar Atributos",
        "Inicializar Extremos dibujo", "Inicializar Simbolos", "Inicializar Apoyos",
        "Inicializar Secciones", "Inicializar Luces", "Inicializar Secc.Dibujo",
        "leyendo secciones a dibujar", "Determinando A1,A2,A3,A4,C0,A00,A0",
        "Determinando Replanteo apoyos", "determinando datos: cálculo"})
    EXPECT_TRUE(memo_tiene_estribos(linea)) << linea;
  // lee() is called without reinforcement, so its block must not even be looked for.
  EXPECT_FALSE(memo_tiene_estribos("leyendo cabecera **ARMADURAS_ESTRIBOS"));
}

// A missing file or block is warned about, skipped, and the sequence goes on to the end.
// A file or block the drawings need ends the run before anything is drawn, with one warning that
// names it, its file in host form and where it comes from; the run's reason is that text. Several
// missing files of one kind make one warning.
TEST_F(LecturaEstribos, MissingFileOrBlockEndsTheRunWithOneWarning) {
  // The expected texts are built once, before the loop calls SetUp again, so they hold as long as
  // SetUp gives the same project paths each time.
  const std::string dat = ruta_pantalla(ArchivoDatos);
  const std::string cpa = ruta_pantalla(ArchivoCpa);
  // Hides a block by renaming its header, "**ALETAS" to "**ALETAS_NO". The number of lines and the
  // block's values stay as they were, so the missing header is the one difference from the good
  // file. The list is taken by value and the caller's lines are not touched.
  const auto sin = [](std::vector<std::string> l, const std::string& cabecera) {
    for (auto& x : l)
      if (x == cabecera) x += "_NO";
    return l;
  };
  // One way of spoiling the project and the exact text expected for it. That text serves twice,
  // for the exception and for the warning.
  struct Caso {
    std::string nombre;
    std::vector<std::string> borra;          // files removed
    std::vector<std::string> puntos, datos_cpa;  // the point file and project data file
    bool con_armadura;
    std::string aviso;
  };
  // The warning names the first missing file and counts the rest: with RE0, RE3 and RE6 removed it
  // names .re0 and adds "(y 2 más)", 3 - 1 = 2. The files are removed by their upper-case names,
  // while the warning shows the name the reader asks for. The last case leaves the project whole
  // and asks for reinforcement, which is enough to stop the run because the point file has no such
  // block.
  const std::vector<Caso> casos = {
      {"sin .A03", {"obra.A03"}, lineas_puntos_estribos(), lineas_cpa_estribos(), false,
       "Error no existe archivo   " + ruta_pantalla(BaseObra + ".A03") +
           ": lo escribe el replanteo del tablero"},
      {"sin replanteo", {"obra.RE0", "obra.RE3", "obra.RE6"}, lineas_puntos_estribos(),
       lineas_cpa_estribos(), false,
       "Error no existe archivo   " + ruta_pantalla(BaseObra + ".re0") +
           " (y 2 más): lo escribe el replanteo del tablero"},
      {"sin .RIO", {"obra.RIO"}, lineas_puntos_estribos(), lineas_cpa_estribos(), false,
       "Error no existe archivo   " + ruta_pantalla(BaseObra + ".RIO") +
           ": lo escribe la geometría del tablero"},
      {"sin .cpa", {"obra.cpa"}, lineas_puntos_estribos(), lineas_cpa_estribos(), false,
       "Error no existe archivo   " + cpa + ": lo nombra el bloque **OPC de " + dat},
      {"sin **ALETAS", {}, sin(lineas_puntos_estribos(), "**ALETAS"), lineas_cpa_estribos(), false,
       "Error no existe cabecera  **ALETAS en " + dat +
           ": es un bloque de los datos de los estribos de la obra"},
      {"sin **COTAS_CIMENTACION", {}, sin(lineas_puntos_estribos(), "**COTAS_CIMENTACION"),
       lineas_cpa_estribos(), false,
       "Error no existe cabecera  **COTAS_CIMENTACION en " + dat +
           ": es un bloque de los datos de los estribos de la obra"},
      {"sin **CAMA_NEOPRENOS", {}, lineas_puntos_estribos(),
       sin(lineas_cpa_estribos(), "**CAMA_NEOPRENOS"), false,
       "Error no existe cabecera  **CAMA_NEOPRENOS en " + cpa +
           ": es un bloque de los datos del proyecto del puente"},
      {"sin **ARMADURAS_ESTRIBOS", {}, lineas_puntos_estribos(), lineas_cpa_estribos(), true,
       "Error no existe cabecera  **ARMADURAS_ESTRIBOS en " + dat +
           ": la armadura de los estribos se da en ese bloque de los datos de la obra"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Run again by hand for each case: it has to bring back the files the previous case removed
    // and empty the warnings and the memo. Without it the second case would still lack obra.A03.
    SetUp();
    datos = DatosEstribos{};
    // Removing a name that does not exist is not an error for the library, so a misspelt name in
    // borra shows up further down, when the reading does not stop as expected.
    for (const std::string& b : c.borra) std::filesystem::remove(host(b));
    escribe_lineas_estribos("obra.dat", c.puntos);
    // Writing obra.cpa in the case that removes it would create it again, and the missing file
    // would not be tested. No case removes obra.dat, so that one is written without asking.
    if (std::find(c.borra.begin(), c.borra.end(), "obra.cpa") == c.borra.end())
      escribe_lineas_estribos("obra.cpa", c.datos_cpa);
    try {
      lee(c.con_armadura);
      // Reached when nothing was thrown. The failure is recorded without leaving the loop, so the
      // remaining cases still run.
      ADD_FAILURE() << "the run went on";
    } catch (const Detencion& e) {
      EXPECT_EQ(std::string(e.what()), c.aviso);
    }
    // Comparing the whole list checks two things at once: the text, and that there is a single
    // warning even when several files are missing.
    EXPECT_EQ(avisos().textos(), std::vector<std::string>{c.aviso});
    EXPECT_FALSE(memo_tiene_estribos("Proceso de lectura de datos : Concluida"));
  }
}

// A wing whose type the drawings do not know ends the run with one warning naming every such
// wing: a wing line typed with tabs keeps its type (it read as no type at all), a wing line without
// values has no type, a wing the block does not give is named as such.
TEST_F(LecturaEstribos, WingTypesAreKnownOrTheRunEnds) {
  const auto con_aletas = [](const std::vector<std::string>& aletas) {
    std::vector<std::string> l;
    const std::vector<std::string> p = lineas_puntos_estribos();
    for (std::size_t i = 0; i < p.size(); ++i) {
      l.push_back(p[i]);
      if (p[i] != "**ALETAS") continue;
      l.push_back(p[i + 1]);
      l.push_back(p[i + 2]);
      l.insert(l.end(), aletas.begin(), aletas.end());
      i += 6;
    }
    return l;
  };
  // de and fin are the fixed start and end of the warning; the cases write just the list of wings
  // between them, separated by semicolons.
  const std::string de = "Tipo de aleta no contemplado en **ALETAS de " +
                         ruta_pantalla(ArchivoDatos) + " (";
  const std::string fin = "); los tipos son ALE, MVL y A+M";
  struct Caso {
    std::vector<std::string> aletas;
    std::string aviso;  // "" when the run goes on
  };
  const std::vector<Caso> casos = {
      {{"ALE\t1.0\t0.8\t0.5", "MVL\t0.4 1.5", "A+M 1.0 0.9 0.4 2.0 1.2", "ALE 1.2 1.0 0.6"}, ""},
      {{"ALE 1.0 0.8 0.5", "MVL", "AL 1.0 0.9 0.4", "ALE 1.2 1.0 0.6"},
       de + "estribo 1, aleta derecha: sin tipo (línea sin valores); estribo 2, aleta izquierda: "
            "tipo \"AL\"" + fin},
      {{"ALE 1.0 0.8 0.5", "MVL 0.4 1.5"},
       de + "estribo 2, aleta izquierda: no dada; estribo 2, aleta derecha: no dada" + fin},
  };
  for (const Caso& c : casos) {
    // The trace reads the second wing line, so a case needs at least two.
    SCOPED_TRACE(c.aletas.front() + " / " + c.aletas[1]);
    SetUp();
    datos = DatosEstribos{};
    escribe_lineas_estribos("obra.dat", con_aletas(c.aletas));
    if (c.aviso.empty()) {
      ASSERT_TRUE(lee());
      EXPECT_EQ(datos.aletas[1].tipo, "ALE");
      // The second value of the tabbed line, 0.8, in its normalised form: the tabs must separate
      // values just as blanks do, not merely end the type.
      EXPECT_EQ(datos.aletas[1].Cp, "0.800");
      EXPECT_EQ(datos.aletas[2].tipo, "MVL");
      // An MVL line gives two values, and the second one, 1.5, goes to p.
      EXPECT_EQ(datos.aletas[2].p, "1.500");
      EXPECT_TRUE(avisos().avisos.empty());
      continue;
    }
    EXPECT_THROW(lee(), Detencion);
    EXPECT_EQ(avisos().textos(), std::vector<std::string>{c.aviso});
  }
}

// The bearing counts reach the geometry only when reinforcement is asked for (its block is there,
// or the run ends).
TEST_F(LecturaEstribos, BearingCountsFollowTheReinforcementBlock) {
  for (const bool con_armadura : {false, true}) {
    SCOPED_TRACE(con_armadura);
    auto puntos = lineas_puntos_estribos();
    // The header goes in before the last line of the file and no values are added under it. It is
    // there in both passes, so con_armadura alone makes the difference between them.
    puntos.insert(puntos.end() - 1, "**ARMADURAS_ESTRIBOS");
    escribe_lineas_estribos("obra.dat", puntos);
    // This loop does not call SetUp again, so the warnings, the memo and the data set are emptied
    // by hand; lines left from the previous pass would count in the checks below.
    avisos_registrados().limpia();
    memo_estribos.clear();
    datos = DatosEstribos{};
    ASSERT_TRUE(lee(con_armadura));
    // The expected 2 and 3 are the project's own bearing counts, the ones the dump shows in
    // numero_apoyos. Without reinforcement the copy in the geometry stays at 0.
    EXPECT_EQ(datos.geometria[1].numero_apoyos, con_armadura ? 2 : 0);
    EXPECT_EQ(datos.geometria[2].numero_apoyos, con_armadura ? 3 : 0);
    EXPECT_TRUE(avisos().avisos.empty());
    EXPECT_EQ(memo_tiene_estribos("Comienzo de lectura de datos de Armadura**ARMADURAS_ESTRIBOS"),
              con_armadura);
  }
}

// The guard reports through its result and encontrado and leaves one warning, but does not stop
// the run. Its text for a missing header gives just the header, without the file, unlike the
// warnings that end a run.
TEST_F(LecturaEstribos, GuardTestsFileThenHeader) {
  struct Caso {
    std::string carpeta, nombre, cabecera;
    bool resultado;
    std::string aviso;
  };
  // The first two texts are joined into the file name, and an empty header means that the file
  // alone is tested. The third row fails on the file; the fourth has the file but not the header.
  const std::vector<Caso> casos = {
      {BaseObra, ".re1", "", true, ""},
      {ArchivoDatos, "", "**CIMENTACION", true, ""},
      {BaseObra, ".re9", "", false, "Error no existe archivo   " + ruta_pantalla(BaseObra + ".re9")},
      {ArchivoDatos, "", "**NADA", false, "Error no existe cabecera  **NADA"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre + c.cabecera);
    avisos_registrados().limpia();
    // Starts as true, so that in the failing rows the false must have been written by the guard.
    bool encontrado = true;
    EXPECT_EQ(comprueba_archivo_y_cabecera(c.carpeta, c.nombre, c.cabecera, encontrado),
              c.resultado);
    EXPECT_EQ(encontrado, c.resultado);
    EXPECT_EQ(ultimo_aviso(), c.aviso);
  }
}

TEST_F(LecturaEstribos, ReinforcementDefaultsKeepCoverAndTransitionSlab) {
  TArmadurasEstribos a;
  a[10].tipo_estribo = "EC1";
  a[10].recubrimiento = 0.04;
  // Fields are given values other than the mark beforehand, so that finding -1000 afterwards
  // proves that the clearing step wrote it.
  a[10].armadura_fuste[3].PHI1 = 16;
  a[10].armadura_losa_transicion[4].PHI1 = 12;
  inicializa_datos_armadura(a);
  EXPECT_EQ(a[10].tipo_estribo, "");
  // The cover and the transition slab must come through untouched: clearing them here would lose
  // values already read into the same table.
  EXPECT_EQ(a[10].recubrimiento, 0.04);
  // -1000 marks a value not given, in whole numbers such as PHI1 and in reals such as S2, and so
  // differs from a 0 that was read.
  EXPECT_EQ(a[10].armadura_fuste[3].PHI1, -1000);
  EXPECT_EQ(a[10].armadura_fuste[3].S2, -1000.0);
  EXPECT_EQ(a[10].armadura_losa_transicion[4].PHI1, 12);
  EXPECT_EQ(a[1].armadura_aleta_izq[20].VECES, -1000);
}

// Deck sizes above the tables clear the whole tables and nothing past them.
TEST_F(LecturaEstribos, ClearingStepsStayWithinTheirTables) {
  // The counts are set well above the entries checked below, for instance 1500 deck sections
  // against entry 1291. A clearing loop that trusted the count would run past its table, so the
  // loops have to stop at the table's own size.
  numero_soportes = 60;
  apoyos_por_soporte = 80;
  numero_luces_tablero = 50;
  numero_secciones_tablero = 1500;
  numero_secciones_dibujar = 70;
  // High entries are filled with values other than zero first, so that the zeros found later can
  // be put down to the clearing steps.
  luces_tablero_est.luz[43] = 7.0;
  secciones_tablero_est.seccion[1291].PK = 3.0;
  secciones_dibujar_est.seccion[50].punto = 9;
  apoyos_tablero_est[44].filas[50] = 1.0;
  inicializa_apoyos_est();
  inicializa_luces_est();
  inicializa_secciones_est();
  inicializa_secciones_dibujar_est();
  EXPECT_EQ(luces_tablero_est.luz[43], 0.0);
  EXPECT_EQ(secciones_tablero_est.seccion[1291].PK, 0.0);
  EXPECT_EQ(secciones_dibujar_est.seccion[50].punto, 0);
  EXPECT_EQ(apoyos_tablero_est[44].filas[50], 0.0);
  // The cleared state of this counter is 2 and not 0, unlike the values in filas.
  EXPECT_EQ(apoyos_tablero_est[44].contador, 2);
  // Called while the oversized counts are still set; it has to return, and no value is checked
  // after it.
  inicializa_parametros_dibujo_est();
}

// A setting-out value that does not convert ends the run with the conversion error; the steps
// after it are not run.
TEST_F(LecturaEstribos, MalformedSettingOutValueEndsTheRun) {
  auto a03 = lineas_A03_estribos();
  // Replaces the line at index 20, the 21st, with one whose middle value cannot be converted. The
  // values on both sides are good, so the message must pick out that one and not quote the whole
  // line.
  a03[20] = "0.020 0,5x 0.010";
  escribe_lineas_estribos("obra.A03", a03);
  // Stays empty if nothing is thrown, and then the comparison with the expected message fails.
  std::string mensaje;
  try {
    lee();
  } catch (const std::exception& e) {
    mensaje = e.what();
  }
  EXPECT_EQ(mensaje, "'0,5x' no es un valor real válido");
  // These three checks place the stop: the A03 step was begun, it was not finished, and the
  // foundation levels, which are read later, were not reached.
  EXPECT_TRUE(memo_tiene_estribos("leyendo A03 "));
  EXPECT_FALSE(memo_tiene_estribos("A03   leidO"));
  EXPECT_FALSE(memo_tiene_estribos("CABECERA  **COTAS_CIMENTACION leida"));
}
