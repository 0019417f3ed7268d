// The example job of the drawing suite's sample project, data/ejemplos/planos/ESTRIBOS.ZIR, run as
// the menu runs it: the job opened from its point file, then "Crear Geometría Estribos" and
// "Crear Armadura Estribos" through the menu's driver with the menu's arguments, under the DXF
// settings the suite loads at start. Both runs end with their closing lines and no error line, no
// message but the closing one, and drawings that a DXF reader opens without repairing anything;
// and one abutment's data never changes the other's schedule.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/cp1252.hpp"
#include "common/numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/abutments/datos_estribos.hpp"
#include "drawings/abutments/dxf_estribos.hpp"
#include "drawings/abutments/tests/ayuda_ejemplo_estribos.hpp"
#include "drawings/detailing/etiquetas_barras.hpp"
#include "drawings/detailing/tests/ayuda_piezas_despiece.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "common/tests/huellas_archivos.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

// Memo texts that tell of a fault in the data (the readers' and the chain's own wording).
const char* const kFaltasMemoEjemplo[] = {
    "Error",           "No existe",        "No EXISTE",   "Falta",         "no contemplado",
    "No se encontr",   "no válido",        "no numérico", "faltan o sobran", "Sobran espacios",
    "Formato numerico", "demasiad",        "no se admiten", "no generada", "no se genera",
    "no dibujad",      "no calculad"};

class EjemploEstribos : public PruebaEjemploEstribos {
 protected:
  // The menu's "Crear Geometría Estribos" (false) or "Crear Armadura Estribos" (true).
  void corre_menu(bool con_armadura) {
    memo.clear();
    avisos_registrados().limpia();
    ConductoresPlanos.crea_dxf_estribos(BaseObra, CarpetaProyecto, std::string(),
                                        CarpetaTrabajoPlanos, 0, con_armadura);
  }
  std::vector<std::string> faltas_memo() const {
    std::vector<std::string> faltas;
    for (const std::string& l : memo)
      for (const char* f : kFaltasMemoEjemplo)
        if (l.find(f) != std::string::npos) {
          faltas.push_back(l);
          break;
        }
    return faltas;
  }
};

