// The linear equation system window driven as the user would: growing and shrinking the system,
// solving it (solutions and residuals), and reading coefficients from a text file.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/ventanas/sistema_ecuaciones_f.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

using frame_ventanas::TSistEcLinF;

class SistemaEcuaciones : public PruebaUi {
 protected:
  std::vector<std::string> campos() const {
    std::vector<std::string> v;
    for (int i = 0; i < w.ClientDataSet1->FieldCount(); ++i)
      v.push_back(w.ClientDataSet1->Fields[i].FieldName());
    return v;
  }
  // Types a value into a record's field.
  void pon(int fila, const std::string& campo, double v) {
    ui::DataSet& d = *w.ClientDataSet1;
    d.SetRecNo(fila + 1);
    d.Edit();
    d.FieldByName(campo).SetAsFloat(v);
    d.Post();
  }
  double lee(int fila, const std::string& campo) {
    w.ClientDataSet1->SetRecNo(fila + 1);
    return w.ClientDataSet1->FieldByName(campo).AsFloat();
  }
  bool nulo(int fila, const std::string& campo) {
    w.ClientDataSet1->SetRecNo(fila + 1);
    return w.ClientDataSet1->FieldByName(campo).IsNull();
  }
  // Grows the system to n unknowns and types the rows [a_i0 .. a_i(n-1), b_i].
  void escribe_sistema(const std::vector<std::vector<double>>& filas) {
    for (std::size_t k = 0; k < filas.size(); ++k) w.ToolButton1->Click();
    const int n = static_cast<int>(filas.size());
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) pon(i, "ai" + std::to_string(j), filas[i][j]);
      pon(i, "bi", filas[i][n]);
    }
  }
  TSistEcLinF w;
};

TEST_F(SistemaEcuaciones, DisenoYBotonesDeMasYMenosEcuaciones) {
  EXPECT_EQ(w.Caption, "Sistema de Ecuaciones Lineales");
  EXPECT_EQ(w.Panel1->Caption, "Introducción de Coeficientes por Fichero");
  EXPECT_EQ(w.LabeledEdit1->EditLabel.Caption, "Cabecera");
  EXPECT_EQ(w.LabeledEdit1->Text, ".");
  EXPECT_EQ(w.LabeledEdit2->EditLabel.Caption, "Columnas");
  EXPECT_EQ(w.LabeledEdit2->Text, "2-3");
  EXPECT_FALSE(w.ToolButton5->Enabled);
  EXPECT_EQ(campos(), (std::vector<std::string>{"ai0", "bi", "xi"}));
  EXPECT_EQ(w.DBGrid1->Columns.Count(), 3);

  w.ToolButton1->Click();
  EXPECT_EQ(campos(), (std::vector<std::string>{"ai0", "bi", "xi", "Residuos"}));
  EXPECT_EQ(w.ClientDataSet1->RecordCount(), 1);
  pon(0, "ai0", 7.0);
  w.ToolButton1->Click();
  EXPECT_EQ(campos(), (std::vector<std::string>{"ai0", "ai1", "bi", "xi", "Residuos"}));
  EXPECT_EQ(w.ClientDataSet1->RecordCount(), 2);
  EXPECT_TRUE(nulo(0, "ai0"));  // the old values are lost
  EXPECT_EQ(w.DBGrid1->Columns.Count(), 5);

  w.ToolButton2->Click();
  EXPECT_EQ(campos(), (std::vector<std::string>{"ai0", "bi", "xi", "Residuos"}));
  EXPECT_EQ(w.ClientDataSet1->RecordCount(), 1);
  w.ToolButton2->Click();
  EXPECT_EQ(campos(), (std::vector<std::string>{"bi", "xi", "Residuos"}));
  EXPECT_EQ(w.ClientDataSet1->RecordCount(), 0);
  w.ToolButton2->Click();  // nothing left to take away
  EXPECT_EQ(campos(), (std::vector<std::string>{"bi", "xi", "Residuos"}));
  w.ToolButton3->Click();  // no unknowns: nothing to solve
  EXPECT_EQ(w.ClientDataSet1->RecordCount(), 0);
}

