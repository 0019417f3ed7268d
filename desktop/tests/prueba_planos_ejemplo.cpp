// The example drawing project (data/ejemplos/planos) run from the window as a new user runs it:
// `golt planos`, "Buscar Proyecto", the folder of its "ZIR.OPC" chosen in the directory window,
// then each job chosen in the menu's work list, its tab, and each entry that makes drawings. Every
// run ends with its finished line and no error line; no message box appears but the side walls'
// questions and the programs' own end-of-run messages; every drawing the runs leave passes a DXF
// reader's audit (nothing repaired, every layer in the LAYER table, one spelling per layer, finite
// coordinates). The menu is photographed after each job (kept in the test's folder).

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "desktop/tests/ayuda_planos_escritorio.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/ventanas/directorios_ventana.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

namespace fs = std::filesystem;

// One job of the example: its work folder, the tab and radio group of its program, the entries
// that make its drawings, the messages its program shows at the end of a run (the beginning of
// each text), and whether it leaves drawings (the underpass writes its setting-out listings).
struct TrabajoPlanos {
  const char* obra;
  int pestana;
  int grupo;
  std::vector<int> entradas;
  std::vector<std::string> mensajes;
  bool dibuja;
};

const std::vector<TrabajoPlanos>& trabajos_ejemplo() {
  static const std::vector<TrabajoPlanos> t = {
      {"ESTRIBOS.ZIR", 7, 8, {0, 1}, {"Se ha conluido la creación de Archivos DXF"}, true},
      {"MUROS.ZIR", 9, 9, {0, 1, 2, 3, 4, 5}, {"Se ha concluido satisfactoriamente"}, true},
      {"PASOINF.ZIR",
       10,
       10,
       {0},
       {"Lectura de datos de replanteo finalizada. Han sido generados los archivos: ",
        "Lectura de geometría del cajón finalizada.",
        "Se ha finalizado la creación de archivos de REPLANTEO"},
       false},
      {"MUROTIPO.ZIR", 11, 11, {0, 1}, {"Se ha concluido satisfactoriamente"}, true},
  };
  return t;
}

// The side walls' questions as a user of the example answers them: every wall and its
// reinforcement, neither from the walls program's listings nor by the proposed reinforcement
// (the example ships neither); every other question Yes. Everything is recorded as usual.
class RespuestasPlanos : public ui::ServiciosRegistrados {
 public:
  int caja_mensaje(const std::string& titulo, const std::string& texto, ui::BotonesMensaje botones,
                   ui::TipoMensaje icono, int por_defecto) override {
    respuestas.push_front(respuesta(texto));
    return ServiciosRegistrados::caja_mensaje(titulo, texto, botones, icono, por_defecto);
  }
  int dialogo_mensaje(const std::string& texto, ui::TipoMensaje tipo,
                      ui::BotonesMensaje botones) override {
    respuestas.push_front(respuesta(texto));
    return ServiciosRegistrados::dialogo_mensaje(texto, tipo, botones);
  }

 private:
  static int respuesta(const std::string& texto) {
    const bool no = texto.find("ARCHIVO *.GEO?") != std::string::npos ||
                    texto.find("ARCHIVO *.PRA?") != std::string::npos;
    return no ? ui::mrNo : ui::mrYes;
  }
};

// Whether a message box is one the job's runs are expected to show: the end of a run as its
// program tells it, or one of the side walls' questions.
bool mensaje_esperado(const ui::Pedido& p, const TrabajoPlanos& t) {
  if (p.clase == ui::ClasePedido::ErrorOk) return false;
  for (const std::string& m : t.mensajes)
    if (empieza_por(p.texto, m)) return true;
  return (p.clase == ui::ClasePedido::CajaMensaje || p.clase == ui::ClasePedido::DialogoMensaje) &&
         p.texto.find("Quieres") != std::string::npos;
}

// The layer names of a drawing that differ only in case.
std::vector<std::string> capas_repetidas_sin_caso(const std::set<std::string>& capas) {
  std::vector<std::string> r;
  std::set<std::string> vistas;
  for (const std::string& c : capas)
    if (!vistas.insert(minusculas(c)).second) r.push_back(c);
  return r;
}

class PlanosEjemplo : public prueba::EscritorioPlanos {};

