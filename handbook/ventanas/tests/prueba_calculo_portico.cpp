// The "Análisis" page end to end, driven headlessly as a user would: a template from the menu, a
// uniform load row from the loads tool bar with its value typed into the grid, the calculate
// button, then the three result tables checked against closed forms of elastic frames (EI from
// the bar-group table, axial deformation neglected by the formulas):
// - simply supported beam, span L, load q: midspan deflection 5qL⁴/384EI, end shears and
//   reactions qL/2, midspan moment qL²/8;
// - fixed-base portal, span L, height h, load q on the beam, k = (Ib/Ic)(h/L): foot moment
//   qL²/(12(k+2)), corner moment qL²/(6(k+2)) of the other sense, horizontal reactions
//   qL²/(4h(k+2)) pointing inwards, vertical reactions qL/2;
// - the portal saved under a new name, another template loaded, the saved file opened and
//   calculated again gives the same reactions.
// A cell typed wrong stops the calculation by name before the model is written.
// X to the right, Z upwards, metres, kN; the load acts downwards.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/ruta.hpp"
#include "frame/estructura.hpp"
#include "handbook/ventanas/porticos/apoyos_cargas_portico.hpp"
#include "handbook/ventanas/tests/ayuda_porticos.hpp"
#include "ui/aplicacion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/dbgrid.hpp"
#include "ui/lienzo.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace fs = std::filesystem;

namespace {

ui::ServiciosRegistrados& servicios() { return ui::servicios_registrados(); }

double real(ui::DataSet& t, const char* campo) {
  return std::stod(t.FieldByName(campo).AsString());
}

// The records of a result table whose coordinates (fields cx, cz) are (x, z) within 1 mm, each
// as the value of `campo`.
std::vector<double> valores_en(ui::DataSet& t, const char* cx, const char* cz, double x, double z,
                               const char* campo) {
  std::vector<double> v;
  for (t.First(); !t.Eof(); t.Next())
    if (std::abs(real(t, cx) - x) < 1e-3 && std::abs(real(t, cz) - z) < 1e-3)
      v.push_back(real(t, campo));
  return v;
}

struct Reaccion {
  double X, Z, Fx, Fz, M;
};

std::vector<Reaccion> reacciones(ui::DataSet& t) {
  std::vector<Reaccion> r;
  for (t.First(); !t.Eof(); t.Next())
    r.push_back({real(t, "X [m]"), real(t, "Y [m]"), real(t, "Fx [kN]"), real(t, "Fz [kN]"),
                 real(t, "M [kNm]")});
  return r;
}

class CalculoPortico : public PruebaPorticos {
 protected:

