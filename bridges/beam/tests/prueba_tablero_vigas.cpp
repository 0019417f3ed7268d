// The precast-beam deck model: the reading steps on small data files, the
// bearing points and levels worked by hand on decks built in memory, and the
// whole reading on the job of data/tablero (2 spans of 2 divisions, 2 I beams a
// span, a straight level deck along +Y).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bridges/beam/tablero_vigas.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace bridges::beam {
namespace {

class TableroVigas : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    CarpetaProyecto = sistema() + "\\";
    ArchivoDatos = sistema("obra.CPA");
    BaseObra = sistema("obra");
    NombreObra = "obra";
  }
  // The whole job of data/tablero in the project folder, with lines of the data
  // file changed.
  void copia_obra(const Cambios& cambios = {}) {
    std::filesystem::copy(std::filesystem::path(DATOS_PRUEBA) / "tablero", carpeta_,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    copia_fixture("tablero/obra.CPA", cambios);
  }
  // A data file of the given lines after its title (no job files).
  void datos(const std::vector<std::string>& lineas) {
    std::string bytes = "Tablero de prueba\r\n";
    for (const auto& l : lineas) bytes += l + "\r\n";
    escribe_bytes("obra.CPA", bytes);
  }
};

// Steps 1 to 6 of the reading on a data file without job files: the reading
// halts when it opens the missing .RE3, with the data blocks read.
TEST_F(TableroVigas, LeeLosBloquesDelTableroHastaLasVigas) {
  const std::vector<std::string> comunes = {"**TIPO_VIGA",
                                            "PRE CAT",
                                            "**ENTREGA_VIGAS",
                                            "0.4",
                                            "**ENTREGA",
                                            "0.6",
                                            "**APOYOS_DEFINITIVOS",
                                            "1 52 400 500 40",
                                            "2 63 300 400 45",
                                            "3 41 250 350 30",
                                            "4 74 450 550 55"};
  {  // Without **DATOS_GENERALES: 1 span of 10 divisions; three values: second
    // thickness = minimum.
    auto lineas = comunes;
    lineas.insert(lineas.end(), {"**DEFINICION_TABLERO_VIGAS", "1.0 1.2 0.25", "3 -0.2 0.3", "c"});
    datos(lineas);
    TTablero t;
    EXPECT_NE(detencion([&] { t.LeeDatosTablero(false, false); }).find("obra.RE3"),
              std::string::npos);
    EXPECT_EQ(t.Titulo, "Tablero de prueba");
    EXPECT_EQ(t.NumVanos, 1);
    EXPECT_EQ(t.DivisionesVano, 10);
    EXPECT_TRUE(t.AbscisasApoyos.empty());
    EXPECT_FALSE(t.FlagPOS);
    EXPECT_TRUE(t.FlagCAT);
    EXPECT_EQ(t.FlagC, 1);
    EXPECT_DOUBLE_EQ(t.Losa->VoladizoMinDerecho, 1.0);
    EXPECT_DOUBLE_EQ(t.Losa->VoladizoMinIzquierdo, 1.2);
    EXPECT_DOUBLE_EQ(t.Losa->EspesorSegundo, 0.25);
    EXPECT_DOUBLE_EQ(t.Losa->EntregaInicio, 0.6);
    EXPECT_DOUBLE_EQ(t.Losa->EntregaFin, 0.6);
    EXPECT_DOUBLE_EQ(t.ValorVano[1], 0.0);
    ASSERT_EQ(t.VigasPorVano[1], 3);
    for (int j = 1; j <= 3; ++j) {
      const TViga& v = t.Viga(1, j);
      EXPECT_DOUBLE_EQ(v.Excentricidad1, 0.2);
      EXPECT_DOUBLE_EQ(v.Excentricidad2, -0.3);
      EXPECT_DOUBLE_EQ(v.EntregaInicio, 0.4);
      EXPECT_DOUBLE_EQ(v.EntregaFin, 0.4);
      EXPECT_EQ(v.ApoyoInicio.Tipo, 1);
      EXPECT_EQ(v.ApoyoFin.Tipo, 2);
    }
  }
  {  // Two spans: the per-span value of each line (-1000 when not a number), the
    // second thickness.
    auto lineas = comunes;
    lineas.insert(lineas.end(), {"**DATOS_GENERALES", "2 4", "**DEFINICION_TABLERO_VIGAS",
                                 "1.0 1.2 0.25 0.30", "1 0.2 -0.3 5.5", "2 0 0 nada", "V"});
    datos(lineas);
    TTablero t;
    EXPECT_NE(detencion([&] { t.LeeDatosTablero(false, false); }).find("obra.RE3"),
              std::string::npos);
    EXPECT_EQ(t.NumVanos, 2);
    EXPECT_EQ(t.DivisionesVano, 4);
    EXPECT_EQ(t.AbscisasApoyos.size(), 3u);
    EXPECT_EQ(t.FlagC, 0);
    EXPECT_DOUBLE_EQ(t.Losa->EspesorSegundo, 0.30);
    EXPECT_DOUBLE_EQ(t.ValorVano[1], 5.5);
    EXPECT_DOUBLE_EQ(t.ValorVano[2], -1000.0);
    EXPECT_DOUBLE_EQ(t.Viga(1, 1).Excentricidad1, 0.2);
    EXPECT_DOUBLE_EQ(t.Viga(1, 1).Excentricidad2, -0.3);
    EXPECT_EQ(t.Viga(2, 2).ApoyoInicio.Tipo, 3);
    EXPECT_EQ(t.Viga(2, 2).ApoyoFin.Tipo, 4);
    EXPECT_THROW(t.Viga(1, 2), ErrorCalculo);
  }
}

