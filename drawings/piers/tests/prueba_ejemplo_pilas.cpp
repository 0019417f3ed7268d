// The example job of the drawing suite's sample project, data/ejemplos/planos/PILAS.ZIR, run as
// the menu runs it: the job opened from its point file, then every entry of "Geometría de Pilas"
// and "Armadura de Pilas" through the menu's drivers with the menu's codes. Every run ends with
// its closing box and no error line; every script it wrote translates to a DXF that a reader
// opens without repairing anything, one entity per drawing line; each pier's quantities add up,
// diameter by diameter, to the schedule's rows; and the bars stand, in the drawing and in the
// schedule, where the example's geometry puts them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/piers/armadura_pilas.hpp"
#include "drawings/piers/geometria_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"
#include "common/numeros.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "common/tests/huellas_archivos.hpp"
#include "drawings/shell/tests/ayuda_guiones_cdl.hpp"
#include "drawings/shell/traductor_cdl.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"

namespace {

// Memo texts that tell of a fault in the data (the readers' and the drawings' own wording).
const char* const kFaltasMemoPilasEjemplo[] = {
    "Error",        "ERROR",         "No existe",    "NO encontrado", "NO se encontr",
    "Falta",        "supera",        "no válido",    "Erronea",       "no encontrado",
    "Path no",      "Negado",        "No valida",    "error de E/S",  "Formato numerico",
    "no numérico",  "demasiad",      "no se dibuja", "no contemplado"};

constexpr const char* kFinGeometriaPilasEjemplo =
    "Se ha concluido con la creación de archivos CDL, DIva5";
constexpr const char* kFinArmaduraPilasEjemplo = "Se ha concluido con la creación de ficheros";

class EjemploPilas : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    reinicia_ajustes_dxf();
    CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
    std::filesystem::copy(std::filesystem::path(RAIZ_FUENTES) / "data/ejemplos/planos/PILAS.ZIR",
                          host("PILAS.ZIR"), std::filesystem::copy_options::recursive);
    AlEscribirMensajeMenu = [this](const std::string& l) { memo.push_back(l); };
    carga_ajustes_dxf_inicio();
    instala_programa_geometria_pilas();
    instala_programa_armadura_pilas();
    abre_obra_planos(host("PILAS.ZIR/PILAS.dat").string());
  }
  void TearDown() override {
    ConductoresPlanos.crea_cdl_geometria_pilas = nullptr;
    ConductoresPlanos.crea_cdl_armadura_pilas = nullptr;
    AlEscribirMensajeMenu = nullptr;
    vacia_solidos_pila();
    fija_programa_pilas(ProgramaPilas::Geometria);
    reinicia_ajustes_dxf();
    reinicia_menu_planos();
    PruebaConCarpeta::TearDown();
  }

  // The menu's "Geometría de Pilas" entry of `codigo`.
  void corre_geometria(int codigo) {
    empieza();
    int opcion = codigo;
    ConductoresPlanos.crea_cdl_geometria_pilas(opcion);
  }
  // The menu's "Crear Armadura de Pilas": a fresh bar-numbering register, then the driver.
  void corre_armadura() {
    empieza();
    escribe_mensaje_menu("archivo auxiliar " + nuevo_archivo_auxiliar_despiece());
    ConductoresPlanos.crea_cdl_armadura_pilas(kCodigoArmaduraPilasTodo);
  }
  void empieza() {
    memo.clear();
    avisos_registrados().limpia();
    borra_memo_menu();
  }

  std::vector<std::string> faltas_memo() const {
    std::vector<std::string> faltas;
    // The test's own folder is no part of a line's wording.
    const std::string carpeta = host("PILAS.ZIR").parent_path().string();
    for (std::string l : memo) {
      for (std::size_t p; (p = l.find(carpeta)) != std::string::npos;) l.erase(p, carpeta.size());
      for (const char* f : kFaltasMemoPilasEjemplo)
        if (l.find(f) != std::string::npos) {
          faltas.push_back(l);
          break;
        }
    }
    return faltas;
  }

  // Translates the job's scripts `nombres` and audits each DXF against its script.
  void traduce_y_audita(const std::vector<std::string>& nombres) {
    std::vector<std::string> guiones;
    for (const std::string& n : nombres) {
      ASSERT_TRUE(std::filesystem::exists(host("PILAS.ZIR/" + n + ".cdl"))) << n;
      guiones.push_back(sistema("PILAS.ZIR/" + n + ".cdl"));
    }
    const auto r = traduce_archivos_cdl(guiones, CarpetaPrograma + "\\baseDxf.dxf");
    ASSERT_EQ(r.size(), guiones.size());
    for (const auto& x : r) EXPECT_EQ(x.Estado, 0) << x.Texto;
    for (const std::string& n : nombres) {
      SCOPED_TRACE(n);
      const std::filesystem::path cdl = host("PILAS.ZIR/" + n + ".cdl");
      const AuditoriaDxf a = audita_dxf(host("PILAS.ZIR/" + n + ".dxf"));
      if (!a.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
      EXPECT_TRUE(a.limpio()) << a.informe;
      EXPECT_TRUE(a.finito) << a.informe;
      EXPECT_EQ(a.entidades, entidades_guion_cdl(cdl));
      EXPECT_GT(a.cuenta("LINE"), 20);
    }
  }

  std::vector<std::string> memo;
};

