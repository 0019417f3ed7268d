// The single-value blocks of the abutment data on a small point file and bridge project file:
// the values stored for abutments 1 and 2 and mirrored into the data window, the foundation
// groups of the first and last support, the character cuts of the bridge project blocks, the
// soil depth, the abutment count with its warnings, and the memo lines of a missing header.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/abutments/bloques_estribos.hpp"
#include "drawings/abutments/tests/ayuda_estribos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

using BlqLineas = std::vector<std::string>;

const char* const kBlqPuntos =
    "**ESTRIBOS\r\n2\r\n"
    "**ENTREGA_MAS_JUNTA\r\n0.85\r\n0.10\r\n"
    "**ENTREGA\r\n0.75\r\n"
    "**TIPO_PERALTE_LOSA\r\nBOMBEO\r\n-0.02 pendiente\r\n"
    "**COTAS_CIMENTACION\r\n101.5\r\n99\r\n98\r\n97.25 fin\r\n"
    "**RECUBRIMIENTO\r\n0.05\r\n"
    "**CIMENTACION\r\n"
    "1 3\r\n4 2\r\n3.6 2.4\r\n1.2\r\n"  // abutment 1: piles
    "0 1\r\n"                           // the pier: footing
    "2 1\r\n5 3\r\n3 2.5\r\n0.85\r\n"   // abutment 2: piles of type 2
    "**TERRENO\r\n2\r\n"
    "arcilla 1.8\r\n2\r\n3.5\r\n6.0\r\n"
    "roca 2.5\r\n1\r\n4\r\n"
    "**PILOTES\r\nPIL 2\r\n";

const char* const kBlqCpa =
    "**RESGUARDO_ZAPATA_MURO\r\n0.40\r\n0.20\r\n"
    "**LOSA_DE_TRANSICION\r\n8.00 0.300\r\n"
    "**RESGUARDO_CAJEADO_ESTRIBOS\r\n0.1500\r\n"
    "**CAMA_NEOPRENOS\r\n0.0512\r\n"
    "**RESGUARDO_NEOPRENOS\r\n0.25\r\n";

class BloquesEstribos : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    escribe_bytes("OBRA.DAT", kBlqPuntos);
    escribe_bytes("OBRA.CPA", kBlqCpa);
    ArchivoDatos = sistema("OBRA.DAT");
    ArchivoCpa = sistema("OBRA.CPA");
    VentanaEstribos = &ventana;
    AjustesEstribos = AjustesDatosEstribos{};
    for (int i = 1; i <= kMaxEstribos; ++i) pon_ceros_geometria(geo[i]);
  }
  void TearDown() override {
    VentanaEstribos = nullptr;
    AjustesEstribos = AjustesDatosEstribos{};
    reinicia_menu_planos();
    PruebaConCarpeta::TearDown();
  }
  VentanaEstribosFalsa ventana;
  TGeometriaEstribos geo;
};

