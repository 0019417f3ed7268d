// The joint data module's display tables (bolt properties, reinforcement and slab, profile strips,
// design forces) against values worked out by hand from EN 1993-1-8 with gamma_M2 = 1.25,
// gamma_M3,ser = 1.1, alpha_v = 0.6, k2 = 0.9 and fub = 800 N/mm² (grade 8.8), and the input-table
// handlers driven as a grid drives them: a cell edited, then what was kept, posted, refused (named
// by its row, in the words of every typed number) or redrawn.
// Lengths mm, forces kN, strengths N/mm².

#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "joints/tests/ayuda_uniones.hpp"
#include "ui/campos_numericos.hpp"

namespace {

using joints::TAcero;
using joints::TChapa;
using joints::TPerfil;
using joints::TTornilloTR;

// Types `texto` into the "sValor" cell of the current row of a value table; the refusal's text,
// or "" when it is taken.
std::string escribe_valor(ui::DataSet& t, const char* texto) {
  t.Edit();
  try {
    t.FieldByName("sValor").SetAsString(texto);
  } catch (const ui::CampoRechazado& e) {
    return e.what();
  } catch (const ErrorPeticion&) {
    // Taken: the readers after it lack the bolt rows this fixture leaves out.
  }
  return "";
}

class PruebaTablasUniones : public PruebaUniones {
 protected:
  void SetUp() override {
    PruebaUniones::SetUp();
    joints::FubTornillo = 800;
    joints::FybTornillo = 640;
    dm->ListaAceros.Add(TAcero{"S 275t40", 275, 430});
  }

