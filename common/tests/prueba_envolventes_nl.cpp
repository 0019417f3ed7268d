// Envelope definitions of "[ENVOLVENTES]" and member forces of ".Hip<n>.ESF": the model fixture
// data/cpa/modelo_nl.XMAT worked by hand (member ranges, terms by class and their factors), the
// force file the non-linear analysis wrote for a beam (modelo_nl.Hip1.ESF) against its statics,
// by section and component, every message with its halt, and the failures that build no
// envelope (modelo_nl.Hip2.ESF: the analysis's displacement file, which has no "ESFUERZOS").

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "common/avisos.hpp"
#include "common/envolventes_nl.hpp"
#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {


class EnvolventesNL : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    for (const char* f : {"modelo_nl.XMAT", "modelo_nl.Hip1.ESF", "modelo_nl.Hip2.ESF"}) copia(f);
    BaseModeloNL = sistema("modelo_nl");
  }
  void TearDown() override {
    BaseModeloNL.clear();
    PruebaConCarpeta::TearDown();
  }
  // Copies a fixture of data/cpa into the temporary folder, each `de` (a whole line) replaced.
  void copia(const std::string& fixture, const Cambios& cambios = {}) {
    copia_fixture("cpa/" + fixture, cambios);
  }
  // The model's files as the messages name them.
  std::string xmat() const { return ruta_pantalla(sistema("modelo_nl.XMAT")); }
  std::string esf(int n) const {
    return ruta_pantalla(sistema("modelo_nl.Hip" + std::to_string(n) + ".ESF"));
  }

  int num_ = -1;
  TEnvolventes envolventes_;
};

// A term as hypotheses with their two factors.
struct Hip {
  int h;
  double f1, f2;
  bool operator==(const Hip&) const = default;
};
std::vector<Hip> hipotesis(const THips& t) {
  EXPECT_EQ(t.num_hipotesis, t.hipotesis.longitud());
  std::vector<Hip> r;
  for (int i = 0; i < t.hipotesis.longitud(); ++i)
    r.push_back({t.hipotesis[i], t.factores_1[i], t.factores_2[i]});
  return r;
}

TEST_F(EnvolventesNL, EnvolventesDelModeloPorClasesYBarras) {
  lee_envolventes_xmat(num_, envolventes_);
  EXPECT_TRUE(avisos().avisos.empty());
  ASSERT_EQ(num_, 2);
  ASSERT_EQ(envolventes_.longitud(), 2);

  // "2\ENV1\1-3\7", "P\1 1.35\2", "I\3 1.5 0.9\4".
  const TEnvolvente& e1 = envolventes_[0];
  EXPECT_EQ(e1.nombre, "ENV1");
  EXPECT_EQ(e1.barras, (Arreglo<int>{1, 2, 3, 7}));
  EXPECT_EQ(e1.num_barras, 4);
  ASSERT_EQ(e1.num_p, 1);
  ASSERT_EQ(e1.num_c, 0);
  ASSERT_EQ(e1.num_i, 1);
  EXPECT_EQ(hipotesis(e1.terminos_p[0]), (std::vector<Hip>{{1, 1.35, 1.0}, {2, 1.0, 1.0}}));
  EXPECT_EQ(hipotesis(e1.terminos_i[0]), (std::vector<Hip>{{3, 1.5, 0.9}, {4, 1.0, 1.0}}));
  EXPECT_TRUE(e1.terminos_c.empty());

  // "5\Máximos pila\5-3\10\ 12 - 13": the range 5-3 adds nothing. Terms "c\5 1.2\6", "X\1 2.0"
  // (dropped), "\8 0.8 1.1" (class P), "i\9", "p\2 1.0 0.5\3"; letters kept as read.
  const TEnvolvente& e2 = envolventes_[1];
  EXPECT_EQ(e2.nombre, "Máximos pila");
  EXPECT_EQ(e2.barras, (Arreglo<int>{10, 12, 13}));
  EXPECT_EQ(e2.num_barras, 3);
  ASSERT_EQ(e2.num_p, 2);
  ASSERT_EQ(e2.num_c, 1);
  ASSERT_EQ(e2.num_i, 1);
  ASSERT_EQ(e2.terminos_p.longitud(), 2);
  EXPECT_EQ(e2.terminos_c[0].clase, u'c');
  EXPECT_EQ(hipotesis(e2.terminos_c[0]), (std::vector<Hip>{{5, 1.2, 1.0}, {6, 1.0, 1.0}}));
  EXPECT_EQ(e2.terminos_p[0].clase, u'P');
  EXPECT_EQ(hipotesis(e2.terminos_p[0]), (std::vector<Hip>{{8, 0.8, 1.1}}));
  EXPECT_EQ(e2.terminos_p[1].clase, u'p');
  EXPECT_EQ(hipotesis(e2.terminos_p[1]), (std::vector<Hip>{{2, 1.0, 0.5}, {3, 1.0, 1.0}}));
  EXPECT_EQ(e2.terminos_i[0].clase, u'i');
  EXPECT_EQ(hipotesis(e2.terminos_i[0]), (std::vector<Hip>{{9, 1.0, 1.0}}));
}

