// The deck geometry program's run, driven as the menu drives it once the start-up code has
// installed it: the scripts of each option in their order, each framed by its VIEW and closing
// lines, the plan's markers, the parts that read no general data, the closing box, and the
// translation of every script to a DXF file that a DXF reader audits clean.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/geometria_programa_tablero.hpp"
#include "drawings/decks/tests/obra_tablero.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "drawings/shell/traductor_cdl.hpp"

namespace {

constexpr const char* kDialogoFinZize3Prueba = "Se han creado los archivos CDL, DEvo3";
const std::vector<std::string> kPartesZize3Prueba = {"-C3", "-D3", "-B3", "-F3", "-G3"};

class ProgramaGeometriaTablero : public PruebaObraTablero {
 protected:
  void SetUp() override {
    PruebaObraTablero::SetUp();
    prepara_obra_tablero();
    instala_programa_geometria_tablero();
  }
  void TearDown() override {
    ConductoresPlanos.crea_cdl_geometria_tablero = nullptr;
    PruebaObraTablero::TearDown();
  }

  // The menu's "Geometría del Tablero" entry: the memo cleared, then the driver with the code.
  void ejecuta_zize3(int codigo) {
    borra_memo_menu();
    memo_tablero.clear();
    ConductoresPlanos.crea_cdl_geometria_tablero(codigo);
  }

