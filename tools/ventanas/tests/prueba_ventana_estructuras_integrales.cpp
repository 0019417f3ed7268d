// The integral-support window driven headless: the stepwise analysis filling one row a
// displacement, the sectional analysis of an uncracked section against its closed form, the ratio
// search at the target stress, and every typed number refused, naming its row or cell, when it is
// not a number within its range (the results of an earlier run cleared, nothing computed, no
// column of a former dimensioning left), beside the legitimate values at the edges, accepted (no
// axial load, springs to 1e15, a 300 m pier, a moment of either sense).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "tools/estructuras_integrales.hpp"
#include "tools/ventanas/ventana_estructuras_integrales.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"

using namespace tools;

namespace {

class VentanaIntegral : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    ui::instala_servicios(nullptr);
    ui::servicios_registrados().limpia();
    v = std::make_unique<TEstrIntF>();
  }
  void TearDown() override {
    v.reset();
    ui::servicios_registrados().limpia();
    PruebaConCarpeta::TearDown();
  }
  std::vector<std::string> avisos() const { return ui::servicios_registrados().avisos(); }
  std::vector<std::string> pulsa(ui::Control& boton) {
    ui::servicios_registrados().limpia();
    dynamic_cast<ui::BitBtn&>(boton).Click();
    return avisos();
  }
  std::unique_ptr<TEstrIntF> v;
};

}  // namespace

TEST_F(VentanaIntegral, ElCalculoPorEtapasLlenaUnaFilaPorDesplazamiento) {
  v->ValueListEditor1->SetCell(1, 8, "0.002-0.01");
  v->ValueListEditor1->SetCell(1, 9, "4");
  EXPECT_TRUE(pulsa(*v->BitBtn3).empty());
  EXPECT_EQ(v->StringGrid1->Cells(0, 2), "34.57");
  EXPECT_EQ(v->StringGrid1->Cells(1, 2), "0.26");
  ASSERT_EQ(v->StringGrid2->RowCount(), 6);
  EXPECT_EQ(v->StringGrid2->Cells(3, 0), "Sigmas [MPa]");
  const char* deltas[] = {"0.0020", "0.0040", "0.0060", "0.0080", "0.0100"};
  for (int f = 1; f <= 5; ++f) {
    EXPECT_EQ(v->StringGrid2->Cells(1, f), deltas[f - 1]);
    EXPECT_EQ(v->StringGrid2->Cells(0, f).rfind(std::to_string(f) + "-Ite1: ", 0), 0u);
  }
  v->StringGrid2->Col = 1;
  v->StringGrid2->Row = 5;
  v->CopiarDatos1Click();
  EXPECT_EQ(ui::servicios_registrados().portapapeles_texto, std::string("0.0100 \r"));

  // An even number of sections: the row named, and no row of the earlier run left beside it.
  v->ValueListEditor1->SetCell(1, 1, "10");
  EXPECT_EQ(pulsa(*v->BitBtn3),
            std::vector<std::string>{"El campo \"nSecciones\" no admite \"10\": admite un número "
                                     "entero impar de 3 a 1001."});
  EXPECT_EQ(v->StringGrid2->RowCount(), 2);
  EXPECT_EQ(v->StringGrid2->Cells(1, 1), "");
}

