// The deck's edge files: generation of <job>.BOR and <job>.BOR.RECTO from the setting-out files,
// byte for byte against expected files whose lines were checked by hand (section 1: X -50, Y 20,
// orientation 80 grads, width 12 gives xd -44.294, yd 18.146, xi -55.706, yi 21.854; section 11
// sits at X = Y = 0, section 21 at X 50, Y -20), edge points by hand in every quadrant, when each
// file is written, and the reading of the edge and elevation files into the slab with its halts.
// Fixture: a deck of 2 spans of 10 divisions (21 sections) in tests/data/bordes.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "bridges/beam/bordes_tablero.hpp"
#include "bridges/beam/tablero_vigas.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace bridges::beam {
namespace {

const char* const kEntradas[] = {"obra.RE1", "obra.RE0", "obra.RE0.RECTO", "obra.Z0EjeRep"};

class PruebaBordesTablero : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    BaseObra = sistema("obra");
  }
  // The four setting-out files of the 21-section deck.
  void copia_entradas() const {
    for (const char* e : kEntradas) copia_fixture(std::string("bordes/") + e);
  }
  // An expected edge file of the fixture, as the job's own edge file, with lines changed.
  void copia_bordes(const std::string& extension, const Cambios& cambios = {}) const {
    copia_fixture("bordes/esperado" + extension, cambios);
    std::filesystem::rename(host("esperado" + extension), host("obra" + extension));
  }
  std::string esperado(const std::string& extension) const {
    std::ifstream f(std::filesystem::path(DATOS_PRUEBA) / ("bordes/esperado" + extension),
                    std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // The data lines of an edge file of the temporary folder, split into numbers.
  std::vector<std::vector<double>> datos(const std::string& nombre) const {
    std::istringstream texto(lee_bytes(nombre));
    std::vector<std::vector<double>> filas;
    std::string linea;
    bool en_datos = false;
    while (std::getline(texto, linea)) {
      if (!linea.empty() && linea.back() == '\r') linea.pop_back();
      if (en_datos) {
        std::istringstream campos(linea);
        std::vector<double> fila;
        for (double v; campos >> v;) fila.push_back(v);
        filas.push_back(fila);
      }
      en_datos = en_datos || linea == "**DATOS_X_Y_Z";
    }
    return filas;
  }
};

TEST_F(PruebaBordesTablero, EscribeAmbosArchivosEnModoRectoOCuandoExistenLasCotasRectas) {
  for (const int modo : {1, 0}) {
    SCOPED_TRACE(modo);
    copia_entradas();
    ModoTablero = modo;
    genera_bordes_tablero(2, 10);
    EXPECT_EQ(lee_bytes("obra.BOR"), esperado(".BOR"));
    EXPECT_EQ(lee_bytes("obra.BOR.RECTO"), esperado(".BOR.RECTO"));
    EXPECT_EQ(datos("obra.BOR").size(), 21u);
    std::filesystem::remove(host("obra.BOR"));
    std::filesystem::remove(host("obra.BOR.RECTO"));
  }
}

TEST_F(PruebaBordesTablero, SinCotasRectasSoloElModoRectoLasExige) {
  copia_entradas();
  std::filesystem::remove(host("obra.RE0.RECTO"));
  genera_bordes_tablero(2, 10);
  EXPECT_EQ(lee_bytes("obra.BOR"), esperado(".BOR"));
  EXPECT_FALSE(std::filesystem::exists(host("obra.BOR.RECTO")));

  ModoTablero = 1;
  EXPECT_NE(detencion([] { genera_bordes_tablero(2, 10); }), "");
  EXPECT_FALSE(std::filesystem::exists(host("obra.BOR.RECTO")));
}

TEST_F(PruebaBordesTablero, SinPlantaOSinCotasEsviadasNoEscribeNada) {
  for (const char* falta : {"obra.RE1", "obra.RE0"}) {
    SCOPED_TRACE(falta);
    copia_entradas();
    std::filesystem::remove(host(falta));
    ModoTablero = 1;
    EXPECT_EQ(detencion([] { genera_bordes_tablero(2, 10); }), "");
    EXPECT_FALSE(std::filesystem::exists(host("obra.BOR")));
    EXPECT_FALSE(std::filesystem::exists(host("obra.BOR.RECTO")));
    EXPECT_TRUE(avisos().avisos.empty());
  }
}

// Each offset follows the sign of its own coordinate; 0 counts as positive.
TEST_F(PruebaBordesTablero, LosBordesSiguenElSignoDeCadaCoordenada) {
  const std::string re0_cabeza =
      "     REPLANTEO DEL TABLERO RESPECTO DEL EJE DEL PUENTE\r\n.Secciones Esviadas\r\n"
      "\r\n\r\n\r\n\r\n";
  escribe_bytes("obra.RE1",
                "**REPLANTEO_EN_PLANTA\r\n"
                "1 0 100 200 0 0 10 10\r\n"      // orientation 0: along Y
                "2 0 -100 200 0 100 10 10\r\n"   // orientation 100: along X, negative X
                "3 0 100 -200 0 0 10 10\r\n"     // negative Y
                "4 0 -100 -200 0 100 10 10\r\n"  // both negative
                "5 0 0 0 0 50 10 10\r\n");       // both zero, 45 degrees
  std::string re0 = re0_cabeza;
  for (int k = 1; k <= 5; ++k) re0 += "0 0 0 0 0 0 1 2\r\n";
  escribe_bytes("obra.RE0", re0);
  genera_bordes_tablero(1, 4);

  const double m = 5.0 / std::sqrt(2.0);
  // xd, yd, zd, xi, yi, zi
  const std::vector<std::vector<double>> esperados = {{100, 195, 2, 100, 205, 1},
                                                      {-95, 200, 2, -105, 200, 1},
                                                      {100, -195, 2, 100, -205, 1},
                                                      {-95, -200, 2, -105, -200, 1},
                                                      {-m, -m, 2, m, m, 1}};
  const auto filas = datos("obra.BOR");
  ASSERT_EQ(filas.size(), esperados.size());
  for (std::size_t k = 0; k < filas.size(); ++k) {
    SCOPED_TRACE(k + 1);
    ASSERT_EQ(filas[k].size(), 8u);
    EXPECT_EQ(filas[k][0], k + 1.0);
    for (std::size_t j = 0; j < 6; ++j) EXPECT_NEAR(filas[k][j + 2], esperados[k][j], 6e-4);
  }
}

// A halt halfway leaves no edge file, so that the next reading of the deck generates it again.
TEST_F(PruebaBordesTablero, UnValorMalEscritoDetieneSinDejarArchivoAMedias) {
  const std::string mala =
      "  12   1055.000      5.000     -2.000  105.5000   91.0000   1a.100   11.500";
  copia_entradas();
  copia_fixture(
      "bordes/obra.RE1",
      {{"  12   1055.000      5.000     -2.000  105.5000   91.0000   13.100   11.500", mala}});
  EXPECT_EQ(detencion([] { genera_bordes_tablero(2, 10); }),
            "Error leyendo el ancho esviado en archivo .RE1. Linea: " + mala);
  EXPECT_FALSE(std::filesystem::exists(host("obra.BOR")));
}

TEST_F(PruebaBordesTablero, LaLecturaLlenaCadaSeccionDeLaLosa) {
  copia_entradas();
  copia_bordes(".BOR");
  copia_bordes(".BOR.RECTO");
  TLosaV losa;
  lee_bordes_tablero(losa, BaseObra, 2, 10);

  for (const auto* v : {&losa.PkSecciones, &losa.CotaEjeRecto, &losa.CotaEjeReplanteo}) {
    EXPECT_EQ(v->size(), 22u);
  }
  for (const auto* v : {&losa.BordeDerechoEsviado, &losa.BordeIzquierdoEsviado, &losa.PuntosEje,
                        &losa.BordeDerechoRecto, &losa.BordeIzquierdoRecto}) {
    EXPECT_EQ(v->size(), 22u);
  }
  struct Caso {
    int k;
    double pk;
    TCoordenadaR d, i, eje, d_recto, i_recto;
    double z_recto, z_replanteo;
  };
  const Caso casos[] = {
      {1,
       1000,
       {-44.294, 18.146, 49.85},
       {-55.706, 21.854, 49.9},
       {-50, 20, 50},
       {-50, 14.25, 49.84},
       {-50, 25.75, 49.89},
       50.01,
       49.9},
      {21,
       1100,
       {43, -20, 50.25},
       {57, -20, 50.3},
       {50, -20, 50.4},
       {49.101, -14.321, 50.24},
       {50.899, -25.679, 50.29},
       50.41,
       50.3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.k);
    EXPECT_DOUBLE_EQ(losa.PkSecciones[c.k], c.pk);
    EXPECT_EQ(losa.BordeDerechoEsviado[c.k], c.d);
    EXPECT_EQ(losa.BordeIzquierdoEsviado[c.k], c.i);
    EXPECT_NEAR(losa.PuntosEje[c.k].x, c.eje.x, 1e-9);
    EXPECT_NEAR(losa.PuntosEje[c.k].y, c.eje.y, 1e-9);
    EXPECT_DOUBLE_EQ(losa.PuntosEje[c.k].z, c.eje.z);
    EXPECT_EQ(losa.BordeDerechoRecto[c.k], c.d_recto);
    EXPECT_EQ(losa.BordeIzquierdoRecto[c.k], c.i_recto);
    EXPECT_DOUBLE_EQ(losa.CotaEjeRecto[c.k], c.z_recto);
    EXPECT_DOUBLE_EQ(losa.CotaEjeReplanteo[c.k], c.z_replanteo);
  }
  // Every section read: the axis point is the middle of its edges everywhere.
  for (int k = 1; k <= 21; ++k) {
    EXPECT_DOUBLE_EQ(losa.PkSecciones[k], 995.0 + 5.0 * k);
    EXPECT_NEAR(losa.PuntosEje[k].x, -55.0 + 5.0 * k, 1e-9);
    EXPECT_NEAR(losa.PuntosEje[k].y, 22.0 - 2.0 * k, 1e-9);
  }
}

TEST_F(PruebaBordesTablero, UnValorMalEscritoDetieneConElMensajeDelCampoYLaLinea) {
  struct Caso {
    std::string archivo, linea, mala, mensaje;
  };
  const std::string bor5 =
      "       5 1020.000      -23.995      10.458   49.930     -36.005      13.542   49.980";
  const std::string re0_7 =
      "   7   1030.000    -20.000      8.000    0.000   50.120   50.020   49.970";
  const std::string recto_7 =
      "   7   1030.000    -20.000      8.000    0.000   50.130   50.010   49.960";
  const std::string z0_7 = "   7   1030.000    -20.000      8.000   50.020";
  const std::string rb_3 =
      "       3 1010.000      -39.910      10.251   49.880     -40.090      21.749   49.930";
  const auto cambia = [](std::string s, const std::string& de, const std::string& a) {
    return s.replace(s.find(de), de.size(), a);
  };
  const Caso casos[] = {
      {".BOR", bor5, cambia(bor5, "1020.000", "1020,000"),
       "Error leyendo el Pk en archivo .BOR. Linea: "},
      {".BOR", bor5, cambia(bor5, "10.458", "10.45x"),
       "Error leyendo la coordenada y en archivo .BOR. Linea: "},
      {".BOR", bor5, cambia(bor5, "49.980", "-"),
       "Error leyendo la coordenada z en archivo .BOR. Linea: "},
      {".RE0", re0_7, cambia(re0_7, "50.120", "z"),
       "Error leyendo la coordenada z0 en archivo .RE0. Linea: "},
      {".RE0.RECTO", recto_7, cambia(recto_7, "50.130", "5O.130"),
       "Error leyendo la coordenada z0 en archivo .RE0.RECTO. Linea: "},
      {".Z0EjeRep", z0_7, cambia(z0_7, "50.020", ""),
       "Error leyendo la coordenada z0 en archivo .Z0EjeRep Linea: "},
      {".BOR.RECTO", rb_3, cambia(rb_3, "-39.910", "-39.9l0"),
       "Error leyendo la coordenada x en archivo .BOR.RECTO. Linea: "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivo + ": " + c.mala);
    copia_entradas();
    copia_bordes(".BOR");
    copia_bordes(".BOR.RECTO");
    if (c.archivo == ".BOR" || c.archivo == ".BOR.RECTO") {
      copia_bordes(c.archivo, {{c.linea, c.mala}});
    } else {
      copia_fixture("bordes/obra" + c.archivo, {{c.linea, c.mala}});
    }
    TLosaV losa;
    EXPECT_EQ(detencion([&] { lee_bordes_tablero(losa, BaseObra, 2, 10); }), c.mensaje + c.mala);
  }
}

// A file with fewer sections than the deck halts on the first missing line.
TEST_F(PruebaBordesTablero, UnArchivoCortoDetieneEnLaPrimeraLineaQueFalta) {
  copia_entradas();
  copia_bordes(".BOR");
  copia_bordes(".BOR.RECTO");
  TLosaV losa;
  EXPECT_EQ(detencion([&] { lee_bordes_tablero(losa, BaseObra, 2, 11); }),
            "Error leyendo el Pk en archivo .BOR. Linea: ");
}

// A deck larger than the bounds of "**DATOS_GENERALES" is refused before any file or array is
// sized by it: 1291 sections at most, spans x divisions + 1.
TEST_F(PruebaBordesTablero, UnTableroFueraDeSusLimitesDetieneAntesDeDimensionar) {
  ArchivoDatos = sistema("obra.CPA");
  const std::string bloque = " en **DATOS_GENERALES de " + ruta_pantalla(ArchivoDatos);
  copia_entradas();
  copia_bordes(".BOR");
  copia_bordes(".BOR.RECTO");
  TLosaV losa;
  EXPECT_EQ(detencion([&] { lee_bordes_tablero(losa, BaseObra, 1, 2147483647); }),
            "Número de divisiones por vano 2147483647 fuera de rango (1 a 1290)" + bloque);
  EXPECT_EQ(detencion([] { genera_bordes_tablero(2, 2147483647); }),
            "Número de divisiones por vano 2147483647 fuera de rango (1 a 645)" + bloque);
  EXPECT_EQ(detencion([] { genera_bordes_tablero(44, 1); }),
            "Número de vanos 44 fuera de rango (1 a 43)" + bloque);
}

}  // namespace
}  // namespace bridges::beam
