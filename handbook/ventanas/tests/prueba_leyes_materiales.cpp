// Constitutive laws of the main window: law names from grades, the generic law written and read
// back (branches and modulus of a worked example), the grade completion and the reinforcing-steel
// grade table, against the program folder of tests/data/normas.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/materiales/leyes_materiales.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "section/materiales.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

// The points of a generic law are entered in `puntos`.
class LeyesMateriales : public PruebaAppObra {
 protected:
  // The base fixture is set up first. The strain and stress columns are declared without a type,
  // unlike "Punto", and the tests enter text in them that is not a number, such as "2 0".
  void SetUp() override {
    PruebaAppObra::SetUp();
    prueba_app::abre_tabla(puntos,
                           {{"Punto", ui::TipoCampo::ftInteger}, {"sigma_MPa"}, {"eps_pormil"}});
  }
  // Rows are appended in the order of the calls and "Punto" stays null, so sorting and numbering
  // are left to the code under test. Both values are text, the strain in per mille and the stress
  // in MPa.
  void punto(const std::string& eps, const std::string& sigma) {
    puntos.Append();
    puntos.FieldByName("eps_pormil").SetAsString(eps);
    puntos.FieldByName("sigma_MPa").SetAsString(sigma);
    puntos.Post();
  }

  ui::DataSet puntos;
};

TEST(NombresLeyes, LosNombresSalenDelGradoDelCodigoYDelTipoDeLey) {
  // Spaces become hyphens and a slash becomes an underscore, so "S 460 N/NL" gives "S-460-N_NL".
  // The flag picks the ending: false gives "YP", true gives "SH".
  EXPECT_EQ(app::nombre_ley_acero_estructural("S 275", false), "SS-S-275-YP");
  EXPECT_EQ(app::nombre_ley_acero_estructural("S 460 N/NL", false), "SS-S-460-N_NL-YP");
  EXPECT_EQ(app::nombre_ley_acero_estructural("S 355 J2", true), "SS-S-355-J2-SH");
  // With the last flag false the name joins the digits of the strength and the class letter: "500
  // MPa" and "B" give "500B", without the unit.
  EXPECT_EQ(app::nombre_ley_armadura("B", "500 MPa", false, false), "RS-B-500B-YP");
  EXPECT_EQ(app::nombre_ley_armadura("C", "450", true, false), "RS-B-450C-SH");
  // With the last flag true the grade alone forms the name: its leading "B" is dropped and the
  // separate strength "500" is not added a second time.
  EXPECT_EQ(app::nombre_ley_armadura("B 500 SD", "500", false, true), "RS-500-SD-YP");
}

TEST_F(LeyesMateriales, LaLeyGenericaOrdenaSusRamasDesdeElOrigenYTomaElModulo) {
  // Strain in per mille, stress in MPa.
  punto("-3.5", "-20");
  // The origin is entered between other points on purpose: the rows are out of strain order, and
  // this one has to end up as the first point of both branches.
  punto("0", "0");
  punto("-2", "-20");
  punto("1", "2");
  ASSERT_TRUE(app::crea_ley_generica("GEN-1", puntos));

  const ecuacion_constitutiva ley = lee_ley("GEN-1");
  // The origin counts in each branch, so the four rows give 3 compression points (0, -2, -3.5) and
  // 2 tension points (0, 1).
  ASSERT_EQ(ley.num_puntos_compresion, 3);
  // Index 0 is the origin and the points move away from it. Strains are stored as plain ratios (-2
  // per mille is -0.002) and stresses in kN/m2 (-20 MPa is -20000).
  EXPECT_DOUBLE_EQ(ley.deformaciones_compresion[1], -0.002);
  EXPECT_DOUBLE_EQ(ley.deformaciones_compresion[2], -0.0035);
  EXPECT_DOUBLE_EQ(ley.tensiones_compresion[2], -20000.0);
  ASSERT_EQ(ley.num_puntos_traccion, 2);
  EXPECT_DOUBLE_EQ(ley.deformaciones_traccion[1], 0.001);
  EXPECT_DOUBLE_EQ(ley.tensiones_traccion[1], 2000.0);
  // Slope of the first compression segment: 20000 / 0.002 = 10000000 kN/m2. The tension branch
  // would give 2000 / 0.001 = 2000000, so this value shows that compression takes precedence.
  EXPECT_DOUBLE_EQ(ley.modulo, 10000000.0);
  // The strength is held as a positive number although the compression stresses are negative.
  EXPECT_DOUBLE_EQ(ley.resistencia, 20000.0);
  EXPECT_DOUBLE_EQ(ley.coef_auxiliar, 1.0);
  EXPECT_TRUE(ley.rotura_compresion);
  EXPECT_TRUE(ley.rotura_traccion);
}