// Within the core (e = 30 / 637.5 = 0.047 m <= h / 6 = 0.05 m) the section is uncracked: the
// neutral axis h / 2 + I0 / (A0 e) and the curvature M / (Ec I0) of the homogenised section, two
// layers of 8.5 cm2 at 0.04 and 0.26 m (0.11 m from mid-depth), n = 200000 / 30891.
TEST_F(VentanaIntegral, ElCalculoSeccionalDeUnaSeccionSinFisurarEsElDeLaSeccionHomogeneizada) {
  v->ValueListEditor2->SetCell(1, 1, "30");
  EXPECT_TRUE(pulsa(*v->EjecutaCalculoSec1).empty());
  EXPECT_EQ(v->StringGrid1->Cells(0, 1), "8.5");
  const double n = 200000 / 30891.0, As = 8.5e-4, e = 30 / 637.5;
  const double A0 = 0.3 * 0.3 + n * 2 * As;
  const double I0 = 0.3 * std::pow(0.3, 3) / 12 + n * 2 * As * 0.11 * 0.11;
  EXPECT_EQ(v->ValueListEditor3->Cells(1, 1), formatea_fijo(0.15 + I0 / (A0 * e), 3));
  EXPECT_EQ(v->ValueListEditor3->Cells(1, 2), formatea_fijo(30 / (30891e3 * I0) * 1000, 3));

  // A moment that is not a number: named, and the results of the earlier run gone.
  v->ValueListEditor2->SetCell(1, 1, "mucho");
  EXPECT_EQ(pulsa(*v->EjecutaCalculoSec1),
            std::vector<std::string>{
                "El campo \"Momento [kNm]\" no admite \"mucho\": admite un número entre "
                "-100000000 y 100000000."});
  for (int f = 1; f <= 6; ++f) EXPECT_EQ(v->ValueListEditor3->Cells(1, f), "");
}

TEST_F(VentanaIntegral, ElDimensionadoBuscaLaCuantiaDeLaTensionObjetivo) {
  ui::servicios_registrados().limpia();
  v->Dimensiona1->Click();
  ASSERT_EQ(v->StringGrid2->ColCount(), 11);
  EXPECT_EQ(v->StringGrid2->Cells(9, 0), "rhox1000");
  ASSERT_EQ(v->StringGrid1->RowCount(), 3);
  EXPECT_EQ(v->StringGrid1->Cells(1, 1), "0.040");
  EXPECT_EQ(v->StringGrid1->Cells(1, 2), "0.260");
  // The last evaluation of the last step sits at the target stress.
  double sigma = 0;
  ASSERT_TRUE(convierte_real(v->StringGrid2->Cells(3, 2), sigma)) << v->StringGrid2->Cells(3, 2);
  EXPECT_NEAR(sigma, 250, 0.5);
  v->ValueListEditor4->SetCell(1, 1, "x");
  ui::servicios_registrados().limpia();
  v->Dimensiona1->Click();
  EXPECT_EQ(avisos(), std::vector<std::string>{"El campo \"SigmaMax, dim [MPa]\" no admite \"x\": "
                                               "admite un número mayor que 0 y no mayor que "
                                               "2000."});
  EXPECT_EQ(v->StringGrid2->RowCount(), 2);
  EXPECT_EQ(v->StringGrid2->Cells(3, 1), "");
  // Nor the ratio's column: a refused run leaves it out, empty or not.
  EXPECT_EQ(v->StringGrid2->ColCount(), 9);

  // A stepwise analysis after a dimensioning shows its own nine columns alone.
  v->ValueListEditor4->SetCell(1, 1, "250");
  v->Dimensiona1->Click();
  ASSERT_EQ(v->StringGrid2->ColCount(), 11);
  EXPECT_TRUE(pulsa(*v->BitBtn3).empty());
  EXPECT_EQ(v->StringGrid2->ColCount(), 9);
  EXPECT_NE(v->StringGrid2->Cells(4, 1), "");
}

