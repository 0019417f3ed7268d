// The setting-out tables sheet of an abutment: its construction points, grid and centred cell
// texts against values worked out by hand from a settings fixture (point table columns 2.0, 3.0,
// 3.0, 2.5 with rows 0.6; bearing table label column 1.5, bearing columns 2.0, rows 0.5), the
// seven- and eight-row point tables, bearing tables of three and of no bearings, bad settings and
// counts, and one sheet drawn by the DXF reader's renderer.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "drawings/abutments/cuadros_replanteo_estribo.hpp"
#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"
#include "dxf/cabecera_dxf.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

struct texto_esperado_cuadros {
  std::string texto;
  double x, y;
};

class CuadrosReplanteo : public PruebaHojasEstribo {
 protected:
  void SetUp() override {
    PruebaHojasEstribo::SetUp();
    const std::vector<std::pair<int, std::string>> ajustes = {
        {436, "2.0"}, {437, "3.0"}, {438, "3.0"},  {439, "2.5"},  {440, "0.6"},
        {441, "0.4"}, {442, "0.35"}, {443, "0.25"}, {444, "3"},   {445, "5"},
        {446, "CUADRO DE REPLANTEO"},
        {447, "1.5"}, {448, "2.0"}, {449, "0.5"},  {450, "0.3"},  {451, "0.3"},
        {452, "0.2"}, {453, "4"},   {454, "6"},    {455, "COTAS DE APOYOS"}};
    for (const auto& [n, v] : ajustes) AjustesDXF.FijaTexto("Edit" + std::to_string(n), v);
    capas_cuadros[0] = AjustesDXF.Texto("ComboBox6");
    capas_cuadros[1] = AjustesDXF.Texto("ComboBox7");
    // Layer slots that map nothing: the entities keep the logical layer names.
    AjustesDXF.FijaTexto("ComboBox6", "ninguna");
    AjustesDXF.FijaTexto("ComboBox7", "ninguna");
  }

  // A new entity file and a clean memo for the next drawing of the same test.
  void reabre_cuadros() {
    if (entidades.abierto()) entidades.cierra();
    crea_archivo(entidades, sistema("hoja.tmf"));
    memo_estribos.clear();
  }

  // Sheet record of abutment k at (x, y) with hand-written setting-out texts, the slab's
  // cross-fall type and n bearings whose ZNMB levels are 100.4, 100.5 … and ZAP levels 98.1 …
  datos_hoja_estribo& hoja_cuadros(int k, double x, double y, const std::string& peralte_losa,
                                   int n) {
    datos_hoja_estribo& h = hoja_estribo(k);
    x0 = x;
    y0 = y;
    tabla_replanteo_estribos& t = copia->tabla_estribos;
    t.CO[k] = {"1234.567", "5678.901", "100.250", "45.5"};
    t.AO[k].x = "1230.1";
    t.AO[k].y = "5670.2";
    t.AO[k].z = "99.9";
    t.A4[k].x = "12.5";
    t.A4[k].y = "-3";
    t.A4[k].z = "101";
    t.A00[k].x = "1235.5";
    t.A00[k].y = "5679.25";
    t.A00[k].z = "100.125";
    copia->peralte_losa.peralte = peralte_losa;
    copia->apoyos[k].numero_apoyos = std::to_string(n);
    for (int j = 1; j <= n; ++j) {
      copia->tabla_apoyos.SUP[k].ZNMB[j] = formatea_fijo(100.4 + 0.1 * (j - 1), 3);
      copia->tabla_apoyos.INF[k].ZAP[j] = formatea_fijo(98.1 + 0.1 * (j - 1), 3);
    }
    return h;
  }

  static const EntidadDxfLeida* texto_cuadros(const std::vector<EntidadDxfLeida>& e,
                                              const std::string& t) {
    for (const auto& x : e)
      if (x.tipo == "TEXT" && x.texto == t) return &x;
    return nullptr;
  }
  static int cuenta_cuadros(const std::vector<EntidadDxfLeida>& e, const std::string& tipo) {
    int n = 0;
    for (const auto& x : e) n += x.tipo == tipo ? 1 : 0;
    return n;
  }

  std::string capas_cuadros[2];  // the layer slots of the shipped settings
};

