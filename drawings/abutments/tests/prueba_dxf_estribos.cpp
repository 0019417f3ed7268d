// The abutment drawing program on the shared two-abutment project (ayuda_estribos.hpp): the files
// of a geometry run and of a reinforcement run (drawing, entity file, point files byte for byte),
// the drawings opened and audited by a DXF reader, the memo of a run in order, zero abutments, the
// skew handed to the sheets, the lower width the generator takes from the sheets, and a drawing
// that cannot be written.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "drawings/abutments/dxf_estribos.hpp"
#include "drawings/abutments/lectura_estribos.hpp"
#include "drawings/abutments/tests/ayuda_estribos.hpp"
#include "dxf/entidades_dxf.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

// The point file of a point table: "    i," then x and y in 20 characters with 3 decimals, for
// points 1 to 1500, written here by hand from the layout.
std::string dxe_pto_de(const Ptos& p) {
  std::string s;
  char linea[64];
  for (int i = 1; i <= 1500; ++i) {
    std::snprintf(linea, sizeof linea, "%5d,%20.3f,%20.3f\r\n", i, p.Ptos_x[i], p.Ptos_y[i]);
    s += linea;
  }
  return s;
}

// Whether `lineas` holds `esperadas` in this order (other lines may come between).
::testing::AssertionResult dxe_en_orden(const std::vector<std::string>& lineas,
                                        const std::vector<std::string>& esperadas) {
  std::size_t i = 0;
  for (const std::string& l : lineas)
    if (i < esperadas.size() && l == esperadas[i]) ++i;
  if (i == esperadas.size()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "missing in order: \"" << esperadas[i] << "\"";
}

const char* const kFinProceso =
    "PROCESO      DE      CREACIÓN        DE      ARCHIVOS        CONCLUIDO";
const char* const kMensajeFinal = "Se ha conluido la creación de Archivos DXF, ZOri8";

class DxfEstribos : public PruebaEstribos {
 protected:
  void SetUp() override {
    PruebaEstribos::SetUp();
    carga_formato_dxf_estribos();
    reinicia_contador_entidades_dxf();
    // The project with its (empty) reinforcement block, so that a reinforcement run may go on.
    escribe_lineas_estribos("obra.dat", puntos_con_armadura());
  }
  static std::vector<std::string> puntos_con_armadura() {
    std::vector<std::string> l = lineas_puntos_estribos();
    l.insert(l.end() - 1, "**ARMADURAS_ESTRIBOS");
    return l;
  }
  void TearDown() override {
    ConductoresPlanos.crea_dxf_estribos = nullptr;
    reinicia_contador_entidades_dxf();
    PruebaEstribos::TearDown();
  }
  bool existe(const std::string& nombre) const {
    return std::filesystem::exists(std::filesystem::symlink_status(host(nombre)));
  }
};

}  // namespace