// Every row of the support's data and every cell of the layers against the texts a careless user
// types, for the three runs that read them: each refused naming its row or cell, the earlier
// results cleared, the field marked.
TEST_F(VentanaIntegral, CadaDatoDelSoporteSeRechazaNombrandoseEnLasTresOrdenes) {
  struct Caso {
    int fila;    // row of the support's data; 0 for a layer cell
    int col;     // the layer's column (0 As, 1 d), row 2
    const char* texto;
    std::string mensaje;  // "" to check only the name
  };
  const std::vector<Caso> casos = {
      {7, 0, "-3",
       "El campo \"L[m]\" no admite \"-3\": admite un número entre 0.1 y 500."},
      {7, 0, "0", ""},
      {2, 0, "1e300",
       "El campo \"Canto del Pilar h [m]\" no admite \"1e300\": admite un número entre 0.05 y 20."},
      {4, 0, "0",
       "El campo \"Módulo Hormigón Ec [MPa]\" no admite \"0\": admite un número entre 1000 y "
       "100000."},
      {5, 0, "637.5",
       "El campo \"Nk [kN] (Comp.<0)\" no admite \"637.5\": admite un número entre -100000000 "
       "y 0."},
      {1, 0, "1 50", ""},
      {1, 0, "2", ""},
      {3, 0, "0,3", ""},
      {6, 0, "-1", ""},
      {8, 0, "0.002-abc",
       "El campo \"DeltaMax [m]\" no admite \"abc\": admite un número mayor que 0 y no mayor que "
       "1."},
      {8, 0, "-0.01", ""},
      {8, 0, "", ""},
      {9, 0, "0",
       "El campo \"nPasos\" no admite \"0\": admite un número entero de 1 a 1000."},
      {0, 0, "abc",
       "El campo \"As [cm2], fila 2\" no admite \"abc\": admite un número mayor que 0 y no mayor "
       "que 10000."},
      {0, 1, "0.35",
       "El campo \"d  [m], fila 2\" no admite \"0.35\": la capa debe quedar dentro del canto del "
       "pilar (\"Canto del Pilar h [m]\" = 0.3)."},
      {0, 1, "0.02",
       "El campo \"d  [m], fila 1\" no admite \"0.04\": la última capa (fila 2, d = 0.02) debe ser "
       "la más profunda."},
  };
  for (const Caso& c : casos) {
    for (ui::Control* boton : {static_cast<ui::Control*>(v->BitBtn3),
                               static_cast<ui::Control*>(v->EjecutaCalculoSec1)}) {
      SCOPED_TRACE(boton->Name + ": fila " + std::to_string(c.fila) + " <- \"" + c.texto + "\"");
      v->StringGrid1->SetCell(0, 1, "8.5");
      v->StringGrid1->SetCell(0, 2, "8.5");
      v->StringGrid1->SetCell(1, 1, "0.04");
      v->StringGrid1->SetCell(1, 2, "0.26");
      ASSERT_TRUE(pulsa(*boton).empty());
      ASSERT_FALSE(v->StringGrid2->Cells(1, 1).empty() && v->ValueListEditor3->Cells(1, 1).empty());
      std::string bueno;
      if (c.fila > 0) {
        bueno = v->ValueListEditor1->Cells(1, c.fila);
        v->ValueListEditor1->SetCell(1, c.fila, c.texto);
      } else {
        v->StringGrid1->SetCell(c.col, 2, c.texto);
      }
      const std::vector<std::string> a = pulsa(*boton);
      ASSERT_EQ(a.size(), 1u);
      if (!c.mensaje.empty()) {
        EXPECT_EQ(a[0], c.mensaje);
      } else {
        const std::string nombre = ui::nombre_campo(v->ValueListEditor1->Cells(0, c.fila));
        EXPECT_EQ(a[0].rfind("El campo \"" + nombre + "\" ", 0), 0u) << a[0];
      }
      EXPECT_EQ(v->StringGrid2->RowCount(), 2);
      EXPECT_EQ(v->StringGrid2->Cells(1, 1), "");
      EXPECT_EQ(v->ValueListEditor3->Cells(1, 1), "");
      if (c.fila > 0) {
        EXPECT_TRUE(ui::campo_marcado(*v->ValueListEditor1));
        v->ValueListEditor1->SetCell(1, c.fila, bueno);
      }
    }
  }
}