TEST_F(BloquesEstribos, BloquesDelArchivoDePuntos) {
  lee_entrega_mas_junta("**ENTREGA_MAS_JUNTA", geo);
  lee_entrega_estribos("**ENTREGA", geo);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_DOUBLE_EQ(geo[i].entrega_mas_junta, 0.85) << i;
    EXPECT_DOUBLE_EQ(geo[i].excentricidad, 0.1) << i;
    EXPECT_DOUBLE_EQ(geo[i].entrega, 0.75) << i;
    EXPECT_NEAR(geo[i].junta, 0.10, 1e-12) << i;
  }
  EXPECT_DOUBLE_EQ(geo[3].entrega, 0.0);
  // "Entrega + Junta", "Entrega", "Junta", "Excentricidad".
  EXPECT_EQ((BlqLineas{ventana.textos["Edit6"], ventana.textos["Edit7"], ventana.textos["Edit8"],
                       ventana.textos["Edit9"]}),
            (BlqLineas{"0.85", "0.75", "0.1", "0.1"}));

  peralte p;
  lee_tipo_peralte_losa(p, "**TIPO_PERALTE_LOSA");
  EXPECT_EQ(p.peralte, "-0.020");
  EXPECT_EQ(ventana.textos["Edit3"], "-0.020");

  // Three spans: abutment 2 takes the fourth line.
  TCotasCimentacion cotas;
  lee_cotas_cimentacion(cotas, "**COTAS_CIMENTACION", 3);
  EXPECT_EQ(cotas[1].cota, "101.500");
  EXPECT_EQ(cotas[2].cota, "97.250");
  EXPECT_EQ(ventana.textos["Edit4"], "101.500");
  EXPECT_EQ(ventana.textos["Edit5"], "97.250");

  TArmadurasEstribos arm;
  lee_recubrimiento_estribos(2, "**RECUBRIMIENTO", arm);
  EXPECT_DOUBLE_EQ(arm[1].recubrimiento, 0.05);
  EXPECT_DOUBLE_EQ(arm[2].recubrimiento, 0.05);
  EXPECT_DOUBLE_EQ(arm[3].recubrimiento, 0.0);

  std::vector<std::pair<int, double>> muros;
  lee_recubrimiento_cabecera(3, "**RECUBRIMIENTO",
                             [&](int i, double r) { muros.emplace_back(i, r); });
  EXPECT_EQ(muros, (std::vector<std::pair<int, double>>{{1, 0.05}, {2, 0.05}, {3, 0.05}}));

  EXPECT_EQ(lee_dato_texto_cabecera("**PILOTES"), "PIL");
  EXPECT_EQ(std::count(LineasMenu.begin(), LineasMenu.end(), "Error"), 0);
}

TEST_F(BloquesEstribos, CimentacionDelPrimerYUltimoSoporte) {
  lee_cimentacion_estribos(2, geo, "**CIMENTACION");
  EXPECT_EQ((BlqLineas{geo[1].npy, geo[1].npz, geo[1].dpy, geo[1].dpz, geo[1].diametro}),
            (BlqLineas{"4", "2", "3.600", "2.400", "1.200"}));
  EXPECT_EQ((BlqLineas{geo[2].npy, geo[2].npz, geo[2].dpy, geo[2].dpz, geo[2].diametro}),
            (BlqLineas{"5", "3", "3", "2.500", "0.850"}));
  // "Tipo", "npy", "npz", "dpy", "dpz", "diámetro": abutment 1 in the odd edits Edit23 to
  // Edit33, abutment 2 in the even ones; only a foundation type of exactly 1 shows as piles.
  const auto fila_cimentacion = [this](int primera) {
    BlqLineas fila;
    for (int e = primera; e <= 34; e += 2) fila.push_back(ventana.textos["Edit" + std::to_string(e)]);
    return fila;
  };
  EXPECT_EQ(fila_cimentacion(23), (BlqLineas{"Pil", "4", "2", "3.600", "2.400", "1.200"}));
  EXPECT_EQ(fila_cimentacion(24), (BlqLineas{"Dir", "5", "3", "3", "2.500", "0.850"}));
  EXPECT_TRUE(ventana.celdas.empty());

  // Missing block: only the header test's line, the records keep "0" and show "Dir".
  LineasMenu.clear();
  lee_cimentacion_estribos(2, geo, "**CIMENTACIONES");
  EXPECT_EQ(LineasMenu, BlqLineas{"No existe la cabecera **CIMENTACIONES"});
  EXPECT_EQ(geo[1].npy, "0");
  EXPECT_EQ(geo[2].diametro, "0");
  EXPECT_EQ(fila_cimentacion(23), (BlqLineas{"Dir", "0", "0", "0", "0", "0"}));
}

