// The envelopes of the beam-bridge window over result files written by hand: a deck of beams 1,
// 2 and 4 (two bars each) and a rigid link, with two permanent load kinds, a kind left out of the
// window's envelopes and a live load with three sub-cases of which "NHipSC.AUX" admits two. The
// envelopes are worked out by hand at the first end of bar 1.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "bridges/beam/ventanas/grafico_resultados.hpp"
#include "bridges/beam/ventanas/marco_envolventes.hpp"
#include "bridges/beam/ventanas/marco_estructura.hpp"
#include "bridges/beam/ventanas/tabla_envolvente.hpp"
#include "bridges/beam/ventanas/tests/ayuda_calculo_vigas.hpp"
#include "common/errores.hpp"
#include "ui/aplicacion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

using namespace prueba_calculo;

// Twelve end forces (N, Vy, Vz, Mx, My, Mz at each end) with only N, Vz and My given.
std::vector<double> extremos(double ni, double vzi, double myi, double nf, double vzf, double myf) {
  return {ni, 0, vzi, 0, myi, 0, nf, 0, vzf, 0, myf, 0};
}

class Envolventes : public VentanaCalculo {
 protected:
  void SetUp() override {
    VentanaCalculo::SetUp();
    prepara("vigas");
    abre("TableroV.eDAT");
    // Every bar of a hypothesis carries the same forces.
    const std::pair<const char*, std::vector<double>> hipotesis[] = {
        {"1.1", extremos(1, 10, 100, 1, -10, -50)},             // self weight
        {"2.1", extremos(1000, 1000, 1000, 1000, 1000, 1000)},  // a kind left out
        {"3.1", extremos(2, 4, -20, 2, -4, 30)},                // dead load
        {"4.1", extremos(3, 5, 40, 3, -5, -60)},                // live load, sub-case 1
        {"4.2", extremos(4, 6, -30, 4, 7, 20)},                 // sub-case 2
        {"4.3", extremos(0, 0, 500, 0, 0, 500)},                // sub-case 3, beyond the count
    };
    for (const auto& [nombre, fuerzas] : hipotesis) {
      std::vector<double> todas;
      for (int b = 0; b < 7; ++b) todas.insert(todas.end(), fuerzas.begin(), fuerzas.end());
      escribe_bytes("Resultados/" + std::string(nombre) + ".ESF", codifica_esf(todas));
    }
    for (TFrameDefEnvolvente1* d :
         {ventana->DefCombELU, ventana->DefCargaPermanente, ventana->DefEnvSC, ventana->DefCombRara,
          ventana->DefELSFrecuente, ventana->DefELSCuasiPerm})
      define_combinacion(*d);
  }

  // One combination: self weight 1.00/1.35, the kind 2 (left out), dead load 1.00/1.50 and the
  // live load 0/1.50 with sub-cases.
  static void define_combinacion(TFrameDefEnvolvente1& d) {
    ui::DataSet& t = *d.ClientDataSet1;
    t.SetFiltered(false);
    t.EmptyDataSet();
    const struct {
      int id;
      const char *nombre, *gf, *gd, *tipo;
    } filas[] = {{1, "Peso Propio", "1.00", "1.35", "Permanente"},
                 {2, "Otra", "1.00", "1.00", "Permanente"},
                 {3, "Carga Muerta", "1.00", "1.50", "Permanente"},
                 {4, "Sobre Carga Repartida", "0.00", "1.50", "Con subcasos"}};
    for (const auto& f : filas) {
      t.Append();
      t.FieldByName("Alt.").SetAsInteger(1);
      t.FieldByName("IdNum").SetAsInteger(f.id);
      t.FieldByName("Hipotesis").SetAsString(f.nombre);
      t.FieldByName("PsixGf").SetAsString(f.gf);
      t.FieldByName("PsixGd").SetAsString(f.gd);
      t.FieldByName("Tipo Carga").SetAsString(f.tipo);
      t.Post();
    }
    d.NumEnvolventes = 1;
  }

