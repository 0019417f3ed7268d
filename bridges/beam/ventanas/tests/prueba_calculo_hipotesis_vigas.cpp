// The hypothesis runs of the beam-bridge window on small decks: a three-span continuous beam
// under a uniform load and a single span with a load at midspan against their closed forms, the
// result files of the all-hypotheses run against the solver, the model each hypothesis runs on,
// the read-back, the group filter, the diagrams, what every operation does without a model, a
// run the user cannot write and the stiffness trace left only when asked for.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bridges/beam/resultados_puente_vigas.hpp"
#include "bridges/beam/ventanas/marco_estructura.hpp"
#include "bridges/beam/ventanas/tests/ayuda_calculo_vigas.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/tests/ayuda_sin_escritura.hpp"
#include "common/tests/con_depuracion.hpp"
#include "common/texto.hpp"

namespace {

using namespace prueba_calculo;

// The end forces of every bar of model `modelo` of "DATOS" under hypothesis `hipotesis`, solved
// directly on the frame.
std::vector<double> esfuerzos_directos(const std::string& modelo, const std::string& hipotesis) {
  TEstructura e;
  e.Carpeta = CarpetaProyecto + "DATOS\\";
  e.NombreArchivo = modelo;
  e.LeeEstructura(e.Carpeta + modelo, CarpetaProyecto);
  e.LeeHipotesis(1, true, hipotesis);
  e.EnsamblaMatrizRigidez(true);
  e.EnsamblaVectorCargas();
  e.AplicaCoacciones();
  EXPECT_TRUE(e.ResuelveSistema());
  e.CalculaEsfuerzos();
  std::vector<double> v;
  for (int b = 0; b < e.NumBarras; ++b)
    for (int j = 0; j < 12; ++j) v.push_back(e.Barras[b].Esfuerzos.datos[j][0]);
  return v;
}

void espera_iguales(const std::vector<double>& a, const std::vector<double>& b,
                    const std::string& que) {
  ASSERT_EQ(a.size(), b.size()) << que;
  for (std::size_t i = 0; i < a.size(); ++i)
    EXPECT_NEAR(a[i], b[i], 1e-9 * (1.0 + std::abs(b[i]))) << que << " valor " << i;
}

// The reals of a text column, in table order (the table's filter as it is).
std::vector<double> columna(ui::DataSet& t, const char* campo) {
  std::vector<double> v;
  for (t.First(); !t.Eof(); t.Next()) {
    double x = 0.0;
    EXPECT_TRUE(convierte_real(t.FieldByName(campo).AsString(), x)) << campo;
    v.push_back(x);
  }
  return v;
}

using Prueba = VentanaCalculo;

// Three spans of 10 m under 10 kN/m: reactions 0.4 qL at the ends and 1.1 qL inside, moment
// 0.1 qL² over the inner supports; the rigid link is listed but hidden by the table's filter.
TEST_F(Prueba, VigaContinuaDeTresVanosDaLasReaccionesYMomentosDeLaFormaCerrada) {
  prepara("continuo");
  escribe_datos_tablero(false);
  abre("TableroV.eDAT");
  elige("1.1");
  ventana->ToolButton2Click();

  ui::DataSet& rea = *modulo->ClientDataSetRea1;
  const std::vector<double> fz = columna(rea, "Fz [kN]");
  ASSERT_EQ(fz.size(), 4u);  // the free end of the rigid link is no support
  const double esperadas[] = {40.0, 110.0, 110.0, 40.0};
  // Upwards, under a load that pushes down.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(fz[i], esperadas[i], 1e-6) << i;
  EXPECT_NEAR(fz[0] + fz[1] + fz[2] + fz[3], 300.0, 1e-6);
  const std::string suma = ventana->FrameReacciones->ValueListEditorRea1->Strings.Text();
  EXPECT_NE(suma.find("300.00"), std::string::npos) << suma;
  // The reactions grid: its eleven columns 80 wide, right-aligned under centred titles.
  ui::DBGrid& rejilla = *ventana->DBGridRea1;
  ASSERT_EQ(rejilla.Columns.Count(), 11);
  EXPECT_EQ(rejilla.Columns[10].Width, 80);
  EXPECT_EQ(rejilla.Columns[0].Alignment, ui::AlineacionTexto::taRightJustify);
  EXPECT_EQ(rejilla.Columns[5].Title.Alignment, ui::AlineacionTexto::taCenter);

  ui::DataSet& esf = *modulo->ClientDataSetHip1;
  EXPECT_EQ(esf.Filter(), "Nombre_Sec<>'RIG.sec'");
  EXPECT_TRUE(esf.Filtered());
  EXPECT_EQ(esf.RecordCount(), 12);  // the rigid link's two rows are hidden
  for (esf.First(); !esf.Eof(); esf.Next())
    EXPECT_NE(mayusculas_ansi(esf.FieldByName("Nombre_Sec").AsString()), "RIG.SEC");
  esf.SetFiltered(false);
  // Bar 2 ends over the first inner support.
  ASSERT_TRUE(esf.Locate("Barra;Seccion", {2, 2}));
  EXPECT_NEAR(std::stod(esf.FieldByName("My_kNm").AsString()), -100.0, 1e-3);  // hogging
  EXPECT_EQ(esf.RecordCount(), 14);
  EXPECT_EQ(modulo->ClientDataSetDesplV1->RecordCount(), ventana->Estructura->NumNudos);
  EXPECT_TRUE(ventana->DBGridHip1->Columns[0].ReadOnly);
}

// 100 kN at the middle of a 10 m span: deflection PL³/48EI there, downwards, and the two
// reactions upwards; the torsion of the rigid bracket shows in the forces table as in the result
// file, the solver's.
TEST_F(Prueba, VanoConCargaCentralYSignoDelTorsor) {
  prepara("vano");
  escribe_datos_tablero(false);
  abre("Vano.eDAT");
  elige("1");
  ventana->ToolButton2Click();

  const TBarra& b = ventana->Estructura->Barras[0];
  const double ei = b.E * b.InerciaY[0];
  const double flecha = 100.0 * 1000.0 / (48.0 * ei);  // L = 10 m
  ui::DataSet& desp = *modulo->ClientDataSetDesplV1;
  ASSERT_TRUE(desp.Locate("X [m]", {"5.00"}));
  EXPECT_NEAR(std::stod(desp.FieldByName("uz [mm]").AsString()), -flecha * 1000.0, 0.01);
  EXPECT_NEAR(columna(*modulo->ClientDataSetRea1, "Fz [kN]")[0] +
                  columna(*modulo->ClientDataSetRea1, "Fz [kN]")[1],
              100.0, 1e-6);

  ventana->ToolButton5Click();
  elige("12.3");
  ventana->ToolButton2Click();
  const std::vector<double> solver = esf("12.3");
  ASSERT_EQ(solver.size(), 36u);
  ASSERT_GT(std::abs(solver[3]), 0.1);  // bar 1 carries the bracket's torsion
  ui::DataSet& t = *modulo->ClientDataSetHip1;
  ASSERT_TRUE(t.Locate("Barra;Seccion", {1, 1}));
  EXPECT_NEAR(std::stod(t.FieldByName("Mx_kNm").AsString()), solver[3], 1e-3);
  EXPECT_NEAR(std::stod(t.FieldByName("My_kNm").AsString()), solver[4], 1e-3);
  // The listing is titled with the hypothesis number, sub-case aside.
  EXPECT_EQ(lineas_host(host("DATOS/12.3.HIP.DAT")).at(0).rfind("Hip", 0), 0u);
  EXPECT_NE(lineas_host(host("DATOS/12.3.HIP.DAT")).at(0).find(" 12"), std::string::npos);
}

// A row that loads no bar (here one without a loaded length) is told by the run's status line
// and its closing message; the other rows of its hypothesis still load the deck.
TEST_F(Prueba, TodasLasHipotesisDicenLasFilasQueNoCargan) {
  prepara("vano");
  {
    std::ofstream f(host("DATOS/12.3.HIP"), std::ios::binary | std::ios::trunc);
    f << "[Tipo|Dir|Ejes/Ang|a/c|q1/q2|Barras]\r\nq|Z|G/90|0/100|1/1|3\r\nq|Z|G/90|2|5|1\r\n"
         "EOCab\r\n";
  }
  escribe_datos_tablero(false);
  abre("Vano.eDAT");
  ventana->ToolButton5Click();
  EXPECT_EQ(avisos().textos(),
            std::vector<std::string>{
                "Cálculo de todas las hipótesis terminado: 2 hipótesis escritas en " +
                ruta_pantalla(sistema("Resultados\\")) +
                " (.ESF y .RESF). La hipótesis 12.3 tiene filas que no cargan ninguna barra "
                "(véanse sus listados .HIP.DAT)."});
  EXPECT_EQ(mensajes->StatusBar1->SimpleText,
            "Hipótesis 12.3: 1 fila no carga ninguna barra (véase " +
                ruta_pantalla(sistema("DATOS\\12.3.HIP.DAT")) + ")");
  EXPECT_GT(std::abs(esf("12.3")[3]), 0.1);  // the bracket's row still loads it
}

// The all-hypotheses run: its messages and bar, ".ESF" equal to the solver (96 bytes a bar),
// ".RESF" of 2b + 1 lines laid out by columns, the records, and their read-back.
TEST_F(Prueba, TodasLasHipotesisEscribenLosArchivosYSeLeenDeVuelta) {
  prepara("vano");
  escribe_datos_tablero(false);
  abre("Vano.eDAT");
  ventana->ToolButton5Click();
  // The run ends saying what it wrote, where, in the host's form.
  EXPECT_EQ(avisos().textos(),
            std::vector<std::string>{"Cálculo de todas las hipótesis terminado: 2 hipótesis "
                                     "escritas en " +
                                     ruta_pantalla(sistema("Resultados\\")) +
                                     " (.ESF y .RESF)."});

  const std::vector<std::string> primeras(mensajes->RichEdit1->Lines.begin(),
                                          mensajes->RichEdit1->Lines.begin() + 9);
  EXPECT_EQ(primeras, (std::vector<std::string>{
                          "Calculando Hipótesis", ".Hipótesis: 1", "..Matriz de rigidez",
                          "..Vector de Cargas", "..Coacciones", "..Diagonalización", "..Esfuerzos",
                          "..Escribiendo Resultados Hip", ".Hipótesis: 12.3"}));
  EXPECT_FALSE(mensajes->Visible);
  EXPECT_TRUE(ventana->FrameEsfuerzos->DiagramaDibujado);
  EXPECT_EQ(ventana->ProgressBar1->Max, 3);
  EXPECT_EQ(ventana->ProgressBar1->Position, 3);

  for (const std::string h : {"1", "12.3"}) {
    EXPECT_EQ(lee_bytes("Resultados/" + h + ".ESF").size(), 3u * 96u) << h;
    espera_iguales(esf(h), esfuerzos_directos("Vano.eDAT", h), h);
  }
  const std::vector<double> v = esf("1");
  const std::vector<std::string> resf = lineas_host(host("Resultados/1.RESF"));
  ASSERT_EQ(resf.size(), 7u);
  EXPECT_EQ(resf[0],
            "Barra          N[kN]    Vy[kN]    Vz[kN]    Mx[kNm]    My[kNm]     Mz[kNm]     Sec.");
  std::string esperada = "    2I       ";
  for (int j = 0; j < 6; ++j) esperada += formatea_fijo(v[24 + j], 3, 10);
  EXPECT_EQ(resf[5], esperada + "   " + ventana->Estructura->Barras[2].Secciones[0].nombre_archivo);

  // Records: name, number, sub-case, kind; then the read-back gives the same forces.
  const auto& r = ventana->ResultadosHips.Resultados;
  ASSERT_EQ(r.longitud(), 2);
  EXPECT_EQ(r[1].Nombre, "12.3");
  EXPECT_EQ(r[1].NumHipotesis, 12);
  EXPECT_EQ(r[1].Caso, 3);
  EXPECT_EQ(r[1].Tipo, 'P');
  EXPECT_EQ(r[1].Orden, 2);
  const TMatriz antes = r[1].Esfuerzos[2];
  ventana->ResultadosHips.Resultados.clear();
  ventana->LeeEsfuerzosHipotesis();
  ASSERT_EQ(r.longitud(), 2);
  EXPECT_EQ(r[1].NumHipotesis, 12);
  EXPECT_EQ(r[1].NumBarras, 3);
  for (int j = 0; j < 12; ++j) EXPECT_EQ(r[1].Esfuerzos[2].datos[j][0], antes.datos[j][0]);

  // A result file missing at read-back ends the operation with the file error.
  std::filesystem::remove(host("Resultados/12.3.ESF"));
  EXPECT_THROW(ventana->LeeEsfuerzosHipotesis(), ErrorES);
}

// The model each hypothesis of the all-hypotheses run is computed on: hypotheses 1 and 2 stay on
// "TableroV.eDAT"; others switch a continuous deck to "TableroVL.eDAT" (spans of 12 m instead of
// 10 m), once a single computation has read the deck's continuity.
TEST_F(Prueba, ModeloDeCadaHipotesis) {
  struct Caso {
    bool continuo;
    bool calculo_previo;
    std::map<std::string, std::string> modelos;
  };
  const Caso casos[] = {
      {true, true, {{"1.1", "V"}, {"2.1", "V"}, {"3.1", "VL"}}},
      {true, false, {{"1.1", "V"}, {"2.1", "V"}, {"3.1", "V"}}},
      {false, true, {{"1.1", "V"}, {"2.1", "V"}, {"3.1", "V"}}},
  };
  prepara("continuo");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.continuo ? "continuo" : "isostático") +
                 (c.calculo_previo ? ", con cálculo previo" : ""));
    escribe_datos_tablero(c.continuo);
    ventana->TableroContinuo = false;
    abre("TableroV.eDAT");
    if (c.calculo_previo) {
      elige("1.1");
      ventana->ToolButton2Click();
    }
    ventana->ToolButton5Click();
    for (const auto& [hipotesis, modelo] : c.modelos)
      espera_iguales(esf(hipotesis), esfuerzos_directos("Tablero" + modelo + ".eDAT", hipotesis),
                     hipotesis + " en " + modelo);
  }

  // After the run switched the continuous deck, hypothesis 1 computed singly stays on it.
  escribe_datos_tablero(true);
  abre("TableroV.eDAT");
  elige("3.1");
  ventana->ToolButton2Click();
  EXPECT_EQ(ventana->Estructura->NombreArchivo, "TableroVL.eDAT");
  elige("1.1");
  ventana->ToolButton2Click();
  EXPECT_EQ(ventana->Estructura->NombreArchivo, "TableroVL.eDAT");
  const std::vector<double> fz = columna(*modulo->ClientDataSetRea1, "Fz [kN]");
  double total = 0.0;
  for (double f : fz) total += f;
  EXPECT_NEAR(total, 360.0, 1e-6);  // 10 kN/m over 36 m, held upwards
}