TEST_F(DxfEstribos, GeometryAndReinforcementRunsLeaveTheirFiles) {
  struct Caso {
    bool con_armadura;
    const char* dxf;
    const char* tmf;          // the run's entity file
    bool tmf_queda;           // kept beside the drawing
    const char* otro_dxf;     // the other run's drawing: never made
  };
  for (const Caso c : {Caso{false, "obra-Est.dxf", "obra-PLA.tmf", false, "obra-EstArm.dxf"},
                       Caso{true, "obra-EstArm.dxf", "obra-PLAArm.tmf", true, "obra-Est.dxf"}}) {
    SCOPED_TRACE(c.dxf);
    for (const char* n : {"obra-Est.dxf", "obra-EstArm.dxf", "obra-PLA.tmf", "obra-PLAArm.tmf",
                          "obra_1.pto", "obra_2.pto"})
      std::filesystem::remove(host(n));
    avisos_registrados().limpia();
    memo_estribos.clear();
    // The reinforcement run goes through the menu's driver table.
    if (c.con_armadura) {
      instala_programa_estribos();
      ASSERT_TRUE(ConductoresPlanos.crea_dxf_estribos);
      ConductoresPlanos.crea_dxf_estribos(BaseObra, CarpetaProyecto, "", sistema(), 0, true);
    } else {
      crea_dxf_estribos(BaseObra, false, sistema());
    }

    EXPECT_TRUE(existe(c.dxf));
    EXPECT_FALSE(existe(c.otro_dxf));
    EXPECT_EQ(existe(c.tmf), c.tmf_queda);
    EXPECT_FALSE(existe(c.con_armadura ? "obra-PLA.tmf" : "obra-PLAArm.tmf"));
    // The point table the run leaves is the last abutment's: its file holds it point by point
    // (with reinforcement the generator adds its own points after the file is written); the
    // first abutment's holds its own front elevation.
    if (!c.con_armadura) {
      EXPECT_EQ(lee_bytes("obra_2.pto"), dxe_pto_de(ptos_est));
    }
    EXPECT_EQ(lee_bytes("obra_1.pto").size(), dxe_pto_de(ptos_est).size());
    EXPECT_NE(lee_bytes("obra_1.pto"), lee_bytes("obra_2.pto"));
    EXPECT_FALSE(existe("obra_3.pto"));
    if (c.tmf_queda) {
      EXPECT_NE(lee_bytes(c.tmf).find("LINE"), std::string::npos);
    }

    // The drawing: header, the entity section with the sheets, the end.
    const std::string dxf = lee_bytes(c.dxf);
    EXPECT_EQ(dxf.rfind("0\r\nSECTION\r\n2\r\nHEADER\r\n", 0), 0u);
    const std::string cola = "0\r\nENDSEC\r\n0\r\nEOF\r\n";
    ASSERT_GE(dxf.size(), cola.size());
    EXPECT_EQ(dxf.substr(dxf.size() - cola.size()), cola);
    const AuditoriaDxf a = audita_dxf(host(c.dxf));
    if (a.disponible) {
      EXPECT_TRUE(a.limpio()) << a.informe;
      EXPECT_GT(a.total, 0) << a.informe;
    }

    EXPECT_EQ(ultimo_aviso(), kMensajeFinal);
    EXPECT_EQ(memo_estribos.back(), kFinProceso);
  }
}

// The memo of a run, in order: the reading, the entity file, the sheets of each abutment (the
// tables and the bearings only without reinforcement), the completion.
TEST_F(DxfEstribos, MemoFollowsTheRunInOrder) {
  const std::string dxf_base = ruta_pantalla(BaseObra);
  const std::string puntos(57, '.');
  const std::vector<std::string> geometria = {
      "LECTURA DE DATOS",
      "Determinando A1,A2,A3,A4,C0,A00,A0",
      "Determinando Replanteo apoyos",
      "determinando datos: cálculo",
      "LECTURA FINALIZADA",
      "Creando Archivo: " + dxf_base + "-PLA",
      "Archivo creado",
      "Selecionando cantidad de secciones",
      "Creando Plano DXF",
      "Dibujando Geometría",
      "DIBUJANDO ESTRIBO 1 FRONTAL",
      "DIBUJANDO ESTRIBO 1 ALETAS",
      "DIBUJANDO ESTRIBO 1 PLANTA",
      puntos,
      "DIBUJANDO ESTRIBO 1 CUADROS",
      "DIBUJANDO ESTRIBO 1 SECCIONES",
      "DIBUJANDO ESTRIBO 1 SECCIONES",
      "Dibujando Geometría",
      "DIBUJANDO ESTRIBO 2 FRONTAL",
      "DIBUJANDO ESTRIBO 2 SECCIONES",
      "DIBUJANDO ESTRIBO 2 SECCIONES",
      "Finalizando archivo",
      "Completando Plano DXF ",
      kFinProceso};
  crea_dxf_estribos(BaseObra, false, sistema());
  EXPECT_TRUE(dxe_en_orden(memo_estribos, geometria));
  EXPECT_FALSE(memo_tiene_estribos("Opción :Armadura"));

  memo_estribos.clear();
  crea_dxf_estribos(BaseObra, true, sistema());
  EXPECT_TRUE(dxe_en_orden(
      memo_estribos,
      {"LECTURA FINALIZADA", "Opción :Armadura", "Creando Archivo: " + dxf_base + "-PLAArm",
       "DIBUJANDO ESTRIBO 1 PLANTA", "DIBUJANDO ESTRIBO 1 SECCIONES", "DIBUJANDO ESTRIBO 2 FRONTAL",
       "Finalizando archivo", kFinProceso}));
  // Without the tables and the bearings sheet: one " SECCIONES" an abutment and no dotted line.
  int secciones = 0;
  for (const std::string& l : memo_estribos) secciones += l == "DIBUJANDO ESTRIBO 1 SECCIONES";
  EXPECT_EQ(secciones, 1);
  EXPECT_FALSE(memo_tiene_estribos(puntos));
  EXPECT_FALSE(memo_tiene_estribos("DIBUJANDO ESTRIBO 1 CUADROS"));
}