TEST_F(SistemaEcuaciones, SolucionesYResiduos) {
  struct Caso {
    const char* nombre;
    std::vector<std::vector<double>> filas;
    std::vector<double> x;
  };
  const std::vector<Caso> casos = {
      {"dos", {{2, 1, 3}, {1, 3, 5}}, {0.8, 1.4}},
      {"primer pivote nulo", {{0, 1, 2}, {1, 1, 5}}, {3, 2}},
      {"tres", {{1, 2, 3, 14}, {2, -1, 1, 3}, {3, 1, -2, -1}}, {1, 2, 3}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    while (w.DBGrid1->Columns.Count() > 3) w.ToolButton2->Click();
    escribe_sistema(c.filas);
    w.ToolButton3->Click();
    for (std::size_t i = 0; i < c.x.size(); ++i) {
      EXPECT_NEAR(lee(static_cast<int>(i), "xi"), c.x[i], 1e-12);
      EXPECT_NEAR(lee(static_cast<int>(i), "Residuos"), 0.0, 1e-12);
    }
  }
}

TEST_F(SistemaEcuaciones, SistemaSingularNoSeAvisaLosResiduosLoMuestran) {
  escribe_sistema({{1, 2, 3}, {2, 4, 7}});
  w.ToolButton3->Click();
  EXPECT_TRUE(registro.avisos().empty());
  const double r0 = lee(0, "Residuos"), r1 = lee(1, "Residuos");
  EXPECT_GT(std::abs(r0) + std::abs(r1), 0.1);
}

// A coefficient beyond what a typed number may be is refused naming its column and equation;
// one that sends the solution past the reals stops the solution: neither leaves a number in "xi"
// or "Residuos".
TEST_F(SistemaEcuaciones, NingunValorFueraDeLosRealesLlegaALaRejilla) {
  escribe_sistema({{2, 1, 3}, {1, 3, 1e300}});
  w.ToolButton3->Click();
  EXPECT_EQ(registro.avisos(),
            std::vector<std::string>{"El campo \"bi, ecuación 2\" no admite \"1E300\": admite un "
                                     "número no mayor que 1E30."});
  EXPECT_TRUE(nulo(0, "xi"));
  EXPECT_TRUE(nulo(1, "Residuos"));

  // 1e-300 x = 1e9 gives x = 1e309, past the largest real.
  while (w.DBGrid1->Columns.Count() > 3) w.ToolButton2->Click();
  escribe_sistema({{1e-300, 1e9}});
  registro.limpia();
  w.ToolButton3->Click();
  EXPECT_EQ(registro.avisos(),
            std::vector<std::string>{"No se puede calcular x1: los coeficientes dan valores fuera "
                                     "del alcance de los números reales."});
  EXPECT_TRUE(nulo(0, "xi"));
  EXPECT_TRUE(nulo(0, "Residuos"));
}

TEST_F(SistemaEcuaciones, CeldaVaciaCuentaComoCero) {
  w.ToolButton1->Click();
  w.ToolButton1->Click();
  pon(0, "ai0", 2);
  pon(0, "bi", 4);
  pon(1, "ai1", 5);  // ai0 of row 2 and its bi empty
  w.ToolButton3->Click();
  EXPECT_NEAR(lee(0, "xi"), 2.0, 1e-12);
  EXPECT_NEAR(lee(1, "xi"), 0.0, 1e-12);
}

class LecturaFichero : public SistemaEcuaciones {
 protected:
  void abre(const std::string& nombre, const std::string& bytes) {
    escribe_bytes(nombre, bytes);
    registro.archivos.push_back(sistema(nombre));
    w.ToolButton4->Click();
  }
};

TEST_F(LecturaFichero, LeeLasColumnasTrasLaCabeceraHastaLaLineaVacia) {
  abre("datos.txt",
       "titulo\r\nzz . marca\r\n1 2 1 9\r\n2 1 3 9\r\n\r\n3 4 5 6\r\n");
  EXPECT_TRUE(w.ToolButton5->Enabled);
  ASSERT_EQ(w.RichEdit1->Lines.Count(), 6);
  EXPECT_EQ(w.RichEdit1->Lines[2], "1 2 1 9");
  EXPECT_EQ(w.RichEdit1->Font.Name, "Courier New");

  w.LabeledEdit2->Text = "2-4";
  w.ToolButton5->Click();
  EXPECT_TRUE(registro.avisos().empty());
  EXPECT_EQ(campos(), (std::vector<std::string>{"ai0", "ai1", "ai2", "bi", "xi", "Residuos"}));
  ASSERT_EQ(w.ClientDataSet1->RecordCount(), 3);
  EXPECT_EQ(lee(0, "ai0"), 2);
  EXPECT_EQ(lee(0, "ai2"), 9);
  EXPECT_EQ(lee(1, "ai1"), 3);
  // The empty line ends the block: the third record stays empty, bi is never read.
  EXPECT_TRUE(nulo(2, "ai0"));
  EXPECT_TRUE(nulo(0, "bi"));
}

TEST_F(LecturaFichero, MensajesDeColumnasYDatos) {
  abre("datos.txt", ".\r\n1 2 x 4\r\n");
  struct Caso {
    const char* columnas;
    std::string mensaje;
  };
  // The field: two column numbers from 1 to 70, the first not past the second, or it is refused
  // by name and nothing is read.
  const std::string admite =
      ": admite la primera y la última columna, dos números enteros de 1 a 70 unidos por \"-\" "
      "(\"2-3\").";
  const auto rechazo = [&admite](const std::string& texto) {
    return "El campo \"Columnas\" no admite \"" + texto + "\"" + admite;
  };
  const std::vector<Caso> casos = {
      {"3-1", rechazo("3-1")},
      {"a-3", rechazo("a-3")},
      {"2-b", rechazo("2-b")},
      {"2", rechazo("2")},
      {"0-2", rechazo("0-2")},
      {"1-500", rechazo("1-500")},
      {"2 0-3", rechazo("2 0-3")},
      {"2,5-3", rechazo("2,5-3")},
      {"-2-3", rechazo("-2-3")},
      {"1e300-1e301", rechazo("1e300-1e301")},
      {" ", "El campo \"Columnas\" está vacío" + admite},
      {"2-3", "Error los datos de la Columna 3Linea: 1 2 x 4"},
      {"3-6", "Error los datos de la Columna 3Linea: 1 2 x 4"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.columnas);
    registro.limpia();
    w.LabeledEdit2->Text = c.columnas;
    w.ToolButton5->Click();
    ASSERT_EQ(registro.avisos().size(), 1u);
    EXPECT_EQ(registro.avisos()[0], c.mensaje);
    EXPECT_EQ(ui::campo_marcado(*w.LabeledEdit2), c.mensaje.rfind("El campo", 0) == 0);
  }
  // A column past the end of the line reads as no number.
  registro.limpia();
  w.LabeledEdit2->Text = "4-5";
  w.ToolButton5->Click();
  ASSERT_EQ(registro.avisos().size(), 1u);
  EXPECT_EQ(registro.avisos()[0], "Error los datos de la Columna 5Linea: 1 2 x 4");
}

TEST_F(LecturaFichero, SinCabeceraNoSeLeeNadaYUnFicheroBorradoNoHaceNada) {
  abre("datos.txt", "1 2\r\n3 4\r\n");
  w.LabeledEdit1->Text = "DATOS";
  w.ToolButton5->Click();
  EXPECT_EQ(w.ClientDataSet1->RecordCount(), 2);
  EXPECT_TRUE(nulo(0, "ai0"));
  std::filesystem::remove(host("datos.txt"));
  w.LabeledEdit2->Text = "1-3";
  w.ToolButton5->Click();
  EXPECT_EQ(w.ClientDataSet1->RecordCount(), 2);  // unchanged
  EXPECT_TRUE(registro.avisos().empty());
}

TEST_F(LecturaFichero, LeidoYResuelto) {
  abre("datos.txt", "coeficientes .\r\n2 1\r\n1 3\r\n");
  w.LabeledEdit2->Text = "1-2";
  w.ToolButton5->Click();
  pon(0, "bi", 3);
  pon(1, "bi", 5);
  w.ToolButton3->Click();
  EXPECT_NEAR(lee(0, "xi"), 0.8, 1e-12);
  EXPECT_NEAR(lee(1, "xi"), 1.4, 1e-12);
}

}  // namespace