  // A uniform load row over the whole bar row the button proposes, of `q` kN/m typed in the grid.
  void carga_uniforme(double q) {
    v.TBCargaUniforme1->Click();
    ui::DataSet& c = *v.ClientDataSetLoads1;
    c.Last();
    c.Edit();
    c.FieldByName("P/M  o q1/m1 [kN,m]").SetAsString(std::to_string(q));
    c.FieldByName("q2/m2 [kN,m]").SetAsString(std::to_string(q));
    c.Post();
  }
  // "EI [kNm2]" of the bar-group record `grupo`.
  double ei(int grupo) {
    ui::DataSet& g = *v.ClientDataSetGeom1;
    for (g.First(); !g.Eof(); g.Next())
      if (g.FieldByName("GrupoBarras").AsInteger() == grupo) return real(g, "EI [kNm2]");
    ADD_FAILURE() << "no record for group " << grupo;
    return 1.0;
  }
};

TEST_F(CalculoPortico, UnaVigaDeUnVanoConCargaUniformeDaFlechaCortantesMomentoYReacciones) {
  v.Vigadeunvano1->Click();
  const double q = 12.0, L = 6.0;
  carga_uniforme(q);
  v.ToolButton43->Click();
  EXPECT_EQ(servicios().avisos(), std::vector<std::string>{});

  const double EI = ei(1);
  ASSERT_GT(EI, 1000.0);
  // Deflection in mm, downwards.
  const std::vector<double> flecha =
      valores_en(*v.ClientDataSetDespl1, "XGlobal", "YGlobal", L / 2, 0.0, "dz");
  ASSERT_EQ(flecha.size(), 1u);
  const double esperada = -1000.0 * 5.0 * q * std::pow(L, 4) / (384.0 * EI);
  EXPECT_NEAR(flecha[0], esperada, 0.005 * std::abs(esperada));

  // End shears of equal size and opposite sign, no end moments.
  ui::DataSet& esf = *v.ClientDataSetEsf1;
  const std::vector<double> V0 = valores_en(esf, "XGlobal", "ZGlobal", 0.0, 0.0, "Vz_kN");
  const std::vector<double> VL = valores_en(esf, "XGlobal", "ZGlobal", L, 0.0, "Vz_kN");
  ASSERT_EQ(V0.size(), 1u);
  ASSERT_EQ(VL.size(), 1u);
  EXPECT_NEAR(std::abs(V0[0]), q * L / 2, 0.01);
  EXPECT_NEAR(VL[0], -V0[0], 0.01);
  for (double x : {0.0, L})
    EXPECT_NEAR(valores_en(esf, "XGlobal", "ZGlobal", x, 0.0, "My_kNm").at(0), 0.0, 0.01) << x;
  // Both bar ends at mid-span carry the moment; the table holds internal forces, of one sign
  // convention along the beam (sagging positive), so the two records agree.
  const std::vector<double> Mc = valores_en(esf, "XGlobal", "ZGlobal", L / 2, 0.0, "My_kNm");
  ASSERT_EQ(Mc.size(), 2u);
  EXPECT_NEAR(Mc[0], q * L * L / 8, 0.01);
  EXPECT_NEAR(Mc[0], Mc[1], 0.01);

  const std::vector<Reaccion> r = reacciones(*v.ClientDataSetRea1);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NEAR(r[0].X, 0.0, 1e-9);
  EXPECT_NEAR(r[1].X, L, 1e-9);
  for (const Reaccion& a : r) {
    EXPECT_NEAR(a.Fz, q * L / 2, 0.01) << a.X;
    EXPECT_NEAR(a.Fx, 0.0, 0.01) << a.X;
    EXPECT_NEAR(a.M, 0.0, 0.01) << a.X;
  }
  EXPECT_NEAR(r[0].Fz + r[1].Fz, q * L, 0.01);
}

// A span typed and the model regenerated ("Actualizar") before the load is added: the load row
// the button proposes spans the new beam, and the reactions share its whole load, qL/2 each.
TEST_F(CalculoPortico, TrasCambiarLaLuzLaCargaPropuestaCubreLaVigaRegenerada) {
  v.Vigadeunvano1->Click();
  const double q = 12.0, L = 8.0;
  v.ValueListEditorLi1->SetValue("L1", "8");
  v.ActualizaGeom0->Click();
  carga_uniforme(q);
  EXPECT_NEAR(real(*v.ClientDataSetLoads1, "L [m]"), L, 1e-9);
  v.ToolButton43->Click();
  EXPECT_EQ(servicios().avisos(), std::vector<std::string>{});

  const std::vector<Reaccion> r = reacciones(*v.ClientDataSetRea1);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NEAR(r[1].X, L, 1e-9);
  for (const Reaccion& a : r) EXPECT_NEAR(a.Fz, q * L / 2, 0.01) << a.X;
}

TEST_F(CalculoPortico, UnPorticoEmpotradoConCargaEnElDintelDaLosMomentosYEmpujesClasicos) {
  v.PrticoPlano1->Click();
  ASSERT_EQ(v.TipoPortico, 2);
  const double q = 10.0, L = 10.0, h = 5.0;
  carga_uniforme(q);
  ASSERT_EQ(v.ClientDataSetLoads1->FieldByName("Fila de Barras").AsInteger(), 2);
  v.ToolButton43->Click();
  EXPECT_EQ(servicios().avisos(), std::vector<std::string>{});

  const double Ic = ei(1), Ib = ei(2);
  ASSERT_NEAR(ei(3), Ic, 1e-6);
  const double k = Ib / Ic * h / L;
  const double Mpie = q * L * L / (12 * (k + 2)), Mesquina = q * L * L / (6 * (k + 2));
  const double H = q * L * L / (4 * h * (k + 2));
  // Axial shortening of the columns and the beam moves the values by well under 2 %.
  const double tol = 0.02;

  const std::vector<Reaccion> r = reacciones(*v.ClientDataSetRea1);
  ASSERT_EQ(r.size(), 2u);
  const Reaccion& a = r[0];
  const Reaccion& b = r[1];
  EXPECT_NEAR(a.X, 0.0, 1e-9);
  EXPECT_NEAR(b.X, L, 1e-9);
  EXPECT_NEAR(a.Fz, q * L / 2, 0.01);
  EXPECT_NEAR(b.Fz, q * L / 2, 0.01);
  EXPECT_NEAR(a.Fx, H, tol * H);  // inwards at both feet
  EXPECT_NEAR(b.Fx, -H, tol * H);
  EXPECT_NEAR(std::abs(a.M), Mpie, tol * Mpie);
  EXPECT_NEAR(a.M, -b.M, 0.01);
  // Equilibrium: the reactions balance the load.
  EXPECT_NEAR(a.Fx + b.Fx, 0.0, 0.01);
  EXPECT_NEAR(a.Fz + b.Fz, q * L, 0.01);

  // The force table (internal forces, sagging of the beam positive): the foot moment and the
  // hogging corner moment of the left column.
  ui::DataSet& esf = *v.ClientDataSetEsf1;
  const std::vector<double> pie = valores_en(esf, "XGlobal", "ZGlobal", 0.0, 0.0, "My_kNm");
  ASSERT_EQ(pie.size(), 1u);
  EXPECT_NEAR(pie[0], Mpie, tol * Mpie);
  const std::vector<double> esquina = valores_en(esf, "XGlobal", "ZGlobal", 0.0, h, "My_kNm");
  ASSERT_EQ(esquina.size(), 2u);  // the column's top and the beam's start
  for (double m : esquina) EXPECT_NEAR(m, -Mesquina, tol * Mesquina);
  // The beam's midpoint sags.
  ui::DataSet& desp = *v.ClientDataSetDespl1;
  const std::vector<double> centro = valores_en(desp, "XGlobal", "YGlobal", L / 2, h, "dz");
  ASSERT_EQ(centro.size(), 1u);
  EXPECT_LT(centro[0], 0.0);
}

TEST_F(CalculoPortico, ElPorticoGrabadoConOtroNombreYReabiertoDaLasMismasReacciones) {
  v.PrticoPlano1->Click();
  carga_uniforme(10.0);
  v.ToolButton43->Click();
  const std::vector<Reaccion> antes = reacciones(*v.ClientDataSetRea1);
  ASSERT_EQ(antes.size(), 2u);

  servicios().archivos.push_back(sistema(obra / "DATOS" / "Copia"));
  v.GrabaEstructura1->Click();
  ASSERT_TRUE(fs::exists(obra / "DATOS" / "Copia.eDAT"));

  // Another frame in between, then the saved one opened and calculated again.
  v.Vigadeunvano1->Click();
  servicios().archivos.push_back(sistema(obra / "DATOS" / "Copia.eDAT"));
  v.AbreEstructura1->Click();
  EXPECT_EQ(v.TipoPortico, 2);
  EXPECT_EQ(v.ClientDataSetLoads1->RecordCount(), 1);
  v.ToolButton43->Click();
  EXPECT_EQ(servicios().avisos(), std::vector<std::string>{});

  const std::vector<Reaccion> despues = reacciones(*v.ClientDataSetRea1);
  ASSERT_EQ(despues.size(), antes.size());
  for (std::size_t i = 0; i < antes.size(); ++i) {
    EXPECT_NEAR(despues[i].X, antes[i].X, 1e-9) << i;
    EXPECT_NEAR(despues[i].Fx, antes[i].Fx, 0.01) << i;
    EXPECT_NEAR(despues[i].Fz, antes[i].Fz, 0.01) << i;
    EXPECT_NEAR(despues[i].M, antes[i].M, 0.01) << i;
  }
}

// Every frame type of the tool bar shows the help picture of its code, an SVG of the program
// folder, behind the help toggle of "Geometría".
TEST_F(CalculoPortico, CadaTipoDePorticoCargaSuDibujoDeAyuda) {
  const struct {
    ui::ToolButton* boton;
    int codigo;
  } tipos[] = {{v.ToolButton44, 0}, {v.ToolButton45, 1}, {v.TBPorticoPlano_2, 2},
               {v.ToolButton46, 3}, {v.ToolButton53, 5}, {v.ToolButton13, 7},
               {v.ToolButton47, 9}, {v.ToolButton48, 10}, {v.ToolButton49, 11},
               {v.ToolButton50, 12}, {v.ToolButton51, 13}, {v.ToolButton52, 14}};
  for (const auto& t : tipos) {
    v.ImageGeom1->Picture.Clear();
    t.boton->Click();
    EXPECT_EQ(v.TipoPortico, t.codigo);
    EXPECT_EQ(v.ImageGeom1->Picture.Graphic(), ui::FormatoImagen::SVG) << t.codigo;
  }
  // Code 4 has no button; its picture is there for the files that name it.
  for (int codigo : {0, 1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14})
    EXPECT_TRUE(fs::exists(prueba_app::carpeta_datos() / "BitMaps" / "AyudaAnalisis" /
                           ("PORTICO" + std::to_string(codigo) + ".svg")))
        << codigo;
  EXPECT_EQ(servicios().avisos(), std::vector<std::string>{});
}

// The calculate button reads every typed cell of the supports and loads tables before it writes
// the model: a stiffness that is neither condition word, "K" and a number nor a number 0 or more,
// a load abscissa outside its bar row, an absurd value or angle, is refused naming its column and
// row; the model's file stays as it was and the results of the last calculation, which no longer
// match the tables, are cleared.
TEST_F(CalculoPortico, UnaCeldaMalTecleadaNoCalculaNiEscribeYBorraLosResultados) {
  v.Vigadeunvano1->Click();  // L = 6 m
  carga_uniforme(12.0);
  const auto archivo = [this] { return prueba_app::lee(obra / "DATOS" / e().NombreArchivo); };
  ui::DataSet& apoyos = *v.ClientDataSetApoyos1;
  ui::DataSet& cargas = *v.ClientDataSetLoads1;
  // What a stiffness cell admits: the page's words, and the bounds of the number as the typed-number
  // reader words them.
  const auto rigidez = [](const std::string& texto) {
    const std::string a = app::AdmiteRigidezApoyo(texto);
    EXPECT_TRUE(a.starts_with("admite \"Fijo\", \"Libre\" o un número, solo o tras \"K\": un "
                              "número "))
        << a;
    return a;
  };
  struct Caso {
    ui::DataSet* tabla;
    const char* campo;
    const char* texto;
    std::string mensaje;
  };
  const std::vector<Caso> casos = {
      {&apoyos, "KZ [kN/m]", "abc",
       "El campo \"KZ [kN/m], fila 2\" no admite \"abc\": " + rigidez("abc") + "."},
      {&apoyos, "KZ [kN/m]", "8 0",
       "El campo \"KZ [kN/m], fila 2\" no admite \"8 0\": " + rigidez("8 0") + "."},
      {&apoyos, "KZ [kN/m]", "-3",
       "El campo \"KZ [kN/m], fila 2\" no admite \"-3\": " + rigidez("-3") + "."},
      {&apoyos, "KZ [kN/m]", "1e31",
       "El campo \"KZ [kN/m], fila 2\" no admite \"1e31\": " + rigidez("1e31") + "."},
      {&apoyos, "KZ [kN/m]", "",
       "El campo \"KZ [kN/m], fila 2\" está vacío: " + rigidez("") + "."},
      {&cargas, "x [m]", "-1",
       prueba_campos::rechazo("x [m], fila 1", "-1", "un número entre 0 y 6")},
      {&cargas, "x [m]", "7",
       prueba_campos::rechazo("x [m], fila 1", "7", "un número entre 0 y 6")},
      {&cargas, "P/M  o q1/m1 [kN,m]", "1e300",
       prueba_campos::rechazo("P/M  o q1/m1 [kN,m], fila 1", "1E300",
                              app::AdmiteCargaPortico().descripcion(1e300))},
      {&cargas, "Fila de Barras", "0",
       prueba_campos::rechazo("Fila de Barras, fila 1", "0", "un número entero de 1 a 1")},
      {&cargas, "Fila de Barras", "2",
       prueba_campos::rechazo("Fila de Barras, fila 1", "2", "un número entero de 1 a 1")},
      {&cargas, "Angulo", "400",
       prueba_campos::rechazo("Angulo, fila 1", "400", "un número entre -360 y 360")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " = " + c.texto);
    v.ToolButton43->Click();  // a good calculation: its results are there
    ASSERT_FALSE(v.ClientDataSetRea1->IsEmpty());
    const std::string antes = archivo();
    ui::DataSet& t = *c.tabla;
    t.Last();
    t.Edit();
    const std::string bueno = t.FieldByName(c.campo).AsString();
    t.FieldByName(c.campo).SetAsString(c.texto);
    t.Post();
    servicios().limpia();
    v.ToolButton43->Click();
    EXPECT_EQ(servicios().avisos(), std::vector<std::string>{c.mensaje});
    EXPECT_TRUE(ui::campo_marcado(c.tabla == &apoyos ? *v.DBGridApoyos1 : *v.DBGridLoads1));
    EXPECT_EQ(archivo(), antes);
    for (ui::DataSet* r : {v.ClientDataSetDespl1, v.ClientDataSetEsf1, v.ClientDataSetRea1})
      EXPECT_TRUE(r->IsEmpty()) << r->Name;
    t.Last();
    t.Edit();
    t.FieldByName(c.campo).SetAsString(bueno);
    t.Post();
  }
  servicios().limpia();
  v.ToolButton43->Click();
  EXPECT_EQ(servicios().avisos(), std::vector<std::string>{});
  EXPECT_FALSE(ui::campo_marcado(*v.DBGridLoads1));
  EXPECT_NEAR(reacciones(*v.ClientDataSetRea1).at(0).Fz, 12.0 * 6.0 / 2, 0.01);
}

// The values engineers use at their extremes are taken, in their own units: a 300 m span, the
// springs of a stiff foundation or a pile group (2e9 kN/m, "K 5e9" kN/m, 1e12 kNm/rad) and a
// point load of 0 beside a uniform one. With the rotational spring at the first support (1e12
// against 4EI/L of the beam, some thousands of kNm/rad) the beam is a propped cantilever:
// reactions 5qL/8 at the spring, 3qL/8 at the roller, a support moment of qL²/8 (closed form),
// and the horizontal reactions add to nothing. The slips beside them are refused by name.
TEST_F(CalculoPortico, LosValoresLegitimosExtremosSeTomanYLosAbsurdosSeRechazan) {
  v.Vigadeunvano1->Click();
  const double q = 10.0, L = 300.0;
  v.ValueListEditorLi1->SetValue("L1", "300");
  v.ActualizaGeom0->Click();
  ASSERT_EQ(servicios().avisos(), std::vector<std::string>{});
  ui::DataSet& apoyos = *v.ClientDataSetApoyos1;
  apoyos.First();
  apoyos.Edit();
  apoyos.FieldByName("KX [kN/m]").SetAsString("2e9");
  apoyos.FieldByName("KZ [kN/m]").SetAsString("K 5e9");
  apoyos.FieldByName("KR [kNm/rad]").SetAsString("1e12");
  apoyos.Post();
  carga_uniforme(q);
  v.TBCargaPuntual1->Click();
  ui::DataSet& cargas = *v.ClientDataSetLoads1;
  cargas.Last();
  cargas.Edit();
  cargas.FieldByName("P/M  o q1/m1 [kN,m]").SetAsString("0");
  cargas.Post();

  v.ToolButton43->Click();
  ASSERT_EQ(servicios().avisos(), std::vector<std::string>{});
  const TNudo& apoyo = e().Nudos[0];
  EXPECT_EQ(apoyo.Muelles[0], 2e9);
  EXPECT_EQ(apoyo.Muelles[2], 5e9);
  EXPECT_EQ(apoyo.Muelles[4], 1e12);
  ASSERT_LT(4.0 * ei(1) / L, 1e-6 * 1e12);
  const std::vector<Reaccion> r = reacciones(*v.ClientDataSetRea1);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NEAR(r[1].X, L, 1e-9);
  EXPECT_NEAR(r[0].Fz, 5.0 * q * L / 8.0, 1e-3 * q * L);
  EXPECT_NEAR(r[1].Fz, 3.0 * q * L / 8.0, 1e-3 * q * L);
  EXPECT_NEAR(r[0].Fz + r[1].Fz, q * L, 0.01);
  EXPECT_NEAR(std::abs(r[0].M), q * L * L / 8.0, 1e-3 * q * L * L / 8.0);
  EXPECT_NEAR(r[0].Fx + r[1].Fx, 0.0, 0.01);

  // Beside them, the slips: each refused naming its cell, the file as it was.
  const auto archivo = [this] { return prueba_app::lee(obra / "DATOS" / e().NombreArchivo); };
  struct Caso {
    ui::DataSet* tabla;
    const char* campo;
    const char* texto;
    std::string celda;
  };
  const Caso casos[] = {
      {&apoyos, "KR [kNm/rad]", "-1e12", "KR [kNm/rad], fila 1"},
      {&apoyos, "KR [kNm/rad]", "K 1e31", "KR [kNm/rad], fila 1"},
      {&apoyos, "KX [kN/m]", "1e12 K", "KX [kN/m], fila 1"},
      {&cargas, "P/M  o q1/m1 [kN,m]", "2e9", "P/M  o q1/m1 [kN,m], fila 2"},
      {&cargas, "Angulo", "-361", "Angulo, fila 2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " = " + c.texto);
    ui::DataSet& t = *c.tabla;
    t.Last();
    if (c.tabla == &apoyos) t.First();
    t.Edit();
    const std::string bueno = t.FieldByName(c.campo).AsString();
    t.FieldByName(c.campo).SetAsString(c.texto);
    t.Post();
    const std::string antes = archivo();
    servicios().limpia();
    v.ToolButton43->Click();
    const std::vector<std::string> avisos = servicios().avisos();
    ASSERT_EQ(avisos.size(), 1u);
    const std::string texto = t.FieldByName(c.campo).AsString();
    EXPECT_TRUE(avisos[0].starts_with("El campo \"" + c.celda + "\" no admite \"" + texto +
                                      "\": admite "))
        << avisos[0];
    EXPECT_EQ(archivo(), antes);
    EXPECT_TRUE(v.ClientDataSetRea1->IsEmpty());
    t.Edit();
    t.FieldByName(c.campo).SetAsString(bueno);
    t.Post();
  }
}

// "Fila de Barras" names a bar row of the frame on screen (the portal has three): 0 and 4 are
// refused by "Calcular" and "Actualiza Cargas" naming the cell and the rows there are, before
// anything is written or loaded; "abc" is refused as it is typed, and the row keeps its number.
TEST_F(CalculoPortico, UnaFilaDeBarrasQueElPorticoNoTieneSeRechazaSinEscribirNada) {
  v.PrticoPlano1->Click();
  carga_uniforme(10.0);  // on bar row 2, the beam
  v.ToolButton43->Click();
  ASSERT_EQ(servicios().avisos(), std::vector<std::string>{});
  ASSERT_FALSE(v.ClientDataSetRea1->IsEmpty());
  const auto archivo = [this] { return prueba_app::lee(obra / "DATOS" / e().NombreArchivo); };
  ui::DataSet& cargas = *v.ClientDataSetLoads1;
  const auto cargas_barras = [this] {
    std::vector<int> n;
    for (const TBarra& b : e().Barras) n.push_back(b.NumCargas);
    return n;
  };
  for (const char* fila : {"0", "4"}) {
    SCOPED_TRACE(fila);
    cargas.First();
    cargas.Edit();
    cargas.FieldByName("Fila de Barras").SetAsString(fila);
    cargas.Post();
    const std::string antes = archivo();
    const std::vector<int> cargadas = cargas_barras();
    const std::string mensaje =
        prueba_campos::rechazo("Fila de Barras, fila 1", fila, "un número entero de 1 a 3");
    for (ui::ToolButton* boton : {v.ToolButton43, v.ToolButton28}) {
      servicios().limpia();
      boton->Click();
      EXPECT_EQ(servicios().avisos(), std::vector<std::string>{mensaje}) << boton->Caption;
      EXPECT_TRUE(ui::campo_marcado(*v.DBGridLoads1));
      EXPECT_EQ(archivo(), antes);
      EXPECT_EQ(cargas_barras(), cargadas);
      EXPECT_EQ(cargas.FieldByName("Fila de Barras").AsString(), fila);
    }
    EXPECT_TRUE(v.ClientDataSetRea1->IsEmpty());
  }

  cargas.First();
  cargas.Edit();
  cargas.FieldByName("Fila de Barras").SetAsInteger(2);
  cargas.Post();
  servicios().limpia();
  EXPECT_FALSE(ui::despacha([this] { v.DBGridLoads1->escribe_celda(0, 1, "abc"); }));
  const std::vector<std::string> avisos = servicios().avisos();
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_TRUE(avisos[0].starts_with("El campo \"Fila de Barras, fila 1\" no admite \"abc\""))
      << avisos[0];
  cargas.CheckBrowseMode();
  EXPECT_EQ(cargas.FieldByName("Fila de Barras").AsInteger(), 2);

  // The row put right, the frame computes again: the beam's load shared by the two feet.
  servicios().limpia();
  v.ToolButton43->Click();
  EXPECT_EQ(servicios().avisos(), std::vector<std::string>{});
  EXPECT_FALSE(ui::campo_marcado(*v.DBGridLoads1));
  const std::vector<Reaccion> r = reacciones(*v.ClientDataSetRea1);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NEAR(r[0].Fz + r[1].Fz, 10.0 * 10.0, 0.01);
}

// The number columns of the loads grid take, as they are typed, what their quantity allows
// whatever the frame: the values of either sign and 0 up to 1e9 kN or kNm, the angle within a turn
// either way, the start and the loaded length from 0 (300 m beside this 6 m beam: what the frame
// allows is for "Calcular" and "Grabar" to judge), the bar row and the load's number whole from 1.
// The rest is refused naming the cell and the bounds, the record keeping its value. A cell the
// grid would have refused (as a file can leave it), and one beyond the frame, are refused by
// "Grabar" naming the cell, before the save dialog: no file is written. Put right, it saves.
TEST_F(CalculoPortico, LasCeldasDeCargasTomanSuRangoTecleadasYGrabarRechazaLaQueNoCabe) {
  v.Vigadeunvano1->Click();  // L = 6 m
  v.TBCargaUniforme1->Click();
  ui::DBGrid& g = *v.DBGridLoads1;
  ui::DataSet& cargas = *v.ClientDataSetLoads1;
  const auto columna = [&g](const std::string& campo) {
    for (int i = 0; i < g.Columns.Count(); ++i)
      if (g.Columns[i].FieldName == campo) return i;
    ADD_FAILURE() << "no column " << campo;
    return 0;
  };
  const std::string entero = "un número entero mayor o igual que 1";
  const std::string longitud = "un número entre 0 y 1000000";
  const std::string carga = "un número entre -1000000000 y 1000000000";
  const std::string angulo = "un número entre -360 y 360";
  const char* const valor = "P/M  o q1/m1 [kN,m]";
  const char* const valor2 = "q2/m2 [kN,m]";
  struct Caso {
    const char* campo;
    const char* texto;
    std::string admite;  // "" when taken
  };
  const Caso casos[] = {
      {"Carga n.", "1", ""},         {"Carga n.", "0", entero},
      {"Fila de Barras", "1", ""},   {"Fila de Barras", "9", ""},
      {"Fila de Barras", "0", entero}, {"Fila de Barras", "1.5", entero},
      {"x [m]", "0", ""},            {"x [m]", "300", ""},
      {"x [m]", "-0.5", longitud},   {"x [m]", "2e6", longitud},
      {valor, "0", ""},              {valor, "-1e9", ""},
      {valor, "2500", ""},           {valor, "2e9", carga},
      {valor2, "-12.5", ""},         {valor2, "-1.5e9", carga},
      {"Angulo", "-360", ""},        {"Angulo", "360", ""},
      {"Angulo", "361", angulo},     {"L [m]", "0", ""},
      {"L [m]", "300", ""},          {"L [m]", "-1", longitud},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " = " + c.texto);
    const std::string antes = cargas.FieldByName(c.campo).AsString();
    servicios().limpia();
    ui::despacha([&] {
      g.escribe_celda(0, columna(c.campo), c.texto);
      g.confirma();
    });
    if (c.admite.empty()) {
      EXPECT_EQ(servicios().avisos(), std::vector<std::string>{});
      EXPECT_EQ(cargas.FieldByName(c.campo).AsFloat(), std::stod(c.texto));
    } else {
      EXPECT_EQ(servicios().avisos(),
                std::vector<std::string>{prueba_campos::rechazo(
                    std::string(c.campo) + ", fila 1", c.texto, c.admite)});
      EXPECT_EQ(cargas.FieldByName(c.campo).AsString(), antes);
      EXPECT_EQ(g.fila_rechazada(), 0);
    }
  }

  // A uniform load over the beam, then one cell at a time beyond what the grid or the frame takes.
  const auto pon = [&cargas](const char* campo, const std::string& texto) {
    cargas.First();
    cargas.Edit();
    cargas.FieldByName(campo).SetAsString(texto);
    cargas.Post();
  };
  for (const auto& [campo, texto] :
       std::vector<std::pair<const char*, const char*>>{{"Fila de Barras", "1"}, {"x [m]", "0"},
                                                        {valor, "10"},          {valor2, "10"},
                                                        {"Angulo", "90"},       {"L [m]", "6"}})
    pon(campo, texto);
  const auto archivo = [this] { return prueba_app::lee(obra / "DATOS" / e().NombreArchivo); };
  const fs::path copia = obra / "DATOS" / "Copia.eDAT";
  const std::string destino = sistema(obra / "DATOS" / "Copia");
  struct Fuera {
    const char* campo;
    const char* texto;
    std::string mensaje;
  };
  const Fuera fuera[] = {
      {"L [m]", "-5", prueba_campos::rechazo("L [m], fila 1", "-5", longitud)},
      {"Fila de Barras", "0", prueba_campos::rechazo("Fila de Barras, fila 1", "0",
                                                     "un número entero de 1 a 1")},
      {"x [m]", "300", prueba_campos::rechazo("x [m], fila 1", "300", "un número entre 0 y 6")},
  };
  for (const Fuera& f : fuera) {
    SCOPED_TRACE(std::string(f.campo) + " = " + f.texto);
    const std::string bueno = cargas.FieldByName(f.campo).AsString();
    pon(f.campo, f.texto);
    const std::string antes = archivo();
    servicios().limpia();
    servicios().archivos.push_back(destino);
    v.GrabaEstructura1->Click();
    EXPECT_EQ(servicios().avisos(), std::vector<std::string>{f.mensaje});
    EXPECT_TRUE(ui::campo_marcado(g));
    EXPECT_TRUE(servicios().de_clase(ui::ClasePedido::Guardar).empty());
    servicios().archivos.clear();
    EXPECT_FALSE(fs::exists(copia));
    EXPECT_EQ(archivo(), antes);
    pon(f.campo, bueno);
  }
  servicios().limpia();
  servicios().archivos.push_back(destino);
  v.GrabaEstructura1->Click();
  EXPECT_EQ(servicios().avisos(), std::vector<std::string>{});
  EXPECT_TRUE(fs::exists(copia));
  EXPECT_FALSE(ui::campo_marcado(g));
}

}  // namespace