// A reinforcement run over a point file without "**ARMADURAS_ESTRIBOS" ends before it draws:
// one warning naming the block and the file, no drawing, entity or point file, and neither the
// closing memo line nor the closing message of a run that concluded.
TEST_F(DxfEstribos, ReinforcementWithoutItsBlockEndsBeforeDrawing) {
  escribe_lineas_estribos("obra.dat", lineas_puntos_estribos());
  instala_programa_estribos();
  const std::string aviso = "Error no existe cabecera  **ARMADURAS_ESTRIBOS en " +
                            ruta_pantalla(ArchivoDatos) +
                            ": la armadura de los estribos se da en ese bloque de los datos de "
                            "la obra";
  try {
    ConductoresPlanos.crea_dxf_estribos(BaseObra, CarpetaProyecto, "", sistema(), 0, true);
    ADD_FAILURE() << "the run went on";
  } catch (const Detencion& e) {
    EXPECT_EQ(std::string(e.what()), aviso);
  }
  EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{aviso});
  for (const char* n : {"obra-EstArm.dxf", "obra-PLAArm.tmf", "obra_1.pto"})
    EXPECT_FALSE(existe(n)) << n;
  EXPECT_FALSE(memo_tiene_estribos(kFinProceso));
  EXPECT_FALSE(memo_tiene_estribos("LECTURA FINALIZADA"));
}

// No abutment: the drawing holds the header and an empty entity section, and no point file is
// written. The count's own warning comes first.
TEST_F(DxfEstribos, ZeroAbutmentsGiveAnEmptyDrawing) {
  auto lineas = lineas_puntos_estribos();
  for (std::size_t i = 0; i + 1 < lineas.size(); ++i)
    if (lineas[i] == "**ESTRIBOS") lineas[i + 1] = "0";
  escribe_lineas_estribos("obra.dat", lineas);

  crea_dxf_estribos(BaseObra, false, sistema());
  EXPECT_FALSE(existe("obra_1.pto"));
  EXPECT_FALSE(existe("obra-PLA.tmf"));
  const std::string dxf = lee_bytes("obra-Est.dxf");
  const std::string cola = "2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
  ASSERT_GE(dxf.size(), cola.size());
  EXPECT_EQ(dxf.substr(dxf.size() - cola.size()), cola);
  EXPECT_FALSE(memo_tiene_estribos("Dibujando Geometría"));
  EXPECT_EQ(ultimo_aviso(), kMensajeFinal);
  const AuditoriaDxf a = audita_dxf(host("obra-Est.dxf"));
  if (a.disponible) {
    EXPECT_TRUE(a.limpio()) << a.informe;
  }
}