  // N, Vz and My of a row of an envelope table.
  static std::vector<std::string> fila(ui::DataSet& t, int barra, const char* seccion,
                                       const char* valor) {
    const bool filtrado = t.Filtered();
    t.SetFiltered(false);
    std::vector<std::string> v;
    if (t.Locate("Barra;Seccion;Valor", {barra, seccion, valor}))
      for (const char* c : {"N_kN", "Vz_kN", "My_kNm"}) v.push_back(t.FieldByName(c).AsString());
    t.SetFiltered(filtrado);
    return v;
  }
  using V = std::vector<std::string>;
};

// ELU Md: the moment envelope with its concomitant forces, the table's filter kept, the design
// moments of beams 1 and 2 (beam 3 missing ends the list) and the chart of beam 1.
TEST_F(Envolventes, MomentosDeCalculoPorViga) {
  ui::DataSet& env = *ventana->TablaELUMd->ClientDataSetEnvol1;
  env.SetFilter("Vano=1");
  ventana->ToolButton9Click();

  EXPECT_EQ(env.Filter(), "Vano=1");
  EXPECT_TRUE(env.Filtered());
  env.SetFiltered(false);
  EXPECT_EQ(env.RecordCount(), 28);
  EXPECT_EQ(fila(env, 1, "I", "Max"), (V{"7.850", "25.000", "175.000"}));
  EXPECT_EQ(fila(env, 1, "I", "Min"), (V{"10.000", "25.000", "25.000"}));
  EXPECT_EQ(modulo->DataSetDibujado, &env);
  EXPECT_EQ(ventana->FrameELUMd->Esfuerzo, 5);

  ui::DataSet& md = *modulo->ClientDataSetELUVigas1;
  EXPECT_EQ(md.Filter(), "Viga=1");
  EXPECT_EQ(md.RecordCount(), 4);
  md.SetFiltered(false);
  std::vector<std::string> vigas;
  for (md.First(); !md.Eof(); md.Next()) vigas.push_back(md.FieldByName("Viga").AsString());
  EXPECT_EQ(vigas, (V{"1", "1", "1", "1", "2", "2", "2", "2"}));

  TResTChartFrame1& g = *ventana->ChartFrame;
  EXPECT_EQ(g.TituloGrafico, "Envolvente de Momentos");
  EXPECT_EQ(g.TituloX, "X [m]");
  EXPECT_EQ(g.TituloY, "Momento [kNm]");
  const ui::Serie& mas = *g.Chart1->Series(1);
  const ui::Serie& menos = *g.Chart1->Series(2);
  EXPECT_EQ(mas.Title, "Env. Md(+)");
  EXPECT_EQ(menos.Title, "Env. Md(-)");
  ASSERT_EQ(mas.Count(), 4);
  ASSERT_EQ(menos.Count(), 4);
  const double x[] = {0, 5, 5, 10};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(mas.XValue(i), x[i]) << i;
  EXPECT_DOUBLE_EQ(mas.YValue(0), 175.0);
  EXPECT_DOUBLE_EQ(menos.YValue(0), 25.0);
}

// An envelope table names the run of the result files it combined: "Calcular" on one hypothesis
// writes none, so after a hypothesis is changed and computed alone the table still says it comes
// from the earlier "Calcular todas". Files of two runs show both moments; a table keeps the line of
// its own envelope until it is computed again.
TEST_F(Envolventes, CadaTablaNombraElCalculoDeSusResultados) {
  // "Calcular todas" wrote the files on 5 March 2026 at 10:20:30, local time.
  std::tm dia{};
  dia.tm_year = 2026 - 1900;
  dia.tm_mon = 2;
  dia.tm_mday = 5;
  dia.tm_hour = 10;
  dia.tm_min = 20;
  dia.tm_sec = 30;
  dia.tm_isdst = -1;
  const auto momento = std::chrono::file_clock::from_sys(
      std::chrono::system_clock::from_time_t(std::mktime(&dia)));
  const std::vector<std::string> nombres{"1.1", "2.1", "3.1", "4.1", "4.2", "4.3"};
  for (const std::string& n : nombres)
    std::filesystem::last_write_time(host("Resultados/" + n + ".ESF"), momento);
  const std::string hipotesis = " (hipótesis 1.1, 2.1, 3.1, 4.1, 4.2, 4.3): \"Calcular\" de una "
                                "hipótesis no los cambia.";
  ventana->ToolButton9Click();
  const std::string elu = "Envolvente de los resultados de \"Calcular todas\" del 05/03/2026 "
                          "10:20:30" + hipotesis;
  EXPECT_EQ(ventana->TablaELUMd->LabelOrigen->Caption, elu);
  EXPECT_EQ(ventana->TablaEnvFrecuente->LabelOrigen->Caption, "");

  // The file of 3.1 written again a day later.
  std::filesystem::last_write_time(host("Resultados/3.1.ESF"), momento + std::chrono::hours(24));
  ventana->ToolButtonEnvFrec1Click();
  EXPECT_EQ(ventana->TablaEnvFrecuente->LabelOrigen->Caption,
            "Envolvente de los resultados de \"Calcular todas\" escritos entre el 05/03/2026 "
            "10:20:30 y el 06/03/2026 10:20:30" + hipotesis);
  EXPECT_EQ(ventana->TablaELUMd->LabelOrigen->Caption, elu);
  ventana->ToolButton25Click();  // "Envol. TImage" / "Envol. ELU", My
  EXPECT_EQ(ventana->TablaEnvolELU->LabelOrigen->Caption,
            ventana->TablaEnvFrecuente->LabelOrigen->Caption);
}

