// The type-wall job of the drawing suite's sample project, data/ejemplos/planos/MUROTIPO.ZIR, run
// as the menu runs it: the job opened from its point file, then "Crea Geometría" and "Crea
// Armadura" under the DXF settings the suite loads at start. Both runs draw every span with no
// error line and no message but the closing one, into drawings that a DXF reader opens without
// repairing anything, every layer in the layer table with one spelling.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "common/texto.hpp"
#include "drawings/culverts/crea_murotipo.hpp"
#include "drawings/culverts/tests/ayuda_murotipo.hpp"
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

// The entities of `dxf` that have a defining point at the origin (their layers, one a line) and
// the circles of layer "Def_Transversal" ("x y radius"), read back with ezdxf; false when there
// is no Python with the DXF reader.
bool origen_y_cortes_ejemplo_mt(const fs::path& dxf, std::vector<std::string>& en_origen,
                                std::vector<std::vector<double>>& circulos) {
  std::string salida;
  if (!ejecuta_guion_ezdxf(
          dxf.parent_path(),
          "import sys, ezdxf\n"
          "d = ezdxf.readfile(sys.argv[1])\n"
          "def puntos(e):\n"
          "    t = e.dxftype()\n"
          "    if t == 'LINE': return [e.dxf.start, e.dxf.end]\n"
          "    if t in ('TEXT', 'INSERT'): return [e.dxf.insert]\n"
          "    if t in ('CIRCLE', 'ARC'): return [e.dxf.center]\n"
          "    if t == 'LWPOLYLINE': return list(e.vertices_in_wcs())\n"
          "    if t == 'POLYLINE': return [v.dxf.location for v in e.vertices]\n"
          "    if t == 'SOLID': return [e.dxf.vtx0, e.dxf.vtx1, e.dxf.vtx2]\n"
          "    return []\n"
          "for e in d.modelspace():\n"
          "    if any(abs(p[0]) < 1e-6 and abs(p[1]) < 1e-6 for p in puntos(e)):\n"
          "        print('origen', e.dxf.layer)\n"
          "    if e.dxftype() == 'CIRCLE' and e.dxf.layer == 'Def_Transversal':\n"
          "        c = e.dxf.center\n"
          "        print('circulo', c.x, c.y, e.dxf.radius)\n",
          {dxf.string()}, salida))
    return false;
  std::istringstream f(salida);
  for (std::string l; std::getline(f, l);) {
    std::istringstream c(l);
    std::string que;
    c >> que;
    if (que == "origen") {
      std::string capa;
      std::getline(c >> std::ws, capa);
      en_origen.push_back(capa);
    } else if (que == "circulo") {
      double x = 0.0, y = 0.0, r = 0.0;
      c >> x >> y >> r;
      circulos.push_back({x, y, r});
    }
  }
  return true;
}

