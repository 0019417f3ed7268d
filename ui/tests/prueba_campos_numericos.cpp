// The one reading of a number typed into a window: what it accepts and refuses (a table of texts
// against each kind of range), the refusal's exact text, and the marks it leaves on edits and
// grid cells.

#include "ui/campos_numericos.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "common/numeros.hpp"
#include "common/texto.hpp"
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
      {Admite::positivo(), {1e-9, 2.1e8, 1e12}, {0, -3, 1.000001e30}},
      {Admite::no_negativo(), {0, 2e9, 1e30}, {-1e-9, -3, 2e30}},
      {Admite::entre(0, 90), {0, 45, 90}, {-0.1, 90.1, 1e300}},
      {Admite::mayor_que(1, 10), {1.001, 5, 10}, {1, 0, 10.5}},
      {Admite::entero_entre(1, 50), {1, 7, 50}, {0, 51, 2.5}},
      {Admite::cualquiera(), {-1e15, 0, 1e30}, {-1.1e30, 1.1e30, 1e300}},
      {Admite::entero_desde(-5), {-5, 0, 2147483647}, {-6, 2147483648.0, 0.5}},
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
       "1E30."},
      {"95", Admite::entre(0, 90),
       "El campo \"Canto útil\" no admite \"95\": admite un número entre 0 y 90."},
      {"2.5", Admite::entero_entre(1, 50),
       "El campo \"Canto útil\" no admite \"2.5\": admite un número entero de 1 a 50."},
      {"0", Admite::entero_desde(1),
       "El campo \"Canto útil\" no admite \"0\": admite un número entero mayor o igual que 1."},
      {"abc", Admite::cualquiera(), "El campo \"Canto útil\" no admite \"abc\": admite un número."},
      {"-2e30", Admite::cualquiera(),
       "El campo \"Canto útil\" no admite \"-2e30\": admite un número mayor o igual que -1E30."},
      {"1e300", Admite::no_negativo(),
       "El campo \"Canto útil\" no admite \"1e300\": admite un número entre 0 y 1E30."},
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