// Abutment 2 one row down (all y negative) with three bearings: the points, the centred cell
// texts of both tables, the titles, layers, colours and heights, and the record as it is left.
TEST_F(CuadrosReplanteo, BothTablesAgainstHandValues) {
  datos_hoja_estribo& h = hoja_cuadros(2, 300.0, -100.0, "0", 3);
  ptos_est.Ptos_x[146] = 7.0;
  ptos_est.Ptos_y[146] = 8.0;
  AtributosDXF.AnguloTexto = 90.0;  // as a vertical dimension of an earlier sheet leaves it
  dibuja_cuadros_replanteo_estribo(h);

  const struct {
    int n;
    double x, y;
  } puntos[] = {{131, 300, -100},     {132, 302, -100},     {133, 305, -100},
                {134, 308, -100},     {135, 310.5, -100},   {136, 310.5, -100.6},
                {139, 310.5, -102.4}, {142, 310.5, -104.2}, {143, 312.5, -100},
                {144, 314, -100},     {145, 316, -100},     {147, 316, -100.5},
                {148, 316, -101},     {149, 316, -101.5},   {146, 7, 8}};
  for (const auto& p : puntos) {
    EXPECT_NEAR(ptos_est.Ptos_x[p.n], p.x, 1e-9) << p.n;
    EXPECT_NEAR(ptos_est.Ptos_y[p.n], p.y, 1e-9) << p.n;
  }
  EXPECT_TRUE(memo_tiene_estribos("Procesando:Ptos[131]"));
  EXPECT_TRUE(memo_tiene_estribos("Procesando:Ptos[149]"));
  EXPECT_EQ(AtributosDXF.Entero2, 0);
  EXPECT_DOUBLE_EQ(AtributosDXF.AlturaTexto, 0.2);
  EXPECT_EQ(AtributosDXF.Capa, "CUADROS(TEXTO)");

  const std::vector<EntidadDxfLeida> e = entidades_hoja();
  // Cells: x = left + |w − 0.9·h·c| / 2, y = bottom + |t − h| / 2 (c without the point).
  const texto_esperado_cuadros textos[] = {
      {"PUNTO", 300.4375, -100.425},     // 2.0 wide, 5 characters at 0.25
      {"Z", 309.1375, -100.425},         // column 4, 2.5 wide
      {"1234.567", 302.7125, -101.025},  // 8 characters with a point in a cell 3.0 x 0.6
      {"100.250", 308.575, -101.025},    // the Z of CO in column 4
      {"A4", 300.775, -104.025},         // seventh row
      {"-3", 306.275, -104.025},
      {"Z1", 314.82, -100.35},           // bearing headers: 2.0 x 0.5 at 0.2
      {"Z3", 318.82, -100.35},
      {"SUP", 312.98, -100.85},          // label column 1.5 wide
      {"INF", 312.98, -101.35},
      {"100.400", 314.46, -100.85},      // ZNMB of bearing 1
      {"100.600", 318.46, -100.85},      // of bearing 3
      {"98.200", 316.55, -101.35},       // ZAP of bearing 2
  };
  for (const auto& t : textos) {
    const EntidadDxfLeida* x = texto_cuadros(e, t.texto);
    ASSERT_NE(x, nullptr) << t.texto;
    EXPECT_NEAR(x->x1, t.x, 1e-4) << t.texto;
    EXPECT_NEAR(x->y1, t.y, 1e-4) << t.texto;
    EXPECT_EQ(x->capa, "CUADROS(TEXTO)") << t.texto;
  }
  EXPECT_EQ(texto_cuadros(e, "A00"), nullptr);
  EXPECT_EQ(texto_cuadros(e, "1235.5"), nullptr);
  EXPECT_EQ(texto_cuadros(e, "45.5"), nullptr);

  const EntidadDxfLeida* t1 = texto_cuadros(e, "CUADRO DE REPLANTEO");
  ASSERT_NE(t1, nullptr);
  EXPECT_NEAR(t1->x1, 300.0, 1e-9);
  EXPECT_NEAR(t1->y1, -99.6, 1e-9);
  EXPECT_DOUBLE_EQ(t1->altura, 0.35);
  EXPECT_EQ(t1->color, 3);
  const EntidadDxfLeida* t2 = texto_cuadros(e, "COTAS DE APOYOS");
  ASSERT_NE(t2, nullptr);
  EXPECT_NEAR(t2->x1, 312.5, 1e-9);
  EXPECT_NEAR(t2->y1, -99.7, 1e-9);
  EXPECT_DOUBLE_EQ(t2->altura, 0.3);
  EXPECT_EQ(t2->color, 4);
  EXPECT_EQ(texto_cuadros(e, "1234.567")->color, 5);
  EXPECT_DOUBLE_EQ(texto_cuadros(e, "1234.567")->altura, 0.25);
  EXPECT_EQ(texto_cuadros(e, "Z2")->color, 6);
  EXPECT_DOUBLE_EQ(texto_cuadros(e, "Z2")->altura, 0.2);

  // Point table: 4 top segments, 7 row lines, 5 columns; bearing table: top and 3 rows of the
  // label column, its 2 sides, top and right edge of each of the 9 cells, the bottom edge.
  EXPECT_EQ(cuenta_cuadros(e, "LINE"), 16 + 6 + 18 + 1);
  // Title and 7 × 4 cells; title, 3 headers, 2 labels and 2 × 3 levels.
  EXPECT_EQ(cuenta_cuadros(e, "TEXT"), 29 + 12);
  for (const auto& x : e) {
    if (x.tipo == "LINE") {
      EXPECT_EQ(x.capa, "CUADROS(LINEAS)");
      EXPECT_EQ(x.color, x.x1 < 311 ? 5 : 6);
    } else {
      EXPECT_EQ(x.angulo, 0.0) << x.texto;
    }
  }
}