TEST_F(EjemploPilas, CadaEntradaDeGeometriaTerminaSinErroresYSusDibujosSonLimpios) {
  for (const int codigo : {21, 22, 23, 24, 25, 26, 27}) {
    SCOPED_TRACE(codigo);
    corre_geometria(codigo);
    EXPECT_EQ(faltas_memo(), std::vector<std::string>{});
    EXPECT_EQ(avisos_registrados().textos(),
              std::vector<std::string>{kFinGeometriaPilasEjemplo});
    EXPECT_EQ(memo.back(), "fin");
    // One script a pier of the drawing list: P-1 (support 2) and P-2 (support 3).
    traduce_y_audita({"PILASP1", "PILASP2"});
  }
}

TEST_F(EjemploPilas, LaArmaduraTerminaSinErroresConDibujosLimpiosYMedicionesQueCuadran) {
  corre_armadura();
  EXPECT_EQ(faltas_memo(), std::vector<std::string>{});
  EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{kFinArmaduraPilasEjemplo});
  EXPECT_EQ(memo.back(), "fin");
  // One script a pier: "A" + the pier's number (support - 1).
  traduce_y_audita({"PILASA1", "PILASA2"});
  for (const char* pila : {"PILASA1", "PILASA2"}) {
    SCOPED_TRACE(pila);
    EXPECT_TRUE(std::filesystem::exists(host(std::string("PILAS.ZIR/") + pila + ".Med")));
    // The quantities table (the last of the script): rows of position, count, diameter, length
    // and total length; then, after "Suma L por", each diameter's total length, kg/m and kg,
    // in ascending diameter; then "Suma  :" and the weight of all.
    std::vector<std::string> textos;
    for (const auto& t : textos_guion_pilas(lineas_host(host(std::string("PILAS.ZIR/") + pila +
                                                            ".cdl"))))
      textos.push_back(t.texto);
    std::size_t desde = 0;
    for (std::size_t k = 0; k < textos.size(); ++k)
      if (textos[k].find("Observaciones") != std::string::npos) desde = k + 1;
    std::size_t suma = desde;
    while (suma < textos.size() && textos[suma].find("Suma L por") == std::string::npos) ++suma;
    ASSERT_LT(suma, textos.size());
    ASSERT_EQ((suma - desde) % 5, 0u);
    std::map<int, double> por_diametro;
    for (std::size_t k = desde; k < suma; k += 5) {
      const int cantidad = std::stoi(textos[k + 1]);
      const double largo = std::stod(textos[k + 3]);
      EXPECT_NEAR(std::stod(textos[k + 4]), cantidad * largo, 0.006) << textos[k];
      por_diametro[std::stoi(textos[k + 2])] += std::stod(textos[k + 4]);
    }
    std::vector<double> totales;
    double kilos = 0.0;
    for (std::size_t k = suma + 1; k < textos.size(); ++k) {
      if (textos[k].find("Suma  :") != std::string::npos) {
        // The weight of all is the next text ("<kg>  Kg  AEH500").
        ASSERT_LT(k + 1, textos.size());
        kilos = std::stod(textos[k + 1]);
        break;
      }
      double v = 0.0;
      if (convierte_real(textos[k], v)) totales.push_back(v);
    }
    ASSERT_EQ(totales.size(), 3 * por_diametro.size());
    std::size_t k = 0;
    double suma_kilos = 0.0;
    for (const auto& [diametro, largo] : por_diametro) {
      SCOPED_TRACE(diametro);
      EXPECT_NEAR(totales[k], largo, 0.01);
      // Steel of 7850 kg/m3: kg/m of the diameter, as the table rounds it.
      const double kg_m = 7850.0 * 3.14159265 * diametro * diametro / 4.0e6;
      EXPECT_NEAR(totales[k + 1], kg_m, 0.006);
      EXPECT_NEAR(totales[k + 2], largo * kg_m, 0.01 * largo + 0.01);
      suma_kilos += totales[k + 2];
      k += 3;
    }
    EXPECT_NEAR(kilos, suma_kilos, 0.05);
    EXPECT_TRUE(por_diametro.count(25));
  }
}

