// Structure file of a job (blocks in any order, comments after values, the support set, lengths
// and angles), the current-hypothesis reader of the load files (rows per loaded node and bar,
// released reactions, shore removal, its stops), and the readers of the result files.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/hipotesis_vasmo.hpp"
#include "vasmo/engine/lectura_mta.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

const std::filesystem::path kDatosMta = std::filesystem::path(DATOS_PRUEBA) / "mta";
constexpr double kFijo = 1.0e30;

class LecturaMta : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    for (const char* n : {"obra.MTA", "obra1.hip"})
      std::filesystem::copy_file(kDatosMta / n, host(n));
    TituloObra = sistema("obra");
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }
  // The structure file with one text replaced, written as "<nombre>.MTA".
  std::string variante(const std::string& nombre, const std::string& viejo,
                       const std::string& nuevo) {
    std::string texto = lee_bytes("obra.MTA");
    const auto p = texto.find(viejo);
    EXPECT_NE(p, std::string::npos) << viejo;
    texto.replace(p, viejo.size(), nuevo);
    escribe_bytes(nombre + ".MTA", texto);
    return sistema(nombre + ".MTA");
  }
};

TEST_F(LecturaMta, ReadsTheStructureFile) {
  ASSERT_TRUE(lee_estructura_mta(TituloObra + ".MTA"));
  EXPECT_TRUE(avisos().textos().empty());
  EXPECT_EQ(TituloTrabajo, "Paso superior de prueba");
  EXPECT_EQ(SituacionTrabajo, "Situación: Madrid");
  EXPECT_EQ(FechaTrabajo, "Fecha: 01/02/2003");
  EXPECT_EQ(NumNudos, 4);
  EXPECT_EQ(NumBarras, 3);
  EXPECT_EQ(NumSecciones, 9);
  EXPECT_EQ(NumApoyos, 3);
  EXPECT_EQ(NumCargasTipo, 3);
  EXPECT_EQ(NumHipotesis, 2);
  EXPECT_DOUBLE_EQ(Nudos[3].y, 5.0);
  EXPECT_DOUBLE_EQ(Nudos[4].y, -5.0);

  EXPECT_EQ(Barras[3].nudo1, 4);
  EXPECT_EQ(Barras[3].nudo2, 1);
  EXPECT_DOUBLE_EQ(Barras[2].t_ini, 7.0);
  EXPECT_DOUBLE_EQ(Barras[3].t_fin, 28.0);
  EXPECT_DOUBLE_EQ(LongitudBarra[1], 10.0);
  EXPECT_DOUBLE_EQ(LongitudBarra[2], 5.0);
  EXPECT_DOUBLE_EQ(AnguloBarra[1], 0.0);
  EXPECT_DOUBLE_EQ(AnguloBarra[3], std::numbers::pi / 2);

  EXPECT_EQ(CargasTipo[1].tipo, 10);
  EXPECT_DOUBLE_EQ(CargasTipo[1].valores[4], 10.0);
  EXPECT_EQ(CargasTipo[2].tipo, 4);
  EXPECT_DOUBLE_EQ(CargasTipo[3].valores[1], 1.0e-3);

  EXPECT_EQ(Apoyos[2].nudo, 4);
  EXPECT_DOUBLE_EQ(Apoyos[1].CTheta, 0.0);
  EXPECT_DOUBLE_EQ(Apoyos[3].Cy, kFijo);
  // Node 200 is a support but not a member of the set, which ends at 191.
  EXPECT_EQ(Apoyos[3].nudo, 200);
  EXPECT_TRUE(NudosApoyo[2]);
  EXPECT_TRUE(NudosApoyo[4]);
  EXPECT_FALSE(NudosApoyo[1]);
}

