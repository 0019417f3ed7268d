#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/cabeceras_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/totales_vasmo.hpp"

namespace {

// The job of tests/data/paso_completo: 4 nodes, 3 bars (1-2, 2-3, 3-4; 10, 10 and 5 m), 4
// supports and a calculation time of 10000 days. Its result files are written here with the
// heads of the step-by-step run and blocks in their layout.
class TotalesVasmo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    for (const char* f : {"obra.VMR", "obra.MTA", "obra1.hip"})
      copia_fixture(std::string("paso_completo/") + f);
    ArchivoVmr = sistema("obra.VMR");
    TituloObra = sistema("obra");
    TituloTrabajo = "Viga";
    SalidaResultados[10] = SalidaResultados[11] = true;
    inicia_archivo_rea();
    inicia_archivo_esf();
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }
  void anade(const std::string& nombre, const std::vector<std::string>& lineas) const {
    std::string bytes = lee_bytes(nombre);
    for (const std::string& l : lineas) bytes += l + "\r\n";
    escribe_bytes(nombre, bytes);
  }
  // One block of obra.REA as the step writes it: node (3), N V M (17 each, 3 decimals).
  void bloque_rea(const std::string& tiempo, const std::vector<std::string>& apoyos) const {
    std::vector<std::string> l = {"Tiempo: " + tiempo + " días", ""};
    l.insert(l.end(), apoyos.begin(), apoyos.end());
    l.push_back("");
    anade("obra.REA", l);
  }
  std::vector<std::string> rat() const { return lineas_host(host("obra.rat")); }
};

const std::vector<std::string> kApoyosA = {
    "  1           -7.500            1.250           12.500",
    "  2            0.000           -2.000            0.000",
    "  3*        12345678.123            0.000            0.000",
    "  4            1.000            2.000            3.000"};

TEST_F(TotalesVasmo, UnBloqueDaSusPropiosValoresYLaLineaDeTiempoEsLaDelCalculo) {
  bloque_rea("28.00", kApoyosA);
  suma_reacciones_totales();
  const auto l = rat();
  ASSERT_EQ(l.size(), 15u);
  EXPECT_EQ(l[0], "Archivo: " + ruta_pantalla(TituloObra + ".VMR"));
  EXPECT_EQ(l[2], "REACCIONES TOTALES AL FINAL DEL TIEMPO DE CALCULO");
  EXPECT_EQ(l[4], std::string(85, '-'));
  // The file is Windows-1252: "d¡as" is the byte A1.
  EXPECT_EQ(l[9],
            "Tiempo: 10000.00 d\xA1"
            "as");
  EXPECT_EQ(l[11], "  1            -7.50             1.25            12.50");
  EXPECT_EQ(l[12], "  2             0.00            -2.00             0.00");
  // A value wide enough to reach into the node's columns is read whole.
  EXPECT_EQ(l[13], "  3      12345678.12             0.00             0.00");
  EXPECT_EQ(l[14], "  4             1.00             2.00             3.00");
}

TEST_F(TotalesVasmo, LosBloquesSeSuman) {
  bloque_rea("28.00", kApoyosA);
  bloque_rea("100.00", {"  1            0.500            0.750           -2.500",
                        "  2            1.000            1.000            1.000",
                        "  3            0.000            0.000            0.000",
                        "  4           -1.000           -2.000           -3.000"});
  suma_reacciones_totales();
  const auto l = rat();
  ASSERT_EQ(l.size(), 15u);
  EXPECT_EQ(l[11], "  1            -7.00             2.00            10.00");
  EXPECT_EQ(l[14], "  4             0.00             0.00             0.00");
}

TEST_F(TotalesVasmo, EsfuerzosDeUnBloque) {
  std::vector<std::string> b = {"Tiempo: 28.00 días", ""};
  for (int barra = 1; barra <= 3; ++barra) {
    const std::string n = std::to_string(barra);
    b.push_back("  " + n + "         " + n +
                "        1.000        2.000        3.000        4.000");
    b.push_back("         5.00        1.500        2.500        3.500        4.500");
    b.push_back("           " + std::to_string(barra + 1) +
                "*      -1.000        0.000        0.000        0.000");
    b.push_back("");
  }
  b.push_back("");
  anade("obra.ESF", b);
  suma_esfuerzos_totales();
  const auto l = lineas_host(host("obra.eft"));
  ASSERT_EQ(l.size(), 22u);
  EXPECT_EQ(l[5],
            "barra      nudo             Ne               Ve                Me"
            "                Mg");
  EXPECT_EQ(l[10],
            "  1         1             1.00             2.00             3.00"
            "             4.00");
  EXPECT_EQ(l[11],
            "         5.00             1.50             2.50             3.50"
            "             4.50");
  EXPECT_EQ(l[12],
            "            2            -1.00             0.00             0.00"
            "             0.00");
  // Bar 3 is 5 m long: half its length on its middle line.
  EXPECT_EQ(l[19].substr(0, 13), "         2.50");
}

// After a Trost run the files carry pass titles before their blocks (and 85-dash separators): the
// fixed skip counts would sum misaligned lines, so the totals are refused and nothing is written.
TEST_F(TotalesVasmo, RechazaLosArchivosDelCalculoTrost) {
  for (const char* ext : {".REA", ".ESF"}) {
    const std::string nombre = std::string("obra") + ext;
    std::string bytes = lee_bytes(nombre);
    const std::string g80(80, '-'), g85(85, '-');
    for (auto p = bytes.find(g80); p != std::string::npos; p = bytes.find(g80, p + 85))
      bytes.replace(p, 80, g85);
    bytes += "\r\nEFECTO DE LA FLUENCIA Y CARGAS INSTANTANEAS :\r\n\r\n";
    escribe_bytes(nombre, bytes);
  }
  bloque_rea("28.00", kApoyosA);
  EXPECT_NE(detencion([] { suma_reacciones_totales(); }).find("obra.REA no tiene el formato"),
            std::string::npos);
  EXPECT_NE(detencion([] { suma_esfuerzos_totales(); }).find("obra.ESF no tiene el formato"),
            std::string::npos);
  EXPECT_EQ(lee_bytes("obra.rat"), "");
  EXPECT_EQ(lee_bytes("obra.eft"), "");
}

TEST_F(TotalesVasmo, ArchivoAusenteOValorIlegibleAcabanConErrorES) {
  std::filesystem::remove(host("obra.REA"));
  EXPECT_THROW(suma_reacciones_totales(), ErrorES);
  inicia_archivo_rea();
  bloque_rea("28.00", {"  1            x.500            0.750           -2.500"});
  EXPECT_THROW(suma_reacciones_totales(), ErrorES);
}

}  // namespace