// The beam of the chart and a scale typed by hand are read before an envelope is worked out: each
// slip is refused naming its field, which is marked, and the envelope table stays empty. A scale
// read well draws at that scale.
TEST_F(Envolventes, FiltroYEscalaTecleadosSeLeenAntesDeCalcular) {
  ui::instala_servicios(nullptr);
  ui::ServiciosRegistrados& registro = ui::servicios_registrados();
  prueba_campos::comprueba_deslices(registro, *ventana->ChartFrame->LabeledEdit1,
                                    prueba_campos::entero_desde("Filtro", 1),
                                    [&] { ui::despacha([&] { ventana->ToolButton9Click(); }); });
  EXPECT_EQ(ventana->TablaELUMd->ClientDataSetEnvol1->RecordCount(), 0);

  TFrameEstr1& marco = *ventana->FrameELUVd;
  marco.CheckBoxEscala1->marca(false);
  marco.LabeledEditEscala1->Text = "2";
  prueba_campos::comprueba_deslices(registro, *marco.LabeledEditEscala1,
                                    prueba_campos::positivo("Escala"),
                                    [&] { ui::despacha([&] { ventana->ToolButton10Click(); }); });
  EXPECT_EQ(ventana->TablaELUVd->ClientDataSetEnvol1->RecordCount(), 0);

  registro.limpia();
  ventana->ToolButton10Click();
  EXPECT_TRUE(registro.avisos().empty());
  EXPECT_FALSE(ui::campo_marcado(*marco.LabeledEditEscala1));
  EXPECT_EQ(marco.LabeledEditEscala1->Text, "2");
  EXPECT_EQ(ventana->TablaELUVd->ClientDataSetEnvol1->RecordCount(), 28);
  registro.limpia();
}

