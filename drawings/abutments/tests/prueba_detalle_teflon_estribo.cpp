// The catalogue-bearing detail of the bearings sheet and its dimensions and titles, against hand
// geometry.
//
// Hand data: abutment 1 at the sheet origin (0, 0), so the views' axis is xc = 10; its first
// bearing's seats ZAP 100 and ZNeopS 100.25, drawn D5 = 1.25 apart, the bearing centred on 0.625.
// Catalogue row (mm): da 400, d0 300, di 251, th 100, ta 20, tb 15, tr 15, tl 20, t6 10, tp 30,
// dt 100, ws 350, ls 450, bp 200; drawn (/200): da 2, d0 1.5, di 1.255, th 0.5, ta 0.1, tb 0.075,
// tr 0.075, tl 0.1, t6 0.05, tp 0.15, dt 0.5, ws 1.75, ls 2.25, bp 1. Levels of section A-A:
// yb 0.375, ya 0.475, band 0.55 to 0.625, L1 0.725, L2 0.775, yt 0.875. Level seats: section B-B
// 8 below A-A, plan centre at (10, −16).
//
// Line counts by hand, per section: band hatch 8 + 126, lower plinth 5, base plate 3, pot and
// band 9, piston 3, block and top plate 13 (A-A; guided 19 with the key) or 12 (B-B), closing
// lines 5 (A-A) or 6 (B-B): 172 (178 guided). Plan: 72 hidden chords; on CONTORNO the outline 12,
// the axis 2, the corner bolts 16, the bp bolts with their strips 40, the centre 4, the axis pair
// 8: 82 lines; circles: 1 di, 2 hidden (d0, da), 11 bolt circles.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "drawings/abutments/detalle_teflon_estribo.hpp"
#include "drawings/abutments/notas_teflon_estribo.hpp"
#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/cabecera_dxf.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

// The DXF layer a logical layer is written on.
std::string capa_dxf_dte(const std::string& logica, const std::filesystem::path& carpeta) {
  TArchivoTexto f;
  crea_archivo(f, ruta_sistema(carpeta / "capa_dte.tmf"));
  Reg_AtribDXF a;
  a.Capa = logica;
  escribe_linea_dxf(f, a, 0, 0, 0, 1, 1, 0);
  f.cierra();
  return a.Capa;
}

class DetalleTeflon : public PruebaHojasEstribo {
 protected:
  datos_hoja_estribo& prepara_dte(const std::string& tipo, double peralte = 0.0) {
    datos_hoja_estribo& h = hoja_estribo(1);
    datos_geometria_apoyos& a = h.apoyos[1];
    a.tipo_definitivo = tipo;
    a.angulo_peralte = peralte;
    a.deno = "POT-250";
    a.da = "400";
    a.d0 = "300";
    a.di = "251";
    a.th = "100";
    a.ta = "20";
    a.tb = "15";
    a.tr = "15";
    a.tl = "20";
    a.t6 = tipo == "3" ? "0" : "10";
    a.tp = "30";
    a.dt = tipo == "3" ? "0" : "100";
    a.ws = "350";
    a.ls = "450";
    a.bp = "200";
    a.L1 = "180";
    a.L2 = "220";
    h.tabla_apoyos.SUP[1].ZNeopS[1] = "100.25";
    h.tabla_apoyos.INF[1].ZAP[1] = "100";
    AjustesDXF.FijaTexto("Edit417", "0.4");
    memo_estribos.clear();
    return h;
  }
  void espera_dte(int k, double x, double y, const std::string& caso) {
    EXPECT_NEAR(ptos_est.Ptos_x[k], x, 1e-9) << caso << " x of point " << k;
    EXPECT_NEAR(ptos_est.Ptos_y[k], y, 1e-9) << caso << " y of point " << k;
  }
  std::map<std::string, int> cuenta_dte(const std::vector<EntidadDxfLeida>& es,
                                        const std::string& tipo) {
    std::map<std::string, int> n;
    for (const auto& e : es)
      if (e.tipo == tipo) ++n[e.capa];
    return n;
  }
  std::vector<std::string> textos_dte(const std::vector<EntidadDxfLeida>& es,
                                      const std::string& capa) {
    std::vector<std::string> t;
    for (const auto& e : es)
      if (e.tipo == "TEXT" && e.capa == capa) t.push_back(e.texto);
    return t;
  }
};

