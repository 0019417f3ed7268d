// The steel, bolt and profile lists of the joint data module, the bolt steel it selects and its
// share of setting the joint frame up: thickness classes at their limits, the steel list of each
// code from small program folders (tests/data/listas, listas_incompletas), the profile reader on
// small tables (tests/data/listas/DatosPerfiles) and the whole set-up on the suite's data/.

#include <algorithm>
#include <sstream>

#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "joints/tests/ayuda_uniones.hpp"
#include "common/tests/con_depuracion.hpp"

namespace {

using joints::TAcero;

class PruebaListasUniones : public PruebaUniones {
 protected:
  // The program folder on one of the fixtures.
  static void programa_en(const std::string& carpeta) {
    CarpetaPrograma = ruta_sistema(std::filesystem::path(DATOS_PRUEBA) / carpeta);
  }
  static std::string perfiles(const std::string& archivo) {
    return ruta_sistema(std::filesystem::path(DATOS_PRUEBA) / "listas" / "DatosPerfiles" / archivo);
  }
  std::vector<std::string> claves() const {
    std::vector<std::string> v;
    for (int i = 0; i < dm->ListaAceros.Count(); ++i)
      v.push_back(dm->ListaAceros.GetItem(i)->Clave);
    return v;
  }
  void espera_acero(const std::string& clave, double fy, double fu) const {
    const TAcero* a = dm->ListaAceros.BuscaPorNombre(clave);
    ASSERT_NE(a, nullptr) << clave;
    EXPECT_DOUBLE_EQ(a->fy, fy) << clave;
    EXPECT_DOUBLE_EQ(a->fu, fu) << clave;
  }
  static std::vector<std::string> errores() {
    std::vector<std::string> v;
    for (const ui::Pedido& p : ui::servicios_registrados().de_clase(ui::ClasePedido::ErrorOk))
      v.push_back(p.texto);
    return v;
  }
  static std::vector<ui::Pedido> cajas() {
    return ui::servicios_registrados().de_clase(ui::ClasePedido::CajaMensaje);
  }
};

TEST_F(PruebaListasUniones, LaClaseDeEspesorTruncaAntesDeCompararConLosLimitesDeCadaNorma) {
  struct Caso {
    double t;
    const char* cte;
    const char* en;
  };
  const Caso casos[] = {{0, "t16", "t40"},     {16, "t16", "t40"}, {16.5, "t16", "t40"},
                        {16.99, "t16", "t40"}, {17, "t40", "t40"}, {40, "t40", "t40"},
                        {40.9, "t40", "t40"},  {41, "t63", "t80"}, {63, "t63", "t80"},
                        {80.5, "t63", "t80"},  {120, "t63", "t80"}};
  for (const Caso& c : casos) {
    app::CodigoCTE = 1;
    EXPECT_EQ(joints::clase_espesor(c.t), c.cte) << c.t;
    app::CodigoCTE = 0;
    EXPECT_EQ(joints::clase_espesor(c.t), c.en) << c.t;
  }
  app::CodigoCTE = 1;
  EXPECT_EQ(joints::primera_clase_espesor(), "t16");
  app::CodigoCTE = 0;
  EXPECT_EQ(joints::primera_clase_espesor(), "t40");
}

TEST_F(PruebaListasUniones, ConElCteLaListaTieneDoceAcerosSieteGradosDeTornilloYDosArmaduras) {
  programa_en("listas");
  app::CodigoCTE = 1;
  dm->CreaListaAceros();
  const std::vector<std::string> esperadas = {
      "S 235t16", "S 235t40", "S 235t63", "S 275t16", "S 275t40", "S 275t63", "S 355t16",
      "S 355t40", "S 355t63", "S 450t16", "S 450t40", "S 450t63", "A4.6",     "A4.8",
      "A5.6",     "A5.8",     "A6.8",     "A8.8",     "A10.9",    "B-400-S",  "B-500-S"};
  EXPECT_EQ(claves(), esperadas);
  espera_acero("S 235t16", 235, 360);
  espera_acero("S 355t40", 345, 470);
  espera_acero("S 450t63", 410, 550);
  espera_acero("A10.9", 900, 1000);
  espera_acero("B-400-S", 400, 0);
  espera_acero("B-500-S", 500, 0);
  EXPECT_TRUE(cajas().empty());

  // Built again, the list starts afresh.
  dm->CreaListaAceros();
  EXPECT_EQ(dm->ListaAceros.Count(), 21);
}

TEST_F(PruebaListasUniones, SinElCteLaListaTieneOchoAcerosDeLaEn10025) {
  programa_en("listas");
  app::CodigoCTE = 0;
  dm->CreaListaAceros();
  const std::vector<std::string> esperadas = {
      "S 235t40", "S 235t80", "S 275t40", "S 275t80", "S 355t40", "S 355t80",
      "S 450t40", "S 450t80", "A4.6",     "A4.8",     "A5.6",     "A5.8",
      "A6.8",     "A8.8",     "A10.9",    "B-400-S",  "B-500-S"};
  EXPECT_EQ(claves(), esperadas);
  espera_acero("S 275t40", 275, 430);
  espera_acero("S 275t80", 255, 410);
  espera_acero("S 450t80", 410, 550);
  espera_acero("A4.6", 240, 400);
  EXPECT_TRUE(cajas().empty());
}

TEST_F(PruebaListasUniones, UnValorIlegibleOUnaClaveQueFaltaCortaSuBloqueYLosTornillosLoAvisan) {
  // S 275 carries an item that is no number, grade 5.6 is missing from the bolt table.
  programa_en("listas_incompletas");
  app::CodigoCTE = 1;
  dm->CreaListaAceros();
  const std::vector<std::string> esperadas = {"S 235t16", "S 235t40", "S 235t63", "A4.6",
                                              "A4.8",     "B-400-S",  "B-500-S"};
  EXPECT_EQ(claves(), esperadas);
  const auto c = cajas();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].titulo, "m150");
  EXPECT_EQ(c[0].texto, "m151 \"" + CarpetaPrograma + "\\Normas\\NDPs.txt\"");
  EXPECT_EQ(c[0].tipo, ui::TipoMensaje::mtError);
}

