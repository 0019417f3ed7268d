// The example job of the drawing suite's sample project, data/ejemplos/planos/ESTRIBOS.ZIR, run as
// the menu runs it: the job opened from its point file, then "Crear Geometría Estribos" and
// "Crear Armadura Estribos" through the menu's driver with the menu's arguments, under the DXF
// settings the suite loads at start. Both runs end with their closing lines and no error line, no
// message but the closing one, and drawings that a DXF reader opens without repairing anything.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/abutments/datos_estribos.hpp"
#include "drawings/abutments/dxf_estribos.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

// Memo texts that tell of a fault in the data (the readers' and the chain's own wording).
const char* const kFaltasMemoEjemplo[] = {
    "Error",           "No existe",        "No EXISTE",   "Falta",         "no contemplado",
    "No se encontr",   "no válido",        "no numérico", "faltan o sobran", "Sobran espacios",
    "Formato numerico", "demasiad",        "no se admiten", "no generada", "no se genera",
    "no dibujad",      "no calculad"};

class EjemploEstribos : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    reinicia_ajustes_dxf();
    AjustesEstribos = AjustesDatosEstribos{};
    VentanaEstribos = nullptr;
    CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
    std::filesystem::copy(std::filesystem::path(RAIZ_FUENTES) / "data/ejemplos/planos/ESTRIBOS.ZIR",
                          host("ESTRIBOS.ZIR"));
    AlEscribirMensajeMenu = [this](const std::string& l) { memo.push_back(l); };
    // The settings the suite loads at start: the program folder's "formato.had".
    carga_ajustes_dxf_inicio();
    instala_programa_estribos();
    abre_obra_planos(host("ESTRIBOS.ZIR/ESTRIBOS.dat").string());
  }
  void TearDown() override {
    AjustesEstribos = AjustesDatosEstribos{};
    reinicia_ajustes_dxf();
    reinicia_menu_planos();
    PruebaConCarpeta::TearDown();
  }

  // The menu's "Crear Geometría Estribos" (false) or "Crear Armadura Estribos" (true).
  void corre_menu(bool con_armadura) {
    memo.clear();
    avisos_registrados().limpia();
    ConductoresPlanos.crea_dxf_estribos(BaseObra, CarpetaProyecto, std::string(),
                                        CarpetaTrabajoPlanos, 0, con_armadura);
  }
  std::vector<std::string> faltas_memo() const {
    std::vector<std::string> faltas;
    for (const std::string& l : memo)
      for (const char* f : kFaltasMemoEjemplo)
        if (l.find(f) != std::string::npos) {
          faltas.push_back(l);
          break;
        }
    return faltas;
  }

  std::vector<std::string> memo;
};

TEST_F(EjemploEstribos, GeometriaYArmaduraCompletasConDibujosLimpios) {
  for (const bool con_armadura : {false, true}) {
    SCOPED_TRACE(con_armadura ? "armadura" : "geometría");
    corre_menu(con_armadura);
    EXPECT_EQ(faltas_memo(), std::vector<std::string>{});
    EXPECT_EQ(memo.back(),
              "PROCESO      DE      CREACIÓN        DE      ARCHIVOS        CONCLUIDO");
    EXPECT_EQ(avisos_registrados().textos(),
              std::vector<std::string>{"Se ha conluido la creación de Archivos DXF, ZOri8"});
    const std::filesystem::path dxf =
        host(con_armadura ? "ESTRIBOS.ZIR/ESTRIBOS-EstArm.dxf" : "ESTRIBOS.ZIR/ESTRIBOS-Est.dxf");
    ASSERT_TRUE(std::filesystem::exists(dxf));
    const AuditoriaDxf a = audita_dxf(dxf);
    if (!a.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
    EXPECT_TRUE(a.limpio()) << a.informe;
    EXPECT_TRUE(a.finito) << a.informe;
    // Every layer used is in the LAYER table, spelt one way.
    std::set<std::string> minusculas;
    for (const std::string& capa : a.capas) {
      std::string m = capa;
      for (char& c : m) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_TRUE(minusculas.insert(m).second) << capa;
    }
    for (const std::string& capa : a.capas_usadas) EXPECT_TRUE(a.capas.count(capa)) << capa;
    // Both abutments drawn: two front elevations, and with reinforcement their schedules.
    EXPECT_GT(a.total, con_armadura ? 5000 : 1000);
  }
  // The sheets' point files, one an abutment, beside the drawings.
  EXPECT_TRUE(std::filesystem::exists(host("ESTRIBOS.ZIR/ESTRIBOS_1.pto")));
  EXPECT_TRUE(std::filesystem::exists(host("ESTRIBOS.ZIR/ESTRIBOS_2.pto")));
}

}  // namespace