TEST_F(TableroVigas, LeeLasMarcasDeTipoDeViga) {
  struct Caso {
    std::string linea;
    bool pos, cat;
  };
  for (const Caso& c : {Caso{"POS", true, false}, Caso{"PRE CAT", false, true},
                        Caso{"POSCAT", true, false}, Caso{"X cat", false, false}}) {
    datos({"**TIPO_VIGA", c.linea});
    TTablero t;
    t.LeeTipoViga();
    EXPECT_EQ(t.FlagPOS, c.pos) << c.linea;
    EXPECT_EQ(t.FlagCAT, c.cat) << c.linea;
  }
}

TEST_F(TableroVigas, LeeLosMaterialesEnSuOrden) {
  datos({"**MATERIALES", "300 350 400", "5100", "500 400", "1.15", "1.50 1.35 1.00"});
  TTablero t;
  t.LeeMateriales();
  const std::array<double, 11> esperados = {300,  350,  400,  5100, 500,       400,
                                            1.15, 1.35, 1.00, 1.50, 21000000.0};
  EXPECT_EQ(t.ValoresMateriales, esperados);
  EXPECT_DOUBLE_EQ(t.Losa->MaterialLosa, 40.0);

  datos({"**MATERIALES", "300 350 400", "5100", "500 x"});
  EXPECT_EQ(detencion([&] { TTablero().LeeMateriales(); }), "ERROR leyendo datos en **MATERIALES");
}

TEST_F(TableroVigas, LeeElApoyoDeCadaVanoYExtremo) {
  datos({"**APOYOS_DEFINITIVOS", "1 52 400 500 40", "2 63 300 400 45", "3 41 250 350 30",
         "4 74 450 x 55"});
  TApoyo a;
  lee_apoyo_definitivo(a, 2, 1);
  EXPECT_EQ(a.Tipo, 3);
  EXPECT_DOUBLE_EQ(a.AlturaBruta, 41);
  EXPECT_DOUBLE_EQ(a.DimLongitudinal, 250);
  EXPECT_DOUBLE_EQ(a.DimTransversal, 350);
  EXPECT_DOUBLE_EQ(a.AlturaNeta, 30);
  EXPECT_DOUBLE_EQ(a.AsientoInferior, 0.03);
  EXPECT_DOUBLE_EQ(a.AsientoSuperior, 0.03);
  EXPECT_DOUBLE_EQ(a.Margen, 0.05);
  EXPECT_DOUBLE_EQ(a.MargenBorde, 0.05);
  EXPECT_EQ(detencion([&] { lee_apoyo_definitivo(a, 2, 2); }),
            "Error al leer la dimensión transversal del neopreno inicial en "
            "**APOYOS_DEFINITIVOS. Vano: 2 Apoyo: 2");
  EXPECT_EQ(detencion([&] { lee_apoyo_definitivo(a, 3, 1); }),
            "Error al leer el tipo de neopreno inicial en "
            "**APOYOS_DEFINITIVOS. Vano: 3 Apoyo: 1");
}

// The intersection of two axes is found to 1 mm; the levels that depend on it to a hundredth of
// that, with cross falls of 1 %.
constexpr double kPrecisionPlanta = 1e-3;
constexpr double kPrecisionCota = 1e-5;