// The rows of an envelope definition are read before an envelope is worked out. Typed, "Alt."
// takes the envelopes a block can hold (1 to 79) and "IdNum" the sixteen load kinds, the rest is
// refused naming the cell and the row keeps its value. An envelope the block does not have (it
// has one) and a ψ·γ that is no number from 0 are refused by the envelope button naming the cell,
// the envelope table left empty; put right, the envelope is the one worked out by hand (175 kNm
// at the first end of bar 1).
TEST_F(Envolventes, LasFilasDeLaDefinicionSeLeenAntesDeCalcular) {
  ui::instala_servicios(nullptr);
  ui::ServiciosRegistrados& registro = ui::servicios_registrados();
  TFrameDefEnvolvente1& d = *ventana->DefCombELU;
  ui::DBGrid& g = *d.DBGrid1;
  ui::DataSet& t = *d.ClientDataSet1;
  const auto escribe = [&](int fila, int columna, const std::string& texto) {
    registro.limpia();
    ui::despacha([&] {
      g.escribe_celda(fila, columna, texto);
      g.confirma();
    });
    return registro.avisos();
  };
  const std::string envolventes = "un número entero de 1 a 79";
  const std::string tipos = "un número entero de 1 a 16";
  const struct {
    int columna;  // 0 "Alt.", 1 "IdNum"
    const char* texto;
    std::string aviso;  // "" when taken
  } tecleados[] = {
      {0, "79", ""},
      {0, "80", prueba_campos::rechazo("Alt., fila 1", "80", envolventes)},
      {0, "0", prueba_campos::rechazo("Alt., fila 1", "0", envolventes)},
      {1, "16", ""},
      {1, "17", prueba_campos::rechazo("IdNum, fila 1", "17", tipos)},
      {1, "-1", prueba_campos::rechazo("IdNum, fila 1", "-1", tipos)},
      {1, "1", ""},
  };
  for (const auto& c : tecleados) {
    SCOPED_TRACE(c.texto);
    const std::string campo = c.columna == 0 ? "Alt." : "IdNum";
    const std::string antes = t.FieldByName(campo).AsString();
    const std::vector<std::string> avisos = escribe(0, c.columna, c.texto);
    if (c.aviso.empty()) {
      EXPECT_EQ(avisos, std::vector<std::string>{});
      EXPECT_EQ(t.FieldByName(campo).AsString(), c.texto);
    } else {
      EXPECT_EQ(avisos, std::vector<std::string>{c.aviso});
      EXPECT_EQ(t.FieldByName(campo).AsString(), antes);
    }
  }

  // Envelope 79 of a block of one, then factors that are no ψ·γ: each stops the button by name.
  ui::DataSet& env = *ventana->TablaELUMd->ClientDataSetEnvol1;
  const std::string factor = "un número mayor o igual que 0";
  const struct {
    int fila, columna;
    const char* texto;
    std::string aviso;
  } fuera[] = {
      {0, 0, "79", prueba_campos::rechazo("Alt., fila 1", "79", "un número entero de 1 a 1")},
      {3, 4, "abc", prueba_campos::rechazo("PsixGd, fila 4", "abc", factor)},
      {3, 3, "-0.5", prueba_campos::rechazo("PsixGf, fila 4", "-0.5", factor)},
  };
  const char* const buenos[] = {"1", "1.50", "0.00"};  // the fixture's values
  for (std::size_t i = 0; i < std::size(fuera); ++i) {
    const auto& f = fuera[i];
    SCOPED_TRACE(f.texto);
    ASSERT_EQ(escribe(f.fila, f.columna, f.texto), std::vector<std::string>{});
    registro.limpia();
    ui::despacha([&] { ventana->ToolButton9Click(); });
    EXPECT_EQ(registro.avisos(), std::vector<std::string>{f.aviso});
    EXPECT_TRUE(ui::campo_marcado(g));
    EXPECT_EQ(env.RecordCount(), 0);
    ASSERT_EQ(escribe(f.fila, f.columna, buenos[i]), std::vector<std::string>{});
  }
  registro.limpia();
  ventana->ToolButton9Click();
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{});
  EXPECT_FALSE(ui::campo_marcado(g));
  EXPECT_EQ(fila(env, 1, "I", "Max"), (V{"7.850", "25.000", "175.000"}));
}

// ELU Vd combines the same rows for the shear: other concomitant forces at the same end.
TEST_F(Envolventes, CortanteConSusConcomitantes) {
  ventana->ToolButton10Click();
  ui::DataSet& env = *ventana->TablaELUVd->ClientDataSetEnvol1;
  EXPECT_EQ(fila(env, 1, "I", "Max"), (V{"10.350", "28.500", "60.000"}));
  EXPECT_EQ(fila(env, 1, "I", "Min"), (V{"3.000", "14.000", "80.000"}));
  EXPECT_EQ(ventana->FrameELUVd->Esfuerzo, 3);
}

