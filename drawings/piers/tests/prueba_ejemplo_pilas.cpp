// The example job of the drawing suite's sample project, data/ejemplos/planos/PILAS.ZIR, run as
// the menu runs it: the job opened from its point file, then every entry of "Geometría de Pilas"
// and "Armadura de Pilas" through the menu's drivers with the menu's codes. Every run ends with
// its closing box and no error line; every script it wrote translates to a DXF that a reader
// opens without repairing anything, one entity per drawing line; and each pier's quantities add
// up, diameter by diameter, to the schedule's rows.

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

// The files of the runs before their file work was kept in memory: the same bytes since (the
// example's pile bars given as a count, and no step trace without GOLT_DEPURACION), but for the
// reinforcement of P-2's pot bearings, sized from the catalogue, and the footing rings' rows,
// one bar of its own length each with its remarks (PILAS.DES, ZAPATA.sor, the "A" scripts and
// quantities), and for the job's path in the host's form in the first line of PILAS.DES and of
// every script.
const std::map<std::string, HuellaArchivo> kHuellasEjemploPilas = {
    {"CERCO.sor", {2374, 0x81e5f8b878b0c2a4ull}},
    {"FUSTE.sor", {332, 0xaa16ac2f5eafe1fdull}},
    {"Nrodespi4242.txt", {409, 0xd9c73729491e51e3ull}},
    {"PILAS.DES", {3335, 0xd6cf89416ae5d4ccull}},
    {"PILAS.INT", {479, 0x184746d2b0795bc4ull}},
    {"PILAS.RIO", {234, 0x2fcca0f63211025eull}},
    {"PILAS.cpa", {617, 0x681df3e3d238fd20ull}},
    {"PILAS.dat", {2987, 0x259b7e02168ee238ull}},
    {"PILAS.num", {49, 0x5f198c278455e020ull}},
    {"PILAS.re1", {710, 0xd1929e14be5217ffull}},
    {"PILAS.re3", {597, 0x678b599644dce691ull}},
    {"PILAS.re6", {415, 0x71e014eef721e1b9ull}},
    {"PILASA1.Med", {517, 0xfffcabde5da2a96cull}},
    {"PILASA1.cdl", {56961, 0x4c94c80248b54704ull}},
    {"PILASA2.Med", {940, 0x2b8ff5ab922b0f5cull}},
    {"PILASA2.cdl", {215946, 0xedb4821658d08903ull}},
    {"PILASP1.cdl", {26092, 0xfe1e4a09f2d2c0beull}},
    {"PILASP2.cdl", {43209, 0xd1b84b9a818d1dd5ull}},
    {"PILOTES.sor", {260, 0x47840fd90614a395ull}},
    {"SeguimientoPILAS.err", {29369, 0x2b233b4c48a6c1fcull}},
    {"Ultdespi.txt", {14, 0xdc63e76d1b6e1bc0ull}},
    {"ZAPATA.sor", {2893, 0xbe78f8b93a7d1405ull}},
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