TEST_F(EnvolventesNL, TerminoSueltoCuentaSoloSuClase) {
  struct Caso {
    std::string linea;
    int p, c, i;  // counts after the line
    char16_t clase;
    std::vector<Hip> hips;
  };
  const std::vector<Caso> casos = {
      {"C\\4 2 3", 0, 1, 0, u'C', {{4, 2.0, 3.0}}},
      {"Xtra\\1 2.0", 0, 0, 0, u'X', {{1, 2.0, 1.0}}},
      {"Ñ\\1", 0, 0, 0, u'Ñ', {{1, 1.0, 1.0}}},
      {"I", 0, 0, 1, u'I', {}},
      {"P\\\\5", 1, 0, 0, u'P', {{0, 1.0, 1.0}, {5, 1.0, 1.0}}},  // an empty part: hypothesis 0
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    TEnvolvente env;
    THips t;
    lee_termino_envolvente(c.linea, env, env.num_c, t, env.num_i);
    EXPECT_EQ(env.num_p, c.p);
    EXPECT_EQ(env.num_c, c.c);
    EXPECT_EQ(env.num_i, c.i);
    EXPECT_EQ(t.clase, c.clase);
    EXPECT_EQ(hipotesis(t), c.hips);
  }
  // A line without parts changes nothing.
  TEnvolvente env;
  THips t;
  t.clase = u'C';
  lee_termino_envolvente("   ", env, env.num_c, t, env.num_i);
  EXPECT_EQ(env.num_p + env.num_c + env.num_i, 0);
  EXPECT_EQ(t.clase, u'C');
}

TEST_F(EnvolventesNL, BloqueVacioOAusente) {
  // An empty count line: no envelope, nothing more read.
  copia("modelo_nl.XMAT", {{"2", ""}});
  envolventes_.resize(3);
  lee_envolventes_xmat(num_, envolventes_);
  EXPECT_EQ(num_, 0);
  EXPECT_TRUE(envolventes_.empty());

  copia("modelo_nl_sin_envolventes.XMAT");
  BaseModeloNL = sistema("modelo_nl_sin_envolventes");
  EXPECT_EQ(detencion([&] { lee_envolventes_xmat(num_, envolventes_); }),
            "No se encontró [ENVOLVENTES] en " +
                ruta_pantalla(sistema("modelo_nl_sin_envolventes.XMAT")));
  BaseModeloNL = sistema("no_existe");
  EXPECT_EQ(detencion([&] { lee_envolventes_xmat(num_, envolventes_); }),
            "Error 2 (no existe el fichero) en la apertura del fichero " +
                ruta_pantalla(sistema("no_existe.XMAT")));
}