// "Filtrar" on the forces table: every group of the model's list, then one group; an empty field
// keeps the filter text; "Elim. filtro" shows every row.
TEST_F(Prueba, FiltroDeGruposDeLaTablaDeEsfuerzos) {
  prepara("vano");
  escribe_datos_tablero(false);
  abre("Vano.eDAT");
  elige("1");
  ventana->ToolButton2Click();
  ui::DataSet& t = *modulo->ClientDataSetHip1;
  ui::LabeledEdit& grupos = *ventana->FrameEsfuerzos->LabeledEditFiltro1;
  EXPECT_EQ(grupos.Text, "1|3");

  ventana->ToolButton13Click();
  EXPECT_EQ(t.Filter(), "(Grupo=1) or (Grupo=3)");
  EXPECT_EQ(t.RecordCount(), 6);
  grupos.Text = "3";
  ventana->ToolButton13Click();
  EXPECT_EQ(t.RecordCount(), 2);
  ventana->ToolButton14Click();
  EXPECT_FALSE(t.Filtered());
  EXPECT_EQ(t.RecordCount(), 6);
  grupos.Text = "";
  ventana->ToolButton13Click();
  EXPECT_TRUE(t.Filtered());
  EXPECT_EQ(t.Filter(), "(Grupo=3)");
  EXPECT_EQ(t.RecordCount(), 2);
}