  // The parts whose script is in the folder, in the program's order.
      };

TEST_F(ProgramaGeometriaTablero, TodoEscribeLasCincoPartesEnmarcadasYElAvisoFinal) {
  ejecuta_zize3(kCodigoGeometriaTableroTodo);
  EXPECT_EQ(partes_escritas_tablero(kPartesZize3Prueba), kPartesZize3Prueba);
  for (const auto& p : kPartesZize3Prueba) {
    SCOPED_TRACE(p);
    const auto l = lineas_guion_tablero(p);
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(l.front(), "VIEW 1,1,0,0,0,1,0,0,0,1");
    EXPECT_EQ(l[l.size() - 2], "AUTO");
    EXPECT_EQ(l.back(), "REDRAW");
  }
  // The plan: its groups, then the section numbers, axes and dimensions, then the closing line.
  const auto planta = lineas_guion_tablero("-F3");
  const auto ini = std::find(planta.begin(), planta.end(), "REM PLANTA");
  const auto fin = std::find(planta.begin(), planta.end(), "REM FINAL.PLANTA");
  ASSERT_NE(ini, planta.end());
  ASSERT_NE(fin, planta.end());
  EXPECT_EQ(fin, planta.end() - 3);
  const auto ejes = std::find_if(ini, fin, [](const std::string& x) {
    return x.find("\"EJE DE APOYOS\"") != std::string::npos;
  });
  EXPECT_NE(ejes, fin);
  // The bearing details: the one pier of the job, at X0 = 50.
  const auto detalles = lineas_guion_tablero("-G3");
  EXPECT_EQ(std::count_if(detalles.begin(), detalles.end(),
                          [](const std::string& x) { return x.rfind("REM ", 0) == 0; }),
            2);
  EXPECT_EQ(detalles[1], "REM DETALLE-APOYO-1");
  EXPECT_EQ(detalles[detalles.size() - 3], "REM FINAL.DETALLE-APOYO-1");
  // The pier at 30 between the points 26.25 and 33.75: the voided stretches end at 27 and start
  // at 33, each 3.00 from the support axis.
  EXPECT_EQ(std::count_if(detalles.begin(), detalles.end(),
                          [](const std::string& x) {
                            return x.rfind("TEXT ", 0) == 0 &&
                                   x.find(",\"3.00\",") != std::string::npos;
                          }),
            2);
  // The joined job reads cleanly: no reader reported a missing block or an error, and the
  // closing box is the only one.
  for (const auto& m : memo_tablero) {
    EXPECT_NE(m.rfind("Falta ", 0), 0u) << m;
    EXPECT_NE(m, "Error");
  }
  EXPECT_EQ(avisos().textos(), std::vector<std::string>{kDialogoFinZize3Prueba});
}

TEST_F(ProgramaGeometriaTablero, CadaPartePorSuCodigo) {
  struct Caso {
    int codigo;
    std::string parte;
    bool lee_datos_generales;
  };
  // The materials sheet reads no general data; every other part reads it first.
  const Caso casos[] = {{kCodigoGeometriaTableroReplanteo, "-B3", true},
                        {kCodigoGeometriaTableroSecciones, "-C3", true},
                        {kCodigoGeometriaTableroMateriales, "-D3", false},
                        {kCodigoGeometriaTableroPlanta, "-F3", true},
                        {kCodigoGeometriaTableroDetalles, "-G3", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    borra_guiones_tablero(kPartesZize3Prueba);
    ejecuta_zize3(c.codigo);
    EXPECT_EQ(partes_escritas_tablero(kPartesZize3Prueba), std::vector<std::string>{c.parte});
    EXPECT_EQ(memo_tiene_tablero("Leyendo Datos Generales"), c.lee_datos_generales);
    EXPECT_EQ(avisos().textos().back(), kDialogoFinZize3Prueba);
  }
}

TEST_F(ProgramaGeometriaTablero, SinDatosGeneralesSeAvisaYSeDibujaConLoLeido) {
  auto datos = datos_obra_tablero();
  const auto it = std::find(datos.begin(), datos.end(), "**DATOS_GENERALES");
  ASSERT_NE(it, datos.end());
  datos.erase(it, it + 2);
  escribe_lineas_tablero("obra.dat", datos);
  ejecuta_zize3(kCodigoGeometriaTableroTodo);
  EXPECT_TRUE(memo_tiene_tablero("Falta **DATOS_GENERALES" + std::string(20, ' ')));
  EXPECT_EQ(partes_escritas_tablero(kPartesZize3Prueba), kPartesZize3Prueba);
  for (const auto& p : kPartesZize3Prueba) EXPECT_EQ(lineas_guion_tablero(p).back(), "REDRAW") << p;
  EXPECT_EQ(avisos().textos().back(), kDialogoFinZize3Prueba);
}

TEST_F(ProgramaGeometriaTablero, CodigoFueraDeLasOpcionesNoEscribeNadaPeroAvisa) {
  for (int codigo : {0, 20, 27, -21}) {
    SCOPED_TRACE(codigo);
    const std::size_t avisos_antes = avisos().textos().size();
    ejecuta_zize3(codigo);
    EXPECT_TRUE(partes_escritas_tablero(kPartesZize3Prueba).empty());
    const auto t = avisos().textos();
    EXPECT_EQ(std::vector<std::string>(t.begin() + static_cast<long>(avisos_antes), t.end()),
              std::vector<std::string>{kDialogoFinZize3Prueba});
  }
}

TEST_F(ProgramaGeometriaTablero, UnGuionQueNoSePuedeCrearDetieneLaEjecucionTrasLosAnteriores) {
  // A folder in the way of one script: the parts before it are written and closed, none after.
  for (std::size_t k = 0; k < kPartesZize3Prueba.size(); ++k) {
    const std::string& parte = kPartesZize3Prueba[k];
    SCOPED_TRACE(parte);
    borra_guiones_tablero(kPartesZize3Prueba);
    std::filesystem::create_directory(host("obra" + parte + ".CDL"));
    EXPECT_THROW(ejecuta_zize3(kCodigoGeometriaTableroTodo), ErrorES);
    resultado_es();
    EXPECT_EQ(partes_escritas_tablero(kPartesZize3Prueba),
              std::vector<std::string>(kPartesZize3Prueba.begin(),
                                       kPartesZize3Prueba.begin() + static_cast<long>(k)));
    for (std::size_t j = 0; j < k; ++j)
      EXPECT_EQ(lineas_guion_tablero(kPartesZize3Prueba[j]).back(), "REDRAW");
  }
}

TEST_F(ProgramaGeometriaTablero, UnaParteDetenidaNoDejaSuGuionAMedias) {
  // The pier's first shaft of a section type past the table: the plan refuses it after its script
  // was opened. That script goes with the stop; the three closed before it stay whole.
  std::vector<std::string> datos = datos_obra_tablero({});
  const auto fuste = std::find(datos.begin(), datos.end(), "-2.50 1");
  ASSERT_NE(fuste, datos.end());
  *fuste = "-2.50 11";
  escribe_lineas_tablero("obra.dat", datos);
  EXPECT_THROW(ejecuta_zize3(kCodigoGeometriaTableroTodo), Detencion);
  EXPECT_EQ(partes_escritas_tablero(kPartesZize3Prueba), (std::vector<std::string>{"-C3", "-D3", "-B3"}));
  for (const char* p : {"-C3", "-D3", "-B3"}) EXPECT_EQ(lineas_guion_tablero(p).back(), "REDRAW") << p;
}

TEST_F(ProgramaGeometriaTablero, LosGuionesSeTraducenAUnDxfLimpio) {
  for (const bool esviada : {false, true}) {
    SCOPED_TRACE(esviada);
    prepara_obra_tablero({.esviada = esviada});
    ejecuta_zize3(kCodigoGeometriaTableroTodo);
    audita_guiones_tablero(kPartesZize3Prueba);
  }
}

}  // namespace