// The keys' thickness classes follow the code in force: a list built under one code is built again
// once the code changes, and a steel the list lacks is named with the table and the file it was
// looked for in (the structural steels of the code's table, or the bolt grades of the national
// parameters), and whether that table gave any steel at all.
TEST_F(PruebaListasUniones, LaListaSigueALaNormaYUnAceroQueFaltaNombraSuTablaYSuArchivo) {
  programa_en("listas");
  app::CodigoCTE = 0;
  dm->CreaListaAceros();
  EXPECT_FALSE(dm->ActualizaListaAceros());
  const std::string grados = ruta_pantalla(CarpetaPrograma + "\\PropMat\\SteelGrades.txt");
  const std::string parametros = ruta_pantalla(CarpetaPrograma + "\\Normas\\NDPs.txt");
  const auto aviso = [this](const std::string& clave) {
    try {
      dm->AceroExigido(clave);
    } catch (const ErrorPeticion& e) {
      return std::string(e.what());
    }
    return std::string("(encontrado)");
  };
  EXPECT_EQ(aviso("S 275t16"), "No se encontró el acero \"S 275t16\" en los aceros estructurales "
                               "de la tabla [EN 10025-2] de " + grados +
                                   " (grado y clase de espesor t40 o t80).");
  EXPECT_EQ(aviso("A12.9"), "No se encontró el acero \"A12.9\" en los grados de tornillo de la "
                            "tabla [1993-1-8:2005 Table 3.1] de " + parametros + ".");

  // The configuration chooses the CTE: the list follows, once.
  app::CodigoCTE = 1;
  EXPECT_TRUE(dm->ActualizaListaAceros());
  EXPECT_FALSE(dm->ActualizaListaAceros());
  EXPECT_EQ(aviso("S 275t16"), "(encontrado)");
  EXPECT_EQ(aviso("S 275t80"), "No se encontró el acero \"S 275t80\" en los aceros estructurales "
                               "de la tabla [CT-SE-A Tabla 4.1] de " + grados +
                                   " (grado y clase de espesor t16, t40 o t63).");
  app::CodigoCTE = 0;
  EXPECT_TRUE(dm->ActualizaListaAceros());
  EXPECT_EQ(aviso("S 275t40"), "(encontrado)");

  // A program folder without the table of the code in force says so (its reader told why).
  programa_en("listas_incompletas");
  for (int i = 0; i <= 40; ++i) app::TextosIdioma.Add("T" + std::to_string(i));
  dm->CreaListaAceros();
  EXPECT_EQ(aviso("S 275t40"),
            "No se encontró el acero \"S 275t40\" en los aceros estructurales de la tabla "
            "[EN 10025-2] de " + ruta_pantalla(CarpetaPrograma + "\\PropMat\\SteelGrades.txt") +
                " (grado y clase de espesor t40 o t80), que no dio ninguno legible.");
}