// A component button draws the diagram of the computed hypothesis from the forces table; the
// two text buttons show the hypothesis file and its listing.
TEST_F(Prueba, DiagramaYArchivosDeLaHipotesis) {
  prepara("vano");
  escribe_datos_tablero(false);
  abre("Vano.eDAT");
  elige("1");
  ventana->ToolButton4Click();
  EXPECT_TRUE(ventana->FrameEsfuerzos->DiagramaDibujado);
  ventana->FrameEsfuerzos->CheckBoxEscala1->Checked = true;
  ventana->ToolButton11Click();
  EXPECT_EQ(modulo->DataSetDibujado, modulo->ClientDataSetHip1);
  EXPECT_EQ(ventana->FrameEsfuerzos->Esfuerzo, 5);
  EXPECT_FALSE(ventana->FrameEsfuerzos->PuntosMaxX.empty());

  // "Calcular" on another hypothesis draws the diagram again from the new table: the picture is
  // the one the My button draws from it, not the former hypothesis's.
  TFrameEstr1& marco = *ventana->FrameEsfuerzos;
  const auto puntos = [&] {
    return std::vector<std::vector<double>>{
        {marco.PuntosMaxX.begin(), marco.PuntosMaxX.end()},
        {marco.PuntosMaxY.begin(), marco.PuntosMaxY.end()},
        {marco.PuntosBaseY.begin(), marco.PuntosBaseY.end()}};
  };
  const auto de_la_1 = puntos();
  elige("12.3");
  ventana->ToolButton4Click();
  const auto tras_calcular = puntos();
  EXPECT_NE(tras_calcular, de_la_1);
  EXPECT_EQ(marco.Esfuerzo, 5);
  ventana->ToolButton11Click();
  EXPECT_EQ(puntos(), tras_calcular);
  // A scale typed wrong is refused before the hypothesis is computed: the table stays.
  const std::vector<double> my = columna(*modulo->ClientDataSetHip1, "My_kNm");
  marco.CheckBoxEscala1->Checked = false;
  marco.LabeledEditEscala1->Text = "x";
  elige("1");
  EXPECT_THROW(ventana->ToolButton4Click(), ErrorPeticion);
  EXPECT_EQ(columna(*modulo->ClientDataSetHip1, "My_kNm"), my);
  marco.CheckBoxEscala1->Checked = true;

  ventana->ToolButton6Click();
  EXPECT_EQ(ventana->RichEditCarga->Lines[2], "q|Z|G/90|4.99/0.01|10000/10000|1");
  ventana->ToolButton7Click();
  EXPECT_EQ(ventana->RichEditCarga->Lines[0].rfind("Hipótesis", 0), 0u);
}