// Without "NHipSC.AUX" the frequent envelope takes the first sub-case alone; ELU Vd and the
// quasi-permanent envelope require the file: they end after the message, their tables as they
// were.
TEST_F(Envolventes, ArchivoDeSubcasos) {
  std::filesystem::remove(host("DATOS/NHipSC.AUX"));
  ventana->ToolButtonEnvFrec1Click();
  ui::DataSet& frec = *ventana->TablaEnvFrecuente->ClientDataSetEnvol1;
  EXPECT_EQ(fila(frec, 1, "I", "Max"), (V{"7.850", "25.000", "175.000"}));
  EXPECT_EQ(fila(frec, 1, "I", "Min"), (V{"4.000", "16.000", "70.000"}));

  EXPECT_THROW(ventana->ToolButton10Click(), ErrorPeticion);
  EXPECT_EQ(ventana->TablaELUVd->ClientDataSetEnvol1->RecordCount(), 0);
  EXPECT_THROW(ventana->ToolButtonEnvCP1Click(), ErrorPeticion);
  EXPECT_EQ(ventana->TablaEnvCuasiPermanente->ClientDataSetEnvol1->RecordCount(), 0);
  EXPECT_FALSE(avisos().textos().empty());
}

// The 24 component buttons of "Envol. TImage": each fills its sub-page's table and draws in its
// frame; "Envol. ELU" and "Comb. Rara" also switch on the frame's diagram and value filter.
TEST_F(Envolventes, BotonesDeComponentes) {
  using Manejador = void (TDUdUveasF::*)();
  struct Pagina {
    std::array<Manejador, 6> botones;
    TTablaEnvolFrame1* tabla;
    TFrameEstr1* marco;
    bool marca;
  };
  TDUdUveasF& v = *ventana;
  const Pagina paginas[] = {
      {{&TDUdUveasF::ToolButton21Click, &TDUdUveasF::ToolButton22Click,
        &TDUdUveasF::ToolButton23Click, &TDUdUveasF::ToolButton24Click,
        &TDUdUveasF::ToolButton25Click, &TDUdUveasF::ToolButton26Click},
       v.TablaEnvolELU,
       v.FrameEnvolELU,
       true},
      {{&TDUdUveasF::ToolButton31Click, &TDUdUveasF::ToolButton32Click,
        &TDUdUveasF::ToolButton33Click, &TDUdUveasF::ToolButton34Click,
        &TDUdUveasF::ToolButton35Click, &TDUdUveasF::ToolButton36Click},
       v.TablaCargasPermanentes,
       v.FrameCargasPermanentes,
       false},
      {{&TDUdUveasF::ToolButton30Click, &TDUdUveasF::ToolButton40Click,
        &TDUdUveasF::ToolButton41Click, &TDUdUveasF::ToolButton42Click,
        &TDUdUveasF::ToolButton43Click, &TDUdUveasF::ToolButton44Click},
       v.TablaEnvSC,
       v.FrameEnvSC,
       false},
      {{&TDUdUveasF::CKAxilClick, &TDUdUveasF::CKCortanteyClick, &TDUdUveasF::CKCortantezClick,
        &TDUdUveasF::CKTorsorClick, &TDUdUveasF::CKMomentoyClick, &TDUdUveasF::CKMomentozClick},
       v.TablaCombRara,
       v.FrameCombRara,
       true},
  };
  for (const Pagina& p : paginas) {
    SCOPED_TRACE(p.marco->Name);
    for (int c = 1; c <= 6; ++c) {
      p.tabla->ClientDataSetEnvol1->EmptyDataSet();
      const Manejador boton = p.botones.at(c - 1);
      (v.*boton)();
      EXPECT_EQ(p.tabla->ClientDataSetEnvol1->RecordCount(), 28) << c;
      EXPECT_EQ(modulo->DataSetDibujado, p.tabla->ClientDataSetEnvol1) << c;
      EXPECT_EQ(p.marco->Esfuerzo, c);
      EXPECT_EQ(p.marco->DiagramaDibujado, p.marca);
      EXPECT_EQ(p.marco->FiltraValor, p.marca);
    }
    EXPECT_FALSE(p.marco->PuntosMaxX.empty());
  }
  // The shear button of "Envol. ELU" gives the shear envelope.
  v.ToolButton23Click();
  EXPECT_EQ(fila(*v.TablaEnvolELU->ClientDataSetEnvol1, 1, "I", "Max"),
            (V{"10.350", "28.500", "60.000"}));
}