// The footing of each span, by hand from MUROTIPO.dat, PANEL_H40.dat, PANEL_H40_48.dat,
// PANEL_H48.dat and MUROTIPO.cpa. Plans and elevations are drawn at x0 + 200, the entries 50
// apart from y0 = 0 (M1T1 one entry, M1T2 two, M2T1 from -150); the footing's bottom is
// 4 x (the span's largest Z1) above y0, its top HZ higher (the span's first entry's HZ at the
// start, its last entry's at the end).
//   M1T1: 5 x H40 (B1 + B2 + BC = 2.40) on the first span of a two-span wall: 5 x 2.40 +
//         5 x 0.02 - 0.01 = 12.09; footing Z1 + Z2 = 0.60 + 2.00 = 2.60, HZ 0.60, bottom at
//         y 2.40, top 3.00.
//   M1T2: H40_48 + 4 x H48, 12.09 long; largest Z1 0.70: bottom -50 + 2.80 = -47.20, top
//         -46.60 at the start (HZ 0.60), -46.50 at the end (HZ 0.70).
//   M2T1: 4 x H40, a one-span wall: 4 x 2.40 + 4 x 0.02 - 0.02 = 9.66; bottom -150 + 2.40.
// Bars (cover 0.05, the first of RECUBRIMIENTO_CIMENTACION; stock 12.00; lap 2 x 0.53, the
// anchorage of Ø12 in the upper position at the foundation's concrete 250, the fourth value of
// the materials line; the bars run between the span's ends less the cover: 12.09 - 0.10 = 11.99,
// 9.66 - 0.10 = 9.56):
//   8, the upper distribution bars Ø12a0.25 across the common width 2.60: round(2.60 / 0.25) + 1 =
//      round(10.4) + 1 = 11 bars; hooks 0.75 x HZ = 0.45; 0.45 + 11.99 + 0.45 = 12.89 m, cut
//      into 12.00 (0.45 + 11.55) and 12.89 - 12.00 + 1.06 = 1.95; M2T1 0.45 + 9.56 + 0.45 =
//      10.46 in one piece.
//   11, the lower ones between the key and the edge: the key's top is 0.30 / 2 + 0.40 +
//      0.30 / 2 = 0.70 wide, 2.60 - 0.70 + 0.25 = 2.15 -> round(8.6) + 1 = 10 bars, lengths as 8.
//   13, the lower bars along the key's bottom, written now that the key reaches the bar
//      definitions: across its bottom width BD 0.40: round(0.40 / 0.25) + 1 = round(1.6) + 1 = 3
//      bars, lengths as 8.
//   16, the perimeter bars 4Ø12 round the footing's upper face: hooks 0.50 (Ø12 upper, concrete
//      300), legs 0.60 - 0.10 = 0.50: 0.50 + 0.50 + 11.99 + 0.50 + 0.50 = 13.99, cut into 12.00
//      and 13.99 - 12.00 + 1.06 = 3.05. In section at each end of the elevation, 0.05 + 0.03 +
//      0.006 inside it (cover, section cover, half the Ø12): four circles of radius 0.006
//      within the footing's depth.
TEST_F(EjemploMurotipo, TheFootingsBarsLieOnTheFootingAndItsScheduleMatchesTheHandCount) {
  int modo = 101;
  ConductoresPlanos.crea_muros_tipo(modo);
  ASSERT_EQ(faltas_memo(), std::vector<std::string>{});

  const struct {
    const char* dxf;
    double x_fin, y_fondo, y_inicio, y_fin;
  } tramos[] = {
      {"MUROTIPOArmM1T1.dxf", 212.09, 2.40, 3.00, 3.00},
      {"MUROTIPOArmM1T2.dxf", 212.09, -47.20, -46.60, -46.50},
      {"MUROTIPOArmM2T1.dxf", 209.66, -147.60, -147.00, -147.00},
  };
  const double dentro = 0.05 + 0.03 + 0.006;
  for (const auto& t : tramos) {
    SCOPED_TRACE(t.dxf);
    std::vector<std::string> en_origen;
    std::vector<std::vector<double>> circulos;
    if (!origen_y_cortes_ejemplo_mt(host(std::string("MUROTIPO.ZIR/") + t.dxf), en_origen,
                                    circulos))
      GTEST_SKIP() << "python3-ezdxf no está instalado";
    // Only the first span's front view starts at the origin (its corner P1 at y0 = 0): its two
    // outline lines.
    const std::vector<std::string> esperado =
        t.y_fondo > 0.0 ? std::vector<std::string>{"CONTORNO", "CONTORNO"}
                        : std::vector<std::string>{};
    EXPECT_EQ(en_origen, esperado);
    const auto cuenta = [&](double x, double techo) {
      int n = 0;
      for (const auto& c : circulos)
        n += std::fabs(c[0] - x) < 1e-6 && std::fabs(c[2] - 0.006) < 1e-9 &&
             c[1] > t.y_fondo && c[1] < techo;
      return n;
    };
    EXPECT_EQ(cuenta(200.0 + dentro, t.y_inicio), 4);
    EXPECT_EQ(cuenta(t.x_fin - dentro, t.y_fin), 4);
  }

  const struct {
    const char* dxf;
    double x_cuadro;
    std::vector<std::vector<std::string>> filas;
  } cuadros[] = {
      {"MUROTIPOArmM1T1.dxf",
       262.09,
       {{"8A", "11", "12", "12.00", "132.00"},
        {"8B", "11", "12", "1.95", "21.45"},
        {"11A", "10", "12", "12.00", "120.00"},
        {"11B", "10", "12", "1.95", "19.50"},
        {"13A", "3", "12", "12.00", "36.00"},
        {"13B", "3", "12", "1.95", "5.85"},
        {"16A", "4", "12", "12.00", "48.00"},
        {"16B", "4", "12", "3.05", "12.20"}}},
      {"MUROTIPOArmM2T1.dxf",
       259.66,
       {{"8", "11", "12", "10.46", "115.06"},
        {"11", "10", "12", "10.46", "104.60"},
        {"13", "3", "12", "10.46", "31.38"}}},
  };
  for (const auto& c : cuadros) {
    SCOPED_TRACE(c.dxf);
    const auto textos = textos_dxf_armadura_murotipo(host(std::string("MUROTIPO.ZIR/") + c.dxf));
    for (const auto& f : c.filas) EXPECT_EQ(fila_cuadro_murotipo(textos, c.x_cuadro, f[0]), f);
  }
}

}  // namespace