// A model that cannot be solved (a bar without supports): the single run leaves the tables as
// they were; the all-hypotheses run ends at the first hypothesis, its message window closed.
TEST_F(Prueba, ModeloSinApoyosNoLlenaTablasNiSigue) {
  prepara("libre");
  escribe_datos_tablero(false);
  abre("Libre.eDAT");
  elige("1");
  ventana->ToolButton2Click();
  EXPECT_FALSE(avisos().textos().empty());  // the solver's message
  EXPECT_EQ(modulo->ClientDataSetHip1->RecordCount(), 0);
  EXPECT_EQ(modulo->ClientDataSetRea1->RecordCount(), 0);

  avisos_registrados().limpia();
  EXPECT_THROW(ventana->ToolButton5Click(), Detencion);
  EXPECT_FALSE(mensajes->Visible);
  EXPECT_EQ(mensajes->RichEdit1->Lines.IndexOf(".Hipótesis: 2"), -1);
  // The run leaves none of its files, and says where and why it stopped.
  for (const char* f : {"Resultados/1.ESF", "Resultados/1.RESF", "Resultados/2.ESF"})
    EXPECT_FALSE(std::filesystem::exists(host(f))) << f;
  ASSERT_FALSE(avisos().textos().empty());
  EXPECT_EQ(avisos().textos().back(),
            "Cálculo de todas las hipótesis detenido en la hipótesis 1 (el sistema de ecuaciones "
            "es singular): no se ha escrito ningún archivo de resultados.");
}

