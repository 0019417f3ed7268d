// The bar-shape sketches of the schedule table read back from the entity file
// they write: a straight bar, an L, a stirrup, a bent-up bar, the hook arcs and
// the hoop point by point against coordinates worked out by hand from the shape
// tables (X = 1, Y = 2, W = 0.5, h = 0.15, v[i] = i + 0.5, anchorage 0.25); the
// label rules; the values and anchorage each type reads; the types without a
// sketch; and every type drawn once into one DXF drawing that the Python DXF
// reader audits clean.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/ruta.hpp"
#include "drawings/detailing/despiece_barras.hpp"
#include "drawings/detailing/formas_barras.hpp"
#include "drawings/detailing/replanteo_barras.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/cabecera_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"

namespace {

// v[i] = i + 0.5.
ValoresForma frm_valores() {
  ValoresForma v;
  for (int i = 1; i <= 20; ++i)
    v[i] = i + 0.5;
  return v;
}

// An expected entity: a LINE (colour, two points) or a TEXT (text, start point,
// angle).
struct FrmEsperada {
  std::string tipo;
  int color;
  double x1, y1, x2, y2; // a TEXT: x2 is its angle
  std::string texto;
};
FrmEsperada frm_linea(int color, double x1, double y1, double x2, double y2) {
  return {"LINE", color, x1, y1, x2, y2, ""};
}
FrmEsperada frm_texto(const std::string &t, double x, double y, double angulo) {
  return {"TEXT", 1, x, y, angulo, 0, t};
}

class FormasBarras : public PruebaDespiece {
protected:
  void SetUp() override {
    PruebaDespiece::SetUp();
    reinicia_contador_entidades_dxf();
  }
  void TearDown() override {
    reinicia_contador_entidades_dxf();
    reinicia_ajustes_dxf();
    PruebaDespiece::TearDown();
  }

