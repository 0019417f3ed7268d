// The one reading of a number typed into a window: what it accepts and refuses (a table of texts
// against each kind of range), the refusal's exact text, and the marks it leaves on edits and
// grid cells.

#include "ui/campos_numericos.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "common/numeros.hpp"
#include "ui/aplicacion.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/tests/ayuda_ui.hpp"

namespace {

using ui::Admite;
using ui::LecturaCampo;

// A form with one edit and one grid, as the windows that read typed numbers have.
class FormCampos : public ui::Form {
 public:
  FormCampos() {
    edit = crea<ui::Edit>("Edit1", nullptr, 10, 10, 80, 21);
    rejilla = crea<ui::StringGrid>("Grid1", nullptr, 10, 40, 200, 100);
    lista = crea<ui::ValueListEditor>("ValueListEditor1", nullptr, 10, 150, 200, 100);
  }
  ui::Edit* edit;
  ui::StringGrid* rejilla;
  ui::ValueListEditor* lista;
};

class PruebaCamposNumericos : public PruebaUi {
 protected:
  void TearDown() override {
    fija_separador_decimal_sistema('.');
    PruebaUi::TearDown();
  }
};

struct CasoCampo {
  const char* texto;
  LecturaCampo lectura;
  double valor;  // when Valida
};

TEST_F(PruebaCamposNumericos, SoloUnNumeroEnteroYFinitoEsUnaLectura) {
  const Admite cualquiera = Admite::cualquiera();
  const CasoCampo casos[] = {
      {"2.5", LecturaCampo::Valida, 2.5},        {"  -7.5 ", LecturaCampo::Valida, -7.5},
      {"\t1e-3", LecturaCampo::Valida, 1e-3},    {"+4", LecturaCampo::Valida, 4},
      {".5", LecturaCampo::Valida, 0.5},         {"-0", LecturaCampo::Valida, 0},
      {"", LecturaCampo::Vacia, 0},              {"   ", LecturaCampo::Vacia, 0},
      {"8 0", LecturaCampo::NoNumero, 0},        {"7 .5", LecturaCampo::NoNumero, 0},
      {"12 0", LecturaCampo::NoNumero, 0},       {"abc", LecturaCampo::NoNumero, 0},
      {"2,5", LecturaCampo::NoNumero, 0},        {"inf", LecturaCampo::NoNumero, 0},
      {"nan", LecturaCampo::NoNumero, 0},        {"0x10", LecturaCampo::NoNumero, 0},
      {"5kN", LecturaCampo::NoNumero, 0},        {"1e300", LecturaCampo::FueraDeRango, 0},
      {"-1e300", LecturaCampo::FueraDeRango, 0}, {"1e400", LecturaCampo::FueraDeRango, 0},
  };
  for (const CasoCampo& c : casos) {
    double v = -99;
    EXPECT_EQ(ui::interpreta_campo(c.texto, cualquiera, v), c.lectura) << c.texto;
    if (c.lectura == LecturaCampo::Valida) {
      EXPECT_EQ(v, c.valor) << c.texto;
      if (c.valor == 0) {
        EXPECT_FALSE(std::signbit(v)) << "-0 reads as 0";
      }
    }
  }
}

TEST_F(PruebaCamposNumericos, LaComaEsDecimalSoloDondeLoEsLaDelSistema) {
  double v = 0;
  fija_separador_decimal_sistema(',');
  EXPECT_EQ(ui::interpreta_campo("2,5", Admite::positivo(), v), LecturaCampo::Valida);
  EXPECT_EQ(v, 2.5);
  EXPECT_EQ(ui::interpreta_campo("2.5", Admite::positivo(), v), LecturaCampo::Valida);
  EXPECT_EQ(ui::interpreta_campo("1.000,5", Admite::positivo(), v), LecturaCampo::NoNumero);
  fija_separador_decimal_sistema('.');
  EXPECT_EQ(ui::interpreta_campo("2,5", Admite::positivo(), v), LecturaCampo::NoNumero);
}

TEST_F(PruebaCamposNumericos, CadaRangoAdmiteSusLimitesYNadaMas) {
  struct RangoCampo {
    Admite admite;
    double dentro[3];
    double fuera[3];
  };
  const RangoCampo rangos[] = {
      {Admite::positivo(), {1e-9, 3, 1e9}, {0, -3, 1.000001e9}},
      {Admite::no_negativo(), {0, 3, 1e9}, {-1e-9, -3, 2e9}},
      {Admite::entre(0, 90), {0, 45, 90}, {-0.1, 90.1, 1e300}},
      {Admite::mayor_que(1, 10), {1.001, 5, 10}, {1, 0, 10.5}},
      {Admite::entero_entre(1, 50), {1, 7, 50}, {0, 51, 2.5}},
      {Admite::cualquiera(), {-1e9, 0, 1e9}, {-1.1e9, 1.1e9, 1e300}},
  };
  for (const RangoCampo& r : rangos) {
    for (double x : r.dentro) EXPECT_TRUE(r.admite.contiene(x)) << r.admite.descripcion() << " " << x;
    for (double x : r.fuera) EXPECT_FALSE(r.admite.contiene(x)) << r.admite.descripcion() << " " << x;
  }
  EXPECT_FALSE(Admite::cualquiera().contiene(NAN));
  EXPECT_FALSE(Admite::cualquiera().contiene(INFINITY));
}

TEST_F(PruebaCamposNumericos, LaNegativaNombraElCampoYLoQueAdmite) {
  struct MensajeCampo {
    const char* texto;
    Admite admite;
    const char* esperado;
  };
  const MensajeCampo mensajes[] = {
      {"-1.10", Admite::positivo(),
       "El campo \"Canto útil\" no admite \"-1.10\": admite un número mayor que 0."},
      {"", Admite::positivo(), "El campo \"Canto útil\" está vacío: admite un número mayor que 0."},
      {" 2,5 ", Admite::positivo(),
       "El campo \"Canto útil\" no admite \"2,5\": admite un número mayor que 0 (el separador "
       "decimal es el punto)."},
      {"1e300", Admite::positivo(),
       "El campo \"Canto útil\" no admite \"1e300\": admite un número mayor que 0 y no mayor que "
       "1000000000."},
      {"95", Admite::entre(0, 90),
       "El campo \"Canto útil\" no admite \"95\": admite un número entre 0 y 90."},
      {"2.5", Admite::entero_entre(1, 50),
       "El campo \"Canto útil\" no admite \"2.5\": admite un número entero de 1 a 50."},
      {"0", Admite::entero_desde(1),
       "El campo \"Canto útil\" no admite \"0\": admite un número entero mayor o igual que 1."},
      {"abc", Admite::cualquiera(), "El campo \"Canto útil\" no admite \"abc\": admite un número."},
      {"-2e9", Admite::cualquiera(),
       "El campo \"Canto útil\" no admite \"-2e9\": admite un número mayor o igual que "
       "-1000000000."},
      {"0.3", Admite::mayor_que(0.5, 2),
       "El campo \"Canto útil\" no admite \"0.3\": admite un número mayor que 0.5 y no mayor que 2."},
  };
  for (const MensajeCampo& m : mensajes) {
    double v = 0;
    const LecturaCampo l = ui::interpreta_campo(m.texto, m.admite, v);
    ASSERT_NE(l, LecturaCampo::Valida) << m.texto;
    EXPECT_EQ(ui::mensaje_campo("Canto útil", m.texto, l, m.admite), m.esperado);
  }
}

TEST_F(PruebaCamposNumericos, UnCampoRechazadoSeMarcaYUnoBienLeidoPierdeLaMarca) {
  FormCampos form;
  auto* edit = form.edit;
  edit->Color = ui::clYellow;
  edit->Text = "-3";
  try {
    ui::lee_campo(*edit, "Distancia entre apoyos [m]", Admite::positivo());
    FAIL() << "a negative span was read";
  } catch (const ui::CampoRechazado& e) {
    EXPECT_EQ(e.campo(), "Distancia entre apoyos [m]");
    EXPECT_STREQ(e.what(),
                 "El campo \"Distancia entre apoyos [m]\" no admite \"-3\": admite un número mayor "
                 "que 0.");
  }
  EXPECT_TRUE(ui::campo_marcado(*edit));
  EXPECT_EQ(edit->Text, "-3") << "the field keeps what the user typed";
  edit->Text = " 12 ";
  EXPECT_EQ(ui::lee_campo_entero(*edit, "Distancia", Admite::entero_desde(1)), 12);
  EXPECT_FALSE(ui::campo_marcado(*edit));
  EXPECT_EQ(edit->Color, ui::clYellow) << "the field's own colour comes back";

  auto* rejilla = form.rejilla;
  rejilla->SetCell(2, 3, "7,5");
  EXPECT_THROW(ui::lee_celda(*rejilla, 2, 3, "fck", Admite::positivo()), ui::CampoRechazado);
  EXPECT_EQ(rejilla->CellColor(2, 3), ui::kColorCampoRechazado);
  EXPECT_EQ(rejilla->Col, 2);
  EXPECT_EQ(rejilla->Row, 3);
  rejilla->SetCell(2, 3, "7.5");
  EXPECT_EQ(ui::lee_celda(*rejilla, 2, 3, "fck", Admite::positivo()), 7.5);
  EXPECT_EQ(rejilla->CellColor(2, 3), ui::clDefault);
}

TEST_F(PruebaCamposNumericos, LaNegativaTerminaLaPeticionConSuMensaje) {
  FormCampos form;
  auto* edit = form.edit;
  edit->Text = "abc";
  bool calculado = false;
  EXPECT_FALSE(ui::despacha([&] {
    ui::lee_campo(*edit, "fck [MPa]", Admite::positivo());
    calculado = true;
  }));
  EXPECT_FALSE(calculado);
  EXPECT_EQ(registro.avisos(),
            std::vector<std::string>{
                "El campo \"fck [MPa]\" no admite \"abc\": admite un número mayor que 0."});
}

TEST_F(PruebaCamposNumericos, ElNombreDelCampoEsSuRotuloSinDosPuntos) {
  EXPECT_EQ(ui::nombre_campo("  Canto útil [m]: "), "Canto útil [m]");
  EXPECT_EQ(ui::nombre_campo("L1 ="), "L1");
  EXPECT_EQ(ui::nombre_campo("fck"), "fck");
}

// A value list names a row by its key; a field of another form is refused in the same words.
TEST_F(PruebaCamposNumericos, FilasDeListasYCamposCompuestosSeRechazanConLasMismasPalabras) {
  FormCampos form;
  form.lista->Strings.Add("Nd [kN] (Comp.<0) :=250");
  EXPECT_EQ(ui::nombre_fila_lista(*form.lista, 1), "Nd [kN] (Comp.<0)");
  try {
    ui::lee_fila_lista(*form.lista, 1, Admite::menor_que(0.0));
    ADD_FAILURE() << "a tension was read as a compression";
  } catch (const ui::CampoRechazado& e) {
    EXPECT_STREQ(e.what(), "El campo \"Nd [kN] (Comp.<0)\" no admite \"250\": admite un número "
                           "menor que 0.");
  }
  EXPECT_TRUE(ui::campo_marcado(*form.lista));
  form.lista->SetCell(1, 1, "-250");
  EXPECT_EQ(ui::lee_fila_lista(*form.lista, 1, Admite::menor_que(0.0)), -250);

  EXPECT_EQ(ui::mensaje_rechazo("Columnas", " x-3 ", "admite dos columnas unidas por \"-\""),
            "El campo \"Columnas\" no admite \"x-3\": admite dos columnas unidas por \"-\".");
  EXPECT_EQ(ui::mensaje_rechazo("Columnas", "  ", "admite dos columnas"),
            "El campo \"Columnas\" está vacío: admite dos columnas.");
  EXPECT_EQ(ui::nombre_celda(" Nk [kN] ", 2), "Nk [kN], fila 2");
  EXPECT_THROW(ui::rechaza_celda(*form.rejilla, 1, 2, "Nk [kN], fila 2", "m"), ui::CampoRechazado);
  EXPECT_EQ(form.rejilla->CellColor(1, 2), ui::kColorCampoRechazado);
}

}  // namespace