// Run as a user the folder refuses: a suite of its own, which CTest lists as skipped where
// the machine cannot switch user.
class PruebaSinEscritura : public Prueba {};

// The all-hypotheses run where the user cannot write the results (run as a user the "Resultados"
// folder refuses; the model's folder, where each hypothesis leaves its listing, is open to all):
// it stops at the first file, one message names it with the cause, and the folder stays empty.
TEST_F(PruebaSinEscritura, TodasLasHipotesisSinPermisoDeEscrituraSeDetieneConLaCausa) {
  prepara("vano");
  escribe_datos_tablero(false);
  abre("Vano.eDAT");
  std::filesystem::permissions(host("DATOS"), std::filesystem::perms::all);
  quita_escritura(host("Resultados"));
  const auto r = textos_sin_escritura([&] {
    avisos_registrados().limpia();
    std::vector<std::string> vistos;
    try {
      ventana->ToolButton5Click();
      vistos.push_back("terminado sin detenerse");
    } catch (const Detencion&) {
    }
    for (const std::string& t : avisos().textos()) vistos.push_back(t);
    return vistos;
  });
  devuelve_escritura(host("Resultados"));
  if (!r) GTEST_SKIP() << "no se puede correr como un usuario sin privilegios";
  EXPECT_EQ(*r,
            std::vector<std::string>{
                "Cálculo de todas las hipótesis detenido en la hipótesis 1 (error de E/S 5 "
                "(acceso denegado) en el fichero " +
                ruta_pantalla(sistema("Resultados\\1.ESF")) +
                "): no se ha escrito ningún archivo de resultados."});
  EXPECT_TRUE(std::filesystem::is_empty(host("Resultados")));
}