TEST_F(LecturaMta, BadStructureFilesAreReported) {
  EXPECT_FALSE(lee_estructura_mta(sistema("nada.MTA")));
  EXPECT_NE(ultimo_aviso().find("en la apertura del archivo"), std::string::npos);

  // Two intermediate sections: the message, and three sections per bar all the same.
  avisos_registrados().limpia();
  ASSERT_TRUE(lee_estructura_mta(variante("dos", "1 nSecciones", "2 nSecciones")));
  EXPECT_EQ(avisos().textos(),
            std::vector<std::string>{"El número de secciones intermedias debe ser 1"});
  EXPECT_EQ(NumSecciones, 9);

  // A missing block leaves its values at zero; the blocks after it are still found.
  avisos_registrados().limpia();
  ASSERT_TRUE(lee_estructura_mta(variante("sin", "**CARGASTIPO", "**CARGAS")));
  EXPECT_EQ(avisos().textos(), std::vector<std::string>{"Cabecera **CARGASTIPO no encontrada."});
  EXPECT_EQ(CargasTipo[1].tipo, 0);
  EXPECT_DOUBLE_EQ(LongitudBarra[1], 10.0);
  EXPECT_EQ(Apoyos[2].nudo, 4);

  EXPECT_THROW(lee_estructura_mta(variante("malo", "10.0\r\n5.0", "10.0\r\n5,0")), ErrorES);
  EXPECT_THROW(lee_estructura_mta(variante("fuera", "4\r\n1\r\n0.0 28", "4\r\n551\r\n0.0 28")),
               ErrorRango);
}

TEST_F(LecturaMta, CountsOfTheHeadAreCheckedAsTheyAreRead) {
  // A count beyond its table or below zero ends the request with its message before anything is
  // sized by it (three sections per bar of 2147483647 bars would overflow); nodes, bars and
  // supports beyond their tables give the size check's messages.
  const std::string fuera = ") está fuera de los límites del modelo (0..";
  struct Caso {
    std::string viejo, nuevo, mensaje;
  };
  const std::vector<Caso> casos{
      {"3 nBarras", "-1 nBarras", "El número de barras (-1" + fuera + "600). Se interrumpe la ejecución"},
      {"3 nBarras", "2147483647 nBarras",
       "El número de barras (2147483647) es mayor que  el máximo admitido (600.Se interrumpe la "
       "ejecución"},
      {"4 nNudos", "551 nNudos",
       "El número de nudos(551)es mayor que el máximo admitido (550).Se interrumpela ejecución"},
      {"3 nApoyos", "200 nApoyos",
       "El número de apoyos (200) es mayor que el máximo admitido (185. Se interrumpela ejecución"},
      {"3 nApoyos", "-7 nApoyos", "El número de apoyos (-7" + fuera + "185). Se interrumpe la ejecución"},
      {"3 nCargasTipo", "1801 nCargasTipo",
       "El número de cargas tipo (1801" + fuera + "1800). Se interrumpe la ejecución"},
      {"2 nHipotesis", "351 nHipotesis",
       "El número de hipótesis (351" + fuera + "350). Se interrumpe la ejecución"},
      // The largest count of its table is read.
      {"2 nHipotesis", "350 nHipotesis", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nuevo);
    reinicia_modelo_vasmo();
    EXPECT_EQ(detencion([&] { lee_estructura_mta(variante("cuenta", c.viejo, c.nuevo)); }),
              c.mensaje);
  }
  EXPECT_EQ(NumHipotesis, 350);
  EXPECT_EQ(NumSecciones, 9);
}

TEST_F(LecturaMta, CoordinatesOfASection) {
  struct Caso {
    int s;
    double x, y;
  };
  for (const Caso& c : {Caso{1, 0.0, 0.0}, Caso{2, 5.0, 0.0}, Caso{3, 10.0, 0.0},
                        Caso{5, 10.0, 2.5}, Caso{9, 0.0, 0.0}}) {
    double x = -1.0;
    double y = -1.0;
    lee_estructura_mta_grafico(TituloObra, c.s, x, y);
    EXPECT_DOUBLE_EQ(x, c.x) << c.s;
    EXPECT_DOUBLE_EQ(y, c.y) << c.s;
  }
  double x = 0.0;
  double y = 0.0;
  EXPECT_THROW(lee_estructura_mta_grafico(TituloObra, 10, x, y), ErrorRango);
}