// The origin is not entered here and the tension points come in descending order. The law still
// gets its origin in both branches, which leaves compression with that single point and no slope
// to take.
TEST_F(LeyesMateriales, SinRamaDeCompresionElModuloSaleDeLaTraccion) {
  punto("2", "400");
  punto("1", "200");
  ASSERT_TRUE(app::crea_ley_generica("GEN-T", puntos));
  const ecuacion_constitutiva ley = lee_ley("GEN-T");
  EXPECT_EQ(ley.num_puntos_compresion, 1);
  EXPECT_EQ(ley.num_puntos_traccion, 3);
  // 200 MPa at 1 per mille is 200000 / 0.001 = 200000000 kN/m2. The point at 2 per mille lies on
  // the same line.
  EXPECT_DOUBLE_EQ(ley.modulo, 200000000.0);
}

TEST_F(LeyesMateriales, UnPuntoIlegibleNoEscribeLaLey) {
  punto("-2", "-20");
  punto("1", "2 0");  // two numbers are no number
  EXPECT_FALSE(app::crea_ley_generica("GEN-2", puntos));
  EXPECT_EQ(ui::servicios_registrados().avisos(), (std::vector<std::string>{"T70"}));
  // The first row was readable, yet no file appears: one bad point rejects the whole law.
  EXPECT_FALSE(existe_ley("GEN-2"));

  // The unreadable row has to go first, or it would cause the next refusal instead of the null
  // stress.
  puntos.EmptyDataSet();
  puntos.Append();
  puntos.FieldByName("eps_pormil").SetAsString("1");  // stress left null
  puntos.Post();
  EXPECT_FALSE(app::crea_ley_generica("GEN-2", puntos));
  EXPECT_FALSE(existe_ley("GEN-2"));
}

// The same table is the source of the law and the target of the listing, so the rows checked at
// the end are those read from the file and not the ones entered.
TEST_F(LeyesMateriales, MostrarUnaLeyListaSusPuntosDeLaCompresionALaTraccion) {
  punto("-3.5", "-20");
  punto("-2", "-20");
  punto("1", "2");
  ASSERT_TRUE(app::crea_ley_generica("GEN-3", puntos));
  ui::DBGrid rejilla;
  ui::Chart grafico;
  // Both controls start hidden so that the check after the call proves that showing the law makes
  // them visible.
  rejilla.Visible = grafico.Visible = false;
  app::muestra_ley_material("GEN-3", puntos, rejilla, grafico);
  EXPECT_TRUE(rejilla.Visible && grafico.Visible);
  std::vector<std::string> filas;
  for (puntos.First(); !puntos.Eof(); puntos.Next())
    filas.push_back(puntos.FieldByName("Punto").AsString() + " " +
                    puntos.FieldByName("eps_pormil").AsString() + " " +
                    puntos.FieldByName("sigma_MPa").AsString());
  // Three compression points and two tension points make five rows. The origin shows twice, as
  // rows 3 and 4, because it closes one branch and opens the other. Strains carry three decimals
  // and stresses two.
  EXPECT_EQ(filas, (std::vector<std::string>{"1 -3.500 -20.00", "2 -2.000 -20.00",
                                             "3 0.000 0.00", "4 0.000 0.00", "5 1.000 2.00"}));
  EXPECT_EQ(grafico.SeriesCount(), 1);
}

