// The reading sequence of the abutment data on the shared two-abutment project: the data set
// dumped and compared with the values worked out by hand (see ayuda_estribos.hpp), the guard of
// the optional steps, the reinforcement block and the clearing steps.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/avisos.hpp"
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
  std::string s;
  const auto t = [&](const std::string& nombre, const std::string& valor) {
    s += nombre + " = " + valor + "\n";
  };
  const auto r = [&](const std::string& nombre, double valor) { t(nombre, lec_real(valor)); };
  t("numero_estribos", std::to_string(d.numero_estribos));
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
  t("geometria[3].tipo", d.geometria[3].tipo);
  t("aletas[1].tipo", d.aletas[1].tipo);
  t("aletas[1].Cf", d.aletas[1].Cf);
  t("aletas[3].tipo", d.aletas[3].tipo);
  t("aletas[5].tipo", d.aletas[5].tipo);
  t("numero_apoyos", std::to_string(d.numero_apoyos[1]) + " " +
                         std::to_string(d.numero_apoyos[2]) + " " +
                         std::to_string(d.numero_apoyos[3]));
  t("apoyos[2].d[3]", d.apoyos[2].d[3]);
  t("peralte", d.peralte_losa.peralte);
  t("cotas", d.cotas[1].cota + " " + d.cotas[2].cota);
  r("armadura[2].recubrimiento", d.armadura[2].recubrimiento);
  r("armadura[3].recubrimiento", d.armadura[3].recubrimiento);
  r("armadura[3].armadura_muro[9].L", d.armadura[3].armadura_muro[9].L);
  r("re0.inicio.pendiente", d.re0.inicio().pendiente);
  r("re0.final.pendiente", d.re0.final_().pendiente);
  t("re0.final.numero", std::to_string(d.re0.final_().numero));
  r("re1.inicio.esviaje", d.re1.inicio().esviaje);
  r("re1.final.esviaje", d.re1.final_().esviaje);
  r("re3[2][1].PK", d.re3.estribo[2][1].PK);
  r("re3[2][3].apoyo", d.re3.estribo[2][3].apoyo);
  r("re3[2][3].ZAP", d.re3.estribo[2][3].ZAP);
  r("re3[1][2].ZNeopS", d.re3.estribo[1][2].ZNeopS);
  t("re5[1].puntos[3].longitud", d.re5[1].puntos[3].longitud);
  t("re5[2].puntos[4].estribo", d.re5[2].puntos[4].estribo);
  t("re6[2].estribo", d.re6[2].estribo);
  t("A03.final.numero", std::to_string(d.A03.final.numero));
  r("A03.final.linea_3_1", d.A03.final.linea_3_1);
  r("A03.inicio.linea_2[1]", d.A03.inicio.linea_2[1]);
  t("tamanos", std::to_string(numero_vanos) + " " + std::to_string(divisiones_vano) + " " +
                   std::to_string(numero_soportes) + " " +
                   std::to_string(numero_secciones_tablero) + " " +
                   std::to_string(numero_secciones_dibujar));
  t("numero_luces", std::to_string(luces_tablero_est.numero_luces));
  r("luz[1]", luces_tablero_est.luz[1]);
  r("luz[2]", luces_tablero_est.luz[2]);
  r("longitud_total", luces_tablero_est.longitud_total);
  t("numero_secciones", std::to_string(secciones_tablero_est.numero_secciones));
  t("seccion[2].riostra", secciones_tablero_est.seccion[2].riostra ? "si" : "no");
  r("seccion[2].geometria[2]", secciones_tablero_est.seccion[2].geometria[2]);
  t("seccion[3].riostra", secciones_tablero_est.seccion[3].riostra ? "si" : "no");
  r("seccion[3].geometria[2]", secciones_tablero_est.seccion[3].geometria[2]);
  r("seccion[5].azimut", secciones_tablero_est.seccion[5].azimut);
  r("seccion[5].cota_1", secciones_tablero_est.seccion[5].cota_1);
  t("secciones_dibujar", std::to_string(secciones_dibujar_est.numero) + " " +
                             std::to_string(secciones_dibujar_est.seccion[1].punto) + " " +
                             std::to_string(secciones_dibujar_est.seccion[2].punto));
  t("tablero_esviado_est", tablero_esviado_est ? "si" : "no");
  t("tabla_estribos.CO[1].z", d.tabla_estribos.CO[1].z);
  t("tabla_apoyos.INF[2].ZAP[3]", d.tabla_apoyos.INF[2].ZAP[3]);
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

class LecturaEstribos : public PruebaEstribos {
 protected:
  bool lee(bool con_armadura = false) {
    bool encontrado = false;
    lee_datos_estribos(BaseObra, con_armadura, sistema(), datos, encontrado);
    return encontrado;
  }
  DatosEstribos datos;
};

}  // namespace

TEST_F(LecturaEstribos, FixtureDataSetMatchesHandValues) {
  ASSERT_TRUE(lee());
  EXPECT_EQ(lec_volcado(datos), kVolcadoEstribos);
  EXPECT_TRUE(avisos().avisos.empty()) << ultimo_aviso();
  // The memo frame and one line of each kind of step.
  ASSERT_GE(memo_estribos.size(), 3u);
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
  EXPECT_FALSE(memo_tiene_estribos("leyendo cabecera **ARMADURAS_ESTRIBOS"));
}