// Values engineers type at the edges of what a support takes, each accepted on its own by the runs
// that read it (nothing refused, results shown), beside values just outside, refused naming their
// row: a support without axial load, springs from none to a fixed top, a 300 m pier, a moment of
// either sense on the section page.
TEST_F(VentanaIntegral, LosValoresLegitimosDeLosBordesSeAceptanYLosDeFueraSeRechazan) {
  struct Caso {
    ui::ValueListEditor* lista;
    int fila;
    const char* texto;
    bool aceptado;
  };
  const Caso casos[] = {
      {v->ValueListEditor1, 5, "0", true},      {v->ValueListEditor1, 5, "-1e6", true},
      {v->ValueListEditor1, 5, "0.5", false},   {v->ValueListEditor1, 6, "0", true},
      {v->ValueListEditor1, 6, "2e9", true},    {v->ValueListEditor1, 6, "1e12", true},
      {v->ValueListEditor1, 6, "1e15", true},   {v->ValueListEditor1, 6, "-1", false},
      {v->ValueListEditor1, 7, "300", true},    {v->ValueListEditor1, 7, "600", false},
      {v->ValueListEditor1, 4, "100000", true}, {v->ValueListEditor2, 1, "-150", true},
      {v->ValueListEditor2, 1, "0", false},     {v->ValueListEditor2, 1, "-1e9", false},
  };
  for (const Caso& c : casos) {
    for (ui::BitBtn* boton : {v->BitBtn3, v->EjecutaCalculoSec1}) {
      if (c.lista == v->ValueListEditor2 && boton == v->BitBtn3) continue;  // not read there
      SCOPED_TRACE(boton->Name + ": " + c.lista->Cells(0, c.fila) + " <- \"" + c.texto + "\"");
      const std::string bueno = c.lista->Cells(1, c.fila);
      c.lista->SetCell(1, c.fila, c.texto);
      const std::vector<std::string> a = pulsa(*boton);
      const std::string campo = "El campo \"" + ui::nombre_fila_lista(*c.lista, c.fila) + "\"";
      if (c.aceptado) {
        for (const std::string& m : a) EXPECT_EQ(m.find("El campo"), std::string::npos) << m;
        EXPECT_NE(boton == v->BitBtn3 ? v->StringGrid2->Cells(4, 1)
                                      : v->ValueListEditor3->Cells(1, 1),
                  "");
      } else {
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0].rfind(campo + " no admite \"" + c.texto + "\": ", 0), 0u) << a[0];
      }
      c.lista->SetCell(1, c.fila, bueno);
    }
  }
  // Nothing bends a section without moment: its refusal says why.
  v->ValueListEditor2->SetCell(1, 1, "0");
  EXPECT_EQ(pulsa(*v->EjecutaCalculoSec1),
            std::vector<std::string>{
                "El campo \"Momento [kNm]\" no admite \"0\": admite un número distinto de 0 y de "
                "valor absoluto no mayor que 100000000 (se toma su valor absoluto; sin momento la "
                "sección no flecta ni tiene fibra neutra)."});
}

// The section page takes the moment's size: -150 and 150 give the same section, with and without
// an axial force.
TEST_F(VentanaIntegral, UnMomentoNegativoDaLaSeccionDeSuValorAbsoluto) {
  for (const char* Nk : {"-637.5", "0"}) {
    SCOPED_TRACE(Nk);
    v->ValueListEditor1->SetCell(1, 5, Nk);
    std::vector<std::string> resultados[2];
    for (int k = 0; k < 2; ++k) {
      v->ValueListEditor2->SetCell(1, 1, k == 0 ? "150" : "-150");
      ASSERT_TRUE(pulsa(*v->EjecutaCalculoSec1).empty());
      for (int f = 1; f <= 6; ++f) resultados[k].push_back(v->ValueListEditor3->Cells(1, f));
    }
    EXPECT_EQ(resultados[0], resultados[1]);
    EXPECT_NE(resultados[0][0], "");
  }
}