class HipotesisActual : public LecturaMta {
 protected:
  void SetUp() override {
    LecturaMta::SetUp();
    ASSERT_TRUE(lee_estructura_mta(TituloObra + ".MTA"));
    // Support 3 becomes node 3 (the pier head).
    Apoyos[3] = apoyo_vasmo{3, 0.0, kFijo, 0.0};
    std::filesystem::copy_file(kDatosMta / "obra.rea", host("obra.rea"));
    Hipotesis[1][1] = 50.0;
    Hipotesis[2][1] = 60.0;
  }
};

TEST_F(HipotesisActual, ReadsEveryBlockAsRowsOfTheHypothesis) {
  lee_hipotesis_carga_vmr(1, TituloObra);
  EXPECT_EQ(TitulosHipotesis[1], "Peso propio y retirada del apeo");
  ASSERT_EQ(NumCargasNudo, 2);
  EXPECT_EQ(CargasNudo[1].nudo, 3);
  EXPECT_EQ(CargasNudo[2].nudo, 2);
  EXPECT_DOUBLE_EQ(CargasNudo[1].M, 0.5);
  EXPECT_DOUBLE_EQ(CargasNudo[2].Fy, -4.0);
  ASSERT_EQ(NumBarrasCargadas, 1);
  EXPECT_EQ(CargasBarra[1].barra, 2);
  EXPECT_EQ(CargasBarra[1].num_cargas, 2);
  EXPECT_EQ(CargasBarra[1].cargas[2], 3);
  EXPECT_EQ(CargasBarra[2].num_cargas, 0);
  // Node 2 is support 1: no third field gives the vertical, 3 the rotation; node 3 (support 3)
  // with 7 the vertical again; node 1 is no support.
  EXPECT_DOUBLE_EQ(MovimientosApoyos[2][1], 0.01);
  EXPECT_DOUBLE_EQ(MovimientosApoyos[3][1], 0.02);
  EXPECT_DOUBLE_EQ(MovimientosApoyos[2][3], -0.005);
  // Support 3 is raised in x (nothing released), lowered in y (the reaction of support 3 in the
  // reaction file, 3.5 + 1.5, released on node 3), kept in rotation.
  EXPECT_DOUBLE_EQ(Apoyos[3].Cx, kFijo);
  EXPECT_DOUBLE_EQ(Apoyos[3].Cy, 0.0);
  EXPECT_DOUBLE_EQ(CargasNudo[1].Fy, -2.0 - 5.0);
  EXPECT_DOUBLE_EQ(CargasNudo[1].Fx, 1.0);
  EXPECT_EQ(avisos().textos(),
            std::vector<std::string>{"Error en la entrada de datos de los descensos de apoyosEl "
                                     "nudo numero 1 no es un apoyo"});

  // An empty hypothesis clears every table of the previous one.
  escribe_bytes("obra2.hip",
                "Vacia\r\n**NUDOSCAR\r\n0\r\n**CARGASBAR\r\n0\r\n**MOV_VERT_APOYOS\r\n0\r\n"
                "**CAMBIA_APOYO\r\n0\r\n");
  lee_hipotesis_carga_vmr(2, TituloObra);
  EXPECT_EQ(NumCargasNudo, 0);
  EXPECT_EQ(CargasNudo[1].nudo, 0);
  EXPECT_EQ(NumBarrasCargadas, 0);
  EXPECT_EQ(CargasBarra[1].num_cargas, 0);
  EXPECT_DOUBLE_EQ(MovimientosApoyos[2][1], 0.0);
}

