// The section step: the heads of the eleven section tables (two-girder and three-girder layouts),
// the row formats with their dash fillers, the readers reading back every row written (row s is
// the (s + 5)-th line after the bracketed header), the whole step on a small job, a top slab
// that stops short of the deck and a diaphragm the tables cannot hold, both ending the request.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_secciones_bj.hpp"
#include "common/bloques_clave.hpp"
#include "common/cp1252.hpp"
#include "common/listados.hpp"
#include "common/salida_estado.hpp"

namespace {

void psb_llena(TablaFija<double, 1, 3>& t, double a, double b, double c) {
  t[1] = a;
  t[2] = b;
  t[3] = c;
}

std::string psb_b(int n) { return std::string(n, ' '); }
std::string psb_g(int n) { return std::string(n, '-'); }
std::string psb_raya(int n) { return psb_b(5) + std::string(n, '_'); }

// The heads as the table layouts give them, run by run.
std::vector<std::string> psb_cabecera(const std::string& ext, int vigas) {
  const std::string col3 = psb_b(5) + "Sección" + psb_b(5) + "pK" + psb_b(8) + "Área" + psb_b(7) +
                           "Cdg" + psb_b(4) + "Inercia" + psb_b(5) + "Área" + psb_b(7) + "Cdg" +
                           psb_b(4) + "Inercia" + psb_b(5) + "Área" + psb_b(7) + "Cdg" + psb_b(4) +
                           "Inercia";
  if (ext == "CDG") {
    const std::string grupo = "viga izqda" + psb_b(4) + "viga dcha" + psb_b(4) + "viga central";
    return {psb_b(5) + "Centro de gravedad de las secciones",
            "",
            "[CENTROS DE GRAVEDAD]",
            psb_raya(200),
            psb_b(25) + psb_g(9) + " Estado Límite Último " + psb_g(8) + " " + psb_g(6) +
                " Estado Límite de Servicio " + psb_g(6) + " " + psb_g(5) +
                " Proceso Constructivo " + psb_g(12),
            psb_b(5) + "Sección" + psb_b(5) + "pK" + psb_b(6) + grupo + " " + grupo + " " + grupo +
                " losa superior losa inferior diafragma 1 diafragma 2" + psb_b(3) + "canto",
            psb_raya(200),
            ""};
  }
  if (ext == "ARE") {
    return {psb_b(5) + "Área de la sección transversal",
            "",
            "[ÁREA DE LA SECCIÓN]",
            psb_raya(138),
            "",
            psb_b(5) + "Sección" + psb_b(5) + "pK" + psb_b(6) + "viga metálica izqda" + psb_b(4) +
                "viga metálica dcha" + psb_b(4) +
                "viga metálica central losa superior losa inferior diafragma 1 diafragma 2",
            psb_raya(138),
            ""};
  }
  const std::map<std::string, std::pair<std::string, std::string>> parciales = {
      {"SPI",
       {"izquierda", psb_b(25) + psb_g(8) + "VIGA METÁLICA" + psb_g(8) + " " + psb_g(7) +
                         "LOSA SUPERIOR" + psb_g(8) + " " + psb_g(8) + "LOSA INFERIOR" + psb_g(7)}},
      {"SPD",
       {"derecha", psb_b(26) + psb_g(8) + "VIGA METÁLICA" + psb_g(7) + " " + psb_g(7) +
                       "LOSA SUPERIOR" + psb_g(8) + " " + psb_g(8) + "LOSA INFERIOR" + psb_g(7)}},
      {"SPC",
       {"central", psb_b(27) + psb_g(7) + "VIGA METÁLICA" + psb_g(7) + " " + psb_g(8) +
                       "LOSA SUPERIOR" + psb_g(7) + " " + psb_g(8) + "LOSA INFERIOR" + psb_g(7)}}};
  if (parciales.count(ext)) {
    const auto& [lado, grupos] = parciales.at(ext);
    return {psb_b(5) + "Características de las secciones parciales de la viga " + lado,
            "",
            "[SECCIONES]",
            psb_raya(107),
            grupos,
            col3,
            psb_raya(107),
            ""};
  }
  const bool fisurado = ext.back() == 'F';
  const std::string pre = psb_b(5) + "Características de la sección mixta correspondiente al ";
  const std::string homog = "homogeneizadas a hormigón de la losa superior";
  const std::string modelo = fisurado ? "Modelo fisurado" : "Modelo no fisurado";
  std::vector<std::string> l;
  if (ext[0] == 'U')
    l = {pre + "Estado Límite Último", psb_b(19) + homog, psb_b(27) + modelo};
  else
    l = {pre + (ext[1] == '0' ? "Estado Límite Servicio a Tiempo cero"
                              : "Estado Límite Servicio a Tiempo infinito"),
         psb_b(26) + homog, psb_b(39) + modelo};
  l.push_back("[SECCIONES]");
  const std::string dos = psb_g(7) + "VIGA IZQUIERDA" + psb_g(7) + " " + psb_g(8) + "VIGA DERECHA" +
                          psb_g(7) + " ";
  const std::string tres = psb_g(7) + "VIGA IZQUIERDA" + psb_g(7) + " " + psb_g(8) +
                           "VIGA DERECHA" + psb_g(8) + " " + psb_g(8) + "VIGA CENTRAL" +
                           psb_g(fisurado ? 8 : 7);
  if (vigas < 3) {
    const std::string raya = psb_raya(fisurado ? 77 : 76);
    l.insert(l.end(),
             {raya, psb_b(fisurado ? 26 : 25) + dos,
              psb_b(5) + "Sección" + psb_b(5) + "pK" + psb_b(fisurado ? 8 : 7) + "Área" + psb_b(7) +
                  "Cdg" + psb_b(4) + "Inercia" + psb_b(5) + "Área" + psb_b(7) + "Cdg" + psb_b(4) +
                  "Inercia" + psb_b(2),
              raya, ""});
  } else {
    l.insert(l.end(), {psb_raya(107), psb_b(26) + tres, col3, psb_raya(107), ""});
  }
  return l;
}

TEST(TablasPasoSeccionesBJ, CabecerasDeLasOnceTablasConDosYTresVigas) {
  for (int vigas : {1, 2, 3, 20}) {
    for (const std::string& ext : kTablasSeccionesBJ) {
      SCOPED_TRACE(ext + " con " + std::to_string(vigas) + " vigas");
      EXPECT_EQ(lineas_cabecera_tabla_bj(ext, vigas), psb_cabecera(ext, vigas));
    }
  }
}

TEST(TablasPasoSeccionesBJ, FilasConSusAnchosYRellenos) {
  const ValoresSeccionBJ acero{0.1234, 1.234, 0.54321}, losa{2.5, 0.125, 0.01234}, nada{};
  const std::string inicio = psb_b(9) + "7" + psb_b(5) + "1234.500";
  EXPECT_EQ(fila_seccion_parcial_bj(7, 1234.5, acero, losa, nada),
            inicio + "    0.1234    1.234    0.54321    2.5000    0.125    0.01234    0.0000    "
                     "0.000    0.00000 ");
  EXPECT_EQ(fila_seccion_mixta_bj(7, 1234.5, 2, acero, losa, nada),
            inicio + "    0.1234    1.234    0.54321    2.5000    0.125    0.01234 ");
  EXPECT_EQ(fila_seccion_mixta_bj(7, 1234.5, 3, acero, losa, nada),
            inicio + "    0.1234    1.234    0.54321    2.5000    0.125    0.01234    0.0000    "
                     "0.000    0.00000 ");
  // A value wider than its column pushes on, never into its neighbour.
  EXPECT_EQ(
      campos_fila_bj(fila_seccion_mixta_bj(1234, -12345678.0, 2, {-12345.6789, 0, 0}, {}, {}))
          .size(),
      8u);

  FilaCdgBJ c;
  psb_llena(c.elu, 1.1, 1.2, 1.25);
  psb_llena(c.servicio, 0.9, 0.95, 0.97);
  psb_llena(c.constructivo, 1.3, 1.35, 1.37);
  c.losa_superior = 0.15;
  c.losa_inferior = 1.875;
  c.diafragma_1 = 0.5;
  c.diafragma_2 = 1.5;
  c.canto = 2.0;
  const std::string ini = psb_b(9) + "3" + psb_b(7) + "20.000";
  EXPECT_EQ(fila_cdg_bj(3, 20.0, 2, true, true, c),
            ini + "   " + "   1.100" + "      " + "   1.200" + "      -----        " + "   0.900" +
                "      " + "   0.950" + "      -----      " + "   1.300" + "      " + "   1.350" +
                "       -----       " + "   0.150" + "     " + "   1.875" + "       " + "   0.500" +
                "    " + "   1.500" + "  " + "   2.000");
  // Three girders, no bottom slab, two profiles: the one literal of 4 blanks.
  EXPECT_EQ(fila_cdg_bj(3, 20.0, 3, false, true, c),
            ini + "   " + "   1.100" + "      " + "   1.200" + "     " + "   1.250" + "     " +
                "   0.900" + "      " + "   0.950" + "    " + "   0.970" + "     " + "   1.300" +
                "      " + "   1.350" + "     " + "   1.370" + "      " + "   0.150" +
                "        -----       " + "   0.500" + "    " + "   1.500" + "  " + "   2.000");
  FilaAreaBJ a;
  psb_llena(a.vigas, 0.1, 0.2, 0.3);
  a.losa_superior = 1.5;
  a.losa_inferior = 0.75;
  a.diafragma_1 = 0.006;
  a.diafragma_2 = 0.007;
  EXPECT_EQ(fila_area_bj(3, 20.0, 2, false, false, a),
            ini + psb_b(8) + "  0.1000" + psb_b(15) + "  0.2000" + psb_b(14) + "-----" +
                psb_b(13) + "  1.5000" + "        -----       " + "  0.0060" + "     -----    ");

  // Split at blanks, the fields are always 16 (".CDG") and 9 (".ARE"), with the fillers where the
  // girder, bottom slab or second profile is missing.
  for (int vigas : {2, 3}) {
    for (bool inferior : {false, true}) {
      for (bool dos : {false, true}) {
        for (bool con_diafragmas : {false, true}) {
          SCOPED_TRACE(std::to_string(vigas) + " " + std::to_string(inferior) + " " +
                       std::to_string(dos) + " " + std::to_string(con_diafragmas));
          c.con_diafragmas = con_diafragmas;
          const auto f = campos_fila_bj(fila_cdg_bj(3, 20.0, vigas, inferior, dos, c));
          ASSERT_EQ(f.size(), 16u);
          EXPECT_EQ(f[4] == "-----", vigas < 3);
          EXPECT_EQ(f[7] == "-----", vigas < 3);
          EXPECT_EQ(f[10] == "-----", vigas < 3);
          EXPECT_EQ(f[12] == "-----", !inferior);
          EXPECT_EQ(f[13] == "-----", !con_diafragmas);
          EXPECT_EQ(f[14] == "-----", !(dos && con_diafragmas));
          EXPECT_EQ(f[15], "2.000");
          const auto g = campos_fila_bj(fila_area_bj(3, 20.0, vigas, inferior, dos, a));
          ASSERT_EQ(g.size(), 9u);
          EXPECT_EQ(g[4] == "-----", vigas < 3);
          EXPECT_EQ(g[6] == "-----", !inferior);
          EXPECT_EQ(g[8] == "-----", !dos);
        }
      }
    }
  }
}

// Records what a status bar is shown.
class PsbBarra : public SalidaEstado {
 public:
  void muestra_estado(const std::string& texto) override { textos.push_back(texto); }
  std::vector<std::string> textos;
};

class PasoSeccionesBJ : public PruebaSeccionesBJ {
 protected:
  // Lines after the bracketed header of table `ext`, the header excluded.
  std::vector<std::string> tras_cabecera(const std::string& ext) const {
    const auto l = lineas_texto("obra." + ext);
    std::size_t i = 0;
    while (i < l.size() && (l[i].empty() || l[i][0] != '[')) ++i;
    return i < l.size() ? std::vector<std::string>(l.begin() + i + 1, l.end())
                        : std::vector<std::string>{};
  }
};

// Tables written row by row and read back: 1 span of 10 divisions, 11 stations, the last row is
// the 16th line after the bracketed header.
TEST_F(PasoSeccionesBJ, LosLectoresLeenCadaFilaEscritaHastaLaUltima) {
  for (const std::string& ext : kTablasSeccionesBJ) crea_tabla_secciones_bj(BaseObra, ext, 3);
  for (int s = 1; s <= 11; ++s) {
    const double pk = 1000.0 + 4.0 * (s - 1);
    const ValoresSeccionBJ v{0.01 * s, 0.1 * s, 0.001 * s};
    for (const char* ext : {"SPI", "SPD", "SPC"})
      anade_fila_tabla_bj(BaseObra, ext, fila_seccion_parcial_bj(s, pk, v, v, v));
    for (const char* ext : {"ULF", "ULN", "S0F", "S0N", "SFF", "SFN"})
      anade_fila_tabla_bj(BaseObra, ext, fila_seccion_mixta_bj(s, pk, 3, v, v, v));
    FilaCdgBJ c;
    c.canto = 2.0 + 0.01 * s;
    anade_fila_tabla_bj(BaseObra, "CDG", fila_cdg_bj(s, pk, 3, s % 2 == 0, true, c));
    FilaAreaBJ a;
    a.diafragma_2 = 0.001 * s;
    anade_fila_tabla_bj(BaseObra, "ARE", fila_area_bj(s, pk, 3, s % 2 == 0, true, a));
  }
  for (int s : {1, 6, 11}) {
    SCOPED_TRACE(s);
    const double pk = 1000.0 + 4.0 * (s - 1);
    EXPECT_DOUBLE_EQ(lee_valor_cdg_bj(BaseObra, s, 1), s);
    EXPECT_DOUBLE_EQ(lee_valor_cdg_bj(BaseObra, s, 2), pk);
    EXPECT_DOUBLE_EQ(lee_valor_cdg_bj(BaseObra, s, 16), 2.0 + 0.01 * s);
    EXPECT_DOUBLE_EQ(lee_valor_area_bj(BaseObra, s, 9), 0.001 * s);
    for (const std::string& ext : kTablasSeccionesBJ) {
      if (ext == "CDG" || ext == "ARE") continue;
      EXPECT_DOUBLE_EQ(lee_valor_tabla_bj(BaseObra, ext, s, 1), s) << ext;
      EXPECT_DOUBLE_EQ(lee_valor_tabla_bj(BaseObra, ext, s, 11), 0.001 * s) << ext;
    }
  }
  for (const std::string& ext : kTablasSeccionesBJ) {
    const auto l = tras_cabecera(ext);
    ASSERT_EQ(l.size(), 16u) << ext;
    EXPECT_EQ(campos_fila_bj(l[15])[0], "11") << ext;
  }
  // The created file: the listing header, a blank line, the head; Windows-1252 and CR LF.
  TArchivoTexto ref;
  ref.asigna(sistema("ref.txt"));
  ASSERT_TRUE(ref.crea());
  escribe_cabecera_listado(ref, TituloProyecto, 11, 5);
  ref.cierra();
  std::vector<std::string> esperado = lineas("ref.txt");
  esperado.push_back("");
  for (const std::string& l : psb_cabecera("ARE", 3)) esperado.push_back(utf8_a_cp1252(l));
  std::vector<std::string> are = lineas("obra.ARE");
  ASSERT_GE(are.size(), esperado.size());
  are.resize(esperado.size());
  // The header's date and time are those of each writing: the two may fall in different seconds.
  for (auto* l : {&esperado, &are})
    for (std::string& x : *l)
      if (x.rfind("     Fecha:", 0) == 0 || x.rfind("     Hora:", 0) == 0) x = x.substr(0, 11);
  EXPECT_EQ(are, esperado);
  EXPECT_NE(lee_bytes("obra.ARE").find("\r\n[\xC1REA DE LA SECCI\xD3N]\r\n"), std::string::npos);
}

// The whole step on the small job with two and with three girders: every table (".SPC" only with
// three) holds one row per station, read back by the readers; the bars show the step's texts.
TEST_F(PasoSeccionesBJ, ElPasoEscribeUnaFilaPorEstacionEnCadaTabla) {
  for (int vigas : {2, 3}) {
    SCOPED_TRACE(vigas);
    lineas_obra_ = obra_secciones_bj();
    cambia({{"[TABLERO VIGAS BJ m]", 1, std::to_string(vigas)}});
    escribe_obra();
    for (const std::string& ext : kTablasSeccionesBJ) std::filesystem::remove(host("obra." + ext));
    PsbBarra paso, accion;
    std::string barra;
    preproceso_secciones_bj(barra, &paso, &accion);
    ASSERT_EQ(paso.textos,
              (std::vector<std::string>{"Ejecutando preproceso Secciones", "Preproceso acabado"}));
    EXPECT_EQ(accion.textos.front(), "Leyendo datos del puente");
    EXPECT_EQ(accion.textos.back(), " ");

    EXPECT_EQ(std::filesystem::exists(host("obra.SPC")), vigas >= 3);
    for (const std::string& ext : kTablasSeccionesBJ) {
      if (ext == "SPC" && vigas < 3) continue;
      SCOPED_TRACE(ext);
      const auto l = tras_cabecera(ext);
      ASSERT_EQ(l.size(), 10u);  // 5 head lines and 5 stations
      const auto cab = lineas_cabecera_tabla_bj(ext, vigas);
      EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 5),
                std::vector<std::string>(cab.end() - 5, cab.end()));
      for (int s = 1; s <= 5; ++s) {
        const auto f = campos_fila_bj(l[4 + s]);
        const std::size_t campos = ext == "CDG" ? 16 : ext == "ARE" ? 9
                                   : (ext[0] == 'S' && ext[1] == 'P') || vigas >= 3 ? 11
                                                                                     : 8;
        ASSERT_EQ(f.size(), campos) << s;
        EXPECT_EQ(f[0], std::to_string(s));
        EXPECT_EQ(f[1], std::to_string(1000 + 10 * (s - 1)) + ".000");
      }
      if (ext == "CDG" || ext == "ARE") continue;
      EXPECT_DOUBLE_EQ(lee_valor_tabla_bj(BaseObra, ext, 5, 2), 1040.0);
    }
    // The bottom slab holds stations 1 and 2 only.
    for (int s = 1; s <= 5; ++s) {
      const auto f = campos_fila_bj(tras_cabecera("CDG")[4 + s]);
      EXPECT_EQ(f[12] == "-----", s > 2) << s;
      EXPECT_DOUBLE_EQ(lee_valor_cdg_bj(BaseObra, s, 16), 2.0);
      EXPECT_GT(lee_valor_area_bj(BaseObra, s, 3), 0.0);
    }
  }
}

