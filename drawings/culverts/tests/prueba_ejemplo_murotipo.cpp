// The type-wall job of the drawing suite's sample project, data/ejemplos/planos/MUROTIPO.ZIR, run
// as the menu runs it: the job opened from its point file, then "Crea Geometría" and "Crea
// Armadura" under the DXF settings the suite loads at start. Both runs draw every span with no
// error line and no message but the closing one, into drawings that a DXF reader opens without
// repairing anything, every layer in the layer table with one spelling.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "common/texto.hpp"
#include "drawings/culverts/crea_murotipo.hpp"
#include "drawings/detailing/despiece_en_memoria.hpp"
#include "drawings/detailing/tests/ayuda_piezas_despiece.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "ui/servicios.hpp"

namespace {

namespace fs = std::filesystem;

// Memo texts that tell of a fault in the data (the readers' and the chain's own wording).
const char* const kFaltasMemoEjemploMT[] = {"Error",       "No existe",     "No EXISTE",
                                            "Falta",       "no contemplado", "No se encontr",
                                            "no válido",   "no numérico",   "supera el máximo",
                                            "no se genera", "detenido",    "sin despiece"};

class EjemploMurotipo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    ui::servicios_registrados().limpia();
    CarpetaPrograma = ruta_sistema(fs::path(RAIZ_FUENTES) / "data");
    fs::copy(fs::path(RAIZ_FUENTES) / "data/ejemplos/planos/MUROTIPO.ZIR", host("MUROTIPO.ZIR"));
    AlEscribirMensajeMenu = [this](const std::string& l) { memo.push_back(l); };
    carga_ajustes_dxf_inicio();
    instala_programa_murotipo();
    abre_obra_planos(host("MUROTIPO.ZIR/MUROTIPO.dat").string());
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    reinicia_menu_planos();
    ui::servicios_registrados().limpia();
    PruebaConCarpeta::TearDown();
  }

  // Every memo line that tells of a fault; the positions a panel or footing may have and its
  // schedule lacks are passed over in silence.
  std::vector<std::string> faltas_memo() const {
    std::vector<std::string> faltas;
    for (const std::string& l : memo)
      for (const char* f : kFaltasMemoEjemploMT)
        if (l.find(f) != std::string::npos) {
          faltas.push_back(l);
          break;
        }
    return faltas;
  }
  long long cuenta_memo(const std::string& linea) const {
    return std::count(memo.begin(), memo.end(), linea);
  }
  std::set<std::string> dibujos() const {
    std::set<std::string> r;
    for (const auto& e : fs::directory_iterator(host("MUROTIPO.ZIR")))
      if (e.path().extension() == ".dxf") r.insert(e.path().filename().string());
    return r;
  }

  std::vector<std::string> memo;
};

TEST_F(EjemploMurotipo, GeometryAndReinforcementDrawEverySpanCleanly) {
  const struct {
    int modo;
    std::set<std::string> dxf;
  } casos[] = {
      {100, {"MUROTIPOM1T1.dxf", "MUROTIPOM1T2.dxf", "MUROTIPOM2T1.dxf"}},
      {101, {"MUROTIPOArmM1T1.dxf", "MUROTIPOArmM1T2.dxf", "MUROTIPOArmM2T1.dxf"}},
  };
  std::set<std::string> esperados;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.modo);
    memo.clear();
    avisos_registrados().limpia();
    ui::servicios_registrados().limpia();
    int modo = c.modo;
    const long long lecturas = lecturas_despiece_disco();
    ConductoresPlanos.crea_muros_tipo(modo);
    // The bar drawers read a schedule from the disk once each time the chain writes it, not once
    // or more a bar.
    if (c.modo == 101) {
      const long long escritos = cuenta_memo("Generando Despiece");
      EXPECT_GT(escritos, 0);
      EXPECT_GT(lecturas_despiece_disco() - lecturas, 0);
      EXPECT_LE(lecturas_despiece_disco() - lecturas, escritos);
      EXPECT_GT(std::count_if(memo.begin(), memo.end(),
                              [](const std::string& l) { return empieza_por(l, "Dibujando"); }),
                3 * escritos);
      // The schedules the run leaves: every piece cut from a 12 m stock bar and listed as the
      // sum of its segments.
      int piezas = 0;
      for (const auto& e : fs::directory_iterator(host("MUROTIPO.ZIR"))) {
        if (e.path().extension() != ".des") continue;
        const RevisionPiezasDespiece r = revisa_piezas_despiece(e.path());
        piezas += r.piezas;
        EXPECT_EQ(r.faltas, std::vector<std::string>{}) << e.path();
      }
      EXPECT_GT(piezas, 0);
    }

    EXPECT_EQ(faltas_memo(), std::vector<std::string>{});
    EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{});
    std::vector<std::string> cajas;
    for (const ui::Pedido& p : ui::servicios_registrados().pedidos) cajas.push_back(p.texto);
    EXPECT_EQ(cajas, std::vector<std::string>{"Se ha concluido satisfactoriamente"});

    esperados.insert(c.dxf.begin(), c.dxf.end());
    EXPECT_EQ(dibujos(), esperados);
    for (const std::string& d : c.dxf) {
      SCOPED_TRACE(d);
      const AuditoriaDxf a = audita_dxf(host("MUROTIPO.ZIR/" + d));
      if (!a.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
      EXPECT_TRUE(a.limpio()) << a.informe;
      EXPECT_TRUE(a.finito) << a.informe;
      EXPECT_GT(a.cuenta("LINE"), 100) << a.informe;
      for (const std::string& capa : a.capas_usadas) EXPECT_EQ(a.capas.count(capa), 1u) << capa;
      std::set<std::string> sin_caso;
      for (const std::string& capa : a.capas)
        EXPECT_TRUE(sin_caso.insert(minusculas(capa)).second) << capa;
    }
  }
}

}  // namespace