// The reduced stiffness matrix is a trace: neither the single run nor the all-hypotheses run
// leaves it beside the model, unless the debug listings are asked for.
TEST_F(Prueba, ElVolcadoDeLaMatrizSoloConDepuracion) {
  prepara("vano");
  escribe_datos_tablero(false);
  abre("Vano.eDAT");
  const auto volcados = [this] {
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(host("DATOS")))
      if (e.path().filename().string().find(".KGEstructura") != std::string::npos)
        n.push_back(e.path().filename().string());
    return n;
  };
  elige("1");
  ventana->ToolButton2Click();
  ventana->ToolButton5Click();
  EXPECT_EQ(volcados(), std::vector<std::string>{});
  EXPECT_EQ(esf("1").size(), 36u);  // the runs did their work

  const ConDepuracion depuracion;
  ventana->ToolButton2Click();
  EXPECT_EQ(volcados(), std::vector<std::string>{"Vano.eDAT.KGEstructura.Coacciones.Diagonal"});
}

// Without a model every operation of the hypotheses tells so and changes nothing.
TEST_F(Prueba, SinModeloSoloElMensaje) {
  using Manejador = void (TDUdUveasF::*)();
  const Manejador manejadores[] = {
      &TDUdUveasF::ToolButton2Click,  &TDUdUveasF::ToolButton4Click,
      &TDUdUveasF::ToolButton5Click,  &TDUdUveasF::LeeEsfuerzosHipotesis,
      &TDUdUveasF::ToolButton16Click, &TDUdUveasF::ToolButton11Click,
      &TDUdUveasF::ToolButton13Click, &TDUdUveasF::ToolButton14Click,
      &TDUdUveasF::ToolButton6Click,  &TDUdUveasF::ToolButton7Click};
  ventana->ComboBoxEx1->Items.Add("1");
  for (Manejador m : manejadores) {
    avisos_registrados().limpia();
    EXPECT_NO_THROW((ventana.get()->*m)());
    EXPECT_EQ(avisos().textos(), std::vector<std::string>{MensajeSinModelo});
  }
  EXPECT_FALSE(mensajes->Visible);
  EXPECT_FALSE(ventana->FrameEsfuerzos->DiagramaDibujado);
  EXPECT_EQ(modulo->DataSetDibujado, nullptr);
  EXPECT_TRUE(std::filesystem::is_empty(host("Resultados")));
}

// The all-hypotheses run on the window's fixture project, and the share of it spent writing the
// result files (the same files written again on their own).
TEST_F(Prueba, TiempoDelCalculoDeTodasLasHipotesis) {
  std::filesystem::copy(
      std::filesystem::path(DATOS_PRUEBA) / "puente", host(""),
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  escribe_datos_tablero(false);
  abre("TableroV.eDAT");
  const auto t0 = std::chrono::steady_clock::now();
  ventana->ToolButton5Click();
  const auto t1 = std::chrono::steady_clock::now();
  const TEstructura& e = *ventana->Estructura;
  for (int i = 0; i < ventana->ComboBoxEx1->Items.Count(); ++i) {
    EscritorResultadosHip escritor(carpeta_resultados(), ventana->ComboBoxEx1->Items[i]);
    for (int b = 0; b < e.NumBarras; ++b)
      escritor.escribe_barra(b, e.Barras[b].Esfuerzos, e.Barras[b].Secciones[0].nombre_archivo);
    escritor.cierra();
  }
  const auto t2 = std::chrono::steady_clock::now();
  const double total = std::chrono::duration<double, std::milli>(t1 - t0).count();
  const double escritura = std::chrono::duration<double, std::milli>(t2 - t1).count();
  std::cout << "[ tiempo ] todas las hipótesis (" << ventana->ComboBoxEx1->Items.Count()
            << " hip., " << e.NumBarras << " barras): " << total << " ms; escritura de "
            << "resultados: " << escritura << " ms (" << 100.0 * escritura / total << " %)\n";
  EXPECT_EQ(lee_bytes("Resultados/1.ESF").size(), 96u * e.NumBarras);
}

}  // namespace