TEST_F(LeyesMateriales, LosGradosEstructuralesSeCompletanConLaDeformacionUltima) {
  ui::DataSet t;
  prueba_app::abre_tabla_texto(t, {"Denom", "fy_40_MPa", "fu_40_MPa", "fy_80_MPa", "fu_80_MPa",
                                   "eps_uk", "pdteRama2"});
  // One readable yield strength and one that is no number, to reach both the normal calculation
  // and the default.
  for (const char* fy : {"355", "-"}) {
    t.Append();
    t.FieldByName("fy_40_MPa").SetAsString(fy);
    t.Post();
  }
  // The third text of the list is the ductility factor used in the ultimate strain.
  app::completa_tipos_acero(t, {"1.10", "15%", "15", "x"});
  t.First();
  // The exact value is 2.6625, written with two decimals.
  EXPECT_EQ(t.FieldByName("eps_uk").AsString(), "2.66");  // 15 · 355 / 200000 · 100
  EXPECT_EQ(t.FieldByName("pdteRama2").AsString(), "100");
  t.Next();
  // 15 · 235 / 200000 · 100 = 1.7625, written as 1.76.
  EXPECT_EQ(t.FieldByName("eps_uk").AsString(), "1.76");  // fy 235 by default
  // An unreadable ductility factor counts as 15.
  app::completa_tipos_acero(t, {"1.10", "15%", "quince"});
  t.First();
  EXPECT_EQ(t.FieldByName("eps_uk").AsString(), "2.66");
}

// The last argument selects the code whose grades are read. "epsuk" has no declared type and keeps
// its decimals as read ("10.00"), while the ftFloat field "epsud" prints the same value as "10".
TEST_F(LeyesMateriales, LaTablaDeArmadurasLeeLosCamposDeCadaCodigo) {
  ui::DataSet d;
  prueba_app::abre_tabla(d, {{"Calidad"},
                            {"fyk", ui::TipoCampo::ftFloat},
                            {"k", ui::TipoCampo::ftFloat},
                            {"epsud", ui::TipoCampo::ftFloat},
                            {"epsuk"}});
  ui::ComboBox combo;
  // The table is captured by reference, so each call lists what it holds at that moment, after
  // whichever code was read last.
  auto filas = [&d] {
    std::vector<std::string> r;
    for (d.First(); !d.Eof(); d.Next())
      r.push_back(d.FieldByName("Calidad").AsString() + " " + d.FieldByName("fyk").AsString() +
                  " " + d.FieldByName("k").AsString() + " " + d.FieldByName("epsuk").AsString() +
                  " " + d.FieldByName("epsud").AsString());
    return r;
  };

  app::lee_tabla_aceros_armar(d, combo, 0);
  // Class C takes the first three characters of its ratio; eps_ud = 0.90 eps_uk.
  EXPECT_EQ(filas(), (std::vector<std::string>{"B 500 1.08 5.0 4.5", "C 500 1.1 7.5 6.75"}));
  EXPECT_EQ(combo.Items.lineas(), (std::vector<std::string>{"B", "C"}));

  // Table and combo are reused without clearing them here: the second reading has to replace the
  // rows and items of the first. For this code eps_ud equals eps_uk (10), without the 0.90 factor.
  app::lee_tabla_aceros_armar(d, combo, 1);
  EXPECT_EQ(filas(), (std::vector<std::string>{"B 500 SD 500 1.15 10.00 10",
                                               "B 400 S 400 1.1 10.00 10"}));
  EXPECT_EQ(combo.Items.lineas(), (std::vector<std::string>{"B 500 SD", "B 400 S"}));
}

// The point table of "Materiales" and its buttons, on a main window.
class TablaLeyGen : public PruebaAppObra {
 protected:
  // The global pointer must lead to this window before a test presses any button, so that code
  // going through GOLTF1 finds the same window as the test.
  void SetUp() override {
    PruebaAppObra::SetUp();
    app::GOLTF1 = &ventana;
  }
  // The pointer is cleared while the window still exists. The window dies with the fixture after
  // TearDown, and a pointer left behind would dangle into the next test.
  void TearDown() override {
    app::GOLTF1 = nullptr;
    PruebaAppObra::TearDown();
  }
  ui::DataSet& tabla() { return *ventana.ClientDataSet3EcConst; }
  // Appends a point with Gen1 and types its values.
  void punto(const std::string& eps, const std::string& sigma) {
    ventana.Gen1->Click();
    tabla().Last();
    tabla().Edit();
    tabla().FieldByName("eps_pormil").SetAsString(eps);
    tabla().FieldByName("sigma_MPa").SetAsString(sigma);
    tabla().Post();
  }
  std::vector<std::string> filas() {
    return prueba_app::filas(tabla(), {"Punto", "eps_pormil", "sigma_MPa"});
  }
  // The whole text of a law file, so that two readings can be compared to tell whether a button
  // rewrote it.
  std::string archivo_ley(const std::string& nombre) {
    return prueba_app::lee(raiz / "obra" / "MATERIALES" / (nombre + ".MAT"));
  }

