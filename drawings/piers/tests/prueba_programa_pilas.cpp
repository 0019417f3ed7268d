// The run settings both pier programs share: how a message names a pier and how a run ends,
// with and without refused piers (the memo's last line and the closing box), checked against the
// wording written out here.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

class ProgramaPilasFin : public ::testing::Test {
 protected:
  void SetUp() override {
    instala_servicio_avisos(nullptr);
    avisos_registrados().limpia();
    AlEscribirMensajeMenu = [this](const std::string& l) { memo.push_back(l); };
  }
  void TearDown() override {
    AlEscribirMensajeMenu = nullptr;
    avisos_registrados().limpia();
  }
  std::vector<std::string> memo;
};

TEST(ProgramaPilas, UnaPilaSeNombraPorSuNumeroNoPorElDeSuApoyo) {
  EXPECT_EQ(nombre_pila(2), "Pila 1");
  EXPECT_EQ(nombre_pila(1), "Pila 0");
  EXPECT_EQ(texto_rechazo_pilas(3, "Archivo NO encontrado :neop.tmp"),
            "Pila 2: Archivo NO encontrado :neop.tmp");
  EXPECT_EQ(texto_rechazo_pilas(3, "Pila 2: pilotes (6) supera el máximo de 5"),
            "Pila 2: pilotes (6) supera el máximo de 5");
}

TEST_F(ProgramaPilasFin, UnaEjecucionConPilasRechazadasLoDiceAlTerminar) {
  struct Caso {
    std::vector<int> dibujadas;  // supports
    std::vector<int> rechazadas;
    std::string fin;  // the memo's last line
    std::string caja;
  };
  const std::string cierre = "Se ha concluido con la creación de ficheros";
  const Caso casos[] = {
      {{2, 3}, {}, "fin", cierre},
      {{3}, {2}, "fin: dibujada la pila 2; rechazada la pila 1",
       "Creación de ficheros de prueba incompleta: dibujada la pila 2; rechazada la pila 1 (ver "
       "los mensajes)"},
      // A pier listed twice is named once; the plural forms.
      {{2, 3, 2}, {1, 4, 4}, "fin: dibujadas las pilas 1, 2; rechazadas las pilas 0, 3",
       "Creación de ficheros de prueba incompleta: dibujadas las pilas 1, 2; rechazadas las "
       "pilas 0, 3 (ver los mensajes)"},
      {{}, {2}, "fin: ninguna pila dibujada; rechazada la pila 1",
       "Creación de ficheros de prueba incompleta: ninguna pila dibujada; rechazada la pila 1 "
       "(ver los mensajes)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fin);
    memo.clear();
    avisos_registrados().limpia();
    ResultadoPilas r;
    for (int s : c.dibujadas) r.anota_dibujada(s);
    for (int s : c.rechazadas) r.anota_rechazada(s, nombre_pila(s) + ": rechazada");
    termina_ejecucion_pilas(r, cierre, "ficheros de prueba");
    ASSERT_FALSE(memo.empty());
    EXPECT_EQ(memo.back(), c.fin);
    // Every refusal is told again before the last line.
    EXPECT_EQ(memo.size(), 1 + c.rechazadas.size());
    const TipoAviso tipo = c.rechazadas.empty() ? TipoAviso::Mensaje : TipoAviso::ErrorOk;
    EXPECT_EQ(avisos_registrados().avisos, (std::vector<Aviso>{{tipo, c.caja}}));
  }
}

}  // namespace