TEST_F(HipotesisActual, ARemovedShoreGivesBackItsForceAndAChangeWithoutReactionsNothing) {
  // Bar 3 (node 4 to node 1, upwards) leaves at 28 days; the forces file gives it 2.0 + 1.0.
  std::filesystem::remove(host("obra.rea"));
  Hipotesis[1][1] = 28.0;
  escribe_bytes("obra.ESF",
                "ESFUERZOS\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n"
                "Barra    1            0.00\r\n\r\n\r\n\r\n"
                "Barra    2            0.00\r\n\r\n\r\n\r\n"
                "Barra    3            2.00\r\n\r\n\r\n\r\n\r\nTiempo: 1\r\n\r\n"
                "Barra    1            0.00\r\n\r\n\r\n\r\n"
                "Barra    2            0.00\r\n\r\n\r\n\r\n"
                "Barra    3            1.00\r\n\r\n\r\n\r\n\r\nTiempo: 2\r\n");
  lee_hipotesis_carga_vmr(1, TituloObra);
  // Node 3 keeps its file load: support 3 lowered in y with no reaction file releases nothing.
  EXPECT_DOUBLE_EQ(CargasNudo[1].Fy, -2.0);
  // Node 4 gets -N upwards, node 1 +N, both appended.
  ASSERT_EQ(NumCargasNudo, 4);
  EXPECT_EQ(CargasNudo[3].nudo, 4);
  EXPECT_NEAR(CargasNudo[3].Fy, -3.0, 1e-12);
  EXPECT_EQ(CargasNudo[4].nudo, 1);
  EXPECT_NEAR(CargasNudo[4].Fy, 3.0, 1e-12);

  // Hypotheses above 350 have no title line and no removal, even at the removal time.
  std::filesystem::copy_file(host("obra1.hip"), host("obra351.hip"));
  lee_hipotesis_carga_vmr(351, TituloObra);
  EXPECT_EQ(NumCargasNudo, 2);
}

TEST_F(HipotesisActual, BadLoadFilesAreReportedOrStop) {
  lee_hipotesis_carga_vmr(3, TituloObra);
  EXPECT_EQ(ultimo_aviso(), "Error 2 (no existe el fichero) en la apertura del archivo " +
                                host("obra3.hip").string());
  avisos_registrados().limpia();

  // A missing block is reported and the blocks after it are still read.
  escribe_bytes("obra2.hip",
                "T\r\n**NUDOSCAR\r\n1\r\n2\r\n1 2 3\r\n**MOV_VERT_APOYOS\r\n1\r\n"
                "2 0.5\r\n**CAMBIA_APOYO\r\n0\r\n");
  lee_hipotesis_carga_vmr(2, TituloObra);
  EXPECT_EQ(avisos().textos(), std::vector<std::string>{"Cabecera **CARGASBAR no encontrada."});
  EXPECT_EQ(NumBarrasCargadas, 0);
  EXPECT_DOUBLE_EQ(MovimientosApoyos[2][1], 0.5);

  // Four loaded bars of three: reported once, and the fourth entry (bar 9) is not read.
  avisos_registrados().limpia();
  escribe_bytes("obra2.hip",
                "T\r\n**NUDOSCAR\r\n0\r\n**CARGASBAR\r\n4\r\n1\r\n0\r\n2\r\n0\r\n3\r\n1\r\n2\r\n"
                "9\r\n0\r\n**MOV_VERT_APOYOS\r\n0\r\n**CAMBIA_APOYO\r\n0\r\n");
  lee_hipotesis_carga_vmr(2, TituloObra);
  EXPECT_EQ(avisos().textos(),
            std::vector<std::string>{"El numero de barras cargadas supera el numero total de "
                                     "barras. Se ignoran las barras cargadas en exceso. ENTER "
                                     "para seguir"});
  EXPECT_EQ(NumBarrasCargadas, 3);
  EXPECT_EQ(CargasBarra[3].cargas[1], 2);

  avisos_registrados().limpia();
  escribe_bytes("obra2.hip", "T\r\n**NUDOSCAR\r\n0\r\n**CARGASBAR\r\n1\r\n9\r\n0\r\n");
  EXPECT_THROW(lee_hipotesis_carga_vmr(2, TituloObra), Detencion);
  EXPECT_EQ(ultimo_aviso(),
            "El numero de la barra supera al numero total de barras. Se abandona el calculo. "
            "Verifique los datos de la hipotesis 2");

  // A loaded node outside the model's node table.
  escribe_bytes("obra2.hip", "T\r\n**NUDOSCAR\r\n1\r\n551\r\n1 2 3\r\n");
  EXPECT_THROW(lee_hipotesis_carga_vmr(2, TituloObra), ErrorRango);

  escribe_bytes("obra2.hip", "T\r\n**MOV_VERT_APOYOS\r\n1\r\n1 x\r\n");
  EXPECT_THROW(lee_hipotesis_carga_vmr(2, TituloObra), Detencion);
  EXPECT_EQ(ultimo_aviso(),
            "Error al leer el valor del descenso del apoyo en el nudo en **MOV_VERT_APOYOS Hip: 2 "
            "Linea: 1 x");

  escribe_bytes("obra2.hip", "T\r\n**CAMBIA_APOYO\r\n1\r\n5\r\n0\r\n0\r\n0\r\n");
  lee_hipotesis_carga_vmr(2, TituloObra);
  EXPECT_EQ(ultimo_aviso(),
            "Error en la entrada de datos al coartar un apoyo apoyo.El nudo número 5 no es un "
            "apoyo");

  // A count far beyond the file ends at its end: the three missing blocks and the one change.
  escribe_bytes("obra2.hip", "T\r\n**CAMBIA_APOYO\r\n2000000000\r\n5\r\n0\r\n0\r\n0\r\n");
  avisos_registrados().limpia();
  lee_hipotesis_carga_vmr(2, TituloObra);
  EXPECT_EQ(avisos().textos().size(), 4u);
}