  app::TGOLTF1 ventana;
};

TEST_F(TablaLeyGen, LosBotonesAnadenYBorranPuntosNumerandolos) {
  ventana.Genrica1Click();
  EXPECT_TRUE(ventana.Gen1->Visible && ventana.Gen5->Visible);
  punto("-2", "-20");
  punto("0", "0");
  punto("1", "2");
  EXPECT_EQ(filas(), (std::vector<std::string>{"1|-2|-20", "2|0|0", "3|1|2"}));
  // The middle point deleted: the rest renumbered.
  tabla().First();
  tabla().Next();
  // First and Next have left the cursor on row 2, and the button deletes the row under the cursor.
  ventana.Gen2->Click();
  EXPECT_EQ(filas(), (std::vector<std::string>{"1|-2|-20", "2|1|2"}));
  ventana.Gen2->Click();
  ventana.Gen2->Click();
  EXPECT_TRUE(tabla().IsEmpty());
  ventana.Gen2->Click();  // nothing left to delete
  EXPECT_TRUE(tabla().IsEmpty());

  ventana.EcuacinConstitutiva1Click();
  EXPECT_FALSE(ventana.Gen1->Visible);
}

// Gen4 writes the table as the law "Auxiliar" and then refills the table from it, which is why the
// row count changes after applying.
TEST_F(TablaLeyGen, AplicarEscribeLaLeyAuxiliarYAbrirCargaUnaLey) {
  punto("-3.5", "-20");
  punto("-2", "-20");
  ventana.Gen4->Click();
  ASSERT_TRUE(existe_ley("Auxiliar"));
  // Read back as a law: compression from its far end to the origin.
  EXPECT_EQ(filas(),
            (std::vector<std::string>{"1|-3.500|-20.00", "2|-2.000|-20.00", "3|0.000|0.00",
                                      "4|0.000|0.00"}));

  // A point that is not two numbers (either sign): refused by its cell, the law left as it was.
  const std::string antes = archivo_ley("Auxiliar");
  // The refilled table has four rows, so this point is row 5, the one named in the expected
  // messages. Its stress is valid, which leaves the strain as the only cell to refuse.
  punto("1", "1");
  for (const auto& [texto, mensaje] :
       prueba_campos::deslices(prueba_campos::cualquiera("eps_pormil, fila 5"))) {
    SCOPED_TRACE(texto);
    tabla().Last();
    tabla().Edit();
    tabla().FieldByName("eps_pormil").SetAsString(texto);
    tabla().Post();
    // Cleared on every pass, so that the list compared below holds only the message of this click.
    ui::servicios_registrados().limpia();
    ventana.Gen4->Click();
    EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{mensaje});
    EXPECT_TRUE(ui::campo_marcado(*ventana.DBGrid3EcConst));
    EXPECT_EQ(archivo_ley("Auxiliar"), antes);
  }
  ui::servicios_registrados().limpia();

  prueba_app::copia_leyes(raiz / "obra" / "MATERIALES", {"HA-25.MAT"});
  // The file the open dialog will answer with. Only one is queued, so the second press of Gen3
  // further down finds none and counts as cancelled.
  ui::servicios_registrados().archivos.push_back(
      sistema(raiz / "obra" / "MATERIALES" / "HA-25.MAT"));
  ventana.Gen3->Click();
  const ui::Pedido abrir = ui::servicios_registrados().de_clase(ui::ClasePedido::Abrir).at(0);
  EXPECT_EQ(abrir.archivo.carpeta_inicial, app::CarpetaProyectoActual + "MATERIALES");
  TMateriales m;
  app::prepara_materiales_proyecto(m);
  m.leyes[1].nombre = "HA-25";
  m.LeeMaterial(1);
  // The expected count comes from reading the same file through TMateriales. Adding both branches
  // counts the origin twice, as the table does.
  EXPECT_EQ(tabla().RecordCount(), m.leyes[1].num_puntos_compresion + m.leyes[1].num_puntos_traccion);
  // Cancelled: the table stays.
  const std::vector<std::string> cargadas = filas();
  ventana.Gen3->Click();
  EXPECT_EQ(filas(), cargadas);
}