  // The entity-file lines of one call of the dispatcher, the handle counter
  // reset first.
  std::vector<std::string> frm_lineas(int tipo, const ValoresForma &v,
                                      double anclaje, double x = 1.0,
                                      double y = 2.0,
                                      const std::string &base = "",
                                      const std::string &pos = "") {
    reinicia_contador_entidades_dxf();
    Reg_AtribDXF atrib;
    atrib.Capa = "CUADRO_DE_DESPIECE";
    atrib.AlturaTexto = 0.2;
    TArchivoTexto f;
    f.asigna(sistema("forma.ent"));
    EXPECT_TRUE(f.crea());
    dibuja_forma_barra_dxf(f, base, atrib, x, y, tipo, 0.5, 0.15, v, anclaje,
                           pos, 1);
    f.cierra();
    return lineas_host(host("forma.ent"));
  }
};

TEST_F(FormasBarras, RectaLEstriboDobladaYGanchosPuntoAPunto) {
  const std::map<int, std::vector<FrmEsperada>> casos = {
      // straight bar: one line of 2W, the label v[1] + 2·anc centred 0.17 below
      {3, {frm_linea(5, 1, 2, 2, 2), frm_texto("2.00", 1.34, 1.83, 0)}},
      // L, leg up at the start: the leg's label at 90 left of it, v[1] + anc
      // under the bar
      {1,
       {frm_linea(5, 1, 2, 1, 2.15), frm_texto("2.50", 0.97, 1.915, 90),
        frm_linea(5, 1, 2, 2, 2), frm_texto("1.75", 1.34, 1.83, 0)}},
      // closed stirrup of side 0.25 with its hook at the upper right corner
      {11,
       {frm_linea(5, 1, 2, 1, 2.25), frm_texto("2.50", 0.97, 1.965, 90),
        frm_linea(5, 1, 2.25, 1.25, 2.25), frm_texto("1.50", 0.965, 2.28, 0),
        frm_linea(5, 1.25, 2, 1.25, 2.25), frm_texto("4.50", 1.36, 1.965, 90),
        frm_linea(5, 1, 2, 1.25, 2), frm_texto("3.50", 0.965, 1.88, 0),
        frm_linea(5, 1.2, 2.25, 1.15, 2.2),
        frm_linea(5, 1.25, 2.2, 1.2, 2.15)}},
      // bent-up bar: descent label normalised to 360 − 16.70, ascent 50.19
      // carrying anc,
      // both centred on their segments and lifted 0.03; the depth label not
      // centred
      {6,
       {frm_linea(5, 1, 2, 1, 2.15), frm_texto("2.50", 0.97, 1.915, 90),
        frm_linea(5, 1, 2, 1.5, 1.85),
        frm_texto("1.50", 1.096748, 2.000976, 343.300756),
        frm_linea(5, 1.5, 1.85, 1.75, 1.85), frm_texto("3.50", 1.465, 1.74, 0),
        frm_linea(5, 1.75, 1.85, 2, 2.15),
        frm_texto("4.75", 1.77257, 1.907085, 50.194429),
        frm_linea(1, 0.73, 2.03, 0.73, 1.82), frm_texto("5.50", 0.57, 1.82, 90),
        frm_linea(1, 2.1, 1.82, 2.1, 2.18), frm_texto("6.50", 2.21, 1.84, 90)}},
  };
  for (const auto &[tipo, esperadas] : casos) {
    const std::vector<EntidadDxfLeida> e =
        lee_entidades_dxf(frm_lineas(tipo, frm_valores(), 0.25));
    ASSERT_EQ(e.size(), esperadas.size()) << "tipo " << tipo;
    for (std::size_t i = 0; i < e.size(); ++i) {
      const FrmEsperada &q = esperadas[i];
      SCOPED_TRACE("tipo " + std::to_string(tipo) + " entidad " +
                   std::to_string(i));
      EXPECT_EQ(e[i].tipo, q.tipo);
      EXPECT_EQ(e[i].color, q.color);
      EXPECT_NEAR(e[i].x1, q.x1, 1e-4);
      EXPECT_NEAR(e[i].y1, q.y1, 1e-4);
      if (q.tipo == "LINE") {
        EXPECT_NEAR(e[i].x2, q.x2, 1e-4);
        EXPECT_NEAR(e[i].y2, q.y2, 1e-4);
      } else {
        EXPECT_EQ(e[i].texto, q.texto);
        EXPECT_NEAR(e[i].angulo, q.x2, 1e-5);
        EXPECT_NEAR(e[i].altura, 0.08, 1e-12);
      }
    }
  }
  // The hooks of type 13 and the hoop of type 12 as ARC and CIRCLE in bar
  // colour; the second hook's end angle written as 450.
  struct FrmCurva {
    int tipo, indice;
    const char *entidad;
    double xc, yc, radio, a0, a1;
  };
  for (const FrmCurva &c :
       {FrmCurva{13, 6, "ARC", 1.0, 2.075, 0.075, 90.0, 270.0},
        FrmCurva{13, 7, "ARC", 2.0, 2.075, 0.075, 270.0, 450.0},
        FrmCurva{12, 0, "CIRCLE", 1.0, 2.0, 0.125, 0.0, 0.0}}) {
    const std::vector<EntidadDxfLeida> e =
        lee_entidades_dxf(frm_lineas(c.tipo, frm_valores(), 0.25));
    ASSERT_LT(static_cast<std::size_t>(c.indice), e.size());
    const EntidadDxfLeida &a = e[static_cast<std::size_t>(c.indice)];
    SCOPED_TRACE("tipo " + std::to_string(c.tipo) + " entidad " +
                 std::to_string(c.indice));
    EXPECT_EQ(a.tipo, c.entidad);
    EXPECT_EQ(a.color, 5);
    EXPECT_NEAR(a.x1, c.xc, 1e-4);
    EXPECT_NEAR(a.y1, c.yc, 1e-4);
    EXPECT_NEAR(a.altura, c.radio, 1e-4);
    EXPECT_NEAR(a.angulo, c.a0, 1e-4);
    EXPECT_NEAR(a.angulo_fin, c.a1, 1e-4);
  }
}

TEST_F(FormasBarras, EtiquetasConDosDecimalesCortadasAOchoCaracteres) {
  const struct {
    double valor;
    const char *texto;
  } casos[] = {{3.5, "3.50"},
               {-0.125, "-0.13"},
               {0.0, "0.00"},
               {1234567.89, "1234567."},
               {12345678.0, "12345678"},
               {-0.001, "0.00"}};
  for (const auto &c : casos) {
    EXPECT_EQ(texto_etiqueta_forma(c.valor), c.texto) << c.valor;
  }
  // A cut label is centred as its 8 characters: under a straight bar it starts
  // at X + W − 0.32.
  ValoresForma v;
  v[1] = 1234567.89;
  const std::vector<EntidadDxfLeida> e =
      lee_entidades_dxf(frm_lineas(3, v, 0.0));
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[1].texto, "1234567.");
  EXPECT_NEAR(e[1].x1, 1.0 + 0.5 - 0.32, 1e-4);
}