TEST_F(LecturaMta, TimesOfTheReactionFile) {
  std::filesystem::copy_file(kDatosMta / "tiempos.REA", host("tiempos.REA"));
  std::vector<double> tiempos{7.0};
  lee_tiempos_reacciones_rea(sistema("tiempos"), tiempos);
  EXPECT_EQ(tiempos, (std::vector<double>{0.0, 28.0, 1000.5}));

  escribe_bytes("mala.REA", "REACCIONES\r\nTiempo: diez días\r\n");
  EXPECT_THROW(lee_tiempos_reacciones_rea(sistema("mala"), tiempos), Detencion);
  EXPECT_EQ(ultimo_aviso(), "Error Leyendo Tiempos en archivo .REA Linea: Tiempo: diez días");
}

TEST_F(LecturaMta, ForcesOfASectionAtAHypothesisTime) {
  std::filesystem::copy_file(kDatosMta / "obra.ESF", host("obra.ESF"));
  const std::string pasada = "EFECTO DE LA FLUENCIA Y CARGAS INSTANTANEAS :";
  Hipotesis[1][1] = 0.0;
  Hipotesis[2][1] = 28.0;
  struct Caso {
    int h, s;
    double t, N, M;
  };
  // Hypothesis 2 at its own time: the block at 27.99, then that at 28.00. Hypothesis 1 at 28:
  // the first block at 27.99. The earlier pass's block at 28.00 is never taken.
  for (const Caso& c : {Caso{2, 5, 28.0, 222.0, -22.2}, Caso{2, 1, 28.0, 211.0, -21.1},
                        Caso{1, 6, 28.0, 123.0, -12.3}}) {
    double N = 0.0;
    double M = 0.0;
    lee_esfuerzos_tiempo_esf(c.h, c.s, N, pasada, M, c.t);
    EXPECT_DOUBLE_EQ(N, c.N) << c.h << " " << c.s;
    EXPECT_DOUBLE_EQ(M, c.M) << c.h << " " << c.s;
  }
  EXPECT_TRUE(avisos().textos().empty());

  // A time that is not in the file is reported and gives zeros.
  double N = 1.0;
  double M = 1.0;
  lee_esfuerzos_tiempo_esf(2, 1, N, pasada, M, 40.0);
  EXPECT_EQ(ultimo_aviso(), "Cabecera Tiempo: 39.99 días no encontrada.");
  EXPECT_DOUBLE_EQ(N + M, 0.0);
}

}  // namespace