// The points the dimensions and titles read, on level seats and on seats sloping by s = 0.1
// (section B-B then 8 + 0.1 below A-A, the plan twice that).
TEST_F(DetalleTeflon, PointsOfTheThreeViewsAgainstHandGeometry) {
  const double s01 = std::asin(0.1);
  for (const double peralte : {0.0, s01}) {
    const std::string caso = peralte == 0.0 ? "level" : "slope 0.1";
    const double s = std::sin(peralte);
    dibuja_detalle_teflon_estribo(prepara_dte("2", peralte));
    const double yB = -8 - 1.0 * s;  // B-B's seat
    const double yc = 2 * yB;        // plan centre
    espera_dte(352, 10 - 1.25, -1.25 * s, caso);
    espera_dte(367, 10, 0, caso);
    espera_dte(369, 10, 0.375, caso);
    espera_dte(370, 10, 0.55, caso);
    espera_dte(373, 10 - 0.75, 0.625, caso);
    espera_dte(379, 10 + 0.6275, 0.775, caso);
    espera_dte(383, 10 - 0.875, 0.875, caso);
    espera_dte(387, 10 - 1.125, 1.25 - 1.125 * s, caso);
    espera_dte(390, 10 - 0.25, 0.775, caso);
    espera_dte(396, 10, 0.875, caso);
    espera_dte(398, 10, 0.475, caso);
    espera_dte(469, 10, yB + 0.375, caso);
    espera_dte(483, 10 - 1.125, yB + 0.875, caso);
    espera_dte(488, 10 + 1.375, yB + 1.25 + 1.375 * s, caso);
    espera_dte(496, 10, yB + 0.875, caso);
    espera_dte(513, 10, yc, caso);
    espera_dte(515, 10 - 1.075, yc - 1.125, caso);
    espera_dte(519, 10 + 1.075, yc + 1.125, caso);
    espera_dte(533, 9.5, yc + 0.5, caso);
    espera_dte(535, 10 - 0.6275, yc + 0.6275, caso);
    EXPECT_TRUE(memo_estribos.empty()) << caso;
    lee_datos_hojas();
  }
}

// Entity counts by layer against the hand counts, for the free, fixed and guided bearings: only
// section A-A of the guided bearing has the key (six more lines).
TEST_F(DetalleTeflon, LineAndCircleCountsByTypeAgainstHandCount) {
  struct Caso {
    const char* tipo;
    int neoprenos;
  };
  for (const Caso c : {Caso{"2", 344}, Caso{"3", 344}, Caso{"4", 350}}) {
    dibuja_detalle_teflon_estribo(prepara_dte(c.tipo));
    const auto es = entidades_hoja();
    const auto lineas = cuenta_dte(es, "LINE");
    const auto circulos = cuenta_dte(es, "CIRCLE");
    const std::string neo = capa_dxf_dte("NEOPRENOS", host(""));
    const std::string oculto = capa_dxf_dte("CONTORNO OCULTO", host(""));
    const std::string contorno = capa_dxf_dte("CONTORNO", host(""));
    ASSERT_NE(neo, contorno);
    EXPECT_EQ(lineas.at(neo), c.neoprenos) << c.tipo;
    EXPECT_EQ(lineas.at(oculto), 72) << c.tipo;
    EXPECT_EQ(lineas.at(contorno), 82) << c.tipo;
    EXPECT_EQ(circulos.at(neo), 1) << c.tipo;
    EXPECT_EQ(circulos.at(oculto), 2) << c.tipo;
    EXPECT_EQ(circulos.at(contorno), 11) << c.tipo;
    lee_datos_hojas();
  }
}

// The band of section A-A, 0.075 high and 1.255 wide, takes 8 horizontal hatch lines (offsets 0
// to 0.07) and 126 vertical ones (0 to 1.25).
TEST_F(DetalleTeflon, BandHatchOfSectionAA) {
  dibuja_detalle_teflon_estribo(prepara_dte("2"));
  const auto es = entidades_hoja();
  int horizontales = 0, verticales = 0;
  for (const auto& e : es) {
    if (e.tipo != "LINE" || e.y1 > 1.0 || e.y1 < 0.0) continue;
    if (std::fabs(e.x1 - 9.3725) < 1e-4 && std::fabs(e.x2 - 10.6275) < 1e-4 && e.y1 == e.y2 &&
        e.y1 > 0.5525 && e.y1 < 0.6255)
      ++horizontales;
    if (e.x1 == e.x2 && std::fabs(e.y1 - 0.625) < 1e-4 && std::fabs(e.y2 - 0.55) < 1e-4 &&
        e.x1 > 9.3724 && e.x1 < 10.6276)
      ++verticales;
  }
  EXPECT_EQ(horizontales, 8 + 1);  // the band's top line 375 → 376 lies on the first
  EXPECT_EQ(verticales, 126 + 1);  // and its left side 375 → 271 on the first vertical
}