// "Calcular" computes the frame of the file opened and writes nothing over it. The fixed-base
// portal (L = 10 m, h = 5 m, 10 kN/m on the beam) is saved; the file is then edited by hand:
// - its first bar given E = 0 and G = 0 (three section names, so that the line's moduli stand):
//   the calculation is refused naming the bar and the value, as the analysis refuses such a bar,
//   and no result stays on the page (those of the frame before the opening are cleared by it);
// - its right foot moved from x = 10 m to x = 10.5 m: the reactions stand at x = 0 and 10.5 and
//   balance the 100 kN of the load (statics: ΣFz = qL, ΣFx = 0).
// In both cases the file opened keeps its bytes through "Actualizar" and "Calcular": the page
// works on a copy in the project's auxiliary folder.
TEST_F(CalculoPortico, ElArchivoAbiertoSeCalculaComoEsYNoSeReescribe) {
  const double q = 10.0, L = 10.0;
  v.PrticoPlano1->Click();
  carga_uniforme(q);
  v.ToolButton43->Click();
  ASSERT_EQ(servicios().avisos(), std::vector<std::string>{});
  servicios().archivos.push_back(sistema(obra / "DATOS" / "Mio"));
  v.GrabaEstructura1->Click();
  const fs::path mio = obra / "DATOS" / "Mio.eDAT";
  const std::string grabado = prueba_app::lee(mio);
  const std::size_t fin_primera = grabado.find("\r\n");
  const std::size_t secciones = grabado.find(" 1 PilarTipo.SEC ");
  ASSERT_LT(secciones, fin_primera);
  std::string sin_modulo = grabado;
  sin_modulo.replace(secciones, fin_primera - secciones,
                     " 3 PilarTipo.SEC PilarTipo.SEC PilarTipo.SEC 0 0 ");
  std::string pie_movido = grabado;
  const std::string pie = "     10.000      0.000      0.000 20 ";
  const std::size_t p = pie_movido.find(pie);
  ASSERT_NE(p, std::string::npos);
  pie_movido.replace(p, pie.size(), "     10.500      0.000      0.000 20 ");

  const auto abre = [&](const std::string& texto) {
    prueba_app::escribe(mio, texto);
    // Another frame, computed, in between: the beam's model file of the first call is no longer
    // the page's (it works on the copy of the file opened), so it is replaced after Yes.
    if (fs::exists(obra / "DATOS" / "Viga1Vano.eDAT")) servicios().respuestas.push_back(ui::mrYes);
    v.Vigadeunvano1->Click();
    v.ClientDataSetLoads1->EmptyDataSet();
    carga_uniforme(q);
    v.ToolButton43->Click();
    ASSERT_FALSE(v.ClientDataSetRea1->IsEmpty());
    servicios().limpia();
    servicios().archivos.push_back(sistema(mio));
    v.AbreEstructura1->Click();
    EXPECT_EQ(servicios().avisos(), std::vector<std::string>{});
    for (ui::DataSet* t : {v.ClientDataSetDespl1, v.ClientDataSetEsf1, v.ClientDataSetRea1})
      EXPECT_TRUE(t->IsEmpty()) << t->Name;
    EXPECT_EQ(ruta_host(e().Carpeta + e().NombreArchivo),
              ruta_host(app::CarpetaProyectoActual + "SECCIONES\\AUXILIAR\\Mio.eDAT"));
    v.ActualizaGeom1->Click();
    EXPECT_EQ(prueba_app::lee(mio), texto);
  };

  {
    SCOPED_TRACE("E = 0");
    abre(sin_modulo);
    v.ToolButton43->Click();
    EXPECT_EQ(servicios().avisos(),
              std::vector<std::string>{
                  "Error en la barra 1: el módulo E vale 0 kN/m2; la longitud, los módulos E y G "
                  "y el área, las inercias y la constante de torsión de la sección a lo largo de "
                  "la barra deben ser positivos."});
    for (ui::DataSet* t : {v.ClientDataSetDespl1, v.ClientDataSetEsf1, v.ClientDataSetRea1})
      EXPECT_TRUE(t->IsEmpty()) << t->Name;
    EXPECT_EQ(prueba_app::lee(mio), sin_modulo);
    EXPECT_EQ(e().Barras[0].E, 0.0);
  }
  {
    SCOPED_TRACE("x = 10.5");
    abre(pie_movido);
    v.ToolButton43->Click();
    EXPECT_EQ(servicios().avisos(), std::vector<std::string>{});
    const std::vector<Reaccion> r = reacciones(*v.ClientDataSetRea1);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_NEAR(r[0].X, 0.0, 1e-9);
    EXPECT_NEAR(r[1].X, 10.5, 1e-9);
    EXPECT_NEAR(r[0].Fz + r[1].Fz, q * L, 0.01);
    EXPECT_NEAR(r[0].Fx + r[1].Fx, 0.0, 0.01);
    EXPECT_EQ(prueba_app::lee(mio), pie_movido);
  }
}