// P-1's footing ring (marks 1 to 3), worked by hand from the example's data: footing 8.00 x 4.00 x
// 1.50 m (**ZAPATAS_SECCIONES_TIPO type 1, **DEFINICION_ZAPATAS), cover 0.05, ring í12a0.20 (text 5
// of foundation type 0), lap twice the anchorage of Ø12 in concrete 250 (PILAS.cpa: 0.37), stock
// bars of 12 m. The ring runs at the cover: sides 7.90 and 3.90, 23.60 m round; two stock bars with
// two laps would need 23.60 + 2 x 0.74 = 25.08 m > 24, so each short side takes a U cut from a
// whole stock bar (3.90 + 2 legs of (12 - 3.90) / 2 = 4.05), and each long side a splice bar that
// laps both legs: 7.90 - 2 x 4.05 + 2 x 0.74 = 1.28. Layers between the bottom and top meshes:
// (1.50 - 2 x 0.05) / 0.20 = 7 spaces, 6 layers. A layer holds 2 x 12.00 + 2 x 1.28 = 26.56 m, the
// ring and four laps.
TEST_F(EjemploPilas, ElAnilloDeLaZapataDeP1SeCortaDeBarrasDe12mConSusSolapes) {
  corre_armadura();
  const double cubierta = 0.05, separacion = 0.20, comercial = 12.0;
  const double solape = 2 * 0.37;
  const double lado_largo = 8.00 - 2 * cubierta, lado_corto = 4.00 - 2 * cubierta;
  ASSERT_GT(2 * (lado_largo + lado_corto) + 2 * solape, 2 * comercial);
  const double pata = (comercial - lado_corto) / 2;
  const double u = lado_corto + 2 * pata;
  const double empalme = lado_largo - 2 * pata + 2 * solape;
  const int capas = static_cast<int>(std::lround((1.50 - 2 * cubierta) / separacion)) - 1;
  EXPECT_NEAR(2 * u + 2 * empalme, 2 * (lado_largo + lado_corto) + 4 * solape, 1e-9);

  // The quantities file: position, count, diameter, length of one bar.
  const auto med = lineas_host(host("PILAS.ZIR/PILASA1.Med"));
  ASSERT_GE(med.size(), 3u);
  const auto fila = [](int posicion, int cantidad, double largo) {
    char t[80];
    std::snprintf(t, sizeof t, "AEH500        ,%5d,%5d,12.00 ,%10.3f,", posicion, cantidad, largo);
    return std::string(t);
  };
  EXPECT_EQ(med[0], fila(1, capas, u));
  EXPECT_EQ(med[1], fila(2, capas, u));
  EXPECT_EQ(med[2], fila(3, 2 * capas, empalme));

  // The schedule's rows say so: the U is a whole stock bar, and every ring bar laps.
  std::vector<std::string> textos;
  for (const auto& t : textos_guion_pilas(lineas_host(host("PILAS.ZIR/PILASA1.cdl"))))
    textos.push_back(t.texto);
  const auto cuenta = [&](const std::string& t) {
    return std::count(textos.begin(), textos.end(), t);
  };
  // Marks 1 and 2 are whole stock bars; the remarks of all three name the lap.
  EXPECT_EQ(cuenta("Barra de 12 m"), 2);
  EXPECT_EQ(cuenta("solapes de 0.74 m"), 3);
}