TEST_F(PruebaListasUniones, UnaLineaDePerfilTieneNombreDeAnchoFijoYCamposSeparadosPorBlancos) {
  dm->TitulosPerfiles.clear();
  for (int n = 1; n <= 29; ++n) dm->TitulosPerfiles.push_back("T" + std::to_string(n));
  std::string nombres = "previos\n";
  dm->CargaTablaPerfiles(perfiles("PRUEBA.TXT"), "[PR]", nombres, 12, "\\img\\PR.JPG");

  // The block ends at "EOCab": the line after it is no profile.
  EXPECT_EQ(nombres, "previos\nPR 200 A\nPR 300\nPR 400 LARG\n");
  ASSERT_EQ(dm->ListaPerfiles.Count(), 3);
  const joints::TPerfil& p = *dm->ListaPerfiles.GetItem(0);
  EXPECT_EQ(p.Nombre, "PR 200 A");
  EXPECT_DOUBLE_EQ(p.Real[1], 10.5);
  EXPECT_DOUBLE_EQ(p.h(), 200);
  EXPECT_DOUBLE_EQ(p.tf(), 8.5);
  EXPECT_DOUBLE_EQ(p.A(), 28.48);
  EXPECT_DOUBLE_EQ(p.hi(), 183);
  EXPECT_DOUBLE_EQ(p.Real[10], 159);
  // Fields 11 to 13 are not read; 14 … 29 are reals 13 … 28, field 30 the text, 31 real 29.
  EXPECT_EQ(p.Real[11], 0);
  EXPECT_EQ(p.Real[12], 0);
  EXPECT_DOUBLE_EQ(p.Real[13], 14.5);
  EXPECT_DOUBLE_EQ(p.W(), 18.5);
  EXPECT_DOUBLE_EQ(p.Real[28], 29.5);
  EXPECT_EQ(p.Imagen, "pic.jpg");
  EXPECT_DOUBLE_EQ(p.Real[29], 31.25);

  // "-" is 999.999; a table of 29 fields has no text and a real 29 of 999.999.
  const joints::TPerfil& q = *dm->ListaPerfiles.GetItem(1);
  EXPECT_DOUBLE_EQ(q.Real[1], 999.999);
  EXPECT_DOUBLE_EQ(q.h(), 1);
  EXPECT_EQ(q.Imagen, "");
  EXPECT_DOUBLE_EQ(q.Real[29], 999.999);
  // A name longer than its width is cut and its rest taken as field 1.
  EXPECT_DOUBLE_EQ(dm->ListaPerfiles.GetItem(2)->Real[1], 999.999);

  // 29 property rows a profile, titled by column and with the family picture.
  EXPECT_EQ(dm->PerfilBase->RecordCount(), 3 * 29);
  dm->PerfilBase->First();
  EXPECT_EQ(dm->PerfilBase->FieldByName("Id").AsString(), "PR 200 A");
  EXPECT_EQ(dm->PerfilBase->FieldByName("sDato").AsString(), "T1");
  EXPECT_EQ(dm->PerfilBase->FieldByName("sValor").AsString(), adapta_separador_decimal("10.5"));
  EXPECT_EQ(dm->PerfilBase->FieldByName("sImage").AsString(), "\\img\\PR.JPG");
  dm->PerfilBase->MoveBy(10);
  EXPECT_EQ(dm->PerfilBase->FieldByName("sDato").AsString(), "T11");
  EXPECT_EQ(dm->PerfilBase->FieldByName("sValor").AsString(), "M16");
}