// The reader at its edges: values engineers use in the suite's units (a 2e9 kNm/rad foundation
// spring, 1e12 kN/m, a modulus of 2.1e8 kN/m², the frame's rigid 1e30) are taken; a number too
// small for a double reads as 0 and is refused only where 0 is, saying why; a text that is no
// number is no number however large; a whole-number field names the 32-bit bound it applied; a
// control byte shows escaped instead of cutting the message.
TEST_F(PruebaCamposNumericos, LosBordesDelLectorDicenLoQueLeenYLoQueAdmiten) {
  Admite entero = Admite::cualquiera();
  entero.entero = true;
  struct Borde {
    std::string texto;
    Admite admite;
    LecturaCampo lectura;
    double valor;         // when Valida
    std::string admite_;  // what the refusal says the field admits
  };
  const std::string diminuto = " (un número menor que 2.2E-308 en valor absoluto se lee como 0)";
  const Borde bordes[] = {
      {"2e9", Admite::no_negativo(), LecturaCampo::Valida, 2e9, ""},
      {"1e12", Admite::positivo(), LecturaCampo::Valida, 1e12, ""},
      {"2.1e8", Admite::positivo(), LecturaCampo::Valida, 2.1e8, ""},
      {"1e30", Admite::no_negativo(), LecturaCampo::Valida, 1e30, ""},
      {"-1e30", Admite::cualquiera(), LecturaCampo::Valida, -1e30, ""},
      {"1e-300", Admite::positivo(), LecturaCampo::Valida, 1e-300, ""},
      {"1e-400", Admite::no_negativo(), LecturaCampo::Valida, 0, ""},
      {"-1e-310", Admite::cualquiera(), LecturaCampo::Valida, 0, ""},
      {"1e-400", Admite::positivo(), LecturaCampo::FueraDeRango, 0,
       "un número mayor que 0" + diminuto},
      {"-1e-400", Admite::menor_que(0), LecturaCampo::FueraDeRango, 0,
       "un número menor que 0" + diminuto},
      {"0.000", Admite::positivo(), LecturaCampo::FueraDeRango, 0, "un número mayor que 0"},
      {"1e31", Admite::positivo(), LecturaCampo::FueraDeRango, 0,
       "un número mayor que 0 y no mayor que 1E30"},
      {"1e400", Admite::positivo(), LecturaCampo::FueraDeRango, 0,
       "un número mayor que 0 y no mayor que 1E30"},
      {"-1e400", Admite::cualquiera(), LecturaCampo::FueraDeRango, 0,
       "un número mayor o igual que -1E30"},
      {"+-1e400", Admite::cualquiera(), LecturaCampo::NoNumero, 0, "un número"},
      {"1e400x", Admite::cualquiera(), LecturaCampo::NoNumero, 0, "un número"},
      {"-3000000000", entero, LecturaCampo::FueraDeRango, 0,
       "un número entero mayor o igual que -2147483648"},
      {"3000000000", entero, LecturaCampo::FueraDeRango, 0,
       "un número entero menor o igual que 2147483647"},
      {"3000000000", Admite::entero_desde(1), LecturaCampo::FueraDeRango, 0,
       "un número entero de 1 a 2147483647"},
      {"-2147483648", entero, LecturaCampo::Valida, -2147483648.0, ""},
      {"-2", Admite::entero_desde(1), LecturaCampo::FueraDeRango, 0,
       "un número entero mayor o igual que 1"},
      {std::string("8\0 9", 4), Admite::cualquiera(), LecturaCampo::NoNumero, 0, "un número"},
  };
  for (const Borde& b : bordes) {
    const std::string visible = texto_visible(b.texto);
    SCOPED_TRACE(visible);
    double v = -99;
    ASSERT_EQ(ui::interpreta_campo(b.texto, b.admite, v), b.lectura);
    if (b.lectura == LecturaCampo::Valida) {
      EXPECT_EQ(v, b.valor);
      continue;
    }
    EXPECT_EQ(ui::mensaje_campo("t [mm]", b.texto, b.lectura, b.admite),
              "El campo \"t [mm]\" no admite \"" + visible + "\": admite " + b.admite_ + ".");
  }
  EXPECT_EQ(texto_visible(std::string("8\0 9", 4)), "8\\x00 9");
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

// A value list names a row by its key and marks only the refused row's value, which becomes the
// selected row, whether the row is read as a number or refused by name (a rule the window checks
// itself); a row read well loses its mark, another row keeps its own. A field of another form is
// refused in the same words.
TEST_F(PruebaCamposNumericos, FilasDeListasYCamposCompuestosSeRechazanConLasMismasPalabras) {
  FormCampos form;
  auto& lista = *form.lista;
  lista.Strings.Add("Nd [kN] (Comp.<0) :=250");
  lista.Strings.Add("L [m]=12");
  lista.Strings.Add("h [m]=0.8");
  EXPECT_EQ(ui::nombre_fila_lista(lista, 1), "Nd [kN] (Comp.<0)");
  try {
    ui::lee_fila_lista(lista, 1, Admite::menor_que(0.0));
    ADD_FAILURE() << "a tension was read as a compression";
  } catch (const ui::CampoRechazado& e) {
    EXPECT_STREQ(e.what(), "El campo \"Nd [kN] (Comp.<0)\" no admite \"250\": admite un número "
                           "menor que 0.");
  }
  const auto marcas = [&lista] {
    std::vector<bool> m;
    for (int f = 1; f <= lista.Strings.Count(); ++f)
      m.push_back(lista.CellColor(1, f) == ui::kColorCampoRechazado);
    return m;
  };
  EXPECT_TRUE(ui::campo_marcado(lista));
  EXPECT_EQ(marcas(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(lista.CellColor(0, 1), ui::clDefault) << "the key keeps its look";
  EXPECT_NE(lista.Color, ui::kColorCampoRechazado) << "the list as a whole is not marked";
  EXPECT_EQ(lista.Row, 1);

  // A row refused by its name (a window's own rule across rows) is marked alone too.
  EXPECT_THROW(ui::rechaza_campo(lista, "h [m]", "m"), ui::CampoRechazado);
  EXPECT_EQ(marcas(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(lista.Row, 3);
  lista.SetCell(1, 3, "-0.8");
  EXPECT_THROW(ui::lee_texto_campo(lista.Cells(1, 3), "h [m]", Admite::positivo(), &lista),
               ui::CampoRechazado);
  EXPECT_EQ(marcas(), (std::vector<bool>{true, false, true}));

  // Row 1 read well: its mark goes, row 3 keeps its own.
  lista.SetCell(1, 1, "-250");
  EXPECT_EQ(ui::lee_fila_lista(lista, 1, Admite::menor_que(0.0)), -250);
  EXPECT_EQ(marcas(), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(ui::campo_marcado(lista));
  ui::desmarca_campo(lista);
  EXPECT_FALSE(ui::campo_marcado(lista));

  // A name that is no row's marks the whole list.
  EXPECT_THROW(ui::rechaza_campo(lista, "Nd y L", "m"), ui::CampoRechazado);
  EXPECT_EQ(lista.Color, ui::kColorCampoRechazado);
  EXPECT_EQ(marcas(), (std::vector<bool>{false, false, false}));

  EXPECT_EQ(ui::mensaje_rechazo("Columnas", " x-3 ", "admite dos columnas unidas por \"-\""),
            "El campo \"Columnas\" no admite \"x-3\": admite dos columnas unidas por \"-\".");
  EXPECT_EQ(ui::mensaje_rechazo("Columnas", "  ", "admite dos columnas"),
            "El campo \"Columnas\" está vacío: admite dos columnas.");
  EXPECT_EQ(ui::nombre_celda(" Nk [kN] ", 2), "Nk [kN], fila 2");
  EXPECT_THROW(ui::rechaza_celda(*form.rejilla, 1, 2, "Nk [kN], fila 2", "m"), ui::CampoRechazado);
  EXPECT_EQ(form.rejilla->CellColor(1, 2), ui::kColorCampoRechazado);
}

// A field loses its mark as soon as the user types into it, before any later run reads it: an
// edit, a combo box, a grid cell and a value list's row, each in the model, so that every screen
// shows the correction at once. Text set by code does not count as a correction.
TEST_F(PruebaCamposNumericos, UnCampoCorregidoPierdeLaMarcaAlEscribirEnEl) {
  FormCampos form;
  auto& edit = *form.edit;
  edit.Color = ui::clYellow;
  edit.Text = "-3";
  EXPECT_THROW(ui::lee_campo(edit, "L [m]", Admite::positivo()), ui::CampoRechazado);
  edit.Text = "-4";
  EXPECT_TRUE(ui::campo_marcado(edit));
  int cambios = 0;
  bool marcado_en_cambio = true;
  edit.OnChange = [&] {
    ++cambios;
    marcado_en_cambio = ui::campo_marcado(edit);
  };
  edit.escribe("4");
  EXPECT_EQ(cambios, 1);
  EXPECT_FALSE(marcado_en_cambio) << "OnChange already sees the field unmarked";
  EXPECT_EQ(edit.Color, ui::clYellow);

  auto* combo = form.crea<ui::ComboBox>("ComboBox1", nullptr, 10, 260, 80, 21);
  combo->Items.Add("12");
  combo->Text = "x";
  EXPECT_THROW(ui::lee_texto_campo(combo->Text, "n", Admite::positivo(), combo),
               ui::CampoRechazado);
  combo->elige(0);
  EXPECT_FALSE(ui::campo_marcado(*combo));
  EXPECT_THROW(ui::lee_texto_campo("x", "n", Admite::positivo(), combo), ui::CampoRechazado);
  combo->escribe("13");
  EXPECT_FALSE(ui::campo_marcado(*combo));

  auto& rejilla = *form.rejilla;
  rejilla.SetCell(1, 1, "x");
  rejilla.SetCell(2, 1, "y");
  rejilla.SetCellColor(2, 1, ui::clYellow);
  EXPECT_THROW(ui::lee_celda(rejilla, 1, 1, "a", Admite::positivo()), ui::CampoRechazado);
  rejilla.edita(2, 1, "5");
  EXPECT_EQ(rejilla.CellColor(1, 1), ui::kColorCampoRechazado) << "another cell keeps its mark";
  EXPECT_EQ(rejilla.CellColor(2, 1), ui::clYellow) << "a colour of the window's own stays";
  rejilla.edita(1, 1, "5");
  EXPECT_EQ(rejilla.CellColor(1, 1), ui::clDefault);

  auto& lista = *form.lista;
  lista.Strings.Add("a=x");
  lista.Strings.Add("b=y");
  for (int f = 1; f <= 2; ++f) {
    EXPECT_THROW(ui::lee_fila_lista(lista, f, Admite::positivo()), ui::CampoRechazado);
  }
  lista.edita(1, 2, "2");
  EXPECT_EQ(lista.Cells(1, 2), "2");
  EXPECT_EQ(lista.CellColor(1, 1), ui::kColorCampoRechazado);
  EXPECT_EQ(lista.CellColor(1, 2), ui::clDefault);
  // A list filled again with other keys does not carry a mark onto them.
  lista.Strings.Clear();
  lista.Strings.Add("c=1");
  EXPECT_FALSE(ui::campo_marcado(lista));
}

}  // namespace