// The lines of one section of a pier's script, from "REM " + name to the next "REM" line.
std::vector<std::string> seccion_guion_ejemplo(const std::vector<std::string>& guion,
                                               const std::string& nombre) {
  std::vector<std::string> l;
  bool dentro = false;
  for (const std::string& x : guion) {
    if (x.rfind("REM", 0) == 0) {
      if (dentro) break;
      dentro = x == "REM " + nombre;
      continue;
    }
    if (dentro) l.push_back(x);
  }
  return l;
}

// The starter and main bars of both piers against the example's geometry: the footing's top at
// the foundation level and its bottom 1.50 (P-1) or 1.80 (P-2, the pile cap) below it
// (**DEFINICION_ZAPATAS); the shaft from 0 to its head, 9.337 on P-1 and 11.075 on P-2 (the lowest
// bearing above the foundation level, where the elevation draws the shaft's top); cover 0.05; the
// shafts' 25 mm bars in concrete 300 anchored 0.94 (PILAS.cpa), the starters' hook 0.30. The
// starter bars run from a cover above the footing's bottom to twice the anchorage into the shaft:
// on P-1 from -1.45 to 1.88, straight 1.50 - 0.05 + 2 x 0.94 = 3.33; each pier's one line of main
// bars laps them by an anchorage and stops a cover below the head: on P-1 from -0.94 to 9.287.
// Both elevations draw them either side of the shaft's axis (P-1's first shaft at x -2.50, P-2's
// at 0), and the schedule lists them as long (the starters' row with the hook, their sketch with
// the straight part): marks 9 and 10 on P-1, 11 and 12 on P-2. P-2's pile bars rise into the cap
// up to 0.10 below its top, their last piece beside the axis of each pile (x -2.00 and 2.00, 4.00
// apart).
TEST_F(EjemploPilas, LasEsperasYLasBarrasDelFusteVanDeLaZapataALaCabeza) {
  corre_armadura();
  const double r = 0.05, la = 0.94, patilla = 0.30;
  struct Pila {
    const char* nombre;
    double canto, cabeza, eje;
    int marca_esperas;
  };
  for (const Pila& p : {Pila{"PILASA1", 1.50, 9.337, -2.50, 9}, Pila{"PILASA2", 1.80, 11.075, 0.0, 11}}) {
    SCOPED_TRACE(p.nombre);
    const auto guion = lineas_host(host(std::string("PILAS.ZIR/") + p.nombre + ".cdl"));
    const double recto = p.canto - r + 2 * la;
    const double principal = (p.cabeza - r) + la;
    for (const char* vista : {"VISTA-FRONTAL", "VISTA-LATERAL"}) {
      SCOPED_TRACE(vista);
      const auto l = seccion_guion_ejemplo(guion, vista);
      // The side view shows the first shaft at its own axis, x 0.
      const double eje = std::string(vista) == "VISTA-FRONTAL" ? p.eje : 0.0;
      EXPECT_TRUE(hay_linea_guion_pilas(l, eje - 0.05, -p.canto + r, eje - 0.05, 2 * la));
      EXPECT_TRUE(hay_linea_guion_pilas(l, eje + 0.05, -la, eje + 0.05, p.cabeza - r));
    }
    // The schedule: the quantities' rows (position, count, diameter, length of one bar) and the
    // starter's sketch in the bar table.
    const auto med = lineas_host(host(std::string("PILAS.ZIR/") + p.nombre + ".Med"));
    std::map<int, double> largos;
    for (const std::string& fila : med) {
      int posicion = 0, cantidad = 0;
      double diametro = 0.0, largo = 0.0;
      if (std::sscanf(fila.c_str(), "AEH500 ,%d,%d,%lf ,%lf,", &posicion, &cantidad, &diametro,
                      &largo) == 4)
        largos[posicion] = largo;
    }
    ASSERT_TRUE(largos.count(p.marca_esperas));
    ASSERT_TRUE(largos.count(p.marca_esperas + 1));
    EXPECT_NEAR(largos[p.marca_esperas], recto + patilla, 0.006);
    EXPECT_NEAR(largos[p.marca_esperas + 1], principal, 0.006);
    char texto[16];
    std::snprintf(texto, sizeof texto, "%.2f", recto);
    bool croquis = false;
    for (const auto& t : textos_guion_pilas(seccion_guion_ejemplo(guion, "DESPIECE Y MEDICIONES")))
      croquis = croquis || t.texto == texto;
    EXPECT_TRUE(croquis) << texto;
  }
  const auto frontal = seccion_guion_ejemplo(lineas_host(host("PILAS.ZIR/PILASA2.cdl")),
                                             "VISTA-FRONTAL");
  for (const double eje : {-2.0, 2.0}) {
    const bool llega = std::any_of(frontal.begin(), frontal.end(), [&](const std::string& l) {
      double x1, y1, z1, x2, y2;
      return std::sscanf(l.c_str(), "LINE %lf,%lf,%lf,%lf,%lf,", &x1, &y1, &z1, &x2, &y2) == 5 &&
             x1 == x2 && std::fabs(std::fabs(x1 - eje) - 0.05) < 6e-5 && y1 < y2 &&
             std::fabs(y2 + 0.10) < 6e-5;
    });
    EXPECT_TRUE(llega) << eje;
  }
}