TEST_F(EnvolventesNL, CampoMalFormadoMuestraSuMensajeYDetiene) {
  const std::string en = " " + xmat() + ". Linea: ";
  struct Caso {
    Cambios cambios;
    std::string mensaje;
  };
  const std::vector<Caso> casos = {
      {{{"2", "dos"}}, "Error Leyendo en número de Envolventes en" + en + "dos"},
      {{{"2\\ENV1\\1-3\\7", "t\\ENV1\\1-3\\7"}},
       "Error Leyendo en número de Envolventes en" + en + "t\\ENV1\\1-3\\7"},
      {{{"2\\ENV1\\1-3\\7", "2\\ENV1\\a-3\\7"}},
       "Error Leyendo Barra Inicial" + en + "2\\ENV1\\a-3\\7"},
      {{{"2\\ENV1\\1-3\\7", "2\\ENV1\\1-3\\\\7"}},
       "Error Leyendo Barra Inicial" + en + "2\\ENV1\\1-3\\\\7"},
      {{{"2\\ENV1\\1-3\\7", "2\\ENV1\\1-b\\7"}},
       "Error Leyendo Barra Final" + en + "2\\ENV1\\1-b\\7"},
      {{{"P\\1 1.35\\2", "P\\1 1.35\\h"}},
       "Error Leyendo el número de la hipótesis. Linea: P\\1 1.35\\h"},
      {{{"P\\1 1.35\\2", "P\\1 f\\2"}},
       "Error Leyendo el número del factor decombinación. Linea: P\\1 f\\2"},
      {{{"I\\3 1.5 0.9\\4", "I\\3 1.5 0,9\\4"}},
       "Error Leyendo el número del factor decombinación. Linea: I\\3 1.5 0,9\\4"},
      // More envelopes than the block holds: the first missing definition line halts, before an
      // array of that size is made.
      {{{"2", "2000000000"}}, "Error Leyendo en número de Envolventes en" + en},
      // Negative counts of envelopes and of terms.
      {{{"2", "-1"}}, "Error Leyendo en número de Envolventes en" + en + "-1"},
      {{{"2\\ENV1\\1-3\\7", "-2\\ENV1\\1-3\\7"}},
       "Error Leyendo en número de Envolventes en" + en + "-2\\ENV1\\1-3\\7"},
      // A range beyond the model's bar table halts before it is walked, the bars already listed
      // counted in.
      {{{"2\\ENV1\\1-3\\7", "2\\ENV1\\1-2147483647"}},
       "La envolvente de " + xmat() + " lista más de 600 barras. Linea: 2\\ENV1\\1-2147483647"},
      {{{"2\\ENV1\\1-3\\7", "2\\ENV1\\1-300\\1-300\\7"}},
       "La envolvente de " + xmat() + " lista más de 600 barras. Linea: 2\\ENV1\\1-300\\1-300\\7"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    copia("modelo_nl.XMAT", c.cambios);
    EXPECT_EQ(detencion([&] { lee_envolventes_xmat(num_, envolventes_); }), c.mensaje);
  }
}

// data/cpa/modelo_nl.Hip1.ESF is the force file the non-linear analysis wrote for its linear
// hypothesis 1 on a beam of two bars of 2 m (nodes at x = 0, 2, 4 m, a pin at x = 0 and a roller
// at x = 4 m) under q = 10 kN/m downwards and a horizontal load of -100 kN at the roller. By
// statics: N = -100 kN everywhere, V(x) = q x - q L / 2 and M(x) = q x (L - x) / 2 (sagging
// positive); the analysis refers the sections to their centroids, so M_cdg = M_ref. Each bar's
// first row carries its first node, the second the half length, the third the second node.
TEST_F(EnvolventesNL, EsfuerzoDeUnaBarraPorSeccionYComponente) {
  constexpr double q = 10, L = 4, H = -100;
  const auto V = [&](double x) { return q * x - q * L / 2; };
  const auto M = [&](double x) { return q * x * (L - x) / 2; };
  struct Caso {
    int barra, seccion, componente;
    double valor;  // -7: left as it was
  };
  const std::vector<Caso> casos = {
      {1, 1, 1, H},     {1, 1, 2, V(0)}, {1, 1, 3, M(0)}, {1, 1, 4, M(0)},
      {1, 2, 1, H},     {1, 2, 2, V(1)}, {1, 2, 3, M(1)}, {1, 2, 4, M(1)},
      {1, 3, 1, H},     {1, 3, 2, V(2)}, {1, 3, 3, M(2)}, {1, 3, 4, M(2)},
      {2, 1, 2, V(2)},  {2, 2, 2, V(3)}, {2, 2, 3, M(3)}, {2, 3, 1, H},
      {2, 3, 2, V(4)},  {2, 3, 4, M(4)},
      {2, 4, 1, -7},  // other sections and components read nothing
      {2, 0, 1, -7},    {2, 1, 5, -7},   {2, 1, 0, -7},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.barra) + " s=" + std::to_string(c.seccion) +
                 " k=" + std::to_string(c.componente));
    double valor = -7;
    bool fallo = true;
    lee_esfuerzos_hipotesis(1, c.barra, c.seccion, c.componente, valor, fallo);
    EXPECT_FALSE(fallo);
    EXPECT_EQ(valor, c.valor);
  }
  EXPECT_TRUE(avisos().avisos.empty());

  // M_cdg is the last column, M_ref the one before it: a row whose two moments differ.
  copia("modelo_nl.Hip1.ESF",
        {{"         1.00     -100.000       10.000       15.000       15.000",
          "         1.00     -100.000       10.000       15.000       12.500"}});
  for (const auto& [componente, valor] : {std::pair{3, 15.0}, std::pair{4, 12.5}}) {
    double v = 0;
    bool fallo = true;
    lee_esfuerzos_hipotesis(1, 2, 2, componente, v, fallo);
    EXPECT_EQ(v, valor) << componente;
  }
}