TEST_F(FormasBarras, CadaTipoLeeSoloSusValoresYSuAnclaje) {
  // The values each type reads; the anchorage only types 1 to 9.
  const std::map<int, std::vector<int>> leidos = {{1, {1, 2}},
                                                  {2, {1, 2}},
                                                  {3, {1}},
                                                  {4, {1, 2}},
                                                  {5, {1, 2}},
                                                  {6, {1, 2, 3, 4, 5, 6}},
                                                  {7, {1, 2, 3, 4, 5, 6, 7}},
                                                  {8, {1, 2, 3, 4, 5, 6}},
                                                  {9, {1, 2, 3, 4, 5, 6, 7}},
                                                  {10, {1, 2, 3}},
                                                  {11, {1, 2, 3, 4}},
                                                  {12, {1, 2}},
                                                  {13, {1, 3}},
                                                  {14, {1, 2}},
                                                  {15, {1, 2}},
                                                  {16, {1, 2, 3, 4}},
                                                  {17, {1, 2, 3}},
                                                  {18, {1, 2, 3, 4, 5}},
                                                  {19, {1, 2, 3}}};
  for (const auto &[tipo, indices] : leidos) {
    SCOPED_TRACE("tipo " + std::to_string(tipo));
    const ValoresForma base = frm_valores();
    const std::vector<std::string> referencia = frm_lineas(tipo, base, 0.25);
    // Every value the type does not read changed at once: the same bytes.
    ValoresForma otros = base;
    for (int i = 1; i <= 20; ++i) {
      if (std::find(indices.begin(), indices.end(), i) == indices.end())
        otros[i] = 900.0 + i;
    }
    EXPECT_EQ(frm_lineas(tipo, otros, 0.25), referencia);
    // Each value it reads shows in a label.
    for (int i : indices) {
      ValoresForma uno = base;
      uno[i] = 77.0;
      EXPECT_NE(frm_lineas(tipo, uno, 0.25), referencia) << "v[" << i << "]";
    }
    // The anchorage.
    if (tipo <= 9) {
      EXPECT_NE(frm_lineas(tipo, base, 0.5), referencia);
    } else {
      EXPECT_EQ(frm_lineas(tipo, base, 0.5), referencia);
    }
  }
  // A type without a sketch writes nothing.
  for (int tipo : {0, 35, 99, 101, -1}) {
    EXPECT_TRUE(frm_lineas(tipo, frm_valores(), 0.25).empty()) << tipo;
  }
}