// The footing's depth "C", its top label "Z1" and P-2's pile length in both elevations of the
// geometry drawing, against the example's geometry: P-1's footing 8.00 x 4.00 (type 1) and 1.50
// deep, P-2's pile cap 6.50 x 5.00 (type 2) and 1.80 deep (**DEFINICION_ZAPATAS,
// **ZAPATAS_SECCIONES_TIPO), each with its top at the foundation level, 0 in the drawing; P-2's
// piles 4.00 + 8.00 + 6.00 x 1.00 (terrain 2, the last layer in pile diameters) = 18.00 long from
// the cap's bottom, their tips at -19.80. The frontal elevation shows the footing across the deck
// (its first dimension), the lateral one along it.
TEST_F(EjemploPilas, LosAlzadosAcotanLaZapataDeSuCaraSuperiorASuFondoYLosPilotesDesdeEl) {
  corre_geometria(21);
  const double sin_pilotes = std::nan("");
  struct Alzado {
    const char* guion;
    const char* vista;
    double semiancho, fondo, puntas;
  };
  for (const Alzado& a : {Alzado{"PILASP1", "VISTA-FRONTAL", 4.00, -1.50, sin_pilotes},
                          Alzado{"PILASP1", "VISTA-LATERAL", 2.00, -1.50, sin_pilotes},
                          Alzado{"PILASP2", "VISTA-FRONTAL", 3.25, -1.80, -1.80 - 18.00},
                          Alzado{"PILASP2", "VISTA-LATERAL", 2.50, -1.80, -1.80 - 18.00}}) {
    SCOPED_TRACE(std::string(a.guion) + " " + a.vista);
    const auto l = seccion_guion_ejemplo(
        lineas_host(host(std::string("PILAS.ZIR/") + a.guion + ".cdl")), a.vista);
    ASSERT_FALSE(l.empty());
    comprueba_cotas_zapata_alzado_pilas(l, -a.semiancho, a.semiancho, a.fondo, a.puntas);
  }
}