// A pile row of a million piles used to draw a million piles (time and memory): a count out of
// 0..100 ends the request naming the value, the block and the file; an abutment or a pier alike.
TEST_F(BloquesEstribos, FilaDePilotesFueraDeRangoDetieneLaLectura) {
  const struct {
    const char* grupos;
    const char* mensaje;
  } casos[] = {
      {"1 3\r\n1000000 2\r\n3.6 2.4\r\n1.2\r\n0 1\r\n0 1\r\n", "npy 1000000"},
      {"0 1\r\n1 1\r\n4 1e6\r\n3 3\r\n1\r\n0 1\r\n", "npz 1000000"},
      {"0 1\r\n0 1\r\n1 2\r\n4 -1\r\n3 3\r\n1\r\n", "npz -1"},
  };
  for (const auto& c : casos) {
    escribe_bytes("OBRA.DAT", std::string("**CIMENTACION\r\n") + c.grupos);
    EXPECT_EQ(detencion([&] { lee_cimentacion_estribos(2, geo, "**CIMENTACION"); }),
              std::string(c.mensaje) + " fuera de rango en **CIMENTACION de " +
                  ruta_pantalla(ArchivoDatos) + " (de 0 a 100 pilotes por fila)");
    EXPECT_EQ(avisos().avisos.size(), 1u) << c.mensaje;
  }
  // The bound itself is a row.
  escribe_bytes("OBRA.DAT", "**CIMENTACION\r\n1 3\r\n100 0\r\n3.6 2.4\r\n1.2\r\n0 1\r\n0 1\r\n");
  lee_cimentacion_estribos(2, geo, "**CIMENTACION");
  EXPECT_EQ(geo[1].npy, "100");
}

TEST_F(BloquesEstribos, BloquesDelArchivoDeProyectoYCasillas) {
  // The window's initial settings: the transverse clearance and the slab count.
  lee_resguardo_zapata_muro(geo, "**RESGUARDO_ZAPATA_MURO");
  lee_losa_de_transicion(geo, "**LOSA_DE_TRANSICION");
  lee_resguardo_cajeado_estribos(geo, "**RESGUARDO_CAJEADO_ESTRIBOS");
  lee_cama_neoprenos(geo, "**CAMA_NEOPRENOS");
  lee_resguardo_neoprenos(geo, "**RESGUARDO_NEOPRENOS");
  for (int i = 1; i <= 2; ++i) {
    EXPECT_DOUBLE_EQ(geo[i].resguardo_transversal, 0.4) << i;
    EXPECT_DOUBLE_EQ(geo[i].resguardo_longitudinal, 0.0) << i;  // its box is not ticked
    EXPECT_DOUBLE_EQ(geo[i].ancho_losa_transicion, 8.0) << i;
    EXPECT_DOUBLE_EQ(geo[i].espesor_losa_transicion, 0.3) << i;  // " 0.30", five characters
    EXPECT_DOUBLE_EQ(geo[i].cajeado, 0.15) << i;                 // "0.150" of "0.1500"
    EXPECT_DOUBLE_EQ(geo[i].cama, 0.051) << i;
    EXPECT_DOUBLE_EQ(geo[i].resguardo_neoprenos, 0.25) << i;
  }
  // The clearances, the slab's width and thickness, "cajeado", "cama", "resguardo neo".
  BlqLineas mostrados;
  for (const char* e : {"Edit10", "Edit11", "Edit18", "Edit19", "Edit20", "Edit21", "Edit22"})
    mostrados.push_back(ventana.textos[e]);
  EXPECT_EQ(mostrados, (BlqLineas{"0.4", "0", "8", "0.3", "0.15", "0.051", "0.25"}));

  // Slab box not ticked: zero whatever the file holds.
  AjustesEstribos.losa_transicion = false;
  lee_losa_de_transicion(geo, "**LOSA_DE_TRANSICION");
  EXPECT_DOUBLE_EQ(geo[2].ancho_losa_transicion, 0.0);
  EXPECT_EQ(ventana.textos["Edit18"], "0");
  EXPECT_EQ(ventana.textos["Edit19"], "0");
  EXPECT_EQ(std::count(LineasMenu.begin(), LineasMenu.end(), "Error"), 0);
}

TEST_F(BloquesEstribos, PotenciaDelTerrenoSumaLosEstratos) {
  const struct {
    std::string terreno;
    double potencia;
  } casos[] = {{"1", 9.5}, {"0", 9.5}, {"2", 13.5}};
  for (const auto& c : casos) {
    geo[2].terreno = c.terreno;
    lee_terreno_estribo(2, geo);
    EXPECT_DOUBLE_EQ(geo[2].potencia_terreno, c.potencia) << c.terreno;
  }
  EXPECT_DOUBLE_EQ(geo[1].potencia_terreno, 0.0);
}