// The rows of the force file as the frame engine writes them: a bar's first row (the bar and its
// first node), its other two (half its length, its second node), and those of a bar not yet built,
// whose first force the engine marks with "*" against the column before it; and the marked rows
// with the mark apart, which the reader of the iteration takes too.
TEST_F(EnvolventesNL, FilasDelArchivoDeEsfuerzos) {
  struct Caso {
    std::string fila;
    bool primera;
    std::string axil;
  };
  const std::vector<Caso> casos = {
      {"  1         1     -100.000      -20.000        0.000        0.000", true, "-100.000"},
      {"         1.00     -100.000      -10.000       15.000       15.000", false, "-100.000"},
      {"            2      -99.000        0.000       20.000       20.000", false, "-99.000"},
      {"  2         2*      -9.000       10.000       11.000        0.000", true, "-9.000"},
      {"         2.50*      -9.100       10.100       11.100        0.000", false, "-9.100"},
      {"  2         2 *     -9.000       10.000       11.000        0.000", true, "-9.000"},
      {"         2.50 *     -9.100       10.100       11.100        0.000", false, "-9.100"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fila);
    int n = 0;
    TCampos campos;
    separa_campos(c.fila, ' ', n, campos);
    EXPECT_EQ(es_primera_fila_esf(campos, n), c.primera);
    EXPECT_EQ(campos[campo_axil_fila_esf(n, c.primera)], c.axil);
  }
}

TEST_F(EnvolventesNL, SinValorFallaConMensajeYValorIntacto) {
  struct Caso {
    int hipotesis, barra;
    std::string mensaje;
  };
  const std::vector<Caso> casos = {
      {7, 1, "Hipótesis 7 no calculada. No se puede obtener la envolvente solicitada."},
      {2, 1,
       "No se encontró la línea ESFUERZOS en " + esf(2) +
           " al buscar la barra 1. No se puede obtener la envolvente solicitada."},
      {1, 99,
       "No se encontró la barra 99 en " + esf(1) +
           ". No se puede obtener la envolvente solicitada."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    avisos_registrados().limpia();
    double valor = -7;
    bool fallo = false;
    lee_esfuerzos_hipotesis(c.hipotesis, c.barra, 1, 1, valor, fallo);
    EXPECT_TRUE(fallo);
    EXPECT_EQ(valor, -7);
    EXPECT_EQ(avisos().textos(), std::vector<std::string>{c.mensaje});
  }
}

TEST_F(EnvolventesNL, EsfuerzoMalFormadoDetiene) {
  struct Caso {
    Cambios cambios;
    int barra, selector, columna;
    std::string mensaje;
  };
  const std::string barra2 = "  2         2     -100.000        0.000       20.000       20.000";
  const std::string barra1 = "  1         1     -100.000      -20.000        0.000        0.000";
  const std::string centro2 = "         1.00     -100.000       10.000       15.000       15.000";
  const std::string barra2b = "  2b        2     -100.000        0.000       20.000       20.000";
  const std::string barra1c = "  1         1     -100.000      -20.000        0,000        0.000";
  const std::string centro2c = "         1.00     -100.000       10.000";
  const std::vector<Caso> casos = {
      {{{barra2, barra2b}}, 3, 1, 1,
       "Error Leyendo el número de la barra en " + esf(1) + ". Linea: " + barra2b},
      {{{barra1, barra1c}}, 1, 1, 3,
       "Error Leyendo el esfuerzo en " + esf(1) + ". Linea: " + barra1c},
      {{{centro2, centro2c}}, 2, 2, 3,
       "Error Leyendo el esfuerzo en " + esf(1) + ". Linea: " + centro2c},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    copia("modelo_nl.Hip1.ESF", c.cambios);
    double valor = 0;
    bool fallo = false;
    EXPECT_EQ(detencion([&] {
                lee_esfuerzos_hipotesis(1, c.barra, c.selector, c.columna, valor, fallo);
              }),
              c.mensaje);
  }
}

}  // namespace