// peralte "1" adds the A00 row: the row line at y0 − 8R and the columns down to it; any other
// text leaves seven rows.
TEST_F(CuadrosReplanteo, SevenOrEightRowsByTheCrossFall) {
  const struct {
    std::string peralte;
    int lineas;
    double fondo;
    bool con_A00;
  } casos[] = {{"1", 17, -4.8, true}, {"0", 16, -4.2, false}, {"2", 16, -4.2, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.peralte);
    reabre_cuadros();
    dibuja_cuadros_replanteo_estribo(hoja_cuadros(1, 0.0, 0.0, c.peralte, 0));
    const std::vector<EntidadDxfLeida> e = entidades_hoja();
    int lineas = 0;
    double fondo = 0.0;
    for (const auto& x : e) {
      if (x.tipo != "LINE" || x.x1 > 10.5 + 1e-9) continue;
      ++lineas;
      fondo = std::min({fondo, x.y1, x.y2});
    }
    EXPECT_EQ(lineas, c.lineas);
    EXPECT_NEAR(fondo, c.fondo, 1e-9);
    const EntidadDxfLeida* a00 = texto_cuadros(e, "A00");
    EXPECT_EQ(a00 != nullptr, c.con_A00);
    if (a00 != nullptr) {
      EXPECT_NEAR(a00->y1, -4.8 + 0.175, 1e-9);
    }
    const EntidadDxfLeida* z = texto_cuadros(e, "100.125");
    EXPECT_EQ(z != nullptr, c.con_A00);
    if (z != nullptr) {
      EXPECT_NEAR(z->x1, 8.0 + (2.5 - 0.9 * 0.25 * 6) / 2.0, 1e-9);
    }
    EXPECT_NEAR(ptos_est.Ptos_y[143], 0.0, 1e-12);  // overwritten by the bearing table
  }
}

// No bearings: the label column with SUP and INF, a bottom edge of zero length, no columns.
TEST_F(CuadrosReplanteo, NoBearingsDrawsTheLabelColumnOnly) {
  dibuja_cuadros_replanteo_estribo(hoja_cuadros(1, 0.0, 0.0, "0", 0));
  const std::vector<EntidadDxfLeida> e = entidades_hoja();
  EXPECT_EQ(cuenta_cuadros(e, "LINE"), 16 + 6 + 1);
  EXPECT_EQ(cuenta_cuadros(e, "TEXT"), 29 + 3);
  EXPECT_NE(texto_cuadros(e, "SUP"), nullptr);
  EXPECT_NE(texto_cuadros(e, "INF"), nullptr);
  EXPECT_EQ(texto_cuadros(e, "Z1"), nullptr);
  // The last line is the bottom edge of the (empty) bearing columns.
  const auto ultima = std::find_if(e.rbegin(), e.rend(), [](const EntidadDxfLeida& x) {
    return x.tipo == "LINE";
  });
  ASSERT_NE(ultima, e.rend());
  const EntidadDxfLeida& fondo = *ultima;
  EXPECT_NEAR(fondo.x1, 14.0, 1e-9);
  EXPECT_NEAR(fondo.x2, 14.0, 1e-9);
  EXPECT_NEAR(fondo.y1, -1.5, 1e-9);
}