// A deck of one span of one division built in memory: sections 1 and 2 with
// square sections (orientation 300 on an axis of azimuth 0), skew width 10,
// beams along +Y.
class ApoyosTablero : public TableroVigas {
 protected:
  void SetUp() override {
    TableroVigas::SetUp();
    t.NumVanos = 1;
    t.DivisionesVano = 1;
    TLosaV& l = *t.Losa;
    l.Orientacion = {0, 300, 300};
    l.AnchoEsviado = {0, 10, 10};
    l.BordeDerechoEsviado.assign(3, {});
    l.BordeIzquierdoEsviado.assign(3, {});
  }
  // Beam j of span 1 from (x, y0, z0) to (x, y1, z1) on 400 mm bearings of 52
  // mm.
  TViga& viga(int j, double x, double y0, double z0, double y1, double z1,
              const std::string& tipo = "VIGA_I", double separacion = 0.0) {
    if (static_cast<int>(t.VigasPorVano.size()) < 2) t.VigasPorVano.assign(2, 0);
    t.VigasPorVano[1] = std::max(t.VigasPorVano[1], j);
    t.Vigas[1][j] = std::make_unique<TViga>();
    TViga& v = *t.Vigas[1][j];
    v.PuntoInicio = {x, y0, z0};
    v.PuntoFin = {x, y1, z1};
    v.TipoViga = tipo;
    v.SeparacionApoyos = separacion;
    for (TApoyo* a : {&v.ApoyoInicio, &v.ApoyoFin}) {
      a->DimLongitudinal = 400;
      a->AlturaBruta = 52;
      a->AsientoInferior = a->AsientoSuperior = 0.03;
      a->Margen = a->MargenBorde = 0.05;
    }
    return v;
  }
  // Left and right skewed-edge elevations at both sections.
  void bordes(double izquierdo, double derecho) {
    for (int s = 1; s <= 2; ++s) {
      t.Losa->BordeIzquierdoEsviado[s].z = izquierdo;
      t.Losa->BordeDerechoEsviado[s].z = derecho;
    }
  }
  TTablero t;
};

TEST_F(ApoyosTablero, ColocaLosApoyosSobreLaLineaDeApoyo) {
  bordes(10, 10);
  const TViga& i = viga(1, 98, 200, 10, 220, 10);
  const TViga& c = viga(2, 102, 200, 10, 220, 10, "CAJON_PREFAB", 1.2);
  t.CalculaApoyos();
  // I beam: both bearings on its axis at each end.
  for (int k : {0, 1}) {
    EXPECT_NEAR(i.ApoyosSuperiores[k].x, 98, kPrecisionPlanta);
    EXPECT_NEAR(i.ApoyosSuperiores[k].y, 200, kPrecisionPlanta);
    EXPECT_NEAR(i.ApoyosSuperiores[k + 2].x, 98, kPrecisionPlanta);
    EXPECT_NEAR(i.ApoyosSuperiores[k + 2].y, 220, kPrecisionPlanta);
  }
  // Box beam: 0.6 each side, the right one toward +X (right of the beam's
  // direction).
  EXPECT_NEAR(c.ApoyosSuperiores[0].x, 101.4, kPrecisionPlanta);  // start left
  EXPECT_NEAR(c.ApoyosSuperiores[1].x, 102.6, kPrecisionPlanta);  // start right
  EXPECT_NEAR(c.ApoyosSuperiores[2].x, 101.4, kPrecisionPlanta);  // end left
  EXPECT_NEAR(c.ApoyosSuperiores[3].x, 102.6, kPrecisionPlanta);  // end right
  EXPECT_NEAR(c.ApoyosSuperiores[3].y, 220, kPrecisionPlanta);
  // Level beam and slab: tops 0.03 below the beam point, bottoms 0.03 + 0.052
  // below the top.
  for (const TViga* v : {&i, &c})
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(v->ApoyosSuperiores[k].z, 9.97, 1e-9);
      EXPECT_NEAR(v->ApoyosInferiores[k].z, 9.97 - 0.082, 1e-9);
      EXPECT_NEAR(v->PuntosIntrados[k].z, 10, 1e-9);
    }
}

