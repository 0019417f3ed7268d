// The prestress geometry program's run, driven as the menu drives it once the start-up code has
// installed it: the stop of a deck without prestress, the codes that draw nothing, the five
// scripts of the whole run with their frames and markers, the elevation alone, the scratch files
// of a run that ends and of one that stops part-way, and the translation of every script to a DXF
// file that a DXF reader audits clean.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/notas_pretensado_tablero.hpp"
#include "drawings/decks/pretensado_programa_tablero.hpp"
#include "drawings/decks/tests/obra_tablero.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "drawings/shell/traductor_cdl.hpp"

namespace {

constexpr const char* kDialogoFinZize1Prueba =
    "Se ha finalizado la creación de archivos CDL, ZUzi1";
constexpr const char* kDialogoSinPretensadoZize1Prueba = "Es un tablero sin pretensado";
constexpr const char* kMemoFinZize1Prueba = "fin.....  ";
const std::vector<std::string> kPartesZize1Prueba = {"-A1", "-C1", "-D1", "-E1", "-F1"};
const std::vector<std::string> kTemporalesZize1Prueba = {"T_r_rep.txt", "Tesado.txt"};

class ProgramaPretensadoTablero : public PruebaObraTablero {
 protected:
  void SetUp() override {
    PruebaObraTablero::SetUp();
    prepara_obra_tablero();
    instala_programa_pretensado_tablero();
  }
  void TearDown() override {
    ConductoresPlanos.crea_cdl_pretensado_tablero = nullptr;
    PruebaObraTablero::TearDown();
  }

  // The menu's "Geometría del Pretensado" entry: the memo cleared, then the driver with the code.
  void ejecuta_zize1(int codigo) {
    borra_memo_menu();
    memo_tablero.clear();
    avisos_registrados().limpia();
    ConductoresPlanos.crea_cdl_pretensado_tablero(codigo);
  }