// A soil of 61,532 layers read that many lines past the block (seconds under the sanitizers), and
// a soil type of 1e300 was cast to an integer: both end the request naming the value and the file.
TEST_F(BloquesEstribos, TerrenoFueraDeRangoDetieneLaLectura) {
  const struct {
    const char* terreno;
    const char* bloque;
    const char* mensaje;
  } casos[] = {
      {"1", "1\r\nARCILLAS 2.0 30\r\n61532 1.64 2.34\r\n", "Capas 61532 fuera de rango en **TERRENO de "},
      {"1", "1\r\nARCILLAS 2.0 30\r\n-1\r\n", "Capas -1 fuera de rango en **TERRENO de "},
      {"1e300", "1\r\nARCILLAS 2.0 30\r\n1\r\n2.0\r\n", "Terreno 1e300 fuera de rango en **TERRENO de "},
  };
  for (const auto& c : casos) {
    escribe_bytes("OBRA.DAT", std::string("**TERRENO\r\n") + c.bloque);
    geo[2].terreno = c.terreno;
    EXPECT_EQ(detencion([&] { lee_terreno_estribo(2, geo); }),
              std::string(c.mensaje) + ruta_pantalla(ArchivoDatos) + " (de 0 a 100)");
  }
}

TEST_F(BloquesEstribos, CantidadDeEstribos) {
  const std::string mayor =
      "Error la cantidad de Estribos es mayor al máximo admitido cabecera **Estribos";
  const std::string incorrecto = "Error la cantidad de Estribos es INCORRECTO ,cabecera **Estribos";
  const struct {
    std::string linea;
    int cantidad;
    std::string aviso;
  } casos[] = {{"2", 2, ""}, {"12 estribos", 10, mayor}, {"0", 0, incorrecto}};
  for (const auto& c : casos) {
    escribe_bytes("OBRA.DAT", "**ESTRIBOS\r\n" + c.linea + "\r\n");
    avisos_registrados().limpia();
    int n = -1;
    lee_numero_estribos(n, "**ESTRIBOS");
    EXPECT_EQ(n, c.cantidad) << c.linea;
    EXPECT_EQ(ultimo_aviso(), c.aviso) << c.linea;
  }

  // A block without its header reads past the end of the file: count 0 and the warning.
  escribe_bytes("OBRA.DAT", "**OTRO\r\n3\r\n");
  LineasMenu.clear();
  int n = -1;
  lee_numero_estribos(n, "**ESTRIBOS");
  EXPECT_EQ(n, 0);
  EXPECT_EQ(ultimo_aviso(), incorrecto);
  ASSERT_GE(LineasMenu.size(), 2u);
  EXPECT_EQ((BlqLineas{LineasMenu[0], LineasMenu[1]}), (BlqLineas{"Error", "Falta **ESTRIBOS"}));

  // A count that is no whole number ends the request, the block named on the memo.
  escribe_bytes("OBRA.DAT", "**ESTRIBOS\r\n2.5\r\n");
  LineasMenu.clear();
  EXPECT_THROW(lee_numero_estribos(n, "**ESTRIBOS"), ErrorConversion);
  EXPECT_EQ(LineasMenu.back(), "Error de conversión en **ESTRIBOS");
}

TEST_F(BloquesEstribos, CabeceraAusenteNoGuardaNada) {
  escribe_bytes("OBRA.DAT", "**ESTRIBOS\r\n2\r\n");
  lee_entrega_estribos("**ENTREGA", geo);
  EXPECT_EQ(LineasMenu, (BlqLineas{"Error", "Falta **ENTREGA", "No existe la cabecera **ENTREGA",
                                "NO EXISTE LA CABECERA :**ENTREGA"}));
  EXPECT_DOUBLE_EQ(geo[1].entrega, 0.0);
  EXPECT_TRUE(ventana.textos.empty());
  EXPECT_EQ(lee_dato_texto_cabecera("**ENTREGA"), "0");

  // Bridge project file without the block: read as empty and stored as 0.
  geo[1].cama = 7.0;
  LineasMenu.clear();
  lee_cama_neoprenos(geo, "**CAMA");
  EXPECT_EQ(LineasMenu.front(), "Error");
  EXPECT_EQ(LineasMenu[1], "Falta **CAMA");
  EXPECT_DOUBLE_EQ(geo[1].cama, 0.0);
}

}  // namespace