TEST_F(ApoyosTablero, BajaLosApoyosConLasPendientes) {
  // A 100 m beam rising 1 m on a 400 mm bearing: A = 0.01 (0.2 + 0.05) =
  // 0.0025.
  bordes(10, 10);
  const TViga& v = viga(1, 98, 200, 10, 300, 11);
  t.CalculaApoyos();
  EXPECT_DOUBLE_EQ(calcula_pendiente_viga(v), 0.01);
  EXPECT_NEAR(v.ApoyosSuperiores[0].z, 10 - 0.0025 - 0.03, 1e-9);
  EXPECT_NEAR(v.ApoyosSuperiores[3].z, 11 - 0.0025 - 0.03, 1e-9);
  EXPECT_NEAR(v.ApoyosInferiores[3].z, 11 - 0.0025 - 0.03 - 0.03 - 0.052, 1e-9);
}

TEST_F(ApoyosTablero, CorrigeLaPendienteTransversal) {
  struct Caso {
    double z_izquierdo, z_derecho, signo;
  };
  // Cross fall 0.01: the left edge 0.1 above (D positive) or below (D negative)
  // the right one.
  for (const Caso& k : {Caso{10.1, 10.0, 1.0}, Caso{10.0, 10.1, -1.0}}) {
    SCOPED_TRACE(k.signo);
    bordes(k.z_izquierdo, k.z_derecho);
    // The I beam whose start lies 0.5 past the support line: its bearing 0.5
    // from its end point.
    const TViga& i1 = viga(1, 98, 200, 10, 220, 10);
    const TViga& i2 = viga(2, 102, 200.5, 10, 220, 10);
    const TViga& c = viga(3, 106, 200, 10, 220, 10, "CAJON_PREFAB", 1.2);
    t.CalculaApoyos();
    EXPECT_NEAR(calcula_pendiente_transversal_losa(*t.Losa, 1), 0.01 * k.signo, 1e-12);
    // I beam on the support line: no correction.
    EXPECT_NEAR(i1.ApoyosSuperiores[0].z, 9.97, kPrecisionCota);
    EXPECT_NEAR(i1.ApoyosSuperiores[1].z, 9.97, kPrecisionCota);
    const double d2 = 0.005 * k.signo;
    EXPECT_NEAR(i2.ApoyosSuperiores[0].y, 200, kPrecisionPlanta);
    EXPECT_NEAR(i2.PuntosIntrados[0].z, 10 + d2, kPrecisionCota);
    EXPECT_NEAR(i2.PuntosIntrados[1].z, 10 - d2, kPrecisionCota);
    EXPECT_NEAR(i2.ApoyosSuperiores[0].z, 10 + d2 - 0.03, kPrecisionCota);
    EXPECT_NEAR(i2.ApoyosSuperiores[1].z, 10 - d2 - 0.03, kPrecisionCota);
    // Box beam: D = 0.01 x 0.6, C = 0.01 x 0.25, the bottoms C lower again.
    const double d = 0.006 * k.signo, C = 0.0025;
    EXPECT_NEAR(c.PuntosIntrados[3].z, 10 + d, kPrecisionCota);  // end left
    EXPECT_NEAR(c.PuntosIntrados[2].z, 10 - d, kPrecisionCota);  // end right
    EXPECT_NEAR(c.ApoyosSuperiores[2].z, 10 + d - C - 0.03, kPrecisionCota);
    EXPECT_NEAR(c.ApoyosSuperiores[3].z, 10 - d - C - 0.03, kPrecisionCota);
    EXPECT_NEAR(c.ApoyosInferiores[2].z, 10 + d - C - 0.03 - 0.03 - C - 0.052, kPrecisionCota);
    EXPECT_NEAR(c.ApoyosInferiores[3].z, 10 - d - C - 0.03 - 0.03 - C - 0.052, kPrecisionCota);
  }
}