TEST_F(TablaLeyGen, GrabarCopiaLaAuxiliarYPreguntaAntesDeSobrescribir) {
  ui::ServiciosRegistrados& s = ui::servicios_registrados();
  // No name: message 71, nothing written.
  ventana.ComboBoxEx1->Text = "";
  ventana.Gen5->Click();
  EXPECT_EQ(s.avisos(), (std::vector<std::string>{"T71"}));
  EXPECT_TRUE(ventana.ComboBoxEx1->Items.lineas().empty());

  // Nothing applied yet: the missing file is reported, no success.
  s.limpia();
  ventana.ComboBoxEx1->Text = "SS-PRUEBA";
  ventana.Gen5->Click();
  EXPECT_FALSE(existe_ley("SS-PRUEBA"));
  // Only the absence of the success message T74 is required. The wording of the error report is
  // left open.
  for (const std::string& a : s.avisos()) EXPECT_EQ(a.find("T74"), std::string::npos) << a;
  EXPECT_TRUE(ventana.ComboBoxEx1->Items.lineas().empty());

  punto("-2", "-20");
  ventana.Gen4->Click();
  const std::string primera = archivo_ley("Auxiliar");
  s.limpia();
  ventana.ComboBoxEx1->Text = "SS-PRUEBA";
  ventana.Gen5->Click();
  EXPECT_EQ(archivo_ley("SS-PRUEBA"), primera);
  EXPECT_EQ(s.avisos(), (std::vector<std::string>{"T74SS-PRUEBA.MAT)"}));
  EXPECT_GE(ventana.ComboBoxEx2->Items.IndexOf("SS-PRUEBA"), 0);
  EXPECT_GE(ventana.SecsParamComboBoxEx1->Items.IndexOf("SS-PRUEBA"), 0);

  // Other points applied; saving again asks, and only Yes overwrites.
  ventana.Gen1->Click();
  // The table still holds the compression law read back by the previous Gen4, so this point adds a
  // tension branch to it.
  tabla().Last();
  tabla().Edit();
  tabla().FieldByName("eps_pormil").SetAsString("1");
  tabla().FieldByName("sigma_MPa").SetAsString("5");
  tabla().Post();
  ventana.Gen4->Click();
  const std::string segunda = archivo_ley("Auxiliar");
  // If both laws were equal, the loop below could not tell an overwritten file from an untouched
  // one.
  ASSERT_NE(segunda, primera);
  struct Caso {
    int respuesta;
    bool sobrescrita;
  };
  // Yes comes last because it replaces the first law, which the No and Cancel cases need to find
  // still in place.
  for (const Caso c : {Caso{ui::mrNo, false}, Caso{ui::mrCancel, false}, Caso{ui::mrYes, true}}) {
    SCOPED_TRACE(c.respuesta);
    s.limpia();
    // The answer is queued before the click because the question is asked and answered inside
    // Gen5.
    s.respuestas.push_back(c.respuesta);
    ventana.ComboBoxEx1->Text = "SS-PRUEBA";
    ventana.Gen5->Click();
    const std::vector<ui::Pedido> preguntas = s.de_clase(ui::ClasePedido::DialogoMensaje);
    ASSERT_EQ(preguntas.size(), 1u);
    EXPECT_EQ(preguntas[0].texto, "T72SS-PRUEBA.MATT73");
    EXPECT_EQ(preguntas[0].botones, ui::mbYesNoCancel);
    EXPECT_EQ(archivo_ley("SS-PRUEBA"), c.sobrescrita ? segunda : primera);
    EXPECT_EQ(s.avisos(), c.sobrescrita ? std::vector<std::string>{"T74SS-PRUEBA.MAT)"}
                                        : std::vector<std::string>{});
  }
  // Every save that got past the name adds it to the law combo again; the other combos once.
  EXPECT_EQ(ventana.ComboBoxEx1->Items.lineas(),
            (std::vector<std::string>(4, "SS-PRUEBA")));
  int en_editor = 0;
  for (const std::string& n : ventana.ComboBoxEx2->Items.lineas()) en_editor += n == "SS-PRUEBA";
  EXPECT_EQ(en_editor, 1);

  // A name that does not start with "SS" stays out of the steel combo.
  s.limpia();
  ventana.ComboBoxEx1->Text = "HX-1";
  ventana.Gen5->Click();
  EXPECT_TRUE(existe_ley("HX-1"));
  // A negative index means that the name is not in the list.
  EXPECT_LT(ventana.SecsParamComboBoxEx1->Items.IndexOf("HX-1"), 0);
}

}  // namespace