// A setting that is not a number, or a bearing count the table cannot hold: one memo line naming
// the abutment and why, nothing drawn. A title over 255 characters is cut.
TEST_F(CuadrosReplanteo, BadSettingsAndCountsDrawNothing) {
  const struct {
    int edit;
    std::string valor, apoyos, memo;
  } casos[] = {
      {440, "0,6", "2", "CDR_4 (Edit440) no es un número (0,6)"},
      {449, "", "2", "CDR_2 (Edit449) no es un número ()"},
      {445, "2.5", "2", "CLR_1 (Edit445) no es un número entero (2.5)"},
      {453, "rojo", "2", "CLR_0 (Edit453) no es un número entero (rojo)"},
      {0, "", "16", "numero_apoyos no es un número entero de 0 a 15 (16)"},
      {0, "", "-1", "numero_apoyos no es un número entero de 0 a 15 (-1)"},
      {0, "", "dos", "numero_apoyos no es un número entero de 0 a 15 (dos)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.memo);
    reabre_cuadros();
    const std::string campo = "Edit" + std::to_string(c.edit == 0 ? 436 : c.edit);
    const std::string bueno = AjustesDXF.Texto(campo);
    if (c.edit != 0) AjustesDXF.FijaTexto(campo, c.valor);
    datos_hoja_estribo& h = hoja_cuadros(2, 300.0, -100.0, "0", 2);
    copia->apoyos[2].numero_apoyos = c.apoyos;
    dibuja_cuadros_replanteo_estribo(h);
    EXPECT_TRUE(memo_tiene_estribos("Cuadros de replanteo del estribo 2 no dibujados: " + c.memo));
    EXPECT_TRUE(entidades_hoja().empty());
    EXPECT_EQ(ptos_est.Ptos_x[131], 0.0);
    AjustesDXF.FijaTexto(campo, bueno);
  }
  reabre_cuadros();
  AjustesDXF.FijaTexto("Edit446", std::string(300, 'T'));
  dibuja_cuadros_replanteo_estribo(hoja_cuadros(1, 0.0, 0.0, "0", 1));
  EXPECT_NE(texto_cuadros(entidades_hoja(), std::string(255, 'T')), nullptr);
}

// The eight-row point table and a table of three bearings, on the layers of the shipped
// settings, make a clean DXF that the renderer draws with ink.
TEST_F(CuadrosReplanteo, TablesRenderNotBlank) {
  AjustesDXF.FijaTexto("ComboBox6", capas_cuadros[0]);
  AjustesDXF.FijaTexto("ComboBox7", capas_cuadros[1]);
  datos_hoja_estribo& h = hoja_cuadros(2, 300.0, 0.0, "1", 3);
  dibuja_cuadros_replanteo_estribo(h);
  entidades.cierra();
  TArchivoTexto dxf;
  escribe_cabecera_dxf(dxf, sistema("cuadros.dxf"));
  completa_archivo_dxf(dxf, sistema("hoja.tmf"));
  const AuditoriaDxf a = audita_dxf(host("cuadros.dxf"));
  if (!a.disponible) GTEST_SKIP() << "python3-ezdxf is not installed";
  EXPECT_TRUE(a.limpio()) << a.informe;
  EXPECT_EQ(a.cuenta("LINE"), 17 + 6 + 18 + 1);
  EXPECT_EQ(a.cuenta("TEXT"), 33 + 12);
  std::string informe;
  const int distintos = pinta_dxf(host("cuadros.dxf"), host("cuadros.png"), &informe);
  if (distintos == -1) GTEST_SKIP() << "the drawing add-on is not installed";
  ASSERT_GE(distintos, 0) << informe;
  EXPECT_GT(distintos, 2000) << informe;
}

}  // namespace