// The dimension texts: all 33 for the free (and guided) bearing, without the three of the block
// of width dt for the fixed one; the file holds the same texts in the same order.
TEST_F(DetalleTeflon, DimensionTextsOfFreeAndFixedBearings) {
  const std::vector<std::string> libre = {
      "50",      "WS:=350", "50",      "Dt:=100", "t6:=10",  "Tl:=20",  "Tr:=15",
      "Tb:=15",  "Tp:=30",  "ta:=20",  "Th:=100", "Di:=251", "D0:=300", "Da:=400",
      "50",      "50",      "50",      "Ls:=450", "50",      "Dt:=100", "Th:=100",
      "Di:=251", "D0:=300", "Da:=400", "50",      "50",      "Di:=251", "D0:=300",
      "Da:=400", "Bp:=200", "L1:=180", "L2:=220", "450"};
  ASSERT_EQ(libre.size(), 33u);
  for (const char* tipo : {"2", "4", "3"}) {
    std::vector<std::string> esperados = libre;
    if (std::string(tipo) == "3") {
      esperados.erase(esperados.begin() + 19);  // row 20
      esperados.erase(esperados.begin() + 3, esperados.begin() + 5);  // rows 4 and 5
    }
    dibuja_detalle_teflon_estribo(prepara_dte(tipo));
    std::vector<std::string> lista;
    for (const auto& c : cotas_detalle_neopreno_teflon(*hoja)) lista.push_back(c.texto);
    EXPECT_EQ(lista, esperados) << tipo;
    const auto es = entidades_hoja();
    EXPECT_EQ(textos_dte(es, capa_dxf_dte("COTAS", host(""))), esperados) << tipo;
    lee_datos_hojas();
  }
}

// Both "Th:=" dimensions span the bearing's height, bottom yb to top yt of their section (0.5
// drawn); in the file their lower extension lines stand at yb, at the rows' offsets with "SP_0"
// 0.4 halved (row 3: 0.2 + 0.6 left of X387; row 1 in B-B: 0.2).
TEST_F(DetalleTeflon, ThicknessDimensionsSpanTheBearingHeight) {
  dibuja_detalle_teflon_estribo(prepara_dte("2"));
  std::vector<cota_detalle_teflon> th;
  for (const auto& c : cotas_detalle_neopreno_teflon(*hoja))
    if (c.texto == "Th:=100") th.push_back(c);
  ASSERT_EQ(th.size(), 2u);
  EXPECT_NEAR(th[0].L, 0.5, 1e-12);
  EXPECT_NEAR(th[0].y, 0.875, 1e-12);
  EXPECT_EQ(th[0].fila, 3);
  EXPECT_NEAR(th[1].L, 0.5, 1e-12);
  EXPECT_NEAR(th[1].y, -8 + 0.875, 1e-12);
  EXPECT_EQ(th[1].fila, 1);

  const auto es = entidades_hoja();
  const auto hay_linea = [&](double x, double y) {
    return std::any_of(es.begin(), es.end(), [&](const EntidadDxfLeida& e) {
      return e.tipo == "LINE" && std::fabs(e.x1 - x) < 1e-4 && std::fabs(e.y1 - y) < 1e-4 &&
             std::fabs(e.y2 - y) < 1e-4;
    });
  };
  EXPECT_TRUE(hay_linea(8.875 - 0.8, 0.375));      // A-A, row 3, at yb
  EXPECT_TRUE(hay_linea(8.625 - 0.2, -8 + 0.375));  // B-B (X487 from ls), row 1, at yb
  EXPECT_FALSE(hay_linea(8.625 - 0.4, -8 + 0.375)) << "SP_0 not halved";
}

// "SP_0" holds its text again after the detail, also when a dimension throws (a dimension
// setting that is not a number).
TEST_F(DetalleTeflon, DimensionOffsetRestoredOnEveryPath) {
  dibuja_detalle_teflon_estribo(prepara_dte("2"));
  EXPECT_EQ(AjustesDXF.Texto("Edit417"), "0.4");

  lee_datos_hojas();
  datos_hoja_estribo& h = prepara_dte("2");
  AjustesDXF.FijaTexto("Edit417", "0.40");
  AjustesDXF.FijaTexto("Edit419", "alto");
  EXPECT_THROW(dibuja_detalle_teflon_estribo(h), ErrorConversion);
  EXPECT_EQ(AjustesDXF.Texto("Edit417"), "0.40");
}