// A frame file drawn by hand with its beam from right to left (as no template draws it), opened
// with "Abrir": a 6 m beam in two bars from x = 6 to x = 0, on a roller at x = 6 and pinned at
// x = 0. The rows load it as the picture draws them: a global q 10 at 90 degrees pushes it up
// (reactions -30 and -30, statics: 10 · 6 / 2 each, downwards); a distributed moment of 2.5 over
// the 6 m and a point moment of 15, both counter-clockwise, give +2.5 at x = 0 and -2.5 at x = 6
// (statics: 15 / 6, the couple balanced by the two vertical reactions).
TEST_F(CalculoPortico, UnaVigaAbiertaTrazadaDeDerechaAIzquierdaSeCargaComoSeDibuja) {
  const fs::path archivo = obra / "DATOS" / "Reves.eDAT";
  prueba_app::escribe(archivo,
                      "B 6 0 0 3 0 0 1 L B B B L B L L L L L L 1 PilarTipo.SEC\r\n"
                      "B 3 0 0 0 0 0 2 L L L L L L B B B B L B 1 PilarTipo.SEC\r\n");
  servicios().archivos.push_back(sistema(archivo));
  v.AbreEstructura1->Click();
  ASSERT_EQ(e().Barras.longitud(), 2);
  ASSERT_EQ(v.ClientDataSetApoyos1->RecordCount(), 2);
  const struct {
    std::vector<std::string> fila;  // x, type, v1, angle, L, global
    double fz0, fz6;
  } casos[] = {
      {{"0", "q", "10", "90", "6", "G"}, -30, -30},
      {{"0", "m", "2.5", "", "6", "L"}, 2.5, -2.5},
      {{"2.5", "M", "15", "", "", "L"}, 2.5, -2.5},
  };
  const char* const campos[] = {"x [m]", "Tipo Carga", "P/M  o q1/m1 [kN,m]", "Angulo", "L [m]",
                                "Global"};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fila[1] + " " + c.fila[2]);
    ui::DataSet& cargas = *v.ClientDataSetLoads1;
    cargas.EmptyDataSet();
    v.ToolButtonLoadsMas1->Click();
    cargas.Edit();
    cargas.FieldByName("Fila de Barras").SetAsInteger(1);
    for (std::size_t i = 0; i < c.fila.size(); ++i)
      if (!c.fila[i].empty()) cargas.FieldByName(campos[i]).SetAsString(c.fila[i]);
    cargas.Post();
    servicios().limpia();
    v.ToolButton43->Click();
    EXPECT_EQ(servicios().avisos(), std::vector<std::string>{});
    const std::vector<Reaccion> r = reacciones(*v.ClientDataSetRea1);
    ASSERT_EQ(r.size(), 2u);
    for (const Reaccion& a : r) {
      EXPECT_NEAR(a.Fx, 0.0, 1e-3) << a.X;
      EXPECT_NEAR(a.Fz, a.X < 3 ? c.fz0 : c.fz6, 1e-3) << a.X;
    }
  }
}