// The files of the runs before their file work was kept in memory: the same bytes since (the
// example's pile bars given as a count, and no step trace without GOLT_DEPURACION), but for the
// reinforcement of P-2's pot bearings, sized from the catalogue, and the footing rings' rows,
// one bar of its own length each with its remarks (PILAS.DES, ZAPATA.sor, the "A" scripts and
// quantities), for the job's path in the host's form in the first line of PILAS.DES and of
// every script, and for the footing, shaft and pile bars measured from the footing's real top and
// bottom (PILAS.DES, FUSTE.sor, ZAPATA.sor, PILOTES.sor, the "A" scripts and quantities).
const std::map<std::string, HuellaArchivo> kHuellasEjemploPilas = {
    {"CERCO.sor", {2374, 0x81e5f8b878b0c2a4ull}},
    {"FUSTE.sor", {333, 0x36fe2d35ed7875e7ull}},
    {"Nrodespi4242.txt", {409, 0xd9c73729491e51e3ull}},
    {"PILAS.DES", {3336, 0xc4dc1562bd5be13cull}},
    {"PILAS.INT", {479, 0x184746d2b0795bc4ull}},
    {"PILAS.RIO", {234, 0x2fcca0f63211025eull}},
    {"PILAS.cpa", {617, 0x681df3e3d238fd20ull}},
    {"PILAS.dat", {2987, 0x259b7e02168ee238ull}},
    {"PILAS.num", {49, 0x5f198c278455e020ull}},
    {"PILAS.re1", {710, 0xd1929e14be5217ffull}},
    {"PILAS.re3", {597, 0x678b599644dce691ull}},
    {"PILAS.re6", {415, 0x71e014eef721e1b9ull}},
    {"PILASA1.Med", {517, 0xeaaa46dfe8336956ull}},
    {"PILASA1.cdl", {59424, 0x722b4210cc683c0eull}},
    {"PILASA2.Med", {940, 0xf09dac50197b111eull}},
    {"PILASA2.cdl", {218861, 0xa569ec3819561ba1ull}},
    {"PILASP1.cdl", {26092, 0xfe1e4a09f2d2c0beull}},
    {"PILASP2.cdl", {43209, 0xd1b84b9a818d1dd5ull}},
    {"PILOTES.sor", {260, 0x3fefb931521769e9ull}},
    {"SeguimientoPILAS.err", {29369, 0x2b233b4c48a6c1fcull}},
    {"Ultdespi.txt", {14, 0xdc63e76d1b6e1bc0ull}},
    {"ZAPATA.sor", {2893, 0xed93233f925599f1ull}},
};

// Every geometry entry and the reinforcement leave every file with the bytes it had before: the
// scripts, the quantities, the record and intermediate files and the tracking logs.
TEST_F(EjemploPilas, LaGeometriaYLaArmaduraEscribenLosMismosArchivos) {
  GeneradorAleatorioPlanos = [] { return 4242u; };
  // The drawings' handles count from the first entity of the process.
  reinicia_contador_entidades_dxf();
  for (const int codigo : {21, 22, 23, 24, 25, 26, 27}) corre_geometria(codigo);
  corre_armadura();
  GeneradorAleatorioPlanos = nullptr;
  EXPECT_EQ(huellas_carpeta(host("PILAS.ZIR"), {host("PILAS.ZIR").parent_path()}),
            kHuellasEjemploPilas);
}

}  // namespace