TEST_F(EjemploEstribos, GeometriaYArmaduraCompletasConDibujosLimpios) {
  for (const bool con_armadura : {false, true}) {
    SCOPED_TRACE(con_armadura ? "armadura" : "geometría");
    corre_menu(con_armadura);
    EXPECT_EQ(faltas_memo(), std::vector<std::string>{});
    EXPECT_EQ(memo.back(),
              "PROCESO      DE      CREACIÓN        DE      ARCHIVOS        CONCLUIDO");
    EXPECT_EQ(avisos_registrados().textos(),
              std::vector<std::string>{"Se ha conluido la creación de Archivos DXF, ZOri8"});
    const std::filesystem::path dxf =
        host(con_armadura ? "ESTRIBOS.ZIR/ESTRIBOS-EstArm.dxf" : "ESTRIBOS.ZIR/ESTRIBOS-Est.dxf");
    ASSERT_TRUE(std::filesystem::exists(dxf));
    const AuditoriaDxf a = audita_dxf(dxf);
    if (!a.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
    EXPECT_TRUE(a.limpio()) << a.informe;
    EXPECT_TRUE(a.finito) << a.informe;
    // Every layer used is in the LAYER table, spelt one way.
    std::set<std::string> minusculas;
    for (const std::string& capa : a.capas) {
      std::string m = capa;
      for (char& c : m) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_TRUE(minusculas.insert(m).second) << capa;
    }
    for (const std::string& capa : a.capas_usadas) EXPECT_TRUE(a.capas.count(capa)) << capa;
    // Both abutments drawn: two front elevations, and with reinforcement their schedules.
    EXPECT_GT(a.total, con_armadura ? 5000 : 1000);
  }
  // The sheets' point files, one an abutment, beside the drawings.
  EXPECT_TRUE(std::filesystem::exists(host("ESTRIBOS.ZIR/ESTRIBOS_1.pto")));
  EXPECT_TRUE(std::filesystem::exists(host("ESTRIBOS.ZIR/ESTRIBOS_2.pto")));
  // Every piece of both schedules cut from a 12 m stock bar and listed as its segments' sum.
  for (const char* des : {"ESTRIBOS.ZIR/ESTRIBOSMed1.des", "ESTRIBOS.ZIR/ESTRIBOSMed2.des"}) {
    const RevisionPiezasDespiece r = revisa_piezas_despiece(host(des));
    EXPECT_GT(r.piezas, 1000) << des;
    EXPECT_EQ(r.faltas, std::vector<std::string>{}) << des;
  }
}

// The files of the runs before their file work was kept in memory: the same bytes since, but for
// the bar counts decided on the abutments' own lengths and the hooks cut at their design length
// raised to the centimetre, each piece listed as the sum of its listed segments (the schedules,
// quantities and summaries, the reinforcement drawing and its plan).
const std::map<std::string, HuellaArchivo> kHuellasEjemploEstribos = {
    {"ESTRIBOS-Est.dxf", {399233, 0x1b0a253f76ec1b73ull}},
    {"ESTRIBOS-EstArm.dxf", {1028284, 0x1b57c3d30c74ec1full}},
    {"ESTRIBOS-PLAArm.tmf", {1022299, 0x3f33d417157a1353ull}},
    {"ESTRIBOS.A03", {448, 0x22a57530317986a4ull}},
    {"ESTRIBOS.INT", {115, 0x93c8a30521fa56abull}},
    {"ESTRIBOS.RIO", {163, 0xd02385f36040863aull}},
    {"ESTRIBOS.cpa", {626, 0xd859d0fb12ce3241ull}},
    {"ESTRIBOS.dat", {2225, 0x042d43fb7dd53dabull}},
    {"ESTRIBOS.re0", {511, 0xf122812ca2fa80c8ull}},
    {"ESTRIBOS.re1", {272, 0x03b3947c5a6ecbefull}},
    {"ESTRIBOS.re3", {295, 0xcbeccd08f52b102bull}},
    {"ESTRIBOS.re5", {558, 0xd8377d28cb7004d7ull}},
    {"ESTRIBOS.re6", {268, 0xe6b08b498c501b77ull}},
    {"ESTRIBOS1.resum", {6349, 0x0b755ffc2e17d80bull}},
    {"ESTRIBOS1Barra.Aux", {2841, 0x85739098f1b57310ull}},
    {"ESTRIBOS2.resum", {8699, 0x79885929647465d7ull}},
    {"ESTRIBOS2Barra.Aux", {3311, 0xadeba63123e8b5b5ull}},
    {"ESTRIBOSMed1.des", {407571, 0x47dae44ed2f19639ull}},
    {"ESTRIBOSMed1.med", {40990, 0x5a55810ab90562b7ull}},
    {"ESTRIBOSMed1.tMp1", {44195, 0xa0aba63bf646ab7eull}},
    {"ESTRIBOSMed1.tmp", {62390, 0x79e5065c8ce11615ull}},
    {"ESTRIBOSMed1.txt", {3934, 0xb383feca0a182d61ull}},
    {"ESTRIBOSMed2.des", {582012, 0x76ab3f46be74fc2bull}},
    {"ESTRIBOSMed2.med", {59861, 0xaf12366bf31304c6ull}},
    {"ESTRIBOSMed2.tMp1", {49344, 0xfacdd19cb16696f3ull}},
    {"ESTRIBOSMed2.tmp", {72763, 0x10572975dc3708bfull}},
    {"ESTRIBOSMed2.txt", {5301, 0x6354da59e450858bull}},
    {"ESTRIBOS_1.pto", {73500, 0x41772d33d9bddc1cull}},
    {"ESTRIBOS_2.pto", {73500, 0xa7add422276637a5ull}},
    {"SeguimientoESTRIBOS.err", {429832, 0xea5cab4b11022138ull}},
};

// Both runs leave every file with the bytes it had before: the drawings, the schedules, the
// sheets' point files, the intermediate files and the tracking log.
TEST_F(EjemploEstribos, GeometriaYArmaduraEscribenLosMismosArchivos) {
  // The segment labels' anchors, drawn by lot at every run, from a fixed sequence.
  int sorteo = 0;
  fija_generador_marca_tramo([sorteo]() mutable { return 1 + sorteo++ % 9; });
  // The drawings' handles count from the first entity of the process.
  reinicia_contador_entidades_dxf();
  corre_menu(false);
  corre_menu(true);
  fija_generador_marca_tramo({});
  EXPECT_EQ(huellas_carpeta(host("ESTRIBOS.ZIR"), {host("ESTRIBOS.ZIR").parent_path()}),
            kHuellasEjemploEstribos);
}

// Abutment 1's footing 2.00 m wider (Bz 13.50 to 15.50) moves abutment 2 by 0.30 m in the job's
// frame and nothing of abutment 2 itself: its schedule, quantities and bar summary keep the bytes of
// the example's run, while abutment 1's schedule changes. Its wing bars counted on ties keep their
// counts: marks 51 and 53 at 0.20 over 0.90 (4.5 spaces, a half to the even 4: 5 bars), 52 and 54
// at 0.20 over 0.30 (1.5 spaces to 2: 3 bars).
TEST_F(EjemploEstribos, LaZapataDelEstribo1NoCambiaElDespieceDelEstribo2) {
  std::string datos = lee_bytes("ESTRIBOS.ZIR/ESTRIBOS.dat");
  const std::string bz = "\r\nEC1 1 DIR 1\r\n3.20 1.50 1.20 13.50\r\n";
  ASSERT_NE(datos.find(bz), std::string::npos);
  datos.replace(datos.find(bz), bz.size(), "\r\nEC1 1 DIR 1\r\n3.20 1.50 1.20 15.50\r\n");
  escribe_bytes("ESTRIBOS.ZIR/ESTRIBOS.dat", datos);
  abre_obra_planos(host("ESTRIBOS.ZIR/ESTRIBOS.dat").string());
  corre_menu(true);
  ASSERT_EQ(faltas_memo(), std::vector<std::string>{});
  const auto huellas = huellas_carpeta(host("ESTRIBOS.ZIR"), {host("ESTRIBOS.ZIR").parent_path()});
  for (const char* archivo :
       {"ESTRIBOSMed2.txt", "ESTRIBOSMed2.med", "ESTRIBOS2.resum", "ESTRIBOS2Barra.Aux"})
    EXPECT_EQ(huellas.at(archivo), kHuellasEjemploEstribos.at(archivo)) << archivo;
  EXPECT_NE(huellas.at("ESTRIBOSMed1.txt"), kHuellasEjemploEstribos.at("ESTRIBOSMed1.txt"));
  std::map<int, int> cuentas;
  for (const std::string& fila : lineas_host(host("ESTRIBOS.ZIR/ESTRIBOSMed2.txt"))) {
    int marca = 0, cantidad = 0;
    if (std::sscanf(fila.c_str(), "%d %d", &marca, &cantidad) == 2 && marca >= 51 && marca <= 54)
      cuentas[marca] = cantidad;
  }
  EXPECT_EQ(cuentas, (std::map<int, int>{{51, 5}, {52, 3}, {53, 5}, {54, 3}}));
}

// Ø14 added to the project's tables and used for abutment 1's mudwall (*MURETE_E1 Ø14a0.20): its
// measurement table has a Ø14 column, and the total weight on the sheet is the listing's, by hand
// from ESTRIBOSMed1.txt: each diameter's sum of totals as written, times π·d²/4 × 0.785/100.
TEST_F(EjemploEstribos, ElCuadroDeMedicionesSumaCadaDiametroDelListado) {
  std::string cpa = lee_bytes("ESTRIBOS.ZIR/ESTRIBOS.cpa");
  for (const char* fila : {"\r\n12 0.37 0.53\r\n", "\r\n12 0.36 0.50\r\n"}) {
    for (std::size_t i = cpa.find(fila); i != std::string::npos; i = cpa.find(fila, i + 1))
      cpa.insert(i + std::string(fila).size(), "14 0.42 0.59\r\n");
  }
  const std::string doblado = "\r\n12 0.048\r\n";
  ASSERT_NE(cpa.find(doblado), std::string::npos);
  cpa.insert(cpa.find(doblado) + doblado.size(), "14 0.056\r\n");
  escribe_bytes("ESTRIBOS.ZIR/ESTRIBOS.cpa", cpa);
  std::string datos = lee_bytes("ESTRIBOS.ZIR/ESTRIBOS.dat");
  const std::string murete = "\r\n*MURETE_E1\r\nØ12a0.20\r\n";
  ASSERT_NE(datos.find(murete), std::string::npos);
  datos.replace(datos.find(murete), murete.size(), "\r\n*MURETE_E1\r\nØ14a0.20\r\n");
  escribe_bytes("ESTRIBOS.ZIR/ESTRIBOS.dat", datos);
  abre_obra_planos(host("ESTRIBOS.ZIR/ESTRIBOS.dat").string());
  corre_menu(true);
  ASSERT_EQ(faltas_memo(), std::vector<std::string>{});

  std::map<int, double> suma;
  for (const std::string& fila : lineas_host(host("ESTRIBOS.ZIR/ESTRIBOSMed1.txt"))) {
    char marca[16];
    int cantidad = 0, diametro = 0;
    double longitud = 0.0, total = 0.0;
    if (std::sscanf(fila.c_str(), "%15s %d %d %lf %lf", marca, &cantidad, &diametro, &longitud,
                    &total) == 5)
      suma[diametro] += std::stod(formatea_fijo(total, 2));
  }
  ASSERT_GT(suma[14], 0.0);
  double peso = 0.0;
  for (const auto& [d, s] : suma) peso += std::numbers::pi * d * d / 4.0 * 0.785 / 100.0 * s;

  // The texts of the drawing: the first measurement table's total and its Ø14 title.
  const std::vector<std::string> l = lineas_host(host("ESTRIBOS.ZIR/ESTRIBOS-EstArm.dxf"));
  std::vector<std::string> totales;
  bool columna14 = false;
  for (std::size_t i = 0; i + 1 < l.size(); i += 2) {
    if (l[i].find_first_not_of(' ') == std::string::npos || std::stoi(l[i]) != 1) continue;
    const std::string t = cp1252_a_utf8(l[i + 1]);
    if (t.find("  Kg  B ") != std::string::npos) totales.push_back(t);
    if (t.rfind(" Nro ", 0) == 0 && t.find("Ø12       Ø14       Ø16") != std::string::npos)
      columna14 = true;
  }
  // Abutment 1's table comes first (with the Ø14 rows: 10,422.21 kg, by hand above).
  ASSERT_FALSE(totales.empty());
  EXPECT_EQ(totales[0].substr(0, totales[0].find(' ')), formatea_fijo(peso, 2));
  EXPECT_TRUE(columna14);
}

}  // namespace