// A top slab that ends at abscissa 20 leaves station 4 (abscissa 30) without slab: the step halts
// with the message and every table keeps its head and the rows of stations 1 to 3.
TEST_F(PasoSeccionesBJ, LosaSuperiorQueNoLlegaAlFinalDetieneElPaso) {
  cambia({{"[LOSA SUPERIOR BJ m]", 2, "0.20 0.10 0.50 0.80 0.10 0 20"}});
  escribe_obra();
  std::string barra;
  EXPECT_EQ(detencion([&] { preproceso_secciones_bj(barra); }),
            "No se ha definido losa superior en sección 4");
  for (const std::string& ext : kTablasSeccionesBJ) {
    if (ext == "SPC") continue;
    const auto l = tras_cabecera(ext);
    ASSERT_EQ(l.size(), 8u) << ext;
    EXPECT_EQ(campos_fila_bj(l[7])[0], "3") << ext;
  }
}

// An intermediate diaphragm of three profiles is refused with its message and ends the request:
// the tables keep their heads without a station, and nothing after the step runs on them.
TEST_F(PasoSeccionesBJ, DiafragmaRechazadoDetieneElPaso) {
  auto d = std::find(lineas_obra_.begin(), lineas_obra_.end(), "[DIAFRAGMA INTERMEDIO BJ mm]");
  ASSERT_NE(d, lineas_obra_.end());
  d[2] = "3";
  lineas_obra_.insert(d + 5, "300 10 200 12 0 0 150/INF");
  escribe_obra();
  std::string barra;
  EXPECT_EQ(detencion([&] { preproceso_secciones_bj(barra); }),
            "[DIAFRAGMA INTERMEDIO BJ mm]: el diafragma intermedio tiene 3 perfiles; las tablas "
            "de secciones admiten como máximo 2");
  EXPECT_EQ(tras_cabecera("CDG").size(), 5u);
}

TEST_F(PasoSeccionesBJ, TableroDeMasDivisionesQueLasQueCabenDetieneElPaso) {
  // 44 spans of 30 divisions: 1320 in all, past the 1290 every table holds.
  cambia({{"**DATOS_GENERALES", 1, "44 30"}});
  escribe_obra();
  std::string barra;
  EXPECT_EQ(detencion([&] { preproceso_secciones_bj(barra); }),
            "El número de divisiones del tablero (44 vanos x 30) supera el máximo permitido "
            "(1290)");
  // 50 spans of 15 divisions fit the divisions in all but not the 43 spans of the job's tables.
  cambia({{"**DATOS_GENERALES", 1, "50 15"}});
  escribe_obra();
  EXPECT_EQ(detencion([&] { preproceso_secciones_bj(barra); }),
            "El número de vanos del tablero (50) supera el máximo permitido (43)");
}

}  // namespace