// The skew written into the drawing's copy before the sheets of abutment k (section 3 of the deck
// at azimuth 60 and orientation 10 grads).
TEST_F(DxfEstribos, SkewOfTheAbutmentFromItsDeckSection) {
  const double pi = std::numbers::pi;
  struct Caso {
    const char* nombre;
    int k;
    bool riostra;
    bool forzar;
    const char* forzado_1;
    const char* forzado_2;
    double cos_esvi, sen_esvi, azimut, orientacion;
    bool aviso_memo;  // the typed angle is not a number
  };
  const Caso casos[] = {
      // No diaphragm line: square (cos 1, sin 0), directions untouched.
      {"sin riostra", 1, false, true, "0.3", "0.3", 1.0, 0.0, -1.0, -1.0, false},
      // Forced skew 0: cos 1 and orientacion 100 - azimut.
      {"forzado 0", 1, true, true, "0", "0.7", 1.0, 0.0, 60.0, 40.0, false},
      // Abutment 2 takes the second typed angle.
      {"forzado 2", 2, true, true, "0", "0.5", std::cos(0.5), std::sin(0.5), 60.0,
       -(0.5 * 200.0 / pi - 100.0 + 60.0), false},
      {"forzado texto", 1, true, true, "abc", "0", 1.0, 0.0, 60.0, 40.0, true},
      // From the deck: 100 - (60 - 10) = 50 grads.
      {"tablero", 1, true, false, "0.3", "0.3", std::cos(pi / 4), std::sin(pi / 4), 60.0, 10.0,
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    memo_estribos.clear();
    secciones_dibujar_est.seccion[c.k].punto = 3;
    secciones_tablero_est.seccion[3] = SeccionTableroEst{};
    secciones_tablero_est.seccion[3].riostra = c.riostra;
    secciones_tablero_est.seccion[3].azimut = 60.0;
    secciones_tablero_est.seccion[3].orientacion = 10.0;
    AjustesEstribos.forzar_esviaje = c.forzar;
    AjustesEstribos.esviaje_forzado_1 = c.forzado_1;
    AjustesEstribos.esviaje_forzado_2 = c.forzado_2;
    auto copia = std::make_unique<DatosEstribos>();
    copia->re1.punto[c.k].azimut = -1.0;
    copia->re1.punto[c.k].orientacion = -1.0;
    TArchivoTexto entidades;
    dibuja_geometria_estribo(entidades, kOpcionPlanoEstribos, false, c.k, 0.0, 0.0, sistema(),
                             *copia);
    const punto_replanteo_1& r = copia->re1.punto[c.k];
    EXPECT_NEAR(r.cos_esvi, c.cos_esvi, 1e-12);
    EXPECT_NEAR(r.sen_esvi, c.sen_esvi, 1e-12);
    EXPECT_NEAR(copia->geometria[c.k].cos_esvi, c.cos_esvi, 1e-12);
    EXPECT_NEAR(r.azimut, c.azimut, 1e-9);
    EXPECT_NEAR(r.orientacion, c.orientacion, 1e-9);
    EXPECT_EQ(memo_tiene_estribos("dato no numérico en esviaje forzado: abc"), c.aviso_memo);
  }
  // An abutment whose section the deck table does not hold is drawn square.
  secciones_dibujar_est.seccion[3].punto = 0;
  auto copia = std::make_unique<DatosEstribos>();
  TArchivoTexto entidades;
  dibuja_geometria_estribo(entidades, kOpcionPlanoEstribos, true, 3, 0.0, -200.0, sistema(),
                           *copia);
  EXPECT_EQ(copia->re1.punto[3].cos_esvi, 1.0);
  EXPECT_EQ(copia->geometria[3].cos_esvi, 1.0);
}

// The generator's copy takes Bi from the sheets' copy for EAB and SAB bodies only.
TEST_F(DxfEstribos, GeneratorTakesTheLowerWidthOfTheSheets) {
  for (const char* tipo : {"EC1", "EC2", "EAB", "EFL", "SAB"}) {
    SCOPED_TRACE(tipo);
    auto dibujo = std::make_unique<DatosEstribos>();
    dibujo->geometria[2].tipo = tipo;
    dibujo->geometria[2].Bi = "1.000";
    auto hojas = std::make_unique<DatosEstribos>(*dibujo);
    hojas->geometria[2].Bi = "1.850";
    hojas->geometria[1].Bi = "9";
    toma_ancho_inferior_hojas_est(2, *hojas, *dibujo);
    const bool toma = std::string(tipo) == "EAB" || std::string(tipo) == "SAB";
    EXPECT_EQ(dibujo->geometria[2].Bi, toma ? "1.850" : "1.000");
    EXPECT_EQ(dibujo->geometria[1].Bi, "");
  }
}

// A drawing that fails while written is removed and the run ends with the write error, without
// the closing message; one that cannot be created is left as it was.
TEST_F(DxfEstribos, DrawingThatCannotBeWrittenIsNotLeftHalfDone) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  std::filesystem::create_symlink("/dev/full", host("obra-Est.dxf"));
  EXPECT_THROW(crea_dxf_estribos(BaseObra, false, sistema()), ErrorES);
  EXPECT_FALSE(existe("obra-Est.dxf"));
  EXPECT_TRUE(memo_tiene_estribos("Completando Plano DXF "));
  EXPECT_FALSE(memo_tiene_estribos(kFinProceso));
  EXPECT_NE(ultimo_aviso(), kMensajeFinal);

  // A folder in the drawing's place: the creation's message, the run ends, the folder stays.
  std::filesystem::create_directory(host("obra-Est.dxf"));
  avisos_registrados().limpia();
  EXPECT_THROW(crea_dxf_estribos(BaseObra, false, sistema()), Detencion);
  EXPECT_TRUE(std::filesystem::is_directory(host("obra-Est.dxf")));
  EXPECT_NE(ultimo_aviso().find("en la creación del fichero"), std::string::npos)
      << ultimo_aviso();
}