// A missing file or block is warned about, skipped, and the sequence goes on to the end.
TEST_F(LecturaEstribos, MissingFileAndBlockAreWarnedAndSkipped) {
  std::filesystem::remove(host("obra.A03"));
  auto puntos = lineas_puntos_estribos();
  for (auto& l : puntos)
    if (l == "**ALETAS") l = "**ALETAS_NO";
  escribe_lineas_estribos("obra.dat", puntos);

  ASSERT_TRUE(lee());
  EXPECT_EQ(avisos().textos(),
            (std::vector<std::string>{"Error no existe cabecera  **ALETAS",
                                      "Error no existe archivo   " + BaseObra + ".A03"}));
  EXPECT_TRUE(memo_tiene_estribos("No existe la cabecera **ALETAS"));
  EXPECT_FALSE(memo_tiene_estribos("A03   leidO"));
  EXPECT_EQ(datos.aletas[1].tipo, "0");
  EXPECT_EQ(datos.A03.final.numero, 0);
  EXPECT_EQ(datos.A03.final.linea_3_1, 0.0);
  // The later steps still ran.
  EXPECT_EQ(datos.geometria[2].cama, 0.05);
  EXPECT_EQ(luces_tablero_est.numero_luces, 2);
  EXPECT_EQ(secciones_dibujar_est.seccion[2].punto, 5);
}

// The bearing counts reach the geometry only when reinforcement is asked for and its block is
// there.
TEST_F(LecturaEstribos, BearingCountsFollowTheReinforcementBlock) {
  struct Caso {
    bool con_armadura;
    bool con_bloque;
    int apoyos_1, apoyos_2;
    int avisos;
  };
  for (const Caso c : {Caso{false, true, 0, 0, 0}, Caso{true, true, 2, 3, 0},
                       Caso{true, false, 0, 0, 1}}) {
    SCOPED_TRACE(std::to_string(c.con_armadura) + std::to_string(c.con_bloque));
    auto puntos = lineas_puntos_estribos();
    if (c.con_bloque) puntos.insert(puntos.end() - 1, "**ARMADURAS_ESTRIBOS");
    escribe_lineas_estribos("obra.dat", puntos);
    avisos_registrados().limpia();
    memo_estribos.clear();
    datos = DatosEstribos{};
    ASSERT_TRUE(lee(c.con_armadura));
    EXPECT_EQ(datos.geometria[1].numero_apoyos, c.apoyos_1);
    EXPECT_EQ(datos.geometria[2].numero_apoyos, c.apoyos_2);
    EXPECT_EQ(static_cast<int>(avisos().avisos.size()), c.avisos);
    EXPECT_EQ(memo_tiene_estribos("Comienzo de lectura de datos de Armadura**ARMADURAS_ESTRIBOS"),
              c.con_armadura && c.con_bloque);
  }
}

TEST_F(LecturaEstribos, GuardTestsFileThenHeader) {
  struct Caso {
    std::string carpeta, nombre, cabecera;
    bool resultado;
    std::string aviso;
  };
  const std::vector<Caso> casos = {
      {BaseObra, ".re1", "", true, ""},
      {ArchivoDatos, "", "**CIMENTACION", true, ""},
      {BaseObra, ".re9", "", false, "Error no existe archivo   " + BaseObra + ".re9"},
      {ArchivoDatos, "", "**NADA", false, "Error no existe cabecera  **NADA"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre + c.cabecera);
    avisos_registrados().limpia();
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
  a[10].armadura_fuste[3].PHI1 = 16;
  a[10].armadura_losa_transicion[4].PHI1 = 12;
  inicializa_datos_armadura(a);
  EXPECT_EQ(a[10].tipo_estribo, "");
  EXPECT_EQ(a[10].recubrimiento, 0.04);
  EXPECT_EQ(a[10].armadura_fuste[3].PHI1, -1000);
  EXPECT_EQ(a[10].armadura_fuste[3].S2, -1000.0);
  EXPECT_EQ(a[10].armadura_losa_transicion[4].PHI1, 12);
  EXPECT_EQ(a[1].armadura_aleta_izq[20].VECES, -1000);
}

// Deck sizes above the tables clear the whole tables and nothing past them.
TEST_F(LecturaEstribos, ClearingStepsStayWithinTheirTables) {
  numero_soportes = 60;
  apoyos_por_soporte = 80;
  numero_luces_tablero = 50;
  numero_secciones_tablero = 1500;
  numero_secciones_dibujar = 70;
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
  EXPECT_EQ(apoyos_tablero_est[44].contador, 2);
  inicializa_parametros_dibujo_est();
}

// A setting-out value that does not convert ends the run with the conversion error; the steps
// after it are not run.
TEST_F(LecturaEstribos, MalformedSettingOutValueEndsTheRun) {
  auto a03 = lineas_A03_estribos();
  a03[20] = "0.020 0,5x 0.010";
  escribe_lineas_estribos("obra.A03", a03);
  std::string mensaje;
  try {
    lee();
  } catch (const std::exception& e) {
    mensaje = e.what();
  }
  EXPECT_EQ(mensaje, "'0,5x' no es un valor real válido");
  EXPECT_TRUE(memo_tiene_estribos("leyendo A03 "));
  EXPECT_FALSE(memo_tiene_estribos("A03   leidO"));
  EXPECT_FALSE(memo_tiene_estribos("CABECERA  **COTAS_CIMENTACION leida"));
}