TEST_F(PruebaListasUniones, UnPerfilIpnCalculaSuCantoInteriorYOmiteElCampoNueve) {
  dm->TitulosPerfiles.assign(29, "t");
  for (int n = 0; n < 29; ++n) dm->TitulosPerfiles[n] = "T" + std::to_string(n + 1);
  std::string nombres;
  dm->CargaTablaPerfiles(perfiles("Mini_ipn.txt"), "[IPN]", nombres, 10, "\\BitMaps\\IPN.JPG");
  EXPECT_EQ(nombres, "IPN 80\n");
  ASSERT_EQ(dm->ListaPerfiles.Count(), 1);
  EXPECT_DOUBLE_EQ(dm->ListaPerfiles.First()->hi(), 80 - 2 * 5.9);
  const auto titulos = columna(*dm->PerfilBase, "sDato");
  ASSERT_EQ(titulos.size(), 28u);
  EXPECT_EQ(std::count(titulos.begin(), titulos.end(), "T9"), 0);
  EXPECT_EQ(titulos[8], "T10");
}

TEST_F(PruebaListasUniones, SinLaCabeceraDeLaFamiliaAvisaYSeDetiene) {
  const ConDepuracion depuracion;  // the header searches are traced
  std::string nombres;
  EXPECT_THROW(dm->CargaTablaPerfiles(perfiles("PRUEBA.TXT"), "[XX]", nombres, 12, "x"), Detencion);
  EXPECT_EQ(errores(), std::vector<std::string>{"No se encontró [XX] en " +
                                                ruta_pantalla(perfiles("PRUEBA.TXT"))});
  EXPECT_TRUE(std::filesystem::exists(host("RUd.LOG")));
  EXPECT_EQ(dm->ListaPerfiles.Count(), 0);
  EXPECT_TRUE(nombres.empty());

  // A missing table halts the same way, after its opener's message.
  ui::servicios_registrados().limpia();
  EXPECT_THROW(dm->CargaTablaPerfiles(perfiles("NO.TXT"), "[XX]", nombres, 12, "x"), Detencion);
  const auto e = errores();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e.back(), "No se encontró [XX] en " + ruta_pantalla(perfiles("NO.TXT")));
}

TEST_F(PruebaListasUniones, ElAceroDeLosTornillosSaleDelGradoElegido) {
  programa_en("listas");
  dm->CreaListaAceros();
  vista.Combos[4] = " A8.8 ";
  dm->AsignaAceroTornillos();
  EXPECT_DOUBLE_EQ(joints::FybTornillo, 640);
  EXPECT_DOUBLE_EQ(joints::FubTornillo, 800);
  EXPECT_EQ(vista.Rotulos[7], "m16") << "the bolt grid is refreshed";
  // A grade the list does not hold leaves the bolt steel as it was.
  vista.Combos[4] = "A12.9";
  dm->AsignaAceroTornillos();
  EXPECT_DOUBLE_EQ(joints::FubTornillo, 800);
}

TEST_F(PruebaListasUniones, ElBulonTomaLaClaseDelAgujeroDeSuDiametroEntero) {
  programa_en("listas");
  app::CodigoCTE = 1;
  dm->CreaListaAceros();
  joints::TTornilloTR m20;
  m20.d = 20;
  m20.d0 = 22;
  dm->ListaTR.Add(m20);
  // The pin plates the bolt grid reads.
  for (const char* chapa : {"Cartelas exteriores", "Cartela interior"}) {
    joints::TChapa c;
    c.Nombre = chapa;
    c.t = 10;
    c.ClaveAcero = "S 355t16";
    dm->ListaCubrejuntas.Add(std::move(c));
  }
  vista.Tipo = joints::kUnionP00P;
  vista.Combos[4] = "S-355";
  filas_valor(*dm->Tornillos, {{"Bulón", "M20"}});
  // d0 = 22 mm: class t40 under the CTE (not the first class t16).
  dm->AsignaAceroTornillos();
  EXPECT_DOUBLE_EQ(joints::FybTornillo, 345);
  EXPECT_DOUBLE_EQ(joints::FubTornillo, 470);

  // A size with decimals, or without a bolt in the list, changes nothing (the table's own
  // handlers are kept out of the edits).
  dm->Tornillos->DisableControls();
  for (const char* id : {"M20.5", "M36", "M", "MX"}) {
    joints::FybTornillo = 1;
    dm->Tornillos->Edit();
    dm->Tornillos->FieldByName("sId").SetAsString(id);
    dm->Tornillos->Post();
    dm->AsignaAceroTornillos();
    EXPECT_DOUBLE_EQ(joints::FybTornillo, 1) << id;
  }
}