// "Filtrar" and "Elim. filtro" of the four sub-pages on their own tables.
TEST_F(Envolventes, FiltrosDeGrupos) {
  using Manejador = void (TDUdUveasF::*)();
  TDUdUveasF& v = *ventana;
  const struct {
    Manejador filtra, quita;
    TFrameEstr1* marco;
    TTablaEnvolFrame1* tabla;
  } casos[] = {
      {&TDUdUveasF::ToolButton28Click, &TDUdUveasF::ToolButton29Click, v.FrameEnvolELU,
       v.TablaEnvolELU},
      {&TDUdUveasF::ToolButton38Click, &TDUdUveasF::ToolButton39Click, v.FrameCargasPermanentes,
       v.TablaCargasPermanentes},
      {&TDUdUveasF::ToolButton45Click, &TDUdUveasF::ToolButton46Click, v.FrameEnvSC, v.TablaEnvSC},
      {&TDUdUveasF::ToolButton55Click, &TDUdUveasF::ToolButton56Click, v.FrameCombRara,
       v.TablaCombRara},
  };
  v.ToolButton25Click();
  v.ToolButton35Click();
  v.ToolButton43Click();
  v.CKMomentoyClick();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.marco->Name);
    ui::DataSet& t = *c.tabla->ClientDataSetEnvol1;
    c.marco->LabeledEditFiltro1->Text = "1|4";
    (v.*c.filtra)();
    EXPECT_EQ(t.Filter(), "(Grupo=1) or (Grupo=4)");
    EXPECT_TRUE(t.Filtered());
    EXPECT_EQ(t.RecordCount(), 16);
    (v.*c.quita)();
    EXPECT_FALSE(t.Filtered());
    EXPECT_EQ(t.RecordCount(), 28);
    c.marco->LabeledEditFiltro1->Text = "";
    (v.*c.filtra)();
    EXPECT_EQ(t.Filter(), "(Grupo=1) or (Grupo=4)");
    EXPECT_TRUE(t.Filtered());
  }
}

// A result file missing ends the envelope with the file error; the table keeps what it held.
TEST_F(Envolventes, SinArchivoDeResultadosLaTablaQueda) {
  ventana->ToolButton25Click();
  ui::DataSet& t = *ventana->TablaEnvolELU->ClientDataSetEnvol1;
  const V antes = fila(t, 1, "I", "Max");
  std::filesystem::remove(host("Resultados/3.1.ESF"));
  EXPECT_THROW(ventana->ToolButton21Click(), ErrorES);
  EXPECT_EQ(t.RecordCount(), 28);
  EXPECT_EQ(fila(t, 1, "I", "Max"), antes);
}

// Without a model the envelopes, diagrams and filters only tell so.
TEST_F(Envolventes, SinModeloSoloElMensaje) {
  ventana->Estructura.reset();
  using Manejador = void (TDUdUveasF::*)();
  const Manejador manejadores[] = {
      &TDUdUveasF::ToolButton9Click,        &TDUdUveasF::ToolButton10Click,
      &TDUdUveasF::ToolButtonEnvFrec1Click, &TDUdUveasF::ToolButtonEnvCP1Click,
      &TDUdUveasF::ToolButton21Click,       &TDUdUveasF::ToolButton33Click,
      &TDUdUveasF::ToolButton44Click,       &TDUdUveasF::CKTorsorClick,
      &TDUdUveasF::ToolButton28Click,       &TDUdUveasF::ToolButton29Click,
      &TDUdUveasF::ToolButton45Click,       &TDUdUveasF::ToolButton56Click};
  for (Manejador m : manejadores) {
    avisos_registrados().limpia();
    EXPECT_NO_THROW((ventana.get()->*m)());
    EXPECT_EQ(avisos().textos(), std::vector<std::string>{MensajeSinModelo});
  }
  EXPECT_EQ(modulo->DataSetDibujado, nullptr);
  EXPECT_FALSE(ventana->FrameEnvolELU->DiagramaDibujado);
  EXPECT_FALSE(ventana->TablaEnvolELU->ClientDataSetEnvol1->Filtered());
  EXPECT_EQ(ventana->TablaELUMd->ClientDataSetEnvol1->RecordCount(), 0);
  ventana->DefCombELU->ClientDataSet1->SetFiltered(false);
}

}  // namespace