  // An M20 of the bolt table without cmin, p1 and p2.
  void tornillo_m20() {
    TTornilloTR t;
    t.d = 20, t.d0 = 22, t.As = 245, t.A = 314, t.k = 13, t.p = 2.5, t.e = 32.95;
    dm->ListaTR.Add(t);
  }
  // One row of Tornillos, written as a loader writes it (UnionCargada still false).
  void fila_tornillos(const std::string& descripcion, const std::string& id) {
    filas_valor(*dm->Tornillos, {{descripcion, id}});
  }
  static std::string titulo(int n) {
    return lee_ini(CarpetaPrograma + "\\IDIOMAS\\TEXTOS.TXT", "PropTornillos",
                   "Column[" + std::to_string(n) + "]");
  }
  static std::vector<std::string> titulos(std::initializer_list<int> claves) {
    std::vector<std::string> v;
    for (int n : claves) v.push_back(titulo(n));
    return v;
  }
  // The HEB 300 of the strip example.
  void heb300() {
    TPerfil p;
    p.Nombre = "HEB 300";
    p.Real[2] = 300, p.Real[3] = 300, p.Real[4] = 11, p.Real[5] = 19, p.Real[9] = 262;
    p.Real[8] = 149.1, p.Real[17] = 1869;
    dm->ListaPerfiles.Add(p);
  }
};

TEST_F(PruebaTablasUniones, LaRejillaDeUnaUnionFrontalOmiteLasFilasNulasYRedondeaADosDecimales) {
  vista.Tipo = joints::kUnionF00B;
  tornillo_m20();
  dm->ChapaUnion.ClaveAcero = "S 275t40";
  dm->ChapaUnion.t = 15.33;
  dm->ChapaUnion.g = 10;
  dm->ChapaUnion.mu = 0.5;
  fila_tornillos("TR fila 1", "M20");

  dm->LlenaPropiedadesTornillo();

  // cmin, p1 and p2 are 0: their rows are left out and the rest keep their order.
  EXPECT_EQ(columna(*dm->DatosTR, "sDato"),
            titulos({1, 2, 3, 4, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17}));
  // Ft 141.12 and Fv 120.576 to three digits; beta_p 180/190; Fp 137.2; Fs 137·0.5/1.1;
  // Fb 2.5·430·20·15.33/1.25/1000 = 263.676.
  EXPECT_EQ(columna(*dm->DatosTR, "sValor"),
            (std::vector<std::string>{"20", "22", "245", "314", "13", "2.5", "32.95", "141", "121",
                                      "0.95", "115", "137", "62.3", "263.68"}));
  for (const std::string& id : columna(*dm->DatosTR, "sId")) EXPECT_EQ(id, "M20");
  EXPECT_EQ(dm->DatosTR->RecNo(), 1);
  EXPECT_EQ(vista.Rotulos[7], "TR fila 1 M20");
  EXPECT_EQ(vista.Rotulos[8], "Distancias TR fila 1");
}

TEST_F(PruebaTablasUniones, ElBulonDeP00PMuestraSuFlexionYAplastamientosEnCadaCartela) {
  vista.Tipo = joints::kUnionP00P;
  tornillo_m20();
  for (const auto& [nombre, t] :
       {std::pair{"Cartelas exteriores", 10.0}, {"Cartela interior", 20.0}}) {
    TChapa c;
    c.Nombre = nombre;
    c.ClaveAcero = "S 275t40";
    c.t = t;
    dm->ListaCubrejuntas.Add(c);
  }
  fila_tornillos("Bulón", "M20");

  dm->LlenaPropiedadesTornillo();

  EXPECT_EQ(columna(*dm->DatosTR, "sDato"),
            titulos({1, 2, 3, 4, 6, 7, 10, 11, 12, 18, 21, 22, 23, 24}));
  // Pin bending 1.5·(pi·20³/32)·640 = 753.98 kN·mm; pin bearing 1.5·275·20·t; bolt bearing
  // 2.5·430·20·t/1.25 (t = 10 outer, 20 inner); whole numbers, halves away from zero.
  const std::vector<std::string> v = columna(*dm->DatosTR, "sValor");
  EXPECT_EQ(std::vector<std::string>(v.begin() + 7, v.end()),
            (std::vector<std::string>{"141", "121", "754", "83", "165", "172", "344"}));
}

TEST_F(PruebaTablasUniones, UnTamanoQueNoEsTornilloLlenaLaRejillaConCerosYUnoNuevoEntraEnLaLista) {
  vista.Tipo = joints::kUnionF00B;
  fila_tornillos("TR fila 1", "M7.5");
  dm->LlenaPropiedadesTornillo();
  // d, d0, As, A, p and the seven resistances: no row for the zero cmin, k, p1, p2 and e.
  std::vector<std::string> v = columna(*dm->DatosTR, "sValor");
  ASSERT_EQ(v.size(), 12u);
  v.erase(v.begin() + 7);  // beta_p, a factor of at most 1, not a property
  for (const std::string& x : v) EXPECT_EQ(x, "0");
  EXPECT_EQ(columna(*dm->DatosTR, "sId").front(), "M7.5");
  EXPECT_EQ(dm->ListaTR.Count(), 0);

  // A whole size that the list lacks is given its dimensions and joins the list.
  dm->Tornillos->Edit();
  dm->Tornillos->FieldByName("sId").SetAsString("M16");
  dm->Tornillos->Post();
  dm->LlenaPropiedadesTornillo();
  ASSERT_EQ(dm->ListaTR.Count(), 1);
  EXPECT_EQ(dm->ListaTR.First()->d, 16);
  EXPECT_EQ(columna(*dm->DatosTR, "sValor").front(), "16");
}

TEST_F(PruebaTablasUniones, ElResumenDeArmaduraYLosaEscribeLosValoresSinRedondear) {
  dm->ListaAceros.Add(TAcero{"B-500-S", 500, 550});
  joints::TArmaduraPasiva& a = dm->ArmaduraPasiva;
  a.Diametro = 16, a.b = 1000, a.h = 150.5, a.b1 = 500, a.h1 = 40;
  a.AceroArmadura = "B-500-S";
  a.Hormigon = "HA-30";

  dm->LlenaDatosArmaduraLosa();

  EXPECT_EQ(columna(*dm->DatosArm, "sDato"), (std::vector<std::string>{"As [mm2]", "Fs [kN]"}));
  EXPECT_EQ(columna(*dm->DatosArm, "sValor"), (std::vector<std::string>{"201", "87"}));
  EXPECT_EQ(columna(*dm->DatosLosa, "sDato"),
            (std::vector<std::string>{"z [mm]", "Ac2 [mm2]", "Fc2 [kN]", "Ac1 [mm2]", "Fc1 [kN]"}));
  EXPECT_EQ(columna(*dm->DatosLosa, "sValor"),
            (std::vector<std::string>{"190.5", "150500", "2558", "20000", "340"}));
}

TEST_F(PruebaTablasUniones, UnHEB300SeDivideEnDosAlasYCuatroTirasDeAlma) {
  heb300();
  vista.Tipo = joints::kUnionF10B;
  vista.Combos[1] = "S-275";
  vista.Combos[2] = "HEB 300 ";

  dm->CreaDiscretizacion();

  EXPECT_EQ(columna(*dm->Discretizacion, "Parte"),
            (std::vector<std::string>{"m155", "m157 1", "m157 2", "m157 3", "m157 4", "m156"}));
  EXPECT_EQ(columna(*dm->Discretizacion, "b [mm]"),
            (std::vector<std::string>{"300", "11", "11", "11", "11", "300"}));
  EXPECT_EQ(columna(*dm->Discretizacion, "h [mm]"),
            (std::vector<std::string>{"19", "65.5", "65.5", "65.5", "65.5", "19"}));
  EXPECT_EQ(columna(*dm->Discretizacion, "z [mm]"),
            (std::vector<std::string>{"-140.5", "-98.25", "-32.75", "32.75", "98.25", "140.5"}));
  EXPECT_EQ(columna(*dm->Discretizacion, "fyd [MPa]").front(), "275");
  // 300·19·275/1000 and 11·65.5·275/1000 = 198.1375.
  EXPECT_EQ(columna(*dm->Discretizacion, "R"),
            (std::vector<std::string>{"1567.5", "198.14", "198.14", "198.14", "198.14", "1567.5"}));
  EXPECT_EQ(dm->RefuerzoChapa.hc, 262);
}

TEST_F(PruebaTablasUniones, SinPerfilOSinAceroLaDiscretizacionTerminaNombrandoloYQuedaVacia) {
  heb300();
  vista.Combos[1] = "S-275";
  vista.Combos[2] = "HEB 320";
  try {
    dm->CreaDiscretizacion();
    FAIL() << "sin perfil";
  } catch (const ErrorPeticion& e) {
    EXPECT_NE(std::string(e.what()).find("HEB 320"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(dm->Discretizacion->IsEmpty());

  // Under the CTE the first thickness class is t16, which the list lacks.
  vista.Combos[2] = "HEB 300";
  app::CodigoCTE = 1;
  try {
    dm->CreaDiscretizacion();
    FAIL() << "sin acero";
  } catch (const ErrorPeticion& e) {
    EXPECT_NE(std::string(e.what()).find("S 275t16"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(dm->Discretizacion->IsEmpty());
}

TEST_F(PruebaTablasUniones, LasSolicitacionesSeRedondeanADosDecimalesSalvoXYGammaMed) {
  heb300();
  vista.Combos[2] = " HEB 300";
  joints::TSolicitaciones& s = dm->SolicitacionesUnion;
  s.NEd = 12.346, s.VEd = -5, s.MEd = 3.456, s.X = 1.2345, s.GammaMed = 1.35;

  dm->MuestraSolicitaciones();

  EXPECT_EQ(columna(*dm->SolicitacionesDetalle, "sDato"),
            (std::vector<std::string>{"Nsd [KN]", "VEd [KN]", "MEd [KNm]", "X", "MII", "Vz,Ed [KN]",
                                      "My,Ed [KNm]", "GammaMed", "NE,ser [KN]", "VE,ser [KN]",
                                      "ME,ser [KNm]"}));
  // In tension there is no second-order moment: My,Ed = MEd; 12.346/1.35, 5/1.35, 3.456/1.35.
  EXPECT_EQ(columna(*dm->SolicitacionesDetalle, "sValor"),
            (std::vector<std::string>{"12.35", "-5", "3.46", "1.2345", "0", "5", "3.46", "1.35",
                                      "9", "3.7", "2.6"}));

  // A profile the list lacks empties the table and ends the request naming it.
  vista.Combos[2] = "IPE 999";
  try {
    dm->MuestraSolicitaciones();
    FAIL() << "sin perfil";
  } catch (const ErrorPeticion& e) {
    EXPECT_NE(std::string(e.what()).find("IPE 999"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(dm->SolicitacionesDetalle->IsEmpty());
}

// --- Handlers: one cell edited as a grid edits it.

struct CasoEdicion {
  const char* que;
  ui::DataSet* joints::TMiDM1::*tabla;
  int fila;  // from 1
  const char* campo;
  const char* texto;
  const char* rechazo;  // the refusal (the old value back), or nullptr: posted
  bool dibuja;
};

// A value typed into a table is posted only when its whole text is a number within the range of
// its row (the label says which); anything else is cancelled and refused naming the row, the
// grids of the table marked through the joint window.
TEST_F(PruebaTablasUniones, UnaEdicionNumericaSeGuardaYRedibujaYOtraSeRechazaPorSuFila) {
  // No joint type yet: the readers run but build no bolt-row geometry.
  vista.Combos[2] = "HEB 300";
  heb300();
  tornillo_m20();
  dm->SolicitacionesUnion.X = 1;
  dm->SolicitacionesUnion.GammaMed = 1.35;
  filas_valor(*dm->ChapaFrontal, {{"b [mm]", "200"}, {"g [mm]", "0"}, {"mu", "0.3"}});
  filas_valor(*dm->Solicitaciones,
              {{"NEd [kN]", "1"}, {"VEd", "2"}, {"MEd", "3"}, {"X", "1"}, {"GammaMed", "1.35"}});
  fila_tornillos("TR fila 1", "M20");
  dm->UnionCargada = true;

  using T = joints::TMiDM1;
  const auto b = [](const char* texto, const char* admite) {
    return std::string("El campo \"b [mm]\" no admite \"") + texto + "\": admite " + admite + ".";
  };
  // Sizes within 10 m.
  const std::string mayor_que_0 = "un número mayor que 0 y no mayor que 10000";
  const std::string b_abc = b("abc", mayor_que_0.c_str()), b_80 = b("8 0", mayor_que_0.c_str()),
                    b_0 = b("0", mayor_que_0.c_str()), b_neg = b("-99999", mayor_que_0.c_str()),
                    b_grande = b("1e300", mayor_que_0.c_str()),
                    b_10km = b("1e7", mayor_que_0.c_str()),
                    b_coma = b("2,5", (mayor_que_0 + " (el separador decimal es el punto)").c_str());
  const std::string mu = "El campo \"mu\" no admite \"1.5\": admite un número mayor que 0 y no "
                         "mayor que 1.";
  const std::string g = "El campo \"g [mm]\" no admite \"-1\": admite un número entre 0 y 10000.";
  const std::string n_ed = "El campo \"NEd [kN]\" no admite \"-2e7\": admite un número entre "
                           "-10000000 y 10000000.";
  const std::string x = "El campo \"X\" no admite \"0\": admite un número mayor que 0 y no "
                        "mayor que 1.";
  const auto tornillo = [](const char* texto) {
    return std::string("El campo \"TR fila 1\" no admite \"") + texto +
           "\": admite \"M\" seguido de un número entero mayor o igual que 1.";
  };
  const std::string t_min = tornillo("m20"), t_x = tornillo("Mx"), t_dec = tornillo("M20.5");
  const CasoEdicion casos[] = {
      {"no es un número", &T::ChapaFrontal, 1, "sValor", "abc", b_abc.c_str(), false},
      {"dos números", &T::ChapaFrontal, 1, "sValor", "8 0", b_80.c_str(), false},
      {"coma decimal", &T::ChapaFrontal, 1, "sValor", "2,5", b_coma.c_str(), false},
      {"cero", &T::ChapaFrontal, 1, "sValor", "0", b_0.c_str(), false},
      {"negativo", &T::ChapaFrontal, 1, "sValor", "-99999", b_neg.c_str(), false},
      {"absurdo", &T::ChapaFrontal, 1, "sValor", "1e300", b_grande.c_str(), false},
      {"diez kilómetros", &T::ChapaFrontal, 1, "sValor", "1e7", b_10km.c_str(), false},
      {"diez metros", &T::ChapaFrontal, 1, "sValor", "10000", nullptr, true},
      {"un número", &T::ChapaFrontal, 1, "sValor", "250", nullptr, true},
      {"holgura cero", &T::ChapaFrontal, 2, "sValor", "0", nullptr, true},
      {"holgura negativa", &T::ChapaFrontal, 2, "sValor", "-1", g.c_str(), false},
      {"rozamiento sobre 1", &T::ChapaFrontal, 3, "sValor", "1.5", mu.c_str(), false},
      {"minúscula", &T::Tornillos, 1, "sId", "m20", t_min.c_str(), false},
      {"sin número", &T::Tornillos, 1, "sId", "Mx", t_x.c_str(), false},
      {"tamaño no entero", &T::Tornillos, 1, "sId", "M20.5", t_dec.c_str(), false},
      {"tamaño de tornillo", &T::Tornillos, 1, "sId", "M20", nullptr, true},
      {"axil de tracción", &T::Solicitaciones, 1, "sValor", "-12.346", nullptr, false},
      {"axil desmedido", &T::Solicitaciones, 1, "sValor", "-2e7", n_ed.c_str(), false},
      {"reducción nula", &T::Solicitaciones, 4, "sValor", "0", x.c_str(), false},
  };
  for (const CasoEdicion& c : casos) {
    SCOPED_TRACE(c.que);
    ui::DataSet& t = *(dm.get()->*c.tabla);
    t.SetRecNo(c.fila);
    const std::string antes = t.FieldByName(c.campo).AsString();
    dm->DatosTR->EmptyDataSet();
    dm->SolicitacionesDetalle->EmptyDataSet();
    const int dibujos = vista.Dibujos;
    t.Edit();
    if (c.rechazo != nullptr) {
      try {
        t.FieldByName(c.campo).SetAsString(c.texto);
        ADD_FAILURE() << "accepted";
      } catch (const ui::CampoRechazado& e) {
        EXPECT_EQ(std::string(e.what()), c.rechazo);
      }
    } else {
      t.FieldByName(c.campo).SetAsString(c.texto);
    }
    EXPECT_EQ(t.State(), ui::EstadoDataSet::dsBrowse);
    EXPECT_EQ(t.FieldByName(c.campo).AsString(), c.rechazo == nullptr ? c.texto : antes);
    EXPECT_EQ(vista.TablasMarcadas[&t], c.rechazo != nullptr);
    EXPECT_EQ(vista.Dibujos, dibujos + (c.dibuja ? 1 : 0));
    if (c.tabla == &T::Tornillos) {
      EXPECT_EQ(dm->DatosTR->IsEmpty(), c.rechazo != nullptr);
    }
    EXPECT_EQ(dm->SolicitacionesDetalle->RecordCount(),
              c.tabla == &T::Solicitaciones && c.rechazo == nullptr ? 11 : 0);
  }
}

// The end plate's weld throats: no thicker than the plate they weld nor than the profile's flange
// (af) or web (aw); with the plate's thickness not yet read, the profile's alone.
TEST_F(PruebaTablasUniones, LasGargantasDeLaChapaFrontalNoPasanDeLasChapasQueUnen) {
  vista.Tipo = joints::kUnionFB;
  vista.Combos[2] = "HEB 300";  // tf 19, tw 11
  heb300();
  filas_valor(*dm->ChapaFrontal, {{"b [mm]", "200"}, {"h [mm]", "400"}, {"t [mm]", "15"},
                                  {"g [mm]", "0"}, {"mu", "0.3"}, {"af [mm]", "7"},
                                  {"aw [mm]", "5"}});
  dm->UnionCargada = true;
  const auto rechazo = [](const char* campo, const char* texto, const char* tope) {
    return std::string("El campo \"") + campo + "\" no admite \"" + texto +
           "\": admite un número mayor que 0 y no mayor que " + tope + ".";
  };
  struct Caso {
    double t;  // the plate's thickness read
    int fila;
    const char* texto;
    std::string rechazo;  // empty: taken
  };
  const Caso casos[] = {
      {15, 6, "15", ""},
      {15, 6, "15.5", rechazo("af [mm]", "15.5", "15")},
      {15, 6, "1e8", rechazo("af [mm]", "1e8", "15")},
      {15, 7, "11", ""},
      {15, 7, "11.5", rechazo("aw [mm]", "11.5", "11")},
      {0, 6, "19", ""},
      {0, 6, "20", rechazo("af [mm]", "20", "19")},
      {8, 7, "9", rechazo("aw [mm]", "9", "8")},
  };
  ui::DataSet& t = *dm->ChapaFrontal;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " en la fila " + std::to_string(c.fila));
    dm->LeeChapas();
    dm->ChapaUnion.t = c.t;
    t.SetRecNo(c.fila);
    const std::string antes = t.FieldByName("sValor").AsString();
    const std::string rechazado = escribe_valor(t, c.texto);
    EXPECT_EQ(rechazado, c.rechazo);
    EXPECT_EQ(t.State(), ui::EstadoDataSet::dsBrowse);
    EXPECT_EQ(t.FieldByName("sValor").AsString(), c.rechazo.empty() ? c.texto : antes);
  }
}

// The end plate's thickness: no thinner than the thicker of its weld throats read, the refusal
// naming the field, the bound and that throat; as thin as the throat is taken. Without throats
// read, any thickness above 0.
TEST_F(PruebaTablasUniones, LaChapaFrontalNoSeAdelgazaBajoSusGargantas) {
  vista.Tipo = joints::kUnionFB;
  vista.Combos[2] = "HEB 300";
  heb300();
  filas_valor(*dm->ChapaFrontal, {{"b [mm]", "200"}, {"h [mm]", "400"}, {"t [mm]", "15"},
                                  {"g [mm]", "0"}, {"mu", "0.3"}, {"af [mm]", "7"},
                                  {"aw [mm]", "5"}});
  dm->UnionCargada = true;
  struct Caso {
    double af, aw;  // the throats read
    const char* texto;
    const char* garganta;  // the throat the refusal names; nullptr: taken
    const char* cota;
  };
  const Caso casos[] = {
      {7, 5, "6.9", "af [mm]", "7"}, {7, 5, "7", nullptr, ""},
      {4, 6.5, "6", "aw [mm]", "6.5"}, {4, 6.5, "abc", "aw [mm]", "6.5"},
      {0, 0, "1", nullptr, ""},
  };
  ui::DataSet& t = *dm->ChapaFrontal;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " con af " + std::to_string(c.af));
    dm->LeeChapas();
    dm->ChapaUnion.af = c.af;
    dm->ChapaUnion.aw = c.aw;
    t.SetRecNo(3);
    const std::string antes = t.FieldByName("sValor").AsString();
    const std::string rechazado = escribe_valor(t, c.texto);
    EXPECT_EQ(t.State(), ui::EstadoDataSet::dsBrowse);
    if (c.garganta == nullptr) {
      EXPECT_EQ(rechazado, "");
      EXPECT_EQ(t.FieldByName("sValor").AsString(), c.texto);
      continue;
    }
    EXPECT_EQ(rechazado.rfind(std::string("El campo \"t [mm]\" no admite \"") + c.texto, 0), 0u)
        << rechazado;
    EXPECT_NE(rechazado.find(std::string(" ") + c.cota + " "), std::string::npos) << rechazado;
    EXPECT_TRUE(rechazado.ends_with(std::string(". La chapa no puede ser más delgada que la "
                                                "garganta \"") +
                                    c.garganta + "\" de su soldadura."))
        << rechazado;
    EXPECT_EQ(t.FieldByName("sValor").AsString(), antes);
  }
}

TEST_F(PruebaTablasUniones, UnaEdicionDeLaEtiquetaOFueraDeEdicionNoHaceNada) {
  // While a loader fills the tables, whatever it writes is kept as written.
  filas_valor(*dm->ChapaFrontal, {{"b [mm]", "200"}, {"h [mm]", "abc"}});
  EXPECT_EQ(columna(*dm->ChapaFrontal, "sValor"), (std::vector<std::string>{"200", "abc"}));
  dm->UnionCargada = true;

  dm->ChapaFrontal->Edit();
  dm->ChapaFrontal->FieldByName("sDato").SetAsString("abc");
  EXPECT_EQ(dm->ChapaFrontal->State(), ui::EstadoDataSet::dsEdit);  // neither posted nor cancelled
  dm->ChapaFrontal->Cancel();

  // A change of the whole record, and any change before start-up made this the data module.
  dm->ChapaFrontal->Edit();
  dm->sChapaFrontalDataChange(nullptr);
  EXPECT_EQ(dm->ChapaFrontal->State(), ui::EstadoDataSet::dsEdit);
  joints::MiDM1 = nullptr;
  dm->ChapaFrontal->FieldByName("sValor").SetAsString("abc");
  EXPECT_EQ(dm->ChapaFrontal->State(), ui::EstadoDataSet::dsEdit);
  dm->ChapaFrontal->Cancel();
  EXPECT_EQ(vista.Dibujos, 0);
}

TEST_F(PruebaTablasUniones, UnLectorQueTerminaLaPeticionDejaElValorGuardado) {
  // No base profile: the forces are read, but their detail table ends the request.
  filas_valor(*dm->Solicitaciones, {{"NEd", "1"}});
  dm->UnionCargada = true;
  vista.Tipo = joints::kUnionF00B;
  dm->Solicitaciones->Edit();
  EXPECT_THROW(dm->Solicitaciones->FieldByName("sValor").SetAsString("7"), ErrorPeticion);
  EXPECT_EQ(dm->Solicitaciones->State(), ui::EstadoDataSet::dsBrowse);
  EXPECT_EQ(dm->Solicitaciones->FieldByName("sValor").AsString(), "7");
  EXPECT_EQ(dm->SolicitacionesUnion.NEd, 7);
}

TEST_F(PruebaTablasUniones,
       ElCambioDeFilaDeTornillosRefrescaLaRejillaYElTemporizadorAlternaLaPagina) {
  tornillo_m20();
  fila_tornillos("TR fila 1", "M20");
  fila_tornillos("TR fila 2", "M7.5");
  dm->Tornillos->First();
  EXPECT_EQ(columna(*dm->DatosTR, "sId").front(), "M20");
  dm->Tornillos->Next();
  EXPECT_EQ(columna(*dm->DatosTR, "sId").front(), "M7.5");

  dm->Timer1->OnTimer();
  EXPECT_EQ(vista.PaginasAlternadas, std::vector<int>{2});
  dm->Marco = nullptr;
  dm->Timer1Timer();  // without a window: nothing
}

}  // namespace