TEST_F(FormasBarras, TodosLosTiposEnUnDibujoAuditadoLimpio) {
  // The cutting schedule of the chain's fixture, for the sketch of type 100.
  escribe_definicion_despiece();
  genera_replanteo_estribo(1, armaduras);
  genera_despiece_des(1);

  // LINE, TEXT, ARC, CIRCLE per type 1 to 19, counted on the shape tables.
  const std::map<int, std::vector<int>> cuentas = {
      {1, {2, 2, 0, 0}},  {2, {2, 2, 0, 0}},  {3, {1, 1, 0, 0}},
      {4, {2, 2, 0, 0}},  {5, {2, 2, 0, 0}},  {6, {6, 6, 0, 0}},
      {7, {7, 7, 0, 0}},  {8, {6, 6, 0, 0}},  {9, {7, 7, 0, 0}},
      {10, {3, 3, 0, 0}}, {11, {6, 4, 0, 0}}, {12, {3, 2, 0, 1}},
      {13, {3, 3, 2, 0}}, {14, {3, 3, 0, 0}}, {15, {4, 3, 1, 0}},
      {16, {6, 5, 0, 0}}, {17, {5, 3, 1, 0}}, {18, {9, 7, 0, 0}},
      {19, {3, 3, 0, 0}}};
  std::vector<int> tipos;
  for (int t = 1; t <= 34; ++t)
    tipos.push_back(t);
  tipos.push_back(100);

  std::map<std::string, int> total;
  for (std::size_t k = 0; k < tipos.size(); ++k) {
    const int tipo = tipos[k];
    SCOPED_TRACE("tipo " + std::to_string(tipo));
    const double x = 3.0 * static_cast<double>(k % 6);
    const double y = -2.0 * static_cast<double>(k / 6);
    const std::vector<std::string> l =
        frm_lineas(tipo, frm_valores(), 0.25, x, y, BaseObra + "Med1", "1");
    std::map<std::string, int> n;
    for (const EntidadDxfLeida &e : lee_entidades_dxf(l)) {
      ++n[e.tipo];
      ++total[e.tipo];
      if (tipo > 19)
        continue;
      if (e.tipo == "LINE") {
        EXPECT_TRUE(e.color == 5 || e.color == 1) << e.color;
      } else {
        EXPECT_EQ(e.color, e.tipo == "TEXT" ? 1 : 5) << e.tipo;
      }
    }
    if (tipo <= 19) {
      const std::vector<int> &c = cuentas.at(tipo);
      EXPECT_EQ(n["LINE"], c[0]);
      EXPECT_EQ(n["TEXT"], c[1]);
      EXPECT_EQ(n["ARC"], c[2]);
      EXPECT_EQ(n["CIRCLE"], c[3]);
    } else {
      EXPECT_GT(n["LINE"], 0);
      EXPECT_GT(n["TEXT"], 0);
    }
  }
  // The same calls again into one entity file with one running handle counter,
  // then the drawing in two passes: the header from the DXF settings and the
  // entities.
  reinicia_contador_entidades_dxf();
  {
    TArchivoTexto f;
    f.asigna(sistema("formas.ent"));
    ASSERT_TRUE(f.crea());
    Reg_AtribDXF atrib;
    for (std::size_t k = 0; k < tipos.size(); ++k) {
      atrib.Capa = "CUADRO_DE_DESPIECE";
      if (tipos[k] == 100)
        atrib.AlturaTexto = 0.2;
      dibuja_forma_barra_dxf(f, BaseObra + "Med1", atrib,
                             3.0 * static_cast<double>(k % 6),
                             -2.0 * static_cast<double>(k / 6), tipos[k], 0.5,
                             0.15, frm_valores(), 0.25, "1", 1);
    }
    f.cierra();
  }
  AjustesDXF.Carga(ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data" /
                                "formato.had"));
  TArchivoTexto dxf;
  escribe_cabecera_dxf(dxf, sistema("formas.dxf"));
  completa_archivo_dxf(dxf, sistema("formas.ent"));

  const AuditoriaDxf a = audita_dxf(host("formas.dxf"));
  if (!a.disponible)
    GTEST_SKIP() << "python3-ezdxf no está instalado";
  EXPECT_TRUE(a.limpio()) << a.informe;
  for (const auto &[tipo, cuenta] : total)
    EXPECT_EQ(a.cuenta(tipo), cuenta) << tipo;
}

} // namespace
