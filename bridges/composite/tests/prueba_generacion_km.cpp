// The whole frame-program input of a composite bridge, written by genera_modelos_km_zevu after
// the pre-process on the job of data/cadena/ (two spans of 20 and 25 m, ten bars a span, a pier
// at support 2, one design vehicle, a settlement of 0.01 m, a load-test state of two vehicles),
// with the CPA blocks the generator reads besides: the check and serviceability combinations.
// Against the folder tree, the files each set's writers give, their run scripts written by hand
// (data/km/generacion_bat_*.bat) and the result files worked out from the layouts of the writers;
// variants: a sliding bearing at support 3, the seismic action with the abutment variants, a set
// folder that cannot be made; the deck depths of the longitudinal wind, which the effective-section
// step of the same pre-process writes (".Canto"), and the braking case of a job without the
// section file of its eccentricities.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bridges/composite/arrastre_tablero.hpp"
#include "bridges/composite/casos_carga_km.hpp"
#include "bridges/composite/estructura_km.hpp"
#include "bridges/composite/generacion_km.hpp"
#include "bridges/composite/lectura_modelo_tablero.hpp"
#include "bridges/composite/numeracion_km.hpp"
#include "bridges/composite/ordenes_km.hpp"
#include "bridges/composite/pesos_tablero.hpp"
#include "bridges/composite/proceso_constructivo.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "bridges/composite/tests/ayuda_tablero.hpp"
#include "common/cpa_cargas.hpp"
#include "common/cpa_generales.hpp"
#include "common/errores.hpp"
#include "common/avisos.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"