TEST_F(ApoyosTablero, RechazaLosApoyosSinGeometria) {
  const std::string donde = "vano 1, viga 2, apoyo 1";
  struct Caso {
    std::string nombre;
    std::function<void()> prepara;
    std::string mensaje;
  };
  const std::vector<Caso> casos = {
      {"extremos coincidentes", [&] { viga(2, 102, 200, 10, 200, 11); },
       "Los extremos de la viga coinciden en planta: " + donde},
      {"viga paralela a la linea de apoyo",
       [&] {
         TViga& v = viga(2, 0, 0, 10, 0, 10);
         v.PuntoInicio = {102, 205, 10};
         v.PuntoFin = {110, 205, 10};
       },
       "No se encontró la intersección de la línea de apoyo con la viga: " + donde},
      {"ancho esviado nulo",
       [&] {
         viga(2, 102, 200, 10, 220, 10);
         t.Losa->AnchoEsviado[1] = 0;
       },
       "Ancho esviado nulo en la sección de replanteo 1: vano 1, viga 1, apoyo "
       "1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    t.Losa->AnchoEsviado = {0, 10, 10};
    bordes(10.1, 10);
    viga(1, 98, 200, 10, 220, 10);
    c.prepara();
    EXPECT_EQ(detencion([&] { t.CalculaApoyos(); }), c.mensaje);
  }
  TLosaV losa = *t.Losa;
  losa.AnchoEsviado[2] = 0;
  EXPECT_THROW(calcula_pendiente_transversal_losa(losa, 2), ErrorCalculo);
  EXPECT_THROW(calcula_pendiente_transversal_losa(losa, 3), ErrorRango);
}

TEST_F(TableroVigas, LeeElTableroCompletoDeLaObra) {
  copia_obra();
  TTablero t;
  t.LeeDatosTablero(true, false);
  EXPECT_EQ(t.Titulo, "Tablero de vigas de prueba");
  EXPECT_EQ(t.NumVanos, 2);
  EXPECT_EQ(t.DivisionesVano, 2);
  EXPECT_EQ(t.FlagC, 1);
  EXPECT_DOUBLE_EQ(t.ValorVano[1], 5.5);
  EXPECT_DOUBLE_EQ(t.Losa->MaterialLosa, 35.0);
  EXPECT_DOUBLE_EQ(t.Losa->EspesorPavimento, 0.08);
  EXPECT_DOUBLE_EQ(t.Losa->EntregaFin, 0.7);

  // Five setting-out sections from each job file.
  const TLosaV& l = *t.Losa;
  ASSERT_EQ(l.Orientacion.size(), 6u);
  ASSERT_EQ(l.PuntosEjeTrazado.size(), 6u);
  EXPECT_DOUBLE_EQ(l.Orientacion[5], 300.0);
  EXPECT_NEAR(l.AnchoRecto[3], 10.0, 1e-9);  // square sections
  EXPECT_DOUBLE_EQ(l.PkEjeTrazado[5], 40.0);
  EXPECT_DOUBLE_EQ(l.PuntosEjeTrazado[5].y, 240.0);
  EXPECT_DOUBLE_EQ(l.PuntosEjeTrazado[5].z, 12.1);
  EXPECT_NEAR(l.BordeDerechoEsviado[5].x, 105.0, 1e-9);

  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) {
      SCOPED_TRACE("vano " + std::to_string(i) + " viga " + std::to_string(j));
      const TViga& v = t.Viga(i, j);
      EXPECT_EQ(v.TipoViga, "VIGA_I");
      EXPECT_EQ(v.Divisiones, 2);
      EXPECT_DOUBLE_EQ(v.PuntoInicio.x, j == 1 ? 98.0 : 102.0);
      EXPECT_DOUBLE_EQ(v.PkFin, i == 1 ? 19.5 : 39.5);
      // Level deck: the bearings under the beam's ends, 0.03 below them.
      EXPECT_NEAR(v.ApoyosSuperiores[0].x, v.PuntoInicio.x, kPrecisionPlanta);
      EXPECT_NEAR(v.ApoyosSuperiores[3].y, v.PuntoFin.y, kPrecisionPlanta);
      EXPECT_NEAR(v.ApoyosSuperiores[1].z, 11.47, 1e-9);
      const double bruta = v.ApoyoFin.AlturaBruta / 1000.0;
      EXPECT_NEAR(v.ApoyosInferiores[3].z, 11.47 - 0.03 - bruta, 1e-9);
      // The section of every beam: its copy of the written beam type.
      ASSERT_NE(v.Seccion, nullptr);
      EXPECT_GE(v.Seccion->datos.num_partes, 1);
    }
  // The copies find the type's file written in capitals, on this case-sensitive disk too.
  EXPECT_TRUE(std::filesystem::exists(host("Secciones/obraSecVIGA1.SEC")));
  for (const char* nombre : {"Vano1Viga1Sec1.SEC", "Vano2Viga2Sec3.SEC"})
    EXPECT_TRUE(std::filesystem::exists(host(std::string("Secciones/") + nombre))) << nombre;
  EXPECT_FALSE(std::filesystem::exists(host("SECCIONES")));
}