TEST_F(PlanosEjemplo, CadaPestanaDelEjemploLlegaAlFinalYSusDibujosPasanLaAuditoria) {
  const fs::path origen = fs::path(ruta_host(CarpetaPrograma)) / "ejemplos" / "planos";
  ASSERT_TRUE(fs::exists(origen / "ZIR.OPC")) << origen;
  const fs::path proyecto = carpeta / "planos";
  fs::copy(origen, proyecto, fs::copy_options::recursive);

  auto* intro = arranca_planos();
  ASSERT_NE(intro, nullptr);
  intro->Show();
  intro->SpeedButton3->Click();
  ASSERT_NE(FormMenu, nullptr);
  ASSERT_NE(QVpdForm2, nullptr);
  TFormMenu& m = *FormMenu;
  EXPECT_TRUE(QVpdForm2->Visible);
  QVpdForm2->DirectoryListBox1->elige(ruta_sistema(proyecto));
  esc().pasa();
  EXPECT_EQ(m.StatusBar1->Panels[1].Text, ruta_pantalla(ruta_sistema(proyecto) + "\\"));
  QVpdForm2->Hide();

  RespuestasPlanos servicios;
  ui::instala_servicios(&servicios);
  struct Devuelve {
    ~Devuelve() { ui::instala_servicios(nullptr); }
  } devuelve;
  for (const TrabajoPlanos& t : trabajos_ejemplo()) {
    SCOPED_TRACE(t.obra);
    const int i = m.ComboBox1->Items.IndexOf(t.obra);
    ASSERT_GE(i, 0) << "la obra no está en la lista de obras del ejemplo";
    servicios.limpia();
    m.ComboBox1->elige(i);
    const fs::path obra = proyecto / t.obra;
    ASSERT_EQ(CarpetaProyecto, ruta_sistema(obra) + "\\");
    m.TabControl1->elige(t.pestana);
    for (int k : t.entradas) {
      const std::string entrada = recorta(m.RadioGroup[t.grupo]->Items[k]);
      SCOPED_TRACE(entrada);
      m.RadioGroup[t.grupo]->elige(k);
      esc().pasa();
      ASSERT_FALSE(LineasMenu.empty());
      EXPECT_EQ(LineasMenu.back(),
                entrada + " terminado: archivos en " + ruta_pantalla(ruta_sistema(obra)));
      for (const std::string& l : LineasMenu) {
        // The type walls' reinforcement steps try every position a panel may have, and the
        // shared bar drawers note each one the wall's schedule does not hold.
        if (t.pestana == 11 && empieza_por(l, "No existe la cabecera #")) continue;
        EXPECT_FALSE(empieza_por(l, "Error") || l.find(" detenido (") != std::string::npos ||
                     l.find("No existe") != std::string::npos)
            << l;
      }
    }
    for (const ui::Pedido& p : servicios.pedidos) {
      const bool caja = p.clase == ui::ClasePedido::Mensaje ||
                        p.clase == ui::ClasePedido::ErrorOk ||
                        p.clase == ui::ClasePedido::CajaMensaje ||
                        p.clase == ui::ClasePedido::DialogoMensaje;
      EXPECT_FALSE(caja && !mensaje_esperado(p, t)) << p.texto;
    }
    espera(50);
    EXPECT_TRUE(prueba::foto_con_dibujo(m, carpeta / ("menu_" + std::string(t.obra) + ".png")));

    // Every drawing of the job's folder.
    int dibujos = 0;
    for (const auto& e : fs::directory_iterator(obra)) {
      if (minusculas(e.path().extension().string()) != ".dxf") continue;
      ++dibujos;
      SCOPED_TRACE(e.path().filename().string());
      const AuditoriaDxf a = audita_dxf(e.path());
      if (!a.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
      EXPECT_TRUE(a.limpio()) << a.informe;
      EXPECT_TRUE(a.finito) << a.informe;
      for (const std::string& c : a.capas_usadas) EXPECT_EQ(a.capas.count(c), 1u) << c;
      EXPECT_EQ(capas_repetidas_sin_caso(a.capas), std::vector<std::string>{});
    }
    EXPECT_EQ(dibujos > 0, t.dibuja) << dibujos;
  }
}

}  // namespace