namespace {

// The blocks the generator reads from the CPA file besides those of the pre-process (the
// seismic ones only with the seismic action): one combination each, every hypothesis flagged but
// the seismic one outside the seismic sets; the elevation sets with three alternatives each (the
// built-in codes) in place of the file's, which all include the earthquake.
const char* const generacion_kCombinaciones =
    "**COMBINACION_TFLX\r\n1 2\r\n1 1 1 1 1 1 1 1 1 1 1 1 0 1 1\r\n"
    "K K K P P P P P P P P K P K K\r\n"
    "**COMBINACION_TCOR\r\n1 2\r\n1 1 1 1 1 1 1 1 1 1 1 1 0 1 1\r\n"
    "K K K P P P P P P P P K P K K\r\n"
    "**COMBINACION_INT\r\n1 2\r\n1 1 1 1 1 1 1 1 1 1 1 1 0 1 1\r\n"
    "K K K P P P P P P P P K P K K\r\n"
    "**COMBINACION_SVCP_MX\r\n1 1\r\n1 1 1 1 1 1 1 1 1 1 1 1 0 1 1\r\n"
    "K K K P P P P P P P P K P K K\r\n"
    "**COMBINACION_SVFR_MX\r\n1 1\r\n1 1 1 1 1 1 1 1 1 1 1 1 0 1 1\r\n"
    "K K K F F F F F F F F K F K K\r\n"
    "**COMBINACION_SVPP_MX\r\n1 1\r\n1 1 1 1 1 1 1 1 1 1 1 1 0 1 1\r\n"
    "K K K R R R R R R R R K R K K\r\n"
    "**COMBINACION_ECIM_SISMO\r\n1 1\r\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n"
    "K K K P P P P P P P P K K K K\r\n"
    "**COMBINACION_ELUP_SISMO\r\n1 2\r\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n"
    "K K K P P P P P P P P K K K K\r\n"
    // The elevation sets, without the earthquake the job does not consider.
    "**COMBINACION_ESPL\r\n3 1 1 1\r\n"
    "1 0 1 1 1 1 1 1 1 1 1 1 0 0 0\r\nK F K K K R R K K E E P I K I\r\n"
    "1 0 1 1 1 1 1 1 1 1 1 1 0 0 0\r\nK F K R R K K K R R R P I K I\r\n"
    "1 0 1 1 1 1 1 1 1 1 1 1 0 0 0\r\nK F K E E R R K E K K P I K I\r\n"
    "**COMBINACION_ECIM\r\n3 1 1 1\r\n"
    "1 0 1 1 1 1 1 1 1 1 1 1 0 0 0\r\nK F K K K R R R K E E P I K I\r\n"
    "1 0 1 1 1 1 1 1 1 1 1 1 0 0 0\r\nK F K R R K K R R R R P I K I\r\n"
    "1 0 1 1 1 1 1 1 1 1 1 1 0 0 0\r\nK F K E E R R R E K K P I K I\r\n"
    "**COMBINACION_ELUP\r\n3 2 2 2\r\n"
    "1 0 1 1 1 1 1 1 1 1 1 1 0 0 0\r\nK F K K K R R R K E E P I K I\r\n"
    "1 0 1 1 1 1 1 1 1 1 1 1 0 0 0\r\nK F K R R K K R R R R P I K I\r\n"
    "1 0 1 1 1 1 1 1 1 1 1 1 0 0 0\r\nK F K E E R R R E K K P I K I\r\n"
    "**COMBINACION_ESTO";

// The CPA file of data/cadena with the letters of a composite deck's hypotheses: permanent (P)
// self-weight, prestress, dead load, rheology, settlement and teflons, whose serviceability lines
// then take a sixth factor; compatible live loads (C) the distributed load, the vehicle and
// braking; reversible (R) temperatures and winds; exclusive (E) the earthquake.
std::vector<std::pair<std::string, std::string>> generacion_hipotesis() {
  const char antes[] = "GPGQQQQGQQQGAGG";
  const char letras[] = "PPPCCRRPCRRPEPP";
  std::vector<std::pair<std::string, std::string>> cambios;
  for (int h = 1; h <= 15; ++h) {
    const char actual = antes[h - 1];
    const std::string caso = " caso " + std::to_string(h);
    cambios.push_back({actual + caso, letras[h - 1] + caso});
    if (letras[h - 1] == 'P') {
      const std::string v = std::to_string(h) + ".";
      const std::string els = v + "6 " + v + "7 " + v + "8 " + v + "9 " + v + "0";
      cambios.push_back({els, els + " 1.0"});
    }
  }
  cambios.push_back({"**COMBINACION_ESTO", generacion_kCombinaciones});
  return cambios;
}

class generacion_Modelos : public tablero_Prueba {
 protected:
  void SetUp() override {
    tablero_Prueba::SetUp();
    reinicia_numeracion_km();
    ConsideraSismo = false;
    PesoRigidizadores = 50.0;
  }
  void TearDown() override {
    reinicia_numeracion_km();
    ConsideraSismo = false;
    NumeroFases = 0;
    AnchoTableroPuntos.llena(0.0);
    AnchosTablero.llena(0.0);
    TipoImpacto = SubtipoImpacto = 0;
    ParametroImpacto1 = ParametroImpacto2 = 0.0;
    HayPilas = false;
    tablero_Prueba::TearDown();
  }
  // The job of data/cadena with the data-file lines changed, the pre-process run on it.
  void generacion_prepara(Cambios datos = {}, bool con_excentricidades = true) {
    datos.push_back({"**VELOCIDAD_MAXIMA_KM/H",
                     "**TENSIONES_TANGENCIALES_MIXTAS\r\n1.2 0.8\r\n**VELOCIDAD_MAXIMA_KM/H"});
    copia_fixture("cadena/obra.CPA", datos);
    copia_fixture("cadena/hipotesis.CPA", generacion_hipotesis());
    copia_fixture("cadena/obra.re1");
    ArchivoDatos = sistema("obra.CPA");
    ArchivoCpa = sistema("hipotesis.CPA");
    CarpetaKalmor = sistema("km") + "\\";
    // The section file the user gives beside the job: the geometry of every deck bar (the
    // braking eccentricities, 0.5 m). The deck depths (".Canto") are the pre-process's own.
    if (con_excentricidades) {
      std::string res = "**CARACT_GEOM\r\n";
      for (int b = 1; b <= 20; ++b) res += "1 2 3 4 0.5\r\n";
      escribe_bytes("obra.res", res);
    }
    tablero_paso("preproceso", [this] {
      lee_impacto(TipoImpacto, SubtipoImpacto, ParametroImpacto1, ParametroImpacto2);
      lee_peso_rigidizadores(ArchivoDatos, "", PesoRigidizadores);
      lee_modelo_tablero(ArchivoDatos, &registro_, &registro_);
      marca_vanos_no_nulos();
      calcula_longitud_total_tablero(LongitudTotalTablero);
      ModuloAcero = ModuloArmadura;
      lee_secciones_mixtas_zevu(ArchivoDatos, 1);
      calcula_arrastre_vano_apoyo();
      calcula_arrastre_secciones();
      calcula_ancho_tablero_zevu();
      calcula_peso_propio_zevu();
      calcula_secciones_eficaces_zevu();
      lee_proceso_constructivo_zevu(&registro_);
      escribe_areas_losas();
    });
  }
  // Names of the frame-program files of a folder of the tree (host names, as written; the
  // section scripts "*.qs" the section reading leaves in the deck's folder are not counted).
  std::set<std::string> generacion_archivos(const std::string& carpeta) const {
    std::set<std::string> nombres;
    const auto ruta = host("km/ZIR.$SG/" + carpeta);
    if (!std::filesystem::is_directory(ruta)) return nombres;
    for (const auto& e : std::filesystem::directory_iterator(ruta))
      if (e.path().extension() != ".qs") nombres.insert(e.path().filename().string());
    return nombres;
  }
  std::string generacion_archivo(const std::string& carpeta, const std::string& nombre) const {
    return lee_bytes("km/ZIR.$SG/" + carpeta + "/" + nombre);
  }
  static std::string generacion_esperado(const std::string& nombre) {
    std::ifstream f(std::filesystem::path(DATOS_PRUEBA) / "km" / nombre, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
};

// kmb<first> .. kmb<last>.inp.
std::set<std::string> generacion_casos(int primero, int ultimo) {
  std::set<std::string> nombres;
  for (int c = primero; c <= ultimo; ++c) nombres.insert("kmb" + std::to_string(c) + ".inp");
  return nombres;
}
std::set<std::string> generacion_une(std::set<std::string> a, const std::set<std::string>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// Two spans (n = m = 2), d = 10, a settlement: deck 1 .. 19 and the settlements 20 .. 22;
// serviceability 2, 4 .. 19, the temperature 20 and the settlements 23 .. 25; elevation 1 .. 14
// and 16 .. 22 (15, the gradient, stays free). No support slides: no teflon case. The folders
// keep the case the section reading gave them ("obratab.$KM", "obrapl.$KM").
TEST_F(generacion_Modelos, ElModeloEnteroSeEscribeSinMensajesConLosArchivosDeCadaConjunto) {
  generacion_prepara();
  SalidaEstadoInstalada barra(&registro_);
  tablero_paso("generacion", [] { genera_modelos_km_zevu(nullptr); });

  const std::set<std::string> comunes = {"kms.inp", "kml.inp", "bat.bat"};
  EXPECT_EQ(generacion_archivos("obratab.$KM"),
            generacion_une(generacion_une(comunes, generacion_casos(1, 22)),
                           {"kmr.inp", "kmr1.inp", "kmr2.inp"}));
  std::set<std::string> alzado = generacion_une(comunes, generacion_casos(1, 22));
  alzado.erase("kmb15.inp");
  for (const char* r : {"kmr.inp", "kmr1.inp", "kmr2.inp", "kmr3.inp", "kmr4.inp", "kmr5.inp",
                        "kmr6.inp", "kmr7.inp", "kmr8.inp"})
    alzado.insert(r);
  EXPECT_EQ(generacion_archivos("obrapl.$KM"), alzado);
  std::set<std::string> servicio = generacion_une(comunes, generacion_casos(4, 25));
  servicio.insert("kmb2.inp");
  servicio.erase("kmb21.inp");
  servicio.erase("kmb22.inp");
  for (const char* r : {"kmr.inp", "kmr1.inp", "kmr2.inp", "kmr3.inp", "kmr4.inp"})
    servicio.insert(r);
  const std::set<std::string> prueba = generacion_une(comunes, {"kmb1.inp", "kmr.inp"});
  for (const char* c : {"obrasvf.$KM", "obrasvnf.$KM"}) EXPECT_EQ(generacion_archivos(c), servicio);
  for (const char* c : {"obracrf.$KM", "obracrnf.$KM"}) EXPECT_EQ(generacion_archivos(c), prueba);
  for (const char* c : {"obraS2.$KM", "obraS3.$KM"})
    EXPECT_FALSE(std::filesystem::exists(host("km/ZIR.$SG/") / c)) << c;
  EXPECT_FALSE(std::filesystem::exists(host("DIN.HIP")));

  // Run scripts, result selections and load-test files against the files written by hand.
  const struct {
    const char* carpeta;
    const char* archivo;
    const char* esperado;
  } dorados[] = {
      {"obratab.$KM", "bat.bat", "generacion_bat_tablero.bat"},
      {"obrapl.$KM", "bat.bat", "generacion_bat_pilas.bat"},
      {"obrasvf.$KM", "bat.bat", "generacion_bat_servicio.bat"},
      {"obrasvnf.$KM", "bat.bat", "generacion_bat_servicio.bat"},
      {"obracrf.$KM", "bat.bat", "generacion_bat_prueba.bat"},
      {"obracrnf.$KM", "bat.bat", "generacion_bat_prueba.bat"},
      {"obrapl.$KM", "kmr2.inp", "generacion_obra_kmr2_alzado.inp"},
      {"obrapl.$KM", "kmr4.inp", "generacion_obra_kmr4_alzado.inp"},
      {"obrasvf.$KM", "kmr3.inp", "generacion_kmr3_servicio.inp"},
      {"obrasvnf.$KM", "kmr4.inp", "generacion_obra_kmr4_servicio.inp"},
      {"obracrf.$KM", "kmb1.inp", "generacion_obra_kmb1_prueba.inp"},
      {"obracrnf.$KM", "kmr.inp", "generacion_obra_kmr_prueba.inp"},
  };
  for (const auto& d : dorados)
    EXPECT_EQ(generacion_archivo(d.carpeta, d.archivo), generacion_esperado(d.esperado))
        << d.carpeta << "\\" << d.archivo;

  // The deck envelopes name the settlements where the deck set wrote them (20 .. 22, not after
  // numbers for the temperatures and winds it does not write), and nothing of those.
  const std::string tflx = generacion_archivo("obratab.$KM", "kmr.inp");
  EXPECT_NE(tflx.find(" /descenso de apoyos   \r\n   20 "), std::string::npos) << tflx;
  for (const char* ausente : {"temp", "viento", "frenado", "teflones", " 23 "})
    EXPECT_EQ(tflx.find(ausente), std::string::npos) << ausente;

  // The structure's title is the job's, the first line of its data file.
  EXPECT_EQ(generacion_archivo("obratab.$KM", "kms.inp").substr(0, 39),
            "\r\nN 'Puente mixto de prueba' 'M' 'T' \r\n");
  // Running again overwrites every file and keeps the folders.
  tablero_paso("otra vez", [] { genera_modelos_km_zevu(nullptr); });
  EXPECT_EQ(generacion_archivos("obrapl.$KM"), alzado);
}

TEST_F(generacion_Modelos, UnApoyoDeslizanteDaLosCasosDeTeflonesSoloDondeSeEscriben) {
  // Support 1 on two sliding pots of the catalogue's 1000 (type 2): the deck set gets 23 and 24
  // (8m + n + 5), the serviceability sets 26 and 27 (8m + n + 8); the elevation set writes none.
  generacion_prepara({{"2 0 0.05 0.30 0.40 0.042", "2 2 1000 0.1 0.2 0 2"},
                      {"**MODELO_EC", "**FUERZAS_TEFLONES_TABLERO_CP\r\n10\r\n0\r\n0\r\n"
                                      "**FUERZAS_TEFLONES_TABLERO_TOT\r\n15\r\n0\r\n0\r\n"
                                      "**MODELO_EC"}});
  tablero_paso("generacion", [] { genera_modelos_km_zevu(nullptr); });
  const auto tablero = generacion_archivos("obratab.$KM");
  EXPECT_TRUE(tablero.count("kmb23.inp") && tablero.count("kmb24.inp"));
  EXPECT_FALSE(tablero.count("kmb25.inp"));
  for (const char* c : {"obrasvf.$KM", "obrasvnf.$KM"}) {
    const auto servicio = generacion_archivos(c);
    EXPECT_TRUE(servicio.count("kmb26.inp") && servicio.count("kmb27.inp")) << c;
  }
  EXPECT_FALSE(generacion_archivos("obrapl.$KM").count("kmb23.inp"));
  for (int h : {14, 15}) {
    EXPECT_EQ(CasosEscritos[kFamiliaTableroEls].hipotesis[h].primero, 12 + h) << h;
    EXPECT_EQ(CasosEscritos[kFamiliaTableroEls].hipotesis[h].casos, 1) << h;
    EXPECT_EQ(CasosEscritos[kFamiliaAlzado].hipotesis[h].casos, 0) << h;
  }

  // The same job without the sliding bearing: the teflon cases of the run before are gone.
  generacion_prepara();
  tablero_paso("sin teflones", [] { genera_modelos_km_zevu(nullptr); });
  EXPECT_FALSE(generacion_archivos("obratab.$KM").count("kmb23.inp"));
  EXPECT_FALSE(generacion_archivos("obrasvf.$KM").count("kmb26.inp"));
  EXPECT_EQ(CasosEscritos[kFamiliaTableroElu].hipotesis[14].casos, 0);
}

TEST_F(generacion_Modelos, ConSismoYVariantesSeEscribenLosTresAlzadosConSuParteDinamica) {
  generacion_prepara({{"**CONSIDERA_SISMO\r\n0", "**CONSIDERA_SISMO\r\n1\r\n"
                                                 "**CONDICIONES_APOYO_SISMO\r\n1 1\r\n0 1\r\n1 1\r\n"
                                                 "U"}});
  SalidaEstadoInstalada barra(&registro_);
  registro_.estados.clear();
  tablero_paso("generacion", [] { genera_modelos_km_zevu(nullptr); });
  ASSERT_TRUE(ConsideraSismo);
  ASSERT_TRUE(SismoOpcionU);
  for (const char* c : {"obrapl.$KM", "obraS2.$KM", "obraS3.$KM"}) {
    const auto a = generacion_archivos(c);
    for (const char* f : {"kms.inp", "kms1.inp", "kml1.inp", "kml2.inp", "kmr7.inp", "bat.bat",
                          "bat2.bat"})
      EXPECT_TRUE(a.count(f)) << c << " " << f;
    EXPECT_EQ(generacion_archivo(c, "bat2.bat"),
              generacion_esperado("generacion_bat2_pilas_sismo.bat"))
        << c;
    std::string bat = generacion_esperado("generacion_bat_pilas_sismo.bat");
    bat.erase(bat.find("KMV KMV.INP KMV.OUT\r\n"), 21);  // no prestressing family
    EXPECT_EQ(generacion_archivo(c, "bat.bat"), bat) << c;
  }
  // 5n + 12 = 22 static cases, 12 modes: the dynamic module goes on at 35.
  EXPECT_EQ(lee_bytes("DIN.HIP"), "35\r\n");
  // The abutments keep the conditions of the last variant, (0, 0).
  EXPECT_EQ(CondicionesApoyoSismo[1][0], 0);
  EXPECT_EQ(CondicionesApoyoSismo[3][0], 0);
  EXPECT_NE(generacion_archivo("obrapl.$KM", "kms1.inp"),
            generacion_archivo("obraS2.$KM", "kms1.inp"));

  const std::vector<std::string> pasos = {
      "Mensaje:     ELU: Tablero",
      "Mensaje:   - archivos para el an\u00A0lisis del tablero a tiempo infinito...",
      "Mensaje:          Alzado",
      "Mensaje:   - archivos para el an\u00A0lisis de las pilas...",
      "Mensaje:   - archivos para el an\u00A0lisis de las pilas...",
      "Mensaje:   - archivos para el an\u00A0lisis de las pilas...",
      "Mensaje:     ELS: Fisurado",
      "Mensaje:   - archivos para el análisis del tablero en E.L.S...",
      "Mensaje:     PRC: Fisurado",
      "Mensaje:   - archivos para la prueba de carga...",
      "Mensaje:     ELS: NO Fisurado",
      "Mensaje:   - archivos para el análisis del tablero en E.L.S...",
      "Mensaje:     PRC: NO Fisurado",
      "Mensaje:   - archivos para la prueba de carga..."};
  std::vector<std::string> vistos;
  for (const auto& e : registro_.estados)
    if (e.rfind("Mensaje:  ", 0) == 0) vistos.push_back(e);  // not the readers' own texts
  EXPECT_EQ(vistos, pasos);
}

// The deck depths of the longitudinal wind: the effective-section step writes them for both ends
// of every bar (the deepest plate: 2.17 + 0.03 m in types 1 and 2, 2.17 + 0.04 m in type 3, at
// the end of bar 9 and the start of bar 10 of span 1) and the elevation set's wind case reads
// them, in a job that had none before the run.
TEST_F(generacion_Modelos, ElVientoLongitudinalTomaLosCantosQueEscribenLasSeccionesEficaces) {
  generacion_prepara();
  const auto canto = lineas_host(host("obra.Canto"));
  ASSERT_EQ(canto.size(), 1u + 40u);
  EXPECT_EQ(canto[0], "[CANTOS m]");
  EXPECT_EQ(canto[1], "    1     1       2.20");
  EXPECT_EQ(canto[17], "    1     9       2.20");
  EXPECT_EQ(canto[18], "    1     9       2.21");
  EXPECT_EQ(canto[19], "    1    10       2.21");

  SalidaEstadoInstalada barra(&registro_);
  tablero_paso("generacion", [] { genera_modelos_km_zevu(nullptr); });
  // Case 4n + 10 of the elevation set; deck line of bar b: (h + a1 + a2)·0.25·pT/1000 at both
  // ends.
  const auto viento = lineas_host(host("km/ZIR.$SG/obrapl.$KM/kmb18.inp"));
  auto q = [](double h) {
    return numero_km((h + CargasTablero.altura_peto_1 + CargasTablero.altura_peto_2) * 0.25 *
                         CargasTablero.viento_tablero / 1000.0,
                     1, 3);
  };
  auto linea_barra = [&viento](int b) {
    const std::string fin = " S " + std::to_string(b);
    for (const std::string& l : viento)
      if (l.starts_with("S K L X L ") && l.ends_with(fin)) return l;
    return std::string();
  };
  EXPECT_EQ(linea_barra(1), "S K L X L " + q(2.20) + " " + q(2.20) + " S 1");
  EXPECT_EQ(linea_barra(9), "S K L X L " + q(2.20) + " " + q(2.21) + " S 9");
  EXPECT_EQ(linea_barra(20), "S K L X L " + q(2.20) + " " + q(2.20) + " S 20");
}

// No step writes the section file of the braking eccentricities: without it the braking case
// holds its distributed load alone and the run says so once, naming the file, and goes on.
TEST_F(generacion_Modelos, SinArchivoDeExcentricidadesElFrenadoVaSinMomentosYLoDice) {
  generacion_prepara({}, false);
  avisos_registrados().limpia();
  genera_modelos_km_zevu(nullptr);
  EXPECT_EQ(avisos_registrados().textos(),
            std::vector<std::string>{kFrenadoSinExcentricidad + ruta_pantalla(sistema("obra.res")) +
                                     " (ningún paso del programa escribe este archivo)."});
  const std::string frenado = lee_bytes("km/ZIR.$SG/obrapl.$KM/kmb17.inp");
  EXPECT_NE(frenado.find("S K L X L "), std::string::npos) << frenado;
  EXPECT_EQ(frenado.find("S M L Y L "), std::string::npos) << frenado;
  EXPECT_TRUE(frenado.ends_with("\r\nE\r\n")) << frenado;
  EXPECT_TRUE(std::filesystem::exists(host("km/ZIR.$SG/obracrnf.$KM/kmr.inp")));
}

TEST_F(generacion_Modelos, UnaCarpetaDeConjuntoQueNoSePuedeCrearDetieneConElMensajeDelArchivo) {
  generacion_prepara();
  // A file stands where the deck set's folder goes.
  std::filesystem::remove_all(host("km/ZIR.$SG/obratab.$KM"));
  escribe_bytes("km/ZIR.$SG/obraTAB.$KM", "no es una carpeta\r\n");
  const std::string mensaje = detencion([] { genera_modelos_km_zevu(nullptr); });
  EXPECT_NE(mensaje.find("kms.inp"), std::string::npos) << mensaje;
  EXPECT_EQ(mensaje.rfind("Error numero ", 0), 0u) << mensaje;
}

}  // namespace