TEST_F(TableroVigas, DejaLaLecturaEnUnaDefinicionDeSeccionesMala) {
  // No range: the reading ends there with its message, without bearings or pavement.
  copia_obra({{"V|1a2 S|1a3 T|1", "V|1a2 S|1 T|1"}});
  TTablero t;
  t.LeeDatosTablero(true, false);
  EXPECT_EQ(ultimo_aviso(),
            "Error Leyendo la Definición de Secciones en [SITUACION SECCION DE VIGAS m]. Linea: "
            "V|1a2 S|1 T|1");
  EXPECT_DOUBLE_EQ(t.Viga(1, 1).ApoyosSuperiores[0].z, 0.0);
  EXPECT_DOUBLE_EQ(t.Losa->EspesorPavimento, 0.0);

  // A type that is not a number: no copy (a message), so the beam's section is missing later.
  copia_obra({{"V|1a2 S|1a3 T|1", "V|1a2 S|1a3 T|uno"}});
  std::filesystem::remove_all(host("Secciones"));
  EXPECT_NE(detencion([] { TTablero().LeeDatosTablero(true, false); }), "");
  const auto textos = avisos().textos();
  EXPECT_NE(std::find(textos.begin(), textos.end(),
                      "Tipo de sección no válido en [SITUACION SECCION DE VIGAS m], vano 1: no se "
                      "copian sus secciones. Linea: V|1a2 S|1a3 T|uno"),
            textos.end());
  EXPECT_FALSE(std::filesystem::exists(host("Secciones/Vano1Viga1Sec1.SEC")));
}

TEST_F(TableroVigas, RechazaCuentasFueraDeLasTablas) {
  const std::string de = " de " + ruta_pantalla(ArchivoDatos);
  const std::string situacion = "[SITUACION SECCION DE VIGAS m]";
  struct Caso {
    Cambios cambios;
    std::string mensaje;
  } casos[] = {
      {{{"2 2", "44 2"}},
       "Número de vanos 44 fuera de rango (1 a 43) en **DATOS_GENERALES" + de},
      {{{"2 2", "0 2"}}, "Número de vanos 0 fuera de rango (1 a 43) en **DATOS_GENERALES" + de},
      // At most 1291 sections, spans x divisions + 1: 645 divisions a span for two spans.
      {{{"2 2", "2 646"}},
       "Número de divisiones por vano 646 fuera de rango (1 a 645) en **DATOS_GENERALES" + de},
      {{{"2 2", "2 2147483647"}},
       "Número de divisiones por vano 2147483647 fuera de rango (1 a 645) en **DATOS_GENERALES" +
           de},
      {{{"2 2", "1 2147483647"}},
       "Número de divisiones por vano 2147483647 fuera de rango (1 a 1290) en **DATOS_GENERALES" +
           de},
      {{{"2 2", "2 0"}},
       "Número de divisiones por vano 0 fuera de rango (1 a 645) en **DATOS_GENERALES" + de},
      {{{"2 -0.2 0.3 5.5", "21 -0.2 0.3 5.5"}},
       "Número de vigas del vano 1 21 fuera de rango (1 a 20) en **DEFINICION_TABLERO_VIGAS" + de},
      {{{"V|1a2 S|1a3 T|1", "V|1a21 S|1a3 T|1"}},
       "Vigas fuera de límites en " + situacion + de +
           ", vano 1 (de 1 a 20). Linea: V|1a21 S|1a3 T|1"},
      // Two beams of two divisions: six beam sections, S|1 to S|3 of each beam.
      {{{"1", "7"}},
       "Número de líneas de definición del vano 1 7 fuera de rango (0 a 6) en " + situacion + de},
      {{{"1", "2147483647"}},
       "Número de líneas de definición del vano 1 2147483647 fuera de rango (0 a 6) en " +
           situacion + de},
      {{{"V|1a2 S|1a3 T|1", "V|1a2 S|1a4 T|1"}},
       "Secciones fuera de límites en " + situacion + de +
           ", vano 1 (de 1 a 3). Linea: V|1a2 S|1a4 T|1"},
      {{{"V|1a2 S|1a3 T|1", "V|1a2 S|0a3 T|1"}},
       "Secciones fuera de límites en " + situacion + de +
           ", vano 1 (de 1 a 3). Linea: V|1a2 S|0a3 T|1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cambios.front().second);
    copia_obra(c.cambios);
    EXPECT_EQ(detencion([] { TTablero().LeeDatosTablero(true, false); }), c.mensaje);
  }
}

}  // namespace
}  // namespace bridges::beam