      std::vector<std::string> temporales_presentes_zize1() const {
    std::vector<std::string> r;
    for (const auto& t : kTemporalesZize1Prueba)
      if (std::filesystem::exists(host(t))) r.push_back(t);
    return r;
  }

  };

// Position of the first line equal to `x` (the size when there is none).
std::size_t posicion_linea_zize1(const std::vector<std::string>& l, const std::string& x) {
  return static_cast<std::size_t>(std::find(l.begin(), l.end(), x) - l.begin());
}

TEST_F(ProgramaPretensadoTablero, TableroSinPretensadoSoloLoAvisa) {
  // Every part tests the family count after its reader, before its script is created.
  prepara_obra_tablero({.pretensado = false});
  for (int codigo : {21, 22, 24, 25, 26, 27}) {
    SCOPED_TRACE(codigo);
    ejecuta_zize1(codigo);
    EXPECT_TRUE(partes_escritas_tablero(kPartesZize1Prueba).empty());
    EXPECT_EQ(avisos().textos(), std::vector<std::string>{kDialogoSinPretensadoZize1Prueba});
    EXPECT_FALSE(memo_tiene_tablero(kMemoFinZize1Prueba));
  }
}

TEST_F(ProgramaPretensadoTablero, CodigoSinParteNoEscribeNadaPeroTermina) {
  for (int codigo : {23, 0, 28}) {
    SCOPED_TRACE(codigo);
    ejecuta_zize1(codigo);
    EXPECT_TRUE(partes_escritas_tablero(kPartesZize1Prueba).empty());
    ASSERT_FALSE(memo_tablero.empty());
    EXPECT_EQ(memo_tablero.back(), kMemoFinZize1Prueba);
    EXPECT_EQ(avisos().textos(), std::vector<std::string>{kDialogoFinZize1Prueba});
  }
}

TEST_F(ProgramaPretensadoTablero, TodoEscribeLasCincoPartesEnOrden) {
  ejecuta_zize1(kCodigoPretensadoTableroTodo);
  ASSERT_EQ(partes_escritas_tablero(kPartesZize1Prueba), kPartesZize1Prueba);
  for (std::size_t k = 0; k < kPartesZize1Prueba.size(); ++k) {
    const std::string& p = kPartesZize1Prueba[k];
    SCOPED_TRACE(p);
    const auto l = lineas_guion_tablero(p);
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(l.front(), "VIEW 1,1,0,0,0,1,0,0,0,1");
    EXPECT_EQ(l[l.size() - 2], "AUTO");
    EXPECT_EQ(l.back(), "REDRAW");
    if (k > 0) {
      EXPECT_LE(std::filesystem::last_write_time(host("obra" + kPartesZize1Prueba[k - 1] + ".CDL")),
                std::filesystem::last_write_time(host("obra" + p + ".CDL")));
    }
  }
  // -A1: the elevation, then the setting-out table, each whole.
  const auto a = lineas_guion_tablero("-A1");
  const std::size_t alzado = posicion_linea_zize1(a, "REM ALZADO");
  const std::size_t fin_alzado = posicion_linea_zize1(a, "REM FINAL.ALZADO");
  const std::size_t cuadro = posicion_linea_zize1(a, "REM CUADRO.REPLANTEO");
  const std::size_t fin_cuadro = posicion_linea_zize1(a, "REM FINAL.CUADRO.REPLANTEO");
  EXPECT_EQ(alzado, 1u);
  EXPECT_LT(alzado, fin_alzado);
  EXPECT_LT(fin_alzado, cuadro);
  EXPECT_LT(cuadro, fin_cuadro);
  EXPECT_EQ(fin_cuadro, a.size() - 3);
  // -F1: the plan's own closing line last before the frame.
  const auto f = lineas_guion_tablero("-F1");
  EXPECT_EQ(f[f.size() - 3], "REM FINAL.PLANTA");
  EXPECT_LT(posicion_linea_zize1(f, "REM PLANTA"), f.size());
  // The driver's memo line before the table's own, the closing line last; no reader missed a
  // block; the closing box the only one.
  const auto driver = std::find(memo_tablero.begin(), memo_tablero.end(),
                                std::string("Dibujando Cuadro de Replanteo"));
  ASSERT_NE(driver, memo_tablero.end());
  EXPECT_NE(std::find(driver, memo_tablero.end(), std::string("DIbujando Cuadro de Replanteo")),
            memo_tablero.end());
  EXPECT_EQ(memo_tablero.back(), kMemoFinZize1Prueba);
  for (const auto& m : memo_tablero) {
    EXPECT_NE(m.rfind("Falta ", 0), 0u) << m;
    EXPECT_NE(m, "Error");
  }
  EXPECT_EQ(avisos().textos(), std::vector<std::string>{kDialogoFinZize1Prueba});
  EXPECT_TRUE(temporales_presentes_zize1().empty());
}

TEST_F(ProgramaPretensadoTablero, AlzadoSoloIgualQueEnTodo) {
  ejecuta_zize1(kCodigoPretensadoTableroTodo);
  const std::string todo = lee_bytes("obra-A1.CDL");
  borra_guiones_tablero(kPartesZize1Prueba);
  ejecuta_zize1(kCodigoPretensadoTableroAlzado);
  EXPECT_EQ(partes_escritas_tablero(kPartesZize1Prueba), std::vector<std::string>{"-A1"});
  EXPECT_EQ(lee_bytes("obra-A1.CDL"), todo);
}

TEST_F(ProgramaPretensadoTablero, EjecucionDetenidaNoDejaTemporalesNiGuionAMedias) {
  // A listing the part needs is missing: the run stops inside the part, without the closing box.
  // Neither scratch file stays in the folder, nor the stopped part's half-written script; the
  // scripts closed before it stay whole.
  struct Caso {
    int codigo;
    std::string falta;
    std::vector<std::string> partes;
  };
  const Caso casos[] = {{kCodigoPretensadoTableroMateriales, "obraR.Alg", {}},
                        {kCodigoPretensadoTableroPlanta, "obrar.rep", {}},
                        {kCodigoPretensadoTableroTodo, "obrar.rep", {"-A1", "-C1", "-D1"}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    borra_guiones_tablero(kPartesZize1Prueba);
    prepara_obra_tablero();
    std::filesystem::remove(host(c.falta));
    EXPECT_ANY_THROW(ejecuta_zize1(c.codigo));
    resultado_es();
    EXPECT_TRUE(temporales_presentes_zize1().empty());
    EXPECT_EQ(partes_escritas_tablero(kPartesZize1Prueba), c.partes);
    for (const auto& p : c.partes) EXPECT_EQ(lineas_guion_tablero(p).back(), "REDRAW") << p;
    EXPECT_FALSE(memo_tiene_tablero(kMemoFinZize1Prueba));
    const auto t = avisos().textos();
    EXPECT_EQ(std::find(t.begin(), t.end(), kDialogoFinZize1Prueba), t.end());
  }
}

TEST_F(ProgramaPretensadoTablero, SinOrdenDeTesadoSeDetieneNombrandoloUnaVez) {
  // The data file is taken away (opened elsewhere, say) when the tensioning-order reader starts:
  // "Tesado.txt" is not written. The notes sheet stops the run with one message naming the file
  // as the user reads it and the step that writes it; no bare I/O error, no file of the run left.
  // (A run keeps what it has read in memory: the file goes through the path layer, or the run
  // would go on with the copy it read at its start.)
  const auto memo = AlEscribirMensajeMenu;
  AlEscribirMensajeMenu = [&](const std::string& l) {
    memo(l);
    if (l == "Leyendo Orden de tesado") {
      std::filesystem::rename(host("obra.dat"), host("obra.fuera"));
      anota_borrado_host(host("obra.dat"));
      anota_creacion_host(host("obra.fuera"));
    }
  };
  const std::string aviso = detencion([&] { ejecuta_zize1(kCodigoPretensadoTableroTodo); });
  AlEscribirMensajeMenu = memo;
  resultado_es();
  EXPECT_EQ(aviso, texto_falta_orden_tesado(sistema("Tesado.txt")));
  EXPECT_NE(aviso.find(host("Tesado.txt").string()), std::string::npos) << aviso;
  EXPECT_NE(aviso.find("**ORDEN_TESADO de " + host("obra.dat").string()), std::string::npos)
      << aviso;
  const auto t = avisos().textos();
  EXPECT_EQ(std::count(t.begin(), t.end(), aviso), 1);
  for (const auto& x : t) EXPECT_EQ(x.find("Error de E/S"), std::string::npos) << x;
  // -A1 and -C1 are whole; the notes' part -D1 is not left half-written.
  EXPECT_EQ(partes_escritas_tablero(kPartesZize1Prueba), (std::vector<std::string>{"-A1", "-C1"}));
  EXPECT_TRUE(temporales_presentes_zize1().empty());
  EXPECT_FALSE(memo_tiene_tablero(kMemoFinZize1Prueba));
}

TEST_F(ProgramaPretensadoTablero, GuionQueNoSePuedeCrearDetieneLaEjecucion) {
  // A folder in the way of -C1: -A1 is written and closed, nothing after, no closing box.
  std::filesystem::create_directory(host("obra-C1.CDL"));
  EXPECT_THROW(ejecuta_zize1(kCodigoPretensadoTableroTodo), ErrorES);
  resultado_es();
  EXPECT_EQ(partes_escritas_tablero(kPartesZize1Prueba), std::vector<std::string>{"-A1"});
  EXPECT_EQ(lineas_guion_tablero("-A1").back(), "REDRAW");
  EXPECT_TRUE(avisos().textos().empty());
}

TEST_F(ProgramaPretensadoTablero, LosGuionesSeTraducenAUnDxfLimpio) {
  ejecuta_zize1(kCodigoPretensadoTableroTodo);
  audita_guiones_tablero(kPartesZize1Prueba);
}

}  // namespace