TEST_F(PruebaListasUniones, LaPuestaEnMarchaFijaCoeficientesYCargaLasListasDelPrograma) {
  app::GammaM0 = app::GammaM2 = app::GammaC = 9;
  joints::AlphaV = joints::K2 = 9;
  dm->ChapaUnion.t = 12;
  dm->SolicitacionesUnion.NEd = 5;
  std::string nombres = "viejos\n";
  dm->InicializaDatos(nombres);

  EXPECT_EQ(app::GammaM0, 1.0);
  EXPECT_EQ(app::GammaM1, 1.0);
  EXPECT_EQ(app::GammaM2, 1.25);
  EXPECT_EQ(app::GammaM3, 1.25);
  EXPECT_EQ(app::GammaM3ser, 1.1);
  EXPECT_EQ(app::GammaM4, 1.0);
  EXPECT_EQ(app::GammaM5, 1.0);
  EXPECT_EQ(app::GammaM6ser, 1.0);
  EXPECT_EQ(app::GammaM7, 1.1);
  EXPECT_EQ(app::GammaC, 1.5);
  EXPECT_EQ(app::GammaS, 1.15);
  EXPECT_EQ(joints::AlphaV, 0.6);
  EXPECT_EQ(joints::K2, 0.9);

  // The six families in order, HP first and HD last; the titles are freed.
  std::vector<std::string> lineas;
  std::istringstream in(nombres);
  for (std::string l; std::getline(in, l);) lineas.push_back(l);
  ASSERT_EQ(static_cast<int>(lineas.size()), dm->ListaPerfiles.Count());
  EXPECT_EQ(lineas.front(), "HP 200x43");
  EXPECT_EQ(lineas.back().substr(0, 3), "HD ");
  for (const char* nombre : {"IPN 80", "IPE 80", "HE 100 A", "UC 152x152x23", "HD 260x54.1"})
    EXPECT_NE(std::find(lineas.begin(), lineas.end(), nombre), lineas.end()) << nombre;
  EXPECT_TRUE(dm->TitulosPerfiles.empty());
  const joints::TPerfil* hd = dm->ListaPerfiles.BuscaPorNombre("HD 260x54.1");
  ASSERT_NE(hd, nullptr);
  EXPECT_DOUBLE_EQ(hd->h(), 244);
  EXPECT_DOUBLE_EQ(hd->Real[29], 999.999);
  // One IPN family: 28 rows for each of its profiles, 29 for the others.
  int ipn = 0;
  for (const std::string& l : lineas) ipn += l.starts_with("IPN ");
  EXPECT_EQ(dm->PerfilBase->RecordCount(), 29 * static_cast<int>(lineas.size()) - ipn);
  dm->PerfilBase->First();
  EXPECT_EQ(dm->PerfilBase->FieldByName("sDato").AsString(), "Peso [kg/m]");
  EXPECT_EQ(dm->PerfilBase->FieldByName("sImage").AsString(),
            CarpetaPrograma + "\\BitMaps\\HP.JPG");
  // The property rows were loaded after the empty images were stored.
  dm->CargaTablaVacia(*dm->PerfilBase);
  EXPECT_TRUE(dm->PerfilBase->IsEmpty());

  ASSERT_EQ(dm->ListaTR.Count(), 7);
  EXPECT_DOUBLE_EQ(dm->ListaTR.GetItem(2)->d, 20);
  EXPECT_DOUBLE_EQ(dm->ListaTR.GetItem(2)->d0, 22);
  EXPECT_EQ(dm->ListaAceros.Count(), 8 + 7 + 2);
  EXPECT_EQ(dm->ListaAceros.Last()->Clave, "B-500-S");
  EXPECT_TRUE(cajas().empty());
  EXPECT_EQ(dm->ChapaUnion.t, 0);
  EXPECT_EQ(dm->SolicitacionesUnion.NEd, 0);

  // The program's steel-grade file serves the CTE too: its four grades by thickness class.
  app::CodigoCTE = 1;
  dm->CreaListaAceros();
  EXPECT_EQ(dm->ListaAceros.Count(), 12 + 7 + 2);
  const joints::TAcero* s355 = dm->ListaAceros.BuscaPorNombre("S 355t40");
  ASSERT_NE(s355, nullptr);
  EXPECT_EQ(s355->fy, 345);
  EXPECT_EQ(s355->fu, 470);
}

}  // namespace