// Bad data draw nothing and say so on the memo, naming the abutment and the bearing.
TEST_F(DetalleTeflon, BadDataDrawsNothingAndNamesTheBearing) {
  struct Caso {
    const char* nombre;
    void (*cambia)(datos_hoja_estribo&);
    const char* motivo;
  };
  const Caso casos[] = {
      {"not in the catalogue", [](datos_hoja_estribo& h) { h.apoyos[1].da = "0"; },
       "sin su fila del catálogo"},
      {"type 5 reads no row",
       [](datos_hoja_estribo& h) {
         h.apoyos[1].tipo_definitivo = "5";
         h.apoyos[1].di = "0";
       },
       "sin su fila del catálogo"},
      {"value not a number", [](datos_hoja_estribo& h) { h.apoyos[1].tr = "1,5"; }, "tr"},
      {"level not a number", [](datos_hoja_estribo& h) { h.tabla_apoyos.INF[1].ZAP[1] = "x"; },
       "ZAP"},
      {"SP_0 not a number", [](datos_hoja_estribo&) { AjustesDXF.FijaTexto("Edit417", "a"); },
       "SP_0"},
  };
  for (const Caso& c : casos) {
    datos_hoja_estribo& h = prepara_dte("2");
    c.cambia(h);
    dibuja_detalle_teflon_estribo(h);
    EXPECT_TRUE(entidades_hoja().empty()) << c.nombre;
    ASSERT_EQ(memo_estribos.size(), 1u) << c.nombre;
    EXPECT_NE(memo_estribos[0].find("estribo 1"), std::string::npos) << memo_estribos[0];
    EXPECT_NE(memo_estribos[0].find("POT-250"), std::string::npos) << memo_estribos[0];
    EXPECT_NE(memo_estribos[0].find(c.motivo), std::string::npos) << memo_estribos[0];
    lee_datos_hojas();
  }
}

// Titles and notes by type, and one detail drawn by the DXF reader's renderer is not blank.
TEST_F(DetalleTeflon, TitlesByTypeAndDetailRendersNotBlank) {
  struct Caso {
    const char* tipo;
    const char* titulo;
  };
  for (const Caso c : {Caso{"2", "DETALLE NEOPRENO-TEFLON LIBRE"},
                       Caso{"3", "DETALLE NEOPRENO-TEFLON FIJO"},
                       Caso{"4", "DETALLE NEOPRENO-TEFLON GUIADO"}}) {
    dibuja_detalle_teflon_estribo(prepara_dte(c.tipo));
    const auto es = entidades_hoja();
    const std::vector<std::string> notas = textos_dte(es, capa_dxf_dte("NOTAS", host("")));
    const std::vector<std::string> esperadas = {
        "SECCION A-A", "NEOPRENO TEFLON", "SECCION B-B",
        "PLANTA",      c.titulo,          "ESCALA 1:50",
        "(NOTA.- Todas las cotas est\xE1n en mm)."};  // the file is in Windows-1252
    EXPECT_EQ(notas, esperadas) << c.tipo;
    const auto titulo = std::find_if(es.begin(), es.end(), [&](const EntidadDxfLeida& e) {
      return e.texto == c.titulo;
    });
    ASSERT_NE(titulo, es.end());
    EXPECT_NEAR(titulo->x1, 10 - 1.075, 1e-4);
    EXPECT_NEAR(titulo->y1, -16 - 1.125 - 7.0, 1e-4);
    lee_datos_hojas();
  }

  dibuja_detalle_teflon_estribo(prepara_dte("4"));
  entidades.cierra();
  TArchivoTexto f;
  escribe_cabecera_dxf(f, sistema("teflon.dxf"));
  completa_archivo_dxf(f, sistema("hoja.tmf"));
  const AuditoriaDxf a = audita_dxf(host("teflon.dxf"));
  if (!a.disponible) GTEST_SKIP() << "python3-ezdxf is not installed";
  EXPECT_TRUE(a.limpio()) << a.informe;
  std::string informe;
  const int distintos = pinta_dxf(host("teflon.dxf"), host("teflon.png"), &informe);
  if (distintos == -1) GTEST_SKIP() << "the drawing add-on of python3-ezdxf is not installed";
  ASSERT_GE(distintos, 0) << informe;
  EXPECT_GT(distintos, 2000) << informe;
}

}  // namespace
